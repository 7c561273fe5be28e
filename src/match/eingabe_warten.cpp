#include "match/eingabe_warten.h"

#include <algorithm>

#include "host/host.h"
#include "host/input.h"
#include "platform/anzeige.h"
#include "platform/fenster.h"
#include "platform/maus.h"
#include "platform/timer.h"

namespace {

bool niemand_schaut() { return host::headless() && host::input_pending() == 0; }

}  // namespace

int Warten_Auf_Eingabe(uint32_t ms, int ohne_loslassen) {
  const uint32_t start = Win95_Get_Zeit();
  const auto vorbei = [&] { return Beenden_Flag || niemand_schaut() || Win95_Get_Zeit() - start >= ms; };
  const auto rest = [&] { return std::min<uint32_t>(20, ms - std::min(ms, Win95_Get_Zeit() - start)); };
  if (!ohne_loslassen) {
    // The click that opened the page must not close it at once, nor a click
    // or key made before the page stood on the screen.
    while (Maus_Tasten() != 0 && !vorbei()) Win95_Auf_Eingabe_Warten(rest());
    Eingabe_Vor_Dem_Bild_Verwerfen();
  }
  while (!vorbei()) {
    if (Taste_Wartet()) {
      Taste_Abholen();
      return 1;
    }
    // A click counts however short it was: the buttons' state at a look
    // misses a press let go before it, the presses taken from the queue do
    // not. Its button is read from the press: once let go, nothing else
    // tells a right click from a left one.
    Maus_Klick klick;
    while (Maus_Klick_Ansehen(&klick)) {
      Maus_Klick_Nehmen();
      if (!klick.runter) continue;
      while (Maus_Tasten() != 0 && !Beenden_Flag && !niemand_schaut()) Win95_Auf_Eingabe_Warten(20);
      Maus_Klicks_Verwerfen();
      return klick.taste;
    }
    Win95_Auf_Eingabe_Warten(rest());
  }
  return 0;
}
