/*
 * Builds and runs the screen on which a manager sets eight player premiums and picks a friendly
 * opponent. Two icon tables describe the screen; each premium has a rocker, a lamp and a rating
 * bar that share one index. The rockers work on the unconfirmed amounts of economy/motivation
 * through pointers set by grenzen_setzen, which must therefore run before a rocker is drawn.
 * Opening loads the confirmed amounts, sets the bounds, sets the lamps and then draws, and the
 * buttons repeat the last three steps. The opponent is kept as the state of icon
 * MOTIVATION_GEGNER, chosen through a league menu that opens a club menu.
 */
#include "economy/motivation_screen.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "economy/bank.h"
#include "economy/motivation.h"
#include "graphics/text.h"
#include "menu/liste_popup.h"
#include "menu/menue_kontextmenue.h"
#include "season/wettbewerb.h"
#include "squad/seiten_zeichnen.h"
#include "host/cp1252.h"
#include "menu/menue_dienste.h"
#include "menu/menue_navigation.h"
#include "menu/menue_requester.h"
#include "model/team_saison.h"
#include "platform/debug.h"

using namespace seiten;

namespace {

// Screen coordinates: row k starts at 66 + 32 * k, so the eighth row starts at 290 and stays clear
// of the buttons at 346. The panel's labels and the rockers, lamps and bars all use these two
// values and move together.
constexpr int ZEILE_Y = 66, ZEILE_H = 32;
constexpr int SYMBOL_Y = 384;
// Upper end of the rockers and of the clamp in grenzen_setzen, so a larger proposal is cut to it.
// The rockers take it as a float, which holds this number exactly.
constexpr int32_t PRAEMIE_MAX = 50000000;

// The order is that of the PRAEMIE_ indices: the same k selects the label here, the amount in the
// club's table, and the rocker, lamp and bar of the row.
const char* const kPraemie[TEAM_PRAEMIEN_ANZAHL] = {
    "Prämie für die Meisterschaft"_w,
    "Prämie für die Vize-Meisterschaft"_w,
    "Prämie für das Erreichen eines internationalen Pokals"_w,
    "Prämie für den Nicht-Abstieg"_w,
    "Prämie für den Gewinn des nationalen Pokals"_w,
    "Prämie für den Gewinn des internationalen Pokals"_w,
    "Prämie pro Punktgewinn"_w,
    "Prämie pro Sieg"_w,
};

// The rocker icons hold pointers into this array in `daten`, so it has to outlive them.
Menue_Icon_Wert werte[TEAM_PRAEMIEN_ANZAHL];
// One string per premium, because wippe_hilfe returns a pointer into it that must stay valid after
// the call.
std::string hilfe_texte[TEAM_PRAEMIEN_ANZAHL];

const char* praemie_name(int k) { return kPraemie[k]; }

// The confirmed amounts are the rockers' lower bounds: a promise is not lowered.
void grenzen_setzen(int team) {
  // Without a table the confirmed amounts count as 0, and the rockers may then go down to 0.
  const auto* tabelle = static_cast<const uint8_t*>(Team_Zeiger(TEAM_PRAEMIEN, team, nullptr, WERT_LESEN));
  int32_t* kopie = Ligen_Motivation_Arbeitskopie();
  for (int k = 0; k < TEAM_PRAEMIEN_ANZAHL; ++k) {
    int32_t bestaetigt = 0;
    if (tabelle) std::memcpy(&bestaetigt, tabelle + 4 * k, 4);
    // This ties the rocker to the working copy; Ligen_Motivation_Wippe_Refresh refuses to draw
    // while the pointer is null.
    werte[k].ziel_i32 = &kopie[k];
    werte[k].minimum = static_cast<float>(bestaetigt);
    werte[k].maximum = static_cast<float>(PRAEMIE_MAX);
    werte[k].vorgabe_i32 = bestaetigt;
    // Brings the working copy inside the new bounds. With 20,000 confirmed, a copy of 15,000
    // becomes 20,000, and a proposal of 60,000,000 becomes 50,000,000.
    kopie[k] = std::clamp(kopie[k], bestaetigt, PRAEMIE_MAX);
  }
}

// Redraws all rows. The lamps show stored states, so Ligen_Motivation_Lampen_Setzen has to run
// first or they show the old comparison.
void alles_auffrischen() {
  for (int k = 0; k < TEAM_PRAEMIEN_ANZAHL; ++k) {
    auffrischen(MOTIVATION_WIPPE_ERSTE + k);
    auffrischen(MOTIVATION_LAMPE_ERSTE + k);
    auffrischen(MOTIVATION_BEWERTUNG + k);
  }
  zeigen();
}

void panel_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  monitor_grund(b);
  text(b, 10, 14, zeile("^c%05dPrämien für Ihre Spieler"_w, farbwert(gold())), 3);
  text(b, 0, 14, zeile("^c%05d^tr0570Motivation", farbwert(grau())));
  // Row positions are on the screen, text positions inside the panel's bitmap, hence the
  // subtraction of icon->y. With the panel at 42 the first label lands at 66 - 42 + 14 = 38.
  for (int k = 0; k < TEAM_PRAEMIEN_ANZAHL; ++k)
    text(b, 10, ZEILE_Y - icon->y + ZEILE_H * k + 14, zeile("^c%05d%s", farbwert(blass()), praemie_name(k)));
}

