/*
 * Builds the transfer search page and runs it from filter click to finished list. The page's icon
 * table is built once, and refresh and click functions find their search slot again from the
 * icon's number. Switches and limits live in the manager's button states and the club's search
 * profile, so a click writes there, refreshes the controls and calls liste_neu(). That runs
 * Spieler_Suche_Liste, cuts the result to the list's room, measures the columns and draws the
 * rows, sharing `zeilen`, `voll` and `erste`. Spieler_Suche_Screen_Init must run before the page
 * is first opened, because it prepares the knobs' records.
 */
#include "screens/squad/spieler_suche_screen.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "graphics/bitmap_formen.h"
#include "graphics/font.h"
#include "graphics/grafik_bild.h"
#include "graphics/spieler_gesicht.h"
#include "graphics/team_bild.h"
#include "graphics/text.h"
#include "host/cp1252.h"
#include "menu/menue.h"
#include "menu/menue_check.h"
#include "menu/menue_dienste.h"
#include "menu/menue_kontextmenue.h"
#include "menu/menue_navigation.h"
#include "menu/menue_requester.h"
#include "menu/menue_zeichnen.h"
#include "records/manager.h"
#include "records/spieler.h"
#include "records/team.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "platform/maus.h"
#include "platform/temp.h"
#include "platform/timer.h"
#include "records/wettbewerb.h"
#include "squad/assis.h"
#include "squad/liga_verein.h"
#include "records/option.h"
#include "screens/kit/icon_tabelle.h"
#include "screens/kit/seiten_zeichnen.h"
#include "screens/squad/personal_screen.h"
#include "screens/squad/spieler_einsetzen.h"
#include "screens/squad/spieler_einsetzen_liste.h"
#include "screens/squad/spieler_hilfetext.h"
#include "screens/squad/spieler_kontext.h"
#include "screens/squad/spieler_screen.h"
#include "squad/spieler_suche.h"
#include "screens/squad/spielervergleich.h"
#include "screens/squad/training_screen.h"

namespace {

// A zone corner is kept as one cell number, row * SPALTEN + column, so cell 40 is row 2, column 6.
// Row 0 is the own goal line at the bottom of the picture. Drawing, dragging and clicking all
// depend on this order.
constexpr int SPALTEN = 17, ZEILEN = 27;
constexpr int ZELLE = 3;  // pixels of a grid cell on the small pitch
// The pitch measures 51 by 81 pixels, and the sliders and value boxes are placed from these two
// sizes.
constexpr int FELD_B = SPALTEN * ZELLE, FELD_H = ZEILEN * ZELLE;
constexpr int REGLER_B = 22;
// The league button's word holds either a competition's id or this value for no restriction. It
// fits the 16 bits that a word is written with.
constexpr int ALLE_LIGEN = 0xFFFF;
// The contract menu takes its entries by index from here, so the order must match the texts in
// vertrag_kontext.
constexpr int VERTRAG_GRENZEN[] = {2, 3, 6, 9, 12, 15};
constexpr int SLOT_B = 146, SLOT_H = 150;
constexpr int LISTE_X = 304, LISTE_Y = 46, LISTE_B = 288, ZEILE_H = 15;

using seiten::zeile;

// Asked anew at each use, so the page follows a change of the current manager. The result need not
// be a valid club, which is why the callers check it.
int team() { return seiten::aktuelles_team(); }
// Without a club every button reads as off.
bool knopf(int icon) { return team() >= 0 && Manager_Icon_Button_Lesen(team(), icon) != 0; }
void knopf_setzen(int t, int icon, bool an) { Manager_Icon_Button_An_Aus(t, icon, an ? 1 : 0); }
// The number stored beside a button's on/off state, for example the chosen club or league. Without
// a club it reads 0, which is also what an unset word holds.
int wort(int icon) { return team() >= 0 ? Manager_Icon_Word_Data_Lesen(team(), icon) : 0; }

// The pointer leads to the club's own profile, so writing through it changes the stored search at
// once. It is nullptr for an invalid club, and each user has to test for that.
Team_Suchprofile* profile(int t) { return seiten::team_gueltig(t) ? Team_Suchprofile_Von(t) : nullptr; }
// The assistant looks after the transfers: the search positions are his.
bool assistent(int t) { return seiten::team_gueltig(t) && Assis_Finde_Assistent(t, 3) >= 0; }

// The copies of a control lie SUCHE_ICON_SLOT_ABSTAND numbers apart. A number exactly two
// distances above `basis` gives slot 2. One that is off the grid, below the base or past the last
// slot gives -1.
int slot_von(int nummer, int basis) {
  const int d = nummer - basis;
  return d >= 0 && d % SUCHE_ICON_SLOT_ABSTAND == 0 && d / SUCHE_ICON_SLOT_ABSTAND < SUCHE_POSITIONEN
             ? d / SUCHE_ICON_SLOT_ABSTAND
             : -1;
}
// Tries the nine controls that belong to every slot. Knobs and corner handles are not among them;
// they have knauf_von and ecke_von.
int slot_eines(int nummer) {
  for (int b : {SUCHE_ICON_FELD, SUCHE_ICON_ALTER_MAX, SUCHE_ICON_ALTER_MIN, SUCHE_ICON_ALTER, SUCHE_ICON_STAERKE_MAX,
                SUCHE_ICON_STAERKE_MIN, SUCHE_ICON_STAERKE, SUCHE_ICON_TOR, SUCHE_ICON_AKTIV})
    if (slot_von(nummer, b) >= 0) return slot_von(nummer, b);
  return -1;
}
// Takes the slot's distance off again, so that one switch over the base numbers serves all slots.
// A number outside the slots comes back unchanged, because its -1 is raised to 0.
int basis_von(int nummer) { return nummer - SUCHE_ICON_SLOT_ABSTAND * std::max(slot_eines(nummer), 0); }

std::vector<Suche_Zeile> zeilen;  // every player the search shows, at most the list's maximum
bool voll = false;                // the list's last row says that it is full
// The number of hits before the list was cut, so it can be larger than `zeilen`. The title shows
// this figure.
int gesamt = 0;
int erste = 0;  // the first row shown
// The player the manager clicked in the list, and when: a second click on
// him soon after opens his page.
Suche_Zeile gewaehlt{-1, -1, 0};
// The time of the marking click; zeile_klick sets it to 0 once a double click was used up.
uint32_t gewaehlt_um = 0;
// The colour value is left out of the comparison, so the mark stays on the player when the list is
// coloured anew.
bool ist_gewaehlt(const Suche_Zeile& z) { return z.spnr == gewaehlt.spnr && z.team == gewaehlt.team; }

// The assistant's name for the help texts.
const char* assistent_name(int t) {
  // The callers ask assistent() first, so the name is wanted only while somebody holds the task.
  const Assistenten_Profil* p = Assis_Assistent_Profil(Assis_Finde_Assistent(t, 3));
  return p && p->name ? p->name : "";
}

void liste_neu();

// --- Drawing ------------------------------------------------------------------------

void panel_refresh(Menue_Icon* icon, uint32_t) {
  // A refresh can come for an icon that has no bitmap, and then there is nothing to draw on. The
  // other refresh functions begin with the same test.
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, seiten::farbe(12, 20, 54));
}

// The captions show the stored choice even while the button is off, so the manager sees what
// switching it on would bring.
std::string knopf_text(int n) {
  switch (n) {
    case SUCHE_ICON_TRANSFERMARKT: return "Transfermarkt";
    case SUCHE_ICON_VEREIN: return zeile("Mit %s", seiten::team_name(wort(n)));
    case SUCHE_ICON_LIGA: {
      // Both the value for all leagues and a competition without a name end in the words "allen
      // Ligen".
      const char* name = wort(n) != ALLE_LIGEN ? Wettbewerb_Get_Name(wort(n), false) : nullptr;
      return zeile("Mit Vereinen aus %s", name ? name : "allen Ligen");
    }
    case SUCHE_ICON_VERTRAG: {
      int m = wort(n);
      // A word that is none of the six limits is shown as 12. One never set reads 0 and gives "(<
      // 12 Monate)". Only the caption is corrected here; the stored word stays as it is.
      if (std::find(std::begin(VERTRAG_GRENZEN), std::end(VERTRAG_GRENZEN), m) == std::end(VERTRAG_GRENZEN)) m = 12;
      return zeile("Auslaufende Vertr. (< %2d Monate)", m);
    }
    default: return "nur";
  }
}

void knopf_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  seiten::knopf(b, "", knopf(icon->nummer));
  seiten::mittig(b, b->hoehe / 2 + 4, knopf(icon->nummer) ? seiten::gold() : seiten::blass(), knopf_text(icon->nummer));
}

// What each "nur" button keeps, beside it.
const char* nur_text(int n) {
  switch (n) {
    case SUCHE_ICON_FREIGEGEBEN: return "freigegebene";
    case SUCHE_ICON_ANGEBOT: return "mit Angebot";
    case SUCHE_ICON_EIGENES_ANGEBOT: return "mit eigenem Angebot";
    case SUCHE_ICON_NUR_EIGENE: return "eigene Spieler";
    default: return "beobachtete";
  }
}

// Only the own players' text has a shorter form; the others come back unchanged.
const char* nur_kurz(int n) { return n == SUCHE_ICON_NUR_EIGENE ? "eigene" : nur_text(n); }

void nur_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, seiten::farbe(12, 20, 54));
  const bool an = knopf(icon->nummer);
  Bitmap_Rechteck_Fuellen(b, 0, 0, 30, b->hoehe, an ? seiten::farbe(48, 70, 150) : seiten::knopf_grund());
  // The frame round the 30 pixel box is one pixel wide when off and two when on. Each pass moves
  // one pixel inwards: with d = 1 the sides stand at x 1 and x 28.
  for (int d = 0; d < (an ? 2 : 1); ++d) {
    const Farbe_16 c = an ? seiten::gold() : seiten::farbe(140, 160, 215);
    Bitmap_Rechteck_Fuellen(b, d, d, 30 - 2 * d, 1, c);
    Bitmap_Rechteck_Fuellen(b, d, b->hoehe - 1 - d, 30 - 2 * d, 1, c);
    Bitmap_Rechteck_Fuellen(b, d, d, 1, b->hoehe - 2 * d, c);
    Bitmap_Rechteck_Fuellen(b, 29 - d, d, 1, b->hoehe - 2 * d, c);
  }
  if (Font* f = Font_Get(2))
    Text_Ausgabe(b, f, "^c%05d^tz0015nur", 0, b->hoehe / 2 + 4,
                 seiten::farbwert(an ? seiten::gold() : seiten::blass()));
  // A text too wide for the button even in the smallest font takes its
  // short form: "nur eigene" reads whole where "eigene Spie…" would not.
  std::string text = nur_text(icon->nummer);
  // The text starts at 34, behind the box and a gap of 4, and keeps 2 pixels free at the right. A
  // button 104 wide therefore leaves 68 pixels, one 144 wide leaves 108.
  const int platz = b->breite - 34 - 2;
  if (Font* f = seiten::passend(text, platz); f && Text_Breite(f, text.c_str()) > platz) text = nur_kurz(icon->nummer);
  seiten::links(b, 34, b->hoehe / 2 + 4, seiten::blass(), text);
}

// The heading of the search positions; while the assistant holds the
// transfers it says so instead, and a click on it takes them over.
void ueberschrift_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, seiten::farbe(12, 20, 54));
  const std::string hinweis = Assi_Aufgabe_Hinweis(team(), ASSI_TRANSFERS);
  if (hinweis.empty())
    seiten::links(b, 2, 13, seiten::gold(), "Suchpositionen:");
  else
    seiten::links(b, 2, 13, seiten::blass(), hinweis);
}

// The small pitch: the own goal at the bottom (row 0), the slot's zone or,
// for a goalkeeper search, the goal lit.
void feld_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  const int s = slot_von(icon->nummer, SUCHE_ICON_FELD);
  const Team_Suchprofile* p = profile(team());
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, seiten::farbe(12, 20, 54));
  // The stripes are three cells, or 9 pixels, high. Rows count from the bottom while pixels count
  // from the top, so row 0 is painted at y 78 and row 26 at y 0.
  for (int r = 0; r < ZEILEN; ++r)
    Bitmap_Rechteck_Fuellen(b, 0, (ZEILEN - 1 - r) * ZELLE, FELD_B, ZELLE,
                            (r / 3) % 2 ? seiten::farbe(40, 120, 60) : seiten::farbe(46, 136, 68));
  Bitmap_Rechteck_Fuellen(b, 0, FELD_H / 2, FELD_B, 1, seiten::farbe(200, 230, 200));
  // The grass is painted before this test, so a pitch without a profile still looks like a pitch.
  if (p == nullptr || s < 0) return;
  const bool aktiv = p->aktiv[s] != 0;
  const Farbe_16 c = aktiv ? seiten::gold() : seiten::blass();
  // A goalkeeper search lights only the goal, 18 by 4 pixels in the middle of the bottom edge. The
  // zone keeps its stored corners and shows again when the goalkeeper switch goes off.
  if (p->torwart[s]) {
    Bitmap_Rechteck_Fuellen(b, FELD_B / 2 - 9, FELD_H - 4, 18, 4, c);
    return;
  }
  const int z1 = p->zone_von[s] / SPALTEN, s1 = p->zone_von[s] % SPALTEN;
  const int z2 = p->zone_bis[s] / SPALTEN, s2 = p->zone_bis[s] % SPALTEN;
  // The two stored corners may come in either order, because feld_klick does not sort them. Min
  // and max make a proper rectangle, and x1 and y1 lie one pixel past it. Rows 2 to 5 with columns
  // 6 to 9 give x 18 to 30 and y 63 to 75.
  const int x0 = std::min(s1, s2) * ZELLE, x1 = (std::max(s1, s2) + 1) * ZELLE;
  const int y0 = (ZEILEN - 1 - std::max(z1, z2)) * ZELLE, y1 = (ZEILEN - std::min(z1, z2)) * ZELLE;
  Bitmap_Rechteck_Fuellen(b, x0, y0, x1 - x0, 1, c);
  Bitmap_Rechteck_Fuellen(b, x0, y1 - 1, x1 - x0, 1, c);
  Bitmap_Rechteck_Fuellen(b, x0, y0, 1, y1 - y0, c);
  Bitmap_Rechteck_Fuellen(b, x1 - 1, y0, 1, y1 - y0, c);
}

