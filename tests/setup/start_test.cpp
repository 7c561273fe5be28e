/*
 * Tests the program's start on generated demo installations, in two ways. The fixture's tests call
 * WinMain and the registry readers inside the test process and look at the return value, the
 * recorded message boxes and App_Pfade. The later tests start the built binary through a shell,
 * steer it by environment variables, and judge it by exit code, standard error and log file. In
 * both, an installation is generated first and then damaged in one chosen way before the start.
 * Message boxes, captured log and App_Pfade outlive a single call inside the process, so they are
 * cleared or preset before a check relies on them.
 */
#include "setup/start.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "graphics/resfile.h"
#include "host/cp1252.h"
#include "host/host.h"
#include "host/registry_file.h"
#include "menu/intro.h"
#include "platform/registry.h"
#include "support/umgebung.h"

namespace {

// Whether the program got as far as its normal end, which only a run that
// opened its screen reaches.
bool program_ran() { return host::log_captured().find("ALLES IM LOT") != std::string::npos; }

// Gives each test an installation in a folder named after the test. The registry file has to be
// generated before registry_setzen points the host at it, and old message boxes are cleared last
// so that a test counts its own.
class Installation : public ::testing::Test {
 protected:
  void SetUp() override {
    ordner = testhilfe::temp_ordner(::testing::UnitTest::GetInstance()->current_test_info()->name());
    registry = ordner + "/registry.txt";
    app = ordner + "/app";
    ASSERT_TRUE(testhilfe::demo_installation(app, registry));
    testhilfe::registry_setzen(registry);
    host::message_boxes_clear();
  }

  // Replaces the whole line including its line break, so the argument has to bring its own: "\n"
  // alone leaves a blank line and thereby no value. It finds the line only in its generated form,
  // so a second call needs a newly generated file. A failed assertion here leaves just this
  // helper, not the calling test.
  void set_registry_value(const std::string& key_and_value) {
    // Rewrites the a_value line of the generated registry file.
    std::string text = testhilfe::datei_lesen(registry);
    auto pos = text.find("Installation=TRUE\n");
    ASSERT_NE(pos, std::string::npos);
    text.replace(pos, std::string("Installation=TRUE\n").size(), key_and_value);
    std::FILE* f = std::fopen(registry.c_str(), "wb");
    std::fputs(text.c_str(), f);
    std::fclose(f);
  }

