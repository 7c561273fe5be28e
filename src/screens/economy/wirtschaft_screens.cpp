/*
 * Runs the money frame and two of its pages, the bank and the season's balance sheet, and hands
 * over to the post and advertising screens for the others. A page button ends in
 * Wirtschaft_Seite_Klick(), which makes sure the frame stands, swaps the icons inside it and marks
 * them for drawing. The refresh functions keep nothing of their own: they read the settings behind
 * st() and the button values stored per team, so a click handler changes a setting first and then
 * marks the icons. On the bank page grenzen_setzen() has to run between the two, because it ties
 * the rockers to their settings and pulls old values back into range. The lender and the hovered
 * week are the exceptions, held in file variables that a loaded game resets.
 */
#include "screens/economy/wirtschaft_screens.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "records/bank.h"
#include "economy/bank_anlage.h"
#include "economy/bank_boerse.h"
#include "economy/bank_kredit.h"
#include "economy/bank_steuern.h"
#include "economy/finanzen.h"
#include "screens/economy/post_screen.h"
#include "screens/economy/werbung_screen.h"
#include "screens/kit/geld_text.h"
#include "screens/kit/icon_tabelle.h"
#include "screens/kit/seiten_zeichnen.h"
#include "host/cp1252.h"
#include "menu/menue_dienste.h"
#include "menu/menue_kontextmenue.h"
#include "menu/menue_navigation.h"
#include "menu/menue_requester.h"
#include "menu/liste_popup.h"
#include "platform/debug.h"
#include "platform/maus.h"
#include "platform/temp.h"
#include "records/kalender.h"

using namespace seiten;

namespace {

// The page buttons drawn from rahmen_tabelle(). The advertising page is not counted, its button
// comes from Werbung_Screen_Knopf_Zeigen(). A further page here needs a name in seite_refresh(), a
// row in rahmen_tabelle() and its number in the list that follows SEITEN in
// Wirtschaft_Seite_Klick().
constexpr int SEITEN = 3;
// Months per term class. The index is shared with the rate tables (BANK_ZINS_ANLAGE + k,
// BANK_ZINS_KREDIT + k) and with the labels in konditionen_refresh(), so the order must match in
// all of them: class 3 is 12 months and is labelled "1 Jahr".
constexpr int kMonate[BANK_LAUFZEIT_KLASSEN] = {1, 3, 6, 12, 24, 36, 48};
constexpr int ZEILE = 10;  // line pitch of the monitors

// ---- The frame -------------------------------------------------------------

void rahmen_refresh(Menue_Icon* icon, uint32_t) {
  if (Bitmap* b = icon ? icon->bitmap : nullptr)
    Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, farbe(10, 16, 44));
}

// The lit state comes from the button value stored for the current team, not from which page icons
// stand on the screen. Without a valid team the button is drawn unlit.
void seite_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  static const char* const kName[SEITEN] = {"Bilanz", "Bank", "Post"};
  const int team = aktuelles_team();
  const bool an = team_gueltig(team) && Manager_Icon_Button_Lesen(team, icon->nummer) == 1;
  knopf(b, kName[icon->nummer - WIRTSCHAFT_ICON_FINANZEN], an);
}

std::vector<Menue_Icon>& rahmen_tabelle() {
  // The panel only carries the pages: the mouse passes through it to the
  // screen's own menu.
  static std::vector<Menue_Icon> v = Icon_Tabelle({
      // clang-format off
      {.nummer = WIRTSCHAFT_ICON_RAHMEN, .x = 0, .y = 40, .w = 596, .h = 400, .ebene = 1, .fuellung = 23,
       .flags = ICON_OHNE_MAUS, .refresh = &rahmen_refresh},
      {.nummer = WIRTSCHAFT_ICON_FINANZEN, .x = 600, .y = 180, .w = 40, .h = 26, .ebene = 2, .fuellung = 23,
       .klick = &Wirtschaft_Seite_Klick, .refresh = &seite_refresh, .kontext = &Menue_Make_Lieblingsmenue_Kontextmenue,
       .info = "Einnahmen und Ausgaben"},
      {.nummer = WIRTSCHAFT_ICON_FINANZEN + 1, .x = 600, .y = 210, .w = 40, .h = 26, .ebene = 2, .fuellung = 23,
       .klick = &Wirtschaft_Seite_Klick, .refresh = &seite_refresh, .kontext = &Menue_Make_Lieblingsmenue_Kontextmenue,
       .info = "Bank"},
      {.nummer = WIRTSCHAFT_ICON_FINANZEN + 2, .x = 600, .y = 240, .w = 40, .h = 26, .ebene = 2, .fuellung = 23,
       .klick = &Wirtschaft_Seite_Klick, .refresh = &seite_refresh, .kontext = &Menue_Make_Lieblingsmenue_Kontextmenue,
       .info = "Nachrichten und Post"},
      // clang-format on
  });
  return v;
}

// The presence of the frame's panel stands for the whole frame, so whatever clears the page area
// has to put the panel back on.
bool rahmen_offen() { return Menue_Screen_Icon_Ist_Vorhanden(WIRTSCHAFT_ICON_RAHMEN) != 0; }

// ---- Bank page ---------------------------------------------------------------

int32_t kreditgeber = -1;
// Value records behind the amount, term and count rockers. bank_tabelle() gives them arrows, range
// and step, grenzen_setzen() points them at the settings and sets the limits that change. The
// amount is a float target, the other two are integers.
Menue_Icon_Wert wert_betrag, wert_laufzeit, wert_anzahl;

// The record holds pointers to the stored settings, so writing through *st().betrag and its
// neighbours changes the setting itself.
Bank_Screen_Steuerung st() { return Bank_Screen_Werte(); }
// Clamped on every read, because the result indexes the name arrays and is passed on as an
// exchange number. A stored value out of range then shows an existing exchange instead of reading
// past an array.
int boerse_gewaehlt() { return std::clamp<int>(*st().boerse, 0, BANK_BOERSEN - 1); }
int laufzeit_index() { return std::clamp<int32_t>(*st().laufzeit, 0, BANK_LAUFZEIT_KLASSEN - 1); }

void bank_alles_auffrischen() {
  // Marks a run of consecutive icon numbers, whether or not an icon exists for each. A new bank
  // icon numbered outside this run would not be marked when a click changes a setting.
  for (int n = 2010; n <= BANK_ICON_KONDITIONEN; ++n) auffrischen(n);
  zeigen();
}

// The rockers' ranges follow the account and the chosen exchange.
void grenzen_setzen(int team) {
  // One rocker sets the amount for deposits and for loans, so its limit is the larger of the two
  // possibilities: 50,000 of free credit and 200,000 on the account allow 200,000.
  // Bank_Screen_Kredit() therefore checks the bank's limit once more by itself.
  const float frei = Bank_Kreditrahmen_Frei(team);
  // An overdrawn account counts as 0. That also keeps the maximum from going negative when no
  // credit is left, which the clamp below needs, since its upper bound may not lie under its lower
  // one.
  const float konto = static_cast<float>(std::round(std::max(0, Bank_Kontostand(team, false, -1))));
  wert_betrag.maximum = std::max(frei, konto);
  wert_betrag.ziel_f32 = st().betrag;
  wert_laufzeit.ziel_i32 = st().laufzeit;
  wert_anzahl.ziel_i32 = st().anzahl;
  // The share limit belongs to the exchange, so it is read before the stored count is clamped. The
  // clamps bring down values left over from a fuller account or another exchange, so that the
  // rockers never show more than their range allows.
  wert_anzahl.maximum = static_cast<float>(Bank_Aktien_Limit(boerse_gewaehlt()));
  *st().betrag = std::clamp(*st().betrag, 0.0f, wert_betrag.maximum);
  *st().anzahl = std::clamp<int32_t>(*st().anzahl, 0, static_cast<int32_t>(wert_anzahl.maximum));
  *st().laufzeit = laufzeit_index();
}

void boerse_klick(Menue_Icon* icon, uint32_t) {
  if (icon == nullptr) return;
  const int nr = icon->nummer - BANK_ICON_BOERSE;
  *st().boerse = static_cast<uint8_t>(nr);
  const Boerse* b = Bank_Boerse(nr);
  // The share slot is kept across exchanges when the new one has a share there, otherwise it falls
  // back to slot 1. On an exchange without shares slot 1 is empty as well, and aktie_refresh()
  // then draws just the background.
  if (b == nullptr || b->aktien_namen[*st().aktie][0] == '\0') *st().aktie = 1;
  const int team = aktuelles_team();
  // Sets the three exchange buttons as a radio group. Their drawing does not read these values,
  // boerse_refresh() goes by the exchange setting.
  for (int i = 0; i < BANK_BOERSEN; ++i) Manager_Icon_Button_An_Aus(team, BANK_ICON_BOERSE + i, i == nr ? 1 : 0);
  // Has to follow the change of exchange, because the count rocker's maximum depends on it.
  grenzen_setzen(team);
  bank_alles_auffrischen();
}

void boerse_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  static const char* const kName[BANK_BOERSEN] = {"Frankfurt", "New York", "Liga"};
  knopf(b, kName[icon->nummer - BANK_ICON_BOERSE], boerse_gewaehlt() == icon->nummer - BANK_ICON_BOERSE);
}

void aktie_klick(Menue_Icon* icon, uint32_t) {
  if (icon == nullptr) return;
  const Boerse* b = Bank_Boerse(boerse_gewaehlt());
  // Share slots count from 1 while the icons count from 0, so the first row's icon is slot 1. The
  // loops over the shares start at 1 for the same reason.
  const int slot = icon->nummer - BANK_ICON_AKTIE + 1;
  if (b == nullptr || b->aktien_namen[slot][0] == '\0') return;
  *st().aktie = static_cast<uint8_t>(slot);
  bank_alles_auffrischen();
}

// The bank's monitors write their lines at a pitch of ZEILE, which only the
// list-row font fits: in the text font the lines and the prices ran into
// each other.
constexpr int kZeilenSchrift = 4;
void zeilen_text(Bitmap* b, int x, int y, const std::string& t) { text(b, x, y, t, kZeilenSchrift); }

