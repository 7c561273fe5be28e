/*
 * Runs the page on which a manager books a training camp: a camp is dragged onto a calendar day, a
 * length is picked in a box and a programme is set on a grid of balls. The drawing routines read
 * the shared state z; clicks and drops change it and then redraw. A drop goes through lager_move
 * to Trainingslager_Ablegen, which asks Termin_Pruefen how many days fit and opens the box, and
 * Trainingslager_Buchen turns that pending choice into a calendar entry.
 * Trainingslager_Screen_Init registers the icon tables, and Trainingslager_Screen puts the page
 * up.
 */
#include "screens/economy/trainingslager_screen.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "records/bank.h"
#include "economy/trainingslager.h"
#include "host/cp1252.h"
#include "screens/league/kalender_screen.h"
#include "menu/menue_dienste.h"
#include "menu/menue_requester.h"
#include "model/spieler_training.h"
#include "platform/maus.h"
#include "platform/timer.h"
#include "records/kalender.h"
#include "records/wettbewerb_abfragen.h"
#include "screens/kit/geld_text.h"
#include "screens/kit/icon_tabelle.h"
#include "screens/kit/seiten_zeichnen.h"

using namespace seiten;

namespace {

// Indexed by camp number, so the order must match the numbers Trainingslager_Lesen takes.
const char* const kBeschreibung[TRAININGSLAGER_ANZAHL] = {
    "Das günstige Trainingslager für zwischendurch."_w,
    "Ausgewogenes, aber wenig anspruchsvolles Trainingslager.",
    "Wenn Ihre Spieler sich wirklich erholen müssen...",
    "Ordentliches Trainingslager für alle Zwecke.",
    "Fitneß ist hier der Schwerpunkt. Aber auch andere Programme versprechen Erfolg."_w,
    "Die erste Wahl unter den einheimischen Trainingslagern.",
    "Für alle, die für Spitzenqualität jeden Weg in Kauf nehmen."_w};
// Entry k labels bewertung[k] of a camp; info_refresh walks both together.
const char* const kBewertung[3] = {"Fitnessausstattung", "Platzqualität"_w, "Freizeitwert"};
constexpr int kFreizeit = TRAININGSLAGER_POSTEN;  // the grid's last row

// Layout: the camps down the left, the chosen camp's panel across the top,
// the programme below it, the calendar and the booking box on the right.
constexpr int kLagerX = 8, kLagerY = 66, kLagerB = 120, kLagerH = 44, kLagerAbstand = 48;
constexpr int kInfoX = 134, kInfoY = 66, kInfoB = 456, kInfoH = 120;
constexpr int kGitterX = 134, kGitterY = 190, kGitterB = 222, kTitelH = 30, kZeileH = 12;
constexpr int kBallX = 118, kBallAbstand = 20;
constexpr int kZeilenFont = 4, kWinzigFont = 13;  // list rows, tiny notes
constexpr int kKalX = 362, kKalY = 190, kKalB = 228, kMonatH = 18, kTagB = 32, kTagH = 22;
constexpr int kBoxX = 362, kBoxY = 326, kBoxB = 228, kBoxH = 64;

// One state serves the page whoever the current manager is. It is reset by plain assignment, never
// replaced, because tage_wert keeps a pointer to its field tage.
struct Zustand {
  // The chosen camp. Title, grid, calendar colours and booking use it; only the info panel may
  // show another.
  int lager = 0;
  int32_t erster = 0;  // the calendar's first shown day
  int32_t tag = -1;    // the day dropped on
  // Doubles as the switch for a pending booking: tag and tage mean something only while this is
  // above 0, so ending a booking needs no more than setting it to 0.
  int hoechstens = 0;  // bookable days from it; 0 while the box is shut
  int32_t tage = 1;
  // Index is the ball column, value the grid row: -1 for no choice, kFreizeit for the leisure row,
  // smaller values for a trainable item.
  int programm[TRAININGSLAGER_PRIORITAETEN] = {-1, -1, -1, -1, -1};
  // The camp under the mouse, and since when; the panel shows it once the
  // mouse has rested on it for a while, the chosen camp otherwise.
  int unter_maus = -1;
  uint32_t seit = 0;
  int gezeigt = -1;
};
Zustand z;
constexpr uint32_t kVerweilenMs = 500;

// The resting mouse wins over the chosen camp; -1 in gezeigt means there is no such camp.
int panel_lager() { return z.gezeigt >= 0 ? z.gezeigt : z.lager; }
Menue_Icon_Wert tage_wert;

// Day number of the season's end: start plus 365, one more when today's date carries the leap year
// mark. With a start of 1000 that gives 1365 or 1366. If no date can be read, the year counts as a
// common one.
int32_t saison_letzter_tag() {
  const Kalender_Datum* d = Kalender_Get_Datum(KALENDER_HEUTE, false);
  return Kalender_Get_Saisonstart() + 365 + (d ? d->Schaltjahr : 0);
}

// The calendar's five weeks stay within the season.
int32_t erster_gueltig(int32_t tag) {
  const int32_t start = Kalender_Get_Saisonstart();
  // The last window must end on the season's last day: with last day 1365 and 35 days shown it
  // starts at 1331. The max keeps the upper bound from falling below the lower one, which
  // std::clamp requires.
  const int32_t spaetestens = std::max(start, saison_letzter_tag() - TRAININGSLAGER_KALENDER_TAGE + 1);
  return std::clamp(tag, start, spaetestens);
}

int32_t spieler(int team) { return Team_Spieleranzahl(team); }
// The price of one day for the whole squad, so it moves with the number of players; the journey is
// charged separately.
int32_t tagespreis(int team, const Trainingslager_Angebot& l) {
  return Wettbewerb_Mischwert(team, spieler(team) * l.preis, 50);
}
// The league value works as a percentage of the camp's travel price: 50000 at 80 gives 40000, with
// fractions cut off. The product is formed in 64 bits so that it cannot overflow before the
// division.
int64_t anreise(int team, const Trainingslager_Angebot& l) {
  return static_cast<int64_t>(l.anreise) * Wettbewerb_Liga_Stufe(team) / 100;
}

// The leisure row has no player attribute behind it and must be caught before the lookup.
const char* posten_name(int posten) {
  return posten == kFreizeit ? "Freizeit" : Spieler_Attribut_Name(Trainingslager_Posten_Attribut(posten));
}
bool gefoerdert(const Trainingslager_Angebot& l, int posten) {
  return std::find(l.foerderung, l.foerderung + 4, posten) != l.foerderung + 4;
}

void meldung(const std::string& text) {
  Menue_Requester(REQUESTER_MELDUNG, aktuelles_team(), text.c_str(), nullptr, nullptr, 0);
}

// --- Drawing ---------------------------------------------------------------------------------------

void panel_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (!b) return;
  monitor_grund(b);
  links(b, 8, 16, gold(), "Trainingslager");
}

