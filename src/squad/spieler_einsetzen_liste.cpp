/*
 * Builds the rows of a club's player list, each with a colour value from 0 to 100, and sorts them.
 * Players are first picked by position, then the club's strength range is fetched, and the colour
 * step rates each player as the average of the criteria whose bits are set. Statistics are rated
 * against the lowest and highest value in the list itself, so the same player can get another
 * colour in another list.
 */
#include "squad/spieler_einsetzen_liste.h"

#include <algorithm>

#include "host/cp1252.h"
#include "league/statistik.h"
#include "model/spieler.h"
#include "model/team.h"
#include "model/team_staerke.h"
#include "model/teamspieler.h"
#include "model/wert_zugriff.h"
#include "platform/debug.h"

namespace {

int32_t sp(int code, int spnr) { return Spieler_Wert(code, spnr, 0, WERT_LESEN); }

// Places a value linearly between low and high: 500 between 420 and 580 gives 80 * 100 / 160 = 50.
// An empty range gives 0, which also avoids dividing by zero; the 64-bit arithmetic keeps the
// multiplication from overflowing.
int prozent_aus(int64_t wert, int64_t low, int64_t high) {
  if (high <= low) return 0;
  return static_cast<int>(std::clamp<int64_t>((wert - low) * 100 / (high - low), 0, 100));
}

}  // namespace

int32_t Spieler_Einsetzen_Statistik(int art, int team, int spnr) {
  // The salary belongs to the club's record of the player, not to his statistics, so it is
  // answered before the statistics lookup and is 0 when he is not in that club.
  if (art == STATISTIK_GEHALT)
    return team >= 0 && Teamspieler_Ist_Im_Team(team, spnr) >= 0
               ? Teamspieler_Wert(TEAMSP_GEHALT, team, spnr, 0, WERT_LESEN)
               : 0;
  Statistik_Spieler e{};
  if (!Statistik_Spieler_Get(spnr, &e)) return 0;
  // The marker for an empty entry counts as 0; taken as a number it would stretch the list's
  // range.
  const auto zahl = [](uint16_t v) { return v == STATISTIK_LEER_16 ? 0 : static_cast<int32_t>(v); };
  switch (art) {
    case STATISTIK_TORE: return zahl(e.tore);
    case STATISTIK_EINSAETZE: return zahl(e.einsaetze);
    // Assists are not recorded: a player's scores are his goals.
    case STATISTIK_SCORES: return zahl(e.tore);
    default: return 0;
  }
}

// Each bit number has its own scale, and the final clamp catches values outside it. Bits 0 to 23
// except 20 are added to SP_KRAFT as a field code, so those codes must stay in bit order.
int Spieler_Einsetzen_Prozent(int bit, int spnr, int team, int low, int high, const Farbwert_Bereich& b) {
  int p = 0;
  if (bit >= 0 && bit <= 8) {
    // A goalkeeper's one strength stands in for each of the nine main attributes.
    const int32_t wert = sp(SP_ART, spnr) == 0 ? sp(SP_TORWART_STAERKE, spnr) : sp(SP_KRAFT + bit, spnr);
    p = prozent_aus(wert, low, high);
  } else if ((bit >= 9 && bit <= 19) || (bit >= 21 && bit <= 23)) {
    // An attribute the player lacks counts as 0; one he has is used as a percentage unscaled.
    p = Spieler_Attribut_Vorhanden(spnr, bit, -1) > 0 ? sp(SP_KRAFT + bit, spnr) : 0;
  } else if (bit == 20) {
    p = sp(SP_ERFAHRUNG, spnr) / 3;
  } else if (bit == 24) {
    // 160 gives 0, 180 gives 50 and 200 gives 100.
    p = (sp(SP_GROESSE, spnr) - 160) * 100 / 40;
  } else if (bit == 25) {
    // Younger is better: age 35 gives 0, 29 gives 40, and 20 or less gives 100.
    p = (35 - sp(SP_ALTER, spnr)) * 100 / 15;
  } else if (bit == FARBSORT_ERSCHOEPFUNG) {
    p = 100 - sp(SP_ERSCHOEPFUNG, spnr);
  } else if (bit == FARBSORT_FORM) {
    // Form 50 or lower gives 0, 75 gives 50 and 100 gives 100.
    p = (sp(SP_FORM, spnr) - 50) * 2;
  } else if (bit >= 28 && bit <= 31) {
    const int art = bit - 28;
    p = prozent_aus(Spieler_Einsetzen_Statistik(art, team, spnr), b.min[art], b.max[art]);
  }
  return std::clamp(p, 0, 100);
}

int Spieler_Einsetzen_Sort_Farbwert(int spnr, int team, int low, int high, uint32_t bits, const Farbwert_Bereich& b) {
  int summe = 0, anzahl = 0;
  for (int bit = 0; bit < FARBSORT_BITS; ++bit)
    if (bits & (1u << bit)) {
      summe += Spieler_Einsetzen_Prozent(bit, spnr, team, low, high, b);
      ++anzahl;
    }
  // Without a set bit there is nothing to average, and the division below would be by zero.
  if (anzahl == 0) {
    Debug_Printf("Spieler_Einsetzen_Sort_Farbwert: sortzahl==0!\n");
    return 0;
  }
  // The integer division rounds down: 80 and 45 give 62.
  const int wert = summe / anzahl;
  if (wert < 0 || wert > 100) Debug_Printf("Spieler_Einsetzen_Sort_Farbwert: wert falsch!\n");
  return std::clamp(wert, 0, 100);
}

