/*
 * Supplies the do-nothing answers behind the toolkit's hooks and defines the hook variables
 * themselves: single function pointers and three structs of them. The pointers get their defaults
 * by constant initialization, so a call made before start-up has wired the game already has a
 * target. Callers go through the pointer, so one assignment redirects them together. The defaults
 * keep no state and write nothing through their pointer parameters: on false, 0 or -1 an out value
 * still holds what the caller put there.
 */
#include "menu/haken.h"

void Hilfe_Verein_Info_Zeichnen_Standard(Bitmap*, int, int, int) {}
void (*Hilfe_Verein_Info_Zeichnen)(Bitmap* bild, int team, int x, int y) = &Hilfe_Verein_Info_Zeichnen_Standard;

// With null, liste_lesen leaves the club and day columns empty; the row still shows name and time.
const char* Menue_Datei_Dialog_Info_Standard(const char*) { return nullptr; }
const char* (*Menue_Datei_Dialog_Info)(const char* pfad) = &Menue_Datei_Dialog_Info_Standard;

bool Menue_Serien_Laeufe_Standard(int, bool, int, int32_t*) { return false; }
bool (*Menue_Serien_Laeufe)(int team, bool liga, int sicht, int32_t laeufe[7]) = &Menue_Serien_Laeufe_Standard;

uint32_t Menue_Manager_Icon_Button_Lesen_Standard(int, int) { return 0; }
void Menue_Manager_Icon_Button_An_Aus_Standard(int, int, uint32_t) {}
int Menue_Manager_Anzahl_Standard() { return 0; }
uint16_t Menue_Manager_Icon_Word_Data_Lesen_Standard(int, int) { return 0; }
void Menue_Manager_Icon_Word_Data_Schreiben_Standard(int, int, uint16_t) {}
uint8_t* Menue_Manager_Optionen_Standard(int) { return nullptr; }
bool Menue_Manager_Verlauf_Standard(int, Menue_Verlauf*) { return false; }
void Menue_Manager_Loeschen_Standard(int) {}
int Menue_Manager_Teams_Standard(int32_t*) { return 0; }
// No initializer needed: the member initializers in the struct fill every entry.
Menue_Manager_Anbindung Menue_Manager_Haken;

// Compares addresses, not answers, since a default's 0 looks like a real "off". Replacing just one
// of the two entries still gives false, and a null entry would count as set.
bool Menue_Manager_Icons_Gesetzt() {
  return Menue_Manager_Haken.Manager_Icon_Button_Lesen != &Menue_Manager_Icon_Button_Lesen_Standard &&
         Menue_Manager_Haken.Manager_Icon_Button_An_Aus != &Menue_Manager_Icon_Button_An_Aus_Standard;
}

const char* Menue_Spiel_Team_String_Standard(int, int) { return nullptr; }
int Menue_Spiel_Aus_Standard() { return 0; }
// Shared by line-up size, squad size and the assistant query, so a changed value here alters all
// three.
int Menue_Spiel_Team_Zahl_Standard(int) { return 0; }
void Menue_Spiel_Team_Nichts_Standard(int) {}
int32_t Menue_Spiel_Wettbewerb_Von_Team_Standard(int) { return -1; }
const char* Menue_Spiel_Wettbewerb_Name_Standard(int32_t) { return nullptr; }
// -1 rather than 0, because 0 is the top of the table.
int32_t Menue_Spiel_Wettbewerb_Tabellenplatz_Standard(int32_t, int) { return -1; }
int Menue_Spiel_Spieltag_Gegner_Standard(int, int*) { return -1; }
const char* Menue_Spiel_Team_Text_Standard(int) { return nullptr; }
bool Menue_Spiel_Spiel_Heute_Standard(int, Menue_Spiel_Heute*) { return false; }
const char* Menue_Spiel_Datum_Text_Standard(bool) { return nullptr; }
bool Menue_Spiel_Team_Vergleich_Standard(int, int, int32_t[3]) { return false; }
int8_t Menue_Spiel_Disk_Anforderung_Standard(int32_t) { return 0; }
int Menue_Spiel_Ausgeloste_Wettbewerbe_Standard(int32_t*, int, bool) { return 0; }
int Menue_Spiel_Wettbewerb_Regel_Standard(int32_t, int) { return 0; }
void Menue_Spiel_Wettbewerb_Regel_Setzen_Standard(int32_t, int, int) {}
int32_t Menue_Spiel_Menue_Rueckkehr_Standard() { return 0; }
void Menue_Spiel_Menue_Rueckkehr_Setzen_Standard(int32_t) {}
Menue_Spiel_Anbindung Menue_Spiel_Haken;

Menue_Panel_Prozedur Menue_Startmenue_Panel_Standard(int) { return nullptr; }
Menue_Panel_Prozedur (*Menue_Startmenue_Panel)(int knopf) = &Menue_Startmenue_Panel_Standard;

void Menue_Frist_Zeigen_Standard(int) {}
void (*Menue_Frist_Zeigen)(int team) = &Menue_Frist_Zeigen_Standard;

// Its defaults are lambdas in the struct, so they have no name to compare against as
// Menue_Manager_Icons_Gesetzt does.
Menue_Laender_Anbindung Menue_Laender_Haken;

bool Menue_Manager_Kopf_Zeichnen_Standard(Bitmap*, int, int, int, int, int) { return false; }
bool (*Menue_Manager_Kopf_Zeichnen)(Bitmap* ziel, int team, int x, int y, int breite,
                                    int hoehe) = &Menue_Manager_Kopf_Zeichnen_Standard;