// A row of up to five balls, the first `wert` lit.
void baelle(Bitmap* b, int x, int y, int wert) {
  // A ball is a disc seven pixels wide: offset (3,1) gives 10 and is still drawn, (3,2) gives 13
  // and is not. At a spacing of 10 that leaves three pixels between neighbours.
  for (int k = 0; k < 5; ++k) {
    const Farbe_16 c = k < wert ? gold() : farbe(44, 58, 110);
    for (int dy = -3; dy <= 3; ++dy)
      for (int dx = -3; dx <= 3; ++dx)
        if (dx * dx + dy * dy <= 10) Bitmap_Punkt(b, x + 10 * k + dx, y + dy, c);
  }
}

void lager_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  const Trainingslager_Angebot* l = icon ? Trainingslager_Lesen(icon->frei_1) : nullptr;
  if (!b || !l) return;
  // frei_1 holds the camp number, counted up from copy to copy by the icon table; the frame and
  // the gold name mark the chosen camp.
  feld(b, icon->frei_1 == z.lager);
  // A strip of pitch along the foot: the camp's grounds.
  for (int s = 0; s < 6; ++s)
    Bitmap_Rechteck_Fuellen(b, 2 + 20 * s, b->hoehe - 8, 20, 6, s % 2 ? farbe(40, 120, 60) : farbe(54, 146, 74));
  links(b, 5, 14, icon->frei_1 == z.lager ? gold() : blass(), l->name);
  links(b, 5, 27, grau(), l->ort);
}

void info_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  // Takes the camp from panel_lager, so a camp the mouse rests on can be looked at without
  // changing the choice or the pending booking.
  const Trainingslager_Angebot* l = Trainingslager_Lesen(panel_lager());
  const int team = aktuelles_team();
  if (!b || !l || !team_gueltig(team)) return;
  const Trainingslager_Angebot lager = *l;
  feld(b, false);
  const int32_t fahrt = static_cast<int32_t>(anreise(team, lager));
  text(b, 8, 16, zeile("^c%05d%s", farbwert(gold()), lager.name));
  // Same baseline as the name, but set flush right, so both share one line.
  text(b, 8, 16, zeile("^c%05d^tr%04d%s", farbwert(blass()), b->breite - 8, geld_cents_wenn_da(fahrt, team).c_str()));
  for (int k = 0; k < 3; ++k) {
    links(b, 8, 36 + 16 * k, blass(), kBewertung[k], 130);
    baelle(b, 140, 32 + 16 * k, lager.bewertung[k]);
  }
  links(b, 210, 36, blass(), "Besondere Förderung"_w);
  // Four items at most, all above the price line.
  int y = 49;
  // Entries outside the trainable items are passed over without using up a line, so the list has
  // no gaps.
  for (int8_t p : lager.foerderung)
    if (p >= 0 && p < TRAININGSLAGER_POSTEN) links(b, 220, y, gold(), posten_name(p)), y += 11;
  // The notice stands whenever the day price differs from the base price, and the same word then
  // leads the travel line too.
  const char* sonder = lager.preis != lager.basispreis ? "Sonderpreis!  " : "";
  links(b, 8, 96, lager.preis != lager.basispreis ? gold() : blass(),
        zeile("%s%s pro Spieler und Tag (Team: %s)", sonder, geld_cents_wenn_da(lager.preis, team).c_str(),
              geld_cents_wenn_da(tagespreis(team, lager), team).c_str()));
  links(b, 8, 112, blass(), zeile("%sKosten für die Anreise: %s"_w, sonder, geld_cents_wenn_da(fahrt, team).c_str()));
}

