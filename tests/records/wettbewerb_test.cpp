// The competition table and its configuration file.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <fstream>
#include <string>

#include "host/host.h"
#include "records/team.h"
#include "records/wert_zugriff.h"
#include "platform/disk.h"
#include "platform/read_config.h"
#include "platform/registry.h"
#include "platform/temp.h"
#include "records/spiele.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_config.h"
#include "records/wettbewerb_spielplan.h"
#include "support/umgebung.h"

namespace {

class WettbewerbTest : public ::testing::Test {
 protected:
  std::string ordner;

  void SetUp() override {
    ordner = testhilfe::temp_ordner("wettbewerb");
    String_Kopieren_Max(App_Pfade.config, ordner.c_str(), sizeof App_Pfade.config);
    Read_Config_Set_Checksumme(true);
    ASSERT_TRUE(Wettbewerb_Init());
    datei(0, "wettbewerb_alias.cfg", "DEUTSCHLAND 0\nKLUB_A 7\nKLUB_B 8\n");
    host::log_clear_captured();
  }
  void TearDown() override { Wettbewerb_Exit(); }

  void datei(int set, const std::string& name, const std::string& inhalt) {
    std::ofstream(ordner + "/" + std::to_string(set + 1) + "_" + name, std::ios::binary) << inhalt;
  }
  // Writes set `set` and reads it into the table.
  void lesen(const std::string& inhalt, int set = 0) {
    datei(set, "wettbewerb.cfg", inhalt);
    datei(set, "wettbewerb_alias.cfg", "DEUTSCHLAND 0\nKLUB_A 7\nKLUB_B 8\n");
    Wettbewerb_Config_Befehle_Lesen(set, set);
  }
  static std::string log() { return host::log_captured(); }
};

const char* const kZweiWettbewerbe =
    "NEUER_WETTBEWERB\n"
    " NAME \"Erste Liga\"\n IDENTIFIKATION LIGA\n TEAMS 18\n MODUS RUECKSPIELE\n LAND #DEUTSCHLAND\n"
    " STARTTEILNEHMER #KLUB_A,#KLUB_B,3\n VISUELL_NACHFOLGER #POKAL\n"
    "NEUER_WETTBEWERB\n"
    " NAME Pokal\n IDENTIFIKATION POKAL\n TEAMS 16\n MODUS KO_SYSTEM\n MODUS RUECKSPIELE\n";

TEST_F(WettbewerbTest, RecordAndTableHaveTheSaveGameSizes) {
  EXPECT_EQ(WETTBEWERB_RECORD_BYTES, 7272u);
  EXPECT_EQ(WETTBEWERB_TABELLE_BYTES, 930816u);
  // Field by field into the save block and back gives the same record.
  Wettbewerb_Daten a;
  Wettbewerb_Standard_Record(a);
  std::strcpy(a.Name, "Test");
  a.Id = 0x01020304;
  a.Liste_B[3] = 0xBEEF;
  a.Herkunft[127] = -7;
  uint8_t block[WETTBEWERB_RECORD_BYTES];
  Wettbewerb_Record_Schreiben(a, block);
  EXPECT_EQ(block[4568], 0x04);
  EXPECT_EQ(block[4571], 0x01);
  EXPECT_EQ(block[5672 + 6], 0xEF);
  Wettbewerb_Daten b;
  Wettbewerb_Record_Lesen(b, block, sizeof block);
  EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
}

// A record cut inside an array of words (an older or damaged save) takes the
// whole words it still holds; the words behind the cut, the half word at it
// and an array it does not reach keep what they were.
TEST_F(WettbewerbTest, RecordCutInsideAnArrayTakesOnlyTheWholeWordsItHolds) {
  Wettbewerb_Daten a;
  Wettbewerb_Standard_Record(a);
  for (int i = 0; i < MAX_TEAMS_PRO_WETTBEWERB; ++i) a.Liste_B[i] = uint16_t(0x1100 + i), a.Herkunft[i] = 1000 + i;
  uint8_t block[WETTBEWERB_RECORD_BYTES];
  Wettbewerb_Record_Schreiben(a, block);
  const std::size_t liste_b = offsetof(Wettbewerb_Daten, Liste_B);
  struct Fall {
    std::size_t laenge;
    int ganze_woerter;  // of Liste_B taken from the block
  };
  for (const Fall f : {Fall{liste_b, 0}, Fall{liste_b + 1, 0}, Fall{liste_b + 6, 3}, Fall{liste_b + 7, 3}}) {
    SCOPED_TRACE(f.laenge);
    Wettbewerb_Daten b;
    Wettbewerb_Standard_Record(b);
    for (auto& w : b.Liste_B) w = 0x7777;
    for (auto& h : b.Herkunft) h = -5;
    Wettbewerb_Record_Lesen(b, block, f.laenge);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(b.Liste_B[i], i < f.ganze_woerter ? 0x1100 + i : 0x7777) << i;
    EXPECT_EQ(b.Herkunft[0], -5);
    EXPECT_EQ(b.Herkunft[MAX_TEAMS_PRO_WETTBEWERB - 1], -5);
  }
  // Whole, the same record comes back, the last array included.
  Wettbewerb_Daten c;
  Wettbewerb_Record_Lesen(c, block, sizeof block);
  EXPECT_EQ(std::memcmp(&a, &c, sizeof a), 0);
}

TEST_F(WettbewerbTest, FileFillsRecordsFoundById) {
  lesen(kZweiWettbewerbe);
  const int liga = Wettbewerb_Index_Von_Id(0);
  const int pokal = Wettbewerb_Index_Von_Id(1);
  ASSERT_EQ(liga, 0);
  ASSERT_EQ(pokal, 1);
  EXPECT_EQ(Wettbewerb_Index_Von_Id(-1), -1);
  EXPECT_STREQ(Wettbewerb_Get_Name(0, true), "Erste Liga");
  const Wettbewerb_Daten* w = Wettbewerb_Zeiger(0);
  int32_t teams[MAX_TEAMS_PRO_WETTBEWERB];
  ASSERT_EQ(Wettbewerb_Get_Teams(0, teams), 3);  // not started: the entrants
  EXPECT_EQ(teams[0], 7);
  EXPECT_EQ(teams[1], 8);
  EXPECT_EQ(teams[2], 3);
  EXPECT_EQ(Wettbewerb_Von_Team(8, false), 0);  // found in list B after no list A held it
  EXPECT_EQ(w->Visueller_Nachfolger, pokal);
  EXPECT_EQ(Wettbewerb_Zeiger(1)->Visueller_Vorgaenger, liga);
  EXPECT_NE(log().find("WETTBEWERBCONFIG AUSGELESEN !"), std::string::npos);
}

// Every team's competition at once is what each team's own lookup gives: list
// A of any competition before list B, the first competition of a list, a
// list's count and end mark, the base-league filter.
TEST_F(WettbewerbTest, AllTeamsCompetitionsAtOnceMatchTheLookupOfEachTeam) {
  lesen(kZweiWettbewerbe);
  Wettbewerb_Daten* liga = Wettbewerb_Zeiger(0);
  Wettbewerb_Daten* pokal = Wettbewerb_Zeiger(1);
  ASSERT_TRUE(liga && pokal);
  const uint16_t a_liga[] = {7, 2, WETTBEWERB_LISTE_ENDE, 5};  // 5 stands behind the end mark
  const uint16_t a_pokal[] = {2, 8, 9, 4};                     // 4 lies beyond the count
  std::memcpy(liga->Liste_A, a_liga, sizeof a_liga);
  liga->Teams_Aktuell = 4;
  std::memcpy(pokal->Liste_A, a_pokal, sizeof a_pokal);
  pokal->Teams_Aktuell = 3;
  const uint16_t b_liga[] = {3, 9, 11, 40};  // 40 is no team of the table asked
  std::memcpy(liga->Liste_B, b_liga, sizeof b_liga);
  liga->Teams_Gemeldet = 4;
  liga->BASISLIGA = 1;
  pokal->BASISLIGA = 0;
  constexpr int kTeams = 16;
  for (bool nur_basis : {false, true}) {
    int32_t ids[kTeams];
    Wettbewerb_Von_Teams(ids, kTeams, nur_basis);
    for (int team = 0; team < kTeams; ++team)
      EXPECT_EQ(ids[team], Wettbewerb_Von_Team(team, nur_basis)) << "Team " << team << ", nur Basis " << nur_basis;
  }
  int32_t ids[kTeams];
  Wettbewerb_Von_Teams(ids, kTeams, false);
  EXPECT_EQ(ids[2], 0);   // in both lists A: the first competition
  EXPECT_EQ(ids[9], 1);   // list A of the cup before list B of the league
  EXPECT_EQ(ids[11], 0);  // list B only
  EXPECT_EQ(ids[5], -1);
  EXPECT_EQ(ids[4], -1);
}

TEST_F(WettbewerbTest, KnockOutModeAddsThePenaltyShootOut) {
  lesen(kZweiWettbewerbe);
  EXPECT_FALSE(Wettbewerb_Zeiger(0)->Modus & ELFMETERSCHIESSEN);
  const uint32_t modus = Wettbewerb_Zeiger(1)->Modus;
  EXPECT_TRUE(modus & KO_SYSTEM);
  EXPECT_TRUE(modus & ELFMETERSCHIESSEN);
  // Two-legged knock-out ties.
  EXPECT_EQ(Wettbewerb_Zeiger(1)->BEST_OF_X, 2);
}

TEST_F(WettbewerbTest, MatchDaysAreDerivedAndBoundedForCups) {
  struct Fall {
    const char* block;
    int spieltage;
    bool warnung;
  } faelle[] = {
      {" TEAMS 18\n", 34, false},                   // league, both halves
      {" TEAMS 17\n", 34, false},                   // odd count: a free slot
      {" TEAMS 18\n SPIELTAGE 40\n", 40, false},    // a league may play more
      {" TEAMS 16\n MODUS KO_SYSTEM\n", 4, false},  // 16 -> 8 -> 4 -> 2 -> 1
      {" TEAMS 16\n MODUS KO_SYSTEM\n SPIELTAGE 3\n", 3, false},
      {" TEAMS 16\n MODUS KO_SYSTEM\n SPIELTAGE 9\n", 4, true},
  };
  for (const Fall& f : faelle) {
    host::log_clear_captured();
    lesen(std::string("NEUER_WETTBEWERB\n NAME X\n IDENTIFIKATION X\n") + f.block);
    EXPECT_EQ(Wettbewerb_Zeiger(0)->SPIELTAGE, f.spieltage) << f.block;
    EXPECT_EQ(log().find("(201) Zuviele Spieltage angegeben (X)") != std::string::npos, f.warnung) << f.block;
  }
}

TEST_F(WettbewerbTest, FaultyLinesGiveTheirMessagesAndReadingGoesOn) {
  lesen(
      "NEUER_WETTBEWERB\n IDENTIFIKATION A\n NAME A\n GIBTS_NICHT 4\n MODUS RUCKSPIELE\n"
      " NACHFOLGERUNDE #FEHLT\n TEAMS 400\n QUOTE_WOCHENTAG 5\n STARTWOCHE 30\n QUALIWOCHE 35\n"
      " HALBZEIT_LAENGE 120\n");
  const std::string l = log();
  EXPECT_NE(l.find("- (101) Unbekannter Befehl (GIBTS_NICHT)"), std::string::npos);
  EXPECT_NE(l.find("- (100) Unbekannter Modus (RUCKSPIELE)"), std::string::npos);
  EXPECT_NE(l.find("- (200) Identifizierung unbekannt (FEHLT)"), std::string::npos);
  EXPECT_NE(l.find("(203) Im Wettbewerb A ist die Variable Qualiwoche(35) kleiner als die Startwoche(30)"),
            std::string::npos);
  const Wettbewerb_Daten* w = Wettbewerb_Zeiger(0);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Modus, 0u);
  EXPECT_EQ(w->Nachfolgerunde, -1);
  EXPECT_EQ(w->TEAMS, 128);  // the team lists hold 128
  EXPECT_EQ(w->QUOTE_WOCHENTAG, 100);
  EXPECT_EQ(w->QUALIWOCHE, 30);
  EXPECT_EQ(w->HALBZEIT_LAENGE, 45);  // 2 x 120 minutes do not fit the minute counter
}

