/*
 * Manages the records of the managers, each attached to its club through the team module's
 * TEAM_MANAGER pointer, and keeps a separate count that has to agree with the number of attached
 * records. Functions that take a team number find the record through manager_von, so a record must
 * be attached before anything can be preset in it. Records come from a small store and go back to
 * it on deletion, on a failed load or when all are freed; those set aside for the assistants wait
 * in their own list and are not counted. In a save game the records are read with their teams
 * first, and the module block then sets the count after comparing it with them.
 */
#include "records/manager.h"

#include <cstdarg>
#include <cstring>
#include <new>
#include <vector>

#include "records/bank.h"
#include "records/stadion.h"
#include "host/cp1252.h"
#include "menu/menue.h"
#include "menu/menue_requester.h"
#include "menu/menue_zeichnen.h"
#include "records/satz_puffer.h"
#include "records/team.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "platform/array.h"
#include "platform/debug.h"
#include "platform/disk.h"
#include "platform/speicher.h"
#include "platform/temp.h"
#include "platform/zufall.h"

namespace {

// Counts attached records only. Swapping two clubs' managers leaves it alone, while setting
// records aside lowers it and their return raises it again.
int32_t anzahl = 0;
// Records whose managers left their clubs to the assistants, with their clubs.
struct Beurlaubt {
  int team;
  Manager_Daten* manager;
};
// Holds the only pointers to these records while they are detached, so each one must either go
// back to its club or be given back to the store.
std::vector<Beurlaubt> beurlaubt;
int32_t schwierigkeit = 0;
// A manager who changes club finds 1,000,000 plus 0 to 5 steps of 200,000.
constexpr int32_t kStartguthabenWechsel = 1000000;
constexpr int32_t kStartguthabenSchritt = 200000;
int32_t laufende_nummer = 0;  // managers ever created

// Marks an empty player slot, and in the manual line-ups also the end of the list. Zero cannot
// serve for this because it would read as player number 0.
constexpr uint16_t kFrei = 0xFFFF;
// The percentage weight used for each kind of training at a club without a manager.
constexpr float kComputerGewicht = 3.0f;
constexpr int kMaxEinheiten = 5;
// The knob of the training screen's squad list: its button state is the
// knob's place, 0 (clamped to the bar's top) shows the list from its start.
constexpr int kTrainingListeKnauf = 1495;

// A changed button state shows at once when the manager's screen holds the icon.
void neu_zeichnen(int teamnr, int iconnr) {
  if (teamnr == Menue_Screen.manager) Menue_Screen_Icon_Refresh_Anfordern(REFRESH_BITTE, iconnr);
}

Manager_Daten* manager_von(int teamnr) {
  // Answers null for a number out of range as well as for a club without a manager, so callers
  // need no range check of their own.
  if (teamnr < 0 || teamnr >= Team_Anzahl()) return nullptr;
  return static_cast<Manager_Daten*>(Team_Zeiger(TEAM_MANAGER, teamnr, nullptr, WERT_LESEN));
}

// The record of a team for one of the icon functions, with that function's messages.
Manager_Daten* icon_manager(const char* funktion, int teamnr, int iconnr) {
  if (teamnr < 0 || teamnr >= Team_Anzahl()) {
    Debug_Printf("%s: teamnr falsch !\n", funktion);
    return nullptr;
  }
  Manager_Daten* m = manager_von(teamnr);
  if (m == nullptr) {
    Debug_Printf("%s: m=NULL !\n", funktion);
    return nullptr;
  }
  // Callers use iconnr directly as an index into the icon arrays, so a record is handed out only
  // with a number inside them.
  if (iconnr < 0 || iconnr >= MANAGER_ICONS) {
    Debug_Printf("%s: iconnr falsch !\n", funktion);
    return nullptr;
  }
  return m;
}

// The icon number lists are filled with 0xFF bytes because 0 would be an icon number. The word
// data is not touched here; Manager_Icon_Word_Data_Vorbelegen clears it.
void icon_status_leeren(Manager_Icon_Status& s) {
  std::memset(s.status, 0, sizeof s.status);
  s.verlauf_position = 0;
  std::memset(s.rahmen_status, 0, sizeof s.rahmen_status);
  std::memset(s.rahmen_icon, 0xFF, sizeof s.rahmen_icon);
  std::memset(s.verlauf_status, 0, sizeof s.verlauf_status);
  std::memset(s.verlauf_icon, 0xFF, sizeof s.verlauf_icon);
}

using Bereich = Wert_Bereich;

// Gives the address and size of a part inside the record itself, so the result is good only while
// the record lives. An unknown code gives a null address, which Manager_Zeiger reports.
Bereich bereich(Manager_Daten& m, int code) {
  switch (code) {
    case MANAGER_AUFSTELLUNG_A: return {m.aufstellung_a, sizeof m.aufstellung_a};
    case MANAGER_AUFSTELLUNG_B: return {m.aufstellung_b, sizeof m.aufstellung_b};
    case MANAGER_ICON_STATUS: return {&m.icons, sizeof m.icons};
    case MANAGER_BEREICH_304: return {m.bereich_304, sizeof m.bereich_304};
    case MANAGER_GEWICHTE: return {m.gewichte, sizeof m.gewichte};
    case MANAGER_BEREICH_307: return {m.bereich_307, sizeof m.bereich_307};
    case MANAGER_ZUSATZSPIELER: return {m.zusatz, sizeof m.zusatz};
    case MANAGER_EINSTELLUNGEN: return {m.einstellungen, sizeof m.einstellungen};
    default: return {nullptr, 0};
  }
}

// A record is about 150 KB, and a load of a save game frees every manager's
// record and makes the file's ones anew: a few freed records are kept and
// handed out again, emptied, as a new one comes.
Speicher_Vorrat vorrat;

Manager_Daten* satz_neu() { return static_cast<Manager_Daten*>(Speicher_Vorrat_Nehmen(vorrat, sizeof(Manager_Daten))); }

void satz_weg(Manager_Daten* m) { Speicher_Vorrat_Abgeben(vorrat, m, sizeof(Manager_Daten)); }

// For records that are part of the count. Records set aside, or rejected while being read, are not
// counted and go back through satz_weg alone.
void freigeben(Manager_Daten* m) {
  if (m == nullptr) return;
  satz_weg(m);
  // The count can already be 0 here, since records read from a file are counted only when
  // Manager_Modul_Read_Bin_Block accepts the number.
  if (anzahl > 0) --anzahl;
}

}  // namespace

