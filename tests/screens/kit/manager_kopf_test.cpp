/*
 * Checks how a club manager's head picture is chosen, scaled and drawn. The fixture writes a small
 * resource file in which each head is filled with one colour of its own, so a single pixel tells
 * which head was drawn. Each test stores a head number in the club's record, draws, and reads
 * pixels back. Without a target the drawing call returns a bitmap that the test must free; with a
 * target it draws into that and returns null. The head table is state shared across tests, so it
 * is cleared before and after each one.
 */
#include "screens/kit/manager_kopf.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "graphics/bitmap.h"
#include "graphics/pic.h"
#include "graphics/resf_schreiber.h"
#include "graphics/resfile.h"
#include "records/manager.h"
#include "records/team.h"
#include "records/wert_zugriff.h"
#include "platform/le_bytes.h"
#include "platform/registry.h"
#include "support/umgebung.h"

namespace {

// Distinct for each head: number 4 gives 0x3014.
uint16_t kopf_farbe(int nummer) { return static_cast<uint16_t>(0x3010 + nummer); }

// Built-in head n: 85 x 120 of its own colour.
Resf_Bytes kopf(int nummer) {
  Resf_Grafik g;
  g.breite = 85, g.hoehe = 120;
  for (int i = 0; i < 85 * 120; ++i) Le16_Anhaengen(g.daten, kopf_farbe(nummer));
  return Resf_Grafik_Payload(g);
}

// Valid for 16-bit bitmaps only, with rows of exactly breite pixels; the coordinates are not
// checked.
uint16_t at(const Bitmap* b, int x, int y) { return reinterpret_cast<const uint16_t*>(b->pixel)[y * b->breite + x]; }

constexpr int MIT = 1, OHNE = 2;

class ManagerKopf : public ::testing::Test {
 protected:
  void SetUp() override {
    // A program run earlier in this process leaves its head table behind.
    Manager_Kopf_Tabelle_Setzen(nullptr, 0);
    ordner = testhilfe::temp_ordner("manager_kopf");
    Resf_Schreiber w;
    for (int n : {0, 4, MANAGER_KOPF_LETZTER})
      w.Setzen(static_cast<uint32_t>(MANAGER_KOPF_RESOURCE + n), RESF_GRAFIK, kopf(n));
    ASSERT_TRUE(w.Schreiben(ordner + "/koepfe.res"));
    datei = Init_ResFile_Zeile((ordner + "/koepfe.res").c_str(), 6);  // numbered from 0
    ASSERT_GE(datei, 0);
    std::snprintf(App_Pfade.manager_bilder, APP_PFAD_LAENGE, "%s", ordner.c_str());
    // Only club MIT gets a manager below; OHNE stays without one for the computer club's case.
    ASSERT_TRUE(Team_Tabelle_Anlegen(4));
    Manager_Neuer_Mitspieler(MIT, "Kopf");
  }
  void TearDown() override {
    Manager_Kopf_Tabelle_Setzen(nullptr, 0);
    Team_Freigeben(1);
    // Closed before the folder goes, since some systems refuse to delete an open file.
    DeInit_ResFile(datei);
    std::filesystem::remove_all(ordner);
  }
  Bitmap* zeichnen(int team, int32_t breite, int32_t hoehe) {
    return Manager_Kopf_Zeichnen(datei, nullptr, 16, team, 0, 0, 0, breite, hoehe);
  }
  std::string ordner;
  int datei = -1;
};

TEST_F(ManagerKopf, TheManagersHeadAtTheSizeAsked) {
  // breite and hoehe are the size asked for, -1 leaving it open; w and h are the size expected.
  // Width 40 alone gives 40 x 40, not the 56 rows the head's own proportions would give.
  const struct Fall {
    const char* name;
    int kopf, breite, hoehe;
    int w, h;
    uint16_t farbe;
  } faelle[] = {
      {"its own size", 0, -1, -1, 85, 120, kopf_farbe(0)},
      {"numbers above 11 show head 11", 13, -1, -1, 85, 120, kopf_farbe(MANAGER_KOPF_LETZTER)},
      {"width alone, fitted", 4, 40, -1, 40, 40, kopf_farbe(4)},
      {"larger, scaled", 4, 100, 150, 100, 150, kopf_farbe(4)},
  };
  for (const Fall& f : faelle) {
    Team_Wert(MANAGER_KOPF, MIT, f.kopf, WERT_SCHREIBEN);
    Bitmap* bild = zeichnen(MIT, f.breite, f.hoehe);
    ASSERT_NE(bild, nullptr) << f.name;
    // Width and height in one number, 85 x 120 being 85120.
    EXPECT_EQ(bild->breite * 1000 + bild->hoehe, f.w * 1000 + f.h) << f.name;
    EXPECT_EQ(at(bild, f.w - 1, f.h - 1), f.farbe) << f.name;
    Bitmap_Befreien(bild);
  }
}

TEST_F(ManagerKopf, TheHeadTableNamesTheUsersOwnPictures) {
  Bitmap* eigen = Bitmap_Anlegen(85, 120, 16);
  for (int i = 0; i < 85 * 120; ++i) reinterpret_cast<uint16_t*>(eigen->pixel)[i] = 0x7777;
  ASSERT_EQ(Pic_User_Bild_Schreiben(2, eigen, PIC_MANAGER), 1);
  Bitmap_Befreien(eigen);
  // With a table set, the club's head number is an index into it: entry 0 names the user's picture
  // 2, entry 1 the built-in head 4. Static, so the array outlives the call that hands it over.
  static const uint16_t tabelle[] = {MANAGER_KOPF_BENUTZER | 2, 4};
  Manager_Kopf_Tabelle_Setzen(tabelle, 2);
  Team_Wert(MANAGER_KOPF, MIT, 0, WERT_SCHREIBEN);
  Bitmap* bild = zeichnen(MIT, 30, 40);
  ASSERT_NE(bild, nullptr);
  EXPECT_EQ(at(bild, 15, 20), 0x7777);
  Bitmap_Befreien(bild);
  Team_Wert(MANAGER_KOPF, MIT, 1, WERT_SCHREIBEN);
  bild = zeichnen(MIT, -1, -1);
  EXPECT_EQ(at(bild, 0, 0), kopf_farbe(4));
  Bitmap_Befreien(bild);
}

TEST_F(ManagerKopf, IntoATargetWithRoundedCornersAndNothingForAComputerClub) {
  Bitmap* ziel = Bitmap_Anlegen(200, 200, 16);
  for (int i = 0; i < 200 * 200; ++i) reinterpret_cast<uint16_t*>(ziel->pixel)[i] = 0x1111;
  EXPECT_EQ(Manager_Kopf_Zeichnen(datei, ziel, 16, MIT, 50, 60, MANAGER_KOPF_RUND, 40, 50), nullptr);
  EXPECT_EQ(at(ziel, 50, 60), 0);  // the corner is cut away
  // 20 pixels right of and below the head's origin, well inside its 40 x 50.
  EXPECT_EQ(at(ziel, 70, 80), kopf_farbe(0));
  EXPECT_EQ(at(ziel, 49, 60), 0x1111);

  EXPECT_EQ(Manager_Kopf_Zeichnen(datei, ziel, 16, OHNE, 0, 0, 0, 40, 50), nullptr);
  EXPECT_EQ(at(ziel, 0, 0), 0x1111);
  // With no target, a club without a manager still gets a bitmap of the size asked, left at 0
  // where it is sampled.
  Bitmap* leer = zeichnen(OHNE, 30, 30);
  ASSERT_NE(leer, nullptr);
  EXPECT_EQ(leer->breite * 1000 + leer->hoehe, 30030);
  EXPECT_EQ(at(leer, 12, 12), 0);
  Bitmap_Befreien(leer);
  Bitmap_Befreien(ziel);
}

}  // namespace
