/*
 * Fills the record of pitch lines for both goals, deriving the second goal's x values by mirroring
 * those of the first over the length.
 */
#include "matchview/spielfeld_masse.h"

int32_t Spielfeld_Masse_Init(Spielfeld_Masse* masse) {
  Spielfeld_Masse& m = *masse;
  constexpr int32_t L = SPIELFELD_LAENGE;
  constexpr int32_t mitte = SPIELFELD_BREITE / 2;
  m.laenge = L;
  m.breite = SPIELFELD_BREITE;
  for (int tor = 0; tor < 2; ++tor) {
    // The goal at x = 0 first; the other goal's lines mirror it.
    const auto von_linie = [&](int32_t abstand) { return tor == 0 ? abstand : L - abstand; };
    m.pfosten_unten[tor] = mitte - 450;
    m.pfosten_oben[tor] = mitte + 450;
    m.latte[tor] = 300;
    m.elfmeter_x[tor] = von_linie(1100);
    m.elfmeter_y[tor] = mitte;
    // Fixed values, 2015 either side of mitte (3403); unlike the posts they do not follow a change
    // of SPIELFELD_BREITE.
    m.strafraum_unten[tor] = 1388;
    m.strafraum_oben[tor] = 5418;
    m.strafraum_x[tor] = von_linie(1632);
    m.torraum_unten[tor] = 2487;
    m.torraum_oben[tor] = 4319;
    m.torraum_x[tor] = von_linie(550);
  }
  m.mittelkreis_unten = mitte - 915;
  m.mittelkreis_oben = mitte + 915;
  return m.mittelkreis_oben;
}