int Manager_Anzahl() { return anzahl; }
int Manager_Schwierigkeit() { return schwierigkeit; }
void Manager_Schwierigkeit_Setzen(int stufe) { schwierigkeit = stufe; }

// Fills array with the managed clubs in ascending order, or shuffled on request, and returns how
// many there are. The array needs room for MANAGER_MAX numbers. On -1 it may already have been
// partly filled and must not be used.
int Manager_Ist_Dran(int32_t* array, bool mischen) {
  if (array == nullptr) {
    Debug_Printf("Manager_Ist_Dran: array=NULL!\n");
    return -1;
  }
  int nr = 0;
  for (int t = 0; t < Team_Anzahl(); ++t) {
    if (manager_von(t) == nullptr) continue;
    if (nr >= MANAGER_MAX) {
      Debug_Printf("%s", "Manager_Ist_Dran: array-index zu groß!"_w);
      continue;
    }
    array[nr++] = t;
  }
  // A record attached or detached without adjusting anzahl shows up here, as does a club beyond
  // MANAGER_MAX, which is left out of nr.
  if (nr != anzahl) {
    Debug_Printf("Manager_Ist_Dran: nr!=managerzahl!\n");
    return -1;
  }
  if (mischen) Array_Mischen(array, nr);
  return nr;
}

bool Team_Ist_Lokal(int teamnr) {
  int32_t teams[MANAGER_MAX];
  // On the error result -1 the loop does not run and every team counts as not local.
  const int n = Manager_Ist_Dran(teams, false);
  for (int i = 0; i < n; ++i)
    if (teams[i] == teamnr) return true;
  return false;
}

// Refuses a bad club, a club already managed, or a game with no head left before it takes a
// record, so no refusal has anything to give back. The new record is then attached and preset step
// by step.
void Manager_Neuer_Mitspieler(int teamnr, const char* name) {
  if (teamnr < 0 || teamnr >= Team_Anzahl() || Team_Ist_Pseudo(teamnr)) {
    Debug_Printf("Manager_Neuer_Mitspieler: teamnr falsch !\n");
    return;
  }
  if (manager_von(teamnr) != nullptr) {
    Debug_Printf("Manager: Team %d hat schon einen Manager!\n", teamnr);
    return;
  }
  // Each manager gets the lowest head number no other manager uses: with 0, 1 and 3 taken, the new
  // one gets 2.
  bool benutzt[MANAGER_KOEPFE] = {};
  for (int t = 0; t < Team_Anzahl(); ++t) {
    const Manager_Daten* anderer = manager_von(t);
    if (anderer == nullptr) continue;
    // A number beyond the table is only logged, as marking it would write outside benutzt.
    if (anderer->kopf >= MANAGER_KOEPFE)
      Debug_Printf("%s", "Manager_Neuer_Mitspieler: Kopfnr zu groß!"_w);
    else
      benutzt[anderer->kopf] = true;
  }
  int kopf = 0;
  while (kopf < MANAGER_KOEPFE && benutzt[kopf]) ++kopf;
  if (kopf == MANAGER_KOEPFE) {
    Debug_Printf("Manager_Neuer_Mitspieler: Kein Kopf mehr frei!");
    return;
  }

  Manager_Daten* m = satz_neu();
  if (m == nullptr) return;
  ++anzahl;
  ++laufende_nummer;
  // Attached before the presets below, because they look the record up by team number and would
  // find nothing otherwise.
  Team_Zeiger(TEAM_MANAGER, teamnr, m, WERT_SCHREIBEN);
  String_Kopieren_Max(m->name, name ? name : "", sizeof m->name - 1);
  m->kopf = static_cast<uint8_t>(kopf);
  m->einstellungen[0] = 5;
  m->einstellungen[1] = 3;
  m->einstellungen[2] = 1;
  // The emptied record reads as player number 0 in every slot, so the slots have to be marked free
  // explicitly.
  for (auto& platz : m->zusatz) platz.spnr = kFrei;
  for (auto& eintrag : m->manuell) eintrag.spnr = kFrei;

  Manager_Aufstellung_Vorbelegen(teamnr, 0);
  Manager_Aufstellung_Vorbelegen(teamnr, 1);
  Team_Wert(TEAM_WERT_170, teamnr, 2, WERT_SCHREIBEN);
  Team_Wert(TEAM_WERT_171, teamnr, 4, WERT_SCHREIBEN);
  Manager_Training_Vorbelegen(teamnr);
  Manager_Icon_Status_Vorbelegen(teamnr);
  Manager_Icon_Word_Data_Vorbelegen(teamnr);
  Bank_Icons_Vorbelegen(teamnr);
  // Must follow the two calls that clear the icon states and words, which would wipe these
  // defaults.
  Manager_Optionen_Vorbelegen(teamnr);
}

