// The typed accessors stand for their field codes: each must give what the code
// call gives, for a valid record and for a number that names none.
#include <gtest/gtest.h>

#include <string>

#include "model/kleine_welt.h"
#include "records/manager.h"
#include "records/spieler.h"
#include "records/team.h"
#include "records/teamspieler.h"

namespace {

using welt::kFeldspieler;
using welt::kGegner;
using welt::kMarkt;
using welt::kTorwart;
using welt::kVerein;

// Each test first writes distinct values through the code calls, then walks a table that pairs an
// accessor with its field code and compares the two results for valid and invalid numbers. Literal
// expectations follow, because the comparison alone would also pass if both ways returned the same
// wrong value. A new accessor needs a table row, and a value of its own if the neighbouring fields
// could otherwise look alike.
class ZugriffTest : public welt::KleineWelt {
 protected:
  // Numbers that name no record, besides the valid ones of each test.
  static constexpr int kKeinSpieler[] = {-1, kSpieler};
  // -1 lies below the table and 4 names no team in this world. The pairs in the team player test
  // repeat the 4 as a literal, so both places must change together if the world gains teams.
  static constexpr int kKeinTeam[] = {-1, 4};
};

// The player number is added to every written value, so the two players differ as well as the
// fields, and an accessor that reads the wrong record shows too.
TEST_F(ZugriffTest, PlayerAccessorsGiveWhatTheirCodeGives) {
  // Distinct values, so an accessor reading a neighbouring field shows.
  struct Feld {
    int code;
    int32_t wert;
  };
  // clang-format off
  const Feld felder[] = {
      {SP_ALTER, 23},      {SP_NATION, 7},           {SP_GROESSE, 187},     {SP_FORM, 66},
      {SP_VERLETZUNG, 3},  {SP_VERLETZUNG_TAGE, 12}, {SP_ERSCHOEPFUNG, 9},  {SP_RUECKENNUMMER, 17},
      {SP_GRAFIK_NR, 321}, {SP_HAARFARBE, 5},        {SP_HAUTFARBE, 2},
  };
  // clang-format on
  for (int spnr : {kTorwart, kFeldspieler})
    for (const Feld& f : felder) Spieler_Wert(f.code, spnr, f.wert + spnr, WERT_SCHREIBEN);
  // With all nine strengths at 500 the average would equal each single one. One at 700 makes the
  // average differ from both numbers.
  Spieler_Wert(SP_KRAFT, kFeldspieler, 700, WERT_SCHREIBEN);  // strength differs from the plain 500s

  // The plain function pointer also fixes the signature: an accessor with another return or
  // parameter type no longer compiles in the table.
  struct Fall {
    const char* name;
    int32_t (*zugriff)(int);
    int code;
  };
  // Art, Staerke, Staerke_Form and Lieblingspos are not among the fields written above; their rows
  // compare whatever the world and the 700 give.
  const Fall faelle[] = {
      {"Art", Spieler_Art, SP_ART},
      {"Staerke", Spieler_Staerke, SP_STAERKE},
      {"Staerke_Form", Spieler_Staerke_Form, SP_STAERKE_FORM},
      {"Alter", Spieler_Alter, SP_ALTER},
      {"Lieblingspos", Spieler_Lieblingspos, SP_LIEBLINGSPOS},
      {"Nation", Spieler_Nation, SP_NATION},
      {"Form", Spieler_Form, SP_FORM},
      {"Groesse", Spieler_Groesse, SP_GROESSE},
      {"Verletzung_Nr", Spieler_Verletzung_Nr, SP_VERLETZUNG},
      {"Verletzung_Tage", Spieler_Verletzung_Tage, SP_VERLETZUNG_TAGE},
      {"Erschoepfung", Spieler_Erschoepfung, SP_ERSCHOEPFUNG},
      {"Rueckennummer", Spieler_Rueckennummer, SP_RUECKENNUMMER},
      {"Grafik_Nr", Spieler_Grafik_Nr, SP_GRAFIK_NR},
      {"Haarfarbe", Spieler_Haarfarbe, SP_HAARFARBE},
      {"Hautfarbe", Spieler_Hautfarbe, SP_HAUTFARBE},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    for (int spnr : {kTorwart, kFeldspieler, kKeinSpieler[0], kKeinSpieler[1]})
      EXPECT_EQ(f.zugriff(spnr), Spieler_Wert(f.code, spnr, 0, WERT_LESEN)) << spnr;
  }
  // 23 from the table plus player number 1.
  EXPECT_EQ(Spieler_Alter(kFeldspieler), 24);
  EXPECT_EQ(Spieler_Art(kTorwart), 0);
  // Integer division: 4700 / 9 gives 522.
  EXPECT_EQ(Spieler_Staerke(kFeldspieler), (700 + 8 * 500) / 9);

  struct Text {
    const char* name;
    const char* (*zugriff)(int);
    int code;
  };
  const Text texte[] = {
      {"Name", Spieler_Name, SP_NAME},
      {"Vorname", Spieler_Vorname, SP_VORNAME},
      {"Vollname", Spieler_Vollname, SP_VOLLNAME},
  };
  for (const Text& t : texte) {
    SCOPED_TRACE(t.name);
    // Wrapping one side in std::string compares the text; two bare pointers would be compared by
    // address. It also means the accessor must return a string for -1, since std::string cannot be
    // built from null.
    for (int spnr : {kFeldspieler, kKeinSpieler[0]})
      EXPECT_EQ(std::string(t.zugriff(spnr)), Spieler_String(t.code, spnr, nullptr, WERT_LESEN)) << spnr;
  }
  EXPECT_STREQ(Spieler_Vollname(kFeldspieler), "Vn1 Spieler1");
}

TEST_F(ZugriffTest, TeamAccessorsGiveWhatTheirCodeGives) {
  Team_Wert(TEAM_NATION, kVerein, 12, WERT_SCHREIBEN);
  Team_Wert(TEAM_WAPPEN_NR, kVerein, 77, WERT_SCHREIBEN);
  // This sets bits in the status word instead of replacing it, so status bits the team already has
  // stay.
  Team_Wert(TEAM_STATUS, kVerein, TEAM_STATUS_EIGENES_WAPPEN, WERT_BITS_SETZEN);
  // 300 does not fit in a byte: an accessor that cut the value to 8 bits would give 44.
  Team_Wert(TEAM_LIGA_NR, kGegner, 300, WERT_SCHREIBEN);
  Team_String(TEAM_KURZNAME, kVerein, "FCN", WERT_SCHREIBEN);
  // The player must join before the comparison, as the count of 1 expected further down comes from
  // him.
  ASSERT_TRUE(kommt(kFeldspieler, kVerein));

  struct Fall {
    const char* name;
    int32_t (*zugriff)(int);
    int code;
  };
  // clang-format off
  const Fall faelle[] = {
      {"Nation", Team_Nation, TEAM_NATION},
      {"Spieleranzahl", Team_Spieleranzahl, TEAM_SPIELERANZAHL},
      {"Liga_Nr", Team_Liga_Nr, TEAM_LIGA_NR},
      {"Status", Team_Status, TEAM_STATUS},
      {"Wappen_Nr", Team_Wappen_Nr, TEAM_WAPPEN_NR},
  };
  // clang-format on
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // The pseudo teams refuse most codes; the accessors refuse the same.
    for (int team : {kVerein, kGegner, kMarkt, kKeinTeam[0], kKeinTeam[1]})
      EXPECT_EQ(f.zugriff(team), Team_Wert(f.code, team, 0, WERT_LESEN)) << team;
  }
  EXPECT_EQ(Team_Liga_Nr(kGegner), 300);
  EXPECT_EQ(Team_Spieleranzahl(kVerein), 1);

