// Loans, deposits, the daily interest, the rates after a central-bank move,
// the yearly taxes and the shares' trades, on the bank alone (no clubs, no
// leagues: every team is a balance, some have accounts).
#include "economy/bank_anlage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "economy/bank_boerse.h"
#include "records/bank_intern.h"
#include "economy/bank_steuern.h"
#include "heute.h"
#include "records/manager.h"
#include "platform/temp.h"
#include "platform/zufall.h"
#include "sektion.h"
#include "support/umgebung.h"

namespace {

// Plain indices into the balance table. kOhneKonto is not given an account in these tests, so it
// stands for a team that has only a balance.
constexpr int kVerein = 7;
constexpr int kGeber = 8;
constexpr int kOhneKonto = 9;

// One call of the bank's observer as the tests keep it. A -1 as payer or receiver stands for the
// side that is no club, such as the bank itself.
struct Buchung {
  int32_t zahler, empfaenger;
  Betrag betrag;
  uint8_t kategorie;
};
// Lives at namespace scope because the observer lambda captures nothing and can reach no fixture
// member. Tests that loop over cases clear it themselves, as resetting the bank's lists does not
// touch it.
std::vector<Buchung> gebucht;

int32_t tag(int t, int m, int j) { return Kalender_Tag_Von_Datum(t, m, j); }

// Gives each test an empty bank on 2 August 1999 with an observer that records every reported
// booking. The tests then check the balance itself, the recorded bookings and the bank's own
// queries against each other.
class BankAnlageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fixed seed makes the bank's random draws repeat from run to run. Where a result still
    // depends on a draw, the tests check a range or a set of outcomes.
    Zufall_Set_Seed(4711);
    Aktuelles_Team = -1;
    // Many expected figures hang on this date: twelve months later is 2 August 2000, which is 366
    // days away because 29 February 2000 lies between.
    testhilfe::heute_setzen(tag(2, 8, 1999));
    // Tests also call this between cases as a reset. Accounts, loans and deposits are gone
    // afterwards, so each case has to open its accounts again.
    Bank_Listen_Anlegen();
    // Not the easiest level: its sponsor would top every account up.
    stufe_ = Manager_Schwierigkeit();
    Manager_Schwierigkeit_Setzen(2);
    gebucht.clear();
    // The mask leaves only the category number, so summe can compare for equality. The direction
    // is not lost with the other bits, since payer and receiver are stored separately.
    Bank_Beobachter_Setzen([](int32_t zahler, int32_t empfaenger, Betrag betrag, uint8_t kategorie, int8_t) {
      gebucht.push_back({zahler, empfaenger, betrag, static_cast<uint8_t>(kategorie & BUCHUNG_KATEGORIE_MASKE)});
    });
  }
  // The observer goes first, so nothing done during the clean-up is recorded. The difficulty
  // belongs to the manager rather than the bank's lists, so it must be put back for whatever test
  // runs next.
  void TearDown() override {
    Bank_Beobachter_Setzen(nullptr);
    Manager_Schwierigkeit_Setzen(stufe_);
    Bank_Listen_Befreien();
    testhilfe::heute_setzen(0);
  }

  // Both helpers go straight to the balance table, which has an entry for teams without an account
  // too. Setting a balance this way books nothing, so the observer stays silent and the sums hold
  // only what the bank did.
  static float stand(int team) { return bank_intern::z.kontostand[team]; }
  static void stand_setzen(int team, float betrag) { bank_intern::z.kontostand[team] = betrag; }

  // The bookings of one category, summed with their direction.
  static double summe(int team, uint8_t kategorie) {
    double s = 0;
    for (const Buchung& b : gebucht) {
      if (b.kategorie != kategorie) continue;
      // Money received counts as positive and money paid as negative. A deposit of 100,000 that
      // pays back 105,116.19 therefore sums to 5,116.19, the interest alone.
      if (b.empfaenger == team) s += b.betrag;
      if (b.zahler == team) s -= b.betrag;
    }
    return s;
  }

  // Returns copies in the order the bank's list yields them. The copies stay usable after the list
  // changes or is rebuilt, and the unchanged order is what the due-day test relies on. The cursor
  // must start as null to begin at the front.
  static std::vector<Bank_Anlage> anlagen(int team) {
    std::vector<Bank_Anlage> v;
    Liste_Element* cursor = nullptr;
    while (const Bank_Anlage* a = Bank_Anlage_Naechste(team, &cursor)) v.push_back(*a);
    return v;
  }

  int stufe_ = 0;
};

TEST(BankZinseszins, InterestIsAddedMonthByMonth) {
  struct Fall {
    float wert;
    int32_t monate;
    float zins;
    double erwartet;
  };
  const Fall faelle[] = {
      {100000.0f, 12, 5.0f, 105116.19},    // a year's deposit at 5 %
      {100000.0f, 1, 6.0f, 100500.0},      // half a per cent a month
      {1000000.0f, 48, 7.2f, 1332610.02},  // the longest loan at its start rate
      {100000.0f, 0, 5.0f, 100000.0},      // less than a month earns nothing
  };
  // Interest compounds at a twelfth of the yearly rate each month: 100,000 x (1 + 5 / 1200)^12 =
  // 105,116.19. With zero months the factor is 1 and the value comes back unchanged.
  for (const Fall& f : faelle) EXPECT_NEAR(Bank_Zinseszins(f.wert, f.monate, f.zins), f.erwartet, 0.05) << f.monate;
}

TEST(BankLaufzeit, TermsFallIntoSevenClasses) {
  // The months are picked in pairs, the shortest and a longer term of each class, so a shifted
  // boundary shows up: 5 is still class 1 and 6 is class 2. From 48 months on there is no further
  // class.
  const int monate[] = {1, 2, 3, 5, 6, 11, 12, 23, 24, 35, 36, 47, 48, 120};
  const int klasse[] = {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6};
  for (std::size_t i = 0; i < std::size(monate); ++i)
    EXPECT_EQ(Bank_Laufzeit_Klasse(monate[i]), klasse[i]) << monate[i];
}

