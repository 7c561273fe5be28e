/*
 * Draws the season as a scrolling strip of day columns with six competition rows and a date row,
 * and turns clicks in it into a jump to the league table or a list of the chosen days. The shared
 * state z holds the columns as offsets from the season's start; spalten_bauen fills them, and the
 * drawing, mouse and text functions read them, so a change of the chosen day or of the magnifier
 * has to rebuild before it redraws. Competitions come from Kalender_Spalte_Eintraege, which feeds
 * the strip, the info panel, the hover help and the context menus alike. The chosen day lives in
 * the manager's button state, with z as the fall-back. Opening the screen clears the page, builds
 * the columns, adds the icons and sets a mouse hook that lights the column under the pointer.
 */
#include "screens/league/kalender_screen.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "economy/trainingslager.h"
#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "graphics/bitmap_formen.h"
#include "graphics/font.h"
#include "graphics/text.h"
#include "host/cp1252.h"
#include "records/kalender_spalten.h"
#include "screens/league/ligen_tabelle.h"
#include "screens/league/ligen_tabelle_intern.h"
#include "screens/kit/icon_tabelle.h"
#include "screens/kit/seiten_zeichnen.h"
#include "menu/liste_popup.h"
#include "menu/menue.h"
#include "menu/menue_dienste.h"
#include "menu/menue_kontextmenue.h"
#include "menu/menue_requester.h"
#include "menu/menue_zeichnen.h"
#include "records/manager.h"
#include "records/team.h"
#include "records/wert_zugriff.h"
#include "platform/debug.h"
#include "platform/maus.h"
#include "platform/temp.h"
#include "records/kalender.h"
#include "records/kalender_bilder.h"
#include "records/spiele.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_abfragen.h"

using ligen_tabelle::knopf;
using ligen_tabelle::knopf_setzen;
using ligen_tabelle::manager;

namespace {

// The heading is not counted: info_refresh draws it as row 0 and the list as rows 1 to 15.
constexpr int INFO_ZEILEN = 15;  // rows of the list above the strip
// Tied to the size of the context menu's arrays, because each row built here may end up as one
// menu entry.
constexpr int MENUE_ZEILEN = KONTEXT_EINTRAEGE;
constexpr int FONT_TEXT = 4;
constexpr int FONT_KLEIN = 9;
constexpr int FONT_HILFE = 3;     // the font the hover help is drawn in
constexpr int FONT_MENUE = 0;     // the font of the context menus' rows
constexpr int PAARUNGEN_X = 262;  // the pairings of the chosen match day, right of the list

// The state of the one calendar screen. Init and Exit reset it as a whole, so a new field needs a
// default that means "nothing yet".
struct Zustand {
  // Days are counted from the season's start, not as calendar day numbers; saison_tag converts
  // them. spalten_bauen fills the columns.
  Kalender_Spalte spalten[KALENDER_SPALTEN] = {};
  // Kept between 0 and KALENDER_SPALTEN - KALENDER_SICHTBARE_SPALTEN, so that adding any visible
  // position still gives a valid column.
  int erste_sichtbare = 0;
  // The last column click: column, row and how often it came in a row.
  int klick_spalte = -1, klick_zeile = -1, klick_wiederholung = 0;
  // Written on each choice and read when there is no managed club, or when that club's button
  // still holds 0. A negative value means today.
  int32_t gewaehlt = -1;  // the chosen day (day number) while no manager keeps it
  int markiert = -1;      // the column under the mouse, lit
};
Zustand z;

using seiten::blass;
using seiten::farbe;
using seiten::gold;
Farbe_16 dunkel() { return farbe(14, 24, 64); }

void refresh(int nummer) { Menue_Screen_Icon_Refresh_Anfordern(REFRESH_BITTE, nummer); }
using seiten::zeigen;

// Offset 365 is the 366th day. In an ordinary season it is already 1 July (month 7), in one with a
// 29 February it is 30 June (month 6). A day the calendar cannot deliver counts as an ordinary
// season.
bool schaltsaison() {
  // A season of 366 days still has 30 June on its 366th day.
  const Kalender_Datum* d = Kalender_Get_Datum(Kalender_Get_Saisonstart() + 365, false);
  return d && d->Monat == 6;
}
// The number of days, and so the first offset that lies outside the season.
int32_t saisontage() { return schaltsaison() ? 366 : 365; }

struct Datum {
  int tag = 1, monat = 1, jahr = 1999;
};
// Copies the three numbers out of the calendar's record. A day without a record gives 1.1.1999, so
// callers need no null check.
Datum datum(int32_t tag) {
  const Kalender_Datum* d = Kalender_Get_Datum(tag, false);
  return d ? Datum{d->Tag, d->Monat, d->Jahr} : Datum{};
}

const char* team_name(int team) { return ligen_tabelle::team_text(TEAM_NAME_FELD, team); }

// "dd.mm.yyyy   text" as the rows of the lists: the date as German writes
// it, its digits two by two so that the rows' dates stand under each other.
std::string datum_zeile(int32_t tag, const std::string& text) {
  const Datum d = datum(tag);
  // Kalender_Datum_Tabs searches for exactly these two tab codes to widen them for a larger font;
  // change them in both places or the columns stop lining up.
  return Temp_Sprintf("^tr0060%02d.%02d.%d^tl0070%s", d.tag, d.monat, d.jahr, text.c_str());
}

// The club's appointments that touch the days, in the order they were booked.
std::vector<std::string> termine(int32_t erster, int32_t letzter, int team) {
  std::vector<std::string> v;
  // Without a club or before the bookings are set up there is nothing to read, and the callers
  // treat an empty list as "no appointments".
  if (team < 0 || !Trainingslager_Initialisiert()) return v;
  for (int i = 0; i < TERMIN_ANZAHL; ++i) {
    Termin_Buchung b;
    // A slot that cannot be read or whose kind is 0 is skipped, not taken as the end of the list,
    // since later slots may still be filled.
    if (!Termin_Lesen(team, i, &b) || b.art == 0) continue;
    // A booking whose last day lies before its first counts as a single day.
    const int32_t bis = std::max(b.letzter_tag, b.erster_tag);
    // Two spans overlap unless one ends before the other begins; both ends count as booked days.
    if (bis < erster || b.erster_tag > letzter) continue;
    // A booking that began before the span is listed under the span's first day: days 100 to 106
    // seen from 103 to 109 give a row dated 103.
    const int32_t tag = std::max(b.erster_tag, erster);
    switch (b.art) {
      case TERMIN_TRAININGSLAGER: {
        const Trainingslager_Angebot* lager = Trainingslager_Lesen(b.lager);
        // A camp that cannot be looked up still gets its dated row, only without a name.
        v.push_back(datum_zeile(tag, lager ? lager->name : ""));
        break;
      }
      case TERMIN_FREUNDSCHAFT:
        v.push_back(datum_zeile(tag, Temp_Sprintf("Freundschaftsspiel gegen %s ?", team_name(b.partner))));
        break;
      case TERMIN_VEREINSFEST: v.push_back(datum_zeile(tag, "Vereinsfest")); break;
      case TERMIN_PSYCHOLOGE: v.push_back(datum_zeile(tag, "Intensive psychologische Betreuung")); break;
      default: break;
    }
  }
  return v;
}

// The text belongs to Temp_Sprintf and not to the caller; both callers copy it into a std::string
// at once. The colon is for the info text, the menu title goes without.
const char* titel_text(int32_t erster, int32_t letzter, bool doppelpunkt) {
  const std::string von = Kalender_Datum_Text_Monatsname(erster, false);
  if (erster == letzter) return Temp_Sprintf(doppelpunkt ? "Termine am %s:" : "Termine am %s", von.c_str());
  const std::string bis = Kalender_Datum_Text_Monatsname(letzter, false);
  return Temp_Sprintf(doppelpunkt ? "Termine vom %s bis zum %s:" : "Termine vom %s bis zum %s", von.c_str(),
                      bis.c_str());
}

// From an offset in z.spalten to a calendar day number: with a season starting on day 1000, offset
// 5 is day 1005.
int32_t saison_tag(int32_t offset) { return Kalender_Get_Saisonstart() + offset; }

// Looks in three places in turn: the managed club's button, z.gewaehlt, today. The button holds
// the day plus one, so 0 is "none" and 1 is day 0. The result is not checked against the season;
// Kalender_Lupe_Refresh does that. What manager() returns is used as a club number here and below.
int32_t gewaehlter_tag() {
  const int m = manager();
  if (m >= 0 && Team_Hat_Manager(m)) {
    const uint32_t t = knopf(KALENDER_ICON_LUPE_TAG);
    if (t != 0) return static_cast<int32_t>(t) - 1;
  }
  return z.gewaehlt >= 0 ? z.gewaehlt : Kalender_Get_Tag();
}
// Writes both places, because gewaehlter_tag falls back to z when no managed club holds the day.
void gewaehlter_tag_setzen(int32_t tag) {
  z.gewaehlt = tag;
  // Stored one up, so that the empty state (0) reads as "not chosen".
  knopf_setzen(KALENDER_ICON_LUPE_TAG, static_cast<uint32_t>(tag + 1));
}

// Returns a valid column for any day: one before the first column gives the first, one that no
// column covers otherwise gives the last. It searches the columns as last built, so it has to run
// after spalten_bauen when the magnifier or the chosen day changed.
int spalte_von_tag(int32_t tag) {
  const int32_t o = tag - Kalender_Get_Saisonstart();
  for (int i = 0; i < KALENDER_SPALTEN; ++i)
    if (o >= z.spalten[i].erster_tag && o <= z.spalten[i].letzter_tag) return i;
  return o < z.spalten[0].erster_tag ? 0 : KALENDER_SPALTEN - 1;
}

// Builds the columns and scrolls so that the chosen day's column stands in
// the middle of the view.
void spalten_bauen() {
  // Without the strip's icon the old columns and scroll position stay as they are.
  if (Menue_Screen_Icon_Aus_Nummer(KALENDER_ICON_SPALTEN) == nullptr) {
    Debug_Printf("Ligen_Kalender_Scrollscreen_Bauen: found_icon==NULL!\n");
    return;
  }
  const int32_t start = Kalender_Get_Saisonstart();
  const Kalender_Datum* d = Kalender_Get_Datum(start, true);
  // The first weekday decides where the columns break; Thursday stands in when the date is
  // missing. The magnifier's start depends on the chosen day, which therefore has to be stored
  // before this call.
  Kalender_Spalten_Berechnen(d ? d->Wochentag : DONNERSTAG, schaltsaison(), Kalender_Lupe_An(),
                             Kalender_Lupe_Starttag(), z.spalten);
  // Has to follow the computation above, since it searches the new columns.
  const int mitte = spalte_von_tag(gewaehlter_tag());
  // If 10 columns were visible, chosen column 12 would put column 7 first. Near the season's ends
  // the clamp wins and the chosen column stands off centre.
  z.erste_sichtbare = std::clamp(mitte - KALENDER_SICHTBARE_SPALTEN / 2, 0,
                                 KALENDER_SPALTEN - KALENDER_SICHTBARE_SPALTEN);
}

void alles_zeichnen() {
  for (int n : {KALENDER_ICON_TITEL, KALENDER_ICON_LUPE, KALENDER_ICON_INFO, KALENDER_ICON_SPALTEN, KALENDER_ICON_LINKS,
                KALENDER_ICON_RECHTS})
    refresh(n);
  zeigen();
}

// --- Procedures of the icons ------------------------------------------------

void titel_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  Font* f = Font_Get(FONT_TEXT);
  if (b == nullptr || f == nullptr) return;
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, dunkel());
  const Datum d = datum(Kalender_Get_Saisonstart());
  // The second year is cut to two digits with a leading zero: 1999 gives "Saison 1999/00".
  Text_Ausgabe(b, f, "^c%05d^ubSaison %d/%02d^ue", 4, 12, static_cast<int>(gold()), d.jahr, (d.jahr + 1) % 100);
}

