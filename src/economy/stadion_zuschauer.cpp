/*
 * Works out how many people come to a match, what they pay, and how season tickets sell.
 * Stadion_Zuschauer_Berechnen takes the demand from Stadion_Nachfrage, shrinks it for parking,
 * snack bars and rain, spreads it over the stands, books the money and passes the counts to
 * Stadion_Spiel_Statistik. That fills the season record, which the monthly instalment and the
 * weekly finance figures read later, while Stadion_Spiel_Eintragen adds the goals once the result
 * is known. The price assistant runs the same calculation as an estimate. The yearly sale sets the
 * season-ticket count that the match calculation uses, so it has to come first.
 */
#include "economy/stadion_zuschauer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <cstring>

#include "records/bank.h"
#include "records/news.h"
#include "records/stadion.h"
#include "economy/stadion_bau.h"
#include "economy/werbung.h"
#include "host/cp1252.h"
#include "menu/animation.h"
#include "records/spieler.h"
#include "records/team.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "platform/debug.h"
#include "platform/zufall.h"
#include "records/kalender.h"
#include "records/spiele.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_abfragen.h"
#include "squad/assis.h"
#include "records/option.h"

namespace {

constexpr int kTeamspielerMax = 50;
constexpr uint8_t kErwartet = 0xFF;  // a record's result while the match is still to be played

bool bereit() {
  if (!Stadion_Initialisiert()) Debug_Printf("%s", "Stadion muß initialisiert werden"_w);
  return Stadion_Initialisiert();
}

// The club's league level for the price and comfort rules; a level that would
// make them divide by zero (no competition table) counts as the top.
int32_t stufe(int32_t team) {
  const int32_t s = Wettbewerb_Liga_Stufe(team);
  return s > 0 ? std::min(s, 100) : 100;
}

// Serves as a divisor in verhaeltnis, hence the floor of 1: level 100 gives 80, level 50 gives 40,
// level 1 would give 0.
int32_t komfort_bezug(int32_t team) { return std::max(stufe(team) * 80 / 100, 1); }

const Stadion_Daten& stadion_oder_leer(int32_t team) {
  const Stadion_Daten* s = Stadion_Zeiger(team, true);
  return s ? *s : *Stadion_Unbekannt();
}

const char* team_name(int32_t team) { return Team_String(TEAM_NAME_FELD, team, nullptr, WERT_LESEN); }

// How a stand's comfort and the stadium's attraction meet the league's claim,
// in percent (20..115).
int32_t verhaeltnis(const Stadion_Block& b, int32_t c, int32_t q) {
  // A model's comfort counts in sixths and weighs 30 against 70 for the attraction c. Comfort 3, c
  // = 60 and q = 80 give 50, then 57, then a ratio of 71. Ratios from 81 to 104 are set to 100, so
  // there is a jump right above 80.
  const Stadion_Modell* m = Stadion_Modell_Zeiger(b.modell);
  const int32_t komfort = m->komfort * 100 / 6;
  const int32_t v = (komfort * 30 + c * 70) / 100;
  int32_t ratio = v * 100 / q;
  if (ratio > 80 && ratio < 105) ratio = 100;
  return std::clamp(ratio, 20, 115);
}

bool basis_spiel(int32_t team, int32_t wettbewerb) {
  const int32_t basis = Wettbewerb_Von_Team(team, true);
  return basis >= 0 && Wettbewerb_Get_Haupt_Id(basis) == Wettbewerb_Get_Haupt_Id(wettbewerb);
}

// The season's home matches of the club's base league, halved from its
// match days; 0 without one.
int32_t liga_spieltage(int32_t team) {
  const int32_t basis = Wettbewerb_Von_Team(team, true);
  const Wettbewerb_Info* info = basis >= 0 ? Wettbewerb_Get_Info(basis) : nullptr;
  return info && info->SPIELTAGE > 0 ? info->SPIELTAGE : 0;
}

// One pass of the filling: stand i (cycling) gets 100 more when it has
// spectators already; the running sum grows in every round.
void auffuellen(int32_t (&n)[STADION_TRIBUENEN], int32_t& summe, int& stand, double ziel) {
  // summe and stand belong to the caller and carry over, so a second call goes on at the next
  // stand. An empty stand takes its turn and still moves the sum, and 100 rounds limit one call to
  // 10000 more. Capacity is not looked at here; the final count in Stadion_Zuschauer_Berechnen
  // cuts the stands.
  for (int runde = 0; summe < ziel && runde < 100; ++runde) {
    if (n[stand] != 0) n[stand] += 100;
    summe += 100;
    stand = (stand + 1) % STADION_TRIBUENEN;
  }
}

}  // namespace

