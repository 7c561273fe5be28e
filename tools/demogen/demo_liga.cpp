#include "demo_liga.h"

#include <cctype>

namespace {

// Invented place names, put together from syllables that name no real town.
const char* const kSilben_Vorne[2][16] = {
    {"Arven", "Belmar", "Dorwen", "Elskar", "Falkor", "Grevil", "Hamsel", "Iltor", "Jarmen", "Kelvor", "Lorbek",
     "Morvin", "Narvel", "Orlen", "Pelvik", "Rostel"},
    {"Valmo", "Corve", "Lusta", "Mirel", "Sabro", "Tolve", "Urza", "Vesco", "Zamor", "Bralo", "Divar", "Estro",
     "Fiora", "Galve", "Halmo", "Ivora"}};
const char* const kSilben_Hinten[2][4] = {{"brueck", "tal", "stedt", "wald"}, {"na", "lia", "ssa", "rio"}};
const char* const kVereinsarten[2][8] = {{"FC", "SV", "TSV", "SC", "VfR", "SpVgg", "FV", "TuS"},
                                         {"CF", "CD", "UD", "SD", "AD", "CA", "RC", "UC"}};

struct Nation_Vorlage {
  const char* name;
  const char* alias;
  const char* kuerzel;
};
const Nation_Vorlage kNationen[2] = {{"Deutschland", "DEUTSCHLAND", "DE"}, {"Sudavien", "SUDAVIEN", "SV"}};

std::string alias_von(const std::string& name) {
  std::string alias;
  for (char c : name) {
    if (std::isalnum(static_cast<unsigned char>(c)))
      alias += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    else if (!alias.empty() && alias.back() != '_')
      alias += '_';
  }
  return alias;
}

Demo_Ligasystem bauen(bool klein) {
  const int pro_liga = klein ? 4 : 18;
  const int pokal_vereine = klein ? 0 : 28;  // 36 league clubs + 28 = a cup of 64
  Demo_Ligasystem s;
  int nummer = 0;
  for (const auto& v : kNationen) {
    Demo_Nation n;
    n.nummer = nummer++;
    n.name = v.name;
    n.alias = v.alias;
    n.kuerzel = v.kuerzel;
    s.nationen.push_back(n);
  }
  for (int nat = 0; nat < 2; ++nat) {
    Demo_Nation& n = s.nationen[static_cast<std::size_t>(nat)];
    const int anzahl = 2 * pro_liga + pokal_vereine;
    for (int i = 0; i < anzahl; ++i) {
      const std::string ort = std::string(kSilben_Vorne[nat][i % 16]) + kSilben_Hinten[nat][(i / 16) % 4];
      const std::string name = std::string(kVereinsarten[nat][(i * 3 + i / 8) % 8]) + " " + ort;
      const int liga = i < pro_liga ? 0 : i < 2 * pro_liga ? 1 : -1;
      Demo_Verein verein{nummer, name, ort.substr(0, 10), alias_von(name), nat, liga};
      if (liga >= 0)
        n.ligen[liga].push_back(nummer);
      else
        n.pokal.push_back(nummer);
      s.vereine.push_back(verein);
      ++nummer;
    }
  }
  s.team_anzahl = nummer;
  return s;
}

}  // namespace

const Demo_Ligasystem& Demo_Liga_System(bool klein) {
  static const Demo_Ligasystem normal = bauen(false);
  static const Demo_Ligasystem kleines = bauen(true);
  return klein ? kleines : normal;
}
