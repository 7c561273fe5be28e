/*
 * Runs the page on which a manager promises premiums to his players and books friendlies, parties
 * and the psychologist. The rockers write into a working copy of the premiums; knopf_klick
 * proposes or confirms amounts, then renews the lower bounds, the lamps and the drawing, in that
 * order. Symbols and booked days share one drag callback, which books through
 * Ligen_Motivation_Ablegen or moves an appointment and then redraws calendar and list. The day
 * icons hold just an offset to erster_tag, so it has to be set before they are drawn. Opening the
 * page sets it and loads the working copy before the bounds are put on it.
 */
#include "screens/economy/motivation_screen.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "records/bank.h"
#include "economy/motivation.h"
#include "economy/trainingslager.h"
#include "graphics/bitmap_blit.h"
#include "graphics/resfile.h"
#include "graphics/text.h"
#include "screens/league/kalender_screen.h"
#include "menu/liste_popup.h"
#include "menu/menue_kontextmenue.h"
#include "records/wettbewerb.h"
#include "screens/kit/icon_tabelle.h"
#include "screens/kit/seiten_zeichnen.h"
#include "host/cp1252.h"
#include "menu/menue_dienste.h"
#include "menu/menue_navigation.h"
#include "menu/menue_requester.h"
#include "model/team_saison.h"
#include "platform/debug.h"
#include "platform/maus.h"
#include "platform/temp.h"
#include "records/kalender.h"
#include "records/wettbewerb_abfragen.h"
#include "graphics/haken.h"

using namespace seiten;

namespace {

// Layout: the premiums across the top, the buttons under them; below, the
// calendar on the left and the symbols, the opponent chooser and the list of
// appointments on the right.
constexpr int ZEILE_Y = 70, ZEILE_H = 22;
// The eight premium lines end at 70 + 8 * 22 = 246, which leaves the buttons clear below them.
constexpr int KNOPF_Y = 254;
constexpr int SYMBOL_Y = 284, SYMBOL_X = 244;
// Seven days of 32 pixels take 224 of the calendar's 228. The first week starts at 284 + 18 + 4 =
// 306, five weeks of 22 end at 416.
constexpr int KAL_X = 6, KAL_Y = 284, KAL_B = 228, MONAT_H = 18, TAG_B = 32, TAG_H = 22;
constexpr int LISTE_Y = 374, LISTE_B = 332, LISTE_H = 62, LISTE_ZEILE = 11;
constexpr int kZeilenSchrift = 13;  // the day list's tabs are set for the tiny font
// Upper end of the rockers and of the clamp in grenzen_setzen; a confirmed amount must not lie
// above it.
constexpr int32_t PRAEMIE_MAX = 50000000;
// What a party and a session of the psychologist cost for each player,
// before the league's level scales it; the day of the appointment charges it.
constexpr int32_t FEST_KOSTEN = 15000, PSYCHO_KOSTEN = 20000;

// The day icon with offset i stands for erster_tag + i; the arrows move this one number and leave
// the icons where they are.
int32_t erster_tag = -1;  // the calendar's first day, -1 before the screen opened

// The index k is the same in the confirmed table, the working copy, the rockers, the lamps and the
// rating bars, so the order here must follow theirs.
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

// The icon table holds pointers to these elements, so they have to live as long as it does.
Menue_Icon_Wert werte[TEAM_PRAEMIEN_ANZAHL];
// One text per premium: the pointer handed out for one rocker stays good when another one's help
// is asked for.
std::string hilfe_texte[TEAM_PRAEMIEN_ANZAHL];

const char* praemie_name(int k) { return kPraemie[k]; }

// The confirmed amounts are the rockers' lower bounds: a promise is not lowered.
void grenzen_setzen(int team) {
  // Must run whenever the confirmed amounts or the working copy have been replaced. Without a
  // confirmed table the lower bounds are 0.
  const auto* tabelle = Team_Praemien(team);
  int32_t* kopie = Ligen_Motivation_Arbeitskopie();
  for (int k = 0; k < TEAM_PRAEMIEN_ANZAHL; ++k) {
    int32_t bestaetigt = 0;
    // The table is reached in bytes, so the amount is copied out of its four bytes at 4 * k
    // instead of being read through a cast pointer.
    if (tabelle) std::memcpy(&bestaetigt, tabelle + 4 * k, 4);
    // The rocker's target is the working copy itself: what it sets is what the lamps, the ratings
    // and the confirmation then deal with.
    werte[k].ziel_i32 = &kopie[k];
    werte[k].minimum = static_cast<float>(bestaetigt);
    werte[k].maximum = static_cast<float>(PRAEMIE_MAX);
    werte[k].vorgabe_i32 = bestaetigt;
    // Lifts an amount below the confirmed one: 5000 in the copy with 20000 confirmed becomes
    // 20000. The ziel_i32 pointer set above sees the new value at once.
    kopie[k] = std::clamp(kopie[k], bestaetigt, PRAEMIE_MAX);
  }
}

// A changed amount can alter the rocker, the lamp and the rating of a line, so all three are
// requested together and shown once at the end.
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
  // The names are placed by page coordinates less the icon's own position, so that they keep in
  // line with the rockers, which are icons of their own: with the panel at y = 44 the first stands
  // at 70 - 44 + 14 = 40, the next at 62.
  for (int k = 0; k < TEAM_PRAEMIEN_ANZAHL; ++k)
    text(b, 10, ZEILE_Y - icon->y + ZEILE_H * k + 14, zeile("^c%05d%s", farbwert(blass()), praemie_name(k)));
}

void lampe_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  // The lamp's state is the stored button state under the icon's number. It is not worked out
  // here, so Ligen_Motivation_Lampen_Setzen has to run before the lamps are redrawn.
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
  // The icons of the bars are numbered in a row, so the distance to the first one is the premium's
  // index.
  const int k = icon->nummer - MOTIVATION_BEWERTUNG;
  // Rates the amount in the working copy, not the confirmed one; the bar thus follows the rocker
  // before anything is promised.
  const int32_t w = Ligen_Motivation_Bewerte_Praemie(team, k, Ligen_Motivation_Arbeitskopie()[k], true, nullptr);
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, panel());
  rahmen(b, farbe(90, 100, 130));
  // The rating is held to 0..100 and scaled to the inside of the frame: in a bitmap 62 wide a
  // rating of 50 fills 58 * 50 / 100 = 29 pixels. From 50 on the bar is gold, below it red.
  const int voll = (b->breite - 4) * std::clamp(w, 0, 100) / 100;
  Bitmap_Rechteck_Fuellen(b, 2, 2, voll, b->hoehe - 4, w >= 50 ? gold() : rot());
}

