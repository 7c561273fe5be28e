/*
 * Shows the statistics screen of one club: a fixed frame of header, page buttons and filters, and
 * one icon that draws the chosen page. The chosen page and the filters live in the manager's
 * button data, while the club, its league and the comparison pair live in z. A click stores its
 * choice and calls Statistik_Seite_Bauen, which swaps the page icon; that icon's refresh collects
 * the page into a Seite, paints it and leaves its texts and hit areas in z for help and context
 * menus. Statistik_Screen_Init registers the icon tables and resets z.
 */
#include "screens/league/statistik_screen.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "records/bank.h"
#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "graphics/bitmap_formen.h"
#include "graphics/font.h"
#include "graphics/grafik_bild.h"
#include "graphics/resfile.h"
#include "graphics/text.h"
#include "host/cp1252.h"
#include "screens/league/ligen_tabelle.h"
#include "screens/kit/icon_tabelle.h"
#include "records/statistik.h"
#include "records/statistik_daten.h"
#include "league/statistik_serien.h"
#include "menu/menue.h"
#include "menu/menue_dienste.h"
#include "menu/menue_kontextmenue.h"
#include "menu/menue_requester.h"
#include "menu/menue_startmenue.h"
#include "menu/menue_zeichnen.h"
#include "records/manager.h"
#include "records/spieler.h"
#include "records/team.h"
#include "records/team_staerke.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "platform/maus.h"
#include "platform/temp.h"
#include "records/kalender.h"
#include "records/spiele.h"
#include "records/spiele_abfragen.h"
#include "records/spiele_tabelle.h"
#include "match/spieltag.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_abfragen.h"
#include "screens/kit/bild_wappen.h"
#include "screens/kit/manager_kopf.h"
#include "screens/kit/trikot_figur.h"
#include "squad/liga_verein.h"
#include "screens/squad/spieler_hilfetext.h"
#include "screens/squad/spieler_kontext.h"
#include "screens/kit/seiten_zeichnen.h"

// The index is the page number used throughout: it must agree with SEITEN_ICON, SEITEN_FLAECHE and
// the switch in seite_machen. The names serve both as the drawn labels and as the buttons' info
// texts.
const char* const Statistik_Seiten_Namen[STATISTIK_SEITEN] = {
    "Serien",       "Nächste Spiele"_w, "Historisches", "Vergleich",      "Spieler",      "Tabellenplätze"_w,
    "Tore",         "Chancen",          "Gegentore",    "Chancen Gegner", "Zweikämpfe"_w, "Foul-Liste",
    "Scorer-Liste", "Sünder-Kartei"_w};

// Turns a share of 0 to 100 into a bar value of 0 to 20 with a signed square root around the
// middle, so small leads already show. A share of 50 gives 0 and so 10; 60 gives 20, root 4.47, so
// 14; 75 gives 50, root 7.07, so 17; 100 gives 20.
int Statistik_Balken_Wert(int anteil) {
  const int v = 2 * std::clamp(anteil, 0, 100) - 100;
  const double w = (v < 0 ? -1.0 : 1.0) * std::sqrt(static_cast<double>(std::abs(v))) + 10.0;
  return std::clamp(static_cast<int>(std::lround(w)), 0, 20);
}

// Fills the derived columns of a row and the key the list is ranked by. The raw counts in werte
// must be in place before the call, and the row may be ranked only after it.
void Statistik_Listenzeile_Rechnen(Statistik_Liste liste, Statistik_Listenzeile* z) {
  if (!z) return;
  int32_t* w = z->werte;
  switch (liste) {
    case LISTE_ZWEIKAEMPFE:
      // The percentage is cut to a whole number, and a player without duels gets 0 instead of a
      // division by zero.
      w[2] = w[0] > 0 ? w[1] * 100 / w[0] : 0;
      // The percentage leads and the number of duels decides between equal ones: 22 won of 40 is
      // 55 percent and gives the key 5540.
      z->schluessel = static_cast<int64_t>(w[2]) * 100 + w[0];
      break;
    case LISTE_FOULS: z->schluessel = w[0]; break;
    case LISTE_SCORER:
      w[2] = w[0] + w[1];
      // A goal weighs twice as much as an assist in the ranking but once in the shown total. Six
      // goals and two assists (total 8, key 14) therefore stand above four goals and five assists
      // (total 9, key 13).
      z->schluessel = 2 * static_cast<int64_t>(w[0]) + w[1];
      break;
    case LISTE_KARTEN:
      w[3] = w[0] + w[1] + w[2];
      // The cards weigh 1, 2 and 3 in column order, while the shown total counts them alike: 4, 1
      // and 1 cards give a total of 6 and a key of 9.
      z->schluessel = w[0] + 2 * static_cast<int64_t>(w[1]) + 3 * static_cast<int64_t>(w[2]);
      break;
  }
}

// Highest key first. The sort is stable, so rows with equal keys keep the order in which
// liste_holen collected the players.
void Statistik_Liste_Ordnen(std::vector<Statistik_Listenzeile>* zeilen) {
  if (!zeilen) return;
  std::stable_sort(zeilen->begin(), zeilen->end(), [](const Statistik_Listenzeile& a, const Statistik_Listenzeile& b) {
    return a.schluessel > b.schluessel;
  });
}

// Pixels from one line to the next on the series page: 24 up to seven lines, then one pixel less
// for each further line, from 22 at eight to 10 at twenty. serien_seite caps the count at 20,
// which keeps the result well above zero.
int Statistik_Serien_Abstand(int n) { return n <= 7 ? 24 : 30 - n; }

namespace {

// --- Layout and looks ------------------------------------------------------------------------

constexpr int ICON_TITEL = 1160, ICON_MANAGER = 1146;
constexpr int ICON_WETTBEWERB_ZEILE = 1147, ICON_ERREICHBAR = 1158, ICON_PROGNOSE = 1159;
constexpr int ICON_ZIER_OBEN = 1177, ICON_ZIER_LINKS = 1178;
// The foot's corner right of the screen: the frame's "Weiter" button lies
// under the screen there and must neither peek out nor take clicks.
constexpr int ICON_FUSS_ECKE = 1211;
// 1194..1207: the page buttons' labels.
constexpr int ICON_SEITE_TEXT = 1194;
// The page icons in page order (the four charts and the four lists follow on).
constexpr int SEITEN_ICON[STATISTIK_SEITEN] = {1161, 1180, 1179, 1149, 1181, 1182, 1186,
                                               1187, 1188, 1189, 1190, 1191, 1192, 1193};
struct Rechteck {
  int x, y, w, h;
};
// Screen position and size of each page icon. Everything a page places is counted from its icon's
// corner, so moving a rectangle moves the whole page. A changed size needs more care, as several
// page builders use fixed tab positions and listen_seite a fixed row width of 431.
constexpr Rechteck SEITEN_FLAECHE[STATISTIK_SEITEN] = {
    {12, 164, 400, 210}, {8, 144, 431, 260},  {8, 118, 431, 316},  {8, 118, 431, 316},  {8, 118, 431, 316},
    {8, 129, 431, 300},  {45, 157, 380, 278}, {45, 157, 380, 278}, {45, 157, 380, 278}, {45, 157, 380, 278},
    {8, 129, 431, 290},  {8, 129, 431, 290},  {8, 129, 431, 290},  {8, 129, 431, 290}};
constexpr int FONT_TEXT = 3, FONT_ZEILEN = 4, FONT_TITEL = 11;
// With rows 17 pixels apart from y 34, the fifteenth stands at 272 and its separator at 277,
// inside the lists' height of 290.
constexpr int MAX_LISTENZEILEN = 15;

using seiten::farbe;
// The text colours are plain int because they are printed into the markup as %05d; the fill
// colours below keep Farbe_16 for the rectangle calls.
int kText() { return farbe(220, 226, 240); }
int kGold() { return farbe(240, 200, 60); }
int kBlass() { return farbe(150, 165, 210); }
Farbe_16 kFeld() { return farbe(12, 20, 54); }
Farbe_16 kPanel() { return farbe(20, 32, 84); }
Farbe_16 kRahmen() { return farbe(120, 140, 200); }
Farbe_16 kLinie() { return farbe(40, 56, 116); }

// The attribute lets the compiler check the arguments of a call against its format string.
std::string text(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Formats into a local buffer of 600 bytes and returns a string of its own, so the result outlives
// the call. A longer text is cut by vsnprintf.
std::string text(const char* format, ...) {
  char puffer[600];
  va_list a;
  va_start(a, format);
  std::vsnprintf(puffer, sizeof puffer, format, a);
  va_end(a);
  return puffer;
}

// --- State ---------------------------------------------------------------------------------------

struct Zustand {
  // The club the whole screen is about, -1 until Statistik_Team_Setzen has run.
  int team = -1;
  // The pair of the comparison page. One of the two is usually the screen's club, but the page's
  // context menu can replace either side; -1 stands for no opponent.
  int heim = -1, gast = -1;
  // The club's league. The header, the places page and the four quarter-hour charts use it
  // whatever the competition button says; the series, the fixtures and the event-based lists
  // follow the button.
  int32_t liga = 0;
  // The first club with a manager, used by manager() when the menu screen names none.
  int mensch = -1;
  std::vector<std::string> texte;  // what the page that is on shows
  // The rows of the page that is on that stand for a player or a club, in
  // the page icon's coordinates: the help and the menus find them there.
  struct Treffer {
    // The box is half open: x0 and y0 belong to it, x1 and y1 do not, so neighbouring boxes do not
    // both claim an edge.
    int x0, y0, x1, y1;
    int spieler, team;            // a player row: the player and his club; else the club
    int seite = 0;                // on the comparison: 1 the home club's side, 2 the away club's
    const char* hilfe = nullptr;  // a spot that only explains itself: its help
  };
  // Replaced as a whole with each drawing of a page, which ends the life of any pointer taken from
  // treffer_unter_maus before.
  std::vector<Treffer> treffer;
};
Zustand z;

// Whose button data the screen reads and writes: the menu screen's manager, else the first club
// with a manager, else Aktuelles_Team. It has nothing to do with the club on show.
int manager() {
  if (Menue_Screen.manager >= 0) return Menue_Screen.manager;
  return z.mensch >= 0 ? z.mensch : Aktuelles_Team;
}
using seiten::team_gueltig;
// A club without a manager has no button data here, so each button then reads as off. The filters
// are open in that case and seite() falls back to page 0.
uint32_t knopf(int icon) {
  const int m = manager();
  return team_gueltig(m) && Team_Hat_Manager(m) ? Manager_Icon_Button_Lesen(m, icon) : 0;
}
void knopf_setzen(int icon, uint32_t wert) {
  const int m = manager();
  if (team_gueltig(m) && Team_Hat_Manager(m)) Manager_Icon_Button_An_Aus(m, icon, wert);
}
// The stored word has 16 bits without a sign, so 0xFFFF stands for "nothing chosen" and is turned
// into -1 here; wort_setzen does the reverse.
int wort(int icon) {
  const int m = manager();
  if (!team_gueltig(m) || !Team_Hat_Manager(m)) return -1;
  const uint16_t w = Manager_Icon_Word_Data_Lesen(m, icon);
  return w == 0xFFFF ? -1 : w;
}
void wort_setzen(int icon, int wert) {
  const int m = manager();
  if (team_gueltig(m) && Team_Hat_Manager(m))
    Manager_Icon_Word_Data_Schreiben(m, icon, static_cast<uint16_t>(wert < 0 ? 0xFFFF : wert));
}
using seiten::team_name;
// A club without a manager, or with an empty name, is shown as "Computer".
const char* manager_name(int t) {
  const char* n = team_gueltig(t) && Team_Hat_Manager(t) ? Team_Manager_Name(t) : nullptr;
  return n && *n ? n : "Computer";
}
const char* spieler_name(int spnr) {
  const char* n = spnr >= 0 ? Spieler_Name(spnr) : nullptr;
  return n ? n : "";
}
const char* wettbewerb_name(int32_t id) {
  const char* n = id >= 0 ? Wettbewerb_Get_Name(id, false) : nullptr;
  return n ? n : "";
}
const char* geld(int32_t betrag) { return Geld_String(static_cast<Betrag>(betrag), manager(), -1, 0); }

// The page buttons act as a radio group kept by seiten_klick; the first one that is on names the
// page, and with none on it is page 0.
int seite() {
  for (int i = 0; i < STATISTIK_SEITEN; ++i)
    if (knopf(STATISTIK_ICON_SEITE + i)) return i;
  return 0;
}

void refresh(int nummer) { Menue_Screen_Icon_Refresh_Anfordern(REFRESH_BITTE, nummer); }
// Drawing the requested icons comes first and the refresh of the visible screen second, so callers
// ask for their icons with refresh() before they come here.
void alles_zeigen() {
  Menue_Screen_Icons_Im_Bereich_Zeichnen(0, REFRESH_BITTE, 0, 40, 602, 480);
  Menue_Screen_Refresh(0, 0, -1, -1);
}

// --- Drawing helpers ----------------------------------------------------------------------------

// A text with its shadow-free look of the lists; its markup sets colour and tabs.
void schreiben(Bitmap* b, int font, int x, int y, const std::string& t) {
  Font* f = Font_Get(font);
  // The text goes in as an argument of "%s", so a percent sign in it, like the one behind the duel
  // quota, is not read as a format.
  if (b && f) Text_Ausgabe(b, f, "%s", x, y, t.c_str());
}
void feld(Bitmap* b) {
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, kFeld());
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, 1, kRahmen());
  Bitmap_Rechteck_Fuellen(b, 0, b->hoehe - 1, b->breite, 1, kRahmen());
  Bitmap_Rechteck_Fuellen(b, 0, 0, 1, b->hoehe, kRahmen());
  Bitmap_Rechteck_Fuellen(b, b->breite - 1, 0, 1, b->hoehe, kRahmen());
}
void linie(Bitmap* b, int y) { Bitmap_Rechteck_Fuellen(b, 4, y, b->breite - 8, 1, kLinie()); }

