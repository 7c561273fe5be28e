#include "platform/start.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "graphics/bitmap.h"
#include "graphics/font.h"
#include "host/cp1252.h"
#include "host/host.h"
#include "menu/menue.h"
#include "platform/anzeige.h"
#include "platform/datei_packer.h"
#include "platform/debug.h"
#include "platform/dienste.h"
#include "platform/fenster.h"
#include "platform/mauszeiger.h"
#include "platform/read_config.h"
#include "platform/registry.h"
#include "platform/resfile.h"
#include "platform/speicher.h"
#include "platform/temp.h"
#include "platform/timer.h"
#include "platform/zufall.h"

Resource_Zeile Resource_Datei_Tabelle[RESOURCE_ZEILEN] = {
    {"resf_scr.res", 0, -1}, {"data.bin", 1, -1}, {"werbung.res", 0, -1}, {"", -1, -1}, {"", -1, -1},
    {"", -1, -1},            {"", -1, -1},        {"", -1, -1},           {"", -1, -1}, {"", -1, -1},
    {"", -1, -1},            {"", -1, -1},        {"", -1, -1},           {"", -1, -1}, {"", -1, -1},
    {"", -1, -1},            {"", -1, -1},        {"", -1, -1},           {"", -1, -1}};

char Befehlszeilen_Spielstand[BEFEHLSZEILE_LAENGE] = "";
const char* const PRODUKT_SCHLUESSEL = "Veltra_Vororaza_Manager";
uint8_t Menue_Initialisiert = 0;

namespace {

// Never set in this game: converted configuration files are written only by the editor.
uint32_t konvertieren_flag = 0;
// The save dialog is always offered after the game loop.
uint8_t ende_speichern_flag = 1;
int debug_konsole_flag = 0;

const Dienste& D = Dienste_Tabelle;

template <typename F, typename... A>
void rufe(F f, A... a) {
  if (f) f(a...);
}

bool pruefe_datei(const char* ordner, const char* datei) {
  char pfad[512];
  std::snprintf(pfad, sizeof pfad, "%s\\%s", ordner, datei);
  if (Datei_Existiert(pfad)) return true;
  Win95_Meldung("Fehler: Kann das File %s\\%s nicht finden.", ordner, datei);
  return false;
}

void spiel_schleife_starten() {
  if (D.Zeit_Hauptschleife) {
    D.Zeit_Hauptschleife();
    return;
  }
  // Stand-in until the game loop is built: an open window waits, pumping, until
  // it is closed. A headless run goes straight on to the end.
  if (host::headless()) return;
  while (!Beenden_Flag) {
    if (!Win95_Nachricht_Holen()) Win95_Sleep_Eins();
  }
}

// The screen pages open and close the display themselves; without them the
// spine opens the bare display.
bool screen_oeffnen(int breite, int hoehe) {
  if (D.Screen_Oeffnen) return D.Screen_Oeffnen(breite, hoehe, 16) != 0;
  int bits = 16;
  return Win95_Open_Screen(breite, hoehe, &bits) != 0;
}

void screen_schliessen() {
  if (D.Screen_Schliessen)
    D.Screen_Schliessen();
  else
    Win95_Close_Screen(1);
}

void geladen() { rufe(D.Spielstand_Geladen_Setzen); }

}  // namespace

