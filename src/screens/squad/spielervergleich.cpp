/*
 * Ranks the players of the chosen competitions by one criterion, or lists their transfers, and
 * shows the result as a scrollable page with filters, sort menus and two range sliders. The
 * choices live in the icon buttons and words of the current team's manager; the module itself
 * keeps the rows last collected and the scroll place. A changed choice is stored first, then
 * turned into a filter, the filter into sorted rows, and the icons and knobs are redrawn from them
 * if the page is up. When the competitions change, the ranges must be limited before the list is
 * built, because the longest minute and the last match day depend on them. The icon tables and
 * knobs have to be set up before the page is opened.
 */
#include "screens/squad/spielervergleich.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "records/bank.h"
#include "host/cp1252.h"
#include "menu/menue.h"
#include "menu/menue_dienste.h"
#include "menu/menue_kontextmenue.h"
#include "menu/menue_navigation.h"
#include "menu/menue_requester.h"
#include "menu/menue_zeichnen.h"
#include "records/manager.h"
#include "records/spieler.h"
#include "league/spieler_statistik.h"
#include "records/team.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "platform/debug.h"
#include "platform/maus.h"
#include "platform/temp.h"
#include "screens/league/ligen_tabelle.h"
#include "screens/league/statistik_screen.h"
#include "records/kalender.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_abfragen.h"
#include "season/wettbewerb_regeln.h"
#include "screens/kit/bild_wappen.h"
#include "squad/liga_verein.h"
#include "screens/kit/icon_tabelle.h"
#include "screens/kit/seiten_zeichnen.h"
#include "screens/squad/spieler_einsetzen.h"
#include "screens/squad/spieler_hilfetext.h"
#include "screens/squad/spieler_kontext.h"
#include "screens/squad/spieler_suche_screen.h"
#include "screens/squad/training_screen.h"

namespace {

using seiten::zeile;

// The 16-bit word that stands for no club; verein_gueltig turns it away before the number is used
// as a club.
constexpr int KEIN_VEREIN = 0xFFFF;
constexpr int STANDARD_KRITERIUM = 14;  // "Tore insgesamt"
constexpr int LISTE_X = 6, LISTE_Y = 150, LISTE_B = 536, ZEILE_H = 14;
constexpr int REGLER_Y = 232, REGLER_H = 204, REGLER_B = 20;
// The top edge of a knob travels REGLER_H - KNAUF_H = 195 pixels, and both directions of the
// conversion between value and place work with that length.
constexpr int KNAUF_H = 9;
// The columns of a row (x in the list, which stands at LISTE_X): name, club,
// value, a transfer's previous club and its sentence on the second line; the
// header's tab stops count from KOPF_X.
constexpr int SPALTE_NAME = 20 - LISTE_X, SPALTE_VEREIN = 155 - LISTE_X, SPALTE_WERT = 295 - LISTE_X;
constexpr int VEREIN_FLECK = 8;  // the kit patch before a row's club
constexpr int SPALTE_VORHER = 283 - LISTE_X, SPALTE_SATZ = 57 - LISTE_X;
constexpr int KOPF_X = 48 - LISTE_X;

// clang-format off
const Vergleich_Kriterium kKriterien[] = {
    {5, "Erschöpfung"_w, 16, "^tz0265^ubErschöpfung^ue"_w, "^tr0030^fb0007%d^fe", nullptr},
    {6, "Alter", 15, "^tz0280^ubAlter^ue", "^tr0070^fb0007%d^fe Jahre", nullptr},
    {7, "Einsätze"_w, 13, "^tz0265^ubEinsätze^ue"_w, "^tr0030^fb0007%d^fe", nullptr},
    {8, "Spiel-Noten (alle Spiele)", 20, "^tz0265^ubSpielnoten^ue", "^tl0005^fb0007%2d,%#02d^fe / %2d^fe Spiel", "Spiel-Noten"},
    {9, "Elf des Tages (alle Spiele)", 21, "^tz0265^ubNominierungen in die Elf des Tages^ue", "^tr0030^fb0007%d^fe", "Elf des Tages"},
    {10, "Spiel-Verletzungen", 25, "^tz0280^ubSpiel-Verletzungen^ue", "^tr0030^fb0007%d^fe", "Verletzungen"},
    {11, "Auswechslungen", 27, "^tz0280^ubAuswechslungen^ue", "^tr0030^fb0007%d^fe", "Auswechselungen"},
    {12, "Transfers", 28, "^tz0270^ubVorheriger Verein^ue", "%s", nullptr},
    {13, "Tore pro Spiel", 12, "^tz0265^ubTore pro Spiel^ue", "^tr0037^fb0007%2d,%#02d^fe", nullptr},
    {14, "Tore insgesamt", 0, "^tz0265^ubErzielte Tore^ue", "^tr0030^fb0007%d^fe", nullptr},
    {15, "Vorlagen insgesamt", 1, "^tz0265^ubGegebene Vorlagen^ue", "^tr0030^fb0007%d^fe", nullptr},
    {16, "Scores ingesamt", 2, "^tz0265Scores^tz0305Tore^tz0335Vorl.^ue", "^tr0030^fb0007^tr0034%d^tr0070%d^tr0100%d^fe", nullptr},
    {17, "Erzielte Freistoßtore"_w, 3, "^tz0265^ubFreistoßtore^ue"_w, "^tr0030^fb0007%d^fe", nullptr},
    {18, "Erzielte Elfmetertore", 4, "^tz0265^ubElfmetertore^ue", "^tr0030^fb0007%d^fe", nullptr},
    {19, "Direkt verwandelte Ecken", 6, "^tz0265^ubDirekt verw. Ecken^ue", "^tr0030^fb0007%d^fe", "Verwandelte Eckbälle"_w},
    {20, "Erzielte Kopfballtore", 5, "^tz0265^ubKopfballtore^ue", "^tr0030^fb0007%d^fe", nullptr},
    {21, "Eigentore", 8, "^tz0265^ubEigentore^ue", "^tr0030^fb0007%d^fe", nullptr},
    {22, "Gehaltene Bälle"_w, 9, "^tz0265^ubGehaltene Bälle^ue"_w, "^tr0030^fb0007%d^fe", nullptr},
    {23, "Vorbei geschossen", 10, "^tz0265^ubVorbei geschossen^ue", "^tr0030^fb0007%d^fe", nullptr},
    {24, "Holztreffer", 11, "^tz0265^ubHolztreffer^ue", "^tr0030^fb0007%d^fe", nullptr},
    {25, "Chancenverwertung", 30, "^tz0288^ubChancenverwertung (Ch./To.)^ue", "^fb0007%2d,%#02d (%3d/%3d)^fe", nullptr},
    {26, "Gelbe Karten", 22, "^tz0265^ubGelbe Karten^ue", "^tr0030^fb0007%d^fe", nullptr},
    {27, "Gelb-Rote Karten", 23, "^tz0265^ubGelb/Rote Karten^ue", "^tr0030^fb0007%d^fe", nullptr},
    {28, "Rote Karten", 24, "^tz0265^ubRote Karten^ue", "^tr0030^fb0007%d^fe", nullptr},
    {29, "Alle Karten", 7, "^tz0249Gesamt ( RK / GRK / GK )^ue", "^tl0005^fb0007%d (%d/%d/%d)^fe", nullptr},
    {30, "Gehalt", 14, "^tz0290^ubGehalt / Jahr^ue", "^tr0095^fb0007%s^fe", nullptr},
    {31, "Vertragsdauer", 19, "^tz0300^ubVertragsdauer^ue", "^tr0095^fb0007%d^fe Monate", nullptr},
    {32, "Versicherungskosten", 18, "^tz0280^ubVersicherungskosten / Jahr^ue", "^tr0095^fb0007%s^fe", nullptr},
    {33, "Versicherungsprämie"_w, 29, "^tz0275^ubVersicherungsprämie / Tag^ue"_w, "^tr0095^fb0007%s^fe", nullptr},
    {34, "Versicherungsdauer", 17, "^tz0291^ubVersicherungsdauer^ue", "^tr0095^fb0007%d^fe Monate", nullptr},
    {35, "Gesamtstärke (K+I+T)"_w, 31, "^tz0291^ubGesamtstärke^ue"_w, "^tr0063^fb0007%d^fe", nullptr},
    {36, "Kondition (ges.)", 32, "^tz0291^ubKondition^ue", "^tr0063^fb0007%d^fe", nullptr},
    {37, "- Kraft", 35, "^tz0291^ubKraft^ue", "^tr0063^fb0007%d^fe", "Kraft"},
    {38, "- Ausdauer", 36, "^tz0291^ubAusdauer^ue", "^tr0063^fb0007%d^fe", "Ausdauer"},
    {39, "- Zweikampf", 37, "^tz0291^ubZweikampf^ue", "^tr0063^fb0007%d^fe", "Zweikampf"},
    {40, "Intelligenz (ges.)", 33, "^tz0291^ubIntelligenz^ue", "^tr0063^fb0007%d^fe", nullptr},
    {41, "- Übersicht"_w, 38, "^tz0291^ubÜbersicht^ue"_w, "^tr0063^fb0007%d^fe", "Übersicht"_w},
    {42, "- Takt.Verst.", 39, "^tz0291^ubTakt. Verst.^ue", "^tr0063^fb0007%d^fe", "Takt.Verst."},
    {43, "- Teamgeist", 40, "^tz0291^ubTeamgeist^ue", "^tr0063^fb0007%d^fe", "Teamgeist"},
    {44, "Technik (ges.)", 34, "^tz0291^ubTechnik^ue", "^tr0063^fb0007%d^fe", nullptr},
    {45, "- Spritzigkeit", 41, "^tz0291^ubSpritzigkeit^ue", "^tr0063^fb0007%d^fe", "Spritzigkeit"},
    {46, "- Dribbling", 42, "^tz0291^ubDribbling^ue", "^tr0063^fb0007%d^fe", "Dribbling"},
    {47, "- Torschuß"_w, 43, "^tz0291^ubTorschuss^ue", "^tr0063^fb0007%d^fe", "Torschuß"_w},
};
// clang-format on

// The group heads of the sort menu (codes 0..4) and the codes of their sub-menus.
struct Gruppe {
  const char* text;
  // Both ends belong to the group: 22 to 25 makes four items.
  int von, bis;
};
// The index is the entry's place in the sort menu. The ranges cover 13 to 47 without a gap, and
// each code in them must exist in kKriterien, because sort_untermenue uses the criterion it finds
// without testing for null.
const Gruppe kGruppen[5] = {
    {"Tore/Vorlagen", 13, 21}, {"Chancen", 22, 25}, {"Karten", 26, 29}, {"Finanzen", 30, 34}, {"Stärke"_w, 35, 47}};
// Items that end a group inside the sub-menus.
bool endet_gruppe(int code) { return code == 16 || code == 35 || code == 39 || code == 43; }

// --- Settings of the manager ----------------------------------------------------

int team() { return seiten::aktuelles_team(); }
// Without a current team each button reads as off, and knopf_setzen below stores nothing.
bool knopf(int icon) { return team() >= 0 && Manager_Icon_Button_Lesen(team(), icon) != 0; }
void knopf_setzen(int icon, bool an) {
  if (team() >= 0) Manager_Icon_Button_An_Aus(team(), icon, an ? 1 : 0);
}
// Declared ahead because wort and these two depend on each other: reading the last match day needs
// the chosen competitions, and those are read through wort again. It ends there, since the trophy
// words do not take the match-day branch.
int tag_bis_lesen(int gespeichert);
int tag_bis_speichern(int bis);
// The last match day of the range goes through its own reading and storing
// (below); every other setting is stored as it is.
int wort(int icon) {
  if (team() < 0) return 0;
  const int w = Manager_Icon_Word_Data_Lesen(team(), icon);
  return icon == VERGLEICH_ICON_TAG_BIS ? tag_bis_lesen(w) : w;
}
// The match-day translation depends on the trophies switched on at this moment, so a change of
// competition has to be stored before the range is. The word keeps 16 bits: -1 would come back as
// 65535.
void wort_setzen(int icon, int w) {
  if (icon == VERGLEICH_ICON_TAG_BIS) w = tag_bis_speichern(w);
  if (team() >= 0) Manager_Icon_Word_Data_Schreiben(team(), icon, static_cast<uint16_t>(w));
}

std::vector<int32_t> alle_wettbewerbe() { return Wettbewerb_Haupt_Ids(); }

// Looks at every named competition record whose main id is the given one, so a club that appears
// in just one stage or group of it counts too. Both values of the last argument of
// Team_In_Wettbewerb are tried.
bool spielt_in(int32_t wurzel, int t) {
  for (int i = 0; i < MAX_WETTBEWERBE; ++i) {
    const Wettbewerb_Daten* w = Wettbewerb_Record(i);
    if (w == nullptr || w->Name[0] == 0 || Wettbewerb_Get_Haupt_Id(w->Id) != wurzel) continue;
    if (Team_In_Wettbewerb(w->Id, t, false, 0) || Team_In_Wettbewerb(w->Id, t, false, 1)) return true;
  }
  return false;
}

// Main ids of the switched-on trophies in button order. A competition that stands on two buttons
// is taken once; this matters beyond the list itself, because the match-day range opens only when
// exactly one id comes back.
std::vector<int32_t> gewaehlte_wettbewerbe() {
  std::vector<int32_t> v;
  for (int k = 0; k < VERGLEICH_POKALE; ++k)
    if (knopf(VERGLEICH_ICON_POKAL + k)) {
      const int32_t id = Wettbewerb_Get_Haupt_Id(wort(VERGLEICH_ICON_POKAL + k));
      if (id >= 0 && std::find(v.begin(), v.end(), id) == v.end()) v.push_back(id);
    }
  return v;
}

// The match days the competition has played over its stages: those of the
// stages before the one it plays now and that stage's own.
int gespielte_tage(int32_t id) {
  const Wettbewerb_Daten* stufe = Wettbewerb_Zeiger(Wettbewerb_Runde_Von_Spieltag(id, -1, nullptr));
  // A stage with 6 match days before it that has played 2 of its own gives 8. The clamp keeps a
  // current day outside the stage's own days from counting, and without a stage the answer is 0.
  return stufe ? stufe->Spieltage_Davor + std::clamp<int32_t>(stufe->Aktueller_Spieltag, 0, stufe->SPIELTAGE) : 0;
}

// The match days of the only chosen competition: all of them over its stages
// and the last one that may be chosen, the last one played (the league
// table's range ends there too); 0 when the range cannot be set.
struct Tage {
  // With several competitions, or none, both stay 0; with exactly one both are at least 1, even
  // before its first match day.
  int gesamt = 0, grenze = 0;
  // Null means the range can be set. Otherwise it is the reason, shown as the help text of the
  // slider and its knobs.
  const char* sperre = nullptr;
};
Tage tage_von(const std::vector<int32_t>& w) {
  Tage t;
  if (w.size() != 1) {
    t.sperre = "Nur bei exakt EINER Liga einstellbar,^lbei mehreren Ligen werden ALLE Spieltage gezählt."_w;
    return t;
  }
  const Wettbewerb_Daten* d = Wettbewerb_Zeiger(w[0]);
  t.gesamt = d ? std::max<int32_t>(d->Spieltage_Gesamt, 1) : 1;
  const int gespielt = gespielte_tage(w[0]);
  // Of 34 match days with 12 played the limit is 12; with none played it is 1, and the next line
  // locks the range.
  t.grenze = std::clamp(gespielt, 1, t.gesamt);
  if (gespielt <= 0) t.sperre = "Nur nach dem ersten Spieltag einstellbar.";
  return t;
}

// A range that ends at the last match day played grows with the season: it
// is stored as 0, and read as the last one played then. A day stored past
// that (from before this rule or another competition) reads as it too.
int tag_bis(int gespeichert, const Tage& t) {
  // With a limit of 12 the stored words 0, 12 and 20 all read as 12, while 5 stays 5.
  return gespeichert < 1 || gespeichert >= t.grenze ? t.grenze : gespeichert;
}
int tag_bis_lesen(int gespeichert) { return tag_bis(gespeichert, tage_von(gewaehlte_wettbewerbe())); }
// With 12 days played, choosing 12 stores 0, which reads as 13 once the next day is played. While
// several competitions are chosen the limit is 0, so a write would replace a chosen day by 0;
// callers therefore leave the days alone while they are locked.
int tag_bis_speichern(int bis) { return bis >= tage_von(gewaehlte_wettbewerbe()).grenze ? 0 : bis; }

// The club of the club button: an ordinary club. A word never set reads 0,
// which is no club a manager chose (the first team is a nation's).
bool verein_gueltig(int verein) {
  return verein != KEIN_VEREIN && seiten::team_gueltig(verein) && Team_Ist_Normal(verein, 0);
}

// Stored minutes and match days brought inside their ranges.
void regler_begrenzen() {
  const std::vector<int32_t> w = gewaehlte_wettbewerbe();
  const int max_minute = Spieler_Spielervergleich_Max_Spielminute(w);
  int von = wort(VERGLEICH_ICON_MINUTE_VON), bis = wort(VERGLEICH_ICON_MINUTE_BIS);
  // An upper minute outside the range means the whole match: 110 kept from a competition of 120
  // minutes becomes 90 in one of 90. The upper end is settled first because the lower one is
  // clamped against it, and an unset lower minute of 0 becomes 1.
  if (bis < 1 || bis > max_minute) bis = max_minute;
  von = std::clamp(von, 1, bis);
  wort_setzen(VERGLEICH_ICON_MINUTE_VON, von);
  wort_setzen(VERGLEICH_ICON_MINUTE_BIS, bis);
  const Tage t = tage_von(w);
  // While the days are locked their stored words stay untouched, so the old range is there again
  // when a single competition is chosen later.
  if (t.sperre) return;
  int tv = wort(VERGLEICH_ICON_TAG_VON), tb = wort(VERGLEICH_ICON_TAG_BIS);
  if (tb < 1 || tb > t.grenze) tb = t.grenze;
  tv = std::clamp(tv, 1, tb);
  wort_setzen(VERGLEICH_ICON_TAG_VON, tv);
  wort_setzen(VERGLEICH_ICON_TAG_BIS, tb);
}

// The list as it was last collected. Drawing, scrolling and the mouse work from this copy and do
// not collect again.
struct Zustand {
  std::vector<Vergleich_Zeile> zeilen;
  // The number of further figures the statistics reported; it decides how many arguments the value
  // format gets.
  int wert_anzahl = 1;
  // The kind of statistics the rows were collected for. Transfers take two text lines a row, so
  // everything that converts between rows and pixels has to ask for it.
  int art = 0;
  // Index of the first row shown, counted from 0.
  int erste = 0;
};
Zustand z;

// --- Drawing -------------------------------------------------------------------------

Farbe_16 dunkel() { return seiten::farbe(12, 20, 54); }

void panel_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b) Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, dunkel());
}

