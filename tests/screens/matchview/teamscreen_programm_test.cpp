// The in-match team screen in the whole program, as a manager reaches it:
// his match is shown, he presses the team button of the view's menu column,
// pauses the match, drags one of his players' shirts to move the player's
// room, switches the room overview of his side on, picks the player again to
// see his room, lets the match run on and goes back to the view. The match
// object holds the new room, the co-trainer no longer looks after the
// formation, and the engine plays on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "host/skript.h"
#include "match/spielfeld.h"
#include "match/spielfeld_szene.h"
#include "match/spielansicht.h"
#include "screens/matchview/spielszene.h"
#include "screens/matchview/spielszene_panels.h"
#include "match/spielszene_ressourcen.h"
#include "screens/matchview/teamscreen.h"
#include "screens/matchview/teamscreen_feld.h"
#include "menu/hotspot.h"
#include "menu/menue.h"
#include "records/kalender.h"
#include "setup/zeit.h"
#include "support/programm.h"
#include "support/teamscreen_weg.h"

namespace {

using testhilfe::halten;
using testhilfe::ziehen;

struct Lauf {
  testhilfe::Spielweg weg;
  int schritt = 0;
  int warten = 0;
  bool geoeffnet = false;  // the button opened the screen
  int32_t seite_beim_oeffnen = -1;
  bool seite_mensch = false;
  int32_t index = -1;           // the dragged player
  int32_t raum_vorher[4] = {};  // x min, y min, x max, y max
  int32_t raum_nachher[4] = {};
  int32_t feld_dx = 0, feld_dy = 0;  // the drag on the screen
  bool cotrainer_aus = false;
  bool ueberblick_an = false, marker_sichtbar = false;
  bool zurueck = false;
  int32_t minute_zurueck = -1, minute_spaeter = -1;
  int32_t raum_spaeter[4] = {};
  int32_t halbzeit_zurueck = -1, halbzeit_spaeter = -1;
};
Lauf lauf;

void raum_lesen(const Spielfeld& s, int32_t i, int32_t* r) {
  const Spielfeld_Spieler& sp = s.spieler[i];
  r[0] = sp.raum_x_min, r[1] = sp.raum_y_min, r[2] = sp.raum_x_max, r[3] = sp.raum_y_max;
}

// The own side's field player whose shirt stands nearest the pitch's centre.
Hotspot_Element* mittelfeld_trikot() {
  const Aufstellung_Screen_Zustand& a = Aufstellung_Screen;
  Hotspot_Element* best = nullptr;
  int32_t best_d = 1 << 30;
  const int erstes = a.seite == 0 ? AE_TRIKOT_HEIM : AE_TRIKOT_GAST;
  for (int k = 0; k < AUFSTELLUNG_TRIKOTS; ++k) {
    Hotspot_Element* e = Aufstellung_Element(erstes + k);
    const int32_t i = a.wort2[erstes + k];
    if (a.art[erstes + k] != ART_TRIKOT || Aufstellung_Versteckt(e) || Aufstellung_Spieler_Ist_Torwart(a.spiel, i))
      continue;
    const int32_t d = std::abs(e->x + e->breite / 2 - (FELD_X + 207)) + std::abs(e->y + e->hoehe / 2 - (FELD_Y + 108));
    if (d < best_d) best = e, best_d = d;
  }
  return best;
}

bool weiter() {
  Aufstellung_Screen_Zustand& a = Aufstellung_Screen;
  switch (lauf.schritt) {
    case 0:  // his match runs in the view: the team button of the menu column
      if (testhilfe::zum_teamscreen(lauf.weg)) lauf.schritt = 2;
      return true;
    case 2: {  // the screen is up: he pauses the match and drags a shirt
      if (Spielszene.Ansicht_Zustand != ANSICHT_TEAM_LAEUFT || a.spiel == nullptr) return ++lauf.warten < 20000;
      if (!lauf.geoeffnet) {
        lauf.geoeffnet = true;
        lauf.seite_beim_oeffnen = a.seite;
        lauf.seite_mensch = a.editierbar != 0;
        testhilfe::bild("teamscreen_aufstellung.png");
        halten(556 + 10, 411 + 9);  // pause
        lauf.warten = 0;
        return true;
      }
      if (host::skript::offen() > 0 || !Spielfeld_Modul.werte.Pause) return ++lauf.warten < 20000;
      Hotspot_Element* t = mittelfeld_trikot();
      if (t == nullptr) return false;
      lauf.index = a.wort2[Aufstellung_Element_Nummer(t)];
      raum_lesen(*a.spiel, lauf.index, lauf.raum_vorher);
      lauf.feld_dx = 30, lauf.feld_dy = 15;
      const int32_t x = t->x + t->breite / 2, y = t->y + t->hoehe / 2;
      ziehen(x, y, x + lauf.feld_dx, y + lauf.feld_dy);
      lauf.schritt = 3;
      lauf.warten = 0;
      return true;
    }
    case 3: {  // the room overview of his side, and the player picked again
      if (host::skript::offen() > 0) return true;
      // The frames take the release a little after the script gave it.
      raum_lesen(*a.spiel, lauf.index, lauf.raum_nachher);
      if (lauf.raum_nachher[0] == lauf.raum_vorher[0] && ++lauf.warten < 5000) return true;
      lauf.cotrainer_aus = a.spiel->cotrainer[lauf.index / 16] == 0;
      const int links = a.spiel->seiten_getauscht ? 1 : 0;
      const int schalter = links == a.seite ? AE_RAUM_LINKS : AE_RAUM_RECHTS;
      const Hotspot_Element* u = Aufstellung_Element(schalter);
      halten(u->x + u->breite / 2, u->y + u->hoehe / 2);
      const Screen_Raum r = Aufstellung_Raum_Nach_Screen(a.spiel, lauf.index);
      halten(r.mitte_x, r.mitte_y);
      lauf.schritt = 4;
      lauf.warten = 0;
      return true;
    }
    case 4: {
      if (host::skript::offen() > 0) return true;
      if (a.gewaehlt == nullptr && ++lauf.warten < 5000) return true;
      const int links = a.spiel->seiten_getauscht ? 1 : 0;
      lauf.ueberblick_an = a.wort1[links == a.seite ? AE_RAUM_LINKS : AE_RAUM_RECHTS] != 0;
      lauf.marker_sichtbar = a.gewaehlt != nullptr && !Aufstellung_Versteckt(Aufstellung_Element(AE_ECKE_LINKS_OBEN));
      testhilfe::bild("teamscreen_raeume.png");
      halten(556 + 10, 411 + 9);   // the match runs on
      halten(602 + 18, 438 + 20);  // back to the view
      lauf.schritt = 5;
      return true;
    }
    case 5: {  // back in the view, the match goes on with the new room
      if (Spielszene.Ansicht_Zustand != ANSICHT_SZENE) return ++lauf.warten < 40000;
      Spielfeld* s = testhilfe::gezeigtes_spiel();
      if (s == nullptr) return ++lauf.warten < 40000;
      if (!lauf.zurueck) {
        lauf.zurueck = true;
        lauf.minute_zurueck = s->minute;
        lauf.halbzeit_zurueck = s->halbzeit;
        return true;
      }
      if (s->minute < lauf.minute_zurueck + 2) return ++lauf.warten < 400000;
      lauf.minute_spaeter = s->minute;
      lauf.halbzeit_spaeter = s->halbzeit;
      raum_lesen(*s, lauf.index, lauf.raum_spaeter);
      return false;
    }
    default: return false;
  }
}

TEST(TeamscreenProgramm, TheManagerMovesAPlayersRoomDuringHisMatchAndTheMatchPlaysOnWithIt) {
  lauf = Lauf{};
  const testhilfe::Programmlauf l = testhilfe::schrittweise_laufen_lassen("teamscreen", &weiter, 600000);
  ASSERT_EQ(l.ergebnis, 0) << l.log.substr(l.log.size() > 4000 ? l.log.size() - 4000 : 0);
  // No internal error text reached a page of the run.
  EXPECT_TRUE(l.fehlertexte.empty()) << l.fehlertexte.front();
  // No text on the way ran past its box (player labels leaving the view
  // excepted: the view's edge cuts them as it cuts the players).
  EXPECT_EQ(testhilfe::ueberlaeufe_zeilen(l), "");
  ASSERT_TRUE(lauf.geoeffnet) << "the team button never opened the screen; step " << lauf.schritt;
  EXPECT_TRUE(lauf.seite_mensch) << "the screen opened on the computer's side";
  ASSERT_GE(lauf.index, 0);
  // The room moved by the drag, converted to centimetres (30 and 15 pixels).
  const int32_t dx = lauf.feld_dx * FELD_LAENGE_CM / FELD_BREITE, dy = lauf.feld_dy * FELD_QUER_CM / FELD_HOEHE;
  EXPECT_NEAR(lauf.raum_nachher[0] - lauf.raum_vorher[0], dx, 60);
  EXPECT_NEAR(lauf.raum_nachher[2] - lauf.raum_vorher[2], dx, 60);
  EXPECT_NEAR(lauf.raum_nachher[1] - lauf.raum_vorher[1], dy, 80);
  EXPECT_NEAR(lauf.raum_nachher[3] - lauf.raum_vorher[3], dy, 80);
  EXPECT_TRUE(lauf.cotrainer_aus);
  EXPECT_TRUE(lauf.ueberblick_an);
  EXPECT_TRUE(lauf.marker_sichtbar);
  ASSERT_TRUE(lauf.zurueck) << "the back button did not return to the view";
  EXPECT_GE(lauf.minute_spaeter, lauf.minute_zurueck + 2);
  if (lauf.halbzeit_spaeter == lauf.halbzeit_zurueck) {
    for (int k = 0; k < 4; ++k) EXPECT_EQ(lauf.raum_spaeter[k], lauf.raum_nachher[k]) << k;
  }
}

}  // namespace
