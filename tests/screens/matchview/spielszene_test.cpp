// The match view's frame and the drawing of its actors: commands recorded in
// one frame and carried out in the next, the steering and label commands, the
// picture hold, the placement of a picture in a view.
#include "screens/matchview/spielszene.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/mauszeiger.h"
#include "graphics/resfile.h"
#include "graphics/screen.h"
#include "graphics/sprite.h"
#include "host/audio.h"
#include "host/skript.h"
#include "host/video.h"
#include "match/spielfeld.h"
#include "match/spielansicht.h"
#include "match/spielfeld_masse.h"
#include "screens/matchview/spielszene_akteure.h"
#include "match/spielszene_ereignisse.h"
#include "match/spielszene_ressourcen.h"
#include "match/stadion_sound.h"
#include "menu/menue.h"
#include "platform/fenster.h"
#include "platform/haken.h"
#include "platform/liste.h"
#include "platform/sound.h"
#include "support/programm.h"
#include "support/umgebung.h"

namespace {

TEST(Spielszene, TheSteeringCommandsWriteTheirActionCodeAndSayWhatTheyAsk) {
  struct Fall {
    int befehl;
    uint8_t code;
    const char* text;
  } faelle[] = {
      {1, 4, "Lauf nach links oben!"},
      {2, 5, "Lauf nach links!"},
      {3, 6, "Lauf nach links unten!"},
      {4, 1, "Lauf nach rechts oben!"},
      {5, 2, "Lauf nach rechts!"},
      {6, 3, "Lauf nach rechts unten!"},
      {7, 13, "Schiess!"},
      {8, 10, "Pass nach links oben!"},
      {9, 11, "Pass nach links!"},
      {10, 12, "Pass nach links unten!"},
      {11, 7, "Pass nach rechts oben!"},
      {12, 8, "Pass nach rechts!"},
      {13, 9, "Pass nach rechts unten!"},
      {14, 13, "Schiess!"},
  };
  for (const Fall& f : faelle) {
    const Spielszene_Steuerung* s = Spielszene_Steuer_Befehl(f.befehl);
    ASSERT_NE(s, nullptr) << f.befehl;
    EXPECT_EQ(s->code, f.code) << f.befehl;
    EXPECT_STREQ(s->text, f.text) << f.befehl;
  }
  EXPECT_EQ(Spielszene_Steuer_Befehl(0), nullptr);
  EXPECT_EQ(Spielszene_Steuer_Befehl(15), nullptr);
}

TEST(Spielszene, AWideViewStartsItsWindowHalfwayLeftOfTheCameraButNeverLeftOfThePicture) {
  struct Fall {
    int32_t typ, scroll_x, scroll_y, x, y;
  } faelle[] = {
      {ANSICHT_VOLL, 900, 150, 900, 150}, {ANSICHT_BREIT, 0, 150, 0, 75},      {ANSICHT_BREIT, 319, 10, 0, 5},
      {ANSICHT_BREIT, 322, 10, 1, 5},     {ANSICHT_BREIT, 1000, 190, 340, 95}, {ANSICHT_VIERTEL, 1000, 190, 500, 95},
  };
  for (const Fall& f : faelle) {
    int32_t x = -1, y = -1;
    Spielszene_Fenster(f.typ, f.scroll_x, f.scroll_y, &x, &y);
    EXPECT_EQ(x, f.x) << f.typ << " at " << f.scroll_x;
    EXPECT_EQ(y, f.y) << f.typ << " at " << f.scroll_x;
  }
  // The wide view's window ends at the picture's right edge: the camera is
  // held back so far that it does, and not before.
  const int32_t grenze = (ANSICHT_BILD_BREITE_HALB - 603 + 160) * 2;
  EXPECT_EQ(Spielszene_Breit_Begrenzen(SZENE_SCROLL_MAX_X, ANSICHT_BILD_BREITE_HALB, 603), grenze);
  EXPECT_EQ(Spielszene_Breit_Begrenzen(grenze, ANSICHT_BILD_BREITE_HALB, 603), grenze);
  EXPECT_EQ(Spielszene_Breit_Begrenzen(grenze - 2, ANSICHT_BILD_BREITE_HALB, 603), grenze - 2);
  int32_t x = 0, y = 0;
  Spielszene_Fenster(ANSICHT_BREIT, grenze, 0, &x, &y);
  EXPECT_EQ(x + 603, ANSICHT_BILD_BREITE_HALB);
}

TEST(Spielszene, APlayersPictureIsHeldOnlyAtEighteenFramesASecondOrMore) {
  auto s = std::make_unique<Spielfeld>();
  // The first frame chooses afresh and holds it for 70 units.
  Spielszene_Bildwahl w = Spielszene_Bild_Halten(s.get(), 3, 1, 0, 2, 25, 1000);
  EXPECT_EQ((std::array<int32_t, 3>{w.animation, w.bild, w.richtung}), (std::array<int32_t, 3>{1, 0, 2}));
  struct Fall {
    int32_t fps;
    uint32_t uhr;
    int32_t animation, bild, richtung;
    std::array<int32_t, 3> gezeigt;
  } faelle[] = {
      {18, 1030, 1, 3, 2, {1, 0, 2}},  // held: same animation and direction, hold running
      {17, 1030, 1, 3, 2, {1, 3, 2}},  // too slow: every frame shows the current one
      {25, 1040, 1, 4, 5, {1, 4, 5}},  // turned: chosen afresh (and held from now)
      {25, 1100, 1, 6, 5, {1, 4, 5}},  // within the new hold
      {25, 1110, 1, 6, 5, {1, 6, 5}},  // the hold ran out
      {25, 1120, 7, 0, 5, {7, 0, 5}},  // another animation
  };
  for (const Fall& f : faelle) {
    w = Spielszene_Bild_Halten(s.get(), 3, f.animation, f.bild, f.richtung, f.fps, f.uhr);
    EXPECT_EQ((std::array<int32_t, 3>{w.animation, w.bild, w.richtung}), f.gezeigt) << f.fps << " fps at " << f.uhr;
  }
}

// The ball high in the air over a point nearer the viewer than a player
// stands is drawn after him, though its picture stands higher on the screen;
// on the ground the nearer of two is drawn later.
TEST(Spielszene, ActorsAreDrawnByTheDepthOfTheGroundUnderThem) {
  auto s = std::make_unique<Spielfeld>();
  const int ball = AKTEUR_BALL, spieler = 3, anderer = 4;
  s->akteur[ball].x = 5000, s->akteur[ball].y = 3500, s->akteur[ball].hoehe = 600;
  s->akteur[spieler].x = 5000, s->akteur[spieler].y = 3300;
  s->akteur[anderer].x = 5000, s->akteur[anderer].y = 3200;
  int32_t bx = 0, by = 0, sx = 0, sy = 0;
  Spielfeld_Nach_Screen_Klein(s.get(), 5000, 3500, 600, &bx, &by);
  Spielfeld_Nach_Screen_Klein(s.get(), 5000, 3300, 0, &sx, &sy);
  ASSERT_LT(by, sy) << "the fixture's ball must stand higher on the screen";
  EXPECT_GT(Spielszene_Tiefe(*s, ball), Spielszene_Tiefe(*s, spieler));
  EXPECT_GT(Spielszene_Tiefe(*s, spieler), Spielszene_Tiefe(*s, anderer));
  // The same in the turned orientation.
  s->Ansicht_Gedreht = 1;
  EXPECT_GT(Spielszene_Tiefe(*s, ball), Spielszene_Tiefe(*s, spieler));
  EXPECT_EQ(Spielszene_Tiefe(*s, -1), 0);
}

TEST(Spielszene, ATiredPlayersMarkBlinksFastBelow2000AndSlowlyBelowAThird) {
  struct Fall {
    int32_t kraft;
    bool schnell, langsam, zeichen;
  } faelle[] = {
      {1999, true, false, true}, {1999, false, true, false}, {3000, false, true, true},  {3000, true, false, false},
      {3333, false, true, true}, {3334, false, true, false}, {10000, true, true, false},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(Spielszene_Muede_Zeichen(f.kraft, f.schnell, f.langsam), f.zeichen)
        << f.kraft << " " << f.schnell << f.langsam;
}

// Two matches in two wide views with the page open and the installation's
// pictures loaded; the frame runs as the match module calls it.
class Spielszene_Frame_Test : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(host::window_create("Veltra test")); }
  void SetUp() override {
    testhilfe::eingabe_neu();
    ASSERT_EQ(Screen_Oeffnen(640, 480, 16), 1);
    for (int zeile : {0, 2}) {
      const std::string datei = zeile == 0 ? "/resfile/resf_scr.res" : "/resfile/werbung.res";
      Resource_Datei_Tabelle[zeile].handle = Init_ResFile_Zeile((testhilfe::demo_app() + datei).c_str(), zeile);
      ASSERT_GE(Resource_Datei_Tabelle[zeile].handle, 0);
    }
    // The matches run in the match module's list, where the view finds them by id.
    ASSERT_TRUE(Spielfeld_Init());
    for (int i = 0; i < 2; ++i) {
      auto s = std::make_unique<Spielfeld>();
      s->spiel = 10 + i;
      s->team[0] = s->team[1] = -1;
      for (Spielfeld_Spieler& sp : s->spieler) sp.nummer = -1;
      Liste_Neues_Element(&Spielfeld_Modul.liste, Liste_Letztes_Element(&Spielfeld_Modul.liste), s.get(),
                          sizeof(Spielfeld), static_cast<uint32_t>(s->spiel));
      zeiger.push_back(Spielfeld_Zeiger(10 + i));
      ASSERT_NE(zeiger.back(), nullptr);
    }
    ASSERT_EQ(Spielszenen_Laden(), 1);
    Spielszene_Ansichten_Setzen(zeiger.data(), 2);
    Spielszene_Zuruecksetzen();
    werte = Spielfeld_Werte{};
  }
  void TearDown() override {
    Spielszene_Zuruecksetzen();
    Spielszenen_Freigeben();
    Spielfeld_Exit();
    for (int zeile : {0, 2}) {
      if (Resource_Datei_Tabelle[zeile].handle >= 0) DeInit_ResFile(Resource_Datei_Tabelle[zeile].handle);
      Resource_Datei_Tabelle[zeile].handle = -1;
    }
    Screen_Schliessen();
    testhilfe::eingabe_neu();
  }
  void frame() { Spielszene_Frame(zeiger[0], &werte, 0); }
  static void maus(int x, int y, bool gedrueckt) {
    host::skript::maus_bewegen(x, y);
    host::skript::maustaste(1, gedrueckt);
    while (host::skript::offen() > 0) Win95_Nachricht_Holen();
  }
  std::vector<Spielfeld*> zeiger;
  Spielfeld_Werte werte{};
};