// Works in two passes, because a statistic can be rated only once its range over the whole list is
// known. With goals of 2, 5 and 12 the player with 5 gets 30 percent; if all have the same number,
// each gets 0.
void Spieler_Einsetzen_Server_Send_Scrollscreen_Data(int low, int high, uint32_t bits, int anzahl, int* farben,
                                                     const int32_t* spieler, const int32_t* teams) {
  if (anzahl <= 0 || farben == nullptr || spieler == nullptr || teams == nullptr) return;
  Farbwert_Bereich b;
  for (int art = 0; art < 4; ++art) {
    if (!(bits & (1u << (28 + art)))) continue;
    for (int i = 0; i < anzahl; ++i) {
      const int32_t v = Spieler_Einsetzen_Statistik(art, teams[i], spieler[i]);
      // The first player sets both limits, so the starting contents of the range do not count.
      if (i == 0 || v < b.min[art]) b.min[art] = v;
      if (i == 0 || v > b.max[art]) b.max[art] = v;
    }
  }
  for (int i = 0; i < anzahl; ++i)
    farben[i] = Spieler_Einsetzen_Sort_Farbwert(spieler[i], teams[i], low, high, bits, b);
}

// Keeps the quick criteria apart from the others. Outside quick mode an empty choice falls back to
// bit 0, so that there is a criterion to average.
uint32_t Spieler_Einsetzen_Farbsort_Wirksam(uint32_t bits, bool schnell) {
  if (schnell) return bits & FARBSORT_SCHNELL;
  bits &= ~FARBSORT_SCHNELL;
  return bits ? bits : 1u;
}

void Spieler_Einsetzen_Zeilen_Ordnen(std::vector<Liste_Zeile>& zeilen) {
  // Forwards first, then midfielders, defenders and goalkeepers.
  auto rang = [](const Liste_Zeile& z) { return 3 - std::clamp<int32_t>(sp(SP_ART, z.spnr), 0, 3); };
  // Within a rank the higher colour value comes first; the stable sort leaves equal rows in the
  // order they were collected.
  std::stable_sort(zeilen.begin(), zeilen.end(), [&](const Liste_Zeile& a, const Liste_Zeile& b) {
    const int ra = rang(a), rb = rang(b);
    return ra != rb ? ra < rb : a.farbe > b.farbe;
  });
}

// The range is 80 to either side of the club's average: 500 gives 420 to 580, 950 gives 870 to
// 999. The transfer market has a fixed range, and a negative team keeps the zeros and gets 0 to
// 80.
void Spieler_Einsetzen_Staerke_Bereich(int team, int* low, int* high) {
  if (low == nullptr || high == nullptr) return;
  if (team >= 0 && team == Team_Transfermarkt()) {
    *low = 750, *high = 999;
    return;
  }
  int32_t werte[TEAM_STAERKE_FELDER] = {};
  if (team >= 0) Team_Staerke(team, TEAM_STAERKE_ALLES, 0, werte);
  const int32_t mitte = werte[TEAM_STAERKE_SCHNITT];
  *low = std::clamp(mitte - 80, 0, 999);
  *high = std::clamp(mitte + 80, 0, 999);
}

std::vector<Liste_Zeile> Spieler_Einsetzen_Liste_Zeilen(int team, int positionen, bool nur_eingesetzt, uint32_t bits,
                                                        int max, bool* voll) {
  if (voll) *voll = false;
  std::vector<Liste_Zeile> zeilen;
  if (team < 0 || team >= Team_Anzahl() || team == Team_Jugendteam()) return zeilen;
  std::vector<int32_t> alle(MAX_TRANSFERMARKTSPIELER);
  const int filter = nur_eingesetzt ? static_cast<int>(TEAMSP_FLAG_AUFGESTELLT) : 0;
  // The count is held within the buffer, as the loop below indexes with it.
  const int n = std::clamp(Teamspieler_Ins_Array(team, alle.data(), static_cast<int>(alle.size()), filter), 0,
                           static_cast<int>(alle.size()));
  for (int i = 0; i < n; ++i) {
    const int32_t art = sp(SP_ART, alle[static_cast<std::size_t>(i)]);
    // The range check must come before the shift, which is undefined for a negative count. Bit 0
    // of the mask admits goalkeepers.
    if (art < 0 || art > 3 || !(positionen & (1 << art))) continue;
    // With max = 10 at most nine players are taken, and the list counts as full when a tenth
    // suitable one turns up. A max of 0 or less sets no limit.
    if (max > 0 && static_cast<int>(zeilen.size()) >= max - 1) {
      // The last place is the row that says the list is full.
      if (voll) *voll = true;
      break;
    }
    zeilen.push_back({alle[static_cast<std::size_t>(i)], team, 0});
  }
  int low = 0, high = 999;
  Spieler_Einsetzen_Staerke_Bereich(team, &low, &high);
  std::vector<int32_t> sp_nr, teams;
  for (const Liste_Zeile& z : zeilen) sp_nr.push_back(z.spnr), teams.push_back(z.team);
  std::vector<int> farben(zeilen.size());
  Spieler_Einsetzen_Server_Send_Scrollscreen_Data(low, high, bits, static_cast<int>(zeilen.size()), farben.data(),
                                                  sp_nr.data(), teams.data());
  // The colours match the rows by index, so they must be stored before the sorting moves the rows.
  for (std::size_t i = 0; i < zeilen.size(); ++i) zeilen[i].farbe = farben[i];
  Spieler_Einsetzen_Zeilen_Ordnen(zeilen);
  return zeilen;
}
