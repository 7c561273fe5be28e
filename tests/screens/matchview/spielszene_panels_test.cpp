// The name bar's line and the tactics panel's settings.
#include "screens/matchview/spielszene_panels.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "graphics/bitmap.h"
#include "host/cp1252.h"
#include "host/skript.h"
#include "match/spielfeld.h"
#include "screens/matchview/spielszene.h"
#include "screens/matchview/spielszene_tabelle.h"
#include "platform/fenster.h"
#include "support/programm.h"

namespace {

// The line is one string in which each ^tl or ^tz code carries four digits of position and the
// text follows directly, so "^tl00447:05" is position 0044 and then "7:05". The arguments 7 and 5
// give the clock, with the seconds padded to two digits, and 2 and 1 the score. The word is
// shortened from 1000 on: 999 keeps "Zuschauer", 1000 becomes "1.000 Zusch.".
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
  // Eight bytes hold seven characters and the terminator, which is exactly the colour code
  // "^c00001"; the colour is padded to five digits.
  Spielszene_Anzeige_Zeile(kurz, sizeof kurz, 1, 0, 0, 0, 0, 12050);
  EXPECT_EQ(std::string(kurz), "^c00001");
}

// Both flags of both sides start at 1, because the panel tells the engine of a change by clearing
// one to 0. Flag 0 belongs to the choices and the substitution switch, flag 1 to the commitment
// slider.
class Taktik_Panel : public ::testing::Test {
 protected:
  void SetUp() override {
    s = std::make_unique<Spielfeld>();
    for (int seite = 0; seite < 2; ++seite) s->taktik_flags[seite][0] = s->taktik_flags[seite][1] = 1;
  }
  std::unique_ptr<Spielfeld> s;
};

// A click returns 9 when it was taken and 0 when the choice or the side is out of range; the valid
// choices are 0 to 7 and the sides 0 and 1.
TEST_F(Taktik_Panel, AChoiceStepsThroughItsThreeTextsAndBackAndTellsTheEngineOfTheChange) {
  std::string texte;
  for (int klick = 0; klick < 3; ++klick) {
    EXPECT_EQ(Spielszene_Taktik_Wahl_Klick(s.get(), 1, 7), 9);
    // The text is read after the click, so the starting text is not the first one collected.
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

  // The substitution switch goes back and forth between 0 and 1 and clears the same flag as the
  // choices.
  Spielszene_Taktik_Wechsel_Klick(s.get(), 0);
  EXPECT_EQ(s->wechsel_auf_einmal[0], 1);
  EXPECT_EQ(s->taktik_flags[0][0], 0);
  Spielszene_Taktik_Wechsel_Klick(s.get(), 0);
  EXPECT_EQ(s->wechsel_auf_einmal[0], 0);
}

// The track is 295 - 107 = 188 wide and the value is the knob's share of it in percent, rounded
// down: 201 gives 94 of 188, so 50, and 294 gives 187 of 188, so 99. Positions outside are held at
// the nearer stop, as 50 is at 107.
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
  // The loop ended at 400, which is held at 295 just as 500 is, so the value stays 100 and the
  // flag set again above must survive.
  Spielszene_Einsatz_Schieben(s.get(), 0, 100, 500);
  EXPECT_EQ(s->taktik_flags[0][1], 1);
}

