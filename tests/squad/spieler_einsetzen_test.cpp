// The line-up screen's rules without the screen: the pitch grid against the
// screen, the goalkeeper's goal area, exchanges, the limits of the eleven and
// the bench, storing a line-up, and the zone corners.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <tuple>

#include "menu/menue.h"
#include "menu/menue_requester.h"
#include "model/manager.h"
#include "model/spieler_raum.h"
#include "platform/temp.h"
#include "squad/assi_aufstellung.h"
#include "squad/kleine_liga.h"
#include "squad/spieler_einsetzen.h"

namespace {

using liga::KleineLiga;

// --- The grid and the screen --------------------------------------------------------

struct Punkt {
  int x, y, zeile, spalte;
};

class SpielfeldRaster : public ::testing::TestWithParam<Punkt> {};

TEST_P(SpielfeldRaster, AScreenPointFallsOnItsGridPlace) {
  const Punkt p = GetParam();
  int zeile = p.x, spalte = p.y;
  Spieler_Interne_Pos_Aus_Screenpos(&zeile, &spalte);
  EXPECT_EQ(zeile, p.zeile);
  EXPECT_EQ(spalte, p.spalte);
}

// Left of the pitch is column 0, right of it 16; above it row 26, below it row 0.
INSTANTIATE_TEST_SUITE_P(
    Punkte, SpielfeldRaster,
    ::testing::Values(Punkt{SPIELFELD_X, SPIELFELD_Y, 26, 0}, Punkt{100, 300, 26 - (300 - SPIELFELD_Y) / 11, 0},
                      Punkt{600, 200, 26 - (200 - SPIELFELD_Y) / 11, 16}, Punkt{300, 0, 26, 6},
                      Punkt{300, 470, 0, 6}, Punkt{SPIELFELD_X + 12, SPIELFELD_Y + 11, 25, 1},
                      Punkt{SPIELFELD_X + 11, SPIELFELD_Y + 10, 26, 0}));

class Aufstellung : public KleineLiga {
 protected:
  void SetUp() override {
    KleineLiga::SetUp();
    Menue_Requester_Unterdrueckt = 0;
    kader_ = kader(0);
    gegner_ = kader(1);
    Aktuelles_Team = 0;
    // The eleven: the first goalkeeper and ten field players; the bench: the
    // second goalkeeper and three more.
    for (int i = 0; i < 11; ++i) aufstellen(0, i == 0 ? kader_[0] : kader_[i + 1], 0x10);
    for (int i : {1, 12, 13, 14}) aufstellen(0, kader_[i], 0x20);
  }
  void aufstellen(int team, int spnr, uint32_t flag) {
    Teamspieler_Wert(TEAMSP_FLAGS, team, spnr, 0x30, WERT_BITS_LOESCHEN);
    Teamspieler_Wert(TEAMSP_FLAGS, team, spnr, static_cast<int32_t>(flag), WERT_BITS_SETZEN);
    if (flag == 0x10 && Spieler_Wert(SP_ART, spnr, 0, WERT_LESEN) != 0) {
      const int32_t lieb = Spieler_Wert(SP_LIEBLINGSPOS, spnr, 0, WERT_LESEN);
      Assi_Zone_Setzen(team, spnr, lieb / 17, lieb % 17, true, false);
    }
  }
  int im_team() { return Spieler_Einsetzen_Anzahl(0, 0x10); }
  std::vector<int> kader_, gegner_;
};

TEST_F(Aufstellung, GridPlacesAndScreenPointsMapBothWays) {
  for (int zeile : {0, 5, 13, 26})
    for (int spalte : {0, 7, 16}) {
      int x, y;
      Spieler_Screenpos_Aus_Interne_Pos(1, zeile, spalte, 0, kader_[2], &x, &y);
      EXPECT_EQ(x, SPIELFELD_X + static_cast<int>(spalte * SPIELFELD_SPALTE));
      EXPECT_EQ(y, SPIELFELD_Y + (26 - zeile) * 11);
      // The figure's centre lies on the same place.
      int r = x + 5, c = y + 5;
      Spieler_Interne_Pos_Aus_Screenpos(&r, &c);
      EXPECT_EQ(r, zeile);
      EXPECT_EQ(c, spalte);
      // The other team is turned by half a circle and shifted by five pixels.
      int ax, ay;
      Spieler_Screenpos_Aus_Interne_Pos(1, zeile, spalte, 1, gegner_[2], &ax, &ay);
      EXPECT_EQ(ay, SPIELFELD_Y + zeile * 11);
      EXPECT_EQ(ax, SPIELFELD_X + static_cast<int>((16 - spalte) * SPIELFELD_SPALTE + 5.0));
    }
  // Goalkeepers always stand in their goal; the small picture is scaled down.
  int x, y;
  Spieler_Screenpos_Aus_Interne_Pos(1, 10, 3, 0, kader_[0], &x, &y);
  EXPECT_EQ(x, 321);
  EXPECT_EQ(y, 430 - SPIELER_EINSETZEN_DY);
  Spieler_Screenpos_Aus_Interne_Pos(1, 10, 3, 1, gegner_[0], &x, &y);
  EXPECT_EQ(y, 117 - SPIELER_EINSETZEN_DY);
  Spieler_Screenpos_Aus_Interne_Pos(0, 0, 16, 0, kader_[2], &x, &y);
  EXPECT_EQ(x, static_cast<int>(16 * SPIELFELD_SPALTE / 2.73));
  EXPECT_EQ(y, static_cast<int>(26 * 11 / 2.7));
}

TEST_F(Aufstellung, TheGoalkeeperIsFieldedOnlyInTheGoalArea) {
  const int keeper = kader_[0], ersatz = kader_[1];
  // Off the eleven, then dropped on the pitch outside the goal area: refused.
  Spieler_Ersatzbank_Status(0, keeper);
  Spieler_Einsetzen_Ablegen(0, ersatz, -1, -1, 300, 200);
  EXPECT_FALSE(flags(0, ersatz) & 0x10);
  EXPECT_TRUE(flags(0, ersatz) & 0x20);
  // In the goal area he is fielded, and a second goalkeeper is not.
  Spieler_Einsetzen_Ablegen(0, ersatz, -1, -1, 320, TORRAUM_Y1 + 5);
  EXPECT_TRUE(flags(0, ersatz) & 0x10);
  EXPECT_FALSE(flags(0, ersatz) & 0x20);
  EXPECT_FALSE(Spieler_Einsetzen_Pruefen(0, keeper, false));
  EXPECT_FALSE(flags(0, keeper) & 0x10);
}

TEST_F(Aufstellung, ElevenFieldedAndFiveOnTheBenchAreTheLimits) {
  EXPECT_EQ(im_team(), 11);
  const int frei = kader_[15];
  EXPECT_FALSE(Spieler_Einsetzen_Pruefen(0, frei, false));
  // Nor a goalkeeper beside eleven field players: a twelfth has no place.
  Spieler_Ersatzbank_Status(0, kader_[0]);
  ASSERT_TRUE(Spieler_Einsetzen_Pruefen(0, frei, false));
  EXPECT_EQ(im_team(), 11);
  EXPECT_FALSE(Spieler_Einsetzen_Pruefen(0, kader_[1], false));
  // The bench takes a fifth, not a sixth.
  EXPECT_TRUE(Spieler_Auf_Ersatzbank(0, kader_[16], false));
  EXPECT_FALSE(Spieler_Auf_Ersatzbank(0, kader_[17], false));
  EXPECT_EQ(Spieler_Einsetzen_Anzahl(0, 0x20), 5);
  // A player already fielded passes at once.
  EXPECT_TRUE(Spieler_Einsetzen_Pruefen(0, kader_[2], false));
}

TEST_F(Aufstellung, AnExchangeSwapsTheLineUpFlagsPlacesMarkingAndInstructions) {
  const int feld = kader_[2], bank = kader_[12];
  Teamspieler_Wert(TEAMSP_ANWEISUNGEN, 0, feld, 1234, WERT_SCHREIBEN);
  Teamspieler_Wert(TEAMSP_ANWEISUNGEN, 0, bank, 4321, WERT_SCHREIBEN);
  Teamspieler_Manndeckung_Setzen(feld, 0, gegner_[5], 1);
  Teamspieler_Wert(TEAMSP_WERT_316, 0, bank, -1, WERT_SCHREIBEN);
  const int32_t orte_feld[5] = {tsp(310, 0, feld), tsp(311, 0, feld), tsp(312, 0, feld), tsp(313, 0, feld),
                                tsp(314, 0, feld)};
  const int32_t orte_bank[5] = {tsp(310, 0, bank), tsp(311, 0, bank), tsp(312, 0, bank), tsp(313, 0, bank),
                                tsp(314, 0, bank)};
  const int32_t rest_feld = flags(0, feld) & ~0x30;
  // The bench player is dropped onto the fielded one.
  Spieler_Einsetzen_Ablegen(0, bank, 0, feld, 0, 0);
  EXPECT_TRUE(flags(0, bank) & 0x10);
  EXPECT_TRUE(flags(0, feld) & 0x20);
  EXPECT_EQ(flags(0, feld) & ~0x30, rest_feld);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(tsp(310 + i, 0, bank), orte_feld[i]) << i;
    EXPECT_EQ(tsp(310 + i, 0, feld), orte_bank[i]) << i;
  }
  EXPECT_EQ(tsp(TEAMSP_WERT_316, 0, bank), gegner_[5]);
  EXPECT_EQ(tsp(TEAMSP_WERT_316, 0, feld), -1);
  EXPECT_EQ(tsp(TEAMSP_ANWEISUNGEN, 0, bank), 1234);
  EXPECT_EQ(tsp(TEAMSP_ANWEISUNGEN, 0, feld), 4321);
  // A field player and a goalkeeper are not exchanged.
  EXPECT_FALSE(Spieler_Einsetzen_Tauschen(0, kader_[3], kader_[1], false));
  EXPECT_TRUE(flags(0, kader_[3]) & 0x10);
  EXPECT_TRUE(flags(0, kader_[1]) & 0x20);
}

