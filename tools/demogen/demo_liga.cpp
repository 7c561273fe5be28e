#include "demo_liga.h"

#include <cctype>

namespace {

// Invented place names, put together from syllables that name no real town:
// per language sixteen beginnings and sixteen endings. Nations of one language
// take different halves of the endings, so no two clubs share a place.
const char* const kSilben_Vorne[4][16] = {
    {"Arven", "Belmar", "Dorwen", "Elskar", "Falkor", "Grevil", "Hamsel", "Iltor", "Jarmen", "Kelvor", "Lorbek",
     "Morvin", "Narvel", "Orlen", "Pelvik", "Rostel"},
    {"Valmo", "Corve", "Lusta", "Mirel", "Sabro", "Tolve", "Urza", "Vesco", "Zamor", "Bralo", "Divar", "Estro", "Fiora",
     "Galve", "Halmo", "Ivora"},
    {"Ulvs", "Brenn", "Skarv", "Hjal", "Torv", "Kvarn", "Aulds", "Grims", "Svall", "Hedd", "Orms", "Rask", "Vinn",
     "Ekes", "Frost", "Myrk"},
    {"Vradl", "Kozel", "Prelj", "Dobrav", "Zelan", "Mirov", "Stanj", "Brezn", "Lipav", "Hradz", "Sokal", "Ternj",
     "Velk", "Jasov", "Rovl", "Krupj"}};
const char* const kSilben_Hinten[4][16] = {
    {"brueck", "tal", "stedt", "wald", "hausen", "feld", "rode", "heim", "dorf", "bach", "burg", "au", "ingen", "horn",
     "kamp", "muehl"},
    {"na", "lia", "ssa", "rio", "vera", "dela", "mar", "ena", "ola", "ito", "anca", "ella", "osa", "uro", "ada", "ino"},
    {"vik", "heim", "by", "stad", "fjell", "holm", "dal", "sund", "nes", "vang", "rud", "berg", "aas", "lund", "strand",
     "moen"},
    {"ovo", "ice", "ina", "jev", "nik", "ava", "ec", "ov", "ograd", "any", "ik", "ovac", "enka", "ista", "opol",
     "jane"}};
const char* const kVereinsarten[4][8] = {{"FC", "SV", "TSV", "SC", "VfR", "SpVgg", "FV", "TuS"},
                                         {"CF", "CD", "UD", "SD", "AD", "CA", "RC", "UC"},
                                         {"IF", "IK", "BK", "FK", "SK", "IL", "FF", "BIK"},
                                         {"FK", "NK", "SK", "OFK", "HNK", "RK", "TJ", "MFK"}};

// The large system's shapes of a nation: its league sizes by level, its clubs
// and the levels whose clubs play its cup with the clubs outside the leagues
// (a cup of 128, or of 64 without the fourth level).
struct Gross_Form {
  int ebenen;
  int ligen[5];
  int vereine;
  int pokal_ebenen;
};
constexpr Gross_Form kFuenf_Ligen = {5, {18, 18, 20, 20, 20}, 128, 5};
constexpr Gross_Form kVier_Ligen = {4, {18, 18, 20, 20}, 128, 4};
constexpr Gross_Form kVier_Ligen_Kleiner_Pokal = {4, {18, 18, 20, 20}, 56 + 20 + 8, 3};

struct Nation_Vorlage {
  const char* name;
  const char* alias;
  const char* kuerzel;
  int sprache;
  const Gross_Form* gross;  // its leagues and clubs in the large system
};
// The first two are the normal system's nations. The large system stays
// within the team numbers the bank keeps balances for (BANK_TEAMS, the two
// pseudo teams included), so the last nation's cup is the smaller one.
// clang-format off
const Nation_Vorlage kNationen[8] = {
    {"Deutschland", "DEUTSCHLAND", "DE", 0, &kFuenf_Ligen}, {"Sudavien", "SUDAVIEN", "SV", 1, &kFuenf_Ligen},
    {"Valdorien", "VALDORIEN", "VD", 2, &kFuenf_Ligen},     {"Torvesien", "TORVESIEN", "TO", 3, &kFuenf_Ligen},
    {"Brakenland", "BRAKENLAND", "BK", 0, &kVier_Ligen},    {"Meridanien", "MERIDANIEN", "ME", 1, &kVier_Ligen},
    {"Skarnholm", "SKARNHOLM", "SH", 2, &kVier_Ligen},      {"Elvarien", "ELVARIEN", "EL", 3, &kVier_Ligen_Kleiner_Pokal}};
// clang-format on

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

Demo_Ligasystem bauen(Demo_Groesse groesse) {
  const bool gross = groesse == Demo_Groesse::Gross;
  const int nationen = gross ? 8 : 2;
  Demo_Ligasystem s;
  int nummer = 0;
  for (int nat = 0; nat < nationen; ++nat) {
    const Nation_Vorlage& v = kNationen[nat];
    Demo_Nation n;
    n.nummer = nummer++;
    n.name = v.name;
    n.alias = v.alias;
    n.kuerzel = v.kuerzel;
    n.sprache = v.sprache;
    s.nationen.push_back(n);
  }
  for (int nat = 0; nat < nationen; ++nat) {
    Demo_Nation& n = s.nationen[static_cast<std::size_t>(nat)];
    std::vector<int> groessen;
    int anzahl = 0;
    if (gross) {
      const Gross_Form& f = *kNationen[nat].gross;
      groessen.assign(f.ligen, f.ligen + f.ebenen);
      anzahl = f.vereine;
      n.pokal_ebenen = f.pokal_ebenen;
    } else {
      const int pro_liga = groesse == Demo_Groesse::Klein ? 4 : 18;
      groessen = {pro_liga, pro_liga};
      anzahl = 2 * pro_liga + (groesse == Demo_Groesse::Klein ? 0 : 28);  // 36 league clubs + 28 = a cup of 64
      n.pokal_ebenen = 2;
    }
    n.ligen.resize(groessen.size());
    // The second nation of a language takes the second half of its endings.
    const int haelfte = nat >= 4 ? 8 : 0;
    int liga = 0, in_liga = 0;
    for (int i = 0; i < anzahl; ++i) {
      const std::string ort = std::string(kSilben_Vorne[n.sprache][i % 16]) +
                              kSilben_Hinten[n.sprache][haelfte + (i / 16) % (gross ? 8 : 4)];
      const std::string name = std::string(kVereinsarten[n.sprache][(i * 3 + i / 8) % 8]) + " " + ort;
      while (liga < static_cast<int>(groessen.size()) && in_liga == groessen[static_cast<std::size_t>(liga)])
        ++liga, in_liga = 0;
      const int ebene = liga < static_cast<int>(groessen.size()) ? liga : -1;
      // The large system's clubs wear the normal system's crests in turn.
      const int wappen = gross ? 2 + (nummer - nationen) % 128 : nummer;
      Demo_Verein verein{nummer, name, Demo_Kurzname(ort), alias_von(name), nat, ebene, wappen};
      if (ebene >= 0) {
        n.ligen[static_cast<std::size_t>(ebene)].push_back(nummer);
        ++in_liga;
      } else {
        n.pokal.push_back(nummer);
      }
      s.vereine.push_back(verein);
      ++nummer;
    }
  }
  s.team_anzahl = nummer;
  return s;
}

}  // namespace

