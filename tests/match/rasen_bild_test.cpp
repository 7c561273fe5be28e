/*
 * Checks the pitch picture as pixels in memory, as a file on disk and as part of the program
 * start. Known pitch points are projected onto the picture, and their colour must equal line white
 * or grass green exactly. Saving depends on a folder that already exists, both when called
 * directly and when the whole program starts. A missing folder must neither be created nor stop
 * the start.
 */
#include "match/rasen_bild.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "graphics/bilddatei.h"
#include "graphics/bitmap.h"
#include "match/spielfeld_masse.h"
#include "support/programm.h"
#include "support/umgebung.h"

namespace {

// Reads the picture as 16-bit pixels in rows of exactly breite. The projected point must fall
// inside the picture, since bx and by index the pixels directly.
uint16_t pixel_bei(const Bitmap* b, float x, float y, float z = 0) {
  int32_t bx = 0, by = 0;
  Spielfeld_Nach_Screen_Gross(nullptr, x, y, z, &bx, &by);
  return reinterpret_cast<const uint16_t*>(b->pixel)[static_cast<std::size_t>(by) * b->breite + bx];
}

TEST(RasenBild, TheMarkingsLieWhereThePitchGeometryPutsThem) {
  Bitmap* b = Rasen_Bild_Bauen();
  ASSERT_NE(b, nullptr);
  ASSERT_EQ(b->breite, RASEN_BILD_BREITE);
  ASSERT_EQ(b->hoehe, RASEN_BILD_HOEHE);
  const auto linie = static_cast<uint16_t>(Grafik_Farbe_Tiefe(16, 255, 255, 255));
  const auto rasen = static_cast<uint16_t>(Grafik_Farbe_Tiefe(16, 34, 102, 51));
  struct Punkt {
    float x, y, z;
    // False for bare grass: (5700, 3803) lies 500 from the centre spot, well within the circle of
    // radius 915.
    bool auf_linie;
  } punkte[] = {
      {3000, 0, 0, true},
      {3000, 6806, 0, true},
      {5400, 2000, 0, true},
      {0, 5000, 0, true},
      {1632, 3000, 0, true},
      {9168, 4000, 0, true},
      {550, 3000, 0, true},
      {1100, 3403, 0, true},
      {5400 + 915, 3403, 0, true},
      {0, 2953, 150, true},
      {0, 3403, 300, true},
      {-250, 3000, 0, true},
      {3000, 7056, 0, true},
      {2700, 3403, 0, false},
      {1300, 3000, 0, false},
      {5400 + 300, 3403 + 400, 0, false},
      // The arc outside the penalty area, not inside it.
      {1100 + 915, 3403, 0, true},
      {1100 - 915 + 10, 3403 + 400, 0, false},
  };
  for (const Punkt& p : punkte)
    EXPECT_EQ(pixel_bei(b, p.x, p.y, p.z), p.auf_linie ? linie : rasen) << p.x << " " << p.y << " " << p.z;
  Bitmap_Befreien(b);
}

TEST(RasenBild, WrittenOnlyIntoAFolderThatExists) {
  const std::string ordner = testhilfe::temp_ordner("rasen");
  EXPECT_FALSE(Rasen_Bild_Speichern(ordner + "/fehlt"));
  // A failed save must not leave the folder behind either.
  EXPECT_FALSE(std::filesystem::exists(ordner + "/fehlt"));
  EXPECT_FALSE(Rasen_Bild_Speichern(""));
  ASSERT_TRUE(Rasen_Bild_Speichern(ordner));
  int32_t breite = 0, hoehe = 0, tiefe = 0;
  ASSERT_EQ(TGA_Kopf_Lesen((ordner + "/" + RASEN_BILD_DATEI).c_str(), &breite, &hoehe, &tiefe), 1);
  EXPECT_EQ(breite, RASEN_BILD_BREITE);
  EXPECT_EQ(hoehe, RASEN_BILD_HOEHE);
  // The file holds 24 bits per pixel although the picture is built with 16.
  EXPECT_EQ(tiefe, 24);
}

// The callback takes no argument, so its mark lives at file level and has to be cleared before
// each run.
bool schleife_erreicht = false;
void schleife() { schleife_erreicht = true; }

TEST(RasenBild, TheStartGoesOnWithoutThePictureFolderAndFillsItWhenItIsThere) {
  testhilfe::eingabe_neu();
  schleife_erreicht = false;
  const testhilfe::Programmlauf ohne = testhilfe::programm_laufen_lassen("rasen_ohne", "", &schleife);
  EXPECT_EQ(ohne.ergebnis, 0);
  EXPECT_TRUE(schleife_erreicht);
  EXPECT_FALSE(std::filesystem::exists(ohne.app + "/" + RASEN_BILD_ORDNER));

  // The same installation with the folder made for the picture.
  const std::string ordner = testhilfe::temp_ordner("rasen_mit");
  ASSERT_TRUE(testhilfe::demo_installation(ordner + "/app", ordner + "/registry.txt"));
  // Only this folder is added to the demo installation; the start itself has to write the picture
  // into it.
  std::filesystem::create_directory(ordner + "/app/" + RASEN_BILD_ORDNER);
  testhilfe::eingabe_neu();
  schleife_erreicht = false;
  const testhilfe::Programmlauf mit = testhilfe::programm_laufen_lassen_auf(ordner + "/app", ordner + "/registry.txt",
                                                                            "rasen_mit_lauf", &schleife);
  EXPECT_EQ(mit.ergebnis, 0);
  EXPECT_TRUE(schleife_erreicht);
  EXPECT_TRUE(std::filesystem::exists(mit.app + "/" + RASEN_BILD_ORDNER + "/" + RASEN_BILD_DATEI));
  testhilfe::eingabe_neu();
}

}  // namespace