// Shared by the magnifier and the two scroll buttons, told apart by their number. Only the
// magnifier has a lit state; the arrows keep the pale colour.
void knopf_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  Font* f = Font_Get(FONT_KLEIN);
  if (b == nullptr || f == nullptr) return;
  const bool an = icon->nummer == KALENDER_ICON_LUPE && Kalender_Lupe_An();
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, an ? gold() : blass());
  // Painted one pixel smaller on each side over the first fill, which leaves that fill as the
  // border.
  Bitmap_Rechteck_Fuellen(b, 1, 1, b->breite - 2, b->hoehe - 2, farbe(28, 44, 110));
  const char* text = icon->nummer == KALENDER_ICON_LUPE ? "Lupe" : icon->nummer == KALENDER_ICON_LINKS ? "<" : ">";
  Text_Ausgabe(b, f, "^c%05d^tz%04d%s", 0, b->hoehe / 2 + 4, static_cast<int>(an ? gold() : blass()), b->breite / 2,
               text);
}

void info_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  Font* f = Font_Get(FONT_TEXT);
  if (b == nullptr || f == nullptr) return;
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, dunkel());
  int32_t erster = 0, letzter = 0;
  // The column number is valid by construction, so this fails only while the calendar is not
  // initialised; the panel then stays empty.
  if (!Kalender_Spalte_Tage(spalte_von_tag(gewaehlter_tag()), &erster, &letzter)) return;
  // The appointments and matches on the left, each row kept to its half so
  // that a long one does not run into the pairings; a panel too narrow for
  // both (the fixtures of the table stand beside it) shows them alone.
  const bool schmal = b->breite < PAARUNGEN_X + 200;
  // A bitmap of its own, because its edge cuts off long rows. The limit for showing both halves is
  // 262 + 200 = 462 pixels; the panel in haupt() is 232 wide, so there the list gets the full
  // width. It has to be freed before any return further down.
  Bitmap* links = Bitmap_Anlegen(schmal ? b->breite : PAARUNGEN_X - 8, b->hoehe, b->bits);
  if (links == nullptr) return;
  Bitmap_Rechteck_Fuellen(links, 0, 0, links->breite, links->hoehe, dunkel());
  // The tabs are widened for the very font that draws the rows here; the help and the menus do the
  // same with their own fonts.
  const std::string text = Kalender_Datum_Tabs(Kalender_Spalte_Info(erster, letzter, manager()), f);
  // One row per "^l"; the heading in gold over the whole width.
  std::size_t von = 0;
  // Row 0 is the heading, which is passed over here and drawn later straight into the panel. The
  // test on von keeps substr within the text, and the row limit stops at the last line the panel
  // has room for.
  for (int zeile = 0; von <= text.size() && zeile <= INFO_ZEILEN; ++zeile) {
    const std::size_t bis = text.find("^l", von);
    const std::string teil = text.substr(von, bis == std::string::npos ? std::string::npos : bis - von);
    if (zeile > 0) Text_Ausgabe(links, f, "^c%05d%s", 4, 12 + 12 * zeile, static_cast<int>(blass()), teil.c_str());
    if (bis == std::string::npos) break;
    // Steps over the two characters of "^l".
    von = bis + 2;
  }
  // A heading too wide for the panel breaks before "bis"; the rows move down.
  std::string kopf = text.substr(0, text.find("^l")), kopf_2;
  const std::size_t bis_zum = kopf.find(" bis ");
  // "Termine vom A bis zum B:" becomes "Termine vom A" and "bis zum B:". The blank before "bis" is
  // dropped from both parts. A heading for a single day has no "bis" and stays on one line.
  if (Text_Breite(f, kopf.c_str()) > b->breite - 8 && bis_zum != std::string::npos) {
    kopf_2 = kopf.substr(bis_zum + 1);
    kopf.erase(bis_zum);
  }
  const int versatz = kopf_2.empty() ? 0 : 12;
  // Leaves out the top 14 pixel rows, where the heading goes. With a heading of two lines the list
  // lands 12 pixels lower and loses as much at the bottom, so the copy stays inside the panel.
  Bitmap_Blit(links, 0, 14, links->breite, links->hoehe - 14 - versatz, b, 0, 14 + versatz);
  Bitmap_Befreien(links);
  // Drawn after the copy and into the panel itself, so the heading may run wider than the left
  // half.
  Text_Ausgabe(b, f, "^c%05d%s", 4, 12, static_cast<int>(gold()), kopf.c_str());
  if (!kopf_2.empty()) Text_Ausgabe(b, f, "^c%05d%s", 4, 24, static_cast<int>(gold()), kopf_2.c_str());
  if (schmal) return;
  // The pairings of the column's match day on the right.
  Kalender_Eintrag e;
  // With no competition in the column the right half stays empty, without its dividing line.
  if (!Kalender_Spalte_Spieltag(erster, letzter, manager(), &e)) return;
  Bitmap_Rechteck_Fuellen(b, PAARUNGEN_X - 4, 18, 1, b->hoehe - 22, farbe(60, 72, 140));
  std::string titel;
  const std::vector<std::string> zeilen = Kalender_Paarungen_Zeilen(e.wettbewerb, e.tag, &titel);
  Text_Ausgabe(b, f, "^c%05d%s", PAARUNGEN_X, 24, static_cast<int>(gold()),
               (std::string(Kalender_Datum_Text_Zahlen(e.tag, false)) + "  " + titel).c_str());
  const std::size_t platz = INFO_ZEILEN - 1;
  for (std::size_t i = 0; i < zeilen.size() && i < platz; ++i) {
    // Of 14 places the last turns into dots when there are more pairings: 14 pairings all show, 20
    // show as 13 and the dots.
    const bool gekuerzt = i + 1 == platz && zeilen.size() > platz;
    Text_Ausgabe(b, f, "^c%05d%s", PAARUNGEN_X, 36 + 12 * static_cast<int>(i), static_cast<int>(blass()),
                 gekuerzt ? "^tl0005..." : zeilen[i].c_str());
  }
}

