// A club's squad as the line-up screens show it, drawn from the demo
// installation: every player's portrait in the club's kit and his shirt with
// his number, the club's crest, the built-in manager heads and the user's
// pictures once converted. The sheet is written to "kader_bilder.png" in the
// build folder for people to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "graphics/bitmap_formen.h"
#include "graphics/font.h"
#include "graphics/grafik_bild.h"
#include "graphics/pic.h"
#include "graphics/resfile.h"
#include "graphics/spieler_bild_daten.h"
#include "graphics/spieler_gesicht.h"
#include "graphics/team_bild.h"
#include "graphics/text.h"
#include "records/spieler.h"
#include "model/spieler_config.h"
#include "records/team.h"
#include "records/team_config.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "platform/registry.h"
#include "screens/kit/bild_wappen.h"
#include "setup/start.h"
#include "support/png.h"
#include "support/umgebung.h"

namespace {

class KaderBilder : public ::testing::Test {
 protected:
  void SetUp() override {
    ordner = testhilfe::temp_ordner("kader-bilder");
    ASSERT_TRUE(testhilfe::demo_installation(ordner + "/app", ordner + "/registry.txt"));
    testhilfe::registry_setzen(ordner + "/registry.txt");
    Registry_Pfade_Lesen();
    App_Pfade_Bauen();
    Module_Verdrahten();
    Resource_Datei_Tabelle[0].handle = Init_ResFile_Zeile((std::string(App_Pfade.resfile) + "\\resf_scr.res").c_str(),
                                                          0);
    ASSERT_GE(Resource_Datei_Tabelle[0].handle, 0);
    Grafik_Init();
  }
  void TearDown() override {
    Spieler_Gesicht_DeInit();
    Bild_Cache_Freigeben();
    Team_Freigeben(1);
    Team_Config_Array_Freigeben();
    Spieler_Freigeben();
    Font_Tabelle_Befreien();
    DeInit_ResFile(Resource_Datei_Tabelle[0].handle);
    Resource_Datei_Tabelle[0].handle = -1;
    std::filesystem::remove_all(ordner);
  }
  std::string ordner;
};

uint16_t pixel(const Bitmap* b, int x, int y) { return reinterpret_cast<const uint16_t*>(b->pixel)[y * b->breite + x]; }

// Pixels of the colour in the rectangle.
int zaehlen(const Bitmap* b, int x0, int y0, int w, int h, uint16_t farbe) {
  int n = 0;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) n += pixel(b, x, y) == farbe;
  return n;
}

uint16_t kit(const uint8_t* rgb) { return Grafik_Farbe(rgb[0] / 16u, rgb[1] / 16u, rgb[2] / 16u); }