  std::string ordner, registry, app;
};

// Each row damages a fresh installation and expects return value 1, exactly one message box and no
// normal end. Rows that remove two files fix the order of the checks: with both the resource file
// and the players missing, the resource file is named, and with players and competitions missing,
// the players.
TEST_F(Installation, FailedChecksShowTheirMessageInOrderAndOpenNoScreen) {
  // The last two members have defaults, so rows that need neither a folder nor another path can
  // end after the message.
  struct Fall {
    const char* name;
    std::string registry_line;  // replaces "Installation=TRUE"; empty keeps it
    std::vector<std::string> remove;
    bool drop_key;
    std::string message;
    std::vector<std::string> folders = {};  // files replaced by a folder of their name
    std::string app_path = {};              // written over the application path
  };
  // Paths are named as the system writes them.
  const std::string cfg = app + "/config_files";
  const std::string res = app + "/resfile";
  const std::string not_installed = "Bitte installieren Sie 'Veltra Vororaza Manager' vor dem ersten Start.";
  const std::string wrong =
      "Die Veltra Installation wurde nicht korrekt ausgeführt.\nBitte starten Sie die Installation nochmals."_w;
  // clang-format off
  const Fall faelle[] = {
      {"no key", "", {}, true, not_installed},
      {"lower case", "Installation=true\n", {}, false, wrong},
      {"trailing blank", "Installation=TRUE \n", {}, false, wrong},
      {"value missing", "\n", {}, false, wrong},
      // Longer than its buffer it cannot be read, and there is no folder to build on.
      {"application path too long", "", {}, false, not_installed, {}, "/" + std::string(8000, 'x')},
      {"resource file first", "", {"resfile/resf_scr.res", "config_files/1_spieler.cfg"}, false,
       "Fehler: Kann das File " + res + "/resf_scr.res nicht finden."},
      {"players", "", {"config_files/1_spieler.cfg", "config_files/1_wettbewerb.cfg"}, false,
       "Fehler: Kann das File " + cfg + "/1_spieler.cfg nicht finden."},
      {"teams", "", {"config_files/1_team.cfg"}, false, "Fehler: Kann das File " + cfg + "/1_team.cfg nicht finden."},
      {"competitions", "", {"config_files/1_wettbewerb.cfg"}, false,
       "Fehler: Kann das File " + cfg + "/1_wettbewerb.cfg nicht finden."},
      // A folder in place of a required file is no file, and is named as what it is.
      {"resource file a folder", "", {}, false, "Fehler: " + res + "/resf_scr.res ist ein Ordner und kein File.",
       {"resfile/resf_scr.res"}},
      {"players a folder", "", {}, false, "Fehler: " + cfg + "/1_spieler.cfg ist ein Ordner und kein File.",
       {"config_files/1_spieler.cfg"}},
      {"teams a folder", "", {}, false, "Fehler: " + cfg + "/1_team.cfg ist ein Ordner und kein File.",
       {"config_files/1_team.cfg"}},
      {"competitions a folder", "", {}, false, "Fehler: " + cfg + "/1_wettbewerb.cfg ist ein Ordner und kein File.",
       {"config_files/1_wettbewerb.cfg"}},
  };
  // clang-format on
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // Generated anew for each row, because the row before has removed files or put folders in
    // their place. Without it the players row would still stop at the resource file.
    ASSERT_TRUE(testhilfe::demo_installation(app, registry));
    if (!f.registry_line.empty()) set_registry_value(f.registry_line);
    if (f.drop_key) std::filesystem::remove(registry);
    for (const std::string& r : f.remove) std::filesystem::remove(app + "/" + r);
    // The file has to go first, since a directory cannot be created under a name that a file still
    // holds.
    for (const std::string& r : f.folders) {
      std::filesystem::remove(app + "/" + r);
      std::filesystem::create_directory(app + "/" + r);
    }
    // Written after the registry file has been generated, which would otherwise put the normal
    // path back.
    if (!f.app_path.empty())
      host::registry_write("Software\\tarn-glade\\Veltra_Vororaza_Manager\\app_path", "", f.app_path);
    // Cleared right before the start, so that the single box and the missing end line below belong
    // to this row and not to an earlier one.
    host::message_boxes_clear();
    host::log_clear_captured();

    EXPECT_EQ(WinMain(nullptr, nullptr, "", 1), 1);
    // An assertion rather than an expectation, because the next line reads element 0.
    ASSERT_EQ(host::message_boxes_shown().size(), 1u);
    EXPECT_EQ(host::message_boxes_shown()[0], f.message);
    EXPECT_FALSE(program_ran());
  }
}

// Cuts the extension's section, heading and value, out of the registry file and expects the reader
// to succeed all the same and supply .wqs.
TEST_F(Installation, ExtensionDefaultsWhenTheKeyHasNone) {
  std::string text = testhilfe::datei_lesen(registry);
  auto pos = text.find("[Software\\tarn-glade\\Veltra_Vororaza_Manager\\extension]\n@=.wqs\n");
  // Guards the erase below, which would throw if the section were not found in exactly this form.
  ASSERT_NE(pos, std::string::npos);
  text.erase(pos, std::string("[Software\\tarn-glade\\Veltra_Vororaza_Manager\\extension]\n@=.wqs\n").size());
  std::FILE* f = std::fopen(registry.c_str(), "wb");
  std::fputs(text.c_str(), f);
  std::fclose(f);
  // A value that differs from the default is put in first, so .wqs can only come from the call and
  // not from an earlier read.
  std::snprintf(App_Pfade.extension, sizeof App_Pfade.extension, ".xyz");
  ASSERT_NE(Registry_Extension_Lesen(), nullptr);
  EXPECT_STREQ(App_Pfade.extension, ".wqs");
}

// The folder name is appended with a separator of its own and the path is not tidied first, so a
// path that already ends in a backslash has two in a row before config_files.
TEST_F(Installation, ApplicationPathWithTrailingBackslashDoublesTheSeparator) {
  host::registry_write("Software\\tarn-glade\\Veltra_Vororaza_Manager\\app_path", "", "C:\\Spiele\\Veltra\\");
  ASSERT_NE(Registry_Pfade_Lesen(), nullptr);
  EXPECT_STREQ(App_Pfade.config, "C:\\Spiele\\Veltra\\\\config_files");
}

