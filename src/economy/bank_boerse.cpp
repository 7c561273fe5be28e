/*
 * Moves the prices of several exchanges day by day and lets clubs trade in their shares. The daily
 * step moves each slot's price, then derives the currency factors from the slot 0 prices and
 * scales the indexes. Buying and selling share one list of holdings, keyed by club, and book the
 * money through the bank; the limit on a purchase comes from balance, credit line and shares
 * already held. The last exchange lists clubs instead of firms, priced from table place,
 * expectation and strength, revalued after results and relisted at the end of the season. Setup
 * must come before trading, since it lists the clubs and fills the price histories.
 */
#include "economy/bank_boerse.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "records/bank_intern.h"
#include "records/news.h"
#include "host/cp1252.h"
#include "menu/animation.h"
#include "menu/menue_requester.h"
#include "records/manager.h"
#include "records/team.h"
#include "records/team_staerke.h"
#include "records/wert_zugriff.h"
#include "platform/liste.h"
#include "platform/temp.h"
#include "platform/zufall.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_abfragen.h"

using bank_intern::aktien;
using bank_intern::z;

namespace {

// Added on top of 100 when the day's price sum becomes the index: 350 multiplies the sum by 4.5,
// 900 by 10 and 25 by 1.25.
constexpr int kIndexFaktor[BANK_BOERSEN] = {350, 900, 25};           // per cent
constexpr int32_t kHoechstens[BANK_BOERSEN] = {10000, 10000, 1000};  // shares of one firm a club may hold

// Slot 0 passes as well, although its price serves as the exchange's currency rate and stays out
// of the index.
bool gueltig(int boerse, int slot) { return boerse >= 0 && boerse < BANK_BOERSEN && slot >= 0 && slot < BANK_AKTIEN; }

// Turns whole-number draws into steps of 0.1, so Zufall(0, 20) - 10 becomes -1.0 to +1.0 per cent.
float zehntel(int32_t n) { return static_cast<float>(n) / 10.0f; }

// Up or down by the same coin: a draw above half of 1..20 goes up.
int32_t vorzeichen(int32_t n) { return Zufall(1, 20) > 10 ? n : -n; }

const char* teamname(int32_t team) { return Team_String(TEAM_NAME_FELD, team, nullptr, WERT_LESEN); }

// The club's holding in one slot, or null. The first match is enough because a purchase adds to an
// existing holding instead of opening a second one.
Liste_Element* bestand(int32_t team, int boerse, int slot) {
  for (Liste_Element* e = aktien.naechstes; e; e = e->naechstes) {
    const auto* a = static_cast<const Bank_Aktie*>(e->daten);
    if (e->schluessel == static_cast<uint32_t>(team) && a->boerse == static_cast<uint32_t>(boerse) &&
        a->slot == static_cast<uint32_t>(slot))
      return e;
  }
  return nullptr;
}

// Puts a club into a slot with price and target both at its computed value, so there is no pull
// either way at first. The number is stored in a byte, so callers pass only numbers from 0 to
// below BANK_KEIN_VEREIN.
void verein_notieren(Boerse& b, int slot, int32_t team) {
  b.teams[slot] = static_cast<uint8_t>(team);
  std::snprintf(b.aktien_namen[slot], sizeof b.aktien_namen[slot], "%s",
                Team_String(TEAM_KURZNAME_FELD, team, nullptr, WERT_LESEN));
  b.kurs[slot] = b.ziel[slot] = std::max(Bank_Aktienkurs_Team(team), BANK_KURS_MIN);
}

// Every draw of the daily move comes from the game's own generator, whose
// state the save game holds: a loaded game moves its prices, and draws after
// them, as the unbroken game does.
void kurs_bewegen(Boerse& b, int nr, int s) {
  float& kurs = b.kurs[s];
  float& ziel = b.ziel[s];
  // A target of 0 counts as not set yet and starts at 100.
  if (ziel == 0.0f) ziel = 100.0f;
  // A trend of -1.0 to +1.0 per cent a day is drawn once and then holds for 2 to 10 days.
  if (b.tage[s] <= 0) {
    b.tage[s] = Zufall(2, 10);
    b.trend[s] = zehntel(Zufall(0, 20) - 10);
  }
  --b.tage[s];
  // From here d gathers the day's change in per cent; the price itself is touched only once, after
  // all draws.
  float d = b.trend[s];
  if (Zufall(0, 1) != 0) d += zehntel(Zufall(0, 2) - 1);
  // The pull toward the target, and some noise either way.
  if (ziel > kurs || Zufall(0, 2) == 0) d += zehntel(Zufall(0, 3));
  // Below the target a price gets the upward draw for certain and the downward one only one time
  // in three; above it the reverse. The short-circuit also decides how many numbers are drawn, so
  // reordering these conditions changes every later draw.
  if (ziel < kurs || Zufall(0, 2) == 0) d -= zehntel(Zufall(0, 3));
  // Club shares and the currency slot 0 are left out of the jumps. For firms the slot number sets
  // the risk: slot 10 has a chance of 1 in 551 of a jump of up to 20 per cent, and below 1 in 35
  // of one up to 10 per cent.
  if (nr < BANK_BOERSE_LIGA && s > 0) {
    // Rare big jumps, and now and then the market's view of a firm changes.
    if (Zufall(0, 800 - 25 * s) == 0) {
      d += static_cast<float>(vorzeichen(Zufall(0, 2 * s)));
      // The new target lies within 5 per cent of the price before today's move, whatever the old
      // target was.
      if (Zufall(0, 1) != 0) ziel = kurs * static_cast<float>(100 + vorzeichen(Zufall(0, 5))) / 100.0f;
    }
    if (Zufall(0, 44 - s) == 0) {
      d += static_cast<float>(vorzeichen(Zufall(0, s)));
      if (Zufall(0, 2) == 0) ziel = kurs * static_cast<float>(100 + vorzeichen(Zufall(0, 5))) / 100.0f;
    }
  }
  // Kept for the news, which names the old price and works out the percentage from it.
  const float alt = kurs;
  kurs = kurs * (d + 100.0f) / 100.0f;
  // A price over the maximum lands up to 2000 below it. Slot 0 has no upper limit here.
  if (s > 0 && kurs > BANK_KURS_MAX) kurs = BANK_KURS_MAX - static_cast<float>(Zufall(0, 2000));
  // A price that drops to the minimum is set there without any news, even if it fell by more than
  // 10 per cent.
  if (kurs < BANK_KURS_MIN) {
    kurs = BANK_KURS_MIN;
  } else if (std::fabs(d) > 10.0f) {
    const char* art = d > 0.0f ? "stieg" : "fiel";
    const char* plus = d > 0.0f ? "einem PLUS" : "einem MINUS";
    // Worked out from the two prices and not taken from d, because the upper limit may have cut
    // the rise.
    const double prozent = std::fabs(static_cast<double>(kurs) / alt * 100.0 - 100.0);
    const auto w = static_cast<int8_t>(b.waehrung);
    if (nr == BANK_BOERSE_LIGA)
      News_Schreiben(-1, -1, -1, 4, nullptr,
                     "Die Aktie von ^y%04d%s^y%04d (notiert in %s) %s im heutigen Parketthandel von %s auf %s "
                     ".^lDas entspricht %s von %s Prozent.",
                     0, b.aktien_namen[s], 0, b.name, art, Geld_String(alt, -1, w, 1), Geld_String(kurs, -1, w, 1),
                     plus, Temp_Dezimal(prozent, 2));
    else
      News_Schreiben(-1, -1, -1, 4, nullptr,
                     "Die Aktie von %s (notiert in %s) %s im heutigen Parketthandel von %s auf %s .^lDas entspricht "
                     "%s von %s Prozent.",
                     b.aktien_namen[s], b.name, art, Geld_String(alt, -1, w, 1), Geld_String(kurs, -1, w, 1), plus,
                     Temp_Dezimal(prozent, 2));
  }
  // Targets grow by 1 to 5 % a year, as the exchange's trend has it.
  ziel += ziel * (b.boersen_trend / 10000.0f + 0.03f) / 365.0f;
  if (s > 0 && ziel > BANK_KURS_MAX) ziel = BANK_KURS_MAX - static_cast<float>(Zufall(0, 2000));
  if (ziel < BANK_KURS_MIN) ziel = BANK_KURS_MIN + static_cast<float>(Zufall(0, 3));
  // The history keeps the oldest price first: everything moves down one place and today's price
  // goes to the end.
  std::memmove(&b.historie[s][0], &b.historie[s][1], sizeof(float) * (BANK_KURS_HISTORIE - 1));
  b.historie[s][BANK_KURS_HISTORIE - 1] = kurs;
  // Only sums the prices; the daily step clears the sum beforehand and scales it afterwards. Slot
  // 0 is a currency rate and does not count.
  if (s > 0) b.index_punkte = static_cast<int32_t>(static_cast<float>(b.index_punkte) + kurs);
}

// False means refused, with the screen's number set to the possible maximum, or that the holding
// could not be stored. True is also returned when the player answers no, so it does not prove that
// shares were bought.
bool kaufen(int32_t team, int32_t anzahl, int nr, int slot, bool still) {
  Boerse& b = z.boersen[nr];
  // Buying costs 1 per cent more than the quoted price, selling pays the bare price: at 200, ten
  // shares cost 2020 and bring 2000. Bank_Aktien_Max must use the same surcharge, or it would
  // allow purchases the account does not cover.
  const float preis = b.kurs[slot] * 101.0f / 100.0f;
  const int32_t m = Bank_Aktien_Max(team, nr, slot, false);
  if (m < anzahl) {
    if (!still)
      Team_Requester(1, team, "%s", "Die eingestellte Zahl wurde auf die maximal mögliche Zahl korrigiert."_w);
    z.bildschirm.anzahl = m;
    return false;
  }
  const float summe = static_cast<float>(anzahl) * preis;
  if (!still) {
    // The question shows the sum converted to currency 0, while holding and booking keep it in the
    // exchange's currency.
    const char* wert = Geld_String(Bank_Waehrung_Umrechnen(summe, b.waehrung, 0), team, -1, 0);
    const int ja = nr == BANK_BOERSE_LIGA
                       ? Team_Requester(REQUESTER_FRAGE, team,
                                        "Möchten Sie wirklich %d Aktien von %s^y%04d für %s kaufen?"_w, anzahl,
                                        b.aktien_namen[slot], 0, wert)
                       : Team_Requester(REQUESTER_FRAGE, team,
                                        "Möchten Sie wirklich %d Aktien der Firma %s für %s kaufen?"_w, anzahl,
                                        b.aktien_namen[slot], wert);
    if (ja != 1) return true;
  }
  // The cost is kept as a total for the holding, surcharge included; a sale later takes its
  // proportional part out of it.
  if (Liste_Element* e = bestand(team, nr, slot)) {
    auto* a = static_cast<Bank_Aktie*>(e->daten);
    a->anzahl += anzahl;
    a->kosten += summe;
  } else {
    Bank_Aktie a{static_cast<uint32_t>(nr), static_cast<uint32_t>(slot), anzahl, summe};
    // The holding is stored before the money is booked, so a failure here leaves the account
    // untouched.
    if (!Liste_Neues_Element(&aktien, Liste_Letztes_Element(&aktien), &a, sizeof a, static_cast<uint32_t>(team)))
      return false;
  }
  Bank_Buchen(team, -1, summe, BUCHUNG_AKTIEN, 1, static_cast<int8_t>(b.waehrung));
  return true;
}

// Sells n shares, n above 0. Asking for more than the club holds sells nothing and sets the
// screen's number to the holding; a player's no returns true, as in buying.
bool verkaufen(int32_t team, int32_t n, int nr, int slot, bool still) {
  Boerse& b = z.boersen[nr];
  Liste_Element* e = bestand(team, nr, slot);
  if (!e) {
    z.bildschirm.anzahl = 0;
    return false;
  }
  auto* a = static_cast<Bank_Aktie*>(e->daten);
  if (a->anzahl < n) {
    z.bildschirm.anzahl = a->anzahl;
    return false;
  }
  const float preis = b.kurs[slot];
  const float erloes = static_cast<float>(n) * preis;
  if (!still) {
    const char* wert = Geld_String(erloes, team, static_cast<int8_t>(b.waehrung), 0);
    const int ja = nr == BANK_BOERSE_LIGA
                       ? Team_Requester(REQUESTER_FRAGE, team,
                                        "Möchten Sie wirklich %d Aktien^lvon %s^y%04d im Wert von^l%s verkaufen?"_w, n,
                                        b.aktien_namen[slot], 0, wert)
                       : Team_Requester(REQUESTER_FRAGE, team,
                                        "Möchten Sie wirklich %d Aktien^lder Firma %s im Wert von^l%s verkaufen?"_w, n,
                                        b.aktien_namen[slot], wert);
    if (ja != 1) return true;
  }
  Bank_Buchen(-1, team, erloes, BUCHUNG_AKTIEN, 1, static_cast<int8_t>(b.waehrung));
  // The shares sold take their part of the purchase cost with them.
  const float anteil = a->kosten * static_cast<float>(n) / static_cast<float>(a->anzahl);
  // With 100 shares that cost 20200, selling 25 at 250 brings 6250 against a cost part of 5050, a
  // gain of 1200. The holding keeps 75 shares and a cost of 15150. The part has to be computed
  // before the count goes down.
  const float gewinn = Bank_Waehrung_Umrechnen(erloes - anteil, b.waehrung, 0);
  a->kosten -= anteil;
  a->anzahl -= n;
  if (!still) {
    if (gewinn > 100000.0f)
      Animation_Abspielen(team, 26, "%s verdiente %s an der Börse. Glückwunsch."_w, teamname(team),
                          Geld_String(gewinn, -1, 0, 0));
    else if (gewinn < -100000.0f)
      Animation_Abspielen(team, 17, "%s verlor %s an der Börse. Die Titelseite der Lokalpresse ist Ihnen sicher."_w,
                          teamname(team), Geld_String(-gewinn, -1, 0, 0));
  }
  // An emptied holding leaves the list, so a holding found here has shares and the division for
  // the cost part never meets a zero count.
  if (a->anzahl == 0) Liste_Element_Loeschen(&aktien, e);
  return true;
}

}  // namespace