TEST_F(Aufstellung, DropsOnTheBenchBesideThePitchAndOntoAnOpponent) {
  const int feld = kader_[3];
  // Into the bench area: onto the bench.
  Spieler_Einsetzen_Ablegen(0, feld, -1, -1, BANK_X1 + 3, BANK_Y1 + 10);
  EXPECT_TRUE(flags(0, feld) & 0x20);
  // Beside the pitch (into the list): the extended squad.
  Spieler_Einsetzen_Ablegen(0, feld, -1, -1, 60, 200);
  EXPECT_FALSE(flags(0, feld) & 0x30);
  // Back on the pitch at a place: fielded there, his zone around it.
  Spieler_Einsetzen_Ablegen(0, feld, -1, -1, SPIELFELD_X + 100, SPIELFELD_Y + 150);
  ASSERT_TRUE(flags(0, feld) & 0x10);
  int zeile = SPIELFELD_X + 100, spalte = SPIELFELD_Y + 150;
  Spieler_Interne_Pos_Aus_Screenpos(&zeile, &spalte);
  EXPECT_EQ(tsp(310, 0, feld), zeile * 17 + spalte);
  // Onto an opponent: man-marking, written on both sides.
  Spieler_Einsetzen_Ablegen(0, feld, 1, gegner_[4], 0, 0);
  EXPECT_EQ(tsp(TEAMSP_WERT_316, 0, feld), gegner_[4]);
  EXPECT_EQ(tsp(TEAMSP_WERT_309, 1, gegner_[4]), feld);
  // Goalkeepers neither mark nor are marked.
  EXPECT_FALSE(Spieler_Einsetzen_Manndeckung(0, kader_[0], 1, gegner_[4], false));
  EXPECT_FALSE(Spieler_Einsetzen_Manndeckung(0, feld, 1, gegner_[0], false));
}

