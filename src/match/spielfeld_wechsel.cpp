#include "match/spielfeld_wechsel.h"

#include <algorithm>
#include <iterator>

#include "match/spielfeld.h"

namespace {

bool in_liste(const int8_t (&liste)[2][7], int32_t i) {
  // -1 marks an empty place, never a player.
  if (i < 0) return false;
  for (const auto& seite : liste)
    if (std::find(std::begin(seite), std::end(seite), i) != std::end(seite)) return true;
  return false;
}

}  // namespace

bool Spielfeld_Geht_Raus(const Spielfeld* s, int32_t i) { return s && in_liste(s->wechsel_raus, i); }

bool Spielfeld_Kommt_Rein(const Spielfeld* s, int32_t i) { return s && in_liste(s->wechsel_rein, i); }
