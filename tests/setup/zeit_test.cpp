// The game loop: when the managers come to their menus, their turns, headless
// runs of many days, the requests and the key handler's cheat words.
#include "setup/zeit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "records/bank.h"
#include "records/news.h"
#include "graphics/screen.h"
#include "host/cp1252.h"
#include "host/skript.h"
#include "menu/bildschirm.h"
#include "menu/menue.h"
#include "menu/menue_requester.h"
#include "model/kleine_welt.h"
#include "records/manager.h"
#include "platform/disk.h"
#include "platform/fenster.h"
#include "platform/registry.h"
#include "platform/timer.h"
#include "platform/zufall.h"
#include "records/kalender.h"
#include "records/wettbewerb.h"
#include "screens/economy/post_screen.h"
#include "setup/start.h"
#include "support/programm.h"
#include "support/umgebung.h"

namespace {

constexpr int32_t kShiftGehalten = -32768;
constexpr int32_t kLigaSlot = 3;

// Two clubs with a manager each, a calendar and a league (id 10) that the
// calendar can enter on match days.
class ZeitTest : public welt::KleineWelt {
 protected:
  void SetUp() override {
    KleineWelt::SetUp();
    // No installation open, as in a process that ran no program: a load the
    // loop is asked for finds no save game (a whole-program run before would
    // leave its installation's folders, and a load of its save game here).
    App_Pfade = App_Pfade_Daten{};
    Manager_Neuer_Mitspieler(welt::kVerein, "Anna");
    Manager_Neuer_Mitspieler(welt::kGegner, "Bernd");
    ASSERT_TRUE(Wettbewerb_Init());
    Wettbewerb_Daten* w = Wettbewerb_Record(0);
    Wettbewerb_Standard_Record(*w);
    std::strcpy(w->Name, "Liga");
    w->Id = 10;
    w->Termin = kLigaSlot;
    starten(0);
    testhilfe::eingabe_neu();
  }
  void TearDown() override {
    Kalender_Exit();
    Wettbewerb_Exit();
    Eingabe_Zustand.shift = -1;
    KleineWelt::TearDown();
  }
  static void starten(int32_t tag) {
    Kalender_Datum d;
    d.Tagnummer = tag;
    Kalender_Init(&d);
  }
  static std::vector<int32_t> reihe() {
    int32_t teams[ZEIT_MAX_MANAGER];
    return std::vector<int32_t>(teams, teams + Zeit_Get_Reihe(teams));
  }
};

TEST_F(ZeitTest, MenuReturnModesDecideWhoComesToTheMenus) {
  struct Fall {
    int32_t modus;
    int32_t starttag;
    bool spieltag;  // the league plays on the next day
    int32_t zustand;
  } faelle[] = {
      {RUECKKEHR_NICHT_GEWAEHLT, 0, false, ZEIT_MENUES},
      {RUECKKEHR_JEDEN_TAG, 0, false, ZEIT_MENUES},
      {RUECKKEHR_SPIELTAGE, 0, false, ZEIT_TAG_LAEUFT},
      {RUECKKEHR_SPIELTAGE, 0, true, ZEIT_MENUES},
      // Other clubs' match day: it runs without the menus.
      {RUECKKEHR_EIGENES_SPIEL, 0, true, ZEIT_SPIELTAG},
      {RUECKKEHR_EIGENES_SPIEL, 0, false, ZEIT_TAG_LAEUFT},
      {RUECKKEHR_SPIEL_ODER_POST, 0, false, ZEIT_TAG_LAEUFT},
      // The last day of the season brings every manager.
      {RUECKKEHR_SPIELTAGE, 364, false, ZEIT_MENUES},
  };
  for (const Fall& f : faelle) {
    starten(f.starttag);
    if (f.modus != RUECKKEHR_NICHT_GEWAEHLT) {
      ASSERT_EQ(Zeit_Set_Menue_Rueckkehr(f.modus), f.modus);
    }
    if (f.spieltag) Kalender_Spieltag_Setzen(f.starttag + 1, kLigaSlot, -1);
    Zeit_Schritt();
    EXPECT_EQ(Kalender_Get_Tag(), f.starttag + 1);
    EXPECT_EQ(Zeit_Get_Zustand(), f.zustand) << f.modus << " " << f.spieltag;
    EXPECT_EQ(Zeit_Ist_Menue_Phase(), f.zustand == ZEIT_MENUES);
    if (f.zustand == ZEIT_MENUES) {
      ASSERT_EQ(reihe().size(), 2u);
      EXPECT_EQ(Aktuelles_Team, reihe()[0]);
    }
  }
}

// In the mode "own match or mail" a manager's unread news make the day due.
TEST_F(ZeitTest, UnreadNewsBringTheManagersToTheirMenus) {
  const std::string ordner = testhilfe::temp_ordner("zeit_post");
  std::snprintf(App_Pfade.anwendung, sizeof App_Pfade.anwendung, "%s", ordner.c_str());
  News_Datei_Oeffnen();
  ASSERT_EQ(Zeit_Set_Menue_Rueckkehr(RUECKKEHR_SPIEL_ODER_POST), RUECKKEHR_SPIEL_ODER_POST);
  ASSERT_TRUE(News_Printf(welt::kGegner, "%s", "gelesen"));
  ASSERT_FALSE(News_Set(0, welt::kGegner, NEWS_UNGELESEN, NEWS_SET_LOESCHEN));
  Zeit_Schritt();
  EXPECT_EQ(Zeit_Get_Zustand(), ZEIT_TAG_LAEUFT);

  ASSERT_TRUE(News_Printf(welt::kGegner, "%s", "neu"));
  Zeit_Schritt();
  EXPECT_EQ(Zeit_Get_Zustand(), ZEIT_MENUES);
  News_Datei_Schliessen();
  App_Pfade.anwendung[0] = 0;
}

TEST_F(ZeitTest, SettingTheMenuReturnMode) {
  EXPECT_EQ(Zeit_Get_Geschwindigkeit(), RUECKKEHR_NICHT_GEWAEHLT);
  EXPECT_EQ(Zeit_Set_Menue_Rueckkehr(3), 3);
  EXPECT_EQ(Zeit_Set_Menue_Rueckkehr(0), 1);
  EXPECT_EQ(Zeit_Set_Menue_Rueckkehr(5), 1);
  EXPECT_EQ(Zeit_Get_Geschwindigkeit(), 3);
  Kalender_Exit();
  EXPECT_EQ(Zeit_Set_Menue_Rueckkehr(2), 0);
  EXPECT_EQ(Zeit_Get_Geschwindigkeit(), -1);
}

TEST_F(ZeitTest, TurnsComeInAShuffledOrder) {
  std::set<std::vector<int32_t>> reihenfolgen;
  for (int32_t seed = 1; seed <= 20; ++seed) {
    starten(0);
    Zufall_Set_Seed(seed);
    Zeit_Set_Menue_Rueckkehr(RUECKKEHR_JEDEN_TAG);
    Zeit_Schritt();
    std::vector<int32_t> r = reihe();
    reihenfolgen.insert(r);
    std::sort(r.begin(), r.end());
    EXPECT_EQ(r, (std::vector<int32_t>{welt::kVerein, welt::kGegner}));
  }
  EXPECT_EQ(reihenfolgen.size(), 2u);
}

TEST_F(ZeitTest, RunsManyDaysHeadless) {
  Zeit_Set_Menue_Rueckkehr(RUECKKEHR_SPIELTAGE);
  for (int32_t st : {20, 27}) Kalender_Spieltag_Setzen(st, kLigaSlot, -1);
  EXPECT_EQ(Zeit_Hauptschleife_Tage(400), 400);
  EXPECT_EQ(Kalender_Get_Tag(), 400);
  EXPECT_EQ(Kalender_Get_Saison(), 1);
  EXPECT_EQ(Zeit_Get_Zustand(), ZEIT_TAG_LAEUFT);
  EXPECT_EQ(Aktuelles_Team, -1);
  Zeit_Set_Menue_Rueckkehr(RUECKKEHR_JEDEN_TAG);
  EXPECT_EQ(Zeit_Hauptschleife_Tage(3), 3);
  EXPECT_EQ(Kalender_Get_Tag(), 403);
  Kalender_Exit();
  EXPECT_EQ(Zeit_Hauptschleife_Tage(3), -1);
}

TEST_F(ZeitTest, LoopNeedsACalendarAndAManager) {
  Kalender_Exit();
  EXPECT_EQ(Zeit_Hauptschleife(), -1);
  starten(0);
  Manager_Loeschen(welt::kVerein);
  Manager_Loeschen(welt::kGegner);
  EXPECT_EQ(Zeit_Hauptschleife(), -1);
  EXPECT_TRUE(geloggt("Zeit_Hauptschleife: keine Manager!"));
}

TEST_F(ZeitTest, RequestsAreCarriedOutByTheNextKeyHandlerPass) {
  for (int32_t falsch : {0, 6, -1}) EXPECT_EQ(Zeit_Disk_Anforderung(falsch), 0);
  uint32_t timer = 1234;
  for (int32_t anforderung : {1, 2, 3, 4}) {
    EXPECT_EQ(Zeit_Disk_Anforderung(anforderung), 1);
    EXPECT_EQ(Zeit_Tasten_Global(0, 0, &timer), 1) << anforderung;
    EXPECT_EQ(Zeit_Tasten_Global(0, 0, &timer), 0) << anforderung;
  }
  // Space: the status line changes at the next menu step.
  EXPECT_EQ(Zeit_Tasten_Global(' ', 0, &timer), 1);
  EXPECT_EQ(timer, 0u);
  // The quit request and the "?" leave the loop (no screen: no question).
  EXPECT_EQ(Zeit_Disk_Anforderung(5), 1);
  EXPECT_EQ(Zeit_Tasten_Global(0, 0, &timer), -1);
  EXPECT_EQ(Zeit_Tasten_Global(0, 0, &timer), 0);
  EXPECT_EQ(Zeit_Tasten_Global('?', 0, &timer), -1);
  Kalender_Exit();
  EXPECT_EQ(Zeit_Disk_Anforderung(1), 0);
}

TEST_F(ZeitTest, ShiftEscapeEndsTheRunningMatches) {
  uint32_t timer = 0;
  Zeit_Set_Zustand(ZEIT_SPIELE_LAUFEN);
  EXPECT_EQ(Zeit_Tasten_Global(27, 0, &timer), 0);
  EXPECT_EQ(Zeit_Get_Zustand(), ZEIT_SPIELE_LAUFEN);
  Eingabe_Zustand.shift = kShiftGehalten;
  EXPECT_EQ(Zeit_Tasten_Global(27, 0, &timer), 1);
  EXPECT_EQ(Zeit_Get_Zustand(), ZEIT_SPIELTAG_ENDE);
  // The match module's keys for loading and saving become requests.
  Zeit_Set_Zustand(ZEIT_SPIELE_LAUFEN);
  EXPECT_EQ(Zeit_Tasten_Global(104, 0, &timer), 1);
  // And the match view's break switch.
  Zeit_Spielansicht_Wechseln();
  EXPECT_EQ(Zeit_Get_Zustand(), ZEIT_PAUSENANSICHT);
  Zeit_Spielansicht_Wechseln();
  EXPECT_EQ(Zeit_Get_Zustand(), ZEIT_PAUSENANSICHT);
}

TEST_F(ZeitTest, SaveSectionKeepsTheCalendarAndTheTurns) {
  const std::string ordner = testhilfe::temp_ordner("zeit");
  const std::string pfad = ordner + "/zeit.bin";
  starten(40);
  Zeit_Set_Menue_Rueckkehr(RUECKKEHR_JEDEN_TAG);
  Kalender_Spieltag_Setzen(60, kLigaSlot, 4);
  Kalender_Spieltag_Setzen(41, kLigaSlot, -1);
  Zeit_Schritt();  // day 41: the league plays, the managers are at their menus
  Zeit_Disk_Anforderung(3);
  const std::vector<int32_t> vorher = reihe();
  Disk_Datei* d = Disk_Datei_Oeffnen_Schreiben(pfad.c_str());
  ASSERT_TRUE(Zeit_Speichern(d));
  Disk_Datei_Schliessen(d);
  const std::string bytes = testhilfe::datei_lesen(pfad);
  ASSERT_EQ(bytes.size(), 8072u);
  EXPECT_EQ(static_cast<uint8_t>(bytes[12]), 41);  // the current day number
  EXPECT_EQ(bytes.substr(33, 24), std::string("Mittwoch, 11.August 1999"));

  starten(0);
  d = Disk_Datei_Oeffnen_Lesen(pfad.c_str());
  ASSERT_TRUE(Zeit_Laden(d));
  Disk_Datei_Schliessen(d);
  EXPECT_EQ(Kalender_Get_Tag(), 41);
  EXPECT_STREQ(Kalender_Get_Datum_Kopie()->Text, "Mittwoch, 11.August 1999");
  EXPECT_EQ(Zeit_Get_Zustand(), ZEIT_MENUES);
  EXPECT_EQ(Zeit_Get_Geschwindigkeit(), RUECKKEHR_JEDEN_TAG);
  EXPECT_EQ(reihe(), vorher);
  EXPECT_EQ(Zeit_Heutige_Wettbewerbe(nullptr), 1);
  EXPECT_TRUE(Kalender_Slot_Spielt(60, kLigaSlot));
  EXPECT_EQ(Kalender_Tag_Besitzer(60), 4);
  uint32_t timer = 0;
  EXPECT_EQ(Zeit_Tasten_Global(0, 0, &timer), 1);  // the save request came back

  // A count beyond its table is refused and changes nothing.
  std::string kaputt = bytes;
  kaputt[7468 + 4 + 6 + 4 + 4 + 1] = 2;  // today's competitions: 513
  std::ofstream(pfad, std::ios::binary) << kaputt;
  starten(7);
  d = Disk_Datei_Oeffnen_Lesen(pfad.c_str());
  EXPECT_FALSE(Zeit_Laden(d));
  Disk_Datei_Schliessen(d);
  EXPECT_EQ(Kalender_Get_Tag(), 7);
  EXPECT_EQ(Zeit_Get_Zustand(), ZEIT_TAG_LAEUFT);
  std::filesystem::remove_all(ordner);
}

TEST(ZeitSpielzeit, PlayTimeTexts) {
  struct Fall {
    uint32_t sekunden;
    const char* text;
  } faelle[] = {
      {0, "0 Sekunden"},
      {1, "1 Sekunde"},
      {59, "59 Sekunden"},
      {60, "1 Minute, 0 Sekunden"},
      {121, "2 Minuten, 1 Sekunde"},
      {3725, "1 Stunde, 2 Minuten, 5 Sekunden"},
      {7322, "2 Stunden, 2 Minuten, 2 Sekunden"},
  };
  for (const Fall& f : faelle) EXPECT_STREQ(Zeit_Spielzeit_Text(f.sekunden), f.text);
}

// At the menus, with a player's icon under the mouse: the cheat words and the quit question.
class AmBildschirm : public ZeitTest {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(host::window_create("Veltra test")); }
  void SetUp() override {
    ZeitTest::SetUp();
    Module_Verdrahten();
    ASSERT_EQ(Screen_Oeffnen(640, 480, 16), 1);
    Menue_Init(1);
    ASSERT_TRUE(kommt(kSpieler, welt::kGegner));
    spieler_icon[0] = menu_test::icon(901, 100, 100, 60, 30);
    Menue_Screen_Icons_Hinzufuegen(spieler_icon);
    spieler_icon[0].laufzeit[0] = kSpieler;
    spieler_icon[0].laufzeit[1] = welt::kGegner;
    host::skript::maus_bewegen(120, 110);
    Win95_Nachricht_Holen();
    Menue_Icons_Check(-1);
    ASSERT_EQ(Menue_Get_Aktives_Icon(), &spieler_icon[0]);
    Aktuelles_Team = welt::kVerein;
    host::log_clear_captured();
  }
  void TearDown() override {
    Menue_DeInit();
    Screen_Schliessen();
    ZeitTest::TearDown();
  }
  // The key handler's answers to the letters.
  static std::string tippen(const char* wort, bool shift = true) {
    std::string antworten;
    uint32_t timer = 0;
    Eingabe_Zustand.shift = shift ? kShiftGehalten : 0;
    for (const char* c = wort; *c; ++c) antworten += std::to_string(Zeit_Tasten_Global(*c, 0, &timer));
    return antworten;
  }
  static int32_t alter() { return Spieler_Wert(SP_ALTER, kSpieler, 0, WERT_LESEN); }

