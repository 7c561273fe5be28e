/*
 * Runs the contract page of a player: it prepares a draft offer, lets four rockers change it,
 * hands it in and lists the offers made for him. Opening the page fills the draft from the market
 * value, lays withdrawn or pending terms over it and ties the rockers to it. Each rocker click
 * passes the draft through one rule check that decides what is unlocked and in which range.
 * Handing in, withdrawing or rejecting an offer ends with the list being loaded and the page built
 * again. The draft, the list and its scroll position are shared by the callbacks; the terms of a
 * withdrawn offer are kept apart from them and outlast the page.
 */
#include "screens/squad/spieler_vertrag.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "records/bank.h"
#include "graphics/bitmap.h"
#include "graphics/bitmap_formen.h"
#include "graphics/font.h"
#include "graphics/text.h"
#include "host/cp1252.h"
#include "menu/menue.h"
#include "menu/menue_kontextmenue.h"
#include "menu/menue_requester.h"
#include "menu/menue_zeichnen.h"
#include "records/spieler.h"
#include "records/team.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "platform/debug.h"
#include "platform/temp.h"
#include "records/wettbewerb.h"
#include "squad/assis.h"
#include "screens/kit/icon_tabelle.h"
#include "screens/squad/personal_screen.h"
#include "screens/squad/spieler_screen.h"
#include "screens/squad/spieler_seiten_intern.h"

using namespace spieler_seiten;

namespace {

constexpr int WIPPE_Y = 369, WIPPE_B = 100, WIPPE_H = 30;
// Three rows of 24 from y = 292 end at 364, just above the rockers at 369; a change to one of
// these numbers has to keep them apart.
constexpr int LISTE_Y = 292, ZEILE_H = 24, ZEILEN_SICHTBAR = 3;
constexpr int ICON_HOCH = 873, ICON_RUNTER = 874;

struct Seite {
  Vertrag_Entwurf e;
  std::vector<Transfer_Angebot> angebote;
  // The bidder whose offer is marked as fixed in the list; -1 when there is none.
  int zugesagt = -1;
  // Index of the offer in the first visible row. liste_laden keeps it within the list.
  int oben = 0;
};
// The rockers point into the draft's values. Assigning a new draft to s.e keeps these addresses,
// so the pointers stay good when the page changes to another player.
Seite s;

// The terms of the offer the manager took back last.
struct Zurueckgezogen {
  // All three numbers must match a draft before the terms are used again; a player number of -1
  // means that nothing is remembered.
  int spnr = -1, besitzer = -1, bieter = -1;
  int32_t werte[VERTRAG_WIPPEN] = {};
};
Zurueckgezogen zurueck;

const char* jahre(int32_t n) { return Spieler_Screen_Einheit(n, "Jahr", "Jahre"); }

// The player stands in the club's list on a contract of his own (not on
// loan from another club).
bool gehoert(int besitzer, int spnr) {
  // The club number is checked first, so the two look-ups are made only for a valid club.
  return team_gueltig(besitzer) && Teamspieler_Ist_Im_Team(besitzer, spnr) >= 0 &&
         Teamspieler_Leihgeber(besitzer, spnr) < 0;
}

// --- Icons ---------------------------------------------------------------------------------

void wippe_refresh(Menue_Icon* icon, uint32_t);
void wippe_klick(Menue_Icon* icon, uint32_t);
void abgeben_klick(Menue_Icon* icon, uint32_t);
void zeile_refresh(Menue_Icon* icon, uint32_t);
void blaettern_klick(Menue_Icon* icon, uint32_t);
Menue_Kontextmenue* zeile_kontext(Menue_Icon* icon);

// In the order of the rocker numbers: salary, buying fee, loan fee, length. The icon table picks
// the text by the same index.
constexpr const char* kInfoWippe[VERTRAG_WIPPEN] = {
    "Gebotenes Gehalt einstellen", "Gebotene Ablösesumme (KAUFEN) einstellen^l\"0\" = Transfer NACH Vertragsende"_w,
    "Gebotene Ablösesumme (LEIHEN) einstellen^lEr muß zum Leihen mind. 18 Monate Vertragsdauer haben.^l\"0\" = "
    "Kauf-Angebot"_w,
    "Gewünschte Vertragsdauer einstellen"_w};
constexpr const char* kInfoListe = "Spielerliste scrollen";
// The arrows' help invites a look at the offers further down.
const char* blaettern_hilfe(Menue_Icon*) { return "Sehen Sie sich ruhig die ganze Liste an..."; }

Menue_Icon_Wert wippen_werte[VERTRAG_WIPPEN];

// The rockers' values are set up with the table that points at them.
std::vector<Menue_Icon> icons_bauen() {
  for (Menue_Icon_Wert& w : wippen_werte) {
    // The arrows: one, ten and a hundred steps down on the left, up on the right.
    const int16_t px[6] = {8, 28, 40, 58, 70, 92};
    // All six arrows lie on one line; wippe_refresh reads the x positions from here when it draws
    // them.
    for (int a = 0; a < 6; ++a) w.pfeil_x[a] = px[a], w.pfeil_y[a] = 19;
  }
  std::vector<Menue_Icon> v;
  // The icon numbers run on from VERTRAG_ICON_GEHALT, so the callbacks get the rocker's index by
  // subtraction. The x positions are 15, 125, 235 and so on.
  for (int k = 0; k < VERTRAG_WIPPEN; ++k)
    Icon_Zeilen_Anhaengen(v, {{.nummer = VERTRAG_ICON_GEHALT + k,
                               .x = 15 + 110 * k,
                               .y = WIPPE_Y,
                               .w = WIPPE_B,
                               .h = WIPPE_H,
                               .ebene = 22,
                               .fuellung = 23,
                               .flags = ICON_WERT | ICON_WIPPE_WEITER,
                               .klick = &wippe_klick,
                               .refresh = &wippe_refresh,
                               .info = kInfoWippe[k],
                               .daten = &wippen_werte[k]}});
  // clang-format off
  Icon_Zeilen_Anhaengen(v, {
      {.nummer = VERTRAG_ICON_ABGEBEN, .bild = VERTRAG_BILD_ABGEBEN, .x = 412, .y = 416, .w = 40, .h = 25, .ebene = 22,
       .klick = &abgeben_klick, .info = "Angebot abgeben"},
      {.nummer = VERTRAG_ICON_ZEILE, .x = 6, .y = LISTE_Y, .w = 420, .h = ZEILE_H - 1, .ebene = 22, .fuellung = 23,
       .refresh = &zeile_refresh, .kontext = &zeile_kontext, .anzahl = ZEILEN_SICHTBAR, .dy = ZEILE_H},
      {.nummer = ICON_HOCH, .x = 428, .y = LISTE_Y, .w = 18, .h = 20, .ebene = 22, .fuellung = 23,
       .klick = &blaettern_klick, .refresh = &zeile_refresh, .hilfe = &blaettern_hilfe, .info = kInfoListe},
      {.nummer = ICON_RUNTER, .x = 428, .y = LISTE_Y + ZEILE_H * ZEILEN_SICHTBAR - 20, .w = 18, .h = 20, .ebene = 22,
       .fuellung = 23, .klick = &blaettern_klick, .refresh = &zeile_refresh,
       .hilfe = &blaettern_hilfe, .info = kInfoListe},
  });
  // clang-format on
  v.push_back(Menue_Icon{});
  return v;
}

// Built once and then left at its size, because the screen and the rockers' icons are reached
// through pointers into it. Its last entry is a default icon that ends the loops running until
// nummer is -1.
std::vector<Menue_Icon>& icons() {
  static std::vector<Menue_Icon> t = icons_bauen();
  return t;
}

// The line that says who decides on transfers stands on the page only while
// the assistant does.
void assistent_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, farbe(12, 20, 54));
  seiten::links(b, 4, 13, seiten::blass(), Assi_Aufgabe_Hinweis(aktiv(), ASSI_TRANSFERS));
}

