// The configuration file writers: what they write, byte for byte, and that the
// loaders read it back into the same players and clubs.
#include "setup/convert.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "host/cp1252.h"
#include "host/host.h"
#include "model/konfig_ordner.h"
#include "records/spieler.h"
#include "model/spieler_config.h"
#include "model/spieler_erzeugen.h"
#include "records/team.h"
#include "records/team_config.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "platform/read_config.h"
#include "platform/speicher_allokator.h"
#include "support/umgebung.h"

namespace {

// A nation with its national team, a country without one, a club with a
// keeper and a defender, the transfer market with a forward, the youth team.
const std::string kTeams =
    "LETZTES_TEAM 4\r\n"
    "NEUES_TEAM\r\nNUMMER 0\r\nNAME \"Deutschland\"\r\nKURZNAME \"Deutschl\"\r\nNATIONALTEAM\r\nLANDNAME\r\n"
    "NATION \"Deutschland\"\r\nKONTINENT \"Europa\"\r\nKLIMA 10,20,5000\r\nSTADT \"Berlin\"\r\n"
    "STADION_NAME \"Nationalstadion\"\r\nSTADION_SITZPL 60000\r\nSTADION_STEHPL 10250\r\n"
    "STAERKE_TOR 700\r\nSTAERKE_ABW 710\r\nSTAERKE_MIT 720\r\nSTAERKE_STU 730\r\n"
    "STAERKE_VARIANZ 12\r\nKONDITION 41\r\nTECHNIK 52\r\nINTELLIGENZ 63\r\nGRAFIK_NR 7\r\n"
    "NEUES_TEAM\r\nNUMMER 1\r\nNAME \"Atlantis\"\r\nLANDNAME\r\nKONTINENT \"Südamerika\"\r\nKLIMA 30,35,8000\r\n"
    "GRAFIK_NR 8\r\n"
    "NEUES_TEAM\r\nNUMMER 2\r\nNAME \"FC Nordheim\"\r\nKURZNAME \"Nordheim\"\r\nNATION \"Deutschland\"\r\n"
    "STADT \"Nordheim\"\r\nSTADION_NAME \"Am Deich\"\r\nSTADION_SITZPL 12345\r\nSTADION_STEHPL 4999\r\n"
    "STAERKE_VARIANZ 5\r\nKONDITION 30\r\nTECHNIK 44\r\nINTELLIGENZ 70\r\nGRAFIK_NR 9\r\nSPIELER 0,1\r\n"
    "F_TRIKOT_SPIELER 255,0,0\r\nF_HOSE_TRAINER 1,2,3\r\n"
    "NEUES_TEAM\r\nNUMMER 3\r\nNAME \"TRANSFERMARKT\"\r\nSPIELER 2\r\n"
    "NEUES_TEAM\r\nNUMMER 4\r\nNAME \"JUGENDTEAM\"\r\n"_w;

// Some values are set to show what the writer drops. The keeper's HERAUSLAUFEN 3 and the
// defender's FREISTOß 2 are too small to be written, and the defender's REFLEXE 50 is an attribute
// his position does not have. All three are absent from kSpielerDatei. The forward has no
// ALLROUNDER here, and no player has ERFAHRUNG, so fixture_laden sets those.
const std::string kSpieler =
    "LETZTER_SPIELER 2\r\n"
    "NEUER_SPIELER\r\nNUMMER 0\r\nNAME \"Brems\"\r\nVORNAME \"Ole\"\r\nGRAFIK_NR 17\r\nNATION \"Deutschland\"\r\n"
    "GROESSE 191\r\nALTER 29\r\nLIEBLINGSPOS 99,99\r\nRUECKENNUMMER 1\r\nGESICHT 4660\r\nHAUTFARBE 2\r\n"
    "HAARFARBE 3\r\nTORWART_STAERKE 640\r\nREFLEXE 81\r\nHERAUSLAUFEN 3\r\nSTRAFRAUM 60\r\nNERVENST 44\r\n"
    "NEUER_SPIELER\r\nNUMMER 1\r\nNAME \"Dornhoff\"\r\nVORNAME \"Till\"\r\nGRAFIK_NR 18\r\nNATION \"Atlantis\"\r\n"
    "GROESSE 183\r\nALTER 24\r\nLIEBLINGSPOS 3,4\r\nRUECKENNUMMER 5\r\nGESICHT 305\r\nHAUTFARBE 1\r\n"
    "HAARFARBE 0\r\nKRAFT 610\r\nAUSDAUER 620\r\nZWEIKAMPF 630\r\nÜBERSICHT 640\r\nTAKT_VERST 650\r\n"
    "TEAMGEIST 660\r\nSPRITZIGKEIT 670\r\nDRIBBLING 680\r\nTORSCHUSS 690\r\nFLANKEN 12\r\nFREISTOß 2\r\n"
    "ALLROUNDER 33\r\nREFLEXE 50\r\n"
    "NEUER_SPIELER\r\nNUMMER 2\r\nNAME \"Selm\"\r\nVORNAME \"Kai\"\r\nGRAFIK_NR 19\r\nNATION \"Deutschland\"\r\n"
    "GROESSE 177\r\nALTER 21\r\nLIEBLINGSPOS 20,8\r\nRUECKENNUMMER 9\r\nGESICHT 77\r\nHAUTFARBE 0\r\n"
    "HAARFARBE 4\r\nKRAFT 500\r\nAUSDAUER 500\r\nZWEIKAMPF 500\r\nÜBERSICHT 500\r\nTAKT_VERST 500\r\n"
    "TEAMGEIST 500\r\nSPRITZIGKEIT 500\r\nDRIBBLING 500\r\nTORSCHUSS 500\r\nTORINSTINKT 90\r\n"_w;

// The files of the fixture's set as the writers must lay them out.
const std::string kTeamDatei =
    "; DIESES FILE ERLAUBT DIE KONFIGURATION DER <<VEREINE>> IN 'ZOLM'.\r\n"
    "; ÄNDERUNGEN KÖNNEN ZU UNVORHERSEHBAREM FEHLVERHALTEN DES PROGRAMMES FÜHREN!\r\n"
    "; BITTE SICHERN SIE SICH VOR EVENTUELLEN ÄNDERUNGEN DIESES ORIGINALFILE.\r\n"
    "; ACHTUNG: <LEERZEICHEN> (auch in Liste) bedeutet ZEILENENDE, falls \r\n"
    ";          die Liste nicht in Anführungszeichen steht !!! \r\n"
    "; INFO: KO/TE/IN wird momentan NICHT von ZOLM beachtet !\r\n"
    "\r\n"
    "INFOTEXT \"Testsatz\"\r\n"
    "\r\n"
    "\r\n"
    "        LETZTES_TEAM                4\r\n"
    "\r\n"
    "NEUES_TEAM\r\n"
    "        NUMMER                                  0\r\n"
    "        NAME                 \"Deutschland\"\r\n"
    "        KURZNAME             \"Deutschl\"\r\n"
    "        GRAFIK_NR                               7\r\n"
    "        STAERKE_TOR                           700\r\n"
    "        STAERKE_ABW                           710\r\n"
    "        STAERKE_MIT                           720\r\n"
    "        STAERKE_STU                           730\r\n"
    "        STAERKE_VARIANZ                        12\r\n"
    "        KONDITION                              41\r\n"
    "        TECHNIK                                52\r\n"
    "        INTELLIGENZ                            63\r\n"
    "        SPIELER\r\n"
    "        STADION_NAME         \"Nationalstadion\"\r\n"
    "        STADT                \"Berlin\"\r\n"
    "        KLIMA                10,20,5000\r\n"
    "        NATION               \"Deutschland\"\r\n"
    "        KONTINENT            \"Europa\"\r\n"
    "        STADION_SITZPL                      60000\r\n"
    "        STADION_STEHPL                      10000\r\n"
    "        F_TRIKOT_SPIELER                    \"  0,  0,  0\"\r\n"
    "        F_AUSW_TRIKOT_SPIELER               \"  0,  0,  0\"\r\n"
    "        F_ALTERN_TRIKOT_SPIELER             \"  0,  0,  0\"\r\n"
    "        F_HOSE_SPIELER                      \"  0,  0,  0\"\r\n"
    "        F_AUSW_HOSE_SPIELER                 \"  0,  0,  0\"\r\n"
    "        F_ALTERN_HOSE_SPIELER               \"  0,  0,  0\"\r\n"
    "        F_TRIKOT_WERBUNG                    \"  0,  0,  0\"\r\n"
    "        F_HOSE_STREIFEN                     \"  0,  0,  0\"\r\n"
    "        F_TRIKOT_TORWART                    \"  0,  0,  0\"\r\n"
    "        F_HOSE_TORWART                      \"  0,  0,  0\"\r\n"
    "        F_TRIKOT_TRAINER                    \"  0,  0,  0\"\r\n"
    "        F_HOSE_TRAINER                      \"  0,  0,  0\"\r\n"
    "        NATIONALTEAM\r\n"
    "        LANDNAME\r\n"
    "\r\n"
    "NEUES_TEAM\r\n"
    "        NUMMER                                  1\r\n"
    "        NAME                 \"Atlantis\"\r\n"
    "        GRAFIK_NR                               8\r\n"
    "        KLIMA                30,35,8000\r\n"
    "        KONTINENT            \"Südamerika\"\r\n"
    "        LANDNAME\r\n"
    "\r\n"
    "NEUES_TEAM\r\n"
    "        NUMMER                                  2\r\n"
    "        NAME                 \"FC Nordheim\"\r\n"
    "        KURZNAME             \"Nordheim\"\r\n"
    "        GRAFIK_NR                               9\r\n"
    "        STAERKE_TOR                           640\r\n"
    "        STAERKE_ABW                           650\r\n"
    "        STAERKE_MIT                             0\r\n"
    "        STAERKE_STU                             0\r\n"
    "        STAERKE_VARIANZ                         5\r\n"
    "        KONDITION                              30\r\n"
    "        TECHNIK                                44\r\n"
    "        INTELLIGENZ                            70\r\n"
    "        SPIELER                \"0,1\"\r\n"
    "        STADION_NAME         \"Am Deich\"\r\n"
    "        STADT                \"Nordheim\"\r\n"
    "        NATION               \"Deutschland\"\r\n"
    "        STADION_SITZPL                      12000\r\n"
    "        STADION_STEHPL                       4500\r\n"
    "        F_TRIKOT_SPIELER                    \"255,  0,  0\"\r\n"
    "        F_AUSW_TRIKOT_SPIELER               \"  0,  0,  0\"\r\n"
    "        F_ALTERN_TRIKOT_SPIELER             \"  0,  0,  0\"\r\n"
    "        F_HOSE_SPIELER                      \"  0,  0,  0\"\r\n"
    "        F_AUSW_HOSE_SPIELER                 \"  0,  0,  0\"\r\n"
    "        F_ALTERN_HOSE_SPIELER               \"  0,  0,  0\"\r\n"
    "        F_TRIKOT_WERBUNG                    \"  0,  0,  0\"\r\n"
    "        F_HOSE_STREIFEN                     \"  0,  0,  0\"\r\n"
    "        F_TRIKOT_TORWART                    \"  0,  0,  0\"\r\n"
    "        F_HOSE_TORWART                      \"  0,  0,  0\"\r\n"
    "        F_TRIKOT_TRAINER                    \"  0,  0,  0\"\r\n"
    "        F_HOSE_TRAINER                      \"  1,  2,  3\"\r\n"
    "        \r\n"
    "\r\n"
    "NEUES_TEAM\r\n"
    "        NUMMER                                  3\r\n"
    "        NAME                 \"TRANSFERMARKT\"\r\n"
    "        GRAFIK_NR                               0\r\n"
    "        SPIELER                \"2\"\r\n"
    "\r\n"
    "NEUES_TEAM\r\n"
    "        NUMMER                                  4\r\n"
    "        NAME                 \"JUGENDTEAM\"\r\n"
    "        GRAFIK_NR                               0\r\n"
    "        SPIELER\r\n"
    "\r\n"_w;

// The byte attributes come in the writer's own order, not the source's: NERVENST stands first for
// the keeper although kSpieler gives it last. The keeper has TORWART_STAERKE in place of the nine
// main attributes. The forward has no ERFAHRUNG line because fixture_laden gives him 2, which is
// below the writer's threshold. The column widths are part of the expectation, so a changed
// padding fails the test.
const std::string kSpielerDatei =
    "; DIESES FILE ERLAUBT DIE KONFIGURATION DER <<SPIELER>> IM 'ZOLM'.\r\n"
    "; ÄNDERUNGEN KÖNNEN ZU UNVORHERSEHBAREM FEHLVERHALTEN DES PROGRAMMES FÜHREN!\r\n"
    "; BITTE SICHERN SIE SICH VOR EVENTUELLEN ÄNDERUNGEN DIESES ORIGINALFILE.\r\n"
    "; ACHTUNG: <LEERZEICHEN> (auch in Liste) bedeutet ZEILENENDE, falls \r\n"
    ";          die Liste nicht in Anführungszeichen steht !!! \r\n"
    "INFOTEXT \"Testsatz\"\r\n"
    "\r\n"
    "\r\n"
    "        LETZTER_SPIELER               2\r\n"
    "\r\n"
    "NEUER_SPIELER\r\n"
    "  NUMMER                           0\r\n"
    "  NAME          \"Brems\"\r\n"
    "  VORNAME       \"Ole\"\r\n"
    "  GRAFIK_NR                       17\r\n"
    "  NATION        \"Deutschland\"\r\n"
    "  GROESSE                        191\r\n"
    "  ALTER                           29\r\n"
    "  LIEBLINGSPOS                 99,99\r\n"
    "  RUECKENNUMMER                    1\r\n"
    "  GESICHT                       4660\r\n"
    "  HAUTFARBE                        2\r\n"
    "  HAARFARBE                        3\r\n"
    "  TORWART_STAERKE              640\r\n"
    "\r\n"
    "  NERVENST                      44\r\n"
    "  ERFAHRUNG                     18\r\n"
    "  REFLEXE                       81\r\n"
    "  STRAFRAUM                     60\r\n"
    "\r\n"
    "NEUER_SPIELER\r\n"
    "  NUMMER                           1\r\n"
    "  NAME          \"Dornhoff\"\r\n"
    "  VORNAME       \"Till\"\r\n"
    "  GRAFIK_NR                       18\r\n"
    "  NATION        \"Atlantis\"\r\n"
    "  GROESSE                        183\r\n"
    "  ALTER                           24\r\n"
    "  LIEBLINGSPOS                 3,4\r\n"
    "  RUECKENNUMMER                    5\r\n"
    "  GESICHT                        305\r\n"
    "  HAUTFARBE                        1\r\n"
    "  HAARFARBE                        0\r\n"
    "  KRAFT                        610\r\n"
    "  AUSDAUER                     620\r\n"
    "  ZWEIKAMPF                    630\r\n"
    "  ÜBERSICHT                    640\r\n"
    "  TAKT_VERST                   650\r\n"
    "  TEAMGEIST                    660\r\n"
    "  SPRITZIGKEIT                 670\r\n"
    "  DRIBBLING                    680\r\n"
    "  TORSCHUSS                    690\r\n"
    "\r\n"
    "  FLANKEN                       12\r\n"
    "  ALLROUNDER                    33\r\n"
    "  ERFAHRUNG                     33\r\n"
    "\r\n"
    "NEUER_SPIELER\r\n"
    "  NUMMER                           2\r\n"
    "  NAME          \"Selm\"\r\n"
    "  VORNAME       \"Kai\"\r\n"
    "  GRAFIK_NR                       19\r\n"
    "  NATION        \"Deutschland\"\r\n"
    "  GROESSE                        177\r\n"
    "  ALTER                           21\r\n"
    "  LIEBLINGSPOS                 20,8\r\n"
    "  RUECKENNUMMER                    9\r\n"
    "  GESICHT                         77\r\n"
    "  HAUTFARBE                        0\r\n"
    "  HAARFARBE                        4\r\n"
    "  KRAFT                        500\r\n"
    "  AUSDAUER                     500\r\n"
    "  ZWEIKAMPF                    500\r\n"
    "  ÜBERSICHT                    500\r\n"
    "  TAKT_VERST                   500\r\n"
    "  TEAMGEIST                    500\r\n"
    "  SPRITZIGKEIT                 500\r\n"
    "  DRIBBLING                    500\r\n"
    "  TORSCHUSS                    500\r\n"
    "\r\n"
    "  TORINSTINKT                   90\r\n"
    "  ALLROUNDER                    45\r\n"
    "\r\n"_w;

// Set numbers are counted from 0 in the calls and from 1 in the file names, so set 1 is the pair
// 2_team.cfg and 2_spieler.cfg. The tests load the fixture as set 0 and write to another set,
// which keeps the source and the result apart.
class Schreiber : public konfig::KonfigOrdner {
 protected:
  // Reads a set the way a new game does: teams, players, players into their clubs.
  void laden(int set) {
    // The clubs have to be there before the players: the last step, Spieler_Anpassen, joins the
    // two, and the nation of a player is given in the file by a club table name such as
    // "Atlantis".
    Team_Laden(set);
    // A failed ASSERT leaves only this helper. The calling test goes on with a half loaded model,
    // so the first failure reported is the one to look at.
    ASSERT_EQ(Spieler(set), 1);
    Spieler_Anpassen();
  }
  // Brings the model to a fully known state from the two texts above. Every test that compares
  // against kTeamDatei or kSpielerDatei depends on it being the first step.
  void fixture_laden() {
    datei(0, "team.cfg", kTeams);
    datei(0, "spieler.cfg", kSpieler);
    // The random values are drawn during this load, so the fixed ones can be set only afterwards;
    // a second load would draw them again.
    laden(0);
    // What the reader draws at random is fixed here.
    const int32_t erfahrung[3] = {18, 33, 2};
    // 18 and 33 reappear as the ERFAHRUNG lines of players 0 and 1. The 2 of player 2 is small
    // enough to be left out, which covers the other branch.
    for (int sp = 0; sp < 3; ++sp) Spieler_Wert(SP_ERFAHRUNG, sp, erfahrung[sp], WERT_SCHREIBEN);
    // The forward's source block names no ALLROUNDER, so his value would otherwise be the reader's
    // choice. The 45 is what kSpielerDatei expects.
    Spieler_Wert(SP_ALLROUNDER, 2, 45, WERT_SCHREIBEN);
  }
  // Turns the zero-based set into the file name: geschrieben(1, "team.cfg") returns the content of
  // 2_team.cfg in the test folder.
  std::string geschrieben(int set, const char* art) const {
    return testhilfe::datei_lesen(ordner + "/" + std::to_string(set + 1) + "_" + art);
  }
};

// The strictest test of the writers: one changed blank or line end in either file fails it. A
// deliberate change of the layout therefore needs the expected texts changed with it.
TEST_F(Schreiber, WriteTheSetInTheGamesLayout) {
  fixture_laden();
  // The last argument chooses whether players are renumbered; false keeps the numbers of the
  // loaded model. The team writer also produces the alias file checked below.
  ASSERT_TRUE(Convert_Team_Config_Speichern(1, "Testsatz", false));
  ASSERT_TRUE(Convert_Spieler_Config_Speichern(1, "Testsatz", false));
  // The numbers differ from kTeams where the writer derives them. Stadium places are rounded down
  // to 500, so 12345 seats become 12000 and 4999 standing places become 4500. The club's defence
  // is 650, from its one defender with 610 to 690, and its goal is the keeper's 640. Midfield and
  // attack have no player and no value in the source, so they stay 0. The national team has no
  // players and keeps 700 to 730.
  EXPECT_EQ(geschrieben(1, "team.cfg"), kTeamDatei);
  // Covers all three shapes of a player block: a keeper with a single strength, and two field
  // players with nine main attributes but different byte attributes.
  EXPECT_EQ(geschrieben(1, "spieler.cfg"), kSpielerDatei);
  // The alias file: identifiers from the names of countries and from the short
  // names of clubs; the pseudo teams have none.
  EXPECT_EQ(geschrieben(1, "wettbewerb_alias.cfg"), "DEUTSCHLAND   \t\t  0\r\nATLANTIS   \t\t  1\r\nNOR   \t\t  2\r\n");
  // A successful write must leave no half-way file under this name beside the finished one.
  EXPECT_FALSE(std::filesystem::exists(ordner + "/2_team.cfg.tmp"));
}

// A line's strength is the club's strength of that part of the pitch, each of
// its players counted by his three strengths (Kondition, Intelligenz,
// Technik), not by the plain average of his nine attributes: for the defender
// below the one is 603, the other 604. A line without a player keeps the
// strength the club has.
TEST_F(Schreiber, LineStrengthsAreTheClubsStrengthsOfItsParts) {
  // The fixture's own defender would not do here: his attributes from 610 to 690 average 650 and
  // the written line strength is 650 too, so the two ways of counting could not be told apart.
  fixture_laden();
  // The nine add up to 5436, and 5436 / 9 is exactly 604. The values differ by so little that only
  // the rounding inside the three strengths pulls the club's figure down to 603.
  const int32_t werte[9] = {603, 604, 604, 603, 604, 604, 604, 605, 605};
  // Relies on the nine main attributes having consecutive codes that begin with SP_KRAFT.
  for (int i = 0; i < 9; ++i) Spieler_Wert(SP_KRAFT + i, 1, werte[i], WERT_SCHREIBEN);
  // Makes sure the plain average really is 604. Without this check the 603 expected below would
  // not prove which of the two figures was written.
  ASSERT_EQ(Spieler_Staerke(1), 604);
  // Club 2 has no midfielder, so nothing can be computed for this line. The 555 is a value that
  // could come only from the club itself.
  Team_Wert(TEAM_STAERKE_MIT, 2, 555, WERT_SCHREIBEN);
  ASSERT_TRUE(Convert_Team_Config_Speichern(1, "Testsatz", false));
  const std::string datei = geschrieben(1, "team.cfg");
  // One search covers three cases in adjoining lines: the keeper's single strength, the computed
  // 603, and the 555 kept for the empty line.
  EXPECT_NE(datei.find("        STAERKE_TOR                           640\r\n"
                       "        STAERKE_ABW                           603\r\n"
                       "        STAERKE_MIT                           555\r\n"),
            std::string::npos)
      << datei;
}

// A club with a crest of the user's own keeps it through a saved set: the
// line that says so stands in its block alone, every other block as before.
TEST_F(Schreiber, AUserCrestIsKeptWhenTheSetIsReadBack) {
  fixture_laden();
  // The flag is set on the club alone; teams 0 and 1 stay without it and serve as the
  // counterexample after the reload.
  Team_Wert(TEAM_STATUS, 2, TEAM_STATUS_EIGENES_WAPPEN, WERT_BITS_SETZEN);
  ASSERT_TRUE(Convert_Team_Config_Speichern(1, "Testsatz", false));
  const std::string datei = geschrieben(1, "team.cfg");
  // The blanks and the line end belong to the search text, so the keyword must stand on a line of
  // its own with no value after it.
  const std::size_t zeile = datei.find("        EIGENES_WAPPEN\r\n");
  ASSERT_NE(zeile, std::string::npos);
  // The match begins with eight blanks, so offset 9 lies just behind the first letter of the
  // keyword. The search can then no longer find the same line again and must come up empty.
  EXPECT_EQ(datei.find("EIGENES_WAPPEN", zeile + 9), std::string::npos);
  // This only shows that the line comes after the club's name. That it belongs to this club and
  // not to a later one follows from the flags read back below.
  EXPECT_GT(zeile, datei.find("\"FC Nordheim\""));
  // laden reads both files of a set, so the player file has to be written as well although the
  // crest is not in it.
  ASSERT_TRUE(Convert_Spieler_Config_Speichern(1, "Testsatz", false));
  laden(1);
  for (int t = 0; t < 3; ++t)
    EXPECT_EQ((Team_Wert(TEAM_STATUS, t, 0, WERT_LESEN) & TEAM_STATUS_EIGENES_WAPPEN) != 0, t == 2) << t;
  // The crest number must survive along with the flag: 9 is the GRAFIK_NR of the club in kTeams.
  EXPECT_EQ(Team_Wert(TEAM_WAPPEN_NR, 2, 0, WERT_LESEN), 9);
}

// Set index 0 holds the files the model is read from. Both writers must refuse it by returning
// false and leave the file as it is.
TEST_F(Schreiber, SetOneIsNeverWritten) {
  fixture_laden();
  // This is the raw text of kTeams, which is laid out quite differently from the writer's output.
  // Even a write of the unchanged model would therefore show up in the comparison at the end.
  const std::string vorher = geschrieben(0, "team.cfg");
  EXPECT_FALSE(Convert_Team_Config_Speichern(0, "weg", false));
  EXPECT_FALSE(Convert_Spieler_Config_Speichern(0, "weg", false));
  EXPECT_EQ(geschrieben(0, "team.cfg"), vorher);
}

// Room for the alias file, not for a club or player list.
constexpr rlim_t kAliasHoechstens = 200;

// Both writers are tested on a set that already has files, because the point is what becomes of
// the old content when the new content cannot be completed.
TEST_F(Schreiber, AFileThatCannotBeWrittenLeavesTheOldOneAndSaysSo) {
  fixture_laden();
  // A short marker as the old content: a file that was emptied, cut or partly overwritten can no
  // longer equal it.
  datei(3, "team.cfg", "alt");
  datei(3, "spieler.cfg", "alt");
  // Where the temporary files once went stand folders: they stop nothing, but
  // a disk that fills up does.
  std::filesystem::create_directory(ordner + "/4_team.cfg.tmp");
  std::filesystem::create_directory(ordner + "/4_spieler.cfg.tmp");
  {
    // The shortage lasts as long as this object, so the block ends before the files and the log
    // are read. The alias file's three lines take 21 + 18 + 13 = 52 bytes and fit under the limit
    // of 200, whereas either configuration file is far longer.
    const testhilfe::Platte_Voll voll(kAliasHoechstens);
    // The result is false although the alias file is written successfully: the return value
    // follows the team file.
    EXPECT_FALSE(Convert_Team_Config_Speichern(3, "neu", false));
    EXPECT_FALSE(Convert_Spieler_Config_Speichern(3, "neu", false));
  }
  // The folders must still be folders afterwards, so the writers may neither replace nor remove
  // what happens to carry these names.
  EXPECT_TRUE(std::filesystem::is_directory(ordner + "/4_team.cfg.tmp"));
  EXPECT_EQ(geschrieben(3, "team.cfg"), "alt");
  EXPECT_EQ(geschrieben(3, "spieler.cfg"), "alt");
  // Each writer reports under its own name, which lets the log tell which of the two files failed.
  EXPECT_TRUE(geloggt("Convert_Team_Config_Speichern: Write-Error!"));
  EXPECT_TRUE(geloggt("Convert_Spieler_Config_Speichern: Write-Error!"));
  // The team writer still writes the alias file.
  EXPECT_NE(geschrieben(3, "wettbewerb_alias.cfg").find("NOR"), std::string::npos);
}

// With renumbering, a player no club lists is dropped, and one listed twice is written once. Brems
// (0) drops out, Dornhoff goes from 1 to 0 and Selm from 2 to 1.
TEST_F(Schreiber, RenumberingGivesEveryListedPlayerOneNumberWithoutGaps) {
  fixture_laden();
  // The keeper leaves his club for no other; the market's forward is tried out
  // at the club as well.
  ASSERT_TRUE(Teamspieler_Kommt_Oder_Geht(0, 2, 0, 0, 0, 0, -1, false));
  // Player 2 now stands in two lists, the market's and the club's. He is the case in which a
  // simple count over all lists would give out two numbers.
  ASSERT_TRUE(Teamspieler_Kommt_Oder_Geht(2, 2, 1, 0, 0, 1, 3, false));
  // Both writers must get the same flag. If only one renumbered, the numbers in the club lists
  // would point to other players in the player file.
  ASSERT_TRUE(Convert_Team_Config_Speichern(1, "neu", true));
  ASSERT_TRUE(Convert_Spieler_Config_Speichern(1, "neu", true));
  const std::string teams = geschrieben(1, "team.cfg");
  // The club held players 1 and 2 after the two moves; they are written as 0 and 1, so the gap
  // left by the keeper is closed.
  EXPECT_NE(teams.find("        SPIELER                \"0,1\"\r\n"), std::string::npos);
  // Selm counts for the club, so the market's list comes out empty. An empty list is still written
  // as the bare keyword.
  EXPECT_NE(teams.find("\"TRANSFERMARKT\"\r\n        GRAFIK_NR                               0\r\n        SPIELER\r\n"),
            std::string::npos);
  // LETZTER_SPIELER is the highest number, not the count: 1 stands for two players.
  EXPECT_NE(geschrieben(1, "spieler.cfg").find("LETZTER_SPIELER               1\r\n"), std::string::npos);

  // Reading the set back proves that the new numbers in both files fit each other, which the text
  // searches above cannot show.
  laden(1);
  ASSERT_EQ(Spieler_Anzahl(), 2);
  EXPECT_STREQ(Spieler_String(SP_NAME, 0, nullptr, WERT_LESEN), "Dornhoff");
  EXPECT_STREQ(Spieler_String(SP_NAME, 1, nullptr, WERT_LESEN), "Selm");
  // Both players must be found in club 2 under their new numbers 0 and 1.
  EXPECT_EQ(Teamspieler_Ist_Im_Team(2, 0), 2);
  EXPECT_EQ(Teamspieler_Ist_Im_Team(2, 1), 2);
}

// Everything the files carry, player by player and club by club.
struct Modell {
  // The position in werte is the position in the list of codes in jetzt. The comparison relies on
  // it: index 4 is the favourite position and tells a keeper from a field player.
  struct Spieler_Stand {
    std::string name, vorname;
    int32_t werte[9];
    int32_t attribute[SP_ATTRIBUT_BLOCK];
  };
  // farben holds twelve colours of three bytes each, the twelve F_ lines of a club block. klima
  // holds the three numbers of the KLIMA line.
  struct Team_Stand {
    std::string name, kurzname, stadt, stadion;
    int32_t werte[7];
    int32_t sitzplaetze, stehplaetze;
    uint8_t klima[3], farben[36];
    std::vector<int32_t> spieler;
  };
  std::vector<Spieler_Stand> spieler;
  std::vector<Team_Stand> teams;

