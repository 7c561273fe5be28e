// The assistant of a new game at the easiest level takes care of everything,
// the line-up and the transfers among it. Played day by day into the
// season: every day his eleven holds no field
// player far weaker than one he leaves on the bench, and whom he signs is
// near the squad's strength, not far below it. His eleven at the end is in
// the picture assistent_elf.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/skript.h"
#include "menu/menue.h"
#include "records/kalender.h"
#include "records/manager.h"
#include "records/spieler.h"
#include "records/team.h"
#include "records/teamspieler.h"
#include "screens/squad/spieler_einsetzen.h"
#include "setup/zeit.h"
#include "squad/assis.h"
#include "support/programm.h"

namespace {

using testhilfe::am_zug;
using testhilfe::klicken;

constexpr int32_t kTage = 45;  // from 2 July into the league's first match days

struct Blick {
  int32_t tag;
  int feld_schwaechster = -1, bank_staerkster = -1;  // their numbers
  int32_t schwach = 0, stark = 0;                    // their strengths
};

struct Lauf {
  int team = -1, schwierigkeit = -1, warten = 0;
  bool assistent = false, ende = false;
  int32_t erster_tag = -1, letzter_tag = -1;
  std::vector<Blick> blicke;                      // the club's eleven and bench, day by day
  std::vector<int32_t> kader_start;               // the players at the start
  int32_t schnitt_start = 0;                      // their mean strength
  std::vector<std::pair<int, int32_t>> zugaenge;  // the players who joined, with their strength
};
Lauf lauf;

std::vector<int32_t> kader(int team) {
  int32_t alle[MAX_SPIELER_PRO_TEAM];
  const int n = std::min(Teamspieler_Ins_Array(team, alle, MAX_SPIELER_PRO_TEAM, 0), MAX_SPIELER_PRO_TEAM);
  return std::vector<int32_t>(alle, alle + std::max(n, 0));
}

bool feldspieler(int spnr) { return Spieler_Wert(SP_LIEBLINGSPOS, spnr, 0, WERT_LESEN) != SP_POSITION_TORWART; }

// The weakest field player of the eleven against the strongest of the bench.
void blicken() {
  Blick b{Kalender_Get_Tag()};
  for (int32_t s : kader(lauf.team)) {
    if (!feldspieler(s)) continue;
    const auto f = static_cast<uint32_t>(Teamspieler_Wert(TEAMSP_FLAGS, lauf.team, s, 0, WERT_LESEN));
    const int32_t staerke = Spieler_Wert(SP_STAERKE, s, 0, WERT_LESEN);
    if ((f & TEAMSP_FLAG_AUFGESTELLT) && (b.feld_schwaechster < 0 || staerke < b.schwach))
      b.feld_schwaechster = s, b.schwach = staerke;
    if ((f & TEAMSP_FLAG_ERSATZBANK) && (b.bank_staerkster < 0 || staerke > b.stark))
      b.bank_staerkster = s, b.stark = staerke;
  }
  if (b.feld_schwaechster >= 0 && b.bank_staerkster >= 0) lauf.blicke.push_back(b);
}

bool schritt() {
  if (lauf.ende) {
    // The eleven as the manager sees it on his line-up screen.
    if (!Spieler_Einsetzen_Offen()) return ++lauf.warten < 3000;
    host::skript::maus_bewegen(620, 20);
    host::skript::warten(20);
    testhilfe::bild("assistent_elf.png");
    return false;
  }
  if (!am_zug() || Kalender_Get_Tag() == lauf.letzter_tag) return true;
  if (lauf.team < 0) {
    lauf.team = Menue_Screen.manager;
    lauf.schwierigkeit = Manager_Schwierigkeit();
    lauf.assistent = Assis_Finde_Assistent(lauf.team, ASSI_AUFSTELLUNG) >= 0 &&
                     Assis_Finde_Assistent(lauf.team, ASSI_TRANSFERS) >= 0;
    lauf.erster_tag = Kalender_Get_Tag();
    lauf.kader_start = kader(lauf.team);
    int64_t summe = 0;
    for (int32_t s : lauf.kader_start) summe += Spieler_Wert(SP_STAERKE, s, 0, WERT_LESEN);
    lauf.schnitt_start = lauf.kader_start.empty() ? 0 : static_cast<int32_t>(summe / lauf.kader_start.size());
    Zeit_Set_Menue_Rueckkehr(RUECKKEHR_JEDEN_TAG);
  }
  // His line-up for the next match stands whenever the manager's turn comes.
  blicken();
  if (Kalender_Get_Tag() >= lauf.erster_tag + kTage) {
    for (int32_t s : kader(lauf.team))
      if (std::find(lauf.kader_start.begin(), lauf.kader_start.end(), s) == lauf.kader_start.end())
        lauf.zugaenge.push_back({s, Spieler_Wert(SP_STAERKE, s, 0, WERT_LESEN)});
    lauf.ende = true;
    klicken(40, 460);
    return true;
  }
  lauf.letzter_tag = Kalender_Get_Tag();
  klicken(580, 460);
  return true;
}

TEST(AssistentElfProgramm, TheEasyAssistantFieldsHisStrongAndSignsNoneFarBelowTheSquad) {
  lauf = Lauf{};
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("assistent_elf", &schritt, 200000);
  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  ASSERT_EQ(lauf.schwierigkeit, 0);
  ASSERT_TRUE(lauf.assistent);
  ASSERT_GE(lauf.blicke.size(), 30u) << "days seen";
  for (const Blick& b : lauf.blicke)
    EXPECT_GE(b.schwach * 10, b.stark * 7) << "day " << b.tag << ": fielded " << b.feld_schwaechster << " of "
                                           << b.schwach << ", benched " << b.bank_staerkster << " of " << b.stark;
  for (const auto& [spnr, staerke] : lauf.zugaenge)
    EXPECT_GE(staerke, lauf.schnitt_start - 150)
        << "signed " << spnr << " of " << staerke << ", squad " << lauf.schnitt_start;
}

}  // namespace