  // The decorated name marks the current team; the plain ones do not.
  static int manager_platzhalter;  // the team only keeps the address
  // The current team and its manager entry are both set before any name is read, because the
  // decorated text expected below depends on this state.
  Aktuelles_Team = kVerein;
  Team_Zeiger(TEAM_MANAGER, kVerein, &manager_platzhalter, WERT_SCHREIBEN);
  struct Text {
    const char* name;
    const char* (*zugriff)(int);
    int code;
  };
  // The codes are easy to mix up: the plain names belong to the codes ending in _FELD, while
  // TEAM_NAME gives the decorated one.
  const Text texte[] = {
      {"Name", Team_Name, TEAM_NAME_FELD},
      {"Kurzname", Team_Kurzname, TEAM_KURZNAME_FELD},
      {"Name_Verziert", Team_Name_Verziert, TEAM_NAME},
  };
  for (const Text& t : texte) {
    SCOPED_TRACE(t.name);
    for (int team : {kVerein, kKeinTeam[1]})
      EXPECT_EQ(std::string(t.zugriff(team)), Team_String(t.code, team, nullptr, WERT_LESEN)) << team;
  }
  EXPECT_STREQ(Team_Name(kVerein), "FC Nordheim");
  EXPECT_STREQ(Team_Kurzname(kVerein), "FCN");
  EXPECT_STREQ(Team_Name_Verziert(kVerein), "^bb^ubFC Nordheim^be^ue");
  // Team_String is called below with a manager code, which works only while both enumerators have
  // the same number. The casts allow the comparison across enum types.
  static_assert(static_cast<int>(TEAM_MANAGER_ERSTER) == static_cast<int>(MANAGER_NAME));
  // A team without a manager still has a manager name, although its manager pointer is null.
  EXPECT_STREQ(Team_Manager_Name(kGegner), "Computer-Manager");
  EXPECT_STREQ(Team_Manager_Name(kKeinTeam[0]), Team_String(MANAGER_NAME, kKeinTeam[0], nullptr, WERT_LESEN));

