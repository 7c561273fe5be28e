// Injuries: the lottery's places, what a match can draw, and what an injury
// does to the player and tells his manager.
#include "model/spieler_verletzung.h"
#include "records/spieler_verletzungen.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "host/cp1252.h"
#include "spieler_welt.h"
#include "support/zwischenszenen.h"

namespace {

using welt::kFeldspieler;
using welt::kTorwart;
using welt::kVerein;

// Injuring a player who is still hurt hands back the injury he already has, so tests that draw
// repeatedly have to heal him between draws.
class SpielerVerletzung : public welt::KleineWelt {
 protected:
  void SetUp() override {
    KleineWelt::SetUp();
    ASSERT_TRUE(kommt(kTorwart, kVerein));
    ASSERT_TRUE(kommt(kFeldspieler, kVerein));
  }
  // Zero days left makes a player count as fit for the next draw. The injury number and the club's
  // flag for him are not written here.
  static void heilen(int spnr) { Spieler_Wert(SP_VERLETZUNG_TAGE, spnr, 0, WERT_SCHREIBEN); }
};

// Compares names byte for byte and gives -1 if no entry matches, which the caller must rule out
// before using the number.
int nummer_von(const char* name) {
  for (int nr = 0; nr < SP_VERLETZUNGEN; ++nr)
    if (std::string(Spieler_Verletzung_Name(nr)) == name) return nr;
  return -1;
}

TEST(SpielerVerletzungLose, LongInjuriesHaveFewPlacesAndMatchesOnlyTheirOwn) {
  // clang-format off
  const struct {
    const char* name;
    int alltag, spiel;
  } faelle[] = {
      {"Schürfwunde am Bein", 253, 0},  // two days at most, never in a match
      {"Leichte Zerrung", 243, 243},
      {"Kreuzbandriß", 0, 0},           // up to 255 days: never drawn
      {"Schienbeinbruch", 75, 75},
      {"Grippe", 238, 0},
  };
  // clang-format on
  for (const auto& f : faelle) {
    // The table's names are in code page 1252 and these literals in UTF-8, so a name with ü or ß
    // would not be found unconverted.
    const int nr = nummer_von(veltra::utf8_to_cp1252(f.name).c_str());
    ASSERT_GE(nr, 0) << f.name;
    EXPECT_EQ(Spieler_Verletzung_Lose(nr, false), f.alltag) << f.name;
    EXPECT_EQ(Spieler_Verletzung_Lose(nr, true), f.spiel) << f.name;
  }
  int alle = 0;
  for (int nr = 0; nr < SP_VERLETZUNGEN; ++nr) alle += Spieler_Verletzung_Lose(nr, false);
  EXPECT_LE(alle, SP_VERLETZUNG_LOSE);
}

TEST_F(SpielerVerletzung, AMatchDrawsOnlyTheInjuriesAMatchCanCause) {
  const std::set<int> moeglich = {2,  6,  13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
                                  23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 35};
  std::set<int> gezogen;
  for (int i = 0; i < 400; ++i) {
    const int nr = Spieler_Verletzen(kVerein, kFeldspieler, true);
    // This rules out -1 as well: a match call has to injure the fit player on each of the 400
    // attempts.
    ASSERT_EQ(moeglich.count(nr), 1u) << nr;
    gezogen.insert(nr);
    const Spieler_Verletzung_Eintrag& v = *Spieler_Verletzung(nr);
    const int32_t tage = Spieler_Wert(SP_VERLETZUNG_TAGE, kFeldspieler, 0, WERT_LESEN);
    ASSERT_GE(tage, v.min_tage);
    ASSERT_LE(tage, v.max_tage);
    heilen(kFeldspieler);
  }
  // Kreuzbandriß (33) cannot come up; most others do.
  EXPECT_EQ(gezogen.count(33), 0u);
  // The set above has 23 numbers; asking for at least 16 of them leaves room for rare injuries
  // that 400 draws may miss.
  EXPECT_GT(gezogen.size(), 15u);
}

TEST_F(SpielerVerletzung, AnInjuryMarksThePlayerAndAnInjuredOneKeepsHisInjury) {
  // A leftover treatment value is planted so that the 0 read below can only come from the new
  // injury resetting it.
  Spieler_Wert(SP_VERLETZUNG_BEHANDLUNG, kFeldspieler, 9, WERT_SCHREIBEN);
  const int nr = Spieler_Verletzen(kVerein, kFeldspieler, true);
  ASSERT_GE(nr, 0);
  EXPECT_EQ(Spieler_Wert(SP_VERLETZUNG, kFeldspieler, 0, WERT_LESEN), nr);
  EXPECT_EQ(Spieler_Wert(SP_VERLETZUNG_BEHANDLUNG, kFeldspieler, 0, WERT_LESEN), 0);
  EXPECT_TRUE(Teamspieler_Wert(TEAMSP_FLAGS, kVerein, kFeldspieler, 0, WERT_LESEN) & TEAMSP_FLAG_VERLETZT);
  const int32_t tage = Spieler_Wert(SP_VERLETZUNG_TAGE, kFeldspieler, 0, WERT_LESEN);
  // Neither kind of call may draw again while days remain: the number stays, and the days are
  // neither extended nor drawn anew.
  for (bool im_spiel : {true, false}) EXPECT_EQ(Spieler_Verletzen(kVerein, kFeldspieler, im_spiel), nr);
  EXPECT_EQ(Spieler_Wert(SP_VERLETZUNG_TAGE, kFeldspieler, 0, WERT_LESEN), tage);
}

TEST_F(SpielerVerletzung, OutsideAMatchAKeeperIsSparedTwoTimesInThree) {
  int verletzt = 0;
  for (int i = 0; i < 300; ++i) {
    if (Spieler_Verletzen(kVerein, kTorwart, false) >= 0) ++verletzt;
    // Without this, a keeper once hurt would return his old number on later attempts, and each of
    // those would count as a new injury.
    heilen(kTorwart);
  }
  // One in three of 300 attempts is about 100 injuries. The bounds lie 40 to either side, nearly
  // five standard deviations of about 8, so chance alone hardly ever breaks them.
  EXPECT_GT(verletzt, 60);
  EXPECT_LT(verletzt, 140);
}

class VerletzungMeldung : public welt::SpielerWelt {
 protected:
  void SetUp() override {
    SpielerWelt::SetUp();
    testhilfe::zwischenszenen_an([](int team) { return team == kVerein ? 1 : 0; });
  }
  void TearDown() override {
    // Switched off before the world is taken down, so the setting does not carry over into later
    // tests.
    testhilfe::zwischenszenen_aus();
    SpielerWelt::TearDown();
  }
};

TEST_F(VerletzungMeldung, TheManagerReadsWhereHisPlayerWasHurt) {
  ASSERT_TRUE(kommt(kFeldspieler, kVerein));
  for (int i = 0; i < 20; ++i) {
    ASSERT_GE(Spieler_Verletzen(kVerein, kFeldspieler, false), 0);
    Spieler_Wert(SP_VERLETZUNG_TAGE, kFeldspieler, 0, WERT_SCHREIBEN);
  }
  int training = 0, privat = 0;
  for (const std::string& text : nachrichten(kVerein)) {
    // With position 0, rfind matches only at the very start, so this is a prefix test.
    ASSERT_EQ(text.rfind("Spieler Spieler1 ", 0), 0u) << text;
    // Each condition adds 0 or 1, so the two counters together reach 20 when each text has one of
    // the two wordings.
    training += text.find(" verletzte sich ") != std::string::npos &&
                text.find("(Art der Verletzung: ") != std::string::npos;
    privat += text.find(" zog sich ") != std::string::npos;
  }
  EXPECT_EQ(training + privat, 20);
  EXPECT_GT(training, 0);
  EXPECT_GT(privat, 0);
  // Each injury plays its cut-scene with the news item's text.
  EXPECT_EQ(testhilfe::zwischenszenen(13), nachrichten(kVerein));
  // A computer club's injuries go to nobody.
  ASSERT_TRUE(kommt(2, welt::kGegner));
  ASSERT_GE(Spieler_Verletzen(welt::kGegner, 2, false), 0);
  int alle = 0;
  // Team -1 walks the news of all clubs, so a total still at 20 shows that the opponent's injury
  // added no item.
  for (int n = News_Erste(-1, NEWS_ALLE); n >= 0; n = News_Naechste()) ++alle;
  EXPECT_EQ(alle, 20);
  EXPECT_EQ(testhilfe::zwischenszenen(13).size(), 20u);
}

}  // namespace
