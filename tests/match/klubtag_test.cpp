// The clubs' day side by side: a club's draws hang on the day and the club
// alone, not on the clubs that run beside it nor on the threads. (A whole
// week of the game on one thread and on eight: tests/setup, SaisonFaeden.)
#include "match/klubtag.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "match/spielfeld_parallel.h"
#include "platform/zufall.h"

namespace {

class Klubtag : public ::testing::Test {
 protected:
  void TearDown() override { Spielfeld_Threads_Setzen(0); }
};

// Each club draws from a stream of its own: which other clubs run that day
// leaves a club's draws alone, and two clubs draw differently.
TEST_F(Klubtag, AClubsStreamHangsOnTheDayAndTheClubAlone) {
  struct Zug {
    int team;
    int32_t wert;
  };
  static std::vector<Zug> zuege;
  const auto runde = [](std::vector<int32_t> teams, int threads) {
    zuege.assign(teams.size(), Zug{-1, 0});
    Spielfeld_Threads_Setzen(threads);
    Zufall_Set_Seed(4711);
    struct Daten {
      const std::vector<int32_t>* teams;
    } d{&teams};
    Klubtag_Vereine(
        teams.data(), static_cast<int>(teams.size()),
        [](int team, void* p) {
          const auto& v = *static_cast<Daten*>(p)->teams;
          for (std::size_t i = 0; i < v.size(); ++i)
            if (v[i] == team) zuege[i] = Zug{team, Zufall(0, 1000000)};
        },
        &d);
    std::vector<Zug> z = zuege;
    return std::make_pair(z, Zufall_Get_Seed());
  };
  const auto [alle, seed_alle] = runde({0, 1, 2, 3, 4, 5, 6, 7}, 4);
  const auto [einige, seed_einige] = runde({5, 2}, 1);
  ASSERT_EQ(alle.size(), 8u);
  EXPECT_EQ(einige[0].wert, alle[5].wert);
  EXPECT_EQ(einige[1].wert, alle[2].wert);
  EXPECT_NE(alle[0].wert, alle[1].wert);
  // The game's stream goes on from one draw, whatever the clubs drew.
  EXPECT_EQ(seed_alle, seed_einige);
  Zufall_Set_Seed(4711);
  Zufall(0, 1);
  EXPECT_EQ(Zufall_Get_Seed(), seed_alle);
}

// A round without a word draws nothing from the game's stream: the stream
// stands where it stood. A club that draws all the same draws from a stream
// of its own, alike whichever clubs run beside it and on any thread.
TEST_F(Klubtag, ARoundWithoutAWordLeavesTheGamesStreamAlone) {
  static std::vector<int32_t> zuege;
  const auto runde = [](std::vector<int32_t> teams, int threads) {
    zuege.assign(16, -1);
    Spielfeld_Threads_Setzen(threads);
    Zufall_Set_Seed(4711);
    Klubtag_Vereine_Ohne_Wort(
        teams.data(), static_cast<int>(teams.size()),
        [](int team, void*) { zuege[static_cast<std::size_t>(team)] = Zufall(0, 1000000); }, nullptr);
    EXPECT_EQ(Zufall_Get_Seed(), 4711);
    return zuege;
  };
  const std::vector<int32_t> alle = runde({0, 1, 2, 3, 4, 5, 6, 7}, 4);
  const std::vector<int32_t> einige = runde({5, 2}, 1);
  EXPECT_EQ(einige[5], alle[5]);
  EXPECT_EQ(einige[2], alle[2]);
  EXPECT_EQ(einige[0], -1);
  EXPECT_NE(alle[0], alle[1]);
}

}  // namespace
