// What screens, the economy and the match day ask of the competitions: league
// trees and levels, match-day names and stages, rounds reached, table places
// and their colours, bonus flags and the matches of a match day.
#include "records/wettbewerb_abfragen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/bitmap.h"
#include "host/host.h"
#include "records/team.h"
#include "platform/liste.h"
#include "platform/zufall.h"
#include "records/spiele.h"
#include "records/spiele_tabelle.h"
#include "records/wettbewerb.h"
#include "season/wettbewerb_ergebnis.h"
#include "season/wettbewerb_bau.h"

namespace {

// Searches everything logged since the last clear. A test that expects a message twice, or might
// have caused it earlier, has to clear the log first.
bool im_log(const std::string& text) { return host::log_captured().find(text) != std::string::npos; }

// Every test starts with an empty set of competitions and builds its own records by index with the
// bau helpers. The record index is also the id used in the queries.
class Abfragen : public ::testing::Test {
 protected:
  void SetUp() override {
    Zufall_Init();
    // A fixed seed keeps results that involve random numbers the same in every run.
    Zufall_Set_Seed(99);
    // The team table comes before the competitions and is released after them. With 200 teams,
    // numbers such as 50 or 150 are valid clubs that play in no competition.
    ASSERT_TRUE(Team_Tabelle_Anlegen(200));
    ASSERT_TRUE(Wettbewerb_Init());
    host::log_clear_captured();
  }
  void TearDown() override {
    Wettbewerb_Exit();
    Team_Freigeben(1);
  }
  // Leagues 0 (top), 1 and 2 of one tree with clubs 1-4, 5-8 and 9-12; each
  // has dates and a played first match day.
  static void drei_ligen() {
    for (int l = 0; l < 3; ++l) {
      // League 0 gets clubs 1 to 4, league 1 clubs 5 to 8 and league 2 clubs 9 to 12.
      const int t = 1 + 4 * l;
      Wettbewerb_Daten* w = bau::record(l, {t, t + 1, t + 2, t + 3}, ENGLISCHE_TABELLE, 6);
      // Any value from 0 up means that the league has dates. Tests set -1 to take them away.
      w->Termin = l;
    }
    // Joins the leagues from top to bottom, which needs the three records to exist already.
    bau::ligabaum({0, 1, 2});
  }
  // A stage of `id`'s competition after the stage `vorher` (-1: the first).
  static Wettbewerb_Daten* stufe(int index, int haupt, int vorher, int spieltage, int davor) {
    Wettbewerb_Daten* w = bau::record(index, {}, KO_SYSTEM, 0);
    w->Haupt = haupt;
    w->SPIELTAGE = spieltage;
    // The number of match days played in earlier stages. It is not worked out here, so the caller
    // has to pass a sum that fits the stages before.
    w->Spieltage_Davor = davor;
    w->Vorrunde = vorher;
    // Links the stages in both directions. The earlier stage must already exist, and a second call
    // with the same predecessor would overwrite its successor.
    if (vorher != -1) Wettbewerb_Record(vorher)->Nachfolgerunde = index;
    return w;
  }
};

TEST_F(Abfragen, LeagueLevelsCountAtLeastFourLevelsDownFromTheTop) {
  drei_ligen();
  int32_t ebenen = 0, position = 0;
  // The plain count: three leagues, with league 1 at position 1 from the top. The next call asks
  // for at least 4 levels, so 4 are reported while the position stays.
  Wettbewerb_Visuell_Vertikal_Anz_Nachfolger(1, &ebenen, &position);
  EXPECT_EQ(ebenen, 3);
  EXPECT_EQ(position, 1);
  Wettbewerb_Visuell_Vertikal_Anz(1, &ebenen, &position, 4);
  EXPECT_EQ(ebenen, 4);
  EXPECT_EQ(position, 1);
  // A tree that does not end in a league keeps its size and shows all at the top.
  Wettbewerb_Record(2)->BASISLIGA = 0;
  Wettbewerb_Visuell_Vertikal_Anz(1, &ebenen, &position, 4);
  EXPECT_EQ(ebenen, 3);
  EXPECT_EQ(position, 0);
  Wettbewerb_Record(2)->BASISLIGA = 1;

  // With four levels each step down costs 25: club 1 has 100, club 5 has 75 and club 9 has 50.
  // Club 150 plays in no league and counts as 100.
  struct Fall {
    int team;
    int32_t stufe;
  } const faelle[] = {{1, 100}, {5, 75}, {9, 50}, {150, 100}};
  for (const Fall& f : faelle) EXPECT_EQ(Wettbewerb_Liga_Stufe(f.team), f.stufe) << f.team;
  // Half of 200 scales with the level: 100 + 100 x 50 %.
  EXPECT_EQ(Wettbewerb_Mischwert(9, 200, 50), 150);
  // Importance 50 by 30 %, level 75 by 70 %.
  EXPECT_EQ(Wettbewerb_Ansehen(5), 67);
  EXPECT_EQ(Wettbewerb_Ansehen(150), 100);
  EXPECT_TRUE(Wettbewerb_Im_Ligabaum(0, 2));
  EXPECT_TRUE(Wettbewerb_Im_Ligabaum(2, 0));
  // Record 7 exists but was never linked, so it belongs to no tree with league 0.
  bau::record(7, {20, 21});
  EXPECT_FALSE(Wettbewerb_Im_Ligabaum(0, 7));

  // Without competitions the queries must still answer, with 0 and -1. TearDown calls
  // Wettbewerb_Exit once more, so a second call has to be harmless.
  Wettbewerb_Exit();
  EXPECT_EQ(Wettbewerb_Liga_Stufe(5), 0);
  EXPECT_EQ(Wettbewerb_Ansehen(5), -1);
}

TEST_F(Abfragen, PercentLevelOfAnEighteenClubLeague) {
  // The record is created without clubs and filled by hand, because the list of 18 is easier to
  // write as a loop.
  Wettbewerb_Daten* w = bau::record(0, {}, 0, 0);
  w->TEAMS = w->Teams_Aktuell = 18;
  for (int t = 0; t < 18; ++t) w->Liste_A[t] = static_cast<uint16_t>(t);
  w->BASISLIGA = 1;
  // Has to follow any change to the club lists, since the queries go from the club to its league.
  Wettbewerb_Teams_Zuordnen();
  // The flag turns the scale round: the two results for the same club add up to the 200 asked for,
  // 180 + 20. A club without a league gets the full 200.
  EXPECT_EQ(Wettbewerb_Prozent_Stufe(3, 200, true), 180);
  EXPECT_EQ(Wettbewerb_Prozent_Stufe(3, 200, false), 20);
  EXPECT_EQ(Wettbewerb_Prozent_Stufe(150, 200, false), 200);
}

TEST_F(Abfragen, MatchDaysAreNamedByTheirRoundOrByTheirNumber) {
  Wettbewerb_Daten* pokal = bau::record(0, {1, 2}, KO_SYSTEM, 8);
  // Round texts decide the name of a match day: 2 gives the second round and 7 the final, while 13
  // falls back to the number. Match days count from 0, so index 6 is shown as the seventh.
  pokal->RUNDENTEXT[5] = 2;
  pokal->RUNDENTEXT[6] = 13;
  pokal->RUNDENTEXT[7] = 7;
  const Wettbewerb_Daten* liga = bau::record(1, {3, 4}, 0, 6);
  // clang-format off
  struct Fall {
    int32_t id;
    int spieltag;
    const char* name;
  } const faelle[] = {
      {0, 5, "2.Runde"}, {0, 6, "7.Spieltag"}, {0, 7, "Finale"}, {1, 5, "6.Spieltag"}, {1, 0, "1.Spieltag"},
      {0, 99, "100.Spieltag"}, {55, 0, ""},
  };
  // clang-format on
  for (const Fall& f : faelle) EXPECT_STREQ(Wettbewerb_Get_Spieltag_Name(f.id, f.spieltag), f.name) << f.spieltag;
  // A match day of -1 stands for the current one, which is set to the final here.
  pokal->Aktueller_Spieltag = 7;
  EXPECT_STREQ(Wettbewerb_Get_Spieltag_Name(0, -1), "Finale");
  // The friendlies' matches are today's.
  EXPECT_STREQ(Wettbewerb_Get_Spieltag_Name(Wettbewerb_Neu_Dummy(nullptr), 3), "Heutige Spiele");
  // A record without round texts holds -1, which is why the league's days are named by number.
  EXPECT_EQ(liga->RUNDENTEXT[0], -1);
}

TEST_F(Abfragen, DisplayGroupHoldsTheRecordsWithDatesUnderOneKey) {
  for (int i = 0; i < 5; ++i) {
    Wettbewerb_Daten* w = bau::record(i, {i});
    w->Termin = i;
    // Records 0 to 3 share group 0; record 4 has no group and is only ever shown alone.
    w->Visuell_Gruppe = i < 4 ? 0 : -1;
  }
  Wettbewerb_Record(3)->Termin = -1;  // no dates: only in its own group
  // Starts a walk and returns its first record; Hierarchien_Naechster continues it. The position
  // is kept between the calls, so a new start ends the walk before. Once finished, the walk keeps
  // returning -1.
  EXPECT_EQ(Visuell_Horizontal(2), 0);
  EXPECT_EQ(Hierarchien_Naechster(), 1);
  EXPECT_EQ(Hierarchien_Naechster(), 2);
  EXPECT_EQ(Hierarchien_Naechster(), -1);
  EXPECT_EQ(Hierarchien_Naechster(), -1);
  int32_t anzahl = 0, position = 0;
  Visuell_Horizontal_Anz(1, &anzahl, &position);
  EXPECT_EQ(anzahl, 3);
  EXPECT_EQ(position, 1);
  // Asked from record 3 itself, the group includes it despite its missing dates: 4 records instead
  // of 3.
  Visuell_Horizontal_Anz(3, &anzahl, &position);
  EXPECT_EQ(anzahl, 4);
  EXPECT_EQ(position, 3);
  EXPECT_EQ(Visuell_Horizontal(4), 4);
  EXPECT_EQ(Hierarchien_Naechster(), -1);
  EXPECT_EQ(Visuell_Horizontal(55), -1);
  // A missing output pointer is reported in the log and must not be written through.
  Visuell_Horizontal_Anz(1, nullptr, &position);
  EXPECT_TRUE(im_log("Visuell_Horizontal: Falscher Aufruf"));
}

// Stages 10 (3 match days), 11 and 12 (two groups, 4), 13 (2): 9 in all.
TEST_F(Abfragen, AMatchDayOverAllStagesFindsItsStage) {
  // The total over all stages, 3 + 4 + 2, is kept in the first stage. The two groups run side by
  // side and so count once.
  stufe(10, 10, -1, 3, 0)->Spieltage_Gesamt = 9;
  stufe(11, 10, 10, 4, 3)->Parallelgruppe = 12;
  // Group 12 is created without a predecessor, as passing 10 would redirect that stage's successor
  // from 11 to 12. The link back to its sister group is set instead.
  stufe(12, 10, -1, 4, 3)->Vorgruppe = 11;
  Wettbewerb_Record(12)->Nachfolgerunde = 13;
  Wettbewerb_Record(11)->Nachfolgerunde = 13;
  stufe(13, 10, 11, 2, 7);
  struct Fall {
    int32_t id;
    int spieltag;
    int32_t stufe, tag;
  } const faelle[] = {{10, 0, 10, 0}, {13, 4, 11, 1}, {12, 4, 12, 1}, {10, 8, 13, 1}, {10, 20, 13, 1}};
  for (const Fall& f : faelle) {
    int32_t tag = -1;
    EXPECT_EQ(Wettbewerb_Runde_Von_Spieltag(f.id, f.spieltag, &tag), f.stufe) << f.spieltag;
    EXPECT_EQ(tag, f.tag) << f.spieltag;
  }
  // Now: the first stage is over, the second at its third match day.
  Wettbewerb_Record(10)->Aktueller_Spieltag = 3;
  Wettbewerb_Record(11)->Aktueller_Spieltag = Wettbewerb_Record(12)->Aktueller_Spieltag = 2;
  int32_t tag = -1;
  // A match day of -1 asks where the competition stands now. The first stage has played all 3 of
  // its days, so the answer moves on to the next one.
  EXPECT_EQ(Wettbewerb_Runde_Von_Spieltag(10, -1, &tag), 11);
  EXPECT_EQ(tag, 2);
  // Counted over all stages: 3 days before the group plus its own current day 2.
  EXPECT_EQ(Wettbewerb_Gesamtspieltag(12), 5);
}

// A cup of four: 10 beats 11 and 13 beats 12 in the first round.
TEST_F(Abfragen, RoundsReachedFollowAClubThroughACup) {
  Wettbewerb_Daten* w = bau::record(0, {10, 11, 12, 13}, KO_SYSTEM, 2);
  w->Spieltage_Gesamt = 2;
  w->WICHTIG = 60;
  Wettbewerb_Teams_Zuordnen();
  bau::spiel(w, 0, 0, 0, 10, 11, 2, 0);
  bau::spiel(w, 0, 0, 1, 12, 13, 0, 1);
  // Closing the day sends the winners on and moves the current match day from 0 to 1, which the
  // cases below rely on.
  Wettbewerb_Spieltag_Abschliessen(0);
  ASSERT_EQ(w->Aktueller_Spieltag, 1);
  // Clubs 10 and 13 have reached both rounds, 2 of 2 or 100 per cent. Club 11 went out in the
  // first, 1 of 2 or 50 per cent. Club 50 never took part and gets 0.
  struct Fall {
    int team;
    int32_t runden, prozent;
    bool dabei;
  } const faelle[] = {{10, 2, 100, true}, {11, 1, 50, false}, {13, 2, 100, true}, {50, 0, 0, false}};
  for (const Fall& f : faelle) {
    int32_t runden = -1, gesamt = -1, prozent = -1;
    EXPECT_EQ(Wettbewerb_Team_Runden_Erreicht(0, f.team, &runden, &gesamt, &prozent, false), f.dabei) << f.team;
    EXPECT_EQ(runden, f.runden) << f.team;
    EXPECT_EQ(gesamt, 2);
    EXPECT_EQ(prozent, f.prozent) << f.team;
  }
  int32_t a = -1, b = -1;
  EXPECT_EQ(Wettbewerb_Suche_Team_Platz(11, false, &a, &b), 30);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 0);
  // With the flag set, only a competition the club is still in counts: club 11 is out and drops to
  // 0, while club 10 keeps the 30.
  EXPECT_EQ(Wettbewerb_Suche_Team_Platz(11, true, &a, &b), 0);
  EXPECT_EQ(Wettbewerb_Suche_Team_Platz(10, true, &a, &b), 30);
  // Competitions of little importance do not count.
  w->WICHTIG = 29;
  // Run again after the change of importance, so that the assignment of clubs matches it.
  Wettbewerb_Teams_Zuordnen();
  EXPECT_EQ(Wettbewerb_Suche_Team_Platz(10, false, &a, &b), 0);
}

