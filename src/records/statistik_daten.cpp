/*
 * Works out figures for screens and charts from records that other modules own, and keeps no state
 * between calls. The age, salary and contract spans share one template, which fetches the squad
 * once and asks a small function for each player's value. The fixture list walks the calendar day
 * by day, then the day's competitions, then their pairings, and locks a match just long enough to
 * copy its two clubs. The curve function is pure arithmetic on the caller's arrays.
 */
#include "records/statistik_daten.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <utility>

#include "records/spieler.h"
#include "records/team_staerke.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "records/kalender.h"
#include "records/spiele.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_spielplan.h"

namespace {

// Both the size of the stack array and the limit given to Teamspieler_Ins_Array; the loop tests it
// again, so a larger returned count cannot run past the array.
constexpr int SPANNE_SPIELER = 50;

// Walks the club's players with a value of each: the lowest and highest
// (strictly, so the first of equal ones stays) and the average.
template <typename Wert>
float spanne(int team, Wert wert, int* min_sp, int32_t* min_wert, int* max_sp, int32_t* max_wert, int32_t* summe) {
  int32_t spieler[SPANNE_SPIELER];
  const int n = team >= 0 ? Teamspieler_Ins_Array(team, spieler, SPANNE_SPIELER, 0) : 0;
  // The highest starts at 0, so a player takes it only with a value above 0. Ages 20, 31, 31 give
  // 20 for the first player and 31 for the second, with an average of 27.33.
  int32_t lo = INT32_MAX, hi = 0;
  int64_t s = 0;
  int lo_sp = -1, hi_sp = -1;
  int gezaehlt = 0;
  for (int i = 0; i < n && i < SPANNE_SPIELER; ++i) {
    const int32_t v = wert(spieler[i]);
    s += v;
    ++gezaehlt;
    if (v < lo) lo = v, lo_sp = spieler[i];
    if (v > hi) hi = v, hi_sp = spieler[i];
  }
  // The player numbers are written only when one was found, so an empty squad leaves the caller's
  // variables as they were; the two amounts are written in either case.
  if (min_sp && lo_sp >= 0) *min_sp = lo_sp;
  if (max_sp && hi_sp >= 0) *max_sp = hi_sp;
  if (min_wert) *min_wert = lo;
  if (max_wert) *max_wert = hi;
  if (summe) *summe = static_cast<int32_t>(s);
  return gezaehlt ? static_cast<float>(s) / static_cast<float>(gezaehlt) : 0.0f;
}

}  // namespace

bool Statistik_Kurve_Berechnen(const int32_t* werte, int anzahl, int32_t* x, int32_t* y, int links, int oben,
                               int rechts, int unten, float max_x_schritt, float max_y_schritt, int32_t fest_min,
                               int32_t fest_max, bool aufwaerts) {
  if (!werte || !x || !y || anzahl < 2) return false;
  if (links > rechts) std::swap(links, rechts);
  if (oben > unten) std::swap(oben, unten);
  float lo = 1e9f, hi = -1e9f;
  if (fest_min != -1) lo = static_cast<float>(fest_min);
  if (fest_max != -1) hi = static_cast<float>(fest_max);
  for (int i = 0; i < anzahl; ++i) {
    const float v = static_cast<float>(werte[i]);
    if (fest_min == -1 && v < lo) lo = v;
    if (fest_max == -1 && v > hi) hi = v;
  }
  // Equal values would make the span 0 and the division below fail, so the range is widened by
  // one.
  if (hi == lo) hi += 1.0f;
  const float mitte = (hi - lo) * 0.5f + lo;
  const float hoehe = static_cast<float>(unten - oben), breite = static_cast<float>(rechts - links);
  const float spanne = hi - lo;
  // Starts at the scale that fills the height and goes down in steps of 1.1, which leaves roughly
  // a tenth of the height free. A height of 110 for values 0 to 100 starts at 1.1 and drops to
  // about 1.0 or one step lower, depending on rounding.
  float s = hoehe / spanne;
  while (spanne * s * 1.1f < hoehe && s < max_y_schritt) s *= 1.1f;
  while (spanne * s * 1.1f > hoehe) s /= 1.1f;
  while (s > max_y_schritt) s /= 1.1f;
  float t = breite / static_cast<float>(anzahl);
  while (static_cast<float>(anzahl) * t < breite && t < max_x_schritt) t *= 1.1f;
  while (t > max_x_schritt) t /= 1.1f;
  const int y_mitte = oben + (unten - oben) / 2;
  float px = static_cast<float>(links);
  for (int i = 0; i < anzahl; ++i) {
    const float v = static_cast<float>(werte[i]);
    x[i] = static_cast<int32_t>(std::lround(px));
    // Screen y grows downwards, so the value is mirrored inside the range: with 0 to 10, a 10
    // becomes 0 and lands at the top.
    const float wert = aufwaerts ? hi - (v - lo) : v;
    y[i] = static_cast<int32_t>(std::lround((wert - mitte) * s + static_cast<float>(y_mitte)));
    // The position is rounded to a whole pixel after each step, so the points stay evenly spaced:
    // a step of 2.4 from 10 gives 12, then 14.
    px = static_cast<float>(std::lround(px + t));
  }
  return true;
}