TEST_F(Spielszene_Frame_Test, AClickOnAPanelDoesNotAlsoActivateTheViewBelowInTheNextFrame) {
  frame();
  ASSERT_EQ(Spielszene_Aktive_Ansicht(), 0);
  // A panel had the mouse when the button went down over the lower view.
  maus(300, 350, true);
  Spielszene.Panel_Getroffen = 1;
  frame();
  EXPECT_EQ(Spielszene_Aktive_Ansicht(), 0);
  // In the frame after it the click is the view's.
  frame();
  EXPECT_EQ(Spielszene_Aktive_Ansicht(), 2);
  maus(300, 350, false);
}

// A frame looks at the window's messages twice, as the panels read the
// mouse and as a left click may activate a view, and the right click that
// opens the match picker is read from the panels' look: a shown match is
// paced against what those looks take (the clock's waits among them), and
// a further look would take the next item meant for later.
TEST_F(Spielszene_Frame_Test, AFrameLooksAtTheWindowsMessagesTwice) {
  frame();
  for (int i = 0; i < 8; ++i) host::skript::warten(10);
  for (int i = 0; i < 3; ++i) {
    const std::size_t vorher = host::skript::offen();
    frame();
    EXPECT_EQ(vorher - host::skript::offen(), 2u) << "frame " << i;
  }
  while (host::skript::offen() > 0) Win95_Nachricht_Holen();
}

