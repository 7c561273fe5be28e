// The software pointer on the headless display, moved by the timer thread on
// the virtual clock, and the mouse queries.
#include "graphics/mauszeiger.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "graphics/bitmap_formen.h"
#include "graphics/resfile.h"
#include "graphics/screen.h"
#include "host/skript.h"
#include "host/video.h"
#include "platform/anzeige.h"
#include "platform/fenster.h"
#include "platform/maus.h"
#include "platform/timer.h"
#include "setup/start.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;
constexpr int W = 640, H = 480;

uint16_t& px(Bitmap* b, int x, int y) { return reinterpret_cast<uint16_t*>(b->pixel)[y * b->breite + x]; }

// Where the display differs from the memory copy with `bild` laid over it at
// (x, y), pixels 0 left out: "x,y" texts, the first few.
std::vector<std::string> abweichungen(const Bitmap* bild, int x, int y) {
  std::vector<uint16_t> soll(Screen_Seiten.speicher, Screen_Seiten.speicher + W * H);
  if (bild != nullptr) {
    const auto* p = reinterpret_cast<const uint16_t*>(bild->pixel);
    for (int r = 0; r < bild->hoehe; ++r)
      for (int c = 0; c < bild->breite; ++c)
        if (x + c < W && y + r < H && p[r * bild->breite + c] != 0) soll[(y + r) * W + x + c] = p[r * bild->breite + c];
  }
  const std::vector<uint16_t> ist = skript::seite();
  std::vector<std::string> aus;
  if (ist.size() != soll.size()) return {"display closed"};
  for (int i = 0; i < W * H && aus.size() < 5; ++i)
    if (ist[i] != soll[i]) aus.push_back(std::to_string(i % W) + "," + std::to_string(i / W));
  return aus;
}

// Takes every scripted item, as the program's waiting loops would.
void abarbeiten() {
  while (skript::offen() > 0) Win95_Nachricht_Holen();
}

void bewegen(int x, int y) {
  skript::maus_bewegen(x, y);
  skript::warten(100);  // two or more turns of the 30 ms pointer timer
  abarbeiten();
}

uint16_t flaeche_lesen(int x, int y) { return skript::seite()[static_cast<size_t>(y) * W + x]; }
void flaeche_schreiben(int x, int y, uint16_t wert) {
  int32_t pitch = 0;
  auto* p = static_cast<uint16_t*>(Win95_Screen_Lock(x, y, 1, 1, &pitch));
  ASSERT_NE(p, nullptr);
  *p = wert;
  Win95_Screen_Unlock();
}

class Zeiger : public ::testing::Test {
 protected:
  static constexpr int ZW = 12, ZH = 10;

  static void SetUpTestSuite() { ASSERT_TRUE(host::window_create("Veltra test")); }

  void SetUp() override {
    testhilfe::eingabe_neu();
    ASSERT_EQ(Screen_Oeffnen(W, H, 16), 1);
    for (int i = 0; i < W * H; ++i) Screen_Seiten.speicher[i] = static_cast<uint16_t>(0x2104 + (i * 37) % 251);
    Screen_Seite_Zeigen(0);
    Timer_Thread_Starten();
    ASSERT_EQ(Mauszeiger_Timer_Starten(), 1);
    // An arrow: the lower-left triangle, its edge in red, the rest transparent.
    bild = Bitmap_Anlegen(ZW, ZH, 16);
    for (int y = 0; y < ZH; ++y)
      for (int x = 0; x <= y && x < ZW; ++x) px(bild, x, y) = x == y ? 0xF800 : 0xFFFF;
    zeiger = Mauszeiger_Anlegen(bild, ZW, ZH, 0, 0);
    ASSERT_NE(zeiger, nullptr);
    Mauszeiger_Wechseln(zeiger);
    Mauszeiger_Ein();
  }

  void TearDown() override {
    Mauszeiger_Aus();
    zeiger = Mauszeiger_Befreien(zeiger);
    Mauszeiger_Timer_Beenden();
    Timer_Thread_Beenden();
    Screen_Schliessen();
    Bitmap_Befreien(bild);
    testhilfe::eingabe_neu();
  }

  static Bitmap* seite() { return Screen_Seiten.seite[0]; }
  // The display must be the page with the pointer where the mouse is.
  std::vector<std::string> abweichungen_an(int x, int y) const { return abweichungen(bild, x, y); }

  Bitmap* bild = nullptr;
  Mauszeiger* zeiger = nullptr;
};