TEST_F(Aufstellung, StoringNeedsElevenAndKeepsTheirPlacesInTheSlot) {
  // The club has a manager, who is told (here: in the log) what was refused.
  Manager_Neuer_Mitspieler(0, "Anna");
  const Team_Requester_Anbindung vorher_haken = Team_Requester_Haken;
  Team_Requester_Haken.Team_Anzahl = &Team_Anzahl;
  Team_Requester_Haken.Team_Hat_Manager = &Team_Hat_Manager;
  auto* slots = static_cast<Manager_Aufstellung*>(Team_Zeiger(MANAGER_AUFSTELLUNG_A, 0, nullptr, WERT_LESEN));
  ASSERT_NE(slots, nullptr);
  const Manager_Aufstellung vorher = slots[2];
  Spieler_Ersatzbank_Status(0, kader_[5]);
  host::log_clear_captured();
  EXPECT_FALSE(Spieler_Einsetzen_Move_Spielfeld(0, EINSETZEN_ICON_SLOT + 2));
  Team_Requester_Haken = vorher_haken;
  EXPECT_TRUE(geloggt("Sie haben nur 10 Spieler eingesetzt.^lBitte stellen Sie 11 Spieler auf"));
  EXPECT_EQ(std::memcmp(&vorher, &slots[2], sizeof vorher), 0);
  // With eleven the slot takes the goalkeeper's entry and ten field entries.
  aufstellen(0, kader_[5], 0x10);
  ASSERT_TRUE(Spieler_Einsetzen_Move_Spielfeld(0, EINSETZEN_ICON_SLOT + 2));
  EXPECT_EQ(slots[2].spieler[10], kader_[0]);
  for (int i = 0; i < 10; ++i) {
    const int spnr = slots[2].spieler[i];
    ASSERT_TRUE(flags(0, spnr) & 0x10) << i;
    EXPECT_EQ(slots[2].rest[i * 10] * 17 + slots[2].rest[i * 10 + 1], tsp(310, 0, spnr));
    EXPECT_EQ(slots[2].rest[i * 10 + 8] * 17 + slots[2].rest[i * 10 + 9], tsp(314, 0, spnr));
  }
  EXPECT_FALSE(Spieler_Einsetzen_Move_Spielfeld(0, EINSETZEN_ICON_SLOT + 6));
}

