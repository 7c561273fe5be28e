/*
 * Draws and drives the screen that shows a competition's fixtures above or beside its table, with
 * a graph of places and rows of option buttons. The choices (lit competition button, match day,
 * group, range, filter club) are kept as button states and words of the shown club's manager,
 * while scroll positions and finished texts stand in one shared state object. A click changes
 * those words first; then runde_holen derives the shown stage from them, the texts are rebuilt,
 * and row icons, bars and knobs are placed to fit. The calendar and the team comparison borrow the
 * fixtures half, so the rebuilding functions first ask which half stands.
 */
#include "screens/league/ligen_tabelle.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/bitmap_formen.h"
#include "graphics/font.h"
#include "graphics/text.h"
#include "host/cp1252.h"
#include "screens/league/kalender_screen.h"
#include "screens/league/ligen_tabelle_intern.h"
#include "records/statistik.h"
#include "screens/league/statistik_screen.h"
#include "screens/league/teamvergleich.h"
#include "screens/kit/icon_tabelle.h"
#include "screens/kit/seiten_zeichnen.h"
#include "menu/menue.h"
#include "menu/menue_dienste.h"
#include "menu/menue_kontextmenue.h"
#include "menu/menue_scroll.h"
#include "menu/menue_zeichnen.h"
#include "records/manager.h"
#include "records/team.h"
#include "records/wert_zugriff.h"
#include "platform/debug.h"
#include "platform/maus.h"
#include "platform/temp.h"
#include "records/kalender.h"
#include "records/spiele.h"
#include "season/spiele_statistik.h"
#include "match/spieltag.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_abfragen.h"
#include "squad/liga_verein.h"

// --- Shared state --------------------------------------------------------------------

namespace ligen_tabelle {

// The club whose manager the screen works for: the one chosen on the menu screen, else the current
// club. The result can still be negative, and the four accessors below test for that before they
// touch a manager's record.
int manager() { return Menue_Screen.manager >= 0 ? Menue_Screen.manager : Aktuelles_Team; }

// A club without a manager reads as "button off", so callers need no test of their own before
// asking for an option.
uint32_t knopf(int icon) {
  const int m = manager();
  return m >= 0 && Team_Hat_Manager(m) ? Manager_Icon_Button_Lesen(m, icon) : 0;
}
// A write for a club without a manager is dropped silently; reading the button back then still
// gives 0.
void knopf_setzen(int icon, uint32_t wert) {
  const int m = manager();
  if (m >= 0 && Team_Hat_Manager(m)) Manager_Icon_Button_An_Aus(m, icon, wert);
}
// Words are 16 bits wide and 0xFFFF stands for "not set", which is handed out as -1. Callers rely
// on that negative value to recognise a first visit or an empty competition button.
int wort(int icon) {
  const int m = manager();
  if (m < 0 || !Team_Hat_Manager(m)) return -1;
  const uint16_t w = Manager_Icon_Word_Data_Lesen(m, icon);
  return w == 0xFFFF ? -1 : w;
}
// The counterpart of wort: any negative value is stored as 0xFFFF. Writing -5 therefore reads back
// as -1, and 65535 cannot be kept as a value of its own.
void wort_setzen(int icon, int wert) {
  const int m = manager();
  if (m >= 0 && Team_Hat_Manager(m))
    Manager_Icon_Word_Data_Schreiben(m, icon, static_cast<uint16_t>(wert < 0 ? 0xFFFF : wert));
}

bool Runde::ko() const { return (modus & KO_SYSTEM) != 0; }

// Gives an empty text, never null, for a team outside the list or a field without text, so that
// the result can go straight into a std::string or a format.
const char* team_text(int code, int team) {
  if (team < 0 || team >= Team_Anzahl()) return "";
  const char* t = Team_String(code, team, nullptr, WERT_LESEN);
  return t ? t : "";
}

}  // namespace ligen_tabelle

using namespace ligen_tabelle;

