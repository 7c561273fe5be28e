// The formation on the pitch: grid values to centimetres, the first placement
// of a side with its limits and the fallback goalkeeper, the change of ends,
// new rooms during the match, and both sides through the match set-up.
#include "match/spielfeld_positionen.h"

#include <gtest/gtest.h>

#include <memory>

#include "match/spielfeld.h"
#include "match/spielfeld_schleife.h"
#include "match/spielfeld_verhalten.h"
#include "spielwelt.h"

namespace {

using spielwelt::kKader;

// Every field player's room: corners at grid (column 2, row 2) and (6, 8),
// defensive anchor (3, 5), offensive anchor (5, 5); in centimetres the room is
// x 1338..2815, y 873..3403.
constexpr int32_t kEcke1 = 2 * 17 + 2;
constexpr int32_t kEcke2 = 6 * 17 + 8;
constexpr int32_t kDefensiv = 3 * 17 + 5;
constexpr int32_t kOffensiv = 5 * 17 + 5;

class Positionen : public spielwelt::Spielwelt {
 protected:
  void SetUp() override {
    Spielwelt::SetUp();
    for (int spnr = 0; spnr < 2 * kKader; ++spnr) raum(spnr, kDefensiv);
    s = std::make_unique<Spielfeld>();
    s->team[0] = welt::kVerein;
    s->team[1] = welt::kGegner;
    for (Spielfeld_Spieler& sp : s->spieler) sp.nummer = -1;
  }

  static void raum(int spnr, int32_t defensiv) {
    const int team = team_von(spnr);
    Teamspieler_Wert(TEAMSP_ZONE_1, team, spnr, kEcke1, WERT_SCHREIBEN);
    Teamspieler_Wert(TEAMSP_ZONE_1 + 1, team, spnr, kEcke2, WERT_SCHREIBEN);
    Teamspieler_Wert(TEAMSP_ZONE_1 + 2, team, spnr, defensiv, WERT_SCHREIBEN);
    Teamspieler_Wert(TEAMSP_ZONE_4, team, spnr, kOffensiv, WERT_SCHREIBEN);
  }
  static void flags(int spnr, uint32_t bits, int team = -1) {
    if (team == -1) team = team_von(spnr);
    Teamspieler_Wert(TEAMSP_FLAGS, team, spnr, 0x30, WERT_BITS_LOESCHEN);
    Teamspieler_Wert(TEAMSP_FLAGS, team, spnr, static_cast<int32_t>(bits), WERT_BITS_SETZEN);
  }
  // The record of player `spnr` in side `seite`, -1 when he is not placed.
  int platz(int seite, int spnr) const {
    for (int i = seite * kKader; i < (seite + 1) * kKader; ++i)
      if (s->spieler[i].nummer == spnr) return i;
    return -1;
  }
  int torwarte(int seite) const {
    int n = 0;
    for (int i = seite * kKader; i < (seite + 1) * kKader; ++i) n += s->akteur[i].torwart;
    return n;
  }