// A picture of the screen's set drawn into a page, transparent: its part of
// w x h pixels from (sx, sy), the whole picture with -1 sizes. A missing
// picture leaves the page as it is.
void bild_zeichnen(Bitmap* ziel, int32_t nummer, int x, int y, int sx = 0, int sy = 0, int w = -1, int h = -1) {
  // The picture is loaded for this one drawing and freed again below, so no caller has to keep or
  // release it.
  Bitmap* bild = Menue_Bild_Laden(nummer);
  if (bild == nullptr) return;
  // A size of -1 becomes the rest of the picture from (sx, sy). The blit then limits any size to
  // that rest, so an axis longer than its picture is drawn shorter instead of reading past the
  // edge.
  if (w < 0) w = bild->breite - sx;
  if (h < 0) h = bild->hoehe - sy;
  Bitmap_Blit_Transparent(bild, sx, sy, std::min(w, bild->breite - sx), std::min(h, bild->hoehe - sy), ziel, x, y);
  Bitmap_Befreien(bild);
}

// The two axes of a chart whose points lie in (links, oben)-(rechts, unten):
// the upright one left of it, its arrow at the top, the lying one under it,
// its arrow at the right; each is cut from its picture at the arrow's end.
void achsen_zeichnen(Bitmap* b, int links, int oben, int rechts, int unten) {
  constexpr int QUER_LAENGE = 400;
  // Both axes run 15 pixels longer than the chart. For a chart from (40, 30) to (370, 248) the
  // upright one is 233 high and the lying one 345 wide.
  const int hoch = unten - oben + 15, quer = std::min(rechts - links + 15, QUER_LAENGE);
  bild_zeichnen(b, STATISTIK_BILD_ACHSE_HOCH, links - 9, oben - 8, 0, 0, 7, hoch);
  // The arrow is at the right end of the picture, so the cut is made on the left: a width of 345
  // starts at pixel 55 of 400.
  bild_zeichnen(b, STATISTIK_BILD_ACHSE_QUER, links - 6, unten + 3, QUER_LAENGE - quer, 0, quer, 7);
}

// --- Procedures (declared ahead of the tables) ----------------------------------------------

void hintergrund_refresh(Menue_Icon* icon, uint32_t);
void fuss_ecke_refresh(Menue_Icon* icon, uint32_t);
void titel_refresh(Menue_Icon* icon, uint32_t);
void kopfzeile_refresh(Menue_Icon* icon, uint32_t);
void wappen_refresh(Menue_Icon* icon, uint32_t);
void manager_refresh(Menue_Icon* icon, uint32_t);
void knopf_refresh(Menue_Icon* icon, uint32_t);
void seite_refresh(Menue_Icon* icon, uint32_t);
void seiten_klick(Menue_Icon* icon, uint32_t);
void filter_klick(Menue_Icon* icon, uint32_t);
void wettbewerb_klick(Menue_Icon* icon, uint32_t);
void blaettern_klick(Menue_Icon* icon, uint32_t);
void fertig_klick(Menue_Icon* icon, uint32_t);
const char* seite_hilfe(Menue_Icon* icon);
Menue_Kontextmenue* seite_kontext(Menue_Icon* icon);
Menue_Kontextmenue* wappen_kontext(Menue_Icon* icon);
const char* wappen_hilfe(Menue_Icon* icon);
Menue_Kontextmenue* wettbewerb_kontext(Menue_Icon* icon);

constexpr const char* kInfoFertig = "Ich habe fertig !";
constexpr const char* kInfoWappen = "Das Wappen in seiner vollen Pracht";
constexpr const char* kInfoManager = "Der Manager des Teams";
constexpr const char* kInfoWettbewerb = "Ausgewählter Wettbewerb"_w;
constexpr const char* kInfoErreichbar = "Was kann das Team in dieser Saison theoretisch noch erreichen";
constexpr const char* kInfoPrognose =
    "Aufgrund hochkomplexer quantenphysikalischer Berechnungen^lkommt man zu dieser Tabellenplatz-Prognose";
constexpr const char* kInfoZurueck = "Hier schalten Sie die Teaminformationen um ein Team zurück"_w;
constexpr const char* kInfoVor = "Hier schalten Sie die Teaminformationen um ein Team vor";
constexpr const char* kInfoHeim = "Wenn dieses Symbol aktiv ist, werden nur Heimspiele^l berücksichtigt"_w;
constexpr const char* kInfoAuswaerts = "Wenn dieses Symbol aktiv ist, werden nur Auswärtsspiele^l berücksichtigt"_w;
constexpr const char* kInfoLiga =
    "Wählen Sie mit der rechten Taste den Wettbewerb für alle Statistiken aus.^lWenn das Symbol deaktiviert ist, "
    "werden ALLE Wettbewerbe berücksichtigt."_w;
constexpr const char* kInfoSerien = "Hier sehen Sie bemerkenswerte Serien (...oder auch nicht) .";

// The frame: background, title, header, page buttons, filters and buttons.
std::vector<Menue_Icon> rahmen_bauen() {
  // All positions are screen coordinates. The background lies on level 20 and the frame's other
  // parts on 21 and 22 above it, except the foot's corner, which shares level 20 but stands to the
  // right of it.
  std::vector<Menue_Icon> v;
  // clang-format off
  Icon_Zeilen_Anhaengen(v, {
      {.nummer = STATISTIK_ICON_HINTERGRUND, .x = 1, .y = 40, .w = 600, .h = 440, .ebene = 20, .fuellung = 23,
       .flags = ICON_OHNE_MAUS, .refresh = &hintergrund_refresh},
      {.nummer = ICON_FUSS_ECKE, .x = 601, .y = 440, .w = 39, .h = 40, .ebene = 20, .fuellung = 23,
       .refresh = &fuss_ecke_refresh},
      {.nummer = ICON_TITEL, .x = 83, .y = 42, .w = 418, .h = 23, .ebene = 21, .fuellung = 23,
       .flags = ICON_OHNE_MAUS, .refresh = &titel_refresh},
      {.nummer = STATISTIK_ICON_WAPPEN, .x = 12, .y = 70, .w = 43, .h = 43, .ebene = 21, .fuellung = 23,
       .refresh = &wappen_refresh, .hilfe = &wappen_hilfe, .kontext = &wappen_kontext, .info = kInfoWappen},
      {.nummer = ICON_MANAGER, .x = 552, .y = 70, .w = 30, .h = 40, .ebene = 21, .fuellung = 23,
       .refresh = &manager_refresh, .info = kInfoManager},
      {.nummer = ICON_WETTBEWERB_ZEILE, .x = 68, .y = 70, .w = 459, .h = 12, .ebene = 21, .fuellung = 23,
       .refresh = &kopfzeile_refresh, .info = kInfoWettbewerb},
      {.nummer = ICON_ERREICHBAR, .x = 68, .y = 83, .w = 459, .h = 12, .ebene = 21, .fuellung = 23,
       .refresh = &kopfzeile_refresh, .info = kInfoErreichbar},
      {.nummer = ICON_PROGNOSE, .x = 68, .y = 97, .w = 459, .h = 12, .ebene = 21, .fuellung = 23,
       .refresh = &kopfzeile_refresh, .info = kInfoPrognose},
  });
  // clang-format on
  // Each page button's label beside it (drawn on the background) is a
  // button of its own: a click on it chooses the page as the button does.
  for (int s = 0; s < STATISTIK_SEITEN; ++s)
    v.push_back(Icon_Aus_Zeile({.nummer = ICON_SEITE_TEXT + s,
                                .x = 487,
                                .y = 129 + 23 * s,
                                .w = 110,
                                .h = 20,
                                .ebene = 22,
                                .flags = ICON_VERSTECKT,
                                .klick = &seiten_klick,
                                .info = Statistik_Seiten_Namen[s]}));
  // The buttons share the labels' row spacing of 23 pixels, so the last of the fourteen starts at
  // y 428. Whoever changes the spacing has to change it in the loop above and in
  // hintergrund_refresh too.
  for (int s = 0; s < STATISTIK_SEITEN; ++s)
    v.push_back(Icon_Aus_Zeile({.nummer = STATISTIK_ICON_SEITE + s,
                                .bild = STATISTIK_BILD_SEITE + s,
                                .x = 455,
                                .y = 129 + 23 * s,
                                .w = 30,
                                .h = 20,
                                .ebene = 22,
                                .status = STATUS_SPAET,
                                .klick = &seiten_klick,
                                .refresh = &knopf_refresh,
                                .info = Statistik_Seiten_Namen[s]}));
  // clang-format off
  Icon_Zeilen_Anhaengen(v, {
      // The two gold rules: under the title and down the left beside the pages.
      {.nummer = ICON_ZIER_OBEN, .bild = STATISTIK_BILD_ZIER_OBEN, .x = 60, .y = 64, .w = 480, .h = 5, .ebene = 21,
       .status = STATUS_TRANSPARENT, .flags = ICON_OHNE_MAUS},
      {.nummer = ICON_ZIER_LINKS, .bild = STATISTIK_BILD_ZIER_LINKS, .x = 2, .y = 116, .w = 5, .h = 320, .ebene = 21,
       .status = STATUS_TRANSPARENT, .flags = ICON_OHNE_MAUS},
      {.nummer = STATISTIK_ICON_ZURUECK, .bild = STATISTIK_BILD_ZURUECK, .x = 468, .y = 450, .w = 40, .h = 25,
       .ebene = 22, .status = STATUS_SPAET, .klick = &blaettern_klick, .refresh = &knopf_refresh, .info = kInfoZurueck},
      {.nummer = STATISTIK_ICON_VOR, .bild = STATISTIK_BILD_VOR, .x = 508, .y = 450, .w = 40, .h = 25, .ebene = 22,
       .status = STATUS_SPAET, .klick = &blaettern_klick, .refresh = &knopf_refresh, .info = kInfoVor},
      {.nummer = STATISTIK_ICON_FERTIG, .bild = STATISTIK_BILD_FERTIG, .x = 553, .y = 450, .w = 40, .h = 25,
       .ebene = 22, .status = STATUS_SPAET, .klick = &fertig_klick, .refresh = &knopf_refresh, .info = kInfoFertig},
      {.nummer = STATISTIK_ICON_HEIM, .bild = STATISTIK_BILD_HEIM, .x = 15, .y = 453, .w = 140, .h = 10, .ebene = 22,
       .status = STATUS_SPAET, .klick = &filter_klick, .refresh = &knopf_refresh, .info = kInfoHeim},
      {.nummer = STATISTIK_ICON_AUSWAERTS, .bild = STATISTIK_BILD_AUSWAERTS, .x = 155, .y = 453, .w = 140, .h = 10,
       .ebene = 22, .status = STATUS_SPAET, .klick = &filter_klick, .refresh = &knopf_refresh, .info = kInfoAuswaerts},
      {.nummer = STATISTIK_ICON_WETTBEWERB, .bild = STATISTIK_BILD_WETTBEWERB, .x = 328, .y = 446, .w = 40, .h = 30,
       .ebene = 22, .status = STATUS_SPAET, .klick = &wettbewerb_klick, .refresh = &knopf_refresh,
       .kontext = &wettbewerb_kontext, .info = kInfoLiga},
  });
  // clang-format on
  v.push_back(Menue_Icon{});
  // The empty icon just added ends the table: the loops over it run until they meet the number -1.
  return v;
}