void regler_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  const int s = slot_eines(icon->nummer);
  const Team_Suchprofile* p = profile(team());
  const bool alter = basis_von(icon->nummer) == SUCHE_ICON_ALTER;
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, seiten::farbe(12, 20, 54));
  Bitmap_Rechteck_Fuellen(b, b->breite / 2 - 1, 2, 3, b->hoehe - 4, seiten::farbe(90, 110, 170));
  if (p == nullptr || s < 0) return;
  // The ends of the scale are age 16 to SUCHE_ALTER_OFFEN and strength 1 to 999. regler_klick,
  // knauf_y and knauf_zu_wert use the same ends and must change with these, or bar, knob and click
  // would disagree.
  const int lo = alter ? 16 : 1, hi = alter ? SUCHE_ALTER_OFFEN : 999;
  const int werte[2] = {alter ? p->alter_min[s] : p->staerke_min[s], alter ? p->alter_max[s] : p->staerke_max[s]};
  // The chosen range between the two knobs is lit; the knobs are icons of their own.
  const int y_min = Spieler_Suche_Regler_Y(werte[0], b->hoehe, lo, hi);
  const int y_max = Spieler_Suche_Regler_Y(werte[1], b->hoehe, lo, hi);
  // High values lie at the top, so y_max is where the lit part starts. The 1 added keeps one pixel
  // row lit when both limits fall on the same place, and the max with 0 prevents a negative
  // height.
  Bitmap_Rechteck_Fuellen(b, b->breite / 2 - 1, y_max, 3, std::max(0, y_min - y_max) + 1,
                          p->aktiv[s] ? seiten::gold() : seiten::blass());
}

void wert_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, seiten::farbe(12, 20, 54));
  const int s = slot_eines(icon->nummer);
  const Team_Suchprofile* p = profile(team());
  if (p == nullptr || s < 0) return;
  int w = 0;
  switch (basis_von(icon->nummer)) {
    case SUCHE_ICON_ALTER_MAX: w = p->alter_max[s]; break;
    case SUCHE_ICON_ALTER_MIN: w = p->alter_min[s]; break;
    case SUCHE_ICON_STAERKE_MAX: w = p->staerke_max[s]; break;
    default: w = p->staerke_min[s]; break;
  }
  // Only the upper age limit has an open end: at the top of its scale the box reads "42+" instead
  // of a number. The strength limits are always plain numbers.
  const bool offen = basis_von(icon->nummer) == SUCHE_ICON_ALTER_MAX && w >= SUCHE_ALTER_OFFEN;
  seiten::mittig(b, 11, seiten::blass(), offen ? std::string("42+") : zeile("%d", w));
}

void slot_knopf_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  const int s = slot_eines(icon->nummer);
  const Team_Suchprofile* p = profile(team());
  const bool tor = basis_von(icon->nummer) == SUCHE_ICON_TOR;
  const bool an = p && s >= 0 && (tor ? p->torwart[s] : p->aktiv[s]) != 0;
  seiten::knopf(b, "", an, assistent(team()));
  // Slots count from 0 in the code and from 1 on the buttons.
  seiten::mittig(b, b->hoehe / 2 + 4, an ? seiten::gold() : seiten::blass(),
                 tor ? "Torwart" : zeile("Suche %d", s + 1));
}

void titel_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  seiten::monitor_grund(b);
  // The 70 pixels kept free on the right belong to the count that follows.
  seiten::links(b, 6, 14, seiten::gold(), Spieler_Suche_Listen_Titel(team()), b->breite - 70);
  // While the hits fit on one page only their number is shown. Otherwise the range is counted from
  // 1 and ends at the last player held; the row saying the list is full is not counted, but the
  // total includes the hits that were cut off.
  seiten::rechts(b, b->breite - 6, 14, seiten::blass(),
                 gesamt > SUCHE_ZEILEN ? zeile("%d-%d von %d", erste + 1,
                                               std::min(static_cast<int>(zeilen.size()), erste + SUCHE_ZEILEN), gesamt)
                                       : zeile("%d Spieler", gesamt));
}

// The arrows beside the title page through the list.
void pfeil_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  const bool hoch = icon->nummer == SUCHE_ICON_HOCH;
  // Down stays possible while any row lies below the page, and the row that reports a full list
  // counts as one. Without it the manager could not page to that message.
  const bool geht = hoch ? erste > 0 : erste + SUCHE_ZEILEN < static_cast<int>(zeilen.size()) + (voll ? 1 : 0);
  seiten::knopf(b, "", false, !geht);
  const int m = b->breite / 2, h = b->hoehe;
  // Five lines of 1, 3, 5, 7 and 9 pixels make the triangle. For up the tip is the topmost line;
  // for down the lines are stacked upwards from the tip at the bottom.
  for (int r = 0; r < 5; ++r) {
    const int y = hoch ? h / 2 - 3 + r : h / 2 + 1 - r;
    Bitmap_Rechteck_Fuellen(b, m - r, y, 2 * r + 1, 1, geht ? seiten::blass() : seiten::grau());
  }
}

// --- The list ---------------------------------------------------------------------
//
// The rows are drawn as the line-up lists draw theirs: an optional face or
// shirt, the shirt number and name (bold for a player of his club's eleven,
// with small marks for what sets him apart), then one cell per display bit
// at tab stops measured over the list; the text is lighter the better the
// player is by the properties the manager sorts by.

std::vector<std::pair<int, int>> spalten;  // display entry, x of its cell
// The shirt number stands in the space before this, from x 2. With pictures switched on, number
// and name both move right by the picture's width and 2 pixels.
constexpr int NAME_X = 20;
constexpr int ANZEIGE_BILD = 15;  // display entry " -Gesicht"
constexpr int BILD_FARBSORT = 4186, BILD_FARBSORT_SCHNELL = 4187;
// Bits 6 to 11 of a player's flags. One of them is enough to keep his row from being dragged.
constexpr uint32_t UNVERFUEGBAR = 0xFC0;

// Paging and centring must count with this instead of zeilen.size(), or the message row of a full
// list would be out of reach.
int zeilen_anzahl() { return static_cast<int>(zeilen.size()) + (voll ? 1 : 0); }
uint32_t anzeige() { return Spieler_Einsetzen_Anzeige(team(), SUCHE_ICON_ANZEIGE); }
// The rows are kept between searches, so a player may have left the club since his row was made.
// The membership test then gives no flags instead of reading him at a club he is no longer in.
uint32_t flags_von(int t, int spnr) {
  return seiten::team_gueltig(t) && Teamspieler_Ist_Im_Team(t, spnr) >= 0 ? Teamspieler_Flags(t, spnr) : 0;
}
bool mit_bild() { return (anzeige() & (1u << ANZEIGE_BILD)) != 0; }
Font* zeilen_font() { return Font_Get(MENUE_FONT); }

// The columns' tab stops from the widest texts of the list's rows.
void spalten_messen() {
  // The whole list is measured, not only the rows in view, so the columns do not jump when the
  // manager pages. The first column starts behind the name, and behind the picture too if pictures
  // are shown.
  spalten = Spieler_Einsetzen_Spalten_Messen(
      zeilen_font(), NAME_X + (mit_bild() ? Spieler_Einsetzen_Bild_Breite(ZEILE_H) + 2 : 0), anzeige(),
      Spieler_Einsetzen_Farbsort(team(), SUCHE_ICON_FARBSORT), team(), zeilen, LISTE_B);
}

void zeilen_zeigen();

// A search position is switched on: somewhere to look.
bool such_raum() {
  const Team_Suchprofile* p = profile(team());
  bool raum = false;
  for (int s = 0; p && s < 4; ++s) raum = raum || p->aktiv[s] != 0;
  return raum;
}

// What an empty list says, a line a row: nothing found, or nowhere to look;
// while the assistant holds the transfers, that the search is his, what it
// finds, and that a click on the list takes it over.
std::vector<std::string> notiz() {
  // A full list is never empty to the manager, so the notes are only for a search without any hit.
  if (!zeilen.empty() || voll) return {};
  const int t = team();
  if (assistent(t))
    return {zeile("Die Suche führt Ihr Assistent %s."_w, assistent_name(t)),
            such_raum() ? "Er findet zur Zeit keinen passenden Spieler." : "Er sucht zur Zeit keinen Spieler.",
            "Klick hier: die Suche selbst übernehmen"_w};
  if (such_raum()) return {"Kein Eintrag vorhanden."};
  return {"Sie haben keinen Such-Raum", "aktiviert, der die Lieblings-", "positionen der Spieler angibt"};
}
std::size_t notiz_zeilen() { return notiz().size(); }

// Lays the shown rows: the players are dragged from them as from the
// line-up's lists, unless an assistant does the line-up or the player
// cannot play. A row that shows nothing is not there for the mouse, as the
// team list has no rows below its last: a right click on it opens the
// options menu.
void zeilen_legen() {
  // Must run again whenever `erste` or the list changes: the row icons are fixed places, and what
  // each one may do depends on the player it shows at the moment.
  const int t = team();
  const bool sperre = seiten::team_gueltig(t) && Assis_Finde_Assistent(t, ASSI_AUFSTELLUNG) >= 0;
  const std::size_t notiz = notiz_zeilen();
  for (int r = 0; r < SUCHE_ZEILEN; ++r) {
    Menue_Icon* icon = Menue_Screen_Icon_Aus_Nummer(SUCHE_ICON_ZEILE + r);
    if (icon == nullptr) continue;
    const std::size_t i = static_cast<std::size_t>(erste + r);
    const bool ziehbar = i < zeilen.size() && !sperre && !(flags_von(zeilen[i].team, zeilen[i].spnr) & UNVERFUEGBAR);
    // The flag is taken away as well as set, because the same icon showed another player before.
    icon->flags = ziehbar ? (icon->flags | ICON_ZIEHBAR) : (icon->flags & ~static_cast<uint32_t>(ICON_ZIEHBAR));
    // A row shows something in three cases: a player, the message after the last player of a full
    // list, or a line of the note in an empty list.
    const bool zeigt = i < zeilen.size() || (i == zeilen.size() && voll) || i < notiz;
    icon->flags = zeigt ? (icon->flags & ~static_cast<uint32_t>(ICON_OHNE_MAUS)) : (icon->flags | ICON_OHNE_MAUS);
    icon->info = i == zeilen.size() && voll ? "Der Anzeigebereich ist voll." : nullptr;
  }
}

// The rows' mouse flags are settled before anything is drawn. Title and arrows belong to it
// because both depend on the first row shown.
void zeilen_zeigen() {
  zeilen_legen();
  seiten::auffrischen(SUCHE_ICON_LISTE_TITEL);
  seiten::auffrischen(SUCHE_ICON_HOCH);
  seiten::auffrischen(SUCHE_ICON_RUNTER);
  for (int r = 0; r < SUCHE_ZEILEN; ++r) seiten::auffrischen(SUCHE_ICON_ZEILE + r);
  seiten::zeigen();
}

void pfeil_klick(Menue_Icon* icon, uint32_t) {
  if (icon == nullptr) return;
  // Moves by a whole page but stops where the last page is still filled. If a page held 20 rows, a
  // list of 30 would go from 0 to 10 and not to 20. A list shorter than a page stays at 0.
  const int neu = std::clamp(erste + (icon->nummer == SUCHE_ICON_HOCH ? -SUCHE_ZEILEN : SUCHE_ZEILEN), 0,
                             std::max(0, zeilen_anzahl() - SUCHE_ZEILEN));
  if (neu == erste) return;
  erste = neu;
  zeilen_zeigen();
}

void zeile_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  // The place in the list, not on the screen, so a row's stripe colour belongs to the entry and
  // travels with it.
  const std::size_t i = static_cast<std::size_t>(erste + icon->nummer - SUCHE_ICON_ZEILE);
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, i % 2 ? seiten::panel() : seiten::farbe(22, 34, 86));
  if (zeilen.empty() && !voll) {
    // An empty list says why, over its first rows; the assistant's
    // take-over line stands out in gold.
    const std::vector<std::string> texte = notiz();
    // Under an assistant the last line of the note is the offer to take over, and it alone is
    // drawn in gold. Rows past the note stay blank.
    if (i < texte.size())
      seiten::links(b, 4, 11, assistent(team()) && i + 1 == texte.size() ? seiten::gold() : seiten::blass(), texte[i],
                    b->breite - 8);
    return;
  }
  Font* font = zeilen_font();
  if (font == nullptr) return;
  const int y = b->hoehe - 3;
  if (i == zeilen.size() && voll) {
    Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, seiten::farbe(60, 20, 30));
    // The count only where the row has room for a second line.
    if (b->hoehe >= 20)
      Text_Ausgabe(b, font, "^c%05d^tz0064ANZEIGEBEREICH VOLL^l^tz0064(max. %d Spieler)", 0, y - 10,
                   seiten::farbwert(seiten::farbe(235, 90, 80)), SUCHE_MAX_ZEILEN);
    else
      Text_Ausgabe(b, font, "^c%05d^tz0064ANZEIGEBEREICH VOLL", 0, y, seiten::farbwert(seiten::farbe(235, 90, 80)));
    return;
  }
  if (i >= zeilen.size()) return;
  const Suche_Zeile& z = zeilen[i];
  if (ist_gewaehlt(z)) seiten::rahmen(b, seiten::gold());
  const uint32_t f = flags_von(z.team, z.spnr);
  const bool elf = f & TEAMSP_FLAG_AUFGESTELLT;
  // The lighter the better by the sort properties: blue up to 35, almost white at 100.
  const int g = std::max(90, z.farbe * 253 / 100);
  const Farbe_16 c = seiten::farbe(g, g, 254);
  const int versatz = mit_bild() ? Spieler_Einsetzen_Bild_Breite(b->hoehe) + 2 : 0;
  if (versatz > 0) Spieler_Einsetzen_Zeilen_Bild(b, z.spnr, z.team);
  // Asked only for a player who is still in the club; 0 stands for no number, and then none is
  // drawn.
  const int nummer = seiten::team_gueltig(z.team) && Teamspieler_Ist_Im_Team(z.team, z.spnr) >= 0
                         ? Teamspieler_Rueckennummer(z.team, z.spnr)
                         : 0;
  if (nummer > 0)
    Text_Ausgabe(b, font, "^c%05d%2d", 2 + versatz, y, seiten::farbwert(elf ? seiten::gold() : c), nummer);
  const char* name = Spieler_Name(z.spnr);
  Text_Ausgabe(b, font, elf ? "^c%05d^bb%s^be" : "^c%05d%s", NAME_X + versatz, y, seiten::farbwert(c),
               name ? name : "");
  // Small marks behind the name for what keeps a player out or sets him
  // apart (hurt, suspended, on trial, captain ...), and one for a player
  // the manager's club watches; they stop short of the first value column.
  const int breite = name ? Text_Breite(font, name) : 0;
  // The name was measured in normal type. A player of the eleven is drawn bold and so runs wider,
  // for which an eighth is added: a name of 80 pixels gets 10 more before the first mark.
  Spieler_Einsetzen_Marken_Malen(b, NAME_X + versatz + breite + (elf ? breite / 8 : 0) + 2,
                                 spalten.empty() ? b->breite : spalten.front().second - 2, f,
                                 Team_Spieler_Wird_Beobachtet(team(), z.spnr));
  const uint32_t sortbits = Spieler_Einsetzen_Farbsort(team(), SUCHE_ICON_FARBSORT);
  for (const auto& [e, x] : spalten) {
    // The cells are taken to run from left to right, so the first one past the edge ends the row.
    if (x >= b->breite) break;
    Text_Ausgabe(b, font, "^c%05d%s", x, y, seiten::farbwert(c),
                 Spieler_Einsetzen_Zelle(e, z.spnr, z.team, sortbits).c_str());
  }
}

