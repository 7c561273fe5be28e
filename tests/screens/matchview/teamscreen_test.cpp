// The formation pitch of the in-match team screen on a match object of a
// small club world: pitch and screen coordinates, what the manager may drag
// (his own field players, not the goalkeeper, not the opponents), what a drag
// writes into the match (room, positions, man-marking, the co-trainer's
// flag), the limits of rooms and positions, the rebuild after the match's
// events, and the engine placing the player by the new room.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "match/spielfeld.h"
#include "match/spielfeld_ereignis.h"
#include "match/spielfeld_positionen.h"
#include "match/spielwelt.h"
#include "screens/matchview/teamscreen.h"
#include "screens/matchview/teamscreen_feld.h"
#include "menu/hotspot.h"

namespace {

using spielwelt::kKader;

// Every field player's room is 2000 x 1600 cm around his spot; the keepers
// stand at their goals.
constexpr int32_t kRaumBreite = 2000, kRaumHoehe = 1600;

class Teamscreen : public spielwelt::Spielwelt {
 protected:
  void SetUp() override {
    Spielwelt::SetUp();
    s = std::make_unique<Spielfeld>();
    s->team[0] = welt::kVerein;
    s->team[1] = welt::kGegner;
    for (int i = 0; i < SPIELFELD_SPIELER; ++i) {
      Spielfeld_Spieler& sp = s->spieler[i];
      sp.nummer = -1;
      sp.deckt = sp.gedeckt_von = sp.angreifer = -1;
      if (i % kKader >= 11) continue;
      sp.nummer = i;
      sp.status = SPIELER_AUF_DEM_FELD;
      s->akteur[i].aktiv = 1;
      s->akteur[i].torwart = i % kKader == 0;
      // Side 0 plays towards larger x: its players spread over x 2000..8000.
      const int32_t k = i % kKader;
      int32_t x = 1500 + (k % 5) * 1800, y = 1200 + (k / 5) * 2000;
      if (i >= kKader) x = 10800 - x, y = 6806 - y;
      raum_setzen(i, x, y);
    }
    s->cotrainer[0] = s->cotrainer[1] = 1;

    Aufstellung_Screen = Aufstellung_Screen_Zustand{};
    Aufstellung_Screen.wort1[AE_GEGNER_TRIKOTS] = 1;
    // The sizes the screen's pictures give its elements.
    groesse(AE_FELD, 414, 207);
    for (int n = AE_ECKE_LINKS_OBEN; n <= AE_ECKE_RECHTS_UNTEN; ++n) groesse(n, 7, 7);
    groesse(AE_DEFENSIV, 11, 11);
    groesse(AE_OFFENSIV, 11, 11);
    for (int n = AE_TRIKOT_HEIM; n < AE_TRIKOT_GAST + AUFSTELLUNG_TRIKOTS; ++n) groesse(n, 32, 34);
    Aufstellung_Screen.spiel = s.get();
    Aufstellung_Screen.seite = 0;
    Aufstellung_Screen.editierbar = 1;
    Aufstellung_Element_Verstecken(Aufstellung_Element(AE_FELD), false);
    Aufstellung_Trikots_Platzieren();
  }
  void TearDown() override {
    Aufstellung_Screen = Aufstellung_Screen_Zustand{};
    Aufstellung_Screen.wort1[AE_GEGNER_TRIKOTS] = 1;
    Spielwelt::TearDown();
  }

  static void groesse(int n, int32_t w, int32_t h) {
    Hotspot_Element* e = Aufstellung_Element(n);
    e->breite = w, e->hoehe = h;
  }
  void raum_setzen(int i, int32_t x, int32_t y) {
    Spielfeld_Spieler& sp = s->spieler[i];
    sp.raum_x_min = x - kRaumBreite / 2, sp.raum_x_max = x + kRaumBreite / 2;
    sp.raum_y_min = y - kRaumHoehe / 2, sp.raum_y_max = y + kRaumHoehe / 2;
    sp.defensiv_x = x - 500, sp.offensiv_x = x + 500;
    if (i >= kKader) std::swap(sp.defensiv_x, sp.offensiv_x);
    sp.defensiv_y = sp.offensiv_y = y;
  }

