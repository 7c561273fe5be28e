// Nothing of the player's is lost or silently changed, through the whole
// program: a signal ends a running game in order without a question and
// without a save; a save game the player names on the command line is loaded,
// or refused with its reason and a failed exit, before anything of a huge file
// is read; a failed "continue" leaves the last save name as it was; the news
// store never lies in the installation.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "host/host.h"
#include "host/skript.h"
#include "menu/intro.h"
#include "menu/menue.h"
#include "platform/registry.h"
#include "setup/spielstand.h"
#include "setup/start.h"
#include "support/programm.h"
#include "support/umgebung.h"

namespace {

namespace fs = std::filesystem;
namespace skript = host::skript;

// The icon of the managers' menu frame: there once the game loop shows its menus.
constexpr int kMenueRahmen = 701;

bool enthaelt(const std::string& text, const std::string& teil) { return text.find(teil) != std::string::npos; }

void schreiben(const std::string& pfad, const std::string& inhalt) { std::ofstream(pfad, std::ios::binary) << inhalt; }

// The files in a folder (none when it is missing).
std::vector<std::string> dateien(const std::string& ordner) {
  std::vector<std::string> namen;
  std::error_code fehler;
  for (const auto& e : fs::directory_iterator(ordner, fehler)) namen.push_back(e.path().filename().string());
  std::sort(namen.begin(), namen.end());
  return namen;
}

// A save game of a new game, made once by the real program (the player saves
// through the options menu's dialog) and kept for the tests of this file.
const std::string& ein_spielstand() {
  static std::string pfad;
  if (!pfad.empty()) return pfad;
  testhilfe::eingabe_neu();
  const testhilfe::Programmlauf lauf = testhilfe::programm_laufen_lassen(
      "spielerdaten-neu", "", +[] { Disk_Spiel_Speichern_Dialog("spielstand"); });
  testhilfe::eingabe_neu();
  const std::string gespeichert = lauf.app + "/spielstand/spielstand.wqs";
  if (lauf.ergebnis != 0 || !fs::exists(gespeichert)) return pfad;
  const std::string ziel = testhilfe::temp_ordner("spielerdaten-stand") + "/stand.wqs";
  fs::copy_file(gespeichert, ziel);
  pfad = ziel;
  return pfad;
}

// Runs the whole program with the script as the test set it, standard error
// caught.
struct Lauf {
  testhilfe::Programmlauf programm;
  std::string fehlerausgabe;
};
Lauf laufen(const std::string& name, const std::string& befehlszeile, void (*spielschleife)() = nullptr) {
  Lauf l;
  ::testing::internal::CaptureStderr();
  l.programm = testhilfe::programm_laufen_lassen(name, befehlszeile, spielschleife, testhilfe::SKRIPT_VON_ANFANG);
  l.fehlerausgabe = ::testing::internal::GetCapturedStderr();
  return l;
}

class Spielerdaten : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(ein_spielstand().empty());
    ordner = testhilfe::temp_ordner(::testing::UnitTest::GetInstance()->current_test_info()->name());
    testhilfe::eingabe_neu();
  }
  void TearDown() override { testhilfe::eingabe_neu(); }
  std::string ordner;
};

