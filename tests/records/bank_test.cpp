/*
 * Checks the clubs' bank: texts for numbers and amounts, bookings, balances, credit lines,
 * currencies and the saved section. BankTest gives each test a fresh bank on day 10 and frees it
 * afterwards; BankSpeichern adds a folder and helpers that save and load through a file. Clubs
 * have a balance even without an account, but the record of bookings and the credit line need one
 * made by Bank_Konto_Anlegen. Bank_Buchen takes payer, payee, amount, category, a flag that forces
 * the payment, and a currency; -1 as payer or payee leaves that side without a club.
 */
#include "records/bank.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/heute.h"
#include "economy/sektion.h"
#include "host/cp1252.h"
#include "host/host.h"
#include "platform/disk.h"
#include "platform/temp.h"
#include "platform/zufall.h"
#include "support/umgebung.h"

namespace {

constexpr int kVerein = 7;
// Mostly left without an account, to show what a bare balance can do.
constexpr int kGegner = 8;

class BankTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Zufall_Set_Seed(4711);
    Aktuelles_Team = -1;
    testhilfe::heute_setzen(10);
    Bank_Listen_Anlegen();
    // Cleared last, so that a test reading the log finds only what its own calls wrote.
    host::log_clear_captured();
  }
  void TearDown() override {
    Bank_Listen_Befreien();
    testhilfe::heute_setzen(0);
  }

  // The bookings of an account that hold money, as (category byte, amount).
  static std::vector<std::pair<int, float>> buchungen(int team) {
    std::vector<std::pair<int, float>> b;
    // The team must have an account, as the result of the search is used without a check. Unused
    // slots of the ring hold the amount 0 and are left out below.
    const Bank_Konto* k = Bank_Konto_Suchen(team);
    for (const Bank_Buchung& x : k->buchungen)
      if (x.betrag != 0.0f) b.emplace_back(x.kategorie, x.betrag);
    return b;
  }
};

TEST(ZahlString, DigitsDotsWidthAndMinus) {
  struct Fall {
    int32_t wert;
    uint8_t flags;
    const char* text;
  };
  // The low bits of the flags give a minimum width, which never cuts digits: 1000 at width 1 is
  // still "1.000". 64 leaves out the dots and the extra space for them, so 0 at width 3 is "  0".
  // The smallest int32_t is a case of its own because its positive value does not fit the type.
  const Fall faelle[] = {
      {0, 1, "0"},
      {1234567, 1, "1.234.567"},
      {-5000, 1, "-5.000"},
      {999, 1, "999"},
      {1000, 1, "1.000"},
      {-5, 6, "-     5"},  // the minus stands before the filling
      {42, 4, "   42"},    // width 4 with dots: one more space for the dot to come
      {1234567, 64 | 1, "1234567"},
      {0, 64 | 3, "  0"},
      {-2147483647 - 1, 1, "-2.147.483.648"},
  };
  for (const Fall& f : faelle) EXPECT_STREQ(Zahl_String(nullptr, f.wert, f.flags), f.text) << f.wert;
}

TEST(ZahlString, AppendsToATargetOrReplacesIt) {
  char ziel[40] = "Summe: ";
  Zahl_String(ziel, 2500, 1);
  EXPECT_STREQ(ziel, "Summe: 2.500");
  // 128 writes from the start of the target, where the call above appended to the text already
  // there.
  Zahl_String(ziel, 7, 128 | 1);
  EXPECT_STREQ(ziel, "7");
}

TEST_F(BankTest, MoneyTextsInEveryFormat) {
  struct Fall {
    float betrag;
    int8_t waehrung;
    int8_t cents;
    const char* text;
  };
  // The last number is the cents mode: 0 shows cents only when there are some, 1 shows them even
  // for a whole amount, -1 leaves them out. Amounts are held within 1.2 billion either way, so 2e9
  // comes out as 1.200.000.000. For -0.5 the whole part is 0 and the minus must still appear.
  const Fall faelle[] = {
      {1234567.5f, 0, 0, "1.234.567,50 DM"},
      {1234567.5f, 1, 0, "$ 1.234.567,50"},
      {1234567.5f, 2, 0, "1.234.567,50 DM"},
      {1999.999f, 0, 0, "1.999,99 DM"},  // cents are cut, not rounded
      {2e9f, 0, 0, "1.200.000.000 DM"},
      {-2e9f, 0, 0, "-1.200.000.000 DM"},
      {0.0f, 0, 0, "0 DM"},
      {0.0f, 0, 1, "0,00 DM"},
      {12.05f, 0, -1, "12 DM"},
      {-250.25f, 0, 0, "-250,25 DM"},
      {-0.5f, 0, 0, "-0,50 DM"},
      {3.0f, 5, 0, "3"},  // an unknown currency has no decoration
  };
  for (const Fall& f : faelle) EXPECT_STREQ(Geld_String(f.betrag, -1, f.waehrung, f.cents), f.text) << f.betrag;

  // Currency -1 is the one of the team's account, else the game's default.
  ASSERT_TRUE(Bank_Konto_Anlegen(kVerein, 0, 1));
  EXPECT_STREQ(Geld_String(10.0f, kVerein, -1, 0), "$ 10");
  EXPECT_STREQ(Geld_String(10.0f, kGegner, -1, 0), "10 DM");
}