void programm_titel_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  const Trainingslager_Angebot* l = Trainingslager_Lesen(z.lager);
  if (!b || !l) return;
  feld(b, false);
  // In the largest font that keeps a long name inside the title.
  std::string name = l->name;
  if (Font* f = passend_gekuerzt(name, b->breite - 4))
    Text_Ausgabe(b, f, "^c%05d^tz%04d^ub%s^ue", 0, 13, farbwert(gold()), b->breite / 2, name.c_str());
  mittig(b, 26, blass(), "Stellen Sie Ihr Trainingsprogramm zusammen:");
}

void programm_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  const Trainingslager_Angebot* l = Trainingslager_Lesen(z.lager);
  if (!b || !l) return;
  const int zeile_nr = icon->frei_1;
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, zeile_nr % 2 ? panel() : farbe(24, 36, 86));
  // Leisure is never highlighted; the guard keeps its row number out of the search through the
  // camp's promoted items.
  const bool hervor = zeile_nr < kFreizeit && gefoerdert(*l, zeile_nr);
  // The rows' own font: the pages' larger ones stand taller than a row.
  Font* f = Font_Get(kZeilenFont);
  // The name starts at x 4 and may be 108 pixels wide, so it ends by 112, short of the first ball,
  // whose left edge is at 120. Longer names fall back to the tiny font.
  if (f && Text_Breite(f, posten_name(zeile_nr)) > kBallX - 10) f = Font_Get(kWinzigFont);
  if (f) Text_Ausgabe(b, f, "^c%05d^tl0004%s", 0, 10, farbwert(hervor ? gold() : blass()), posten_name(zeile_nr));
  for (int k = 0; k < TRAININGSLAGER_PRIORITAETEN; ++k) {
    // Each column stores a single row number, so at most one ball per column is lit, while one row
    // may be lit in several columns.
    const bool an = z.programm[k] == zeile_nr;
    const Farbe_16 c = an ? gold() : farbe(70, 110, 220);
    for (int dy = -4; dy <= 4; ++dy)
      for (int dx = -4; dx <= 4; ++dx)
        if (dx * dx + dy * dy <= 16) Bitmap_Punkt(b, kBallX + 6 + kBallAbstand * k + dx, b->hoehe / 2 + dy, c);
  }
}

// frei_1 is the cell's offset from the first shown day: third week, second column is 7 * 2 + 1 =
// 15. Paging therefore only has to change z.erster; the icons stay as they are.
int32_t tag_von(const Menue_Icon* icon) { return z.erster + icon->frei_1; }

void monat_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (!b) return;
  feld(b, false);
  const std::string von = Kalender_Datum_Text_Zahlen(z.erster, false);
  const std::string bis = Kalender_Datum_Text_Zahlen(z.erster + TRAININGSLAGER_KALENDER_TAGE - 1, false);
  mittig(b, 13, blass(), von + " - " + bis);
}

void pfeil_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (!b) return;
  knopf(b, icon->nummer == TRAININGSLAGER_ICON_ZURUECK ? "<" : ">", false);
}

void tag_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  const int team = aktuelles_team();
  if (!b || !team_gueltig(team)) return;
  const int32_t tag = tag_von(icon);
  // Today already counts as past, which is why the page opens on tomorrow.
  const bool vorbei = tag <= Kalender_Get_Tag();
  int art = 0;
  const bool belegt = Trainingslager_Buchung_Suchen(team, tag, &art) >= 0;
  const bool offen = !vorbei && tag <= saison_letzter_tag() && Tr_lag_L(z.lager, tag);
  // Half-open range: a drop on day 40 with 3 days marks 40, 41 and 42. Without a pending booking
  // nothing is marked, whatever z.tag still holds.
  const bool gewaehlt = z.hoechstens > 0 && tag >= z.tag && tag < z.tag + z.tage;
  // Later tests override earlier ones: a booked day hides that the camp is open, and the pending
  // stay covers both.
  Farbe_16 grund = panel();
  if (belegt) grund = farbe(120, 96, 30);
  if (offen && !belegt) grund = farbe(30, 84, 56);
  if (gewaehlt) grund = farbe(48, 70, 150);
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, grund);
  rahmen(b, gewaehlt ? gold() : farbe(70, 86, 140));
  const Kalender_Datum* d = Kalender_Get_Datum(tag, false);
  if (d) mittig(b, 15, vorbei ? grau() : belegt ? gold() : blass(), zeile("%d.%d.", d->Tag, d->Monat));
}

void box_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  const Trainingslager_Angebot* l = Trainingslager_Lesen(z.lager);
  if (!b || !l) return;
  feld(b, true);
  links(b, 6, 12, gold(), "BUCHEN SIE IHR TRAININGSLAGER");
  links(b, 6, 24, blass(), "Bitte geben Sie an, wieviele Tage Sie im");
  links(b, 6, 35, blass(), "Trainingslager");
  links(b, 6, 47, gold(), zeile("^bb%s^be", l->name));
  links(b, 6, 59, blass(), "bleiben wollen und bestätigen Sie Ihre Wahl:"_w);
}

