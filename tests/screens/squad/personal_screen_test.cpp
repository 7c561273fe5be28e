// Hiring staff on the staff page: the price by contract length, at most four
// of each side, the tasks a newcomer takes over, one member per task, a hired
// doctor at work on the next injury, and the page's wished years carried
// through the save game.
#include "screens/squad/personal_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "economy/sektion.h"
#include "host/cp1252.h"
#include "records/manager.h"
#include "model/spieler_welt.h"
#include "menu/menue_requester.h"
#include "platform/haken.h"
#include "platform/temp.h"
#include "platform/zufall.h"
#include "records/wettbewerb_abfragen.h"
#include "squad/assis.h"
#include "screens/squad/sonstige_screens.h"
#include "support/umgebung.h"

namespace {

using welt::kVerein;

class PersonalScreen : public welt::SpielerWelt {
 protected:
  void SetUp() override {
    SpielerWelt::SetUp();
    // The new manager's preset staff leave: each test hires its own.
    for (const Assis_Stab& st : {Assis_Assistenten(kVerein), Assis_Aerzte(kVerein)})
      for (int slot = 0; slot < ASSI_PLAETZE; ++slot) {
        Assis_Stab_Setzen(st, slot, false, 0, 0);
        for (int h = 0; h < st.haken; ++h) Assis_Stab_Haken_Setzen(st, slot, h, false);
      }
    for (int seite = 0; seite < 2; ++seite)
      for (int slot = 0; slot < ASSI_PLAETZE; ++slot) Personal_Wunschjahre_Setzen(seite, slot, 1);
    // The manager reads the messages (here: in the log); a question is
    // answered with its default, no, unless a test says yes.
    Menue_Requester_Unterdrueckt = 0;
  }
  void TearDown() override {
    Menue_Requester_Unterdrueckt = 0;
    for (int seite = 0; seite < 2; ++seite)
      for (int slot = 0; slot < ASSI_PLAETZE; ++slot) {
        Personal_Wunschjahre_Setzen(seite, slot, 1);
        Personal_Angebot_Setzen(seite, slot, 0);
      }
    SpielerWelt::TearDown();
  }
  // The manager says yes to the hire.
  static bool ja(bool (*anheuern)(int, int), int slot) {
    Menue_Requester_Unterdrueckt = 1;
    const bool ok = anheuern(kVerein, slot);
    Menue_Requester_Unterdrueckt = 0;
    return ok;
  }
  // The requester finds the club's manager, to whom the messages go.
  Haken_Fuer<int (*)()> team_anzahl_{Team_Requester_Haken.Team_Anzahl, &Team_Anzahl};
  Haken_Fuer<int (*)(int)> hat_manager_{Team_Requester_Haken.Team_Hat_Manager, &Team_Hat_Manager};
  static std::string aufgaben(int slot) {
    std::string s;
    for (int a = 0; a < ASSI_AUFGABEN; ++a) s += Assis_Stab_Haken(Assis_Assistenten(kVerein), slot, a) ? '1' : '0';
    return s;
  }
};

TEST_F(PersonalScreen, TheYearlyPriceFallsWithTheContractLengthTo80PercentAtFourYears) {
  ASSERT_EQ(Wettbewerb_Liga_Stufe(kVerein), 100);
  const int32_t prozent[5] = {0, 115, 105, 93, 80};
  for (int seite : {PERSONAL_ASSISTENTEN, PERSONAL_AERZTE})
    for (int slot : {0, 7}) {
      const int64_t katalog = seite == PERSONAL_ASSISTENTEN ? Assis_Assistent_Profil(slot)->gehalt
                                                            : Assis_Arzt_Profil(slot)->gehalt;
      for (int jahre = 1; jahre <= 4; ++jahre)
        EXPECT_EQ(Personal_Preis(kVerein, seite, slot, jahre), katalog * prozent[jahre] / 100 * 1000)
            << seite << "/" << slot << ": " << jahre;
    }
  // Asked, the manager's default answer is no: nobody is hired.
  EXPECT_FALSE(Assi_Anheuern(kVerein, 2));
  EXPECT_TRUE(geloggt("Möchten Sie wirklich Gerd Plattenhauer zum Preis von"_w)) << host::log_captured();
  EXPECT_FALSE(Assis_Stab_Eingestellt(Assis_Assistenten(kVerein), 2));
  // The hire books what the page offered: four years at 80 per cent.
  Personal_Wunschjahre_Setzen(PERSONAL_ASSISTENTEN, 2, 4);
  ASSERT_TRUE(ja(&Assi_Anheuern, 2));
  EXPECT_EQ(Assis_Stab_Gehalt(Assis_Assistenten(kVerein), 2), Assis_Assistent_Profil(2)->gehalt * 80 / 100);
  EXPECT_EQ(Assis_Stab_Monate(Assis_Assistenten(kVerein), 2), 48);
}

TEST_F(PersonalScreen, ANewcomerAboveEveryHiredAssistantTakesOverTheTasksOfTheBestOne) {
  ASSERT_TRUE(ja(&Assi_Anheuern, 1));
  EXPECT_EQ(aufgaben(1), "111111") << "the first assistant does everything";
  // The manager shares the tasks out between two.
  ASSERT_TRUE(ja(&Assi_Anheuern, 3));
  EXPECT_EQ(aufgaben(3), "111111");
  EXPECT_EQ(aufgaben(1), "000000");
  for (int a : {ASSI_AUFSTELLUNG, ASSI_WERBUNG}) Assis_Stab_Haken_Setzen(Assis_Assistenten(kVerein), 1, a, true);
  for (int a : {ASSI_AUFSTELLUNG, ASSI_TAKTIK, ASSI_TRAINING, ASSI_TRANSFERS, ASSI_WERBUNG})
    Assis_Stab_Haken_Setzen(Assis_Assistenten(kVerein), 3, a, false);
  EXPECT_EQ(aufgaben(3), "000001");

  // One below the best starts without tasks and takes none away.
  ASSERT_TRUE(ja(&Assi_Anheuern, 2));
  EXPECT_EQ(aufgaben(2), "000000");
  EXPECT_EQ(aufgaben(1), "100010");
  EXPECT_EQ(aufgaben(3), "000001");

  // The catalogue's best takes exactly the tasks of the best so far; the others lose theirs.
  ASSERT_TRUE(ja(&Assi_Anheuern, 7));
  EXPECT_EQ(aufgaben(7), "000001");
  EXPECT_EQ(aufgaben(1), "000000");
  EXPECT_EQ(aufgaben(2), "000000");
  EXPECT_EQ(aufgaben(3), "000000");
}

TEST_F(PersonalScreen, AFifthMemberOfEitherSideIsRefused) {
  struct Seite {
    int seite;
    bool (*anheuern)(int, int);
    const char* meldung;
  };
  for (const Seite& s : {Seite{PERSONAL_ASSISTENTEN, &Assi_Anheuern, "Mehr als 4 Assistenten dürfen Sie nicht"},
                         Seite{PERSONAL_AERZTE, &Arzt_Anheuern, "Mehr als 4 Ärzte dürfen Sie nicht"}}) {
    for (int slot = 0; slot < 4; ++slot) ASSERT_TRUE(ja(s.anheuern, slot)) << slot;
    host::log_clear_captured();
    EXPECT_FALSE(s.anheuern(kVerein, 6));
    EXPECT_TRUE(geloggt(veltra::utf8_to_cp1252(s.meldung))) << host::log_captured();
    const Assis_Stab st = s.seite == PERSONAL_ASSISTENTEN ? Assis_Assistenten(kVerein) : Assis_Aerzte(kVerein);
    EXPECT_FALSE(Assis_Stab_Eingestellt(st, 6));
    // Hiring one already there does nothing.
    EXPECT_FALSE(ja(s.anheuern, 0));
  }
}

TEST_F(PersonalScreen, EachTaskAndEachInjuryKindHasOneMember) {
  ASSERT_TRUE(ja(&Assi_Anheuern, 0));
  ASSERT_TRUE(ja(&Assi_Anheuern, 4));
  EXPECT_EQ(Assis_Finde_Assistent(kVerein, ASSI_WERBUNG), 4);
  Assi_Aufgabe_Umschalten(kVerein, ASSI_WERBUNG, 0);
  EXPECT_EQ(Assis_Finde_Assistent(kVerein, ASSI_WERBUNG), 0);
  EXPECT_FALSE(Assis_Stab_Haken(Assis_Assistenten(kVerein), 4, ASSI_WERBUNG));
  EXPECT_TRUE(
      geloggt("Um Werbung und Marketing Ihres Verein müssen Sie sich jetzt nicht mehr kümmern. Ihr Assistent "
              "Heinz Brettschneider"_w));
  // Off again: nobody covers it.
  Assi_Aufgabe_Umschalten(kVerein, ASSI_WERBUNG, 0);
  EXPECT_EQ(Assis_Finde_Assistent(kVerein, ASSI_WERBUNG), -1);
  EXPECT_TRUE(geloggt("Ab sofort sind Sie allein für die Werbemaßnahmen Ihrer Mannschaft zuständig."_w));

  ASSERT_TRUE(ja(&Arzt_Anheuern, 5));
  ASSERT_TRUE(ja(&Arzt_Anheuern, 2));
  EXPECT_EQ(Assis_Finde_Arzt(kVerein, 7), 5) << "a doctor below the best starts without kinds";
  Arzt_Aufgabe_Umschalten(kVerein, 7, 2);
  EXPECT_EQ(Assis_Finde_Arzt(kVerein, 7), 2);
  EXPECT_FALSE(Assis_Stab_Haken(Assis_Aerzte(kVerein), 5, 7));
  EXPECT_EQ(Assis_Finde_Arzt(kVerein, 6), 5);
}

TEST_F(PersonalScreen, AHiredDoctorTreatsTheNextInjury) {
  const int spnr = 7;
  ASSERT_TRUE(kommt(spnr, kVerein));
  Spieler_Wert(SP_VERLETZUNG, spnr, 5, WERT_SCHREIBEN);
  Spieler_Wert(SP_VERLETZUNG_TAGE, spnr, 30, WERT_SCHREIBEN);
  int art = -1;
  ASSERT_EQ(Assis_Arzt_Fuer_Spieler(kVerein, spnr, &art), -1);
  // The same days of healing with and without him, day by day from 30 days.
  const auto geheilt = [&](int seed) {
    Zufall_Set_Seed(seed);
    Spieler_Wert(SP_VERLETZUNG_BEHANDLUNG, spnr, 0, WERT_SCHREIBEN);
    int tage = 30;
    for (int tag = 0; tag < 10; ++tag) Assi_Arzt_Verletzung(kVerein, spnr, &tage);
    return tage;
  };
  EXPECT_EQ(geheilt(3), 20) << "without a doctor a day is a day";
  EXPECT_EQ(Spieler_Wert(SP_VERLETZUNG_BEHANDLUNG, spnr, 0, WERT_LESEN), 0);
  ASSERT_TRUE(ja(&Arzt_Anheuern, 7));
  EXPECT_EQ(Assis_Arzt_Fuer_Spieler(kVerein, spnr, &art), 7);
  const int mit_arzt = geheilt(3);
  EXPECT_LT(mit_arzt, 20);
  EXPECT_EQ(Spieler_Wert(SP_VERLETZUNG_BEHANDLUNG, spnr, 0, WERT_LESEN), 20 - mit_arzt);
}

TEST_F(PersonalScreen, TheWishedYearsAndOffersTravelInTheSaveGame) {
  Personal_Wunschjahre_Setzen(PERSONAL_ASSISTENTEN, 3, 4);
  Personal_Wunschjahre_Setzen(PERSONAL_AERZTE, 6, 2);
  Personal_Angebot_Setzen(PERSONAL_AERZTE, 6, 1234);
  const std::string pfad = testhilfe::temp_ordner("verwaltung_sektion") + "/sektion.bin";
  ASSERT_TRUE(testhilfe::sektion_speichern(pfad, &Sonstige_Screens_Speichern));
  for (int seite = 0; seite < 2; ++seite)
    for (int slot = 0; slot < ASSI_PLAETZE; ++slot) Personal_Wunschjahre_Setzen(seite, slot, 1);
  Personal_Angebot_Setzen(PERSONAL_AERZTE, 6, 0);
  ASSERT_TRUE(testhilfe::sektion_laden(pfad, &Sonstige_Screens_Laden));
  EXPECT_EQ(Personal_Wunschjahre(PERSONAL_ASSISTENTEN, 3), 4);
  EXPECT_EQ(Personal_Wunschjahre(PERSONAL_AERZTE, 6), 2);
  EXPECT_EQ(Personal_Wunschjahre(PERSONAL_ASSISTENTEN, 0), 1);
  EXPECT_EQ(Personal_Angebot(PERSONAL_AERZTE, 6), 1234);
}

}  // namespace