  static constexpr int kSpieler = 5;
  Menue_Icon spieler_icon[2] = {};
};

TEST_F(AmBildschirm, WordsMatchedLetterByLetterAct) {
  EXPECT_EQ(tippen("drix"), "1110");
  EXPECT_EQ(alter(), 16);
  EXPECT_TRUE(geloggt("DRIXMOGEL BESTÄTIGT"_w));
  EXPECT_EQ(tippen("gox"), "110");
  EXPECT_EQ(alter(), 45);
  EXPECT_EQ(Spieler_Wert(SP_STATUS, kSpieler, 0, WERT_LESEN) & 1, 1);
  EXPECT_EQ(tippen("wums"), "1110");
  EXPECT_EQ(Teamspieler_Wert(TEAMSP_VERTRAG_MONATE, welt::kGegner, kSpieler, 0, WERT_LESEN), 1);
  EXPECT_EQ(tippen("pladd"), "11110");
  EXPECT_EQ(Teamspieler_Wert(TEAMSP_VERTRAG_MONATE, welt::kGegner, kSpieler, 0, WERT_LESEN), 60);
  EXPECT_EQ(tippen("zib"), "110");
  EXPECT_GT(Spieler_Wert(SP_VERLETZUNG_TAGE, kSpieler, 0, WERT_LESEN), 0);
  EXPECT_TRUE(Teamspieler_Wert(TEAMSP_FLAGS, welt::kGegner, kSpieler, 0, WERT_LESEN) & TEAMSP_FLAG_VERLETZT);
}