// Only a left click counts. If the manager takes the task over, the page is set up again, because
// the hint line depends on who holds that task.
void assistent_klick(Menue_Icon*, uint32_t flags) {
  if ((flags & KLICK_LINKS) && Assi_Aufgabe_Selbst_Uebernehmen(aktiv(), ASSI_TRANSFERS))
    Spieler_Screen_Seite_Aufbauen();
}

// Kept out of the main table because it is added only when there is a hint to show. It is static
// so that its address stays valid while it is on the screen.
Menue_Icon& assistent_icon() {
  static Menue_Icon i = Icon_Tabelle({{.nummer = VERTRAG_ICON_ASSISTENT,
                                       .x = 15,
                                       .y = 420,
                                       .w = 390,
                                       .h = 18,
                                       .ebene = 22,
                                       .fuellung = 23,
                                       .klick = &assistent_klick,
                                       .refresh = &assistent_refresh}})
                            .front();
  return i;
}

// Does nothing for an icon that is not on the screen, so the list and the rockers can be updated
// before the icons have been added.
void refresh(int nummer) {
  if (Menue_Screen_Icon_Ist_Vorhanden(nummer)) Menue_Screen_Icon_Refresh_Anfordern(REFRESH_BITTE, nummer);
}

// Carries the draft's ranges and locks over to the rockers. It has to run after each change to
// them, or a rocker would go on working with the old limits.
void wippen_eintragen() {
  for (int k = 0; k < VERTRAG_WIPPEN; ++k) {
    Menue_Icon_Wert& w = wippen_werte[k];
    w.ziel_i32 = &s.e.werte[k];
    w.minimum = static_cast<float>(s.e.minimum[k]);
    w.maximum = static_cast<float>(s.e.maximum[k]);
    // The length is held in months but moves by whole years, so one step is 12; the money rockers
    // move by 1.
    w.schritt = k == WIPPE_MONATE ? 12.0f : 1.0f;
    Menue_Icon* i = Menue_Icon_In_Tabelle_Suchen(VERTRAG_ICON_GEHALT + k, icons().data());
    if (i == nullptr) continue;
    // Only the lock bit is touched, in either direction, so the icon's other states survive.
    if (s.e.frei[k])
      i->status &= static_cast<uint16_t>(~STATUS_GESPERRT);
    else
      i->status |= STATUS_GESPERRT;
    refresh(i->nummer);
  }
}

