// The save blocks of players, teams and team-players, through the save game's
// block layer.
#include <gtest/gtest.h>

#include <string>

#include "model/kleine_welt.h"
#include "platform/disk.h"
#include "support/umgebung.h"

namespace {

using welt::kFeldspieler;
using welt::kGegner;
using welt::kJugend;
using welt::kMarkt;
using welt::kTorwart;
using welt::kVerein;

// Adds a temporary folder and whole-file save and load helpers to the small test world.
class SpeicherblockTest : public welt::KleineWelt {
 protected:
  void SetUp() override {
    KleineWelt::SetUp();
    ordner_ = testhilfe::temp_ordner("speicherblock");
  }

  std::string pfad(const char* name) const { return ordner_ + "/" + name; }

  // Writes teams, players and team-players one after another into a single file. The chain stops
  // at the first block that fails, and a file that could not be opened counts as a failure.
  static bool speichern(const std::string& pfad) {
    Disk_Datei* d = Disk_Datei_Oeffnen_Schreiben(pfad.c_str());
    const bool ok = d && Team_Write_Bin_Block(d) && Spieler_Write_Bin_Block(d) && Teamspieler_Write_Bin_Block(d);
    Disk_Datei_Schliessen(d);
    return ok;
  }

  // Reads the blocks in the order in which they were written. They follow one another directly, so
  // another order would take one block's bytes for another's.
  static bool laden(const std::string& pfad) {
    Disk_Datei* d = Disk_Datei_Oeffnen_Lesen(pfad.c_str());
    const bool ok = d && Team_Read_Bin_Block(d) && Spieler_Read_Bin_Block(d) && Teamspieler_Read_Bin_Block(d);
    Disk_Datei_Schliessen(d);
    return ok;
  }

  // A world with something in every kind of field.
  void fuellen() {
    // The values are chosen to show a field stored too narrow or with the wrong sign: 300 does not
    // fit a byte, 64000 and 45000 exceed a signed 16-bit number, 0x8123ABCD uses the top bit of
    // 32, and -1 must stay negative.
    Spieler_String(SP_NAME, kFeldspieler, "Brenninger", WERT_SCHREIBEN);
    Spieler_Wert(SP_LIGASYSTEM, kFeldspieler, 300, WERT_SCHREIBEN);
    Spieler_Wert(SP_GESICHT, kFeldspieler, static_cast<int32_t>(0x8123ABCDu), WERT_SCHREIBEN);
    Spieler_Wert(SP_ZAEHLER_A, kFeldspieler, 64000, WERT_SCHREIBEN);
    Spieler_Wert(SP_ANGEBOTSZAEHLER, kFeldspieler, -1, WERT_SCHREIBEN);
    Team_Wert(TEAM_LIGA_NR, kVerein, 383, WERT_SCHREIBEN);
    Team_Wert(TEAM_JUGEND_BETRAG, kVerein, 250000, WERT_SCHREIBEN);
    Team_Wert(TEAM_STAERKE_MIT, kGegner, 640, WERT_SCHREIBEN);
    Team_Spieler_Beobachten(kGegner, 17);
    // The last cell of the 384 by 30 table, so a table written or read short would lose it.
    Team_Ligen()->staerke[383][29] = -5;
    Team_Menue_Worte()[3] = 99;
    Spieler_Training()->wert = 1234;
    Spieler_Training()->d[767] = 0x5A;
    // The salary is given in thousands: 120 here is read back as 120000 after loading.
    ASSERT_TRUE(Teamspieler_Kommt_Oder_Geht(kFeldspieler, kVerein, 1, 120, 0, 30, -1, false));
    ASSERT_TRUE(kommt(kTorwart, kVerein));
    ASSERT_TRUE(kommt(3, kMarkt));
    ASSERT_TRUE(kommt(4, kJugend));
    Teamspieler_Wert(TEAMSP_WERT_309, kVerein, kFeldspieler, 45000, WERT_SCHREIBEN);
    Teamspieler_Wert(TEAMSP_FLAGS, kVerein, kTorwart, static_cast<int32_t>(0x80002010u), WERT_BITS_SETZEN);
    Teamspieler_Transfer_Eintragen(kGegner, kVerein, kFeldspieler, 900, 3);
    // The current team is a global outside the tables and has to travel with the save as well.
    Aktuelles_Team = kGegner;
  }