// A share slot's row of the exchange monitor: price, previous day, highest
// and lowest of the thirty days, whole and hundredth parts.
void aktie_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  const int slot = icon->nummer - BANK_ICON_AKTIE + 1;
  const Boerse* bo = Bank_Boerse(boerse_gewaehlt());
  const bool gewaehlt = slot == *st().aktie;
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, gewaehlt ? farbe(48, 70, 150) : panel());
  // An empty slot still gets its background painted above, which wipes the row of the exchange
  // shown before.
  if (bo == nullptr || bo->aktien_namen[slot][0] == '\0') return;
  const float* h = bo->historie[slot];
  // The entry before the last one of the history is shown as the previous day, while the current
  // price comes from kurs and not from the history.
  const float vortag = h[BANK_KURS_HISTORIE - 2];
  const float hoch = *std::max_element(h, h + BANK_KURS_HISTORIE);
  const float tief = *std::min_element(h, h + BANK_KURS_HISTORIE);
  const auto ganz = [](float v) { return static_cast<int>(v); };
  const auto hundertstel = [](float v) { return static_cast<int>(std::lround(v * 100.0f)) % 100; };
  const float kurs = bo->kurs[slot];
  const int farbe = farbwert(gewaehlt ? gold() : blass());
  zeilen_text(b, 4, 8,
              zeile("^c%05d^tr0116%d,^tl0115%02d^tr0166%d,^tl0165%02d^tr0216%d,^tl0215%02d^tr0266%d,^tl0265%02d", farbe,
                    ganz(kurs), hundertstel(kurs), ganz(vortag), hundertstel(vortag), ganz(hoch), hundertstel(hoch),
                    ganz(tief), hundertstel(tief)));
  // The firm's name up to the price: in the rows' font or the tiny one, else
  // without its last words ("Rheinstahl" for "Rheinstahl Holding"), and only
  // then cut.
  Font* f = Font_Get(kZeilenSchrift);
  if (f == nullptr) return;
  // Room for the name: the whole part of the price ends at 116, less its own width, a gap of 6 and
  // the left margin of 4. A price part 30 pixels wide leaves 116 - 30 - 6 - 4 = 76 pixels.
  const int platz = 116 - Text_Breite(f, zeile("%d,", ganz(kurs)).c_str()) - 6 - 4;
  const std::string name = bo->aktien_namen[slot];
  std::vector<std::string> formen{name};
  // Collects ever shorter forms by cutting at the spaces from the right: "A B C" gives "A B C", "A
  // B" and "A". The test p > 0 ends the loop at a leading space; without it p - 1 would wrap round
  // to npos, the search would start at the end again and the loop would not finish.
  for (std::size_t p = name.rfind(' '); p != std::string::npos && p > 0; p = name.rfind(' ', p - 1))
    formen.push_back(name.substr(0, p));
  const Text_Eingepasst e = Text_Einpassen({f, Font_Get(13)}, formen, platz);
  if (e.font) Text_Ausgabe(b, e.font, "^c%05d%s", 4, 8, farbe, e.text.c_str());
}

void kurse_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  monitor_grund(b);
  const Boerse* bo = Bank_Boerse(boerse_gewaehlt());
  text(b, 6, 10, zeile("^c%05d%s", farbwert(gold()), bo ? bo->name : ""));
  zeilen_text(b, 6, 21, zeile("^c%05d^tr0130Kurs^tr0180Vortag^tr0230Max.^tr0280Min.", farbwert(grau())));
  // Starts as false when the exchange is missing, so the notice about an empty league exchange
  // appears when the exchange exists and none of its slots from 1 on has a name.
  bool leer = bo != nullptr;
  for (int s = 1; bo && s < BANK_AKTIEN; ++s) leer = leer && bo->aktien_namen[s][0] == '\0';
  if (leer && boerse_gewaehlt() == BANK_BOERSE_LIGA)
    text(b, 6, 40, zeile("^c%05d   Noch hat kein Team den Gang an die Börse angetreten."_w, farbwert(blass())));
}

// The sign of the amount tells the two kinds apart: negative is a loan, anything else a deposit.
// Sums the amounts of the wanted kind without their sign and, if zins is given, the average rate
// weighted by amount: 10,000 at 4 % and 30,000 at 8 % give 280,000 / 40,000 = 7 %.
float anlagen_summe(int team, bool kredite, float* zins) {
  float summe = 0, gewicht = 0;
  Liste_Element* cursor = nullptr;
  while (const Bank_Anlage* a = Bank_Anlage_Naechste(team, &cursor)) {
    if ((a->betrag < 0) != kredite) continue;
    summe += std::fabs(a->betrag);
    gewicht += std::fabs(a->betrag) * a->zins;
  }
  // With nothing of that kind the rate is 0, which avoids dividing by zero.
  if (zins) *zins = summe > 0 ? gewicht / summe : 0;
  return summe;
}

// Adds up today's value and the purchase cost of the holdings. Prices and costs are in the
// currency of their exchange, so each holding is converted to the team's currency before adding.
// Both pointers are written without a check and must not be null.
void aktien_summe(int team, float* wert, float* kauf) {
  *wert = 0, *kauf = 0;
  Liste_Element* cursor = nullptr;
  while (const Bank_Aktie* a = Bank_Aktien_Naechste(team, &cursor, -1, -1)) {
    const Boerse* bo = Bank_Boerse(static_cast<int>(a->boerse));
    if (bo == nullptr) continue;
    *wert += Bank_Waehrung_Umrechnen(bo->kurs[a->slot] * static_cast<float>(a->anzahl), bo->waehrung,
                                     Bank_Waehrung(team));
    *kauf += Bank_Waehrung_Umrechnen(a->kosten, bo->waehrung, Bank_Waehrung(team));
  }
}

void vermoegen_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  monitor_grund(b);
  const int team = aktuelles_team();
  if (!team_gueltig(team)) return;
  const int bl = farbwert(blass()), go = farbwert(gold());
  float zins_anlagen = 0, zins_kredite = 0, wert = 0, kauf = 0;
  const float anlagen = anlagen_summe(team, false, &zins_anlagen);
  const float kredite = anlagen_summe(team, true, &zins_kredite);
  aktien_summe(team, &wert, &kauf);
  int y = 10;
  zeilen_text(
      b, 6, y,
      zeile("^c%05dIhr Vermögen:^c%05d^tr0280%s"_w, go, go, geld_ohne_cents(Bank_Vermoegen(team, -1), team).c_str()));
  // y moves on inside the argument, and the call after it uses the same y to put the amount on the
  // label's line. When a line is inserted, the step belongs to the first call of that line alone.
  zeilen_text(b, 6, y += ZEILE + 2, zeile("^c%05dAnlagen:", bl));
  zeilen_text(
      b, 6, y,
      zeile("^c%05d^tr0280%s (%s%%)", bl, geld_ohne_cents(anlagen, team).c_str(), Temp_Dezimal(zins_anlagen, 1)));
  zeilen_text(b, 6, y += ZEILE, zeile("^c%05dKredite:", bl));
  zeilen_text(b, 6, y,
              zeile("^c%05d^tr0280%s (%s%%)", farbwert(kredite > 0 ? rot() : blass()),
                    geld_ohne_cents(kredite, team).c_str(), Temp_Dezimal(zins_kredite, 1)));
  zeilen_text(b, 6, y += ZEILE,
              zeile("^c%05dIhr Dispo:^tr0280%s", bl, geld_ohne_cents(Bank_Dispo(team, -1), team).c_str()));
  zeilen_text(b, 6, y += ZEILE, zeile("^c%05dAktien:", bl));
  zeilen_text(b, 6, y += ZEILE, zeile("^c%05d^tl0020Wert:^tr0280%s", bl, geld_ohne_cents(wert, team).c_str()));
  zeilen_text(b, 6, y += ZEILE, zeile("^c%05d^tl0020Kauf:^tr0280%s", bl, geld_ohne_cents(kauf, team).c_str()));
}

// The list monitors' sizes; each has a scroll bar beside it.
constexpr int ANLAGEN_X = 6, ANLAGEN_Y = 142, ANLAGEN_B = 276, ANLAGEN_H = 86;
constexpr int DEPOT_X = 6, DEPOT_Y = 232, DEPOT_B = 276, DEPOT_H = 96;
// The bars start two pixels to the right of the lists: 6 + 276 = 282. Both lists share the left
// edge and the width, so one value serves both.
constexpr int BALKEN_X = 284;
// The two lists' scroll bars: the knobs' positions live in the manager's block.
Menue_Scrollbar_Daten anlagen_balken, depot_balken;
int anlagen_gezeigt = -1, depot_gezeigt = -1;  // the first rows the lists last drew

// Counts loans and deposits together, as anlagen_refresh() lists them. The scroll range is built
// from this number.
int anlagen_zahl(int team) {
  int n = 0;
  Liste_Element* cursor = nullptr;
  while (Bank_Anlage_Naechste(team, &cursor)) ++n;
  return n;
}
// Leaves out holdings whose exchange is not found, just as depot_refresh() and depot_hilfe() do.
// The three must agree, otherwise the scroll bar would allow for rows that are not drawn and the
// help text would belong to a neighbouring row.
int depot_zahl(int team) {
  int n = 0;
  Liste_Element* cursor = nullptr;
  while (const Bank_Aktie* a = Bank_Aktien_Naechste(team, &cursor, -1, -1))
    n += Bank_Boerse(static_cast<int>(a->boerse)) ? 1 : 0;
  return n;
}

