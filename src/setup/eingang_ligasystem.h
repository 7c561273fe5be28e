// The league system as the configuration editor sees it: the level of a
// league in its country's display tree, its promoted and relegated places,
// and the check that the places of neighbouring levels fit together.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The vertical level of a league (0 = top of its system), -1 for no league.
int Eingang_Liga_Ebene(int32_t id);
// The places of the league's table that go one level down (relegated) and up
// (promoted). False for no league or a missing count.
bool Eingang_Get_Absteiger_Aufsteiger(int32_t id, int* absteiger, int* aufsteiger);
// The league's info text ("name: problems" or "name: Ok.") with `vereine`
// clubs in it; true when it has no problem.
bool Eingang_Liga_Pruefen(int32_t id, int vereine, char* text, std::size_t groesse);

// ---- The league view of the editor ------------------------------------------------

constexpr int EINGANG_REIHEN = 5;  // four levels of the home system, then the foreign leagues
constexpr int EINGANG_LIGEN_PRO_REIHE = 8;
constexpr int EINGANG_REIHE_AUSLAND = 4;

// The home country of the editor: the country entry "Deutschland", else the
// country of the first league system; -1 without leagues.
int32_t Eingang_Heimatland();
// The leagues of each row (ids, at most eight each): the levels of the home
// system from the top, and in the last row the top leagues of the other
// countries in country order. The structure warnings that apply go to
// `warnungen` (each once) when it is given.
struct Eingang_Reihen {
  std::vector<int32_t> ligen[EINGANG_REIHEN];
  int ebenen = 0;  // levels of the home system, also those beyond the view
};
Eingang_Reihen Eingang_Ligasystem_Reihen(std::vector<std::string>* warnungen);
// The row of a league in the view, -1 when it is not shown.
int Eingang_Liga_Reihe(const Eingang_Reihen& reihen, int32_t id);

// Whether the league's system has a level below (darunter) or above it.
bool Eingang_Liga_Hat_Nachbar(int32_t id, bool darunter);
// The clubs entered for a league in the edited table.
int Eingang_Liga_Vereine(int32_t id);
// Rewrites the league's table places for `anzahl` relegated (abstieg) or
// promoted clubs, spread over the leagues of the level below or above in
// their order; the other places stay in the league. Nothing happens for
// promotion on the top level or relegation on the lowest.
void Eingang_Auf_Abstieg_Setzen(int32_t id, bool abstieg, int anzahl);
// The match-day counts offered for a league of `teams` clubs: the rounds of a
// round robin and their multiples below 51. Their number.
int Eingang_Spieltage_Auswahl(int teams, int32_t* werte, int max);
// A new club count with its places: promoted and relegated places that no
// longer fit are taken back (a relegation place first, then a promotion
// place) and `angepasst` says so. False when the count is refused.
bool Eingang_Liga_Teamzahl_Setzen(int32_t id, int teams, bool* angepasst);

// Why inserting or moving a league onto a row was refused.
enum class Eingang_Liga_Einfuegen_Fehler { Keiner, Oberste_Ebene, Ebene_Voll, Ausland_Voll, Kein_Land, Tabelle_Voll };
// A new league on a row (1..3 a level of the home system, a row below the
// lowest level opens a new one; 4 the league system of the first country
// without leagues), with no promoted or relegated places and `teams` places.
// Its id, -1 with the reason.
int32_t Eingang_Liga_Einfuegen(int reihe, int teams, Eingang_Liga_Einfuegen_Fehler* fehler);
// A league moved to the end of a row of the home system (1..3).
bool Eingang_Liga_Verschieben(int32_t id, int reihe, Eingang_Liga_Einfuegen_Fehler* fehler);
