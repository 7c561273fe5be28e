/*
 * Loads small team configurations written as text and checks the team records, the player lists
 * and the messages that come out. teams() builds a valid base file, and the tests vary it by
 * adding lines, by replacing a quoted name, or by selecting a team again with a repeated NUMMER.
 * Team(0) reads set 0; after that the tests look at the lasting record (Team_Satz), the separate
 * load data (Team_Config) and the log. Later tests go on from a loaded file: they fall back to the
 * last good set, reload with managers in place, add clubs at run time and run the kit check.
 */
#include "records/team_config.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "graphics/demo_fonts.h"
#include "graphics/text.h"
#include "host/cp1252.h"
#include "host/host.h"
#include "model/konfig_ordner.h"
#include "records/manager.h"
#include "records/team.h"
#include "records/wert_zugriff.h"

namespace {

using konfig::Fehlerfall;
using konfig::KonfigOrdner;

// These numbers have to match the NUMMER lines in teams(). The youth team has the highest one,
// which is also what LETZTES_TEAM announces.
constexpr int kDeutschland = 0;
constexpr int kNordheim = 1;
constexpr int kSuedhafen = 2;
constexpr int kMarkt = 3;
constexpr int kJugend = 4;

// Both ends are included: liste(2, 4) gives "2,3,4". With `von` above `bis` the text is empty.
std::string liste(int von, int bis) {
  std::string text;
  for (int i = von; i <= bis; ++i) text += (i > von ? "," : "") + std::to_string(i);
  return text;
}

// A nation, two clubs and both pseudo teams; `nordheim` adds lines to the first club.
std::string teams(const std::string& nordheim = "", bool mit_jugend = true) {
  // LETZTES_TEAM is the highest number, not the count: 4 means five teams. It has to come before
  // the first NUMMER, since numbers are checked against it; the VorLetztesTeam case breaks exactly
  // this.
  std::string t = "CHECKSUMME 1\r\nLETZTES_TEAM " + std::to_string(mit_jugend ? kJugend : kMarkt) + "\r\n";
  t += "NEUES_TEAM\r\nNUMMER 0\r\nNAME \"Deutschland\"\r\nNATIONALTEAM\r\nLANDNAME\r\n";
  // The additional lines follow SPIELER 0,1, so another SPIELER line in `nordheim` extends a list
  // that already holds two players. This club names no city or stadium and so shows their
  // defaults.
  t += "NEUES_TEAM\r\nNUMMER 1\r\nNAME \"FC Nordheim\"\r\nNATION \"Deutschland\"\r\nSPIELER 0,1\r\n" + nordheim;
  t += "NEUES_TEAM\r\nNUMMER 2\r\nNAME \"SV Suedhafen\"\r\nSTADT \"Suedhafen\"\r\nSTADION_NAME \"Hafenkampfbahn\"\r\n";
  // The nation is deliberately one that does not exist: for this pseudo team it must not lead to a
  // message.
  t += "NEUES_TEAM\r\nNUMMER 3\r\nNAME \"TRANSFERMARKT\"\r\nNATION \"Nirgendwo\"\r\n";
  if (mit_jugend) t += "NEUES_TEAM\r\nNUMMER 4\r\nNAME \"JUGENDTEAM\"\r\n";
  return t;
}

// Set 0 on disk appears as "1_team.cfg" in the messages, because they count the sets from 1.
class TeamConfig : public KonfigOrdner {};

TEST_F(TeamConfig, KeywordsFillTheTeamsWithTheirClampsAndDefaults) {
  datei(0, "team.cfg",
        teams("STAERKE_TOR 1200\r\nSTAERKE_ABW 300\r\nKONDITION 95\r\nTECHNIK 5\r\nINTELLIGENZ 50\r\n"
              "KONTINENT \"Südamerika\"\r\nKLIMA 12,40,6000\r\nF_HOSE_SPIELER 5,10,300\r\n"
              "KURZNAME \"Nordheim\"\r\nGRAFIK_NR 17\r\nSTADION_SITZPL 12000\r\nSTADION_STEHPL 3000\r\n"
              "STAERKE_VARIANZ 12\r\n"_w));
  ASSERT_EQ(Team(0), 1);
  EXPECT_FALSE(requester_gezeigt());
  EXPECT_EQ(Team_Anzahl(), 5);
  EXPECT_EQ(Team_Transfermarkt(), kMarkt);
  EXPECT_EQ(Team_Jugendteam(), kJugend);
  EXPECT_EQ(Team_Deutschland(), kDeutschland);

  // Strengths stay as the file gives them; condition, technique, intelligence are clamped to 10..90.
  const Team_Daten& t = *Team_Satz(kNordheim);
  // 1200 is kept although it is far above the 90 at which condition is cut.
  EXPECT_EQ(t.staerke[0], 1200);
  EXPECT_EQ(Team_Config(kNordheim)->staerke[1], 300);
  EXPECT_EQ(t.kti[0], 90);
  EXPECT_EQ(t.kti[1], 10);
  // Condition and technique are stored twice, in the team record and in the load data, and both
  // copies must hold the clamped value: 95 becomes 90 and 5 becomes 10.
  EXPECT_EQ(Team_Config(kNordheim)->kondition, 90);
  EXPECT_EQ(Team_Config(kNordheim)->technik, 10);
  EXPECT_EQ(t.kontinent, 2);
  EXPECT_EQ(t.klima[0], 12);
  // The first climate number is stored as written, while the third, 6000, arrives as 60.
  EXPECT_EQ(t.klima[2], 60);
  EXPECT_EQ(t.farben[3][1], 10);
  // A colour channel has eight bits. 300 must stop at 255; merely cutting off the high bits would
  // give 44.
  EXPECT_EQ(t.farben[3][2], 255);
  EXPECT_EQ(t.staerke_varianz, 12);
  EXPECT_EQ(t.nation, kDeutschland);
  EXPECT_EQ(t.nummer, kNordheim);
  EXPECT_STREQ(Team_String(TEAM_KURZNAME_FELD, kNordheim, nullptr, WERT_LESEN), "Nordheim");
  EXPECT_EQ(Team_Wert(TEAM_WAPPEN_NR, kNordheim, 0, WERT_LESEN), 17);
  EXPECT_EQ(Team_Stadion(kNordheim)->sitzplaetze, 12000);
  EXPECT_EQ(Team_Stadion(kNordheim)->stehplaetze, 3000);

  // The country entry, and the defaults of what the file leaves out.
  EXPECT_EQ(Team_Wert(TEAM_STATUS, kDeutschland, 0, WERT_LESEN), TEAM_STATUS_NATIONALTEAM | TEAM_STATUS_LAND);
  // The table is indexed by team number: a country holds its own number, a club holds -1.
  EXPECT_EQ(Team_Laender_Tabelle()[kDeutschland], kDeutschland);
  EXPECT_EQ(Team_Laender_Tabelle()[kNordheim], -1);
  EXPECT_STREQ(Team_Stadion(kNordheim)->name, "Stadion Namenlos");
  EXPECT_STREQ(Team_String(TEAM_STADT, kNordheim, nullptr, WERT_LESEN), "Stadt Namenlos");
  EXPECT_STREQ(Team_Stadion(kSuedhafen)->name, "Hafenkampfbahn");
  EXPECT_STREQ(Team_String(TEAM_STADT, kSuedhafen, nullptr, WERT_LESEN), "Suedhafen");
  EXPECT_EQ(Team_Wert(TEAM_LIGA_NR, kSuedhafen, 0, WERT_LESEN), -1);
  EXPECT_EQ(t.torwart_training[1], 3);  // the team defaults are set
  // A successful load remembers its set number, the one a later failed load falls back to.
  EXPECT_EQ(Team_Letzte_Konfiguration(), 0);
}

TEST_F(TeamConfig, NamesFromTheFileCarryNoLivePictureOrFontCodes) {
  std::string t = teams();
  // 14 is the length of the name with both quotes. The opening quote in the next search matters as
  // well: it finds the city "Suedhafen" and not the end of the club name.
  t.replace(t.find("\"SV Suedhafen\""), 14, "\"SV ^g0x05Sued^xAB\"");
  t.replace(t.find("\"Suedhafen\""), 11, "\"^c00100Hafen^y1\"");
  datei(0, "team.cfg", t);
  ASSERT_EQ(Team(0), 1);
  // Only the carets go; the characters after them stay as ordinary text. The city in the record
  // keeps its carets.
  EXPECT_STREQ(Team_String(TEAM_NAME_FELD, kSuedhafen, nullptr, WERT_LESEN), "SV g0x05SuedxAB");
  EXPECT_STREQ(Team_Satz(kSuedhafen)->stadt, "^c00100Hafen^y1");
}

TEST_F(TeamConfig, ANameTooWideForTheTeamListsLosesItsEnd) {
  Font* listen = testhilfe::demo_font(4);
  ASSERT_NE(listen, nullptr);
  const std::string lang = "SG Wuppermuehle-Hoxbach";
  // Without this the test would prove nothing: in this font the name really has to be wider than
  // the 115 pixels allowed.
  ASSERT_GT(Text_Breite(listen, lang.c_str()), 115);
  std::string t = teams();
  t.replace(t.find("\"SV Suedhafen\""), 14, "\"" + lang + "\"");
  datei(0, "team.cfg", t);
  host::log_clear_captured();
  ASSERT_EQ(Team(0), 1);

  const std::string name = Team_String(TEAM_NAME_FELD, kSuedhafen, nullptr, WERT_LESEN);
  // The shortened name must be a beginning of the original, so nothing but the end may be cut.
  EXPECT_EQ(lang.compare(0, name.size(), name), 0);
  EXPECT_LE(Text_Breite(listen, name.c_str()), 115);
  // Adding back the next character has to exceed the limit again, which shows that the name was
  // cut no further than needed.
  EXPECT_GT(Text_Breite(listen, lang.substr(0, name.size() + 1).c_str()), 115);  // one character at a time
  EXPECT_TRUE(geloggt("Team: " + lang + " zu lang, wird zu " + name + "\n"));
  EXPECT_STREQ(Team_String(TEAM_NAME_FELD, kNordheim, nullptr, WERT_LESEN), "FC Nordheim");
}

TEST_F(TeamConfig, UnknownEntriesAreLoggedAndSkipped) {
  // All three faulty lines belong to the first club, and none of them makes the load fail.
  datei(0, "team.cfg", teams("KONTINENT \"Mars\"\r\nNATION \"Atlantis\"\r\nFARBE_SOCKEN 1\r\n"));
  ASSERT_EQ(Team(0), 1);
  EXPECT_EQ(Team_Satz(kNordheim)->kontinent, 0);
  EXPECT_TRUE(geloggt("Team: Falscher Eintrag im CFG-File: FARBE_SOCKEN\n"));
  EXPECT_TRUE(geloggt("Team Nr. 1: Nation unbekannt!"));
  // An unknown country must not name a team beyond the table.
  EXPECT_EQ(Team_Satz(kNordheim)->nation, kDeutschland);
  // The pseudo teams have no nation to look up.
  EXPECT_FALSE(geloggt("Team Nr. 3"));
  EXPECT_FALSE(requester_gezeigt());
}

TEST_F(TeamConfig, PlayerListsStopAtTheirLimits) {
  // A club takes 50, the transfer market 300, the youth team 100; the rest of a line is dropped.
  std::string t = teams("SPIELER " + liste(2, 40) + "\r\nSPIELER " + liste(41, 60) + "\r\nSPIELER 99\r\n");
  // A repeated NUMMER selects the existing team again, so the lines that follow add to it.
  t += "NUMMER 2\r\nSPIELER\r\n";
  // 100 to 349 are 250 players, so the second line has room for 50 more: 399 is the last one
  // taken, and 400 to 420 are dropped.
  t += "NUMMER 3\r\nSPIELER " + liste(100, 349) + "\r\nSPIELER " + liste(350, 420) + "\r\n";
  // Of these 141 players the first 100 are kept, 500 to 599.
  t += "NUMMER 4\r\nSPIELER " + liste(500, 640) + "\r\n";
  datei(0, "team.cfg", t);
  ASSERT_EQ(Team(0), 1);

  const Team_Config_Daten* verein = Team_Config(kNordheim);
  // Players 0 and 1 come from the base file, 2 to 40 from the first added line, and the second
  // line fills up to 49. The remaining 50 to 60 are dropped, and so is 99 from a line that finds
  // the list full.
  ASSERT_EQ(verein->spieleranzahl, 50);
  EXPECT_EQ(verein->spieler[0], 0);
  EXPECT_EQ(verein->spieler[49], 49);
  EXPECT_EQ(Team_Config(kSuedhafen)->spieleranzahl, 0);  // a line without numbers
  EXPECT_EQ(Team_Config(kMarkt)->spieleranzahl, 300);
  EXPECT_EQ(Team_Config(kMarkt)->spieler[299], 399);
  EXPECT_EQ(Team_Config(kJugend)->spieleranzahl, 100);
  EXPECT_EQ(Team_Config(kJugend)->spieler[99], 599);
  for (const char* name :
       {"Team FC Nordheim zu voll!\n", "Team TRANSFERMARKT zu voll!\n", "Team JUGENDTEAM zu voll!\n"})
    EXPECT_TRUE(geloggt(name)) << name;

  // Replaces the list instead of adding to it: of the 100 players before, none is left, and 700,
  // 701 and 702 take their place.
  Team_Set_Temp_Team_Spieler(kJugend, 700, 3);
  EXPECT_EQ(Team_Config(kJugend)->spieleranzahl, 3);
  EXPECT_EQ(Team_Config(kJugend)->spieler[2], 702);
  // Once the load data is released, a team has no entry in it, and the setter must report that
  // instead of writing.
  Team_Config_Array_Freigeben();
  EXPECT_EQ(Team_Config(kJugend), nullptr);
  Team_Set_Temp_Team_Spieler(kJugend, 700, 3);
  EXPECT_TRUE(geloggt("Team_Set_Temp_Team_Spieler: temp_team==NULL!"));
}

TEST_F(TeamConfig, AMissingYouthTeamIsAppendedWithItsNotice) {
  // Without the youth team the file announces LETZTES_TEAM 3 and defines four teams; the appended
  // one takes the next number, 4.
  datei(0, "team.cfg", teams("", false));
  ASSERT_EQ(Team(0), 1);
  EXPECT_EQ(Team_Anzahl(), 5);
  EXPECT_EQ(Team_Jugendteam(), 4);
  EXPECT_STREQ(Team_String(TEAM_NAME_FELD, 4, nullptr, WERT_LESEN), "JUGENDTEAM");
  EXPECT_TRUE(Team_Jugenddaten_Neu());
  EXPECT_TRUE(
      geloggt("Requester_Printf: Sie benutzen eine alte Konfigurationsdatei aus dem \"VELTRA-Rirudozidizidur\", "
              "in der noch kein Jugendteam definiert war. Die Jugendspieler-Daten werden daher nun neu erzeugt !"));
  // The appended team also needs an entry in the load data, or its new players would have no list
  // to go into.
  ASSERT_NE(Team_Config(4), nullptr);
  EXPECT_NE(Team_Liste(5, 4), nullptr);
}

// Runs the one test body below for each faulty file text, with the message expected for it.
class TeamConfigFehler : public KonfigOrdner, public ::testing::WithParamInterface<Fehlerfall> {};

TEST_P(TeamConfigFehler, AFaultyFileShowsItsRequesterAndFails) {
  datei(0, "team.cfg", GetParam().datei);
  EXPECT_EQ(Team(0), 0);
  EXPECT_TRUE(geloggt("Requester_Printf: " + GetParam().meldung)) << log();
  // A failed load must leave no half-filled tables: the count goes to -1 and the load data is
  // gone.
  EXPECT_EQ(Team_Anzahl(), -1);
  EXPECT_EQ(Team_Config(0), nullptr);
}

// The upper bound 4 is the LETZTES_TEAM of the base file.
const std::string kAusserhalb =
    "liegt außerhalb [0,4] und ist daher fehlerhaft. Es wird auf die Standard-Konfiguration zurückgegriffen."_w;

// Emptying a name makes a team count as undefined. LandDoppelt does that as well and then marks
// team 0 as a country a second time; the message about the country is the one expected.
INSTANTIATE_TEST_SUITE_P(
    Faelle, TeamConfigFehler,
    ::testing::Values(
        Fehlerfall{"ZuGross", teams() + "NUMMER 5\r\n",
                   "Das Team mit der Nummer \"5\" aus der Konfigurationsdatei \"1_team.cfg\" " + kAusserhalb},
        Fehlerfall{"Negativ", teams() + "NUMMER -1\r\n",
                   "Das Team mit der Nummer \"-1\" aus der Konfigurationsdatei \"1_team.cfg\" " + kAusserhalb},
        Fehlerfall{"VorLetztesTeam", "NUMMER 0\r\n" + teams(), "Das Team mit der Nummer \"0\" aus der"},
        Fehlerfall{"Undefiniert", teams() + "NUMMER 2\r\nNAME \"\"\r\n",
                   "Team Nummer 2 ist in der Team-Konfiguration 1_team.cfg nicht definiert. Es wird daher auf die "
                   "zuletzt verwendete Konfiguration zurückgegriffen."_w},
        Fehlerfall{"LandDoppelt", teams() + "NUMMER 2\r\nNAME \"\"\r\nNUMMER 0\r\nLANDNAME\r\n",
                   "Nationalteam 0 2x definiert!"}),
    konfig::fall_name);

TEST_F(TeamConfig, LoadingFallsBackToTheSetUsedLast) {
  datei(0, "team.cfg", teams());
  // NUMMER 9 lies outside 0 to 4, so set 1 fails to load.
  datei(1, "team.cfg", teams() + "NUMMER 9\r\n");
  // Set 0 has to load first, as the fallback needs a set that worked. Loading again on top of it
  // is also what brings the "Doppeltes Init" message.
  ASSERT_EQ(Team(0), 1);
  Team_Laden(1);
  EXPECT_TRUE(requester_gezeigt());
  EXPECT_EQ(Team_Anzahl(), 5);
  EXPECT_EQ(Team_Letzte_Konfiguration(), 0);
  EXPECT_TRUE(geloggt("Doppeltes Init: Team() !\n"));
}

TEST_F(TeamConfig, ReloadingTheTeamFileKeepsTheManagers) {
  datei(0, "team.cfg", teams());
  ASSERT_EQ(Team(0), 1);
  Manager_Neuer_Mitspieler(kSuedhafen, "Karla Brems");
  ASSERT_EQ(Team_Lade_Neues_Teamfile(), 1);
  // Reloading builds the team records anew, so the tie between manager and club has to be carried
  // across it.
  ASSERT_TRUE(Team_Hat_Manager(kSuedhafen));
  EXPECT_STREQ(Team_String(300, kSuedhafen, nullptr, WERT_LESEN), "Karla Brems");
  EXPECT_EQ(Manager_Anzahl(), 1);
}

TEST_F(TeamConfig, AManagerWithoutAFreeClubIsLetGo) {
  datei(0, "team.cfg", teams());
  ASSERT_EQ(Team(0), 1);
  Manager_Neuer_Mitspieler(kNordheim, "Eins");
  Manager_Neuer_Mitspieler(kSuedhafen, "Zwei");
  // The new file has only one club, and Suedhafen's number is now the transfer market's.
  datei(0, "team.cfg",
        "LETZTES_TEAM 3\r\nNUMMER 0\r\nNAME \"Deutschland\"\r\nNATIONALTEAM\r\nLANDNAME\r\nNUMMER 1\r\nNAME \"FC "
        "Nordheim\"\r\nNUMMER 2\r\nNAME \"TRANSFERMARKT\"\r\nNUMMER 3\r\nNAME \"JUGENDTEAM\"\r\n");
  // The load still counts as successful, even though only one club is left for two managers.
  ASSERT_EQ(Team_Lade_Neues_Teamfile(), 1);
  EXPECT_TRUE(geloggt("Team_Lade_Neues_Teamfile: Kein Managerteam frei!"));
  // The turn list stays in step with the managers who still have a club.
  int32_t dran[MANAGER_MAX];
  EXPECT_EQ(Manager_Ist_Dran(dran, false), 1);
  EXPECT_EQ(Manager_Anzahl(), 1);
}

}  // namespace

