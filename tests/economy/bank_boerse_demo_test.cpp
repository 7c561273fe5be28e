// The bank among the demo's leagues: the league exchange lists the first
// manager's league system, a share follows its club's results, the season
// end delists the clubs outside the best places, and 1 July sets the credit
// lines and lets a manager at this machine halve his tax.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "records/bank.h"
#include "economy/bank_anlage.h"
#include "economy/bank_boerse.h"
#include "records/bank_intern.h"
#include "economy/bank_steuern.h"
#include "records/news.h"
#include "economy/richter.h"
#include "economy/werbung.h"
#include "host/cp1252.h"
#include "records/manager.h"
#include "records/spieler.h"
#include "model/spieler_bewertung.h"
#include "model/spieler_config.h"
#include "records/team.h"
#include "records/team_config.h"
#include "model/team_liga.h"
#include "squad/team_mittel.h"
#include "model/team_saison.h"
#include "model/spieler_routinen.h"
#include "records/team_staerke.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "platform/haken.h"
#include "platform/registry.h"
#include "platform/temp.h"
#include "platform/zufall.h"
#include "records/kalender.h"
#include "records/spiele.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_abfragen.h"
#include "squad/assi_suche.h"
#include "support/demo_welt.h"
#include "support/umgebung.h"

namespace {

// Gives a club of the demo (whose players are not dealt yet) a squad of n:
// three keepers and field players, each with his own salary.
void kader_geben(int team, int n) {
  int torhueter = 0, alle = 0;
  for (int spnr = 0; spnr < Spieler_Anzahl() && alle < n; ++spnr) {
    if (Team_Finde_Spieler(spnr, -1) >= 0) continue;
    const bool torwart = Spieler_Wert(SP_ART, spnr, 0, WERT_LESEN) == 0;
    if (torwart ? torhueter >= 3 : n - alle <= 3 - torhueter) continue;
    ASSERT_TRUE(Teamspieler_Kommt_Oder_Geht(spnr, team, 1, 400 + 37 * alle, 0, 24, -1, false));
    torhueter += torwart ? 1 : 0;
    ++alle;
  }
  ASSERT_EQ(alle, n);
}

class BankDemo : public ::testing::Test {
 protected:
  void SetUp() override {
    ordner_ = testhilfe::temp_ordner("bank_demo");
    std::snprintf(App_Pfade.anwendung, sizeof App_Pfade.anwendung, "%s", ordner_.c_str());
    Aktuelles_Team = -1;
    ASSERT_TRUE(testhilfe::demo_welt_anlegen(testhilfe::demo_app(false), 2718, true));
    Team_Saisonstart_Werte(-1, -1);
    Bank_Listen_Anlegen();
    News_Datei_Oeffnen();
    // The first club of a league with a manager.
    for (int t = 0; t < Team_Anzahl() && manager_ < 0; ++t)
      if (Team_Ist_Normal(t, 0) && Wettbewerb_Von_Team(t, true) >= 0) manager_ = t;
    ASSERT_GE(manager_, 0);
    Manager_Neuer_Mitspieler(manager_, "Bankkunde");
    ASSERT_TRUE(Bank_Konto_Anlegen(manager_, 8000000, 0));
  }
  void TearDown() override {
    News_Datei_Schliessen();
    Bank_Listen_Befreien();
    Manager_Alle_Freigeben();
    testhilfe::demo_welt_freigeben();
    App_Pfade.anwendung[0] = 0;
  }

  static int news_mit(int team, const std::string& teil) {
    int n = 0;
    for (int i = News_Erste(team, NEWS_ALLE); i >= 0; i = News_Naechste())
      n += std::string(News_Text(i)).find(teil) != std::string::npos;
    return n;
  }