// Lists the clubs of the competition found through the first manager's league, then runs the
// prices in. Without a manager or a league the club exchange is left as it stands, but the thirty
// days still run.
void Bank_Init() {
  if (!bank_intern::bereit()) return;
  int32_t manager[12];
  const int n = Manager_Ist_Dran(manager, false);
  const int32_t liga = n > 0 ? Wettbewerb_Von_Team(manager[0], true) : -1;
  if (liga >= 0) {
    const int32_t id = Visuell_Horizontal(Wettbewerb_Get_Wurzel(Wettbewerb_Get_Haupt_Id(liga)));
    z.boersen_wettbewerb = id;
    Boerse& b = z.boersen[BANK_BOERSE_LIGA];
    // All slots are emptied first, so those the league cannot fill read as having no club. Slot 0
    // stays that way, since its price is a currency rate.
    for (int s = 0; s < BANK_AKTIEN; ++s) {
      b.aktien_namen[s][0] = '\0';
      b.teams[s] = BANK_KEIN_VEREIN;
    }
    int32_t teams[MAX_TEAMS_PRO_WETTBEWERB];
    const int anzahl = std::min(Wettbewerb_Get_Teams(id, teams), BANK_AKTIEN);
    // Only clubs whose number fits the exchange's byte can be listed.
    for (int i = 1; i < anzahl; ++i)
      if (teams[i] >= 0 && teams[i] < BANK_KEIN_VEREIN) verein_notieren(b, i, teams[i]);
  }
  // Thirty days of prices fill the histories; the interest of those days is
  // not paid, the game has only begun.
  for (int tag = 0; tag < 30; ++tag) Bank_Kurse_Tagesschritt();
  // The firms start with their targets at the price reached, so the run-in leaves no pull behind.
  // Club shares keep the targets that come from their valuation.
  for (int nr = 0; nr < BANK_BOERSE_LIGA; ++nr)
    for (int s = 0; s < BANK_AKTIEN; ++s) z.boersen[nr].ziel[s] = z.boersen[nr].kurs[s];
}

