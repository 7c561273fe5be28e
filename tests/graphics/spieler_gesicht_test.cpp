/*
 * Builds portraits from a resource file of made-up parts and reads single pixels to tell which
 * part ended up on top. The parts have graded heights and a colour each, so a pixel names its
 * category and part. The fixture writes and opens that file, loads the parts from it and answers
 * the player lookups with functions of its own. The tests then vary the face word, the kit, the
 * target and the loaded file.
 */
#include "graphics/spieler_gesicht.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "graphics/bitmap.h"
#include "graphics/pic.h"
#include "graphics/resf_schreiber.h"
#include "graphics/resfile.h"
#include "graphics/spieler_bild_daten.h"
#include "platform/haken.h"
#include "platform/registry.h"
#include "support/umgebung.h"

namespace {

// The part drawn in the order base, 0, 2, 4, 5, 1, 6: each category's parts
// are rows 0..h-1 over the whole width, lower the later they come, so that a
// column of the portrait shows, top down, the categories in reverse order.
constexpr int kHoehe[8] = {36, 16, 31, 41, 26, 21, 11, 0};
// The high byte holds the category plus 1 and the low byte the part plus 1: category 3, part 0 is
// 0x0401. The value is not 0, which would be a hole.
uint16_t farbe(int kategorie, int teil) { return static_cast<uint16_t>((kategorie + 1) * 256 + teil + 1); }
constexpr uint16_t kTrikotBlau = 0x001F, kTrikotRand = 0x0800;

Resf_Bytes teil(int kategorie, int i) {
  Resf_Grafik g;
  if (kategorie == 7) {  // the shirt mask: 10 x 4 at (20, 36), its first pixel an outline
    g.breite = 10, g.hoehe = 4, g.platz_x = 20, g.platz_y = 36;
  } else {
    g.breite = 36, g.hoehe = kHoehe[kategorie];
  }
  for (int p = 0; p < g.breite * g.hoehe; ++p) {
    uint16_t wert = kategorie == 7 ? (p == 0 ? kTrikotRand : kTrikotBlau) : farbe(kategorie, i);
    // The last pixel is (35, 40), the lower right corner. No other part reaches it, so the hole is
    // still there when the finished picture is checked.
    if (kategorie == 3 && p == g.breite * g.hoehe - 1) wert = 0;  // a hole in the base
    g.daten.push_back(static_cast<uint8_t>(wert));
    g.daten.push_back(static_cast<uint8_t>(wert >> 8));
  }
  return Resf_Grafik_Payload(g);
}

// Player 1 counts as goalkeeper; other players get 200 and wear the field players' shirt.
int32_t lieblingsposition(int spnr) { return spnr == 1 ? SPIELER_POSITION_TORWART : 200; }
int32_t bildnummer(int spnr) { return spnr; }

class Portraits : public ::testing::Test {
 protected:
  void SetUp() override {
    ordner = testhilfe::temp_ordner("portraits");
    Resf_Schreiber w;
    for (int k = 0; k < SPIELER_GESICHT_KATEGORIEN; ++k)
      for (int i = 0; i < Spieler_Gesicht_Kategorien[k].teile; ++i)
        w.Setzen(static_cast<uint32_t>(Spieler_Gesicht_Kategorien[k].erste_resource + i), RESF_GRAFIK, teil(k, i));
    ASSERT_TRUE(w.Schreiben(ordner + "/teile.res"));
    datei = Init_ResFile_Zeile((ordner + "/teile.res").c_str(), 3);  // numbered from 0
    ASSERT_GE(datei, 0);
    // User pictures go to the temporary folder as well, so TearDown removes them with the rest.
    std::snprintf(App_Pfade.spieler_bilder, APP_PFAD_LAENGE, "%s", ordner.c_str());
    ASSERT_EQ(Spieler_Gesicht_Init(datei, 0), 1);
    // Field players' shirt (160, 32, 16), the goalkeeper's (16, 160, 32).
    trikot[0] = 160, trikot[1] = 32, trikot[2] = 16;
    trikot[24] = 16, trikot[25] = 160, trikot[26] = 32;
  }
  void TearDown() override {
    Spieler_Gesicht_DeInit();
    DeInit_ResFile(datei);
    std::filesystem::remove_all(ordner);
  }
  static uint16_t at(const Bitmap* b, int x, int y) { return reinterpret_cast<uint16_t*>(b->pixel)[y * b->breite + x]; }

