/*
 * Builds the manager's career page from a table of icons whose callbacks read the current team's
 * highscore data anew at each drawing, help text or click. The table is built once, registered at
 * start-up and put on the screen when the page opens. The cup and offer lists are windows on
 * longer lists: the knob gives the first row, and drawing, help and click reckon from that same
 * row, so that they mean the same entry. A click on an offer compares the club now at that rank
 * with the one drawn, checks the requirements and then starts the change of club.
 */
#include "screens/economy/karriere_screen.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <vector>

#include "economy/highscore.h"
#include "graphics/bitmap.h"
#include "graphics/bitmap_formen.h"
#include "graphics/font.h"
#include "graphics/text.h"
#include "host/cp1252.h"
#include "menu/menue.h"
#include "menu/menue_dienste.h"
#include "menu/menue_requester.h"
#include "menu/menue_zeichnen.h"
#include "records/manager.h"
#include "records/team.h"
#include "records/wert_zugriff.h"
#include "platform/maus.h"
#include "platform/temp.h"
#include "records/kalender.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_abfragen.h"
#include "screens/kit/icon_tabelle.h"
#include "screens/kit/seiten_zeichnen.h"
#include "screens/squad/sonstige_screens.h"

using namespace seiten;

namespace {

// The page's row number indexes both this table and kNamen, so a category moved here has to move
// there as well.
constexpr int kKategorien[KARRIERE_KATEGORIEN] = {HIGHSCORE_MANNSCHAFT, HIGHSCORE_MOTIVATION, HIGHSCORE_VERTRAEGE,
                                                  HIGHSCORE_FINANZEN,   HIGHSCORE_WERBUNG,    HIGHSCORE_MEISTERSCHAFT,
                                                  HIGHSCORE_POKAL};
const char* const kNamen[KARRIERE_KATEGORIEN] = {
    "Mannschaftsentwicklung", "Motivation", "Verträge"_w, "Finanzen", "Werbung", "Meisterschaft", "Pokalwettbewerbe"};
// The index is the medal kind 0..2, the same number that medaillen_farbe,
// Highscore_Medaillen_Zaehlen and an offer's medaillen array are given.
const char* const kMedaillen[3] = {"Sportl. Erfolg", "Finanzen", "Mannschaft"};
constexpr int kTabellenReihen = 15;
constexpr int kPokalReihen = KARRIERE_POKAL_REIHEN;

// Held to 0..100 for the label, the lamp and the help text alike. The row is not checked here: it
// must be 0..KARRIERE_KATEGORIEN-1.
int32_t prozent(int zeile_nr) {
  return std::clamp(Highscore_Get_Wert(aktuelles_team(), kKategorien[zeile_nr], true), 0, 100);
}

// --- Drawing ---------------------------------------------------------------------------------------

// A round medal or lamp: bright when won or lit, dark otherwise.
void scheibe(Bitmap* b, int mx, int my, int r, Farbe_16 c) {
  // Walks the square around the centre and keeps the points within the radius. With r = 5 the
  // offset (3,4) gives 25 and is drawn, (4,4) gives 32 and is not.
  for (int dy = -r; dy <= r; ++dy)
    for (int dx = -r; dx <= r; ++dx)
      if (dx * dx + dy * dy <= r * r) Bitmap_Punkt(b, mx + dx, my + dy, c);
}
// A dark disc has the same colour for all three kinds; the kind counts only when the disc is lit.
Farbe_16 medaillen_farbe(int art, bool hell) {
  if (!hell) return farbe(40, 50, 90);
  return art == 0 ? gold() : art == 1 ? farbe(200, 205, 215) : farbe(205, 130, 70);
}

// --- The parts of the page --------------------------------------------------------------------------

void kategorie_refresh(Menue_Icon* icon, uint32_t) {
  // Without an icon or its bitmap there is nothing to draw on; the page's other refresh callbacks
  // begin with the same guard.
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (!b) return;
  // The icon's frei_1 is the category's row; the icon table steps it by one from icon to icon.
  const int k = icon->frei_1;
  const int32_t p = prozent(k);
  const bool an = Karriere_Lampe_An(p);
  feld(b, an);
  links(b, 8, 11, an ? gold() : blass(), kNamen[k], 200);
  rechts(b, 240, 11, an ? gold() : blass(), zeile("%d %%", p));
  scheibe(b, b->breite - 18, b->hoehe / 2, 6, an ? gold() : farbe(40, 50, 90));
}
const char* kategorie_hilfe(Menue_Icon* icon) {
  // Static because the caller receives a bare pointer: the text has to outlive the call and holds
  // until this function is called again.
  static std::string text;
  text = icon ? Karriere_Kategorie_Hilfe(icon->frei_1, prozent(icon->frei_1)) : "";
  return text.c_str();
}

void medaillen_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (!b) return;
  feld(b, false);
  for (int art = 0; art < 3; ++art) {
    const int n = Highscore_Medaillen_Zaehlen(aktuelles_team(), art);
    scheibe(b, 16, 10 + 16 * art, 5, medaillen_farbe(art, n > 0));
    links(b, 30, 10 + 16 * art, blass(), zeile("%s: %d %s", kMedaillen[art], n, n == 1 ? "Medaille" : "Medaillen"));
  }
}

