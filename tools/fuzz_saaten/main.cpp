// veltra_fuzz_saaten DEMO_FOLDER CORPUS_FOLDER
//
// Makes the seeds of the fuzz targets that read what the game itself writes,
// from a demo installation made by veltra_demogen (DEMO_FOLDER holds "app" and
// "registry.txt"):
//  - disk_lesen/demo_spielstand: a save game with every section the game
//    registers, written by the real program after its start-up on the demo
//    installation, with a human manager and a played match in it; the same
//    file is spielstand_laden/demo_spielstand, and its first 100 bytes
//    spielstand_laden/anfang_100;
//  - wettbewerb_config/demo: the demo's competition alias file, a zero byte,
//    and its competition file.
// Run through scripts/fuzz_saaten.sh whenever a save-game section or the
// generator's configuration files change: each target checks at its start that
// its seed still loads, and refuses to fuzz when it does not.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "economy/highscore.h"
#include "records/manager.h"
#include "records/team.h"
#include "platform/disk.h"
#include "platform/fenster.h"
#include "platform/zufall.h"
#include "records/spiele.h"
#include "records/wettbewerb.h"
#include "setup/saison.h"
#include "setup/start.h"

// The start warms the game's generator up by a number of draws taken from the
// wall clock, and the players' open values are drawn after it. In this program
// the clock stands still, so that the same sections give the same seed and a
// seed changes only when a section does.
extern "C" std::time_t time(std::time_t* t) {
  if (t) *t = 0;
  return 0;
}

namespace {

std::string ziel;
bool geschrieben = false;

std::string lesen(const std::string& pfad) {
  std::ifstream in(pfad, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A played match with its events, so that the match records travel too.
void spiel_eintragen() {
  const int32_t wettbewerb = Wettbewerb_Get_Erster();
  const int32_t liste = Spiele_Wettbewerb_Anlegen(true, 4, 6, 1, wettbewerb, -1);
  const int lock = Spiele_Lock_Index(liste, 0);
  Spiele_Set_Teams(lock, 1, 2);
  Spiele_Ereignisse_Vorbereiten(lock);
  Spiele_Tore_Nullen(lock);
  Spiele_Ereignis_Eintragen(lock, EREIGNIS_TOR | EREIGNIS_HEIM, 3, 4, 12);
  Spiele_Ereignis_Eintragen(lock, EREIGNIS_TOR, 11, -1, 70);
  Spiele_Set_Ergebnis(lock, 1, 1, 0);
  Spiele_Unlock(lock);
  Spiele_Erweitertes_Ereignis(wettbewerb, 3, 1, 1);
}

// In place of the game loop: the game as it stands after the start, saved.
void speichern() {
  for (int t = 0; t < Team_Anzahl(); ++t) {
    // Clubs join their leagues once the set-up is built: any club will do.
    if (Team_Ist_Normal(t, TEAM_FILTER_OHNE_LIGA)) {
      Manager_Neuer_Mitspieler(t, "Saat");
      // His career record, so that the career section carries one.
      Highscore_Team_Anlegen(t);
      break;
    }
  }
  spiel_eintragen();
  // The key and checksum seed bytes come from the game's generator: a fixed
  // seed makes the same sections give the same file.
  Zufall_Set_Seed(12345);
  Disk_Datei* d = Disk_Datei_Oeffnen_Schreiben(ziel.c_str());
  geschrieben = d && Disk_Kopf_Schreiben(d) && Disk_Sektionen_Schreiben(d);
  Disk_Datei_Schliessen(d);

  geschrieben = geschrieben && Manager_Anzahl() == 1;
  // It must load back whole, or it is no seed.
  d = Disk_Datei_Oeffnen_Lesen(ziel.c_str());
  char version[6];
  geschrieben = geschrieben && Disk_Kopf_Lesen(d, version) == Disk_Kopf::Ok &&
                Disk_Sektionen_Lesen(d, version) == Disk_Laden::Ok;
  Disk_Datei_Schliessen(d);
  Beenden_Flag = 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: veltra_fuzz_saaten DEMO_FOLDER CORPUS_FOLDER\n");
    return 2;
  }
  // Absolute: the program changes into the game's folder when it starts.
  const std::string demo = std::filesystem::absolute(argv[1]).string();
  const std::string korpus = std::filesystem::absolute(argv[2]).string();
  std::filesystem::create_directories(korpus + "/disk_lesen");
  std::filesystem::create_directories(korpus + "/spielstand_laden");
  std::filesystem::create_directories(korpus + "/wettbewerb_config");

  ziel = korpus + "/disk_lesen/demo_spielstand";
  ::setenv("VELTRA_HEADLESS", "1", 1);
  ::setenv("VELTRA_REGISTRY", (demo + "/registry.txt").c_str(), 1);
  ::setenv("VELTRA_LOG", "/dev/null", 1);
  Module_Verdrahten();
  // Headless, the set-up needs a player's clicks to start a game with a
  // manager; the season driver's own script gives them.
  Saison_Neues_Spiel_Bedienen();
  Spiel_Schleife = &speichern;
  if (WinMain(nullptr, nullptr, "", 0) != 0 || !geschrieben) {
    std::fprintf(stderr, "veltra_fuzz_saaten: the save game of the demo installation was not made\n");
    return 1;
  }

  std::filesystem::copy_file(ziel, korpus + "/spielstand_laden/demo_spielstand",
                             std::filesystem::copy_options::overwrite_existing);
  // Its first 100 bytes alone, the head and a piece of the first section: a
  // load refused that early must leave the game as it was, too.
  std::ofstream anfang(korpus + "/spielstand_laden/anfang_100", std::ios::binary | std::ios::trunc);
  anfang << lesen(ziel).substr(0, 100);
  if (!anfang) return 1;

  const std::string config = demo + "/app/config_files/";
  std::ofstream aus(korpus + "/wettbewerb_config/demo", std::ios::binary | std::ios::trunc);
  aus << lesen(config + "1_wettbewerb_alias.cfg") << '\0' << lesen(config + "1_wettbewerb.cfg");
  if (!aus) return 1;
  std::printf("veltra_fuzz_saaten: seeds written to %s\n", korpus.c_str());
  return 0;
}
