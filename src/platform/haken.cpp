/*
 * Gives the hooks their storage and their defaults, which ignore their arguments and return a
 * constant or nothing. The hooks start out with function addresses, fixed before any constructor
 * runs, so even code that runs before main can call them.
 */
#include "platform/haken.h"

int Team_Requester_Team_Anzahl_Standard() { return 0; }
// Serves both Team_Ist_Normal and Team_Hat_Manager, so a new answer here changes both.
int Team_Requester_Team_Frage_Standard(int) { return 0; }
int Team_Requester_Team_Ist_Lokal_Standard(int) { return 1; }
// Leaves team_gewechselt unwritten; a caller that reads it must set it first.
int Team_Requester_Menue_Requester_Standard(int, int, const char*, int*) { return 1; }
void Team_Requester_Meldung_An_Alle_Standard(const char*) {}
int Team_Requester_Screen_Bits_Standard() { return 0; }
Team_Requester_Anbindung Team_Requester_Haken;

int Read_Config_Eingang_Gestartet_Standard() { return 0; }
int (*Read_Config_Eingang_Gestartet)() = &Read_Config_Eingang_Gestartet_Standard;

void Programm_Ende_Aufraeumen_Standard(bool) {}
void (*Programm_Ende_Aufraeumen)(bool fatal) = &Programm_Ende_Aufraeumen_Standard;

int Datei_Dialog_Feld_Standard(char*, const char*, const char*, bool) { return -1; }
int (*Datei_Dialog_Feld)(char* pfad, const char* titel, const char* muster, bool laden) = &Datei_Dialog_Feld_Standard;
int Dialog_Text_Eingabe_Feld_Standard(char*, int) { return -1; }
int (*Dialog_Text_Eingabe_Feld)(char* puffer, int groesse) = &Dialog_Text_Eingabe_Feld_Standard;

int Disk_Fortschritt_Start_Standard(const char*, int32_t, int32_t, int32_t) { return 0; }
int Disk_Fortschritt_Setzen_Standard(int32_t, const char*) { return 0; }
void Disk_Fortschritt_Ende_Standard() {}
Disk_Fortschritt_Anbindung Disk_Fortschritt_Haken;
