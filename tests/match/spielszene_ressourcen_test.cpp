#include "match/spielszene_ressourcen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/resf_schreiber.h"
#include "graphics/resfile.h"
#include "graphics/screen.h"
#include "graphics/sprite.h"
#include "host/video.h"
#include "match/spielfeld.h"
#include "match/spielansicht.h"
#include "match/trikot_farben.h"
#include "platform/disk.h"
#include "support/png.h"
#include "support/programm.h"
#include "support/umgebung.h"

namespace {

// The view's resources with the page open, from the demo installation or from
// a container of the test's own.
class Spielszene_Ressourcen : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(host::window_create("Veltra test")); }
  void SetUp() override {
    testhilfe::eingabe_neu();
    ASSERT_EQ(Screen_Oeffnen(640, 480, 16), 1);
  }
  void TearDown() override {
    Spielszenen_Freigeben();
    for (int zeile : {0, 2}) {
      if (Resource_Datei_Tabelle[zeile].handle >= 0) DeInit_ResFile(Resource_Datei_Tabelle[zeile].handle);
      Resource_Datei_Tabelle[zeile].handle = -1;
    }
    Screen_Schliessen();
    testhilfe::eingabe_neu();
  }
  static void oeffnen(int zeile, const std::string& pfad) {
    Resource_Datei_Tabelle[zeile].handle = Init_ResFile_Zeile(pfad.c_str(), zeile);
    ASSERT_GE(Resource_Datei_Tabelle[zeile].handle, 0) << pfad;
  }
  static void installation_oeffnen() {
    oeffnen(0, testhilfe::demo_app() + "/resfile/resf_scr.res");
    oeffnen(2, testhilfe::demo_app() + "/resfile/werbung.res");
  }
};

TEST_F(Spielszene_Ressourcen, EverySetFrameBoardAndSoundOfTheInstallationLoads) {
  installation_oeffnen();
  ASSERT_EQ(Spielszenen_Laden(), 1);
  EXPECT_EQ(Spielszene_Geladen(), 1);
  for (int s = 0; s < ANIMATIONS_SAETZE; ++s) {
    const Animations_Satz* satz = Animations_Satz_Holen(s);
    for (int b = 0; b < satz->Bilder; ++b) {
      EXPECT_EQ(Spielszene_Animation_Unterbilder(s, b), 8) << satz->Name << " frame " << b;
      for (int r = 0; r < 8; ++r) EXPECT_NE(Spielszene_Animation_Bild(s, b, r), nullptr) << satz->Name;
    }
    // A frame past the end shows the last one.
    EXPECT_EQ(Spielszene_Animation_Bild(s, satz->Bilder + 3, 2), Spielszene_Animation_Bild(s, satz->Bilder - 1, 2));
  }
  for (int t = 0; t < TOR_SAETZE; ++t) EXPECT_NE(Spielszene_Tor_Bild(t, 0), nullptr) << t;
  for (int z = 0; z < ZUSCHAUER_SAETZE; ++z) {
    const Zuschauer_Satz* satz = Zuschauer_Satz_Holen(z);
    EXPECT_GE(satz->Unterbilder, 1) << satz->Name;
    for (int b = 0; b < satz->Bilder; ++b) EXPECT_NE(Spielszene_Zuschauer_Bild(z, b, 0), nullptr) << satz->Name;
  }
  EXPECT_EQ(Spielszene_Szenen_Bilder_Anzahl(), SZENEN_BILDER_MAX);
  for (int i = 0; i < SZENEN_BILDER_MAX; ++i) EXPECT_NE(Spielszene_Szenen_Bild(i), nullptr) << i;
  for (int i = 0; i < WERBUNG_BILDER; ++i) {
    EXPECT_NE(Spielszene_Werbung_Bild(false, i), nullptr) << i;
    EXPECT_NE(Spielszene_Werbung_Bild(true, i), nullptr) << i;
  }
  for (int i = 0; i < STADION_EFFEKTE; ++i) EXPECT_NE(Stadion_Sounds[i].Daten, nullptr) << Stadion_Sounds[i].Name;
  // The scene palette came with its picture; entry 0 is black.
  const uint8_t* p = Spielszene_Palette();
  EXPECT_EQ(p[0] + p[1] + p[2], 0);
  EXPECT_GT(p[3 * TRIKOT_HAUT_ERSTE], 0);
}

