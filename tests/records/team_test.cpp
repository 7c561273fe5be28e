/*
 * Checks the club records through their access functions: Team_Wert for numbers, Team_String for
 * texts and Team_Zeiger for whole memory areas, each picking a field by code and an action by
 * mode. The tests on the KleineWelt fixture share a small set of four teams, with two clubs and
 * the two pseudo teams for transfer market and youth. The league test instead builds its own team
 * table and competitions and takes them down again. Refused or corrected calls show in the
 * captured log as well as in the result, so a test empties the capture before the call whose
 * message it judges.
 */
#include "records/team.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "records/stadion.h"
#include "records/wettbewerb.h"
#include "model/kleine_welt.h"

namespace {

using welt::kGegner;
using welt::kJugend;
using welt::kMarkt;
using welt::kVerein;

class TeamTest : public welt::KleineWelt {};

TEST_F(TeamTest, ClubWritesAreClampedAndLogged) {
  struct Fall {
    int code;
    int32_t wert;
    int32_t gelesen;
    bool geloggt;
  };
  // The first four values lie just outside their range and read back as the nearest limit, so 5
  // becomes 10 and 995 becomes 990. Rounding to thousands is no correction and stays unlogged:
  // 123456 is kept as 123 and reads 123000. 99999999 would need 99999 thousands, more than 65535,
  // and is therefore cut and logged.
  const Fall faelle[] = {
      {TEAM_STAERKE_TOR, 5, 10, true},
      {TEAM_STAERKE_STU, 995, 990, true},
      {TEAM_KONDITION, 95, 70, true},
      {TEAM_WERT_170, -3, -1, true},
      {TEAM_LIGA_NR, 300, 300, false},  // league numbers beyond a byte are kept whole
      {TEAM_MORAL, 60, 60, false},
      {TEAM_JUGEND_BETRAG, 123456, 123000, false},     // stored in thousands
      {TEAM_JUGEND_BETRAG, 99999999, 65535000, true},  // what sixteen bits of thousands hold
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.code);
    // Emptied for each case, because the cases that expect no message would otherwise be judged on
    // leftovers of earlier writes.
    host::log_clear_captured();
    Team_Wert(f.code, kVerein, f.wert, WERT_SCHREIBEN);
    EXPECT_EQ(Team_Wert(f.code, kVerein, 0, WERT_LESEN), f.gelesen);
    EXPECT_EQ(geloggt("Team_Wert: Wert nicht innerhalb der Grenzen, wert=" + std::to_string(f.wert) +
                      ",modus=" + std::to_string(f.code) + "\n"),
              f.geloggt);
  }
}

TEST_F(TeamTest, PseudoTeamsAcceptOnlyTheirCodesAndAreNotClamped) {
  // Neither 300 players nor crest number 40000 is cut here, while the same player count on a club
  // ends at 50.
  for (int team : {kMarkt, kJugend}) {
    SCOPED_TRACE(team);
    EXPECT_EQ(Team_Wert(TEAM_SPIELERANZAHL, team, 300, WERT_SCHREIBEN), 300);
    EXPECT_EQ(Team_Wert(TEAM_SPIELERANZAHL, team, 0, WERT_LESEN), 300);
    EXPECT_EQ(Team_Wert(TEAM_WAPPEN_NR, team, 40000, WERT_SCHREIBEN), 40000);
    Team_Wert(TEAM_FLAGS, team, 0x08, WERT_BITS_SETZEN);
    EXPECT_EQ(Team_Wert(TEAM_FLAGS, team, 0, WERT_LESEN), 0x08);
    // These codes are refused in both directions, the write as well as the read, with -1. The log
    // is looked at after both calls, so the message may come from either of them.
    for (int code : {TEAM_STAERKE_TOR, TEAM_MORAL, TEAM_NATION, TEAM_LIGA_NR, TEAM_JUGEND_BETRAG}) {
      host::log_clear_captured();
      EXPECT_EQ(Team_Wert(code, team, 20, WERT_SCHREIBEN), -1) << code;
      EXPECT_EQ(Team_Wert(code, team, 0, WERT_LESEN), -1) << code;
      EXPECT_TRUE(geloggt("Warning: Team_Wert-Aufruf mit Transfermarkt-/Jugend-Team, modus=" + std::to_string(code)));
    }
  }
  // A club with the same numbers is clamped.
  EXPECT_EQ(Team_Wert(TEAM_SPIELERANZAHL, kVerein, 300, WERT_SCHREIBEN), 50);
}