namespace {

// --- Layout -----------------------------------------------------------------------------

constexpr int ZEILE_H = 11;
// The row counts follow from the 11 pixel rows. Nine fixtures from y 82 end at 181, above the
// match-day bar at 184; 28 in the split layout end at 390, above that bar's split place at 396. A
// change of row height or start must keep these gaps.
constexpr int PAARUNGEN_X = 8, PAARUNGEN_Y = 82, PAARUNGEN_SICHTBAR = 9, PAARUNGEN_SICHTBAR_SPLIT = 28;
// Eighteen rows from y 210 end at 408, two pixels above the first row of option buttons at 410.
constexpr int TABELLE_X = 8, TABELLE_Y = 210, TABELLE_SICHTBAR = 18;
constexpr int SPLIT_TABELLE_X = 300, SPLIT_TABELLE_Y = 93;
constexpr int ZEILEN_BREITE = 578, SPLIT_BREITE = 288;
constexpr int ICON_PANEL = 2548;  // the screen's background: while it stands the screen is up
constexpr int ICON_PAARUNGEN_LEISTE = 2507, ICON_TABELLEN_LEISTE = 2511;
constexpr int KNAUF_HOEHE = 16;
constexpr int FONT_ZEILEN = 4;

// What the screen remembers besides the manager's buttons and words. The two "oben" values are
// indexes of the first visible row, not pixels; they are brought back into range whenever the rows
// are placed, so a list that became shorter needs no care elsewhere.
struct Zustand {
  int paarungen_oben = 0, tabelle_oben = 0;
  // A slot holding -1 is free and its icon stays hidden. The initialiser has to supply a -1 for
  // each slot: an omitted one would start at 0, which the tests for ">= 0" take as a competition.
  int32_t pokale[LIGA_POKALE] = {-1, -1, -1, -1, -1, -1};  // the cup icons' competitions
  Ligen_Tabelle_Inhalt tabelle;
  Ligen_Paarungen_Inhalt paarungen;
};
// The icon procedures receive just their icon, so the lists they draw are read from this one
// object. It has to be filled before the icons are refreshed.
Zustand z;

using seiten::farbe;
Farbe_16 kGold() { return farbe(240, 200, 60); }

// Returns the converted string by value. An icon or menu that keeps a bare pointer needs the
// string stored somewhere lasting, as haupt_bauen and hist_kontext do.
std::string cp(const char* utf8) { return veltra::utf8_to_cp1252(utf8); }

void refresh(int nummer) { Menue_Screen_Icon_Refresh_Anfordern(REFRESH_BITTE, nummer); }
using seiten::zeigen;
// In calendar mode the fixtures stand above the calendar, never beside a
// table.
bool kalender_modus() { return knopf(LIGA_ICON_KALENDER_MODUS) != 0; }
// The team comparison stands under the screen's upper half: its chart takes
// the table's place.
bool vergleich_modus() { return Ligen_Teamvergleich_Offen(); }
// The split button keeps its state while the calendar or the comparison is up; the layout merely
// ignores it there. Layout code must ask this function and not the button itself, or it would
// place the fixtures for a table that is not there.
bool split() { return knopf(LIGA_ICON_SPLIT) != 0 && !kalender_modus() && !vergleich_modus(); }

// --- Procedures (declared ahead of the tables) -----------------------------------------

void knopf_refresh(Menue_Icon* icon, uint32_t);
// The filter button's caption as it was last drawn, possibly shortened. It is written by
// text_knopf_refresh, so it stays empty until that button has been drawn once.
std::string nur_team_beschriftung;
void text_knopf_refresh(Menue_Icon* icon, uint32_t);
void titel_refresh(Menue_Icon* icon, uint32_t);
void zeile_refresh(Menue_Icon* icon, uint32_t);
void leiste_refresh(Menue_Icon* icon, uint32_t);
void spieltag_klick(Menue_Icon* icon, uint32_t);
void von_bis_klick(Menue_Icon* icon, uint32_t);
void knauf_refresh(Menue_Icon* icon, uint32_t);
void knauf_gezogen(Menue_Icon* knauf, int32_t, uint32_t);
void aktuell_klick(Menue_Icon* icon, uint32_t);
void zeile_klick(Menue_Icon* icon, uint32_t);
const char* zeile_hilfe(Menue_Icon* icon);
Menue_Kontextmenue* zeile_kontext(Menue_Icon* icon);
const char* wettbewerb_hilfe(Menue_Icon* icon);
Menue_Kontextmenue* wettbewerb_kontext(Menue_Icon* icon);
void pokal_refresh(Menue_Icon* icon, uint32_t);
const char* pokal_hilfe(Menue_Icon* icon);
void gruppen_klick(Menue_Icon* icon, uint32_t);
Menue_Kontextmenue* nur_team_kontext(Menue_Icon* icon);
Menue_Kontextmenue* hist_kontext(Menue_Icon* icon);

struct Option {
  int nummer;
  const char* hilfe;
};
// Table options in the order of their pictures (5286..5299).
constexpr Option kOptionen[14] = {
    {LIGA_ICON_HEIM, "Nur Heimspiele berücksichtigen"},
    {LIGA_ICON_AUSWAERTS, "Nur Auswärtsspiele berücksichtigen"},
    {LIGA_ICON_TORDIFFERENZ, "Nach Tordifferenz sortieren"},
    {LIGA_ICON_TORE, "Nach Toren sortieren"},
    {LIGA_ICON_GEGENTORE, "Nach Gegentoren sortieren"},
    {LIGA_ICON_HALBZEIT_1, "Nur 1. Halbzeit berücksichtigen"},
    {LIGA_ICON_HALBZEIT_2, "Nur 2. Halbzeit berücksichtigen"},
    {LIGA_ICON_SAISON, "Tabelle für die aktuelle Saison anzeigen"},
    {LIGA_ICON_HISTORISCH, "Endtabellen der vergangenen Jahre anzeigen"},
    {LIGA_ICON_EWIG, "\"Ewige\" Tabelle anzeigen"},
    {LIGA_ICON_SIEGER, "Sieger der Wettbewerbe"},
    {LIGA_ICON_PROGNOSE, "Tabelle hochrechnen"},
    {LIGA_ICON_ZWEI_SPALTEN, "Tabelle splitten"},
    {LIGA_ICON_DETAILS, "Detaillierte Tabelle"},
};

// Help texts of the lists below in the game's code page, converted once.
constexpr const char* kInfoSpieltag = "Hier können Sie den Spieltag einstellen"_w;
constexpr const char* kInfoErreichbar = "Noch erreichbare Tabellenplätze"_w;
constexpr const char* kInfoBereich = "Tabelle berechnen von Spieltag... bis Spieltag..."_w;
constexpr const char* kInfoGruppe = "Hier können Sie die Gruppe einstellen"_w;
constexpr const char* kInfoTabelleBewegen = "Hiermit können Sie die Tabelle bewegen"_w;

// Builds the icon table in the order it is later walked and ends it with a default icon; loops
// over the table stop at the number -1. The entries stay in place afterwards, because other
// functions keep changing them through pointers found by icon number.
std::vector<Menue_Icon> haupt_bauen() {
  static std::vector<std::string> texte;  // the help texts in the game's code page
  // The icons keep bare pointers into these strings, hence static storage. The reserve matters
  // too: if the vector grew, short strings would move along with their characters and earlier
  // pointers would dangle. Five button texts and fourteen option texts make 19, within the 32
  // reserved; further icons must stay within it or raise it.
  texte.reserve(32);
  auto text = [](const char* utf8) {
    texte.push_back(cp(utf8));
    return texte.back().c_str();
  };
  std::vector<Menue_Icon> t;
  // clang-format off
  Icon_Zeilen_Anhaengen(t, {
      {.nummer = ICON_PANEL, .bild = LIGA_BILD_PANEL, .x = 0, .y = 40, .w = 596, .h = 400, .ebene = 0,
       .flags = ICON_OHNE_MAUS},
      {.nummer = LIGA_ICON_WETTBEWERB, .bild = LIGA_BILD_WETTBEWERB, .x = 8, .y = 44, .w = 30, .h = 22,
       .status = STATUS_SPAET, .klick = &Ligen_Tabelle_Wettbewerb_Button_Klick, .refresh = &knopf_refresh,
       .hilfe = &wettbewerb_hilfe, .kontext = &wettbewerb_kontext, .anzahl = LIGA_WETTBEWERB_KNOEPFE, .dx = 33},
      // The fixtures' buttons.
      {.nummer = LIGA_ICON_AKTUELL, .bild = LIGA_BILD_AKTUELL, .x = 244, .y = 46, .w = 66, .h = 18,
       .status = STATUS_SPAET, .klick = &aktuell_klick, .refresh = &text_knopf_refresh,
       .info = text("Auf aktuellen Spieltag schalten")},
      {.nummer = LIGA_ICON_NUR_TEAM, .bild = LIGA_BILD_AKTUELL + 2, .x = 314, .y = 46, .w = 90, .h = 18,
       .status = STATUS_SPAET, .klick = &Ligen_Tabelle_Paarungen_Optionen_Klick, .refresh = &text_knopf_refresh,
       .kontext = &nur_team_kontext, .info = text("Nur die Spiele eines bestimmten Vereins anzeigen")},
      {.nummer = LIGA_ICON_TIPP, .bild = LIGA_BILD_AKTUELL + 4, .x = 408, .y = 46, .w = 64, .h = 18,
       .status = STATUS_SPAET, .klick = &Ligen_Tabelle_Paarungen_Optionen_Klick, .refresh = &knopf_refresh,
       .info = text("Spieltag-TIP anzeigen")},
      {.nummer = LIGA_ICON_SPLIT, .bild = LIGA_BILD_AKTUELL + 3, .x = 476, .y = 46, .w = 68, .h = 18,
       .status = STATUS_SPAET, .klick = &Ligen_Tabelle_Paarungen_Optionen_Klick, .refresh = &knopf_refresh,
       .info = text("Paarungen splitten")},
      {.nummer = LIGA_ICON_PAARUNG_DETAILS, .bild = LIGA_BILD_AKTUELL + 1, .x = 548, .y = 46, .w = 46, .h = 18,
       .status = STATUS_SPAET, .klick = &Ligen_Tabelle_Paarungen_Optionen_Klick, .refresh = &knopf_refresh,
       .info = text("Detaillierte Paarungen")},
  });
  // clang-format on
  // The table options: two rows of seven, their pictures in the options' order.
  for (int i = 0; i < 14; ++i) {
    // The button for past tables carries a year that changes, so its caption is written as text
    // and it gets a menu of years. The other options have their captions in their pictures.
    const bool historisch = kOptionen[i].nummer == LIGA_ICON_HISTORISCH;
    // Column and row come from the index. Option 9, for instance, lands in column 2 of the second
    // row: x = 6 + 84 * 2 = 174, y = 410 + 15 = 425.
    t.push_back(Icon_Aus_Zeile({.nummer = kOptionen[i].nummer,
                                .bild = LIGA_BILD_OPTION + i,
                                .x = 6 + 84 * (i % 7),
                                .y = 410 + 15 * (i / 7),
                                .w = 80,
                                .h = 14,
                                .status = STATUS_SPAET,
                                .klick = &Ligen_Tabelle_Optionen_Klick,
                                .refresh = historisch ? &text_knopf_refresh : &knopf_refresh,
                                .kontext = historisch ? &hist_kontext : nullptr,
                                .info = text(kOptionen[i].hilfe)}));
  }
  // clang-format off
  Icon_Zeilen_Anhaengen(t, {
      {.nummer = LIGA_ICON_TABELLE_TITEL, .x = TABELLE_X, .y = 196, .w = ZEILEN_BREITE, .h = 13, .fuellung = 23,
       .flags = ICON_OHNE_MAUS, .refresh = &titel_refresh},
      {.nummer = ICON_TABELLEN_LEISTE, .x = 588, .y = TABELLE_Y, .w = 8, .h = ZEILE_H * TABELLE_SICHTBAR,
       .fuellung = 23, .refresh = &leiste_refresh, .info = kInfoTabelleBewegen},
  });
  // clang-format on
  t.push_back(Menue_Icon{});
  return t;
}

// Built on first use and then kept for the whole run. Positions, sizes and status bits changed
// later are changed in this very table, so they outlast the closing of the screen and are set
// again when it opens.
std::vector<Menue_Icon>& haupt() {
  static std::vector<Menue_Icon> t = haupt_bauen();
  return t;
}

// The fixtures half: title, lines, their scroll bar and the match-day bar.
std::vector<Menue_Icon>& paarungen_icons() {
  // The places given here are those of the plain layout. layout_setzen, obere_haelfte_oeffnen and
  // kopf_und_leisten_stellen move and resize these icons, so the numbers here are not what finally
  // stands on the screen.
  static std::vector<Menue_Icon> t = Icon_Tabelle({
      // clang-format off
      {.nummer = LIGA_ICON_PAARUNGEN_TITEL, .x = PAARUNGEN_X, .y = 68, .w = 340, .h = 13, .fuellung = 23,
       .flags = ICON_OHNE_MAUS, .refresh = &titel_refresh},
      {.nummer = ICON_PAARUNGEN_LEISTE, .x = 0, .y = PAARUNGEN_Y, .w = 5, .h = ZEILE_H * PAARUNGEN_SICHTBAR,
       .fuellung = 23, .refresh = &leiste_refresh, .info = "Paarungen anzeigen"},
      {.nummer = LIGA_ICON_SPIELTAG_LEISTE, .x = PAARUNGEN_X, .y = 184, .w = 340, .h = 9, .fuellung = 23,
       .klick = &spieltag_klick, .refresh = &leiste_refresh, .info = kInfoSpieltag},
      // clang-format on
  });
  return t;
}

// Cup icons: the first cup stands at the right, the title of the fixtures
// gives way to them.
constexpr int POKAL_B = 36, POKAL_H = 13, POKAL_ABSTAND = 38, POKAL_RECHTS = PAARUNGEN_X + 340;

// The calendar buttons stand on the calendar screen, under the season's
// name right of the fixtures.
std::vector<Menue_Icon>& kalender_icons() {
  static std::vector<Menue_Icon> t = Icon_Tabelle({
      // clang-format off
      {.nummer = LIGA_ICON_KALENDER_HINSPIEL, .x = 356, .y = 91, .w = 72, .h = 14, .fuellung = 23,
       .klick = &Ligen_Tabelle_Kalender_Button_Klick, .refresh = &Ligen_Tabelle_Kalender_Button_Refresh,
       .info = "Hinspiel im Kalender anzeigen"},
      {.nummer = LIGA_ICON_KALENDER_RUECKSPIEL, .x = 432, .y = 91, .w = 72, .h = 14, .fuellung = 23,
       .klick = &Ligen_Tabelle_Kalender_Button_Klick, .refresh = &Ligen_Tabelle_Kalender_Button_Refresh,
       .info = "Rückspiel im Kalender anzeigen"_w},
      // clang-format on
  });
  return t;
}

std::vector<Menue_Icon>& pokal_icons() {
  // The first icon's x is counted back from the right edge. With six cups it is 348 - 36 - 38 * 5
  // = 122, and the sixth stands at 312 and ends at 348, level with the end of the match-day bar.
  static std::vector<Menue_Icon> t = Icon_Tabelle({
      // clang-format off
      {.nummer = LIGA_ICON_POKAL, .bild = LIGA_BILD_POKAL,
       .x = POKAL_RECHTS - POKAL_B - POKAL_ABSTAND * (LIGA_POKALE - 1), .y = 68, .w = POKAL_B, .h = POKAL_H,
       .status = STATUS_SPAET, .klick = &Ligen_Tabelle_Pokal_Klick, .refresh = &pokal_refresh, .hilfe = &pokal_hilfe,
       .anzahl = LIGA_POKALE, .dx = POKAL_ABSTAND},
      // clang-format on
  });
  return t;
}

// The group bar beside the match-day bar, for a stage of parallel groups.
std::vector<Menue_Icon>& gruppen_icons() {
  static std::vector<Menue_Icon> t = Icon_Tabelle({
      // clang-format off
      {.nummer = LIGA_ICON_GRUPPEN_LEISTE, .x = 0, .y = 184, .w = 80, .h = 9, .fuellung = 23, .klick = &gruppen_klick,
       .refresh = &leiste_refresh, .info = kInfoGruppe},
      // clang-format on
  });
  return t;
}

// The knobs of the two lists' scroll bars: dragged, or put under the mouse
// by a click on the bar. Only a list longer than its window shows one.
Menue_Scrollbar_Daten paarungen_balken, tabelle_balken;
std::vector<Menue_Icon>& knauf_icons() {
  // The knobs have no place of their own here: knauf_stellen gives them their y from the scroll
  // position, and their width is taken from the bar.
  static std::vector<Menue_Icon> t = Icon_Tabelle({
      // clang-format off
      {.nummer = LIGA_ICON_PAARUNGEN_KNAUF, .w = 8, .h = KNAUF_HOEHE, .ebene = 2, .fuellung = 23,
       .refresh = &knauf_refresh, .info = "Paarungen anzeigen"},
      {.nummer = LIGA_ICON_TABELLEN_KNAUF, .w = 8, .h = KNAUF_HOEHE, .ebene = 2, .fuellung = 23,
       .refresh = &knauf_refresh, .info = kInfoTabelleBewegen},
      // clang-format on
  });
  return t;
}

// The bar, knob and scroll data of one list.
struct Rollbalken {
  // The track the knob runs on; its width and height decide the knob's width and travel.
  Menue_Icon* balken;
  Menue_Icon* knauf;
  Menue_Scrollbar_Daten* daten;
};
Rollbalken rollbalken(bool tabelle) {
  return {tabelle ? Menue_Icon_In_Tabelle_Suchen(ICON_TABELLEN_LEISTE, haupt().data())
                  : Menue_Icon_In_Tabelle_Suchen(ICON_PAARUNGEN_LEISTE, paarungen_icons().data()),
          Menue_Icon_In_Tabelle_Suchen(tabelle ? LIGA_ICON_TABELLEN_KNAUF : LIGA_ICON_PAARUNGEN_KNAUF,
                                       knauf_icons().data()),
          tabelle ? &tabelle_balken : &paarungen_balken};
}

// The graph with its title, markers and range track.
std::vector<Menue_Icon>& grafik_icons() {
  static std::vector<Menue_Icon> t = Icon_Tabelle({
      // clang-format off
      {.nummer = LIGA_ICON_GRAFIK_TITEL, .x = 360, .y = 68, .w = 236, .h = 13, .fuellung = 23, .flags = ICON_OHNE_MAUS,
       .refresh = &Ligen_Tabelle_Grafik_Titel_Refresh},
      {.nummer = LIGA_ICON_GRAFIK, .bild = LIGA_BILD_GRAFIK, .x = 360, .y = 80, .w = 235, .h = 100,
       .status = STATUS_SPAET, .flags = ICON_OHNE_MAUS, .refresh = &Ligen_Tabelle_Tabplatzgrafik_Refresh},
      // One icon draws both reachable-place markers along the graph: a second
      // icon over the same strip would clear the first one's marker with its
      // background.
      {.nummer = LIGA_ICON_MARKE_BESTER, .x = 348, .y = 80, .w = 12, .h = 100, .fuellung = 23, .status = STATUS_SPAET,
       .refresh = &Ligen_Tabelle_Erreichbare_Plaetze_Refresh, .info = kInfoErreichbar},
      {.nummer = LIGA_ICON_VON_BIS_LEISTE, .x = 360, .y = 184, .w = 236, .h = 9, .fuellung = 23,
       .klick = &von_bis_klick, .refresh = &leiste_refresh, .info = kInfoBereich},
      // clang-format on
  });
  return t;
}

// The table's lines, then the fixtures' lines.
std::vector<Menue_Icon>& zeilen_icons() {
  // These are pools of icons without a fixed place. zeilen_aufstellen puts up as many as there are
  // visible rows and tells each in frei_1 which list row it shows, so scrolling changes the
  // assignment and not the number of icons.
  static std::vector<Menue_Icon> t = Icon_Tabelle({
      // clang-format off
      {.nummer = LIGA_ICON_TABELLENZEILE, .w = ZEILEN_BREITE, .h = ZEILE_H, .ebene = 2, .fuellung = 23,
       .klick = &zeile_klick, .refresh = &zeile_refresh, .hilfe = &zeile_hilfe, .kontext = &zeile_kontext,
       .anzahl = LIGA_TABELLENZEILEN},
      {.nummer = LIGA_ICON_PAARUNGSZEILE, .w = ZEILEN_BREITE, .h = ZEILE_H, .ebene = 2, .fuellung = 23,
       .klick = &zeile_klick, .refresh = &zeile_refresh, .hilfe = &zeile_hilfe, .kontext = &zeile_kontext,
       .anzahl = LIGA_PAARUNGSZEILEN},
      // clang-format on
  });
  return t;
}

// The sub-menu entry that the frame's league tab opens.
std::vector<Menue_Icon>& eintrag() {
  static std::vector<Menue_Icon> t = Icon_Tabelle({
      {.nummer = LIGA_ICON_TABELLE_MENUE,
       .x = 603,
       .y = 202,
       .w = 34,
       .h = 34,
       .ebene = 2,
       .klick = &Ligen_Tabelle_Screen_Prozedur,
       .info = "Tabelle & Paarungen"},
  });
  return t;
}

Menue_Icon* zeilen_icon(int nummer) { return Menue_Icon_In_Tabelle_Suchen(nummer, zeilen_icons().data()); }

// --- Competitions ------------------------------------------------------------------------

std::vector<int32_t> alle_wettbewerbe() { return Wettbewerb_Haupt_Ids(); }

// Also sorts out the -1 of an empty word and a stored id that is no main competition.
bool gueltiger_wettbewerb(int32_t id) {
  const std::vector<int32_t> alle = alle_wettbewerbe();
  return std::find(alle.begin(), alle.end(), id) != alle.end();
}

// The seven buttons' competitions: a button without one takes the club's
// league first, then the other competitions in order, foreign ones included.
void knoepfe_belegen() {
  const std::vector<int32_t> alle = alle_wettbewerbe();
  if (alle.empty()) return;
  // First pass: a button keeps its competition if that is valid and no earlier button has it.
  // Duplicates and invalid words become -1 and are refilled below, so the user's own choices
  // survive each opening.
  std::vector<int32_t> belegt;
  for (int i = 0; i < LIGA_WETTBEWERB_KNOEPFE; ++i) {
    const int w = wort(LIGA_ICON_KNOPF_WORT + i);
    if (gueltiger_wettbewerb(w) && std::find(belegt.begin(), belegt.end(), w) == belegt.end())
      belegt.push_back(w);
    else
      belegt.push_back(-1);
  }
  // Order of preference for the free buttons. The club's league is in here twice, once in front
  // and once in its normal place; that does no harm, because the search below passes over anything
  // already on a button.
  std::vector<int32_t> reihe;
  const int m = manager();
  const int32_t liga = m >= 0 ? Wettbewerb_Von_Team(m, true) : -1;
  if (liga >= 0) reihe.push_back(Wettbewerb_Get_Haupt_Id(liga));
  for (int32_t id : alle) reihe.push_back(id);
  for (int i = 0; i < LIGA_WETTBEWERB_KNOEPFE; ++i) {
    if (belegt[static_cast<std::size_t>(i)] >= 0) continue;
    // The fallback applies when there are fewer competitions than buttons: the remaining buttons
    // then all repeat the first competition.
    int32_t neu = alle.front();
    for (int32_t id : reihe)
      if (std::find(belegt.begin(), belegt.end(), id) == belegt.end()) {
        neu = id;
        break;
      }
    belegt[static_cast<std::size_t>(i)] = neu;
    wort_setzen(LIGA_ICON_KNOPF_WORT + i, neu);
  }
  // Ligen_Tabelle_Get_Aktiven_Wettbewerb needs one lit button. Before the first visit none is, so
  // the first one is switched on.
  bool einer_an = false;
  for (int i = 0; i < LIGA_WETTBEWERB_KNOEPFE; ++i) einer_an = einer_an || knopf(LIGA_ICON_WETTBEWERB + i);
  if (!einer_an) knopf_setzen(LIGA_ICON_WETTBEWERB, 1);
}

// The stage of the main competition at a match day (1-based over all stages)
// and, with several groups, the group of word 2565.
int32_t runde_von(int32_t haupt, int spieltag) {
  int32_t in_runde = 0;
  // The screen counts match days from 1, this lookup from 0. An unset word (-1) and day 0 are both
  // raised to the first day, so a new manager gets the first stage and not a failure.
  int32_t stufe = Wettbewerb_Runde_Von_Spieltag(haupt, std::max(spieltag - 1, 0), &in_runde);
  if (stufe < 0) return -1;
  stufe = Wettbewerb_Get_Erste_Parallelgruppe(stufe);
  if (Wettbewerb_Anz_Parallelgruppen(stufe) > 1) {
    // Counts the group number down along the chain of parallel groups. With groups A, B, C and the
    // number 2 the counter reads 2 at A, 1 at B and 0 at C, so C is returned.
    int g = std::max(wort(LIGA_ICON_GRUPPE), 0);
    for (int32_t id = stufe; id != -1; id = Wettbewerb_Get_Naechste_Parallelgruppe(id), --g)
      if (g == 0) return id;
  }
  // Reached for a stage of one group, and also when the stored group number is larger than this
  // stage has groups; the first group is then shown.
  return stufe;
}

// --- Lines on the screen --------------------------------------------------------------------

int paarungen_sichtbar() { return split() ? PAARUNGEN_SICHTBAR_SPLIT : PAARUNGEN_SICHTBAR; }
// One row fewer than the fixtures beside it, because the table starts 11 pixels lower under its
// two-line heading: 93 + 27 * 11 and 82 + 28 * 11 both give 390, so both lists end level.
int tabelle_sichtbar() { return split() ? PAARUNGEN_SICHTBAR_SPLIT - 1 : TABELLE_SICHTBAR; }

// Counts screen rows, not entries. Several lines can share one row when the table has two columns,
// so the size of the vector would be too large for scrolling.
int reihen_von(const std::vector<Ligen_Zeile>& zeilen) {
  int n = 0;
  for (const Ligen_Zeile& l : zeilen) n = std::max(n, l.reihe + 1);
  return n;
}

// The knob of a list at the place of its first row, bound to its bar as it
// stands now; off the screen when the list fits its window.
void knauf_stellen(bool tabelle) {
  const Rollbalken r = rollbalken(tabelle);
  if (r.balken == nullptr || r.knauf == nullptr) return;
  // The old knob goes off the screen while it still has its old place and width; these are changed
  // just below.
  if (Menue_Screen_Icon_Ist_Vorhanden(r.knauf->nummer)) Menue_Screen_Icon_Loeschen(r.knauf->nummer, r.knauf, 0x10);
  if (r.knauf->breite != r.balken->breite)
    Menue_Screen.bitmap[r.knauf->nummer] = Bitmap_Befreien(Menue_Screen.bitmap[r.knauf->nummer]);
  r.knauf->breite = r.balken->breite;
  // This has to come before the early return and before the travel is read: it binds bar, knob and
  // data to each other, and y_von and y_bis are taken from the data afterwards.
  Menue_Listen_Scrollbar(r.balken, r.knauf, r.daten, &knauf_gezogen);
  const int reihen = reihen_von(tabelle ? z.tabelle.zeilen : z.paarungen.zeilen);
  // Number of rows that do not fit the window, which is also the highest possible first row. Zero
  // or less means there is nothing to scroll.
  const int mehr = reihen - (tabelle ? tabelle_sichtbar() : paarungen_sichtbar());
  const int spanne = r.daten->y_bis - r.daten->y_von;
  if (mehr <= 0 || spanne <= 0 || !Menue_Screen_Icon_Ist_Vorhanden(r.balken->nummer)) {
    // Nothing to scroll: a click on the bar moves no knob.
    r.balken->klick = nullptr;
    return;
  }
  r.daten->rate = Menue_Listen_Radrate(mehr, spanne);
  const int oben = tabelle ? z.tabelle_oben : z.paarungen_oben;
  // Maps the first row to a pixel, with half a step added for rounding. With a travel of 80, 11
  // surplus rows and first row 5 this gives (400 + 5) / 11 = 36; knauf_gezogen turns 36 back into
  // 5, so putting up a knob does not shift the list.
  r.knauf->y = static_cast<int16_t>(r.daten->y_von + (spanne * oben + mehr / 2) / mehr);
  // The knob's button state carries its y, so it has to be written together with the icon's own y.
  knopf_setzen(r.knauf->nummer, static_cast<uint32_t>(r.knauf->y));
  Menue_Screen_Icon_Hinzufuegen(r.knauf);
  refresh(r.knauf->nummer);
}

// Puts the row icons of one half up for the visible rows (and its knob at
// their place, unless the knob is being dragged).
void zeilen_aufstellen(bool tabelle, bool mit_knauf = true) {
  // Takes all row icons of the half down and puts up those needed for the current scroll position.
  // Works on the finished lines in the shared state, so the texts must have been rebuilt before.
  const int basis = tabelle ? LIGA_ICON_TABELLENZEILE : LIGA_ICON_PAARUNGSZEILE;
  const int pool = tabelle ? LIGA_TABELLENZEILEN : LIGA_PAARUNGSZEILEN;
  const int sichtbar = tabelle ? tabelle_sichtbar() : paarungen_sichtbar();
  const int reihen = reihen_von(tabelle ? z.tabelle.zeilen : z.paarungen.zeilen);
  int& oben = tabelle ? z.tabelle_oben : z.paarungen_oben;
  // Written back through the reference, so a position beyond the end is corrected for good. With
  // 20 rows and 9 visible the highest first row is 11; a list that fits its window is set to 0.
  oben = std::clamp(oben, 0, std::max(reihen - sichtbar, 0));
  const bool s = split();
  const int x = tabelle ? (s ? SPLIT_TABELLE_X : TABELLE_X) : PAARUNGEN_X;
  const int y = tabelle ? (s ? SPLIT_TABELLE_Y : TABELLE_Y) : PAARUNGEN_Y;
  // In the plain layout a fixtures row is 333 wide and ends at x 341, just short of its scroll bar
  // at 342.
  const int breite = s ? SPLIT_BREITE : tabelle ? ZEILEN_BREITE : 333;
  for (int i = 0; i < pool; ++i) {
    Menue_Icon* r = zeilen_icon(basis + i);
    if (r == nullptr) continue;
    // Taken off before the test below, so that icons left over from a longer list disappear too.
    if (Menue_Screen_Icon_Ist_Vorhanden(r->nummer)) Menue_Screen_Icon_Loeschen(r->nummer, r, 0x10);
    if (i >= sichtbar || oben + i >= reihen) continue;
    // The icon's picture has the old width; it is given up so that the new one fits. Rows of
    // unchanged width keep theirs.
    if (r->breite != breite) Menue_Screen.bitmap[r->nummer] = Bitmap_Befreien(Menue_Screen.bitmap[r->nummer]);
    r->x = static_cast<int16_t>(x), r->y = static_cast<int16_t>(y + ZEILE_H * i);
    r->breite = static_cast<int16_t>(breite);
    // The list row this icon stands for. zeile_refresh draws by it and zeile_unter_maus finds the
    // line under the mouse with it, so it must be set before the icon is refreshed.
    r->frei_1 = static_cast<uint16_t>(oben + i);
    Menue_Screen_Icon_Hinzufuegen(r);
    refresh(r->nummer);
  }
  // During a drag the knob must be left alone: knauf_stellen would take it down and put it at the
  // rounded place of the row, away from the mouse.
  if (mit_knauf) knauf_stellen(tabelle);
}

// Puts an icon of the screen's tables at a new place and size (its picture
// made anew when the size changed), on the screen or off it.
void icon_stellen(Menue_Icon* i, int x, int y, int w, int h, bool zeigen_) {
  if (i == nullptr) return;
  const bool da = Menue_Screen_Icon_Ist_Vorhanden(i->nummer) != 0;
  const bool gleich = i->x == x && i->y == y && i->breite == w && i->hoehe == h;
  // Nothing moved, so a redraw is enough. This keeps the frequent calls from
  // kopf_und_leisten_stellen from taking icons down and up each time.
  if (da && gleich && zeigen_) {
    refresh(i->nummer);
    return;
  }
  if (da) Menue_Screen_Icon_Loeschen(i->nummer, i, 0x10);
  if (i->breite != w || i->hoehe != h) Menue_Screen.bitmap[i->nummer] = Bitmap_Befreien(Menue_Screen.bitmap[i->nummer]);
  i->x = static_cast<int16_t>(x), i->y = static_cast<int16_t>(y);
  i->breite = static_cast<int16_t>(w), i->hoehe = static_cast<int16_t>(h);
  // A hidden icon has its new place and size stored all the same and appears there the next time
  // it is shown.
  if (!zeigen_) return;
  Menue_Screen_Icon_Hinzufuegen(i);
  refresh(i->nummer);
}

// The groups of the shown stage (1 for a stage of one group).
int gruppen_anzahl() {
  Runde r;
  return runde_holen(&r) ? std::max(Wettbewerb_Anz_Parallelgruppen(Wettbewerb_Get_Erste_Parallelgruppe(r.id)), 1) : 1;
}

// The cup icons right of the fixtures' title (none in the split layout,
// where the title has no room to spare), the title as wide as they leave it;
// the group bar beside the match-day bar when the stage has several groups.
// With the club filter on, both bars are greyed: the list then holds every
// match of the club.
void kopf_und_leisten_stellen() {
  const bool s = split();
  // Starts two pixels right of the cups' edge, so that the width below comes out at 350 - 2 - 8 =
  // 340 without cups. With one cup at x 312 the title is 312 - 2 - 8 = 302 wide.
  int links = POKAL_RECHTS + 2;
  for (int i = 0; i < LIGA_POKALE; ++i) {
    Menue_Icon* k = Menue_Icon_In_Tabelle_Suchen(LIGA_ICON_POKAL + i, pokal_icons().data());
    const bool zeigen_ = !s && !kalender_modus() && !vergleich_modus() && z.pokale[i] >= 0;
    if (k) icon_stellen(k, k->x, k->y, k->breite, k->hoehe, zeigen_);
    if (k && zeigen_) links = std::min<int>(links, k->x);
  }
  if (Menue_Icon* t = Menue_Icon_In_Tabelle_Suchen(LIGA_ICON_PAARUNGEN_TITEL, paarungen_icons().data()))
    icon_stellen(t, t->x, t->y, s ? SPLIT_BREITE - 8 : links - 2 - PAARUNGEN_X, t->hoehe, true);
  const bool gruppen = gruppen_anzahl() > 1;
  const int y = s ? 396 : 184, ganz = s ? 284 : 340, gruppe_b = s ? 76 : 82;
  // The filter lists a club's matches over all match days, so choosing a day or group has no
  // meaning then. The status bit is set or cleared on each call, because the icons outlive the
  // state that greyed them.
  const bool gesperrt = knopf(LIGA_ICON_NUR_TEAM) != 0;
  Menue_Icon* tag = Menue_Icon_In_Tabelle_Suchen(LIGA_ICON_SPIELTAG_LEISTE, paarungen_icons().data());
  Menue_Icon* gruppe = Menue_Icon_In_Tabelle_Suchen(LIGA_ICON_GRUPPEN_LEISTE, gruppen_icons().data());
  for (Menue_Icon* i : {tag, gruppe})
    if (i) i->status = static_cast<uint16_t>(gesperrt ? i->status | STATUS_GESPERRT : i->status & ~STATUS_GESPERRT);
  // Both bars share the width of one. In the plain layout with groups the day bar gets 340 - 82 -
  // 8 = 250 pixels and ends at x 258, and the group bar starts at 266.
  icon_stellen(tag, PAARUNGEN_X, y, gruppen ? ganz - gruppe_b - 8 : ganz, 9, true);
  icon_stellen(gruppe, PAARUNGEN_X + ganz - gruppe_b, y, gruppe_b, 9, gruppen);
}

// Whether the fixtures half stands: on the table screen, above the
// calendar in calendar mode, or above the team comparison's chart.
bool paarungen_offen() {
  // The table screen is tested first because it always has the fixtures. Otherwise the title icon
  // must stand and the screen below must be one of the two that borrow this half.
  if (Ligen_Tabelle_Offen()) return true;
  if (!Menue_Screen_Icon_Ist_Vorhanden(LIGA_ICON_PAARUNGEN_TITEL)) return false;
  return (kalender_modus() && Kalender_Screen_Offen()) || vergleich_modus();
}

// The text is rebuilt even while the half is not on the screen. The order inside matters: title
// and row placing read the new lines, and the scroll position is clamped to their number.
void paarungen_neu() {
  z.paarungen = Ligen_Tabelle_Paarungen_Text();
  if (paarungen_offen()) {
    kopf_und_leisten_stellen();
    zeilen_aufstellen(false);
    refresh(LIGA_ICON_PAARUNGEN_TITEL);
    refresh(ICON_PAARUNGEN_LEISTE);
    refresh(LIGA_ICON_SPIELTAG_LEISTE);
    refresh(LIGA_ICON_AKTUELL);
    refresh(LIGA_ICON_NUR_TEAM);
  }
  // Outside the condition above, so that the calendar buttons also disappear when the half is
  // closed or the mode has ended.
  Ligen_Tabelle_Kalender_Buttons_Zeigen();
}

void tabelle_neu() {
  // In calendar mode and under the comparison the table half is idle.
  if ((kalender_modus() || vergleich_modus()) && !Ligen_Tabelle_Offen()) return;
  // Rebuilt before the rows are placed, since their number and the scroll range come from it. The
  // test for the open screen follows afterwards, so the text is current even when it is not drawn.
  z.tabelle = Ligen_Tabelle_Tabelle_Text();
  if (Ligen_Tabelle_Offen()) {
    zeilen_aufstellen(true);
    refresh(LIGA_ICON_TABELLE_TITEL);
    refresh(ICON_TABELLEN_LEISTE);
  }
}

// The graph's icons up when it applies, else off the screen.
void grafik_neu() {
  if (!Ligen_Tabelle_Offen()) return;
  Runde r;
  // The graph needs a league stage with the watched club in it, and room beside the fixtures. The
  // knockout test is repeated here on the stage just fetched.
  const bool zeigen_ = !split() && Ligen_Tabelle_Grafik_Moeglich() && runde_holen(&r) && !r.ko();
  for (Menue_Icon* i = grafik_icons().data(); i->nummer != -1; ++i) {
    const bool da = Menue_Screen_Icon_Ist_Vorhanden(i->nummer);
    if (zeigen_ && !da) Menue_Screen_Icon_Hinzufuegen(i);
    if (!zeigen_ && da) Menue_Screen_Icon_Loeschen(i->nummer, i, 0x10);
    if (zeigen_) refresh(i->nummer);
  }
}

// Switches the movable icons between the plain and the split layout. The steps must stay in this
// order: icons off the screen with their old geometry, pictures given up, new geometry set, icons
// put up again. Changing the geometry first would take them down from the wrong place.
void layout_setzen() {
  Menue_Icon* blatt = Menue_Icon_In_Tabelle_Suchen(ICON_PAARUNGEN_LEISTE, paarungen_icons().data());
  Menue_Icon* titel = Menue_Icon_In_Tabelle_Suchen(LIGA_ICON_TABELLE_TITEL, haupt().data());
  Menue_Icon* leiste = Menue_Icon_In_Tabelle_Suchen(ICON_TABELLEN_LEISTE, haupt().data());
  Menue_Icon* spieltag = Menue_Icon_In_Tabelle_Suchen(LIGA_ICON_SPIELTAG_LEISTE, paarungen_icons().data());
  const bool s = split();
  for (Menue_Icon* i : {blatt, titel, leiste, spieltag})
    if (i && Menue_Screen_Icon_Ist_Vorhanden(i->nummer)) Menue_Screen_Icon_Loeschen(i->nummer, i, 0x10);
  for (Menue_Icon* i : {blatt, titel, leiste, spieltag})
    if (i) Menue_Screen.bitmap[i->nummer] = Bitmap_Befreien(Menue_Screen.bitmap[i->nummer]);
  if (blatt) {
    // In both layouts the fixtures' scroll bar stands to the right of the list, not at the x 0
    // given in its table.
    blatt->x = static_cast<int16_t>(s ? 292 : 342);
    blatt->hoehe = static_cast<int16_t>(ZEILE_H * paarungen_sichtbar());
  }
  if (titel) {
    // Beside the fixtures the table's heading stands above its column labels.
    titel->x = static_cast<int16_t>(s ? SPLIT_TABELLE_X : TABELLE_X);
    titel->y = static_cast<int16_t>(s ? 68 : 196);
    titel->breite = static_cast<int16_t>(s ? SPLIT_BREITE : ZEILEN_BREITE);
    // The taller title in the split layout gives titel_refresh room for two lines, heading and
    // column labels.
    titel->hoehe = static_cast<int16_t>(s ? 24 : 13);
  }
  if (leiste) {
    leiste->y = static_cast<int16_t>(s ? SPLIT_TABELLE_Y : TABELLE_Y);
    leiste->hoehe = static_cast<int16_t>(ZEILE_H * tabelle_sichtbar());
  }
  if (spieltag) {
    spieltag->y = static_cast<int16_t>(s ? 396 : 184);
    spieltag->breite = static_cast<int16_t>(s ? 284 : 340);
  }
  for (Menue_Icon* i : {blatt, titel, leiste, spieltag})
    if (i) Menue_Screen_Icon_Hinzufuegen(i);
  Menue_Icon* ptitel = Menue_Icon_In_Tabelle_Suchen(LIGA_ICON_PAARUNGEN_TITEL, paarungen_icons().data());
  if (ptitel) {
    if (Menue_Screen_Icon_Ist_Vorhanden(ptitel->nummer)) Menue_Screen_Icon_Loeschen(ptitel->nummer, ptitel, 0x10);
    if (ptitel->breite != (s ? SPLIT_BREITE - 8 : 340))
      Menue_Screen.bitmap[ptitel->nummer] = Bitmap_Befreien(Menue_Screen.bitmap[ptitel->nummer]);
    // The full width for now; when the fixtures are rebuilt, kopf_und_leisten_stellen narrows the
    // title by the cups that are shown.
    ptitel->breite = static_cast<int16_t>(s ? SPLIT_BREITE - 8 : 340);
    Menue_Screen_Icon_Hinzufuegen(ptitel);
  }
}

}  // namespace