// Draws the monthly points as bars standing on a base line, with 1400 points as the full height.
void kurve_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (!b) return;
  feld(b, false);
  links(b, 8, 10, gold(), "Punkteverlauf");
  int32_t werte[HIGHSCORE_MONATE] = {};
  // The count is held to the array's size, since the loop below reads that many elements.
  const int n = std::clamp(Highscore_Verlauf_Holen(aktuelles_team(), werte), 0, HIGHSCORE_MONATE);
  // In a bitmap 180 high the foot lies at 174 and the full height is 152, so that the tallest bar
  // ends at 22, below the heading.
  const int unten = b->hoehe - 6, hoehe = b->hoehe - 28;
  Bitmap_Rechteck_Fuellen(b, 6, unten, b->breite - 12, 1, farbe(90, 110, 170));
  // Rounded down, so that the columns together do not run past the base line.
  const int breite = (b->breite - 12) / HIGHSCORE_MONATE;
  for (int i = 0; i < n; ++i) {
    const int32_t w = std::clamp(werte[i], 0, 1400);
    // At a height of 152, 700 points give 76 pixels. A month with no points still gets one pixel,
    // which tells it from a month not rated yet.
    const int h = std::max(1, w * hoehe / 1400);
    Bitmap_Rechteck_Fuellen(b, 7 + i * breite, unten - h, std::max(1, breite - 1), h, gold());
  }
  if (n == 0) links(b, 8, hoehe / 2 + 20, grau(), "Noch keine Monatswertung");
}

