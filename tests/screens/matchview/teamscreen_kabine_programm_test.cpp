// From the shown match to the dressing room in the whole program, as a
// manager sees it: his match runs in the view; the referee whistles for
// half-time, and the team screen comes up "in der Kabine...". Between the
// whistle and the screen the window never goes black.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "host/skript.h"
#include "match/spielfeld.h"
#include "screens/matchview/spielszene.h"
#include "screens/matchview/teamscreen.h"
#include "support/png.h"
#include "support/programm.h"
#include "support/teamscreen_weg.h"

namespace {

struct Lauf {
  testhilfe::Spielweg weg;
  bool gepfiffen = false;        // the shown match's half is over
  int blicke = 0;                // looks between the whistle and the screen
  std::vector<uint16_t> dunkel;  // the darkest page seen then
  int dunkel_anteil = 0;         // its share of black pixels, in percent
  bool kabine = false;
  std::vector<uint16_t> bild;
};
Lauf lauf;

int schwarz_prozent(const std::vector<uint16_t>& seite) {
  if (seite.empty()) return 100;
  std::size_t schwarz = 0;
  for (const uint16_t p : seite) schwarz += p == 0;
  return static_cast<int>(schwarz * 100 / seite.size());
}

void seite_ansehen() {
  std::vector<uint16_t> seite = host::skript::seite();
  const int anteil = schwarz_prozent(seite);
  if (lauf.dunkel.empty() || anteil > lauf.dunkel_anteil) lauf.dunkel = std::move(seite), lauf.dunkel_anteil = anteil;
}

bool weiter() {
  const Aufstellung_Screen_Zustand& a = Aufstellung_Screen;
  if (testhilfe::phase_offen()) {
    if (a.pause_phase) {
      lauf.kabine = true;
      lauf.bild = host::skript::seite();
      return false;
    }
    // Before kick-off and after the results he goes on at once.
    if (host::skript::offen() == 0) testhilfe::klicken(602 + 18, 438 + 20);
    return true;
  }
  if (lauf.gepfiffen) {
    ++lauf.blicke;
    seite_ansehen();
    return true;
  }
  if (const Spielfeld* s = testhilfe::gezeigtes_spiel(); s != nullptr) {
    if (s->halbzeit_flag != 0) {
      lauf.gepfiffen = true;
    }
    return true;
  }
  testhilfe::runde_beendet(lauf.weg);
  return true;
}

TEST(TeamscreenKabineProgramm, FromTheHalfTimeWhistleTheDressingRoomComesWithoutABlackWindow) {
  lauf = Lauf{};
  testhilfe::phasen_selbst = true;
  const testhilfe::Programmlauf l = testhilfe::schrittweise_laufen_lassen("teamscreen_kabine", &weiter, 600000);
  ASSERT_EQ(l.ergebnis, 0) << l.log.substr(l.log.size() > 4000 ? l.log.size() - 4000 : 0);
  EXPECT_TRUE(l.fehlertexte.empty()) << l.fehlertexte.front();
  ASSERT_TRUE(lauf.gepfiffen) << "the shown match never reached half-time";
  ASSERT_TRUE(lauf.kabine) << "the team screen did not come at the break";
  EXPECT_GT(lauf.blicke, 0) << "nothing was seen between the whistle and the screen";
  ASSERT_EQ(lauf.bild.size(), 640u * 480u);
  testhilfe::png_schreiben("teamscreen_kabine.png", lauf.bild.data(), 640, 480);
  if (!lauf.dunkel.empty()) testhilfe::png_schreiben("teamscreen_kabine_davor.png", lauf.dunkel.data(), 640, 480);
  EXPECT_LT(lauf.dunkel_anteil, 50) << "a black page stood between the whistle and the team screen";
  EXPECT_LT(schwarz_prozent(lauf.bild), 50);
}

}  // namespace