// Draws the three buttons under the premiums and the tab in the side column; the icon's number
// decides which, and what has no case of its own gets the label for table and fixtures.
void knopf_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  switch (icon->nummer) {
    case MOTIVATION_VORSCHLAG: knopf(b, "Prämien-Vorschlag"_w, false); break;
    case MOTIVATION_UEBERNEHMEN: knopf(b, "Eingabefelder übernehmen"_w, false); break;
    case MOTIVATION_TAB: {
      // The planning strip's entry: a medal on its ribbon, like its neighbours framed.
      const bool an = Manager_Icon_Button_Lesen(aktuelles_team(), MOTIVATION_TAB) == 1;
      seiten::leisten_knopf(b, an);
      Bitmap_Rechteck_Fuellen(b, 11, 5, 5, 11, rot());
      Bitmap_Rechteck_Fuellen(b, 18, 5, 5, 11, farbe(70, 120, 220));
      // A gold disc of radius 7 with a brighter core of radius 4, told apart by the squares 49 and
      // 16.
      for (int dy = -7; dy <= 7; ++dy)
        for (int dx = -7; dx <= 7; ++dx)
          if (dx * dx + dy * dy <= 49)
            Bitmap_Punkt(b, 17 + dx, 21 + dy, dx * dx + dy * dy <= 16 ? farbe(255, 230, 120) : gold());
      break;
    }
    default: knopf(b, "Tabelle & Paarungen", false); break;
  }
}

void knopf_klick(Menue_Icon* icon, uint32_t) {
  if (icon == nullptr) return;
  const int team = aktuelles_team();
  if (!team_gueltig(team)) return;
  // Serves two buttons: the proposal has its own number, the other one confirms.
  if (icon->nummer == MOTIVATION_VORSCHLAG)
    Ligen_Motivation_Vorschlag(team);
  else
    Ligen_Motivation_Bestaetigen(team);
  // The order matters. A confirmation can raise the lower bounds, the new bounds can lift amounts
  // in the working copy, and the lamps and the drawing read that copy. If the manager declined the
  // question, the steps are repeated without harm.
  grenzen_setzen(team);
  Ligen_Motivation_Lampen_Setzen();
  alles_auffrischen();
}

// The friendly opponent is chosen by league, then club.
Menue_Kontextmenue liga_menue, verein_menue;
// The menus take bare pointers to their entries' texts. These strings hold the texts beyond the
// function that fills them, as the choice arrives later in a callback.
std::string liga_texte[KONTEXT_EINTRAEGE], verein_texte[KONTEXT_EINTRAEGE];

// The chosen opponent is kept as the state of the button MOTIVATION_GEGNER and has no variable of
// its own; readers cast the state back to a signed club number and check it. The plain symbol, the
// one with the crests and the chooser depend on it and are redrawn together.
void gegner_setzen(int team, int32_t gegner) {
  Manager_Icon_Button_An_Aus(team, MOTIVATION_GEGNER, static_cast<uint32_t>(gegner));
  auffrischen(MOTIVATION_FREUNDSCHAFT);
  auffrischen(MOTIVATION_GEGNER);
  auffrischen(MOTIVATION_GEGNER_WAHL);
  zeigen();
}

// The entry carries the chosen club in index_1 and the manager's team in index_2, so the callback
// need not ask who the current team is. Numbers that are no valid team change nothing.
uint8_t verein_call(int, int32_t, int32_t verein, int32_t team) {
  if (team_gueltig(team) && team_gueltig(verein)) gegner_setzen(team, verein);
  return 1;
}

// Second step of the choice: lists the clubs of the league picked in the first menu. The own club
// is listed too; Ligen_Motivation_Ablegen refuses a friendly against it.
uint8_t liga_call(int, int32_t, int32_t liga, int32_t team) {
  Menue_Init_Kontextmenue(&verein_menue, "Freundschaftsspiel gegen:", 0, EINTRAG_AN, &verein_call);
  int n = 0;
  // n counts the entries filled and t the clubs looked at, so the list has no gaps. When the menu
  // is full the remaining clubs are left out.
  for (int t = 0; t < Team_Anzahl() && n < KONTEXT_EINTRAEGE; ++t) {
    if (Wettbewerb_Von_Team(t, true) != liga) continue;
    verein_texte[n] = team_name(t);
    verein_menue.text[n] = verein_texte[n].c_str();
    verein_menue.index_1[n] = t;
    verein_menue.index_2[n] = team;
    // A dot marks the opponent chosen at present.
    if (t == static_cast<int32_t>(Manager_Icon_Button_Lesen(team, MOTIVATION_GEGNER)))
      verein_menue.status[n] |= EINTRAG_PUNKT;
    ++n;
  }
  if (n > 0) Liste_Popup(&verein_menue);
  return 1;
}