TEST_F(Zeiger, FollowsTheMouseAndLeavesNoTrail) {
  const struct {
    int mx, my, x, y;
  } wege[] = {
      {100, 100, 100, 100}, {105, 103, 105, 103}, {0, 0, 0, 0},     {-7, -3, 0, 0},
      {635, 475, 635, 475}, {639, 479, 639, 479}, {700, 9, 639, 9}, {300, 200, 300, 200},
  };
  EXPECT_TRUE(abweichungen_an(0, 0).empty());
  for (const auto& w : wege) {
    SCOPED_TRACE(std::to_string(w.mx) + "," + std::to_string(w.my));
    bewegen(w.mx, w.my);
    EXPECT_EQ(abweichungen_an(w.x, w.y), std::vector<std::string>{});
  }
}

TEST_F(Zeiger, AnUnmovedMouseLeavesThePageAlone) {
  bewegen(200, 150);
  ASSERT_TRUE(abweichungen_an(200, 150).empty());
  // Marks on the display under the pointer's picture and beside it, and one in
  // the memory copy under it, which a fresh save would take in.
  const uint16_t vorher = Screen_Seiten.speicher[152 * W + 203];
  flaeche_schreiben(205, 155, 0x1111);
  flaeche_schreiben(208, 151, 0x2222);
  Screen_Seiten.speicher[152 * W + 203] = 0x3333;
  skript::warten(300);
  abarbeiten();
  EXPECT_EQ(flaeche_lesen(205, 155), 0x1111);
  EXPECT_EQ(flaeche_lesen(208, 151), 0x2222);

  // Moving on puts back the background saved when the pointer arrived.
  Screen_Seiten.speicher[152 * W + 203] = vorher;
  bewegen(400, 300);
  EXPECT_EQ(abweichungen_an(400, 300), std::vector<std::string>{});
}

TEST_F(Zeiger, DrawingUnderThePointerKeepsItOnTopWithoutAStaleImage) {
  Bitmap* muster = Bitmap_Anlegen_Maske(40, 30, 16);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) {
      px(muster, x, y) = (x + y) % 5 == 0 ? 0 : static_cast<uint16_t>(0x8000 + x * 0x21 + y * 0x401);
      if (x % 7 != 3) muster->maske[(y * 40 + x) / 8] |= static_cast<uint8_t>(1 << ((y * 40 + x) % 8));
    }
  Bitmap* ganz = Bitmap_Anlegen(W, H, 16);
  for (int i = 0; i < W * H; ++i) reinterpret_cast<uint16_t*>(ganz->pixel)[i] = static_cast<uint16_t>(0x4000 + i % 97);
  Bitmap* abdeckung = Bitmap_Anlegen(40, 30, 8);
  for (int i = 0; i < 1200; ++i) abdeckung->pixel[i] = static_cast<uint8_t>(i % 256);

  struct Fall {
    const char* name;
    std::function<void()> zeichnen;
  };
  const Fall faelle[] = {
      {"darkening, straight onto the display",
       [&] { Bitmap_Blit_Abdunkeln(muster, 0, 0, 40, 30, seite(), 90, 95, 60); }},
      {"transparent, through the memory copy", [&] { Bitmap_Blit_Transparent(muster, 0, 0, 40, 30, seite(), 95, 92); }},
      {"coloured shape", [&] { Bitmap_Blit_Farbig(muster, 0, 0, 40, 30, seite(), 97, 90, 0x07E0, 100); }},
      {"cross-fade", [&] { Bitmap_Blit_Ueberblenden(muster, 0, 0, 40, 30, seite(), 92, 96, 64, nullptr, 0, 0); }},
      {"coverage", [&] { Bitmap_Blit_Abdeckung(abdeckung, 0, 0, 40, 30, seite(), 93, 93, 0xFFE0); }},
      {"fill", [&] { Bitmap_Rechteck_Fuellen(seite(), 98, 98, 20, 20, 0x001F); }},
      {"slanted line", [&] { Bitmap_Linie(seite(), 90, 90, 130, 120, 0x07E0); }},
      {"horizontal line", [&] { Bitmap_Linie(seite(), 80, 104, 140, 104, 0xF81F); }},
      {"whole page", [&] { Bitmap_Blit(ganz, 0, 0, W, H, seite(), 0, 0); }},
      {"two layers",
       [&] { Bitmap_Blit_Zwei_Ebenen(ganz, 80, 80, 40, 40, seite(), 85, 85, muster, 0, 0, 40, 30, 99, 99); }},
      {"display refreshed from the memory copy", [&] { Screen_Rechteck_Auffrischen(90, 90, 40, 40); }},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    bewegen(100, 100);
    f.zeichnen();
    EXPECT_EQ(abweichungen_an(100, 100), std::vector<std::string>{});
    // Away and back: what it leaves is the new drawing, and it comes back on top.
    bewegen(300, 300);
    EXPECT_EQ(abweichungen_an(300, 300), std::vector<std::string>{});
    bewegen(104, 101);
    EXPECT_EQ(abweichungen_an(104, 101), std::vector<std::string>{});
  }
  for (Bitmap* b : {muster, ganz, abdeckung}) Bitmap_Befreien(b);
}

