// The club comparison: where a club's crest stands on the chart, in which
// column, and what the scales beside it read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/league/teamvergleich.h"

namespace {

// Gives the clubs the numbers 10, 11, 12 and so on, one for each value, and leaves everything else
// at its default for Ligen_Teamvergleich_Platzieren to fill in. The position in werte is therefore
// the index to use in y and spalte as well.
Teamvergleich_Chart chart(std::vector<int32_t> werte) {
  Teamvergleich_Chart c;
  for (std::size_t i = 0; i < werte.size(); ++i) c.teams.push_back(static_cast<int32_t>(10 + i));
  // Moved only after the loop, which still needs the size of werte.
  c.werte = std::move(werte);
  return c;
}

TEST(TeamvergleichChart, TheBestValueStandsOnTopTheWorstAtTheBottomTheRestInProportion) {
  Teamvergleich_Chart c = chart({50, 150, 100, 0});
  Ligen_Teamvergleich_Platzieren(&c, -1, true, {});
  EXPECT_EQ(c.y[1], TEAMVERGLEICH_Y_OBEN);
  EXPECT_EQ(c.y[3], TEAMVERGLEICH_Y_UNTEN);
  // The minimum is 0 here, so each value is its own distance from the bottom. Multiplying before
  // the integer division matters: 100 / 150 alone would be 0.
  EXPECT_EQ(c.y[2], TEAMVERGLEICH_Y_UNTEN - 100 * TEAMVERGLEICH_HUB / 150);
  EXPECT_EQ(c.y[0], TEAMVERGLEICH_Y_UNTEN - 50 * TEAMVERGLEICH_HUB / 150);
  // Sorted by value: the columns are the ranks.
  EXPECT_EQ(c.spalte, (std::vector<int>{2, 0, 1, 3}));
  EXPECT_EQ(c.min, 0);
  EXPECT_EQ(c.max, 150);
  EXPECT_FALSE(c.kleiner_oben);
}

TEST(TeamvergleichChart, CardsAgeAndMarksPutTheSmallestOnTopAndMarksCountInTenths) {
  struct Fall {
    int art;
    bool kleiner_oben, zehntel;
  };
  // Only art 30 counts in tenths. The last three rows, -1 among them, keep the largest value on
  // top.
  const Fall faelle[] = {{4, true, false}, {5, true, false},   {6, true, false},   {24, true, false}, {27, true, false},
                         {30, true, true}, {26, false, false}, {99, false, false}, {-1, false, false}};
  for (const Fall& f : faelle) {
    // The smallest value stands at index 0 and the largest at index 1, so y[0] and y[1] tell which
    // end is up.
    Teamvergleich_Chart c = chart({23, 41, 30});
    Ligen_Teamvergleich_Platzieren(&c, f.art, true, {});
    EXPECT_EQ(c.kleiner_oben, f.kleiner_oben) << f.art;
    EXPECT_EQ(c.zehntel, f.zehntel) << f.art;
    EXPECT_EQ(c.y[0] == TEAMVERGLEICH_Y_OBEN, f.kleiner_oben) << f.art;
    EXPECT_EQ(c.y[1] == TEAMVERGLEICH_Y_OBEN, !f.kleiner_oben) << f.art;
  }
}

TEST(TeamvergleichChart, EqualOrZeroValuesAllStandAtTheBottom) {
  // The first set has no spread to divide by. The second has one, but its largest value is 0, and
  // that alone puts all the crests at the bottom.
  for (const std::vector<int32_t>& werte : {std::vector<int32_t>{7, 7, 7}, std::vector<int32_t>{0, -5, -2}}) {
    Teamvergleich_Chart c = chart(werte);
    Ligen_Teamvergleich_Platzieren(&c, -1, true, {});
    for (int y : c.y) EXPECT_EQ(y, TEAMVERGLEICH_Y_UNTEN);
  }
}

TEST(TeamvergleichChart, ColumnsFollowTheTablePlaceUnlessSortedByValueOrUnplaced) {
  Teamvergleich_Chart c = chart({10, 30, 20, 5});
  // Equal values keep the competition's order among the ranks.
  Ligen_Teamvergleich_Platzieren(&c, -1, false, {3, 1, -1, 0});
  // The third club has place -1 and falls back to its rank by value: 20 comes second after 30, so
  // column 1, which it shares with the club placed there.
  EXPECT_EQ(c.spalte, (std::vector<int>{3, 1, 1, 0}));
  Teamvergleich_Chart gleich = chart({4, 4, 4});
  Ligen_Teamvergleich_Platzieren(&gleich, -1, true, {});
  EXPECT_EQ(gleich.spalte, (std::vector<int>{0, 1, 2}));
}

TEST(TeamvergleichSkala, ShortLabelsForMillionsThousandsAndTenths) {
  struct Fall {
    int32_t wert;
    bool zehntel;
    const char* text;
  };
  // Values are cut off, not rounded: 1250000 reads 1,2M and 999999 reads 999T. Whole numbers are
  // padded to three characters before the T.
  const Fall faelle[] = {{1250000, false, "1,2M"}, {45000, false, " 45T"}, {999, false, "999"},
                         {7, false, "  7"},        {1000, false, "  1T"},  {999999, false, "999T"},
                         {1000001, false, "1,0M"}, {47, true, "4,7"},      {0, true, "0,0"}};
  for (const Fall& f : faelle) EXPECT_EQ(Ligen_Teamvergleich_Skala_Text(f.wert, f.zehntel), f.text) << f.wert;
}

TEST(TeamvergleichSkala, TenLabelsFromTheLargestValueDownwardsOrOneForAFlatChart) {
  // From 1080 to 0 in nine steps of 120 gives ten labels, 12 pixels apart between 293 and 401. The
  // first reads 1T because 1080 is cut to thousands.
  Teamvergleich_Chart c = chart({0, 1080});
  Ligen_Teamvergleich_Platzieren(&c, -1, true, {});
  const std::vector<Teamvergleich_Skala_Zeile> s = Ligen_Teamvergleich_Skala(c);
  ASSERT_EQ(s.size(), 10u);
  EXPECT_EQ(s.front().text, "  1T");
  EXPECT_EQ(s.front().y, 293 - TEAMVERGLEICH_DY);
  EXPECT_EQ(s[1].text, "960");
  EXPECT_EQ(s.back().text, "  0");
  EXPECT_EQ(s.back().y, 401 - TEAMVERGLEICH_DY);

  // Smaller values on top: the largest is written at the bottom.
  Teamvergleich_Chart karten = chart({0, 1080});
  Ligen_Teamvergleich_Platzieren(&karten, 4, true, {});
  const std::vector<Teamvergleich_Skala_Zeile> k = Ligen_Teamvergleich_Skala(karten);
  ASSERT_EQ(k.size(), 10u);
  // The labels still run from the largest value down; only their heights are reversed.
  EXPECT_EQ(k.front().y, 401 - TEAMVERGLEICH_DY);
  EXPECT_EQ(k.front().text, "  1T");

  // A spread of 1 has just two whole values, so there are two labels instead of ten.
  Teamvergleich_Chart eins = chart({3, 4});
  Ligen_Teamvergleich_Platzieren(&eins, -1, true, {});
  const std::vector<Teamvergleich_Skala_Zeile> e = Ligen_Teamvergleich_Skala(eins);
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0].text, "  4");
  EXPECT_EQ(e[1].text, "  3");

  Teamvergleich_Chart flach = chart({45000, 45000});
  Ligen_Teamvergleich_Platzieren(&flach, -1, true, {});
  const std::vector<Teamvergleich_Skala_Zeile> f = Ligen_Teamvergleich_Skala(flach);
  ASSERT_EQ(f.size(), 1u);
  // The single label stands at the bottom, where equal values put their crests too.
  EXPECT_EQ(f[0].y, 401 - TEAMVERGLEICH_DY);
  EXPECT_EQ(f[0].text, " 45T");
}

