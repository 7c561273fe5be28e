// The icon registry and its layers, the redraw, the first start and the
// toolkit's section of the save game.
#include "menu/menue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>

#include <cstdio>
#include <cstring>
#include <vector>

#include "bildschirm.h"
#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "graphics/bitmap_formen.h"
#include "menu/menue_zeichnen.h"
#include "platform/disk.h"
#include "platform/registry.h"
#include "support/umgebung.h"

namespace {

using namespace menu_test;

class Registry : public Bildschirm {};

TEST_F(Registry, NumbersOutsideTheRegistryAreRefused) {
  struct Fall {
    int16_t nummer;
    const char* log;
  };
  const Fall faelle[] = {{-5, "screen_icon_nr>ANZ_SCREEN_ICONS"}, {2701, "screen_icon_nr>ANZ_SCREEN_ICONS"}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.nummer);
    host::log_clear_captured();
    Menue_Icon& i = tabelle({icon(f.nummer, 10, 100, 20, 20)})[0];
    EXPECT_EQ(Menue_Screen_Icon_Hinzufuegen(&i), 0);
    EXPECT_TRUE(geloggt(f.log));
    EXPECT_EQ(Menue_Screen_Icon_Ist_Vorhanden(f.nummer), 0);
    EXPECT_EQ(Menue_Screen_Icon_Aus_Nummer(f.nummer), nullptr);
  }
  EXPECT_TRUE(geloggt("Menue_Screen_Icon_Aus_Nummer: Nr= 2701"));
}

TEST_F(Registry, PutOnTakeOffAndASecondRecordOfTheSameNumber) {
  auto& t = tabelle({icon(801, 10, 100, 20, 20), icon(802, 40, 100, 20, 20), icon(801, 70, 100, 20, 20)});
  Menue_Screen_Icon_Hinzufuegen(&t[0]);
  Menue_Screen_Icon_Hinzufuegen(&t[1]);
  EXPECT_EQ(Menue_Screen_Icon_Ist_Vorhanden(801), 1);
  EXPECT_EQ(Menue_Screen_Icon_Aus_Nummer(802), &t[1]);
  // Adding again only marks it for redraw.
  t[0].refresh = 0;
  EXPECT_EQ(Menue_Screen_Icon_Hinzufuegen(&t[0]), 1);
  EXPECT_EQ(t[0].refresh, REFRESH_BITTE);
  int auf_ebene = 0;
  for (Menue_Icon* p : Menue_Screen.ebene[5]) auf_ebene += p == &t[0];
  EXPECT_EQ(auf_ebene, 1);

  // Another record under 801 is reported and shown, but the number keeps the first.
  Menue_Icon& zweiter = t[2];
  Menue_Screen_Icon_Hinzufuegen(&zweiter);
  EXPECT_TRUE(geloggt("Icon Nr. 801 doppelt definiert!"));
  EXPECT_EQ(Menue_Screen_Icon_Aus_Nummer(801), &t[0]);

  // Taking off; a second time does nothing; a table starting with the end adds nothing.
  Menue_Screen_Icon_Loeschen(802, nullptr, 0);
  EXPECT_EQ(Menue_Screen_Icon_Ist_Vorhanden(802), 0);
  Menue_Screen_Icon_Loeschen(802, nullptr, 0);
  Menue_Screen_Icon_Loeschen(801, nullptr, 3);
  EXPECT_TRUE(geloggt("Menue_Screen_Icon_Loeschen: falscher Modus!"));
  Menue_Screen_Icons_Hinzufuegen(tabelle({}).data());
  Menue_Screen_Icon_Loeschen(-1, &zweiter, 0);
}

