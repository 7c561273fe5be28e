#include "graphics/team_bild.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "graphics/bitmap.h"
#include "graphics/resf_schreiber.h"
#include "graphics/resfile.h"
#include "graphics/spieler_bild_daten.h"
#include "graphics/sprite.h"
#include "platform/haken.h"
#include "support/umgebung.h"

namespace {

constexpr uint16_t kHemd = 0x8410, kRand = 1;

// A shape: the shirt's colour inside a one-pixel outline.
Resf_Bytes form(int w, int h) {
  Resf_Grafik g;
  g.breite = w, g.hoehe = h;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint16_t p = (x == 0 || y == 0 || x == w - 1 || y == h - 1) ? kRand : kHemd;
      // Low byte first: 0x8410 is stored as 0x10, 0x84.
      g.daten.push_back(static_cast<uint8_t>(p));
      g.daten.push_back(static_cast<uint8_t>(p >> 8));
    }
  return Resf_Grafik_Payload(g);
}

// A different colour for each k, so one pixel identifies the number drawn: 23 gives 0x1017.
uint16_t nummer_farbe(int k) { return static_cast<uint16_t>(0x1000 + k); }

// Number picture k: a 2 x 2 block of its own colour.
Resf_Bytes nummer(int k) {
  Bitmap* b = Bitmap_Anlegen(2, 2, 16);
  for (int i = 0; i < 4; ++i) reinterpret_cast<uint16_t*>(b->pixel)[i] = nummer_farbe(k);
  Sprite* s = Bitmap_Packen(b, 0, 0, 2, 2);
  // The payload has to be built before the sprite is freed.
  Resf_Bytes payload = Resf_Sprite_Payload(s, 0, 0);
  Sprite_Befreien(s);
  Bitmap_Befreien(b);
  return payload;
}

// The tests expect each byte divided by 16: 160, 32, 16 becomes Grafik_Farbe(10, 2, 1).
uint8_t farben[TRIKOTFARBEN_GROESSE] = {160, 32, 16};
// Player 0 exercises the modulo (123 to 23), player 2 the negative case (-4 to 0).
int32_t rueckennummer(int, int spnr) { return spnr == 0 ? 123 : spnr == 2 ? -4 : 5; }
// The club data model logs a fault when asked about a player below 0.
int nach_keinem_gefragt = 0;
int32_t lieblingsposition(int spnr) {
  if (spnr < 0) ++nach_keinem_gefragt;
  return spnr == 1 ? SPIELER_POSITION_TORWART : 200;
}
// Any team but 0 gets null, which drives the "no kit colours" case.
const uint8_t* trikotfarben(int team) { return team == 0 ? farben : nullptr; }

class Trikots : public ::testing::Test {
 protected:
  void SetUp() override {
    // Bytes 24 to 26 hold the goalkeeper's colour, here 16, 160, 32, expected as Grafik_Farbe(1,
    // 10, 2).
    farben[24] = 16, farben[25] = 160, farben[26] = 32;
    ordner = testhilfe::temp_ordner("trikots");
    Resf_Schreiber w;
    w.Setzen(139, RESF_GRAFIK, form(32, 34));
    w.Setzen(212, RESF_GRAFIK, form(30, 34));
    w.Setzen(328, RESF_GRAFIK, form(32, 40));
    // Number k sits at resource 1838 + k, so 23 is found at 1861.
    for (int k = 0; k < TEAM_BILD_NUMMERN; ++k) w.Setzen(1838 + k, RESF_SPRITE, nummer(k));
    ASSERT_TRUE(w.Schreiben(ordner + "/trikots.res"));
    datei = Init_ResFile_Zeile((ordner + "/trikots.res").c_str(), 5);  // numbered from 0
    ASSERT_GE(datei, 0);
    zeile_vorher = Resource_Datei_Tabelle[0].handle;
    Resource_Datei_Tabelle[0].handle = datei;
  }
  void TearDown() override {
    // Empties the cache while the file is still open, so that no picture from it lingers into the
    // next test.
    Bild_Cache_Freigeben();
    Resource_Datei_Tabelle[0].handle = zeile_vorher;
    DeInit_ResFile(datei);
    std::filesystem::remove_all(ordner);
  }
  // Does no bounds check and expects a 16-bit bitmap with rows of exactly breite pixels.
  static uint16_t at(const Bitmap* b, int x, int y) { return reinterpret_cast<uint16_t*>(b->pixel)[y * b->breite + x]; }

  std::string ordner;
  int datei = -1, zeile_vorher = -1;
  Haken_Fuer<Spieler_Bild_Quellen> quellen{Spieler_Bild_Daten,
                                           {&lieblingsposition, nullptr, &rueckennummer, &trikotfarben}};
};

