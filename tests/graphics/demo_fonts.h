// The 17 slot fonts and the system font of the demo installation generated
// with the build, opened once per test program.
#pragma once

#include <string>

#include "graphics/font.h"
#include "graphics/resfile.h"
#include "support/umgebung.h"

namespace testhilfe {

// The installation's folder; its "resf_scr.res" is open as row 0.
inline const std::string& demo_fonts_ordner() {
  static const std::string ordner = [] {
    const std::string app = demo_app();
    Resource_Datei_Tabelle[0].handle = Init_ResFile_Zeile((app + "/resfile/resf_scr.res").c_str(), 0);
    return Resource_Datei_Tabelle[0].handle == 0 ? app : std::string();
  }();
  return ordner;
}

// Fills the font slots (once) and returns the font of the slot.
inline Font* demo_font(int slot) {
  static const bool geladen = [] {
    if (demo_fonts_ordner().empty()) return false;
    Grafik_Init();
    return true;
  }();
  return geladen ? Font_Get(slot) : nullptr;
}

}  // namespace testhilfe