  EXPECT_EQ(static_cast<void*>(Team_Manager(kVerein)), &manager_platzhalter);
  EXPECT_EQ(Team_Manager(kGegner), nullptr);
  EXPECT_EQ(Team_Manager(kKeinTeam[1]), nullptr);
  // The placeholder is a plain int, so its address must not stay in the record where later code
  // could follow it as a manager.
  Team_Zeiger(TEAM_MANAGER, kVerein, nullptr, WERT_SCHREIBEN);
}

TEST_F(ZugriffTest, TeamAreasAreTheRecordsOwn) {
  struct Fall {
    const char* name;
    void* (*zugriff)(int);
    int code;
  };
  // The accessors return different pointer types, and such functions do not convert to one
  // function pointer type. Each lambda captures nothing, so it does convert, and it turns the
  // result into void*.
  const Fall faelle[] = {
      {"Farben", [](int t) -> void* { return Team_Farben(t); }, TEAM_FARBEN},
      {"Suchprofile", [](int t) -> void* { return Team_Suchprofile_Von(t); }, TEAM_SUCHPROFILE},
      {"Training", [](int t) -> void* { return Team_Training(t); }, TEAM_TRAINING},
      {"Torwart_Training", [](int t) -> void* { return Team_Torwart_Training(t); }, TEAM_TORWART_TRAINING},
      {"Einzeltraining", [](int t) -> void* { return Team_Einzeltraining(t); }, TEAM_EINZELTRAINING},
      {"Basis_Taktik", [](int t) -> void* { return Team_Basis_Taktik(t); }, TEAM_BASIS_TAKTIK},
      {"Praemien", [](int t) -> void* { return Team_Praemien(t); }, TEAM_PRAEMIEN},
      {"Beobachtet", [](int t) -> void* { return Team_Beobachtet(t); }, TEAM_BEOBACHTET},
      {"Klima", [](int t) -> void* { return Team_Klima(t); }, TEAM_KLIMA},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // Addresses are compared, not contents, so an accessor that handed out a copy of the area
    // would fail.
    for (int team : {kVerein, kGegner, kKeinTeam[0], kKeinTeam[1]})
      EXPECT_EQ(f.zugriff(team), Team_Zeiger(f.code, team, nullptr, WERT_LESEN)) << team;
  }
  // Checking against the record's own members catches the case where accessor and code agree on
  // the wrong area.
  Team_Daten* satz = Team_Satz(kGegner);
  ASSERT_NE(satz, nullptr);
  EXPECT_EQ(Team_Farben(kGegner), &satz->farben[0][0]);
  EXPECT_EQ(Team_Suchprofile_Von(kGegner), &satz->suchprofile);
  EXPECT_EQ(Team_Einzeltraining(kGegner), &satz->einzeltraining[0][0]);
  EXPECT_EQ(Team_Beobachtet(kGegner), satz->beobachtet);
}