TEST_F(Spielszene_Frame_Test, CommandsActOnTheActiveViewNextFrameAndAreDroppedWithoutOne) {
  frame();
  Spielszene.Steuer_Befehl = 7;
  frame();
  EXPECT_EQ(zeiger[0]->steuerung, 13);
  EXPECT_STREQ(Spielansichten[0].Meldung, "Schiess!");
  EXPECT_EQ(Spielszene.Steuer_Befehl, KEIN_BEFEHL);

  // The label mode steps down through its eight values and round again.
  std::vector<int> modi;
  for (int i = 0; i < 9; ++i) {
    Spielszene.Menue_Befehl = 4;
    frame();
    modi.push_back(zeiger[0]->spieler_beschriftung);
  }
  EXPECT_EQ(modi, (std::vector<int>{-1, -2, -3, -4, -5, -6, -7, 0, -1}));

  // Pause and fast motion are the module's flags.
  Spielszene.Menue_Befehl = 9;
  frame();
  EXPECT_EQ(werte.Pause, 1);
  Spielszene.Menue_Befehl = 7;
  frame();
  EXPECT_EQ(werte.Zeitraffer, 1);

  for (Spielansicht& a : Spielansichten) a.Aktiv = 0;
  zeiger[0]->steuerung = 0;
  Spielszene.Steuer_Befehl = 7;
  Spielszene.Menue_Befehl = 12;
  frame();
  EXPECT_EQ(zeiger[0]->steuerung, 0);
  EXPECT_EQ(werte.Ansicht_Verlassen, 0);
  EXPECT_EQ(Spielszene.Steuer_Befehl, KEIN_BEFEHL);
  EXPECT_EQ(Spielszene.Menue_Befehl, KEIN_BEFEHL);
}