// First step of the choice: collects the leagues from the clubs, and liga_call then opens the
// clubs of the one picked.
void gegner_wahl_klick(Menue_Icon* icon, uint32_t) {
  const int team = aktuelles_team();
  if (icon == nullptr || !team_gueltig(team)) return;
  Menue_Init_Kontextmenue(&liga_menue, "Freundschaftsspiel gegen:", 0, EINTRAG_AN, &liga_call);
  int n = 0;
  for (int t = 0; t < Team_Anzahl() && n < KONTEXT_EINTRAEGE; ++t) {
    const int32_t liga = Wettbewerb_Von_Team(t, true);
    if (liga < 0) continue;
    bool schon = false;
    // Searches the entries made so far, so a league appears once, at the place of its first club:
    // clubs in leagues 3, 3, 5, 3 give the entries 3 and 5.
    for (int i = 0; i < n; ++i) schon = schon || liga_menue.index_1[i] == liga;
    if (schon) continue;
    liga_menue.text[n] = Wettbewerb_Get_Name(liga, false);
    // A league without a name is passed over before n is raised, so the next one takes the same
    // slot.
    if (liga_menue.text[n] == nullptr) continue;
    // The name's buffer is refilled by the next call: each entry keeps its own.
    liga_texte[n] = liga_menue.text[n];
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
  // A state that is no valid team number means that no opponent is chosen.
  const auto gegner = static_cast<int32_t>(Manager_Icon_Button_Lesen(team, MOTIVATION_GEGNER));
  feld(b, false);
  mittig(b, 20, gold(), "Freundschaftsspiel gegen:");
  mittig(b, 38, blass(),
         team_gueltig(gegner) ? zeile("Momentan: %s", team_name(gegner)) : std::string("Momentan: Kein Gegner"));
}

// Works like a press on the first button of the planning strip: it calls that icon's own click
// callback, and does nothing when the icon is not found or has none.
void tabelle_klick(Menue_Icon*, uint32_t) {
  Menue_Icon* t = Menue_Screen_Icon_Aus_Nummer(MENUE_FUENF_ERSTES);
  if (t && t->klick) t->klick(t, 0);
}

// The warning in the text rests on grenzen_setzen, which makes the confirmed amount the rocker's
// minimum. Without an icon the first premium's text is given.
const char* wippe_hilfe(Menue_Icon* icon) {
  const int k = icon ? icon->nummer - MOTIVATION_WIPPE_ERSTE : 0;
  hilfe_texte[k] = std::string(praemie_name(k)) + "^lACHTUNG: dieser Wert kann nicht verringert werden !";
  return hilfe_texte[k].c_str();
}

// The three symbols of the appointments: a friendly, the club party and the
// psychologist; the friendly one names both clubs.
void symbol_refresh(Menue_Icon* icon, uint32_t flags) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, farbe(34, 52, 124));
  rahmen(b, farbe(140, 160, 215));
  switch (icon->nummer) {
    case MOTIVATION_FREUNDSCHAFT: {
      // A ball; its caption gold once an opponent lets it be dragged.
      Ligen_Motivation_Gegner_Ziehbar(icon);
      const bool ziehbar = (icon->flags & ICON_ZIEHBAR) != 0;
      // A ball of radius 9. Dark are a core of radius 3 and the points where dx + dy is divisible
      // by 7; within this circle these are the sums -7, 0 and 7, which make three slanting lines.
      for (int dy = -9; dy <= 9; ++dy)
        for (int dx = -9; dx <= 9; ++dx)
          if (dx * dx + dy * dy <= 81)
            Bitmap_Punkt(b, 18 + dx, b->hoehe / 2 + dy,
                         (dx * dx + dy * dy <= 9 || (dx + dy) % 7 == 0) ? farbe(30, 30, 40) : blass());
      links(b, 34, b->hoehe / 2 + 4, ziehbar ? gold() : grau(), "Freundschaftsspiel");
      break;
    }
    // The symbol with both crests is drawn by a function outside the namespace, on the ground and
    // frame painted above.
    case MOTIVATION_GEGNER: Ligen_Motivation_Gegner_Refresh(icon, flags); break;
    case MOTIVATION_VEREINSFEST:
      // Two glasses raised.
      for (int g = 0; g < 2; ++g) {
        Bitmap_Rechteck_Fuellen(b, 8 + 12 * g, 8, 8, 10, gold());
        Bitmap_Rechteck_Fuellen(b, 11 + 12 * g, 18, 2, 6, blass());
        Bitmap_Rechteck_Fuellen(b, 8 + 12 * g, 24, 8, 2, blass());
      }
      links(b, 32, b->hoehe / 2 + 4, gold(), "Vereinsfest");
      break;
    default:
      // A couch.
      Bitmap_Rechteck_Fuellen(b, 6, 16, 26, 6, farbe(170, 90, 70));
      Bitmap_Rechteck_Fuellen(b, 6, 10, 6, 12, farbe(170, 90, 70));
      Bitmap_Rechteck_Fuellen(b, 8, 22, 2, 4, blass());
      Bitmap_Rechteck_Fuellen(b, 28, 22, 2, 4, blass());
      links(b, 36, b->hoehe / 2 + 4, gold(), "Dr. Hypno");
      break;
  }
}

// ---- The calendar and the appointments -------------------------------------------

int32_t saison_letzter_tag() {
  const Kalender_Datum* d = Kalender_Get_Datum(KALENDER_HEUTE, false);
  return Kalender_Get_Saisonstart() + 365 + (d ? d->Schaltjahr : 0);
}

// The five weeks stay within the season.
int32_t erster_gueltig(int32_t tag) {
  // With the last day at start + 365 and 35 days shown, the latest first day is start + 365 - 35 +
  // 1 = start + 331. The maximum with the start keeps the clamp's bounds in order even if the
  // season were shorter than the calendar.
  const int32_t start = Kalender_Get_Saisonstart();
  const int32_t spaetestens = std::max(start, saison_letzter_tag() - MOTIVATION_KAL_TAGE + 1);
  return std::clamp(tag, start, spaetestens);
}

// Holds for day icons alone, as their frei_1 is the offset from the calendar's first day. The date
// changes with erster_tag, so it has to be taken anew after paging.
int32_t tag_von(const Menue_Icon* icon) { return erster_tag + icon->frei_1; }

// Kind 0, which stands for a free day, falls to the default text; the calendar and the list rely
// on that.
const char* termin_hilfe(int art) {
  switch (art) {
    case TERMIN_TRAININGSLAGER: return "Dies ist ein gebuchtes Trainingslager";
    case TERMIN_FREUNDSCHAFT: return "An diesem Tag haben Sie ein Freudschaftsspiel";
    case TERMIN_VEREINSFEST: return "Ein rauschendes Vereisfest soll die Stimmung im Team heben";
    case TERMIN_PSYCHOLOGE: return "Professionelle psychologische Betreuung kann manchmal Wunder wirken";
    default: return "Kein Termin eingetragen.";
  }
}

// Asked for booked days alone, so the default colour is the psychologist's.
Farbe_16 termin_farbe(int art) {
  switch (art) {
    case TERMIN_TRAININGSLAGER: return farbe(30, 84, 56);
    case TERMIN_FREUNDSCHAFT: return farbe(120, 96, 30);
    case TERMIN_VEREINSFEST: return farbe(104, 48, 104);
    default: return farbe(36, 92, 116);
  }
}

