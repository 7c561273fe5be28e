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
// The same for `anzahl` fields of one player in turn, into aus[0..anzahl):
// each value, draw and all-rounder gain as those calls one after the other
// give them, with what all fields read alike read once.
void Spieler_Spiel_Staerken(int teamnr, int spnr, const int* codes, int anzahl, int32_t* aus);

// After a match a player may lose some of his match exhaustion value (player
// code 83): `alter` is his value 56 (his age) and `wert` his value 83 as the
// caller read them; `erzwingen` applies the change without the draw. How likely
// the change is depends on his strength and stamina against his agility and
// dribbling, and on his age. `team` is not used.
void Spieler_Form_Nach_Spiel(int32_t team, int32_t spnr, int32_t alter, int32_t wert, bool erzwingen);

// Raises player value `code` of player `spnr` (of club `team`) by `betrag`,
// clamped to 0..99. A value that reaches 75 from below becomes 99 and wins
// the player attribute number `attribut`: noted as its number + 1 in
// `vermerk` when given (a match reports it afterwards), else announced at once.
void Spieler_Wert_Steigern(int code, int32_t attribut, int32_t team, int32_t spnr, int32_t betrag, uint8_t* vermerk);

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