TEST_F(WettbewerbTest, BlockWithoutNameTakesThePreviousNameAndDefaults) {
  lesen(
      "NEUER_WETTBEWERB\n NAME Liga\n IDENTIFIKATION A\n WICHTIG 90\n WEITERKOMM_ANZ 2\n WEITERKOMM_ANZ 3\n"
      "NEUER_WETTBEWERB\n IDENTIFIKATION B\n QUALIWOCHE 28\n STARTWOCHE 30\n");
  const Wettbewerb_Daten* a = Wettbewerb_Zeiger(0);
  const Wettbewerb_Daten* b = Wettbewerb_Zeiger(1);
  EXPECT_EQ(a->WEITERKOMM_ANZ[0], 2);
  EXPECT_EQ(a->WEITERKOMM_ANZ[1], 3);
  EXPECT_STREQ(b->Name, "Liga");
  EXPECT_EQ(b->WICHTIG, 50);
  EXPECT_EQ(b->QUALIWOCHE, 28);
}

TEST_F(WettbewerbTest, MissingIdentificationReadsTheDefaultSet) {
  datei(0, "wettbewerb.cfg", kZweiWettbewerbe);
  lesen("NEUER_WETTBEWERB\n NAME Kaputt\nNEUER_WETTBEWERB\n IDENTIFIKATION B\n", 3);
  EXPECT_NE(log().find("- (102) Identifikation fue Wettbewerb fehlt"), std::string::npos);
  EXPECT_STREQ(Wettbewerb_Get_Name(0, false), "Erste Liga");
}

