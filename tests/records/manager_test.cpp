#include "records/manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "records/bank.h"
#include "records/stadion.h"
#include "host/cp1252.h"
#include "host/host.h"
#include "menu/menue.h"
#include "menu/menue_requester.h"
#include "menu/menue_zeichnen.h"
#include "records/haken.h"
#include "records/spieler.h"
#include "records/team.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "platform/disk.h"
#include "platform/temp.h"
#include "platform/zufall.h"
#include "setup/start.h"
#include "support/umgebung.h"

namespace {

constexpr int kTeams = 50;
constexpr int kMarkt = 48;
constexpr int kJugend = 49;

// Fifty teams, the last two the pseudo teams, and no managers.
class Manager : public ::testing::Test {
 protected:
  void SetUp() override {
    Module_Verdrahten();
    Zufall_Set_Seed(99);
    ASSERT_TRUE(Team_Tabelle_Anlegen(kTeams));
    for (int t = 0; t < kTeams; ++t) {
      const std::string name = t == kMarkt    ? "TRANSFERMARKT"
                               : t == kJugend ? "JUGENDTEAM"
                                              : "Verein " + std::to_string(t);
      Team_String(TEAM_NAME, t, name.c_str(), WERT_SCHREIBEN);
      Team_Standardwerte_Setzen(t);
    }
    Team_Pseudo_Teams_Suchen();
    Aktuelles_Team = -1;
    host::log_clear_captured();
  }
  void TearDown() override {
    Team_Freigeben(1);
    Team_Requester_Haken.Menue_Requester = Team_Requester_Anbindung{}.Menue_Requester;
    Team_Requester_Haken.Screen_Bits = Team_Requester_Anbindung{}.Screen_Bits;
    Aktuelles_Team = 0;
  }
  static bool geloggt(const std::string& text) { return host::log_captured().find(text) != std::string::npos; }
  static Manager_Daten* m(int team) {
    return static_cast<Manager_Daten*>(Team_Zeiger(TEAM_MANAGER, team, nullptr, WERT_LESEN));
  }
  static int kopf(int team) { return Team_Wert(MANAGER_KOPF, team, 0, WERT_LESEN); }
};

TEST_F(Manager, TheTurnListHoldsTheManagerTeamsInTeamOrderOrShuffled) {
  for (int t : {7, 2, 40}) Manager_Neuer_Mitspieler(t, "Mitspieler");
  int32_t dran[MANAGER_MAX] = {};
  ASSERT_EQ(Manager_Ist_Dran(dran, false), 3);
  EXPECT_EQ(dran[0], 2);
  EXPECT_EQ(dran[1], 7);
  EXPECT_EQ(dran[2], 40);
  EXPECT_TRUE(Team_Ist_Lokal(40));
  EXPECT_FALSE(Team_Ist_Lokal(3));

  // Shuffled, the same three teams take their turns in some order.
  bool anders = false;
  for (int runde = 0; runde < 20; ++runde) {
    ASSERT_EQ(Manager_Ist_Dran(dran, true), 3);
    anders |= dran[0] != 2;
    std::sort(dran, dran + 3);
    EXPECT_EQ(dran[0], 2);
    EXPECT_EQ(dran[1], 7);
    EXPECT_EQ(dran[2], 40);
  }
  EXPECT_TRUE(anders);

  EXPECT_EQ(Manager_Ist_Dran(nullptr, false), -1);
  EXPECT_TRUE(geloggt("Manager_Ist_Dran: array=NULL!\n"));
  // A record that the module did not create puts the list out of step.
  Team_Zeiger(TEAM_MANAGER, 3, m(7), WERT_SCHREIBEN);
  EXPECT_EQ(Manager_Ist_Dran(dran, false), -1);
  EXPECT_TRUE(geloggt("Manager_Ist_Dran: nr!=managerzahl!\n"));
  Team_Zeiger(TEAM_MANAGER, 3, nullptr, WERT_SCHREIBEN);
}

TEST_F(Manager, ANewManagerGetsTheLowestFreeFaceAndHisPresets) {
  Manager_Neuer_Mitspieler(1, "Anna");
  Manager_Neuer_Mitspieler(2, "Bernd");
  Manager_Neuer_Mitspieler(3, "Carla");
  EXPECT_EQ(kopf(1), 0);
  EXPECT_EQ(kopf(2), 1);
  EXPECT_EQ(kopf(3), 2);
  Manager_Loeschen(2);
  EXPECT_EQ(Manager_Anzahl(), 2);
  Manager_Neuer_Mitspieler(4, "Dora");
  EXPECT_EQ(kopf(4), 1);

  // A team that has a manager keeps him.
  Manager_Neuer_Mitspieler(1, "Emil");
  EXPECT_TRUE(geloggt("Manager: Team 1 hat schon einen Manager!\n"));
  EXPECT_STREQ(Team_String(MANAGER_NAME, 1, nullptr, WERT_LESEN), "Anna");
  EXPECT_EQ(Manager_Anzahl(), 3);
  Manager_Neuer_Mitspieler(kMarkt, "Falk");
  EXPECT_FALSE(Team_Hat_Manager(kMarkt));

  const Manager_Daten& a = *m(1);
  EXPECT_EQ(a.einstellungen[0], 5);
  EXPECT_EQ(a.einstellungen[1], 3);
  EXPECT_EQ(a.einstellungen[2], 1);
  EXPECT_EQ(a.zusatz[49].spnr, 0xFFFF);
  EXPECT_EQ(a.aufstellung_b[5].spieler[10], 0xFFFF);
  EXPECT_EQ(a.aufstellung_a[0].wert[0], 9362);
  EXPECT_EQ(a.aufstellung_a[0].wert[10], 18);
  EXPECT_EQ(a.icons.rahmen_icon[0], 0xFFFF);
  EXPECT_EQ(Team_Wert(TEAM_WERT_170, 1, 0, WERT_LESEN), 2);
  EXPECT_EQ(Team_Wert(TEAM_WERT_171, 1, 0, WERT_LESEN), 4);
  const auto* einheiten = static_cast<const uint8_t*>(Team_Zeiger(TEAM_TRAINING, 1, nullptr, WERT_LESEN));
  for (int k = 0; k < MANAGER_TRAININGSARTEN; ++k) EXPECT_EQ(einheiten[k], 2) << k;

  Manager_Loeschen(5);
  EXPECT_TRUE(geloggt("Manager: Team 5 hat keinen Manager!\n"));
}

// Freed records are handed out again: whatever the manager before held, a new
// one, and one read from a save game, starts from an empty record.
TEST_F(Manager, ARecordUsedBeforeComesBackEmpty) {
  static const Manager_Daten leer{};
  for (int runde = 0; runde < 3; ++runde) {
    for (int t = 1; t <= 6; ++t) {
      Manager_Neuer_Mitspieler(t, "Vorher");
      std::memset(m(t)->bereich_304, 0x5A, sizeof m(t)->bereich_304);
      std::memset(m(t)->bereich_307, 0xA5, sizeof m(t)->bereich_307);
      m(t)->zusatz[7].daten[3] = 0x33;
    }
    for (int t = 1; t <= 6; ++t) Manager_Loeschen(t);
    Manager_Neuer_Mitspieler(9, "Danach");
    const Manager_Daten& neu = *m(9);
    EXPECT_EQ(std::memcmp(neu.bereich_304, leer.bereich_304, sizeof leer.bereich_304), 0) << runde;
    EXPECT_EQ(std::memcmp(neu.bereich_307, leer.bereich_307, sizeof leer.bereich_307), 0) << runde;
    EXPECT_EQ(neu.zusatz[7].daten[3], 0) << runde;
    EXPECT_STREQ(neu.name, "Danach");
    EXPECT_EQ(std::strlen(neu.name) + std::count(std::begin(neu.name), std::end(neu.name), '\0'), sizeof neu.name);
    Manager_Loeschen(9);
  }
}

TEST_F(Manager, FacesRunOutAfterFortyFive) {
  for (int t = 0; t < MANAGER_KOEPFE; ++t) Manager_Neuer_Mitspieler(t, "M");
  Manager_Neuer_Mitspieler(MANAGER_KOEPFE, "Zuviel");
  EXPECT_TRUE(geloggt("Manager_Neuer_Mitspieler: Kein Kopf mehr frei!"));
  EXPECT_FALSE(Team_Hat_Manager(MANAGER_KOEPFE));
  // More than twelve managers cannot take turns.
  int32_t dran[MANAGER_MAX];
  Manager_Ist_Dran(dran, false);
  EXPECT_TRUE(geloggt("Manager_Ist_Dran: array-index zu groß!"_w));
}

TEST_F(Manager, TheTeamAccessorsReachTheManager) {
  Manager_Neuer_Mitspieler(6, "Gerda Falkhorst-Lindemann");
  EXPECT_STREQ(Team_String(MANAGER_NAME, 6, nullptr, WERT_LESEN), "Gerda Falkhorst-Lin");
  Team_String(MANAGER_NAME, 6, "Gerd", WERT_SCHREIBEN);
  EXPECT_STREQ(Team_String(MANAGER_NAME, 6, nullptr, WERT_LESEN), "Gerd");
  EXPECT_STREQ(Team_String(MANAGER_NAME, 7, nullptr, WERT_LESEN), "Computer-Manager");
  EXPECT_STREQ(Team_String(301, 6, nullptr, WERT_LESEN), "FEHLER in Manager_String: falscher Modus!");

  EXPECT_EQ(Team_Wert(MANAGER_KOPF, 6, 50, WERT_SCHREIBEN), 44);
  EXPECT_TRUE(geloggt("Manager_Wert: Wert nicht innerhalb der Grenzen, wert=50,modus=1\n"));
  EXPECT_EQ(kopf(6), 44);
  Team_Wert(MANAGER_KOPF, 7, 0, WERT_LESEN);
  EXPECT_TRUE(geloggt("Aufruf von Manager_Wert mit m=NULL !\n"));
  Team_Wert(MANAGER_NAME, 6, 0, WERT_LESEN);
  EXPECT_TRUE(geloggt("Manager_Wert: Falscher Parameter!\n"));

  EXPECT_EQ(Team_Zeiger(MANAGER_GEWICHTE, 6, nullptr, WERT_LESEN), m(6)->gewichte);
  float gewichte[MANAGER_TRAININGSARTEN] = {1, 1, 2};
  Team_Zeiger(MANAGER_GEWICHTE, 6, gewichte, WERT_SCHREIBEN);
  Manager_Gewichte_Normieren(6);
  EXPECT_FLOAT_EQ(m(6)->gewichte[0], 25);
  EXPECT_FLOAT_EQ(m(6)->gewichte[1], 25);
  EXPECT_FLOAT_EQ(m(6)->gewichte[2], 50);
  EXPECT_FLOAT_EQ(m(6)->gewichte[3], 0);
  EXPECT_EQ(Team_Zeiger(MANAGER_GEWICHTE, 6, nullptr, WERT_SCHREIBEN), nullptr);
  EXPECT_TRUE(geloggt("Manager_Zeiger: Write && Zeiger=NULL!!!\n"));
  EXPECT_EQ(Team_Zeiger(MANAGER_GEWICHTE, 7, nullptr, WERT_LESEN), nullptr);
  EXPECT_TRUE(geloggt("Aufruf von Manager_Zeiger mit m=NULL !\n"));
}

TEST_F(Manager, TrainingUnitsFollowTheWeights) {
  Manager_Neuer_Mitspieler(6, "Gerd");
  float gewichte[MANAGER_TRAININGSARTEN] = {50, 30, 20};
  Team_Zeiger(MANAGER_GEWICHTE, 6, gewichte, WERT_SCHREIBEN);
  const auto* e = static_cast<const uint8_t*>(Team_Zeiger(TEAM_TRAINING, 6, nullptr, WERT_LESEN));
  // 20 units: 10, 6 and 4, each kind at most 5, then the shortfall spread over kinds below 5.
  Manager_Trainingseinheiten_Verteilen(6, 20, true);
  EXPECT_EQ(e[0], 5);
  EXPECT_EQ(e[1], 5);
  EXPECT_EQ(e[2], 4);
  EXPECT_EQ(e[3], 0);
  Manager_Trainingseinheiten_Verteilen(6, 20, false);
  EXPECT_EQ(e[2], 5);
  EXPECT_EQ(e[3], 1);
  EXPECT_EQ(e[7], 1);
  EXPECT_EQ(e[8], 0);
  // A computer team weights every kind with 3.
  Manager_Trainingseinheiten_Verteilen(8, 100, true);
  const auto* c = static_cast<const uint8_t*>(Team_Zeiger(TEAM_TRAINING, 8, nullptr, WERT_LESEN));
  EXPECT_EQ(c[0], 3);
  EXPECT_EQ(c[13], 3);
  Manager_Torwarttraining_Vorbelegen(8);
  const auto* tw = static_cast<const uint8_t*>(Team_Zeiger(TEAM_TORWART_TRAINING, 8, nullptr, WERT_LESEN));
  EXPECT_EQ(tw[0], 2);
  EXPECT_EQ(tw[1], 3);
  EXPECT_EQ(tw[2], 2);
}

// Setting the training anew also takes the training screen's squad list
// back to its top (the knob's state is its place on the bar).
TEST_F(Manager, TrainingPresetsScrollTheTrainingListBackToItsTop) {
  constexpr int kKnauf = 1495;
  Manager_Neuer_Mitspieler(6, "Gerd");
  Manager_Icon_Button_An_Aus(6, kKnauf, 300);
  Manager_Training_Vorbelegen(6);
  EXPECT_EQ(Manager_Icon_Button_Lesen(6, kKnauf), 0u);
  // A computer club has no screen to scroll, and nothing is logged for it.
  host::log_clear_captured();
  Manager_Training_Vorbelegen(8);
  EXPECT_FALSE(geloggt("m=NULL"));
}

// A button state set for the manager at the screen shows at once: the
// icon is marked for redraw; another manager's state leaves the screen alone.
TEST_F(Manager, ButtonStatesMarkTheirIconsForRedrawOnTheManagersScreen) {
  Manager_Neuer_Mitspieler(1, "Eins");
  Manager_Neuer_Mitspieler(2, "Zwei");
  Menue_Icon icons[4] = {Menue_Icon_Tabelleneintrag(2300, 0, 0, 0, 10, 10, 1),
                         Menue_Icon_Tabelleneintrag(2301, 0, 20, 0, 10, 10, 1),
                         Menue_Icon_Tabelleneintrag(2302, 0, 40, 0, 10, 10, 1), Menue_Icon{}};
  Menue_Icon_Tabelle_Registrieren(icons);
  const int32_t vorher = Menue_Screen.manager;
  auto markiert = [&](int k) { return (icons[k].refresh & REFRESH_BITTE) != 0; };
  auto loeschen = [&] {
    for (Menue_Icon& i : icons) i.refresh = 0;
  };
  struct Fall {
    int manager_am_schirm;
    bool erwartet;
  };
  for (const Fall& f : {Fall{1, true}, Fall{2, false}, Fall{-1, false}}) {
    Menue_Screen.manager = f.manager_am_schirm;
    loeschen();
    Manager_Icon_Button_An_Aus(1, 2300, 1);
    EXPECT_EQ(markiert(0), f.erwartet) << f.manager_am_schirm;
    EXPECT_FALSE(markiert(1));
    loeschen();
    Manager_Icon_Togglebutton_An_Aus(1, 2302, 3, 2300, 2301, 2302);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(markiert(k), f.erwartet) << f.manager_am_schirm << " " << k;
  }
  EXPECT_EQ(Manager_Icon_Welcher_Togglebutton_Ist_An(1, 3, 2300, 2301, 2302), 2302);
  Menue_Screen.manager = vorher;
  for (int n = 2300; n <= 2302; ++n) Menue_Screen.icon[n] = nullptr;
}

TEST_F(Manager, NewManagerStartsWithTheDefaultIconSettings) {
  Manager_Neuer_Mitspieler(3, "C");
  EXPECT_EQ(Manager_Icon_Button_Lesen(3, 2508), 93u);
  EXPECT_EQ(Manager_Icon_Button_Lesen(3, 2262), 111u);
  EXPECT_EQ(Manager_Icon_Button_Lesen(3, 2249), 0xFFFFFFFFu);
  EXPECT_EQ(Manager_Icon_Button_Lesen(3, 2510), 3u);
  EXPECT_EQ(Manager_Icon_Word_Data_Lesen(3, 2510), 1);
  EXPECT_EQ(Manager_Icon_Word_Data_Lesen(3, 2517), 0xFFFF);
  EXPECT_EQ(Manager_Icon_Word_Data_Lesen(3, 2581), 15);
  EXPECT_EQ(Manager_Icon_Button_Lesen(3, 2511), 0u);
}

// The economy and planning screens read these states when a new manager first
// opens them; the motivation list's knob (2262) is set twice, and the later
// option preset (111) is the one he starts with.
TEST_F(Manager, NewManagerStartsWithTheEconomyScreenPresets) {
  Manager_Neuer_Mitspieler(5, "E");
  struct Fall {
    int icon;
    uint32_t wert;
  };
  for (const Fall& f :
       {Fall{2002, 1},   Fall{2026, 1},           Fall{2010, 1},   Fall{2018, 5},  Fall{2014, 299}, Fall{2022, 299},
        Fall{2127, 1},   Fall{2129, 0xFFFFFFFFu}, Fall{2201, 1},   Fall{2164, 1},  Fall{1163, 1},   Fall{2239, 286},
        Fall{2233, 355}, Fall{2099, 313},         Fall{2323, 255}, Fall{2325, 17}, Fall{2246, 13},  Fall{2242, 0},
        Fall{2240, 2},   Fall{2243, 1},           Fall{2262, 111}})
    EXPECT_EQ(Manager_Icon_Button_Lesen(5, f.icon), f.wert) << "icon " << f.icon;
  // Only the new manager's block is preset.
  Manager_Neuer_Mitspieler(6, "F");
  Manager_Icon_Button_An_Aus(6, 2018, 9);
  EXPECT_EQ(Manager_Icon_Button_Lesen(5, 2018), 5u);
}

TEST_F(Manager, IconStatesBelongToEachManager) {
  Manager_Neuer_Mitspieler(1, "A");
  Manager_Neuer_Mitspieler(2, "B");
  Manager_Icon_Button_An_Aus(1, 100, 1);
  EXPECT_EQ(Manager_Icon_Button_Lesen(1, 100), 1u);
  EXPECT_EQ(Manager_Icon_Button_Lesen(2, 100), 0u);
  Manager_Icon_Word_Data_Schreiben(2, 2700, 777);
  EXPECT_EQ(Manager_Icon_Word_Data_Lesen(2, 2700), 777);
  Manager_Icon_Word_Data_Null(2, 2700);
  EXPECT_EQ(Manager_Icon_Word_Data_Lesen(2, 2700), 0);

  Manager_Icon_Togglebutton_An_Aus(1, 12, 3, 11, 12, 13);
  EXPECT_EQ(Manager_Icon_Welcher_Togglebutton_Ist_An(1, 3, 11, 12, 13), 12);
  EXPECT_EQ(Manager_Icon_Welcher_Togglebutton_Ist_An(2, 3, 11, 12, 13), -1);
  Manager_Icon_Button_An_Aus(1, 13, 1);
  EXPECT_EQ(Manager_Icon_Buttons_In_Bitfeld(1, true, 3, 11, 12, 13), 6u);
  EXPECT_EQ(Manager_Icon_Buttons_In_Bitfeld(1, false, 3, 11, 12, 13), 2u);

  struct Fall {
    int team, icon;
    const char* meldung;
  };
  for (const Fall& f :
       {Fall{1, 2701, "Manager_Icon_Button_Lesen: iconnr falsch !"},
        Fall{1, -1, "Manager_Icon_Button_Lesen: iconnr falsch !"}, Fall{3, 5, "Manager_Icon_Button_Lesen: m=NULL !"},
        Fall{kTeams, 5, "Manager_Icon_Button_Lesen: teamnr falsch !"}}) {
    host::log_clear_captured();
    EXPECT_EQ(Manager_Icon_Button_Lesen(f.team, f.icon), 0u);
    EXPECT_TRUE(geloggt(f.meldung)) << f.meldung;
  }
}

TEST_F(Manager, AClubChangeNeedsBothAnswersAndSwapsTheRecords) {
  Manager_Neuer_Mitspieler(1, "Wechsler");
  Manager_Neuer_Mitspieler(2, "Anderer");
  Manager_Daten* wechsler = m(1);
  // Nobody at the screen: the question gets its default answer, the club's own button text.
  Aktuelles_Team = 1;
  Menue_Screen.runde_ende_anfrage = 0;
  Manager_Vereinswechsel(2);
  EXPECT_EQ(m(1), wechsler);
  EXPECT_EQ(Aktuelles_Team, 1);
  EXPECT_TRUE(geloggt(std::string("Antwort \"") + "Ach, irgendwie gefällt es mit hier doch..."_w));
  EXPECT_EQ(Menue_Screen.runde_ende_anfrage, 0);  // he stays and goes on with his turn

  Menue_Requester_Unterdrueckt = 1;  // every question answered yes
  Manager_Vereinswechsel(2);
  Menue_Requester_Unterdrueckt = 0;
  EXPECT_EQ(m(2), wechsler);
  EXPECT_EQ(Aktuelles_Team, 2);
  // As the last requester tells him, he sits this round out.
  EXPECT_EQ(Menue_Screen.runde_ende_anfrage, 1);
  Menue_Screen.runde_ende_anfrage = 0;
  EXPECT_STREQ(Team_String(MANAGER_NAME, 1, nullptr, WERT_LESEN), "Anderer");

  EXPECT_TRUE(Manager_Team_Wechsel(2, 9));
  EXPECT_EQ(m(9), wechsler);
  EXPECT_FALSE(Team_Hat_Manager(2));
  EXPECT_FALSE(Manager_Team_Wechsel(9, 9));
  EXPECT_FALSE(Manager_Team_Wechsel(2, 9));
  EXPECT_TRUE(geloggt("Manager_Team_Wechsel: Team 2 hat keinen Manager!\n"));
}

int wettbewerbe_aktualisiert = -1;
void wettbewerbe_merken(int team) { wettbewerbe_aktualisiert = team; }

Stadion_Zusatz zusatz_von(int team) {
  const Stadion_Daten* s = Stadion_Zeiger(team, true);
  return s && s->zusatz ? *s->zusatz : Stadion_Zusatz{-1.0f, -1, 9, 9, 9, 9};
}

// After the change the competitions of the new club take up the manager, and
// each stadium is run by whoever runs its club: the new club's with the
// manager's top-match surcharge, the old one's as a computer club's (no
// surcharge; the crowd-trouble mark stays). A manager who leaves the game
// leaves a computer club's stadium behind. A refused change touches nothing.
TEST_F(Manager, AClubChangeUpdatesTheNewClubsCompetitionsAndBothStadiums) {
  Stadion_Init();
  for (int t : {1, 3, 4}) {
    Stadion_Daten vorlage;
    Stadion_Zusatz zusatz;
    vorlage.zusatz = &zusatz;
    ASSERT_TRUE(Stadion_Anlegen(t, vorlage));
  }
  Manager_Neuer_Mitspieler(1, "Wechsler");
  ASSERT_TRUE(Stadion_Betreiber_Setzen(1, true));
  Stadion_Zeiger(1, true)->zusatz->randale = 1;
  Stadion_Zeiger(1, true)->zusatz->zuschlag = 25.0f;  // his own choice
  Manager_Wettbewerbe_Aktualisieren = &wettbewerbe_merken;
  wettbewerbe_aktualisiert = -1;
  Aktuelles_Team = 1;

  Manager_Vereinswechsel(3);  // nobody answers: he stays
  EXPECT_EQ(wettbewerbe_aktualisiert, -1);
  EXPECT_FLOAT_EQ(zusatz_von(1).zuschlag, 25.0f);

  Menue_Requester_Unterdrueckt = 1;
  Manager_Vereinswechsel(3);
  Menue_Requester_Unterdrueckt = 0;
  Menue_Screen.runde_ende_anfrage = 0;
  ASSERT_EQ(Aktuelles_Team, 3);
  EXPECT_EQ(wettbewerbe_aktualisiert, 3);
  const Stadion_Zusatz neu = zusatz_von(3), alt = zusatz_von(1);
  EXPECT_FLOAT_EQ(neu.zuschlag, 10.0f);
  EXPECT_EQ(neu.ab_platz, 4);
  EXPECT_EQ(neu.immer, 0);
  EXPECT_EQ(neu.nur_top, 1);
  EXPECT_FLOAT_EQ(alt.zuschlag, 0.0f);
  EXPECT_EQ(alt.ab_platz, 0);
  EXPECT_EQ(alt.nur_top, 0);
  EXPECT_EQ(alt.randale, 1);
  EXPECT_FLOAT_EQ(zusatz_von(4).zuschlag, 0.0f);

  Manager_Loeschen(3);
  EXPECT_FLOAT_EQ(zusatz_von(3).zuschlag, 0.0f);
  EXPECT_EQ(zusatz_von(3).nur_top, 0);
  // A club without a stadium has nothing to set.
  EXPECT_FALSE(Stadion_Betreiber_Setzen(7, true));

  Manager_Wettbewerbe_Aktualisieren = &Manager_Wettbewerbe_Aktualisieren_Standard;
  Stadion_Exit();
}

// The manager leaves his old club's account behind and finds a fresh one at
// the new club: 1,000,000 and 0 to 5 steps of 200,000. A manager who leaves
// the game takes his account with him.
TEST_F(Manager, AClubChangeOpensAFreshAccountAtTheNewClubAndLeavingClosesIt) {
  Bank_Listen_Anlegen();
  Manager_Neuer_Mitspieler(1, "Wechsler");
  ASSERT_TRUE(Bank_Konto_Anlegen(1, 50000, 0));
  Bank_Konto_Anlegen(3, 7000000, 0);  // the computer club's money before he comes
  Bank_Konto_Loeschen(3);
  Aktuelles_Team = 1;
  Menue_Requester_Unterdrueckt = 1;
  Manager_Vereinswechsel(3);
  Menue_Requester_Unterdrueckt = 0;
  Menue_Screen.runde_ende_anfrage = 0;
  ASSERT_EQ(m(3) != nullptr, true);
  EXPECT_EQ(Bank_Konto_Suchen(1), nullptr);
  ASSERT_NE(Bank_Konto_Suchen(3), nullptr);
  const int32_t stand = Bank_Kontostand(3, false, -1);
  EXPECT_GE(stand, 1000000);
  EXPECT_LE(stand, 2000000);
  EXPECT_EQ((stand - 1000000) % 200000, 0) << stand;

  // A manager who ends his career leaves no account behind.
  Manager_Loeschen(3);
  EXPECT_EQ(Bank_Konto_Suchen(3), nullptr);
  EXPECT_EQ(Bank_Kontostand(3, false, -1), stand);
  Bank_Listen_Befreien();
}

TEST_F(Manager, AdditionalPlayerSlotsFollowTheSquad) {
  Spieler_Array_Setzen(Spieler_Array_Anfordern(10), 10);
  for (int sp : {3, 5}) Teamspieler_Kommt_Oder_Geht(sp, 1, 1, 10, 0, 24, -1, false);
  Manager_Neuer_Mitspieler(1, "A");
  Manager_Init_Zusatzspieler_Struktur(1);
  EXPECT_EQ(Manager_Zusatzspieler_Array_Position(1, 5), 1);
  EXPECT_EQ(Manager_Zusatzspieler_Array_Position(1, 4), -1);
  EXPECT_TRUE(geloggt("Manager_Zusatzspieler_Array_Position: spnr nicht gefunden!"));
  Manager_Init_Zusatzspieler_Struktur(2);
  EXPECT_TRUE(geloggt("Manager_Init_Zusatzspieler_Struktur: smp==NULL!"));

  // A manual line-up comes back as it was stored, for the players still in the team.
  Aktuelles_Team = 1;
  Teamspieler_Wert(TEAMSP_POSITION, 1, 3, 120, WERT_SCHREIBEN);
  Teamspieler_Wert(TEAMSP_FLAGS, 1, 3, 0x10, WERT_BITS_SETZEN);
  Manager_Manuelle_Aufstellung_Speichern(1);
  Teamspieler_Wert(TEAMSP_POSITION, 1, 3, 200, WERT_SCHREIBEN);
  Teamspieler_Wert(TEAMSP_FLAGS, 1, 3, 0x30, WERT_BITS_SETZEN);
  Manager_Manuelle_Aufstellung_Lesen(1);
  EXPECT_EQ(Teamspieler_Wert(TEAMSP_POSITION, 1, 3, 0, WERT_LESEN), 120);
  EXPECT_EQ(Teamspieler_Wert(TEAMSP_FLAGS, 1, 3, 0, WERT_LESEN) & 0x30, 0x10);
  Spieler_Freigeben();
}

std::string team_block_schreiben(const std::string& pfad) {
  Disk_Datei* d = Disk_Datei_Oeffnen_Schreiben(pfad.c_str());
  EXPECT_TRUE(Team_Write_Bin_Block(d));
  EXPECT_TRUE(Manager_Modul_Write_Bin_Block(d));
  Disk_Datei_Schliessen(d);
  return testhilfe::datei_lesen(pfad);
}

bool team_block_lesen(const std::string& pfad) {
  Disk_Datei* d = Disk_Datei_Oeffnen_Lesen(pfad.c_str());
  const bool ok = Team_Read_Bin_Block(d) && Manager_Modul_Read_Bin_Block(d);
  Disk_Datei_Schliessen(d);
  return ok;
}

TEST_F(Manager, ManagersTravelWithTheirTeamsThroughTheSaveGame) {
  Manager_Neuer_Mitspieler(4, "Erster");
  Manager_Neuer_Mitspieler(11, "Zweiter");
  Manager_Schwierigkeit_Setzen(3);
  Manager_Icon_Button_An_Aus(11, 2700, 0xA5A5A5A5u);
  m(4)->gewichte[13] = 1.5f;
  std::memset(m(4)->bereich_307, 0x5A, sizeof m(4)->bereich_307);
  const std::string ordner = testhilfe::temp_ordner("manager");
  const std::string erst = team_block_schreiben(ordner + "/a.bin");
  EXPECT_EQ(erst.size(),
            4 + 2 + 4 * 7 + 4u * (46080 / 4 + 1536 / 4 * 2) + kTeams * 984u + 2u * MANAGER_DATEN_GROESSE + 8);

  Team_Freigeben(1);
  EXPECT_EQ(Manager_Anzahl(), 0);
  ASSERT_TRUE(team_block_lesen(ordner + "/a.bin"));
  EXPECT_EQ(Manager_Anzahl(), 2);
  EXPECT_EQ(Manager_Schwierigkeit(), 3);
  EXPECT_STREQ(Team_String(MANAGER_NAME, 11, nullptr, WERT_LESEN), "Zweiter");
  EXPECT_EQ(Manager_Icon_Button_Lesen(11, 2700), 0xA5A5A5A5u);
  EXPECT_FLOAT_EQ(m(4)->gewichte[13], 1.5f);
  EXPECT_EQ(kopf(11), 1);
  EXPECT_EQ(team_block_schreiben(ordner + "/b.bin"), erst);

  // A record cut short, or a count that does not match the records, is refused.
  const std::string kurz = erst.substr(0, erst.size() - 9);
  Disk_Datei_Schreiben((ordner + "/c.bin").c_str(), kurz.data(), static_cast<uint32_t>(kurz.size()));
  EXPECT_FALSE(team_block_lesen(ordner + "/c.bin"));
  std::string zahl = erst;
  zahl[zahl.size() - 8] = 5;
  Disk_Datei_Schreiben((ordner + "/d.bin").c_str(), zahl.data(), static_cast<uint32_t>(zahl.size()));
  EXPECT_FALSE(team_block_lesen(ordner + "/d.bin"));
  EXPECT_TRUE(geloggt("Manager_Modul_Read_Bin_Block: managerzahl=5 fehlerhaft!\n"));
}

}  // namespace