TEST_F(Registry, AFullLayerRefusesTheNextIconInsteadOfReplacingOne) {
  auto& viele = tabelle(std::vector<Menue_Icon>(MENUE_SLOTS + 1));
  for (int n = 0; n <= MENUE_SLOTS; ++n) viele[n] = icon(static_cast<int16_t>(1000 + n), 0, 100, 1, 1, 7);
  for (int n = 0; n < MENUE_SLOTS - 1; ++n) ASSERT_EQ(Menue_Screen_Icon_Hinzufuegen(&viele[n]), 1);
  EXPECT_FALSE(geloggt("Maximum erreicht!"));
  // The 600th is placed and the layer is full.
  EXPECT_EQ(Menue_Screen_Icon_Hinzufuegen(&viele[MENUE_SLOTS - 1]), 1);
  EXPECT_TRUE(geloggt("Menue_Screen_Icon_Hinzufuegen: Maximum erreicht!"));
  EXPECT_EQ(Menue_Screen_Icon_Hinzufuegen(&viele[MENUE_SLOTS]), 0);
  EXPECT_EQ(Menue_Screen_Icon_Ist_Vorhanden(1000 + MENUE_SLOTS), 0);
  for (int n = 0; n < MENUE_SLOTS; ++n) ASSERT_EQ(Menue_Screen_Icon_Ist_Vorhanden(1000 + n), 1) << n;
  // A freed slot takes the next one.
  Menue_Screen_Icon_Loeschen(-1, &viele[17], 0);
  EXPECT_EQ(Menue_Screen_Icon_Hinzufuegen(&viele[MENUE_SLOTS]), 1);
  EXPECT_EQ(Menue_Screen.ebene[7][17], &viele[MENUE_SLOTS]);
  Menue_Screen_Icons_Im_Bereich_Loeschen(0, 0, 0, 640, 480);
}

// --- Redraw ------------------------------------------------------------------

int refreshs = 0;
// Draws the screen again from inside a redraw (once).
void verschachtelt(Menue_Icon*, uint32_t) {
  if (refreshs++ == 0) Menue_Screen_Refresh(0, 0, -1, -1);
}
void zaehlen(Menue_Icon*, uint32_t) { ++refreshs; }

TEST_F(Registry, RefreshDrawsMarkedIconsAndReportsANestedRefresh) {
  auto& t = tabelle({icon(801, 100, 100, 20, 10), icon(802, 200, 100, 20, 10)});
  t[0].refresh_prozedur = &zaehlen;
  t[1].refresh_prozedur = &verschachtelt;
  t[1].status = STATUS_AUS;  // switched off: its requests are dropped
  Menue_Screen_Icons_Hinzufuegen(t.data());
  refreshs = 0;
  Menue_Screen_Refresh(0, 0, -1, -1);
  EXPECT_EQ(refreshs, 1);
  EXPECT_EQ(t[0].refresh, 0);
  EXPECT_EQ(t[1].refresh, 0);
  // The icon's fill colour reached the page.
  EXPECT_EQ(Screen_Seiten.speicher[105 * 640 + 105], static_cast<uint16_t>(Menue_Farbe(6)));
  EXPECT_FALSE(geloggt("REKURSIONSFEHLER"));

  t[1].status = 0;
  refreshs = 0;
  Menue_Screen_Icon_Refresh_Anfordern(REFRESH_BITTE, 802);
  Menue_Screen_Refresh(0, 0, -1, -1);
  EXPECT_TRUE(geloggt("Menue_Screen_Refresh: REKURSIONSFEHLER!"));
}

// --- How an icon's state shows ---------------------------------------------

// A black picture drawn in each state over the installation's menu
// background: plain it stays black; disabled, the background shows lightly
// through it; a switch that is off is half faded into the background, one
// that is on is drawn as it is. Each state stays between the picture and the
// background, the off switch nearer the background than the disabled icon.
class Zustaende : public Bildschirm_Mit_Installation {};

TEST_F(Zustaende, DisabledIconsAndSwitchesShowTheMenuBackground) {
  Menue_Hintergrundbild_Laden();
  const Bitmap* hg = Menue_Get_Hintergrundbild();
  ASSERT_NE(hg, nullptr);
  Test_Manager manager(3);
  constexpr int X = 200, Y = 200, W = 20, H = 10;
  Bitmap* bild = Bitmap_Anlegen(W, H, 16);
  std::memset(bild->pixel, 0, static_cast<std::size_t>(W) * H * 2);
  Menue_Icon i;
  i.nummer = 805;
  i.bitmap = bild;
  i.breite = W, i.hoehe = H;
  const auto hell = [](uint16_t p) { return (p >> 11) + ((p >> 5) & 63) / 2 + (p & 31); };
  const auto zeichnen = [&](uint16_t status, bool an) {
    manager.status[805] = an ? 1 : 0;
    Bitmap* seite = Menue_Screen_Seite();
    Bitmap_Rechteck_Fuellen(seite, X, Y, W, H, 0xFFFF);
    Menue_Icon_Bitmap_Zeichnen(&i, status, W, H, seite, X, Y);
    int summe = 0;
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x)
        summe += hell(reinterpret_cast<const uint16_t*>(seite->pixel)[(Y + y) * seite->breite + X + x]);
    return summe;
  };
  int grund = 0;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x)
      grund += hell(reinterpret_cast<const uint16_t*>(hg->pixel)[(Y + y) * hg->breite + X + x]);
  ASSERT_GT(grund, 0);

  EXPECT_EQ(zeichnen(0, false), 0);
  const int gesperrt = zeichnen(STATUS_GESPERRT, false);
  const int aus = zeichnen(STATUS_SCHALTER, false);
  EXPECT_GT(gesperrt, 0);
  EXPECT_LT(gesperrt, grund / 3);
  EXPECT_GT(aus, gesperrt);
  EXPECT_GT(aus, grund / 3);
  EXPECT_LT(aus, grund);
  EXPECT_EQ(zeichnen(STATUS_SCHALTER, true), 0);
  EXPECT_EQ(zeichnen(STATUS_UMSCHALTEN, false), aus);
  EXPECT_EQ(zeichnen(STATUS_UMSCHALTEN, true), 0);
  // Never pressed: drawn as it is, whatever the disabled bit says.
  EXPECT_EQ(zeichnen(STATUS_GESPERRT | STATUS_NIE_GEDRUECKT, false), 0);
  i.bitmap = nullptr;
  Bitmap_Befreien(bild);
}