TEST_F(WettbewerbTest, MissingIdentificationInTheDefaultSetIsFatal) {
  EXPECT_EXIT(lesen("NEUER_WETTBEWERB\n NAME A\n IDENTIFIKATION A\nNEUER_WETTBEWERB\n NAME Ohne\n"),
              ::testing::ExitedWithCode(1), "");
  EXPECT_EXIT(Wettbewerb_Config_Befehle_Lesen(7, 0), ::testing::ExitedWithCode(1), "");  // no such file
}

TEST_F(WettbewerbTest, TableFullIgnoresTheRestOfTheFile) {
  std::string text;
  for (int i = 0; i < 130; ++i) text += "NEUER_WETTBEWERB\n NAME W\n IDENTIFIKATION W" + std::to_string(i) + "\n";
  lesen(text);
  EXPECT_NE(log().find("Zu viele Wettbewerbe...\rWettbewerbe werden teilweise ignoriert."), std::string::npos);
  EXPECT_EQ(Wettbewerb_Index_Von_Id(127), 127);
  EXPECT_EQ(Wettbewerb_Index_Von_Id(128), -1);
}

TEST_F(WettbewerbTest, NumbersBeyond32BitsAreOutOfRangeLikeAnyOther) {
  // Too large stays too large and too small too small, with the warnings of
  // any value out of range, instead of wrapping into another value.
  lesen(
      "NEUER_WETTBEWERB\n NAME A\n IDENTIFIKATION A\n TEAMS 300\n"
      "NEUER_WETTBEWERB\n NAME B\n IDENTIFIKATION B\n TEAMS 2147483648\n STARTWOCHE -99999999999\n"
      " ENDWOCHE 4294967336\n");
  EXPECT_EQ(Wettbewerb_Zeiger(0)->TEAMS, 128);
  const Wettbewerb_Daten* b = Wettbewerb_Zeiger(1);
  EXPECT_EQ(b->TEAMS, 128);
  EXPECT_EQ(b->STARTWOCHE, 0);
  EXPECT_EQ(b->ENDWOCHE, 51);
  EXPECT_NE(log().find("TEAMS von A: mehr als 128"), std::string::npos);
  EXPECT_NE(log().find("TEAMS von B: mehr als 128"), std::string::npos);
  EXPECT_NE(log().find("[8] Achtung: Der Wert 2147483648 liegt"), std::string::npos);
  EXPECT_NE(log().find("[9] Achtung: Der Wert -99999999999 liegt"), std::string::npos);
  EXPECT_NE(log().find("[10] Achtung: Der Wert 4294967336 liegt"), std::string::npos);
}