void wippe_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  const int k = icon->nummer - VERTRAG_ICON_GEHALT;
  const bool frei = !(icon->status & STATUS_GESPERRT);
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, farbe(22, 34, 86));
  const Farbe_16 rand = frei ? farbe(120, 140, 200) : farbe(60, 70, 110);
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, 1, rand);
  Bitmap_Rechteck_Fuellen(b, 0, b->hoehe - 1, b->breite, 1, rand);
  Bitmap_Rechteck_Fuellen(b, 0, 0, 1, b->hoehe, rand);
  Bitmap_Rechteck_Fuellen(b, b->breite - 1, 0, 1, b->hoehe, rand);
  const Farbe_16 text = frei ? farbe(220, 226, 240) : farbe(100, 110, 140);
  const Farbe_16 pfeil = frei ? farbe(240, 200, 60) : farbe(80, 90, 120);
  // The arrows: small triangles, larger the bigger their step.
  const Menue_Icon_Wert& w = wippen_werte[k];
  for (int a = 0; a < 6; ++a) {
    // The triangles are built from columns. Arrow 0 at x = 8 has size 4: its tip is at 4, its base
    // at 8, and the columns are 1, 3, 5, 7 and 9 pixels high. The mirrored arrow at 92 has its tip
    // at 96.
    const int x = w.pfeil_x[a], y = 21, groesse = a == 0 || a == 5 ? 4 : a == 1 || a == 4 ? 3 : 2;
    // Each arrow's tip points the way it counts: left down, right up.
    for (int d = 0; d <= groesse; ++d)
      Bitmap_Rechteck_Fuellen(b, a <= 2 ? x - groesse + d : x + groesse - d, y - d, 1, 2 * d + 1, pfeil);
  }
  Font* f = Font_Get(3);
  if (f == nullptr || k < 0 || k >= VERTRAG_WIPPEN) return;
  std::string wert;
  // The length is shown in years, so 36 months appear as 3 Jahre; the other three values are
  // amounts of money.
  if (k == WIPPE_MONATE)
    wert = zeile("%d %s", s.e.werte[k] / 12, jahre(s.e.werte[k] / 12));
  else
    wert = geld_tausend(s.e.werte[k], aktiv());
  Text_Ausgabe(b, f, "^c%05d^tz%04d%s", 0, 12, static_cast<int>(text), b->breite / 2, wert.c_str());
}

// The rules come first, since the new value can lock other rockers or narrow their range: a loan
// fee above 0 locks salary and buying fee and limits the length. Only then are the limits passed
// on and the icons drawn.
void wippe_klick(Menue_Icon*, uint32_t) {
  Spieler_Vertrag_Wippen_Pruefen(s.e);
  for (int k = 0; k < VERTRAG_WIPPEN; ++k) refresh(VERTRAG_ICON_GEHALT + k);
  wippen_eintragen();
  Menue_Screen_Refresh(0, 0, -1, -1);
}

void liste_laden() {
  s.angebote = Spieler_Vertrag_Angebote_Sortiert(s.e.spnr, aktiv(), &s.zugesagt);
  // With 5 offers and 3 rows the first row may start at index 0 to 2; with 3 offers or fewer it
  // stays at 0. This also catches a list that has become shorter and a scroll click at either end.
  s.oben = std::clamp(s.oben, 0, std::max(static_cast<int>(s.angebote.size()) - ZEILEN_SICHTBAR, 0));
  for (int r = 0; r < ZEILEN_SICHTBAR; ++r) refresh(VERTRAG_ICON_ZEILE + r);
  refresh(ICON_HOCH);
  refresh(ICON_RUNTER);
}

// Draws both the offer rows and the two scroll arrows, told apart by the icon number.
void zeile_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  Font* f = Font_Get(2);
  if (b == nullptr) return;
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, farbe(12, 20, 54));
  if (f == nullptr) return;
  const Farbe_16 text = farbe(220, 226, 240), gold = farbe(240, 200, 60);
  if (icon->nummer == ICON_HOCH || icon->nummer == ICON_RUNTER) {
    Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, farbe(22, 34, 86));
    // A small triangle pointing the way the list moves.
    const bool hoch = icon->nummer == ICON_HOCH;
    // Five bars 1 to 9 pixels wide: going up they start at y = 7 and widen downwards, going down
    // they start at 12 and widen upwards.
    for (int d = 0; d <= 4; ++d)
      Bitmap_Rechteck_Fuellen(b, b->breite / 2 - d, hoch ? 7 + d : 12 - d, 2 * d + 1, 1, gold);
    return;
  }
  // The row's place plus the scroll position gives the index: with oben at 2 the second row shows
  // index 3, which is printed as number 4.
  const int r = s.oben + icon->nummer - VERTRAG_ICON_ZEILE;
  // The notice goes into the first row only; the other rows stay blank.
  if (s.angebote.empty()) {
    if (r == 0) Text_Ausgabe(b, f, "^c%05d%s", 4, 10, static_cast<int>(text), "Es liegen keine Angebote vor...");
    return;
  }
  if (r < 0 || r >= static_cast<int>(s.angebote.size())) return;
  const Transfer_Angebot& a = s.angebote[static_cast<std::size_t>(r)];
  const std::string t = Spieler_Vertrag_Zeile(a, r + 1, a.bieter == s.zugesagt);
  // The offer text holds both lines with ^l between them. They are drawn at y = 10 and 21, and the
  // + 2 below steps over the mark itself.
  const std::size_t umbruch = t.find("^l");
  const Farbe_16 c = a.bieter == aktiv() ? gold : text;
  Text_Ausgabe(b, f, "^c%05d%s", 4, 10, static_cast<int>(c), t.substr(0, umbruch).c_str());
  if (umbruch != std::string::npos)
    Text_Ausgabe(b, f, "^c%05d%s", 4, 21, static_cast<int>(c), t.substr(umbruch + 2).c_str());
}

void blaettern_klick(Menue_Icon* icon, uint32_t) {
  if (icon == nullptr) return;
  // The step may lead past an end of the list; liste_laden brings it back into range before
  // anything is drawn.
  s.oben += icon->nummer == ICON_HOCH ? -1 : 1;
  liste_laden();
  Menue_Screen_Refresh(0, 0, -1, -1);
}