TEST_F(BankAnlageTest, ADepositPaysPrincipalAndInterestOnItsDueDay) {
  ASSERT_TRUE(Bank_Konto_Anlegen(kVerein, 500000, 0));
  // The first argument gives the money and the second takes it, so -1 as receiver makes this a
  // deposit with the bank. The last argument fixes the rate at 5 %; a -1 there asks for the bank's
  // own rate.
  ASSERT_TRUE(Bank_Anlage_Oder_Kredit(kVerein, -1, 100000.0f, 12, 1, 5.0f));
  EXPECT_FLOAT_EQ(stand(kVerein), 400000.0f);
  const std::vector<Bank_Anlage> a = anlagen(kVerein);
  ASSERT_EQ(a.size(), 1u);
  EXPECT_NEAR(a[0].endbetrag, 105116.19, 0.01);
  EXPECT_EQ(a[0].faellig, static_cast<uint32_t>(tag(2, 8, 2000)));
  // Wealth counts the deposit at its principal, 400,000 + 100,000. The interest still to come is
  // not included.
  EXPECT_EQ(Bank_Vermoegen(kVerein, -1), 500000);

  // Nothing happens before the due day.
  testhilfe::heute_setzen(tag(1, 8, 2000));
  Bank_Zinsen_Und_Faelligkeiten();
  // Only the original payment is in this category so far. The daily interest on the balance is
  // booked under another one and does not disturb the sum.
  EXPECT_EQ(summe(kVerein, BUCHUNG_GELDANLAGE), -100000.0);
  testhilfe::heute_setzen(tag(2, 8, 2000));
  Bank_Zinsen_Und_Faelligkeiten();
  EXPECT_NEAR(summe(kVerein, BUCHUNG_GELDANLAGE), 5116.19, 0.05);
  EXPECT_TRUE(anlagen(kVerein).empty());
}

TEST_F(BankAnlageTest, ADepositBeyondBalanceAndCreditLineIsRefused) {
  ASSERT_TRUE(Bank_Konto_Anlegen(kVerein, 123456, 0));
  Bank_Dispo_Setzen(kVerein, 100000.0f, -1);
  // Balance and credit line together give 123,456 + 100,000 = 223,456, less than the 300,000 asked
  // for. Rounding that down to a full 10,000 gives the 220,000 offered below.
  EXPECT_FALSE(Bank_Anlage_Oder_Kredit(kVerein, -1, 300000.0f, 6, 1, -1.0f));
  // The screen's amount offers what would go, in steps of 10,000.
  EXPECT_FLOAT_EQ(bank_intern::z.bildschirm.betrag, 220000.0f);
  stand_setzen(kVerein, -150000.0f);
  EXPECT_FALSE(Bank_Anlage_Oder_Kredit(kVerein, -1, 10000.0f, 6, 1, -1.0f));
  // Here the debt is already 50,000 beyond the line. The offer stops at zero instead of turning
  // negative.
  EXPECT_FLOAT_EQ(bank_intern::z.bildschirm.betrag, 0.0f);
  EXPECT_TRUE(gebucht.empty());
  EXPECT_TRUE(anlagen(kVerein).empty());
}

TEST_F(BankAnlageTest, ABankLoanIsPaidOutAndTakenBackWithInterest) {
  ASSERT_TRUE(Bank_Konto_Anlegen(kVerein, 0, 0));
  // A year's loan at the bank's rate for twelve months (8 % at the start).
  ASSERT_TRUE(Bank_Anlage_Oder_Kredit(-1, kVerein, 1000000.0f, 12, 0, -1.0f));
  EXPECT_FLOAT_EQ(stand(kVerein), 1000000.0f);
  EXPECT_EQ(summe(kVerein, BUCHUNG_KREDIT), 1000000.0);
  const std::vector<Bank_Anlage> a = anlagen(kVerein);
  ASSERT_EQ(a.size(), 1u);
  // A loan is stored with negative principal and negative final amount. The sign is what tells it
  // from a deposit in the same list.
  EXPECT_FLOAT_EQ(a[0].betrag, -1000000.0f);
  EXPECT_FLOAT_EQ(a[0].zins, 8.0f);
  EXPECT_NEAR(a[0].endbetrag, -1082999.51, 0.1);
  // The million received and the million owed cancel out. As with deposits, the interest due later
  // is left out of the wealth.
  EXPECT_EQ(Bank_Vermoegen(kVerein, -1), 0);

  testhilfe::heute_setzen(tag(2, 8, 2000));
  Bank_Zinsen_Und_Faelligkeiten();
  // The payout of 1,000,000 and the repayment of 1,082,999.51 fall in the same category, which
  // leaves the interest as the net cost.
  EXPECT_NEAR(summe(kVerein, BUCHUNG_KREDIT), -82999.51, 0.1);
  EXPECT_TRUE(anlagen(kVerein).empty());
}

TEST_F(BankAnlageTest, DueDaysKeepTheDayOfTheMonthAcrossMonthAndYearEnds) {
  struct Fall {
    int32_t heute;
    int32_t monate;
    int32_t faellig;
  };
  // The terms cross one year end, two year ends and none but several whole years. November plus 14
  // months, for example, must give January two calendar years later. The last case falls back to
  // the end of a shorter month, which is the 29th in 2000.
  const Fall faelle[] = {
      {tag(31, 10, 1999), 3, tag(31, 1, 2000)}, {tag(15, 11, 1999), 14, tag(15, 1, 2001)},
      {tag(20, 12, 1999), 1, tag(20, 1, 2000)}, {tag(1, 7, 1999), 48, tag(1, 7, 2003)},
      {tag(31, 12, 1999), 2, tag(29, 2, 2000)},  // February has no 31st
  };
  ASSERT_TRUE(Bank_Konto_Anlegen(kVerein, 0, 0));
  for (const Fall& f : faelle) {
    testhilfe::heute_setzen(f.heute);
    // Fresh lists leave one entry per case, so index 0 is the loan just made.
    Bank_Listen_Anlegen();
    ASSERT_TRUE(Bank_Anlage_Oder_Kredit(-1, kVerein, 1000.0f, f.monate, 0, -1.0f));
    ASSERT_EQ(anlagen(kVerein).size(), 1u);
    EXPECT_EQ(anlagen(kVerein)[0].faellig, static_cast<uint32_t>(f.faellig)) << f.heute << " + " << f.monate;
  }
}

