// The new-game set-up on the demo league system: the manager slots and their
// buttons, the clubs the managers take and swap, the start league that fills
// up, the starting money and the start options.
#include "setup/eingang.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "records/bank.h"
#include "records/stadion.h"
#include "graphics/bitmap.h"
#include "graphics/pic.h"
#include "host/cp1252.h"
#include "menu/bildschirm.h"
#include "menu/menue_requester.h"
#include "records/manager.h"
#include "records/spieler.h"
#include "model/spieler_config.h"
#include "model/spieler_erzeugen.h"
#include "records/team.h"
#include "records/team_config.h"
#include "records/wert_zugriff.h"
#include "platform/registry.h"
#include "platform/zufall.h"
#include "records/kalender.h"
#include "records/wettbewerb.h"
#include "season/wettbewerb_saison.h"
#include "screens/kit/manager_kopf.h"
#include "setup/start.h"
#include "support/umgebung.h"

namespace {

// The fixture loads the demo league system anew for each test: teams, players, calendar,
// competitions and bank lists, then clears the manager slots and puts the start options at their
// defaults. A fatal failure in SetUp skips the test body, but TearDown still runs and releases the
// same global records.
class Einrichtung : public menu_test::Bildschirm_Mit_Installation {
 protected:
  void SetUp() override {
    Bildschirm_Mit_Installation::SetUp();
    Module_Verdrahten();
    Eingang_Zuruecksetzen();
    std::snprintf(App_Pfade.config, sizeof App_Pfade.config, "%s/config_files", testhilfe::demo_app().c_str());
    // A fixed seed keeps whatever is drawn at random while loading and setting up the same from
    // run to run.
    Zufall_Set_Seed(1234);
    Team_Laden(0);
    ASSERT_EQ(Spieler(0), 1);
    Kalender_Init(nullptr);
    Wettbewerbe_Starten(0, 0);
    Kalender_Jedes_Jahr();
    Spieler_Anpassen();
    Bank_Listen_Anlegen();
    Eingang_Slots_Leeren();
    Eingang_Startoptionen_Vorbelegen();
    // The captured log is emptied last, so a message from loading cannot satisfy a geloggt() check
    // in a test.
    host::log_clear_captured();
  }
  void TearDown() override {
    // The flag is global and some tests set it to 1. Clearing it here also covers a test that
    // stopped at a failed ASSERT, which would otherwise leave later questions answered yes.
    Menue_Requester_Unterdrueckt = 0;
    Bank_Listen_Befreien();
    Wettbewerb_Exit();
    Kalender_Exit();
    Team_Freigeben(1);
    Team_Config_Array_Freigeben();
    Spieler_Freigeben();
    Bildschirm_Mit_Installation::TearDown();
  }

