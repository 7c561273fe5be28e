// The auction run invisibly among computer clubs: the bidders' willingness,
// a raise, a lone bidder decided at the first look, the passes of simulated
// time, a salary the player refuses, and a run that repeats from its seed.
#include "economy/auktion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "economy/richter.h"
#include "economy/werbung.h"
#include "model/team_saison.h"
#include "records/haken.h"
#include "records/manager.h"
#include "platform/haken.h"
#include "squad/assis.h"
#include "heute.h"
#include "records/spieler.h"
#include "model/spieler_bewertung.h"
#include "records/team.h"
#include "records/teamspieler.h"
#include "platform/temp.h"
#include "platform/zufall.h"
#include "records/wettbewerb.h"
#include "support/demo_welt.h"
#include "support/umgebung.h"

namespace {

constexpr int kTeams = 12;  // ten clubs, the market and the youth team
constexpr int kSpieler = 60;
constexpr int kBesitzer = 0;
constexpr int kSpnr = 1;

class AuktionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Zufall_Set_Seed(4711);
    Aktuelles_Team = -1;
    Spieler_Daten* s = Spieler_Array_Anfordern(kSpieler);
    for (int i = 0; i < kSpieler; ++i) {
      std::snprintf(s[i].name, sizeof s[i].name, "Spieler%d", i);
      std::snprintf(s[i].vorname, sizeof s[i].vorname, "Vn%d", i);
      s[i].lieblingspos = 200;
      s[i].status = SP_STATUS_NEU;
      s[i].angebotszaehler = -1;
      s[i].alter = 25;
      for (int16_t& h : s[i].haupt) h = 500;
    }
    Spieler_Array_Setzen(s, kSpieler);
    ASSERT_TRUE(Team_Tabelle_Anlegen(kTeams));
    for (int t = 0; t < kTeams; ++t) {
      const std::string name = t == kTeams - 2   ? "TRANSFERMARKT"
                               : t == kTeams - 1 ? "JUGENDTEAM"
                                                 : "Verein " + std::to_string(t);
      Team_String(TEAM_NAME, t, name.c_str(), WERT_SCHREIBEN);
      Team_Standardwerte_Setzen(t);
    }
    Team_Pseudo_Teams_Suchen();
    Team_Modul_Reset();
    testhilfe::heute_setzen(40);
    ASSERT_TRUE(Teamspieler_Kommt_Oder_Geht(kSpnr, kBesitzer, 1, 10, 0, 24, -1, false));
    Spieler_Marktwert_Berechnen(kBesitzer, kSpnr, -1, -1, 24, &normal_, nullptr, 1);
    ASSERT_GT(normal_, 0);
    Auktion_Init();
  }

  void TearDown() override {
    Auktion_Exit();
    testhilfe::heute_setzen(0);
    Team_Freigeben(1);
    Spieler_Freigeben();
    Team_Modul_Reset();
  }

  // A contract offer of the club for the player at that share of his usual salary.
  Transfer_Angebot angebot(int bieter, int32_t prozent, int32_t mittel = 100) const {
    Transfer_Angebot a;
    a.bieter = static_cast<int16_t>(bieter);
    a.besitzer = kBesitzer;
    a.spnr = kSpnr;
    a.gehalt = static_cast<uint16_t>(normal_ * prozent / 100 + 1);
    a.monate = 24;
    a.mittel = mittel;
    return a;
  }

  static int32_t ts_monate(int team, int spnr) {
    return Teamspieler_Wert(TEAMSP_VERTRAG_MONATE, team, spnr, 0, WERT_LESEN);
  }

  int32_t normal_ = 0;
};