bool assistent_fragen(int t, uint32_t flags);

// The row's player, nullptr on a row below the last.
const Suche_Zeile* zeile_von(const Menue_Icon* icon) {
  // A missing icon is given the index just past the end and so finds no player. The result points
  // into `zeilen` and must not be used after liste_neu(), which replaces that vector.
  const std::size_t i = icon ? static_cast<std::size_t>(erste + icon->nummer - SUCHE_ICON_ZEILE) : zeilen.size();
  return i < zeilen.size() ? &zeilen[i] : nullptr;
}

// A click on an empty list's note while the assistant holds the transfers
// asks whether the manager takes them over. A left click on a player marks
// him in the list; a second one on him soon after (a double click) opens
// his page, as the information entry of his menu does.
void zeile_klick(Menue_Icon* icon, uint32_t flags) {
  // Without an assistant the question does nothing, so a click on an ordinary empty list has no
  // effect.
  if (zeilen.empty() && !voll) {
    assistent_fragen(team(), flags);
    return;
  }
  const Suche_Zeile* z = zeile_von(icon);
  if (z == nullptr || !(flags & KLICK_LINKS)) return;
  const uint32_t jetzt = Win95_Get_Zeit();
  // The difference of two unsigned times stays right even when the clock runs over. A click on
  // another player, or one that comes too late, falls through and starts a new marking.
  if (ist_gewaehlt(*z) && jetzt - gewaehlt_um < MENUE_DOPPELKLICK_MS) {
    // Cleared so that a quick third click does not count as the second half of another double
    // click.
    gewaehlt_um = 0;
    Spieler_Screen_Buttons(z->team, z->spnr, SPIELER_SEITE_ALLGEMEIN, false);
    return;
  }
  // A copy is kept and not the pointer, because the mark has to outlive the next rebuild of the
  // list.
  gewaehlt = *z;
  gewaehlt_um = jetzt;
  // All rows are drawn again, since the place of the player marked before is not remembered and
  // his frame has to go.
  for (int r = 0; r < SUCHE_ZEILEN; ++r) seiten::auffrischen(SUCHE_ICON_ZEILE + r);
  seiten::zeigen();
}

// A found player is summed up as on every other player list, and his menu
// lets the manager watch him, look him up or make him an offer.
const char* zeile_hilfe(Menue_Icon* icon) {
  const Suche_Zeile* z = zeile_von(icon);
  if (z == nullptr) return nullptr;
  return Spieler_Hilfetext(z->spnr, z->team);
}

Menue_Kontextmenue* zeile_kontext(Menue_Icon* icon) {
  const Suche_Zeile* z = zeile_von(icon);
  return z ? Spieler_Kontext_Menue_Fuer(z->spnr, z->team) : nullptr;
}

// A player of the own club dragged onto a search position's panel is
// released for transfer, a trial player sent back to his club; any other
// drop does nothing.
void zeile_gezogen(Menue_Icon* gezogen, Menue_Icon* ziel, int, int, uint32_t modus) {
  // The function is also called while the row is being moved; only letting go counts.
  if ((modus & MOVE_MODUS_BEWEGEN) || gezogen == nullptr || ziel == nullptr) return;
  const Suche_Zeile* z = zeile_von(gezogen);
  const int t = team();
  // Every number from the first pitch to the end of the last slot counts as a target, so the
  // player need not be dropped on the pitch itself.
  const int erstes = SUCHE_ICON_FELD, letztes = SUCHE_ICON_FELD + SUCHE_POSITIONEN * SUCHE_ICON_SLOT_ABSTAND - 1;
  if (z == nullptr || z->team != t || ziel->nummer < erstes || ziel->nummer > letztes) return;
  const uint32_t f = flags_von(t, z->spnr);
  bool geaendert = false;
  // The trial flag is asked first: such a player is sent back and never put up for transfer. One
  // who is already released changes nothing, and then the list is not built again.
  if (f & TEAMSP_FLAG_PROBESPIELER)
    geaendert = Spieler_Probe_Entfernen(z->spnr, true);
  else if (!(f & TEAMSP_FLAG_ZUM_VERKAUF))
    geaendert = Spieler_Freigabe(t, z->spnr, true);
  if (geaendert) liste_neu();
}
Menue_Move_Struktur zeilen_zug{-1, MOVE_PROZEDUR, &zeile_gezogen, nullptr};

// --- The list's buttons and pickers -------------------------------------------------

bool schnell() { return knopf(SUCHE_ICON_SCHNELL); }

// One function draws all four buttons above the list. The colour-sort button and the eye have
// pictures and return early; the other two share the text drawing at the end.
void listen_knopf_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  const int t = team();
  switch (icon->nummer) {
    case SUCHE_ICON_FARBSORT: {
      // Its picture for colouring by the chosen properties or by the quick
      // sort, and the caption in the colour of the mode.
      seiten::knopf(b, "", !schnell());
      // The loaded picture belongs to this function and is released after the copy. If it cannot
      // be loaded, the plain button stays. The copy is limited to the smaller of picture and
      // button.
      if (Bitmap* bild = Menue_Bild_Laden(schnell() ? BILD_FARBSORT_SCHNELL : BILD_FARBSORT)) {
        Bitmap_Blit(bild, 0, 0, std::min(bild->breite, b->breite), std::min(bild->hoehe, b->hoehe), b, 0, 0);
        Bitmap_Befreien(bild);
      }
      if (Font* font = Font_Get(9)) {
        const std::string text = Spieler_Einsetzen_Farbsort_Beschriftung(font, b->breite);
        // The caption begins at x 36 and moves left only as far as it must, never below 2. On a
        // button of 88 pixels a text of 40 stays at 36, one of 60 moves to 26 and one of 90 starts
        // at 2.
        Text_Ausgabe(b, font, "^c%05d%s", std::min(36, std::max(2, b->breite - 2 - Text_Breite(font, text.c_str()))),
                     b->hoehe - 4, static_cast<int>(Menue_Farbe(schnell() ? 42 : 41)), text.c_str());
      }
      return;
    }
    case SUCHE_ICON_ANZEIGE: {
      // An eye.
      seiten::knopf(b, "", false);
      const int cx = b->breite / 2, cy = b->hoehe / 2;
      // Two dotted curves form the lids. Their distance from the middle is 3 pixels at the centre
      // and 2 at dx 3, and they meet at dx 6.
      for (int dx = -6; dx <= 6; ++dx) {
        const int h = (36 - dx * dx) / 10;
        Bitmap_Rechteck_Fuellen(b, cx + dx, cy - h, 1, 1, seiten::blass());
        Bitmap_Rechteck_Fuellen(b, cx + dx, cy + h, 1, 1, seiten::blass());
      }
      Bitmap_Rechteck_Fuellen(b, cx - 2, cy - 2, 5, 5, seiten::farbe(120, 190, 255));
      Bitmap_Rechteck_Fuellen(b, cx - 1, cy - 1, 3, 3, seiten::farbe(10, 16, 44));
      return;
    }
    default: break;
  }
  const bool an = knopf(icon->nummer);
  seiten::knopf(b, "", an);
  const char* text = icon->nummer == SUCHE_ICON_NUR_ELF
                         ? "Elf"
                         : Spieler_Einsetzen_Schnell_Name(Spieler_Einsetzen_Farbsort(t, SUCHE_ICON_FARBSORT) &
                                                          FARBSORT_SCHNELL);
  // Font 4 is the fallback for a caption that would not leave 4 pixels of room in font 9.
  Font* font = Font_Get(9);
  if (font && Text_Breite(font, text) > b->breite - 4) font = Font_Get(4);
  if (font)
    Text_Ausgabe(b, font, "^c%05d%s", std::max(2, (b->breite - Text_Breite(font, text)) / 2), b->hoehe - 4,
                 seiten::farbwert(an ? seiten::gold() : seiten::blass()), text);
}

void listen_knoepfe_auffrischen() {
  for (int n : {SUCHE_ICON_FARBSORT, SUCHE_ICON_ANZEIGE, SUCHE_ICON_SCHNELL, SUCHE_ICON_NUR_ELF})
    seiten::auffrischen(n);
}

// The colour-sort button and the quick-sort button turn the same stored switch. One looks pressed
// exactly while the other does not, so both have to be drawn again after a click.
void listen_knopf_klick(Menue_Icon* icon, uint32_t flags) {
  const int t = team();
  if (icon == nullptr || !(flags & KLICK_LINKS) || !seiten::team_gueltig(t)) return;
  switch (icon->nummer) {
    // The eye answers only the right button; a left click says so.
    case SUCHE_ICON_ANZEIGE:
      // Only a message: nothing was changed, so the case returns before the list is built again.
      Menue_Requester(
          REQUESTER_MELDUNG, t,
          "Das \"Auge-Symbol\" kann nur mit der rechten Maustaste angewählt werden. In dem erscheinenden "
          "Kontextmenü geben Sie die Spieler-Attribute an, die Sie in der unteren Spieler-Liste mit angezeigt "
          "bekommen möchten ! So lassen sich z.B. Kondition, Alter, Form oder Tore ein- bzw. ausblenden."_w,
          nullptr, nullptr, 0);
      return;
    // The colour-sort button switches between the chosen properties and the quick sort.
    case SUCHE_ICON_FARBSORT: knopf_setzen(t, SUCHE_ICON_SCHNELL, !schnell()); break;
    default: knopf_setzen(t, icon->nummer, !knopf(icon->nummer)); break;
  }
  listen_knoepfe_auffrischen();
  liste_neu();
}

// The menus are handed out by pointer and therefore have to live longer than the functions that
// fill them.
Menue_Kontextmenue farbsort_menue, schnell_menue, anzeige_menue;

// Closing a picker colours and lays out the list anew.
void picker_zu(int, int32_t, int32_t, int32_t) {
  listen_knoepfe_auffrischen();
  liste_neu();
}

// Each pick is stored at once, while the list waits for picker_zu when the menu closes. Returns 0
// when the entry did not change the selection, and then nothing is stored.
uint8_t farbsort_eintrag(int eintrag, int32_t, int32_t, int32_t) {
  const int t = team();
  uint32_t bits = Spieler_Einsetzen_Farbsort(t, SUCHE_ICON_FARBSORT);
  if (!Spieler_Einsetzen_Farbsort_Waehlen(&bits, eintrag)) return 0;
  Spieler_Einsetzen_Farbsort_Setzen(t, bits, SUCHE_ICON_FARBSORT);
  return 1;
}

Menue_Kontextmenue* farbsort_kontext(Menue_Icon*) {
  // Filled again at every opening, so the marks show the bits as they are stored now.
  Spieler_Einsetzen_Farbsort_Menue_Bauen(&farbsort_menue, Spieler_Einsetzen_Farbsort(team(), SUCHE_ICON_FARBSORT),
                                         &farbsort_eintrag, &picker_zu);
  return &farbsort_menue;
}

uint8_t schnell_eintrag(int eintrag, int32_t, int32_t, int32_t) {
  const int t = team();
  uint32_t bits = Spieler_Einsetzen_Farbsort(t, SUCHE_ICON_FARBSORT);
  if (!Spieler_Einsetzen_Schnell_Waehlen(&bits, eintrag)) return 0;
  Spieler_Einsetzen_Farbsort_Setzen(t, bits, SUCHE_ICON_FARBSORT);
  // Choosing a quick property also switches the quick sort on; otherwise the pick would have no
  // visible effect while the chosen properties are in use.
  knopf_setzen(t, SUCHE_ICON_SCHNELL, true);
  return 1;
}

Menue_Kontextmenue* schnell_kontext(Menue_Icon*) {
  Spieler_Einsetzen_Schnell_Menue_Bauen(&schnell_menue, Spieler_Einsetzen_Farbsort(team(), SUCHE_ICON_FARBSORT),
                                        &schnell_eintrag, &picker_zu);
  return &schnell_menue;
}

