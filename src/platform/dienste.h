// Calls from the platform's spine into modules of the layers above it.
//
// The platform never includes a game module: start-up, shutdown and the team
// requester reach them through this table, which src/setup/verdrahtung.cpp fills
// with the real functions. An entry that is still null is a module that is not
// built yet; the spine then skips that call. This table is the one list of them.
#pragma once

#include <cstdint>

struct Bitmap;
struct Disk_Datei;

struct Dienste {
  // Program start (resource files, decompressor, screen, timer, sound, pointer, fonts).
  int (*Screen_Oeffnen)(int breite, int hoehe, int bits) = nullptr;  // -> 1 when a screen is open
  void (*Screen_Schliessen)() = nullptr;
  void (*Sound_Init)() = nullptr;
  void (*Sound_DeInit)() = nullptr;
  void (*Stopuhr_Start)() = nullptr;
  void (*Stopuhr_Stop)() = nullptr;

  // Init_Game: modules started before the start screen.
  void (*Kalender_Init)() = nullptr;
  void (*News_Datei_Oeffnen)() = nullptr;
  void (*Bank_Listen_Anlegen)() = nullptr;
  void (*Werbung_Init)() = nullptr;
  void (*Stadion_Init)() = nullptr;
  void (*Richter_Init)() = nullptr;
  void (*Highscore_Init)() = nullptr;
  void (*Trainingslager_Saison_Init)() = nullptr;
  void (*Personal_Init)() = nullptr;
  void (*Statistik_Spieler_Init)() = nullptr;
  void (*Spieler_Gesicht_Init)() = nullptr;

  // Init_Game: start screen, save games, menus.
  int (*Intro_Setup)(int erstes_mal) = nullptr;  // 0 new, 1 load, 2 continue, 3 editor
  int (*Disk_Spielstand_Laden)(const char* pfad) = nullptr;
  void (*Spielstand_Geladen_Setzen)() = nullptr;  // the two game-loaded flags of set-up
  void (*Disk_Speichere_Letzten_Spielstand_Namen)(const char* name) = nullptr;
  int (*Disk_Lade_Letzten_Spielstand_Namen)(char* puffer) = nullptr;
  int (*Disk_Spiel_Laden_Dialog)(const char* name, int flag) = nullptr;
  void (*Disk_Spiel_Speichern_Dialog)(const char* name) = nullptr;
  int (*Pic_Bilder_Konvertieren)() = nullptr;  // -> count or -1
  void (*Grafik_Import_Meldung)(const char* art, int anzahl) = nullptr;
  void (*Eingang_Managerkoepfe_Liste)() = nullptr;

  // Init_Game: a new game or the editor.
  void (*Team)(int set) = nullptr;
  void (*Spieler)(int set) = nullptr;
  void (*Wettbewerbe_Starten)(int set, int alias_set) = nullptr;
  void (*Personal_Laden)(int set) = nullptr;
  void (*Kalender_Jedes_Jahr)() = nullptr;
  void (*Spieler_Anpassen)() = nullptr;
  int (*Eingang_Manager_Kontextmenue)(int modus) = nullptr;
  void (*Assis_Init)() = nullptr;
  void (*Team_Startaufstellungen_Berechnen)() = nullptr;
  void (*Teamspieler_Init_Jugendteam)() = nullptr;
  void (*Teamspieler_Set_Jugendspieler)() = nullptr;
  void (*Highscore_Saisonstart_Init)() = nullptr;
  void (*Bank_Init)() = nullptr;
  void (*Team_Config_Array_Freigeben)() = nullptr;
  void (*Stadion_Saisonstart_Dauerkarten)() = nullptr;
  void (*Option_Vorbelegen)() = nullptr;
  void (*Spieler_Markierungen_Setzen)() = nullptr;
  void (*Team_Wettbewerb_Zuordnen)() = nullptr;
  int (*Manager_Anzahl)() = nullptr;

  // After set-up.
  void (*Convert_Speicher_Holen)() = nullptr;
  void (*Convert_Config_Dateien_Schreiben)() = nullptr;
  void (*Convert_Speicher_Befreien)() = nullptr;
  void (*Rasen_Bild_Bauen)() = nullptr;
  void (*Zeit_Hauptschleife)() = nullptr;

  // Module_Freigeben, in its order.
  void (*Statistik_Spieler_Exit)() = nullptr;
  void (*Personal_Freigeben)() = nullptr;
  void (*Trainingslager_Exit)() = nullptr;
  void (*Highscore_Liste_Befreien)() = nullptr;
  void (*Richter_Exit)() = nullptr;
  void (*Stadion_Exit)() = nullptr;
  void (*Werbung_Exit)() = nullptr;
  void (*Bank_Listen_Befreien)() = nullptr;
  void (*Kalender_Exit)() = nullptr;
  void (*Team_Freigeben)(int mit_managern) = nullptr;
  void (*Spielfeld_Exit)() = nullptr;
  void (*Spieltag_Exit)() = nullptr;
  void (*Spieler_Gesicht_DeInit)() = nullptr;
  void (*Spieler_Freigeben)() = nullptr;
  void (*Assis_Exit)() = nullptr;
  void (*News_Datei_Schliessen)() = nullptr;
  void (*Bild_Cache_Freigeben)() = nullptr;

  // The team requester.
  int (*Team_Anzahl)() = nullptr;
  int (*Team_Ist_Normal)(int team) = nullptr;
  int (*Team_Hat_Manager)(int team) = nullptr;
  int (*Team_Ist_Lokal)(int team) = nullptr;
  int (*Menue_Requester)(int modus, int team, const char* text, int* team_gewechselt) = nullptr;
  void (*Meldung_An_Alle)(const char* text) = nullptr;
  int (*Screen_Bits)() = nullptr;  // depth of the open screen page, 0 when none
  // Numbered pictures for inline "^gl" pictures of texts: (resource file, 0, depth,
  // number, 0, 0, 0, width, height) -> a new bitmap the caller frees, or null.
  Bitmap* (*Bild_Gesicht_Zeichnen)(int resfile, int null_wert, int tiefe, int nummer, int a, int b, int c,
                                   int breite, int hoehe) = nullptr;

  // The save-game block layer (set-up), which lists, the random generator and the
  // configuration reader write and read through.
  bool (*Disk_Block_Schreiben)(Disk_Datei* datei, const void* puffer, uint32_t laenge) = nullptr;
  bool (*Disk_Block_Lesen)(Disk_Datei* datei, void* puffer, uint32_t laenge) = nullptr;
  // -> a new block from Speicher_Anfordern with the whole file, or null; size through the out argument.
  void* (*Disk_Datei_Laden_Mit_Fortschritt)(const char* pfad, uint32_t* groesse) = nullptr;
  // The current manager's own state of the menu icons (club data model): the
  // on/off state or value kept per icon number.
  uint32_t (*Manager_Icon_Button_Lesen)(int team, int icon) = nullptr;
  void (*Manager_Icon_Button_An_Aus)(int team, int icon, uint32_t status) = nullptr;
  // True once the entry screens' start-up has finished (the reader's alias warnings wait for it).
  int (*Eingang_Ist_Initialisiert)() = nullptr;
};

extern Dienste Dienste_Tabelle;

// Fills Dienste_Tabelle with every module that is built (src/setup/verdrahtung.cpp).
void Module_Verdrahten();
