/*
 * Shows a club its youth players on one page and the youth scouts for hire on another, and lets it
 * sign or cancel pre-contracts, raise the youth budget and hire a scout. Both pages are icon
 * tables whose refresh handlers draw from the shared state z and from the game's records. Click
 * handlers pass the request to the public functions, which ask the user, write the records and
 * return true when something changed; after that the handlers request the redraw of the fields
 * concerned. Jugendarbeit_Init registers both tables and resets the state,
 * Jugendarbeit_Screen_Bauen opens the players' page, and umschalter_klick swaps the two pages.
 */
#include "screens/squad/jugendarbeit.h"

#include <algorithm>
#include <string>
#include <vector>

#include "records/bank.h"
#include "graphics/bitmap.h"
#include "graphics/bitmap_formen.h"
#include "graphics/font.h"
#include "graphics/text.h"
#include "graphics/text_kuerzen.h"
#include "host/cp1252.h"
#include "menu/menue.h"
#include "menu/menue_dienste.h"
#include "menu/menue_requester.h"
#include "menu/menue_zeichnen.h"
#include "records/spieler.h"
#include "model/spieler_bewertung.h"
#include "model/spieler_training.h"
#include "records/team.h"
#include "records/teamspieler.h"
#include "model/teamspieler_jugend.h"
#include "records/wert_zugriff.h"
#include "platform/debug.h"
#include "platform/temp.h"
#include "squad/assis.h"
#include "screens/kit/icon_tabelle.h"
#include "screens/kit/seiten_zeichnen.h"
#include "screens/squad/sonstige_screens.h"

namespace {

// The distance from row to row; the row icons are made 2 pixels lower, which leaves a gap between
// them.
constexpr int ZEILE_H = 52;
constexpr int LISTE_X = 8, LISTE_Y = 96, LISTE_BREITE = 560;
// The bar panel takes the place of a seventh row under the list.
constexpr int BALKEN_Y = LISTE_Y + ZEILE_H * JUGEND_SICHTBAR, BALKEN_H = 48;
constexpr int FONT_TEXT = 4;
// The tiny font, for a list of attributes too long for two lines of the other.
constexpr int FONT_WINZIG = 13;

// The rocker moves the budget in thousands, tens and hundreds of thousands.
constexpr int32_t BUDGET_SCHRITT = 1000;
// Upper end of the rocker, unless the club has already booked more (see budget_einrichten).
constexpr int32_t BUDGET_HOECHSTENS = 10000000;

// What the page remembers between handler calls. The records hold the booked amounts, so a value
// in here counts for nothing until one of the public functions has written it.
struct Zustand {
  // Index into liste of the entry in the top row; liste_neu keeps it in range.
  int oben = 0;
  // Player numbers in the order shown, a snapshot that liste_neu takes from the records.
  std::vector<int> liste;
  int32_t budget = 0;    // the amount on the rocker, not yet taken over
  bool spaeher = false;  // the scouts shown in place of the players
};
// eintrag_zeilen, balken_refresh and Jugendarbeit_Jahreszahlen have a local z of another type that
// hides this one.
Zustand z;

using seiten::blass;
using seiten::farbe;
using seiten::gold;

// The manager set in the menu screen takes precedence; Aktuelles_Team stands in when that is
// negative.
int aktuelles_team() { return Menue_Screen.manager >= 0 ? Menue_Screen.manager : Aktuelles_Team; }
void refresh(int nummer) { Menue_Screen_Icon_Refresh_Anfordern(REFRESH_BITTE, nummer); }
void zeigen() { Menue_Screen_Refresh(0, 0, -1, -1); }

const auto team_name = &seiten::team_name_schlicht;

// Finds a player's youth record. The result points into the shared array and is null when the
// player has no number there or the array is absent, so callers have to test it.
const Jugend_Entwicklung* eintrag(int spnr) {
  const int nr = Teamspieler_Jugend_Array_Nr(spnr);
  Jugend_Entwicklung* e = Teamspieler_Jugend_Entwicklung();
  return nr >= 0 && e ? &e[nr] : nullptr;
}

// The yearly salary in the youth team's record. Zero or less while a pre-contract still stands
// means that it was cancelled, because cancelling writes 0 here and leaves the contract in place.
int32_t gehalt_vorvertrag(int spnr) { return Teamspieler_Gehalt(Team_Jugendteam(), spnr); }
// What the club holding the pre-contract has paid him so far: the weekly
// youth booking keeps it with his youth record.
int32_t investiert(int spnr) {
  // The sum is kept in the insurance field of the youth team's record; a negative value there
  // counts as nothing paid.
  return std::max(Teamspieler_Wert(TEAMSP_VERSICHERUNGSSUMME, Team_Jugendteam(), spnr, 0, WERT_LESEN), int32_t{0});
}

// Where a text needs two amounts, the callers copy the first into a std::string before they ask
// for the second, so they don't depend on the first pointer outliving the next call.
const char* geld(int32_t betrag, int team) { return Geld_String(static_cast<Betrag>(betrag), team, -1, 0); }

// Reads the list afresh and pulls the scroll position back into it. The inner max matters for a
// list shorter than the window: without it the upper bound would be negative and below the lower
// one, which std::clamp does not allow.
void liste_neu() {
  z.liste = Jugendarbeit_Liste(aktuelles_team());
  z.oben = std::clamp(z.oben, 0, std::max(0, static_cast<int>(z.liste.size()) - JUGEND_SICHTBAR));
}

// --- Procedures ---------------------------------------------------------------------

void titel_refresh(Menue_Icon* icon, uint32_t) {
  // The refresh handlers here give up without drawing when the icon, its bitmap or the font is
  // missing.
  Bitmap* b = icon ? icon->bitmap : nullptr;
  Font* f = Font_Get(FONT_TEXT);
  if (b == nullptr || f == nullptr) return;
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, farbe(14, 24, 64));
  Text_Ausgabe(b, f, "^c%05d^ub%s^ue", 4, 12, static_cast<int>(gold()),
               z.spaeher ? "Jugendarbeit: Jugendspäher"_w : "Jugendarbeit");
  const char* hinweis = z.spaeher ? "Ein Klick auf eine Vertragsdauer stellt den Späher ein."_w
                        : z.liste.empty()
                            ? ""
                            : "Ein Klick auf einen Spieler bietet ihm einen Vorvertrag an oder kündigt ihn."_w;
  Text_Ausgabe(b, f, "^c%05d%s", 4, 26, static_cast<int>(blass()), hinweis);
}

