// The club statistics in the whole program: the page buttons' labels beside
// them read as buttons, and a click on a label chooses its page as the small
// button beside it does, "Nächste Spiele" and "Spieler" first, then the rest.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/skript.h"
#include "menu/menue.h"
#include "records/manager.h"
#include "screens/league/statistik_screen.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;

// The page "Spieler".
constexpr int kSpieler = 4;

struct Lauf {
  int schritt = 0;
  int blicke = 0;
  std::vector<int> reihe;  // the labels clicked, in this order
  std::size_t naechste = 0;
  std::vector<std::string> falsch;  // labels whose click chose no page or another
};
Lauf lauf;

// Which page button is on.
int seite_an() {
  for (int s = 0; s < STATISTIK_SEITEN; ++s)
    if (Manager_Icon_Button_Lesen(Menue_Screen.manager, STATISTIK_ICON_SEITE + s)) return s;
  return -1;
}

// The middle of a label's first letters, right of its button.
void label_klicken(int s) { testhilfe::klicken(487 + 30, 129 + 23 * s + 10); }

bool schritt() {
  if (testhilfe::blicke_erschoepft(lauf.blicke)) return false;
  if (skript::offen() != 0) return true;
  switch (lauf.schritt) {
    case 0:  // at the turn, the frame's statistics tab
      if (!testhilfe::am_zug()) return true;
      testhilfe::klicken(360, 460);
      lauf.schritt = 1;
      return true;
    case 1:
      if (!Statistik_Screen_Offen()) return true;
      label_klicken(lauf.reihe[0]);
      lauf.schritt = 2;
      return true;
    case 2: {  // the label's page is the one shown; the next label
      const int s = lauf.reihe[lauf.naechste];
      if (seite_an() != s) lauf.falsch.push_back(Statistik_Seiten_Namen[s]);
      if (s == kSpieler) testhilfe::bild("statistik_beschriftung_spieler.png");
      if (++lauf.naechste == lauf.reihe.size()) return false;
      label_klicken(lauf.reihe[lauf.naechste]);
      return true;
    }
    default: return false;
  }
}

}  // namespace

TEST(StatistikBeschriftungProgramm, AClickOnAPageLabelChoosesItsPage) {
  lauf = Lauf{};
  // "Nächste Spiele", "Spieler", then every other page from the last up, so
  // that each click changes the page.
  lauf.reihe = {1, kSpieler};
  for (int s = STATISTIK_SEITEN - 1; s >= 0; --s)
    if (s != 1 && s != kSpieler) lauf.reihe.push_back(s);
  testhilfe::schrittweise_laufen_lassen("statistik_beschriftung", &schritt, 20000);
  EXPECT_EQ(lauf.naechste, lauf.reihe.size()) << "step " << lauf.schritt;
  EXPECT_TRUE(lauf.falsch.empty()) << lauf.falsch.size() << " labels did nothing, the first " << lauf.falsch[0];
}