TEST_F(BankAnlageTest, LoansAndDepositsStayInDueDayOrder) {
  ASSERT_TRUE(Bank_Konto_Anlegen(kVerein, 1000000, 0));
  // The terms are deliberately out of order, and 12 appears twice. Two entries then share a due
  // day, which is why the check below accepts equal days.
  for (int monate : {24, 3, 12, 1, 12}) ASSERT_TRUE(Bank_Anlage_Oder_Kredit(kVerein, -1, 1000.0f, monate, 1, -1.0f));
  uint32_t vorher = 0;
  for (const Bank_Anlage& a : anlagen(kVerein)) {
    EXPECT_GE(a.faellig, vorher);
    vorher = a.faellig;
  }
  EXPECT_EQ(anlagen(kVerein).size(), 5u);
}

TEST_F(BankAnlageTest, TheBankLendsAClubTwelveMillionInAll) {
  ASSERT_TRUE(Bank_Konto_Anlegen(kVerein, 0, 0));
  ASSERT_TRUE(Bank_Anlage_Oder_Kredit(-1, kVerein, 11000000.0f, 24, 0, -1.0f));
  EXPECT_FLOAT_EQ(Bank_Kreditrahmen_Frei(kVerein), 1000000.0f);
  EXPECT_FALSE(Bank_Anlage_Oder_Kredit(-1, kVerein, 1500000.0f, 24, 0, -1.0f));
  // A refused loan leaves the amount that would still be granted on the screen, 12,000,000 -
  // 11,000,000. Taking exactly that amount succeeds below, so the limit itself is still allowed.
  EXPECT_FLOAT_EQ(bank_intern::z.bildschirm.betrag, 1000000.0f);
  EXPECT_FLOAT_EQ(stand(kVerein), 11000000.0f);
  EXPECT_TRUE(Bank_Anlage_Oder_Kredit(-1, kVerein, 1000000.0f, 24, 0, -1.0f));
  EXPECT_FLOAT_EQ(Bank_Kreditrahmen_Frei(kVerein), 0.0f);
  // A loan from another club counts against the limit, but is not held to it.
  Bank_Listen_Anlegen();
  ASSERT_TRUE(Bank_Konto_Anlegen(kVerein, 0, 0));
  ASSERT_TRUE(Bank_Konto_Anlegen(kGeber, 30000000, 0));
  EXPECT_TRUE(Bank_Anlage_Oder_Kredit(kGeber, kVerein, 20000000.0f, 12, 0, 5.0f));
  // Twelve million less twenty would be negative, but the free limit is reported as zero. The
  // lender's own limit stays whole, since money lent out is not debt.
  EXPECT_FLOAT_EQ(Bank_Kreditrahmen_Frei(kVerein), 0.0f);
  EXPECT_FLOAT_EQ(Bank_Kreditrahmen_Frei(kGeber), 12000000.0f);
}

TEST_F(BankAnlageTest, AClubLendsOnlyWhatItsAccountCovers) {
  ASSERT_TRUE(Bank_Konto_Anlegen(kVerein, 0, 0));
  ASSERT_TRUE(Bank_Konto_Anlegen(kGeber, 2000000, 0));
  Bank_Dispo_Setzen(kGeber, 500000.0f, -1);
  // The lender can reach 2,000,000 + 500,000 = 2,500,000, so three million is refused. Neither
  // side may change: a half-done transfer would show in one of the balances or lists below.
  EXPECT_FALSE(Bank_Anlage_Oder_Kredit(kGeber, kVerein, 3000000.0f, 12, 0, 4.0f));
  EXPECT_FLOAT_EQ(stand(kGeber), 2000000.0f);
  EXPECT_FLOAT_EQ(stand(kVerein), 0.0f);
  EXPECT_TRUE(anlagen(kVerein).empty());
  EXPECT_TRUE(anlagen(kGeber).empty());

  // Within balance and line the loan stands twice: the borrower's and the lender's.
  ASSERT_TRUE(Bank_Anlage_Oder_Kredit(kGeber, kVerein, 2500000.0f, 12, 0, 4.0f));
  EXPECT_FLOAT_EQ(stand(kGeber), -500000.0f);
  EXPECT_FLOAT_EQ(stand(kVerein), 2500000.0f);
  ASSERT_EQ(anlagen(kVerein).size(), 1u);
  ASSERT_EQ(anlagen(kGeber).size(), 1u);
  // The two entries mirror each other, with the borrower's final amount negative and the lender's
  // positive. The borrower's side is booked as a loan and the lender's as a deposit, so each club
  // is checked in its own category.
  EXPECT_FLOAT_EQ(anlagen(kVerein)[0].endbetrag, -anlagen(kGeber)[0].endbetrag);
  EXPECT_FLOAT_EQ(anlagen(kGeber)[0].zins, 4.0f);
  // On the due day the borrower pays and the lender is paid.
  testhilfe::heute_setzen(tag(2, 8, 2000));
  Bank_Zinsen_Und_Faelligkeiten();
  EXPECT_NEAR(summe(kVerein, BUCHUNG_KREDIT), 2500000.0 - 2601853.86, 0.5);
  EXPECT_NEAR(summe(kGeber, BUCHUNG_GELDANLAGE), 2601853.86 - 2500000.0, 0.5);
}

