// What the start-up wires between the game's own layers, seen from the lower
// layer's side: the call reaches the upper module's rules.
#include <gtest/gtest.h>

#include <cstdint>

#include "records/bank.h"
#include "records/bank_intern.h"
#include "records/haken.h"
#include "economy/bank_boerse.h"
#include "setup/verdrahtung.h"

namespace {

// A final table of the exchange's league reaches the exchange: a listed club
// outside it is delisted, one in it stays.
TEST(SpielHaken, TheExchangesLeagueTableReachesTheExchange) {
  Spiel_Haken_Setzen();
  Bank_Listen_Anlegen();
  Boerse& b = bank_intern::z.boersen[BANK_BOERSE_LIGA];
  b.teams[1] = 5;
  b.teams[2] = 6;
  const int32_t tabelle[] = {6};
  Wettbewerb_Aktien_Saisonende(tabelle, 1);
  EXPECT_EQ(b.teams[1], BANK_KEIN_VEREIN);
  EXPECT_EQ(b.teams[2], 6);
  Bank_Listen_Befreien();
}

}  // namespace
