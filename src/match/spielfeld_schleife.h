// The engine's main loop: one call advances every running match by at most one
// step and tells the match day how far its own minute counter may move. Also
// the kick-off of a half and the whistles.
#pragma once

#include <cstdint>

struct Spielfeld;

constexpr int32_t SPIELFELD_SCHRITT_MS = 56;     // real time of a step while a match is shown
constexpr float SPIELFELD_SCHRITT_ZEIT = 39.0f;  // actor timer units per step: 56 * 70 / 100
// What every view of a shown match says once its players have gone off.
inline const char* const SPIELFELD_WARTEN_TEXT =
    "Bitte warten Sie, bis die \xfc"
    "brigen Spiele abgepfiffen sind.";

// Clock advances of the main loop.
constexpr float VORSCHUB_KEIN_SPIEL = 1.0f;       // no match is running
constexpr float VORSCHUB_SCHRITT = 2.0f;          // one step, worth two counter units
constexpr float VORSCHUB_MINUTE = 1000.0f;        // the minute may be completed at once
constexpr float VORSCHUB_STEHT = -1.0f;           // nothing advanced
constexpr float VORSCHUB_NICHTS = 0.0f;           // no match was stepped
constexpr float VORSCHUB_SCHLIESSEN = 100000.0f;  // the results viewer asked to close

// One step of every running match, or of `einzeln` alone. `minute` and
// `sekunde` are the match day's clock; `elfer` (may be null) receives 1 when a
// stepped match has a shoot-out kick under way; `nicht_warten` lets a match
// that is not due yet pass.
float Spielfeld_Hauptschleife(int32_t minute, int32_t sekunde, bool zeichnen, Spielfeld* einzeln, int32_t* elfer,
                              bool nicht_warten);

// Steps every running match `schritte` times as as many calls of the main loop
// would, when nothing outside them would look between them: no match is shown
// or replayed and nothing is paced by the clock. Each match takes its steps in
// a row. The steps taken (each worth VORSCHUB_SCHRITT), 0 when it cannot.
int32_t Spielfeld_Schritte_Vorweg(int32_t schritte);

// Whole matches apart from each other: true when no match is shown or
// replayed and nothing is paced by the clock; the module is then set as a
// call of the main loop begins, for Spielfeld_Schritt_Allein on any thread.
bool Spielfeld_Allein_Beginnen();
// One step of the running unseen match `s` alone, on the calling thread,
// from the match's own random stream (the thread's is left on it); true when
// the step began a goal scene. Not for a shown match.
bool Spielfeld_Schritt_Allein(Spielfeld* s);
// After matches were stepped alone: the module ends as the main loop leaves
// it (on the last running match of the list); `tor_szene` when any of their
// steps began a goal scene.
void Spielfeld_Allein_Abschliessen(bool tor_szene);

// With real-time pacing: how many ms the last call's match still waits for
// its step (it returned VORSCHUB_NICHTS for it); 0 when none waits.
int32_t Spielfeld_Warten_Ms();

// Starts a half of the game and steps it until the players stand; the match
// object, or null when the game has none.
Spielfeld* Spielfeld_Halbzeit_Anpfiff(int32_t spiel);
// The same for the unseen match `s` played alone on the calling thread (after
// Spielfeld_Allein_Beginnen): its kick-off steps touch nothing of the other
// matches. Null for a shown match.
Spielfeld* Spielfeld_Halbzeit_Anpfiff_Allein(Spielfeld* s);

void Spielfeld_Halbzeitpfiff(int32_t spiel);
// The final whistle; a shown match runs on until its view has counted down.
void Spielfeld_Abpfiff(int32_t spiel);

// One more minute on the pitch for every player there who takes part.
void Spielfeld_Minute_Spielzeit(Spielfeld* s);
// No running match is shown any more.
void Spielfeld_Ansichten_Loeschen();