TEST_F(BankAnlageTest, TheDailyInterestOnEveryBalance) {
  struct Fall {
    const char* was;
    bool konto;
    float dispo;
    float stand;
    double zinsen;  // booked in category 20 (in) or 21 (out)
    float danach;
  };
  // A day's interest is balance x rate / 36,500, for instance 1,000,000 x 10.5 / 36,500 = 287.67.
  // For the debt half beyond the line it is 50,000 x 2.5 / 36,500 + 50,000 x 16.5 / 36,500 = 3.42
  // + 22.60. The 3,000 case would earn 0.86, which is less than one unit and is dropped.
  const Fall faelle[] = {
      {"credit at 10.5 %", true, 0.0f, 1000000.0f, 287.67, 1000287.67f},
      {"debt within the line at 2.5 %", true, 200000.0f, -100000.0f, -6.85, -100006.85f},
      // Half the debt beyond the line: half at 2.5 %, half at 16.5 %.
      {"debt half beyond the line", true, 50000.0f, -100000.0f, -26.03, -100026.03f},
      {"no line at all: 16.5 %", true, 0.0f, -100000.0f, -45.21, -100045.21f},
      {"nothing on nothing", true, 0.0f, 0.0f, 0.0, 0.0f},
      {"under one unit of credit interest", true, 0.0f, 3000.0f, 0.0, 3000.0f},
      {"a computer club's credit", false, 0.0f, 1000000.0f, 287.67, 1000287.67f},
  };
  for (const Fall& f : faelle) {
    Bank_Listen_Anlegen();
    gebucht.clear();
    if (f.konto) {
      ASSERT_TRUE(Bank_Konto_Anlegen(kVerein, 0, 0));
      Bank_Dispo_Setzen(kVerein, f.dispo, -1);
    }
    stand_setzen(kVerein, f.stand);
    // Each call settles one day whatever the date is, so the cases need not move the calendar.
    Bank_Zinsen_Und_Faelligkeiten();
    // A balance is either in credit or in debt, so adding both categories checks the right one and
    // also that the other stayed empty. The sign tells income from cost.
    EXPECT_NEAR(summe(kVerein, BUCHUNG_GUTHABENZINSEN) + summe(kVerein, BUCHUNG_UEBERZIEHUNGSZINSEN), f.zinsen, 0.005)
        << f.was;
    EXPECT_NEAR(stand(kVerein), f.danach, 0.02) << f.was;
  }
}

TEST_F(BankAnlageTest, AComputerClubsDebtGrowsWithoutABookingButTheWatcherHearsOfIt) {
  stand_setzen(kOhneKonto, -100000.0f);
  Bank_Zinsen_Und_Faelligkeiten();
  EXPECT_NEAR(stand(kOhneKonto), -100045.21, 0.01);
  ASSERT_EQ(gebucht.size(), 1u);
  EXPECT_EQ(gebucht[0].zahler, kOhneKonto);
  EXPECT_EQ(gebucht[0].empfaenger, -1);
  EXPECT_NEAR(gebucht[0].betrag, 45.21, 0.01);
  // Charging the interest must not open an account as a side effect. The club stays one that has
  // only a balance.
  EXPECT_EQ(Bank_Konto_Suchen(kOhneKonto), nullptr);
}

TEST_F(BankAnlageTest, WealthAboveSixHundredMillionIsCutToEightyAndEarnsOnWhatIsLeft) {
  for (bool konto : {true, false}) {
    Bank_Listen_Anlegen();
    gebucht.clear();
    if (konto) {
      ASSERT_TRUE(Bank_Konto_Anlegen(kVerein, 0, 0));
    }
    stand_setzen(kVerein, 700000000.0f);
    Bank_Zinsen_Und_Faelligkeiten();
    // The tax is what brings 700 million down to 80 million, so 620 million are booked. It has to
    // be taken before the interest is worked out: a day on the full 700 million would earn about
    // 201,370 instead of 23,014.
    EXPECT_NEAR(summe(kVerein, BUCHUNG_STEUERZAHLUNG), -620000000.0, 1.0) << konto;
    // A day's interest on the 80 millions kept, not on the 700 millions.
    EXPECT_NEAR(summe(kVerein, BUCHUNG_GUTHABENZINSEN), 80000000.0 * 10.5 / 36500.0, 1.0) << konto;
    // Around 80 million neighbouring float values lie 8 apart, so a closer tolerance would reject
    // correct rounding.
    EXPECT_NEAR(stand(kVerein), 80023013.7, 8.0) << konto;
  }
  // At the limit itself nothing is taken.
  Bank_Listen_Anlegen();
  stand_setzen(kVerein, 600000000.0f);
  gebucht.clear();
  Bank_Zinsen_Und_Faelligkeiten();
  EXPECT_EQ(summe(kVerein, BUCHUNG_STEUERZAHLUNG), 0.0);
}

// The finance page's forecast: what a week of today's balance, deposits and
// loans brings in or costs, each on its own side of the books.
TEST_F(BankAnlageTest, TheWeeklyForecastOfInterestDepositsAndLoans) {
  struct Fall {
    const char* was;
    float stand;
    uint8_t kategorie;
    double erwartet;
  };
  // BUCHUNG_EINGANG asks for the income side of a category, and without it the expense side is
  // meant. Costs come back as positive figures: 100,000 x 16.5 / 36,500 x 7 = 316.44. No credit
  // line is set here, so the whole debt bears the higher rate.
  const Fall faelle[] = {
      {"a week's credit interest at 10.5 %", 1000000.0f, BUCHUNG_GUTHABENZINSEN | BUCHUNG_EINGANG, 2013.70},
      {"credit interest is no expense", 1000000.0f, BUCHUNG_GUTHABENZINSEN, 0.0},
      {"a week's overdraft at 16.5 %", -100000.0f, BUCHUNG_UEBERZIEHUNGSZINSEN, 316.44},
      {"no overdraft interest on credit", 1000000.0f, BUCHUNG_UEBERZIEHUNGSZINSEN, 0.0},
      {"no credit interest on debt", -100000.0f, BUCHUNG_GUTHABENZINSEN | BUCHUNG_EINGANG, 0.0},
      {"a category the bank does not own", 1000000.0f, BUCHUNG_BANDE | BUCHUNG_EINGANG, 0.0},
  };
  for (const Fall& f : faelle) {
    Bank_Listen_Anlegen();
    ASSERT_TRUE(Bank_Konto_Anlegen(kVerein, 0, 0));
    stand_setzen(kVerein, f.stand);
    EXPECT_NEAR(Bank_Prognose(kVerein, f.kategorie), f.erwartet, 0.05) << f.was;
  }
  // Without an account the bank expects nothing.
  Bank_Listen_Anlegen();
  stand_setzen(kOhneKonto, 1000000.0f);
  // This differs from the daily settlement, which pays interest to clubs without an account as
  // well.
  EXPECT_EQ(Bank_Prognose(kOhneKonto, BUCHUNG_GUTHABENZINSEN | BUCHUNG_EINGANG), 0.0f);

  // A year's deposit of 1,000,000 and a year's loan of 1,000,000: their
  // interest spread over the 366 days to 2 August 2000, a week of it.
  Bank_Listen_Anlegen();
  ASSERT_TRUE(Bank_Konto_Anlegen(kVerein, 2000000, 0));
  ASSERT_TRUE(Bank_Anlage_Oder_Kredit(kVerein, -1, 1000000.0f, 12, 1, -1.0f));
  ASSERT_TRUE(Bank_Anlage_Oder_Kredit(-1, kVerein, 1000000.0f, 12, 0, -1.0f));
  double gewinn = 0, zinsen = 0;
  for (const Bank_Anlage& a : anlagen(kVerein)) {
    ASSERT_EQ(a.faellig - a.start, 366u);
    (a.betrag < 0 ? zinsen : gewinn) += std::fabs(a.endbetrag - a.betrag);
  }
  EXPECT_NEAR(zinsen, 82999.51, 0.1);
  EXPECT_GT(gewinn, 0.0);
  // The deposit's rate is not pinned down here, so the expected gain is taken from the entry
  // itself. The loan's figure is known: 82,999.51 / 366 x 7 is about 1,587.42 a week.
  EXPECT_NEAR(Bank_Prognose(kVerein, BUCHUNG_GELDANLAGE | BUCHUNG_EINGANG), gewinn / 366.0 * 7.0, 0.05);
  EXPECT_NEAR(Bank_Prognose(kVerein, BUCHUNG_KREDIT), 82999.51 / 366.0 * 7.0, 0.05);
  // The principals move once: no weekly figure on the other sides.
  EXPECT_EQ(Bank_Prognose(kVerein, BUCHUNG_GELDANLAGE), 0.0f);
  EXPECT_EQ(Bank_Prognose(kVerein, BUCHUNG_KREDIT | BUCHUNG_EINGANG), 0.0f);
}

