// The whole program in this process, driven by the input script.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/font.h"
#include "graphics/fortschritt.h"
#include "graphics/screen.h"
#include "graphics/text.h"
#include "host/ending.h"
#include "host/cp1252.h"
#include "host/host.h"
#include "host/input.h"
#include "host/skript.h"
#include "menu/intro.h"
#include "menu/menue.h"
#include "menu/menue_requester.h"
#include "records/manager.h"
#include "records/team.h"
#include "records/wert_zugriff.h"
#include "platform/anzeige.h"
#include "platform/fenster.h"
#include "platform/temp.h"
#include "records/kalender.h"
#include "setup/zeit.h"
#include "setup/spielstand.h"
#include "support/png.h"
#include "support/programm.h"
#include "support/umgebung.h"

namespace {

namespace skript = host::skript;

TEST(Programmlauf, WindowClosedWhileTheScreenOpensEndsTheRunNormally) {
  testhilfe::eingabe_neu();
  std::vector<uint16_t> seite;
  int tiefe = 0;
  skript::warten(50);
  skript::aufruf([&] {
    seite = skript::seite();
    tiefe = Win95_Anzeige_Tiefe;
  });
  skript::schliessen();

  const testhilfe::Programmlauf lauf = testhilfe::programm_laufen_lassen("schliessen", "", nullptr,
                                                                         testhilfe::SKRIPT_VON_ANFANG);

  EXPECT_EQ(lauf.ergebnis, 0);
  EXPECT_NE(lauf.log.find("**** ALLES IM LOT, JUNGS !!! ****"), std::string::npos);
  EXPECT_EQ(skript::offen(), 0u);
  EXPECT_EQ(Beenden_Flag, 1);
  // The page was open, black and 16 bits deep while the script ran, and is closed after.
  ASSERT_EQ(seite.size(), 640u * 480u);
  EXPECT_TRUE(std::all_of(seite.begin(), seite.end(), [](uint16_t p) { return p == 0; }));
  EXPECT_EQ(tiefe, 16);
  EXPECT_TRUE(skript::seite().empty());
  testhilfe::eingabe_neu();
}

std::size_t vorkommen(const std::string& text, const std::string& teil) {
  std::size_t n = 0;
  for (std::size_t p = text.find(teil); p != std::string::npos; p = text.find(teil, p + 1)) ++n;
  return n;
}

void knopf_klicken(int knopf) {
  skript::maus_bewegen(INTRO_KNOPF_X[knopf] + 60, INTRO_KNOPF_Y + 20);
  skript::warten(20);
  skript::maustaste(1, true);
  skript::maustaste(1, false);
}

// Without a last game, loading finds nothing to propose and continuing nothing
// to load: each leads back to the start screen. (The editor's road is its own
// test: it reads the configuration.)
TEST(Programmlauf, ChoicesThatLeadNowhereBringBackTheStartScreenAndClosingItEndsNormally) {
  testhilfe::eingabe_neu();
  std::vector<uint16_t> startbild;
  skript::warten(300);
  // Resting on the first button until its glow has grown.
  skript::maus_bewegen(INTRO_KNOPF_X[0] + 60, INTRO_KNOPF_Y + 20);
  for (int i = 0; i < 12; ++i) skript::warten(20);
  skript::aufruf([&] { startbild = skript::seite(); });
  for (int knopf = INTRO_LADEN; knopf <= INTRO_FORTSETZEN; ++knopf) knopf_klicken(knopf);
  skript::warten(100);
  skript::schliessen();

  const testhilfe::Programmlauf lauf = testhilfe::programm_laufen_lassen("startbild", "", nullptr,
                                                                         testhilfe::SKRIPT_VON_ANFANG);

  EXPECT_EQ(lauf.ergebnis, 0);
  EXPECT_EQ(skript::offen(), 0u);
  EXPECT_EQ(vorkommen(lauf.log, "Intro_Setup 1"), 3u);
  EXPECT_NE(lauf.log.find("Datei_Dialog_Laden: abgebrochen"), std::string::npos);
  // Without a game saved, "Letztes Spiel fortsetzen" says so.
  EXPECT_NE(lauf.log.find("Es gibt noch kein gespeichertes Spiel, das fortgesetzt werden k"), std::string::npos);
  // Closing the window on the start screen: no game was set up, the end is the normal one.
  EXPECT_EQ(lauf.log.find("Teams werden eingelesen"), std::string::npos);
  EXPECT_NE(lauf.log.find("**** ALLES IM LOT, JUNGS !!! ****"), std::string::npos);

  ASSERT_EQ(startbild.size(), 640u * 480u);
  // For people to look at: the start screen with the first button glowing.
  testhilfe::png_schreiben("startbildschirm.png", startbild.data(), 640, 480);
  // Drawn all over, from the installation's pictures.
  EXPECT_EQ(std::count(startbild.begin(), startbild.end(), uint16_t{0}), 0);
  testhilfe::eingabe_neu();
}

// "Letztes Spiel fortsetzen" with no game saved says so in the game's own
// requester over the start screen (no box of the system, half outside the
// window), and its OK leads back to the start screen.
TEST(Programmlauf, ContinuingWithoutASaveSaysSoInTheGamesOwnRequester) {
  testhilfe::eingabe_neu();
  host::message_boxes_clear();
  Menue_Requester_Skript_Bedienen(true);
  bool requester = false;
  static std::vector<uint16_t> bild;
  bild.clear();
  skript::warten(300);
  knopf_klicken(INTRO_FORTSETZEN);
  static std::function<void()> wachen;
  static int blicke = 0;
  blicke = 0;
  wachen = [&] {
    if (Menue_Screen_Icon_Ist_Vorhanden(REQUESTER_PANEL)) {
      requester = true;
      skript::warten(40);
      skript::aufruf([] { bild = skript::seite(); });
      testhilfe::klicken(431 + 40, 282 + 11);  // OK
      skript::warten(200);
      skript::schliessen();
      return;
    }
    if (++blicke > 2000) {
      skript::schliessen();
      return;
    }
    skript::warten(5);
    skript::aufruf(wachen);
  };
  skript::aufruf(wachen);

  const testhilfe::Programmlauf lauf = testhilfe::programm_laufen_lassen("fortsetzen_ohne_spiel", "", nullptr,
                                                                         testhilfe::SKRIPT_VON_ANFANG);
  Menue_Requester_Skript_Bedienen(false);
  EXPECT_TRUE(requester);
  EXPECT_EQ(lauf.ergebnis, 0);
  EXPECT_NE(lauf.log.find("Es gibt noch kein gespeichertes Spiel, das fortgesetzt werden k"), std::string::npos);
  for (const std::string& box : host::message_boxes_shown())
    EXPECT_EQ(box.find("gespeichertes Spiel"), std::string::npos) << box;
  EXPECT_NE(lauf.log.find("Menue_Requester: Antwort \"OK\""), std::string::npos);
  EXPECT_EQ(vorkommen(lauf.log, "Intro_Setup 1"), 2u) << "the start screen comes back";
  EXPECT_TRUE(lauf.ueberlaeufe.empty()) << lauf.ueberlaeufe.front();
  ASSERT_EQ(bild.size(), 640u * 480u);
  testhilfe::png_schreiben("start_fortsetzen_ohne_spiel.png", bild.data(), 640, 480);
  testhilfe::eingabe_neu();
}

TEST(Programmlauf, ANewGameReadsTheConfigurationUnderTheProgressBar) {
  testhilfe::eingabe_neu();
  std::vector<uint16_t> bild;
  int32_t x = 0, y = 0, breite = 0;
  skript::warten(300);
  knopf_klicken(INTRO_NEUES_SPIEL);
  // Looks at the page while the set-up pumps, until a bar stands at half.
  static std::function<void()> wachen;
  wachen = [&] {
    if (Fortschritt_Lage(&x, &y, &breite) && Screen_Seiten.speicher[(y + 42) * 640 + x + 10 + 11 * 9] == 0xFFFF) {
      bild = skript::seite();
      return;
    }
    skript::warten(1);
    skript::aufruf(wachen);
  };
  skript::aufruf(wachen);

  const testhilfe::Programmlauf lauf = testhilfe::programm_laufen_lassen("neues_spiel", "", nullptr,
                                                                         testhilfe::SKRIPT_VON_ANFANG);
  wachen = nullptr;

  EXPECT_EQ(lauf.ergebnis, 0);
  EXPECT_NE(lauf.log.find("Teams werden eingelesen"), std::string::npos);
  EXPECT_NE(lauf.log.find("**** ALLES IM LOT, JUNGS !!! ****"), std::string::npos);
  ASSERT_EQ(bild.size(), 640u * 480u);
  // For people to look at: the bar over the darkened start screen.
  testhilfe::png_schreiben("fortschritt.png", bild.data(), 640, 480);
  EXPECT_EQ(breite, FORTSCHRITT_BREITE_MIN);
  EXPECT_EQ(x, 320 - breite / 2);
  EXPECT_EQ(y, FORTSCHRITT_Y_STANDARD);
  testhilfe::eingabe_neu();
}

// The game loop as it will be: pumps until the quit flag is set.
void bis_zum_ende() {
  while (!Beenden_Flag) {
    if (!Win95_Nachricht_Holen()) Win95_Sleep_Eins();
  }
}

TEST(Programmlauf, EndFromOutsideRunsTheOrderlyEndAndReportsItsStatus) {
  struct Fall {
    const char* name;
    std::function<void()> ende;
    int status;
  };
  const Fall faelle[] = {
      // What the X handlers do when another program destroys the window.
      {"window destroyed",
       [] { std::thread([] { host::end_from_outside(host::End_Cause::window_destroyed); }).join(); }, 1},
      {"terminated", [] { ::raise(SIGTERM); }, 128 + SIGTERM},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    testhilfe::eingabe_neu();
    skript::warten(500);
    skript::aufruf(f.ende);
    // Never reached: the end goes before what the script still holds.
    skript::taste(host::VK_ESCAPE, true);

    const testhilfe::Programmlauf lauf = testhilfe::programm_laufen_lassen("von_aussen", "", &bis_zum_ende);

    EXPECT_EQ(lauf.ergebnis, f.status);
    EXPECT_NE(lauf.log.find("End from outside"), std::string::npos);
    EXPECT_NE(lauf.log.find("**** ALLES IM LOT, JUNGS !!! ****"), std::string::npos);
    EXPECT_EQ(skript::offen(), 1u);
  }
}

// What the game loop of each run finds, and what the first one changes before
// the game is saved at its end: a club renamed, and a manager for another one
// (whom the save's notice then addresses).
std::string vereinsname;
void umbenennen() {
  Team_String(TEAM_NAME, 0, "Geladen FC", WERT_SCHREIBEN);
  for (int t = 1; t < Team_Anzahl(); ++t) {
    if (!Team_Ist_Normal(t, 0)) continue;
    Manager_Neuer_Mitspieler(t, "Karla Brems");
    break;
  }
  // Headless nothing is saved unasked: the player saves through the dialog.
  Disk_Spiel_Speichern_Dialog("spielstand");
}
void name_merken() { vereinsname = Team_String(TEAM_NAME, 0, nullptr, WERT_LESEN); }

TEST(Programmlauf, ASaveGameNamedOnTheCommandLineIsLoadedAtTheStart) {
  testhilfe::eingabe_neu();
  // A new game set up with its defaults; messages are not waited for.
  const testhilfe::Programmlauf erster = testhilfe::programm_laufen_lassen("speichern", "", &umbenennen,
                                                                           INTRO_NEUES_SPIEL);
  ASSERT_EQ(erster.ergebnis, 0);
  const std::string spielstand = erster.app + "/spielstand/spielstand.wqs";
  ASSERT_TRUE(std::filesystem::exists(spielstand));
  std::string kaputt = testhilfe::datei_lesen(spielstand);
  kaputt[kaputt.size() / 3] ^= 0x08;
  std::ofstream(erster.app + "/spielstand/kaputt.wqs", std::ios::binary) << kaputt;

  testhilfe::eingabe_neu();
  const testhilfe::Programmlauf geladen = testhilfe::programm_laufen_lassen("laden", spielstand, &name_merken,
                                                                            testhilfe::SKRIPT_VON_ANFANG);
  EXPECT_EQ(geladen.ergebnis, 0);
  EXPECT_NE(geladen.log.find("Binaeren Spielstand geladen!"), std::string::npos);
  EXPECT_NE(vereinsname.find("Geladen FC"), std::string::npos);

  // A file that does not load: its reason is said and the run ends with a
  // failure, without a new game in its place.
  testhilfe::eingabe_neu();
  vereinsname.clear();
  ::testing::internal::CaptureStderr();
  const testhilfe::Programmlauf neu = testhilfe::programm_laufen_lassen("kaputt", erster.app + "/spielstand/kaputt.wqs",
                                                                        &name_merken, testhilfe::SKRIPT_VON_ANFANG);
  const std::string fehlerausgabe = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(neu.ergebnis, 1);
  EXPECT_EQ(neu.log.find("Binaeren Spielstand geladen!"), std::string::npos);
  EXPECT_NE(neu.log.find("Der Spielstand"), std::string::npos);
  EXPECT_NE(fehlerausgabe.find("kaputt.wqs: Der Spielstand"), std::string::npos) << fehlerausgabe;
  EXPECT_EQ(neu.log.find("Eingang_Manager_Screen"), std::string::npos);
  EXPECT_TRUE(vereinsname.empty());
  testhilfe::eingabe_neu();
}

// "Letztes Spiel fortsetzen" when the last game's file has become a pipe: the
// message names the file as the system writes its path (the game joins its own paths with "\\") and says why it cannot
// be read, in the words a save there would use.
TEST(Programmlauf, ContinuingOntoAPipeSaysWhyAndNamesThePathAsTheSystemWritesIt) {
  testhilfe::eingabe_neu();
  const testhilfe::Programmlauf erster = testhilfe::programm_laufen_lassen("speichern_vor_pipe", "", &umbenennen,
                                                                           INTRO_NEUES_SPIEL);
  ASSERT_EQ(erster.ergebnis, 0);
  const std::string letzter = testhilfe::datei_lesen(erster.app + "/spielstand/letzter_spielstand.txt");
  ASSERT_NE(letzter.find('\\'), std::string::npos) << letzter;
  const std::string spielstand = host::native_path(letzter.c_str());
  ASSERT_TRUE(std::filesystem::remove(spielstand));
  ASSERT_EQ(::mkfifo(spielstand.c_str(), 0600), 0);

  // Headless the message to all, with no manager to ask yet, goes to the log
  // and the start screen comes back.
  testhilfe::eingabe_neu();
  skript::warten(300);
  knopf_klicken(INTRO_FORTSETZEN);
  skript::warten(200);
  skript::schliessen();
  ::testing::internal::CaptureStderr();
  const testhilfe::Programmlauf lauf = testhilfe::programm_nochmal_laufen_lassen(erster, "fortsetzen_pipe", nullptr,
                                                                                 testhilfe::SKRIPT_VON_ANFANG);
  const std::string fehlerausgabe = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(lauf.ergebnis, 0);
  const std::string meldung = "'" + spielstand + "' kann nicht gelesen werden!\r'" + spielstand +
                              "' ist keine gewöhnliche Datei (eine Pipe, ein Gerät oder ein Socket)."_w;
  EXPECT_NE(lauf.log.find("Requester_Printf: " + meldung), std::string::npos) << lauf.log;
  EXPECT_NE(fehlerausgabe.find("Veltra: " + spielstand + ": '" + spielstand + "' kann nicht gelesen werden! '"),
            std::string::npos)
      << fehlerausgabe;
  EXPECT_TRUE(std::filesystem::is_fifo(spielstand));
  EXPECT_EQ(vorkommen(lauf.log, "Intro_Setup 1"), 2u) << "the start screen comes back";
  testhilfe::eingabe_neu();
}

// Two new games one after the other in one process, as the season benchmark
// starts them: the first plays a day (so no club's menus are open when it
// ends), the second must get as far as its own game loop.
int32_t spieltage_gespielt = 0;
void einen_tag_spielen() { spieltage_gespielt += Zeit_Hauptschleife_Tage(1); }

TEST(Programmlauf, ASecondNewGameInTheSameProcessReachesItsGameLoop) {
  spieltage_gespielt = 0;
  for (const char* name : {"erstes_spiel", "zweites_spiel"}) {
    SCOPED_TRACE(name);
    testhilfe::eingabe_neu();
    const testhilfe::Programmlauf lauf = testhilfe::programm_laufen_lassen(name, "", &einen_tag_spielen);
    EXPECT_EQ(lauf.ergebnis, 0);
    // The message about the converted manager pictures comes before any club
    // is loaded: it asks no club about its manager.
    EXPECT_NE(lauf.log.find("Managerk"), std::string::npos);
    EXPECT_EQ(lauf.log.find("Team_Hat_Manager"), std::string::npos) << lauf.log.substr(0, 2000);
  }
  EXPECT_EQ(spieltage_gespielt, 2);
  testhilfe::eingabe_neu();
}

// A game loop that draws two texts too long for a small box, the first on
// purpose.
void zu_lange_texte() {
  Bitmap* kasten = Bitmap_Anlegen(20, 12, 16);
  if (Font* font = Font_Get(4); kasten && font) {
    {
      const Text_Ueberlauf_Gewollt gewollt;
      Text_Ausgabe(kasten, font, "%s", 0, 10, "Absichtlich zu lang");
    }
    Text_Ausgabe(kasten, font, "%s", 0, 10, "Viel zu lang für den Kasten"_w);
  }
  Bitmap_Befreien(kasten);
}
testhilfe::Programmlauf ueberlauf_lauf;
void ueberlauf_laufen_lassen() { ueberlauf_lauf = testhilfe::programm_laufen_lassen("ueberlauf", "", &zu_lange_texte); }

// Whatever a test checks, a run that drew a text past its box fails it; a
// text drawn so on purpose does not.
TEST(Programmlauf, ATextPastItsBoxFailsTheRunUnlessItIsDrawnSoOnPurpose) {
  testhilfe::eingabe_neu();
  EXPECT_NONFATAL_FAILURE(ueberlauf_laufen_lassen(), "Viel zu lang");
  EXPECT_EQ(ueberlauf_lauf.ergebnis, 0);
  ASSERT_EQ(ueberlauf_lauf.ueberlaeufe.size(), 1u) << testhilfe::ueberlaeufe_zeilen(ueberlauf_lauf);
  EXPECT_NE(ueberlauf_lauf.ueberlaeufe[0].find("in a box 20 wide"), std::string::npos);
  testhilfe::eingabe_neu();
}

}  // namespace