uint8_t anzeige_eintrag(int eintrag, int32_t, int32_t, int32_t) {
  const int t = team();
  const uint32_t alt = anzeige();
  const uint32_t neu = Spieler_Einsetzen_Anzeige_Umschalten(alt, eintrag);
  // An entry that leaves the mask as it was reports 0 and stores nothing.
  if (neu == alt) return 0;
  Spieler_Einsetzen_Anzeige_Setzen(t, SUCHE_ICON_ANZEIGE, neu);
  return 1;
}

Menue_Kontextmenue* anzeige_kontext(Menue_Icon*) {
  Spieler_Einsetzen_Anzeige_Menue_Bauen(&anzeige_menue, anzeige(), &anzeige_eintrag, &picker_zu);
  return &anzeige_menue;
}

// --- The assistants' portraits -------------------------------------------------------

constexpr int ASSI_B = 22, ASSI_H = 26, ASSI_ABSTAND = 25;

void assi_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, seiten::farbe(16, 24, 60));
  // `frei_1` holds the assistant's slot, and the portraits are numbered by slot from the base
  // picture on. The loaded picture is released once it is drawn.
  if (Bitmap* bild = Menue_Bild_Laden(PERSONAL_BILD_GROSS + icon->frei_1)) {
    seiten::bild_eingepasst(b, bild);
    Bitmap_Befreien(bild);
  }
  seiten::rahmen_bei(b, 0, 0, b->breite, b->hoehe, seiten::gold());
}

// The assistant's name and his tasks; a click opens his card on the staff page.
const char* assi_hilfe(Menue_Icon* icon) {
  if (icon == nullptr) return "";
  // Static because the caller receives a pointer into it. The next call overwrites the text, so it
  // is good for one help display at a time.
  static std::string text;
  const Assis_Stab st = Assis_Assistenten(team());
  const Assistenten_Profil* p = Assis_Assistent_Profil(icon->frei_1);
  text = p && p->name ? p->name : "";
  std::string was;
  // Joins the tasks ticked for this assistant, with a comma before every one but the first.
  for (int a = 0; a < ASSI_AUFGABEN; ++a)
    if (Assis_Stab_Haken(st, icon->frei_1, a)) was += std::string(was.empty() ? "" : ", ") + Assi_Aufgabe_Text[a];
  text += was.empty() ? "^l(hat zur Zeit keine Aufgaben)" : "^lAufgaben: " + was;
  return text.c_str();
}

void assi_klick(Menue_Icon* icon, uint32_t flags) {
  if (icon == nullptr || !(flags & KLICK_LINKS)) return;
  const int slot = icon->frei_1;
  // The staff page has to stand before his card can be shown on it.
  Personal_Screen_Bauen(nullptr, MENUE_OEFFNEN);
  Personal_Detail_Zeigen(PERSONAL_ASSISTENTEN, slot);
}

Menue_Icon assi_icons[4];

// The club's hired assistants onto the places right of the list's buttons,
// the first at the left; empty places stay off the page.
void assis_setzen() {
  // Can be called again at any time: each place is cleared before it is filled, and places no
  // longer needed are removed at the end.
  const int t = team();
  const Assis_Stab st = Assis_Assistenten(t);
  int platz = 0;
  for (int slot = 0; st.block && slot < ASSI_PLAETZE && platz < 4; ++slot) {
    // `platz` moves on only for somebody hired, so the portraits stand without gaps even when the
    // slots have some.
    if (!Assis_Stab_Eingestellt(st, slot)) continue;
    Menue_Icon& i = assi_icons[platz];
    // The old icon goes off the screen before its record is overwritten. A record never used has
    // the number -1 and needs no removal.
    if (i.nummer >= 0 && Menue_Screen_Icon_Ist_Vorhanden(i.nummer)) Menue_Screen_Icon_Loeschen(i.nummer, &i, 0);
    // The four places start at x 495, 520, 545 and 570. The last one ends at 592, level with the
    // right edge of the list.
    i = seiten::eintrag(SUCHE_ICON_ASSI[platz], LISTE_X + LISTE_B - 4 * ASSI_ABSTAND + 3 + platz * ASSI_ABSTAND,
                        LISTE_Y + 23, ASSI_B, ASSI_H, &assi_refresh);
    // Portrait, help and click read the assistant from here, because the place on the page is not
    // his slot number.
    i.frei_1 = static_cast<uint16_t>(slot);
    i.klick = &assi_klick;
    i.hilfe = &assi_hilfe;
    i.status = STATUS_GLUEHEN;
    Menue_Screen_Icon_Hinzufuegen(&i);
    seiten::auffrischen(i.nummer);
    ++platz;
  }
  for (; platz < 4; ++platz)
    if (Menue_Screen_Icon_Ist_Vorhanden(SUCHE_ICON_ASSI[platz]))
      Menue_Screen_Icon_Loeschen(SUCHE_ICON_ASSI[platz], &assi_icons[platz], 0);
}

// The corner of the slot's zone within two cells of the mouse: 0 left top,
// 1 right top, 2 left bottom, 3 right bottom; -1 none.
int ecke_unter_maus(const Menue_Icon* icon, const Team_Suchprofile& p, int s) {
  // Turns the mouse place into a cell, with the rows counted from the bottom as in the stored
  // zone.
  const int zeile_m = ZEILEN - 1 - (Maus_Y() - icon->y) / ZELLE, spalte_m = (Maus_X() - icon->x) / ZELLE;
  const int z1 = p.zone_von[s] / SPALTEN, s1 = p.zone_von[s] % SPALTEN;
  const int z2 = p.zone_bis[s] / SPALTEN, s2 = p.zone_bis[s] % SPALTEN;
  const int oben = std::max(z1, z2), unten = std::min(z1, z2), links = std::min(s1, s2), rechts = std::max(s1, s2);
  const int ecken[4][2] = {{oben, links}, {oben, rechts}, {unten, links}, {unten, rechts}};
  // The first corner that is near enough wins. In a small zone several can be within two cells,
  // and then the lowest number is reported.
  for (int e = 0; e < 4; ++e)
    if (std::abs(zeile_m - ecken[e][0]) <= 2 && std::abs(spalte_m - ecken[e][1]) <= 2) return e;
  return -1;
}

// The pitch: its zone's corners have help of their own.
const char* feld_hilfe(Menue_Icon* icon) {
  const int t = team();
  const Team_Suchprofile* p = profile(t);
  // Slot and profile are tested before the corner is looked up, since ecke_unter_maus reads the
  // zone without checking.
  const int s = icon ? slot_von(icon->nummer, SUCHE_ICON_FELD) : -1;
  const int ecke = p && s >= 0 ? ecke_unter_maus(icon, *p, s) : -1;
  if (ecke >= 0) {
    if (assistent(t))
      return Temp_Sprintf(
          "Die Raumangaben zum gesuchten Spieler müssen Sie schon^lIhrem Assistenten %s überlassen..."_w,
          assistent_name(t));
    // The order is that of the corner numbers: bit 0 means right and bit 1 means bottom.
    static const char* const kEcken[4] = {"Links Oben", "Rechts Oben", "Links Unten", "Rechts Unten"};
    return Temp_Sprintf("Lieblingsposition des gesuchten Spielers:^l%s%s", kEcken[ecke],
                        p->torwart[s] ? " (momentan ist die TORWART-Suche aktiv)" : "");
  }
  if (assistent(t))
    return Temp_Sprintf(
        "Ihr Assistent %s kümmert sich um die Transfers.^lSie können sich aber anschauen, welche Spieler er sucht."_w,
        assistent_name(t));
  return "Markieren Sie hier den Raum, in dem die Lieblingsposition^ldes gesuchten Spielers liegen soll.^lEinen "
         "Torwart können Sie durch Klick auf das Tor suchen lassen."_w;
}

const char* tor_hilfe(Menue_Icon*) {
  const int t = team();
  if (assistent(t))
    return Temp_Sprintf("Die Raumangaben zum gesuchten Spieler müssen Sie schon^lIhrem Assistenten %s überlassen..."_w,
                        assistent_name(t));
  return "Aktivieren Sie das Tor, wenn Sie einen Torwart suchen.^lIn diesem Fall ist der Spielfeld-Raum solange "
         "gesperrt,^lbis Sie das Tor wieder deaktivieren"_w;
}

const char* aktiv_hilfe(Menue_Icon*) {
  return assistent(team()) ? "Aktivieren Sie mit diesem Knopf die Suche eines Spielers,^lder hinsichtlich "
                             "Lieblingsposition, Alter und Stärke passt.^l(vom ASSISTENTEN übernommen)"_w
                           : "Aktivieren Sie mit diesem Knopf die Suche eines Spielers,^lder hinsichtlich "
                             "Lieblingsposition, Alter und Stärke passt."_w;
}

// --- The knobs ------------------------------------------------------------------
//
// Each slider has two knobs that are dragged along it: age 1390 (at least) and
// 1391 (at most), strength 1396 (at most) and 1397 (at least), and their
// copies in the other slots. The upper knob stays 8 pixels above the lower.

constexpr int KNAUF_H = 5, KNAUF_ABSTAND = 8;
// The order matters. Minimum and maximum of one slider are neighbours, so `art ^ 1` gives the
// partner: 0 and 1 for age, 2 and 3 for strength. Knauf, knauf_wert and the help texts in
// knaeufe_anlegen rely on the same order.
constexpr int KNAUF_BASEN[4] = {SUCHE_ICON_ALTER_KNAUF_MIN, SUCHE_ICON_ALTER_KNAUF_MAX, SUCHE_ICON_STAERKE_KNAUF_MAX,
                                SUCHE_ICON_STAERKE_KNAUF_MIN};
// The knobs' icons point to these entries through `daten`, so they must stay in place as long as
// the knobs are on the screen.
Menue_Scrollbar_Daten knauf_daten[SUCHE_POSITIONEN][4];
Menue_Icon knauf_icons[SUCHE_POSITIONEN][4];

// Tells which knob an icon number means. Both fields are -1 for a number that is no knob, so
// `slot` must be tested before it is used as an index.
struct Knauf {
  int slot = -1, art = -1;  // art: the index in KNAUF_BASEN
  bool alter() const { return art < 2; }
  bool oben() const { return art == 1 || art == 2; }  // the knob of the largest value
};
Knauf knauf_von(int nummer) {
  for (int a = 0; a < 4; ++a)
    if (const int s = slot_von(nummer, KNAUF_BASEN[a]); s >= 0) return {s, a};
  return {};
}

// Returns the place of the value in the profile, for reading and for writing. The slot has to be
// valid; it is not checked here.
uint16_t* knauf_wert(Team_Suchprofile* p, Knauf k) {
  switch (k.art) {
    case 0: return &p->alter_min[k.slot];
    case 1: return &p->alter_max[k.slot];
    case 2: return &p->staerke_max[k.slot];
    default: return &p->staerke_min[k.slot];
  }
}

std::vector<Menue_Icon>& seite();

// The slider of a knob from the page's own table: other screens' records
// share some of these numbers, so the registry may hold one of theirs.
const Menue_Icon* regler_von(Knauf k) {
  const int n = (k.alter() ? SUCHE_ICON_ALTER : SUCHE_ICON_STAERKE) + SUCHE_ICON_SLOT_ABSTAND * k.slot;
  // Nothing is returned while the slider is off the screen, so a knob is neither placed nor read
  // on a closed page.
  if (!Menue_Screen_Icon_Ist_Vorhanden(n)) return nullptr;
  for (const Menue_Icon& i : seite())
    if (i.nummer == n) return &i;
  return nullptr;
}

// The knob's top for a value: its middle on the value's place on the slider.
int knauf_y(const Menue_Icon* r, Knauf k, int wert) {
  const int lo = k.alter() ? 16 : 1, hi = k.alter() ? SUCHE_ALTER_OFFEN : 999;
  // The knob is 5 pixels high, so its top stands 2 above the value's line. The largest value puts
  // it 2 pixels above the slider's top edge.
  return r->y + Spieler_Suche_Regler_Y(wert, r->hoehe, lo, hi) - KNAUF_H / 2;
}
int knauf_zu_wert(const Menue_Icon* r, Knauf k, int y) {
  const int lo = k.alter() ? 16 : 1, hi = k.alter() ? SUCHE_ALTER_OFFEN : 999;
  // The way back from knauf_y: the same 2 pixels are added to get from the knob's top to its
  // middle.
  return Spieler_Suche_Regler_Wert(y + KNAUF_H / 2 - r->y, r->hoehe, lo, hi);
}

void knauf_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  const Knauf k = knauf_von(icon->nummer);
  const Team_Suchprofile* p = profile(team());
  // The colour tells the state: grey for locked, gold for a slot that is searching, pale for one
  // that is switched off.
  const bool an = p && k.slot >= 0 && p->aktiv[k.slot];
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe,
                          (icon->status & STATUS_GESPERRT) ? seiten::grau()
                          : an                             ? seiten::gold()
                                                           : seiten::blass());
  Bitmap_Rechteck_Fuellen(b, 3, b->hoehe / 2, b->breite - 6, 1, seiten::farbe(60, 60, 80));
}

void werte_auffrischen(int slot) {
  const int d = SUCHE_ICON_SLOT_ABSTAND * slot;
  for (int b : {SUCHE_ICON_ALTER_MAX, SUCHE_ICON_ALTER_MIN, SUCHE_ICON_ALTER, SUCHE_ICON_STAERKE_MAX,
                SUCHE_ICON_STAERKE_MIN, SUCHE_ICON_STAERKE})
    seiten::auffrischen(b + d);
}

