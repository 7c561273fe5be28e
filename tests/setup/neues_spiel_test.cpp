// The whole road of a new game on the demo installation, as a player takes it:
// the start screen, the welcome question, the start options, two managers on
// the set-up screen, the start, and the first days at the menu frame, each turn
// ended with "Weiter". The pictures of the road go into the build folder.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "host/input.h"
#include "host/skript.h"
#include "menu/intro.h"
#include "menu/menue.h"
#include "menu/menue_requester.h"
#include "records/manager.h"
#include "records/team.h"
#include "records/wert_zugriff.h"
#include "records/kalender.h"
#include "setup/zeit.h"
#include "setup/eingang.h"
#include "setup/eingang_konfig.h"
#include "support/png.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;

// A click; the game's turn takes more than one message per pass, so there the
// button is held over a few passes.
void klicken(int x, int y, int taste = 1, bool halten = false) {
  skript::maus_bewegen(x, y);
  skript::warten(20);
  skript::warten(20);
  skript::maustaste(taste, true);
  if (halten)
    for (int i = 0; i < 5; ++i) skript::warten(10);
  skript::maustaste(taste, false);
  skript::warten(20);
}

// Letters of a name on the keyboard, the first one with shift.
void tippen(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int taste = text[i] >= 'a' ? text[i] - 'a' + 'A' : text[i];
    if (i == 0) skript::taste(host::VK_SHIFT, true);
    skript::tippen(taste);
    if (i == 0) skript::taste(host::VK_SHIFT, false);
  }
  skript::tippen(host::VK_RETURN);
  skript::warten(20);
}

// What the run saw on its way. The program works in its own folder while it
// runs, so the pictures are written once it has ended.
struct Weg {
  std::map<std::string, std::vector<uint16_t>> bilder;
  std::vector<std::string> manager;  // name and club of each, as the set-up ended
  std::vector<int32_t> runden;       // the club of every turn, in order
  std::vector<int32_t> tage;         // the day of every turn
  int schritt = 0;
  int32_t letzte_runde = -1;
  int32_t letzter_tag = -1;
  int32_t rueckkehr = -1;  // when the menus come back, as chosen on the name panel
  int blicke = 0;          // looks at the program so far
  int geklickt = 0;        // the look that last clicked "Weiter"
};
Weg weg;

constexpr int kRunden = 6;  // three days of two managers

void bild(const std::string& name) {
  skript::warten(40);  // the screen is drawn whole
  skript::aufruf([name] { weg.bilder[name] = skript::seite(); });
}