float Stadion_Preisfaktor(int32_t team) {
  int32_t level = 100;
  if (Wettbewerb_Von_Team(team, true) != -1) level = std::clamp(Wettbewerb_Liga_Stufe(team), 0, 100);
  return static_cast<float>(level * 16 / 100 + 8);
}

float Stadion_Dauerkarten_Preis_Standard(int32_t team, bool liga_ignorieren) {
  int32_t n = 17;
  // A league without match days would make the season ticket free.
  if (!liga_ignorieren && liga_spieltage(team) > 0) n = liga_spieltage(team);
  return static_cast<float>(n) * Stadion_Preisfaktor(team) * 80.0f / 100.0f;
}

int32_t Stadion_Einnahmen(int32_t team, bool standard) {
  if (!bereit()) return 0;
  const Stadion_Daten* s = Stadion_Zeiger(team, true);
  if (!s) return 0;
  const float preis = standard ? Stadion_Dauerkarten_Preis_Standard(team, true) : s->dauerkarten_preis;
  return static_cast<int32_t>(static_cast<float>(s->dauerkarten) * preis);
}

// Sums comfort over the usable blocks, weighted by size from 5000 places up, and sets it against
// the league's claim. A sum of 0 still scores 50. With q = 80 the claim q2 is 74, and a sum of 36
// gives 3600 / 74 = 48, then (2400 + 5000) / 100 = 74.
int32_t Stadion_Attraktivitaet(int32_t team) {
  if (!bereit()) return 0;
  const Stadion_Daten& s = stadion_oder_leer(team);
  const int32_t q = komfort_bezug(team);
  double summe = 0.0;
  for (const Stadion_Block& b : s.bloecke) {
    if (!Stadion_Block_Nutzbar(b)) continue;
    const double u = std::max(1.0, b.plaetze / 5000.0);
    summe = std::trunc(summe + Stadion_Modell_Zeiger(b.modell)->komfort * u);
  }
  const int32_t q2 = std::max(q * 93 / 100, 1);
  const auto s_ganz = static_cast<int32_t>(summe);
  return std::clamp((s_ganz * 100 / q2 * 50 + 5000) / 100, 0, 120);
}

int32_t Stadion_Topzuschlag(int32_t heim, int32_t gast, int32_t wettbewerb) {
  if (!bereit() || wettbewerb == -1) return 0;
  const Stadion_Daten* s = Stadion_Zeiger(heim, true);
  if (!s || !s->zusatz) return 0;
  const Stadion_Zusatz& z = *s->zusatz;
  if (z.immer) return static_cast<int32_t>(z.zuschlag);
  if (!z.nur_top) return 0;
  const Wettbewerb_Info* info = Wettbewerb_Get_Info(wettbewerb);
  if (!info || (info->Modus & KO_SYSTEM)) return 0;
  const int32_t platz = Wettbewerb_Get_Tabellenplatz(wettbewerb, gast, 31, 0);
  // platz counts from 0, so 1 is added before the comparison: with ab_platz 3 the places 0 to 2
  // bring the surcharge. A negative place means no surcharge.
  if (platz < 0 || platz + 1 > z.ab_platz) return 0;
  return static_cast<int32_t>(z.zuschlag);
}

// Integer steps whose order matters for the rounding. r = 5, a = b = 100, t = 50: 55000 stays
// 55000 after the attraction, falls to 77 % = 42350, then by p = 77 to 83 % = 35150, is cut to
// 35100 and ends as 49140 - 1000 = 48140.
int32_t Stadion_Nachfrage(int32_t r, int32_t a, int32_t b, int32_t t) {
  int32_t d = (r + 95) * 55000 / 100;
  d = d * ((b * 30 + a * 70) / 100) / 100;
  d = d * ((t * 15 + 7000) / 100) / 100;
  const int32_t p = d * 100 / 55000;
  d = d * ((p * 72 + 2800) / 100) / 100;
  d = d / 100 * 100;
  d = d * 140 / 100 - 1000;
  // Lifts small or negative results in steps of 100 until they reach at least 1200: -1000 becomes
  // 1200, 1150 becomes 1250.
  if (d < 1200) d += (1200 - d + 99) / 100 * 100;
  return d;
}