TEST_F(TeamTest, StatusAndFlagsChangeOnlyThroughBitModes) {
  struct Fall {
    int code;
    int modus;
    int32_t wert;
    int vorher;
    int nachher;
    const char* log;
  };
  const Fall faelle[] = {
      {TEAM_FLAGS, WERT_UMSCHALTEN, 8, 0x19, 0x11, nullptr},
      {TEAM_FLAGS, WERT_UMSCHALTEN, 8, 0x11, 0x19, nullptr},
      {TEAM_FLAGS, WERT_BITS_LOESCHEN, 8, 0x19, 0x11, nullptr},
      {TEAM_FLAGS, WERT_BITS_SETZEN, 2, 0x11, 0x13, nullptr},
      {TEAM_FLAGS, WERT_SCHREIBEN, 0, 0x11, 0x11, "Team_Wert: WRITE bei Flags!\n"},
      {TEAM_STATUS, WERT_BITS_SETZEN, TEAM_STATUS_EIGENES_WAPPEN, 0x01, 0x09, nullptr},
      {TEAM_STATUS, WERT_ERHOEHEN, 1, 0x01, 0x01, "Team_Wert: WRITE bei Status!\n"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.nachher);
    // A plain write to these two fields is refused, so the starting state has to be made with the
    // bit modes: the low eight bits are cleared, then those of vorher are set. With 0x19 as the
    // start, toggling 8 leaves 0x11, and toggling it once more brings 0x19 back.
    Team_Wert(f.code, kVerein, 0xFF, WERT_BITS_LOESCHEN);
    Team_Wert(f.code, kVerein, f.vorher, WERT_BITS_SETZEN);
    // Cleared only after the starting state is made, so that the message belongs to the call under
    // test.
    host::log_clear_captured();
    Team_Wert(f.code, kVerein, f.wert, f.modus);
    EXPECT_EQ(Team_Wert(f.code, kVerein, 0, WERT_LESEN), f.nachher);
    if (f.log) {
      EXPECT_TRUE(geloggt(f.log));
    }
  }
}

TEST_F(TeamTest, RefusedReadsAndWrites) {
  struct Fall {
    int code;
    int teamnr;
    int modus;
    const char* log;
  };
  // Team 4 is the first number past the four teams 0 to 3, and -1 lies below them. TEAM_NAME is a
  // valid code for Team_String but not for Team_Wert, which answers it like the codes 199 and 204.
  const Fall faelle[] = {
      {TEAM_MORAL, kVerein, WERT_LESEN_PROZENT, "Warning: Team_Wert-Aufruf READ_PROZENT nicht erlaubt!n"},
      {TEAM_MORAL, 4, WERT_LESEN, "Fehler: Aufruf von Team_Wert mit teamnr = 4 !\n"},
      {TEAM_MORAL, -1, WERT_LESEN, "Fehler: Aufruf von Team_Wert mit teamnr = -1 !\n"},
      {TEAM_LIGA, kVerein, WERT_SCHREIBEN, "Team_Wert: Liga nicht beschreibbar!\n"},
      {TEAM_STAERKE_GESAMT, kVerein, WERT_SCHREIBEN, "Team_Wert: EDDI_STAERKE_GESAMT nicht beschreibbar!\n"},
      {TEAM_STADION_SITZPLAETZE, kVerein, WERT_SCHREIBEN, "TEAM_STADION_SITZPLAETZE: Write nicht erlaubt!"},
      {TEAM_NAME, kVerein, WERT_LESEN, "Team_Wert: Falscher Parameter!\n"},
      {199, kVerein, WERT_LESEN, "Team_Wert: Falscher Parameter!\n"},
      {204, kVerein, WERT_LESEN, "Team_Wert: Falscher Parameter!\n"},
  };
  for (const Fall& f : faelle) {
    host::log_clear_captured();
    EXPECT_EQ(Team_Wert(f.code, f.teamnr, 1, f.modus), -1) << f.log;
    EXPECT_TRUE(geloggt(f.log)) << f.log;
  }
}