// --- Zones ------------------------------------------------------------------------------

class Zonen : public Aufstellung {
 protected:
  void SetUp() override {
    Aufstellung::SetUp();
    spnr_ = kader_[4];
    // A zone from (8, 4) to (14, 10) around (11, 7), defensive (9, 6), offensive (13, 8).
    setzen(11 * 17 + 7, 8 * 17 + 4, 14 * 17 + 10, 9 * 17 + 6, 13 * 17 + 8);
  }
  void setzen(int m, int a, int b, int d, int o) {
    const int werte[5] = {m, a, b, d, o};
    for (int i = 0; i < 5; ++i) Teamspieler_Wert(310 + i, 0, spnr_, werte[i], WERT_SCHREIBEN);
  }
  std::tuple<int, int, int, int, int> orte() {
    return {tsp(310, 0, spnr_), tsp(311, 0, spnr_), tsp(312, 0, spnr_), tsp(313, 0, spnr_), tsp(314, 0, spnr_)};
  }
  int spnr_ = -1;
};

TEST_F(Zonen, ACornerOnTheWrongSideOfTheMiddleIsIgnored) {
  const auto vorher = orte();
  // "Links Oben" to the right of the middle, "Rechts Unten" above it.
  EXPECT_FALSE(Spieler_Einsetzen_Raum_Ziehen(0, spnr_, RAUM_LINKS_OBEN, 16, 9));
  EXPECT_FALSE(Spieler_Einsetzen_Raum_Ziehen(0, spnr_, RAUM_RECHTS_UNTEN, 12, 12));
  EXPECT_EQ(orte(), vorher);
}