const Boerse* Bank_Boerse(int nummer) {
  if (!bank_intern::bereit() || nummer < 0 || nummer >= BANK_BOERSEN) return nullptr;
  return &z.boersen[nummer];
}

// Moves all prices before deriving anything from them, because every factor depends on the first
// exchange's new slot 0 price.
void Bank_Kurse_Tagesschritt() {
  if (!bank_intern::bereit()) return;
  for (int nr = 0; nr < BANK_BOERSEN; ++nr) {
    Boerse& b = z.boersen[nr];
    b.index_punkte = 0;
    for (int s = 0; s < BANK_AKTIEN; ++s) kurs_bewegen(b, nr, s);
  }
  Boerse& frankfurt = z.boersen[0];
  // The club exchange takes over the first exchange's currency rate, so its factor comes out as
  // 100. This must precede the loop below, and it replaces the move just drawn for that slot.
  z.boersen[BANK_BOERSE_LIGA].kurs[0] = frankfurt.kurs[0];
  for (int nr = 0; nr < BANK_BOERSEN; ++nr) {
    Boerse& b = z.boersen[nr];
    z.faktor[nr] = b.kurs[0] * 100.0f / frankfurt.kurs[0];
    // The product is formed in 64 bits, since the sum is multiplied by up to 1000 before the
    // division.
    b.index_punkte = static_cast<int32_t>(int64_t{b.index_punkte} * (kIndexFaktor[nr] + 100) / 100);
  }
}