void lampe_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  // Reads only the state left by Ligen_Motivation_Lampen_Setzen and compares no amounts itself.
  const bool an = Manager_Icon_Button_Lesen(aktuelles_team(), icon->nummer) == 1;
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, panel());
  const Farbe_16 c = an ? gold() : farbe(50, 56, 80);
  Bitmap_Rechteck_Fuellen(b, 3, 3, b->breite - 6, b->hoehe - 6, c);
  rahmen(b, an ? farbe(255, 240, 170) : farbe(90, 100, 130));
}

void bewertung_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  const int team = aktuelles_team();
  const int k = icon->nummer - MOTIVATION_BEWERTUNG;
  // Rates the working copy, not the confirmed amount, so the bar follows the rocker before
  // anything is confirmed.
  const int32_t w = Ligen_Motivation_Bewerte_Praemie(team, k, Ligen_Motivation_Arbeitskopie()[k], true, nullptr);
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, panel());
  rahmen(b, farbe(90, 100, 130));
  // The bar has 58 usable pixels at a width of 62. With a usual amount of 20,000, a rocker at
  // 20,000 rates 100 - 50 = 50 and fills 29 pixels in gold; at 16,000 it rates 30 and fills 17 in
  // red.
  const int voll = (b->breite - 4) * std::clamp(w, 0, 100) / 100;
  Bitmap_Rechteck_Fuellen(b, 2, 2, voll, b->hoehe - 4, w >= 50 ? gold() : rot());
}

void knopf_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  switch (icon->nummer) {
    case MOTIVATION_VORSCHLAG: knopf(b, "Prämien-Vorschlag"_w, false); break;
    case MOTIVATION_UEBERNEHMEN: knopf(b, "Eingabefelder übernehmen"_w, false); break;
    case MOTIVATION_TAB: knopf(b, "Motiv.", Manager_Icon_Button_Lesen(aktuelles_team(), MOTIVATION_TAB) == 1); break;
    default: knopf(b, "Tabelle & Paarungen", false); break;
  }
}

// Serves both the proposal and the take-over button; a number other than MOTIVATION_VORSCHLAG
// leads to the confirmation question.
void knopf_klick(Menue_Icon* icon, uint32_t) {
  if (icon == nullptr) return;
  const int team = aktuelles_team();
  if (!team_gueltig(team)) return;
  if (icon->nummer == MOTIVATION_VORSCHLAG)
    Ligen_Motivation_Vorschlag(team);
  else
    Ligen_Motivation_Bestaetigen(team);
  // The order matters: the bounds are read again from the club's table and clamp the working copy,
  // then the lamps compare that copy with the table, then the rows are drawn. If the question was
  // answered no, the steps just show the same state again.
  grenzen_setzen(team);
  Ligen_Motivation_Lampen_Setzen();
  alles_auffrischen();
}

// The friendly opponent is chosen by league, then club.
Menue_Kontextmenue liga_menue, verein_menue;
// The menu entries point into these strings, which is why they live outside the functions that
// fill them. The club menu has its own set, so liga_call can build it without touching the league
// menu it was called from.
std::string liga_texte[KONTEXT_EINTRAEGE], verein_texte[KONTEXT_EINTRAEGE];

