/*
 * Holds the insurance companies' terms and looks them up by number; the place in the table is that
 * number, so reordering the entries would change which company a number means.
 */
#include "squad/spieler_versicherung.h"

namespace {

// clang-format off
const Versicherung_Gesellschaft kGesellschaften[VERSICHERUNG_GESELLSCHAFTEN] = {
    {"Haie, Fische & Partner", 1500, 460, 40},  {"Bieder, Mann & Partner", 2400, 360, 100},
    {"Rouletti Inc.", 2400, 600, 30},           {"Versekura Versicherungen", 4200, 500, 85},
    {"Royal Assekuranz", 6000, 600, 100},       {"DeckAllAb GmbH", 3300, 500, 70},
};
// clang-format on

}  // namespace

const Versicherung_Gesellschaft* Spieler_Versicherung_Gesellschaft(int nr) {
  return nr >= 0 && nr < VERSICHERUNG_GESELLSCHAFTEN ? &kGesellschaften[nr] : nullptr;
}
