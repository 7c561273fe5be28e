// What the match records make of a played match: its booking into the eternal
// table, the runs and the head-to-head records, the appearances and
// suspensions of the players, and the texts of the match data list. The
// statistics over the played matches are the records' own queries
// (records/spiele_abfragen.h).
#pragma once

#include <cstdint>

struct Menue_Kontextmenue;

// Books a played match (home goals not -1): points and goals into the eternal
// table, the runs of both clubs in the competition and over all competitions,
// and the head-to-head record. The match day calls it for every match.
void Spiele_Statistik_Nach_Spiel(int lock);

// Every player of the club's match squad (team-player flag 16) gets one more
// appearance in the competition. A player of the eleven or the bench who
// still has matches to serve in it is counted as well (Spiele_Gesperrt_Im_Kader),
// and a computer club's short match squad (Spiele_Kurze_Seiten_Lesen).
void Spiele_Einsaetze_Eintragen(int32_t wettbewerb, int team);
// Since the program started: how often a player stood in the eleven or on the
// bench of a match of a competition in which he had matches left to serve.
int64_t Spiele_Gesperrt_Im_Kader();

// Since the program started: the match squads computer clubs named, those
// short of the eleven and five on the bench, and those that kicked off with
// fewer than eleven.
struct Spiele_Kurze_Seiten {
  int64_t kader = 0, unter_sechzehn = 0, unter_elf = 0;
};
Spiele_Kurze_Seiten Spiele_Kurze_Seiten_Lesen();

// The club's players as they stand for a match of `wettbewerb`: a player with
// matches left to serve in that competition carries the suspension code of
// his reason (128 yellow cards, 256 yellow-red, 512 red), every other one
// none, whatever another competition's matches left. A suspended player
// leaves the eleven and the bench, and the club's manager is told of each one
// he had in them. Returns how many left them.
int Spiele_Sperren_Fuer_Spiel(int team, int32_t wettbewerb);

// Books the appearance of every player of `team` in the line-up of the stored
// match `lock` (an international one when its competition takes clubs from
// more than one country), and an empty minutes slot for every player of the
// club who is neither in the line-up nor on the bench; those may also shed
// some match exhaustion. The match object calls it when a match starts.
void Spiele_Spieler_Statistik_Eintragen(int lock, int team);

// After a match of the club (`gespielt`: it took part): each player's
// suspension in the competition counts down one match and his team-player
// suspension code (128 yellow cards, 256 yellow-red, 512 red) follows it. A
// yellow-card or yellow-red suspension earned in this very match starts with
// the next one.
void Spiele_Karten_Auswerten(int lock, int team, bool gespielt);

// The texts of the match data list: the title, the weather and temperature,
// spectators and referee, then the goals and cards in their order, at most 32
// lines. The symbols drawn beside goals and cards are the list's.
constexpr int SPIELE_DATEN_ZEILEN = 32;
void Spiele_Daten_Screen(int lock, Menue_Kontextmenue* liste);
