#include "host/host.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "host/clock.h"
#include "host/cp1252.h"
#include "host/registry_file.h"
#include "host/scratch_file.h"
#include "support/umgebung.h"

namespace {

TEST(Cp1252, LiteralsBecomeWindows1252Bytes) {
  EXPECT_STREQ("äöüÄÖÜß§°"_w, "\xe4\xf6\xfc\xc4\xd6\xdc\xdf\xa7\xb0");
  EXPECT_STREQ("€ – “x”"_w, "\x80 \x96 \x93x\x94");
  EXPECT_EQ(veltra::cp1252_to_utf8("Gr\xfc\xdf\x65 \x80"), "Grüße €");
  EXPECT_EQ(veltra::utf8_to_cp1252("Grüße €"), "Gr\xfc\xdf\x65 \x80");
}

// Names from a stranger's save reach the terminal and the log as letters:
// an escape sequence would set the terminal's title or colours.
TEST(Cp1252, ControlCharactersAreShownEscaped) {
  // clang-format off
  const struct {
    std::string ein, aus;
  } faelle[] = {
      {"FC Nord", "FC Nord"},
      {"\x1b]0;Titel\x07" "FC", "\\x1b]0;Titel\\x07FC"},
      {"Zeile\nTab\tEnde\r", "Zeile\nTab\tEnde\\x0d"},
      {std::string("A\0B\x7f", 4), "A\\x00B\\x7f"},
      {"M\xfcnchen \x80", "M\xfcnchen \x80"},  // Windows-1252 letters stay
  };
  // clang-format on
  for (const auto& f : faelle) EXPECT_EQ(veltra::steuerzeichen_sichtbar(f.ein), f.aus) << f.aus;
  // A name printed in a row keeps it one row with its columns.
  EXPECT_EQ(veltra::steuerzeichen_sichtbar("FC\nNord\tS\xfc"
                                           "d\r",
                                           true),
            "FC\\x0aNord\\x09S\xfc"
            "d\\x0d");
}

TEST(Files, GamePathsUseBackslashesAndIgnoreCase) {
  const std::string ordner = testhilfe::temp_ordner("pfade");
  std::filesystem::create_directories(ordner + "/Config_Files");
  std::ofstream(ordner + "/Config_Files/1_Team.CFG") << "x";
  EXPECT_TRUE(host::file_exists(ordner + "\\config_files\\1_team.cfg"));
  EXPECT_EQ(host::native_path(ordner + "\\config_files\\1_team.cfg"), ordner + "/Config_Files/1_Team.CFG");
  EXPECT_FALSE(host::file_exists(ordner + "\\config_files\\2_team.cfg"));
  EXPECT_EQ(host::native_path(ordner + "\\neu\\datei.txt"), ordner + "/neu/datei.txt");
}

// A link or a pipe planted where the game writes: an open for writing neither
// follows the link nor waits for the pipe's reader, nor does an open for
// reading wait for a writer; a file that replaces another is made under a
// name of its own and renamed over the target, never through what stands at
// a name. The registry file is written the same way.
TEST(Files, NoPlantedLinkOrPipeReceivesAWrite) {
  const std::string ordner = testhilfe::temp_ordner("gepflanzt");
  const std::string opfer = ordner + "/opfer.txt";
  std::ofstream(opfer) << "meins";
  std::filesystem::create_symlink(opfer, ordner + "/link.txt");
  ASSERT_EQ(::mkfifo((ordner + "/rohr.txt").c_str(), 0600), 0);
  for (const char* name : {"link.txt", "rohr.txt"}) {
    SCOPED_TRACE(name);
    const std::string pfad = ordner + "/" + name;
    for (const char* modus : {"wb", "w+b", "ab", "rb", "r+b"}) {
      SCOPED_TRACE(modus);
      std::FILE* f = host::open_file(pfad, modus);
      const bool link_lesen = std::string(name) == "link.txt" && modus[0] == 'r';
      EXPECT_EQ(f != nullptr, link_lesen);
      if (f) std::fclose(f);
    }
    // Planted at the old temporary name of the target: the new file is put in
    // the target's place all the same.
    std::filesystem::rename(pfad, ordner + "/ziel.txt.tmp");
    EXPECT_TRUE(host::replace_file(ordner + "/ziel.txt", "neu", 3));
    EXPECT_EQ(testhilfe::datei_lesen(ordner + "/ziel.txt"), "neu");
    std::filesystem::rename(ordner + "/ziel.txt.tmp", pfad);
  }
  // A link at the target itself is replaced, not followed; a pipe there stays.
  EXPECT_TRUE(host::replace_file(ordner + "/link.txt", "neu", 3));
  EXPECT_FALSE(std::filesystem::is_symlink(ordner + "/link.txt"));
  EXPECT_FALSE(host::replace_file(ordner + "/rohr.txt", "neu", 3));
  EXPECT_TRUE(std::filesystem::is_fifo(ordner + "/rohr.txt"));
  EXPECT_EQ(testhilfe::datei_lesen(opfer), "meins");

  testhilfe::registry_setzen(ordner + "/registry.txt");
  std::filesystem::create_symlink(opfer, ordner + "/registry.txt");
  ASSERT_TRUE(host::registry_write("Software\\A", "Wert", "1"));
  EXPECT_EQ(host::registry_read("Software\\A", "Wert").value_or("?"), "1");
  EXPECT_EQ(testhilfe::datei_lesen(opfer), "meins");
  // Nothing of the writes is left beside the targets.
  for (const auto& e : std::filesystem::directory_iterator(ordner)) EXPECT_NE(e.path().extension(), ".tmp") << e.path();
}

TEST(Registry, KeysIgnoreCaseAndValuesKeepTheirBytes) {
  const std::string ordner = testhilfe::temp_ordner("registry");
  testhilfe::registry_setzen(ordner + "/sub/registry.txt");
  EXPECT_FALSE(host::registry_key_exists("Software\\a"));
  ASSERT_TRUE(host::registry_write("Software\\A\\b", "Wert", "TRUE "));
  ASSERT_TRUE(host::registry_write("Software\\A\\b", "", "/pfad"));
  ASSERT_TRUE(host::registry_write("Software\\A\\b", "Wert", "neu "));
  EXPECT_TRUE(host::registry_key_exists("software\\a"));
  EXPECT_FALSE(host::registry_key_exists("Software\\A\\c"));
  EXPECT_EQ(host::registry_read("SOFTWARE\\a\\B", "wert").value_or("?"), "neu ");
  EXPECT_EQ(host::registry_read("Software\\A\\b", "").value_or("?"), "/pfad");
  EXPECT_FALSE(host::registry_read("Software\\A\\b", "fehlt").has_value());
}

// The peak only grows: memory touched and let go again still counts. The
// block is larger than the peak so far, whatever the tests before this one
// held, so only counting it lifts the peak; its pages are written and read
// back through volatile accesses, which no optimiser may drop.
TEST(Files, PeakMemoryCountsMemoryTouchedAndFreedAgain) {
  const uint64_t vorher = host::peak_memory();
  ASSERT_GT(vorher, 0u);
  constexpr std::size_t kSeite = 4096;
  const std::size_t gross = static_cast<std::size_t>(vorher) + (64u << 20);
  uint64_t mit_block = 0;
  {
    const std::unique_ptr<char[]> block(new char[gross]);
    volatile char* seiten = block.get();
    for (std::size_t i = 0; i < gross; i += kSeite) seiten[i] = 1;
    mit_block = host::peak_memory();
    std::size_t summe = 0;
    for (std::size_t i = 0; i < gross; i += kSeite) summe += static_cast<std::size_t>(seiten[i]);
    ASSERT_EQ(summe, (gross + kSeite - 1) / kSeite);
  }
  // The block alone is resident while it lives: the peak rose past the one before.
  EXPECT_GE(mit_block, gross);
  EXPECT_GT(mit_block, vorher);
  EXPECT_GE(host::peak_memory(), mit_block);
}

// The log's file is written through a buffer: a line reaches it when the
// program waits (a sleep, an input wait), when it is flushed, or at the end;
// a watcher reading the file while the program pauses finds every line so far.
TEST(Log, LinesReachTheFileWheneverTheProgramWaits) {
  const std::string ordner = testhilfe::temp_ordner("log_puffer");
  host::log_to_default_file(ordner);
  const std::string datei = ordner + "/veltra.log";
  // A program decides its log once: another test of this process may have
  // chosen it already, and then this folder holds none.
  if (!std::filesystem::exists(datei)) GTEST_SKIP() << "the log of this process was chosen before";
  const auto im_file = [&](const std::string& zeile) {
    return testhilfe::datei_lesen(datei).find(zeile) != std::string::npos;
  };
  struct Fall {
    const char* zeile;
    void (*warten)();
  };
  const Fall faelle[] = {
      {"Zeile vor dem Schlaf\n", [] { host::sleep_ms(1); }},
      {"Zeile vor dem Leeren\n", [] { host::log_flush(); }},
  };
  for (const Fall& f : faelle) {
    // A burst of lines first, so the one looked for is not the first after a flush.
    for (int i = 0; i < 50; ++i) host::log_write("Fuellzeile\n");
    host::log_write(f.zeile);
    f.warten();
    EXPECT_TRUE(im_file(f.zeile)) << f.zeile;
  }
}

// Two runs at once (two season benchmarks, say) each get a folder of their
// own in TMPDIR, fresh and empty, however often the same prefix is asked for.
TEST(Files, ScratchFoldersAreFreshAndNeverShared) {
  namespace fs = std::filesystem;
  const std::string ordner = testhilfe::temp_ordner("scratch_ordner");
  const char* alt = std::getenv("TMPDIR");
  const std::string tmpdir_vorher = alt ? alt : "";
  ::setenv("TMPDIR", ordner.c_str(), 1);
  const std::string a = host::make_scratch_folder("veltra-lauf-");
  const std::string b = host::make_scratch_folder("veltra-lauf-");
  if (alt)
    ::setenv("TMPDIR", tmpdir_vorher.c_str(), 1);
  else
    ::unsetenv("TMPDIR");
  ASSERT_FALSE(a.empty());
  ASSERT_FALSE(b.empty());
  EXPECT_NE(a, b);
  for (const std::string& p : {a, b}) {
    EXPECT_EQ(fs::path(p).parent_path(), fs::path(ordner));
    EXPECT_EQ(fs::path(p).filename().string().rfind("veltra-lauf-", 0), 0u) << p;
    EXPECT_TRUE(fs::is_directory(p));
    EXPECT_TRUE(fs::is_empty(p));
  }
  std::ofstream(a + "/registry.txt") << "a";
  EXPECT_TRUE(fs::is_empty(b));
  EXPECT_EQ(host::make_scratch_folder(ordner + "/fehlt/x"), "");
}

}  // namespace