TEST_F(Spielszene_Ressourcen, LoadingTwiceLoadsOnceAndLeavesTheSlotsAlone) {
  installation_oeffnen();
  ASSERT_EQ(Spielszenen_Laden(), 1);
  const Sprite* laufen = Spielszene_Animation_Bild(3, 0, 0);
  Spielansichten[2].Spiel_Id = 77;
  Spielansichten[2].Typ = ANSICHT_BREIT;
  EXPECT_EQ(Spielszenen_Laden(), 1);
  EXPECT_EQ(Spielszene_Animation_Bild(3, 0, 0), laufen);
  EXPECT_EQ(Spielansichten[2].Spiel_Id, 77);
  EXPECT_EQ(Spielansichten[2].Typ, ANSICHT_BREIT);
}

TEST_F(Spielszene_Ressourcen, WithoutADeepEnoughScreenNothingLoads) {
  installation_oeffnen();
  Screen_Schliessen();
  EXPECT_EQ(Spielszenen_Laden(), 0);
  EXPECT_EQ(Spielszene_Geladen(), 0);
  EXPECT_EQ(Spielszene_Animation_Bild(0, 0, 0), nullptr);
  ASSERT_EQ(Screen_Oeffnen(640, 480, 16), 1);
}

// A container holding only the first two frames of the standing set, the
// second with fewer directions, and a frame of the running set that is no
// sprite list: everything else is missing.
std::string lueckenhafter_container() {
  std::vector<Sprite*> sprites;
  auto liste = [&](int n) {
    std::vector<const Sprite*> l;
    for (int i = 0; i < n; ++i) {
      Bitmap* b = Bitmap_Anlegen(4, 6, 8);
      std::memset(b->pixel, 5 + i, 24);
      sprites.push_back(Bitmap_Packen(b, 0, 0, 4, 6));
      Bitmap_Befreien(b);
      l.push_back(sprites.back());
    }
    return Resf_Sprites_Payload(l);
  };
  Resf_Schreiber w;
  const Animations_Satz* stehen = Animations_Satz_Holen(0);
  w.Setzen(static_cast<uint32_t>(stehen->Erste_Ressource - RESFILE_NUMMER_VERSATZ), RESF_SPRITES, liste(8));
  w.Setzen(static_cast<uint32_t>(stehen->Erste_Ressource + 1 - RESFILE_NUMMER_VERSATZ), RESF_SPRITES, liste(3));
  w.Setzen(static_cast<uint32_t>(Animations_Satz_Holen(3)->Erste_Ressource - RESFILE_NUMMER_VERSATZ), RESF_SOUND,
           Resf_Sound_Payload(Resf_Bytes(16, 0)));
  for (Sprite* s : sprites) Sprite_Befreien(s);
  const std::string pfad = testhilfe::temp_ordner("luecken") + "/resf_scr.res";
  EXPECT_TRUE(w.Schreiben(pfad));
  return pfad;
}

