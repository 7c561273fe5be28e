// The menu event loop: one pass reads the mouse and the wheel, advances the
// turn's time bar, hit-tests the icons from layer 26 down, keeps the icon under
// the mouse and carries out at most one action: a click, a context menu, a drag
// step, a drop, a wheel step or the end of the turn.
#pragma once

#include <cstdint>

struct Menue_Icon;

// Results of a pass.
constexpr uint8_t CHECK_NICHTS = 0;
constexpr uint8_t CHECK_GEAENDERT = 1;
constexpr uint8_t CHECK_GEKLICKT = 2;
constexpr uint8_t CHECK_MODAL = 254;
constexpr uint8_t CHECK_RUNDE_ENDE = 255;

constexpr int CHECK_ZIEH_SCHWELLE_MS = 200;

// nummer: -1 a normal pass, else the icon to press as if clicked.
uint8_t Menue_Icons_Check(int nummer);
Menue_Icon* Menue_Get_Aktives_Icon();
int Menue_Modale_Ebene_Aktiv();
int Menue_Icon_Wird_Gezogen();
// Forgets the active and dragged icons and resets the loop's timers (a new screen, a load).
void Menue_Check_Zuruecksetzen();
// Closes the mouse-over info and forgets the active and dragged icons (a modal panel takes over).
void Menue_Aktiv_Vergessen();
// Called when an icon leaves the screen.
void Menue_Check_Icon_Weg(Menue_Icon* icon);
// The auto-repeat delay of a held value arrow (ms) that the next step waits.
int Menue_Wippe_Verzoegerung();
// The time bar's length (0..639) for the ms used of a turn with a limit.
int Menue_Zeitbalken_Laenge(uint64_t verbraucht_ms, uint32_t limit_ms);
// The time bar starts `verbraucht` ms before now.
void Menue_Zeitbalken_Start_Setzen(uint32_t verbraucht);
// 1 when the turn may end.
int Menue_Runde_Ende_Pruefen();
// Set by the line-up screen when it is wired in: only then is a manager with
// fewer than eleven players lined up asked before his turn ends, since only
// then can he do something about it.
extern bool Menue_Aufstellung_Aenderbar;
