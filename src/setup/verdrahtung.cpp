#include "graphics/screen.h"
#include "model/spieler.h"
#include "model/team.h"
#include "model/teamspieler.h"
#include "platform/dienste.h"
#include "platform/zufall.h"
#include "setup/disk.h"

Dienste Dienste_Tabelle;

void Module_Verdrahten() {
  Dienste& d = Dienste_Tabelle;
  // Each module, once built, sets its entries here.
  d.Disk_Block_Schreiben = &Disk_Block_Schreiben;
  d.Disk_Block_Lesen = &Disk_Block_Lesen;
  d.Disk_Datei_Laden_Mit_Fortschritt = &Disk_Datei_Laden_Mit_Fortschritt;

  d.Team_Freigeben = &Team_Freigeben;
  d.Spieler_Freigeben = &Spieler_Freigeben;
  d.Team_Anzahl = &Team_Anzahl;
  // The team requester offers ordinary clubs: those in a league.
  d.Team_Ist_Normal = [](int team) -> int { return Team_Ist_Normal(team, 0); };
  d.Team_Hat_Manager = &Team_Hat_Manager;

  // Save-game sections of the platform's modules.
  Disk_Sektion_Registrieren(23, &Zufall_Schreiben, &Zufall_Lesen);
  // Save-game sections of the club data model.
  Disk_Sektion_Registrieren(8, &Team_Write_Bin_Block, &Team_Read_Bin_Block);
  Disk_Sektion_Registrieren(9, &Spieler_Write_Bin_Block, &Spieler_Read_Bin_Block);
  Disk_Sektion_Registrieren(12, &Teamspieler_Write_Bin_Block, &Teamspieler_Read_Bin_Block);
  d.Screen_Oeffnen = [](int breite, int hoehe, int bits) { return Screen_Oeffnen(breite, hoehe, bits); };
  d.Screen_Schliessen = [] { Screen_Schliessen(); };
  d.Screen_Bits = &Screen_Bits;
}