// The opponent's number is stored as the icon's unsigned state; readers cast it back to int32_t,
// so that -1 again means no opponent.
void gegner_setzen(int team, int32_t gegner) {
  Manager_Icon_Button_An_Aus(team, MOTIVATION_GEGNER, static_cast<uint32_t>(gegner));
  auffrischen(MOTIVATION_GEGNER);
  auffrischen(MOTIVATION_GEGNER_WAHL);
  zeigen();
}

// The last two arguments are what liga_call put into index_1 and index_2: the chosen club and the
// club that asks.
uint8_t verein_call(int, int32_t, int32_t verein, int32_t team) {
  if (team_gueltig(team) && team_gueltig(verein)) gegner_setzen(team, verein);
  return 1;
}

uint8_t liga_call(int, int32_t, int32_t liga, int32_t team) {
  Menue_Init_Kontextmenue(&verein_menue, "Freundschaftsspiel gegen:", 0, EINTRAG_AN, &verein_call);
  int n = 0;
  // Lists the clubs of the chosen league in club order and stops when the menu is full, so the
  // string array is not overrun.
  for (int t = 0; t < Team_Anzahl() && n < KONTEXT_EINTRAEGE; ++t) {
    if (Wettbewerb_Von_Team(t, true) != liga) continue;
    verein_texte[n] = team_name(t);
    verein_menue.text[n] = verein_texte[n].c_str();
    verein_menue.index_1[n] = t;
    verein_menue.index_2[n] = team;
    // Marks the opponent already chosen, if he plays in this league.
    if (t == static_cast<int32_t>(Manager_Icon_Button_Lesen(team, MOTIVATION_GEGNER)))
      verein_menue.status[n] |= EINTRAG_PUNKT;
    ++n;
  }
  if (n > 0) Liste_Popup(&verein_menue);
  return 1;
}

void gegner_wahl_klick(Menue_Icon* icon, uint32_t) {
  const int team = aktuelles_team();
  if (icon == nullptr || !team_gueltig(team)) return;
  Menue_Init_Kontextmenue(&liga_menue, "Freundschaftsspiel gegen:", 0, EINTRAG_AN, &liga_call);
  int n = 0;
  // Finds the leagues through their clubs: each league enters the menu at its first club, and
  // clubs without a league (negative number) are passed over. Clubs in leagues 4, 4, 7, 4 give the
  // two entries 4 and 7.
  for (int t = 0; t < Team_Anzahl() && n < KONTEXT_EINTRAEGE; ++t) {
    const int32_t liga = Wettbewerb_Von_Team(t, true);
    if (liga < 0) continue;
    bool schon = false;
    // Only the first n entries are compared, since the later ones are not filled yet.
    for (int i = 0; i < n; ++i) schon = schon || liga_menue.index_1[i] == liga;
    if (schon) continue;
    liga_menue.text[n] = Wettbewerb_Get_Name(liga, false);
    if (liga_menue.text[n] == nullptr) continue;
    // The name's buffer is refilled by the next call: each entry keeps its own.
    liga_texte[n] = liga_menue.text[n];
    // The entry must point at its own copy, set after the string was assigned, not at the shared
    // name buffer.
    liga_menue.text[n] = liga_texte[n].c_str();
    liga_menue.index_1[n] = liga;
    liga_menue.index_2[n] = team;
    ++n;
  }
  if (n > 0) Liste_Popup(&liga_menue);
}

void gegner_wahl_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  const int team = aktuelles_team();
  // A state of -1 is no valid club and gives the text for no opponent.
  const auto gegner = static_cast<int32_t>(Manager_Icon_Button_Lesen(team, MOTIVATION_GEGNER));
  feld(b, false);
  mittig(b, 20, gold(), "Freundschaftsspiel gegen:");
  mittig(b, 38, blass(),
         team_gueltig(gegner) ? zeile("Momentan: %s", team_name(gegner)) : std::string("Momentan: Kein Gegner"));
}

// Leaves by running the click of the first of the five tabs, provided that icon is on the screen
// and has one.
void tabelle_klick(Menue_Icon*, uint32_t) {
  Menue_Icon* t = Menue_Screen_Icon_Aus_Nummer(MENUE_FUENF_ERSTES);
  if (t && t->klick) t->klick(t, 0);
}

const char* wippe_hilfe(Menue_Icon* icon) {
  // Without an icon the help falls back to the first premium, which keeps the index inside the
  // array.
  const int k = icon ? icon->nummer - MOTIVATION_WIPPE_ERSTE : 0;
  hilfe_texte[k] = std::string(praemie_name(k)) + "^lACHTUNG: dieser Wert kann nicht verringert werden !";
  return hilfe_texte[k].c_str();
}