// A knob moved: its value is stored (the knobs do not cross: the upper one
// stays KNAUF_ABSTAND pixels above the lower one), the value displays show
// it, and the list follows when any search is active.
bool knauf_haelt = false;
// Runs for each movement of a knob, and also for the one it causes itself further down.
// `knauf_haelt` is set during that inner move, so the inner call returns before it touches the
// value.
void knauf_gezogen(Menue_Icon* icon, int32_t, uint32_t) {
  const Knauf k = icon ? knauf_von(icon->nummer) : Knauf{};
  const int t = team();
  Team_Suchprofile* p = profile(t);
  const Menue_Icon* r = k.slot >= 0 ? regler_von(k) : nullptr;
  if (knauf_haelt || p == nullptr || r == nullptr || assistent(t)) return;
  uint16_t* ziel = knauf_wert(p, k);
  // A knob drawn again where its value stands has not moved: the stored
  // value stays as it is (the place is coarser than the value).
  if (knauf_y(r, k, *ziel) == icon->y) return;
  const int partner = KNAUF_BASEN[k.art ^ 1] + SUCHE_ICON_SLOT_ABSTAND * k.slot;
  int y = icon->y;
  if (Menue_Screen_Icon_Ist_Vorhanden(partner)) {
    // The partner's place is read from its record. With the partner at 100 the upper knob gets no
    // lower than 92, and the lower one no higher than 108.
    const int py = knauf_icons[k.slot][k.art ^ 1].y;
    y = k.oben() ? std::min(y, py - KNAUF_ABSTAND) : std::max(y, py + KNAUF_ABSTAND);
  }
  const int wert = knauf_zu_wert(r, k, y);
  // Compared before the value is stored, because afterwards the two would always be equal.
  const bool neu = *ziel != wert;
  *ziel = static_cast<uint16_t>(wert);
  // The knob stands where its value is shown.
  if (const int soll = knauf_y(r, k, wert); soll != icon->y) {
    knauf_haelt = true;
    // Puts the knob where the stored value belongs, which differs from the pointer's place after
    // rounding or after the partner stopped it.
    Menue_Scrollbutton_Setzen(icon, soll);
    knauf_haelt = false;
  }
  // The knob may have been moved back without any change of the value; displays and list are then
  // still right.
  if (!neu) return;
  werte_auffrischen(k.slot);
  bool aktiv = false;
  for (int s = 0; s < SUCHE_POSITIONEN; ++s) aktiv = aktiv || p->aktiv[s];
  // The search runs again only if some slot is in use; otherwise showing the refreshed values is
  // enough.
  if (aktiv)
    liste_neu();
  else
    seiten::zeigen();
}

// The knobs at the places of the slots' values; one that stands there
// already stays (the one being dragged). Under an assistant they are locked.
void knaeufe_stellen() {
  const int t = team();
  Team_Suchprofile* p = profile(t);
  // The panel stands for the open page. Without it there are no sliders to put knobs on.
  if (p == nullptr || !Menue_Screen_Icon_Ist_Vorhanden(SUCHE_ICON_PANEL)) return;
  const uint16_t status = assistent(t) ? STATUS_GESPERRT : 0;
  for (int s = 0; s < SUCHE_POSITIONEN; ++s)
    for (int a = 0; a < 4; ++a) {
      const Knauf k{s, a};
      const Menue_Icon* r = regler_von(k);
      if (r == nullptr) continue;
      Menue_Icon& i = knauf_icons[s][a];
      const int nummer = i.nummer;
      const int y = knauf_y(r, k, *knauf_wert(p, k));
      const bool da = Menue_Screen_Icon_Ist_Vorhanden(nummer) != 0;
      // Removing a knob in the middle of a drag would end the drag, so one with the right place
      // and lock is only drawn again.
      if (da && i.y == y && (i.status & STATUS_GESPERRT) == status) {
        seiten::auffrischen(nummer);
        continue;
      }
      // Taken off before its record is changed, since the screen still works with the old place
      // until then.
      if (da) Menue_Screen_Icon_Loeschen(nummer, &i, 0);
      Menue_Scrollbar_Daten& sc = knauf_daten[s][a];
      sc = Menue_Scrollbar_Daten{};
      sc.prozedur = &knauf_gezogen;
      // The limits of travel are for the knob's top. Both are set back by half its height, so that
      // its middle can reach the first and the last pixel of the slider.
      sc.y_von = static_cast<int16_t>(r->y - KNAUF_H / 2);
      sc.y_bis = static_cast<int16_t>(r->y + r->hoehe - 1 - KNAUF_H / 2);
      sc.x_balken = r->x;
      i.daten = &sc;
      i.x = r->x;
      i.y = static_cast<int16_t>(y);
      // Only the lock bit is exchanged; all other status bits of the knob are kept.
      i.status = static_cast<uint16_t>((i.status & ~STATUS_GESPERRT) | status);
      Manager_Icon_Button_An_Aus(t, nummer, static_cast<uint32_t>(y));
      Menue_Screen_Icon_Hinzufuegen(&i);
      seiten::auffrischen(nummer);
    }
}

void knaeufe_anlegen() {
  static const char* const infos[4] = {"So alt soll er mindestens sein", "So alt darf er höchstens sein"_w,
                                       "So stark soll er höchstens sein^l(Stärkewert aus K+T+I+F)"_w,
                                       "So stark soll er mindestens sein^l(Stärkewert aus K+T+I+F)"_w};
  for (int s = 0; s < SUCHE_POSITIONEN; ++s)
    for (int a = 0; a < 4; ++a) {
      // The place 0, 0 is provisional; knaeufe_stellen gives each knob its real one. What must be
      // right from here on is the number, because that function reads it from the record.
      Menue_Icon i = seiten::eintrag(KNAUF_BASEN[a] + SUCHE_ICON_SLOT_ABSTAND * s, 0, 0, REGLER_B, KNAUF_H,
                                     &knauf_refresh);
      // One layer above the sliders, so that the knobs are seen and can be taken hold of.
      i.ebene = 3;
      i.flags |= ICON_SCROLLBUTTON | ICON_ZIEHBAR;
      i.info = infos[a];
      knauf_icons[s][a] = i;
    }
}

// --- The zone's corner handles -------------------------------------------------------
//
// Four small handles sit on the corners of each slot's zone (1404..1407 and
// their copies): dragging one moves that corner to the grid cell under the
// pointer, the zone following on the small pitch as it goes. While the slot
// searches a goalkeeper, or an assistant looks after the transfers, they are
// shown and cannot be moved.

constexpr int ECKE_GROESSE = 5;
Menue_Icon ecken_icons[SUCHE_POSITIONEN][4];

struct Ecke {
  int slot = -1, ecke = -1;
};
// The four handles of a slot have consecutive numbers, and their copies lie a slot's distance
// apart. A number that is no handle gives -1 for both fields.
Ecke ecke_von(int nummer) {
  for (int e = 0; e < 4; ++e)
    if (const int s = slot_von(nummer, SUCHE_ICON_ECKE + e); s >= 0) return {s, e};
  return {};
}

// The screen place of a handle: its middle on the zone's corner.
void ecke_ort(const Team_Suchprofile& p, int s, int e, int fx, int fy, int* x, int* y) {
  const int z1 = p.zone_von[s] / SPALTEN, s1 = p.zone_von[s] % SPALTEN;
  const int z2 = p.zone_bis[s] / SPALTEN, s2 = p.zone_bis[s] % SPALTEN;
  // Handles 0 and 1 are the upper ones, 0 and 2 the left ones.
  const bool oben = e < 2, links = e % 2 == 0;
  // Right and bottom use the last pixel of their cell, hence the 1 taken off. For rows 2 to 5 and
  // columns 6 to 9 the corners are x 18 and 29, y 63 and 74; the first handle's top left then lies
  // at 16, 61 on the pitch.
  const int px = links ? std::min(s1, s2) * ZELLE : (std::max(s1, s2) + 1) * ZELLE - 1;
  const int py = oben ? (ZEILEN - 1 - std::max(z1, z2)) * ZELLE : (ZEILEN - std::min(z1, z2)) * ZELLE - 1;
  *x = fx + px - ECKE_GROESSE / 2;
  *y = fy + py - ECKE_GROESSE / 2;
}

void ecke_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  const bool gesperrt = icon->status & STATUS_GESPERRT;
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, seiten::farbe(12, 20, 54));
  Bitmap_Rechteck_Fuellen(b, 1, 1, b->breite - 2, b->hoehe - 2, gesperrt ? seiten::grau() : seiten::blass());
}

const char* ecke_hilfe(Menue_Icon* icon) {
  const int t = team();
  const Ecke k = icon ? ecke_von(icon->nummer) : Ecke{};
  const Team_Suchprofile* p = profile(t);
  if (p == nullptr || k.slot < 0) return nullptr;
  if (assistent(t))
    return Temp_Sprintf("Die Raumangaben zum gesuchten Spieler müssen Sie schon^lIhrem Assistenten %s überlassen..."_w,
                        assistent_name(t));
  static const char* const kEcken[4] = {"Links Oben", "Rechts Oben", "Links Unten", "Rechts Unten"};
  return Temp_Sprintf("Lieblingsposition des gesuchten Spielers:^l%s%s", kEcken[k.ecke],
                      p->torwart[k.slot] ? " (momentan ist die TORWART-Suche aktiv)" : "");
}

void ecken_stellen();

// A handle dragged: while it moves the zone follows; let go, the handles
// stand on the zone's corners again and the list follows an active slot.
void ecke_gezogen(Menue_Icon* gezogen, Menue_Icon*, int x, int y, uint32_t modus) {
  const int t = team();
  Team_Suchprofile* p = profile(t);
  const Ecke k = gezogen ? ecke_von(gezogen->nummer) : Ecke{};
  // The conditions are those that lock the handles in ecken_stellen, checked again here before the
  // profile is written.
  if (p == nullptr || k.slot < 0 || assistent(t) || p->torwart[k.slot]) return;
  if (!(modus & MOVE_MODUS_BEWEGEN)) {
    // Sets the handles exactly on their cells, since the drag leaves them where the pointer let
    // go. The search waits until now, so it does not run at every step of the drag.
    ecken_stellen();
    if (p->aktiv[k.slot])
      liste_neu();
    else
      seiten::zeigen();
    return;
  }
  const Menue_Icon* feld = nullptr;
  for (const Menue_Icon& i : seite())
    if (i.nummer == SUCHE_ICON_FELD + SUCHE_ICON_SLOT_ABSTAND * k.slot) feld = &i;
  if (feld == nullptr) return;
  // The place handed over is the handle's top left; its middle decides which cell is meant.
  const int mx = x + ECKE_GROESSE / 2, my = y + ECKE_GROESSE / 2;
  const int zeile_neu = ZEILEN - 1 - (my - feld->y) / ZELLE - (my < feld->y ? 1 : 0);
  const int spalte_neu = (mx - feld->x) / ZELLE - (mx < feld->x ? 1 : 0);
  const uint16_t von = p->zone_von[k.slot], bis = p->zone_bis[k.slot];
  Spieler_Suche_Ecke_Setzen(k.ecke, zeile_neu, spalte_neu, &p->zone_von[k.slot], &p->zone_bis[k.slot]);
  // Many movements stay within one cell, and nothing has to be drawn for them.
  if (von == p->zone_von[k.slot] && bis == p->zone_bis[k.slot]) return;
  seiten::auffrischen(feld->nummer);
  // The other three handles lie on the pitch that was just repainted, so they are drawn again on
  // top of it.
  for (int e = 0; e < 4; ++e)
    if (e != k.ecke) seiten::auffrischen(SUCHE_ICON_ECKE + e + SUCHE_ICON_SLOT_ABSTAND * k.slot);
  seiten::zeigen();
}
Menue_Move_Struktur ecken_zug{-1, MOVE_PROZEDUR, &ecke_gezogen, nullptr};

// Unlike the knobs, the handles are always removed and put up again, even if nothing moved. It
// must therefore not run in the middle of a handle's drag; ecke_gezogen calls it only on letting
// go.
void ecken_stellen() {
  const int t = team();
  const Team_Suchprofile* p = profile(t);
  if (p == nullptr || !Menue_Screen_Icon_Ist_Vorhanden(SUCHE_ICON_PANEL)) return;
  for (int s = 0; s < SUCHE_POSITIONEN; ++s) {
    const Menue_Icon* feld = nullptr;
    for (const Menue_Icon& i : seite())
      if (i.nummer == SUCHE_ICON_FELD + SUCHE_ICON_SLOT_ABSTAND * s) feld = &i;
    if (feld == nullptr) continue;
    const bool gesperrt = assistent(t) || p->torwart[s];
    for (int e = 0; e < 4; ++e) {
      Menue_Icon& i = ecken_icons[s][e];
      const int nummer = SUCHE_ICON_ECKE + e + SUCHE_ICON_SLOT_ABSTAND * s;
      // The record is overwritten below, so the icon built from it has to leave the screen first.
      if (Menue_Screen_Icon_Ist_Vorhanden(nummer)) Menue_Screen_Icon_Loeschen(nummer, &i, 0);
      int x = 0, y = 0;
      ecke_ort(*p, s, e, feld->x, feld->y, &x, &y);
      i = seiten::eintrag(nummer, x, y, ECKE_GROESSE, ECKE_GROESSE, &ecke_refresh);
      i.ebene = 3;
      i.hilfe = &ecke_hilfe;
      i.move = &ecken_zug;
      i.status = gesperrt ? STATUS_GESPERRT : 0;
      // A locked handle lacks the flag for dragging as well as having the locked status.
      if (!gesperrt) i.flags |= ICON_ZIEHBAR;
      Menue_Screen_Icon_Hinzufuegen(&i);
      seiten::auffrischen(nummer);
    }
  }
}

// --- Clicks ---------------------------------------------------------------------

void alles_auffrischen() {
  // Brings the controls in line with the stored state but does not search. The callers follow it
  // with liste_neu(), which also puts everything on the screen.
  knaeufe_stellen();
  ecken_stellen();
  for (int n = SUCHE_ICON_NUR_EIGENE; n <= SUCHE_ICON_BEOBACHTET; ++n) seiten::auffrischen(n);
  for (int s = 0; s < SUCHE_POSITIONEN; ++s)
    for (int b : {SUCHE_ICON_FELD, SUCHE_ICON_ALTER_MAX, SUCHE_ICON_ALTER_MIN, SUCHE_ICON_ALTER, SUCHE_ICON_STAERKE_MAX,
                  SUCHE_ICON_STAERKE_MIN, SUCHE_ICON_STAERKE, SUCHE_ICON_TOR, SUCHE_ICON_AKTIV})
      seiten::auffrischen(b + SUCHE_ICON_SLOT_ABSTAND * s);
}

