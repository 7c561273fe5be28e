// A club through the seasons: its league numbers and season values at the
// start of a season, the prize money, financial strength and premiums at its
// end, and the contracts of all players when a game is set up.
#pragma once

#include <cstdint>

// The eight premiums a club promises its players (Team_Zeiger 809, 8 amounts).
enum Team_Praemie : int {
  PRAEMIE_MEISTERSCHAFT = 0,
  PRAEMIE_VIZEMEISTERSCHAFT = 1,
  PRAEMIE_INTERNATIONAL_ERREICHT = 2,
  PRAEMIE_NICHTABSTIEG = 3,
  PRAEMIE_NATIONALER_POKAL = 4,
  PRAEMIE_INTERNATIONALER_POKAL = 5,
  PRAEMIE_PUNKT = 6,
  PRAEMIE_SIEG = 7,
};
constexpr int TEAM_PRAEMIEN_ANZAHL = 8;

// How a club ended the season (Saison_Preisgelder).
constexpr int SAISON_NORMAL = 0;
constexpr int SAISON_AUFSTEIGER = 1;
constexpr int SAISON_ABSTEIGER = 2;

// The season values of one club (or, with -1, of every club): its league
// number (team field 191) is `liga` or, with -1, its base league; its league
// system (192) the root of that league; the premiums and the youth-work amount
// start from nothing.
void Team_Saisonstart_Werte(int teamnr, int32_t liga);
// Every club's league number and league system as the competitions say,
// leaving its season values alone.
void Team_Wettbewerb_Zuordnen();
// Every player of the clubs of each played league system belongs to that system.
void Team_Liga_Spielerwerte_Setzen();

// The season's end for one club (-1: every club): its financial strength
// follows its league level and its place; a manager's club receives the
// prize money with its text, a relegated one a text and no money, and the
// transfer locks of its players fall to a third.
void Saison_Preisgelder(int teamnr, int status);
// The prize money of the club's league place; `basis` (when given) receives
// the part that depends on the league level and the difficulty.
int32_t Saison_Tabelle_Platz(int teamnr, int32_t* basis);
// Pays premium `nr` of the club's premium table to each of its players.
void Team_Schuette_Praemie_Aus(int teamnr, int nr);

// Game set-up: every player of a club, of the transfer market and of the
// youth team gets a contract of fitting length and the salary he asks for it.
void Team_Computer_Spieler_Variieren();
