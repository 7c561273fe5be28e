// The six insurance companies with which a manager can insure his players
// against injury: what a policy costs, what it pays per injury day, and the
// share of that payout a company pays at least on a given day.
#pragma once

#include <cstdint>

constexpr int VERSICHERUNG_GESELLSCHAFTEN = 6;

struct Versicherung_Gesellschaft {
  const char* name;
  int32_t preis_faktor;    // price per year: factor x strength / 10
  int32_t zahlung_faktor;  // payout per injury day: factor x strength / 10
  int32_t prozent;         // the least share (percent) of the payout paid on a day
};

// Company `nr` (team-player field 307); null outside 0..5.
const Versicherung_Gesellschaft* Spieler_Versicherung_Gesellschaft(int nr);
