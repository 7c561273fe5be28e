/*
 * Turns a match's event record into a German sentence and shows messages as darkened strips at the
 * foot of a view. Spielszene_Ereignis_Bauen writes its sentence into one static buffer; it reaches
 * a view only when handed to one of the Spielszene_Meldung setters, which copy it into the view
 * slot and stamp it with the match's clock. Spielszene_Meldung_Zeichnen then breaks the stored
 * text into lines, lifts them above covering panels and draws them until their time is over.
 */
#include "match/spielszene_meldung.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "graphics/font.h"
#include "graphics/text.h"
#include "host/cp1252.h"
#include "match/spielfeld.h"
#include "match/spielfeld_ereignis.h"
#include "match/spielansicht.h"
#include "records/spieler.h"
#include "records/spieler_verletzungen.h"
#include "records/team.h"
#include "records/wert_zugriff.h"
#include "platform/debug.h"

namespace {

// Shared by all matches and overwritten by the next event, so a pointer from
// Spielszene_Ereignis_Puffer has to be used or copied before then.
char puffer[MELDUNG_LAENGE];

// The injuries the view names; a number beyond them names none.
constexpr int kVerletzungen = 42;
constexpr int32_t kStreifenHoehe = 14;
constexpr int32_t kAbdunkeln = 70;

// Takes the index within the match's player list, not the player's record number, and turns it
// into that number. An index out of range gives an empty string.
const char* spieler_name(const Spielfeld& s, int index) {
  if (index < 0 || index >= SPIELFELD_SPIELER) return "";
  const char* n = Spieler_String(SP_NAME, s.spieler[index].nummer, nullptr, WERT_LESEN);
  return n != nullptr ? n : "";
}

const char* verein_name(const Spielfeld& s, int seite) {
  if (seite < 0 || seite > 1) return "";
  const char* n = Team_String(TEAM_NAME_FELD, s.team[seite], nullptr, WERT_LESEN);
  return n != nullptr ? n : "";
}

// One row of the event table: the flags that must all be set, the log line.
struct Art {
  uint32_t maske;
  const char* log;
};

// What the two fields of the event mean depends on its kind: the second may be a player index, an
// injury number or a set of tactic bits, and for tactics the first is the side, 0 or 1.
void text_bauen(uint32_t maske, const Spielfeld& s, const Spielfeld_Ereignis& e) {
  const char* name = spieler_name(s, e.spieler);
  switch (maske) {
    case SPIELFELD_EREIGNIS_FOUL:
      // With a second player the first one is the fouler and the second his victim; without one,
      // the first is named as the victim.
      if (e.zweiter_spieler >= 0)
        std::snprintf(puffer, sizeof puffer, "%s wurde von %s gefoult.", spieler_name(s, e.zweiter_spieler), name);
      else
        std::snprintf(puffer, sizeof puffer, "%s wurde gefoult.", name);
      break;
    case SPIELFELD_EREIGNIS_VERLETZUNG: {
      // Here the second field is the injury number; 0 to 41 are looked up, anything else falls
      // back to the sentence without a name.
      const Spieler_Verletzung_Eintrag* v = e.zweiter_spieler >= 0 && e.zweiter_spieler < kVerletzungen
                                                ? Spieler_Verletzung(e.zweiter_spieler)
                                                : nullptr;
      if (v != nullptr && v->name != nullptr)
        std::snprintf(puffer, sizeof puffer, "%s ist verletzt: %s", name, v->name);
      else
        std::snprintf(puffer, sizeof puffer, "%s ist verletzt.", name);
      break;
    }
    case SPIELFELD_EREIGNIS_WECHSEL: std::snprintf(puffer, sizeof puffer, "%s wird eingewechselt.", name); break;
    case SPIELFELD_EREIGNIS_EIGENTOR: std::snprintf(puffer, sizeof puffer, "Eigentor von %s!", name); break;
    case SPIELFELD_EREIGNIS_TORSCHUETZE: std::snprintf(puffer, sizeof puffer, "Torschütze: %s"_w, name); break;
    case SPIELFELD_EREIGNIS_GELB: std::snprintf(puffer, sizeof puffer, "Gelbe Karte für %s."_w, name); break;
    case SPIELFELD_EREIGNIS_GELBROT: std::snprintf(puffer, sizeof puffer, "Gelbe-Rote Karte für %s."_w, name); break;
    case SPIELFELD_EREIGNIS_ROT: std::snprintf(puffer, sizeof puffer, "Rote Karte für %s."_w, name); break;
    case SPIELFELD_EREIGNIS_ABSEITS: std::snprintf(puffer, sizeof puffer, "Abseits! (%s)", name); break;
    case SPIELFELD_EREIGNIS_FOUL_OHNE_OPFER:
      std::snprintf(puffer, sizeof puffer, "%s, Schwalbe, kein Foul!", name);
      break;
    // Reached for the tactics row of the table, the one mask without a case of its own.
    default: Spielszene_Taktik_Text(verein_name(s, e.spieler), e.zweiter_spieler, puffer, sizeof puffer); break;
  }
}

}  // namespace

