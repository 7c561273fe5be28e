// The questions screens, the economy, the careers and the match day ask of
// the competitions: the layout of the league trees, the level and prestige of
// a club's league, match-day names and stages, rounds a club reached, table
// places, the colours and targets of table places, the bonuses a club can
// still earn and the matches of a match day.
#pragma once

#include <cstdint>
#include <memory>

struct Liste_Element;
struct Spiele_Tabelle;
struct Wettbewerb_Daten;

// ---- league trees and display groups ----

// The first competition (table order) of the display group of `id`: those
// with dates whose group key is the record's, or the record itself; -1 for an
// unknown id. Hierarchien_Naechster walks on through the group, -1 at its end.
int32_t Visuell_Horizontal(int32_t id);
int32_t Hierarchien_Naechster();
// The size of the display group of `id` and the record's place in it (0..).
void Visuell_Horizontal_Anz(int32_t id, int32_t* anzahl, int32_t* position);

// Levels of the league tree a competition belongs to (1 + the competitions
// above it + those below it) and its position counted from the top (0). A tree
// whose lowest competition is no base league has every member at position 0.
// An unknown competition is one level at position 0. The first form raises the
// levels of a tree of leagues to `mindestens`.
void Wettbewerb_Visuell_Vertikal_Anz(int32_t id, int32_t* ebenen, int32_t* position, int32_t mindestens);
void Wettbewerb_Visuell_Vertikal_Anz_Nachfolger(int32_t id, int32_t* ebenen, int32_t* position);
// Whether `b` stands in the league tree of `a`.
bool Wettbewerb_Im_Ligabaum(int32_t a, int32_t b);

// ---- level and prestige of a club's league ----

// The level of the club's base league in percent: 100 - position x (100 /
// levels), counting at least four levels; 100 for a club in no base league,
// 0 without a competition table. A club of the team table has it read from
// its record (Team_Basisliga_Stufe).
int32_t Wettbewerb_Liga_Stufe(int team);
// The same level for base league `liga` (-1: none, 100).
int32_t Wettbewerb_Liga_Stufe_Von_Liga(int32_t liga);
// The level of the club's base league counted in leagues (not in percent as
// above): the leagues above it in its league tree, at most 3; 0 for a club
// in no base league.
constexpr int TEAM_LIGA_STUFEN = 4;  // levels 0 (the top league) .. 3 (and below)
int Team_Liga_Stufe(int teamnr);
// A value weighted by the club's league level: `gewicht` per cent of it scales
// with the level.
int32_t Wettbewerb_Mischwert(int team, int32_t wert, int32_t gewicht);
// A value scaled by the size of the club's league: five per cent per club (at
// most 100), or the rest to 100 unless `behalten`; unchanged without a league.
int32_t Wettbewerb_Prozent_Stufe(int team, int32_t wert, bool behalten);
// Prestige of the club's league (0..100), from its importance and its level;
// -1 without table.
int32_t Wettbewerb_Ansehen(int team);
// The club's place in its league in per cent of the league's size (0 = top);
// 80 without a league. `platz` gets the place (0-based, -1 when unknown).
int32_t Wettbewerb_Erwarteter_Platz(int team, int32_t* platz);

// ---- match days and rounds ----

// The name of a match day (-1 = the current one): a special round's name, or
// "%d.Spieltag"; empty for an unknown id. The text stays until the next call.
const char* Wettbewerb_Get_Spieltag_Name(int32_t id, int spieltag);
// Minutes of a match, with extra time when asked; 0 for an unknown competition.
int32_t Wettbewerb_Spieldauer(int32_t id, bool mit_verlaengerung);
// The match day of the competition counted over all its stages.
int32_t Wettbewerb_Gesamtspieltag(int32_t id);
// The stage (and group) that holds a match day counted over all stages (-1 =
// the stage playing now), with the match day within it.
int32_t Wettbewerb_Runde_Von_Spieltag(int32_t id, int spieltag, int32_t* spieltag_in_runde);
// The name of a round counted over all stages of the competition from 1 (a
// round past the last one names the last): a special round's name, or
// "%d.Spieltag" of its stage; empty for an unknown id. Kept as above.
const char* Wettbewerb_Runden_Name(int32_t id, int runde);
// The match days of the competition a club reached (over all stages; base
// leagues only when `mit_basis`), of how many, in per cent; true while the club
// is still in it at the current match day.
bool Wettbewerb_Team_Runden_Erreicht(int32_t id, int team, int32_t* runden, int32_t* gesamt, int32_t* prozent,
                                     bool mit_basis);
