// The transfer market's player search: the order in which the filters decide
// and what a search position accepts.
#include "squad/spieler_suche.h"

#include <gtest/gtest.h>

namespace {

// A field player of 25 with strength 500 whose favourite position is row 10,
// column 8, under contract for 6 months.
Suche_Kandidat feldspieler() {
  Suche_Kandidat k;
  k.alter = 25;
  k.staerke = 500;
  k.lieblingsposition = 10 * 17 + 8;
  k.vertrag_monate = 6;
  return k;
}

// One active field position around the middle of the pitch, ages 16..42 (open), strengths 1..999.
Suche_Filter mitte() {
  Suche_Filter f;
  f.position[1].aktiv = true;
  f.position[1].ecke_1 = 14 * 17 + 12;  // corners given bottom right first
  f.position[1].ecke_2 = 8 * 17 + 4;
  return f;
}

TEST(SpielerSucheFilter, ExpiringContractsComeFirstAndSpareTheTransferMarket) {
  Suche_Filter f = mitte();
  f.vertrag_monate = 2;
  Suche_Kandidat k = feldspieler();
  k.vertrag_monate = 2;
  EXPECT_TRUE(Spieler_Suche_Zeigen(f, k));
  k.vertrag_monate = 3;
  EXPECT_FALSE(Spieler_Suche_Zeigen(f, k));
  k.vereinslos = true;
  EXPECT_TRUE(Spieler_Suche_Zeigen(f, k));
  // Even a watched player with too long a contract stays hidden.
  k.vereinslos = false;
  k.beobachtet = true;
  f.nur_beobachtet = true;
  EXPECT_FALSE(Spieler_Suche_Zeigen(f, k));
}

TEST(SpielerSucheFilter, WatchedOrOwnOfferAloneDecideWhateverTheZones) {
  Suche_Filter f;  // no search position active
  Suche_Kandidat k = feldspieler();
  k.lieblingsposition = 0;
  f.nur_beobachtet = true;
  EXPECT_FALSE(Spieler_Suche_Zeigen(f, k));
  k.beobachtet = true;
  EXPECT_TRUE(Spieler_Suche_Zeigen(f, k));
  f.nur_beobachtet = false;
  f.nur_eigenes_angebot = true;
  EXPECT_FALSE(Spieler_Suche_Zeigen(f, k));
  k.eigenes_angebot = true;
  EXPECT_TRUE(Spieler_Suche_Zeigen(f, k));
}

TEST(SpielerSucheFilter, ReleasedOrOfferedMustHoldForOneThatIsOnThenTheZonesDecide) {
  struct Fall {
    bool nur_freigegeben, nur_angebot, freigegeben, angebot, in_zone, gezeigt;
  };
  const Fall faelle[] = {
      {false, false, false, false, true, true}, {true, false, false, true, true, false},
      {true, false, true, false, true, true},   {false, true, true, false, true, false},
      {false, true, false, true, true, true},   {true, true, false, true, true, true},
      {true, true, true, false, false, false},  {true, true, false, false, true, false},
  };
  for (const Fall& c : faelle) {
    Suche_Filter f = mitte();
    f.nur_freigegeben = c.nur_freigegeben;
    f.nur_mit_angebot = c.nur_angebot;
    Suche_Kandidat k = feldspieler();
    k.freigegeben = c.freigegeben;
    k.fremdes_angebot = c.angebot;
    if (!c.in_zone) k.lieblingsposition = 2 * 17 + 8;
    EXPECT_EQ(Spieler_Suche_Zeigen(f, k), c.gezeigt)
        << c.nur_freigegeben << c.nur_angebot << c.freigegeben << c.angebot << c.in_zone;
  }
}

TEST(SpielerSucheFilter, APositionAcceptsItsZoneInclusiveItsAgesAndStrengths) {
  struct Fall {
    int zeile, spalte, alter, staerke;
    bool gezeigt;
  };
  const Fall faelle[] = {
      {8, 4, 25, 500, true},   {14, 12, 25, 500, true}, {7, 8, 25, 500, false},
      {15, 8, 25, 500, false}, {10, 3, 25, 500, false}, {10, 13, 25, 500, false},
      {10, 8, 45, 500, true},  {10, 8, 15, 500, false}, {10, 8, 25, 0, false},
  };
  for (const Fall& c : faelle) {
    Suche_Kandidat k = feldspieler();
    k.lieblingsposition = c.zeile * 17 + c.spalte;
    k.alter = c.alter;
    k.staerke = c.staerke;
    EXPECT_EQ(Spieler_Suche_Zeigen(mitte(), k), c.gezeigt) << c.zeile << "/" << c.spalte << " " << c.alter;
  }
  // A closed age range ends where it says; a strength range too.
  Suche_Filter f = mitte();
  f.position[1].alter_max = 30;
  f.position[1].staerke_min = 450;
  f.position[1].staerke_max = 550;
  Suche_Kandidat k = feldspieler();
  EXPECT_TRUE(Spieler_Suche_Zeigen(f, k));
  k.alter = 31;
  EXPECT_FALSE(Spieler_Suche_Zeigen(f, k));
  k.alter = 30;
  k.staerke = 551;
  EXPECT_FALSE(Spieler_Suche_Zeigen(f, k));
  // An inactive position accepts nobody: with none active nothing is shown.
  f.position[1].aktiv = false;
  EXPECT_FALSE(Spieler_Suche_Zeigen(f, feldspieler()));
}

TEST(SpielerSucheFilter, GoalkeepersOnlyForGoalkeeperPositionsAndFieldPlayersNever) {
  Suche_Filter f = mitte();
  f.position[3].aktiv = true;
  f.position[3].torwart = true;
  f.position[3].ecke_1 = f.position[3].ecke_2 = 0;
  Suche_Kandidat torwart = feldspieler();
  torwart.lieblingsposition = SUCHE_TOR;
  EXPECT_TRUE(Spieler_Suche_Position_Passt(f.position[3], torwart));
  EXPECT_FALSE(Spieler_Suche_Position_Passt(f.position[1], torwart));
  EXPECT_FALSE(Spieler_Suche_Position_Passt(f.position[3], feldspieler()));
  EXPECT_TRUE(Spieler_Suche_Position_Passt(f.position[1], feldspieler()));
  // A goalkeeper search even with a zone over the whole pitch takes no field player.
  f.position[3].ecke_2 = 26 * 17 + 16;
  EXPECT_FALSE(Spieler_Suche_Position_Passt(f.position[3], feldspieler()));
}

}  // namespace