// The stands, parking and snack bars come from the venue's record S, while prices, season tickets
// and the league claim come from the home club. The two differ when a match is played elsewhere,
// and then no statistics are kept.
int32_t Stadion_Zuschauer_Berechnen(int32_t ort, Spiele_Spiel* spiel, int32_t a, int32_t anteil_heim,
                                    int32_t anteil_gast, int32_t* belegung, bool schaetzen, int32_t zuschlag) {
  if (belegung) std::fill(belegung, belegung + STADION_TRIBUENEN, 0);
  if (!bereit() || !spiel) return 0;
  const int32_t heim = spiel->heim, gast = spiel->gast;
  const Stadion_Daten& S = stadion_oder_leer(ort);
  Stadion_Daten* p_satz = Stadion_Zeiger(heim, true);
  const Stadion_Daten& P = p_satz ? *p_satz : *Stadion_Unbekannt();

  // 1. Demand base.
  const int32_t b = Wettbewerb_Liga_Stufe(heim) < Wettbewerb_Liga_Stufe(gast) ? 2 * a : a;
  // The home club's advertising agencies: fan work and public relations.
  const int32_t w2 = Werbung_Agentur_Qualitaet(heim, 2), w0 = Werbung_Agentur_Qualitaet(heim, 0);
  const int32_t c = Stadion_Attraktivitaet(ort);
  const int32_t t = (c * 60 + w2 * 22 + w0 * 18) / 100;
  // 2. The balance factor; an estimate takes the middle of the range and
  // leaves the random numbers alone.
  const int32_t konto = Bank_Kontostand(heim, false, -1);
  // The draw is added to 95 in Stadion_Nachfrage: a club deep in debt gets 101 to 107, a rich one
  // 95 to 101, others 95 to 105. An estimate uses 9, 3 or 5.
  int32_t lo = 0, hi = 10;
  if (konto < -500000)
    lo = 6, hi = 12;
  else if (konto > 5000000)
    lo = 0, hi = 6;
  const int32_t r = schaetzen ? (lo + hi) / 2 : Zufall_Bereich(lo, hi);
  // 3.
  int32_t d = Stadion_Nachfrage(r, a, b, t);
  // 4. Parking.
  const Stadion_Block& park = S.bloecke[STADION_PARKPLATZ];
  const int32_t parkplaetze = Stadion_Block_Nutzbar(park) ? park.plaetze : 0;
  // Half the demand is held against the parking spaces, and 30 % of the shortfall stays away. With
  // d = 40000 and 14000 spaces that is 6000 * 30 / 100 = 1800.
  if (d / 2 > parkplaetze) d -= (d / 2 - parkplaetze) * 30 / 100;
  // 5. Snack bars.
  const Stadion_Block& imbiss = S.bloecke[STADION_IMBISS];
  const int32_t buden = Stadion_Block_Nutzbar(imbiss) ? imbiss.plaetze : 0;
  if (buden < Stadion_Modell_Zeiger(imbiss.modell)->plaetze && buden * 5000 < d / 2)
    d -= (d / 2 - buden * 5000) * 10 / 100;
  // 6. Crowd trouble: more terraces than the security can hold and more
  // demand than terraces. Only a real match draws it.
  if (!schaetzen && S.zusatz) {
    const Stadion_Block& sicher = S.bloecke[STADION_SICHERHEIT];
    const int32_t k = Stadion_Block_Nutzbar(sicher) ? (sicher.modell - 23) * 10000 : 0;
    const int32_t terrassen = Stadion_Plaetze_Art_Von(S, STADION_MASKE_STEHPLAETZE);
    if (k < terrassen && terrassen < d) {
      const int32_t x = (terrassen - k) / 1000;
      if (Zufall(0, x + 50) > 50) S.zusatz->randale = 1;
    }
  }
  // 7. Per stand.
  const int32_t pf = std::max(static_cast<int32_t>(Stadion_Preisfaktor(heim)), 1);
  const int32_t q = komfort_bezug(heim);
  const int32_t m = spiel->wetter;
  const bool regen = m > 80;
  bool offen = false;
  double w = 0.0;
  int32_t n[STADION_TRIBUENEN] = {};
  int32_t summe = 0;
  for (int i = 0; i < STADION_TRIBUENEN; ++i) {
    const Stadion_Block& blk = S.bloecke[i];
    if (!Stadion_Block_Nutzbar(blk)) {
      w += 0.7;
      continue;
    }
    const int32_t ratio = verhaeltnis(blk, c, q);
    const auto preis = static_cast<int32_t>(static_cast<float>(zuschlag + 100) * P.preise[i] / static_cast<float>(pf));
    // A free ticket divides by 1 instead of 0, so x starts as the ratio itself and the stand can
    // be filled far past its size until the final count cuts it.
    double x = preis == 0 ? ratio / 1.0 : static_cast<double>(ratio) / preis;
    if (x < 0.7)
      x *= 0.8;
    else if (x > 1.2)
      x *= 0.7;
    else if (x > 0.9 && x < 1.1)
      x = 1.0;
    n[i] = static_cast<int32_t>((d / 6) * x);
    if (regen && !(Stadion_Modell_Zeiger(blk.modell)->art & STADION_ART_DACH)) {
      // Rain empties a roofless stand directly: at m = 90 it keeps 60 %. Through offen the fill
      // target further down also drops, here to 94 %.
      n[i] = (100 - (m - 50)) * n[i] / 100;
      offen = true;
    }
    summe += n[i];
    w += x;
  }
  // Rain keeps part of the demand at home, once for the whole stadium.
  if (offen) d = (100 - (m - 50) / 6) * d / 100;
  // 8. Filling up to the demand, 9. and up to the season-ticket holders.
  w /= 6.0;
  int stand = 0;
  auffuellen(n, summe, stand, d * w);
  // Four of five season-ticket holders are expected: 10000 tickets fill up to 8000. st is kept
  // afterwards because the home club's gate must leave these visitors out.
  int32_t st = P.dauerkarten * 80 / 100;
  auffuellen(n, summe, stand, st);
  if (summe < st) st = summe;
  // 10. Final count.
  int ausverkauft = 0;
  int32_t gesamt = 0;
  double einnahme = 0.0;
  for (int i = 0; i < STADION_TRIBUENEN; ++i) {
    const Stadion_Block& blk = S.bloecke[i];
    // Capacity is applied here. A stand without places ends at 0, which also keeps the division
    // for belegung from running with plaetze at 0.
    if (!Stadion_Block_Nutzbar(blk) || blk.plaetze <= 0) {
      n[i] = 0;
    } else if (n[i] >= blk.plaetze) {
      n[i] = blk.plaetze;
      ++ausverkauft;
    }
    if (belegung) belegung[i] = n[i] > 0 ? static_cast<int32_t>(int64_t{n[i]} * 100 / blk.plaetze) : 0;
    gesamt += n[i];
    einnahme += n[i] * (static_cast<double>(zuschlag + 100) * P.preise[i] / 100.0);
  }
  if (schaetzen) return gesamt;
  // 11.-13.
  if (ausverkauft == STADION_TRIBUENEN)
    Animation_Abspielen(heim, 14, "%s: Ihr Stadion ist ausverkauft !!", team_name(heim));
  spiel->zuschauer = static_cast<uint32_t>(gesamt);
  if (einnahme != 0.0) {
    // The guest is paid first, from the whole gate, because the base-league step below overwrites
    // einnahme: 400000 from 20000 visitors with st = 8000 becomes 240000. That smaller amount also
    // goes into the statistics. gesamt is above 0 here, since income needs visitors.
    if (anteil_gast != 0)
      Bank_Buchen(-1, gast, static_cast<Betrag>(anteil_gast * einnahme / 100.0), BUCHUNG_EINTRITT, 1, -1);
    if (anteil_heim != 0) {
      // The season-ticket holders paid before the season; never more of them
      // than came.
      if (basis_spiel(heim, spiel->wettbewerb))
        einnahme = static_cast<double>(std::max(gesamt - st, 0)) * einnahme / gesamt;
      if (einnahme > 0.0)
        Bank_Buchen(-1, heim, static_cast<Betrag>(anteil_heim * einnahme / 100.0), BUCHUNG_EINTRITT, 1, -1);
      // A stall serves at most 12000. One stall and 20000 visitors give y = 12000, a draw of 20
      // lifts it to 105 % = 12600, and 25200 is booked.
      int32_t y = std::min(gesamt, buden * 12000);
      y = y * (Zufall(15, 30) + 85) / 100;
      if (y != 0) Bank_Buchen(-1, heim, static_cast<Betrag>(2 * y), BUCHUNG_IMBISSBUDEN, 1, -1);
    }
  }
  // 14.
  if (p_satz && ort == heim) Stadion_Spiel_Statistik(p_satz, *spiel, n, anteil_heim, static_cast<float>(einnahme));
  return gesamt;
}