// League 1 of the tree after its first match day: 5-6 2:0, 7-8 1:1.
TEST_F(Abfragen, TablePlacesOfALeague) {
  drei_ligen();
  const Wettbewerb_Daten* w = Wettbewerb_Record(1);
  bau::spiel(w, 0, 0, 0, 5, 6, 2, 0);
  bau::spiel(w, 0, 0, 1, 7, 8, 1, 1);
  bau::spiel(w, 1, 0, 0, 6, 7, 3, 0);
  // Goals of -1 mark a match not yet played; it must not enter the table.
  bau::spiel(w, 1, 0, 1, 8, 5, -1, 0);
  struct Fall {
    int team, spieltag;
    int32_t platz;
  } const faelle[] = {{5, -1, 0}, {6, -1, 1}, {7, -1, 3}, {6, 0, 3}, {7, 0, 1}, {50, -1, -1}};
  for (const Fall& f : faelle)
    EXPECT_EQ(Wettbewerb_Get_Tabellenplatz(1, f.team, f.spieltag, 0), f.platz) << f.team << " " << f.spieltag;
  // The recalculated place counts from 1, unlike the one above: club 5 is 1 and club 7 is 4.
  EXPECT_EQ(Wettbewerb_Tabellenplatz_Neu_Berechnen(1, 5), 1);
  EXPECT_EQ(Wettbewerb_Tabellenplatz_Neu_Berechnen(1, 7), 4);
  // Expected place: the place in per cent of the league's size.
  int32_t platz = -2;
  // Place 1 of 4 clubs is 1 x 100 / 4 = 25 per cent. A club without a league gets 80 and no place.
  EXPECT_EQ(Wettbewerb_Erwarteter_Platz(6, &platz), 25);
  EXPECT_EQ(platz, 1);
  EXPECT_EQ(Wettbewerb_Erwarteter_Platz(150, &platz), 80);
  EXPECT_EQ(platz, -1);

  Spiele_Tabelle tabelle{};
  // The caller supplies the table that the query fills, so it has to outlive the use of info.
  Wettbewerb_Tabellen_Info info{-1, -1, &tabelle};
  ASSERT_TRUE(Wettbewerb_Spiel_Info_Holen(1, 7, 0, &info));
  EXPECT_EQ(info.wettbewerb, 1);
  EXPECT_EQ(info.platz, 1);
  EXPECT_EQ(tabelle.zeilen, 4);
  const auto eigene = Wettbewerb_Tabelle_Erstellen(1);
  ASSERT_NE(eigene, nullptr);
  // The rows are not sorted themselves: ordnung gives the row for each place, so the leader is
  // found through ordnung[0].
  EXPECT_EQ(eigene->team[eigene->ordnung[0]], 5);

  // Knock-out competitions, competitions without dates and unknown ones have no places.
  const Wettbewerb_Daten* pokal = bau::record(5, {5, 6}, KO_SYSTEM, 1);
  Wettbewerb_Record(5)->Termin = 9;
  bau::spiel(pokal, 0, 0, 0, 5, 6, 1, 0);
  // Takes the dates from league 2, which then answers like a knock-out competition and like the
  // unknown id 55.
  Wettbewerb_Record(2)->Termin = -1;
  for (int32_t id : {5, 2, 55}) {
    EXPECT_EQ(Wettbewerb_Get_Tabellenplatz(id, 5, -1, 0), -1) << id;
    EXPECT_EQ(Wettbewerb_Tabellenplatz_Neu_Berechnen(id, 5), -1) << id;
    EXPECT_FALSE(Wettbewerb_Spiel_Info_Holen(id, 5, -1, &info)) << id;
  }
}