// Built at the first call and then kept, since the menu system is handed pointers into this
// vector. It must not grow or be rebuilt while the screen is in use.
std::vector<Menue_Icon>& rahmen() {
  static std::vector<Menue_Icon> t = rahmen_bauen();
  return t;
}

// One table per page: its one icon draws the whole page; the icon carries its
// page's index.
std::vector<Menue_Icon> seiten_bauen() {
  std::vector<Menue_Icon> v;
  for (int s = 0; s < STATISTIK_SEITEN; ++s) {
    const Rechteck& r = SEITEN_FLAECHE[s];
    Menue_Icon i = Icon_Aus_Zeile({.nummer = SEITEN_ICON[s],
                                   .x = r.x,
                                   .y = r.y,
                                   .w = r.w,
                                   .h = r.h,
                                   .ebene = 21,
                                   .fuellung = 23,
                                   .refresh = &seite_refresh,
                                   .hilfe = &seite_hilfe,
                                   .kontext = &seite_kontext,
                                   .info = s == 0 ? kInfoSerien : nullptr});
    // seite_refresh reads the page number back from this field; the icon numbers themselves have
    // gaps and could not serve as an index.
    i.frei_1 = static_cast<uint16_t>(s);
    v.push_back(i);
  }
  v.push_back(Menue_Icon{});
  return v;
}

// Kept for the program's life for the same reason as rahmen(): the icons in it are registered and
// added by address.
std::vector<Menue_Icon>& seiten_tabelle() {
  static std::vector<Menue_Icon> t = seiten_bauen();
  return t;
}

// The sub-menu entry the statistics tab opens.
std::vector<Menue_Icon>& eintrag() {
  static std::vector<Menue_Icon> t = Icon_Tabelle({
      {.nummer = STATISTIK_ICON_MENUE,
       .x = 603,
       .y = 202,
       .w = 34,
       .h = 34,
       .ebene = 2,
       .klick = &Statistik_Screen_Prozedur,
       .info = "Teaminformationen"},
  });
  return t;
}

// The section's area and the side column go, so no button of the section
// left behind stays over the statistics.
void seite_raeumen() {
  Menue_Screen_Icons_Im_Bereich_Loeschen(0x2 | 0x10, 0, 40, 596, 440);
  Menue_Screen_Icons_Im_Bereich_Loeschen(0x2 | 0x10, SEITENSPALTE_X, 176, 640, 440);
}

// Goes through all page icons instead of asking seite(), because a click has already switched the
// buttons to the new page by the time the old icon is removed.
void seiten_entfernen() {
  for (Menue_Icon* i = seiten_tabelle().data(); i->nummer != -1; ++i)
    if (Menue_Screen_Icon_Ist_Vorhanden(i->nummer)) Menue_Screen_Icon_Loeschen(i->nummer, i, 0x10);
}

// --- The pages' texts ----------------------------------------------------------------------------

// One placed text of a page: its position in the page icon, its font and markup.
struct Stueck {
  int x, y, font;
  std::string t;
};
// What a page consists of, collected before anything is painted. The page builders only fill this
// structure and do not touch the bitmap; seite_refresh decides the order of painting.
struct Seite {
  std::vector<Stueck> texte;
  std::vector<int> linien;  // y of separator lines
  std::vector<int32_t> kurve_x, kurve_y;
  // The points of the curve, in pairs of equal index; a page without a curve leaves both empty.
  std::vector<std::pair<int, int>> balken;  // value 0..20 and y of a strength-ratio bar
  std::vector<Zustand::Treffer> treffer;
  struct Wappen {
    int team, x, y, groesse;
  };
  std::vector<Wappen> wappen;
  // Pictures under everything else, and the chart's axes around its points.
  struct Bild {
    int32_t nummer;
    int x, y;
  };
  std::vector<Bild> bilder;
  // With achsen set, the four numbers below are the box of the chart's points, from which
  // achsen_zeichnen derives where the axes go.
  bool achsen = false;
  int links = 0, oben = 0, rechts = 0, unten = 0;
};

void achsen_um(Seite& s, int links, int oben, int rechts, int unten) {
  s.achsen = true;
  s.links = links, s.oben = oben, s.rechts = rechts, s.unten = unten;
}

// The tab positions inside the markup count from x. That lets the history page use the same markup
// for its right column by passing 218 instead of 0.
void dazu(Seite& s, int x, int y, int font, const std::string& t) { s.texte.push_back({x, y, font, t}); }

int32_t filter_wettbewerb() {
  int32_t w = -1;
  int ort = 0;
  Statistik_Filter_Lesen(&w, &ort);
  return w;
}
// 0 stands for all matches, 1 for home and 2 for away matches.
int filter_ort() {
  int32_t w = -1;
  int ort = 0;
  Statistik_Filter_Lesen(&w, &ort);
  return ort;
}

// A sentence wider than the page goes on in a line of its own that starts
// with blanks, as the facts' own second lines do.
std::vector<std::string> umbrechen(const std::vector<std::string>& zeilen, int breite) {
  std::vector<std::string> aus;
  Font* f = Font_Get(FONT_ZEILEN);
  // The loop takes a copy of each line, since the rest is shortened with each cut. Without a font
  // nothing can be measured and the lines pass unchanged.
  for (std::string rest : zeilen) {
    while (f && Text_Breite(f, rest.c_str()) > breite) {
      std::size_t schnitt = std::string::npos;
      // The search starts at index 5, behind the four blanks that begin a continued line, so the
      // indent itself is not chosen as a cut. The last blank whose text before it still fits wins.
      for (std::size_t p = rest.find(' ', 5); p != std::string::npos; p = rest.find(' ', p + 1)) {
        if (Text_Breite(f, rest.substr(0, p).c_str()) > breite) break;
        schnitt = p;
      }
      // A first word that is wider than the page cannot be cut; the line stays too wide, and
      // leaving here keeps the loop from running forever.
      if (schnitt == std::string::npos) break;
      aus.push_back(rest.substr(0, schnitt));
      // The cut drops at least six characters and adds four, so the rest gets shorter each time
      // and the loop comes to an end.
      rest = "    " + rest.substr(schnitt + 1);
    }
    aus.push_back(rest);
  }
  return aus;
}

void serien_seite(Seite& s, int hoehe, int breite) {
  std::vector<std::string> zeilen;
  const int ort = filter_ort();
  // The filter's 0 for all matches is handed on as 3 here; 1 and 2 keep their meaning of home and
  // away.
  Statistik_Serien_Text(filter_wettbewerb(), z.team, -1, ort == 0 ? 3 : ort, -1, &zeilen, 20);
  zeilen = umbrechen(zeilen, breite - 12);
  // Wrapping can turn twenty facts into more than twenty lines, so the limit is applied a second
  // time.
  if (zeilen.size() > 20) zeilen.resize(20);
  const int n = static_cast<int>(zeilen.size());
  if (n == 0) {
    dazu(s, 8, hoehe / 2, FONT_ZEILEN, text("^c%05d^tl%04dKeine bemerkenswerte Serie vorhanden", kText(), 8));
    return;
  }
  const int abstand = Statistik_Serien_Abstand(n);
  // Centres the block in the page: three lines are 24 apart, take 72 of 210 pixels and start at
  // 69.
  const int oben = (hoehe - abstand * n) / 2;
  for (int i = 0; i < n; ++i) {
    const int y = oben + abstand * i;
    dazu(s, 4, y + abstand / 2 + 4, FONT_ZEILEN, text("^c%05d^tl%04d%s", kText(), 4, zeilen[i].c_str()));
    // A following line that begins with a blank continues this sentence, so no separator may come
    // between the two. The last line gets none either.
    const bool weiter = i + 1 < n && !zeilen[i + 1].empty() && zeilen[i + 1][0] == ' ';
    if (!weiter && i + 1 < n) s.linien.push_back(y + abstand);
  }
}

void spielplan_seite(Seite& s) {
  int32_t gegner[10], tage[10], ws[10], ha[10];
  // The last argument is the size of the four arrays and has to change together with them.
  const int n = Statistik_Team_Spielplan(filter_wettbewerb(), z.team, filter_ort(), gegner, tage, ws, ha, 10);
  // The date column takes "30.12.1999" whole: the opponents stand right of it.
  dazu(s, 0, 16, FONT_TEXT, text("^c%05d^tr0066Datum^tl0072Gegner^tl0220Heim/Ausw.^tl0320Wettbewerb", kGold()));
  s.linien.push_back(22);
  for (int i = 0; i < n; ++i) {
    const int y = 24 * (i + 1) + 16;
    const char* datum = Kalender_Datum_Text_Zahlen(tage[i], false);
    dazu(s, 0, y, FONT_TEXT,
         text("^c%05d^tr0066%s^tl0220%s^tl0320%s", kText(), datum ? datum : "", ha[i] == 0 ? "(heim)" : "(auswärts)"_w,
              wettbewerb_name(ws[i])));
    // The opponent is a text of its own in gold because it can be clicked; the hit area below
    // covers it, from 14 pixels above the baseline to 6 below.
    dazu(s, 72, y, FONT_TEXT, text("^c%05d^tl0005%s", kGold(), team_name(gegner[i])));
    // The player number -1 marks the row as a club's, which gives it the club's help and context
    // menu.
    s.treffer.push_back({72, y - 14, 72 + 286, y + 6, -1, gegner[i]});
    s.linien.push_back(y + 6);
  }
}

