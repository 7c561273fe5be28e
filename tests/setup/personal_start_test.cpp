// The staff a new manager finds at his club on the first day, as the set-up
// leaves it by the difficulty.
#include <gtest/gtest.h>

#include <vector>

#include "records/manager.h"
#include "records/bank.h"
#include "records/team.h"
#include "model/team_routinen.h"
#include "platform/temp.h"
#include "records/kalender.h"
#include "records/wettbewerb_abfragen.h"
#include "squad/assis.h"
#include "support/programm.h"

namespace {

struct Stab {
  int tag = -1;
  int schwierigkeit = -1;
  std::vector<int> assis, aerzte;  // hired slots
  std::vector<int> assi_monate, arzt_monate;
  int assi_aufgaben = 0, arzt_arten = 0;  // ticks of the first hired one
  int64_t lohn = 0;                       // the staff's yearly wages as the staff screen shows them
  float gebucht = 0;                      // and a week of them as the finances book them
};
Stab stab;

void merken() {
  stab = {};
  stab.tag = Kalender_Get_Tag();
  stab.schwierigkeit = Manager_Schwierigkeit();
  const int team = Aktuelles_Team;
  const Assis_Stab assis = Assis_Assistenten(team);
  const Assis_Stab aerzte = Assis_Aerzte(team);
  const int32_t stufe = Wettbewerb_Liga_Stufe(team);
  stab.gebucht = Team_Wochenkosten_Berechnen(team, BUCHUNG_ASSIGEHAELTER) +
                 Team_Wochenkosten_Berechnen(team, BUCHUNG_ARZTGEHAELTER);
  for (int slot = 0; slot < 8; ++slot) {
    stab.lohn += Assis_Stab_Jahreslohn(assis, slot, false, stufe) + Assis_Stab_Jahreslohn(aerzte, slot, true, stufe);
    if (Assis_Stab_Eingestellt(assis, slot)) {
      stab.assis.push_back(slot);
      stab.assi_monate.push_back(Assis_Stab_Monate(assis, slot));
      for (int a = 0; a < ASSI_AUFGABEN; ++a) stab.assi_aufgaben += Assis_Stab_Haken(assis, slot, a);
    }
    if (Assis_Stab_Eingestellt(aerzte, slot)) {
      stab.aerzte.push_back(slot);
      stab.arzt_monate.push_back(Assis_Stab_Monate(aerzte, slot));
      for (int a = 0; a < ASSI_VERLETZUNGSARTEN; ++a) stab.arzt_arten += Assis_Stab_Haken(aerzte, slot, a);
    }
  }
}

// The easiest level, the set-up's default: the best assistant with every task
// and the best doctor, each for 88 months.
TEST(PersonalStart, TheManagersClubHasItsStaffOnTheFirstDay) {
  testhilfe::eingabe_neu();
  const testhilfe::Programmlauf lauf = testhilfe::programm_laufen_lassen("personal-start", "", &merken);
  ASSERT_EQ(lauf.ergebnis, 0);
  testhilfe::eingabe_neu();
  EXPECT_EQ(stab.tag, 0);
  ASSERT_EQ(stab.schwierigkeit, 0);
  EXPECT_EQ(stab.assis, std::vector<int>{7});
  EXPECT_EQ(stab.assi_monate, std::vector<int>{88});
  EXPECT_EQ(stab.assi_aufgaben, ASSI_AUFGABEN);
  EXPECT_EQ(stab.aerzte, std::vector<int>{7});
  EXPECT_EQ(stab.arzt_monate, std::vector<int>{88});
  EXPECT_EQ(stab.arzt_arten, ASSI_VERLETZUNGSARTEN);
  EXPECT_EQ(lauf.log.find("Assistenten_Managerpersonal_Vorbelegen: NULL-Pointer!"), std::string::npos);
  // The staff screen shows no "0 DM / Jahr" for staff the books pay.
  EXPECT_GT(stab.lohn, 0);
  EXPECT_NEAR(static_cast<double>(stab.gebucht) * 52, static_cast<double>(stab.lohn), 52.0);
}

}  // namespace