TEST_F(BankAnlageTest, OnTheEasiestLevelASponsorTopsUpAnAccountBelowTenMillion) {
  struct Fall {
    int stufe;
    bool konto;
    float stand;
    bool geschenk;
  };
  // The gift is a flat ten million for any account below the limit, so 9,999,999 still receives
  // the full sum while exactly 10,000,000 receives nothing. A club without an account gets none
  // even at zero.
  const Fall faelle[] = {
      {0, true, 9999999.0f, true}, {0, true, 10000000.0f, false}, {0, false, 0.0f, false},
      {1, true, 0.0f, false},      {4, true, 0.0f, false},
  };
  for (const Fall& f : faelle) {
    Manager_Schwierigkeit_Setzen(f.stufe);
    Bank_Listen_Anlegen();
    gebucht.clear();
    if (f.konto) {
      ASSERT_TRUE(Bank_Konto_Anlegen(kVerein, 0, 0));
    }
    stand_setzen(kVerein, f.stand);
    Bank_Zinsen_Und_Faelligkeiten();
    EXPECT_EQ(summe(kVerein, BUCHUNG_SPENDEN), f.geschenk ? 10000000.0 : 0.0) << f.stufe << " " << f.stand;
  }
}

TEST_F(BankAnlageTest, ACentralBankRateOfNineSetsEveryRate) {
  ASSERT_TRUE(Bank_Konto_Anlegen(kVerein, 0, 0));
  Bank_Leitzins_Setzen(9.0f);
  // Loans run from the central rate toward 7 % for the longest term.
  const double kredit[] = {9.0, 8.7143, 8.4286, 8.1429, 7.8571, 7.5714, 7.2857};
  // Class i takes 7 - i parts of the central rate and i parts of 7 %, divided by seven. For i = 3
  // that is (4 x 9 + 3 x 7) / 7 = 8.1429. The longest class comes close to 7 % without reaching
  // it.
  for (int i = 0; i < BANK_LAUFZEIT_KLASSEN; ++i)
    EXPECT_NEAR(Bank_Zinssatz(BANK_ZINS_KREDIT + i), kredit[i], 1e-3) << i;
  EXPECT_GE(Bank_Zinssatz(BANK_ZINS_DISPO), 12.0f);
  EXPECT_LE(Bank_Zinssatz(BANK_ZINS_DISPO), 13.0f);
  EXPECT_GE(Bank_Zinssatz(BANK_ZINS_UEBERZIEHUNG), 17.0f);
  EXPECT_LE(Bank_Zinssatz(BANK_ZINS_UEBERZIEHUNG), 18.5f);
  // Deposits start from 5 to 6 % (the central rate less 4, up to two points
  // more, at most 6) and, money being dear, pay less the longer they run,
  // toward 4 %.
  const float d = Bank_Zinssatz(BANK_ZINS_ANLAGE);
  EXPECT_GE(d, 5.0f);
  EXPECT_LE(d, 6.0f);
  for (int i = 1; i < BANK_LAUFZEIT_KLASSEN; ++i) {
    // With d at 5.5 and class 3, for example, this gives 5.5 x 4 / 7 + 3 x 4 / 7 = 4.857. The
    // strict fall tested next holds because d lies above 4 here.
    EXPECT_NEAR(Bank_Zinssatz(BANK_ZINS_ANLAGE + i), d * (7 - i) / 7.0 + i * 4.0 / 7.0, 1e-4) << i;
    EXPECT_LT(Bank_Zinssatz(BANK_ZINS_ANLAGE + i), Bank_Zinssatz(BANK_ZINS_ANLAGE + i - 1)) << i;
  }
  EXPECT_GE(Bank_Zinssatz(BANK_ZINS_GUTHABEN), d - 2.0f);
  EXPECT_LE(Bank_Zinssatz(BANK_ZINS_GUTHABEN), d - 1.0f);
  // A rise turns the first exchange's trend down.
  EXPECT_LE(Bank_Boerse(0)->boersen_trend, 0.0f);

  // The central rate stays within 5 and 9 %; a cut turns the trend up, and a
  // cheap central rate makes long deposits pay more than short ones.
  Bank_Leitzins_Setzen(2.0f);
  EXPECT_FLOAT_EQ(Bank_Zinssatz(BANK_ZINS_KREDIT), 5.0f);
  EXPECT_GE(Bank_Boerse(0)->boersen_trend, 0.0f);
  EXPECT_GT(Bank_Zinssatz(BANK_ZINS_ANLAGE + 6), Bank_Zinssatz(BANK_ZINS_ANLAGE));
}