// Watches the program pass by pass and does what a player would do next.
void weiter() {
  // A road that stops somewhere ends the run instead of waiting for ever.
  if (testhilfe::blicke_erschoepft(weg.blicke)) return;
  const auto nochmal = [] {
    skript::warten(5);
    skript::aufruf(&weiter);
  };
  // A cut-scene the day brings to a manager's club is ended as a player ends it.
  if (testhilfe::szene_offen()) {
    testhilfe::szene_beenden();
    nochmal();
    return;
  }
  // The welcome question is answered "Nein, erst ändern !", every other
  // question with its yes or only button.
  if (Menue_Screen_Icon_Ist_Vorhanden(REQUESTER_PANEL)) {
    if (weg.schritt == 0) {
      bild("neues_spiel_1_willkommen.png");
      klicken(471, 293);
      weg.schritt = 1;
    } else {
      const Menue_Icon* ja = Menue_Screen_Icon_Aus_Nummer(REQUESTER_JA);
      klicken(ja && !(ja->status & STATUS_AUS) ? 150 : 471, 293);
    }
    nochmal();
    return;
  }
  switch (weg.schritt) {
    case 1:  // the start options, left with "Weiter"
      if (Menue_Screen_Icon_Ist_Vorhanden(KONFIG_ICON_WEITER)) {
        bild("neues_spiel_2_startoptionen.png");
        klicken(538, 444);
        weg.schritt = 2;
      }
      break;
    case 2:  // the first manager's screen: a name, then the next manager
      if (Menue_Screen_Icon_Ist_Vorhanden(EINGANG_ICON_START) && Eingang_Aktueller_Slot() == 0) {
        klicken(180, 96);
        tippen("anna");
        bild("neues_spiel_3_erster_manager.png");
        klicken(244, 444);
        weg.schritt = 3;
      }
      break;
    case 3:  // the second manager's screen: a name, then the start
      if (Menue_Screen_Icon_Ist_Vorhanden(EINGANG_ICON_START) && Eingang_Aktueller_Slot() == 1) {
        klicken(180, 96);
        tippen("bernd");
        bild("neues_spiel_4_zweiter_manager.png");
        skript::aufruf([] {
          for (int s = 0; s < 2; ++s) {
            const int team = Eingang_Slot_Team(s);
            weg.manager.push_back(std::string(Team_String(MANAGER_NAME, team, nullptr, WERT_LESEN)) + "/" +
                                  Team_String(TEAM_NAME_FELD, team, nullptr, WERT_LESEN));
          }
        });
        klicken(538, 444);
        weg.schritt = 4;
      }
      break;
    case 4: {  // at the menus: every turn ended with "Weiter"
      const int32_t team = Menue_Screen.manager;
      if (!Zeit_Ist_Menue_Phase() || !Menue_Screen.aktiv || team < 0 ||
          !Menue_Screen_Icon_Ist_Vorhanden(MENUE_ICON_RUNDE_ENDE))
        break;
      if (team == weg.letzte_runde && Kalender_Get_Tag() == weg.letzter_tag) {
        // A click the turn did not take (it came while a menu closed) is repeated.
        if (weg.blicke - weg.geklickt > 200) {
          weg.geklickt = weg.blicke;
          klicken(580, 460, 1, true);
        }
        break;
      }
      weg.letzte_runde = team;
      weg.letzter_tag = Kalender_Get_Tag();
      weg.runden.push_back(team);
      weg.tage.push_back(Kalender_Get_Tag());
      if (weg.runden.size() == 1) {
        bild("neues_spiel_5_erster_tag.png");
        // Before the first "Weiter": the menus come back every day, chosen
        // with a right click on the name panel.
        klicken(100, 20, 2, true);
        skript::maus_bewegen(150, 33);
        skript::warten(40);
        bild("neues_spiel_6_einblenden.png");
        klicken(150, 33, 1, true);
        skript::aufruf([] { weg.rueckkehr = Zeit_Get_Geschwindigkeit(); });
      }
      if (weg.runden.size() == kRunden) {
        bild("neues_spiel_7_dritter_tag.png");
        testhilfe::ohne_fragen_schliessen();
        weg.schritt = 5;
        return;
      }
      weg.geklickt = weg.blicke;
      klicken(580, 460, 1, true);
      break;
    }
    default: break;
  }
  nochmal();
}

TEST(NeuesSpiel, FromTheStartScreenToTheThirdDayWithTwoManagers) {
  testhilfe::eingabe_neu();
  weg = Weg{};
  Menue_Requester_Skript_Bedienen(true);
  skript::warten(300);
  skript::aufruf([] { weg.bilder["neues_spiel_0_start.png"] = skript::seite(); });
  testhilfe::startknopf_klicken(INTRO_NEUES_SPIEL);
  skript::aufruf(&weiter);

  const testhilfe::Programmlauf lauf = testhilfe::programm_laufen_lassen("neues_spiel_ablauf", "", nullptr,
                                                                         testhilfe::SKRIPT_VON_ANFANG);
  Menue_Requester_Skript_Bedienen(false);
  Menue_Requester_Unterdrueckt = 0;
  testhilfe::eingabe_neu();

  // For people to look at: the road as the player saw it.
  for (const auto& [name, seite] : weg.bilder)
    if (seite.size() == 640u * 480u) testhilfe::png_schreiben(name, seite.data(), 640, 480);
  EXPECT_EQ(weg.bilder.size(), 8u);

  EXPECT_EQ(lauf.ergebnis, 0);
  ASSERT_EQ(weg.schritt, 5) << lauf.log;
  ASSERT_EQ(weg.manager.size(), 2u);
  EXPECT_EQ(weg.manager[0].substr(0, 5), "Anna/");
  EXPECT_EQ(weg.manager[1].substr(0, 6), "Bernd/");
  EXPECT_EQ(weg.rueckkehr, RUECKKEHR_JEDEN_TAG);
  // Both managers take their turn every day, and the days go on.
  ASSERT_EQ(weg.runden.size(), static_cast<std::size_t>(kRunden));
  for (int tag = 0; tag < 3; ++tag) {
    EXPECT_NE(weg.runden[2 * tag], weg.runden[2 * tag + 1]);
    EXPECT_EQ(weg.tage[2 * tag], weg.tage[2 * tag + 1]);
    if (tag > 0) {
      EXPECT_EQ(weg.tage[2 * tag], weg.tage[2 * tag - 1] + 1);
    }
  }
  EXPECT_NE(lauf.log.find("**** ALLES IM LOT, JUNGS !!! ****"), std::string::npos);
}

}  // namespace