void Manager_Loeschen(int teamnr) {
  Manager_Daten* m = manager_von(teamnr);
  if (m == nullptr) {
    Debug_Printf("Manager: Team %d hat keinen Manager!\n", teamnr);
    return;
  }
  // Detached first, so the club never points to a record that has already gone back to the store.
  Team_Zeiger(TEAM_MANAGER, teamnr, nullptr, WERT_SCHREIBEN);
  freigeben(m);
  Manager_Karriere.loeschen(teamnr);
  // The club goes back to the computer: the manager's account (credit line,
  // deposits, shares) goes with him; the balance stays with the club, and so
  // do the stands he built. Its stadium is run as a computer club's: no
  // top-match surcharge he set.
  Bank_Konto_Loeschen(teamnr);
  Stadion_Betreiber_Setzen(teamnr, false);
}

// Exchanges the records of the two clubs and nothing else: accounts, careers and stadiums are not
// touched. If the new club has no manager, the old one is left without one. The count stays right
// in both cases.
bool Manager_Team_Wechsel(int alt, int neu) {
  if (alt == neu) return false;
  Manager_Daten* m = manager_von(alt);
  if (m == nullptr) {
    Debug_Printf("Manager_Team_Wechsel: Team %d hat keinen Manager!\n", alt);
    return false;
  }
  if (neu < 0 || neu >= Team_Anzahl() || Team_Ist_Pseudo(neu)) {
    Debug_Printf("Manager_Team_Wechsel: teamnr falsch !\n");
    return false;
  }
  Manager_Daten* anderer = manager_von(neu);
  Team_Zeiger(TEAM_MANAGER, neu, m, WERT_SCHREIBEN);
  Team_Zeiger(TEAM_MANAGER, alt, anderer, WERT_SCHREIBEN);
  return true;
}

// Moves the manager of the active team to another club after two confirmations; any answer other
// than the first button leaves everything as it was. From then on the order matters, because the
// later steps look the manager up under his new team number.
void Manager_Vereinswechsel(int neu) {
  const int alt = Aktuelles_Team;
  if (manager_von(alt) == nullptr || neu < 0 || neu >= Team_Anzahl() || Team_Ist_Pseudo(neu) || neu == alt) {
    Debug_Printf("Manager_Vereinswechsel: teamnr falsch !\n");
    return;
  }
  const char* alt_name = Team_String(TEAM_NAME_FELD, alt, nullptr, WERT_LESEN);
  const char* neu_name = Team_String(TEAM_NAME_FELD, neu, nullptr, WERT_LESEN);
  if (Menue_Requester(REQUESTER_FRAGE, alt,
                      Temp_Sprintf("Sie sind sich sicher, daß Sie %s verlassen wollen, um Ihr neues Glück bei %s zu "
                                   "suchen ?"_w,
                                   alt_name, neu_name),
                      "Ja, bloß weg hier!"_w, "Ach, irgendwie gefällt es mit hier doch..."_w, 0) != 1)
    return;
  if (Menue_Requester(REQUESTER_FRAGE, alt,
                      Temp_Sprintf("Dies ist der letzte Hinweis: Der Vereinswechsel von %s zu %s ist nicht "
                                   "rückgängig zu machen. Möchten Sie den Verein wechseln?"_w,
                                   alt_name, neu_name),
                      "Ja, nerv' mich nicht!", "Uups..., ich habe es mir doch anders überlegt"_w, 0) != 1)
    return;
  Manager_Daten* m_alt = manager_von(alt);
  Manager_Daten* m_neu = manager_von(neu);
  // He starts at the new club with a fresh account. A club that had a manager
  // of its own keeps its account for him, who takes over the old club and its
  // account in exchange.
  if (m_neu == nullptr) {
    Bank_Konto_Loeschen(alt);
    // If Zufall gives 3, he starts with 1,000,000 + 3 * 200,000 = 1,600,000.
    Bank_Konto_Anlegen(neu, kStartguthabenWechsel + kStartguthabenSchritt * Zufall(0, 5), -1);
  }
  // Both records were fetched before the first write, so the exchange loses neither. If the new
  // club had no manager, the null pointer written next frees the old club.
  Team_Zeiger(TEAM_MANAGER, neu, m_alt, WERT_SCHREIBEN);
  Team_Zeiger(TEAM_MANAGER, alt, m_neu, WERT_SCHREIBEN);
  Aktuelles_Team = neu;
  Manager_Karriere.wechseln(alt, neu);
  Team_Requester(1, neu,
                 "In Ordnung, in Zukunft werden Sie die Geschicke von %s leiten. Diese Runde setzen Sie aber "
                 "erstmal aus.",
                 neu_name);
  for (auto& platz : m_alt->zusatz) {
    platz.spnr = kFrei;
    std::memset(platz.daten, 0, sizeof platz.daten);
  }
  // Works on the record now attached to the new club and fills its slots with that club's players,
  // so it has to come after the exchange.
  Manager_Init_Zusatzspieler_Struktur(neu);
  Manager_Neuer_Verein(neu);
  // The competitions the new club stands in take up their manager; both
  // stadiums are run by whoever runs their club now.
  Manager_Wettbewerbe_Aktualisieren(neu);
  Stadion_Betreiber_Setzen(neu, true);
  // The old club counts as managed only if its new manager came across in exchange.
  Stadion_Betreiber_Setzen(alt, m_neu != nullptr);
  // He sits this round out, as the requester told him.
  Menue_Runde_Beenden();
}