// Loans and deposits: opening date, amount, due date and rate.
void anlagen_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  monitor_grund(b);
  const int team = aktuelles_team();
  if (!team_gueltig(team)) return;
  int y = 10, n = 0;
  const int erste = Bank_Screen_Anlagen_Erste(team);
  // Kept for anlagen_scroll(), which passes it to liste_folgen() together with the first row
  // wanted now.
  anlagen_gezeigt = erste;
  Liste_Element* cursor = nullptr;
  while (const Bank_Anlage* a = Bank_Anlage_Naechste(team, &cursor)) {
    // n counts the rows scrolled past as well, so n == 0 after the loop means that the team has no
    // contract at all and not that the view starts further down.
    if (n++ < erste) continue;
    // At a height of 86 the lines stand at 10, 20 and so on up to 80, which makes eight rows.
    // Bank_Screen_Anlagen_Sichtbar() computes the same number from the constants and has to change
    // together with this limit.
    if (y > b->hoehe - 4) break;
    zeilen_text(b, 6, y, Bank_Screen_Anlage_Zeile(*a, team));
    y += ZEILE;
  }
  if (n == 0) zeilen_text(b, 6, y, zeile("^c%05d(keine Anlagen vorhanden)", farbwert(grau())));
}

void depot_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  monitor_grund(b);
  const int team = aktuelles_team();
  if (!team_gueltig(team)) return;
  int y = 10, n = 0;
  const int erste = Bank_Screen_Depot_Erste(team);
  depot_gezeigt = erste;
  Liste_Element* cursor = nullptr;
  while (const Bank_Aktie* a = Bank_Aktien_Naechste(team, &cursor, -1, -1)) {
    const Boerse* bo = Bank_Boerse(static_cast<int>(a->boerse));
    // Skipped before n is raised, so that row numbers agree with depot_zahl() and depot_hilfe().
    if (bo == nullptr) continue;
    if (n++ < erste) continue;
    // The rows below the monitor's foot are reached with the scroll bar.
    if (y + ZEILE > b->hoehe - 4) break;
    // Value and cost are both converted at the current rate, so their comparison shows the
    // movement of the share and not of the currency. Equal amounts count as no loss and are drawn
    // in gold.
    const float wert = Bank_Waehrung_Umrechnen(bo->kurs[a->slot] * static_cast<float>(a->anzahl), bo->waehrung,
                                               Bank_Waehrung(team));
    const float kauf = Bank_Waehrung_Umrechnen(a->kosten, bo->waehrung, Bank_Waehrung(team));
    zeilen_text(
        b, 6, y,
        zeile("^c%05d^tr0040%d^tl0046%s^c%05d^tl0150Kauf:^tr0270%s", farbwert(blass()), a->anzahl,
              bo->aktien_namen[a->slot], farbwert(wert >= kauf ? gold() : rot()), geld_ohne_cents(kauf, team).c_str()));
    zeilen_text(b, 6, y + ZEILE,
                zeile("^c%05d^tl0150Wert:^tr0270%s", farbwert(wert >= kauf ? gold() : rot()),
                      geld_ohne_cents(wert, team).c_str()));
    y += 2 * ZEILE;
  }
  if (n == 0) zeilen_text(b, 6, y, zeile("^c%05d(keine Aktien vorhanden)", farbwert(grau())));
}

// The row of a list monitor under the mouse: rows of `hoehe` pixels whose
// first text line stands at 10.
int zeile_unter_maus(const Menue_Icon* icon, int hoehe) {
  // The first row begins 10 - 10 + 2 = 2 pixels below the icon's top edge. 25 pixels down gives
  // 23, which is row 2 for lines of 10 and row 1 for the double rows of 20.
  const int y = Maus_Y() - icon->y - (10 - ZEILE + 2);
  // The part above the first row needs its own test, because integer division rounds towards zero
  // and would turn -1 / 10 into row 0. The result counts from the top of the visible part, the
  // callers add the first row shown.
  return y < 0 ? -1 : y / hoehe;
}

// Over a holding its gain or loss in per cent since it was bought.
const char* depot_hilfe(Menue_Icon* icon) {
  const int team = aktuelles_team();
  if (icon == nullptr || !team_gueltig(team)) return "Dies sind Ihre Aktien";
  const int zeile_nr = zeile_unter_maus(icon, 2 * ZEILE) + Bank_Screen_Depot_Erste(team);
  int n = 0;
  Liste_Element* cursor = nullptr;
  while (const Bank_Aktie* a = Bank_Aktien_Naechste(team, &cursor, -1, -1)) {
    const Boerse* bo = Bank_Boerse(static_cast<int>(a->boerse));
    if (bo == nullptr) continue;
    if (n++ != zeile_nr) continue;
    // Without a purchase cost there is no percentage to give. Leaving the loop here avoids the
    // division and falls back to the general text.
    if (a->kosten <= 0.0f) break;
    // Left in the exchange's own currency: the cost is in the same one, and the conversion would
    // cancel out in the ratio. 100 shares bought for 2,000 and now at 25 are worth 2,500, which
    // gives 500 / 2,000 = 25 % profit.
    const float wert = bo->kurs[a->slot] * static_cast<float>(a->anzahl);
    const float prozent = (wert - a->kosten) / a->kosten * 100.0f;
    // The league exchange trades clubs, the others firms.
    const bool verein = a->boerse == BANK_BOERSEN - 1;
    // The percentage is written without its sign, since the word for profit or loss carries it.
    return Temp_Sprintf("Mit der Aktie %s^y%04d%s^y%04d haben Sie bislang %s%% %s erwirtschaftet.",
                        verein ? "von " : "der Firma ", 4, bo->aktien_namen[a->slot], 3,
                        Temp_Dezimal(std::fabs(prozent), 2), prozent >= 0.0f ? "Gewinn" : "Verlust");
  }
  return "Dies sind Ihre Aktien";
}

// Over a loan or deposit what it is and what its line shows.
const char* anlagen_hilfe(Menue_Icon* icon) {
  const int team = aktuelles_team();
  if (icon == nullptr || !team_gueltig(team)) return "";
  const int zeile_nr = zeile_unter_maus(icon, ZEILE) + Bank_Screen_Anlagen_Erste(team);
  int n = 0;
  Liste_Element* cursor = nullptr;
  while (const Bank_Anlage* a = Bank_Anlage_Naechste(team, &cursor)) {
    if (n++ != zeile_nr) continue;
    // The same sign rule as in anlagen_summe(): a negative amount is a loan.
    if (a->betrag < 0)
      return "Dies ist ein Kredit, den Sie aufgenommen haben.^lSie sehen das Datum, an dem der Kredit fällig wird "
             "und^ldie Kreditsumme plus Zinsen."_w;
    return "Dies ist eine Anlage, die Sie eingezahlt haben.^lSie sehen das Datum, an dem die Anlage fällig wird "
           "und^lden Betrag, den Sie dann bekommen."_w;
  }
  return "";
}

void konditionen_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  monitor_grund(b);
  const int bl = farbwert(blass()), go = farbwert(gold());
  int y = 10;
  zeilen_text(b, 6, y, zeile("^c%05dAktuelle Zinssätze:"_w, go));
  zeilen_text(b, 6, y += ZEILE, zeile("^c%05d^tl0080Festgeld:^tl0150Kredit:", farbwert(grau())));
  static const char* const kLaufzeit[BANK_LAUFZEIT_KLASSEN] = {"1 Monat", "3 Monate", "6 Monate", "1 Jahr",
                                                               "2 Jahre", "3 Jahre",  "4 Jahre"};
  // The rates of one kind lie one after another, in the order of kMonate, so class k is found by
  // adding k to the first rate number. The term set on the rocker is drawn in gold, which is why
  // wippe_klick() marks this monitor too.
  for (int k = 0; k < BANK_LAUFZEIT_KLASSEN; ++k)
    zeilen_text(b, 6, y += ZEILE,
                zeile("^c%05d%s^tr0130%s%%^tr0190%s%%", k == laufzeit_index() ? go : bl, kLaufzeit[k],
                      Temp_Dezimal(Bank_Zinssatz(BANK_ZINS_ANLAGE + k), 1),
                      Temp_Dezimal(Bank_Zinssatz(BANK_ZINS_KREDIT + k), 1)));
  zeilen_text(b, 6, y += ZEILE + 3, zeile("^c%05dAktien:", go));
  static const char* const kIndex[BANK_BOERSEN] = {"RAX", "Dow James", "Teamindex"};
  for (int i = 0; i < BANK_BOERSEN; ++i) {
    const Boerse* bo = Bank_Boerse(i);
    zeilen_text(b, 6, y += ZEILE, zeile("^c%05d^tl0012%s^tr0165%d", bl, kIndex[i], bo ? bo->index_punkte : 0));
  }
  const int team = aktuelles_team();
  // A tab code takes exactly four digits, so "^tl00121 $" is the tab 0012 followed by the text "1
  // $". The amount beside it is one unit of currency 1 converted to the team's currency.
  zeilen_text(b, 6, y += ZEILE + 3,
              zeile("^c%05d^tl00121 $^tr0165%s", bl,
                    Geld_String(Bank_Waehrung_Umrechnen(1.0f, 1, Bank_Waehrung(team)), team, -1, 1)));
  zeilen_text(b, 6, y += ZEILE,
              zeile("^c%05dGirokonto:^tr0165%s%%", bl, Temp_Dezimal(Bank_Zinssatz(BANK_ZINS_GUTHABEN), 1)));
  zeilen_text(b, 6, y += ZEILE, zeile("^c%05dDispo:^tr0165%s%%", bl, Temp_Dezimal(Bank_Zinssatz(BANK_ZINS_DISPO), 1)));
  zeilen_text(b, 6, y += ZEILE,
              zeile("^c%05dÜberzieh.zins:^tr0165%s%%"_w, bl, Temp_Dezimal(Bank_Zinssatz(BANK_ZINS_UEBERZIEHUNG), 1)));
}

// Changes no value itself; it just redraws the rocker that was used. A new term also moves the
// gold row in the conditions monitor.
void wippe_klick(Menue_Icon* icon, uint32_t) {
  if (icon == nullptr) return;
  auffrischen(icon->nummer);
  if (icon->nummer == BANK_ICON_LAUFZEIT) auffrischen(BANK_ICON_KONDITIONEN);
  zeigen();
}