// Bits 0 and 1 stand for effort, bits 2 to 15 for the seven pairs, two bits each. The value 1025
// (bits 0 and 10) gives "... erhöht den Einsatz, spielt nun defensiver", as bit 10 is 2 * 4 + 2,
// the first half of pair 4. No bits leave the text empty.
void Spielszene_Taktik_Text(const char* verein, int32_t bits, char* ziel, int groesse) {
  static const char* const kPaare[7][2] = {
      {"spielt mit kürzeren Pässen"_w, "spielt mit längeren Pässen"_w},
      {"spielt mit flacheren Bällen"_w, "spielt mit höheren Bällen"_w},
      {"spielt mehr durch die Mitte", "spielt mehr über die Flügel"_w},
      {"spielt mit Abseitsfalle", "spielt ohne Abseitsfalle"},
      {"spielt nun defensiver", "spielt nun offensiver"},
      {"spielt ruhiger", "spielt auf Konter"},
      {"geht weniger in Zweikämpfe"_w, "geht härter in die Zweikämpfe"_w},
  };
  if (ziel == nullptr || groesse <= 0) return;
  const size_t n = static_cast<size_t>(groesse);
  ziel[0] = '\0';
  // Effort stands first; less effort replaces more.
  if (bits & 1) std::snprintf(ziel, n, "%s erhöht den Einsatz"_w, verein);
  if (bits & 2) std::snprintf(ziel, n, "%s verringert den Einsatz", verein);
  for (int k = 0; k < 7; ++k)
    for (int zweiter = 0; zweiter < 2; ++zweiter) {
      if (!(bits & (1 << (2 * k + 2 + zweiter)))) continue;
      const size_t l = std::strlen(ziel);
      // The buffer is full, so further phrases are dropped; this also keeps the remaining size n -
      // l above 1.
      if (l + 1 >= n) return;
      // The club's name is written once, with whichever phrase comes first; later ones are joined
      // by a comma.
      if (l == 0)
        std::snprintf(ziel, n, "%s %s", verein, kPaare[k][zweiter]);
      else
        std::snprintf(ziel + l, n - l, ", %s", kPaare[k][zweiter]);
    }
}

// Returns 1 when a new sentence stands in the buffer. On 0 the buffer still holds the previous
// one, so the result must be checked before the text is used.
int Spielszene_Ereignis_Bauen(Spielfeld* s) {
  if (s == nullptr) return 0;
  static const Art kArten[] = {
      {SPIELFELD_EREIGNIS_FOUL, "E: Foulspiel"},
      {SPIELFELD_EREIGNIS_VERLETZUNG, "E: Verletzter"},
      {SPIELFELD_EREIGNIS_WECHSEL, "E: Wechsel"},
      {SPIELFELD_EREIGNIS_EIGENTOR, "E: Eigentor"},
      {SPIELFELD_EREIGNIS_TORSCHUETZE, "E: Tor"},
      {SPIELFELD_EREIGNIS_GELB, "E: Gelbe Karte"},
      {SPIELFELD_EREIGNIS_GELBROT, "E: GelbRote Karte"},
      {SPIELFELD_EREIGNIS_ROT, "E: Rote Karte"},
      {SPIELFELD_EREIGNIS_ABSEITS, "E: Abseits"},
      {SPIELFELD_EREIGNIS_FOUL_OHNE_OPFER, "E: Schwalbe"},
      {EREIGNIS_TAKTIK, nullptr},
  };
  // The record is read from a copy; only the shown flag of the match itself
  // is cleared, so that a record yields one sentence and no more.
  const Spielfeld_Ereignis e = s->ereignis;
  // The order of the table is the precedence: a record with both the foul and the yellow card
  // flags is reported as a foul, and the card gets no sentence.
  for (const Art& a : kArten) {
    if (!s->ereignis.Neu || (e.wort & a.maske) != a.maske) continue;
    text_bauen(a.maske, *s, e);
    if (a.log != nullptr) Debug_Printf("%s", a.log);
    s->ereignis.Neu = 0;
    return 1;
  }
  return 0;
}