void tage_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  const Trainingslager_Angebot* l = Trainingslager_Lesen(z.lager);
  const int team = aktuelles_team();
  if (!b || !l || !team_gueltig(team)) return;
  feld(b, false);
  for (int a = 0; a < 2; ++a) {
    const int x = a == 0 ? 6 : b->breite - 7, y = b->hoehe / 2;
    // Draws an arrowhead from four columns of height 1, 3, 5 and 7. On the left the tip lies at x
    // 3 and widens to the right; the right one is its mirror image.
    for (int d = 0; d <= 3; ++d)
      Bitmap_Rechteck_Fuellen(b, a == 0 ? x - 3 + d : x + 3 - d, y - d, 1, 2 * d + 1, gold());
  }
  // The journey is paid once, the day price per day: 5000 a day for 3 days plus 2000 makes 17000.
  // Multiplying as double avoids an integer overflow on long, dear stays.
  const double kosten = std::trunc(static_cast<double>(tagespreis(team, *l)) * z.tage +
                                   static_cast<double>(anreise(team, *l)));
  text(b, 0, 14,
       zeile("^c%05d^tz%04d%d (%s)", farbwert(blass()), b->breite / 2, z.tage,
             geld_cents_wenn_da(kosten, team).c_str()));
}

void knopf_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (!b) return;
  knopf(b, icon->nummer == TRAININGSLAGER_ICON_BUCHEN ? "Buchen" : "Abbrechen",
        icon->nummer == TRAININGSLAGER_ICON_BUCHEN);
}

// --- Redrawing ---------------------------------------------------------------------------------------

std::vector<Menue_Icon>& box_icons();

// Renews the month line and the day cells only; callers follow it with zeigen().
void kalender_neu() {
  auffrischen(TRAININGSLAGER_ICON_MONAT);
  for (int i = 0; i < TRAININGSLAGER_KALENDER_TAGE; ++i) auffrischen(TRAININGSLAGER_ICON_TAG + i);
}
void alles_neu() {
  auffrischen(TRAININGSLAGER_ICON_INFO);
  auffrischen(TRAININGSLAGER_ICON_PROGRAMM_TITEL);
  for (int i = 0; i < TRAININGSLAGER_ANZAHL; ++i) auffrischen(TRAININGSLAGER_ICON_LAGER + i);
  for (int i = 0; i < TRAININGSLAGER_PROGRAMM_ZEILEN; ++i) auffrischen(TRAININGSLAGER_ICON_PROGRAMM + i);
  kalender_neu();
  // The table is walked up to its closing entry with number -1, whether or not the box is on the
  // screen at the moment.
  for (Menue_Icon* i = box_icons().data(); i->nummer != -1; ++i) auffrischen(i->nummer);
  zeigen();
}

// Each icon is checked first, so the call can be repeated: a second drop while the box is open
// adds nothing twice, and shutting a shut box removes nothing.
void box_zeigen(bool an) {
  for (Menue_Icon* i = box_icons().data(); i->nummer != -1; ++i) {
    const bool da = Menue_Screen_Icon_Ist_Vorhanden(i->nummer) != 0;
    if (an && !da) Menue_Screen_Icon_Hinzufuegen(i);
    if (!an && da) Menue_Screen_Icon_Loeschen(-1, i, 0x10);
  }
  // The area is redrawn once the icons are gone, so that what lies under the box appears again.
  // Its lower edge, 438, takes in the buttons, which end at 436.
  if (!an) Menue_Screen_Icons_Im_Bereich_Zeichnen(0, REFRESH_BITTE, kBoxX, kBoxY, kBoxX + kBoxB, 438);
}

// --- Clicks and drops --------------------------------------------------------------------------------

// Every pass of the menus while the page stands: the camp the mouse rests
// on for half a second fills the panel; off the camps the panel shows the
// chosen one again. The hook takes itself off once the page is gone.
void maus_verfolgen(int mx, int my, int) {
  // Both camp fields are cleared before the hook goes, so that no hovered camp outlives the page.
  if (!Menue_Screen_Icon_Ist_Vorhanden(TRAININGSLAGER_ICON_PANEL)) {
    z.unter_maus = z.gezeigt = -1;
    Menue_Hook_Prozedur_Setzen(&maus_verfolgen, 1);
    return;
  }
  int lager = -1;
  for (int i = 0; i < TRAININGSLAGER_ANZAHL && lager < 0; ++i) {
    // The position is read from the live icon on each pass. The camps are 44 high at a spacing of
    // 48, so the four pixels between two of them count as off the camps.
    const Menue_Icon* l = Menue_Screen_Icon_Aus_Nummer(TRAININGSLAGER_ICON_LAGER + i);
    if (l && Menue_Screen_Icon_Ist_Vorhanden(l->nummer) && mx >= l->x && my >= l->y && mx < l->x + l->breite &&
        my < l->y + l->hoehe)
      lager = l->frei_1;
  }
  const uint32_t jetzt = Win95_Get_Zeit();
  // Any change of camp restarts the clock, leaving the camps included.
  if (lager != z.unter_maus) z.unter_maus = lager, z.seit = jetzt;
  // Three cases: rested long enough, show this camp; off the camps, -1; on a camp but too early,
  // keep what is shown. Going straight from camp 2 to camp 4 leaves 2 in the panel for 500 ms. The
  // unsigned difference stays right when the timer wraps round.
  const int zeigen_soll = lager >= 0 && jetzt - z.seit >= kVerweilenMs ? lager : lager < 0 ? -1 : z.gezeigt;
  // This runs on every pass of the menus, so drawing happens only when the shown camp changes.
  if (zeigen_soll == z.gezeigt) return;
  z.gezeigt = zeigen_soll;
  auffrischen(TRAININGSLAGER_ICON_INFO);
  Menue_Screen_Icons_Im_Bereich_Zeichnen(0, REFRESH_BITTE, kInfoX, kInfoY, kInfoX + kInfoB, kInfoY + kInfoH);
  zeigen();
}