// A new club gets the lowest crest number no team uses, so a picture imported
// for it cannot replace another club's; a number outside the table is logged
// and marks nothing.
TEST_F(TeamConfig, ANewClubGetsTheLowestFreeCrestNumber) {
  datei(0, "team.cfg", teams());
  ASSERT_EQ(Team(0), 1);
  // One crest number per team, in team order, and there must be as many as teams loaded. 2 is the
  // gap to be found; the -1 is the number outside the table.
  const int32_t nummern[] = {0, 1, 3, 4, -1};  // team 4 (youth) out of the table
  for (int t = 0; t < Team_Anzahl(); ++t) Team_Wert(TEAM_WAPPEN_NR, t, nummern[t], WERT_SCHREIBEN);
  host::log_clear_captured();
  EXPECT_EQ(Team_Get_Free_Grafik_Nummer(), 2);
  EXPECT_NE(host::log_captured().find("Team_Get_Free_Grafik_Nummer: falsche Grafik-Nr.!"), std::string::npos);

  // Closes the gap: 0 to 4 are now all in use, so the new club has to get 5.
  Team_Wert(TEAM_WAPPEN_NR, kJugend, 2, WERT_SCHREIBEN);
  const int neu = Team_Config_Neues_Team("Neuer Verein 1", kDeutschland);
  ASSERT_GE(neu, 0);
  EXPECT_EQ(Team_Wappen_Nr(neu), 5);
  for (int t = 0; t < neu; ++t) EXPECT_NE(Team_Wappen_Nr(t), Team_Wappen_Nr(neu)) << t;
}