// The value has 14 characters and the buffer holds 10 bytes. The reader reports 1 and leaves the
// old text as it was instead of storing a shortened value.
TEST_F(Installation, ValueLongerThanItsBufferIsNotRead) {
  char puffer[10] = "vorher";
  host::registry_write("Software\\tarn-glade\\Veltra_Vororaza_Manager\\a_value", "Installation", "TRUE-TRUE-TRUE");
  EXPECT_EQ(Registry_A_Value_Lesen("Installation", puffer, sizeof puffer), 1);
  EXPECT_STREQ(puffer, "vorher");
}

TEST_F(Installation, LongFolderPathsAreCutNotOverrun) {
  const std::string lang(400, 'x');
  // The path has 1 + 250 = 251 characters. With a separator and config_files, 13 more, it would
  // reach 264, and 255 of them are kept.
  host::registry_write("Software\\tarn-glade\\Veltra_Vororaza_Manager\\app_path", "", "/" + lang.substr(0, 250));
  ASSERT_NE(Registry_Pfade_Lesen(), nullptr);
  EXPECT_EQ(std::string(App_Pfade.config).size(), 255u);
  // The application path fills its buffer, and the missing-file message still
  // names the file whole.
  std::filesystem::remove(app + "/resfile/resf_scr.res");
  // Builds a path of exactly 255 characters: the application folder, one slash and 254 -
  // app.size() filler characters. This relies on the temporary folder's own path being no longer
  // than 254.
  host::registry_write("Software\\tarn-glade\\Veltra_Vororaza_Manager\\app_path", "",
                       app + "/" + lang.substr(0, 254 - app.size()));
  EXPECT_EQ(WinMain(nullptr, nullptr, "", 1), 1);
  ASSERT_EQ(host::message_boxes_shown().size(), 1u);
  const std::string meldung = host::message_boxes_shown()[0];
  const std::string ende = "/resf_scr.res nicht finden.";
  // More than 256 characters shows that the message is not held to the length of a path buffer.
  // The comparison of the ending then shows that the file name survived in full.
  EXPECT_GT(meldung.size(), 256u);
  ASSERT_GE(meldung.size(), ende.size());
  EXPECT_EQ(meldung.substr(meldung.size() - ende.size()), ende) << meldung;
}

// The whole program, headless, on a generated installation.

std::size_t vorkommen(const std::string& text, const std::string& teil) {
  // The search resumes one character after each hit, so overlapping hits count too: "aa" occurs
  // twice in "aaa".
  std::size_t n = 0;
  for (std::size_t p = text.find(teil); p != std::string::npos; p = text.find(teil, p + 1)) ++n;
  return n;
}

