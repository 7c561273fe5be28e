// The transfer market seen from the clubs: the computer clubs' priority list
// of wanted players, the market's players fitted to those wishes at game
// start, their spread over the league systems after every season, and the
// start line-ups of every club.
#pragma once

#include <cstdint>

// Rebuilds the priority list (Teamspieler_Zeiger 322): every active search
// profile of an ordinary club with a transfer assistant that holds no player
// yet, by its priority, highest first; profiles of equal priority keep the
// order in which they were found. The list holds 255 entries.
void Team_Transfer_Prioritaeten();
// Frees every computer club's search profile that holds the player.
void Team_Suchprofil_Loeschen(int teamnr, int spnr);

// Game start: the first market players are made to the wishes of the priority
// list, every other one gets the league system of a random wish.
void Team_Init_Transfermarkt();
// Game start: per league system its players (clubs and market) and its clubs'
// average strength.
void Team_Init_Wettbewerbsstrukturen();
// After a season: market players move between league systems until each holds
// as many as it did at game start, as far as the market allows.
void Team_Check_Transfermarkt_Nach_Saisonende();
// Game start: line-ups and basic tactics of every club, then the market, the
// players' league systems and the league systems' structures.
void Team_Startaufstellungen_Berechnen();