// A rocker: arrows at both ends and its value in the middle.
void wippe_zeichnen(Bitmap* b, const std::string& wert) {
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, farbe(16, 24, 64));
  rahmen(b, farbe(120, 140, 200));
  for (int a = 0; a < 2; ++a) {
    const int x = a == 0 ? 6 : b->breite - 7, y = b->hoehe / 2;
    // Draws each arrow as four columns of height 1, 3, 5 and 7. The left tip is at x = 3 and
    // widens to 6; the right one is its mirror image, on a rocker 180 wide from 176 back to 173.
    for (int d = 0; d <= 3; ++d)
      Bitmap_Rechteck_Fuellen(b, a == 0 ? x - 3 + d : x + 3 - d, y - d, 1, 2 * d + 1, gold());
  }
  if (Font* f = Font_Get(2))
    Text_Ausgabe(b, f, "^c%05d^tz%04d%s", 0, b->hoehe / 2 + 4, farbwert(blass()), b->breite / 2, wert.c_str());
}

void wippe_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  const int team = aktuelles_team();
  switch (icon->nummer) {
    case BANK_ICON_BETRAG: wippe_zeichnen(b, geld_ohne_cents(*st().betrag, team)); break;
    case BANK_ICON_LAUFZEIT: {
      const int m = kMonate[laufzeit_index()];
      wippe_zeichnen(b, zeile("%d %s", m, m == 1 ? "Monat" : "Monate"));
      break;
    }
    default: wippe_zeichnen(b, zeile("%d Aktien", *st().anzahl)); break;
  }
}

// Serves the action buttons and the lender button, which is the default case. As soon as a club is
// the lender, the loan button shows the wished rate instead of its action, because that rate is
// what the next click will ask for.
void knopf_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  const int team = aktuelles_team();
  switch (icon->nummer) {
    case BANK_ICON_ANLEGEN: knopf(b, "Geld anlegen", false); break;
    case BANK_ICON_KREDIT:
      knopf(b,
            kreditgeber < 0
                ? std::string("Kredit aufnehmen")
                : zeile("Ihr Zinswunsch: %d%%", static_cast<int>(Manager_Icon_Button_Lesen(team, BANK_ICON_KREDIT))),
            false);
      break;
    case BANK_ICON_KAUFEN: knopf(b, "Kaufen", false); break;
    case BANK_ICON_VERKAUFEN: knopf(b, "Verkaufen", false); break;
    default: knopf(b, kreditgeber < 0 ? std::string("Bank") : std::string(team_name(kreditgeber)), true); break;
  }
}

void knopf_klick(Menue_Icon* icon, uint32_t) {
  if (icon == nullptr) return;
  const int team = aktuelles_team();
  if (!team_gueltig(team)) return;
  switch (icon->nummer) {
    case BANK_ICON_ANLEGEN: Bank_Screen_Anlegen(team); break;
    case BANK_ICON_KREDIT: Bank_Screen_Kredit(team); break;
    case BANK_ICON_KAUFEN: Bank_Screen_Aktien(team, true); break;
    case BANK_ICON_VERKAUFEN: Bank_Screen_Aktien(team, false); break;
    default: break;
  }
  // A deposit, loan or trade may have changed the account and the free credit, so the limits are
  // worked out again before the rockers are redrawn.
  grenzen_setzen(team);
  bank_alles_auffrischen();
}

// The lender list: the bank with the loan rate of the chosen term, then the
// other managers' clubs; a club then asks for the wished rate.
// A page opens the next while its own list is still up: pages alternate
// between two records.
Menue_Kontextmenue geber_menue[2], zins_menue;
// The menu entries are given pointers into these strings, so the strings have to outlive the
// function that fills them. There is one set per list page, matching geber_menue, and twelve rates
// from 0 to 11 per cent.
std::string geber_texte[2][KONTEXT_EINTRAEGE], zins_texte[12];

// Stores the number of the chosen entry as the wished rate. That works because geber_call() puts z
// per cent at entry z; with another first value or step the rate would have to be carried
// separately. The value is kept per team on the loan button, where Bank_Screen_Kredit() reads it.
uint8_t zins_call(int eintrag, int32_t, int32_t, int32_t team) {
  Manager_Icon_Button_An_Aus(team, BANK_ICON_KREDIT, static_cast<uint32_t>(eintrag));
  return 1;
}

// Declared ahead because the two functions need each other: geber_seite() installs geber_call() as
// the callback, and geber_call() opens the next page through geber_seite().
Menue_Kontextmenue* geber_seite(int team, int seite);

// An entry of the lender list: the bank, a club, or the list's next page.
uint8_t geber_call(int, int32_t, int32_t geber, int32_t team) {
  // Page p travels as the number BANK_GEBER_WEITER - p, so subtracting gives the page back:
  // BANK_GEBER_WEITER - 1 is page 1, shown to the player as "Seite 2". The lender stays unchanged
  // while paging.
  if (geber <= BANK_GEBER_WEITER) {
    if (Menue_Kontextmenue* k = geber_seite(team, BANK_GEBER_WEITER - geber)) Liste_Popup(k);
    return 1;
  }
  Bank_Screen_Kreditgeber_Setzen(geber);
  // The bank sets its own rate, so the rate list opens for a club alone. The team goes along in
  // index_2 and comes back as the last argument of zins_call().
  if (kreditgeber >= 0) {
    Menue_Init_Kontextmenue(&zins_menue, "Wählen Sie Ihren Wunschzins"_w, 0, EINTRAG_AN, &zins_call);
    for (int z = 0; z < 12; ++z) {
      zins_texte[z] = zeile("%d %%", z);
      zins_menue.text[z] = zins_texte[z].c_str();
      zins_menue.index_2[z] = team;
    }
    Liste_Popup(&zins_menue);
  }
  bank_alles_auffrischen();
  return 1;
}

// Fills one page of the lender list and returns its menu, or null for an invalid team or a page
// beyond the end. Which entries belong on the page is decided by Bank_Screen_Geber_Seite(); the
// labels and the callback data are added here.
Menue_Kontextmenue* geber_seite(int team, int seite) {
  if (!team_gueltig(team)) return nullptr;
  std::vector<int32_t> vereine;
  for (int t = 0; t < Team_Anzahl(); ++t)
    if (t != team && Team_Hat_Manager(t)) vereine.push_back(t);
  const std::vector<int32_t> eintraege = Bank_Screen_Geber_Seite(vereine, seite);
  if (eintraege.empty()) return nullptr;
  // Even and odd pages use different records, so building page 1 does not overwrite page 0 while
  // that list is still up and its callback is running.
  Menue_Kontextmenue& menue = geber_menue[seite % 2];
  std::string* texte = geber_texte[seite % 2];
  Menue_Init_Kontextmenue(&menue, "Kreditgeber", 0, EINTRAG_AN, &geber_call);
  // The second limit protects the fixed arrays of labels and menu entries. Entries beyond it would
  // be dropped without notice, so a page with the bank and the link to the next page has to fit
  // into KONTEXT_EINTRAEGE.
  for (std::size_t n = 0; n < eintraege.size() && n < KONTEXT_EINTRAEGE; ++n) {
    const int32_t e = eintraege[n];
    if (e == -1)
      texte[n] = zeile("Bank (%s %% Zinsen)", Temp_Dezimal(Bank_Zinssatz(BANK_ZINS_KREDIT + laufzeit_index()), 1));
    else if (e <= BANK_GEBER_WEITER)
      texte[n] = zeile("Weitere Teams Seite %d", BANK_GEBER_WEITER - e + 1);
    else
      texte[n] = team_name(e);
    menue.text[n] = texte[n].c_str();
    // index_1 carries the lender or page number and index_2 the asking team; geber_call() receives
    // them as its third and fourth arguments.
    menue.index_1[n] = e;
    menue.index_2[n] = team;
  }
  return &menue;
}

Menue_Kontextmenue* geber_kontext(Menue_Icon*) { return geber_seite(aktuelles_team(), 0); }

// A plain click opens the same first page that the icon's context menu offers.
void geber_klick(Menue_Icon* icon, uint32_t) {
  if (Menue_Kontextmenue* k = geber_kontext(icon)) Liste_Popup(k);
}

void anlagen_scroll(Menue_Icon*, int32_t, uint32_t) {
  liste_folgen(BANK_ICON_ANLAGEN, Bank_Screen_Anlagen_Erste(aktuelles_team()), anlagen_gezeigt);
}
void depot_scroll(Menue_Icon*, int32_t, uint32_t) {
  liste_folgen(BANK_ICON_DEPOT, Bank_Screen_Depot_Erste(aktuelles_team()), depot_gezeigt);
}

// A rocker's arrows at both its ends, and the range it sets.
void wippe_einrichten(Menue_Icon_Wert* d, int w, float max, float schritt) {
  // Three arrow positions towards each end: a width of 180 gives 3, 6, 9 and 171, 174, 177. They
  // all lie at a height of 10, the middle of rockers 20 pixels high.
  const int16_t px[6] = {
      3, 6, 9, static_cast<int16_t>(w - 9), static_cast<int16_t>(w - 6), static_cast<int16_t>(w - 3)};
  for (int a = 0; a < 6; ++a) d->pfeil_x[a] = px[a], d->pfeil_y[a] = 10;
  d->minimum = 0, d->maximum = max, d->schritt = schritt;
}