TEST_F(KaderBilder, ASquadsPortraitsAndShirtsAreDrawnInTheClubsColours) {
  // The players' own pictures are converted first, so that start-up marks
  // those players; the managers' too, as start-up does.
  EXPECT_EQ(
      Pic_Bilder_Konvertieren(SPIELER_GESICHT_BREITE, SPIELER_GESICHT_HOEHE, 0, 9999, PIC_SPIELER, nullptr, nullptr),
      2);
  EXPECT_EQ(Pic_Bilder_Konvertieren(85, 120, 1, 35, PIC_MANAGER, nullptr, nullptr), 3);
  ASSERT_EQ(Team(0), 1);
  ASSERT_EQ(Spieler(0), 1);
  ASSERT_EQ(Spieler_Gesicht_Init(Resource_Datei_Tabelle[0].handle, Spieler_Anzahl()), 1);

  const int club = 2;  // the first club; its squad holds players 5 and 12, who have pictures of their own
  // The squad of the team file joins its club, as a new game's set-up does.
  const Team_Config_Daten* k = Team_Config(club);
  ASSERT_NE(k, nullptr);
  const int n = std::min(k->spieleranzahl, 24);
  ASSERT_GE(n, 18);
  std::vector<int> kader(k->spieler, k->spieler + n);
  for (int i = 0; i < n; ++i) {
    ASSERT_TRUE(Teamspieler_Kommt_Oder_Geht(kader[i], club, 1, 10, 0, 24, -1, false));
    Teamspieler_Rueckennummer_Zuweisen(kader[i], club, i + 1);
  }
  const auto* farben = static_cast<const uint8_t*>(Team_Zeiger(TEAM_FARBEN, club, nullptr, WERT_LESEN));

  Bitmap* blatt = Bitmap_Anlegen(640, 480, 16);
  ASSERT_NE(blatt, nullptr);
  Bitmap_Rechteck_Fuellen(blatt, 0, 0, 640, 480, Grafik_Farbe_256(16, 26, 68));
  Bild_Wappen_Zeichnen(club, blatt, 8, 6, 1, -1, -1);
  Font* font = Font_Get(3);
  Text_Ausgabe(blatt, font, "^c%05d%s", 56, 30, static_cast<int>(Grafik_Farbe(15, 15, 14)),
               Team_String(TEAM_NAME, club, nullptr, WERT_LESEN));

  int torwart_zellen = 0;
  for (int i = 0; i < n; ++i) {
    const int sp = kader[i];
    const int x = 8 + (i % 8) * 78, y = 54 + (i / 8) * 86;
    const auto wert = static_cast<uint32_t>(Spieler_Wert(SP_GESICHT, sp, 0, WERT_LESEN));
    ASSERT_EQ(Spieler_Gesicht_Erzeugen(blatt, x, y, sp, wert, 0, 0, farben), blatt);
    Bitmap* hemd = Team_Bild_Zeichnen(nullptr, sp, club, TEAM_BILD_FORM_139, 0);
    ASSERT_NE(hemd, nullptr);
    Bitmap_Blit_Transparent(hemd, 0, 0, hemd->breite, hemd->hoehe, blatt, x + 40, y + 4);
    Bitmap_Befreien(hemd);
    Text_Ausgabe(blatt, Font_Get(0), "^c%05d%s", x, y + 54, static_cast<int>(Grafik_Farbe(13, 13, 12)),
                 Spieler_String(SP_NAME, sp, nullptr, WERT_LESEN));

    // A composed portrait wears the club's shirt; the goalkeeper his own.
    const bool torwart = Spieler_Ist_Torwart(sp);
    const uint16_t farbe = kit(farben + (torwart ? TRIKOTFARBEN_TORWART : 0));
    if ((wert & SPIELER_GESICHT_USER_BILD) == 0) {
      EXPECT_GT(zaehlen(blatt, x, y + 32, 36, 9, farbe), 40) << sp;
    }
    EXPECT_GT(zaehlen(blatt, x + 40, y + 4, 32, 34, farbe), 200) << sp;
    torwart_zellen += torwart;
  }
  EXPECT_GE(torwart_zellen, 2);
  EXPECT_NE(static_cast<uint32_t>(Spieler_Wert(SP_GESICHT, 5, 0, WERT_LESEN)) & SPIELER_GESICHT_USER_BILD, 0u);

  // The built-in manager heads, shrunk, and the user's converted ones.
  for (int k = 0; k < 12; ++k) {
    auto* kopf = static_cast<Bitmap*>(Load_Resource(Resource_Datei_Tabelle[0].handle, 5079 + k, 16, nullptr));
    ASSERT_NE(kopf, nullptr) << k;
    Bitmap* klein = Bitmap_Anlegen(34, 48, 16);
    EXPECT_EQ(Grafik_Bild_Blit_Clip(kopf, klein, 34, 48), 1);
    Bitmap_Blit(klein, 0, 0, 34, 48, blatt, 8 + k * 38, 318);
    Bitmap_Befreien(klein);
    Bitmap_Befreien(kopf);
  }
  for (int k = 1; k <= 3; ++k) {
    int ok = 0;
    Bitmap* bild = Pic_Change_Load_User_Bild(k, nullptr, 16, PIC_MANAGER, &ok);
    ASSERT_EQ(ok, 1) << k;
    Bitmap_Blit(bild, 0, 0, bild->breite, bild->hoehe, blatt, 8 + (k - 1) * 92, 374);
    Bitmap_Befreien(bild);
  }
  for (int t = 2; t < 10; ++t) Bild_Wappen_Zeichnen(t, blatt, 290 + (t - 2) * 42, 380, 1, 40, 40);
  for (int t = 2; t < 10; ++t) Bild_Wappen_Zeichnen(t, blatt, 290 + (t - 2) * 42, 430, 1, 24, -1);

  EXPECT_TRUE(testhilfe::png_schreiben("kader_bilder.png", blatt));
  Bitmap* gross = Bitmap_Anlegen(1024, 768, 16);
  Grafik_Bild_Skaliert_Blit(blatt, gross, 1024, 768);
  testhilfe::png_schreiben("kader_bilder_gross.png", gross);
  Bitmap_Befreien(gross);
  Bitmap_Befreien(blatt);
}

}  // namespace
