// The modal requester as a player meets it: who is asked at all, the default
// answer when nobody can see it, the buttons and the right click; the submenu
// tabs and the loop's hook.
#include "menu/menue_requester.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bildschirm.h"
#include "menu/menue_check.h"
#include "menu/menue_zeichnen.h"
#include "platform/haken.h"
#include "platform/temp.h"
#include "support/png.h"

namespace {

using namespace menu_test;

constexpr int TEAM_MIT_MANAGER = 3, TEAM_OHNE_MANAGER = 4;

class Requester : public Bildschirm_Mit_Installation {
 protected:
  void SetUp() override {
    Bildschirm_Mit_Installation::SetUp();
    // A whole-program test before may have wired the game in: the requester
    // must see only what this test gives it.
    Team_Requester_Haken = {};
    Menue_Spiel_Haken = {};
    Team_Requester_Anbindung& t = Team_Requester_Haken;
    t.Team_Anzahl = [] { return 10; };
    t.Team_Ist_Normal = [](int) { return 1; };
    t.Team_Hat_Manager = [](int team) { return team == TEAM_MIT_MANAGER ? 1 : 0; };
    Menue_Spiel_Haken.Team_String = [](int code, int) -> const char* {
      return code == 193 ? "FC Musterstadt" : "Hans Trainer";
    };
    Menue_Screen_Ganz_Neu_Zeichnen();
  }
  void TearDown() override {
    Menue_Requester_Skript_Bedienen(false);
    Team_Requester_Haken = {};
    Menue_Spiel_Haken = {};
    Bildschirm_Mit_Installation::TearDown();
  }
  // The requester served by the script: the mouse goes to (x, y) and the button is pressed there.
  static int fragen(int art, int x, int y, int taste, const char* ja = nullptr, const char* nein = nullptr) {
    Menue_Requester_Skript_Bedienen(true);
    skript::maus_bewegen(x, y);
    skript::warten(40);
    skript::maustaste(taste, true);
    skript::maustaste(taste, false);
    skript::warten(20);
    return Menue_Requester(art, TEAM_MIT_MANAGER, "Wollen Sie wirklich?", ja, nein, 0);
  }
};

TEST_F(Requester, AClubWithoutALocalManagerIsNotAskedAndNothingIsDrawn) {
  Menue_Requester_Skript_Bedienen(true);
  const std::vector<uint16_t> vorher = skript::seite();
  EXPECT_EQ(Menue_Requester(REQUESTER_FRAGE, TEAM_OHNE_MANAGER, "Sicher?", nullptr, nullptr, 0), 1);
  EXPECT_EQ(skript::seite(), vorher);
  EXPECT_EQ(Menue_Screen_Icon_Ist_Vorhanden(REQUESTER_PANEL), 0);
  {
    // Another machine's manager is not asked either.
    Haken_Fuer<int (*)(int)> fremd(Team_Requester_Haken.Team_Ist_Lokal, [](int) { return 0; });
    EXPECT_EQ(Menue_Requester(REQUESTER_FRAGE, TEAM_MIT_MANAGER, "Sicher?", nullptr, nullptr, 0), 1);
    EXPECT_EQ(skript::seite(), vorher);
  }
  // While requesters are suppressed every question is a yes.
  Menue_Requester_Unterdrueckt = 1;
  EXPECT_EQ(Menue_Requester(REQUESTER_FRAGE, TEAM_MIT_MANAGER, "Sicher?", nullptr, nullptr, 0), 1);
  Menue_Requester_Unterdrueckt = 0;
}

TEST_F(Requester, HeadlessItLogsTheQuestionAndAnswersItsDefaultAtOnce) {
  const uint32_t start = skript::uhr();
  EXPECT_EQ(Menue_Requester(REQUESTER_FRAGE, TEAM_MIT_MANAGER, "Verein wechseln?", "Ja, weg hier!", "Lieber nicht", 0),
            0);
  EXPECT_EQ(Menue_Requester(REQUESTER_MELDUNG, TEAM_MIT_MANAGER, "Gespeichert.", nullptr, nullptr, 0), 0);
  EXPECT_EQ(skript::uhr(), start);
  EXPECT_TRUE(geloggt("Menue_Requester (Team 3): Verein wechseln?"));
  EXPECT_TRUE(geloggt("Antwort \"Lieber nicht\""));
  EXPECT_TRUE(geloggt("Antwort \"OK\""));
}

TEST_F(Requester, ButtonsAndTheRightClickGiveTheirAnswers) {
  struct Fall {
    const char* name;
    int art, x, y, taste, antwort;
  };
  const Fall faelle[] = {
      {"yes button", REQUESTER_FRAGE, 150, 293, 1, 1},
      {"no button", REQUESTER_FRAGE, 470, 293, 1, 0},
      {"right click on a question: no", REQUESTER_FRAGE, 300, 200, 2, 0},
      {"right click on a notice: its button", REQUESTER_MELDUNG, 300, 200, 2, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // The club asked is current while it is asked, and no longer after.
    Aktuelles_Team = -1;
    EXPECT_EQ(fragen(f.art, f.x, f.y, f.taste), f.antwort);
    EXPECT_EQ(Menue_Screen_Icon_Ist_Vorhanden(REQUESTER_PANEL), 0);
    EXPECT_EQ(Aktuelles_Team, -1);
  }
}

TEST_F(Requester, TheCrestGivesTheHelpOfTheClubAsked) {
  Menue_Spiel_Haken.Team_Hilfetext = [](int team) -> const char* {
    return team == TEAM_MIT_MANAGER ? "Verein 3" : "?";
  };
  const char* mit = nullptr;
  skript::aufruf([&] {
    Menue_Icon* wappen = Menue_Screen_Icon_Aus_Nummer(REQUESTER_WAPPEN);
    ASSERT_NE(wappen, nullptr);
    ASSERT_NE(wappen->hilfe, nullptr);
    mit = wappen->hilfe(wappen);
  });
  fragen(REQUESTER_FRAGE, 470, 293, 1);
  EXPECT_STREQ(mit, "Verein 3");
  // Without the club's portrait the crest shows no club, and has no help.
  const char* ohne = "";
  Menue_Requester_Skript_Bedienen(true);
  skript::aufruf([&] {
    Menue_Icon* wappen = Menue_Screen_Icon_Aus_Nummer(REQUESTER_WAPPEN);
    ohne = wappen && wappen->hilfe ? wappen->hilfe(wappen) : "";
  });
  skript::maus_bewegen(470, 293);
  skript::warten(40);
  skript::maustaste(1, true);
  skript::maustaste(1, false);
  Menue_Requester(REQUESTER_FRAGE, TEAM_MIT_MANAGER, "Ohne Bild?", nullptr, nullptr, 1);
  EXPECT_EQ(ohne, nullptr);
}

TEST_F(Requester, TheQuestionIsShownOverTheDarkenedScreenWithItsOwnButtonTexts) {
  std::vector<uint16_t> offen;
  const std::vector<uint16_t> vorher = skript::seite();
  skript::aufruf([&] {
    offen = skript::seite();
    EXPECT_STREQ(Menue_Screen_Icon_Aus_Nummer(REQUESTER_JA)->info, "Ja, gerne");
    EXPECT_STREQ(Menue_Screen_Icon_Aus_Nummer(REQUESTER_NEIN)->info, "Nein");
    EXPECT_EQ(Menue_Screen_Icon_Aus_Nummer(REQUESTER_OK)->status & STATUS_AUS, STATUS_AUS);
  });
  EXPECT_EQ(fragen(REQUESTER_FRAGE, 470, 293, 1, "Ja, gerne"), 0);
  ASSERT_EQ(offen.size(), vorher.size());
  testhilfe::png_schreiben("requester_frage.png", offen.data(), 640, 480);
  // Outside the panel the screen is darker; afterwards it is back as it was.
  EXPECT_LT(offen[20 * 640 + 20] & 0x1F, vorher[20 * 640 + 20] & 0x1F);
  EXPECT_EQ(skript::seite(), vorher);
}

TEST_F(Requester, SubmenuTabsSwitchForTheManagerAndACurrentShownTabIsRefused) {
  Test_Manager manager(TEAM_MIT_MANAGER);
  auto& t = tabelle({icon(901, 10, 60, 40, 20), icon(902, 60, 60, 40, 20), icon(903, 110, 60, 40, 20)});
  Menue_Screen_Icons_Hinzufuegen(t.data());
  EXPECT_EQ(Menue_Untermenue_Registrieren(902, 0x20000000, 705, 3, 901, 902, 903), 902);
  EXPECT_EQ(manager.status[901] + manager.status[902] * 10 + manager.status[903] * 100, 10u);
  EXPECT_EQ(manager.status[705], 1u);
  EXPECT_EQ(manager.liste[0], 902);
  EXPECT_EQ(Menue_Untermenue_Registrieren(902, 0, 705, 3, 901, 902, 903), -1);
  // The mode that keeps the current tab names it.
  EXPECT_EQ(Menue_Untermenue_Registrieren(901, 0x40000000, 705, 3, 901, 902, 903), 902);
  EXPECT_EQ(Menue_Untermenue_Registrieren(901, 0, 705, 10, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10), -1);
  EXPECT_TRUE(geloggt("Max. 9 Untermenues!"));
}

int hook_aufrufe = 0;
void hook(int, int, int) { ++hook_aufrufe; }
void anderer_hook(int, int, int) {}

TEST_F(Requester, TheLoopHasOneHookSlot) {
  hook_aufrufe = 0;
  Menue_Hook_Prozedur_Setzen(&hook, 0);
  EXPECT_EQ(Menue_Hook_Prozedur_Ist_Gesetzt(&hook), 1);
  pass();
  EXPECT_EQ(hook_aufrufe, 1);
  Menue_Hook_Prozedur_Setzen(&anderer_hook, 0);
  EXPECT_TRUE(geloggt("Zuviele Hooked-Procedures!"));
  Menue_Hook_Prozedur_Setzen(&anderer_hook, 1);
  EXPECT_TRUE(geloggt("Hook-Procedure nicht gefunden!"));
  Menue_Hook_Prozedur_Setzen(&hook, 1);
  EXPECT_EQ(Menue_Hook_Prozedur_Ist_Gesetzt(&hook), 0);
  Menue_Hook_Prozedur_Setzen(&anderer_hook, 0);
  EXPECT_EQ(Menue_Hook_Prozedur_Ist_Gesetzt(&anderer_hook), 1);
}

}  // namespace