std::vector<Menue_Icon>& bank_tabelle() {
  static std::vector<Menue_Icon> v;
  // Filled once on the first call and then returned as it is. The address of its contents is
  // handed to the menus, so no row may be added later: a growing vector would move them.
  if (!v.empty()) return v;
  // Left: the assets, the loans and deposits, the portfolio; right: the
  // exchanges with their shares and the bank's conditions.
  // clang-format off
  Icon_Zeilen_Anhaengen(v, {
      {.nummer = BANK_ICON_VERMOEGEN, .x = 6, .y = 46, .w = 290, .h = 92, .ebene = 2, .fuellung = 23,
       .refresh = &vermoegen_refresh},
      {.nummer = BANK_ICON_ANLAGEN, .x = ANLAGEN_X, .y = ANLAGEN_Y, .w = ANLAGEN_B, .h = ANLAGEN_H, .ebene = 2,
       .fuellung = 23, .refresh = &anlagen_refresh, .hilfe = &anlagen_hilfe},
  });
  // clang-format on
  rollbalken_eintragen(v, BANK_ICON_ANLAGEN_BALKEN, BANK_ICON_ANLAGEN_KNAUF, BALKEN_X, ANLAGEN_Y, ANLAGEN_H,
                       &anlagen_balken, &anlagen_scroll, "Anlagen und Kredite scrollen");
  // clang-format off
  Icon_Zeilen_Anhaengen(v, {
      {.nummer = BANK_ICON_DEPOT, .x = DEPOT_X, .y = DEPOT_Y, .w = DEPOT_B, .h = DEPOT_H, .ebene = 2, .fuellung = 23,
       .refresh = &depot_refresh, .hilfe = &depot_hilfe},
  });
  // clang-format on
  rollbalken_eintragen(v, BANK_ICON_DEPOT_BALKEN, BANK_ICON_DEPOT_KNAUF, BALKEN_X, DEPOT_Y, DEPOT_H, &depot_balken,
                       &depot_scroll, "Aktien scrollen");
  // The widths repeat the .w of the rocker rows below and must be changed with them, or the arrows
  // miss the ends. The maximum of 0 for amount and count is a placeholder until grenzen_setzen()
  // knows the team's account and the exchange.
  wippe_einrichten(&wert_betrag, 180, 0, 10000);
  wippe_einrichten(&wert_laufzeit, 104, BANK_LAUFZEIT_KLASSEN - 1, 1);
  wippe_einrichten(&wert_anzahl, 100, 0, 1);
  // clang-format off
  Icon_Zeilen_Anhaengen(v, {
      {.nummer = BANK_ICON_BOERSE, .x = 302, .y = 46, .w = 94, .h = 20, .ebene = 2, .fuellung = 23,
       .klick = &boerse_klick, .refresh = &boerse_refresh, .info = "Kurse in Frankfurt"},
      {.nummer = BANK_ICON_BOERSE + 1, .x = 399, .y = 46, .w = 94, .h = 20, .ebene = 2, .fuellung = 23,
       .klick = &boerse_klick, .refresh = &boerse_refresh, .info = "Kurse in New York"},
      {.nummer = BANK_ICON_BOERSE + 2, .x = 496, .y = 46, .w = 94, .h = 20, .ebene = 2, .fuellung = 23,
       .klick = &boerse_klick, .refresh = &boerse_refresh, .info = "Kurse der Liga"},
      {.nummer = BANK_ICON_KURSE, .x = 300, .y = 68, .w = 292, .h = 150, .ebene = 2, .fuellung = 23,
       .refresh = &kurse_refresh},
      {.nummer = BANK_ICON_AKTIE, .x = 302, .y = 92, .w = 288, .h = 10, .ebene = 3, .fuellung = 23,
       .klick = &aktie_klick, .refresh = &aktie_refresh, .anzahl = BANK_AKTIEN - 1, .dy = 10},
      {.nummer = BANK_ICON_KONDITIONEN, .x = 300, .y = 222, .w = 292, .h = 186, .ebene = 2, .fuellung = 23,
       .refresh = &konditionen_refresh},
      {.nummer = BANK_ICON_BETRAG, .x = 6, .y = 334, .w = 180, .h = 20, .ebene = 2, .fuellung = 23,
       .flags = ICON_WERT | ICON_WIPPE_WEITER, .klick = &wippe_klick, .refresh = &wippe_refresh,
       .info = "Betrag einstellen", .daten = &wert_betrag},
      {.nummer = BANK_ICON_LAUFZEIT, .x = 192, .y = 334, .w = 104, .h = 20, .ebene = 2, .fuellung = 23,
       .flags = ICON_WERT | ICON_WIPPE_WEITER, .klick = &wippe_klick, .refresh = &wippe_refresh,
       .info = "Laufzeit einstellen", .daten = &wert_laufzeit},
      {.nummer = BANK_ICON_ANLEGEN, .x = 6, .y = 358, .w = 92, .h = 22, .ebene = 2, .fuellung = 23,
       .klick = &knopf_klick, .refresh = &knopf_refresh},
      {.nummer = BANK_ICON_KREDIT, .x = 102, .y = 358, .w = 110, .h = 22, .ebene = 2, .fuellung = 23,
       .klick = &knopf_klick, .refresh = &knopf_refresh},
      {.nummer = BANK_ICON_GEBER, .x = 216, .y = 358, .w = 80, .h = 22, .ebene = 2, .fuellung = 23,
       .klick = &geber_klick, .refresh = &knopf_refresh, .kontext = &geber_kontext, .info = "Kreditgeber"},
      {.nummer = BANK_ICON_ANZAHL, .x = 6, .y = 386, .w = 100, .h = 20, .ebene = 2, .fuellung = 23,
       .flags = ICON_WERT | ICON_WIPPE_WEITER, .klick = &wippe_klick, .refresh = &wippe_refresh,
       .info = "Anzahl der Aktien einstellen", .daten = &wert_anzahl},
      {.nummer = BANK_ICON_KAUFEN, .x = 110, .y = 386, .w = 90, .h = 22, .ebene = 2, .fuellung = 23,
       .klick = &knopf_klick, .refresh = &knopf_refresh, .info = "Aktien der eingestellten Firma kaufen"},
      {.nummer = BANK_ICON_VERKAUFEN, .x = 204, .y = 386, .w = 92, .h = 22, .ebene = 2, .fuellung = 23,
       .klick = &knopf_klick, .refresh = &knopf_refresh, .info = "Aktien der eingestellten Firma verkaufen"},
  });
  // clang-format on
  v.push_back(Menue_Icon{});
  return v;
}

void bank_bauen(Menue_Icon* icon) {
  const int team = aktuelles_team();
  if (!team_gueltig(team)) return;
  // The frame comes first, since the page's icons lie on top of it. If the page already stands,
  // its icons stay and the call is just a refresh.
  Wirtschaft_Screen_Oeffnen();
  if (!Bank_Screen_Offen()) {
    Menue_Screen_Icons_Im_Bereich_Loeschen(0x2 | 0x10, 0, 42, 596, 438);
    // The panel is added again after the area has been cleared and before the page's own icons.
    // rahmen_offen() looks for it, and without it the next page change would build the whole frame
    // anew.
    Menue_Screen_Icon_Hinzufuegen(Menue_Screen_Icon_Aus_Nummer(WIRTSCHAFT_ICON_RAHMEN));
    Menue_Screen_Icons_Hinzufuegen(bank_tabelle().data());
  }
  (void)icon;
  // Before anything is marked for drawing: the rockers draw the stored settings, which this call
  // first brings into the range valid for the current team.
  grenzen_setzen(team);
  // Runs up to the row numbered -1, which bank_tabelle() appends as a default Menue_Icon. Without
  // that closing row the loop would run past the table.
  for (Menue_Icon* i = bank_tabelle().data(); i->nummer != -1; ++i) auffrischen(i->nummer);
  Menue_Screen_Icons_Im_Bereich_Zeichnen(0, REFRESH_BITTE, 0, 40, 640, 440);
  zeigen();
}

// ---- Finance page --------------------------------------------------------------

int32_t huebsche_woche = -2;  // the week under the mouse, -2 none

// The first group whose button is set wins. If none is set yet, the last group is shown, the one
// to which tabelle_refresh() adds the tax line.
int finanz_gruppe(int team) {
  for (int g = 0; g < FINANZEN_GRUPPEN; ++g)
    if (Manager_Icon_Button_Lesen(team, FINANZEN_ICON_GRUPPE + g) == 1) return g;
  return FINANZEN_GRUPPEN - 1;
}
// Weeks count from 0: 16 days after the season's start give 16 / 7 = 2, shown as "3.Woche". Days
// before the start count as week 0.
int32_t aktuelle_woche() { return std::max<int32_t>(0, (Kalender_Get_Tag() - Kalender_Get_Saisonstart()) / 7); }
bool saison_ansicht(int team) { return Manager_Icon_Button_Lesen(team, FINANZEN_ICON_SAISON) == 1; }
bool prognose_an(int team) { return Manager_Icon_Button_Lesen(team, FINANZEN_ICON_PROGNOSE) == 1; }
// Returns -1 for the whole season, otherwise the week kept as the button value of the chart. The
// value is stored unsigned, and the cast makes a stored -1 negative again.
int32_t gewaehlte_woche(int team) {
  return saison_ansicht(team) ? -1 : static_cast<int32_t>(Manager_Icon_Button_Lesen(team, FINANZEN_ICON_DIAGRAMM));
}

void finanzen_auffrischen() {
  // Relies on the finance icons being numbered in one run from the season button to the last group
  // button.
  for (int n = FINANZEN_ICON_SAISON; n <= FINANZEN_ICON_GRUPPE + FINANZEN_GRUPPEN; ++n) auffrischen(n);
  zeigen();
}

void gruppe_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  const int g = icon->nummer - FINANZEN_ICON_GRUPPE;
  knopf(b, Finanzen_Gruppe_Von(g).name, finanz_gruppe(aktuelles_team()) == g);
}

void gruppe_klick(Menue_Icon* icon, uint32_t) {
  if (icon == nullptr) return;
  const int team = aktuelles_team();
  for (int g = 0; g < FINANZEN_GRUPPEN; ++g)
    Manager_Icon_Button_An_Aus(team, FINANZEN_ICON_GRUPPE + g, FINANZEN_ICON_GRUPPE + g == icon->nummer ? 1 : 0);
  finanzen_auffrischen();
}

const char* gruppe_hilfe(Menue_Icon* icon) {
  if (icon == nullptr) return "";
  return Temp_Sprintf("Hier sehen Sie die Einnahmen und Ausgaben aus der Kategorie \"%s\"",
                      Finanzen_Gruppe_Von(icon->nummer - FINANZEN_ICON_GRUPPE).name);
}