TEST(AuktionBereitschaft, LiesBetween80And200ByTheMeans) {
  struct Fall {
    int32_t mittel, tief, hoch;
  };
  Zufall_Set_Seed(99);
  for (const Fall f :
       {Fall{0, 80, 80}, Fall{-20, 80, 80}, Fall{100, 100, 110}, Fall{400, 160, 200}, Fall{1000, 160, 200}}) {
    int32_t kleinster = 1000, groesster = -1;
    for (int i = 0; i < 500; ++i) {
      const int32_t w = Auktion_Bereitschaft(f.mittel);
      kleinster = std::min(kleinster, w);
      groesster = std::max(groesster, w);
    }
    EXPECT_EQ(kleinster, f.tief) << f.mittel;
    EXPECT_EQ(groesster, f.hoch) << f.mittel;
  }
}

TEST(AuktionErhoehen, FeesRiseByTwoPercentAndTheSalaryByOneBelowTheLimit) {
  struct Fall {
    uint16_t abloese, leihe, gehalt;
    uint16_t abloese_neu, leihe_neu, gehalt_neu;
  };
  for (const Fall f : {Fall{1000, 0, 500, 1021, 0, 506}, Fall{0, 300, 0, 0, 307, 0},
                       Fall{19999, 19998, 19999, 19999, 20398, 19999}, Fall{1, 1, 1, 2, 2, 2}}) {
    Transfer_Angebot a;
    a.abloese = f.abloese;
    a.leihgebuehr = f.leihe;
    a.gehalt = f.gehalt;
    Auktion_Erhoehen(a);
    EXPECT_EQ(a.abloese, f.abloese_neu) << f.abloese;
    EXPECT_EQ(a.leihgebuehr, f.leihe_neu) << f.leihe;
    EXPECT_EQ(a.gehalt, f.gehalt_neu) << f.gehalt;
  }
}

// The first look comes at the first acting pass past 6 % of the time (the
// sixth pass of 201 ms); a lone bidder it marks has won.
TEST_F(AuktionTest, ALoneBidderWinsAtTheFirstLook) {
  Transfer_Angebot a = angebot(1, 300);
  EXPECT_EQ(Auktion_Durchfuehren(kSpnr, &a, 1, false), 0);
  const Auktion_Verlauf& v = Auktion_Letzter_Verlauf();
  EXPECT_FALSE(v.gezeigt);
  EXPECT_EQ(v.durchgaenge, 6);
  EXPECT_EQ(v.ms, 6 * AUKTION_TAKT_MS);
}

// A manager is shown an auction only when he bids himself: a bid that his
// assistant for transfers made runs unseen, like a computer club's. An offer
// he made himself stays his even with the assistant on: the auction is shown,
// and nothing but his own clicks raises it.
int fenster_geoeffnet = 0;
TEST_F(AuktionTest, AnAssistantsBidDoesNotStopTheManagersDay) {
  Haken_Fuer<Auktion_Fenster_Haken> fenster{Auktion_Fenster, Auktion_Fenster_Haken{}};
  Auktion_Fenster.oeffnen = [](int32_t, bool) {
    ++fenster_geoeffnet;
    return false;  // no window: the auction runs on unseen
  };
  const int manager = 1;
  Manager_Neuer_Mitspieler(manager, "Bieter");
  const Assis_Stab stab = Assis_Assistenten(manager);
  struct Fall {
    bool assistent, vom_manager;
    int fenster;
  };
  for (const Fall f : {Fall{true, false, 0}, Fall{false, false, 1}, Fall{true, true, 1}, Fall{false, true, 1}}) {
    Assis_Stab_Setzen(stab, 0, true, 12, 900);
    Assis_Stab_Haken_Setzen(stab, 0, ASSI_TRANSFERS, f.assistent);
    ASSERT_EQ(Assis_Finde_Assistent(manager, ASSI_TRANSFERS) >= 0, f.assistent);
    fenster_geoeffnet = 0;
    std::vector<Transfer_Angebot> bieter = {angebot(manager, 150, 400), angebot(2, 260, 400), angebot(3, 255, 400)};
    bieter[0].vom_manager = f.vom_manager ? 1 : 0;
    const Transfer_Angebot vorher = bieter[0];
    Auktion_Durchfuehren(kSpnr, bieter.data(), 3, false);
    EXPECT_EQ(fenster_geoeffnet, f.fenster) << f.assistent << f.vom_manager;
    if (f.vom_manager || !f.assistent) {
      EXPECT_EQ(bieter[0].gehalt, vorher.gehalt) << f.assistent << f.vom_manager;
      EXPECT_EQ(bieter[0].abloese, vorher.abloese) << f.assistent << f.vom_manager;
    } else {
      EXPECT_GT(bieter[0].gehalt, vorher.gehalt) << "the assistant bids on";
    }
  }
}

