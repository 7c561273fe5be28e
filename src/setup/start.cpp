#include "setup/start.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "economy/auktion.h"
#include "screens/economy/auktion_fenster.h"
#include "records/bank.h"
#include "economy/bank_boerse.h"
#include "economy/highscore.h"
#include "records/news.h"
#include "economy/richter.h"
#include "records/stadion.h"
#include "screens/economy/stadion_statistik.h"
#include "economy/stadion_zuschauer.h"
#include "economy/werbung.h"
#include "screens/economy/wirtschaft_screens.h"
#include "screens/economy/motivation_screen.h"
#include "economy/trainingslager.h"
#include "screens/economy/trainingslager_screen.h"
#include "graphics/bitmap.h"
#include "graphics/font.h"
#include "graphics/fortschritt.h"
#include "graphics/key_input.h"
#include "graphics/mauszeiger.h"
#include "graphics/meldung.h"
#include "graphics/pic.h"
#include "graphics/resfile.h"
#include "graphics/screen.h"
#include "graphics/sound_slots.h"
#include "graphics/spieler_bild_daten.h"
#include "graphics/spieler_gesicht.h"
#include "graphics/team_bild.h"
#include "graphics/text.h"
#include "host/absturz.h"
#include "host/cp1252.h"
#include "host/ending.h"
#include "host/host.h"
#include "host/input.h"
#include "host/registry_file.h"
#include "records/statistik.h"
#include "screens/league/statistik_screen.h"
#include "match/spielfeld.h"
#include "match/rasen_bild.h"
#include "match/spielansicht.h"
#include "screens/matchview/spielszene.h"
#include "screens/league/auslosung.h"
#include "records/kalender_anzeige.h"
#include "screens/league/kalender_screen.h"
#include "screens/league/teamvergleich.h"
#include "screens/matchview/wettbewerb_screen.h"
#include "screens/league/ligen_tabelle.h"
#include "screens/league/praesentation.h"
#include "screens/league/saison_ende.h"
#include "match/spielfeld_bericht.h"
#include "match/spielfeld_szene.h"
#include "season/wettbewerb_ergebnis.h"
#include "menu/datei_dialog.h"
#include "menu/hilfe.h"
#include "menu/intro.h"
#include "menu/menue.h"
#include "menu/menue_dienste.h"
#include "menu/menue_optionen.h"
#include "menu/menue_requester.h"
#include "menu/menue_zeiger.h"
#include "records/manager.h"
#include "records/personal.h"
#include "records/spieler.h"
#include "model/spieler_config.h"
#include "model/spieler_erzeugen.h"
#include "records/team.h"
#include "model/team_aufstellung.h"
#include "records/team_config.h"
#include "records/team_staerke.h"
#include "model/team_saison.h"
#include "model/team_transfer.h"
#include "records/teamspieler.h"
#include "model/teamspieler_jugend.h"
#include "platform/anzeige.h"
#include "platform/datei.h"
#include "platform/datei_packer.h"
#include "platform/debug.h"
#include "platform/dialog.h"
#include "platform/disk.h"
#include "platform/ende.h"
#include "platform/fenster.h"
#include "platform/read_config.h"
#include "platform/registry.h"
#include "platform/sound.h"
#include "platform/speicher.h"
#include "platform/stopuhr.h"
#include "platform/temp.h"
#include "platform/timer.h"
#include "platform/zufall.h"
#include "platform/zusatzbloecke.h"
#include "records/kalender.h"
#include "match/kalender_routinen.h"
#include "records/spiele.h"
#include "match/spieltag.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_abfragen.h"
#include "records/wettbewerb_spielplan.h"
#include "season/wettbewerb_saison.h"
#include "setup/zeit.h"
#include "screens/kit/bild_wappen.h"
#include "setup/eingang.h"
#include "setup/eingang_konfig.h"
#include "setup/grafik_import.h"
#include "setup/convert.h"
#include "setup/spielstand.h"
#include "setup/sektionen.h"
#include "setup/spielstand.h"
#include "setup/spielstand_info.h"
#include "setup/verdrahtung.h"
#include "squad/assis.h"
#include "records/option.h"
#include "match/runde_abschluss.h"
#include "screens/squad/spieler_einsetzen.h"
#include "screens/squad/spieler_screen.h"
#include "screens/squad/spieler_suche_screen.h"
#include "screens/squad/spielervergleich.h"
#include "screens/squad/sonstige_screens.h"
#include "screens/squad/training_screen.h"

