#include "platform/fenster.h"

#include <cstdarg>
#include <cstdio>

#include "host/host.h"
#include "host/input.h"
#include "host/video.h"
#include "platform/anzeige.h"
#include "platform/maus.h"
#include "platform/timer.h"

Eingabe_Zustand_Daten Eingabe_Zustand;
std::atomic<int32_t> Beenden_Flag{0};

namespace {

// The asynchronous state word of a held key has its top bit set.
constexpr int32_t TASTE_GEHALTEN = -32768;

// Poll counters of the quit unwinding: the menus see the right button on four of
// every six polls, the key readers "?" on two of every four calls.
int abbruch_zaehler = 0;
int fragezeichen_zaehler = 0;
int letzte_maustaste = 0;

bool vollbild() { return Anzeige_Modus >= 101 && Anzeige_Modus <= 103; }

}  // namespace

int Fenster_Anlegen(void*, int zeigen) {
  if (!host::window_create("Version 1.02")) return 0;
  // Showing the window activates the application before the first message is read.
  if (zeigen) Fenster_Prozedur(nullptr, host::WM_ACTIVATEAPP, 1, 0);
  return 1;
}

int64_t Fenster_Prozedur(void*, uint32_t nachricht, int64_t param1, int64_t) {
  Eingabe_Zustand_Daten& e = Eingabe_Zustand;
  switch (nachricht) {
    case host::WM_DESTROY: Beenden_Flag = 1; return 0;
    case host::WM_CLOSE:
      // The window stays until the program has ended itself.
      Beenden_Flag = 1;
      return 1;
    case host::WM_ACTIVATEAPP: e.aktiv = static_cast<int32_t>(param1); return 0;
    case host::WM_SETCURSOR: host::cursor_show(!(vollbild() && !e.meldung_offen && e.aktiv)); return 1;
    case host::WM_PAINT:
      // Under an open message box nothing is shown: no dialog window of ours covers the page.
      if (!(vollbild() && e.meldung_offen && !e.dialog_fenster)) host::display_refresh();
      return 0;
    case host::WM_KEYDOWN:
      e.taste = static_cast<int32_t>(param1);
      ++e.tastendruecke;
      e.shift = host::key_held(host::VK_SHIFT) ? TASTE_GEHALTEN : 0;
      return 0;
    case host::WM_KEYUP:
      e.taste = -1;
      e.shift = -1;
      return 0;
    case host::WM_VSCROLL:
      if ((param1 & 0xFFFF) == 0) e.rad = -1;
      if ((param1 & 0xFFFF) == 1) e.rad = 1;
      return 0;
    case host::WM_LBUTTONDBLCLK: e.doppelklick = 1; return 0;
    case host::WM_MOUSEWHEEL: e.rad = static_cast<int16_t>((param1 >> 16) & 0xFFFF) < 0 ? 1 : -1; return 0;
    case host::WM_MSWHEEL_ROLLMSG: e.rad = static_cast<int32_t>(param1) < 0 ? 1 : -1; return 0;
    default: return 0;
  }
}

int Win95_Nachricht_Holen() {
  // What was drawn since the last look is shown while the program thread pumps.
  host::display_present();
  host::Message m;
  if (!host::take_message(m)) return 0;
  ++Eingabe_Zustand.nachrichten;
  Fenster_Prozedur(nullptr, m.id, m.param1, m.param2);
  return 1;
}

int Win95_Read_Message_Cue_Eine_Halbe_Sekunde() {
  const uint32_t start = Win95_Get_Zeit();
  while (static_cast<int32_t>(Win95_Get_Zeit() - start) < 150) Win95_Nachricht_Holen();
  return 1;
}

int Taste_Wartet() {
  Win95_Nachricht_Holen();
  return Eingabe_Zustand.taste != -1;
}

int Taste_Abholen() { return Eingabe_Zustand.taste.exchange(-1); }

int Taste_Warten_Und_Holen() {
  while (!Taste_Wartet() && !Beenden_Flag) {
  }
  return Taste_Abholen();
}

int Taste_Klein() {
  int taste = Taste_Abholen();
  if (taste >= 65 && taste <= 90 && Eingabe_Zustand.shift != -1) taste += 32;
  return taste;
}

int Taste_Shift() { return host::key_held(host::VK_SHIFT) ? 1 : 0; }

int Maus_Tasten_Oder_Abbruch() {
  const int tasten = Maus_Tasten();
  if (!Beenden_Flag) return tasten;
  const int zaehler = abbruch_zaehler;
  abbruch_zaehler = (abbruch_zaehler + 1) % 6;
  return zaehler > 1 ? 2 : 0;
}

bool Eingabe_Taste_Oder_Maus(uint8_t maus_pruefen) {
  if (maus_pruefen) {
    const int tasten = Maus_Tasten_Oder_Abbruch();
    if (tasten == 1 || tasten == 2) {
      letzte_maustaste = tasten;
      return true;
    }
  }
  return Taste_Wartet() != 0;
}

uint8_t Eingabe_Taste_Holen() {
  if (Beenden_Flag) {
    const int zaehler = fragezeichen_zaehler;
    fragezeichen_zaehler = (fragezeichen_zaehler + 1) % 4;
    if (zaehler >= 2) return '?';
  }
  if (!Eingabe_Taste_Oder_Maus(1)) return 0;
  return static_cast<uint8_t>(Taste_Klein());
}

void Eingabe_Warte_Auf_Taste() {
  // Headless, nobody is there to press a key unless the script says so.
  if (host::headless() && host::input_pending() == 0) return;
  // ... nor once the script has run out while waiting.
  const auto niemand = [] { return host::headless() && host::input_pending() == 0; };
  while (Eingabe_Taste_Holen() != 0 && !niemand()) {
  }
  // A click counts however short it was: the buttons' state at a look misses
  // a press released before it (a look that took the press for a key's
  // message, a loaded machine taking both at once), the clicks taken do not.
  // Those made before the wait began are not its answer.
  Maus_Klicks_Verwerfen();
  const auto geklickt = [] {
    Maus_Klick klick;
    while (Maus_Klick_Ansehen(&klick)) {
      Maus_Klick_Nehmen();
      if (klick.runter) return true;
    }
    return false;
  };
  // Between looks the program waits for input rather than spinning.
  while (Eingabe_Taste_Holen() == 0 && !geklickt() && !Beenden_Flag && !niemand()) Win95_Auf_Eingabe_Warten(100);
}

void Eingabe_Bild_Zurueckhalten() { host::display_hold(true); }

void Eingabe_Vor_Dem_Bild_Verwerfen() {
  host::display_hold(false);
  host::input_mark_shown();
  while (host::input_arrived_pending()) Win95_Nachricht_Holen();
  Maus_Klicks_Verwerfen();
  Maus_Doppelklick_Loeschen();
  Taste_Abholen();
  host::text_clear();
  Eingabe_Zustand.rad = 0;
}

void Win95_Meldung(const char* format, ...) {
  // Several start-up messages name a file in a folder of up to 255 characters:
  // a box of 256 would lose the name of the very file that is missing.
  char text[1024];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  Eingabe_Zustand.meldung_offen = 1;
  host::cursor_show(true);
  Timer_Thread_Anhalten(0);
  host::message_box(text);
  host::cursor_show(false);
  Timer_Thread_Anhalten(1);
  Eingabe_Zustand.meldung_offen = 0;
}