void ansicht_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  // Both view buttons are drawn from the season flag alone, so exactly one of them appears lit.
  const bool saison = saison_ansicht(aktuelles_team());
  if (icon->nummer == FINANZEN_ICON_SAISON)
    knopf(b, "Gesamte Saison", saison);
  else if (icon->nummer == FINANZEN_ICON_WOCHE)
    knopf(b, "Einzelne Woche", !saison);
  else
    knopf(b, "Prognose", prognose_an(aktuelles_team()));
}

// The forecast is a view of its own over the chosen week or season.
void prognose_klick(Menue_Icon* icon, uint32_t) {
  if (icon == nullptr) return;
  const int team = aktuelles_team();
  Manager_Icon_Button_An_Aus(team, FINANZEN_ICON_PROGNOSE, prognose_an(team) ? 0 : 1);
  finanzen_auffrischen();
}

// Season view remembers and clears the chosen week; week view brings it
// back, the first week when there was none.
void ansicht_klick(Menue_Icon* icon, uint32_t) {
  if (icon == nullptr) return;
  const int team = aktuelles_team();
  const bool saison = icon->nummer == FINANZEN_ICON_SAISON;
  // A click on the view already shown changes nothing, so one of the two views is left by choosing
  // the other.
  if (saison == saison_ansicht(team)) return;
  Manager_Icon_Button_An_Aus(team, FINANZEN_ICON_SAISON, saison ? 1 : 0);
  Manager_Icon_Button_An_Aus(team, FINANZEN_ICON_WOCHE, saison ? 0 : 1);
  // The week remains in the chart's button value during the season view, where gewaehlte_woche()
  // covers it with -1. Switching back therefore finds it again, and just a negative value is
  // replaced by the first week.
  if (!saison && static_cast<int32_t>(Manager_Icon_Button_Lesen(team, FINANZEN_ICON_DIAGRAMM)) < 0)
    Manager_Icon_Button_An_Aus(team, FINANZEN_ICON_DIAGRAMM, 0);
  finanzen_auffrischen();
}

void tabelle_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  monitor_grund(b);
  const int team = aktuelles_team();
  if (!team_gueltig(team)) return;
  const int g = finanz_gruppe(team);
  // A hovered week takes precedence over the chosen one. -1 would be a valid view, the whole
  // season, so "none" has to be -2 and the test is for >= -1.
  const int32_t woche = huebsche_woche >= -1 ? huebsche_woche : gewaehlte_woche(team);
  const bool prognose = prognose_an(team);
  const int bl = farbwert(blass()), go = farbwert(gold()), ro = farbwert(rot());
  // Puts each amount into a string of its own, so that several of them can be used in one format
  // call.
  const auto betrag = [team](float v) { return std::string(Geld_String(v, team, -1, -1)); };
  int y = 12;
  // The heads stand over their columns: the income amounts end at 200, the
  // expense amounts at 513; the balance has a line of its own below the sums.
  text(b, 0, y, zeile("^c%05d^tz0107Einnahmen^tz0374Ausgaben", go));
  if (prognose)
    text(b, 0, y, zeile("^tz0030^c%05dPrognose", go));
  else
    text(b, 0, y, woche >= 0 ? zeile("^tz%04d^c%05d%d.Woche", 30, go, woche + 1) : zeile("^tz0030^c%05dSaison", go));
  y += 4;
  const Finanzen_Gruppe& gr = Finanzen_Gruppe_Von(g);
  for (int z = 0; z < Finanzen_Zeilen_Anzahl(g); ++z) {
    const Finanzen_Summe s = Finanzen_Zeile_Summe(team, g, z, woche, prognose);
    const Finanzen_Zeile& r = gr.zeilen[z];
    y += ZEILE + 2;
    const char* ein_name = r.einnahmen_name ? r.einnahmen_name : "";
    const char* aus_name = r.ausgaben_name ? r.ausgaben_name : "";
    // A side of the row without a source stays blank instead of showing a zero amount.
    const std::string ein = r.einnahmen ? betrag(s.einnahmen) : "", aus = r.ausgaben ? betrag(s.ausgaben) : "";
    // A long label beside an amount of eight figures would run into it: such
    // a row is written in the narrower list-row font.
    const auto passt = [](Font* f, const char* name, int links, const std::string& zahl, int rechts) {
      return links + Text_Breite(f, name) + 6 <= rechts - Text_Breite(f, zahl.c_str());
    };
    Font* normal = Font_Get(2);
    // Checks both halves with the same rule, label end plus 6 against the start of the amount. A
    // label 120 wide ends at 8 + 120 + 6 = 134; an amount 70 wide starts at 200 - 70 = 130, so it
    // does not fit. One half is enough to switch the whole row, which keeps both in the same font.
    const bool eng = normal && (!passt(normal, ein_name, 8, ein, 200) || !passt(normal, aus_name, 235, aus, 513));
    text(b, 0, y, zeile("^c%05d^tl0008%s^tr0200%s^tl0235%s^tr0513%s", bl, ein_name, ein.c_str(), aus_name, aus.c_str()),
         eng ? kZeilenSchrift : 2);
  }
  const Finanzen_Summe t = Finanzen_Gruppe_Summe(team, g, woche, prognose);
  y += ZEILE + 6;
  Bitmap_Rechteck_Fuellen(b, 8, y - ZEILE, b->breite - 16, 1, grau());
  text(b, 0, y, zeile("^c%05d^tr0200%s^tr0513%s", go, betrag(t.einnahmen).c_str(), betrag(t.ausgaben).c_str()));
  y += ZEILE + 2;
  text(b, 0, y,
       zeile("^c%05d^tl0235Saldo^c%05d^tr0513%s", go, t.einnahmen >= t.ausgaben ? go : ro,
             betrag(t.einnahmen - t.ausgaben).c_str()));
  // The last group carries the tax line. Its figures come from the bank's tax functions and do not
  // follow the chosen week or the forecast.
  if (g == FINANZEN_GRUPPEN - 1) {
    const int32_t gewinn = Bank_Steuer_Gewinn(team);
    y += ZEILE + 4;
    text(b, 0, y,
         zeile("^c%05d^tz0280Steuerrelevanter Gewinn: %s      fällige Steuern: %s"_w, bl,
               betrag(static_cast<float>(gewinn)).c_str(),
               betrag(Bank_Steuer_Berechnen(static_cast<Betrag>(gewinn))).c_str()));
  }
}

// The weeks cover 52 * 8 = 416 pixels from 24 to 440. Drawing and woche_unter_maus() both use
// these values, so bars and mouse positions stay together when they change.
constexpr int DIAGRAMM_LINKS = 24, WOCHE_BREITE = 8, WOCHEN = 52;

void diagramm_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  monitor_grund(b);
  const int team = aktuelles_team();
  if (!team_gueltig(team)) return;
  const int g = finanz_gruppe(team);
  // Capped at the last column, because the week of the calendar can go past 52 and would then
  // write behind the arrays.
  const int32_t jetzt = std::min(aktuelle_woche(), WOCHEN - 1);
  // The largest amount starts at 1 and not at 0, so the scaling below never divides by zero; a
  // season without bookings simply draws no bars.
  float einnahmen[WOCHEN] = {}, ausgaben[WOCHEN] = {}, hoechstens = 1;
  for (int w = 0; w <= jetzt; ++w) {
    const Finanzen_Summe s = Finanzen_Gruppe_Summe(team, g, w);
    einnahmen[w] = s.einnahmen, ausgaben[w] = s.ausgaben;
    hoechstens = std::max({hoechstens, s.einnahmen, s.ausgaben});
  }
  // Income rises from the middle line and expenses hang below it, both on the same scale. At a
  // height of 146 the middle is 73 and the longest bar 65 pixels; a week with half of the largest
  // amount gets 32.
  const int mitte = b->hoehe / 2, halb = mitte - 8;
  Bitmap_Rechteck_Fuellen(b, DIAGRAMM_LINKS, mitte, WOCHEN * WOCHE_BREITE, 1, grau());
  const int32_t gewaehlt = gewaehlte_woche(team);
  for (int w = 0; w < WOCHEN; ++w) {
    const int x = DIAGRAMM_LINKS + w * WOCHE_BREITE;
    // Marks the chosen and the hovered week, which may be two different columns. In the season
    // view gewaehlt is -1 and matches no column.
    if (w == gewaehlt || w == huebsche_woche)
      Bitmap_Rechteck_Fuellen(b, x, 4, WOCHE_BREITE, b->hoehe - 8, farbe(48, 70, 150));
    const int hoch = static_cast<int>(einnahmen[w] / hoechstens * static_cast<float>(halb));
    const int tief = static_cast<int>(ausgaben[w] / hoechstens * static_cast<float>(halb));
    if (hoch > 0) Bitmap_Rechteck_Fuellen(b, x + 1, mitte - hoch, WOCHE_BREITE - 2, hoch, gold());
    if (tief > 0) Bitmap_Rechteck_Fuellen(b, x + 1, mitte + 1, WOCHE_BREITE - 2, tief, rot());
  }
  if (Font* f = Font_Get(2))
    for (int w = 0; w < WOCHEN; w += 4)
      Text_Ausgabe(b, f, "^c%05d%d", DIAGRAMM_LINKS + w * WOCHE_BREITE + 1, b->hoehe - 4, farbwert(grau()), w + 1);
}

int32_t woche_unter_maus(const Menue_Icon* icon) {
  const int w = (Maus_X() - icon->x - DIAGRAMM_LINKS) / WOCHE_BREITE;
  // The left margin needs a test of its own: 20 pixels into the icon gives (20 - 24) / 8 = 0 by
  // integer division and would pass for the first week. Weeks that have not begun yet also return
  // -2, so they can be neither hovered nor chosen.
  if (Maus_X() - icon->x < DIAGRAMM_LINKS || w >= WOCHEN || w > aktuelle_woche()) return -2;
  return w;
}

bool maus_auf(const Menue_Icon* icon) {
  const int x = Maus_X() - icon->x, y = Maus_Y() - icon->y;
  return x >= 0 && y >= 0 && x < icon->breite && y < icon->hoehe;
}