TEST_F(Spielszene_Ressourcen, EachFrameIsKeptAndFreedByItsOwnCountAndMissingPicturesAreSkipped) {
  oeffnen(0, lueckenhafter_container());
  ASSERT_EQ(Spielszenen_Laden(), 1);
  EXPECT_EQ(Spielszene_Animation_Unterbilder(0, 0), 8);
  EXPECT_EQ(Spielszene_Animation_Unterbilder(0, 1), 3);
  EXPECT_EQ(Spielszene_Animation_Unterbilder(0, 2), 0);
  EXPECT_NE(Spielszene_Animation_Bild(0, 0, 7), nullptr);
  EXPECT_NE(Spielszene_Animation_Bild(0, 1, 2), nullptr);
  EXPECT_EQ(Spielszene_Animation_Bild(0, 1, 3), nullptr);
  EXPECT_EQ(Spielszene_Animation_Bild(0, 2, 0), nullptr);
  EXPECT_EQ(Spielszene_Animation_Bild(3, 0, 0), nullptr);
  EXPECT_EQ(Spielszene_Tor_Bild(0, 0), nullptr);
  EXPECT_EQ(Spielszene_Szenen_Bild(0), nullptr);
  // What the save game keeps of a set: the highest index of its last frame.
  EXPECT_EQ(Spielszene_Animation_Bilder(0)->Max_Unterbild, -1);

  // Freed by each frame's own count (the sanitizer would see a frame freed
  // short or past its end); nothing of it stays.
  Spielszenen_Freigeben();
  EXPECT_EQ(Spielszene_Geladen(), 0);
  EXPECT_EQ(Spielszene_Animation_Bild(0, 0, 0), nullptr);
  EXPECT_EQ(Spielszene_Animation_Unterbilder(0, 0), 0);
  for (const Spielansicht& a : Spielansichten) EXPECT_EQ(a.Arbeitsblock, nullptr);
  Spielszenen_Freigeben();
}

TEST_F(Spielszene_Ressourcen, TheSavedSlotsComeBackWithTheirLayout) {
  installation_oeffnen();
  ASSERT_EQ(Spielszenen_Laden(), 1);
  std::vector<Spielfeld> spiele(3);
  Spielfeld* zeiger[3];
  for (int i = 0; i < 3; ++i) spiele[i].spiel = 40 + i, zeiger[i] = &spiele[i];
  Spielszene_Ansichten_Setzen(zeiger, 3);
  Spielansichten[0].Hintergrund = 2011;
  const std::string pfad = testhilfe::temp_ordner("ansicht_voll") + "/a.bin";
  Disk_Datei* d = Disk_Datei_Oeffnen_Schreiben(pfad.c_str());
  ASSERT_TRUE(Spielszene_Speichern(d));
  Disk_Datei_Schliessen(d);
  EXPECT_EQ(testhilfe::datei_lesen(pfad).size(), 116u);

  Spielszene_Ansichten_Setzen(zeiger, 1);
  Spielansichten[0].Aktiv = 0;
  d = Disk_Datei_Oeffnen_Lesen(pfad.c_str());
  EXPECT_TRUE(Spielszene_Laden_Spielstand(d));
  Disk_Datei_Schliessen(d);
  const int32_t ids[4] = {40, -1, 41, 42}, typen[4] = {1, 2, 2, 2};
  for (int i = 0; i < SPIELANSICHTEN; ++i) {
    EXPECT_EQ(Spielansichten[i].Spiel_Id, ids[i]) << i;
    EXPECT_EQ(Spielansichten[i].Typ, typen[i]) << i;
    // No match module holds these matches: the slots stay empty on screen.
    EXPECT_EQ(Spielansichten[i].Sichtbar, 0) << i;
  }
  EXPECT_EQ(Spielansichten[0].Hintergrund, 2011);
  EXPECT_EQ(Spielansichten[3].X, 308);
  EXPECT_EQ(Ansicht_Layout, 3);
  EXPECT_EQ(Spielszene_Aktive_Ansicht(), 0);
}

