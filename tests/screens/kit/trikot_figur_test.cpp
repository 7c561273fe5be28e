// A player's kit figure: the match view's figure frames in his club's kit,
// drawn from the demo installation's pictures.
#include "screens/kit/trikot_figur.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "graphics/bitmap.h"
#include "graphics/resfile.h"
#include "match/trikot_farben.h"
#include "records/spieler.h"
#include "records/team.h"
#include "records/wert_zugriff.h"
#include "support/umgebung.h"

namespace {

// Puts the demo's picture file into row 0 of the global resource table and creates three clubs
// with known kit colours, so that the tests can recognise a kit by counting pixels of its shirt
// colour. The row's former handle is kept and put back afterwards, because the table outlives the
// test.
class TrikotFigur : public ::testing::Test {
 protected:
  void SetUp() override {
    zeile_vorher = Resource_Datei_Tabelle[0].handle;
    datei = Init_ResFile((testhilfe::demo_app() + "/resfile/resf_scr.res").c_str());
    ASSERT_GE(datei, 0);
    Resource_Datei_Tabelle[0].handle = datei;
    ASSERT_TRUE(Team_Tabelle_Anlegen(3));
    // Club 0 in red with white second colours, club 1 red too but blue away,
    // club 2 in red, red and red.
    farben_setzen(0, {200, 20, 20}, {240, 240, 240}, {20, 20, 200});
    farben_setzen(1, {200, 20, 20}, {20, 20, 200}, {20, 200, 20});
    farben_setzen(2, {200, 20, 20}, {200, 20, 20}, {200, 20, 20});
  }
  void TearDown() override {
    Team_Freigeben(1);
    // The old handle returns before the file is closed, so the table never refers to a closed
    // file.
    Resource_Datei_Tabelle[0].handle = zeile_vorher;
    DeInit_ResFile(datei);
  }
  struct Rgb {
    int r, g, b;
  };
  // Fills the club's colour record, three bytes a colour: entries 0 to 2 are the shirts of the
  // three kits, 3 to 5 their second colours, 8 the keeper's. For k = 1 the shirt lies at bytes 3
  // to 5 and the second colour at 12 to 14.
  static void farben_setzen(int team, Rgb heim, Rgb aus, Rgb alt) {
    uint8_t f[TRIKOT_FARBEN_BYTES] = {};
    const Rgb kits[3] = {heim, aus, alt};
    for (int k = 0; k < 3; ++k) {
      f[3 * k] = static_cast<uint8_t>(kits[k].r), f[3 * k + 1] = static_cast<uint8_t>(kits[k].g);
      f[3 * k + 2] = static_cast<uint8_t>(kits[k].b);
      for (int c = 0; c < 3; ++c) f[3 * (3 + k) + c] = 250;  // second colours white
    }
    // The keeper in yellow.
    f[3 * 8] = 230, f[3 * 8 + 1] = 200, f[3 * 8 + 2] = 20;
    Team_Zeiger(TEAM_FARBEN, team, f, WERT_SCHREIBEN);
  }
  // The pixels of the figure picture in one of the five shades of a colour.
  static int in_farbe(const Bitmap* b, Rgb c) {
    // A set, because neighbouring shades may fall on the same 16-bit value and each pixel must
    // count once.
    std::set<uint16_t> schatten;
    for (int i = 0; i < 5; ++i)
      schatten.insert(static_cast<uint16_t>(Grafik_Farbe_Tiefe(b->bits, Farbe_Schattieren(c.r, 6 * i) * 4,
                                                               Farbe_Schattieren(c.g, 6 * i) * 4,
                                                               Farbe_Schattieren(c.b, 6 * i) * 4)));
    int n = 0;
    const auto* px = reinterpret_cast<const uint16_t*>(b->pixel);
    for (int i = 0; i < b->breite * b->hoehe; ++i) n += schatten.count(px[i]) ? 1 : 0;
    return n;
  }
  // Counts pixels of value 0, which these tests take as transparent.
  static int durchsichtig(const Bitmap* b) {
    int n = 0;
    const auto* px = reinterpret_cast<const uint16_t*>(b->pixel);
    for (int i = 0; i < b->breite * b->hoehe; ++i) n += px[i] == 0 ? 1 : 0;
    return n;
  }