TEST_F(Spielszene_Frame_Test, TheEventsWindowFollowsItsTitleBarAndClosesWithItsButton) {
  frame();
  Spielszene.Menue_Befehl = 2;
  frame();
  ASSERT_EQ(Spielansichten[0].Ticker_An, 1);
  Ereignisse_Fenster& f = Ereignisse_Fenster_Holen();
  f = Ereignisse_Fenster{};
  frame();
  // No goals or cards yet: one line in a list of 24 pixels.
  EXPECT_EQ(f.listen_hoehe, EREIGNISSE_LEER_HOEHE);
  // Dragged by the title bar far to the right, it stops left of the menu column.
  maus(f.x + 100, f.y - 10, true);
  frame();
  maus(f.x + 100 + 400, f.y - 10 + 30, true);
  frame();
  maus(f.x + 100, f.y - 10, false);
  frame();
  EXPECT_EQ(f.x, 613 - (EREIGNISSE_BREITE + 10));
  EXPECT_EQ(f.y, 150);
  // Pressing on the list moves nothing; the close button switches it off.
  maus(f.x + 50, f.y + 10, true);
  maus(f.x + 60, f.y + 12, true);
  frame();
  maus(f.x + 60, f.y + 12, false);
  EXPECT_EQ(f.x, 613 - (EREIGNISSE_BREITE + 10));
  frame();
  maus(f.x + EREIGNISSE_SCHLIESSEN_X + 5, f.y + f.listen_hoehe + 5, true);
  frame();
  maus(f.x + EREIGNISSE_SCHLIESSEN_X + 5, f.y + f.listen_hoehe + 5, false);
  EXPECT_EQ(Spielansichten[0].Ticker_An, 0);
}

