// Glow halos: the slots of the engine, fading, pictures with their own glow
// plane, and icons glowing under the mouse in the event loop.
#include "menu/icon_glow.h"

#include <gtest/gtest.h>

#include <vector>

#include "bildschirm.h"
#include "graphics/bitmap.h"
#include "graphics/bitmap_formen.h"
#include "graphics/glow.h"
#include "menu/menue_check.h"
#include "menu/menue_zeichnen.h"

namespace {

using namespace menu_test;

uint16_t grau(int v) { return static_cast<uint16_t>(Grafik_Farbe_Tiefe(16, v, v, v)); }

std::vector<uint16_t> seite() {
  const Bitmap* s = Menue_Screen_Seite();
  const auto* p = reinterpret_cast<const uint16_t*>(s->pixel);
  return std::vector<uint16_t>(p, p + 640 * 480);
}

uint16_t punkt(int x, int y) { return reinterpret_cast<const uint16_t*>(Menue_Screen_Seite()->pixel)[y * 640 + x]; }

class Glow : public Bildschirm {
 protected:
  void SetUp() override {
    Bildschirm::SetUp();
    Bitmap_Rechteck_Fuellen(Menue_Screen_Seite(), 0, 0, 640, 480, grau(64));
    bild = Bitmap_Anlegen(10, 10, 16);
    Bitmap_Rechteck_Fuellen(bild, 0, 0, 10, 10, grau(200));
  }
  void TearDown() override {
    Icon_Glow_Alle_Befreien();
    Bitmap_Befreien(bild);
    Bildschirm::TearDown();
  }
  // Draws the key's glow up to the step.
  void bis(int32_t schluessel, int x, int y, int schritt) {
    for (int s = 0; s < schritt; ++s) Icon_Glow_Zeichnen(schluessel, bild, 0, 0, 10, 10, x, y, s, 0);
  }
  Bitmap* bild = nullptr;
};

TEST_F(Glow, TheTwentyFirstGlowGetsNoSlotAndIsNotDrawn) {
  for (int k = 0; k < GLOW_SLOTS; ++k)
    EXPECT_EQ(Icon_Glow_Zeichnen(1000 + k, bild, 0, 0, 10, 10, 20 + (k % 10) * 60, 50 + (k / 10) * 100, 0, 0), 1);
  const std::vector<uint16_t> vorher = seite();
  EXPECT_EQ(Icon_Glow_Zeichnen(2000, bild, 0, 0, 10, 10, 300, 400, 0, 0), -1);
  EXPECT_EQ(Icon_Glow_Slot(2000, 1), -1);
  EXPECT_EQ(seite(), vorher);
  // A freed slot takes the next key.
  Icon_Glow_Entfernen(1003, 200, 50, 1);
  EXPECT_EQ(Icon_Glow_Zeichnen(2000, bild, 0, 0, 10, 10, 300, 400, 0, 0), 1);
}

TEST_F(Glow, FadingStepsEveryGlowDownTogetherAndPutsTheScreenBack) {
  const std::vector<uint16_t> vorher = seite();
  bis(1, 100, 100, 7);
  bis(2, 300, 100, 3);
  bis(3, 100, 300, 1);
  EXPECT_NE(seite(), vorher);
  EXPECT_EQ(punkt(105, 105), grau(64)) << "the picture's own place is left alone";
  const uint32_t start = skript::uhr();
  EXPECT_EQ(Icon_Glow_Zeichnen(0, nullptr, 0, 0, 0, 0, 0, 0, 0, 1), 0);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(Icon_Glow_Slot(k, 1), -1) << k;
  EXPECT_EQ(seite(), vorher);
  // Seven frames for all three, faster than the longest glow alone would
  // fade at one slot's pace of 50 ms a frame.
  EXPECT_LT(skript::uhr() - start, 7u * 50u);
}

TEST_F(Glow, APictureCarryingItsOwnPlaneLendsItAndKeepsIt) {
  // The picture's plane glows everywhere, unlike one made from its shape.
  bild->begleit_bitmap = Bitmap_Anlegen(10 + GLOW_MEHR_BREITE, 10 + GLOW_MEHR_HOEHE, 8);
  std::fill(bild->begleit_bitmap->pixel,
            bild->begleit_bitmap->pixel + bild->begleit_bitmap->breite * bild->begleit_bitmap->hoehe, uint8_t{11});
  bis(7, 200, 200, 7);
  EXPECT_NE(punkt(200 - GLOW_RAND_X, 200 - GLOW_RAND_Y), grau(64));
  EXPECT_NE(punkt(200 + 10 + 14, 200 + 10 + 12), grau(64));
  Icon_Glow_Alle_Befreien();
  EXPECT_EQ(bild->begleit_bitmap->pixel[0], 11);
  // A plane of the wrong size is not borrowed.
  Bitmap* falsch = Bitmap_Anlegen(10, 10, 8);
  Bitmap_Befreien(bild->begleit_bitmap);
  bild->begleit_bitmap = falsch;
  bis(8, 400, 200, 7);
  EXPECT_EQ(punkt(400 - GLOW_RAND_X, 200 - GLOW_RAND_Y), grau(64));
}

std::vector<uint16_t> beim_klick;
void klick_merken(Menue_Icon*, uint32_t) { beim_klick = seite(); }

TEST_F(Glow, AnIconGlowsAStepPerPassUnderTheMouseAndFadesWhenItLeaves) {
  auto& t = tabelle({icon(801, 200, 200, 40, 20), icon(802, 400, 200, 40, 20)});
  for (Menue_Icon& i : t) i.status |= STATUS_GLUEHEN;
  t[0].klick = &klick_merken;
  Menue_Screen_Icons_Hinzufuegen(t.data());
  Menue_Screen_Refresh(0, 0, -1, -1);
  const std::vector<uint16_t> vorher = seite();
  const uint16_t links = punkt(199, 210), innen = punkt(205, 205);

  skript::maus_bewegen(210, 210);
  pass();
  ASSERT_EQ(Menue_Get_Aktives_Icon(), &t[0]);
  EXPECT_EQ(Menue_Glow_Schritt_Holen(), 0);
  for (int s = 1; s <= GLOW_VOLL; ++s) {
    pass();
    EXPECT_EQ(Menue_Glow_Schritt_Holen(), s);
    if (s == 1) {
      EXPECT_NE(punkt(199, 210), links);
    }
  }
  pass();
  EXPECT_EQ(Menue_Glow_Schritt_Holen(), GLOW_VOLL);
  EXPECT_EQ(punkt(205, 205), innen);
  EXPECT_EQ(punkt(399, 210), grau(64)) << "the other icon does not glow";

  // A click takes the halo off before the click procedure draws.
  skript::maustaste(1, true);
  pass();
  skript::maustaste(1, false);
  pass();
  EXPECT_EQ(beim_klick, vorher);

  // Glowing again, then off the icon: the halo fades away.
  for (int s = 0; s < 12; ++s) pass();
  EXPECT_EQ(Menue_Glow_Schritt_Holen(), GLOW_VOLL);
  EXPECT_NE(seite(), vorher);
  skript::maus_bewegen(320, 400);
  pass();
  pass();
  EXPECT_EQ(Menue_Glow_Schritt_Holen(), 0);
  EXPECT_EQ(seite(), vorher);
}

// An icon that is only dragged (no click procedure) takes its halo off as
// the drag starts, as a clicked one does.
TEST_F(Glow, ADragOfAnIconWithoutAClickTakesTheHaloOff) {
  Menue_Move_Struktur mv;
  auto& t = tabelle({icon(801, 200, 200, 40, 20)});
  t[0].status |= STATUS_GLUEHEN;
  t[0].flags |= ICON_ZIEHBAR;
  t[0].move = &mv;
  Menue_Screen_Icons_Hinzufuegen(t.data());
  Menue_Screen_Refresh(0, 0, -1, -1);
  const uint16_t links = punkt(199, 210);
  skript::maus_bewegen(210, 210);
  for (int s = 0; s <= GLOW_VOLL + 1; ++s) pass();
  ASSERT_EQ(Menue_Glow_Schritt_Holen(), GLOW_VOLL);
  ASSERT_NE(punkt(199, 210), links);

  skript::maustaste(1, true);
  pass();
  ASSERT_EQ(Menue_Icon_Wird_Gezogen(), 1);
  EXPECT_EQ(Menue_Glow_Schritt_Holen(), 0);
  EXPECT_EQ(punkt(199, 210), links) << "the halo stays beside the lifted icon";
  skript::maustaste(1, false);
  pass();
  EXPECT_EQ(Menue_Icon_Wird_Gezogen(), 0);
}

TEST_F(Glow, AGlowGroupGlowsTogetherAndAQuickIconAtOnce) {
  auto& t = tabelle({icon(801, 200, 200, 40, 20), icon(802, 400, 200, 40, 20), icon(803, 200, 350, 40, 20)});
  for (Menue_Icon& i : t) i.status |= STATUS_GLUEHEN;
  t[0].flags |= ICON_SOFORT_INFO;
  t[0].glow_gruppe = t[1].glow_gruppe = 5;
  Menue_Screen_Icons_Hinzufuegen(t.data());
  Menue_Screen_Refresh(0, 0, -1, -1);
  skript::maus_bewegen(210, 210);
  pass();
  pass();
  EXPECT_EQ(Menue_Glow_Schritt_Holen(), GLOW_VOLL);
  EXPECT_NE(punkt(199, 210), grau(64));
  EXPECT_NE(punkt(399, 210), grau(64));
  EXPECT_EQ(punkt(199, 360), grau(64));
}

}  // namespace