void historie_seite(Seite& s) {
  int32_t jahre[20], ws[20], platz[20], punkte[20], minus[20], tore[20], gegen[20];
  // A negative result would otherwise become a huge size for the index vector below, so it counts
  // as no entries.
  const int n = std::max(Statistik_Archiv_Team_Platzierungen(z.team, jahre, ws, platz, punkte, minus, tore, gegen, 20),
                         0);
  dazu(s, 0, 14, FONT_TEXT, text("^c%05d^tl0004Die Platzierungen in den letzten Jahren:", kGold()));
  for (int spalte = 0; spalte < 2; ++spalte) {
    const int x = spalte * 218;
    dazu(s, x, 30, FONT_ZEILEN,
         text("^c%05d^tr0028Jahr^c%05d^tl0034Wettbewerb^tl0109Platz^tr0178Punkte^tr0210Tore", kBlass(), kBlass()));
  }
  // Newest first: the archive keeps its order, the years tell the newest.
  std::vector<int> reihe(static_cast<std::size_t>(n));
  // Sorting row numbers instead of the rows keeps the seven parallel arrays in step. Entries of
  // the same year stay in the archive's order.
  for (int i = 0; i < n; ++i) reihe[static_cast<std::size_t>(i)] = i;
  std::stable_sort(reihe.begin(), reihe.end(), [&](int a, int b) { return jahre[a] > jahre[b]; });
  for (int k = 0; k < n; ++k) {
    const int i = reihe[static_cast<std::size_t>(k)];
    // Ten rows to a column: entry 12 comes into the right column at x 218, in its third row at y
    // 68.
    const int x = k < 10 ? 0 : 218, y = 44 + 12 * (k % 10);
    // A minus value of -1 marks a season without minus points, which shows its points alone; any
    // other season shows both as a pair such as 40:28.
    if (minus[i] == -1)
      dazu(s, x, y, FONT_ZEILEN,
           text("^c%05d^tr0028%d^c%05d^tl0034%s^tr0132%d^fb0006^tr0167%3d^tr0212%2d:%2d^fe", kText(), jahre[i], kText(),
                wettbewerb_name(ws[i]), platz[i] + 1, punkte[i], tore[i], gegen[i]));
    else
      dazu(s, x, y, FONT_ZEILEN,
           text("^c%05d^tr0028%d^c%05d^tl0034%s^tr0132%d^fb0006^tr0177%2d:%2d^tr0212%2d:%2d^fe", kText(), jahre[i],
                kText(), wettbewerb_name(ws[i]), platz[i] + 1, punkte[i], minus[i], tore[i], gegen[i]));
  }
  // The heading keeps its place at y 178 below ten rows, however few seasons there are.
  const int oben = 44 + 12 * 10 + 14;
  dazu(s, 0, oben, FONT_TEXT, text("^c%05d^tl0004Die bisherigen Erfolge:", kGold()));
  int32_t ews[18], ejahre[18], w1[18], w2[18], w3[18];
  const int e = std::max(Statistik_Team_Erfolge(z.team, -1, ews, ejahre, w1, w2, w3, 18), 0);
  for (int spalte = 0; spalte < 2; ++spalte)
    dazu(s, spalte * 218, oben + 16, FONT_ZEILEN,
         text("^c%05d^tr0028Jahr^c%05d^tl0034Wettbewerb^tl0109Gegner^tr0208Erg.", kBlass(), kBlass()));
  for (int i = 0; i < e; ++i) {
    // Nine successes to a column, so the eighteen that the arrays hold fill both columns exactly.
    const int x = i < 9 ? 0 : 218, y = oben + 30 + 12 * (i % 9);
    // A success without an opponent has a negative club number here and shows dashes in place of
    // name and result.
    if (w1[i] >= 0)
      dazu(s, x, y, FONT_ZEILEN,
           text("^c%05d^tr0028%d^c%05d^tl0034%s^tl0109%s^fb0006^tr0207%d:%d^fe", kText(), ejahre[i], kText(),
                wettbewerb_name(ews[i]), team_name(w1[i]), w2[i], w3[i]));
    else
      dazu(s, x, y, FONT_ZEILEN,
           text("^c%05d^tr0028%d^c%05d^tl0034%s^tl0109  ----", kText(), ejahre[i], kText(), wettbewerb_name(ews[i])));
  }
}

const char* mehrzahl(int n, const char* eins, const char* viele) { return n == 1 ? eins : viele; }

void vergleich_seite(Seite& s, int breite) {
  const int h = z.heim, g = z.gast;
  // Each side its club, or the word that it has none; a right click on a
  // side chooses its club.
  const int seiten_teams[2] = {h, g};
  for (int i = 0; i < 2; ++i) {
    // Each side is centred in its half of the page: with a width of 431 the middles are 107 and
    // 323.
    const int t = seiten_teams[i], mitte = (2 * i + 1) * breite / 4;
    if (team_gueltig(t)) {
      dazu(s, 0, 20, FONT_TITEL, text("^c%05d^tz%04d%s", kGold(), mitte, team_name(t)));
      dazu(s, 0, 38, FONT_TEXT, text("^c%05d^tz%04dManager: %s", kBlass(), mitte, manager_name(t)));
      s.wappen.push_back({t, mitte - 11, 43, 22});
    } else {
      dazu(s, 0, 20, FONT_TITEL, text("^c%05d^tz%04dKein Gegner", kBlass(), mitte));
    }
    // Each half of the head is a hit area even when its club is missing, so that an opponent can
    // be chosen where there is none. The side number i + 1 tells the menu which one to change.
    s.treffer.push_back({i * breite / 2, 0, (i + 1) * breite / 2, 66, -1, t, i + 1});
  }
  // Everything below needs two clubs. The hit areas above are already entered, so the menu the
  // hint speaks of works on this shortened page as well.
  if (!team_gueltig(h) || !team_gueltig(g)) {
    const int verein = team_gueltig(h) ? h : g;
    dazu(s, 0, 140, FONT_TEXT, text("^c%05d^tz%04dKein nächster Gegner:"_w, kText(), breite / 2));
    dazu(s, 0, 158, FONT_TEXT,
         text("^c%05d^tz%04d%s hat zur Zeit kein Spiel angesetzt.", kText(), breite / 2, team_name(verein)));
    dazu(s, 0, 188, FONT_ZEILEN,
         text("^c%05d^tz%04dDen Verein zum Vergleich wählen Sie mit der rechten Taste."_w, kBlass(), breite / 2));
    return;
  }
  // 50 is an even share and gives a bar value of 10, the middle, for any share the call should
  // leave as it is.
  int32_t abw = 50, mit = 50, stu = 50;
  Team_Vergleiche_Abw_Mit_Stu(h, g, &abw, &mit, &stu, -1);
  const char* namen[3] = {"Abwehr/Torwart gegen Sturm", "Mittelfeld gegen Mittelfeld", "Sturm gegen Abwehr/Torwart"};
  const int32_t anteile[3] = {abw, mit, stu};
  dazu(s, 0, 72, FONT_ZEILEN, text("^c%05d^tz%04dStärkeverhältnis (Heim-Mannschaft links)"_w, kBlass(), breite / 2));
  for (int i = 0; i < 3; ++i) {
    const int y = 96 + 46 * i;
    dazu(s, 0, y, FONT_ZEILEN, text("^c%05d^tz%04d%s", kText(), breite / 2, namen[i]));
    s.balken.push_back({Statistik_Balken_Wert(anteile[i]), y + 6});
  }
  // Each side's lines beside the bars: the home club's on the left.
  constexpr int BALKEN_BREITE = 3 * (20 * 260 / 100) + 6;
  // BALKEN_BREITE is 52 segments of 3 pixels plus an edge of 3 on both sides, 162 in all. It
  // repeats the measures of seite_refresh, and both have to change together or these pictures lose
  // their place beside the bars.
  s.bilder.push_back({STATISTIK_BILD_TEILE_HEIM, (breite - BALKEN_BREITE) / 2 - 32, 96 + 4});
  s.bilder.push_back({STATISTIK_BILD_TEILE_GAST, (breite + BALKEN_BREITE) / 2 + 8, 96 + 4});
  // What the parts beside the bars, the bars and the record below stand for.
  const int links = (breite - BALKEN_BREITE) / 2, rechts = (breite + BALKEN_BREITE) / 2;
  s.treffer.push_back(
      {links - 32, 96, links - 2, 96 + 46 * 3, -1, -1, 0, "Heim-Mannschaft: Abwehr/Torwart - Mittelfeld - Sturm"});
  s.treffer.push_back({rechts + 6, 96, rechts + 40, 96 + 46 * 3, -1, -1, 0,
                       "Auswärts-Mannschaft: Sturm - Mittelfeld - Abwehr/Torwart"_w});
  // This box starts at y 60 and overlaps the clubs' boxes, which reach down to 66. The first match
  // counts in treffer_unter_maus, so the clubs keep those rows because they were entered earlier.
  s.treffer.push_back({links, 72 - 12, rechts, 96 + 46 * 3, -1, -1, 0, "Stärkeverhältnis"_w});
  s.treffer.push_back({0, 262 - 14, breite, 280 + 6, -1, -1, 0, "Die Bilanz aus bisherigen Spielen"});
  int siege = 0, unentschieden = 0, niederlagen = 0;
  uint8_t letzte[SPIELE_LETZTE_ERGEBNISSE];
  // A club chosen on both sides has no record against itself and goes to the "noch keine" branch.
  // letzte is read only when the call has succeeded.
  const bool da = h != g && Spiele_Get_Gegen(SPIELE_ALLE_WETTBEWERBE, h, g, &siege, &unentschieden, &niederlagen,
                                             letzte, SPIELE_LETZTE_ERGEBNISSE);
  if (da && siege + unentschieden + niederlagen > 0) {
    dazu(s, 0, 262, FONT_TEXT,
         text("^c%05d^tz%04dBisherige Bilanz: %d %s, %d %s, %d %s", kText(), breite / 2, siege,
              mehrzahl(siege, "Sieg", "Siege"), unentschieden, "Unentschieden", niederlagen,
              mehrzahl(niederlagen, "Niederlage", "Niederlagen")));
    std::string ergebnisse;
    for (uint8_t e : letzte) {
      // The array is filled from the front; this value marks the end when there were fewer matches
      // than places.
      if (e == SPIELE_KEIN_ERGEBNIS) break;
      if (!ergebnisse.empty()) ergebnisse += ", ";
      // One byte holds both scores, the first in the low four bits: 0x13 is shown as 3:1.
      ergebnisse += text("%d:%d", e & 15, e >> 4);
    }
    dazu(s, 0, 280, FONT_TEXT, text("^c%05d^tz%04dLetzte Ergebnisse: %s", kText(), breite / 2, ergebnisse.c_str()));
  } else {
    dazu(s, 0, 262, FONT_TEXT,
         text("^c%05d^tz%04dBisherige Bilanz: noch keine Spiele ausgetragen", kText(), breite / 2));
    dazu(s, 0, 280, FONT_TEXT, text("^c%05d^tz%04dLetzte Ergebnisse: noch keine", kText(), breite / 2));
  }
}