char Befehlszeilen_Spielstand[BEFEHLSZEILE_LAENGE] = "";
const char* const PRODUKT_SCHLUESSEL = "Veltra_Vororaza_Manager";
uint8_t Menue_Bildschirme_Gestartet = 0;

void (*Spiel_Schleife)() = nullptr;

namespace {

int debug_konsole_flag = 0;
// 1 once the save game the player named on the command line was refused.
int befehlszeile_abgelehnt = 0;

bool pruefe_datei(const char* ordner, const char* datei) {
  char pfad[512];
  std::snprintf(pfad, sizeof pfad, "%s\\%s", ordner, datei);
  if (Datei_Existiert(pfad)) return true;
  // A folder where the file belongs is there, but is not the file: say so.
  // The path is named as the system writes it, not with the game's "\\".
  const std::string hier = host::native_path(pfad);
  std::error_code fehler;
  if (std::filesystem::is_directory(hier, fehler))
    Win95_Meldung("Fehler: %s ist ein Ordner und kein File.", hier.c_str());
  else
    Win95_Meldung("Fehler: Kann das File %s nicht finden.", hier.c_str());
  return false;
}

// The exit code of a failed start: 1, or the status of an end from outside (a
// signal while the message was open).
int fehlgeschlagen() {
  const int status = host::end_status();
  return status != 0 ? status : 1;
}

// The log goes into the game's folder. A folder the user cannot write to is
// said once, and the log goes to the user's state folder instead (where the
// toolkit then keeps its first-start mark too). A run without a window (the
// season driver) plays no game of the player's: its log stays in the folder
// it was started in, or in the user's state folder where that is read-only.
// In the installation it writes only what any start of the game makes there
// once: the user's manager pictures converted (manager_bilder/*.rpb) and the
// first-start mark (started.txt).
void log_ablegen() {
  if (host::windowless()) {
    const std::string ort = host::program_start_folder();
    if (host::folder_writable(ort)) {
      host::log_to_default_file(ort);
    } else if (const std::string zustand = host::state_folder(); !zustand.empty()) {
      host::log_to_default_file(zustand);
    }
    return;
  }
  if (host::folder_writable(".")) {
    host::log_to_default_file(".");
    return;
  }
  const std::string zustand = host::state_folder();
  if (zustand.empty()) {
    Win95_Meldung("Der Spielordner %s ist schreibgeschützt.\nEs wird kein Protokoll geschrieben."_w,
                  App_Pfade.anwendung);
    return;
  }
  host::log_to_default_file(zustand);
  Win95_Meldung("Der Spielordner %s ist schreibgeschützt.\nDas Protokoll steht in %s."_w, App_Pfade.anwendung,
                zustand.c_str());
}

}  // namespace

// What the fatal end and the normal clean-up free above the platform, timed.
void Start_Aufraeumen(bool fatal) {
  // An autosave still being finished reaches its place before the end.
  Spielstand_Nebenher_Abwarten();
  Stopuhr_Start();
  Module_Freigeben();
  Stopuhr_Stop(1);
  if (fatal) Eingabe_Warte_Auf_Taste();
  Font_Tabelle_Befreien();
}

void Module_Verdrahten() {
  Haken_Verdrahten(&Start_Aufraeumen);
  Spielstand_Sektionen_Registrieren();
}