TEST_F(WettbewerbTest, ListsStopAtTheirCapacity) {
  std::string text = "NEUER_WETTBEWERB\n NAME A\n IDENTIFIKATION A\n";
  for (int i = 0; i < 34; ++i) text += " QUALI_LAND #DEUTSCHLAND,2\n";
  for (int i = 0; i < 7; ++i) text += " WEITERKOMM_ANZ 1\n";
  for (int i = 0; i < 48; ++i) text += " RUNDENTEXT FINALE\n";
  lesen(text);
  const Wettbewerb_Daten* w = Wettbewerb_Zeiger(0);
  EXPECT_EQ(w->Anz_Quali_Land, 32);
  EXPECT_NE(log().find("- (202) Zu viele Quali_Laender (max.32)"), std::string::npos);
  EXPECT_EQ(w->RUNDENTEXT[45], 7);
}

TEST_F(WettbewerbTest, InfoOfTheFriendliesReportsKnockOutAndIsRefilled) {
  lesen(kZweiWettbewerbe);
  Wettbewerb_Set_Freundschaftsspiele(0);
  const Wettbewerb_Info* info = Wettbewerb_Get_Info(0);
  EXPECT_TRUE(info->Modus & KO_SYSTEM);
  EXPECT_FALSE(Wettbewerb_Zeiger(0)->Modus & KO_SYSTEM);
  EXPECT_EQ(Wettbewerb_Get_Info(1)->TEAMS, 16);
  EXPECT_EQ(info->TEAMS, 16);  // the one block is overwritten
}

