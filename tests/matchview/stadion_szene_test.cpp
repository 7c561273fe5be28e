// The crowd around the pitch: how many sit where, a side without a stand
// staying empty, which stand pieces a turned view uses, and which sectors the
// window sees from where it looks.
#include "matchview/stadion_szene.h"

#include <gtest/gtest.h>

#include <memory>

#include "match/spielfeld.h"
#include "matchview/spielansicht.h"

namespace {

std::unique_ptr<Stadion_Szene> szene(const int32_t (&stufe)[6], bool gedreht) {
  auto z = std::make_unique<Stadion_Szene>();
  Stadion_Stufen_Setzen(*z, stufe, gedreht);
  return z;
}

int plaetze(int teil) {
  int n = 0;
  for (int r = 0; r < Stadion_Teile[teil].Reihen; ++r) n += Stadion_Teile[teil].Sitze[r];
  return n;
}

TEST(StadionSzene, AFullStadiumStopsAtTheCapAndEveryPieceKeepsItsOwnRange) {
  const int32_t stufe[6] = {6, 6, 6, 6, 6, 6}, voll[6] = {100, 100, 100, 100, 100, 100};
  int alle = 0;
  for (int t = 0; t < 12; ++t) alle += plaetze(t);
  auto z = szene(stufe, false);
  Zuschauer_Verteilen(*z, voll, false, 4711, 1000);
  // A full stand leaves about one place in a hundred empty; the list never
  // holds more than its 4000.
  EXPECT_LE(z->Anzahl, ZUSCHAUER_MAX);
  EXPECT_LE(z->Anzahl, alle);
  EXPECT_GT(z->Anzahl, alle * 95 / 100);
  for (int t = 0; t < 12; ++t) {
    SCOPED_TRACE(t);
    EXPECT_LE(z->Erster[t], z->Ende[t]);
    if (t > 0) {
      EXPECT_EQ(z->Erster[t], z->Ende[t - 1]);
    }
  }
  EXPECT_LE(z->Ende[0] - z->Erster[0], plaetze(0));
  EXPECT_GT(z->Ende[0] - z->Erster[0], plaetze(0) * 9 / 10);
  EXPECT_EQ(z->Ende[11], z->Anzahl);
}

TEST(StadionSzene, ASideWithoutAStandSeatsNobodyAndTheOthersFillByTheirShare) {
  const int32_t stufe[6] = {3, -1, 3, 3, 3, 3}, fuellung[6] = {100, 100, 50, 0, 100, 100};
  auto z = szene(stufe, false);
  EXPECT_EQ(z->Stufe[2], -1);
  EXPECT_EQ(z->Stufe[3], -1);
  Zuschauer_Verteilen(*z, fuellung, false, 99, 0);
  EXPECT_EQ(z->Ende[2] - z->Erster[2], 0);
  EXPECT_EQ(z->Ende[3] - z->Erster[3], 0);
  EXPECT_EQ(z->Ende[6] - z->Erster[6], 0);  // side 3 came empty
  const int halb = z->Ende[4] - z->Erster[4];
  EXPECT_GT(halb, plaetze(4) / 4);
  EXPECT_LT(halb, plaetze(4) * 3 / 4);
  // The same seed seats the same crowd.
  auto w = szene(stufe, false);
  Zuschauer_Verteilen(*w, fuellung, false, 99, 0);
  ASSERT_EQ(w->Anzahl, z->Anzahl);
  for (int i = 0; i < z->Anzahl; ++i) EXPECT_EQ(w->Liste[i].Satz, z->Liste[i].Satz) << i;
}

TEST(StadionSzene, ATurnedViewSeatsItsCrowdInTheTurnedPieces) {
  const int32_t stufe[6] = {1, 2, 3, 4, 5, 6}, voll[6] = {100, 100, 100, 100, 100, 100};
  auto z = szene(stufe, true);
  for (int t = 0; t < 12; ++t) EXPECT_EQ(z->Stufe[t], -1) << t;
  Zuschauer_Verteilen(*z, voll, true, 1, 0);
  for (int t = 0; t < 12; ++t) EXPECT_EQ(z->Ende[t] - z->Erster[t], 0) << t;
  EXPECT_GT(z->Anzahl, 0);
  EXPECT_EQ(z->Ende[23] - z->Erster[23], 0);  // a piece without rows
  // Low stands (levels below 3) seat their spectators in the low sets.
  for (int t = 12; t < 24; ++t)
    for (int i = z->Erster[t]; i < z->Ende[t]; ++i) {
      const Zuschauer& zu = z->Liste[i];
      if (zu.Typ <= 5) {
        EXPECT_EQ(zu.Satz, zu.Typ + (z->Stufe[t] < 3 ? 12 : 0)) << t << " " << i;
      }
    }
}

TEST(StadionSzene, TheSetGroupsAndOffsetsOfTheSpectators) {
  struct Fall {
    int32_t satz, a, b;
  };
  const Fall faelle[] = {{0, 0, -1},  {5, 5, -1},  {11, 5, -1}, {12, -1, 0}, {23, -1, 5},  {24, 0, -1},
                         {35, -1, 5}, {41, 5, -1}, {42, -1, 0}, {47, -1, 5}, {48, -1, -1}, {56, 0, -1},
                         {61, 5, -1}, {62, -1, 0}, {67, -1, 5}, {68, -1, -1}};
  for (const Fall& f : faelle) {
    EXPECT_EQ(Zuschauer_Satz_Index_A(f.satz), f.a) << f.satz;
    EXPECT_EQ(Zuschauer_Satz_Index_B(f.satz), f.b) << f.satz;
  }
  for (int art = 0; art < 4; ++art) {
    const bool steht = art == 1 || art == 2;
    EXPECT_EQ(Zuschauer_Versatz_Y(art), steht ? 10 : 8);
    EXPECT_EQ(Zuschauer_Versatz_X(art), steht ? 0 : 4);
  }
}

TEST(StadionSzene, SectorsAreVisibleByWhereTheWindowLooks) {
  auto s = std::make_unique<Spielfeld>();
  struct Fall {
    int gedreht;
    int32_t sx, sy;
    int sektor;
    int sichtbar;
  };
  // Window positions over the 2397 x 670 scene: the right end shows sector 2,
  // the left end sector 3, the bottom rows sector 5.
  const Fall faelle[] = {
      {0, 1757, 100, 2, 1}, {0, 1000, 100, 2, 0}, {0, 50, 100, 3, 1},   {0, 1000, 100, 3, 0},
      {0, 1000, 190, 5, 1}, {0, 1000, 100, 5, 0}, {0, 1000, 100, 6, 0}, {0, 1000, 100, -1, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.gedreht << " " << f.sx << "," << f.sy << " sector " << f.sektor);
    s->Ansicht_Gedreht = static_cast<uint8_t>(f.gedreht);
    s->Scroll_Position[0] = f.sx;
    s->Scroll_Position[1] = f.sy;
    EXPECT_EQ(Stadion_Sektor_Sichtbar(s.get(), f.sektor), f.sichtbar);
  }
  EXPECT_EQ(Stadion_Sektor_Sichtbar(nullptr, 0), 0);
}

}  // namespace