// Settings of the budget rocker: icons_bauen fills in the arrows, the step and the target,
// budget_einrichten the limits.
Menue_Icon_Wert budget_wert;

// The amount in the team's record, as opposed to z.budget, which is merely set on the rocker. The
// two differ while a change waits to be taken over.
int32_t budget_gebucht(int team) { return Team_Wert(TEAM_JUGEND_BETRAG, team, 0, WERT_LESEN); }

// The rocker starts at the club's budget, which it cannot go below: the
// season's youth costs may rise, never fall.
void budget_einrichten(int team) {
  z.budget = budget_gebucht(team);
  // The limits are floats. Ten million lies below 16,777,216, up to which a float holds every
  // whole number exactly.
  budget_wert.minimum = static_cast<float>(z.budget);
  // A club that has booked more than the usual ceiling gets its own budget as the maximum, so the
  // maximum does not fall below the minimum.
  budget_wert.maximum = static_cast<float>(std::max(z.budget, BUDGET_HOECHSTENS));
}

void Jugendarbeit_Kosten_Wippe_Refresh(Menue_Icon* icon, uint32_t) {
  if (icon == nullptr) {
    Debug_Printf("Jugendarbeit_Kosten_Wippe_Refresh: NULL-Pointer!\n");
    return;
  }
  Bitmap* b = icon->bitmap;
  Font* f = Font_Get(FONT_TEXT);
  if (b == nullptr || f == nullptr) return;
  const int team = aktuelles_team();
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, blass());
  // Filling the inside one pixel smaller leaves the first fill standing as a frame.
  Bitmap_Rechteck_Fuellen(b, 1, 1, b->breite - 2, b->hoehe - 2, farbe(28, 44, 110));
  // The arrows: down on the left, up on the right.
  for (int a = 0; a < 2; ++a) {
    const int x = a == 0 ? 8 : b->breite - 9, y = b->hoehe / 2;
    // Four columns 1, 3, 5 and 7 pixels high make a triangle from tip to base. In a field 192 wide
    // the left arrow covers x 5 to 8 and the right one x 186 back to 183, which matches the arrow
    // positions set in icons_bauen.
    for (int d = 0; d <= 3; ++d)
      Bitmap_Rechteck_Fuellen(b, a == 0 ? x - 3 + d : x + 3 - d, y - d, 1, 2 * d + 1, gold());
  }
  // An amount that is not yet booked stands out in gold.
  const bool geaendert = z.budget != budget_gebucht(team);
  Text_Ausgabe(b, f, "^c%05d^tz%04dBudget / J.: %s", 0, 13, static_cast<int>(geaendert ? gold() : blass()),
               b->breite / 2, geld(z.budget, team));
}

// Changes no amount itself, since the rocker works on z.budget through budget_wert.ziel_i32. The
// take-over button is redrawn too because its colour depends on whether the amount differs from
// the booked one.
void budget_klick(Menue_Icon*, uint32_t) {
  refresh(JUGEND_ICON_BUDGET);
  refresh(JUGEND_ICON_UEBERNEHMEN);
  zeigen();
}

void uebernehmen_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  Font* f = Font_Get(FONT_TEXT);
  if (b == nullptr || f == nullptr) return;
  // The button looks grey while there is nothing to take over, but it still receives clicks;
  // Jugendarbeit_Budget_Uebernehmen turns those down because the amounts are equal.
  const bool geaendert = z.budget != budget_gebucht(aktuelles_team());
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, geaendert ? gold() : farbe(90, 100, 140));
  Bitmap_Rechteck_Fuellen(b, 1, 1, b->breite - 2, b->hoehe - 2, farbe(28, 44, 110));
  Text_Ausgabe(b, f, "^c%05d^tz%04dBudget übernehmen"_w, 0, 13,
               static_cast<int>(geaendert ? gold() : farbe(120, 130, 170)), b->breite / 2);
}

void uebernehmen_klick(Menue_Icon*, uint32_t) {
  // After a yes the new amount becomes the rocker's lower limit. After a no the rocker keeps the
  // amount the user had set.
  if (Jugendarbeit_Budget_Uebernehmen(aktuelles_team(), z.budget)) budget_einrichten(aktuelles_team());
  seiten::auffrischen(JUGEND_ICON_BALKEN);
  refresh(JUGEND_ICON_BUDGET);
  refresh(JUGEND_ICON_UEBERNEHMEN);
  zeigen();
}

// Room of an entry's lines before the pre-contract column.
constexpr int ZEILE_RAUM = 414 - 6 - 4;
// A fourth line stands below the pre-contract column's three: it has the
// whole row.
constexpr int VIERTE_ZEILE_RAUM = LISTE_BREITE - 6 - 4;

// An entry's lines as its row shows them: where each stands and in which
// font its attributes go.
struct Eintrag_Zeilen {
  std::vector<std::string> text;
  // Runs parallel to text, one height for each line, so both have to grow together.
  std::vector<int> y;
  Font* font = nullptr;  // the attributes' font
};

