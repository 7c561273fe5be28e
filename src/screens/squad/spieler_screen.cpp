/*
 * Shows one player's information on a panel with a card, a portrait, the club's crest and a column
 * of page tabs. Spieler_Screen_Buttons puts team, player and page into the shared state z,
 * exchanges the page's own icons and asks for a redraw; clicks on tabs and arrows come back to it.
 * The refresh callbacks get no more than their icon, so they read z when they paint. The text
 * pages are lists of strings with tab codes, built by the functions ending in _Zeilen and drawn by
 * koerper_refresh, which leaves the charts to other drawing functions. Save and load at the end
 * handle the squad strip's buttons and one flag of the line-up screen.
 */
#include "screens/squad/spieler_screen.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <vector>

#include "records/bank.h"
#include "economy/richter.h"
#include "graphics/bitmap.h"
#include "graphics/bitmap_formen.h"
#include "graphics/font.h"
#include "graphics/spieler_gesicht.h"
#include "graphics/text.h"
#include "host/cp1252.h"
#include "screens/league/ligen_tabelle.h"
#include "records/statistik.h"
#include "screens/league/statistik_screen.h"
#include "menu/menue.h"
#include "menu/menue_kontextmenue.h"
#include "menu/menue_zeichnen.h"
#include "records/manager.h"
#include "records/spieler.h"
#include "league/spieler_statistik.h"
#include "model/spieler_bewertung.h"
#include "model/spieler_training.h"
#include "records/spieler_verletzungen.h"
#include "records/team.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "platform/debug.h"
#include "platform/disk.h"
#include "platform/temp.h"
#include "records/kalender.h"
#include "records/spiele.h"
#include "records/wettbewerb.h"
#include "squad/assis.h"
#include "screens/kit/icon_tabelle.h"
#include "screens/squad/spieler_einsetzen.h"
#include "screens/squad/spieler_entwicklung.h"
#include "screens/squad/spieler_seiten_intern.h"
#include "screens/squad/spieler_suche_screen.h"
#include "squad/spieler_versicherung.h"
#include "screens/squad/spieler_versicherung_seite.h"
#include "screens/squad/spieler_vertrag.h"
#include "screens/squad/spielervergleich.h"
#include "screens/squad/training_screen.h"
#include "graphics/haken.h"

using namespace spieler_seiten;

