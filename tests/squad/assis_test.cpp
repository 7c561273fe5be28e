/*
 * Tests a club's hired staff: assistants who answer for tasks, doctors who treat kinds of injury,
 * and youth scouts. The fixture Assis builds the small league and gives club 1 a manager, while
 * club 0 stays with the computer, so a test can set the two kinds of club against each other.
 * Helpers write staff places and their ticks straight into the club's data, and the functions
 * under test then search that data. AssisMitBank adds bank accounts and a news file for the tests
 * on spending and miracle cures. Tests with chance in them run over many fixed seeds, so they
 * repeat exactly.
 */
#include "squad/assis.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "records/bank.h"
#include "records/news.h"
#include "kleine_liga.h"
#include "platform/registry.h"
#include "support/umgebung.h"
#include "records/spieler_verletzungen.h"
#include "squad/team_mittel.h"

namespace {

class Assis : public liga::KleineLiga {
 protected:
  static constexpr int kComputer = 0;
  static constexpr int kManager = 1;

  void SetUp() override {
    // The league must stand first: it creates the team table that the new manager's club is an
    // entry of.
    KleineLiga::SetUp();
    Manager_Neuer_Mitspieler(kManager, "Trainer");
  }

  static void assistent(int slot, std::initializer_list<int> aufgaben) {
    const Assis_Stab s = Assis_Assistenten(kManager);
    // Hired, for 12 months, at a salary of 900. The loop below only adds ticks, so a task left out
    // of the list is not unticked here.
    Assis_Stab_Setzen(s, slot, true, 12, 900);
    for (int a : aufgaben) Assis_Stab_Haken_Setzen(s, slot, a, true);
  }
  static void arzt(int slot, std::initializer_list<int> arten) {
    const Assis_Stab s = Assis_Aerzte(kManager);
    Assis_Stab_Setzen(s, slot, true, 12, 600);
    for (int a : arten) Assis_Stab_Haken_Setzen(s, slot, a, true);
  }
  // A player of the manager's club lying injured with injury `nr` for `tage` days.
  int verletzter(int nr, int tage) {
    // Takes the next unused player of the pool, so several injured players can lie in the club at
    // once.
    const int spnr = spieler(kManager, 13, 8);
    Spieler_Wert(SP_VERLETZUNG, spnr, nr, WERT_SCHREIBEN);
    Spieler_Wert(SP_VERLETZUNG_TAGE, spnr, tage, WERT_SCHREIBEN);
    return spnr;
  }
};

TEST_F(Assis, AComputerClubHasAnAllRoundAssistantAbleByTheDifficulty) {
  for (int stufe = 0; stufe <= 4; ++stufe) {
    Manager_Schwierigkeit_Setzen(stufe);
    for (int aufgabe = 0; aufgabe < ASSI_AUFGABEN; ++aufgabe) {
      const int slot = Assis_Finde_Assistent(kComputer, aufgabe);
      EXPECT_EQ(slot, ASSI_COMPUTER_PLATZ);
      // The ability depends on the difficulty alone, not on the task: 75 at level 0, 85 at level
      // 2, 95 at level 4.
      EXPECT_EQ(Assistent_Faehigkeit(kComputer, slot, aufgabe), 75 + 5 * stufe) << stufe << "/" << aufgabe;
    }
  }
  EXPECT_EQ(Assis_Finde_Arzt(kComputer, 4), 0);
}

TEST_F(Assis, AManagersAssistantsAnswerForTheirTasksTheLowerSlotFirst) {
  EXPECT_EQ(Assis_Finde_Assistent(kManager, ASSI_AUFSTELLUNG), -1);
  // Slot 5 is filled before slot 3, so finding 3 for the transfers below shows that the slot
  // number decides and not the order of hiring.
  assistent(5, {ASSI_AUFSTELLUNG, ASSI_TRANSFERS});
  assistent(3, {ASSI_TRANSFERS});
  Assis_Stab_Setzen(Assis_Assistenten(kManager), 1, false, 0, 0);
  Assis_Stab_Haken_Setzen(Assis_Assistenten(kManager), 1, ASSI_STADION, true);  // ticked but not hired

  EXPECT_EQ(Assis_Finde_Assistent(kManager, ASSI_AUFSTELLUNG), 5);
  EXPECT_EQ(Assis_Finde_Assistent(kManager, ASSI_TRANSFERS), 3);
  EXPECT_EQ(Assis_Finde_Assistent(kManager, ASSI_STADION), -1);
  EXPECT_EQ(Assistent_Faehigkeit(kManager, 5, ASSI_AUFSTELLUNG), 65);
  EXPECT_EQ(Assistent_Faehigkeit(kManager, 3, ASSI_TRANSFERS), 50);

  // Three ways to have no answer: slot 3 is hired but not ticked for tactics, slot 1 is ticked but
  // not hired, and slot 9 is not filled in this test.
  for (const auto& [slot, aufgabe] :
       {std::pair{3, ASSI_TAKTIK}, std::pair{1, ASSI_STADION}, std::pair{9, ASSI_AUFSTELLUNG}}) {
    // Emptied on each pass, or the message of the pass before would satisfy the check.
    host::log_clear_captured();
    EXPECT_EQ(Assistent_Faehigkeit(kManager, slot, aufgabe), -1) << slot;
    EXPECT_TRUE(geloggt("Assistent_Faehigkeit: Assi nicht gefunden!"));
  }
}

TEST_F(Assis, ANewManagersStaffFollowsTheDifficulty) {
  // One row per difficulty, with the slots expected to be filled. A doctor of -1 means that none
  // is hired, and his months are then not looked at.
  struct Fall {
    int arzt, arzt_monate, assi, assi_monate;
    bool alle_aufgaben;
  };
  const Fall faelle[5] = {
      {7, 88, 7, 88, true}, {4, 24, 6, 24, false}, {0, 12, 3, 24, false}, {-1, 0, 3, 12, false}, {-1, 0, 0, 12, false}};
  for (int stufe = 0; stufe < 5; ++stufe) {
    SCOPED_TRACE(stufe);
    const Fall& f = faelle[stufe];
    const int team = 2;
    // The same club is used for the five levels. Without clearing, the assistant in slot 7 from
    // level 0 would still be there when level 1 expects only slot 6.
    std::memset(Assis_Assistenten(team).block, 0, 96);
    std::memset(Assis_Aerzte(team).block, 0, 136);
    Manager_Schwierigkeit_Setzen(stufe);
    // The club's standing search: any player, any age, anywhere.
    Team_Suchprofile* p = Team_Suchprofile_Von(team);
    ASSERT_NE(p, nullptr);
    p->aktiv[0] = 1;
    Assistenten_Managerpersonal_Vorbelegen(team);
    // An assistant who does the transfers from the start does not take it
    // for a wish of his: he signed whoever came first.
    EXPECT_EQ(p->aktiv[0], f.alle_aufgaben ? 0 : 1);

    const Assis_Stab assis = Assis_Assistenten(team), aerzte = Assis_Aerzte(team);
    // Exactly one assistant may be hired. With a doctor of -1 no slot matches, so the doctors'
    // places must be empty throughout.
    for (int slot = 0; slot < ASSI_PLAETZE; ++slot) {
      EXPECT_EQ(Assis_Stab_Eingestellt(assis, slot), slot == f.assi) << slot;
      EXPECT_EQ(Assis_Stab_Eingestellt(aerzte, slot), slot == f.arzt) << slot;
    }
    EXPECT_EQ(Assis_Stab_Monate(assis, f.assi), f.assi_monate);
    EXPECT_EQ(Assis_Stab_Gehalt(assis, f.assi), 0);
    // Ticks are all or nothing: above difficulty 0 the assistant is hired without a single task.
    for (int a = 0; a < ASSI_AUFGABEN; ++a) EXPECT_EQ(Assis_Stab_Haken(assis, f.assi, a), f.alle_aufgaben) << a;
    if (f.arzt >= 0) {
      EXPECT_EQ(Assis_Stab_Monate(aerzte, f.arzt), f.arzt_monate);
      EXPECT_EQ(Assis_Stab_Gehalt(aerzte, f.arzt), 0);
      for (int k = 0; k < ASSI_VERLETZUNGSARTEN; ++k) EXPECT_TRUE(Assis_Stab_Haken(aerzte, f.arzt, k)) << k;
    }
  }
  host::log_clear_captured();
  // The table holds six teams, so 99 has no record; the call has to log this and return.
  Assistenten_Managerpersonal_Vorbelegen(99);
  EXPECT_TRUE(geloggt("Assistenten_Managerpersonal_Vorbelegen: NULL-Pointer!"));
}

TEST_F(Assis, TheDoctorForAPlayerTreatsTheKindOfHisInjury) {
  arzt(2, {5, 6});  // fractures
  arzt(4, {0, 7});
  // Injury 0 is a real injury (a cold, kind 0); a player without injury days has none.
  const int erkaeltet = verletzter(0, 4);
  const int gebrochen = verletzter(26, 100);  // shin fracture, kind 6
  // Has the same injury number as the cold above; only the zero days make him healthy.
  const int gesund = verletzter(0, 0);
  const int zerrung = verletzter(2, 5);  // kind 9: nobody treats it
  int art = -2;
  EXPECT_EQ(Assis_Arzt_Fuer_Spieler(kManager, erkaeltet, &art), 4);
  EXPECT_EQ(art, 0);
  EXPECT_EQ(Assis_Arzt_Fuer_Spieler(kManager, gebrochen, &art), 2);
  EXPECT_EQ(art, Spieler_Verletzung(26)->grad);
  // The kind still holds the fracture's value from the call before, so the -1 shows that it is
  // written even when there is no injury.
  EXPECT_EQ(Assis_Arzt_Fuer_Spieler(kManager, gesund, &art), -1);
  EXPECT_EQ(art, -1);
  // The kind is optional: a caller who needs only the slot passes null.
  EXPECT_EQ(Assis_Arzt_Fuer_Spieler(kManager, zerrung, nullptr), -1);
}

TEST_F(Assis, ATreatmentNeverGoesBelowZeroAndCountsTheDaysItSaved) {
  arzt(7, {0, 9});
  const int beim_manager = verletzter(2, 1);
  const int beim_computer = spieler(kComputer, 13, 8);
  Spieler_Wert(SP_VERLETZUNG, beim_computer, 2, WERT_SCHREIBEN);
  struct Fall {
    int team, spnr, tage;
  };
  for (const Fall f : {Fall{kManager, beim_manager, 1}, Fall{kManager, beim_manager, 0},
                       Fall{kManager, beim_manager, 20}, Fall{kComputer, beim_computer, 3}}) {
    // A day heals by itself, down to zero: 20 days become 19, 1 becomes 0, and 0 stays 0.
    const int gewoehnlich = f.tage > 0 ? f.tage - 1 : 0;
    bool geholfen = false;
    for (int32_t seed = 1; seed < 2000; seed += 7) {
      SCOPED_TRACE(testing::Message() << "days " << f.tage << ", seed " << seed);
      // Days and counter are set afresh for each seed, so the counter read below belongs to one
      // treatment. If 17 of 20 days are left, it must hold 19 - 17 = 2.
      Spieler_Wert(SP_VERLETZUNG_TAGE, f.spnr, f.tage, WERT_SCHREIBEN);
      Spieler_Wert(SP_VERLETZUNG_BEHANDLUNG, f.spnr, 0, WERT_SCHREIBEN);
      Zufall_Set_Seed(seed);
      int tage = f.tage;
      Assi_Arzt_Verletzung(f.team, f.spnr, &tage);
      ASSERT_GE(tage, 0);
      ASSERT_LE(tage, gewoehnlich);
      geholfen = geholfen || tage < gewoehnlich;
      // Whatever the doctor took off beyond the day's healing, a miracle included.
      EXPECT_EQ(Spieler_Wert(SP_VERLETZUNG_BEHANDLUNG, f.spnr, 0, WERT_LESEN), gewoehnlich - tage);
    }
    // A computer club has no doctors; a long injury is shortened now and then.
    EXPECT_EQ(geholfen, f.team == kManager && f.tage > 1) << f.tage;
  }
}

TEST_F(Assis, WithoutAScoutTheYouthSearchHasAbility25) {
  // Starts at 0, so the 25 must have been written although no scout is found.
  int faehigkeit = 0;
  EXPECT_EQ(Assis_Finde_Personal(kManager, &faehigkeit), -1);
  EXPECT_EQ(faehigkeit, 25);
  auto* scouts = static_cast<uint8_t*>(Team_Zeiger(TEAM_JUGEND_PERSONAL, kManager, nullptr, WERT_LESEN));
  // One byte per place; 3 is set before 2 so that the lower place has to win.
  scouts[3] = 1;
  scouts[2] = 1;
  EXPECT_EQ(Assis_Finde_Personal(kManager, &faehigkeit), 2);
  EXPECT_EQ(faehigkeit, 75);
}

TEST_F(Assis, AfterAMatchDayATacticsAssistantPlaysTheTrainedTacticsAgain) {
  for (const int team : {kComputer, kManager}) {
    auto* spiel = static_cast<uint8_t*>(Team_Zeiger(TEAM_SPIEL_TAKTIK, team, nullptr, WERT_LESEN));
    auto* basis = static_cast<uint8_t*>(Team_Zeiger(TEAM_BASIS_TAKTIK, team, nullptr, WERT_LESEN));
    // Match tactics of 2 against trained tactics of 0 make a copy visible: byte 5 reads 0 if they
    // were taken over and 2 if not.
    std::memset(spiel, 2, 8);
    std::memset(basis, 0, 8);
    Assis_Taktik_Zuruecksetzen(team);
    // The manager has no tactics assistant: his match tactics stay.
    EXPECT_EQ(spiel[5], team == kComputer ? 0 : 2) << team;
  }
}

class AssisMitBank : public Assis {
 protected:
  void SetUp() override {
    Assis::SetUp();
    ordner_ = testhilfe::temp_ordner("assis");
    std::snprintf(App_Pfade.anwendung, sizeof App_Pfade.anwendung, "%s", ordner_.c_str());
    Bank_Listen_Anlegen();
    News_Datei_Oeffnen();
  }
  void TearDown() override {
    News_Datei_Schliessen();
    Bank_Listen_Befreien();
    // The path is global and would otherwise still name this test's folder afterwards.
    App_Pfade.anwendung[0] = 0;
    Assis::TearDown();
  }
  std::string ordner_;
};

TEST_F(AssisMitBank, TheTransferAssistantRefusesWhatTheBalanceCannotCarry) {
  // A club in no league measures money by the top league's divisor, 250,000.
  ASSERT_EQ(Team_Liga_Divisor(kComputer), 250000);
  struct Fall {
    int32_t stand;
    float betrag;
    int prozent;
    bool erlaubt;
  };
  // With the divisor of 250,000, 8 divisors are 2,000,000, just above the second row's balance,
  // and the reserve is 500,000 + 1,250,000 = 1,750,000. A percentage of 100 lifts the reserve but
  // does not help a club in debt, while an amount of 0 passes even there.
  for (const Fall f : {
           Fall{3000000, 100000, 50, true},
           Fall{1900000, 2500000, 50, false},  // more than the balance, which holds fewer than 8 divisors
           Fall{2500000, 2600000, 50, true},   // 10 divisors carry it
           Fall{1000000, 10000, 50, false},    // below the reserve of 500,000 + 5 divisors
           Fall{1000000, 10000, 100, true},    // ... unless the deal pays for itself
           Fall{-2, 1, 100, false},            // in debt
           Fall{-5000000, 0, 50, true},        // nothing to spend
       }) {
    SCOPED_TRACE(testing::Message() << f.stand << " / " << f.betrag << " / " << f.prozent);
    ASSERT_TRUE(Bank_Konto_Anlegen(kComputer, f.stand, 0));
    EXPECT_EQ(Assis_Ausgabe_Erlaubt(kComputer, f.betrag, f.prozent), f.erlaubt);
  }
  // A manager without a transfer assistant decides himself.
  ASSERT_TRUE(Bank_Konto_Anlegen(kManager, -1000000, 0));
  EXPECT_TRUE(Assis_Ausgabe_Erlaubt(kManager, 5000000, 0));
  // The account and the amount stay as they were, so the changed answer comes from the assistant
  // alone.
  assistent(5, {ASSI_TRANSFERS});
  EXPECT_FALSE(Assis_Ausgabe_Erlaubt(kManager, 5000000, 0));
}

TEST_F(AssisMitBank, AMiracleCureIsNewsAndCountsAllTheDaysItSaved) {
  arzt(5, {9});  // miracles 90 in 10,000
  const int spnr = verletzter(2, 40);
  // About 30,800 seeds at 90 in 10,000 give some 277 miracles to be expected, so reaching the end
  // without one points to a broken roll.
  for (int32_t seed = 1; seed < 400000; seed += 13) {
    Spieler_Wert(SP_VERLETZUNG_BEHANDLUNG, spnr, 0, WERT_SCHREIBEN);
    Zufall_Set_Seed(seed);
    int tage = 40;
    Assi_Arzt_Verletzung(kManager, spnr, &tage);
    // 39 days are the plain healing and 38 one day more; only a result below that is taken for a
    // miracle.
    if (tage >= 38) continue;
    // 39 days after the day's healing; the miracle left `tage`.
    const int gespart = 39 - tage;
    EXPECT_EQ(Spieler_Wert(SP_VERLETZUNG_BEHANDLUNG, spnr, 0, WERT_LESEN), gespart);
    const int item = News_Erste(kManager, NEWS_ALLE);
    ASSERT_NE(item, -1);
    const std::string erwartet = "Auf wundersame Weise gelangt es Dr. Carla Neumeyer, die Verletzungsdauer von " +
                                 std::string(Spieler_String(SP_VOLLNAME, spnr, nullptr, WERT_LESEN)) + " um " +
                                 std::to_string(gespart) + " Tage auf " + std::to_string(tage) + " Tage zu senken.";
    EXPECT_EQ(News_Text(item), erwartet);
    return;
  }
  FAIL() << "no miracle";
}

}  // namespace