TEST_F(Spielszene_Frame_Test, TurningAMatchShownInTwoViewsTurnsBothAndTheirProjection) {
  Spielansichten[2].Spiel_Id = zeiger[0]->spiel;
  Spielansichten[2].Eingerichtet = 0;
  frame();
  ASSERT_EQ(Spielansichten[0].Hintergrund, Spielansichten[2].Hintergrund);
  const int32_t vorher = Spielansichten[0].Hintergrund;
  Spielszene.Menue_Befehl = 3;
  frame();
  EXPECT_EQ(zeiger[0]->rasen_variante, 1);
  EXPECT_EQ(zeiger[0]->Ansicht_Gedreht, 1);
  EXPECT_EQ(Spielansichten[0].Hintergrund, vorher + 1);
  EXPECT_EQ(Spielansichten[2].Hintergrund, vorher + 1);
  // A scene being replayed is not turned.
  Spielszene.Menue_Befehl = 3;
  Spielszene_Frame(zeiger[0], &werte, 1);
  EXPECT_EQ(zeiger[0]->rasen_variante, 1);
}

// A picture drawn in a quarter view over its right edge is cut at the view's
// width; mirrored, its right half is what shows on the left.
TEST_F(Spielszene_Frame_Test, AMirroredPictureOverTheRightEdgeOfAQuarterIsCutThereTheRightWayRound) {
  // Slot 1 is a quarter beside the upper wide view.
  Spielszene_Rechtecke_Setzen(1);
  const Spielansicht& a = Spielansichten[1];
  ASSERT_EQ(a.Breite, 300);
  Spielansichten[1].Spielfeld = zeiger[1];
  zeiger[1]->Scroll_Position[0] = zeiger[1]->Scroll_Position[1] = 0;
  Bitmap* b = Bitmap_Anlegen(10, 2, 16);
  auto* px = reinterpret_cast<uint16_t*>(b->pixel);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 10; ++x) px[y * 10 + x] = x < 5 ? 0x1111 : 0x2222;
  Sprite* sp = Bitmap_Packen(b, 0, 0, 10, 2);
  Bitmap_Befreien(b);
  ASSERT_NE(sp, nullptr);
  Bitmap* l = Spielszene_Leinwand(1);
  ASSERT_NE(l, nullptr);
  const auto zeile = [&](int y) {
    std::vector<uint16_t> r;
    for (int x = 290; x < 300; ++x) r.push_back(reinterpret_cast<uint16_t*>(l->pixel)[y * l->breite + x]);
    return r;
  };
  // In a quarter the view starts at half the scroll position: 0 here.
  std::fill(reinterpret_cast<uint16_t*>(l->pixel), reinterpret_cast<uint16_t*>(l->pixel) + l->breite * l->hoehe, 0);
  Spielszene_Sprite_Zeichnen(sp, 1, 295, 100);
  EXPECT_EQ(zeile(100), (std::vector<uint16_t>{0, 0, 0, 0, 0, 0x1111, 0x1111, 0x1111, 0x1111, 0x1111}));
  std::fill(reinterpret_cast<uint16_t*>(l->pixel), reinterpret_cast<uint16_t*>(l->pixel) + l->breite * l->hoehe, 0);
  sp->gespiegelt = 1;
  // Mirrored, the picture's left edge lies its width left of the position.
  Spielszene_Sprite_Zeichnen(sp, 1, 305, 100);
  EXPECT_EQ(zeile(100), (std::vector<uint16_t>{0, 0, 0, 0, 0, 0x2222, 0x2222, 0x2222, 0x2222, 0x2222}));
  EXPECT_EQ(zeile(99), (std::vector<uint16_t>(10, 0)));
  Sprite_Befreien(sp);
}

// The frame with the mixer and the pointer set on: what a click sounds like and
// which pointer the mouse shows.
class Spielszene_Frame_Klang_Test : public Spielszene_Frame_Test {
 protected:
  void SetUp() override {
    host::audio_capture_begin();
    ASSERT_EQ(Sound_Init(), 1);
    Spielszene_Frame_Test::SetUp();
    Mauszeiger_Laden(Resource_Datei_Tabelle[0].handle);
  }
  void TearDown() override {
    Mauszeiger_Alle_Befreien();
    Spielszene_Frame_Test::TearDown();
    Sound_DeInit();
    host::audio_capture_end();
  }
};