namespace {

// The body starts below the portrait and its shirt number, and reaches down
// beside the previous / next / close buttons; its first line stands at y 155.
constexpr int KOERPER_X = 2, KOERPER_Y = 143, KOERPER_B = 448, KOERPER_H = 333;
// In page coordinates. koerper_refresh takes off the icon's y of 143, so the first line stands at
// 12 inside the body's bitmap, the next at 27 and so on.
constexpr int ZEILE_Y = 155, ZEILE_ABSTAND = 15;

// The player shown, the club whose list he is shown from, and the page. Closing the screen does
// not reset it, so valid numbers in here do not mean that the screen is open.
struct Zustand {
  int team = -1, spnr = -1, seite = 0;
};
Zustand z;

const char* const kPosition[4] = {"Torhüter"_w, "Abwehrspieler", "Mittelfeldspieler", "Stürmer"_w};
// Indexed by page number, not by the row a tab stands in; the rows follow kTabReihe. The page
// constants of the switch in koerper_refresh count in the same order.
const char* const kTabs[SPIELER_SCREEN_TABS] = {
    "Allg. Informationen", "Detail-Info",         "Stärke-Entwicklung"_w, "Versicherung",      "Vertragsverhandlung",
    "Tore / Spieltag",     "Chancen / Spieltag",  "Tore / Minuten",       "Chancen / Minuten", "Noten",
    "Minuten gespielt",    "Stärken je Saison"_w, "Tore je Saison"};
// Tabs top to bottom: general, detail, insurance, contract, development, charts.
constexpr int kTabReihe[SPIELER_SCREEN_TABS] = {0, 1, 3, 4, 2, 5, 6, 7, 8, 9, 10, 11, 12};
// The order must match the club's table of individual training, which holds three places for each
// of these 17 kinds: Spieler_Screen_Detail_Zeilen divides the place by three to get the index
// here.
const char* const kTraining[17] = {
    "Kraft",        "Ausdauer",  "Zweikampf",  "Übersicht"_w,  "Takt. Verständnis"_w,  "Teamgeist",
    "Spritzigkeit", "Dribbling", "Torschuß"_w, "Flanken",      "Freistöße"_w,          "Elfmeter",
    "Ecken",        "Kopfball",  "Reflexe",    "Herauslaufen", "Strafraumbeherrschung"};

int32_t sp(int code, int spnr) { return Spieler_Wert(code, spnr, 0, WERT_LESEN); }

Farbe_16 kWeiss() { return farbe(255, 255, 255); }
Farbe_16 kFeld() { return farbe(12, 20, 54); }
Farbe_16 kRahmen() { return farbe(120, 140, 200); }

// Four filled strips one pixel thick that lie inside the rectangle. Called with a bitmap's full
// width and height, the right and lower edges fall on its last column and row.
void rahmen(Bitmap* b, int x, int y, int w, int h, Farbe_16 c) {
  Bitmap_Rechteck_Fuellen(b, x, y, w, 1, c);
  Bitmap_Rechteck_Fuellen(b, x, y + h - 1, w, 1, c);
  Bitmap_Rechteck_Fuellen(b, x, y, 1, h, c);
  Bitmap_Rechteck_Fuellen(b, x + w - 1, y, 1, h, c);
}

// The counters of the player's league record that the match records keep per
// competition: appearances and cards in the club's league.
int32_t liga_ereignis(int team, int spnr, int art) {
  // A club without a league, as well as an invalid one, gives 0, and so does a negative answer
  // from the records. Callers can print the result without a check.
  const int32_t liga = team_gueltig(team) ? Wettbewerb_Von_Team(team, true) : -1;
  return liga >= 0 ? std::max(Spiele_Get_Erweitertes_Ereignis(liga, spnr, art), 0) : 0;
}

// One figure of the player's statistics over his club's league.
int32_t liga_statistik(int team, int spnr, int art) {
  const int32_t liga = team_gueltig(team) ? Wettbewerb_Von_Team(team, true) : -1;
  if (liga < 0) return 0;
  // The call fills these as well; only its return value is used here. The league is passed as a
  // list of one competition.
  int32_t zweiter = -1, weitere[3] = {};
  int anzahl = 0;
  return std::max(
      Spieler_Get_Spieler_Statistik(spnr, team, art, &liga, 1, -1, -1, -1, -1, &zweiter, &anzahl, weitere, true), 0);
}

bool eigener_spieler(int team) { return team_gueltig(team) && team == aktiv(); }

// The button states are kept with the manager of the active club, so each manager has his own last
// open tab. Without a manager reading gives 0, and knopf_setzen does nothing.
uint32_t knopf(int icon) {
  const int m = aktiv();
  return m >= 0 && team_gueltig(m) && Team_Hat_Manager(m) ? Manager_Icon_Button_Lesen(m, icon) : 0;
}
void knopf_setzen(int icon, uint32_t wert) {
  const int m = aktiv();
  if (m >= 0 && team_gueltig(m) && Team_Hat_Manager(m)) Manager_Icon_Button_An_Aus(m, icon, wert);
}

// --- Icons ---------------------------------------------------------------------------------

void panel_refresh(Menue_Icon*, uint32_t) {}
// Declared ahead because icons_bauen stores the addresses of these functions before their bodies
// appear.
void titel_refresh(Menue_Icon* icon, uint32_t);
void karte_refresh(Menue_Icon* icon, uint32_t);
void koerper_refresh(Menue_Icon* icon, uint32_t);
void tab_refresh(Menue_Icon* icon, uint32_t);
void portrait_refresh(Menue_Icon* icon, uint32_t);
void wappen_refresh(Menue_Icon* icon, uint32_t);
void position_refresh(Menue_Icon* icon, uint32_t);
void tab_klick(Menue_Icon* icon, uint32_t);
void blaettern_klick(Menue_Icon* icon, uint32_t);
void schliessen_klick(Menue_Icon* icon, uint32_t);
const char* wappen_hilfe(Menue_Icon* icon);
Menue_Kontextmenue* wappen_kontext(Menue_Icon* icon);

constexpr const char* kInfoSchliessen = "Ich habe fertig !";
constexpr const char* kInfoZurueck = "Hier schalten Sie einen Spieler innerhalb dieses Teams zurück"_w;
constexpr const char* kInfoVor = "Hier schalten Sie einen Spieler innerhalb dieses Teams vor";
constexpr const char* kInfoPortrait = "So sieht er aus, der Junge !^l(darunter: aktuelle Rückennummer)"_w;

// The tabs stand in their row order, each numbered after its page.
std::vector<Menue_Icon> icons_bauen() {
  std::vector<Menue_Icon> v;
  // clang-format off
  Icon_Zeilen_Anhaengen(v, {
      {.nummer = SPIELER_SCREEN_ICON_PANEL, .bild = SPIELER_SCREEN_BILD_PANEL, .x = 1, .y = 40, .w = 600, .h = 440,
       .ebene = 20, .flags = ICON_OHNE_MAUS, .refresh = &panel_refresh},
      {.nummer = SPIELER_SCREEN_ICON_ZURUECK, .bild = SPIELER_SCREEN_BILD_KNOPF, .x = 468, .y = 450, .w = 40, .h = 25,
       .ebene = 22, .klick = &blaettern_klick, .info = kInfoZurueck},
      {.nummer = SPIELER_SCREEN_ICON_VOR, .bild = SPIELER_SCREEN_BILD_KNOPF + 1, .x = 508, .y = 450, .w = 40, .h = 25,
       .ebene = 22, .klick = &blaettern_klick, .info = kInfoVor},
      {.nummer = SPIELER_SCREEN_ICON_SCHLIESSEN, .bild = SPIELER_SCREEN_BILD_KNOPF + 2, .x = 553, .y = 450, .w = 40,
       .h = 25, .ebene = 22, .klick = &schliessen_klick, .info = kInfoSchliessen},
  });
  // Row r gives the place, kTabReihe[r] the number: row 2 stands at y 175 and gets page 3, the
  // insurance. tab_klick and tab_refresh can therefore find the page by subtracting
  // SPIELER_SCREEN_ICON_TAB_ERSTER.
  for (int r = 0; r < SPIELER_SCREEN_TABS; ++r) {
    const int seite = kTabReihe[r];
    Icon_Zeilen_Anhaengen(v, {
        {.nummer = SPIELER_SCREEN_ICON_TAB_ERSTER + seite, .x = 455, .y = 129 + 23 * r, .w = 140, .h = 20, .ebene = 22,
         .fuellung = 23, .klick = &tab_klick, .refresh = &tab_refresh, .info = kTabs[seite]},
    });
  }
  Icon_Zeilen_Anhaengen(v, {
      {.nummer = SPIELER_SCREEN_ICON_TITEL, .x = 76, .y = 42, .w = 460, .h = 24, .ebene = 21, .fuellung = 23,
       .flags = ICON_OHNE_MAUS, .refresh = &titel_refresh},
      {.nummer = SPIELER_SCREEN_ICON_KARTE, .x = 76, .y = 68, .w = 460, .h = 56, .ebene = 21, .fuellung = 23,
       .flags = ICON_OHNE_MAUS, .refresh = &karte_refresh},
      {.nummer = SPIELER_SCREEN_ICON_SEITE, .x = KOERPER_X, .y = KOERPER_Y, .w = KOERPER_B, .h = KOERPER_H,
       .ebene = 21, .fuellung = 23, .flags = ICON_OHNE_MAUS, .refresh = &koerper_refresh},
      {.nummer = SPIELER_SCREEN_ICON_PORTRAIT, .x = 12, .y = 70, .w = 56, .h = 71, .ebene = 21, .fuellung = 23,
       .refresh = &portrait_refresh, .info = kInfoPortrait},
      {.nummer = SPIELER_SCREEN_ICON_WAPPEN, .x = 545, .y = 70, .w = 40, .h = 40, .ebene = 21, .fuellung = 23,
       .refresh = &wappen_refresh, .hilfe = &wappen_hilfe, .kontext = &wappen_kontext},
  });
  // clang-format on
  v.push_back(Menue_Icon{});
  // The empty record just appended closes the table; the loops over it run until they meet nummer
  // -1.
  return v;
}

// Built at the first call and then kept. All users must share this one table by reference, since
// Spieler_Screen_Buttons changes the insurance tab's status in it and the menu is handed pointers
// into it.
std::vector<Menue_Icon>& icons() {
  static std::vector<Menue_Icon> t = icons_bauen();
  return t;
}

// Kept apart from the main table because the pitch belongs to the detail page alone and has to
// come and go with it.
std::vector<Menue_Icon>& positions_icons() {
  // clang-format off
  static std::vector<Menue_Icon> t = Icon_Tabelle({
      {.nummer = SPIELER_SCREEN_ICON_LIEBLINGSPOSITION, .x = 310, .y = 305, .w = 75, .h = 123, .ebene = 22,
       .fuellung = 23, .flags = ICON_OHNE_MAUS, .refresh = &position_refresh},
  });
  // clang-format on
  return t;
}

// Asks only for icons that are on the screen, so callers may name one without knowing whether it
// is shown.
void refresh(int nummer) {
  if (Menue_Screen_Icon_Ist_Vorhanden(nummer)) Menue_Screen_Icon_Refresh_Anfordern(REFRESH_BITTE, nummer);
}

void alles_zeigen() {
  Menue_Screen_Icons_Im_Bereich_Zeichnen(0, REFRESH_BITTE, 0, 40, 602, 480);
  Menue_Screen_Refresh(0, 0, -1, -1);
}

// Closes the extras of all pages, not just of the one being left: when Spieler_Screen_Buttons gets
// here, z.seite already holds the new page and the old one is no longer known.
void seiten_icons_weg() {
  Spieler_Vertrag_Seite_Schliessen();
  Spieler_Versicherung_Schliessen();
  Spieler_Entwicklung_Schliessen();
  for (Menue_Icon* i = positions_icons().data(); i->nummer != -1; ++i)
    if (Menue_Screen_Icon_Ist_Vorhanden(i->nummer)) Menue_Screen_Icon_Loeschen(i->nummer, i, 0);
}

// The counterpart of seiten_icons_weg, which must run first. It goes by z.seite; the general page
// and the charts need no icons beyond the body.
void seiten_icons_dazu() {
  if (z.seite == SPIELER_SEITE_DETAIL) Menue_Screen_Icons_Hinzufuegen(positions_icons().data());
  if (z.seite == SPIELER_SEITE_VERSICHERUNG) Spieler_Versichern(z.team, z.spnr);
  if (z.seite == SPIELER_SEITE_ENTWICKLUNG) Spieler_Entwicklung_Oeffnen(z.team, z.spnr);
  if (z.seite == SPIELER_SEITE_VERTRAG) Spieler_Vertrag_Seite_Oeffnen(z.team, z.spnr);
}

// The players of the club in list order.
std::vector<int32_t> spielerliste(int team) {
  // The buffer is made as large as a squad can be and then cut to the number the call reports. An
  // invalid club or a negative count leaves an empty list.
  std::vector<int32_t> v(MAX_SPIELER_PRO_TEAM);
  const int n = team_gueltig(team) ? Teamspieler_Ins_Array(team, v.data(), MAX_SPIELER_PRO_TEAM, 0) : 0;
  v.resize(static_cast<std::size_t>(std::max(n, 0)));
  return v;
}

// The line goes in as an argument and not as the format, so a percent sign in it, as in the form
// line, is printed as it is. Its caret codes for tabs and pictures still take effect.
void text(Bitmap* b, Font* f, int x, int y, Farbe_16 c, const std::string& t) {
  Text_Ausgabe(b, f, "^c%05d%s", x, y, static_cast<int>(c), t.c_str());
}

// The tab before an attribute's value in the lines of the best attributes.
constexpr const char* kWertTab = "^tl0168(";

void titel_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  Font* f = Font_Get(11);
  if (b == nullptr) return;
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, farbe(14, 24, 64));
  if (f)
    Text_Ausgabe(b, f, "^c%05d^tz%04dInformationen über %s"_w, 0, 18, static_cast<int>(seiten::gold()), b->breite / 2,
                 nachname(z.spnr));
}

