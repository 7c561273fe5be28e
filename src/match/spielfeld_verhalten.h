// What the players' think routines have in common: where a player can reach
// the moving ball and how high it is there, which header or overhead kick fits
// a ball in the air, which save fits a goalkeeper, keeping a point on the
// pitch, starting the offside trap, a place in the centre circle, and the
// bench places beside the pitch.
// Centimetres, cm/s and seconds; the ball's time stamps are milliseconds.
//
// Actor and player record of a player share their index (0..31), so the
// routines that need both take the one index.
#pragma once

#include <cstdint>

struct Spielfeld;
struct Spielfeld_Akteur;

// Where player `akteur` (his record `a`) meets the ball, running at *tempo,
// when he is nearer to it than `radius`. *abstand is his distance to the ball;
// it becomes his distance to the ball's look-ahead point when that is nearer
// and on the pitch. The result is the distance he runs to the meeting point,
// -1 when it is out of his radius or he cannot get there; then the point is
// the look-ahead point (and nothing is written beyond the radius). *hoehe is
// the ball's height there, and *tempo the speed to run at when he has to wait
// for a high ball to come down.
int32_t Spielfeld_Ballannahme_Punkt(Spielfeld* s, int32_t akteur, Spielfeld_Akteur* a, float* abstand, float* tempo,
                                    float* aus_x, float* aus_y, float* hoehe, float radius);
// The distance *abstand becomes in Spielfeld_Ballannahme_Punkt, without the
// search: `abstand`, or the distance of `a` to the ball's look-ahead point
// when that is nearer and on the pitch.
float Spielfeld_Ballannahme_Abstand(const Spielfeld* s, const Spielfeld_Akteur* a, float abstand);
// Whether asking player `akteur` for his meeting point may mark opponents
// near him (a ball in the air that he would jump for against them). When it
// cannot, the point only reads the match, and a caller may ask for it later,
// as long as the ball, the player and the match's chaser stay as they were.
bool Spielfeld_Ballannahme_Markiert(const Spielfeld* s, int32_t akteur);

// The ball's height where a player who runs the distance `strecke` at *tempo
// meets it. A ball above `hoehe_max` there (or a high ball very near, whose
// *hoehe passed in is above 2.10 m) is taken where it comes down to that
// height: the point, the height and the speed follow it, or the point becomes
// the ball's look-ahead point when he cannot be there in time.
void Spielfeld_Ball_Flughoehe(Spielfeld* s, Spielfeld_Akteur* a, float strecke, float* tempo, float hoehe_max, float* x,
                              float* y, float* hoehe);

// When the ball in flight is above `hoehe_max` at time `zeit` (seconds since its
// flight started, `flugzeit` of which have passed), the time it comes down to
// that height; the player `a` then has to be there: the point, the height
// (hoehe_max) and the speed he needs (at least 5 km/h) are written, or -1.0
// when he is too late. Otherwise `zeit`, and nothing changes. Works on the
// match module's current ball.
float Spielfeld_Ball_Abfangzeit(const Spielfeld_Akteur* a, float zeit, float flugzeit, float hoehe_max, float* tempo,
                                float* x, float* y, float* hoehe);

// Keeps a point half a metre inside the lines; any negative value, and -0,
// goes to the lower bound.
void Spielfeld_Punkt_Begrenzen(float* x, float* y);

// The contact action of player `akteur` for a ball that is `versatz` to the
// side of him and `hoehe` high in `zeit` seconds: "SEITEN FALL ZIEHER" (only
// with `fallrueckzieher` and nobody near him), "KOPFBALL" or "FLUKOPFBALL",
// the first that fits; -1 when none does.
int32_t Spielfeld_Ballkontakt_Waehlen(Spielfeld* s, int32_t akteur, float versatz, float hoehe, float zeit,
                                      bool fallrueckzieher);

// The save of goalkeeper `akteur` for a ball `abstand` beside him, `hoehe` high,
// in `zeit` seconds: the first of his catches, parries and dives whose reach,
// timing, height and ball speed fit; -1 when none does. Choosing a catch
// clears the match's keeper-ready byte.
int32_t Spielfeld_Torwart_Abwehr_Waehlen(Spielfeld* s, int32_t akteur, float abstand, float hoehe, float zeit);

// The defenders of `seite` who answer their side's trap tactic step up: each
// one behind the defenders' line (or, unless the side plays all-out, on his way
// there) thinks again, unless something keeps him busy. The trap is on.
void Spielfeld_Abseitsfalle_Starten(Spielfeld* s, int32_t seite);

// A point drawn in the square around the centre spot until it lies in the
// centre circle, where the players wait during a penalty shoot-out. The draws
// are bounded; should all miss, the last one stands.
void Spielfeld_Mittelkreis_Punkt(float* aus_x, float* aus_y);

// Eight places a side on the bench, outside the near touch line; the last is
// the coach's seat.
constexpr int SPIELFELD_BANKPLAETZE = 8;
constexpr int BANKPLATZ_TRAINER = 7;
// The point of bench place `platz` (0..7) of `seite`; a bad place or side
// gives place 0 of side 0.
void Spielfeld_Bankplatz_Punkt(int32_t seite, int32_t platz, int32_t* aus_x, int32_t* aus_y);
// Player `spieler` (0..31) gets the lowest place of his side that no other
// player sitting on the bench holds, place 0 when all are held, and the point
// of it.
void Spielfeld_Bankplatz_Vergeben(Spielfeld* s, int32_t spieler, int32_t* aus_x, int32_t* aus_y);