// The sign picks the direction: 50 buys fifty shares, -50 sells fifty. Zero is refused here, so
// both helpers receive a positive count.
bool Bank_Aktien_Handel(int32_t team, int32_t anzahl, int boerse, int slot, bool still) {
  if (!bank_intern::bereit() || anzahl == 0 || !gueltig(boerse, slot) ||
      !bank_intern::team_gueltig(team, "Bank_Aktien_Handel"))
    return false;
  if (anzahl > 0) return kaufen(team, anzahl, boerse, slot, still);
  return verkaufen(team, -anzahl, boerse, slot, still);
}

// For a sale this is the holding; for a purchase, the smaller of what the money pays for and what
// the holding limit leaves. Invalid input gives 0.
int32_t Bank_Aktien_Max(int32_t team, int boerse, int slot, bool verkaufen) {
  if (!bank_intern::bereit() || !gueltig(boerse, slot) || !bank_intern::team_gueltig(team, "Bank_Aktien_Max")) return 0;
  const Liste_Element* e = bestand(team, boerse, slot);
  const int32_t gehalten = e ? static_cast<const Bank_Aktie*>(e->daten)->anzahl : 0;
  if (verkaufen) return gehalten;
  const Boerse& b = z.boersen[boerse];
  const double preis = static_cast<double>(b.kurs[slot]) * 101.0 / 100.0;
  if (preis <= 0.0) return 0;
  // Whole shares that balance and credit line pay for: rounding up would buy
  // one share more than the account covers.
  const Bank_Konto* k = bank_intern::konto(team);
  // Balance and credit line are in the club's own currency and are converted to the exchange's
  // before the division.
  const float geld = z.kontostand[team] + (k ? k->dispo : 0.0f);
  const double verfuegbar = std::min<double>(bank_intern::umrechnen(geld, Bank_Waehrung(team), b.waehrung),
                                             BANK_BETRAG_MAX);
  // With 10000 available and a price of 200, 10000 / 202 gives 49 shares. An account overdrawn
  // past its credit line counts as 0.
  auto m = static_cast<int64_t>(std::floor(std::max(0.0, verfuegbar) / preis));
  // A club holding 9990 of 10000 shares may buy 10 more, however rich it is. The count is cut to
  // this limit while still in 64 bits and narrowed only afterwards.
  m = std::min<int64_t>(m, kHoechstens[boerse] - gehalten);
  return static_cast<int32_t>(std::max<int64_t>(m, 0));
}

