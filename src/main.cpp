#include <string>

#include "host/video.h"
#include "setup/start.h"

int main(int argc, char** argv) {
  // The whole command-line text names a save game to load at start.
  std::string befehlszeile;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) befehlszeile += ' ';
    befehlszeile += argv[i];
  }
  Module_Verdrahten();
  const int code = WinMain(nullptr, nullptr, befehlszeile.c_str(), 1);
  // SDL is let go here, on the program's own way out, and never from exit().
  host::window_close();
  return code;
}