TEST_F(WettbewerbTest, DummiesTakeTheLowestFreeIdFrom179) {
  lesen(kZweiWettbewerbe);
  EXPECT_EQ(Wettbewerb_Neu_Dummy(nullptr), 179);
  EXPECT_EQ(Wettbewerb_Neu_Dummy("Freundschaft"), 180);
  EXPECT_TRUE(Wettbewerb_Dummy_Freigeben(179));
  EXPECT_EQ(Wettbewerb_Index_Von_Id(-1), -1);  // the freed record carries id -1
  EXPECT_EQ(Wettbewerb_Neu_Dummy(nullptr), 179);
}

TEST_F(WettbewerbTest, AMatchDayRuleIsTheMainRecordsForAllItsRounds) {
  lesen(kZweiWettbewerbe);
  Wettbewerb_Daten* liga = Wettbewerb_Zeiger(0);
  liga->Regel_2 = 1;
  liga->Regel_Bits = 2;  // rule 5: every match in the engine
  Wettbewerb_Zeiger(1)->Haupt = 0;
  for (int32_t id : {0, 1}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(Wettbewerb_Get_Regel(id, 1), 0);
    EXPECT_EQ(Wettbewerb_Get_Regel(id, 2), 1);
    EXPECT_EQ(Wettbewerb_Get_Regel(id, 4), 0);
    EXPECT_EQ(Wettbewerb_Get_Regel(id, 5), 1);
    EXPECT_EQ(Wettbewerb_Get_Regel(id, 6), 0);
  }
  EXPECT_EQ(Wettbewerb_Get_Regel(77, 5), 0);  // no such competition
}

TEST_F(WettbewerbTest, TeamsOfSeveralCountriesMakeACompetitionInternational) {
  // The league's entrants are teams 7, 8 and 3.
  lesen(kZweiWettbewerbe);
  ASSERT_TRUE(Team_Tabelle_Anlegen(10));
  EXPECT_FALSE(Wettbewerb_Ist_International(0));
  Team_Wert(TEAM_NATION, 3, 2, WERT_SCHREIBEN);
  EXPECT_TRUE(Wettbewerb_Ist_International(0));
  Wettbewerb_Zeiger(0)->BASISLIGA = 1;  // a base league never is
  EXPECT_FALSE(Wettbewerb_Ist_International(0));
  // A cup with places for other countries is, whoever has entered yet.
  EXPECT_FALSE(Wettbewerb_Ist_International(1));
  Wettbewerb_Zeiger(1)->Anz_Quali_Land = 1;
  EXPECT_TRUE(Wettbewerb_Ist_International(1));
  EXPECT_FALSE(Wettbewerb_Ist_International(-1));
  Team_Freigeben(1);
}