const char* knopf_text(int n) {
  switch (n) {
    case VERGLEICH_ICON_ALLE: return "Alle";
    case VERGLEICH_ICON_TORHUETER: return "Torhüter"_w;
    case VERGLEICH_ICON_TORHUETER + 1: return "Abwehr";
    case VERGLEICH_ICON_TORHUETER + 2: return "Mittelfeld";
    case VERGLEICH_ICON_TORHUETER + 3: return "Sturm";
    case VERGLEICH_ICON_EINGESETZT: return "Nur eingesetzte";
    case VERGLEICH_ICON_MANAGER: return "Nur Manager-Vereine";
    default: return "";
  }
}

void knopf_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  seiten::knopf(b, "", knopf(icon->nummer));
  seiten::mittig(b, b->hoehe / 2 + 4, knopf(icon->nummer) ? seiten::gold() : seiten::blass(), knopf_text(icon->nummer));
}

// A trophy: the cup in gold while the competition is included, under it the
// first letters of its name.
void pokal_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  const bool an = knopf(icon->nummer);
  seiten::knopf(b, "", an);
  const Farbe_16 c = an ? seiten::gold() : seiten::grau();
  const int m = b->breite / 2;
  // The bowl, two handles, the stem and the foot, laid out around the middle m.
  Bitmap_Rechteck_Fuellen(b, m - 6, 5, 12, 7, c);
  Bitmap_Rechteck_Fuellen(b, m - 8, 5, 2, 4, c);
  Bitmap_Rechteck_Fuellen(b, m + 6, 5, 2, 4, c);
  Bitmap_Rechteck_Fuellen(b, m - 1, 12, 3, 3, c);
  Bitmap_Rechteck_Fuellen(b, m - 4, 15, 9, 2, c);
  // The initials of the competition's words ("EL" for a first league).
  const char* name = Wettbewerb_Get_Name(wort(icon->nummer), false);
  std::string kurz;
  // A letter counts when it begins the name or follows a space, and at most three are taken:
  // "Erste Liga" gives "EL". The test for the first letter comes before c[-1], which would
  // otherwise read in front of the name.
  for (const char* c = name; c && *c && kurz.size() < 3; ++c)
    if (*c != ' ' && (c == name || c[-1] == ' ')) kurz += *c;
  if (Font* f = Font_Get(2))
    Text_Ausgabe(b, f, "^c%05d^tz%04d%s", 0, b->hoehe - 4, seiten::farbwert(an ? seiten::blass() : seiten::grau()), m,
                 kurz.c_str());
}

const char* pokal_hilfe(Menue_Icon* icon) {
  if (icon == nullptr) return nullptr;
  return Wettbewerb_Get_Name(wort(icon->nummer), false);
}

std::string sort_beschriftung(int code) {
  const Vergleich_Kriterium* k = Spieler_Spielervergleich_Kriterium(code);
  if (k == nullptr) return "";
  // Most criteria show their menu text here; those with a caption of their own differ from it,
  // such as "- Kraft" in the menu and "Kraft" on the button.
  return k->beschriftung ? k->beschriftung : k->text;
}

void sortieren_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  seiten::knopf(b, "", true);
  seiten::links(b, 6, 12, seiten::blass(), "Sortieren nach:");
  const std::string t = sort_beschriftung(wort(VERGLEICH_ICON_KRITERIUM));
  Font* f = seiten::passend(t, b->breite - 8);
  // Centred on x = 75, the middle of the 150-pixel button: a text 100 wide starts at 25. The lower
  // bound of 2 keeps a wide one inside the left edge.
  if (f)
    Text_Ausgabe(b, f, "^c%05d^tl%04d%s", 0, 26, seiten::farbwert(seiten::gold()),
                 std::max(2, 75 - Text_Breite(f, t.c_str()) / 2), t.c_str());
}

