// The players' match values: attributes onto the common scale with the side's
// strength, difficulty, weather and home advantage; energy and fitness; the
// two scalers.
#include "match/spielfeld_werte.h"

#include <gtest/gtest.h>

#include "match/spielfeld.h"
#include "records/manager.h"
#include "spielwelt.h"

namespace {

using spielwelt::kKader;

constexpr int kFeldspieler = 1;
constexpr int kTorwart = 0;
constexpr int kAuswaerts = kKader + 1;  // a field player of the away side

class Spielwerte : public spielwelt::Spielwelt {
 protected:
  void SetUp() override {
    Spielwelt::SetUp();
    stufe = Manager_Schwierigkeit();
    Manager_Schwierigkeit_Setzen(2);
  }
  void TearDown() override {
    Manager_Schwierigkeit_Setzen(stufe);
    Spielwelt::TearDown();
  }
  int stufe = 0;

  // A match that is never stepped, its squads placed and both sides at match
  // strength 50.
  Spielfeld& spiel() {
    EXPECT_TRUE(Spielfeld_Init());  // a fresh day for each
    Spielfeld* s = anlegen(-1);
    EXPECT_NE(s, nullptr);
    aufstellen(*s);
    s->spielstaerke[0] = s->spielstaerke[1] = 50;
    return *s;
  }
  static const Spielfeld_Spieler& werte(Spielfeld& s, int index) {
    Spielfeld_Get_Spielerstaerke(&s, team_von(index), index);
    return s.spieler[index];
  }
};

TEST_F(Spielwerte, AFieldPlayersValuesComeFromHisAttributesTheSideAndHisBase) {
  Spielfeld& s = spiel();
  const Spielfeld_Spieler& sp = werte(s, kFeldspieler);
  // Strength 600, form 80 at his own place: 600 - 16 for the form, onto the
  // scale 585, with match strength 50 551, home factor 92 %.
  EXPECT_EQ(sp.werte[0], 506);
  // Crossing 80 counts as 100, capped at 99: 1000 on the scale, 800 with the
  // side, 720 with his base value 600, 662 at 92 %.
  EXPECT_EQ(sp.werte[9], 662);
  EXPECT_EQ(sp.grundwert, 600);
  EXPECT_EQ(sp.fitness, (1100 - 506) / 2);
  for (uint8_t a : sp.attribute) EXPECT_EQ(a, 80);
  // His keeper fields come from his all-rounder value 40 with a little chance;
  // value 20 takes no home factor.
  EXPECT_GE(sp.werte[20], 405);
  EXPECT_LE(sp.werte[20], 420);
  EXPECT_EQ(sp.Kraft, 3 * 600 + 2 * (1000 - sp.werte[20]) + 5000);
  for (int16_t v : sp.werte) {
    EXPECT_GE(v, 0);
    EXPECT_LE(v, 999);
  }
}

TEST_F(Spielwerte, AKeeperTakesNoHomeFactorStartsFreshAndDivesWithHisReach) {
  Spielfeld& s = spiel();
  const Spielfeld_Spieler& tw = werte(s, kTorwart);
  // Keeper strength 600 with the keeper's position penalty 30 and form 80:
  // 559, on the scale 560, with the side 536, and no home factor.
  EXPECT_EQ(tw.werte[0], 536);
  EXPECT_EQ(tw.werte[2], tw.werte[19]);
  EXPECT_EQ(tw.werte[6], tw.werte[19]);
  EXPECT_EQ(tw.Kraft, 9999);
  EXPECT_EQ(tw.fitness, 100);
}

struct Schwierigkeitsfall {
  const char* name;
  int stufe;
  bool mensch;
  int16_t wert;
};

TEST_F(Spielwerte, TheDifficultyHelpsOrHindersOnlyAHumanManagersSide) {
  // clang-format off
  const Schwierigkeitsfall faelle[] = {
      {"leicht, Mensch", 0, true, 634},   // 584 * 140 %
      {"einfach, Mensch", 1, true, 570},  // 584 * 120 %
      {"normal, Mensch", 2, true, 506},   {"schwer, Mensch", 4, true, 408},  // 584 * 70 %
      {"leicht, Computer", 0, false, 506}, {"schwer, Computer", 4, false, 506},
  };
  // clang-format on
  for (const Schwierigkeitsfall& f : faelle) {
    SCOPED_TRACE(f.name);
    if (f.mensch && !Team_Hat_Manager(welt::kVerein)) Manager_Neuer_Mitspieler(welt::kVerein, "Mensch");
    if (!f.mensch && Team_Hat_Manager(welt::kVerein)) Manager_Loeschen(welt::kVerein);
    Manager_Schwierigkeit_Setzen(f.stufe);
    Spielfeld& s = spiel();
    EXPECT_EQ(werte(s, kFeldspieler).werte[0], f.wert);
  }
}

TEST_F(Spielwerte, HeatCapsTheFirstThreeValuesAndFrostTheNextThree) {
  spieler(kFeldspieler, false, 950);
  const struct {
    int8_t temperatur;
    int16_t erster;
    int16_t vierter;
  } faelle[] = {{15, 700, 700}, {29, 625, 700}, {28, 700, 700}, {-1, 700, 625}, {0, 700, 700}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(static_cast<int>(f.temperatur));
    Spiele_Get_Spiel(lock, true)->temperatur = f.temperatur;
    Spielfeld& s = spiel();
    const Spielfeld_Spieler& sp = werte(s, kFeldspieler);
    EXPECT_EQ(sp.werte[0], f.erster);
    EXPECT_EQ(sp.werte[3], f.vierter);
  }
}

// The away side's extra factor holds in every competition but one played to
// sudden death, knock-out cups included; it once held in leagues alone.
TEST_F(Spielwerte, HomeRightGivesTheCrowdsBonusAndTheAwaySideItsFactorBarSuddenDeath) {
  wettbewerbe();
  const struct {
    const char* name;
    int wettbewerb;
    uint32_t modus_dazu;
    int heim;
    int gast;
  } faelle[] = {
      // 50,000 spectators, a fifth of them standing: home factor 94 %. Away 83 %,
      // and for a player of value 551 half the way to 100 / 163: 100 / 131.
      {"Liga", 0, 0, 517, 347},
      {"Pokal", 1, 0, 517, 347},
      {"Pokal mit Sudden Death", 1, SUDDEN_DEATH, 517, 457},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    Wettbewerb_Daten* w = Wettbewerb_Zeiger(f.wettbewerb);
    ASSERT_NE(w, nullptr);
    const uint32_t modus = w->Modus;
    w->Modus |= f.modus_dazu;
    Spiele_Spiel* satz = Spiele_Get_Spiel(lock, true);
    satz->wettbewerb = static_cast<uint8_t>(f.wettbewerb);
    satz->zuschauer = 50000;
    Spielfeld& s = spiel();
    EXPECT_EQ(werte(s, kFeldspieler).werte[0], f.heim);
    EXPECT_EQ(werte(s, kAuswaerts).werte[0], f.gast);
    w->Modus = modus;
  }
}

TEST_F(Spielwerte, TheMatchScalerKeepsSeventyPercentOfEachValue) {
  Spielfeld& s = spiel();
  for (int i = 0; i < SPIELFELD_SPIELER; ++i) werte(s, i);
  const Spielfeld vorher = s;
  Spielfeld_Team_Werte_Skalieren(&s, 1, 100);
  for (int i = 0; i < SPIELFELD_SPIELER; ++i)
    for (int k = 0; k < SPIELFELD_WERTE; ++k) ASSERT_EQ(s.spieler[i].werte[k], vorher.spieler[i].werte[k]);

  Spielfeld_Team_Werte_Skalieren(&s, 1, 0);
  for (int i = 0; i < SPIELFELD_SPIELER; ++i) {
    const int16_t v = vorher.spieler[i].werte[0];
    EXPECT_EQ(s.spieler[i].werte[0], i < kKader ? v : 70 * v / 100) << i;
  }
}

TEST_F(Spielwerte, TheCheatScalerLeavesEveryValueAt100AndEmptiesThemAt0) {
  Spieler_Wert(SP_SPIELERSCHOEPFUNG, kFeldspieler, 30, WERT_SCHREIBEN);
  Spieler_Wert(SP_SPIELERSCHOEPFUNG, kTorwart, 30, WERT_SCHREIBEN);
  Teamspieler_Werte_Skalieren(welt::kVerein, 100);
  const struct {
    int code;
    int32_t wert;
  } unveraendert[] = {{SP_KRAFT, 600}, {SP_FLANKEN, 80}, {SP_AGGRESSIV, 80}, {SP_SPIELERSCHOEPFUNG, 30}};
  for (const auto& u : unveraendert) EXPECT_EQ(Spieler_Wert(u.code, kFeldspieler, 0, WERT_LESEN), u.wert) << u.code;

  Teamspieler_Werte_Skalieren(welt::kVerein, 50);
  EXPECT_EQ(Spieler_Wert(SP_KRAFT, kFeldspieler, 0, WERT_LESEN), 300);
  EXPECT_EQ(Spieler_Wert(SP_SPIELERSCHOEPFUNG, kFeldspieler, 0, WERT_LESEN), 65);  // 100 - 70 / 2
  EXPECT_EQ(Spieler_Wert(SP_REFLEXE, kTorwart, 0, WERT_LESEN), 40);
  // The keeper's outfield attributes stay as they were.
  EXPECT_EQ(Spieler_Wert(SP_FLANKEN, kTorwart, 0, WERT_LESEN), 80);

  Teamspieler_Werte_Skalieren(welt::kVerein, -20);                    // counts as 0
  EXPECT_EQ(Spieler_Wert(SP_KRAFT, kFeldspieler, 0, WERT_LESEN), 1);  // its lowest value
  EXPECT_EQ(Spieler_Wert(SP_FLANKEN, kFeldspieler, 0, WERT_LESEN), 0);
  EXPECT_EQ(Spieler_Wert(SP_SPIELERSCHOEPFUNG, kFeldspieler, 0, WERT_LESEN), 99);
  EXPECT_EQ(Spieler_Wert(SP_TORWART_STAERKE, kTorwart, 0, WERT_LESEN), 1);
  // Another club's players are not touched.
  EXPECT_EQ(Spieler_Wert(SP_KRAFT, kAuswaerts, 0, WERT_LESEN), 600);
}

}  // namespace