// Sets a starting price per usable stand from verhaeltnis, then raises full stands step by step
// with trial runs of Stadion_Zuschauer_Berechnen. Without an assistant for the stadium the prices
// stay as they are.
void Stadion_Assistent_Preise(int32_t ort, Spiele_Spiel* spiel, int32_t a) {
  if (!bereit() || !spiel) return;
  const int32_t heim = spiel->heim;
  Stadion_Daten* p = Stadion_Zeiger(heim, true);
  const int slot = Assis_Finde_Assistent(heim, ASSI_STADION);
  if (!p || slot < 0) return;
  const int32_t faehigkeit = std::clamp(Assistent_Faehigkeit(heim, slot, ASSI_STADION), 0, 100);
  // Ability 100 gives k = 1.1, ability 0 gives 0.6. With a ratio of 100 and pf = 24 that starts at
  // 21 or at 40, so a weak assistant begins dearer.
  const double k = 1.1 - (100 - faehigkeit) / 200.0;
  const int32_t pf = std::max(static_cast<int32_t>(Stadion_Preisfaktor(heim)), 1);
  const int32_t q = komfort_bezug(heim);
  const int32_t c = Stadion_Attraktivitaet(ort);
  for (int i = 0; i < STADION_TRIBUENEN; ++i) {
    const Stadion_Block& blk = p->bloecke[i];
    if (!Stadion_Block_Nutzbar(blk)) continue;
    p->preise[i] = static_cast<float>(static_cast<int32_t>(verhaeltnis(blk, c, q) * pf / (k * 100.0)));
  }
  // Ends at the latest when no full stand is priced below 40, as each further round raises at
  // least one price by 1. The estimate draws no random numbers, so the same prices give the same
  // occupancy.
  for (;;) {
    int32_t belegung[STADION_TRIBUENEN];
    Stadion_Zuschauer_Berechnen(ort, spiel, a, 0, 0, belegung, true, 0);
    bool erhoeht = false;
    for (int i = 0; i < STADION_TRIBUENEN; ++i) {
      if (p->preise[i] < 40.0f && belegung[i] == 100) {
        p->preise[i] += 1.0f;
        erhoeht = true;
      }
    }
    if (!erhoeht || Zufall(0, 100) > faehigkeit) break;
  }
}