// A renewal that the assistant of a manager's club offers its own player is
// settled without stopping the day; one the manager offered himself is shown.
TEST_F(AuktionTest, AnAssistantsRenewalRunsUnseen) {
  Haken_Fuer<Auktion_Fenster_Haken> fenster{Auktion_Fenster, Auktion_Fenster_Haken{}};
  Auktion_Fenster.oeffnen = [](int32_t, bool) {
    ++fenster_geoeffnet;
    return false;
  };
  Manager_Neuer_Mitspieler(kBesitzer, "Besitzer");
  const Assis_Stab stab = Assis_Assistenten(kBesitzer);
  Assis_Stab_Setzen(stab, 0, true, 12, 900);
  Assis_Stab_Haken_Setzen(stab, 0, ASSI_TRANSFERS, true);
  for (const bool vom_manager : {false, true}) {
    fenster_geoeffnet = 0;
    Transfer_Angebot a = angebot(kBesitzer, 300, 400);
    a.vom_manager = vom_manager ? 1 : 0;
    Auktion_Durchfuehren(kSpnr, &a, 1, false);
    EXPECT_EQ(fenster_geoeffnet, vom_manager ? 1 : 0) << vom_manager;
  }
}

// Other clubs' contract offers for a manager's player when his contract
// ends, with or without the renewal his assistant offered: while the
// assistant looks after transfers, nothing is the manager's to decide, and
// the day goes on; without the assistant, or for a fee, the auction is shown
// to him.
TEST_F(AuktionTest, AnAuctionTheOwnersAssistantDecidesRunsUnseen) {
  Haken_Fuer<Auktion_Fenster_Haken> fenster{Auktion_Fenster, Auktion_Fenster_Haken{}};
  Auktion_Fenster.oeffnen = [](int32_t, bool) {
    ++fenster_geoeffnet;
    return false;
  };
  Manager_Neuer_Mitspieler(kBesitzer, "Besitzer");
  const Assis_Stab stab = Assis_Assistenten(kBesitzer);
  Assis_Stab_Setzen(stab, 0, true, 12, 900);
  struct Fall {
    bool assistent, verlaengerung, abloese;
    int fenster;
  };
  for (const Fall f : {Fall{true, false, false, 0}, Fall{true, true, false, 0}, Fall{false, false, false, 1},
                       Fall{true, false, true, 1}}) {
    Assis_Stab_Haken_Setzen(stab, 0, ASSI_TRANSFERS, f.assistent);
    fenster_geoeffnet = 0;
    std::vector<Transfer_Angebot> bieter = {angebot(2, 260, 400), angebot(3, 255, 400)};
    if (f.abloese) bieter[1].abloese = 500;
    if (f.verlaengerung) bieter.push_back(angebot(kBesitzer, 250, 400));
    Auktion_Durchfuehren(kSpnr, bieter.data(), static_cast<int32_t>(bieter.size()), false);
    EXPECT_EQ(fenster_geoeffnet, f.fenster) << f.assistent << f.verlaengerung << f.abloese;
  }
}