TEST_F(Zonen, RechtsObenMovesTheUpperAndRightEdgesAndTheMiddleFollows) {
  ASSERT_TRUE(Spieler_Einsetzen_Raum_Ziehen(0, spnr_, RAUM_RECHTS_OBEN, 20, 14));
  // Lower edge 8 and left edge 4 stay; the middle is the new centre (14, 9).
  EXPECT_EQ(tsp(311, 0, spnr_), 8 * 17 + 4);
  EXPECT_EQ(tsp(312, 0, spnr_), 20 * 17 + 14);
  EXPECT_EQ(tsp(310, 0, spnr_), 14 * 17 + 9);
  // The markers stay inside, below and above the middle.
  EXPECT_EQ(tsp(313, 0, spnr_), 9 * 17 + 6);
  EXPECT_EQ(tsp(314, 0, spnr_), 15 * 17 + 8);
}

TEST_F(Zonen, LinksUntenMovesTheLowerAndLeftEdges) {
  ASSERT_TRUE(Spieler_Einsetzen_Raum_Ziehen(0, spnr_, RAUM_LINKS_UNTEN, 2, 0));
  EXPECT_EQ(tsp(311, 0, spnr_), 2 * 17 + 0);
  EXPECT_EQ(tsp(312, 0, spnr_), 14 * 17 + 10);
  EXPECT_EQ(tsp(310, 0, spnr_), 8 * 17 + 5);
  // The defensive place now lies below the new middle row 8.
  EXPECT_LT(tsp(313, 0, spnr_) / 17, 8);
}

TEST_F(Zonen, TheMarkersAreForcedToTheirSideOfTheMiddle) {
  // The defensive marker dragged above the middle goes one row below it.
  ASSERT_TRUE(Spieler_Einsetzen_Raum_Ziehen(0, spnr_, RAUM_DEFENSIV, 13, 6));
  EXPECT_EQ(tsp(313, 0, spnr_), 10 * 17 + 6);
  // The offensive marker beyond the zone is kept on its edge.
  ASSERT_TRUE(Spieler_Einsetzen_Raum_Ziehen(0, spnr_, RAUM_OFFENSIV, 25, 16));
  EXPECT_EQ(tsp(314, 0, spnr_), 14 * 17 + 10);
}

TEST_F(Zonen, AMoveTowardsTheTouchLineStopsTheZoneAtTheLine) {
  // Twelve columns to the right: the zone's right edge 10 may go 6 further.
  ASSERT_TRUE(Spieler_Einsetzen_Live_Verschieben(0, spnr_, 11, 7 + 12));
  EXPECT_EQ(tsp(312, 0, spnr_), 14 * 17 + 16);
  EXPECT_EQ(tsp(311, 0, spnr_), 8 * 17 + 10);
  EXPECT_EQ(tsp(310, 0, spnr_), 11 * 17 + 13);
  // Nothing to move, and onto a place where another fielded player stands: refused.
  EXPECT_FALSE(Spieler_Einsetzen_Live_Verschieben(0, spnr_, 11, 16));
  const int anderer = kader_[2];
  const int32_t dort = tsp(310, 0, anderer);
  setzen(11 * 17 + 7, 8 * 17 + 4, 14 * 17 + 10, 9 * 17 + 6, 13 * 17 + 8);
  EXPECT_FALSE(Spieler_Einsetzen_Live_Verschieben(0, spnr_, dort / 17, dort % 17) &&
               tsp(310, 0, spnr_) == dort);
}

TEST_F(Zonen, CompletingAZoneWithoutEitherRowLogsAndRefuses) {
  int32_t zeilen[5] = {-1, -1, -1, -1, -1}, spalten[5] = {-1, 3, -1, -1, -1};
  EXPECT_FALSE(Spieler_Einsetzen_Raumecken_Mitte_Anpassen(0, spnr_, zeilen, spalten));
  EXPECT_TRUE(geloggt("Spieler_Einsetzen_Raumecken_Mitte_Anpassen: y-pos-Fehler"));
}

}  // namespace