void Stadion_Dauerkarten_Verkauf() {
  if (!bereit()) return;
  const int teams = Team_Anzahl();
  for (int32_t t = 0; t < teams; ++t) {
    Stadion_Daten* s = Stadion_Zeiger(t, true);
    if (!s) continue;
    // 1. Prestige, place, the agencies' public relations and fan work, and
    // the squad with its stars.
    const int32_t ansehen = std::max(Wettbewerb_Ansehen(t), 0);
    int32_t egal_a = 0, egal_b = 0;
    const int32_t platz = std::max(Wettbewerb_Suche_Team_Platz(t, false, &egal_a, &egal_b), 0);
    int32_t spieler[kTeamspielerMax];
    const int anzahl = Teamspieler_Ins_Array(t, spieler, kTeamspielerMax, 0);
    int32_t staerke = 0;
    for (int i = 0; i < anzahl; ++i) staerke += Spieler_Wert(SP_STAERKE, spieler[i], 0, WERT_LESEN_PROZENT);
    if (anzahl > 0) staerke /= anzahl;
    int32_t stars = 0;
    for (int i = 0; i < anzahl; ++i)
      if (Spieler_Wert(SP_STAERKE, spieler[i], 0, WERT_LESEN_PROZENT) > staerke * 120 / 100) ++stars;
    const int32_t s2 = std::min(100, staerke + std::min(stars, 2) * 10);
    const int32_t werbung = (Werbung_Agentur_Qualitaet(t, 0) + Werbung_Agentur_Qualitaet(t, 2)) / 2;
    // 2. Demand.
    double x = (ansehen * 67 + platz * 13 + werbung * 5 + s2 * 15) * 100 / 10000.0;
    x = (x / 10.0) * (x / 10.0);
    const auto nachfrage = static_cast<int32_t>(x * 12000 / 100);
    // 3. The price against the standard one.
    const auto standard = static_cast<int32_t>(Stadion_Dauerkarten_Preis_Standard(t, false));
    int32_t r = standard > 0 ? static_cast<int32_t>(s->dauerkarten_preis * 100.0f / static_cast<float>(standard)) : 100;
    // The deviation counts squared, and half of the time halved again. A price at 150 % gives e =
    // 0.25 and r = 187, which cuts the demand harder than the price alone; a halved e gives 168.
    double e = std::abs(100 - r) / 100.0;
    e *= e;
    if (Zufall(0, 1) == 0) e /= 2.0;
    if (r > 100) {
      r = static_cast<int32_t>(r * (e * 100 + 100) / 100);
    } else {
      // A cheap ticket helps within limits: the floor of 70 lets the demand grow by about 43 % at
      // the most. At exactly 100 % e is 0 and r becomes 99.
      r = std::max(static_cast<int32_t>(r * 100 / ((e == 0.0 ? 1.0 : e) + 100)), 70);
    }
    r = std::max(r, 1);
    // 4. Sold, at most 80 % of the places.
    const int32_t verkauft = std::min(nachfrage * 100 / r, Stadion_Plaetze_Art_Von(*s, STADION_MASKE_ALLE) * 80 / 100);
    // 5.
    if (verkauft != 0) {
      const auto betrag = static_cast<Betrag>(static_cast<float>(verkauft) * s->dauerkarten_preis);
      Bank_Buchen(-1, t, betrag, BUCHUNG_DAUERKARTEN, 1, -1);
      if (Team_Hat_Manager(t))
        News_Schreiben(-1, t, -1, NEWS_NACHRICHT, nullptr,
                       "Der Verein %s meldet den Verkauf von %d Dauerkarten. %s fließen in die Vereinskasse."_w,
                       team_name(t), verkauft, Geld_String(betrag, t, -1, 0));
    }
    // Stored outside the sale branch, so a year without buyers replaces the old count with 0.
    s->dauerkarten = verkauft;
  }
}

