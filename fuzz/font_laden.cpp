// Loads a fuzzed font file at 8 and 16 bits and, when it loads, draws and
// measures a marked-up text with it on a small picture.
#include <cstdint>
#include <cstdio>
#include <string>

#include "fuzz_ordner.h"
#include "graphics/bitmap.h"
#include "graphics/font.h"
#include "graphics/text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
  static const std::string pfad = fuzz_ordner::pfad("font") + "/eingabe.fnt";
  std::FILE* f = std::fopen(pfad.c_str(), "wb");
  if (f == nullptr) return 0;
  std::fwrite(daten, 1, groesse, f);
  std::fclose(f);
  for (int tiefe : {8, 16}) {
    Font* font = Font_Laden(pfad.c_str(), tiefe);
    if (font == nullptr) continue;
    Bitmap* bild = Bitmap_Anlegen(64, 24, tiefe);
    Text_Ausgabe(bild, font, "%s", -3, 12, "A^bbB^be^ubC^ue^fb0007D^fe^tr0030E\xE4\xFF^l\x80");
    Text_Breite(font, "A^bbB^be^fb0007D^fe^tz0040E^gtk0x00000001");
    int32_t oben = 0;
    Font_Glyph_Hoehe(font, 'A', &oben);
    Bitmap_Befreien(bild);
    Font_Befreien(font);
  }
  return 0;
}
