// The player's menu in the match: who may open it, the captaincy that only
// one player of a club holds, the duties a goalkeeper cannot take, and the
// "Status" entries that are enabled only when they can act.
#include <gtest/gtest.h>

#include <memory>

#include "match/spielfeld.h"
#include "screens/matchview/spieler_kontext_menue.h"
#include "menu/menue_kontextmenue.h"
#include "model/kleine_welt.h"
#include "records/manager.h"

namespace {

class SpielerKontextMenue : public welt::KleineWelt {
 protected:
  void SetUp() override {
    KleineWelt::SetUp();
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(kommt(i, welt::kVerein));
    for (int i = 6; i < 12; ++i) ASSERT_TRUE(kommt(i, welt::kGegner));
    Manager_Neuer_Mitspieler(welt::kVerein, "Anna");
    spiel = std::make_unique<Spielfeld>();
    spiel->team[0] = welt::kVerein;
    spiel->team[1] = welt::kGegner;
    for (int i = 0; i < SPIELFELD_SPIELER; ++i) {
      spiel->spieler[i].nummer = -1;
      spiel->spieler[i].deckt = spiel->spieler[i].gedeckt_von = -1;
    }
    for (int i = 0; i < 6; ++i) spiel->spieler[i].nummer = i;
    for (int i = 0; i < 6; ++i) spiel->spieler[16 + i].nummer = 6 + i;
    for (auto& seite : spiel->wechsel_rein) std::fill(std::begin(seite), std::end(seite), -1);
    for (auto& seite : spiel->wechsel_raus) std::fill(std::begin(seite), std::end(seite), -1);
  }
  void TearDown() override {
    Manager_Loeschen(welt::kVerein);
    KleineWelt::TearDown();
  }
  Spieler_Kontext_Ziel ziel(int index, int seite = 0) { return {spiel.get(), seite, index}; }
  uint32_t flags(int spnr) {
    return static_cast<uint32_t>(Teamspieler_Wert(TEAMSP_FLAGS, welt::kVerein, spnr, 0, WERT_LESEN));
  }
  void waehlen(int index, int eintrag) {
    Spieler_Kontext_Setzen(ziel(index));
    Aufstellung_Aufgabe_Waehlen(eintrag, -1, spiel->spieler[index].nummer, index);
  }
  std::unique_ptr<Spielfeld> spiel;
};

TEST_F(SpielerKontextMenue, OnlyThePlayersOfTheShownManagersSideHaveAMenu) {
  EXPECT_TRUE(Spieler_Kontext_Erlaubt(ziel(2)));
  EXPECT_FALSE(Spieler_Kontext_Erlaubt(ziel(17)));     // an opponent
  EXPECT_FALSE(Spieler_Kontext_Erlaubt(ziel(17, 1)));  // a club without a manager
  EXPECT_FALSE(Spieler_Kontext_Erlaubt(ziel(10)));     // an empty place
  EXPECT_FALSE(Spieler_Kontext_Erlaubt(ziel(2, 1)));   // not the side shown
}

TEST_F(SpielerKontextMenue, TheCaptaincyIsExclusiveAndChoosingTheCaptainAgainRemovesIt) {
  waehlen(1, AUFGABE_EINTRAG_KAPITAEN);
  EXPECT_TRUE(flags(1) & AUFGABE_KAPITAEN);
  waehlen(3, AUFGABE_EINTRAG_KAPITAEN);
  EXPECT_TRUE(flags(3) & AUFGABE_KAPITAEN);
  EXPECT_FALSE(flags(1) & AUFGABE_KAPITAEN);
  waehlen(3, AUFGABE_EINTRAG_KAPITAEN);
  for (int spnr = 0; spnr < 6; ++spnr) EXPECT_FALSE(flags(spnr) & AUFGABE_KAPITAEN) << spnr;
  // The set-piece duties are held by several at once.
  waehlen(1, AUFGABE_EINTRAG_ELFMETER);
  waehlen(2, AUFGABE_EINTRAG_ELFMETER);
  waehlen(2, AUFGABE_EINTRAG_ECKE);
  EXPECT_TRUE(flags(1) & AUFGABE_ELFMETER);
  EXPECT_TRUE(flags(2) & AUFGABE_ELFMETER);
  EXPECT_TRUE(flags(2) & AUFGABE_ECKE);
  waehlen(2, AUFGABE_EINTRAG_ECKE);
  EXPECT_FALSE(flags(2) & AUFGABE_ECKE);
}

TEST_F(SpielerKontextMenue, TheDutiesMenuTicksHeldDutiesAndTheGoalkeeperTakesNoFreeKicksOrCorners) {
  waehlen(welt::kTorwart, AUFGABE_EINTRAG_KAPITAEN);
  Spieler_Kontext_Setzen(ziel(welt::kTorwart));
  const Menue_Kontextmenue* m = Aufstellung_Aufgaben_Menue(nullptr, 1);
  EXPECT_TRUE(m->status[AUFGABE_EINTRAG_KAPITAEN] & EINTRAG_AN);
  EXPECT_TRUE(m->status[AUFGABE_EINTRAG_KAPITAEN] & EINTRAG_MARKIERT);
  EXPECT_TRUE(m->status[AUFGABE_EINTRAG_ELFMETER] & EINTRAG_AN);
  EXPECT_FALSE(m->status[AUFGABE_EINTRAG_FREISTOSS] & EINTRAG_AN);
  EXPECT_FALSE(m->status[AUFGABE_EINTRAG_ECKE] & EINTRAG_AN);
  Spieler_Kontext_Setzen(ziel(2));
  m = Aufstellung_Aufgaben_Menue(nullptr, 1);
  EXPECT_FALSE(m->status[AUFGABE_EINTRAG_KAPITAEN] & EINTRAG_MARKIERT);
  EXPECT_TRUE(m->status[AUFGABE_EINTRAG_FREISTOSS] & EINTRAG_AN);
  EXPECT_TRUE(m->status[AUFGABE_EINTRAG_ECKE] & EINTRAG_AN);
}

// The duties follow who stands in goal in the match: a field player put in
// goal takes no free kicks or corners, a keeper by trade playing in the field
// may take them.
TEST_F(SpielerKontextMenue, TheDutiesFollowWhoStandsInGoalNotTheFavouritePosition) {
  const auto freistoss_frei = [&](int index) {
    Spieler_Kontext_Setzen(ziel(index));
    const Menue_Kontextmenue* m = Aufstellung_Aufgaben_Menue(nullptr, 1);
    EXPECT_EQ((m->status[AUFGABE_EINTRAG_FREISTOSS] & EINTRAG_AN) != 0,
              (m->status[AUFGABE_EINTRAG_ECKE] & EINTRAG_AN) != 0);
    return (m->status[AUFGABE_EINTRAG_FREISTOSS] & EINTRAG_AN) != 0;
  };
  // The keeper by trade lined up in the field, player 2 in goal.
  Teamspieler_Wert(TEAMSP_POSITION, welt::kVerein, welt::kTorwart, 5 * 17 + 8, WERT_SCHREIBEN);
  spiel->akteur[2].torwart = 1;
  EXPECT_TRUE(freistoss_frei(welt::kTorwart));
  EXPECT_FALSE(freistoss_frei(2));
  // Lined up in goal by the club, though the engine has not placed him yet.
  spiel->akteur[2].torwart = 0;
  Teamspieler_Wert(TEAMSP_POSITION, welt::kVerein, 3, 459, WERT_SCHREIBEN);
  EXPECT_FALSE(freistoss_frei(3));
  EXPECT_TRUE(freistoss_frei(2));
}

TEST_F(SpielerKontextMenue, StatusEntriesAreEnabledOnlyWhenTheyCanActAndResettingTheRoomNever) {
  Spieler_Kontext_Setzen(ziel(2));
  const Menue_Kontextmenue* m = Aufstellung_Status_Menue(nullptr, 0);
  EXPECT_FALSE(m->status[STATUS_MANNDECKUNG_AUFHEBEN] & EINTRAG_AN);
  EXPECT_FALSE(m->status[STATUS_RAUM_ZURUECKSETZEN] & EINTRAG_AN);
  EXPECT_FALSE(m->status[STATUS_WECHSEL_STOPPEN] & EINTRAG_AN);
  EXPECT_TRUE(m->status[STATUS_MARKIEREN] & EINTRAG_AN);

  // He marks the opponent at 18 and is to go off for the player at 5.
  spiel->spieler[2].deckt = 18;
  spiel->spieler[18].gedeckt_von = 2;
  spiel->wechsel_rein[0][0] = 5;
  spiel->wechsel_raus[0][0] = 2;
  // A player coming on with nobody going off cannot be stopped from here.
  spiel->wechsel_rein[0][1] = 4;
  m = Aufstellung_Status_Menue(nullptr, 0);
  EXPECT_TRUE(m->status[STATUS_MANNDECKUNG_AUFHEBEN] & EINTRAG_AN);
  EXPECT_FALSE(m->status[STATUS_RAUM_ZURUECKSETZEN] & EINTRAG_AN);
  EXPECT_TRUE(m->status[STATUS_WECHSEL_STOPPEN] & EINTRAG_AN);
  Spieler_Kontext_Setzen(ziel(4));
  EXPECT_FALSE(Aufstellung_Status_Menue(nullptr, 0)->status[STATUS_WECHSEL_STOPPEN] & EINTRAG_AN);

  // While a set piece is prepared the order stands.
  Spieler_Kontext_Setzen(ziel(2));
  spiel->standard_offen = 3;
  EXPECT_FALSE(Aufstellung_Status_Menue(nullptr, 0)->status[STATUS_WECHSEL_STOPPEN] & EINTRAG_AN);
  Aufstellung_Status_Waehlen(STATUS_WECHSEL_STOPPEN, -1, 2, 2);
  EXPECT_EQ(spiel->wechsel_raus[0][0], 2);
  spiel->standard_offen = 0;

  Aufstellung_Status_Waehlen(STATUS_WECHSEL_STOPPEN, -1, 2, 2);
  EXPECT_EQ(spiel->wechsel_rein[0][0], -1);
  EXPECT_EQ(spiel->wechsel_raus[0][0], -1);
  EXPECT_EQ(spiel->wechsel_rein[0][1], 4);
  Aufstellung_Status_Waehlen(STATUS_MANNDECKUNG_AUFHEBEN, -1, 2, 2);
  EXPECT_EQ(spiel->spieler[18].gedeckt_von, -1);
  EXPECT_EQ(spiel->spieler[2].deckt, -1);
  Aufstellung_Status_Waehlen(STATUS_MARKIEREN, -1, 2, 2);
  EXPECT_EQ(spiel->spieler[2].markiert, 1);
  EXPECT_TRUE(Aufstellung_Status_Menue(nullptr, 0)->status[STATUS_MARKIEREN] & EINTRAG_MARKIERT);
  Aufstellung_Status_Waehlen(STATUS_MARKIEREN, -1, 2, 2);
  EXPECT_EQ(spiel->spieler[2].markiert, 0);
}

}  // namespace