// The three symbols of the appointments: a friendly, the club party and the
// psychologist; the friendly one names both clubs.
void symbol_refresh(Menue_Icon* icon, uint32_t flags) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  // The background comes first because Ligen_Motivation_Gegner_Refresh draws its crests on top of
  // it.
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, farbe(34, 52, 124));
  rahmen(b, farbe(140, 160, 215));
  switch (icon->nummer) {
    case MOTIVATION_FREUNDSCHAFT + 1: Ligen_Motivation_Gegner_Refresh(icon, flags); break;
    case MOTIVATION_FREUNDSCHAFT + 2:
      text(b, 0, b->hoehe / 2 + 4, zeile("^c%05d^tz%04dVereinsfest", farbwert(gold()), b->breite / 2));
      break;
    default: text(b, 0, b->hoehe / 2 + 4, zeile("^c%05d^tz%04dDr. Hypno", farbwert(gold()), b->breite / 2)); break;
  }
}

// Built on the first call and returned unchanged afterwards. The menu code receives v.data(), so
// nothing may be added later: a growing vector would move the icons away from that pointer.
std::vector<Menue_Icon>& tabelle() {
  static std::vector<Menue_Icon> v;
  if (!v.empty()) return v;
  const auto eintrag = [](int nr, int x, int y, int w, int h, Menue_Icon_Prozedur r, uint8_t ebene) {
    Menue_Icon i = Menue_Icon_Tabelleneintrag(nr, -1, x, y, w, h, ebene);
    i.fuellung = 23;
    i.refresh_prozedur = r;
    return i;
  };
  // The panel lies on level 1 beneath the controls on level 2. Its height is 24 + 8 * 32 + 4 =
  // 284, from 42 down to 326.
  Menue_Icon bild = eintrag(MOTIVATION_BILD, 6, 42, 584, ZEILE_Y - 42 + ZEILE_H * TEAM_PRAEMIEN_ANZAHL + 4,
                            &panel_refresh, 1);
  bild.flags |= ICON_OHNE_MAUS;
  v.push_back(bild);
  for (int k = 0; k < TEAM_PRAEMIEN_ANZAHL; ++k) {
    const int y = ZEILE_Y + ZEILE_H * k;
    Menue_Icon w = eintrag(MOTIVATION_WIPPE_ERSTE + k, 356, y, 140, 20, &Ligen_Motivation_Wippe_Refresh, 2);
    w.flags |= ICON_WERT | ICON_WIPPE_WEITER;
    w.klick = &Ligen_Motivation_Wippe_Klick;
    w.hilfe = &wippe_hilfe;
    const int16_t px[6] = {3, 6, 9, 131, 134, 137};
    // Three arrow positions near the left edge and three near the right edge of the 140 pixel
    // rocker, at half its height of 20.
    for (int a = 0; a < 6; ++a) werte[k].pfeil_x[a] = px[a], werte[k].pfeil_y[a] = 10;
    // Point and win premiums move in steps of 100, because their usual amounts start from 1,000 to
    // 4,000 and 3,000 to 12,000; a step of 10,000 would jump past them. The season's goals move by
    // 10,000.
    werte[k].schritt = k >= PRAEMIE_PUNKT ? 100.0f : 10000.0f;
    w.daten = &werte[k];
    v.push_back(w);
    Menue_Icon l = eintrag(MOTIVATION_LAMPE_ERSTE + k, 502, y + 2, 16, 16, &lampe_refresh, 2);
    l.info = "Leuchtet, wenn der eingestellte Betrag übernommen ist"_w;
    v.push_back(l);
    Menue_Icon r = eintrag(MOTIVATION_BEWERTUNG + k, 524, y + 5, 62, 10, &bewertung_refresh, 2);
    r.info = "So sehen Ihre Spieler diese Prämie";
    v.push_back(r);
  }
  Menue_Icon vorschlag = eintrag(MOTIVATION_VORSCHLAG, 6, 346, 180, 26, &knopf_refresh, 2);
  vorschlag.klick = &knopf_klick;
  v.push_back(vorschlag);
  Menue_Icon ueber = eintrag(MOTIVATION_UEBERNEHMEN, 192, 346, 210, 26, &knopf_refresh, 2);
  ueber.klick = &knopf_klick;
  v.push_back(ueber);
  Menue_Icon zurueck = eintrag(MOTIVATION_TABELLE, 408, 346, 182, 26, &knopf_refresh, 2);
  zurueck.klick = &tabelle_klick;
  v.push_back(zurueck);
  static const char* const kSymbol[3] = {"An diesem Tag haben Sie ein Freudschaftsspiel",
                                         "Ein rauschendes Vereisfest soll die Stimmung im Team heben",
                                         "Professionelle psychologische Betreuung kann manchmal Wunder wirken"};
  // The chooser stands between the friendly and the other two symbols.
  const int kX[3] = {6, 338, 464};
  // Together with the chooser at 164 (170 wide) the widths leave gaps of 4 pixels: 6 to 160, 164
  // to 334, 338 to 460, 464 to 590.
  const int kB[3] = {154, 122, 126};
  for (int s = 0; s < 3; ++s) {
    // The first symbol gets number 2249, which is MOTIVATION_GEGNER itself: the friendly symbol
    // carries the chosen opponent as its state. The three symbols end at 2251, just before the
    // first rocker.
    Menue_Icon sy = eintrag(MOTIVATION_FREUNDSCHAFT + 1 + s, kX[s], SYMBOL_Y, kB[s], 50, &symbol_refresh, 2);
    sy.info = kSymbol[s];
    v.push_back(sy);
  }
  Menue_Icon wahl = eintrag(MOTIVATION_GEGNER_WAHL, 164, SYMBOL_Y, 170, 50, &gegner_wahl_refresh, 2);
  wahl.klick = &gegner_wahl_klick;
  wahl.info = "Wählen Sie den Gegner für ein Freundschaftsspiel"_w;
  v.push_back(wahl);
  // The default icon ends the table; the loop in Ligen_Motivation_Screen stops at its number -1.
  v.push_back(Menue_Icon{});
  return v;
}