// A save game of the table, read back as the current version and as 1.10.
TEST_F(WettbewerbTest, SavedLeagueTooLargeForAFixturePatternIsRefusedNotFatal) {
  // No game with such a league was ever saved: the file is damaged, and the
  // load says so instead of ending the program while it plans the season.
  lesen(kZweiWettbewerbe);
  Wettbewerb_Zeiger(0)->TEAMS = WETTBEWERB_MAX_LIGA_TEAMS + 1;
  const std::string pfad = ordner + "/spielstand.bin";
  Disk_Datei* d = Disk_Datei_Oeffnen_Schreiben(pfad.c_str());
  ASSERT_TRUE(Wettbewerb_Speichern(d));
  Disk_Datei_Schliessen(d);

  d = Disk_Datei_Oeffnen_Lesen(pfad.c_str());
  EXPECT_FALSE(Wettbewerb_Laden(d, "2.00"));
  Disk_Datei_Schliessen(d);
  EXPECT_NE(log().find("Wettbewerb_Laden: Erste Liga mit 25 Teams hat keinen Spielplan"), std::string::npos);
  EXPECT_EQ(log().find("Schwerer Fehler"), std::string::npos);
}

TEST_F(WettbewerbTest, SaveBlockRoundTripsAndOldVersionsLoad) {
  lesen(kZweiWettbewerbe);
  // A cup of 32 (no league has fixtures for so many), with its match list as in a game.
  Wettbewerb_Zeiger(0)->TEAMS = 32;
  Wettbewerb_Zeiger(0)->Modus |= KO_SYSTEM;
  Wettbewerb_Zeiger(0)->Herkunft[0] = 5;
  Wettbewerbe_Vorbereiten();
  const std::string pfad = ordner + "/spielstand.bin";
  Disk_Datei* d = Disk_Datei_Oeffnen_Schreiben(pfad.c_str());
  ASSERT_TRUE(Wettbewerb_Speichern(d));
  Disk_Datei_Schliessen(d);
  std::vector<uint8_t> vorher(WETTBEWERB_RECORD_BYTES);
  Wettbewerb_Record_Schreiben(*Wettbewerb_Zeiger(0), vorher.data());

  for (const char* version : {"2.00", "1.10"}) {
    Wettbewerb_Init();
    d = Disk_Datei_Oeffnen_Lesen(pfad.c_str());
    const bool alt = std::string(version) == "1.10";
    if (alt) {
      // An old save game holds records of 6,716 bytes; build one from the new file.
      Disk_Datei_Schliessen(d);
      const std::string inhalt = testhilfe::datei_lesen(pfad);
      std::string kurz;
      for (int i = 0; i < MAX_WETTBEWERBE; ++i)
        kurz += inhalt.substr(static_cast<std::size_t>(i) * WETTBEWERB_RECORD_BYTES, WETTBEWERB_RECORD_BYTES_ALT);
      kurz += inhalt.substr(WETTBEWERB_TABELLE_BYTES);
      std::ofstream(pfad + ".alt", std::ios::binary) << kurz;
      d = Disk_Datei_Oeffnen_Lesen((pfad + ".alt").c_str());
    }
    ASSERT_TRUE(Wettbewerb_Laden(d, version));
    Disk_Datei_Schliessen(d);
    const Wettbewerb_Daten* w = Wettbewerb_Zeiger(0);
    ASSERT_NE(w, nullptr);
    EXPECT_STREQ(w->Name, "Erste Liga");
    EXPECT_EQ(w->Herkunft[0], alt ? -1 : 5);
    EXPECT_EQ(w->WICHTIG, alt ? 70 : 50);
    if (!alt) {
      std::vector<uint8_t> nachher(WETTBEWERB_RECORD_BYTES);
      Wettbewerb_Record_Schreiben(*w, nachher.data());
      EXPECT_EQ(vorher, nachher);
    }
  }
}