void kader_seite(Seite& s) {
  const int t = z.team;
  int y = 18;
  // Each call writes one line and moves y on. The larger step of 26 ends a group and leaves a gap
  // before the next heading.
  auto zeile = [&](const std::string& a, int schritt = 18) {
    dazu(s, 0, y, FONT_TEXT, a);
    y += schritt;
  };
  zeile(text("^c%05d^tl0010Spieler unter Vertrag:^c%05d^tr0383%d", kGold(), kText(), Statistik_Team_Spieleranzahl(t)),
        26);
  // These four are filled anew by each of the three queries below, so the lines of a group must be
  // built before the next query runs. A player number below 0 means that no player was found; his
  // name is then empty and the lowest value is shown as 0.
  int lo_sp = -1, hi_sp = -1;
  int32_t lo = 0, hi = 0, summe = 0;
  const float schnitt_gehalt = Statistik_Team_Gehalt_Spanne(t, &lo_sp, &lo, &hi_sp, &hi, &summe);
  zeile(text("^c%05d^tl0010Gezahlte Gehälter/Monat:"_w, kGold()));
  zeile(text("^c%05d^tl0050Gesamt:^tr0383%s", kText(), geld(summe)));
  // The average comes as a float and loses its fraction here, since geld takes whole amounts.
  zeile(text("^c%05d^tl0050Durchschnitt pro Spieler:^tr0383%s", kText(), geld(static_cast<int32_t>(schnitt_gehalt))));
  zeile(text("^c%05d^tl0050Höchstes Gehalt:^tr0383%s (%s)"_w, kText(), geld(hi_sp >= 0 ? hi : 0), spieler_name(hi_sp)));
  zeile(text("^c%05d^tl0050Geringstes Gehalt:^tr0383%s (%s)", kText(), geld(lo_sp >= 0 ? lo : 0), spieler_name(lo_sp)),
        26);
  const float alter = Statistik_Team_Spielerwert_Spanne(t, &lo_sp, &lo, &hi_sp, &hi);
  zeile(text("^c%05d^tl0010Alter der Spieler:", kGold()));
  zeile(text("^c%05d^tl0050Durchschnitt pro Spieler:^tr0383%s Jahre", kText(), Temp_Dezimal(alter, 1)));
  zeile(text("^c%05d^tl0050Ältester Spieler:^tr0383%s (%d Jahre)"_w, kText(), spieler_name(hi_sp), hi));
  zeile(text("^c%05d^tl0050Jüngster Spieler:^tr0383%s (%d Jahre)"_w, kText(), spieler_name(lo_sp), lo_sp >= 0 ? lo : 0),
        26);
  const float vertrag = Statistik_Team_Vertrag_Spanne(t, &lo_sp, &lo, &hi_sp, &hi);
  zeile(text("^c%05d^tl0010Vertragsdauer der Spieler in Monaten:", kGold()));
  zeile(text("^c%05d^tl0050Durchschnitt pro Spieler:^tr0383%s Monate", kText(), Temp_Dezimal(vertrag, 1)));
  zeile(text("^c%05d^tl0050Längster Vertrag:^tr0383%s (%d %s)"_w, kText(), spieler_name(hi_sp), hi,
             mehrzahl(hi, "Monat", "Monate")));
  const int kurz = lo_sp >= 0 ? lo : 0;
  zeile(text("^c%05d^tl0050Kürzester Vertrag:^tr0383%s (%d %s)"_w, kText(), spieler_name(lo_sp), kurz,
             mehrzahl(kurz, "Monat", "Monate")));
}

void plaetze_seite(Seite& s, const Rechteck& r) {
  dazu(s, 0, 14, FONT_TEXT, text("^c%05d^tz0215^ubTabellenplätze^ue"_w, kGold()));
  const Wettbewerb_Info* info = Wettbewerb_Get_Info(z.liga);
  if (!info) return;
  // At least two clubs keep the scale from 0 to teams - 1 from shrinking to nothing.
  const int teams = std::max(info->TEAMS, 2);
  const int tage = std::clamp(info->Aktueller_Spieltag, 0, 92);
  std::vector<int32_t> plaetze;
  // Only home or only away matches: the table of that part alone.
  const int ort = filter_ort();
  // The flags restrict the table to home or away matches, so with a filter on the curve shows the
  // places of that partial table and not the official ones.
  const int flags = TABELLE_PUNKTE | TABELLE_TORE | TABELLE_GEGENTORE |
                    (ort == 1   ? TABELLE_HEIM
                     : ort == 2 ? TABELLE_AUSWAERTS
                                : 0);
  for (int d = 0; d < tage; ++d) plaetze.push_back(std::max(Wettbewerb_Get_Tabellenplatz(z.liga, z.team, d, flags), 0));
  const int links = 30, oben = 30, rechts = r.w - 15, unten = r.h - 30;
  s.bilder.push_back({STATISTIK_BILD_KURVENBRETT, links - 3, oben - 4});
  achsen_um(s, links, oben, rechts, unten);
  // The places labelled where the curve's own scale puts them.
  std::vector<int32_t> alle(static_cast<std::size_t>(teams)), lx(alle.size()), ly(alle.size());
  // The places 0 to teams - 1 are run through the same calculation, with the same box and limits
  // as the real curve, only to learn the height of each place. Changing the arguments in one call
  // and not in the other would put the labels beside the wrong heights.
  for (int p = 0; p < teams; ++p) alle[static_cast<std::size_t>(p)] = p;
  Statistik_Kurve_Berechnen(alle.data(), teams, lx.data(), ly.data(), links, oben, rechts, unten, 100, 12, 0, teams - 1,
                            false);
  // About nine labels fit: 18 clubs are labelled in steps of 2, as 1., 3., 5. up to 17., and fewer
  // than 18 get each place.
  for (int p = 0; p < teams; p += std::max(teams / 9, 1)) {
    const int y = ly[static_cast<std::size_t>(p)];
    s.linien.push_back(y);
    dazu(s, 4, y + 4, FONT_ZEILEN, text("^c%05d%d.", kBlass(), p + 1));
  }
  // One point makes no line, so the page keeps its axes and place labels and says why the curve is
  // missing.
  if (plaetze.size() < 2) {
    dazu(s, 0, r.h / 2, FONT_TEXT, text("^c%05d^tz0215Noch zu wenige Spieltage", kText()));
    return;
  }
  s.kurve_x.resize(plaetze.size());
  s.kurve_y.resize(plaetze.size());
  Statistik_Kurve_Berechnen(plaetze.data(), static_cast<int>(plaetze.size()), s.kurve_x.data(), s.kurve_y.data(), links,
                            oben, rechts, unten, 100, 12, 0, teams - 1, false);
  // After 34 match days the step is 4 and the labels read 1., 5., 9. up to 33.
  const int schritt = std::max(static_cast<int>(plaetze.size()) / 8, 1);
  for (std::size_t i = 0; i < plaetze.size(); i += static_cast<std::size_t>(schritt))
    dazu(s, 0, r.h - 10, FONT_ZEILEN, text("^c%05d^tz%04d%d.", kBlass(), s.kurve_x[i], static_cast<int>(i) + 1));
}

// Draws one of four charts of the same form; art picks the title and the matching minute counts,
// so both arrays below must keep the same order.
void viertelstunden_seite(Seite& s, int art, const Rechteck& r) {
  const char* titel[4] = {"Tore pro Spiel (nur Liga)", "Chancen pro Spiel (nur Liga)", "Gegentore pro Spiel (nur Liga)",
                          "Chancen des Gegners pro Spiel (nur Liga)"};
  dazu(s, 0, 14, FONT_TEXT, text("^c%05d^tz0180^ub%s^ue", kGold(), titel[art]));
  Spiele_Team_Statistik st{};
  Spiele_Get_Team_Statistik(z.team, -1, z.liga, -1, filter_ort(), &st);
  const int32_t* minuten[4] = {st.tore_minute, st.chancen_minute, st.gegentore_minute, st.gegner_chancen_minute};
  int32_t summen[6] = {};
  // The minutes count from 1, and each sum covers 15 of them: the first 1 to 15, the last 76 to
  // 90. Index 0 and anything after 90 stay out of the chart.
  for (int i = 0; i < 6; ++i)
    for (int m = 15 * i + 1; m <= 15 * i + 15; ++m) summen[i] += minuten[art][m];
  s.kurve_x.resize(6);
  s.kurve_y.resize(6);
  Statistik_Kurve_Berechnen(summen, 6, s.kurve_x.data(), s.kurve_y.data(), 40, 30, r.w - 10, r.h - 30, 80, 10, -1, -1,
                            true);
  achsen_um(s, 40, 30, r.w - 10, r.h - 30);
  for (int i = 0; i < 6; ++i) {
    // The middle of each label is the x of its point, so labels and curve stay together when the
    // box changes.
    dazu(s, 0, r.h - 12, FONT_ZEILEN, text("^c%05d^tz%04d%d.-%d.", kBlass(), s.kurve_x[i], 15 * i + 1, 15 * i + 15));
    dazu(s, 0, s.kurve_y[i] - 6, FONT_ZEILEN, text("^c%05d^tz%04d%d", kText(), s.kurve_x[i], summen[i]));
  }
}

// The player lists: the club's players ranked by the list's key.
std::vector<Statistik_Listenzeile> liste_holen(Statistik_Liste liste) {
  std::vector<Statistik_Listenzeile> v;
  int32_t spieler[64];
  // The array holds 64 players, and an invalid club gives an empty list instead of a query.
  const int n = team_gueltig(z.team) ? std::clamp(Teamspieler_Ins_Array(z.team, spieler, 64, 0), 0, 64) : 0;
  std::vector<int32_t> werte;
  uint32_t abfragen[3] = {};
  int anzahl = 0;
  // Each list asks for as many event counts as it has raw columns. The duels need none, as they
  // come straight from the player's values further down, so anzahl stays 0 for them.
  if (liste == LISTE_FOULS) abfragen[0] = 0x10000, anzahl = 1;
  // The second query counts the other player of a goal event, which the list shows as assists.
  if (liste == LISTE_SCORER)
    abfragen[0] = EREIGNIS_TOR, abfragen[1] = ABFRAGE_ZWEITER_SPIELER | EREIGNIS_TOR, anzahl = 2;
  // The order of the three queries is the order of the columns yellow, yellow-red and red, and it
  // also decides the weights in Statistik_Listenzeile_Rechnen.
  if (liste == LISTE_KARTEN) abfragen[0] = 0x10, abfragen[1] = 0x20, abfragen[2] = 0x40, anzahl = 3;
  const int gesamt = Spieler_Anzahl();
  if (anzahl > 0 && gesamt > 0) {
    std::vector<int32_t> ids(MAX_WETTBEWERBE);
    // With the competition button on, one id is asked for; otherwise all competitions are listed
    // first and counted together.
    const int32_t w = filter_wettbewerb();
    int k = 0;
    if (w >= 0)
      ids[0] = w, k = 1;
    else
      k = std::clamp(Wettbewerb_Get_Liste(-1, ids.data()), 0, MAX_WETTBEWERBE);
    // One block of all players for each query: the count of query q for player p is at q * gesamt
    // + p. With 1000 players, query 1 and player 42 use entry 1042.
    werte.assign(static_cast<std::size_t>(anzahl) * static_cast<std::size_t>(gesamt), 0);
    const int ort = filter_ort();
    // A failed query clears the table, so the list shows zeros and not half a count.
    if (!Spiele_Get_Statistik(true, false, ids.data(), k, abfragen, anzahl, -1, -1, -1, -1, werte.data(), ort))
      werte.assign(werte.size(), 0);
  }
  for (int i = 0; i < n; ++i) {
    Statistik_Listenzeile zeile;
    zeile.spieler = spieler[i];
    if (liste == LISTE_ZWEIKAEMPFE) {
      zeile.werte[0] = Spieler_Wert(SP_ZAEHLER_A, spieler[i], 0, WERT_LESEN);
      zeile.werte[1] = Spieler_Wert(SP_ZAEHLER_B, spieler[i], 0, WERT_LESEN);
    } else if (spieler[i] >= 0 && spieler[i] < gesamt) {
      for (int q = 0; q < anzahl; ++q)
        zeile.werte[q] = werte[static_cast<std::size_t>(q) * static_cast<std::size_t>(gesamt) +
                               static_cast<std::size_t>(spieler[i])];
    }
    Statistik_Listenzeile_Rechnen(liste, &zeile);
    v.push_back(zeile);
  }
  Statistik_Liste_Ordnen(&v);
  // Cut only after the sort, so that the best fifteen remain and not the first fifteen of the
  // squad.
  if (v.size() > MAX_LISTENZEILEN) v.resize(MAX_LISTENZEILEN);
  return v;
}