// A signal while the game shows its menus: the run ends at once, in order,
// with the signal's status; nobody is asked to quit or to save, and the loaded
// save game and the save folder stay as they were.
TEST_F(Spielerdaten, ASignalAtTheFrameEndsTheGameInOrderWithoutAQuestionOrASave) {
  for (const int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal);
    testhilfe::eingabe_neu();
    const std::string stand = ordner + "/geladen_" + std::to_string(signal) + ".wqs";
    fs::copy_file(ein_spielstand(), stand);
    const std::string vorher = testhilfe::datei_lesen(stand);

    bool am_rahmen = false;
    uint32_t beim_signal = 0;
    std::function<void()> warten_auf_rahmen = [&] {
      if (!Menue_Screen_Icon_Ist_Vorhanden(kMenueRahmen)) {
        skript::warten(10);
        skript::aufruf(warten_auf_rahmen);
        return;
      }
      am_rahmen = true;
      beim_signal = skript::uhr();
      ::raise(signal);
    };
    skript::warten(200);
    skript::aufruf(warten_auf_rahmen);

    const Lauf l = laufen("signal", stand);
    const uint32_t danach = skript::uhr();
    warten_auf_rahmen = nullptr;

    ASSERT_TRUE(am_rahmen) << l.programm.log.substr(l.programm.log.size() -
                                                    std::min<std::size_t>(2000, l.programm.log.size()));
    EXPECT_EQ(l.programm.ergebnis, 128 + signal);
    EXPECT_LT(danach - beim_signal, 1000u);
    const std::string& log = l.programm.log;
    EXPECT_TRUE(enthaelt(log, "End from outside: signal " + std::to_string(signal)));
    EXPECT_TRUE(enthaelt(log, "**** ALLES IM LOT, JUNGS !!! ****"));
    EXPECT_FALSE(enthaelt(log, "wirklich nach erst")) << "the quit question was asked";
    EXPECT_FALSE(enthaelt(log, "Datei_Dialog_Speichern")) << "the save dialog was opened";
    EXPECT_EQ(testhilfe::datei_lesen(stand), vorher);
    EXPECT_EQ(dateien(l.programm.app + "/spielstand"), std::vector<std::string>{});
  }
}

// A game ended headless with nothing left in the script is not saved: nobody
// was asked, so nothing is written into the player's save folder.
TEST_F(Spielerdaten, AHeadlessGameEndsWithoutAnUnaskedSave) {
  const Lauf l = laufen(
      "ohne_frage", ein_spielstand(), +[] {});
  EXPECT_EQ(l.programm.ergebnis, 0);
  EXPECT_TRUE(enthaelt(l.programm.log, "Binaeren Spielstand geladen!"));
  EXPECT_FALSE(enthaelt(l.programm.log, "Datei_Dialog_Speichern"));
  EXPECT_EQ(dateien(l.programm.app + "/spielstand"), std::vector<std::string>{});
}

// The player named a file that cannot be loaded: its reason goes to standard
// error (and the requester), the run ends with status 1 and starts no new game
// that a save could put in its place; a file larger than any save game is
// refused before it is read, so the memory stays flat.
TEST_F(Spielerdaten, ARefusedSaveOnTheCommandLineSaysWhyAndEndsTheRun) {
  const std::string gut = testhilfe::datei_lesen(ein_spielstand());
  std::string kaputt = gut;
  kaputt[kaputt.size() / 2] ^= 0x10;
  fs::create_directory(ordner + "/ordner.wqs");
  schreiben(ordner + "/fremd.wqs", "Das ist kein Spielstand, nur Text.\n");
  schreiben(ordner + "/kaputt.wqs", kaputt);
  schreiben(ordner + "/kurz.wqs", gut.substr(0, 10));
  // 3 GB, of which only the save game's header is written: the rest is a hole.
  const std::string riesig = ordner + "/riesig.wqs";
  schreiben(riesig, gut.substr(0, 64));
  fs::resize_file(riesig, uint64_t{3} << 30);
  const std::string zu_lang = ordner + "/" + std::string(BEFEHLSZEILE_LAENGE, 'x') + ".wqs";

  struct Fall {
    const char* name;
    std::string pfad;
    const char* grund;
  };
  const Fall faelle[] = {
      {"missing", ordner + "/fehlt.wqs", "gibt es nicht"},
      {"a folder", ordner + "/ordner.wqs", "ist ein Ordner"},
      {"not a save game", ordner + "/fremd.wqs", "kein gültiger Veltra-Spielstand"},
      {"shorter than its mark", ordner + "/kurz.wqs", "kein gültiger Veltra-Spielstand"},
      {"damaged", ordner + "/kaputt.wqs", "Der Spielstand ist leider defekt"},
      {"a path longer than the system takes", zu_lang, "zu lang"},
      {"3 GB", riesig, "zu groß für einen Veltra-Spielstand"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    testhilfe::eingabe_neu();
    const uint64_t spitze_vorher = host::peak_memory();
    const auto beginn = std::chrono::steady_clock::now();
    const Lauf l = laufen("abgelehnt", f.pfad);
    const double sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - beginn).count();

    EXPECT_EQ(l.programm.ergebnis, 1);
    EXPECT_TRUE(enthaelt(l.fehlerausgabe, f.grund)) << l.fehlerausgabe;
    if (f.pfad.size() < 1000) {
      EXPECT_TRUE(enthaelt(l.fehlerausgabe, f.pfad)) << l.fehlerausgabe;
    }
    EXPECT_FALSE(enthaelt(l.programm.log, "Binaeren Spielstand geladen!"));
    EXPECT_FALSE(enthaelt(l.programm.log, "Eingang_Manager_Screen")) << "a new game was started";
    // A path too long to take is refused before anything starts.
    if (f.pfad != zu_lang) {
      EXPECT_TRUE(enthaelt(l.programm.log, "**** ALLES IM LOT, JUNGS !!! ****"));
    }
    EXPECT_EQ(dateien(l.programm.app + "/spielstand"), std::vector<std::string>{});
    if (f.pfad == riesig) {
      // Not one of its 3 GB was taken into memory (nor read: a loose bound, far
      // below what reading it would take).
      EXPECT_LT(host::peak_memory() - spitze_vorher, uint64_t{512} << 20);
      EXPECT_LT(sekunden, 30.0);
    }
  }
  EXPECT_EQ(testhilfe::datei_lesen(ein_spielstand()), gut);
}