// The line of attributes that is too wide for its room breaks after a name
// and goes on under the first name, the row's lines closer together to make
// room for a fourth, which runs on below the pre-contract column; where two
// lines of the list's font do not hold it, two lines of the tiny font do.
// Only a list that even those cannot hold (near every attribute there is)
// ends in "…".
Eintrag_Zeilen eintrag_zeilen(Font* f, const std::string& text) {
  Eintrag_Zeilen z;
  z.font = f;
  // Splits at "^l" into at most three lines and drops what follows. Because von may equal the
  // length, a text ending in "^l" yields an empty last line.
  for (std::size_t von = 0; z.text.size() < 3 && von <= text.size();) {
    const std::size_t bis = text.find("^l", von);
    z.text.push_back(text.substr(von, bis == std::string::npos ? std::string::npos : bis - von));
    if (bis == std::string::npos) break;
    von = bis + 2;
  }
  // Up to three lines stand at 12, 26 and 40.
  for (std::size_t k = 0; k < z.text.size(); ++k) z.y.push_back(12 + 14 * static_cast<int>(k));
  // Nothing to break when there is no attribute line or it fits beside the pre-contract column.
  if (z.text.size() < 3 || Text_Breite(f, z.text[2].c_str()) <= ZEILE_RAUM) return z;
  // "^tl0020Attribute: " and the names after it, one by one.
  const std::string attribute = z.text[2];
  const std::size_t doppelpunkt = attribute.find(": ");
  // Without a heading there is no place to indent to, so the line is just shortened.
  if (doppelpunkt == std::string::npos) {
    z.text[2] = Text_Mit_Punkten(f, attribute, ZEILE_RAUM);
    return z;
  }
  const std::string kopf = attribute.substr(0, doppelpunkt + 2);
  std::vector<std::string> namen;
  // Relies on the ", " that Jugendarbeit_Eintrag_Text puts between the names; another separator
  // there would leave one long name that cannot be broken.
  for (std::size_t von = doppelpunkt + 2; von <= attribute.size();) {
    const std::size_t komma = attribute.find(", ", von);
    namen.push_back(attribute.substr(von, komma == std::string::npos ? std::string::npos : komma - von));
    if (komma == std::string::npos) break;
    von = komma + 2;
  }
  Font* klein = Font_Get(FONT_WINZIG);
  // The list's own font is tried first and the tiny one after it; a font that could not be loaded
  // is skipped.
  for (Font* font : {f, klein}) {
    if (font == nullptr) continue;
    // The second line starts where the first line's names start: after the
    // tab of the line (20) and "Attribute: ".
    const std::size_t tab = kopf.rfind("^tl", 0) == 0 ? 7 : 0;
    // The heading is measured without its tab code, so the tab's 20 pixels are added by hand. A
    // heading 55 pixels wide gives 75, and the second line then begins with "^tl0075".
    const int32_t einzug_x = 20 + Text_Breite(font, kopf.substr(tab).c_str());
    const std::string einzug = Temp_Sprintf("^tl%04d", static_cast<int>(einzug_x));
    std::string eins = kopf, zwei;
    std::size_t n = 0;
    for (; n < namen.size(); ++n) {
      // The trial line includes the comma it would end in if more names follow, so adding that
      // comma afterwards cannot push the line over its room. With names A, B and C the second
      // trial ends in "A, B,".
      const std::string probe = eins + (n ? ", " : "") + namen[n] + (n + 1 < namen.size() ? "," : "");
      // The first name stays on this line even when it is too wide, since a line with the bare
      // heading would gain nothing.
      if (n > 0 && Text_Breite(font, probe.c_str()) > ZEILE_RAUM) break;
      eins += (n ? ", " : "") + namen[n];
    }
    if (n < namen.size()) eins += ",";
    for (std::size_t k = n; k < namen.size(); ++k) zwei += (k > n ? ", " : "") + namen[k];
    const bool passt = Text_Breite(font, (einzug + zwei).c_str()) <= VIERTE_ZEILE_RAUM;
    // Goes on to the tiny font if there is one. The last usable font takes the list in any case,
    // shortened if need be.
    if (!passt && font != klein && klein != nullptr) continue;
    z.font = font;
    z.text[2] = eins;
    // The names are shortened without their indent, so the indent is taken off the room first.
    z.text.push_back(einzug + (passt ? zwei : Text_Mit_Punkten(font, zwei, VIERTE_ZEILE_RAUM - einzug_x)));
    // Four lines in the row of 52: 11, 23, 35, 47.
    z.y = {11, 23, 35, 47};
    return z;
  }
  z.text[2] = Text_Mit_Punkten(f, attribute, ZEILE_RAUM);
  return z;
}

void zeile_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  Font* f = Font_Get(FONT_TEXT);
  if (b == nullptr || f == nullptr) return;
  // The icon's number gives the row on screen, and adding z.oben gives the entry in the list.
  const int reihe = icon->nummer - JUGEND_ICON_ZEILE;
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, reihe & 1 ? farbe(20, 32, 84) : farbe(26, 40, 100));
  const int i = z.oben + reihe;
  const int team = aktuelles_team();
  // An empty list puts its notice in the top row; the other rows, like those past the end of a
  // short list, show just their stripe.
  if (z.liste.empty() && reihe == 0) {
    Text_Ausgabe(b, f, "^c%05dKein Eintrag vorhanden.", 6, 14, static_cast<int>(blass()));
    return;
  }
  if (i < 0 || i >= static_cast<int>(z.liste.size())) return;
  const int spnr = z.liste[static_cast<std::size_t>(i)];
  // Also true for a pre-contract this club has cancelled, because the cancelled contract stays
  // with the club.
  const bool eigener = Teamspieler_Jugendspieler_Angebot_Von_Team(spnr) == team;
  if (eigener) Bitmap_Rechteck_Fuellen(b, 0, 0, 3, b->hoehe, gold());
  // Three lines of the entry, the pre-contract beside them; a long list of
  // attributes goes on in a fourth (eintrag_zeilen).
  const Eintrag_Zeilen zeilen = eintrag_zeilen(f, Jugendarbeit_Eintrag_Text(team, spnr, i + 1));
  // The first two lines keep the list's font; the attribute lines use the one eintrag_zeilen
  // settled on.
  const auto zeile_zeichnen = [&](std::size_t k) {
    Text_Ausgabe(b, k < 2 ? f : zeilen.font, "^c%05d%s", 6, zeilen.y[k], static_cast<int>(k == 0 ? gold() : blass()),
                 zeilen.text[k].c_str());
  };
  const bool vier = zeilen.text.size() > 3;
  for (std::size_t k = 0; k < zeilen.text.size() && k < 3; ++k) zeile_zeichnen(k);
  // The pre-contract column stands over what a long line of attributes
  // leaves; beside four lines it takes the places of their first three, and
  // the fourth runs on below it.
  Bitmap_Rechteck_Fuellen(b, 414, 0, b->breite - 414, b->hoehe, reihe & 1 ? farbe(20, 32, 84) : farbe(26, 40, 100));
  const std::string vv = Jugendarbeit_Vorvertrag_Text(team, spnr);
  std::size_t von = 0;
  // The column has room for three lines, so Jugendarbeit_Vorvertrag_Text must not deliver more.
  for (int zeile = 0; zeile < 3 && von <= vv.size(); ++zeile) {
    const std::size_t bis = vv.find("^l", von);
    Text_Ausgabe(b, f, "^c%05d%s", 420, vier ? zeilen.y[static_cast<std::size_t>(zeile)] : 12 + 14 * zeile,
                 static_cast<int>(eigener ? gold() : blass()),
                 vv.substr(von, bis == std::string::npos ? std::string::npos : bis - von).c_str());
    if (bis == std::string::npos) break;
    von = bis + 2;
  }
  // Has to come after the column's background fill, which would otherwise wipe out the part of
  // this line right of x 414.
  if (vier) zeile_zeichnen(3);
}

