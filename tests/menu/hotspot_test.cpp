// Hot-spot lists on the headless screen: two overlapping elements, driven one
// input step per script item as their owner's frame loop drives them.
#include "menu/hotspot.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "bildschirm.h"
#include "graphics/bitmap.h"
#include "graphics/bitmap_formen.h"
#include "graphics/text.h"
#include "host/audio.h"
#include "menu/hilfe.h"
#include "platform/fenster.h"
#include "platform/sound.h"
#include "platform/timer.h"

namespace {

namespace skript = host::skript;

std::vector<int> klicks;  // the element's word, negative for the right button
std::vector<std::string> ereignisse;

Hotspot_Element element(int32_t x, int32_t y, int32_t z, int32_t wert) {
  Hotspot_Element e;
  e.x = x, e.y = y, e.breite = 100, e.hoehe = 60;
  e.z = z;
  e.wert = wert;
  e.gruppe = 1;
  e.links_klick = [](Hotspot_Element* h) { klicks.push_back(h->wert); };
  e.rechts_klick = [](Hotspot_Element* h) { klicks.push_back(-h->wert); };
  e.maus_rein = [](Hotspot_Element* h) { ereignisse.push_back("rein " + std::to_string(h->wert)); };
  e.maus_raus = [](Hotspot_Element* h) {
    ereignisse.push_back("raus " + std::to_string(h->wert) + " bei " + std::to_string(h->glow_stufe));
  };
  return e;
}

class Hotspots : public menu_test::Bildschirm_Mit_Installation {
 protected:
  void SetUp() override {
    Bildschirm_Mit_Installation::SetUp();
    klicks.clear();
    ereignisse.clear();
    a.naechstes = &b;
  }
  void TearDown() override {
    Hotspot_Grafik_Freigeben(&a, 0);
    Bildschirm_Mit_Installation::TearDown();
  }
  void laden() {
    ASSERT_EQ(Hotspot_Grafik_Laden(&a, 1), 1);
    Bitmap_Rechteck_Fuellen(a.bild, 0, 0, 100, 60, 0x07E0);
    Bitmap_Rechteck_Fuellen(b.bild, 0, 0, 100, 60, 0xF800);
  }
  void schritt() {
    Hotspot_Uhr_Setzen(Win95_Get_Zeit());
    Hotspot_Liste_Bearbeiten(&a);
  }
  // One step per script item, as the owner's loop pumps one message per frame,
  // and one more that sees where the last item's time has got to.
  void schritte() {
    while (skript::offen() > 0) schritt();
    schritt();
  }
  static std::vector<uint16_t> seite() {
    return std::vector<uint16_t>(Screen_Seiten.speicher, Screen_Seiten.speicher + 640 * 480);
  }
  static int32_t panel_breite() {
    int32_t breite = 0;
    return Hilfe_Panel_Lage(nullptr, nullptr, &breite, nullptr) ? breite : -1;
  }