// The club button: the chosen club's crest and name (the manager's own club
// while none is chosen).
void verein_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  // Drawing may store a setting here: a word that names no valid club is replaced by the manager's
  // own club, so that the crest and the name below have a club to show.
  if (!verein_gueltig(wort(VERGLEICH_ICON_VEREIN))) wort_setzen(VERGLEICH_ICON_VEREIN, team());
  const bool an = knopf(VERGLEICH_ICON_VEREIN);
  seiten::knopf(b, "", an);
  seiten::links(b, 6, 13, an ? seiten::gold() : seiten::blass(), "Nur Spieler aus:");
  const int verein = wort(VERGLEICH_ICON_VEREIN);
  Bild_Wappen_Zeichnen(verein, b, 48, 20, 1, 40, 40);
  seiten::mittig(b, b->hoehe - 6, an ? seiten::gold() : seiten::blass(), seiten::team_name(verein));
}

void kopf_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, seiten::panel());
  // The header goes by the stored criterion and the rows by z.art. The two agree because
  // kriterium_gewaehlt stores the code and builds the list in one step.
  if (Font* f = Font_Get(2))
    Text_Ausgabe(b, f, "^c%05d%s", KOPF_X, 12, seiten::farbwert(seiten::gold()),
                 Spieler_Spielervergleich_Kopf(wort(VERGLEICH_ICON_KRITERIUM)).c_str());
}

void liste_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  seiten::monitor_grund(b);
  Font* f = Font_Get(2);
  if (f == nullptr) return;
  const int n = static_cast<int>(z.zeilen.size());
  if (n == 0) Text_Ausgabe(b, f, "^c%05d^tl0049Kein Eintrag vorhanden.", 0, 14, seiten::farbwert(seiten::blass()));
  const bool transfers = z.art == SPST_TRANSFERS;
  // A transfer has a second line with its sentence, so only half as many rows fit.
  const int pro = transfers ? 2 : 1;
  const int sichtbar = VERGLEICH_SICHTBAR / pro;
  for (int r = 0; r < sichtbar && z.erste + r < n; ++r) {
    const int i = z.erste + r;
    const Vergleich_Zeile& zl = z.zeilen[static_cast<std::size_t>(i)];
    // The third transfer shown (r = 2) begins at 4 + 2 * 14 * 2 = 60.
    const int y = 4 + r * ZEILE_H * pro;
    // The stripes follow the place in the whole list, not the one on screen, so a row keeps its
    // shade when the list is scrolled.
    if (i % 2) Bitmap_Rechteck_Fuellen(b, 2, y - 1, b->breite - 4, ZEILE_H * pro, seiten::farbe(24, 36, 90));
    const Farbe_16 c = zl.team == team() ? seiten::gold() : seiten::blass();
    const int fw = seiten::farbwert(c);
    const char* name = zl.spieler >= 0 ? Spieler_Vollname(zl.spieler) : nullptr;
    // Each column draws from its own origin: the value formats' tab stops
    // count from there. A long name is cut where the club's column begins.
    std::string kurz = name ? name : "";
    // Takes characters off the end until the number and the name fit into 155 - 20 - 6 = 129
    // pixels. The width is measured without the colour codes that the drawing below adds.
    while (!kurz.empty() &&
           Text_Breite(f, zeile("%2d. %s", i + 1, kurz.c_str()).c_str()) > SPALTE_VEREIN - SPALTE_NAME - 6)
      kurz.pop_back();
    Text_Ausgabe(b, f, "^c%05d^fb0007%2d^fe. %s", SPALTE_NAME, y + 10, fw, i + 1, kurz.c_str());
    // The club in its kit colours: a shirt patch of its first kit (the main
    // colour with a band of the second) before its name.
    if (const uint8_t* k = seiten::team_gueltig(zl.team) ? Team_Farben(zl.team) : nullptr) {
      // Bytes 0 to 2 are the main colour and 9 to 11 the band's, so the array from Team_Farben
      // must hold at least 12 bytes.
      Bitmap_Rechteck_Fuellen(b, SPALTE_VEREIN, y + 2, VEREIN_FLECK, ZEILE_H - 4, seiten::farbe(k[0], k[1], k[2]));
      Bitmap_Rechteck_Fuellen(b, SPALTE_VEREIN + VEREIN_FLECK / 2 - 1, y + 2, 3, ZEILE_H - 4,
                              seiten::farbe(k[9], k[10], k[11]));
    }
    Text_Ausgabe(b, f, "^c%05d%s", SPALTE_VEREIN + VEREIN_FLECK + 3, y + 10, seiten::farbwert(seiten::grau()),
                 seiten::team_name(zl.team));
    const std::string wert = Spieler_Spielervergleich_Wert_Text(z.art, zl, z.wert_anzahl);
    Text_Ausgabe(b, f, "^c%05d%s", transfers ? SPALTE_VORHER : SPALTE_WERT, y + 10, fw, wert.c_str());
    // The row keeps only its index in the transfer list, and the list is read anew at each
    // drawing. After a transfer is added the rows must be collected again, or the index would
    // point at another entry.
    if (transfers && zl.transfer >= 0) {
      const auto* t = static_cast<const Teamspieler_Transfer*>(Teamspieler_Zeiger(TEAMSP_TRANSFERLISTE, WERT_LESEN));
      if (t) {
        const Teamspieler_Transfer& tr = t[zl.transfer];
        const char* nachname = Spieler_Name(zl.spieler);
        // The list holds the fee in thousands: 1500 is printed as 1500000, and 0 is worded as a
        // free transfer.
        const std::string fuer = tr.betrag == 0
                                     ? std::string("ablösefrei"_w)
                                     : zeile("für %s"_w,
                                             Geld_String(static_cast<Betrag>(tr.betrag) * 1000.0f, tr.nach, -1, 0));
        const std::string satz = zeile("Am %s wechselte %s %s nach %s.", Kalender_Datum_Text_Monatsname(tr.tag, false),
                                       nachname ? nachname : "", fuer.c_str(), seiten::team_name(tr.nach));
        Text_Ausgabe(b, f, "^c%05d%s", SPALTE_SATZ, y + 10 + ZEILE_H, seiten::farbwert(seiten::grau()), satz.c_str());
      }
    }
  }
  // The ranges below the rows.
  const std::vector<int32_t> w = gewaehlte_wettbewerbe();
  const Tage t = tage_von(w);
  std::string unten = zeile("Spielminuten %d bis %d", wort(VERGLEICH_ICON_MINUTE_VON), wort(VERGLEICH_ICON_MINUTE_BIS));
  unten += t.sperre ? std::string(", alle Spieltage")
                    : zeile(", Spieltage %d bis %d", wort(VERGLEICH_ICON_TAG_VON), wort(VERGLEICH_ICON_TAG_BIS));
  // The last place is cut at the end of the list: with 25 rows, 10 of them visible and the first
  // at index 20, the text says 21 to 25.
  if (n > 0) unten += zeile("   -   Plätze %d bis %d von %d"_w, z.erste + 1, std::min(n, z.erste + sichtbar), n);
  Text_Ausgabe(b, f, "^c%05d^tl0004%s", 0, b->hoehe - 5, seiten::farbwert(seiten::grau()), unten.c_str());
}

// The row under the mouse, -1 none.
int zeile_unter_maus(const Menue_Icon* icon) {
  if (icon == nullptr) return -1;
  const int pro = z.art == SPST_TRANSFERS ? 2 : 1;
  // The stripes begin 3 pixels below the icon's top edge, one above the row's own y of 4, so the
  // same 3 are taken off here.
  const int y = Maus_Y() - icon->y - 3;
  if (y < 0) return -1;
  const int r = y / (ZEILE_H * pro);
  const int i = z.erste + r;
  // The first test keeps the line with the ranges at the bottom from counting as a row, the second
  // the empty space under a short list.
  if (r >= VERGLEICH_SICHTBAR / pro || i >= static_cast<int>(z.zeilen.size())) return -1;
  return i;
}

// The player's help text over his name, the club's over the club, the
// figures' over the value.
const char* liste_hilfe(Menue_Icon* icon) {
  const int i = zeile_unter_maus(icon);
  if (i < 0) return nullptr;
  const Vergleich_Zeile& zl = z.zeilen[static_cast<std::size_t>(i)];
  const int x = Maus_X() - icon->x;
  const char* name = Spieler_Vollname(zl.spieler);
  if (x >= 290) return Temp_Sprintf("Statistik-Werte von %s", name ? name : "");
  if (x >= 150) {
    // The club's help text is asked for through an icon. A copy of the list's icon carries the
    // row's club in frei_3, so the real icon keeps its own value; it is static so that it outlives
    // this call.
    static Menue_Icon verein;
    verein = *icon;
    verein.frei_3 = static_cast<uint16_t>(zl.team);
    return Team_Hilfetext_Team_Vund(&verein);
  }
  return Spieler_Hilfetext(zl.spieler, zl.team);
}

// A value v of 1..max stands at max + 1 - v: the largest at the top.
int knauf_versatz(int wert, int max) {
  // With a maximum of 90, the value 90 stands at 0, 1 at 195, and 45 at 45 * 195 / 89 = 98. The
  // divisor is at least 1 because a maximum of 1 leaves no steps to divide by.
  return (max - std::clamp(wert, 1, std::max(max, 1))) * (REGLER_H - KNAUF_H) / std::max(1, max - 1);
}

void regler_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  const bool minuten = icon->nummer == VERGLEICH_ICON_MINUTEN;
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, dunkel());
  Bitmap_Rechteck_Fuellen(b, b->breite / 2 - 1, 2, 3, b->hoehe - 4, seiten::farbe(90, 110, 170));
  const std::vector<int32_t> w = gewaehlte_wettbewerbe();
  const Tage t = tage_von(w);
  const bool gesperrt = !minuten && t.sperre != nullptr;
  const int max = minuten ? Spieler_Spielervergleich_Max_Spielminute(w) : t.gesamt;
  // While the match days are locked both ends get the same value, so the lit stretch between them
  // has no height.
  const int werte[2] = {gesperrt ? max : wort(minuten ? VERGLEICH_ICON_MINUTE_VON : VERGLEICH_ICON_TAG_VON),
                        gesperrt ? max : wort(minuten ? VERGLEICH_ICON_MINUTE_BIS : VERGLEICH_ICON_TAG_BIS)};
  // The chosen range between the knobs is lit; the knobs are icons of their own.
  const int y_von = knauf_versatz(werte[0], max), y_bis = knauf_versatz(werte[1], max);
  // Runs from the middle of the upper knob to the middle of the lower one. Minutes 1 to 45 of 90
  // give the offsets 195 and 98, so 97 pixels are lit from y = 102 on.
  Bitmap_Rechteck_Fuellen(b, b->breite / 2 - 1, y_bis + KNAUF_H / 2, 3, std::max(0, y_von - y_bis),
                          gesperrt ? seiten::grau() : seiten::gold());
}

// --- The knobs -----------------------------------------------------------------------
//
// Each slider has two knobs that are dragged along it: the lower one is the
// first minute (match day), the upper one the last. While a knob moves both
// values are stored and shown; the list is built anew when it is let go.

