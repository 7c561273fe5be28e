// The team page in the whole program, around the club's matches: a player
// suspended in the cup shows suspended there for the cup's match alone.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "host/skript.h"
#include "menu/menue.h"
#include "records/kalender.h"
#include "records/kalender_anzeige.h"
#include "records/news.h"
#include "records/spiele.h"
#include "records/spieler.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "records/wettbewerb.h"
#include "screens/kit/seiten_zeichnen.h"
#include "screens/squad/spieler_einsetzen.h"
#include "screens/squad/spieler_hilfetext.h"
#include "setup/zeit.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;
using testhilfe::am_zug;
using testhilfe::bild;
using testhilfe::klicken;

constexpr int kRundenHoechstens = 15;

constexpr uint32_t kImKader = TEAMSP_FLAG_AUFGESTELLT | TEAMSP_FLAG_ERSATZBANK;

// The row of the player in the team page's squad list, null when none shows him.
const Menue_Icon* zeile_von(int team, int spnr) {
  for (int i = 0; i < 50; ++i) {
    const Menue_Icon* z = Menue_Screen_Icon_Aus_Nummer(EINSETZEN_ICON_ZEILE + i);
    if (z && Menue_Screen.auf_schirm[z->nummer] && z->frei_1 == spnr && z->frei_3 == team) return z;
  }
  return nullptr;
}

// At the first turn a regular of the eleven has a cup match to serve (as a
// red card in the cup leaves it). The manager's turns come on his club's
// match days; on each the team tab opens and the player's row is read as
// drawn: his name in the page's colour for a player who cannot play, and the
// help text of his row. In the demo the club's league plays before the cup:
// in the league's match he is there to play, in the cup's he shows suspended,
// has left the line-up, and the manager was told (sperre_teamseite.png).
struct Sperrlauf {
  int schritt = 0, team = -1, spieler = -1;
  int32_t pokal = -1, letzter_tag = -1;
  int runden = 0;
  std::string name;
  struct Zug {
    int32_t wettbewerb = -1;
    bool rot = false;      // his name in the colour of a player who cannot play
    bool gezeigt = false;  // his row was drawn
    uint32_t flags = 0;
    std::string hilfe;
    bool gesagt = false;  // a news item tells the manager he is suspended
  };
  std::vector<Zug> zuege;
  std::vector<std::string> texte;
};
Sperrlauf sl;

// A knock-out competition the club takes part in, -1 when none.
int32_t pokal_von(int team) {
  for (int32_t id = Wettbewerb_Get_Erster(); id != -1; id = Wettbewerb_Get_Naechster(id)) {
    const Wettbewerb_Daten* w = Wettbewerb_Zeiger(id);
    if (w && (w->Modus & KO_SYSTEM) &&
        (Team_In_Wettbewerb(id, team, false, 0) || Team_In_Wettbewerb(id, team, false, 1)))
      return Wettbewerb_Get_Haupt_Id(id);
  }
  return -1;
}

void sperre_runde_beenden() {
  sl.letzter_tag = Kalender_Get_Tag();
  klicken(580, 460);
}

