/*
 * Checks how numbered sets of keyword files become the player table. A test writes its files with
 * datei, calls Spieler with the set's index and reads the result back through Spieler_Wert and
 * Spieler_String; the return is 1 when that set was taken and 0 when another had to stand in.
 * Teams come first, because a player's nation is stored as a team number and youth players are
 * entered in a team's list. Indexes count from 0 but file names from 1, so set 1 is 2_spieler.cfg
 * in the messages. Requester texts are checked through the captured log, which is therefore
 * cleared between preparation and test.
 */
#include "model/spieler_config.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "host/cp1252.h"
#include "konfig_ordner.h"
#include "records/spieler.h"
#include "records/team.h"
#include "records/team_config.h"

namespace {

using konfig::Fehlerfall;
using konfig::KonfigOrdner;

// The number teams() gives this national team; SP_NATION holds such a team number, not a name.
constexpr int kSudavien = 1;

// LETZTES_TEAM names the highest number, not the count: 4 announces the five teams 0 to 4, and 3
// the four that remain without the youth team.
std::string teams(bool mit_jugend = true) {
  std::string t = "LETZTES_TEAM " + std::to_string(mit_jugend ? 4 : 3) + "\r\n";
  t += "NUMMER 0\r\nNAME \"Deutschland\"\r\nNATIONALTEAM\r\nLANDNAME\r\n";
  t += "NUMMER 1\r\nNAME \"Sudavien\"\r\nNATIONALTEAM\r\nLANDNAME\r\n";
  t += "NUMMER 2\r\nNAME \"FC Nordheim\"\r\nNUMMER 3\r\nNAME \"TRANSFERMARKT\"\r\n";
  if (mit_jugend) t += "NUMMER 4\r\nNAME \"JUGENDTEAM\"\r\n";
  return t;
}

// Players `von`..`bis` with a name and nothing else.
std::string namen(int von, int bis) {
  std::string t;
  for (int i = von; i <= bis; ++i) t += "NEUER_SPIELER\r\nNUMMER " + std::to_string(i) + "\r\nNAME \"Spieler\"\r\n";
  return t;
}

// A player with nothing left open: if one of the eight main attributes were missing or 0, the set
// would be drawn at random and the exact values expected of him would no longer hold.
std::string ganzer_spieler(int nr) {
  std::string t = "NEUER_SPIELER\r\nNUMMER " + std::to_string(nr) + "\r\nNAME \"Voll\"\r\nLIEBLINGSPOS 10,5\r\n";
  for (const char* a :
       {"KRAFT", "AUSDAUER", "ZWEIKAMPF", "TAKT_VERST", "TEAMGEIST", "SPRITZIGKEIT", "DRIBBLING", "TORSCHUSS"})
    t += std::string(a) + " 600\r\n";
  return t +
         "ÜBERSICHT 601\r\nALLROUNDER 7\r\nGROESSE 180\r\nALTER 30\r\nGESICHT 258\r\nHAARFARBE 3\r\nHAUTFARBE 2\r\n"_w;
}

class SpielerConfig : public KonfigOrdner {
 protected:
  void SetUp() override {
    KonfigOrdner::SetUp();
    datei(0, "team.cfg", teams());
    ASSERT_EQ(Team(0), 1);
    datei(0, "spieler.cfg", "LETZTER_SPIELER 2\r\n" + namen(0, 2));
    // The default set, loaded once, is the set a faulty one falls back to.
    ASSERT_EQ(Spieler(0), 1);
    // Drops what the two loads above logged, so that a test finds only messages of its own calls.
    host::log_clear_captured();
  }
  static int wert(int code, int sp) { return Spieler_Wert(code, sp, 0, WERT_LESEN); }
};

TEST_F(SpielerConfig, KeywordsAreStoredWithTheirClamps) {
  // Player 0 exceeds the limits mostly upwards in age and downwards in height, player 1 the other
  // way round, player 2 is a keeper and player 3 is complete.
  datei(1, "spieler.cfg",
        "LETZTER_SPIELER 3\r\nNEUER_SPIELER\r\nNUMMER 0\r\nNAME \"Brendtkemannberger-Hof\"\r\nVORNAME "
        "\"Maximilianus-Jo\"\r\n"
        "NATION \"Sudavien\"\r\nALTER 50\r\nGROESSE 140\r\nLIEBLINGSPOS 3,4\r\nGRAFIK_NR 1234\r\nKRAFT 0\r\n"
        "ERFAHRUNG 99\r\nREFLEXE 50\r\nFREISTOß 77\r\nRUECKENNUMMER 10\r\nHAARFARBE 3\r\nHAUTFARBE 2\r\n"_w
        "NEUER_SPIELER\r\nNUMMER 1\r\nNAME \"Zwei\"\r\nNATION \"Atlantis\"\r\nALTER 3\r\nGROESSE 230\r\n"
        "ZAUBERWERT 77\r\nGESICHT 0\r\n"
        "NEUER_SPIELER\r\nNUMMER 2\r\nNAME \"Drei\"\r\nLIEBLINGSPOS 99,99\r\nTORWART_STAERKE 700\r\nREFLEXE 50\r\n"
        "INFOTEXT \"egal\"\r\n" +
            ganzer_spieler(3));
  ASSERT_EQ(Spieler(1), 1);
  EXPECT_FALSE(requester_gezeigt());
  EXPECT_EQ(Spieler_Anzahl(), 4);
  EXPECT_EQ(Spieler_Letzte_Konfiguration(), 1);

  // The name is cut after 19 characters; the first name, with 15, fits whole.
  EXPECT_STREQ(Spieler_String(SP_NAME, 0, nullptr, WERT_LESEN), "Brendtkemannberger-");
  EXPECT_STREQ(Spieler_String(SP_VORNAME, 0, nullptr, WERT_LESEN), "Maximilianus-Jo");
  EXPECT_EQ(wert(SP_NATION, 0), kSudavien);
  // No team is called Atlantis, so the nation falls back to Germany.
  EXPECT_EQ(wert(SP_NATION, 1), Team_Deutschland());
  EXPECT_EQ(wert(SP_ALTER, 0), 42);
  EXPECT_EQ(wert(SP_ALTER, 1), 16);
  EXPECT_EQ(wert(SP_GROESSE, 0), 160);
  EXPECT_EQ(wert(SP_GROESSE, 1), 210);
  // A place is packed as first number * 17 + second: 3 * 17 + 4 = 55. The pair 99,99 is not
  // reckoned this way but stands for the keeper's place.
  EXPECT_EQ(wert(SP_LIEBLINGSPOS, 0), 55);
  EXPECT_EQ(wert(SP_LIEBLINGSPOS, 2), SP_POSITION_TORWART);
  EXPECT_EQ(wert(SP_GRAFIK_NR, 0), 1234);
  EXPECT_EQ(wert(SP_GRAFIK_NR, 1), 77);  // any keyword outside the table
  EXPECT_EQ(wert(SP_FREISTOSS, 0), 77);
  EXPECT_EQ(wert(SP_RUECKENNUMMER, 0), 10);
  // Without a face in the file the face is drawn, and the hair colour follows it.
  EXPECT_EQ(wert(SP_HAUTFARBE, 0), 2);
  // A field player cannot hold the keeper attributes; a keeper can.
  EXPECT_TRUE(geloggt("Spieler_Wert: TW-Attribut bei Feldspieler"));
  EXPECT_EQ(wert(SP_REFLEXE, 2), 50);
  EXPECT_EQ(wert(SP_TORWART_STAERKE, 2), 700);
  // Experience is always drawn anew, from the age on.
  EXPECT_GE(wert(SP_ERFAHRUNG, 0), 42 - 16);
  // The 99 in the file leaves no trace: with the age clamped to 42 the draw lies between 26 and
  // 42.
  EXPECT_LE(wert(SP_ERFAHRUNG, 0), 42);
  // KRAFT 0 leaves the attribute open, so the whole set is drawn.
  EXPECT_NE(wert(SP_KRAFT, 0), 0);

  // What the file gives in full stays as it is.
  EXPECT_EQ(wert(SP_UEBERSICHT, 3), 601);
  EXPECT_EQ(wert(SP_KRAFT, 3), 600);
  EXPECT_EQ(wert(SP_ALLROUNDER, 3), 7);
  // 258 is 0x102, which holds face type 1 in the bits from 8 on. The hair table of the next test
  // gives that type colour 3, the same as the file does.
  EXPECT_EQ(wert(SP_GESICHT, 3), 258);
  EXPECT_EQ(wert(SP_HAARFARBE, 3), 3);
  EXPECT_EQ(wert(SP_ALTER, 3), 30);
}

TEST_F(SpielerConfig, OpenFieldsAreCompletedWithinTheirRanges) {
  // Three hundred players with only a name make the random ranges visible. Player 300 stays
  // outside the loop: he is a keeper, and his KRAFT 444 is read back as his TORWART_STAERKE.
  datei(1, "spieler.cfg",
        "LETZTER_SPIELER 300\r\n" + namen(0, 299) +
            "NEUER_SPIELER\r\nNUMMER 300\r\nNAME \"Torwart\"\r\nLIEBLINGSPOS 99,99\r\nKRAFT 444\r\n");
  ASSERT_EQ(Spieler(1), 1);
  bool haare_gemischt = false;
  for (int sp = 0; sp < 300; ++sp) {
    // Undoes the packing: / 17 gives back the first number of the place, % 17 the second.
    const int pos = wert(SP_LIEBLINGSPOS, sp);
    EXPECT_GE(pos / 17, 1);
    EXPECT_LE(pos / 17, 25);
    EXPECT_GE(pos % 17, 1);
    EXPECT_LE(pos % 17, 15);
    // Relies on the codes from SP_KRAFT to SP_TORSCHUSS being consecutive.
    for (int code = SP_KRAFT; code <= SP_TORSCHUSS; ++code) {
      EXPECT_GE(wert(code, sp), 50);
      // For a band of 50 to 950 that is 50 + 900 * 80 / 100 - 1 = 769.
      EXPECT_LE(wert(code, sp), 769);  // the upper fifth of the band is never drawn
    }
    EXPECT_LE(wert(SP_ALLROUNDER, sp), 45);
    EXPECT_GE(wert(SP_GROESSE, sp), 150);
    EXPECT_LE(wert(SP_GROESSE, sp), 214);
    const int alter = wert(SP_ALTER, sp);
    EXPECT_GE(alter, 16);
    EXPECT_LE(alter, 28);
    EXPECT_GE(wert(SP_ERFAHRUNG, sp), alter - 16);
    EXPECT_LE(wert(SP_ERFAHRUNG, sp), 42);
    EXPECT_LE(wert(SP_HAUTFARBE, sp), 4);
    // The face packs several small fields into one word. Unsigned, the shifts bring in zeros even
    // if the top bit is set.
    const auto gesicht = static_cast<uint32_t>(wert(SP_GESICHT, sp));
    // Bit 31 is the mark for a picture file; this test puts no picture in the folder, so it has to
    // be clear.
    EXPECT_EQ(gesicht >> 28, 0u);
    EXPECT_LE((gesicht >> 4) & 15, 2u);
    EXPECT_LE((gesicht >> 8) & 31, 20u);
    EXPECT_LE((gesicht >> 16) & 15, 13u);
    EXPECT_LE((gesicht >> 20) & 15, 10u);
    EXPECT_LE((gesicht >> 24) & 15, 3u);
    // The hair colour follows the face type.
    static constexpr int kHaar[20] = {2, 3, 4, 4, 2, 2, 0, 4, 0, 1, 4, 1, 2, 4, 0, 1, 4, 4, 4, 4};
    // Type 20 can be drawn but the table ends at 19, so it shares the last entry.
    const uint32_t typ = std::min((gesicht >> 8) & 31, 19u);
    EXPECT_EQ(wert(SP_HAARFARBE, sp), kHaar[typ]);
    // Every range check above would also pass if all players were drawn alike; one hair colour
    // differing from player 0's shows that the draws vary.
    haare_gemischt |= wert(SP_HAARFARBE, sp) != wert(SP_HAARFARBE, 0);
    EXPECT_GE(wert(SP_FORM, sp), 85);
    EXPECT_LE(wert(SP_FORM, sp), 95);
    EXPECT_GE(wert(SP_SPIELERSCHOEPFUNG, sp), 10);
    EXPECT_LE(wert(SP_SPIELERSCHOEPFUNG, sp), 35);
    EXPECT_EQ(wert(SP_LIGASYSTEM, sp), -1);
    EXPECT_EQ(wert(SP_STATUS, sp), SP_STATUS_NEU);
  }
  EXPECT_TRUE(haare_gemischt);
  // A keeper with his one attribute is not drawn anew.
  EXPECT_EQ(wert(SP_TORWART_STAERKE, 300), 444);
}

TEST_F(SpielerConfig, AFileWithoutASizeGivesAnEmptyTable) {
  datei(1, "spieler.cfg", "INFOTEXT \"leer\"\r\n");
  EXPECT_EQ(Spieler(1), 1);
  // The load succeeds with nobody in it, while set 0 still answers with its own three players.
  EXPECT_EQ(Spieler_Anzahl(), 0);
  EXPECT_EQ(Spieler_Anzahl_Aus_Config(1), 0);
  EXPECT_EQ(Spieler_Anzahl_Aus_Config(0), 3);
}

// The training tables belong to a game: a game started after another in the
// same run trains from fresh tables, its sign included, as the first game did.
TEST_F(SpielerConfig, ANewGameStartsWithFreshTrainingTables) {
  // The pointer is taken before the load and read after it, so the tables must be cleared in
  // place, not allocated anew.
  Spieler_Training_Tabellen* t = Spieler_Training();
  t->a[3] = 1;
  t->d[5] = 7;
  t->wert = -1;
  ASSERT_EQ(Spieler(0), 1);
  EXPECT_EQ(t->a[3], 0);
  EXPECT_EQ(t->d[5], 0);
  EXPECT_EQ(t->wert, 0);
}

class SpielerConfigFehler : public SpielerConfig, public ::testing::WithParamInterface<Fehlerfall> {};

TEST_P(SpielerConfigFehler, AFaultyFileFallsBackToAnotherSet) {
  datei(1, "spieler.cfg", GetParam().datei);
  // 0 means only that the requested set was refused; a usable table is there all the same.
  EXPECT_EQ(Spieler(1), 0);
  EXPECT_TRUE(geloggt("Requester_Printf: " + GetParam().meldung)) << log();
  // The set read instead is the default one, whose three players are all there.
  EXPECT_EQ(Spieler_Anzahl(), 3);
  EXPECT_EQ(Spieler_Letzte_Konfiguration(), 0);
}

const std::string kAusserhalb = "und ist daher fehlerhaft. Es wird auf die Standard-Konfiguration zurückgegriffen."_w;

// The upper bound in the message is the table's size, not the last valid number: LETZTER_SPIELER 1
// makes room for 0 and 1, so number 2 is refused with [0,2], and before any size line the range
// reads [0,0]. The last case leaves a gap at 3 among the announced 0 to 4. Where the meldung is
// only the beginning of the text, the rest is not checked.
INSTANTIATE_TEST_SUITE_P(
    Faelle, SpielerConfigFehler,
    ::testing::Values(
        Fehlerfall{"NummerZuGross", "LETZTER_SPIELER 1\r\n" + namen(0, 2),
                   "Der Spieler mit der Nummer \"2\" aus der Konfigurationsdatei \"2_spieler.cfg\" liegt außerhalb "
                   "[0,2] "_w +
                       kAusserhalb},
        Fehlerfall{"NummerNegativ", "LETZTER_SPIELER 1\r\nNUMMER -4\r\n",
                   "Der Spieler mit der Nummer \"-4\" aus der Konfigurationsdatei \"2_spieler.cfg\""},
        Fehlerfall{"NummerVorGroesse", namen(0, 0) + "LETZTER_SPIELER 1\r\n",
                   "Der Spieler mit der Nummer \"0\" aus der Konfigurationsdatei \"2_spieler.cfg\" liegt außerhalb "
                   "[0,0]"_w},
        Fehlerfall{"RiesigeTabelle", "LETZTER_SPIELER 2000000000\r\n", "Der Spieler mit der Nummer \"2000000000\""},
        Fehlerfall{"Undefiniert", "LETZTER_SPIELER 4\r\n" + namen(0, 2) + namen(4, 4),
                   "Spieler Nummer 3 ist in der Spieler-Konfigurationsdatei 2_spieler.cfg nicht definiert. Es wird "
                   "daher auf die zuletzt verwendete Konfiguration zurückgegriffen."_w}),
    konfig::fall_name);

TEST_F(SpielerConfig, AnOldTeamFileTakesItsYouthFromTheYouthFile) {
  // Without a JUGENDTEAM entry the team load still provides a youth team and reports its data as
  // new, which is what makes the player load below read the youth file.
  datei(0, "team.cfg", teams(false));
  ASSERT_EQ(Team(0), 1);
  ASSERT_TRUE(Team_Jugenddaten_Neu());
  host::log_clear_captured();
  datei(0, "spieler.cfg", "LETZTER_SPIELER 2\r\n" + namen(0, 2));
  // The youth file numbers its players as it likes; more than 100 are not taken.
  datei(98, "spieler.cfg", "NUMMER 7000\r\nNAME \"Jung\"\r\nALTER 16\r\n" + namen(1, 120));
  ASSERT_EQ(Spieler(0), 1);
  EXPECT_FALSE(requester_gezeigt());
  // Three players of the set plus 100 of the 121 in the youth file. They are appended behind the
  // set, so they get the numbers 3 to 102 whatever the file calls them.
  ASSERT_EQ(Spieler_Anzahl(), 103);
  EXPECT_STREQ(Spieler_String(SP_NAME, 3, nullptr, WERT_LESEN), "Jung");
  EXPECT_EQ(wert(SP_ALTER, 3), 16);
  const Team_Config_Daten* jugend = Team_Config(Team_Jugendteam());
  ASSERT_EQ(jugend->spieleranzahl, 100);
  EXPECT_EQ(jugend->spieler[0], 3);
  EXPECT_EQ(jugend->spieler[99], 102);
}

TEST_F(SpielerConfig, PlayersWithAPictureFileAreMarked) {
  // NUMMER without NEUER_SPIELER goes back to a player already defined, here to add his picture
  // number. File names pad it to four digits: 42 is looked for as 0042.rpb, 12345 keeps its five.
  datei(1, "spieler.cfg",
        "LETZTER_SPIELER 3\r\n" + namen(0, 3) + "NUMMER 1\r\nGRAFIK_NR 42\r\nNUMMER 2\r\nGRAFIK_NR 12345\r\n" +
            "NUMMER 3\r\nGRAFIK_NR 7\r\n");
  // The folder's names are matched ignoring case; a folder of a picture's name is no picture.
  for (const char* bild : {"/0042.rpb", "/12345.RPB"}) {
    // An empty file will do, as only its presence in the folder counts. It has to exist before
    // Spieler(1), which sets the marks.
    std::FILE* f = std::fopen((ordner + bild).c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
  }
  std::filesystem::create_directory(ordner + "/0007.rpb");
  ASSERT_EQ(Spieler(1), 1);
  auto markiert = [this](int sp) { return (static_cast<uint32_t>(wert(SP_GESICHT, sp)) & 0x80000000u) != 0; };
  EXPECT_FALSE(markiert(0));
  EXPECT_TRUE(markiert(1));
  EXPECT_TRUE(markiert(2));
  EXPECT_FALSE(markiert(3));
  std::remove((ordner + "/0042.rpb").c_str());
  // Setting the marks again also takes away those whose picture has gone.
  Spieler_Markierungen_Setzen();
  EXPECT_FALSE(markiert(1));
  EXPECT_TRUE(markiert(2));
}

}  // namespace