// --- The shown stage ----------------------------------------------------------------------

namespace ligen_tabelle {

// Nearly everything on the screen starts here: lit competition button, match-day word and group
// word together pick one stage, whose values are copied with their limits applied. On false the
// caller's Runde is left untouched, so it still holds its defaults. Fetch it again after changing
// one of those words.
bool runde_holen(Runde* r) {
  const int32_t haupt = Ligen_Tabelle_Get_Aktiven_Wettbewerb();
  const int32_t id = runde_von(haupt, wort(LIGA_ICON_SPIELTAG));
  const Wettbewerb_Info* info = id >= 0 ? Wettbewerb_Get_Info(id) : nullptr;
  if (info == nullptr) return false;
  r->id = id;
  r->haupt = haupt;
  // At least 1, because callers use it as an upper bound for clamping and would otherwise pass an
  // empty range.
  r->spieltage = std::max(info->SPIELTAGE, 1);
  r->gespielt = std::clamp(info->Aktueller_Spieltag, 0, r->spieltage);
  // Match days of earlier stages. The match-day word counts over the whole competition, so this is
  // subtracted to get a day within the stage: word 8 with 6 days before is the second day, index
  // 1.
  r->davor = std::max(info->Spieltage_Davor, 0);
  r->teams = info->TEAMS;
  r->modus = info->Modus;
  r->zwei_spiele = info->BEST_OF_X > 1;
  r->liste = info->Spiele_Nummer;
  // A competition without a stored length counts as two halves of 45 minutes. Extra time has no
  // such default and stays at 0.
  r->halbzeit = info->HALBZEIT_LAENGE > 0 ? info->HALBZEIT_LAENGE : 45;
  r->halbzeiten = info->ANZ_HALBZEITEN > 0 ? info->ANZ_HALBZEITEN : 2;
  r->halbzeit_verl = std::max(info->HALBZEIT_LAENGE_VERL, 0);
  r->halbzeiten_verl = std::max(info->ANZ_HALBZEITEN_VERL, 0);
  const Wettbewerb_Info* haupt_info = Wettbewerb_Get_Info(haupt);
  // Taken from the main competition, since the match-day bar runs over all its stages and not just
  // the shown one.
  r->gesamt = std::max(haupt_info ? haupt_info->Spieltage_Gesamt : r->spieltage, 1);
  return true;
}

// Fixtures, table and graph from the current words. The range words should be in order before this
// is called, because the table is built from what is stored.
void alles_neu() {
  paarungen_neu();
  tabelle_neu();
  grafik_neu();
}

}  // namespace ligen_tabelle

