/*
 * Prices players, and judges salary offers and a club's means by those prices. One base value from
 * strength, age, contract length and difficulty yields both salary and market value in
 * Spieler_Marktwert_Berechnen. The price range, the random price, the offer check and the club
 * valuation all go through that function, so a change to the base formula shifts them together.
 * Random draws enter in places, so equal calls may differ.
 */
#include "model/spieler_bewertung.h"

#include <algorithm>
#include <cmath>

#include "records/bank.h"
#include "records/manager.h"
#include "records/spieler.h"
#include "records/team.h"
#include "records/teamspieler.h"
#include "platform/debug.h"
#include "platform/zufall.h"
#include "records/kalender.h"

namespace {

constexpr int kStufen = 5;
// Where the very best players start to cost more than their strength says, and
// how steeply, by difficulty.
constexpr int32_t kSpitzeAb[kStufen] = {995, 985, 970, 950, 950};
constexpr double kSpitzeExponent[kStufen] = {0.0, 1.2, 1.12, 0.9, 1.0};

constexpr int32_t kGehaltKappe = 3000;
constexpr int kFrischeTage = 700;  // after this the current salary no longer counts in talks

int stufe() { return std::clamp(Manager_Schwierigkeit(), 0, kStufen - 1); }

// The value before its split into salary and market value.
int64_t grundwert(int32_t staerke, int32_t alter, int32_t monate) {
  const int32_t jung = alter < 18 ? 1 : 0;
  int32_t basis;
  int32_t extra;
  if (staerke <= 900) {
    // Only extra is multiplied by m below, so its share drives the price: an adult of 500 gets
    // basis 450 and extra 50, a player under 18 only extra 25.
    basis = (jung + 18) * staerke / 20;
    extra = staerke - basis;
  } else {
    const int32_t b = staerke - jung * 20;
    const int s = stufe();
    // Above 900 the extra share grows with strength: 940 for an adult gives q = 10, p = 20 and
    // extra 188. Past the threshold the power curve takes over; p stops at 100 so that basis
    // cannot go negative.
    const int32_t q = b > kSpitzeAb[s] ? static_cast<int32_t>(std::pow(b - kSpitzeAb[s], kSpitzeExponent[s])) + 25
                                       : (b - 900) / 4;
    const int32_t p = std::clamp(q + 10, 0, 100);
    extra = b * p / 100;
    basis = b - extra;
  }
  // Strength and contract length enter as fractions: a strength of 500 doubles
  // 2.25 times, a 12-month contract gives the exponent 1.018.
  const auto m = static_cast<int64_t>(std::pow(2.0, staerke / 400.0 + 1.0));
  // Percent taken off for age: 0 at 24, 3 at 30, but -4, a surcharge, at 16. Age 0 counts as
  // neutral.
  const int64_t a = alter == 0 ? 0 : (alter - 10) / 2 - 7;
  // For strength 500 at age 24, m is cut to 4 and this gives 100 * (450 + 50 * 4) * 6.5 = 422500.
  const int64_t summe = (100 - a) * (basis + extra * m) * 650 / 100;
  const double exponent = (monate / 1000.0 - 0.012) * 0.25 + 1.018;
  return static_cast<int64_t>(std::pow(static_cast<double>(summe), exponent));
}

int32_t auf_int(int64_t wert) { return static_cast<int32_t>(std::clamp<int64_t>(wert, INT32_MIN, INT32_MAX)); }

// The market value of the player at the club he belongs to, with his contract.
int32_t marktwert(int spnr) {
  const int team = Team_Finde_Spieler(spnr, -1);
  int32_t monate = team >= 0 ? Teamspieler_Wert(TEAMSP_VERTRAG_MONATE, team, spnr, 0, WERT_LESEN) : 12;
  if (monate < 0) monate = 0;
  int32_t wert = 0;
  Spieler_Marktwert_Berechnen(team, spnr, -1, -1, monate, nullptr, &wert, 1);
  return wert;
}

}  // namespace

void Spieler_Marktwert_Berechnen(int teamnr, int spnr, int32_t staerke, int32_t alter, int32_t monate, int32_t* gehalt,
                                 int32_t* wert, int flag) {
  if (staerke == -1) staerke = Spieler_Wert(SP_STAERKE, spnr, 0, WERT_LESEN);
  if (alter == -1) alter = Spieler_Wert(SP_ALTER, spnr, 0, WERT_LESEN);
  // A strength under 10 is replaced by a random one, so repeated calls can price such a player
  // differently.
  if (staerke < 10) staerke = Zufall_Bereich(10, 995);
  if (staerke > 995) staerke = 995;

  const int64_t v = grundwert(staerke, alter, monate);
  if (gehalt) {
    int64_t g = v / 1000;
    if (g > kGehaltKappe) g = (g - kGehaltKappe) / 2 + kGehaltKappe;
    *gehalt = auf_int(g);
  }
  if (wert) {
    // The salary is already written by now; only the market value becomes 0 for these two teams.
    if (teamnr >= 0 && (teamnr == Team_Transfermarkt() || teamnr == Team_Jugendteam())) {
      *wert = 0;
      return;
    }
    int64_t w = v * 15 / 10;
    if (flag && teamnr >= 0) {
      const int32_t flags = Teamspieler_Wert(TEAMSP_FLAGS, teamnr, spnr, 0, WERT_LESEN);
      // -1 is the answer for a player who is not in the team.
      if (flags != -1 && (static_cast<uint32_t>(flags) & TEAMSP_FLAG_WERT_GEMINDERT)) w = w * 80 / 100;
    }
    *wert = auf_int(w / 1000);
  }
}