int WinMain(void* instanz, void*, const char* befehlszeile, int zeigen) {
  // The crash report's handlers come with the crash report module.
  Registry_Produkt_Setzen(PRODUKT_SCHLUESSEL);
  if (!Fenster_Anlegen(instanz, zeigen)) return 1;

  if (!Registry_Schluessel_Vorhanden(PRODUKT_SCHLUESSEL)) {
    Win95_Meldung("Bitte installieren Sie 'Veltra Vororaza Manager' vor dem ersten Start.");
    return 1;
  }
  Registry_Pfade_Lesen();
  App_Pfade_Bauen();
  Registry_Extension_Lesen();

  char installiert[10] = "";
  if (Registry_A_Value_Lesen("Installation", installiert, sizeof installiert) != 0 ||
      std::strcmp(installiert, "TRUE") != 0) {
    Win95_Meldung("%s", "Die Veltra Installation wurde nicht korrekt ausgeführt.\n"
                        "Bitte starten Sie die Installation nochmals."_w);
    return 1;
  }

  if (!pruefe_datei(App_Pfade.resfile, "resf_scr.res") || !pruefe_datei(App_Pfade.config, "1_spieler.cfg") ||
      !pruefe_datei(App_Pfade.config, "1_team.cfg") || !pruefe_datei(App_Pfade.config, "1_wettbewerb.cfg")) {
    return 1;
  }

  host::set_working_directory(App_Pfade.anwendung);
  host::log_to_default_file(".");
  Spiel_Start(befehlszeile ? befehlszeile : "");
  return 0;
}

int Start_Speicher_Und_Resourcen() {
  if (!Speicher_Test(34)) {
    Win95_Meldung("Nicht genug Speicher frei! (min 10MB)");
    return 0;
  }
  for (int i = 0; i < RESOURCE_ZEILEN; ++i) {
    Resource_Zeile& zeile = Resource_Datei_Tabelle[i];
    if (zeile.name[0] == '\0') continue;
    char pfad[512];
    if (zeile.ort == 1)
      std::snprintf(pfad, sizeof pfad, "%s%s", App_Pfade.medien, zeile.name);
    else
      std::snprintf(pfad, sizeof pfad, "%s\\%s", App_Pfade.resfile, zeile.name);
    // Each row keeps its own handle: the numbering of rows 0 and 1 depends on it.
    zeile.handle = Init_ResFile_Zeile(pfad, i);
  }
  Temp_Strings_Loeschen();
  return 1;
}

void Resourcen_Schliessen() {
  for (Resource_Zeile& zeile : Resource_Datei_Tabelle) {
    if (zeile.handle != -1) {
      DeInit_ResFile(zeile.handle);
      zeile.handle = -1;
    }
  }
  Speicher_Ende();
}

void Spiel_Start(const char* befehlszeile) {
  std::snprintf(Befehlszeilen_Spielstand, sizeof Befehlszeilen_Spielstand, "%s", befehlszeile);
  if (!Start_Speicher_Und_Resourcen()) return;
  Datei_Packer_Init();
  Grafik_Gepackt_Halten_Setzen();
  if (debug_konsole_flag) Debug_Konsole_Oeffnen();

  const int modus = Anzeige_Modus;
  int breite = 0, hoehe = 0;
  if (modus == 101) {
    breite = 640, hoehe = 480;
  } else if (modus == 102 || modus == 104 || modus == 105 || modus == 107 || modus == 108) {
    breite = 800, hoehe = 600;
  } else if (modus == 103 || modus == 106) {
    breite = 1024, hoehe = 768;
  }
  const bool screen_offen = breite != 0 && screen_oeffnen(breite, hoehe);

  if (screen_offen) {
    if (modus <= 103) Timer_Thread_Starten();
    rufe(D.Sound_Init);
    System_Font_Laden();
    Mauszeiger_Timer_Starten();
    if (modus <= 103) {
      Mauszeiger_Laden(Resource_Datei_Tabelle[0].handle);
      Mauszeiger_Setzen(0);
    }
    Zufall_Init();
    Grafik_Init();

    if (Init_Game(0)) {
      if (konvertieren_flag & 0xFF) {
        rufe(D.Convert_Speicher_Holen);
        rufe(D.Convert_Config_Dateien_Schreiben);
        rufe(D.Convert_Speicher_Befreien);
        Status_Text(0, "Aktuelle Config-Files gespeichert!\n");
      }
      rufe(D.Rasen_Bild_Bauen);
      spiel_schleife_starten();
      if (ende_speichern_flag) rufe(D.Disk_Spiel_Speichern_Dialog, "spielstand");
    }
    Programm_Ende(nullptr);
    Mauszeiger_Alle_Befreien();
    Mauszeiger_Timer_Beenden();
    System_Font_Befreien();
    rufe(D.Sound_DeInit);
    screen_schliessen();
    // The timer thread ends before the process does.
    Timer_Thread_Beenden();
  }
  Resourcen_Schliessen();
  if (debug_konsole_flag) Debug_Konsole_Schliessen();
}