std::string Ligen_Tabelle_Hist_Beschriftung() {
  // The label's last four characters are the chosen year; before any choice
  // the button reads as it was drawn.
  std::string t = "Hist. Tab. 2000";
  const int jahr = wort(LIGA_ICON_HISTORISCH);
  // A stored year of 1998 turns the caption into "Hist. Tab. 1998"; an unset word (-1) leaves it
  // unchanged.
  if (jahr > 0) t.replace(t.size() - 4, 4, std::to_string(jahr));
  return t;
}

// The caller's array must have room for LIGA_LISTE_MAX entries, all of which are overwritten. The
// loop fills one fewer at most, so a -1 always ends the list and callers may walk it without the
// returned count.
int Ligen_Tabelle_Horizontale_Liste(int32_t id, int32_t* liste) {
  if (liste == nullptr) return 0;
  std::fill(liste, liste + LIGA_LISTE_MAX, -1);
  int n = 0;
  // The step to the next entry takes no argument, so the walk's position is kept outside this
  // function. A second walk of the same kind must not be started inside the loop.
  for (int32_t w = Visuell_Horizontal(id); w != -1 && n < LIGA_LISTE_MAX - 1; w = Hierarchien_Naechster())
    liste[n++] = w;
  return n;
}

namespace {

// The place of a competition (or one of its groups) in the walk of its
// tree from the root `wurzel`: level by level, within a level its display
// group in order; -1 outside the tree.
int baum_platz(int32_t wurzel, int32_t gesucht) {
  // Counts displayed entries and not groups: parallel groups of one entry share its place. A root
  // level with A followed by a level with B and C gives A = 0, B = 1, C = 2. The limit on the
  // number of levels ends the loop even if the levels formed a ring.
  int platz = 0;
  int32_t ebene = wurzel;
  for (int n = 0; ebene != -1 && n < LIGA_LISTE_MAX; ++n, ebene = Wettbewerb_Get_Visueller_Nachfolger(ebene)) {
    int32_t horizontal[LIGA_LISTE_MAX];
    const int anzahl = Ligen_Tabelle_Horizontale_Liste(ebene, horizontal);
    for (int k = 0; k < anzahl; ++k, ++platz)
      for (int32_t g = Wettbewerb_Get_Erste_Parallelgruppe(horizontal[k]); g != -1;
           g = Wettbewerb_Get_Naechste_Parallelgruppe(g))
        if (g == gesucht || horizontal[k] == gesucht) return platz;
  }
  return -1;
}

// The places of a and b in a's tree; false when either is outside it.
bool baum_plaetze(int32_t a, int32_t b, int* pa, int* pb) {
  // Both places are counted from the root of a alone, so competitions of different trees are not
  // comparable and give false.
  const int32_t wurzel = Wettbewerb_Get_Wurzel(a);
  if (wurzel < 0) return false;
  *pa = baum_platz(wurzel, a);
  *pb = baum_platz(wurzel, b);
  return *pa >= 0 && *pb >= 0;
}

}  // namespace

// True when a comes earlier in the tree. Two groups of the same displayed stage have equal places,
// so neither this nor Ligen_Tabelle_Steht_Unter holds for them; "not above" does not mean "below".
bool Ligen_Tabelle_Steht_Ueber(int32_t a, int32_t b) {
  int pa = -1, pb = -1;
  return baum_plaetze(a, b, &pa, &pb) && pa < pb;
}

bool Ligen_Tabelle_Steht_Unter(int32_t a, int32_t b) {
  int pa = -1, pb = -1;
  return baum_plaetze(a, b, &pa, &pb) && pb < pa;
}

// The first lit button decides, should more than one be on. A lit button whose word is empty or
// invalid falls back to the main competition of the first one in the list, so callers still get
// something to show.
int32_t Ligen_Tabelle_Get_Aktiven_Wettbewerb() {
  for (int i = 0; i < LIGA_WETTBEWERB_KNOEPFE; ++i) {
    if (!knopf(LIGA_ICON_WETTBEWERB + i)) continue;
    const int w = wort(LIGA_ICON_KNOPF_WORT + i);
    if (w >= 0 && gueltiger_wettbewerb(w)) return w;
    return Wettbewerb_Get_Haupt_Id(Wettbewerb_Get_Erster());
  }
  Debug_Printf("Ligen_Tabelle_Get_Aktiven_Wettbewerb: kein Button an!\n");
  // Without any lit button the result is 0, not -1. Callers cannot tell this case from competition
  // 0, which is why knoepfe_belegen makes sure that a button is on.
  return 0;
}

// Either pointer may be null. On -1 neither value is written, and the first one is otherwise set
// to 0 in every case.
int32_t Ligen_Tabelle_Aktive_Runde(int* a, int* gesamt) {
  Runde r;
  if (!runde_holen(&r)) return -1;
  if (a) *a = 0;
  if (gesamt) *gesamt = r.gesamt;
  return r.id;
}

int32_t Ligen_Tabelle_Get_Spieltag_Info(int* aktuell, int* gesamt) {
  const int32_t haupt = Ligen_Tabelle_Get_Aktiven_Wettbewerb();
  // Passing -1 as the day asks for the stage being played now, whatever stage the screen shows.
  const int32_t stufe = Wettbewerb_Runde_Von_Spieltag(haupt, -1, nullptr);
  const Wettbewerb_Info* info = stufe >= 0 ? Wettbewerb_Get_Info(stufe) : nullptr;
  if (info == nullptr) {
    Debug_Printf("Ligen_Tabelle_Get_Spieltag_Info: w==NULL!\n");
    return -1;
  }
  // Counted over the whole competition: 2 days played in a stage with 6 days before it give 8. It
  // is the last completed day, so the next one is this plus 1. On failure both outputs keep what
  // the caller put in.
  if (aktuell) *aktuell = info->Aktueller_Spieltag + info->Spieltage_Davor;
  if (gesamt) *gesamt = info->Spieltage_Gesamt;
  return stufe;
}

namespace {

// Lights the competition button that holds the main competition `haupt`; one
// not on a button yet takes the last button's place.
void wettbewerb_knopf_waehlen(int32_t haupt) {
  int gefunden = -1;
  for (int i = 0; i < LIGA_WETTBEWERB_KNOEPFE && gefunden < 0; ++i)
    if (wort(LIGA_ICON_KNOPF_WORT + i) == haupt) gefunden = i;
  if (gefunden < 0) {
    // The last button is the one given up, so the club's league, which is filled in first,
    // normally keeps its place.
    gefunden = LIGA_WETTBEWERB_KNOEPFE - 1;
    wort_setzen(LIGA_ICON_KNOPF_WORT + gefunden, haupt);
  }
  // All buttons are written, not just the old and the new one, so exactly one is lit afterwards.
  for (int i = 0; i < LIGA_WETTBEWERB_KNOEPFE; ++i) {
    knopf_setzen(LIGA_ICON_WETTBEWERB + i, i == gefunden ? 1 : 0);
    refresh(LIGA_ICON_WETTBEWERB + i);
  }
}

}  // namespace

// Points the screen at a stage or group. The match day counts from 1 inside the given competition;
// for a stage it is shifted by the days before it, so day 2 of a stage with 6 earlier days is
// stored as 8. An id without a main competition changes nothing.
void Ligen_Tabelle_Wettbewerb_Buttons(int32_t wettbewerb, int spieltag, bool neu_zeichnen) {
  const int32_t haupt = Wettbewerb_Get_Haupt_Id(wettbewerb);
  if (haupt < 0) return;
  const Wettbewerb_Info* info = Wettbewerb_Get_Info(wettbewerb);
  if (info && wettbewerb != haupt) spieltag += info->Spieltage_Davor;
  Debug_Printf("Wettbewerb: %d\n", wettbewerb);
  // The group number is the position in the chain of parallel groups: 0 for the first, 2 for the
  // third. runde_von counts the same way to find the group again.
  int g = 0;
  for (int32_t id = Wettbewerb_Get_Erste_Parallelgruppe(wettbewerb); id != -1 && id != wettbewerb;
       id = Wettbewerb_Get_Naechste_Parallelgruppe(id))
    ++g;
  wort_setzen(LIGA_ICON_GRUPPE, g);
  wettbewerb_knopf_waehlen(haupt);
  // Competition, group and match day must all be stored before the rebuild, since runde_holen
  // reads the three together.
  wort_setzen(LIGA_ICON_SPIELTAG, spieltag);
  if (neu_zeichnen && paarungen_offen()) Ligen_Tabelle_Neu_Aufbauen();
}

// Changes the competition and leaves the match-day word as it is. The range check comes before the
// rebuild, because the table would otherwise be built with the range of the previous competition.
void Ligen_Tabelle_Wettbewerb_Setzen(int32_t wettbewerb) {
  const int32_t haupt = Wettbewerb_Get_Haupt_Id(wettbewerb);
  wettbewerb_knopf_waehlen(haupt);
  Ligen_Tabelle_Tabelle_Scrollbar_Check(true);
  alles_neu();
  if (vergleich_modus()) Ligen_Teamvergleich_Scrollscreen_Bauen();
}

// Leaves a request for the next opening: the screen then jumps to the club's next match and clears
// the flag. A negative team means the manager the screen works for; a club without a manager is
// passed over.
void Ligen_Tabelle_Button_An_Aus(int team) {
  if (team < 0) {
    knopf_setzen(LIGA_ICON_NAECHSTES_SPIEL, 1);
  } else if (team < Team_Anzahl() && Team_Hat_Manager(team)) {
    Manager_Icon_Button_An_Aus(team, LIGA_ICON_NAECHSTES_SPIEL, 1);
  }
}

// The filter club if the filter is on and a club is stored, else the manager's own. The same
// answer decides which rows are highlighted, so graph and highlighting always refer to one club.
int Ligen_Tabelle_Grafik_Team() {
  if (knopf(LIGA_ICON_NUR_TEAM) && wort(LIGA_ICON_NUR_TEAM) >= 0) return wort(LIGA_ICON_NUR_TEAM);
  return manager();
}

bool Ligen_Tabelle_Grafik_Moeglich() {
  if (vergleich_modus()) return false;
  Runde r;
  if (!runde_holen(&r) || r.ko()) return false;
  return Wettbewerb_Hat_Team(r.id, Ligen_Tabelle_Grafik_Team());
}

// Sets just the grey status and leaves the button states alone, so an option is on again as before
// when it is released. The winners' list takes precedence over the archive tables: while it is on,
// only it and the two layout options stay usable.
void Ligen_Tabelle_Optionen_Sperren() {
  const bool sieger = knopf(LIGA_ICON_SIEGER);
  const bool archiv = knopf(LIGA_ICON_EWIG) || knopf(LIGA_ICON_HISTORISCH);
  for (const Option& o : kOptionen) {
    Menue_Icon* i = Menue_Icon_In_Tabelle_Suchen(o.nummer, haupt().data());
    if (i == nullptr) continue;
    bool grau = false;
    if (sieger)
      grau = o.nummer != LIGA_ICON_SIEGER && o.nummer != LIGA_ICON_ZWEI_SPALTEN && o.nummer != LIGA_ICON_DETAILS;
    else if (archiv)
      grau = o.nummer == LIGA_ICON_HALBZEIT_1 || o.nummer == LIGA_ICON_HALBZEIT_2 || o.nummer == LIGA_ICON_PROGNOSE;
    if (grau)
      i->status |= STATUS_GESPERRT;
    else
      i->status &= static_cast<uint16_t>(~STATUS_GESPERRT);
    refresh(o.nummer);
  }
}

// Brings the range words into 1..match days of the stage with "from" not behind "to". With the
// reset, "to" jumps to the last day played and "from" is kept if it still lies in the played part:
// 10 days played and a range of 3 to 5 give 3 to 10, while a start at 12 becomes 1.
void Ligen_Tabelle_Tabelle_Scrollbar_Check(bool zuruecksetzen) {
  if (knopf(LIGA_ICON_KALENDER_MODUS)) return;
  Runde r;
  if (!runde_holen(&r)) {
    Debug_Printf("Ligen_Tabelle_Tabelle_Scrollbar_Check: winfo=NULL!\n");
    // Works on with the defaults, so that the words are still put into a valid order.
    r = Runde{};
  }
  int von = std::max(wort(LIGA_ICON_VON), 1), bis = std::max(wort(LIGA_ICON_BIS), 1);
  if (zuruecksetzen && (r.gespielt < 2 || von > r.gespielt)) von = 1;
  if (zuruecksetzen && r.gespielt >= 1) bis = r.gespielt;
  von = std::clamp(von, 1, r.spieltage);
  // Must follow the line above, because the corrected start is the lower limit here.
  bis = std::clamp(bis, von, r.spieltage);
  wort_setzen(LIGA_ICON_VON, von);
  wort_setzen(LIGA_ICON_BIS, bis);
  refresh(LIGA_ICON_VON_BIS_LEISTE);
}