  std::string ordner;
  int datei = -1;
  // Members are constructed before SetUp runs, so both lookups are in place when the parts are
  // loaded.
  Haken_Fuer<int32_t (*)(int)> lieblingsposition_{Spieler_Bild_Daten.lieblingsposition, &lieblingsposition};
  Haken_Fuer<int32_t (*)(int)> bildnummer_{Spieler_Bild_Daten.bildnummer, &bildnummer};
  // Zeroed anew for each test; SetUp fills only bytes 0 to 2 and 24 to 26.
  uint8_t trikot[TRIKOTFARBEN_GROESSE] = {};
};

TEST_F(Portraits, PartsAreLaidInTheirOrderWithTheShirtLast) {
  // clang-format off
  const struct Fall {
    const char* name;
    // Each category reads its own bits of the word: 3 << 8 picks part 3 of category 2. In
    // categories 1 and 6 a value of 0 means no part. A value beyond the count gives the last part:
    // 31 in bits 8 to 12 gives 19, and 15 in bits 0 to 3 gives 14.
    uint32_t wert;
    int erwartet[7];  // part of the categories 6, 1, 5, 4, 2, 0, 3 seen top down; -1 none
  } faelle[] = {
      {"word 0", 0, {-1, -1, 0, 0, 0, 0, 0}},
      {"glasses and beard", 1u << 4 | 2u << 24, {2, 1, 0, 0, 0, 0, 0}},
      {"beyond the counts", 15u | 15u << 4 | 31u << 8 | 7u << 13 | 15u << 16 | 15u << 20 | 15u << 24,
       {2, 1, 9, 12, 19, 14, 6}},
      {"bits 28 to 30 are not read", 0x70000000u | 3u << 8, {-1, -1, 0, 0, 3, 0, 0}},
  };
  // clang-format on
  const int zeilen[7] = {5, 13, 18, 23, 28, 33, 38};
  // Heights fall in steps of 5 from 41 to 11, so each category shows in a band of its own and
  // zeilen takes one row from each. Row 13 lies in 11 to 15, below category 6 (11 high) but still
  // within category 1 (16 high).
  const int kategorien[7] = {6, 1, 5, 4, 2, 0, 3};
  for (const Fall& f : faelle) {
    Bitmap* bild = Spieler_Gesicht_Erzeugen(nullptr, 0, 0, 0, f.wert, 0, 0, trikot);
    ASSERT_NE(bild, nullptr);
    EXPECT_EQ(bild->breite * 100 + bild->hoehe, 36 * 100 + 41);
    // For word 0 and row 5, categories 6 and 1 have no part, so the search goes on to category 5,
    // part 0. It ends at the base at the latest, which has a part in each case.
    for (int i = 0; i < 7; ++i) {
      // Without a part the row shows the next category below it.
      int k = i, t = f.erwartet[i];
      while (t < 0) t = f.erwartet[++k];
      EXPECT_EQ(at(bild, 0, zeilen[i]), farbe(kategorien[k], t)) << f.name << ", row " << zeilen[i];
    }
    EXPECT_EQ(at(bild, 35, 40), 1) << f.name;  // the base's hole is black, not transparent
    Bitmap_Befreien(bild);
  }
}

TEST_F(Portraits, TheShirtTakesTheKitColourAndTheGoalkeepersOwn) {
  // The expected colour takes a sixteenth of each kit byte: (160, 32, 16) becomes (10, 2, 1).
  // Without a kit the shirt is 0xFA00.
  const struct Fall {
    int spnr;
    const uint8_t* trikot;
    uint16_t farbe;
  } faelle[] = {{0, trikot, Grafik_Farbe(10, 2, 1)}, {1, trikot, Grafik_Farbe(1, 10, 2)}, {0, nullptr, 0xFA00}};
  for (const Fall& f : faelle) {
    Bitmap* bild = Spieler_Gesicht_Erzeugen(nullptr, 0, 0, f.spnr, 0, 0, 0, f.trikot);
    // This is pixel (5, 2) of the mask, which starts at (20, 36).
    EXPECT_EQ(at(bild, 25, 38), f.farbe) << f.spnr;
    EXPECT_EQ(at(bild, 20, 36), 1);  // the mask's outline
    // One column left of the mask the base is unchanged.
    EXPECT_EQ(at(bild, 19, 38), farbe(3, 0));
    Bitmap_Befreien(bild);
  }
}

TEST_F(Portraits, PartsAndShirtStayInsideTheTarget) {
  Bitmap* ziel = Bitmap_Anlegen(30, 30, 16);
  // Only 20 x 25 of the 36 x 41 pixels fit from (10, 5). The shirt would start at (30, 41) and so
  // lies wholly outside.
  ASSERT_EQ(Spieler_Gesicht_Erzeugen(ziel, 10, 5, 0, 0, 0, 0, trikot), ziel);
  EXPECT_EQ(at(ziel, 29, 29), farbe(4, 0));  // the portrait's (19, 24)
  EXPECT_EQ(at(ziel, 9, 29), 0);
  Bitmap_Befreien(ziel);
}

TEST_F(Portraits, CopiesShrinkOrStretchAndKeepBlackVisibleOnATarget) {
  for (auto [w, h] : {std::pair{18, 20}, {36, 41}, {40, 20}, {72, 82}}) {
    Bitmap* kopie = Spieler_Gesicht_Kopie(nullptr, 0, 0, 0, 0, 0, 0, trikot, w, h);
    ASSERT_NE(kopie, nullptr);
    EXPECT_EQ(kopie->breite * 1000 + kopie->hoehe, w * 1000 + h);
    // Face word 0 has no part of categories 6 and 1, so category 5 is on top in this corner at
    // each size.
    EXPECT_EQ(at(kopie, 0, 0), farbe(5, 0)) << w;
    Bitmap_Befreien(kopie);
  }
  Bitmap* ziel = Bitmap_Anlegen(20, 20, 16);
  // With a target the copy is drawn there and nullptr comes back, so there is no bitmap to free.
  // Placed at (1, 1), its 18 x 20 pixels lose the last row at the target's edge.
  EXPECT_EQ(Spieler_Gesicht_Kopie(ziel, 1, 1, 0, 0, 0, 0, trikot, 18, 20), nullptr);
  EXPECT_EQ(at(ziel, 0, 0), 0);
  for (int y = 1; y < 20; ++y)
    for (int x = 1; x < 19; ++x) ASSERT_NE(at(ziel, x, y), 0) << x << "," << y;
  Bitmap_Befreien(ziel);
}

TEST_F(Portraits, AUserPictureStandsInForTheFaceAndItsLackFallsBack) {
  Bitmap* eigen = Bitmap_Anlegen(36, 41, 16);
  for (int i = 0; i < 36 * 41; ++i) reinterpret_cast<uint16_t*>(eigen->pixel)[i] = 0x5AB5;
  // bildnummer() returns the player's own number, so this picture belongs to player 7, while
  // player 8 has none and gets the parts.
  ASSERT_EQ(Pic_User_Bild_Schreiben(7, eigen, PIC_SPIELER), 1);
  Bitmap_Befreien(eigen);
  Bitmap* mit = Spieler_Gesicht_Erzeugen(nullptr, 0, 0, 7, SPIELER_GESICHT_USER_BILD, 0, 0, trikot);
  EXPECT_EQ(at(mit, 0, 0), 0x5AB5);
  EXPECT_EQ(at(mit, 25, 38), 0x5AB5);  // no shirt over it
  Bitmap* ohne = Spieler_Gesicht_Erzeugen(nullptr, 0, 0, 8, SPIELER_GESICHT_USER_BILD, 0, 0, trikot);
  EXPECT_EQ(at(ohne, 0, 38), farbe(3, 0));
  Bitmap_Befreien(mit);
  Bitmap_Befreien(ohne);
}

TEST_F(Portraits, WithoutPartsNothingIsDrawnAndAFailedLoadKeepsNothing) {
  Spieler_Gesicht_DeInit();
  EXPECT_EQ(Spieler_Gesicht_Teil(0, 0, nullptr, nullptr), nullptr);
  EXPECT_EQ(Spieler_Gesicht_Tiefe(), 16);
  // Without parts a bitmap of full size still comes back, filled with 0.
  Bitmap* leer = Spieler_Gesicht_Erzeugen(nullptr, 0, 0, 0, 0, 0, 0, trikot);
  for (int i = 0; i < 36 * 41; ++i) ASSERT_EQ(reinterpret_cast<uint16_t*>(leer->pixel)[i], 0);
  Bitmap_Befreien(leer);
  // An empty copy laid on a target is black, never a hole.
  Bitmap* ziel = Bitmap_Anlegen(18, 20, 16);
  Spieler_Gesicht_Kopie(ziel, 0, 0, 0, 0, 0, 0, trikot, 18, 20);
  for (int i = 0; i < 18 * 20; ++i) ASSERT_EQ(reinterpret_cast<uint16_t*>(ziel->pixel)[i], 1);
  Bitmap_Befreien(ziel);

  // A container missing the last shirt mask loads nothing.
  Resf_Schreiber w;
  // Categories 0 to 6 are complete and one mask is there, yet the load has to fail as a whole: not
  // even part 0 of category 0 is kept.
  for (int k = 0; k < 7; ++k)
    for (int i = 0; i < Spieler_Gesicht_Kategorien[k].teile; ++i)
      w.Setzen(static_cast<uint32_t>(Spieler_Gesicht_Kategorien[k].erste_resource + i), RESF_GRAFIK, teil(k, i));
  w.Setzen(6204, RESF_GRAFIK, teil(7, 0));
  ASSERT_TRUE(w.Schreiben(ordner + "/kurz.res"));
  const int kurz = Init_ResFile_Zeile((ordner + "/kurz.res").c_str(), 4);
  EXPECT_EQ(Spieler_Gesicht_Init(kurz, 0), 0);
  EXPECT_EQ(Spieler_Gesicht_Teil(0, 0, nullptr, nullptr), nullptr);
  DeInit_ResFile(kurz);
  // A failed load does not stop a later one from the complete file.
  EXPECT_EQ(Spieler_Gesicht_Init(datei, 0), 1);
  int32_t x = -1, y = -1;
  ASSERT_NE(Spieler_Gesicht_Teil(7, 0, &x, &y), nullptr);
  EXPECT_EQ(x * 100 + y, 20 * 100 + 36);
  // Part 0 of categories 1 and 6 is the empty choice, although the file holds a graphic for it.
  EXPECT_EQ(Spieler_Gesicht_Teil(1, 0, nullptr, nullptr), nullptr);
  EXPECT_EQ(Spieler_Gesicht_Teil(6, 0, nullptr, nullptr), nullptr);
}

}  // namespace
