// Help panels in the whole program, as a player meets them: on the club
// statistics (the frame's statistics tab) the pointer rests on the "Heim"
// switch at the foot of the page, whose help runs over two lines. The panel
// holds both lines: every line of text lies inside it, none is cut at its
// foot. Picture: statistik_heim_hilfe.png.
// The pointer rests on "Runde beenden" at the frame's lower right corner: its
// help panel stands whole on the screen, not cut at the window's right edge.
// Picture: hilfe_runde_beenden.png.
#include <gtest/gtest.h>

#include <algorithm>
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

// The pointer on "Runde beenden" until its help opens; where the panel lies.
struct Ecke {
  int schritt = 0, warten = 0;
  bool hilfe = false;
  int x = -1, y = -1, breite = -1, hoehe = -1;
  int rechteste_textspalte = -1;  // the rightmost column of the screen holding a letter of the help
};
Ecke ecke;

bool ecke_schritt() {
  switch (ecke.schritt) {
    case 0: {
      if (!am_zug() || skript::offen() > 0) return ++ecke.warten < 3000;
      const Menue_Icon* ende = Menue_Screen_Icon_Aus_Nummer(MENUE_ICON_RUNDE_ENDE);
      if (ende == nullptr) return false;
      skript::maus_bewegen(ende->x + ende->breite - 8, ende->y + ende->hoehe / 2);
      ecke.warten = 0;
      ecke.schritt = 1;
      return true;
    }
    case 1: {
      if (!Hilfe_Text_Aktiv()) return ++ecke.warten < 3000;
      ecke.hilfe = Hilfe_Panel_Lage(&ecke.x, &ecke.y, &ecke.breite, &ecke.hoehe);
      const Bitmap* seite = Menue_Screen_Seite();
      if (seite != nullptr && seite->bits == 16 && ecke.hilfe) {
        const auto* p = reinterpret_cast<const uint16_t*>(seite->pixel);
        for (int y = std::max(ecke.y, 0); y < ecke.y + ecke.hoehe && y < seite->hoehe; ++y)
          for (int x = std::max(ecke.x, 0); x < ecke.x + ecke.breite && x < seite->breite; ++x)
            if (p[y * seite->breite + x] == 0xFFFF) ecke.rechteste_textspalte = std::max(ecke.rechteste_textspalte, x);
      }
      testhilfe::bild("hilfe_runde_beenden.png");
      return false;
    }
    default: return false;
  }
}

TEST(HilfeProgramm, TheEndOfTurnHelpStandsWholeOnTheScreen) {
  ecke = Ecke{};
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("hilfe_runde", &ecke_schritt, 30000);
  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  ASSERT_TRUE(ecke.hilfe) << ergebnis.log;
  EXPECT_GE(ecke.x, 0);
  EXPECT_GE(ecke.y, 0);
  EXPECT_LE(ecke.x + ecke.breite, 640);
  EXPECT_LE(ecke.y + ecke.hoehe, 480);
  // Its letters end inside the panel, short of the screen's edge.
  ASSERT_GE(ecke.rechteste_textspalte, ecke.x) << "the help's text is drawn";
  EXPECT_LT(ecke.rechteste_textspalte, std::min(ecke.x + ecke.breite, 639));
  EXPECT_EQ(ergebnis.bilder.size(), 1u);
}

}  // namespace