  Hotspot_Element* trikot(int32_t index) {
    for (int n = AE_TRIKOT_HEIM; n < AE_TRIKOT_GAST + AUFSTELLUNG_TRIKOTS; ++n)
      if (Aufstellung_Screen.art[n] == ART_TRIKOT && Aufstellung_Screen.wort2[n] == index)
        return Aufstellung_Element(n);
    return nullptr;
  }
  static Hotspot_Element* el(int n) { return Aufstellung_Element(n); }
  static int32_t mx(const Hotspot_Element* e) { return e->x + e->breite / 2; }
  static int32_t my(const Hotspot_Element* e) { return e->y + e->hoehe / 2; }
  static bool marker_sichtbar() { return !Aufstellung_Versteckt(el(AE_ECKE_LINKS_OBEN)); }

  // A drag as the list manager runs it: start, moves to the positions, stop.
  static void ziehen(Hotspot_Element* e, int32_t x, int32_t y) {
    Drag_Start(e);
    Drag_Serve(e, (e->x + x) / 2, (e->y + y) / 2);
    Drag_Serve(e, x, y);
    Drag_Stop(e);
  }
  // A click on a shirt picks it (a drag that does not move).
  static void waehlen(Hotspot_Element* e) {
    Drag_Start(e);
    Drag_Stop(e);
  }

