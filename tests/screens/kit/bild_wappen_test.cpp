/*
 * Checks which crest a club gets and at what size, by drawing it and reading single pixels. For
 * every test the fixture builds a small resource file with three crests of different colours, puts
 * it in the first row of the global resource table and sets up four clubs with delivered or user
 * crests. The colour at a pixel then tells which picture was drawn. The table row and the team
 * table are global, so the teardown has to undo them.
 */
#include "screens/kit/bild_wappen.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "graphics/bitmap.h"
#include "graphics/pic.h"
#include "graphics/resf_schreiber.h"
#include "graphics/resfile.h"
#include "records/team.h"
#include "records/wert_zugriff.h"
#include "platform/registry.h"
#include "support/umgebung.h"

namespace {

// A different non-zero colour for each crest, since 0 is the transparent pixel: crest 3 gives
// 0x2003.
uint16_t wappen_farbe(int nummer) { return static_cast<uint16_t>(0x2000 + nummer); }

// Crest n: 40 x 40 of its own colour with a transparent top-left corner.
Resf_Bytes wappen(int nummer) {
  Resf_Grafik g;
  g.breite = 40, g.hoehe = 40;
  for (int i = 0; i < 40 * 40; ++i) {
    const uint16_t p = i == 0 ? 0 : wappen_farbe(nummer);
    // Low byte first, so 0x2003 is stored as 03 20 and reads back as one 16-bit pixel.
    g.daten.push_back(static_cast<uint8_t>(p));
    g.daten.push_back(static_cast<uint8_t>(p >> 8));
  }
  return Resf_Grafik_Payload(g);
}

class Wappen : public ::testing::Test {
 protected:
  void SetUp() override {
    ordner = testhilfe::temp_ordner("wappen");
    Resf_Schreiber w;
    for (int n : {3, BILD_WAPPEN_LEER, BILD_WAPPEN_LETZTES})
      w.Setzen(static_cast<uint32_t>(BILD_WAPPEN_RESOURCE + n), RESF_GRAFIK, wappen(n));
    ASSERT_TRUE(w.Schreiben(ordner + "/wappen.res"));
    datei = Init_ResFile_Zeile((ordner + "/wappen.res").c_str(), 6);  // numbered from 0
    ASSERT_GE(datei, 0);
    zeile_vorher = Resource_Datei_Tabelle[0].handle;
    Resource_Datei_Tabelle[0].handle = datei;
    // Set before the user picture is written below, so that it lands in the temporary folder and
    // goes when that is removed.
    std::snprintf(App_Pfade.wappen, APP_PFAD_LAENGE, "%s", ordner.c_str());
    ASSERT_TRUE(Team_Tabelle_Anlegen(4));
    Team_Wert(TEAM_WAPPEN_NR, 0, 3, WERT_SCHREIBEN);
    Team_Wert(TEAM_WAPPEN_NR, 1, 750, WERT_SCHREIBEN);
    for (int t : {2, 3}) {  // user crests 11 (on disk) and 12 (missing)
      Team_Wert(TEAM_WAPPEN_NR, t, 9 + t, WERT_SCHREIBEN);
      Team_Wert(TEAM_STATUS, t, TEAM_STATUS_EIGENES_WAPPEN, WERT_BITS_SETZEN);
    }
    Bitmap* eigen = Bitmap_Anlegen(40, 40, 16);
    for (int i = 0; i < 40 * 40; ++i) reinterpret_cast<uint16_t*>(eigen->pixel)[i] = 0x7777;
    ASSERT_EQ(Pic_User_Bild_Schreiben(11, eigen, PIC_WAPPEN), 1);
    Bitmap_Befreien(eigen);
  }
  void TearDown() override {
    Team_Freigeben(1);
    // The old handle goes back before the file is closed, so the table never refers to a closed
    // file.
    Resource_Datei_Tabelle[0].handle = zeile_vorher;
    DeInit_ResFile(datei);
    std::filesystem::remove_all(ordner);
  }
  // Rows follow each other without padding. Nothing checks the range, so x and y must lie inside
  // the bitmap.
  static uint16_t at(const Bitmap* b, int x, int y) { return reinterpret_cast<uint16_t*>(b->pixel)[y * b->breite + x]; }

