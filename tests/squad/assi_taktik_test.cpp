/*
 * Checks how a club's assistant picks match tactics, basic tactics, match effort and the weekly
 * training plan. The tests prepare squads by strength, position or exhaustion, call the
 * assistant's function and read the outcome back from the club's own data; only the choice between
 * two options is checked by its return value. A club without a manager is looked after as it
 * stands, while a manager's club changes only where its assistant has the matching duty ticked.
 * Results that may vary from run to run are checked against ranges or counts, not exact values.
 */
#include "squad/assi_taktik.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <numeric>
#include <vector>

#include "kleine_liga.h"
#include "squad/assis.h"

namespace {

using Taktik = std::array<uint8_t, TAKTIK_EINSTELLUNGEN>;

class AssiTaktik : public liga::KleineLiga {
 protected:
  static constexpr int kComputer = 0;
  static constexpr int kGegner = 1;
  static constexpr int kManager = 2;

  // Returns a copy, so a snapshot taken before a call stays as it was when the call rewrites the
  // club's settings.
  static Taktik lesen(int code, int team) {
    Taktik t;
    std::memcpy(t.data(), Team_Zeiger(code, team, nullptr, WERT_LESEN), t.size());
    return t;
  }
  static void schreiben(int code, int team, const Taktik& t) {
    std::memcpy(Team_Zeiger(code, team, nullptr, WERT_LESEN), t.data(), t.size());
  }
  // Every attribute of every player of the club at `staerke`.
  static void staerke(int team, int staerke) {
    int32_t alle[MAX_SPIELER_PRO_TEAM];
    const int n = Teamspieler_Ins_Array(team, alle, MAX_SPIELER_PRO_TEAM, 0);
    for (int i = 0; i < n; ++i) {
      int32_t block[SP_ATTRIBUT_BLOCK];
      // The whole block is read first because the whole block is written back: entries the loop
      // leaves alone keep their values.
      Spieler_Attribut(alle[i], block, WERT_LESEN);
      for (int k = 0; k < SP_ANZAHL_HAUPTATTRIBUTE; ++k) block[k] = staerke;
      Spieler_Attribut(alle[i], block, WERT_SCHREIBEN);
    }
  }
  // A manager's club whose one assistant covers `aufgaben`.
  static void manager(int team, int slot, std::initializer_list<int> aufgaben) {
    Manager_Neuer_Mitspieler(team, "Trainer");
    const Assis_Stab s = Assis_Assistenten(team);
    Assis_Stab_Setzen(s, slot, true, 12, 0);
    // Only the listed duties are ticked; tests for an unchanged club rely on the others staying
    // off.
    for (int a : aufgaben) Assis_Stab_Haken_Setzen(s, slot, a, true);
  }
  // Unlike the tactics snapshot this points into the club's data, so a plan needed for a later
  // comparison must be copied first.
  static const uint8_t* plan(int team) {
    return static_cast<const uint8_t*>(Team_Zeiger(TEAM_TRAINING, team, nullptr, WERT_LESEN));
  }
};

TEST_F(AssiTaktik, TheStrengthDifferenceChoosesTheApproach) {
  for (int i = 0; i < 5; ++i) {
    spieler(kComputer, 13, 3 + 2 * i);
    spieler(kGegner, 13, 3 + 2 * i);
  }
  // Settings 4..7 tell the approach; 2 keeps the tactics as they were.
  const uint8_t hinten[4] = {2, 2, 2, 0}, defensiv[4] = {2, 2, 1, 0}, unveraendert[4] = {0, 0, 0, 0},
                offensiv[4] = {2, 1, 1, 1}, vorne[4] = {2, 2, 2, 2};
  struct Fall {
    int eigene, gegner, ort;
    const uint8_t* erwartet;
  };
  // The cases sit on both sides of each limit: 40 still leaves the tactics alone and 41 changes
  // them, 100 is still moderate and 101 extreme. Playing at home adds 50 to the difference, so two
  // even teams count as 50, which is over 40 and gives the offensive approach.
  for (const Fall f : {
           Fall{500, 601, 1, hinten},        // -101
           Fall{500, 600, 1, defensiv},      // -100
           Fall{500, 541, 1, defensiv},      // -41
           Fall{500, 540, 1, unveraendert},  // -40
           Fall{500, 590, 0, unveraendert},  // -90 at home counts as -40
           Fall{540, 500, 1, unveraendert},  // 40
           Fall{541, 500, 1, offensiv},      // 41
           Fall{600, 500, 1, offensiv},      // 100
           Fall{601, 500, 1, vorne},         // 101
           Fall{500, 500, 0, offensiv},      // even, at home
       }) {
    SCOPED_TRACE(testing::Message() << f.eigene << " against " << f.gegner << " at " << f.ort);
    staerke(kComputer, f.eigene);
    staerke(kGegner, f.gegner);
    // Starting from all zeros makes a setting that was left alone show up as 0.
    schreiben(TEAM_SPIEL_TAKTIK, kComputer, Taktik{});
    Assis_Setze_Spiel_Taktik(kComputer, kGegner, f.ort, -1);
    const Taktik t = lesen(TEAM_SPIEL_TAKTIK, kComputer);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(t[4 + k], f.erwartet[k]) << "setting " << 4 + k;
    // This compares addresses, not contents: each case points at one of the arrays above, which
    // tells the approaches apart.
    if (f.erwartet == hinten) {
      EXPECT_EQ(t[1], t[0]);
      // Both settings are unsigned, so a sum of 0 means that each of them is 0.
      EXPECT_EQ(t[2] + t[3], 0);
    }
    if (f.erwartet == vorne) {
      EXPECT_EQ(t, Taktik({2, 2, 2, 2, 2, 2, 2, 2}));
    }
    if (f.erwartet == unveraendert) {
      EXPECT_EQ(t, Taktik{});
    }
  }
}

TEST_F(AssiTaktik, NothingChangesWithoutAnOpponentOrAnAssistant) {
  // A mixed pattern, so that clearing the settings or filling them with one value would be
  // noticed.
  const Taktik vorher{1, 0, 2, 1, 0, 2, 1, 0};
  schreiben(TEAM_SPIEL_TAKTIK, kComputer, vorher);
  // Opponent and last argument are both -1, which leaves nothing to base a choice on: the call
  // logs this and returns without writing.
  Assis_Setze_Spiel_Taktik(kComputer, -1, 0, -1);
  EXPECT_TRUE(geloggt("Assis_Setze_Spiel_Taktik: gegnernr=NIX && def_off==NIX"));
  EXPECT_EQ(lesen(TEAM_SPIEL_TAKTIK, kComputer), vorher);

  // A manager whose assistant trains but does not do tactics sets his club up himself.
  manager(kManager, 1, {ASSI_TRAINING});
  schreiben(TEAM_SPIEL_TAKTIK, kManager, vorher);
  schreiben(TEAM_BASIS_TAKTIK, kManager, vorher);
  Team_Wert(TEAM_WERT_152, kManager, 33, WERT_SCHREIBEN);
  spieler(kManager, 4, 8);
  // Opponent and last argument are both given here, so the early exit tested above cannot be why
  // nothing changes.
  Assis_Setze_Spiel_Taktik(kManager, kGegner, 0, 4);
  Assis_Setze_Basis_Taktik(kManager);
  // Match day 90 would give an effort near 90, far from the 33 stored above, so a write could not
  // go unseen.
  Assi_Einsatz_Setzen(kManager, 90);
  EXPECT_EQ(lesen(TEAM_SPIEL_TAKTIK, kManager), vorher);
  EXPECT_EQ(lesen(TEAM_BASIS_TAKTIK, kManager), vorher);
  EXPECT_EQ(Team_Wert(TEAM_WERT_152, kManager, 0, WERT_LESEN), 33);
}

TEST_F(AssiTaktik, AnAbleAssistantNeverPicksTheWorseOption) {
  // Setting 2 knows option 0 at 60 and option 1 at 20.
  uint8_t tabelle[TAKTIK_EINSTELLUNGEN * TAKTIK_OPTIONEN] = {};
  // The table runs setting by setting with three options each: setting 2, option 0 is at 2 x 3 + 0
  // = 6.
  tabelle[6] = 60;
  tabelle[7] = 20;
  int fehler = 0;
  for (int i = 0; i < 200; ++i) {
    EXPECT_EQ(Assi_Taktik_Wahl(tabelle, 2, 0, 1, 90), 0);
    // The better option now comes second, so merely taking the first one offered would fail.
    EXPECT_EQ(Assi_Taktik_Wahl(tabelle, 2, 1, 0, 99), 0);
    if (Assi_Taktik_Wahl(tabelle, 2, 0, 1, 10) == 1) ++fehler;
  }
  // With an ability of 10 the worse option must come up in more than half of the 200 draws.
  EXPECT_GT(fehler, 100);
  // No table, setting 8 (they run from 0 to 7) and option 3 (they run from 0 to 2) each give 1,
  // which is neither of the options offered.
  EXPECT_EQ(Assi_Taktik_Wahl(nullptr, 2, 0, 2, 90), 1);
  EXPECT_EQ(Assi_Taktik_Wahl(tabelle, 8, 0, 2, 90), 1);
  EXPECT_EQ(Assi_Taktik_Wahl(tabelle, 2, 0, 3, 90), 1);
}

TEST_F(AssiTaktik, BasicTacticsFollowWhereTheElevenLikesToPlay) {
  struct Fall {
    const char* was;
    int team, zeile;
    int spalten[2];
    uint8_t ball, raum, ausrichtung;  // settings 0, 2 and 7
  };
  // Each case has a club of its own, so the first eleven does not enter the second one's averages.
  for (const Fall f : {Fall{"deep and narrow", kManager, 4, {9, 9}, 2, 0, 0},
                       Fall{"high and wide", kManager + 1, 22, {1, 16}, 0, 2, 2}}) {
    SCOPED_TRACE(f.was);
    manager(f.team, 3, {ASSI_TAKTIK});
    Teamspieler_Wert(TEAMSP_FLAGS, f.team, torwart(f.team), TEAMSP_FLAG_AUFGESTELLT, WERT_BITS_SETZEN);
    for (int i = 0; i < 10; ++i) {
      // The ten field players alternate between the two columns: 9 and 9 keeps them in the middle,
      // 1 and 16 puts five on each wing.
      const int s = spieler(f.team, f.zeile, f.spalten[i % 2]);
      Teamspieler_Wert(TEAMSP_FLAGS, f.team, s, TEAMSP_FLAG_AUFGESTELLT, WERT_BITS_SETZEN);
    }
    // A substitute elsewhere does not count.
    spieler(f.team, 13, 4, 900);
    Assis_Setze_Basis_Taktik(f.team);
    const Taktik t = lesen(TEAM_BASIS_TAKTIK, f.team);
    EXPECT_EQ(t[0], f.ball);
    EXPECT_EQ(t[2], f.raum);
    EXPECT_EQ(t[7], f.ausrichtung);
    // Equal attributes: every relative value is 100.
    EXPECT_EQ(t[3], 1);
    EXPECT_EQ(t[5], 1);
    EXPECT_EQ(t[6], 1);
  }
}

// Neither player is marked as lined up, so no field player is counted; the call must log that and
// leave the tactics alone.
TEST_F(AssiTaktik, BasicTacticsNeedFieldPlayersInTheEleven) {
  const Taktik vorher = lesen(TEAM_BASIS_TAKTIK, kComputer);
  torwart(kComputer);
  spieler(kComputer, 4, 8);  // on no list of the eleven
  Assis_Setze_Basis_Taktik(kComputer);
  EXPECT_TRUE(geloggt("Assis_Setze_Basis_Taktik: sp_zahl==0!"));
  EXPECT_EQ(lesen(TEAM_BASIS_TAKTIK, kComputer), vorher);
}

TEST_F(AssiTaktik, TheEffortFollowsTheMatchDayWithinItsLimits) {
  struct Fall {
    int spieltag, von, bis;
  };
  // A computer club's assistant is 85 able here: 97 to 103 percent.
  for (const Fall f : {Fall{0, 5, 5}, Fall{2, 5, 5}, Fall{50, 48, 51}, Fall{90, 87, 92}, Fall{500, 95, 95}}) {
    Assi_Einsatz_Setzen(kComputer, f.spieltag);
    const int32_t einsatz = Team_Wert(TEAM_WERT_152, kComputer, 0, WERT_LESEN);
    EXPECT_GE(einsatz, f.von) << f.spieltag;
    EXPECT_LE(einsatz, f.bis) << f.spieltag;
  }
}

TEST_F(AssiTaktik, AWeeklyPlanGivesEveryKindZeroToFiveUnitsAndTiredSquadsLess) {
  for (int i = 0; i < 12; ++i) spieler(kComputer, 4 + i, 8);
  int32_t alle[MAX_SPIELER_PRO_TEAM];
  const int n = Teamspieler_Ins_Array(kComputer, alle, MAX_SPIELER_PRO_TEAM, 0);
  for (int stufe = 0; stufe <= 4; ++stufe) {
    Manager_Schwierigkeit_Setzen(stufe);
    int gesamt[3] = {};
    const uint8_t erschoepfung[3] = {0, 62, 99};
    for (int e = 0; e < 3; ++e) {
      for (int i = 0; i < n; ++i) satz(alle[i]).training_erschoepfung = erschoepfung[e];
      Assis_Wochenplan_Setzen(kComputer);
      for (int k = 0; k < TRAINING_ARTEN; ++k) {
        // Units are unsigned bytes, so only the upper limit needs a check.
        EXPECT_LE(plan(kComputer)[k], TRAINING_EINHEITEN_MAX) << stufe << "/" << e;
        gesamt[e] += plan(kComputer)[k];
      }
    }
    SCOPED_TRACE(stufe);
    EXPECT_GT(gesamt[0], gesamt[1]);
    EXPECT_GT(gesamt[1], gesamt[2]);
    EXPECT_LE(gesamt[0], TRAINING_ARTEN * TRAINING_EINHEITEN_MAX);
    // Rested at 62 percent the plan is about two units a kind.
    EXPECT_GE(gesamt[1], 20);
    EXPECT_LE(gesamt[1], 37);
  }
}

TEST_F(AssiTaktik, AnImpossibleExhaustionStillGivesAPlanWithinItsLimits) {
  // A save game's byte can hold far more than the 99 percent a player reaches.
  for (int i = 0; i < 12; ++i) satz(spieler(kComputer, 4 + i, 8)).training_erschoepfung = 255;
  Manager_Schwierigkeit_Setzen(0);
  Assis_Wochenplan_Setzen(kComputer);
  int gesamt = 0;
  for (int k = 0; k < TRAINING_ARTEN; ++k) {
    // A negative number of units would wrap in its byte, -1 becoming 255, and fail here.
    EXPECT_LE(plan(kComputer)[k], TRAINING_EINHEITEN_MAX);
    gesamt += plan(kComputer)[k];
  }
  EXPECT_LE(gesamt, 1);
}

TEST_F(AssiTaktik, NoPlanWithoutATrainingAssistantOrAnyoneToTrain) {
  manager(kManager, 3, {ASSI_TAKTIK});
  // With a player in the squad, only the missing training duty can be why the plan stays the same.
  spieler(kManager, 4, 8);
  std::vector<uint8_t> vorher(plan(kManager), plan(kManager) + TRAINING_ARTEN);
  Assis_Wochenplan_Setzen(kManager);
  EXPECT_EQ(std::vector<uint8_t>(plan(kManager), plan(kManager) + TRAINING_ARTEN), vorher);

  // The opposite case: no manager stands in the way, but this club was given no players.
  Assis_Wochenplan_Setzen(kGegner);
  EXPECT_TRUE(geloggt("sp_zahl==0!"));
}

}  // namespace