void karte_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  Font* f = Font_Get(2);
  if (b == nullptr) return;
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, kFeld());
  rahmen(b, 0, 0, b->breite, b->hoehe, kRahmen());
  if (f == nullptr) return;
  // The lines come column by column: the fifth, index 4, goes to column 1 and row 1, at x 238 and
  // y 31. A change in the order or number of the card's lines moves them on the card.
  const std::vector<std::string> zeilen = Spieler_Screen_Karte_Zeilen(z.team, z.spnr);
  // Two columns of three lines.
  for (std::size_t i = 0; i < zeilen.size(); ++i)
    text(b, f, 8 + 230 * static_cast<int>(i / 3), 15 + 16 * static_cast<int>(i % 3), kWeiss(), zeilen[i]);
}

// A value too long for the body after its tab stop goes on below it, from
// its bracket on (a salary with its monthly share).
std::vector<std::string> umbrechen(Font* f, std::vector<std::string> zeilen, int breite) {
  // Must be the same text as the tab in the line builders. Lines with another stop, such as the
  // 0260 of the detail page, are not found and pass through whole.
  static const std::string kTab = "^tl0190";
  std::vector<std::string> v;
  // The loop variable z hides the screen state of the same name inside this function.
  for (std::string& z : zeilen) {
    const std::size_t tab = z.find(kTab);
    // The search starts at the tab so that a bracket in the label, as in "Tore (Liga)", is not
    // taken for the place to break.
    const std::size_t klammer = tab == std::string::npos ? tab : z.find(" (", tab);
    // Without a bracket the test ends at its first half, which also keeps a missing tab out of the
    // arithmetic. Otherwise the value starts at 190: with 435 pixels to use, up to 245 pixels of
    // text stay on one line.
    if (klammer == std::string::npos || 190 + Text_Breite(f, z.c_str() + tab + kTab.size()) <= breite) {
      v.push_back(std::move(z));
      continue;
    }
    // A salary line ends before the blank in front of its bracket, and "(... pro Monat)" follows
    // at the same tab stop, set in by two blanks. The second part is not measured again.
    v.push_back(z.substr(0, klammer));
    v.push_back(kTab + "  " + z.substr(klammer + 1));
  }
  return v;
}

void koerper_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  Font* f = Font_Get(2);
  if (b == nullptr) return;
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, kFeld());
  rahmen(b, 0, 0, b->breite, b->hoehe, kRahmen());
  if (f == nullptr) return;
  std::vector<std::string> zeilen;
  // Pages of text fill zeilen and go on below the switch; grades, minutes and charts paint
  // straight into the bitmap and return. Those get a margin of 4 pixels, which leaves the frame
  // drawn above untouched.
  switch (z.seite) {
    case SPIELER_SEITE_ALLGEMEIN:
      // The card line shows the toolkit's card pictures.
      for (int k : {SLAVE_KARTE_GELB, SLAVE_KARTE_GELB_ROT, SLAVE_KARTE_ROT}) Menue_Slave_Rastport_Textbild(k);
      zeilen = Spieler_Screen_Allgemein_Zeilen(z.team, z.spnr);
      break;
    case SPIELER_SEITE_DETAIL: zeilen = Spieler_Screen_Detail_Zeilen(z.team, z.spnr); break;
    case SPIELER_SEITE_VERSICHERUNG: zeilen = Spieler_Versicherung_Zeilen(z.team, z.spnr); break;
    case SPIELER_SEITE_VERTRAG: zeilen = Spieler_Vertrag_Seite_Zeilen(z.team, z.spnr); break;
    case SPIELER_SEITE_NOTEN:
    case SPIELER_SEITE_MINUTEN:
      Spieler_Noten_Zeichnen(b, 4, 4, b->breite - 8, b->hoehe - 8, z.spnr, z.seite == SPIELER_SEITE_MINUTEN);
      return;
    // The page number doubles as the kind of chart, so these page numbers and the chart constants
    // have to stay equal.
    case DIAGRAMM_TORE_SPIELTAG:
    case DIAGRAMM_CHANCEN_SPIELTAG:
    case DIAGRAMM_TORE_MINUTEN:
    case DIAGRAMM_CHANCEN_MINUTEN:
    case DIAGRAMM_STAERKE_SAISON:
    case DIAGRAMM_TORE_SAISON:
      Spieler_Diagramm_Zeichnen(b, 4, 4, b->breite - 8, b->hoehe - 8, z.team, z.spnr, z.seite);
      return;
    // The development page draws its own icons.
    default: break;
  }
  // Text starts at x 9 and keeps 4 pixels free on the right, which leaves 435 of the body's 448.
  // Breaking comes before the lines are placed, so a broken line pushes the following ones down.
  zeilen = umbrechen(f, std::move(zeilen), b->breite - 9 - 4);
  // Lines begin at y 155 of the page; the body's top edge lies above that.
  const int oben = ZEILE_Y - icon->y;
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    const int y = oben + ZEILE_ABSTAND * static_cast<int>(i);
    // What no longer fits is left out. In a body 333 high the last line may stand at 329: index 21
    // lands on 327, so 22 lines are shown.
    if (y > b->hoehe - 4) break;
    text(b, f, 9, y, seiten::blass(), zeilen[i]);
    // Each best attribute carries a bar of its value right of the text.
    const std::size_t wert_bei = z.seite == SPIELER_SEITE_DETAIL ? zeilen[i].find(kWertTab) : std::string::npos;
    // The digits follow directly after the tab and its bracket, and atoi stops at the closing one.
    // The value is read back from the text, so the line format in Spieler_Screen_Detail_Zeilen and
    // kWertTab must change together.
    if (wert_bei != std::string::npos)
      Spieler_Screen_Attribut_Balken(b, y, std::atoi(zeilen[i].c_str() + wert_bei + std::strlen(kWertTab)));
  }
}