// The lines weigh 4, 6 and 3 parts of 13. Here 2500 / 13 is 192.3, and the integer division drops
// the remainder.
TEST_F(TeamTest, TotalStrengthWeighsDefenceMidfieldAndAttack) {
  Team_Wert(TEAM_STAERKE_ABW, kVerein, 100, WERT_SCHREIBEN);
  Team_Wert(TEAM_STAERKE_MIT, kVerein, 200, WERT_SCHREIBEN);
  Team_Wert(TEAM_STAERKE_STU, kVerein, 300, WERT_SCHREIBEN);
  EXPECT_EQ(Team_Wert(TEAM_STAERKE_GESAMT, kVerein, 0, WERT_LESEN), 192);  // (400 + 1200 + 900) / 13
}

TEST_F(TeamTest, NamesAreDecoratedForManagerTeams) {
  static int manager_platzhalter;  // stands for a manager record; the team only keeps the address
  Team_Zeiger(TEAM_MANAGER, kGegner, &manager_platzhalter, WERT_SCHREIBEN);
  // A team with a manager gets the ^ub and ^ue marks; the current team gets ^bb and ^be around its
  // name as well. TEAM_NAME_FELD reads the bare field, whatever the manager or the current team.
  Aktuelles_Team = kVerein;
  Team_Zeiger(TEAM_MANAGER, kVerein, &manager_platzhalter, WERT_SCHREIBEN);
  EXPECT_STREQ(Team_String(TEAM_NAME, kVerein, nullptr, WERT_LESEN), "^bb^ubFC Nordheim^be^ue");
  EXPECT_STREQ(Team_String(TEAM_NAME, kGegner, nullptr, WERT_LESEN), "^ubSV Suedhafen^ue");
  EXPECT_STREQ(Team_String(TEAM_NAME, kMarkt, nullptr, WERT_LESEN), "TRANSFERMARKT");
  EXPECT_STREQ(Team_String(TEAM_NAME_FELD, kVerein, nullptr, WERT_LESEN), "FC Nordheim");

  // Aktuelles_Team is a global, so it is put back to -1 here; the decorated forms below are read
  // for a team that is neither current nor managed.
  Aktuelles_Team = -1;
  Team_Zeiger(TEAM_MANAGER, kGegner, nullptr, WERT_SCHREIBEN);
  Team_Wert(TEAM_NATION, kGegner, 12, WERT_SCHREIBEN);
  Team_String(TEAM_KURZNAME, kGegner, "SVS", WERT_SCHREIBEN);
  EXPECT_STREQ(Team_String(176, kGegner, nullptr, WERT_LESEN), "^gll0001SV Suedhafen");
  EXPECT_STREQ(Team_String(177, kGegner, nullptr, WERT_LESEN), "SV Suedhafen^gnk0x00000034");
  Team_Wert(TEAM_FLAGS, kGegner, TEAM_FLAG_MARKE_B, WERT_BITS_SETZEN);
  EXPECT_STREQ(Team_String(185, kGegner, nullptr, WERT_LESEN), "^gll0001SVS^gnk0x00000032");
  // The 0012 in front is the nation number written above, padded to four digits; code 185 gives
  // the same text without it.
  EXPECT_STREQ(Team_String(189, kGegner, nullptr, WERT_LESEN), "^gll0012^gll0001SVS^gnk0x00000032");
  EXPECT_EQ(Team_String(180, kGegner, "x", WERT_SCHREIBEN), nullptr);
  EXPECT_STREQ(Team_String(300, kGegner, nullptr, WERT_LESEN), "Computer-Manager");
  // A team number outside the table yields this fixed text, not a null pointer.
  EXPECT_STREQ(Team_String(TEAM_NAME, 9, nullptr, WERT_LESEN), "Team_String_Error");
  Team_Zeiger(TEAM_MANAGER, kVerein, nullptr, WERT_SCHREIBEN);  // freeing the teams frees real managers only
}

