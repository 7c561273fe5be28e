#include "economy/post.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "records/bank.h"
#include "economy/bank_kredit.h"
#include "records/news.h"
#include "heute.h"
#include "host/host.h"
#include "menu/menue.h"
#include "model/kleine_welt.h"
#include "records/manager.h"
#include "records/team.h"
#include "records/wert_zugriff.h"
#include "platform/registry.h"
#include "support/umgebung.h"

namespace {

using welt::kGegner;
using welt::kVerein;

// Two managers, at FC Nordheim and SV Suedhafen, and an open news store.
class Post : public welt::KleineWelt {
 protected:
  void SetUp() override {
    KleineWelt::SetUp();
    ordner_ = testhilfe::temp_ordner("post");
    std::snprintf(App_Pfade.anwendung, sizeof App_Pfade.anwendung, "%s", ordner_.c_str());
    testhilfe::heute_setzen(40);
    Manager_Neuer_Mitspieler(kVerein, "Erste");
    Manager_Neuer_Mitspieler(kGegner, "Zweite");
    News_Datei_Oeffnen();
    host::log_clear_captured();
  }
  void TearDown() override {
    Menue_Screen.aktiv = 0;
    Bank_Listen_Befreien();
    News_Datei_Schliessen();
    App_Pfade.anwendung[0] = 0;
    testhilfe::heute_setzen(0);
    KleineWelt::TearDown();
  }
  static std::vector<std::string> texte(int32_t team, uint32_t filter) {
    std::vector<std::string> t;
    for (int i : News_Post_Liste(team, filter)) t.push_back(News_Text(i));
    return t;
  }
  // A managed club's name as the game shows it, underlined.
  static std::string name(int32_t team) { return Team_String(TEAM_NAME, team, nullptr, WERT_LESEN); }
  std::string ordner_;
};

using T = std::vector<std::string>;

// Typed text may hold anything a format would act on; it arrives as typed and
// only with the chosen manager.
TEST_F(Post, AMailArrivesWithTheOtherManagerAsTyped) {
  const std::string text = News_Post_Anfang(kVerein) + ": 100%s sicher %n %d";
  EXPECT_EQ(News_Post_Anfang(kVerein), "Nachricht von Erste, " + name(kVerein));
  ASSERT_TRUE(News_Post_Senden(kVerein, kGegner, text));
  EXPECT_EQ(texte(kGegner, NEWS_NACHRICHT), (T{text}));
  EXPECT_EQ(texte(kVerein, NEWS_NACHRICHT), T{});
  const int i = News_Post_Liste(kGegner, NEWS_NACHRICHT).at(0);
  EXPECT_EQ(News_Absender(i), kVerein);
  EXPECT_EQ(News_Wort(i, kGegner), NEWS_UNGELESEN | NEWS_NACHRICHT);

  // "An alle" reaches every manager.
  ASSERT_TRUE(News_Post_Senden(kGegner, -1, "Rundbrief"));
  EXPECT_EQ(texte(kVerein, NEWS_NACHRICHT), (T{"Rundbrief"}));
}

TEST_F(Post, TheListRunsOldestFirst) {
  testhilfe::heute_setzen(50);
  ASSERT_TRUE(News_Printf(kVerein, "%s", "spaet"));
  testhilfe::heute_setzen(45);
  ASSERT_TRUE(News_Printf(kVerein, "%s", "frueh"));
  EXPECT_EQ(texte(kVerein, NEWS_NACHRICHT), (T{"frueh", "spaet"}));
}

// A question waits for its answer: deleting it first is refused and changes
// nothing; once answered the asker gets the answer with the question's block,
// and the item that says how it was answered can be deleted.
TEST_F(Post, AQuestionIsDeletableOnlyAfterItIsAnswered) {
  News_Frage frage{5, kVerein, kGegner, 70, 250000, 6, 12, -1};
  ASSERT_TRUE(News_Schreiben(kVerein, kGegner, -1, NEWS_FRAGE | NEWS_NACHRICHT, &frage, "%s", "Kredit?"));
  const int i = News_Post_Liste(kGegner, NEWS_NACHRICHT).at(0);

  ASSERT_NE(News_Post_Loeschen(i, kGegner), nullptr);
  EXPECT_STREQ(News_Post_Loeschen(i, kGegner), "Bitte beantworten Sie erst die Frage.");
  EXPECT_EQ(texte(kGegner, NEWS_NACHRICHT), (T{"Kredit?"}));

  ASSERT_TRUE(News_Post_Beantworten(i, kGegner, true));
  EXPECT_FALSE(News_Post_Beantworten(i, kGegner, false));
  EXPECT_EQ(texte(kGegner, NEWS_NACHRICHT), (T{"Kredit? (mit Ja beantwortet)"}));
  const std::vector<int> antworten = News_Post_Liste(kVerein, NEWS_ANTWORT);
  ASSERT_EQ(antworten.size(), 1u);
  EXPECT_EQ(News_Text(antworten[0]), "(" + name(kGegner) + " sagt ja!)");
  EXPECT_EQ(News_Frage_Von(antworten[0])->antwort, 1);
  EXPECT_EQ(News_Frage_Von(antworten[0])->betrag, 250000);

  const int beantwortet = News_Post_Liste(kGegner, NEWS_NACHRICHT).at(0);
  EXPECT_EQ(News_Post_Loeschen(beantwortet, kGegner), nullptr);
  EXPECT_EQ(texte(kGegner, NEWS_NACHRICHT), T{});
}

TEST_F(Post, ANoIsSentBackAsNo) {
  News_Frage frage{5, kVerein, kGegner, 70, 1000, 6, 12, -1};
  ASSERT_TRUE(News_Schreiben(kVerein, kGegner, -1, NEWS_FRAGE | NEWS_NACHRICHT, &frage, "%s", "Kredit?"));
  ASSERT_TRUE(News_Post_Beantworten(News_Post_Liste(kGegner, NEWS_NACHRICHT).at(0), kGegner, false));
  EXPECT_EQ(texte(kGegner, NEWS_NACHRICHT), (T{"Kredit? (mit Nein beantwortet)"}));
  const std::vector<int> antworten = News_Post_Liste(kVerein, NEWS_ANTWORT);
  ASSERT_EQ(antworten.size(), 1u);
  EXPECT_EQ(News_Text(antworten[0]), "(" + name(kGegner) + " sagt nein!)");
  EXPECT_EQ(News_Frage_Von(antworten[0])->antwort, 0);
}

// Clearing the whole list leaves an open question, which must be answered
// first; marking all read leaves every item in place.
TEST_F(Post, ClearingAllKeepsOpenQuestionsAndMarkingAllReadKeepsEverything) {
  News_Frage frage{5, kVerein, kGegner, 70, 1000, 6, 12, -1};
  ASSERT_TRUE(News_Schreiben(kVerein, kGegner, -1, NEWS_FRAGE | NEWS_NACHRICHT, &frage, "%s", "Kredit?"));
  ASSERT_TRUE(News_Printf(kGegner, "%s", "Tabelle"));
  ASSERT_TRUE(News_Printf(kVerein, "%s", "Fremd"));

  News_Post_Alle_Gelesen(kGegner);
  EXPECT_EQ(texte(kGegner, NEWS_UNGELESEN), T{});
  EXPECT_EQ(texte(kGegner, NEWS_NACHRICHT), (T{"Kredit?", "Tabelle"}));
  EXPECT_EQ(texte(kVerein, NEWS_UNGELESEN), (T{"Fremd"}));

  News_Post_Alle_Loeschen(kGegner);
  EXPECT_EQ(texte(kGegner, NEWS_NACHRICHT), T{});
  EXPECT_EQ(texte(kGegner, NEWS_FRAGE), (T{"Kredit?"}));
  EXPECT_EQ(texte(kVerein, NEWS_NACHRICHT), (T{"Fremd"}));
}

TEST_F(Post, ShowingAnItemMarksItReadForThatManagerOnly) {
  ASSERT_TRUE(News_Printf(-1, "%s", "An alle"));
  const int i = News_Post_Liste(kVerein, NEWS_NACHRICHT).at(0);
  News_Post_Gelesen(i, kVerein);
  EXPECT_EQ(News_Wort(i, kVerein), NEWS_NACHRICHT);
  EXPECT_EQ(News_Wort(i, kGegner), NEWS_UNGELESEN | NEWS_NACHRICHT);
}

// A loan asked of another manager arrives with him as a question carrying the
// terms; his yes goes back to the asker with the same terms for the arbiter.
TEST_F(Post, ALoanRequestReachesTheLenderAndHisAnswerTheAsker) {
  Bank_Listen_Anlegen();
  EXPECT_EQ(Bank_Kredit_Anfragen(kVerein, kGegner, 0, 5, 12), nullptr);
  EXPECT_EQ(Bank_Kredit_Anfragen(kVerein, kVerein, 1000, 5, 12), nullptr);
  const char* bescheid = Bank_Kredit_Anfragen(kVerein, kGegner, 250000.4f, 7, 24);
  ASSERT_NE(bescheid, nullptr);
  EXPECT_NE(std::string(bescheid).find("Sobald " + name(kGegner) + " geantwortet hat"), std::string::npos);

  const std::vector<int> fragen = News_Post_Liste(kGegner, NEWS_FRAGE);
  ASSERT_EQ(fragen.size(), 1u);
  const std::string text = News_Text(fragen[0]);
  EXPECT_EQ(text.rfind(name(kVerein) + " bittet Sie um einen Kredit", 0), 0u) << text;
  EXPECT_NE(text.find(", 24 Monat Laufzeit, 7% Zinsen"), std::string::npos) << text;
  const News_Frage f = *News_Frage_Von(fragen[0]);
  EXPECT_EQ(f.art, 5);
  EXPECT_EQ(f.fragender, kVerein);
  EXPECT_EQ(f.gefragter, kGegner);
  EXPECT_EQ(f.frist, 70);
  EXPECT_EQ(f.betrag, 250000);
  EXPECT_EQ(f.zins, 7);
  EXPECT_EQ(f.monate, 24);

  ASSERT_TRUE(News_Post_Beantworten(fragen[0], kGegner, true));
  const std::vector<int> antworten = News_Post_Liste(kVerein, NEWS_ANTWORT);
  ASSERT_EQ(antworten.size(), 1u);
  EXPECT_EQ(News_Frage_Von(antworten[0])->antwort, 1);
  EXPECT_EQ(News_Frage_Von(antworten[0])->betrag, 250000);
}

// While the managers are at their menus every stored item updates the
// mailbox; a routine that answers questions while it walks the store must
// still find every item of its walk.
TEST_F(Post, AnItemWrittenAtTheMenusKeepsAWalkInProgress) {
  for (const char* t : {"eins", "zwei", "drei"}) ASSERT_TRUE(News_Printf(kVerein, "%s", t));
  Menue_Screen.aktiv = 1;
  std::vector<std::string> gelesen;
  for (int i = News_Erste(kVerein, NEWS_NACHRICHT); i != -1 && gelesen.size() < 10; i = News_Naechste()) {
    gelesen.emplace_back(News_Text(i));
    ASSERT_TRUE(News_Printf(kGegner, "%s", "Antwort"));
  }
  EXPECT_EQ(gelesen, (T{"eins", "zwei", "drei"}));
}

}  // namespace