// The seasons of the medal table: fifteen from the first year, or the last
// fifteen when more have passed.
int32_t erstes_tabellenjahr() {
  // Without highscore data the first year is 0 and the table counts its seasons from there.
  const uint8_t* d = Highscore_Daten_Holen(aktuelles_team());
  if (!d) return 0;
  // The year lies in the data as four bytes, the lowest first, and is put together byte by byte:
  // 205, 7, 0, 0 give 205 + 7 * 256 = 1997.
  const int32_t erstes = static_cast<int32_t>(d[HS_ERSTES_JAHR] | d[HS_ERSTES_JAHR + 1] << 8 |
                                              d[HS_ERSTES_JAHR + 2] << 16 | d[HS_ERSTES_JAHR + 3] << 24);
  int32_t letztes = erstes;
  Highscore_Historie_Eintrag e;
  // The history is read by index until Highscore_Eintrag returns false. Taking the maximum makes
  // the result independent of the entries' order.
  for (int i = 0; Highscore_Eintrag(aktuelles_team(), i, &e); ++i) letztes = std::max(letztes, e.jahr);
  // The running season may have no entry yet, so the calendar's year counts too.
  if (const Kalender_Datum* h = Kalender_Get_Datum(Kalender_Get_Saisonstart(), false))
    letztes = std::max(letztes, static_cast<int32_t>(h->Jahr));
  // The last of fifteen rows is the first year plus 14. From 1995 to 2009 the difference is 14 and
  // both branches give 1995; with 2010 the table starts at 1996 and ends with 2010.
  return letztes - erstes > 13 ? letztes - 14 : erstes;
}
// A season goes by the year in which it starts; 0 when the calendar gives no date.
int32_t aktuelles_jahr() {
  const Kalender_Datum* h = Kalender_Get_Datum(Kalender_Get_Saisonstart(), false);
  return h ? h->Jahr : 0;
}
// In a medal entry the field runde holds the medal kind 0..2 and not a round, which is why other
// code must sort these entries out before it reads rounds.
bool medaille(int32_t jahr, int art) {
  Highscore_Historie_Eintrag e;
  for (int i = 0; Highscore_Eintrag(aktuelles_team(), i, &e); ++i)
    if (e.wettbewerb == HIGHSCORE_MEDAILLE && e.jahr == jahr && e.runde == art) return true;
  return false;
}
// An entry of whatever kind marks the season as played. The running season counts even without
// one.
bool gespielt(int32_t jahr) {
  Highscore_Historie_Eintrag e;
  for (int i = 0; Highscore_Eintrag(aktuelles_team(), i, &e); ++i)
    if (e.jahr == jahr) return true;
  return jahr == aktuelles_jahr();
}

// tabelle_hilfe turns the mouse position into a row with the same two numbers, and the icon's
// height follows from them: 22 + 15 * 14 + 4 = 236.
constexpr int kTabelleOben = 22, kTabelleReihe = 14;

// Draws fifteen rows whether or not their seasons have come: one without entries shows dashes in
// grey, the running one stands in gold. The three discs of a row are looked up one by one in the
// history.
void tabelle_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (!b) return;
  feld(b, false);
  links(b, 8, 10, gold(), "Ihre Medaillen");
  const int32_t erstes = erstes_tabellenjahr();
  for (int r = 0; r < kTabellenReihen; ++r) {
    const int32_t jahr = erstes + r;
    // The club of that season: the career moves with its manager.
    const char* name = Team_Name(jahr == aktuelles_jahr() ? aktuelles_team()
                                                          : Highscore_Verein_Im_Jahr(aktuelles_team(), jahr));
    const int y = kTabelleOben + r * kTabelleReihe + 6;
    const Farbe_16 c = jahr == aktuelles_jahr() ? gold() : blass();
    rechts(b, 74, y, c, zeile("%d/%d", jahr, jahr + 1));
    links(b, 80, y, gespielt(jahr) ? c : grau(), gespielt(jahr) ? name : "- - -", 230);
    for (int art = 0; art < 3; ++art) scheibe(b, 240 + 16 * art, y, 5, medaillen_farbe(art, medaille(jahr, art)));
  }
}
const char* tabelle_hilfe(Menue_Icon* icon) {
  static std::string text;
  if (!icon) return "";
  // A mouse 50 pixels below the icon's top gives (50 - 22) / 14 = 2, the third row. The clamp lets
  // the heading count as the first row and the lower edge as the last.
  const int r = std::clamp((Maus_Y() - icon->y - kTabelleOben) / kTabelleReihe, 0, kTabellenReihen - 1);
  const int32_t jahr = erstes_tabellenjahr() + r;
  text = jahr < aktuelles_jahr()
             ? zeile("Hier sehen Sie, welche Medaillen Sie im Jahr %d/%d holten.", jahr, jahr + 1)
             : zeile("Nach Abschluß der Saison %d/%d werden hier eventuell Ihre Medaillen eingetragen."_w, jahr,
                     jahr + 1);
  return text.c_str();
}

// Every competition but a base league counts as a cup, its first stage a
// knock-out one or not.
bool ist_pokal(int32_t wettbewerb) {
  // A competition without info is no cup either, so its entry is worded with a place.
  const Wettbewerb_Info* info = Wettbewerb_Get_Info(wettbewerb);
  return info && !info->BASISLIGA;
}

