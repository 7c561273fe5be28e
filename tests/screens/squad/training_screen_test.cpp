// The training plan as the training screen changes it: at most five units a
// kind, balls only on field kinds, the seven gloves only on goalkeeper kinds,
// three players per kind in individual training, goalkeepers apart from field
// players; and a plan changed on the screen is what the next training day
// trains by.
#include "screens/squad/training_screen.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "host/cp1252.h"
#include "records/manager.h"
#include "model/spieler_training.h"
#include "model/spieler_welt.h"
#include "records/teamspieler.h"
#include "menu/menue_requester.h"
#include "platform/haken.h"
#include "platform/temp.h"
#include "platform/zufall.h"
#include "squad/assis.h"

namespace {

using welt::kVerein;

constexpr int kErster = 5;
constexpr int kKader = 14;

class TrainingScreen : public welt::SpielerWelt {
 protected:
  void SetUp() override {
    SpielerWelt::SetUp();
    Manager_Schwierigkeit_Setzen(2);
    ASSERT_TRUE(kommt(welt::kTorwart, kVerein));
    for (int spnr = kErster; spnr < kErster + kKader; ++spnr) ASSERT_TRUE(kommt(spnr, kVerein));
    // Nobody in individual training, no assistant covering training.
    std::array<uint16_t, TRAINING_ALLE_ARTEN * TRAINING_PLAETZE> leer;
    leer.fill(0xFFFF);
    Team_Zeiger(TEAM_EINZELTRAINING, kVerein, leer.data(), WERT_SCHREIBEN);
    const Assis_Stab assis = Assis_Assistenten(kVerein);
    for (int slot = 0; slot < ASSI_PLAETZE; ++slot) Assis_Stab_Setzen(assis, slot, false, 0, 0);
    Training_Intensitaet_Setzen(kVerein, TRAINING_MAX_BAELLE);
    // The manager reads the refusals (here: in the log).
    Menue_Requester_Unterdrueckt = 0;
  }
  // The requester finds the club's manager, who reads the refusals.
  Haken_Fuer<int (*)()> team_anzahl_{Team_Requester_Haken.Team_Anzahl, &Team_Anzahl};
  Haken_Fuer<int (*)(int)> hat_manager_{Team_Requester_Haken.Team_Hat_Manager, &Team_Hat_Manager};