  std::unique_ptr<Spielfeld> s;
};

TEST_F(Positionen, GridValuesBecomeRoomAndStartPoints) {
  const struct {
    int32_t wert;
    int32_t raum_x, raum_y, start_x, start_y;
  } faelle[] = {
      {0, 600, 30, 0, 0},
      {441, 9830, 6776, 10000, 6405},  // column 25, row 16
      {25, 969, 3403, 400, 3202},      // a goalkeeper's start: column 1, row 8
  };
  for (const auto& f : faelle) {
    int32_t x = 0, y = 0;
    Spielfeld_Raster_Nach_Raum(f.wert, &x, &y);
    EXPECT_EQ(x, f.raum_x) << f.wert;
    EXPECT_EQ(y, f.raum_y) << f.wert;
    Spielfeld_Raster_Nach_Start(f.wert, &x, &y);
    EXPECT_EQ(x, f.start_x) << f.wert;
    EXPECT_EQ(y, f.start_y) << f.wert;
  }
}

TEST_F(Positionen, TheKeeperComesFirstAndEverySideIsMirroredTowardItsEnd) {
  const struct {
    const char* name;
    bool gespiegelt;
    int32_t torwart_x, torwart_y;    // start point
    int32_t torraum_x1, torraum_x2;  // his room along the pitch
    int32_t anker_x;                 // on his goal line
    int32_t feld_x, feld_y;          // a field player's start at grid 200
    int32_t raum_x1, raum_y1, raum_x2, raum_y2, defensiv_x, defensiv_y;
  } faelle[] = {
      {"zum Tor bei L", false, 400, 3202, 0, 550, 0, 4400, 5204, 1338, 873, 2815, 3403, 1707, 2138},
      {"zum Tor bei 0", true, 10400, 3604, 10250, 10800, 10800, 6400, 1602, 7985, 3403, 9462, 5933, 9093, 4668},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    for (Spielfeld_Spieler& sp : s->spieler) sp.nummer = -1;
    Spielfeld_Team_An_Positionen(s.get(), 1, f.gespiegelt);

    const Spielfeld_Spieler& tw = s->spieler[kKader];
    const Spielfeld_Akteur& twa = s->akteur[kKader];
    EXPECT_EQ(tw.nummer, kKader);
    EXPECT_TRUE(twa.torwart);
    EXPECT_FLOAT_EQ(twa.x, static_cast<float>(f.torwart_x));
    EXPECT_FLOAT_EQ(twa.y, static_cast<float>(f.torwart_y));
    EXPECT_EQ(tw.raum_x_min, f.torraum_x1);
    EXPECT_EQ(tw.raum_x_max, f.torraum_x2);
    EXPECT_EQ(tw.raum_y_min, 2487);
    EXPECT_EQ(tw.raum_y_max, 4319);
    EXPECT_EQ(tw.defensiv_x, f.anker_x);
    EXPECT_EQ(tw.defensiv_y, 3403);

    const int i = platz(1, kKader + 3);
    ASSERT_GE(i, 0);
    const Spielfeld_Spieler& sp = s->spieler[i];
    EXPECT_EQ(sp.status, SPIELER_AUF_DEM_FELD);
    EXPECT_FALSE(s->akteur[i].torwart);
    EXPECT_FLOAT_EQ(s->akteur[i].x, static_cast<float>(f.feld_x));
    EXPECT_FLOAT_EQ(s->akteur[i].y, static_cast<float>(f.feld_y));
    EXPECT_EQ(sp.raum_x_min, f.raum_x1);
    EXPECT_EQ(sp.raum_y_min, f.raum_y1);
    EXPECT_EQ(sp.raum_x_max, f.raum_x2);
    EXPECT_EQ(sp.raum_y_max, f.raum_y2);
    EXPECT_EQ(sp.defensiv_x, f.defensiv_x);
    EXPECT_EQ(sp.defensiv_y, f.defensiv_y);
  }
  // Side 0 is untouched by side 1's placement.
  EXPECT_EQ(s->spieler[0].nummer, -1);
}

TEST_F(Positionen, AllSixteenStandReadyWithBenchPlacesAndTheScreensTables) {
  Teamspieler_Wert(TEAMSP_RUECKENNUMMER, welt::kVerein, 4, 23, WERT_SCHREIBEN);
  s->akteur[3].rolle = 9;
  Spielfeld_Team_An_Positionen(s.get(), 0, false);
  int feld = 0;
  int8_t naechste_bank = 0;
  for (int i = 0; i < kKader; ++i) {
    const Spielfeld_Spieler& sp = s->spieler[i];
    const Spielfeld_Akteur& a = s->akteur[i];
    EXPECT_GE(sp.nummer, 0);
    EXPECT_EQ(sp.angreifer, -1);
    EXPECT_EQ(sp.deckt, -1);
    EXPECT_TRUE(a.aktiv);
    EXPECT_EQ(a.rolle, 0);
    EXPECT_EQ(a.aktion_index, 0);
    EXPECT_FLOAT_EQ(a.aktion[0].tempo, 0.0f);
    if (sp.status == SPIELER_AUF_DEM_FELD) {
      ++feld;
      EXPECT_TRUE(a.denken);
    }
    if (sp.status == SPIELER_AUF_DER_BANK) {
      // Sitting on his bench place at once.
      EXPECT_EQ(sp.bankplatz, naechste_bank++);
      int32_t x = 0;
      int32_t y = 0;
      Spielfeld_Bankplatz_Punkt(0, sp.bankplatz, &x, &y);
      EXPECT_FLOAT_EQ(a.x, static_cast<float>(x));
      EXPECT_FLOAT_EQ(a.y, static_cast<float>(y));
      EXPECT_EQ(a.aktion[0].animation, a.torwart ? 113 : 97);
    }
  }
  EXPECT_EQ(feld, 11);
  EXPECT_EQ(naechste_bank, 5);
  const Spielfeld_Aufstellung& t = Spielfeld_Aufstellung_Holen();
  const int i = platz(0, 4);
  EXPECT_EQ(t.nummer[i], 4);
  EXPECT_EQ(t.trikot[i], 23);
  EXPECT_EQ(t.status[i], 0x10);
  EXPECT_EQ(t.nummer[kKader], -1);
}

TEST_F(Positionen, PlayersBeyondTheLimitsAreLoggedAndLeftOut) {
  // Player 15 leaves the bench; player 40 joins the eleven as the twelfth,
  // sorted last by his place. Then both sit on the bench and
  // player 1 leaves the eleven: 40 is the sixth reserve.
  flags(15, 0);
  ASSERT_TRUE(kommt(40, welt::kVerein));
  Teamspieler_Wert(TEAMSP_POSITION, welt::kVerein, 40, 441, WERT_SCHREIBEN);
  flags(40, 0x10, welt::kVerein);
  Spielfeld_Team_An_Positionen(s.get(), 0, false);
  EXPECT_TRUE(geloggt("Das Team FC Nordheim versuchte mit mehr als 11 Feldspielern zu spielen!!!"));
  EXPECT_EQ(platz(0, 40), -1);
  EXPECT_EQ(s->spieler[15].nummer, -1);  // the last record stays empty

  for (Spielfeld_Spieler& sp : s->spieler) sp.nummer = -1;
  flags(40, 0x20, welt::kVerein);
  flags(15, 0x20);
  flags(1, 0);
  host::log_clear_captured();
  Spielfeld_Team_An_Positionen(s.get(), 0, false);
  EXPECT_TRUE(geloggt("Das Team FC Nordheim versuchte mit mehr als 5 Reservespielern zu spielen!!!"));
  EXPECT_EQ(platz(0, 40), -1);
}

TEST_F(Positionen, WithoutAKeeperOnThePitchTheMostDefensivePlayerGoesInGoal) {
  // The keeper sits on the bench; player 7 stands deepest (column 1).
  flags(0, 0x20);
  flags(15, 0);
  raum(7, 1 * 17 + 5);
  Spielfeld_Team_An_Positionen(s.get(), 0, true);
  const int i = platz(0, 7);
  ASSERT_GE(i, 0);
  const Spielfeld_Akteur& a = s->akteur[i];
  EXPECT_TRUE(a.torwart);
  // His start is turned to his end along the pitch only: a real keeper of a
  // mirrored side starts at (10400, 3604), he at (10400, 3202).
  EXPECT_FLOAT_EQ(a.x, 10400.0f);
  EXPECT_FLOAT_EQ(a.y, 3202.0f);
  EXPECT_EQ(s->spieler[i].raum_x_min, 10250);
  EXPECT_EQ(s->spieler[i].defensiv_x, 10800);
  EXPECT_EQ(torwarte(0), 2);  // he and the keeper on the bench

  // Nobody on the pitch at all: nobody is made keeper.
  for (Spielfeld_Spieler& sp : s->spieler) sp.nummer = -1;
  for (Spielfeld_Akteur& ak : s->akteur) ak.torwart = 0;
  for (int spnr = 1; spnr < kKader; ++spnr) flags(spnr, 0);
  Spielfeld_Team_An_Positionen(s.get(), 0, false);
  EXPECT_EQ(torwarte(0), 1);
  EXPECT_EQ(s->spieler[0].status, SPIELER_AUF_DER_BANK);
}

TEST_F(Positionen, ASecondCallChangesEndsFromTheMiddleOfEachRoom) {
  Spielfeld_Team_An_Positionen(s.get(), 0, false);
  const int i = platz(0, 3);
  s->spieler[i].status |= 0x400;  // a flag that does not outlast a half
  const int bank = platz(0, 13);
  Spielfeld_Team_An_Positionen(s.get(), 0, true);

  const Spielfeld_Spieler& sp = s->spieler[i];
  EXPECT_EQ(sp.status, SPIELER_AUF_DEM_FELD);
  // Not "exactly on the pitch" at the call, so his room stayed.
  EXPECT_EQ(sp.raum_x_min, 1338);

  const int k = platz(0, 5);
  const Spielfeld_Spieler& anderer = s->spieler[k];
  EXPECT_EQ(anderer.raum_x_min, 7985);
  EXPECT_EQ(anderer.raum_x_max, 9462);
  EXPECT_EQ(anderer.raum_y_min, 3403);
  EXPECT_EQ(anderer.raum_y_max, 5933);
  EXPECT_EQ(anderer.offensiv_x, 10800 - 2446);
  EXPECT_FLOAT_EQ(s->akteur[k].x, (7985 + 9462) / 2);
  EXPECT_FLOAT_EQ(s->akteur[k].y, (3403 + 5933) / 2);
  EXPECT_EQ(s->spieler[0].defensiv_x, 10800);  // the keeper's goal line
  EXPECT_GE(s->spieler[bank].bankplatz, 0);
  EXPECT_LT(s->spieler[bank].bankplatz, 5);

  // And back again.
  Spielfeld_Team_An_Positionen(s.get(), 0, false);
  EXPECT_EQ(anderer.raum_x_min, 1338);
  EXPECT_EQ(s->spieler[0].defensiv_x, 0);
}

TEST_F(Positionen, NewRoomsDuringTheMatchKeepTheKeepersGoalArea) {
  Spielfeld_Team_An_Positionen(s.get(), 0, true);
  const int i = platz(0, 6);
  const float x = s->akteur[i].x;
  raum(6, 10 * 17 + 5);
  raum(0, kDefensiv);
  Spielfeld_Raeume_Neu(s.get(), 0, true);
  EXPECT_EQ(s->spieler[i].defensiv_x, 10800 - (9600 * 10 / 26 + 600));
  EXPECT_FLOAT_EQ(s->akteur[i].x, x);  // he is not moved
  EXPECT_EQ(s->spieler[0].raum_x_min, 10250);
  EXPECT_EQ(s->spieler[0].defensiv_x, 10800);
}

TEST_F(Positionen, EachPlayerTakesTheLineOfHisPlaceWhicheverEndHeFaces) {
  // Anchor columns (defensive, offensive) and the line they give: 4 before
  // his own goal down to 0 up front; the keeper is on 4.
  const struct {
    int32_t defensiv, offensiv;
    int8_t stufe;
  } faelle[] = {{1, 1, 4}, {8, 10, 3}, {12, 14, 2}, {17, 19, 1}, {22, 24, 0}};
  const auto anker = [](int spnr, int32_t defensiv, int32_t offensiv) {
    Teamspieler_Wert(TEAMSP_ZONE_1 + 2, welt::kVerein, spnr, defensiv * 17 + 5, WERT_SCHREIBEN);
    Teamspieler_Wert(TEAMSP_ZONE_4, welt::kVerein, spnr, offensiv * 17 + 5, WERT_SCHREIBEN);
  };
  const auto pruefen = [&](const char* wann) {
    SCOPED_TRACE(wann);
    EXPECT_EQ(s->spieler[platz(0, 0)].defensiv_stufe, 4);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(s->spieler[platz(0, 1 + k)].defensiv_stufe, faelle[k].stufe) << k;
  };
  for (int k = 0; k < 5; ++k) anker(1 + k, faelle[k].defensiv, faelle[k].offensiv);
  for (const bool gespiegelt : {false, true}) {
    for (Spielfeld_Spieler& sp : s->spieler) sp.nummer = -1;
    Spielfeld_Team_An_Positionen(s.get(), 0, gespiegelt);
    pruefen(gespiegelt ? "aufgestellt zum Tor bei 0" : "aufgestellt zum Tor bei L");
  }
  Spielfeld_Team_An_Positionen(s.get(), 0, false);
  pruefen("nach dem Seitenwechsel");
  // A new room during the match brings its line with it.
  anker(1, 22, 24);
  Spielfeld_Raeume_Neu(s.get(), 0, false);
  EXPECT_EQ(s->spieler[platz(0, 1)].defensiv_stufe, 0);
  EXPECT_EQ(s->spieler[platz(0, 0)].defensiv_stufe, 4);
}

TEST_F(Positionen, TheSetUpAndEachKickOffPutEveryKeeperBeforeTheGoalHeDefends) {
  Spielfeld* spiel = anlegen();
  ASSERT_NE(spiel, nullptr);
  auto pruefen = [&] {
    for (int seite = 0; seite < 2; ++seite) {
      SCOPED_TRACE(seite);
      int torwart = -1;
      for (int i = seite * kKader; i < (seite + 1) * kKader; ++i)
        if (spiel->akteur[i].torwart) torwart = i;
      ASSERT_GE(torwart, 0);
      // Anchored on the line opposite the goal his side attacks.
      EXPECT_EQ(spiel->spieler[torwart].defensiv_x, SPIELFELD_LAENGE - spiel->tor_x[seite]);
    }
  };
  pruefen();
  const uint8_t getauscht = spiel->seiten_getauscht;
  Spielfeld_Halbzeitpfiff(lock);
  Spielfeld_Halbzeit_Anpfiff(lock);
  EXPECT_NE(spiel->seiten_getauscht, getauscht);
  pruefen();
}

}  // namespace