void lager_klick(Menue_Icon* icon, uint32_t) {
  if (!icon) return;
  z.lager = icon->frei_1;
  // The days found on the drop hold for the camp that was dropped; choosing a camp by click
  // therefore ends the pending booking.
  if (z.hoechstens > 0) z.hoechstens = 0, box_zeigen(false);
  alles_neu();
}

void programm_klick(Menue_Icon* icon, uint32_t) {
  if (!icon) return;
  // Shifts the mouse so that each ball sits in the middle of a strip 20 pixels wide: the first
  // covers 114 to 133 inside the row, with its centre at 124. A click at 150 gives 36, hence
  // column 1.
  const int x = Maus_X() - icon->x - kBallX + kBallAbstand / 2 - 6;
  // The negative case must be stopped before the division, which rounds towards zero: -5 / 20
  // would pick column 0.
  if (x < 0 || x >= kBallAbstand * TRAININGSLAGER_PRIORITAETEN) return;
  Trainingslager_Programm_Waehlen(x / kBallAbstand, icon->frei_1);
  for (int i = 0; i < TRAININGSLAGER_PROGRAMM_ZEILEN; ++i) auffrischen(TRAININGSLAGER_ICON_PROGRAMM + i);
  zeigen();
}

void pfeil_klick(Menue_Icon* icon, uint32_t) {
  if (!icon) return;
  const int32_t schritt = icon->nummer == TRAININGSLAGER_ICON_ZURUECK ? -7 : 7;
  // Near the season's edges the step comes out shorter than a week, so the first column need not
  // keep its weekday.
  z.erster = erster_gueltig(z.erster + schritt);
  kalender_neu();
  zeigen();
}

void tage_klick(Menue_Icon*, uint32_t) {
  // The value field writes z.tage directly through tage_wert; the limit is applied here before
  // price and marked days are drawn.
  z.tage = std::clamp(z.tage, 1, std::max(1, z.hoechstens));
  auffrischen(TRAININGSLAGER_ICON_TAGE);
  kalender_neu();
  zeigen();
}

void buchen_klick(Menue_Icon*, uint32_t) {
  Trainingslager_Buchen();
  // Redraws even if nothing was booked, since the question may have been answered with no.
  alles_neu();
}
void abbrechen_klick(Menue_Icon*, uint32_t) {
  // Only the pending state ends; z.tage stays and is the starting value for the next drop.
  z.hoechstens = 0;
  box_zeigen(false);
  alles_neu();
}

bool in(const Menue_Icon& i, int x, int y) { return x >= i.x && x < i.x + i.breite && y >= i.y && y < i.y + i.hoehe; }

void lager_move(Menue_Icon* gezogen, Menue_Icon*, int, int, uint32_t modus) {
  // Calls made while the icon is still being moved are ignored; only the drop counts.
  if (gezogen == nullptr || (modus & MOVE_MODUS_BEWEGEN)) return;
  const int mx = Maus_X(), my = Maus_Y();
  for (int i = 0; i < TRAININGSLAGER_ANZAHL; ++i) {
    const Menue_Icon* l = Menue_Screen_Icon_Aus_Nummer(TRAININGSLAGER_ICON_LAGER + i);
    if (l && in(*l, mx, my)) {
      meldung("Sie Schlingel!\rLegen Sie das Trainingslager bitte auf einen Termin im Kalender!");
      return;
    }
  }
  for (int i = 0; i < TRAININGSLAGER_KALENDER_TAGE; ++i) {
    const Menue_Icon* t = Menue_Screen_Icon_Aus_Nummer(TRAININGSLAGER_ICON_TAG + i);
    if (t && in(*t, mx, my)) {
      // The result is not needed: the dropped camp becomes the chosen one even when the day is
      // refused, so the page is redrawn either way. A drop on neither a camp nor a day does
      // nothing.
      Trainingslager_Ablegen(gezogen->frei_1, z.erster + i);
      alles_neu();
      return;
    }
  }
}

// Keeps the text alive after the help function returns. Both help functions share it, so a pointer
// is good only until the next call of either.
std::string hilfe_puffer;
const char* lager_hilfe(Menue_Icon* icon) {
  hilfe_puffer = icon ? Trainingslager_Lager_Hilfe(icon->frei_1) : "";
  return hilfe_puffer.c_str();
}
const char* tag_hilfe(Menue_Icon* icon) {
  hilfe_puffer = icon ? Trainingslager_Tag_Hilfe(tag_von(icon)) : "";
  return hilfe_puffer.c_str();
}

