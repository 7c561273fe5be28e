// Texts cut to a width, and the message to all managers on the page.
#include "graphics/meldung.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "demo_fonts.h"
#include "graphics/bitmap_formen.h"
#include "graphics/text.h"
#include "graphics/text_kuerzen.h"
#include "host/input.h"
#include "host/skript.h"
#include "offene_seite.h"
#include "support/png.h"
#include "support/programm.h"

namespace {

TEST(TextKuerzen, TwoCharactersAtATimeUntilItFits) {
  Font* f = testhilfe::demo_font(4);
  ASSERT_NE(f, nullptr);
  const std::string lang = "Borussia Kleinmuehlingen-Zernitz";
  char ziel[64];
  char quelle[64];
  std::strcpy(quelle, lang.c_str());
  const int32_t breite = Text_Kuerzen_Auf_Breite(quelle, ziel, 4, 80);
  EXPECT_EQ(std::string(quelle), lang);  // a target leaves the text alone
  const std::size_t n = std::strlen(ziel);
  EXPECT_EQ((lang.size() - n) % 2, 0u);
  EXPECT_EQ(breite, Text_Breite(f, ziel));
  EXPECT_LE(breite, 80);
  // The last pair taken off was needed.
  EXPECT_GT(Text_Breite(f, lang.substr(0, n + 2).c_str()), 80);

  // In place; a text that fits stays; one character is never taken off alone.
  char kurz[] = "Ulm";
  EXPECT_EQ(Text_Kuerzen_Auf_Breite(kurz, nullptr, 4, 80), Text_Breite(f, "Ulm"));
  EXPECT_STREQ(kurz, "Ulm");
  char eins[] = "W";
  Text_Kuerzen_Auf_Breite(eins, nullptr, 4, 1);
  EXPECT_STREQ(eins, "W");
}

class Meldung : public Offene_Seite {};

TEST_F(Meldung, ABoxInTheMiddleUntilAKeyThenThePageAsItWas) {
  ASSERT_NE(testhilfe::demo_font(0), nullptr);
  testhilfe::eingabe_neu();
  const uint16_t grund = 0x2145;
  Bitmap_Rechteck_Fuellen(seite(), 0, 0, W, H, grund);
  const std::vector<uint16_t> vorher = host::display_pixels();

  std::vector<uint16_t> gezeigt;
  // The box waits until no key is held, then for a key; the key is held for a
  // moment, as a quick press and release between two looks is not seen.
  host::skript::aufruf([&] { gezeigt = host::skript::seite(); });
  host::skript::warten(20);
  host::skript::taste(host::VK_SPACE, true);
  host::skript::warten(20);
  host::skript::taste(host::VK_SPACE, false);
  Meldung_An_Alle("Der Spieltag wird verschoben: %d Vereine haben kein Stadion.", 3);

  ASSERT_EQ(gezeigt.size(), static_cast<std::size_t>(W * H));
  testhilfe::png_schreiben("meldung_an_alle.png", gezeigt.data(), W, H);
  // Text in the box (300 x 135 at 170, 173), nothing drawn outside it.
  int im_kasten = 0, draussen = 0;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const bool anders = gezeigt[static_cast<std::size_t>(y) * W + x] != grund;
      if (x >= 170 && x < 470 && y >= 173 && y < 308)
        im_kasten += anders;
      else
        draussen += anders;
    }
  EXPECT_GT(im_kasten, 300);
  EXPECT_EQ(draussen, 0);
  EXPECT_EQ(host::display_pixels(), vorher);
  testhilfe::eingabe_neu();
}

}  // namespace
