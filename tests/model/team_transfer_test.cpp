// The transfer market seen from the clubs: the priority list of the computer
// clubs' wishes, search profiles freed, and the market spread over the league
// systems.
#include "model/team_transfer.h"

#include <gtest/gtest.h>

#include <cstring>

#include "spieler_welt.h"

namespace {

using welt::kGegner;
using welt::kLiga;
using welt::kMarkt;
using welt::kVerein;

constexpr int32_t kZweiteLiga = 11;  // a league system of its own for the opponent

class TeamTransfer : public welt::SpielerWelt {
 protected:
  static Team_Suchprofile* profile(int team) {
    return static_cast<Team_Suchprofile*>(Team_Zeiger(TEAM_SUCHPROFILE, team, nullptr, WERT_LESEN));
  }
  static const Teamspieler_Prioritaet* liste() {
    return static_cast<const Teamspieler_Prioritaet*>(Teamspieler_Zeiger(TEAMSP_TRANSFER_PRIORITY_LISTE, 0));
  }
  // The opponent leaves league 10 for a league system of its own.
  static void zweite_liga() {
    Wettbewerb_Record(0)->Liste_A[1] = WETTBEWERB_LISTE_ENDE;
    Wettbewerb_Record(0)->Teams_Aktuell = 1;
    Wettbewerb_Daten* w = Wettbewerb_Record(1);
    Wettbewerb_Standard_Record(*w);
    std::strcpy(w->Name, "Zweite");
    w->Id = kZweiteLiga;
    w->BASISLIGA = 1;
    w->Liste_A[0] = kGegner;
    w->Liste_A[1] = WETTBEWERB_LISTE_ENDE;
    w->Teams_Aktuell = 1;
    Wettbewerb_Teams_Zuordnen();
  }
};

TEST_F(TeamTransfer, ThePriorityListHoldsTheOpenWishesHighestFirst) {
  Team_Suchprofile* p = profile(kGegner);
  for (int k = 0; k < 4; ++k) p->aktiv[k] = 1;
  const uint16_t prioritaet[4] = {5, 9, 7, 5};
  std::memcpy(p->prioritaet, prioritaet, sizeof prioritaet);
  p->spieler[2] = 17;  // this wish is met already
  Team_Transfer_Prioritaeten();
  const Teamspieler_Prioritaet* l = liste();
  // Equal priorities keep the order in which they were found.
  const int erwartet[3][2] = {{1, 9}, {0, 5}, {3, 5}};
  int i = 0;
  for (int e = 0; e < TEAMSP_PRIORITAETEN && l[e].prioritaet != -1; ++e) {
    if (l[e].team != kGegner) continue;
    ASSERT_LT(i, 3);
    EXPECT_EQ(l[e].profil, erwartet[i][0]);
    EXPECT_EQ(l[e].prioritaet, erwartet[i][1]);
    EXPECT_EQ(l[e].ligasystem, kLiga);
    ++i;
  }
  EXPECT_EQ(i, 3);

  // A player who joins anywhere frees the wish that holds him.
  Team_Suchprofil_Loeschen(kVerein, 17);
  EXPECT_EQ(p->spieler[2], 0xFFFF);
}

TEST_F(TeamTransfer, AfterTheSeasonTheMarketIsSpreadAsAtTheStart) {
  zweite_liga();
  ASSERT_TRUE(kommt(1, kVerein));
  ASSERT_TRUE(kommt(2, kGegner));
  for (int spnr = 10; spnr < 16; ++spnr) {
    ASSERT_TRUE(kommt(spnr, kMarkt));
    Spieler_Wert(SP_LIGASYSTEM, spnr, kLiga, WERT_SCHREIBEN);
  }
  // At the start: the first system held its club's player and all six on the market.
  Team_Init_Wettbewerbsstrukturen();
  auto* ziel = static_cast<uint16_t*>(Teamspieler_Zeiger(TEAMSP_SPIELER_WETTBEWERB_LISTE, 0));
  EXPECT_EQ(ziel[kLiga], 1 + 6);
  EXPECT_EQ(ziel[kZweiteLiga], 1);
  EXPECT_EQ(Team_Ligen()->schnitt_start[kLiga], 500);

  // The second system should hold two of the market's players.
  ziel[kLiga] = 1 + 4;
  ziel[kZweiteLiga] = 1 + 2;
  Team_Check_Transfermarkt_Nach_Saisonende();
  int heimat_zweite = 0;
  for (int spnr = 10; spnr < 16; ++spnr)
    heimat_zweite += Spieler_Wert(SP_LIGASYSTEM, spnr, 0, WERT_LESEN) == kZweiteLiga;
  EXPECT_EQ(heimat_zweite, 2);

  // A market player without a home system is named and left alone.
  Spieler_Wert(SP_LIGASYSTEM, 15, 200, WERT_SCHREIBEN);
  Team_Check_Transfermarkt_Nach_Saisonende();
  EXPECT_TRUE(geloggt("Team_Check_Transfermarkt_Nach_Saisonende: falsches Heimatsystem!"));
}

}  // namespace
