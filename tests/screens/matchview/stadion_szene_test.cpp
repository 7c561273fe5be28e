// The crowd around the pitch: how many sit where, a side without a stand
// staying empty, which stand pieces a turned view uses, and which sectors the
// window sees from where it looks.
#include "screens/matchview/stadion_szene.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "graphics/bitmap.h"
#include "graphics/resfile.h"
#include "graphics/screen.h"
#include "graphics/sprite.h"
#include "host/video.h"
#include "match/haken.h"
#include "match/spielfeld.h"
#include "match/spielansicht.h"
#include "match/spielfeld_masse.h"
#include "screens/matchview/spielszene.h"
#include "screens/matchview/teamscreen.h"
#include "match/spielszene_ressourcen.h"
#include "platform/liste.h"
#include "support/programm.h"
#include "support/umgebung.h"

namespace {

std::unique_ptr<Stadion_Szene> szene(const int32_t (&stufe)[6], bool gedreht) {
  auto z = std::make_unique<Stadion_Szene>();
  Stadion_Stufen_Setzen(*z, stufe, gedreht);
  return z;
}

int plaetze(int teil) {
  int n = 0;
  for (int r = 0; r < Stadion_Teile[teil].Reihen; ++r) n += Stadion_Teile[teil].Sitze[r];
  return n;
}

TEST(StadionSzene, AFullStadiumStopsAtTheCapAndEveryPieceKeepsItsOwnRange) {
  const int32_t stufe[6] = {6, 6, 6, 6, 6, 6}, voll[6] = {100, 100, 100, 100, 100, 100};
  int alle = 0;
  for (int t = 0; t < 12; ++t) alle += plaetze(t);
  auto z = szene(stufe, false);
  Zuschauer_Verteilen(*z, voll, false, 4711, 1000);
  // A full stand leaves about one place in a hundred empty; the list never
  // holds more than its 4000.
  EXPECT_LE(z->Anzahl, ZUSCHAUER_MAX);
  EXPECT_LE(z->Anzahl, alle);
  EXPECT_GT(z->Anzahl, alle * 95 / 100);
  for (int t = 0; t < 12; ++t) {
    SCOPED_TRACE(t);
    EXPECT_LE(z->Erster[t], z->Ende[t]);
    if (t > 0) {
      EXPECT_EQ(z->Erster[t], z->Ende[t - 1]);
    }
  }
  EXPECT_LE(z->Ende[0] - z->Erster[0], plaetze(0));
  EXPECT_GT(z->Ende[0] - z->Erster[0], plaetze(0) * 9 / 10);
  EXPECT_EQ(z->Ende[11], z->Anzahl);
}

TEST(StadionSzene, ASideWithoutAStandSeatsNobodyAndTheOthersFillByTheirShare) {
  const int32_t stufe[6] = {3, -1, 3, 3, 3, 3}, fuellung[6] = {100, 100, 50, 0, 100, 100};
  auto z = szene(stufe, false);
  EXPECT_EQ(z->Stufe[2], -1);
  EXPECT_EQ(z->Stufe[3], -1);
  Zuschauer_Verteilen(*z, fuellung, false, 99, 0);
  EXPECT_EQ(z->Ende[2] - z->Erster[2], 0);
  EXPECT_EQ(z->Ende[3] - z->Erster[3], 0);
  EXPECT_EQ(z->Ende[6] - z->Erster[6], 0);  // side 3 came empty
  const int halb = z->Ende[4] - z->Erster[4];
  EXPECT_GT(halb, plaetze(4) / 4);
  EXPECT_LT(halb, plaetze(4) * 3 / 4);
  // The same seed seats the same crowd.
  auto w = szene(stufe, false);
  Zuschauer_Verteilen(*w, fuellung, false, 99, 0);
  ASSERT_EQ(w->Anzahl, z->Anzahl);
  for (int i = 0; i < z->Anzahl; ++i) EXPECT_EQ(w->Liste[i].Satz, z->Liste[i].Satz) << i;
}

TEST(StadionSzene, ATurnedViewSeatsItsCrowdInTheTurnedPieces) {
  const int32_t stufe[6] = {1, 2, 3, 4, 5, 6}, voll[6] = {100, 100, 100, 100, 100, 100};
  auto z = szene(stufe, true);
  for (int t = 0; t < 12; ++t) EXPECT_EQ(z->Stufe[t], -1) << t;
  Zuschauer_Verteilen(*z, voll, true, 1, 0);
  for (int t = 0; t < 12; ++t) EXPECT_EQ(z->Ende[t] - z->Erster[t], 0) << t;
  EXPECT_GT(z->Anzahl, 0);
  EXPECT_EQ(z->Ende[23] - z->Erster[23], 0);  // a piece without rows
  // Low stands (levels below 3) seat their spectators in the low sets.
  for (int t = 12; t < 24; ++t)
    for (int i = z->Erster[t]; i < z->Ende[t]; ++i) {
      const Zuschauer& zu = z->Liste[i];
      if (zu.Typ <= 5) {
        EXPECT_EQ(zu.Satz, zu.Typ + (z->Stufe[t] < 3 ? 12 : 0)) << t << " " << i;
      }
    }
}

// Nobody of the crowd sits on the pitch or its lines, and a figure standing
// on a line (about 40 pixels tall at full size) keeps its head clear of the
// far stands' feet: each side is filled alone, so that the cap seats all.
TEST(StadionSzene, TheCrowdSitsOffThePitchWithRoomForAFigureOnTheLines) {
  constexpr int32_t kKopf = 40, kRand = 100;  // pixels; centimetres around the pitch
  const int32_t stufe[6] = {3, 3, 3, 3, 3, 3};
  auto feld = std::make_unique<Spielfeld>();
  std::set<int> auf_dem_feld;  // the pieces with a seat over the pitch
  for (const bool gedreht : {false, true}) {
    feld->Ansicht_Gedreht = gedreht ? 1 : 0;
    for (int seite = 0; seite < 6; ++seite) {
      int32_t fuellung[6] = {};
      fuellung[seite] = 100;
      auto z = szene(stufe, gedreht);
      Zuschauer_Verteilen(*z, fuellung, gedreht, 7, 0);
      ASSERT_GT(z->Anzahl, 0);
      ASSERT_LT(z->Anzahl, ZUSCHAUER_MAX);
      for (int t = 0; t < STADION_TEILE; ++t)
        for (int i = z->Erster[t]; i < z->Ende[t]; ++i) {
          const Zuschauer& zu = z->Liste[i];
          const int32_t fx = zu.X + Zuschauer_Versatz_X(zu.Art), fy = zu.Y + Zuschauer_Versatz_Y(zu.Art);
          for (const int32_t dx : {-8, 0, 8})
            for (const int32_t dy : {0, kKopf}) {
              int32_t x = 0, y = 0;
              Spielfeld_Screen_Klein_Zurueck(feld.get(), fx + dx, fy + dy, &x, &y);
              if (x > -kRand && x < 10800 + kRand && y > -kRand && y < 6806 + kRand) auf_dem_feld.insert(t);
            }
        }
    }
  }
  EXPECT_EQ(auf_dem_feld, std::set<int>{});
}

TEST(StadionSzene, TheSetGroupsAndOffsetsOfTheSpectators) {
  struct Fall {
    int32_t satz, a, b;
  };
  const Fall faelle[] = {{0, 0, -1},  {5, 5, -1},  {11, 5, -1}, {12, -1, 0}, {23, -1, 5},  {24, 0, -1},
                         {35, -1, 5}, {41, 5, -1}, {42, -1, 0}, {47, -1, 5}, {48, -1, -1}, {56, 0, -1},
                         {61, 5, -1}, {62, -1, 0}, {67, -1, 5}, {68, -1, -1}};
  for (const Fall& f : faelle) {
    EXPECT_EQ(Zuschauer_Satz_Index_A(f.satz), f.a) << f.satz;
    EXPECT_EQ(Zuschauer_Satz_Index_B(f.satz), f.b) << f.satz;
  }
  for (int art = 0; art < 4; ++art) {
    const bool steht = art == 1 || art == 2;
    EXPECT_EQ(Zuschauer_Versatz_Y(art), steht ? 10 : 8);
    EXPECT_EQ(Zuschauer_Versatz_X(art), steht ? 0 : 4);
  }
}

TEST(StadionSzene, SectorsAreVisibleByWhereTheWindowLooks) {
  auto s = std::make_unique<Spielfeld>();
  struct Fall {
    int gedreht;
    int32_t sx, sy;
    int sektor;
    int sichtbar;
  };
  // Window positions over the 2397 x 670 scene: the right end shows sector 2,
  // the left end sector 3, the bottom rows sector 5.
  const Fall faelle[] = {
      {0, 1757, 100, 2, 1}, {0, 1000, 100, 2, 0}, {0, 50, 100, 3, 1},   {0, 1000, 100, 3, 0},
      {0, 1000, 190, 5, 1}, {0, 1000, 100, 5, 0}, {0, 1000, 100, 6, 0}, {0, 1000, 100, -1, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.gedreht << " " << f.sx << "," << f.sy << " sector " << f.sektor);
    s->Ansicht_Gedreht = static_cast<uint8_t>(f.gedreht);
    s->Scroll_Position[0] = f.sx;
    s->Scroll_Position[1] = f.sy;
    EXPECT_EQ(Stadion_Sektor_Sichtbar(s.get(), f.sektor), f.sichtbar);
  }
  EXPECT_EQ(Stadion_Sektor_Sichtbar(nullptr, 0), 0);
}

TEST(StadionSzene, EachSideTakesTheStandPictureOfItsLevelLookOrientationAndSize) {
  struct Fall {
    int32_t typ, stufe;
    uint8_t aussehen0, aussehen1;
    bool gedreht;
    int seite;
    int32_t nummer;
  };
  const Fall faelle[] = {
      {ANSICHT_VOLL, 0, 0, 0, false, 0, 2231},   {ANSICHT_VOLL, 2, 0, 0, false, 3, 2234},
      {ANSICHT_VOLL, 3, 0, 0, false, 0, 2243},   {ANSICHT_VOLL, 4, 0, 0, false, 5, 2248},
      {ANSICHT_VOLL, 5, 0, 0, false, 1, 2256},   {ANSICHT_VOLL, 6, 0, 0, false, 0, 2267},
      {ANSICHT_VOLL, 6, 0, 0, true, 2, 2275},    {ANSICHT_VOLL, 0, 1, 0, false, 0, 2183},
      {ANSICHT_VOLL, 0, 0, 2, false, 0, 2279},   {ANSICHT_VOLL, 0, 1, 2, false, 0, 2279},   // the third series wins
      {ANSICHT_VOLL, 0, 0, 1, false, 0, 2231},   {ANSICHT_VOLL, -1, 1, 2, false, 4, 2331},  // no stand: no series
      {ANSICHT_VOLL, -1, 0, 0, true, 0, 2333},   {ANSICHT_BREIT, 0, 0, 0, false, 0, 2399},
      {ANSICHT_VIERTEL, 6, 0, 0, true, 1, 2442}, {ANSICHT_VIERTEL, 3, 1, 0, true, 0, 2369},
      {ANSICHT_BREIT, -1, 0, 0, false, 5, 2344}, {ANSICHT_VIERTEL, -1, 0, 0, true, 5, 2350},
  };
  for (const Fall& f : faelle) {
    const uint8_t aussehen[2] = {f.aussehen0, f.aussehen1};
    EXPECT_EQ(Stadion_Bild_Nummer(f.typ, f.stufe, aussehen, f.gedreht, f.seite), f.nummer)
        << f.typ << " level " << f.stufe << " look " << int{f.aussehen0} << "/" << int{f.aussehen1} << " turned "
        << f.gedreht << " side " << f.seite;
  }
}

TEST(StadionSzene, BoardsRunAlongTheirPiecesAndHalfSizeViewsHalveTheirPlaces) {
  Stadion_Bande b[8];
  int voll = 0, halb = 0;
  for (int t = 0; t < STADION_TEILE; ++t) {
    voll += Stadion_Banden(t, ANSICHT_VOLL, b, 8);
    halb += Stadion_Banden(t, ANSICHT_VIERTEL, b, 8);
  }
  EXPECT_EQ(voll, 78);
  EXPECT_EQ(halb, 78);
  EXPECT_EQ(Stadion_Banden(0, 3, b, 8), 0);  // no boards beyond the three view types
  struct Fall {
    int teil;
    int32_t typ;
    int k;
    Stadion_Bande bande;
  };
  const Fall faelle[] = {
      {0, ANSICHT_VOLL, 0, {347, 95, 1, 2, -1}},     {0, ANSICHT_VOLL, 3, {743, -4, 1, 4, -1}},
      {20, ANSICHT_VOLL, 7, {2317, 322, 1, 9, -1}},  {13, ANSICHT_VOLL, 2, {-47, 456, 0, 5, -1}},
      {0, ANSICHT_BREIT, 0, {173, 47, 1, 2, -1}},    {6, ANSICHT_VIERTEL, 0, {-24, 97, 1, 0, -1}},
      {12, ANSICHT_VIERTEL, 0, {43, 146, 1, 0, -1}}, {12, ANSICHT_VIERTEL, 1, {-23, 162, 1, 0, -1}},
      {12, ANSICHT_VOLL, 1, {-46, 325, 1, 4, -1}},   {7, ANSICHT_BREIT, 0, {-26, 161, 0, 5, 0}},
      {7, ANSICHT_VOLL, 0, {-53, 322, 0, 5, -1}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << "piece " << f.teil << " type " << f.typ << " board " << f.k);
    ASSERT_GT(Stadion_Banden(f.teil, f.typ, b, 8), f.k);
    EXPECT_EQ(b[f.k].x, f.bande.x);
    EXPECT_EQ(b[f.k].y, f.bande.y);
    EXPECT_EQ(b[f.k].gruppe, f.bande.gruppe);
    EXPECT_EQ(b[f.k].slot, f.bande.slot);
    EXPECT_EQ(b[f.k].fest, f.bande.fest);
  }
  // Drawing a piece's boards first gives every empty board number the 2.
  auto s = std::make_unique<Spielfeld>();
  s->banden_bild[3] = 7;
  Stadion_Deko_Zeichnen(0, s.get(), 0);
  for (int i = 0; i < 15; ++i) EXPECT_EQ(s->banden_bild[i], i == 3 ? 7 : 2) << i;
}

// One match in a full-screen view with the page open and the installation's
// pictures: the stands are painted into its pitch picture and the crowd seated.
class Stadion_Bild_Test : public ::testing::Test {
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
    ASSERT_TRUE(Spielfeld_Init());
    auto s = std::make_unique<Spielfeld>();
    s->spiel = 10;
    s->team[0] = s->team[1] = -1;
    for (Spielfeld_Spieler& sp : s->spieler) sp.nummer = -1;
    Liste_Neues_Element(&Spielfeld_Modul.liste, Liste_Letztes_Element(&Spielfeld_Modul.liste), s.get(),
                        sizeof(Spielfeld), 10u);
    spiel = Spielfeld_Zeiger(10);
    ASSERT_NE(spiel, nullptr);
    ASSERT_EQ(Spielszenen_Laden(), 1);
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
  // Sets the view up anew for the match's stands and returns the colour of
  // the pitch picture at a scene point.
  void aufbauen(const int8_t (&stufe)[6]) {
    for (int i = 0; i < 6; ++i) spiel->tribuene_stufe[i] = stufe[i], spiel->publikum_fuellung[i] = 100;
    Spielszene_Ansichten_Setzen(&spiel, 1);
    Spielszene_Zuruecksetzen();
    Spielfeld_Werte werte{};
    Spielszene_Frame(spiel, &werte, 0);
    ASSERT_NE(Spielansichten[0].Bild, nullptr);
  }
  static uint16_t farbe(int32_t x, int32_t y) {
    const Bitmap* b = Spielansichten[0].Bild;
    return reinterpret_cast<const uint16_t*>(b->pixel)[y * b->breite + x];
  }
  // The third seat of a piece's second row, a little above the spectator's feet.
  static void sitz(int teil, int32_t* x, int32_t* y) {
    const Stadion_Teil& t = Stadion_Teile[teil];
    const int r = 1, k = 2;
    *x = t.X + r * (t.Reihe_DX + 1) + k * t.Sitz_DX;
    *y = t.Y + r * (t.Reihe_DY + 1) + k * t.Sitz_DY - 2;
  }
  Spielfeld* spiel = nullptr;
};

TEST_F(Stadion_Bild_Test, StandsArePaintedUnderTheCrowdAndAMissingStandShowsItsOwnPictureAndNobody) {
  // Piece 10 stands on side 3, the near stand at the bottom of the scene.
  int32_t x = 0, y = 0;
  sitz(10, &x, &y);
  ASSERT_LT(y, ANSICHT_BILD_HOEHE_VOLL);
  const int8_t ohne[6] = {3, 3, 3, -1, 3, 3}, mit[6] = {3, 3, 3, 6, 3, 3};
  aufbauen(ohne);
  const Stadion_Szene& z = Stadion_Szene_Holen(0);
  EXPECT_EQ(z.Ende[10] - z.Erster[10], 0);
  EXPECT_EQ(z.Ende[11] - z.Erster[11], 0);
  EXPECT_GT(z.Ende[8] - z.Erster[8], 0);
  const uint16_t bank = farbe(x, y);
  aufbauen(mit);
  EXPECT_GT(z.Ende[10] - z.Erster[10], 0);
  const uint16_t tribuene = farbe(x, y);
  // Without the stand pictures the point shows the dark surround of the
  // pitch picture; the bank and the stand each paint it their own way.
  Spielansichten[0].Eingerichtet = 0;
  Spielszene_Ansicht_Einrichten();
  const uint16_t grund = farbe(x, y);
  EXPECT_NE(bank, grund);
  EXPECT_NE(tribuene, grund);
  EXPECT_NE(bank, tribuene);
}

TEST_F(Stadion_Bild_Test, TheBoardsOfAPieceShowInTheirOwnColoursWhereTheyStand) {
  const int8_t stufe[6] = {3, 3, 3, 3, 3, 3};
  aufbauen(stufe);
  // The window over the first board of piece 8, on the near touch line.
  Stadion_Bande b[8];
  ASSERT_GT(Stadion_Banden(8, ANSICHT_VOLL, b, 8), 0);
  spiel->Scroll_Position[0] = 0;
  spiel->Scroll_Position[1] = 100;
  Bitmap* leinwand = Spielszene_Leinwand(0);
  ASSERT_NE(leinwand, nullptr);
  // The board's deep blue panel, as the installation paints its boards.
  const auto panel = static_cast<uint16_t>(Grafik_Farbe_Tiefe(leinwand->bits, 24, 40, 104));
  auto zaehlen = [&] {
    int n = 0;
    const auto* px = reinterpret_cast<const uint16_t*>(leinwand->pixel);
    for (int i = 0; i < leinwand->breite * leinwand->hoehe; ++i) n += px[i] == panel;
    return n;
  };
  std::memset(leinwand->pixel, 0, static_cast<std::size_t>(leinwand->breite) * leinwand->hoehe * 2);
  ASSERT_EQ(zaehlen(), 0);
  Stadion_Deko_Zeichnen(0, spiel, 8);
  EXPECT_GT(zaehlen(), 4 * 300);  // four boards, each with several hundred panel pixels
  // The first board covers the place its list gives it.
  const Sprite* bild = Spielszene_Werbung_Bild(false, spiel->banden_bild[b[0].slot] + 16 * b[0].gruppe);
  ASSERT_NE(bild, nullptr);
  int gefunden = 0;
  const auto* px = reinterpret_cast<const uint16_t*>(leinwand->pixel);
  for (int y = 0; y < bild->hoehe; ++y)
    for (int x = 0; x < bild->breite; ++x) {
      const int32_t lx = b[0].x + bild->hotspot_x + x, ly = b[0].y + bild->hotspot_y + y - 100;
      if (lx >= 0 && ly >= 0 && lx < leinwand->breite && ly < leinwand->hoehe)
        gefunden += px[ly * leinwand->breite + lx] != 0;
    }
  EXPECT_GT(gefunden, 300);
}

TEST_F(Stadion_Bild_Test, WhileTheCrowdCelebratesTheMatchsStrengthSaysHowManyReactInAFrame) {
  const int8_t stufe[6] = {3, 3, 3, 3, 3, 3};
  // The window at the scene's top-left corner, over the far corner's stands.
  auto reagiert = [&](int32_t staerke) {
    spiel->publikum_ereignis = 0;
    aufbauen(stufe);
    spiel->Scroll_Position[0] = spiel->Scroll_Position[1] = 0;
    spiel->publikum_ereignis = 0x04;
    spiel->publikum_staerke = staerke;
    spiel->startzeit += 100;
    const Stadion_Szene& z = Stadion_Szene_Holen(0);
    uint8_t vorher[ZUSCHAUER_MAX];
    for (int i = 0; i < z.Anzahl; ++i) vorher[i] = z.Liste[i].Satz;
    Stadion_Zeichnen(0, spiel);
    // A seated spectator who reacts to this event stands up: sets 0-5 become 36-41.
    int sitzend = 0, aufgestanden = 0;
    for (int i = 0; i < z.Anzahl; ++i) {
      if (vorher[i] > 5) continue;
      ++sitzend;
      aufgestanden += z.Liste[i].Satz == vorher[i] + 36;
    }
    EXPECT_GT(sitzend, 0);
    return std::pair{aufgestanden, sitzend};
  };
  EXPECT_EQ(reagiert(0).first, 0);
  // Its sign does not count: all but about one in a hundred of those the window shows.
  for (int32_t staerke : {100, -100}) {
    SCOPED_TRACE(staerke);
    const auto [auf, von] = reagiert(staerke);
    EXPECT_GT(auf, 50);
    EXPECT_LT(auf, von);  // those outside the window are not drawn, nor moved
  }
  const int halb = reagiert(50).first;
  EXPECT_GT(halb, 0);
  EXPECT_LT(halb, reagiert(100).first);
}

// The count of complete runs through an animated set is kept for the
// spectator's life: a new move does not start it again.
TEST_F(Stadion_Bild_Test, ASpectatorsRunCountOutlivesHisMoves) {
  const int8_t stufe[6] = {3, 3, 3, 3, 3, 3};
  spiel->publikum_ereignis = 0;
  aufbauen(stufe);
  spiel->Scroll_Position[0] = spiel->Scroll_Position[1] = 0;
  Stadion_Szene& z = Stadion_Szene_Holen(0);
  ASSERT_GT(z.Anzahl, 0);
  uint8_t vorher[ZUSCHAUER_MAX];
  for (int i = 0; i < z.Anzahl; ++i) z.Liste[i].Runden = 50, vorher[i] = z.Liste[i].Satz;
  // Seated spectators (sets 0-5) now and then start a move of their own.
  int bewegt = 0;
  for (int k = 0; k < 60; ++k) {
    spiel->startzeit += 100;
    Stadion_Zeichnen(0, spiel);
  }
  for (int i = 0; i < z.Anzahl; ++i) bewegt += vorher[i] <= 5 && z.Liste[i].Satz > 5;
  ASSERT_GT(bewegt, 0) << "nobody moved";
  for (int i = 0; i < z.Anzahl; ++i) ASSERT_GE(z.Liste[i].Runden, 50) << i;
}

// The view's end frees the windows over it too: the team screen it had open
// closes and the view's state is that of a start.
TEST_F(Stadion_Bild_Test, TheViewsEndClosesTheTeamScreenAndStartsItsStateAfresh) {
  Spielfeld_Szene_Ende = &Spielszene_Beenden;
  Aufstellung_Screen.spiel = spiel;
  Spielszene.Ansicht_Zustand = ANSICHT_TEAM_LAEUFT;
  Spielszenen_Freigeben();
  Spielfeld_Szene_Ende = &Spielfeld_Szene_Ende_Standard;
  EXPECT_EQ(Aufstellung_Screen.spiel, nullptr);
  EXPECT_EQ(Spielszene.Ansicht_Zustand, ANSICHT_SZENE);
  EXPECT_EQ(Spielszene_Geladen(), 0);
}

TEST_F(Stadion_Bild_Test, TurningTheViewSeatsTheCrowdInTheTurnedPieces) {
  const int8_t stufe[6] = {4, 4, 4, 4, 4, 4};
  aufbauen(stufe);
  const Stadion_Szene& z = Stadion_Szene_Holen(0);
  EXPECT_GT(z.Ende[10] - z.Erster[10], 0);
  Spielszene_Drehen(spiel);
  Spielfeld_Werte werte{};
  Spielszene_Frame(spiel, &werte, 0);
  for (int t = 0; t < 12; ++t) EXPECT_EQ(z.Ende[t] - z.Erster[t], 0) << t;
  EXPECT_GT(z.Ende[18] - z.Erster[18], 0);
}

TEST_F(Stadion_Bild_Test, LargeNearStandsBringTheirStructureAndSeatFrontsByLevelAndOrientation) {
  // Near sides: 2 at level 5, 3 at level 6, 4 at level 4, 5 without a stand.
  const int8_t stufe[6] = {6, 5, 5, 6, 4, -1};
  aufbauen(stufe);
  const Stadion_Szene& z = Stadion_Szene_Holen(0);
  for (bool gedreht : {false, true}) {
    SCOPED_TRACE(gedreht ? "turned" : "normal");
    if (gedreht) {
      Spielszene_Drehen(spiel);
      Spielfeld_Werte werte{};
      Spielszene_Frame(spiel, &werte, 0);
    }
    int gross = 0, vorn = 0;
    for (int k = 0; k < 6; ++k) {
      int teil = -1;
      const bool nah = Stadion_Gross_Ort(k, gedreht, &teil, nullptr, nullptr);
      EXPECT_EQ(nah, k >= 2) << k;
      // Each near sector of level 5 or 6 has its picture in the installation.
      const bool gross_erwartet = nah && z.Stufe[teil] >= 5;
      EXPECT_EQ(Stadion_Gross_Bild(0, k) != nullptr, gross_erwartet) << "sector " << k;
      gross += gross_erwartet;
    }
    for (int t = gedreht ? 12 : 0; t < (gedreht ? 24 : 12); ++t) {
      EXPECT_EQ(Stadion_Vorderbild(0, t) != nullptr, z.Stufe[t] >= 5) << "piece " << t;
      vorn += z.Stufe[t] >= 5;
    }
    EXPECT_EQ(gross, 2);
    EXPECT_GT(vorn, 0);
  }
  // Level 5 and level 6 pictures differ; below 5 and off the near sectors none.
  struct Fall {
    int sektor;
    bool gedreht;
    int32_t stufe, nummer;
  } faelle[] = {
      {2, false, 5, STADION_GROSS_BILD},
      {2, false, 6, STADION_GROSS_BILD + 1},
      {5, false, 6, STADION_GROSS_BILD + 7},
      {2, true, 5, STADION_GROSS_BILD + 8},
      {3, false, 4, -1},
      {1, false, 6, -1},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(Stadion_Gross_Nummer(f.sektor, f.gedreht, f.stufe), f.nummer) << f.sektor << " " << f.stufe;
}

}  // namespace
