// The bank page's lender list: the bank first, then the other managers'
// clubs page by page, each page but the last ending with the next one; a
// row of the loans and deposits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/bank.h"
#include "economy/heute.h"
#include "screens/economy/wirtschaft_screens.h"
#include "records/kalender.h"

namespace {

TEST(BankGeber, TheLenderListRunsInPages) {
  static_assert(BANK_GEBER_JE_SEITE == 6);
  const int32_t bank = -1, seite_2 = BANK_GEBER_WEITER - 1, seite_3 = BANK_GEBER_WEITER - 2;
  const std::vector<int32_t> elf = {3, 5, 8, 13, 21, 34, 55, 89, 144, 233, 377};
  struct Fall {
    std::vector<int32_t> vereine;
    int seite;
    std::vector<int32_t> eintraege;
  };
  // clang-format off
  const Fall faelle[] = {
      {{}, 0, {bank}},                                     // the only manager: the bank alone
      {{4, 7}, 0, {bank, 4, 7}},
      {{1, 2, 3, 4, 5, 6}, 0, {bank, 1, 2, 3, 4, 5, 6}},   // a full page needs no second
      {{1, 2, 3, 4, 5, 6}, 1, {}},
      {{1, 2, 3, 4, 5, 6, 7}, 0, {bank, 1, 2, 3, 4, 5, 6, seite_2}},
      {{1, 2, 3, 4, 5, 6, 7}, 1, {7}},
      {elf, 1, {55, 89, 144, 233, 377}},
      {elf, 2, {}},
      {elf, -1, {}},
  };
  // clang-format on
  for (const Fall& f : faelle)
    EXPECT_EQ(Bank_Screen_Geber_Seite(f.vereine, f.seite), f.eintraege)
        << f.vereine.size() << " clubs, page " << f.seite;
  std::vector<int32_t> viele(13);
  for (int i = 0; i < 13; ++i) viele[static_cast<std::size_t>(i)] = i;
  EXPECT_EQ(Bank_Screen_Geber_Seite(viele, 1).back(), seite_3) << "the second page leads on to the third";
}

}  // namespace

namespace {

// A loan's row tells the day it was opened before its amount, then its due
// day and rate; a deposit reads "Anlage".
TEST(BankAnlagen, ARowShowsTheOpeningDayThenTheDueDayAndRate) {
  testhilfe::heute_setzen(Kalender_Tag_Von_Datum(15, 8, 1999));
  Bank_Anlage kredit{};
  kredit.betrag = -100000.0f;
  kredit.endbetrag = -110000.0f;
  kredit.start = static_cast<uint32_t>(Kalender_Tag_Von_Datum(15, 8, 1999));
  kredit.faellig = static_cast<uint32_t>(Kalender_Tag_Von_Datum(1, 7, 2001));
  kredit.zins = 7.5f;
  const std::string zeile = Bank_Screen_Anlage_Zeile(kredit, -1);
  const std::size_t eroeffnet = zeile.find("15.08.1999"), art = zeile.find("Kredit"),
                    faellig = zeile.find("01.07.2001, 7,5%)");
  ASSERT_NE(eroeffnet, std::string::npos) << zeile;
  ASSERT_NE(art, std::string::npos) << zeile;
  ASSERT_NE(faellig, std::string::npos) << zeile;
  EXPECT_LT(eroeffnet, art);
  EXPECT_LT(art, faellig);

  Bank_Anlage anlage = kredit;
  anlage.betrag = 50000.0f;
  anlage.endbetrag = 52000.0f;
  EXPECT_NE(Bank_Screen_Anlage_Zeile(anlage, -1).find("Anlage"), std::string::npos);
}

}  // namespace