void zeile_klick(Menue_Icon* icon, uint32_t) {
  if (icon == nullptr) return;
  const int i = z.oben + icon->nummer - JUGEND_ICON_ZEILE;
  // Clicks on blank rows below the end of the list do nothing.
  if (i < 0 || i >= static_cast<int>(z.liste.size())) return;
  // False means that nothing was changed, so there is nothing to redraw.
  if (!Jugendarbeit_Spieler_Klick(aktuelles_team(), z.liste[static_cast<std::size_t>(i)])) return;
  refresh(icon->nummer);
  refresh(JUGEND_ICON_BALKEN);
  refresh(JUGEND_ICON_BUDGET);
  zeigen();
}

void blaettern_klick(Menue_Icon* icon, uint32_t) {
  if (icon == nullptr) return;
  const int vorher = z.oben;
  // Moves one row less than a page, so one entry stays in view: with six rows, going down from 0
  // makes the former last row, entry 5, the top one. Overshooting either end is allowed here
  // because liste_neu corrects it.
  z.oben += icon->nummer == JUGEND_ICON_HOCH ? -(JUGEND_SICHTBAR - 1) : JUGEND_SICHTBAR - 1;
  liste_neu();
  // Already at the end of the list, so the rows need no redraw.
  if (z.oben == vorher) return;
  for (int r = 0; r < JUGEND_SICHTBAR; ++r) refresh(JUGEND_ICON_ZEILE + r);
  zeigen();
}

void pfeil_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  Font* f = Font_Get(FONT_TEXT);
  if (b == nullptr || f == nullptr) return;
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, blass());
  Bitmap_Rechteck_Fuellen(b, 1, 1, b->breite - 2, b->hoehe - 2, farbe(28, 44, 110));
  Text_Ausgabe(b, f, "^c%05d^tz%04d%s", 0, b->hoehe / 2 + 4, static_cast<int>(blass()), b->breite / 2,
               icon->nummer == JUGEND_ICON_HOCH ? "^" : "v");
}

// The youth work's yearly figures as columns, each with its name and amount
// beside it; the tallest stands for the largest.
void balken_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  Font* f = Font_Get(FONT_TEXT);
  if (b == nullptr || f == nullptr) return;
  seiten::feld(b, false);
  const int team = aktuelles_team();
  // These are the booked figures, so a budget merely set on the rocker does not show in the
  // columns until it is taken over.
  const Jugendarbeit_Zahlen z = Jugendarbeit_Jahreszahlen(team);
  Text_Ausgabe(b, f, "^c%05dJugendarbeit^lpro Jahr:", 8, 20, static_cast<int>(gold()));
  const struct {
    const char* name;
    int32_t betrag;
    Farbe_16 farbe;
  } spalten[3] = {{"Budget", z.budget, gold()},
                  {"Vorverträge"_w, z.vorvertraege, farbe(90, 200, 110)},
                  {"Jugendspäher"_w, z.spaeher, farbe(110, 160, 240)}};
  // The 1 keeps the division below from dividing by zero for a club without any youth costs.
  const int32_t groesste = std::max({z.budget, z.vorvertraege, z.spaeher, int32_t{1}});
  const int oben = 6, unten = b->hoehe - 6;
  for (int i = 0; i < 3; ++i) {
    const int x = 130 + 145 * i;
    // Scaled to the largest amount: in a panel 48 high the full column is 36, so 5 million beside
    // a largest of 10 million gives 18. The 64-bit product is needed because amounts above roughly
    // 59 million times 36 no longer fit into 32 bits.
    const int hoehe = static_cast<int>(int64_t{spalten[i].betrag} * (unten - oben) / groesste);
    // The column: a frame of the full height, filled line by line up to its amount.
    Bitmap_Linie(b, x, oben, x, unten, seiten::grau());
    Bitmap_Linie(b, x + 15, oben, x + 15, unten, seiten::grau());
    for (int d = 1; d < 15; ++d) Bitmap_Linie(b, x + d, unten, x + d, unten - hoehe, spalten[i].farbe);
    // Drawn last, the base line covers the single row of colour that an amount of 0 leaves at the
    // bottom.
    Bitmap_Linie(b, x, unten, x + 15, unten, blass());
    Text_Ausgabe(b, f, "^c%05d%s", x + 22, 20, static_cast<int>(blass()), spalten[i].name);
    Text_Ausgabe(b, f, "^c%05d%s", x + 22, 36, static_cast<int>(spalten[i].farbe), geld(spalten[i].betrag, team));
  }
}

// --- The scouts' page -------------------------------------------------------------

int32_t spaeher_gehalt(int slot) {
  const Scout_Profil* p = Assis_Scout_Profil(slot);
  return p ? p->gehalt * 1000 : 0;
}

// The club's scout under contract, -1 when none.
int spaeher_unter_vertrag(int team) {
  for (int slot = 0; slot < ASSI_SCOUTS; ++slot)
    if (Assis_Scout_Eingestellt(team, slot)) return slot;
  return -1;
}

