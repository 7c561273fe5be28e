// What the match records hand on to the player statistics when a match starts.
#pragma once

// Books the appearance of every player of `team` in the line-up of the stored
// match `lock` (an international one when its competition takes clubs from
// more than one country), and an empty minutes slot for every player of the
// club who is neither in the line-up nor on the bench; those may also shed
// some match exhaustion.
void Spiele_Spieler_Statistik_Eintragen(int lock, int team);
