// A shown match in the whole program, its goals and stands as a manager sees
// them: the back nets stand behind the goal lines, the crowd sits behind the
// lines; he turns the view from the menu column and the goals and the crowd
// turn with it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "match/spielansicht.h"
#include "match/spielfeld.h"
#include "match/spielfeld_daten.h"
#include "match/spielfeld_masse.h"
#include "screens/matchview/spielszene.h"
#include "screens/matchview/stadion_szene.h"
#include "support/programm.h"
#include "support/teamscreen_weg.h"

namespace {

// What one orientation of the view showed.
struct Blick {
  bool gesehen = false;
  float hinten_x[2] = {};          // the back nets' pitch x, goal at 0 and at 10800
  int32_t hinten_dx[2] = {};       // back net's scene x minus the crossbar's
  int32_t hinten_abstand[2] = {};  // scene distance between them
  int32_t netz_ende = -1;          // the end whose net the first four parts are
  int auf_dem_feld = 0;            // spectators whose feet stand on the pitch
  int zuschauer = 0;
};

struct Lauf {
  testhilfe::Spielweg weg;
  int schritt = 0;
  int warten = 0;
  Spielfeld* spiel = nullptr;
  Blick blick[2];  // normal, turned
};
Lauf lauf;

bool tor_im_fenster(const Spielfeld& s) {
  const int32_t sx = s.Scroll_Position[0], sy = s.Scroll_Position[1];
  for (int k : {1, 5}) {
    const Spielfeld_Akteur& a = s.akteur[AKTEUR_NETZ + k];
    if (a.bild_x > sx + 60 && a.bild_x < sx + 580 && a.bild_y > sy + 60 && a.bild_y < sy + 420) return true;
  }
  return false;
}

void ansehen(const Spielfeld& s, Blick& b) {
  b.gesehen = true;
  b.netz_ende = s.netz_ende;
  for (int tor = 0; tor < 2; ++tor) {
    const Spielfeld_Akteur& oben = s.akteur[AKTEUR_NETZ + 4 * tor];
    const Spielfeld_Akteur& hinten = s.akteur[AKTEUR_NETZ + 4 * tor + 1];
    b.hinten_x[tor] = hinten.x;
    b.hinten_dx[tor] = hinten.bild_x - oben.bild_x;
    b.hinten_abstand[tor] = std::abs(hinten.bild_x - oben.bild_x) + std::abs(hinten.bild_y - oben.bild_y);
  }
  // A spectator's feet (and a figure's breadth to either side) taken back
  // onto the pitch.
  const Stadion_Szene& z = Stadion_Szene_Holen(0);
  b.zuschauer = z.Anzahl;
  for (int i = 0; i < z.Anzahl; ++i) {
    const Zuschauer& zu = z.Liste[i];
    for (int32_t dx : {-8, 0, 8}) {
      int32_t x = 0, y = 0;
      Spielfeld_Screen_Klein_Zurueck(&s, zu.X + Zuschauer_Versatz_X(zu.Art) + dx, zu.Y + Zuschauer_Versatz_Y(zu.Art),
                                     &x, &y);
      if (x > 0 && x < 10800 && y > 0 && y < 6806) {
        ++b.auf_dem_feld;
        break;
      }
    }
  }
}

bool weiter() {
  switch (lauf.schritt) {
    case 0: {  // his match runs in the full-screen view
      if (testhilfe::runde_beendet(lauf.weg) || lauf.weg.letzter_tag < 0) return true;
      Spielfeld* s = testhilfe::gezeigtes_spiel();
      if (s == nullptr || s->minute < 1 || Spielszene.Ansicht_Zustand != ANSICHT_SZENE) return true;
      if (Spielansichten[0].Typ != ANSICHT_VOLL) return false;
      lauf.spiel = s;
      lauf.schritt = 1;
      return true;
    }
    case 1:  // a goal comes into the window (or the match has run a while)
    case 3: {
      Spielfeld* s = testhilfe::gezeigtes_spiel();
      if (s != lauf.spiel) return false;
      if (Spielansichten[0].Eingerichtet == 0 || (!tor_im_fenster(*s) && ++lauf.warten < 4000)) return true;
      const int g = lauf.schritt == 3 ? 1 : 0;
      ansehen(*s, lauf.blick[g]);
      testhilfe::bild(g ? "spielansicht_tore_gedreht.png" : "spielansicht_tore.png");
      if (g == 1) return false;
      // He turns the view from the menu column.
      Spielszene.Menue_Befehl = 3;
      lauf.warten = 0;
      lauf.schritt = 2;
      return true;
    }
    case 2:  // the turned view is set up again
      if (lauf.spiel->Ansicht_Gedreht == 0) return ++lauf.warten < 1000;
      lauf.warten = 0;
      lauf.schritt = 3;
      return true;
    default: return false;
  }
}

TEST(SpielansichtToreProgramm, TheBackNetsStandBehindTheGoalLinesAndTheCrowdOffThePitchEitherWayRound) {
  lauf = Lauf{};
  const testhilfe::Programmlauf l = testhilfe::schrittweise_laufen_lassen("spielansicht_tore", &weiter, 400000);
  ASSERT_EQ(l.ergebnis, 0) << l.log.substr(l.log.size() > 4000 ? l.log.size() - 4000 : 0);
  ASSERT_TRUE(lauf.blick[0].gesehen) << "the match was never shown; step " << lauf.schritt;
  ASSERT_TRUE(lauf.blick[1].gesehen) << "the view was never turned; step " << lauf.schritt;
  for (int g = 0; g < 2; ++g) {
    const Blick& b = lauf.blick[g];
    SCOPED_TRACE(g ? "turned" : "normal");
    // The back nets stand behind the goal lines; turned, the first goal's
    // parts stand at the other end (its mirrored pictures fit that goal
    // there), and its net swings for that end.
    EXPECT_EQ(b.hinten_x[0], g == 0 ? -185.0f : 10985.0f);
    EXPECT_EQ(b.hinten_x[1], g == 0 ? 11000.0f : -200.0f);
    EXPECT_EQ(b.netz_ende, g);
    // On the scene each back net is a little behind its crossbar, towards
    // the goal's outer side, which changes with the orientation.
    const int richtung = g == 0 ? -1 : 1;
    EXPECT_EQ(b.hinten_dx[0] * richtung > 0, true) << b.hinten_dx[0];
    EXPECT_EQ(b.hinten_dx[1] * richtung < 0, true) << b.hinten_dx[1];
    for (int tor = 0; tor < 2; ++tor) EXPECT_LT(b.hinten_abstand[tor], 120) << tor;
    EXPECT_GT(b.zuschauer, 0);
    EXPECT_EQ(b.auf_dem_feld, 0);
  }
  EXPECT_TRUE(l.fehlertexte.empty()) << l.fehlertexte.front();
}

}  // namespace