// Paths as long as the system allows: a save game deep in folders, its path
// far longer than 255 characters, loads from the command line.
TEST_F(Spielerdaten, ASaveGameWithALongPathLoads) {
  std::string tief = ordner;
  for (int i = 0; i < 6; ++i) tief += "/" + std::string(60, static_cast<char>('a' + i));
  fs::create_directories(tief);
  const std::string stand = tief + "/lang.wqs";
  fs::copy_file(ein_spielstand(), stand);
  ASSERT_GT(stand.size(), 380u);
  const Lauf l = laufen(
      "langer_pfad", stand, +[] {});
  EXPECT_EQ(l.programm.ergebnis, 0) << l.fehlerausgabe;
  EXPECT_TRUE(enthaelt(l.programm.log, "Binaeren Spielstand geladen!"));
}

// "Continue" on the start screen finds its save damaged: the start screen
// comes back and a new game begins, and the last save name still points at
// the player's game.
TEST_F(Spielerdaten, AFailedContinueLeavesTheLastSaveNameAsItWas) {
  std::string kaputt = testhilfe::datei_lesen(ein_spielstand());
  kaputt[kaputt.size() / 2] ^= 0x10;
  std::string letzter_name;
  skript::warten(20);
  skript::aufruf([&] {
    const std::string ordner_spielstand = App_Pfade.spielstand;
    schreiben(host::native_path(ordner_spielstand + "\\mein_spiel.wqs"), kaputt);
    letzter_name = ordner_spielstand + "\\mein_spiel.wqs" + std::string(1, '\0');
    schreiben(host::native_path(ordner_spielstand + "\\letzter_spielstand.txt"), letzter_name);
  });
  testhilfe::startknopf_klicken(INTRO_FORTSETZEN);

  const Lauf l = laufen("fortsetzen", "");

  EXPECT_TRUE(enthaelt(l.fehlerausgabe, "Der Spielstand ist leider defekt")) << l.fehlerausgabe;
  EXPECT_TRUE(enthaelt(l.programm.log, "Eingang_Manager_Screen")) << "the new game was not offered";
  ASSERT_FALSE(letzter_name.empty());
  EXPECT_EQ(testhilfe::datei_lesen(l.programm.app + "/spielstand/letzter_spielstand.txt"), letzter_name);
}