void spaeher_karte_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  Font* f = Font_Get(FONT_TEXT);
  const Scout_Profil* p = icon ? Assis_Scout_Profil(icon->nummer - JUGEND_ICON_SPAEHER_KARTE) : nullptr;
  if (b == nullptr || f == nullptr || p == nullptr) return;
  const bool eigener = Assis_Scout_Eingestellt(aktuelles_team(), icon->nummer - JUGEND_ICON_SPAEHER_KARTE);
  seiten::feld(b, eigener);
  // The card: his name, then what the catalogue says of him.
  const std::string info = p->info;
  std::size_t von = 0;
  // The first line of the catalogue text is the name and goes in gold; lines after the fourth are
  // left out.
  for (int zeile = 0; zeile < 4 && von <= info.size(); ++zeile) {
    const std::size_t bis = info.find("^l", von);
    Text_Ausgabe(b, f, "^c%05d%s", 8, 14 + 16 * zeile, static_cast<int>(zeile == 0 ? gold() : blass()),
                 info.substr(von, bis == std::string::npos ? std::string::npos : bis - von).c_str());
    if (bis == std::string::npos) break;
    von = bis + 2;
  }
}

void spaeher_vertrag_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  Font* f = Font_Get(FONT_TEXT);
  const int slot = icon ? icon->nummer - JUGEND_ICON_SPAEHER_VERTRAG : -1;
  // The bitmap test comes first, so the slot of -1 that stands for a missing icon is not looked
  // up.
  if (b == nullptr || f == nullptr || Assis_Scout_Profil(slot) == nullptr) return;
  const int team = aktuelles_team();
  const bool eigener = Assis_Scout_Eingestellt(team, slot);
  seiten::feld(b, eigener);
  if (eigener)
    Text_Ausgabe(b, f, "^c%05d^tz%04dVertrag: %d M.", 0, 26, static_cast<int>(gold()), b->breite / 2,
                 Assis_Scout_Monate(team, slot));
  // A salary in the millions takes a smaller font to stay in the field.
  const std::string gehalt = geld(spaeher_gehalt(slot), team);
  if (Font* g = seiten::passend(gehalt + " / J.", b->breite - 6))
    Text_Ausgabe(b, g, "^c%05d^tz%04d%s / J.", 0, 50, static_cast<int>(blass()), b->breite / 2, gehalt.c_str());
}

void spaeher_dauer_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  const int n = icon->nummer - JUGEND_ICON_SPAEHER_DAUER;
  const int team = aktuelles_team();
  // The offers are numbered through all scouts, with JUGEND_SPAEHER_JAHRE of them for each. If
  // that were 3, offer 7 would belong to slot 2 (7 / 3) and run for two years (7 % 3 + 1).
  const int slot = n / JUGEND_SPAEHER_JAHRE;
  // Another scout under contract leaves this one's offers greyed.
  const int hat = spaeher_unter_vertrag(team);
  // Grey is just the look: a click on such an offer still arrives and gets the message that one
  // scout is the limit.
  seiten::knopf(b, Jugendarbeit_Spaeher_Angebot_Text(team, slot, n % JUGEND_SPAEHER_JAHRE + 1), false,
                hat >= 0 && hat != slot);
}

void spaeher_alle_auffrischen() {
  // Counts on the numbers of cards, contract fields and offers lying in this order, with the
  // offers last. Hiring one scout changes the offers of the others too, hence the redraw of the
  // whole page.
  for (int n = JUGEND_ICON_SPAEHER_KARTE; n < JUGEND_ICON_SPAEHER_DAUER + ASSI_SCOUTS * JUGEND_SPAEHER_JAHRE; ++n)
    seiten::auffrischen(n);
}

void spaeher_dauer_klick(Menue_Icon* icon, uint32_t) {
  if (icon == nullptr) return;
  const int n = icon->nummer - JUGEND_ICON_SPAEHER_DAUER;
  if (!Jugendarbeit_Spaeher_Anheuern(aktuelles_team(), n / JUGEND_SPAEHER_JAHRE, n % JUGEND_SPAEHER_JAHRE + 1)) return;
  spaeher_alle_auffrischen();
  zeigen();
}

void umschalter_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  seiten::knopf(b, z.spaeher ? "Zurück zu den Jugendspielern"_w : "Jugendspäher"_w, z.spaeher);
}

// Declared ahead because umschalter_klick needs both tables, while the players' table in turn
// names umschalter_klick as a handler.
std::vector<Menue_Icon>& icons();
std::vector<Menue_Icon>& spaeher_icons();

// The list area below the budget, between the page's head and its button.
constexpr int BEREICH_Y1 = LISTE_Y - 2, BEREICH_Y2 = BALKEN_Y + BALKEN_H + 2;

void umschalter_klick(Menue_Icon*, uint32_t) {
  // Switched before the redraw, because the title and the switch button choose their texts by this
  // flag.
  z.spaeher = !z.spaeher;
  // Clears the strip with the list, the arrows and the bar panel. Title, budget fields and switch
  // button lie outside it and stay.
  Menue_Screen_Icons_Im_Bereich_Loeschen(0x2 | 0x10, 4, BEREICH_Y1, 596, BEREICH_Y2);
  std::vector<Menue_Icon>& t = z.spaeher ? spaeher_icons() : icons();
  // The records may have changed while the scouts were shown, so the players are read again on the
  // way back.
  if (!z.spaeher) liste_neu();
  Menue_Screen_Icons_Hinzufuegen(t.data());
  // The table ends with an entry whose number is -1.
  for (Menue_Icon* i = t.data(); i->nummer != -1; ++i) refresh(i->nummer);
  // Title and switch button are not in the scouts' table, so the loop alone would leave their old
  // texts standing.
  refresh(JUGEND_ICON_TITEL);
  refresh(JUGEND_ICON_SPAEHER);
  Menue_Screen_Icons_Im_Bereich_Zeichnen(0, REFRESH_BITTE, 0, 40, 640, 440);
  zeigen();
}

constexpr const char* kInfoDauer = "Den Jugendspäher für diese Dauer einstellen"_w;
constexpr const char* kInfoSpaeher = "Zwischen den Jugendspielern und den Jugendspähern wechseln"_w;