  Hotspot_Element a = element(100, 100, 1, 1);  // under
  Hotspot_Element b = element(150, 120, 2, 2);  // over it where they meet
};

TEST_F(Hotspots, OnlyTheTopmostElementHoversAndAPressClicksOnce) {
  laden();
  skript::maus_bewegen(170, 130);  // where both lie
  skript::maustaste(1, true);
  skript::warten(30);  // held: no second click
  skript::warten(30);
  skript::maustaste(1, false);
  skript::maustaste(1, true);
  skript::maustaste(1, false);
  skript::maustaste(2, true);
  skript::maustaste(2, false);
  schritte();
  EXPECT_TRUE(b.flags2 & HOTSPOT2_UEBER);
  EXPECT_FALSE(a.flags2 & HOTSPOT2_UEBER);

  skript::maus_bewegen(110, 105);  // the lower one alone
  skript::maustaste(1, true);
  skript::maustaste(1, false);
  schritte();
  EXPECT_EQ(klicks, (std::vector<int>{2, 2, -2, 1}));
  EXPECT_EQ(ereignisse, (std::vector<std::string>{"rein 2", "raus 2 bei 0", "rein 1"}));
  EXPECT_FALSE(b.flags2 & HOTSPOT2_UEBER);

  // A disabled element is passed over: the one under it takes the click.
  b.zustand |= HOTSPOT_ZUSTAND_AUS;
  skript::klicken(170, 130);
  schritte();
  EXPECT_EQ(klicks.back(), 1);
}

TEST_F(Hotspots, HelpOpensAfterTwoSecondsAtRestAndMovingRestartsTheWait) {
  a.flags = HOTSPOT_HILFE;
  a.hilfe_text = [](Hotspot_Element*) -> const char* { return "Hilfe A"; };
  b.flags = HOTSPOT_HILFE;  // without a handler
  laden();
  skript::maus_bewegen(110, 105);
  skript::warten(1900);
  schritte();
  EXPECT_FALSE(Hilfe_Text_Aktiv());
  skript::maus_bewegen(111, 105);
  skript::warten(1900);
  schritte();
  EXPECT_FALSE(Hilfe_Text_Aktiv());
  skript::warten(200);
  schritte();
  ASSERT_TRUE(Hilfe_Text_Aktiv());
  EXPECT_EQ(panel_breite(), Text_Breite(Font_Get(3), "Hilfe A") + 8);

  // Onto the other element: the help closes, and the other one's comes in its time.
  skript::maus_bewegen(240, 170);
  schritte();
  EXPECT_FALSE(Hilfe_Text_Aktiv());
  skript::warten(2100);
  schritte();
  ASSERT_TRUE(Hilfe_Text_Aktiv());
  EXPECT_EQ(panel_breite(), Text_Breite(Font_Get(3), "Keine Hilfe vorhanden.") + 8);

  // A press closes it.
  skript::maustaste(1, true);
  schritte();
  EXPECT_FALSE(Hilfe_Text_Aktiv());
}

// Spoken help that cannot start (no sound for it) or has ended leaves no
// stream to serve: the passes that follow neither ask for one nor log it.
TEST_F(Hotspots, SpokenHelpWithoutASoundServesNoStreamInTheFollowingPasses) {
  host::audio_capture_begin();
  ASSERT_EQ(Sound_Init(), 1);
  a.flags = HOTSPOT_HILFE;
  a.sprachhilfe = 4;  // no speech file is open: nothing to play
  laden();
  skript::maus_bewegen(110, 105);
  skript::warten(HOTSPOT_SPRACHE_MS + 100);
  schritte();
  ASSERT_TRUE(Hilfe_Text_Aktiv());
  for (int i = 0; i < 5; ++i) {
    skript::warten(20);
    schritte();
  }
  EXPECT_FALSE(geloggt("Stream Sound: stream_fp?"));
  Hotspot_Liste_Hover_Zuruecksetzen(&a);
  Sound_DeInit();
  host::audio_capture_end();
}

// A list left still rests, with its owner's leave, until something of it is
// due: a step that finds no input waits that long for the next. A glow on
// its way keeps the pace of a step a millisecond; a help text coming is
// waited for to its moment; a held button looks often; input the owner's own
// loop took is taken up at once.
TEST_F(Hotspots, AStepWithoutInputRestsUntilSomethingOfTheListIsDue) {
  a.flags = HOTSPOT_GLUEHT | HOTSPOT_HILFE;
  laden();
  const auto ruhe = [this](uint32_t erlaubt) {
    Hotspot_Ruhe_Abholen();
    Hotspot_Ruhe_Erlauben(erlaubt);
    schritt();
    return Hotspot_Ruhe_Abholen();
  };
  skript::maus_bewegen(400, 400);  // beside both
  schritte();
  const Hotspot_Ruhe_Stand still = ruhe(HOTSPOT_RUHE_MS);
  EXPECT_EQ(still.schritte, 1u);
  EXPECT_EQ(still.ms, HOTSPOT_RUHE_MS);
  // Without the owner's leave (a running match, a cut-scene) and for the
  // step after the one it was given for: the 1 ms yield.
  EXPECT_EQ(ruhe(0).ms, 0u);
  Hotspot_Ruhe_Erlauben(HOTSPOT_RUHE_MS);
  schritt();
  schritt();
  EXPECT_EQ(Hotspot_Ruhe_Abholen().ms, HOTSPOT_RUHE_MS);

  skript::maus_bewegen(401, 400);
  ASSERT_EQ(Win95_Nachricht_Holen(), 1);  // the owner's loop takes the move
  EXPECT_EQ(ruhe(HOTSPOT_RUHE_MS).ms, 0u);
  EXPECT_EQ(ruhe(HOTSPOT_RUHE_MS).ms, HOTSPOT_RUHE_MS);

  skript::maus_bewegen(110, 105);
  schritt();  // takes the move: the glow starts
  std::vector<uint64_t> gluehen;
  for (int i = 0; i < 20 && a.glow_stufe < HOTSPOT_GLOW_MAX; ++i) gluehen.push_back(ruhe(5000).ms);
  EXPECT_EQ(gluehen, std::vector<uint64_t>(HOTSPOT_GLOW_MAX - 1, 0u));
  // The glow's frames took their time: the help comes two seconds after the
  // mouse came to rest, on the first step past them.
  const uint32_t faellig = a.hover_start + HOTSPOT_HILFE_MS + 1 - Win95_Get_Zeit();
  const uint64_t bis_hilfe = ruhe(5000).ms;
  EXPECT_LE(bis_hilfe, faellig);
  EXPECT_GE(bis_hilfe + 2, faellig);  // the step's own look takes a millisecond
  EXPECT_GT(bis_hilfe, HOTSPOT_RUHE_MS);
  EXPECT_EQ(ruhe(HOTSPOT_RUHE_MS).ms, HOTSPOT_RUHE_MS);
  skript::warten(static_cast<uint32_t>(bis_hilfe));
  schritte();
  ASSERT_TRUE(Hilfe_Text_Aktiv());
  EXPECT_EQ(ruhe(5000).ms, 5000u);  // nothing more to come

  skript::maustaste(1, true);
  schritte();
  EXPECT_EQ(ruhe(HOTSPOT_RUHE_MS).ms, HOTSPOT_RUHE_KURZ_MS);
  skript::maustaste(1, false);
  schritte();
}

TEST_F(Hotspots, TheGlowRisesOneLevelPerStepToNineAndFallsAfterTheMouseLeaves) {
  a.flags = HOTSPOT_GLUEHT | HOTSPOT_SICHTBAR;
  laden();
  // A halo tints the screen around the picture: black stays black.
  Bitmap_Rechteck_Fuellen(Screen_Seiten.seite[0], 0, 0, 640, 480, 0x4208);
  Hotspot_Liste_Blit(&a, Screen_Seiten.seite[0]);
  const std::vector<uint16_t> vorher = seite();

  std::vector<int> stufen;
  skript::maus_bewegen(110, 105);
  schritt();
  stufen.push_back(a.glow_stufe);
  for (int i = 0; i < 10; ++i) {
    schritt();
    stufen.push_back(a.glow_stufe);
  }
  EXPECT_EQ(stufen, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9}));
  EXPECT_NE(seite(), vorher);

  stufen.clear();
  skript::maus_bewegen(400, 400);
  schritt();
  stufen.push_back(a.glow_stufe);
  for (int i = 0; i < 9; ++i) {
    schritt();
    stufen.push_back(a.glow_stufe);
  }
  EXPECT_EQ(stufen, (std::vector<int>{8, 7, 6, 5, 4, 3, 2, 1, 0, 0}));
  // The mouse-over ends with the glow, and the screen around it is back.
  EXPECT_EQ(ereignisse, (std::vector<std::string>{"rein 1", "raus 1 bei 0"}));
  EXPECT_EQ(seite(), vorher);
}