void tab_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  Font* f = Font_Get(3);
  if (b == nullptr) return;
  const int seite = icon->nummer - SPIELER_SCREEN_ICON_TAB_ERSTER;
  const bool an = seite == z.seite;
  // For the text colour the lock comes before the selection: a locked tab is grey in any case.
  // Background and frame depend only on whether its page is the open one.
  const bool gesperrt = icon->status & STATUS_GESPERRT;
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, an ? farbe(40, 56, 120) : farbe(22, 34, 86));
  rahmen(b, 0, 0, b->breite, b->hoehe, an ? seiten::gold() : kRahmen());
  if (f && seite >= 0 && seite < SPIELER_SCREEN_TABS)
    Text_Ausgabe(b, f, "^c%05d^tz%04d%s", 0, 14,
                 static_cast<int>(gesperrt ? farbe(100, 110, 140)
                                  : an     ? seiten::gold()
                                           : seiten::blass()),
                 b->breite / 2, kTabs[seite]);
}

void portrait_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, kFeld());
  rahmen(b, 0, 0, b->breite, b->hoehe, kRahmen());
  // A null pointer takes the place of the colours when the club is not valid. The shirt number
  // below comes from his entry in z.team's list, so it belongs to the club he is shown from.
  const auto* farben = team_gueltig(z.team) ? Team_Farben(z.team) : nullptr;
  Spieler_Gesicht_Erzeugen(b, 10, 4, z.spnr, static_cast<uint32_t>(sp(SP_GESICHT, z.spnr)), Spieler_Haarfarbe(z.spnr),
                           Spieler_Hautfarbe(z.spnr), farben);
  if (Font* f = Font_Get(3))
    Text_Ausgabe(b, f, "^c%05d^tz%04d%d", 0, 64, static_cast<int>(kWeiss()), b->breite / 2,
                 tsp(TEAMSP_RUECKENNUMMER, z.team, z.spnr));
}

void wappen_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, kFeld());
  // For a pseudo club just the empty field remains.
  if (team_gueltig(z.team) && !Team_Ist_Pseudo(z.team))
    Text_Bild_Wappen_Zeichnen(z.team, b, 0, 0, 1, b->breite, b->hoehe);
}

// The favourite position on the pitch: 27 rows from the own goal line (at
// the bottom) by 17 columns; a goalkeeper stands in the goal.
void position_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  const int w = b->breite, h = b->hoehe;
  for (int y = 0; y < h; ++y)
    Bitmap_Rechteck_Fuellen(b, 0, y, w, 1, (y / 10) % 2 ? farbe(40, 120, 50) : farbe(48, 136, 58));
  rahmen(b, 0, 0, w, h, farbe(230, 240, 230));
  Bitmap_Rechteck_Fuellen(b, 0, h / 2, w, 1, farbe(230, 240, 230));
  rahmen(b, w / 4, h - 18, w / 2, 18, farbe(230, 240, 230));
  rahmen(b, w / 4, 0, w / 2, 18, farbe(230, 240, 230));
  // The goalkeeper's place, kept also for a field player whose position is out of range: on the
  // pitch of 75 by 123 the marker's corner lies at 33, 114.
  int x = w / 2 - 4, y = h - 9;
  const int32_t pos = Spieler_Lieblingspos(z.spnr);
  if (Spieler_Art(z.spnr) != 0 && pos >= 0 && pos < SP_POSITION_TORWART) {
    // Positions count along a row first. 230 is row 13, column 9, which gives x 9 * 67 / 16 = 37
    // and y 115 - 13 * 115 / 26 = 58. The marker's 8 pixels are taken off before scaling, so
    // column 16 and row 26 still end inside the pitch.
    const int reihe = pos / 17, spalte = pos % 17;
    x = spalte * (w - 8) / 16;
    y = (h - 8) - reihe * (h - 8) / 26;
  }
  Bitmap_Rechteck_Fuellen(b, x, y, 8, 8, farbe(20, 20, 30));
  Bitmap_Rechteck_Fuellen(b, x + 1, y + 1, 6, 6, seiten::gold());
}

void tab_klick(Menue_Icon* icon, uint32_t) {
  if (icon == nullptr || (icon->status & STATUS_GESPERRT)) return;
  Spieler_Screen_Buttons(z.team, z.spnr, icon->nummer - SPIELER_SCREEN_ICON_TAB_ERSTER, false);
}

void blaettern_klick(Menue_Icon* icon, uint32_t) {
  if (icon == nullptr) return;
  // The list is read anew at each click, so changes in the squad since the last one are followed.
  const std::vector<int32_t> liste = spielerliste(z.team);
  if (liste.empty()) return;
  const auto it = std::find(liste.begin(), liste.end(), z.spnr);
  const int n = static_cast<int>(liste.size());
  // A player who is no longer in the list counts as the first: forward then leads to the second,
  // back to the last.
  int i = it == liste.end() ? 0 : static_cast<int>(it - liste.begin());
  // Adding n before taking off 1 keeps the remainder from going negative: in a squad of 20, back
  // from index 0 gives 19.
  i = icon->nummer == SPIELER_SCREEN_ICON_VOR ? (i + 1) % n : (i + n - 1) % n;
  Spieler_Screen_Buttons(z.team, liste[static_cast<std::size_t>(i)], z.seite, false);
}

void schliessen_klick(Menue_Icon*, uint32_t) { Spieler_Screen_Schliessen(); }

// The crest stands for the club: its help and its menu of the league's clubs
// are those of every club icon, for an ordinary club only.
bool normaler_verein(int team) { return team_gueltig(team) && Team_Ist_Normal(team, 0); }