constexpr int KNAEUFE[4] = {VERGLEICH_ICON_MINUTE_VON, VERGLEICH_ICON_MINUTE_BIS, VERGLEICH_ICON_TAG_VON,
                            VERGLEICH_ICON_TAG_BIS};
// Each knob on the screen points into this array through its daten field, so the entries must live
// as long as the knobs do.
Menue_Scrollbar_Daten knauf_daten[4];
// The knobs' icons with their current y and status; knaeufe_stellen compares these with the stored
// values to see which knob has to be set again.
Menue_Icon knauf_icons[4];

// The index carries meaning throughout: 0 and 1 belong to the minutes, 2 and 3 to the match days,
// and an even index is the first value of its pair. The order of KNAEUFE must not change without
// the code that relies on this.
int knauf_index(int nummer) {
  for (int k = 0; k < 4; ++k)
    if (KNAEUFE[k] == nummer) return k;
  return -1;
}

// The range of a slider: its largest value, the largest that may be chosen,
// and whether it is locked (the match days of several competitions).
struct Spanne {
  // max is the scale of the slider, grenze the largest value a knob may take. They differ for the
  // match days: with 12 of 34 played the scale still shows 34, but the upper knob stops at 12.
  int max = 1, grenze = 1;
  const char* sperre = nullptr;
};
Spanne spanne_von(bool minuten) {
  const std::vector<int32_t> w = gewaehlte_wettbewerbe();
  Spanne s;
  if (minuten) {
    s.max = s.grenze = std::max(1, Spieler_Spielervergleich_Max_Spielminute(w));
    return s;
  }
  const Tage t = tage_von(w);
  // Several competitions give 0 for both numbers. Raising them to 1 keeps the clamps here and in
  // knauf_wert valid, whose lower bound is 1.
  s.max = std::max(1, t.gesamt);
  s.grenze = std::clamp(t.grenze, 1, s.max);
  s.sperre = t.sperre;
  return s;
}

void knauf_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  const int k = knauf_index(icon->nummer);
  const bool gesperrt = icon->status & STATUS_GESPERRT;
  // The first value's knob is pale and the last value's gold, which tells them apart when they
  // stand close together.
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe,
                          gesperrt ? seiten::grau() : (k % 2 == 0 ? seiten::blass() : seiten::gold()));
  Bitmap_Rechteck_Fuellen(b, 3, b->hoehe / 2, b->breite - 6, 1, seiten::farbe(60, 60, 80));
}

const char* knauf_hilfe(Menue_Icon* icon) {
  if (icon == nullptr) return nullptr;
  const int k = knauf_index(icon->nummer);
  // For the match days the reason for a lock goes before the usual help.
  if (k >= 2) {
    const Spanne s = spanne_von(false);
    if (s.sperre) return s.sperre;
    if (k == 3) return "Zieh mich auch!";
  }
  return k < 2 ? "Nur Ereignisse dieser Spielminuten zählen"_w : "Nur Ereignisse dieser Spieltage zählen"_w;
}

int knauf_y(int wert, int max) { return REGLER_Y + knauf_versatz(wert, max); }
// The reverse of knauf_y, rounded to the nearest step: of 90, the offset 98 gives (98 * 89 + 97) /
// 195 = 45 steps and so the value 45. On a long scale it is not exact: of 120, the value 117
// stands at offset 4, which reads back as 118. A value must therefore not be taken from a knob
// that has not moved.
int knauf_wert(int y, int max) {
  const int spanne = REGLER_H - KNAUF_H;
  return std::clamp(max - ((y - REGLER_Y) * std::max(0, max - 1) + spanne / 2) / spanne, 1, max);
}

// A knob moved: both values of its slider are read from the knobs' places,
// the dragged one kept on its side of the other and below the last match day
// that may be chosen; on letting go the list is built anew.
bool knauf_haelt = false;
// Called through the scroll data of the knob while it is dragged and when it is let go, which
// SCROLL_MODUS_DROP tells apart.
void knauf_gezogen(Menue_Icon* k, int32_t, uint32_t modus) {
  const int i = k ? knauf_index(k->nummer) : -1;
  // A call that comes in while another is still at work, for instance because the knob is being
  // put in its place, ends here and changes nothing.
  if (i < 0 || knauf_haelt || !seiten::team_gueltig(team())) return;
  const bool minuten = i < 2;
  const Spanne s = spanne_von(minuten);
  if (s.sperre) return;
  // Index of the slider's first value in KNAEUFE; its last value follows directly.
  const int paar = minuten ? 0 : 2;
  int von = wort(KNAEUFE[paar]), bis = wort(KNAEUFE[paar + 1]);
  // A knob drawn again where its value stands has not moved: the stored
  // value stays as it is (the place is coarser than the value).
  const bool bewegt = knauf_y(i % 2 == 0 ? von : bis, s.max) != k->y;
  // Letting go goes on even without a move, because the earlier steps of the drag only stored
  // their values and the list still has to be built.
  if (!bewegt && !(modus & SCROLL_MODUS_DROP)) return;
  knauf_haelt = true;
  int w = knauf_wert(k->y, s.max);
  // The dragged value stops at the other one: pulling the first minute to 60 while the last is 45
  // stores 45.
  if (i % 2 == 0)
    w = std::min(w, bis);
  else
    w = std::clamp(w, von, s.grenze);
  if (bewegt) {
    (i % 2 == 0 ? von : bis) = w;
    wort_setzen(KNAEUFE[paar], von);
    wort_setzen(KNAEUFE[paar + 1], bis);
    // The knob is moved to the place of the value it was granted, so it visibly stops at its limit
    // and snaps to whole steps.
    if (knauf_y(w, s.max) != k->y) Menue_Scrollbutton_Setzen(k, knauf_y(w, s.max));
  }
  seiten::auffrischen(minuten ? VERGLEICH_ICON_MINUTEN : VERGLEICH_ICON_SPIELTAGE);
  seiten::auffrischen(KNAEUFE[paar]);
  seiten::auffrischen(KNAEUFE[paar + 1]);
  seiten::zeigen();
  // During the drag only the slider and its knobs are redrawn. Collecting asks the statistics for
  // each player of the chosen competitions, so it waits until the end and then starts again at the
  // top of the list.
  if (modus & SCROLL_MODUS_DROP) {
    z.erste = 0;
    Spieler_Spielervergleich_Scrollscreen_Bauen();
  }
  // Has to be reached on every way out once the flag is set, or the knobs would no longer react; a
  // new early return in between must clear it too.
  knauf_haelt = false;
}

// The four knobs at the places of the stored values; a knob that stands
// there already stays (the one just let go). Locked knobs sit at the top.
void knaeufe_stellen() {
  // Without this test a rebuild while the page is closed would put knobs onto whatever screen is
  // up.
  if (!Spieler_Spielervergleich_Offen()) return;
  for (int k = 0; k < 4; ++k) {
    const bool minuten = k < 2;
    const Spanne s = spanne_von(minuten);
    Menue_Icon& i = knauf_icons[k];
    const int y = s.sperre ? REGLER_Y : knauf_y(wort(KNAEUFE[k]), s.max);
    const uint16_t status = s.sperre ? STATUS_GESPERRT : 0;
    const bool da = Menue_Screen_Icon_Ist_Vorhanden(KNAEUFE[k]) != 0;
    // Compares the lock as well as the place: a knob already at the top still has to be set anew
    // when it becomes locked or free.
    if (da && i.y == y && (i.status & STATUS_GESPERRT) == status) {
      seiten::auffrischen(KNAEUFE[k]);
      continue;
    }
    // A knob that changes is taken off the screen and added again below with its new place and
    // status.
    if (da) Menue_Screen_Icon_Loeschen(KNAEUFE[k], &i, 0);
    Menue_Scrollbar_Daten& sc = knauf_daten[k];
    sc = Menue_Scrollbar_Daten{};
    sc.prozedur = &knauf_gezogen;
    // The track for the knob's top edge, 232 to 232 + 204 - 9 = 427, the same stretch that knauf_y
    // and knauf_wert calculate with.
    sc.y_von = REGLER_Y;
    sc.y_bis = REGLER_Y + REGLER_H - KNAUF_H;
    sc.x_balken = i.x;
    i.daten = &sc;
    i.y = static_cast<int16_t>(y);
    // Only the lock bit is exchanged; the other status bits of the icon stay.
    i.status = static_cast<uint16_t>((i.status & ~STATUS_GESPERRT) | status);
    // The button entry of a knob holds its y on the screen, not an on or off state as for the
    // filters. It is written before the icon is added.
    if (team() >= 0) Manager_Icon_Button_An_Aus(team(), KNAEUFE[k], static_cast<uint32_t>(y));
    Menue_Screen_Icon_Hinzufuegen(&i);
    seiten::auffrischen(KNAEUFE[k]);
  }
}

void knaeufe_anlegen() {
  for (int k = 0; k < 4; ++k) {
    // The two knobs of a pair share the column of their slider. They are on level 3, above the
    // sliders on level 2; the y given here is provisional, as knaeufe_stellen sets the real one.
    const int x = k < 2 ? 546 : 570;
    Menue_Icon i = seiten::eintrag(KNAEUFE[k], x, REGLER_Y, REGLER_B, KNAUF_H, &knauf_refresh);
    i.ebene = 3;
    i.flags |= ICON_SCROLLBUTTON | ICON_ZIEHBAR;
    i.hilfe = &knauf_hilfe;
    knauf_icons[k] = i;
  }
}

const char* regler_hilfe(Menue_Icon* icon) {
  if (icon == nullptr) return nullptr;
  if (icon->nummer == VERGLEICH_ICON_MINUTEN) return "Nur Ereignisse dieser Spielminuten zählen"_w;
  const Tage t = tage_von(gewaehlte_wettbewerbe());
  return t.sperre ? t.sperre : "Nur Ereignisse dieser Spieltage zählen"_w;
}

// --- Rebuilding --------------------------------------------------------------------

void alles_auffrischen() {
  // Lists the icons whose look depends on the settings or the rows. The knobs are missing because
  // knaeufe_stellen refreshes them itself; the arrows and the panel look the same whatever is
  // chosen.
  for (int n : {VERGLEICH_ICON_ALLE, VERGLEICH_ICON_TORHUETER, VERGLEICH_ICON_TORHUETER + 1,
                VERGLEICH_ICON_TORHUETER + 2, VERGLEICH_ICON_TORHUETER + 3, VERGLEICH_ICON_EINGESETZT,
                VERGLEICH_ICON_VEREIN, VERGLEICH_ICON_MANAGER, VERGLEICH_ICON_SORTIEREN, VERGLEICH_ICON_KOPF,
                VERGLEICH_ICON_LISTE, VERGLEICH_ICON_MINUTEN, VERGLEICH_ICON_SPIELTAGE})
    seiten::auffrischen(n);
  for (int k = 0; k < VERGLEICH_POKALE; ++k) seiten::auffrischen(VERGLEICH_ICON_POKAL + k);
}

// For changes that can move the limits of the ranges. The limits come first because the filter is
// made from the stored words.
void neu_bauen() {
  regler_begrenzen();
  Spieler_Spielervergleich_Scrollscreen_Bauen();
}

// --- Clicks ------------------------------------------------------------------------

