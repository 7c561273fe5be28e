// The tactics assistant: the club's match tactics against an opponent, its
// basic tactics from the squad, its effort in the next match, and (as the
// training assistant) the weekly training plan. Computer clubs count as having
// such an assistant, so these routines set their tactics and training too.
// Each routine does nothing for a club without an assistant for its task.
#pragma once

#include <cstdint>

constexpr int TAKTIK_EINSTELLUNGEN = 8;  // settings of three options each, 0..2
constexpr int TAKTIK_OPTIONEN = 3;
constexpr int TRAINING_ARTEN = 14;  // field-player training kinds of the weekly plan
constexpr int TRAINING_EINHEITEN_MAX = 5;

// The match tactics against `gegner` at `ort` (0 home, 1 away): `modus` -1
// derives the approach from the strength difference, 0..4 gives it (0 and 1
// defensive, 2 as they are, 3 and 4 attacking).
void Assis_Setze_Spiel_Taktik(int team, int gegner, int ort, int modus);
// The basic tactics from the attributes and favourite places of the eleven.
void Assis_Setze_Basis_Taktik(int team);
// The weekly training plan from the squad's training exhaustion.
void Assis_Wochenplan_Setzen(int team);
// The effort for the next match, from the match day's value.
void Assi_Einsatz_Setzen(int team, int spieltag);
// The assistant's choice between options `erste` and `zweite` of one setting by
// the club's familiarity table (3 bytes per setting); an able assistant seldom
// errs. Option 1 for a setting or option outside the table or without a table.
int Assi_Taktik_Wahl(const uint8_t* tabelle, int einstellung, int erste, int zweite, int faehigkeit);
