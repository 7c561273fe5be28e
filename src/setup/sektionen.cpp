/*
 * Hands the disk layer, for the section numbers 1 to 30, the pair of functions that writes and
 * reads that part of a save game. Only function addresses are passed: nothing is saved or loaded
 * while this runs, and the data stays with the modules that own it. Two of the sections also get a
 * function that empties them, registered under the same number as their pair. After the sections
 * come two hooks that belong to no single module's data: the check across sections and the source
 * of a scenario's mission text. The registration must have run before a game is saved or loaded.
 */
#include "setup/sektionen.h"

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
#include "setup/spielstand.h"
#include "setup/spielstand_info.h"
#include "setup/zusammenhang.h"
#include "squad/assis.h"
#include "records/option.h"
#include "match/runde_abschluss.h"
#include "screens/squad/spieler_einsetzen.h"
#include "screens/squad/spieler_screen.h"
#include "screens/squad/spieler_suche_screen.h"
#include "screens/squad/spielervergleich.h"
#include "screens/squad/sonstige_screens.h"
#include "screens/squad/training_screen.h"

// Each call takes the section number, then the writer, then the reader. The number ties a pair to
// its place in the save game, so a module may change its functions freely but must not trade
// numbers with another: its reader would then be given the other module's data.
void Spielstand_Sektionen_Registrieren() {
  // The save game's sections in their fixed order, each with its module's
  // writer and reader; a section with nothing to keep (13, 15) writes its
  // checksum byte alone.
  Disk_Sektion_Registrieren(1, &Highscore_Speichern, &Highscore_Laden);
  Disk_Sektion_Registrieren(2, &Menue_Speichern, &Menue_Laden);
  Disk_Sektion_Registrieren(3, &Zeit_Speichern, &Zeit_Laden);
  Disk_Sektion_Registrieren(4, &Wettbewerb_Speichern, &Wettbewerb_Laden);
  // Section 4 is registered a second time, for emptying it. This call must carry the same number
  // as the writer and reader above it; if one is renumbered, the other has to follow.
  Disk_Sektion_Leeren_Registrieren(4, &Wettbewerb_Exit);
  Disk_Sektion_Registrieren(5, &Spieltag_Speichern, &Spieltag_Laden);
  Disk_Sektion_Registrieren(6, &Spielfeld_Speichern, &Spielfeld_Laden);
  Disk_Sektion_Registrieren(7, &Spiele_Speichern, &Spiele_Laden);
  // As with section 4, the emptying function shares its number with the pair, here 7.
  Disk_Sektion_Leeren_Registrieren(7, &Spiele_Free);
  // The record modules call their pairs Write_Bin_Block and Read_Bin_Block (8, 9, 11, 12 and 25).
  // They are registered like the others, so the disk layer sees no difference.
  Disk_Sektion_Registrieren(8, &Team_Write_Bin_Block, &Team_Read_Bin_Block);
  Disk_Sektion_Registrieren(9, &Spieler_Write_Bin_Block, &Spieler_Read_Bin_Block);
  // The player screen has a section of its own beside the player records in 9, so a change to one
  // layout leaves the other alone.
  Disk_Sektion_Registrieren(10, &Spieler_Screen_Speichern, &Spieler_Screen_Laden);
  Disk_Sektion_Registrieren(11, &Manager_Modul_Write_Bin_Block, &Manager_Modul_Read_Bin_Block);
  Disk_Sektion_Registrieren(12, &Teamspieler_Write_Bin_Block, &Teamspieler_Read_Bin_Block);
  // The assistants' section stays empty: the staff travel in the team records.
  Disk_Sektion_Registrieren(13, &Assis_Speichern, &Assis_Laden);
  Disk_Sektion_Registrieren(14, &Bank_Speichern, &Bank_Laden);
  // Registered although it keeps nothing, so that the numbers run on without a gap and the
  // sections after it hold their places.
  Disk_Sektion_Registrieren(15, &Bank_Screen_Speichern, &Bank_Screen_Laden);
  // The menu fills two sections: this one and number 2, each with its own pair. A value added to
  // the writer of one must be read by the reader of the same one.
  Disk_Sektion_Registrieren(16, &Menue_Spielstand_Speichern, &Menue_Spielstand_Laden);
  Disk_Sektion_Registrieren(17, &Richter_Speichern, &Richter_Laden);
  Disk_Sektion_Registrieren(18, &Sonstige_Screens_Speichern, &Sonstige_Screens_Laden);
  Disk_Sektion_Registrieren(19, &Stadion_Speichern, &Stadion_Laden);
  Disk_Sektion_Registrieren(20, &News_Speichern, &News_Laden);
  Disk_Sektion_Registrieren(21, &Trainingslager_Speichern, &Trainingslager_Laden);
  Disk_Sektion_Registrieren(22, &Sound_Slots_Speichern, &Sound_Slots_Laden);
  Disk_Sektion_Registrieren(23, &Zufall_Schreiben, &Zufall_Lesen);
  Disk_Sektion_Registrieren(24, &Zusatzbloecke_Speichern, &Zusatzbloecke_Laden);
  Disk_Sektion_Registrieren(25, &Personal_Write_Bin_Block, &Personal_Read_Bin_Block);
  Disk_Sektion_Registrieren(26, &Eingang_Speichern, &Eingang_Laden);
  Disk_Sektion_Registrieren(27, &Auktion_Speichern, &Auktion_Laden);
  Disk_Sektion_Registrieren(28, &Werbung_Speichern, &Werbung_Laden);
  Disk_Sektion_Registrieren(29, &Statistik_Spieler_Speichern, &Statistik_Spieler_Laden);
  // The highest number in use. A further section would take 31, since putting it between the
  // others would shift the numbers of those behind it.
  Disk_Sektion_Registrieren(30, &Spielszene_Speichern, &Spielszene_Laden_Spielstand);
  // What one section names must exist in the others.
  Disk_Zusammenhang_Registrieren(&Spielstand_Zusammenhang_Pruefen);
  // Section 1 also gives a scenario's mission text.
  Disk_Mission_Registrieren(&Highscore_Aufgabe_Info);
}
