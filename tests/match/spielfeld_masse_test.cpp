// The pitch record, the projection into the scene and back, direction codes,
// depth order, the camera with its clamps, edge scrolling and the view's
// questions about the match.
#include "match/spielfeld_masse.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <memory>
#include <vector>

#include "host/skript.h"
#include "match/spielfeld.h"
#include "platform/fenster.h"
#include "support/programm.h"

namespace {

// Checks the pitch geometry and the view built on it, mostly by running tables of cases with fixed
// expected numbers. The helper here makes a fresh match with just the orientation set, so no case
// inherits another's camera or window. Pitch coordinates are centimetres and scene coordinates are
// pixels; the centre spot's scene point (1197, 358), pinned in the projection table, is used again
// when the camera is put on it. The camera tests share a fixture whose match and frame values
// persist between calls within one test, so order matters there and cases reset what they read.
std::unique_ptr<Spielfeld> spiel(bool gedreht = false) {
  auto s = std::make_unique<Spielfeld>();
  s->Ansicht_Gedreht = gedreht;
  return s;
}

TEST(SpielfeldMasse, TheRecordHoldsTheLinesOfBothHalves) {
  Spielfeld_Masse m{};
  // The return value 4318 is 3403 + 915, as far above the middle of the width as mittelkreis_unten
  // (2488) lies below it.
  EXPECT_EQ(Spielfeld_Masse_Init(&m), 4318);
  EXPECT_EQ(m.laenge, 10800);
  EXPECT_EQ(m.breite, 6806);
  EXPECT_EQ(m.pfosten_unten[1], 2953);
  // The posts stand 450 either side of the middle of the width: 3403 - 450 = 2953 and 3403 + 450 =
  // 3853.
  EXPECT_EQ(m.pfosten_oben[0], 3853);
  EXPECT_EQ(m.elfmeter_x[0], 1100);
  // The far half mirrors the near one along the length: 10800 - 1100 = 9700.
  EXPECT_EQ(m.elfmeter_x[1], 9700);
  EXPECT_EQ(m.strafraum_x[1], 9168);
  EXPECT_EQ(m.torraum_x[1], 10250);
  EXPECT_EQ(m.mittelkreis_unten, 2488);
}

// The negative halves are the telling cases: adding 0.5 and taking the floor would turn -0.5 into
// 0 and -1.5 into -1.
TEST(Spielszene, RoundingTakesHalvesAwayFromZero) {
  const struct {
    float v;
    int32_t erwartet;
  } faelle[] = {{0.0f, 0}, {0.5f, 1}, {-0.5f, -1}, {1.49f, 1}, {-1.5f, -2}, {-2.4f, -2}};
  for (const auto& f : faelle) EXPECT_EQ(Spielszene_Runden(f.v), f.erwartet) << f.v;
}

struct Projektionsfall {
  const char* name;
  bool gedreht;
  float x, y, z;
  int32_t bild_x, bild_y;
};

// The projection is linear on the ground, so the centre spot must be the midpoint of two opposite
// corners: (933 + 1461) / 2 = 1197 and (67 + 649) / 2 = 358. The turned rows agree: (36 + 2364) /
// 2 = 1200 and (424 + 292) / 2 = 358.
TEST(Spielszene, CornersAndCentreLandOnTheDiamondOfTheSmallScene) {
  const Projektionsfall faelle[] = {
      {"Ursprung", false, 0, 0, 0, 933, 67},
      {"ferne Ecke", false, 10800, 6806, 0, 1461, 649},
      {"Ecke x = 0, y = W", false, 0, 6806, 0, 33, 292},
      {"Ecke x = L, y = 0", false, 10800, 0, 0, 2361, 424},
      {"Anstosspunkt", false, 5400, 3403, 0, 1197, 358},
      // Turned, every point lands where its opposite did.
      {"Ursprung gedreht", true, 0, 0, 0, 36, 424},
      {"ferne Ecke gedreht", true, 10800, 6806, 0, 2364, 292},
      {"Anstosspunkt gedreht", true, 5400, 3403, 0, 1200, 358},
      // A metre up is about 13 pixels higher, either way round.
      {"ein Meter hoch", false, 5400, 3403, 100, 1197, 345},
      {"ein Meter hoch gedreht", true, 5400, 3403, 100, 1200, 345},
  };
  for (const Projektionsfall& f : faelle) {
    SCOPED_TRACE(f.name);
    const auto s = spiel(f.gedreht);
    // No expected coordinate is negative, so an output left unwritten shows up as -1.
    int32_t bx = -1;
    int32_t by = -1;
    EXPECT_EQ(Spielfeld_Nach_Screen_Klein(s.get(), f.x, f.y, f.z, &bx, &by), 0);
    EXPECT_EQ(bx, f.bild_x);
    EXPECT_EQ(by, f.bild_y);
  }
}

TEST(Spielszene, APitchPointComesBackWithinAPixelAtBothScalesAndOrientations) {
  using Hin = int32_t (*)(const Spielfeld*, float, float, float, int32_t*, int32_t*);
  using Her = int32_t (*)(const Spielfeld*, int32_t, int32_t, int32_t*, int32_t*);
  const struct {
    const char* name;
    Hin hin;
    Her her;
    // For the small scene, the 10800 cm of length drop 424 - 67 = 357 pixels, about 30.3 cm for
    // each pixel down, hence 31. Whole pixels lose that much, so the way back cannot be exact.
    int32_t pixel_cm;  // what one scene pixel spans on the pitch, at most
  } massstaebe[] = {{"klein", Spielfeld_Nach_Screen_Klein, Spielfeld_Screen_Klein_Zurueck, 31},
                    {"gross", Spielfeld_Nach_Screen_Gross, Spielfeld_Screen_Gross_Zurueck, 21}};
  for (const auto& m : massstaebe) {
    for (bool gedreht : {false, true}) {
      SCOPED_TRACE(std::string(m.name) + (gedreht ? " gedreht" : ""));
      const auto s = spiel(gedreht);
      for (int x = 0; x <= 10800; x += 1350) {
        // Six steps of 1134 end at 6804, just inside the far line at 6806, while the x steps reach
        // 10800 exactly.
        for (int y = 0; y <= 6806; y += 1134) {
          int32_t bx = 0, by = 0, px = 0, py = 0;
          m.hin(s.get(), static_cast<float>(x), static_cast<float>(y), 0.0f, &bx, &by);
          m.her(s.get(), bx, by, &px, &py);
          EXPECT_LE(std::abs(px - x), m.pixel_cm) << x << "," << y;
          EXPECT_LE(std::abs(py - y), m.pixel_cm) << x << "," << y;
        }
      }
    }
  }
  // The large picture of the pitch lines fits into 4000 x 1400.
  int32_t bx = 0, by = 0;
  // Unturned, this corner lies furthest right and the next one furthest down, as 2361 and 649 show
  // in the small scene, so these two bound the whole picture.
  Spielfeld_Nach_Screen_Gross(nullptr, 10800, 0, 0, &bx, &by);
  EXPECT_LT(bx, 4000);
  Spielfeld_Nach_Screen_Gross(nullptr, 10800, 6806, 0, &bx, &by);
  EXPECT_LT(by, 1400);
}

TEST(Spielszene, DirectionCodesRunClockwiseWithSteeperBordersDownward) {
  // clang-format off
  const struct {
    // Negative dy points up. Code 0 is up, 2 right, 4 down and 6 left, with the diagonals on the
    // odd numbers; no movement at all gives 2.
    float dx, dy;
    int32_t code;
  } faelle[] = {
      {0, 0, 2},    {0, -5, 0},    {0, 5, 4},    {5, 0, 2},     {-5, 0, 6},  {10, 10, 3},
      {10, -10, 1}, {-10, 10, 5},  {-10, -10, 7}, {10, -1, 2},  {-10, 1, 6},
      // atan 1.26 x 100 = 90: past the upward border of 86, short of the downward one of 100.
      {10, -12.6f, 0}, {10, 12.6f, 3}, {-10, -12.6f, 0}, {-10, 12.6f, 5},
  };
  // clang-format on
  for (const auto& f : faelle)
    EXPECT_EQ(Spielszene_Richtung(100, 200, 100 + f.dx, 200 + f.dy), f.code) << f.dx << "," << f.dy;
  // The angle is the arc tangent times 100, cut to a whole number: 78.5 becomes 78 for equal
  // sides. An upright line gives 156, not the 157 that a quarter turn would yield, and the signs
  // of both arguments drop out.
  EXPECT_EQ(Spielszene_Winkel(0.0f, 7.0f), 156);
  EXPECT_EQ(Spielszene_Winkel(-0.0f, -7.0f), 156);
  EXPECT_EQ(Spielszene_Winkel(10.0f, 10.0f), 78);
  EXPECT_FLOAT_EQ(Spielszene_Abstand(1, 2, 4, 6), 5.0f);
}

TEST(Spielszene, ActorsFurtherDownThePitchAreDrawnLater) {
  Spielfeld_Akteur a[4]{};
  const float y[4] = {300, 100, 300, 200};
  std::vector<const Spielfeld_Akteur*> zeiger;
  for (int i = 0; i < 4; ++i) {
    a[i].y = y[i];
    zeiger.push_back(&a[i]);
  }
  // The elements sorted are themselves pointers, so the comparison receives pointers to pointers,
  // as in the direct call below.
  std::qsort(zeiger.data(), zeiger.size(), sizeof zeiger[0], Spielszene_Tiefe_Vergleich);
  EXPECT_EQ(zeiger[0], &a[1]);
  EXPECT_EQ(zeiger[1], &a[3]);
  // Two actors share y = 300 and qsort promises no order for equals, so the last place is checked
  // by its value and not by its address.
  EXPECT_FLOAT_EQ(zeiger[3]->y, 300.0f);
  EXPECT_EQ(Spielszene_Tiefe_Vergleich(&zeiger[2], &zeiger[3]), 0);
}

class Kamera : public ::testing::Test {
 protected:
  void SetUp() override {
    s = spiel();
    werte.bilder_pro_sekunde = 35;
    setzen({4000, 3000, 0}, {6000, 3400, 0});
  }
  // Sets where the camera is and where it wants to go, but leaves Scroll_Position alone, so a test
  // can tell whether a call moved the window.
  void setzen(std::array<int32_t, 3> position, std::array<float, 3> ziel) {
    for (int k = 0; k < 3; ++k) {
      s->Kamera_Position[k] = position[k];
      s->Kamera_Ziel[k] = ziel[k];
    }
  }
  std::array<int32_t, 3> position() const {
    // Copied into a std::array because plain arrays would not compare by value in EXPECT_EQ.
    return {s->Kamera_Position[0], s->Kamera_Position[1], s->Kamera_Position[2]};
  }
  std::unique_ptr<Spielfeld> s;
  Spielfeld_Werte werte{};
};

TEST_F(Kamera, EachFrameTakesAQuarterOfTheGapSpreadOverHalfTheFrameRate) {
  // The quarter gap is (500, 100); at 35 frames a second it is spread over 17.
  // clang-format off
  const struct {
    const char* name;
    int32_t fps;
    bool zeitraffer;
    bool einrasten;
    // Steps are cut to whole centimetres: 500 / 17 = 29 and 100 / 17 = 5. At 0 or 3 frames, half
    // the rate is 0 or 1, and the whole quarter is taken at once. Zeitraffer takes four times the
    // step, multiplied before cutting: 2000 / 17 = 117, where 4 x 29 would give 116. With
    // kamera_einrasten a fifth of the gap is taken with no spreading: 2000 / 5 = 400 and 400 / 5 =
    // 80.
    std::array<int32_t, 3> erwartet;
  } faelle[] = {
      {"35 Bilder", 35, false, false, {4029, 3005, 0}},
      {"nicht gemessen", 0, false, false, {4500, 3100, 0}},
      {"3 Bilder", 3, false, false, {4500, 3100, 0}},
      {"Zeitraffer springt", 35, true, false, {4117, 3023, 0}},
      {"eingerastet", 35, false, true, {4400, 3080, 0}},
  };
  // clang-format on
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    // Each call moves the camera, so every case has to start from the same gap again.
    setzen({4000, 3000, 0}, {6000, 3400, 0});
    werte.bilder_pro_sekunde = f.fps;
    werte.Zeitraffer = f.zeitraffer;
    s->kamera_einrasten = f.einrasten;
    Spielszene_Kamera_Folgen(s.get(), &werte, false);
    EXPECT_EQ(position(), f.erwartet);
  }
}