// The cup and league entries of earlier seasons, newest first, at most 100
// (the oldest left out first). A league's place is known at its season's
// end; the round a club has reached in a cup of this season is known once
// the cup has begun, and a manager who plays in a cup must not read that he
// never took part in one: the cups of this season under way head the list.
std::vector<Highscore_Historie_Eintrag> pokal_zeilen() {
  std::vector<Highscore_Historie_Eintrag> v;
  Highscore_Historie_Eintrag e;
  const int32_t jahr = aktuelles_jahr();
  // Medal entries are left out because their runde is no round. Of the running season a cup is
  // taken only with a round above 0, and a league not at all.
  for (int i = 0; Highscore_Eintrag(aktuelles_team(), i, &e); ++i)
    if (e.wettbewerb != HIGHSCORE_MEDAILLE &&
        (e.jahr < jahr || (e.jahr == jahr && e.runde > 0 && ist_pokal(e.wettbewerb))))
      v.push_back(e);
  // Moves the running season behind the earlier ones and keeps the order within both groups. Past
  // A, running X, past B become A, B, X and, once reversed, X, B, A.
  std::stable_partition(v.begin(), v.end(), [jahr](const Highscore_Historie_Eintrag& x) { return x.jahr < jahr; });
  // Has to come before the reversal, while the oldest stand in front: of 103 entries the first 3
  // go, and the running season at the end is kept.
  if (v.size() > 100) v.erase(v.begin(), v.end() - 100);
  std::reverse(v.begin(), v.end());
  return v;
}

constexpr int kPokalOben = 22, kPokalReihe = 12;

// The cup history scrolls when it holds more rows than it shows.
Menue_Scrollbar_Daten pokal_balken;
int pokal_gezeigt = -1;  // the first row the list last drew

// Drawing, help, scrolling and Karriere_Pokal_Jahr ask here for the first row. They must pass the
// length of the list as it is now.
int pokal_erste(int zeilen) {
  return Menue_Listen_Erste_Zeile(aktuelles_team(), KARRIERE_ICON_POKAL_KNAUF, &pokal_balken, zeilen, kPokalReihen);
}

void pokal_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (!b) return;
  feld(b, false);
  links(b, 8, 10, gold(), "Ihre Wettbewerbe");
  const std::vector<Highscore_Historie_Eintrag> v = pokal_zeilen();
  const int erste = pokal_erste(static_cast<int>(v.size()));
  // Noted before the return for an empty list, so that pokal_scroll compares with what was really
  // drawn.
  pokal_gezeigt = erste;
  if (v.empty()) {
    links(b, 8, kPokalOben + 6, grau(), "Sie haben noch an keinem");
    links(b, 8, kPokalOben + 20, grau(), "Pokalwettbewerb teilgenommen");
    return;
  }
  for (int r = 0; r < kPokalReihen && erste + r < static_cast<int>(v.size()); ++r) {
    const Highscore_Historie_Eintrag& e = v[static_cast<std::size_t>(erste + r)];
    const int y = kPokalOben + r * kPokalReihe + 5;
    // This season's rows in the colour the medal table gives it.
    const Farbe_16 c = e.jahr == aktuelles_jahr() ? gold() : blass();
    links(b, 8, y, c, zeile("%d/%d", e.jahr, e.jahr + 1));
    // The name may be null; the format below then gets an empty text instead. For a cup runde is
    // the round reached, for a league the place.
    const char* name = Wettbewerb_Get_Name(e.wettbewerb, false);
    links(b, 86, y, c,
          ist_pokal(e.wettbewerb) ? zeile("%s, %s", name ? name : "", Wettbewerb_Runden_Name(e.wettbewerb, e.runde))
                                  : zeile("%s, Platz %d", name ? name : "", e.runde));
  }
}
const char* pokal_hilfe(Menue_Icon* icon) {
  static std::string text;
  const std::vector<Highscore_Historie_Eintrag> v = pokal_zeilen();
  if (!icon || v.empty()) {
    text =
        "Wenn Sie einmal an einem Pokal teilgenommen haben,^lkönnen Sie an dieser Stelle ablesen, wie weit Sie "
        "gekommen sind.^lAktuelle Wettbewerbe werden erst im folgenden Jahr dargestellt."_w;
    return text.c_str();
  }
  const int erste = pokal_erste(static_cast<int>(v.size()));
  // The upper bound is the last filled row: with two entries it is min(4, 2) - 1 = 1, so a mouse
  // below them still gets the second one's text. The empty list has returned above; here it would
  // put the upper bound at -1, under the lower one.
  const int r = std::clamp((Maus_Y() - icon->y - kPokalOben) / kPokalReihe, 0,
                           std::min(kPokalReihen, static_cast<int>(v.size()) - erste) - 1);
  const Highscore_Historie_Eintrag& e = v[static_cast<std::size_t>(erste + r)];
  // A cup of this season is still under way.
  if (e.jahr >= aktuelles_jahr()) {
    const char* name = Wettbewerb_Get_Name(e.wettbewerb, false);
    text = zeile("In der Saison %d/%d spielen Sie im Wettbewerb '%s' und erreichten bisher die Runde '%s'.", e.jahr,
                 e.jahr + 1, name ? name : "", Wettbewerb_Runden_Name(e.wettbewerb, e.runde));
  } else {
    text = Karriere_Pokal_Hilfe(e);
  }
  return text.c_str();
}