// Whether one line of standard error names the file and gives the reason.
bool genannt_mit_grund(const std::string& fehlerausgabe, const std::string& datei_name, const std::string& grund) {
  for (std::size_t p = fehlerausgabe.find(datei_name); p != std::string::npos;
       p = fehlerausgabe.find(datei_name, p + 1)) {
    const std::size_t zeile_anfang = fehlerausgabe.rfind('\n', p);
    const std::size_t anfang = zeile_anfang == std::string::npos ? 0 : zeile_anfang;
    const std::size_t zeile_ende = fehlerausgabe.find('\n', p);
    const std::string zeile = fehlerausgabe.substr(
        anfang, zeile_ende == std::string::npos ? std::string::npos : zeile_ende - anfang);
    if (enthaelt(zeile, grund)) return true;
  }
  return false;
}

// Bytes that are no configuration file of any kind.
const char kMuell[] =
    "\x7f"
    "ELF\x02\x01\x01 Datenmuell \xff\xfe\n\x01\x02\x03\n";

// A damaged installation file is named, with what is wrong with it, on
// standard error (and in the requester or message box): the player learns
// which file to mend instead of a game that quietly lacks something.
TEST_F(Spielerdaten, EachDamagedInstallationFileIsNamed) {
  struct Fall {
    const char* name;
    const char* datei;  // below the installation's folder
    const char* art;    // "ordner", "leer" or the content
    const char* grund;
  };
  const Fall faelle[] = {
      {"officials a folder", "config_files/1_personal.cfg", "ordner", "ist ein Ordner"},
      {"officials empty", "config_files/1_personal.cfg", "leer", "ist leer"},
      {"officials without a referee", "config_files/1_personal.cfg", "INFOTEXT \"nichts\"\n",
       "enthält keinen Schiedsrichter"},
      {"competition aliases a folder", "config_files/1_wettbewerb_alias.cfg", "ordner", "ist ein Ordner"},
      {"competition aliases empty", "config_files/1_wettbewerb_alias.cfg", "leer", "ist leer"},
      {"competition aliases garbage", "config_files/1_wettbewerb_alias.cfg", kMuell, "ist keine Alias-Liste"},
      {"system font a folder", "term6.fnt", "ordner", "kann nicht gelesen werden"},
      {"system font garbage", "term6.fnt", "kein Font\n", "keine gültige Schriftdatei"},
      {"media container garbage", "data.bin", "kein Container, nur Text\n", "beschädigt"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    testhilfe::eingabe_neu();
    const std::string quelle = ordner + "/" + std::to_string(&f - faelle);
    fs::create_directories(quelle);
    ASSERT_TRUE(testhilfe::demo_installation(quelle + "/app", quelle + "/registry.txt"));
    const std::string datei = quelle + "/app/" + f.datei;
    fs::remove_all(datei);
    if (std::string(f.art) == "ordner")
      fs::create_directory(datei);
    else
      schreiben(datei, std::string(f.art) == "leer" ? "" : f.art);

    ::testing::internal::CaptureStderr();
    const testhilfe::Programmlauf lauf = testhilfe::programm_laufen_lassen_auf(
        quelle + "/app", quelle + "/registry.txt", "beschaedigt", +[] {});
    const std::string fehlerausgabe = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(genannt_mit_grund(fehlerausgabe, fs::path(f.datei).filename().string(), f.grund)) << fehlerausgabe;
    // A configuration file's path is written with one kind of separator.
    if (std::string(f.datei).rfind("config_files/", 0) == 0) {
      const std::size_t zeile = fehlerausgabe.find("Konfigurationsdatei");
      ASSERT_NE(zeile, std::string::npos) << fehlerausgabe;
      const std::size_t anfang = fehlerausgabe.rfind('\n', zeile);
      EXPECT_EQ(fehlerausgabe.substr(anfang == std::string::npos ? 0 : anfang, zeile - anfang).find('\\'),
                std::string::npos)
          << fehlerausgabe;
    }
  }
}

// A damaged configuration file that leaves no game to start ends the start
// with a failed exit, and standard error names that file with what is wrong:
// not only the fatal end that follows ("Schwerer Fehler aufgetreten.", no
// manager), and a player file that gives no player is blamed itself, not the
// team file whose players it lacks.
TEST(BeschaedigteInstallation, AConfigurationFileThatEndsTheStartIsNamed) {
  struct Fall {
    const char* name;
    const char* datei;  // in the configuration folder
    bool muell;         // the file becomes garbage; else its first league gets 99 clubs
    const char* grund;
  };
  const Fall faelle[] = {
      {"competitions garbage", "1_wettbewerb.cfg", true, "enthält keinen Wettbewerb"},
      {"a league larger than any fixture pattern", "1_wettbewerb.cfg", false, "hat eine Liga mit 99 Teams"},
      {"players garbage", "1_spieler.cfg", true, "enthält keinen Spieler"},
  };
  const std::string ordner = testhilfe::temp_ordner("beschaedigt_fatal");
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const std::string quelle = ordner + "/" + std::to_string(&f - faelle);
    fs::create_directories(quelle);
    ASSERT_TRUE(testhilfe::demo_installation(quelle + "/app", quelle + "/registry.txt"));
    const std::string datei = quelle + "/app/config_files/" + f.datei;
    std::string inhalt = kMuell;
    if (!f.muell) {
      // The demo's first competition is a league: its club count becomes 99.
      inhalt = testhilfe::datei_lesen(datei);
      const std::size_t teams = inhalt.find("TEAMS");
      ASSERT_NE(teams, std::string::npos);
      const std::size_t zahl = inhalt.find_first_of("0123456789", teams);
      ASSERT_NE(zahl, std::string::npos);
      inhalt.replace(zahl, inhalt.find_first_not_of("0123456789", zahl) - zahl, "99");
    }
    schreiben(datei, inhalt);

    const std::string fehler = quelle + "/stderr.txt";
    const int code = testhilfe::ausfuehren(
        "VELTRA_HEADLESS=1 SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy VELTRA_REGISTRY='" + quelle +
        "/registry.txt' VELTRA_LOG='" + quelle + "/veltra.log' " + VELTRA_BINARY + " >/dev/null 2>'" + fehler + "'");
    const std::string fehlerausgabe = testhilfe::datei_lesen(fehler);
    EXPECT_NE(code, 0);
    EXPECT_TRUE(genannt_mit_grund(fehlerausgabe, f.datei, f.grund)) << fehlerausgabe;
    EXPECT_FALSE(enthaelt(fehlerausgabe, "Team-Config")) << fehlerausgabe;
  }
}