TEST_F(Trikots, ShirtsTakeTheClubsColourAndCarryTheNumberModulo100) {
  // clang-format off
  const struct Fall {
    const char* name;
    int spnr, team;
    uint32_t flags, farbe;
    int breite, hoehe;
    uint16_t hemd;
    int nummer_y, nummer;  // -1: no number
  } faelle[] = {
      {"number 123 shows 23", 0, 0, TEAM_BILD_FORM_139, 0, 32, 34, Grafik_Farbe(10, 2, 1), 13, 23},
      {"goalkeeper", 1, 0, TEAM_BILD_FORM_139, 0, 32, 34, Grafik_Farbe(1, 10, 2), 13, 5},
      {"no kit colours", 0, 1, TEAM_BILD_FORM_139, 0, 32, 34, 0xFA00, 13, 23},
      {"the colour given", 0, 0, TEAM_BILD_FORM_139 | TEAM_BILD_EIGENE_FARBE, 0x1234, 32, 34, 0x1234, 13, 23},
      {"328 before 139", 0, 0, TEAM_BILD_FORM_139 | TEAM_BILD_FORM_328, 0, 32, 40, Grafik_Farbe(10, 2, 1), 19, 23},
      {"212", 0, 0, TEAM_BILD_FORM_212, 0, 30, 34, Grafik_Farbe(10, 2, 1), 13, 23},
      {"a negative number counts as 0", 2, 0, TEAM_BILD_FORM_139, 0, 32, 34, Grafik_Farbe(10, 2, 1), 13, 0},
      {"no number asked for", 0, 0, TEAM_BILD_FORM_139 | TEAM_BILD_OHNE_NUMMER, 0, 32, 34, Grafik_Farbe(10, 2, 1), 13, -1},
      {"no player", -1, 0, TEAM_BILD_FORM_139, 0, 32, 34, Grafik_Farbe(10, 2, 1), 13, -1},
  };
  // clang-format on
  for (const Fall& f : faelle) {
    nach_keinem_gefragt = 0;
    // With no target given, the call returns a new bitmap, which the test must free.
    Bitmap* bild = Team_Bild_Zeichnen(nullptr, f.spnr, f.team, f.flags, f.farbe);
    EXPECT_EQ(nach_keinem_gefragt, 0) << f.name;
    ASSERT_NE(bild, nullptr) << f.name;
    // Packs both sizes into one number: 32 x 34 compares as 3234.
    EXPECT_EQ(bild->breite * 100 + bild->hoehe, f.breite * 100 + f.hoehe) << f.name;
    // Probes the shirt inside the outline and clear of the number: for 32 x 34 that is column 20,
    // row 31.
    EXPECT_EQ(at(bild, f.breite / 2 + 4, f.hoehe - 3), f.hemd) << f.name;
    EXPECT_EQ(at(bild, 0, 0), kRand) << f.name;
    EXPECT_EQ(at(bild, 10, f.nummer_y), f.nummer < 0 ? f.hemd : nummer_farbe(f.nummer)) << f.name;
    Bitmap_Befreien(bild);
  }
}

// The same club and flags give kHemd on a 20 x 20 target but the club's colour on 40 x 40, since
// only the second can hold the 32 x 34 shape.
TEST_F(Trikots, ATargetSmallerThanTheShapeKeepsTheShapesOwnColour) {
  Bitmap* klein = Bitmap_Anlegen(20, 20, 16);
  ASSERT_EQ(Team_Bild_Zeichnen(klein, 0, 0, TEAM_BILD_FORM_139 | TEAM_BILD_OHNE_NUMMER, 0), klein);
  EXPECT_EQ(at(klein, 10, 10), kHemd);
  Bitmap_Befreien(klein);
  Bitmap* gross = Bitmap_Anlegen(40, 40, 16);
  ASSERT_EQ(Team_Bild_Zeichnen(gross, 0, 0, TEAM_BILD_FORM_139 | TEAM_BILD_OHNE_NUMMER, 0), gross);
  EXPECT_EQ(at(gross, 10, 10), Grafik_Farbe(10, 2, 1));
  EXPECT_EQ(at(gross, 35, 35), 0);  // only the shape's area
  Bitmap_Befreien(gross);
}

TEST_F(Trikots, TheNumberAloneIsDrawnWhereAsked) {
  Bitmap* b = Bitmap_Anlegen(8, 8, 16);
  EXPECT_EQ(Bild_Cache_Zeichnen(b, 0, 0, 5, 5), 1);
  // The 2 x 2 block placed at (5, 5) ends at (6, 6); (4, 4) lies just outside it.
  EXPECT_EQ(at(b, 6, 6), nummer_farbe(23));
  EXPECT_EQ(at(b, 4, 4), 0);
  Bitmap_Befreien(b);
}

}  // namespace