TEST_F(Abfragen, CloseRivalsMakeAMatchTense) {
  drei_ligen();
  const Wettbewerb_Daten* w = Wettbewerb_Record(1);
  // 5 leads by three points, 7 and 8 are level.
  bau::spiel(w, 0, 0, 0, 5, 6, 2, 0);
  bau::spiel(w, 0, 0, 1, 7, 8, 1, 1);
  const int32_t teams[2] = {5, 7};
  int32_t werte[2] = {0, 0};
  Wettbewerb_Spiel_Spannung(1, teams, 2, werte);
  // Club 7 has a rival on the same points and so the tenser match; the exact values are left open
  // apart from the range 0 to 100.
  EXPECT_GT(werte[1], werte[0]);
  for (int32_t v : werte) {
    EXPECT_GE(v, 0);
    EXPECT_LE(v, 100);
  }
  // A knock-out competition has no table to compare, so each club gets the fixed 80, even club 7,
  // which does not play in it.
  bau::record(5, {5, 6}, KO_SYSTEM, 1);
  Wettbewerb_Spiel_Spannung(5, teams, 2, werte);
  EXPECT_EQ(werte[0], 80);
  EXPECT_EQ(werte[1], 80);
}

// League 1 of the tree: place 0 goes up to league 0, place 1 into the
// international competition 6, place 2 down to league 2.
TEST_F(Abfragen, TablePlacesShowWhereTheyLead) {
  drei_ligen();
  Wettbewerb_Daten* w = Wettbewerb_Record(1);
  Wettbewerb_Daten* international = bau::record(6, {5, 30});
  international->Anz_Quali_Land = 1;
  international->WICHTIG = 40;
  // The second index is the place, counted from 0; the first numbers the competitions that place
  // leads to. Place 1 thus has two entries.
  w->Quali_Fuer[0][0] = 0;
  w->Quali_Fuer[0][1] = 1;  // the league itself: passed over
  w->Quali_Fuer[1][1] = 6;
  w->Quali_Fuer[0][2] = 2;
  EXPECT_EQ(Wettbewerb_Platz_Farbe(1, 0), Grafik_Farbe_256(17, 255, 34));
  EXPECT_EQ(Wettbewerb_Platz_Farbe(1, 1), Grafik_Farbe_256(164, 221, 244));
  EXPECT_EQ(Wettbewerb_Platz_Farbe(1, 2), Grafik_Farbe(9, 1, 1));
  EXPECT_EQ(Wettbewerb_Platz_Farbe(1, 3), -1);
  // The importance of the international competition decides its colour: 70 gives a different one
  // from 40.
  international->WICHTIG = 70;
  EXPECT_EQ(Wettbewerb_Platz_Farbe(1, 1), Grafik_Farbe_256(252, 254, 40));

  EXPECT_EQ(Wettbewerb_Get_Qualifikation(1, 1, 1), 6);
  EXPECT_EQ(Wettbewerb_Get_Qualifikation(1, 3, 0), -1);
  // Place 4 lies outside a league of four, whose places run from 0 to 3. It gives the same -1 as a
  // place that leads nowhere, and only the log tells the two apart.
  host::log_clear_captured();
  EXPECT_EQ(Wettbewerb_Get_Qualifikation(1, 4, 0), -1);
  EXPECT_TRUE(im_log("Wettbewerb_Set_Qu.: Platzangabe falsch!"));
  EXPECT_EQ(Wettbewerb_Get_Qualifikation(55, 0, 0), -1);
  EXPECT_TRUE(im_log("Wettbewerb_Set_Qu.: Wettbewerb nicht da!"));

  // Club 7 stands third: promotion and the international place lie within two places.
  bau::spiel(w, 0, 0, 0, 5, 6, 2, 0);
  bau::spiel(w, 0, 0, 1, 7, 8, 0, 1);
  // A cup that pays a bonus, with club 7 in it but not club 5. This separates the cup flag of the
  // two clubs.
  Wettbewerb_Daten* pokal = bau::record(7, {7, 40}, KO_SYSTEM);
  pokal->POKAL_PRAEMIE = 1;
  bool aufstieg, int_platz, zwei, oben, mit_pokal, int_wettbewerb;
  ASSERT_TRUE(
      Wettbewerb_Get_Praemien_Booleans_Von_Team(7, &aufstieg, &int_platz, &zwei, &oben, &mit_pokal, &int_wettbewerb));
  EXPECT_TRUE(aufstieg);
  EXPECT_TRUE(int_platz);
  EXPECT_TRUE(zwei);
  EXPECT_FALSE(oben);
  EXPECT_TRUE(mit_pokal);
  EXPECT_FALSE(int_wettbewerb);
  ASSERT_TRUE(
      Wettbewerb_Get_Praemien_Booleans_Von_Team(5, &aufstieg, &int_platz, &zwei, &oben, &mit_pokal, &int_wettbewerb));
  // Club 5 was entered in competition 6, so it is already in an international competition and,
  // unlike club 7, in no bonus cup.
  EXPECT_TRUE(int_wettbewerb);
  EXPECT_FALSE(mit_pokal);
  ASSERT_TRUE(
      Wettbewerb_Get_Praemien_Booleans_Von_Team(9, &aufstieg, &int_platz, &zwei, &oben, &mit_pokal, &int_wettbewerb));
  // Club 9 plays in league 2, whose places lead nowhere, so no flag for a place can be set.
  EXPECT_FALSE(aufstieg);
  EXPECT_FALSE(zwei);
  // One missing pointer is enough for the whole question to be refused.
  EXPECT_FALSE(
      Wettbewerb_Get_Praemien_Booleans_Von_Team(7, &aufstieg, nullptr, &zwei, &oben, &mit_pokal, &int_wettbewerb));
  EXPECT_TRUE(im_log("Wettbewerb_Get_Praemien_Booleans_Von_Team: NULL-Pointer"));
  // The places alone, as the match set-up asks for them, say what the whole
  // question says of them.
  for (int team : {5, 7, 8, 9}) {
    // Set to true beforehand, so that a flag the call forgot to write would show wherever false is
    // expected.
    bool p_aufstieg = true, p_int_platz = true, p_zwei = true, p_oben = true;
    ASSERT_TRUE(Wettbewerb_Get_Praemien_Booleans_Von_Team(team, &aufstieg, &int_platz, &zwei, &oben, &mit_pokal,
                                                          &int_wettbewerb));
    ASSERT_TRUE(Wettbewerb_Get_Praemien_Plaetze_Von_Team(team, &p_aufstieg, &p_int_platz, &p_zwei, &p_oben));
    EXPECT_EQ(p_aufstieg, aufstieg) << team;
    EXPECT_EQ(p_int_platz, int_platz) << team;
    EXPECT_EQ(p_zwei, zwei) << team;
    EXPECT_EQ(p_oben, oben) << team;
  }
  EXPECT_FALSE(Wettbewerb_Get_Praemien_Plaetze_Von_Team(7, &aufstieg, nullptr, &zwei, &oben));
}