// The competition rows' tiles and colours.
Farbe_16 zeilen_farbe(int zeile) {
  static const int kFarben[6][3] = {{70, 130, 210}, {90, 170, 110}, {200, 120, 60},
                                    {160, 90, 180}, {60, 160, 170}, {190, 80, 90}};
  // The second modulo keeps the index in 0 to 5 for negative rows too: -1 gives 5.
  const int* c = kFarben[((zeile % 6) + 6) % 6];
  return farbe(c[0], c[1], c[2]);
}

// Up to three characters: each digit, and each letter that begins a word after a blank, hyphen or
// dot. "2. Bundesliga" gives "2B", "DFB-Pokal" gives "DP". A missing name gives an empty text.
std::string kuerzel(int32_t id) {
  const char* name = Wettbewerb_Get_Name(id, false);
  std::string k;
  bool anfang = true;
  for (const char* p = name; p && *p && k.size() < 3; ++p) {
    const unsigned char c = static_cast<unsigned char>(*p);
    if (c >= '0' && c <= '9')
      k += static_cast<char>(c);
    else if (anfang && c != ' ' && c != '.')
      k += static_cast<char>(c);
    anfang = c == ' ' || c == '-' || c == '.';
  }
  return k;
}

// An entry marked as the club's own only says that the club belongs to the competition; whether it
// has a match on that match day has to be looked up among the pairings. Entries without a match
// day number are passed over.
bool team_spielt(const std::vector<Kalender_Eintrag>& e, int team) {
  for (const Kalender_Eintrag& k : e)
    if (k.eigener && k.spieltag >= 0 && Ligen_Tabelle_Paarung_Von_Team(k.wettbewerb, k.spieltag, team) >= 0)
      return true;
  return false;
}

