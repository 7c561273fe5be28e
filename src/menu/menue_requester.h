// The modal requester: a question with yes and no or a notice with one
// button, on a darkening panel with the club's crest and the manager's
// portrait, in a loop of its own until a button is pressed (a right click
// presses the panel's default button). Also the registration of a screen's
// submenu tabs and the event loop's one hook procedure.
//
// Headless (and not served by the input script) a requester shows nothing and
// never waits: it logs the question and answers with its default button.
#pragma once

#include <cstdint>

#include "menu/menue.h"

constexpr int REQUESTER_JA = 718;
constexpr int REQUESTER_NEIN = 719;
constexpr int REQUESTER_OK = 720;
constexpr int REQUESTER_PORTRAIT = 766;
constexpr int REQUESTER_WAPPEN = 767;
constexpr int REQUESTER_HINWEIS = 768;
constexpr int REQUESTER_PANEL = 717;

// Kinds: 2 asks yes or no; any other kind is a notice with one button.
constexpr int REQUESTER_FRAGE = 2;
constexpr int REQUESTER_MELDUNG = 1;

// The requester's icons, ended by a record numbered -1.
extern Menue_Icon Menue_Requester_Tabelle[8];

// While set (from outside the toolkit) every requester answers yes at once.
extern uint8_t Menue_Requester_Unterdrueckt;

// 1 when the yes button was pressed. ja_info is the mouse-over text of the yes
// and of the single button, nein_info that of the no button (null: "Ja",
// "Nein", "OK"). A team without a human manager at this machine is not asked:
// the answer is 1.
int Menue_Requester(int art, int team, const char* text, const char* ja_info, const char* nein_info, int ohne_portrait);
// A question whose yes keeps what the player has just done (an offer he made):
// yes stands where a notice's OK stands and is the default (a right click, a
// headless run), so that no click made out of habit undoes it.
int Menue_Requester_Ja_Bleibt(int team, const char* text, const char* ja_info, const char* nein_info);
// The modal loop of a panel: true when the icon of that number left the
// screen (or the turn is to end), false when the loop was abandoned.
bool Menue_Requester_Schleife(int nummer);
void Menue_Requester_Klick(Menue_Icon* icon, uint32_t flags);
void Menue_Requester_Text_Refresh(Menue_Icon* icon, uint32_t flags);

// Headless runs answer at once; a test that drives a requester through the
// input script switches that off.
void Menue_Requester_Skript_Bedienen(bool an);
bool Menue_Requester_Skript_Bedient();
// The text of the requester that is up; empty when none is.
const char* Menue_Requester_Frage();

// Switches the tab made current among the listed tab numbers (at most 9) for
// the current manager, the system tab with it, and records the visit in his
// history for modes with 0x40000000 or 0x20000000. Mode 0x40000000 keeps the
// current tab; otherwise the icon's tab is chosen and -1 returned when it is
// already current and on the screen. The chosen tab, or -1.
int Menue_Untermenue_Registrieren(int icon, uint32_t modus, int system_tab, int anzahl, ...);

void Menue_Hook_Prozedur_Setzen(Menue_Hook_Prozedur prozedur, int entfernen);
int Menue_Hook_Prozedur_Ist_Gesetzt(Menue_Hook_Prozedur prozedur);
// The hook of a page that has just opened: it takes the place of the hook of
// the page it replaced, which would take itself off only on the next pass.
void Menue_Seiten_Hook_Setzen(Menue_Hook_Prozedur prozedur);
