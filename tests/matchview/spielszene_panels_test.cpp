// The name bar's line and the tactics panel's settings.
#include "matchview/spielszene_panels.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "graphics/bitmap.h"
#include "host/cp1252.h"
#include "host/skript.h"
#include "match/spielfeld.h"
#include "matchview/spielszene.h"
#include "platform/fenster.h"
#include "support/programm.h"

namespace {

TEST(SpielszenePanels, TheAttendanceShowsInFullBelowAThousandAndShortWithAThousandsPointAbove) {
  struct Fall {
    int32_t zuschauer;
    const char* ende;
  };
  const Fall faelle[] = {
      {0, "^tl02300 Zuschauer"},       {999, "^tl0230999 Zuschauer"},     {1000, "^tl02301.000 Zusch."},
      {12050, "^tl023012.050 Zusch."}, {100000, "^tl0230100.000 Zusch."},
  };
  for (const Fall& f : faelle) {
    char zeile[160];
    const int n = Spielszene_Anzeige_Zeile(zeile, sizeof zeile, 32767, 7, 5, 2, 1, f.zuschauer);
    const std::string z(zeile);
    EXPECT_EQ(n, static_cast<int>(z.size()));
    EXPECT_EQ(z, std::string("^c32767^tl00447:05^tz01502:1") + f.ende) << f.zuschauer;
  }
  // A line longer than its buffer is cut, never written past.
  char kurz[8];
  Spielszene_Anzeige_Zeile(kurz, sizeof kurz, 1, 0, 0, 0, 0, 12050);
  EXPECT_EQ(std::string(kurz), "^c00001");
}

class Taktik_Panel : public ::testing::Test {
 protected:
  void SetUp() override {
    s = std::make_unique<Spielfeld>();
    for (int seite = 0; seite < 2; ++seite) s->taktik_flags[seite][0] = s->taktik_flags[seite][1] = 1;
  }
  std::unique_ptr<Spielfeld> s;
};

TEST_F(Taktik_Panel, AChoiceStepsThroughItsThreeTextsAndBackAndTellsTheEngineOfTheChange) {
  std::string texte;
  for (int klick = 0; klick < 3; ++klick) {
    EXPECT_EQ(Spielszene_Taktik_Wahl_Klick(s.get(), 1, 7), 9);
    texte += std::string(Taktik_Wahl_Texte[7][s->taktik_wahl[1][7]]) + "|";
  }
  EXPECT_EQ(texte, std::string("Vor & zurück"_w) + "|Angreifen!|Verteidigen!|");
  EXPECT_EQ(s->taktik_flags[1][0], 0);
  EXPECT_EQ(s->taktik_flags[1][1], 1);
  // The other side and the other choices stay as they were.
  EXPECT_EQ(s->taktik_wahl[0][7], 0);
  EXPECT_EQ(s->taktik_flags[0][0], 1);
  for (int w = 0; w < 7; ++w) EXPECT_EQ(s->taktik_wahl[1][w], 0);
  EXPECT_EQ(Spielszene_Taktik_Wahl_Klick(s.get(), 1, 8), 0);
  EXPECT_EQ(Spielszene_Taktik_Wahl_Klick(s.get(), 2, 0), 0);

  Spielszene_Taktik_Wechsel_Klick(s.get(), 0);
  EXPECT_EQ(s->wechsel_auf_einmal[0], 1);
  EXPECT_EQ(s->taktik_flags[0][0], 0);
  Spielszene_Taktik_Wechsel_Klick(s.get(), 0);
  EXPECT_EQ(s->wechsel_auf_einmal[0], 0);
}

TEST_F(Taktik_Panel, TheCommitmentSliderSpansZeroToAHundredBetweenItsStops) {
  struct Fall {
    int32_t knopf;
    int32_t einsatz;
  };
  // The panel at x 100: the knob runs from 107 to 295 and stops there.
  const Fall faelle[] = {{107, 0}, {50, 0}, {201, 50}, {294, 99}, {295, 100}, {400, 100}};
  for (const Fall& f : faelle) {
    EXPECT_EQ(Spielszene_Einsatz_Schieben(s.get(), 0, 100, f.knopf), f.einsatz) << f.knopf;
    EXPECT_EQ(s->Einsatz[0], f.einsatz) << f.knopf;
  }
  EXPECT_EQ(s->taktik_flags[0][1], 0);
  EXPECT_EQ(s->taktik_flags[0][0], 1);
  // Where the value does not change, the engine is not told.
  s->taktik_flags[0][1] = 1;
  Spielszene_Einsatz_Schieben(s.get(), 0, 100, 500);
  EXPECT_EQ(s->taktik_flags[0][1], 1);
}

// The menu column takes a press once, also one that came and went between two
// frames, marks the panel as hit, and takes no second command from a button
// still held.
TEST(SpielszeneMenueSpalte, APressCountsOnceAndOnlyAfterTheButtonsWereReleased) {
  Bitmap* seite = Bitmap_Anlegen(640, 480, 16);
  Spielfeld_Werte werte{};
  const auto rahmen = [&](int nachrichten) {
    for (int i = 0; i < nachrichten; ++i) Win95_Nachricht_Holen();
    Spielszene.Menue_Befehl = KEIN_BEFEHL;
    Spielszene.Panel_Getroffen = 0;
    Spielszene_Panels_Maus();
    Spielszene_Menue_Spalte(seite, &werte, 0);
  };
  testhilfe::eingabe_neu();
  Spielszene_Zuruecksetzen();
  rahmen(0);
  // A click on the tactics button, pressed and released before the frame.
  host::skript::maus_bewegen(MENUE_SPALTE_X + 5, Menue_Knopf_Y[5] + 3);
  host::skript::maustaste(1, true);
  host::skript::maustaste(1, false);
  rahmen(3);
  EXPECT_EQ(Spielszene.Menue_Befehl, 6);
  EXPECT_EQ(Spielszene.Panel_Getroffen, 1);
  rahmen(0);
  EXPECT_EQ(Spielszene.Menue_Befehl, KEIN_BEFEHL);

  // Held down over the pause button: one command, however many frames.
  host::skript::maus_bewegen(MENUE_SPALTE_X + 20, Menue_Knopf_Y[8] + 25);
  host::skript::maustaste(1, true);
  rahmen(2);
  EXPECT_EQ(Spielszene.Menue_Befehl, 9);
  rahmen(0);
  EXPECT_EQ(Spielszene.Menue_Befehl, KEIN_BEFEHL);
  // Between the buttons nothing is pressed, but the column still has the pointer.
  host::skript::maustaste(1, false);
  host::skript::maus_bewegen(MENUE_SPALTE_X + 5, Menue_Knopf_Y[8] + 40);
  host::skript::maustaste(1, true);
  rahmen(3);
  EXPECT_EQ(Spielszene.Menue_Befehl, KEIN_BEFEHL);
  EXPECT_EQ(Spielszene.Panel_Getroffen, 1);

  testhilfe::eingabe_neu();
  Spielszene_Zuruecksetzen();
  Bitmap_Befreien(seite);
}

}  // namespace