void Stadion_Saisonstart_Dauerkarten() {
  if (!bereit()) return;
  if (Option_Dauerkarten())
    Stadion_Dauerkarten_Verkauf();
  else
    Debug_Printf("OHNE DAUERKARTEN!!!!\n");
  const int teams = Team_Anzahl();
  for (int32_t t = 0; t < teams; ++t) {
    Stadion_Daten* s = Stadion_Zeiger(t, true);
    if (!s || !s->saison) continue;
    Stadion_Saison& z = *s->saison;
    std::memset(z.historie, 0, sizeof z.historie);
    std::memset(z.historie_spiel, 0, sizeof z.historie_spiel);
    z.historie_anzahl = 0;
    std::memset(z.auslastung, 0, sizeof z.auslastung);
    std::fill(std::begin(z.heimspiele), std::end(z.heimspiele), 0);
    std::fill(std::begin(z.zuschauer), std::end(z.zuschauer), 0);
    std::fill(std::begin(z.einnahmen), std::end(z.einnahmen), 0);
    std::memset(z.raten, 0, sizeof z.raten);
  }
}

// Works in two modes. With buchen it returns one instalment, the mean gate of a slot 0 match, and
// reports the number of months apart in anzahl. Without it, a club with a league gets a twelfth of
// the difference between a season at standard terms and one at its own.
int32_t Stadion_Dauerkarten_Monatsrate(int32_t team, int32_t* anzahl, bool buchen) {
  if (anzahl) *anzahl = 0;
  if (!bereit()) return 0;
  Stadion_Daten* s = Stadion_Zeiger(team, true);
  if (!s || !s->saison || s->saison->heimspiele[0] <= 0) return 0;
  Stadion_Saison& z = *s->saison;
  const int32_t spiele = z.heimspiele[0];
  // Counts months from August = 0 to July = 11; adding 12 keeps January from going negative: (1 -
  // 8) % 12 + 12 = 5.
  int32_t k = ((Kalender_Get_Datum_Kopie()->Monat - 8) % 12 + 12) % 12;
  int32_t r = 0;
  if (!buchen || (k >= 1 && k <= 11 && !z.raten[k])) {
    r = z.einnahmen[0] / spiele;
    if (buchen) {
      z.raten[k] = 1;
      // Walks back to the last paid month or to August. If October (2) is the first booking, 2, 1
      // and 0 are marked and n is 3.
      int32_t n = 1;
      // Months missed before are paid with this one.
      while (k > 0) {
        --k;
        if (z.raten[k]) break;
        z.raten[k] = 1;
        ++n;
      }
      if (anzahl) *anzahl = n;
    }
  }
  if (buchen) return r;
  const int32_t basis = Wettbewerb_Von_Team(team, true);
  const Wettbewerb_Info* info = basis >= 0 ? Wettbewerb_Get_Info(basis) : nullptr;
  if (!info || info->SPIELTAGE <= 0) return r;
  const int32_t h = info->SPIELTAGE * std::max(info->BEST_OF_X, 1) / 2;
  if (h < 17) r += 1;
  const auto a = static_cast<int32_t>(s->dauerkarten * Stadion_Dauerkarten_Preis_Standard(team, true) + r * 17.0f);
  const auto b = static_cast<int32_t>(s->dauerkarten * s->dauerkarten_preis + static_cast<float>(r * h));
  return (a - b) / 12;
}

namespace {

// A year's renovations, a week's share: every usable block is thought kept
// at 91.4 %, renovated each time a month's wear has taken it below that.
int32_t renovierung_im_jahr(int32_t team) {
  Stadion_Daten* s = Stadion_Zeiger(team, true);
  if (!s) return 0;
  double summe = 0.0;
  for (int32_t i = 0; i < STADION_BLOECKE; ++i) {
    Stadion_Block& b = s->bloecke[i];
    if (!Stadion_Block_Nutzbar(b)) continue;
    const float zustand = b.zustand;
    // The block is changed for the calculation and put back at the end of the round, because the
    // functions called here get the block or its number, not a condition. A month's wear of 2
    // lasts (100 - 91.4) / 2 = 4 months, so the cost counts three times a year.
    b.zustand = 91.4f;
    const float w = Stadion_Verschleiss(b) * 52.0f / 12.0f;
    const int32_t n = std::max(1, static_cast<int32_t>((100.0f - 91.4f) / w));
    b.zustand = std::max(0.0f, std::trunc(91.4f - w));
    summe += std::trunc(Stadion_Renovierungskosten(team, i) / static_cast<float>(n) * 12.0f);
    b.zustand = zustand;
  }
  return static_cast<int32_t>(std::min(summe / 52.0, 2.0e9));
}

}  // namespace

