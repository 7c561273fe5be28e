// The youth players on the demo league system: dealt at the start of a game,
// discovered by a manager's scout, replaced, and taken over at 18.
#include "model/teamspieler_jugend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "records/bank.h"
#include "records/news.h"
#include "records/stadion.h"
#include "host/cp1252.h"
#include "records/manager.h"
#include "model/spieler_erzeugen.h"
#include "model/spieler_routinen.h"
#include "model/team_saison.h"
#include "records/teamspieler.h"
#include "season/demo_saison.h"
#include "squad/assis.h"

namespace {

class Jugend : public demo::Saison {
 protected:
  void SetUp() override {
    Saison::SetUp();
    ordner_ = testhilfe::temp_ordner("jugend");
    std::snprintf(App_Pfade.anwendung, sizeof App_Pfade.anwendung, "%s", ordner_.c_str());
    News_Datei_Oeffnen();
    Bank_Listen_Anlegen();
    Team_Saisonstart_Werte(-1, -1);
    Spieler_Anpassen();
    // Two managers, at the first two clubs of a league.
    for (int t = 0; t < Team_Anzahl() && static_cast<int>(manager_.size()) < 2; ++t)
      if (Team_Ist_Normal(t, 0) && Wettbewerb_Von_Team(t, true) != -1) manager_.push_back(t);
    ASSERT_EQ(manager_.size(), 2u);
    Manager_Neuer_Mitspieler(manager_[0], "Anna");
    Manager_Neuer_Mitspieler(manager_[1], "Bert");
    Teamspieler_Init_Jugendteam();
    Teamspieler_Set_Jugendspieler();
    host::log_clear_captured();
  }
  void TearDown() override {
    for (int t : manager_) Manager_Loeschen(t);
    Bank_Listen_Befreien();
    News_Datei_Schliessen();
    App_Pfade.anwendung[0] = 0;
    Saison::TearDown();
  }

  static std::vector<int> jugendspieler() {
    int32_t s[MAX_TRANSFERMARKTSPIELER];
    const int n = Teamspieler_Ins_Array(Team_Jugendteam(), s, MAX_TRANSFERMARKTSPIELER, 0);
    return {s, s + n};
  }
  static int verein(int spnr) { return Teamspieler_Wert(TEAMSP_VON_TEAM, Team_Jugendteam(), spnr, 0, WERT_LESEN); }
  // A youth player of a computer club.
  static int von_computerteam() {
    for (int spnr : jugendspieler())
      if (!Team_Hat_Manager(verein(spnr))) return spnr;
    return -1;
  }
  static std::string nachrichten(int team) {
    std::string s;
    for (int n = News_Erste(team, NEWS_NACHRICHT); n >= 0; n = News_Naechste()) s += std::string(News_Text(n)) + "\n";
    return s;
  }

  static bool geloggt(const std::string& text) { return host::log_captured().find(text) != std::string::npos; }