TEST_F(TeamTest, LongNamesAreCutToTheirFields) {
  Team_String(TEAM_NAME, kVerein, "Sportvereinigung Oberweiler 1907", WERT_SCHREIBEN);
  Team_String(TEAM_KURZNAME, kVerein, "Oberweiler", WERT_SCHREIBEN);
  Team_String(TEAM_STADT, kVerein, "Oberweiler am Steinbach", WERT_SCHREIBEN);
  // The texts keep 23, 9 and 15 characters, which makes 24, 10 and 16 bytes with the terminating
  // zero. The short name is the tight case: its ten characters are just one too many.
  EXPECT_STREQ(Team_String(TEAM_NAME_FELD, kVerein, nullptr, WERT_LESEN), "Sportvereinigung Oberwe");
  EXPECT_STREQ(Team_String(TEAM_KURZNAME_FELD, kVerein, nullptr, WERT_LESEN), "Oberweile");
  EXPECT_STREQ(Team_String(TEAM_STADT, kVerein, nullptr, WERT_LESEN), "Oberweiler am S");
}

// The stadium's name is read from the club's stadium; a club without one
// reads an empty name.
TEST_F(TeamTest, TheStadiumNameIsTheStadiumsOwn) {
  EXPECT_STREQ(Team_String(TEAM_STADION_NAME, kVerein, nullptr, WERT_LESEN), "");
  Stadion_Init();
  Stadion_Daten vorlage;
  std::snprintf(vorlage.name, sizeof vorlage.name, "Waldkampfbahn");
  ASSERT_TRUE(Stadion_Anlegen(kVerein, vorlage));
  EXPECT_STREQ(Team_String(TEAM_STADION_NAME, kVerein, nullptr, WERT_LESEN), "Waldkampfbahn");
  // The other club still reads an empty name, so the stadium is found by team number and not taken
  // from whichever was created last.
  EXPECT_STREQ(Team_String(TEAM_STADION_NAME, kGegner, nullptr, WERT_LESEN), "");
  Stadion_Exit();
}

TEST_F(TeamTest, AreasAreReadCopiedAndWritten) {
  uint8_t puffer[14];
  // Filled with a value other than the expected 2, so that a byte the copy leaves out shows up.
  // Mode 2 copies the area into the caller's buffer and returns null.
  std::memset(puffer, 0xAA, sizeof puffer);
  EXPECT_EQ(Team_Zeiger(TEAM_TRAINING, kVerein, puffer, 2), nullptr);
  for (uint8_t b : puffer) EXPECT_EQ(b, 2);  // two units of every kind for a new team

  const uint8_t taktik[8] = {2, 0, 1, 1, 2, 0, 1, 0};
  // The same untyped pointer parameter serves reading and writing, hence the const_cast for a
  // source that is only read.
  Team_Zeiger(TEAM_BASIS_TAKTIK, kVerein, const_cast<uint8_t*>(taktik), WERT_SCHREIBEN);
  EXPECT_EQ(std::memcmp(Team_Zeiger(TEAM_BASIS_TAKTIK, kVerein, nullptr, WERT_LESEN), taktik, 8), 0);
  const auto* spiel = static_cast<const uint8_t*>(Team_Zeiger(TEAM_SPIEL_TAKTIK, kVerein, nullptr, WERT_LESEN));
  // The array written above holds 1 and 2 at these places, so 0 and 1 prove that the basic tactics
  // and the match tactics are separate areas.
  EXPECT_EQ(spiel[3], 0);  // still the new team's tactics
  EXPECT_EQ(spiel[4], 1);

  host::log_clear_captured();
  EXPECT_EQ(Team_Zeiger(TEAM_FARBEN, kVerein, nullptr, WERT_SCHREIBEN), nullptr);
  EXPECT_TRUE(geloggt("Team_Zeiger: Write && Zeiger=NULL!!!\n"));
  EXPECT_EQ(Team_Zeiger(817, kVerein, nullptr, WERT_LESEN), nullptr);
  EXPECT_TRUE(geloggt("Team_Zeiger: Falscher Parameter!\n"));
  EXPECT_EQ(Team_Liste(4, kVerein), nullptr);
  EXPECT_NE(Team_Liste(5, kVerein), nullptr);
}