// With several bidders only the time ends the auction: a hundred passes of
// 201 ms, every one acting; someone is marked by then.
TEST_F(AuktionTest, SeveralBiddersRunTheWholeTimeInPassesOf201Ms) {
  std::vector<Transfer_Angebot> bieter = {angebot(1, 250, 400), angebot(2, 260, 400), angebot(3, 240, 0)};
  const std::vector<Transfer_Angebot> vorher = bieter;
  const int32_t sieger = Auktion_Durchfuehren(kSpnr, bieter.data(), 3, false);
  const Auktion_Verlauf& v = Auktion_Letzter_Verlauf();
  EXPECT_EQ(v.durchgaenge, 100);
  EXPECT_EQ(v.handelnd, 100);
  EXPECT_EQ(v.ms, 100 * AUKTION_TAKT_MS);
  EXPECT_GE(sieger, 0);
  EXPECT_LT(sieger, 3);
  // Raises change the offers in place, never lower them.
  int hoeher = 0;
  for (std::size_t i = 0; i < bieter.size(); ++i) {
    EXPECT_GE(bieter[i].gehalt, vorher[i].gehalt);
    hoeher += bieter[i].gehalt > vorher[i].gehalt;
  }
  EXPECT_EQ(hoeher > 0, v.erhoehungen > 0);
}

// A salary far below his demand is worth nothing to the player: the bar is
// never chosen, and the auction ends without a winner.
TEST_F(AuktionTest, ASalaryThePlayerRefusesNeverWins) {
  Transfer_Angebot a = angebot(1, 10, 0);
  EXPECT_EQ(Auktion_Durchfuehren(kSpnr, &a, 1, false), -1);
  EXPECT_EQ(Auktion_Letzter_Verlauf().durchgaenge, 100);
}

TEST_F(AuktionTest, AnAuctionRepeatsFromTheSameSeed) {
  const std::vector<Transfer_Angebot> start = {angebot(1, 200, 300), angebot(2, 210, 50), angebot(4, 190, 200),
                                               angebot(5, 205, 100)};
  struct Ergebnis {
    int32_t sieger, erhoehungen;
    std::vector<uint16_t> gehaelter;
  };
  const auto laufen = [&] {
    Zufall_Set_Seed(12345);
    std::vector<Transfer_Angebot> b = start;
    Ergebnis e{Auktion_Durchfuehren(kSpnr, b.data(), static_cast<int32_t>(b.size()), false), 0, {}};
    e.erhoehungen = Auktion_Letzter_Verlauf().erhoehungen;
    for (const Transfer_Angebot& a : b) e.gehaelter.push_back(a.gehalt);
    return e;
  };
  const Ergebnis erstes = laufen(), zweites = laufen();
  EXPECT_EQ(erstes.sieger, zweites.sieger);
  EXPECT_EQ(erstes.erhoehungen, zweites.erhoehungen);
  EXPECT_EQ(erstes.gehaelter, zweites.gehaelter);
}

TEST_F(AuktionTest, AnAuctionOfTheModuleOffHasNoWinner) {
  Auktion_Exit();
  Transfer_Angebot a = angebot(1, 300);
  EXPECT_EQ(Auktion_Durchfuehren(kSpnr, &a, 1, false), -1);
  EXPECT_EQ(Auktion_Letzter_Verlauf().durchgaenge, 0);
}