// Requests the drawing but does not show it: the caller has to call zeigen() afterwards. The
// list's bar and knob are included because a booking can change the number of rows.
void kalender_neu() {
  auffrischen(MOTIVATION_KAL_MONAT);
  for (int i = 0; i < MOTIVATION_KAL_TAGE; ++i) auffrischen(MOTIVATION_KAL_TAG + i);
  auffrischen(MOTIVATION_TERMINE);
  auffrischen(MOTIVATION_TERMINE_BALKEN);
  auffrischen(MOTIVATION_TERMINE_KNAUF);
}

void monat_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  feld(b, false);
  const Kalender_Datum* von = Kalender_Get_Datum(erster_tag, false);
  // Day and month are taken out before the second date is fetched, so that the range comes out
  // right even if both calls share one buffer.
  const int32_t von_tag = von ? von->Tag : 0, von_monat = von ? von->Monat : 0;
  const Kalender_Datum* bis = Kalender_Get_Datum(erster_tag + MOTIVATION_KAL_TAGE - 1, false);
  if (bis) mittig(b, 13, blass(), zeile("%d.%d. - %d.%d.%d", von_tag, von_monat, bis->Tag, bis->Monat, bis->Jahr));
}

void pfeil_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  knopf(b, icon->nummer == MOTIVATION_KAL_ZURUECK ? "<" : ">", false);
}

void pfeil_klick(Menue_Icon* icon, uint32_t) {
  if (icon == nullptr) return;
  // A step is a week, shortened at the season's ends: with the season starting on day 100 and the
  // calendar on 103, a step back leads to 100 and not to 96.
  erster_tag = erster_gueltig(erster_tag + (icon->nummer == MOTIVATION_KAL_ZURUECK ? -7 : 7));
  kalender_neu();
  zeigen();
}

// Paints one day by its appointment and also decides whether it can be dragged. The flag has to be
// set or cleared at each drawing, because after paging the same icon stands for another date.
void tag_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  const int team = aktuelles_team();
  if (b == nullptr || !team_gueltig(team)) return;
  const int32_t tag = tag_von(icon);
  // Today counts as past: its appointment is no longer dragged and its date is grey.
  const bool vorbei = tag <= Kalender_Get_Tag();
  // A party or the psychologist has no camp or partner: the kind tells.
  int art = 0;
  Trainingslager_Buchung_Suchen(team, tag, &art);
  // Kind 0 is a free day. A camp or a friendly colours the day as well, but cannot be dragged from
  // it.
  const bool belegt = art != 0;
  // A party or the psychologist still to come is dragged to another day.
  if (!vorbei && (art == TERMIN_VEREINSFEST || art == TERMIN_PSYCHOLOGE))
    icon->flags |= ICON_ZIEHBAR;
  else
    icon->flags &= ~ICON_ZIEHBAR;
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, belegt ? termin_farbe(art) : panel());
  rahmen(b, farbe(70, 86, 140));
  const Kalender_Datum* d = Kalender_Get_Datum(tag, false);
  if (d) mittig(b, 15, vorbei ? grau() : belegt ? gold() : blass(), zeile("%d.%d.", d->Tag, d->Monat));
}

// Shared by the days and the list of appointments: the text holds until either of their help
// callbacks runs again.
std::string hilfe_puffer;
const char* tag_hilfe(Menue_Icon* icon) {
  const int team = aktuelles_team();
  int art = 0;
  if (icon != nullptr && team_gueltig(team)) Trainingslager_Buchung_Suchen(team, tag_von(icon), &art);
  hilfe_puffer = termin_hilfe(art);
  return hilfe_puffer.c_str();
}

Menue_Scrollbar_Daten termine_balken;
int termine_gezeigt = -1;  // the first row the list last drew

// Drawing, help and scrolling take the first row from here with the list's present length, so that
// a mouse row and a drawn row mean the same appointment.
int termine_erste(int team, int zeilen) {
  return Menue_Listen_Erste_Zeile(team, MOTIVATION_TERMINE_KNAUF, &termine_balken, zeilen,
                                  Ligen_Motivation_Termine_Sichtbar());
}

void termine_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  const int team = aktuelles_team();
  if (b == nullptr || !team_gueltig(team)) return;
  monitor_grund(b);
  const std::vector<Ligen_Motivation_Termin> termine = Ligen_Motivation_Termine(team);
  const int sichtbar = Ligen_Motivation_Termine_Sichtbar();
  const int erste = termine_erste(team, static_cast<int>(termine.size()));
  // Noted before the return for an empty list, so that termine_scroll compares with the last
  // drawing in that case too.
  termine_gezeigt = erste;
  if (termine.empty()) {
    text(b, 6, 12, zeile("^c%05dKein Termin eingetragen.", farbwert(grau())), kZeilenSchrift);
    return;
  }
  // Ends at the visible rows or at the list's end, whichever comes first. Appointments up to and
  // including today are grey.
  for (int r = 0; r < sichtbar && erste + r < static_cast<int>(termine.size()); ++r) {
    const Ligen_Motivation_Termin& t = termine[static_cast<std::size_t>(erste + r)];
    text(b, 4, 12 + LISTE_ZEILE * r,
         zeile("^c%05d%s", farbwert(t.tag <= Kalender_Get_Tag() ? grau() : blass()), t.text.c_str()), kZeilenSchrift);
  }
}

const char* termine_hilfe(Menue_Icon* icon) {
  const int team = aktuelles_team();
  if (icon == nullptr || !team_gueltig(team)) return "";
  const std::vector<Ligen_Motivation_Termin> termine = Ligen_Motivation_Termine(team);
  const int erste = termine_erste(team, static_cast<int>(termine.size()));
  const int y = Maus_Y() - icon->y - 3;
  // The margin above the first row needs a case of its own: division rounds towards zero, so -2 /
  // 11 would be 0 and hit the first row. With y = 25 and the list starting at row 4 the result is
  // 4 + 2 = 6. Rows outside the list get the text for no appointment.
  const int r = y < 0 ? -1 : erste + y / LISTE_ZEILE;
  hilfe_puffer = r >= 0 && r < static_cast<int>(termine.size()) ? termine[static_cast<std::size_t>(r)].hilfe
                                                                : std::string(termin_hilfe(0));
  return hilfe_puffer.c_str();
}

void termine_scroll(Menue_Icon*, int32_t, uint32_t) {
  const int team = aktuelles_team();
  if (!team_gueltig(team)) return;
  liste_folgen(MOTIVATION_TERMINE, termine_erste(team, static_cast<int>(Ligen_Motivation_Termine(team).size())),
               termine_gezeigt);
}