TEST_F(BankTest, OneMessageCarriesManyAmounts) {
  // All five texts are made before the format is filled in, so each needs storage that the other
  // calls leave alone. With one shared buffer the same amount would appear five times.
  const char* text = Temp_Sprintf("%s/%s/%s/%s/%s", Geld_String(1, -1, 0, 0), Geld_String(2, -1, 0, 0),
                                  Geld_String(3, -1, 0, 0), Geld_String(4, -1, 1, 0), Geld_String(5, -1, 0, 1));
  EXPECT_STREQ(text, "1 DM/2 DM/3 DM/$ 4/5,00 DM");
}

TEST_F(BankTest, BookingsOfOneWeekAddUpByCategoryAndDirection) {
  ASSERT_TRUE(Bank_Konto_Anlegen(kVerein, 1000000, 0));
  // A week is seven days counted from day 0: 15 and 20 both lie in week 2 (14 to 20), and 21 opens
  // week 3.
  testhilfe::heute_setzen(15);  // week 2 of the first season
  EXPECT_TRUE(Bank_Buchen(kVerein, -1, 30000, BUCHUNG_SPIELERGEHAELTER, 0, -1));
  testhilfe::heute_setzen(20);
  EXPECT_TRUE(Bank_Buchen(kVerein, -1, 20000, BUCHUNG_SPIELERGEHAELTER, 0, -1));
  EXPECT_TRUE(Bank_Buchen(kVerein, -1, 5000, BUCHUNG_AKTIEN, 1, -1));  // a purchase ...
  EXPECT_TRUE(Bank_Buchen(-1, kVerein, 7000, BUCHUNG_AKTIEN, 0, -1));  // ... and a sale
  using B = std::pair<int, float>;
  // The two salary payments share one entry, 30000 + 20000. The share purchase and the sale stay
  // apart because income carries the bit 0x80 in its category byte: 1 and 0x81.
  EXPECT_EQ(buchungen(kVerein), (std::vector<B>{{26, 50000.0f}, {1, 5000.0f}, {0x81, 7000.0f}}));
  // The shared entry was opened on day 15 and now bears the day of the latest payment.
  EXPECT_EQ(Bank_Konto_Suchen(kVerein)->buchungen[0].tag, 20u);

  // The next week starts a booking of its own.
  testhilfe::heute_setzen(21);
  EXPECT_TRUE(Bank_Buchen(kVerein, -1, 1000, BUCHUNG_SPIELERGEHAELTER, 0, -1));
  EXPECT_EQ(buchungen(kVerein).size(), 4u);
  // The ring index names the slot the next new entry will take.
  EXPECT_EQ(Bank_Konto_Suchen(kVerein)->ring_index, 4u);

  EXPECT_FLOAT_EQ(Bank_Kategorie_Summe(kVerein, 2, BUCHUNG_SPIELERGEHAELTER), 50000.0f);
  EXPECT_FLOAT_EQ(Bank_Kategorie_Summe(kVerein, 3, BUCHUNG_SPIELERGEHAELTER), 1000.0f);
  EXPECT_FLOAT_EQ(Bank_Kategorie_Summe(kVerein, 2, BUCHUNG_AKTIEN | BUCHUNG_EINGANG), 7000.0f);
  // BUCHUNG_OHNE adds up expenses of all categories and leaves income out: 50000 + 5000, without
  // the 7000 of the sale. Week -1 below takes in all weeks, which adds the 1000 of week 3.
  EXPECT_FLOAT_EQ(Bank_Kategorie_Summe(kVerein, 2, BUCHUNG_OHNE), 55000.0f);  // every expense of the week
  EXPECT_FLOAT_EQ(Bank_Kategorie_Summe(kVerein, -1, BUCHUNG_OHNE), 56000.0f);
  EXPECT_FLOAT_EQ(Bank_Kategorie_Summe(kGegner, -1, BUCHUNG_OHNE), 0.0f);
  EXPECT_EQ(Bank_Kontostand(kVerein, false, -1), 1000000 - 56000 + 7000);
}