bool Init_Game(uint8_t) {
  char name[BEFEHLSZEILE_LAENGE];
  std::snprintf(name, sizeof name, "%s", Befehlszeilen_Spielstand);

  rufe(D.Kalender_Init);
  rufe(D.News_Datei_Oeffnen);
  rufe(D.Bank_Listen_Anlegen);
  rufe(D.Werbung_Init);
  rufe(D.Stadion_Init);
  rufe(D.Richter_Init);
  rufe(D.Highscore_Init);
  rufe(D.Trainingslager_Saison_Init);
  rufe(D.Personal_Init);
  rufe(D.Statistik_Spieler_Init);
  rufe(D.Spieler_Gesicht_Init);

  bool ist_geladen = false;
  bool erstes_mal = true;
  bool zurueck_vom_setup = false;
  int wahl = 0;

  for (;;) {
    // Entry point A: a save game named on the command line, then the start screen.
    if (name[0] != '\0' && D.Disk_Spielstand_Laden && D.Disk_Spielstand_Laden(name)) {
      geladen();
      ist_geladen = true;
    }
    while (!ist_geladen && !Beenden_Flag) {
      // Without the start screen a new game is the only choice.
      wahl = D.Intro_Setup ? D.Intro_Setup(erstes_mal ? 1 : 0) : 0;
      erstes_mal = false;
      if (wahl == 0) {
        char letzter[512];
        std::snprintf(letzter, sizeof letzter, "%s\\unbenannt.wqs", App_Pfade.spielstand);
        rufe(D.Disk_Speichere_Letzten_Spielstand_Namen, letzter);
        break;
      }
      if (wahl == 2) {
        char letzter[512] = "";
        if (D.Disk_Lade_Letzten_Spielstand_Namen && D.Disk_Lade_Letzten_Spielstand_Namen(letzter)) {
          if (D.Disk_Spielstand_Laden && D.Disk_Spielstand_Laden(letzter)) {
            geladen();
            ist_geladen = true;
          }
          continue;
        }
        break;
      }
      if (wahl == 1) {
        char letzter[512] = "";
        char vorschlag[512] = "spielstand.wqs";
        if (D.Disk_Lade_Letzten_Spielstand_Namen && D.Disk_Lade_Letzten_Spielstand_Namen(letzter)) {
          const char* datei = std::strrchr(letzter, '\\');
          datei = datei ? datei + 1 : letzter;
          std::snprintf(vorschlag, sizeof vorschlag, "%s", datei);
          if (char* punkt = std::strrchr(vorschlag, '.')) *punkt = '\0';
        }
        if (D.Disk_Spiel_Laden_Dialog && D.Disk_Spiel_Laden_Dialog(vorschlag, zurueck_vom_setup ? 1 : 0)) {
          geladen();
          ist_geladen = true;
        }
        continue;
      }
      break;  // 3: the editor
    }
    if (Beenden_Flag) break;

    if (!Menue_Initialisiert) {
      Zufall_Init_Stub(1);
      Menue_Init(ist_geladen ? 1 : 0);
      Menue_Initialisiert = 1;
      if (D.Pic_Bilder_Konvertieren) {
        const int anzahl = D.Pic_Bilder_Konvertieren();
        if (anzahl != -1) rufe(D.Grafik_Import_Meldung, "Managerköpfe"_w, anzahl);
      }
      rufe(D.Eingang_Managerkoepfe_Liste);
    }
    if (ist_geladen) break;

    rufe(D.Team, 0);
    rufe(D.Spieler, 0);
    rufe(D.Wettbewerbe_Starten, 0, 0);
    rufe(D.Personal_Laden, 0);
    rufe(D.Kalender_Jedes_Jahr);
    rufe(D.Spieler_Anpassen);
    const int modus = wahl == 3 ? 2 : 0;
    const int ergebnis = D.Eingang_Manager_Kontextmenue ? D.Eingang_Manager_Kontextmenue(modus) : 0;
    if (ergebnis == 99) {
      std::snprintf(name, sizeof name, "%s", Befehlszeilen_Spielstand);
      zurueck_vom_setup = true;
      continue;
    }
    if (Beenden_Flag) return false;
    if (ergebnis == 1) {
      rufe(D.Assis_Init);
      rufe(D.Team_Startaufstellungen_Berechnen);
    }
    rufe(D.Teamspieler_Init_Jugendteam);
    rufe(D.Teamspieler_Set_Jugendspieler);
    rufe(D.Highscore_Saisonstart_Init);
    rufe(D.Bank_Init);
    rufe(D.Team_Config_Array_Freigeben);
    if (!Beenden_Flag) rufe(D.Stadion_Saisonstart_Dauerkarten);
    break;
  }

  rufe(D.Option_Vorbelegen);
  if (!Beenden_Flag) {
    if (!ist_geladen) {
      rufe(D.Spieler_Markierungen_Setzen);
      rufe(D.Team_Wettbewerb_Zuordnen);
    }
    if (D.Manager_Anzahl && D.Manager_Anzahl() == 0) Programm_Ende("Init_Game: managerzahl=0!\n");
    Menue_Started_Datei_Pruefen();
  }
  return !Beenden_Flag;
}