const char* wappen_hilfe(Menue_Icon* icon) {
  if (icon == nullptr || !normaler_verein(z.team)) return nullptr;
  // The shared help function expects the club's number in frei_3. It is set in a copy, so this
  // screen's own icon stays as the table has it.
  Menue_Icon verein = *icon;
  verein.frei_3 = static_cast<uint16_t>(z.team);
  return Team_Hilfetext_Team_Vund(&verein);
}

// A club chosen from the crest's menu: its information takes the screen's place.
uint8_t verein_gewaehlt(int, int32_t team, int32_t, int32_t) {
  // Closing comes first because it deletes this screen's icons and redraws everything; done
  // afterwards it would paint over the page just opened.
  Spieler_Screen_Schliessen();
  Statistik_Screen_Oeffnen(team);
  return 0;
}

// The club menu is copied so that its procedures can be exchanged without changing the menu of the
// other club icons. The copy is static because the caller uses it after the return; the next call
// overwrites it.
Menue_Kontextmenue* wappen_kontext(Menue_Icon*) {
  static Menue_Kontextmenue m;
  Menue_Kontextmenue* vorlage = normaler_verein(z.team) ? Team_Kontextmenue_Fuer(z.team) : nullptr;
  if (vorlage == nullptr) return nullptr;
  m = *vorlage;
  // Only entries that already have a procedure get the new one, so those without stay without.
  for (auto& p : m.prozedur)
    if (p) p = &verein_gewaehlt;
  return &m;
}

}  // namespace

// --- Texts ---------------------------------------------------------------------------------

const char* Spieler_Screen_Einheit(int32_t anzahl, const char* einzahl, const char* mehrzahl) {
  return anzahl == 1 ? einzahl : mehrzahl;
}

// Outside 0..3 the result is an empty string, so it can go into a format as it is.
const char* Spieler_Screen_Position_Wort(int32_t art) { return art >= 0 && art < 4 ? kPosition[art] : ""; }

// 26 months give "2 Jahre und 2 Monate", 12 give "1 Jahr", 7 give "7 Monate". With 0 the text
// stays empty.
std::string Spieler_Screen_Vertragsdauer_Text(int32_t monate) {
  std::string t;
  const int32_t jahre = monate / 12, rest = monate % 12;
  if (monate > 11) t = zeile("%d %s", jahre, Spieler_Screen_Einheit(jahre, "Jahr", "Jahre"));
  if (rest != 0) {
    if (!t.empty()) t += " und ";
    t += zeile("%d %s", rest, Spieler_Screen_Einheit(rest, "Monat", "Monate"));
  }
  return t;
}

// Returns the whole line with label and tab, not just the word. 60 still counts as "mittel", while
// the other limits belong to the step above them: 25 is "gering", 40 "mittel" and 80 "sehr groß".
const char* Spieler_Screen_Zufriedenheit_Text(int32_t z) {
  if (z < 25) return "Zufriedenheit^tl0190: sehr gering";
  if (z < 40) return "Zufriedenheit^tl0190: gering";
  if (z <= 60) return "Zufriedenheit^tl0190: mittel";
  if (z < 80) return "Zufriedenheit^tl0190: groß"_w;
  return "Zufriedenheit^tl0190: sehr groß"_w;
}

// A trial player's contract stays with the club he came from, so contract values must be read
// there. Everyone else, and a trial player whose origin is not valid, is answered with the given
// club.
int Spieler_Screen_Vertrags_Team(int team, int spnr) {
  const uint32_t flags = static_cast<uint32_t>(tsp(TEAMSP_FLAGS, team, spnr));
  const int32_t von = tsp(TEAMSP_VON_TEAM, team, spnr);
  return (flags & TEAMSP_FLAG_PROBESPIELER) && team_gueltig(von) ? von : team;
}

// Either result pointer may be null. The remaining months come from the club that holds the
// contract, and a negative number counts as 0.
void Spieler_Screen_Marktwert(int team, int spnr, int32_t* gehalt, int32_t* abloese) {
  const int vertrag = Spieler_Screen_Vertrags_Team(team, spnr);
  const int32_t monate = std::max(tsp(TEAMSP_VERTRAG_MONATE, vertrag, spnr), int32_t{0});
  int32_t g = 0, w = 0;
  Spieler_Marktwert_Berechnen(vertrag, spnr, -1, -1, monate, &g, &w, 0);
  if (gehalt) *gehalt = g;
  if (abloese) *abloese = w;
}

std::vector<std::string> Spieler_Screen_Vertragsblock(int team, int spnr) {
  std::vector<std::string> v;
  if (!team_gueltig(team) || team == Team_Transfermarkt()) return v;
  const int vertrag = Spieler_Screen_Vertrags_Team(team, spnr);
  // The flags are those of the club that lists him, since the trial mark stands there; term and
  // salary below come from vertrag.
  const uint32_t flags = static_cast<uint32_t>(tsp(TEAMSP_FLAGS, team, spnr));
  const bool probe = flags & TEAMSP_FLAG_PROBESPIELER;
  v.push_back("Vertragsdauer^tl0190: " + Spieler_Screen_Vertragsdauer_Text(tsp(TEAMSP_VERTRAG_MONATE, vertrag, spnr)));
  // Whole units: a twelfth of a salary has cents nobody wants to read.
  const Betrag gehalt = static_cast<Betrag>(tsp(TEAMSP_GEHALT, vertrag, spnr));
  const std::string jahr = Geld_String(gehalt, aktiv(), -1, -1);
  // The blank and bracket before the monthly share mark where umbrechen may break this line.
  v.push_back(zeile("Jahresgehalt^tl0190: %s (%s pro Monat)", jahr.c_str(),
                    Geld_String(std::round(gehalt / 12), aktiv(), -1, -1)));
  if (probe) v.push_back(zeile("Probespieler von^tl0190: %s", team_name(vertrag)));
  const int32_t von = Teamspieler_Leihgeber(team, spnr);
  const char* frei = (flags & TEAMSP_FLAG_ZUM_VERKAUF) ? "ja" : "nein";
  if (team_gueltig(von))
    v.push_back(zeile("Ausgeliehen / Freigegeben^tl0190: von %s / %s", team_name(von), frei));
  else
    v.push_back(zeile("Ausgeliehen / Freigegeben^tl0190: nein / %s", frei));
  int32_t gehalt_wunsch = 0, wert = 0;
  Spieler_Screen_Marktwert(team, spnr, &gehalt_wunsch, &wert);
  // For the manager's own club the figure is called a market value and his contentment is added;
  // for other clubs the same figure appears as the transfer fee.
  if (team != aktiv()) {
    v.push_back(zeile("Akt. Ablösesumme^tl0190: ca. %s"_w, geld_tausend(wert, aktiv()).c_str()));
  } else {
    v.push_back(zeile("Marktwert^tl0190: ca. %s", geld_tausend(wert, aktiv()).c_str()));
    v.push_back(Spieler_Screen_Zufriedenheit_Text(tsp(TEAMSP_WERT_306, team, spnr)));
  }
  // A move already settled takes the place of the number of offers. neu starts at -1 and is filled
  // by the call before the second half of the condition looks at it.
  int neu = -1;
  if (Richter_Spieler_Hat_Angebot(spnr, &neu, nullptr) && team_gueltig(neu)) {
    v.push_back(zeile("Wechsel nach Vertragsende^tl0190: zu %s", team_name(neu)));
  } else {
    const int n = std::min(Richter_Get_Spieler_Angebote(spnr, nullptr, RICHTER_MAX_ANGEBOTE, nullptr),
                           RICHTER_MAX_ANGEBOTE);
    v.push_back(zeile("Vorliegende Angebote^tl0190: %d", n));
  }
  return v;
}

