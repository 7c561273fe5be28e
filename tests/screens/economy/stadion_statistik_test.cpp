// The stadium's statistics page: the board's value range and points, and the
// texts of the home-match panels.
#include "screens/economy/stadion_statistik.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "records/stadion.h"

namespace {

// Widening moves both bounds outwards by one per step, so the range grows by two at a time and
// keeps its middle. The second case has its maximum in the middle of the list, so taking just the
// first and last value would fail.
TEST(StadionStatistikKurve, TheRangeWidensStepByStepUntilTenTimesItReachesTheBoardHeight) {
  struct Fall {
    std::vector<int32_t> werte;
    int hoehe;
    int32_t min, max;
  };
  const Fall faelle[] = {
      // Flat: 10 x (2k) must reach 196 - 4 = 192, so k = 10.
      {{5000, 5000, 5000}, 196, 4990, 5010},
      // Already wide enough: the extremes as they are.
      {{100, 400, 250}, 196, 100, 400},
      // A range of 18 gives 180 < 192: one step on each side.
      {{10, 28}, 196, 9, 29},
      // Ten times 19 is 190 < 192, 21 gives 210.
      {{0, 19}, 196, -1, 20},
  };
  // The first value of each case differs, so printing it on a failure tells which case broke.
  for (const Fall& f : faelle) {
    int32_t min = 0, max = 0;
    Stadion_Statistik_Kurve_Bereich(f.werte.data(), static_cast<int>(f.werte.size()), f.hoehe, &min, &max);
    EXPECT_EQ(min, f.min) << f.werte[0];
    EXPECT_EQ(max, f.max) << f.werte[0];
    // The rule itself, checked apart from the table: for the flat case 10 * 20 = 200, at least
    // 192.
    EXPECT_GE(10 * (max - min), f.hoehe - 4);
  }
}

TEST(StadionStatistikKurve, PointsSpanTheBoardInsideItsMarginsLargerValuesHigher) {
  int x = 0, y = 0;
  // The highest value at the first of five places lands in the top left corner, 11 pixels in and
  // 12 down, since y grows downwards.
  Stadion_Statistik_Kurve_Punkt(0, 5, 400, 100, 400, 6, 44, 388, 194, &x, &y);
  EXPECT_EQ(x, 6 + 11);
  EXPECT_EQ(y, 44 + 12);
  Stadion_Statistik_Kurve_Punkt(4, 5, 100, 100, 400, 6, 44, 388, 194, &x, &y);
  EXPECT_EQ(x, 6 + 388 - 11);
  EXPECT_EQ(y, 44 + 194 - 12);
  // Five points leave four gaps: x = 17 + 2 * 366 / 4 = 200. The value lies 150 below the maximum
  // in a range of 300, so y = 56 + 150 * 170 / 300 = 141.
  Stadion_Statistik_Kurve_Punkt(2, 5, 250, 100, 400, 6, 44, 388, 194, &x, &y);
  EXPECT_EQ(x, 6 + 11 + 2 * (388 - 22) / 4);
  EXPECT_EQ(y, 44 + 12 + 150 * (194 - 24) / 300);
}

TEST(StadionStatistikTexte, OneMatchIsSingularEveryOtherCountPlural) {
  EXPECT_EQ(Stadion_Statistik_Spiele(1), "1 Spiel");
  EXPECT_EQ(Stadion_Statistik_Spiele(0), "0 Spiele");
  EXPECT_EQ(Stadion_Statistik_Spiele(2), "2 Spiele");
  // 11 ends in the digit 1 and still takes the plural.
  EXPECT_EQ(Stadion_Statistik_Spiele(11), "11 Spiele");
}

// The attendance's detail line tells the match's temperature with it.
TEST(StadionStatistikTexte, TheAttendanceLineNamesTheTemperature) {
  EXPECT_EQ(Stadion_Statistik_Detail(0, 23456, -1, 17), " Zuschauer: 23456, 17 Grad.");
  EXPECT_EQ(Stadion_Statistik_Detail(0, 800, -1, -3), " Zuschauer: 800, -3 Grad.");
  // The temperature is passed here too, but this line leaves it out.
  EXPECT_EQ(Stadion_Statistik_Detail(4, 80, -1, 17), " Zustand des Stadions: 80 %");
}

TEST(StadionStatistikTexte, PanelsOfASlotWithAndWithoutHomeMatches) {
  Stadion_Saison s;
  for (int8_t& w : s.wettbewerb) w = -1;
  s.wettbewerb[0] = 3;
  s.wettbewerb[2] = 7;
  s.heimspiele[0] = 3;
  // 30001 over 3 matches is 10000.33; the average is expected as the whole number 10000.
  s.zuschauer[0] = 30001;
  s.einnahmen[0] = 90000;
  s.hoechste_zuschauer[0] = 12500;
  s.tag_zuschauer[0] = 40;
  std::strcpy(s.gast_zuschauer[0], "SV Beispiel");
  s.tore_zuschauer[0][0] = 2;
  s.tore_zuschauer[0][1] = 1;
  s.hoechste_einnahme[0] = 40000.0f;
  s.tag_einnahme[0] = 47;
  std::strcpy(s.gast_einnahme[0], "FC Muster");
  // The result of the record match is still awaited.
  s.tore_einnahme[0][0] = s.tore_einnahme[0][1] = 0xFF;

  const Stadion_Statistik_Texte liga = Stadion_Statistik_Slot_Texte(s, 0, -1);
  EXPECT_EQ(liga.spiele, "3 Spiele");
  // rfind with position 0 matches only at the start of the text, so what follows the prefix is
  // left open.
  EXPECT_EQ(liga.schnitt.rfind("Zuschauer:10000^tl0105Einnahmen:", 0), 0u) << liga.schnitt;
  EXPECT_EQ(liga.zuschauer.rfind("12500 Zusch.^tr0150(", 0), 0u) << liga.zuschauer;
  EXPECT_NE(liga.zuschauer.find("^tl0175SV Beispiel ^tl0300(2:1)"), std::string::npos) << liga.zuschauer;
  EXPECT_NE(liga.einnahme.find("^tl0175FC Muster ^tl0300(-:-)"), std::string::npos) << liga.einnahme;

  // Slot 2 has a competition but no home matches, so each panel must fall back to its notice.
  const Stadion_Statistik_Texte pokal = Stadion_Statistik_Slot_Texte(s, 2, -1);
  EXPECT_EQ(pokal.spiele, "0 Spiele");
  EXPECT_EQ(pokal.schnitt, "Noch keine Heimspiele in dieser Saison");
  EXPECT_EQ(pokal.zuschauer, "Noch keine Heimspiele ausgetragen");
  EXPECT_EQ(pokal.einnahme, "Noch keine Heimspiele ausgetragen");

  // Slot 0 is in use but not listed, and the slots left at -1 are skipped.
  EXPECT_EQ(Stadion_Statistik_Pokale(s), (std::vector<int>{2}));
}

}  // namespace