// --- The page's icons ----------------------------------------------------------------------------

Menue_Move_Struktur lager_zug{-1, MOVE_PROZEDUR, &lager_move, nullptr};

// Built once on first use and then left alone, since the menu is handed pointers into the vector.
std::vector<Menue_Icon>& icons() {
  static std::vector<Menue_Icon> v;
  if (!v.empty()) return v;
  // clang-format off
  Icon_Zeilen_Anhaengen(v, {
      {.nummer = TRAININGSLAGER_ICON_PANEL, .x = 0, .y = 40, .w = 596, .h = 400, .ebene = 1, .fuellung = 23,
       .flags = ICON_OHNE_MAUS, .refresh = &panel_refresh},
      {.nummer = TRAININGSLAGER_ICON_INFO, .x = kInfoX, .y = kInfoY, .w = kInfoB, .h = kInfoH, .ebene = 2,
       .fuellung = 23, .refresh = &info_refresh},
      {.nummer = TRAININGSLAGER_ICON_PROGRAMM_TITEL, .x = kGitterX, .y = kGitterY, .w = kGitterB, .h = kTitelH,
       .ebene = 2, .fuellung = 23, .refresh = &programm_titel_refresh},
      {.nummer = TRAININGSLAGER_ICON_PROGRAMM, .x = kGitterX, .y = kGitterY + kTitelH, .w = kGitterB, .h = kZeileH,
       .ebene = 2, .fuellung = 23, .klick = &programm_klick, .refresh = &programm_refresh,
       .anzahl = TRAININGSLAGER_PROGRAMM_ZEILEN, .dy = kZeileH, .dfrei_1 = 1},
      {.nummer = TRAININGSLAGER_ICON_LAGER, .x = kLagerX, .y = kLagerY, .w = kLagerB, .h = kLagerH, .ebene = 2,
       .fuellung = 23, .flags = ICON_ZIEHBAR, .klick = &lager_klick, .refresh = &lager_refresh, .hilfe = &lager_hilfe,
       .move = &lager_zug, .anzahl = TRAININGSLAGER_ANZAHL, .dy = kLagerAbstand, .dfrei_1 = 1},
      {.nummer = TRAININGSLAGER_ICON_MONAT, .x = kKalX + 22, .y = kKalY, .w = kKalB - 44, .h = kMonatH, .ebene = 2,
       .fuellung = 23, .refresh = &monat_refresh},
      {.nummer = TRAININGSLAGER_ICON_ZURUECK, .x = kKalX, .y = kKalY, .w = 20, .h = kMonatH, .ebene = 2,
       .fuellung = 23, .klick = &pfeil_klick, .refresh = &pfeil_refresh, .info = "Eine Woche zurück"_w},
      {.nummer = TRAININGSLAGER_ICON_VOR, .x = kKalX + kKalB - 20, .y = kKalY, .w = 20, .h = kMonatH, .ebene = 2,
       .fuellung = 23, .klick = &pfeil_klick, .refresh = &pfeil_refresh, .info = "Eine Woche weiter"},
  });
  // clang-format on
  // The calendar's days, a row of seven for each week.
  for (int w = 0; w < TRAININGSLAGER_KALENDER_TAGE / 7; ++w) {
    // clang-format off
    Icon_Zeilen_Anhaengen(v, {
        {.nummer = TRAININGSLAGER_ICON_TAG + 7 * w, .x = kKalX + 2, .y = kKalY + kMonatH + 4 + kTagH * w, .w = kTagB,
         .h = kTagH, .ebene = 2, .fuellung = 23, .refresh = &tag_refresh, .hilfe = &tag_hilfe,
         .frei_1 = static_cast<uint16_t>(7 * w), .anzahl = 7, .dx = kTagB, .dfrei_1 = 1},
    });
    // clang-format on
  }
  // Closes the table; it has to come after the day rows appended above.
  v.push_back(Menue_Icon{});
  return v;
}

std::vector<Menue_Icon>& box_icons() {
  static std::vector<Menue_Icon> v;
  if (!v.empty()) return v;
  // Two arrows of three points each, the right one mirrored at the field's width.
  const int16_t px[6] = {3, 6, 9, kBoxB - 9, kBoxB - 6, kBoxB - 3};
  for (int a = 0; a < 6; ++a) tage_wert.pfeil_x[a] = px[a], tage_wert.pfeil_y[a] = 10;
  // The address stays good across resets because z is assigned in place. The maximum is missing
  // here, as it depends on camp and day; Trainingslager_Ablegen sets it.
  tage_wert.ziel_i32 = &z.tage;
  tage_wert.minimum = 1;
  tage_wert.schritt = 1;
  v = Icon_Tabelle({
      // clang-format off
      {.nummer = TRAININGSLAGER_ICON_BUCHUNG, .x = kBoxX, .y = kBoxY, .w = kBoxB, .h = kBoxH, .ebene = 2,
       .fuellung = 23, .refresh = &box_refresh},
      {.nummer = TRAININGSLAGER_ICON_TAGE, .x = kBoxX, .y = kBoxY + kBoxH + 2, .w = kBoxB, .h = 20, .ebene = 2,
       .fuellung = 23, .flags = ICON_WERT | ICON_WIPPE_WEITER, .klick = &tage_klick, .refresh = &tage_refresh,
       .info = "Tage im Trainingslager", .daten = &tage_wert},
      {.nummer = TRAININGSLAGER_ICON_BUCHEN, .x = kBoxX, .y = kBoxY + kBoxH + 24, .w = kBoxB / 2 - 2, .h = 22,
       .ebene = 2, .fuellung = 23, .klick = &buchen_klick, .refresh = &knopf_refresh},
      {.nummer = TRAININGSLAGER_ICON_ABBRECHEN, .x = kBoxX + kBoxB / 2 + 2, .y = kBoxY + kBoxH + 24,
       .w = kBoxB / 2 - 2, .h = 22, .ebene = 2, .fuellung = 23, .klick = &abbrechen_klick, .refresh = &knopf_refresh},
      // clang-format on
  });
  return v;
}

