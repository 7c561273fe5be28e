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

namespace {

// Club colours as clubs wear them: strong, few, and told apart at a glance.
constexpr Demo_Farbe kKitFarben[12] = {
    {200, 30, 40},  {240, 240, 240}, {30, 70, 180},  {20, 130, 60}, {245, 200, 30}, {35, 35, 35},
    {110, 170, 230}, {240, 120, 20}, {130, 25, 50}, {20, 30, 90},  {110, 40, 150}, {150, 150, 155}};
// Goalkeepers stand out from both teams.
constexpr Demo_Farbe kTorwartFarben[4] = {{245, 200, 30}, {40, 190, 90}, {150, 150, 155}, {240, 120, 20}};

bool gleich(Demo_Farbe a, Demo_Farbe b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

}  // namespace

Demo_Vereinsfarben Demo_Farben_Von(int team) {
  const unsigned n = static_cast<unsigned>(team) * 2654435761u;  // spreads neighbouring numbers
  const int erste = static_cast<int>((n >> 8) % 11);  // grey is never the first colour
  const int zweite = (erste + 1 + static_cast<int>((n >> 16) % 11)) % 12;
  int dritte = (zweite + 1 + static_cast<int>((n >> 20) % 10)) % 12;
  if (dritte == erste) dritte = (dritte + 1) % 12;
  int torwart = static_cast<int>((n >> 24) % 4);
  while (gleich(kTorwartFarben[torwart], kKitFarben[erste]) || gleich(kTorwartFarben[torwart], kKitFarben[zweite]))
    torwart = (torwart + 1) % 4;
  return {kKitFarben[erste], kKitFarben[zweite], kKitFarben[dritte], kTorwartFarben[torwart]};
}

const Demo_Ligasystem& Demo_Liga_System(bool klein) {
  static const Demo_Ligasystem normal = bauen(false);
  static const Demo_Ligasystem kleines = bauen(true);
  return klein ? kleines : normal;
}