// ---- yearly taxes ----

TEST_F(BankAnlageTest, TaxesOnProfitAndRefundsAfterALoss) {
  EXPECT_EQ(Bank_Steuer_Berechnen(500000.0f), 0.0f);
  // The first 500,000 of profit are free and the rest is taxed at 40 %: 100,000 x 0.4 = 40,000. A
  // loss gives zero here, since refunds are worked out separately in the yearly run.
  EXPECT_EQ(Bank_Steuer_Berechnen(600000.0f), 40000.0f);
  EXPECT_EQ(Bank_Steuer_Berechnen(-50000.0f), 0.0f);

  struct Fall {
    float verlust;
    double erstattung;
  };
  // After paying 40,000 on 600,000, a loss refunds the tax on the part of
  // last year's profit it wipes out.
  for (const Fall& f : {Fall{50000.0f, 20000.0}, Fall{200000.0f, 40000.0}}) {
    Bank_Listen_Anlegen();
    gebucht.clear();
    ASSERT_TRUE(Bank_Konto_Anlegen(kVerein, 0, 0));
    Bank_Buchen(-1, kVerein, 600000.0f, BUCHUNG_PREISE, 0, -1);
    Bank_Steuern_Jaehrlich();
    // A computer club is not asked: it pays in full.
    EXPECT_EQ(summe(kVerein, BUCHUNG_STEUERZAHLUNG), -40000.0);
    EXPECT_EQ(Bank_Steuer_Gewinn(kVerein), 0);
    EXPECT_EQ(Bank_Konto_Suchen(kVerein)->hinterziehung, 0);

    Bank_Buchen(kVerein, -1, f.verlust, BUCHUNG_SPIELERGEHAELTER, 1, -1);
    Bank_Steuern_Jaehrlich();
    EXPECT_EQ(summe(kVerein, BUCHUNG_STEUERRUECKZAHLUNG), f.erstattung) << f.verlust;
    // A second loss the year after refunds nothing more.
    Bank_Buchen(kVerein, -1, 10000.0f, BUCHUNG_SPIELERGEHAELTER, 1, -1);
    Bank_Steuern_Jaehrlich();
    // The observer's list still holds the first refund, so an unchanged sum means that no further
    // one was booked.
    EXPECT_EQ(summe(kVerein, BUCHUNG_STEUERRUECKZAHLUNG), f.erstattung) << f.verlust;
    EXPECT_EQ(Bank_Steuer_Gewinn(kVerein), 0);
  }
}

TEST_F(BankAnlageTest, TheNewSeasonStartsWithTheTaxInItsBookingsAndTheOldOnesGone) {
  ASSERT_TRUE(Bank_Konto_Anlegen(kVerein, 0, 0));
  Bank_Buchen(-1, kVerein, 900000.0f, BUCHUNG_TRANSFEREINNAHMEN, 0, -1);
  Bank_Buchen(-1, kVerein, 5000.0f, BUCHUNG_GUTHABENZINSEN, 0, -1);
  testhilfe::heute_setzen(tag(1, 7, 2000));
  Bank_Steuern_Jaehrlich();
  std::vector<int> kategorien;
  // Unused slots in the account's bookings have an amount of zero and are skipped. Only the tax is
  // left, so the old season's bookings must be removed before the tax is booked, or it would
  // vanish with them.
  for (const Bank_Buchung& b : Bank_Konto_Suchen(kVerein)->buchungen)
    if (b.betrag != 0.0f) kategorien.push_back(b.kategorie);
  EXPECT_EQ(kategorien, std::vector<int>{BUCHUNG_STEUERZAHLUNG});
  // Forty per cent of 900,000 - 500,000 is 160,000. The 5,000 of credit interest are not taxable,
  // otherwise the tax would be 162,000.
  EXPECT_EQ(Bank_Kategorie_Summe(kVerein, 0, BUCHUNG_STEUERZAHLUNG), 160000.0f);
}

TEST_F(BankAnlageTest, AClubWithoutTaxableProfitKeepsItsBookings) {
  ASSERT_TRUE(Bank_Konto_Anlegen(kVerein, 0, 0));
  Bank_Buchen(-1, kVerein, 5000.0f, BUCHUNG_GUTHABENZINSEN, 0, -1);
  // An arbitrary mark. If the yearly run wrote the field although there was no taxable profit, the
  // value would change.
  Bank_Konto_Suchen(kVerein)->steuer_bezahlt = 1234.0f;
  Bank_Steuern_Jaehrlich();
  EXPECT_EQ(Bank_Kategorie_Summe(kVerein, -1, BUCHUNG_GUTHABENZINSEN | BUCHUNG_EINGANG), 5000.0f);
  EXPECT_EQ(Bank_Konto_Suchen(kVerein)->steuer_bezahlt, 1234.0f);
}

TEST_F(BankAnlageTest, AnEvasionIsClearedByTheNextMonthOrCaughtByTheAudit) {
  ASSERT_TRUE(Bank_Konto_Anlegen(kVerein, 50000000, 0));
  Bank_Konto* k = Bank_Konto_Suchen(kVerein);
  // Set by hand because a computer club does not evade on its own. The pointer k stays in use over
  // the following calls, which is possible because the lists are not rebuilt meanwhile.
  k->hinterziehung = 1;
  Bank_Jeden_Monat();
  EXPECT_EQ(k->hinterziehung, 0);

  // Day by day the audit clears the flag or catches it: the rest of the tax
  // and a million as a fine.
  k->steuer_bezahlt = 20000.0f;
  k->hinterziehung = 1;
  int tage = 0;
  // Chance decides the day and the outcome, so the bound keeps the test from running forever if
  // the flag is not cleared. The check after the loop then reports it.
  while (k->hinterziehung && tage < 100000) {
    Bank_Zinsen_Und_Faelligkeiten();
    ++tage;
  }
  EXPECT_EQ(k->hinterziehung, 0);
  const double strafe = summe(kVerein, BUCHUNG_STEUERZAHLUNG);
  // Either the flag lapsed and nothing was booked, or the audit took the 20,000 in steuer_bezahlt
  // plus the fine of 1,000,000 in the same category.
  EXPECT_TRUE(strafe == 0.0 || strafe == -1020000.0) << strafe;
}