int WinMain(void* instanz, void*, const char* befehlszeile, int zeigen) {
  // A fault from here on leaves a crash report beside the program file.
  Absturz_Handler_Installieren();
  Registry_Produkt_Setzen(PRODUKT_SCHLUESSEL);
  // The registry as it stands at this start, read once for all its lookups.
  host::registry_reload();
  if (!Fenster_Anlegen(instanz, zeigen)) return 1;

  // An application path that cannot be read (missing, or longer than its
  // buffer) would leave the data folders at the file system's root.
  if (!Registry_Schluessel_Vorhanden(PRODUKT_SCHLUESSEL) || !Registry_Pfade_Lesen()) {
    Win95_Meldung("Bitte installieren Sie 'Veltra Vororaza Manager' vor dem ersten Start.");
    return fehlgeschlagen();
  }
  App_Pfade_Bauen();
  Registry_Extension_Lesen();
  // This start names every damaged file it meets, whatever an earlier run in
  // the same process said.
  Read_Config_Meldungen_Vergessen();

  char installiert[10] = "";
  if (Registry_A_Value_Lesen("Installation", installiert, sizeof installiert) != 0 ||
      std::strcmp(installiert, "TRUE") != 0) {
    Win95_Meldung("%s",
                  "Die Veltra Installation wurde nicht korrekt ausgeführt.\n"
                  "Bitte starten Sie die Installation nochmals."_w);
    return fehlgeschlagen();
  }

  if (!pruefe_datei(App_Pfade.resfile, "resf_scr.res") || !pruefe_datei(App_Pfade.config, "1_spieler.cfg") ||
      !pruefe_datei(App_Pfade.config, "1_team.cfg") || !pruefe_datei(App_Pfade.config, "1_wettbewerb.cfg")) {
    return fehlgeschlagen();
  }

  host::set_working_directory(App_Pfade.anwendung);
  log_ablegen();
  befehlszeile_abgelehnt = 0;
  Spiel_Start(befehlszeile ? befehlszeile : "");
  Spielstand_Nebenher_Abwarten();
  // Not 0 when the window or the display was lost, or a signal ended the run,
  // or the game the player named could not be loaded.
  const int status = host::end_status();
  return status != 0 ? status : befehlszeile_abgelehnt;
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
    // A container that is there but cannot be opened is a damaged installation:
    // the player hears which file it is (one that is missing may be optional).
    if (zeile.handle < 0 && std::filesystem::exists(host::native_path(pfad)))
      Win95_Meldung("Die Datei %s ist beschädigt oder kann nicht gelesen werden."_w, pfad);
  }
  // Spoken help streams from the main file on a handle of its own, after the
  // rows have their handles.
  char pfad[512];
  std::snprintf(pfad, sizeof pfad, "%s\\%s", App_Pfade.resfile, Resource_Datei_Tabelle[0].name);
  Hilfe_Sound_Datei_Oeffnen(pfad);
  Temp_Strings_Loeschen();
  return 1;
}

void Resourcen_Schliessen() {
  Hilfe_Sound_Datei_Schliessen();
  for (Resource_Zeile& zeile : Resource_Datei_Tabelle) {
    if (zeile.handle != -1) {
      DeInit_ResFile(zeile.handle);
      zeile.handle = -1;
    }
  }
  Speicher_Ende();
}