// Detaches every manager, so that the clubs look like computer clubs to manager_von and
// Manager_Ist_Dran until Manager_Zurueckkehren. The records stay allocated in beurlaubt; the
// result is how many were set aside.
int Manager_Assistenten_Ueberlassen() {
  int n = 0;
  for (int t = 0; t < Team_Anzahl(); ++t) {
    Manager_Daten* m = manager_von(t);
    if (m == nullptr) continue;
    Team_Zeiger(TEAM_MANAGER, t, nullptr, WERT_SCHREIBEN);
    beurlaubt.push_back({t, m});
    if (anzahl > 0) --anzahl;
    ++n;
  }
  return n;
}

void Manager_Zurueckkehren() {
  std::vector<Beurlaubt> zurueck;
  // Emptying the shared list up front means a second call finds nothing to hand back twice.
  zurueck.swap(beurlaubt);
  for (const Beurlaubt& b : zurueck) {
    // If the club no longer exists or has another manager by now, the record goes back to the
    // store. The count stays as it is, because it was lowered when the record was set aside.
    if (b.team >= Team_Anzahl() || manager_von(b.team) != nullptr) {
      satz_weg(b.manager);
      continue;
    }
    Team_Zeiger(TEAM_MANAGER, b.team, b.manager, WERT_SCHREIBEN);
    ++anzahl;
  }
}

void Manager_Alle_Freigeben() {
  // Records set aside go with the teams they belong to.
  for (const Beurlaubt& b : beurlaubt) satz_weg(b.manager);
  // The entries now point to records that were given back, so they must go before
  // Manager_Zurueckkehren could attach them again.
  beurlaubt.clear();
  for (int t = 0; t < Team_Anzahl(); ++t) {
    Manager_Daten* m = manager_von(t);
    if (m == nullptr) continue;
    Team_Zeiger(TEAM_MANAGER, t, nullptr, WERT_SCHREIBEN);
    freigeben(m);
  }
}

// For a record that no club points to any more. It detaches nothing, so a club still holding the
// pointer would be left with a freed record.
void Manager_Verwaist_Freigeben(Manager_Daten* m) { freigeben(m); }

// Knows only MANAGER_KOPF. Every mode except WERT_SCHREIBEN reads; a written value out of range is
// logged and moved to the nearest valid head, and the value actually stored is returned.
int32_t Manager_Wert(int code, Manager_Daten* m, int32_t wert, int modus) {
  if (m == nullptr) {
    Debug_Printf("Aufruf von Manager_Wert mit m=NULL !\n");
    return 0;
  }
  if (code != MANAGER_KOPF) {
    Debug_Printf("Manager_Wert: Falscher Parameter!\n");
    return 0;
  }
  if (modus != WERT_SCHREIBEN) return m->kopf;
  if (wert < 0 || wert >= MANAGER_KOEPFE) {
    Debug_Printf("Manager_Wert: Wert nicht innerhalb der Grenzen, wert=%d,modus=%d\n", wert, modus);
    wert = wert < 0 ? 0 : MANAGER_KOEPFE - 1;
  }
  m->kopf = static_cast<uint8_t>(wert);
  return wert;
}

void* Manager_Zeiger(int code, Manager_Daten* m, void* puffer, int modus) {
  if (m == nullptr) {
    Debug_Printf("Aufruf von Manager_Zeiger mit m=NULL !\n");
    return nullptr;
  }
  const Bereich b = bereich(*m, code);
  if (b.adresse == nullptr) {
    Debug_Printf("Manager_Zeiger: Falscher Parameter!\n");
    return nullptr;
  }
  // The shared range function does the reading or writing; the callback only supplies this
  // module's message for a write with a null pointer.
  return Wert_Bereich_Zugriff(b, puffer, modus, [] { Debug_Printf("Manager_Zeiger: Write && Zeiger=NULL!!!\n"); });
}

// Errors come back as a readable text instead of null, so a caller can print the result without a
// check. In write mode a null text empties the name.
const char* Manager_String(int code, Manager_Daten* m, const char* text, int modus) {
  if (m == nullptr) return "Manager_String_Error";
  if (code != MANAGER_NAME) return "FEHLER in Manager_String: falscher Modus!";
  if (modus == WERT_SCHREIBEN) String_Kopieren_Max(m->name, text ? text : "", sizeof m->name - 1);
  return m->name;
}

void Manager_Aufstellung_Vorbelegen(int teamnr, int modus) {
  Manager_Daten* m = manager_von(teamnr);
  if (m == nullptr) {
    Debug_Printf("Manager_Aufstellung_Vorbelegen: m=NULL !\n");
    return;
  }
  if (modus != 0 && modus != 1) {
    Debug_Printf("Manager_Aufstellung_Vorbelegen: Modus falsch!");
    return;
  }
  // Mode 0 presets the first set of line-ups and mode 1 the second. All eleven places become free,
  // and the value of the last one, index 10, is asked for with a different argument than the ten
  // before it.
  for (Manager_Aufstellung& a : modus == 0 ? m->aufstellung_a : m->aufstellung_b) {
    for (int platz = 0; platz < 11; ++platz) {
      a.spieler[platz] = kFrei;
      a.wert[platz] = static_cast<uint16_t>(Teamspieler_Max_Array(platz == 10));
    }
  }
}

// ---- the icon block ----

void Manager_Icon_Status_Vorbelegen(int teamnr) {
  // Icon 0 is passed only to satisfy the range check; the whole block is cleared.
  if (Manager_Daten* m = icon_manager("Manager_Icon_Status_Vorbelegen", teamnr, 0)) icon_status_leeren(m->icons);
}

void Manager_Icon_Word_Data_Vorbelegen(int teamnr) {
  if (Manager_Daten* m = icon_manager("Manager_Icon_Word_Data_Vorbelegen", teamnr, 0))
    std::memset(m->icons.wort, 0, sizeof m->icons.wort);
}