// The right and lower edges do not belong to the icon. Neighbouring days share no point that way:
// the first covers x = 6..37, the second starts at 38.
bool in(const Menue_Icon& i, int x, int y) { return x >= i.x && x < i.x + i.breite && y >= i.y && y < i.y + i.hoehe; }

// A symbol let go: on a day of the calendar it books, anywhere else it says
// where it belongs.
void symbol_move(Menue_Icon* gezogen, Menue_Icon*, int, int, uint32_t modus) {
  // While the symbol is still moving the call is ignored; the rest runs when it is let go.
  if (gezogen == nullptr || (modus & MOVE_MODUS_BEWEGEN)) return;
  const int team = aktuelles_team();
  // The target is found from the mouse position; the second icon handed over is not used.
  const int mx = Maus_X(), my = Maus_Y();
  // The callback serves both drag structures. A number within the calendar's range means that a
  // booked day is moved, otherwise a symbol is booked.
  const bool tag_gezogen = gezogen->nummer >= MOTIVATION_KAL_TAG &&
                           gezogen->nummer < MOTIVATION_KAL_TAG + MOTIVATION_KAL_TAGE;
  for (int i = 0; i < MOTIVATION_KAL_TAGE; ++i) {
    const Menue_Icon* t = Menue_Screen_Icon_Aus_Nummer(MOTIVATION_KAL_TAG + i);
    if (t && Menue_Screen_Icon_Ist_Vorhanden(t->nummer) && in(*t, mx, my)) {
      if (tag_gezogen)
        Termin_Verschieben(team, tag_von(gezogen), erster_tag + i, true);
      else
        Ligen_Motivation_Ablegen(team, gezogen->nummer, erster_tag + i);
      // Redrawn whatever came of the booking or the move, as their results are not looked at here.
      kalender_neu();
      zeigen();
      return;
    }
  }
  Menue_Requester(REQUESTER_MELDUNG, team, "Ziehen Sie das Symbol bitte auf den gewünschten Tag im Kalender."_w,
                  nullptr, nullptr, 0);
}

Menue_Move_Struktur symbol_zug{-1, MOVE_PROZEDUR, &symbol_move, nullptr};
// A booked day is dragged as a copy: the calendar keeps it until it moved.
Menue_Move_Struktur tag_zug{-1, MOVE_PROZEDUR | MOVE_BLEIBT, &symbol_move, nullptr};