std::string Demo_Kurzname(const std::string& name) {
  constexpr std::size_t kPlatz = 9;
  return name.size() <= kPlatz ? name : name.substr(0, kPlatz - 1) + ".";
}

namespace {

// Club colours as clubs wear them: strong, few, and told apart at a glance.
// clang-format off
constexpr Demo_Farbe kKitFarben[12] = {
    {200, 30, 40},  {240, 240, 240}, {30, 70, 180},  {20, 130, 60}, {245, 200, 30}, {35, 35, 35},
    {110, 170, 230}, {240, 120, 20}, {130, 25, 50}, {20, 30, 90},  {110, 40, 150}, {150, 150, 155}};
// clang-format on
// Goalkeepers stand out from both teams.
constexpr Demo_Farbe kTorwartFarben[4] = {{245, 200, 30}, {40, 190, 90}, {150, 150, 155}, {240, 120, 20}};

bool gleich(Demo_Farbe a, Demo_Farbe b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

}  // namespace

Demo_Vereinsfarben Demo_Farben_Von(int wappen) {
  const unsigned n = static_cast<unsigned>(wappen) * 2654435761u;  // spreads neighbouring numbers
  const int erste = static_cast<int>((n >> 8) % 11);               // grey is never the first colour
  const int zweite = (erste + 1 + static_cast<int>((n >> 16) % 11)) % 12;
  int dritte = (zweite + 1 + static_cast<int>((n >> 20) % 10)) % 12;
  if (dritte == erste) dritte = (dritte + 1) % 12;
  int torwart = static_cast<int>((n >> 24) % 4);
  while (gleich(kTorwartFarben[torwart], kKitFarben[erste]) || gleich(kTorwartFarben[torwart], kKitFarben[zweite]))
    torwart = (torwart + 1) % 4;
  return {kKitFarben[erste], kKitFarben[zweite], kKitFarben[dritte], kTorwartFarben[torwart]};
}

const Demo_Ligasystem& Demo_Liga_System(Demo_Groesse groesse) {
  static const Demo_Ligasystem normal = bauen(Demo_Groesse::Normal);
  static const Demo_Ligasystem kleines = bauen(Demo_Groesse::Klein);
  if (groesse == Demo_Groesse::Gross) {
    static const Demo_Ligasystem grosses = bauen(Demo_Groesse::Gross);
    return grosses;
  }
  return groesse == Demo_Groesse::Klein ? kleines : normal;
}

int Demo_Wappen_Anzahl() { return Demo_Liga_System(Demo_Groesse::Normal).team_anzahl; }