void Spiel_Start(const char* befehlszeile) {
  // The game runs in its installation's folder; a save named by a relative
  // path is one of the folder the program was started in.
  std::string pfad = befehlszeile;
  const bool absolut = pfad.empty() || pfad[0] == '/' || pfad[0] == '\\' || (pfad.size() > 1 && pfad[1] == ':');
  if (!absolut) pfad = host::program_start_folder() + "/" + pfad;
  // A path cut to the buffer would name another file: it is refused whole.
  if (pfad.size() >= sizeof Befehlszeilen_Spielstand) {
    Win95_Meldung("Der Pfad des Spielstands ist zu lang (%zu Zeichen)!", pfad.size());
    befehlszeile_abgelehnt = 1;
    return;
  }
  std::snprintf(Befehlszeilen_Spielstand, sizeof Befehlszeilen_Spielstand, "%s", pfad.c_str());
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
  const bool screen_offen = breite != 0 && Screen_Oeffnen(breite, hoehe, 16) != 0;

  if (screen_offen) {
    if (modus <= 103) Timer_Thread_Starten();
    Sound_Init();
    System_Font_Laden();
    Mauszeiger_Timer_Starten();
    if (modus <= 103) {
      Mauszeiger_Laden(Resource_Datei_Tabelle[0].handle);
      Mauszeiger_Setzen(0);
    }
    Zufall_Init();
    Grafik_Init();

    if (Init_Game(0)) {
      if (Convert_Beim_Start) Convert_Aktuelle_Config_Speichern();
      // The picture of the pitch markings goes into the installation's own
      // folder for it, only when someone made that folder to look at it.
      Rasen_Bild_Speichern(std::string(App_Pfade.anwendung) + "\\" + RASEN_BILD_ORDNER);
      if (Spiel_Schleife)
        Spiel_Schleife();
      else
        Zeit_Hauptschleife();
      // The game is offered for saving when the player ends it; a run ended
      // from outside asks nobody. Headless nobody is there to answer unless
      // the script still holds what to answer: nothing is saved unasked.
      if (host::end_cause() == host::End_Cause::none && (!host::headless() || host::input_pending() > 0))
        Disk_Spiel_Speichern_Dialog("spielstand");
    }
    Programm_Ende(nullptr);
    Mauszeiger_Alle_Befreien();
    Mauszeiger_Timer_Beenden();
    System_Font_Befreien();
    Sound_DeInit();
    Screen_Schliessen();
    // The timer thread ends before the process does.
    Timer_Thread_Beenden();
  }
  Resourcen_Schliessen();
  if (debug_konsole_flag) Debug_Konsole_Schliessen();
}

void Module_Starten() {
  Kalender_Init(nullptr);
  News_Datei_Oeffnen();
  Bank_Listen_Anlegen();
  Werbung_Init();
  Stadion_Init();
  Richter_Init();
  Auktion_Init();
  Highscore_Init();
  Personal_Init();
  Statistik_Spieler_Init();
  Spieler_Gesicht_Init(Resource_Datei_Tabelle[0].handle, Spieler_Anzahl());
}

// The menus and the screens behind the frame, once per program: before the
// set-up of a game or the editor.
static void menue_starten(bool geladen) {
  if (Menue_Bildschirme_Gestartet) return;
  Zufall_Init_Stub(1);
  Menue_Init(geladen ? 1 : 0);
  Menue_Bildschirme_Gestartet = 1;
  // The line-up screen behind the frame's team tab.
  Spieler_Einsetzen_Init();
  // The training screen beside it on the squad strip, and the administration
  // pages behind their tab.
  Training_Screen_Init();
  // The transfer market's search beside them.
  Spieler_Suche_Screen_Init();
  // The player comparison heads the squad strip.
  Spieler_Spielervergleich_Init();
  Sonstige_Screens_Init();
  // The league table behind the frame's league tab; it shows the manager's
  // next match when his turn starts.
  Ligen_Tabelle_Init();
  // The season calendar beside it; its magnifier starts on today.
  Kalender_Screen_Init();
  Zeit_Runde_Beginnt = [](int32_t team) {
    Ligen_Tabelle_Button_An_Aus(team);
    Kalender_Lupe_Tag_Setzen(team, Kalender_Get_Tag());
  };
  // The club comparison beside them on the planning strip.
  Ligen_Teamvergleich_Init();
  // The club statistics behind the frame's statistics tab.
  Statistik_Screen_Init();
  // The money pages behind the finance tab; the mailbox opens the mail page.
  Wirtschaft_Screens_Init();
  if (Menue_Icon* briefkasten = Menue_Screen_Icon_Aus_Nummer(MENUE_ICON_BRIEFKASTEN))
    briefkasten->klick = &Wirtschaft_Briefkasten_Klick;
  // The premiums behind the planning tabs' "Motivation".
  Ligen_Motivation_Init();
  // The training-camp bookings behind the planning tabs' "Trainingslager".
  Trainingslager_Screen_Init();
  // The stadium's statistics page, reached from the stadium page.
  Stadion_Statistik_Init();
  // The user's own manager pictures, converted once into picture files.
  const int anzahl = Pic_Bilder_Konvertieren(85, 120, 1, 35, PIC_MANAGER, &Grafik_Import_Rueckmeldung,
                                             Temp_String_Buffer());
  // Told only when a picture was converted: pictures converted on an
  // earlier start are current and count nothing.
  if (anzahl > 0) Grafik_Import_Meldung("Managerköpfe"_w, anzahl);
  Eingang_Managerkoepfe_Liste();
}