  // Takes copies of everything, strings included, because the tests load another set afterwards
  // and the first snapshot must not change with the model.
  static Modell jetzt() {
    Modell m;
    for (int sp = 0; sp < Spieler_Anzahl(); ++sp) {
      Spieler_Stand s{Spieler_String(SP_NAME, sp, nullptr, WERT_LESEN),
                      Spieler_String(SP_VORNAME, sp, nullptr, WERT_LESEN),
                      {},
                      {}};
      // New codes belong at the end. The mask on index 6 below and the keeper test on index 4 in
      // the comparison both count on this order.
      const int codes[9] = {SP_GRAFIK_NR,     SP_NATION,  SP_GROESSE,   SP_ALTER,    SP_LIEBLINGSPOS,
                            SP_RUECKENNUMMER, SP_GESICHT, SP_HAUTFARBE, SP_HAARFARBE};
      for (int i = 0; i < 9; ++i) s.werte[i] = Spieler_Wert(codes[i], sp, 0, WERT_LESEN);
      // The top bit of GESICHT is cleared and so takes no part in the comparison; the other 31
      // bits must match.
      s.werte[6] &= 0x7FFFFFFF;
      Spieler_Attribut(sp, s.attribute, WERT_LESEN);
      m.spieler.push_back(s);
    }
    for (int t = 0; t < Team_Anzahl(); ++t) {
      // A team may have no stadium entry. It then counts as an empty name with no places, so two
      // such teams compare equal.
      const Team_Stadion_Vorgabe* st = Team_Stadion(t);
      Team_Stand s{Team_String(TEAM_NAME_FELD, t, nullptr, WERT_LESEN),
                   Team_String(TEAM_KURZNAME_FELD, t, nullptr, WERT_LESEN),
                   Team_String(TEAM_STADT, t, nullptr, WERT_LESEN),
                   st ? st->name : "",
                   {},
                   st ? st->sitzplaetze : 0,
                   st ? st->stehplaetze : 0,
                   {},
                   {},
                   {}};
      // The transfer market and the youth team are skipped. Their numbers, climate and colours
      // stay at the zeros of the initialisation and are equal in both snapshots.
      if (!Team_Ist_Pseudo(t)) {
        const int codes[7] = {TEAM_NATION,          TEAM_KONTINENT, TEAM_WAPPEN_NR, TEAM_STATUS,
                              TEAM_STAERKE_VARIANZ, TEAM_KONDITION, TEAM_TECHNIK};
        for (int i = 0; i < 7; ++i) s.werte[i] = Team_Wert(codes[i], t, 0, WERT_LESEN);
        // Index 3 keeps only the flags for national team and country. Other status bits are left
        // out of the comparison, and the test uses the same entry to recognise a country.
        s.werte[3] &= TEAM_STATUS_NATIONALTEAM | TEAM_STATUS_LAND;
        std::memcpy(s.klima, Team_Zeiger(TEAM_KLIMA, t, nullptr, WERT_LESEN), 3);
        std::memcpy(s.farben, Team_Zeiger(TEAM_FARBEN, t, nullptr, WERT_LESEN), 36);
      }
      int32_t liste[500];
      // The call that fills liste is part of an argument, so it has finished before assign reads
      // the array. It returns the number of entries, at most 500. The order of the players is kept
      // and therefore compared too.
      s.spieler.assign(liste, liste + Teamspieler_Ins_Array(t, liste, 500, 0));
      m.teams.push_back(s);
    }
    return m;
  }
};

// Sends a full-sized set through writer and reader, where the small fixture could miss
// combinations. Values the format rounds or does not carry are treated separately below instead of
// being expected to be equal.
TEST_F(Schreiber, TheDemoSetReadsBackIntoTheSameModel) {
  for (const char* art : {"team.cfg", "spieler.cfg", "wettbewerb_alias.cfg"})
    datei(0, art, testhilfe::datei_lesen(testhilfe::demo_app() + "/config_files/1_" + art));
  laden(0);
  const Modell vorher = Modell::jetzt();
  // Guards against an empty or barely loaded model, for which all the loops below would pass
  // without comparing anything.
  ASSERT_GT(vorher.spieler.size(), 100u);
  ASSERT_TRUE(Convert_Team_Config_Speichern(4, "Demo, neu geschrieben", false));
  ASSERT_TRUE(Convert_Spieler_Config_Speichern(4, "Demo, neu geschrieben", false));
  // The text given to the writers must come back unchanged from the INFOTEXT line, comma and
  // blanks included.
  EXPECT_STREQ(Read_Config_Infotext(CONFIG_TEAM, 4), "Demo, neu geschrieben");
  laden(4);
  const Modell nachher = Modell::jetzt();

  // Has to be an ASSERT: the loop indexes both lists with the same number and would run past the
  // end of a shorter one.
  ASSERT_EQ(nachher.spieler.size(), vorher.spieler.size());
  for (std::size_t sp = 0; sp < vorher.spieler.size(); ++sp) {
    SCOPED_TRACE(sp);
    const auto &a = vorher.spieler[sp], &b = nachher.spieler[sp];
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.vorname, b.vorname);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(a.werte[i], b.werte[i]) << i;
    // A keeper carries his keeper strength alone.
    const int haupt = a.werte[4] == SP_POSITION_TORWART ? 1 : SP_ANZAHL_HAUPTATTRIBUTE;
    // For a keeper only index 0 is compared, for everybody else all the main attributes.
    for (int i = 0; i < haupt; ++i) EXPECT_EQ(a.attribute[i], b.attribute[i]) << i;
    // A byte attribute of 3 or less, or one his line does not have, is left to
    // the reader's default, and the reader always draws the experience anew.
    for (int i = SP_ANZAHL_HAUPTATTRIBUTE; i < 24; ++i) {
      // Index 20 is the experience, which is left out because it is drawn anew. The limit matches
      // the writer: an attribute of 3 is not written, one of 4 is. The check for the line uses the
      // model now loaded, which is fair because the favourite position was compared above.
      const bool getragen = i != 20 && a.attribute[i] > 3 && Spieler_Attribut_Vorhanden(static_cast<int>(sp), i, -1);
      if (getragen) {
        EXPECT_EQ(a.attribute[i], b.attribute[i]) << i;
      }
    }
  }
  ASSERT_EQ(nachher.teams.size(), vorher.teams.size());
  for (std::size_t t = 0; t < vorher.teams.size(); ++t) {
    SCOPED_TRACE(vorher.teams[t].name);
    const auto &a = vorher.teams[t], &b = nachher.teams[t];
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.kurzname, b.kurzname);
    EXPECT_EQ(a.stadt, b.stadt);
    EXPECT_EQ(a.stadion, b.stadion);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(a.werte[i], b.werte[i]) << i;
    // The integer division reproduces the writer's rounding: 12345 / 500 is 24, and 24 * 500 is
    // 12000. The value read back must be that multiple, not the original number.
    EXPECT_EQ(a.sitzplaetze / 500 * 500, b.sitzplaetze);
    EXPECT_EQ(a.stehplaetze / 500 * 500, b.stehplaetze);
    // The climate belongs to the countries.
    if (a.werte[3] & TEAM_STATUS_LAND) {
      EXPECT_EQ(0, std::memcmp(a.klima, b.klima, 3));
    }
    EXPECT_EQ(0, std::memcmp(a.farben, b.farben, 36));
    // Compares numbers and order, which works because this set was written without renumbering.
    EXPECT_EQ(a.spieler, b.spieler);
  }
}

}  // namespace