void huebsche_woche_setzen(int32_t w) {
  // The hook calls this on every pass of the menus. Without this exit the table and the chart,
  // which sums up all weeks played, would be redrawn each time.
  if (w == huebsche_woche) return;
  huebsche_woche = w;
  auffrischen(FINANZEN_ICON_TABELLE);
  auffrischen(FINANZEN_ICON_DIAGRAMM);
  Menue_Screen_Icons_Im_Bereich_Zeichnen(0, REFRESH_BITTE, 0, 40, 640, 440);
  zeigen();
}

// Every pass of the menus while the finance page stands: a hovered week stays
// until the mouse leaves the chart, then the table shows the chosen week
// again. The hook takes itself off once the page is gone.
void diagramm_verfolgen(int, int, int) {
  const Menue_Icon* icon = Menue_Screen_Icon_Aus_Nummer(FINANZEN_ICON_DIAGRAMM);
  // Once the page is gone the hovered week is dropped as well; otherwise
  // Finanzen_Screen_Gezeigte_Woche() would go on reporting it.
  if (!Finanzen_Screen_Offen() || icon == nullptr || !Menue_Screen_Icon_Ist_Vorhanden(FINANZEN_ICON_DIAGRAMM)) {
    huebsche_woche = -2;
    Menue_Hook_Prozedur_Setzen(&diagramm_verfolgen, 1);
    return;
  }
  if (!maus_auf(icon)) {
    // Leaving the icon ends the preview. Inside the icon but beside the played weeks nothing is
    // changed, so the last hovered week stays up.
    huebsche_woche_setzen(-2);
  } else if (const int32_t w = woche_unter_maus(icon); w >= 0) {
    huebsche_woche_setzen(w);
  }
}

void verfolgen_einschalten() { Menue_Seiten_Hook_Setzen(&diagramm_verfolgen); }

void diagramm_klick(Menue_Icon* icon, uint32_t) {
  if (icon == nullptr) return;
  const int team = aktuelles_team();
  const int32_t w = woche_unter_maus(icon);
  if (w < 0) return;
  Manager_Icon_Button_An_Aus(team, FINANZEN_ICON_DIAGRAMM, static_cast<uint32_t>(w));
  // Choosing a week also leaves the season view. If the flag stayed set, gewaehlte_woche() would
  // still answer -1 and the click would have no visible effect.
  Manager_Icon_Button_An_Aus(team, FINANZEN_ICON_SAISON, 0);
  Manager_Icon_Button_An_Aus(team, FINANZEN_ICON_WOCHE, 1);
  huebsche_woche = -2;
  finanzen_auffrischen();
}

// Hovering a week shows it until the mouse leaves the chart.
const char* diagramm_hilfe(Menue_Icon* icon) {
  if (icon == nullptr) return "";
  // The help text is asked for while the mouse is over the chart, but nothing here tells when it
  // leaves. The hook is switched on to notice that and restore the chosen week.
  verfolgen_einschalten();
  const int32_t w = woche_unter_maus(icon);
  if (w >= 0) huebsche_woche_setzen(w);
  return w >= 0 ? Temp_Sprintf("%d.Woche", w + 1) : "";
}

std::vector<Menue_Icon>& finanzen_tabelle() {
  static std::vector<Menue_Icon> v = Icon_Tabelle({
      // clang-format off
      {.nummer = FINANZEN_ICON_GRUPPE, .x = 6, .y = 46, .w = 112, .h = 22, .ebene = 2, .fuellung = 23,
       .klick = &gruppe_klick, .refresh = &gruppe_refresh, .hilfe = &gruppe_hilfe,
       .anzahl = FINANZEN_GRUPPEN, .dx = 118},
      {.nummer = FINANZEN_ICON_SAISON, .x = 6, .y = 72, .w = 144, .h = 20, .ebene = 2, .fuellung = 23,
       .klick = &ansicht_klick, .refresh = &ansicht_refresh, .info = "Gesamte Bilanz in dieser Saison"},
      {.nummer = FINANZEN_ICON_SAISON + 1, .x = 156, .y = 72, .w = 144, .h = 20, .ebene = 2, .fuellung = 23,
       .klick = &ansicht_klick, .refresh = &ansicht_refresh, .info = "Bilanz einer Woche"},
      {.nummer = FINANZEN_ICON_PROGNOSE, .x = 446, .y = 72, .w = 144, .h = 20, .ebene = 2, .fuellung = 23,
       .klick = &prognose_klick, .refresh = &ansicht_refresh, .info = "Was Sie in einer Woche erwarten können"},
      {.nummer = FINANZEN_ICON_TABELLE, .x = 6, .y = 96, .w = 584, .h = 160, .ebene = 2, .fuellung = 23,
       .flags = ICON_OHNE_MAUS, .refresh = &tabelle_refresh},
      {.nummer = FINANZEN_ICON_DIAGRAMM, .x = 6, .y = 262, .w = 584, .h = 146, .ebene = 2, .fuellung = 23,
       .klick = &diagramm_klick, .refresh = &diagramm_refresh, .hilfe = &diagramm_hilfe, .info = "Wochen der Saison"},
      // clang-format on
  });
  return v;
}

void finanzen_bauen() {
  const int team = aktuelles_team();
  if (!team_gueltig(team)) return;
  Wirtschaft_Screen_Oeffnen();
  if (!Finanzen_Screen_Offen()) {
    Menue_Screen_Icons_Im_Bereich_Loeschen(0x2 | 0x10, 0, 42, 596, 438);
    Menue_Screen_Icon_Hinzufuegen(Menue_Screen_Icon_Aus_Nummer(WIRTSCHAFT_ICON_RAHMEN));
    Menue_Screen_Icons_Hinzufuegen(finanzen_tabelle().data());
  }
  // Reset before drawing, so the page opens with the chosen view and not with a week hovered on an
  // earlier visit.
  huebsche_woche = -2;
  verfolgen_einschalten();
  for (Menue_Icon* i = finanzen_tabelle().data(); i->nummer != -1; ++i) auffrischen(i->nummer);
  Menue_Screen_Icons_Im_Bereich_Zeichnen(0, REFRESH_BITTE, 0, 40, 640, 440);
  zeigen();
}

}  // namespace

// ---- Public ----------------------------------------------------------------------

void Wirtschaft_Screen_Oeffnen() {
  // Builds the frame once: the page area and the button column on the right are cleared and the
  // panel and buttons added. With the frame already up just the refreshes below take place, which
  // every page change needs because another button has to light up.
  if (!rahmen_offen()) {
    Menue_Screen_Icons_Im_Bereich_Loeschen(0x2 | 0x10, 0, 40, 596, 440);
    Menue_Screen_Icons_Im_Bereich_Loeschen(0x2 | 0x10, 600, 176, 640, 440);
    Menue_Screen_Icons_Hinzufuegen(rahmen_tabelle().data());
  }
  for (int n = WIRTSCHAFT_ICON_FINANZEN; n <= WIRTSCHAFT_ICON_POST; ++n) auffrischen(n);
  Werbung_Screen_Knopf_Zeigen();
  Menue_Screen_Icon_Refresh_Anfordern(REFRESH_BITTE, MENUE_ICON_TEAMFELD_HEIM);
  Menue_Screen_Icon_Refresh_Anfordern(REFRESH_BITTE, MENUE_ICON_TEAMFELD_GAST);
}

void Wirtschaft_Seite_Klick(Menue_Icon* icon, uint32_t) {
  // Called without an icon, this opens the bank page, and so does any number the switch does not
  // name.
  const int nummer = icon ? icon->nummer : WIRTSCHAFT_ICON_BANK;
  Menue_Untermenue_Registrieren(nummer, MENUE_OEFFNEN, WIRTSCHAFT_TAB, SEITEN, WIRTSCHAFT_ICON_FINANZEN,
                                WIRTSCHAFT_ICON_BANK, WIRTSCHAFT_ICON_POST);
  switch (nummer) {
    case WIRTSCHAFT_ICON_FINANZEN: finanzen_bauen(); break;
    case WIRTSCHAFT_ICON_POST:
      Wirtschaft_Screen_Oeffnen();
      Post_Screen_Bauen(aktuelles_team());
      break;
    default: bank_bauen(icon); break;
  }
}

bool Bank_Screen_Offen() { return Menue_Screen_Icon_Ist_Vorhanden(BANK_ICON_VERMOEGEN) != 0; }
bool Finanzen_Screen_Offen() { return Menue_Screen_Icon_Ist_Vorhanden(FINANZEN_ICON_TABELLE) != 0; }
int32_t Bank_Screen_Kreditgeber() { return kreditgeber; }

std::vector<int32_t> Bank_Screen_Geber_Seite(const std::vector<int32_t>& vereine, int seite) {
  const int anzahl = static_cast<int>(vereine.size());
  // Page 0 exists even without other clubs, since the bank is listed there. Any later page needs
  // at least one club; beyond that the list is empty and geber_seite() opens nothing.
  if (seite < 0 || (seite > 0 && seite * BANK_GEBER_JE_SEITE >= anzahl)) return {};
  std::vector<int32_t> v;
  if (seite == 0) v.push_back(-1);
  // If a page held 10 clubs, 23 clubs would give page 0 with the bank, clubs 0 to 9 and a link to
  // page 1, and page 2 with clubs 20 to 22 and no link, because ende has reached the number of
  // clubs.
  const int ende = std::min(anzahl, (seite + 1) * BANK_GEBER_JE_SEITE);
  for (int i = seite * BANK_GEBER_JE_SEITE; i < ende; ++i) v.push_back(vereine[static_cast<std::size_t>(i)]);
  if (ende < anzahl) v.push_back(BANK_GEBER_WEITER - (seite + 1));
  return v;
}
// -1 stands for the bank, and any invalid team number becomes the bank too. Code that finds
// kreditgeber >= 0 can therefore use it as a team.
void Bank_Screen_Kreditgeber_Setzen(int32_t team) { kreditgeber = team_gueltig(team) ? team : -1; }
int32_t Finanzen_Screen_Woche() { return gewaehlte_woche(aktuelles_team()); }
int32_t Finanzen_Screen_Gezeigte_Woche() { return huebsche_woche >= -1 ? huebsche_woche : Finanzen_Screen_Woche(); }