int32_t Stadion_Wert_Berechnen(int32_t team, int32_t kategorie) {
  if (!bereit()) return 0;
  const Stadion_Daten* s = Stadion_Zeiger(team, true);
  if (!s) return 0;
  if (kategorie == BUCHUNG_DAUERKARTEN)
    return static_cast<int32_t>(static_cast<float>(s->dauerkarten) * s->dauerkarten_preis) / 52;
  if (kategorie == BUCHUNG_RENOVIERUNG) return renovierung_im_jahr(team);
  if ((kategorie != BUCHUNG_EINTRITT && kategorie != BUCHUNG_IMBISSBUDEN) || !s->saison) return 0;
  const Stadion_Saison& z = *s->saison;
  // The season's home matches of a slot, never fewer than those played: a
  // league's whole round; in a knock-out the match days it has reached, and
  // one more while the club is still in it.
  const auto erwartet = [&z, team](int i) {
    // An unknown competition falls back to the matches played. Otherwise a league of 34 match days
    // counts 17 even after 3 home matches; a knock-out with 2 days before, day 1 now and the club
    // still in counts 4.
    const Wettbewerb_Info* info = Wettbewerb_Get_Info(z.wettbewerb[i]);
    int32_t n = z.heimspiele[i];
    if (!info) return n;
    if (!(info->Modus & KO_SYSTEM)) return std::max(n, info->SPIELTAGE * std::max(info->BEST_OF_X, 1) / 2);
    const int32_t erreicht = info->Spieltage_Davor + info->Aktueller_Spieltag;
    return std::max(n, erreicht + (Team_In_Wettbewerb(z.wettbewerb[i], team) ? 1 : 0));
  };
  if (kategorie == BUCHUNG_EINTRITT) {
    for (int i = 0; i < STADION_SLOTS; ++i) {
      if (z.wettbewerb[i] < 0 || z.heimspiele[i] <= 0) continue;
      // The first slot with home matches decides alone. 900000 from 3 matches is 300000 each,
      // times 17 and divided by 52 makes 98076 a week; 64 bits hold the product.
      return static_cast<int32_t>(int64_t{z.einnahmen[i]} / z.heimspiele[i] * erwartet(i) / 52);
    }
    return 0;
  }
  // The snack bars sell to every spectator up to 12000 a stall, twice the
  // count a match and 7.5 % more on the mean of the day's appetite
  // (85 + 15..30 percent); the record keeps the spectators of each slot,
  // from which each slot's snack figure follows.
  const Stadion_Block& imbiss = s->bloecke[STADION_IMBISS];
  const int64_t buden = Stadion_Block_Nutzbar(imbiss) ? imbiss.plaetze : 0;
  int64_t summe = 0;
  for (int i = 0; i < STADION_SLOTS; ++i) {
    if (z.wettbewerb[i] < 0 || z.heimspiele[i] <= 0) continue;
    const int64_t zuschauer = std::min<int64_t>(z.zuschauer[i] / z.heimspiele[i], buden * 12000);
    summe += 2 * (zuschauer * 1075 / 1000) * erwartet(i);
  }
  return static_cast<int32_t>(std::min<int64_t>(summe / 52, INT32_MAX));
}