TEST_F(Kamera, StandsWhilePausedOrSkippedAndWhenTheStepIsNothing) {
  werte.Pause = 1;
  Spielszene_Kamera_Folgen(s.get(), &werte, false);
  werte.Pause = 0;
  Spielszene_Kamera_Folgen(s.get(), &werte, true);
  EXPECT_EQ(position(), (std::array<int32_t, 3>{4000, 3000, 0}));
  EXPECT_EQ(s->Scroll_Position[0], 0);
  // Three centimetres away a quarter is nothing: the window is not touched either.
  setzen({4000, 3000, 0}, {4003, 3003, 0});
  // A marker value: (4000, 3000) projects to about x = 1065, and centring the window there would
  // give about 745.
  s->Scroll_Position[0] = 77;
  Spielszene_Kamera_Folgen(s.get(), &werte, false);
  EXPECT_EQ(s->Scroll_Position[0], 77);
}

TEST_F(Kamera, TheTargetStaysOffTheLinesAndTheWindowInsideTheScene) {
  // A ball far beyond a corner: the target is clamped where it is stored.
  setzen({800, 1360, 0}, {-2000.0f, 9000.0f, 0.0f});
  Spielszene_Kamera_Folgen(s.get(), &werte, false);
  EXPECT_FLOAT_EQ(s->Kamera_Ziel[0], 800.0f);
  EXPECT_FLOAT_EQ(s->Kamera_Ziel[1], 5440.0f);
  // At 35 frames a step falls to zero once the gap is under 68 cm, since 68 / 4 / 17 = 1. The
  // camera therefore stops short of the target on the side it came from, which is why the checks
  // are bounds and not equalities.
  for (int i = 0; i < 500; ++i) Spielszene_Kamera_Folgen(s.get(), &werte, false);
  // The camera settles within a step's worth of the clamped target.
  EXPECT_GE(s->Kamera_Position[0], 800);
  EXPECT_LE(s->Kamera_Position[1], 5440);
  EXPECT_GE(s->Scroll_Position[0], 0);
  EXPECT_GE(s->Scroll_Position[1], 0);

  // The same run towards the opposite limits, 10000 along the length and 1360 across, starting
  // from where the camera has just settled.
  s->Kamera_Ziel[0] = 99999.0f;
  s->Kamera_Ziel[1] = -99999.0f;
  for (int i = 0; i < 500; ++i) Spielszene_Kamera_Folgen(s.get(), &werte, false);
  EXPECT_LE(s->Kamera_Position[0], 10000);
  EXPECT_GE(s->Kamera_Position[1], 1360);
  EXPECT_LE(s->Scroll_Position[0], SZENE_SCROLL_MAX_X);
  EXPECT_LE(s->Scroll_Position[1], SZENE_SCROLL_MAX_Y);
}

