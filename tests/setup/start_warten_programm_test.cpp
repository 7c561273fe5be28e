// A click on the start screen is answered at once: from the click on
// "Neues Spiel starten" or "Zum Editor" until the next screen stands, while
// the start screen waits its second and the configuration is read under its
// bars, the pointer is the waiting one; the screen that comes chooses its own.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "graphics/mauszeiger.h"
#include "host/skript.h"
#include "menu/intro.h"
#include "menu/menue.h"
#include "menu/menue_requester.h"
#include "setup/eingang_editor.h"
#include "support/png.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;

constexpr int kZeigerWarten = 5;

struct Blick {
  uint32_t uhr;
  int zeiger;
  bool oben;  // the next screen stands
};

struct Fall {
  const char* name;
  int knopf;
  bool (*oben)();
  const char* bild;
};

bool setup_oben() { return Menue_Requester_Frage()[0] != '\0'; }
bool editor_oben() { return Menue_Screen_Icon_Ist_Vorhanden(EDITOR_ICON_BEENDEN) != 0; }

const Fall kFaelle[] = {
    {"neues_spiel", INTRO_NEUES_SPIEL, &setup_oben, "startklick_warten.png"},
    {"editor", INTRO_EDITOR, &editor_oben, "editorklick_warten.png"},
};

class StartWarten : public testing::TestWithParam<Fall> {};

TEST_P(StartWarten, FromTheClickToTheNextScreenThePointerWaits) {
  const Fall& fall = GetParam();
  testhilfe::eingabe_neu();
  // The welcome question of a new game waits for the player, as it does for
  // him: it is the screen that follows the click.
  Menue_Requester_Skript_Bedienen(true);
  static std::vector<Blick> blicke;
  static std::vector<uint16_t> erstes_bild;
  static std::function<void()> wachen;
  blicke.clear();
  erstes_bild.clear();
  static bool (*oben)() = nullptr;
  oben = fall.oben;
  static uint32_t klick = 0;
  skript::warten(300);
  skript::maus_bewegen(INTRO_KNOPF_X[fall.knopf] + 60, INTRO_KNOPF_Y + 20);
  skript::aufruf([] { klick = skript::uhr(); });
  skript::maustaste(1, true);
  skript::maustaste(1, false);
  wachen = [] {
    blicke.push_back({skript::uhr(), Mauszeiger_Aktuell(), oben()});
    if (erstes_bild.empty()) erstes_bild = skript::seite();
    // Looks go on for a while after the screen came, so that it chooses its pointer.
    size_t seit_oben = 0;
    for (const Blick& b : blicke) seit_oben += b.oben;
    if (seit_oben >= 30 || blicke.size() > 5000) {
      skript::schliessen();
      return;
    }
    skript::warten(10);
    skript::aufruf(wachen);
  };
  skript::aufruf(wachen);

  const testhilfe::Programmlauf lauf = testhilfe::programm_laufen_lassen(fall.name, "", nullptr,
                                                                         testhilfe::SKRIPT_VON_ANFANG);
  wachen = nullptr;
  Menue_Requester_Skript_Bedienen(false);
  testhilfe::eingabe_neu();

  EXPECT_TRUE(lauf.fehlertexte.empty()) << lauf.fehlertexte.front();
  ASSERT_FALSE(blicke.empty());
  ASSERT_EQ(erstes_bild.size(), 640u * 480u);
  // For people to look at: the first look after the click, the waiting pointer on the start screen.
  testhilfe::png_schreiben(fall.bild, erstes_bild.data(), 640, 480);
  size_t erster_oben = 0;
  while (erster_oben < blicke.size() && !blicke[erster_oben].oben) ++erster_oben;
  ASSERT_LT(erster_oben, blicke.size()) << "the next screen never came";
  // The start screen's second has passed before the first look.
  EXPECT_GE(blicke.front().uhr - klick, 1000u);
  size_t ohne = 0;  // looks before the screen that saw another pointer
  std::string erster;
  for (size_t i = 0; i < erster_oben; ++i)
    if (blicke[i].zeiger != kZeigerWarten && ohne++ == 0)
      erster = "pointer " + std::to_string(blicke[i].zeiger) + " at " + std::to_string(blicke[i].uhr - klick) +
               " ms after the click";
  EXPECT_EQ(ohne, 0u) << "of " << erster_oben << " looks; the first: " << erster;
  EXPECT_NE(blicke.back().zeiger, kZeigerWarten) << "the next screen kept the waiting pointer";
}

INSTANTIATE_TEST_SUITE_P(Knoepfe, StartWarten, testing::ValuesIn(kFaelle),
                         [](const testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

}  // namespace