// Built at the first call and left unchanged afterwards, so that the pointers from data() stay
// good. The later parts depend on the layout constants above, and the rockers' lines also on the
// elements of werte.
std::vector<Menue_Icon>& tabelle() {
  static std::vector<Menue_Icon> v;
  if (!v.empty()) return v;
  // clang-format off
  Icon_Zeilen_Anhaengen(v, {
      {.nummer = MOTIVATION_HINTERGRUND, .x = 0, .y = 40, .w = 596, .h = 400, .ebene = 0, .fuellung = 23,
       .flags = ICON_OHNE_MAUS, .refresh = &Ligen_Motivation_Hintergrund},
      {.nummer = MOTIVATION_BILD, .x = 6, .y = 44, .w = 584, .h = ZEILE_Y - 44 + ZEILE_H * TEAM_PRAEMIEN_ANZAHL + 2,
       .ebene = 1, .fuellung = 23, .flags = ICON_OHNE_MAUS, .refresh = &panel_refresh},
  });
  // clang-format on
  // Each bonus's line: its rocker, the lamp that tells it is taken over and
  // the players' view of it.
  for (int k = 0; k < TEAM_PRAEMIEN_ANZAHL; ++k) {
    const int y = ZEILE_Y + ZEILE_H * k;
    const int16_t px[6] = {3, 6, 9, 131, 134, 137};
    // The last three x values mirror the first three within the rocker's width of 140: 3 and 137,
    // 6 and 134, 9 and 131. They have to move with that width.
    for (int a = 0; a < 6; ++a) werte[k].pfeil_x[a] = px[a], werte[k].pfeil_y[a] = 10;
    // From PRAEMIE_PUNKT on, the premiums for a point and a win, a step is 100; the premiums
    // before it move by 10000.
    werte[k].schritt = k >= PRAEMIE_PUNKT ? 100.0f : 10000.0f;
    // clang-format off
    Icon_Zeilen_Anhaengen(v, {
        {.nummer = MOTIVATION_WIPPE_ERSTE + k, .x = 356, .y = y, .w = 140, .h = 20, .ebene = 2, .fuellung = 23,
         .flags = ICON_WERT | ICON_WIPPE_WEITER, .klick = &Ligen_Motivation_Wippe_Klick,
         .refresh = &Ligen_Motivation_Wippe_Refresh, .hilfe = &wippe_hilfe, .daten = &werte[k]},
        {.nummer = MOTIVATION_LAMPE_ERSTE + k, .x = 502, .y = y + 2, .w = 16, .h = 16, .ebene = 2, .fuellung = 23,
         .refresh = &lampe_refresh, .info = "Leuchtet, wenn der eingestellte Betrag übernommen ist"_w},
        {.nummer = MOTIVATION_BEWERTUNG + k, .x = 524, .y = y + 5, .w = 62, .h = 10, .ebene = 2, .fuellung = 23,
         .refresh = &bewertung_refresh, .info = "So sehen Ihre Spieler diese Prämie"},
    });
    // clang-format on
  }
  // The symbols below are numbered in a row from MOTIVATION_FREUNDSCHAFT. symbol_refresh and
  // Ligen_Motivation_Ablegen tell them apart by number, so the order must not be changed here
  // alone.
  static const char* const kSymbol = "Ziehen Sie das Symbol auf einen Tag im Kalender: ein Freundschaftsspiel";
  // The friendly with both crests beside its chooser; below them the plain
  // friendly, the party and the psychologist. The party and the psychologist
  // may always be dragged; the friendlies once an opponent is chosen (their
  // refresh decides).
  // clang-format off
  Icon_Zeilen_Anhaengen(v, {
      {.nummer = MOTIVATION_VORSCHLAG, .x = 6, .y = KNOPF_Y, .w = 180, .h = 24, .ebene = 2, .fuellung = 23,
       .klick = &knopf_klick, .refresh = &knopf_refresh},
      {.nummer = MOTIVATION_UEBERNEHMEN, .x = 192, .y = KNOPF_Y, .w = 210, .h = 24, .ebene = 2, .fuellung = 23,
       .klick = &knopf_klick, .refresh = &knopf_refresh},
      {.nummer = MOTIVATION_TABELLE, .x = 408, .y = KNOPF_Y, .w = 182, .h = 24, .ebene = 2, .fuellung = 23,
       .klick = &tabelle_klick, .refresh = &knopf_refresh},
      {.nummer = MOTIVATION_FREUNDSCHAFT, .x = SYMBOL_X, .y = SYMBOL_Y + 54, .w = 130, .h = 32, .ebene = 2,
       .fuellung = 23, .refresh = &symbol_refresh, .info = kSymbol, .move = &symbol_zug},
      {.nummer = MOTIVATION_FREUNDSCHAFT + 1, .x = SYMBOL_X, .y = SYMBOL_Y, .w = 154, .h = 50, .ebene = 2,
       .fuellung = 23, .refresh = &symbol_refresh, .info = kSymbol, .move = &symbol_zug},
      {.nummer = MOTIVATION_FREUNDSCHAFT + 2, .x = SYMBOL_X + 134, .y = SYMBOL_Y + 54, .w = 104, .h = 32, .ebene = 2,
       .fuellung = 23, .flags = ICON_ZIEHBAR, .refresh = &symbol_refresh,
       .info = "Ziehen Sie das Symbol auf einen Tag im Kalender: ein Vereinsfest", .move = &symbol_zug},
      {.nummer = MOTIVATION_FREUNDSCHAFT + 3, .x = SYMBOL_X + 242, .y = SYMBOL_Y + 54, .w = 104, .h = 32, .ebene = 2,
       .fuellung = 23, .flags = ICON_ZIEHBAR, .refresh = &symbol_refresh,
       .info = "Ziehen Sie das Symbol auf einen Tag im Kalender: Dr. Hypno kommt", .move = &symbol_zug},
      {.nummer = MOTIVATION_GEGNER_WAHL, .x = SYMBOL_X + 158, .y = SYMBOL_Y, .w = 188, .h = 50, .ebene = 2,
       .fuellung = 23, .klick = &gegner_wahl_klick, .refresh = &gegner_wahl_refresh,
       .info = "Wählen Sie den Gegner für ein Freundschaftsspiel"_w},
      {.nummer = MOTIVATION_TERMINE, .x = SYMBOL_X, .y = LISTE_Y, .w = LISTE_B, .h = LISTE_H, .ebene = 2,
       .fuellung = 23, .refresh = &termine_refresh, .hilfe = &termine_hilfe},
  });
  // clang-format on
  rollbalken_eintragen(v, MOTIVATION_TERMINE_BALKEN, MOTIVATION_TERMINE_KNAUF, SYMBOL_X + LISTE_B + 2, LISTE_Y, LISTE_H,
                       &termine_balken, &termine_scroll, "Schauen Sie sich ruhig alle Termine an.");
  // clang-format off
  Icon_Zeilen_Anhaengen(v, {
      {.nummer = MOTIVATION_KAL_MONAT, .x = KAL_X + 22, .y = KAL_Y, .w = KAL_B - 44, .h = MONAT_H, .ebene = 2,
       .fuellung = 23, .flags = ICON_OHNE_MAUS, .refresh = &monat_refresh},
      {.nummer = MOTIVATION_KAL_ZURUECK, .x = KAL_X, .y = KAL_Y, .w = 20, .h = MONAT_H, .ebene = 2, .fuellung = 23,
       .klick = &pfeil_klick, .refresh = &pfeil_refresh, .info = "Eine Woche zurück"_w},
      {.nummer = MOTIVATION_KAL_VOR, .x = KAL_X + KAL_B - 20, .y = KAL_Y, .w = 20, .h = MONAT_H, .ebene = 2,
       .fuellung = 23, .klick = &pfeil_klick, .refresh = &pfeil_refresh, .info = "Eine Woche weiter"},
  });
  // clang-format on
  // The calendar's days, a row of seven for each week.
  for (int w = 0; w < MOTIVATION_KAL_TAGE / 7; ++w) {
    // clang-format off
    Icon_Zeilen_Anhaengen(v, {
        {.nummer = MOTIVATION_KAL_TAG + 7 * w, .x = KAL_X, .y = KAL_Y + MONAT_H + 4 + TAG_H * w, .w = TAG_B, .h = TAG_H,
         .ebene = 2, .fuellung = 23, .refresh = &tag_refresh, .hilfe = &tag_hilfe, .move = &tag_zug,
         .frei_1 = static_cast<uint16_t>(7 * w), .anzahl = 7, .dx = TAG_B, .dfrei_1 = 1},
    });
    // clang-format on
  }
  // The default entry ends the table: the loop in Ligen_Motivation_Screen runs until it meets the
  // number -1, so nothing may be appended behind it.
  v.push_back(Menue_Icon{});
  return v;
}

// A table apart from the page's, as the tab stands in the side column at x = 603, beyond the
// page's width of 596.
std::vector<Menue_Icon>& tab_tabelle() {
  static std::vector<Menue_Icon> v = Icon_Tabelle({
      // clang-format off
      {.nummer = MOTIVATION_TAB, .x = 603, .y = 346, .w = 34, .h = 34, .ebene = 2, .fuellung = 23,
       .klick = &Ligen_Motivation_Screen, .refresh = &knopf_refresh, .kontext = &Menue_Make_Lieblingsmenue_Kontextmenue,
       .info = "Motivation"},
      // clang-format on
  });
  return v;
}

}  // namespace

// The premium panel's icon stands for the whole page.
bool Ligen_Motivation_Offen() { return Menue_Screen_Icon_Ist_Vorhanden(MOTIVATION_BILD) != 0; }