// Sets one state without asking for a redraw, unlike Manager_Icon_Button_An_Aus.
void Manager_Icon_Status_Vorbelegen(int teamnr, int iconnr, uint32_t wert) {
  if (Manager_Daten* m = icon_manager("Manager_Icon_Status_Vorbelegen", teamnr, iconnr)) m->icons.status[iconnr] = wert;
}

void Manager_Icon_Word_Data_Vorbelegen(int teamnr, int iconnr, uint16_t wert) {
  if (Manager_Daten* m = icon_manager("Manager_Icon_Word_Data_Vorbelegen", teamnr, iconnr))
    m->icons.wort[iconnr] = wert;
}

void Manager_Optionen_Vorbelegen(int teamnr) {
  // wort chooses the target: the 16-bit word data if true, otherwise the 32-bit button state. A
  // default of -1 therefore arrives as 65535 in a word, as for icon 2517, and as 4294967295 in a
  // state, as for icon 2249.
  struct Vorgabe {
    bool wort;
    int icon;
    int32_t wert;
  };
  // clang-format off
  static constexpr Vorgabe kVorgaben[] = {
      {false, 2508, 93}, {false, 2510, 3},  {true, 2510, 1},   {false, 2512, 269}, {false, 2520, 388},
      {false, 2521, 396}, {false, 2529, 1}, {false, 2502, 1},  {false, 2533, 1},   {false, 2584, 4},
      {true, 2517, -1},   {false, 2581, 1}, {false, 2588, 1},  {true, 2581, 15},   {true, 2582, 4},
      {false, 2579, 1},   {false, 2249, -1}, {false, 2262, 111},
      // The line-up screen shows both teams' figures.
      {false, 1287, 3}, {true, 1292, -1}};
  // clang-format on
  for (const Vorgabe& v : kVorgaben) {
    if (v.wort)
      Manager_Icon_Word_Data_Vorbelegen(teamnr, v.icon, static_cast<uint16_t>(v.wert));
    else
      Manager_Icon_Status_Vorbelegen(teamnr, v.icon, static_cast<uint32_t>(v.wert));
  }
}

void Manager_Icon_Button_An_Aus(int teamnr, int iconnr, uint32_t status) {
  if (Manager_Daten* m = icon_manager("Manager_Icon_Button_An_Aus", teamnr, iconnr)) {
    m->icons.status[iconnr] = status;
    neu_zeichnen(teamnr, iconnr);
  }
}

uint32_t Manager_Icon_Button_Lesen(int teamnr, int iconnr) {
  Manager_Daten* m = icon_manager("Manager_Icon_Button_Lesen", teamnr, iconnr);
  // A failed lookup reads as 0, the same as a button that is off; only the log tells them apart.
  return m ? m->icons.status[iconnr] : 0;
}

void Manager_Icon_Word_Data_Schreiben(int teamnr, int iconnr, uint16_t wert) {
  if (Manager_Daten* m = icon_manager("Manager_Icon_Word_Data_Schreiben", teamnr, iconnr)) m->icons.wort[iconnr] = wert;
}

uint16_t Manager_Icon_Word_Data_Lesen(int teamnr, int iconnr) {
  Manager_Daten* m = icon_manager("Manager_Icon_Word_Data_Lesen", teamnr, iconnr);
  return m ? m->icons.wort[iconnr] : 0;
}

void Manager_Icon_Word_Data_Null(int teamnr, int iconnr) {
  if (Manager_Daten* m = icon_manager("Manager_Icon_Word_Data_Null", teamnr, iconnr)) m->icons.wort[iconnr] = 0;
}

// Returns the first listed icon whose state is not 0, or -1 if none is on. n must match the number
// of int arguments that follow, since va_arg cannot notice a missing one.
int Manager_Icon_Welcher_Togglebutton_Ist_An(int teamnr, int n, ...) {
  va_list icons;
  va_start(icons, n);
  int ergebnis = -1;
  for (int i = 0; i < n; ++i) {
    const int icon = va_arg(icons, int);
    Manager_Daten* m = icon_manager("Manager_Icon_Welcher_Togglebutton_Ist_An", teamnr, icon);
    if (m && m->icons.status[icon] && ergebnis == -1) ergebnis = icon;
  }
  va_end(icons);
  return ergebnis;
}

// Treats the listed icons as one group in which only iconnr is on: it gets 1 and the others 0. If
// iconnr is not among those listed, the whole group is switched off.
void Manager_Icon_Togglebutton_An_Aus(int teamnr, int iconnr, int n, ...) {
  va_list icons;
  va_start(icons, n);
  for (int i = 0; i < n; ++i) {
    const int icon = va_arg(icons, int);
    if (Manager_Daten* m = icon_manager("Manager_Icon_Togglebutton_An_Aus", teamnr, icon)) {
      m->icons.status[icon] = icon == iconnr ? 1 : 0;
      neu_zeichnen(teamnr, icon);
    }
  }
  va_end(icons);
}

// Sums the states of the listed icons. With schieben each state is moved to the bit of its place
// in the list, so states 1, 0, 1 give 1 + 4 = 5; without it they give 2, the number of buttons
// that are on. The bits stay separate only while states are 0 or 1.
uint32_t Manager_Icon_Buttons_In_Bitfeld(int teamnr, bool schieben, int n, ...) {
  va_list icons;
  va_start(icons, n);
  uint32_t feld = 0;
  for (int i = 0; i < n; ++i) {
    const int icon = va_arg(icons, int);
    Manager_Daten* m = icon_manager("Manager_Icon_Buttons_In_Bitfeld", teamnr, icon);
    // The place is skipped but i still advances, so the icons after it keep their own bits.
    if (m == nullptr) continue;
    const uint32_t status = m->icons.status[icon];
    feld += schieben && i < 32 ? status << i : status;
  }
  va_end(icons);
  return feld;
}