TEST_F(TeamTest, FilterOfOrdinaryTeams) {
  Team_Wert(TEAM_LIGA_NR, kGegner, -1, WERT_SCHREIBEN);
  struct Fall {
    int team;
    int filter;
    bool ja;
  };
  // Without a filter only clubs with a league pass. A filter bit lets in its own kind and no other
  // pseudo team, and TEAM_FILTER_UMKEHREN turns the answer round.
  const Fall faelle[] = {
      {kVerein, 0, true},
      {kGegner, 0, false},  // no league
      {kGegner, TEAM_FILTER_OHNE_LIGA, true},
      {kMarkt, 0, false},
      {kMarkt, TEAM_FILTER_TRANSFERMARKT, true},
      {kMarkt, TEAM_FILTER_JUGENDTEAM, false},
      {kJugend, TEAM_FILTER_JUGENDTEAM, true},
      {kVerein, TEAM_FILTER_UMKEHREN, false},
      {kMarkt, TEAM_FILTER_UMKEHREN, true},
  };
  for (const Fall& f : faelle) EXPECT_EQ(Team_Ist_Normal(f.team, f.filter), f.ja) << f.team << "/" << f.filter;

  // As a country the team no longer passes as a club without a league; it needs
  // TEAM_FILTER_LAENDER.
  Team_Wert(TEAM_STATUS, kGegner, TEAM_STATUS_LAND, WERT_BITS_SETZEN);
  EXPECT_FALSE(Team_Ist_Normal(kGegner, TEAM_FILTER_OHNE_LIGA));
  EXPECT_TRUE(Team_Ist_Normal(kGegner, TEAM_FILTER_LAENDER));
  EXPECT_EQ(Team_Get_Art(kGegner), 32);
  EXPECT_EQ(Team_Get_Art(kMarkt), 1);
  EXPECT_EQ(Team_Get_Art(kJugend), 2);
  // The country bit stays set, yet the national team bit outweighs it: even both filters together
  // no longer let the team in.
  Team_Wert(TEAM_STATUS, kGegner, TEAM_STATUS_NATIONALTEAM, WERT_BITS_SETZEN);
  EXPECT_FALSE(Team_Ist_Normal(kGegner, TEAM_FILTER_LAENDER | TEAM_FILTER_OHNE_LIGA));
  EXPECT_FALSE(Team_Ist_Auswaehlbar(kMarkt, 16));
  EXPECT_TRUE(Team_Ist_Auswaehlbar(kVerein, 8));
  EXPECT_FALSE(Team_Ist_Auswaehlbar(kVerein, 4));
}

