/*
 * Defines the hooks through which match code calls functions that other modules can plug in. Each
 * function pointer starts at a default that does nothing and, where it has a result, returns false
 * or 0, so callers need no null check before anything is plugged in. To unplug a hook, put its
 * default back rather than null.
 */
#include "match/haken.h"

bool Spieltag_Ergebnisse_Tabelle_Zeigen_Standard(int32_t) { return false; }
bool (*Spieltag_Ergebnisse_Tabelle_Zeigen)(int32_t wettbewerb) = &Spieltag_Ergebnisse_Tabelle_Zeigen_Standard;
bool Spieltag_Mit_Bildschirm_Standard() { return false; }
void Spieltag_Pause_Ansicht_Standard() {}
Spieltag_Anbindung Spieltag_Zeit_Haken;

bool Spielfeld_Elf_Des_Tages_Standard(int32_t, const int32_t*, const int32_t*) { return false; }
bool (*Spielfeld_Elf_Des_Tages)(int32_t wettbewerb, const int32_t* spieler,
                                const int32_t* teams) = &Spielfeld_Elf_Des_Tages_Standard;

int Spieltag_Aufstellung_Gruppe_Standard(int) { return 0; }
int (*Spieltag_Aufstellung_Gruppe)(int team) = &Spieltag_Aufstellung_Gruppe_Standard;
void Spieltag_Aufstellung_Gruppe_Waehlen_Standard(int, int, int) {}
void (*Spieltag_Aufstellung_Gruppe_Waehlen)(int team, int gruppe,
                                            int gegner) = &Spieltag_Aufstellung_Gruppe_Waehlen_Standard;

void Kalender_Naechster_Spieltag_Standard() {}
void (*Kalender_Naechster_Spieltag_Haken)() = &Kalender_Naechster_Spieltag_Standard;

// The array is passed by reference, so its length is part of the type; the default leaves the
// blocks unwritten, and false tells the caller not to read them.
bool Spielfeld_Stadion_Holen_Standard(int32_t, Spielfeld_Stadion_Block (&)[SPIELFELD_STADION_BLOECKE]) { return false; }
bool (*Spielfeld_Stadion_Holen)(int32_t team, Spielfeld_Stadion_Block (&bloecke)[SPIELFELD_STADION_BLOECKE]) =
    &Spielfeld_Stadion_Holen_Standard;

void Spielfeld_Szene_Start_Standard() {}
void Spielfeld_Szene_Frame_Standard(Spielfeld*, Spielfeld_Werte*, int) {}
void (*Spielfeld_Szene_Start)() = &Spielfeld_Szene_Start_Standard;
void (*Spielfeld_Szene_Frame)(Spielfeld* s, Spielfeld_Werte* werte, int wiederholung) = &Spielfeld_Szene_Frame_Standard;
void Spielfeld_Szene_Ende_Standard() {}
void (*Spielfeld_Szene_Ende)() = &Spielfeld_Szene_Ende_Standard;
// Only the frame hook decides: replacing just the start or end hook still gives false, and putting
// the frame default back makes it false again.
bool Spielfeld_Szene_Gesetzt() { return Spielfeld_Szene_Frame != &Spielfeld_Szene_Frame_Standard; }
int Spielfeld_Ticker_Frame_Standard(Spielfeld_Werte*, int32_t, int32_t) { return 0; }
void Spielfeld_Ticker_Schliessen_Standard(int) {}
int (*Spielfeld_Ticker_Frame)(Spielfeld_Werte* werte, int32_t minute,
                              int32_t sekunde) = &Spielfeld_Ticker_Frame_Standard;
void (*Spielfeld_Ticker_Schliessen)(int wiederherstellen) = &Spielfeld_Ticker_Schliessen_Standard;
bool Spielfeld_Hintergrund_Dunkel_Zeigen_Standard() { return false; }
bool (*Spielfeld_Hintergrund_Dunkel_Zeigen)() = &Spielfeld_Hintergrund_Dunkel_Zeigen_Standard;
