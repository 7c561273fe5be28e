// The demo league systems: the normal one (two fictional nations, each with two
// leagues and the clubs that only play in the national cup), the small one for
// fast tests, and the large one (eight nations with four or five levels each,
// 980 clubs) that shows how the game copes with a real player's
// installation. Team numbers are fixed here once, so that the team file and the
// competition file agree: the nation teams come first (never clubs), the clubs
// follow nation by nation, league by league, then the cup clubs. Pseudo teams
// (transfer market, youth) come after Demo_Liga_System().team_anzahl.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum class Demo_Groesse { Klein, Normal, Gross };

// A name as the record's short name holds it (nine characters): whole when
// it fits, else shortened to its first eight and a dot, as a reader takes a
// short name ("Arvenbru."), never cut off in mid-word.
std::string Demo_Kurzname(const std::string& name);

struct Demo_Verein {
  int nummer;
  std::string name;
  std::string kurzname;
  std::string alias;  // the name in the alias file, "#ALIAS" in configuration files
  int nation;         // index into nationen
  int liga;           // level, 0 the first league; -1 cup clubs only
  int wappen;         // crest number (also picks the club colours)
};

struct Demo_Nation {
  int nummer;        // team number of the nation team
  std::string name;  // "Deutschland" for the first
  std::string alias;
  std::string kuerzel;                  // suffix of the competition aliases ("DE", ...)
  int sprache;                          // which invented syllables its places and people are made of
  std::vector<std::vector<int>> ligen;  // team numbers per level, best first
  int pokal_ebenen = 0;                 // the levels whose clubs play the national cup, from the first
  std::vector<int> pokal;               // cup clubs outside the leagues
};

struct Demo_Ligasystem {
  std::vector<Demo_Nation> nationen;
  std::vector<Demo_Verein> vereine;  // vereine[i].nummer == first club number + i
  int team_anzahl = 0;               // nation teams and clubs
};

const Demo_Ligasystem& Demo_Liga_System(Demo_Groesse groesse);

// The competitions' picture numbers (GRAFIK_NUMMER): leagues 0..4 by level,
// the national cup 5, the friendlies 6 (the game sets it), the international
// stages 7..10. Each has its logo and its season-end picture.
constexpr int DEMO_POKAL_GRAFIK = 5;
constexpr int DEMO_INT_GRAFIK = 7;
constexpr int DEMO_GRAFIK_ANZAHL = 11;

// A team's colours (0..255 per component), the same for its kit in the team
// file, its crest and its shirts: the shirt, the second and third colours and
// the goalkeeper's shirt, which always differs from the shirt. Looked up by
// crest number, so that a kit always matches its crest.
struct Demo_Farbe {
  uint8_t r, g, b;
};
struct Demo_Vereinsfarben {
  Demo_Farbe hemd, zweite, dritte, torwart;
};
Demo_Vereinsfarben Demo_Farben_Von(int wappen);

// The crests the resource catalogue holds: one per team of the normal system.
int Demo_Wappen_Anzahl();