// The list is loaded before the page is rebuilt, so an offer just withdrawn or rejected no longer
// stands in the rows' data.
void seite_neu() {
  liste_laden();
  Spieler_Screen_Seite_Neu();
}

// Withdraws the manager's own offer for the player. The offers are fetched again instead of being
// taken from the list on the page, so an offer that has gone in the meantime is reported as not
// found. It returns 1 when done and 0 otherwise.
uint8_t zurueckziehen_call(int, int32_t, int32_t spnr, int32_t) {
  Transfer_Angebot alle[RICHTER_MAX_ANGEBOTE];
  // The count is limited to the size of the array, so the loop stays inside it whatever number
  // comes back.
  const int n = std::min(Richter_Get_Spieler_Angebote(spnr, alle, RICHTER_MAX_ANGEBOTE, nullptr), RICHTER_MAX_ANGEBOTE);
  for (int i = 0; i < n; ++i)
    if (alle[i].bieter == aktiv()) {
      // The terms are noted before the offer is dropped, because the draft is refilled from that
      // note a few lines below.
      Spieler_Vertrag_Zurueckgezogen(alle[i]);
      Richter_Angebot_Ablehnen(alle[i], false);
      // The rockers show what he offered, to change and hand in again.
      if (s.e.spnr == spnr) {
        Spieler_Vertrag_Entwurf_Wiederholen(s.e);
        wippen_eintragen();
      }
      seite_neu();
      return 1;
    }
  Debug_Printf("Spieler_Angebot_Kontext_Menue_Jump: Angebot nicht gefunden!\n");
  return 0;
}

// The counterpart for the player's own club: it looks for the given bidder among the player's
// current offers. Nothing is remembered here, since the terms are not the manager's own.
uint8_t ablehnen_call(int, int32_t, int32_t spnr, int32_t bieter) {
  Transfer_Angebot alle[RICHTER_MAX_ANGEBOTE];
  const int n = std::min(Richter_Get_Spieler_Angebote(spnr, alle, RICHTER_MAX_ANGEBOTE, nullptr), RICHTER_MAX_ANGEBOTE);
  for (int i = 0; i < n; ++i)
    if (alle[i].bieter == bieter) {
      Richter_Angebot_Ablehnen(alle[i], true);
      seite_neu();
      return 1;
    }
  Debug_Printf("Spieler_Angebot_Ablehnen_Kontext_Menue_Jump: Angebot nicht gefunden!\n");
  return 0;
}

// One menu serves all rows and is filled again at each request; it lives outside the function
// because its address is returned.
Menue_Kontextmenue zeilen_menue;

// Chooses the menu by the manager's part in the offer: withdraw if he made it, reject if the
// player is his, none otherwise. The bidder is tested first, so his own offer to extend a
// contract, where he is both, can be withdrawn.
Menue_Kontextmenue* zeile_kontext(Menue_Icon* icon) {
  if (icon == nullptr) return nullptr;
  const int r = s.oben + icon->nummer - VERTRAG_ICON_ZEILE;
  if (r < 0 || r >= static_cast<int>(s.angebote.size())) return nullptr;
  const Transfer_Angebot& a = s.angebote[static_cast<std::size_t>(r)];
  Menue_Kontextmenue& k = zeilen_menue;
  if (a.bieter == aktiv()) {
    Menue_Init_Kontextmenue(&k, "Ihr Vertragsangebot", 0, EINTRAG_AN, &zurueckziehen_call);
    k.text[0] = "Angebot zurückziehen"_w;
  } else if (a.besitzer == aktiv()) {
    Menue_Init_Kontextmenue(&k, "Vertragsangebot", 0, EINTRAG_AN, &ablehnen_call);
    k.text[0] = "Angebot ablehnen";
  } else {
    return nullptr;
  }
  // These two numbers carry player and bidder to the callbacks, which look the offer up by them;
  // the row itself may show another offer by then.
  k.index_1[0] = a.spnr;
  k.index_2[0] = a.bieter;
  return &k;
}

// The result's message is shown whether or not the offer was entered. The page is then opened
// again, so that the draft and the list are read afresh with the new offer among them.
void abgeben_klick(Menue_Icon*, uint32_t) {
  const Vertrag_Abgabe ergebnis = Spieler_Vertrag_Abgeben(s.e);
  // Once a new offer for this player is in, the withdrawn terms have served their purpose and must
  // not come back at the next opening.
  if (ergebnis.eingereicht && zurueck.spnr == s.e.spnr) zurueck = Zurueckgezogen{};
  Menue_Requester(REQUESTER_MELDUNG, aktiv(), ergebnis.meldung.c_str(), nullptr, nullptr, 0);
  Spieler_Vertrag_Seite_Oeffnen(s.e.team, s.e.spnr);
  Spieler_Screen_Seite_Neu();
}

}  // namespace

// --- Rules ---------------------------------------------------------------------------------

int32_t Spieler_Vertrag_Aufschlag(int team, int spnr, int aktiv_team) {
  if (team == Team_Transfermarkt() || team == Team_Jugendteam()) return 100;
  int32_t p = RICHTER_UEBER_MINIMUM, rand = 0;
  if (!Richter_Get_Transfer_Artzahl(spnr, &p, &rand)) p = RICHTER_UEBER_MINIMUM;
  // For another club's player a surcharge below the no-sale limit is replaced by a flat rate, 175
  // for Spieler_Art 0 and 150 for the rest. Values up to 100, values from the limit up and those
  // of the manager's own players pass unchanged.
  if (p > 100 && p < VERTRAG_VERKAUFT_NICHT && team != aktiv_team) p = Spieler_Art(spnr) == 0 ? 175 : 150;
  return p;
}