// Damages a single directory entry in the resource file, so the file is present and passes the
// check for missing files, and the start fails only when the picture is needed.
TEST(Programm, AStartScreenThatCannotBeDrawnEndsTheProgramWithAMessage) {
  const std::string ordner = testhilfe::temp_ordner("ohne_startbild");
  ASSERT_TRUE(testhilfe::demo_installation(ordner + "/app", ordner + "/registry.txt"));
  // The title picture's directory entry becomes an empty one.
  const std::string res = ordner + "/app/resfile/resf_scr.res";
  std::string daten = testhilfe::datei_lesen(res);
  // The directory's offset is the four bytes from position 8, so the file must be longer than 12
  // bytes before they are read.
  ASSERT_GT(daten.size(), 12u);
  uint32_t verzeichnis = 0;
  std::memcpy(&verzeichnis, daten.data() + 8, 4);
  // Directory entries are 8 bytes long and are counted from the picture number less
  // RESFILE_NUMMER_VERSATZ: index 3 would lie 24 bytes after the directory's start.
  const std::size_t eintrag = verzeichnis + std::size_t(INTRO_BILD_HINTERGRUND - RESFILE_NUMMER_VERSATZ) * 8;
  ASSERT_LE(eintrag + 2, daten.size());
  // Overwrites just the entry's first two bytes, low byte first; the other six stay as they were.
  daten[eintrag] = static_cast<char>(RESF_LEER), daten[eintrag + 1] = 0;
  std::FILE* f = std::fopen(res.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fwrite(daten.data(), 1, daten.size(), f);
  std::fclose(f);

  const std::string log = ordner + "/veltra.log";
  const int code = testhilfe::ausfuehren("VELTRA_HEADLESS=1 VELTRA_REGISTRY='" + ordner +
                                         "/registry.txt' VELTRA_LOG='" + log + "' " + VELTRA_BINARY +
                                         " >/dev/null 2>&1");
  EXPECT_NE(code, 0);
  const std::string text = testhilfe::datei_lesen(log);
  EXPECT_NE(text.find("Init_Game: Die Grafiken des Startbildschirms fehlen!"), std::string::npos);
  // The teams' reading never shows in the log, so the program stopped before that step and did not
  // go on without its picture.
  EXPECT_EQ(text.find("Teams werden eingelesen"), std::string::npos);
}

TEST(Programm, NoManagerAfterSetUpIsFatal) {
  const std::string ordner = testhilfe::temp_ordner("ohne_ligen");
  ASSERT_TRUE(testhilfe::demo_installation(ordner + "/app", ordner + "/registry.txt"));
  // The competitions without a single league: no club a manager could take.
  const std::string pfad = ordner + "/app/config_files/1_wettbewerb.cfg";
  std::string text = testhilfe::datei_lesen(pfad);
  // Changing the first letter spoils the keyword, so the search can resume at the same position
  // without finding it again. The loop below leaves its keyword intact and has to step on by one.
  for (std::size_t p = text.find("CHECKSUMME"); p != std::string::npos; p = text.find("CHECKSUMME", p)) text[p] = ';';
  for (std::size_t p = text.find("BASISLIGA"); p != std::string::npos; p = text.find("BASISLIGA", p + 1)) {
    const std::size_t ja = text.find("JA", p);
    // Only a JA on the keyword's own line is changed. If that line holds none, the next hit lies
    // behind the line break and is left alone.
    if (ja != std::string::npos && ja < text.find('\n', p)) text.replace(ja, 2, "NEIN");
  }
  std::FILE* f = std::fopen(pfad.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fwrite(text.data(), 1, text.size(), f);
  std::fclose(f);

  const std::string log = ordner + "/veltra.log";
  // The exit code is not looked at here; the two messages and the missing end line in the log
  // decide.
  testhilfe::ausfuehren("VELTRA_HEADLESS=1 VELTRA_REGISTRY='" + ordner + "/registry.txt' VELTRA_LOG='" + log + "' " +
                        VELTRA_BINARY + " >/dev/null 2>&1");
  const std::string ausgabe = testhilfe::datei_lesen(log);
  EXPECT_NE(ausgabe.find("Es sind leider in der Ligakonfiguration keine Teams mehr frei"), std::string::npos);
  EXPECT_NE(ausgabe.find("Init_Game: managerzahl=0!"), std::string::npos);
  EXPECT_EQ(ausgabe.find("ALLES IM LOT"), std::string::npos);
}

TEST(Programm, RunsOnTheDemoInstallationAndLogsWhereTheUserSaid) {
  const std::string ordner = testhilfe::temp_ordner("lauf");
  ASSERT_TRUE(testhilfe::demo_installation(ordner + "/app", ordner + "/registry.txt"));
  // A log named relative to where the program was started stays there, though
  // the program changes into its game folder before the first line.
  const int code = testhilfe::ausfuehren("cd '" + ordner + "' && VELTRA_HEADLESS=1 VELTRA_REGISTRY='" + ordner +
                                         "/registry.txt' VELTRA_LOG=eigenes.log " + VELTRA_BINARY + " >/dev/null 2>&1");
  EXPECT_EQ(code, 0);
  const std::string log = testhilfe::datei_lesen(ordner + "/eigenes.log");
  EXPECT_NE(log.find("**** ALLES IM LOT, JUNGS !!! ****"), std::string::npos);
  // Neither the chosen name nor the usual veltra.log may turn up in the game folder.
  EXPECT_FALSE(std::filesystem::exists(ordner + "/app/eigenes.log"));
  EXPECT_FALSE(std::filesystem::exists(ordner + "/app/veltra.log"));
}

// Covers the same kind of failures as the fixture's table, but in a real process without a screen,
// where the message has to reach standard error with the prefix "Meldung: " and a line break.
TEST(Programm, HeadlessStartUpFailuresAreSaidOnStandardError) {
  struct Fall {
    const char* name;
    bool installiert;
    const char* fehlt;
    std::string meldung;  // as the user reads it
  };
  const std::string ordner = testhilfe::temp_ordner("ohne");
  const Fall faelle[] = {
      {"not installed", false, "", "Meldung: Bitte installieren Sie 'Veltra Vororaza Manager' vor dem ersten Start.\n"},
      {"file missing", true, "config_files/1_team.cfg",
       "Meldung: Fehler: Kann das File " + ordner + "/app/config_files/1_team.cfg nicht finden.\n"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    ASSERT_TRUE(testhilfe::demo_installation(ordner + "/app", ordner + "/registry.txt"));
    if (!f.installiert) std::filesystem::remove(ordner + "/registry.txt");
    // An empty name means that this row removes no file.
    if (*f.fehlt) std::filesystem::remove(ordner + "/app/" + f.fehlt);
    std::filesystem::remove(ordner + "/fehler.txt");
    const int code = testhilfe::ausfuehren("cd '" + ordner + "' && VELTRA_HEADLESS=1 VELTRA_REGISTRY='" + ordner +
                                           "/registry.txt' VELTRA_LOG=start.log " + VELTRA_BINARY +
                                           " >/dev/null 2>fehler.txt");
    EXPECT_EQ(code, 1);
    EXPECT_EQ(testhilfe::datei_lesen(ordner + "/fehler.txt"), f.meldung);
    // The log, opened before the program's folder is known, holds it once.
    EXPECT_EQ(testhilfe::datei_lesen(ordner + "/start.log"), f.meldung);
  }
}

TEST(Programm, ReadOnlyInstallationIsSaidOnceAndKeepsItsLogInTheStateFolder) {
  const std::string ordner = testhilfe::temp_ordner("schreibgeschuetzt");
  const std::string app = ordner + "/app", zustand = ordner + "/zustand";
  ASSERT_TRUE(testhilfe::demo_installation(app, ordner + "/registry.txt"));
  std::filesystem::create_directory(zustand);
  namespace fs = std::filesystem;
  // The program may run under another user id below, which must be able to enter the test folder
  // and create its own folder in the state folder.
  fs::permissions(zustand, fs::perms::all);
  fs::permissions(ordner, fs::perms::all);
  // Only the write permissions are taken away. Reading and entering stay allowed, so the start
  // finds its files and fails at nothing but writing.
  fs::permissions(app, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  // The superuser writes everywhere: the program runs as an ordinary user.
  const std::string als_benutzer = ::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
  // The variables stand before setpriv and are inherited by the program it starts. The redirection
  // belongs to the shell, which still has the test's own user id.
  const std::string befehl = "cd '" + ordner + "' && VELTRA_HEADLESS=1 VELTRA_REGISTRY='" + ordner +
                             "/registry.txt' XDG_STATE_HOME='" + zustand + "' " + als_benutzer + VELTRA_BINARY +
                             " >/dev/null 2>fehler.txt";
  // The second run meets the state folder as the first one left it and must behave the same. The
  // shell empties fehler.txt at each start, so the count of one holds per run.
  for (int lauf = 0; lauf < 2; ++lauf) {
    SCOPED_TRACE(lauf);
    EXPECT_EQ(testhilfe::ausfuehren(befehl), 0);
    const std::string fehler = testhilfe::datei_lesen(ordner + "/fehler.txt");
    EXPECT_EQ(vorkommen(fehler, "schreibgeschützt"), 1u) << fehler;
    EXPECT_NE(fehler.find(zustand + "/veltra"), std::string::npos) << fehler;
    const std::string log = testhilfe::datei_lesen(zustand + "/veltra/veltra.log");
    EXPECT_NE(log.find("**** ALLES IM LOT, JUNGS !!! ****"), std::string::npos);
    // Nobody sets up a game in this run: it ends on the set-up screen, before
    // a first start is marked anywhere.
    EXPECT_NE(log.find("Eingang_Manager_Screen: keine Eingabe mehr"), std::string::npos);
  }
  EXPECT_FALSE(fs::exists(app + "/veltra.log"));
  // Gives the write permission back so that the folder can be cleared by an ordinary user. From
  // the point where it is taken away the test uses expectations only, so a failed check does not
  // return before this line.
  fs::permissions(app, fs::perms::owner_all, fs::perm_options::add);
}

}  // namespace