int Module_Freigeben() {
  rufe(D.Statistik_Spieler_Exit);
  rufe(D.Personal_Freigeben);
  rufe(D.Trainingslager_Exit);
  rufe(D.Highscore_Liste_Befreien);
  rufe(D.Richter_Exit);
  rufe(D.Stadion_Exit);
  rufe(D.Werbung_Exit);
  rufe(D.Bank_Listen_Befreien);
  rufe(D.Kalender_Exit);
  rufe(D.Team_Config_Array_Freigeben);
  rufe(D.Team_Freigeben, 1);
  rufe(D.Spielfeld_Exit);
  rufe(D.Spieltag_Exit);
  rufe(D.Spieler_Gesicht_DeInit);
  rufe(D.Spieler_Freigeben);
  rufe(D.Assis_Exit);
  rufe(D.News_Datei_Schliessen);
  if (Menue_Initialisiert) {
    Menue_DeInit();
    Menue_Initialisiert = 0;
  }
  rufe(D.Bild_Cache_Freigeben);
  Read_Config_Close();
  return 0;
}

void Programm_Ende(const char* format, ...) {
  Beenden_Flag = 1;
  bool fatal_text = false;
  if (format) {
    char* text = Temp_String_Buffer();
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, TEMP_STRING_LAENGE, format, args);
    va_end(args);
    if (text[0] != '\0') {
      fatal_text = true;
      Debug_Printf("Programm_Ende: %s", text);
      Win95_Meldung("%s", text);
    }
  } else {
    Status_Text(0, "\n**** ALLES IM LOT, JUNGS !!! ****\n");
  }
  rufe(D.Stopuhr_Start);
  Module_Freigeben();
  rufe(D.Stopuhr_Stop);
  if (fatal_text) Eingabe_Warte_Auf_Taste();
  Font_Tabelle_Befreien();
  Datei_Packer_Exit();
  // A fatal end is a failure and must not read as success to whoever started us.
  if (format) Programm_Beenden(fatal_text ? 1 : 0);
}

void Programm_Beenden(int exit_code) { host::exit_process(exit_code); }