  std::string ordner;
  int datei = -1, zeile_vorher = -1;
};

TEST_F(Wappen, EachClubDrawsItsCrestAtTheSizeAsked) {
  const struct Fall {
    const char* name;
    // A measure of -1 is left open: with both open the crest keeps its 40 x 40, with one given the
    // other follows, so 32 and -1 give 32 x 32.
    int team, breite, hoehe;
    int w, h;
    uint16_t farbe;  // at the bottom right
  } faelle[] = {
      {"a club's own size", 0, -1, -1, 40, 40, wappen_farbe(3)},
      {"no club: the empty crest", -1, -1, -1, 40, 40, wappen_farbe(BILD_WAPPEN_LEER)},
      {"a team number from outside", 9999, -1, -1, 40, 40, wappen_farbe(BILD_WAPPEN_LEER)},
      {"numbers beyond 599", 1, -1, -1, 40, 40, wappen_farbe(BILD_WAPPEN_LETZTES)},
      {"width alone", 0, 32, -1, 32, 32, wappen_farbe(3)},
      {"height alone", 0, -1, 20, 20, 20, wappen_farbe(3)},
      {"enlarged", 0, 50, 60, 50, 60, wappen_farbe(3)},
      {"a user crest", 2, 26, 26, 26, 26, 0x7777},
  };
  for (const Fall& f : faelle) {
    // Without a target the result is a new bitmap, which the caller must free.
    Bitmap* bild = Bild_Wappen_Zeichnen(f.team, nullptr, 0, 0, 1, f.breite, f.hoehe);
    ASSERT_NE(bild, nullptr) << f.name;
    // Both measures in one number, 50 x 60 being 50060, so a single check covers them.
    EXPECT_EQ(bild->breite * 1000 + bild->hoehe, f.w * 1000 + f.h) << f.name;
    EXPECT_EQ(at(bild, f.w - 1, f.h - 1), f.farbe) << f.name;
    Bitmap_Befreien(bild);
  }
  EXPECT_EQ(Bild_Wappen_Zeichnen(3, nullptr, 0, 0, 1, -1, -1), nullptr);  // its user file is missing
}

// The status bit alone tells the user crest from the delivered one: the
// same number 750 is the last delivered crest without it, and the user's own
// picture 750 with it (a user number is never cut to the delivered range).
TEST_F(Wappen, TheUserCrestFlagDecidesWhatTheNumberMeans) {
  Bitmap* eigen = Bitmap_Anlegen(40, 40, 16);
  for (int i = 0; i < 40 * 40; ++i) reinterpret_cast<uint16_t*>(eigen->pixel)[i] = 0x5555;
  ASSERT_EQ(Pic_User_Bild_Schreiben(750, eigen, PIC_WAPPEN), 1);
  Bitmap_Befreien(eigen);
  // The last pass clears the bit again while picture 750 is still on disk, so the file alone must
  // not bring up the user crest.
  for (const bool flag : {false, true, false}) {
    Team_Wert(TEAM_STATUS, 1, TEAM_STATUS_EIGENES_WAPPEN, flag ? WERT_BITS_SETZEN : WERT_BITS_LOESCHEN);
    Bitmap* bild = Bild_Wappen_Zeichnen(1, nullptr, 0, 0, 1, -1, -1);
    ASSERT_NE(bild, nullptr) << flag;
    EXPECT_EQ(at(bild, 39, 39), flag ? 0x5555 : wappen_farbe(BILD_WAPPEN_LETZTES)) << flag;
    Bitmap_Befreien(bild);
  }
}

TEST_F(Wappen, OnATargetTheCrestIsDrawnThroughItsTransparentPixelsOrOver) {
  Bitmap* ziel = Bitmap_Anlegen(50, 50, 16);
  for (int transparent : {1, 0}) {
    for (int i = 0; i < 50 * 50; ++i) reinterpret_cast<uint16_t*>(ziel->pixel)[i] = 0x1111;
    // With a target, nullptr is the expected result and the pixels tell whether it was drawn.
    EXPECT_EQ(Bild_Wappen_Zeichnen(0, ziel, 5, 6, transparent, -1, -1), nullptr);
    EXPECT_EQ(at(ziel, 5, 6), transparent ? 0x1111 : 0) << transparent;
    // The 40 x 40 crest placed at 5, 6 ends at 5 + 39 = 44 and 6 + 39 = 45; the next pixel
    // diagonally must still be background.
    EXPECT_EQ(at(ziel, 44, 45), wappen_farbe(3));
    EXPECT_EQ(at(ziel, 45, 46), 0x1111);
  }
  Bitmap_Befreien(ziel);
}

}  // namespace