void filter_klick(Menue_Icon* icon, uint32_t) {
  const int t = team();
  if (icon == nullptr || !seiten::team_gueltig(t)) return;
  const int n = icon->nummer;
  // Remembered before the switch is turned, because Spieler_Suche_Quelle_Schalten may turn it on
  // again. A source that was on and still is on afterwards was the last one, and the manager is
  // told so.
  const bool war_an = knopf(n);
  knopf_setzen(t, n, !war_an);
  // Sources decide where the search looks, and at least one must stay on. The "nur" buttons narrow
  // the result and may all be off.
  const bool quelle = n == SUCHE_ICON_VEREIN || n == SUCHE_ICON_LIGA || n == SUCHE_ICON_TRANSFERMARKT;
  if (quelle)
    Spieler_Suche_Quelle_Schalten(t, n);
  else if (n >= SUCHE_ICON_FREIGEGEBEN && n <= SUCHE_ICON_BEOBACHTET)
    Spieler_Suche_Nur_Schalten(t, n);
  // The list's last source stays on: a click that seems to do nothing says why.
  if (quelle && war_an && knopf(n))
    Menue_Requester(REQUESTER_MELDUNG, t,
                    "Die Liste braucht mindestens eine Quelle: den Transfermarkt, einen Verein oder eine Liga. "
                    "Diese bleibt daher eingeschaltet. Schalten Sie zuerst eine andere ein (einen Verein oder eine "
                    "Liga wählen Sie mit der rechten Maustaste auf ihrem Knopf)."_w,
                    nullptr, nullptr, 0);
  alles_auffrischen();
  liste_neu();
}

// Under a transfer assistant a left click on a search position's controls
// or on the heading asks whether the manager takes the transfers over; on
// yes the slots are his.
bool assistent_fragen(int t, uint32_t flags) {
  // The result says whether an assistant is in charge, not how the question was answered. The
  // caller drops the click in either case, so after a yes the manager has to click the control
  // again.
  if (!assistent(t)) return false;
  if ((flags & KLICK_LINKS) && Assi_Aufgabe_Selbst_Uebernehmen(t, ASSI_TRANSFERS)) {
    alles_auffrischen();
    liste_neu();
  }
  return true;
}

void ueberschrift_klick(Menue_Icon*, uint32_t flags) { assistent_fragen(team(), flags); }

void slot_klick(Menue_Icon* icon, uint32_t flags) {
  const int t = team();
  Team_Suchprofile* p = profile(t);
  const int s = icon ? slot_eines(icon->nummer) : -1;
  if (p == nullptr || s < 0 || assistent_fragen(t, flags)) return;
  // The zone is not touched by either switch, so it is there again when the goalkeeper search is
  // turned off.
  if (basis_von(icon->nummer) == SUCHE_ICON_TOR)
    p->torwart[s] = p->torwart[s] ? 0 : 1;
  else
    p->aktiv[s] = p->aktiv[s] ? 0 : 1;
  alles_auffrischen();
  liste_neu();
}

// A click on a slider moves the nearer of its two knobs there; the knobs do
// not cross.
void regler_klick(Menue_Icon* icon, uint32_t flags) {
  const int t = team();
  Team_Suchprofile* p = profile(t);
  const int s = icon ? slot_eines(icon->nummer) : -1;
  if (p == nullptr || s < 0 || assistent_fragen(t, flags)) return;
  const bool alter = basis_von(icon->nummer) == SUCHE_ICON_ALTER;
  const int lo = alter ? 16 : 1, hi = alter ? SUCHE_ALTER_OFFEN : 999;
  // References into the profile, so the assignments below store the new limit directly.
  uint16_t& mn = alter ? p->alter_min[s] : p->staerke_min[s];
  uint16_t& mx = alter ? p->alter_max[s] : p->staerke_max[s];
  const int w = Spieler_Suche_Regler_Wert(Maus_Y() - icon->y, icon->hoehe, lo, hi);
  // With ages 20 to 30 a click at 22 moves the minimum. At 25 both are equally near and the
  // maximum moves. If both limits are equal, a click above them raises the maximum and one below
  // lowers the minimum, so they can always be pulled apart.
  if (std::abs(w - mx) <= std::abs(w - mn) && w >= mn)
    mx = static_cast<uint16_t>(w);
  else
    mn = static_cast<uint16_t>(std::min(w, static_cast<int>(mx)));
  alles_auffrischen();
  liste_neu();
}

// A click on the small pitch moves the zone's nearer row and column there.
void feld_klick(Menue_Icon* icon, uint32_t flags) {
  const int t = team();
  Team_Suchprofile* p = profile(t);
  const int s = icon ? slot_von(icon->nummer, SUCHE_ICON_FELD) : -1;
  if (p == nullptr || s < 0 || assistent_fragen(t, flags) || p->torwart[s]) return;
  // A click on the very edge is held within the grid, as a cell outside it would give a wrong cell
  // number.
  const int zeile_neu = std::clamp(ZEILEN - 1 - (Maus_Y() - icon->y) / ZELLE, 0, ZEILEN - 1);
  const int spalte_neu = std::clamp((Maus_X() - icon->x) / ZELLE, 0, SPALTEN - 1);
  int z1 = p->zone_von[s] / SPALTEN, s1 = p->zone_von[s] % SPALTEN;
  // Row and column are chosen separately, so a click can move the row of one stored corner and the
  // column of the other. For rows 2 and 5 a click on row 4 changes the 5 to 4; at equal distance
  // the first corner's value moves.
  int z2 = p->zone_bis[s] / SPALTEN, s2 = p->zone_bis[s] % SPALTEN;
  (std::abs(zeile_neu - z1) <= std::abs(zeile_neu - z2) ? z1 : z2) = zeile_neu;
  (std::abs(spalte_neu - s1) <= std::abs(spalte_neu - s2) ? s1 : s2) = spalte_neu;
  // Stored without sorting the two corners, which is why all readers of the zone take minimum and
  // maximum.
  p->zone_von[s] = static_cast<uint16_t>(z1 * SPALTEN + s1);
  p->zone_bis[s] = static_cast<uint16_t>(z2 * SPALTEN + s2);
  seiten::auffrischen(icon->nummer);
  ecken_stellen();
  liste_neu();
}

// --- Context menus ----------------------------------------------------------------

void verein_gewaehlt(int verein) {
  const int t = team();
  if (!seiten::team_gueltig(t)) return;
  // Word first, then button, then the rule for the sources: that rule looks at the buttons and
  // switches the league off once the club is on.
  Manager_Icon_Word_Data_Schreiben(t, SUCHE_ICON_VEREIN, static_cast<uint16_t>(verein));
  knopf_setzen(t, SUCHE_ICON_VEREIN, true);
  Spieler_Suche_Quelle_Schalten(t, SUCHE_ICON_VEREIN);
  alles_auffrischen();
  liste_neu();
}

Menue_Kontextmenue* verein_kontext(Menue_Icon*) {
  // Static because the menu is returned by pointer; it is filled again at each opening.
  static Menue_Kontextmenue m;
  Menue_Init_Kontextmenue(&m, "Team auswählen:"_w, 0, EINTRAG_AN, nullptr);
  Liga_Verein_Kontextmenue(&m, 0, &verein_gewaehlt, wort(SUCHE_ICON_VEREIN));
  return &m;
}

uint8_t liga_gewaehlt(int, int32_t liga, int32_t, int32_t) {
  const int t = team();
  if (!seiten::team_gueltig(t)) return 0;
  Manager_Icon_Word_Data_Schreiben(t, SUCHE_ICON_LIGA, static_cast<uint16_t>(liga));
  knopf_setzen(t, SUCHE_ICON_LIGA, true);
  // The counterpart of verein_gewaehlt: with the league on, the club button goes off.
  Spieler_Suche_Quelle_Schalten(t, SUCHE_ICON_LIGA);
  alles_auffrischen();
  liste_neu();
  return 0;
}

// The leagues: the base competitions of the clubs, in the order of the clubs.
std::vector<int32_t> ligen() {
  std::vector<int32_t> ids(static_cast<std::size_t>(std::max(Team_Anzahl(), 0)), -1), v;
  // Fills in the competition of each club; a club without one is left out below by its negative
  // id.
  Wettbewerb_Von_Teams(ids.data(), Team_Anzahl(), true);
  for (int32_t id : ids) {
    const int32_t h = id >= 0 ? Wettbewerb_Get_Haupt_Id(id) : -1;
    // Several competitions can share one main competition. Each is taken once, at the place where
    // the first of its clubs appears.
    if (h >= 0 && std::find(v.begin(), v.end(), h) == v.end()) v.push_back(h);
  }
  return v;
}

Menue_Kontextmenue* liga_kontext(Menue_Icon*) {
  static Menue_Kontextmenue m;
  Menue_Init_Kontextmenue(&m, "Liga auswählen:"_w, 0, EINTRAG_AN, &liga_gewaehlt);
  // The stored word is compared with each entry's value, so exactly the present choice gets the
  // mark.
  const int gewaehlt = wort(SUCHE_ICON_LIGA);
  m.text[0] = "Alle Ligen";
  m.wert[0] = ALLE_LIGEN;
  m.status[0] = static_cast<uint16_t>(EINTRAG_AN | EINTRAG_TRENNER | (gewaehlt == ALLE_LIGEN ? EINTRAG_MARKIERT : 0));
  int e = 1;
  for (int32_t id : ligen()) {
    // The menu has a fixed number of entries, and "Alle Ligen" has already taken the first.
    if (e >= KONTEXT_EINTRAEGE) break;
    const char* name = Wettbewerb_Get_Name(id, false);
    m.text[e] = name ? name : "";
    m.wert[e] = id;
    m.status[e] = static_cast<uint16_t>(EINTRAG_AN | (id == gewaehlt ? EINTRAG_MARKIERT : 0));
    ++e;
  }
  return &m;
}

uint8_t vertrag_gewaehlt(int, int32_t monate, int32_t, int32_t) {
  const int t = team();
  if (!seiten::team_gueltig(t)) return 0;
  // Only the limit is stored. Unlike the choice of a club or league, this does not switch the
  // filter on, so the result changes only if the button is already pressed.
  Manager_Icon_Word_Data_Schreiben(t, SUCHE_ICON_VERTRAG, static_cast<uint16_t>(monate));
  seiten::auffrischen(SUCHE_ICON_VERTRAG);
  liste_neu();
  return 0;
}

Menue_Kontextmenue* vertrag_kontext(Menue_Icon*) {
  static Menue_Kontextmenue m;
  static const char* const kTexte[] = {"Vertragsdauer <  2 Monate", "Vertragsdauer <  3 Monate",
                                       "Vertragsdauer <  6 Monate", "Vertragsdauer <  9 Monate",
                                       "Vertragsdauer < 12 Monate", "Vertragsdauer < 15 Monate"};
  Menue_Init_Kontextmenue(&m, "\"Auslaufende Verträge\" bedeutet:"_w, 0, EINTRAG_AN, &vertrag_gewaehlt);
  // Text and limit belong together by their index. A new limit needs a line in both tables and a
  // change to this count.
  for (int e = 0; e < 6; ++e) {
    m.text[e] = kTexte[e];
    m.wert[e] = VERTRAG_GRENZEN[e];
    m.status[e] = static_cast<uint16_t>(EINTRAG_AN |
                                        (wort(SUCHE_ICON_VERTRAG) == VERTRAG_GRENZEN[e] ? EINTRAG_MARKIERT : 0));
  }
  return &m;
}

// --- Tables -----------------------------------------------------------------------

