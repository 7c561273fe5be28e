// What the panels of the match view show and change: the name bar's line of
// clock, score and attendance, and the tactics panel's settings of a side
// (eight choices of three steps, the commitment slider and the substitution
// switch). A change clears the engine's flags of that side, so that it takes
// the new settings up on its next steps.
#pragma once

#include <cstddef>
#include <cstdint>

struct Spielfeld;

constexpr int TAKTIK_WAHLEN = 8;
// The choice texts by choice and value.
extern const char* const Taktik_Wahl_Texte[TAKTIK_WAHLEN][3];

// The name bar of a full-screen or wide view: clock at tab 44, score at 150
// and the attendance at 230, with 1000 or more spectators in the short form
// with a thousands point. Returns the length written (as snprintf).
int Spielszene_Anzeige_Zeile(char* ziel, std::size_t groesse, int32_t farbe, int32_t minute, int32_t sekunde,
                             int32_t tore_heim, int32_t tore_gast, int32_t zuschauer);

// A left click on choice `wahl` of `seite`: the next of its three values, the
// engine's first flag cleared; the tactics command it records (wahl + 2).
int32_t Spielszene_Taktik_Wahl_Klick(Spielfeld* s, int seite, int wahl);
// The substitution switch flipped; the engine's first flag cleared.
void Spielszene_Taktik_Wechsel_Klick(Spielfeld* s, int seite);
// The slider's knob at `knopf_x` in a panel at `fenster_x`: the knob runs from
// fenster_x + 7 to fenster_x + 195 and gives 0 to 100. Sets `Einsatz` and
// clears the engine's second flag when it changed; the value.
int32_t Spielszene_Einsatz_Schieben(Spielfeld* s, int seite, int32_t fenster_x, int32_t knopf_x);
