// The match attitude that computer-run clubs take from the state of their tie
// while their match runs: it sets the match object's tactics, so it stands
// with the match day above the competition's rules.
#pragma once

#include <cstdint>

struct Spielfeld;

// The eight tactic settings of a side that an attitude level sets.
constexpr int WETTBEWERB_HALTUNG_EINSTELLUNGEN = 8;
constexpr int WETTBEWERB_HALTUNGEN = 5;  // attitude levels 0 (holding on) .. 4 (all out)
// The event word of a change of tactics in the match object's event slot.
constexpr uint32_t WETTBEWERB_TAKTIK_EREIGNIS = 0x400000;

// The attitude of the computer-run sides of a running match from the state of
// their tie (or of the match itself while a knock-out tie is open): level and
// commitment, the level's tactic settings, and a tactics event when anything
// changed. False without the competition or the match object.
bool Wettbewerb_Haltung_Setzen(int32_t id, int spieltag, int paarung, int heim, int gast, int minute,
                               int gesamt_minuten, Spielfeld* spiel);
