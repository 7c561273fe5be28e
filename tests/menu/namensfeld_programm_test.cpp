// The frame's name panels in the whole program: while the mouse rests away
// from them, the manager's panel changes every five seconds between the plain
// view and the detail view (his balance, the table place), as the game loop
// flips the panels' phase. Both views are taken as pictures,
// bild_namensfeld.png and bild_namensfeld_details.png.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "graphics/bitmap.h"
#include "host/skript.h"
#include "menu/menue.h"
#include "menu/menue_rahmen.h"
#include "menu/menue_zeichnen.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;

struct Lauf {
  int schritt = 0;
  int blicke = 0;
  std::vector<uint16_t> ansicht[2];  // the panel's pixels in phase 0 and 1
};
Lauf lauf;

std::vector<uint16_t> feld_lesen() {
  std::vector<uint16_t> r;
  const Menue_Icon* i = Menue_Screen_Icon_Aus_Nummer(MENUE_ICON_TEAMFELD_HEIM);
  const Bitmap* seite = Menue_Screen_Seite();
  if (i == nullptr || seite == nullptr || seite->bits != 16) return r;
  for (int y = i->y; y < i->y + i->hoehe && y < seite->hoehe; ++y)
    for (int x = i->x; x < i->x + i->breite && x < seite->breite; ++x)
      r.push_back(reinterpret_cast<const uint16_t*>(seite->pixel)[y * seite->breite + x]);
  return r;
}

bool weiter() {
  if (testhilfe::blicke_erschoepft(lauf.blicke, 60000)) return false;
  switch (lauf.schritt) {
    case 0:
      if (!testhilfe::am_zug()) break;
      // Away from both panels and from every icon.
      skript::maus_bewegen(320, 300);
      lauf.schritt = 1;
      break;
    case 1:
    case 2: {
      // Each view once it has come: first the details, then the plain one.
      const int gesucht = lauf.schritt == 1 ? 1 : 0;
      if (Menue_Statuszeile_Phase() != gesucht || !testhilfe::am_zug()) break;
      skript::warten(50);
      skript::aufruf([gesucht] { lauf.ansicht[gesucht] = feld_lesen(); });
      testhilfe::bild(gesucht ? "bild_namensfeld_details.png" : "bild_namensfeld.png");
      ++lauf.schritt;
      break;
    }
    case 3:
      if (lauf.ansicht[0].empty()) break;
      return false;
    default: break;
  }
  return true;
}

TEST(NamensfeldProgramm, TheManagersPanelChangesToItsDetailViewAndBack) {
  lauf = Lauf{};
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("namensfeld", &weiter, 200000);
  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  ASSERT_EQ(lauf.schritt, 3) << ergebnis.log;
  ASSERT_FALSE(lauf.ansicht[1].empty());
  ASSERT_EQ(lauf.ansicht[0].size(), lauf.ansicht[1].size());
  EXPECT_TRUE(lauf.ansicht[0] != lauf.ansicht[1]) << "the panel shows the same in both views";
  EXPECT_EQ(ergebnis.bilder.size(), 2u);
}

}  // namespace
