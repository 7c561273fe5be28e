// The save file's description (docs/spielstand.md) lists every section with its
// status word, writer, reader and owning module. Whoever adds or moves a section
// reads that table first, so it must say what the registry holds: these tests
// hold the table to the section registry as start-up fills it, and to the
// owners' headers.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/disk.h"
#include "setup/start.h"

namespace {

struct Zeile {
  int nummer = 0;
  std::string statuswort;
  std::vector<std::string> funktionen;  // writer, then reader; empty for an unregistered section
  std::string besitzer;
  std::string text;  // the row as it stands, for the messages
};

std::string datei_lesen(const std::string& pfad) {
  std::ifstream ein(pfad);
  std::stringstream s;
  s << ein.rdbuf();
  return s.str();
}

std::string ohne_rand(std::string s) {
  const auto anfang = s.find_first_not_of(" `");
  const auto ende = s.find_last_not_of(" `");
  return anfang == std::string::npos ? std::string() : s.substr(anfang, ende - anfang + 1);
}

// The rows of the table under "## The sections", up to the next heading of
// that level: "| # | `status word` | `writer` / `reader` | `owner` |".
std::vector<Zeile> tabelle_lesen(const std::string& text) {
  std::vector<Zeile> zeilen;
  std::istringstream ein(text);
  std::string z;
  bool drin = false;
  const std::regex zeile_form(R"(^\|\s*(\d+)\s*\|([^|]*)\|([^|]*)\|([^|]*)\|\s*$)");
  const std::regex name_form(R"(`([A-Za-z_][A-Za-z0-9_]*)`)");
  while (std::getline(ein, z)) {
    if (z.rfind("## ", 0) == 0) drin = z == "## The sections";
    std::smatch m;
    if (!drin || !std::regex_match(z, m, zeile_form)) continue;
    Zeile zeile;
    zeile.nummer = std::stoi(m[1].str());
    zeile.statuswort = ohne_rand(m[2].str());
    const std::string spalte = m[3].str();
    for (std::sregex_iterator i(spalte.begin(), spalte.end(), name_form), e; i != e; ++i)
      zeile.funktionen.push_back((*i)[1].str());
    zeile.besitzer = ohne_rand(m[4].str());
    zeile.text = z;
    zeilen.push_back(zeile);
  }
  return zeilen;
}

class SpielstandDoku : public ::testing::Test {
 protected:
  void SetUp() override {
    // The registry as the program fills it before its first screen.
    Module_Verdrahten();
    const std::string text = datei_lesen(std::string(VELTRA_QUELLEN) + "/docs/spielstand.md");
    ASSERT_FALSE(text.empty()) << "docs/spielstand.md not found under " << VELTRA_QUELLEN;
    zeilen = tabelle_lesen(text);
  }

  std::vector<Zeile> zeilen;
};

TEST_F(SpielstandDoku, TheTableListsEachSectionOnceWithTheRegistrysStatusWord) {
  std::map<int, const Zeile*> nach_nummer;
  for (const Zeile& z : zeilen) {
    EXPECT_TRUE(z.nummer >= 1 && z.nummer <= DISK_SEKTIONEN) << "no such section: " << z.text;
    EXPECT_TRUE(nach_nummer.emplace(z.nummer, &z).second) << "section listed twice: " << z.text;
  }
  for (int n = 1; n <= DISK_SEKTIONEN; ++n) {
    SCOPED_TRACE("section " + std::to_string(n));
    const auto it = nach_nummer.find(n);
    if (it == nach_nummer.end()) {
      ADD_FAILURE() << "docs/spielstand.md has no row for this section";
      continue;
    }
    std::string wort = Disk_Sektion_Statuswort(n);
    if (!wort.empty() && wort.back() == '\n') wort.pop_back();
    EXPECT_EQ(it->second->statuswort, wort);
  }
}

TEST_F(SpielstandDoku, ARowNamesAWriterAndReaderExactlyWhenTheSectionIsRegistered) {
  for (const Zeile& z : zeilen) {
    SCOPED_TRACE(z.text);
    if (Disk_Sektion_Hat_Leser(z.nummer))
      EXPECT_EQ(z.funktionen.size(), 2u) << "a registered section's row names its writer and its reader";
    else
      EXPECT_TRUE(z.funktionen.empty()) << "the row names a writer, but nothing is registered at this number";
  }
}

// The owner column names the module whose header declares the writer and the
// reader: a renamed or moved function leaves its row behind, and this finds it.
TEST_F(SpielstandDoku, TheOwnersHeaderDeclaresTheWriterAndTheReaderOfItsRow) {
  for (const Zeile& z : zeilen) {
    if (z.funktionen.empty()) continue;
    SCOPED_TRACE(z.text);
    const std::string kopf = datei_lesen(std::string(VELTRA_QUELLEN) + "/src/" + z.besitzer + ".h");
    if (kopf.empty()) {
      ADD_FAILURE() << "no header src/" << z.besitzer << ".h";
      continue;
    }
    for (const std::string& f : z.funktionen)
      EXPECT_TRUE(std::regex_search(kopf, std::regex("\\b" + f + "\\s*\\(")))
          << f << " is not declared in src/" << z.besitzer << ".h";
  }
}

}  // namespace