void filter_klick(Menue_Icon* icon, uint32_t) {
  if (icon == nullptr || !seiten::team_gueltig(team())) return;
  const int n = icon->nummer;
  knopf_setzen(n, !knopf(n));
  // "Alle" and the four position buttons exclude each other, so switching it on clears the four.
  if (n == VERGLEICH_ICON_ALLE && knopf(n))
    for (int i = 0; i < 4; ++i) knopf_setzen(VERGLEICH_ICON_TORHUETER + i, false);
  bool eine = false;
  for (int i = 0; i < 4; ++i) eine = eine || knopf(VERGLEICH_ICON_TORHUETER + i);
  // "Alle" is on exactly when no position is. Starting from it, a click on the goalkeepers
  // switches it off, a second click leaves no position and brings it back, and a click on "Alle"
  // itself cannot leave everything off.
  knopf_setzen(VERGLEICH_ICON_ALLE, !eine);
  // One club and all managers' clubs are rival restrictions: switching one on switches the other
  // off, but both may be off.
  if (n == VERGLEICH_ICON_VEREIN && knopf(n)) knopf_setzen(VERGLEICH_ICON_MANAGER, false);
  if (n == VERGLEICH_ICON_MANAGER && knopf(n)) knopf_setzen(VERGLEICH_ICON_VEREIN, false);
  z.erste = 0;
  Spieler_Spielervergleich_Scrollscreen_Bauen();
}

void pokal_klick(Menue_Icon* icon, uint32_t) {
  if (icon == nullptr || !seiten::team_gueltig(team())) return;
  knopf_setzen(icon->nummer, !knopf(icon->nummer));
  // At least one competition stays chosen.
  if (gewaehlte_wettbewerbe().empty()) knopf_setzen(icon->nummer, true);
  z.erste = 0;
  // Another set of competitions can change the longest minute and lock or open the match days, so
  // the ranges are limited again before the list is built.
  neu_bauen();
}

// A click on a slider moves the nearer of its two knobs there; the knobs do
// not cross.
void regler_klick(Menue_Icon* icon, uint32_t) {
  if (icon == nullptr || !seiten::team_gueltig(team())) return;
  const bool minuten = icon->nummer == VERGLEICH_ICON_MINUTEN;
  const std::vector<int32_t> w = gewaehlte_wettbewerbe();
  const Tage t = tage_von(w);
  if (!minuten && t.sperre) return;
  const int max = minuten ? Spieler_Spielervergleich_Max_Spielminute(w) : t.gesamt;
  // The scale covers the whole season, but a click above the last day played is brought down to
  // that day.
  const int grenze = minuten ? max : t.grenze;
  // Half a knob is taken off so that the middle of the knob, not its top edge, comes to the point
  // clicked.
  const int y = std::clamp(Maus_Y() - icon->y - KNAUF_H / 2, 0, icon->hoehe - KNAUF_H);
  // For 90 minutes, a click 50 pixels below the top gives y = 46, and 46 * 89 / 195 = 20 steps
  // down from 90, which is minute 70.
  const int wert = std::clamp(max - y * std::max(1, max - 1) / std::max(1, icon->hoehe - KNAUF_H), 1, grenze);
  const int iv = minuten ? VERGLEICH_ICON_MINUTE_VON : VERGLEICH_ICON_TAG_VON;
  const int ib = minuten ? VERGLEICH_ICON_MINUTE_BIS : VERGLEICH_ICON_TAG_BIS;
  int von = wort(iv), bis = wort(ib);
  // With 1 to 90 set, a click at 46 is 44 from the upper value and 45 from the lower and moves the
  // upper one; at 45 it moves the lower. On a tie the upper one moves. A click below the first
  // value never does, so the range stays in order even when both knobs stand together.
  if (std::abs(wert - bis) <= std::abs(wert - von) && wert >= von)
    bis = wert;
  else
    von = std::min(wert, bis);
  wort_setzen(iv, von);
  wort_setzen(ib, bis);
  z.erste = 0;
  neu_bauen();
}

void rollen_klick(Menue_Icon* icon, uint32_t) {
  if (icon == nullptr) return;
  const int pro = z.art == SPST_TRANSFERS ? 2 : 1;
  const int sichtbar = VERGLEICH_SICHTBAR / pro;
  const int n = static_cast<int>(z.zeilen.size());
  const int schritt = icon->nummer == VERGLEICH_ICON_HOCH ? -sichtbar : sichtbar;
  // Moves by a whole page, but the last page stays full: with 25 rows and 10 visible, the step
  // from 10 ends at 15. A list shorter than a page stays at 0.
  const int neu = std::clamp(z.erste + schritt, 0, std::max(0, n - sichtbar));
  if (neu == z.erste) return;
  z.erste = neu;
  // Scrolling changes neither the filter nor the rows, so only the list is redrawn.
  seiten::auffrischen(VERGLEICH_ICON_LISTE);
  seiten::zeigen();
}

void pfeil_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  seiten::knopf(b, "", false);
  const bool hoch = icon->nummer == VERGLEICH_ICON_HOCH;
  const int m = b->breite / 2, h = b->hoehe;
  for (int r = 0; r < 6; ++r) {
    // Six lines, 1 to 11 pixels wide, drawn from the tip on: downwards for the upper arrow,
    // upwards for the lower one.
    const int y = hoch ? h / 2 - 3 + r : h / 2 + 2 - r;
    Bitmap_Rechteck_Fuellen(b, m - r, y, 2 * r + 1, 1, seiten::blass());
  }
}

// --- Menus ---------------------------------------------------------------------------

uint8_t kriterium_gewaehlt(int, int32_t code, int32_t, int32_t) {
  // The group heads of the menu carry the value -1, which is no criterion, so choosing a head
  // itself changes nothing.
  if (Spieler_Spielervergleich_Kriterium(code) == nullptr) return 0;
  wort_setzen(VERGLEICH_ICON_KRITERIUM, code);
  z.erste = 0;
  Spieler_Spielervergleich_Scrollscreen_Bauen();
  return 0;
}

Menue_Kontextmenue* sort_untermenue(Menue_Kontextmenue*, int eintrag) {
  // One menu for each group, kept after the call because the caller gets a pointer; building one
  // group's menu leaves the others intact.
  static Menue_Kontextmenue m[5];
  if (eintrag < 0 || eintrag > 4) return nullptr;
  Menue_Kontextmenue& u = m[eintrag];
  Menue_Init_Kontextmenue(&u, nullptr, 0, EINTRAG_AN, &kriterium_gewaehlt);
  const int aktuell = wort(VERGLEICH_ICON_KRITERIUM);
  int e = 0;
  // Fills the group's codes in order and stops at the number of entries a menu can hold. The code
  // goes along as the entry's value, which kriterium_gewaehlt receives as its choice.
  for (int code = kGruppen[eintrag].von; code <= kGruppen[eintrag].bis && e < KONTEXT_EINTRAEGE; ++code, ++e) {
    u.text[e] = Spieler_Spielervergleich_Kriterium(code)->text;
    u.wert[e] = code;
    u.status[e] = static_cast<uint16_t>(EINTRAG_AN | (code == aktuell ? EINTRAG_MARKIERT : 0) |
                                        (endet_gruppe(code) ? EINTRAG_TRENNER : 0));
  }
  return &u;
}

Menue_Kontextmenue* sortieren_kontext(Menue_Icon*) {
  static Menue_Kontextmenue m;
  // The menu entries point into these strings, so they must outlive the call. There are 13 because
  // the entries run from 0 to 12: five group heads and the codes 5 to 12.
  static std::string texte[13];
  Menue_Init_Kontextmenue(&m, "Sortieren nach:", 0, EINTRAG_AN, &kriterium_gewaehlt);
  const int aktuell = wort(VERGLEICH_ICON_KRITERIUM);
  for (int g = 0; g < 5; ++g) {
    texte[g] = kGruppen[g].text;
    m.text[g] = texte[g].c_str();
    m.untermenue[g] = &sort_untermenue;
    m.status[g] = 3;
    m.wert[g] = -1;
  }
  // These criteria stand directly in the main menu, and each uses its code as its entry number,
  // right after the heads 0 to 4.
  for (int code = 5; code <= 12; ++code) {
    texte[code] = Spieler_Spielervergleich_Kriterium(code)->text;
    m.text[code] = texte[code].c_str();
    m.wert[code] = code;
    m.status[code] = static_cast<uint16_t>(EINTRAG_AN | (code == aktuell ? EINTRAG_MARKIERT : 0));
  }
  return &m;
}

// Choosing a club keeps only his players, and makes sure his league is counted.
void verein_gewaehlt(int verein) {
  if (!seiten::team_gueltig(team()) || !seiten::team_gueltig(verein)) return;
  wort_setzen(VERGLEICH_ICON_VEREIN, verein);
  knopf_setzen(VERGLEICH_ICON_VEREIN, true);
  knopf_setzen(VERGLEICH_ICON_MANAGER, false);
  // Players are collected only from the clubs of the chosen competitions. Without his league among
  // them a club would give an empty list, so it is put on a trophy and switched on below; the
  // other trophies keep their state.
  const int32_t liga = Wettbewerb_Von_Team(verein, true);
  const int32_t haupt = liga >= 0 ? Wettbewerb_Get_Haupt_Id(liga) : -1;
  if (haupt >= 0) {
    int gefunden = -1;
    for (int k = 0; k < VERGLEICH_POKALE && gefunden < 0; ++k)
      if (Wettbewerb_Get_Haupt_Id(wort(VERGLEICH_ICON_POKAL + k)) == haupt) gefunden = k;
    if (gefunden < 0) {
      // If no trophy shows the league, the last one gives up its competition for it.
      gefunden = VERGLEICH_POKALE - 1;
      wort_setzen(VERGLEICH_ICON_POKAL + gefunden, haupt);
    }
    knopf_setzen(VERGLEICH_ICON_POKAL + gefunden, true);
  }
  z.erste = 0;
  neu_bauen();
}

Menue_Kontextmenue* verein_kontext(Menue_Icon*) {
  static Menue_Kontextmenue m;
  // Holds the text of the first entry, which the menu only points to.
  static std::string erste;
  Menue_Init_Kontextmenue(&m, "Verein auswählen:"_w, 0, EINTRAG_AN, nullptr);
  const int verein = wort(VERGLEICH_ICON_VEREIN);
  erste = seiten::team_gueltig(verein) ? zeile("Momentan: %s", seiten::team_name(verein))
                                       : std::string("Momentan: kein Team eingestellt");
  m.text[0] = erste.c_str();
  // The first entry names the present choice and cannot be selected, as it lacks EINTRAG_AN. The
  // clubs follow from entry 1 on.
  m.status[0] = EINTRAG_TRENNER;
  Liga_Verein_Kontextmenue(&m, 1, &verein_gewaehlt, verein);
  return &m;
}

// A trophy button's context menu: the statistics' competition chooser; the
// choice goes onto the button, which is switched on.
int pokal_im_menue = -1;
void pokal_wettbewerb_gewaehlt(int32_t id) {
  // The chooser hands over only the competition; the trophy it is for was noted by pokal_kontext
  // when the menu was opened.
  if (pokal_im_menue < 0 || id < 0) return;
  wort_setzen(pokal_im_menue, id);
  knopf_setzen(pokal_im_menue, true);
  // The words are the league table's competition buttons' too: without this
  // screen up the table (or its upper half) shows the choice on that button.
  if (!Spieler_Spielervergleich_Offen()) {
    // Both rows of buttons count alike: the third trophy (offset 2) refreshes the table's button
    // at offset 2.
    Ligen_Tabelle_Refresh(LIGA_ICON_WETTBEWERB + pokal_im_menue - VERGLEICH_ICON_POKAL);
    return;
  }
  z.erste = 0;
  regler_begrenzen();
  neu_bauen();
}