// Paints column i at x in layers, each over the one before: ground, own rows, edge stripe,
// competition tiles, mouse frame, appointment mark, date row. Moving a step changes what covers
// what. The fills are one pixel narrower than the column, which leaves a dark line between
// neighbours.
void spalte_zeichnen(Bitmap* b, Font* f, int x, int i) {
  const int h = b->hoehe;
  const int32_t erster = saison_tag(z.spalten[i].erster_tag), letzter = saison_tag(z.spalten[i].letzter_tag);
  const int32_t heute = Kalender_Get_Tag();
  const int team = manager();
  const std::vector<Kalender_Eintrag> e = Kalender_Spalte_Eintraege(erster, letzter, team);
  // Compared by column and not by day, since a column may span several days and any of them may be
  // the chosen one.
  const bool gewaehlt = spalte_von_tag(gewaehlter_tag()) == i;
  Bitmap_Rechteck_Fuellen(b, x, 0, KALENDER_SPALTE_BREITE - 1, h, i & 1 ? farbe(20, 32, 84) : farbe(26, 40, 100));
  // The rows of the club's own competitions are underlaid.
  for (const Kalender_Eintrag& k : e)
    if (k.eigener)
      Bitmap_Rechteck_Fuellen(b, x, k.zeile * KALENDER_ZEILE_HOEHE, KALENDER_SPALTE_BREITE - 1, KALENDER_ZEILE_HOEHE,
                              farbe(40, 58, 130));
  // Today's column over its whole height, a match of the club over all but
  // the date row.
  if (heute >= erster && heute <= letzter)
    Bitmap_Rechteck_Fuellen(b, x, 0, 3, h, gold());
  else if (team >= 0 && team_spielt(e, team))
    Bitmap_Rechteck_Fuellen(b, x, 0, 3, h - 24, farbe(230, 160, 60));
  // Each competition that plays: its logo on its row's tile, its short name
  // where it has no logo (or the picture cache is full).
  for (const Kalender_Eintrag& k : e) {
    // Entries that share a row paint over each other. They come from the column's last day back to
    // its first, so the tile that stays visible belongs to the earliest day.
    const int y = k.zeile * KALENDER_ZEILE_HOEHE;
    Bitmap_Rechteck_Fuellen(b, x + 5, y + 3, KALENDER_SPALTE_BREITE - 9, KALENDER_ZEILE_HOEHE - 6,
                            zeilen_farbe(k.zeile));
    const int32_t grafik = Wettbewerb_Get_Grafik_Nummer(k.haupt, nullptr);
    const Bitmap* logo = grafik >= 0 ? Kalender_Cache_Bild(KALENDER_WETTBEWERB_BILD + grafik) : nullptr;
    // A logo too large for the tile is treated like a missing one, and the short name is drawn
    // instead.
    if (logo && logo->breite <= KALENDER_SPALTE_BREITE - 9 && logo->hoehe <= KALENDER_ZEILE_HOEHE - 4) {
      Bitmap_Blit_Transparent(logo, 0, 0, logo->breite, logo->hoehe, b,
                              x + 5 + (KALENDER_SPALTE_BREITE - 9 - logo->breite) / 2,
                              y + (KALENDER_ZEILE_HOEHE - logo->hoehe) / 2);
      // A logo cannot change colour as the short name does, so the club's own competition gets
      // gold lines at the tile's top and bottom.
      if (k.eigener) {
        Bitmap_Rechteck_Fuellen(b, x + 5, y + 3, KALENDER_SPALTE_BREITE - 9, 1, gold());
        Bitmap_Rechteck_Fuellen(b, x + 5, y + KALENDER_ZEILE_HOEHE - 4, KALENDER_SPALTE_BREITE - 9, 1, gold());
      }
      continue;
    }
    Text_Ausgabe(b, f, "^c%05d^tz%04d%s", x + 4, y + 15, static_cast<int>(k.eigener ? gold() : blass()),
                 (KALENDER_SPALTE_BREITE - 9) / 2, kuerzel(k.haupt).c_str());
  }
  // The column under the mouse: its seven day rows framed in light.
  if (i == z.markiert)
    for (int r = 0; r < 7; ++r) {
      const int y = r * KALENDER_ZEILE_HOEHE, w = KALENDER_SPALTE_BREITE - 1;
      Bitmap_Rechteck_Fuellen(b, x, y, w, 1, blass());
      Bitmap_Rechteck_Fuellen(b, x, y + KALENDER_ZEILE_HOEHE - 1, w, 1, blass());
      Bitmap_Rechteck_Fuellen(b, x, y, 1, KALENDER_ZEILE_HOEHE, blass());
      Bitmap_Rechteck_Fuellen(b, x + w - 1, y, 1, KALENDER_ZEILE_HOEHE, blass());
    }
  // Appointments: a red mark in the top corner.
  if (team >= 0 && !termine(erster, letzter, team).empty())
    Bitmap_Rechteck_Fuellen(b, x + KALENDER_SPALTE_BREITE - 7, 1, 5, 5, farbe(224, 84, 72));
  // A column of several days is labelled with the weekday and date of its first day.
  const Kalender_Datum* d = Kalender_Get_Datum(erster, true);
  // Row 6, the last of the seven; the competitions use rows 0 to 5.
  const int y = 6 * KALENDER_ZEILE_HOEHE;
  if (gewaehlt) Bitmap_Rechteck_Fuellen(b, x, y, KALENDER_SPALTE_BREITE - 1, KALENDER_ZEILE_HOEHE, farbe(60, 72, 140));
  if (d) {
    const std::string wt = std::string(d->Wochentag_Name).substr(0, 2);
    Text_Ausgabe(b, f, "^c%05d^tz0014%s", x + 3, y + 10, static_cast<int>(gewaehlt ? gold() : blass()), wt.c_str());
    Text_Ausgabe(b, f, "^c%05d^tz0014%d.%d.", x + 3, y + 20, static_cast<int>(gewaehlt ? gold() : blass()), d->Tag,
                 d->Monat);
  }
}

// Redraws the whole view each time. The limits of erste_sichtbare guarantee that the column
// numbers passed on stay inside the table.
void spalten_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  Font* f = Font_Get(FONT_KLEIN);
  if (b == nullptr || f == nullptr) return;
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, dunkel());
  for (int v = 0; v < KALENDER_SICHTBARE_SPALTEN; ++v)
    spalte_zeichnen(b, f, v * KALENDER_SPALTE_BREITE, z.erste_sichtbare + v);
}

// The column and row under the mouse; false outside the strip.
bool unter_maus(const Menue_Icon* icon, int* spalte, int* zeile) {
  // From screen position to position within the strip.
  const int mx = Maus_X() - icon->x, my = Maus_Y() - icon->y;
  // The negative values have to go before the division: it rounds towards zero and would count a
  // pointer just left of the strip as being in the first column.
  if (mx < 0 || my < 0 || mx >= icon->breite || my >= icon->hoehe) return false;
  *spalte = std::min(z.erste_sichtbare + mx / KALENDER_SPALTE_BREITE, KALENDER_SPALTEN - 1);
  *zeile = my / KALENDER_ZEILE_HOEHE;
  return true;
}

// The match day is passed on one higher than the calendar's entries count it. The table's buttons
// are set first and the switch to its page comes last.
void tabelle_oeffnen(int32_t wettbewerb, int32_t spieltag) {
  Ligen_Tabelle_Wettbewerb_Buttons(wettbewerb, spieltag + 1, false);
  // The table opens on this match day, not on the club's next one.
  knopf_setzen(LIGA_ICON_NAECHSTES_SPIEL, 0);
  Menue_Untermenue_Fuenf(LIGA_ICON_TABELLE_MENUE, 0);
}

void spalten_klick(Menue_Icon* icon, uint32_t) {
  if (icon == nullptr) {
    Debug_Printf("Kalender_Set_Lupe_Starttag: found_icon==NULL!\n");
    return;
  }
  int spalte = 0, zeile = 0;
  if (!unter_maus(icon, &spalte, &zeile)) return;
  int32_t erster = 0, letzter = 0;
  Kalender_Spalte_Tage(spalte, &erster, &letzter);
  // Counts clicks on the same cell in a row: the first gives 0, the second 1, the third 2, and
  // another cell starts again at 0. Kalender_Spalte_Klick_Wahl uses the number to step through
  // competitions that share the row.
  if (spalte == z.klick_spalte && zeile == z.klick_zeile)
    ++z.klick_wiederholung;
  else
    z.klick_wiederholung = 0;
  z.klick_spalte = spalte;
  z.klick_zeile = zeile;
  const std::vector<Kalender_Eintrag> e = Kalender_Spalte_Eintraege(erster, letzter, manager());
  // Also answers for an empty row, with the club's own competition in that column if there is one;
  // -1 when neither exists.
  const int wahl = Kalender_Spalte_Klick_Wahl(e, zeile, z.klick_wiederholung);
  // The date row never opens the table, even though a choice may have been found; a click there
  // selects the column.
  if (zeile < 6 && wahl >= 0) {
    tabelle_oeffnen(e[static_cast<std::size_t>(wahl)].wettbewerb, e[static_cast<std::size_t>(wahl)].spieltag);
    return;
  }
  // Elsewhere the column becomes the chosen one: its appointments are listed.
  Kalender_Lupe_Refresh(erster);
}