// A club-less player decides on the salary alone: a manager's own lone offer
// of what the contract page shows as his demand signs him, whatever the draws
// and the months; a figure below it is still left to the auction's look.
TEST_F(AuktionTest, AClubLessPlayerTakesTheSalaryHeAsked) {
  const int markt = Team_Transfermarkt();
  constexpr int kFrei = 2;
  ASSERT_TRUE(Teamspieler_Kommt_Oder_Geht(kFrei, markt, 1, 10, 0, 0, -1, false));
  const int manager = 1;
  Manager_Neuer_Mitspieler(manager, "Bieter");
  int32_t forderung = 0;
  Spieler_Marktwert_Berechnen(markt, kFrei, -1, -1, std::max(ts_monate(markt, kFrei), 0), &forderung, nullptr, 0);
  ASSERT_GT(forderung, 0);
  for (const int32_t monate : {12, 24, 36}) {
    int gewonnen = 0;
    for (int seed = 1; seed <= 100; ++seed) {
      Zufall_Set_Seed(seed * 7);
      Transfer_Angebot a;
      a.bieter = manager;
      a.besitzer = static_cast<int16_t>(markt);
      a.spnr = kFrei;
      a.gehalt = static_cast<uint16_t>(forderung);
      a.monate = static_cast<uint16_t>(monate);
      a.mittel = 100;
      a.vom_manager = 1;
      gewonnen += Auktion_Durchfuehren(kFrei, &a, 1, false) == 0;
      EXPECT_EQ(a.gehalt, forderung) << "nothing raises his own offer";
    }
    EXPECT_EQ(gewonnen, 100) << monate << " months";
  }
  // Far below his demand he still refuses.
  Transfer_Angebot wenig;
  wenig.bieter = manager;
  wenig.besitzer = static_cast<int16_t>(markt);
  wenig.spnr = kFrei;
  wenig.gehalt = static_cast<uint16_t>(forderung / 10);
  wenig.monate = 12;
  wenig.vom_manager = 1;
  EXPECT_EQ(Auktion_Durchfuehren(kFrei, &wenig, 1, false), -1);
}

// Several bids that all pay a club-less player what he asked: he signs with
// one of them whatever the draws, a rival's longer contract at a higher
// salary included; with the rival below the ask the manager's offer at it
// still signs him. Bids that all stay below the ask may find nobody.
TEST_F(AuktionTest, AClubLessPlayerSignsWhenSeveralBidsPayHisAsk) {
  const int markt = Team_Transfermarkt();
  constexpr int kFrei = 3;
  ASSERT_TRUE(Teamspieler_Kommt_Oder_Geht(kFrei, markt, 1, 10, 0, 0, -1, false));
  const int manager = 1, rivale = 2;
  Manager_Neuer_Mitspieler(manager, "Bieter");
  int32_t forderung = 0;
  Spieler_Marktwert_Berechnen(markt, kFrei, -1, -1, std::max(ts_monate(markt, kFrei), 0), &forderung, nullptr, 0);
  ASSERT_GT(forderung, 0);
  const auto bid = [&](int bieter, int32_t gehalt, int monate, int vom_manager) {
    Transfer_Angebot a;
    a.bieter = static_cast<int16_t>(bieter);
    a.besitzer = static_cast<int16_t>(markt);
    a.spnr = kFrei;
    a.gehalt = static_cast<uint16_t>(gehalt);
    a.monate = static_cast<uint16_t>(monate);
    a.mittel = 100;
    a.vom_manager = static_cast<uint8_t>(vom_manager);
    return a;
  };
  struct Fall {
    int32_t rivale_prozent;  // the rival's salary against the ask
    int rivale_monate;
    bool rivale_zahlt;
  };
  for (const Fall f : {Fall{117, 48, true}, Fall{100, 12, true}, Fall{40, 24, false}}) {
    for (int seed = 1; seed <= 60; ++seed) {
      Zufall_Set_Seed(seed * 13);
      Transfer_Angebot bieter[2] = {bid(manager, forderung, 24, 1),
                                    bid(rivale, forderung * f.rivale_prozent / 100, f.rivale_monate, 0)};
      const int32_t sieger = Auktion_Durchfuehren(kFrei, bieter, 2, false);
      ASSERT_GE(sieger, 0) << f.rivale_prozent << " % seed " << seed;
      if (!f.rivale_zahlt) {
        EXPECT_EQ(sieger, 0) << "the only bid at his ask";
      }
    }
  }
}