// Brings a draft back within the rules after a change. It starts from frei_basis each time, so the
// locks set for a loan vanish once the loan fee is 0 again. The buying fee set to 0 by the loan
// does not come back by itself.
void Spieler_Vertrag_Wippen_Pruefen(Vertrag_Entwurf& e) {
  std::copy(std::begin(e.frei_basis), std::end(e.frei_basis), std::begin(e.frei));
  e.maximum[WIPPE_MONATE] = 60;
  if (e.werte[WIPPE_LEIHE] > 0) {
    // A loan runs within the present contract: salary and fee stay as they are.
    e.frei[WIPPE_GEHALT] = e.frei[WIPPE_ABLOESE] = false;
    e.werte[WIPPE_ABLOESE] = 0;
    // A loan lasts whole years within the contract: 29 months left allow 24. The lower bound of 12
    // keeps the range from shrinking to nothing.
    e.maximum[WIPPE_MONATE] = std::max(e.rest_monate / 12 * 12, 12);
  }
  // Comes last because the limits may just have changed: a length of 48 months drops to 24 when a
  // loan allows no more.
  for (int k = 0; k < VERTRAG_WIPPEN; ++k) e.werte[k] = std::clamp(e.werte[k], e.minimum[k], e.maximum[k]);
}

// Works out the starting offer for a player: who holds his contract, what he would cost, and which
// rockers may be moved. It does not touch the page, so it can also serve a player whose page is
// not open.
Vertrag_Entwurf Spieler_Vertrag_Vorbereiten(int team, int spnr, int aktiv_team) {
  Vertrag_Entwurf e;
  e.team = team, e.spnr = spnr, e.aktiv = aktiv_team;
  // The club holding the contract can differ from the club the player is shown in, as with a loan.
  // Offers go to the holder, so the remaining months are read there too.
  e.besitzer = Spieler_Screen_Vertrags_Team(team, spnr);
  e.rest_monate = std::max(tsp(TEAMSP_VERTRAG_MONATE, e.besitzer, spnr), int32_t{0});
  int32_t gehalt = 0, schaetzung = 0;
  Spieler_Screen_Marktwert(team, spnr, &gehalt, &schaetzung);
  // The estimate below is multiplied in 64 bits before the division and limited to 9999: 4000 at
  // 175 percent gives 7000, while 8000 at 150 percent would give 12000 and becomes 9999.
  e.aufschlag = Spieler_Vertrag_Aufschlag(team, spnr, aktiv_team);
  // A club that does not sell at all: no fee is shown (it would not fit an offer anyway).
  e.schaetzung = e.aufschlag >= VERTRAG_VERKAUFT_NICHT
                     ? 0
                     : static_cast<int32_t>(std::min<int64_t>(int64_t{schaetzung} * e.aufschlag / 100, 9999));
  e.werte[WIPPE_GEHALT] = gehalt;
  e.werte[WIPPE_LEIHE] = 0;
  // For the manager's own player the length starts at the full years left, so 30 months become 24;
  // for others it starts at one year. A remainder below 12 gives 0 here, which the limits at the
  // end then correct to their minimum.
  e.werte[WIPPE_MONATE] = e.besitzer == aktiv_team ? e.rest_monate / 12 * 12 : 12;

  // Unlocking happens only for a player who is not on loan from another club. Salary and length
  // are then open in each case, the two fees only if the holder is another club that can sell him.
  if (Teamspieler_Leihgeber(team, spnr) < 0) {
    e.frei[WIPPE_GEHALT] = e.frei[WIPPE_MONATE] = true;
    const bool kaufbar = e.besitzer != Team_Transfermarkt() && e.besitzer != aktiv_team && gehoert(e.besitzer, spnr) &&
                         e.aufschlag < VERTRAG_VERKAUFT_NICHT;
    if (kaufbar) {
      e.frei[WIPPE_ABLOESE] = e.frei[WIPPE_LEIHE] = true;
      e.werte[WIPPE_ABLOESE] = e.schaetzung;
    }
  }
  // Comes after the unlocking, so that it can take the loan away again when the contract has too
  // little time left.
  if (e.rest_monate < VERTRAG_LEIHE_MIN_MONATE) e.frei[WIPPE_LEIHE] = false;
  e.leihe_moeglich = e.frei[WIPPE_LEIHE];
  // The base for later checks has to be copied once the locks are final, because each rule check
  // restores the rockers' locks from it.
  std::copy(std::begin(e.frei), std::end(e.frei), std::begin(e.frei_basis));
  for (int k = 0; k < VERTRAG_WIPPEN; ++k) e.werte[k] = std::clamp(e.werte[k], e.minimum[k], e.maximum[k]);
  return e;
}

// Only the latest withdrawn offer is kept; another one overwrites it.
void Spieler_Vertrag_Zurueckgezogen(const Transfer_Angebot& a) {
  zurueck.spnr = a.spnr, zurueck.besitzer = a.besitzer, zurueck.bieter = a.bieter;
  zurueck.werte[WIPPE_GEHALT] = a.gehalt;
  zurueck.werte[WIPPE_ABLOESE] = a.abloese;
  zurueck.werte[WIPPE_LEIHE] = a.leihgebuehr;
  zurueck.werte[WIPPE_MONATE] = a.monate;
}

