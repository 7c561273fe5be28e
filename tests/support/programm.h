// Running the real program inside a test, headless, driven by the input script
// (host/skript.h).
#pragma once

#include <functional>
#include <string>

struct Dienste;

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
// screen, so a script for what follows starts with a longer wait. `verdrahten`,
// when given, may set further entries after the modules are wired (a test's
// own game loop, for one).
Programmlauf programm_laufen_lassen(const std::string& name, const std::string& befehlszeile = "",
                                    const std::function<void(Dienste&)>& verdrahten = {});

}  // namespace testhilfe