// The weight (0..100) of the important competitions the club plays in; with
// `nur_finale` only those it is still in. Both out values are set to 0. -1
// without table. Without `nur_finale` a club of the team table has it read from
// its record (Team_Wettbewerbe_Gewicht).
int32_t Wettbewerb_Suche_Team_Platz(int team, bool nur_finale, int32_t* a, int32_t* b);
// The same always by a walk over the competitions' lists.
int32_t Wettbewerb_Gewicht_Suchen(int team, bool nur_finale);
// Lock id of the club's match of the current match day and leg, -1 when none.
int Wettbewerb_Spiel_Von_Team_Locken(int32_t id, int team);
// The matches of the competition's current match day and leg, locked, as one
// element in front of the list (key: the competition): match count, a period
// counter 0, the lock ids, one running state 0 per match.
void Wettbewerb_Spiele_Sammeln(int32_t id, Liste_Element* liste);

// ---- tables ----

// The rows of the competition's table (its clubs), for the caller's own
// computation; false for an unknown id. Both names do the same.
bool Wettbewerb_Tabelle_Vorbereiten_Id(int32_t id, Spiele_Tabelle* tabelle);
bool Wettbewerb_Tabelle_Berechnen(int32_t id, Spiele_Tabelle* tabelle);
// A table of its own over every played match day; null for an unknown id or
// without memory.
std::unique_ptr<Spiele_Tabelle> Wettbewerb_Tabelle_Erstellen(int32_t id);
// The club's place (1-based) in a freshly computed table; -1 when it is not
// in it, for a knock-out competition, one without dates or an unknown id.
int32_t Wettbewerb_Tabellenplatz_Neu_Berechnen(int32_t id, int team);
// The club's place (0-based) in the table up to a match day (-1 = every played
// one) ordered by `flags` (table criteria; 0 = points, goals, goals against);
// -1 as above.
int32_t Wettbewerb_Get_Tabellenplatz(int32_t id, int team, int spieltag, int flags);
// How much is at stake for each club of a match (`anzahl` 1 or 2), 0..100:
// close neighbours in the table and important places around them raise it;
// 80 for a knock-out match.
void Wettbewerb_Spiel_Spannung(int32_t id, const int32_t* teams, int anzahl, int32_t* werte);

// What the table screens get: the table up to a match day, the club's place
// in it (0-based, -1 when not in it) and the competition.
struct Wettbewerb_Tabellen_Info {
  int32_t wettbewerb;
  int32_t platz;
  Spiele_Tabelle* tabelle;  // the caller's
};
// For a league with dates; false for a knock-out competition, one without
// dates or an unknown id.
bool Wettbewerb_Spiel_Info_Holen(int32_t id, int team, int spieltag, Wettbewerb_Tabellen_Info* info);

// ---- table places ----

// The competition a place qualifies for in one of the five lists; -1 when none.
int32_t Wettbewerb_Get_Qualifikation(int32_t id, int platz, int liste);
// The competitions (ids) a table place qualifies for in the five
// qualification lists, up to the first list without a target (the rest -1);
// null for a place outside the competition's team count. The five ids stay
// valid until the next call.
const int32_t* Wettbewerb_Get_Qualifikationen(int32_t id, int platz);
// The colour of a table row: green for promotion, dark red for relegation, the
// international competitions' colours by importance; -1 for an ordinary place.
int32_t Wettbewerb_Platz_Farbe(int32_t id, int platz);

// What a club can still earn a bonus for: promotion, an international place
// (both from the places two either side of its own), the top two levels, the
// top league, a cup with bonuses, an international competition. False when an
// out value is missing.
bool Wettbewerb_Get_Praemien_Booleans_Von_Team(int team, bool* aufstieg, bool* international_platz, bool* oberste_zwei,
                                               bool* oberste_liga, bool* pokal, bool* international);
// The first four of these alone, from the club's league and its place there:
// the match set-up asks for the international place of both sides of every
// match and needs no walk over the club's competitions for it.
bool Wettbewerb_Get_Praemien_Plaetze_Von_Team(int team, bool* aufstieg, bool* international_platz, bool* oberste_zwei,
                                              bool* oberste_liga);

// The top-level competitions whose first stage has been drawn this season
// (list A filled), at most `max` ids into `ids`; with `nur_mit_auslosung` only
// those with a knock-out stage, whose rounds are drawn. Returns their count.
int Wettbewerbe_Ausgelost(int32_t* ids, int max, bool nur_mit_auslosung);

// The rows of a competition's table: none before it has started, else its
// clubs of list A.
void Wettbewerb_Tabelle_Vorbereiten(const Wettbewerb_Daten* w, Spiele_Tabelle* tabelle);

// What a table place is worth: the importance of the competitions it
// qualifies for; 50 when none, for knock-out competitions and those without
// dates; -1 for an unknown competition.
int32_t Wettbewerb_Platz_Bedeutung(int32_t id, int platz);

// The yellow card that makes a player miss a match: the first threshold, then
// every interval (only the first one without an interval).
bool Wettbewerb_Gelbsperre_Faellig(int32_t id, int gelbe_karten);
