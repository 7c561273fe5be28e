// The league symbols of the editor's league view as a player sees them:
// "Editor" on the start screen, the view looked at, the pointer rested on the
// top league's symbol until it glows and taken away again. Each symbol stands
// out of its row by its bevel, a shade of its shape down and right, and the
// bevel is the same after the symbol was drawn again. The page goes into the
// build folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "graphics/bitmap.h"
#include "host/skript.h"
#include "menu/intro.h"
#include "menu/menue.h"
#include "menu/menue_requester.h"
#include "setup/eingang_editor.h"
#include "setup/eingang_ligasystem.h"
#include "support/png.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;

struct Weg {
  int schritt = 0;
  int blicke = 0;
  int x = -1, y = -1, breite = 0, hoehe = 0;  // the top league's symbol
  std::vector<uint16_t> form;                 // its picture, 0 where it is transparent
  std::vector<uint16_t> vorher, nachher;      // the page before and after the glow
  int fragen = 0;                             // requesters answered
  bool zu = false;
};
Weg weg;

void weiter();
void nochmal() { testhilfe::nochmal_schauen(&weiter); }

void schliessen() {
  weg.zu = true;
  testhilfe::ohne_fragen_schliessen();
}

void weiter() {
  if (++weg.blicke > 20000) {
    schliessen();
    return;
  }
  // A notice with its button, a question with no.
  if (Menue_Screen_Icon_Ist_Vorhanden(REQUESTER_PANEL)) {
    ++weg.fragen;
    testhilfe::klicken(471, 293);
    nochmal();
    return;
  }
  switch (weg.schritt) {
    case 0: {  // the editor is up: the top league's symbol found, the page taken
      if (!Menue_Screen_Icon_Ist_Vorhanden(EDITOR_ICON_BEENDEN)) break;
      const Eingang_Reihen r = Eingang_Ligasystem_Reihen(nullptr);
      if (r.ligen[0].empty()) break;
      for (int s = 0; s < EDITOR_LIGA_SLOTS && weg.x < 0; ++s) {
        if (Eingang_Editor_Slot_Liga(s) != r.ligen[0].front()) continue;
        const Menue_Icon* i = Menue_Screen_Icon_Aus_Nummer(EDITOR_ICON_LIGA + s);
        const Bitmap* b = i ? i->bitmap : nullptr;
        if (b == nullptr || b->gepackt || b->bits != 16 || b->pixel == nullptr) break;
        weg.x = i->x, weg.y = i->y, weg.breite = std::min(b->breite, int32_t{i->breite}),
        weg.hoehe = std::min(b->hoehe, int32_t{i->hoehe});
        const auto* p = reinterpret_cast<const uint16_t*>(b->pixel);
        for (int y = 0; y < weg.hoehe; ++y)
          for (int x = 0; x < weg.breite; ++x) weg.form.push_back(p[y * b->breite + x]);
      }
      if (weg.x < 0) break;
      skript::maus_bewegen(400, 400);
      for (int k = 0; k < 20; ++k) skript::warten(20);
      skript::aufruf([] { weg.vorher = skript::seite(); });
      weg.schritt = 1;
      break;
    }
    case 1:  // the pointer on the symbol until it glows, then away until it stops
      if (weg.vorher.empty()) break;
      skript::maus_bewegen(weg.x + weg.breite / 2, weg.y + weg.hoehe / 2);
      for (int k = 0; k < 50; ++k) skript::warten(20);
      skript::maus_bewegen(400, 400);
      for (int k = 0; k < 75; ++k) skript::warten(20);
      skript::aufruf([] { weg.nachher = skript::seite(); });
      weg.schritt = 2;
      break;
    case 2:
      if (weg.nachher.empty()) break;
      schliessen();
      return;
    default: return;
  }
  nochmal();
}

int helligkeit(uint16_t p) { return (p >> 11) + ((p >> 5) & 63) / 2 + (p & 31); }

TEST(EditorSymbolProgramm, TheLeagueSymbolsStandOutByABevelThatStaysAsItIs) {
  testhilfe::eingabe_neu();
  weg = Weg{};
  Menue_Requester_Skript_Bedienen(true);
  testhilfe::startknopf_klicken(INTRO_EDITOR);
  skript::aufruf(&weiter);
  const testhilfe::Programmlauf lauf = testhilfe::programm_laufen_lassen("editor_symbol", "", nullptr,
                                                                         testhilfe::SKRIPT_VON_ANFANG);
  Menue_Requester_Skript_Bedienen(false);
  Menue_Requester_Unterdrueckt = 0;
  testhilfe::eingabe_neu();
  if (weg.vorher.size() == 640u * 480u)
    testhilfe::png_schreiben("editor_liga_symbole.png", weg.vorher.data(), 640, 480);
  ASSERT_TRUE(weg.zu) << lauf.log;
  EXPECT_EQ(weg.fragen, 0);
  ASSERT_EQ(weg.schritt, 2) << lauf.log;
  ASSERT_EQ(weg.vorher.size(), 640u * 480u);
  ASSERT_EQ(weg.nachher.size(), 640u * 480u);

  const auto sichtbar = [](int x, int y) {
    return x >= 0 && y >= 0 && x < weg.breite && y < weg.hoehe && weg.form[y * weg.breite + x] != 0;
  };
  const auto seite = [](const std::vector<uint16_t>& s, int x, int y) { return s[(weg.y + y) * 640 + weg.x + x]; };
  // Beside the symbol, where the shade of its shape falls (one step down and
  // right), the row is darker than in the same line left of the symbol, where
  // no shade falls.
  const auto beschattet = [&](int x, int y) {
    constexpr int kVersatz[5][2] = {{3, 3}, {1, 3}, {3, 1}, {2, 2}, {1, 1}};
    for (const auto& v : kVersatz)
      if (sichtbar(x - v[0], y - v[1])) return true;
    return false;
  };
  int geprueft = 0;
  for (int y = 0; y < weg.hoehe; ++y) {
    int frei = -1;
    for (int x = 0; x < weg.breite && frei < 0; ++x)
      if (!sichtbar(x, y) && !beschattet(x, y)) frei = x;
    for (int x = 1; x < weg.breite && frei >= 0; ++x) {
      if (sichtbar(x, y) || !sichtbar(x - 1, y - 1)) continue;
      EXPECT_LT(helligkeit(seite(weg.vorher, x, y)), helligkeit(seite(weg.vorher, frei, y))) << x << "," << y;
      ++geprueft;
    }
  }
  EXPECT_GT(geprueft, 5);
  // Drawn again while it glowed and after, the symbol and its bevel are as
  // they were: the shade laid over what it had shaded already would darken.
  for (int y = -3; y < weg.hoehe + 3; ++y)
    for (int x = -3; x < weg.breite + 3; ++x)
      ASSERT_EQ(seite(weg.nachher, x, y), seite(weg.vorher, x, y)) << x << "," << y;
}

}  // namespace
