// The season calendar's columns: without the magnifier they cover the whole
// season without gap or overlap in weeks of a short and a long column, the
// long one from Thursday; with it they are 104 single days inside the season.
#include <gtest/gtest.h>

#include "records/kalender_spalten.h"
#include "records/kalender.h"

namespace {

TEST(KalenderSpalten, CoverTheSeasonInHalfWeeksForEveryStartDay) {
  for (const bool schalt : {false, true}) {
    for (int32_t start = SAMSTAG; start <= FREITAG; ++start) {
      Kalender_Spalte s[KALENDER_SPALTEN];
      Kalender_Spalten_Berechnen(start, schalt, false, 0, s);
      SCOPED_TRACE(testing::Message() << "weekday " << start << " leap " << schalt);
      EXPECT_EQ(s[0].erster_tag, 0);
      EXPECT_EQ(s[KALENDER_SPALTEN - 1].letzter_tag, schalt ? 365 : 364);
      for (int i = 0; i < KALENDER_SPALTEN; ++i) {
        const int laenge = s[i].letzter_tag - s[i].erster_tag + 1;
        if (i > 0) {
          EXPECT_EQ(s[i].erster_tag, s[i - 1].letzter_tag + 1) << i;
        }
        if (i < KALENDER_SPALTEN - 1) {
          EXPECT_TRUE(laenge == 3 || laenge == 4) << i << ": " << laenge;
        }
        if (i % 2 == 1 && i < KALENDER_SPALTEN - 1) {
          EXPECT_EQ(s[i].letzter_tag - s[i - 1].erster_tag + 1, 7) << i;
        }
      }
      // A season starting on a Thursday opens with its long half, one
      // starting on a Monday with the short one.
      const int erste = s[0].letzter_tag - s[0].erster_tag + 1;
      if (start == DONNERSTAG) {
        EXPECT_EQ(erste, 4);
      }
      if (start == MONTAG) {
        EXPECT_EQ(erste, 3);
      }
    }
  }
}

TEST(KalenderSpalten, TheMagnifierShowsSingleDaysInsideTheSeason) {
  struct Fall {
    int32_t gewaehlt;
    bool schalt;
    int32_t erster;
  };
  const Fall faelle[] = {
      {0, false, 0}, {34, false, 0}, {100, false, 66}, {364, false, 261}, {365, true, 262}, {-5, false, 0},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(Kalender_Lupe_Erster_Tag(f.gewaehlt, f.schalt), f.erster) << f.gewaehlt;
    Kalender_Spalte s[KALENDER_SPALTEN];
    Kalender_Spalten_Berechnen(DONNERSTAG, f.schalt, true, Kalender_Lupe_Erster_Tag(f.gewaehlt, f.schalt), s);
    for (int i = 0; i < KALENDER_SPALTEN; ++i) {
      EXPECT_EQ(s[i].erster_tag, f.erster + i);
      EXPECT_EQ(s[i].letzter_tag, s[i].erster_tag);
    }
  }
  // A first day from elsewhere is kept inside the season too.
  Kalender_Spalte s[KALENDER_SPALTEN];
  Kalender_Spalten_Berechnen(DONNERSTAG, false, true, 300, s);
  EXPECT_EQ(s[KALENDER_SPALTEN - 1].letzter_tag, 364);
}

}  // namespace
