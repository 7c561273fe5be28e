// The player comparison's figures and list: a player's statistics over
// competitions, match days and minutes from the match records, the sort
// directions and their tie-break, the cap of 99 rows, the transfer rows and
// the value texts.
#include "screens/squad/spielervergleich.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "host/host.h"
#include "records/spieler.h"
#include "league/spieler_statistik.h"
#include "league/team_statistik.h"
#include "records/team.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "platform/zufall.h"
#include "records/kalender.h"
#include "records/spiele.h"
#include "records/wettbewerb.h"
#include "season/wettbewerb_bau.h"

namespace {

// With 25 players to a club, 130 fills clubs 0 to 4 (125 players) and leaves five for club 5. It
// must stay above VERGLEICH_MAX_ZEILEN, or the age list would no longer reach its cut.
constexpr int kSpieler = 130;

// One event as spiel() enters it. The code is a set of bits: 0x3 is a home chance, 0x7 the same
// with the goal bit, 0x87 a headed goal. A goal therefore counts as a chance too. A zweiter of -1
// means that no second player took part.
struct Ereignis {
  uint32_t code;
  int spieler, zweiter, minute;
};

// Competition 0, a league of clubs 0-5 over ten match days; competition 5
// holds clubs 6 and 7. Players 0..129: 25 to a club from club 0 on (club 5
// holds the last five), all aged 30.
class Spielervergleich : public ::testing::Test {
 protected:
  void SetUp() override {
    Zufall_Init();
    // A fixed seed makes whatever is drawn at random during the set-up come out the same on every
    // run.
    Zufall_Set_Seed(7);
    Team_Modul_Reset();
    Spieler_Daten* s = Spieler_Array_Anfordern(kSpieler);
    for (int i = 0; i < kSpieler; ++i) {
      std::snprintf(s[i].name, sizeof s[i].name, "Spieler%d", i);
      s[i].status = SP_STATUS_NEU;
    }
    Spieler_Array_Setzen(s, kSpieler);
    ASSERT_TRUE(Team_Tabelle_Anlegen(8));
    for (int t = 0; t < 8; ++t) Team_String(TEAM_NAME, t, ("Club " + std::to_string(t)).c_str(), WERT_SCHREIBEN);
    for (int sp = 0; sp < kSpieler; ++sp) {
      // The division picks the club: player 30 goes to club 1, 50 to club 2, 80 to club 3 and 125
      // to club 5. The expected club of each row below rests on this.
      Teamspieler_Kommt_Oder_Geht(sp, sp / 25, 1, 10, 0, 12, -1, false);
      Spieler_Wert(SP_ALTER, sp, 30, WERT_SCHREIBEN);
    }
    ASSERT_TRUE(Wettbewerb_Init());
    Spiele_Init();
    bau::record(0, {0, 1, 2, 3, 4, 5}, ENGLISCHE_TABELLE, 10);
    bau::record(5, {6, 7}, 0, 10);
    Kalender_Init(nullptr);
    // The statistics keep the last query's result between calls, so results from an earlier test
    // must be dropped before this one asks.
    Spieler_Statistik_Vergessen();
    Team_Statistik_Vergessen();
    // Emptied last, so that the log checks find messages from the test body and none from this
    // set-up.
    host::log_clear_captured();
  }
  void TearDown() override {
    Spiele_Unlock(-1);
    Spieler_Statistik_Vergessen();
    Wettbewerb_Exit();
    Kalender_Exit();
    Team_Freigeben(0);
    Team_Modul_Reset();
    Spieler_Freigeben();
  }
  // A played match of competition 0 with its events (home events carry bit 0).
  static void spiel(int tag, int heim, int gast, std::initializer_list<Ereignis> ereignisse, int paarung = 0) {
    // The lock names one match by match day and pairing, and the calls that fill the match go
    // through it until it is released at the end. A failed ASSERT here leaves spiel() alone; the
    // calling test carries on.
    const int lock = Spiele_Lock_Spiel(Wettbewerb_Zeiger(0)->Spiele_Nummer, tag, 0, paarung);
    ASSERT_NE(lock, 0);
    Spiele_Set_Teams(lock, heim, gast);
    Spiele_Tore_Nullen(lock);
    Spiele_Ereignisse_Vorbereiten(lock);
    for (const Ereignis& e : ereignisse) Spiele_Ereignis_Eintragen(lock, e.code, e.spieler, e.zweiter, e.minute);
    Spiele_Set_Ergebnis(lock, 1, 0, 0);
    Spiele_Unlock(lock);
  }
  // Club 1 (players 25..49) at home to club 2 (50..74) on match days 0 and 1.
  static void zwei_spieltage() {
    // Over both days player 30 has goals in minutes 10, 60 and 20 and one missed chance, so 3
    // goals from 4 chances. Player 32 has three chances and no goal. The cards lack bit 0 because
    // player 50 belongs to the away club.
    spiel(0, 1, 2,
          {{0x7, 30, 31, 10},   // goal, assisted by 31
           {0x87, 30, -1, 60},  // headed goal
           {0x10, 50, -1, 30},  // yellow card
           {0x40, 50, -1, 80},  // red card
           {0x3, 32, -1, 40},   // a chance
           {0x3, 32, -1, 41}});
    // The last event has player 31 as second man but no goal bit, so it must add neither a
    // free-kick goal for 32 nor an assist for 31.
    spiel(1, 1, 2, {{0x7, 30, -1, 20}, {0x3, 30, -1, 70}, {0x4003, 32, 31, 88}});
  }
  // Gathers the return value and the three outputs of one query, so that a check can look at them
  // together.
  struct Wert {
    int32_t wert, zweiter;
    int anzahl;
    int32_t weitere[3];
  };
  // A bound of -1 leaves that side of the range open; equal bounds, such as 1 and 1, pick a single
  // match day.
  static Wert statistik(int spnr, int art, int von_tag = -1, int bis_tag = -1, int von_min = -1, int bis_min = -1,
                        std::vector<int32_t> wettbewerbe = {0}) {
    Wert w{};
    // The closing true makes the query count the records anew. With false it could answer from a
    // result kept earlier.
    w.wert = Spieler_Get_Spieler_Statistik(spnr, -1, art, wettbewerbe.data(), static_cast<int>(wettbewerbe.size()),
                                           von_tag, bis_tag, von_min, bis_min, &w.zweiter, &w.anzahl, w.weitere, true);
    return w;
  }
  // The fields not set here keep the defaults of Vergleich_Filter; a test narrows the copy it
  // gets, for example by club.
  static Vergleich_Filter filter(int art) {
    Vergleich_Filter f;
    f.art = art;
    f.wettbewerbe = {0};
    return f;
  }
};

TEST_F(Spielervergleich, EventKindsCountTheMatchRecordsWithinTheRanges) {
  zwei_spieltage();
  // The ranges cut player 30's three goals: minutes 0 to 44 keep those of minutes 10 and 20 and
  // drop the 60th, and match day 1 keeps one. The last row gives 0 because no match was played on
  // match days 2 to 9.
  struct Fall {
    const char* name;
    int spnr, art, von_tag, bis_tag, von_min, bis_min;
    int32_t erwartet;
  } const faelle[] = {
      {"goals, headed one included", 30, SPST_TORE, -1, -1, -1, -1, 3},
      {"goals of the first half", 30, SPST_TORE, -1, -1, 0, 44, 2},
      {"goals of match day 1 only", 30, SPST_TORE, 1, 1, -1, -1, 1},
      {"headed goals", 30, SPST_KOPFBALLTORE, -1, -1, -1, -1, 1},
      {"assists: the second player of a goal", 31, SPST_VORLAGEN, -1, -1, -1, -1, 1},
      {"a free-kick chance is no goal", 32, SPST_FREISTOSSTORE, -1, -1, -1, -1, 0},
      {"yellow cards", 50, SPST_GELB, -1, -1, -1, -1, 1},
      {"red cards", 50, SPST_ROT, -1, -1, -1, -1, 1},
      {"another competition counts nothing here", 30, SPST_TORE, 2, 9, -1, -1, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const Wert w = statistik(f.spnr, f.art, f.von_tag, f.bis_tag, f.von_min, f.bis_min);
    EXPECT_EQ(w.wert, f.erwartet);
    // A kind with a single figure reports one value and -1 for the second.
    EXPECT_EQ(w.zweiter, -1);
    EXPECT_EQ(w.anzahl, 1);
  }
  // The same goals asked for under competition 5, where no match was entered.
  EXPECT_EQ(statistik(30, SPST_TORE, -1, -1, -1, -1, {5}).wert, 0);

  // Scores: goals and assists with both figures; cards: all three kinds.
  const Wert scores = statistik(30, SPST_SCORES);
  // The total is 3 goals plus 0 assists; weitere then holds the goals first and the assists
  // second.
  EXPECT_EQ(scores.wert, 3);
  EXPECT_EQ(scores.anzahl, 2);
  EXPECT_EQ(scores.weitere[0], 3);
  EXPECT_EQ(scores.weitere[1], 0);
  const Wert karten = statistik(50, SPST_ALLE_KARTEN);
  // One yellow and one red card make 2. The parts come in a fixed order with yellow first and red
  // last, and the middle kind stays 0.
  EXPECT_EQ(karten.wert, 2);
  EXPECT_EQ(karten.anzahl, 3);
  EXPECT_EQ(std::vector<int32_t>(karten.weitere, karten.weitere + 3), (std::vector<int32_t>{1, 0, 1}));
  // Chance conversion of player 30: 3 goals from 4 chances.
  EXPECT_EQ(statistik(30, SPST_CHANCENVERWERTUNG).wert, Spieler_Statistik_Chancen_Wert(3, 4));
  EXPECT_EQ(statistik(32, SPST_CHANCENVERWERTUNG).wert, Spieler_Statistik_Chancen_Wert(0, 3));
}

TEST_F(Spielervergleich, AQueryKeptFromTheFirstCallIsNotAskedAgainUntilTheNext) {
  zwei_spieltage();
  EXPECT_EQ(statistik(30, SPST_TORE).wert, 3);
  // A fourth goal for player 30, entered after the query above has already been answered. Pairing
  // 1 is used on match day 2.
  spiel(2, 1, 3, {{0x7, 30, -1, 5}}, 1);
  int32_t zweiter = 0, weitere[3];
  int n = 0;
  const int32_t w[1] = {0};
  // Called directly, since statistik() passes true every time. With false the kept answer of 3
  // comes back although the records now hold 4 goals; the next call passes true and sees the
  // fourth.
  EXPECT_EQ(Spieler_Get_Spieler_Statistik(30, -1, SPST_TORE, w, 1, -1, -1, -1, -1, &zweiter, &n, weitere, false), 3);
  EXPECT_EQ(Spieler_Get_Spieler_Statistik(30, -1, SPST_TORE, w, 1, -1, -1, -1, -1, &zweiter, &n, weitere, true), 4);
}

TEST_F(Spielervergleich, ABadKindOrMissingOutputIsLoggedAndGivesNothing) {
  int32_t zweiter = 0, weitere[3];
  int n = 0;
  const int32_t w[1] = {0};
  // Kinds below the range and at its end are refused, and so is 26. The log grows over the loop,
  // so the number in the message ties each check to its own kind.
  for (int art : {-1, 26, SPIELER_STATISTIK_ARTEN}) {
    EXPECT_EQ(Spieler_Get_Spieler_Statistik(30, -1, art, w, 1, -1, -1, -1, -1, &zweiter, &n, weitere, true), 0);
    EXPECT_NE(host::log_captured().find("Spieler_Get_Spieler_Statistik: modus falsch (" + std::to_string(art) + ")"),
              std::string::npos);
  }
  EXPECT_EQ(Spieler_Get_Spieler_Statistik(30, -1, SPST_TORE, w, 1, -1, -1, -1, -1, nullptr, &n, weitere, true), 0);
  EXPECT_NE(host::log_captured().find("Spieler_Get_Spieler_Statistik: NULL-Pointer-Aufruf!"), std::string::npos);
}

TEST_F(Spielervergleich, MarksRankTheBestMarkFirstAndOfEqualMarksTheMoreMatches) {
  // (mark sum, matches): 2.0 over 3, 2.0 over 5, 1.5 over 2, 3.0 over 1.
  const int32_t a = Spieler_Statistik_Noten_Wert(6, 3), b = Spieler_Statistik_Noten_Wert(10, 5);
  const int32_t c = Spieler_Statistik_Noten_Wert(3, 2), d = Spieler_Statistik_Noten_Wert(3, 1);
  // A smaller value is the better rank here: 1.5 comes before 2.0 over five matches, then 2.0 over
  // three, then 3.0.
  EXPECT_LT(c, b);
  EXPECT_LT(b, a);
  EXPECT_LT(a, d);
  // No matches gives 0 instead of a division by zero; the conversion rate below does the same for
  // no chances.
  EXPECT_EQ(Spieler_Statistik_Noten_Wert(0, 0), 0);
  // The conversion rate ranks before the number of goals.
  EXPECT_GT(Spieler_Statistik_Chancen_Wert(1, 1), Spieler_Statistik_Chancen_Wert(9, 10));
  // The arguments are goals, then chances, and the larger value ranks higher. 4 of 8 and 2 of 4
  // are both one half, so the greater number of goals decides.
  EXPECT_GT(Spieler_Statistik_Chancen_Wert(4, 8), Spieler_Statistik_Chancen_Wert(2, 4));
  EXPECT_EQ(Spieler_Statistik_Chancen_Wert(0, 0), 0);
}

TEST_F(Spielervergleich, ValueTextsFollowTheirKind) {
  struct Fall {
    const char* name;
    int art;
    Vergleich_Zeile z;
    int anzahl;
    std::string erwartet;
  };
  // The value is held in thousandths: 1500 is printed as 1,50.
  Vergleich_Zeile tore_pro_spiel{1, 1, {1500, 0, 0, 0}, -1};
  Vergleich_Zeile noten_ein_spiel{1, 1, {Spieler_Statistik_Noten_Wert(2, 1), 0, 0, 0}, -1};
  Vergleich_Zeile noten_drei{1, 1, {Spieler_Statistik_Noten_Wert(7, 3), 0, 0, 0}, -1};
  // A first value of 0x300 brings up the text for no match played, in place of a mark.
  Vergleich_Zeile kein_spiel{1, 1, {0x300, 0, 0, 0}, -1};
  // Built from 3 goals and 4 chances, but the text shows the chances first: 0,75 ( 4/ 3).
  Vergleich_Zeile chancen{1, 1, {Spieler_Statistik_Chancen_Wert(3, 4), 0, 0, 0}, -1};
  Vergleich_Zeile karten{1, 1, {4, 1, 2, 1}, -1};
  Vergleich_Zeile scores{1, 1, {5, 3, 2, 0}, -1};
  const Fall faelle[] = {
      {"goals per match", SPST_TORE_PRO_SPIEL, tore_pro_spiel, 1, "^tr0037^fb0007 1,50^fe"},
      {"a mark over one match", SPST_NOTEN, noten_ein_spiel, 1, "^tl0005^fb0007 2,00^fe /  1^fe Spiel"},
      {"a mark over three matches", SPST_NOTEN, noten_drei, 1, "^tl0005^fb0007 2,33^fe /  3^fe Spiele"},
      {"no rated match", SPST_NOTEN, kein_spiel, 1, "^tl0005kein Spiel gespielt"},
      {"chance conversion", SPST_CHANCENVERWERTUNG, chancen, 1, "^fb0007 0,75 (  4/  3)^fe"},
      {"all cards", SPST_ALLE_KARTEN, karten, 3, "^tl0005^fb0007 4 (1/2/1)^fe"},
      {"scores", SPST_SCORES, scores, 2, "^tr0030^fb0007^tr0034 5^tr0070 3^tr0100 2^fe"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // The formats print plain %d: no padding but where the format asks.
    std::string text = Spieler_Spielervergleich_Wert_Text(f.art, f.z, f.anzahl);
    std::string erwartet = f.erwartet;
    // Spaces are taken out of both texts before they are compared, so the check covers figures,
    // words and control codes but not the width of the padding.
    auto ohne_leer = [](std::string s) {
      std::string r;
      for (char c : s)
        if (c != ' ') r += c;
      return r;
    };
    EXPECT_EQ(ohne_leer(text), ohne_leer(erwartet));
  }
}

TEST_F(Spielervergleich, RowsRankByTheKindsDirectionWithPlayerOrderOnTies) {
  zwei_spieltage();
  // Goals: the scorer alone; players without a goal are left out.
  std::vector<Vergleich_Zeile> z = Spieler_Spielervergleich_Sammeln(filter(SPST_TORE), nullptr);
  ASSERT_EQ(z.size(), 1u);
  EXPECT_EQ(z[0].spieler, 30);
  EXPECT_EQ(z[0].team, 1);
  EXPECT_EQ(z[0].werte[0], 3);

  // Age: the youngest first, equal ages in player order.
  Spieler_Wert(SP_ALTER, 40, 19, WERT_SCHREIBEN);
  // Player 12 gets the age before player 7, so that the expected order 7, 12 can't come from the
  // order of writing.
  Spieler_Wert(SP_ALTER, 12, 21, WERT_SCHREIBEN);
  Spieler_Wert(SP_ALTER, 7, 21, WERT_SCHREIBEN);
  Spieler_Wert(SP_ALTER, 3, 35, WERT_SCHREIBEN);
  z = Spieler_Spielervergleich_Sammeln(filter(SPST_ALTER), nullptr);
  // The sort has to come before the cut at 99 rows. Three younger players lead, 96 of those aged
  // 30 follow in player order, and the 35-year-old would have been last of 130.
  ASSERT_EQ(z.size(), static_cast<std::size_t>(VERGLEICH_MAX_ZEILEN));
  EXPECT_EQ(z[0].spieler, 40);
  EXPECT_EQ(z[1].spieler, 7);
  EXPECT_EQ(z[2].spieler, 12);
  EXPECT_EQ(z[3].spieler, 0);
  EXPECT_EQ(z[4].spieler, 1);
  // 130 players, 99 rows: the oldest (player 3) is beyond the cut.
  for (const Vergleich_Zeile& r : z) EXPECT_NE(r.spieler, 3);

  // The club filter keeps that club's players.
  Vergleich_Filter f = filter(SPST_ALTER);
  f.team = 2;
  z = Spieler_Spielervergleich_Sammeln(f, nullptr);
  ASSERT_EQ(z.size(), 25u);
  for (const Vergleich_Zeile& r : z) EXPECT_EQ(r.team, 2);
  // Only clubs of the chosen competitions: competition 5's clubs hold none.
  f = filter(SPST_ALTER);
  // Age needs no match to be played, so the list is empty purely because clubs 6 and 7 have no
  // players.
  f.wettbewerbe = {5};
  EXPECT_TRUE(Spieler_Spielervergleich_Sammeln(f, nullptr).empty());
}

TEST_F(Spielervergleich, TransferRowsListTheNewestFirstWithinScope) {
  Kalender_Datum tag;
  tag.Tagnummer = 10;
  Kalender_Init(&tag);
  Teamspieler_Transfer_Eintragen(1, 2, 30, 500, 0);
  // The transfer calls are given no date, so the calendar is moved on before the second group is
  // entered.
  tag.Tagnummer = 20;
  Kalender_Init(&tag);
  Teamspieler_Transfer_Eintragen(6, 7, 31, 0, 0);  // between clubs of another competition
  Teamspieler_Transfer_Eintragen(3, 4, 80, 0, 0);
  Teamspieler_Transfer_Eintragen(7, 2, 32, 100, 0);  // into the competition
  std::vector<Vergleich_Zeile> z = Spieler_Spielervergleich_Sammeln(filter(SPST_TRANSFERS), nullptr);
  // Of the four transfers, the one from club 6 to 7 falls out, as neither club plays in
  // competition 0. One club inside is enough, as 7 to 2 shows. Within the same day the later entry
  // comes first, so 32 stands before 80.
  ASSERT_EQ(z.size(), 3u);
  EXPECT_EQ(z[0].spieler, 32);
  // In a transfer row the first value is the club the player left, while team is the club he
  // joined.
  EXPECT_EQ(z[0].werte[0], 7);
  EXPECT_EQ(z[0].team, 2);
  EXPECT_EQ(z[1].spieler, 80);
  EXPECT_EQ(z[2].spieler, 30);
  EXPECT_EQ(z[2].werte[0], 1);
  // The club filter keeps the transfers into or out of the club.
  Vergleich_Filter f = filter(SPST_TRANSFERS);
  f.team = 2;
  z = Spieler_Spielervergleich_Sammeln(f, nullptr);
  ASSERT_EQ(z.size(), 2u);
  EXPECT_EQ(z[0].spieler, 32);
  EXPECT_EQ(z[1].spieler, 30);
}

TEST_F(Spielervergleich, EverySortCodeBut0To4HasARowWithItsHeader) {
  for (int code = 0; code < 48; ++code) {
    SCOPED_TRACE(code);
    const Vergleich_Kriterium* k = Spieler_Spielervergleich_Kriterium(code);
    // Checks both ways: codes 0 to 4 must have no row, and 5 to 47 must have one.
    ASSERT_EQ(k == nullptr, code < 5);
    if (k == nullptr) continue;
    // rfind with position 0 matches at the start of the text alone, so this tests for a common
    // beginning; what follows depends on the code.
    EXPECT_EQ(Spieler_Spielervergleich_Kopf(code).rfind("^ubSpieler^ue^tl0107^ubVerein", 0), 0u);
  }
  EXPECT_EQ(Spieler_Spielervergleich_Kopf(16), "^ubSpieler^ue^tl0107^ubVerein^tz0265Scores^tz0305Tore^tz0335Vorl.^ue");
}

// The club figures of the same records: a club's own events, or with 0x8000
// its opponents', and averages over its players.
using TeamStatistik = Spielervergleich;

// The alias runs this under its own suite name on the same fixture, so the clubs, players and ages
// of SetUp apply here too.
TEST_F(TeamStatistik, ClubFiguresCountItsOwnOrItsOpponentsEventsAndItsPlayers) {
  zwei_spieltage();
  struct Fall {
    const char* name;
    int modus, team;
    int32_t erwartet;
  } const faelle[] = {
      {"goals of the home club", 2, 1, 3},
      {"goals the away club conceded", 2 | TEAM_STATISTIK_GEGNER, 2, 3},
      {"the away club's own goals", 2, 2, 0},
      {"headed goals", 7, 1, 1},
      {"yellow cards of the away club", 4, 2, 1},
      {"red cards of the away club", 6, 2, 1},
      {"all cards weighed: red 3, yellow 1", 24, 2, 4},
      {"matches", 20, 1, 2},
      {"players", 33, 1, 25},
      {"average age", 27, 1, 30},
  };
  const int32_t liga = 0;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // The 15 is a mask of player groups that takes in all four bits; the closing true counts anew,
    // as in the player query.
    EXPECT_EQ(Team_Get_Team_Statistik(f.modus, f.team, &liga, 1, -1, -1, 15, false, nullptr, true), f.erwartet);
  }
  // A match-day range narrows the events.
  EXPECT_EQ(Team_Get_Team_Statistik(2, 1, &liga, 1, 1, 1, 15, false, nullptr, true), 1);
  // Only goalkeepers: none of the hand-made players is one, or all are.
  const int32_t torhueter = Team_Get_Team_Statistik(33, 1, &liga, 1, -1, -1, 1, false, nullptr, true);
  // Masks 1 and 14 share no bit and together make 15, so the two counts must add up to the club's
  // 25 players, however the groups are spread.
  const int32_t feld = Team_Get_Team_Statistik(33, 1, &liga, 1, -1, -1, 14, false, nullptr, true);
  EXPECT_EQ(torhueter + feld, 25);
  // Numbers without a figure, one of them between valid ones, return 0 and are logged with the
  // number.
  for (int modus : {3, 25, 34}) {
    EXPECT_EQ(Team_Get_Team_Statistik(modus, 1, &liga, 1, -1, -1, 15, false, nullptr, true), 0);
    EXPECT_NE(host::log_captured().find("Team_Get_Team_Statistik: modus falsch (" + std::to_string(modus) + ")"),
              std::string::npos);
  }
}

}  // namespace