bool sperre_weiter() {
  switch (sl.schritt) {
    case 0: {  // the first turn: the suspension, the menus on match days only
      if (!am_zug()) break;
      sl.team = Menue_Screen.manager;
      sl.pokal = pokal_von(sl.team);
      Zeit_Set_Menue_Rueckkehr(RUECKKEHR_EIGENES_SPIEL);
      Menue_Screen.optionen[1] = 0;  // his matches are not watched
      int32_t alle[MAX_SPIELER_PRO_TEAM];
      const int n = Teamspieler_Ins_Array(sl.team, alle, MAX_SPIELER_PRO_TEAM, 0);
      for (int i = 0; i < n && sl.spieler < 0; ++i)
        if (Spieler_Art(alle[i]) != 0 && (Teamspieler_Flags(sl.team, alle[i]) & TEAMSP_FLAG_AUFGESTELLT))
          sl.spieler = alle[i];
      if (sl.spieler < 0 || sl.pokal < 0) return false;
      sl.name = Spieler_String(SP_NAME, sl.spieler, nullptr, WERT_LESEN);
      Spiele_Erweitertes_Ereignis(sl.pokal, sl.spieler, ERWEITERT_SPERRE, SPERRE_ROT | 1);
      sperre_runde_beenden();
      sl.schritt = 1;
      break;
    }
    case 1:  // a match day's turn: the team tab
      if (!am_zug() || Kalender_Get_Tag() == sl.letzter_tag) break;
      if (++sl.runden > kRundenHoechstens) return false;
      sl.zuege.push_back({});
      sl.zuege.back().wettbewerb = Kalender_Naechster_Spieltag_Ermitteln(sl.team).wettbewerb;
      testhilfe::texte_mitschreiben();
      klicken(40, 460);
      sl.schritt = 2;
      break;
    case 2: {  // the page as drawn; over his row on the cup's day
      if (!Spieler_Einsetzen_Offen()) break;
      const bool pokal = Wettbewerb_Get_Haupt_Id(sl.zuege.back().wettbewerb) == sl.pokal;
      const Menue_Icon* z = zeile_von(sl.team, sl.spieler);
      if (pokal && z) {
        skript::maus_bewegen(z->x + z->breite - 20, z->y + z->hoehe / 2);
        skript::warten(100);
        bild("sperre_teamseite.png");
      } else {
        skript::maus_bewegen(520, 20);
        skript::warten(100);
      }
      skript::aufruf([] {
        Sperrlauf::Zug& zug = sl.zuege.back();
        sl.texte = testhilfe::mitgeschrieben();
        zug.flags = Teamspieler_Flags(sl.team, sl.spieler);
        if (Menue_Icon* zeile = const_cast<Menue_Icon*>(zeile_von(sl.team, sl.spieler))) {
          zug.gezeigt = true;
          zug.hilfe = Spieler_Screen_Hilfetext_Spieler(zeile);
        }
        char rot[16];
        std::snprintf(rot, sizeof rot, "^c%05d", static_cast<int>(seiten::farbe(235, 90, 80)));
        for (const std::string& t : sl.texte)
          if (t.find(sl.name) != std::string::npos && t.rfind(rot, 0) == 0) zug.rot = true;
        for (int i = News_Erste(sl.team, NEWS_ALLE); i >= 0; i = News_Naechste()) {
          const std::string text = News_Text(i);
          zug.gesagt = zug.gesagt ||
                       (text.find(sl.name) != std::string::npos && text.find("gesperrt") != std::string::npos);
        }
      });
      sl.schritt = 3;
      break;
    }
    case 3:
      if (skript::offen() > 0) break;
      if (Wettbewerb_Get_Haupt_Id(sl.zuege.back().wettbewerb) == sl.pokal) return false;
      sperre_runde_beenden();
      sl.schritt = 1;
      break;
    default: break;
  }
  return true;
}

TEST(SperreProgramm, ACupSuspensionShowsOnTheTeamPageForTheCupsMatchAlone) {
  sl = Sperrlauf{};
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("sperre_teamseite", &sperre_weiter,
                                                                                 200000);
  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  ASSERT_GE(sl.spieler, 0);
  ASSERT_FALSE(sl.zuege.empty());
  const auto im_pokal = [](const Sperrlauf::Zug& z) { return Wettbewerb_Get_Haupt_Id(z.wettbewerb) == sl.pokal; };
  ASSERT_TRUE(im_pokal(sl.zuege.back())) << "turns: " << sl.runden;
  ASSERT_GE(sl.zuege.size(), 2u) << "no match of another competition came first";
  for (std::size_t i = 0; i + 1 < sl.zuege.size(); ++i) {
    const Sperrlauf::Zug& z = sl.zuege[i];
    SCOPED_TRACE("turn " + std::to_string(i) + ", competition " + std::to_string(z.wettbewerb));
    EXPECT_FALSE(im_pokal(z));
    EXPECT_TRUE(z.gezeigt);
    EXPECT_FALSE(z.rot);
    EXPECT_EQ(z.flags & (TEAMSP_GESPERRT_GELB | TEAMSP_GESPERRT_GELBROT | TEAMSP_GESPERRT_ROT), 0u);
    EXPECT_EQ(z.hilfe.find("SPERRE"), std::string::npos) << z.hilfe;
    EXPECT_FALSE(z.gesagt);
  }
  const Sperrlauf::Zug& pokal = sl.zuege.back();
  EXPECT_TRUE(pokal.gezeigt);
  EXPECT_TRUE(pokal.rot);
  EXPECT_TRUE(pokal.flags & TEAMSP_GESPERRT_ROT);
  EXPECT_EQ(pokal.flags & kImKader, 0u);
  EXPECT_NE(pokal.hilfe.find("eine ROT-SPERRE ab"), std::string::npos) << pokal.hilfe;
  EXPECT_TRUE(pokal.gesagt);
  EXPECT_EQ(ergebnis.bilder.size(), 1u);
}

}  // namespace
