/*
 * Exercises the records that tie a player to a team, against a small game world built anew by the
 * fixture for each test. A typical test sets properties of the player first, lets him join, then
 * reads the stored record back through the same access function the game uses. That order matters,
 * because the join derives shirt number, position and injury flag from what the player holds at
 * that moment. Refused calls are checked twice, by return value and by the captured log, which is
 * cleared just before the call in question. The last part uses a second fixture whose club has a
 * manager, to follow the development slots through joining and leaving.
 */
#include "records/teamspieler.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>
#include <string>

#include "host/cp1252.h"
#include "records/bank.h"
#include "model/kleine_welt.h"
#include "records/manager.h"
#include "model/spieler_welt.h"
#include "records/kalender.h"

namespace {

using welt::kFeldspieler;
using welt::kGegner;
using welt::kJugend;
using welt::kMarkt;
using welt::kTorwart;
using welt::kVerein;

// Adds short readers to the shared world. The inherited kommt makes a player join with default
// terms; tests that need particular terms, or a departure, call Teamspieler_Kommt_Oder_Geht
// directly, where a third argument of 1 means join and 0 means leave.
class TeamspielerTest : public welt::KleineWelt {
 protected:
  // Gives -1 for a player who is not in the team. Some fields, such as the position, also hold -1
  // for a member, so -1 alone does not prove that he is absent.
  static int32_t wert(int code, int team, int spnr) { return Teamspieler_Wert(code, team, spnr, 0, WERT_LESEN); }
  static int rnr(int team, int spnr) { return wert(TEAMSP_RUECKENNUMMER, team, spnr); }
  // Players 100.. join the club wearing the given numbers.
  static void nummern_vergeben(std::initializer_list<int> nummern) {
    // The numbers must be free and different from each other: a repeated one would give the later
    // player another number and fail the check below. A failed ASSERT returns only from this
    // helper, so the calling test runs on.
    int spnr = 100;
    for (int n : nummern) {
      // The number is written as the player's wish before he joins, because the join is what turns
      // the wish into a shirt number.
      Spieler_Wert(SP_RUECKENNUMMER, spnr, n, WERT_SCHREIBEN);
      ASSERT_TRUE(kommt(spnr, kVerein));
      ASSERT_EQ(rnr(kVerein, spnr), n);
      ++spnr;
    }
  }
};

TEST_F(TeamspielerTest, JoinIsRefusedWhenTheTeamIsFull) {
  // A club and the transfer market have different limits, so each is filled to its own.
  struct Fall {
    int team;
    int grenze;
  };
  for (const Fall f : {Fall{kVerein, MAX_SPIELER_PRO_TEAM}, Fall{kMarkt, MAX_TRANSFERMARKTSPIELER}}) {
    SCOPED_TRACE(f.team);
    // Players 0 to grenze - 1 fill the team, which leaves the player numbered grenze as the first
    // one outside. He is the one refused below.
    for (int spnr = 0; spnr < f.grenze; ++spnr) ASSERT_TRUE(kommt(spnr, f.team));
    // Dropped here so that the message looked for can only come from the refused join.
    host::log_clear_captured();
    EXPECT_FALSE(kommt(f.grenze, f.team));
    EXPECT_TRUE(geloggt("Teamspieler_Kommt_Oder_Geht: Max_Spielerzahl erreicht!"));
    EXPECT_EQ(Team_Wert(TEAM_SPIELERANZAHL, f.team, 0, WERT_LESEN), f.grenze);
    // Without an array the call only counts, which checks the stored player count against the
    // entries actually found.
    EXPECT_EQ(Teamspieler_Ins_Array(f.team, nullptr, -1, 0), f.grenze);
    EXPECT_EQ(Teamspieler_Ist_Im_Team(f.team, f.grenze), -1);
    // The refused player is untouched.
    EXPECT_EQ(Spieler_Wert(SP_STATUS, f.grenze, 0, WERT_LESEN), SP_STATUS_NEU);
    // Empties the team again, so the next case starts with players who belong to no team.
    for (int spnr = 0; spnr < f.grenze; ++spnr)
      ASSERT_TRUE(Teamspieler_Kommt_Oder_Geht(spnr, f.team, 0, 0, 0, 0, -1, false));
  }
}

TEST_F(TeamspielerTest, JoinSetsStatusContractAndRecord) {
  // Must precede the join, which turns the days of injury into TEAMSP_FLAG_VERLETZT in the new
  // record.
  Spieler_Wert(SP_VERLETZUNG_TAGE, kTorwart, 12, WERT_SCHREIBEN);
  // Points into the team's own data, so the changes made by the departure further down show up
  // here without fetching it again.
  auto* einzel = static_cast<uint16_t*>(Team_Zeiger(TEAM_EINZELTRAINING, kVerein, nullptr, WERT_LESEN));
  // The keeper joins with full terms: salary 25, contract type 1, 36 months, coming from kGegner,
  // with the full update. The field player after him has -1 for salary and origin and no full
  // update, so the pairs of checks below show what each choice changes.
  ASSERT_TRUE(Teamspieler_Kommt_Oder_Geht(kTorwart, kVerein, 1, 25, 1, 36, kGegner, true));
  ASSERT_TRUE(Teamspieler_Kommt_Oder_Geht(kFeldspieler, kVerein, 1, -1, 0, 24, -1, false));

  EXPECT_EQ(Spieler_Wert(SP_STATUS, kTorwart, 0, WERT_LESEN) & SP_STATUS_NEU, 0);
  EXPECT_EQ(Spieler_Wert(SP_ANGEBOTSZAEHLER, kTorwart, 0, WERT_LESEN), -1);     // full update
  EXPECT_EQ(Spieler_Wert(SP_ANGEBOTSZAEHLER, kFeldspieler, 0, WERT_LESEN), 3);  // kept without it
  // Salaries are passed in thousands and read in full: 25 becomes 25000. The -1 of the field
  // player is stored as 0.
  EXPECT_EQ(wert(TEAMSP_GEHALT, kVerein, kTorwart), 25000);
  EXPECT_EQ(wert(TEAMSP_GEHALT, kVerein, kFeldspieler), 0);
  EXPECT_EQ(wert(TEAMSP_VERTRAG_MONATE, kVerein, kTorwart), 36);
  EXPECT_EQ(wert(TEAMSP_VERTRAGSART, kVerein, kTorwart), 1);
  EXPECT_EQ(wert(TEAMSP_VERSICHERER, kVerein, kTorwart), -1);
  EXPECT_EQ(wert(TEAMSP_SPNR, kVerein, kTorwart), kTorwart);
  EXPECT_EQ(wert(TEAMSP_VON_TEAM, kVerein, kTorwart), kGegner);
  // An origin of -1 is replaced by the team he joins, so the field does not stay empty.
  EXPECT_EQ(wert(TEAMSP_VON_TEAM, kVerein, kFeldspieler), kVerein);
  // Only the keeper gets a position on joining; a field player has none until one is written, and
  // his zones start at -1 as well.
  EXPECT_EQ(wert(TEAMSP_POSITION, kVerein, kTorwart), SP_POSITION_TORWART);
  EXPECT_EQ(wert(TEAMSP_POSITION, kVerein, kFeldspieler), -1);
  EXPECT_EQ(wert(TEAMSP_ZONE_4, kVerein, kFeldspieler), -1);
  EXPECT_EQ(wert(TEAMSP_WERT_316, kVerein, kFeldspieler), -1);  // marks nobody
  EXPECT_EQ(wert(TEAMSP_WERT_309, kVerein, kFeldspieler), -1);  // marked by nobody
  EXPECT_EQ(wert(TEAMSP_FLAGS, kVerein, kTorwart), static_cast<int32_t>(TEAMSP_FLAG_VERLETZT));
  EXPECT_EQ(wert(TEAMSP_FLAGS, kVerein, kFeldspieler), 0);
  // Checked as a range, since any value from 60 to 90 is right after a full join.
  const int32_t w306 = wert(TEAMSP_WERT_306, kVerein, kTorwart);
  EXPECT_GE(w306, 60);
  EXPECT_LE(w306, 90);
  // The full update leaves one of these three values; a join without it leaves 0.
  const std::set<int32_t> voll_werte{6, 12, 18};
  EXPECT_TRUE(voll_werte.count(wert(TEAMSP_WERT_324, kVerein, kTorwart)));
  EXPECT_EQ(wert(TEAMSP_WERT_324, kVerein, kFeldspieler), 0);
  EXPECT_EQ(Team_Wert(TEAM_SPIELERANZAHL, kVerein, 0, WERT_LESEN), 2);
  EXPECT_TRUE(Team_Wert(TEAM_FLAGS, kVerein, 0, WERT_LESEN) & TEAM_FLAG_KADER_GEAENDERT);

  // Leaving frees his individual-training places and lowers the count.
  einzel[4] = kFeldspieler;
  // A second place for the same player: a departure that stopped at the first match would leave
  // this one behind. 0xFFFF marks a free place.
  einzel[50] = kFeldspieler;
  ASSERT_TRUE(Teamspieler_Kommt_Oder_Geht(kFeldspieler, kVerein, 0, 0, 0, 0, -1, false));
  EXPECT_EQ(einzel[4], 0xFFFF);
  EXPECT_EQ(einzel[50], 0xFFFF);
  EXPECT_EQ(Team_Wert(TEAM_SPIELERANZAHL, kVerein, 0, WERT_LESEN), 1);
  // The flags read 0 while he was a member; -1 now shows that his record can no longer be found.
  EXPECT_EQ(wert(TEAMSP_FLAGS, kVerein, kFeldspieler), -1);

  // Leaving a second time finds no entry. It must fail and say so, without lowering the player
  // count twice.
  host::log_clear_captured();
  EXPECT_FALSE(Teamspieler_Kommt_Oder_Geht(kFeldspieler, kVerein, 0, 0, 0, 0, -1, false));
  EXPECT_TRUE(geloggt("Spieler geht: Listeneintrag nicht gefunden!\n"));
  EXPECT_FALSE(kommt(kTorwart, kVerein));  // already there
  // A negative player number is refused before it can serve as an index, and so is team 17 on the
  // next line.
  EXPECT_FALSE(kommt(-3, kVerein));
  EXPECT_FALSE(kommt(5, 17));
}

TEST_F(TeamspielerTest, PseudoTeamsDrawContractMonthsAndTheYouthTeamMarksItsPlayers) {
  // Even numbers go to the youth team and odd ones to the market, 15 players each. Both draw the
  // contract months, but only the youth team sets the status bit.
  for (int spnr = 10; spnr < 40; ++spnr) {
    const int team = spnr % 2 ? kMarkt : kJugend;
    ASSERT_TRUE(kommt(spnr, team));
    const int32_t monate = wert(TEAMSP_VERTRAG_MONATE, team, spnr);
    EXPECT_GE(monate, 9);
    EXPECT_LE(monate, 15);
    EXPECT_EQ((Spieler_Wert(SP_STATUS, spnr, 0, WERT_LESEN) & SP_STATUS_JUGEND) != 0, team == kJugend);
  }
  const Jugend_Entwicklung* jugend = Teamspieler_Jugend_Entwicklung();
  // Entries are handed out in the order of joining, and the first two even numbers are 10 and 12.
  EXPECT_EQ(jugend[0].spnr, 10);
  EXPECT_EQ(jugend[1].spnr, 12);
  EXPECT_EQ(jugend[0].verein, 0xFFFF);

  // The departure takes back the youth bit and frees entry 0. The others do not move up: 12 stays
  // in entry 1, so an index held elsewhere keeps its player.
  ASSERT_TRUE(Teamspieler_Kommt_Oder_Geht(10, kJugend, 0, 0, 0, 0, -1, false));
  EXPECT_EQ(Spieler_Wert(SP_STATUS, 10, 0, WERT_LESEN) & SP_STATUS_JUGEND, 0);
  EXPECT_EQ(jugend[0].spnr, 0xFFFF);
  EXPECT_EQ(jugend[1].spnr, 12);
}

TEST_F(TeamspielerTest, YouthJoinIsRefusedWhenEveryDevelopmentEntryIsTaken) {
  // Uses up every development entry. Player 300 below is a newcomer only as long as
  // MAX_JUGENDSPIELER is at most 200.
  for (int spnr = 100; spnr < 100 + MAX_JUGENDSPIELER; ++spnr) ASSERT_TRUE(kommt(spnr, kJugend));
  host::log_clear_captured();
  EXPECT_FALSE(kommt(300, kJugend));
  EXPECT_TRUE(geloggt("Teamspieler_Kommt_Oder_Geht: i==MAX_JUGENDSPIELER!"));
  EXPECT_EQ(Teamspieler_Jugend_Entwicklung()[0].spnr, 100);  // nobody's entry was taken over
  // The refused join must not leave the count raised by one.
  EXPECT_EQ(Team_Wert(TEAM_SPIELERANZAHL, kJugend, 0, WERT_LESEN), MAX_JUGENDSPIELER);
}

TEST_F(TeamspielerTest, LoanNeedsEnoughMonthsLeftAtTheLendingClub) {
  // Both players first need a contract at the lending club, because the loan is measured against
  // it: 8 months for player 20, 20 months for player 21.
  ASSERT_TRUE(Teamspieler_Kommt_Oder_Geht(20, kGegner, 1, 0, 0, 8, -1, false));
  ASSERT_TRUE(Teamspieler_Kommt_Oder_Geht(21, kGegner, 1, 0, 0, 20, -1, false));
  host::log_clear_captured();
  // Contract type 2 makes this a loan, here for 12 months. Only 8 are left at the lender, so the
  // message is logged and 0 is stored, yet the join itself still succeeds.
  ASSERT_TRUE(Teamspieler_Kommt_Oder_Geht(20, kVerein, 1, 0, 2, 12, kGegner, false));
  EXPECT_TRUE(geloggt("Teamspieler_Kommt_Oder_Geht: Leihdauer zu groß!"_w));
  EXPECT_EQ(wert(TEAMSP_LEIH_MONATE, kVerein, 20), 0);
  ASSERT_TRUE(Teamspieler_Kommt_Oder_Geht(21, kVerein, 1, 0, 2, 12, kGegner, false));
  // The field holds what remains at the lending club after the loan: 20 - 12 = 8 months.
  EXPECT_EQ(wert(TEAMSP_LEIH_MONATE, kVerein, 21), 8);
}

TEST_F(TeamspielerTest, ShirtNumbersForJoiningPlayers) {
  // The lists do not own their numbers. The arrays behind them live as long as the table because
  // it is initialised in place; a Fall assembled elsewhere and copied in would be left with
  // dangling lists.
  struct Fall {
    std::initializer_list<int> vergeben;
    int spnr;
    int wunsch;
    int erwartet;
  };
  // clang-format off
  const Fall faelle[] = {
      {{1, 2, 3, 4, 5}, kTorwart, 0, 6},
      {{2, 3, 4, 5}, kTorwart, 0, 1},      // keepers may wear 1
      {{2, 3, 4, 5}, kFeldspieler, 0, 6},  // field players start from 2
      {{7, 9}, kFeldspieler, 9, 2},        // a taken wish: the lowest free number
      {{7, 9}, kFeldspieler, 8, 8},
  };
  // clang-format on
  for (const Fall& f : faelle) {
    // The expected number names the case in a failure message.
    SCOPED_TRACE(f.erwartet);
    nummern_vergeben(f.vergeben);
    // A wish of 0 counts as no wish, so the lowest free number for his position is taken.
    Spieler_Wert(SP_RUECKENNUMMER, f.spnr, f.wunsch, WERT_SCHREIBEN);
    ASSERT_TRUE(kommt(f.spnr, kVerein));
    EXPECT_EQ(rnr(kVerein, f.spnr), f.erwartet);
    // Builds a fresh world for the next case, since the numbers given out would otherwise stay
    // taken. After the last case the framework's own TearDown matches this final SetUp.
    TearDown();
    SetUp();
  }
}

TEST_F(TeamspielerTest, AMemberGivenAWornNumberSwapsWithItsWearer) {
  // Players 100, 101 and 102 wear 7, 10 and 11.
  nummern_vergeben({7, 10, 11});
  EXPECT_EQ(Teamspieler_Rueckennummer_Zuweisen(100, kVerein, 10), 10);
  EXPECT_EQ(rnr(kVerein, 100), 10);
  // The former wearer of 10 receives the 7 that player 100 gave up, so no number is worn twice and
  // nobody is left without one. Player 102 is not involved.
  EXPECT_EQ(rnr(kVerein, 101), 7);
  EXPECT_EQ(rnr(kVerein, 102), 11);
  // A free wish is simply taken.
  EXPECT_EQ(Teamspieler_Rueckennummer_Zuweisen(102, kVerein, 40), 40);
  EXPECT_EQ(rnr(kVerein, 101), 7);
}

TEST_F(TeamspielerTest, PseudoTeamsGiveTheWishOrANumberByPositionClass) {
  // The wish is written only for player 30; the players in the loop below have none and so receive
  // a number by position class.
  Spieler_Wert(SP_RUECKENNUMMER, 30, 14, WERT_SCHREIBEN);
  ASSERT_TRUE(kommt(30, kMarkt));
  EXPECT_EQ(rnr(kMarkt, 30), 14);
  // Divisibility by 3 picks the keepers and by 2 the team, so both pseudo teams receive keepers
  // and midfielders. Only a range can be checked, because the number is drawn.
  for (int spnr = 31; spnr < 60; ++spnr) {
    const bool torwart = spnr % 3 == 0;
    // Has to be set before the join, which chooses the range of numbers by position class.
    if (torwart) Spieler_Wert(SP_LIEBLINGSPOS, spnr, SP_POSITION_TORWART, WERT_SCHREIBEN);
    const int team = spnr % 2 ? kMarkt : kJugend;
    ASSERT_TRUE(kommt(spnr, team));
    const int nr = rnr(team, spnr);
    // Keepers (class 0) draw 20..25, midfielders (class 2) 30..35; numbers may repeat here.
    EXPECT_GE(nr, torwart ? 20 : 30) << spnr;
    EXPECT_LE(nr, torwart ? 25 : 35) << spnr;
  }
}

TEST_F(TeamspielerTest, FieldAccessScalesAndClamps) {
  ASSERT_TRUE(kommt(kFeldspieler, kVerein));
  struct Fall {
    int code;
    int32_t geschrieben;
    int32_t gelesen;
  };
  // Each row gives the value written and the value read back. Salary and insured sum are kept in
  // whole thousands, so 12345 comes back as 12000. The premium is kept in steps of 500 in a signed
  // 16-bit field: its ceiling is 32767 x 500 = 16383500. Contract months stop at 60 and an
  // instruction at 4.
  const Fall faelle[] = {
      {TEAMSP_GEHALT, 12345, 12000},
      {TEAMSP_VERSICHERUNGSSUMME, 1234, 1000},
      {TEAMSP_VERSICHERUNG_PRAEMIE, 99999999, 16383500},
      {TEAMSP_VERTRAG_MONATE, 70, 60},
      {TEAMSP_WERT_309, 50000, 50000},  // player numbers above 32767 survive the 16-bit field
      {TEAMSP_WERT_316, -1, -1},
      {TEAMSP_POSITION, 200, 200},
      {TEAMSP_ANWEISUNG_1 + 2, 9, 4},
  };
  for (const Fall& f : faelle) {
    Teamspieler_Wert(f.code, kVerein, kFeldspieler, f.geschrieben, WERT_SCHREIBEN);
    EXPECT_EQ(wert(f.code, kVerein, kFeldspieler), f.gelesen) << f.code;
  }
  // TEAMSP_ART is worked out from the position on each read: 200, still stored from the table
  // above, gives 2, and 459 gives 0. It therefore cannot be written, as the error table below
  // checks.
  EXPECT_EQ(wert(TEAMSP_ART, kVerein, kFeldspieler), 2);
  Teamspieler_Wert(TEAMSP_POSITION, kVerein, kFeldspieler, 459, WERT_SCHREIBEN);
  EXPECT_EQ(wert(TEAMSP_ART, kVerein, kFeldspieler), 0);

  // The instruction fields share one word; 335..337 are second names of 330..332.
  Teamspieler_Wert(TEAMSP_ANWEISUNG_1, kVerein, kFeldspieler, 3, WERT_SCHREIBEN);
  // Each instruction takes three bits: the first starts at bit 0, the third at bit 6, the fifth at
  // bit 12. The 4 in the expected word is left over from the last table row, so that row must stay
  // where it is. 3 + 256 + 4096 gives 4355.
  Teamspieler_Wert(TEAMSP_ANWEISUNG_5, kVerein, kFeldspieler, 1, WERT_SCHREIBEN);
  EXPECT_EQ(wert(TEAMSP_ANWEISUNGEN, kVerein, kFeldspieler), 3 | 4 << 6 | 1 << 12);
  EXPECT_EQ(wert(TEAMSP_ANWEISUNG_1B, kVerein, kFeldspieler), 3);
  EXPECT_EQ(wert(TEAMSP_ANWEISUNG_3B, kVerein, kFeldspieler), 4);

  // Calls that must return -1. A log of nullptr means that no particular message is asked for, as
  // with a player who is simply not in the team.
  struct Fehler {
    int code;
    int spnr;
    int modus;
    const char* log;
  };
  // clang-format off
  const Fehler fehler[] = {
      {TEAMSP_GEHALT, kFeldspieler, WERT_LESEN_PROZENT, "Warning: Teamspieler_Wert-Aufruf READ_PROZENT nicht erlaubt!n"},
      {TEAMSP_ART, kFeldspieler, WERT_SCHREIBEN, "Teamspieler_Wert: Art nicht beschreibbar!"},
      {TEAMSP_TRANSFERLISTE, kFeldspieler, WERT_LESEN, "Teamspieler_Wert: Falscher Parameter!\n"},
      {325, kFeldspieler, WERT_LESEN, "Teamspieler_Wert: Falscher Parameter!\n"},
      {TEAMSP_FLAGS, kFeldspieler, WERT_SCHREIBEN, "Teamspieler_Wert: WRITE bei Flags!\n"},
      {TEAMSP_GEHALT, 2, WERT_LESEN, nullptr},  // not in the team
  };
  // clang-format on
  for (const Fehler& f : fehler) {
    // Cleared for each row, since two rows expect the same text and the earlier message would
    // otherwise satisfy the later one.
    host::log_clear_captured();
    EXPECT_EQ(Teamspieler_Wert(f.code, kVerein, f.spnr, 1, f.modus), -1) << f.code;
    if (f.log) {
      EXPECT_TRUE(geloggt(f.log)) << f.log;
    }
  }
  host::log_clear_captured();
  // The return value is not looked at for a negative salary; only the message is.
  Teamspieler_Wert(TEAMSP_GEHALT, kVerein, kFeldspieler, -5000, WERT_SCHREIBEN);
  EXPECT_TRUE(geloggt("Teamspieler_Wert: Gehalt<0 !"));
  // Team 9 has no player list in this world, which is reported differently from a player missing
  // in an existing list.
  EXPECT_EQ(Teamspieler_Wert(TEAMSP_GEHALT, 9, kFeldspieler, 0, WERT_LESEN), -1);
  EXPECT_TRUE(geloggt("Suchliste nicht belegt!\n"));
}

TEST_F(TeamspielerTest, FlagBitModesClearOnlyTheGivenBits) {
  ASSERT_TRUE(kommt(kFeldspieler, kVerein));
  // The new member starts with flags 0. Setting gives 0x80000031 and clearing 0x20 leaves
  // 0x80000011. Toggling 0x1010 then switches 0x10 off and 0x1000 on, which makes 0x80001001. The
  // highest bit is included because it makes the int32_t negative, hence the casts to unsigned.
  Teamspieler_Wert(TEAMSP_FLAGS, kVerein, kFeldspieler, static_cast<int32_t>(0x80000031u), WERT_BITS_SETZEN);
  Teamspieler_Wert(TEAMSP_FLAGS, kVerein, kFeldspieler, 0x20, WERT_BITS_LOESCHEN);
  EXPECT_EQ(static_cast<uint32_t>(wert(TEAMSP_FLAGS, kVerein, kFeldspieler)), 0x80000011u);
  Teamspieler_Wert(TEAMSP_FLAGS, kVerein, kFeldspieler, 0x1010, WERT_UMSCHALTEN);
  EXPECT_EQ(static_cast<uint32_t>(wert(TEAMSP_FLAGS, kVerein, kFeldspieler)), 0x80001001u);
}

TEST_F(TeamspielerTest, ArraysFilterByPositionClassAndFlags) {
  // The keeper is player 0, so the array comes out as 0 to 4. Of the others, 3 becomes a defender,
  // 1 is in the line-up, 2 on the bench and 4 on trial; each filter below picks from these.
  for (int spnr : {kTorwart, 1, 2, 3, 4}) ASSERT_TRUE(kommt(spnr, kVerein));
  Spieler_Wert(SP_LIEBLINGSPOS, 3, 10, WERT_SCHREIBEN);  // defender
  Teamspieler_Wert(TEAMSP_FLAGS, kVerein, 1, TEAMSP_FLAG_AUFGESTELLT, WERT_BITS_SETZEN);
  Teamspieler_Wert(TEAMSP_FLAGS, kVerein, 2, TEAMSP_FLAG_ERSATZBANK, WERT_BITS_SETZEN);
  Teamspieler_Wert(TEAMSP_FLAGS, kVerein, 4, TEAMSP_FLAG_PROBESPIELER, WERT_BITS_SETZEN);
  struct Fall {
    int filter;
    std::vector<int32_t> spieler;
  };
  // Several bits in one filter widen the choice: 0x2 alone finds the defender 3, while 0x2 | 0x4
  // adds the midfielders. A filter of 0 takes the whole team, and TEAMSP_FILTER_OHNE_AUFSTELLUNG
  // leaves out line-up and bench.
  const Fall faelle[] = {
      {0, {0, 1, 2, 3, 4}},
      {0x1, {0}},
      {0x2 | 0x4, {1, 2, 3, 4}},
      {0x2, {3}},
      {0x10, {1}},
      {0x1000 | 0x20, {2, 4}},
      {TEAMSP_FILTER_OHNE_AUFSTELLUNG, {0, 3, 4}},
  };
  for (const Fall& f : faelle) {
    int32_t array[8] = {};
    const int n = Teamspieler_Ins_Array(kVerein, array, 8, f.filter);
    EXPECT_EQ(std::vector<int32_t>(array, array + n), f.spieler) << f.filter;
  }
  // The return value is the number of matches and can exceed the size passed in. A caller who
  // loops up to it without comparing it with his array would read past the end.
  int32_t zwei[2] = {};
  EXPECT_EQ(Teamspieler_Ins_Array(kVerein, zwei, 2, 0), 5);  // counted all, stored two
  EXPECT_EQ(zwei[1], 1);

  // With the records: the same players in the same order, each beside the
  // record Teamspieler_Wert reads and writes; here only as many as asked.
  int32_t spieler[8] = {};
  // Receives pointers to the live records, not copies.
  Teamspieler_Daten* saetze[8] = {};
  ASSERT_EQ(Teamspieler_Saetze_Ins_Array(kVerein, spieler, saetze, 8), 5);
  EXPECT_EQ(std::vector<int32_t>(spieler, spieler + 5), (std::vector<int32_t>{0, 1, 2, 3, 4}));
  for (int i = 0; i < 5; ++i) {
    ASSERT_NE(saetze[i], nullptr);
    EXPECT_EQ(saetze[i]->spnr, spieler[i]);
    EXPECT_EQ(saetze[i]->flags, static_cast<uint32_t>(wert(TEAMSP_FLAGS, kVerein, spieler[i])));
  }
  // Writing through the pointer must be visible to Teamspieler_Wert. Index 3 is player 3, because
  // the order is 0 to 4.
  saetze[3]->wert_306 = 42;
  EXPECT_EQ(wert(TEAMSP_WERT_306, kVerein, 3), 42);
  // In contrast to Teamspieler_Ins_Array, the result here never goes beyond the size asked for, so
  // it can be used directly as a loop bound.
  EXPECT_EQ(Teamspieler_Saetze_Ins_Array(kVerein, spieler, saetze, 2), 2);
}

TEST_F(TeamspielerTest, LineUpCountWithBenchAndCaptain) {
  for (int spnr : {1, 2, 3, 4}) ASSERT_TRUE(kommt(spnr, kVerein));
  // Exhaustion is set to 10, 30 and 50 so that the average tells who was counted: line-up only
  // gives (10 + 30) / 2 = 20, with the bench (10 + 30 + 50) / 3 = 30. The player on trial appears
  // in neither.
  Spieler_Wert(SP_SPIELERSCHOEPFUNG, 1, 10, WERT_SCHREIBEN);
  Spieler_Wert(SP_SPIELERSCHOEPFUNG, 2, 30, WERT_SCHREIBEN);
  Spieler_Wert(SP_SPIELERSCHOEPFUNG, 3, 50, WERT_SCHREIBEN);
  Teamspieler_Wert(TEAMSP_FLAGS, kVerein, 1, TEAMSP_FLAG_AUFGESTELLT, WERT_BITS_SETZEN);
  Teamspieler_Wert(TEAMSP_FLAGS, kVerein, 2, TEAMSP_FLAG_AUFGESTELLT | TEAMSP_FLAG_KAPITAEN, WERT_BITS_SETZEN);
  Teamspieler_Wert(TEAMSP_FLAGS, kVerein, 3, TEAMSP_FLAG_ERSATZBANK, WERT_BITS_SETZEN);
  Teamspieler_Wert(TEAMSP_FLAGS, kVerein, 4, TEAMSP_FLAG_PROBESPIELER, WERT_BITS_SETZEN);
  int32_t kapitaen = 0, schnitt = 0;
  EXPECT_EQ(Menue_Wirklich_Raus(kVerein, &kapitaen, &schnitt, false), 2);
  // The captain is player 2, so the 1 returned here is not his player number.
  EXPECT_EQ(kapitaen, 1);
  EXPECT_EQ(schnitt, 20);
  EXPECT_EQ(Menue_Wirklich_Raus(kVerein, &kapitaen, &schnitt, true), 3);
  EXPECT_EQ(schnitt, 30);
}

TEST_F(TeamspielerTest, ZonesOfOtherTeamsAreMirrored) {
  ASSERT_TRUE(kommt(kFeldspieler, kVerein));
  // A zone packs row and column as row x 17 + column: 200 is row 11, column 13. A value of -1
  // means no zone and yields -1 for both.
  const int32_t werte[5] = {200, 2 * 17 + 3, 5 * 17 + 6, 10 * 17 + 1, -1};
  for (int i = 0; i < 5; ++i) Teamspieler_Wert(TEAMSP_POSITION + i, kVerein, kFeldspieler, werte[i], WERT_SCHREIBEN);
  int32_t zeilen[5], spalten[5];
  // The result depends on this global: a player of the current team is read as stored, one of
  // another team mirrored.
  Aktuelles_Team = kVerein;
  Teamspieler_Raum_Lesen(kVerein, kFeldspieler, zeilen, spalten);
  EXPECT_EQ(std::vector<int32_t>(zeilen, zeilen + 5), (std::vector<int32_t>{11, 2, 5, 10, -1}));
  EXPECT_EQ(std::vector<int32_t>(spalten, spalten + 5), (std::vector<int32_t>{13, 3, 6, 1, -1}));
  Aktuelles_Team = kGegner;
  Teamspieler_Raum_Lesen(kVerein, kFeldspieler, zeilen, spalten);
  // Mirroring turns row r into 26 - r and column c into 16 - c and swaps the zones in pairs. Zone
  // 1 now comes from the stored zone 2, (5, 6), as (21, 10), and zone 2 from (2, 3) as (24, 13).
  // The empty zone trades places with (10, 1), which becomes (16, 15). The position in front stays
  // as it is.
  EXPECT_EQ(std::vector<int32_t>(zeilen, zeilen + 5), (std::vector<int32_t>{11, 21, 24, -1, 16}));
  EXPECT_EQ(std::vector<int32_t>(spalten, spalten + 5), (std::vector<int32_t>{13, 10, 13, -1, 15}));
}

TEST_F(TeamspielerTest, FindingAPlayerSearchesClubsBeforeThePseudoTeams) {
  ASSERT_TRUE(kommt(7, kMarkt));
  ASSERT_TRUE(kommt(8, kGegner));
  // Takes the club out of its league, to show that the search does not depend on league
  // membership.
  Team_Wert(TEAM_LIGA_NR, kGegner, -1, WERT_SCHREIBEN);
  EXPECT_EQ(Team_Finde_Spieler(7, -1), kMarkt);
  EXPECT_EQ(Team_Finde_Spieler(8, -1), kGegner);
  // A team as second argument limits the search to that team; -1 searches them all.
  EXPECT_EQ(Team_Finde_Spieler(8, kVerein), -1);
  EXPECT_EQ(Team_Finde_Spieler(8, kGegner), kGegner);
  EXPECT_EQ(Team_Finde_Spieler(9, -1), -1);
}

TEST_F(TeamspielerTest, TransferListKeepsTheNewestFirst) {
  // Fetched before anything is entered and read afterwards: the entries move within the same list,
  // so the pointer stays good.
  const auto* liste = static_cast<const Teamspieler_Transfer*>(Teamspieler_Zeiger(TEAMSP_TRANSFERLISTE, WERT_LESEN));
  Teamspieler_Transfer_Eintragen(kGegner, kVerein, 5, 300, 1);
  // Seller and buyer are the same, so nothing is entered. That is why player 5 is found directly
  // behind player 7 below.
  Teamspieler_Transfer_Eintragen(kVerein, kVerein, 6, 100, 1);  // no transfer
  Teamspieler_Transfer_Eintragen(kMarkt, kGegner, 7, 50, 2);
  EXPECT_EQ(liste[0].spnr, 7);
  EXPECT_EQ(liste[0].betrag, 50);
  EXPECT_EQ(liste[1].spnr, 5);
  EXPECT_EQ(liste[1].von, kGegner);
  // The spnr 0xFFFF marks an unused entry.
  EXPECT_EQ(liste[2].spnr, 0xFFFF);
  // The list is handed out for reading only; new entries have to go through
  // Teamspieler_Transfer_Eintragen.
  EXPECT_EQ(Teamspieler_Zeiger(TEAMSP_TRANSFERLISTE, WERT_SCHREIBEN), nullptr);
}

TEST_F(TeamspielerTest, AJoinAndATransferCarryTheDayAndTheFeeIsBooked) {
  Kalender_Datum heute;
  heute.Tagnummer = 40;
  // Calendar, bank lists and both accounts have to exist before the join and the transfer, which
  // take the day and the accounts from them.
  Kalender_Init(&heute);
  Bank_Listen_Anlegen();
  ASSERT_TRUE(Bank_Konto_Anlegen(kVerein, 0, 0));
  ASSERT_TRUE(Bank_Konto_Anlegen(kGegner, 0, 0));
  ASSERT_TRUE(kommt(5, kVerein));
  EXPECT_EQ(wert(TEAMSP_EINTRITT, kVerein, 5), 40);

  // The fee is given in thousands, so 300 moves 300000 from the buyer's account to the seller's.
  Teamspieler_Transfer_Eintragen(kGegner, kVerein, 5, 300, 1);
  const auto* liste = static_cast<const Teamspieler_Transfer*>(Teamspieler_Zeiger(TEAMSP_TRANSFERLISTE, WERT_LESEN));
  EXPECT_EQ(liste[0].tag, 40);
  // The buyer pays even without the money.
  EXPECT_EQ(Bank_Kontostand(kGegner, false, -1), 300000);
  EXPECT_EQ(Bank_Kontostand(kVerein, false, -1), -300000);
  // Income is asked for with BUCHUNG_EINGANG added to the category, expenses without it. Both sums
  // are positive; only the account balance carries the sign.
  EXPECT_EQ(Bank_Kategorie_Summe(kGegner, -1, BUCHUNG_TRANSFEREINNAHMEN | BUCHUNG_EINGANG), 300000.0f);
  EXPECT_EQ(Bank_Kategorie_Summe(kVerein, -1, BUCHUNG_TRANSFERAUSGABEN), 300000.0f);
  // Takes down what this test set up itself beyond the fixture.
  Bank_Listen_Befreien();
  Kalender_Exit();
}

// A manager keeps a development slot for each player of his club: a joining
// player takes a free one, a leaving one frees his with its weeks.
class ManagerSpieler : public welt::SpielerWelt {
 protected:
  // The index of the player's development slot, or -1 if he has none.
  static int platz(int spnr) { return Manager_Zusatzspieler_Array_Position(kVerein, spnr); }
  // A reference into the manager's own record, so tests can plant values and see what the game
  // changes.
  static Manager_Zusatzspieler& slot(int i) { return Team_Manager(kVerein)->zusatz[i]; }
};

TEST_F(ManagerSpieler, JoiningPlayersTakeADevelopmentSlotAndLeavingOnesFreeIt) {
  ASSERT_TRUE(kommt(5, kVerein, true));
  const int i = platz(5);
  ASSERT_GE(i, 0);
  // Leaves a trace in the slot, so that the checks after the departure can tell a cleared slot
  // from one that was merely marked free.
  slot(i).daten[0] = 7;  // a week of his development
  ASSERT_TRUE(kommt(6, kGegner, true));
  EXPECT_EQ(platz(6), -1);  // a computer club's player has none

  ASSERT_TRUE(Teamspieler_Kommt_Oder_Geht(5, kVerein, 0, 0, 0, 0, -1, true));
  EXPECT_EQ(platz(5), -1);
  EXPECT_EQ(slot(i).spnr, 0xFFFF);
  EXPECT_EQ(slot(i).daten[0], 0);
  // The next player starts his development afresh in it.
  ASSERT_TRUE(kommt(7, kVerein, true));
  // The freed slot is handed out again, which is why its old weeks must be gone by now.
  EXPECT_EQ(platz(7), i);
  EXPECT_EQ(slot(i).daten[0], 0);
}

TEST_F(ManagerSpieler, SlotsOfPlayersWhoLeftLongAgoAreTakenAgain) {
  // As a save of an older version leaves them: every slot names a player who
  // is no longer at the club, and a member has none.
  ASSERT_TRUE(kommt(5, kVerein));
  // Overwrites every slot, including the one player 5 received on joining, with numbers from 200
  // up that belong to nobody at the club.
  for (int i = 0; i < MANAGER_ZUSATZ_PLAETZE; ++i) Manager_Zusatzspieler_Eintragen(200 + i, &slot(i));
  host::log_clear_captured();

  // No slot is free, so the join has to take one over from a player who is no longer a member.
  ASSERT_TRUE(kommt(6, kVerein));
  EXPECT_GE(platz(6), 0);
  EXPECT_GE(Teamspieler_Ist_Im_Team(kVerein, 6), 0);
  // The member without a slot leaves all the same; the log says what was missing.
  EXPECT_TRUE(Teamspieler_Kommt_Oder_Geht(5, kVerein, 0, 0, 0, 0, -1, false));
  EXPECT_EQ(Teamspieler_Ist_Im_Team(kVerein, 5), -1);
  EXPECT_TRUE(geloggt("Teamspieler_Kommt_Oder_Geht: Managerspieler nicht gefunden!"));
}

}  // namespace