namespace {

bool ist_farbstufe(uint8_t kanal) { return kanal == 0 || kanal == 63 || kanal == 127 || kanal == 191 || kanal == 255; }

// A single channel other than 0, in whichever colour, makes the kit count as not black.
bool alles_schwarz(const Team_Daten& t) {
  for (const auto& farbe : t.farben)
    if (farbe[0] | farbe[1] | farbe[2]) return false;
  return true;
}

}  // namespace

// A new club is given a kit: every colour drawn from five levels per channel,
// so it cannot stay black; its city, stadium and country are those of a new
// club.
TEST_F(TeamConfig, ANewClubGetsARandomKitAndANewStadium) {
  datei(0, "team.cfg", teams());
  ASSERT_EQ(Team(0), 1);
  // With -1 as its country the new club becomes its own nation, which is why Team_Nation(neu) has
  // to give `neu` below.
  const int neu = Team_Config_Neues_Team("Neuer Verein 1", -1);
  ASSERT_GE(neu, 0);
  // The reference is used only before the next club is added, so the test does not depend on the
  // records staying where they are.
  const Team_Daten& t = *Team_Satz(neu);
  EXPECT_FALSE(alles_schwarz(t));
  for (const auto& farbe : t.farben)
    for (uint8_t kanal : farbe) EXPECT_TRUE(ist_farbstufe(kanal)) << int{kanal};
  EXPECT_STREQ(Team_String(TEAM_STADT, neu, nullptr, WERT_LESEN), "Stadtname");
  EXPECT_STREQ(Team_Stadion(neu)->name, "Neues Stadion");
  EXPECT_EQ(Team_Stadion(neu)->sitzplaetze, 1000);
  EXPECT_EQ(Team_Stadion(neu)->stehplaetze, 1000);
  EXPECT_EQ(Team_Nation(neu), neu);
  EXPECT_EQ(Team_Nation(Team_Config_Neues_Team("Neuer Verein 2", kDeutschland)), kDeutschland);

  // Without a name the clubs so made are counted: each gets the next number.
  const int erster = Team_Config_Neues_Team(nullptr, kDeutschland);
  const int zweiter = Team_Config_Neues_Team("", kDeutschland);
  ASSERT_GE(erster, 0);
  ASSERT_GE(zweiter, 0);
  const std::string a = Team_Name(erster), b = Team_Name(zweiter);
  // Stops the test if the prefix is missing, because std::stoi below throws when no number follows
  // the five characters of "TEAM ".
  ASSERT_EQ(a.rfind("TEAM ", 0), 0u) << a;
  ASSERT_EQ(b.rfind("TEAM ", 0), 0u) << b;
  // Only the difference is compared, so the test does not depend on where the counter stood
  // before.
  EXPECT_EQ(std::stoi(b.substr(5)), std::stoi(a.substr(5)) + 1) << a << " " << b;
  EXPECT_EQ(std::string(Team_Kurzname(zweiter)), b);
}