// A syntax error of the competition file is the user's to mend: run
// headless, where its box reaches nobody, it is said on standard error too.
TEST(BeschaedigteInstallation, ACompetitionFilesSyntaxErrorIsSaidHeadless) {
  const std::string ordner = testhilfe::temp_ordner("beschaedigt_syntax");
  ASSERT_TRUE(testhilfe::demo_installation(ordner + "/app", ordner + "/registry.txt"));
  const std::string datei = ordner + "/app/config_files/1_wettbewerb.cfg";
  std::string inhalt = testhilfe::datei_lesen(datei);
  // The last competition loses its identification.
  const std::size_t id = inhalt.rfind("IDENTIFIKATION");
  ASSERT_NE(id, std::string::npos);
  inhalt.insert(id, ";");
  schreiben(datei, inhalt);
  const std::string fehler = ordner + "/stderr.txt";
  testhilfe::ausfuehren("VELTRA_HEADLESS=1 SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy VELTRA_REGISTRY='" + ordner +
                        "/registry.txt' VELTRA_LOG='" + ordner + "/veltra.log' " + VELTRA_BINARY + " >/dev/null 2>'" +
                        fehler + "'");
  const std::string fehlerausgabe = testhilfe::datei_lesen(fehler);
  EXPECT_TRUE(enthaelt(fehlerausgabe, "Syntax-Error in wettbewerb.cfg")) << fehlerausgabe;
  EXPECT_TRUE(enthaelt(fehlerausgabe, "Identifikation fue Wettbewerb fehlt")) << fehlerausgabe;
}

}  // namespace