TEST_F(BankTest, TheFiveHundredAndFirstBookingOverwritesTheOldest) {
  ASSERT_TRUE(Bank_Konto_Anlegen(kVerein, 0, 0));
  // A booking a week, the categories taking turns, so that none takes up another.
  for (int i = 0; i <= BANK_BUCHUNGEN; ++i) {
    // Each amount is the booking's own number, so a slot shows which booking it holds. Number 501
    // goes into slot 0 over number 1, slot 1 still has number 2, and the ring index stands at 1
    // again.
    testhilfe::heute_setzen(7 * i);
    const uint8_t kategorie = i % 2 ? BUCHUNG_EINTRITT : BUCHUNG_DAUERKARTEN;
    ASSERT_TRUE(Bank_Buchen(-1, kVerein, static_cast<float>(i + 1), kategorie, 0, -1));
  }
  const Bank_Konto* k = Bank_Konto_Suchen(kVerein);
  EXPECT_EQ(k->ring_index, 1u);
  EXPECT_FLOAT_EQ(k->buchungen[0].betrag, 501.0f);
  EXPECT_FLOAT_EQ(k->buchungen[1].betrag, 2.0f);
}

TEST_F(BankTest, TheCoverCheckTakesBalanceAndCreditLine) {
  ASSERT_TRUE(Bank_Konto_Anlegen(kVerein, 1000, 0));
  ASSERT_TRUE(Bank_Dispo_Setzen(kVerein, 500, -1));
  // The payment uses up exactly 1000 of balance and 500 of credit line, so the limit itself is
  // still allowed. Asked with true, Bank_Kontostand adds the credit line: -500 + 500 = 0.
  EXPECT_TRUE(Bank_Buchen(kVerein, kGegner, 1500, BUCHUNG_STRAFEN, 0, -1));
  EXPECT_EQ(Bank_Kontostand(kVerein, false, -1), -500);
  EXPECT_EQ(Bank_Kontostand(kVerein, true, -1), 0);
  EXPECT_EQ(Bank_Steuer_Gewinn(kVerein), -1500);

  // One more is refused and changes nothing, not even the payee.
  EXPECT_FALSE(Bank_Buchen(kVerein, kGegner, 1, BUCHUNG_STRAFEN, 0, -1));
  EXPECT_EQ(Bank_Kontostand(kVerein, false, -1), -500);
  EXPECT_EQ(Bank_Steuer_Gewinn(kVerein), -1500);
  EXPECT_EQ(Bank_Kontostand(kGegner, false, -1), 1500);
  EXPECT_EQ(buchungen(kVerein).size(), 1u);

  // Forced, it goes through; a club without an account is never checked.
  EXPECT_TRUE(Bank_Buchen(kVerein, -1, 100, BUCHUNG_STRAFEN, 1, -1));
  EXPECT_EQ(Bank_Kontostand(kVerein, false, -1), -600);
  // 1500 from the fine less 1000000 gives -998500, without the force flag.
  EXPECT_TRUE(Bank_Buchen(kGegner, -1, 1000000, BUCHUNG_NEUBAU, 0, -1));
  EXPECT_EQ(Bank_Kontostand(kGegner, false, -1), -998500);

  // Force lifts only the cover check. An amount of 0 and a payee beyond the last team, 999, are
  // still refused, and the payer is not charged.
  EXPECT_FALSE(Bank_Buchen(kVerein, -1, 0.0f, BUCHUNG_STRAFEN, 1, -1));
  EXPECT_FALSE(Bank_Buchen(kVerein, 1000, 5.0f, BUCHUNG_STRAFEN, 1, -1));
  EXPECT_EQ(Bank_Kontostand(kVerein, false, -1), -600);
}