// ---- manual line-ups ----

namespace {

// The active team's manager for one of the two manual line-ups, or null with the function's message.
Manager_Daten* manuell_manager(const char* funktion, int nr) {
  Manager_Daten* m = manager_von(Aktuelles_Team);
  // nr indexes the two parts of each manual entry, so only 0 and 1 may pass. A bad nr produces the
  // same message as a missing manager.
  if (m == nullptr || nr < 0 || nr > 1) {
    Debug_Printf("%s: m=NULL !\n", funktion);
    return nullptr;
  }
  return m;
}

}  // namespace

// Copies position, zones, instructions and two flag bits of each player of the active team into
// part nr of the manager's list. Entry i belongs to the i-th player of the team array and holds
// his number once for both parts.
void Manager_Manuelle_Aufstellung_Speichern(int nr) {
  Manager_Daten* m = manuell_manager("Manager_Manuelle_Aufstellung_Speichern", nr);
  if (m == nullptr) return;
  const int team = Aktuelles_Team;
  int32_t spieler[MAX_SPIELER_PRO_TEAM];
  const int n = Teamspieler_Ins_Array(team, spieler, MAX_SPIELER_PRO_TEAM, 0);
  for (int i = 0; i < n && i < MAX_SPIELER_PRO_TEAM; ++i) {
    const int spnr = spieler[i];
    Manager_Manuell& e = m->manuell[i];
    Manager_Manuell::Teil& t = e.teil[nr];
    t.position = static_cast<int16_t>(Teamspieler_Wert(TEAMSP_POSITION, team, spnr, 0, WERT_LESEN));
    for (int z = 0; z < 4; ++z)
      t.zone[z] = static_cast<int16_t>(Teamspieler_Wert(TEAMSP_ZONE_1 + z, team, spnr, 0, WERT_LESEN));
    t.anweisungen = static_cast<uint16_t>(Teamspieler_Wert(TEAMSP_ANWEISUNGEN, team, spnr, 0, WERT_LESEN));
    // Only these two bits belong to a line-up; Manager_Manuelle_Aufstellung_Lesen restores exactly
    // the same ones.
    t.flags = static_cast<uint8_t>(Teamspieler_Wert(TEAMSP_FLAGS, team, spnr, 0, WERT_LESEN) & 0x30);
    e.spnr = static_cast<uint16_t>(spnr);
  }
  // Ends the list, so entries left over from an earlier, larger squad are not read back.
  if (n < MAX_SPIELER_PRO_TEAM) m->manuell[n].spnr = kFrei;
}

// Writes the stored part nr back to the players. A player who joined after the line-up was saved
// has no entry and keeps his current settings.
void Manager_Manuelle_Aufstellung_Lesen(int nr) {
  Manager_Daten* m = manuell_manager("Manager_Manuelle_Aufstellung_Lesen", nr);
  if (m == nullptr) return;
  const int team = Aktuelles_Team;
  int i = 0;
  for (; i < MANAGER_ZUSATZ_PLAETZE && m->manuell[i].spnr != kFrei; ++i) {
    const Manager_Manuell& e = m->manuell[i];
    const int spnr = e.spnr;
    // A player who has left the club since then is passed over, and the rest of the line-up is
    // still restored.
    if (Teamspieler_Ist_Im_Team(team, spnr) != team) continue;
    const Manager_Manuell::Teil& t = e.teil[nr];
    Teamspieler_Wert(TEAMSP_POSITION, team, spnr, t.position, WERT_SCHREIBEN);
    for (int z = 0; z < 4; ++z) Teamspieler_Wert(TEAMSP_ZONE_1 + z, team, spnr, t.zone[z], WERT_SCHREIBEN);
    Teamspieler_Wert(TEAMSP_ANWEISUNGEN, team, spnr, t.anweisungen, WERT_SCHREIBEN);
    // Both bits are cleared before the stored ones are set: with 0x30 now and 0x10 stored, setting
    // alone would leave 0x20 behind.
    Teamspieler_Wert(TEAMSP_FLAGS, team, spnr, 0x30, WERT_BITS_LOESCHEN);
    if (t.flags & 0x30) Teamspieler_Wert(TEAMSP_FLAGS, team, spnr, t.flags & 0x30, WERT_BITS_SETZEN);
  }
  if (i == MANAGER_ZUSATZ_PLAETZE) Debug_Printf("Manager_Manuelle_Aufstellung_Lesen: Schleifenfehler!\n");
}

// ---- additional players ----

namespace {
// Searches without a log message, so Manager_Zusatzspieler_Vorhanden can ask about a player who
// may well be absent. -1 stands for no manager as well as for no slot.
int zusatz_platz(int teamnr, int spnr) {
  if (Manager_Daten* m = manager_von(teamnr)) {
    for (int i = 0; i < MANAGER_ZUSATZ_PLAETZE; ++i)
      if (m->zusatz[i].spnr == spnr) return i;
  }
  return -1;
}
}  // namespace

int Manager_Zusatzspieler_Array_Position(int teamnr, int spnr) {
  const int platz = zusatz_platz(teamnr, spnr);
  if (platz < 0) Debug_Printf("Manager_Zusatzspieler_Array_Position: spnr nicht gefunden!");
  return platz;
}

bool Manager_Zusatzspieler_Vorhanden(int teamnr, int spnr) { return zusatz_platz(teamnr, spnr) >= 0; }