// ---- The older configuration format -------------------------------------------------

namespace {

// An older-format sample written from the loaded model, in the layout the
// converter reads: what that format carries of the clubs and players.
class AltesFormat : public Schreiber {
 protected:
  // The base class comes first because the folder is needed here. The old application path is
  // saved before it is overwritten, and the converter then finds its config folder inside the test
  // folder.
  void SetUp() override {
    Schreiber::SetUp();
    std::snprintf(anwendung_vorher, sizeof anwendung_vorher, "%s", App_Pfade.anwendung);
    std::snprintf(App_Pfade.anwendung, sizeof App_Pfade.anwendung, "%s", ordner.c_str());
    std::filesystem::create_directories(ordner + "/config");
  }
  // App_Pfade is global to the whole test program, so the path goes back to its old value before
  // the base class cleans up; later tests would otherwise look in this test's folder.
  void TearDown() override {
    std::snprintf(App_Pfade.anwendung, sizeof App_Pfade.anwendung, "%s", anwendung_vorher);
    Schreiber::TearDown();
  }
  // Writes the lowest byte first: 700 is 0x2BC and becomes BC 02 in two bytes. Whatever does not
  // fit into the given number of bytes is cut off without notice.
  static void zahl(std::string& b, uint32_t wert, int bytes) {
    for (int i = 0; i < bytes; ++i) b += static_cast<char>((wert >> (8 * i)) & 0xFF);
  }
  // A length byte followed by the characters without a terminating zero. A text may therefore have
  // at most 255 characters, or the length would no longer match what follows.
  static void text(std::string& b, const std::string& t) {
    zahl(b, static_cast<uint32_t>(t.size()), 1);
    b += t;
  }
  // The sample of the model as it is loaded now; names in the older code page.
  void muster_schreiben(const std::string& alte_namen_zusatz = "") {
    // The layout has no field names or offsets: the four letters, the two counts, four tables of
    // names, then the clubs and the players. Each part is found only by having read the one
    // before, so the order here must be the one the converter reads.
    std::string b = "BMTY";
    const int teams = Team_Anzahl(), spieler = Spieler_Anzahl();
    zahl(b, static_cast<uint32_t>(teams), 2);
    zahl(b, static_cast<uint32_t>(spieler), 2);
    // The names are stored table by table, not club by club: all names first, then all short
    // names, and the same way for the players.
    for (int t = 0; t < teams; ++t) text(b, Team_String(TEAM_NAME_FELD, t, nullptr, WERT_LESEN));
    for (int t = 0; t < teams; ++t) text(b, Team_String(TEAM_KURZNAME_FELD, t, nullptr, WERT_LESEN));
    for (int s = 0; s < spieler; ++s)
      text(b, std::string(Spieler_String(SP_NAME, s, nullptr, WERT_LESEN)) + (s == 0 ? alte_namen_zusatz : ""));
    for (int s = 0; s < spieler; ++s) text(b, Spieler_String(SP_VORNAME, s, nullptr, WERT_LESEN));
    for (int t = 0; t < teams; ++t) {
      const int status = Team_Wert(TEAM_STATUS, t, 0, WERT_LESEN);
      // The flags get the older format's own bits, 1 for a national team and 2 for a country; a
      // team that is both gets 3.
      zahl(b, ((status & TEAM_STATUS_NATIONALTEAM) ? 1u : 0u) | ((status & TEAM_STATUS_LAND) ? 2u : 0u), 1);
      const int32_t nation = Team_Wert(TEAM_NATION, t, 0, WERT_LESEN);
      // A missing nation is negative in the model and is stored as 0xFFFF, which two bytes can
      // hold.
      zahl(b, nation < 0 ? 0xFFFFu : static_cast<uint32_t>(nation), 2);
      zahl(b, static_cast<uint32_t>(Team_Wert(TEAM_WAPPEN_NR, t, 0, WERT_LESEN)), 2);
      // The four line strengths have consecutive codes from TEAM_STAERKE_TOR on: goal, defence,
      // midfield, attack.
      for (int i = 0; i < 4; ++i) zahl(b, static_cast<uint32_t>(Team_Wert(TEAM_STAERKE_TOR + i, t, 0, WERT_LESEN)), 2);
      // Room for 16 numbers, plenty for the fixture, whose largest club has two players. The count
      // is written before the numbers because the list has no end mark.
      int32_t liste[16];
      const int n = Teamspieler_Ins_Array(t, liste, 16, 0);
      zahl(b, static_cast<uint32_t>(n), 2);
      for (int i = 0; i < n; ++i) zahl(b, static_cast<uint32_t>(liste[i]), 2);
    }
    for (int s = 0; s < spieler; ++s) {
      const int32_t nation = Spieler_Wert(SP_NATION, s, 0, WERT_LESEN);
      zahl(b, nation < 0 ? 0xFFFFu : static_cast<uint32_t>(nation), 2);
      zahl(b, static_cast<uint32_t>(Spieler_Wert(SP_LIEBLINGSPOS, s, 0, WERT_LESEN)), 2);
      zahl(b, static_cast<uint32_t>(Spieler_Wert(SP_ALTER, s, 0, WERT_LESEN)), 1);
      // One byte holds the height above 100, so 191 is stored as 91.
      zahl(b, static_cast<uint32_t>(Spieler_Wert(SP_GROESSE, s, 0, WERT_LESEN) - 100), 1);
      int32_t block[SP_ATTRIBUT_BLOCK] = {};
      Spieler_Attribut(s, block, WERT_LESEN);
      for (int i = 0; i < SP_ANZAHL_HAUPTATTRIBUTE; ++i) zahl(b, static_cast<uint32_t>(block[i]), 2);
    }
    // Binary mode matters: a text mode could change bytes that happen to look like line ends.
    std::FILE* f = std::fopen((ordner + "/config/m3d.man").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(b.data(), 1, b.size(), f);
    std::fclose(f);
  }
  // What the older format carries of the model, as text, to compare.
  static std::string modell() {
    // Leaves out what the older format does not hold, such as colours, stadium and byte
    // attributes; comparing those would fail through no fault of the converter. As text, a
    // mismatch shows the differing club or player at once.
    std::string m;
    for (int t = 0; t < Team_Anzahl(); ++t) {
      m += std::string(Team_String(TEAM_NAME_FELD, t, nullptr, WERT_LESEN)) + "|";
      // The mask 3 limits the status to its two lowest bits, so other flags do not disturb the
      // comparison.
      m += std::to_string(Team_Wert(TEAM_STATUS, t, 0, WERT_LESEN) & 3) + "|";
      m += std::to_string(Team_Wert(TEAM_NATION, t, 0, WERT_LESEN)) + "|";
      int32_t liste[16];
      const int n = Teamspieler_Ins_Array(t, liste, 16, 0);
      for (int i = 0; i < n; ++i) m += std::to_string(liste[i]) + ",";
      m += "\n";
    }
    for (int s = 0; s < Spieler_Anzahl(); ++s) {
      m += std::string(Spieler_String(SP_NAME, s, nullptr, WERT_LESEN)) + " " +
           Spieler_String(SP_VORNAME, s, nullptr, WERT_LESEN) + "|";
      for (int code : {SP_NATION, SP_LIEBLINGSPOS, SP_ALTER, SP_GROESSE})
        m += std::to_string(Spieler_Wert(code, s, 0, WERT_LESEN)) + "|";
      int32_t block[SP_ATTRIBUT_BLOCK] = {};
      Spieler_Attribut(s, block, WERT_LESEN);
      for (int i = 0; i < SP_ANZAHL_HAUPTATTRIBUTE; ++i) m += std::to_string(block[i]) + ",";
      m += "\n";
    }
    return m;
  }
  // The converted files read back as set 6 by the game's own loaders.
  void konvertiert_laden() {
    // The loaders take a set by number, so the converted files are renamed to set index 5, which
    // is 6_ in the file name. copy_file fails if the target exists, so this helper works once per
    // test.
    std::filesystem::copy_file(ordner + "/config/team.cfg", ordner + "/6_team.cfg");
    std::filesystem::copy_file(ordner + "/config/spieler.cfg", ordner + "/6_spieler.cfg");
    // The old clubs and players are given up first. If the converted files lacked something, it
    // could otherwise seem to be there from the earlier model.
    Team_Freigeben(1);
    Spieler_Freigeben();
    laden(5);
  }
  // The same size as the path it saves, so the copy cannot be cut short.
  char anwendung_vorher[sizeof App_Pfade.anwendung] = "";
};

// The full road of an older file: the model is written as a binary sample, converted to
// configuration files, and read by the ordinary loaders. The text taken beforehand is the only
// link to the first model.
TEST_F(AltesFormat, AConvertedSampleIsTheModelItWasMadeFrom) {
  fixture_laden();
  const std::string vorher = modell();
  muster_schreiben();
  ASSERT_TRUE(Convert_Alte_Konfiguration()) << log();
  konvertiert_laden();
  EXPECT_EQ(modell(), vorher);
  EXPECT_FALSE(std::filesystem::exists(ordner + "/config/team.cfg.tmp"));
}

// The same comparison without a binary file: the converter's working memory is filled from the
// loaded model, written, and then given back by the caller.
TEST_F(AltesFormat, TheLoadedModelWrittenAsConfigFilesReadsBackTheSame) {
  fixture_laden();
  const std::string vorher = modell();
  Convert_Speicher* m = Convert_Speicher_Holen();
  ASSERT_NE(m, nullptr);
  // The field holds the highest team number, not the count: 4 for the fixture's five teams.
  EXPECT_EQ(m->letztes_team, Team_Anzahl() - 1);
  ASSERT_TRUE(Convert_Config_Dateien_Schreiben(m));
  Convert_Speicher_Befreien(m);
  konvertiert_laden();
  EXPECT_EQ(modell(), vorher);
}

TEST_F(AltesFormat, TheStartUpsRoadWritesTheLoadedConfigurationAndSaysSo) {
  EXPECT_FALSE(Convert_Beim_Start);  // nothing in the game turns it on
  fixture_laden();
  const std::string vorher = modell();
  // Clears what loading has logged, so the message found below comes from the call being tested.
  host::log_clear_captured();
  ASSERT_TRUE(Convert_Aktuelle_Config_Speichern());
  EXPECT_TRUE(geloggt("Aktuelle Config-Files gespeichert!"));
  konvertiert_laden();
  EXPECT_EQ(modell(), vorher);
}

TEST_F(AltesFormat, OlderLettersAndFaultyFiles) {
  // Bytes of the older code page between plain letters: 132 becomes ä, 225 ß, 254 Ü and 129 ü,
  // while r and x must pass unchanged.
  const std::string alt = {static_cast<char>(132), 'r', static_cast<char>(225), static_cast<char>(254),
                           static_cast<char>(129), 'x'};
  EXPECT_EQ(Convert_Umlaute(alt), "ärßÜüx"_w);
  // No file, a wrong magic and a cut file: logged, nothing written.
  EXPECT_FALSE(Convert_Alte_Konfiguration());
  EXPECT_TRUE(geloggt("m3d.man nicht gefunden!"));
  // The sample is made from the loaded model, so the fixture has to be loaded before it.
  fixture_laden();
  muster_schreiben();
  const std::string ganz = testhilfe::datei_lesen(ordner + "/config/m3d.man");
  // The first variant changes only the first letter of the mark and is otherwise complete. The
  // second lacks three bytes: the last player loses his last attribute and half of the one before,
  // so the fault shows only at the very end of reading.
  for (const std::string& kaputt : {"XMTY" + ganz.substr(4), ganz.substr(0, ganz.size() - 3)}) {
    std::FILE* f = std::fopen((ordner + "/config/m3d.man").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(kaputt.data(), 1, kaputt.size(), f);
    std::fclose(f);
    // Both variants expect the same message, so the log is emptied each time; otherwise the first
    // one's message would satisfy the second.
    host::log_clear_captured();
    EXPECT_FALSE(Convert_Alte_Konfiguration());
    EXPECT_TRUE(geloggt("FEHLER BEI DER KONVERTIERUNG"));
  }
  // Checked after both attempts: a file cut at the last player must not leave a club file written
  // from the part that was readable.
  EXPECT_FALSE(std::filesystem::exists(ordner + "/config/team.cfg"));
  // Giving back nothing is allowed: the call logs a message and returns.
  Convert_Speicher_Befreien(nullptr);
  EXPECT_TRUE(geloggt("Convert_Speicher_Befreien: mem=NULL!"));
}

}  // namespace

// ---- A shortage of memory ----------------------------------------------------------------

// Wherever the memory runs out while the converter takes the loaded model or
// writes it, it logs "Kein Speicher", gives back what it took and writes
// nothing: no configuration file appears. With enough memory it writes both.
TEST_F(AltesFormat, AShortageOfMemoryWritesNothingAndSaysSo) {
  fixture_laden();
  Convert_Speicher* m = nullptr;
  int bloecke = 0;
  // Each round lets the shortage strike later than the round before, until the working memory is
  // complete. Every point of failure on the way is thus visited once. The upper bound ends the
  // loop if the call never succeeds.
  for (; bloecke < 100000 && m == nullptr; ++bloecke) {
    host::log_clear_captured();
    Speicher_Mangel_Simulieren(bloecke);
    m = Convert_Speicher_Holen();
    // The value -1 ends the shortage. It is set straight after the call, so that the checks and
    // the next round do not run under it.
    Speicher_Mangel_Simulieren(-1);
    // The message is required at each single point of failure, and the number tells which one
    // stayed silent.
    if (m == nullptr) ASSERT_TRUE(geloggt("Kein Speicher")) << bloecke;
  }
  ASSERT_NE(m, nullptr);
  EXPECT_GT(bloecke, 1);  // the working memory needs more than one block
  EXPECT_EQ(m->letztes_team, Team_Anzahl() - 1);
  Convert_Speicher_Befreien(m);

  host::log_clear_captured();
  // With 0 the shortage holds from the start, so the start-up's road fails before it can write
  // anything. It must then report the failure and not its usual message of success.
  Speicher_Mangel_Simulieren(0);
  EXPECT_FALSE(Convert_Aktuelle_Config_Speichern());
  Speicher_Mangel_Simulieren(-1);
  EXPECT_TRUE(geloggt("Kein Speicher"));
  EXPECT_FALSE(geloggt("Aktuelle Config-Files gespeichert!"));
  EXPECT_FALSE(std::filesystem::exists(ordner + "/config/spieler.cfg"));
  EXPECT_FALSE(std::filesystem::exists(ordner + "/config/team.cfg"));
  // The same call with memory available again: the shortage before must not have left a state that
  // keeps it from succeeding.
  ASSERT_TRUE(Convert_Aktuelle_Config_Speichern());
  EXPECT_TRUE(std::filesystem::exists(ordner + "/config/spieler.cfg"));
}