// The watcher hears of the bookings that went through, as they were asked for,
// and of no refused or empty one.
TEST_F(BankTest, TheWatcherHearsOfEveryBookingThatWentThrough) {
  struct Gehoert {
    int32_t zahler, empfaenger;
    float betrag;
    int kategorie, waehrung;
    bool operator==(const Gehoert&) const = default;
  };
  // Static, so that the lambda can reach it without a capture. It outlives the test body and is
  // therefore emptied first.
  static std::vector<Gehoert> gehoert;
  gehoert.clear();
  Bank_Beobachter_Setzen([](int32_t zahler, int32_t empfaenger, Betrag betrag, uint8_t kategorie, int8_t waehrung) {
    gehoert.push_back({zahler, empfaenger, betrag, kategorie, waehrung});
  });
  ASSERT_TRUE(Bank_Konto_Anlegen(kVerein, 100, 0));
  EXPECT_TRUE(Bank_Buchen(kVerein, kGegner, 60, BUCHUNG_STRAFEN, 0, -1));
  // Only 40 of the 100 are left, so this second 60 is refused.
  EXPECT_FALSE(Bank_Buchen(kVerein, kGegner, 60, BUCHUNG_STRAFEN, 0, -1));
  EXPECT_FALSE(Bank_Buchen(kVerein, -1, 0.0f, BUCHUNG_STRAFEN, 1, -1));
  EXPECT_TRUE(Bank_Buchen(-1, kGegner, 5, BUCHUNG_PREISE | BUCHUNG_EINGANG, 0, 1));
  // Taking the watcher out again keeps it from hearing later tests; the booking after it goes
  // through unheard.
  Bank_Beobachter_Setzen(nullptr);
  EXPECT_TRUE(Bank_Buchen(-1, kGegner, 5, BUCHUNG_PREISE, 0, -1));
  EXPECT_EQ(gehoert, (std::vector<Gehoert>{{kVerein, kGegner, 60.0f, BUCHUNG_STRAFEN, -1},
                                           {-1, kGegner, 5.0f, BUCHUNG_PREISE | BUCHUNG_EINGANG, 1}}));
}

TEST_F(BankTest, OnlyTaxableCategoriesChangeTheTaxableProfit) {
  ASSERT_TRUE(Bank_Konto_Anlegen(kVerein, 0, 0));
  Bank_Buchen(-1, kVerein, 9000, BUCHUNG_EINTRITT, 0, -1);
  Bank_Buchen(-1, kVerein, 5000, BUCHUNG_KREDIT, 0, -1);
  Bank_Buchen(kVerein, -1, 2000, BUCHUNG_STEUERZAHLUNG, 1, -1);
  Bank_Buchen(kVerein, -1, 1000, BUCHUNG_SPIELERGEHAELTER, 1, -1);
  // 9000 of gate money less 1000 of salaries. The loan of 5000 and the tax payment of 2000 move
  // only the balance: 9000 + 5000 - 2000 - 1000 = 11000.
  EXPECT_EQ(Bank_Steuer_Gewinn(kVerein), 8000);
  EXPECT_EQ(Bank_Kontostand(kVerein, false, -1), 11000);
}

TEST_F(BankTest, AmountsCrossCurrenciesByTheirFactors) {
  // A dollar account: 182 against 100.
  ASSERT_TRUE(Bank_Konto_Anlegen(kVerein, 1820, 1));
  EXPECT_EQ(Bank_Waehrung(kVerein), 1);
  // 1820 * 182 / 100 is 3312.4, and the balance is given in whole units.
  EXPECT_EQ(Bank_Kontostand(kVerein, false, 0), 3312);
  EXPECT_TRUE(Bank_Buchen(-1, kVerein, 182, BUCHUNG_EINTRITT, 0, 0));  // 182 DM are 100 $
  EXPECT_EQ(Bank_Kontostand(kVerein, false, -1), 1920);

  // A credit line given in DM is kept in dollars and reads back in DM.
  ASSERT_TRUE(Bank_Dispo_Setzen(kVerein, 1000000, 0));
  // 1000000 * 100 / 182 is about 549450.55; the margin allows for float rounding on the way there
  // and back.
  EXPECT_NEAR(Bank_Dispo(kVerein, -1), 549450.5f, 1.0f);
  EXPECT_NEAR(Bank_Dispo(kVerein, 0), 1000000.0f, 1.0f);

  // Moving the account to DM converts its balance and resets its credit line.
  ASSERT_TRUE(Bank_Konto_Anlegen(kVerein, -1, 0));
  EXPECT_EQ(Bank_Kontostand(kVerein, false, -1), 3494);
  EXPECT_EQ(Bank_Dispo(kVerein, -1), 0.0f);
  ASSERT_TRUE(Bank_Konto_Anlegen(kVerein, 8000000, -1));
  EXPECT_EQ(Bank_Kontostand(kVerein, false, -1), 8000000);

  Bank_Buchen(-1, kGegner, 2e9f, BUCHUNG_PREISE, 0, -1);
  // The balance stops at 1.2 billion, the same bound the money texts use.
  EXPECT_EQ(Bank_Kontostand(kGegner, false, -1), 1200000000);
  EXPECT_EQ(Bank_Vermoegen(kGegner, -1), 1200000000);
}