const char* spalten_hilfe(Menue_Icon* icon) {
  int spalte = 0, zeile = 0;
  if (icon == nullptr || !unter_maus(icon, &spalte, &zeile)) return nullptr;
  int32_t erster = 0, letzter = 0;
  Kalender_Spalte_Tage(spalte, &erster, &letzter);
  // Static because the caller gets a bare pointer into it; the next call overwrites the text.
  static std::string text;
  const std::string info = Kalender_Datum_Tabs(Kalender_Spalte_Info(erster, letzter, manager()), Font_Get(FONT_HILFE));
  // Rows of the list as rows of the help text.
  text.clear();
  for (std::size_t p = 0; p < info.size(); ++p) {
    if (info.compare(p, 2, "^l") == 0 && p + 2 < info.size()) {
      text += "^l";
      ++p;
      continue;
    }
    text += info[p];
  }
  return text.c_str();
}

// The pairings of a match row, as a menu beside it.
Menue_Kontextmenue* paarungen_menue(Menue_Kontextmenue* liste, int eintrag) {
  // The menu keeps pointers into the title and the rows, so all three have to outlive the call. A
  // second call reuses them, which makes only the latest menu valid.
  static Menue_Kontextmenue menue;
  static std::string titel;
  static std::vector<std::string> zeilen;
  if (liste == nullptr || eintrag < 0 || eintrag >= KONTEXT_EINTRAEGE) return nullptr;
  // Reads back what spalten_kontext stored with the row: the competition in index_2, the day in
  // index_1.
  zeilen = Kalender_Paarungen_Zeilen(liste->index_2[eintrag], liste->index_1[eintrag], &titel);
  Menue_Init_Kontextmenue(&menue, titel.c_str(), 0, EINTRAG_OHNE_HELL, nullptr);
  // More pairings than the menu has entries are cut off.
  for (std::size_t i = 0; i < zeilen.size() && i < static_cast<std::size_t>(KONTEXT_EINTRAEGE); ++i)
    menue.text[i] = zeilen[i].c_str();
  return &menue;
}

// The right-click menu of a column: appointments first, then the matches, where each match row
// leads on to its pairings through paarungen_menue.
Menue_Kontextmenue* spalten_kontext(Menue_Icon* icon) {
  // Static for the same reason as in paarungen_menue: the menu points into the title and the rows.
  static Menue_Kontextmenue menue;
  static std::string titel;
  static std::vector<Kalender_Menue_Zeile> zeilen;
  int spalte = 0, zeile = 0;
  if (icon == nullptr || !unter_maus(icon, &spalte, &zeile)) return nullptr;
  int32_t erster = 0, letzter = 0;
  Kalender_Spalte_Tage(spalte, &erster, &letzter);
  titel = titel_text(erster, letzter, false);
  zeilen = Kalender_Spalte_Menue_Zeilen(erster, letzter, manager());
  // Has to happen before the pointers are taken below, because replacing a text can move its
  // characters.
  for (Kalender_Menue_Zeile& reihe : zeilen) reihe.text = Kalender_Datum_Tabs(reihe.text, Font_Get(FONT_MENUE));
  Menue_Init_Kontextmenue(&menue, titel.c_str(), 0, EINTRAG_OHNE_HELL, nullptr);
  for (std::size_t i = 0; i < zeilen.size() && i < static_cast<std::size_t>(MENUE_ZEILEN); ++i) {
    menue.text[i] = zeilen[i].text.c_str();
    // Bit 1 marks a match, which can be chosen and has a submenu; the other rows are text only.
    const bool match = zeilen[i].flags & 1;
    menue.status[i] = static_cast<uint16_t>(match ? EINTRAG_AN : EINTRAG_OHNE_HELL);
    // Bit 2 sits on the last appointment and separates the appointments from what follows. It is
    // added to the status, so it has to come after the assignment above.
    if (zeilen[i].flags & 2) menue.status[i] |= EINTRAG_TRENNER;
    if (match) {
      // The submenu is built from these two numbers alone, so day and competition must not change
      // places.
      menue.index_1[i] = zeilen[i].tag;
      menue.index_2[i] = zeilen[i].wettbewerb;
      menue.untermenue[i] = &paarungen_menue;
    }
  }
  return &menue;
}

// Every pass of the menus while the calendar stands: moving the mouse over or
// off a column switches its highlight. The hook takes itself off once the
// screen is gone.
void maus_verfolgen(int, int, int) {
  const Menue_Icon* icon = Menue_Screen_Icon_Aus_Nummer(KALENDER_ICON_SPALTEN);
  if (!Kalender_Screen_Offen() || icon == nullptr || !Menue_Screen_Icon_Ist_Vorhanden(KALENDER_ICON_SPALTEN)) {
    z.markiert = -1;
    Menue_Hook_Prozedur_Setzen(&maus_verfolgen, 1);
    return;
  }
  int spalte = -1, zeile = 0;
  if (!unter_maus(icon, &spalte, &zeile)) spalte = -1;
  // Without this the strip would be redrawn on each pass of the menus. Leaving the strip gives -1,
  // which differs from a lit column and so switches it off.
  if (spalte == z.markiert) return;
  z.markiert = spalte;
  refresh(KALENDER_ICON_SPALTEN);
  zeigen();
}

void lupe_klick(Menue_Icon*, uint32_t) {
  // Toggled first, because spalten_bauen asks Kalender_Lupe_An. The rebuild also scrolls back to
  // the chosen day.
  knopf_setzen(KALENDER_ICON_LUPE, Kalender_Lupe_An() ? 0 : 1);
  spalten_bauen();
  alles_zeichnen();
}

void blaettern_klick(Menue_Icon* icon, uint32_t) {
  if (icon == nullptr) return;
  // Half a view per click, so half of the columns seen before stay in sight.
  const int schritt = icon->nummer == KALENDER_ICON_LINKS ? -(KALENDER_SICHTBARE_SPALTEN / 2)
                                                          : KALENDER_SICHTBARE_SPALTEN / 2;
  const int vorher = z.erste_sichtbare;
  // Only the view moves, not the chosen day; the next rebuild centres on that day again. With a
  // step of 5, scrolling left from column 3 stops at 0.
  z.erste_sichtbare = std::clamp(z.erste_sichtbare + schritt, 0, KALENDER_SPALTEN - KALENDER_SICHTBARE_SPALTEN);
  // Already at the end of the season, so there is nothing to redraw.
  if (z.erste_sichtbare == vorher) return;
  refresh(KALENDER_ICON_SPALTEN);
  zeigen();
}

// --- The planning buttons beside the frame -----------------------------------------

void planung_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  Font* f = Font_Get(FONT_KLEIN);
  if (b == nullptr || f == nullptr) return;
  // The table button has a number of its own, but whether it is lit is kept under the table's menu
  // entry.
  const int eintrag = icon->nummer == KALENDER_ICON_MENUE ? KALENDER_ICON_MENUE : LIGA_ICON_TABELLE_MENUE;
  const bool an = knopf(eintrag) != 0;
  const Farbe_16 rand = an ? gold() : blass();
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, rand);
  Bitmap_Rechteck_Fuellen(b, 2, 2, b->breite - 4, b->hoehe - 4, farbe(28, 44, 110));
  if (icon->nummer == KALENDER_ICON_MENUE) {
    // A wall calendar: a sheet with its binding and a grid of days.
    Bitmap_Rechteck_Fuellen(b, 7, 8, 20, 18, blass());
    Bitmap_Rechteck_Fuellen(b, 7, 8, 20, 5, farbe(190, 80, 90));
    // Twelve dots of 2 x 2 pixels, 4 apart, at x 9 to 21 and y 15 to 23, which keeps them on the
    // sheet and below its binding.
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 4; ++c) Bitmap_Rechteck_Fuellen(b, 9 + 4 * c, 15 + 4 * r, 2, 2, dunkel());
  } else {
    // A table: rows of a list.
    Bitmap_Rechteck_Fuellen(b, 7, 8, 20, 18, blass());
    for (int r = 0; r < 4; ++r) Bitmap_Rechteck_Fuellen(b, 9, 10 + 4 * r, 16, 2, dunkel());
  }
}