// Fills 24 and 41 take a softened copy of the screen under the icon (24 with
// a frame in its colour), fill 25 a plain one; an icon with flag 0x1000000 is
// drawn from a softened copy of its picture. The page under them is a
// checkerboard, which softening cannot leave as it was.
TEST_F(Zustaende, ScreenCopiesAndFilteredIconsAreSoftened) {
  constexpr int X = 300, Y = 300, W = 12, H = 10;
  Bitmap* seite = Menue_Screen_Seite();
  const auto karo = [](int x, int y) { return static_cast<uint16_t>((x + y) % 2 ? 0xFFFF : 0x0000); };
  auto* px = reinterpret_cast<uint16_t*>(seite->pixel);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) px[(Y + y) * seite->breite + X + x] = karo(X + x, Y + y);
  const auto innen_wie_karo = [&](const Bitmap* b, int ox, int oy) {
    int gleich = 0;
    for (int y = 2; y < H - 2; ++y)
      for (int x = 2; x < W - 2; ++x)
        gleich += reinterpret_cast<const uint16_t*>(b->pixel)[y * b->breite + x] == karo(ox + x, oy + y);
    return gleich == (W - 4) * (H - 4);
  };
  int nummer = 806;
  for (const int fuellung : {25, 24, 41}) {
    SCOPED_TRACE(fuellung);
    Menue_Icon i;
    i.nummer = static_cast<int16_t>(nummer++);
    i.x = X, i.y = Y, i.breite = W, i.hoehe = H;
    i.fuellung = static_cast<int8_t>(fuellung);
    const Bitmap* b = Menue_Screen_Icon_Bitmap(&i);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(innen_wie_karo(b, X, Y), fuellung == 25);
    if (fuellung == 24) {
      for (const auto& [x, y] : {std::pair{0, 0}, std::pair{W - 1, 3}, std::pair{5, H - 1}, std::pair{0, 6}})
        EXPECT_EQ(reinterpret_cast<const uint16_t*>(b->pixel)[y * W + x], static_cast<uint16_t>(Menue_Farbe(24)));
    }
  }

  // The icon's own picture is the checkerboard; the page where it is drawn
  // shows it softened, the picture itself stays as it is.
  Bitmap* bild = Bitmap_Anlegen(W, H, 16);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) reinterpret_cast<uint16_t*>(bild->pixel)[y * W + x] = karo(x, y);
  Menue_Icon i;
  i.nummer = 810;
  i.bitmap = bild;
  i.breite = W, i.hoehe = H;
  i.flags = ICON_GEFILTERT;
  Menue_Icon_Bitmap_Zeichnen(&i, 0, W, H, seite, 100, 100);
  Bitmap* gezeigt = Bitmap_Anlegen(W, H, 16);
  Bitmap_Blit(seite, 100, 100, W, H, gezeigt, 0, 0);
  EXPECT_FALSE(innen_wie_karo(gezeigt, 0, 0));
  EXPECT_TRUE(innen_wie_karo(bild, 0, 0));
  i.flags = 0;
  Menue_Icon_Bitmap_Zeichnen(&i, 0, W, H, seite, 100, 100);
  Bitmap_Blit(seite, 100, 100, W, H, gezeigt, 0, 0);
  EXPECT_TRUE(innen_wie_karo(gezeigt, 0, 0));
  i.bitmap = nullptr;
  Bitmap_Befreien(gezeigt);
  Bitmap_Befreien(bild);
}

