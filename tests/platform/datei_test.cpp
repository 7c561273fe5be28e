// File functions, the undrawn dialogs, the clipboard and the small services,
// on a folder of their own.
#include "platform/datei.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>

#include "host/video.h"
#include "platform/clipboard.h"
#include "platform/dialog.h"
#include "platform/kleine_dienste.h"
#include "support/umgebung.h"
#include "support/wav.h"

namespace {

class Dateien : public ::testing::Test {
 protected:
  void SetUp() override { ordner = testhilfe::temp_ordner("dateien"); }
  void TearDown() override { std::filesystem::remove_all(ordner); }
  void datei(const std::string& name, const std::string& inhalt = "x") const {
    ASSERT_TRUE(testhilfe::bytes_schreiben(ordner + "/" + name, testhilfe::Bytes(inhalt.begin(), inhalt.end())));
  }
  std::string ordner;
};

TEST_F(Dateien, ListingMatchesThePatternIgnoringCaseAndSkipsFolders) {
  datei("b.wqs");
  datei("A.WQS");
  datei("c.wqsx");
  datei("notiz.txt");
  std::filesystem::create_directories(ordner + "/d.wqs");
  EXPECT_EQ(Datei_Liste_Anzahl(ordner.c_str(), "*.wqs"), 2);
  char namen[3][DATEI_NAME_LAENGE] = {};
  EXPECT_EQ(Datei_Liste_Name(ordner.c_str(), "*.wqs", 3, namen), 2);
  EXPECT_STREQ(namen[0], "A.WQS");
  EXPECT_STREQ(namen[1], "b.wqs");
  EXPECT_EQ(Datei_Liste_Name(ordner.c_str(), "*", 1, namen), 1);
  EXPECT_EQ(Datei_Liste_Anzahl(ordner.c_str(), "?.wqs*"), 3);

  // A folder without matching files counts 0 and names nothing.
  EXPECT_EQ(Datei_Liste_Anzahl(ordner.c_str(), "*.wav"), 0);
  EXPECT_EQ(Datei_Liste_Name(ordner.c_str(), "*.wav", 3, namen), 0);
  EXPECT_EQ(Datei_Liste_Anzahl((ordner + "/fehlt").c_str(), "*"), 0);
}

// What lies in a folder besides files (a pipe, a link to one, a link to
// nothing) is neither listed nor opened: an open of a pipe waits for a writer
// for good. A link to a file is listed as the file.
TEST_F(Dateien, ListingAndFileTimesOpenNothingButFiles) {
  datei("echt.wqs");
  const std::string rohr = ordner + "/rohr.wqs";
  ASSERT_EQ(::mkfifo(rohr.c_str(), 0600), 0);
  std::filesystem::create_symlink(rohr, ordner + "/zum_rohr.wqs");
  std::filesystem::create_symlink(ordner + "/fehlt", ordner + "/ins_leere.wqs");
  std::filesystem::create_symlink(ordner + "/echt.wqs", ordner + "/zur_datei.wqs");
  char namen[5][DATEI_NAME_LAENGE] = {};
  ASSERT_EQ(Datei_Liste_Name(ordner.c_str(), "*.wqs", 5, namen), 2);
  EXPECT_STREQ(namen[0], "echt.wqs");
  EXPECT_STREQ(namen[1], "zur_datei.wqs");
  uint8_t zeiten[16];
  for (const char* name : {"rohr.wqs", "zum_rohr.wqs", "ins_leere.wqs"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Datei_Zeit_Holen((ordner + "/" + name).c_str(), zeiten), 0);
    EXPECT_EQ(Datei_Laenge_Holen((ordner + "/" + name).c_str()), 0u);
  }
  EXPECT_EQ(Datei_Zeit_Holen((ordner + "/zur_datei.wqs").c_str(), zeiten), 1);
  EXPECT_TRUE(std::filesystem::is_fifo(rohr));
}

TEST_F(Dateien, FileTimesAreWindowsFileTimes) {
  datei("alt.txt");
  // 1 January 2000, 00:00:00 UTC.
  std::filesystem::last_write_time(ordner + "/alt.txt", std::filesystem::file_time_type::clock::from_sys(
                                                            std::chrono::sys_seconds(std::chrono::seconds(946684800))));
  uint8_t zeiten[16];
  ASSERT_EQ(Datei_Zeit_Holen((ordner + "/alt.txt").c_str(), zeiten), 1);
  uint64_t geschrieben = 0;
  for (int i = 7; i >= 0; --i) geschrieben = geschrieben << 8 | zeiten[8 + i];
  EXPECT_EQ(geschrieben, 125911584000000000ull);

  std::memset(zeiten, 0xAA, sizeof zeiten);
  EXPECT_EQ(Datei_Zeit_Holen((ordner + "/fehlt.txt").c_str(), zeiten), 0);
  EXPECT_EQ(std::count(zeiten, zeiten + 16, 0), 16);
}

TEST_F(Dateien, CopyingReportsEveryFailure) {
  datei("quelle.bin", std::string(70000, 'q'));
  datei("ziel.bin", "alt");
  const std::string quelle = ordner + "/quelle.bin", ziel = ordner + "/ziel.bin";
  EXPECT_EQ(Datei_Kopieren(quelle.c_str(), ziel.c_str()), 1);
  EXPECT_EQ(testhilfe::datei_lesen(ziel), std::string(70000, 'q'));
  EXPECT_EQ(Datei_Laenge_Holen(ziel.c_str()), 70000u);

  EXPECT_EQ(Datei_Kopieren((ordner + "/fehlt.bin").c_str(), ziel.c_str()), 0);
  EXPECT_EQ(Datei_Kopieren(quelle.c_str(), (ordner + "/kein/ordner.bin").c_str()), 0);
  // A full disk: the write fails, the copy says so and the target stays.
  {
    const testhilfe::Platte_Voll voll(4096);
    EXPECT_EQ(Datei_Kopieren(quelle.c_str(), (ordner + "/voll.bin").c_str()), 0);
    EXPECT_EQ(Datei_Kopieren(quelle.c_str(), ziel.c_str()), 0);
  }
  EXPECT_FALSE(std::filesystem::exists(ordner + "/voll.bin"));
  EXPECT_EQ(Datei_Laenge_Holen(ziel.c_str()), 70000u);
  // A device is no file to copy onto.
  if (std::filesystem::exists("/dev/full")) {
    EXPECT_EQ(Datei_Kopieren(quelle.c_str(), "/dev/full"), 0);
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
  }
  // Onto itself: refused before the source is emptied.
  EXPECT_EQ(Datei_Kopieren(quelle.c_str(), quelle.c_str()), 0);
  EXPECT_EQ(Datei_Laenge_Holen(quelle.c_str()), 70000u);

  EXPECT_EQ(Datei_Loeschen(ziel.c_str()), 1);
  EXPECT_EQ(Datei_Loeschen(ziel.c_str()), 0);
  EXPECT_EQ(Datei_Laenge_Holen(ziel.c_str()), 0u);
  EXPECT_GT(Datei_Freier_Platz('C'), 0u);
}

TEST_F(Dateien, FileDialogsAnswerWithTheProposedName) {
  datei("spielstand.wqs");
  char pfad[DATEI_DIALOG_PFAD];
  std::snprintf(pfad, sizeof pfad, "%s\\spielstand.wqs", ordner.c_str());
  EXPECT_NE(Datei_Dialog_Laden(pfad, "Veltra-Spielstand", "*.wqs"), 0);
  EXPECT_EQ(std::string(pfad), ordner + "\\spielstand.wqs");

  // A game that is not there is not loaded: cancelled, the start name stays.
  std::snprintf(pfad, sizeof pfad, "%s\\anders.wqs", ordner.c_str());
  EXPECT_EQ(Datei_Dialog_Laden(pfad, "Veltra-Spielstand", "*.wqs"), 0);
  EXPECT_EQ(std::string(pfad), ordner + "\\anders.wqs");

  // Saving takes the name, with the filter's extension when it has none.
  std::snprintf(pfad, sizeof pfad, "%s\\spielstand", ordner.c_str());
  EXPECT_NE(Datei_Dialog_Speichern(pfad, "Veltra-Spielstand", "*.wqs"), 0);
  EXPECT_EQ(std::string(pfad), ordner + "\\spielstand.wqs");
}

TEST(Dialoge, ListChoiceAndTextEntryTakeTheirProposals) {
  const char eintraege[3][256] = {"Nord", "Sued", "West"};
  EXPECT_EQ(Dialog_Liste_Auswahl(eintraege, 3), 0);
  EXPECT_EQ(Dialog_Liste_Auswahl(eintraege, 0), -1);

  // The entered text keeps its end inside the buffer.
  char text[8] = {'T', 'o', 'r', 'w', 'a', 'r', 't', 'X'};
  EXPECT_EQ(Dialog_Text_Eingabe(text, 8), 7);
  EXPECT_STREQ(text, "Torwart");
}

struct Parameter_Fall {
  const char *schluessel, *text;
  int maximum;
  const char* wert;
};

TEST(KleineDienste, TextParameterWert) {
  const Parameter_Fall faelle[] = {
      {"-h ", "-w 640 -h 480 -f", 256, "480"},
      {"-f", "-w 640 -h 480 -f", 256, ""},  // the keyword ends the text
      {"-w ", "-w 640 -h 480", 3, "64"},    // cut to maximum - 1 characters
      {"-x ", "-w 640", 256, ""},
      {nullptr, "-w 640", 256, ""},
  };
  for (const Parameter_Fall& f : faelle)
    EXPECT_STREQ(Text_Parameter_Wert(f.schluessel, f.text, f.maximum), f.wert) << f.text << " / " << f.maximum;

  void* block = Win95_Global_Anfordern(64);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(Win95_Global_Befreien(block), nullptr);
  EXPECT_EQ(Datei_Oeffnen_Shell("egal.txt"), 0);  // headless: quietly nothing
}

TEST(Zwischenablage, TextGoesBothWaysAndAShortBufferGetsNoEnd) {
  ASSERT_TRUE(host::window_create("Veltra test"));
  ASSERT_EQ(Clipboard_Text_Setzen("abcdef", 7), 1);
  char puffer[16];
  std::memset(puffer, '#', sizeof puffer);
  ASSERT_EQ(Clipboard_Text_Holen(puffer, 4), 1);
  EXPECT_EQ(std::string(puffer, 5), "abcd#");

  // The game's Windows-1252 text survives the desktop's UTF-8.
  ASSERT_EQ(Clipboard_Text_Setzen("M\xFCller, 3\x80", 20), 1);
  ASSERT_EQ(Clipboard_Text_Holen(puffer, sizeof puffer), 1);
  EXPECT_STREQ(puffer, "M\xFCller, 3\x80");
}

}  // namespace
