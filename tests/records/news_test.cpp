#include "records/news.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "economy/heute.h"
#include "economy/sektion.h"
#include "host/host.h"
#include "model/kleine_welt.h"
#include "records/manager.h"
#include "platform/disk.h"
#include "platform/registry.h"
#include "support/umgebung.h"

namespace {

using welt::kGegner;
using welt::kVerein;
constexpr int kComputer = 2;  // a team nobody manages

class NewsTest : public welt::KleineWelt {
 protected:
  void SetUp() override {
    KleineWelt::SetUp();
    ordner_ = testhilfe::temp_ordner("news");
    std::snprintf(App_Pfade.anwendung, sizeof App_Pfade.anwendung, "%s", ordner_.c_str());
    testhilfe::heute_setzen(40);
    Manager_Neuer_Mitspieler(kVerein, "Erste");
    Manager_Neuer_Mitspieler(kGegner, "Zweite");
    News_Datei_Oeffnen();
    host::log_clear_captured();
  }
  void TearDown() override {
    News_Datei_Schliessen();
    App_Pfade.anwendung[0] = 0;
    testhilfe::heute_setzen(0);
    KleineWelt::TearDown();
  }

  // Every index a walk with this recipient and filter finds, in order.
  static std::vector<int> gefunden(int32_t team, uint32_t filter) {
    std::vector<int> treffer;
    for (int i = News_Erste(team, filter); i != -1; i = News_Naechste()) treffer.push_back(i);
    return treffer;
  }

  static bool nachricht(int32_t team, const char* text) { return News_Printf(team, "%s", text); }