// The planning menu's entry: registered with the page so that its key opens
// it, and standing beside the page while it is shown.
void menue_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (!b) return;
  const int team = aktuelles_team();
  const bool an = team_gueltig(team) && Manager_Icon_Button_Lesen(team, TRAININGSLAGER_ICON_MENUE) == 1;
  seiten::leisten_knopf(b, an);
  // A tent on a strip of pitch.
  Bitmap_Rechteck_Fuellen(b, 5, 24, b->breite - 10, 5, farbe(54, 146, 74));
  // Fourteen rows of width 1, 3, 5 up to 27 around x 17 make the tent; the last one lies directly
  // on the strip at y 24.
  for (int r = 0; r < 14; ++r) Bitmap_Rechteck_Fuellen(b, 17 - r, 10 + r, 2 * r + 1, 1, an ? gold() : blass());
}
std::vector<Menue_Icon>& menue_icons() {
  static std::vector<Menue_Icon> t = Icon_Tabelle({
      // clang-format off
      {.nummer = TRAININGSLAGER_ICON_MENUE, .x = 603, .y = 310, .w = 34, .h = 34, .ebene = 2, .fuellung = 23,
       .klick = &Trainingslager_Screen, .refresh = &menue_refresh, .info = "Trainingslager"},
      // clang-format on
  });
  return t;
}

}  // namespace

std::string Trainingslager_Lager_Hilfe(int lager) {
  if (lager < 0 || lager >= TRAININGSLAGER_ANZAHL) return "";
  return zeile("%s.^lZiehen Sie das Trainingslager einfach auf den gewünschten Termin."_w, kBeschreibung[lager]);
}

// Lists the camps open on a day, separated by commas. Outside the season, or with no camp open,
// the bare "Offen: " remains. The club's own bookings play no part here.
std::string Trainingslager_Tag_Hilfe(int32_t tag) {
  std::string t = "Offen: ";
  const int32_t d = tag - Kalender_Get_Saisonstart();
  if (d < 0 || d >= TRAININGSLAGER_TAGE) return t;
  bool erstes = true;
  for (int l = 0; l < TRAININGSLAGER_ANZAHL; ++l) {
    const Trainingslager_Angebot* a = Trainingslager_Lesen(l);
    if (!a || !Tr_lag_L(l, tag)) continue;
    if (!erstes) t += ", ";
    t += a->name;
    erstes = false;
  }
  return t;
}

// Moves the column's ball to the row; numbers out of range change nothing. A column once set
// cannot be emptied again, only put on leisure, which the booking treats as no item.
void Trainingslager_Programm_Waehlen(int spalte, int zeile_nr) {
  if (spalte < 0 || spalte >= TRAININGSLAGER_PRIORITAETEN || zeile_nr < 0 || zeile_nr >= TRAININGSLAGER_PROGRAMM_ZEILEN)
    return;
  z.programm[spalte] = zeile_nr;
}
int Trainingslager_Programm(int spalte) {
  return spalte >= 0 && spalte < TRAININGSLAGER_PRIORITAETEN ? z.programm[spalte] : -1;
}

// Checks a camp on a day and prepares the booking. Returns the bookable days, or 0 if there is no
// valid manager or camp or the day is refused.
int Trainingslager_Ablegen(int lager, int32_t tag) {
  const int team = aktuelles_team();
  if (!team_gueltig(team) || lager < 0 || lager >= TRAININGSLAGER_ANZAHL) return 0;
  z.lager = lager;
  const int tage = Termin_Pruefen(team, lager, tag, TERMIN_TRAININGSLAGER, true, true);
  // Stored before the test, so a refused day also ends a booking still pending from an earlier
  // drop.
  z.hoechstens = tage;
  if (tage <= 0) {
    box_zeigen(false);
    return 0;
  }
  z.tag = tag;
  // A length chosen earlier is kept as far as it fits: 7 days become 4 if only 4 are free.
  z.tage = std::clamp(z.tage, 1, tage);
  tage_wert.maximum = static_cast<float>(tage);
  // Without the page the booking is still prepared, but no box icons are put on the screen.
  box_zeigen(Trainingslager_Screen_Offen());
  return tage;
}

