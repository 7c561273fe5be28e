// Help panels: their size and place for each form of text, one panel at a
// time, the screen given back when they close, pictures taken only when they
// were handed over; and the checks before spoken help plays.
#include "menu/hilfe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bildschirm.h"
#include "graphics/bitmap.h"
#include "graphics/bitmap_formen.h"
#include "graphics/resf_schreiber.h"
#include "graphics/text.h"
#include "menu/menue_zeichnen.h"
#include "platform/le_bytes.h"
#include "host/audio.h"
#include "platform/sound.h"
#include "support/umgebung.h"
#include "support/wav.h"
#include "platform/haken.h"
#include "graphics/haken.h"

namespace {

using namespace menu_test;

class Hilfe : public Bildschirm_Mit_Installation {
 protected:
  void TearDown() override {
    Hilfe_Text_Schliessen(1);
    Bildschirm_Mit_Installation::TearDown();
  }
  static void maus(int x, int y) {
    skript::maus_bewegen(x, y);
    Win95_Nachricht_Holen();
  }
  struct Lage {
    int x = -1, y = -1, w = -1, h = -1;
  };
  static Lage zeigen(const std::string& text, int x = -1, int y = -1, int lautsprecher = 0) {
    Hilfe_Text_Ausgabe(text.c_str(), x, y, lautsprecher, 1);
    Lage l;
    Hilfe_Panel_Lage(&l.x, &l.y, &l.w, &l.h);
    Hilfe_Text_Schliessen(1);
    return l;
  }
};

TEST_F(Hilfe, PanelSizeAndPlaceFollowTheTextAndTheMouse) {
  Font* f = Font_Get(3);
  const std::string drei = "Erste^lZweite^lDritte^lVierte";
  maus(100, 200);
  Lage l = zeigen(drei);
  EXPECT_EQ(l.h, 44);
  EXPECT_EQ(l.w, Text_Breite(f, drei.c_str()) + 8);
  EXPECT_EQ(l.x, 96);
  EXPECT_EQ(l.y, 228);
  // Below row 450 the panel goes above the mouse.
  maus(100, 460);
  EXPECT_EQ(zeigen(drei).y, 428);
  // The speaker symbol makes room for itself.
  EXPECT_EQ(zeigen(drei, 50, 50, 1).w, Text_Breite(f, drei.c_str()) + 18);
  // Kept on the screen, a little of the page left beside it at the edge.
  l = zeigen("Rechts unten", 630, 478);
  EXPECT_EQ(l.x + l.w, 636);
  EXPECT_EQ(l.y + l.h, 476);
  EXPECT_EQ(zeigen("Links oben", -30, -20).x, 0);
  EXPECT_EQ(Hilfe_Zeilen_Zaehlen(""), 0);
  EXPECT_EQ(Hilfe_Zeilen_Zaehlen(drei.c_str()), 3);
}

std::vector<std::string> gezeichnet;
void beobachten(const char* text) { gezeichnet.emplace_back(text); }

TEST_F(Hilfe, AClubTextIsAtMost200PixelsWideAndCutsWhatIsWider) {
  std::string rest = "Ein langer Text ueber den Verein";
  while (Text_Breite(Font_Get(3), rest.c_str()) < 300) rest += " und noch mehr";
  const std::string text = std::string("\xB0vh0003") + rest + "^lZweiter Absatz";
  gezeichnet.clear();
  Lage l;
  {
    Haken_Fuer h(Text_Beobachter, &beobachten);
    l = zeigen(text, 10, 10);
  }
  EXPECT_EQ(l.w, HILFE_VEREIN_BREITE_MAX);
  // The panel keeps the text's own lines: the long one runs past the edge.
  EXPECT_EQ(l.h, 10 * 1 + 60);
  ASSERT_FALSE(gezeichnet.empty());
  EXPECT_EQ(gezeichnet.back(), "^c65535" + rest + "^lZweiter Absatz");
  EXPECT_EQ(zeigen("\xB0vh0003Kurz", 10, 10).w, Text_Breite(Font_Get(3), "Kurz") + 8);
}

// What the competitions' hook was asked to draw.
struct Verein_Aufruf {
  int team = -1, x = -1, y = -1, breite = 0;
};
Verein_Aufruf verein_aufruf;
void verein_zeichnen(Bitmap* bild, int team, int x, int y) {
  verein_aufruf = {team, x, y, bild ? bild->breite : 0};
  if (bild) Bitmap_Rechteck_Fuellen(bild, x + 4, y + 4, 20, 20, 0xF800);
}

TEST_F(Hilfe, AClubTextShowsTheClubsBlockDrawnByTheHookAboveTheText) {
  verein_aufruf = {};
  Haken_Fuer verein(Hilfe_Verein_Info_Zeichnen, &verein_zeichnen);
  maus(100, 200);
  Hilfe_Text_Ausgabe("\xB0vh0012Ein Verein^lZweite Zeile^l", 10, 10, 0, 1);
  int x = 0, y = 0, w = 0, h = 0;
  ASSERT_TRUE(Hilfe_Panel_Lage(&x, &y, &w, &h));
  // The hook drew the club of the four digits at the top left of the picture.
  EXPECT_EQ(verein_aufruf.team, 12);
  EXPECT_EQ(verein_aufruf.x, 0);
  EXPECT_EQ(verein_aufruf.y, 0);
  EXPECT_EQ(verein_aufruf.breite, w);
  EXPECT_EQ(h, 80);
  const Bitmap* seite = Menue_Screen_Seite();
  ASSERT_NE(seite, nullptr);
  const auto* pixel = reinterpret_cast<const uint16_t*>(seite->pixel);
  EXPECT_EQ(pixel[(y + 10) * seite->breite + x + 10], 0xF800);
  Hilfe_Text_Schliessen(1);
  // Unset, the panel still shows, with the text alone.
  Hilfe_Verein_Info_Zeichnen = &Hilfe_Verein_Info_Zeichnen_Standard;
  verein_aufruf = {};
  EXPECT_EQ(zeigen("\xB0vh0012Ein Verein^l", 10, 10).h, 70);
  EXPECT_EQ(verein_aufruf.team, -1);
}

TEST_F(Hilfe, OnePanelAtATimeAndClosingGivesTheScreenBack) {
  const std::vector<uint16_t> vorher = skript::seite();
  Hilfe_Text_Ausgabe("Ein Hilfetext", 200, 200, 0, 0);
  EXPECT_EQ(Hilfe_Text_Aktiv(), 1);
  EXPECT_NE(skript::seite(), vorher);
  Hilfe_Text_Ausgabe("Noch einer", 300, 300, 0, 1);
  EXPECT_TRUE(geloggt("Hilfe_Text_Ausgabe: bereits akiv!"));
  Hilfe_Text_Schliessen(0);
  EXPECT_EQ(Hilfe_Text_Aktiv(), 0);
  EXPECT_EQ(skript::seite(), vorher);
  Hilfe_Text_Ausgabe("", 10, 10, 0, 1);
  Hilfe_Text_Ausgabe(nullptr, 10, 10, 0, 1);
  EXPECT_EQ(Hilfe_Text_Aktiv(), 0);
}

TEST_F(Hilfe, APictureIsShownOnlyWhenItWasHandedOver) {
  Bitmap* bild = Bitmap_Anlegen(30, 20, 16);
  Bitmap_Rechteck_Fuellen(bild, 0, 0, 30, 20, 0xF800);
  char text[32];
  std::snprintf(text, sizeof text, "\xB0rp%#010x", Text_Bild_Anmelden(bild, true));
  const Lage l = zeigen(text, 10, 10);
  EXPECT_EQ(l.w, 30);
  EXPECT_EQ(l.h, 20);
  // The panel took it: the handle names nothing any more.
  EXPECT_EQ(zeigen(text, 10, 10).w, -1);

  Bitmap* behalten = Bitmap_Anlegen(30, 20, 16);
  std::snprintf(text, sizeof text, "\xB0rp%#010x", Text_Bild_Anmelden(behalten, false));
  EXPECT_EQ(zeigen(text, 10, 10).w, -1);
  EXPECT_EQ(zeigen("\xB0rp0x00000001", 10, 10).w, -1);
  Bitmap_Befreien(behalten);
}

TEST_F(Hilfe, SpokenHelpNeedsASoundEntryOfAtLeast1000Bytes) {
  host::audio_capture_begin();
  ASSERT_EQ(Sound_Init(), 1);
  // Spoken help 1 a picture, 2 a sound of 999 bytes, 3 one of 2,044, 4 nothing.
  const std::string pfad = testhilfe::temp_ordner("hilfe_sound") + "/resf_scr.res";
  auto eintrag = [](int hilfe) { return static_cast<uint32_t>(hilfe + HILFE_SOUND_VERSATZ - RESFILE_NUMMER_VERSATZ); };
  auto sound = [](const testhilfe::Bytes& wav) {
    Resf_Bytes b;
    Le32_Anhaengen(b, static_cast<uint32_t>(wav.size()));
    b.insert(b.end(), wav.begin(), wav.end());
    return b;
  };
  Resf_Schreiber w;
  w.Setzen(eintrag(1), RESF_GRAFIK, Resf_Bytes(4, 0));
  w.Setzen(eintrag(2), RESF_SOUND, sound(testhilfe::wav_bild(1, 8, 22050, testhilfe::Bytes(955, 0x90))));
  w.Setzen(eintrag(3), RESF_SOUND, sound(testhilfe::wav_gleichwert(100, 1000, 22050)));
  ASSERT_TRUE(w.Schreiben(pfad));

  EXPECT_EQ(Hilfe_Sound_Play(3), -1);  // no file open yet
  Hilfe_Sound_Datei_Oeffnen(pfad.c_str());
  EXPECT_EQ(Hilfe_Sound_Play(1), -1);
  EXPECT_TRUE(geloggt("Hilfe_Sound_Play: art[num]!=_SOUND"));
  EXPECT_EQ(Hilfe_Sound_Play(4), -1);
  EXPECT_TRUE(geloggt("Hilfe_Sound_Play: fp==NULL"));
  EXPECT_EQ(Hilfe_Sound_Play(2), -1);
  const int stream = Hilfe_Sound_Play(3);
  EXPECT_GE(stream, 0);
  // Another help stops it and starts its own.
  EXPECT_EQ(Hilfe_Sound_Play(3), stream);
  Hilfe_Sound_Datei_Schliessen();
  Sound_DeInit();
  host::audio_capture_end();
}

TEST_F(Hilfe, TheLoopShowsAnIconsInfoOnceTheMouseRestsAndClosesItWhenItLeaves) {
  auto& t = tabelle({icon(801, 100, 100, 60, 30), icon(802, 300, 100, 60, 30)});
  t[0].info = "Aufstellung bearbeiten";
  Menue_Screen_Icons_Hinzufuegen(t.data());
  pass();
  skript::maus_bewegen(120, 110);
  pass();
  pass();
  EXPECT_EQ(Hilfe_Text_Aktiv(), 0);
  skript::warten(1600);
  pass();
  pass();
  EXPECT_EQ(Hilfe_Text_Aktiv(), 1);
  int x = 0, y = 0;
  Hilfe_Panel_Lage(&x, &y, nullptr, nullptr);
  EXPECT_EQ(x, 116);
  EXPECT_EQ(y, 138);
  skript::maus_bewegen(320, 110);
  pass();
  EXPECT_EQ(Hilfe_Text_Aktiv(), 0);
}

}  // namespace
