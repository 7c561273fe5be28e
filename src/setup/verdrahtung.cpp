#include "graphics/screen.h"
#include "menu/menue.h"
#include "model/manager.h"
#include "model/personal.h"
#include "model/spieler.h"
#include "model/spieler_config.h"
#include "model/team.h"
#include "model/team_config.h"
#include "model/teamspieler.h"
#include "platform/dienste.h"
#include "platform/zufall.h"
#include "season/spiele.h"
#include "season/wettbewerb.h"
#include "setup/disk.h"

Dienste Dienste_Tabelle;

void Module_Verdrahten() {
  Dienste& d = Dienste_Tabelle;
  // Each module, once built, sets its entries here.
  d.Screen_Oeffnen = [](int breite, int hoehe, int bits) { return Screen_Oeffnen(breite, hoehe, bits); };
  d.Screen_Schliessen = [] { Screen_Schliessen(); };
  d.Screen_Bits = &Screen_Bits;

  d.Disk_Block_Schreiben = &Disk_Block_Schreiben;
  d.Disk_Block_Lesen = &Disk_Block_Lesen;
  d.Disk_Datei_Laden_Mit_Fortschritt = &Disk_Datei_Laden_Mit_Fortschritt;

  d.Team_Freigeben = &Team_Freigeben;
  d.Spieler_Freigeben = &Spieler_Freigeben;
  d.Team_Anzahl = &Team_Anzahl;
  // The team requester offers ordinary clubs: those in a league.
  d.Team_Ist_Normal = [](int team) -> int { return Team_Ist_Normal(team, 0); };
  d.Team_Hat_Manager = &Team_Hat_Manager;
  d.Team_Ist_Lokal = [](int team) -> int { return Team_Ist_Lokal(team); };

  // The configuration set of a new game. Manager_Anzahl stays unset until a
  // set-up screen can add managers: start-up ends the program without any.
  d.Team = &Team_Laden;
  d.Spieler = [](int set) { Spieler(set); };
  d.Team_Config_Array_Freigeben = &Team_Config_Array_Freigeben;
  d.Spieler_Markierungen_Setzen = &Spieler_Markierungen_Setzen;
  d.Personal_Init = &Personal_Init;
  d.Personal_Laden = &Personal_Laden;
  d.Personal_Freigeben = &Personal_Freigeben;
  d.Wettbewerbe_Starten = &Wettbewerbe_Starten;

  d.Manager_Icon_Button_Lesen = [](int team, int icon) { return Manager_Icon_Button_Lesen(team, icon); };
  d.Manager_Icon_Button_An_Aus = [](int team, int icon, uint32_t status) { Manager_Icon_Button_An_Aus(team, icon, status); };

  // Save-game section of the menu toolkit.
  Disk_Sektion_Registrieren(2, &Menue_Speichern, &Menue_Laden);
  // Save-game sections of the platform's modules.
  Disk_Sektion_Registrieren(23, &Zufall_Schreiben, &Zufall_Lesen);
  // Save-game sections of the club data model.
  Disk_Sektion_Registrieren(8, &Team_Write_Bin_Block, &Team_Read_Bin_Block);
  Disk_Sektion_Registrieren(9, &Spieler_Write_Bin_Block, &Spieler_Read_Bin_Block);
  Disk_Sektion_Registrieren(11, &Manager_Modul_Write_Bin_Block, &Manager_Modul_Read_Bin_Block);
  Disk_Sektion_Registrieren(12, &Teamspieler_Write_Bin_Block, &Teamspieler_Read_Bin_Block);
  Disk_Sektion_Registrieren(25, &Personal_Write_Bin_Block, &Personal_Read_Bin_Block);
  // Save-game sections of the competitions and the match records.
  Disk_Sektion_Registrieren(4, &Wettbewerb_Speichern, &Wettbewerb_Laden);
  Disk_Sektion_Registrieren(7, &Spiele_Speichern, &Spiele_Laden);
}
