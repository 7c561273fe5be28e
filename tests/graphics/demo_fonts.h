// The 17 slot fonts and the system font of the demo installation generated
// with the build. Other tests of the program close the resource files and free
// the font slots (a whole program run does both when it ends), so each call
// opens and fills again what is gone.
#pragma once

#include <string>

#include "graphics/font.h"
#include "graphics/resfile.h"
#include "support/umgebung.h"

namespace testhilfe {

// The installation's folder, with its "resf_scr.res" open as row 0; empty
// when it does not open.
inline std::string demo_fonts_ordner() {
  static const std::string app = demo_app();
  Resource_Zeile& zeile = Resource_Datei_Tabelle[0];
  if (zeile.handle != 0 || ResFile_Anzahl(0) == 0) {
    // Whatever another test left in the slot gives way to the installation's file.
    DeInit_ResFile(0);
    zeile.handle = Init_ResFile_Zeile((app + "/resfile/resf_scr.res").c_str(), 0);
  }
  return zeile.handle == 0 ? app : std::string();
}

// The font of the slot, the slots filled from the installation when empty;
// row 0 is open afterwards, for the tests that load from it themselves.
inline Font* demo_font(int slot) {
  if (demo_fonts_ordner().empty()) return nullptr;
  if (Font_Get(slot) == nullptr) {
    Font_Tabelle_Befreien();
    Grafik_Init();
  }
  return Font_Get(slot);
}

}  // namespace testhilfe