// The background icon serves as the sign that the screen is up. Whoever clears the screen's area
// removes it too, so there is no separate flag to keep in step.
bool Ligen_Tabelle_Offen() { return Menue_Screen_Icon_Ist_Vorhanden(ICON_PANEL) != 0; }

void aktuell_klick_intern();

// Competitions other than the club's own league that report the club as still taking part, in list
// order and no more than there are icons. The league is compared by its main id, since the list
// holds main ids as well.
std::vector<int32_t> Ligen_Tabelle_Pokale() {
  std::vector<int32_t> v;
  const int team = manager();
  if (team < 0) return v;
  const int32_t liga = Wettbewerb_Get_Haupt_Id(Wettbewerb_Von_Team(team, true));
  for (int32_t id : alle_wettbewerbe()) {
    if (static_cast<int>(v.size()) >= LIGA_POKALE) break;
    int32_t runden = 0, gesamt = 0, prozent = 0;
    if (id != liga && Wettbewerb_Team_Runden_Erreicht(id, team, &runden, &gesamt, &prozent, false)) v.push_back(id);
  }
  return v;
}

void Ligen_Tabelle_Pokal_Klick(Menue_Icon* icon, uint32_t) {
  const int i = icon ? icon->nummer - LIGA_ICON_POKAL : -1;
  if (i < 0 || i >= LIGA_POKALE || z.pokale[i] < 0) return;
  // The cup at the stage it plays now, in the club's group of it.
  const int32_t stufe = Wettbewerb_Runde_Von_Spieltag(z.pokale[i], -1, nullptr);
  int32_t gruppe = stufe >= 0 ? Wettbewerb_Get_Erste_Parallelgruppe(stufe) : z.pokale[i];
  // Looks through the parallel groups for the club's own. If it is in none of them, the first
  // group stays chosen.
  for (int32_t g = gruppe; g != -1; g = Wettbewerb_Get_Naechste_Parallelgruppe(g))
    if (Wettbewerb_Hat_Team(g, manager())) {
      gruppe = g;
      break;
    }
  // The match day 1 is merely a placeholder here: this call lights the button and stores the
  // group, and aktuell_klick_intern then sets the real day. That order is needed, because the
  // current day is looked up for the lit competition.
  Ligen_Tabelle_Wettbewerb_Buttons(gruppe, 1, false);
  aktuell_klick_intern();
  for (int k = 0; k < LIGA_POKALE; ++k) refresh(LIGA_ICON_POKAL + k);
  if (Ligen_Tabelle_Offen()) Ligen_Tabelle_Neu_Aufbauen();
}

// --- Opening -----------------------------------------------------------------------------

void Ligen_Tabelle_Screen_Oeffnen() {
  // A request left by Ligen_Tabelle_Button_An_Aus is served once. It is cleared further down even
  // when no next match is found, so it does not spring up at a later visit.
  if (knopf(LIGA_ICON_NAECHSTES_SPIEL)) {
    int32_t wettbewerb = -1;
    if (Spieltag_Get_Gegner(manager(), nullptr, nullptr, nullptr, &wettbewerb) >= 0 && wettbewerb >= 0) {
      const Wettbewerb_Info* info = Wettbewerb_Get_Info(wettbewerb);
      // The next match day, but not beyond the last: 5 days played give 6, and 34 of 34 give 34.
      if (info)
        Ligen_Tabelle_Wettbewerb_Buttons(wettbewerb, std::min(info->Aktueller_Spieltag + 1, info->SPIELTAGE), false);
    }
    knopf_setzen(LIGA_ICON_NAECHSTES_SPIEL, 0);
    Runde r;
    if (runde_holen(&r)) {
      wort_setzen(LIGA_ICON_VON, 1);
      wort_setzen(LIGA_ICON_BIS, std::max(r.gespielt, 1));
    }
  }
  layout_setzen();
  // The cups fill the icons from the right; the icons left over stay hidden.
  const std::vector<int32_t> pokale = Ligen_Tabelle_Pokale();
  for (int i = 0; i < LIGA_POKALE; ++i) {
    // Slot 0 is the leftmost icon. With six slots and two cups, slot 5 gets the first, slot 4 the
    // second, and the rest -1.
    const int von_rechts = LIGA_POKALE - 1 - i;
    z.pokale[i] = von_rechts < static_cast<int>(pokale.size()) ? pokale[static_cast<std::size_t>(von_rechts)] : -1;
  }
  Menue_Screen_Icons_Hinzufuegen(haupt().data());
  Menue_Screen_Icons_Hinzufuegen(paarungen_icons().data());
  Kalender_Planungsknoepfe_Zeigen();
  // The club comparison's, the training camps' and the premiums' planning
  // buttons, once their screens registered them.
  if (Menue_Icon* vergleich = Menue_Screen_Icon_Aus_Nummer(MENUE_FUENF_ERSTES + 1))
    Menue_Screen_Icon_Hinzufuegen(vergleich);
  if (Menue_Icon* lager = Menue_Screen_Icon_Aus_Nummer(MENUE_FUENF_ERSTES + 3)) Menue_Screen_Icon_Hinzufuegen(lager);
  if (Menue_Icon* motivation = Menue_Screen_Icon_Aus_Nummer(MENUE_FUENF_ERSTES + 4))
    Menue_Screen_Icon_Hinzufuegen(motivation);
  layout_setzen();
  paarungen_neu();
}

namespace {

// The upper half alone (competition buttons, the fixtures' buttons but the
// split layout's, the fixtures with their bars) above another screen's
// lower half: the calendar's or the team comparison's. Neither has a table
// beside the fixtures, so the split layout has no place there.
void obere_haelfte_oeffnen() {
  const int m = manager();
  // The filter button needs a club for its caption even while it is off; on a first visit it is
  // the manager's own.
  if (wort(LIGA_ICON_NUR_TEAM) < 0) wort_setzen(LIGA_ICON_NUR_TEAM, m);
  knoepfe_belegen();
  if (wort(LIGA_ICON_SPIELTAG) <= 0) aktuell_klick_intern();
  // The competition buttons and the fixtures' buttons (the split layout has
  // no place here: no table stands beside the fixtures).
  for (Menue_Icon* i = haupt().data(); i->nummer != -1; ++i) {
    const int n = i->nummer;
    const bool knopf_ = n >= LIGA_ICON_WETTBEWERB && n < LIGA_ICON_WETTBEWERB + LIGA_WETTBEWERB_KNOEPFE;
    if (knopf_ || n == LIGA_ICON_AKTUELL || n == LIGA_ICON_NUR_TEAM || n == LIGA_ICON_TIPP ||
        n == LIGA_ICON_PAARUNG_DETAILS) {
      Menue_Screen_Icon_Hinzufuegen(i);
      refresh(n);
    }
  }
  // The fixtures' scroll bar, title and match-day bar as they stand above
  // a table.
  Menue_Icon* blatt = Menue_Icon_In_Tabelle_Suchen(ICON_PAARUNGEN_LEISTE, paarungen_icons().data());
  Menue_Icon* spieltag = Menue_Icon_In_Tabelle_Suchen(LIGA_ICON_SPIELTAG_LEISTE, paarungen_icons().data());
  Menue_Icon* titel = Menue_Icon_In_Tabelle_Suchen(LIGA_ICON_PAARUNGEN_TITEL, paarungen_icons().data());
  // The table screen may have left these icons in the split layout, so place and size are set in
  // full. The tests for null apply to the arguments, which are read before icon_stellen makes its
  // own test.
  icon_stellen(blatt, 342, PAARUNGEN_Y, blatt ? blatt->breite : 5, ZEILE_H * PAARUNGEN_SICHTBAR, true);
  icon_stellen(spieltag, PAARUNGEN_X, 184, 340, 9, true);
  icon_stellen(titel, PAARUNGEN_X, 68, 340, titel ? titel->hoehe : 13, true);
  z.paarungen_oben = 0;
  paarungen_neu();
}

}  // namespace

// The calendar mode has to be switched on beforehand. Otherwise nothing is opened, because the
// half would be placed as if a table stood below it.
void Ligen_Tabelle_Kalender_Haelfte_Oeffnen() {
  if (manager() < 0 || !kalender_modus()) return;
  obere_haelfte_oeffnen();
}

// Works only after the comparison is already open, as its mode is read from the screen itself and
// not from a button.
void Ligen_Tabelle_Vergleich_Haelfte_Oeffnen() {
  if (manager() < 0 || !vergleich_modus()) return;
  obere_haelfte_oeffnen();
}

void Ligen_Tabelle_Screen_Prozedur(Menue_Icon* icon, uint32_t flags) {
  // Only a call carrying MENUE_OEFFNEN builds the screen. Any other call, such as a plain click on
  // the entry, is passed on to the sub-menu; without an icon this screen's own entry number stands
  // in.
  if (!(flags & MENUE_OEFFNEN)) {
    Menue_Untermenue_Fuenf(icon ? icon->nummer : LIGA_ICON_TABELLE_MENUE, flags);
    return;
  }
  if (Ligen_Tabelle_Offen()) return;
  const int m = manager();
  if (m < 0) return;
  // Lights this entry and puts out the others of the same sub-menu.
  for (int n = MENUE_FUENF_ERSTES; n < MENUE_FUENF_ERSTES + MENUE_FUENF_ANZAHL; ++n)
    knopf_setzen(n, n == LIGA_ICON_TABELLE_MENUE ? 1 : 0);
  if (wort(LIGA_ICON_NUR_TEAM) < 0) wort_setzen(LIGA_ICON_NUR_TEAM, m);
  // The buttons must have competitions before anything asks for the active one, as the choice of
  // the current match day does next.
  knoepfe_belegen();
  // Before the first visit the match day is the current one.
  if (wort(LIGA_ICON_SPIELTAG) <= 0) aktuell_klick(nullptr, 0);
  Ligen_Tabelle_Optionen_Sperren();
  // The screen's area and the strips beside the frame are cleared.
  Menue_Screen_Icons_Im_Bereich_Loeschen(0x2 | 0x10, 0, 40, 596, 440);
  Menue_Screen_Icons_Im_Bereich_Loeschen(0x2 | 0x10, SEITENSPALTE_X, 180, 640, 440);
  z.paarungen_oben = z.tabelle_oben = 0;
  Ligen_Tabelle_Screen_Oeffnen();
  // The range is corrected before the table and the graph are built from it. The fixtures do not
  // depend on it and were already built while opening.
  Ligen_Tabelle_Tabelle_Scrollbar_Check(true);
  tabelle_neu();
  grafik_neu();
  Menue_Screen_Icons_Im_Bereich_Zeichnen(0, REFRESH_BITTE, 0, 40, 596, 440);
  zeigen();
}

void Ligen_Tabelle_Neu_Aufbauen() {
  if (vergleich_modus() && !Ligen_Tabelle_Offen()) {
    // Under the comparison: the fixtures and the chart of the competition.
    z.paarungen_oben = 0;
    paarungen_neu();
    Ligen_Teamvergleich_Scrollscreen_Bauen();
    Menue_Screen_Icons_Im_Bereich_Zeichnen(0, REFRESH_BITTE, 0, 40, 596, 440);
    zeigen();
    return;
  }
  // Rebuilds for another competition or stage: the range goes to the days played and both lists to
  // their first row, since the old positions belong to other contents.
  Ligen_Tabelle_Tabelle_Scrollbar_Check(true);
  z.paarungen_oben = z.tabelle_oben = 0;
  alles_neu();
  Menue_Screen_Icons_Im_Bereich_Zeichnen(0, REFRESH_BITTE, 0, 40, 596, 440);
  zeigen();
}

// --- Clicks --------------------------------------------------------------------------------

void Ligen_Tabelle_Wettbewerb_Button_Klick(Menue_Icon* icon, uint32_t) {
  if (icon == nullptr) return;
  // Remembered before the buttons change, so that the comparison below can tell whether another
  // competition was chosen.
  const int32_t vorher = Ligen_Tabelle_Get_Aktiven_Wettbewerb();
  for (int i = 0; i < LIGA_WETTBEWERB_KNOEPFE; ++i) {
    knopf_setzen(LIGA_ICON_WETTBEWERB + i, LIGA_ICON_WETTBEWERB + i == icon->nummer ? 1 : 0);
    refresh(LIGA_ICON_WETTBEWERB + i);
  }
  // Without an icon this just sets the match-day and range words and draws nothing; the rebuild
  // follows once, below.
  aktuell_klick(nullptr, 0);
  if (Ligen_Tabelle_Get_Aktiven_Wettbewerb() != vorher) Ligen_Tabelle_Neu_Aufbauen();
  zeigen();
}

void Ligen_Tabelle_Refresh(int knopf_nummer) {
  // A competition an earlier button holds already is that button's: the
  // re-reading below would give the later one another competition.
  const int i = knopf_nummer - LIGA_ICON_WETTBEWERB;
  if (i >= 0 && i < LIGA_WETTBEWERB_KNOEPFE)
    for (int k = 0; k < i; ++k)
      if (wort(LIGA_ICON_KNOPF_WORT + k) == wort(LIGA_ICON_KNOPF_WORT + i)) {
        knopf_nummer = LIGA_ICON_WETTBEWERB + k;
        break;
      }
  // Gives up duplicates and invalid words. This must follow the search above, which needs the
  // words as they were chosen.
  knoepfe_belegen();
  for (int k = 0; k < LIGA_WETTBEWERB_KNOEPFE; ++k) refresh(LIGA_ICON_WETTBEWERB + k);
  if (!paarungen_offen()) return;
  Ligen_Tabelle_Wettbewerb_Button_Klick(Menue_Icon_In_Tabelle_Suchen(knopf_nummer, haupt().data()), 0);
  // Needed in addition to the click: when a lit button has received a new competition, the click
  // sees the same active one before and after and does not rebuild.
  Ligen_Tabelle_Neu_Aufbauen();
}

// Moves the calendar to the day of a match. Without the calendar on the screen, or without a date
// for the match day, nothing happens.
void Ligen_Tabelle_Spiel_Im_Kalender(int32_t wettbewerb, int runde) {
  if (!knopf(LIGA_ICON_KALENDER_MODUS) || !Kalender_Screen_Offen()) return;
  const int32_t tag = Kalender_Get_Spieltag_Datum(wettbewerb, runde);
  if (tag >= 0) Kalender_Lupe_Refresh(tag);
}

void Ligen_Tabelle_Optionen_Klick(Menue_Icon* icon, uint32_t) {
  if (icon == nullptr) return;
  const int n = icon->nummer;
  const uint32_t neu = knopf(n) ? 0 : 1;
  // Within each of these groups at most one option is on. With sorting by goals on, a click on
  // goals against switches goals off and goals against on; a click on an option that is on leaves
  // its group with none. The -1 fills up the shorter groups.
  const int gruppen[3][3] = {{LIGA_ICON_TORDIFFERENZ, LIGA_ICON_TORE, LIGA_ICON_GEGENTORE},
                             {LIGA_ICON_HALBZEIT_1, LIGA_ICON_HALBZEIT_2, -1},
                             {LIGA_ICON_HEIM, LIGA_ICON_AUSWAERTS, -1}};
  bool erledigt = false;
  for (const auto& g : gruppen) {
    if (std::find(std::begin(g), std::end(g), n) == std::end(g)) continue;
    for (int k : g)
      if (k >= 0) knopf_setzen(k, k == n ? neu : 0), refresh(k);
    erledigt = true;
  }
  // Current season, all-time and past table exclude each other and one always stays on. The
  // projection is switched off together with them, but a click on the projection itself does not
  // come through here and just toggles it.
  if (n == LIGA_ICON_SAISON || n == LIGA_ICON_EWIG || n == LIGA_ICON_HISTORISCH) {
    // The season kind that is on stays on; nothing changes.
    if (knopf(n)) return;
    for (int k : {LIGA_ICON_SAISON, LIGA_ICON_EWIG, LIGA_ICON_PROGNOSE, LIGA_ICON_HISTORISCH})
      knopf_setzen(k, k == n ? 1 : 0), refresh(k);
    erledigt = true;
  }
  // Options without a group, such as details, winners or the projection, simply change over.
  if (!erledigt) knopf_setzen(n, neu), refresh(n);
  // Has to follow the button changes, since it reads them to decide what is greyed.
  Ligen_Tabelle_Optionen_Sperren();
  z.tabelle_oben = 0;
  tabelle_neu();
  zeigen();
}