std::vector<Menue_Icon> spaeher_icons_bauen() {
  // The scouts share the height of the list and the bar panel evenly, so both pages fill the same
  // strip.
  constexpr int hoehe = (BALKEN_Y + BALKEN_H - LISTE_Y) / ASSI_SCOUTS;
  std::vector<Menue_Icon> v;
  for (int slot = 0; slot < ASSI_SCOUTS; ++slot) {
    const int y = LISTE_Y + hoehe * slot;
    // The contract field is wide enough for a salary in the millions.
    // clang-format off
    Icon_Zeilen_Anhaengen(v, {
        {.nummer = JUGEND_ICON_SPAEHER_KARTE + slot, .x = LISTE_X, .y = y, .w = 276, .h = hoehe - 4, .ebene = 2,
         .fuellung = 23, .flags = ICON_OHNE_MAUS, .refresh = &spaeher_karte_refresh},
        {.nummer = JUGEND_ICON_SPAEHER_VERTRAG + slot, .x = LISTE_X + 280, .y = y, .w = JUGEND_SPAEHER_VERTRAG_BREITE,
         .h = hoehe - 4, .ebene = 2, .fuellung = 23, .flags = ICON_OHNE_MAUS, .refresh = &spaeher_vertrag_refresh},
        {.nummer = JUGEND_ICON_SPAEHER_DAUER + JUGEND_SPAEHER_JAHRE * slot, .x = LISTE_X + 388, .y = y + 1, .w = 192,
         .h = 22, .ebene = 2, .fuellung = 23, .klick = &spaeher_dauer_klick, .refresh = &spaeher_dauer_refresh,
         .info = kInfoDauer, .anzahl = JUGEND_SPAEHER_JAHRE, .dy = 24},
    });
    // clang-format on
  }
  // The default entry marks the end of the table for loops that run up to number -1.
  v.push_back(Menue_Icon{});
  return v;
}

std::vector<Menue_Icon>& spaeher_icons() {
  // Built on the first call and kept, so the pointer registered in Jugendarbeit_Init stays valid.
  static std::vector<Menue_Icon> t = spaeher_icons_bauen();
  return t;
}

constexpr const char* kInfoZeile = "Vorvertrag anbieten oder kündigen"_w;
constexpr const char* kInfoBudget = "Jugendbudget pro Jahr einstellen";

std::vector<Menue_Icon> icons_bauen() {
  // Three x positions for each arrow, centred on 8 and 183 where Jugendarbeit_Kosten_Wippe_Refresh
  // draws them. Whoever changes the field's width has to move both.
  const int16_t px[6] = {5, 8, 11, 180, 183, 186};
  for (int a = 0; a < 6; ++a) budget_wert.pfeil_x[a] = px[a], budget_wert.pfeil_y[a] = 10;
  // Points straight into the page's state, so z must stay one static object; assigning a fresh
  // Zustand to it keeps this address.
  budget_wert.ziel_i32 = &z.budget;
  budget_wert.schritt = BUDGET_SCHRITT;
  constexpr int pfeil_x = LISTE_X + LISTE_BREITE + 4;
  // clang-format off
  return Icon_Tabelle({
      {.nummer = JUGEND_ICON_TITEL, .x = 8, .y = 46, .w = 380, .h = 32, .ebene = 2, .fuellung = 23,
       .flags = ICON_OHNE_MAUS, .refresh = &titel_refresh},
      {.nummer = JUGEND_ICON_BUDGET, .x = 396, .y = 46, .w = 192, .h = 20, .ebene = 2, .fuellung = 23,
       .flags = ICON_WERT | ICON_WIPPE_WEITER, .klick = &budget_klick, .refresh = &Jugendarbeit_Kosten_Wippe_Refresh,
       .info = kInfoBudget, .daten = &budget_wert},
      {.nummer = JUGEND_ICON_UEBERNEHMEN, .x = 396, .y = 70, .w = 192, .h = 20, .ebene = 2, .fuellung = 23,
       .klick = &uebernehmen_klick, .refresh = &uebernehmen_refresh},
      {.nummer = JUGEND_ICON_ZEILE, .x = LISTE_X, .y = LISTE_Y, .w = LISTE_BREITE, .h = ZEILE_H - 2, .ebene = 2,
       .fuellung = 23, .klick = &zeile_klick, .refresh = &zeile_refresh, .info = kInfoZeile,
       .anzahl = JUGEND_SICHTBAR, .dy = ZEILE_H},
      {.nummer = JUGEND_ICON_BALKEN, .x = LISTE_X, .y = BALKEN_Y, .w = LISTE_BREITE, .h = BALKEN_H, .ebene = 2,
       .fuellung = 23, .flags = ICON_OHNE_MAUS, .refresh = &balken_refresh},
      {.nummer = JUGEND_ICON_SPAEHER, .x = LISTE_X, .y = BEREICH_Y2 + 2, .w = 240, .h = 24, .ebene = 2,
       .fuellung = 23, .klick = &umschalter_klick, .refresh = &umschalter_refresh, .info = kInfoSpaeher},
      {.nummer = JUGEND_ICON_HOCH, .x = pfeil_x, .y = LISTE_Y, .w = 16, .h = 38, .ebene = 2, .fuellung = 23,
       .klick = &blaettern_klick, .refresh = &pfeil_refresh},
      {.nummer = JUGEND_ICON_RUNTER, .x = pfeil_x, .y = LISTE_Y + ZEILE_H * JUGEND_SICHTBAR - 40, .w = 16, .h = 38,
       .ebene = 2, .fuellung = 23, .klick = &blaettern_klick, .refresh = &pfeil_refresh},
  });
  // clang-format on
}

std::vector<Menue_Icon>& icons() {
  static std::vector<Menue_Icon> t = icons_bauen();
  return t;
}

}  // namespace

// Collects the players who belong to the club or are being watched by it, strongest first. An
// unknown club or a missing array gives an empty list.
std::vector<int> Jugendarbeit_Liste(int team) {
  std::vector<int> v;
  const Jugend_Entwicklung* e = Teamspieler_Jugend_Entwicklung();
  if (e == nullptr || team < 0 || team >= Team_Anzahl()) return v;
  for (int i = 0; i < MAX_JUGENDSPIELER; ++i) {
    const int spnr = e[i].spnr;
    // 0xFFFF marks an unused entry.
    if (e[i].spnr == 0xFFFF) continue;
    if (e[i].verein == team || Teamspieler_Jugendspieler_Wird_Beobachtet(team, spnr)) v.push_back(spnr);
  }
  // The stable sort leaves players of equal strength in array order, so they don't swap places
  // when the list is read again.
  std::stable_sort(v.begin(), v.end(), [](int a, int b) { return Spieler_Staerke(a) > Spieler_Staerke(b); });
  return v;
}