TEST_F(Spielszene_Ressourcen, ASetUpViewGetsItsPitchPictureBackgroundAndRemapTables) {
  installation_oeffnen();
  ASSERT_EQ(Spielszenen_Laden(), 1);
  std::vector<Spielfeld> spiele(2);
  Spielfeld* zeiger[2];
  for (int i = 0; i < 2; ++i) {
    spiele[i].spiel = 60 + i;
    spiele[i].team[0] = spiele[i].team[1] = -1;
    for (Spielfeld_Spieler& sp : spiele[i].spieler) sp.nummer = -1;
    zeiger[i] = &spiele[i];
  }
  spiele[0].stadion_typ = 9;  // beyond the five stadium types
  spiele[0].stadion_streifen = 6;
  spiele[0].rasen_variante = 1;
  spiele[0].startzeit = 1234;
  Spielszene_Ansichten_Setzen(zeiger, 2);
  Spielszene_Ansicht_Groesser(0);
  Spielszene_Ansicht_Einrichten();
  const Spielansicht& voll = Spielansichten[0];
  ASSERT_EQ(voll.Eingerichtet, 1);
  ASSERT_NE(voll.Bild, nullptr);
  EXPECT_EQ(voll.Bild->breite, ANSICHT_BILD_BREITE_VOLL);
  EXPECT_EQ(voll.Bild->hoehe, ANSICHT_BILD_HOEHE_VOLL);
  EXPECT_EQ(spiele[0].stadion_typ, 4);
  EXPECT_EQ(voll.Hintergrund, Spielszene_Hintergrund_Nummer(ANSICHT_VOLL, 4, 1, 0, 3));
  EXPECT_EQ(spiele[0].ansicht_startzeit, 1234);
  EXPECT_EQ(voll.Eigene_Seite, -1);
  EXPECT_NE(voll.Farbtabelle[TRIKOT_HAUT_ERSTE], 0);
  // Players 0-15 wear the home range, 16-31 the away range.
  EXPECT_EQ(voll.Arbeitsblock[256 * 3 + TRIKOT_HAUPT_HEIM], TRIKOT_HAUPT_HEIM);
  EXPECT_EQ(voll.Arbeitsblock[256 * 20 + TRIKOT_HAUPT_HEIM], 222);
  const Spielansicht& unten = Spielansichten[2];
  ASSERT_EQ(unten.Eingerichtet, 1);
  EXPECT_EQ(unten.Bild->breite, ANSICHT_BILD_BREITE_HALB);
  EXPECT_EQ(unten.Hintergrund, ANSICHT_HINTERGRUND_ERSTER + ANSICHT_HINTERGRUND_HALB);
  // A set-up view of a match is visible and marks its match as watched.
  Spielszene_Sichtbarkeit();
  Spielszene_Beobachtet_Setzen();
  EXPECT_EQ(spiele[0].ansicht, 1);
}

TEST_F(Spielszene_Ressourcen, ADamagedSlotTypeRefusesTheSection) {
  installation_oeffnen();
  ASSERT_EQ(Spielszenen_Laden(), 1);
  const std::string pfad = testhilfe::temp_ordner("ansicht_kaputt") + "/a.bin";
  Disk_Datei* d = Disk_Datei_Oeffnen_Schreiben(pfad.c_str());
  uint8_t daten[116] = {};
  daten[0] = 1;
  daten[4 + 20] = 7;  // slot 0 of a type that does not exist
  ASSERT_TRUE(Disk_Block_Schreiben(d, daten, sizeof daten));
  Disk_Datei_Schliessen(d);
  d = Disk_Datei_Oeffnen_Lesen(pfad.c_str());
  EXPECT_FALSE(Spielszene_Laden_Spielstand(d));
  Disk_Datei_Schliessen(d);
}