Menue_Kontextmenue* pokal_kontext(Menue_Icon* icon) {
  if (icon == nullptr) return nullptr;
  // Noted before the menu is built, since the choice arrives later in a call of its own.
  pokal_im_menue = icon->nummer;
  return Statistik_Liga_Kontextmenue(wort(icon->nummer), &pokal_wettbewerb_gewaehlt);
}

// The club column of a row has the club's menu, the name the player's.
Menue_Kontextmenue* liste_kontext(Menue_Icon* icon) {
  const int i = zeile_unter_maus(icon);
  if (i < 0) return nullptr;
  const Vergleich_Zeile& zl = z.zeilen[static_cast<std::size_t>(i)];
  const int x = Maus_X() - icon->x;
  // A transfer's previous club stands in the value column.
  if (z.art == SPST_TRANSFERS && x >= SPALTE_VORHER && zl.transfer >= 0) {
    const auto* t = static_cast<const Teamspieler_Transfer*>(Teamspieler_Zeiger(TEAMSP_TRANSFERLISTE, WERT_LESEN));
    return t ? Team_Kontextmenue_Fuer(t[zl.transfer].von) : nullptr;
  }
  // The previous club of a transfer has to be tested before this: its column begins at 277, inside
  // the stretch of 149 to 288 that belongs to the row's club.
  if (x >= SPALTE_VEREIN && x < SPALTE_WERT) return Team_Kontextmenue_Fuer(zl.team);
  if (x < SPALTE_VEREIN && zl.spieler >= 0) return Spieler_Kontext_Menue_Fuer(zl.spieler, zl.team);
  return nullptr;
}

// --- Tables ---------------------------------------------------------------------------

std::vector<Menue_Icon> seite_bauen() {
  // The panel is on level 1 and the controls on level 2; the trophy row stands for
  // VERGLEICH_POKALE icons, 33 pixels apart. The table closes with an empty icon because it is
  // handed on as a bare pointer, without a length.
  std::vector<Menue_Icon> v;
  // clang-format off
  Icon_Zeilen_Anhaengen(v, {
      {.nummer = VERGLEICH_ICON_PANEL, .x = 0, .y = 40, .w = 596, .h = 400, .ebene = 1, .fuellung = 23,
       .flags = ICON_OHNE_MAUS, .refresh = &panel_refresh},
      {.nummer = VERGLEICH_ICON_POKAL, .x = 6, .y = 46, .w = 31, .h = 32, .ebene = 2, .fuellung = 23,
       .klick = &pokal_klick, .refresh = &pokal_refresh, .hilfe = &pokal_hilfe, .kontext = &pokal_kontext,
       .anzahl = VERGLEICH_POKALE, .dx = 33},
      {.nummer = VERGLEICH_ICON_ALLE, .x = 6, .y = 84, .w = 50, .h = 20, .ebene = 2, .fuellung = 23,
       .klick = &filter_klick, .refresh = &knopf_refresh, .info = "Alle einbeziehen"},
      {.nummer = VERGLEICH_ICON_TORHUETER, .x = 60, .y = 84, .w = 66, .h = 20, .ebene = 2, .fuellung = 23,
       .klick = &filter_klick, .refresh = &knopf_refresh, .info = "Torhüter einbeziehen"_w},
      {.nummer = VERGLEICH_ICON_TORHUETER + 1, .x = 130, .y = 84, .w = 62, .h = 20, .ebene = 2, .fuellung = 23,
       .klick = &filter_klick, .refresh = &knopf_refresh, .info = "Abwehrspieler einbeziehen"},
      {.nummer = VERGLEICH_ICON_TORHUETER + 2, .x = 196, .y = 84, .w = 72, .h = 20, .ebene = 2, .fuellung = 23,
       .klick = &filter_klick, .refresh = &knopf_refresh, .info = "Mittelfeldspieler einbeziehen"},
      {.nummer = VERGLEICH_ICON_TORHUETER + 3, .x = 272, .y = 84, .w = 56, .h = 20, .ebene = 2, .fuellung = 23,
       .klick = &filter_klick, .refresh = &knopf_refresh, .info = "Stürmer einbeziehen"_w},
      {.nummer = VERGLEICH_ICON_EINGESETZT, .x = 6, .y = 108, .w = 150, .h = 20, .ebene = 2, .fuellung = 23,
       .klick = &filter_klick, .refresh = &knopf_refresh, .info = "Nur eingesetzte Spieler einbeziehen"},
      {.nummer = VERGLEICH_ICON_MANAGER, .x = 160, .y = 108, .w = 168, .h = 20, .ebene = 2, .fuellung = 23,
       .klick = &filter_klick, .refresh = &knopf_refresh, .info = "Nur Spieler Manager-Vereinen berücksichtigen"_w},
      {.nummer = VERGLEICH_ICON_SORTIEREN, .x = 244, .y = 46, .w = 150, .h = 34, .ebene = 2, .fuellung = 23,
       .refresh = &sortieren_refresh, .kontext = &sortieren_kontext, .info = "Nach diesem Kriterium sortieren"},
      {.nummer = VERGLEICH_ICON_VEREIN, .x = 400, .y = 46, .w = 136, .h = 82, .ebene = 2, .fuellung = 23,
       .klick = &filter_klick, .refresh = &verein_refresh, .kontext = &verein_kontext,
       .info = "Nur Spieler aus einem bestimmten Club berücksichtigen"_w},
      {.nummer = VERGLEICH_ICON_KOPF, .x = LISTE_X, .y = LISTE_Y - 18, .w = LISTE_B, .h = 16, .ebene = 2,
       .fuellung = 23, .flags = ICON_OHNE_MAUS, .refresh = &kopf_refresh},
      {.nummer = VERGLEICH_ICON_LISTE, .x = LISTE_X, .y = LISTE_Y, .w = LISTE_B, .h = VERGLEICH_SICHTBAR * ZEILE_H + 24,
       .ebene = 2, .fuellung = 23, .refresh = &liste_refresh, .hilfe = &liste_hilfe, .kontext = &liste_kontext},
      {.nummer = VERGLEICH_ICON_HOCH, .x = 546, .y = LISTE_Y, .w = 44, .h = 34, .ebene = 2, .fuellung = 23,
       .klick = &rollen_klick, .refresh = &pfeil_refresh, .info = "Vorherige Plätze"_w},
      {.nummer = VERGLEICH_ICON_RUNTER, .x = 546, .y = LISTE_Y + 40, .w = 44, .h = 34, .ebene = 2, .fuellung = 23,
       .klick = &rollen_klick, .refresh = &pfeil_refresh, .info = "Nächste Plätze"_w},
      {.nummer = VERGLEICH_ICON_MINUTEN, .x = 546, .y = REGLER_Y, .w = REGLER_B, .h = REGLER_H, .ebene = 2,
       .fuellung = 23, .klick = &regler_klick, .refresh = &regler_refresh, .hilfe = &regler_hilfe},
      {.nummer = VERGLEICH_ICON_SPIELTAGE, .x = 570, .y = REGLER_Y, .w = REGLER_B, .h = REGLER_H, .ebene = 2,
       .fuellung = 23, .klick = &regler_klick, .refresh = &regler_refresh, .hilfe = &regler_hilfe},
  });
  // clang-format on
  v.push_back(Menue_Icon{});
  return v;
}

std::vector<Menue_Icon>& seite() {
  // Built at the first call and kept, as the menu system is given pointers into it. Adding entries
  // later could move the storage and leave those pointers dangling.
  static std::vector<Menue_Icon> t = seite_bauen();
  return t;
}

// The squad strip's button: a podium.
void leiste_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  const bool an = Spieler_Spielervergleich_Offen();
  seiten::leisten_knopf(b, an);
  Bitmap_Rechteck_Fuellen(b, 13, 12, 8, 15, seiten::gold());
  Bitmap_Rechteck_Fuellen(b, 5, 17, 8, 10, seiten::blass());
  Bitmap_Rechteck_Fuellen(b, 21, 20, 8, 7, seiten::farbe(200, 130, 70));
  Bitmap_Rechteck_Fuellen(b, 15, 6, 4, 4, seiten::gold());
}

// A table of its own, because the button belongs to the strip at the side and can be on the screen
// without the page.
std::vector<Menue_Icon>& leiste() {
  // clang-format off
  static std::vector<Menue_Icon> t = Icon_Tabelle({
      {.nummer = VERGLEICH_ICON_KNOPF, .x = 603, .y = 310, .w = 34, .h = 34, .ebene = 2, .fuellung = 23,
       .status = STATUS_GLUEHEN, .klick = &Spieler_Spielervergleich_Menue, .refresh = &leiste_refresh,
       .kontext = &Menue_Make_Lieblingsmenue_Kontextmenue, .info = "Spielervergleich"},
  });
  // clang-format on
  return t;
}

bool position_an(const Vergleich_Filter& f, int spnr) {
  // The kinds 0 to 3 are in the order of the four position buttons. A player with a kind outside
  // them is left out even while "Alle" is on.
  const int art = Spieler_Art(spnr);
  return art >= 0 && art < 4 && f.positionen[art];
}

bool eingesetzt(int t, int spnr) {
  // Only ordinary clubs are asked for their line-up; the players of other teams pass the filter.
  if (!Team_Ist_Normal(t, 0)) return true;
  return (Teamspieler_Flags(t, spnr) & TEAMSP_FLAG_AUFGESTELLT) != 0;
}

}  // namespace

// --- Public -------------------------------------------------------------------------------

const Vergleich_Kriterium* Spieler_Spielervergleich_Kriterium(int code) {
  // Null for an unknown code, which includes 0 to 4, the places of the group heads.
  for (const Vergleich_Kriterium& k : kKriterien)
    if (k.code == code) return &k;
  return nullptr;
}

std::string Spieler_Spielervergleich_Kopf(int code) {
  const Vergleich_Kriterium* k = Spieler_Spielervergleich_Kriterium(code);
  if (k == nullptr) return "";
  // Two headers carry their underline differently after "Verein".
  const bool anders = code == 16 || code == 29;
  // The column text of 16 and 29 closes an underline without opening one. For 16 the line begun at
  // "Verein" simply runs on under its three heads; for 29 it is opened once more.
  return (std::string("^ubSpieler^ue^tl0107^ubVerein") + (anders ? (code == 29 ? "^ub" : "") : "^ue") + k->kopf);
}