TEST_F(AmBildschirm, MurkBooksMoneyOnlyOnTheCheatIcon) {
  Bank_Listen_Anlegen();
  EXPECT_EQ(tippen("murk"), "1110");  // on the player's icon: nothing
  EXPECT_EQ(Bank_Kontostand(welt::kVerein, false, -1), 0);
  Menue_Icon mogel[2] = {};
  mogel[0] = menu_test::icon(ZEIT_MOGEL_ICON, 300, 300, 60, 30);
  Menue_Screen_Icons_Hinzufuegen(mogel);
  host::skript::maus_bewegen(320, 310);
  Win95_Nachricht_Holen();
  Menue_Icons_Check(-1);  // lets go of the player's icon
  Menue_Icons_Check(-1);
  ASSERT_EQ(Menue_Get_Aktives_Icon(), &mogel[0]);
  EXPECT_EQ(tippen("murk"), "1110");
  EXPECT_EQ(tippen("tollmurk"), "11111110");
  EXPECT_EQ(Bank_Kontostand(welt::kVerein, false, -1), 11000000);
  Menue_Screen_Icons_Loeschen(mogel);
  Bank_Listen_Befreien();
}

TEST_F(AmBildschirm, NothingWithoutShiftOrActiveManagerAndAWrongLetterCancels) {
  const int32_t vorher = alter();
  EXPECT_EQ(tippen("drix", false), "0000");
  // A wrong letter drops the word and is swallowed; the rest matches nothing.
  EXPECT_EQ(tippen("droix"), "11000");
  EXPECT_EQ(alter(), vorher);
  // Two words start with "q": the later one is taken, so "qr" goes on.
  EXPECT_EQ(tippen("qr"), "11");
  EXPECT_EQ(tippen("u"), "0");
  Aktuelles_Team = -1;
  EXPECT_EQ(tippen("drix"), "1110");
  EXPECT_EQ(alter(), vorher);
  EXPECT_FALSE(geloggt("MOGEL"));
}