int32_t Bank_Aktien_Limit(int boerse) { return boerse >= 0 && boerse < BANK_BOERSEN ? kHoechstens[boerse] : 0; }

float Bank_Aktienkurs(int boerse, int slot) {
  if (!bank_intern::bereit() || !gueltig(boerse, slot)) return -1.0f;
  return z.boersen[boerse].kurs[slot];
}

// Gathers the inputs for Bank_Aktienwert. For a club without a league, place and expectation keep
// their defaults and are ignored there.
float Bank_Aktienkurs_Team(int32_t team) {
  const int32_t liga = Wettbewerb_Von_Team(team, true);
  int32_t teams = 0, platz = -1, erwartet = 0;
  if (liga >= 0) {
    const Wettbewerb_Info* info = Wettbewerb_Get_Info(liga);
    teams = info ? info->TEAMS : 0;
    platz = Wettbewerb_Tabellenplatz_Neu_Berechnen(liga, team);
    erwartet = Wettbewerb_Erwarteter_Platz(team, nullptr);
  }
  int32_t werte[TEAM_STAERKE_FELDER] = {};
  Team_Staerke(team, TEAM_STAERKE_ALLES, 0, werte);
  return Bank_Aktienwert(liga >= 0, platz, teams, erwartet, werte[TEAM_STAERKE_SCHNITT]);
}