std::vector<Menue_Icon> seite_bauen() {
  std::vector<Menue_Icon> v;
  // clang-format off
  Icon_Zeilen_Anhaengen(v, {
      // The panel lies under the page's entries.
      {.nummer = SUCHE_ICON_PANEL, .x = 0, .y = 40, .w = 596, .h = 400, .ebene = 1, .fuellung = 23,
       .flags = ICON_OHNE_MAUS, .refresh = &panel_refresh},
      {.nummer = SUCHE_ICON_TRANSFERMARKT, .x = 6, .y = 46, .w = 92, .h = 20, .ebene = 2, .fuellung = 23,
       .klick = &filter_klick, .refresh = &knopf_refresh,
       .info = "Spieler ohne Verein anzeigen^l(arbeitlose Veltra)"},
      {.nummer = SUCHE_ICON_VEREIN, .x = 102, .y = 46, .w = 196, .h = 20, .ebene = 2, .fuellung = 23,
       .klick = &filter_klick, .refresh = &knopf_refresh, .kontext = &verein_kontext,
       .info = "Spieler aus diesem Verein anzeigen"},
      {.nummer = SUCHE_ICON_LIGA, .x = 6, .y = 70, .w = 292, .h = 20, .ebene = 2, .fuellung = 23,
       .klick = &filter_klick, .refresh = &knopf_refresh, .kontext = &liga_kontext,
       .info = "Spieler aus dieser Liga anzeigen"},
      {.nummer = SUCHE_ICON_VERTRAG, .x = 6, .y = 94, .w = 184, .h = 20, .ebene = 2, .fuellung = 23,
       .klick = &filter_klick, .refresh = &knopf_refresh, .kontext = &vertrag_kontext,
       .info = "Nur Spieler, deren Vertrag^lbald ausläuft, anzeigen"},
      {.nummer = SUCHE_ICON_NUR_EIGENE, .x = 194, .y = 94, .w = 104, .h = 20, .ebene = 2, .fuellung = 23,
       .klick = &filter_klick, .refresh = &nur_refresh,
       .info = "Eigenes Team: nur freigegebene^loder umworbene Spieler anzeigen"},
      {.nummer = SUCHE_ICON_FREIGEGEBEN, .x = 6, .y = 118, .w = 144, .h = 20, .ebene = 2, .fuellung = 23,
       .klick = &filter_klick, .refresh = &nur_refresh, .info = "Nur freigegebene Spieler anzeigen"},
      {.nummer = SUCHE_ICON_FREIGEGEBEN + 1, .x = 152, .y = 118, .w = 144, .h = 20, .ebene = 2, .fuellung = 23,
       .klick = &filter_klick, .refresh = &nur_refresh, .info = "Nur Spieler mit vorliegendem Angebot anzeigen"},
      {.nummer = SUCHE_ICON_FREIGEGEBEN + 2, .x = 6, .y = 140, .w = 144, .h = 20, .ebene = 2, .fuellung = 23,
       .klick = &filter_klick, .refresh = &nur_refresh,
       .info = "Nur Spieler mit EIGENEM Angebot anzeigen^l(Raumangaben und Team-Einschränkungen^lwerden ignoriert)"},
      {.nummer = SUCHE_ICON_FREIGEGEBEN + 3, .x = 152, .y = 140, .w = 144, .h = 20, .ebene = 2, .fuellung = 23,
       .klick = &filter_klick, .refresh = &nur_refresh,
       .info = "Nur Spieler unter Beobachtung anzeigen^l(Raumangaben und Team-Einschränkungen^lwerden ignoriert)"},
      {.nummer = SUCHE_ICON_UEBERSCHRIFT, .x = 6, .y = 164, .w = 292, .h = 16, .ebene = 2, .fuellung = 23,
       .klick = &ueberschrift_klick, .refresh = &ueberschrift_refresh},
  });
  // Each search's slot: its switches, its small pitch, the two sliders for
  // age and strength, and the four limits they set.
  for (int s = 0; s < SUCHE_POSITIONEN; ++s) {
    // Two slots stand side by side, 148 pixels apart, and the second pair lies 124 lower. Slots 0
    // to 3 start at 6, 182; 154, 182; 6, 306; and 154, 306.
    const int sx = 6 + (SLOT_B + 2) * (s % 2), sy = 182 + (SLOT_H - 26) * (s / 2);
    const int d = SUCHE_ICON_SLOT_ABSTAND * s;
    const int fy = sy + 22;
    // For slot 0 the age slider is at x 63 and the strength slider at 99. Each is 57 pixels high
    // and stands between two value boxes of 12, so that boxes and slider together are as high as
    // the pitch.
    const int ax = sx + FELD_B + 6, stx = ax + REGLER_B + 14;
    Icon_Zeilen_Anhaengen(v, {
        {.nummer = SUCHE_ICON_AKTIV + d, .x = sx, .y = sy, .w = 70, .h = 18, .ebene = 2, .fuellung = 23,
         .klick = &slot_klick, .refresh = &slot_knopf_refresh, .hilfe = &aktiv_hilfe,
         .info = "DIESE Suche aktivieren^l(passende Spieler werden rechts angezeigt)"},
        {.nummer = SUCHE_ICON_TOR + d, .x = sx + 74, .y = sy, .w = 70, .h = 18, .ebene = 2, .fuellung = 23,
         .klick = &slot_klick, .refresh = &slot_knopf_refresh, .hilfe = &tor_hilfe, .info = "Nach dem TORWART suchen"},
        {.nummer = SUCHE_ICON_FELD + d, .x = sx, .y = fy, .w = FELD_B, .h = FELD_H, .ebene = 2, .fuellung = 23,
         .klick = &feld_klick, .refresh = &feld_refresh, .hilfe = &feld_hilfe},
        {.nummer = SUCHE_ICON_ALTER + d, .x = ax, .y = fy + 12, .w = REGLER_B, .h = FELD_H - 24, .ebene = 2,
         .fuellung = 23, .klick = &regler_klick, .refresh = &regler_refresh,
         .info = "Stellen Sie hier das Alter des gesuchten Spielers ein"},
        {.nummer = SUCHE_ICON_STAERKE + d, .x = stx, .y = fy + 12, .w = REGLER_B, .h = FELD_H - 24, .ebene = 2,
         .fuellung = 23, .klick = &regler_klick, .refresh = &regler_refresh,
         .info = "Stellen Sie hier die Stärke des gesuchten Spielers ein"_w},
        {.nummer = SUCHE_ICON_ALTER_MAX + d, .x = ax - 4, .y = fy, .w = REGLER_B + 8, .h = 12, .ebene = 2,
         .fuellung = 23, .refresh = &wert_refresh, .info = "Maximales Alter des^lhier gesuchten Spielers"},
        {.nummer = SUCHE_ICON_ALTER_MIN + d, .x = ax - 4, .y = fy + FELD_H - 12, .w = REGLER_B + 8, .h = 12,
         .ebene = 2, .fuellung = 23, .refresh = &wert_refresh, .info = "Minimales Alter des^lhier gesuchten Spielers"},
        {.nummer = SUCHE_ICON_STAERKE_MAX + d, .x = stx - 4, .y = fy, .w = REGLER_B + 8, .h = 12, .ebene = 2,
         .fuellung = 23, .refresh = &wert_refresh, .info = "Maximale Stärke des^lhier gesuchten Spielers"_w},
        {.nummer = SUCHE_ICON_STAERKE_MIN + d, .x = stx - 4, .y = fy + FELD_H - 12, .w = REGLER_B + 8, .h = 12,
         .ebene = 2, .fuellung = 23, .refresh = &wert_refresh, .info = "Minimale Stärke des^lhier gesuchten Spielers"_w},
    });
  }
  // The rows of the list are a single entry with a count and a distance: row r gets the number
  // SUCHE_ICON_ZEILE + r, which is how the row functions find their player.
  Icon_Zeilen_Anhaengen(v, {
      {.nummer = SUCHE_ICON_LISTE_TITEL, .x = LISTE_X, .y = LISTE_Y, .w = LISTE_B - 44, .h = 20, .ebene = 2,
       .fuellung = 23, .flags = ICON_OHNE_MAUS, .refresh = &titel_refresh},
      {.nummer = SUCHE_ICON_HOCH, .x = LISTE_X + LISTE_B - 42, .y = LISTE_Y, .w = 20, .h = 20, .ebene = 2,
       .fuellung = 23, .klick = &pfeil_klick, .refresh = &pfeil_refresh, .info = "Vorherige Spieler"},
      {.nummer = SUCHE_ICON_RUNTER, .x = LISTE_X + LISTE_B - 20, .y = LISTE_Y, .w = 20, .h = 20, .ebene = 2,
       .fuellung = 23, .klick = &pfeil_klick, .refresh = &pfeil_refresh, .info = "Nächste Spieler"_w},
      {.nummer = SUCHE_ICON_FARBSORT, .x = LISTE_X, .y = LISTE_Y + 26, .w = 88, .h = 20, .ebene = 2,
       .fuellung = 23, .klick = &listen_knopf_klick, .refresh = &listen_knopf_refresh, .kontext = &farbsort_kontext,
       .info = "Farbliche Sortierung (rechte Maustaste: Auswahl)"},
      {.nummer = SUCHE_ICON_SCHNELL, .x = LISTE_X + 90, .y = LISTE_Y + 26, .w = 50, .h = 20, .ebene = 2,
       .fuellung = 23, .klick = &listen_knopf_klick, .refresh = &listen_knopf_refresh, .kontext = &schnell_kontext,
       .info = "Nur farblich sortieren nach einer Eigenschaft (rechte Maustaste: Auswahl)"},
      {.nummer = SUCHE_ICON_ANZEIGE, .x = LISTE_X + 142, .y = LISTE_Y + 26, .w = 20, .h = 20, .ebene = 2,
       .fuellung = 23, .klick = &listen_knopf_klick, .refresh = &listen_knopf_refresh, .kontext = &anzeige_kontext,
       .info = "Anzeige von Spieler-Attributen (rechte Maustaste: Auswahl)"},
      {.nummer = SUCHE_ICON_NUR_ELF, .x = LISTE_X + 164, .y = LISTE_Y + 26, .w = 24, .h = 20, .ebene = 2,
       .fuellung = 23, .klick = &listen_knopf_klick, .refresh = &listen_knopf_refresh,
       .info = "Nur die eingesetzten Spieler anzeigen"},
      {.nummer = SUCHE_ICON_ZEILE, .x = LISTE_X, .y = LISTE_Y + 54, .w = LISTE_B, .h = ZEILE_H, .ebene = 2,
       .fuellung = 23, .klick = &zeile_klick, .refresh = &zeile_refresh, .hilfe = &zeile_hilfe,
       .kontext = &zeile_kontext,
       .move = &zeilen_zug, .anzahl = SUCHE_ZEILEN, .dy = ZEILE_H},
  });
  // clang-format on
  v.push_back(Menue_Icon{});
  // The empty entry at the end has the number -1 and closes the table; the loop in
  // Spieler_Suche_Screen_Bauen stops at it.
  return v;
}

std::vector<Menue_Icon>& seite() {
  // Built at the first call and never enlarged afterwards. Registered tables and the pointers from
  // regler_von lead into this vector, so adding to it later would leave them dangling.
  static std::vector<Menue_Icon> t = seite_bauen();
  return t;
}

// The squad strip's button: a magnifier over a player.
void leiste_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  const bool an = Spieler_Suche_Screen_Offen();
  seiten::leisten_knopf(b, an);
  Bitmap_Rechteck_Fuellen(b, 9, 8, 10, 10, seiten::gold());
  Bitmap_Rechteck_Fuellen(b, 11, 10, 6, 6, seiten::farbe(28, 44, 110));
  Bitmap_Linie(b, 18, 18, 26, 26, seiten::gold());
  Bitmap_Linie(b, 19, 18, 27, 26, seiten::gold());
}

std::vector<Menue_Icon>& leiste() {
  // clang-format off
  static std::vector<Menue_Icon> t = Icon_Tabelle({
      {.nummer = SUCHE_ICON_KNOPF, .x = 603, .y = 274, .w = 34, .h = 34, .ebene = 2, .fuellung = 23,
       .status = STATUS_GLUEHEN, .klick = &Spieler_Suche_Screen_Bauen, .refresh = &leiste_refresh,
       .kontext = &Menue_Make_Lieblingsmenue_Kontextmenue, .info = "Transfermarkt"},
  });
  // clang-format on
  return t;
}

void liste_neu() {
  // Replaces every row, so pointers got from zeile_von are invalid from here on. `gesamt` receives
  // the full count of hits.
  zeilen = Spieler_Suche_Liste(team(), SUCHE_MAX_ZEILEN, &gesamt);
  // More than the list holds: its last row says so.
  voll = gesamt > SUCHE_MAX_ZEILEN;
  // One player gives up his place to the message, so players and message together are exactly
  // SUCHE_MAX_ZEILEN rows.
  if (voll) zeilen.resize(SUCHE_MAX_ZEILEN - 1);
  // Keeps the manager's place in the list where possible and moves it up only if the new list is
  // too short for it.
  erste = std::clamp(erste, 0, std::max(0, zeilen_anzahl() - SUCHE_ZEILEN));
  // The rows draw their cells at these stops, so measuring has to come before showing.
  spalten_messen();
  zeilen_zeigen();
}

}  // namespace

// The top pixel is the largest value and the bottom pixel the smallest, rounded to the nearest
// between them. With a height of 57 and a scale of 1 to 999, pixel 0 gives 999, 28 gives 500 and
// 56 gives 1.
int Spieler_Suche_Regler_Wert(int y, int hoehe, int min, int max) {
  // A slider of one pixel has no length to divide by.
  if (hoehe <= 1) return max;
  return std::clamp(max - (std::clamp(y, 0, hoehe - 1) * (max - min) + (hoehe - 1) / 2) / (hoehe - 1), min, max);
}
// The way back, rounded down: 500 on the same slider gives pixel 28 again. Neighbouring values
// share a pixel, so value to pixel to value need not return the number it started with.
int Spieler_Suche_Regler_Y(int wert, int hoehe, int min, int max) {
  if (max <= min) return 0;
  return (max - std::clamp(wert, min, max)) * (hoehe - 1) / (max - min);
}

void Spieler_Suche_Quelle_Schalten(int t, int icon) {
  // Expects the button to have been turned already and then puts the others in order. Club and
  // league exclude each other, and the one just switched on wins; the transfer market goes with
  // either.
  auto an = [t](int i) { return Manager_Icon_Button_Lesen(t, i) != 0; };
  if (icon == SUCHE_ICON_VEREIN && an(SUCHE_ICON_VEREIN)) knopf_setzen(t, SUCHE_ICON_LIGA, false);
  if (icon == SUCHE_ICON_LIGA && an(SUCHE_ICON_LIGA)) knopf_setzen(t, SUCHE_ICON_VEREIN, false);
  // If the click switched off the last source, the same button is turned on again.
  if (!an(SUCHE_ICON_VEREIN) && !an(SUCHE_ICON_LIGA) && !an(SUCHE_ICON_TRANSFERMARKT)) knopf_setzen(t, icon, true);
}

void Spieler_Suche_Nur_Schalten(int t, int icon) {
  // Switching one off leaves the rest alone. Switching one on clears its neighbours, so a click
  // never leaves two of this group on.
  if (Manager_Icon_Button_Lesen(t, icon) == 0) return;
  for (int n = SUCHE_ICON_FREIGEGEBEN; n <= SUCHE_ICON_BEOBACHTET; ++n)
    if (n != icon) knopf_setzen(t, n, false);
}

std::string Spieler_Suche_Listen_Titel(int t) {
  if (!seiten::team_gueltig(t)) return "";
  auto an = [t](int i) { return Manager_Icon_Button_Lesen(t, i) != 0; };
  const std::string tm = an(SUCHE_ICON_TRANSFERMARKT) ? "+TM" : "";
  // Looks in the same order as Spieler_Suche_Liste: club before league, and the transfer market as
  // an addition. All leagues with the market read "Alle Ligen+TM".
  if (an(SUCHE_ICON_VEREIN)) return seiten::team_name(Manager_Icon_Word_Data_Lesen(t, SUCHE_ICON_VEREIN)) + tm;
  if (!an(SUCHE_ICON_LIGA)) return "Nur TM";
  const int liga = Manager_Icon_Word_Data_Lesen(t, SUCHE_ICON_LIGA);
  const char* name = liga != ALLE_LIGEN ? Wettbewerb_Get_Name(liga, false) : nullptr;
  return std::string(name ? name : "Alle Ligen") + tm;
}

