// The league system as the configuration editor sees it: the level of a
// league in its country's display tree, its promoted and relegated places,
// and the check that the places of neighbouring levels fit together.
#pragma once

#include <cstddef>
#include <cstdint>

// The vertical level of a league (0 = top of its system), -1 for no league.
int Eingang_Liga_Ebene(int32_t id);
// The places of the league's table that go one level down (relegated) and up
// (promoted). False for no league or a missing count.
bool Eingang_Get_Absteiger_Aufsteiger(int32_t id, int* absteiger, int* aufsteiger);
// The league's info text ("name: problems" or "name: Ok.") with `vereine`
// clubs in it; true when it has no problem.
bool Eingang_Liga_Pruefen(int32_t id, int vereine, char* text, std::size_t groesse);
