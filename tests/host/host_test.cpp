#include "host/host.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "host/cp1252.h"
#include "host/registry_file.h"
#include "support/umgebung.h"

namespace {

TEST(Cp1252, LiteralsBecomeWindows1252Bytes) {
  EXPECT_STREQ("äöüÄÖÜß§°"_w, "\xe4\xf6\xfc\xc4\xd6\xdc\xdf\xa7\xb0");
  EXPECT_STREQ("€ – “x”"_w, "\x80 \x96 \x93x\x94");
  EXPECT_EQ(veltra::cp1252_to_utf8("Gr\xfc\xdf\x65 \x80"), "Grüße €");
  EXPECT_EQ(veltra::utf8_to_cp1252("Grüße €"), "Gr\xfc\xdf\x65 \x80");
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

// The peak only grows: memory touched and let go again still counts.
TEST(Files, PeakMemoryCountsMemoryTouchedAndFreedAgain) {
  const uint64_t vorher = host::peak_memory();
  ASSERT_GT(vorher, 0u);
  constexpr std::size_t kGross = 64u << 20;
  {
    std::vector<char> block(kGross, 1);
    EXPECT_GE(host::peak_memory(), kGross);
  }
  EXPECT_GE(host::peak_memory(), kGross);
  EXPECT_GE(host::peak_memory(), vorher);
}

}  // namespace