TEST_F(Zeiger, HidingShowingAndFreezing) {
  bewegen(50, 60);
  Mauszeiger_Verstecken();
  EXPECT_EQ(abweichungen(nullptr, 0, 0), std::vector<std::string>{});
  Mauszeiger_Verstecken();
  bewegen(70, 80);  // a hidden pointer stays off the page
  EXPECT_EQ(abweichungen(nullptr, 0, 0), std::vector<std::string>{});
  Mauszeiger_Zeigen();
  EXPECT_EQ(abweichungen_an(70, 80), std::vector<std::string>{});

  // Frozen twice, thawed once: it stays put while frozen, then catches up.
  Mauszeiger_Einfrieren();
  Mauszeiger_Einfrieren();
  EXPECT_EQ(Mauszeiger_Nicht_Eingefroren(), 0);
  bewegen(200, 210);
  EXPECT_EQ(abweichungen_an(70, 80), std::vector<std::string>{});
  // Hiding and showing keep it frozen.
  Mauszeiger_Verstecken();
  Mauszeiger_Zeigen();
  bewegen(220, 230);
  EXPECT_EQ(abweichungen_an(200, 210), std::vector<std::string>{});
  Mauszeiger_Auftauen();
  EXPECT_EQ(Mauszeiger_Nicht_Eingefroren(), 1);
  EXPECT_EQ(abweichungen_an(220, 230), std::vector<std::string>{});
  bewegen(240, 250);
  EXPECT_EQ(abweichungen_an(240, 250), std::vector<std::string>{});

  // Switched on again while on the page: drawn once, at the mouse.
  Mauszeiger_Ein();
  EXPECT_EQ(abweichungen_an(240, 250), std::vector<std::string>{});
  Mauszeiger_Aus();
  bewegen(10, 10);
  EXPECT_EQ(abweichungen(nullptr, 0, 0), std::vector<std::string>{});
  Mauszeiger_Ein();
  EXPECT_EQ(abweichungen_an(10, 10), std::vector<std::string>{});

  // Another pointer takes the old one's place.
  Bitmap* klotz = Bitmap_Anlegen(5, 5, 16);
  for (int i = 0; i < 25; ++i) reinterpret_cast<uint16_t*>(klotz->pixel)[i] = 0x07FF;
  Mauszeiger* anderer = Mauszeiger_Anlegen(klotz, 5, 5, 0, 0);
  EXPECT_EQ(Mauszeiger_Wechseln(anderer), 1);
  EXPECT_EQ(abweichungen(klotz, 10, 10), std::vector<std::string>{});
  EXPECT_EQ(Mauszeiger_Wechseln(zeiger), 1);
  EXPECT_EQ(Mauszeiger_Befreien(anderer), nullptr);
  EXPECT_EQ(abweichungen_an(10, 10), std::vector<std::string>{});
  Bitmap_Befreien(klotz);
}

TEST_F(Zeiger, OverlapTestIncludesTheEdges) {
  bewegen(100, 100);
  const struct {
    int x, y, w, h, ergebnis;
  } faelle[] = {
      {112, 100, 5, 5, 1}, {113, 100, 5, 5, 0}, {90, 90, 10, 10, 1}, {90, 90, 9, 10, 0},
      {90, 90, 10, 9, 0},  {100, 110, 1, 1, 1}, {100, 111, 1, 1, 0}, {0, 0, W, H, 1},
  };
  for (const auto& f : faelle)
    EXPECT_EQ(Mauszeiger_Im_Rechteck(f.x, f.y, f.w, f.h), f.ergebnis) << f.x << "," << f.y << " " << f.w << "x" << f.h;
  // Without a current pointer nothing overlaps, and nothing is on the page.
  Mauszeiger_Wechseln(nullptr);
  EXPECT_EQ(Mauszeiger_Im_Rechteck(0, 0, W, H), 0);
  EXPECT_EQ(abweichungen(nullptr, 0, 0), std::vector<std::string>{});
  Mauszeiger_Wechseln(zeiger);
  EXPECT_EQ(abweichungen_an(100, 100), std::vector<std::string>{});
}

