// Money as the pages write it, in the currency of the club's account: the
// figures of prices and plans show their cents where there are any, the
// sums of the money pages never.
#pragma once

#include <string>

#include "records/bank.h"

namespace seiten {

inline std::string geld_cents_wenn_da(double betrag, int team) {
  return Geld_String(static_cast<Betrag>(betrag), team, -1, 0);
}
inline std::string geld_ohne_cents(double betrag, int team) {
  return Geld_String(static_cast<Betrag>(betrag), team, -1, -1);
}

}  // namespace seiten