TEST_F(TeamTest, NewTeamDefaults) {
  const auto* p = static_cast<const Team_Suchprofile*>(Team_Zeiger(TEAM_SUCHPROFILE, kVerein, nullptr, WERT_LESEN));
  EXPECT_EQ(p->alter_min[0], 16);
  EXPECT_EQ(p->zone_bis[0], 458);
  EXPECT_EQ(p->aktiv[0], 1);
  EXPECT_EQ(p->zone_von[3], 8);
  EXPECT_EQ(p->aktiv[3], 0);
  EXPECT_EQ(p->prioritaet[3], 0xFFFF);
  EXPECT_EQ(Team_Wert(TEAM_WERT_152, kVerein, 0, WERT_LESEN), 50);
  // Morale and the value below are checked against a range, so no exact starting number may be
  // relied on.
  const int32_t moral = Team_Wert(TEAM_MORAL, kVerein, 0, WERT_LESEN);
  EXPECT_GE(moral, 50);
  EXPECT_LE(moral, 70);
  const int32_t mittel = Team_Wert(TEAM_WERT_200, kVerein, 0, WERT_LESEN);
  EXPECT_GE(mittel, -10);
  EXPECT_LE(mittel, 10);
  const auto* kenntnis = static_cast<const uint8_t*>(Team_Zeiger(TEAM_TAKTIK_GEWOHNHEIT, kVerein, nullptr, WERT_LESEN));
  EXPECT_EQ(kenntnis[23], 33);
}

// The club's league is read from its record, which the competition code keeps
// in step with the lists, and which forgets them when the competitions go.
TEST(TeamLigaSatz, TheLeagueIsTheRecordsAndGoesWithTheCompetitions) {
  ASSERT_TRUE(Wettbewerb_Init());
  ASSERT_TRUE(Team_Tabelle_Anlegen(3));
  Wettbewerb_Daten* w = Wettbewerb_Record(0);
  std::snprintf(w->Name, sizeof w->Name, "Liga");
  w->Id = 20;
  w->BASISLIGA = 1;
  w->WICHTIG = 40;
  w->Liste_A[0] = 0;
  w->Liste_A[1] = 1;
  w->Liste_A[2] = WETTBEWERB_LISTE_ENDE;
  w->Teams_Aktuell = 2;
  // The lists must be filled and closed with WETTBEWERB_LISTE_ENDE before this call, which carries
  // the league over to the clubs. Club 2 stands in no list and keeps -1.
  Wettbewerb_Teams_Zuordnen();
  const int32_t liga[3] = {20, 20, -1};
  for (int t = 0; t < 3; ++t) EXPECT_EQ(Team_Wert(TEAM_LIGA, t, 0, WERT_LESEN), liga[t]) << t;
  EXPECT_EQ(Team_Wettbewerbe_Gewicht(0), 20);

  // The competitions go first while the team table stays, so the loop reads live club records that
  // must have forgotten their league: -1 for the numbers, 100 for the level and 0 for the weight.
  Wettbewerb_Exit();
  for (int t = 0; t < 3; ++t) {
    EXPECT_EQ(Team_Wert(TEAM_LIGA, t, 0, WERT_LESEN), -1) << t;
    EXPECT_EQ(Team_Basisliga(t), -1) << t;
    EXPECT_EQ(Team_Erster_Wettbewerb(t), -1) << t;
    EXPECT_EQ(Team_Basisliga_Stufe(t), 100) << t;
    EXPECT_EQ(Team_Wettbewerbe_Gewicht(t), 0) << t;
  }
  Team_Freigeben(1);
}

TEST_F(TeamTest, GrowingTheTableKeepsTeamsAndTheirLists) {
  ASSERT_TRUE(kommt(5, kVerein));
  // Returns the old count, which is also the number of the first new team: 4 before, 6 after, so
  // the new teams are 4 and 5.
  EXPECT_EQ(Team_Tabelle_Erweitern(2), 4);
  EXPECT_EQ(Team_Anzahl(), 6);
  EXPECT_STREQ(Team_String(TEAM_NAME_FELD, kVerein, nullptr, WERT_LESEN), "FC Nordheim");
  EXPECT_EQ(Teamspieler_Ist_Im_Team(kVerein, 5), kVerein);
  // The last new team must take players at once, just as the old one must still have player 5, who
  // joined before the table grew.
  ASSERT_TRUE(kommt(6, 5));
  EXPECT_EQ(Team_Finde_Spieler(6, -1), 5);
  EXPECT_EQ(Team_Transfermarkt(), kMarkt);
}

}  // namespace