// The news list holds at most 140 rows: the oldest items leave it (they lose
// the list's bit for this manager only), and a row's "Ereignis löschen"
// takes its item out of his list while the other manager keeps it.
TEST_F(Post, TheNewsListKeepsTheNewest140AndARowIsDeletedForItsManagerOnly) {
  News_Liste_Zuruecksetzen();
  for (int n = 0; n < 145; ++n) ASSERT_TRUE(News_Schreiben(-1, -1, -1, NEWS_NACHRICHT, nullptr, "Meldung %d", n));
  const std::vector<News_Listenzeile> zeilen = News_Bauen(kVerein, NEWS_NACHRICHT);
  ASSERT_EQ(zeilen.size(), static_cast<std::size_t>(NEWS_LISTE_MAX));
  EXPECT_NE(zeilen.front().text.find("^tl0110Meldung 5"), std::string::npos) << zeilen.front().text;
  EXPECT_NE(zeilen.back().text.find("^tl0110Meldung 144"), std::string::npos) << zeilen.back().text;
  EXPECT_EQ(News_Post_Liste(kGegner, NEWS_NACHRICHT).size(), 145u) << "the other manager's list is his own";
  // A filter of -1 builds with the one used last.
  EXPECT_EQ(News_Bauen(kVerein, NEWS_ALLE).size(), static_cast<std::size_t>(NEWS_LISTE_MAX));

  News_Zeile_Loeschen(zeilen.back(), kVerein);
  const std::vector<News_Listenzeile> danach = News_Bauen(kVerein, NEWS_NACHRICHT);
  ASSERT_EQ(danach.size(), static_cast<std::size_t>(NEWS_LISTE_MAX - 1));
  EXPECT_NE(danach.back().text.find("Meldung 143"), std::string::npos);
  EXPECT_EQ(News_Wort(zeilen.back().index, kGegner) & NEWS_NACHRICHT, NEWS_NACHRICHT);
}