// Always clears the slot's data, so entering a player again discards what was kept for him.
void Manager_Zusatzspieler_Eintragen(int spnr, Manager_Zusatzspieler* platz) {
  if (platz == nullptr) return;
  platz->spnr = static_cast<uint16_t>(spnr);
  std::memset(platz->daten, 0, sizeof platz->daten);
}

void Manager_Init_Zusatzspieler_Struktur(int teamnr) {
  Manager_Daten* m = manager_von(teamnr);
  if (m == nullptr) {
    Debug_Printf("Manager_Init_Zusatzspieler_Struktur: smp==NULL!");
    return;
  }
  // All slots are freed first; a smaller squad would otherwise leave players of the previous one
  // in the rear slots.
  for (auto& platz : m->zusatz) Manager_Zusatzspieler_Eintragen(kFrei, &platz);
  int32_t spieler[MAX_SPIELER_PRO_TEAM];
  const int n = Teamspieler_Ins_Array(teamnr, spieler, MAX_SPIELER_PRO_TEAM, 0);
  for (int i = 0; i < n && i < MANAGER_ZUSATZ_PLAETZE; ++i) Manager_Zusatzspieler_Eintragen(spieler[i], &m->zusatz[i]);
}

// ---- training ----

void Manager_Gewichte_Normieren(int teamnr) {
  // Scales the weights so that they add up to 100 and can be used as percentages: a weight of 2 in
  // a sum of 8 becomes 25. Their proportions stay the same.
  Manager_Daten* m = manager_von(teamnr);
  if (m == nullptr) return;
  float summe = 0;
  for (float g : m->gewichte) summe += g;
  // A manager who has weighted nothing trains everything alike.
  if (summe <= 0) {
    for (float& g : m->gewichte) g = 100.0f / MANAGER_TRAININGSARTEN;
    return;
  }
  for (float& g : m->gewichte) g = g * 100.0f / summe;
}

// Shares gesamt units among the kinds of training by weight, cutting fractions off and keeping
// each kind between 0 and 5. Of 40 units, a weight of 7 earns 2.8 and gets 2, while a weight of 20
// earns 8 and gets 5. With ohne_auffuellen the units lost that way stay undistributed.
void Manager_Trainingseinheiten_Verteilen(int teamnr, int gesamt, bool ohne_auffuellen) {
  auto* einheiten = static_cast<uint8_t*>(Team_Zeiger(TEAM_TRAINING, teamnr, nullptr, WERT_LESEN));
  if (einheiten == nullptr) return;
  const Manager_Daten* m = manager_von(teamnr);
  int verteilt = 0;
  for (int k = 0; k < MANAGER_TRAININGSARTEN; ++k) {
    const float gewicht = m ? m->gewichte[k] : kComputerGewicht;
    int e = static_cast<int>(static_cast<float>(gesamt) * gewicht / 100.0f);
    if (e > kMaxEinheiten) e = kMaxEinheiten;
    if (e < 0) e = 0;
    einheiten[k] = static_cast<uint8_t>(e);
    verteilt += e;
  }
  if (ohne_auffuellen) return;
  int fehlt = gesamt - verteilt;
  // Hands out the missing units one at a time from the first kind on, so with 3 missing the first
  // three kinds that have room get one more each. When a whole round finds no room, the rest is
  // dropped; without that exit the loop would not end.
  while (fehlt > 0) {
    bool gegeben = false;
    for (int k = 0; k < MANAGER_TRAININGSARTEN && fehlt > 0; ++k) {
      if (einheiten[k] >= kMaxEinheiten) continue;
      ++einheiten[k];
      --fehlt;
      gegeben = true;
    }
    if (!gegeben) break;
  }
}

void Manager_Torwarttraining_Vorbelegen(int teamnr) {
  static const uint8_t kEinheiten[3] = {2, 3, 2};
  Team_Zeiger(TEAM_TORWART_TRAINING, teamnr, const_cast<uint8_t*>(kEinheiten), WERT_SCHREIBEN);
}

void Manager_Training_Vorbelegen(int teamnr) {
  auto* einheiten = static_cast<uint8_t*>(Team_Zeiger(TEAM_TRAINING, teamnr, nullptr, WERT_LESEN));
  if (einheiten == nullptr) return;
  std::memset(einheiten, 2, MANAGER_TRAININGSARTEN);
  // For a new manager the weights are all 0 and become equal here, so the distribution below gives
  // every kind 2 units. Should rounding cut each share to 1, the filling round brings it back to
  // 2.
  Manager_Gewichte_Normieren(teamnr);
  Manager_Trainingseinheiten_Verteilen(teamnr, 2 * MANAGER_TRAININGSARTEN, false);
  // The training screen opens on the top of its squad list again.
  if (manager_von(teamnr)) Manager_Icon_Button_An_Aus(teamnr, kTrainingListeKnauf, 0);
}

// ---- save game ----

