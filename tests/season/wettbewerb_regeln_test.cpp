// The match rules of a competition and the attitude of computer-run sides.
#include "season/wettbewerb_regeln.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "host/host.h"
#include "match/spielfeld.h"
#include "records/team.h"
#include "platform/zufall.h"
#include "records/kalender.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_abfragen.h"
#include "match/wettbewerb_haltung.h"
#include "wettbewerb_bau.h"

namespace {

class Regeln : public ::testing::Test {
 protected:
  void SetUp() override {
    Zufall_Init();
    Zufall_Set_Seed(4711);
    ASSERT_TRUE(Team_Tabelle_Anlegen(40));
    ASSERT_TRUE(Wettbewerb_Init());
  }
  void TearDown() override {
    Wettbewerb_Exit();
    Team_Freigeben(1);
  }
};

// A cup of two halves of 45 minutes and extra time of 2 x 15.
TEST_F(Regeln, HalvesEndAtTheirMinuteAndExtraTimeFollowsTheRegularHalves) {
  bau::record(0, {1, 2}, KO_SYSTEM | VERLAENGERUNG);
  // clang-format off
  struct Fall {
    int minute, halbzeit, ende;
  } const faelle[] = {
      {44, 0, -1}, {45, 0, 45}, {47, 0, 45}, {89, 1, -1},  {90, 1, 90},
      {104, 2, -1}, {105, 2, 105}, {120, 3, 120}, {130, 4, -1}, {50, -1, -1},
  };
  // clang-format on
  for (const Fall& f : faelle)
    EXPECT_EQ(Wettbewerb_Halbzeit_Ende(0, f.minute, f.halbzeit), f.ende) << f.minute << " in half " << f.halbzeit;
  EXPECT_EQ(Wettbewerb_Spieldauer(0, false), 90);
  EXPECT_EQ(Wettbewerb_Spieldauer(0, true), 120);
  // Regular halves, extra time and the shoot-out.
  EXPECT_EQ(Wettbewerb_Anz_Halbzeiten(0), 5);
  EXPECT_FALSE(Wettbewerb_Sudden_Death(0, 2));
  Wettbewerb_Record(0)->Modus |= SUDDEN_DEATH;
  EXPECT_FALSE(Wettbewerb_Sudden_Death(0, 1));
  EXPECT_TRUE(Wettbewerb_Sudden_Death(0, 2));
  // A league plays its two halves only.
  bau::record(1, {1, 2});
  EXPECT_EQ(Wettbewerb_Anz_Halbzeiten(1), 2);
  EXPECT_EQ(Wettbewerb_Spieldauer(-1, true), 0);
}

TEST_F(Regeln, WhistleComesByChanceOverTheEndWhenPlayIsCalmAndAlwaysFiveMinutesOver) {
  bau::record(0, {1, 2});
  std::set<int> ruhig_vier_ueber, unruhig_vier_ueber;
  for (int i = 0; i < 40; ++i) {
    ruhig_vier_ueber.insert(Wettbewerb_Abpfiff(0, 49, 0, false, true));
    unruhig_vier_ueber.insert(Wettbewerb_Abpfiff(0, 49, 0, false, false));
    EXPECT_EQ(Wettbewerb_Abpfiff(0, 50, 0, false, false), WETTBEWERB_HALBZEIT);
    EXPECT_EQ(Wettbewerb_Abpfiff(0, 95, 1, false, false), WETTBEWERB_SPIELENDE);
    EXPECT_EQ(Wettbewerb_Abpfiff(0, 45, 0, true, false), WETTBEWERB_HALBZEIT);
    EXPECT_EQ(Wettbewerb_Abpfiff(0, 44, 0, true, true), WETTBEWERB_WEITER);  // the half is not over
  }
  EXPECT_EQ(ruhig_vier_ueber, (std::set<int>{WETTBEWERB_WEITER, WETTBEWERB_HALBZEIT}));
  EXPECT_EQ(unruhig_vier_ueber, std::set<int>{WETTBEWERB_WEITER});
}

// A tie of two legs with extra time and penalties.
TEST_F(Regeln, ShootOutFollowsOnlyTheLastLegOfALevelTie) {
  Wettbewerb_Daten* w = bau::record(0, {1, 2}, KO_SYSTEM | VERLAENGERUNG | ELFMETERSCHIESSEN, 1, 2);
  bau::spiel(w, 0, 0, 0, 1, 2, 1, 1);
  // A first leg that ends level leaves the tie open.
  EXPECT_FALSE(Wettbewerb_Elfmeterschiessen_Faellig(0, 3, -1, 0));
  w->Spiel_Nr = 1;
  bau::spiel(w, 0, 1, 0, 2, 1, 0, 0);
  EXPECT_FALSE(Wettbewerb_Elfmeterschiessen_Faellig(0, 1, -1, 0));  // extra time comes first
  EXPECT_TRUE(Wettbewerb_Elfmeterschiessen_Faellig(0, 3, -1, 0));
  bau::spiel(w, 0, 1, 0, 2, 1, 1, 0);
  EXPECT_FALSE(Wettbewerb_Elfmeterschiessen_Faellig(0, 3, -1, 0));  // decided
  w->Modus &= ~ELFMETERSCHIESSEN;
  bau::spiel(w, 0, 1, 0, 2, 1, 0, 0);
  EXPECT_FALSE(Wettbewerb_Elfmeterschiessen_Faellig(0, 3, -1, 0));
}

TEST_F(Regeln, YellowCardSuspensionFallsDueAtTheFirstThresholdThenEveryInterval) {
  struct Fall {
    uint8_t erste, intervall;
    std::set<int> sperren;  // cards 1..12 that suspend
  } const faelle[] = {
      {5, 2, {5, 7, 9, 11}},
      {5, 0, {5}},  // without an interval only the first threshold
      {3, 5, {3, 8}},
      {0, 2, {}},  // no suspensions at all
  };
  Wettbewerb_Daten* w = bau::record(0, {1, 2});
  for (const Fall& f : faelle) {
    w->ERSTE_GELBSPERRE = f.erste;
    w->INTERVALL_GELBSPERRE = f.intervall;
    std::set<int> sperren;
    for (int karten = 1; karten <= 12; ++karten)
      if (Wettbewerb_Gelbsperre_Faellig(0, karten)) sperren.insert(karten);
    EXPECT_EQ(sperren, f.sperren) << int(f.erste) << "/" << int(f.intervall);
  }
}

// Four leagues of 34 match days one below the other.
TEST_F(Regeln, ImportanceGrowsLateInTheSeasonAndFallsWithTheLeaguesLevel) {
  for (int i = 0; i < 4; ++i) bau::record(i, {1, 2}, 0, 34)->WICHTIG = 50;
  bau::ligabaum({0, 1, 2, 3});
  struct Fall {
    int liga, spieltag, bedeutung;
  } const faelle[] = {
      {0, 30, 88},  // bonus 7: 57 of 112 is 50 per cent; the top league's base 88
      {1, 30, 63},  // one level lower: base 63
      {0, 0, 78},   // early: 50 of 112 is 44 per cent, below the middle
      {3, 33, 13},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(Wettbewerb_Spiel_Bedeutung(f.liga, f.spieltag), f.bedeutung) << f.liga << " on " << f.spieltag;
  // -1 and a match day beyond the season are the current one.
  Wettbewerb_Record(0)->Aktueller_Spieltag = 30;
  EXPECT_EQ(Wettbewerb_Spiel_Bedeutung(0, -1), 88);
  EXPECT_EQ(Wettbewerb_Spiel_Bedeutung(0, 99), 88);
}

TEST_F(Regeln, PlaceIsWorthTheImportanceOfWhatItQualifiesFor) {
  Wettbewerb_Daten* liga = bau::record(0, {1, 2, 3});
  bau::record(1, {4, 5})->WICHTIG = 70;
  bau::record(2, {6, 7})->WICHTIG = 85;
  liga->Termin = 0;
  liga->Quali_Fuer[0][0] = 1;
  liga->Quali_Fuer[3][0] = 2;
  liga->Quali_Fuer[0][1] = 1;
  EXPECT_EQ(Wettbewerb_Platz_Bedeutung(0, 0), 155);
  EXPECT_EQ(Wettbewerb_Platz_Bedeutung(0, 1), 70);
  EXPECT_EQ(Wettbewerb_Platz_Bedeutung(0, 2), 50);
  liga->Termin = -1;  // not in this season's calendar
  EXPECT_EQ(Wettbewerb_Platz_Bedeutung(0, 0), 50);
  EXPECT_EQ(Wettbewerb_Platz_Bedeutung(7, 0), -1);
}

// The second leg of a tie with away goals: clubs 1 and 2 drew 0:0 at club 1;
// at club 2 it stands 1:1 in minute 30 of 90, so club 1 is through on the away goal.
TEST_F(Regeln, ComputerSidesTakeTheirAttitudeFromTheTie) {
  Wettbewerb_Daten* w = bau::record(0, {1, 2}, KO_SYSTEM | AUSWTORE_DOPPELT, 1, 2);
  w->WICHTIG = 100;
  bau::spiel(w, 0, 0, 0, 1, 2, 0, 0);
  bau::spiel(w, 0, 1, 0, 2, 1, 1, 1);
  w->Spiel_Nr = 1;
  auto s = std::make_unique<Spielfeld>();
  for (int seite = 0; seite < 2; ++seite) {
    s->Einsatz[seite] = 50;
    for (uint8_t& einstellung : s->taktik_wahl[seite]) einstellung = 1;
  }
  s->minute = 30;
  ASSERT_TRUE(Wettbewerb_Haltung_Setzen(0, -1, 0, 2, 1, 30, 90, s.get()));
  // Club 2 at home needs a goal: all out, held at level 3 before half-time.
  EXPECT_EQ(s->haltung[0], 3);
  EXPECT_EQ(s->Einsatz[0], 70);
  EXPECT_EQ(std::vector<int>(s->taktik_wahl[0], s->taktik_wahl[0] + 8), (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 2}));
  // Club 1 leads and one goal against would turn the tie: it holds on.
  EXPECT_EQ(s->haltung[1], 0);
  EXPECT_EQ(s->Einsatz[1], 66);
  EXPECT_EQ(std::vector<int>(s->taktik_wahl[1], s->taktik_wahl[1] + 8), (std::vector<int>{2, 2, 0, 0, 2, 2, 2, 0}));
  // The last change is announced: commitment up, settings 0, 1, 4, 5, 6 up and
  // 2, 3, 7 down, the last setting's bits in place of the fifth's.
  EXPECT_EQ(s->ereignis.wort, WETTBEWERB_TAKTIK_EREIGNIS);
  EXPECT_EQ(s->ereignis.spieler, 1);
  EXPECT_EQ(s->ereignis.minute, 30);
  EXPECT_EQ(s->ereignis.Neu, 1);
  EXPECT_EQ(static_cast<uint16_t>(s->ereignis.zweiter_spieler), 1 | 8 | 32 | 64 | 256 | 1024 | 8192 | 32768);
  EXPECT_EQ(s->taktik_geaendert[1], 1);

  // Nothing changes while the match stands at half-time, nor without a competition or match.
  s->halbzeit_flag = 1;
  s->Einsatz[1] = 50;
  EXPECT_TRUE(Wettbewerb_Haltung_Setzen(0, -1, 0, 2, 1, 45, 90, s.get()));
  EXPECT_EQ(s->Einsatz[1], 50);
  EXPECT_FALSE(Wettbewerb_Haltung_Setzen(0, -1, 0, 2, 1, 45, 90, nullptr));
  EXPECT_FALSE(Wettbewerb_Haltung_Setzen(9, -1, 0, 2, 1, 45, 90, s.get()));
}

}  // namespace
