// What the start-up hands the frame's name panels from the game modules.
#include <gtest/gtest.h>

#include <string>

#include "records/bank.h"
#include "menu/menue.h"
#include "setup/start.h"

namespace {

TEST(RahmenHaken, TheBalanceOfAClubIsItsAccountAsMoneyText) {
  Module_Verdrahten();
  Bank_Listen_Anlegen();
  ASSERT_TRUE(Bank_Konto_Anlegen(7, 1234567, 0));
  ASSERT_NE(Menue_Spiel_Haken.Kontostand_Text, &Menue_Spiel_Team_Text_Standard);
  const std::string text = Menue_Spiel_Haken.Kontostand_Text(7);
  EXPECT_NE(text.find("1.234.567"), std::string::npos) << text;
  Bank_Buchen(7, -1, 234567.0f, 0, 1, -1);
  EXPECT_NE(std::string(Menue_Spiel_Haken.Kontostand_Text(7)).find("1.000.000"), std::string::npos);
  // Without today's match there is nothing to show of it.
  Menue_Spiel_Heute heute;
  EXPECT_FALSE(Menue_Spiel_Haken.Spiel_Heute(7, &heute));
  Bank_Listen_Befreien();
  Menue_Spiel_Haken = {};
}

}  // namespace
