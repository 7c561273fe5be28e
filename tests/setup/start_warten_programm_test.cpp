// A click on the start screen is answered at once: from the click on
// "Neues Spiel starten" or "Zum Editor" until the next screen stands, while
// the start screen waits its second and the configuration is read under its
// bars, the pointer is the waiting one; the screen that comes chooses its own.
// The window shows the waiting pointer within a frame of the click, where the
// mouse is: its pixels on the picture the window was given
// (startklick_sanduhr.png, editorklick_sanduhr.png). The notice of the
// manager pictures a first start converts comes between, with its own
// pointer; once it is clicked away the program goes on working, and the
// pointer waits again.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "graphics/mauszeiger.h"
#include "graphics/resfile.h"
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
// A frame of the game's moving pictures (25 a second).
constexpr uint32_t kEinBildMs = 40;

struct Blick {
  uint32_t uhr;
  int zeiger;
  bool oben;     // the next screen stands
  bool meldung;  // the notice of the converted manager pictures stands
};

struct Fall {
  const char* name;
  int knopf;
  bool (*oben)();
  const char* bild;
  const char* sanduhr_bild;
};

bool koepfe_meldung() { return std::strstr(Menue_Requester_Frage(), "-Grafiken wurden erfolgreich konvertiert"); }
bool setup_oben() { return Menue_Requester_Frage()[0] != '\0' && !koepfe_meldung(); }
bool editor_oben() { return Menue_Screen_Icon_Ist_Vorhanden(EDITOR_ICON_BEENDEN) != 0; }

const Fall kFaelle[] = {
    {"neues_spiel", INTRO_NEUES_SPIEL, &setup_oben, "startklick_warten.png", "startklick_sanduhr.png"},
    {"editor", INTRO_EDITOR, &editor_oben, "editorklick_warten.png", "editorklick_sanduhr.png"},
};

// The waiting pointer's picture as the pointer draws it: its own pixels, 0
// where it lets the page through.
std::vector<uint16_t> sanduhr;
int sanduhr_breite = 0, sanduhr_hoehe = 0;
void sanduhr_laden() {
  auto* bild = static_cast<Bitmap*>(
      Load_Resource(Resource_Datei_Tabelle[0].handle, MAUSZEIGER_ERSTE_NUMMER + kZeigerWarten, 16, nullptr));
  if (bild != nullptr && bild->gepackt) {
    Bitmap* offen = Resource_Grafik_Entpacken(bild, 16);
    Bitmap_Befreien(bild);
    bild = offen;
  }
  if (bild == nullptr) return;
  Bitmap* zeiger = Bitmap_Anlegen(bild->breite, bild->hoehe, 16);
  if (zeiger != nullptr) {
    Bitmap_Blit_Transparent(bild, 0, 0, bild->breite, bild->hoehe, zeiger, 0, 0);
    const auto* p = reinterpret_cast<const uint16_t*>(zeiger->pixel);
    sanduhr.assign(p, p + static_cast<std::size_t>(zeiger->breite) * zeiger->hoehe);
    sanduhr_breite = zeiger->breite, sanduhr_hoehe = zeiger->hoehe;
  }
  Bitmap_Befreien(zeiger);
  Bitmap_Befreien(bild);
}

// The picture shows the waiting pointer with its corner at (x, y).
bool zeigt_sanduhr(const std::vector<uint16_t>& bild, int x, int y) {
  if (bild.size() != 640u * 480u || sanduhr.empty()) return false;
  for (int j = 0; j < sanduhr_hoehe && y + j < 480; ++j)
    for (int i = 0; i < sanduhr_breite && x + i < 640; ++i) {
      const uint16_t p = sanduhr[static_cast<std::size_t>(j * sanduhr_breite + i)];
      if (p != 0 && bild[static_cast<std::size_t>((y + j) * 640 + x + i)] != p) return false;
    }
  return true;
}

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
  // The first picture the window is given after the click that shows the
  // waiting pointer under the mouse, and when.
  static std::vector<uint16_t> sanduhr_gezeigt;
  static uint32_t sanduhr_um = 0;
  static int mx = 0, my = 0;
  sanduhr_gezeigt.clear();
  sanduhr.clear();
  klick = 0;
  mx = INTRO_KNOPF_X[fall.knopf] + 60, my = INTRO_KNOPF_Y + 20;
  skript::warten(300);
  // The button has come to glow under the mouse before the press (a step of
  // its glow with each look).
  skript::maus_bewegen(mx, my);
  for (int i = 0; i < 20; ++i) skript::warten(10);
  skript::aufruf([] {
    sanduhr_laden();
    klick = skript::uhr();
    skript::beim_zeigen([] {
      if (!sanduhr_gezeigt.empty()) return;
      const std::vector<uint16_t> bild = skript::gezeigt();
      if (!zeigt_sanduhr(bild, mx, my)) return;
      sanduhr_gezeigt = bild;
      sanduhr_um = skript::uhr();
    });
  });
  skript::maustaste(1, true);
  skript::maustaste(1, false);
  wachen = [] {
    blicke.push_back({skript::uhr(), Mauszeiger_Aktuell(), oben(), koepfe_meldung()});
    if (erstes_bild.empty()) erstes_bild = skript::seite();
    // Looks go on for a while after the screen came, so that it chooses its pointer.
    size_t seit_oben = 0;
    for (const Blick& b : blicke) seit_oben += b.oben;
    if (seit_oben >= 30 || blicke.size() > 5000) {
      testhilfe::ohne_fragen_schliessen();
      return;
    }
    skript::warten(10);
    skript::aufruf(wachen);
  };
  skript::aufruf(wachen);

  const testhilfe::Programmlauf lauf = testhilfe::programm_laufen_lassen(fall.name, "", nullptr,
                                                                         testhilfe::SKRIPT_VON_ANFANG);
  wachen = nullptr;
  skript::beim_zeigen(nullptr);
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
  size_t ohne = 0;  // looks before the screen that saw another pointer (the notice aside)
  std::string erster;
  for (size_t i = 0; i < erster_oben; ++i)
    if (!blicke[i].meldung && blicke[i].zeiger != kZeigerWarten && ohne++ == 0)
      erster = "pointer " + std::to_string(blicke[i].zeiger) + " at " + std::to_string(blicke[i].uhr - klick) +
               " ms after the click";
  EXPECT_EQ(ohne, 0u) << "of " << erster_oben << " looks; the first: " << erster;
  EXPECT_NE(blicke.back().zeiger, kZeigerWarten) << "the next screen kept the waiting pointer";
  ASSERT_FALSE(sanduhr.empty());
  ASSERT_FALSE(sanduhr_gezeigt.empty()) << "the window never showed the waiting pointer";
  testhilfe::png_schreiben(fall.sanduhr_bild, sanduhr_gezeigt.data(), 640, 480);
  EXPECT_LE(sanduhr_um - klick, kEinBildMs)
      << "the window showed the waiting pointer only " << sanduhr_um - klick << " ms after the click";
}

INSTANTIATE_TEST_SUITE_P(Knoepfe, StartWarten, testing::ValuesIn(kFaelle),
                         [](const testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

}  // namespace