void Stadion_Spiel_Statistik(Stadion_Daten* stadion, const Spiele_Spiel& spiel, const int32_t (&zuschauer)[6],
                             int32_t anteil, float einnahme) {
  if (!bereit() || !stadion || !stadion->saison) return;
  Stadion_Saison& z = *stadion->saison;
  const int32_t haupt = Wettbewerb_Get_Haupt_Id(spiel.wettbewerb);
  int slot = -1;
  if (basis_spiel(stadion->team, spiel.wettbewerb)) {
    slot = 0;
    z.wettbewerb[0] = static_cast<int8_t>(haupt);
  } else {
    // Slot 0 is kept for the base league. A known competition is looked up before a free slot is
    // taken, or it would fill a second slot. With none left the match is not recorded.
    for (int i = 1; i < STADION_SLOTS && slot < 0; ++i)
      if (z.wettbewerb[i] == haupt) slot = i;
    for (int i = 1; i < STADION_SLOTS && slot < 0; ++i)
      if (z.wettbewerb[i] == -1) {
        slot = i;
        z.wettbewerb[i] = static_cast<int8_t>(haupt);
      }
  }
  if (slot < 0) return;
  int32_t gesamt = 0, genutzt = 0;
  float preise = 0.0f, zustand = 0.0f;
  for (int i = 0; i < STADION_TRIBUENEN; ++i) {
    const Stadion_Block& b = stadion->bloecke[i];
    if (!Stadion_Block_Nutzbar(b)) continue;
    gesamt += zuschauer[i];
    preise += stadion->preise[i];
    zustand += b.zustand;
    ++genutzt;
  }
  const int32_t preis = genutzt ? static_cast<int32_t>(preise / static_cast<float>(genutzt)) : 0;
  const int32_t mittel_zustand = genutzt ? static_cast<int32_t>(zustand / static_cast<float>(genutzt)) : 0;
  const float g = einnahme * static_cast<float>(anteil) / 100.0f;
  const int32_t heute = Kalender_Get_Tag();
  const char* gast = team_name(spiel.gast);
  // Equal figures hand the record to the later match. Its goals are set to kErwartet because the
  // result is not known yet.
  if (gesamt >= z.hoechste_zuschauer[slot]) {
    z.hoechste_zuschauer[slot] = gesamt;
    z.tag_zuschauer[slot] = heute;
    std::snprintf(z.gast_zuschauer[slot], STADION_NAME_LAENGE, "%s", gast ? gast : "");
    z.tore_zuschauer[slot][0] = z.tore_zuschauer[slot][1] = kErwartet;
  }
  if (g >= z.hoechste_einnahme[slot]) {
    z.hoechste_einnahme[slot] = g;
    z.tag_einnahme[slot] = heute;
    std::snprintf(z.gast_einnahme[slot], STADION_NAME_LAENGE, "%s", gast ? gast : "");
    z.tore_einnahme[slot][0] = z.tore_einnahme[slot][1] = kErwartet;
  }
  // The count before this match is needed for the running mean: 80 % over 3 matches and 100 % now
  // give (240 + 100) / 4 = 85. It goes up at the end for that reason.
  const int32_t gespielt = z.heimspiele[slot];
  if (slot == 0) {
    for (int i = 0; i < STADION_TRIBUENEN; ++i) {
      const Stadion_Block& b = stadion->bloecke[i];
      const int32_t prozent = Stadion_Block_Nutzbar(b) && b.plaetze > 0
                                  ? static_cast<int32_t>(int64_t{zuschauer[i]} * 100 / b.plaetze)
                                  : 0;
      z.auslastung[i] = static_cast<uint8_t>(std::min((z.auslastung[i] * gespielt + prozent) / (gespielt + 1), 100));
    }
    // A full history drops its oldest match: the rows and historie_spiel shift together so that
    // one index keeps meaning one match.
    if (z.historie_anzahl >= STADION_HISTORIE) {
      for (auto& reihe : z.historie) std::copy(reihe + 1, reihe + STADION_HISTORIE, reihe);
      std::copy(z.historie_spiel + 1, z.historie_spiel + STADION_HISTORIE, z.historie_spiel);
      z.historie_anzahl = STADION_HISTORIE - 1;
    }
    const int h = z.historie_anzahl++;
    z.historie[0][h] = gesamt;
    z.historie[1][h] = (gesamt - stadion->dauerkarten * 80 / 100) * preis;
    z.historie[2][h] = preis;
    z.historie[3][h] = Stadion_Bewertung_Prozent(stadion->team, 3);
    z.historie[4][h] = mittel_zustand;
    z.historie_spiel[h] = spiel.runde | static_cast<uint32_t>(spiel.spiel) << 16;
  }
  z.zuschauer[slot] += gesamt;
  z.einnahmen[slot] += static_cast<int32_t>(einnahme);
  z.heimspiele[slot] = gespielt + 1;
}

// A negative home score means there is no result yet, and nothing is written.
void Stadion_Spiel_Eintragen(const Spiele_Spiel& spiel) {
  if (!bereit() || spiel.tore_heim < 0) return;
  Stadion_Daten* s = Stadion_Zeiger(spiel.heim, true);
  if (!s || !s->saison) return;
  Stadion_Saison& z = *s->saison;
  const int32_t haupt = Wettbewerb_Get_Haupt_Id(spiel.wettbewerb);
  for (int i = 0; i < STADION_SLOTS; ++i) {
    if (z.wettbewerb[i] != haupt) continue;
    for (uint8_t* tore : {z.tore_zuschauer[i], z.tore_einnahme[i]}) {
      // A pair that already holds goals belongs to an earlier match, so it stays.
      if (tore[0] != kErwartet) continue;
      tore[0] = static_cast<uint8_t>(spiel.tore_heim);
      tore[1] = static_cast<uint8_t>(spiel.tore_gast);
    }
  }
}
