// The start menu of a turn in the whole program: a new game's first turn opens
// on it with the entry picture; after the player has gone to a section (tab,
// then the section's button), the start menu shows that section's picture.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/grafik_bild.h"
#include "graphics/resfile.h"
#include "host/skript.h"
#include "menu/menue.h"
#include "menu/menue_startmenue.h"
#include "menu/menue_zeichnen.h"
#include "screens/economy/motivation_screen.h"
#include "screens/economy/stadion_screen.h"
#include "screens/squad/personal_screen.h"
#include "screens/squad/sonstige_screens.h"
#include "screens/squad/training_screen.h"
#include "setup/eingang.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;

constexpr int PANEL_X = 0, PANEL_Y = 40, PANEL_B = 596, PANEL_H = 400;

// The picture the panel should show: a picture of the toolkit's numbering
// centred on the page, or (`fuellen`) fitted to the whole panel.
struct Erwartung {
  int32_t bild;
  bool fuellen;
};

// Share of the picture's visible pixels that the page shows where the panel
// should have put them (0..1).
double deckung(const std::vector<uint16_t>& seite, const Erwartung& e) {
  const int zeile = e.bild / 4000;
  Bitmap* bild = Resource_Grafik_Offen_Laden(Resource_Datei_Tabelle[zeile].handle, e.bild % 4000, 16);
  if (bild == nullptr || seite.size() != 640u * 480u) {
    Bitmap_Befreien(bild);
    return 0;
  }
  Bitmap* ziel = bild;
  int x0 = (640 - bild->breite) / 2, y0 = (480 - bild->hoehe) / 2;
  if (e.fuellen) {
    ziel = Bitmap_Anlegen(PANEL_B, PANEL_H, 16);
    Grafik_Bild_Skaliert_Blit(bild, ziel, PANEL_B, PANEL_H);
    x0 = PANEL_X, y0 = PANEL_Y;
  }
  const auto* px = reinterpret_cast<const uint16_t*>(ziel->pixel);
  // Only what the picture adds to the menu's background tells that it is there.
  const Bitmap* grund = Menue_Get_Hintergrundbild();
  const auto* gp = grund && grund->breite == 640 && grund->bits == 16 ? reinterpret_cast<const uint16_t*>(grund->pixel)
                                                                      : nullptr;
  int sichtbar = 0, gleich = 0;
  for (int y = 0; y < ziel->hoehe; ++y)
    for (int x = 0; x < ziel->breite; ++x) {
      const int sx = x0 + x, sy = y0 + y;
      const uint16_t p = px[y * ziel->breite + x];
      if (p == 0 || sx < PANEL_X || sy < PANEL_Y || sx >= PANEL_X + PANEL_B || sy >= PANEL_Y + PANEL_H) continue;
      if (gp && gp[static_cast<std::size_t>(sy * 640 + sx)] == p) continue;
      ++sichtbar;
      gleich += seite[static_cast<std::size_t>(sy * 640 + sx)] == p;
    }
  if (ziel != bild) Bitmap_Befreien(ziel);
  Bitmap_Befreien(bild);
  return sichtbar ? static_cast<double>(gleich) / sichtbar : 0;
}

// A section as the player reaches it: its tab, then its button.
struct Ziel {
  const char* name;
  int tab, knopf;
  std::function<Erwartung()> erwartung;
};

struct Weg {
  int schritt = 0, ziel = 0, blicke = 0;
  bool eingang_offen = false;
  int eingang_knopf = -1;
  std::vector<std::string> namen;
  std::vector<double> deckungen;
  std::vector<int> knoepfe;          // the section each start menu showed
  std::vector<bool> weg_mit_screen;  // the start menu went when the tab opened a screen
};
Weg weg;