TEST_F(Hotspots, ADraggedPictureFollowsTheMouseAndTheDropPutsTheScreenBack) {
  static int gestartet = 0, gestoppt = 0;
  gestartet = gestoppt = 0;
  b.flags = HOTSPOT_SICHTBAR;
  b.flags2 = HOTSPOT2_ZIEHBAR;
  b.zieh_start = [](Hotspot_Element*) { ++gestartet; };
  b.ziehen = [](Hotspot_Element* e, int32_t x, int32_t y) { e->x = x, e->y = y; };
  b.zieh_stop = [](Hotspot_Element*) { ++gestoppt; };
  laden();
  Hotspot_Liste_Blit(&a, Screen_Seiten.seite[0]);
  const std::vector<uint16_t> vorher = seite();

  skript::maus_bewegen(160, 130);  // 10 in and down from its corner
  skript::maustaste(1, true);
  skript::maus_bewegen(300, 300);
  schritte();
  EXPECT_EQ(gestartet, 1);
  EXPECT_EQ(b.x, 290);
  EXPECT_EQ(b.y, 290);
  EXPECT_EQ(Screen_Seiten.speicher[320 * 640 + 340], 0xF800);
  // While it is dragged, the element under the mouse starts no mouse-over and takes no click.
  skript::maus_bewegen(120, 110);
  schritte();
  EXPECT_EQ(ereignisse, (std::vector<std::string>{"rein 2"}));

  skript::maustaste(1, false);
  schritte();
  EXPECT_EQ(gestoppt, 1);
  EXPECT_EQ(seite(), vorher);
  EXPECT_EQ(klicks, (std::vector<int>{2}));
}

TEST_F(Hotspots, LoadingTakesItsGroupAndAPictureMissingFreesTheList) {
  Hotspot_Element titel = element(0, 0, 0, 3);
  titel.resfile = 0, titel.bild_nummer = 3691, titel.breite = titel.hoehe = -1;
  titel.flags = HOTSPOT_BILDGROESSE | HOTSPOT_KOPIE;
  titel.gruppe = 2 | 4;
  b.naechstes = &titel;
  ASSERT_EQ(Hotspot_Grafik_Laden(&a, 2), 1);
  EXPECT_EQ(a.bild, nullptr);
  EXPECT_EQ(titel.breite, 640);
  EXPECT_EQ(titel.hoehe, 480);
  ASSERT_NE(titel.bild2, nullptr);
  EXPECT_NE(titel.bild2, titel.bild);
  Hotspot_Grafik_Freigeben(&a, 2);
  EXPECT_EQ(titel.bild, nullptr);

  // A picture that is not there: nothing of the group stays loaded.
  b.gruppe = 1 | 2;
  b.resfile = 0, b.bild_nummer = 3693;
  EXPECT_EQ(Hotspot_Grafik_Laden(&a, 1), 0);
  EXPECT_EQ(a.bild, nullptr);
  EXPECT_EQ(b.bild, nullptr);
  b.naechstes = nullptr;
}

}  // namespace
