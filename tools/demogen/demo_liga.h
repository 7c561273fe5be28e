// The demo league system: two fictional nations, each with two leagues and the
// clubs that only play in the national cup. Team numbers are fixed here once,
// so that the team file and the competition file agree: 0 and 1 are the two
// nation teams (never clubs), the clubs follow nation by nation, league by
// league, then the cup clubs. Pseudo teams (transfer market, youth) come after
// Demo_Liga_System().team_anzahl.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Demo_Verein {
  int nummer;
  std::string name;
  std::string kurzname;
  std::string alias;  // the name in the alias file, "#ALIAS" in configuration files
  int nation;         // index into nationen
  int liga;           // 0 first league, 1 second league, -1 cup clubs only
};

struct Demo_Nation {
  int nummer;            // team number of the nation team
  std::string name;      // "Deutschland" for the first
  std::string alias;
  std::string kuerzel;   // suffix of the competition aliases ("DE", ...)
  std::vector<int> ligen[2];  // team numbers of the two leagues, best first
  std::vector<int> pokal;     // cup clubs outside the leagues
};

struct Demo_Ligasystem {
  std::vector<Demo_Nation> nationen;
  std::vector<Demo_Verein> vereine;  // vereine[i].nummer == first club number + i
  int team_anzahl = 0;               // nation teams and clubs
};

// The normal set (18 clubs per league) or the small one for fast tests.
const Demo_Ligasystem& Demo_Liga_System(bool klein);

// A team's colours (0..255 per component), the same for its kit in the team
// file, its crest and its shirts: the shirt, the second and third colours and
// the goalkeeper's shirt, which always differs from the shirt.
struct Demo_Farbe {
  uint8_t r, g, b;
};
struct Demo_Vereinsfarben {
  Demo_Farbe hemd, zweite, dritte, torwart;
};
Demo_Vereinsfarben Demo_Farben_Von(int team);