// Every animation set on one sheet, as the view shows it at full size: each
// cell holds a set's frames facing down and right, and below them its middle
// frame in the eight directions, in the home kit (the away kit for every
// fourth set, to see both). Sets run left to right, four to a row.
TEST_F(Spielszene_Ressourcen, EveryAnimationSetOnOneSheet) {
  installation_oeffnen();
  ASSERT_EQ(Spielszenen_Laden(), 1);
  constexpr int kZelleB = 8 * 30 + 8, kZelleH = 2 * 44 + 8, kSpalten = 4;
  const int zeilen = (ANIMATIONS_SAETZE + kSpalten - 1) / kSpalten;
  Bitmap* blatt = Bitmap_Anlegen(kSpalten * kZelleB, zeilen * kZelleH, 16);
  ASSERT_NE(blatt, nullptr);
  auto* px = reinterpret_cast<uint16_t*>(blatt->pixel);
  for (int y = 0; y < blatt->hoehe; ++y)
    for (int x = 0; x < blatt->breite; ++x) {
      const bool rand = x % kZelleB == 0 || y % kZelleH == 0;
      const bool streifen = (x / 40) % 2 == 0;
      px[y * blatt->breite + x] = static_cast<uint16_t>(rand ? Grafik_Farbe_Tiefe(16, 24, 40, 104)
                                                             : Grafik_Farbe_Tiefe(16, 70, streifen ? 150 : 138, 70));
    }
  // The scene palette with a red and white home kit and a blue away kit.
  uint8_t palette[768];
  std::memcpy(palette, Spielszene_Palette(), sizeof palette);
  uint8_t heim[TRIKOT_FARBEN_BYTES] = {200, 30,  30,  200, 30,  30,  200, 30,  30,  245, 245, 245,
                                       245, 245, 245, 245, 245, 245, 245, 245, 245, 30,  30,  30,
                                       245, 200, 30,  30,  30,  30,  40,  40,  50,  230, 230, 230};
  uint8_t gast[TRIKOT_FARBEN_BYTES];
  std::memcpy(gast, heim, sizeof gast);
  for (int k = 0; k < 3; ++k) gast[3 * k] = 30, gast[3 * k + 1] = 80, gast[3 * k + 2] = 200;
  gast[24] = 40, gast[25] = 190, gast[26] = 90;
  Trikot_Palette_Bauen(heim, gast, palette);
  uint16_t tabelle[256];
  tabelle[0] = 0;
  for (int i = 1; i < 256; ++i)
    tabelle[i] = static_cast<uint16_t>(
        Grafik_Farbe_Tiefe(16, palette[3 * i] * 4, palette[3 * i + 1] * 4, palette[3 * i + 2] * 4));
  uint8_t remap[2][256];
  Trikot_Farben_Waehlen(Farbe_Nibble_Setzen_Hoch(Farbe_Nibble_Setzen_Niedrig(0, 2), 3), remap[0], 0, 0);
  Trikot_Farben_Waehlen(Farbe_Nibble_Setzen_Hoch(Farbe_Nibble_Setzen_Niedrig(0, 6), 9), remap[1], 1, 0);

  int gezeichnet = 0;
  for (int s = 0; s < ANIMATIONS_SAETZE; ++s) {
    const Animations_Satz* satz = Animations_Satz_Holen(s);
    const int x0 = (s % kSpalten) * kZelleB + 18, y0 = (s / kSpalten) * kZelleH + 40;
    const uint8_t* r = remap[s % 4 == 3 ? 1 : 0];
    // Ball, flags and goals have no kit: the view draws them through the palette alone.
    const bool ohne_trikot = s >= 9 && s <= 31;
    auto zeichnen = [&](const Sprite* bild, int x, int y) {
      return ohne_trikot ? Sprite_Zeichnen_Pal(bild, blatt, x, y, tabelle)
                         : Sprite_Zeichnen_Remap_Pal(bild, blatt, x, y, r, tabelle);
    };
    for (int b = 0; b < satz->Bilder; ++b) gezeichnet += zeichnen(Spielszene_Animation_Bild(s, b, 3), x0 + b * 30, y0);
    for (int richtung = 0; richtung < 8; ++richtung)
      gezeichnet += zeichnen(Spielszene_Animation_Bild(s, satz->Bilder / 2, richtung), x0 + richtung * 30, y0 + 44);
  }
  EXPECT_GT(gezeichnet, ANIMATIONS_SAETZE * 8);
  EXPECT_TRUE(testhilfe::png_schreiben("spielfiguren.png", blatt));
  Bitmap_Befreien(blatt);
}

}  // namespace