// A better place and higher expectations make a club's share dearer: both
// count from the top (the leader has 100), so that a club climbing the table
// gains value. A club not placed yet stands in the middle.
float Bank_Aktienwert(bool in_liga, int32_t platz, int32_t teams, int32_t erwartet, int32_t staerke) {
  // Third of 18 with an expected place of 5 and strength 850: p = 16 * 100 / 18 = 88, e = 95, s =
  // 50, so the value is (2640 + 2850 + 2000) / 10 = 749.
  int32_t p = 50;
  int32_t e = 50;
  if (in_liga) {
    if (teams <= 0)
      p = 0;
    else if (platz >= 1)
      p = (teams - std::min(platz, teams) + 1) * 100 / teams;
    e = 100 - std::clamp(erwartet, 0, 100);
  }
  // Strength 700 counts as 0 and 1000 as 100. Weaker teams give a negative part that can pull the
  // whole value below zero, which is why the code that lists or revalues a club raises the result
  // to BANK_KURS_MIN.
  const int32_t s = (staerke - 700) * 100 / 300;
  return static_cast<float>((30 * p + 30 * e + 40 * s) / 10);
}

// Returns the amount unchanged when a currency index is out of range or the bank is not ready.
Betrag Bank_Waehrung_Umrechnen(Betrag betrag, int von, int nach) {
  if (!bank_intern::bereit() || von < 0 || von >= BANK_WAEHRUNGEN || nach < 0 || nach >= BANK_WAEHRUNGEN) return betrag;
  return bank_intern::umrechnen(betrag, von, nach);
}

// Revalues a listed club after a match; half the time, art 1 adds a rise and art 2 a fall. Any
// other art only revalues. Clubs that are not listed are passed over.
void Bank_Aktien_Nach_Ergebnis(int32_t team, int art) {
  if (!bank_intern::bereit() || team < 0 || team >= BANK_KEIN_VEREIN) return;
  Boerse& b = z.boersen[BANK_BOERSE_LIGA];
  for (int s = 1; s < BANK_AKTIEN; ++s) {
    if (b.teams[s] != team) continue;
    b.kurs[s] = b.ziel[s] = std::max(Bank_Aktienkurs_Team(team), BANK_KURS_MIN);
    if (Zufall(0, 1) != 0) continue;
    if (art == 1) {
      // Adds 1 to 3 per cent: 200 becomes 202 to 206. The target stays at the plain value, so the
      // daily steps pull the price back toward it.
      b.kurs[s] = (zehntel(Zufall(0, 20)) + 101.0f) * b.kurs[s] / 100.0f;
      // The new trend of -0.3 to +0.7 lasts only for the days left of the old one, as the day
      // counter is not reset.
      b.trend[s] = zehntel(Zufall(0, 10) - 3);
    } else if (art == 2) {
      b.kurs[s] = (99.0f - zehntel(Zufall(0, 20))) * b.kurs[s] / 100.0f;
      b.trend[s] = zehntel(Zufall(0, 10) - 7);
    }
  }
}

