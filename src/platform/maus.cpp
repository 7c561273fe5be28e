#include "platform/maus.h"

#include <cstddef>

#include "graphics/bitmap.h"
#include "host/input.h"
#include "platform/debug.h"
#include "platform/fenster.h"

int Win95_Maustasten() {
  if (host::mouse_button(1)) return 1;
  if (host::mouse_button(2)) return 2;
  return 0;
}

int Win95_Maus_X() { return host::mouse_x(); }
int Win95_Maus_Y() { return host::mouse_y(); }

int Maus_Tasten() {
  Win95_Nachricht_Holen();
  return Win95_Maustasten();
}

int Maus_X() { return Win95_Maus_X(); }
int Maus_Y() { return Win95_Maus_Y(); }

int Maus_In_Rechteck(int32_t x, int32_t y, int32_t breite, int32_t hoehe) {
  const int mx = Maus_X(), my = Maus_Y();
  Win95_Nachricht_Holen();
  return x <= mx && mx <= x + breite && y <= my && my <= y + hoehe ? 1 : 0;
}

int Maus_Ueber_Bitmap(const Bitmap* bitmap, int32_t x, int32_t y) {
  if (bitmap == nullptr) return 0;
  Win95_Nachricht_Holen();
  const int mx = Maus_X(), my = Maus_Y();
  if (mx < x || mx >= x + bitmap->breite || my < y || my >= y + bitmap->hoehe) return 0;
  const std::size_t i = static_cast<std::size_t>(my - y) * static_cast<std::size_t>(bitmap->breite) + (mx - x);
  if (bitmap->maske != nullptr) return (bitmap->maske[i / 8] >> (i % 8)) & 1;
  // The pixels of a packed bitmap are not at hand: all of it counts.
  if (bitmap->gepackt) return 1;
  if (bitmap->bits == 8) return bitmap->pixel[i] != 0 ? 1 : 0;
  if (bitmap->bits == 15 || bitmap->bits == 16) return reinterpret_cast<const uint16_t*>(bitmap->pixel)[i] != 0 ? 1 : 0;
  return 0;
}

int Maus_Doppelklick() { return Eingabe_Zustand.doppelklick; }
void Maus_Doppelklick_Loeschen() { Eingabe_Zustand.doppelklick = 0; }

void Maus_Position_Zeigen() { Debug_Ausgabe("X: %d Y: %d", Maus_X(), Maus_Y()); }
