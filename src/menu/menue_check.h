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
// Two clicks on one thing this close together are a double click.
constexpr uint32_t MENUE_DOPPELKLICK_MS = 500;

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
// How long the event loop may wait for input before its next pass, at most
// `hoechstens` ms: 0 while a press waits for its icon or a glow grows; a
// short while when a button is held (a drag, a repeating arrow) or a screen
// hooks every pass; else until the help text of the icon under the mouse or
// the next pixel of the time bar is due. Moving the mouse or a key ends the
// wait anyway.
uint32_t Menue_Ruhe_Ms(uint32_t hoechstens);
constexpr uint32_t MENUE_RUHE_KURZ_MS = 10;
// The longest a toolkit loop at rest waits before it looks again.
constexpr uint32_t MENUE_RUHE_MS = 250;
// One message for a toolkit loop; when none waits and the loop's last pass
// (its result `letztes`) changed nothing, it waits for input until the next
// pass is due, instead of looking again at once.
void Menue_Nachricht_Oder_Ruhe(uint8_t letztes);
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
