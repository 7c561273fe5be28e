// The player search of the transfer market: which players a manager's search
// shows. Simple filters (contracts running out, watched players, players with
// his own offer, released players, players with an offer) and up to four
// search positions ("Suchpositionen"): each a zone of the 27 x 17 pitch grid
// in which the wanted player's favourite position must lie (or the goal, for
// a goalkeeper), with an age and a strength range. A player is shown when he
// passes the simple filters and at least one active search position.
//
// The filter buttons are the manager's own (his icon block), the search
// positions the four search profiles of his club's record; both travel in
// the save game with their owners.
#pragma once

#include <cstdint>

// The filter buttons (and the manager's icon-block entries of the same number).
constexpr int SUCHE_ICON_NUR_EIGENE = 1348;
constexpr int SUCHE_ICON_VEREIN = 1349;  // word: the chosen club
constexpr int SUCHE_ICON_TRANSFERMARKT = 1350;
constexpr int SUCHE_ICON_LIGA = 1351;     // word: the chosen league, 0xFFFF all
constexpr int SUCHE_ICON_VERTRAG = 1352;  // word: the limit in months
constexpr int SUCHE_ICON_FREIGEGEBEN = 1354;
constexpr int SUCHE_ICON_ANGEBOT = 1355;
constexpr int SUCHE_ICON_EIGENES_ANGEBOT = 1356;
constexpr int SUCHE_ICON_BEOBACHTET = 1357;

constexpr int SUCHE_POSITIONEN = 4;
// The goal's grid value: a goalkeeper's favourite position.
constexpr int SUCHE_TOR = 459;
// An age maximum of 42 means no upper limit.
constexpr int SUCHE_ALTER_OFFEN = 42;

struct Suche_Position {
  int alter_min = 16, alter_max = SUCHE_ALTER_OFFEN;
  int staerke_min = 1, staerke_max = 999;
  int ecke_1 = 0, ecke_2 = 0;  // grid cells row x 17 + column
  bool torwart = false, aktiv = false;
};

struct Suche_Filter {
  int vertrag_monate = -1;  // -1: the expiring-contract filter is off
  bool nur_beobachtet = false, nur_eigenes_angebot = false;
  bool nur_freigegeben = false, nur_mit_angebot = false;
  Suche_Position position[SUCHE_POSITIONEN];
};

// What the filter asks of a player.
struct Suche_Kandidat {
  bool vereinslos = false;  // on the transfer market
  int vertrag_monate = 0;
  bool beobachtet = false, eigenes_angebot = false;
  bool freigegeben = false, fremdes_angebot = false;
  int alter = 0, staerke = 0;
  int lieblingsposition = 0;
};

// The predicate, in this order: expiring contracts, watched only, own offer
// only, released or offered, search positions.
bool Spieler_Suche_Zeigen(const Suche_Filter& filter, const Suche_Kandidat& spieler);
// Whether one search position accepts the player.
bool Spieler_Suche_Position_Passt(const Suche_Position& position, const Suche_Kandidat& spieler);

// The manager's filter: his buttons and his club's search profiles.
Suche_Filter Spieler_Suche_Filter_Lesen(int aktiv_team);
// The player `spnr` of club `team` as the active team sees him.
Suche_Kandidat Spieler_Suche_Kandidat_Lesen(int aktiv_team, int team, int spnr);
// Both together: whether the active team's search shows the player.
bool Spieler_Suche_Filter(int aktiv_team, int team, int spnr);