// --- The first start ---------------------------------------------------------

TEST_F(Registry, FirstStartLeavesItsMarkOnce) {
  const std::string ordner = testhilfe::temp_ordner("started");
  const App_Pfade_Daten alt = App_Pfade;
  std::snprintf(App_Pfade.anwendung, sizeof App_Pfade.anwendung, "%s", ordner.c_str());
  Menue_Screen.erster_start = 0;
  Menue_Started_Datei_Pruefen();
  EXPECT_EQ(Menue_Screen.erster_start, 1);
  EXPECT_EQ(testhilfe::datei_lesen(ordner + "/started.txt"), "MoinMoin!");
  // Once per run: the next start of the toolkit finds the file.
  Menue_Screen.erster_start = 0;
  Menue_Started_Datei_Pruefen();
  Menue_DeInit();
  Menue_Init(1);
  Menue_Started_Datei_Pruefen();
  EXPECT_EQ(Menue_Screen.erster_start, 0);
  App_Pfade = alt;
}

// --- The save game -------------------------------------------------------------

int system_klicks = 0;
void system_klick(Menue_Icon*, uint32_t) { ++system_klicks; }

class Spielstand : public Bildschirm {
 protected:
  std::string pfad;
  void SetUp() override {
    Bildschirm::SetUp();
    pfad = testhilfe::temp_ordner("menue_spielstand") + "/menue.bin";
    std::copy(std::begin(Menue_System_Icons), std::end(Menue_System_Icons), std::begin(system_vorher));
    // The navigation modules bind their procedures to the frame's icons.
    for (Menue_Icon* i = Menue_System_Icons; i->nummer != -1; ++i)
      if (i->nummer != MENUE_ICON_RUNDE_ENDE) i->klick = &system_klick;
  }
  void TearDown() override {
    Bildschirm::TearDown();
    // A load changes the frame's records: the tests after this one get them as they were.
    std::copy(std::begin(system_vorher), std::end(system_vorher), std::begin(Menue_System_Icons));
  }
  Menue_Icon system_vorher[MENUE_SYSTEM_ICONS + 1];
  // The section without scrambling, so that the test can read its bytes.
  void speichern() {
    Disk_Datei* d = Disk_Datei_Oeffnen_Schreiben(pfad.c_str());
    ASSERT_NE(d, nullptr);
    Disk_Verschluesselung_Aus(d);
    ASSERT_TRUE(Menue_Speichern(d));
    Disk_Datei_Schliessen(d);
  }
  bool laden() {
    Disk_Datei* d = Disk_Datei_Oeffnen_Lesen(pfad.c_str());
    if (d == nullptr) return false;
    Disk_Verschluesselung_Aus(d);
    const bool ok = Menue_Laden(d);
    Disk_Datei_Schliessen(d);
    return ok;
  }
  std::string bytes() { return testhilfe::datei_lesen(pfad); }
  void schreiben(const std::string& b) {
    std::FILE* f = std::fopen(pfad.c_str(), "wb");
    std::fwrite(b.data(), 1, b.size(), f);
    std::fclose(f);
  }
};

// Byte offsets of the pointer fields inside a stored 92-byte icon record.
constexpr int ZEIGER[] = {16, 28, 32, 40, 48, 52, 60, 72, 76};
constexpr int TABELLE = 4 + 1 + 1 + 4 + 16;