void tabelle_knopf_klick(Menue_Icon*, uint32_t) { Menue_Untermenue_Fuenf(LIGA_ICON_TABELLE_MENUE, 0); }

// Built on the first call and then kept. Pointers to its entries are handed to the menu, so the
// vector must not grow later. The table ends with an entry numbered -1.
std::vector<Menue_Icon>& planung() {
  static std::vector<Menue_Icon> t = Icon_Tabelle({
      // clang-format off
      {.nummer = KALENDER_ICON_TABELLE_KNOPF, .x = 603, .y = 202, .w = 34, .h = 34, .ebene = 2, .fuellung = 23,
       .klick = &tabelle_knopf_klick, .refresh = &planung_refresh, .info = "Tabelle & Paarungen"},
      {.nummer = KALENDER_ICON_MENUE, .x = 603, .y = 238, .w = 34, .h = 34, .ebene = 2, .fuellung = 23,
       .klick = &Kalender_Screen_Prozedur, .refresh = &planung_refresh, .info = "Kalender"},
      // clang-format on
  });
  return t;
}

constexpr const char* kInfoLupe = "Lupe: jeden Tag einzeln zeigen";
constexpr const char* kInfoSpalten = "Linke Maustaste: Tabelle des Wettbewerbs, rechte Maustaste: Termine und Spiele"_w;

// The page's own icons, built once like planung(). The panel doubles as the sign that the screen
// is open, see Kalender_Screen_Offen. The strip is seven rows high, six for competitions and one
// for the date, with a scroll button on either side.
std::vector<Menue_Icon>& haupt() {
  constexpr int streifen_breite = KALENDER_SPALTE_BREITE * KALENDER_SICHTBARE_SPALTEN;
  constexpr int streifen_hoehe = 7 * KALENDER_ZEILE_HOEHE;
  static std::vector<Menue_Icon> t = Icon_Tabelle({
      // clang-format off
      {.nummer = KALENDER_ICON_PANEL, .bild = LIGA_BILD_PANEL, .x = 0, .y = 40, .w = 596, .h = 400, .ebene = 0,
       .flags = ICON_OHNE_MAUS},
      // The table's competition buttons and fixtures stand at the left
      // (calendar mode); the season's name, the table's calendar buttons
      // (from y 91), the magnifier and the chosen days' appointments right
      // of them.
      {.nummer = KALENDER_ICON_TITEL, .x = 356, .y = 68, .w = 232, .h = 18, .fuellung = 23, .flags = ICON_OHNE_MAUS,
       .refresh = &titel_refresh},
      {.nummer = KALENDER_ICON_LUPE, .x = 508, .y = 88, .w = 80, .h = 20, .fuellung = 23,
       .klick = &lupe_klick, .refresh = &knopf_refresh, .info = kInfoLupe},
      {.nummer = KALENDER_ICON_INFO, .x = 356, .y = 112, .w = 232, .h = 154, .fuellung = 23,
       .flags = ICON_OHNE_MAUS, .refresh = &info_refresh},
      {.nummer = KALENDER_ICON_SPALTEN, .x = KALENDER_STREIFEN_X, .y = KALENDER_STREIFEN_Y, .w = streifen_breite,
       .h = streifen_hoehe, .fuellung = 23, .klick = &spalten_klick, .refresh = &spalten_refresh,
       .hilfe = &spalten_hilfe, .kontext = &spalten_kontext, .info = kInfoSpalten},
      {.nummer = KALENDER_ICON_LINKS, .x = 2, .y = KALENDER_STREIFEN_Y, .w = 14, .h = streifen_hoehe, .fuellung = 23,
       .klick = &blaettern_klick, .refresh = &knopf_refresh},
      {.nummer = KALENDER_ICON_RECHTS, .x = KALENDER_STREIFEN_X + streifen_breite + 2, .y = KALENDER_STREIFEN_Y,
       .w = 14, .h = streifen_hoehe, .fuellung = 23, .klick = &blaettern_klick, .refresh = &knopf_refresh},
      // clang-format on
  });
  return t;
}

}  // namespace

// --- Texts ---------------------------------------------------------------------------

std::vector<Kalender_Eintrag> Kalender_Spalte_Eintraege(int32_t erster, int32_t letzter, int team) {
  // One entry for each main competition and day, from the last day back to the first.
  // spalte_zeichnen and Kalender_Spalte_Spieltag rely on that order.
  std::vector<Kalender_Eintrag> v;
  if (!Kalender_Ist_Initialisiert()) return v;
  int32_t ids[128];
  for (int32_t tag = letzter; tag >= erster; --tag) {
    const int n = Kalender_Get_Spieltag(tag, true, ids);
    // Started anew for each day: several groups of a competition on one day merge into one entry,
    // while the same competition on two days gives two.
    std::vector<int32_t> gesehen;
    // The count returned may exceed the array, hence the second limit here and in the inner loop.
    for (int i = 0; i < n && i < 128; ++i) {
      const int32_t haupt = Wettbewerb_Get_Haupt_Id(ids[i]);
      if (haupt < 0 || std::find(gesehen.begin(), gesehen.end(), haupt) != gesehen.end()) continue;
      gesehen.push_back(haupt);
      Kalender_Eintrag e;
      e.wettbewerb = ids[i];
      e.haupt = haupt;
      e.tag = tag;
      int32_t rest = 0;
      e.spieltag = Kalender_Get_Spieltag_Nummer(tag, ids[i], &rest);
      int32_t position = -1;
      Wettbewerb_Get_Grafik_Nummer(haupt, &position);
      // The row comes from the competition's graphic position if that lies in 0 to 5, otherwise
      // from its number: main competition 20 lands in row 2. Negative numbers were skipped above,
      // so the row stays within 0 to 5.
      e.zeile = position >= 0 && position < 6 ? position : static_cast<int>(haupt % 6);
      // The club's group or stage, when it plays in another one of the competition.
      for (int k = 0; k < n && k < 128 && team >= 0; ++k)
        if (Wettbewerb_Get_Haupt_Id(ids[k]) == haupt && Wettbewerb_Hat_Team(ids[k], team)) {
          e.eigener = true;
          // From here the entry stands for the club's own group, so the table and the pairings
          // open on that one. The search runs on, so the last match in the day's list counts.
          e.wettbewerb = ids[k];
          e.spieltag = Kalender_Get_Spieltag_Nummer(tag, ids[k], &rest);
        }
      v.push_back(e);
    }
  }
  return v;
}