void listen_seite(Seite& s, Statistik_Liste liste) {
  // Indexed by the list's number, so the order must follow Statistik_Liste. The tab positions have
  // to suit the columns of the rows below.
  const char* kopf[4] = {"^c%05d^tl0050^ubSpielername^tl0280Zweikämpfe^tl0350Gewonnen^ue"_w,
                         "^c%05d^tl0050^ubSpielername^tl0325Fouls^ue",
                         "^c%05d^tl0050^ubSpielername^tl0265Tore^tl0315Vorlagen^tl0380Scores^ue",
                         "^c%05d^tl0050^ubSpielername^tl0205Gelb^tl0255Gelb-Rot^tl0328Rot^tl0377Gesamt^ue"};
  char k[160];
  // The format comes from the table, where the compiler's check may not reach it: each entry has
  // to take exactly one int, the colour.
  std::snprintf(k, sizeof k, kopf[liste], kGold());
  dazu(s, 0, 14, FONT_TEXT, k);
  int y = 34;
  for (const Statistik_Listenzeile& r : liste_holen(liste)) {
    const int32_t* w = r.werte;
    const char* name = spieler_name(r.spieler);
    std::string t;
    switch (liste) {
      case LISTE_ZWEIKAEMPFE: t = text("^c%05d^tl0045%s^tr0313%d^tr0390%d %%", kText(), name, w[0], w[2]); break;
      case LISTE_FOULS: t = text("^c%05d^tl0045%s^tr0340%d", kText(), name, w[0]); break;
      case LISTE_SCORER: t = text("^c%05d^tl0045%s^tr0280%d^tr0340%d^tr0400%d", kText(), name, w[0], w[1], w[2]); break;
      case LISTE_KARTEN:
        t = text("^c%05d^tl0045%s^tr0220%d^tr0280%d^tr0340%d^tr0400%d", kText(), name, w[0], w[1], w[2], w[3]);
        break;
    }
    dazu(s, 0, y, FONT_ZEILEN, t);
    // The row's box ends at the separator line. seite_refresh also uses this lower edge to stand
    // the player's small figure on, so a change here moves the figures too.
    s.treffer.push_back({0, y - 12, 431, y + 5, r.spieler, z.team});
    s.linien.push_back(y + 5);
    y += 17;
  }
}

// Maps the page number to its builder. Pages 6 to 9 become the chart kinds 0 to 3, and pages 10 to
// 13 the lists 0 to 3, so a page inserted before them shifts both sums.
Seite seite_machen(int nr) {
  Seite s;
  const Rechteck& r = SEITEN_FLAECHE[nr];
  switch (nr) {
    case 0: serien_seite(s, r.h, r.w); break;
    case 1: spielplan_seite(s); break;
    case 2: historie_seite(s); break;
    case 3: vergleich_seite(s, r.w); break;
    case 4: kader_seite(s); break;
    case 5: plaetze_seite(s, r); break;
    case 6:
    case 7:
    case 8:
    case 9: viertelstunden_seite(s, nr - 6, r); break;
    default: listen_seite(s, static_cast<Statistik_Liste>(nr - 10)); break;
  }
  return s;
}

// --- Refresh procedures ------------------------------------------------------------------------------

void fuss_ecke_refresh(Menue_Icon* icon, uint32_t) {
  if (Bitmap* b = icon ? icon->bitmap : nullptr)
    Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, farbe(14, 24, 64));
}

void hintergrund_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (!b) return;
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, farbe(14, 24, 64));
  for (int y = 4; y < b->hoehe; y += 8) Bitmap_Rechteck_Fuellen(b, 0, y, b->breite, 1, farbe(18, 30, 76));
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, 1, kRahmen());
  Bitmap_Rechteck_Fuellen(b, 0, b->hoehe - 1, b->breite, 1, kRahmen());
  Bitmap_Rechteck_Fuellen(b, 0, 0, 1, b->hoehe, kRahmen());
  Bitmap_Rechteck_Fuellen(b, b->breite - 1, 0, 1, b->hoehe, kRahmen());
  // The header's band, the page field and the strip of buttons.
  Bitmap_Rechteck_Fuellen(b, 4, 26, 592, 50, kPanel());
  Bitmap_Rechteck_Fuellen(b, 4, 400, 592, 1, kRahmen());
  // The page buttons' labels beside them, the one that is on in gold.
  const int s = seite();
  // The icon starts at screen y 40, so 89 here is the 129 at which the buttons begin. As the gold
  // label is part of this picture, a change of page has to refresh the background too.
  for (int i = 0; i < STATISTIK_SEITEN; ++i)
    schreiben(b, FONT_ZEILEN, 488, 89 + 23 * i + 14,
              text("^c%05d%s", i == s ? kGold() : kText(), Statistik_Seiten_Namen[i]));
}

void titel_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (!b) return;
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, farbe(14, 24, 64));
  schreiben(b, FONT_TITEL, 0, 18, text("^c%05d^tz%04dInformationen %s", kGold(), b->breite / 2, team_name(z.team)));
}

// Gives the text of one of the three header lines, chosen by the icon's number; whatever is not
// the competition or the reachable places is the forecast. The centre 229 is half of the icons'
// width of 459.
std::string kopf_text(int nummer) {
  const int t = z.team;
  if (nummer == ICON_WETTBEWERB_ZEILE) {
    const int32_t platz = Wettbewerb_Get_Tabellenplatz(z.liga, t, -1, 0);
    // The place counts from 0 and is shown from 1. A negative one means the club has no place, and
    // the line then names the competition alone.
    if (platz >= 0) return text("^c%05d^tz%04d%d. Platz, %s", kText(), 229, platz + 1, wettbewerb_name(z.liga));
    return text("^c%05d^tz%04d%s", kText(), 229, wettbewerb_name(z.liga));
  }
  if (nummer == ICON_ERREICHBAR) {
    int bester = -1, schlechtester = -1;
    if (!Ligen_Tabelle_Erreichbare_Plaetze(z.liga, t, &bester, &schlechtester))
      return text("^c%05d^tz%04dMomentan keine Prognose möglich."_w, kText(), 229);
    // When the best and the worst reachable place are the same, nothing is open any more and the
    // sentence changes.
    if (bester == schlechtester)
      return text("^c%05d^tz%04d%s bleibt auf dem %d.Platz", kText(), 229, team_name(t), bester + 1);
    return text("^c%05d^tz%04dDie Tabellenplätze %d bis %d sind noch möglich"_w, kText(), 229, bester + 1,
                schlechtester + 1);
  }
  const int32_t prognose = Wettbewerb_Tabellenplatz_Neu_Berechnen(z.liga, t);
  if (prognose < 0) return text("^c%05d^tz%04dZur Zeit kein Tip des Tabellenplatz möglich"_w, kText(), 229);
  return text("^c%05d^tz%04dPrognostizierter Endtabellenplatz: %d.Platz", kText(), 229, prognose);
}

void kopfzeile_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (!b) return;
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, kPanel());
  schreiben(b, FONT_ZEILEN, 0, 10, kopf_text(icon->nummer));
}

void wappen_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (!b) return;
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, kPanel());
  Statistik_Wappen_Zeichnen(b, z.team, false);
}

void manager_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (!b) return;
  feld(b);
  // A human manager's head; a computer club's is a plain outline.
  if (Team_Hat_Manager(z.team) && Manager_Kopf_Zeichnen(Resource_Datei_Tabelle[0].handle, b, b->bits, z.team, 1, 1,
                                                        MANAGER_KOPF_RUND, b->breite - 2, b->hoehe - 2) == nullptr)
    return;
  Bitmap_Rechteck_Fuellen(b, 10, 8, 10, 11, kRahmen());
  Bitmap_Rechteck_Fuellen(b, 5, 22, 20, 16, kRahmen());
}

// The gold frame of a button that is on.
void knopf_refresh(Menue_Icon* icon, uint32_t) {
  if (!icon) return;
  // The frame is painted straight onto the screen page, over the button's own picture, which is
  // why the icon's screen coordinates are used and not a corner at 0, 0.
  Bitmap* seite_ = Menue_Screen_Seite();
  const int n = icon->nummer;
  bool an = knopf(n) != 0;
  // These three act at once and have no state to show, so they stay without a frame whatever their
  // button data holds.
  if (n == STATISTIK_ICON_ZURUECK || n == STATISTIK_ICON_VOR || n == STATISTIK_ICON_FERTIG) an = false;
  if (!seite_ || !an) return;
  const Farbe_16 g = static_cast<Farbe_16>(kGold());
  Bitmap_Rechteck_Fuellen(seite_, icon->x, icon->y, icon->breite, 2, g);
  Bitmap_Rechteck_Fuellen(seite_, icon->x, icon->y + icon->hoehe - 2, icon->breite, 2, g);
  Bitmap_Rechteck_Fuellen(seite_, icon->x, icon->y, 2, icon->hoehe, g);
  Bitmap_Rechteck_Fuellen(seite_, icon->x + icon->breite - 2, icon->y, 2, icon->hoehe, g);
}

// A player's figure of the match view in his club's kit, its first frame
// shrunk to the height of a list row, standing on the line at `unten`.
void kleine_figur(Bitmap* b, int spnr, int team, int mitte_x, int unten) {
  constexpr int HOEHE = 15;
  int bilder = 0;
  Bitmap* figur = Spieler_Portrait_Trikot_Zeichnen(spnr, &bilder, team, -1,
                                                   Trikot_Figur_Ressource(Spieler_Lieblingspos(spnr)), nullptr);
  if (figur == nullptr) return;
  // The figure's pictures stand side by side in one bitmap, so the width of one is the whole
  // divided by their number. A count of 0 gives the width 0, and nothing is drawn.
  const int w = bilder > 0 ? figur->breite / bilder : 0, h = figur->hoehe;
  Bitmap* rahmen = w > 0 && h > 0 ? Bitmap_Anlegen(w, h, figur->bits) : nullptr;
  if (rahmen != nullptr) {
    Bitmap_Blit(figur, 0, 0, w, h, rahmen, 0, 0);
    // Keeps the proportions at a height of 15: a frame of 30 x 45 becomes 10 wide. At least one
    // pixel remains for a very narrow one.
    const int kw = std::max(1, w * HOEHE / h);
    // The frame goes into the shrunk picture.
    if (Bitmap* klein = Grafik_Bild_Einpassen(rahmen, kw, HOEHE)) {
      Bitmap_Blit_Transparent(klein, 0, 0, kw, HOEHE, b, mitte_x - kw / 2, unten - HOEHE);
      Bitmap_Befreien(klein);
    }
  }
  Bitmap_Befreien(figur);
}

void seite_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (!b) return;
  feld(b);
  const int nr = icon->frei_1;
  // All queries happen here, before the painting. What follows paints from back to front:
  // pictures, axes, lines, bars, curve, texts, crests and, last, the figures.
  const Seite s = seite_machen(nr);
  z.texte.clear();
  for (const Seite::Bild& p : s.bilder) bild_zeichnen(b, p.nummer, p.x, p.y);
  if (s.achsen) achsen_zeichnen(b, s.links, s.oben, s.rechts, s.unten);
  for (int y : s.linien) linie(b, y);
  for (const auto& [wert, y] : s.balken) {
    // Segments of 3 pixels in the bar's trough: value x 260 / 100 in the home
    // club's colour, the rest up to the bar's end (the value 20) in the away club's.
    constexpr int SEGMENTE = 20 * 260 / 100;
    // The 52 segments take 156 pixels; on the page's width of 431 they begin at 137, with the
    // trough's edge 3 pixels further left.
    const int x0 = (b->breite - 3 * SEGMENTE) / 2;
    // The value 10 lights 26 of the 52 segments, exactly half, and 14 lights 36. The white mark
    // drawn after the segments stands at the half, so the lead can be read from it.
    const int heim = wert * 260 / 100;
    bild_zeichnen(b, STATISTIK_BILD_BALKEN, x0 - 3, y - 1);
    for (int i = 0; i < SEGMENTE; ++i)
      Bitmap_Rechteck_Fuellen(b, x0 + 3 * i, y, 2, 10, i < heim ? static_cast<Farbe_16>(kGold()) : farbe(70, 110, 200));
    Bitmap_Rechteck_Fuellen(b, x0 + 3 * SEGMENTE / 2 - 1, y - 2, 1, 14, farbe(255, 255, 255));
  }
  // The lines come first and the white points after them, so that the points stay visible.
  // Starting at 1 leaves a page without a curve untouched.
  for (std::size_t i = 1; i < s.kurve_x.size(); ++i)
    Bitmap_Linie(b, s.kurve_x[i - 1], s.kurve_y[i - 1], s.kurve_x[i], s.kurve_y[i], static_cast<uint32_t>(kGold()));
  for (std::size_t i = 0; i < s.kurve_x.size(); ++i)
    Bitmap_Rechteck_Fuellen(b, s.kurve_x[i] - 1, s.kurve_y[i] - 1, 3, 3, farbe(255, 255, 255));
  for (const Stueck& t : s.texte) {
    schreiben(b, t.font, t.x, t.y, t.t);
    // Kept with its markup, in drawing order, for Statistik_Seiten_Text.
    z.texte.push_back(t.t);
  }
  for (const Seite::Wappen& w : s.wappen)
    if (team_gueltig(w.team)) Bild_Wappen_Zeichnen(w.team, b, w.x, w.y, 1, w.groesse, w.groesse);
  // The player lists show each player's small figure in his club's kit.
  if (nr >= 10)
    for (const Zustand::Treffer& t : s.treffer)
      if (t.spieler >= 0) kleine_figur(b, t.spieler, t.team, 24, t.y1 - 1);
  // From here on help and menus find the new page's rows; until this line the hit areas still
  // belong to the page drawn before.
  z.treffer = s.treffer;
}