void Ligen_Motivation_Screen(Menue_Icon* icon, uint32_t flags) {
  // Without MENUE_OEFFNEN the call is passed on to the menu that switches between the strip's
  // pages, with the tab's number if no icon came along.
  if (!(flags & MENUE_OEFFNEN)) {
    Menue_Untermenue_Fuenf(icon ? icon->nummer : MOTIVATION_TAB, flags);
    return;
  }
  const int team = aktuelles_team();
  // An open page is left as it is; going on would load the working copy a second time and add the
  // icons again.
  if (!team_gueltig(team) || Ligen_Motivation_Offen()) return;
  // The strip's buttons exclude each other: this page's tab is set to 1, the others to 0.
  for (int n = MENUE_FUENF_ERSTES; n < MENUE_FUENF_ERSTES + MENUE_FUENF_ANZAHL; ++n)
    Manager_Icon_Button_An_Aus(team, n, n == MOTIVATION_TAB ? 1 : 0);
  // The former page's icons have to go from the page and from the lower side column before the new
  // ones are added in the same places.
  Menue_Screen_Icons_Im_Bereich_Loeschen(0x2 | 0x10, 0, 40, 596, 440);
  Menue_Screen_Icons_Im_Bereich_Loeschen(0x2 | 0x10, SEITENSPALTE_X, 180, 640, 440);
  // The calendar opens on the days from tomorrow on.
  erster_tag = erster_gueltig(Kalender_Get_Tag() + 1);
  Menue_Screen_Icons_Hinzufuegen(tabelle().data());
  Menue_Screen_Icons_Hinzufuegen(tab_tabelle().data());
  Kalender_Planungsknoepfe_Zeigen();
  // The order from here on is fixed: load the copy, raise it to the lower bounds, set the lamps
  // from it, then draw. If loading fails, this is logged and the page opens all the same.
  if (!Ligen_Motivation_Arbeitskopie_Laden(team)) Debug_Printf("%s", "Ligen_Motivation_Screen: keine Prämien!\n"_w);
  grenzen_setzen(team);
  Ligen_Motivation_Lampen_Setzen();
  for (Menue_Icon* i = tabelle().data(); i->nummer != -1; ++i) auffrischen(i->nummer);
  auffrischen(MOTIVATION_TAB);
  // The area reaches to x = 640 and so takes in the side column with the tab.
  Menue_Screen_Icons_Im_Bereich_Zeichnen(0, REFRESH_BITTE, 0, 40, 640, 440);
  zeigen();
}

// Does not touch the amount itself; it brings the lamps up to date with the working copy and
// redraws the lines, so that lamp and rating follow the rocker.
void Ligen_Motivation_Wippe_Klick(Menue_Icon* icon, uint32_t) {
  if (icon == nullptr) return;
  Ligen_Motivation_Lampen_Setzen();
  alles_auffrischen();
}

void Ligen_Motivation_Wippe_Refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  // The amount shown is read through the pointer that grenzen_setzen put into werte. Before its
  // first run that pointer is null, and the guard below logs this instead of drawing.
  const auto* w = icon ? static_cast<const Menue_Icon_Wert*>(icon->daten) : nullptr;
  if (b == nullptr || w == nullptr || w->ziel_i32 == nullptr) {
    Debug_Printf("Ligen_Motivation_Wippe_Refresh: NULL-Pointer!\n");
    return;
  }
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, farbe(16, 24, 64));
  rahmen(b, farbe(120, 140, 200));
  for (int a = 0; a < 2; ++a) {
    const int x = a == 0 ? 6 : b->breite - 7, y = b->hoehe / 2;
    // Builds each arrowhead from four columns 1, 3, 5 and 7 pixels high, the tip outwards: on the
    // left from x = 3 to 6, on the right of a rocker 140 wide from 136 back to 133.
    for (int d = 0; d <= 3; ++d)
      Bitmap_Rechteck_Fuellen(b, a == 0 ? x - 3 + d : x + 3 - d, y - d, 1, 2 * d + 1, gold());
  }
  const int team = aktuelles_team();
  // Without the font the rocker keeps its ground and arrows and just lacks the amount.
  if (Font* f = Font_Get(2))
    Text_Ausgabe(b, f, "^c%05d^tz%04d%s", 0, b->hoehe / 2 + 4, farbwert(blass()), b->breite / 2,
                 Geld_String(static_cast<Betrag>(*w->ziel_i32), team, -1, -1));
}

void Ligen_Motivation_Gegner_Refresh(Menue_Icon* icon, uint32_t) {
  if (icon == nullptr) return;
  // Done before the bitmap is checked, so that the symbol's drag flag follows the chosen opponent
  // even when there is nothing to draw on.
  Ligen_Motivation_Gegner_Ziehbar(icon);
  Bitmap* b = icon->bitmap;
  if (b == nullptr) return;
  const int team = aktuelles_team();
  const auto gegner = static_cast<int32_t>(Manager_Icon_Button_Lesen(team, MOTIVATION_GEGNER));
  // The own club's picture, and the opponent's unless he plays himself.
  Text_Bild_Wappen_Zeichnen(team, b, 9, 4, 1, 40, 40);
  if (gegner != team && team_gueltig(gegner)) Text_Bild_Wappen_Zeichnen(gegner, b, 106, 4, 1, 40, 40);
  // "gegen" in the pale blue of the page's labels, between the two crests.
  text(b, 61, 28, zeile("^c%05dgegen", farbwert(Grafik_Farbe(9, 9, 15))), 9);
}

// Asks first, because the amounts confirmed here become lower bounds for the season. An answer
// other than 1 leaves before anything is taken over; the caller refreshes the page in both cases.
void Ligen_Motivation_Bestaetigen(int32_t team) {
  if (Menue_Requester(REQUESTER_FRAGE, team,
                      "Möchten Sie die eingestellten Prämien wirklich übernehmen ? Denken Sie daran, daß einmal "
                      "eingestellte Beträge in der laufenden Saison nicht mehr verringert werden können."_w,
                      "Ja, ich will !", "Um Himmels Willen, Nein!", 0) != 1)
    return;
  Ligen_Motivation_Praemien_Check(team);
}

void Ligen_Motivation_Hintergrund(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  // The plain ground stays visible when the picture is missing or cannot be unpacked.
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, farbe(10, 16, 44));
  auto* bild = static_cast<Bitmap*>(Load_Resource(0, MOTIVATION_BILD_HINTERGRUND, 16, nullptr));
  if (bild == nullptr) return;
  // A packed picture is replaced by its unpacked copy and freed at once, so bild owns one bitmap
  // at a time and the single release at the end is enough. For an icon at y = 40 a picture 480
  // high is drawn at -40, which brings its row 40 to the icon's top.
  if (bild->gepackt) {
    Bitmap* offen = Resource_Grafik_Entpacken(bild, 16);
    Bitmap_Befreien(bild);
    bild = offen;
  }
  // Centred on the page, whose top left corner lies at (-x, -y) in the icon.
  if (bild)
    Bitmap_Blit_Transparent(bild, 0, 0, bild->breite, bild->hoehe, b, (640 - bild->breite) / 2 - icon->x,
                            (480 - bild->hoehe) / 2 - icon->y);
  Bitmap_Befreien(bild);
}