TEST_F(BankTest, CreditLineIsSetOnlyOnAnAccount) {
  EXPECT_FALSE(Bank_Dispo_Setzen(kVerein, 1000000, -1));
  ASSERT_TRUE(Bank_Konto_Anlegen(kVerein, 3000000, 0));
  EXPECT_TRUE(Bank_Dispo_Setzen(kVerein, 1000000, -1));
  EXPECT_EQ(Bank_Kontostand(kVerein, true, -1), 4000000);
  EXPECT_TRUE(Bank_Konto_Loeschen(kVerein));
  EXPECT_EQ(Bank_Konto_Suchen(kVerein), nullptr);
  // Only the credit line goes with the account: 3000000 remain of the 4000000 seen before.
  EXPECT_EQ(Bank_Kontostand(kVerein, true, -1), 3000000);  // the balance stays
}

TEST_F(BankTest, ALeagueSystemBeyondTheBalancesIsSaidOnce) {
  EXPECT_TRUE(Bank_Teams_Pruefen(BANK_TEAMS));
  EXPECT_EQ(host::log_captured(), "");
  EXPECT_FALSE(Bank_Teams_Pruefen(BANK_TEAMS + 34));
  // The log holds CP1252 bytes, while the text compared with it is UTF-8.
  const std::string log = veltra::cp1252_to_utf8(host::log_captured());
  EXPECT_NE(log.find("Bank: 1034 Teams, aber Kontostände nur für 1000!"), std::string::npos) << log;
  // The teams beyond are refused, as the message says.
  EXPECT_FALSE(Bank_Buchen(-1, BANK_TEAMS, 100.0f, BUCHUNG_PREISE, 0, -1));
}

TEST_F(BankTest, EveryCallIsNeutralWhileTheBankIsOff) {
  // TearDown frees the lists a second time, so freeing a bank that is already off must do no harm.
  Bank_Listen_Befreien();
  host::log_clear_captured();
  EXPECT_FALSE(Bank_Buchen(-1, kVerein, 10, BUCHUNG_EINTRITT, 0, -1));
  EXPECT_EQ(Bank_Kontostand(kVerein, true, -1), BANK_AUS);
  EXPECT_EQ(Bank_Vermoegen(kVerein, -1), BANK_AUS);
  EXPECT_EQ(Bank_Waehrung(kVerein), -1);
  EXPECT_FALSE(Bank_Konto_Anlegen(kVerein, 0, 0));
  EXPECT_NE(host::log_captured().find("Bank muß initialisiert werden"_w), std::string::npos);
}

class BankSpeichern : public BankTest {
 protected:
  void SetUp() override {
    BankTest::SetUp();
    ordner_ = testhilfe::temp_ordner("bank");
  }
  std::string pfad(const char* name) const { return ordner_ + "/" + name; }

  static bool speichern(const std::string& pfad) { return testhilfe::sektion_speichern(pfad, &Bank_Speichern); }
  static bool laden(const std::string& pfad) { return testhilfe::sektion_laden(pfad, &Bank_Laden); }
  // Two accounts with bookings, and balances of clubs without one.
  static void fuellen() {
    // An account in DM and one in dollars, so that the saved section holds both currencies. Team
    // 999 has the last balance there is, and team 3 goes below zero, as nobody without an account
    // is checked.
    ASSERT_TRUE(Bank_Konto_Anlegen(kVerein, 8000000, 0));
    ASSERT_TRUE(Bank_Konto_Anlegen(kGegner, 3000000, 1));
    Bank_Dispo_Setzen(kVerein, 1000000, -1);
    Bank_Buchen(kVerein, kGegner, 250000.25f, BUCHUNG_TRANSFERAUSGABEN, 0, -1);
    Bank_Buchen(-1, 999, 1234, BUCHUNG_PREISE, 0, -1);
    Bank_Buchen(3, -1, 99, BUCHUNG_STRAFEN, 0, -1);
  }
  std::string ordner_;
};

