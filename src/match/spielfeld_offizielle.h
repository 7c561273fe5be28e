// The actors who do not play: the referee follows the ball, the linesmen keep
// level with the offside line, the substitutes sit on the bench or warm up
// beside it, the coaches sit on their seats; and at the end of a half every
// player walks off the pitch.
#pragma once

#include <cstdint>

struct Spielfeld;

// A third linesman, handled like the two on the touch lines.
constexpr int32_t AKTEUR_LINIENRICHTER_3 = 36;

// The referee (actor 32) keeps a little away from where the ball will be in a
// second, never inside a penalty area in x. Also releases the hold of his
// whistle, so that a restart can start.
void Spielfeld_Schiedsrichter_Steuern(Spielfeld* s, int32_t akteur);

// A linesman (actor 33 on the near touch line for x up to L/2, 34 and 36 on
// the far one for the other half) runs level with the offside line; without
// a line he stands 10 m from the halfway line.
void Spielfeld_Linienrichter_Steuern(Spielfeld* s, int32_t akteur);

// Where a substitute on bench place `platz` of side `seite` warms up: along
// the touch line away from the halfway line, and nearer the pitch.
void Spielfeld_Aufwaermpunkt(int32_t seite, int32_t platz, int32_t* aus_x, int32_t* aus_y);

// A player on the bench (0..31). With `aufstellen` he sits down on his bench
// place at once; otherwise a substitute due to come on warms up, and one who
// is not goes back to his place.
void Spielfeld_Ersatzspieler_Steuern(Spielfeld* s, int32_t akteur, bool aufstellen);

// A coach (actor 49 for side 0, 50 for side 1) sits on the last bench place
// of his side: with `aufstellen` at once, else he walks there.
void Spielfeld_Trainer_Steuern(Spielfeld* s, int32_t akteur, bool aufstellen);

// At the end of a half: the ball goes back to the centre spot, and player
// `akteur` (0..31) walks off behind the near touch line, where he is put out
// of sight.
void Spielfeld_Spieler_Abgang(Spielfeld* s, int32_t akteur);