// The menu column takes a press once, also one that came and went between two
// frames, marks the panel as hit, and takes no second command from a button
// still held.
TEST(SpielszeneMenueSpalte, APressCountsOnceAndOnlyAfterTheButtonsWereReleased) {
  Bitmap* seite = Bitmap_Anlegen(640, 480, 16);
  Spielfeld_Werte werte{};
  // One frame: it takes the given number of waiting input messages, clears the command and the hit
  // mark so that only this frame's result is seen, then reads the mouse before the column
  // evaluates it. The count must match the events queued before the call, or some of them slip
  // into a later frame.
  const auto rahmen = [&](int nachrichten) {
    for (int i = 0; i < nachrichten; ++i) Win95_Nachricht_Holen();
    Spielszene.Menue_Befehl = KEIN_BEFEHL;
    Spielszene.Panel_Getroffen = 0;
    Spielszene_Panels_Maus();
    Spielszene_Menue_Spalte(seite, &werte, 0);
  };
  testhilfe::eingabe_neu();
  Spielszene_Zuruecksetzen();
  // A frame without input comes first, so that the next press follows released buttons.
  rahmen(0);
  // A click on the tactics button, pressed and released before the frame.
  host::skript::maus_bewegen(MENUE_SPALTE_X + 5, Menue_Knopf_Y[5] + 3);
  host::skript::maustaste(1, true);
  host::skript::maustaste(1, false);
  // Three messages: the move, the press and the release all arrive within this one frame.
  rahmen(3);
  // The command is the button's index plus one: button 5 gives 6, and the pause button 8 gives 9.
  EXPECT_EQ(Spielszene.Menue_Befehl, 6);
  EXPECT_EQ(Spielszene.Panel_Getroffen, 1);
  rahmen(0);
  EXPECT_EQ(Spielszene.Menue_Befehl, KEIN_BEFEHL);

  // Held down over the pause button: one command, however many frames.
  host::skript::maus_bewegen(MENUE_SPALTE_X + 20, Menue_Knopf_Y[8] + 25);
  host::skript::maustaste(1, true);
  rahmen(2);
  EXPECT_EQ(Spielszene.Menue_Befehl, 9);
  // No new message arrives, so the button still counts as held and must not give the command
  // again.
  rahmen(0);
  EXPECT_EQ(Spielszene.Menue_Befehl, KEIN_BEFEHL);
  // Between the buttons nothing is pressed, but the column still has the pointer.
  host::skript::maustaste(1, false);
  host::skript::maus_bewegen(MENUE_SPALTE_X + 5, Menue_Knopf_Y[8] + 40);
  host::skript::maustaste(1, true);
  rahmen(3);
  EXPECT_EQ(Spielszene.Menue_Befehl, KEIN_BEFEHL);
  EXPECT_EQ(Spielszene.Panel_Getroffen, 1);

  // The input and the scene are global, so both are reset here for the tests that run afterwards
  // in the same process.
  testhilfe::eingabe_neu();
  Spielszene_Zuruecksetzen();
  Bitmap_Befreien(seite);
}

TEST(SpielszeneStatistik, TheLineShowsTheDistanceInKilometresWithOneDecimalAndTheCounters) {
  struct Fall {
    int32_t strecke;  // tenths of a metre
    const char* km;
  };
  // 10000 tenths of a metre are one kilometre. The decimal is cut, not rounded: 9999 shows "0,9"
  // and 123456 shows "12,3". A negative distance shows as zero.
  const Fall faelle[] = {{0, "0,0"}, {9999, "0,9"}, {10000, "1,0"}, {123456, "12,3"}, {-50, "0,0"}};
  for (const Fall& f : faelle) {
    char zeile[256];
    Spielszene_Statistik_Zeile(zeile, sizeof zeile, 32767, "Meier", f.strecke, 31, 4, 12, 5);
    const std::string z(zeile);
    // Searching backwards from position 0 can only match at the very start, so this tests the
    // prefix.
    EXPECT_EQ(z.rfind("^c32767Meier^tl0110Laufpensum:^tr0200", 0), 0u) << z;
    // The "^tl" behind the number makes sure that no further digit follows the one decimal.
    EXPECT_NE(z.find(std::string("^tr0200") + f.km + "^tl"), std::string::npos) << f.strecke << ": " << z;
    EXPECT_NE(z.find("Pässe:"_w + std::string("^tl025031^tl0275") + "Fehlpässe:"_w + "^tl03404^tl0365" +
                     "Zweikämpfe:"_w + "^tl044012^tl0460, verloren:^tl05205"),
              std::string::npos)
        << z;
  }
}

