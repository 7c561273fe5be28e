#include "menu/haken.h"

void Hilfe_Verein_Info_Zeichnen_Standard(Bitmap*, int, int, int) {}
void (*Hilfe_Verein_Info_Zeichnen)(Bitmap* bild, int team, int x, int y) = &Hilfe_Verein_Info_Zeichnen_Standard;

const char* Menue_Datei_Dialog_Info_Standard(const char*) { return nullptr; }
const char* (*Menue_Datei_Dialog_Info)(const char* pfad) = &Menue_Datei_Dialog_Info_Standard;

Menue_Manager_Anbindung Menue_Manager_Haken;
Menue_Spiel_Anbindung Menue_Spiel_Haken;
