// Distances and the player searches: who stands within a radius or inside a
// rectangle, the crowd around a player, whom to pick up, who can take a pass.
#include "match/spielfeld_suche.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "feld_hilfe.h"

namespace {

class Suche : public feld_hilfe::Feld {};

TEST_F(Suche, DistancesToActorsTheGoalAndHalfwayToTheTarget) {
  s->tor_x[0] = 10800;
  s->tor_x[1] = 0;
  s->tor_y[0] = s->tor_y[1] = 3403;
  stellen(4, 10000.9f, 3403.7f);
  // Without a holder side 0's goal counts; with one of side 1 that side's.
  EXPECT_EQ(Spielfeld_Torentfernung(s.get(), 4), 800);
  s->ballhalter = 20;
  EXPECT_EQ(Spielfeld_Ballbesitz_Seite(s.get()), 1);
  EXPECT_EQ(Spielfeld_Torentfernung(s.get(), 4), 10000);

  stellen(5, 300, 400);
  stellen(6, 0, 0);
  EXPECT_EQ(Spielfeld_Abstand(s.get(), 5, 6), 500);

  Spielfeld_Akteur& a = stellen(7, 100, 100);
  a.aktion[0].ziel_x = 300;
  a.aktion[0].ziel_y = 500;
  float x = 0, y = 0;
  Spielfeld_Aktion_Mitte(&a, &x, &y);
  EXPECT_FLOAT_EQ(x, 200.0f);
  EXPECT_FLOAT_EQ(y, 300.0f);
  EXPECT_NEAR(Spielfeld_Abstand_Aktion_Mitte(&a), std::hypot(100.0f, 200.0f), 0.01f);
}

TEST_F(Suche, TheRadiusSearchGivesTheLowestIndexNotTheNearest) {
  stellen(2, 1000, 1000);
  stellen(16, 1010, 1000);
  s->akteur[16].rolle = 5;  // busy with a set piece
  stellen(17, 1010, 1000);
  s->spieler[17].status |= 0x40;  // injured: not only on the pitch
  stellen(18, 1150, 1000);
  stellen(20, 1050, 1000);  // the nearest
  stellen(3, 1020, 1000);   // a team-mate
  EXPECT_EQ(Spielfeld_Gegner_Im_Radius(s.get(), 2, 1000, 1000, 200), 18);
  EXPECT_EQ(Spielfeld_Gegner_Im_Radius(s.get(), 2, -1, 0, 200), 18);  // from the actor himself
  EXPECT_EQ(Spielfeld_Gegner_Im_Radius(s.get(), 2, 1000, 1000, 100), 20);
  EXPECT_EQ(Spielfeld_Gegner_Im_Radius(s.get(), 2, 1000, 1000, 50), -1);  // closer than r, not at r
  EXPECT_EQ(Spielfeld_Gegner_Im_Radius(s.get(), 20, 1000, 1000, 200), 2);
  EXPECT_EQ(Spielfeld_Spieler_Im_Radius(s.get(), 2, 1000, 1000, 200), 3);
  EXPECT_EQ(Spielfeld_Spieler_Im_Radius(s.get(), 3, 1000, 1000, 200), 2);
}

TEST_F(Suche, ARectangleCountsOnlyThoseStrictlyInside) {
  stellen(1, 1500, 1500);
  stellen(2, 1000, 1500);  // on the left edge
  stellen(3, 1500, 2000);  // on the top edge
  stellen(17, 1999, 1001);
  stellen(18, 2500, 1500);  // outside
  stellen(4, 1200, 1200);   // the asking actor
  int32_t letzter = -1;
  EXPECT_EQ(Spielfeld_Spieler_Im_Umkreis(s.get(), 4, 2000, 2000, 1000, 1000, &letzter), 2);
  EXPECT_EQ(letzter, 17);
  EXPECT_EQ(Spielfeld_Spieler_Im_Umkreis(s.get(), -1, 1000, 1000, 2000, 2000, nullptr), 3);
}

TEST_F(Suche, TheCrowdWeighsDoubleCloseAcrossAndMarksWhoIsNear) {
  Spielfeld_Akteur& a = stellen(3, 1000, 1000);
  stellen(20, 1050, 1010);  // within a third across: 2
  stellen(21, 1050, 1090);  // within r: 1
  stellen(22, 1200, 1000);  // too far
  stellen(4, 1000, 1020);   // a team-mate: 2
  stellen(23, 800, 1000);   // where the actor runs to
  EXPECT_EQ(Spielfeld_Spieler_Nah(s.get(), 3, SUCHE_SEITE_1, 100, false, false), 3);
  EXPECT_EQ(Spielfeld_Spieler_Nah(s.get(), 3, SUCHE_SEITE_0, 100, false, false), 2);
  EXPECT_EQ(Spielfeld_Spieler_Nah(s.get(), 3, SUCHE_ALLE, 100, false, false), 5);
  a.vx = 200.0f;
  EXPECT_EQ(Spielfeld_Spieler_Nah(s.get(), 3, SUCHE_SEITE_1, 100, true, false), 2);

  // Marking: in open play those near think again; every one notes the actor.
  a.vx = 0.0f;
  s->Zustand = ZUSTAND_EINWURF;
  Spielfeld_Spieler_Nah(s.get(), 3, SUCHE_SEITE_1, 100, false, true);
  EXPECT_EQ(s->spieler[20].angreifer, 3);
  EXPECT_FALSE(s->akteur[20].denken);
  s->Zustand = ZUSTAND_SPIEL;
  Spielfeld_Spieler_Nah(s.get(), 3, SUCHE_SEITE_1, 100, false, true);
  EXPECT_TRUE(s->akteur[20].denken);
  EXPECT_TRUE(s->akteur[21].denken);
  EXPECT_FALSE(s->akteur[22].denken);
  EXPECT_EQ(s->spieler[22].angreifer, -1);
}

TEST_F(Suche, TheReferencePointFacesTheOwnGoalAndTheMiddle) {
  const struct {
    const char* name;
    int32_t seite;
    float y1, y2;
    float ref_x, ref_y;
  } faelle[] = {
      {"ueber die Mitte", 0, 1000, 6000, 3000, 3403},
      {"oberhalb", 0, 6000, 4000, 3000, 4000},
      {"unterhalb", 1, 500, 2000, 5000, 2000},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    float x = 0, y = 0;
    Spielfeld_Position_Zwischen(s.get(), f.seite, 5000, f.y1, 3000, f.y2, nullptr, &x, &y, 0);
    EXPECT_FLOAT_EQ(x, f.ref_x);
    EXPECT_FLOAT_EQ(y, f.ref_y);
  }
}

TEST_F(Suche, ThePickUpGoesToTheLightestLoadNearestTheReference) {
  // Side 0 plays toward x = L: the reference is the near edge, (3000, 3403).
  stellen(16, 4500, 3403);  // load 0, 1500 away: 1500
  stellen(17, 3100, 3403);  // load 1, 100 away: 2100
  stellen(18, 3010, 3403);  // load 3: never chosen
  s->spieler[17].gegner_nah = 1;
  s->spieler[18].gegner_nah = 3;
  stellen(2, 3500, 3403);  // a team-mate does not count
  int32_t bester = 0;
  EXPECT_EQ(Spielfeld_Position_Zwischen(s.get(), 0, 3000, 1000, 5000, 6000, &bester, nullptr, nullptr, 0), 3);
  EXPECT_EQ(bester, 16);
  // A holder about to pass weighs 1500 less.
  s->ballhalter = 17;
  s->pass_marke = 1;
  Spielfeld_Position_Zwischen(s.get(), 0, 3000, 1000, 5000, 6000, &bester, nullptr, nullptr, 0);
  EXPECT_EQ(bester, 17);
  // Cut by half at the far end, only those up to x = 4000 count.
  float x = 0, y = 0;
  EXPECT_EQ(Spielfeld_Position_Zwischen(s.get(), 0, 3000, 1000, 5000, 6000, &bester, &x, &y, 50), 2);
  // Nobody worth it: loaded and far away, the score passes 21600.
  stellen(16, 22100, 3403);
  s->spieler[16].gegner_nah = 2;
  EXPECT_EQ(Spielfeld_Position_Zwischen(s.get(), 0, 4400, 1000, 40000, 6000, &bester, nullptr, nullptr, 0), 1);
  EXPECT_EQ(bester, -1);
}

TEST_F(Suche, ReceiversAreListedGriddedAndCountedByTheirDistanceAhead) {
  // Side 0 plays toward x = L; the passer stands at (5000, 3000).
  stellen(3, 5000, 3000);
  stellen(5, 5600, 3000);  // 6 m ahead
  stellen(6, 4500, 3000);  // 5 m behind: counts as -500
  stellen(7, 5050, 3000);  // half a metre ahead
  stellen(20, 5200, 3100);
  int32_t idx[2] = {-1, -1};
  float abst[2] = {0, 0};
  Spielfeld_Anspiel_Raster raster{};
  std::vector<int32_t> zaehler(ANSPIEL_ZEILEN, 9);
  EXPECT_EQ(
      Spielfeld_Anspielstation(s.get(), 1000, ANSPIEL_EIGENE, false, 3, 0, 0, idx, abst, &raster, zaehler.data(), 2),
      3);
  EXPECT_EQ(idx[0], 5);
  EXPECT_EQ(idx[1], 6);
  EXPECT_FLOAT_EQ(abst[0], 600.0f);
  EXPECT_FLOAT_EQ(abst[1], -500.0f);
  EXPECT_EQ(raster.zeile[6][0], 5);
  EXPECT_EQ(raster.zeile[6][1], 0xFF);
  EXPECT_EQ(raster.zeile[5][0], 6);
  EXPECT_EQ(raster.zeile[1][0], 7);
  EXPECT_EQ(raster.zeile[2][0], 0xFF);
  EXPECT_EQ(std::vector<int32_t>(zaehler.begin(), zaehler.begin() + 11),
            (std::vector<int32_t>{1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 0}));

  // Strict: the one behind no longer counts; the lists look the same.
  Spielfeld_Anspielstation(s.get(), 1000, ANSPIEL_EIGENE, true, 3, 0, 0, nullptr, nullptr, nullptr, zaehler.data(), 0);
  EXPECT_EQ(std::vector<int32_t>(zaehler.begin(), zaehler.begin() + 10),
            (std::vector<int32_t>{0, 1, 1, 1, 1, 1, 2, 2, 2, 2}));

  EXPECT_EQ(
      Spielfeld_Anspielstation(s.get(), 1000, ANSPIEL_GEGNER, false, 3, 0, 0, nullptr, nullptr, nullptr, nullptr, 0),
      1);
  // From a point, for the side in possession (side 1 plays toward x = 0): 5 is behind.
  s->ballhalter = 20;
  EXPECT_EQ(
      Spielfeld_Anspielstation(s.get(), 1000, ANSPIEL_ALLE, false, -1, 5000, 3000, idx, abst, nullptr, nullptr, 2), 5);
  EXPECT_EQ(idx[0], 3);
  EXPECT_FLOAT_EQ(abst[1], -600.0f);
}

}  // namespace