int Spielszene_Ereignis_Text(int slot) {
  if (slot < 0 || slot >= SPIELANSICHTEN) return 0;
  return Spielszene_Ereignis_Bauen(Spielansichten[slot].Spielfeld);
}

const char* Spielszene_Ereignis_Puffer() { return puffer; }

// Replaces the slot's message and restarts its time, even for the same text. Text too long for the
// slot is cut, and an empty one removes the message from the view.
void Spielszene_Meldung_Setzen(int slot, const char* text) {
  if (slot < 0 || slot >= SPIELANSICHTEN || text == nullptr) return;
  Spielansicht& a = Spielansichten[slot];
  if (a.Spielfeld == nullptr) return;
  std::snprintf(a.Meldung, sizeof a.Meldung, "%s", text);
  a.Meldung_Zeit = static_cast<uint32_t>(a.Spielfeld->startzeit);
}

void Spielszene_Meldung_Aktiv(const char* text) {
  const int aktiv = Spielszene_Aktive_Ansicht();
  if (aktiv >= 0) Spielszene_Meldung_Setzen(aktiv, text);
}

void Spielszene_Meldung_Alle(const Spielfeld* s, const char* text) {
  if (s == nullptr) return;
  // Several views may show the same match, so each slot with this match gets its own copy.
  for (int i = 0; i < SPIELANSICHTEN; ++i)
    if (Spielansichten[i].Spielfeld == s) Spielszene_Meldung_Setzen(i, text);
}

// Looks for a space from the middle towards the front: "abcd efgh ij" has its middle at 6 and is
// split at 4. Without a space there the split falls in the middle of the text. Index 0 is not
// tried, so a leading space cannot leave the first half empty.
int Spielszene_Meldung_Teilen(const char* text) {
  const int mitte = static_cast<int>(std::strlen(text)) / 2;
  for (int i = mitte; i >= 1; --i)
    if (text[i] == ' ') return i;
  return mitte;
}

std::vector<std::string> Spielszene_Meldung_Zeilen(const char* text, int32_t platz, int32_t (*messen)(const char*)) {
  std::vector<std::string> zeilen;
  if (text == nullptr || messen == nullptr) return zeilen;
  // The 20 pixels are the strip's margin, 10 on each side of the text; Spielszene_Meldung_Zeichnen
  // adds the same amount to the widths.
  const auto passt = [&](const std::string& t) { return messen(t.c_str()) + 20 <= platz; };
  const std::string ganz = text;
  if (passt(ganz)) {
    zeilen.push_back(ganz);
    return zeilen;
  }
  const std::size_t teil = static_cast<std::size_t>(Spielszene_Meldung_Teilen(text));
  // The space at the split belongs to neither half, otherwise the second line would be centred
  // with a gap in front.
  const std::string haelften[2] = {ganz.substr(0, teil), ganz.substr(teil + (ganz[teil] == ' ' ? 1 : 0))};
  for (const std::string& haelfte : haelften) {
    std::string rest = haelfte;
    while (!rest.empty() && !passt(rest)) {
      // The longest head that fits, ended at a space where there is one.
      std::size_t n = 1;
      while (n < rest.size() && passt(rest.substr(0, n + 1))) ++n;
      // The search includes position n, the character just after the head. If "ab cd" is the
      // longest head of "ab cd ef" that fits, n is 5, the space found is that at 5, and the whole
      // head is kept.
      const std::size_t leer = rest.rfind(' ', n);
      // A space at position 0 is refused, as it would produce an empty line.
      const std::size_t schnitt = leer != std::string::npos && leer > 0 ? leer : n;
      zeilen.push_back(rest.substr(0, schnitt));
      rest.erase(0, schnitt + (schnitt < rest.size() && rest[schnitt] == ' ' ? 1 : 0));
    }
    if (!rest.empty()) zeilen.push_back(rest);
  }
  return zeilen;
}

