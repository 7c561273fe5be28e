// The competition configuration file "wettbewerb.cfg": one block of commands per
// record of the competition table, started by NEUER_WETTBEWERB.
//
// Value forms of the list commands (items are numbers, "#ALIAS" from the alias
// file, "JA"/"NEIN", or for references to other competitions their
// IDENTIFIKATION names after "#", "NIX" for none):
//   QUALI_FUER          #A,#B,NIX,...  one target per table place from place 0;
//                       each line fills the next of the five qualification lists
//   STARTTEILNEHMER     team,team,...  appended to the entrants (several lines allowed)
//   AUFFUELL_MIT_TEAMS  lowest,highest,count   one fill entry per line
//   QUALI_LAND          country,places         one entry per line
//   WER_GEGEN_WEN       position,position,...  appended to the pairing bytes
//   RUNDENTEXT          a round keyword; the n-th line names round n
//   WOCHENTAG           a weekday name (SAMSTAG .. FREITAG) or its number 0..6
#pragma once

#include <cstdint>

constexpr int WETTBEWERB_BEFEHLE = 57;
extern const char* const Wettbewerb_Befehl_Namen[WETTBEWERB_BEFEHLE];
constexpr int WETTBEWERB_RUNDENTEXTE = 13;
extern const char* const Wettbewerb_Rundentext_Namen[WETTBEWERB_RUNDENTEXTE];
extern const char* const Wettbewerb_Rundentext_Texte[WETTBEWERB_RUNDENTEXTE];
extern const char* const Wettbewerb_Wochentag_Namen[7];
// The configuration version this program reads.
constexpr int WETTBEWERB_CONFIG_VERSION = 200;
// The longest match a competition may set: minutes and event minutes are bytes.
constexpr int WETTBEWERB_MAX_SPIELDAUER = 200;

// The pre-scan of the game set-up: checks the file and returns the highest team
// number it refers to, -1 when an alias stays unresolved.
int32_t Wettbewerb_Config_Lesen(int set, int alias_set);
// Reads the file of the set into the competition table. A block without
// IDENTIFIKATION makes it read the default set (set 0) instead; the same fault
// there ends the program.
void Wettbewerb_Config_Befehle_Lesen(int set, int alias_set);
// The alias name (IDENTIFIKATION) of a record as read from the file; "" when none.
const char* Wettbewerb_Config_Alias(int index);
