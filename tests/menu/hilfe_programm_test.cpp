// Help panels in the whole program, as a player meets them: on the club
// statistics (the frame's statistics tab) the pointer rests on the "Heim"
// switch at the foot of the page, whose help runs over two lines. The panel
// holds both lines: every line of text lies inside it, none is cut at its
// foot. Picture: statistik_heim_hilfe.png.
#include <gtest/gtest.h>

#include <string>

#include "graphics/bitmap.h"
#include "graphics/font.h"
#include "graphics/text.h"
#include "host/skript.h"
#include "menu/hilfe.h"
#include "menu/menue.h"
#include "menu/menue_zeichnen.h"
#include "screens/league/statistik_screen.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;
using testhilfe::am_zug;
using testhilfe::klicken;

struct Lauf {
  int schritt = 0, warten = 0;
  bool hilfe = false;
  int x = -1, y = -1, breite = -1, hoehe = -1;
  std::string text;
  // Rows of the panel with light text pixels, the lowest one.
  int unterste_textzeile = -1;
};
Lauf lauf;

bool schritt() {
  switch (lauf.schritt) {
    case 0:  // the first turn: the statistics tab
      if (!am_zug()) return true;
      klicken(360, 460);
      lauf.schritt = 1;
      return true;
    case 1: {  // the pointer on "Heim" until its help opens
      if (!Statistik_Screen_Offen() || skript::offen() > 0) return ++lauf.warten < 3000;
      const Menue_Icon* heim = Menue_Screen_Icon_Aus_Nummer(STATISTIK_ICON_HEIM);
      if (heim == nullptr) return false;
      lauf.text = heim->info ? heim->info : "";
      skript::maus_bewegen(heim->x + 40, heim->y + heim->hoehe / 2);
      lauf.warten = 0;
      lauf.schritt = 2;
      return true;
    }
    case 2: {
      if (!Hilfe_Text_Aktiv()) return ++lauf.warten < 3000;
      lauf.hilfe = Hilfe_Panel_Lage(&lauf.x, &lauf.y, &lauf.breite, &lauf.hoehe);
      // The help's letters are white; the lowest row of the panel that holds one.
      const Bitmap* seite = Menue_Screen_Seite();
      if (seite != nullptr && seite->bits == 16 && lauf.hilfe) {
        const auto* p = reinterpret_cast<const uint16_t*>(seite->pixel);
        for (int y = lauf.y; y < lauf.y + lauf.hoehe && y < seite->hoehe; ++y)
          for (int x = lauf.x; x < lauf.x + lauf.breite && x < seite->breite; ++x)
            if (p[y * seite->breite + x] == 0xFFFF) lauf.unterste_textzeile = y - lauf.y;
      }
      testhilfe::bild("statistik_heim_hilfe.png");
      return false;
    }
    default: return false;
  }
}

TEST(HilfeProgramm, TheHomeSwitchsTwoLineHelpStandsWholeInsideItsPanel) {
  lauf = Lauf{};
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("hilfe_heim", &schritt, 30000);
  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  ASSERT_TRUE(lauf.hilfe) << ergebnis.log;
  ASSERT_EQ(Hilfe_Zeilen_Zaehlen(lauf.text.c_str()), 1) << lauf.text;
  // The second line's letters and their shadow stand inside the panel, above its foot.
  ASSERT_GE(lauf.unterste_textzeile, 12) << "the second line is drawn";
  EXPECT_LT(lauf.unterste_textzeile, lauf.hoehe - 1);
  EXPECT_EQ(ergebnis.bilder.size(), 1u);
}

}  // namespace