std::vector<Kalender_Menue_Zeile> Kalender_Spalte_Menue_Zeilen(int32_t erster, int32_t letzter, int team) {
  std::vector<Kalender_Menue_Zeile> v;
  // Value 8 marks a plain text row; day and competition stay -1 because there is nothing to open.
  for (const std::string& t : termine(erster, letzter, team)) v.push_back({t, 8, -1, -1});
  // The separator goes on the last appointment, and only if there is one.
  if (!v.empty()) v.back().flags |= 2;
  const std::size_t termine_anzahl = v.size();
  // Day by day from the first; the competitions of a day as the calendar lists them.
  for (int32_t tag = erster; tag <= letzter; ++tag) {
    // Asked for one day at a time, because a query for the whole span would come back with the
    // last day first.
    std::vector<Kalender_Eintrag> e = Kalender_Spalte_Eintraege(tag, tag, team);
    for (const Kalender_Eintrag& k : e) {
      const char* name = Wettbewerb_Get_Name(k.haupt, false);
      v.push_back({datum_zeile(tag, name ? name : ""), 1, tag, k.wettbewerb});
    }
  }
  // Compared with the number of appointments, so the note also appears below them when only the
  // matches are missing.
  if (v.size() == termine_anzahl) v.push_back({"^tl0005Es finden keine Spiele statt.", 8, -1, -1});
  // The rest is cut off to fit the context menu, and the info list built from these rows inherits
  // that limit.
  if (v.size() > static_cast<std::size_t>(MENUE_ZEILEN)) v.resize(MENUE_ZEILEN);
  return v;
}

// The heading and the rows as one text, joined by "^l" with no mark at the end. info_refresh
// splits it there again.
std::string Kalender_Spalte_Info(int32_t erster, int32_t letzter, int team) {
  std::string text = titel_text(erster, letzter, true);
  const std::vector<Kalender_Menue_Zeile> zeilen = Kalender_Spalte_Menue_Zeilen(erster, letzter, team);
  int n = 0;
  // Inside this loop z is a row of the list and hides the screen's state of the same name.
  for (const Kalender_Menue_Zeile& z : zeilen) {
    // Exactly 15 rows are shown in full; from 16 on, 14 rows and a line of dots take the 15
    // places.
    if (n == INFO_ZEILEN - 1 && zeilen.size() > static_cast<std::size_t>(INFO_ZEILEN)) {
      text += "^l   ...";
      break;
    }
    text += "^l" + z.text;
    ++n;
  }
  return text;
}

std::string Kalender_Datum_Tabs(const std::string& text, Font* f) {
  // Without a font nothing can be measured, and the text keeps its stops at 60 and 70.
  if (f == nullptr) return text;
  // The date takes the width of "00.00.0000", the text starts after a gap.
  const int datum = Text_Breite(f, "00.00.0000") + 2;
  // The old stops are the minimum. A date 75 pixels wide gives 77 and 87, one 50 wide keeps 60 and
  // 70; the gap between them is at least 10.
  const int stops[2] = {std::max(60, datum), std::max(70, datum + 10)};
  const char* const alt[2] = {"^tr0060", "^tl0070"};
  std::string v;
  for (std::size_t p = 0; p < text.size();) {
    int i = 0;
    while (i < 2 && text.compare(p, 7, alt[i]) != 0) ++i;
    // No tab code starts here, so a single character is copied and the search goes on at the next.
    if (i == 2) {
      v += text[p++];
      continue;
    }
    // The third character of the code, r or l, is taken over, and four digits keep the code at its
    // fixed length.
    v += Temp_Sprintf("^t%c%04d", alt[i][2], stops[i]);
    p += 7;
  }
  return v;
}

// Prefers the earliest match day of the club's own competitions, otherwise takes the earliest of
// any. The result is false for a column without matches; eintrag may be null when only that answer
// matters.
bool Kalender_Spalte_Spieltag(int32_t erster, int32_t letzter, int team, Kalender_Eintrag* eintrag) {
  const std::vector<Kalender_Eintrag> e = Kalender_Spalte_Eintraege(erster, letzter, team);
  // The entries run from the column's last day back: the last one of a kind
  // is the earliest.
  const Kalender_Eintrag *eigener = nullptr, *irgendeiner = nullptr;
  for (const Kalender_Eintrag& k : e) {
    if (k.eigener) eigener = &k;
    irgendeiner = &k;
  }
  const Kalender_Eintrag* wahl = eigener ? eigener : irgendeiner;
  if (wahl == nullptr) return false;
  // Copied out, because the pointers lead into the local list.
  if (eintrag) *eintrag = *wahl;
  return true;
}

std::vector<std::string> Kalender_Paarungen_Zeilen(int32_t wettbewerb, int32_t tag, std::string* titel) {
  std::vector<std::string> v;
  const Wettbewerb_Info* info = Wettbewerb_Get_Info(wettbewerb);
  // Cleared before the first return, so that a failed lookup leaves no earlier title behind.
  if (titel) titel->clear();
  if (info == nullptr) {
    v.push_back("Keine Informationen!");
    return v;
  }
  int32_t leg = 0;
  // Yields the round and, through leg, which of its matches falls on this day. Both are needed
  // below to pick the right games.
  const int32_t runde = Kalender_Get_Spieltag_Nummer(tag, wettbewerb, &leg);
  if (titel) {
    const std::string name = Wettbewerb_Get_Name(wettbewerb, true);
    // This tag is the round's name and hides the day number of the same name. A competition name
    // that already contains "Halbfinale" does not get it a second time.
    const std::string tag = Wettbewerb_Get_Spieltag_Name(wettbewerb, runde);
    // The round after the name, unless the name says it already.
    *titel = name.find(tag) == std::string::npos ? name + ", " + tag : name;
  }
  int anzahl = 0;
  const Spiele_Spiel* spiele = Spiele_Liste_Spiele(Wettbewerb_Get_Spiele_Nummer(wettbewerb), &anzahl);
  const int farbe_text = static_cast<int>(farbe(220, 226, 240));
  // Each club in its own colour: the clubs of the managers at this machine
  // stand out in gold, and so does the result of their matches.
  auto farbe_von = [&](int team) {
    // The range test comes first, so Team_Hat_Manager is not asked about a number outside the club
    // table.
    return team >= 0 && team < Team_Anzahl() && Team_Hat_Manager(team) ? static_cast<int>(gold()) : farbe_text;
  };
  for (int i = 0; spiele && i < anzahl && runde >= 0; ++i) {
    const Spiele_Spiel& s = spiele[i];
    // Leaves out other rounds, the other leg, and pairings in which a club is still open.
    if (s.runde != runde || s.spiel != leg || s.heim < 0 || s.gast < 0) continue;
    // A negative home score means that there is no result yet.
    const std::string ergebnis = s.tore_heim >= 0 ? Temp_Sprintf("%d:%d", s.tore_heim, s.tore_gast)
                                                  : std::string("-:-");
    const int heim = farbe_von(s.heim), gast = farbe_von(s.gast);
    // Home club at 5, dash centred at 147, away club at 165, result at 290. The result takes the
    // home club's colour if that is gold, otherwise the away club's, so it turns gold when either
    // side has a manager.
    v.push_back(Temp_Sprintf("^c%05d^tl0005%s^c%05d^tz0147-^tl0165^c%05d%s^c%05d^tl0290%s", heim, team_name(s.heim),
                             farbe_text, gast, team_name(s.gast), heim != farbe_text ? heim : gast, ergebnis.c_str()));
  }
  // Covers a round that was not found, a missing match list and a draw still to come, so callers
  // get at least one row.
  if (v.empty()) v.push_back("Die Paarungen stehen noch nicht fest.");
  return v;
}