// Rebuilds the list for its length alone, then hands liste_folgen the knob's first row and the one
// last drawn.
void pokal_scroll(Menue_Icon*, int32_t, uint32_t) {
  liste_folgen(KARRIERE_ICON_POKAL, pokal_erste(static_cast<int>(pokal_zeilen().size())), pokal_gezeigt);
}

void angebot_titel_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (!b) return;
  feld(b, false);
  links(b, 8, 9, gold(),
        zeile("Angebote anderer Vereine (Ihr Punktestand: %d)", Highscore_Punktestand(aktuelles_team())));
}

// The offer list scrolls through every rank up to the first empty one; each
// row remembers the club it showed, so that a click on an offer withdrawn
// since is told so.
Menue_Scrollbar_Daten angebot_balken;
int angebote_gezeigt = -1;  // the first rank the list last drew
// -1 means that the row showed no offer. The initialisers must match KARRIERE_ANGEBOTE: further
// elements would start at 0 and pass for a shown club.
int16_t gezeigter_verein[KARRIERE_ANGEBOTE] = {-1, -1, -1, -1, -1};

int angebote_erste() {
  return Menue_Listen_Erste_Zeile(aktuelles_team(), KARRIERE_ICON_ANGEBOT_KNAUF, &angebot_balken,
                                  Karriere_Angebote_Anzahl(), KARRIERE_ANGEBOTE);
}