// Offset of the first account's ring index: state, exchanges, factors, then the
// account list's element marker and header.
constexpr long kRingIndex = 4192 + 6636 + 12 + 4 + 24 + 6000;

TEST_F(BankSpeichern, TheSectionComesBackByteForByte) {
  fuellen();
  ASSERT_TRUE(speichern(pfad("a.sav")));
  // The fixed part is 4192 + 6636 + 12 = 10840 bytes. Each of the two accounts adds a marker of 4,
  // a header of 24 and 6024 bytes of its own, and three more words bring the file to 22956.
  EXPECT_EQ(testhilfe::datei_lesen(pfad("a.sav")).size(), 4192u + 6636 + 12 + 2 * (4 + 24 + 6024) + 3 * 4);
  // An empty bank before loading, so that the accounts found afterwards can only come from the
  // file.
  Bank_Listen_Anlegen();
  EXPECT_EQ(Bank_Konto_Suchen(kVerein), nullptr);

  ASSERT_TRUE(laden(pfad("a.sav")));
  EXPECT_EQ(Bank_Kontostand(kVerein, true, -1), 8000000 - 250000 + 1000000);
  EXPECT_EQ(Bank_Waehrung(kGegner), 1);
  EXPECT_EQ(Bank_Kontostand(999, false, -1), 1234);
  EXPECT_EQ(Bank_Kontostand(3, false, -1), -99);
  EXPECT_EQ(Bank_Konto_Suchen(kGegner)->ring_index, 1u);
  // With currency -1 the amount was booked as the same number on both sides, though the payee's
  // account is in dollars. The entry keeps the 25 cents, while the payer's balance above fell by a
  // whole 250000.
  EXPECT_STREQ(Geld_String(Bank_Kategorie_Summe(kGegner, -1, BUCHUNG_EINGANG), kGegner, -1, 0), "$ 250.000,25");

  ASSERT_TRUE(speichern(pfad("b.sav")));
  EXPECT_EQ(testhilfe::datei_lesen(pfad("a.sav")), testhilfe::datei_lesen(pfad("b.sav")));
}

TEST_F(BankSpeichern, ADamagedSectionIsRefusedAndChangesNothing) {
  fuellen();
  ASSERT_TRUE(speichern(pfad("gut.sav")));
  const std::string gut = testhilfe::datei_lesen(pfad("gut.sav"));
  struct Fall {
    const char* name;
    long offset;
    char wert;
  };
  // Each case changes one byte of a good section; the offset -1 cuts ten bytes off its end
  // instead. For the ring index, a 2 in the second byte makes at least 512, beyond the 500 slots.
  const Fall faelle[] = {
      {"name", 0, 'X'},
      {"default currency", 30, 3},
      {"ring index", kRingIndex + 1, 2},                     // 512 and more
      {"account size", 4192 + 6636 + 12 + 20, 9},            // the element's size word
      {"factor", 4192 + 6636 + 3, static_cast<char>(0xFF)},  // NaN
      {"cut short", -1, 0},
  };
  Bank_Listen_Anlegen();
  // This balance marks the state before loading. The good section holds an account for kVerein and
  // this bank none, so a load that took over anything before refusing would show in one of the two
  // checks.
  Bank_Buchen(-1, 5, 77, BUCHUNG_PREISE, 0, -1);
  for (const Fall& f : faelle) {
    // A new copy each time, so that no case carries the damage of the one before.
    std::string kaputt = gut;
    if (f.offset < 0)
      kaputt.resize(kaputt.size() - 10);
    else
      kaputt[static_cast<std::size_t>(f.offset)] = f.wert;
    ASSERT_TRUE(Disk_Datei_Schreiben(pfad("kaputt.sav").c_str(), kaputt.data(), static_cast<uint32_t>(kaputt.size())));
    EXPECT_FALSE(laden(pfad("kaputt.sav"))) << f.name;
    EXPECT_EQ(Bank_Kontostand(5, false, -1), 77) << f.name;
    EXPECT_EQ(Bank_Konto_Suchen(kVerein), nullptr) << f.name;
  }
}

}  // namespace
