// A player's zone on the line-up grid moves with him and always holds his place.
#include "records/spieler_raum.h"

#include <gtest/gtest.h>

#include "model/kleine_welt.h"

namespace {

using welt::kFeldspieler;
using welt::kVerein;

int platz(int zeile, int spalte) { return zeile * RAUM_SPALTEN + spalte; }

class SpielerRaum : public welt::KleineWelt {
 protected:
  void SetUp() override {
    KleineWelt::SetUp();
    ASSERT_TRUE(kommt(kFeldspieler, kVerein));
    // Place (12, 8); zone rows 10..14, columns 6..10, middle points on column 8.
    ausgangslage();
  }
  static void ausgangslage() { setzen({platz(12, 8), platz(10, 6), platz(14, 10), platz(10, 8), platz(14, 8)}); }
  static void setzen(std::initializer_list<int> werte) {
    int code = TEAMSP_POSITION;
    for (int w : werte) Teamspieler_Wert(code++, kVerein, kFeldspieler, w, WERT_SCHREIBEN);
  }
  static int32_t wert(int code) { return Teamspieler_Wert(code, kVerein, kFeldspieler, 0, WERT_LESEN); }
};

TEST_F(SpielerRaum, TheZoneMovesWithThePlaceAndStopsAtTheBorder) {
  const struct {
    int zeile, spalte;
    int position, ecke_oben, ecke_unten;
  } faelle[] = {
      {16, 4, platz(16, 4), platz(14, 2), platz(18, 6)},
      // Two rows from the top: the zone stops at row 0 and so does the place.
      {0, 4, platz(2, 4), platz(0, 2), platz(4, 6)},
      {26, 16, platz(24, 14), platz(22, 12), platz(26, 16)},
  };
  for (const auto& f : faelle) {
    ausgangslage();
    Spieler_Raum_Anpassen(kVerein, kFeldspieler, f.zeile, f.spalte);
    EXPECT_EQ(wert(TEAMSP_POSITION), f.position) << f.zeile;
    EXPECT_EQ(wert(TEAMSP_ZONE_1), f.ecke_oben) << f.zeile;
    EXPECT_EQ(wert(TEAMSP_ZONE_1 + 1), f.ecke_unten) << f.zeile;
    EXPECT_FALSE(Spieler_Raum_Ungueltig(kVerein, kFeldspieler));
  }
}

TEST_F(SpielerRaum, ZonesOutOfTheGridOrOutOfOrderAreInvalid) {
  EXPECT_FALSE(Spieler_Raum_Ungueltig(kVerein, kFeldspieler));
  Teamspieler_Wert(TEAMSP_ZONE_1, kVerein, kFeldspieler, -1, WERT_SCHREIBEN);
  EXPECT_TRUE(Spieler_Raum_Ungueltig(kVerein, kFeldspieler));
  setzen({platz(12, 8), platz(14, 10), platz(10, 6), platz(10, 8), platz(14, 8)});
  EXPECT_TRUE(Spieler_Raum_Ungueltig(kVerein, kFeldspieler));
}

}  // namespace