TEST_F(Zeiger, PicturesOfAnotherDepthMakeNoPointer) {
  Bitmap* b15 = Bitmap_Anlegen(4, 4, 15);
  Bitmap* b8 = Bitmap_Anlegen(4, 4, 8);
  EXPECT_EQ(Mauszeiger_Anlegen(b15, 4, 4, 0, 0), nullptr);
  EXPECT_EQ(Mauszeiger_Anlegen(b8, 4, 4, 0, 0), nullptr);
  EXPECT_EQ(Mauszeiger_Anlegen(nullptr, 4, 4, 0, 0), nullptr);
  Bitmap_Befreien(b15);
  Bitmap_Befreien(b8);
  // No set is loaded here: nothing to select or free.
  EXPECT_EQ(Mauszeiger_Setzen(0), 0);
  EXPECT_EQ(Mauszeiger_Aktuell(), 0);
  EXPECT_EQ(Mauszeiger_Alle_Befreien(), 0);
}

TEST(Maus, HitTestsOfRectanglesAndBitmaps) {
  testhilfe::eingabe_neu();
  auto hin = [](int x, int y) {
    skript::maus_bewegen(x, y);
    Win95_Nachricht_Holen();
  };
  // The rectangle includes its right and bottom edge.
  const struct {
    int x, y, ergebnis;
  } rechteck[] = {{10, 20, 1}, {40, 60, 1}, {41, 60, 0}, {40, 61, 0}, {9, 30, 0}, {25, 19, 0}};
  for (const auto& f : rechteck) {
    hin(f.x, f.y);
    EXPECT_EQ(Maus_In_Rechteck(10, 20, 30, 40), f.ergebnis) << f.x << "," << f.y;
  }

  // A 4 x 3 picture at (50, 50): pixel (1, 1) is 0; the mask leaves out (2, 0).
  Bitmap* key = Bitmap_Anlegen(4, 3, 16);
  Bitmap* maske = Bitmap_Anlegen_Maske(4, 3, 16);
  Bitmap* acht = Bitmap_Anlegen(4, 3, 8);
  for (int i = 0; i < 12; ++i) {
    reinterpret_cast<uint16_t*>(key->pixel)[i] = i == 5 ? 0 : 0x1234;
    acht->pixel[i] = i == 5 ? 0 : 7;
  }
  maske->maske[0] = 0xFB, maske->maske[1] = 0x0F;
  Bitmap* gepackt = Bitmap_Anlegen_Gepackt(4, 3, 16, 4);
  const struct {
    const Bitmap* b;
    int x, y, ergebnis;
  } bitmaps[] = {
      {key, 50, 50, 1},     {key, 51, 51, 0},     {key, 53, 52, 1},     {key, 54, 52, 0},  {key, 53, 53, 0},
      {key, 49, 50, 0},     {maske, 52, 50, 0},   {maske, 51, 51, 1},   {acht, 51, 51, 0}, {acht, 52, 51, 1},
      {gepackt, 53, 52, 1}, {gepackt, 54, 52, 0}, {nullptr, 50, 50, 0},
  };
  for (const auto& f : bitmaps) {
    hin(f.x, f.y);
    EXPECT_EQ(Maus_Ueber_Bitmap(f.b, 50, 50), f.ergebnis) << f.x << "," << f.y;
  }
  for (Bitmap* b : {key, maske, acht, gepackt}) Bitmap_Befreien(b);
  testhilfe::eingabe_neu();
}

// ---- The whole program: the pointer from the resource file, moved while the
// program thread draws. ----

struct Lauf {
  std::vector<std::string> fehler;
  int vergleiche = 0;
  bool zeichnen = true;  // the loop draws on every pass
};
Lauf lauf;

// The selected pointer's picture as the resource file holds it.
Bitmap* zeiger_bild() {
  return static_cast<Bitmap*>(
      Load_Resource(Resource_Datei_Tabelle[0].handle, MAUSZEIGER_ERSTE_NUMMER + Mauszeiger_Aktuell(), 16, nullptr));
}

void vergleichen(const char* wo) {
  Bitmap* b = zeiger_bild();
  if (b == nullptr) {
    lauf.fehler.push_back(std::string(wo) + ": no pointer picture");
    return;
  }
  const int x = Maus_X() < 0 ? 0 : (Maus_X() > W - 1 ? W - 1 : Maus_X());
  const int y = Maus_Y() < 0 ? 0 : (Maus_Y() > H - 1 ? H - 1 : Maus_Y());
  for (const std::string& a : abweichungen(b, x, y)) lauf.fehler.push_back(std::string(wo) + ": " + a);
  ++lauf.vergleiche;
  Bitmap_Befreien(b);
}