void angebot_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (!b) return;
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, farbe(12, 20, 56));
  const int reihe = std::clamp<int>(icon->frei_1, 0, KARRIERE_ANGEBOTE - 1);
  // Reset before the early returns below, so that a row which has become empty does not keep its
  // former club.
  gezeigter_verein[reihe] = -1;
  // The first row notes the scroll position for all five and carries the message for an empty
  // list; the other rows then find no rank and stay blank.
  if (reihe == 0) angebote_gezeigt = angebote_erste();
  if (reihe == 0 && Karriere_Angebote_Anzahl() == 0) {
    links(b, 6, 8, grau(), "Leider liegt zur Zeit kein Angebot vor.");
    return;
  }
  const int rang = Karriere_Angebot_Rang(reihe);
  const Highscore_Angebot_Zeile* a = rang >= 0 ? Highscore_Angebot(rang) : nullptr;
  if (!a) return;
  gezeigter_verein[reihe] = a->team;
  const bool erfuellt = Highscore_Angebot_Erfuellt(aktuelles_team(), rang);
  feld(b, erfuellt);
  const Farbe_16 c = erfuellt ? gold() : blass();
  links(b, 6, 8, c, Team_Name(a->team), 126);
  rechts(b, 176, 8, c, zeile("%d", a->punkte));
  // The discs are drawn lit throughout: here the colour names the medal kind, and the number
  // beside it says how many the club demands.
  for (int art = 0; art < 3; ++art) {
    scheibe(b, 190 + 28 * art, 7, 4, medaillen_farbe(art, true));
    links(b, 197 + 28 * art, 8, c, zeile("%dx", a->medaillen[art]));
  }
}
const char* angebot_hilfe(Menue_Icon* icon) {
  static std::string text;
  const int rang = icon ? Karriere_Angebot_Rang(icon->frei_1) : -1;
  text = rang >= 0 ? Karriere_Angebot_Hilfe(aktuelles_team(), rang) : "";
  return text.c_str();
}
void angebot_klick(Menue_Icon* icon, uint32_t) {
  if (!icon) return;
  const int reihe = std::clamp<int>(icon->frei_1, 0, KARRIERE_ANGEBOTE - 1);
  // Looked up anew, since the offers may have moved since the drawing. If the row showed club 12
  // and its rank now holds club 7, the click ends in the message below. So does a row drawn empty
  // that has an offer by now, because -1 matches no team.
  const int rang = Karriere_Angebot_Rang(reihe);
  const Highscore_Angebot_Zeile* a = rang >= 0 ? Highscore_Angebot(rang) : nullptr;
  // A row that showed no offer takes no click; one whose offer has gone or
  // changed since it was drawn cannot be taken.
  if (gezeigter_verein[reihe] < 0 && !a) return;
  if (!a || a->team != gezeigter_verein[reihe]) {
    Menue_Requester(REQUESTER_MELDUNG, aktuelles_team(), "Dieses Angebot können Sie momentan nicht annehmen.", nullptr,
                    nullptr, 0);
    return;
  }
  // Asked again at the click, as the row's colour tells only how things stood when it was drawn.
  if (!Highscore_Angebot_Erfuellt(aktuelles_team(), rang)) {
    Menue_Requester(REQUESTER_MELDUNG, aktuelles_team(),
                    "Sie erfüllen leider momentan nicht die Anforderungen dieses Clubs."_w, nullptr, nullptr, 0);
    return;
  }
  Manager_Vereinswechsel(a->team);
}

// Leaves the rows alone while the first rank is unchanged. Otherwise all five are redrawn, and the
// first of them notes the new position.
void angebot_scroll(Menue_Icon*, int32_t, uint32_t) {
  if (angebote_erste() == angebote_gezeigt) return;
  for (int r = 0; r < KARRIERE_ANGEBOTE; ++r) auffrischen(KARRIERE_ICON_ANGEBOT + r);
  zeigen();
}

// --- The page's icons ----------------------------------------------------------------------------

constexpr int kListenB = 288 - BALKEN_BREITE - 2;  // the lists beside their scroll bars
// The parts of the right column follow from each other: the medal table ends at 44 + 236 = 280,
// the cups run from 284 to 358, the offers' title from 360 to 376.
constexpr int kPokalY = 284, kAngebotY = 378, kAngebotReihe = 12;

