// The draw of a knock-out round shown to the players: the clubs appear as
// numbered balls in batches of eight, are drawn one by one into their pairs
// (every second one after the player's click; a right click runs to the end
// of the batch), and the pairings are listed at the end, all under a drum roll. Where the
// competition gives an amateur club drawn second the home right, the pair
// says so.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Bitmap;

struct Auslosung_Paar {
  int heim = -1, gast = -1;
  bool tausch = false;  // the home right passes to the amateur club drawn second
};

// The pairs of the competition's (a stage or group) match day being prepared.
std::vector<Auslosung_Paar> Auslosung_Paare(int32_t wettbewerb);
// Whether the home right of a drawn pair passes to the second club.
bool Auslosung_Heimrecht_Tausch(int32_t wettbewerb, int heim, int gast);
// A batch's ball numbers: even for even places, odd for the others, no two
// alike, below 2 * anzahl; from the runtime library's generator, so that the
// game's own sequence stays untouched.
std::vector<int> Auslosung_Kugeln(int anzahl);

// A club of a group stage and its group (0-based).
struct Auslosung_Gruppenplatz {
  int team = -1;
  int gruppe = -1;
};
// The clubs of every group of the stage from its first group on, in the
// order the group draw shows them: one from each group in turn.
std::vector<Auslosung_Gruppenplatz> Auslosung_Gruppen(int32_t erste_gruppe);

// Shows the draw of the competition's stage from its first group on: the
// pairs of a knock-out round, else the groups; 1 when the screen could be
// opened.
int Auslosung_Zeigen(int32_t wettbewerb, int stufe);

// A club's name, with ", Amat." (short) or ", Amateur" behind it when it
// plays as an amateur club in its competition.
std::string Team_Name_Amateur(int team, bool kurz);
// The draw's sound: the drum roll of the screens' resource file.
constexpr int AUSLOSUNG_SOUND = 3731;
// The draw's backdrop, a page-sized picture of the screens' resource file.
constexpr int AUSLOSUNG_BILD = 5091;
// Whether the draw's sound was started and not yet stopped (only while a
// draw is up).
bool Auslosung_Klingt();
// What the last draw showed, for whoever looks after it.
const std::vector<Auslosung_Paar>& Auslosung_Letzte();

// A club's information block, drawn into `ziel` with its top left at (x, y):
// the crest, the head of its manager when a human runs it, and beside them,
// centred, the name (with the amateur suffix), its place in its base
// competition ("%d. Platz in %s") and that competition with its group in
// parentheses. The block is TEAM_INFO_BREITE x TEAM_INFO_HOEHE pixels; its
// texts are white and it draws no background, so the help panel can give it
// a shadow. A bad club number draws nothing.
constexpr int TEAM_INFO_BREITE = 200, TEAM_INFO_HOEHE = 50;
void Team_Info_Text(Bitmap* ziel, int team, int x, int y);
