// The series facts of a club: which sentence the head-to-head record picks at
// the 76 % and 81 % thresholds, runs named only beyond one match, the cut at
// the maximum number of lines, the sentences that need a competition, and the
// shares of the minute intervals.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/cp1252.h"
#include "league/statistik_serien.h"

namespace {

Statistik_Serien_Daten vergleich(int siege, int unentschieden, int niederlagen) {
  Statistik_Serien_Daten d;
  d.team = "Nordhafen";
  d.gegner = "Seeburg";
  d.ort = 1;
  d.mit_vergleich = true;
  d.siege = siege, d.unentschieden = unentschieden, d.niederlagen = niederlagen;
  return d;
}

bool enthaelt(const std::vector<std::string>& z, const std::string& satz) {
  return std::find(z.begin(), z.end(), satz) != z.end();
}

TEST(StatistikSerien, HeadToHeadPicksTheSentenceOfItsShares) {
  struct Fall {
    int w, d, l;
    const char* satz;  // "" = none
  };
  const Fall faelle[] = {
      {0, 3, 0, "Nordhafen spielte zuhause gegen Seeburg bislang nur unentschieden."},
      {0, 1, 0, ""},  // one meeting says nothing
      {0, 0, 2, "Nordhafen verlor bislang jedes Spiel zuhause gegen Seeburg."},
      {0, 1, 2, "Nordhafen konnte zuhause gegen Seeburg noch nie gewinnen."},
      {3, 0, 0, "Nordhafen gewann bislang jedes Spiel zuhause gegen Seeburg."},
      {2, 1, 0, "Nordhafen verlor noch kein Spiel zuhause gegen Seeburg."},
      {2, 0, 1, "Nordhafen spielte noch nie unentschieden zuhause gegen Seeburg."},
      // 80 % wins: the 76 % sentence.
      {8, 1, 1, "Nordhafen konnte zuhause gegen Seeburg 8 von 10 Spielen gewinnen."},
      // 19 of 25 = 76 % exactly still counts, 18 of 25 = 72 % no longer.
      {19, 3, 3, "Nordhafen konnte zuhause gegen Seeburg 19 von 25 Spielen gewinnen."},
      {3, 3, 19, "Nordhafen verlor zuhause gegen Seeburg 19 von 25 Spielen."},
      // 72 % wins + 12 % draws = 84 %: the 81 % sentence.
      {18, 3, 4, "Nordhafen verlor nur 4 von 25 direkten Vergleichen zuhause gegen Seeburg."},
      // 60 % + 20 % = 80 %: below 81, and the defeats with draws neither.
      {15, 5, 5, ""},
      {4, 3, 18, "Nordhafen konnte nur 4 von 25 direkten Vergleichen zuhause gegen Seeburg für sich entscheiden."_w},
      // Mostly draws: the 81 % sentences come first.
      {1, 8, 1, "Nordhafen verlor nur 1 von 10 direkten Vergleichen zuhause gegen Seeburg."},
  };
  for (const Fall& f : faelle) {
    const std::vector<std::string> z = Statistik_Serien_Zeilen(vergleich(f.w, f.d, f.l), 20);
    if (*f.satz) {
      ASSERT_EQ(z.size(), 1u) << f.w << "/" << f.d << "/" << f.l;
      EXPECT_EQ(z[0], f.satz);
    } else {
      EXPECT_TRUE(z.empty()) << f.w << "/" << f.d << "/" << f.l << ": " << z[0];
    }
  }
}

TEST(StatistikSerien, TheVenueChoosesTheWords) {
  Statistik_Serien_Daten d = vergleich(2, 0, 0);
  d.ort = 2;
  EXPECT_EQ(Statistik_Serien_Zeilen(d, 5)[0], "Nordhafen gewann bislang jedes Spiel bei Seeburg.");
  d.ort = 3;
  EXPECT_EQ(Statistik_Serien_Zeilen(d, 5)[0], "Nordhafen gewann bislang jedes Spiel gegen Seeburg.");
  // Without a match the record is not read.
  d.mit_vergleich = false;
  EXPECT_TRUE(Statistik_Serien_Zeilen(d, 5).empty());
}

TEST(StatistikSerien, RunsLongerThanOneMatchOnly) {
  Statistik_Serien_Daten d;
  d.team = "Nordhafen";
  d.gegner = "Seeburg";
  d.ort = 2;
  d.team_serien = d.gegner_serien = true;
  d.serien[SERIE_SIEGE] = 1;
  d.serien[SERIE_OHNE_NIEDERLAGE] = 2;
  d.gegner_serie[SERIE_OHNE_TOR] = 3;
  const std::vector<std::string> z = Statistik_Serien_Zeilen(d, 20);
  ASSERT_EQ(z.size(), 2u);
  EXPECT_EQ(z[0], "Nordhafen hat 2 Spiele in Folge auswärts nicht verloren."_w);
  EXPECT_EQ(z[1], "Seeburg hat 3 Spiele in Folge auswärts kein Tor erzielt."_w);
}

// A club with enough matches that many sentences apply.
Statistik_Serien_Daten viele_fakten() {
  Statistik_Serien_Daten d;
  d.team = "Nordhafen";
  d.ort = 3;
  d.mit_wettbewerb = true;
  d.team_serien = true;
  for (int32_t& s : d.serien) s = 4;
  d.st.spiele = 10;
  d.st.siege = 9;
  d.st.niederlagen = 1;
  d.st.tore = 30, d.st.chancen = 60, d.st.gegentore = 5, d.st.gegner_chancen = 20;
  d.st.spiele_mit_toren[3] = 10;
  d.st.spiele_mit_gegentoren[0] = 5, d.st.spiele_mit_gegentoren[1] = 5;
  d.minuten_ohne_gegentor = 400;
  return d;
}

TEST(StatistikSerien, TheMaximumCutsAndDropsEveryLaterSentence) {
  const std::vector<std::string> alle = Statistik_Serien_Zeilen(viele_fakten(), 100);
  ASSERT_GT(alle.size(), 10u);
  EXPECT_EQ(alle.back(), "Nordhafen ist bereits seit 400 Minuten ohne Gegentor.");
  for (int max : {0, 1, 5, 10}) {
    const std::vector<std::string> z = Statistik_Serien_Zeilen(viele_fakten(), max);
    ASSERT_EQ(z.size(), static_cast<std::size_t>(max));
    EXPECT_TRUE(std::equal(z.begin(), z.end(), alle.begin()));
  }
}

TEST(StatistikSerien, WithoutACompetitionTheSeasonSentencesAreLeftOut) {
  Statistik_Serien_Daten d = viele_fakten();
  d.st.letzter_sieg_position = 5;
  const std::vector<std::string> mit = Statistik_Serien_Zeilen(d, 100);
  EXPECT_TRUE(enthaelt(mit, "Nordhafen konnte bislang 9 der letzten 10 Spiele gewinnen."));
  EXPECT_TRUE(enthaelt(mit, "Den letzen Sieg in einem Spiel konnte Nordhafen in dieser Saison vor 5 Spielen feiern."));
  d.mit_wettbewerb = false;
  const std::vector<std::string> ohne = Statistik_Serien_Zeilen(d, 100);
  for (const std::string& s : ohne) {
    EXPECT_EQ(s.find("der letzten"), std::string::npos) << s;
    EXPECT_EQ(s.find("Den letzen Sieg"), std::string::npos) << s;
    EXPECT_EQ(s.find("ohne Gegentor."), std::string::npos) << s;
  }
  // The runs and the chances do not need one.
  EXPECT_TRUE(enthaelt(ohne, "Nordhafen hat 4 Spiele in Folge gewonnen."));
  EXPECT_TRUE(enthaelt(ohne, "Nordhafen konnte 50 Prozent der Chancen verwerten."));
}

TEST(StatistikSerien, ConcededGoalsAreSharesOfTheirOwnMatches) {
  // 10 matches by goals scored, but only 4 by goals conceded (the others
  // went to a shoot-out): 3 of 4 without a goal against is 75 %.
  Statistik_Serien_Daten d = viele_fakten();
  std::fill(std::begin(d.st.spiele_mit_gegentoren), std::end(d.st.spiele_mit_gegentoren), 0);
  d.st.spiele_mit_gegentoren[0] = 3;
  d.st.spiele_mit_gegentoren[2] = 1;
  const std::vector<std::string> z = Statistik_Serien_Zeilen(d, 100);
  EXPECT_TRUE(enthaelt(z, "Nordhafen blieb bislang in 3 Spielen ohne Gegentor."));
}

TEST(StatistikSerien, LeadsNeedTheMatchTheyName) {
  Statistik_Serien_Daten d = viele_fakten();
  d.st.erstes_tor = 9;
  d.fuehrung = {true, 2, 1, "Seeburg"};
  std::vector<std::string> z = Statistik_Serien_Zeilen(d, 100);
  auto it = std::find(z.begin(), z.end(), "In 9 von 10 Spielen ging Nordhafen in Führung."_w);
  ASSERT_NE(it, z.end());
  ASSERT_NE(it + 1, z.end());
  EXPECT_EQ(*(it + 1), "    Zuletzt beim 2:1 im Spiel gegen Seeburg.");
  d.fuehrung.gefunden = false;
  z = Statistik_Serien_Zeilen(d, 100);
  EXPECT_FALSE(enthaelt(z, "In 9 von 10 Spielen ging Nordhafen in Führung."_w));
  // No comeback at all needs no match.
  EXPECT_TRUE(enthaelt(z, "Nordhafen konnte noch nie einen Rückstand in einem Spiel noch in einen Sieg verwandeln."_w));
}

TEST(StatistikSerien, IntervalSharesAgainstTheirThresholds) {
  // 20 goals, 40 chances: the first quarter of an hour holds 2 goals (10 %),
  // the one from the 16th minute 8 (40 %, above 35 %), none after the 76th
  // (0 %, below 5 %). Goals on a boundary minute count once.
  Statistik_Serien_Daten d;
  d.team = "Nordhafen";
  d.st.spiele = 10;
  d.st.tore = 20, d.st.chancen = 40, d.st.gegentore = 0, d.st.gegner_chancen = 40;
  d.st.tore_minute[10] = 2;
  d.st.tore_minute[30] = 8;  // the 30th minute: only in 16.-30.
  d.st.tore_minute[50] = 10;
  for (int m = 1; m <= 80; m += 2) d.st.chancen_minute[m] = 1, d.st.gegner_chancen_minute[m] = 1;
  const std::vector<std::string> z = Statistik_Serien_Zeilen(d, 100);
  EXPECT_TRUE(enthaelt(z, "Besonders viele Tore gelangen Nordhafen zwischen der 16. und der 30.Minute."));
  EXPECT_TRUE(enthaelt(z, "    In diesen Minuten erzielte Nordhafen 8 von 20 Toren."));
  EXPECT_FALSE(enthaelt(z, "Besonders viele Tore gelangen Nordhafen zwischen der 31. und der 45.Minute."));
  EXPECT_FALSE(enthaelt(z, "Besonders wenig Tore gelangen Nordhafen zwischen der 1. und der 15.Minute."));
  EXPECT_TRUE(enthaelt(z, "Besonders wenig Tore gelangen Nordhafen zwischen der 76. und der 90.Minute."));
}

}  // namespace