  // The clubs of the base leagues, in team order.
  static std::vector<int> ligavereine() {
    // The list is a snapshot in rising team number, without the transfer market and without clubs
    // for which no league is found (-1). Tests compare slots with its positions, so the order
    // matters.
    std::vector<int> v;
    for (int t = 0; t < Team_Anzahl(); ++t)
      if (t != Team_Transfermarkt() && Wettbewerb_Von_Team(t, true) != -1) v.push_back(t);
    return v;
  }
  // Slots are taken without gaps from 0 to n - 1. A failed ASSERT leaves only this helper, not the
  // calling test, which goes on with fewer managers.
  static void managers(int n) {
    for (int s = 0; s < n; ++s) ASSERT_TRUE(Eingang_Slot_Belegen(s)) << s;
  }
  static bool gesperrt(int icon) { return Eingang_Icon(icon)->status & STATUS_GESPERRT; }
  // A missing help text becomes an empty string, because building a std::string from a null
  // pointer is undefined.
  static std::string info(int icon) { return Eingang_Icon(icon)->info ? Eingang_Icon(icon)->info : ""; }
  static const char* name(int team) { return Team_String(TEAM_NAME_FELD, team, nullptr, WERT_LESEN); }
};

// A program start leaves no slot holding a club: 0 would be the first club's.
TEST_F(Einrichtung, AResetLeavesEverySlotEmpty) {
  // Two slots are taken first, since SetUp has already emptied them and the check would otherwise
  // prove nothing.
  managers(2);
  Eingang_Zuruecksetzen();
  for (int s = 0; s < EINGANG_SLOTS; ++s) EXPECT_EQ(Eingang_Slot_Team(s), -1) << s;
}

TEST_F(Einrichtung, EachSlotTakesTheNextFreeClubOfALeague) {
  managers(3);
  // The list is read after the slots are taken. This works because a club keeps its place in the
  // league when a manager takes it.
  const std::vector<int> vereine = ligavereine();
  for (int s = 0; s < 3; ++s) {
    EXPECT_EQ(Eingang_Slot_Team(s), vereine[static_cast<std::size_t>(s)]);
    EXPECT_TRUE(Team_Hat_Manager(vereine[static_cast<std::size_t>(s)]));
    // Its choices start from its club: its league and that league's country.
    const int team = vereine[static_cast<std::size_t>(s)];
    const int32_t liga = Wettbewerb_Von_Team(team, true);
    EXPECT_EQ(Manager_Icon_Word_Data_Lesen(team, EINGANG_ICON_LIGA), liga);
    EXPECT_EQ(Manager_Icon_Word_Data_Lesen(team, EINGANG_ICON_NATION), Wettbewerb_Get_Info(liga)->LAND);
    EXPECT_EQ(Manager_Icon_Word_Data_Lesen(team, EINGANG_ICON_VEREIN), team);
  }
  EXPECT_EQ(Manager_Anzahl(), 3);
  EXPECT_EQ(Eingang_Manager_Zahl(), 3);
  // Deleting the middle one closes the gap.
  Eingang_Aktueller_Slot_Setzen(1);
  // Slots 0, 1 and 2 held vereine[0], [1] and [2]. With slot 1 gone, vereine[2] moves down from
  // slot 2 to slot 1, slot 2 reads -1, and vereine[1] is free of a manager again.
  Eingang_Slot_Entfernen(1);
  EXPECT_EQ(Eingang_Slot_Team(1), vereine[2]);
  EXPECT_EQ(Eingang_Slot_Team(2), -1);
  EXPECT_FALSE(Team_Hat_Manager(vereine[1]));
}

TEST_F(Einrichtung, TheSlotButtonsFollowTheSlot) {
  const std::vector<int> vereine = ligavereine();
  struct Fall {
    int manager, slot;
    bool loeschen_gesperrt, voriger_gesperrt, naechster_gesperrt;
    std::string loeschen, voriger, naechster;
  };
  // The rows must stay in rising order of manager count, because the loop below only adds
  // managers. They cover a sole manager, the first of two, the last of two, and the last of
  // twelve, where no further one may join.
  const Fall faelle[] = {
      {1, 0, true, true, false, "Manager löschen (nicht für den Ersten und Einzigen möglich)"_w,
       "Kein voriger Manager verfügbar. Sie sind der Erste !"_w, "Einen weiteren Manager mitspielen lassen"},
      {2, 0, false, true, false, "Manager löschen"_w, "Kein voriger Manager verfügbar. Sie sind der Erste !"_w,
       std::string("Zum nächsten Manager ("_w) + name(vereine[1]) + ") wechseln"},
      {2, 1, false, false, false, "Manager löschen"_w,
       std::string("Zum vorherigen Manager (") + name(vereine[0]) + ") wechseln",
       "Einen weiteren Manager mitspielen lassen"},
      {12, 11, false, false, true, "Manager löschen"_w,
       std::string("Zum vorherigen Manager (") + name(vereine[10]) + ") wechseln",
       "Mehr Manager können leider nicht mitmachen..."_w},
  };
  // This counts the slots taken so far across all rows: 1 after the first row, 2 after the second,
  // unchanged in the third, and 12 after the fourth.
  int belegt = 0;
  for (const Fall& f : faelle) {
    // The trace number packs both values: 201 is two managers with slot 1 current, 1211 is twelve
    // with slot 11.
    SCOPED_TRACE(f.manager * 100 + f.slot);
    for (; belegt < f.manager; ++belegt) ASSERT_TRUE(Eingang_Slot_Belegen(belegt));
    // The buttons are worked out for the current slot, so it has to be set before
    // Eingang_Knoepfe_Setzen() is called.
    Eingang_Aktueller_Slot_Setzen(f.slot);
    Eingang_Knoepfe_Setzen();
    EXPECT_EQ(gesperrt(EINGANG_ICON_LOESCHEN), f.loeschen_gesperrt);
    EXPECT_EQ(gesperrt(EINGANG_ICON_VORIGER), f.voriger_gesperrt);
    EXPECT_EQ(gesperrt(EINGANG_ICON_NAECHSTER), f.naechster_gesperrt);
    EXPECT_EQ(info(EINGANG_ICON_LOESCHEN), f.loeschen);
    EXPECT_EQ(info(EINGANG_ICON_VORIGER), f.voriger);
    EXPECT_EQ(info(EINGANG_ICON_NAECHSTER), f.naechster);
  }
}

TEST_F(Einrichtung, AClubAnotherManagerRunsIsSwappedOnlyWhenBothAgree) {
  managers(2);
  // These are club numbers and stay fixed, while the slots that hold them change. After the swap
  // slot 0 holds b and slot 1 holds a.
  const int a = Eingang_Slot_Team(0), b = Eingang_Slot_Team(1);
  // The manager's name is stored with the club, so a swap has to carry the names across as well.
  // Two different names make that visible.
  Team_String(MANAGER_NAME, a, "Anna", WERT_SCHREIBEN);
  Team_String(MANAGER_NAME, b, "Bernd", WERT_SCHREIBEN);
  Eingang_Aktueller_Slot_Setzen(1);
  // Headless the question is answered no: nothing changes.
  Eingang_Start(0, a, EINGANG_ICON_VEREIN, 0);
  EXPECT_TRUE(geloggt("Bernd und Anna sind im Begriff, die Teams zu tauschen. Sind beide einverstanden ?"));
  EXPECT_EQ(Eingang_Slot_Team(1), b);
  EXPECT_STREQ(Team_String(MANAGER_NAME, b, nullptr, WERT_LESEN), "Bernd");

  // With the flag at 1 the same question counts as answered yes, so the identical call now goes
  // through.
  Menue_Requester_Unterdrueckt = 1;
  Eingang_Start(0, a, EINGANG_ICON_VEREIN, 0);
  EXPECT_EQ(Eingang_Slot_Team(0), b);
  EXPECT_EQ(Eingang_Slot_Team(1), a);
  EXPECT_STREQ(Team_String(MANAGER_NAME, a, nullptr, WERT_LESEN), "Bernd");
  EXPECT_STREQ(Team_String(MANAGER_NAME, b, nullptr, WERT_LESEN), "Anna");
  // Each club's own choice must name that club again. Had the words simply travelled with the
  // managers, a would read b here.
  EXPECT_EQ(Manager_Icon_Word_Data_Lesen(a, EINGANG_ICON_VEREIN), a);
  EXPECT_EQ(Manager_Icon_Word_Data_Lesen(b, EINGANG_ICON_VEREIN), b);
  // A swap neither adds nor drops a manager.
  EXPECT_EQ(Manager_Anzahl(), 2);
}

TEST_F(Einrichtung, AHeadAnotherManagerWearsIsSwappedOnlyWhenBothAgree) {
  managers(2);
  Eingang_Managerkoepfe_Liste();
  const int a = Eingang_Slot_Team(0), b = Eingang_Slot_Team(1);
  Team_String(MANAGER_NAME, a, "Anna", WERT_SCHREIBEN);
  Team_String(MANAGER_NAME, b, "Bernd", WERT_SCHREIBEN);
  Team_Wert(MANAGER_KOPF, a, 3, WERT_SCHREIBEN);
  Team_Wert(MANAGER_KOPF, b, 5, WERT_SCHREIBEN);
  // Eingang_Managerkopf_Tauschen() acts for the current slot, here Bernd's, and takes only the
  // number of the wanted head.
  Eingang_Aktueller_Slot_Setzen(1);
  // The result is the club whose manager wears the head, or -1 when nobody does.
  EXPECT_EQ(Eingang_Managerkopf_Traeger(3, b), a);
  EXPECT_EQ(Eingang_Managerkopf_Traeger(4, b), -1);
  // Headless the question is answered no: both keep their heads.
  EXPECT_FALSE(Eingang_Managerkopf_Tauschen(3));
  // This question names the present wearer first, whereas the one about swapping clubs names the
  // current manager first.
  EXPECT_TRUE(geloggt("Anna und Bernd sind im Begriff, die K"));
  EXPECT_EQ(Team_Wert(MANAGER_KOPF, a, 0, WERT_LESEN), 3);
  EXPECT_EQ(Team_Wert(MANAGER_KOPF, b, 0, WERT_LESEN), 5);
  // Both agree: the heads change places.
  Menue_Requester_Unterdrueckt = 1;
  EXPECT_TRUE(Eingang_Managerkopf_Tauschen(3));
  EXPECT_EQ(Team_Wert(MANAGER_KOPF, a, 0, WERT_LESEN), 5);
  EXPECT_EQ(Team_Wert(MANAGER_KOPF, b, 0, WERT_LESEN), 3);
  // A head nobody wears is taken without a question; one past the list is not.
  Menue_Requester_Unterdrueckt = 0;
  // The earlier question is still in the captured log and contains "im Begriff", so without
  // clearing it the check after the next call would fail.
  host::log_clear_captured();
  EXPECT_TRUE(Eingang_Managerkopf_Tauschen(7));
  EXPECT_FALSE(geloggt("im Begriff"));
  EXPECT_EQ(Team_Wert(MANAGER_KOPF, b, 0, WERT_LESEN), 7);
  // Heads count from 0, so the count itself is the first number past the list. It is refused and
  // Bernd keeps head 7.
  EXPECT_FALSE(Eingang_Managerkopf_Tauschen(Eingang_Managerkoepfe_Anzahl()));
  EXPECT_EQ(Team_Wert(MANAGER_KOPF, b, 0, WERT_LESEN), 7);
  // What the list says of the heads.
  EXPECT_STREQ(Eingang_Managerkopf_Info(0), "Der erste Manager");
  EXPECT_STREQ(Eingang_Managerkopf_Info(10), "...und die letzte Dame...");
  // Number 11 has no text and yields a null pointer, so a caller has to test for it before showing
  // the text.
  EXPECT_EQ(Eingang_Managerkopf_Info(11), nullptr);
  EXPECT_STREQ(Eingang_Managerkopf_Info(12), "Geladener Managerkopf (selbsterstellt)");
}

TEST_F(Einrichtung, AFreeClubTakesTheManagerWithItsLeagueAndCountry) {
  managers(1);
  const int alt = Eingang_Slot_Team(0);
  // A club of the other country's second league.
  int neu = -1;
  for (int t : ligavereine())
    if (Team_Wert(TEAM_NATION, t, 0, WERT_LESEN) != Team_Wert(TEAM_NATION, alt, 0, WERT_LESEN)) neu = t;
  ASSERT_GE(neu, 0);
  Eingang_Start(0, neu, EINGANG_ICON_VEREIN, 0);
  EXPECT_EQ(Eingang_Slot_Team(0), neu);
  // The old club has to be given up in the same step, or one manager would run two clubs.
  EXPECT_FALSE(Team_Hat_Manager(alt));
  EXPECT_EQ(Manager_Icon_Word_Data_Lesen(neu, EINGANG_ICON_LIGA), Wettbewerb_Von_Team(neu, true));
  EXPECT_EQ(Manager_Icon_Word_Data_Lesen(neu, EINGANG_ICON_NATION), Team_Wert(TEAM_NATION, neu, 0, WERT_LESEN));
}

TEST_F(Einrichtung, AStartLeagueTheOtherManagersFillIsRefused) {
  managers(5);
  const int32_t liga = Wettbewerb_Von_Team(Eingang_Slot_Team(0), true);
  // The numbers below rest on a league of exactly four places, so this is checked before anything
  // else.
  ASSERT_EQ(Wettbewerb_Get_Info(liga)->TEAMS, 4);
  // All five managers choose the same start league, whichever league their club plays in.
  for (int s = 0; s < 5; ++s) Manager_Icon_Word_Data_Schreiben(Eingang_Slot_Team(s), EINGANG_ICON_LIGA, liga);
  // Four others fill the four places.
  EXPECT_FALSE(Eingang_Start_Liga_Frei(4));
  EXPECT_TRUE(geloggt("Wählen Sie bitte eine andere Start-Liga."_w));
  Eingang_Aktueller_Slot_Setzen(4);
  Eingang_Slot_Entfernen(4);
  // With slot 4 removed, slot 3 has only three others in the league, and 3 of 4 places leaves one
  // for him.
  EXPECT_TRUE(Eingang_Start_Liga_Frei(3));
}

TEST_F(Einrichtung, TheStartingMoneyComesFromTheChoice) {
  managers(1);
  const int team = Eingang_Slot_Team(0);
  // The index is the choice offered to the player, from the most money to none.
  const int32_t geld[3] = {8000000, 3000000, 0};
  for (int wahl = 0; wahl < 3; ++wahl) {
    SCOPED_TRACE(wahl);
    EXPECT_EQ(Eingang_Startgeld(wahl), geld[wahl]);
    Eingang_Start(0, wahl, EINGANG_ICON_GELD, 0);
    // The same club is set up three times, so the balance must be replaced and not added to: the
    // second pass expects 3000000, not 11000000.
    Eingang_Start_Finanzen(team);
    EXPECT_EQ(Bank_Kontostand(team, false, -1), geld[wahl]);
    // With the second argument true the figure is 1000000 higher, so even the choice without money
    // gives 1000000 here.
    EXPECT_EQ(Bank_Kontostand(team, true, -1), geld[wahl] + 1000000);
  }
}

TEST_F(Einrichtung, WithoutAFreeClubNoManagerCanBeSetUp) {
  // Every club leaves its league.
  for (int t : ligavereine()) ASSERT_TRUE(Wettbewerb_Team_Entfernen(t, Wettbewerb_Von_Team(t, true), -1));
  EXPECT_FALSE(Eingang_Slot_Belegen(0));
  EXPECT_TRUE(geloggt("Es sind leider in der Ligakonfiguration keine Teams mehr frei"));
  EXPECT_EQ(Manager_Anzahl(), 0);
  // Without a club for the first manager the set-up does not start a game.
  EXPECT_EQ(Eingang_Manager_Kontextmenue(0), 0);
  EXPECT_FALSE(Eingang_Gestartet());
}

TEST_F(Einrichtung, AThirteenthManagerCannotJoin) {
  std::vector<int> vereine = ligavereine();
  // The managers are entered directly, without going through the slots. The demo data must offer
  // at least twelve league clubs for the indexes 0 to 11.
  for (int i = 0; i < 12; ++i) Manager_Neuer_Mitspieler(vereine[static_cast<std::size_t>(i)], "da");
  EXPECT_EQ(Eingang_Manager_Kontextmenue(EINGANG_BEITRITT), 0);
  EXPECT_TRUE(geloggt("Mehr Manager können leider nicht mitmachen..."_w));
  EXPECT_EQ(Manager_Anzahl(), 12);
}

TEST_F(Einrichtung, StartOptionsMixingAndTakingOverStrengthsExcludeEachOther) {
  EXPECT_FALSE(Eingang_Startoption(START_OPTION_MISCHEN));
  EXPECT_EQ(Eingang_Startoption_Bereich(START_OPTION_STAERKEN), START_BEREICH_ANDERE);
  EXPECT_EQ(Eingang_Startoption_Bereich(START_OPTION_ALTER), START_BEREICH_ALLE);
  EXPECT_TRUE(Eingang_Startoption(START_OPTION_DAUERKARTEN));
  Eingang_Startoption_Setzen(START_OPTION_MISCHEN, START_BEREICH_MANAGER);
  EXPECT_TRUE(Eingang_Startoption(START_OPTION_MISCHEN));
  EXPECT_FALSE(Eingang_Startoption(START_OPTION_STAERKEN));
  // The exclusion works both ways: choosing strengths now switches mixing off, as mixing switched
  // strengths off before.
  Eingang_Startoption_Setzen(START_OPTION_STAERKEN, START_BEREICH_ALLE);
  EXPECT_FALSE(Eingang_Startoption(START_OPTION_MISCHEN));
  // The toggles keep their own words: a scope leaves them alone.
  EXPECT_FALSE(Eingang_Startoption(START_OPTION_STAERKEN_HALTEN));

  // Strengths taken over for the managers' teams leave them no choice of their own.
  managers(1);
  // Strengths still stand at START_BEREICH_ALLE from above, which includes the managers' teams, so
  // the strength button is locked. START_BEREICH_ANDERE leaves those teams out and unlocks it
  // again.
  Eingang_Knoepfe_Setzen();
  EXPECT_TRUE(gesperrt(EINGANG_ICON_STAERKE));
  Eingang_Startoption_Setzen(START_OPTION_STAERKEN, START_BEREICH_ANDERE);
  Eingang_Knoepfe_Setzen();
  EXPECT_FALSE(gesperrt(EINGANG_ICON_STAERKE));
  Eingang_Startoption_Setzen(START_OPTION_STAERKEN, START_BEREICH_AUS);
  EXPECT_FALSE(Eingang_Startoption(START_OPTION_STAERKEN));
}

TEST_F(Einrichtung, TheUsersPicturesJoinTheBuiltInHeads) {
  const std::string ordner = testhilfe::temp_ordner("koepfe");
  std::snprintf(App_Pfade.manager_bilder, sizeof App_Pfade.manager_bilder, "%s", ordner.c_str());
  Bitmap* bild = Bitmap_Anlegen(85, 120, 16);
  // The pictures are written out of order, so a sorted list cannot come from the order of writing.
  // Each is filled with 0x7000 plus its number, which lets a drawn head be traced to its file.
  for (int nr : {20, 2, 13}) {
    for (int i = 0; i < 85 * 120; ++i) reinterpret_cast<uint16_t*>(bild->pixel)[i] = static_cast<uint16_t>(0x7000 + nr);
    ASSERT_EQ(Pic_User_Bild_Schreiben(nr, bild, PIC_MANAGER), 1);
  }
  Bitmap_Befreien(bild);
  Eingang_Managerkoepfe_Liste();
  // Twelve built-in heads, the user's second in the place of the second, then 13 and 20.
  EXPECT_EQ(Eingang_Managerkoepfe_Anzahl(), 14);
  managers(1);
  const int team = Eingang_Slot_Team(0);
  // Heads count from 0 and pictures from 1, so picture 2 is head 1. The unused numbers leave no
  // gaps: picture 13 is head 12 and picture 20 follows directly as head 13.
  for (const auto& [kopf, farbe] : {std::pair{1, 0x7002}, std::pair{12, 0x7000 + 13}, std::pair{13, 0x7000 + 20}}) {
    Team_Wert(MANAGER_KOPF, team, kopf, WERT_SCHREIBEN);
    Bitmap* kopfbild = Manager_Kopf_Zeichnen(Resource_Datei_Tabelle[0].handle, nullptr, 16, team, 0, 0, 0, -1, -1);
    ASSERT_NE(kopfbild, nullptr);
    EXPECT_EQ(reinterpret_cast<uint16_t*>(kopfbild->pixel)[0], farbe) << kopf;
    // The caller owns the drawn bitmap and has to free it.
    Bitmap_Befreien(kopfbild);
  }
  Manager_Kopf_Tabelle_Setzen(nullptr, 0);
}

// A manager who joins a running quick game takes over his club as one who
// changes clubs does: its stadium asks his top-match surcharge, and the
// competitions it stands in play his matches on the pitch again.
TEST_F(Einrichtung, AJoiningManagersClubIsRunAsAManagers) {
  // The fixture does not set up stadiums, so this test pairs its own Stadion_Init() with the
  // Stadion_Exit() at its end.
  Stadion_Init();
  managers(1);
  Eingang_Team_Stadien_Zuweisen();
  Wettbewerbe_Set_Regel(5, 4);
  Eingang_Aktueller_Slot_Setzen(1);
  ASSERT_TRUE(Eingang_Slot_Belegen(1));
  const int team = Eingang_Slot_Team(1);
  const int32_t liga = Wettbewerb_Von_Team(team, true);
  ASSERT_GE(liga, 0);
  // The rule must read 0 beforehand, so that the 1 found later can only come from the joining.
  ASSERT_EQ(Wettbewerb_Get_Regel(liga, 5), 0);

  Eingang_Beitritt_Einrichten(team);
  const Stadion_Daten* s = Stadion_Zeiger(team, true);
  // Both the stadium and its extra data are checked before the fields behind them are read.
  ASSERT_TRUE(s && s->zusatz);
  EXPECT_FLOAT_EQ(s->zusatz->zuschlag, 10.0f);
  EXPECT_EQ(s->zusatz->ab_platz, 4);
  EXPECT_EQ(s->zusatz->nur_top, 1);
  EXPECT_EQ(Wettbewerb_Get_Regel(liga, 5), 1);
  EXPECT_GT(Bank_Kontostand(team, true, -1), 0);
  Stadion_Exit();
}

}  // namespace
