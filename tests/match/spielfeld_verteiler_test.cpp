// The actor dispatcher: which behaviour each actor gets by role and match
// state, the running and sprint speeds, and the players' heat maps.
#include "match/spielfeld_verteiler.h"

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "feld_hilfe.h"

namespace {

class Verteiler : public feld_hilfe::Feld {};

using V = Spielfeld_Verhalten;

TEST_F(Verteiler, EachActorGetsTheBehaviourOfHisRoleAndTheMatchState) {
  // clang-format off
  const struct {
    const char* name;
    int akteur;
    uint32_t status;
    bool torwart;
    uint8_t rolle;
    int32_t zustand;
    int32_t ballhalter;
    bool anspruch;
    float warten;
    V verhalten;
  } faelle[] = {
      {"auf der Bank", 3, SPIELER_AUF_DER_BANK, false, 0, ZUSTAND_SPIEL, -1, false, 0, V::Bank},
      {"vom Platz", 3, 0x40, false, 0, ZUSTAND_SPIEL, -1, false, 0, V::Keins},
      {"Bank und mehr", 3, SPIELER_AUF_DER_BANK | 0x100, false, 0, ZUSTAND_SPIEL, -1, false, 0, V::Keins},
      {"Abgang", 3, SPIELER_AUF_DEM_FELD, false, 0, ZUSTAND_ABGANG, -1, false, 0, V::Abgang},
      {"Einwurf mit Rolle", 3, SPIELER_AUF_DEM_FELD, false, 40, ZUSTAND_EINWURF, -1, false, 0, V::Standard},
      // Coming on from beyond the near touch line his role is all he does.
      {"Einwechslung", 3, SPIELER_AUF_DER_BANK, false, 36, ZUSTAND_SPIEL, -1, false, 0, V::Standard},
      {"wartet", 3, SPIELER_AUF_DEM_FELD, false, 0, ZUSTAND_SPIEL, 3, false, 200, V::Keins},
      {"hat den Ball", 3, SPIELER_AUF_DEM_FELD, false, 0, ZUSTAND_SPIEL, 3, false, 0, V::Ballfuehrer},
      {"will den Ball", 20, SPIELER_AUF_DEM_FELD, false, 0, ZUSTAND_SPIEL, 3, true, 0, V::Ballfuehrer},
      {"Anspruch ruht beim Einwurf", 20, SPIELER_AUF_DEM_FELD, false, 0, ZUSTAND_EINWURF, 3, true, 0,
       V::Verteidigen},
      {"Torwart hat den Ball", 0, SPIELER_AUF_DEM_FELD, true, 0, ZUSTAND_SPIEL, 0, false, 0, V::Ballfuehrer},
      {"Torwart will den Ball", 0, SPIELER_AUF_DEM_FELD, true, 0, ZUSTAND_SPIEL, -1, true, 0, V::Torwart},
      {"Torwart im Angriff", 0, SPIELER_AUF_DEM_FELD, true, 0, ZUSTAND_SPIEL, 3, false, 0, V::Torwart},
      {"Torwart in der Abwehr", 16, SPIELER_AUF_DEM_FELD, true, 0, ZUSTAND_SPIEL, 3, false, 0, V::Torwart},
      {"Mitspieler hat den Ball", 4, SPIELER_AUF_DEM_FELD, false, 0, ZUSTAND_SPIEL, 3, false, 0, V::Freilaufen},
      {"Gegner hat den Ball", 20, SPIELER_AUF_DEM_FELD, false, 0, ZUSTAND_SPIEL, 3, false, 0, V::Verteidigen},
      // Nobody holding the ball counts as side 0 having it.
      {"freier Ball, Seite 1", 20, SPIELER_AUF_DEM_FELD, false, 0, ZUSTAND_SPIEL, -1, false, 0, V::Verteidigen},
      {"Passempfaenger", 21, SPIELER_AUF_DEM_FELD, false, 0, ZUSTAND_SPIEL, 3, false, 0, V::Freilaufen},
      {"Schiedsrichter", AKTEUR_SCHIEDSRICHTER, 0, false, 0, ZUSTAND_SPIEL, -1, false, 0, V::Schiedsrichter},
      {"Linienrichter", AKTEUR_LINIENRICHTER_2, 0, false, 0, ZUSTAND_SPIEL, -1, false, 0, V::Linienrichter},
      {"wie ein Linienrichter", 36, 0, false, 0, ZUSTAND_SPIEL, -1, false, 0, V::Linienrichter},
      {"Ball", AKTEUR_BALL, 0, false, 0, ZUSTAND_SPIEL, -1, false, 0, V::Keins},
      {"Eckfahne", 38, 0, false, 0, ZUSTAND_SPIEL, -1, false, 0, V::Keins},
      {"Trainer", AKTEUR_TRAINER + 1, 0, false, 0, ZUSTAND_SPIEL, -1, false, 0, V::Trainer},
  };
  // clang-format on
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    s->Zustand = f.zustand;
    s->ballhalter = static_cast<int8_t>(f.ballhalter);
    s->passempfaenger = 21;
    Spielfeld_Akteur& a = s->akteur[f.akteur];
    a.y = f.rolle == 36 ? -200.0f : 1000.0f;
    a.torwart = f.torwart;
    a.rolle = f.rolle;
    a.ball_anspruch = f.anspruch;
    a.warte_timer = f.warten;
    if (f.akteur < SPIELFELD_SPIELER) s->spieler[f.akteur].status = f.status;
    EXPECT_EQ(Spielfeld_Verhalten_Waehlen(s.get(), f.akteur), f.verhalten);
  }
  EXPECT_EQ(Spielfeld_Verhalten_Waehlen(s.get(), SPIELFELD_AKTEURE), V::Keins);
  EXPECT_EQ(Spielfeld_Verhalten_Waehlen(nullptr, 3), V::Keins);
}