TEST_F(AmBildschirm, QuitQuestionShowsThePlayTimeAndNoPlaysOn) {
  uint32_t timer = 0;
  const uint32_t start = Win95_Get_Zeit() - 125000;
  // Headless the question answers no: the close request is dropped.
  Beenden_Flag = 1;
  EXPECT_EQ(Zeit_Tasten_Global('?', start, &timer), 1);
  EXPECT_EQ(Beenden_Flag, 0);
  EXPECT_TRUE(
      geloggt("Wollen Sie Veltra Rirudozidizidur wirklich nach erst 2 Minuten, 5 Sekunden Spielzeit verlassen ?"));
  // A quit that a menu asked for shows the real play time too, and yes leaves.
  host::log_clear_captured();
  Menue_Requester_Unterdrueckt = 1;
  Zeit_Disk_Anforderung(5);
  EXPECT_EQ(Zeit_Tasten_Global(0, Win95_Get_Zeit() - 61000, &timer), -1);
  Menue_Requester_Unterdrueckt = 0;
  Zeit_Disk_Anforderung(5);
  EXPECT_EQ(Zeit_Tasten_Global(0, Win95_Get_Zeit() - 61000, &timer), 1);
  EXPECT_TRUE(geloggt("nach erst 1 Minute, 1 Sekunde Spielzeit"));
}

