/*
 * Tests how up to four matches share the screen and what follows from that arrangement. Slots 0
 * and 1 form the top row, 2 and 3 the bottom one; assigning matches fills the global slots and the
 * layout number, and the sizing, visibility, pointer and loading calls then work on that same
 * state. Most tests therefore start by assigning matches afresh. The rest covers the palette and
 * picture numbers chosen for a scene, and the saved section that carries the active view.
 */
#include "match/spielansicht.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "match/spielfeld.h"
#include "match/spielszene_ressourcen.h"
#include "platform/disk.h"
#include "support/umgebung.h"

namespace {

// Five matches with the ids 100 to 104, one more than there are slots. The views are global, so
// they are emptied before each test and released after it.
class Spielansichten_Test : public ::testing::Test {
 protected:
  void SetUp() override {
    Spielszenen_Freigeben();
    Spielszene_Ansichten_Leeren();
    for (int i = 0; i < 5; ++i) {
      // Each match has its own allocation, so the raw pointers collected here stay valid while the
      // vector grows.
      spiele.push_back(std::make_unique<Spielfeld>());
      spiele.back()->spiel = 100 + i;
      zeiger.push_back(spiele.back().get());
    }
  }
  void TearDown() override {
    // Runs while the matches still exist; the fixture's members are destroyed only after TearDown,
    // so no global slot is left pointing at a dead match.
    Spielszene_Ansichten_Freigeben();
    Ansicht_Layout = 0;
  }
  std::vector<std::unique_ptr<Spielfeld>> spiele;
  std::vector<Spielfeld*> zeiger;
};

// An empty slot is expected as {-1, 2, 0}: no match, quarter type, not active. Types are 0 full
// screen, 1 wide, 2 quarter.
struct Slot_Erwartung {
  int32_t id, typ, aktiv;
};

// A wide view takes its whole row, so with two matches the second goes to slot 2 and slot 1 stays
// empty. A fifth match gets no view.
TEST_F(Spielansichten_Test, MatchesAreAssignedToSlotsByTheirCount) {
  struct Fall {
    int anzahl;
    std::array<Slot_Erwartung, 4> slots;
    int layout;
  } faelle[] = {
      {1, {{{100, 0, 1}, {-1, 2, 0}, {-1, 2, 0}, {-1, 2, 0}}}, 0},
      {2, {{{100, 1, 1}, {-1, 2, 0}, {101, 1, 0}, {-1, 2, 0}}}, 1},
      {3, {{{100, 1, 1}, {-1, 2, 0}, {101, 2, 0}, {102, 2, 0}}}, 3},
      {4, {{{100, 2, 1}, {101, 2, 0}, {102, 2, 0}, {103, 2, 0}}}, 2},
      {5, {{{100, 2, 1}, {101, 2, 0}, {102, 2, 0}, {103, 2, 0}}}, 2},
  };
  for (const Fall& f : faelle) {
    // The cases run on without emptying the slots between them, so each call must also overwrite
    // what the previous count left.
    Spielszene_Ansichten_Setzen(zeiger.data(), f.anzahl);
    EXPECT_EQ(Ansicht_Layout, f.layout) << f.anzahl << " matches";
    for (int i = 0; i < SPIELANSICHTEN; ++i) {
      const Spielansicht& a = Spielansichten[i];
      EXPECT_EQ(a.Spiel_Id, f.slots[i].id) << f.anzahl << " matches, slot " << i;
      EXPECT_EQ(a.Typ, f.slots[i].typ) << f.anzahl << " matches, slot " << i;
      EXPECT_EQ(a.Aktiv, f.slots[i].aktiv) << f.anzahl << " matches, slot " << i;
      // The ids start at 100, so id 102 belongs to zeiger[2].
      EXPECT_EQ(a.Spielfeld, a.Spiel_Id >= 0 ? zeiger[a.Spiel_Id - 100] : nullptr);
    }
  }
  // Three matches: the wide view on top, the two quarters below in their corners.
  Spielszene_Ansichten_Setzen(zeiger.data(), 3);
  const Spielansicht* a = Spielansichten;
  EXPECT_EQ((std::array<int32_t, 4>{a[0].X, a[0].Y, a[0].Breite, a[0].Hoehe}),
            (std::array<int32_t, 4>{5, 4, 603, 233}));
  EXPECT_EQ((std::array<int32_t, 4>{a[2].X, a[2].Y, a[2].Breite, a[2].Hoehe}),
            (std::array<int32_t, 4>{5, 242, 298, 233}));
  // The quarters meet the wide view's edges with 5 pixels between them: 5 + 298 = 303, then 308 +
  // 300 = 608 = 5 + 603.
  EXPECT_EQ((std::array<int32_t, 4>{a[3].X, a[3].Y, a[3].Breite, a[3].Hoehe}),
            (std::array<int32_t, 4>{308, 242, 300, 233}));
  Spielszene_Ansichten_Setzen(zeiger.data(), 0);
  for (const Spielansicht& s : Spielansichten) EXPECT_EQ(s.Spiel_Id, -1);
}

TEST_F(Spielansichten_Test, AWideViewHidesTheOtherSlotOfItsRow) {
  Spielszene_Ansichten_Setzen(zeiger.data(), 3);
  Spielszene_Sichtbarkeit();
  EXPECT_EQ((std::array<int32_t, 4>{Spielansichten[0].Sichtbar, Spielansichten[1].Sichtbar, Spielansichten[2].Sichtbar,
                                    Spielansichten[3].Sichtbar}),
            (std::array<int32_t, 4>{1, 0, 1, 1}));
  // Both slots of the top row wide: the second stays hidden.
  Spielansichten[1].Typ = ANSICHT_BREIT;
  // Slot 1 holds no match here; the type alone decides, and the first wide slot of the row wins.
  Spielszene_Sichtbarkeit();
  EXPECT_EQ(Spielansichten[0].Sichtbar, 1);
  EXPECT_EQ(Spielansichten[1].Sichtbar, 0);
  // A full-screen view is all there is.
  Spielansichten[2].Typ = ANSICHT_VOLL;
  // Full screen wins from any slot, even over the wide view in slot 0.
  Spielszene_Sichtbarkeit();
  EXPECT_EQ((std::array<int32_t, 4>{Spielansichten[0].Sichtbar, Spielansichten[1].Sichtbar, Spielansichten[2].Sichtbar,
                                    Spielansichten[3].Sichtbar}),
            (std::array<int32_t, 4>{0, 0, 1, 0}));
  // A view that is not set up draws nothing.
  Spielszene_Beobachtet_Setzen();
  EXPECT_EQ(Spielansichten[2].Sichtbar, 0);
}

TEST_F(Spielansichten_Test, ShrinkingStepsDownToAQuarterAndClosesItOnlyWhileAnotherViewIsOpen) {
  Spielszene_Ansichten_Setzen(zeiger.data(), 1);
  // A single match already fills the screen, so enlarging it changes nothing.
  Spielszene_Ansicht_Groesser(0);
  EXPECT_EQ(Spielansichten[0].Typ, ANSICHT_VOLL);
  Spielszene_Ansicht_Kleiner(0);
  EXPECT_EQ(Spielansichten[0].Typ, ANSICHT_BREIT);
  // Layout 3 is a wide view above two quarters. The empty slots count as quarters, so shrinking
  // the only view gives the same layout as three matches.
  EXPECT_EQ(Ansicht_Layout, 3);
  Spielszene_Ansicht_Kleiner(0);
  EXPECT_EQ(Spielansichten[0].Typ, ANSICHT_VIERTEL);
  EXPECT_EQ(Ansicht_Layout, 2);
  // The last view left is not closed.
  Spielszene_Ansicht_Kleiner(0);
  EXPECT_EQ(Spielansichten[0].Spiel_Id, 100);
  EXPECT_EQ(Spielansichten[0].Aktiv, 1);

  Spielszene_Ansichten_Setzen(zeiger.data(), 4);
  // Set by hand, so that the 0 checked below can only come from closing the view.
  zeiger[0]->ansicht = 1;
  Spielansichten[0].Eingerichtet = 1;
  Spielszene_Ansicht_Kleiner(0);
  EXPECT_EQ(Spielansichten[0].Spiel_Id, -1);
  EXPECT_EQ(Spielansichten[0].Spielfeld, nullptr);
  EXPECT_EQ(Spielansichten[0].Aktiv, 0);
  EXPECT_EQ(zeiger[0]->ansicht, 0);
  // Slot 0 was the active one; closing it hands the role to slot 1, which still shows a match.
  EXPECT_EQ(Spielszene_Aktive_Ansicht(), 1);
  EXPECT_EQ(Spielszene_Aktives_Spiel(), zeiger[1]);
  // Enlarging a quarter of the bottom row gives quarters above a wide view.
  Spielszene_Ansicht_Groesser(2);
  EXPECT_EQ(Ansicht_Layout, 4);
  EXPECT_EQ(Spielansichten[2].Breite, 603);
}

TEST_F(Spielansichten_Test, ARightClickAsksAboutTheViewTheLayoutPutsUnderThePointer) {
  // (matches shown, a slot made wide or -1, pointer, the view asked about)
  // clang-format off
  struct Fall {
    int anzahl;
    int breit;
    int32_t x, y;
    // The slot expected, or -1 where the pointer hits no view: x = 305 lies between the left
    // quarter's end at 303 and the right one's start at 308.
    int slot;
  } faelle[] = {
      {1, -1, 300, 400, 0},  // one full-screen view anywhere
      {2, -1, 100, 100, 0},  // wide above wide: by the row
      {2, -1, 100, 300, 2},
      {4, -1, 400, 100, 1},  // four quarters: the one under the pointer
      {4, -1, 100, 300, 2},
      {4, -1, 400, 300, 3},
      {4, -1, 305, 100, -1},  // the separator between two quarters
      {3, -1, 500, 200, 0},   // wide above quarters
      {3, -1, 500, 300, 3},
      {4, 2, 500, 100, 1},  // quarters above a wide view
      {4, 2, 100, 300, 2},
  };
  // clang-format on
  for (const Fall& f : faelle) {
    Spielszene_Ansichten_Setzen(zeiger.data(), f.anzahl);
    // Enlarging slot 2 is how the table reaches layout 4, which no count of matches gives by
    // itself.
    if (f.breit >= 0) Spielszene_Ansicht_Groesser(f.breit);
    EXPECT_EQ(Spielszene_Ansicht_Unter(f.x, f.y), f.slot)
        << f.anzahl << " views, layout " << Ansicht_Layout << ", at " << f.x << "," << f.y;
  }
  // Choosing nothing, or the match the view already shows, changes no view.
  Spielszene_Ansichten_Setzen(zeiger.data(), 3);
  Spielansichten[2].Aktiv = 0;
  // With three matches slot 2 shows 101, so -1 stands for no choice and 101 for the match already
  // there.
  for (const int32_t id : {-1, 101}) {
    EXPECT_FALSE(Spielszene_Spiel_Gewaehlt(2, id));
    EXPECT_EQ(Spielansichten[2].Spiel_Id, 101);
    EXPECT_EQ(Spielansichten[2].Aktiv, 0);
    EXPECT_EQ(Spielansichten[2].Typ, ANSICHT_VIERTEL);
    EXPECT_EQ(Ansicht_Layout, 3);
  }
}

TEST_F(Spielansichten_Test, TheStadiumColoursOfTheScenePaletteFollowTheGroundsSize) {
  uint8_t klein[768] = {}, mittel[768] = {}, gross[768] = {};
  Spielszene_Stadion_Farben(0, klein);
  Spielszene_Stadion_Farben(2, mittel);
  Spielszene_Stadion_Farben(4, gross);
  // Copies the bytes from von up to but not including bis, so that whole ranges can be compared.
  const auto bereich = [](const uint8_t* p, int von, int bis) { return std::vector<uint8_t>(p + von, p + bis); };
  // Bytes 270-287 by the ground's size, the seats and stands after them alike.
  EXPECT_EQ(bereich(klein, 270, 288), bereich(mittel, 270, 288));
  EXPECT_NE(bereich(klein, 270, 288), bereich(gross, 270, 288));
  EXPECT_EQ(bereich(klein, 288, 324), bereich(gross, 288, 324));
  // Nothing else is touched, and every value is a 6-bit one.
  for (int i = 0; i < 768; ++i) {
    // The palette started as zeros, so a byte outside the stadium's range that is no longer 0 was
    // written by the call.
    if (i < SPIELSZENE_STADION_FARBEN || i >= SPIELSZENE_STADION_FARBEN + SPIELSZENE_STADION_FARBEN_BYTES)
      EXPECT_EQ(gross[i], 0) << i;
    else
      EXPECT_LT(gross[i], 64) << i;
  }
  // The name bar's picture by the own side, for a wide and a quarter view.
  EXPECT_EQ(Spielszene_Namensleiste_Nummer(ANSICHT_BREIT, 0), 1768);
  EXPECT_EQ(Spielszene_Namensleiste_Nummer(ANSICHT_VOLL, 1), 1769);
  EXPECT_EQ(Spielszene_Namensleiste_Nummer(ANSICHT_BREIT, -1), 1770);
  // Quarter views have their own three pictures from 1771 on, in the same order as the wide ones:
  // side 0, side 1, no own side. So -1 gives 1771 + 2 = 1773.
  EXPECT_EQ(Spielszene_Namensleiste_Nummer(ANSICHT_VIERTEL, 0), 1771);
  EXPECT_EQ(Spielszene_Namensleiste_Nummer(ANSICHT_VIERTEL, -1), 1773);
}

TEST_F(Spielansichten_Test, TheBackgroundFollowsStadiumViewAndStripesAndStaysWithinItsStadium) {
  struct Fall {
    // The expected numbers fit 24 pictures per stadium, 12 for full screen and 12 shared by the
    // smaller views. So {2, 4, 1, 0, 3} is 1999 + 4 * 24 + 12 + 11 = 2118, and stadium 7 counts as
    // 4: 1999 + 96 = 2095.
    int32_t typ, stadion, variante, muster, streifen, erwartet;
  } faelle[] = {
      {0, 0, 0, 0, 0, 1999},
      {0, 0, 1, 0, 0, 2000},
      {0, 0, 0, 1, 0, 2001},
      {0, 0, 0, 0, 1, 2003},
      {0, 0, 0, 1, 1, 2005},
      {0, 0, 0, 1, 2, 2007},
      {0, 0, 1, 0, 3, 2010},
      {1, 0, 0, 0, 0, 2011},
      {2, 4, 1, 0, 3, 2118},
      {0, 2, 0, 0, 0, 2047},
      // Stripe values beyond 3 would reach into the next stadium's pictures.
      {0, 0, 1, 0, 9, 2010},
      {2, 4, 1, 1, 200, 2118},
      {0, 7, 0, 0, 0, 2095},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(Spielszene_Hintergrund_Nummer(f.typ, f.stadion, f.variante, f.muster, f.streifen), f.erwartet)
        << f.typ << " " << f.stadion << " " << f.variante << " " << f.muster << " " << f.streifen;
}

std::string abschnitt_schreiben(const std::string& pfad) {
  Disk_Datei* d = Disk_Datei_Oeffnen_Schreiben(pfad.c_str());
  EXPECT_TRUE(Spielszene_Speichern(d));
  // Closed before the file is read back, so that the whole section is on disk.
  Disk_Datei_Schliessen(d);
  return testhilfe::datei_lesen(pfad);
}

bool abschnitt_lesen(const std::string& pfad) {
  Disk_Datei* d = Disk_Datei_Oeffnen_Lesen(pfad.c_str());
  // The result is kept until the file is closed, so a refused section does not leave it open.
  const bool ok = Spielszene_Laden_Spielstand(d);
  Disk_Datei_Schliessen(d);
  return ok;
}

TEST_F(Spielansichten_Test, WithoutALoadedViewTheSectionIsFourBytesAndOnlyChoosesTheActiveView) {
  const std::string pfad = testhilfe::temp_ordner("ansicht_leer") + "/a.bin";
  // The fixture has emptied the views, so nothing but the four bytes is written.
  EXPECT_EQ(abschnitt_schreiben(pfad).size(), 4u);
  EXPECT_FALSE(Spielszene_Speichern(nullptr));

  Spielszene_Ansichten_Setzen(zeiger.data(), 3);
  Spielansichten[0].Aktiv = 0;
  // Slot 3 is made active, so that loading has something to change: the file was written without
  // any view and puts slot 0 back in that role, while matches and types stay.
  Spielansichten[3].Aktiv = 1;
  EXPECT_TRUE(abschnitt_lesen(pfad));
  EXPECT_EQ(Spielansichten[0].Spiel_Id, 100);
  EXPECT_EQ(Spielansichten[2].Typ, ANSICHT_VIERTEL);
  EXPECT_EQ(Spielszene_Aktive_Ansicht(), 0);
  EXPECT_EQ(Spielansichten[3].Aktiv, 0);
  EXPECT_FALSE(Spielszene_Laden_Spielstand(nullptr));
}

}  // namespace
