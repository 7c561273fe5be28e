// Running the real program inside a test, headless, driven by the input script
// (host/skript.h).
#pragma once

#include <string>

namespace testhilfe {

// The window's input state, the quit flag and the input script as at the start
// of a run: application active, no key or button held, nothing scripted.
void eingabe_neu();

struct Programmlauf {
  int ergebnis = -1;  // what WinMain returned
  std::string log;    // everything the run logged
};

// Runs the whole program in this process on a fresh demo installation, with
// every built module wired in. Its input is what the test put into the script
// before the call; the program pumps messages for 150 ms while it opens its
// screen, so a script for what follows starts with a longer wait. `spielschleife`,
// when given, runs in place of the game loop.
Programmlauf programm_laufen_lassen(const std::string& name, const std::string& befehlszeile = "",
                                    void (*spielschleife)() = nullptr);

}  // namespace testhilfe