// Filled at the first call and not changed later, so the pointers given out by data() stay good
// for the registration and the screen.
std::vector<Menue_Icon>& icons() {
  static std::vector<Menue_Icon> t;
  if (!t.empty()) return t;
  // A line with .anzahl stands for several icons: the seven categories lie 22 pixels apart, from y
  // = 44 to 176.
  Icon_Zeilen_Anhaengen(t, {
                               // clang-format off
      {.nummer = KARRIERE_ICON_KATEGORIE, .x = 6, .y = 44, .w = 290, .h = 20, .ebene = 2, .fuellung = 23,
       .refresh = &kategorie_refresh, .hilfe = &kategorie_hilfe, .anzahl = KARRIERE_KATEGORIEN, .dy = 22, .dfrei_1 = 1},
      {.nummer = KARRIERE_ICON_MEDAILLEN, .x = 6, .y = 200, .w = 290, .h = 52, .ebene = 2, .fuellung = 23,
       .refresh = &medaillen_refresh},
      {.nummer = KARRIERE_ICON_KURVE, .x = 6, .y = 256, .w = 290, .h = 180, .ebene = 2, .fuellung = 23,
       .refresh = &kurve_refresh},
      {.nummer = KARRIERE_ICON_TABELLE, .x = 302, .y = 44, .w = 288, .h = kTabelleOben + kTabellenReihen * kTabelleReihe + 4,
       .ebene = 2, .fuellung = 23, .refresh = &tabelle_refresh, .hilfe = &tabelle_hilfe},
      {.nummer = KARRIERE_ICON_POKAL, .x = 302, .y = kPokalY, .w = kListenB, .h = kPokalOben + kPokalReihen * kPokalReihe + 4,
       .ebene = 2, .fuellung = 23, .refresh = &pokal_refresh, .hilfe = &pokal_hilfe},
      {.nummer = KARRIERE_ICON_ANGEBOT_TITEL, .x = 302, .y = 360, .w = 288, .h = 16, .ebene = 2, .fuellung = 23,
       .refresh = &angebot_titel_refresh},
      {.nummer = KARRIERE_ICON_ANGEBOT, .x = 302, .y = kAngebotY, .w = kListenB, .h = kAngebotReihe - 1, .ebene = 2,
       .fuellung = 23, .klick = &angebot_klick, .refresh = &angebot_refresh, .hilfe = &angebot_hilfe,
       .anzahl = KARRIERE_ANGEBOTE, .dy = kAngebotReihe, .dfrei_1 = 1},
                               // clang-format on
                           });
  rollbalken_eintragen(t, KARRIERE_ICON_POKAL_BALKEN, KARRIERE_ICON_POKAL_KNAUF, 302 + kListenB + 2, kPokalY,
                       kPokalOben + kPokalReihen * kPokalReihe + 4, &pokal_balken, &pokal_scroll,
                       "Hier blättern Sie durch Ihre Wettbewerbe"_w);
  rollbalken_eintragen(t, KARRIERE_ICON_ANGEBOT_BALKEN, KARRIERE_ICON_ANGEBOT_KNAUF, 302 + kListenB + 2, kAngebotY,
                       KARRIERE_ANGEBOTE * kAngebotReihe - 1, &angebot_balken, &angebot_scroll,
                       "Hier blättern Sie durch die Angebote"_w);
  // The default entry closes the table and must stay the last one; Karriere_Screen_Bauen skips it
  // by its number -1.
  t.push_back(Menue_Icon{});
  return t;
}

}  // namespace

std::string Karriere_Pokal_Hilfe(const Highscore_Historie_Eintrag& e) {
  const char* name = Wettbewerb_Get_Name(e.wettbewerb, false);
  return ist_pokal(e.wettbewerb)
             ? zeile("In der Saison %d/%d spielten Sie im Wettbewerb '%s' bis zur Runde '%s'", e.jahr, e.jahr + 1,
                     name ? name : "", Wettbewerb_Runden_Name(e.wettbewerb, e.runde))
             : zeile("In der Saison %d/%d spielten Sie im Wettbewerb '%s'. Sie landeten auf Platz %d.", e.jahr,
                     e.jahr + 1, name ? name : "", e.runde);
}

int Karriere_Kategorie(int z) { return z >= 0 && z < KARRIERE_KATEGORIEN ? kKategorien[z] : -1; }
const char* Karriere_Kategorie_Name(int z) { return z >= 0 && z < KARRIERE_KATEGORIEN ? kNamen[z] : ""; }
// Both texts of Karriere_Kategorie_Hilfe spell out this limit, so a change here concerns them too.
bool Karriere_Lampe_An(int32_t p) { return p >= 90; }

std::string Karriere_Kategorie_Hilfe(int z, int32_t p) {
  if (Karriere_Lampe_An(p))
    return zeile(
        "Im Bereich %s liegen Sie bei %d %%.^lWenn Sie bis zum Saisonende weiter über 89 %% bleiben,^lkönnen "
        "Sie mit einer Medaille rechnen."_w,
        Karriere_Kategorie_Name(z), p);
  return zeile("Im Bereich %s liegen Sie derzeit bei %d %%.^lAb 90 %% können Sie mit einer Medaille rechnen."_w,
               Karriere_Kategorie_Name(z), p);
}