// Has to return six lines in this order, because karte_refresh lays them out as two columns of
// three. A negative entry day gives an empty date.
std::vector<std::string> Spieler_Screen_Karte_Zeilen(int team, int spnr) {
  const int32_t tag = tsp(TEAMSP_EINTRITT, team, spnr);
  const char* seit = tag >= 0 ? Kalender_Datum_Text_Zahlen(tag, false) : "";
  // The transfer market is no club: a player there is club-less, as every
  // other page names him.
  const char* club = team == Team_Transfermarkt() ? "vereinslos" : team_name(team);
  return {zeile("Alter^tl0090: %d Jahre", Spieler_Alter(spnr)),
          zeile("Größe^tl0090: %d cm"_w, Spieler_Groesse(spnr)),
          zeile("Stärke^tl0090: %d"_w, Spieler_Staerke(spnr)),
          zeile("Position^tl0090: %s", Spieler_Screen_Position_Wort(Spieler_Art(spnr))),
          zeile("Aktueller Club^tl0090: %s", club),
          zeile("Seit^tl0090: %s", seit ? seit : "")};
}

std::vector<std::string> Spieler_Screen_Allgemein_Zeilen(int team, int spnr) {
  std::vector<std::string> v;
  const int32_t nation = Spieler_Nation(spnr);
  // A nation has a team number like a club, so team_name gives its name too; the same number,
  // padded to four digits, goes into the picture code.
  v.push_back(zeile("Nation^tl0190: %s (^gll%04d)", team_name(nation), nation));
  // A player on the transfer market has no status, contract or tasks, so he gets what he would ask
  // for instead. The lines from the goalkeeper test on are shared by both cases.
  if (team == Team_Transfermarkt()) {
    int32_t gehalt = 0;
    Spieler_Screen_Marktwert(team, spnr, &gehalt, nullptr);
    v.push_back(zeile("Gehaltsvorstellung^tl0190: %s / Jahr", geld_tausend(gehalt, aktiv()).c_str()));
    v.push_back("Akt. Ablösesumme^tl0190: keine"_w);
  } else {
    const uint32_t flags = static_cast<uint32_t>(tsp(TEAMSP_FLAGS, team, spnr));
    // The first flag that fits decides: an injured player who still sits on the bench is shown as
    // "Ersatzbank" and gets no injury lines.
    if (flags & TEAMSP_FLAG_AUFGESTELLT) {
      v.push_back("Aktueller Status^tl0190: ^bbEingesetzt^be");
    } else if (flags & TEAMSP_FLAG_ERSATZBANK) {
      v.push_back("Aktueller Status^tl0190: Ersatzbank");
    } else if (flags & TEAMSP_FLAG_VERLETZT) {
      v.push_back(
          zeile("Aktueller Status^tl0190: Verletzt (%s)", Spieler_Verletzung_Name(Spieler_Verletzung_Nr(spnr))));
      // Counts the week that has begun: 6 days give 1, 7 and 10 days give 2. It cannot reach 0
      // while days are left.
      const int32_t wochen = Spieler_Verletzung_Tage(spnr) / 7 + 1;
      v.push_back(
          zeile("Verletzungsdauer^tl0190: noch ca. %d %s", wochen, Spieler_Screen_Einheit(wochen, "Woche", "Wochen")));
      // The doctor is named only for the club of the manager at play. An answer below 0 leaves the
      // profile null, which leads to the line that no doctor is engaged.
      if (team == aktiv() && Team_Hat_Manager(team)) {
        const int arzt = Assis_Arzt_Fuer_Spieler(team, spnr, nullptr);
        const Arzt_Profil* p = arzt >= 0 ? Assis_Arzt_Profil(arzt) : nullptr;
        v.push_back(p ? zeile("Behandlung durch^tl0190: %s", p->name)
                      : "Behandlung durch^tl0190: kein Arzt verpflichtet");
      }
    } else {
      v.push_back("Aktueller Status^tl0190: Im erweiterten Kader");
    }
    for (std::string& s : Spieler_Screen_Vertragsblock(team, spnr)) v.push_back(std::move(s));
    static const char* const kAufgaben[4] = {"Kapitän"_w, "Freistoß"_w, "Elfmeter", "Eckball"};
    // In the order of kAufgaben, as one index serves both. It is also the order in which
    // Spieler_Kontext_Aufgabe numbers the tasks.
    constexpr uint32_t kBits[4] = {TEAMSP_FLAG_KAPITAEN, 0x4000, 0x8000, 0x10000};
    std::string aufgaben;
    for (int i = 0; i < 4; ++i)
      if (flags & kBits[i]) aufgaben += (aufgaben.empty() ? "" : ",") + std::string(kAufgaben[i]);
    v.push_back("Aufgaben im Team^tl0190: " + (aufgaben.empty() ? std::string("keine") : aufgaben));
  }
  const bool torwart = Spieler_Art(spnr) == 0;
  if (!torwart)
    v.push_back(
        zeile("Kond. / Intell. / Techn.^tl0190: %d  /  %d  /  %d", sp(SP_KO, spnr), sp(SP_IN, spnr), sp(SP_TE, spnr)));
  v.push_back(zeile("Form^tl0190: %d %%", Spieler_Form(spnr)));
  v.push_back(zeile("Spiel-Erschöpfung^tl0190: %d"_w, sp(SP_SPIELERSCHOEPFUNG, spnr)));
  const uint32_t flags = static_cast<uint32_t>(tsp(TEAMSP_FLAGS, team, spnr));
  // The format %#010x writes the card's picture number as 0x and eight digits, the form in which
  // the picture code carries it. koerper_refresh has the three pictures provided before it asks
  // for these lines.
  v.push_back(zeile("Karten^tl0190: ^gnk%#010x = %d  /  ^gnk%#010x = %d  /  ^gnk%#010x = %d%s", SLAVE_KARTE_GELB,
                    liga_ereignis(team, spnr, ERWEITERT_GELB), SLAVE_KARTE_GELB_ROT,
                    liga_ereignis(team, spnr, ERWEITERT_GELBROT), SLAVE_KARTE_ROT,
                    liga_ereignis(team, spnr, ERWEITERT_ROT), (flags & 0x80000) ? " (Sperre droht!)" : ""));
  v.push_back(zeile("Einsätze (Liga)^tl0190: %d"_w, liga_ereignis(team, spnr, ERWEITERT_EINSATZ)));
  // The league's figures come from its match records: goals, assists
  // (the second player of a goal), both together, and a keeper's saves.
  if (!torwart) {
    // One decimal, cut and not rounded: 1250 becomes 1 and 1250 / 100 % 10 = 2, shown as "1,2".
    const int32_t pro_spiel = liga_statistik(team, spnr, SPST_TORE_PRO_SPIEL);  // goals x 1000 per match
    v.push_back(zeile("Tore (Liga)^tl0190: %d", liga_statistik(team, spnr, SPST_TORE)));
    v.push_back(zeile("Vorlagen (Liga)^tl0190: %d", liga_statistik(team, spnr, SPST_VORLAGEN)));
    v.push_back(zeile("Scores (Liga)^tl0190: %d", liga_statistik(team, spnr, SPST_SCORES)));
    v.push_back(
        zeile("Tore pro Spiel (Liga)^tl0190: %s", zeile("%d,%d", pro_spiel / 1000, pro_spiel / 100 % 10).c_str()));
  } else {
    v.push_back(zeile("Gehaltene Bälle (Liga)^tl0190: %d"_w, liga_statistik(team, spnr, SPST_GEHALTEN)));
  }
  return v;
}

