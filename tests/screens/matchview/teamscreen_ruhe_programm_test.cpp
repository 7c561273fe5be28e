// The team screen at half-time in the whole program, as a manager leaves it
// standing: the match is stopped, he does not touch the mouse, and the
// screen writes nothing onto the display for seconds on end. On the
// motivation page the curve's sweep still moves while he looks. Between its
// looks the screen's loop rests, waiting for his hand, as long as nothing of
// its own is due.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "host/skript.h"
#include "host/video.h"
#include "menu/hotspot.h"
#include "screens/matchview/teamscreen.h"
#include "screens/matchview/teamscreen_motivation.h"
#include "support/png.h"
#include "support/programm.h"
#include "support/teamscreen_weg.h"

namespace {

namespace skript = host::skript;

constexpr uint32_t kSetzenMs = 6000;  // hover help and spoken help have come by then
constexpr uint32_t kMessenMs = 3000;

// One stretch of program time: the display writes counted over it.
struct Messung {
  uint32_t beginn = 0;
  uint64_t schreiben = 0;
  uint64_t geschrieben = 0;
  Hotspot_Ruhe_Stand ruhe;  // what the loop's steps asked to rest
  bool fertig = false;
};

struct Lauf {
  testhilfe::Spielweg weg;
  int stufe = 0;  // 0 waiting for the break, 1 settling, 2 still page, 3 to page 3, 4 curve, 5 done
  uint32_t stufe_seit = 0;
  Messung ruhig, kurve;
  std::vector<uint16_t> kurve_vorher, kurve_nachher;
  std::vector<uint16_t> bild_ruhig;
};
Lauf lauf;

void weiter_warten() {
  // The phase waits for a player only while the script holds something.
  if (skript::offen() == 0) skript::warten(20);
}

void messung_starten(Messung& m) {
  m.beginn = skript::uhr();
  m.schreiben = host::display_writes();
  Hotspot_Ruhe_Abholen();
}

bool messung_fertig(Messung& m) {
  if (skript::uhr() - m.beginn < kMessenMs) return false;
  m.geschrieben = host::display_writes() - m.schreiben;
  m.ruhe = Hotspot_Ruhe_Abholen();
  m.fertig = true;
  return true;
}

bool weiter() {
  const Aufstellung_Screen_Zustand& a = Aufstellung_Screen;
  if (!testhilfe::phase_offen()) {
    if (lauf.stufe > 0) return false;  // the screen went
    testhilfe::runde_beendet(lauf.weg);
    return true;
  }
  if (!a.pause_phase) {
    // Before kick-off he goes on at once.
    if (skript::offen() == 0) testhilfe::klicken(602 + 18, 438 + 20);
    return true;
  }
  const uint32_t jetzt = skript::uhr();
  switch (lauf.stufe) {
    case 0:
      // The mouse rests on the page's background, away from every element.
      skript::maus_bewegen(320, 250);
      lauf.stufe = 1, lauf.stufe_seit = jetzt;
      break;
    case 1:
      if (jetzt - lauf.stufe_seit >= kSetzenMs) {
        messung_starten(lauf.ruhig);
        lauf.stufe = 2;
      }
      break;
    case 2:
      if (messung_fertig(lauf.ruhig)) {
        lauf.bild_ruhig = skript::seite();
        testhilfe::klicken(5 + 8, 462 + 6);  // "Motivation"
        lauf.stufe = 3, lauf.stufe_seit = jetzt;
      }
      break;
    case 3:
      if (a.seite_nr == SEITE_MOTIVATION && jetzt - lauf.stufe_seit >= 1000) {
        skript::maus_bewegen(320, 250);
        messung_starten(lauf.kurve);
        lauf.kurve_vorher = skript::seite();
        lauf.stufe = 4;
      }
      break;
    case 4:
      if (messung_fertig(lauf.kurve)) {
        lauf.kurve_nachher = skript::seite();
        lauf.stufe = 5;
        return false;
      }
      break;
    default: return false;
  }
  weiter_warten();
  return true;
}

// The curve's window on the motivation page differs between the two pictures.
bool kurve_bewegt(const std::vector<uint16_t>& vorher, const std::vector<uint16_t>& nachher) {
  const Hotspot_Element* p = Aufstellung_Element(AE_MOTIVATION_SEITE);
  if (p == nullptr || vorher.size() != 640u * 480u || nachher.size() != vorher.size()) return false;
  for (int y = p->y + 1; y < p->y + 1 + 158 && y < 480; ++y)
    for (int x = p->x + 250; x < p->x + 250 + 147 && x < 640; ++x)
      if (vorher[static_cast<size_t>(y) * 640 + x] != nachher[static_cast<size_t>(y) * 640 + x]) return true;
  return false;
}

TEST(TeamscreenRuheProgramm, AtHalfTimeTheStillScreenWritesNothingAndOnlyTheCurveMoves) {
  lauf = Lauf{};
  testhilfe::phasen_selbst = true;
  const testhilfe::Programmlauf l = testhilfe::schrittweise_laufen_lassen("teamscreen_ruhe", &weiter, 600000);
  ASSERT_EQ(l.ergebnis, 0) << l.log.substr(l.log.size() > 4000 ? l.log.size() - 4000 : 0);
  EXPECT_TRUE(l.fehlertexte.empty()) << l.fehlertexte.front();
  ASSERT_TRUE(lauf.ruhig.fertig) << "the team screen did not stand at the break (stage " << lauf.stufe << ")";
  ASSERT_EQ(lauf.bild_ruhig.size(), 640u * 480u);
  testhilfe::png_schreiben("teamscreen_ruhe.png", lauf.bild_ruhig.data(), 640, 480);
  // Over three seconds of the still line-up page: not one rectangle.
  EXPECT_EQ(lauf.ruhig.geschrieben, 0u) << lauf.ruhig.geschrieben * 1000 / kMessenMs
                                        << " writes per second of program time";

  // Its steps rest until the list's marks blink next (4 times a second), a
  // fraction of a second each: in a real window the loop sleeps.
  ASSERT_GT(lauf.ruhig.ruhe.schritte, 0u);
  EXPECT_GE(lauf.ruhig.ruhe.ms / lauf.ruhig.ruhe.schritte, 50u)
      << lauf.ruhig.ruhe.schritte << " steps asked " << lauf.ruhig.ruhe.ms << " ms of rest";

  ASSERT_TRUE(lauf.kurve.fertig) << "the motivation page was not reached";
  RecordProperty("schreiben_ruhig", static_cast<int>(lauf.ruhig.geschrieben));
  RecordProperty("schreiben_kurve", static_cast<int>(lauf.kurve.geschrieben));
  testhilfe::png_schreiben("teamscreen_ruhe_kurve.png", lauf.kurve_nachher.data(), 640, 480);
  // The sweep steps every 20 ms: it is drawn, and nothing like once a pass.
  EXPECT_GT(lauf.kurve.geschrieben, kMessenMs / 20 / 2);
  EXPECT_LE(lauf.kurve.geschrieben, kMessenMs / 20 + kMessenMs / 250 + 10)
      << lauf.kurve.geschrieben * 1000 / kMessenMs << " writes per second of program time";
  EXPECT_TRUE(kurve_bewegt(lauf.kurve_vorher, lauf.kurve_nachher));
  // Its steps rest too, never past the sweep's next step.
  EXPECT_GT(lauf.kurve.ruhe.ms, 0u);
  EXPECT_LE(lauf.kurve.ruhe.laengste, 20u);
}

}  // namespace