TEST_F(Kamera, PuttingTheCameraCentresTheWindowOnIt) {
  // The centre spot lies at (1197, 358) in the scene.
  Spielszene_Kamera_Setzen(s.get(), 5400, 3403, 0);
  // Scroll_Position is the window's top left corner, so half of a 640 x 480 window is taken off
  // the projected point.
  EXPECT_EQ(s->Scroll_Position[0], 1197 - 320);
  EXPECT_EQ(s->Scroll_Position[1], 358 - 240);
  EXPECT_EQ(position(), (std::array<int32_t, 3>{5400, 3403, 0}));
}

TEST_F(Kamera, WhilePausedTheMouseAtAnEdgeScrollsTheWindow) {
  testhilfe::eingabe_neu();
  auto maus = [](int x, int y) {
    host::skript::maus_bewegen(x, y);
    Win95_Nachricht_Holen();
  };
  const int32_t X = 5, Y = 4, B = 603, H = 471;  // the full-screen view
  werte.bilder_pro_sekunde = 30;                 // a step of 10 pixels
  // clang-format off
  const struct {
    const char* name;
    int mx, my;
    bool pause;
    // The view spans x from 5 to 608 and y from 4 to 475. The mouse at x = 8 is 3 pixels inside
    // the left edge, so 500 - 10 = 490; at (606, 473) it is near two edges and both axes move. At
    // x = 630 it is outside the view and nothing scrolls.
    int32_t erwartet_x, erwartet_y;
  } faelle[] = {
      {"links", 8, 200, true, 490, 100},
      {"rechts unten", X + B - 2, Y + H - 2, true, 510, 110},
      {"Mitte", 300, 200, true, 500, 100},
      {"ausserhalb", 630, 200, true, 500, 100},
      {"ohne Pause", 8, 200, false, 500, 100},
  };
  // clang-format on
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    // Scrolling adds to the stored position, so each case needs the same start.
    s->Scroll_Position[0] = 500;
    s->Scroll_Position[1] = 100;
    werte.Pause = f.pause;
    maus(f.mx, f.my);
    Spielszene_Rand_Scrollen(X, Y, B, H, s.get(), &werte, false);
    EXPECT_EQ(s->Scroll_Position[0], f.erwartet_x);
    EXPECT_EQ(s->Scroll_Position[1], f.erwartet_y);
  }
  // At the scene's edge the window stops; an unmeasured frame rate scrolls, it does not fail.
  s->Scroll_Position[0] = 3;
  werte.Pause = 1;
  werte.bilder_pro_sekunde = 0;
  maus(8, 200);
  Spielszene_Rand_Scrollen(X, Y, B, H, s.get(), &werte, false);
  EXPECT_EQ(s->Scroll_Position[0], 0);
}