// With entries 2 and 5 in the clicked row, repeated clicks give 2, 5, 2 and so on. An empty row
// falls back to the first entry of the club's own competitions, then to -1. A negative count is
// treated as 0.
int Kalender_Spalte_Klick_Wahl(const std::vector<Kalender_Eintrag>& eintraege, int zeile, int wiederholung) {
  std::vector<int> in_zeile;
  for (std::size_t i = 0; i < eintraege.size(); ++i)
    if (eintraege[i].zeile == zeile) in_zeile.push_back(static_cast<int>(i));
  if (!in_zeile.empty()) return in_zeile[static_cast<std::size_t>(std::max(wiederholung, 0)) % in_zeile.size()];
  for (std::size_t i = 0; i < eintraege.size(); ++i)
    if (eintraege[i].eigener) return static_cast<int>(i);
  return -1;
}

// --- Magnifier ---------------------------------------------------------------------------

bool Kalender_Lupe_An() { return knopf(KALENDER_ICON_LUPE) != 0; }

// The chosen day goes in as an offset from the season's start, and the result is handed on to
// Kalender_Spalten_Berechnen.
int32_t Kalender_Lupe_Starttag() {
  return Kalender_Lupe_Erster_Tag(gewaehlter_tag() - Kalender_Get_Saisonstart(), schaltsaison());
}

void Kalender_Lupe_Refresh(int32_t tag) {
  const int32_t start = Kalender_Get_Saisonstart();
  // Keeps the chosen day inside the season: with a start on day 1000 and 365 days, 1000 to 1364
  // are accepted and 1365 becomes today.
  if (tag < start || tag >= start + saisontage()) tag = Kalender_Get_Tag();
  gewaehlter_tag_setzen(tag);
  // The day is stored even while the screen is closed and takes effect at the next opening.
  if (!Kalender_Screen_Offen()) return;
  spalten_bauen();
  alles_zeichnen();
}

// Presets the day for one managed club without touching z or redrawing. Stored one higher, as
// gewaehlter_tag expects; other clubs are ignored.
void Kalender_Lupe_Tag_Setzen(int team, int32_t tag) {
  if (team >= 0 && team < Team_Anzahl() && Team_Hat_Manager(team))
    Manager_Icon_Button_An_Aus(team, KALENDER_ICON_LUPE_TAG, static_cast<uint32_t>(tag + 1));
}

// First and last day of a column as calendar day numbers, taken from the columns as last built. On
// false the two outputs stay untouched, and either pointer may be null.
bool Kalender_Spalte_Tage(int i, int32_t* erster, int32_t* letzter) {
  if (i < 0 || i >= KALENDER_SPALTEN || !Kalender_Ist_Initialisiert()) return false;
  if (erster) *erster = saison_tag(z.spalten[i].erster_tag);
  if (letzter) *letzter = saison_tag(z.spalten[i].letzter_tag);
  return true;
}

int Kalender_Erste_Sichtbare_Spalte() { return z.erste_sichtbare; }
int Kalender_Markierte_Spalte() { return z.markiert; }

// --- The screen ----------------------------------------------------------------------------

bool Kalender_Screen_Offen() { return Menue_Screen_Icon_Ist_Vorhanden(KALENDER_ICON_PANEL) != 0; }

void Kalender_Planungsknoepfe_Zeigen() {
  // Runs up to the closing entry numbered -1. A button already on the screen is not added again,
  // only redrawn, so the call can be repeated.
  for (Menue_Icon* i = planung().data(); i->nummer != -1; ++i) {
    if (!Menue_Screen_Icon_Ist_Vorhanden(i->nummer)) Menue_Screen_Icon_Hinzufuegen(i);
    refresh(i->nummer);
  }
  // The other planning entries (club comparison, training camps, premiums)
  // stand in the strip on every planning screen, once their screens
  // registered them: a player moves between any two in one click.
  for (int n = MENUE_FUENF_ERSTES + 1; n < MENUE_FUENF_ERSTES + MENUE_FUENF_ANZAHL; ++n) {
    // Already added from planung() above.
    if (n == KALENDER_ICON_MENUE) continue;
    if (Menue_Icon* i = Menue_Screen_Icon_Aus_Nummer(n)) {
      Menue_Screen_Icon_Hinzufuegen(i);
      refresh(n);
    }
  }
}

void Kalender_Screen_Prozedur(Menue_Icon* icon, uint32_t flags) {
  // Serves as click procedure and as opener. A plain click comes without MENUE_OEFFNEN and is
  // passed to the menu's switching; the page is built only when the flag is set.
  if (!(flags & MENUE_OEFFNEN)) {
    Menue_Untermenue_Fuenf(icon ? icon->nummer : KALENDER_ICON_MENUE, flags);
    return;
  }
  // Opening twice would add the icons a second time, and without a club there is no calendar to
  // show.
  if (Kalender_Screen_Offen() || manager() < 0) return;
  // Marks the calendar as the one open entry of its group; planung_refresh reads this to light the
  // button.
  for (int n = MENUE_FUENF_ERSTES; n < MENUE_FUENF_ERSTES + MENUE_FUENF_ANZAHL; ++n)
    knopf_setzen(n, n == KALENDER_ICON_MENUE ? 1 : 0);
  // The frame and the side column are emptied before the new icons go in, otherwise those of the
  // previous page would remain.
  Menue_Screen_Icons_Im_Bereich_Loeschen(0x2 | 0x10, 0, 40, 596, 440);
  Menue_Screen_Icons_Im_Bereich_Loeschen(0x2 | 0x10, SEITENSPALTE_X, 180, 640, 440);
  // A day of another season (a loaded game's) gives way to today.
  Kalender_Lupe_Refresh(gewaehlter_tag());
  // The first click on the new page must not count as a repetition of one made earlier.
  z.klick_spalte = z.klick_zeile = -1;
  // Before the icons are added, so that the strip has its columns when it is first drawn.
  spalten_bauen();
  Menue_Screen_Icons_Hinzufuegen(haupt().data());
  Kalender_Planungsknoepfe_Zeigen();
  // The table's competition buttons and fixtures above the calendar, with
  // the selected match day's dates to jump to.
  Ligen_Tabelle_Kalender_Haelfte_Oeffnen();
  Ligen_Tabelle_Kalender_Buttons_Zeigen();
  // The highlight starts off; the hook set next lights a column as soon as the mouse is over one.
  z.markiert = -1;
  Menue_Seiten_Hook_Setzen(&maus_verfolgen);
  Menue_Screen_Icons_Im_Bereich_Zeichnen(0, REFRESH_BITTE, 0, 40, 640, 440);
  alles_zeichnen();
}

void Kalender_Screen_Init() {
  // Both tables are registered before any opening, because spalten_bauen looks up the strip by
  // number before the page puts it on the screen.
  Menue_Icon_Tabelle_Registrieren(planung().data());
  Menue_Icon_Tabelle_Registrieren(haupt().data());
  z = Zustand{};
}

void Kalender_Screen_Exit() { z = Zustand{}; }