TEST_F(ZugriffTest, TeamPlayerAccessorsGiveWhatTheirCodeGives) {
  // Both players must be in the team before the writes, since these fields are reached through the
  // pair of team and player.
  ASSERT_TRUE(kommt(kFeldspieler, kVerein));
  ASSERT_TRUE(kommt(kTorwart, kVerein));
  Teamspieler_Wert(TEAMSP_POSITION, kVerein, kFeldspieler, 170, WERT_SCHREIBEN);
  Teamspieler_Wert(TEAMSP_GEHALT, kVerein, kFeldspieler, 45000, WERT_SCHREIBEN);
  Teamspieler_Wert(TEAMSP_VON_TEAM, kVerein, kFeldspieler, kGegner, WERT_SCHREIBEN);

  struct Fall {
    const char* name;
    int32_t (*zugriff)(int, int);
    int code;
  };
  const Fall faelle[] = {
      {"Position", Teamspieler_Position, TEAMSP_POSITION},
      {"Art", Teamspieler_Art, TEAMSP_ART},
      {"Rueckennummer", Teamspieler_Rueckennummer, TEAMSP_RUECKENNUMMER},
      {"Gehalt", Teamspieler_Gehalt, TEAMSP_GEHALT},
      {"Vertrag_Monate", Teamspieler_Vertrag_Monate, TEAMSP_VERTRAG_MONATE},
      {"Von_Team", Teamspieler_Von_Team, TEAMSP_VON_TEAM},
  };
  struct Paar {
    int team;
    int spnr;
  };
  // The last two: a player outside the team, and a team that does not exist.
  const Paar paare[] = {{kVerein, kFeldspieler}, {kVerein, kTorwart}, {kGegner, kFeldspieler}, {4, kFeldspieler}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    for (const Paar& p : paare)
      EXPECT_EQ(f.zugriff(p.team, p.spnr), Teamspieler_Wert(f.code, p.team, p.spnr, 0, WERT_LESEN))
          << p.team << "/" << p.spnr;
  }
  EXPECT_EQ(Teamspieler_Gehalt(kVerein, kFeldspieler), 45000);
  // The 24 months are not written in this test; they are what the player has after joining.
  EXPECT_EQ(Teamspieler_Vertrag_Monate(kVerein, kFeldspieler), 24);
  EXPECT_EQ(Teamspieler_Position(kGegner, kFeldspieler), -1);

  // Flags: the bits go in and out as through the code, bit 31 included.
  const uint32_t bits = TEAMSP_FLAG_KAPITAEN | TEAMSP_FLAG_BLEIBT;
  // The earlier flags are kept so that the checks hold whatever other bits joining has set.
  const uint32_t vorher = Teamspieler_Flags(kVerein, kFeldspieler);
  // The call returns the bits as a signed number. With bit 31 among them it is negative, so only
  // -1, not any negative result, means failure.
  EXPECT_EQ(Teamspieler_Flags_Setzen(kVerein, kFeldspieler, bits), static_cast<int32_t>(bits));
  EXPECT_EQ(Teamspieler_Flags(kVerein, kFeldspieler), vorher | bits);
  EXPECT_EQ(Teamspieler_Flags(kVerein, kFeldspieler),
            static_cast<uint32_t>(Teamspieler_Wert(TEAMSP_FLAGS, kVerein, kFeldspieler, 0, WERT_LESEN)));
  EXPECT_EQ(Teamspieler_Flags_Loeschen(kVerein, kFeldspieler, TEAMSP_FLAG_BLEIBT),
            static_cast<int32_t>(TEAMSP_FLAG_BLEIBT));
  // Clearing must leave the captain bit alone. The expectation also relies on TEAMSP_FLAG_BLEIBT
  // not being set before the test set it.
  EXPECT_EQ(Teamspieler_Flags(kVerein, kFeldspieler), vorher | TEAMSP_FLAG_KAPITAEN);
  // Read as unsigned, -1 has every bit set, so testing a single flag succeeds for a player outside
  // the team. Callers must know that he belongs to it first.
  EXPECT_EQ(Teamspieler_Flags(kGegner, kFeldspieler), 0xFFFFFFFFu);  // -1: not in the team
  EXPECT_EQ(Teamspieler_Flags_Setzen(kGegner, kFeldspieler, bits), -1);
}

}  // namespace