std::vector<Vergleich_Zeile> Spieler_Spielervergleich_Sammeln(const Vergleich_Filter& f, int* wert_anzahl) {
  std::vector<Vergleich_Zeile> v;
  // Set before the early returns, so the caller has a valid count even when no row comes back.
  if (wert_anzahl) *wert_anzahl = 1;
  const int gesamt = Spieler_Anzahl();
  if (gesamt <= 0) return v;
  // Player -> club, and the clubs in scope, from the chosen competitions.
  std::vector<int> verein(static_cast<std::size_t>(gesamt), -1);
  std::vector<char> im_blick(static_cast<std::size_t>(std::max(Team_Anzahl(), 0)), 0);
  for (int32_t w : f.wettbewerbe) {
    int32_t teams[MAX_TEAMS_PRO_WETTBEWERB];
    // The reported number is held to the size of the array before it is used as a loop bound.
    const int n = std::clamp(Wettbewerb_Get_Teams_Super(w, teams), 0, MAX_TEAMS_PRO_WETTBEWERB);
    for (int i = 0; i < n; ++i) {
      const int t = teams[i];
      if (t < 0 || t >= static_cast<int>(im_blick.size())) continue;
      im_blick[static_cast<std::size_t>(t)] = 1;
      int32_t spieler[MAX_SPIELER_PRO_TEAM];
      const int k = std::clamp(Teamspieler_Ins_Array(t, spieler, MAX_SPIELER_PRO_TEAM, 0), 0, MAX_SPIELER_PRO_TEAM);
      // If two of the clubs list the same player, the one read later wins, so he appears in the
      // ranking once, with that club.
      for (int j = 0; j < k; ++j)
        if (spieler[j] >= 0 && spieler[j] < gesamt) verein[static_cast<std::size_t>(spieler[j])] = t;
    }
  }
  auto in_blick = [&](int t) {
    return t >= 0 && t < static_cast<int>(im_blick.size()) && im_blick[static_cast<std::size_t>(t)];
  };

  // Transfers come from the transfer list instead of the players, so one player can fill several
  // rows. The filters for club and manager look at both sides of the deal.
  if (f.art == SPST_TRANSFERS) {
    const auto* t = static_cast<const Teamspieler_Transfer*>(Teamspieler_Zeiger(TEAMSP_TRANSFERLISTE, WERT_LESEN));
    if (t == nullptr) return v;
    // Day and list place in one number. Were the list 100 long, day 50 at index 3 would give 5096
    // and at index 4 5095, while day 51 starts at 5100: the day always outweighs the place, and no
    // two keys are equal.
    std::vector<std::pair<int64_t, int>> schluessel;
    for (int i = 0; i < TEAMSP_TRANSFERS; ++i)
      if (t[i].spnr != 0xFFFF)
        schluessel.push_back({static_cast<int64_t>(t[i].tag) * TEAMSP_TRANSFERS + (TEAMSP_TRANSFERS - 1 - i), i});
    // The newest first: by day, and within a day by the order of the list,
    // which takes each new transfer in at its front.
    std::sort(schluessel.begin(), schluessel.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& s : schluessel) {
      if (v.size() >= VERGLEICH_MAX_ZEILEN) break;
      const Teamspieler_Transfer& tr = t[s.second];
      const int von = tr.von == 0xFFFF ? -1 : tr.von, nach = tr.nach == 0xFFFF ? -1 : tr.nach;
      // One side in the chosen competitions is enough, so sales to clubs outside them are listed
      // as well.
      if (!in_blick(von) && !in_blick(nach)) continue;
      if (f.team >= 0 && f.team != von && f.team != nach) continue;
      if (f.nur_manager && !(von >= 0 && Team_Hat_Manager(von)) && !(nach >= 0 && Team_Hat_Manager(nach))) continue;
      // The player number is checked first, because position_an looks the player up.
      if (tr.spnr >= gesamt || !position_an(f, tr.spnr)) continue;
      // A player who went to no club has no line-up to check and stays in the list.
      if (f.nur_eingesetzte && nach >= 0 && !eingesetzt(nach, tr.spnr)) continue;
      Vergleich_Zeile zl;
      zl.spieler = tr.spnr;
      // The new club is the row's club and the previous one its value, -1 if there was none;
      // Wert_Text turns that into a name.
      zl.team = nach;
      zl.werte[0] = von;
      zl.transfer = s.second;
      v.push_back(zl);
    }
    return v;
  }

  struct Wert {
    // The sort key. It has 64 bits because a second figure can be put behind the value, which
    // multiplies it by 1000.
    int64_t wert;
    int spieler;
    // Further figures for display; they take no part in the sorting.
    int32_t weitere[3];
  };
  std::vector<Wert> werte;
  int anzahl_werte = 1;
  // True for the first player that is really asked about, not for player 0: players without a club
  // in the chosen competitions are skipped before it is used.
  bool erster = true;
  for (int p = 0; p < gesamt; ++p) {
    const int t = verein[static_cast<std::size_t>(p)];
    if (t < 0) continue;
    int32_t zweiter = -1;
    int32_t weitere[3] = {0, 0, 0};
    int n = 1;
    const int32_t w = Spieler_Get_Spieler_Statistik(
        p, t, f.art, f.wettbewerbe.data(), static_cast<int>(f.wettbewerbe.size()), f.von_spieltag, f.bis_spieltag,
        f.von_minute, f.bis_minute, &zweiter, &n, weitere, erster);
    erster = false;
    anzahl_werte = n;
    int64_t wert = w;
    // The second figure breaks ties: 12 with a second figure of 7 becomes 12007 and ranks above 12
    // with 3, 12003. This orders correctly as long as the second figure stays between 0 and 999.
    if (zweiter != -1) wert = wert * 1000 + zweiter;
    werte.push_back({wert, p, {weitere[0], weitere[1], weitere[2]}});
  }
  if (wert_anzahl) *wert_anzahl = anzahl_werte;
  // For age, contract length and grades the smallest value comes first.
  const bool aufsteigend = f.art == SPST_ALTER || f.art == SPST_VERTRAG || f.art == SPST_NOTEN;
  // The values were entered by rising player number, and the stable sort keeps that order among
  // equal ones, so the ranking does not change between two builds of the same data.
  std::stable_sort(werte.begin(), werte.end(), [aufsteigend](const Wert& a, const Wert& b) {
    return aufsteigend ? a.wert < b.wert : a.wert > b.wert;
  });
  for (const Wert& w : werte) {
    // The filters run after the sorting and the limit counts only rows taken, so players filtered
    // out do not use up places.
    if (v.size() >= VERGLEICH_MAX_ZEILEN) break;
    const int t = verein[static_cast<std::size_t>(w.spieler)];
    // A player with nothing to show is not ranked; one without a goal, for instance, is missing
    // from the scorers.
    if (w.wert == 0) continue;
    if (f.team >= 0 && f.team != t) continue;
    if (f.nur_manager && !Team_Hat_Manager(t)) continue;
    if (!position_an(f, w.spieler)) continue;
    if (f.nur_eingesetzte && !eingesetzt(t, w.spieler)) continue;
    Vergleich_Zeile zl;
    zl.spieler = w.spieler;
    zl.team = t;
    // The row holds the sort key with its second figure, not the bare value, so Wert_Text has to
    // take it apart.
    zl.werte[0] = static_cast<int32_t>(w.wert);
    for (int k = 0; k < 3; ++k) zl.werte[k + 1] = w.weitere[k];
    v.push_back(zl);
  }
  return v;
}

// The parameter z hides the page's state of the same name, so the text depends on the arguments
// alone.
std::string Spieler_Spielervergleich_Wert_Text(int art, const Vergleich_Zeile& z, int wert_anzahl) {
  const Vergleich_Kriterium* k = nullptr;
  // Rows know their kind of statistics, not the menu code. Each kind stands once in the table, so
  // the search is unambiguous.
  for (const Vergleich_Kriterium& c : kKriterien)
    if (c.art == art) k = &c;
  if (k == nullptr) return "";
  const std::string f = k->format;
  const int32_t v = z.werte[0];
  switch (art) {
    // The value carries three decimals, of which two are shown: 1250 becomes 1 and 25.
    case SPST_TORE_PRO_SPIEL: return zeile(f.c_str(), v / 1000, (v % 1000) / 10);
    case SPST_NOTEN: {
      // The low byte holds 255 less the number of matches, and 0 there stands for no match. Sorted
      // upwards, equal grades so put the player with more matches first.
      if ((v & 255) == 0) return "^tl0005kein Spiel gespielt";
      // 601845 is 2350 * 256 + 245: the grade 2,35 from 255 - 245 = 10 matches.
      const int32_t note = v >> 8;
      const int32_t spiele = 255 - (v & 255);
      std::string t = zeile(f.c_str(), note / 1000, (note % 1000) / 10, spiele);
      // The format ends in "Spiel"; the letter makes it the plural.
      if (spiele > 1) t += "e";
      return t;
    }
    case SPST_GEHALT:
    case SPST_VERSICHERUNG_KOSTEN:
    // These amounts are passed on as they are, unlike the transfer fees, which are held in
    // thousands.
    case SPST_VERSICHERUNG_PRAEMIE: return zeile(f.c_str(), Geld_String(static_cast<Betrag>(v), z.team, -1, 0));
    case SPST_CHANCENVERWERTUNG: {
      // The last four digits hold two numbers of two digits each; what stands above them counts
      // for the order but is not shown. 620 gives g = 6 and c = 20, so r = (600 + 10) / 20 = 30,
      // printed as 0,30 (20/6). Adding c / 2 rounds to the nearest, and c = 0 gives 0 instead of a
      // division.
      const int32_t w = v % 10000;
      const int32_t g = w / 100, c = w % 100;
      const int32_t r = c > 0 ? (g * 100 + c / 2) / c : 0;
      return zeile(f.c_str(), r / 100, r % 100, c, g);
    }
    case SPST_TRANSFERS: return zeile(f.c_str(), z.werte[0] >= 0 ? seiten::team_name(z.werte[0]) : "");
    default: break;
  }
  // The count leaves out the main value, so 2 means three figures and 3 means four. It has to
  // match the placeholders of the format, as for code 16 with three and code 29 with four.
  if (wert_anzahl == 2) return zeile(f.c_str(), v, z.werte[1], z.werte[2]);
  if (wert_anzahl == 3) return zeile(f.c_str(), v, z.werte[1], z.werte[2], z.werte[3]);
  return zeile(f.c_str(), v);
}

void Spieler_Spielervergleich_Pokale_Den_Icons_Zuordnen(int t) {
  // The choices are kept with a club's manager, so a club without one gets none.
  if (!seiten::team_gueltig(t) || !Team_Hat_Manager(t)) return;
  const std::vector<int32_t> alle = alle_wettbewerbe();
  std::vector<char> benutzt(alle.size(), 0);
  // Marks a competition as given out; false if it is not in the list or another trophy already has
  // it.
  auto nimm = [&](int32_t id) {
    for (std::size_t i = 0; i < alle.size(); ++i)
      if (alle[i] == id && !benutzt[i]) {
        benutzt[i] = 1;
        return true;
      }
    return false;
  };
  for (int k = 0; k < VERGLEICH_POKALE; ++k) {
    int32_t gewaehlt = -1;
    // The first trophy gets the club's own league. It is the one Spieler_Spielervergleich_Menue
    // switches on when none is chosen, so the page starts with that league.
    if (k == 0) {
      const int32_t liga = Wettbewerb_Von_Team(t, true);
      if (liga >= 0 && nimm(Wettbewerb_Get_Haupt_Id(liga))) gewaehlt = Wettbewerb_Get_Haupt_Id(liga);
    }
    // Next come competitions the club plays in, then in the following loop whatever is left. Both
    // loops stop as soon as something is chosen.
    for (std::size_t i = 0; gewaehlt < 0 && i < alle.size(); ++i)
      if (!benutzt[i] && spielt_in(alle[i], t)) benutzt[i] = 1, gewaehlt = alle[i];
    for (std::size_t i = 0; gewaehlt < 0 && i < alle.size(); ++i)
      if (!benutzt[i]) benutzt[i] = 1, gewaehlt = alle[i];
    // With fewer competitions than trophies the first one is repeated; gewaehlte_wettbewerbe
    // counts such a double once.
    if (gewaehlt < 0 && !alle.empty()) gewaehlt = alle.front();
    if (gewaehlt < 0) {
      Debug_Printf("Spieler_Spielervergleich_Pokale_Den_Icons_Zuordnen: wettbewerb==NIX!\n");
      continue;
    }
    // Written straight to the given club, not through wort_setzen, which would store it for the
    // current team. Only the competition is set; whether the trophy is on stays as it was.
    Manager_Icon_Word_Data_Schreiben(t, VERGLEICH_ICON_POKAL + k, static_cast<uint16_t>(gewaehlt));
  }
}