struct ImMenue {
  int32_t tag = -1;
  bool menues = false;
  int32_t team = -2;
  int32_t menue_manager = -2;
  std::string briefkasten;                               // the mailbox icon's mouse-over text
  bool post_ungelesen = false;                           // whether he still has unread mail
  bool post_offen = false;                               // the mailbox's page is up
  int gezeigt = -1;                                      // the item it shows
  uint32_t willkommen_wort[2] = {NEWS_ALLE, NEWS_ALLE};  // each manager's welcome
};
ImMenue im_menue;
int32_t schleife_ergebnis = 0;
int32_t manager_teams[2] = {-1, -1};
int willkommen = -1;  // the welcome's item in the news store
std::string willkommen_text;

// The set-up's manager and one who joins him, both wanting their menus every
// day, then the real loop; the quit question is answered yes.
void zwei_manager_schleife() {
  int n = 0;
  for (int t = 0; t < Team_Anzahl() && n < 2; ++t) {
    if (Wettbewerb_Von_Team(t, true) == -1) continue;
    if (!Team_Hat_Manager(t)) Manager_Neuer_Mitspieler(t, "Bernd");
    manager_teams[n++] = t;
  }
  ASSERT_TRUE(News_Printf(-1, "%s", "Willkommen"));
  for (int i = News_Erste(-1, NEWS_ALLE); i != -1; i = News_Naechste()) willkommen = i;
  willkommen_text = News_Text(willkommen);
  Zeit_Set_Menue_Rueckkehr(RUECKKEHR_JEDEN_TAG);
  Menue_Requester_Unterdrueckt = 1;
  schleife_ergebnis = Zeit_Hauptschleife();
  Menue_Requester_Unterdrueckt = 0;
}