std::vector<std::string> Spieler_Screen_Detail_Zeilen(int team, int spnr) {
  std::vector<std::string> v;
  const bool torwart = Spieler_Art(spnr) == 0;
  if (team == aktiv()) {
    int art = -1;
    const auto* t = team_gueltig(team) ? Team_Einzeltraining(team) : nullptr;
    // Three places for each kind: place 25 gives 25 / 3 = 8, "Torschuß". If he stands in several
    // places, the last one counts. Without a table the loop does not start and the line says
    // "keins".
    for (int i = 0; t && i < 17 * 3; ++i)
      if (t[i] == spnr) art = i / 3;
    v.push_back(zeile("Einzeltraining^tl0260: %s", art >= 0 ? kTraining[art] : "keins"));
  } else {
    v.push_back("Einzeltraining^tl0260: ??? (nur für eigene Spieler)"_w);
  }
  v.push_back(zeile("Trainingserschöpfung^tl0260: %d Prozent"_w, Spieler_Erschoepfung(spnr)));
  // Goalkeepers are measured by their own strength value and field players by theirs, and both are
  // ranked in one list.
  const auto staerke = [](int s) { return sp(Spieler_Art(s) == 0 ? SP_TORWART_STAERKE : SP_STAERKE, s); };
  const std::vector<int32_t> liste = spielerliste(team);
  // Only stronger team mates push him down, so equals share a place: with 80, 75 and 75 both of
  // the latter are second.
  int platz = 1;
  for (int32_t s : liste)
    if (s != spnr && staerke(s) > staerke(spnr)) ++platz;
  v.push_back(zeile("Stärkeplatz im Team^tl0260: %d. (von %d)"_w, platz, static_cast<int>(liste.size())));
  Statistik_Spieler s{};
  if (Statistik_Initialisiert() && Statistik_Spieler_Get(spnr, &s)) {
    int ein = 0, aus = 0;
    for (int i = 0; i < 16; ++i) {
      // This value has to be skipped before the bits are tested: 255 has all of them set and would
      // count as both coming on and going off.
      if (s.spiel_flags[i] == 255) continue;
      if (s.spiel_flags[i] & 8) ++ein;
      if (s.spiel_flags[i] & 16) ++aus;
    }
    v.push_back(zeile("Tore in der Karriere^tl0260: %d", s.tore));
    v.push_back(zeile("Gesamte Einsätze in der Karriere^tl0260: %d"_w, s.einsaetze));
    v.push_back(zeile("Internationale Einsätze in der Karriere^tl0260: %d"_w, s.int_einsaetze));
    v.push_back(zeile("Absolvierte Spielminuten in der Karriere^tl0260: %d", s.minuten));
    v.push_back(zeile("Einwechselungen der letzten 16 Spiele^tl0260: %d", ein));
    v.push_back(zeile("Auswechselungen der letzten 16 Spiele^tl0260: %d", aus));
  }
  v.push_back("Beste Attribute:");
  // The attributes a player of his kind has: goalkeepers no field skills
  // beyond the shared ones, field players none of the goalkeeper's.
  std::vector<int> codes;
  // Of the 15 codes a goalkeeper keeps 10 and a field player 12, so the seven rounds below find an
  // attribute each time.
  for (int c = 67; c <= 81; ++c) {
    if (torwart && (c == 67 || c == 68 || c == 70 || c == 71 || c == 72)) continue;
    if (!torwart && c >= 79) continue;
    codes.push_back(c);
  }
  std::vector<bool> genommen(codes.size(), false);
  for (int k = 0; k < 7; ++k) {
    int beste = -1;
    // Picks the best one not yet taken in each round. Because only a greater value replaces the
    // candidate, equal values keep the order of their codes.
    for (std::size_t i = 0; i < codes.size(); ++i)
      if (!genommen[i] && (beste < 0 || sp(codes[i], spnr) > sp(codes[static_cast<std::size_t>(beste)], spnr)))
        beste = static_cast<int>(i);
    if (beste < 0) break;
    genommen[static_cast<std::size_t>(beste)] = true;
    const int c = codes[static_cast<std::size_t>(beste)];
    const int32_t wert = sp(c, spnr);
    // The tab and bracket must stay as in kWertTab, or koerper_refresh finds no value and draws no
    // bar. The limit of 75 is also the one at which the bar turns white.
    v.push_back(zeile("%s ^tl0168(%d)%s", Spieler_Attribut_Name(c - 58), wert, wert >= 75 ? "^tl0210GELERNT!" : ""));
  }
  // Only the caption: the pitch itself is an icon of its own, painted by position_refresh.
  v.push_back("Lieblingsposition:");
  return v;
}

// --- The screen ----------------------------------------------------------------------------

