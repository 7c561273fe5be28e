#include "economy/motivation.h"

#include <gtest/gtest.h>

#include <cstring>

#include "host/host.h"
#include "menu/menue.h"
#include "model/kleine_welt.h"
#include "records/manager.h"
#include "records/team.h"
#include "model/team_saison.h"
#include "records/team_staerke.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "platform/temp.h"
#include "records/wettbewerb.h"
#include "season/wettbewerb_bau.h"

namespace {

using welt::kGegner;
using welt::kVerein;

class Motivation : public welt::KleineWelt {
 protected:
  void SetUp() override {
    KleineWelt::SetUp();
    Manager_Neuer_Mitspieler(kVerein, "Erste");
    Aktuelles_Team = kVerein;
    std::memset(Ligen_Motivation_Arbeitskopie(), 0, TEAM_PRAEMIEN_ANZAHL * sizeof(int32_t));
    host::log_clear_captured();
  }
  void TearDown() override {
    Aktuelles_Team = -1;
    KleineWelt::TearDown();
  }
  static void bestaetigt_setzen(int k, int32_t betrag) {
    auto* tabelle = static_cast<uint8_t*>(Team_Zeiger(TEAM_PRAEMIEN, kVerein, nullptr, WERT_LESEN));
    std::memcpy(tabelle + 4 * k, &betrag, 4);
  }
  static int32_t bestaetigt(int k) {
    int32_t betrag;
    std::memcpy(&betrag, static_cast<uint8_t*>(Team_Zeiger(TEAM_PRAEMIEN, kVerein, nullptr, WERT_LESEN)) + 4 * k, 4);
    return betrag;
  }
};

// The per-win premium of a club in a top league is measured against 12,000:
// the usual amount rates 50, the rating is clamped at half and twice it.
TEST_F(Motivation, APremiumIsRatedAgainstItsUsualAmount) {
  int32_t referenz = 0;
  Ligen_Motivation_Bewerte_Praemie(kVerein, PRAEMIE_SIEG, 0, false, &referenz);
  ASSERT_EQ(referenz, 12000);
  Ligen_Motivation_Bewerte_Praemie(kVerein, PRAEMIE_PUNKT, 0, false, &referenz);
  EXPECT_EQ(referenz, 4000);

  struct Fall {
    int32_t betrag;
    int32_t bewertung;
  };
  for (const Fall& f : {Fall{12000, 50}, Fall{24000, 100}, Fall{60000, 100}, Fall{6000, 0}, Fall{0, 0}, Fall{9000, 25},
                        Fall{15000, 75}})
    EXPECT_EQ(Ligen_Motivation_Bewerte_Praemie(kVerein, PRAEMIE_SIEG, f.betrag, false, nullptr), f.bewertung)
        << f.betrag;

  EXPECT_EQ(Ligen_Motivation_Bewerte_Praemie(kVerein, 8, 1000, false, nullptr), 0);
  EXPECT_NE(host::log_captured().find("falsche Praemie-Nummer"), std::string::npos);
}

// A lamp says the rocker shows a promise already made: a premium of 0 was never
// promised, so its lamp stays off even while the rocker shows 0.
TEST_F(Motivation, ALampIsOnOnlyForAConfirmedPremiumTheRockerShows) {
  int32_t* kopie = Ligen_Motivation_Arbeitskopie();
  bestaetigt_setzen(PRAEMIE_PUNKT, 5000);
  bestaetigt_setzen(PRAEMIE_SIEG, 5000);
  kopie[PRAEMIE_PUNKT] = 5000;
  kopie[PRAEMIE_SIEG] = 6000;
  Ligen_Motivation_Lampen_Setzen();
  for (int k = 0; k < TEAM_PRAEMIEN_ANZAHL; ++k)
    EXPECT_EQ(Manager_Icon_Button_Lesen(kVerein, MOTIVATION_LAMPE_ERSTE + k), k == PRAEMIE_PUNKT ? 1u : 0u) << k;
}

// Once promised, a premium cannot be lowered: the confirmation keeps the larger
// amount, and a proposal never goes below the promise either.
TEST_F(Motivation, AConfirmedPremiumCanOnlyBeRaised) {
  bestaetigt_setzen(PRAEMIE_SIEG, 20000);
  ASSERT_TRUE(Ligen_Motivation_Arbeitskopie_Laden(kVerein));
  int32_t* kopie = Ligen_Motivation_Arbeitskopie();
  kopie[PRAEMIE_SIEG] = 1000;
  kopie[PRAEMIE_PUNKT] = 3000;
  Ligen_Motivation_Praemien_Check(kVerein);
  EXPECT_EQ(bestaetigt(PRAEMIE_SIEG), 20000);
  EXPECT_EQ(bestaetigt(PRAEMIE_PUNKT), 3000);
  EXPECT_EQ(kopie[PRAEMIE_SIEG], 20000);

  Ligen_Motivation_Vorschlag(kVerein);
  EXPECT_EQ(kopie[PRAEMIE_SIEG], 20000);
  EXPECT_EQ(kopie[PRAEMIE_PUNKT], 4000);
}

// Without a chosen opponent a friendly could not be booked: its symbols stay
// where they are.
// Premiums confirmed on the screen reach the match: the strength the engine
// is given rises with a win premium in the league and with the cup premium in
// a cup match only; twice the usual amount gives the whole premium share.
TEST_F(Motivation, AConfirmedPremiumRaisesTheMatchStrength) {
  Team_Wert(TEAM_MORAL, kVerein, 50, WERT_SCHREIBEN);
  for (int k = 0; k < TEAM_PRAEMIEN_ANZAHL; ++k) bestaetigt_setzen(k, 0);
  // The cup premium is measured against the players' salaries.
  for (int spnr = 0; spnr < 4; ++spnr)
    ASSERT_TRUE(Teamspieler_Kommt_Oder_Geht(spnr, kVerein, 1, 200, 0, 24, -1, false));
  const int32_t liga_ohne = Team_Spielfeld_Staerke(kVerein, false, true, false);
  const int32_t pokal_ohne = Team_Spielfeld_Staerke(kVerein, true, false, false);
  EXPECT_EQ(liga_ohne, 30);
  EXPECT_EQ(pokal_ohne, 30);

  int32_t referenz = 0;
  Ligen_Motivation_Bewerte_Praemie(kVerein, PRAEMIE_SIEG, 0, true, &referenz);
  ASSERT_GT(referenz, 0);
  Ligen_Motivation_Arbeitskopie()[PRAEMIE_SIEG] = 2 * referenz;
  Ligen_Motivation_Praemien_Check(kVerein);
  EXPECT_EQ(Team_Spielfeld_Staerke(kVerein, false, true, false), liga_ohne + 40);
  EXPECT_EQ(Team_Spielfeld_Staerke(kVerein, true, false, false), pokal_ohne);
  EXPECT_EQ(Team_Spielfeld_Staerke(kVerein, false, false, true), pokal_ohne);

  Ligen_Motivation_Bewerte_Praemie(kVerein, PRAEMIE_NATIONALER_POKAL, 0, true, &referenz);
  ASSERT_GT(referenz, 0);
  Ligen_Motivation_Arbeitskopie()[PRAEMIE_NATIONALER_POKAL] = referenz;  // the usual amount: half the share
  Ligen_Motivation_Praemien_Check(kVerein);
  EXPECT_EQ(Team_Spielfeld_Staerke(kVerein, true, false, false), pokal_ohne + 20);
  EXPECT_EQ(Team_Spielfeld_Staerke(kVerein, false, false, true), pokal_ohne);
}

// Which premiums a match counts: a league match the points, the win, the
// titles, staying up and, while an international place lies within two places
// of the club's, reaching it; a cup match the national cup's alone; an
// international match the international cup's alone. Each premium here is
// twice its usual amount and rates 100; the match takes the best that counts.
TEST_F(Motivation, AMatchCountsThePremiumsOfItsOwnCompetition) {
  for (int spnr = 0; spnr < 4; ++spnr)
    ASSERT_TRUE(Teamspieler_Kommt_Oder_Geht(spnr, kVerein, 1, 200, 0, 24, -1, false));
  ASSERT_TRUE(Wettbewerb_Init());
  Wettbewerb_Daten* liga = bau::record(0, {kVerein, kGegner}, 0, 2);
  liga->Termin = 0;  // a league with dates keeps a table
  bau::ligabaum({0});
  bau::record(1, {kGegner}, KO_SYSTEM, 1)->Anz_Quali_Land = 1;
  EXPECT_TRUE(Wettbewerb_Ist_International(1));

  struct Fall {
    const char* spiel;
    int praemie;
    bool int_platz;  // the league's first place leads into the international competition
    bool pokal, national, international;
    int32_t bewertung;
  };
  constexpr int kInt = PRAEMIE_INTERNATIONAL_ERREICHT;
  const Fall faelle[] = {
      {"league, an international place in reach", kInt, true, false, true, false, 100},
      {"league, no international place", kInt, false, false, true, false, 0},
      {"national cup, an international place in reach", kInt, true, true, true, false, 0},
      {"cup, an international place in reach", kInt, true, true, false, false, 0},
      {"international cup, an international place in reach", kInt, true, false, false, true, 0},
      {"league, win", PRAEMIE_SIEG, false, false, true, false, 100},
      {"league, point", PRAEMIE_PUNKT, false, false, true, false, 100},
      {"league, title", PRAEMIE_MEISTERSCHAFT, false, false, true, false, 100},
      {"league, second place", PRAEMIE_VIZEMEISTERSCHAFT, false, false, true, false, 100},
      {"league, staying up", PRAEMIE_NICHTABSTIEG, false, false, true, false, 100},
      {"national cup, win", PRAEMIE_SIEG, true, true, true, false, 0},
      {"international cup, win", PRAEMIE_SIEG, true, false, false, true, 0},
      {"national cup, the national cup", PRAEMIE_NATIONALER_POKAL, false, true, true, false, 100},
      {"league, the national cup", PRAEMIE_NATIONALER_POKAL, false, false, true, false, 0},
      {"international cup, the national cup", PRAEMIE_NATIONALER_POKAL, false, false, false, true, 0},
      {"international cup, the international cup", PRAEMIE_INTERNATIONALER_POKAL, false, false, false, true, 100},
      {"national cup, the international cup", PRAEMIE_INTERNATIONALER_POKAL, false, true, true, false, 0},
      {"league, the international cup", PRAEMIE_INTERNATIONALER_POKAL, false, false, true, false, 0},
      {"a friendly, win", PRAEMIE_SIEG, false, false, false, false, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.spiel);
    for (int k = 0; k < TEAM_PRAEMIEN_ANZAHL; ++k) bestaetigt_setzen(k, 0);
    int32_t referenz = 0;
    Ligen_Motivation_Bewerte_Praemie(kVerein, f.praemie, 0, true, &referenz);
    EXPECT_GT(referenz, 0);
    bestaetigt_setzen(f.praemie, 2 * referenz);
    liga->Quali_Fuer[0][0] = f.int_platz ? 1 : -1;
    EXPECT_EQ(Ligen_Motivation_Spiel(kVerein, f.pokal, f.national, f.international), f.bewertung);
  }
  Wettbewerb_Exit();
}

TEST_F(Motivation, FriendlySymbolsAreDraggableOnlyWithAnOpponent) {
  Menue_Icon symbol;
  symbol.flags = ICON_ZIEHBAR;
  ASSERT_EQ(static_cast<int32_t>(Manager_Icon_Button_Lesen(kVerein, MOTIVATION_GEGNER)), -1);
  Ligen_Motivation_Gegner_Ziehbar(&symbol);
  EXPECT_FALSE(symbol.flags & ICON_ZIEHBAR);

  Manager_Icon_Button_An_Aus(kVerein, MOTIVATION_GEGNER, kGegner);
  Ligen_Motivation_Gegner_Ziehbar(&symbol);
  EXPECT_TRUE(symbol.flags & ICON_ZIEHBAR);

  Manager_Icon_Button_An_Aus(kVerein, MOTIVATION_GEGNER, static_cast<uint32_t>(-1));
  Ligen_Motivation_Gegner_Ziehbar(&symbol);
  EXPECT_FALSE(symbol.flags & ICON_ZIEHBAR);
}

}  // namespace