void Spieler_Vertrag_Vergessen() { zurueck = Zurueckgezogen{}; }

// Puts the withdrawn terms back into the draft if player, contract holder and bidder are all the
// same. If the player has changed clubs since, the old terms no longer apply and the draft stays
// as prepared.
void Spieler_Vertrag_Entwurf_Wiederholen(Vertrag_Entwurf& e) {
  if (zurueck.spnr < 0 || zurueck.spnr != e.spnr || zurueck.besitzer != e.besitzer || zurueck.bieter != e.aktiv) return;
  // A loan's buy fee was 0 because of the loan, not because he chose it.
  const bool leihe = zurueck.werte[WIPPE_LEIHE] > 0;
  // Only rockers that are open by the draft's own rules take the old value; a locked one keeps
  // what was prepared for it.
  for (int k = 0; k < VERTRAG_WIPPEN; ++k)
    if (e.frei_basis[k] && !(k == WIPPE_ABLOESE && leihe)) e.werte[k] = zurueck.werte[k];
  // The old values may break today's limits, and an old loan fee has to lock salary and buying fee
  // again; this check does both.
  Spieler_Vertrag_Wippen_Pruefen(e);
}

// Lays the manager's pending offer over the draft. It runs after the withdrawn terms have been put
// back, so a live offer wins over a remembered one.
void Spieler_Vertrag_Eigenes_Angebot_Zeigen(Vertrag_Entwurf& e) {
  Transfer_Angebot alle[RICHTER_MAX_ANGEBOTE];
  const int n = std::clamp(Richter_Get_Spieler_Angebote(e.spnr, alle, RICHTER_MAX_ANGEBOTE, nullptr), 0,
                           RICHTER_MAX_ANGEBOTE);
  for (int i = 0; i < n; ++i) {
    const Transfer_Angebot& a = alle[i];
    // Offers that are settled, come from other bidders or were made to a former holder are passed
    // over; the first one left is used and ends the search.
    if (a.erledigt || a.bieter != e.aktiv || a.besitzer != e.besitzer) continue;
    const int32_t werte[VERTRAG_WIPPEN] = {a.gehalt, a.abloese, a.leihgebuehr, a.monate};
    // A loan's buy fee was 0 because of the loan, not because he chose it;
    // a loan fee only where a loan is in play.
    for (int k = 0; k < VERTRAG_WIPPEN; ++k) {
      if (!e.frei_basis[k] || (k == WIPPE_ABLOESE && a.leihgebuehr > 0)) continue;
      if (k == WIPPE_LEIHE && !e.leihe_moeglich) continue;
      e.werte[k] = werte[k];
    }
    Spieler_Vertrag_Wippen_Pruefen(e);
    return;
  }
}

// Sorts the draft into one of five kinds, sets the matching message and enters the offer. The
// order of the tests matters: loan, transfer market, purchase at once, extension, and last a move
// after the contract ends. The draft itself is not changed.
Vertrag_Abgabe Spieler_Vertrag_Abgeben(const Vertrag_Entwurf& e) {
  Vertrag_Abgabe r;
  Transfer_Angebot a;
  a.bieter = static_cast<int16_t>(e.aktiv);
  a.besitzer = static_cast<int16_t>(e.besitzer);
  a.spnr = static_cast<int16_t>(e.spnr);
  int32_t abloese = e.werte[WIPPE_ABLOESE];
  const int32_t leihe = e.werte[WIPPE_LEIHE], monate = e.werte[WIPPE_MONATE];
  const int markt = Team_Transfermarkt();
  const char* name = nachname(e.spnr);
  // A loan needs a lending club, so a player on the transfer market falls through to the next case
  // even with a loan fee set; the fee is then entered as 0.
  if (leihe > 0 && e.besitzer != markt) {
    abloese = 0;
    r.meldung = zeile(
        "Ihr Angebot an %s, den Spieler %s BALDMÖGLICHST für %d %s auszuleihen, wurde dem Verein soeben schriftlich "
        "zugestellt. Eine Entscheidung wird in Kürze erwartet..."_w,
        team_name(e.besitzer), name, monate / 12, jahre(monate / 12));
  } else if (e.besitzer == markt) {
    r.meldung = zeile(
        "Ihr Transfer-Angebot wurde %s soeben schriftlich zugestellt. Er wird sich in ein paar Tagen "
        "entscheiden...",
        name);
  } else if (abloese > 0) {
    r.meldung = zeile(
        "Ihr Angebot zur SOFORTIGEN Verpflichtung von %s wurde dem Vorstand von %s soeben schriftlich "
        "zugestellt. Eine Entscheidung darüber wird in Kürze erwartet..."_w,
        name, team_name(e.besitzer));
  } else if (e.besitzer == e.aktiv) {
    // Reached only with a fee of 0. As the holder is the manager's own club, the offer is an
    // extension of the contract.
    r.meldung = zeile(
        "Ihr Angebot an %s, seinen jetzigen Vertrag auf %d %s zu verlängern, wurde ihm soeben "
        "schriftlich zugestellt. Er wird sich in Kürze entscheiden."_w,
        name, monate / 12, jahre(monate / 12));
  } else if (const int32_t liga = team_gueltig(e.besitzer) ? Team_Liga_Nr(e.besitzer) : -1;
             liga < 0 || Wettbewerb_Ist_International(liga)) {
    r.meldung =
        "Vereinen, die in keiner \"echten\" Liga mitspielen (z.B. viele Teams aus dem EUFA-Pokal), können Sie "
        "aus programm-internen Gründen kein Angebot zur Übernahme nach Vertragsablauf machen. Versuchen Sie es "
        "doch mit einem Direktkauf, indem Sie eine Ablösesumme bieten."_w;
    // Leaves before the offer is entered, so the manager sees only the explanation and nothing is
    // registered.
    return r;
  } else {
    r.meldung = zeile(
        "Ihr Angebot an %s, nach Ablauf des jetzigen Vertrages sein nächster Brötchengeber zu werden, "
        "wurde ihm soeben schriftlich zugestellt. Er wird sich in Kürze entscheiden."_w,
        name);
  }
  // The manager stands behind an offer he hands in himself with all his
  // means: the club answers within days, and no assistant's reserve rule
  // takes it back.
  r.eingereicht = Richter_Angebot_Eintragen(e.aktiv, e.besitzer, e.spnr, abloese,
                                            leihe > 0 && e.besitzer != markt ? leihe : 0, e.werte[WIPPE_GEHALT], monate,
                                            VERTRAG_MITTEL_MANAGER, true);
  return r;
}