  std::vector<int> manager_;
  std::string ordner_;
};

TEST_P(Jugend, AfterTheStartThereAreAHundredAndFiveForEveryManager) {
  const std::vector<int> jugend = jugendspieler();
  ASSERT_EQ(jugend.size(), 100u);
  std::vector<int32_t> anzahl(static_cast<std::size_t>(Team_Anzahl()));
  bool fehler = true;
  EXPECT_EQ(Teamspieler_Check_Manager_Jugendspieler(&fehler, anzahl.data()), 100);
  EXPECT_FALSE(fehler);
  for (int t : manager_) EXPECT_EQ(anzahl[static_cast<std::size_t>(t)], JUGEND_PRO_MANAGERTEAM) << t;
  for (int spnr : jugend) {
    const int v = verein(spnr);
    ASSERT_TRUE(Team_Ist_Normal(v, 0)) << spnr;  // every one plays for a club
    EXPECT_GE(Spieler_Wert(SP_ALTER, spnr, 0, WERT_LESEN), 15);
    EXPECT_LE(Spieler_Wert(SP_ALTER, spnr, 0, WERT_LESEN), 17);
    Jugend_Entwicklung e;
    ASSERT_TRUE(Teamspieler_Get_Jugendspielerentwicklungs_Array(spnr, &e));
    EXPECT_EQ(e.verein, v);
    EXPECT_EQ(e.werte[51], Spieler_Wert(SP_STAERKE, spnr, 0, WERT_LESEN));
  }
}

// The three random bytes of a new youth entry run from -1 to 9; a club with a
// stadium draws the third anew when it came out as -1, so it is -1 about once
// in 121 there, against once in 11 for the first.
TEST_P(Jugend, AClubWithAStadiumDrawsTheThirdRandomByteOfAYouthEntryAgain) {
  const int team = von_computerteam() >= 0 ? verein(von_computerteam()) : -1;
  ASSERT_GE(team, 0);
  const int nr = Teamspieler_Jugend_Array_Nr(von_computerteam());
  ASSERT_GE(nr, 0);
  auto zaehlen = [&](int* erstes, int* drittes) {
    *erstes = *drittes = 0;
    for (int i = 0; i < 440; ++i) {
      Teamspieler_Erzeuge_Jugendspieler(team, nr);
      const Jugend_Entwicklung& j = Teamspieler_Jugend_Entwicklung()[nr];
      *erstes += j.zufall[0] == -1;
      *drittes += j.zufall[2] == -1;
    }
  };
  int erstes = 0, drittes = 0;
  Stadion_Init();
  zaehlen(&erstes, &drittes);
  EXPECT_GT(erstes, 20);
  EXPECT_GT(drittes, 20);  // no stadium at the club yet
  Stadion_Daten vorlage;
  ASSERT_TRUE(Stadion_Anlegen(team, vorlage));
  zaehlen(&erstes, &drittes);
  EXPECT_GT(erstes, 20);
  EXPECT_LT(drittes, 12);
  Stadion_Exit();
}

TEST_P(Jugend, AYouthPlayerWithAPreContractJoinsItsClubAt18) {
  const int spnr = von_computerteam();
  ASSERT_GE(spnr, 0);
  const int ziel = manager_[0];
  Teamspieler_Jugendspieler_Vorvertrag(spnr, ziel);
  EXPECT_EQ(Teamspieler_Jugendspieler_Angebot_Von_Team(spnr), ziel);
  const int32_t gehalt = Teamspieler_Wert(TEAMSP_GEHALT, Team_Jugendteam(), spnr, 0, WERT_LESEN);
  ASSERT_GT(gehalt, 0);
  // His 18th birthday is today, the game's first day.
  Spieler_String(SP_NAME, spnr, "Meier", WERT_SCHREIBEN);
  Spieler_Wert(SP_GESICHT, spnr, 0, WERT_SCHREIBEN);
  Spieler_Wert(SP_ALTER, spnr, 17, WERT_SCHREIBEN);
  const int anzahl = Spieler_Anzahl();

  Spieler_Jeden_Tag();
  EXPECT_EQ(Teamspieler_Ist_Im_Team(ziel, spnr), ziel);
  const int32_t monate = Teamspieler_Wert(TEAMSP_VERTRAG_MONATE, ziel, spnr, 0, WERT_LESEN);
  EXPECT_TRUE(monate == 24 || monate == 36 || monate == 48) << monate;
  EXPECT_EQ(Teamspieler_Wert(TEAMSP_GEHALT, ziel, spnr, 0, WERT_LESEN), gehalt);
  EXPECT_EQ(Spieler_Wert(SP_LIGASYSTEM, spnr, 0, WERT_LESEN), Team_Wert(TEAM_LIGA_NR_SAISONSTART, ziel, 0, WERT_LESEN));
  EXPECT_NE(nachrichten(ziel).find("Er schließt einen Vertrag über "_w + std::to_string(monate / 12) + " Jahre ab !"),
            std::string::npos);
  // A new youth player, in a new record, keeps the hundred.
  EXPECT_EQ(Spieler_Anzahl(), anzahl + 1);
  EXPECT_EQ(jugendspieler().size(), 100u);
  EXPECT_EQ(Teamspieler_Jugend_Array_Nr(spnr), -1);
}

// A computer club's youth side promotes its own at 18 when his line has room:
// computer clubs make no pre-contracts, and without this not one youth player
// ever joined a club. A club whose line is full lets him go, and a manager's
// youth player still needs the manager's pre-contract.
TEST_P(Jugend, AComputerClubTakesItsOwnYouthPlayerAt18WhenHisLineHasRoom) {
  static constexpr int kMaximum[4] = {3, 6, 8, 5};
  const auto in_linie = [](int team, int linie) {
    int32_t k[MAX_SPIELER_PRO_TEAM];
    const int n = Teamspieler_Ins_Array(team, k, MAX_SPIELER_PRO_TEAM, 0);
    return static_cast<int>(
        std::count_if(k, k + n, [&](int32_t s) { return Spieler_Wert(SP_ART, s, 0, WERT_LESEN) == linie; }));
  };
  int spnr = -1, voll = -1, eigener = -1;
  for (int s : jugendspieler()) {
    const int v = verein(s);
    const int linie = Spieler_Wert(SP_ART, s, 0, WERT_LESEN);
    if (v == manager_[0])
      eigener = s;
    else if (Team_Hat_Manager(v))
      continue;
    else if (in_linie(v, linie) < kMaximum[linie])
      spnr = s;
    else
      voll = s;
  }
  ASSERT_GE(spnr, 0);
  ASSERT_GE(voll, 0);
  ASSERT_GE(eigener, 0);
  const int club = verein(spnr);
  const int voller_club = verein(voll);
  // His club's squad has room below the 24 a club promotes into: the
  // others of the other lines leave.
  int32_t k[MAX_SPIELER_PRO_TEAM];
  const int n = Teamspieler_Ins_Array(club, k, MAX_SPIELER_PRO_TEAM, 0);
  const int32_t seine = Spieler_Wert(SP_ART, spnr, 0, WERT_LESEN);
  for (int i = 0; i < n && Team_Wert(TEAM_SPIELERANZAHL, club, 0, WERT_LESEN) >= 24; ++i)
    if (Spieler_Wert(SP_ART, k[i], 0, WERT_LESEN) != seine)
      Teamspieler_Kommt_Oder_Geht(k[i], club, 0, 0, 0, 0, -1, false);
  ASSERT_LT(Team_Wert(TEAM_SPIELERANZAHL, club, 0, WERT_LESEN), 24);
  // All three turn 18 today, the game's first day.
  for (int s : {spnr, voll, eigener}) {
    Spieler_String(SP_NAME, s, "Meier", WERT_SCHREIBEN);
    Spieler_Wert(SP_GESICHT, s, 0, WERT_SCHREIBEN);
    Spieler_Wert(SP_ALTER, s, 17, WERT_SCHREIBEN);
  }
  const int32_t jugend = Spieler_Zaehler_Schreiben().jugend;

  Spieler_Jeden_Tag();
  EXPECT_EQ(Teamspieler_Ist_Im_Team(club, spnr), club);
  EXPECT_EQ(Teamspieler_Ist_Im_Team(Team_Jugendteam(), spnr), -1);
  EXPECT_GT(Teamspieler_Wert(TEAMSP_GEHALT, club, spnr, 0, WERT_LESEN), 0);
  EXPECT_EQ(Spieler_Zaehler_Schreiben().jugend, jugend + 1);
  EXPECT_EQ(Teamspieler_Ist_Im_Team(voller_club, voll), -1);
  EXPECT_EQ(Teamspieler_Ist_Im_Team(manager_[0], eigener), -1);
  EXPECT_EQ(Teamspieler_Ist_Im_Team(Team_Jugendteam(), eigener), Team_Jugendteam());
  EXPECT_LE(Spieler_Wert(SP_ALTER, eigener, 0, WERT_LESEN), 17);
  EXPECT_EQ(jugendspieler().size(), 100u);
}

TEST_P(Jugend, WithoutPreContractHeMakesRoomForANewYouthPlayer) {
  const int spnr = von_computerteam();
  ASSERT_GE(spnr, 0);
  // Two managers watch him: both hear that he is lost.
  Jugend_Entwicklung* e = &Teamspieler_Jugend_Entwicklung()[Teamspieler_Jugend_Array_Nr(spnr)];
  e->beobachter[0] = static_cast<uint16_t>(manager_[0]);
  e->beobachter[1] = static_cast<uint16_t>(manager_[1]);
  const std::string name = Spieler_String(SP_NAME, spnr, nullptr, WERT_LESEN);
  Spieler_Wert(SP_ALTER, spnr, 18, WERT_SCHREIBEN);

  Teamspieler_Replace_18_Jaehrigen(spnr);
  for (int t : manager_) {
    EXPECT_NE(nachrichten(t).find("Der von Ihnen beobachtete Jugendspieler"), std::string::npos) << t;
    EXPECT_NE(nachrichten(t).find(name), std::string::npos) << t;
  }
  // The same record, young again, at a computer club, watched by nobody.
  EXPECT_EQ(Teamspieler_Ist_Im_Team(Team_Jugendteam(), spnr), Team_Jugendteam());
  EXPECT_LE(Spieler_Wert(SP_ALTER, spnr, 0, WERT_LESEN), 17);
  EXPECT_FALSE(Team_Hat_Manager(verein(spnr)));
  EXPECT_FALSE(Teamspieler_Jugendspieler_Wird_Beobachtet(-1, spnr));
  EXPECT_EQ(jugendspieler().size(), 100u);
}

TEST_P(Jugend, AScoutDiscoversATalentOfHisNation) {
  const int team = manager_[0];
  Assis_Scout_Setzen(team, 3, true, 12, 0);
  int gefunden = -1;
  for (int tag = 0; tag < 5000 && gefunden < 0; ++tag) {
    Teamspieler_Change_Jugendspieler(team);
    for (int spnr : jugendspieler())
      if (Teamspieler_Jugendspieler_Wird_Beobachtet(team, spnr)) gefunden = spnr;
  }
  ASSERT_GE(gefunden, 0);
  EXPECT_NE(verein(gefunden), team);
  EXPECT_EQ(Team_Wert(TEAM_NATION, verein(gefunden), 0, WERT_LESEN), Team_Wert(TEAM_NATION, team, 0, WERT_LESEN));
  EXPECT_NE(nachrichten(team).find("Ihr Jugendspäher "_w + std::string(Assis_Scout_Profil(3)->name) +
                                   " meldet Ihnen die Entdeckung"),
            std::string::npos);
}

TEST_P(Jugend, ACancelledPreContractLeavesHimFree) {
  const int spnr = jugendspieler().front();
  Teamspieler_Jugendspieler_Vorvertrag(spnr, verein(spnr));
  EXPECT_TRUE(Teamspieler_Wert(TEAMSP_FLAGS, Team_Jugendteam(), spnr, 0, WERT_LESEN) & TEAMSP_FLAG_EIGENER_VORVERTRAG);
  Teamspieler_Jugendspieler_Vorvertrag(spnr, -1);
  EXPECT_EQ(Teamspieler_Jugendspieler_Angebot_Von_Team(spnr), -1);
  EXPECT_EQ(Teamspieler_Wert(TEAMSP_GEHALT, Team_Jugendteam(), spnr, 0, WERT_LESEN), 0);
  // A player without a youth entry has no pre-contract at all, not club 1.
  int32_t profi = -1;
  Teamspieler_Ins_Array(manager_[0], &profi, 1, 0);
  EXPECT_EQ(Teamspieler_Jugendspieler_Angebot_Von_Team(profi), -1);
  EXPECT_TRUE(geloggt("Teamspieler_Jugendspieler_Angebot_Von_Team: array_nr==NIX!"));
}

INSTANTIATE_TEST_SUITE_P(Klein, Jugend, ::testing::Values(true));

}  // namespace