void Spieler_Marktwert_Spanne(int spnr, int32_t* tief, int32_t* hoch) {
  const int32_t wert = marktwert(spnr);
  if (hoch) *hoch = wert * 12 / 10;
  if (tief) *tief = wert * 7 / 10;
}

int32_t Spieler_Zufalls_Marktwert(int spnr, bool billig) {
  const int32_t wert = marktwert(spnr);
  const int32_t prozent = billig ? Zufall(60, 85) : Zufall(95, 105);
  return auf_int(static_cast<int64_t>(wert) * prozent / 100);
}

// Returns the weighted offer in percent of the demand, 100 or more, when it suffices; otherwise -2
// for a near miss and -1 below that. The offer is in thousands, like norm.
int32_t Spieler_Bewerte_Angebot_Gehalt(int bieter, int teamnr, int spnr, int32_t monate, int32_t gehalt) {
  int32_t norm = 0;
  Spieler_Marktwert_Berechnen(teamnr, spnr, -1, -1, monate, &norm, nullptr, 1);
  const bool eigener = bieter == teamnr;

  int32_t a = 50;
  int32_t b;
  if (eigener) {
    a = Spieler_Wert(SP_VEREINSTREUE, spnr, 0, WERT_LESEN);
    if (a >= 75) a = Zufall(125, 160);
    b = Teamspieler_Wert(TEAMSP_WERT_306, teamnr, spnr, 0, WERT_LESEN);
  } else {
    b = Zufall(40, 60);
  }
  a = std::max(a, 20);
  b = std::max(b, 20);
  // Higher a and b make the offer count less. With both at 50, k is 100, and an offer of 1000 with
  // a draw of 100 counts 800 + 200 = 1000.
  const int64_t k = ((150 - a) + (150 - b)) / 2;
  const int64_t angebot = gehalt;
  const int64_t c = angebot * 8 / 10 + ((angebot * 2 * Zufall(96, 104) / 10) / 100) * k / 100;

  if (eigener) {
    // The division below needs a demand; the same guard as after it.
    if (norm <= 0) norm = 1;
    // The present salary pulls the demand towards itself, fading with the days since joining: at
    // 150 percent of norm after 350 of 700 days, r is 125.
    int64_t r = static_cast<int64_t>(Teamspieler_Wert(TEAMSP_GEHALT, teamnr, spnr, 0, WERT_LESEN) / 1000) * 100 / norm;
    const int32_t tage = std::clamp(Kalender_Get_Tag() - Teamspieler_Wert(TEAMSP_EINTRITT, teamnr, spnr, 0, WERT_LESEN),
                                    0, kFrischeTage);
    r = (kFrischeTage - tage) * (r - 100) / kFrischeTage + 100;
    norm = auf_int(norm * r / 100);
  }
  if (norm <= 0) {
    Debug_Printf("Spieler_Bewerte_Angebot_Gehalt: norm_gehalt<=0!");
    norm = 1;
  }
  if (c >= norm) return auf_int(c * 100 / norm);
  const int64_t p = c * 100 / norm;
  return p > Zufall(70, 80) ? -2 : -1;
}

// This valuation and the next have no caller in the game: the computer's
// management measures a club's means by its league and money (team_mittel).
int64_t Teamspieler_Staerke_Bewertung(int teamnr) {
  int32_t spieler[MAX_SPIELER_PRO_TEAM];
  const int n = std::min(Teamspieler_Ins_Array(teamnr, spieler, MAX_SPIELER_PRO_TEAM, 0), MAX_SPIELER_PRO_TEAM);
  int64_t summe = 0;
  for (int i = 0; i < n; ++i) {
    const int32_t alter = Spieler_Wert(SP_ALTER, spieler[i], 0, WERT_LESEN);
    if (alter < 16 || alter > 30) continue;
    int32_t wert = 0;
    const int32_t monate = std::max(0, Teamspieler_Wert(TEAMSP_VERTRAG_MONATE, teamnr, spieler[i], 0, WERT_LESEN));
    Spieler_Marktwert_Berechnen(teamnr, spieler[i], -1, -1, monate, nullptr, &wert, 1);
    summe += wert;
  }
  const int64_t stufe = std::clamp(Manager_Schwierigkeit(), 0, 4);
  // The share is 50 percent at difficulty 0 and 90 at 4. The factor 1000 undoes the division in
  // the market value, for the comparison with the bank balance.
  return summe * 2 * (stufe * 5 + 25) / 100 * 1000;
}

int32_t Teamspieler_Wert_Bewertung(int teamnr) {
  int64_t bewertung = Teamspieler_Staerke_Bewertung(teamnr);
  if (bewertung == 0) bewertung = 1;
  const auto verhaeltnis = static_cast<int32_t>(
      std::clamp<int64_t>(int64_t{Bank_Kontostand(teamnr, false, -1)} * 100 / bewertung, 0, 200));
  int32_t staerke = Team_Wert(TEAM_STAERKE_GESAMT, teamnr, 0, WERT_LESEN);
  // At 100 percent strength stays as it is, at 200 it gains 150, at 50 it is halved. A ratio of 0
  // gives 0, which the clamp lifts to 1.
  staerke = verhaeltnis >= 100 ? staerke + verhaeltnis * 150 / 100 - 150 : staerke * verhaeltnis / 100;
  return std::clamp(staerke, 1, 999);
}