// The salary he would ask for, in full currency units. The valuation delivers it in thousands, so
// 24 becomes 24000, and anything below 1 is raised to 1000.
int32_t Jugendarbeit_Gehalt(int team, int spnr) {
  int32_t gehalt = 0;
  Spieler_Marktwert_Berechnen(team, spnr, -1, -1, 12, &gehalt, nullptr, 1);
  return std::max(gehalt, 1) * 1000;
}

// Builds the three lines of an entry, parted by "^l". eintrag_zeilen takes them apart again and
// looks for ": " and ", " in the third, so the two functions must change together.
std::string Jugendarbeit_Eintrag_Text(int, int spnr, int nummer) {
  std::string attribute;
  for (int a = 0; a < SP_ATTRIBUT_BLOCK - 4; ++a) {
    if (!Spieler_Attribut_Vorhanden(spnr, a, -1)) continue;
    // Attributes he has but with a value below 75 percent are left out of the line.
    if (Spieler_Wert(SP_KRAFT + a, spnr, 0, WERT_LESEN_PROZENT) < 75) continue;
    if (!attribute.empty()) attribute += ", ";
    attribute += Spieler_Attribut_Name(a);
  }
  if (attribute.empty()) attribute = "keine";
  const Jugend_Entwicklung* e = eintrag(spnr);
  // A missing youth record and the empty club 0xFFFF both become -1.
  const int verein = e && e->verein != 0xFFFF ? e->verein : -1;
  const char* vorname = Spieler_Vorname(spnr);
  const char* name = Spieler_Name(spnr);
  const std::string voll = std::string(vorname ? vorname : "") + " " + (name ? name : "");
  // The nation's flag is its team's crest, drawn the height of a capital.
  // After the age the line tells what he plays and how tall he is.
  return Temp_Sprintf(
      "^fb0007%2d^fe. %s%s ^gll%04d,^tl0132%d Jahre, ^tl0187%s, ^tl0289%s^l^tl0020Jugendspieler von "
      "%s,^tl0250St\xe4rke %d^l^tl0020Attribute: %s",
      nummer, voll.c_str(), "", Spieler_Nation(spnr), Spieler_Alter(spnr), Spieler_Positionswort(spnr),
      Temp_Sprintf("%d cm", Spieler_Groesse(spnr)), team_name(verein), Spieler_Staerke(spnr), attribute.c_str());
}

// At most three lines for the column: the other club's name, this club's running or cancelled
// contract, or the salary he would cost.
std::string Jugendarbeit_Vorvertrag_Text(int team, int spnr) {
  const int bei = Teamspieler_Jugendspieler_Angebot_Von_Team(spnr);
  if (bei >= 0 && bei != team) return Temp_Sprintf("Vorvertrag^lbei^l%s.", team_name(bei));
  if (bei == team) {
    const int32_t gehalt = gehalt_vorvertrag(spnr);
    if (gehalt <= 0) return "Vorvertrag^lwurde bereits^lgekündigt."_w;
    const std::string jahr = geld(gehalt, team);
    return Temp_Sprintf("^tl0014Vorvertrag:^l%s / J.^lInsg. %s", jahr.c_str(), geld(investiert(spnr), team));
  }
  return Temp_Sprintf("^tl0014Vorvertrag:^lNoch keiner.^l(%s / J.)", geld(Jugendarbeit_Gehalt(team, spnr), team));
}

// Offers a pre-contract to a free player or cancels the club's own. True means the records have
// changed; a no from the user, another club's player or a contract already cancelled gives false.
bool Jugendarbeit_Spieler_Klick(int team, int spnr) {
  if (team < 0 || team >= Team_Anzahl()) return false;
  const int bei = Teamspieler_Jugendspieler_Angebot_Von_Team(spnr);
  const char* vorname = Spieler_Vorname(spnr);
  const char* nachname = Spieler_Name(spnr);
  const std::string name = std::string(vorname ? vorname : "") + " " + (nachname ? nachname : "");
  if (bei < 0) {
    const std::string gehalt = geld(Jugendarbeit_Gehalt(team, spnr), team);
    const char* frage = Temp_Sprintf(
        "Möchten Sie %s für %s Jahresgehalt verpflichten ? An seinem 18. Geburtstag wird er Ihrem Team dann zur "
        "Verfügung stehen. Falls Sie den Vorvertrag jedoch vorher kündigen, ist der Spieler (und das investierte "
        "Geld) über alle Berge. "_w,
        name.c_str(), gehalt.c_str());
    if (!Menue_Requester(REQUESTER_FRAGE, team, frage, "Ja, der Junge ist klasse !", "Das ist er nicht wert !"_w, 0))
      return false;
    Teamspieler_Jugendspieler_Vorvertrag(spnr, team);
    // Reads the contract back instead of assuming that it was made.
    return Teamspieler_Jugendspieler_Angebot_Von_Team(spnr) == team;
  }
  if (bei != team) return false;
  const int32_t gehalt = gehalt_vorvertrag(spnr);
  // Stops a second cancellation, which would otherwise book the penalty again.
  if (gehalt <= 0) return false;
  // Three twelfths of the yearly salary: 24000 gives 6000. Multiplying first avoids losing a
  // remainder before the result is formed.
  const int32_t strafe = gehalt * 3 / 12;
  const std::string bisher = geld(investiert(spnr), team), strafe_text = geld(strafe, team);
  const char* frage = Temp_Sprintf(
      "Sind Sie sicher, daß Sie den Vorvertrag mit %s kündigen möchten ? Die bisher investierten %s an Gehältern "
      "wären dann vergebens gewesen... Zudem wäre eine Vertragsstrafe von 3 Monatsgehältern (%s) fällig."_w,
      name.c_str(), bisher.c_str(), strafe_text.c_str());
  if (!Menue_Requester(REQUESTER_FRAGE, team, frage, "Ja, weg mit ihm !", "Ich probier's weiter mit ihm !", 0))
    return false;
  // Booked after the yes and from the amount worked out above, since the next step sets the salary
  // it is based on to 0.
  Bank_Buchen(team, -1, static_cast<Betrag>(strafe), BUCHUNG_STRAFEN, 1, -1);
  // The club keeps its cancelled pre-contract without paying him: nobody
  // else signs him, and at 18 he leaves the game.
  Teamspieler_Wert(TEAMSP_GEHALT, Team_Jugendteam(), spnr, 0, WERT_SCHREIBEN);
  return true;
}