TEST(Spielszene, TheCrowdsGeneratorRepeatsFromTheMatchsSeed) {
  auto s = spiel();
  s->szene_seed = 1234;
  EXPECT_EQ(Spielszene_Zufall_Start(s.get()), 1234u);
  std::vector<int32_t> erste;
  for (int i = 0; i < 20; ++i) erste.push_back(Spielszene_Zufall_Bereich(3, 9));
  // The draws take no match, so the generator's state lives outside Spielfeld; only this restart
  // brings the sequence back to its beginning.
  Spielszene_Zufall_Start(s.get());
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(Spielszene_Zufall_Bereich(3, 9), erste[static_cast<std::size_t>(i)]);
    // Both ends of the range can be drawn.
    EXPECT_GE(erste[static_cast<std::size_t>(i)], 3);
    EXPECT_LE(erste[static_cast<std::size_t>(i)], 9);
  }
  // An empty range gives its start rather than a division by zero.
  EXPECT_EQ(Spielszene_Zufall_Bereich(5, 4), 5);
}

TEST(Spielszene, TheViewsQuestionsAboutPlayersAndTeams) {
  auto s = spiel();
  // Zero would name player 0, so every slot must hold -1 before a single change is entered.
  for (auto& seite : s->wechsel_rein) std::fill(std::begin(seite), std::end(seite), int8_t{-1});
  for (auto& seite : s->wechsel_raus) std::fill(std::begin(seite), std::end(seite), int8_t{-1});
  s->wechsel_raus[1][6] = 20;
  EXPECT_TRUE(Spielfeld_Spieler_Wechsel_Geplant(s.get(), 20));
  EXPECT_FALSE(Spielfeld_Spieler_Wechsel_Geplant(s.get(), 4));
  EXPECT_FALSE(Spielfeld_Spieler_Wechsel_Geplant(s.get(), -1));  // an empty entry is nobody
  EXPECT_TRUE(Spielfeld_Team_Wechsel_Geplant(s.get(), 1));
  EXPECT_FALSE(Spielfeld_Team_Wechsel_Geplant(s.get(), 0));

  // Player 3: injured on the pitch; player 18: sent off but still marked on the
  // pitch; player 5: injured on the bench.
  s->spieler[3].status = 0x10 | 0x40;
  s->spieler[18].status = 0x10 | 0x200;
  s->spieler[5].status = 0x20 | 0x40;
  // Player 3 belongs to side 0 and player 18 to side 1. Status_Bits answers for the injury on the
  // pitch and Status_Flags for the sending-off, so each is true for just one side.
  EXPECT_TRUE(Spielfeld_Team_Status_Bits(s.get(), 0));
  EXPECT_FALSE(Spielfeld_Team_Status_Bits(s.get(), 1));
  EXPECT_TRUE(Spielfeld_Team_Status_Flags(s.get(), 1));
  EXPECT_FALSE(Spielfeld_Team_Status_Flags(s.get(), 0));
  EXPECT_FALSE(Spielfeld_Team_Status_Flags(s.get(), 2));

  // Each side owns a block of 16 numbers: 0 to 15 for side 0, and side 1 starts at 16. A negative
  // side owns nobody.
  EXPECT_TRUE(Spielansicht_Spieler_Im_Block(1, 16));
  EXPECT_TRUE(Spielansicht_Spieler_Im_Block(0, 15));
  EXPECT_FALSE(Spielansicht_Spieler_Im_Block(0, 16));
  EXPECT_FALSE(Spielansicht_Spieler_Im_Block(-1, 3));
}

}  // namespace
