// The line-up screen's rules without the screen: the pitch grid against the
// screen, the goalkeeper's goal area, exchanges, the limits of the eleven and
// the bench, storing a line-up, and the zone corners.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <tuple>

#include "graphics/bitmap.h"
#include "menu/menue.h"
#include "menu/menue_kontextmenue.h"
#include "menu/menue_requester.h"
#include "records/manager.h"
#include "records/spieler_raum.h"
#include "platform/haken.h"
#include "platform/temp.h"
#include "squad/assi_aufstellung.h"
#include "squad/assis.h"
#include "squad/kleine_liga.h"
#include "screens/squad/spieler_einsetzen.h"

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
INSTANTIATE_TEST_SUITE_P(Punkte, SpielfeldRaster,
                         ::testing::Values(Punkt{SPIELFELD_X, SPIELFELD_Y, 26, 0},
                                           Punkt{100, 300, 26 - (300 - SPIELFELD_Y) / 11, 0},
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

// Another club's player dragged from the other team's list comes in on trial
// where he was dropped, within the squad's limits; beside the pitch nothing
// happens, and one refused does not stay.
TEST_F(Aufstellung, AnotherClubsPlayerDroppedComesInOnTrialWhereHeWasDropped) {
  Menue_Screen.manager = -1;
  const int gast = gegner_[4], zweiter = gegner_[5], torwart = gegner_[0];
  ASSERT_NE(Spieler_Wert(SP_ART, gast, 0, WERT_LESEN), 0);
  ASSERT_NE(Spieler_Wert(SP_ART, zweiter, 0, WERT_LESEN), 0);
  ASSERT_EQ(Spieler_Wert(SP_ART, torwart, 0, WERT_LESEN), 0);
  Spieler_Ersatzbank_Status(0, kader_[3]);  // room for one in the eleven

  EXPECT_FALSE(Spieler_Einsetzen_Probe_Ablegen(0, 1, gast, 60, 200));
  EXPECT_LT(Teamspieler_Ist_Im_Team(0, gast), 0);

  const int x = SPIELFELD_X + 100, y = SPIELFELD_Y + 150;
  EXPECT_TRUE(Spieler_Einsetzen_Probe_Ablegen(0, 1, gast, x, y));
  ASSERT_GE(Teamspieler_Ist_Im_Team(0, gast), 0);
  EXPECT_TRUE(flags(0, gast) & 0x10);
  EXPECT_TRUE(flags(0, gast) & TEAMSP_FLAG_PROBESPIELER);
  int zeile = x, spalte = y;
  Spieler_Interne_Pos_Aus_Screenpos(&zeile, &spalte);
  EXPECT_EQ(tsp(310, 0, gast), zeile * 17 + spalte);
  EXPECT_EQ(im_team(), 11);

  // The eleven is full now: the next is refused and stays with his club.
  EXPECT_FALSE(Spieler_Einsetzen_Probe_Ablegen(0, 1, zweiter, SPIELFELD_X + 50, SPIELFELD_Y + 100));
  EXPECT_LT(Teamspieler_Ist_Im_Team(0, zweiter), 0);
  // A goalkeeper only into the goal area.
  EXPECT_FALSE(Spieler_Einsetzen_Probe_Ablegen(0, 1, torwart, 300, 200));
  EXPECT_LT(Teamspieler_Ist_Im_Team(0, torwart), 0);
  // The bench takes him as its fifth.
  EXPECT_TRUE(Spieler_Einsetzen_Probe_Ablegen(0, 1, zweiter, BANK_X1 + 3, BANK_Y1 + 10));
  EXPECT_TRUE(flags(0, zweiter) & 0x20);
  EXPECT_TRUE(flags(0, zweiter) & TEAMSP_FLAG_PROBESPIELER);
  // His own club's players are not trial players.
  EXPECT_FALSE(Spieler_Einsetzen_Probe_Ablegen(0, 0, kader_[15], x, y));
}

// Dropped on the transfer view, a player of the club is let go for a transfer
// and a trial player goes back to his club; a drop beside it changes nothing,
// and a second drop never takes the release back.
TEST_F(Aufstellung, DroppedOnTheTransferViewAPlayerIsLetGoAndATrialPlayerSentBack) {
  Menue_Screen.manager = -1;
  const int eigener = kader_[15], gast = gegner_[4];
  Spieler_Ersatzbank_Status(0, kader_[3]);
  ASSERT_TRUE(Spieler_Einsetzen_Probe_Ablegen(0, 1, gast, SPIELFELD_X + 100, SPIELFELD_Y + 150));

  EXPECT_FALSE(Spieler_Einsetzen_Transfer_Ablegen(0, eigener, EINSETZEN_TRANSFER_ICON_ERSTES - 1));
  EXPECT_FALSE(Spieler_Einsetzen_Transfer_Ablegen(0, eigener, EINSETZEN_TRANSFER_ICON_LETZTES + 1));
  EXPECT_FALSE(flags(0, eigener) & TEAMSP_FLAG_ZUM_VERKAUF);

  for (int ziel : {EINSETZEN_TRANSFER_ICON_ERSTES, EINSETZEN_TRANSFER_ICON_LETZTES}) {
    Menue_Icon gezogen{}, auf{};
    gezogen.nummer = EINSETZEN_ICON_ZEILE;
    gezogen.frei_1 = static_cast<uint16_t>(eigener);
    gezogen.frei_3 = 0;
    auf.nummer = ziel;
    Spieler_Einsetzen_Move(&gezogen, &auf, 100, 100, MOVE_MODUS_DROP);
    EXPECT_TRUE(flags(0, eigener) & TEAMSP_FLAG_ZUM_VERKAUF) << ziel;
    EXPECT_GE(Teamspieler_Ist_Im_Team(0, eigener), 0);
  }
  // Let go already: the drop does not withdraw it.
  EXPECT_FALSE(Spieler_Einsetzen_Transfer_Ablegen(0, eigener, EINSETZEN_TRANSFER_ICON_ERSTES));
  EXPECT_TRUE(flags(0, eigener) & TEAMSP_FLAG_ZUM_VERKAUF);

  EXPECT_TRUE(Spieler_Einsetzen_Transfer_Ablegen(0, gast, EINSETZEN_TRANSFER_ICON_ERSTES + 20));
  EXPECT_LT(Teamspieler_Ist_Im_Team(0, gast), 0);
  EXPECT_GE(Teamspieler_Ist_Im_Team(1, gast), 0);
  // Nobody of another club is let go from here.
  EXPECT_FALSE(Spieler_Einsetzen_Transfer_Ablegen(0, gegner_[6], EINSETZEN_TRANSFER_ICON_ERSTES));
  EXPECT_FALSE(flags(1, gegner_[6]) & TEAMSP_FLAG_ZUM_VERKAUF);
}

TEST_F(Aufstellung, StoringNeedsElevenAndKeepsTheirPlacesInTheSlot) {
  // The club has a manager, who is told (here: in the log) what was refused.
  Manager_Neuer_Mitspieler(0, "Anna");
  auto* slots = static_cast<Manager_Aufstellung*>(Team_Zeiger(MANAGER_AUFSTELLUNG_A, 0, nullptr, WERT_LESEN));
  ASSERT_NE(slots, nullptr);
  const Manager_Aufstellung vorher = slots[2];
  Spieler_Ersatzbank_Status(0, kader_[5]);
  host::log_clear_captured();
  {
    Haken_Fuer anzahl(Team_Requester_Haken.Team_Anzahl, &Team_Anzahl);
    Haken_Fuer manager(Team_Requester_Haken.Team_Hat_Manager, &Team_Hat_Manager);
    EXPECT_FALSE(Spieler_Einsetzen_Move_Spielfeld(0, EINSETZEN_ICON_SLOT + 2));
  }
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

// --- Stored line-ups, the other team and the modes -----------------------------------------

class Gespeichert : public Aufstellung {
 protected:
  void SetUp() override {
    Aufstellung::SetUp();
    // No screen is up, and the modes were not explained yet in this run.
    Spieler_Einsetzen_Exit();
    Manager_Neuer_Mitspieler(0, "Anna");
    // The manager sets his line-up himself.
    for (int i = 0; i < 8 && Assis_Finde_Assistent(0, ASSI_AUFSTELLUNG) >= 0; ++i)
      Assis_Stab_Haken_Setzen(Assis_Assistenten(0), Assis_Finde_Assistent(0, ASSI_AUFSTELLUNG), ASSI_AUFSTELLUNG,
                              false);
    host::log_clear_captured();
  }
  void TearDown() override {
    Menue_Requester_Unterdrueckt = 0;
    Spieler_Einsetzen_Exit();
    Aufstellung::TearDown();
  }
  // The slot menu of slot 0..5, as a right click on its button opens it.
  Menue_Kontextmenue* slot_menue(int slot) {
    Menue_Icon knopf;
    knopf.nummer = static_cast<int16_t>(EINSETZEN_ICON_SLOT + slot);
    return Spieler_Einsetzen_Slot_Menue(&knopf);
  }
  static void waehlen(Menue_Kontextmenue* m, int eintrag) {
    ASSERT_NE(m->prozedur[eintrag], nullptr);
    m->prozedur[eintrag](eintrag, m->wert[eintrag], m->index_1[eintrag], m->index_2[eintrag]);
  }
  Manager_Aufstellung* slots(int gruppe) {
    return static_cast<Manager_Aufstellung*>(
        Team_Zeiger(gruppe == 0 ? MANAGER_AUFSTELLUNG_A : MANAGER_AUFSTELLUNG_B, 0, nullptr, WERT_LESEN));
  }
  static int zaehlen(const std::string& text) {
    const std::string log = host::log_captured();
    int n = 0;
    for (std::size_t p = log.find(text); p != std::string::npos; p = log.find(text, p + 1)) ++n;
    return n;
  }
  // The requester finds the club's manager, to whom the refusals go.
  Haken_Fuer<int (*)()> team_anzahl_{Team_Requester_Haken.Team_Anzahl, &Team_Anzahl};
  Haken_Fuer<int (*)(int)> hat_manager_{Team_Requester_Haken.Team_Hat_Manager, &Team_Hat_Manager};
};

TEST_F(Gespeichert, TheStoredElevenComeBackAtTheirPlacesAfterTheSquadChanged) {
  Menue_Kontextmenue* m = slot_menue(2);
  ASSERT_NE(m, nullptr);
  EXPECT_STREQ(m->text[9], "Spieler den Positionen zuordnen");
  EXPECT_FALSE(m->status[9] & EINTRAG_MARKIERT);
  // Binding the players stores the eleven with their places.
  waehlen(m, 9);
  EXPECT_EQ(Manager_Icon_Word_Data_Lesen(0, EINSETZEN_ICON_SLOT + 2) & SLOT_POSITIONEN, SLOT_POSITIONEN);
  EXPECT_TRUE(slot_menue(2)->status[9] & EINTRAG_MARKIERT);
  std::vector<std::pair<int, int32_t>> gespeichert;
  for (int i = 1; i <= 10; ++i) gespeichert.emplace_back(kader_[i + 1], tsp(310, 0, kader_[i + 1]));

  // Since then one of them was hurt and the manager sent everybody off the pitch.
  const int verletzt = kader_[5];
  Teamspieler_Wert(TEAMSP_FLAGS, 0, verletzt, 0x40, WERT_BITS_SETZEN);
  for (int spnr : kader_) Spieler_Ersatzbank_Status(0, spnr);
  ASSERT_EQ(im_team(), 0);

  // Bound to its players the slot brings back the ten who can play, each at
  // his stored place; the hurt player's place stays open for the manager.
  Spieler_Einsetzen_Aktualisieren(2, 0);
  EXPECT_EQ(Team_Wert(TEAM_WERT_170, 0, 0, WERT_LESEN), 2);
  EXPECT_EQ(im_team(), 10);
  EXPECT_TRUE(flags(0, kader_[0]) & 0x10);
  EXPECT_FALSE(flags(0, verletzt) & 0x10);
  for (const auto& [spnr, platz] : gespeichert) {
    if (spnr == verletzt) continue;
    EXPECT_TRUE(flags(0, spnr) & 0x10) << spnr;
    EXPECT_EQ(tsp(310, 0, spnr), platz) << spnr;
  }
  // Unbound, the slot's places are filled from the whole squad again.
  waehlen(slot_menue(2), 9);
  EXPECT_EQ(Manager_Icon_Word_Data_Lesen(0, EINSETZEN_ICON_SLOT + 2), 0);
  Spieler_Einsetzen_Aktualisieren(2, 0);
  EXPECT_EQ(im_team(), 11);
  EXPECT_FALSE(flags(0, verletzt) & 0x10);
}

TEST_F(Gespeichert, BindingTenStoresNothingAndLeavesTheSwitchOff) {
  Spieler_Ersatzbank_Status(0, kader_[5]);
  waehlen(slot_menue(4), 9);
  EXPECT_TRUE(geloggt("Sie haben nur 10 Spieler eingesetzt."));
  EXPECT_EQ(Manager_Icon_Word_Data_Lesen(0, EINSETZEN_ICON_SLOT + 4), 0);
  // The instructions switch needs no eleven; it toggles.
  waehlen(slot_menue(4), 10);
  EXPECT_EQ(Manager_Icon_Word_Data_Lesen(0, EINSETZEN_ICON_SLOT + 4), SLOT_ANWEISUNGEN);
  waehlen(slot_menue(4), 10);
  EXPECT_EQ(Manager_Icon_Word_Data_Lesen(0, EINSETZEN_ICON_SLOT + 4), 0);
}

TEST_F(Gespeichert, AFormationGivesTheSlotItsPlacesAndKeepsItsPlayers) {
  Manager_Aufstellung* a = slots(0);
  ASSERT_NE(a, nullptr);
  ASSERT_TRUE(Spieler_Einsetzen_Move_Spielfeld(0, EINSETZEN_ICON_SLOT + 1));
  const Manager_Aufstellung vorher = a[1];
  std::vector<int32_t> flags_vorher;
  for (int spnr : kader_) flags_vorher.push_back(flags(0, spnr));
  Menue_Kontextmenue* m = slot_menue(1);
  EXPECT_STREQ(m->text[3], "4 - 4 - 2  (normal)");
  waehlen(m, 3);
  const int mitte[10][2] = {{16, 14}, {12, 11}, {23, 12}, {16, 2}, {6, 2}, {23, 4}, {6, 14}, {12, 5}, {4, 6}, {4, 10}};
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(a[1].rest[i * 10], mitte[i][0]) << i;
    EXPECT_EQ(a[1].rest[i * 10 + 1], mitte[i][1]) << i;
  }
  EXPECT_EQ(std::memcmp(a[1].spieler, vorher.spieler, sizeof vorher.spieler), 0);
  // The slot is not the chosen one: the line-up on the pitch stays.
  for (std::size_t i = 0; i < kader_.size(); ++i) EXPECT_EQ(flags(0, kader_[i]), flags_vorher[i]) << i;
}

TEST_F(Gespeichert, StartValuesClearTheGroupOnlyWhenAnsweredYesAndLeaveTheOtherGroup) {
  ASSERT_TRUE(Spieler_Einsetzen_Move_Spielfeld(0, EINSETZEN_ICON_SLOT + 3));
  Spieler_Einsetzen_Formation_In_Slot(0, 1, 3, 5);
  const Manager_Aufstellung b_vorher = slots(1)[3];
  Manager_Icon_Word_Data_Schreiben(0, EINSETZEN_ICON_SLOT + 3, SLOT_POSITIONEN | SLOT_ANWEISUNGEN);
  const Manager_Aufstellung a_vorher = slots(0)[3];
  // Answered no (the question's default), nothing changes.
  waehlen(slot_menue(3), 8);
  EXPECT_TRUE(geloggt("alle A-Aufstellungen durch die Startwerte"));
  EXPECT_EQ(std::memcmp(&slots(0)[3], &a_vorher, sizeof a_vorher), 0);
  EXPECT_EQ(Manager_Icon_Word_Data_Lesen(0, EINSETZEN_ICON_SLOT + 3), SLOT_POSITIONEN | SLOT_ANWEISUNGEN);
  // Answered yes.
  Menue_Requester_Unterdrueckt = 1;
  waehlen(slot_menue(3), 8);
  Menue_Requester_Unterdrueckt = 0;
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(slots(0)[k].spieler[0], 0xFFFF) << k;
    EXPECT_EQ(slots(0)[k].rest[0], 0) << k;
    EXPECT_EQ(Manager_Icon_Word_Data_Lesen(0, EINSETZEN_ICON_SLOT + k), 0) << k;
  }
  EXPECT_EQ(std::memcmp(&slots(1)[3], &b_vorher, sizeof b_vorher), 0);
}

TEST_F(Gespeichert, EachGroupKeepsItsOwnManualLineUp) {
  Team_Wert(TEAM_WERT_170, 0, -1, WERT_SCHREIBEN);
  Team_Wert(TEAM_WERT_170 + 1, 0, -1, WERT_SCHREIBEN);
  const int feld = kader_[3], bank = kader_[12];
  ASSERT_TRUE((flags(0, feld) & 0x10) && (flags(0, bank) & 0x20));
  // Group B has nothing stored yet: the eleven stay, and are changed there.
  Spieler_Einsetzen_Gruppe_Wechseln(1);
  EXPECT_EQ(Spieler_Einsetzen_Modus_Abfrage(0), 1);
  EXPECT_EQ(im_team(), 11);
  ASSERT_TRUE(Spieler_Einsetzen_Tauschen(0, feld, bank, false));
  // Back in group A its line-up comes back, and B's in B.
  Spieler_Einsetzen_Gruppe_Wechseln(0);
  EXPECT_EQ(Spieler_Einsetzen_Modus_Abfrage(0), 0);
  EXPECT_TRUE(flags(0, feld) & 0x10);
  EXPECT_TRUE(flags(0, bank) & 0x20);
  Spieler_Einsetzen_Gruppe_Wechseln(1);
  EXPECT_TRUE(flags(0, bank) & 0x10);
  EXPECT_TRUE(flags(0, feld) & 0x20);
  EXPECT_EQ(im_team(), 11);
}

TEST_F(Gespeichert, TheOtherTeamCanBeAnyClubButTheCurrentOne) {
  EXPECT_EQ(Spieler_Einsetzen_Andere(), -1);
  Spieler_Einsetzen_Andere_Setzen(0);
  EXPECT_EQ(Spieler_Einsetzen_Andere(), -1);
  Spieler_Einsetzen_Andere_Setzen(2);
  EXPECT_EQ(Spieler_Einsetzen_Andere(), 2);
  Spieler_Einsetzen_Andere_Setzen(0);
  Spieler_Einsetzen_Andere_Setzen(99);
  EXPECT_EQ(Spieler_Einsetzen_Andere(), 2);
}

TEST_F(Gespeichert, TheModesExcludeEachOtherAndAreExplainedOnlyOnTheFirstPress) {
  const std::string erklaerung = "Im DEFENSIV- oder OFFENSIV-MODUS";
  Spieler_Einsetzen_Modus_Knopf(EINSETZEN_ICON_OFFENSIV);
  EXPECT_EQ(zaehlen(erklaerung), 2);
  EXPECT_EQ(Manager_Icon_Button_Lesen(0, EINSETZEN_ICON_OFFENSIV), 1u);
  Spieler_Einsetzen_Modus_Knopf(EINSETZEN_ICON_DEFENSIV);
  EXPECT_EQ(Manager_Icon_Button_Lesen(0, EINSETZEN_ICON_DEFENSIV), 1u);
  EXPECT_EQ(Manager_Icon_Button_Lesen(0, EINSETZEN_ICON_OFFENSIV), 0u);
  Spieler_Einsetzen_Modus_Knopf(EINSETZEN_ICON_DEFENSIV);
  EXPECT_EQ(Manager_Icon_Button_Lesen(0, EINSETZEN_ICON_DEFENSIV), 0u);
  EXPECT_EQ(zaehlen(erklaerung), 2);
}

// The position filters: a sequence of clicks and the classes shown after it
// (1 goalkeeper, 2 defender, 4 midfielder, 8 forward).
struct Filterfall {
  std::vector<int> klicks;
  int positionen;
};

TEST_F(Gespeichert, PositionFiltersFallBackToAllWhenAllOrNoneAreOn) {
  const Filterfall faelle[] = {
      {{}, 15},
      {{EINSETZEN_ICON_STUERMER}, 8},
      {{EINSETZEN_ICON_STUERMER, EINSETZEN_ICON_TORHUETER}, 9},
      {{EINSETZEN_ICON_STUERMER, EINSETZEN_ICON_STUERMER}, 15},
      {{EINSETZEN_ICON_STUERMER, EINSETZEN_ICON_MITTELFELD, EINSETZEN_ICON_ABWEHR}, 14},
      {{EINSETZEN_ICON_STUERMER, EINSETZEN_ICON_MITTELFELD, EINSETZEN_ICON_ABWEHR, EINSETZEN_ICON_TORHUETER}, 15},
      {{EINSETZEN_ICON_ABWEHR, EINSETZEN_ICON_ALLE}, 15},
      {{EINSETZEN_ICON_ABWEHR, EINSETZEN_ICON_ALLE, EINSETZEN_ICON_MITTELFELD}, 4},
  };
  for (const Filterfall& f : faelle) {
    for (int n : {EINSETZEN_ICON_ALLE, EINSETZEN_ICON_STUERMER, EINSETZEN_ICON_MITTELFELD, EINSETZEN_ICON_ABWEHR,
                  EINSETZEN_ICON_TORHUETER})
      Manager_Icon_Button_An_Aus(0, n, 0);
    for (int k : f.klicks) Spieler_Einsetzen_Filter(k);
    EXPECT_EQ(Spieler_Einsetzen_Positionen(), f.positionen) << f.klicks.size() << " clicks";
    // "Alle" is on exactly when every class is shown.
    EXPECT_EQ(Manager_Icon_Button_Lesen(0, EINSETZEN_ICON_ALLE) != 0, f.positionen == 15 && !f.klicks.empty());
  }
}

TEST_F(Gespeichert, TheColourSortFieldKeepsBothHalvesAndThePickersChangeTheirOwnBits) {
  Spieler_Einsetzen_Farbsort_Setzen(0, 0x80010005u);
  EXPECT_EQ(Spieler_Einsetzen_Farbsort(0), 0x80010005u);
  Menue_Icon knopf;
  knopf.nummer = EINSETZEN_ICON_FARBSORT;
  Menue_Kontextmenue* m = Spieler_Einsetzen_Farbsort_Menue(&knopf);
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(m->status[1] & EINTRAG_MARKIERT);  // " -Kraft", bit 0
  EXPECT_FALSE(m->status[0] & EINTRAG_AN);       // the heading
  waehlen(m, 13);                                // " -Form"
  EXPECT_EQ(Spieler_Einsetzen_Farbsort(0), 0x88010005u);
  waehlen(m, 15);  // "Alle aus" leaves the quick sort's bit
  EXPECT_EQ(Spieler_Einsetzen_Farbsort(0), 0x80010000u);
  knopf.nummer = EINSETZEN_ICON_SCHNELL;
  m = Spieler_Einsetzen_Schnell_Menue(&knopf);
  EXPECT_STREQ(m->text[4], "Kopfballst.");
  waehlen(m, 4);  // bit 13 in place of the quick-sort bits chosen before
  EXPECT_EQ(Spieler_Einsetzen_Farbsort(0), 1u << 13);
  EXPECT_EQ(Manager_Icon_Button_Lesen(0, EINSETZEN_ICON_SCHNELL), 1u);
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
  EXPECT_FALSE(Spieler_Einsetzen_Live_Verschieben(0, spnr_, dort / 17, dort % 17) && tsp(310, 0, spnr_) == dort);
}

TEST_F(Zonen, CompletingAZoneWithoutEitherRowLogsAndRefuses) {
  int32_t zeilen[5] = {-1, -1, -1, -1, -1}, spalten[5] = {-1, 3, -1, -1, -1};
  EXPECT_FALSE(Spieler_Einsetzen_Raumecken_Mitte_Anpassen(0, spnr_, zeilen, spalten));
  EXPECT_TRUE(geloggt("Spieler_Einsetzen_Raumecken_Mitte_Anpassen: y-pos-Fehler"));
}

// Each position group has three shades: dark on the extended squad, bright
// in the eleven, in between on the bench; the colour comes with the index.
TEST(SpielerPositionsfarbe, GroupAndSquadPlaceChooseOneOfTwelveColours) {
  // clang-format off
  struct Fall {
    int32_t gruppe;
    uint32_t flags;
    int32_t index;
  } faelle[] = {
      {0, 0, 0}, {0, 0x10, 1}, {0, 0x20, 2}, {1, 0x30, 4}, {2, 0x1000, 6}, {3, 0x10, 10}, {3, 0x20, 11},
      {-1, 0, 0}, {7, 0x20, 11},  // out of range: clamped to the nearest group
  };
  // clang-format on
  for (const Fall& f : faelle) {
    uint16_t farbe = 0;
    EXPECT_EQ(Spieler_Positionsfarbe_Index(f.gruppe, f.flags, &farbe), f.index) << f.gruppe << " " << f.flags;
    EXPECT_NE(farbe, 0) << "a visible colour";
    EXPECT_EQ(Spieler_Positionsfarbe_Index(f.gruppe, f.flags, nullptr), f.index);
  }
  // The striker in the eleven is red: 63715 is RGB565 (31, 7, 3).
  uint16_t rot = 0;
  Spieler_Positionsfarbe_Index(3, 0x10, &rot);
  EXPECT_EQ(rot, Grafik_Farbe_256(31 << 3, 7 << 2, 3 << 3));
}

}  // namespace