// The first line stands at 10 and 4 pixels stay free at the foot: (86 - 4 - 10) / 10 + 1 = 8 rows.
int Bank_Screen_Anlagen_Sichtbar() { return (ANLAGEN_H - 4 - 10) / ZEILE + 1; }
int Bank_Screen_Anlagen_Erste(int32_t team) {
  // Called for its effect: the first call sets up the scroll bar's data, which is used right
  // below. This function can be reached before the page has ever been opened.
  bank_tabelle();
  return Menue_Listen_Erste_Zeile(team, BANK_ICON_ANLAGEN_KNAUF, &anlagen_balken, anlagen_zahl(team),
                                  Bank_Screen_Anlagen_Sichtbar());
}
// A holding takes two lines and both must fit, hence the further ZEILE taken off: (96 - 4 - 10 -
// 10) / 20 + 1 = 4 holdings, the same as depot_refresh() draws.
int Bank_Screen_Depot_Sichtbar() { return (DEPOT_H - 4 - 10 - ZEILE) / (2 * ZEILE) + 1; }
int Bank_Screen_Depot_Erste(int32_t team) {
  bank_tabelle();
  return Menue_Listen_Erste_Zeile(team, BANK_ICON_DEPOT_KNAUF, &depot_balken, depot_zahl(team),
                                  Bank_Screen_Depot_Sichtbar());
}

void Bank_Screen_Anlegen(int32_t team) {
  const float betrag = *st().betrag;
  if (betrag <= 0) {
    Team_Requester(REQUESTER_MELDUNG, team, "%s",
                   "Wieviel Geld möchten Sie denn anlegen?\rBitte stellen Sie erst den Betrag mit der Wippe ein."_w);
    return;
  }
  // An answer of 1 is the consent; with any other answer nothing is booked.
  if (Team_Requester(REQUESTER_FRAGE, team, "%s",
                     "Möchten Sie das Geld wirklich anlegen? Bis zum Ablauf der Laufzeit können Sie das Geld nicht "
                     "mehr zurück bekommen."_w) != 1)
    return;
  const int k = laufzeit_index();
  Bank_Anlage_Oder_Kredit(team, team, betrag, kMonate[k], 1, Bank_Zinssatz(BANK_ZINS_ANLAGE + k));
}

void Bank_Screen_Kredit(int32_t team) {
  const float betrag = *st().betrag;
  const int k = laufzeit_index();
  const int monate = kMonate[k];
  // The lender is one variable for all teams and survives a change of the current team. If it is
  // the borrowing club itself, the request goes to the bank instead.
  if (kreditgeber >= 0 && kreditgeber != team) {
    if (betrag <= 0) {
      Team_Requester(REQUESTER_MELDUNG, team, "Sie können doch keinen Kredit über %s aufnehmen !"_w,
                     Geld_String(betrag, team, -1, -1));
      return;
    }
    const int zins = static_cast<int>(Manager_Icon_Button_Lesen(team, BANK_ICON_KREDIT));
    if (Team_Requester(REQUESTER_FRAGE, team,
                       "Möchten Sie diesen Kredit aufnehmen ?\r\r#l^tl0065Von^tl0135: %s\r^tl0065Betrag^tl0135: "
                       "%s\r^tl0065Zins^tl0135: %d %%\r^tl0065Laufzeit^tl0135: %d %s"_w,
                       team_name(kreditgeber), Geld_String(betrag, team, -1, -1), zins, monate, "Monat") != 1)
      return;
    // A returned text is the answer to show, null means there is nothing to say. In both cases the
    // bank's part below is skipped.
    if (const char* antwort = Bank_Kredit_Anfragen(team, kreditgeber, betrag, zins, monate))
      Team_Requester(REQUESTER_MELDUNG, team, "%s", antwort);
    return;
  }
  if (betrag <= 0) {
    Team_Requester(REQUESTER_MELDUNG, team, "%s",
                   "Wieviel Geld möchten Sie denn aufnehmen?\rBitte stellen Sie erst den Betrag mit der Wippe ein."_w);
    return;
  }
  const float frei = Bank_Kreditrahmen_Frei(team);
  // Above the limit nothing is borrowed yet. The rocker is set to what is left, so that another
  // click can succeed: 500,000 wanted with 300,000 free puts it at 300,000. Called through
  // knopf_klick(), grenzen_setzen() afterwards lifts a negative rest to 0.
  if (betrag > frei) {
    if (frei > 0)
      Team_Requester(REQUESTER_MELDUNG, team, "Die Bank kann Ihnen nur noch %s zur Verfügung stellen."_w,
                     Geld_String(frei, team, -1, -1));
    else
      Team_Requester(REQUESTER_MELDUNG, team, "%s",
                     "Die Bank kann Ihnen leider kein weiteres Geld zur Verfügung stellen."_w);
    *st().betrag = frei;
    return;
  }
  const float zins = Bank_Zinssatz(BANK_ZINS_KREDIT + k);
  if (Team_Requester(REQUESTER_FRAGE, team,
                     "Möchten Sie einen Kredit von der Bank aufnehmen ?\r#l^tl0065Betrag^tl0135:   "
                     "%s\r^tl0065Zins^tl0135:   %s %%\r^tl0065Laufzeit^tl0135:   %d %s"_w,
                     Geld_String(betrag, team, -1, -1), Temp_Dezimal(zins, 1), monate, "Monat") != 1)
    return;
  Bank_Anlage_Oder_Kredit(-1, team, betrag, monate, 0, zins);
}

void Bank_Screen_Aktien(int32_t team, bool kaufen) {
  const int32_t anzahl = *st().anzahl;
  const int boerse = boerse_gewaehlt();
  if (kaufen && anzahl <= 0) {
    Team_Requester(REQUESTER_MELDUNG, team, "%s",
                   "Sie sollten zunächst die gewünschte Anzahl mit der Wippe rechts einstellen."_w);
    return;
  }
  // The sign gives the direction: 50 shares to sell are passed as -50. On success nothing more is
  // said here; on failure the message depends on the direction, since a sale is refused for other
  // reasons than a purchase.
  if (Bank_Aktien_Handel(team, kaufen ? anzahl : -anzahl, boerse, *st().aktie, false)) return;
  if (!kaufen)
    Team_Requester(REQUESTER_MELDUNG, team, "%s",
                   "So viele Aktien der im Monitor eingestellten Firma besitzen Sie nicht.\rStellen Sie zunächst die "
                   "gewünschte Firma im Monitor ein. Dann wählen Sie die Anzahl mit der Wippe."_w);
  else
    Team_Requester(REQUESTER_MELDUNG, team,
                   "Die eingestellte Zahl Aktien lag über der maximalen Anzahl.\rBedenken Sie, daß Sie maximal %d "
                   "Aktien je Firma kaufen dürfen.\rAusserden sollten Sie genügend Geld auf dem Konto haben."_w,
                   Bank_Aktien_Limit(boerse));
}

// Goes the way of the post page's button, so the page is registered and the frame opened as with a
// click there.
void Wirtschaft_Briefkasten_Klick(Menue_Icon*, uint32_t) {
  Wirtschaft_Seite_Klick(Menue_Screen_Icon_Aus_Nummer(WIRTSCHAFT_ICON_POST), 0);
}

// The table functions build their contents on the first call, so this is also where the icons and
// the rockers' ranges come into being.
void Wirtschaft_Screens_Init() {
  Menue_Icon_Tabelle_Registrieren(rahmen_tabelle().data());
  Menue_Icon_Tabelle_Registrieren(bank_tabelle().data());
  Menue_Icon_Tabelle_Registrieren(finanzen_tabelle().data());
  Post_Screen_Init();
  Werbung_Screen_Init();
}

// Writes nothing to the file. It closes the help text and ends the week preview before the game is
// saved; the result is always true.
bool Bank_Screen_Speichern(Disk_Datei*) {
  Menue_Hilfe_Text_Schliessen();
  huebsche_woche = -2;
  return true;
}

bool Bank_Screen_Laden(Disk_Datei*) {
  Menue_Icon_Tabelle_Registrieren(rahmen_tabelle().data());
  Menue_Icon_Tabelle_Registrieren(bank_tabelle().data());
  Menue_Icon_Tabelle_Registrieren(finanzen_tabelle().data());
  // The lender of the old game may be no manager's club in the loaded one.
  kreditgeber = -1;
  // The hovered week belongs to the chart of the previous game. Nothing is read from the file
  // here, the call just brings the variables of this screen back to their start.
  huebsche_woche = -2;
  Post_Screen_Spiel_Geladen();
  return true;
}

std::string Bank_Screen_Anlage_Zeile(const Bank_Anlage& a, int32_t team) {
  const auto datum = [](uint32_t tag) {
    // A day without a calendar entry is written as 00.00.0 instead of following a null pointer.
    const Kalender_Datum* d = Kalender_Get_Datum(static_cast<int32_t>(tag), false);
    return zeile("%02d.%02d.%d", d ? d->Tag : 0, d ? d->Monat : 0, d ? d->Jahr : 0);
  };
  // The kind is decided by the amount, while the line shows the final amount without its sign, the
  // sum due at the end of the term.
  const bool kredit = a.betrag < 0;
  return zeile("^c%05d%s^c%05d^tr0124%s^tl0128(^c%05d%s^c%05d^tl0166%s, %s%%)", farbwert(grau()),
               datum(a.start).c_str(), farbwert(kredit ? rot() : blass()),
               geld_ohne_cents(std::fabs(a.endbetrag), team).c_str(), farbwert(kredit ? rot() : gold()),
               kredit ? "Kredit" : "Anlage", farbwert(blass()), datum(a.faellig).c_str(), Temp_Dezimal(a.zins, 1));
}