float Statistik_Team_Spielerwert_Spanne(int team, int* juengster, int32_t* min_alter, int* aeltester,
                                        int32_t* max_alter) {
  return spanne(
      team, [](int sp) { return Spieler_Wert(SP_ALTER, sp, 0, WERT_LESEN); }, juengster, min_alter, aeltester,
      max_alter, nullptr);
}

float Statistik_Team_Gehalt_Spanne(int team, int* geringster, int32_t* min_gehalt, int* hoechster, int32_t* max_gehalt,
                                   int32_t* summe) {
  // The division truncates per player before adding, so the total is the sum of whole monthly
  // amounts and can lie below the yearly total / 12.
  return spanne(
      team, [team](int sp) { return Teamspieler_Wert(TEAMSP_GEHALT, team, sp, 0, WERT_LESEN) / 12; }, geringster,
      min_gehalt, hoechster, max_gehalt, summe);
}

float Statistik_Team_Vertrag_Spanne(int team, int* kuerzester, int32_t* min_monate, int* laengster,
                                    int32_t* max_monate) {
  return spanne(
      team, [team](int sp) { return Teamspieler_Wert(TEAMSP_VERTRAG_MONATE, team, sp, 0, WERT_LESEN); }, kuerzester,
      min_monate, laengster, max_monate, nullptr);
}

int Statistik_Team_Spielplan(int32_t wettbewerb, int team, int ort, int32_t* gegner, int32_t* tage,
                             int32_t* wettbewerbe, int32_t* heim_auswaerts, int max) {
  int n = 0;
  const int32_t ende = Kalender_Get_Saisonstart() + 366;
  for (int32_t tag = Kalender_Get_Tag(); tag < ende && n < max; ++tag) {
    int32_t ids[MAX_WETTBEWERBE];
    const int anzahl = Kalender_Get_Spieltag(tag, true, ids);
    for (int w = 0; w < anzahl && n < max; ++w) {
      const int32_t id = ids[w];
      // Main ids are compared, so competitions under the same main id as the requested one count
      // too.
      if (wettbewerb != -1 && Wettbewerb_Get_Haupt_Id(id) != Wettbewerb_Get_Haupt_Id(wettbewerb)) continue;
      // Before its season starts a club stands in the second list.
      if (team >= 0 && !Team_In_Wettbewerb(id, team, false, 0) && !Team_In_Wettbewerb(id, team, false, 1)) continue;
      const Wettbewerb_Info* info = Wettbewerb_Get_Info(id);
      if (!info) continue;
      const int32_t liste = info->Spiele_Nummer;
      const bool heimrecht = (info->Modus & HEIMRECHT) != 0;
      int32_t leg = 0;
      const int32_t spieltag = Kalender_Get_Spieltag_Nummer(tag, id, &leg);
      if (spieltag < 0) continue;
      const int paare = Wettbewerb_Anz_Spiele_Spieltag(id, spieltag);
      for (int k = 0; k < paare && n < max; ++k) {
        // The match is held only while its two clubs are copied; the unlock comes before the tests
        // below, so no `continue` can leave it locked.
        const int lock = Spiele_Lock_Spiel(liste, spieltag, leg, k);
        if (lock == 0) continue;
        const Spiele_Spiel* s = Spiele_Get_Spiel(lock, false);
        const int heim = s ? s->heim : -1, gast = s ? s->gast : -1;
        Spiele_Unlock(lock);
        if (heim < 0 || gast < 0 || (team >= 0 && heim != team && gast != team)) continue;
        // With team -1 the home side never matches, so the home club is reported as opponent and
        // the kind is 1 where there is home right.
        const int art = !heimrecht ? 2 : heim == team ? 0 : 1;
        // Matches without home right pass whatever `ort` asks for.
        if (heimrecht && ((ort == 1 && art != 0) || (ort == 2 && art != 1))) continue;
        if (gegner) gegner[n] = heim == team ? gast : heim;
        if (tage) tage[n] = tag;
        if (wettbewerbe) wettbewerbe[n] = id;
        if (heim_auswaerts) heim_auswaerts[n] = art;
        ++n;
      }
    }
  }
  return n;
}

int32_t Statistik_Liga_Staerke(std::string* text, int auswahl, int faktor, int team, int optionen) {
  const int32_t liga = team >= 0 ? Wettbewerb_Von_Team(team, true) : -1;
  const char* name = liga >= 0 ? Wettbewerb_Get_Name(liga, false) : nullptr;
  if (text) *text = name && *name ? name : "Keine Liga";
  if (faktor == 0 || team < 0) return 0;
  int32_t out[TEAM_STAERKE_FELDER] = {};
  Team_Staerke(team, auswahl | 0x1F, optionen, out);
  const int alle = 4 * TEAM_STAERKE_WERTE;
  // Multiplying before dividing keeps precision: 50 with factor 3 gives 150 / 11 = 13, while 50 /
  // 11 * 3 would give 12.
  const int32_t k = out[alle] * faktor / 11, i = out[alle + 1] * faktor / 11, t = out[alle + 2] * faktor / 11;
  const int32_t schnitt = out[TEAM_STAERKE_SCHNITT] * faktor / 11;
  if (text) {
    char puffer[96];
    std::snprintf(puffer, sizeof puffer, ", K=%3d, I=%3d, T=%3d, Schnitt=%3d", k, i, t, schnitt);
    *text += puffer;
  }
  return schnitt;
}