// Gives the distance of the lowest line's text from the view's bottom, 8 when nothing is in the
// way. The largest lift any line needs applies to all, so their spacing of 16 stays.
int32_t Spielszene_Meldung_Abstand(int32_t ansicht_breite, int32_t ansicht_hoehe, const std::vector<int32_t>& breiten,
                                   const Meldung_Deckel* deckel, int anzahl) {
  int32_t abstand = 8;
  if (deckel == nullptr) return abstand;
  const int zeilen = static_cast<int>(breiten.size());
  for (int i = 0; i < zeilen; ++i) {
    const int32_t breite = breiten[static_cast<std::size_t>(i)];
    const int32_t x = ansicht_breite / 2 - breite / 2;
    const int32_t hoeher = 16 * (zeilen - 1 - i);  // above the lowest line
    // The strip ends 4 pixels below its text position; this is its foot at the default distance of
    // 8.
    const int32_t fuss = ansicht_hoehe - 8 - hoeher + 4;
    for (int d = 0; d < anzahl; ++d) {
      const Meldung_Deckel& p = deckel[d];
      // Skips empty panels, those beside the strip (touching edges do not count) and those
      // starting below its foot. In a view 400 high, a panel at y 340 under a single line gives
      // 400 - 340 + 6 = 66, which puts the foot at 338.
      if (p.breite <= 0 || p.hoehe <= 0 || x >= p.x + p.breite || p.x >= x + breite || fuss <= p.y) continue;
      // The strip's foot two pixels above the panel's top; panels stand on
      // the view's bottom, so a line lifted clear of one stays clear.
      abstand = std::max(abstand, ansicht_hoehe - p.y + 6 - hoeher);
    }
  }
  return abstand;
}

namespace {

// The measuring callback is a plain function pointer and cannot carry the font, so it must be set
// here before mess_breite is called.
Font* mess_font = nullptr;
int32_t mess_breite(const char* text) { return Text_Breite_Bis_Tab(mess_font, text); }

void zeile(Bitmap* ziel, Font* font, const Spielansicht& a, const char* text, int32_t breite, int32_t unten) {
  if (std::strlen(text) >= MELDUNG_LAENGE) return;
  int32_t x = a.Breite / 2 - breite / 2;
  // Must agree with the foot computed in Spielszene_Meldung_Abstand: at height 400 and distance 8
  // the strip covers 382 to 396, with the text at 392.
  int32_t streifen_y = a.Hoehe - unten - 10;
  // The strip is darkened in place, so the pitch shows through it.
  Bitmap_Blit_Abdunkeln(ziel, x, streifen_y, breite, kStreifenHoehe, ziel, x, streifen_y, kAbdunkeln);
  Text_Ausgabe(ziel, font, "^c%05d%s", x + 10, a.Hoehe - unten, Grafik_Farbe(15, 15, 15), text);
}

}  // namespace

void Spielszene_Meldung_Zeichnen(int slot, Bitmap* ziel, const Meldung_Deckel* deckel, int anzahl) {
  if (slot < 0 || slot >= SPIELANSICHTEN || ziel == nullptr) return;
  Spielansicht& a = Spielansichten[slot];
  if (a.Spielfeld == nullptr || a.Meldung[0] == '\0') return;
  const uint32_t uhr = static_cast<uint32_t>(a.Spielfeld->startzeit);
  // Unsigned subtraction stays right when the clock wraps around; a clock set back behind the
  // stamp gives a huge difference instead of a negative one.
  if (uhr - a.Meldung_Zeit >= MELDUNG_DAUER) return;
  Font* font = Font_Get(9);
  if (font == nullptr) return;
  mess_font = font;
  // Leaves at least 15 pixels between a strip and each side of the view, unless a single character
  // is already too wide.
  const std::vector<std::string> zeilen = Spielszene_Meldung_Zeilen(a.Meldung, a.Breite - 30, &mess_breite);
  std::vector<int32_t> breiten;
  for (const std::string& z : zeilen) breiten.push_back(mess_breite(z.c_str()) + 20);
  const int32_t unten = Spielszene_Meldung_Abstand(a.Breite, a.Hoehe, breiten, deckel, anzahl);
  const int n = static_cast<int>(zeilen.size());
  for (int i = 0; i < n; ++i) {
    const auto k = static_cast<std::size_t>(i);
    // The last line sits lowest: three lines at distance 8 are drawn at 40, 24 and 8 from the
    // bottom.
    zeile(ziel, font, a, zeilen[k].c_str(), breiten[k], unten + 16 * (n - 1 - i));
  }
}