// The kit check of the game start: a club in a league with a black kit or the
// placeholder kit gets one drawn, a defined kit stays, a club without league
// is not looked at; two clubs sharing a crest number are named.
TEST_F(TeamConfig, TheKitCheckDrawsUndefinedKitsAndNamesSharedCrests) {
  datei(0, "team.cfg", teams("GRAFIK_NR 7\r\n"));
  ASSERT_EQ(Team(0), 1);
  const int ohne_liga = Team_Config_Neues_Team("Neuer Verein 1", kDeutschland);
  ASSERT_GE(ohne_liga, 0);
  // A black kit would be redrawn if the check looked at this club, so its staying black shows that
  // clubs without a league are passed over.
  std::memset(Team_Satz(ohne_liga)->farben, 0, sizeof Team_Satz(ohne_liga)->farben);
  Team_Wert(TEAM_LIGA_NR, kNordheim, 0, WERT_SCHREIBEN);
  Team_Wert(TEAM_LIGA_NR, kSuedhafen, 0, WERT_SCHREIBEN);
  // The same crest number as the first club's GRAFIK_NR 7, which sets up the clash reported below.
  Team_Wert(TEAM_WAPPEN_NR, kSuedhafen, 7, WERT_SCHREIBEN);

  // `neu` says whether the check has to replace the kit. The array has the layout of the record's
  // kit, twelve colours of three channels, as it is copied over it byte for byte.
  struct Fall {
    const char* name;
    uint8_t farben[12][3];
    bool neu;
  };
  Fall faelle[3] = {{"schwarz", {}, true}, {"Platzhalter", {}, true}, {"definiert", {}, false}};
  // (0 x 12 + 1) x 67 + (11 x 12 + 2) x 177 = 23785.
  faelle[1].farben[0][1] = 67;
  faelle[1].farben[11][2] = 177;
  // One channel is enough for a defined kit. By the sum above it gives (3 x 12 + 0) x 200 = 7200,
  // neither the 0 of a black kit nor 23785.
  faelle[2].farben[3][0] = 200;
  for (const Fall& f : faelle) {
    std::memcpy(Team_Satz(kNordheim)->farben, f.farben, sizeof f.farben);
    // 90 is not one of the five levels a drawn kit is made of, so a redraw of this defined kit
    // would show.
    std::memset(Team_Satz(kSuedhafen)->farben, 90, sizeof Team_Satz(kSuedhafen)->farben);
    // The messages have to come anew in every round, not be left over from the one before.
    host::log_clear_captured();
    Team_Grafik_Pruefen();
    const Team_Daten& t = *Team_Satz(kNordheim);
    if (f.neu) {
      EXPECT_FALSE(alles_schwarz(t)) << f.name;
      for (const auto& farbe : t.farben)
        for (uint8_t kanal : farbe) EXPECT_TRUE(ist_farbstufe(kanal)) << f.name << " " << int{kanal};
    } else {
      EXPECT_EQ(std::memcmp(t.farben, f.farben, sizeof f.farben), 0) << f.name;
    }
    EXPECT_EQ(Team_Satz(kSuedhafen)->farben[5][1], 90) << f.name;
    EXPECT_TRUE(alles_schwarz(*Team_Satz(ohne_liga))) << f.name;
    EXPECT_TRUE(geloggt("Grafik-Nr. 7 bei FC Nordheim und SV Suedhafen !\n")) << f.name;
    EXPECT_TRUE(geloggt("Max-Grafik-Nr.: 7, Farb-Checksum=")) << f.name;
  }
}
