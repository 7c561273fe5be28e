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
  // The click that opened the page must not close it at once.
  if (!ohne_loslassen)
    while (Maus_Tasten() != 0 && !vorbei()) Win95_Auf_Eingabe_Warten(rest());
  while (!vorbei()) {
    if (Taste_Wartet()) {
      Taste_Abholen();
      return 1;
    }
    // The button is read while it is down: once let go, nothing tells a
    // right click from a left one any more.
    if (const int taste = Maus_Tasten(); taste != 0) {
      while (Maus_Tasten() != 0 && !Beenden_Flag && !niemand_schaut()) Win95_Auf_Eingabe_Warten(20);
      Maus_Klicks_Verwerfen();
      return taste;
    }
    Win95_Auf_Eingabe_Warten(rest());
  }
  return 0;
}