TEST_F(WettbewerbTest, NamesFromASaveCarryNoLivePictureOrFontCodes) {
  lesen(kZweiWettbewerbe);
  std::strcpy(Wettbewerb_Zeiger(0)->Name, "Liga^g0x00000005^c00100");
  std::strcpy(Wettbewerb_Zeiger(0)->Gruppen_Name, "^x0x0000ABCD");
  const std::string pfad = ordner + "/codes.bin";
  Disk_Datei* d = Disk_Datei_Oeffnen_Schreiben(pfad.c_str());
  ASSERT_TRUE(Wettbewerb_Speichern(d));
  Disk_Datei_Schliessen(d);
  Wettbewerb_Init();
  d = Disk_Datei_Oeffnen_Lesen(pfad.c_str());
  ASSERT_TRUE(Wettbewerb_Laden(d, "2.00"));
  Disk_Datei_Schliessen(d);
  EXPECT_STREQ(Wettbewerb_Zeiger(0)->Name, "Ligag0x00000005^c00100");
  EXPECT_STREQ(Wettbewerb_Zeiger(0)->Gruppen_Name, "x0x0000ABCD");
}

TEST_F(WettbewerbTest, PrescanFindsTheHighestTeamNumber) {
  datei(0, "wettbewerb.cfg",
        "NEUER_WETTBEWERB\n IDENTIFIKATION A\n SIEGER 12\n LAND 3\n STARTTEILNEHMER #KLUB_A,250,4\n");
  EXPECT_EQ(Wettbewerb_Config_Lesen(0, 0), 250);
  datei(0, "wettbewerb.cfg", "NEUER_WETTBEWERB\n IDENTIFIKATION A\n STARTTEILNEHMER #UNBEKANNT\n");
  EXPECT_EQ(Wettbewerb_Config_Lesen(0, 0), -1);
}

TEST(DemoWettbewerbe, GeneratedFileLoadsWithoutWarning) {
  for (const bool klein : {false, true}) {
    SCOPED_TRACE(klein ? "small" : "full");
    const std::string config = testhilfe::demo_app(klein) + "/config_files";
    String_Kopieren_Max(App_Pfade.config, config.c_str(), sizeof App_Pfade.config);
    Read_Config_Set_Checksumme(true);
    ASSERT_TRUE(Wettbewerb_Init());
    host::log_clear_captured();
    Wettbewerb_Config_Befehle_Lesen(0, 0);
    const std::string l = host::log_captured();
    EXPECT_EQ(l.find("Requester_Printf"), std::string::npos) << l.substr(l.find("Requester_Printf"), 300);
    EXPECT_EQ(l.find("Achtung"), std::string::npos);
    // Every kind of competition is there: leagues with promotion and relegation,
    // cups, a qualification round, parallel groups and the knock-out final stage.
    const Wettbewerb_Daten* liga1 = Wettbewerb_Zeiger(0);
    const Wettbewerb_Daten* liga2 = Wettbewerb_Zeiger(1);
    ASSERT_TRUE(liga1 && liga2);
    EXPECT_TRUE(liga1->BASISLIGA && liga2->BASISLIGA);
    EXPECT_EQ(liga1->Visueller_Nachfolger, 1);
    EXPECT_EQ(liga1->Quali_Fuer[0][liga1->TEAMS - 1], 1);  // relegated
    EXPECT_EQ(liga2->Quali_Fuer[0][0], 0);                 // promoted
    const Wettbewerb_Daten* pokal = Wettbewerb_Zeiger(2);
    EXPECT_TRUE(pokal->Modus & VERLAENGERUNG);
    EXPECT_TRUE(pokal->Modus & ELFMETERSCHIESSEN);
    EXPECT_STREQ(Wettbewerb_Get_Name(2, false), "Deutscher Pokal");
    EXPECT_EQ(pokal->Teams_Gemeldet, pokal->TEAMS);
    const int32_t gruppe_a = 7;
    EXPECT_EQ(Wettbewerb_Anz_Parallelgruppen(gruppe_a), 2);
    EXPECT_EQ(Wettbewerb_Get_Erste_Runde(Wettbewerb_Get_Erste_Parallelgruppe(8)), 6);  // the qualification
    EXPECT_EQ(Wettbewerb_Anz_Runden(6), 3);
    EXPECT_TRUE(Wettbewerb_Zeiger(9)->Modus & KO_SYSTEM);
    EXPECT_EQ(Wettbewerb_Zeiger(9)->Anz_Wer_Gegen_Wen, 4);
    Wettbewerb_Exit();
  }
}

}  // namespace