// What decides an auction is each bid's worth to the player, not its money
// alone: on the demo's league system a club-less player's bids from a
// manager's club, whose image counts, and from a computer club, which keeps
// no sponsors' record and so counts none. The manager's club's bid at his ask
// is worth more than the computer club's at a few percent more; far more
// money outweighs the image. A salary he refuses is worth nothing, and the
// worth repeats from the auction's seed, leaving the generator as it was.
class AuktionWertung : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(testhilfe::demo_welt_anlegen(testhilfe::demo_app(), 2468, true));
    Team_Saisonstart_Werte(-1, -1);
    Werbung_Init();
    Auktion_Init();
    for (int t = 0; t < Team_Anzahl() && rivale_ < 0; ++t) {
      if (!Team_Ist_Normal(t, 0) || Wettbewerb_Von_Team(t, true) < 0) continue;
      (manager_ < 0 ? manager_ : rivale_) = t;
    }
    ASSERT_GE(rivale_, 0);
    Manager_Neuer_Mitspieler(manager_, "Testmanager");
    Werbung_Team_Init(manager_, false);
    // A player of no club, put onto the market.
    const int markt = Team_Transfermarkt();
    for (int sp = 0; sp < Spieler_Anzahl() && spnr_ < 0; ++sp)
      if (Team_Finde_Spieler(sp, -1) < 0) spnr_ = sp;
    ASSERT_GE(spnr_, 0);
    ASSERT_TRUE(Teamspieler_Kommt_Oder_Geht(spnr_, markt, 1, 10, 0, 12, -1, false));
    Spieler_Marktwert_Berechnen(markt, spnr_, -1, -1, 12, &forderung_, nullptr, 0);
    ASSERT_GT(forderung_, 0);
    ASSERT_LT(forderung_ * 2, 19999);
  }
  void TearDown() override {
    Auktion_Exit();
    Werbung_Exit();
    testhilfe::demo_welt_freigeben();
  }

  static int32_t ts_monate(int team, int spnr) {
    return Teamspieler_Wert(TEAMSP_VERTRAG_MONATE, team, spnr, 0, WERT_LESEN);
  }
  Transfer_Angebot bid(int bieter, int32_t gehalt) const {
    Transfer_Angebot a;
    a.bieter = static_cast<int16_t>(bieter);
    a.besitzer = static_cast<int16_t>(Team_Transfermarkt());
    a.spnr = spnr_;
    a.gehalt = static_cast<uint16_t>(gehalt);
    a.monate = 24;
    a.mittel = 100;
    return a;
  }

  int manager_ = -1, rivale_ = -1, spnr_ = -1;
  int32_t forderung_ = 0;
};

TEST_F(AuktionWertung, TheBiddingClubsImageCountsBesideTheMoney) {
  ASSERT_GT(Werbung_Berechne_Image(manager_, -1, nullptr), 0.0f);
  constexpr int32_t kSeed = 777;
  const int32_t ich = Auktion_Bewertung(bid(manager_, forderung_), kSeed);
  ASSERT_GT(ich, 0);
  struct Fall {
    int32_t prozent;  // the computer club's salary against the manager's
    bool mehr_wert;   // its bid is worth more than the manager's
  };
  for (const Fall f : {Fall{100, false}, Fall{106, false}, Fall{200, true}}) {
    const int32_t rivale = Auktion_Bewertung(bid(rivale_, forderung_ * f.prozent / 100), kSeed);
    EXPECT_EQ(rivale > ich, f.mehr_wert) << f.prozent << " %: " << rivale << " against " << ich;
  }
  // More money from the same club is worth more.
  EXPECT_GT(Auktion_Bewertung(bid(rivale_, forderung_ * 130 / 100), kSeed),
            Auktion_Bewertung(bid(rivale_, forderung_), kSeed));
  // Far below his demand he refuses, whoever bids.
  EXPECT_EQ(Auktion_Bewertung(bid(manager_, forderung_ / 10), kSeed), 0);
  // The worth repeats from the seed and leaves the generator alone.
  Zufall_Set_Seed(31);
  const int32_t nochmal = Auktion_Bewertung(bid(manager_, forderung_), kSeed);
  EXPECT_EQ(nochmal, ich);
  EXPECT_EQ(Zufall_Get_Seed(), 31);
}

}  // namespace
