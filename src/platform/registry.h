// The installation key (application path, save-game extension, the installation
// marker) and the data folders derived from the application path.
#pragma once

constexpr int APP_PFAD_LAENGE = 256;

struct App_Pfade_Daten {
  char anwendung[APP_PFAD_LAENGE];
  char config[APP_PFAD_LAENGE];
  char szenario[APP_PFAD_LAENGE];
  char wappen[APP_PFAD_LAENGE];
  char spieler_bilder[APP_PFAD_LAENGE];
  char manager_bilder[APP_PFAD_LAENGE];
  char user_sounds[APP_PFAD_LAENGE];
  char menu_sounds[APP_PFAD_LAENGE];
  char system[APP_PFAD_LAENGE];
  char spielstand[APP_PFAD_LAENGE];
  char resfile[APP_PFAD_LAENGE];
  char medien[APP_PFAD_LAENGE];  // prefix of "data.bin", ends with a separator
  char extension[20];
};

extern App_Pfade_Daten App_Pfade;

// The product key name below "Software\tarn-glade" (stored by WinMain).
void Registry_Produkt_Setzen(const char* produkt);

int Registry_Schluessel_Vorhanden(const char* produkt);
// The application path and the folders built from it; null (and the folders
// unchanged) when the key is missing or holds no usable path: none, an empty
// one, or one longer than its buffer.
const char* Registry_Pfade_Lesen();
const char* Registry_Extension_Lesen();
int Registry_A_Value_Lesen(const char* name, char* puffer, int groesse);
int Registry_W_Value_Lesen(const char* name, char* puffer, int groesse);
int Registry_A_Value_Schreiben(const char* name, const char* text);
int Registry_W_Value_Schreiben(const char* name, const char* text);
// The installation's value "letzter_spielstand" (at most groesse - 1 characters); 0 when read.
int Registry_Letzter_Spielstand(char* puffer, int groesse);
const char* Registry_Res_Pfad_Lesen();
const char* Registry_Save_Pfad_Lesen();

// Builds the save, resource and configuration folders (and the media prefix)
// again from the application path, as start-up does after reading the key.
void App_Pfade_Bauen();

int Datei_Existiert(const char* pfad);