  std::string ordner_;
};

using V = std::vector<int>;

TEST_F(NewsTest, AnItemKeepsItsFieldsAndIsUnreadForEachRecipient) {
  News_Frage frage{5, kGegner, kVerein, 70, 250000, 8, 12, -1};
  ASSERT_TRUE(News_Schreiben(kGegner, kVerein, -1, 5, &frage, "%s bittet um %d", "SV Suedhafen", 250000));
  ASSERT_TRUE(News_Schreiben(-1, kVerein, kGegner, -1, nullptr, "Rundbrief"));

  EXPECT_STREQ(News_Text(0), "SV Suedhafen bittet um 250000");
  EXPECT_EQ(News_Tag(0), 40u);
  EXPECT_EQ(News_Absender(0), kGegner);
  EXPECT_EQ(News_Frage_Von(0)->betrag, 250000);
  EXPECT_EQ(News_Frage_Von(0)->antwort, -1);
  EXPECT_EQ(News_Wort(0, kVerein), 0x40000005u);
  EXPECT_EQ(News_Wort(0, kGegner), NEWS_ALLE);

  // Kind -1 is a news item, stored unread; the default question block.
  EXPECT_EQ(News_Wort(1, kGegner), 0x40000004u);
  EXPECT_EQ(News_Frage_Von(1)->art, -1);
  EXPECT_EQ(News_Frage_Von(1)->antwort, 0);
  EXPECT_EQ(gefunden(kVerein, NEWS_UNGELESEN | NEWS_NACHRICHT), (V{0, 1}));
  EXPECT_EQ(gefunden(kGegner, NEWS_UNGELESEN | NEWS_NACHRICHT), (V{1}));
  EXPECT_EQ(gefunden(kVerein, NEWS_FRAGE), (V{0}));

  // Bad indexes read as nothing.
  EXPECT_STREQ(News_Text(2), "");
  EXPECT_EQ(News_Frage_Von(-1)->art, 0);
  EXPECT_EQ(News_Absender(99), -1);
}

TEST_F(NewsTest, RecipientsFollowTheManagers) {
  EXPECT_FALSE(nachricht(kComputer, "niemand liest das"));
  // A question still reaches a computer club: the daily arbiter answers it.
  EXPECT_TRUE(News_Schreiben(kVerein, kComputer, -1, NEWS_FRAGE | NEWS_NACHRICHT, nullptr, "Freundschaftsspiel?"));
  // News to a computer club with a managed second recipient are kept for both.
  EXPECT_TRUE(News_Schreiben(-1, kComputer, kVerein, -1, nullptr, "Kopie"));
  EXPECT_EQ(News_Wort(1, kComputer), 0x40000004u);
  // -1 is every managed club.
  EXPECT_TRUE(nachricht(-1, "an alle"));
  EXPECT_EQ(gefunden(kGegner, NEWS_ALLE), (V{2}));
  EXPECT_EQ(gefunden(kVerein, NEWS_ALLE), (V{1, 2}));

  Manager_Loeschen(kVerein);
  Manager_Loeschen(kGegner);
  EXPECT_FALSE(nachricht(-1, "an alle"));
  EXPECT_FALSE(nachricht(kVerein, ""));
  EXPECT_EQ(gefunden(-1, NEWS_ALLE).size(), 3u);
}

TEST_F(NewsTest, AnAnswerIsNeverUnreadAndOnlyFoundAsAnswer) {
  News_Frage antwort{5, kGegner, kVerein, 70, 250000, 8, 12, 1};
  ASSERT_TRUE(News_Schreiben(kVerein, kGegner, -1, NEWS_ANTWORT, &antwort, "(FC Nordheim sagt ja!)"));
  EXPECT_EQ(News_Wort(0, kGegner), NEWS_ANTWORT);
  EXPECT_EQ(gefunden(kGegner, NEWS_UNGELESEN), V{});
  EXPECT_EQ(gefunden(kGegner, NEWS_NACHRICHT), V{});
  EXPECT_EQ(gefunden(kGegner, NEWS_ANTWORT), (V{0}));
}

TEST_F(NewsTest, MarkingReadKeepsAnItemAndDeletingRemovesTheRecipient) {
  ASSERT_TRUE(nachricht(-1, "Leitzinsen"));
  ASSERT_TRUE(nachricht(kGegner, "nur fuer Zwei"));

  EXPECT_FALSE(News_Set(0, kVerein, NEWS_UNGELESEN, NEWS_SET_LOESCHEN));
  EXPECT_EQ(News_Wort(0, kVerein), NEWS_NACHRICHT);
  EXPECT_EQ(gefunden(kVerein, NEWS_UNGELESEN | NEWS_NACHRICHT), V{});
  EXPECT_EQ(gefunden(kVerein, NEWS_NACHRICHT), (V{0}));

  // Deleting takes him off the item; the other manager still has it.
  EXPECT_TRUE(News_Set(0, kVerein, NEWS_UNGELESEN | NEWS_NACHRICHT, NEWS_SET_LOESCHEN));
  EXPECT_EQ(gefunden(kVerein, NEWS_ALLE), V{});
  EXPECT_EQ(gefunden(kGegner, NEWS_ALLE), (V{0, 1}));

  // The last recipient gone, the item leaves the index.
  EXPECT_TRUE(News_Set(0, kGegner, NEWS_UNGELESEN | NEWS_NACHRICHT, NEWS_SET_LOESCHEN));
  EXPECT_EQ(gefunden(-1, NEWS_ALLE), (V{0}));
  EXPECT_STREQ(News_Text(0), "nur fuer Zwei");

  // The other modes change the word in place.
  EXPECT_FALSE(News_Set(0, kGegner, 0x80, NEWS_SET_HINZU));
  EXPECT_EQ(News_Wort(0, kGegner), 0x40000084u);
  EXPECT_FALSE(News_Set(0, kGegner, NEWS_UNGELESEN, NEWS_SET_UMSCHALTEN));
  EXPECT_FALSE(News_Set(0, -1, 0x5, NEWS_SET_SETZEN));
  EXPECT_EQ(News_Wort(0, kGegner), 0x5u);
  EXPECT_FALSE(News_Set(0, kGegner, 0x1, 3));
  EXPECT_NE(host::log_captured().find("Falscher News_Set-Modus"), std::string::npos);
  EXPECT_EQ(News_Wort(0, kGegner), 0x5u);
  EXPECT_FALSE(News_Set(7, kGegner, 0x1, NEWS_SET_SETZEN));
}

TEST_F(NewsTest, WalksGoBothWaysOverTheMatchingItems) {
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(nachricht(i % 2 ? kGegner : kVerein, "x"));
  EXPECT_EQ(News_Erste(kVerein, NEWS_NACHRICHT), 0);
  EXPECT_EQ(News_Naechste(), 2);
  EXPECT_EQ(News_Vorherige(), 0);
  EXPECT_EQ(News_Vorherige(), -1);
  EXPECT_EQ(News_Naechste(), 0);

  // Removing an item before the cursor keeps the walk on its place.
  EXPECT_EQ(News_Erste(kGegner, NEWS_NACHRICHT), 1);
  EXPECT_TRUE(News_Set(0, -1, NEWS_ALLE, NEWS_SET_LOESCHEN));
  EXPECT_EQ(News_Naechste(), 2);
  EXPECT_EQ(News_Naechste(), -1);
}

// A walk reads the items one after the other without seeking to each; a
// write in between (an item marked read, a new item) must not leave the next
// read where the write was.
TEST_F(NewsTest, AWalkThatMarksAndWritesAsItGoesReadsEachItemWhole) {
  for (const char* t : {"eins", "zwei", "drei", "vier"}) ASSERT_TRUE(nachricht(kVerein, t));
  std::vector<std::string> gelesen;
  for (int i = News_Erste(kVerein, NEWS_UNGELESEN | NEWS_NACHRICHT); i != -1; i = News_Naechste()) {
    gelesen.push_back(News_Text(i));
    News_Set(i, kVerein, NEWS_UNGELESEN, NEWS_SET_LOESCHEN);
    if (i == 1) ASSERT_TRUE(nachricht(kGegner, "neu"));
  }
  EXPECT_EQ(gelesen, (std::vector<std::string>{"eins", "zwei", "drei", "vier"}));
  EXPECT_EQ(gefunden(kVerein, NEWS_UNGELESEN | NEWS_NACHRICHT), V{});
  EXPECT_EQ(gefunden(kVerein, NEWS_NACHRICHT), (V{0, 1, 2, 3}));
  EXPECT_STREQ(News_Text(4), "neu");
}

TEST_F(NewsTest, TheFifteenHundredAndFirstItemPushesOutTheOldest) {
  ASSERT_TRUE(nachricht(kGegner, "die erste"));
  for (int i = 1; i < NEWS_MAX; ++i) ASSERT_TRUE(News_Printf(kVerein, "Nummer %d", i));
  ASSERT_TRUE(nachricht(kVerein, "die neueste"));
  EXPECT_EQ(gefunden(-1, NEWS_ALLE).size(), static_cast<std::size_t>(NEWS_MAX));
  EXPECT_EQ(gefunden(kGegner, NEWS_ALLE), V{});
  EXPECT_STREQ(News_Text(0), "Nummer 1");
  EXPECT_STREQ(News_Text(NEWS_MAX - 1), "die neueste");
}

TEST_F(NewsTest, TextsAreKeptAsTypedAndWhole) {
  const char* getippt = "100%s Einsatz, %n %d Tore";
  ASSERT_TRUE(News_Schreiben(kVerein, kGegner, -1, NEWS_NACHRICHT, nullptr, "%s", getippt));
  EXPECT_STREQ(News_Text(0), getippt);
  ASSERT_TRUE(News_Printf(kVerein, "%s", getippt));
  EXPECT_STREQ(News_Text(1), getippt);

  // Names from configuration files can make a text of any length.
  const std::string name(300, 'N');
  ASSERT_TRUE(
      News_Printf(kVerein, "%s hielt gegen %s, %s und %s", name.c_str(), name.c_str(), name.c_str(), name.c_str()));
  EXPECT_EQ(std::string(News_Text(2)).size(), 4 * 300 + 20u);
  const std::string riesig(NEWS_TEXT_MAX + 100, 'r');
  ASSERT_TRUE(News_Printf(kVerein, "%s", riesig.c_str()));
  EXPECT_EQ(std::string(News_Text(3)), riesig.substr(0, NEWS_TEXT_MAX));
}

// The store lies in the system's temporary folder without a name, so no end of
// the run can leave it anywhere; stores that earlier versions left in the
// game's folder go when a store opens; a store that cannot be made is said.
TEST_F(NewsTest, TheStoreLeavesNoFileBehindAndStaleOnesAreCleaned) {
  News_Datei_Schliessen();
  const std::string tmp = testhilfe::temp_ordner("news-tmp");
  const std::string vorher = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "";
  ::setenv("TMPDIR", tmp.c_str(), 1);
  for (const char* name : {"veltra_000.nws", "VELTRA_017.NWS", "veltra_abc.nws", "veltra_0001.nws"})
    ASSERT_TRUE(Disk_Datei_Schreiben((ordner_ + "/" + name).c_str(), "alt", 3));
  News_Datei_Oeffnen();
  ASSERT_TRUE(nachricht(kVerein, "hallo"));
  EXPECT_STREQ(News_Text(0), "hallo");
  std::vector<std::string> im_spielordner;
  for (const auto& e : std::filesystem::directory_iterator(ordner_)) im_spielordner.push_back(e.path().filename());
  std::sort(im_spielordner.begin(), im_spielordner.end());
  EXPECT_EQ(im_spielordner, (std::vector<std::string>{"veltra_0001.nws", "veltra_abc.nws"}));
  EXPECT_TRUE(std::filesystem::is_empty(tmp));

  // No temporary folder to write to: said once, and the game goes on without news.
  News_Datei_Schliessen();
  ::setenv("TMPDIR", (tmp + "/fehlt").c_str(), 1);
  host::message_boxes_clear();
  News_Datei_Oeffnen();
  News_Datei_Oeffnen();
  EXPECT_FALSE(nachricht(kVerein, "hallo"));
  ASSERT_EQ(host::message_boxes_shown().size(), 1u);
  EXPECT_NE(host::message_boxes_shown()[0].find("keine Nachrichten"), std::string::npos);
  if (vorher.empty())
    ::unsetenv("TMPDIR");
  else
    ::setenv("TMPDIR", vorher.c_str(), 1);
  News_Datei_Oeffnen();
  EXPECT_TRUE(nachricht(kVerein, "wieder da"));
  host::message_boxes_clear();
}

class NewsSpeichern : public NewsTest {
 protected:
  std::string pfad(const char* name) const { return ordner_ + "/" + name; }
  static bool speichern(const std::string& pfad) { return testhilfe::sektion_speichern(pfad, &News_Speichern); }
  static bool laden(const std::string& pfad) { return testhilfe::sektion_laden(pfad, &News_Laden); }
};

TEST_F(NewsSpeichern, TheStoreComesBackByteForByte) {
  News_Frage frage{3, kVerein, kGegner, 55, 2, 0, 0, -1};
  ASSERT_TRUE(News_Schreiben(kVerein, kGegner, -1, 5, &frage, "Freundschaftsspiel am %d?", 55));
  ASSERT_TRUE(nachricht(-1, "an beide"));
  ASSERT_TRUE(News_Schreiben(kGegner, kVerein, -1, NEWS_ANTWORT, &frage, "(SV sagt nein!)"));
  News_Set(1, kVerein, NEWS_UNGELESEN | NEWS_NACHRICHT, NEWS_SET_LOESCHEN);  // removed for him
  ASSERT_TRUE(speichern(pfad("a.sav")));

  News_Datei_Schliessen();
  ASSERT_TRUE(laden(pfad("a.sav")));
  EXPECT_EQ(gefunden(-1, NEWS_ALLE), (V{0, 1, 2}));
  EXPECT_STREQ(News_Text(0), "Freundschaftsspiel am 55?");
  EXPECT_EQ(News_Frage_Von(0)->frist, 55);
  EXPECT_EQ(gefunden(kVerein, NEWS_NACHRICHT), V{});
  EXPECT_EQ(gefunden(kGegner, NEWS_UNGELESEN), (V{0, 1}));
  EXPECT_EQ(gefunden(kVerein, NEWS_ANTWORT), (V{2}));

  ASSERT_TRUE(speichern(pfad("b.sav")));
  EXPECT_EQ(testhilfe::datei_lesen(pfad("a.sav")), testhilfe::datei_lesen(pfad("b.sav")));
}

TEST_F(NewsSpeichern, AClosedStoreLoadsClosed) {
  News_Datei_Schliessen();
  ASSERT_TRUE(speichern(pfad("zu.sav")));
  EXPECT_EQ(testhilfe::datei_lesen(pfad("zu.sav")), std::string("\0\1\0\0\0", 5));
  News_Datei_Oeffnen();
  ASSERT_TRUE(nachricht(kVerein, "weg damit"));
  ASSERT_TRUE(laden(pfad("zu.sav")));
  EXPECT_EQ(News_Erste(-1, NEWS_ALLE), -1);
  for (const auto& e : std::filesystem::directory_iterator(ordner_)) EXPECT_NE(e.path().extension(), ".nws");
}

TEST_F(NewsSpeichern, ADamagedSectionIsRefusedAndTheStoreStays) {
  ASSERT_TRUE(nachricht(kVerein, "Text"));
  ASSERT_TRUE(speichern(pfad("gut.sav")));
  const std::string gut = testhilfe::datei_lesen(pfad("gut.sav"));
  ASSERT_TRUE(nachricht(kGegner, "bleibt"));

  // Flag, format word, count, then the item: header 40, length, text, pairs.
  constexpr std::size_t kLaenge = 1 + 4 + 4 + 40;
  struct Fall {
    const char* name;
    std::size_t offset;
    char wert;
  };
  const Fall faelle[] = {
      {"format word", 1, 2},
      {"count", 5 + 1, 0x10},                                       // 4097 items
      {"text length", kLaenge + 2, 0x7F},                           // far beyond the longest text
      {"text end", kLaenge + 4 + 4, 'x'},                           // no zero after the text
      {"recipient", kLaenge + 4 + 5 + 3, static_cast<char>(0x80)},  // a negative team
  };
  for (const Fall& f : faelle) {
    std::string kaputt = gut;
    kaputt[f.offset] = f.wert;
    ASSERT_TRUE(Disk_Datei_Schreiben(pfad("kaputt.sav").c_str(), kaputt.data(), static_cast<uint32_t>(kaputt.size())));
    EXPECT_FALSE(laden(pfad("kaputt.sav"))) << f.name;
    EXPECT_EQ(gefunden(-1, NEWS_ALLE), (V{0, 1})) << f.name;
  }
}

}  // namespace
