#include "economy/finanzen.h"

#include <gtest/gtest.h>

#include <vector>

#include "records/bank.h"
#include "economy/highscore.h"
#include "records/news.h"
#include "economy/werbung.h"
#include "heute.h"
#include "host/cp1252.h"
#include "records/manager.h"
#include "records/team.h"
#include "model/team_routinen.h"
#include "model/team_saison.h"
#include "records/teamspieler.h"
#include "platform/temp.h"
#include "records/kalender.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_abfragen.h"
#include "support/demo_welt.h"
#include "support/umgebung.h"

namespace {

constexpr int kVerein = 7;

class Finanzen : public ::testing::Test {
 protected:
  void SetUp() override {
    Aktuelles_Team = -1;
    testhilfe::heute_setzen(10);
    Bank_Listen_Anlegen();
    ASSERT_TRUE(Bank_Konto_Anlegen(kVerein, 1000000, 0));
  }
  void TearDown() override {
    Bank_Listen_Befreien();
    testhilfe::heute_setzen(0);
  }
};

// A row keeps money in and money out apart: share sales are income, purchases
// expense, though both are booked in the same category.
TEST_F(Finanzen, RowsSumIncomeAndExpenseByDirection) {
  ASSERT_TRUE(Bank_Buchen(kVerein, -1, 5000, BUCHUNG_AKTIEN, 1, -1));  // bought
  ASSERT_TRUE(Bank_Buchen(-1, kVerein, 7000, BUCHUNG_AKTIEN, 0, -1));  // sold
  ASSERT_TRUE(Bank_Buchen(-1, kVerein, 300, BUCHUNG_SPENDEN, 0, -1));
  ASSERT_TRUE(Bank_Buchen(-1, kVerein, 200, BUCHUNG_PREISE, 0, -1));
  ASSERT_TRUE(Bank_Buchen(kVerein, -1, 1000, BUCHUNG_SPIELERGEHAELTER, 0, -1));

  ASSERT_STREQ(Finanzen_Gruppe_Von(0).zeilen[2].einnahmen_name, "Aktien");
  const Finanzen_Summe aktien = Finanzen_Zeile_Summe(kVerein, 0, 2, -1);
  EXPECT_FLOAT_EQ(aktien.einnahmen, 7000.0f);
  EXPECT_FLOAT_EQ(aktien.ausgaben, 5000.0f);
  // A row of two categories adds both.
  EXPECT_FLOAT_EQ(Finanzen_Zeile_Summe(kVerein, 0, 5, -1).einnahmen, 500.0f);

  // The whole group, and "Gesamt" over every category.
  const Finanzen_Summe finanzen = Finanzen_Gruppe_Summe(kVerein, 0, -1);
  EXPECT_FLOAT_EQ(finanzen.einnahmen, 7500.0f);
  EXPECT_FLOAT_EQ(finanzen.ausgaben, 5000.0f);
  const Finanzen_Summe gesamt = Finanzen_Gruppe_Summe(kVerein, 4, -1);
  EXPECT_FLOAT_EQ(gesamt.einnahmen, 7500.0f);
  EXPECT_FLOAT_EQ(gesamt.ausgaben, 6000.0f);

  // The week chosen counts only its own days.
  testhilfe::heute_setzen(20);
  ASSERT_TRUE(Bank_Buchen(-1, kVerein, 900, BUCHUNG_AKTIEN, 0, -1));
  EXPECT_FLOAT_EQ(Finanzen_Zeile_Summe(kVerein, 0, 2, 2).einnahmen, 900.0f);
  EXPECT_FLOAT_EQ(Finanzen_Zeile_Summe(kVerein, 0, 2, 2).ausgaben, 0.0f);
}

// The forecast replaces the booked sums by what a week is expected to bring:
// a week of credit interest on the balance, whatever was booked.
TEST_F(Finanzen, TheForecastShowsAWeeksExpectedFiguresInsteadOfTheBookings) {
  ASSERT_TRUE(Bank_Buchen(-1, kVerein, 5000, BUCHUNG_GUTHABENZINSEN, 0, -1));
  ASSERT_TRUE(Bank_Buchen(kVerein, -1, 5000, BUCHUNG_AKTIEN, 1, -1));
  const float stand = 1000000.0f;  // the booked money in and out cancel out
  const double woche = ((10.5 / 365.0 + 100.0) * stand / 100.0 - stand) * 7.0;
  const Finanzen_Summe zinsen = Finanzen_Zeile_Summe(kVerein, 0, 0, -1, true);
  EXPECT_NEAR(zinsen.einnahmen, woche, 0.05);
  EXPECT_EQ(zinsen.ausgaben, 0.0f);
  EXPECT_EQ(Finanzen_Zeile_Summe(kVerein, 0, 2, -1, true).ausgaben, 0.0f) << "a share purchase is no weekly figure";
  // "Gesamt" adds every category's forecast.
  const Finanzen_Summe gesamt = Finanzen_Gruppe_Summe(kVerein, 4, -1, true);
  EXPECT_NEAR(gesamt.einnahmen, woche, 0.05);
  EXPECT_EQ(gesamt.ausgaben, 0.0f);
  // Without the forecast the bookings stand.
  EXPECT_FLOAT_EQ(Finanzen_Zeile_Summe(kVerein, 0, 0, -1).einnahmen, 5000.0f);
}

TEST_F(Finanzen, GroupsEndAtTheirLastRow) {
  struct Fall {
    int gruppe;
    const char* name;
    int zeilen;
  };
  for (const Fall& f : {Fall{0, "Finanzen", 7}, Fall{1, "Werbung", 5}, Fall{2, "Team", 7}, Fall{3, "Stadion", 3},
                        Fall{4, "Gesamt", 1}}) {
    EXPECT_STREQ(Finanzen_Gruppe_Von(f.gruppe).name, f.name);
    EXPECT_EQ(Finanzen_Zeilen_Anzahl(f.gruppe), f.zeilen) << f.name;
  }
  EXPECT_EQ(Finanzen_Zeile_Summe(kVerein, 3, 3, -1).einnahmen, 0.0f);
}

// A managed club of the demo's leagues with its squad, its staff and the
// sponsors' contracts a new manager finds.
class FinanzenDemo : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(testhilfe::demo_welt_anlegen(testhilfe::demo_app(false), 1357, true));
    Team_Saisonstart_Werte(-1, -1);
    Bank_Listen_Anlegen();
    News_Datei_Oeffnen();
    Werbung_Init();
    for (int t = 0; t < Team_Anzahl() && verein < 0; ++t)
      if (Team_Ist_Normal(t, 0) && Wettbewerb_Von_Team(t, true) >= 0) verein = t;
    ASSERT_GE(verein, 0);
    Manager_Neuer_Mitspieler(verein, "Prognose");
    ASSERT_TRUE(Bank_Konto_Anlegen(verein, 8000000, 0));
    Werbung_Team_Init(verein, true);
    // A squad under contract, salaries in thousands a year.
    for (int spnr = 0; spnr < 6; ++spnr)
      ASSERT_TRUE(Teamspieler_Kommt_Oder_Geht(spnr, verein, 1, 300 + 20 * spnr, 0, 24, -1, false));
  }
  void TearDown() override {
    Highscore_Liste_Befreien();
    Werbung_Exit();
    News_Datei_Schliessen();
    Bank_Listen_Befreien();
    testhilfe::demo_welt_freigeben();
  }
  int verein = -1;
};

