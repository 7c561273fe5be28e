/*
 * Translates the game's pointer state into a picture of the set; the flash blocks its caller
 * meanwhile.
 */
#include "menu/menue_zeiger.h"

#include "graphics/mauszeiger.h"
#include "host/clock.h"

namespace {

// Pictures of the pointer set.
constexpr int kZeigerNormal = 0;
constexpr int kZeigerBlitz = 1;
constexpr int kZeigerWarten = 5;

}  // namespace

void Menue_Zeiger_Zeigen(Menue_Zeiger art) {
  Mauszeiger_Setzen(art == Menue_Zeiger::Warten ? kZeigerWarten : kZeigerNormal);
}

void Menue_Zeiger_Blitzen() {
  // Read before the change, so a flash while waiting returns to kZeigerWarten.
  const int vorher = Mauszeiger_Aktuell();
  Mauszeiger_Setzen(kZeigerBlitz);
  host::sleep_ms(50);
  Mauszeiger_Setzen(vorher);
}