int blicke = 0;
int am_menue = 0;  // looks since the manager's menus came up

// Looks at the program every millisecond until a manager has sat at his menus
// for a while (the day step pumps between its modules, and a scene of the
// day's events waits for its end button), then notes what he sees and closes
// the window.
void ins_menue_schauen() {
  if (testhilfe::szene_offen()) {
    testhilfe::szene_beenden();
  } else if (Zeit_Ist_Menue_Phase() && Menue_Screen.aktiv && Menue_Screen.manager >= 0 &&
             Menue_Screen_Icon_Ist_Vorhanden(MENUE_ICON_RUNDE_ENDE)) {
    ++am_menue;
  }
  if (am_menue > 100 || ++blicke > 20000) {
    const Menue_Icon* briefkasten = Menue_Screen_Icon_Aus_Nummer(MENUE_ICON_BRIEFKASTEN);
    im_menue = {Kalender_Get_Tag(), Zeit_Ist_Menue_Phase(), Aktuelles_Team, Menue_Screen.manager,
                briefkasten && briefkasten->info ? briefkasten->info : ""};
    im_menue.post_ungelesen = News_Erste(Aktuelles_Team, NEWS_UNGELESEN | NEWS_NACHRICHT) != -1;
    im_menue.post_offen = Post_Screen_Offen();
    im_menue.gezeigt = Post_Screen_Aktuell();
    for (int m = 0; m < 2; ++m) im_menue.willkommen_wort[m] = News_Wort(willkommen, manager_teams[m]);
    host::skript::schliessen();
    return;
  }
  host::skript::warten(1);
  host::skript::aufruf(&ins_menue_schauen);
}