  static void plan_setzen(std::array<uint8_t, TRAINING_FELD_ARTEN> feld, std::array<uint8_t, 3> torwart) {
    Team_Zeiger(TEAM_TRAINING, kVerein, feld.data(), WERT_SCHREIBEN);
    Team_Zeiger(TEAM_TORWART_TRAINING, kVerein, torwart.data(), WERT_SCHREIBEN);
  }
  static std::array<uint8_t, TRAINING_ALLE_ARTEN> plan() {
    std::array<uint8_t, TRAINING_ALLE_ARTEN> p{};
    const auto* feld = static_cast<const uint8_t*>(Team_Zeiger(TEAM_TRAINING, kVerein, nullptr, WERT_LESEN));
    const auto* torwart = static_cast<const uint8_t*>(Team_Zeiger(TEAM_TORWART_TRAINING, kVerein, nullptr, WERT_LESEN));
    for (int k = 0; k < TRAINING_FELD_ARTEN; ++k) p[k] = feld[k];
    for (int k = 0; k < 3; ++k) p[TRAINING_FELD_ARTEN + k] = torwart[k];
    return p;
  }
  static int einzel_art(int spnr) {
    int art = -1, platz = -1;
    Spieler_Einzeltraining_Suchen(kVerein, spnr, &art, &platz);
    return art;
  }
};

TEST_F(TrainingScreen, UnitsKeepToFivePerKindBallsToFieldKindsAndGlovesToGoalkeeperKinds) {
  struct Fall {
    const char* was;
    bool handschuh;
    int von, ziel;
    int geaendert_von, geaendert_ziel;  // the plan's change on both kinds
    const char* meldung;                // the refusal, "" when the drop is taken
  };
  const Fall faelle[] = {
      {"a ball from one kind to another", false, 0, 1, -1, +1, ""},
      {"a ball onto a kind with five", false, 0, 2, 0, 0,
       "Es sind maximal 5 Trainingseinheiten pro Trainingsart erlaubt !"},
      {"a ball from the reservoir onto a kind with five", false, -1, 2, 0, 0, "maximal 5 Trainingseinheiten"},
      {"a ball from the reservoir", false, -1, 3, 0, +1, ""},
      {"a ball back into the reservoir", false, 0, -1, -1, 0, ""},
      {"a ball onto a goalkeeper kind", false, 0, 15, 0, 0, "Die Bälle für's Feldspieler-Training lassen sich nicht"},
      {"a glove off the goalkeeper kinds", true, 14, -1, 0, 0, "immer 7 \"Handschuhe\" (=Trainingseinheiten)"},
      {"a glove onto a field kind", true, 14, 3, 0, 0, "Die \"Handschuhe\" für's Torwart-Training lassen sich nicht"},
      {"a glove onto a goalkeeper kind with five", true, 14, 16, 0, 0, "maximal 5 Trainingseinheiten"},
      {"a glove between goalkeeper kinds", true, 14, 15, -1, +1, ""},
  };
  for (const Fall& f : faelle) {
    plan_setzen({2, 2, 5, 0, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, {2, 0, 5});
    const auto vorher = plan();
    host::log_clear_captured();
    const bool genommen = Spieler_Training_Einheit_Ablegen(kVerein, f.handschuh, f.von, f.ziel);
    const auto nachher = plan();
    EXPECT_EQ(genommen, f.meldung[0] == '\0') << f.was;
    if (f.von >= 0) {
      EXPECT_EQ(nachher[f.von] - vorher[f.von], f.geaendert_von) << f.was;
    }
    if (f.ziel >= 0) {
      EXPECT_EQ(nachher[f.ziel] - vorher[f.ziel], f.geaendert_ziel) << f.was;
    }
    int summe_nachher = 0;
    for (int k = 14; k < 17; ++k) summe_nachher += nachher[k];
    EXPECT_EQ(summe_nachher, 7) << f.was << ": the gloves are always seven";
    if (f.meldung[0]) {
      EXPECT_TRUE(geloggt(veltra::utf8_to_cp1252(f.meldung))) << f.was << "\n" << host::log_captured();
      EXPECT_EQ(nachher, vorher) << f.was;
    }
  }
}

TEST_F(TrainingScreen, NoBallLeavesTheReservoirBeyondTheIntensity) {
  plan_setzen({2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, {2, 3, 2});
  Training_Intensitaet_Setzen(kVerein, 29);
  EXPECT_TRUE(Spieler_Training_Einheit_Ablegen(kVerein, false, -1, 0));
  EXPECT_FALSE(Spieler_Training_Einheit_Ablegen(kVerein, false, -1, 1));
  EXPECT_EQ(plan()[0], 3);
  EXPECT_EQ(plan()[1], 2);
  // Moving a placed ball still works with the reservoir empty.
  EXPECT_TRUE(Spieler_Training_Einheit_Ablegen(kVerein, false, 0, 1));
}

TEST_F(TrainingScreen, IndividualTrainingTakesThreePerKindAndKeepsGoalkeepersApart) {
  const int a = kErster, b = kErster + 1, c = kErster + 2, d = kErster + 3;
  for (int spnr : {a, b, c}) EXPECT_TRUE(Spieler_Training_Einzeltraining_Move(kVerein, spnr, 8));
  host::log_clear_captured();
  EXPECT_FALSE(Spieler_Training_Einzeltraining_Move(kVerein, d, 8));
  EXPECT_TRUE(geloggt("Sie können maximal DREI Spielern ein Einzeltraining pro Bereich verpassen."_w));
  EXPECT_EQ(einzel_art(d), -1);
  EXPECT_EQ(Spieler_Training_Einzel_Anzahl(kVerein, true), 3);

  // Moving a player to another kind frees his place for the fourth.
  EXPECT_TRUE(Spieler_Training_Einzeltraining_Move(kVerein, b, 9));
  EXPECT_EQ(einzel_art(b), 9);
  EXPECT_TRUE(Spieler_Training_Einzeltraining_Move(kVerein, d, 8));
  EXPECT_EQ(einzel_art(d), 8);
  EXPECT_EQ(Spieler_Training_Einzel_Anzahl(kVerein, true), 4);
  // Dropped beside every kind he leaves individual training.
  EXPECT_TRUE(Spieler_Training_Einzeltraining_Move(kVerein, a, -1));
  EXPECT_EQ(einzel_art(a), -1);

  host::log_clear_captured();
  EXPECT_FALSE(Spieler_Training_Einzeltraining_Move(kVerein, welt::kTorwart, 2));
  EXPECT_TRUE(geloggt("Sie können Torhütern nur ein Einzeltraining aus dem orange umrahmten Bereich"_w));
  EXPECT_FALSE(Spieler_Training_Einzeltraining_Move(kVerein, c, 14));
  EXPECT_TRUE(geloggt("Sie können Feldspielern keine Torwart-Trainingsart als Einzeltraining zuweisen."_w));
  EXPECT_TRUE(Spieler_Training_Einzeltraining_Move(kVerein, welt::kTorwart, 14));
  EXPECT_EQ(Spieler_Training_Einzel_Anzahl(kVerein, false), 1);
  EXPECT_EQ(Spieler_Training_Einzel_Anzahl(kVerein, true), 3);
}

// A trial player is another club's: he gets no individual training, and the
// manager is told why.
TEST_F(TrainingScreen, ATrialPlayerIsRefusedIndividualTraining) {
  const int probe = kErster + 4;
  Teamspieler_Wert(TEAMSP_FLAGS, kVerein, probe, TEAMSP_FLAG_PROBESPIELER, WERT_BITS_SETZEN);
  host::log_clear_captured();
  EXPECT_FALSE(Spieler_Training_Einzeltraining_Move(kVerein, probe, 3));
  EXPECT_TRUE(geloggt("Sie dürfen keinen testweise eingesetzten Spieler trainieren!"_w));
  EXPECT_EQ(einzel_art(probe), -1);
  Teamspieler_Wert(TEAMSP_FLAGS, kVerein, probe, TEAMSP_FLAG_PROBESPIELER, WERT_BITS_LOESCHEN);
  EXPECT_TRUE(Spieler_Training_Einzeltraining_Move(kVerein, probe, 3));
  EXPECT_EQ(einzel_art(probe), 3);
}

// A player dragged from the list is entered only when he is the club's own,
// not on trial, fit for the kind and not yet training alone in any kind; a
// move between kinds is his marker's.
TEST_F(TrainingScreen, APlayerFromTheListIsEnteredOnceAndOnlyWhenHeIsOurs) {
  const int a = kErster, probe = kErster + 1, fremd = kErster + kKader + 3;
  ASSERT_LT(Teamspieler_Ist_Im_Team(kVerein, fremd), 0);
  Teamspieler_Wert(TEAMSP_FLAGS, kVerein, probe, TEAMSP_FLAG_PROBESPIELER, WERT_BITS_SETZEN);
  struct Fall {
    int spnr, art;
    bool angenommen;
    const char* meldung;
  };
  for (const Fall& f : {Fall{a, 8, true, ""}, Fall{a, 9, false, "trainiert bereits Torschuß !"},
                        Fall{a, 8, false, "trainiert bereits Torschuß !"},
                        Fall{probe, 3, false, "Sie dürfen keinen testweise eingesetzten Spieler trainieren!"},
                        Fall{fremd, 3, false, "Sie dürfen keinen Spieler aus anderen Vereinen trainieren!"},
                        Fall{welt::kTorwart, 2, false, "Sie können Torhütern nur ein Einzeltraining"},
                        Fall{welt::kTorwart, 15, true, ""}}) {
    host::log_clear_captured();
    EXPECT_EQ(Spieler_Training_Einzeltraining_Aufnehmen(kVerein, f.spnr, f.art), f.angenommen)
        << f.spnr << " " << f.art;
    if (f.meldung[0]) {
      EXPECT_TRUE(geloggt(veltra::utf8_to_cp1252(f.meldung))) << f.meldung << "\n" << host::log_captured();
    }
  }
  EXPECT_EQ(einzel_art(a), 8);
  EXPECT_EQ(einzel_art(probe), -1);
  EXPECT_EQ(einzel_art(welt::kTorwart), 15);
  // His marker still moves him on.
  EXPECT_TRUE(Spieler_Training_Einzeltraining_Move(kVerein, a, 9));
  EXPECT_EQ(einzel_art(a), 9);
}

TEST_F(TrainingScreen, APlanChangedOnTheScreenIsWhatTheNextTrainingDayTrains) {
  // The same day from the same start twice: once with the plan as it was,
  // once after the manager took every ball back into the reservoir.
  const auto ein_tag = [] {
    for (int spnr = kErster; spnr < kErster + kKader; ++spnr) Spieler_Wert(SP_ERSCHOEPFUNG, spnr, 50, WERT_SCHREIBEN);
    Zufall_Set_Seed(99);
    Spieler_Training_Auswirken(41);
    int summe = 0;
    for (int spnr = kErster; spnr < kErster + kKader; ++spnr)
      summe += Spieler_Wert(SP_ERSCHOEPFUNG, spnr, 0, WERT_LESEN);
    return summe;
  };
  plan_setzen({4, 4, 4, 4, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, {2, 3, 2});
  const int voller_plan = ein_tag();
  for (int art = 0; art < TRAINING_FELD_ARTEN; ++art)
    while (plan()[art] > 0) ASSERT_TRUE(Spieler_Training_Einheit_Ablegen(kVerein, false, art, -1));
  const int ohne_baelle = ein_tag();
  // Without units the squad recovers: every field player at least a few points.
  EXPECT_LT(ohne_baelle, voller_plan - 2 * kKader) << voller_plan;
  EXPECT_LT(ohne_baelle, 50 * kKader);
}

TEST_F(TrainingScreen, TheContextMenuSpreadsTheUnitsAnewByThePreset) {
  plan_setzen({5, 5, 5, 5, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {5, 2, 0});
  Spieler_Training_Verteilen(kVerein, true);
  const auto p = plan();
  EXPECT_EQ(p[14], 2);
  EXPECT_EQ(p[15], 3);
  EXPECT_EQ(p[16], 2);
  Spieler_Training_Verteilen(kVerein, false);
  int summe = 0;
  for (int k = 0; k < TRAINING_FELD_ARTEN; ++k) summe += plan()[k];
  EXPECT_EQ(summe, 2 * TRAINING_FELD_ARTEN);
}

TEST_F(TrainingScreen, TheExhaustionIsTheMeanOfTheAvailablePlayers) {
  for (int spnr = kErster; spnr < kErster + kKader; ++spnr) Spieler_Wert(SP_ERSCHOEPFUNG, spnr, 30, WERT_SCHREIBEN);
  Spieler_Wert(SP_ERSCHOEPFUNG, welt::kTorwart, 30, WERT_SCHREIBEN);
  // An injured player counts for nothing.
  Spieler_Wert(SP_ERSCHOEPFUNG, kErster, 99, WERT_SCHREIBEN);
  Teamspieler_Wert(TEAMSP_FLAGS, kVerein, kErster, static_cast<int32_t>(TEAMSP_FLAG_VERLETZT), WERT_BITS_SETZEN);
  EXPECT_EQ(Spieler_Training_Erschoepfung(kVerein), 30);
  EXPECT_EQ(Spieler_Training_Erschoepfung(welt::kMarkt), 0);
}

}  // namespace
