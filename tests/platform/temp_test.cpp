/*
 * Pins down the limits of three helpers. Temp_Sprintf hands out shared buffers in turn, and
 * String_Kopieren_Max bounds what it writes. Team_Requester asks only for a managed team; the
 * functions hung into Team_Requester_Haken decide which team that is, and asked counts the
 * questions.
 */
#include "platform/temp.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/haken.h"

namespace {

// The first call and the 99 in the loop use up 100 buffers, so call 101 writes over the first
// text.
TEST(TempString, HundredthRequestReusesTheBufferAndTheOnesBetweenLeaveIt) {
  char* erster = Temp_Sprintf("erster %d", 1);
  for (int i = 0; i < 99; ++i) {
    char* anderer = Temp_Sprintf("anderer %d", i);
    EXPECT_NE(anderer, erster);
    EXPECT_STREQ(erster, "erster 1");
  }
  char* wieder = Temp_Sprintf("wieder");
  EXPECT_EQ(wieder, erster);
  EXPECT_STREQ(erster, "wieder");
}

TEST(TempString, LongTextIsCutTo399Characters) {
  const std::string lang(1000, 'a');
  char* text = Temp_Sprintf("%s", lang.c_str());
  EXPECT_EQ(std::strlen(text), 399u);
}

TEST(StringKopierenMax, CopiesAtMostNAndTerminates) {
  char ziel[8];
  std::memset(ziel, 'x', sizeof ziel);
  EXPECT_EQ(String_Kopieren_Max(ziel, "abc", 0), ziel);
  EXPECT_EQ(ziel[0], 0);
  // The result points at the terminator, which n leaves out: with n = 3, four bytes are written.
  EXPECT_EQ(String_Kopieren_Max(ziel, "abcdef", 3), ziel + 3);
  EXPECT_STREQ(ziel, "abc");
  EXPECT_EQ(String_Kopieren_Max(ziel, "ab", 5), ziel + 2);
  EXPECT_STREQ(ziel, "ab");
}

int asked = 0;
int three_teams() { return 3; }
int normal(int) { return 1; }
int managed_one(int team) { return team == 1; }
int bits16() { return 16; }
int requester(int, int team, const char*, int*) { return ++asked, team == 1 ? 7 : 0; }

TEST(TeamRequester, ComputerTeamIsAnsweredYesWithoutAsking) {
  Haken_Fuer haken(Team_Requester_Haken, Team_Requester_Anbindung{});
  Team_Requester_Haken.Team_Anzahl = &three_teams;
  Team_Requester_Haken.Team_Ist_Normal = &normal;
  Team_Requester_Haken.Team_Hat_Manager = &managed_one;
  Team_Requester_Haken.Screen_Bits = &bits16;
  Team_Requester_Haken.Menue_Requester = &requester;
  asked = 0;
  EXPECT_EQ(Team_Requester(0, 2, "Frage %d", 1), 1);
  EXPECT_EQ(asked, 0);
  // -1 goes to the first managed team, and the current team is restored after.
  Aktuelles_Team = 2;
  EXPECT_EQ(Team_Requester(0, -1, "Frage"), 7);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(Aktuelles_Team, 2);
  int gewechselt = 0;
  // Team 5 lies beyond the three teams, so nothing is switched; team 0 differs from the current
  // team 2, and the flag is set.
  EXPECT_EQ(Team_Requester_Start(5, &gewechselt), 1);
  EXPECT_EQ(gewechselt, 0);
  EXPECT_EQ(Team_Requester_Start(0, &gewechselt), 1);
  EXPECT_EQ(gewechselt, 1);
}

}  // namespace