TEST_F(Verteiler, TheDispatcherKeepsTheHeatMapAndDropsClaimsOutOfPlay) {
  Spielfeld_Akteur& a = stellen(3, 2500.0f, 1500.0f);
  a.ball_anspruch = 1;
  a.denken = 1;
  s->Zustand = ZUSTAND_EINWURF;
  Spielfeld_Akteur_Verteiler(s.get(), 3);
  EXPECT_EQ(Spielfeld_Heatmap_Zelle(&s->spieler[3], 2, 2), 1);
  EXPECT_EQ(a.ball_anspruch, 0);

  // With a role he keeps his claim; beyond the near touch line too.
  a.ball_anspruch = 1;
  a.rolle = 40;
  a.y = -100.0f;
  Spielfeld_Akteur_Verteiler(s.get(), 3);
  EXPECT_EQ(a.ball_anspruch, 1);

  // The ball, the pitch objects and the coaches do not keep a think request.
  for (int i : {AKTEUR_BALL, 37, 48, AKTEUR_TRAINER}) {
    s->akteur[i].denken = 1;
    Spielfeld_Akteur_Verteiler(s.get(), i);
    EXPECT_EQ(s->akteur[i].denken, 0) << i;
  }
}

TEST(Tempo, RunningAndSprintSpeedsFollowAgilityInstructionAndEnergy) {
  const struct {
    const char* name;
    int16_t spritzigkeit;
    int8_t aggression;
    int32_t kraft;
    float lauf;    // km/h
    float sprint;  // km/h, bonus 0
  } faelle[] = {
      // 600 / 200 + 23.88 + (4 - 2) * 2 = 30.88
      {"frisch", 600, 2, 10000, 30.88f, 24.88f},
      {"bei 70 %", 600, 2, 7000, 30.88f, 24.88f},
      // Just below 70 % he runs at (Kraft + 20) / 10000 of it.
      {"knapp darunter", 600, 2, 6999, 30.88f * 0.7019f, 24.88f},
      {"sehr aggressiv", 600, 0, 10000, 34.88f, 28.88f},
      // Below 10 % the sprint slows too; never below 10 km/h.
      {"leer", 600, 2, 500, 10.0f, 24.88f * 0.25f},
      {"ganz leer", 0, 4, 0, 10.0f, 10.0f},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    Spielfeld_Spieler p{};
    p.werte[6] = f.spritzigkeit;
    p.anweisung[0] = f.aggression;
    p.Kraft = f.kraft;
    EXPECT_NEAR(Spielfeld_Spieler_Tempo(&p), f.lauf * 27.7777f, 0.05f);
    EXPECT_NEAR(Spielfeld_Spieler_Sprinttempo(&p, false, 0), std::max(f.sprint, 10.0f) * 27.7777f, 0.05f);
  }
  Spielfeld_Spieler p{};
  p.werte[6] = 600;
  p.anweisung[0] = 2;
  p.Kraft = 500;
  // The side's commitment adds to the sprint; a chase ignores the fatigue.
  EXPECT_NEAR(Spielfeld_Spieler_Sprinttempo(&p, true, 62), (24.88f + 10.0f) * 27.7777f, 0.05f);
  EXPECT_NEAR(Spielfeld_Spieler_Tempo(nullptr), 277.78f, 0.01f);
}

