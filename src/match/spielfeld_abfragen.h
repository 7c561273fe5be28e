// Small operations over the day's running matches: which of them concern the
// human managers, the lowest running minute, the adjustment of the players'
// match values to the strength ratio before the matches run, the match
// options of a day, view modes, counters and the exhaustion a match leaves.
//
// Every operation that takes a game handle looks the match up in the list of
// running matches and does nothing (false, 0) for a handle not in it or while
// the match module is not initialised.
#pragma once

#include <cstdint>

struct Spielfeld;

// The expected strength ratio (per cent) of a side by its playing attitude 0..4.
constexpr int32_t SPIELFELD_HALTUNG_ERWARTUNG[5] = {130, 110, 100, 90, 50};

// Walks the running matches in order while fewer than `max` are collected:
// those shown in the 2-D scene and, unless `nur_gezeigte`, those of a human
// manager's club; their game handles go into `spiele` (may be null). 0 when no
// match is shown in the scene.
int Spiele_Mit_Manager(int32_t* spiele, int max, bool nur_gezeigte);
// Up to `max` game handles of the active, unfinished matches of human
// managers' clubs whose half is not whistled; the count.
int Spiele_Laufende_Sammeln(int32_t* spiele, int max);
// The lowest minute among the unfinished matches, kept between calls (and
// returned unchanged when no match is unfinished). The results viewer runs on
// the day's clock instead (an unseen match's own counter runs behind it); a
// view that must show the slowest running match may call it.
int32_t Spiele_Min_Minute();
// Every running match's player values follow the strength ratio of the sides
// and their playing attitude.
void Spiele_Staerke_Verhaeltnis();
// The factor (per cent) by which a side's match values move: its attitude
// `haltung` (clamped to 0..4), its strength against the other's `gegner` with
// the home bonus, its morale, and the draw `r` (20..30) that decides a small
// excess.
int32_t Spielfeld_Staerke_Faktor(int haltung, int32_t staerke, int32_t gegner, int32_t moral, bool heim, int32_t r);

// The key code the global key handler hands over while matches run.
void Spielfeld_Startzeit(uint8_t taste);
// The exhaustion a match leaves side `seite`'s players who took part in it
// (on the pitch at its end, or for some minutes of it), more in lower
// leagues. Those who sat it out rest.
void Spielfeld_Team_Form_Anheben(const Spielfeld& s, int seite);
// Global options 7, 8, 6 and 9 into the match options; the steps per match
// minute from option 2 to the match day.
void Spielfeld_Optionen_Uebernehmen();
// The day's matches are over: the results viewer may close. False when the
// module is not initialised.
bool Spielfeld_Schnelllauf_Setzen();
bool Spielfeld_Ansicht_Setzen(int32_t spiel, uint8_t ansicht);
void Spielfeld_Zaehler_Erhoehen(int32_t spiel);