// Works in two passes: first the clubs no longer among the best lose their slots, then the best
// clubs not yet listed fill the slots freed.
void Bank_Aktien_Saisonende(const int32_t* beste, int anzahl) {
  if (!bank_intern::bereit() || !beste) return;
  const int n = std::clamp(anzahl, 0, BANK_AKTIEN - 1);
  // Marks the entries of beste that already have a slot, so the second pass does not list a club
  // twice. That is only known once all listed slots have been checked, hence no refilling inside
  // the first loop.
  bool vergeben[BANK_AKTIEN - 1] = {};
  Boerse& b = z.boersen[BANK_BOERSE_LIGA];
  int frei[BANK_AKTIEN];
  int freie = 0;
  for (int s = 1; s < BANK_AKTIEN && b.teams[s] != BANK_KEIN_VEREIN; ++s) {
    bool oben = false;
    for (int i = 0; i < n && !oben; ++i)
      if (!vergeben[i] && beste[i] == b.teams[s]) oben = vergeben[i] = true;
    if (oben) continue;
    // Delisted: the holders lose their shares without payment.
    for (Liste_Element* e = aktien.naechstes; e;) {
      const auto* a = static_cast<const Bank_Aktie*>(e->daten);
      if (a->boerse != BANK_BOERSE_LIGA || a->slot != static_cast<uint32_t>(s)) {
        e = e->naechstes;
        continue;
      }
      const auto halter = static_cast<int32_t>(e->schluessel);
      // Written before the element is deleted and before the slot gets its new name, as the text
      // needs the holding's count and the old club's name and price.
      News_Schreiben(-1, halter, -1, 4, nullptr,
                     "Ihre Aktien von %s fallen leider aus dem Börsenhandel, weil das Team nicht unter den besten %d "
                     "Mannschften landen konnte. Sie verlieren %s."_w,
                     b.aktien_namen[s], n,
                     Geld_String(static_cast<float>(a->anzahl) * b.kurs[s], -1, static_cast<int8_t>(b.waehrung), 0));
      // The successor is fetched before the deletion, since the element's link must not be read
      // afterwards.
      Liste_Element* weiter = e->naechstes;
      Liste_Element_Loeschen(&aktien, e);
      e = weiter;
    }
    b.teams[s] = BANK_KEIN_VEREIN;
    frei[freie++] = s;
  }
  int i = 0;
  // i runs on across the slots, so each freed slot gets the next unlisted club in the order of
  // beste. If the list runs out, the remaining slots stay empty.
  for (int k = 0; k < freie; ++k) {
    while (i < n && (vergeben[i] || beste[i] < 0 || beste[i] >= BANK_KEIN_VEREIN)) ++i;
    if (i >= n) break;
    vergeben[i] = true;
    verein_notieren(b, frei[k], beste[i]);
  }
}

// Steps through a club's holdings; -1 for exchange or slot matches any. The cursor is the list
// element itself, so selling a holding completely between two calls leaves it pointing at a
// deleted element. At the end it becomes null, and a further call starts from the beginning.
const Bank_Aktie* Bank_Aktien_Naechste(int32_t team, Liste_Element** cursor, int boerse, int slot) {
  if (!cursor || !bank_intern::bereit()) return nullptr;
  Liste_Element* e = *cursor ? (*cursor)->naechstes : aktien.naechstes;
  for (; e; e = e->naechstes) {
    const auto* a = static_cast<const Bank_Aktie*>(e->daten);
    if (e->schluessel == static_cast<uint32_t>(team) && (boerse == -1 || a->boerse == static_cast<uint32_t>(boerse)) &&
        (slot == -1 || a->slot == static_cast<uint32_t>(slot)))
      break;
  }
  *cursor = e;
  return e ? static_cast<const Bank_Aktie*>(e->daten) : nullptr;
}
