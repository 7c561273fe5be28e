// One click on the team screen counts, as a player clicks: the pointer comes
// to the button, 30 ms later the button goes down and up at once, quicker
// than the screen looks at the buttons. Before kick-off the manager clicks
// two page buttons and then "Spiel", and the match starts; at the break he
// clicks "Pause", opens a player's menu and its submenu and, with both still
// standing, "Spiel", and the second half starts. Each click is
// judged by the looks the test takes at the program (one look a few messages
// after the last), never by the clock: a click counts, once, before the
// looks run out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/skript.h"
#include "match/spielfeld.h"
#include "screens/matchview/spielszene.h"
#include "screens/matchview/teamscreen.h"
#include "menu/hotspot.h"
#include "menu/liste_popup.h"
#include "screens/matchview/spieler_kontext_menue.h"
#include "setup/zeit.h"
#include "support/programm.h"
#include "support/teamscreen_weg.h"

namespace {

namespace skript = host::skript;

// A click the screen does not take within this many looks is lost: with it
// taken, the next look or two see what it did.
constexpr int kBlickeHoechstens = 40;

struct Klick {
  std::string was;
  int blicke = -1;  // looks until it was seen; -1 never
  int mal = 0;      // how often it counted
};

struct Lauf {
  testhilfe::Spielweg weg;
  int schritt = 0;
  int blicke = 0;
  std::vector<Klick> klicks;
  uint32_t seite_vorher = 0;
  uint8_t pause_vorher = 0;
  int32_t spiel = -1;
  bool vor = false, pause = false;
  bool anpfiff = false, zweite_halbzeit = false;
  bool menue_offen = false;  // the player's menu stood when "Spiel" was clicked at the break
  bool bild = false;
};
Lauf lauf;

bool bereit() { return testhilfe::phase_offen() && skript::offen() == 0; }

Hotspot_Element* element(int nummer) { return Aufstellung_Element(nummer); }

// The pointer arrives at the middle of the element; 30 ms later one quick
// click. `vorlauf` messages of nothing come first, so that the press falls
// on another place of the program's pass each time.
void schnell_klicken(int nummer, int vorlauf, const char* was) {
  for (int i = 0; i < vorlauf; ++i) skript::warten(1);
  const Hotspot_Element* e = element(nummer);
  skript::maus_bewegen(e->x + e->breite / 2, e->y + e->hoehe / 2);
  skript::warten(30);
  skript::maustaste(1, true);
  skript::maustaste(1, false);
  lauf.klicks.push_back(Klick{was});
  lauf.blicke = 0;
}

// One look while a click is judged: true while it goes on.
bool gesehen(bool ja, int mal = 1) {
  Klick& k = lauf.klicks.back();
  ++lauf.blicke;
  if (ja) {
    k.blicke = lauf.blicke;
    k.mal = mal;
    return true;
  }
  return lauf.blicke > kBlickeHoechstens;
}

// A shirt on the pitch of the side the screen shows, whose player has a menu.
const Hotspot_Element* eigenes_trikot() {
  const Aufstellung_Screen_Zustand& a = Aufstellung_Screen;
  for (int n = AE_TRIKOT_HEIM; n < AE_TRIKOT_HEIM + 2 * AUFSTELLUNG_TRIKOTS; ++n) {
    const Hotspot_Element* e = element(n);
    if (e == nullptr || (e->zustand & HOTSPOT_ZUSTAND_AUS)) continue;
    if (Spieler_Kontext_Erlaubt(Spieler_Kontext_Ziel{a.spiel, a.seite, a.wort2[n]})) return e;
  }
  return nullptr;
}

uint32_t andere_seite(uint32_t seite) { return seite == SEITE_DATEN ? SEITE_MOTIVATION : SEITE_DATEN; }

bool weiter() {
  const Aufstellung_Screen_Zustand& a = Aufstellung_Screen;
  switch (lauf.schritt) {
    case 0:  // the turns end until the team screen before kick-off stands
      if (testhilfe::runde_beendet(lauf.weg) || lauf.weg.letzter_tag < 0 || !bereit()) return true;
      if (!a.vor_spiel) return false;
      lauf.vor = true;
      lauf.spiel = a.spiel->spiel;
      lauf.seite_vorher = andere_seite(a.seite_nr);
      schnell_klicken(AE_SEITE_0 + static_cast<int>(lauf.seite_vorher), 0, "a page button before kick-off");
      lauf.schritt = 1;
      return true;
    case 1:
    case 2:  // each page button, pressed once, shows its page
      if (!gesehen(a.seite_nr == lauf.seite_vorher)) return true;
      if (lauf.klicks.back().blicke < 0) return false;
      lauf.seite_vorher = andere_seite(a.seite_nr);
      if (lauf.schritt == 1) {
        schnell_klicken(AE_SEITE_0 + static_cast<int>(lauf.seite_vorher), 1, "another page button");
      } else {
        schnell_klicken(AE_ZURUECK, 2, "\"Spiel\" before kick-off");
      }
      ++lauf.schritt;
      return true;
    case 3:  // "Spiel": the phase ends and the match kicks off
      if (!gesehen(!testhilfe::phase_offen() && Zeit_Get_Zustand() == ZEIT_SPIELE_LAUFEN)) return true;
      lauf.anpfiff = lauf.klicks.back().blicke >= 0;
      if (!lauf.anpfiff) return false;
      lauf.schritt = 4;
      return true;
    case 4: {  // the view right after the one click
      const Spielfeld* s = testhilfe::gezeigtes_spiel();
      if (s == nullptr) return !testhilfe::phase_offen();
      testhilfe::bild("spiel_ein_klick.png");
      lauf.bild = true;
      lauf.schritt = 5;
      return true;
    }
    case 5:  // on to the break
      if (!bereit()) return true;
      if (!a.pause_phase) return false;
      lauf.pause = true;
      lauf.pause_vorher = a.pause;
      schnell_klicken(AE_PAUSE, 0, "\"Pause\" at the break");
      lauf.schritt = 6;
      return true;
    case 6: {  // "Pause" counts once: its state turns over, and not back again
      Klick& k = lauf.klicks.back();
      ++lauf.blicke;
      if (a.pause != lauf.pause_vorher) {
        if (k.blicke < 0) k.blicke = lauf.blicke;
        ++k.mal;
        lauf.pause_vorher = a.pause;
      }
      if (lauf.blicke <= kBlickeHoechstens) return true;
      if (k.blicke < 0) return false;
      // A player's menu opened on his shirt, its first entry's submenu open
      // beside it: "Spiel" is clicked with both still standing.
      const Hotspot_Element* trikot = eigenes_trikot();
      if (trikot == nullptr) return false;
      const int mx = trikot->x + trikot->breite / 2, my = trikot->y + trikot->hoehe / 2;
      testhilfe::rechts_klicken(mx, my);
      skript::maus_bewegen(std::max(mx - 20, 0) + 20, std::max(my - 20, 0) + 36 - 4);
      skript::warten(POPUP_UNTERMENUE_MS + 100);
      skript::aufruf([] { lauf.menue_offen = Liste_Popup_Offen() != nullptr; });
      schnell_klicken(AE_ZURUECK, 1, "\"Spiel\" at the break, a player's menu open");
      lauf.schritt = 7;
      return true;
    }
    case 7: {  // "Spiel": the second half kicks off
      const Spielfeld* s = Spielfeld_Zeiger(lauf.spiel);
      if (!gesehen(!testhilfe::phase_offen() && Zeit_Get_Zustand() == ZEIT_SPIELE_LAUFEN && s != nullptr &&
                   s->halbzeit >= 2))
        return true;
      lauf.zweite_halbzeit = lauf.klicks.back().blicke >= 0;
      return false;
    }
    default: return false;
  }
}

TEST(TeamscreenEinKlickProgramm, OneQuickClickOnSpielStartsTheMatchBeforeKickOffAndAtTheBreak) {
  lauf = Lauf{};
  testhilfe::phasen_selbst = true;
  const testhilfe::Programmlauf l = testhilfe::schrittweise_laufen_lassen("teamscreen_ein_klick", &weiter, 600000);
  ASSERT_EQ(l.ergebnis, 0) << l.log.substr(l.log.size() > 4000 ? l.log.size() - 4000 : 0);
  ASSERT_TRUE(lauf.vor) << "no team screen before kick-off; step " << lauf.schritt;
  for (const Klick& k : lauf.klicks) {
    SCOPED_TRACE(k.was);
    EXPECT_GE(k.blicke, 1) << "the click was lost";
    EXPECT_EQ(k.mal, 1);
  }
  EXPECT_TRUE(lauf.anpfiff);
  EXPECT_TRUE(lauf.bild);
  ASSERT_TRUE(lauf.pause) << "no team screen at the break; step " << lauf.schritt;
  EXPECT_TRUE(lauf.menue_offen);
  EXPECT_TRUE(lauf.zweite_halbzeit);
}

}  // namespace
