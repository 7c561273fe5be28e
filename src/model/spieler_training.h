// The daily training effect: what the clubs' training plans, the players' form
// and their exhaustion do to their attributes, and the form's own drift.
#pragma once

#include <cstdint>

// One day of training for every club (day of the year 0..364). Clubs that
// play in no competition only get fresh exhaustion values.
void Spieler_Training_Auswirken(int32_t jahrestag);

// The occupied individual-training places of the field kinds (`feld`) or of
// the goalkeeper kinds; 0 for a club without a table. The training screen
// shows it, the day's training lets more than four tire the players.
int Spieler_Training_Einzel_Anzahl(int team, bool feld);

// The name of attribute number 0..28 in messages ("" outside).
const char* Spieler_Attribut_Name(int attr_nr);
// Tells the manager of `teamnr` that his player has gained a special attribute.
void Spieler_Neues_Attribut_Melden(int teamnr, int spnr, int attr_nr);