// Books a higher youth budget once the user agrees. It leaves the rocker alone, so the caller has
// to run budget_einrichten after a true.
bool Jugendarbeit_Budget_Uebernehmen(int team, int32_t betrag) {
  if (team < 0 || team >= Team_Anzahl()) return false;
  const int32_t bisher = budget_gebucht(team);
  if (betrag == bisher) return false;
  // The season's youth costs may rise, never fall.
  if (betrag < bisher) return false;
  if (!Menue_Requester(REQUESTER_FRAGE, team,
                       "Möchten Sie den eingestellten Betrag wirklich übernehmen ? Denken Sie daran, daß diese Kosten "
                       "in der laufenden Saison nicht mehr verringert werden können."_w,
                       "Ja, ich will !", "Um Himmels Willen, Nein!", 0))
    return false;
  Team_Wert(TEAM_JUGEND_BETRAG, team, betrag, WERT_SCHREIBEN);
  return true;
}

std::string Jugendarbeit_Spaeher_Angebot_Text(int team, int slot, int jahre) {
  return Temp_Sprintf("%d J. a %s", jahre, geld(spaeher_gehalt(slot), team));
}

// Hires a scout for the given number of years, after checking club, slot and duration. Returns
// true when the contract was set.
bool Jugendarbeit_Spaeher_Anheuern(int team, int slot, int jahre) {
  const Scout_Profil* p = Assis_Scout_Profil(slot);
  if (team < 0 || team >= Team_Anzahl() || p == nullptr || jahre < 1 || jahre > JUGEND_SPAEHER_JAHRE) return false;
  // Two scouts of one club would only quarrel.
  const int hat = spaeher_unter_vertrag(team);
  // The club's own scout passes this test, so a contract can be made anew with him while the old
  // one still runs.
  if (hat >= 0 && hat != slot) {
    Menue_Requester(REQUESTER_MELDUNG, team,
                    "Sie dürfen nur einen Jugendspäher unter Vertrag haben, da sonst wilde Streitereien die Folge "
                    "wären !"_w,
                    nullptr, nullptr, 0);
    return false;
  }
  const std::string preis = geld(spaeher_gehalt(slot), team);
  const char* frage = Temp_Sprintf(
      "Möchten Sie wirklich %s zum Preis von %s pro Jahr für die Dauer von %d %s anheuern ? (er behält sich vor, im "
      "Falle des Ab-/Aufstiegs sein Gehalt entsprechend anzupassen...)"_w,
      p->name, preis.c_str(), jahre, jahre == 1 ? "Jahr" : "Jahren");
  if (!Menue_Requester(REQUESTER_FRAGE, team, frage, nullptr, nullptr, 0)) return false;
  // The term goes over in months, so two years are 24, and the salary in the catalogue's thousands
  // rather than in the full amount shown in the question.
  Assis_Scout_Setzen(team, slot, true, 12 * jahre, p->gehalt);
  return true;
}

// Yearly costs for the bar panel. Cancelled pre-contracts are still found by the loop but add 0,
// and an unknown club gets the default figures.
Jugendarbeit_Zahlen Jugendarbeit_Jahreszahlen(int team) {
  Jugendarbeit_Zahlen z;
  if (team < 0 || team >= Team_Anzahl()) return z;
  z.budget = budget_gebucht(team);
  const Jugend_Entwicklung* e = Teamspieler_Jugend_Entwicklung();
  for (int i = 0; e != nullptr && i < MAX_JUGENDSPIELER; ++i)
    if (e[i].spnr != 0xFFFF && Teamspieler_Jugendspieler_Angebot_Von_Team(e[i].spnr) == team)
      z.vorvertraege += gehalt_vorvertrag(e[i].spnr);
  const int slot = spaeher_unter_vertrag(team);
  if (slot >= 0) z.spaeher = spaeher_gehalt(slot);
  return z;
}

// The flag alone is not enough, since it may still be set after the screen has been left.
bool Jugendarbeit_Spaeher_Gezeigt() { return z.spaeher && Jugendarbeit_Screen_Offen(); }

// The title icon serves as the mark because it stays in place on both pages.
bool Jugendarbeit_Screen_Offen() { return Menue_Screen_Icon_Ist_Vorhanden(JUGEND_ICON_TITEL) != 0; }

void Jugendarbeit_Screen_Bauen(Menue_Icon* icon, uint32_t flags) {
  if (!(flags & MENUE_OEFFNEN)) {
    Seiten_Auswahl_Requester(icon, flags);
    return;
  }
  if (aktuelles_team() < 0) return;
  Sonstige_Screen_Oeffnen();
  // With the players' page already up its icons are kept and just redrawn. The flag has to be
  // tested before it is reset below, or the scouts' icons would remain on the screen.
  if (!Jugendarbeit_Screen_Offen() || z.spaeher) {
    Menue_Screen_Icons_Im_Bereich_Loeschen(0x2 | 0x10, 4, 44, 596, 440);
    Menue_Screen_Icons_Hinzufuegen(icons().data());
  }
  z.spaeher = false;
  z.oben = 0;
  liste_neu();
  // Discards an amount that was set on the rocker but not taken over.
  budget_einrichten(aktuelles_team());
  for (Menue_Icon* i = icons().data(); i->nummer != -1; ++i) refresh(i->nummer);
  Menue_Screen_Icons_Im_Bereich_Zeichnen(0, REFRESH_BITTE, 0, 40, 640, 440);
  zeigen();
}

void Jugendarbeit_Init() {
  Menue_Icon_Tabelle_Registrieren(icons().data());
  Menue_Icon_Tabelle_Registrieren(spaeher_icons().data());
  // Fetching the players' table above has already stored the address of z.budget in budget_wert;
  // the assignment replaces the contents and leaves that address valid.
  z = Zustand{};
}