void aktuell_klick_intern() {
  int aktuell = 0, gesamt = 1;
  Ligen_Tabelle_Get_Spieltag_Info(&aktuell, &gesamt);
  // One past the last completed day, within the competition: 8 of 34 gives 9, 34 of 34 stays at
  // 34. The starting values above give day 1 if the lookup fails.
  wort_setzen(LIGA_ICON_SPIELTAG, std::clamp(aktuell + 1, 1, std::max(gesamt, 1)));
  Runde r;
  // Fetched after the day was stored, so this is the stage of the new day. Its range runs from the
  // first day to the last one played, and to day 1 at least when none was.
  if (runde_holen(&r)) {
    wort_setzen(LIGA_ICON_VON, 1);
    wort_setzen(LIGA_ICON_BIS, std::max(r.gespielt, 1));
  }
  // The calendar's magnifier follows to the match day's date.
  const int32_t tag = Ligen_Tabelle_Kalender_Tag(0);
  if (tag >= 0) Kalender_Lupe_Refresh(tag);
}

void Ligen_Tabelle_Aktueller_Spieltag() { aktuell_klick_intern(); }

const std::string& Ligen_Tabelle_Nur_Team_Beschriftung() { return nur_team_beschriftung; }

std::string Ligen_Tabelle_Aktuell_Text() {
  Runde r;
  // Counts within the shown stage, unlike the match-day word: with 4 days played the button reads
  // "5. Spieltag", and it stops at the stage's last day.
  const int tag = runde_holen(&r) ? std::min(r.gespielt + 1, r.spieltage) : 1;
  return std::to_string(tag) + ". Spieltag";
}

void Ligen_Tabelle_Paarungen_Optionen_Klick(Menue_Icon* icon, uint32_t) {
  if (icon == nullptr) return;
  const int n = icon->nummer;
  knopf_setzen(n, knopf(n) ? 0 : 1);
  refresh(n);
  if (n == LIGA_ICON_SPLIT) {
    // The rows are taken down while they still carry the place and width of the old layout. The
    // button has been changed already, so split() answers for the new one from here on.
    for (Menue_Icon* i = zeilen_icons().data(); i->nummer != -1; ++i)
      if (Menue_Screen_Icon_Ist_Vorhanden(i->nummer)) Menue_Screen_Icon_Loeschen(i->nummer, i, 0x10);
    layout_setzen();
  }
  z.paarungen_oben = z.tabelle_oben = 0;
  alles_neu();
  Menue_Screen_Icons_Im_Bereich_Zeichnen(0, REFRESH_BITTE, 0, 40, 596, 440);
  zeigen();
}

void Ligen_Tabelle_Team_Klick(Menue_Icon* icon, uint32_t) {
  if (icon == nullptr) return;
  // The club comes in through frei_3 of the icon, which zeile_klick fills just before. Another
  // caller has to do the same.
  const int team = icon->frei_3;
  if (team < 0 || team >= Team_Anzahl()) return;
  wort_setzen(LIGA_ICON_NUR_TEAM, team);
  // Switched on, not toggled: a click on a second club changes the filter instead of ending it.
  knopf_setzen(LIGA_ICON_NUR_TEAM, 1);
  z.paarungen_oben = 0;
  alles_neu();
  Menue_Screen_Icons_Im_Bereich_Zeichnen(0, REFRESH_BITTE, 0, 40, 596, 440);
  zeigen();
}

// Draws one row into any bitmap at height y, so it does not depend on the icons. All lines are
// searched for the row number, because two table columns put two lines into one row. With a
// highlight width of 0 the highlight runs to the right edge.
void Ligen_Tabelle_Zeile_Zeichnen(Bitmap* b, int y, int breite, int hoehe, const std::vector<Ligen_Zeile>& zeilen,
                                  int reihe, int team, int markierung_breite) {
  Font* f = Font_Get(FONT_ZEILEN);
  if (b == nullptr || f == nullptr) return;
  Bitmap_Rechteck_Fuellen(b, 0, y, breite, hoehe, reihe & 1 ? farbe(20, 32, 84) : farbe(26, 40, 100));
  for (const Ligen_Zeile& l : zeilen) {
    if (l.reihe != reihe) continue;
    // The club the screen is about stands out.
    if (l.art == 0 && team >= 0 && (l.team == team || l.zweites_team == team))
      Bitmap_Rechteck_Fuellen(b, l.x, y, markierung_breite > 0 ? markierung_breite : breite - l.x, hoehe,
                              farbe(52, 60, 120));
    for (const Ligen_Zelle& c : l.zellen) {
      if (l.art == 1) {
        // A line of this kind marks a gap in points; each of its cells is drawn as a small gold
        // bar and its text is not printed.
        Bitmap_Rechteck_Fuellen(b, l.x + c.x, y + 4, 8, 3, kGold());
        continue;
      }
      if (!c.text.empty()) Text_Ausgabe(b, f, "%s", l.x + c.x, y + 8, c.text.c_str());
    }
  }
}

// The tables must be registered before the screen opens. The state starts afresh, while the
// choices kept in the managers' records are not touched.
void Ligen_Tabelle_Init() {
  Menue_Icon_Tabelle_Registrieren(eintrag().data());
  Menue_Icon_Tabelle_Registrieren(haupt().data());
  Menue_Icon_Tabelle_Registrieren(paarungen_icons().data());
  Menue_Icon_Tabelle_Registrieren(grafik_icons().data());
  Menue_Icon_Tabelle_Registrieren(pokal_icons().data());
  Menue_Icon_Tabelle_Registrieren(knauf_icons().data());
  Menue_Icon_Tabelle_Registrieren(gruppen_icons().data());
  Menue_Icon_Tabelle_Registrieren(zeilen_icons().data());
  Menue_Icon_Tabelle_Registrieren(kalender_icons().data());
  z = Zustand{};
}

void Ligen_Tabelle_Exit() { z = Zustand{}; }

// --- Procedures of the screen's icons ------------------------------------------------

namespace {

void aktuell_klick(Menue_Icon* icon, uint32_t) {
  aktuell_klick_intern();
  // Called without an icon it only sets the words, which callers use that do the rebuild
  // themselves.
  if (icon == nullptr) return;
  z.paarungen_oben = 0;
  Ligen_Tabelle_Neu_Aufbauen();
}

// The gold frame of a button that is on.
void knopf_rahmen(const Menue_Icon* icon) {
  // Painted onto the page and not into a bitmap of the icon, after the picture and caption, so
  // that it lies on top. A greyed button gets no frame even if its state is on.
  Bitmap* seite = Menue_Screen_Seite();
  if (seite == nullptr || !knopf(icon->nummer) || (icon->status & STATUS_GESPERRT)) return;
  const Farbe_16 g = kGold();
  Bitmap_Rechteck_Fuellen(seite, icon->x, icon->y, icon->breite, 2, g);
  Bitmap_Rechteck_Fuellen(seite, icon->x, icon->y + icon->hoehe - 2, icon->breite, 2, g);
  Bitmap_Rechteck_Fuellen(seite, icon->x, icon->y, 2, icon->hoehe, g);
  Bitmap_Rechteck_Fuellen(seite, icon->x + icon->breite - 2, icon->y, 2, icon->hoehe, g);
}

// The letters a competition button shows: the initials of its name's words
// and its digits, at most four.
std::string kuerzel(int32_t id) {
  const char* name = Wettbewerb_Get_Name(id, false);
  std::string k;
  bool wortanfang = true;
  // Digits are taken wherever they stand, letters only at the start of a word. "2. Bundesliga
  // Nord" gives "2BN": the digit, then B and N after the blanks. A hyphen begins a new word too,
  // so "DFB-Pokal" gives "DP". A missing name gives an empty text.
  for (const char* p = name; p && *p && k.size() < 4; ++p) {
    const unsigned char c = static_cast<unsigned char>(*p);
    if (c >= '0' && c <= '9')
      k += static_cast<char>(c);
    else if (wortanfang && c != ' ' && c != '.')
      k += static_cast<char>(c);
    wortanfang = c == ' ' || c == '-' || c == '.';
  }
  return k;
}

}  // namespace

std::string Ligen_Tabelle_Knopf_Kuerzel(int i) {
  if (i < 0 || i >= LIGA_WETTBEWERB_KNOEPFE) return "";
  const int32_t id = wort(LIGA_ICON_KNOPF_WORT + i);
  return gueltiger_wettbewerb(id) ? kuerzel(id) : "";
}

namespace {

void pokal_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* seite = Menue_Screen_Seite();
  Font* f = Font_Get(FONT_ZEILEN);
  const int i = icon ? icon->nummer - LIGA_ICON_POKAL : -1;
  if (seite == nullptr || f == nullptr || i < 0 || i >= LIGA_POKALE || z.pokale[i] < 0) return;
  // Compares competitions and not the clicked icon, so a cup chosen by one of the upper buttons
  // lights up here as well.
  const bool an = Ligen_Tabelle_Get_Aktiven_Wettbewerb() == z.pokale[i];
  Text_Ausgabe(seite, f, "^c%05d%s", icon->x + 14, icon->y + 10, static_cast<int>(an ? kGold() : farbe(220, 226, 240)),
               kuerzel(z.pokale[i]).c_str());
}

const char* pokal_hilfe(Menue_Icon* icon) {
  const int i = icon ? icon->nummer - LIGA_ICON_POKAL : -1;
  if (i < 0 || i >= LIGA_POKALE || z.pokale[i] < 0) return nullptr;
  return Temp_Sprintf("Sie sind noch im Wettbewerb \"%s\".", Wettbewerb_Get_Name(z.pokale[i], false));
}

void gruppen_klick(Menue_Icon* icon, uint32_t) {
  Runde r;
  if (icon == nullptr || !runde_holen(&r)) return;
  const int n = gruppen_anzahl();
  Debug_Printf("Runden callback\n");
  Debug_Printf("hor anz: %d\n", n);
  if (n <= 1) return;
  // Turns the mouse position into a group with rounding. On a bar 82 wide the knob's travel is 67;
  // with 4 groups a click at 30 gives (90 + 33) / 67 = 1. The 15 is the slider's width in schieber
  // and must match it and leiste_refresh.
  const int g = std::clamp(((Maus_X() - icon->x) * (n - 1) + (icon->breite - 15) / 2) / std::max(icon->breite - 15, 1),
                           0, n - 1);
  if (g == wort(LIGA_ICON_GRUPPE)) return;
  wort_setzen(LIGA_ICON_GRUPPE, g);
  // Another group's table: the range starts again from its first match day.
  Runde neu;
  // Where the graph is possible its range is kept, so that the user's chosen days also apply to
  // the new group.
  if (!Ligen_Tabelle_Grafik_Moeglich() && runde_holen(&neu)) {
    wort_setzen(LIGA_ICON_VON, 1);
    wort_setzen(LIGA_ICON_BIS, std::max(neu.gespielt, 1));
  }
  z.paarungen_oben = z.tabelle_oben = 0;
  alles_neu();
  refresh(icon->nummer);
  zeigen();
}

void knopf_refresh(Menue_Icon* icon, uint32_t) {
  if (icon == nullptr) return;
  Bitmap* seite = Menue_Screen_Seite();
  const int n = icon->nummer;
  if (seite && n >= LIGA_ICON_WETTBEWERB && n < LIGA_ICON_WETTBEWERB + LIGA_WETTBEWERB_KNOEPFE) {
    // The button's position in the row selects the word that holds its competition, so the two
    // number ranges must run in parallel.
    const int32_t id = wort(LIGA_ICON_KNOPF_WORT + n - LIGA_ICON_WETTBEWERB);
    if (Font* f = Font_Get(9))
      Text_Ausgabe(seite, f, "^c%05d^tz%04d%s", icon->x, icon->y + 15,
                   static_cast<int>(knopf(n) ? kGold() : farbe(220, 226, 240)), icon->breite / 2, kuerzel(id).c_str());
  }
  knopf_rahmen(icon);
}

// The caption of the past final tables' button: the year chosen last.
std::string hist_beschriftung() { return Ligen_Tabelle_Hist_Beschriftung(); }

void text_knopf_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* seite = Menue_Screen_Seite();
  Font* f = Font_Get(9);
  if (icon == nullptr || seite == nullptr || f == nullptr) return;
  // Centres the glyph height in the button and goes down to the baseline from there. A font
  // without a glyph sheet gets a fixed offset.
  const int y = f->bogen ? icon->y + (icon->hoehe - f->bogen->hoehe) / 2 + f->grundlinie : icon->y + 13;
  if (icon->nummer == LIGA_ICON_HISTORISCH) {
    // The same pale caption as the other options carry in their pictures.
    const bool grau = (icon->status & STATUS_GESPERRT) != 0;
    Text_Ausgabe(seite, f, "^c%05d^tz%04d%s", icon->x, y,
                 static_cast<int>(grau ? farbe(120, 119, 111) : farbe(240, 238, 222)), icon->breite / 2,
                 hist_beschriftung().c_str());
    knopf_rahmen(icon);
    return;
  }
  std::string text;
  if (icon->nummer == LIGA_ICON_AKTUELL) {
    text = Ligen_Tabelle_Aktuell_Text();
  } else {
    // "nur" and the club's name; a name cut to fit the button ends in "..."
    // so that it does not pass for the whole name.
    std::string name = team_text(TEAM_NAME_FELD, wort(LIGA_ICON_NUR_TEAM));
    // The width is measured with "nur " and, once shortened, with the dots, as both have to fit.
    // Blanks at the cut are removed before the dots are added.
    text = "nur " + name;
    if (Text_Breite(f, text.c_str()) > icon->breite - 8) {
      while (!name.empty() && Text_Breite(f, ("nur " + name + "...").c_str()) > icon->breite - 8) name.pop_back();
      while (!name.empty() && name.back() == ' ') name.pop_back();
      text = "nur " + name + "...";
    }
    // Keeps exactly what is drawn, so that Ligen_Tabelle_Nur_Team_Beschriftung gives the shortened
    // caption too.
    nur_team_beschriftung = text;
  }
  Text_Ausgabe(seite, f, "^c%05d^tz%04d%s", icon->x, y,
               static_cast<int>(knopf(icon->nummer) ? kGold() : farbe(220, 226, 240)), icon->breite / 2, text.c_str());
  knopf_rahmen(icon);
}

