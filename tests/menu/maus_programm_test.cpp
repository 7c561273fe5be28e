// The mouse in the whole program as a player meets it: a right click whose
// release the window never hears (made outside it, lost by the window system,
// the focus gone meanwhile) opens its menu and holds nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/skript.h"
#include "menu/menue.h"
#include "menu/liste_popup.h"
#include "menu/menue_check.h"
#include "records/kalender.h"
#include "screens/squad/spieler_einsetzen.h"
#include "setup/zeit.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;

struct Rechtslauf {
  int schritt = 0;
  int32_t tag = -1;
  int zeile_x = 0, zeile_y = 0;
  std::vector<uint16_t> vorher;
  // Pixels of the page around the pointer that the open menu changed, per way.
  std::vector<int> geaendert;
};
Rechtslauf rl;

// The ways a release can fail to reach the window after the press.
void ungehoert_loslassen() { skript::maustaste_ungehoert_loslassen(2); }
void fokus_weg() {
  skript::aktivieren(false);
  skript::warten(50);
  skript::aktivieren(true);
}
void (*const ohne_loslassen[])() = {&ungehoert_loslassen, &fokus_weg};
constexpr const char* BILDER[] = {"kontextmenue_ohne_loslassen.png", "kontextmenue_fokus_weg.png"};

// The right button goes down on a row of the team list, its release never
// reaches the window; the menu opens, is looked at, and closes when the
// pointer leaves it.
void rechts_ohne_loslassen(int weg) {
  skript::maus_bewegen(rl.zeile_x, rl.zeile_y);
  for (int i = 0; i < 10; ++i) skript::warten(20);
  skript::aufruf([] { rl.vorher = skript::seite(); });
  skript::maustaste(2, true);
  skript::warten(100);
  ohne_loslassen[weg]();
  skript::warten(300);
  testhilfe::bild(BILDER[weg]);
  skript::aufruf([] {
    const std::vector<uint16_t> jetzt = skript::seite();
    int n = 0;
    if (jetzt.size() == rl.vorher.size() && jetzt.size() == 640u * 480u)
      for (int y = std::max(rl.zeile_y - 15, 0); y < std::min(rl.zeile_y + 30, 480); ++y)
        for (int x = std::max(rl.zeile_x - 15, 0); x < std::min(rl.zeile_x + 60, 640); ++x)
          n += jetzt[y * 640 + x] != rl.vorher[y * 640 + x];
    rl.geaendert.push_back(n);
  });
  skript::maus_bewegen(20, 300);
  skript::warten(POPUP_AUSSEN_MS + 100);
  skript::warten(POPUP_AUSSEN_MS + 100);
}

bool rechts_schritt() {
  switch (rl.schritt) {
    case 0:  // the team list
      if (!testhilfe::am_zug()) break;
      testhilfe::klicken(40, 460);
      rl.schritt = 1;
      break;
    case 1: {
      if (!Spieler_Einsetzen_Offen() || skript::offen() > 0) break;
      const Menue_Icon* zeile = Menue_Screen_Icon_Aus_Nummer(EINSETZEN_ICON_ZEILE);
      if (zeile == nullptr) break;
      rl.zeile_x = zeile->x + zeile->breite / 2, rl.zeile_y = zeile->y + zeile->hoehe / 2;
      rechts_ohne_loslassen(0);
      rl.schritt = 2;
      break;
    }
    case 2:
      rechts_ohne_loslassen(1);
      rl.schritt = 3;
      break;
    case 3:  // "Weiter" answers
      if (skript::offen() > 0 || !testhilfe::am_zug()) break;
      Zeit_Set_Menue_Rueckkehr(RUECKKEHR_JEDEN_TAG);
      rl.tag = Kalender_Get_Tag();
      testhilfe::klicken(580, 460);
      rl.schritt = 4;
      break;
    case 4:
      if (!testhilfe::am_zug() || Kalender_Get_Tag() == rl.tag) break;
      rl.schritt = 5;
      return false;
    default: return false;
  }
  return true;
}

TEST(MausProgramm, ARightClickWhoseReleaseNeverComesOpensItsMenuAndHoldsNothing) {
  rl = Rechtslauf{};
  const testhilfe::Programmlauf lauf = testhilfe::schrittweise_laufen_lassen("rechts_ohne_loslassen", &rechts_schritt,
                                                                             20000);
  EXPECT_EQ(rl.schritt, 5) << lauf.log;
  ASSERT_EQ(rl.geaendert.size(), 2u);
  for (std::size_t i = 0; i < rl.geaendert.size(); ++i) EXPECT_GT(rl.geaendert[i], 500) << BILDER[i];
}

}  // namespace