TEST_F(Spielszene_Frame_Klang_Test, TheEventsWindowShowsItsPointersAndClicksWhenClosed) {
  frame();
  Spielszene.Menue_Befehl = 2;
  frame();
  Ereignisse_Fenster& f = Ereignisse_Fenster_Holen();
  f = Ereignisse_Fenster{};
  frame();
  ASSERT_EQ(Spielansichten[0].Ticker_An, 1);
  const int32_t klick = Stadion_Sounds[13].Sample;
  ASSERT_GE(klick, 0);
  struct Fall {
    int x, y, zeiger;
    const char* wo;
  } faelle[] = {
      {f.x + 100, f.y - 10, EREIGNISSE_ZEIGER_TITEL, "title bar"},
      {f.x + 60, f.y + 10, EREIGNISSE_ZEIGER_FENSTER, "list"},
      {f.x + 60, f.y - 100, 0, "outside"},
      {f.x + 150, f.y + 10, EREIGNISSE_ZEIGER_FENSTER, "list again"},
  };
  for (const Fall& c : faelle) {
    maus(c.x, c.y, false);
    frame();
    EXPECT_EQ(Mauszeiger_Aktuell(), c.zeiger) << c.wo;
  }
  // Over the window the mouse is the window's: the view below takes no click.
  EXPECT_EQ(Spielszene.Panel_Getroffen, 1);
  EXPECT_FALSE(Sound_Laeuft(klick));
  maus(f.x + EREIGNISSE_SCHLIESSEN_X + 5, f.y + f.listen_hoehe + 5, true);
  frame();
  maus(f.x + EREIGNISSE_SCHLIESSEN_X + 5, f.y + f.listen_hoehe + 5, false);
  EXPECT_EQ(Spielansichten[0].Ticker_An, 0);
  EXPECT_TRUE(Sound_Laeuft(klick));
  // Closed, the window gives the arrow back.
  frame();
  EXPECT_EQ(Mauszeiger_Aktuell(), 0);
}

int32_t disk_anforderung = 0;
int8_t disk_merken(int32_t anforderung) {
  disk_anforderung = anforderung;
  return 1;
}

TEST_F(Spielszene_Frame_Test, TheMenuColumnsDiskButtonsAskTheGameLoopForTheLoadAndSaveDialogs) {
  Haken_Fuer disk(Menue_Spiel_Haken.Disk_Anforderung, &disk_merken);
  frame();
  for (auto [befehl, anforderung] : {std::pair{10, 1}, std::pair{11, 2}}) {
    disk_anforderung = 0;
    Spielszene.Menue_Befehl = befehl;
    frame();
    EXPECT_EQ(disk_anforderung, anforderung) << befehl;
    // The dialog comes over the page: the next frame draws the view whole.
    EXPECT_EQ(Spielszene.Neu_Laden, 1) << befehl;
    frame();
    EXPECT_EQ(Spielszene.Neu_Laden, 0) << befehl;
  }
}

// A name bar's club name: whole when it fits, else cut with "..." at its end.
TEST(Spielszene, ANameTooLongForItsBarEndsInDots) {
  const auto messen = [](const char* t) { return static_cast<int32_t>(std::string(t).size()) * 5; };
  struct Fall {
    const char* name;
    int32_t breite;
    const char* bar;
  };
  const Fall faelle[] = {
      {"FC Arvenbrueck", 70, "FC Arvenbrueck"},  // 70 pixels: fits
      {"FC Arvenbrueck", 69, "FC Arvenbr..."},   // 13 characters with the dots
      {"FC Arvenbrueck", 30, "FC..."},           // no blank before the dots
      {"FC Arvenbrueck", 15, ""},                // not one letter with them
      {"", 10, ""},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(Spielansicht_Name_Kuerzen(f.name, f.breite, messen), f.bar) << f.name << " " << f.breite;
}

}  // namespace