void titel_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  Font* f = Font_Get(FONT_ZEILEN);
  if (b == nullptr || f == nullptr) return;
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, farbe(14, 24, 64));
  const std::string& t = icon->nummer == LIGA_ICON_TABELLE_TITEL ? z.tabelle.titel : z.paarungen.titel;
  // The first "^tz" is where the column labels begin; the split layout breaks the title there.
  const std::size_t spalten = t.find("^tz");
  if (b->hoehe >= 24 && spalten != std::string::npos) {
    // The break falls inside marked-up text, so the first line is closed with "^ue" and the second
    // opened again with "^ub".
    Text_Ausgabe(b, f, "^c%05d%s^ue", 2, 10, static_cast<int>(kGold()), t.substr(0, spalten).c_str());
    Text_Ausgabe(b, f, "^c%05d^ub%s", 2, 21, static_cast<int>(kGold()), t.substr(spalten).c_str());
    return;
  }
  Font* klein = Font_Get(9);
  const std::string passend = Ligen_Tabelle_Titel_Kuerzen(t, b->breite - 4, f, klein ? klein : f);
  // The shortened text may fit either font, so it is measured once more: the normal font if it
  // fits, else the small one. Ligen_Tabelle_Titel_Kuerzen decides in the same order.
  Text_Ausgabe(b, Text_Breite(f, passend.c_str()) <= b->breite - 4 ? f : (klein ? klein : f), "^c%05d%s", 2, 10,
               static_cast<int>(kGold()), passend.c_str());
}

// The lines of the half whose row icon this is, at the icon's row.
const std::vector<Ligen_Zeile>& zeilen_von(const Menue_Icon* icon) {
  // Tells the halves apart by icon number alone, so the table's row icons must all be numbered
  // below the fixtures' ones.
  return icon->nummer < LIGA_ICON_PAARUNGSZEILE ? z.tabelle.zeilen : z.paarungen.zeilen;
}

// Whether a row icon holds two columns of the table.
bool zwei_spalten_zeile(const Menue_Icon* icon) {
  if (icon->nummer >= LIGA_ICON_PAARUNGSZEILE) return false;
  // A line that starts right of 0 belongs to a second column. One such line anywhere makes all
  // rows count as two-column ones.
  for (const Ligen_Zeile& l : z.tabelle.zeilen)
    if (l.x > 0) return true;
  return false;
}

void zeile_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  // With two columns the highlight is limited to 268 pixels, so that the one in the left column
  // does not run into the club on the right.
  Ligen_Tabelle_Zeile_Zeichnen(b, 0, b->breite, b->hoehe, zeilen_von(icon), icon->frei_1, Ligen_Tabelle_Grafik_Team(),
                               zwei_spalten_zeile(icon) ? 268 : 0);
}

// The line under the mouse in a row icon.
const Ligen_Zeile* zeile_unter_maus(const Menue_Icon* icon, int* rel_x) {
  const int mx = Maus_X() - icon->x;
  const Ligen_Zeile* beste = nullptr;
  // Of the lines in this row that begin at or left of the mouse, the rightmost wins. With lines at
  // 0 and 290 a mouse at 300 hits the second, and rel_x becomes 10. Without a hit the result is
  // null and rel_x is not written.
  for (const Ligen_Zeile& l : zeilen_von(icon))
    if (l.reihe == icon->frei_1 && l.x <= mx && (beste == nullptr || l.x > beste->x)) beste = &l;
  if (rel_x && beste) *rel_x = mx - beste->x;
  return beste;
}

// The club under the mouse in a row icon: a table row's club, a pairing's
// home or away club by the half of its line; -1 over a result, a gap
// marker or a plain text.
int team_unter_maus(Menue_Icon* icon) {
  int rel = 0;
  const Ligen_Zeile* l = icon ? zeile_unter_maus(icon, &rel) : nullptr;
  if (l == nullptr || l->art == 1 || l->art == 2) return -1;
  // A pairing's cells stand in the order home club, away club, result. The result is tested before
  // the away club, because a mouse over it is also right of the away club's start.
  if (l->zweites_team >= 0 && l->zellen.size() >= 3 && rel >= l->zellen[2].x) return -1;
  if (l->zweites_team >= 0 && l->zellen.size() >= 2 && rel >= l->zellen[1].x) return l->zweites_team;
  return l->team;
}

// The pairing whose result stands under the mouse in a fixtures line, null
// elsewhere.
const Ligen_Zeile* ergebnis_unter_maus(const Menue_Icon* icon) {
  if (icon == nullptr || icon->nummer < LIGA_ICON_PAARUNGSZEILE) return nullptr;
  int rel = 0;
  const Ligen_Zeile* l = zeile_unter_maus(icon, &rel);
  // Needs a true pairing with a result cell; the third cell's start is the border, as in
  // team_unter_maus.
  if (l == nullptr || l->art != 0 || l->zweites_team < 0 || l->zellen.size() < 3 || rel < l->zellen[2].x)
    return nullptr;
  return l;
}

void zeile_klick(Menue_Icon* icon, uint32_t flags) {
  // The result comes first: a click there goes to the match's day in the calendar and must not set
  // the filter. A click on a club hands it on through frei_3.
  if (const Ligen_Zeile* l = ergebnis_unter_maus(icon)) {
    Ligen_Tabelle_Spiel_Im_Kalender(l->wettbewerb, l->runde);
    return;
  }
  const int team = team_unter_maus(icon);
  if (team < 0) return;
  icon->frei_3 = static_cast<uint16_t>(team);
  Ligen_Tabelle_Team_Klick(icon, flags);
}

// The match data of a result; a tie of two legs shows the first leg's, and
// each further right click on the same tie the other leg's.
Menue_Kontextmenue* spiel_daten(const Ligen_Zeile& l) {
  // One menu is kept and refilled for each call, so a pointer returned earlier shows the later
  // contents.
  static Menue_Kontextmenue liste;
  static int32_t letzte_runde = -1, letzte_paarung = -1, letzter_wettbewerb = -1;
  static int leg = 0;
  const Wettbewerb_Info* info = Wettbewerb_Get_Info(l.wettbewerb);
  if (info == nullptr) return nullptr;
  const bool gleich = l.wettbewerb == letzter_wettbewerb && l.runde == letzte_runde && l.paarung == letzte_paarung;
  // Repeated calls for the same two-leg tie alternate 0, 1, 0. Another match, or one of a single
  // leg, starts at 0 again, so the comparison must be made before the three remembered values are
  // overwritten.
  leg = l.zwei_spiele && gleich ? 1 - leg : 0;
  letzter_wettbewerb = l.wettbewerb, letzte_runde = l.runde, letzte_paarung = l.paarung;
  // A line of one record (one leg of a tie in the split layout) shows its own.
  const int lock = Spiele_Lock_Spiel(info->Spiele_Nummer, l.runde, l.zwei_spiele ? leg : l.leg, l.paarung);
  if (lock == 0) return nullptr;
  // The record is held just while the menu is filled. The early return above needs no unlock,
  // because nothing was locked there.
  Spiele_Daten_Screen(lock, &liste);
  Spiele_Unlock(lock);
  return &liste;
}

// The club menu of the club under the mouse; over a result, the match data.
Menue_Kontextmenue* zeile_kontext(Menue_Icon* icon) {
  if (const Ligen_Zeile* l = ergebnis_unter_maus(icon)) return spiel_daten(*l);
  const int team = team_unter_maus(icon);
  return team >= 0 ? Team_Kontextmenue_Fuer(team) : nullptr;
}

const char* zeile_hilfe(Menue_Icon* icon) {
  if (icon == nullptr) return nullptr;
  int rel = 0;
  const Ligen_Zeile* l = zeile_unter_maus(icon, &rel);
  if (l == nullptr || l->art == 2) return nullptr;
  if (l->art == 1)
    return l->paarung == 1 ? "Punkteabstand zwischen dem oberen und dem unteren Verein (addiert)"
                           : "Punkteabstand zwischen dem oberen und dem unteren Verein";
  const char* name = team_text(150, l->team);
  if (icon->nummer >= LIGA_ICON_PAARUNGSZEILE) {
    // Over the result cell the help is about the match; over the rest of the line it is about the
    // club under the mouse.
    if (l->zellen.size() >= 3 && rel >= l->zellen[2].x) {
      if (!l->gespielt) return "Dieses Spiel hat noch nicht stattgefunden.";
      return l->zwei_spiele ? "Sie können Informationen zu diesem Spiel^lmit der rechten Taste abrufen.^lMit jedem "
                              "Klick wechseln Sie zwischen^lden Hin- und den Rückspieldaten."_w
                            : "Sie können Informationen zu diesem Spiel^lmit der rechten Taste abrufen."_w;
    }
    return Team_Hilfetext_Bauen(l->zellen.size() >= 2 && rel >= l->zellen[1].x ? l->zweites_team : l->team, -1);
  }
  if (l->art == 3) return name;
  // The column under the mouse.
  std::size_t spalte = 0;
  for (std::size_t k = 0; k < l->zellen.size(); ++k)
    if (rel >= l->zellen[k].x) spalte = k;
  // A table row of at most four cells is the narrow form without the columns for wins and form, so
  // it needs its own list of help texts.
  const bool schmal = l->zellen.size() <= 4;
  if (spalte == 0) {
    // The club's help procedure receives nothing but the icon, so the club is put there first.
    icon->frei_3 = static_cast<uint16_t>(l->team);
    return Team_Hilfetext_Team_Vund(icon);
  }
  static const char* const kBreit[6] = {nullptr,
                                        "Anzahl der Spiele von %s",
                                        "^ubS^ueieg ^ubU^uenentschieden ^ubN^ueiederlage von %s",
                                        "Torverhältnis und Tordifferenz von %s",
                                        "Punkte von %s",
                                        "Tendenz der letzten Spiele von %s^lHeim-^ubs^ueieg, Heim-^ubu^uenentschieden, "
                                        "Heim-^ubn^ueiederlage^lAuswärts-^ubS^ueieg, Auswärts-^ubU^uenentschieden, "
                                        "Auswärts-^ubN^ueiederlage"};
  static const char* const kSchmal[4] = {nullptr, "Anzahl der Spiele von %s", "Torverhältnis und Tordifferenz von %s",
                                         "Punkte von %s"};
  // Column 0 was dealt with above, so the null entries are not reached. Cells beyond the known
  // columns use the last text.
  const char* f = schmal ? kSchmal[std::min<std::size_t>(spalte, 3)] : kBreit[std::min<std::size_t>(spalte, 5)];
  return Temp_Sprintf(cp(f).c_str(), name);
}

const char* wettbewerb_hilfe(Menue_Icon* icon) {
  if (icon == nullptr) return nullptr;
  const int32_t id = wort(LIGA_ICON_KNOPF_WORT + icon->nummer - LIGA_ICON_WETTBEWERB);
  return id >= 0 ? Wettbewerb_Get_Name(id, false) : nullptr;
}

// A competition button's menu: the statistics' competition chooser (the one
// the player comparison's trophy buttons have); the choice goes onto the
// button, which then shows it.
int wettbewerb_im_menue = -1;
void wettbewerb_gewaehlt(int32_t id) {
  // The chooser reports only the competition; which button it is for was remembered when its menu
  // was opened. With none remembered, or a cancelled choice below 0, nothing changes.
  const int i = wettbewerb_im_menue - LIGA_ICON_WETTBEWERB;
  if (i < 0 || i >= LIGA_WETTBEWERB_KNOEPFE || id < 0) return;
  // The chooser may give a stage or group, but the buttons hold main competitions.
  const int32_t haupt_id = Wettbewerb_Get_Haupt_Id(id);
  // A competition another button holds already is shown by that button: two
  // buttons of one competition would lose one of them on the next opening.
  int knopf_nr = wettbewerb_im_menue;
  for (int k = 0; k < LIGA_WETTBEWERB_KNOEPFE; ++k)
    if (k != i && wort(LIGA_ICON_KNOPF_WORT + k) == haupt_id) knopf_nr = LIGA_ICON_WETTBEWERB + k;
  if (knopf_nr == wettbewerb_im_menue) wort_setzen(LIGA_ICON_KNOPF_WORT + i, haupt_id);
  // More than one button may be lit for a moment; the click inside Ligen_Tabelle_Refresh puts out
  // the others.
  knopf_setzen(knopf_nr, 1);
  Ligen_Tabelle_Refresh(knopf_nr);
}

Menue_Kontextmenue* wettbewerb_kontext(Menue_Icon* icon) {
  if (icon == nullptr) return nullptr;
  wettbewerb_im_menue = icon->nummer;
  return Statistik_Liga_Kontextmenue(wort(LIGA_ICON_KNOPF_WORT + icon->nummer - LIGA_ICON_WETTBEWERB),
                                     &wettbewerb_gewaehlt);
}

// The slider of the match-day or group bar at x; grey while the bar is
// greyed (the club filter lists every match of the club).
void schieber(Bitmap* b, int x, bool grau) {
  // The slider is 15 pixels wide. The drawing and click code of the two bars subtracts that number
  // from the bar's width, so it has to be changed in all places together.
  Bitmap_Rechteck_Fuellen(b, x, 0, 15, b->hoehe, grau ? farbe(110, 114, 128) : kGold());
  Bitmap_Rechteck_Fuellen(b, x + 1, 1, 13, b->hoehe - 2, grau ? farbe(70, 74, 90) : farbe(180, 140, 30));
}

// The bars: the match-day bar, the range track and the scroll bars of the two lists.
void leiste_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  const int w = b->breite, h = b->hoehe;
  Bitmap_Rechteck_Fuellen(b, 0, 0, w, h, farbe(14, 24, 64));
  Bitmap_Rechteck_Fuellen(b, 0, h / 2 - 1, w, 2, farbe(70, 90, 150));
  Runde r;
  const bool da = runde_holen(&r);
  if (icon->nummer == LIGA_ICON_SPIELTAG_LEISTE) {
    const int gesamt = da ? r.gesamt : 1;
    const int tag = std::clamp(wort(LIGA_ICON_SPIELTAG), 1, gesamt);
    // Places the first day at the left end and the last at the right. On a bar of 340 with 34
    // days, day 18 stands at 17 * 325 / 33 = 167; spieltag_klick turns 167 back into day 18. A
    // single day would divide by zero and is caught.
    const int x = gesamt > 1 ? (tag - 1) * (w - 15) / (gesamt - 1) : 0;
    schieber(b, x, icon->status & STATUS_GESPERRT);
  } else if (icon->nummer == LIGA_ICON_GRUPPEN_LEISTE) {
    // One notch a group, the knob on the shown one.
    const int n = gruppen_anzahl();
    const int g = std::clamp(wort(LIGA_ICON_GRUPPE), 0, n - 1);
    const int x = n > 1 ? g * (w - 15) / (n - 1) : 0;
    for (int k = 0; k < n; ++k)
      Bitmap_Rechteck_Fuellen(b, n > 1 ? k * (w - 15) / (n - 1) + 7 : 7, 2, 1, h - 4, farbe(70, 90, 150));
    schieber(b, x, icon->status & STATUS_GESPERRT);
  } else if (icon->nummer == LIGA_ICON_VON_BIS_LEISTE) {
    const int tage = da ? r.spieltage : 1;
    // Step from day to day in thousandths of a pixel, so that the fraction is not lost over a long
    // season. Width 236 and 34 days give 220000 / 33 = 6666, about 6.7 pixels.
    const int schritt = tage > 1 ? (w - 16) * 1000 / (tage - 1) : 0;
    const int von = std::clamp(wort(LIGA_ICON_VON), 1, tage), bis = std::clamp(wort(LIGA_ICON_BIS), von, tage);
    // The right handle starts 8 pixels further on, one handle's width, so equal days stand side by
    // side and do not cover each other. With that step, days 1 to 10 give 0 and 8 + 59 = 67.
    const int vx = (von - 1) * schritt / 1000, bx = 8 + (bis - 1) * schritt / 1000;
    Bitmap_Rechteck_Fuellen(b, vx + 4, h / 2 - 1, bx - vx, 2, kGold());
    Bitmap_Rechteck_Fuellen(b, vx, 0, 8, h, farbe(120, 190, 255));
    Bitmap_Rechteck_Fuellen(b, bx, 0, 8, h, kGold());
  } else {
    // A list's bar: the track its knob runs in.
    Bitmap_Rechteck_Fuellen(b, 0, 0, w, h, farbe(14, 24, 64));
    Bitmap_Rechteck_Fuellen(b, w / 2, 0, 1, h, farbe(40, 56, 110));
  }
}

