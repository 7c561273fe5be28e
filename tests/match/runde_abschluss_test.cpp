// The end of a manager's turn in the whole program: the line-up he leaves is
// made ready for the day. On the club's match day a club without a captain
// in its eleven gets one from it, who is then its only captain; more than five
// individual training units are warned about once, not at every turn.
#include "match/runde_abschluss.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "menu/menue.h"
#include "records/spieler.h"
#include "records/team.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "records/kalender.h"
#include "match/spieltag.h"
#include "setup/zeit.h"
#include "squad/assi_aufstellung.h"
#include "support/programm.h"
#include "squad/kleine_liga.h"
#include "support/umgebung.h"

namespace {

struct Lauf {
  int schritt = 0;
  int team = -1;
  int32_t letzter_tag = -1;
  bool spielt_heute = false;    // the second turn is on the club's match day
  int kapitaene_vorher = -1;    // at the end of that turn, before the finish
  int kapitaene = -1;           // at the next turn
  int32_t alter_kapitaen = -1;  // the captain, out hurt on the match day
  int32_t neuer_kapitaen = -1;  // the captain at the next turn
};
Lauf lauf;

// The end-of-turn button.
void runde_beenden() {
  lauf.letzter_tag = Kalender_Get_Tag();
  testhilfe::klicken(580, 460);
}

uint32_t flags(int spnr) {
  return static_cast<uint32_t>(Teamspieler_Wert(TEAMSP_FLAGS, lauf.team, spnr, 0, WERT_LESEN));
}

int kapitaene() {
  int32_t kader[MAX_SPIELER_PRO_TEAM];
  const int n = Teamspieler_Ins_Array(lauf.team, kader, MAX_SPIELER_PRO_TEAM, 0);
  int k = 0;
  for (int i = 0; i < n && i < MAX_SPIELER_PRO_TEAM; ++i) {
    if (flags(kader[i]) & TEAMSP_FLAG_KAPITAEN) ++k;
  }
  return k;
}

// A player of the club in neither the eleven nor on the bench, -1 when none.
int32_t ausser_der_elf() {
  int32_t kader[MAX_SPIELER_PRO_TEAM];
  const int n = Teamspieler_Ins_Array(lauf.team, kader, MAX_SPIELER_PRO_TEAM, 0);
  for (int i = 0; i < n && i < MAX_SPIELER_PRO_TEAM; ++i)
    if (!(flags(kader[i]) & (TEAMSP_FLAG_AUFGESTELLT | TEAMSP_FLAG_ERSATZBANK))) return kader[i];
  return -1;
}

// Six players of the club in individual training: one unit more than is good.
void sechs_einzeltrainings() {
  auto* einzel = static_cast<uint16_t*>(Team_Zeiger(TEAM_EINZELTRAINING, lauf.team, nullptr, WERT_LESEN));
  int32_t kader[MAX_SPIELER_PRO_TEAM];
  const int n = Teamspieler_Ins_Array(lauf.team, kader, MAX_SPIELER_PRO_TEAM, 0);
  for (int i = 0; einzel && i < 6 && i < n; ++i) einzel[3 * i] = static_cast<uint16_t>(kader[i]);
}

// One look at the program; false once the next turn after the match day is seen.
bool weiter() {
  const bool neuer_zug = testhilfe::am_zug() && Kalender_Get_Tag() != lauf.letzter_tag;
  switch (lauf.schritt) {
    case 0:  // the first turn: the menus come back on the club's match days
      if (!neuer_zug) break;
      lauf.team = Menue_Screen.manager;
      Zeit_Set_Menue_Rueckkehr(RUECKKEHR_EIGENES_SPIEL);
      sechs_einzeltrainings();
      runde_beenden();
      lauf.schritt = 1;
      break;
    case 1:  // the match day: nobody is captain when the turn ends
      if (!neuer_zug) break;
      lauf.spielt_heute = Spieltag_Get_Gegner(lauf.team, nullptr, nullptr, nullptr, nullptr) >= 0;
      for (int32_t spnr = 0; spnr < Spieler_Anzahl(); ++spnr)
        if (Teamspieler_Ist_Im_Team(lauf.team, spnr) == lauf.team)
          Teamspieler_Wert(TEAMSP_FLAGS, lauf.team, spnr, static_cast<int32_t>(TEAMSP_FLAG_KAPITAEN),
                           WERT_BITS_LOESCHEN);
      lauf.kapitaene_vorher = kapitaene();
      // The captain is out hurt, in no line-up: the eleven has no captain.
      lauf.alter_kapitaen = ausser_der_elf();
      if (lauf.alter_kapitaen >= 0) {
        Spieler_Wert(SP_VERLETZUNG_TAGE, lauf.alter_kapitaen, 30, WERT_SCHREIBEN);
        Teamspieler_Wert(TEAMSP_FLAGS, lauf.team, lauf.alter_kapitaen,
                         static_cast<int32_t>(TEAMSP_FLAG_AUFGESTELLT | TEAMSP_FLAG_ERSATZBANK), WERT_BITS_LOESCHEN);
        Teamspieler_Wert(TEAMSP_FLAGS, lauf.team, lauf.alter_kapitaen,
                         static_cast<int32_t>(TEAMSP_FLAG_VERLETZT | TEAMSP_FLAG_KAPITAEN), WERT_BITS_SETZEN);
      }
      // The next turn is the next day: when the club plays again depends on
      // the draws, and the captain is looked at the day after the match.
      Zeit_Set_Menue_Rueckkehr(RUECKKEHR_JEDEN_TAG);
      runde_beenden();
      lauf.schritt = 2;
      break;
    case 2:  // the next turn
      if (!neuer_zug) break;
      lauf.kapitaene = kapitaene();
      for (int32_t spnr = 0; spnr < Spieler_Anzahl(); ++spnr)
        if (Teamspieler_Ist_Im_Team(lauf.team, spnr) == lauf.team && (flags(spnr) & TEAMSP_FLAG_KAPITAEN))
          lauf.neuer_kapitaen = spnr;
      return false;
    default: break;
  }
  return true;
}

int vorkommen(const std::string& text, const std::string& teil) {
  int n = 0;
  for (std::size_t p = text.find(teil); p != std::string::npos; p = text.find(teil, p + 1)) ++n;
  return n;
}

TEST(RundeAbschluss, AClubThatPlaysGetsACaptainAndTooMuchTrainingIsWarnedAboutOnce) {
  lauf = Lauf{};
  Runde_Abschluss_Zuruecksetzen();
  // An outer bound on the looks: the watched match alone takes tens of
  // thousands when it has injuries and substitutions to click through.
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("runde-abschluss", &weiter, 90000);

  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  ASSERT_EQ(lauf.schritt, 2) << ergebnis.log;
  EXPECT_TRUE(lauf.spielt_heute);
  EXPECT_EQ(lauf.kapitaene_vorher, 0);
  // The armband went from the hurt captain to a player of the eleven: kept
  // by both, the club had two captains once he was fit and back in the eleven.
  ASSERT_GE(lauf.alter_kapitaen, 0);
  EXPECT_EQ(lauf.kapitaene, 1);
  // Named from the eleven; by the next turn the match and the assistant may
  // have changed the eleven, but not given the armband back to the hurt one.
  EXPECT_GE(lauf.neuer_kapitaen, 0);
  EXPECT_NE(lauf.neuer_kapitaen, lauf.alter_kapitaen);
  // Two turns ended with six units: the two notices came once.
  EXPECT_EQ(vorkommen(ergebnis.log, "mehr als 5 Einzeltraining-Einheiten"), 1) << ergebnis.log;
  EXPECT_EQ(vorkommen(ergebnis.log, "Diese Warnung erscheint nur einmal pro Spiel."), 1);
}

// The turn's end routine on a small league alone: a player of club 1 taken in
// by club 0 for a trial, in its eleven, watched and with offers counted.
class RundeAbschlussLiga : public liga::KleineLiga {};

TEST_F(RundeAbschlussLiga, TrialPlayersGoHomeAndKeepTheirWatchSlotAndOfferCount) {
  Runde_Abschluss_Zuruecksetzen();
  const int kVerein = 0, kBesitzer = 1;
  kader(kVerein);
  kader(kBesitzer);
  auto elf = [&] {
    int32_t kader[MAX_SPIELER_PRO_TEAM];
    const int n = Teamspieler_Ins_Array(kVerein, kader, MAX_SPIELER_PRO_TEAM, 0);
    std::vector<int32_t> e;
    for (int i = 0; i < n; ++i)
      if (static_cast<uint32_t>(Teamspieler_Wert(TEAMSP_FLAGS, kVerein, kader[i], 0, WERT_LESEN)) &
          TEAMSP_FLAG_AUFGESTELLT)
        e.push_back(kader[i]);
    return e;
  };
  int32_t fremde[MAX_SPIELER_PRO_TEAM];
  ASSERT_GT(Teamspieler_Ins_Array(kBesitzer, fremde, MAX_SPIELER_PRO_TEAM, 0), 1);
  int32_t eigene[MAX_SPIELER_PRO_TEAM];
  const int eigen_n = Teamspieler_Ins_Array(kVerein, eigene, MAX_SPIELER_PRO_TEAM, 0);
  ASSERT_GE(eigen_n, 16);
  // A full eleven of own players.
  for (int i = 0; i < eigen_n; ++i)
    Teamspieler_Wert(TEAMSP_FLAGS, kVerein, eigene[i], static_cast<int32_t>(TEAMSP_FLAG_AUFGESTELLT),
                     WERT_BITS_LOESCHEN);
  Assi_Mannschaftsaufstellung(kVerein, -1, ASSI_ANFRAGE_AUFFUELLEN, 0, 50, -1, 0);
  std::vector<int32_t> vorher = elf();
  ASSERT_FALSE(vorher.empty());

  // Two trial players: one takes the place of a field player in the eleven,
  // the other waits in the extended squad.
  int32_t verdraengt = -1;
  for (int32_t s : vorher)
    if (Spieler_Wert(SP_ART, s, 0, WERT_LESEN) != 0) verdraengt = s;
  ASSERT_GE(verdraengt, 0);
  int32_t probe[2] = {-1, -1};
  for (int i = 0, k = 0; k < 2; ++i)
    if (Spieler_Wert(SP_ART, fremde[i], 0, WERT_LESEN) != 0) probe[k++] = fremde[i];
  for (int32_t s : probe) {
    ASSERT_TRUE(Teamspieler_Kommt_Oder_Geht(s, kVerein, 1, -1, 0, 0, kBesitzer, false));
    Teamspieler_Wert(TEAMSP_VON_TEAM, kVerein, s, kBesitzer, WERT_SCHREIBEN);
    Teamspieler_Wert(TEAMSP_FLAGS, kVerein, s, static_cast<int32_t>(TEAMSP_FLAG_PROBESPIELER), WERT_BITS_SETZEN);
  }
  Teamspieler_Wert(TEAMSP_FLAGS, kVerein, verdraengt, static_cast<int32_t>(TEAMSP_FLAG_AUFGESTELLT),
                   WERT_BITS_LOESCHEN);
  Teamspieler_Wert(TEAMSP_FLAGS, kVerein, probe[0], static_cast<int32_t>(TEAMSP_FLAG_AUFGESTELLT), WERT_BITS_SETZEN);
  uint16_t* beobachtet = Team_Beobachtet(kVerein);
  ASSERT_NE(beobachtet, nullptr);
  for (int i = 0; i < TEAM_BEOBACHTET_PLAETZE; ++i) beobachtet[i] = 0xFFFF;
  beobachtet[3] = static_cast<uint16_t>(probe[0]);
  Spieler_Wert(SP_ANGEBOTSZAEHLER, probe[0], 7, WERT_SCHREIBEN);
  Spieler_Wert(SP_ANGEBOTSZAEHLER, probe[1], 2, WERT_SCHREIBEN);

  Runde_Aufstellung_Abschliessen(kVerein);

  for (int32_t s : probe) {
    EXPECT_NE(Teamspieler_Ist_Im_Team(kVerein, s), kVerein) << s;
    EXPECT_EQ(Teamspieler_Ist_Im_Team(kBesitzer, s), kBesitzer) << s;
  }
  EXPECT_EQ(beobachtet[3], probe[0]);
  EXPECT_EQ(Spieler_Wert(SP_ANGEBOTSZAEHLER, probe[0], 0, WERT_LESEN), 7);
  EXPECT_EQ(Spieler_Wert(SP_ANGEBOTSZAEHLER, probe[1], 0, WERT_LESEN), 2);
  // The gap the trial player left is filled from the own squad.
  EXPECT_EQ(elf().size(), vorher.size());
}

}  // namespace