bool Init_Game(uint8_t) {
  char name[BEFEHLSZEILE_LAENGE];
  std::snprintf(name, sizeof name, "%s", Befehlszeilen_Spielstand);
  Module_Starten();
  // A game of an earlier start in this process is over: the start screen and
  // the editor know no running game, or a right click there opens the game's
  // options menu and swallows the next press.
  Option_Programmstart();

  // A save game named on the command line is loaded at once. One that does not
  // load ends the run once its reason is said: the player asked for that game,
  // and a new one in its place would only be saved over it.
  bool geladen = name[0] != '\0' && Disk_Spielstand_Laden(name) != 0;
  if (name[0] != '\0' && !geladen) {
    befehlszeile_abgelehnt = 1;
    return false;
  }

  // The start screen until a choice leads on. A load that fails, and the
  // editor still to come, come back here; so does a scenario that does not load.
zum_startbildschirm:
  bool neues_spiel = false;
  while (!geladen && !Beenden_Flag) {
    const int wahl = Intro_Setup();
    // A new game leaves "continue" on the last game saved: the pointer
    // changes only when a save (or a load through the dialog) succeeds.
    neues_spiel = wahl == INTRO_NEUES_SPIEL;
    if (neues_spiel) break;
    // A start screen that cannot be drawn would only come back empty, again and again.
    if (wahl < 0 || wahl > INTRO_EDITOR) {
      if (!Beenden_Flag) Programm_Ende("Init_Game: Die Grafiken des Startbildschirms fehlen!\n");
      break;
    }
    char letzter[SPIELSTAND_PFAD_LAENGE];
    const bool gibt_es = Disk_Lade_Letzten_Spielstand_Namen(letzter);
    if (wahl == INTRO_LADEN) {
      // The dialog is drawn with the toolkit: without it the last game would
      // load at once, and the player could choose no other.
      menue_starten(false);
      // The dialog proposes the last game's file name without folder and extension.
      geladen = Disk_Spiel_Laden_Dialog(gibt_es ? Disk_Dateiname_Ohne_Endung(letzter) : "spielstand.wqs", 0) != 0;
    } else if (wahl == INTRO_FORTSETZEN) {
      // Without a last game, or when it does not load, the start screen comes
      // back; a button that did nothing at all would leave the player guessing.
      // Said in the game's own requester over the start screen, not in a box of the system.
      if (!gibt_es) {
        menue_starten(false);
        const char* text = "Es gibt noch kein gespeichertes Spiel, das fortgesetzt werden könnte."_w;
        Debug_Printf("%s\n", text);
        Menue_Requester(REQUESTER_MELDUNG, -1, text, nullptr, nullptr, 1);
      }
      geladen = gibt_es && Disk_Spielstand_Laden(letzter) != 0;
    } else {
      // The editor works on the configuration a new game would start with; the
      // start screen comes back when it ends.
      menue_starten(false);
      Konfiguration_Laden(0);
      Eingang_Manager_Kontextmenue(EINGANG_EDITOR);
    }
  }
  // Closed on the start screen, nothing is lost: the program ends. Once a new
  // game is being made, the set-up asks first (Eingang_Verlassen).
  if (Beenden_Flag && !neues_spiel) return false;

  menue_starten(geladen);

  int einrichtung = 0;
  if (!geladen) {
    // A new game: the configuration set, then the managers' set-up.
    Konfiguration_Laden(0);
    einrichtung = Eingang_Manager_Kontextmenue(0);
    if (Eingang_Verlassen()) return false;
    if (einrichtung == 99) {
      // A scenario is a game saved with its mission: it takes the new game's place.
      char szenario[DATEI_NAME_LAENGE];
      std::snprintf(szenario, sizeof szenario, "%s", Eingang_Szenario_Gewaehlt());
      Eingang_Szenario_Vergessen();
      geladen = szenario[0] != '\0' && Disk_Spiel_Laden_Dialog(szenario, 1) != 0;
      if (Beenden_Flag) return false;
      if (!geladen) goto zum_startbildschirm;
    }
  }
  if (!geladen) {
    // The clubs of the chosen leagues get a kit where theirs is undefined
    // before anything is drawn in them.
    Team_Grafik_Pruefen();
    if (einrichtung == 1) {
      Assis_Init();
      Runde_Abschluss_Zuruecksetzen();
      Team_Startaufstellungen_Berechnen();
    }
    Teamspieler_Init_Jugendteam();
    Teamspieler_Set_Jugendspieler();
    // The camps' calendars and the offers draw from the game's sequence: only
    // once the season is planned, so that its plan stays the same.
    Trainingslager_Saison_Init();
    Highscore_Saisonstart_Init();
    Bank_Init();
    Team_Config_Array_Freigeben();
    if (Eingang_Verlassen()) return false;
    Stadion_Saisonstart_Dauerkarten();
  }
  Option_Vorbelegen();
  if (!geladen) Globale_Optionen_Vorbelegen();

  if (!Beenden_Flag) {
    if (!geladen) {
      Spieler_Markierungen_Setzen();
      Team_Wettbewerb_Zuordnen();
    }
    // Nobody would ever be asked anything in a game without a human manager.
    if (Manager_Anzahl() == 0) Programm_Ende("Init_Game: managerzahl=0!\n");
    Menue_Started_Datei_Pruefen();
  }
  // The waiting pointer of the start screen's choice has served: the game
  // starts with the arrow, and its loop shows what it does.
  Menue_Zeiger_Zeigen(Menue_Zeiger::Bereit);
  return !Beenden_Flag;
}