TEST_F(Verteiler, AHeatMapCountsEachVisitOnceUpToThreeAndTurnsWithTheEnds) {
  Spielfeld_Spieler& p = s->spieler[4];
  p.heatmap_spalte = 9;  // last entered far away
  // clang-format off
  const struct {
    int32_t x, y;
    int spalte, zeile, zaehler;
  } besuche[] = {
      {500, 700, 0, 1, 1},     {900, 1300, 0, 1, 1},  // still the same cell
      {1200, 700, 1, 1, 1},    {600, 1000, 0, 1, 2},   {1100, 1000, 1, 1, 2},
      {100, 700, 0, 1, 3},     {1080, 700, 1, 1, 3},   {0, 700, 0, 1, 3},  // full at 3
      {-400, 9000, 0, 9, 1},   {20000, -5, 9, 0, 1},  // off the pitch: the edge cells
  };
  // clang-format on
  for (const auto& b : besuche) {
    SCOPED_TRACE(testing::Message() << b.x << "," << b.y);
    Spielfeld_Heatmap_Eintragen(s.get(), &p, b.x, b.y);
    EXPECT_EQ(Spielfeld_Heatmap_Zelle(&p, b.spalte, b.zeile), b.zaehler);
  }
  EXPECT_EQ(p.heatmap[2], 0xF4);  // byte 2 holds cells 8..11 from its low bits: 0, 1, 3, 3
  Spielfeld_Heatmap_Eintragen(s.get(), nullptr, 0, 0);

  Spielfeld_Spieler vorher = p;
  Spielfeld_Heatmap_Spiegeln(s.get());
  for (int zeile = 0; zeile < HEATMAP_ZEILEN; ++zeile)
    for (int spalte = 0; spalte < HEATMAP_SPALTEN; ++spalte)
      EXPECT_EQ(Spielfeld_Heatmap_Zelle(&p, 9 - spalte, 9 - zeile), Spielfeld_Heatmap_Zelle(&vorher, spalte, zeile));
  EXPECT_EQ(p.heatmap_spalte, vorher.heatmap_spalte);  // the last cell entered stays
  Spielfeld_Heatmap_Spiegeln(s.get());
  for (int k = 0; k < 25; ++k) EXPECT_EQ(p.heatmap[k], vorher.heatmap[k]) << k;
  Spielfeld_Heatmap_Spiegeln(nullptr);
}

// Turning the heat maps at half-time: every cell of every player's map goes to
// the cell opposite, whatever the maps hold.
TEST_F(Verteiler, EveryCellOfEveryMapGoesToTheOppositeCell) {
  // Maps of every kind of byte: empty, full, single cells at each of the four
  // places in a byte, and mixed counts; each player's differs.
  uint32_t x = 12345;
  for (std::size_t i = 0; i < std::size(s->spieler); ++i)
    for (std::size_t k = 0; k < sizeof s->spieler[i].heatmap; ++k) {
      x = x * 1103515245u + 12345u;
      s->spieler[i].heatmap[k] = i == 0   ? 0
                                 : i == 1 ? 0xFF
                                 : i == 2 ? static_cast<uint8_t>(1u << (2 * (k % 4)))
                                          : static_cast<uint8_t>(x >> 16);
    }
  std::vector<Spielfeld_Spieler> vorher(std::begin(s->spieler), std::end(s->spieler));
  Spielfeld_Heatmap_Spiegeln(s.get());
  for (std::size_t i = 0; i < vorher.size(); ++i)
    for (int zeile = 0; zeile < HEATMAP_ZEILEN; ++zeile)
      for (int spalte = 0; spalte < HEATMAP_SPALTEN; ++spalte)
        ASSERT_EQ(Spielfeld_Heatmap_Zelle(&s->spieler[i], HEATMAP_SPALTEN - 1 - spalte, HEATMAP_ZEILEN - 1 - zeile),
                  Spielfeld_Heatmap_Zelle(&vorher[i], spalte, zeile))
            << "player " << i << " cell " << spalte << "," << zeile;
  // The last cell entered stays: the next visit of it is no new one.
  for (std::size_t i = 0; i < vorher.size(); ++i) {
    EXPECT_EQ(s->spieler[i].heatmap_spalte, vorher[i].heatmap_spalte) << i;
    EXPECT_EQ(s->spieler[i].heatmap_zeile, vorher[i].heatmap_zeile) << i;
  }
}

}  // namespace
