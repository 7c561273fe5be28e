// Whole matches of the demo league that once stood still: a restart that
// waited to the match's end for a player who could not come (a man sent off
// chosen to take a throw-in from the bench, a wall member or a free kick's
// partner still in his old role at the kick-off, a man sent off still walking
// off at the half-time whistle). No restart may hold play up for long.
#include <gtest/gtest.h>

#include <algorithm>

#include "demo_spiel.h"
#include "match/spielfeld.h"
#include "match/spielfeld_schleife.h"
#include "support/umgebung.h"

namespace {

// Some 21 minutes of play: no restart takes a fraction of that.
constexpr int kHoechstensStehen = 1500;
constexpr int kSchritteJeHalbzeit = 45 * 70;

class Haenger : public ::testing::Test {
 protected:
  void TearDown() override { demo_spiel::abbauen(); }
};

TEST_F(Haenger, NoRestartHoldsUpAMatchThatOnceStoodStill) {
  // The seeds whose first match stood still at a throw-in or a kick-off.
  for (const int32_t seed : {13, 14, 29}) {
    SCOPED_TRACE(seed);
    demo_spiel::abbauen();
    const int lock = demo_spiel::aufbauen(testhilfe::demo_app(), testhilfe::temp_ordner("haenger"), seed);
    ASSERT_NE(lock, 0);
    Spiele_Ereignisse_Vorbereiten(lock);
    Spiele_Tore_Nullen(lock);
    ASSERT_TRUE(Spielfeld_Anlegen(lock, 0, 0, nullptr, Spiele_Get_Spiel(lock, false)->heim, 1));
    Spielfeld& s = *Spielfeld_Zeiger(lock);
    int32_t zustand = ZUSTAND_SPIEL;
    int laenger = 0, am_laengsten = 0;
    for (int halbzeit = 0; halbzeit < 2; ++halbzeit) {
      if (halbzeit == 1) {
        s.minute = 45;
        s.sekunde = 0;
        Spielfeld_Halbzeit_Anpfiff(lock);
      }
      for (int schritt = 0; schritt < kSchritteJeHalbzeit && !s.beendet; ++schritt) {
        Spielfeld_Hauptschleife(s.minute, 0, false, nullptr, nullptr, false);
        laenger = s.Zustand == zustand && zustand != ZUSTAND_SPIEL ? laenger + 1 : 0;
        zustand = s.Zustand;
        am_laengsten = std::max(am_laengsten, laenger);
      }
    }
    EXPECT_LT(am_laengsten, kHoechstensStehen) << "play stood still in state " << zustand;
  }
}

}  // namespace
