/*
 * Supplies short-lived text buffers from a per-thread ring, routes messages to a team's manager,
 * and holds small string helpers and a bounded stack of number pairs. Formatting functions take
 * the next ring buffer, so a returned text lasts only until the ring comes round again. The
 * requester picks a recipient through the installed hooks, makes that team current while the box
 * is open and then restores the previous one.
 */
#include "platform/temp.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "host/cp1252.h"
#include "platform/debug.h"
#include "platform/haken.h"

int32_t Aktuelles_Team = -1;

namespace {

// Each thread has a ring of its own: the clubs' day routines write their
// texts side by side.
thread_local char ring[TEMP_STRING_ANZAHL][TEMP_STRING_LAENGE];
// Starts at -1 so that the first request gets buffer 0.
thread_local int32_t ring_index = -1;

constexpr int kPaarMax = 200;
int32_t paare[kPaarMax][2];
int32_t paar_anzahl = 0;

// A reference, so hooks set later are seen here too.
const Team_Requester_Anbindung& haken = Team_Requester_Haken;

int team_count() { return haken.Team_Anzahl(); }

bool has_manager(int team) { return haken.Team_Hat_Manager(team) != 0; }

bool is_normal(int team) { return haken.Team_Ist_Normal(team) != 0; }

bool is_local(int team) { return haken.Team_Ist_Lokal(team) != 0; }

}  // namespace

char* Temp_String_Buffer() {
  ring_index = (ring_index + 1) % TEMP_STRING_ANZAHL;
  return ring[ring_index];
}

char* Temp_Sprintf(const char* format, ...) {
  char* puffer = Temp_String_Buffer();
  va_list args;
  va_start(args, format);
  std::vsnprintf(puffer, TEMP_STRING_LAENGE, format, args);
  va_end(args);
  return puffer;
}

// Writes a decimal comma: 2.5 with one place gives "2,5". With no places there is no point to
// replace.
char* Temp_Dezimal(double wert, int stellen) {
  char* puffer = Temp_Sprintf("%.*f", stellen, wert);
  if (char* punkt = std::strchr(puffer, '.')) *punkt = ',';
  return puffer;
}

// Clears only the last three bytes of each buffer in the calling thread's ring; the texts before
// them stay.
void Temp_Strings_Loeschen() {
  for (auto& puffer : ring) {
    puffer[TEMP_STRING_LAENGE - 3] = 0;
    puffer[TEMP_STRING_LAENGE - 2] = 0;
    puffer[TEMP_STRING_LAENGE - 1] = 0;
  }
}

// Keeps a team that has a manager, else takes the first normal team with one, or -1 if there is
// none. The flag is set for -1 or a team without a manager, but not for a number past the last
// team.
int Team_Requester_Start(int team, int* team_gewechselt) {
  if (team_gewechselt) *team_gewechselt = 0;
  bool ersetzen = false;
  if (team >= team_count()) {
    ersetzen = true;
  } else if (team == -1 || !has_manager(team)) {
    ersetzen = true;
    if (team_gewechselt) *team_gewechselt = 1;
  }
  if (ersetzen) {
    int ersatz = -1;
    for (int t = 0; t < team_count(); ++t) {
      if (is_normal(t) && has_manager(t)) {
        ersatz = t;
        break;
      }
    }
    team = ersatz;
  }
  if (team != -1 && !has_manager(team)) return -1;
  return team;
}

// Returns 1 unshown when the team has no manager or is not local, and 0 after a message to all
// when no recipient is found.
int Team_Requester(int modus, int team, const char* format, ...) {
  if (team != -1 && (!has_manager(team) || !is_local(team))) return 1;

  char* text = Temp_String_Buffer();
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, TEMP_STRING_LAENGE, format, args);
  va_end(args);

  const int32_t altes_team = Aktuelles_Team;
  int gewechselt = 0;
  int start = Team_Requester_Start(team, &gewechselt);
  Aktuelles_Team = start;
  if (start == -1) {
    Aktuelles_Team = altes_team;
    haken.Meldung_An_Alle(text);
    return 0;
  }

  int antwort = 0;
  const int bits = haken.Screen_Bits();
  if (bits == 15 || bits == 16) {
    // At 8 bits the text only goes to the status lines and counts as answered with 1; at any other
    // depth the answer stays 0.
    antwort = haken.Menue_Requester(modus, start, text, &gewechselt);
  } else if (bits == 8) {
    Status_Text(0, "Team-Requester (modus=%d, team=%d\n", modus, start);
    Status_Text(0, "%s", text);
    antwort = 1;
  }
  Aktuelles_Team = altes_team;
  return antwort;
}

