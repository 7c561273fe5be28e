// The ticker's list geometry and the competition buttons, which wrap at both
// ends of the day's competitions.
#include <gtest/gtest.h>

#include "screens/matchview/wettbewerb_screen.h"

namespace {

TEST(TickerLayout, RowHeightsFollowTheRowCountAndTheTableMode) {
  struct Fall {
    int zeilen;
    bool tabelle;
    int hoehe;
  };
  // Without the table the height drops between 15 and 16 rows and again between 16 and 17, so the
  // cases sit on both sides of each step; with it, 14 holds throughout.
  const Fall faelle[] = {
      {9, false, 24}, {15, false, 24}, {16, false, 22}, {17, false, 10}, {18, false, 10},
      {9, true, 14},  {16, true, 14},  {18, true, 14},  {0, false, 24},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.zeilen << (f.tabelle ? " rows, table" : " rows, results"));
    // For example, 16 result rows of 22 take 352, so the first starts at 240 - 176 = 64; no rows
    // gives 240.
    const Spieltag_Layout l = Spieltag_Tabelle_Layout(f.zeilen, f.tabelle);
    EXPECT_EQ(l.zeilen_hoehe, f.hoehe);
    // Centred on the page's middle row.
    EXPECT_EQ(l.oben, 240 - f.zeilen * f.hoehe / 2);
  }
}

TEST(TickerWettbewerbe, TheArrowsWrapAtBothEnds) {
  struct Fall {
    int index, anzahl, richtung, erwartet;
  };
  // Back from 0 of 3 lands on 2; a single competition stays at 0, and an empty day must also give
  // 0.
  const Fall faelle[] = {
      {0, 3, -1, 2}, {2, 3, 1, 0}, {1, 3, 1, 2}, {1, 3, -1, 0}, {0, 1, 1, 0}, {0, 1, -1, 0}, {0, 0, 1, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.index << " of " << f.anzahl << " by " << f.richtung);
    EXPECT_EQ(Spieltag_Wettbewerb_Blaettern(f.index, f.anzahl, f.richtung), f.erwartet);
  }
}

TEST(TickerErgebnisse, ARowNamesHomeAndGoalsThenTheDashAwayGoalsAndClubAndLaterTheHalfTimeScore) {
  // With the seventh argument false, the last three must leave no trace in the text.
  EXPECT_EQ(Spieltag_Ergebnis_Zeile(1234, false, "Nordheim", 2, "Suedhafen", 1, false, 0, 0, 0x2a),
            "^c01234^tl0004Nordheim 2^tl0190-  1 Suedhafen");
  // Here the second argument turns ^c into ^ic, and the seventh appends 0x2a as eight hex digits
  // and the score.
  EXPECT_EQ(Spieltag_Ergebnis_Zeile(1234, true, "Nordheim", 2, "Suedhafen", 1, true, 1, 0, 0x2a),
            "^ic01234^tl0004Nordheim 2^tl0190-  1 Suedhafen^x0x0000002a^tr0378(1:0)");
}

}  // namespace