// Returns what Termin_Eintragen returns, or -1 when the drop was refused or the question declined.
// Each kind of appointment is checked before it is entered; for the party and the psychologist the
// check also comes before the question about the price.
int Ligen_Motivation_Ablegen(int32_t team, int symbol, int32_t tag) {
  if (!team_gueltig(team)) return -1;
  if (symbol == MOTIVATION_FREUNDSCHAFT || symbol == MOTIVATION_GEGNER) {
    const auto gegner = static_cast<int32_t>(Manager_Icon_Button_Lesen(team, MOTIVATION_GEGNER));
    // Without an opponent the symbol cannot be dragged; against himself a
    // club plays no friendly.
    if (!team_gueltig(gegner) || gegner == team) return -1;
    if (Termin_Pruefen(team, gegner, tag, TERMIN_FREUNDSCHAFT, true, true) <= 0) return -1;
    return Termin_Eintragen(TERMIN_FREUNDSCHAFT, team, gegner, tag, 1);
  }
  const bool fest = symbol == MOTIVATION_VEREINSFEST;
  // A symbol that is none of the known ones books nothing.
  if (!fest && symbol != MOTIVATION_PSYCHOLOGE) return -1;
  const int art = fest ? TERMIN_VEREINSFEST : TERMIN_PSYCHOLOGE;
  if (Termin_Pruefen(team, -1, tag, art, true, false) <= 0) return -1;
  const int32_t spieler = Team_Spieleranzahl(team);
  // The rate per player is scaled for the club first and multiplied by the squad afterwards: at
  // 15000 a head, 20 players make 300000.
  const int32_t pro_spieler = Wettbewerb_Mischwert(team, fest ? FEST_KOSTEN : PSYCHO_KOSTEN, 50);
  // Both amounts are kept in strings of their own, since the question below needs the two texts at
  // the same time.
  const std::string einzeln = Geld_String(static_cast<Betrag>(pro_spieler), team, -1, -1);
  // The product is formed in 64 bits, so that a high rate times the squad cannot overflow before
  // it is converted.
  const std::string gesamt = Geld_String(static_cast<Betrag>(static_cast<int64_t>(pro_spieler) * spieler), team, -1,
                                         -1);
  const char* frage =
      fest ? Temp_Sprintf(
                 "Diese Vereinsfeier kostet Sie %s pro Spieler, also ingesamt %s. Möchten Sie soviel "
                 "ausgeben ?"_w,
                 einzeln.c_str(), gesamt.c_str())
           : Temp_Sprintf(
                 "Die Mannschaftstherapie ist nicht gerade billig: Dr. Hypno verlangt %s pro Spieler, das "
                 "sind insgesamt %s.^lIst Ihnen der mentale Zustand Ihres Teams soviel wert ?",
                 einzeln.c_str(), gesamt.c_str());
  // Only the answer 1 books. No money is moved in this function.
  if (Menue_Requester(REQUESTER_FRAGE, team, frage, nullptr, nullptr, 0) != 1) return -1;
  return Termin_Eintragen(art, team, -1, tag, 1);
}

// -1 until the page is first opened; after closing it keeps the last value.
int32_t Ligen_Motivation_Erster_Tag() { return erster_tag; }

// Goes through the team's booking slots and makes a list row of each used one, then sorts the rows
// by date. It is built anew at each call, so drawing, help and scrolling see the bookings as they
// stand.
std::vector<Ligen_Motivation_Termin> Ligen_Motivation_Termine(int32_t team) {
  std::vector<Ligen_Motivation_Termin> v;
  for (int i = 0; i < TERMIN_ANZAHL; ++i) {
    Termin_Buchung t;
    if (!Termin_Lesen(team, i, &t) || !t.benutzt) continue;
    const char* name = nullptr;
    switch (t.art) {
      case TERMIN_TRAININGSLAGER: {
        const Trainingslager_Angebot* l = Trainingslager_Lesen(t.lager);
        // If the camp cannot be found, the general word takes the place of its name.
        name = l ? Temp_Sprintf("%s", l->name) : "Trainingslager";
        break;
      }
      case TERMIN_FREUNDSCHAFT: name = team_gueltig(t.partner) ? team_name(t.partner) : ""; break;
      case TERMIN_VEREINSFEST: name = "Vereinsfest"; break;
      case TERMIN_PSYCHOLOGE: name = "Dr. Hypno"; break;
      // Inside the switch this continues the loop over the slots, so a booking of an unknown kind
      // makes no row.
      default: continue;
    }
    // If the calendar gives no date the row shows zeros; it is still sorted by the day number.
    const Kalender_Datum* d = Kalender_Get_Datum(t.erster_tag, false);
    Ligen_Motivation_Termin z;
    z.tag = t.erster_tag;
    // Day, month and year each at a tab of its own, wide enough that the
    // month's dot stands clear of the year.
    z.text = zeile("^tr0016%d.^tr0032%d.^tr0060%d^tl0068^bb%s^be", d ? d->Tag : 0, d ? d->Monat : 0, d ? d->Jahr : 0,
                   name);
    z.hilfe = termin_hilfe(t.art);
    v.push_back(z);
  }
  // Slots are not in order of date. Appointments on the same day keep the order of their slots.
  std::stable_sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.tag < b.tag; });
  return v;
}

// (62 - 6) / 11 gives 5 rows, whose text lines stand at 12, 23, 34, 45 and 56 within the height of
// 62. The list's drawing and its scroll bar both take the number from here.
int Ligen_Motivation_Termine_Sichtbar() { return (LISTE_H - 6) / LISTE_ZEILE; }

// Registering builds both tables, so they exist before the page is first opened; at that time the
// rockers have no target yet.
void Ligen_Motivation_Init() {
  Menue_Icon_Tabelle_Registrieren(tab_tabelle().data());
  Menue_Icon_Tabelle_Registrieren(tabelle().data());
}
