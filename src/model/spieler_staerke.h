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
