// What a player brings onto the pitch: the value of one of his fields at his
// line-up position in a team, lowered by a position away from his favourite
// one and by poor form.
#pragma once

#include <cstdint>

// The value of player field `code` as the player brings it in for `teamnr`:
// attributes of his own kind, a goalkeeper's strength where he is asked for
// something a keeper does not have, and a field player's stand-ins for the
// keeper's fields. Special attributes and the match exhaustion draw a little
// chance from the game's generator.
int32_t Spieler_Spiel_Staerke(int teamnr, int spnr, int code);

// Bits of Spieler_Staerke_Nach_Gruppen.
constexpr int SP_GRUPPE_KONDITION = 1;
constexpr int SP_GRUPPE_INTELLIGENZ = 2;
constexpr int SP_GRUPPE_TECHNIK = 4;
constexpr int SP_GRUPPE_FORM = 8;

// The sum of the three attributes of each chosen group (a keeper counts three
// times his strength per group); with SP_GRUPPE_FORM poor form takes up to a
// fifth off, and the form bit alone gives three times the form.
int32_t Spieler_Staerke_Nach_Gruppen(int spnr, int maske);

// The attribute numbers (9..23) of the player's special attributes above 75
// that his line has, best first (experience counts a third of its 0..299);
// at most `max` go into `aus`. Returns how many there are, at most `max`.
int Spieler_Beste_Attribute_Ermitteln(int spnr, int32_t* aus, int max);