// The tab has a table of its own, built once like the other and closed by the same end entry.
std::vector<Menue_Icon>& tab_tabelle() {
  static std::vector<Menue_Icon> v;
  if (!v.empty()) return v;
  Menue_Icon t = Menue_Icon_Tabelleneintrag(MOTIVATION_TAB, -1, 600, 404, 40, 26, 2);
  t.fuellung = 23;
  t.refresh_prozedur = &knopf_refresh;
  t.klick = &Ligen_Motivation_Screen;
  t.kontext = &Menue_Make_Lieblingsmenue_Kontextmenue;
  t.info = "Motivation";
  v.push_back(t);
  v.push_back(Menue_Icon{});
  return v;
}

}  // namespace

// The panel icon serves as the mark of the open screen, so no separate flag has to be kept in
// step.
bool Ligen_Motivation_Offen() { return Menue_Screen_Icon_Ist_Vorhanden(MOTIVATION_BILD) != 0; }

// Works in two stages: a call without MENUE_OEFFNEN is only passed on to Menue_Untermenue_Fuenf,
// and a call with it builds the screen.
void Ligen_Motivation_Screen(Menue_Icon* icon, uint32_t flags) {
  if (!(flags & MENUE_OEFFNEN)) {
    Menue_Untermenue_Fuenf(icon ? icon->nummer : MOTIVATION_TAB, flags);
    return;
  }
  const int team = aktuelles_team();
  // An open screen is not built again, since loading would overwrite amounts the manager has set
  // but not confirmed.
  if (!team_gueltig(team) || Ligen_Motivation_Offen()) return;
  // Switches the motivation tab on and the other tabs of the group off; knopf_refresh reads this
  // state to draw the tab pressed.
  for (int n = MENUE_FUENF_ERSTES; n < MENUE_FUENF_ERSTES + MENUE_FUENF_ANZAHL; ++n)
    Manager_Icon_Button_An_Aus(team, n, n == MOTIVATION_TAB ? 1 : 0);
  Menue_Screen_Icons_Im_Bereich_Loeschen(0x2 | 0x10, 0, 40, 596, 440);
  // The right-hand strip is cleared too, which covers the tab's place at 600, 404; its table is
  // therefore added again below.
  Menue_Screen_Icons_Im_Bereich_Loeschen(0x2 | 0x10, 600, 180, 640, 440);
  Menue_Screen_Icons_Hinzufuegen(tabelle().data());
  Menue_Screen_Icons_Hinzufuegen(tab_tabelle().data());
  // A missing premium table is only logged. The screen still opens with what the working copy
  // held, and grenzen_setzen uses 0 as the lower bound.
  if (!Ligen_Motivation_Arbeitskopie_Laden(team)) Debug_Printf("%s", "Ligen_Motivation_Screen: keine Prämien!\n"_w);
  grenzen_setzen(team);
  Ligen_Motivation_Lampen_Setzen();
  for (Menue_Icon* i = tabelle().data(); i->nummer != -1; ++i) auffrischen(i->nummer);
  auffrischen(MOTIVATION_TAB);
  Menue_Screen_Icons_Im_Bereich_Zeichnen(0, REFRESH_BITTE, 0, 40, 640, 440);
  zeigen();
}