TEST_F(Abfragen, TheMatchDayCollectsAndLocksTodaysMatches) {
  drei_ligen();
  Wettbewerb_Daten* w = Wettbewerb_Record(1);
  bau::spiel(w, 0, 0, 0, 5, 6, -1, 0);
  bau::spiel(w, 0, 0, 1, 7, 8, -1, 0);
  // The result is the slot of the locked match, counted from 1, or -1 if the club has no match in
  // the competition. Each lock taken has to be given back.
  const int lock = Wettbewerb_Spiel_Von_Team_Locken(1, 8);
  ASSERT_GT(lock, 0);
  EXPECT_EQ(Spiele_Get_Spiel(lock, true)->gast, 8);
  Spiele_Unlock(lock);
  EXPECT_EQ(Wettbewerb_Spiel_Von_Team_Locken(1, 50), -1);
  // Nothing stays locked: the next lock takes the first slot.
  const int frei = Spiele_Lock_Index(w->Spiele_Nummer, 0);
  EXPECT_EQ(frei, 1);
  Spiele_Unlock(frei);

  Liste kopf{};
  Liste_Neu(&kopf);
  // Three clubs are claimed while four are listed. The mismatch is logged, but the matches are
  // still collected and the number is left as it is.
  w->Teams_Aktuell = 3;
  Wettbewerb_Spiele_Sammeln(1, &kopf);
  // The escape is the letter ä in the single-byte encoding of the log.
  EXPECT_TRUE(im_log("Wettbewerb W1 enth\xE4lt die falsche Teamanzahl"));
  EXPECT_EQ(w->Teams_Aktuell, 3);
  // A competition without dates adds nothing, so the list still has one element afterwards.
  Wettbewerb_Record(2)->Termin = -1;
  Wettbewerb_Spiele_Sammeln(2, &kopf);
  ASSERT_EQ(Liste_Anzahl(&kopf), 1);
  const Liste_Element* e = Liste_Erstes_Element(&kopf);
  EXPECT_EQ(e->schluessel, 1u);
  const auto* werte = static_cast<const int32_t*>(e->daten);
  // The element's size includes the list header. Behind it lie six numbers: the count of matches
  // comes first, and the slots of the two locked matches are at index 2 and 3.
  ASSERT_EQ(e->groesse - LISTE_KOPF_GROESSE, 6 * sizeof(int32_t));
  EXPECT_EQ(werte[0], 2);
  EXPECT_EQ(werte[1], 0);
  EXPECT_EQ(Spiele_Get_Spiel(werte[2], true)->heim, 5);
  EXPECT_EQ(Spiele_Get_Spiel(werte[3], true)->heim, 7);
  EXPECT_EQ(werte[4], 0);
  EXPECT_EQ(werte[5], 0);
  // Collecting leaves the matches locked, because the list holds their slots. They are released
  // before the list is emptied.
  Spiele_Unlock(-1);
  Liste_Alle_Loeschen(&kopf);
}

}  // namespace
