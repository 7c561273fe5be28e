#include "economy/finanzen.h"

#include <gtest/gtest.h>

#include "economy/bank.h"
#include "heute.h"
#include "host/cp1252.h"
#include "platform/temp.h"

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

}  // namespace