// Fetches the player's offers and puts them in the order of the list. The bidder of a fixed offer
// goes out through zugesagt, which may be null if the caller does not need it.
std::vector<Transfer_Angebot> Spieler_Vertrag_Angebote_Sortiert(int spnr, int aktiv_team, int* zugesagt) {
  Transfer_Angebot alle[RICHTER_MAX_ANGEBOTE];
  int fest = -1;
  const int n = std::clamp(Richter_Get_Spieler_Angebote(spnr, alle, RICHTER_MAX_ANGEBOTE, &fest), 0,
                           RICHTER_MAX_ANGEBOTE);
  if (zugesagt) *zugesagt = fest;
  std::vector<Transfer_Angebot> v(alle, alle + n);
  // The manager's own offer first, then those of the other human managers,
  // then the rest by the bidder's name (compared as plain bytes, so that
  // names with umlauts sort among the others).
  const auto rang = [aktiv_team](const Transfer_Angebot& a) {
    // The own club is tested first, because it has a manager as well and would otherwise land in
    // the second group.
    if (a.bieter == aktiv_team) return 0;
    return team_gueltig(a.bieter) && Team_Hat_Manager(a.bieter) ? 1 : 2;
  };
  // Names are compared only within the same rank. The sort is stable, so offers with equal names
  // keep the order in which they were fetched.
  std::stable_sort(v.begin(), v.end(), [&](const Transfer_Angebot& x, const Transfer_Angebot& y) {
    if (rang(x) != rang(y)) return rang(x) < rang(y);
    // A plain char may be signed: the byte 214 for Ö would then count as -42 and come before A,
    // whereas unsigned it comes after z.
    const unsigned char* a = reinterpret_cast<const unsigned char*>(team_name(x.bieter));
    const unsigned char* b = reinterpret_cast<const unsigned char*>(team_name(y.bieter));
    return std::lexicographical_compare(a, a + std::strlen(reinterpret_cast<const char*>(a)), b,
                                        b + std::strlen(reinterpret_cast<const char*>(b)));
  });
  return v;
}

// Words an offer in two parts joined by ^l, which the list row splits again. The kinds are tested
// in nearly the order used when handing in, with the loan fee before the buying fee; amounts are
// formatted for the bidder's club and 24 months read as 2 Jahre.
std::string Spieler_Vertrag_Zeile(const Transfer_Angebot& a, int nummer, bool fixiert) {
  const int32_t j = a.monate / 12;
  const char* bieter = team_name(a.bieter);
  std::string t;
  if (a.leihgebuehr > 0)
    t = zeile("Angebot Nr. %2d von %s: AUSLEIHEN für %d %s.^lGebotener Betrag: %s"_w, nummer, bieter, j, jahre(j),
              geld_tausend(a.leihgebuehr, a.bieter).c_str());
  else if (a.abloese > 0)
    t = zeile("Angebot Nr. %2d von %s: DIREKTKAUF für %s^lGehalt %s, %d %s."_w, nummer, bieter,
              geld_tausend(a.abloese, a.bieter).c_str(), geld_tausend(a.gehalt, a.bieter).c_str(), j, jahre(j));
  else if (a.bieter == a.besitzer)
    t = zeile("Angebot Nr. %2d von %s: VERTRAGSVERLÄNGERUNG.^lGebotenes Gehalt: %s für %d %s."_w, nummer, bieter,
              geld_tausend(a.gehalt, a.bieter).c_str(), j, jahre(j));
  else if (a.besitzer == Team_Transfermarkt())
    t = zeile("Angebot Nr. %2d von %s:^lGehalt: %s für %d %s."_w, nummer, bieter,
              geld_tausend(a.gehalt, a.bieter).c_str(), j, jahre(j));
  else
    t = zeile("Angebot Nr. %2d von %s: ÜBERNAHME nach Vertragsablauf.^lGebotenes Gehalt: %s für %d %s."_w, nummer,
              bieter, geld_tausend(a.gehalt, a.bieter).c_str(), j, jahre(j));
  if (fixiert) t += " (FIXIERT!)";
  return t;
}