TEST_F(Spielstand, SectionKeepsItsLayoutAndLoadingLeavesEveryIconCallable) {
  Menue_Rein(3, 1);
  Menue_System_Icons[4].x = 17;  // something the toolkit changed at run time
  speichern();
  std::string b = bytes();
  ASSERT_EQ(b.size(), static_cast<size_t>(TABELLE + 19 * MENUE_ICON_DATEI_GROESSE + 4));
  for (int n = 0; n < 19; ++n)
    for (int z : ZEIGER)
      for (int k = 0; k < 4; ++k) ASSERT_EQ(b[TABELLE + n * MENUE_ICON_DATEI_GROESSE + z + k], 0) << n << " " << z;

  // Whatever stands in the pointer fields of a file is never taken as an address.
  for (int n = 0; n < 19; ++n)
    for (int z : ZEIGER) std::memset(&b[TABELLE + n * MENUE_ICON_DATEI_GROESSE + z], 0xAB, 4);
  schreiben(b);
  Menue_System_Icons[4].x = 0;
  ASSERT_TRUE(laden());
  EXPECT_EQ(Menue_System_Icons[4].x, 17);
  EXPECT_EQ(Menue_Screen.manager, 3);

  // The next step of the loop rebuilds the screen; then every icon answers.
  EXPECT_EQ(Menue_Schleife_Schritt(0, -1), 1);
  system_klicks = 0;
  int anzahl = 0;
  for (Menue_Icon* i = Menue_System_Icons; i->nummer != -1; ++i) {
    ASSERT_EQ(Menue_Screen_Icon_Aus_Nummer(i->nummer), i);
    EXPECT_EQ(Menue_Screen_Icon_Ist_Vorhanden(i->nummer), 1) << i->nummer;
    if (i->nummer == MENUE_ICON_RUNDE_ENDE) {
      EXPECT_EQ(Menue_Icons_Check(i->nummer), CHECK_RUNDE_ENDE);
      continue;
    }
    EXPECT_EQ(Menue_Icons_Check(i->nummer), CHECK_GEKLICKT) << i->nummer;
    ++anzahl;
  }
  EXPECT_EQ(system_klicks, anzahl);
}

// A redraw asked for in one game is not pending in the next game the process
// plays, nor in a game loaded over it: the screens' records outlive a game,
// and only some of them are in the save.
TEST_F(Spielstand, ARedrawPendingInOneGameIsNotPendingInTheNextOrInALoadedOne) {
  auto& reiter = tabelle({icon(2501, 10, 60, 20, 20), icon(2502, 40, 60, 20, 20)});
  Menue_Icon_Tabelle_Registrieren(reiter.data());
  Menue_Rein(3, 1);
  speichern();
  const struct Fall {
    const char* wie;
    std::function<bool()> tat;
  } faelle[] = {
      {"a game loaded", [this] { return laden(); }},
      // The program's next game: the toolkit ends with the last one and
      // starts again, and the screens register their tables as it starts.
      {"the next game",
       [&reiter] {
         Menue_DeInit();
         Menue_Init(1);
         Menue_Icon_Tabelle_Registrieren(reiter.data());
         return true;
       }},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.wie);
    Menue_Icons_Refresh_Anfordern(REFRESH_BITTE, reiter.data());
    Menue_Icons_Refresh_Anfordern(REFRESH_BITTE, Menue_System_Icons);
    ASSERT_TRUE(f.tat());
    for (Menue_Icon* i = reiter.data(); i->nummer != -1; ++i) EXPECT_EQ(i->refresh, 0) << i->nummer;
    for (Menue_Icon* i = Menue_System_Icons; i->nummer != -1; ++i) EXPECT_EQ(i->refresh, 0) << i->nummer;
  }
}

// A refused section leaves the running turn as it was: the whole section is
// checked before the toolkit is shut down for the load.
TEST_F(Spielstand, DamagedRecordsAreRefusedBeforeTheToolkitIsTouched) {
  Menue_Rein(3, 1);
  speichern();
  const std::string gut = bytes();
  struct Fall {
    const char* name;
    int offset;
    uint8_t wert;
  };
  const Fall faelle[] = {
      {"layer beyond 26", TABELLE + 3 * MENUE_ICON_DATEI_GROESSE + 56, 27},
      {"scrollscreen beyond 22", TABELLE + 3 * MENUE_ICON_DATEI_GROESSE + 64, 23},
      {"another icon number", TABELLE + 2 * MENUE_ICON_DATEI_GROESSE, 0x10},
      {"no end record", TABELLE + 18 * MENUE_ICON_DATEI_GROESSE, 5},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    std::string b = gut;
    b[f.offset] = static_cast<char>(f.wert);
    schreiben(b);
    EXPECT_FALSE(laden());
    for (Menue_Icon* i = Menue_System_Icons; i->nummer != -1; ++i) EXPECT_LE(i->ebene, 26);
    EXPECT_EQ(Menue_Screen.aktiv, 1);
    EXPECT_EQ(Menue_Screen_Icon_Ist_Vorhanden(701), 1);
  }
  schreiben(gut.substr(0, 100));
  EXPECT_FALSE(laden());
  EXPECT_EQ(Menue_Screen.aktiv, 1);
}

}  // namespace
