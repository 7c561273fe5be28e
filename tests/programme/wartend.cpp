// The program as it starts and ends, with the game loop replaced by a wait for
// its window to close. Until a set-up screen brings human managers, the game
// loop ends at once; the tests of ends from outside need a run that stays on
// the screen until something ends it.
#include "host/video.h"
#include "platform/anzeige.h"
#include "platform/fenster.h"
#include "setup/start.h"

namespace {

void warten() {
  while (!Beenden_Flag) {
    if (!Win95_Nachricht_Holen()) Win95_Sleep_Eins();
  }
}

}  // namespace

int main() {
  Module_Verdrahten();
  Spiel_Schleife = &warten;
  const int code = WinMain(nullptr, nullptr, "", 1);
  host::window_close();
  return code;
}