// ---- the stock exchange ----

TEST_F(BankAnlageTest, TheExchangesStartWithTheirReferenceSharesAndFirms) {
  const Boerse* frankfurt = Bank_Boerse(0);
  ASSERT_NE(frankfurt, nullptr);
  EXPECT_STREQ(frankfurt->name, "Frankfurt");
  EXPECT_FLOAT_EQ(Bank_Aktienkurs(0, 0), 100000.0f);
  EXPECT_FLOAT_EQ(Bank_Aktienkurs(0, 1), 50.0f);
  EXPECT_FLOAT_EQ(Bank_Aktienkurs(0, 12), 160.0f);
  EXPECT_STREQ(frankfurt->aktien_namen[12], frankfurt->aktien_namen[0]);
  EXPECT_FLOAT_EQ(Bank_Aktienkurs(1, 0), 182000.0f);
  EXPECT_STREQ(Bank_Boerse(2)->name, "Liga");
  EXPECT_FLOAT_EQ(Bank_Aktienkurs(2, 1), 500.0f);
  EXPECT_FLOAT_EQ(Bank_Aktienkurs(2, 12), 1600.0f);
  // Exchanges run from 0 to 2 and shares from 0 to 12. An index beyond either end yields -1, which
  // cannot be taken for a price.
  EXPECT_EQ(Bank_Aktienkurs(3, 0), -1.0f);
  EXPECT_EQ(Bank_Aktienkurs(0, 13), -1.0f);
}

TEST(BankAktienwert, AClubIsWorthMoreTheHigherItStands) {
  struct Fall {
    const char* was;
    bool in_liga;
    int32_t platz, teams, erwartet, staerke;
    float wert;
  };
  const Fall faelle[] = {
      {"middling, no league, strength 850", false, -1, 0, 0, 850, 500.0f},
      {"leader of 18", true, 1, 18, 0, 850, 800.0f},
      {"last of 18", true, 18, 18, 94, 850, 233.0f},
      {"not placed yet", true, -1, 18, 80, 850, 410.0f},
      {"strong leader", true, 1, 18, 0, 1000, 1000.0f},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(Bank_Aktienwert(f.in_liga, f.platz, f.teams, f.erwartet, f.staerke), f.wert) << f.was;
  // Down the table, place by place, the value falls.
  for (int32_t platz = 2; platz <= 18; ++platz)
    EXPECT_LT(Bank_Aktienwert(true, platz, 18, (platz - 1) * 100 / 18, 850),
              Bank_Aktienwert(true, platz - 1, 18, (platz - 2) * 100 / 18, 850))
        << platz;
}

TEST_F(BankAnlageTest, SharesAreBoughtAtOnePerCentAboveThePriceAndNeverBeyondTheMoney) {
  ASSERT_TRUE(Bank_Konto_Anlegen(kVerein, 1000, 0));
  // 1000 buys 19.8 shares at 50.50: 19, since a twentieth would overdraw.
  EXPECT_EQ(Bank_Aktien_Max(kVerein, 0, 1, false), 19);
  EXPECT_FALSE(Bank_Aktien_Handel(kVerein, 20, 0, 1, true));
  // As with refused loans, a refused order leaves the largest possible number on the screen, and
  // the money is not touched.
  EXPECT_EQ(bank_intern::z.bildschirm.anzahl, 19);
  EXPECT_FLOAT_EQ(stand(kVerein), 1000.0f);
  ASSERT_TRUE(Bank_Aktien_Handel(kVerein, 19, 0, 1, true));
  EXPECT_NEAR(stand(kVerein), 40.5f, 1e-3);
  EXPECT_NEAR(summe(kVerein, BUCHUNG_AKTIEN), -959.5, 1e-3);
  Liste_Element* cursor = nullptr;
  const Bank_Aktie* a = Bank_Aktien_Naechste(kVerein, &cursor, 0, 1);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->anzahl, 19);
  EXPECT_NEAR(a->kosten, 959.5f, 1e-3);
  // The remaining 40.50 and the shares at their price of 50 make 990.50, rounded to 991. The one
  // per cent paid on top counts in the holding's cost but not in the wealth.
  EXPECT_EQ(Bank_Vermoegen(kVerein, -1), 41 + 19 * 50);
  // The credit line counts; a firm's shares are limited per club.
  Bank_Dispo_Setzen(kVerein, 10000000.0f, -1);
  // Ten million would buy far more shares, so the limit per club decides now: 10,000 less the 19
  // already held. On the third exchange the limit is 1,000. With true as the last argument the
  // answer is how many can be sold.
  EXPECT_EQ(Bank_Aktien_Max(kVerein, 0, 1, false), 10000 - 19);
  EXPECT_EQ(Bank_Aktien_Max(kVerein, 2, 1, false), 1000);
  EXPECT_EQ(Bank_Aktien_Max(kVerein, 0, 1, true), 19);
}

TEST_F(BankAnlageTest, SellingPartOfAHoldingTakesItsShareOfTheCost) {
  ASSERT_TRUE(Bank_Konto_Anlegen(kVerein, 100000, 0));
  ASSERT_TRUE(Bank_Aktien_Handel(kVerein, 100, 0, 1, true));  // 100 x 50.50
  // Moving the price directly separates the proceeds from the cost. Forty shares bring 40 x 60 =
  // 2,400 without a deduction, while the remaining cost follows the purchase: 5,050 x 60 / 100 =
  // 3,030.
  bank_intern::z.boersen[0].kurs[1] = 60.0f;
  EXPECT_FALSE(Bank_Aktien_Handel(kVerein, -101, 0, 1, true));
  EXPECT_EQ(bank_intern::z.bildschirm.anzahl, 100);
  ASSERT_TRUE(Bank_Aktien_Handel(kVerein, -40, 0, 1, true));
  EXPECT_NEAR(summe(kVerein, BUCHUNG_AKTIEN), -5050.0 + 2400.0, 1e-3);
  Liste_Element* cursor = nullptr;
  const Bank_Aktie* a = Bank_Aktien_Naechste(kVerein, &cursor, 0, 1);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->anzahl, 60);
  EXPECT_NEAR(a->kosten, 3030.0f, 1e-3);
  // The last of them end the holding; none left to sell.
  ASSERT_TRUE(Bank_Aktien_Handel(kVerein, -60, 0, 1, true));
  cursor = nullptr;
  // With -1 for exchange and share the search takes any holding, so null means the emptied entry
  // was removed, not kept with a count of zero.
  EXPECT_EQ(Bank_Aktien_Naechste(kVerein, &cursor, -1, -1), nullptr);
  EXPECT_FALSE(Bank_Aktien_Handel(kVerein, -1, 0, 1, true));
  EXPECT_EQ(bank_intern::z.bildschirm.anzahl, 0);
}