// The row of the page under the mouse, null when none.
const Zustand::Treffer* treffer_unter_maus(const Menue_Icon* icon) {
  if (!icon) return nullptr;
  // The hit areas are in the icon's coordinates, the mouse in the screen's.
  const int x = Maus_X() - icon->x, y = Maus_Y() - icon->y;
  // Where boxes overlap, the one entered first wins. The pointer returned leads into z.treffer and
  // is good until a page is drawn again.
  for (const Zustand::Treffer& t : z.treffer)
    if (x >= t.x0 && x < t.x1 && y >= t.y0 && y < t.y1) return &t;
  return nullptr;
}

// A player row shows the player's help, a club's row or side the club's.
const char* seite_hilfe(Menue_Icon* icon) {
  const Zustand::Treffer* t = treffer_unter_maus(icon);
  if (!t) return icon ? icon->info : nullptr;
  // The order of the tests matters: explaining spots carry neither player nor club, and a side of
  // the comparison may have the club -1, so both have to be handled before the club's help at the
  // end.
  if (t->hilfe != nullptr) return t->hilfe;
  if (t->spieler >= 0) return Spieler_Hilfetext(t->spieler, t->team);
  if (t->seite == 1) return "Stellen Sie mit der rechten Taste das Heimteam^lfür den Teamvergleich ein"_w;
  if (t->seite == 2) return "Stellen Sie mit der rechten Taste das Auswärtsteam^lfür den Teamvergleich ein"_w;
  static Menue_Icon verein;
  // The club's help reads its club from frei_3 of an icon. A copy carries the number, so the
  // page's own icon stays as it is.
  verein = *icon;
  verein.frei_3 = static_cast<uint16_t>(t->team);
  return Team_Hilfetext_Team_Vund(&verein);
}

// The side of the comparison whose club the menu chooses.
int vergleich_seite_im_menue = 0;
// The menu reports only the chosen club, so the side comes from vergleich_seite_im_menue, which
// was set when the menu was built. The screen's own club does not change, and the pair lasts until
// the next call of Statistik_Team_Setzen.
void vergleich_verein_gewaehlt(int team) {
  if (!team_gueltig(team)) return;
  (vergleich_seite_im_menue == 1 ? z.heim : z.gast) = team;
  Statistik_Seite_Bauen();
}

Menue_Kontextmenue* vergleich_kontext(int seite_, int aktuell) {
  // Menu and string are static because the caller gets a pointer to the menu, and the menu in turn
  // points into the string.
  static Menue_Kontextmenue m;
  static std::string momentan;
  vergleich_seite_im_menue = seite_;
  Menue_Init_Kontextmenue(&m, "Teamvergleich", 0, EINTRAG_AN, nullptr);
  momentan = team_gueltig(aktuell) ? text("Momentan: %s", team_name(aktuell)) : std::string("Momentan: kein Verein");
  m.text[0] = momentan.c_str();
  // Entry 0 shows the current club as a separator, so the list of clubs starts at entry 1.
  m.status[0] = EINTRAG_TRENNER;
  Liga_Verein_Kontextmenue(&m, 1, &vergleich_verein_gewaehlt, aktuell);
  return &m;
}

// A player row has the player's menu, an opponent's row the club menu, a
// side of the comparison the choice of its club.
Menue_Kontextmenue* seite_kontext(Menue_Icon* icon) {
  const Zustand::Treffer* t = treffer_unter_maus(icon);
  if (!t || t->hilfe != nullptr) return nullptr;
  if (t->spieler >= 0) return Spieler_Kontext_Menue_Fuer(t->spieler, t->team);
  if (t->seite != 0) return vergleich_kontext(t->seite, t->team);
  return Team_Kontextmenue_Fuer(t->team);
}

// The header crest chooses the club of the whole screen, in the same menu as
// the comparison's crests.
Menue_Kontextmenue* wappen_kontext(Menue_Icon*) {
  static Menue_Kontextmenue m;
  static std::string momentan;
  Menue_Init_Kontextmenue(&m, "Teamvergleich", 0, EINTRAG_AN, nullptr);
  momentan = text("Momentan: %s", team_name(z.team));
  m.text[0] = momentan.c_str();
  m.status[0] = EINTRAG_TRENNER;
  // The choice goes straight to Statistik_Team_Setzen, so besides the club the comparison pair and
  // the competition button are set anew.
  Liga_Verein_Kontextmenue(&m, 1, &Statistik_Team_Setzen, z.team);
  return &m;
}

const char* wappen_hilfe(Menue_Icon* icon) {
  if (!icon || !team_gueltig(z.team)) return nullptr;
  static Menue_Icon verein;
  verein = *icon;
  verein.frei_3 = static_cast<uint16_t>(z.team);
  return Team_Hilfetext_Team_Vund(&verein);
}

// The competition button's chooser: the choice is kept and switched on.
void wettbewerb_gewaehlt(int32_t id) {
  // Word and button are stored before the page is built, because the page reads its filter back
  // from both.
  wort_setzen(STATISTIK_ICON_WETTBEWERB, id);
  knopf_setzen(STATISTIK_ICON_WETTBEWERB, 1);
  refresh(STATISTIK_ICON_WETTBEWERB);
  Statistik_Seite_Bauen();
}
Menue_Kontextmenue* wettbewerb_kontext(Menue_Icon*) {
  return Statistik_Liga_Kontextmenue(wort(STATISTIK_ICON_WETTBEWERB), &wettbewerb_gewaehlt);
}

// --- Clicks ---------------------------------------------------------------------------------------------

void seiten_klick(Menue_Icon* icon, uint32_t) {
  if (!icon) return;
  // A click on a label counts as one on its button: the fourth label, ICON_SEITE_TEXT + 3, becomes
  // STATISTIK_ICON_SEITE + 3.
  const int knopf_nr = icon->nummer >= ICON_SEITE_TEXT && icon->nummer < ICON_SEITE_TEXT + STATISTIK_SEITEN
                           ? STATISTIK_ICON_SEITE + icon->nummer - ICON_SEITE_TEXT
                           : icon->nummer;
  for (int i = 0; i < STATISTIK_SEITEN; ++i) {
    // Sets the clicked button and clears all others in one pass, which is what keeps them a radio
    // group.
    knopf_setzen(STATISTIK_ICON_SEITE + i, STATISTIK_ICON_SEITE + i == knopf_nr ? 1 : 0);
    refresh(STATISTIK_ICON_SEITE + i);
  }
  refresh(STATISTIK_ICON_HINTERGRUND);
  Statistik_Seite_Bauen();
}

void filter_klick(Menue_Icon* icon, uint32_t) {
  if (!icon) return;
  // Home and away are switched independently of each other, so both can be on at once;
  // Statistik_Filter_Lesen settles that case.
  knopf_setzen(icon->nummer, knopf(icon->nummer) ? 0 : 1);
  refresh(icon->nummer);
  Statistik_Seite_Bauen();
}

// The button keeps the selected club's league; off, every competition counts.
void wettbewerb_klick(Menue_Icon* icon, uint32_t) {
  if (!icon) return;
  const bool an = knopf(icon->nummer) == 0;
  knopf_setzen(icon->nummer, an ? 1 : 0);
  // The league is only the first suggestion. A competition chosen earlier stays in the word while
  // the button is off and counts again when it is switched on.
  if (an && wort(icon->nummer) < 0) wort_setzen(icon->nummer, z.liga);
  refresh(icon->nummer);
  Statistik_Seite_Bauen();
}

// The clubs of the league's system, or all; stepping skips the unusual ones.
void blaettern_klick(Menue_Icon* icon, uint32_t) {
  if (!icon) return;
  // Wettbewerb_Get_Teams_Super gets no size for the array, so there is room for all clubs and 128
  // entries more.
  std::vector<int32_t> teams(static_cast<std::size_t>(std::max(Team_Anzahl(), 1)) + 128);
  int n = z.liga >= 0 ? Wettbewerb_Get_Teams_Super(z.liga, teams.data()) : 0;
  // Without a league, or with an empty one, the buttons step through all clubs.
  if (n <= 0) {
    n = Team_Anzahl();
    for (int i = 0; i < n; ++i) teams[static_cast<std::size_t>(i)] = i;
  }
  // A club that is not in the list is treated as if it stood first.
  int pos = 0;
  for (int i = 0; i < n; ++i)
    if (teams[static_cast<std::size_t>(i)] == z.team) pos = i;
  const int schritt = icon->nummer == STATISTIK_ICON_ZURUECK ? -1 : 1;
  for (int k = 1; k <= n; ++k) {
    // Adding n before the second remainder keeps the index from going negative: one step back from
    // place 0 of 18 gives -1, then 17, the last club. The search goes round once at most and ends
    // at the club it started from.
    const int t = teams[static_cast<std::size_t>(((pos + schritt * k) % n + n) % n)];
    if (team_gueltig(t) && Team_Ist_Normal(t, 0)) {
      Statistik_Team_Setzen(t);
      return;
    }
  }
}

// The screen goes and the section's start menu takes its place: the frame
// is never left empty, and the statistics tab opens the screen again.
void fertig_klick(Menue_Icon*, uint32_t) {
  Statistik_Screen_Schliessen();
  Menue_Screen_Ganz_Neu_Zeichnen();
  Menue_Startmenue_Prozedur_Setzen(1);
  Menue_Screen_Refresh(0, 0, -1, -1);
}

}  // namespace

// --- Public ------------------------------------------------------------------------------------------------

void Statistik_Filter_Lesen(int32_t* wettbewerb, int* ort) {
  if (wettbewerb) *wettbewerb = knopf(STATISTIK_ICON_WETTBEWERB) ? wort(STATISTIK_ICON_WETTBEWERB) : -1;
  // With both buttons on, the away filter wins.
  if (ort) *ort = knopf(STATISTIK_ICON_AUSWAERTS) ? 2 : knopf(STATISTIK_ICON_HEIM) ? 1 : 0;
}

// The background icon itself is the sign that the screen is open; there is no separate flag that
// could disagree with the menu screen.
bool Statistik_Screen_Offen() { return Menue_Screen_Icon_Ist_Vorhanden(STATISTIK_ICON_HINTERGRUND) != 0; }
int Statistik_Team() { return z.team; }
void Statistik_Vergleich(int* heim, int* gast) {
  if (heim) *heim = z.heim;
  if (gast) *gast = z.gast;
}
const std::vector<std::string>& Statistik_Seiten_Text() { return z.texte; }