  int datei = -1, zeile_vorher = -1;
};

TEST_F(TrikotFigur, FieldPlayerAndKeeperTurnThroughEightViewsInTheClubsKit) {
  EXPECT_EQ(Trikot_Figur_Ressource(SP_POSITION_TORWART), TRIKOT_FIGUR_TORWART);
  EXPECT_EQ(Trikot_Figur_Ressource(1), TRIKOT_FIGUR_FELDSPIELER);
  // A position of -1 also falls to the field player; only the keeper's position selects the other
  // picture.
  EXPECT_EQ(Trikot_Figur_Ressource(-1), TRIKOT_FIGUR_FELDSPIELER);
  for (int32_t ressource : {TRIKOT_FIGUR_FELDSPIELER, TRIKOT_FIGUR_TORWART}) {
    SCOPED_TRACE(ressource);
    int bilder = 0;
    // Starts at a value the call must overwrite, so the 0 checked below cannot be left over.
    uint32_t paar = 99;
    Bitmap* b = Spieler_Portrait_Trikot_Zeichnen(-1, &bilder, 0, -1, ressource, &paar);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(bilder, 8);
    EXPECT_EQ(paar, 0u);
    // The views lie side by side in one bitmap, so its width must divide evenly by their number.
    EXPECT_EQ(b->breite % bilder, 0);
    EXPECT_GT(b->hoehe, 10);
    // Every frame shows the figure on a transparent ground.
    const int w = b->breite / bilder;
    for (int k = 0; k < bilder; ++k) {
      Bitmap* rahmen = Bitmap_Anlegen(w, b->hoehe, b->bits);
      const auto* von = reinterpret_cast<const uint16_t*>(b->pixel);
      auto* nach = reinterpret_cast<uint16_t*>(rahmen->pixel);
      // Copies view k out of the strip: its columns begin at k * w, while a source row is the
      // whole strip wide.
      for (int y = 0; y < b->hoehe; ++y)
        for (int x = 0; x < w; ++x) nach[y * w + x] = von[y * b->breite + k * w + x];
      // Some pixels transparent but not all: the view is neither a filled block nor empty.
      EXPECT_GT(durchsichtig(rahmen), 0) << k;
      EXPECT_LT(durchsichtig(rahmen), w * b->hoehe) << k;
      Bitmap_Befreien(rahmen);
    }
    // The field player wears the club's shirt, the keeper his own.
    if (ressource == TRIKOT_FIGUR_TORWART)
      EXPECT_GT(in_farbe(b, {230, 200, 20}), 0);
    else
      EXPECT_GT(in_farbe(b, {200, 20, 20}), 0);
    Bitmap_Befreien(b);
  }
}

TEST_F(TrikotFigur, AgainstAClubOfTheSameColourTheAwayKitIsWorn) {
  int bilder = 0;
  uint32_t paar = 0;
  // Club 1 plays club 0, and both have red first shirts.
  Bitmap* b = Spieler_Portrait_Trikot_Zeichnen(-1, &bilder, 1, 0, TRIKOT_FIGUR_FELDSPIELER, &paar);
  ASSERT_NE(b, nullptr);
  // The low 16 bits of paar hold the kit chosen for the drawn club, here 1, its blue one; the
  // upper bits are masked off.
  EXPECT_EQ(paar & 0xFFFF, 1u);
  EXPECT_GT(in_farbe(b, {20, 20, 200}), 0);
  EXPECT_EQ(in_farbe(b, {200, 20, 20}), 0);
  Bitmap_Befreien(b);
  // A club whose every kit is alike keeps its first one.
  b = Spieler_Portrait_Trikot_Zeichnen(-1, &bilder, 2, 0, TRIKOT_FIGUR_FELDSPIELER, &paar);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(paar & 0xFFFF, 0u);
  EXPECT_GT(in_farbe(b, {200, 20, 20}), 0);
  Bitmap_Befreien(b);
}

// The club editor's figures wear the kit chosen there; the keeper keeps his own.
TEST_F(TrikotFigur, EachOfTheThreeKitsIsShownOnItsOwn) {
  const Rgb kits[3] = {{200, 20, 20}, {20, 20, 200}, {20, 200, 20}};  // club 1's shirts
  for (int satz = 0; satz < 3; ++satz) {
    SCOPED_TRACE(satz);
    int bilder = 0;
    Bitmap* b = Trikot_Figur_Im_Satz(1, satz, TRIKOT_FIGUR_FELDSPIELER, &bilder);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(bilder, 8);
    // The chosen kit's shirt must appear and the other two must not: for satz 1 blue is found, red
    // and green are absent.
    for (int k = 0; k < 3; ++k)
      if (k == satz)
        EXPECT_GT(in_farbe(b, kits[k]), 0);
      else
        EXPECT_EQ(in_farbe(b, kits[k]), 0) << k;
    Bitmap_Befreien(b);
  }
  int bilder = 0;
  Bitmap* torwart = Trikot_Figur_Im_Satz(1, 1, TRIKOT_FIGUR_TORWART, &bilder);
  ASSERT_NE(torwart, nullptr);
  EXPECT_GT(in_farbe(torwart, {230, 200, 20}), 0);
  Bitmap_Befreien(torwart);
  // Kits run from 0 to 2 and the fixture has clubs 0 to 2, so kit 3 and club 7 both give null. The
  // picture count is then 0 as well.
  EXPECT_EQ(Trikot_Figur_Im_Satz(1, 3, TRIKOT_FIGUR_FELDSPIELER, &bilder), nullptr);
  EXPECT_EQ(Trikot_Figur_Im_Satz(7, 0, TRIKOT_FIGUR_FELDSPIELER, &bilder), nullptr);
  EXPECT_EQ(bilder, 0);
}

TEST_F(TrikotFigur, NoClubOrNoPictureDrawsNothing) {
  struct Fall {
    int team;
    int32_t ressource;
  };
  // No club, a club beyond the table, and a resource number without a figure. The null last
  // argument shows that the kit result may be left out.
  for (const Fall& f : {Fall{-1, TRIKOT_FIGUR_FELDSPIELER}, Fall{7, TRIKOT_FIGUR_FELDSPIELER}, Fall{0, 5}}) {
    // Not 0 beforehand, so the check proves that a failed call resets the count.
    int bilder = 5;
    EXPECT_EQ(Spieler_Portrait_Trikot_Zeichnen(-1, &bilder, f.team, -1, f.ressource, nullptr), nullptr);
    EXPECT_EQ(bilder, 0);
  }
}

}  // namespace
