// The menus' click sound in the whole program: sound starts with the program,
// the toolkit loads the installation's effect sounds, and a click plays the
// click sound placed in the stereo field where the mouse is.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "host/audio.h"
#include "host/skript.h"
#include "menu/menue.h"
#include "menu/menue_check.h"
#include "platform/fenster.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;

Menue_Icon knoepfe[3];
int geklickt = 0;

void klick(Menue_Icon*, uint32_t) { ++geklickt; }

void menue_runde() {
  Menue_Rein(0, 1);
  Menue_Icon& links = knoepfe[0];
  links.nummer = 801, links.flags = ICON_TABELLE, links.ebene = 5, links.fuellung = 20;
  links.x = 20, links.y = 100, links.breite = 60, links.hoehe = 30;
  links.klick = &klick;
  Menue_Icon& stumm = knoepfe[1];
  stumm = links;
  stumm.nummer = 802, stumm.x = 500, stumm.flags |= ICON_OHNE_SOUND;
  Menue_Screen_Icons_Hinzufuegen(knoepfe);
  int neu = 1;
  while (!Beenden_Flag) {
    Win95_Nachricht_Holen();
    Menue_Schleife_Schritt(neu, -1);
    neu = 0;
  }
}

struct Energie {
  double links = 0, rechts = 0;
};

Energie hoeren() {
  Energie e;
  const std::vector<int16_t> mix = host::audio_capture(3000);
  for (std::size_t i = 0; i + 1 < mix.size(); i += 2) {
    e.links += std::abs(mix[i]);
    e.rechts += std::abs(mix[i + 1]);
  }
  return e;
}

void klicken_bei(int x, int y) {
  skript::maus_bewegen(x, y);
  skript::warten(20);
  skript::warten(20);
  skript::maustaste(1, true);
  skript::warten(20);
  skript::maustaste(1, false);
  skript::warten(20);
}

TEST(MenueKlang, AClickSoundsWhereTheMouseIs) {
  testhilfe::eingabe_neu();
  geklickt = 0;  // a run repeated in the same process counts afresh
  host::audio_capture_begin();
  Energie links, stumm;
  skript::warten(300);
  klicken_bei(40, 110);
  skript::aufruf([&] { links = hoeren(); });
  klicken_bei(520, 110);
  skript::aufruf([&] { stumm = hoeren(); });
  skript::schliessen();

  const testhilfe::Programmlauf lauf = testhilfe::programm_laufen_lassen("menue_klang", "", &menue_runde);
  host::audio_capture_end();

  EXPECT_EQ(lauf.ergebnis, 0);
  EXPECT_EQ(geklickt, 2);
  // Far left: the right side is 42 dB down.
  EXPECT_GT(links.links, 1000.0);
  EXPECT_LT(links.rechts * 50, links.links);
  // An icon marked to be silent plays nothing.
  EXPECT_EQ(stumm.links + stumm.rechts, 0.0);
  testhilfe::eingabe_neu();
}

}  // namespace