const std::vector<Ziel>& ziele() {
  // clang-format off
  static const std::vector<Ziel> z = {
      {"training", 703, TRAINING_ICON_KNOPF, [] { return Erwartung{TRAINING_BILD_PANEL, false}; }},
      {"personal", 704, SONSTIGE_ICON_PERSONAL, [] { return Erwartung{PERSONAL_BILD_SEITE, false}; }},
      {"motivation", 706, MOTIVATION_TAB, [] { return Erwartung{MOTIVATION_BILD_HINTERGRUND, false}; }},
      {"stadion", 704, SONSTIGE_ICON_STADION,
       [] { return Erwartung{STADION_ANSICHT_BILD + Stadion_Ansicht_Modus(Menue_Screen.manager), true}; }},
  };
  // clang-format on
  return z;
}

void icon_klicken(int nummer) {
  const Menue_Icon* i = Menue_Screen_Icon_Aus_Nummer(nummer);
  if (i) testhilfe::klicken(i->x + i->breite / 2, i->y + i->hoehe / 2);
}

// The start menu as it is now: its picture into the build folder, the page
// and what it should show kept for the test.
void festhalten(const std::string& name, Erwartung e) {
  skript::warten(60);
  skript::aufruf([name, e] {
    weg.namen.push_back(name);
    // Measured while the program runs, with its resource files open.
    weg.deckungen.push_back(deckung(skript::seite(), e));
    weg.knoepfe.push_back(Menue_Startmenue_Knopf());
  });
  testhilfe::bild("startmenue_" + name + ".png");
}

bool weiter() {
  if (++weg.blicke > 8000) return false;
  if (!testhilfe::am_zug() || skript::offen() > 0) return true;
  const auto& z = ziele();
  switch (weg.schritt) {
    case 0:
      // The first turn of the new game opens on the start menu (the day's
      // mail may open over it at once).
      weg.eingang_offen = Menue_Startmenue_Offen();
      weg.eingang_knopf = Menue_Startmenue_Knopf();
      weg.schritt = 1;
      return true;
    case 1:
      if (weg.ziel >= static_cast<int>(z.size())) {
        if (weg.namen.size() > z.size()) return false;
        // Last, the entry picture, as the new game's set-up puts it up.
        skript::aufruf([] { Menue_Startmenue_Prozedur_Setzen(0); });
        festhalten("eingang", {EINGANG_BILD_STARTMENUE, false});
        return true;
      }
      icon_klicken(z[weg.ziel].tab);
      weg.schritt = 2;
      return true;
    case 2:
      if (!Menue_Screen_Icon_Ist_Vorhanden(z[weg.ziel].knopf)) return true;
      weg.weg_mit_screen.push_back(!Menue_Startmenue_Offen());
      icon_klicken(z[weg.ziel].knopf);
      weg.schritt = 3;
      return true;
    case 3:
      // The start menu comes back, as at a turn with no screen to go back to.
      skript::warten(60);
      skript::aufruf([] { Menue_Startmenue_Prozedur_Setzen(1); });
      festhalten(z[weg.ziel].name, z[weg.ziel].erwartung());
      ++weg.ziel;
      weg.schritt = 1;
      return true;
  }
  return false;
}

TEST(StartmenueProgramm, TheTurnOpensOnTheStartMenuAndItsPanelShowsEachSection) {
  weg = Weg{};
  const testhilfe::Programmlauf lauf = testhilfe::schrittweise_laufen_lassen("startmenue", &weiter, 20000);
  EXPECT_TRUE(lauf.fehlertexte.empty());
  EXPECT_TRUE(weg.eingang_offen);
  EXPECT_EQ(weg.eingang_knopf, 0);
  const auto& z = ziele();
  ASSERT_EQ(weg.namen.size(), z.size() + 1);
  for (std::size_t i = 0; i < z.size(); ++i) {
    SCOPED_TRACE(z[i].name);
    EXPECT_TRUE(weg.weg_mit_screen[i]);
    EXPECT_EQ(weg.knoepfe[i], z[i].knopf);
    EXPECT_GT(weg.deckungen[i], 0.95);
  }
  EXPECT_GT(weg.deckungen.back(), 0.95) << "eingang";
}

}  // namespace