  std::string ordner_;
};

TEST_F(SpeicherblockTest, SavedWorldComesBackWhole) {
  fuellen();
  ASSERT_TRUE(speichern(pfad("a.sav")));
  // Empties teams and players and resets the current team, so that what is checked after loading
  // can come only from the file.
  Team_Freigeben(1);
  Spieler_Freigeben();
  Team_Modul_Reset();
  Aktuelles_Team = 0;

  ASSERT_TRUE(laden(pfad("a.sav")));
  EXPECT_EQ(Team_Anzahl(), 4);
  EXPECT_EQ(Spieler_Anzahl(), kSpieler);
  EXPECT_EQ(Team_Transfermarkt(), kMarkt);
  EXPECT_EQ(Team_Jugendteam(), kJugend);
  EXPECT_EQ(Aktuelles_Team, kGegner);
  EXPECT_STREQ(Spieler_String(SP_NAME, kFeldspieler, nullptr, WERT_LESEN), "Brenninger");
  EXPECT_EQ(Spieler_Wert(SP_LIGASYSTEM, kFeldspieler, 0, WERT_LESEN), 300);
  // Compared as unsigned because the set top bit makes the returned signed value negative.
  EXPECT_EQ(static_cast<uint32_t>(Spieler_Wert(SP_GESICHT, kFeldspieler, 0, WERT_LESEN)), 0x8123ABCDu);
  EXPECT_EQ(Spieler_Wert(SP_ANGEBOTSZAEHLER, kFeldspieler, 0, WERT_LESEN), -1);
  EXPECT_EQ(Team_Wert(TEAM_LIGA_NR, kVerein, 0, WERT_LESEN), 383);
  // This team was never given a league number, so the 383 of the club must not show up here.
  EXPECT_EQ(Team_Wert(TEAM_LIGA_NR, kMarkt - 1, 0, WERT_LESEN), 0);
  EXPECT_EQ(Team_Wert(TEAM_JUGEND_BETRAG, kVerein, 0, WERT_LESEN), 250000);
  EXPECT_TRUE(Team_Spieler_Wird_Beobachtet(kGegner, 17));
  EXPECT_EQ(Team_Ligen()->staerke[383][29], -5);
  EXPECT_EQ(Spieler_Training()->d[767], 0x5A);
  // Called without an array, it just gives the size of the squad: the outfield player and the
  // goalkeeper.
  EXPECT_EQ(Teamspieler_Ins_Array(kVerein, nullptr, -1, 0), 2);
  EXPECT_EQ(Teamspieler_Wert(TEAMSP_GEHALT, kVerein, kFeldspieler, 0, WERT_LESEN), 120000);
  EXPECT_EQ(Teamspieler_Wert(TEAMSP_WERT_309, kVerein, kFeldspieler, 0, WERT_LESEN), 45000);
  EXPECT_EQ(static_cast<uint32_t>(Teamspieler_Wert(TEAMSP_FLAGS, kVerein, kTorwart, 0, WERT_LESEN)), 0x80002010u);
  // Player 4 was put only into the youth team, so the search over the teams must find him there,
  // and the first youth development entry must name him too.
  EXPECT_EQ(Team_Finde_Spieler(4, -1), kJugend);
  EXPECT_EQ(Teamspieler_Jugend_Entwicklung()[0].spnr, 4);

  // Saved again, the file is the same byte for byte.
  ASSERT_TRUE(speichern(pfad("b.sav")));
  EXPECT_EQ(testhilfe::datei_lesen(pfad("a.sav")), testhilfe::datei_lesen(pfad("b.sav")));
}

// A save game is a file from outside: the names in it may not reach for a
// picture or font handle when they are shown.
TEST_F(SpeicherblockTest, NamesFromASaveCarryNoLivePictureOrFontCodes) {
  Spieler_String(SP_NAME, kFeldspieler, "Br^g0x00000005er", WERT_SCHREIBEN);
  Spieler_String(SP_VORNAME, kFeldspieler, "^^xAB^c00100Jo", WERT_SCHREIBEN);
  Team_String(TEAM_NAME_FELD, kVerein, "FC ^gnk0x00000001Nord", WERT_SCHREIBEN);
  ASSERT_TRUE(speichern(pfad("codes.sav")));
  Team_Freigeben(1);
  Spieler_Freigeben();
  Team_Modul_Reset();

  ASSERT_TRUE(laden(pfad("codes.sav")));
  // Only the caret is taken away, the rest of the code stays as plain text. In the first name both
  // carets in a row go, since removing just one would leave a working code, while the ^c code
  // further on is kept.
  EXPECT_STREQ(Spieler_String(SP_NAME, kFeldspieler, nullptr, WERT_LESEN), "Brg0x00000005er");
  EXPECT_STREQ(Spieler_String(SP_VORNAME, kFeldspieler, nullptr, WERT_LESEN), "xAB^c00100Jo");
  EXPECT_STREQ(Team_String(TEAM_NAME_FELD, kVerein, nullptr, WERT_LESEN), "FC gnk0x00000001Nord");
}

TEST_F(SpeicherblockTest, DamagedBlocksAreRefused) {
  fuellen();
  ASSERT_TRUE(speichern(pfad("gut.sav")));
  const std::string gut = testhilfe::datei_lesen(pfad("gut.sav"));
  // File positions are summed from the sizes of the parts before them. The team block's head takes
  // 34 + 4 * 12288 = 49186 bytes, after which the four team records begin. A change to the layout
  // of a block must be followed here, or the damage lands in another field.
  const std::size_t team_kopf = 4 + 2 + 4 * 7 + 4 * (384 * 30 + 384 + 384);
  const std::size_t spieler_start = team_kopf + 4 * TEAM_DATEN_GROESSE;
  const std::size_t spieler_zahl = spieler_start + 384 + 768 + 384 + 768;
  const std::size_t teamspieler_start = spieler_zahl + 8 + kSpieler * SP_DATEN_GROESSE;
  // The first team-player record follows 57736 bytes of tables: 4080 + 256 + 40000 + 13400.
  const std::size_t erster_satz = teamspieler_start + 4080 + 256 + 40000 + 13400;

  // Stores the value lowest byte first, as the file has it: 0xFFFFFFFB, which is -5, becomes FB FF
  // FF FF.
  auto setze32 = [](std::string& s, std::size_t pos, uint32_t wert) {
    for (int i = 0; i < 4; ++i) s[pos + i] = static_cast<char>(wert >> (8 * i));
  };
  struct Fall {
    const char* was;
    std::size_t pos;
    uint32_t wert;
    const char* log;
  };
  // Each case damages one 32-bit word and names the message expected for it, so a refusal for some
  // other reason does not pass. The youth entry's word holds 9000 in its lower half, the player
  // number, and FFFF in the upper half.
  const Fall faelle[] = {
      {"negative team count", 0, 0xFFFFFFFBu, "Team_Read_Bin_Block: Teamanzahl -5 fehlerhaft!"},
      {"huge player count", spieler_zahl, 0x7FFFFFFFu, "Spieler_Read_Bin_Block: Spieleranzahl 2147483647"},
      {"club with 51 players", team_kopf + 616, 51, "Teamspieler_Read_Bin_Block: Team 0 mit 51 Spielern!"},
      // the player number of the first team-player record
      {"player beyond the table", erster_satz + 44, 0xFFFF, "Spieler 65535 bei Team 0 fehlerhaft!"},
      {"youth entry naming no player", teamspieler_start + 4080 + 256 + 40000, 0xFFFF0000u | 9000,
       "Teamspieler_Read_Bin_Block: Tabellen fehlerhaft!"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    // Starts from the good bytes each time, so that the cases do not add up.
    std::string kaputt = gut;
    setze32(kaputt, f.pos, f.wert);
    ASSERT_TRUE(Disk_Datei_Schreiben(pfad("kaputt.sav").c_str(), kaputt.data(), static_cast<uint32_t>(kaputt.size())));
    // Without this a message from an earlier case could satisfy the check below.
    host::log_clear_captured();
    EXPECT_FALSE(laden(pfad("kaputt.sav")));
    EXPECT_TRUE(geloggt(f.log)) << host::log_captured();
  }
  // A file that ends early.
  ASSERT_TRUE(Disk_Datei_Schreiben(pfad("kurz.sav").c_str(), gut.data(), static_cast<uint32_t>(gut.size() - 20)));
  EXPECT_FALSE(laden(pfad("kurz.sav")));
  // The sound file still loads after all that.
  EXPECT_TRUE(laden(pfad("gut.sav")));
}

// The club players' section alone: read again and again it gives the same
// game (the squads are filled afresh, not added to), and a damaged one is
// refused whole, tables and squads as they were.
TEST_F(SpeicherblockTest, TheClubPlayersSectionReadsAloneAndIsRefusedWhole) {
  fuellen();
  // Writes the team-player section into memory and returns its bytes. They are copied into the
  // string before the memory file is closed.
  const auto abschnitt = [] {
    Disk_Datei* d = Disk_Speicher_Oeffnen();
    EXPECT_TRUE(Teamspieler_Write_Bin_Block(d));
    uint32_t n = 0;
    const uint8_t* p = Disk_Speicher_Inhalt(d, &n);
    std::string b(reinterpret_cast<const char*>(p), n);
    Disk_Datei_Schliessen(d);
    return b;
  };
  // Reads a section from bytes in memory and reports whether it was accepted.
  const auto einlesen = [](const std::string& b) {
    Disk_Datei* d = Disk_Speicher_Oeffnen_Lesen(b.data(), static_cast<uint32_t>(b.size()));
    const bool ok = Teamspieler_Read_Bin_Block(d);
    Disk_Datei_Schliessen(d);
    return ok;
  };
  const std::string eigen = abschnitt();
  // The second round reads into squads the first has already filled; if players were added instead
  // of replaced, the section written afterwards would be longer.
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(einlesen(eigen));
    EXPECT_EQ(abschnitt(), eigen);
  }
  // Positions count from 0 here because the section stands alone: the youth table begins at 44336
  // and the first squad record at 57736.
  const std::size_t jugend = 4080 + 256 + 40000;
  const std::size_t erster_satz = jugend + 13400;
  const struct {
    const char* was;
    std::size_t pos;
    uint16_t wert;
  } faelle[] = {
      {"a youth entry naming no player", jugend, 9000},
      {"a squad player beyond the table", erster_satz + 44, 0xFFFF},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.was);
    std::string kaputt = eigen;
    // Low byte first, then the high one: 9000 is 0x2328 and is stored as 28 23.
    kaputt[f.pos] = static_cast<char>(f.wert & 0xFF);
    kaputt[f.pos + 1] = static_cast<char>(f.wert >> 8);
    EXPECT_FALSE(einlesen(kaputt));
    // Writing the section again gives the original bytes, so nothing of the refused one was taken
    // over. The squad case matters most: its fault lies behind all the tables, which had already
    // been passed when it was found.
    EXPECT_EQ(abschnitt(), eigen);
  }
}

}  // namespace