void Konfiguration_Laden(int set) {
  Team_Laden(set);
  Bank_Teams_Pruefen(Team_Anzahl());
  Spieler(set);
  Wettbewerbe_Starten(set, set);
  Personal_Laden(set);
  Kalender_Jedes_Jahr();
  // As the set-up does once the season is planned: every club's league and
  // season values, from the leagues that start with it.
  Team_Saisonstart_Werte(-1, -1);
  Spieler_Anpassen();
}

int Module_Freigeben() {
  // In the program's order.
  Statistik_Spieler_Exit();
  Personal_Freigeben();
  Trainingslager_Exit();
  Highscore_Liste_Befreien();
  Richter_Exit();
  Stadion_Exit();
  Werbung_Exit();
  Bank_Listen_Befreien();
  Kalender_Exit();
  Kalender_Anzeige_Exit();
  Team_Config_Array_Freigeben();
  Team_Freigeben(1);
  // No club is left whose manager could be served.
  Aktuelles_Team = -1;
  // The club players' tables name clubs and players that are gone now.
  Team_Modul_Reset();
  Spielfeld_Exit();
  Spieltag_Exit();
  Spieler_Gesicht_DeInit();
  Spieler_Freigeben();
  Assis_Exit();
  Spieler_Einsetzen_Exit();
  Ligen_Tabelle_Exit();
  Kalender_Screen_Exit();
  Ligen_Teamvergleich_Exit();
  Statistik_Screen_Exit();
  Spieler_Spielervergleich_Exit();
  Zeit_Runde_Beginnt = nullptr;
  Haken_Bildschirme_Loesen();
  News_Datei_Schliessen();
  if (Menue_Bildschirme_Gestartet) {
    Menue_DeInit();
    Menue_Bildschirme_Gestartet = 0;
  }
  Bild_Cache_Freigeben();
  Zusatzbloecke_Freigeben();
  Read_Config_Close();
  return 0;
}