int Trainingslager_Buchung_Hoechstens() { return z.hoechstens; }
int32_t Trainingslager_Buchung_Tage() { return z.tage; }
void Trainingslager_Buchung_Tage_Setzen(int32_t tage) {
  z.tage = std::clamp(tage, 1, std::max(1, z.hoechstens));
  auffrischen(TRAININGSLAGER_ICON_TAGE);
  kalender_neu();
  zeigen();
}
int32_t Trainingslager_Erster_Tag() { return z.erster; }

// Returns true only once the entry stands. With no booking pending, after a no to the question or
// when the entry fails it returns false and leaves the state as it was, so the box stays open for
// another try.
bool Trainingslager_Buchen() {
  const int team = aktuelles_team();
  if (!team_gueltig(team) || z.hoechstens <= 0) return false;
  // A column on leisure counts as unset, just like -1, so a programme of nothing but leisure also
  // raises the question.
  const bool ohne = std::none_of(std::begin(z.programm), std::end(z.programm),
                                 [](int p) { return p >= 0 && p < TRAININGSLAGER_POSTEN; });
  if (ohne &&
      Menue_Requester(REQUESTER_FRAGE, team,
                      "Sie haben kein Programm ausgewählt.^l^lSie können die verschiedenen Programme einfach durch "
                      "Klick auf die blauen Bälle der entsprechenden Zeile bestimmen.^l^lMöchten Sie ohne Programm "
                      "(nur Freizeit) ins Trainingslager fahren ?"_w,
                      nullptr, nullptr, 0) != 1)
    return false;
  const int32_t tage = std::clamp(z.tage, 1, z.hoechstens);
  // The entry has to come first, because its index is what the programme is then attached to.
  const int eintrag = Termin_Eintragen(TERMIN_TRAININGSLAGER, team, z.lager, z.tag, tage);
  if (eintrag < 0) return false;
  for (int k = 0; k < TRAININGSLAGER_PRIORITAETEN; ++k) {
    const int p = z.programm[k];
    // Leisure is a row of this grid only; the entry gets -1 for it.
    Termin_Programm_Setzen(team, eintrag, k, p >= 0 && p < TRAININGSLAGER_POSTEN ? p : -1);
  }
  // Also keeps a second call from booking the same stay again.
  z.hoechstens = 0;
  box_zeigen(false);
  return true;
}

bool Trainingslager_Screen_Offen() { return Menue_Screen_Icon_Ist_Vorhanden(TRAININGSLAGER_ICON_PANEL) != 0; }

void Trainingslager_Screen(Menue_Icon* icon, uint32_t flags) {
  // Without the opening flag the call belongs to the submenu's button; only with it is the page
  // built.
  if (!(flags & MENUE_OEFFNEN)) {
    Menue_Untermenue_Fuenf(icon ? icon->nummer : TRAININGSLAGER_ICON_MENUE, flags);
    return;
  }
  const int team = aktuelles_team();
  // Opening the page while it stands would add its icons a second time.
  if (!team_gueltig(team) || Trainingslager_Screen_Offen() || !Trainingslager_Initialisiert()) return;
  // Switches the whole group, so that exactly one button of the submenu is on.
  for (int n = MENUE_FUENF_ERSTES; n < MENUE_FUENF_ERSTES + MENUE_FUENF_ANZAHL; ++n)
    Manager_Icon_Button_An_Aus(team, n, n == TRAININGSLAGER_ICON_MENUE ? 1 : 0);
  Menue_Screen_Icons_Im_Bereich_Loeschen(0x2 | 0x10, 0, 40, 596, 440);
  Menue_Screen_Icons_Im_Bereich_Loeschen(0x2 | 0x10, SEITENSPALTE_X, 180, 640, 440);
  const int lager = z.lager;
  const int programm[TRAININGSLAGER_PRIORITAETEN] = {z.programm[0], z.programm[1], z.programm[2], z.programm[3],
                                                     z.programm[4]};
  // Drops any pending booking and sets the length back to 1; camp and programme were saved above
  // because this wipes them too.
  z = Zustand{};
  // The camp and the programme last chosen stay for the next stay.
  z.lager = lager;
  std::copy(std::begin(programm), std::end(programm), std::begin(z.programm));
  z.erster = erster_gueltig(Kalender_Get_Tag() + 1);
  Menue_Screen_Icons_Hinzufuegen(icons().data());
  Menue_Screen_Icons_Hinzufuegen(menue_icons().data());
  Kalender_Planungsknoepfe_Zeigen();
  // Set only after the icons are in place: maus_verfolgen takes itself off as soon as it finds the
  // panel missing.
  Menue_Seiten_Hook_Setzen(&maus_verfolgen);
  Menue_Screen_Icons_Im_Bereich_Zeichnen(0, REFRESH_BITTE, 0, 40, 640, 440);
  alles_neu();
}

int Trainingslager_Panel_Lager() { return panel_lager(); }

// Unlike opening the page, this also forgets the camp and programme last chosen. Fetching the box
// table here ties the value field to z before the first drop.
void Trainingslager_Screen_Init() {
  Menue_Icon_Tabelle_Registrieren(menue_icons().data());
  Menue_Icon_Tabelle_Registrieren(icons().data());
  Menue_Icon_Tabelle_Registrieren(box_icons().data());
  z = Zustand{};
}
