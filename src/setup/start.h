// The program from its entry to its end: the installation checks, the program
// start, the game set-up, the clean-up, and the wiring through which the lower
// layers reach the modules above them. It sits on top of every module and
// calls them by name; no module includes it.
#pragma once

#include <cstdint>

#include "setup/verdrahtung.h"

// A save game named on the command line: paths as long as the system allows.
constexpr int BEFEHLSZEILE_LAENGE = 4096;
extern char Befehlszeilen_Spielstand[BEFEHLSZEILE_LAENGE];

// The product key name of the installation below "Software\tarn-glade".
extern const char* const PRODUKT_SCHLUESSEL;

// Set by Init_Game once the menus and the screens behind the frame are
// started, once per program (the toolkit's own state, Menue_Ist_Initialisiert,
// may come from a loaded game before them).
extern uint8_t Menue_Bildschirme_Gestartet;

// Spiel_Start runs the game loop between the set-up and the end; a test that
// drives the whole program may put a round of its own in here (null: the game loop).
extern void (*Spiel_Schleife)();

// Hands the lower layers' hooks the modules above them (Haken_Verdrahten) and
// registers every module's save-game section (Spielstand_Sektionen_Registrieren).
// Once before WinMain; tests that save or load whole games call it as well.
void Module_Verdrahten();
// What the fatal end and the normal clean-up free above the platform, timed;
// the program's end calls it through its hook.
void Start_Aufraeumen(bool fatal);

// The entry: installation checks, then Spiel_Start. Returns the exit code:
// 0 after a normal run, 1 when the window or the installation failed or the
// save game named on the command line was refused, and
// after a run ended from outside its status (host/ending.h: 1 for a lost
// window or display, 128 + the number of a signal).
int WinMain(void* instanz, void* vorige_instanz, const char* befehlszeile, int zeigen);

void Spiel_Start(const char* befehlszeile);
bool Init_Game(uint8_t unbenutzt);
// The modules Init_Game starts first, before the start screen and before a save
// game is loaded (whose sections some of them read only once started).
void Module_Starten();
// The configuration set `set` of a new game, read by every loader in turn:
// teams, players, the competitions with their first season planned, the
// officials, the calendar's year, then every club's league and season values
// and the players fitted to them. Needs the calendar and the officials'
// modules started (Module_Starten).
void Konfiguration_Laden(int set);
int Module_Freigeben();

int Start_Speicher_Und_Resourcen();
void Resourcen_Schliessen();