TEST_F(BankAnlageTest, APriceStaysBetweenFifteenAndTheCapAndTheCurrenciesFollowTheReferences) {
  Boerse& b = bank_intern::z.boersen[0];
  // Prices and targets are forced out of range again before every step, so the limits are tested
  // against fifty different random days. After a step the newest price must also be the last entry
  // of the history.
  for (int tag = 0; tag < 50; ++tag) {
    b.kurs[1] = 10.0f;
    b.ziel[1] = 10.0f;
    b.kurs[2] = 500000.0f;
    b.ziel[2] = 500000.0f;
    Bank_Kurse_Tagesschritt();
    EXPECT_GE(Bank_Aktienkurs(0, 1), 15.0f);
    EXPECT_GE(Bank_Boerse(0)->ziel[1], 15.0f);
    EXPECT_LE(Bank_Aktienkurs(0, 2), 99999.0f);
    EXPECT_GE(Bank_Aktienkurs(0, 2), 97999.0f);
    EXPECT_LE(Bank_Boerse(0)->ziel[2], 99999.0f);
    EXPECT_EQ(Bank_Boerse(0)->historie[1][BANK_KURS_HISTORIE - 1], Bank_Aktienkurs(0, 1));
  }
  // A dollar is worth the New York reference over the Frankfurt one.
  EXPECT_NEAR(Bank_Waehrung_Umrechnen(100.0f, 1, 0), Bank_Aktienkurs(1, 0) / Bank_Aktienkurs(0, 0) * 100.0f, 1e-3);
  EXPECT_FLOAT_EQ(Bank_Aktienkurs(2, 0), Bank_Aktienkurs(0, 0));
  EXPECT_GT(Bank_Boerse(0)->index_punkte, 0);
}

// ---- the save section ----

TEST_F(BankAnlageTest, LoansDepositsSharesRatesAndPricesSurviveSaveAndLoad) {
  ASSERT_TRUE(Bank_Konto_Anlegen(kVerein, 5000000, 0));
  ASSERT_TRUE(Bank_Konto_Anlegen(kGeber, 5000000, 0));
  ASSERT_TRUE(Bank_Anlage_Oder_Kredit(kVerein, -1, 100000.0f, 12, 1, -1.0f));
  ASSERT_TRUE(Bank_Anlage_Oder_Kredit(-1, kVerein, 250000.0f, 3, 0, -1.0f));
  ASSERT_TRUE(Bank_Anlage_Oder_Kredit(kGeber, kVerein, 70000.0f, 6, 0, 3.0f));
  ASSERT_TRUE(Bank_Aktien_Handel(kVerein, 300, 1, 4, true));
  ASSERT_TRUE(Bank_Aktien_Handel(kGeber, 12, 0, 9, true));
  // Rates, prices and the evasion flag are moved away from a fresh bank's values, so the
  // comparison after loading covers more than the lists.
  Bank_Leitzins_Setzen(6.3f);
  for (int tag = 0; tag < 5; ++tag) Bank_Kurse_Tagesschritt();
  Bank_Konto_Suchen(kVerein)->hinterziehung = 1;
  const std::vector<Bank_Anlage> vorher = anlagen(kVerein);
  const int32_t vermoegen = Bank_Vermoegen(kVerein, -1);
  const float zins = Bank_Zinssatz(BANK_ZINS_ANLAGE + 3);
  const float kurs = Bank_Aktienkurs(1, 4);

  const std::string ordner = testhilfe::temp_ordner("bank_anlage");
  ASSERT_TRUE(testhilfe::sektion_speichern(ordner + "/a.sav", &Bank_Speichern));
  // Emptying the lists first shows that the entries found after loading come from the file.
  Bank_Listen_Anlegen();
  EXPECT_TRUE(anlagen(kVerein).empty());
  ASSERT_TRUE(testhilfe::sektion_laden(ordner + "/a.sav", &Bank_Laden));

  const std::vector<Bank_Anlage> nachher = anlagen(kVerein);
  ASSERT_EQ(nachher.size(), vorher.size());
  for (std::size_t i = 0; i < vorher.size(); ++i) {
    EXPECT_EQ(nachher[i].faellig, vorher[i].faellig);
    // Compared exactly, as saving and loading must not round these values.
    EXPECT_EQ(nachher[i].endbetrag, vorher[i].endbetrag);
    EXPECT_EQ(nachher[i].zins, vorher[i].zins);
  }
  EXPECT_EQ(anlagen(kGeber).size(), 1u);
  EXPECT_EQ(Bank_Vermoegen(kVerein, -1), vermoegen);
  EXPECT_EQ(Bank_Zinssatz(BANK_ZINS_ANLAGE + 3), zins);
  EXPECT_EQ(Bank_Aktienkurs(1, 4), kurs);
  EXPECT_EQ(Bank_Aktien_Max(kGeber, 0, 9, true), 12);
  EXPECT_EQ(Bank_Konto_Suchen(kVerein)->hinterziehung, 1);
  // Both loans still count against the limit after loading, 250,000 from the bank and 70,000 from
  // the other club. The deposit does not.
  EXPECT_FLOAT_EQ(Bank_Kreditrahmen_Frei(kVerein), 12000000.0f - 320000.0f);
  ASSERT_TRUE(testhilfe::sektion_speichern(ordner + "/b.sav", &Bank_Speichern));
  // Saving the loaded state again must give the same bytes. This also covers saved fields that
  // have no check of their own above.
  EXPECT_EQ(testhilfe::datei_lesen(ordner + "/a.sav"), testhilfe::datei_lesen(ordner + "/b.sav"));
}

}  // namespace