TEST(TeamvergleichBeschriftung, OneStrengthByNameSeveralByShortForms) {
  EXPECT_EQ(Ligen_Teamvergleich_Staerke_Beschriftung(TEAMVERGLEICH_TECHNIK), "Technik");
  // 15 sets all four strength bits. The short forms follow a fixed order, and a single bit gives
  // the full word instead.
  EXPECT_EQ(Ligen_Teamvergleich_Staerke_Beschriftung(15), "Kond.,Intell.,Techn.,Form");
  EXPECT_EQ(Ligen_Teamvergleich_Staerke_Beschriftung(TEAMVERGLEICH_KONDITION | TEAMVERGLEICH_FORM), "Kond.,Form");
  // Stops the test here on a null result, before the next line reads through the pointer.
  ASSERT_NE(Ligen_Teamvergleich_Kriterium(23), nullptr);
  EXPECT_STREQ(Ligen_Teamvergleich_Kriterium(23)->beschriftung, "Selbst vorbei geschoss.");
  EXPECT_EQ(Ligen_Teamvergleich_Kriterium(9)->art, TEAMVERGLEICH_TRANSFERS);
  // Numbers without a criterion, such as 2 and 32, give a null pointer.
  EXPECT_EQ(Ligen_Teamvergleich_Kriterium(2), nullptr);
  EXPECT_EQ(Ligen_Teamvergleich_Kriterium(32), nullptr);
}

}  // namespace