// Needs room for n + 1 bytes. Returns the address of the terminator, so that another piece can be
// appended there: "Hallo" with n = 3 gives "Hal" and ziel + 3.
char* String_Kopieren_Max(char* ziel, const char* quelle, int n) {
  int i = 0;
  for (; i < n && quelle[i]; ++i) ziel[i] = quelle[i];
  ziel[i] = 0;
  return ziel + i;
}

char* String_Kopieren(char* ziel, const char* erster, const char* zweiter, int flag) {
  if (erster == nullptr) erster = "";
  if (zweiter == nullptr || flag == 1) zweiter = "";
  if (ziel == nullptr) {
    ziel = Temp_String_Buffer();
    std::snprintf(ziel, TEMP_STRING_LAENGE, "%s%s", erster, zweiter);
    return ziel;
  }
  // memmove allows erster to be ziel itself, which makes this an append in place.
  std::memmove(ziel, erster, std::strlen(erster) + 1);
  std::strcat(ziel, zweiter);
  return ziel;
}

// Returns the padding that brings the text to the width: "abc" at 10 gives 7 spaces, a longer text
// none. The next call overwrites the result.
const char* String_Leerzeichen(const char* text, int breite) {
  static char leer[TEMP_STRING_LAENGE];
  int n = breite - static_cast<int>(text ? std::strlen(text) : 0);
  if (n < 0) n = 0;
  if (n > TEMP_STRING_LAENGE - 1) n = TEMP_STRING_LAENGE - 1;
  std::memset(leer, ' ', static_cast<std::size_t>(n));
  leer[n] = '\0';
  return leer;
}

void Text_Formatieren_Max(char* ziel, int groesse, const char* format, ...) {
  if (groesse <= 0) return;
  va_list args;
  va_start(args, format);
  std::vsnprintf(ziel, static_cast<std::size_t>(groesse), format, args);
  va_end(args);
}

// Works in place, as the text can only shrink: "a^^xb" becomes "axb", while carets before other
// letters stay.
void Text_Markup_Entschaerfen(char* text) {
  if (text == nullptr) return;
  // Nearly every text has no caret at all (a referee's name, read for each
  // match): up to the first caret nothing moves.
  char* aus = std::strchr(text, '^');
  if (aus == nullptr) return;
  for (const char* p = aus; *p != '\0'; ++p) {
    // A caret before a caret is dropped and the second one read as a code of
    // its own, so every caret in front of the letter goes, not only the last.
    if (*p == 'x' || *p == 'g')
      while (aus > text && aus[-1] == '^') --aus;
    *aus++ = *p;
  }
  *aus = '\0';
}

void Paar_Stack_Fehler(const char*) {}

// A pair pushed onto a full stack is dropped.
void Paar_Stack_Push(int32_t a, int32_t b) {
  if (paar_anzahl >= kPaarMax) {
    Paar_Stack_Fehler("ERROR Überlauf"_w);
    return;
  }
  paare[paar_anzahl][0] = a;
  paare[paar_anzahl][1] = b;
  ++paar_anzahl;
}

void Paar_Stack_Pop() {
  if (paar_anzahl == 0) {
    Paar_Stack_Fehler("ERROR Liste leer");
    return;
  }
  --paar_anzahl;
}

// Reads the top pair without removing it; -1 stands for an empty stack, but may also be a stored
// value.
int32_t Paar_Stack_Erster() {
  if (paar_anzahl == 0) {
    Paar_Stack_Fehler("ERROR Liste leer");
    return -1;
  }
  return paare[paar_anzahl - 1][0];
}

int32_t Paar_Stack_Zweiter() {
  if (paar_anzahl == 0) {
    Paar_Stack_Fehler("ERROR Liste leer");
    return -1;
  }
  return paare[paar_anzahl - 1][1];
}
