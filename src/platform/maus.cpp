#include "platform/maus.h"

#include <cstddef>

#include "host/input.h"
#include "platform/anzeige.h"
#include "platform/debug.h"
#include "platform/fenster.h"
#include "platform/timer.h"

int Win95_Maustasten() {
  if (host::mouse_button(1)) return 1;
  if (host::mouse_button(2)) return 2;
  return 0;
}

void Maus_Loslassen_Abwarten(int tasten) {
  const auto gehalten = [](int maske) {
    return ((maske & 1) && host::mouse_button(1)) || ((maske & 2) && host::mouse_button(2));
  };
  const uint32_t tastendruecke = Eingabe_Zustand.tastendruecke;
  while (gehalten(tasten) && !Beenden_Flag) {
    if (Eingabe_Zustand.tastendruecke != tastendruecke || gehalten(3 & ~tasten)) return;
    const uint32_t vorher = Win95_Get_Zeit();
    if (Win95_Nachricht_Holen()) continue;
    // Nothing came: a wait for the next input, short enough for the host to
    // look at the real state of the buttons meanwhile.
    Win95_Auf_Eingabe_Warten(25);
    // A clock that stands still (the tests' own) moves on by a step.
    if (Win95_Get_Zeit() == vorher) Win95_Sleep_Eins();
  }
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

bool Maus_Klick_Ansehen(Maus_Klick* klick) {
  host::Button_Event e;
  // The middle button stands for nothing in the game.
  while (host::button_event_peek(e) && (e.button < 1 || e.button > 2)) host::button_event_pop();
  if (!host::button_event_peek(e)) return false;
  if (klick) *klick = Maus_Klick{e.button, e.down, e.x, e.y};
  return true;
}

void Maus_Klick_Nehmen() { host::button_event_pop(); }
void Maus_Klicks_Verwerfen() { host::button_events_clear(); }

int Maus_Doppelklick() { return Eingabe_Zustand.doppelklick; }
void Maus_Doppelklick_Loeschen() { Eingabe_Zustand.doppelklick = 0; }

void Maus_Position_Zeigen() { Debug_Ausgabe("X: %d Y: %d", Maus_X(), Maus_Y()); }