void knauf_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, kGold());
  for (int r = -1; r <= 1; ++r)
    Bitmap_Rechteck_Fuellen(b, 1, b->hoehe / 2 + 3 * r, b->breite - 2, 1, farbe(150, 110, 20));
}

// A knob dragged (or put under the mouse): the list follows from the row its
// place picks.
void knauf_gezogen(Menue_Icon* knauf, int32_t, uint32_t) {
  if (knauf == nullptr) return;
  const bool tabelle = knauf->nummer == LIGA_ICON_TABELLEN_KNAUF;
  const Menue_Scrollbar_Daten& sc = *rollbalken(tabelle).daten;
  const int mehr = reihen_von(tabelle ? z.tabelle.zeilen : z.paarungen.zeilen) -
                   (tabelle ? tabelle_sichtbar() : paarungen_sichtbar());
  const int spanne = sc.y_bis - sc.y_von;
  if (mehr <= 0 || spanne <= 0) return;
  // The reverse of the placing in knauf_stellen, again rounded: knob 36 pixels down, travel 80 and
  // 11 surplus rows give (396 + 40) / 80 = 5.
  const int neu = ((std::clamp<int>(knauf->y, sc.y_von, sc.y_bis) - sc.y_von) * mehr + spanne / 2) / spanne;
  int& oben = tabelle ? z.tabelle_oben : z.paarungen_oben;
  // Many small mouse movements fall on the same row; the rows are not placed again for them.
  if (neu == oben) return;
  oben = neu;
  zeilen_aufstellen(tabelle, false);
  zeigen();
}

void spieltag_klick(Menue_Icon* icon, uint32_t) {
  Runde r;
  if (icon == nullptr || !runde_holen(&r) || r.gesamt <= 1) return;
  // Nearest day for the mouse, with the limits catching clicks on the last 15 pixels. An offset of
  // 167 on a bar of 340 with 34 days gives 1 + (5511 + 162) / 325 = 18.
  const int tag = std::clamp(
      1 + ((Maus_X() - icon->x) * (r.gesamt - 1) + (icon->breite - 15) / 2) / std::max(icon->breite - 15, 1), 1,
      r.gesamt);
  if (tag == wort(LIGA_ICON_SPIELTAG)) return;
  const int32_t vorher = r.id;
  wort_setzen(LIGA_ICON_SPIELTAG, tag);
  // The group stays within the new stage's groups.
  const int32_t stufe = Wettbewerb_Get_Erste_Parallelgruppe(Wettbewerb_Runde_Von_Spieltag(r.haupt, tag - 1, nullptr));
  // An earlier group number may not exist in the new stage: group 3 of a stage with two groups
  // becomes 1, the last one. A stage without groups gives 0.
  wort_setzen(LIGA_ICON_GRUPPE,
              std::clamp(wort(LIGA_ICON_GRUPPE), 0, std::max(Wettbewerb_Anz_Parallelgruppen(stufe) - 1, 0)));
  z.paarungen_oben = 0;
  paarungen_neu();
  Runde neu;
  // Within one stage only the fixtures follow the day; the table keeps its own range. In a new
  // stage the range is reset first and then table and graph are rebuilt.
  if (runde_holen(&neu) && neu.id != vorher) {
    Ligen_Tabelle_Tabelle_Scrollbar_Check(true);
    tabelle_neu();
    grafik_neu();
  }
  refresh(icon->nummer);
  zeigen();
}

void von_bis_klick(Menue_Icon* icon, uint32_t) {
  Runde r;
  if (icon == nullptr || !runde_holen(&r)) {
    Debug_Printf("Tabelle_Von_Bis_Spieltag_Scroll_Callback: winfo=NULL!\n");
    return;
  }
  const int tage = r.spieltage;
  if (tage <= 1) return;
  const int schritt = (icon->breite - 16) * 1000 / (tage - 1);
  const int mx = Maus_X() - icon->x;
  int von = std::clamp(wort(LIGA_ICON_VON), 1, tage), bis = std::clamp(wort(LIGA_ICON_BIS), von, tage);
  // Middle of the two handles as leiste_refresh draws them, each 8 pixels wide. Step and offsets
  // must agree with the drawing, or the click would take the wrong handle.
  const int vx = (von - 1) * schritt / 1000 + 4, bx = 8 + (bis - 1) * schritt / 1000 + 4;
  const int nah_von = std::clamp(1 + ((mx - 4) * 1000 + schritt / 2) / std::max(schritt, 1), 1, tage);
  const int nah_bis = std::clamp(1 + ((mx - 12) * 1000 + schritt / 2) / std::max(schritt, 1), 1, tage);
  // The nearer handle moves, the left one if both are equally far, and neither passes the other.
  // With days 1 to 10 on a bar of 236 for 34 days the middles are at 4 and 71; a click at 50 is
  // nearer to the right one and sets "to" to day 7.
  if (std::abs(mx - vx) <= std::abs(mx - bx))
    von = std::min(nah_von, bis);
  else
    bis = std::max(nah_bis, von);
  if (von == wort(LIGA_ICON_VON) && bis == wort(LIGA_ICON_BIS)) return;
  wort_setzen(LIGA_ICON_VON, von);
  wort_setzen(LIGA_ICON_BIS, bis);
  tabelle_neu();
  refresh(icon->nummer);
  refresh(LIGA_ICON_GRAFIK_TITEL);
  zeigen();
}

// The club chooser of the filter button.
void nur_team_gewaehlt(int team) {
  // Stored first, because the change of competition below already rebuilds the lists and reads
  // this word.
  wort_setzen(LIGA_ICON_NUR_TEAM, team);
  const int32_t liga = Wettbewerb_Von_Team(team, true);
  if (liga >= 0) Ligen_Tabelle_Wettbewerb_Setzen(liga);
  // Switched off so that the click below, which toggles, is certain to switch it on and rebuild
  // everything for the new club.
  knopf_setzen(LIGA_ICON_NUR_TEAM, 0);
  if (Menue_Icon* i = Menue_Icon_In_Tabelle_Suchen(LIGA_ICON_NUR_TEAM, haupt().data()))
    Ligen_Tabelle_Paarungen_Optionen_Klick(i, 0);
}

Menue_Kontextmenue* nur_team_kontext(Menue_Icon*) {
  // Static because the caller receives a pointer to it; it is set up anew at each call.
  static Menue_Kontextmenue menue;
  Menue_Init_Kontextmenue(&menue, nullptr, 0, EINTRAG_AN, nullptr);
  Liga_Verein_Kontextmenue(&menue, 0, &nur_team_gewaehlt, wort(LIGA_ICON_NUR_TEAM));
  return &menue;
}

// A past season chosen: its year in the button's word, and historic mode
// goes on (the button is switched off first, so that the click is not the
// one that finds it on already).
uint8_t hist_jahr_gewaehlt(int, int32_t jahr, int32_t, int32_t) {
  wort_setzen(LIGA_ICON_HISTORISCH, jahr);
  knopf_setzen(LIGA_ICON_HISTORISCH, 0);
  if (Menue_Icon* i = Menue_Icon_In_Tabelle_Suchen(LIGA_ICON_HISTORISCH, haupt().data()))
    Ligen_Tabelle_Optionen_Klick(i, 0);
  return 0;
}

// The choice of a past final table: one entry per archived season of the
// competition, the one shown marked.
Menue_Kontextmenue* hist_kontext(Menue_Icon*) {
  static Menue_Kontextmenue menue;
  // The menu stores pointers to its texts, so the strings must live as long as the menu does. The
  // array has as many places as the menu has entries.
  static std::string texte[KONTEXT_EINTRAEGE];
  static const std::string titel = cp("Wählen Sie eine historische Tabelle:");
  static const std::string ko = cp("Wettbewerb wird im KO-Modus ausgetragen");
  static const std::string keine = cp("Noch keine Abschlußtabelle verfügbar");
  Menue_Init_Kontextmenue(&menue, titel.c_str(), 0, EINTRAG_AN, nullptr);
  Runde r;
  const bool hat_runde = runde_holen(&r);
  int32_t jahre[KONTEXT_EINTRAEGE];
  // No more years than fit the menu are asked for, which also keeps the indexes below within its
  // arrays.
  const int n = hat_runde ? Statistik_Archiv_Jahre(r.haupt, jahre, KONTEXT_EINTRAEGE) : 0;
  if (n <= 0) {
    // Without archived years a single line that cannot be clicked gives the reason, and a knockout
    // competition gets a different one.
    menue.text[0] = hat_runde && r.ko() ? ko.c_str() : keine.c_str();
    menue.status[0] = 8;
    return &menue;
  }
  for (int i = 0; i < n; ++i) {
    char text[64];
    // A season goes by its second year: 1998 reads "1997/1998". The stored value and the button's
    // caption use that year alone.
    std::snprintf(text, sizeof text, "%s %d/%d", cp("Abschlußtabelle").c_str(), jahre[i] - 1, jahre[i]);
    texte[i] = text;
    menue.text[i] = texte[i].c_str();
    menue.wert[i] = jahre[i];
    menue.status[i] = EINTRAG_AN | (jahre[i] == wort(LIGA_ICON_HISTORISCH) ? EINTRAG_MARKIERT : 0);
    menue.prozedur[i] = &hist_jahr_gewaehlt;
  }
  return &menue;
}

}  // namespace

std::string Ligen_Tabelle_Titel_Kuerzen(const std::string& titel, int breite, Font* font, Font* klein) {
  // Tries the normal font, then the small one, and shortens only if the title fits neither. The
  // result is the text alone; the caller has to find out again which font it fits.
  if (font == nullptr || Text_Breite(font, titel.c_str()) <= breite) return titel;
  if (klein == nullptr) klein = font;
  if (Text_Breite(klein, titel.c_str()) <= breite) return titel;
  // The closing mark-up stays; letters go before it, behind "...".
  const std::size_t ende = titel.size() >= 3 && titel.compare(titel.size() - 3, 3, "^ue") == 0 ? titel.size() - 3
                                                                                               : titel.size();
  // The closing "^ue" is set aside and put back behind the dots, so a shortened title does not
  // leave its mark-up open.
  std::string kern = titel.substr(0, ende);
  const std::string schluss = titel.substr(ende);
  std::string t = titel;
  while (!kern.empty() && Text_Breite(klein, t.c_str()) > breite) {
    kern.pop_back();
    // A mark-up sequence is never cut in half.
    const std::size_t dach = kern.rfind('^');
    // A mark-up with its number, such as "^tz0120", is seven characters long. If fewer are left
    // after the last "^", the sequence has been cut into and goes away as a whole; "^ub" is exempt
    // because it is complete with three. Letters behind a complete seven-character sequence go one
    // at a time.
    if (dach != std::string::npos && kern.size() - dach < 7 && kern.find("^ub", dach) != dach) kern.resize(dach);
    t = kern + "..." + schluss;
  }
  return t;
}

// --- The calendar buttons -------------------------------------------------------------

int32_t Ligen_Tabelle_Kalender_Tag(int leg) {
  // Leg 0 is always asked for, leg 1 only for ties of two matches; a negative leg or no stage
  // gives -1. The match-day word 8 with 6 days before the stage becomes day 1 here, since days
  // count from 0 in this lookup.
  Runde r;
  if (!runde_holen(&r) || leg < 0 || (leg > 0 && !r.zwei_spiele)) return -1;
  const int spieltag = std::clamp(wort(LIGA_ICON_SPIELTAG) - 1 - r.davor, 0, std::max(r.spieltage - 1, 0));
  return Kalender_Get_Spieltag_Datum(r.id, spieltag, leg);
}

std::string Ligen_Tabelle_Kalender_Text(int leg) {
  const int32_t tag = Ligen_Tabelle_Kalender_Tag(leg);
  if (tag < 0) return "";
  Runde r;
  const bool zwei = runde_holen(&r) && r.zwei_spiele;
  const char* datum = Kalender_Datum_Text_Zahlen(tag, false);
  std::string text;
  // The small calendar picture in front, when the toolkit has it.
  if (const uint32_t bild = Menue_Slave_Rastport_Textbild(LIGA_SLAVE_KALENDER_BILD))
    text = Temp_Sprintf("^gnk%#010x", bild);
  // "R: " marks the second leg and "H: " the first, the latter only where a second exists; a
  // single match shows the bare date.
  text += leg > 0 ? "R: " : zwei ? "H: " : "";
  return text + (datum ? datum : "");
}

void Ligen_Tabelle_Kalender_Buttons_Zeigen() {
  Runde r;
  // The stage is fetched only in calendar mode. If that fails the buttons go as well, so the
  // stage's values are not relied on below without a successful fetch.
  const bool modus = knopf(LIGA_ICON_KALENDER_MODUS) != 0 && runde_holen(&r);
  for (Menue_Icon* i = kalender_icons().data(); i->nummer != -1; ++i) {
    // The first leg's button always stands in calendar mode, the second one's only for ties of two
    // matches.
    const bool zeigen_ = modus && (i->nummer == LIGA_ICON_KALENDER_HINSPIEL || r.zwei_spiele);
    const bool steht = Menue_Screen_Icon_Ist_Vorhanden(i->nummer) != 0;
    if (zeigen_ && !steht)
      Menue_Screen_Icon_Hinzufuegen(i);
    else if (!zeigen_ && steht)
      Menue_Screen_Icon_Loeschen(i->nummer, nullptr, 0);
    if (zeigen_) refresh(i->nummer);
  }
}

void Ligen_Tabelle_Kalender_Button_Refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  Font* f = Font_Get(9);
  if (b == nullptr || f == nullptr) return;
  const Farbe_16 hell = farbe(220, 226, 240);
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, hell);
  Bitmap_Rechteck_Fuellen(b, 1, 1, b->breite - 2, b->hoehe - 2, farbe(28, 44, 110));
  // The text is worked out at each drawing from the current words, so a refresh is enough after
  // the match day has changed.
  const std::string text = Ligen_Tabelle_Kalender_Text(icon->nummer == LIGA_ICON_KALENDER_RUECKSPIEL ? 1 : 0);
  Text_Ausgabe(b, f, "^c%05d%s", 4, b->hoehe - 3, static_cast<int>(hell), text.c_str());
}

void Ligen_Tabelle_Kalender_Button_Klick(Menue_Icon* icon, uint32_t) {
  if (icon == nullptr) return;
  const int32_t tag = Ligen_Tabelle_Kalender_Tag(icon->nummer == LIGA_ICON_KALENDER_RUECKSPIEL ? 1 : 0);
  // Without a date the calendar stays where it is; passing on a negative day would send it
  // elsewhere.
  if (tag < 0) return;
  Kalender_Lupe_Refresh(tag);
}

// Opens the menu filling to other screens. It shares the remembered match and leg with the right
// click on a row, so calls from both places count as repeats of each other.
Menue_Kontextmenue* Ligen_Tabelle_Spiel_Daten(const Ligen_Zeile& zeile) { return spiel_daten(zeile); }
