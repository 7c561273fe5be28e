#include <new>
#include <string>

#include "host/video.h"
#include "platform/ende.h"
#include "setup/start.h"

int main(int argc, char** argv) {
  // The whole command-line text names a save game to load at start.
  std::string befehlszeile;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) befehlszeile += ' ';
    befehlszeile += argv[i];
  }
  Module_Verdrahten();
  int code = 1;
  try {
    code = WinMain(nullptr, nullptr, befehlszeile.c_str(), 1);
  } catch (const std::bad_alloc&) {
    // Memory ran out where no record of its own could say so: the game ends
    // with the message, writing nothing, and the last save stays as it was.
    Programm_Ende("%s", "Kein Speicher mehr! Das Programm wird beendet.\n");
  }
  // SDL is let go here, on the program's own way out, and never from exit().
  host::window_close();
  return code;
}
