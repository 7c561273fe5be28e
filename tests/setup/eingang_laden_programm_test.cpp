// The start-options screen of a new game as the player meets it: "Laden"
// with the configuration sets as they were proposed loads them and leaves
// the screen as it stood; nothing of it, the frame's header boxes above
// included, goes blank. Picture: eingang_laden.png (after the click).
#include <gtest/gtest.h>

#include <vector>

#include "host/skript.h"
#include "menu/intro.h"
#include "menu/menue.h"
#include "menu/menue_requester.h"
#include "setup/eingang_konfig.h"
#include "support/png.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;

struct Weg {
  int schritt = 0, blicke = 0;
  std::vector<uint16_t> vorher, nachher;
};
Weg weg;

void weiter() {
  if (testhilfe::blicke_erschoepft(weg.blicke)) return;
  const auto nochmal = [] {
    skript::warten(5);
    skript::aufruf(&weiter);
  };
  // The welcome question and any notice: their default button.
  if (Menue_Screen_Icon_Ist_Vorhanden(REQUESTER_PANEL)) {
    testhilfe::klicken(471, 293);
    nochmal();
    return;
  }
  if (weg.schritt == 0 && Menue_Screen_Icon_Ist_Vorhanden(KONFIG_ICON_LADEN)) {
    skript::warten(100);
    skript::aufruf([] { weg.vorher = skript::seite(); });
    // "Laden", then the pointer back where it rested, so that both pictures
    // show it alike.
    skript::maus_bewegen(470 + 65, 200 + 20);
    testhilfe::klicken(470 + 65, 200 + 20);
    skript::maus_bewegen(20, 470);
    skript::warten(300);
    skript::aufruf([] { weg.nachher = skript::seite(); });
    weg.schritt = 1;
    nochmal();
    return;
  }
  if (weg.schritt == 1) {
    testhilfe::ohne_fragen_schliessen();
    weg.schritt = 2;
    return;
  }
  nochmal();
}

TEST(EingangLadenProgramm, LoadingTheProposedSetsLeavesTheScreenWhole) {
  testhilfe::eingabe_neu();
  weg = Weg{};
  Menue_Requester_Skript_Bedienen(true);
  testhilfe::startknopf_klicken(INTRO_NEUES_SPIEL);
  skript::aufruf([] { skript::maus_bewegen(20, 470); });
  skript::aufruf(&weiter);
  const testhilfe::Programmlauf l = testhilfe::programm_laufen_lassen("eingang_laden", "", nullptr,
                                                                      testhilfe::SKRIPT_VON_ANFANG);
  Menue_Requester_Skript_Bedienen(false);
  testhilfe::eingabe_neu();
  ASSERT_EQ(weg.schritt, 2);
  ASSERT_EQ(weg.vorher.size(), 640u * 480u);
  ASSERT_EQ(weg.nachher.size(), 640u * 480u);
  testhilfe::png_schreiben("eingang_laden.png", weg.nachher.data(), 640, 480);
  // The header band above the title line stays as it was.
  int anders = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 640; ++x) anders += weg.vorher[y * 640 + x] != weg.nachher[y * 640 + x];
  EXPECT_EQ(anders, 0);
  EXPECT_EQ(l.ergebnis, 0);
}

}  // namespace
