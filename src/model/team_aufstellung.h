// A club's line-up as the assistant builds it, the managers' stored line-ups,
// and a random club of a kind.
#pragma once

#include <cstdint>
#include "records/haken.h"

struct Manager_Aufstellung;

// Kinds of Team_Zufall_Nach_Flags (those of Team_Ist_Auswaehlbar).
constexpr int TEAM_AUSWAHL_MANAGER = 4;
constexpr int TEAM_AUSWAHL_COMPUTER = 8;
constexpr int TEAM_AUSWAHL_ALLE = 16;

// Stored line-up `aufstnr` (0..5) of memory A (modus 0) or B (modus 1) of the
// club's manager; null (logged) for a bad request or a club without manager.
Manager_Aufstellung* Team_Aufstellungsarray(int modus, int aufstnr, int teamnr);
// The assistant builds the club's line-up now; `wert` are the request bits of
// the line-up assistant (ASSI_ANFRAGE_*).
void Team_Aufstellung_Melden(int teamnr, int wert);
// Before a match, in two parts that leave each other alone: the line-up's
// gaps are filled in the line-up group `ort` (0 home, 1 away; reads and sets
// only the club's own records and its players', draws only from the
// assistant's side sequence), and the tactics
// assistant sets the match's tactics against the opponent `gegner` at `ort`
// (0 home, 1 away; nothing without an opponent): it sets only the club's own
// tactics, reads both squads' strength, which neither part changes, and draws
// from the thread's stream.
void Team_Vor_Spiel_Aufstellung(int teamnr, int ort);
void Team_Vor_Spiel_Taktik(int teamnr, int gegner, int ort);
// A random ordinary club of the kind (TEAM_AUSWAHL_*) other than `ausser`, -1 when there is none.
int Team_Zufall_Nach_Flags(int flags, int ausser);
