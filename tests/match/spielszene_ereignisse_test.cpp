// The lines of the match's events window: only goals and cards, the running
// score, the side's column, and the empty window's single line.
#include "match/spielszene_ereignisse.h"

#include <gtest/gtest.h>

#include "match/spielfeld_ereignis.h"
#include "records/spiele.h"

namespace {

// Stands in for the player lookup. The "?" for an unknown number would show up in a line if the
// code asked for a player it should skip, such as 0 or 32767.
const char* name(int32_t spieler) { return spieler == 7 ? "Meier" : spieler == 9 ? "Kahn" : "?"; }

// Four different values, so each ^c code in the expected lines shows which colour was used: 1
// score, 2 minute, 3 first player, 4 second player.
constexpr Ereignisse_Farben kFarben{1, 2, 3, 4};
constexpr int32_t kTor = SPIELFELD_EREIGNIS_TOR | SPIELFELD_EREIGNIS_TORSCHUETZE;
// Goals and cards without this bit belong to the other side, whose names start at 0230 instead of
// 0115.
constexpr int32_t kHeim = SPIELFELD_EREIGNIS_SEITE_0;

TEST(MatchEreignisse, AMatchWithoutGoalsOrCardsShowsOneLineInATwentyFourPixelList) {
  const std::vector<Spiele_Ereignis_Daten> nur_fouls = {{7, 9, SPIELFELD_EREIGNIS_FOUL, 12},
                                                        {7, -1, SPIELFELD_EREIGNIS_ABSEITS, 30}};
  EXPECT_TRUE(Ereignisse_Zeilen(nur_fouls, kFarben, &name).empty());
  EXPECT_EQ(Ereignisse_Listen_Hoehe(0), 24);
  EXPECT_EQ(Ereignisse_Listen_Hoehe(1), 24);
  EXPECT_EQ(Ereignisse_Listen_Hoehe(3), 48);
  EXPECT_STREQ(Ereignisse_Keine(), "Noch keine Ereignisse...");
}

TEST(MatchEreignisse, GoalsCountTheScoreAndCardsStandInTheirSidesColumn) {
  const std::vector<Spiele_Ereignis_Daten> e = {
      {7, 9, kTor | kHeim, 12},
      {9, 0, SPIELFELD_EREIGNIS_FOUL, 20},
      {9, 32767, kTor, 33},
      {9, 0, SPIELFELD_EREIGNIS_GELB, 40},
      {7, 0, SPIELFELD_EREIGNIS_ROT | kHeim, 41},
      {0, 0, kTor | kHeim, 88},
  };
  const std::vector<std::string> z = Ereignisse_Zeilen(e, kFarben, &name);
  // Six events go in; the foul at minute 20 gives no line.
  ASSERT_EQ(z.size(), 5u);
  // Four digits of position follow ^tr or ^tl, then the text: ^tr00351 is a 1 at 35, ^tr006812 a
  // 12 at 68.
  EXPECT_EQ(z[0], "^c00001^tr00351^tl0037:^tl00410^c00002^tr006812^tl0070.Minute^tl0115^c00003Meier^c00004 (Kahn)");
  // 32767 as second player leaves out the bracketed name, yet its colour code is still written.
  EXPECT_EQ(z[1], "^c00001^tr00351^tl0037:^tl00411^c00002^tr006833^tl0070.Minute^tl0230^c00003Kahn^c00004");
  // Cards carry neither score nor colour codes for score and minute, and leave the count alone:
  // the next goal makes it 2:1.
  EXPECT_EQ(z[2], "^tr006840^tl0070.Minute^tl0230^c00003Kahn");
  EXPECT_EQ(z[3], "^tr006841^tl0070.Minute^tl0115^c00003Meier");
  // Player number 0 names nobody.
  EXPECT_EQ(z[4], "^c00001^tr00352^tl0037:^tl00411^c00002^tr006888^tl0070.Minute^tl0115^c00003^c00004");
}

TEST(MatchEreignisse, TheWindowStaysOnThePageLeftOfTheMenuColumn) {
  // A top of 360 x 32 over a list of 24 and a bottom of 8.
  struct Fall {
    int32_t x, y, nach_x, nach_y;
  };
  // x is held to 12..253, putting the right edge at 613 at most, and y to 37..443. Values on a
  // limit must stay unchanged.
  const Fall faelle[] = {
      {140, 120, 140, 120}, {11, 120, 12, 120},   {12, 120, 12, 120},   {-300, 120, 12, 120},
      {253, 120, 253, 120}, {254, 120, 253, 120}, {600, 120, 253, 120}, {140, 37, 140, 37},
      {140, 20, 140, 37},   {140, 443, 140, 443}, {140, 460, 140, 443},
  };
  for (const Fall& f : faelle) {
    // The call changes its arguments in place; working on copies keeps the start position for the
    // failure message.
    int32_t x = f.x, y = f.y;
    Ereignisse_Begrenzen(&x, &y, 360, 32, 24, 8);
    EXPECT_EQ(x, f.nach_x) << f.x << "," << f.y;
    EXPECT_EQ(y, f.nach_y) << f.x << "," << f.y;
  }
}

}  // namespace