// The test's game loop: one message per pass, and every pass draws something
// on the page where the mouse is, in turn straight onto the display and
// through the memory copy.
void zeichnende_schleife() {
  Bitmap* muster = Bitmap_Anlegen(36, 28, 16);
  for (int i = 0; i < 36 * 28; ++i)
    reinterpret_cast<uint16_t*>(muster->pixel)[i] = i % 6 == 0 ? 0 : static_cast<uint16_t>(0x9000 + i * 13);
  for (int schritt = 0; skript::offen() > 0 && !Beenden_Flag; ++schritt) {
    Win95_Nachricht_Holen();
    if (!lauf.zeichnen) continue;
    const int x = Maus_X() - 10 + schritt % 7, y = Maus_Y() - 8 + schritt % 5;
    const auto farbe = static_cast<uint16_t>(0x0841 * (schritt % 31 + 1));
    switch (schritt % 6) {
      case 0: Bitmap_Rechteck_Fuellen(Grafik_Ziel, x, y, 30, 20, farbe); break;
      case 1: Bitmap_Blit_Transparent(muster, 0, 0, 36, 28, Grafik_Ziel, x, y); break;
      case 2: Bitmap_Blit_Abdunkeln(muster, 0, 0, 36, 28, Grafik_Ziel, x, y, 50); break;
      case 3: Bitmap_Linie(Grafik_Ziel, x - 20, y - 10, x + 25, y + 18, farbe); break;
      case 4: Bitmap_Blit_Farbe_Mischen(muster, 0, 0, 36, 28, Grafik_Ziel, x, y, farbe, 70); break;
      default: Bitmap_Linie(Grafik_Ziel, x, y + 5, x + 40, y + 5, farbe); break;
    }
  }
  Bitmap_Befreien(muster);
}

TEST(ZeigerImProgramm, MovedOverThePageWhileTheProgramDrawsItEndsOnTopOfTheDrawing) {
  testhilfe::eingabe_neu();
  lauf = Lauf{};
  skript::warten(200);
  skript::aufruf([] {
    // The set is loaded, pointer 0 selected; numbers outside it change nothing.
    if (Mauszeiger_Aktuell() != 0 || Mauszeiger_Setzen(20) != 0 || Mauszeiger_Setzen(-1) != 0 ||
        Mauszeiger_Aktuell() != 0)
      lauf.fehler.push_back("selection of the loaded set");
    vergleichen("start");
  });
  for (int i = 0; i < 48; ++i) {
    skript::maus_bewegen(40 + i * 13 % 600, 30 + i * 29 % 440);
    skript::warten(static_cast<uint32_t>(7 + i % 4 * 15));
    if (i % 12 == 11) {
      skript::aufruf([i] {
        if (Mauszeiger_Setzen(i / 12 * 5) != 1) lauf.fehler.push_back("pointer not selected");
      });
    }
  }
  skript::warten(100);
  skript::aufruf([] { vergleichen("after the moves"); });

  // Left alone: the pointer does not touch the page. A mark on the display
  // under it stays, and a mark in the memory copy is not saved as its background.
  static uint16_t vorher = 0;
  static int mx = 0, my = 0;
  skript::aufruf([] {
    lauf.zeichnen = false;
    mx = Maus_X(), my = Maus_Y();
    vorher = Screen_Seiten.speicher[(my + 1) * W + mx + 1];
    Screen_Seiten.speicher[(my + 1) * W + mx + 1] = 0x5A5A;
    flaeche_schreiben(mx + 2, my + 2, 0xA5A5);
  });
  skript::warten(400);
  skript::aufruf([] {
    if (flaeche_lesen(mx + 2, my + 2) != 0xA5A5) lauf.fehler.push_back("the unmoved pointer was drawn again");
    Screen_Seiten.speicher[(my + 1) * W + mx + 1] = vorher;
    lauf.zeichnen = true;
  });
  skript::maus_bewegen(5, 5);
  skript::warten(100);
  skript::aufruf([] { vergleichen("moved away"); });

  const testhilfe::Programmlauf ergebnis = testhilfe::programm_laufen_lassen("mauszeiger", "", &zeichnende_schleife);
  EXPECT_EQ(ergebnis.ergebnis, 0);
  EXPECT_EQ(skript::offen(), 0u);
  EXPECT_EQ(lauf.vergleiche, 3);
  EXPECT_EQ(lauf.fehler, std::vector<std::string>{});
  testhilfe::eingabe_neu();
}

}  // namespace
