// Each player's match counters, the mark they give him by his position, and
// the match exhaustion a player loses after a match.
#include "match/spielfeld_noten.h"

#include <gtest/gtest.h>

#include <memory>

#include "host/host.h"
#include "model/spieler_staerke.h"
#include "spielwelt.h"

namespace {

constexpr int kPositionVerteidiger = 100;
constexpr int kPositionMittelfeld = 200;
constexpr int kPositionSturm = 400;

class Noten : public spielwelt::Spielwelt {
 protected:
  void SetUp() override {
    Spielwelt::SetUp();
    s = std::make_unique<Spielfeld>();
    s->team[0] = welt::kVerein;
    s->team[1] = welt::kGegner;
    s->tempo_faktor = 1.0f;
    for (int i = 0; i < SPIELFELD_SPIELER; ++i) s->spieler[i].nummer = i;
  }

  // Player 1 of the home side plays at `position` with these counters.
  int32_t note(int position, const uint8_t (&zaehler)[8], float* prozent) {
    Teamspieler_Wert(TEAMSP_POSITION, welt::kVerein, 1, position, WERT_SCHREIBEN);
    std::copy(std::begin(zaehler), std::end(zaehler), s->statistik[1]);
    return Spielfeld_Get_Spielernote(s.get(), 1, prozent);
  }

  std::unique_ptr<Spielfeld> s;
};

TEST_F(Noten, TheCountersGiveAMarkByThePlayersPosition) {
  const struct {
    const char* name;
    int position;
    float tempo_faktor;
    uint8_t zaehler[8];  // failed passes, passes, shots, duels lost, duels, received, held, faced
    int32_t note;
    float prozent;
  } faelle[] = {
      // 35·30/100 = 10 without a pass, 15 for two duels both lost, shots 40·20/2/100 = 4,
      // balls received trunc(60 − 60/2)·30/100 = 9: 100 − 38 = 62.
      {"Mittelfeld", kPositionMittelfeld, 2.0f, {0, 0, 0, 2, 2, 6, 0, 0}, 5, 62.0f},
      // The pass weight counts only when every pass failed.
      {"ein Fehlpass von zwei", kPositionMittelfeld, 1.0f, {1, 2, 0, 0, 1, 0, 0, 0}, 3, 74.0f},
      {"zwei Fehlpaesse von zwei", kPositionMittelfeld, 1.0f, {2, 2, 0, 0, 1, 0, 0, 0}, 6, 39.0f},
      {"Verteidiger", kPositionVerteidiger, 1.0f, {3, 3, 0, 4, 4, 0, 0, 0}, 6, 21.0f},
      {"Stuermer ohne Abzug", kPositionSturm, 1.0f, {0, 5, 4, 0, 3, 4, 0, 0}, 1, 100.0f},
      // No shot faced: 15 for the saves; no ball held: 15 more.
      {"Torwart ohne Schuss", SP_POSITION_TORWART, 1.0f, {0, 1, 0, 0, 1, 0, 0, 0}, 4, 70.0f},
      // Five balls held of seven shots: trunc(100 − 800/10)·50/100 = 10, and the held-balls term is 0.
      {"Torwart mit Paraden", SP_POSITION_TORWART, 1.0f, {0, 0, 0, 0, 0, 0, 5, 7}, 3, 84.0f},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    s->tempo_faktor = f.tempo_faktor;
    float prozent = -1.0f;
    EXPECT_EQ(note(f.position, f.zaehler, &prozent), f.note);
    EXPECT_FLOAT_EQ(prozent, f.prozent);
  }
}

TEST_F(Noten, APlayerWithoutRatedActionsHasNoMark) {
  const struct {
    const char* name;
    int position;
    uint8_t zaehler[8];
  } faelle[] = {
      {"nichts getan", kPositionMittelfeld, {0, 0, 0, 0, 0, 0, 0, 0}},
      {"nur Fehlpaesse", kPositionMittelfeld, {3, 0, 0, 0, 0, 0, 0, 0}},
      {"Feldspieler mit Torwartzaehlern", kPositionMittelfeld, {0, 0, 0, 0, 0, 0, 2, 3}},
      {"Torwart ohne alles", SP_POSITION_TORWART, {0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    float prozent = 50.0f;
    EXPECT_EQ(note(f.position, f.zaehler, &prozent), -1);
    EXPECT_EQ(prozent, 0.0f);
  }
  // An empty place, a place outside the squad, no match.
  s->statistik[2][1] = 4;
  s->spieler[2].nummer = -1;
  EXPECT_EQ(Spielfeld_Get_Spielernote(s.get(), 2, nullptr), -1);
  EXPECT_EQ(Spielfeld_Get_Spielernote(s.get(), 32, nullptr), -1);
  EXPECT_EQ(Spielfeld_Get_Spielernote(nullptr, 1, nullptr), -1);
  EXPECT_TRUE(geloggt("Spielfeld_Get_Spielernote: Falsche Parameter"));
}

TEST_F(Noten, ACounterRisesByOneAndStopsAtItsTop) {
  Spielfeld_Statistik_Zaehlen(s.get(), 31, STATISTIK_AUFS_TOR);
  EXPECT_EQ(s->statistik[31][7], 1);
  s->statistik[4][1] = 254;
  Spielfeld_Statistik_Zaehlen(s.get(), 4, STATISTIK_PASS);
  Spielfeld_Statistik_Zaehlen(s.get(), 4, STATISTIK_PASS);
  EXPECT_EQ(s->statistik[4][1], 255);

  Spielfeld_Statistik_Zaehlen(s.get(), 4, 8);
  EXPECT_TRUE(geloggt("Falsches Statistik-Element"));
  Spielfeld_Statistik_Zaehlen(s.get(), 32, 1);
  EXPECT_TRUE(geloggt("Falscher Statistik-Spieler"));
  EXPECT_EQ(s->statistik[4][0], 0);
}

TEST_F(Noten, AfterAMatchAPlayerLosesATenthOfHisExhaustionAboveThirtyAtLeastOne) {
  const struct {
    int32_t wert;
    int32_t danach;
  } faelle[] = {{80, 75}, {45, 44}, {30, 29}, {1, 0}, {0, 0}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.wert);
    Spieler_Wert(SP_SPIELERSCHOEPFUNG, 5, f.wert, WERT_SCHREIBEN);
    Spieler_Form_Nach_Spiel(welt::kVerein, 5, 25, f.wert, true);
    EXPECT_EQ(Spieler_Wert(SP_SPIELERSCHOEPFUNG, 5, 0, WERT_LESEN), f.danach);
  }
}

}  // namespace