// The points and each of the three medal kinds have to suffice; one kind short is enough to fail.
// An offer of 500 points and medals 1, 0, 2 against 520 points and 1, 0, 1 yields the text about
// missing medals.
std::string Karriere_Angebot_Hilfe(int t, int rang) {
  const Highscore_Angebot_Zeile* a = Highscore_Angebot(rang);
  if (!a) return "";
  const bool punkte = Highscore_Punktestand(t) >= a->punkte;
  bool medaillen = true;
  for (int art = 0; art < 3; ++art) medaillen = medaillen && Highscore_Medaillen_Zaehlen(t, art) >= a->medaillen[art];
  if (punkte && medaillen) return "Sie erfüllen die Voraussetzungen, um zu diesem Club zu wechseln"_w;
  if (!punkte && !medaillen)
    return "Sie haben weder genug Punkte noch genügend Medaillen,^lum zu diesem Team zu wechseln."_w;
  if (!medaillen)
    return "Leider haben Sie noch nicht genug Medaillen gesammelt.^lHier hat dieser Club höhere Anforderungen an "
           "seinen Wunschkandidaten."_w;
  return "Ihr Punktestand reicht nicht aus, um zu diesem Club zu wechseln";
}

// Counts up to the first gap: with ranks 0 to 2 filled and 3 empty the result is 3, and what
// stands behind the gap is not reached.
int Karriere_Angebote_Anzahl() {
  int n = 0;
  while (n < HIGHSCORE_ANGEBOTE && Highscore_Angebot(n)) ++n;
  return n;
}

// With the knob at rank 3, row 1 shows rank 4; a rank at or beyond the count gives -1.
int Karriere_Angebot_Rang(int reihe) {
  if (reihe < 0 || reihe >= KARRIERE_ANGEBOTE) return -1;
  const int rang = angebote_erste() + reihe;
  return rang < Karriere_Angebote_Anzahl() ? rang : -1;
}

int32_t Karriere_Pokal_Jahr(int reihe) {
  const std::vector<Highscore_Historie_Eintrag> v = pokal_zeilen();
  if (reihe < 0 || reihe >= kPokalReihen) return -1;
  const std::size_t r = static_cast<std::size_t>(pokal_erste(static_cast<int>(v.size())) + reihe);
  return r < v.size() ? v[r].jahr : -1;
}

// The curve's icon stands for the whole page: if it is on the screen, the page is open.
bool Karriere_Screen_Offen() { return Menue_Screen_Icon_Ist_Vorhanden(KARRIERE_ICON_KURVE) != 0; }

// Does two jobs by the flag: without MENUE_OEFFNEN the call goes on to the page chooser, with it
// the page is built or refreshed.
void Karriere_Screen_Bauen(Menue_Icon* icon, uint32_t flags) {
  if (!(flags & MENUE_OEFFNEN)) {
    Seiten_Auswahl_Requester(icon, flags);
    return;
  }
  // The frame comes first, then the page's icons, which are added only if they are not there yet.
  // A second call therefore just refreshes them.
  Sonstige_Screen_Oeffnen();
  if (!Karriere_Screen_Offen()) Menue_Screen_Icons_Hinzufuegen(icons().data());
  for (const Menue_Icon& i : icons())
    if (i.nummer != -1) Menue_Screen_Icon_Refresh_Anfordern(REFRESH_BITTE, i.nummer);
  Menue_Screen_Icons_Im_Bereich_Zeichnen(0, REFRESH_BITTE, 0, 40, 596, 440);
  Menue_Screen_Refresh(0, 0, -1, -1);
  // The mission's deadline is told once when the page opens.
  Highscore_Aufgabe_Frist_Zeigen(aktuelles_team(), true);
}

void Karriere_Screen_Init() { Menue_Icon_Tabelle_Registrieren(icons().data()); }