void Statistik_Wappen_Zeichnen(Bitmap* ziel, int team, bool hell) {
  // The crest is drawn three pixels smaller than its target so that the shadow fits, and a target
  // of three pixels or fewer would leave nothing of it.
  if (!ziel || !team_gueltig(team) || ziel->breite <= 3 || ziel->hoehe <= 3) return;
  // Without a target the call hands back a picture of its own, which is used six times below and
  // then freed here.
  Bitmap* bild = Bild_Wappen_Zeichnen(team, nullptr, 0, 0, 1, ziel->breite - 3, ziel->hoehe - 3);
  if (!bild) return;
  // Five one-colour copies make a soft shadow down and right, the darkest
  // furthest away.
  constexpr int VERSATZ[5][2] = {{3, 3}, {3, 1}, {1, 3}, {2, 2}, {1, 1}};
  const Farbe_16 dunkel[5] = {farbe(4, 6, 18), farbe(7, 11, 30), farbe(7, 11, 30), farbe(9, 14, 38), farbe(11, 18, 48)};
  const Farbe_16 licht[5] = {farbe(70, 80, 110), farbe(95, 105, 140), farbe(95, 105, 140), farbe(120, 130, 165),
                             farbe(150, 160, 195)};
  // The copies are drawn from the furthest offset to the nearest, so the lighter ones near the
  // crest lie over the darker ones. The crest itself has to come last to cover them all.
  for (int k = 0; k < 5; ++k)
    Bitmap_Blit_Einfarbig(bild, 0, 0, bild->breite, bild->hoehe, ziel, VERSATZ[k][0], VERSATZ[k][1],
                          static_cast<uint32_t>(hell ? licht[k] : dunkel[k]));
  Bitmap_Blit_Transparent(bild, 0, 0, bild->breite, bild->hoehe, ziel, 0, 0);
  Bitmap_Befreien(bild);
}

namespace {
// One handler for all league menus: building a menu replaces the handler of the one built before,
// which suits a menu that is built anew for each opening.
void (*liga_handler)(int32_t) = nullptr;
uint8_t liga_gewaehlt(int, int32_t id, int32_t, int32_t) {
  if (liga_handler && id >= 0) liga_handler(id);
  return 0;
}
uint8_t informationen_gewaehlt(int, int32_t team, int32_t, int32_t) {
  Statistik_Screen_Oeffnen(team);
  return 0;
}
}  // namespace

Menue_Kontextmenue* Statistik_Liga_Kontextmenue(int32_t aktuell, void (*gewaehlt)(int32_t id)) {
  static Menue_Kontextmenue m;
  liga_handler = gewaehlt;
  Menue_Init_Kontextmenue(&m, "Liga auswählen:"_w, 0, EINTRAG_AN, &liga_gewaehlt);
  // Only main competitions are listed, so the current one is first led back to its main
  // competition to find the entry to tick. With nothing chosen, -1 ticks none.
  const int32_t haupt = aktuell >= 0 ? Wettbewerb_Get_Haupt_Id(aktuell) : -1;
  int e = 0;
  for (int32_t id : Wettbewerb_Haupt_Ids()) {
    // The menu has a fixed number of entries; what does not fit is left out.
    if (e >= KONTEXT_EINTRAEGE) break;
    m.text[e] = wettbewerb_name(id);
    m.wert[e] = id;
    m.status[e] = static_cast<uint16_t>(EINTRAG_AN | (id == haupt ? EINTRAG_MARKIERT : 0));
    ++e;
  }
  return &m;
}

Menue_Kontextmenue* Team_Kontextmenue_Fuer(int team) {
  static Menue_Kontextmenue m;
  // The names are copied because the menu keeps only pointers to them, and it is used after this
  // function has returned.
  static std::string namen[KONTEXT_EINTRAEGE];
  if (!team_gueltig(team)) return nullptr;
  Menue_Init_Kontextmenue(&m, "Teaminformationen:", 0, EINTRAG_AN, &informationen_gewaehlt);
  // The clubs of the club's league, the club ticked; a club outside the
  // leagues stands alone.
  std::vector<int32_t> teams(static_cast<std::size_t>(Team_Anzahl()) + 128);
  const int32_t liga = Team_Ist_Normal(team, 0) ? Wettbewerb_Von_Team(team, true) : -1;
  int n = liga >= 0 ? std::clamp(Wettbewerb_Get_Teams_Super(liga, teams.data()), 0, static_cast<int>(teams.size())) : 0;
  // A club missing from the fetched list, or one without a league, replaces the whole list, so the
  // menu holds at least the club that was clicked.
  if (std::find(teams.begin(), teams.begin() + n, team) == teams.begin() + n) teams[0] = team, n = 1;
  int e = 0;
  for (int i = 0; i < n && e < KONTEXT_EINTRAEGE; ++i) {
    const int t = teams[static_cast<std::size_t>(i)];
    if (!team_gueltig(t)) continue;
    namen[e] = team_name(t);
    m.text[e] = namen[e].c_str();
    m.wert[e] = t;
    m.status[e] = static_cast<uint16_t>(EINTRAG_AN | (t == team ? EINTRAG_MARKIERT : 0));
    ++e;
  }
  return &m;
}

Menue_Kontextmenue* Team_Kontextmenue_Bauen(Menue_Icon* icon) {
  // 0xFFFF in the icon's field stands for no club, and then there is no menu.
  return icon && icon->frei_3 != 0xFFFF ? Team_Kontextmenue_Fuer(icon->frei_3) : nullptr;
}

void Statistik_Screen_Oeffnen(int team) {
  if (!team_gueltig(team)) return;
  // The section is cleared and the sub-menu registered only when the screen is not up yet; an open
  // screen just changes its club.
  if (!Statistik_Screen_Offen()) {
    Menue_Untermenue_Registrieren(STATISTIK_ICON_MENUE, MENUE_OEFFNEN, MENUE_ICON_SYSTEMTAB_ERSTER + 4, 1,
                                  STATISTIK_ICON_MENUE);
    seite_raeumen();
  }
  Statistik_Team_Setzen(team);
}

void Statistik_Team_Setzen(int team) {
  if (!team_gueltig(team)) return;
  // The old page goes first, since the following lines change the club and league it was drawn
  // for.
  seiten_entfernen();
  z.team = team;
  // The comparison partner is today's opponent, else the next one of the
  // club's schedule, the home club first; without one the page says so (a
  // club compared with itself tells nothing).
  int seite_ = 0;
  // A side of 1 means that the club plays away, so the opponent then becomes the home side of the
  // comparison. The schedule's first entry is put into the same form below.
  int gegner = Spieltag_Get_Gegner(team, &seite_, nullptr, nullptr, nullptr);
  if (gegner < 0) {
    int32_t naechster = -1, heim_auswaerts = 0;
    if (Statistik_Team_Spielplan(-1, team, 0, &naechster, nullptr, nullptr, &heim_auswaerts, 1) > 0) {
      gegner = naechster;
      seite_ = heim_auswaerts == 1 ? 1 : 0;
    }
  }
  if (gegner >= 0 && seite_ == 1) {
    z.heim = gegner, z.gast = team;
  } else {
    z.heim = team, z.gast = gegner;
  }
  z.mensch = -1;
  for (int t = 0; t < Team_Anzahl() && z.mensch < 0; ++t)
    if (Team_Hat_Manager(t)) z.mensch = t;
  // A club outside the leagues borrows the first league system, or id 0 if there is none, so
  // z.liga holds a usable number for the pages that depend on it.
  int32_t liga = Wettbewerb_Von_Team(team, true);
  if (liga < 0) {
    int32_t systeme[MAX_WETTBEWERBE];
    liga = Wettbewerb_Get_Ligasysteme(systeme) > 0 ? systeme[0] : 0;
  }
  z.liga = liga;
  // Clearing the word lets Statistik_Seite_Bauen enter the new club's league in it; the old club's
  // competition would otherwise stay chosen. The home and away buttons keep their state when the
  // club changes.
  wort_setzen(STATISTIK_ICON_WETTBEWERB, -1);
  knopf_setzen(STATISTIK_ICON_WETTBEWERB, 0);
  Statistik_Auswahl_Setzen(false, team);
}

void Statistik_Auswahl_Setzen(bool, int team) {
  if (team_gueltig(team)) z.team = team;
  // On the first opening no page button is on yet, so the first one is switched on, to make the
  // marked button agree with the page 0 that seite() would report.
  bool einer = false;
  for (int i = 0; i < STATISTIK_SEITEN; ++i) einer = einer || knopf(STATISTIK_ICON_SEITE + i);
  if (!einer) knopf_setzen(STATISTIK_ICON_SEITE, 1);
  // The frame is added once and stays while clubs and pages change. Its icons are refreshed each
  // time, as title, crest and header lines depend on the club.
  if (!Statistik_Screen_Offen()) Menue_Screen_Icons_Hinzufuegen(rahmen().data());
  for (Menue_Icon* i = rahmen().data(); i->nummer != -1; ++i) refresh(i->nummer);
  Statistik_Seite_Bauen();
}

// The one place that puts a page on the screen; each change of page, filter or club ends here. The
// old icon is removed in any case, and a closed screen gets no new one.
void Statistik_Seite_Bauen() {
  seiten_entfernen();
  if (!Statistik_Screen_Offen()) return;
  // Makes sure that the competition button has something to switch on, and its menu something to
  // tick, even if it was not used before.
  if (wort(STATISTIK_ICON_WETTBEWERB) < 0) wort_setzen(STATISTIK_ICON_WETTBEWERB, z.liga);
  const int s = seite();
  Menue_Icon* i = &seiten_tabelle()[static_cast<std::size_t>(s)];
  // Every page is drawn afresh: its picture goes with the old page.
  Menue_Screen.bitmap[i->nummer] = Bitmap_Befreien(Menue_Screen.bitmap[i->nummer]);
  Menue_Screen_Icon_Hinzufuegen(i);
  // The request has to come before alles_zeigen, which draws the icons that asked for it.
  refresh(i->nummer);
  alles_zeigen();
}

void Statistik_Screen_Schliessen() {
  seiten_entfernen();
  // The presence is checked for each icon, so closing a screen that is already closed does
  // nothing.
  for (Menue_Icon* i = rahmen().data(); i->nummer != -1; ++i)
    if (Menue_Screen_Icon_Ist_Vorhanden(i->nummer)) Menue_Screen_Icon_Loeschen(i->nummer, i, 0x10);
}

void Statistik_Screen_Prozedur(Menue_Icon* icon, uint32_t) {
  const int m = Menue_Screen.manager;
  // The tab opens the statistics of the manager's own club, whose number is the manager's number;
  // without one nothing opens.
  if (!team_gueltig(m)) return;
  Menue_Untermenue_Registrieren(icon ? icon->nummer : STATISTIK_ICON_MENUE, MENUE_OEFFNEN,
                                MENUE_ICON_SYSTEMTAB_ERSTER + 4, 1, STATISTIK_ICON_MENUE);
  // The sub-menu is registered in any case, but an open screen keeps its club and page instead of
  // jumping back to the manager's own.
  if (Statistik_Screen_Offen()) return;
  seite_raeumen();
  Statistik_Team_Setzen(m);
}

void Statistik_Screen_Init() {
  Menue_Icon_Tabelle_Registrieren(eintrag().data());
  Menue_Icon_Tabelle_Registrieren(rahmen().data());
  Menue_Icon_Tabelle_Registrieren(seiten_tabelle().data());
  // Starts without a club. The tables above have to be registered before the screen is opened, and
  // the state is filled by Statistik_Team_Setzen.
  z = Zustand{};
}

void Statistik_Screen_Exit() { z = Zustand{}; }