  int manager_ = -1;
  // Without the start-up's hooks, which an earlier whole-program run in this
  // process leaves set, the manager's questions answer yes.
  Haken_Fuer<Team_Requester_Anbindung> requester_{Team_Requester_Haken, {}};
  std::string ordner_;
};

TEST_F(BankDemo, TheLeagueExchangeListsTheClubsOfTheFirstManagersLeague) {
  Bank_Init();
  const int32_t liga = Bank_Boersen_Wettbewerb();
  ASSERT_GE(liga, 0);
  EXPECT_TRUE(Wettbewerb_Im_Ligabaum(liga, Wettbewerb_Von_Team(manager_, true)));
  int32_t teams[MAX_TEAMS_PRO_WETTBEWERB];
  const int n = Wettbewerb_Get_Teams(liga, teams);
  ASSERT_GT(n, 2);
  const Boerse* b = Bank_Boerse(BANK_BOERSE_LIGA);
  EXPECT_EQ(b->teams[0], BANK_KEIN_VEREIN);
  for (int s = 1; s < BANK_AKTIEN; ++s) {
    if (s >= n) {
      EXPECT_EQ(b->teams[s], BANK_KEIN_VEREIN) << s;
      continue;
    }
    EXPECT_EQ(b->teams[s], teams[s]) << s;
    EXPECT_STREQ(b->aktien_namen[s], Team_String(TEAM_KURZNAME_FELD, teams[s], nullptr, WERT_LESEN)) << s;
    EXPECT_GE(b->kurs[s], BANK_KURS_MIN) << s;
    EXPECT_EQ(b->historie[s][0] > 0.0f, true) << s;
  }
  // The firms' targets start where thirty days took their prices.
  for (int s = 0; s < BANK_AKTIEN; ++s) EXPECT_EQ(Bank_Boerse(0)->ziel[s], Bank_Aktienkurs(0, s));
}

TEST_F(BankDemo, ClubsOutsideTheBestPlacesAreDelistedAndTheirHoldersLoseTheShares) {
  Bank_Init();
  const Boerse* b = Bank_Boerse(BANK_BOERSE_LIGA);
  const int32_t faellt = b->teams[3];
  const int32_t bleibt = b->teams[1];
  ASSERT_NE(faellt, BANK_KEIN_VEREIN);
  ASSERT_TRUE(Bank_Aktien_Handel(manager_, 10, BANK_BOERSE_LIGA, 3, true));
  ASSERT_TRUE(Bank_Aktien_Handel(manager_, 5, BANK_BOERSE_LIGA, 1, true));
  const int32_t vorher = Bank_Kontostand(manager_, false, -1);
  // A final table of the listed clubs without the one of slot 3, and a newcomer.
  std::vector<int32_t> tabelle;
  for (int s = 1; s < BANK_AKTIEN; ++s)
    if (b->teams[s] != BANK_KEIN_VEREIN && s != 3) tabelle.push_back(b->teams[s]);
  int32_t neu = -1;
  for (int t = 0; t < Team_Anzahl() && neu < 0; ++t)
    if (Team_Ist_Normal(t, 0) && t < BANK_KEIN_VEREIN &&
        std::find(std::begin(b->teams), std::end(b->teams), static_cast<uint8_t>(t)) == std::end(b->teams))
      neu = t;
  ASSERT_GE(neu, 0);
  tabelle.push_back(neu);
  Bank_Aktien_Saisonende(tabelle.data(), static_cast<int>(tabelle.size()));

  EXPECT_EQ(b->teams[3], neu);
  EXPECT_STREQ(b->aktien_namen[3], Team_String(TEAM_KURZNAME_FELD, neu, nullptr, WERT_LESEN));
  EXPECT_EQ(b->teams[1], bleibt);
  EXPECT_EQ(Bank_Aktien_Max(manager_, BANK_BOERSE_LIGA, 3, true), 0);
  EXPECT_EQ(Bank_Aktien_Max(manager_, BANK_BOERSE_LIGA, 1, true), 5);
  EXPECT_EQ(Bank_Kontostand(manager_, false, -1), vorher);
  EXPECT_EQ(news_mit(manager_, "fallen leider aus dem Börsenhandel"_w), 1);
  EXPECT_NE(faellt, neu);
}

TEST_F(BankDemo, AfterAResultTheSharePriceStartsFromTheClubsValue) {
  Bank_Init();
  const Boerse* b = Bank_Boerse(BANK_BOERSE_LIGA);
  const int32_t team = b->teams[2];
  const float wert = std::max(Bank_Aktienkurs_Team(team), BANK_KURS_MIN);
  for (int art : {1, 2}) {
    for (int i = 0; i < 20; ++i) {
      Bank_Aktien_Nach_Ergebnis(team, art);
      EXPECT_EQ(b->ziel[2], wert);
      // A win takes it up to 3 % above the value, a defeat as far below.
      if (art == 1) {
        EXPECT_GE(b->kurs[2], wert);
        EXPECT_LE(b->kurs[2], wert * 1.0301f);
      } else {
        EXPECT_LE(b->kurs[2], wert);
        EXPECT_GE(b->kurs[2], wert * 0.9699f);
      }
    }
  }
}

TEST_F(BankDemo, OnFirstJulyTheCreditLineFollowsTheClubsStandingAndALocalManagerMayEvade) {
  // A club of the top league and one further down, both with accounts.
  int unten = -1;
  for (int t = 0; t < Team_Anzahl() && unten < 0; ++t)
    if (Team_Ist_Normal(t, 0) && Wettbewerb_Von_Team(t, true) >= 0 &&
        Wettbewerb_Liga_Stufe(t) < Wettbewerb_Liga_Stufe(manager_))
      unten = t;
  int oben = unten < 0 ? -1 : manager_;
  if (oben < 0) {
    // The manager's club is not above every other: take the top league's.
    for (int t = 0; t < Team_Anzahl() && oben < 0; ++t)
      if (Team_Ist_Normal(t, 0) && Wettbewerb_Liga_Stufe(t) == 100 && Wettbewerb_Von_Team(t, true) >= 0) oben = t;
    unten = manager_;
  }
  ASSERT_GE(oben, 0);
  ASSERT_GE(unten, 0);
  ASSERT_TRUE(Bank_Konto_Anlegen(oben == manager_ ? unten : oben, 0, 0));
  Bank_Buchen(-1, manager_, 600000.0f, BUCHUNG_PREISE, 0, -1);
  Bank_Steuern_Jaehrlich();
  for (int t : {oben, unten}) {
    const int32_t erwartet = (std::max(Wettbewerb_Suche_Team_Platz(t, false, nullptr, nullptr), 0) +
                              std::max(Wettbewerb_Ansehen(t), 0)) *
                             50000;
    EXPECT_EQ(Bank_Dispo(t, -1), static_cast<float>(erwartet)) << t;
  }
  EXPECT_GT(Bank_Dispo(oben, -1), Bank_Dispo(unten, -1));
  // The manager plays at this machine and is asked; headless, he says yes:
  // half the tax, and the flag that the audit looks for.
  EXPECT_EQ(Bank_Kategorie_Summe(manager_, -1, BUCHUNG_STEUERZAHLUNG), 20000.0f);
  EXPECT_EQ(Bank_Konto_Suchen(manager_)->hinterziehung, 1);
  EXPECT_EQ(Bank_Konto_Suchen(manager_)->steuer_bezahlt, 20000.0f);
}

// A computer club has no account, but its standing gives it a credit line from
// the first day: its debt costs the overdraft rate up to that line and the
// higher rate only on what lies beyond it. (Before, every mark it owed cost
// the higher rate and its line read 0, so any debt was "beyond the line".)
TEST_F(BankDemo, AComputerClubsDebtCostsTheOverdraftRateUpToTheLineItsStandingGives) {
  int verein = -1;
  for (int t = 0; t < Team_Anzahl() && verein < 0; ++t)
    if (Team_Ist_Normal(t, 0) && !Team_Hat_Manager(t) && Wettbewerb_Von_Team(t, true) >= 0) verein = t;
  ASSERT_GE(verein, 0);
  ASSERT_EQ(Bank_Konto_Suchen(verein), nullptr);
  const float linie = static_cast<float>((std::max(Wettbewerb_Suche_Team_Platz(verein, false, nullptr, nullptr), 0) +
                                          std::max(Wettbewerb_Ansehen(verein), 0)) *
                                         50000);
  ASSERT_GT(linie, 1000000.0f);
  EXPECT_EQ(Bank_Dispo(verein, -1), linie);
  const double innen = bank_intern::z.zinsen[BANK_ZINS_DISPO];
  const double aussen = bank_intern::z.zinsen[BANK_ZINS_UEBERZIEHUNG];
  struct Fall {
    float schuld;
    double satz;
  };
  for (const Fall f :
       {Fall{linie / 2, innen}, Fall{linie * 2, (innen + aussen) / 2}}) {  // half of it beyond: the mean of both rates
    bank_intern::z.kontostand[verein] = -f.schuld;
    EXPECT_EQ(Bank_Kontostand(verein, true, -1), static_cast<int32_t>(linie - f.schuld)) << f.schuld;
    Bank_Zinsen_Und_Faelligkeiten();
    EXPECT_NEAR(-bank_intern::z.kontostand[verein], f.schuld * (1.0 + f.satz / 36500.0), 2.0) << f.schuld;
  }
}

// A computer club's stored financial strength holds with a reserve of twenty
// league divisors in the bank and falls with its balance below it; in debt
// it has none, as a manager's club in debt has none. A balance of exactly 0
// is a club not yet paid its start money.
TEST_F(BankDemo, AComputerClubsFinancialStrengthFollowsItsBalance) {
  int verein = -1;
  for (int t = 0; t < Team_Anzahl() && verein < 0; ++t)
    if (Team_Ist_Normal(t, 0) && !Team_Hat_Manager(t) && Wettbewerb_Von_Team(t, true) >= 0) verein = t;
  ASSERT_GE(verein, 0);
  Team_Wert(TEAM_FINANZKRAFT, verein, 60, WERT_SCHREIBEN);
  const float divisor = static_cast<float>(Team_Liga_Divisor(verein));
  struct Fall {
    float stand;
    int32_t kraft;
  };
  for (const Fall f : {Fall{divisor * 40, 60}, Fall{divisor * 20, 60}, Fall{divisor * 10, 30}, Fall{divisor, 3},
                       Fall{0.0f, 60}, Fall{-1000.0f, 0}, Fall{-5000000.0f, 0}}) {
    bank_intern::z.kontostand[verein] = f.stand;
    EXPECT_EQ(Team_Finanzkraft(verein), f.kraft) << f.stand;
  }
}

// What a salary offer carries above the normal salary follows the offering
// club's means: a computer club in debt offers the normal salary, one with the
// money its whole interest; a manager decides for himself.
TEST_F(BankDemo, AComputerClubPaysAPremiumOnTheNormalSalaryOnlyAsFarAsItsMeansAllow) {
  int verein = -1;
  for (int t = 0; t < Team_Anzahl() && verein < 0; ++t)
    if (Team_Ist_Normal(t, 0) && !Team_Hat_Manager(t) && Wettbewerb_Von_Team(t, true) >= 0) verein = t;
  ASSERT_GE(verein, 0);
  Team_Wert(TEAM_FINANZKRAFT, verein, 99, WERT_SCHREIBEN);
  bank_intern::z.kontostand[verein] = 50000000.0f;
  EXPECT_EQ(Team_Gehalt_Interesse(verein, 120), 120);
  bank_intern::z.kontostand[verein] = -2000000.0f;
  EXPECT_EQ(Team_Gehalt_Interesse(verein, 120), 0);
  bank_intern::z.kontostand[manager_] = -2000000.0f;
  EXPECT_EQ(Team_Gehalt_Interesse(manager_, 120), 120);
}

// A computer club's advertising lump sum grows with the square of its
// league's level above the second, and its wages may take twenty-two of those
// sums a year and a quarter of its balance: what it has saved lets it pay
// more, debt less; one player of its match days' squad may take his share of
// that. A manager's club is never held back.
TEST_F(BankDemo, AComputerClubsWagesStayWithinWhatItsIncomeAndSavingsCarry) {
  int oben = -1, unten = -1;
  for (int t = 0; t < Team_Anzahl(); ++t) {
    if (!Team_Ist_Normal(t, 0) || Team_Hat_Manager(t) || Wettbewerb_Von_Team(t, true) < 0) continue;
    if (Wettbewerb_Liga_Stufe(t) == 100 && oben < 0) oben = t;
    if (Wettbewerb_Liga_Stufe(t) == 75 && unten < 0) unten = t;
  }
  ASSERT_GE(oben, 0);
  ASSERT_GE(unten, 0);
  kader_geben(oben, 20);
  EXPECT_EQ(Werbung_Computer_Pauschale(oben), 2080000.0f);
  EXPECT_EQ(Werbung_Computer_Pauschale(unten), 1205000.0f);  // the second level keeps the straight line

  int32_t spieler[MAX_SPIELER_PRO_TEAM];
  const int n = Teamspieler_Ins_Array(oben, spieler, MAX_SPIELER_PRO_TEAM, 0);
  ASSERT_GT(n, 0);
  int64_t gehaelter = 0;
  for (int i = 0; i < n; ++i) gehaelter += Teamspieler_Wert(TEAMSP_GEHALT, oben, spieler[i], 0, WERT_LESEN);
  const int64_t frei = int64_t{2080000} * 22 - gehaelter;  // what a club with an empty account may add
  struct Fall {
    float stand;
    int64_t zusatz;
    bool ueber;
  };
  for (const Fall f : {Fall{0.0f, frei, false}, Fall{0.0f, frei + 1, true}, Fall{4000000.0f, frei + 1000000, false},
                       Fall{4000000.0f, frei + 1000001, true}, Fall{-4000000.0f, frei - 1000000, false},
                       Fall{-4000000.0f, frei - 999999, true}}) {
    bank_intern::z.kontostand[oben] = f.stand;
    EXPECT_EQ(Team_Gehaelter_Ueber_Budget(oben, f.zusatz), f.ueber) << f.stand << " " << f.zusatz;
  }
  EXPECT_FALSE(Team_Gehaelter_Ueber_Budget(manager_, int64_t{1} << 40));

  // Short of its match days' squad, a club beyond its budget still pays a
  // player his share of the budget, and no more.
  bank_intern::z.kontostand[oben] = -4000000.0f;
  const int64_t anteil = (int64_t{2080000} * 22 - 1000000) / TEAM_KADER_BEDARF;
  EXPECT_TRUE(Team_Gehalt_Fuer_Den_Bedarf(oben, anteil));
  EXPECT_FALSE(Team_Gehalt_Fuer_Den_Bedarf(oben, anteil + 1));
  EXPECT_TRUE(Team_Gehalt_Fuer_Den_Bedarf(manager_, int64_t{1} << 40));
}

// A computer club beyond its credit line lets its best-paid player go to the
// transfer market, one a month, down to the smallest squad its assistant
// looks for and never its last two keepers; within its line, or at that
// squad, it keeps them, and in debt it offers the best-paid for sale.
TEST_F(BankDemo, AComputerClubBeyondItsCreditLineLetsItsBestPaidPlayerGo) {
  const int markt = Team_Transfermarkt();
  ASSERT_GE(markt, 0);
  int verein = -1;
  for (int t = 0; t < Team_Anzahl() && verein < 0; ++t)
    if (Team_Ist_Normal(t, 0) && !Team_Hat_Manager(t) && Wettbewerb_Von_Team(t, true) >= 0) verein = t;
  ASSERT_GE(verein, 0);
  kader_geben(verein, 24);
  const auto kader = [verein] {
    std::vector<int32_t> k(MAX_SPIELER_PRO_TEAM);
    k.resize(static_cast<std::size_t>(std::max(Teamspieler_Ins_Array(verein, k.data(), MAX_SPIELER_PRO_TEAM, 0), 0)));
    return k;
  };
  const std::vector<int32_t> vorher = kader();
  ASSERT_GT(static_cast<int>(vorher.size()), Assi_Kader_Minimum(verein));
  int torhueter_vorher = 0;
  for (const int32_t spnr : vorher) torhueter_vorher += Spieler_Wert(SP_ART, spnr, 0, WERT_LESEN) == 0 ? 1 : 0;
  int bester = -1;
  int32_t hoechstes = 0;
  for (const int32_t spnr : vorher) {
    const int32_t gehalt = Teamspieler_Wert(TEAMSP_GEHALT, verein, spnr, 0, WERT_LESEN);
    const bool torhueter = Spieler_Wert(SP_ART, spnr, 0, WERT_LESEN) == 0;
    if ((!torhueter || torhueter_vorher > 2) && gehalt > hoechstes) hoechstes = gehalt, bester = spnr;
  }
  ASSERT_GE(bester, 0);

  const auto zum_verkauf = [verein] {
    std::vector<int32_t> k(MAX_SPIELER_PRO_TEAM), angeboten;
    k.resize(static_cast<std::size_t>(std::max(Teamspieler_Ins_Array(verein, k.data(), MAX_SPIELER_PRO_TEAM, 0), 0)));
    for (const int32_t spnr : k)
      if (static_cast<uint32_t>(Teamspieler_Wert(TEAMSP_FLAGS, verein, spnr, 0, WERT_LESEN)) & TEAMSP_FLAG_ZUM_VERKAUF)
        angeboten.push_back(spnr);
    return angeboten;
  };
  // With money and wages within its budget, nobody is for sale.
  bank_intern::z.kontostand[verein] = 50000000.0f;
  ASSERT_FALSE(Team_Gehaelter_Ueber_Budget(verein, 0));
  Spieler_Freistellen();
  EXPECT_TRUE(zum_verkauf().empty());

  // Within the line (in debt, but not beyond it) nobody goes, but the
  // best-paid is offered for sale, one player at a time.
  bank_intern::z.kontostand[verein] = -std::max(bank_intern::kreditlinie(verein), 0.0f);
  Spieler_Freistellen();
  Spieler_Freistellen();
  EXPECT_EQ(kader().size(), vorher.size());
  EXPECT_EQ(zum_verkauf(), std::vector<int32_t>{bester});

  bank_intern::z.kontostand[verein] = -std::max(bank_intern::kreditlinie(verein), 0.0f) - 1000000.0f;
  Spieler_Freistellen();
  EXPECT_EQ(kader().size(), vorher.size() - 1);
  EXPECT_EQ(Teamspieler_Ist_Im_Team(markt, bester), markt);
  EXPECT_EQ(Teamspieler_Wert(TEAMSP_VON_TEAM, markt, bester, 0, WERT_LESEN), verein);

  while (static_cast<int>(kader().size()) > Assi_Kader_Minimum(verein)) Spieler_Freistellen();
  Spieler_Freistellen();
  EXPECT_EQ(static_cast<int>(kader().size()), Assi_Kader_Minimum(verein));
  int torhueter = 0;
  for (const int32_t spnr : kader()) torhueter += Spieler_Wert(SP_ART, spnr, 0, WERT_LESEN) == 0 ? 1 : 0;
  EXPECT_GE(torhueter, 2);

  // At that squad it lets nobody go but offers its best-paid field player for
  // sale, one at a time, down to a squad of TEAM_KADER_NOTVERKAUF.
  const auto bestbezahlt = [&] {
    int32_t hoch = 0, spnr = -1;
    for (const int32_t s : kader())
      if (Spieler_Wert(SP_ART, s, 0, WERT_LESEN) != 0 &&
          Teamspieler_Wert(TEAMSP_GEHALT, verein, s, 0, WERT_LESEN) > hoch)
        hoch = Teamspieler_Wert(TEAMSP_GEHALT, verein, s, 0, WERT_LESEN), spnr = s;
    return spnr;
  };
  const auto flaggen_loeschen = [&] {
    for (const int32_t s : kader())
      Teamspieler_Wert(TEAMSP_FLAGS, verein, s, static_cast<int32_t>(TEAMSP_FLAG_ZUM_VERKAUF), WERT_BITS_LOESCHEN);
  };
  flaggen_loeschen();
  const int32_t teuerster = bestbezahlt();
  Spieler_Freistellen();
  Spieler_Freistellen();
  EXPECT_EQ(static_cast<int>(kader().size()), Assi_Kader_Minimum(verein));
  EXPECT_EQ(zum_verkauf(), std::vector<int32_t>{teuerster});
  flaggen_loeschen();
  while (static_cast<int>(kader().size()) > TEAM_KADER_NOTVERKAUF) {
    const int32_t weg = bestbezahlt();
    ASSERT_TRUE(Teamspieler_Kommt_Oder_Geht(weg, verein, 0, 0, 0, 0, -1, false));
  }
  Spieler_Freistellen();
  EXPECT_TRUE(zum_verkauf().empty());
}

// A computer club short of its match days' squad that cannot pay the players
// a profile finds gives up a profile that asks for more than its league's
// band (one drawn before a relegation), so that the assistant draws it anew;
// a profile within the band it keeps.
TEST_F(BankDemo, AClubGivesUpAProfileAboveItsLeaguesBandItCannotPay) {
  const int markt = Team_Transfermarkt();
  ASSERT_GE(markt, 0);
  int verein = -1;
  int32_t lo = 0, hi = 999;
  for (int t = 0; t < Team_Anzahl() && verein < 0; ++t)
    if (Team_Ist_Normal(t, 0) && !Team_Hat_Manager(t) && Team_Liga_Stufe(t) >= 1) {
      Team_Staerke_Grenzen(t, &lo, &hi);
      if (hi < 900) verein = t;
    }
  ASSERT_GE(verein, 0) << "no lower league in the demo";
  kader_geben(verein, TEAM_KADER_BEDARF - 4);
  bank_intern::z.kontostand[verein] = -400000000.0f;  // no salary fits its budget
  // Two players on the market: one above the club's band, one within it.
  int stark = -1, passend = -1;
  for (int spnr = 0; spnr < Spieler_Anzahl() && (stark < 0 || passend < 0); ++spnr) {
    if (Team_Finde_Spieler(spnr, -1) >= 0 || Spieler_Wert(SP_ART, spnr, 0, WERT_LESEN) == 0) continue;
    const int32_t staerke = Spieler_Wert(SP_STAERKE, spnr, 0, WERT_LESEN);
    if (stark < 0 && staerke > hi + 20)
      stark = spnr;
    else if (passend < 0 && staerke >= lo && staerke <= hi)
      passend = spnr;
  }
  ASSERT_GE(stark, 0);
  ASSERT_GE(passend, 0);
  const int32_t system = Team_Wert(TEAM_LIGA_NR_SAISONSTART, verein, 0, WERT_LESEN);
  for (const int spnr : {stark, passend}) {
    ASSERT_TRUE(Teamspieler_Kommt_Oder_Geht(spnr, markt, 1, 10, 0, 24, -1, false));
    Spieler_Wert(SP_LIGASYSTEM, spnr, system, WERT_SCHREIBEN);
    Spieler_Wert(SP_ALTER, spnr, 25, WERT_SCHREIBEN);
    Spieler_Wert(SP_TRANSFERSPERRE, spnr, 0, WERT_SCHREIBEN);
  }
  Team_Suchprofile* p = Team_Suchprofile_Von(verein);
  ASSERT_NE(p, nullptr);
  *p = Team_Suchprofile{};
  const int32_t bereiche[2][2] = {{hi + 1, 999}, {lo, hi}};
  for (int k = 0; k < 4; ++k) {
    p->alter_min[k] = 16, p->alter_max[k] = 40;
    p->staerke_min[k] = static_cast<uint16_t>(bereiche[k % 2][0]);
    p->staerke_max[k] = static_cast<uint16_t>(bereiche[k % 2][1]);
    p->zone_von[k] = 0, p->zone_bis[k] = 27 * 17 - 1;
    p->spieler[k] = 0xFFFF, p->prioritaet[k] = 100, p->aktiv[k] = 1;
  }
  Richter_Init();
  const int32_t teams[] = {markt, verein};
  Richter_Spieler_Transfer_Suche_Spieler(teams, 2);
  EXPECT_FALSE(Richter_Spieler_Hat_Angebot(stark));
  EXPECT_FALSE(Richter_Spieler_Hat_Angebot(passend));
  for (int k = 0; k < 4; ++k) {
    const bool ueber_band = k % 2 == 0;
    EXPECT_EQ(p->aktiv[k], ueber_band ? 0 : 1) << k;
    EXPECT_EQ(p->prioritaet[k], ueber_band ? 0xFFFF : 100) << k;
  }
  Richter_Exit();
}

// A club beyond its wage budget still signs, at a salary its budget carries
// for one player, while too few of its players are fit to name a match squad
// (the eleven and five on the bench). With 18 on its books, of them 15 fit, it
// bids for a player of the market who fits its search; with 16 or 18 fit it
// bids for nobody.
struct Bedarfsfall {
  const char* name;
  int verletzt, gesperrt;
  bool bietet;
};

void PrintTo(const Bedarfsfall& f, std::ostream* os) { *os << f.name; }

class BankDemoBedarf : public BankDemo, public ::testing::WithParamInterface<Bedarfsfall> {};

INSTANTIATE_TEST_SUITE_P(Kader, BankDemoBedarf,
                         ::testing::Values(Bedarfsfall{"AlleFit", 0, 0, false},
                                           Bedarfsfall{"ZweiVerletzt", 2, 0, false},
                                           Bedarfsfall{"EinVerletzterZweiGesperrte", 1, 2, true}),
                         [](const ::testing::TestParamInfo<Bedarfsfall>& info) {
                           return std::string(info.param.name);
                         });

TEST_P(BankDemoBedarf, AClubBeyondItsBudgetSignsWhileTooFewOfItsSquadCanPlay) {
  const Bedarfsfall& f = GetParam();
  const int markt = Team_Transfermarkt();
  ASSERT_GE(markt, 0);
  int verein = -1;
  for (int t = 0; t < Team_Anzahl() && verein < 0; ++t)
    if (Team_Ist_Normal(t, 0) && !Team_Hat_Manager(t) && Team_Liga_Stufe(t) >= 1) verein = t;
  ASSERT_GE(verein, 0) << "no lower league in the demo";
  int32_t lo = 0, hi = 999;
  Team_Staerke_Grenzen(verein, &lo, &hi);
  kader_geben(verein, TEAM_KADER_BEDARF);
  // Its wages fill its budget: any signing passes it.
  const int64_t anteil = Team_Lohnbudget(verein) / TEAM_KADER_BEDARF;
  int32_t kader[MAX_SPIELER_PRO_TEAM];
  const int n = Teamspieler_Ins_Array(verein, kader, MAX_SPIELER_PRO_TEAM, 0);
  ASSERT_EQ(n, TEAM_KADER_BEDARF);
  int verletzt = 0, gesperrt = 0;
  for (int i = 0; i < n; ++i) {
    Teamspieler_Wert(TEAMSP_GEHALT, verein, kader[i], static_cast<int32_t>(anteil) + 1000, WERT_SCHREIBEN);
    if (Spieler_Wert(SP_ART, kader[i], 0, WERT_LESEN) == 0) continue;
    if (verletzt < f.verletzt) {
      Teamspieler_Wert(TEAMSP_FLAGS, verein, kader[i], TEAMSP_FLAG_VERLETZT, WERT_BITS_SETZEN);
      Spieler_Wert(SP_VERLETZUNG_TAGE, kader[i], 20, WERT_SCHREIBEN);
      ++verletzt;
    } else if (gesperrt < f.gesperrt) {
      Teamspieler_Wert(TEAMSP_FLAGS, verein, kader[i], TEAMSP_GESPERRT_ROT, WERT_BITS_SETZEN);
      ++gesperrt;
    }
  }
  ASSERT_TRUE(Team_Gehaelter_Ueber_Budget(verein, 1000));
  // The weakest field player of the market within the club's band.
  int passend = -1;
  for (int spnr = 0; spnr < Spieler_Anzahl(); ++spnr) {
    if (Team_Finde_Spieler(spnr, -1) >= 0 || Spieler_Wert(SP_ART, spnr, 0, WERT_LESEN) == 0) continue;
    const int32_t staerke = Spieler_Wert(SP_STAERKE, spnr, 0, WERT_LESEN);
    if (staerke >= lo && staerke <= hi && (passend < 0 || staerke < Spieler_Wert(SP_STAERKE, passend, 0, WERT_LESEN)))
      passend = spnr;
  }
  ASSERT_GE(passend, 0);
  ASSERT_TRUE(Teamspieler_Kommt_Oder_Geht(passend, markt, 1, 10, 0, 24, -1, false));
  Spieler_Wert(SP_LIGASYSTEM, passend, Team_Wert(TEAM_LIGA_NR_SAISONSTART, verein, 0, WERT_LESEN), WERT_SCHREIBEN);
  Spieler_Wert(SP_ALTER, passend, 25, WERT_SCHREIBEN);
  Spieler_Wert(SP_TRANSFERSPERRE, passend, 0, WERT_SCHREIBEN);
  int32_t gehalt = 0;
  Spieler_Marktwert_Berechnen(markt, passend, -1, -1, 48, &gehalt, nullptr, 1);
  ASSERT_TRUE(Team_Gehalt_Fuer_Den_Bedarf(verein, int64_t{gehalt} * 1000)) << "a salary its budget carries";
  Team_Suchprofile* p = Team_Suchprofile_Von(verein);
  ASSERT_NE(p, nullptr);
  *p = Team_Suchprofile{};
  for (int k = 0; k < 4; ++k) {
    p->alter_min[k] = 16, p->alter_max[k] = 40;
    p->staerke_min[k] = static_cast<uint16_t>(lo), p->staerke_max[k] = static_cast<uint16_t>(hi);
    p->zone_von[k] = 0, p->zone_bis[k] = 27 * 17 - 1;
    p->spieler[k] = 0xFFFF, p->prioritaet[k] = 120, p->aktiv[k] = 1;
  }
  Richter_Init();
  const int32_t teams[] = {markt, verein};
  Richter_Spieler_Transfer_Suche_Spieler(teams, 2);
  EXPECT_EQ(Richter_Angebot_Suchen(passend, markt, verein, -1), f.bietet);
  Richter_Exit();
}

}  // namespace