int Spieler_Spielervergleich_Max_Spielminute(const std::vector<int32_t>& wettbewerbe) {
  // With several competitions, or none, the scale is that of an ordinary match.
  if (wettbewerbe.size() != 1) return 90;
  const int32_t wurzel = Wettbewerb_Get_Haupt_Id(wettbewerbe[0]);
  int best = 0;
  for (int i = 0; i < MAX_WETTBEWERBE; ++i) {
    const Wettbewerb_Daten* w = Wettbewerb_Record(i);
    if (w == nullptr || w->Name[0] == 0 || Wettbewerb_Get_Haupt_Id(w->Id) != wurzel) continue;
    // The longest match of all stages counts, with extra time where the stage's mode has it, so
    // that a final's extra time can be chosen even if the group matches end earlier.
    best = std::max<int>(best, Wettbewerb_Spieldauer(w->Id, (w->Modus & VERLAENGERUNG) != 0));
  }
  return best > 0 ? best : 90;
}

Vergleich_Filter Spieler_Spielervergleich_Filter(int t) {
  Vergleich_Filter f;
  if (!seiten::team_gueltig(t)) return f;
  auto an = [t](int n) { return Manager_Icon_Button_Lesen(t, n) != 0; };
  // Reads the stored word of the given club as it is, which may not be the current team. The last
  // match day therefore still has to go through tag_bis below.
  auto w = [t](int n) { return static_cast<int>(Manager_Icon_Word_Data_Lesen(t, n)); };
  const Vergleich_Kriterium* k = Spieler_Spielervergleich_Kriterium(w(VERGLEICH_ICON_KRITERIUM));
  // An unknown criterion falls back to the goals.
  f.art = k ? k->art : SPST_TORE;
  f.nur_manager = an(VERGLEICH_ICON_MANAGER);
  f.nur_eingesetzte = an(VERGLEICH_ICON_EINGESETZT);
  f.team = an(VERGLEICH_ICON_VEREIN) && verein_gueltig(w(VERGLEICH_ICON_VEREIN)) ? w(VERGLEICH_ICON_VEREIN) : -1;
  const bool alle = an(VERGLEICH_ICON_ALLE);
  // "Alle" opens all four positions whatever their own buttons say.
  for (int i = 0; i < 4; ++i) f.positionen[i] = alle || an(VERGLEICH_ICON_TORHUETER + i);
  for (int p = 0; p < VERGLEICH_POKALE; ++p)
    if (an(VERGLEICH_ICON_POKAL + p)) {
      const int32_t id = Wettbewerb_Get_Haupt_Id(w(VERGLEICH_ICON_POKAL + p));
      if (id >= 0 && std::find(f.wettbewerbe.begin(), f.wettbewerbe.end(), id) == f.wettbewerbe.end())
        f.wettbewerbe.push_back(id);
    }
  const int max_minute = Spieler_Spielervergleich_Max_Spielminute(f.wettbewerbe);
  // The values are limited here too, so the filter holds even if regler_begrenzen has not run for
  // this club. The upper minute is clamped from the lower one on and cannot fall below it.
  const int mv = std::clamp(w(VERGLEICH_ICON_MINUTE_VON), 1, max_minute);
  const int mb = std::clamp(w(VERGLEICH_ICON_MINUTE_BIS), mv, max_minute);
  // The whole match counts without a bound: stoppage time is booked at the
  // half's end minute.
  if (mv > 1) f.von_minute = mv - 1;
  // The bounds count from 0: minutes 46 to 60 become 45 to 59. For 46 to 90 of 90 only the lower
  // bound is set.
  if (mb < max_minute) f.bis_minute = mb - 1;
  const Tage tg = tage_von(f.wettbewerbe);
  // While the days are locked the filter keeps its default range for them.
  if (!tg.sperre) {
    const int tv = std::clamp(w(VERGLEICH_ICON_TAG_VON), 1, tg.gesamt);
    const int tb = std::clamp(tag_bis(w(VERGLEICH_ICON_TAG_BIS), tg), tv, tg.gesamt);
    // Match days count from 0 in the filter: days 1 to 12 become 0 to 11.
    f.von_spieltag = tv - 1;
    f.bis_spieltag = tb - 1;
  }
  return f;
}

// A reference to the page's own rows; the next build of the list replaces them.
const std::vector<Vergleich_Zeile>& Spieler_Spielervergleich_Angezeigt() { return z.zeilen; }
int Spieler_Spielervergleich_Erste_Zeile() { return z.erste; }

// Asks the screen for the panel instead of keeping a flag, so the answer is right even when
// another page has cleared the area.
bool Spieler_Spielervergleich_Offen() { return Menue_Screen_Icon_Ist_Vorhanden(VERGLEICH_ICON_PANEL) != 0; }

Menue_Icon* Spieler_Spielervergleich_Leiste() { return leiste().data(); }

void Spieler_Spielervergleich_Scrollscreen_Bauen() {
  const int t = team();
  if (!seiten::team_gueltig(t)) return;
  const Vergleich_Filter f = Spieler_Spielervergleich_Filter(t);
  // Kind and rows are replaced together, because the rows can only be read with the kind they were
  // collected for.
  z.art = f.art;
  z.zeilen = Spieler_Spielervergleich_Sammeln(f, &z.wert_anzahl);
  // A shorter list may have left the scroll place behind its end. An empty one gives 0.
  z.erste = std::clamp(z.erste, 0, std::max(0, static_cast<int>(z.zeilen.size()) - 1));
  // The rows are collected even while the page is closed; only the drawing needs it open.
  if (!Spieler_Spielervergleich_Offen()) return;
  alles_auffrischen();
  // Comes before zeigen, so that the knobs appear at their places together with the new list.
  // After a drag this runs inside knauf_gezogen, whose flag holds off calls from the knobs.
  knaeufe_stellen();
  seiten::zeigen();
}

void Spieler_Spielervergleich_Menue(Menue_Icon* icon, uint32_t flags) {
  const int t = team();
  if (!seiten::team_gueltig(t)) return;
  // A call without MENUE_OEFFNEN first registers the button together with the three others of the
  // strip; the 4 is the number of icons named after it. If nothing is chosen there and the page is
  // up, it stays as it is.
  if (!(flags & MENUE_OEFFNEN)) {
    const int gewaehlt = Menue_Untermenue_Registrieren(icon ? icon->nummer : VERGLEICH_ICON_KNOPF, MENUE_OEFFNEN,
                                                       MENUE_ICON_SYSTEMTAB_ERSTER, 4, VERGLEICH_ICON_KNOPF,
                                                       TRAINING_ICON_KNOPF, SUCHE_ICON_KNOPF, KADER_ICON_EINSETZEN);
    if (gewaehlt < 0 && Spieler_Spielervergleich_Offen()) return;
  }
  // Opening twice would add the icons of the page a second time.
  if (Spieler_Spielervergleich_Offen()) return;
  // First settings: every position group, the goals, the competitions of
  // the club, the first of them counted.
  if (Spieler_Spielervergleich_Kriterium(wort(VERGLEICH_ICON_KRITERIUM)) == nullptr)
    wort_setzen(VERGLEICH_ICON_KRITERIUM, STANDARD_KRITERIUM);
  bool eine = knopf(VERGLEICH_ICON_ALLE);
  for (int i = 0; i < 4; ++i) eine = eine || knopf(VERGLEICH_ICON_TORHUETER + i);
  // Keeps the rule of filter_klick that "Alle" is on when no position is.
  if (!eine) knopf_setzen(VERGLEICH_ICON_ALLE, true);
  bool belegt = true;
  // One trophy without a valid competition is enough to have all of them assigned anew.
  for (int k = 0; k < VERGLEICH_POKALE; ++k) belegt = belegt && Wettbewerb_Zeiger(wort(VERGLEICH_ICON_POKAL + k));
  if (!belegt) Spieler_Spielervergleich_Pokale_Den_Icons_Zuordnen(t);
  if (!verein_gueltig(wort(VERGLEICH_ICON_VEREIN))) wort_setzen(VERGLEICH_ICON_VEREIN, t);
  // Must follow the assignment above, since a trophy without a competition does not count as
  // chosen. With nothing chosen the list would stay empty.
  if (gewaehlte_wettbewerbe().empty()) knopf_setzen(VERGLEICH_ICON_POKAL, true);
  // Only now are the competitions settled that the limits depend on.
  regler_begrenzen();
  Menue_Screen_Icons_Im_Bereich_Loeschen(0x2 | 0x10, 0, 40, 596, 440);
  // The side column is cleared too, which is why the strip's buttons are added again below.
  Menue_Screen_Icons_Im_Bereich_Loeschen(0x2 | 0x10, SEITENSPALTE_X, 176, 640, 440);
  Menue_Screen_Icons_Hinzufuegen(leiste().data());
  // The two strips tested for null are left out when there is none to add.
  if (Menue_Icon* e = Spieler_Einsetzen_Kader_Leiste()) Menue_Screen_Icons_Hinzufuegen(e);
  if (Menue_Icon* tr = Training_Screen_Leiste()) Menue_Screen_Icons_Hinzufuegen(tr);
  Menue_Screen_Icons_Hinzufuegen(Spieler_Suche_Leiste());
  // The page's icons must be on the screen before the list is built: Scrollscreen_Bauen looks for
  // the panel and otherwise neither refreshes the icons nor places the knobs.
  Menue_Screen_Icons_Hinzufuegen(seite().data());
  z.erste = 0;
  Spieler_Spielervergleich_Scrollscreen_Bauen();
  seiten::auffrischen(VERGLEICH_ICON_KNOPF);
  Menue_Screen_Icons_Im_Bereich_Zeichnen(0, REFRESH_BITTE, 0, 40, 640, 440);
  seiten::zeigen();
}

void Spieler_Spielervergleich_Init() {
  Menue_Icon_Tabelle_Registrieren(seite().data());
  Menue_Icon_Tabelle_Registrieren(leiste().data());
  // Has to run before the page is first opened, since knaeufe_stellen only moves these icons and
  // does not create them.
  knaeufe_anlegen();
  z = Zustand{};
}

void Spieler_Spielervergleich_Exit() {
  // Only the collected list goes. The manager's choices are stored with his club and are found
  // again at the next opening.
  z = Zustand{};
  Spieler_Statistik_Vergessen();
}