// Player 3 stands for the home side and player 20 for the guests, whose places begin at 16. The
// numbered modes do not repeat the order of the plain ones: -1, -2, -3 are home, guests, both,
// while -5, -6, -7 are both, guests, home.
TEST(SpielszeneBeschriftung, EachModeLabelsItsSideAndTheNumberedModesAddTheNumber) {
  struct Fall {
    int8_t modus;
    bool heim, gast, nummer;
  };
  const Fall faelle[] = {
      {-1, true, false, false}, {-2, false, true, false}, {-3, true, true, false}, {-4, false, false, false},
      {-5, true, true, true},   {-6, false, true, true},  {-7, true, false, true},
  };
  for (const Fall& f : faelle) {
    bool nummer = false;
    EXPECT_EQ(Spielszene_Beschriftet(f.modus, 3, &nummer), f.heim) << int(f.modus);
    EXPECT_EQ(Spielszene_Beschriftet(f.modus, 20, &nummer), f.gast) << int(f.modus);
    EXPECT_EQ(nummer, f.nummer) << int(f.modus);
  }
  // Zero or more names one player only.
  bool nummer = false;
  EXPECT_TRUE(Spielszene_Beschriftet(20, 20, &nummer));
  EXPECT_FALSE(Spielszene_Beschriftet(20, 3, &nummer));
  // Mode 0 is the player at place 0, not a switched-off state; the guest at 16 must not be
  // labelled along with him.
  EXPECT_TRUE(Spielszene_Beschriftet(0, 0, &nummer));
  EXPECT_FALSE(Spielszene_Beschriftet(0, 16, &nummer));
}

// Bit 0x40 means hurt, and 0x100 and 0x200 both mean sent off and share one picture. Bit 0x10
// alone, a player on the pitch with nothing wrong, gives -1 for no picture.
TEST(SpielszeneMarker, AHurtPlayerShowsTheCrossAndOneSentOffTheRedCard) {
  EXPECT_EQ(Spielszene_Marker_Bild(0x10), -1);
  const int32_t kreuz = Spielszene_Marker_Bild(0x10 | 0x40);
  const int32_t karte = Spielszene_Marker_Bild(0x100);
  EXPECT_GE(kreuz, 0);
  EXPECT_GE(karte, 0);
  EXPECT_NE(kreuz, karte);
  EXPECT_EQ(Spielszene_Marker_Bild(0x200), karte);
  // Sent off outweighs hurt.
  EXPECT_EQ(Spielszene_Marker_Bild(0x40 | 0x200), karte);
}

// The marks are 0 and 1 for the home side's hurt and sent off, 2 and 3 for the guests'. Unlike the
// single player's marker, one state does not hide the other here: a guest with both gives 2 and 3.
TEST(SpielszeneMarker, TheCameraMarksEachSideWithAHurtOrSentOffPlayerOnThePitch) {
  struct Fall {
    int spieler;
    uint32_t status;
    std::vector<int32_t> marken;
  } faelle[] = {
      {3, 0x10, {}},           {3, 0x10 | 0x40, {0}},
      {3, 0x40, {}},  // hurt but already off the pitch
      {20, 0x10 | 0x200, {3}}, {20, 0x10 | 0x40 | 0x100, {2, 3}},
  };
  for (const Fall& f : faelle) {
    auto s = std::make_unique<Spielfeld>();
    // Everyone else is on the pitch and unhurt, so every mark found comes from the one player
    // changed below.
    for (Spielfeld_Spieler& sp : s->spieler) sp.status = 0x10;
    s->spieler[f.spieler].status = f.status;
    int32_t marken[4] = {-1, -1, -1, -1};
    const int n = Spielszene_Kamera_Marker_Bilder(s.get(), marken);
    EXPECT_EQ(std::vector<int32_t>(marken, marken + n), f.marken) << f.spieler << " " << f.status;
  }
  // Both sides at once: four marks, the home side's first.
  auto s = std::make_unique<Spielfeld>();
  s->spieler[1].status = 0x10 | 0x40;
  s->spieler[2].status = 0x10 | 0x100;
  // The guest sent off has the lower place than the hurt one, yet mark 2 must come before 3: the
  // order follows the marks, not the players.
  s->spieler[17].status = 0x10 | 0x200;
  s->spieler[18].status = 0x10 | 0x40;
  int32_t marken[4] = {};
  ASSERT_EQ(Spielszene_Kamera_Marker_Bilder(s.get(), marken), 4);
  EXPECT_EQ(std::vector<int32_t>(marken, marken + 4), (std::vector<int32_t>{0, 1, 2, 3}));
}