// Explains a surcharge caused by a thin squad, or gives an empty text when there is none or the
// player is in the manager's own club. The parts are joined by ^l for the page to split.
std::string Spieler_Vertrag_Kader_Text(const Vertrag_Entwurf& e) {
  if (e.aufschlag <= 100 || e.team == e.aktiv) return "";
  // Limited to 0 to 3 because it is used as an index into the squad minimums below.
  const int32_t art = std::clamp(Spieler_Art(e.spnr), 0, 3);
  const char* position = Spieler_Screen_Position_Wort(art);
  if (e.aufschlag >= VERTRAG_VERKAUFT_NICHT)
    return zeile(
        "%s verfügt (abzügl. Verletzte, Gesperrte & Wechsler) über zuwenig ^bb%s^be.^lAuf ein Kauf- oder "
        "Leih-Angebot wird der Club daher sicherlich nicht eingehen."_w,
        team_name(e.team), position);
  int32_t p = 0, rand = 0;
  Richter_Get_Transfer_Artzahl(e.spnr, &p, &rand);
  const int32_t verfuegbar = rand + RICHTER_KADER_MINIMUM[art];
  // The text names only what goes beyond the full price: a surcharge value of 175 is reported as
  // 75 percent.
  return zeile(
      "%s verfügt (abzügl. Verletzte, Gesperrte & Wechsler) nur über lediglich ^bb%d %s^be.^lEs ist daher "
      "mit einem Ablöse-Aufschlag von ca. ^bb%d Prozent^be zu rechnen (bereits unten enthalten)."_w,
      team_name(e.team), verfuegbar - 1, position, e.aufschlag - 100);
}

// --- The page ------------------------------------------------------------------------------

void Spieler_Vertrag_Seite_Oeffnen(int team, int spnr) {
  // Opening the same player again, as after handing in an offer, keeps the scroll position;
  // another player or a closed page starts at the top.
  const bool gleich = s.e.team == team && s.e.spnr == spnr && Menue_Screen_Icon_Ist_Vorhanden(VERTRAG_ICON_ABGEBEN);
  if (!gleich) s.oben = 0;
  // The order decides which terms win: first the prepared ones, then those withdrawn last, then a
  // pending offer. The rockers are set only after that, since they take over the finished draft's
  // limits and locks.
  s.e = Spieler_Vertrag_Vorbereiten(team, spnr, aktiv());
  Spieler_Vertrag_Entwurf_Wiederholen(s.e);
  Spieler_Vertrag_Eigenes_Angebot_Zeigen(s.e);
  wippen_eintragen();
  Menue_Screen_Icons_Hinzufuegen(icons().data());
  for (Menue_Icon* i = icons().data(); i->nummer != -1; ++i) refresh(i->nummer);
  // An empty hint means there is nothing to say about the assistant, and the line is not added.
  // The test for its presence keeps it from being added twice when the page is opened again.
  if (!Assi_Aufgabe_Hinweis(aktiv(), ASSI_TRANSFERS).empty()) {
    if (!Menue_Screen_Icon_Ist_Vorhanden(VERTRAG_ICON_ASSISTENT)) Menue_Screen_Icon_Hinzufuegen(&assistent_icon());
    refresh(VERTRAG_ICON_ASSISTENT);
  }
  liste_laden();
}

// The assistant's line is removed separately because it is not part of the table. Draft and
// remembered terms are left alone, so a withdrawn offer can still be repeated at the next opening.
void Spieler_Vertrag_Seite_Schliessen() {
  for (Menue_Icon* i = icons().data(); i->nummer != -1; ++i)
    if (Menue_Screen_Icon_Ist_Vorhanden(i->nummer)) Menue_Screen_Icon_Loeschen(i->nummer, i, 0);
  if (Menue_Screen_Icon_Ist_Vorhanden(VERTRAG_ICON_ASSISTENT))
    Menue_Screen_Icon_Loeschen(VERTRAG_ICON_ASSISTENT, &assistent_icon(), 0);
}

std::vector<std::string> Spieler_Vertrag_Seite_Zeilen(int team, int spnr) {
  std::vector<std::string> v;
  // A player on the transfer market has no contract to show, so his salary demand and the missing
  // fee are all that is listed.
  if (team == Team_Transfermarkt()) {
    int32_t gehalt = 0;
    Spieler_Screen_Marktwert(team, spnr, &gehalt, nullptr);
    v.push_back(zeile("Gehaltsvorstellung^tl0190: %s / Jahr", geld_tausend(gehalt, aktiv()).c_str()));
    v.push_back("Akt. Ablösesumme^tl0190: keine"_w);
    return v;
  }
  v = Spieler_Screen_Vertragsblock(team, spnr);
  // The open draft is used if it belongs to this player and club; otherwise one is prepared just
  // for the text, without disturbing the page.
  const Vertrag_Entwurf e = s.e.spnr == spnr && s.e.team == team ? s.e
                                                                 : Spieler_Vertrag_Vorbereiten(team, spnr, aktiv());
  const std::string kader = Spieler_Vertrag_Kader_Text(e);
  // Cuts the text at each ^l: in "A^lB" the first mark is found at 1, so A is added and the search
  // goes on at 3 for B. An empty text adds no line at all.
  for (std::size_t von = 0; von < kader.size();) {
    const std::size_t bis = kader.find("^l", von);
    v.push_back(kader.substr(von, bis == std::string::npos ? std::string::npos : bis - von));
    if (bis == std::string::npos) break;
    von = bis + 2;
  }
  return v;
}

// A reference to the live draft, not a copy: its contents change with each rocker click and each
// opening of the page.
const Vertrag_Entwurf& Spieler_Vertrag_Entwurf() { return s.e; }
