// After start-up every club of the demo league has its line-up and its league,
// and the youth team holds its hundred players, each at a club's youth side.
#include <gtest/gtest.h>

#include <string>

#include "records/team.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "support/programm.h"

namespace {

struct Stand {
  int jugend = 0;
  int jugend_ohne_verein = 0;
  int vereine = 0;
  int vereine_ohne_elf = 0;
  int schwarze_trikots = 0;
};
Stand stand;

void merken() {
  stand = {};
  const int jt = Team_Jugendteam();
  int32_t spieler[MAX_TRANSFERMARKTSPIELER];
  stand.jugend = Teamspieler_Ins_Array(jt, spieler, MAX_TRANSFERMARKTSPIELER, 0);
  for (int i = 0; i < stand.jugend; ++i) {
    const int verein = Teamspieler_Wert(TEAMSP_VON_TEAM, jt, spieler[i], 0, WERT_LESEN);
    stand.jugend_ohne_verein += !Team_Ist_Normal(verein, 0);
  }
  for (int t = 0; t < Team_Anzahl(); ++t) {
    if (!Team_Ist_Normal(t, 0)) continue;
    ++stand.vereine;
    int32_t kapitaen = 0, schnitt = 0;
    stand.vereine_ohne_elf += Menue_Wirklich_Raus(t, &kapitaen, &schnitt, false) != 11;
    const uint8_t* farben = Team_Farben(t);
    bool schwarz = true;
    for (int i = 0; farben && i < 36; ++i) schwarz = schwarz && farben[i] == 0;
    stand.schwarze_trikots += schwarz;
  }
}

TEST(TeamStart, ClubsHaveLineUpsAndTheYouthTeamItsHundred) {
  testhilfe::eingabe_neu();
  const testhilfe::Programmlauf lauf = testhilfe::programm_laufen_lassen("team-start", "", &merken);
  ASSERT_EQ(lauf.ergebnis, 0);
  testhilfe::eingabe_neu();
  EXPECT_EQ(stand.vereine, 16);
  EXPECT_EQ(stand.vereine_ohne_elf, 0);
  EXPECT_EQ(stand.jugend, 100);
  EXPECT_EQ(stand.jugend_ohne_verein, 0);
  for (const char* fehler : {"zu wenig/zu viel Jugendspieler", "Teamspieler_Set_Jugendspieler", "counter>=1000",
                             "falsches Heimatsystem", "Team_Staerke: FEHLER"})
    EXPECT_EQ(lauf.log.find(fehler), std::string::npos) << fehler;
  EXPECT_NE(lauf.log.find("Berechne Startaufstellungen fuer"), std::string::npos);
  EXPECT_NE(lauf.log.find("hat Interesse an:"), std::string::npos);
}

// A new game checks the kits of its league clubs once, before the line-ups
// are made: no club plays in an undefined (black) kit.
TEST(TeamStart, ANewGameChecksTheKitsOfItsClubsOnce) {
  testhilfe::eingabe_neu();
  const testhilfe::Programmlauf lauf = testhilfe::programm_laufen_lassen("team-trikots", "", &merken);
  ASSERT_EQ(lauf.ergebnis, 0);
  testhilfe::eingabe_neu();
  EXPECT_EQ(stand.schwarze_trikots, 0);
  const std::string pruefung = "Max-Grafik-Nr.: ";
  const std::size_t erste = lauf.log.find(pruefung);
  ASSERT_NE(erste, std::string::npos) << lauf.log;
  EXPECT_EQ(lauf.log.find(pruefung, erste + 1), std::string::npos);
  EXPECT_LT(erste, lauf.log.find("Berechne Startaufstellungen fuer"));
}

}  // namespace