TEST(SpielszeneTabelle, ThePreviousPlaceIsFoundInThePreviousOrderOrShownAsADash) {
  // The index is the previous place and the value the table row that stood there, so row 4 at
  // index 2 was third. A -1 is a place without an entry.
  const int32_t vorher[5] = {2, 0, 4, -1, 1};
  struct Fall {
    int platz;
    int32_t zeile;
    const char* text;
  };
  // At place 3 the missing entry alone decides: row 1 could be found at index 4, but the dash is
  // shown all the same.
  const Fall faelle[] = {
      {0, 0, "2"},  // row 0 stood second
      {1, 2, "1"},  // row 2 stood first
      {2, 4, "3"},  // row 4 stood third
      {3, 1, "-"},  // no previous entry at this place
      {4, 3, "-"},  // an entry, but row 3 is nowhere in it
  };
  for (const Fall& f : faelle) {
    char text[8];
    Spielszene_Tabelle_Vorplatz(vorher, 5, f.platz, f.zeile, text, sizeof text);
    EXPECT_STREQ(text, f.text) << f.platz;
  }
  char text[8];
  // Without any previous order the dash is shown as well.
  Spielszene_Tabelle_Vorplatz(nullptr, 5, 0, 0, text, sizeof text);
  EXPECT_STREQ(text, "-");
}

// A finished match outweighs the shown one, and the shown one outweighs the manager's own colour:
// with all three set the row is 8, 8, 8.
TEST(SpielszeneTabelle, RowColoursFollowManagerShownMatchAndFinishedMatchTheLaterRuleWinning) {
  struct Fall {
    bool mensch, gezeigt, fertig;
    uint32_t r, g, b;
  };
  const Fall faelle[] = {
      {false, false, false, 15, 15, 15}, {true, false, false, 10, 10, 15}, {true, true, false, 14, 14, 0},
      {false, true, false, 14, 14, 0},   {true, true, true, 8, 8, 8},      {false, false, true, 8, 8, 8},
  };
  for (const Fall& f : faelle) {
    const Tabelle_Farbe c = Spielszene_Tabelle_Farbe(f.mensch, f.gezeigt, f.fertig);
    EXPECT_EQ(c.r, f.r);
    EXPECT_EQ(c.g, f.g);
    EXPECT_EQ(c.b, f.b);
  }
}

// The smaller height holds from 25 to 32 matches, and at 33 it is 12 again. With the second
// argument set the rows are lower throughout, and the step at 25 is again two, from 8 to 6.
TEST(SpielszeneTabelle, ResultRowsShrinkFromTwentyFiveMatchesOn) {
  EXPECT_EQ(Spielszene_Ergebnis_Zeilenhoehe(24, false), 12);
  EXPECT_EQ(Spielszene_Ergebnis_Zeilenhoehe(25, false), 10);
  EXPECT_EQ(Spielszene_Ergebnis_Zeilenhoehe(32, false), 10);
  EXPECT_EQ(Spielszene_Ergebnis_Zeilenhoehe(33, false), 12);
  EXPECT_EQ(Spielszene_Ergebnis_Zeilenhoehe(24, true), 8);
  EXPECT_EQ(Spielszene_Ergebnis_Zeilenhoehe(25, true), 6);
}

}  // namespace