void Spieler_Screen_Buttons(int team, int spnr, int seite, bool wieder) {
  // With wieder set the arguments are ignored and the screen is built again from the state it has.
  // A negative page leaves z.seite as it was for now.
  if (!wieder) {
    z.team = team, z.spnr = spnr;
    if (seite >= 0) z.seite = seite;
  }
  // No page was asked for, so the one stored with the manager is opened. If no button is set
  // there, the page of the last visit stays.
  if (seite < 0 && !wieder) {
    for (int i = 0; i < SPIELER_SCREEN_TABS; ++i)
      if (knopf(SPIELER_SCREEN_ICON_TAB_ERSTER + i)) z.seite = i;
  }
  z.seite = std::clamp(z.seite, 0, SPIELER_SCREEN_TABS - 1);
  // Insurance is for the manager's own players only.
  Menue_Icon* versicherung = Menue_Icon_In_Tabelle_Suchen(SPIELER_SCREEN_ICON_TAB_ERSTER + SPIELER_SEITE_VERSICHERUNG,
                                                          icons().data());
  // The lock is written into the icon table before the table is handed to the menu. It must be set
  // and cleared each time, because the same table serves own and foreign players.
  const bool eigen = eigener_spieler(z.team);
  if (versicherung) {
    if (eigen)
      versicherung->status &= static_cast<uint16_t>(~STATUS_GESPERRT);
    else
      versicherung->status |= STATUS_GESPERRT;
  }
  // Leads away from the locked page, for instance when a foreign player is opened after insurance
  // was the last page. It must come before the buttons are stored, so that the page really shown
  // is remembered.
  if (!eigen && z.seite == SPIELER_SEITE_VERSICHERUNG) z.seite = SPIELER_SEITE_ALLGEMEIN;
  // Exactly one tab is switched on and the others off, which lets the next opening without a page
  // find it again.
  for (int i = 0; i < SPIELER_SCREEN_TABS; ++i) knopf_setzen(SPIELER_SCREEN_ICON_TAB_ERSTER + i, i == z.seite ? 1 : 0);
  // The old page's icons have to go before the new ones come, since both steps work on the same
  // shared icon tables.
  seiten_icons_weg();
  Menue_Screen_Icons_Hinzufuegen(icons().data());
  seiten_icons_dazu();
  for (Menue_Icon* i = icons().data(); i->nummer != -1; ++i) refresh(i->nummer);
  alles_zeigen();
}

// The panel serves as the mark of the open screen, as it is added and deleted with the main table.
bool Spieler_Screen_Offen() { return Menue_Screen_Icon_Ist_Vorhanden(SPIELER_SCREEN_ICON_PANEL) != 0; }
int Spieler_Screen_Team() { return z.team; }
int Spieler_Screen_Spieler() { return z.spnr; }
int Spieler_Screen_Seite_Lesen() { return z.seite; }

// Repaints the text and the card after a value has changed; the page's own icons stay as they are.
// Spieler_Screen_Seite_Aufbauen exchanges those too.
void Spieler_Screen_Seite_Neu() {
  refresh(SPIELER_SCREEN_ICON_SEITE);
  refresh(SPIELER_SCREEN_ICON_KARTE);
  Menue_Screen_Refresh(0, 0, -1, -1);
}

void Spieler_Screen_Seite_Aufbauen() {
  // Without this the page's icons would be added to a screen whose panel is not there.
  if (!Spieler_Screen_Offen()) return;
  seiten_icons_weg();
  seiten_icons_dazu();
  refresh(SPIELER_SCREEN_ICON_SEITE);
  alles_zeigen();
}

void Spieler_Screen_Schliessen() {
  seiten_icons_weg();
  for (Menue_Icon* i = icons().data(); i->nummer != -1; ++i)
    if (Menue_Screen_Icon_Ist_Vorhanden(i->nummer)) Menue_Screen_Icon_Loeschen(i->nummer, i, 0x10);
  // If the line-up screen lies below, it is rebuilt before the full redraw, so that the redraw
  // already shows its new state.
  if (Spieler_Einsetzen_Offen()) Spieler_Einsetzen_Neu_Aufbauen();
  Menue_Screen_Ganz_Neu_Zeichnen();
  Menue_Screen_Refresh(0, 0, -1, -1);
}

// --- The save game ---------------------------------------------------------------------------

namespace {

constexpr int LEISTE_KNOEPFE = 4;

// The squad strip's buttons in their order, then the closing record.
void leiste(Menue_Icon* (&satz)[LEISTE_KNOEPFE + 1], Menue_Icon* ende) {
  // Saving and loading both take the order from here. Exchanging two buttons would give the
  // records of existing saves to the wrong ones.
  satz[0] = Spieler_Spielervergleich_Leiste();
  satz[1] = Training_Screen_Leiste();
  satz[2] = Spieler_Suche_Leiste();
  satz[3] = Spieler_Einsetzen_Kader_Leiste();
  satz[LEISTE_KNOEPFE] = ende;
}

}  // namespace

// Writes five icon records, the four buttons and the closing one, and then one byte telling
// whether the line-up modes have been explained. Spieler_Screen_Laden must read the same sequence;
// a failed write is reported as false.
bool Spieler_Screen_Speichern(Disk_Datei* datei) {
  Menue_Icon ende;
  Menue_Icon* satz[LEISTE_KNOEPFE + 1];
  leiste(satz, &ende);
  if (!Menue_Icons_Schreiben(datei, satz, LEISTE_KNOEPFE + 1)) return false;
  const uint8_t erklaert = Spieler_Einsetzen_Modi_Erklaert() ? 1 : 0;
  return Disk_Block_Schreiben(datei, &erklaert, 1);
}

bool Spieler_Screen_Laden(Disk_Datei* datei) {
  Menue_Icon ende;
  Menue_Icon* satz[LEISTE_KNOEPFE + 1];
  leiste(satz, &ende);
  // The records are read into this buffer first and handed to the buttons only when the byte after
  // them has been read as well.
  Menue_Icon gelesen[LEISTE_KNOEPFE + 1];
  if (!Menue_Icons_Lesen(datei, satz, LEISTE_KNOEPFE + 1, gelesen, "Spieler_Screen_Laden")) return false;
  uint8_t erklaert = 0;
  if (!Disk_Block_Lesen(datei, &erklaert, 1)) return false;
  // Only the four buttons are taken over. The fifth record was read to keep the place in the file;
  // its target is a local one that ends with this function.
  Menue_Icons_Uebernehmen(satz, LEISTE_KNOEPFE, gelesen);
  for (int i = 0; i < LEISTE_KNOEPFE; ++i) Menue_Icon_Tabelle_Registrieren(satz[i]);
  Spieler_Einsetzen_Modi_Erklaert_Setzen(erklaert != 0);
  // What the contract page kept belongs to the game that was left.
  Spieler_Vertrag_Vergessen();
  return true;
}

void Spieler_Screen_Attribut_Balken(Bitmap* b, int grundlinie, int wert) {
  if (b == nullptr) return;
  // Clamping keeps the bar inside its field: 99 and more fill the whole width, 0 and less give
  // none. The multiplication comes before the division, which would otherwise cut values below 99
  // to 0.
  const int w = std::clamp(wert, 0, 99) * ATTRIBUT_BALKEN_B / 99;
  // Counted up from the text's baseline, so that the bar ends just above it, beside the letters.
  const int y = grundlinie - ATTRIBUT_BALKEN_H - 2;
  Bitmap_Rechteck_Fuellen(b, ATTRIBUT_BALKEN_X, y, ATTRIBUT_BALKEN_B, ATTRIBUT_BALKEN_H, farbe(40, 52, 100));
  // A learned attribute (75 and more) in white, the others in gold.
  Bitmap_Rechteck_Fuellen(b, ATTRIBUT_BALKEN_X, y, w, ATTRIBUT_BALKEN_H,
                          wert >= 75 ? farbe(250, 250, 250) : seiten::gold());
}
