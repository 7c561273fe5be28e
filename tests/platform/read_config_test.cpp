/*
 * Checks the config reader from the caller's side: how text splits into keywords and values, how
 * numbers, aliases and the checksum are read, and how sources nest and are edited. The reader is
 * global state: an open puts a source on top of a stack, and reading works on the top one until it
 * is closed. Files lie in a folder named in App_Pfade.config, while other tests hand over text in
 * memory. Many rules show only in the captured log, so it is cleared where messages must belong to
 * one step.
 */
#include "platform/read_config.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "host/cp1252.h"
#include "host/host.h"
#include "platform/registry.h"
#include "support/umgebung.h"
#include "platform/haken.h"

namespace {

int gestartet() { return 1; }

std::size_t vorkommen(const std::string& text, const std::string& teil) {
  std::size_t n = 0;
  for (std::size_t p = text.find(teil); p != std::string::npos; p = text.find(teil, p + 1)) ++n;
  return n;
}

class Konfiguration : public ::testing::Test {
 protected:
  void SetUp() override {
    ordner = testhilfe::temp_ordner("read_config");
    std::snprintf(App_Pfade.config, sizeof App_Pfade.config, "%s", ordner.c_str());
    Read_Config_Set_Checksumme(true);
    host::log_clear_captured();
  }
  void TearDown() override {
    // Closes whatever a failed assertion left open, so that the next test starts without a source.
    // Tests that closed their own sources come through here too, so closing with nothing open has
    // to be harmless.
    for (int i = 0; i < READ_CONFIG_EBENEN; ++i) Read_Config_Close();
  }
  void datei(const std::string& name, const std::string& inhalt) {
    std::FILE* f = std::fopen((ordner + "/" + name).c_str(), "wb");
    std::fwrite(inhalt.data(), 1, inhalt.size(), f);
    std::fclose(f);
  }
  void text_oeffnen(const std::string& text) {
    ASSERT_TRUE(Read_Config_Open_Text(text.data(), int32_t(text.size()), 0, 0, -1));
  }
  // Every item of the current source as "KEYWORD=token" ("KEYWORD" without a token).
  std::vector<std::string> alle(bool mit_wert, const char* separatoren = nullptr) {
    std::vector<std::string> v;
    for (;;) {
      // Without a value the token is the keyword itself, so equality stands for "no token": ALLEIN
      // is listed as ALLEIN, and NAME NAME would come out as NAME alone. An empty word ends the
      // list.
      std::string wort = Read_Config_Next_Line(separatoren, mit_wert);
      if (wort.empty()) return v;
      std::string token = Read_Config_Get_Token();
      v.push_back(token == wort && mit_wert ? wort : mit_wert ? wort + "=" + token : wort);
    }
  }
  std::string ordner;
};

// Brackets nest, so [Jahre [grob]] vanishes whole and ALTER gets 23, while a ] without an opening
// one is ordinary text. An item takes one value, so Z counts as an item of its own although it
// stands on the line of X.
TEST_F(Konfiguration, ItemsDropCommentsAndBracketsAndKeepQuotedText) {
  text_oeffnen(
      "name \"Borussia Nord; e.V.\" ; ein Kommentar\n"
      "ALTER [Jahre [grob]] 23\r\n"
      "ALLEIN\n"
      "X ]y\tZ\n");
  EXPECT_EQ(alle(true), (std::vector<std::string>{"NAME=Borussia Nord; e.V.", "ALTER=23", "ALLEIN", "X=]y", "Z"}));
  Read_Config_Close();

  // Read without values, each word is an item and even quoted text is raised to capitals. The ;
  // glued to Item2 separates two words, where the one after a space starts a comment. A line end
  // closes an open quote: the blank before it stays in "IN ", the one after it is dropped.
  text_oeffnen("ITEM ; Kommentar\nItem2;wort\n\"in \n quote\"");
  EXPECT_EQ(alle(false), (std::vector<std::string>{"ITEM", "ITEM2", "WORT", "IN ", "QUOTE"}));
}

TEST_F(Konfiguration, ValuesCarryNoLivePictureOrFontCodes) {
  // The caret goes, the letters stay. Both carets of ^^g must go, since dropping one would leave a
  // live ^g behind. The codes ^c, ^b and ^y pass unchanged.
  text_oeffnen(
      "NAME \"FC ^g0x00000005 Nord^x0x00001234\"\n"
      "STADT Hafen^^gnk0x00000001\n"
      "TEXT \"^c00100rot^c00001 ^bbfett^be ^y3\"\n");
  EXPECT_EQ(alle(true), (std::vector<std::string>{"NAME=FC g0x00000005 Nordx0x00001234", "STADT=Hafengnk0x00000001",
                                                  "TEXT=^c00100rot^c00001 ^bbfett^be ^y3"}));
}

TEST_F(Konfiguration, NumbersSwitchesAndMissingValues) {
  text_oeffnen("A 17\nB JA\nC NEIN\nD   -42xyz\nE\nF ja\n");
  // D stops at the first character that is no digit. E has no value and reads as 1. JA is matched
  // in capitals only, so F's ja counts as 0, although the token keeps its spelling.
  const struct {
    const char* wort;
    int32_t wert;
    int32_t zeile;
  } faelle[] = {{"A", 17, 1}, {"B", 1, 2}, {"C", 0, 3}, {"D", -42, 4}, {"E", 1, 5}, {"F", 0, 6}};
  for (const auto& f : faelle) {
    EXPECT_STREQ(Read_Config_Next_Line(nullptr, true), f.wort);
    EXPECT_EQ(Read_Config_Get_Int(), f.wert) << f.wort;
    EXPECT_EQ(Read_Config_Zeilennummer(), f.zeile) << f.wort;
  }
  EXPECT_STREQ(Read_Config_Get_Token(), "ja");
  EXPECT_STREQ(Read_Config_Next_Line(nullptr, true), "");
}

TEST_F(Konfiguration, NumbersBeyond32BitsAreWarnedAndHeldAtTheNearerBound) {
  // A and B sit exactly on the bounds and must not warn; C is one above. E is ten times 2^64,
  // whose low 64 bits are zero, so arithmetic that wraps would give 0 instead of the upper bound.
  text_oeffnen("A 2147483647\nB -2147483648\nC 2147483648\nD -99999999999\nE 184467440737095516160\n");
  const struct {
    const char* wort;
    int32_t wert;
    bool warnung;
  } faelle[] = {{"A", INT32_MAX, false},
                {"B", INT32_MIN, false},
                {"C", INT32_MAX, true},
                {"D", INT32_MIN, true},
                {"E", INT32_MAX, true}};
  for (const auto& f : faelle) {
    host::log_clear_captured();
    EXPECT_STREQ(Read_Config_Next_Line(nullptr, true), f.wort);
    EXPECT_EQ(Read_Config_Get_Int(), f.wert) << f.wort;
    // The literal is split because \xdf (ß in Windows-1252) would otherwise swallow the following
    // e as another hex digit.
    EXPECT_EQ(vorkommen(host::log_captured(),
                        "liegt au\xdf"
                        "erhalb [-2147483648,2147483647]"),
              f.warnung ? 1u : 0u)
        << f.wort << ": " << host::log_captured();
  }
}

TEST_F(Konfiguration, OverlongItemIsCutAndItsLastCharacterStartsTheNext) {
  // An item holds 2999 characters. Of 3005, six are left over, and the last one stored is read
  // again, which makes the 7 expected below.
  text_oeffnen(std::string(3005, 'A') + " B");
  EXPECT_EQ(std::strlen(Read_Config_Next_Line(nullptr, false)), 2999u);
  EXPECT_NE(host::log_captured().find("ACHTUNG: Maximale Buffergröße für Config-Zeile überschritten!\n"_w),
            std::string::npos);
  EXPECT_EQ(std::string(Read_Config_Next_Line(nullptr, false)), std::string(7, 'A'));
  EXPECT_STREQ(Read_Config_Next_Line(nullptr, false), "B");
}

// The running sum starts at 1 behind the CHECKSUMME line and adds index * character
// for every stored character; the index also steps once per keyword. For "AB 5":
// 'A' * 0 + 'B' * 1 = 66, the index steps to 3, then '5' * 3 = 159: 1 + 66 + 159 = 226.
TEST_F(Konfiguration, ChecksumLineIsVerifiedAgainstTheRunningSum) {
  struct Fall {
    const char* name;
    std::string inhalt;
    bool schalter;
    bool ergebnis;
    uint32_t laufend;
  };
  // Line ends and the comment line add nothing to the sum, so \r\n, \n and a leading "; Kopf" all
  // give 226. A file without the line passes and logs its sum; with the switch off even the wrong
  // 227 passes.
  const Fall faelle[] = {
      {"right", "CHECKSUMME 226\r\nAB 5\r\n", true, true, 226},
      {"wrong", "CHECKSUMME 227\nAB 5\n", true, false, 226},
      {"wrong, switch off", "CHECKSUMME 227\nAB 5\n", false, true, 0},
      {"no line", "; Kopf\nAB 5\n", true, true, 226},
      {"only the line", "CHECKSUMME 1\n", true, true, 1},
      {"empty", "", true, true, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    datei("1_spieler.cfg", f.inhalt);
    Read_Config_Set_Checksumme(f.schalter);
    ASSERT_TRUE(Read_Config_Open(CONFIG_SPIELER, 0, -1));
    if (f.inhalt.find("AB") != std::string::npos) {
      EXPECT_STREQ(Read_Config_Next_Line(nullptr, true), "AB");
      EXPECT_EQ(Read_Config_Get_Int(), 5);
    }
    // The sum grows as items are read, so the source has to be read to its end before it is
    // checked.
    EXPECT_STREQ(Read_Config_Next_Line(nullptr, true), "");
    uint32_t laufend = 0;
    host::log_clear_captured();
    EXPECT_EQ(Read_Config_Checksumme_Pruefen(&laufend), f.ergebnis);
    EXPECT_EQ(laufend, f.laufend);
    if (f.name == std::string("no line")) {
      EXPECT_NE(host::log_captured().find("CHK:226"), std::string::npos);
    }
    Read_Config_Close();
  }
}

TEST_F(Konfiguration, AliasesComeFromTheSetsAliasFile) {
  datei("1_wettbewerb_alias.cfg", "Nordstadt 7 ; Verein\nSUEDHAFEN JA\n");
  datei("1_team.cfg",
        "HEIM #NORDSTADT\nGAST #SUEDHAFEN\nKLEIN #nordstadt\n"
        "U1 #A\nU2 #B\nU3 #C\nU4 #D\nU5 #E\nU6 #F\n");
  Haken_Fuer eingang(Read_Config_Eingang_Gestartet, &gestartet);
  ASSERT_TRUE(Read_Config_Open(CONFIG_TEAM, 0, 0));
  // A missing alias reads as 1 with status 1, the same number as SUEDHAFEN's JA, so only the
  // status tells them apart. Alias names are stored in capitals but the reference keeps its case,
  // which is why #nordstadt finds nothing.
  const struct {
    int32_t wert;
    int status;
  } erwartet[] = {{7, 0}, {1, 0}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}};
  for (const auto& e : erwartet) {
    Read_Config_Next_Line(nullptr, true);
    EXPECT_EQ(Read_Config_Get_Int(), e.wert) << Read_Config_Get_Token();
    EXPECT_EQ(Read_Config_Get_Alias_Status(), e.status) << Read_Config_Get_Token();
  }
  const std::string log = host::log_captured();
  EXPECT_NE(log.find("Achtung: Alias 'nordstadt' nicht definiert !\n"), std::string::npos);
  // Seven references are undefined, nordstadt and A to F, but only five are reported.
  EXPECT_EQ(vorkommen(log, "nicht definiert !"), 5u);

  // A text opened inside the file without aliases of its own uses the file's.
  const char innen[] = "WER #NORDSTADT";
  ASSERT_TRUE(Read_Config_Open_Text(innen, int32_t(std::strlen(innen)), 0, 0, -1));
  Read_Config_Next_Line(nullptr, true);
  EXPECT_EQ(Read_Config_Get_Int(), 7);
  Read_Config_Close();
  Read_Config_Close();

  // Without an alias list the reference reads as 0, reported once.
  host::log_clear_captured();
  ASSERT_TRUE(Read_Config_Open(CONFIG_TEAM, 0, -1));
  for (int i = 0; i < 2; ++i) {
    Read_Config_Next_Line(nullptr, true);
    EXPECT_EQ(Read_Config_Get_Int(), 0);
    EXPECT_EQ(Read_Config_Get_Alias_Status(), CONFIG_ALIAS_KEINE_LISTE);
  }
  EXPECT_EQ(vorkommen(host::log_captured(), "Achtung: Alias-Liste nicht definiert !\n"), 1u);
  Read_Config_Close();

  Read_Config_Alias_Laden(CONFIG_WETTBEWERB, 0);
  EXPECT_STREQ(Read_Config_Alias_Suchen(7), "NORDSTADT");
  EXPECT_STREQ(Read_Config_Alias_Suchen(1), "SUEDHAFEN");
  EXPECT_EQ(Read_Config_Alias_Suchen(99), nullptr);
  Read_Config_Alias_Freigeben();
  EXPECT_EQ(Read_Config_Alias_Suchen(7), nullptr);
}

TEST_F(Konfiguration, NestingStopsAtThreeLevelsAndMissingFilesOpenNothing) {
  text_oeffnen("EINS 1");
  // The refused opens from here to the wrong mode must not use up a level, or DREI below would
  // find no room.
  EXPECT_FALSE(Read_Config_Open(CONFIG_SPIELER, 5, -1));
  // A folder in place of the file opens nothing either.
  std::filesystem::create_directory(ordner + "/2_team.cfg");
  EXPECT_FALSE(Read_Config_Open(CONFIG_TEAM, 1, -1));
  EXPECT_FALSE(Read_Config_Open(7, 0, -1));
  EXPECT_NE(host::log_captured().find("Read_Config_Open: falscher Modus!"), std::string::npos);
  text_oeffnen("ZWEI 2");
  text_oeffnen("DREI 3");
  datei("1_spieler.cfg", "VIER 4");
  EXPECT_FALSE(Read_Config_Open(CONFIG_SPIELER, 0, -1));
  EXPECT_FALSE(Read_Config_Open_Text("VIER", 4, 0, 0, -1));
  const std::string log = host::log_captured();
  // The message with "Achtung: " contains the shorter one, so this count covers both refused
  // opens, of which only one logs the prefix.
  EXPECT_EQ(vorkommen(log, "Maximale Schachtelungstiefe für Config-Files überschritten\n"_w), 2u);
  EXPECT_EQ(vorkommen(log, "Achtung: Maximale Schachtelungstiefe für Config-Files überschritten\n"_w), 1u);
  for (const char* wort : {"DREI", "ZWEI", "EINS"}) {
    EXPECT_STREQ(Read_Config_Next_Line(nullptr, false), wort);
    Read_Config_Close();
  }
}

TEST_F(Konfiguration, DescriptionsAndFileNames) {
  // The 5 cannot be the right sum, as the N of INFOTEXT alone adds 1 * 78, yet the description is
  // returned.
  datei("2_spieler.cfg", "; Kopf\nCHECKSUMME 5\nINFOTEXT \"Eine kleine Liga\"\n");
  EXPECT_STREQ(Read_Config_Infotext(CONFIG_SPIELER, 1), "Eine kleine Liga");
  EXPECT_STREQ(Read_Config_Infotext(CONFIG_SPIELER, 8), "Keine Beschreibung");
  EXPECT_EQ(std::string(Read_Config_Get_Filenamen(CONFIG_TEAM, 2)), ordner + "\\3_team.cfg");
  EXPECT_EQ(Read_Config_Get_Filenamen(CONFIG_ZEITPLAN, 0), nullptr);
  EXPECT_NE(host::log_captured().find("Read_Config_Get_Filenamen: falscher Modus!"), std::string::npos);
}

TEST_F(Konfiguration, IntegerListsStayWithinTheCallersRoom) {
  // -7 marks places not written: the fourth survives both calls, and the third keeps its 1 from
  // the first call because the second has room for two only.
  int32_t feld[4] = {-7, -7, -7, -7};
  EXPECT_EQ(Config_Int_Liste_Lesen("1,2,JA", feld, 4), 3);
  EXPECT_EQ(std::vector<int32_t>(feld, feld + 4), (std::vector<int32_t>{1, 2, 1, -7}));
  EXPECT_EQ(Config_Int_Liste_Lesen("5, 6,7,8,9", feld, 2), 2);
  EXPECT_EQ(std::vector<int32_t>(feld, feld + 4), (std::vector<int32_t>{5, 6, 1, -7}));
  EXPECT_EQ(Read_Config_Get_Laenge(), 0);
}

TEST_F(Konfiguration, TextOfTheCurrentSourceCanBeEdited) {
  text_oeffnen("A 1\n");
  EXPECT_TRUE(Read_Config_Text_Einfuegen(0, "B 2\n", 4));
  EXPECT_FALSE(Read_Config_Text_Einfuegen(9, "C", 1));
  EXPECT_FALSE(Read_Config_Text_Einfuegen(0, "C", 0));
  EXPECT_STREQ(Read_Config_Next_Line(nullptr, true), "B");
  EXPECT_TRUE(Read_Config_Text_Loeschen(0, 4));
  // Two characters follow position 2, so a count of 2 would fit; the refusal shows that the second
  // number is an end position, and 2 to 2 is empty.
  EXPECT_FALSE(Read_Config_Text_Loeschen(2, 2));
  EXPECT_TRUE(Read_Config_Text_Schreiben("kopie.cfg"));
  EXPECT_EQ(testhilfe::datei_lesen(ordner + "/kopie.cfg"), "A 1\n");
}

// A large file is read through a window as its items go by; it must read as
// the same text held in memory does: items across the window's edges, line
// numbers, the running sum, a first item far behind a long comment, a file
// cut short while it is read, and a file written back whole.
TEST_F(Konfiguration, LargeFilesReadLikeTheSameTextInMemory) {
  std::string text = "; " + std::string(70000, '-') + "\r\n";
  for (int i = 0; text.size() < 300000; ++i) {
    text += "NEUER_SPIELER\r\n\tNUMMER   " + std::to_string(i) + "\r\n\tNAME \"Mann " + std::to_string(i) +
            "; ohne Kommentar\" [Bemerkung\n ueber Zeilen] ; Kommentar\n";
    if (i % 97 == 0) text += std::string(3100, 'X') + "\tY\n";
  }
  struct Stand {
    std::vector<std::string> items;
    std::vector<int32_t> zeilen;
    uint32_t summe = 0;
  };
  const auto lesen = [&] {
    Stand s;
    for (;;) {
      std::string wort = Read_Config_Next_Line(nullptr, true);
      if (wort.empty()) break;
      s.items.push_back(wort + "=" + Read_Config_Get_Token());
      s.zeilen.push_back(Read_Config_Zeilennummer());
    }
    s.summe = Read_Config_Get_Checksumme();
    return s;
  };
  const auto im_speicher = [&](const std::string& t) {
    text_oeffnen(t);
    Stand s = lesen();
    Read_Config_Close();
    // A text in memory sums from the start; a file without CHECKSUMME line from its first item.
    s.summe = Read_Config_Checksumme_Von_Text(t.data(), int32_t(t.size()));
    return s;
  };

  datei("1_spieler.cfg", text);
  const Stand erwartet = im_speicher(text);
  // More than 5000 items also keep the 5000 reads at the end of this test inside the text, so the
  // file is written back from the middle.
  ASSERT_GT(erwartet.items.size(), 5000u);
  ASSERT_TRUE(Read_Config_Open(CONFIG_SPIELER, 0, -1));
  const Stand gelesen = lesen();
  EXPECT_EQ(gelesen.items, erwartet.items);
  EXPECT_EQ(gelesen.zeilen, erwartet.zeilen);
  EXPECT_EQ(gelesen.summe, erwartet.summe);
  Read_Config_Close();

  // Cut short behind what was read so far: the rest reads as if the file had ended there.
  const std::size_t rest = 200000;
  ASSERT_TRUE(Read_Config_Open(CONFIG_SPIELER, 0, -1));
  std::string erstes = Read_Config_Next_Line(nullptr, true);
  erstes += "=" + std::string(Read_Config_Get_Token());
  std::filesystem::resize_file(ordner + "/1_spieler.cfg", rest);
  Stand gekuerzt = lesen();
  gekuerzt.items.insert(gekuerzt.items.begin(), erstes);
  Read_Config_Close();
  const Stand kurz = im_speicher(text.substr(0, rest));
  EXPECT_EQ(gekuerzt.items, kurz.items);

  // Written back whole, wherever the reading stood.
  datei("1_spieler.cfg", text);
  ASSERT_TRUE(Read_Config_Open(CONFIG_SPIELER, 0, -1));
  for (int i = 0; i < 5000; ++i) Read_Config_Next_Line(nullptr, true);
  EXPECT_TRUE(Read_Config_Text_Schreiben("kopie.cfg"));
  EXPECT_EQ(testhilfe::datei_lesen(ordner + "/kopie.cfg"), text);
  Read_Config_Close();
}

}  // namespace