// Changes no amount itself: it compares the working copy with the confirmed amounts again, so the
// lamp goes out or on with the rocker's value.
void Ligen_Motivation_Wippe_Klick(Menue_Icon* icon, uint32_t) {
  if (icon == nullptr) return;
  Ligen_Motivation_Lampen_Setzen();
  alles_auffrischen();
}

void Ligen_Motivation_Wippe_Refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  const auto* w = icon ? static_cast<const Menue_Icon_Wert*>(icon->daten) : nullptr;
  if (b == nullptr || w == nullptr || w->ziel_i32 == nullptr) {
    Debug_Printf("Ligen_Motivation_Wippe_Refresh: NULL-Pointer!\n");
    return;
  }
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, farbe(16, 24, 64));
  rahmen(b, farbe(120, 140, 200));
  for (int a = 0; a < 2; ++a) {
    const int x = a == 0 ? 6 : b->breite - 7, y = b->hoehe / 2;
    // Draws each arrow from four columns 1, 3, 5 and 7 pixels high, with the tip outwards: columns
    // 3 to 6 on the left and, at a width of 140, 136 down to 133 on the right.
    for (int d = 0; d <= 3; ++d)
      Bitmap_Rechteck_Fuellen(b, a == 0 ? x - 3 + d : x + 3 - d, y - d, 1, 2 * d + 1, gold());
  }
  const int team = aktuelles_team();
  if (Font* f = Font_Get(2))
    Text_Ausgabe(b, f, "^c%05d^tz%04d%s", 0, b->hoehe / 2 + 4, farbwert(blass()), b->breite / 2,
                 Geld_String(static_cast<Betrag>(*w->ziel_i32), team, -1, -1));
}

void Ligen_Motivation_Gegner_Refresh(Menue_Icon* icon, uint32_t) {
  if (icon == nullptr) return;
  // Comes before the bitmap check so that the drag flag follows the chosen opponent even when
  // there is nothing to draw on.
  Ligen_Motivation_Gegner_Ziehbar(icon);
  Bitmap* b = icon->bitmap;
  if (b == nullptr) return;
  const int team = aktuelles_team();
  const auto gegner = static_cast<int32_t>(Manager_Icon_Button_Lesen(team, MOTIVATION_GEGNER));
  // The own club's picture, and the opponent's unless he plays himself.
  if (Text_Bild_Wappen_Zeichnen != nullptr) {
    Text_Bild_Wappen_Zeichnen(team, b, 9, 4, 1, 40, 40);
    if (gegner != team && team_gueltig(gegner)) Text_Bild_Wappen_Zeichnen(gegner, b, 106, 4, 1, 40, 40);
  }
  text(b, 61, 28, zeile("^c%05dgegen", farbwert(gold())), 9);
}

// Only the first answer (1) goes on to the take-over; with another result the function returns and
// the amounts stay unconfirmed.
void Ligen_Motivation_Bestaetigen(int32_t team) {
  if (Menue_Requester(REQUESTER_FRAGE, team,
                      "Möchten Sie die eingestellten Prämien wirklich übernehmen ? Denken Sie daran, daß einmal "
                      "eingestellte Beträge in der laufenden Saison nicht mehr verringert werden können."_w,
                      "Ja, ich will !", "Um Himmels Willen, Nein!", 0) != 1)
    return;
  Ligen_Motivation_Uebernehmen(team);
}

// Building the tables here fixes their addresses, and the screen later adds the same two tables.
void Ligen_Motivation_Init() {
  Menue_Icon_Tabelle_Registrieren(tab_tabelle().data());
  Menue_Icon_Tabelle_Registrieren(tabelle().data());
}