// The forecast of the "Team" group is what the club's week then books: wages,
// insurance, staff and youth, category by category.
TEST_F(FinanzenDemo, AWeeksForecastOfTheClubsCostsIsWhatTheWeekThenBooks) {
  testhilfe::heute_setzen(Kalender_Get_Saisonstart() + 14);
  const int32_t woche = (Kalender_Get_Tag() - Kalender_Get_Saisonstart()) / 7;
  const int gruppe = 2;
  ASSERT_STREQ(Finanzen_Gruppe_Von(gruppe).name, "Team");
  std::vector<Finanzen_Summe> erwartet;
  for (int z = 0; z < Finanzen_Zeilen_Anzahl(gruppe); ++z)
    erwartet.push_back(Finanzen_Zeile_Summe(verein, gruppe, z, woche, true));
  ASSERT_STREQ(Finanzen_Gruppe_Von(gruppe).zeilen[2].ausgaben_name, "Spielergehälter"_w);
  EXPECT_GT(erwartet[2].ausgaben, 0.0f) << "wages";

  Team_Assistenten_Jede_Woche();
  for (int z = 0; z < Finanzen_Zeilen_Anzahl(gruppe); ++z) {
    const Finanzen_Summe gebucht = Finanzen_Zeile_Summe(verein, gruppe, z, woche);
    EXPECT_NEAR(gebucht.ausgaben, erwartet[static_cast<std::size_t>(z)].ausgaben, 1.0)
        << Finanzen_Gruppe_Von(gruppe).zeilen[z].ausgaben_name;
  }
}

// The sponsors pay and the agencies cost by the month: the forecast spreads a
// month's bookings over the weeks of the year.
TEST_F(FinanzenDemo, TheAdvertisingForecastIsTheMonthsBookingsSpreadOverTheWeeks) {
  const int32_t woche = (Kalender_Get_Tag() - Kalender_Get_Saisonstart()) / 7;
  std::vector<float> erwartet;
  for (int k = BUCHUNG_BANDE; k <= BUCHUNG_FANARBEIT; ++k) {
    const bool ein = k <= BUCHUNG_TRIKOT;
    erwartet.push_back(Finanzen_Prognose(verein, static_cast<uint8_t>(k | (ein ? BUCHUNG_EINGANG : 0))));
    EXPECT_EQ(Finanzen_Prognose(verein, static_cast<uint8_t>(k | (ein ? 0 : BUCHUNG_EINGANG))), 0.0f) << k;
  }
  EXPECT_GT(erwartet[0], 0.0f) << "boards";
  Werbung_Fanartikel_Monat(verein);
  for (int k = BUCHUNG_BANDE; k <= BUCHUNG_FANARBEIT; ++k) {
    const bool ein = k <= BUCHUNG_TRIKOT;
    const float monat = Bank_Kategorie_Summe(verein, woche, static_cast<uint8_t>(k | (ein ? BUCHUNG_EINGANG : 0)));
    EXPECT_EQ(static_cast<float>(static_cast<int32_t>(monat) * 12 / 52),
              erwartet[static_cast<std::size_t>(k - BUCHUNG_BANDE)])
        << k;
  }
}

}  // namespace