// The first day passes, a manager sits at his menus until the window closes;
// the quit question answers yes and the program ends normally. The dice
// decide which manager comes first; the starts give each of them the turn.
TEST(ZeitProgramm, TheFirstDayBringsAManagerToHisMenusUntilTheWindowCloses) {
  std::set<int32_t> zuerst;
  for (const int32_t start : {33, 3}) {
    SCOPED_TRACE(start);
    testhilfe::eingabe_neu();
    blicke = 0, am_menue = 0;
    willkommen = -1;
    im_menue = {};
    host::skript::warten(300);
    host::skript::aufruf(&ins_menue_schauen);
    Zufall_Start_Festlegen(start);
    const testhilfe::Programmlauf lauf = testhilfe::programm_laufen_lassen("zeit_menue", "", &zwei_manager_schleife);
    Zufall_Start_Festlegen(-1);
    EXPECT_EQ(lauf.ergebnis, 0);
    EXPECT_EQ(schleife_ergebnis, -2);
    EXPECT_EQ(im_menue.tag, 1);
    EXPECT_TRUE(im_menue.menues);
    EXPECT_TRUE(im_menue.team == manager_teams[0] || im_menue.team == manager_teams[1]) << im_menue.team;
    EXPECT_EQ(im_menue.menue_manager, im_menue.team);
    // Either manager may come first. His mailbox opened by itself on his
    // oldest unread item, which showing marks read; the icon tells his own
    // mail that is still unread, never the other manager's.
    ASSERT_GE(willkommen, 0);
    EXPECT_EQ(willkommen_text, "Willkommen");
    EXPECT_TRUE(im_menue.post_offen);
    EXPECT_EQ(im_menue.briefkasten,
              im_menue.post_ungelesen ? "Neue Post im Briefkasten !" : "Ihr Briefkasten ist leer...");
    const int dran = im_menue.team == manager_teams[0] ? 0 : 1;
    const uint32_t seins = im_menue.willkommen_wort[dran], anderes = im_menue.willkommen_wort[1 - dran];
    ASSERT_NE(seins, NEWS_ALLE);
    ASSERT_NE(anderes, NEWS_ALLE);
    if (im_menue.gezeigt == willkommen) {
      EXPECT_EQ(seins & NEWS_UNGELESEN, 0u);
    } else {
      // An older item came first: the welcome still waits for him.
      EXPECT_NE(seins & NEWS_UNGELESEN, 0u);
      EXPECT_TRUE(im_menue.post_ungelesen);
    }
    // The other manager has not had his turn: his welcome is unread.
    EXPECT_NE(anderes & NEWS_UNGELESEN, 0u);
    EXPECT_NE(lauf.log.find("Freitag, 2.Juli 1999"), std::string::npos);
    EXPECT_NE(lauf.log.find("**** ALLES IM LOT, JUNGS !!! ****"), std::string::npos);
    zuerst.insert(im_menue.team);
    testhilfe::eingabe_neu();
  }
  EXPECT_EQ(zuerst.size(), 2u);
}

}  // namespace