  std::unique_ptr<Spielfeld> s;
};

TEST(TeamscreenFeld, PitchAndScreenCoordinatesMapBothWays) {
  struct Fall {
    int32_t px, py, sx, sy;
  };
  const Fall faelle[] = {
      {0, 0, FELD_X + 1, FELD_Y + 10},
      {10800, 6806, FELD_X + 1 + 412, FELD_Y + 10 + 196},
      {5400, 3403, FELD_X + 1 + 206, FELD_Y + 10 + 98},
      {26, 34, FELD_X + 1, FELD_Y + 10},  // cut off, not rounded
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(Feld_Nach_Screen_X(f.px), f.sx) << f.px;
    EXPECT_EQ(Feld_Nach_Screen_Y(f.py), f.sy) << f.py;
  }
  // The top-left pixel of the playing area is pitch (1, 1), the next ones a pixel's worth on.
  EXPECT_EQ(Feld_Von_Screen_X(FELD_X + 1), 1);
  EXPECT_EQ(Feld_Von_Screen_Y(FELD_Y + 10), 1);
  EXPECT_EQ(Feld_Von_Screen_X(FELD_X + 2), 10800 / 412 + 1);
  EXPECT_EQ(Feld_Von_Screen_Y(FELD_Y + 11), 6806 / 196 + 1);
}

TEST_F(Teamscreen, ARoomIsReadInEitherOrderOfItsCornersAndWrittenBackInOrder) {
  Spielfeld_Spieler& sp = s->spieler[3];
  std::swap(sp.raum_x_min, sp.raum_x_max);
  std::swap(sp.raum_y_min, sp.raum_y_max);
  const Screen_Raum r = Aufstellung_Raum_Nach_Screen(s.get(), 3);
  EXPECT_GT(r.breite, 0);
  EXPECT_GT(r.hoehe, 0);
  EXPECT_EQ(r.mitte_x, r.x + r.breite / 2);
  Aufstellung_Raum_Von_Screen(s.get(), 3, r.x, r.y, r.breite, r.hoehe, -1, -1, r.off_x, r.off_y);
  EXPECT_LT(sp.raum_x_min, sp.raum_x_max);
  EXPECT_LT(sp.raum_y_min, sp.raum_y_max);
  // The defensive pair was negative: left as it was.
  EXPECT_EQ(sp.defensiv_x, 1500 + 3 * 1800 - 500);
}

TEST_F(Teamscreen, AMarkerDroppedAtTheTopLeftOfThePlayingAreaGivesPitchOneOne) {
  waehlen(trikot(6));
  ASSERT_TRUE(marker_sichtbar());
  Hotspot_Element* ecke = el(AE_ECKE_LINKS_OBEN);
  ziehen(ecke, FELD_X - 30, FELD_Y - 30);  // beyond the corner: held at it
  EXPECT_EQ(s->spieler[6].raum_x_min, 1);
  EXPECT_EQ(s->spieler[6].raum_y_min, 1);
  // The other corners stayed where they were.
  EXPECT_NEAR(s->spieler[6].raum_x_max, 1500 + 1800 + kRaumBreite / 2, 60);
  EXPECT_NEAR(s->spieler[6].raum_y_max, 3200 + kRaumHoehe / 2, 60);
}

TEST_F(Teamscreen, EveryDragOfAnOwnFieldPlayerEndsTheCoTrainersFormationAndIsWritten) {
  struct Fall {
    const char* was;
    int element;  // -1: the player's shirt
    int32_t dx, dy;
  };
  const Fall faelle[] = {
      {"shirt", -1, 20, 10},
      {"bottom-right corner", AE_ECKE_RECHTS_UNTEN, 15, 12},
      {"offensive position", AE_OFFENSIV, 4, 3},
      {"defensive position", AE_DEFENSIV, -4, -3},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    TearDown();
    SetUp();
    const Spielfeld_Spieler vorher = s->spieler[7];
    Hotspot_Element* t = trikot(7);
    waehlen(t);
    EXPECT_EQ(s->cotrainer[0], 1) << "picking a player changes nothing";
    Hotspot_Element* e = f.element < 0 ? t : el(f.element);
    ziehen(e, e->x + f.dx, e->y + f.dy);
    EXPECT_EQ(s->cotrainer[0], 0);
    EXPECT_EQ(s->cotrainer[1], 1);
    const Spielfeld_Spieler& sp = s->spieler[7];
    const bool geaendert = sp.raum_x_min != vorher.raum_x_min || sp.raum_x_max != vorher.raum_x_max ||
                           sp.raum_y_max != vorher.raum_y_max || sp.offensiv_x != vorher.offensiv_x ||
                           sp.defensiv_x != vorher.defensiv_x;
    EXPECT_TRUE(geaendert);
  }
}

TEST_F(Teamscreen, TheOpponentCanBeInspectedButNotChangedNorTheKeeperDragged) {
  struct Fall {
    const char* was;
    int32_t index;
    uint8_t editierbar;
  };
  const Fall faelle[] = {
      {"the keeper", 0, 1},
      {"an opponent", 20, 1},
      {"the opponents' keeper", 16, 1},
      {"a player of a computer club", 5, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    TearDown();
    SetUp();
    Aufstellung_Screen.editierbar = f.editierbar;
    const Spielfeld_Spieler vorher = s->spieler[f.index];
    Hotspot_Element* t = trikot(f.index);
    ASSERT_NE(t, nullptr);
    Drag_Start(t);
    EXPECT_EQ(Aufstellung_Screen.gewaehlt, t) << "he is picked to be looked at";
    EXPECT_FALSE(marker_sichtbar());
    const int32_t x = t->x, y = t->y;
    Drag_Serve(t, x + 40, y + 20);
    EXPECT_EQ(t->x, x);
    EXPECT_EQ(t->y, y);
    // Nor can the hidden markers be moved for him.
    Drag_Serve(el(AE_ECKE_LINKS_OBEN), FELD_X, FELD_Y);
    Drag_Stop(t);
    EXPECT_EQ(s->spieler[f.index].raum_x_min, vorher.raum_x_min);
    EXPECT_EQ(s->spieler[f.index].raum_y_min, vorher.raum_y_min);
    EXPECT_EQ(s->spieler[f.index].offensiv_x, vorher.offensiv_x);
    EXPECT_EQ(s->cotrainer[0], 1);
    EXPECT_EQ(s->cotrainer[1], 1);
  }
}

TEST_F(Teamscreen, ADefenderDroppedOnAStrikerMarksHimUntilHeIsDraggedAgain) {
  // The defender 1 runs onto the opponent 26 standing in his way.
  Hotspot_Element* verteidiger = trikot(1);
  Hotspot_Element* stuermer = trikot(26);
  ASSERT_NE(stuermer, nullptr);
  waehlen(verteidiger);
  ziehen(verteidiger, verteidiger->x + (mx(stuermer) - mx(verteidiger)),
         verteidiger->y + (my(stuermer) - my(verteidiger)));
  ASSERT_EQ(Aufstellung_Manndeckung_Von(s.get(), 1), 26);
  EXPECT_EQ(s->spieler[26].gedeckt_von, 1);
  EXPECT_EQ(s->spieler[1].deckt, 26);

  ziehen(verteidiger, verteidiger->x - 60, verteidiger->y);
  EXPECT_EQ(Aufstellung_Manndeckung_Von(s.get(), 1), -1);
  EXPECT_EQ(s->spieler[26].gedeckt_von, -1);

  // Nobody marks the goalkeeper.
  Hotspot_Element* torwart = trikot(16);
  waehlen(verteidiger);
  ziehen(verteidiger, verteidiger->x + (mx(torwart) - mx(verteidiger)),
         verteidiger->y + (my(torwart) - my(verteidiger)));
  EXPECT_EQ(s->spieler[16].gedeckt_von, -1);
}

TEST_F(Teamscreen, ARoomKeepsItsSizeAndItsPositionsAndStaysOnThePitch) {
  Hotspot_Element* t = trikot(8);
  waehlen(t);
  // The top-left corner cannot pass the opposite corners nor the positions.
  Hotspot_Element* ecke = el(AE_ECKE_LINKS_OBEN);
  ziehen(ecke, FELD_X + 400, FELD_Y + 200);
  const Spielfeld_Spieler& sp = s->spieler[8];
  EXPECT_LT(sp.raum_x_min, sp.raum_x_max);
  EXPECT_LT(sp.raum_y_min, sp.raum_y_max);
  EXPECT_LE(sp.raum_x_min, std::min(sp.defensiv_x, sp.offensiv_x));
  EXPECT_LE(sp.raum_y_min, std::min(sp.defensiv_y, sp.offensiv_y));
  // Dragged far off, the whole room stops at the pitch's edge.
  ziehen(t, t->x + 900, t->y + 900);
  EXPECT_LE(sp.raum_x_max, 10800);
  EXPECT_LE(sp.raum_y_max, 6806);
  EXPECT_GT(sp.raum_x_max, 10000);
  EXPECT_GT(sp.raum_y_max, 6300);
}

TEST_F(Teamscreen, TheOffensivePositionStaysInTheHalfOfTheRoomTowardsTheGoalAfterTheChangeOfEnds) {
  for (uint8_t getauscht : {uint8_t{0}, uint8_t{1}}) {
    SCOPED_TRACE(getauscht);
    TearDown();
    SetUp();
    s->seiten_getauscht = getauscht;
    Hotspot_Element* t = trikot(9);
    waehlen(t);
    Hotspot_Element* off = el(AE_OFFENSIV);
    Hotspot_Element* def = el(AE_DEFENSIV);
    // Both dragged as far as they go the wrong way.
    const int32_t weg = getauscht ? 300 : -300;
    ziehen(off, off->x + weg, off->y);
    ziehen(def, def->x - weg, def->y);
    const Spielfeld_Spieler& sp = s->spieler[9];
    const int32_t mitte = (sp.raum_x_min + sp.raum_x_max) / 2;
    if (getauscht) {
      EXPECT_LE(sp.offensiv_x, mitte + 30);
      EXPECT_GE(sp.defensiv_x, mitte - 30);
    } else {
      EXPECT_GE(sp.offensiv_x, mitte - 30);
      EXPECT_LE(sp.defensiv_x, mitte + 30);
    }
    EXPECT_GE(sp.offensiv_x, sp.raum_x_min);
    EXPECT_LE(sp.offensiv_x, sp.raum_x_max);
  }
}

TEST_F(Teamscreen, TheScreenIsRebuiltOnInjurySubstitutionAndCardsAndOnTheChangeOfEnds) {
  struct Fall {
    const char* was;
    uint32_t wort;
    bool neu_bauen;
  };
  const Fall faelle[] = {
      {"injury", SPIELFELD_EREIGNIS_VERLETZUNG, true},
      {"substitution", SPIELFELD_EREIGNIS_WECHSEL, true},
      {"yellow card", SPIELFELD_EREIGNIS_GELB | SPIELFELD_EREIGNIS_SEITE_0, true},
      {"second yellow", SPIELFELD_EREIGNIS_GELBROT, true},
      {"red card", SPIELFELD_EREIGNIS_ROT, true},
      {"foul", SPIELFELD_EREIGNIS_FOUL, false},
      {"offside", SPIELFELD_EREIGNIS_ABSEITS, false},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    waehlen(trikot(4));
    Aufstellung_Alle_Offensiv_LB(el(AE_ALLE_OFFENSIV));
    ASSERT_TRUE(marker_sichtbar());
    s->ereignis.wort = f.wort;
    s->ereignis.Neu = 1;
    Aufstellung_Screen_Update(nullptr);
    EXPECT_EQ(Aufstellung_Screen.gewaehlt == nullptr, f.neu_bauen);
    EXPECT_EQ(marker_sichtbar(), !f.neu_bauen);
    EXPECT_EQ(Aufstellung_Screen.wort1[AE_ALLE_OFFENSIV] == 0, f.neu_bauen);
    EXPECT_EQ(s->ereignis.Neu == 0, f.neu_bauen) << "only the event it reacts to is taken";
    if (Aufstellung_Screen.wort1[AE_ALLE_OFFENSIV]) Aufstellung_Alle_Offensiv_LB(el(AE_ALLE_OFFENSIV));
  }
  // The change of ends: no event, the ends flag turns.
  s->ereignis.Neu = 0;
  waehlen(trikot(4));
  s->seiten_getauscht ^= 1;
  Aufstellung_Screen_Update(nullptr);
  EXPECT_EQ(Aufstellung_Screen.gewaehlt, nullptr);
  EXPECT_EQ(Aufstellung_Screen.ende_gemerkt, s->seiten_getauscht);
  waehlen(trikot(4));
  Aufstellung_Screen_Update(nullptr);
  EXPECT_NE(Aufstellung_Screen.gewaehlt, nullptr) << "once rebuilt, it stays";
}

TEST_F(Teamscreen, AnAllPlayersToggleStandsTheShirtsOnTheirPositionsAndTheOpponentsOnTheOthers) {
  Aufstellung_Alle_Defensiv_LB(el(AE_ALLE_DEFENSIV));
  const Screen_Raum eigen = Aufstellung_Raum_Nach_Screen(s.get(), 5);
  const Screen_Raum gegner = Aufstellung_Raum_Nach_Screen(s.get(), 21);
  EXPECT_EQ(mx(trikot(5)), eigen.def_x);
  EXPECT_EQ(mx(trikot(21)), gegner.off_x);
  Aufstellung_Alle_Offensiv_LB(el(AE_ALLE_OFFENSIV));
  EXPECT_EQ(Aufstellung_Screen.wort1[AE_ALLE_DEFENSIV], 0);
  EXPECT_EQ(mx(trikot(5)), eigen.off_x);
  Aufstellung_Alle_Offensiv_LB(el(AE_ALLE_OFFENSIV));
  EXPECT_EQ(mx(trikot(5)), eigen.mitte_x);
  // The opponents' shirts off: only the own side stands there.
  Aufstellung_Gegner_Trikots_LB(el(AE_GEGNER_TRIKOTS));
  EXPECT_TRUE(Aufstellung_Versteckt(trikot(21)) || trikot(21) == nullptr);
  EXPECT_NE(trikot(5), nullptr);
}

TEST_F(Teamscreen, TheEnginesNextPlacementTakesTheRoomTheManagerSet) {
  Hotspot_Element* t = trikot(7);
  waehlen(t);
  ziehen(t, t->x + 40, t->y + 30);
  const Spielfeld_Spieler neu = s->spieler[7];
  ASSERT_NE(neu.raum_x_min, 1500 + 2 * 1800 - kRaumBreite / 2);
  // The next kick-off: the side changes ends from the rooms in the match.
  Spielfeld_Team_An_Positionen(s.get(), 0, true);
  const Spielfeld_Spieler& sp = s->spieler[7];
  EXPECT_EQ(sp.raum_x_min, 10800 - neu.raum_x_max);
  EXPECT_EQ(sp.raum_x_max, 10800 - neu.raum_x_min);
  EXPECT_EQ(sp.raum_y_min, 6806 - neu.raum_y_max);
  EXPECT_EQ(sp.offensiv_x, 10800 - neu.offensiv_x);
  EXPECT_FLOAT_EQ(s->akteur[7].x, static_cast<float>((sp.raum_x_min + sp.raum_x_max) / 2));
}

}  // namespace