uint32_t Spieler_Suche_Farbsort_Bits(int t) {
  // A club without a manager gets the first property for this call only; nothing is stored for it.
  if (!seiten::team_gueltig(t) || !Team_Hat_Manager(t)) return 1u;
  uint32_t bits = Spieler_Einsetzen_Farbsort(t, SUCHE_ICON_FARBSORT);
  // Nothing chosen outside the quick sort: the first property is, and stays.
  if (!(bits & ~FARBSORT_SCHNELL)) {
    bits |= 1u;
    // Written back, so the picker shows the same property marked that the list is coloured by.
    Spieler_Einsetzen_Farbsort_Setzen(t, bits, SUCHE_ICON_FARBSORT);
  }
  return Spieler_Einsetzen_Farbsort_Wirksam(bits, Manager_Icon_Button_Lesen(t, SUCHE_ICON_SCHNELL) != 0);
}

std::vector<Suche_Zeile> Spieler_Suche_Liste(int t, int max, int* anzahl) {
  std::vector<Suche_Zeile> v;
  // Set before the first return, so the caller gets 0 and not an old number for an invalid club.
  if (anzahl) *anzahl = 0;
  if (!seiten::team_gueltig(t)) return v;
  auto an = [t](int i) { return Manager_Icon_Button_Lesen(t, i) != 0; };
  std::vector<int32_t> teams;
  if (an(SUCHE_ICON_VEREIN)) {
    const int verein = Manager_Icon_Word_Data_Lesen(t, SUCHE_ICON_VEREIN);
    // The own club is not taken as a source here or among the leagues' clubs. It comes in only
    // through its own button below and would otherwise stand in the list twice.
    if (seiten::team_gueltig(verein) && verein != t) teams.push_back(verein);
  } else if (an(SUCHE_ICON_LIGA)) {
    const int liga = Manager_Icon_Word_Data_Lesen(t, SUCHE_ICON_LIGA);
    std::vector<int32_t> basis(static_cast<std::size_t>(Team_Anzahl()), -1);
    Wettbewerb_Von_Teams(basis.data(), Team_Anzahl(), true);
    for (int k = 0; k < Team_Anzahl(); ++k) {
      const int32_t b = basis[static_cast<std::size_t>(k)];
      // Leaves out the own club, clubs without a competition, and teams that are not ordinary
      // clubs.
      if (k == t || b < 0 || !Team_Ist_Normal(k, 0)) continue;
      if (liga == ALLE_LIGEN || Wettbewerb_Get_Haupt_Id(b) == liga) teams.push_back(k);
    }
  }
  // The transfer market is kept as a team of its own, so its players are read like any club's.
  if (an(SUCHE_ICON_TRANSFERMARKT) && Team_Transfermarkt() >= 0) teams.push_back(Team_Transfermarkt());
  // The own club adds those of its players it released or others court.
  if (an(SUCHE_ICON_NUR_EIGENE)) teams.push_back(t);
  const Suche_Filter filter = Spieler_Suche_Filter_Lesen(t);
  // "Only the fielded players": of each club its eleven.
  const int nur_elf = an(SUCHE_ICON_NUR_ELF) ? static_cast<int>(TEAMSP_FLAG_AUFGESTELLT) : 0;
  std::vector<int32_t> spieler(MAX_TRANSFERMARKTSPIELER);
  std::vector<Liste_Zeile> treffer;
  std::vector<std::pair<int, int>> bereiche;  // per hit its club's strength range
  for (int32_t k : teams) {
    // The count is held within the buffer whatever comes back, so the loop never reads past it.
    const int n = std::clamp(Teamspieler_Ins_Array(k, spieler.data(), static_cast<int>(spieler.size()), nur_elf), 0,
                             static_cast<int>(spieler.size()));
    std::pair<int, int> bereich{-1, -1};
    for (int i = 0; i < n; ++i) {
      const int32_t sp = spieler[static_cast<std::size_t>(i)];
      const Suche_Kandidat kandidat = Spieler_Suche_Kandidat_Lesen(t, k, sp);
      // Own players appear only if they are released or another club has made an offer; the common
      // filter comes after that.
      if (k == t && !kandidat.freigegeben && !kandidat.fremdes_angebot) continue;
      if (!Spieler_Suche_Zeigen(filter, kandidat)) continue;
      // The club's strength range is worked out at its first hit and then used for the others. A
      // club without hits costs nothing.
      if (bereich.first < 0) Spieler_Einsetzen_Staerke_Bereich(k, &bereich.first, &bereich.second);
      treffer.push_back({sp, k, 0});
      // Runs in step with `treffer`: entry i of both belongs to the same player. This holds only
      // until the rows are put in order, so the colour values have to be worked out before that.
      bereiche.push_back(bereich);
    }
  }
  // The colour values: the statistics' range over every hit, the main
  // attributes measured against the range of each player's club.
  const uint32_t bits = Spieler_Suche_Farbsort_Bits(t);
  Farbwert_Bereich bereich;
  for (int art = 0; art < 4; ++art) {
    // Bits 28 to 31 select the four statistics, and one that is not selected is skipped.
    if (!(bits & (1u << (28 + art)))) continue;
    for (std::size_t i = 0; i < treffer.size(); ++i) {
      const int32_t w = Spieler_Einsetzen_Statistik(art, treffer[i].team, treffer[i].spnr);
      // The first hit starts the range and the others widen it: values of 3, 12 and 7 give 3 to
      // 12.
      if (i == 0 || w < bereich.min[art]) bereich.min[art] = w;
      if (i == 0 || w > bereich.max[art]) bereich.max[art] = w;
    }
  }
  for (std::size_t i = 0; i < treffer.size(); ++i)
    treffer[i].farbe = Spieler_Einsetzen_Sort_Farbwert(treffer[i].spnr, treffer[i].team, bereiche[i].first,
                                                       bereiche[i].second, bits, bereich);
  Spieler_Einsetzen_Zeilen_Ordnen(treffer);
  // Counted before the cut, so the caller can tell that there were more hits than `max`. Cutting
  // after the ordering keeps the first rows of the ordered list, not the first ones found.
  if (anzahl) *anzahl = static_cast<int>(treffer.size());
  for (const Liste_Zeile& x : treffer) {
    if (static_cast<int>(v.size()) >= max) break;
    v.push_back({x.spnr, x.team, x.farbe});
  }
  return v;
}

void Spieler_Suche_Ecke_Setzen(int ecke, int zeile, int spalte, uint16_t* von, uint16_t* bis) {
  if (von == nullptr || bis == nullptr || ecke < 0 || ecke > 3) return;
  zeile = std::clamp(zeile, 0, ZEILEN - 1);
  spalte = std::clamp(spalte, 0, SPALTEN - 1);
  // Sorts the old corners first, moves one edge in each direction and sorts again when storing.
  // With rows 2 to 5 and columns 6 to 9, dragging the right top corner to row 8, column 12 turns
  // cells 40 and 94 into 40 and 148.
  const int z1 = *von / SPALTEN, s1 = *von % SPALTEN, z2 = *bis / SPALTEN, s2 = *bis % SPALTEN;
  int unten = std::min(z1, z2), oben = std::max(z1, z2), links = std::min(s1, s2), rechts = std::max(s1, s2);
  (ecke < 2 ? oben : unten) = zeile;
  (ecke % 2 == 0 ? links : rechts) = spalte;
  *von = static_cast<uint16_t>(std::min(unten, oben) * SPALTEN + std::min(links, rechts));
  *bis = static_cast<uint16_t>(std::max(unten, oben) * SPALTEN + std::max(links, rechts));
}

// Scrolls the list so that the player stands about in the middle. Near either end the list stops
// at its edge. Returns false, and leaves the view alone, if the page is closed or he is not among
// the rows held.
bool Spieler_Suche_Zentrieren(int spnr) {
  if (!Spieler_Suche_Screen_Offen()) return false;
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    if (zeilen[i].spnr != spnr) continue;
    erste = std::clamp(static_cast<int>(i) - SUCHE_ZEILEN / 2, 0, std::max(0, zeilen_anzahl() - SUCHE_ZEILEN));
    zeilen_zeigen();
    return true;
  }
  return false;
}

void Spieler_Suche_Neu(int t) {
  if (!Spieler_Suche_Screen_Offen()) return;
  // A negative club means that anything may have changed. Otherwise the search is repeated only
  // for the manager's own club or one that has a player in the list now; a club that would only
  // now gain a hit does not cause it.
  bool betroffen = t < 0 || t == team();
  for (const Suche_Zeile& z : zeilen) betroffen = betroffen || z.team == t;
  if (betroffen) liste_neu();
}

// The list itself and not a copy, so its contents change with the next rebuild.
const std::vector<Suche_Zeile>& Spieler_Suche_Angezeigt() { return zeilen; }
int Spieler_Suche_Erste_Zeile() { return erste; }

// No flag is kept: the page counts as open exactly while its panel is on the screen, so clearing
// the area closes it as well.
bool Spieler_Suche_Screen_Offen() { return Menue_Screen_Icon_Ist_Vorhanden(SUCHE_ICON_PANEL) != 0; }

Menue_Icon* Spieler_Suche_Leiste() { return leiste().data(); }

void Spieler_Suche_Screen_Bauen(Menue_Icon* icon, uint32_t flags) {
  const int t = team();
  if (!seiten::team_gueltig(t)) return;
  // Without the opening flag the click is first registered with the strip's four buttons, together
  // with the flag to open with. If that gives a negative result and the page already stands,
  // nothing more is done.
  if (!(flags & MENUE_OEFFNEN)) {
    const int gewaehlt = Menue_Untermenue_Registrieren(icon ? icon->nummer : SUCHE_ICON_KNOPF, MENUE_OEFFNEN,
                                                       MENUE_ICON_SYSTEMTAB_ERSTER, 4, VERGLEICH_ICON_KNOPF,
                                                       TRAINING_ICON_KNOPF, SUCHE_ICON_KNOPF, KADER_ICON_EINSETZEN);
    if (gewaehlt < 0 && Spieler_Suche_Screen_Offen()) return;
  }
  // Opening twice would reset the list's place, so a page that stands is left as it is.
  if (Spieler_Suche_Screen_Offen()) return;
  // A search without a source shows the transfer market.
  if (!Manager_Icon_Button_Lesen(t, SUCHE_ICON_VEREIN) && !Manager_Icon_Button_Lesen(t, SUCHE_ICON_LIGA) &&
      !Manager_Icon_Button_Lesen(t, SUCHE_ICON_TRANSFERMARKT))
    knopf_setzen(t, SUCHE_ICON_TRANSFERMARKT, true);
  // The club button names a club the manager can mean: a word never set
  // reads 0, the first team, which is a nation's; his own club stands there
  // instead.
  const int verein = Manager_Icon_Word_Data_Lesen(t, SUCHE_ICON_VEREIN);
  if (!seiten::team_gueltig(verein) || !Team_Ist_Normal(verein, 0))
    Manager_Icon_Word_Data_Schreiben(t, SUCHE_ICON_VEREIN, static_cast<uint16_t>(t));
  // A word of 0 counts as never set only while the button is off. With the button on it is taken
  // as the league with that number and kept.
  if (Manager_Icon_Word_Data_Lesen(t, SUCHE_ICON_LIGA) == 0 && !Manager_Icon_Button_Lesen(t, SUCHE_ICON_LIGA))
    Manager_Icon_Word_Data_Schreiben(t, SUCHE_ICON_LIGA, ALLE_LIGEN);
  // The page's area and the strip at the right are cleared before the new icons go in. That takes
  // the strip's buttons away too, which is why all four are added again below.
  Menue_Screen_Icons_Im_Bereich_Loeschen(0x2 | 0x10, 0, 40, 596, 440);
  Menue_Screen_Icons_Im_Bereich_Loeschen(0x2 | 0x10, SEITENSPALTE_X, 176, 640, 440);
  Menue_Screen_Icons_Hinzufuegen(leiste().data());
  if (Menue_Icon* e = Spieler_Einsetzen_Kader_Leiste()) Menue_Screen_Icons_Hinzufuegen(e);
  if (Menue_Icon* tr = Training_Screen_Leiste()) Menue_Screen_Icons_Hinzufuegen(tr);
  Menue_Screen_Icons_Hinzufuegen(Spieler_Spielervergleich_Leiste());
  Menue_Screen_Icons_Hinzufuegen(seite().data());
  for (Menue_Icon* i = seite().data(); i->nummer != -1; ++i) seiten::auffrischen(i->nummer);
  seiten::auffrischen(SUCHE_ICON_KNOPF);
  // A search list nobody set up shows each player's overall strength and age.
  if (Manager_Icon_Button_Lesen(t, SUCHE_ICON_ANZEIGE) == 0 && Manager_Icon_Word_Data_Lesen(t, SUCHE_ICON_ANZEIGE) == 0)
    Spieler_Einsetzen_Anzeige_Setzen(t, SUCHE_ICON_ANZEIGE, (1u << 1) | (1u << 20));
  // Only after the page's table: knaeufe_stellen looks for the sliders on the screen and would
  // place no knob without them.
  knaeufe_stellen();
  ecken_stellen();
  assis_setzen();
  // Set before the search, because liste_neu would otherwise keep the place from the last visit.
  erste = 0;
  liste_neu();
  Menue_Screen_Icons_Im_Bereich_Zeichnen(0, REFRESH_BITTE, 0, 40, 640, 440);
  seiten::zeigen();
}

void Spieler_Suche_Screen_Init() {
  Menue_Icon_Tabelle_Registrieren(seite().data());
  Menue_Icon_Tabelle_Registrieren(leiste().data());
  // Fills in the knobs' numbers, which knaeufe_stellen relies on, so this belongs before the first
  // opening.
  knaeufe_anlegen();
}
