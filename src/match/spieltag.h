// The match day: every match of one game day, from the referees, the weather
// and the line-ups through the common match clock to the booked results.
//
// The game loop sets it up when a day brings matches (Spieltag_Init), prepares
// the matches (forfeits, crowds, match objects), calls Spieltag_Run once per
// pass while they run, restarts them after each break (Spieltag_Vorbereiten)
// and closes the day with Spieltag_Ergebnisse and Spieltag_Exit. The match
// engine steps every match; the match day keeps one clock for all, decides at
// the end of each half what follows (break, extra time, penalty shoot-out,
// end), adds the random cards and chances of the matches nobody watches and
// plays their shoot-outs.
//
// The day's matches hang in a list with one element per competition playing
// today: its game count, its period counter (0 = first half), the lock ids of
// its games in the match records and one running state per game.
#pragma once

#include <cstdint>
#include "match/haken.h"

struct Disk_Datei;
struct Spielfeld;

// Running states of a game.
constexpr int32_t SPIELTAG_LAEUFT = 0;
constexpr int32_t SPIELTAG_PAUSE = 1;  // the end of a half is reached
constexpr int32_t SPIELTAG_BEENDET = 2;
constexpr int32_t SPIELTAG_ELFMETER = 3;  // in a penalty shoot-out

// Steps per match minute: 35..280, 70 by default.
constexpr int32_t SPIELTAG_SCHRITTE_MIN = 35;
constexpr int32_t SPIELTAG_SCHRITTE_MAX = 280;
constexpr int32_t SPIELTAG_SCHRITTE_STANDARD = 70;
// A side with fewer players in its line-up does not play.
constexpr int SPIELTAG_MIN_SPIELER = 8;
// Engine steps' worth of clock after the last match, for the views to finish.
constexpr int32_t SPIELTAG_AUSLAUF = 175;

// Sets up the day of today's competitions (an open day is closed first): the
// match engine, each competition's locked games, referees, weather and the
// line-ups. `flag` is not used.
void Spieltag_Init(const int32_t* wettbewerbe, int anzahl, int flag);
// Referees, weather and the pre-match preparation of every game, then the
// line-ups of every computer club. The referees draw from the game's stream
// in the matches' order; each match's weather from a stream of its own (a day
// word and the match's place in its fixtures); the clubs' tactics and line-ups
// run side by side, each club from a stream of its own.
void Spieltag_Aufbauen();
// Every game's event block reserved and its score 0:0.
void Spieltag_Ereignisse_Abschliessen();
// Forfeits, venue, pre-match texts, view choice and the match objects.
void Spieltag_Spiel_Vorbereiten(int flag);
// One pass of the running day; true while it must be called again.
bool Spieltag_Run(int8_t flag);
// The restart after a break; true when any game plays on.
bool Spieltag_Vorbereiten();
// The results: reports, records, tables, statistics, morale, bonuses and the
// line-ups of the next match; then each competition closes its match day.
void Spieltag_Ergebnisse();
// Unlocks every game, frees the lists and ends the match engine.
void Spieltag_Exit();
bool Spieltag_Initialisiert();

// Values outside 35..280 are ignored. The step factor (70 / steps) follows.
void Spieltag_Set_Schritte_Pro_Minute(int32_t schritte);
// With nobody looking at the day between its passes (no screen, no ticker, no
// keys), a pass plays the unseen matches' steps up to the minute's last in
// one go, each match's in a row; what the day keeps ends the same.
void Spieltag_Am_Stueck(bool an);
int32_t Spieltag_Schritte_Pro_Minute();
// The common match minute.
int32_t Spieltag_Minute();

// The opponent of the club's match today, -1 when it has none (or no day is
// set up). The outs may be null: side 0 home, 1 away (0 in a competition
// without home right); the match's importance in per cent; its lock id (-1
// when none); its competition.
int Spieltag_Get_Gegner(int team, int* seite, int* bedeutung, int* lock, int32_t* wettbewerb);
// The number of today's competitions, their ids into `ids` (may be null).
int Spieltag_Anzahl_Spiele(int32_t* ids);
// out[0] the game count of the competition's element and out[1..] its lock
// ids (out[0] = 0 when it plays no game today); false when no day is set up.
bool Spieltag_Spiele_Holen(int32_t wettbewerb, int32_t* out);
// Asked by the engine for a shown match each match minute: true when the
// match must not step on in this minute (its half is whistled now or was).
bool Spieltag_Spiel_Weiter(Spielfeld* s);

// The cursor over the day's games, element by element: the lock id of the
// first (next) game, 0 at the end; the cursor game's running state; the state
// and lock id of game i of the cursor's element; its period counter.
int Spieltag_Erstes_Spiel();
int Spieltag_Naechstes_Spiel();
int32_t Spieltag_Get_Laeuft();
void Spieltag_Set_Laeuft(int32_t zustand);
int32_t Spieltag_Get_Laeuft_Spiel(int i);
void Spieltag_Set_Laeuft_Spiel(int i, int32_t zustand);
int Spieltag_Get_Spiel(int i);
int32_t Spieltag_Get_Halbzeit();
void Spieltag_Halbzeit_Erhoehen();

// The random events of a minute of a game nobody watches: now and then the
// computer sides' attitude, a card, a chance that may be a goal, each stamped
// with `minute`. `halbzeit` is its competition's period. True when a goal
// ends the game (sudden death).
bool Spieltag_Minute_Ohne_Ansicht(int lock, int minute, int halbzeit);

// Morale of both clubs after the match and the press report on a heavy
// defeat; the sponsors' match bonus follows the winner. The morale's dice come
// from a stream of the match's own (its date, fixture place, clubs and
// weather), the same after a save and load in the middle of the day.
void Spieltag_Moral_Nach_Spiel(int lock);

// A penalty shoot-out: the goals of each side when play ended, up to eleven
// takers per side and who takes the next kick, the side to kick and the side
// that kicked first, kicks per side in a round, the rounds left before sudden
// death, and whether the engine plays a shown match's kick now.
constexpr int SPIELTAG_SCHUETZEN = 11;
struct Spieltag_Elfmeter {
  int32_t tore_vorher[2];
  int32_t schuetzen[2][SPIELTAG_SCHUETZEN];
  int32_t anzahl[2];
  int32_t naechster[2];
  int32_t seite;
  int32_t anfang;
  int32_t runde;
  int32_t runden_uebrig;
  int32_t schuss_laeuft;
};
// The kick just taken by the side to kick, with the shoot-out goals of both
// sides after it: true when the shoot-out is decided, else the next kick is
// set up (taker, rounds, sudden death, the other side).
bool Spieltag_Elfmeter_Werten(Spieltag_Elfmeter& b, const int32_t tore[2]);

// Save-game section.
bool Spieltag_Speichern(Disk_Datei* datei);
bool Spieltag_Laden(Disk_Datei* datei);