namespace {

// The record in the save game: the listed fields, then reserved bytes up to the
// record's fixed size.
constexpr std::size_t kFelder = 20 + 2 + 2 * 6 * 144 + MANAGER_ZUSATZ_PLAETZE * 32 + MANAGER_ZUSATZ_PLAETZE * 2498 +
                                sizeof(Manager_Icon_Status) + 456 + 1320 + MANAGER_TRAININGSARTEN * 4 + 3;
// The final padding in manager_felder is the record size minus the bytes already used, which would
// fall below zero if the fields outgrew the record.
static_assert(kFelder <= MANAGER_DATEN_GROESSE);

// One list of fields serves both directions: p is a Satz_Schreiber when saving and a Satz_Leser
// when loading, so the two cannot drift apart. The order and the gaps are the save format; moving,
// adding or resizing a field makes existing saves read wrongly.
template <typename P, typename M>
void manager_felder(P&& p, M& m) {
  p.text(m.name, sizeof m.name);
  p.zahl(m.kopf);
  p.leer(1);
  for (auto* speicher : {m.aufstellung_a, m.aufstellung_b}) {
    for (int i = 0; i < 6; ++i) {
      p.zahlen(speicher[i].spieler);
      p.zahlen(speicher[i].wert);
      p.bytes(speicher[i].rest, sizeof speicher[i].rest);
    }
  }
  // Each part takes 2 + 8 + 2 + 1 + 1 = 14 bytes, so an entry is 2 * 14 + 2 + 2 = 32 bytes, the
  // figure used in kFelder.
  for (auto& e : m.manuell) {
    for (auto& t : e.teil) {
      p.zahl(t.position);
      p.zahlen(t.zone);
      p.zahl(t.anweisungen);
      p.zahl(t.flags);
      p.leer(1);
    }
    p.zahl(e.spnr);
    p.leer(2);
  }
  for (auto& z : m.zusatz) {
    p.zahl(z.spnr);
    p.bytes(z.daten, sizeof z.daten);
  }
  auto& s = m.icons;
  p.zahlen(s.status);
  p.zahlen(s.wort);
  p.leer(2);
  p.zahl(s.verlauf_position);
  p.zahlen(s.rahmen_status);
  p.zahlen(s.rahmen_icon);
  p.leer(2);
  p.zahlen(s.verlauf_status);
  p.zahlen(s.verlauf_icon);
  p.bytes(m.bereich_304, sizeof m.bereich_304);
  p.bytes(m.bereich_307, sizeof m.bereich_307);
  for (auto& g : m.gewichte) Satz_Gleitzahl(p, g);
  p.bytes(m.einstellungen, sizeof m.einstellungen);
  // Fills up to the fixed size, so every record takes the same space in the file however many
  // bytes the fields need.
  p.leer(MANAGER_DATEN_GROESSE - p.pos);
}

// The record's bytes on their way to and from the file, in one buffer kept
// for the thread (saves are written and read one record at a time); null when
// it cannot be had.
uint8_t* satz_puffer() {
  // The contents last only until the next record is written or read on the same thread, so the
  // pointer must not be kept beyond one call.
  thread_local std::vector<uint8_t> puffer;
  if (puffer.empty()) {
    try {
      puffer.resize(MANAGER_DATEN_GROESSE);
    } catch (const std::bad_alloc&) {
      return nullptr;
    }
  }
  return puffer.data();
}

bool wort_schreiben(Disk_Datei* datei, int32_t wert) {
  uint8_t puffer[4];
  Satz_Schreiber{puffer}.zahl(wert);
  return Disk_Block_Schreiben(datei, puffer, sizeof puffer);
}

bool wort_lesen(Disk_Datei* datei, int32_t& wert) {
  uint8_t puffer[4];
  if (!Disk_Block_Lesen(datei, puffer, sizeof puffer)) return false;
  Satz_Leser{puffer}.zahl(wert);
  return true;
}

}  // namespace

bool Manager_Modul_Write_Bin_Block(Disk_Datei* datei) {
  // The count comes before the difficulty; Manager_Modul_Read_Bin_Block relies on this order.
  return wort_schreiben(datei, anzahl) && wort_schreiben(datei, schwierigkeit);
}

bool Manager_Modul_Read_Bin_Block(Disk_Datei* datei) {
  int32_t zahl = 0, stufe = 0;
  // Both numbers are read into locals, so a short file or a wrong count leaves the current values
  // unchanged.
  if (!wort_lesen(datei, zahl) || !wort_lesen(datei, stufe)) return false;
  // The records came with their teams; the count must agree with them.
  if (zahl != Team_Manager_Teams(nullptr) || zahl < 0 || zahl > MANAGER_MAX) {
    Debug_Printf("Manager_Modul_Read_Bin_Block: managerzahl=%d fehlerhaft!\n", zahl);
    return false;
  }
  // This is where loaded records become counted; reading them one by one did not raise the number.
  anzahl = zahl;
  schwierigkeit = stufe;
  return true;
}

bool Manager_Team_Write_Bin_Block(Disk_Datei* datei, const Manager_Daten* m) {
  if (m == nullptr) return false;
  uint8_t* puffer = satz_puffer();
  if (puffer == nullptr) return false;
  // Every byte of the record is written: nothing of the record before stays.
  manager_felder(Satz_Schreiber{puffer}, *m);
  return Disk_Block_Schreiben(datei, puffer, MANAGER_DATEN_GROESSE);
}

// Returns a new record that the caller has to attach to its team or release, or null if nothing
// usable was read. The record is not counted yet.
Manager_Daten* Manager_Team_Read_Bin_Block(Disk_Datei* datei) {
  uint8_t* puffer = satz_puffer();
  Manager_Daten* m = puffer ? satz_neu() : nullptr;
  if (m == nullptr) {
    Debug_Printf("Manager_Team_Read_Bin_Block: m=NULL !");
    return nullptr;
  }
  // Only a record that arrived whole is taken from the buffer.
  const bool ok = Disk_Block_Lesen(datei, puffer, MANAGER_DATEN_GROESSE);
  if (ok) manager_felder(Satz_Leser{puffer}, *m);
  // The head is used as an index, for example in Manager_Neuer_Mitspieler, so a record with a
  // number out of range is rejected. It goes back through satz_weg because it was never counted.
  if (!ok || m->kopf >= MANAGER_KOEPFE) {
    satz_weg(m);
    return nullptr;
  }
  return m;
}
