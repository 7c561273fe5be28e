// The program from its entry to its end: the installation checks, the program
// start, the game set-up, the clean-up, and the wiring through which the lower
// layers reach the modules above them. It sits on top of every module and
// calls them by name; no module includes it.
#pragma once

#include <cstdint>

// A save game named on the command line: paths as long as the system allows.
constexpr int BEFEHLSZEILE_LAENGE = 4096;
extern char Befehlszeilen_Spielstand[BEFEHLSZEILE_LAENGE];

// The product key name of the installation below "Software\tarn-glade".
extern const char* const PRODUKT_SCHLUESSEL;

// Set by Init_Game once the menu toolkit is initialised.
extern uint8_t Menue_Initialisiert;

// Spiel_Start runs the game loop between the set-up and the end; a test that
// drives the whole program may put a round of its own in here (null: the game loop).
extern void (*Spiel_Schleife)();

// Hands the lower layers' hooks the modules above them and registers every
// module's save-game section. Once before WinMain; tests that save or load
// whole games call it as well.
void Module_Verdrahten();
// The hooks by which the game's logic calls up through its own layers (the
// calendar to its routines and the game loop, the match day to the loop, the
// line-ups to the match day, the club players and stadiums to their rules).
// Module_Verdrahten sets them; every test program sets them before its first
// test, as its tests play days and match days without the program's start-up.
void Spiel_Haken_Setzen();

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
