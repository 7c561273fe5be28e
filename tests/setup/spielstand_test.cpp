#include "setup/spielstand.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "records/news.h"
#include "graphics/fortschritt.h"
#include "graphics/screen.h"
#include "host/cp1252.h"
#include "host/host.h"
#include "host/skript.h"
#include "host/video.h"
#include "match/spielfeld.h"
#include "match/spielansicht.h"
#include "menu/menue.h"
#include "menu/datei_dialog.h"
#include "menu/menue_optionen.h"
#include "records/manager.h"
#include "records/personal.h"
#include "records/spieler.h"
#include "model/spieler_config.h"
#include "model/spieler_erzeugen.h"
#include "records/team.h"
#include "records/team_config.h"
#include "model/team_saison.h"
#include "model/team_transfer.h"
#include "records/teamspieler.h"
#include "model/teamspieler_jugend.h"
#include "records/wert_zugriff.h"
#include "platform/dialog.h"
#include "platform/disk.h"
#include "platform/read_config.h"
#include "platform/registry.h"
#include "platform/temp.h"
#include "platform/zufall.h"
#include "platform/zusatzbloecke.h"
#include "records/kalender.h"
#include "setup/zeit.h"
#include "records/spiele.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_config.h"
#include "setup/eingang.h"
#include "setup/spielstand_info.h"
#include "setup/start.h"
#include "squad/assis.h"
#include "records/option.h"
#include "squad/spieler_suche.h"
#include "support/programm.h"
#include "support/umgebung.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// The header before the sections: magic, version, info words, key, seed.
constexpr std::size_t kKopf = 39;

// The first place where two byte strings differ, -1 when they are equal.
long abweichung(const Bytes& a, const Bytes& b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i)
    if (a[i] != b[i]) return static_cast<long>(i);
  return a.size() == b.size() ? -1 : static_cast<long>(n);
}

bool geloggt(const std::string& text) { return host::log_captured().find(text) != std::string::npos; }

std::size_t wie_oft(const std::string& text) {
  const std::string log = host::log_captured();
  std::size_t n = 0;
  for (std::size_t p = log.find(text); p != std::string::npos; p = log.find(text, p + 1)) ++n;
  return n;
}

bool zu_grosser_block(Disk_Datei* d) {
  uint8_t satz[ZUSATZBLOECKE_SATZ] = {};
  satz[20] = 0xFF, satz[21] = 0xFF, satz[22] = 0xFF, satz[23] = 0x7F;
  return Disk_Block_Schreiben(d, satz, sizeof satz);
}

Bytes lesen(const std::string& pfad) {
  const std::string s = testhilfe::datei_lesen(pfad);
  return Bytes(s.begin(), s.end());
}

void schreiben(const std::string& pfad, const Bytes& b) {
  std::FILE* f = std::fopen(pfad.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  if (!b.empty()) std::fwrite(b.data(), 1, b.size(), f);
  std::fclose(f);
}

// A running game of the demo installation: its configuration read as for a new
// game, one human manager, the menu toolkit on the open screen.
class Spielstand : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(host::window_create("Veltra test")); }

  void SetUp() override {
    testhilfe::eingabe_neu();
    ordner = testhilfe::temp_ordner("spielstand");
    ASSERT_TRUE(testhilfe::demo_installation(ordner + "/app", ordner + "/registry.txt"));
    testhilfe::registry_setzen(ordner + "/registry.txt");
    Registry_Pfade_Lesen();
    App_Pfade_Bauen();
    Registry_Extension_Lesen();
    speicherordner = ordner + "/app/spielstand";
    Module_Verdrahten();
    ASSERT_EQ(Screen_Oeffnen(640, 480, 16), 1);
    Menue_Init(1);
    Module_Starten();
    // A new game as start-up sets it up.
    Konfiguration_Laden(0);
    Assis_Init();
    Team_Startaufstellungen_Berechnen();
    Teamspieler_Init_Jugendteam();
    Teamspieler_Set_Jugendspieler();
    Team_Config_Array_Freigeben();
    Option_Vorbelegen();
    Globale_Optionen_Vorbelegen();
    Spieler_Markierungen_Setzen();
    Team_Wettbewerb_Zuordnen();
    for (int t = 0; t < Team_Anzahl() && manager_team < 0; ++t)
      if (Team_Ist_Normal(t, 0)) manager_team = t;
    ASSERT_GE(manager_team, 0);
    Manager_Neuer_Mitspieler(manager_team, "Karla Brems");
    Aktuelles_Team = manager_team;
    Zufall_Set_Seed(4711);
    // The time the progress bar takes to fade out counts towards the turn's
    // time, which a save holds: the states compared here come without it.
    Fortschritt_Unterdruecken();
    host::log_clear_captured();
  }

  void TearDown() override {
    Fortschritt_Erlauben();
    Menue_DeInit();
    Screen_Schliessen();
    Module_Freigeben();
    Wettbewerb_Exit();
    Aktuelles_Team = 0;
    testhilfe::eingabe_neu();
  }

  // The whole state of the game, as a save of it produces it.
  static Bytes zustand() {
    Disk_Datei* d = Disk_Speicher_Oeffnen();
    Disk_Kopf_Schreiben(d);
    Disk_Sektionen_Schreiben(d);
    uint32_t n = 0;
    const uint8_t* p = Disk_Speicher_Inhalt(d, &n);
    Bytes b(p, p + n);
    Disk_Datei_Schliessen(d);
    return b;
  }

  // Where each section's checksum byte lies in a save of the game now.
  static std::vector<uint32_t> pruefsummen() {
    std::vector<uint32_t> stellen(DISK_SEKTIONEN);
    Disk_Datei* d = Disk_Speicher_Oeffnen();
    Disk_Kopf_Schreiben(d);
    Disk_Sektionen_Schreiben(d, stellen.data());
    Disk_Datei_Schliessen(d);
    return stellen;
  }

  std::string pfad(const std::string& name) const { return speicherordner + "/" + name; }

  // Something of the game changed after a save, so that a load has to undo it.
  void spiel_aendern() {
    Team_Wert(TEAM_MORAL, manager_team, 7, WERT_SCHREIBEN);
    Zufall_Bereich(0, 1000);
  }

  std::string ordner, speicherordner;
  int manager_team = -1;
};

TEST_F(Spielstand, SavedLoadedAndSavedAgainIsTheSameFileAndTheSameRandomSequence) {
  // Saving draws its key and seed without touching the game's sequence.
  int erwartet[5];
  for (int& z : erwartet) z = Zufall_Bereich(0, 100000);
  Zufall_Set_Seed(4711);
  ASSERT_EQ(Disk_Spielstand_Speichern(pfad("a.wqs").c_str(), 1), 1);
  for (int z : erwartet) EXPECT_EQ(Zufall_Bereich(0, 100000), z);

  spiel_aendern();
  ASSERT_EQ(Disk_Spielstand_Laden(pfad("a.wqs").c_str()), 1);
  EXPECT_TRUE(geloggt("Binaeren Spielstand geladen!"));
  EXPECT_EQ(Eingang_Gestartet(), 1);
  ASSERT_EQ(Disk_Spielstand_Speichern(pfad("b.wqs").c_str(), 1), 1);
  const Bytes a = lesen(pfad("a.wqs")), b = lesen(pfad("b.wqs"));
  ASSERT_GT(a.size(), kKopf);
  EXPECT_EQ(abweichung(Bytes(a.begin() + 38, a.end()), Bytes(b.begin() + 38, b.end())), -1);
  // The game goes on with the random sequence it had when it was saved.
  for (int z : erwartet) EXPECT_EQ(Zufall_Bereich(0, 100000), z);
}

// The player search's filter lives in the manager's buttons and in his
// club's search profiles; a load brings back both as they were saved.
TEST_F(Spielstand, ThePlayerSearchFilterComesBackWithTheLoadedGame) {
  auto* p = static_cast<Team_Suchprofile*>(Team_Zeiger(TEAM_SUCHPROFILE, manager_team, nullptr, WERT_LESEN));
  ASSERT_NE(p, nullptr);
  Manager_Icon_Button_An_Aus(manager_team, SUCHE_ICON_VERTRAG, 1);
  Manager_Icon_Word_Data_Schreiben(manager_team, SUCHE_ICON_VERTRAG, 6);
  Manager_Icon_Button_An_Aus(manager_team, SUCHE_ICON_ANGEBOT, 1);
  p->aktiv[1] = 1, p->torwart[2] = 1, p->aktiv[2] = 1;
  p->alter_min[1] = 21, p->alter_max[1] = 29, p->staerke_min[1] = 300, p->staerke_max[1] = 720;
  p->zone_von[1] = 3 * 17 + 2, p->zone_bis[1] = 11 * 17 + 14;
  const Suche_Filter vorher = Spieler_Suche_Filter_Lesen(manager_team);
  ASSERT_EQ(vorher.vertrag_monate, 6);
  ASSERT_EQ(Disk_Spielstand_Speichern(pfad("suche.wqs").c_str(), 1), 1);

  Manager_Icon_Button_An_Aus(manager_team, SUCHE_ICON_VERTRAG, 0);
  Manager_Icon_Button_An_Aus(manager_team, SUCHE_ICON_ANGEBOT, 0);
  Manager_Icon_Button_An_Aus(manager_team, SUCHE_ICON_BEOBACHTET, 1);
  *p = Team_Suchprofile{};
  ASSERT_EQ(Disk_Spielstand_Laden(pfad("suche.wqs").c_str()), 1);

  const Suche_Filter nachher = Spieler_Suche_Filter_Lesen(manager_team);
  EXPECT_EQ(nachher.vertrag_monate, 6);
  EXPECT_TRUE(nachher.nur_mit_angebot);
  EXPECT_FALSE(nachher.nur_beobachtet);
  EXPECT_FALSE(nachher.nur_freigegeben);
  EXPECT_FALSE(nachher.nur_eigenes_angebot);
  for (int s = 0; s < SUCHE_POSITIONEN; ++s) {
    const Suche_Position &a = vorher.position[s], &b = nachher.position[s];
    EXPECT_EQ(a.aktiv, b.aktiv) << s;
    EXPECT_EQ(a.torwart, b.torwart) << s;
    EXPECT_EQ(a.alter_min, b.alter_min) << s;
    EXPECT_EQ(a.alter_max, b.alter_max) << s;
    EXPECT_EQ(a.staerke_min, b.staerke_min) << s;
    EXPECT_EQ(a.staerke_max, b.staerke_max) << s;
    EXPECT_EQ(a.ecke_1, b.ecke_1) << s;
    EXPECT_EQ(a.ecke_2, b.ecke_2) << s;
  }
  EXPECT_TRUE(nachher.position[1].aktiv);
  EXPECT_EQ(nachher.position[1].staerke_max, 720);
  EXPECT_TRUE(nachher.position[2].torwart);
}

TEST_F(Spielstand, AFileWithAWrongHeaderIsRefusedWithItsMessage) {
  ASSERT_EQ(Disk_Spielstand_Speichern(pfad("gut.wqs").c_str(), 1), 1);
  const Bytes gut = lesen(pfad("gut.wqs"));
  Bytes magic = gut;
  magic[15] = 'D';  // "VeltraSpielstanD"
  Bytes version = gut;
  version[19] = '1';  // "2.01"
  struct Fall {
    const char* name;
    Bytes datei;
    std::string meldung;
  };
  const std::string p = pfad("kaputt.wqs");
  const Fall faelle[] = {
      {"magic", magic, "'" + p + "' ist leider kein gültiger Veltra-Spielstand!"_w},
      {"too short for the magic", Bytes(gut.begin(), gut.begin() + 10),
       "'" + p + "' ist leider kein gültiger Veltra-Spielstand!"_w},
      {"version", version,
       "Sie versuchten einen Spielstand einer unterschiedlichen Veltra-Version zu laden! Diesen Spielstand "
       "können Sie leider nicht einladen."_w},
  };
  spiel_aendern();
  const Bytes vorher = zustand();
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    schreiben(p, f.datei);
    host::log_clear_captured();
    EXPECT_EQ(Disk_Spielstand_Laden(p.c_str()), 0);
    EXPECT_TRUE(geloggt(f.meldung));
    EXPECT_EQ(abweichung(zustand(), vorher), -1);
  }
  EXPECT_EQ(Disk_Spielstand_Laden(pfad("fehlt.wqs").c_str()), 0);
}

// Cut at each section's end and inside it, a byte flipped in each section and
// in its checksum, a byte too many: every file is refused, also when the
// damage follows sections that were read already, and the game stays as it was.
TEST_F(Spielstand, EveryCutAndEveryDamagedSectionLeavesTheGameAsItWas) {
  ASSERT_EQ(Disk_Spielstand_Speichern(pfad("gut.wqs").c_str(), 1), 1);
  const Bytes gut = lesen(pfad("gut.wqs"));
  const std::vector<uint32_t> summen = pruefsummen();
  // Good checksums over a count beyond what its reader takes: the optional
  // blocks' record announcing a block larger than any the game makes.
  Disk_Sektion_Registrieren(24, &zu_grosser_block, &Zusatzbloecke_Laden);
  ASSERT_EQ(Disk_Spielstand_Speichern(pfad("gezaehlt.wqs").c_str(), 1), 1);
  Disk_Sektion_Registrieren(24, &Zusatzbloecke_Speichern, &Zusatzbloecke_Laden);
  // A league larger than any fixture pattern, which must not end the program.
  Wettbewerb_Daten* liga = nullptr;
  for (int i = 0; i < MAX_WETTBEWERBE && !liga; ++i)
    if (Wettbewerb_Record(i)->Name[0] && !(Wettbewerb_Record(i)->Modus & KO_SYSTEM)) liga = Wettbewerb_Record(i);
  ASSERT_NE(liga, nullptr);
  const auto teams = liga->TEAMS;
  liga->TEAMS = 30;
  ASSERT_EQ(Disk_Spielstand_Speichern(pfad("liga.wqs").c_str(), 1), 1);
  liga->TEAMS = teams;
  spiel_aendern();
  const Bytes vorher = zustand();
  ASSERT_NE(abweichung(Bytes(gut.begin() + 38, gut.end()), Bytes(vorher.begin() + 38, vorher.end())), -1);

  // A flipped byte meets the checksum, or the section's reader first when the
  // byte breaks what it checks.
  struct Fall {
    std::string name;
    Bytes datei;
    const char* meldung;  // null: either message
  };
  std::vector<Fall> faelle;
  const char* kDefekt = "Der Spielstand ist leider defekt und kann nicht geladen werden!";
  const char* kFehler = "Der Spielstand konnte nicht korrekt geladen werden!";
  faelle.push_back({"cut in the key", Bytes(gut.begin(), gut.begin() + 38), kFehler});
  faelle.push_back({"a count beyond its capacity", lesen(pfad("gezaehlt.wqs")), kFehler});
  faelle.push_back({"a league without a fixture pattern", lesen(pfad("liga.wqs")), kFehler});
  uint32_t anfang = kKopf;
  for (int i = 0; i < DISK_SEKTIONEN; ++i) {
    const uint32_t summe = summen[static_cast<std::size_t>(i)];
    const std::string n = "section " + std::to_string(i + 1);
    faelle.push_back({n + " without its checksum", Bytes(gut.begin(), gut.begin() + summe), kFehler});
    Bytes gekippt = gut;
    gekippt[summe] ^= 0x20;
    faelle.push_back({n + " checksum flipped", gekippt, kDefekt});
    if (summe > anfang) {
      faelle.push_back({n + " cut inside", Bytes(gut.begin(), gut.begin() + (anfang + summe) / 2), kFehler});
      gekippt = gut;
      gekippt[(anfang + summe) / 2] ^= 0x01;
      faelle.push_back({n + " byte flipped", gekippt, nullptr});
    }
    anfang = summe + 1;
  }
  Bytes laenger = gut;
  laenger.push_back(0);
  faelle.push_back({"a byte after the end", laenger, kFehler});

  const std::string p = pfad("kaputt.wqs");
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    schreiben(p, f.datei);
    host::log_clear_captured();
    EXPECT_EQ(Disk_Spielstand_Laden(p.c_str()), 0);
    EXPECT_TRUE(f.meldung ? geloggt(f.meldung) : geloggt(kDefekt) || geloggt(kFehler));
    EXPECT_FALSE(geloggt("Binaeren Spielstand geladen!"));
    EXPECT_EQ(abweichung(zustand(), vorher), -1);
  }
}

// The game's sections one by one, as a save of it writes them.
std::vector<Bytes> sektionen_von(const Bytes& stand, const std::vector<uint32_t>& summen) {
  std::vector<Bytes> teile;
  uint32_t anfang = kKopf;
  for (const uint32_t summe : summen) {
    teile.emplace_back(stand.begin() + std::min<std::size_t>(anfang, stand.size()),
                       stand.begin() + std::min<std::size_t>(summe + 1, stand.size()));
    anfang = summe + 1;
  }
  return teile;
}

// A load refused before the first section is read whole (an empty file, the
// head alone, a save's first 100 bytes), from a file or from memory, in a new
// game and in one loaded before: every section stays as it was.
TEST_F(Spielstand, ALoadRefusedEarlyChangesNoSection) {
  ASSERT_EQ(Disk_Spielstand_Speichern(pfad("gut.wqs").c_str(), 1), 1);
  const Bytes gut = lesen(pfad("gut.wqs"));
  const std::vector<std::pair<const char*, Bytes>> faelle = {
      {"empty", Bytes{}},
      {"the head alone", Bytes(gut.begin(), gut.begin() + kKopf)},
      {"the first 100 bytes", Bytes(gut.begin(), gut.begin() + 100)},
  };
  for (const int art : {0, 1, 2}) {
    const bool geladen = art > 0;
    if (geladen) {
      ASSERT_EQ(Disk_Spielstand_Laden(pfad("gut.wqs").c_str()), 1);
    }
    // A turn running, its manager's menus open: the load is asked for there.
    if (art == 2) Menue_Rein(manager_team, 1);
    spiel_aendern();
    const std::vector<uint32_t> summen = pruefsummen();
    const std::vector<Bytes> vorher = sektionen_von(zustand(), summen);
    for (const auto& [name, bytes] : faelle) {
      for (const bool aus_speicher : {false, true}) {
        SCOPED_TRACE(std::string(name) + (aus_speicher ? ", from memory" : ", from a file") +
                     (art == 2  ? ", menus open"
                      : geladen ? ", a loaded game"
                                : ", a new game"));
        ::testing::internal::CaptureStderr();
        if (aus_speicher) {
          EXPECT_EQ(Disk_Spielstand_Laden_Aus_Speicher(bytes.data(), bytes.size(), "kurz.wqs"), 0);
        } else {
          schreiben(pfad("kurz.wqs"), bytes);
          EXPECT_EQ(Disk_Spielstand_Laden(pfad("kurz.wqs").c_str()), 0);
        }
        // Said once, on one line.
        const std::string fehlerausgabe = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(fehlerausgabe.begin(), fehlerausgabe.end(), '\n'), 1) << fehlerausgabe;
        const std::vector<Bytes> nachher = sektionen_von(zustand(), summen);
        for (int i = 0; i < DISK_SEKTIONEN; ++i)
          EXPECT_EQ(abweichung(nachher[static_cast<std::size_t>(i)], vorher[static_cast<std::size_t>(i)]), -1)
              << "section " << i + 1;
      }
    }
  }
}

TEST_F(Spielstand, AtTheStartScreenARefusedFileLeavesNoGameBehind) {
  ASSERT_EQ(Disk_Spielstand_Speichern(pfad("gut.wqs").c_str(), 1), 1);
  Bytes kaputt = lesen(pfad("gut.wqs"));
  // Damage in the club players, after the clubs and players were read.
  const std::vector<uint32_t> summen = pruefsummen();
  kaputt[(summen[10] + summen[11]) / 2] ^= 0x40;
  schreiben(pfad("kaputt.wqs"), kaputt);

  // No game yet: nothing read, the toolkit not started.
  Menue_DeInit();
  Module_Freigeben();
  Wettbewerb_Exit();
  Module_Starten();
  Aktuelles_Team = 0;
  const Bytes vorher = zustand();
  const int gestartet = Eingang_Gestartet();

  EXPECT_EQ(Disk_Spielstand_Laden(pfad("kaputt.wqs").c_str()), 0);
  EXPECT_EQ(abweichung(zustand(), vorher), -1);
  EXPECT_FALSE(Wettbewerbe_Geladen());
  EXPECT_EQ(Eingang_Gestartet(), gestartet);

  EXPECT_EQ(Disk_Spielstand_Laden(pfad("gut.wqs").c_str()), 1);
  EXPECT_TRUE(Wettbewerbe_Geladen());
  EXPECT_EQ(Eingang_Gestartet(), 1);
}

// A disk that fills up while the file is written (files may grow only a few
// kilobytes, as on a full disk): the save game that was there stays, and so
// does the last save name. The player is told of each, an autosave too.
TEST_F(Spielstand, AFailedSaveLeavesThePreviousSaveAsItWas) {
  struct Fall {
    const char* name;
    bool still;
  };
  const Fall faelle[] = {{"dialog, full disk", false}, {"autosave, full disk", true}};
  const std::string letzter = pfad("letzter_spielstand.txt");
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const std::string ziel = pfad(f.still ? "autosave_woche.wqs" : "spielstand.wqs");
    ASSERT_EQ(Disk_Spielstand_Speichern(ziel.c_str(), 1), 1);
    Disk_Speichere_Letzten_Spielstand_Namen("C:\\vorher.wqs");
    const Bytes alt = lesen(ziel), alter_name = lesen(letzter);
    spiel_aendern();
    host::log_clear_captured();

    ::testing::internal::CaptureStderr();
    {
      const testhilfe::Platte_Voll voll(16384);
      if (f.still)
        EXPECT_EQ(Disk_Spiel_Speichern_Unter("autosave_woche.wqs"), 0);
      else
        Disk_Spiel_Speichern_Dialog("spielstand");
    }
    const std::string fehlerausgabe = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(fehlerausgabe.find("Spielstand konnte nicht gespeichert werden!"), std::string::npos) << fehlerausgabe;
    EXPECT_NE(fehlerausgabe.find(f.still ? "autosave_woche.wqs" : "spielstand.wqs"), std::string::npos);
    // ... and why: the player can mend a full disk, not a mere "could not".
    EXPECT_NE(fehlerausgabe.find("kein Platz mehr frei"), std::string::npos) << fehlerausgabe;
    // One line, once, without the requester's carriage return.
    EXPECT_EQ(fehlerausgabe.find('\r'), std::string::npos);
    EXPECT_EQ(fehlerausgabe.find("Spielstand konnte nicht gespeichert werden!"),
              fehlerausgabe.rfind("Spielstand konnte nicht gespeichert werden!"))
        << fehlerausgabe;

    EXPECT_EQ(abweichung(lesen(ziel), alt), -1);
    EXPECT_EQ(lesen(letzter), alter_name);
    // The player hears of it every time, of a failed autosave too.
    EXPECT_TRUE(geloggt("Menue_Requester (Team"));
    EXPECT_TRUE(geloggt("Spielstand konnte nicht gespeichert werden!"));
    EXPECT_TRUE(geloggt("Fehler beim Datentransfer"));
    EXPECT_TRUE(geloggt("Disk_Spielstand_Speichern: '"));
    EXPECT_FALSE(geloggt("erfolgreich gespeichert"));
    // The temporary file went with the failure.
    for (const auto& e : fs::directory_iterator(speicherordner)) EXPECT_NE(e.path().extension(), ".tmp") << e.path();
  }
}

// Whatever stands at a name a save once used for its temporary file (a link
// to another file, a pipe, a folder) neither receives the save nor stops it:
// the save game, the weekly autosave and the last save name are each written
// in a file of their own making and renamed into place.
TEST_F(Spielstand, APlantedLinkOrPipeAtATemporaryNameCannotSteerASave) {
  enum class Art { Link, Pipe, Ordner };
  const std::string opfer = ordner + "/opfer.txt";
  const Bytes opfer_inhalt{'m', 'e', 'i', 'n', 's'};
  for (const char* temp_name : {"spielstand.wqs.tmp", "autosave_woche.wqs.tmp", "letzter_spielstand.txt.tmp"}) {
    for (const Art art : {Art::Link, Art::Pipe, Art::Ordner}) {
      SCOPED_TRACE(std::string(temp_name) + (art == Art::Link ? " link" : art == Art::Pipe ? " pipe" : " folder"));
      schreiben(opfer, opfer_inhalt);
      const std::string temp = pfad(temp_name);
      if (art == Art::Link)
        fs::create_symlink(opfer, temp);
      else if (art == Art::Pipe)
        ASSERT_EQ(::mkfifo(temp.c_str(), 0600), 0);
      else
        fs::create_directory(temp);

      EXPECT_EQ(Disk_Spielstand_Speichern(pfad("spielstand.wqs").c_str(), 1), 1);
      Disk_Speichere_Letzten_Spielstand_Namen(pfad("spielstand.wqs").c_str());
      EXPECT_EQ(Disk_Spiel_Speichern_Unter("autosave_woche.wqs"), 1);

      EXPECT_EQ(lesen(opfer), opfer_inhalt);
      const fs::file_status steht = fs::symlink_status(temp);
      EXPECT_EQ(steht.type(), art == Art::Link   ? fs::file_type::symlink
                              : art == Art::Pipe ? fs::file_type::fifo
                                                 : fs::file_type::directory);
      char name[SPIELSTAND_PFAD_LAENGE];
      EXPECT_TRUE(Disk_Lade_Letzten_Spielstand_Namen(name));
      EXPECT_EQ(std::string(name), pfad("spielstand.wqs"));
      EXPECT_EQ(Disk_Spielstand_Laden(pfad("spielstand.wqs").c_str()), 1);
      EXPECT_EQ(Disk_Spielstand_Laden(pfad("autosave_woche.wqs").c_str()), 1);
      fs::remove(temp);
    }
  }
}

// A save into a folder that is not there, or onto a folder of the save's
// name, says so.
TEST_F(Spielstand, AFailedSaveNamesItsCause) {
  struct Fall {
    std::string ziel;
    const char* ursache;
  };
  fs::create_directory(pfad("ordner.wqs"));
  ASSERT_EQ(::mkfifo(pfad("pipe.wqs").c_str(), 0600), 0);
  const Fall faelle[] = {
      {pfad("fehlt/spielstand.wqs"), "gibt es nicht"},
      {pfad("ordner.wqs"), "ist ein Ordner"},
      {pfad("pipe.wqs"), "ist keine gewöhnliche Datei"_w},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.ziel);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Disk_Spielstand_Speichern(f.ziel.c_str(), 1), 0);
    const std::string fehlerausgabe = ::testing::internal::GetCapturedStderr();
    // Said once, with its cause.
    const std::size_t erste = fehlerausgabe.find("Spielstand konnte nicht gespeichert werden!");
    EXPECT_NE(erste, std::string::npos);
    EXPECT_EQ(fehlerausgabe.find("Spielstand konnte nicht gespeichert werden!", erste + 1), std::string::npos)
        << fehlerausgabe;
    EXPECT_NE(fehlerausgabe.find(veltra::cp1252_to_utf8(f.ursache)), std::string::npos) << fehlerausgabe;
  }
  EXPECT_TRUE(fs::is_directory(pfad("ordner.wqs")));
  EXPECT_TRUE(fs::is_fifo(pfad("pipe.wqs")));
}

// The calendar stands below the save game: its day step reaches the autosave
// only through the hook start-up sets, and writes it before the day moves on.
// It holds the game before the step, so loading it goes on at the next day:
// it is listed under that day (the monthly one of 31 July under 1 August).
TEST_F(Spielstand, TheDayStepWritesTheAutosavesListedUnderTheDayTheyLoadAt) {
  const uint8_t optionen = Menue_Screen.optionen[9];
  Menue_Screen.optionen[9] = 3;  // option 0: both autosaves
  struct Fall {
    int32_t tag;
    const char* name;
    const char* nicht;
    const char* gelistet;
  };
  const Fall faelle[] = {{6, "autosave_woche.wqs", "autosave_monat.wqs", "8.Juli 1999"},  // before a Thursday
                         {30, "autosave_monat.wqs", "autosave_woche.wqs", "1.August 1999"}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    for (const char* n : {f.name, f.nicht}) fs::remove(pfad(n));
    Kalender_Datum tag;
    tag.Tagnummer = f.tag;
    Kalender_Init(&tag);
    Kalender_Tag_Weiter();
    // The day step's autosave is finished beside the game; the next save or
    // load would wait for it just so.
    Spielstand_Nebenher_Abwarten();
    EXPECT_TRUE(fs::exists(pfad(f.name)));
    EXPECT_FALSE(fs::exists(pfad(f.nicht)));
    const char* info = Spielstand_Kurzinfo(pfad(f.name).c_str());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(std::string(info),
              std::string(Team_Name(manager_team)) + "|" + Kalender_Datum_Text_Monatsname(Kalender_Get_Tag(), false));
    EXPECT_NE(std::string(info).find(f.gelistet), std::string::npos) << info;
  }
  // A save made at the menus is listed under today.
  ASSERT_EQ(Disk_Spiel_Speichern_Unter("heute.wqs"), 1);
  const char* info = Spielstand_Kurzinfo(pfad("heute.wqs").c_str());
  ASSERT_NE(info, nullptr);
  EXPECT_NE(std::string(info).find("1.August 1999"), std::string::npos) << info;
  Menue_Screen.optionen[9] = optionen;
}

// The day step's autosave takes the game at once and is finished beside it:
// its file has the bytes of the same save written in place, it is whole
// before the next save or load reads or replaces it, and the game may change
// meanwhile. On a full disk the file that was there stays, and the player
// hears of it, with its cause, when the save is waited for.
TEST_F(Spielstand, AnAutosaveFinishedBesideTheGameIsTheSaveWrittenInPlace) {
  ASSERT_EQ(Disk_Spiel_Speichern_Unter("an_ort.wqs"), 1);
  ASSERT_EQ(Disk_Autosave_Nebenher("nebenher.wqs"), 1);
  // The game goes on while the file is finished.
  spiel_aendern();
  // The next save waits for it: the two saves are each whole.
  ASSERT_EQ(Disk_Spiel_Speichern_Unter("danach.wqs"), 1);
  EXPECT_EQ(abweichung(lesen(pfad("nebenher.wqs")), lesen(pfad("an_ort.wqs"))), -1);
  EXPECT_NE(abweichung(lesen(pfad("danach.wqs")), lesen(pfad("an_ort.wqs"))), -1);
  // Loaded, it is that game.
  ASSERT_EQ(Disk_Autosave_Nebenher("nebenher.wqs"), 1);
  EXPECT_EQ(Disk_Spielstand_Laden(pfad("nebenher.wqs").c_str()), 1);
  EXPECT_EQ(abweichung(lesen(pfad("nebenher.wqs")), lesen(pfad("danach.wqs"))), -1);

  const Bytes alt = lesen(pfad("nebenher.wqs"));
  spiel_aendern();
  ::testing::internal::CaptureStderr();
  {
    const testhilfe::Platte_Voll voll(16384);
    EXPECT_EQ(Disk_Autosave_Nebenher("nebenher.wqs"), 1);
    Spielstand_Nebenher_Abwarten();
  }
  const std::string fehlerausgabe = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(fehlerausgabe.find("Spielstand konnte nicht gespeichert werden!"), std::string::npos) << fehlerausgabe;
  EXPECT_NE(fehlerausgabe.find("nebenher.wqs"), std::string::npos) << fehlerausgabe;
  EXPECT_NE(fehlerausgabe.find("kein Platz mehr frei"), std::string::npos) << fehlerausgabe;
  EXPECT_EQ(abweichung(lesen(pfad("nebenher.wqs")), alt), -1);
  // Told once: waiting again finds nothing.
  ::testing::internal::CaptureStderr();
  Spielstand_Nebenher_Abwarten();
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  for (const auto& e : fs::directory_iterator(speicherordner)) EXPECT_NE(e.path().extension(), ".tmp") << e.path();
}

TEST_F(Spielstand, TheDialogSaveIsNoticedAndRememberedAndTheAutosaveIsSilent) {
  ASSERT_TRUE(Menue_Screen_Icon_Ist_Vorhanden(701));
  Disk_Spiel_Speichern_Dialog("spielstand");
  EXPECT_TRUE(fs::exists(pfad("spielstand.wqs")));
  EXPECT_EQ(wie_oft("Der Veltra-Spielstand \"spielstand\" wurde erfolgreich gespeichert."), 1u);
  const std::string name = std::string(App_Pfade.spielstand) + "\\spielstand.wqs";
  EXPECT_EQ(testhilfe::datei_lesen(pfad("letzter_spielstand.txt")), name + std::string(1, '\0'));

  host::log_clear_captured();
  EXPECT_EQ(Disk_Spiel_Speichern_Unter("autosave_monat.wqs"), 1);
  EXPECT_TRUE(fs::exists(pfad("autosave_monat.wqs")));
  EXPECT_TRUE(geloggt("Binaeren Spielstand gespeichert!"));
  EXPECT_FALSE(geloggt("Menue_Requester"));
  EXPECT_EQ(testhilfe::datei_lesen(pfad("letzter_spielstand.txt")), name + std::string(1, '\0'));
  // Nothing is left beside the saves.
  for (const auto& e : fs::directory_iterator(speicherordner)) EXPECT_NE(e.path().extension(), ".tmp") << e.path();
}

// The news section of another save game, as a splice puts it into this one.
std::vector<uint8_t> fremde_news;
bool fremde_news_schreiben(Disk_Datei* d) {
  return Disk_Block_Schreiben(d, fremde_news.data(), uint32_t(fremde_news.size()));
}

// A save game spliced from two of one installation: the news section of the
// same game some days later names a day the rest of the file has not reached.
// The file is refused whole and the game stays as it was.
TEST_F(Spielstand, ASaveSplicedFromTwoSaveGamesIsRefused) {
  ASSERT_EQ(Disk_Spielstand_Speichern(pfad("frueh.wqs").c_str(), 1), 1);
  for (int i = 0; i < 3; ++i) Kalender_Tag_Weiter();
  ASSERT_TRUE(News_Printf(manager_team, "%s", "Aus einem späteren Spiel"_w));
  Disk_Datei* d = Disk_Speicher_Oeffnen();
  ASSERT_TRUE(Disk_Sektion_Schreiben(20, d));
  uint32_t n = 0;
  const uint8_t* p = Disk_Speicher_Inhalt(d, &n);
  fremde_news.assign(p, p + n);
  Disk_Datei_Schliessen(d);

  ASSERT_EQ(Disk_Spielstand_Laden(pfad("frueh.wqs").c_str()), 1);
  Disk_Sektion_Registrieren(20, &fremde_news_schreiben, &News_Laden);
  const int gespeichert = Disk_Spielstand_Speichern(pfad("gespleisst.wqs").c_str(), 1);
  Disk_Sektion_Registrieren(20, &News_Speichern, &News_Laden);
  ASSERT_EQ(gespeichert, 1);

  const Bytes vorher = zustand();
  host::log_clear_captured();
  EXPECT_EQ(Disk_Spielstand_Laden(pfad("gespleisst.wqs").c_str()), 0);
  EXPECT_TRUE(geloggt("passt nicht zu diesem Spiel"));
  EXPECT_EQ(abweichung(zustand(), vorher), -1);
  // Without the splice the same file loads.
  EXPECT_EQ(Disk_Spielstand_Laden(pfad("frueh.wqs").c_str()), 1);
}

// The game's sections plain, one byte string each, as their writers give them.
std::vector<Bytes> sektionen_plain() {
  std::vector<Bytes> teile;
  for (int i = 1; i <= DISK_SEKTIONEN; ++i) {
    Disk_Datei* d = Disk_Speicher_Oeffnen();
    Disk_Sektion_Schreiben(i, d);
    uint32_t n = 0;
    const uint8_t* p = Disk_Speicher_Inhalt(d, &n);
    teile.emplace_back(p, p + n);
    Disk_Datei_Schliessen(d);
  }
  return teile;
}

// A save whose sections (1..30) `sektion` writes, every checksum right, with
// a trailer of the day `datum` whose hash is made anew or in the layout
// without one: what anyone can put together from saves.
Bytes speicher_bauen(const std::function<void(int, Disk_Datei*)>& sektion, bool mit_anhang, const char* datum) {
  Disk_Datei* d = Disk_Speicher_Oeffnen();
  Disk_Kopf_Schreiben(d, mit_anhang);
  for (int i = 1; i <= DISK_SEKTIONEN; ++i) {
    sektion(i, d);
    if (i < DISK_SEKTIONEN)
      Disk_Pruefsumme_Schreiben(d);
    else
      Disk_Abschluss_Schreiben(d);
  }
  if (mit_anhang) Disk_Anhang_Schreiben(d, Team_Name(Aktuelles_Team), datum);
  uint32_t n = 0;
  const uint8_t* p = Disk_Speicher_Inhalt(d, &n);
  Bytes b(p, p + n);
  Disk_Datei_Schliessen(d);
  return b;
}

// A save of the running game with section `nummer` taken from another game:
// what anyone can splice together from two saves.
Bytes gespleisst(int nummer, const Bytes& fremd, bool mit_anhang) {
  return speicher_bauen(
      [&](int i, Disk_Datei* d) {
        if (i == nummer)
          Disk_Block_Schreiben(d, fremd.data(), static_cast<uint32_t>(fremd.size()));
        else
          Disk_Sektion_Schreiben(i, d);
      },
      mit_anhang, "Donnerstag, 1.Juli 1999");
}

// Two games of one installation that went apart: the other has a second
// manager, a player moved to another club, a few days more and their news.
// Each section of the other game spliced into this one's save, with a hash
// made anew and without a trailer: whatever the hash, a file whose sections
// name what the others do not hold is refused, with the section and the
// reference named, and the game stays as it was. A splice that still makes
// one game together may load (the format holds no secret).
TEST_F(Spielstand, SplicedSavesThatDoNotHoldTogetherAreRefusedWithTheReferenceNamed) {
  ASSERT_EQ(Disk_Spielstand_Speichern(pfad("a.wqs").c_str(), 1), 1);
  int anderes = -1;
  for (int t = manager_team + 1; t < Team_Anzahl() && anderes < 0; ++t)
    if (Team_Ist_Normal(t, 0) && !Team_Hat_Manager(t)) anderes = t;
  ASSERT_GE(anderes, 0);
  Manager_Neuer_Mitspieler(anderes, "Otto Zweit");
  int32_t kader[64];
  const int n = Teamspieler_Ins_Array(anderes, kader, 64, 0);
  ASSERT_GT(n, 0);
  ASSERT_TRUE(Teamspieler_Kommt_Oder_Geht(kader[0], anderes, 0, 0, 0, 0, -1, false));
  ASSERT_TRUE(Teamspieler_Kommt_Oder_Geht(kader[0], manager_team, 1, 10, 0, 24, anderes, false));
  // A player the first game never had, in the other manager's squad.
  const int neu = Spieler_Array_Erweitern(1);
  ASSERT_GE(neu, 0);
  ASSERT_TRUE(Teamspieler_Kommt_Oder_Geht(neu, anderes, 1, 10, 0, 24, -1, false));
  for (int i = 0; i < 3; ++i) Kalender_Tag_Weiter();
  ASSERT_TRUE(News_Printf(anderes, "%s", "Aus einem anderen Spiel"_w));
  Aktuelles_Team = anderes;
  const std::vector<Bytes> fremd = sektionen_plain();

  ASSERT_EQ(Disk_Spielstand_Laden(pfad("a.wqs").c_str()), 1);
  const std::vector<Bytes> eigen = sektionen_plain();
  const Bytes vorher = zustand();
  int gespleisste = 0, geladen = 0, benannt = 0;
  std::string geladene;
  // What the other game's section names that this one's others do not hold:
  // its menus' manager count and open club (2), a squad with the new player
  // (12), and those their own readers refuse (8 clubs, 11 managers, 20 news).
  const std::vector<int> halten_nicht = {2, 8, 11, 12, 20};
  for (int i = 1; i <= DISK_SEKTIONEN; ++i) {
    if (fremd[static_cast<std::size_t>(i - 1)] == eigen[static_cast<std::size_t>(i - 1)]) continue;
    for (const bool mit_anhang : {true, false}) {
      SCOPED_TRACE("section " + std::to_string(i) + (mit_anhang ? ", hash made anew" : ", no trailer"));
      const Bytes b = gespleisst(i, fremd[static_cast<std::size_t>(i - 1)], mit_anhang);
      ++gespleisste;
      host::log_clear_captured();
      const bool muss_weg = std::find(halten_nicht.begin(), halten_nicht.end(), i) != halten_nicht.end();
      if (Disk_Spielstand_Laden_Aus_Speicher(b.data(), b.size(), "gespleisst.wqs")) {
        EXPECT_FALSE(muss_weg);
        ++geladen;
        geladene += " " + std::to_string(i);
        ASSERT_EQ(Disk_Spielstand_Laden(pfad("a.wqs").c_str()), 1);
        continue;
      }
      if (i == 2) {
        EXPECT_TRUE(geloggt("zusammengesetzt"));
        EXPECT_TRUE(geloggt("Sektion 2 (Menue)")) << host::log_captured();
      }
      EXPECT_EQ(abweichung(zustand(), vorher), -1);
      if (geloggt("Sektion " + std::to_string(i)) || geloggt("passt nicht zu diesem Spiel")) ++benannt;
    }
  }
  std::printf("[ splices ] %d of %d spliced saves load (sections%s); %d refused with the section named\n", geladen,
              gespleisste, geladene.c_str(), benannt);
  EXPECT_GT(gespleisste, 10);

  // Edited by hand: one player in two clubs' squads, each list sound alone,
  // the file's hash right.
  ASSERT_TRUE(Teamspieler_Kommt_Oder_Geht(kader[1], manager_team, 1, 10, 0, 24, anderes, false));
  ASSERT_EQ(Disk_Spielstand_Speichern(pfad("doppelt.wqs").c_str(), 1), 1);
  ASSERT_EQ(Disk_Spielstand_Laden(pfad("a.wqs").c_str()), 1);
  host::log_clear_captured();
  EXPECT_EQ(Disk_Spielstand_Laden(pfad("doppelt.wqs").c_str()), 0);
  EXPECT_TRUE(geloggt("Sektion 12 (Teamspieler): Spieler " + std::to_string(kader[1]) + " steht bei den Vereinen"))
      << host::log_captured();
  EXPECT_EQ(abweichung(zustand(), vorher), -1);

  // Edited by hand: a league match names a club beyond the clubs' table.
  const int32_t liga = Wettbewerb_Von_Team(manager_team, true);
  ASSERT_GE(liga, 0);
  const int lock = Spiele_Lock_Index(Wettbewerb_Get_Spiele_Nummer(liga), 0);
  ASSERT_GE(lock, 0);
  Spiele_Set_Teams(lock, Team_Anzahl() + 5, Spiele_Get_Spiel(lock, true)->gast);
  Spiele_Unlock(lock);
  ASSERT_EQ(Disk_Spielstand_Speichern(pfad("fremder_verein.wqs").c_str(), 1), 1);
  ASSERT_EQ(Disk_Spielstand_Laden(pfad("a.wqs").c_str()), 1);
  host::log_clear_captured();
  EXPECT_EQ(Disk_Spielstand_Laden(pfad("fremder_verein.wqs").c_str()), 0);
  EXPECT_TRUE(geloggt("Sektion 7 (Spiele): ein Spiel von ")) << host::log_captured();
  EXPECT_TRUE(geloggt(" nennt die Vereine " + std::to_string(Team_Anzahl() + 5) + " und ")) << host::log_captured();
  EXPECT_EQ(abweichung(zustand(), vorher), -1);
}

// The sections in which the game now differs from `vorher`; empty when none.
std::string andere_sektionen(const std::vector<Bytes>& vorher) {
  const std::vector<Bytes> jetzt = sektionen_plain();
  std::string text;
  for (std::size_t i = 0; i < jetzt.size(); ++i)
    if (jetzt[i] != vorher[i]) text += " " + std::to_string(i + 1);
  return text;
}

// A save loaded from memory, or from a file beside `datei` as a player loads
// one (read block by block).
int laden(const Bytes& b, const std::string& datei, const char* name, bool aus_datei) {
  if (!aus_datei) return Disk_Spielstand_Laden_Aus_Speicher(b.data(), b.size(), name);
  const std::string pfad = fs::path(datei).parent_path().string() + "/" + name;
  schreiben(pfad, b);
  return Disk_Spielstand_Laden(pfad.c_str());
}

// After each splice of `fremd` into the game saved in `datei` that loads (no
// trailer), a damaged copy of that save, cut or flipped in a section early or
// late, is refused and every section stays as the splice left it; the files
// loaded from memory and from disk. The splices that loaded are counted into
// `geladen`.
void abgelehnt_nach_splice(const std::string& datei, const std::vector<Bytes>& fremd,
                           const std::vector<uint32_t>& summen, int* geladen) {
  const Bytes gut = lesen(datei);
  ASSERT_EQ(Disk_Spielstand_Laden(datei.c_str()), 1);
  const std::vector<Bytes> eigen = sektionen_plain();
  std::vector<std::pair<std::string, Bytes>> kaputte;
  for (const int sektion : {3, 7, 14, 29}) {
    const uint32_t anfang = sektion == 1 ? kKopf : summen[static_cast<std::size_t>(sektion - 2)] + 1;
    const uint32_t mitte = (anfang + summen[static_cast<std::size_t>(sektion - 1)]) / 2;
    Bytes gekippt = gut;
    gekippt[mitte] ^= 0x01;
    kaputte.emplace_back("flipped in section " + std::to_string(sektion), gekippt);
    kaputte.emplace_back("cut in section " + std::to_string(sektion), Bytes(gut.begin(), gut.begin() + mitte));
  }
  for (int i = 1; i <= DISK_SEKTIONEN; ++i) {
    if (fremd[static_cast<std::size_t>(i - 1)] == eigen[static_cast<std::size_t>(i - 1)]) continue;
    const Bytes b = gespleisst(i, fremd[static_cast<std::size_t>(i - 1)], false);
    for (const bool aus_datei : {false, true}) {
      if (!laden(b, datei, "gespleisst.wqs", aus_datei)) continue;
      ++*geladen;
      const std::vector<Bytes> vorher = sektionen_plain();
      for (const auto& [name, kaputt] : kaputte) {
        SCOPED_TRACE("section " + std::to_string(i) + " spliced, then " + name + (aus_datei ? ", files" : ""));
        EXPECT_EQ(laden(kaputt, datei, "kaputt.wqs", aus_datei), 0);
        EXPECT_EQ(andere_sektionen(vorher), "");
      }
      ASSERT_EQ(Disk_Spielstand_Laden(datei.c_str()), 1);
    }
  }
}

// A refused load puts back what the game held, whatever was loaded before it:
// the splices of two saves of one game some days apart.
TEST_F(Spielstand, ARefusedLoadAfterAnAcceptedSpliceLeavesEverySectionAsItWas) {
  ASSERT_EQ(Disk_Spielstand_Speichern(pfad("a.wqs").c_str(), 1), 1);
  const std::vector<uint32_t> summen = pruefsummen();
  for (int i = 0; i < 5; ++i) Kalender_Tag_Weiter();
  ASSERT_TRUE(News_Printf(manager_team, "%s", "Aus einem späteren Spiel"_w));
  const std::vector<Bytes> fremd = sektionen_plain();
  int geladen = 0;
  ASSERT_NO_FATAL_FAILURE(abgelehnt_nach_splice(pfad("a.wqs"), fremd, summen, &geladen));
  EXPECT_GT(geladen, 0);
}

// The same with two games of this installation that played their first match
// days apart, each from a seed of its own and saved by the season driver: the
// match records, tables and squads of the other game spliced in.
TEST_F(Spielstand, ARefusedLoadAfterASpliceOfTwoPlayedGamesLeavesEverySectionAsItWas) {
  for (const char* seed : {"5", "11"}) {
    const std::string befehl = "VELTRA_HEADLESS=1 SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \"" VELTRA_SAISON
                               "\" --saisons 1 --seed " +
                               std::string(seed) + " --registry \"" + ordner +
                               "/registry.txt\" --speichern 28.8.1999 \"" + pfad(std::string("gespielt_") + seed) +
                               "\" > \"" + ordner + "/saison_" + seed + ".txt\" 2>&1";
    ASSERT_EQ(testhilfe::ausfuehren(befehl), 0) << testhilfe::datei_lesen(ordner + "/saison_" + seed + ".txt");
  }
  ASSERT_EQ(Disk_Spielstand_Laden(pfad("gespielt_11").c_str()), 1);
  const std::vector<Bytes> fremd = sektionen_plain();
  ASSERT_EQ(Disk_Spielstand_Laden(pfad("gespielt_5").c_str()), 1);
  // The same game saved anew: the checksums' places in its file.
  ASSERT_EQ(Disk_Spielstand_Speichern(pfad("gespielt.wqs").c_str(), 1), 1);
  const std::vector<uint32_t> summen = pruefsummen();
  int geladen = 0;
  ASSERT_NO_FATAL_FAILURE(abgelehnt_nach_splice(pfad("gespielt.wqs"), fremd, summen, &geladen));
  EXPECT_GT(geladen, 0);
}

// A save put together from plain sections.
Bytes aus_sektionen(const std::vector<Bytes>& teile, bool mit_anhang) {
  return speicher_bauen(
      [&](int i, Disk_Datei* d) {
        const Bytes& teil = teile[static_cast<std::size_t>(i - 1)];
        Disk_Block_Schreiben(d, teil.data(), static_cast<uint32_t>(teil.size()));
      },
      mit_anhang, "Mittwoch, 28.Juni 2000");
}

// Two games played from seeds of their own and saved by the season driver on
// the same day, the other with another number of players. A file of this
// game's first eight sections (its match records among them) and the other's
// players and squads is refused after the players, at the squads; while the
// other's players were in, the match records' writer made the player
// counters' keys anew for them and kept them, in the running game. Refused,
// the file leaves every section as it was, and the game goes on with its
// counters where they were.
TEST_F(Spielstand, ARefusedSpliceWithAnotherGamesPlayersLeavesTheMatchRecordsAsTheyWere) {
  std::string befehl;
  for (const char* seed : {"42", "8"})
    befehl += "VELTRA_HEADLESS=1 SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \"" VELTRA_SAISON
              "\" --saisons 1 --seed " +
              std::string(seed) + " --registry \"" + ordner + "/registry.txt\" --speichern 28.9.1999 \"" +
              pfad(std::string("saat_") + seed) + "\" > \"" + ordner + "/saison_" + seed + ".txt\" 2>&1 & ";
  ASSERT_EQ(testhilfe::ausfuehren(befehl + "wait"), 0);
  ASSERT_EQ(Disk_Spielstand_Laden(pfad("saat_42").c_str()), 1) << testhilfe::datei_lesen(ordner + "/saison_42.txt");
  const int spieler_eigen = Spieler_Anzahl();
  ASSERT_EQ(Disk_Spielstand_Laden(pfad("saat_8").c_str()), 1) << testhilfe::datei_lesen(ordner + "/saison_8.txt");
  // Should the seeds have made as many players, the other game makes one more.
  if (Spieler_Anzahl() == spieler_eigen) ASSERT_GE(Spieler_Array_Erweitern(1), 0);
  const std::vector<Bytes> fremd = sektionen_plain();
  ASSERT_EQ(Disk_Spielstand_Laden(pfad("saat_42").c_str()), 1);
  const std::vector<Bytes> eigen = sektionen_plain();
  const Bytes vorher = zustand();
  std::vector<Bytes> teile = eigen;
  for (std::size_t i = 8; i < teile.size(); ++i) teile[i] = fremd[i];
  for (const bool mit_anhang : {true, false}) {
    SCOPED_TRACE(mit_anhang ? "hash made anew" : "no trailer");
    const Bytes b = aus_sektionen(teile, mit_anhang);
    host::log_clear_captured();
    EXPECT_EQ(Disk_Spielstand_Laden_Aus_Speicher(b.data(), b.size(), "gespleisst.wqs"), 0);
    // The players' section was read: the next one's status word came.
    EXPECT_TRUE(geloggt("Spieler_Screen_Laden")) << host::log_captured();
    EXPECT_EQ(andere_sektionen(eigen), "");
    EXPECT_EQ(abweichung(zustand(), vorher), -1);
  }
  // Players made after it: each counter stays with its player, as in the game
  // that never saw the file.
  ASSERT_GE(Spieler_Array_Erweitern(2), 0);
  const Bytes weiter = sektionen_plain()[6];
  ASSERT_EQ(Disk_Spielstand_Laden(pfad("saat_42").c_str()), 1);
  ASSERT_GE(Spieler_Array_Erweitern(2), 0);
  EXPECT_EQ(abweichung(sektionen_plain()[6], weiter), -1);
}

// What this process has read from files so far, in bytes.
uint64_t gelesen() {
  std::FILE* f = std::fopen("/proc/self/io", "r");
  if (!f) return 0;
  char zeile[128];
  unsigned long long n = 0;
  while (std::fgets(zeile, sizeof zeile, f))
    if (std::sscanf(zeile, "rchar: %llu", &n) == 1) break;
  std::fclose(f);
  return n;
}

// A file of 127 MiB with a save's head (the head alone, or a whole save with
// the rest after it, never written there by the game) is refused having read
// no more than a save's bytes, by the load and by the mission text's reader,
// and the game stays as it was.
TEST_F(Spielstand, ALargeFileIsRefusedWithoutBeingReadWhole) {
  ASSERT_EQ(Disk_Spielstand_Speichern(pfad("gut.wqs").c_str(), 1), 1);
  const std::uintmax_t groesse = fs::file_size(pfad("gut.wqs"));
  constexpr std::uintmax_t kGross = std::uintmax_t{127} << 20;
  fs::copy_file(pfad("gut.wqs"), pfad("angehaengt.wqs"));
  fs::resize_file(pfad("angehaengt.wqs"), kGross);
  const Bytes gut = lesen(pfad("gut.wqs"));
  schreiben(pfad("kopf.wqs"), Bytes(gut.begin(), gut.begin() + kKopf));
  fs::resize_file(pfad("kopf.wqs"), kGross);
  spiel_aendern();
  const Bytes vorher = zustand();
  for (const char* name : {"angehaengt.wqs", "kopf.wqs"}) {
    SCOPED_TRACE(name);
    const uint64_t anfang = gelesen();
    EXPECT_EQ(Disk_Spielstand_Laden(pfad(name).c_str()), 0);
    EXPECT_LT(gelesen() - anfang, 3 * groesse + (1u << 20));
    EXPECT_EQ(abweichung(zustand(), vorher), -1);
    const uint64_t info = gelesen();
    Disk_Spielstand_Info_Lesen(pfad(name).c_str());
    EXPECT_LT(gelesen() - info, groesse + (1u << 20));
  }
}

// A bit flipped in the bytes outside the sections' checksums, the header and
// the trailer (a byte of every region, every bit position in turn): the file
// is refused and named for what it is, damaged (or not a save of this
// version), never a splice: its sections still make one game.
TEST_F(Spielstand, AFlipInTheHeaderOrTrailerIsDamageNotASplice) {
  ASSERT_EQ(Disk_Spielstand_Speichern(pfad("gut.wqs").c_str(), 1), 1);
  const Bytes gut = lesen(pfad("gut.wqs"));
  constexpr std::size_t kAnhang = 12 + DISK_ANHANG_VEREIN + DISK_ANHANG_DATUM + 8;
  ASSERT_GT(gut.size(), kKopf + kAnhang);
  std::vector<std::size_t> stellen;
  for (std::size_t i = 0; i < kKopf; i += 2) stellen.push_back(i);
  for (std::size_t i = 0; i < kAnhang; i += 2) stellen.push_back(gut.size() - kAnhang + i);
  const Bytes vorher = zustand();
  int als_splice = 0, gekippt = 0;
  for (std::size_t k = 0; k < stellen.size(); ++k) {
    Bytes b = gut;
    b[stellen[k]] ^= static_cast<uint8_t>(1u << (k % 8));
    SCOPED_TRACE("byte " + std::to_string(stellen[k]) + ", bit " + std::to_string(k % 8));
    ++gekippt;
    host::log_clear_captured();
    EXPECT_EQ(Disk_Spielstand_Laden_Aus_Speicher(b.data(), b.size(), "gekippt.wqs"), 0);
    if (geloggt("zusammengesetzt")) ++als_splice;
    EXPECT_FALSE(geloggt("zusammengesetzt"));
    EXPECT_TRUE(geloggt("defekt") || geloggt("nicht korrekt geladen") || geloggt("kein gültiger"_w) ||
                geloggt("unterschiedlichen Veltra-Version"));
    EXPECT_EQ(abweichung(zustand(), vorher), -1);
  }
  std::printf("[ flips ] %d of %d flips in the header and trailer refused as a splice\n", als_splice, gekippt);
}

// A kill while a save was written leaves its temporary file; the next save
// of that name removes it, and the last save name's too. Nothing else in the
// folder is the save's to delete, however it is named (the registry's
// extension must not choose what a save deletes).
TEST_F(Spielstand, TheNextSaveRemovesOnlyItsOwnTemporaryFiles) {
  const Bytes halb{'V', 'e', 'l'};
  for (const char* name : {"autosave_woche.wqs.tmp", "letzter_spielstand.txt.tmp", "autosave_woche.wqs.a1B2c3.tmp",
                           "letzter_spielstand.txt.Zz9Yy8.tmp", "alt.wqs.tmp", "AUTOSAVE_MONAT.WQS.TMP", "notiz.tmp",
                           "alt.wqs", "brief.wqs.tmp", "autosave_woche.wqs.a1B2c.tmp"})
    schreiben(pfad(name), halb);
  fs::create_directory(pfad("ordner.wqs.tmp"));
  fs::create_symlink(ordner + "/opfer.txt", pfad("autosave_woche.wqs.Q1w2E3.tmp"));
  EXPECT_EQ(Disk_Spiel_Speichern_Unter("autosave_woche.wqs"), 1);
  for (const char* name : {"autosave_woche.wqs.tmp", "letzter_spielstand.txt.tmp", "autosave_woche.wqs.a1B2c3.tmp",
                           "letzter_spielstand.txt.Zz9Yy8.tmp"})
    EXPECT_FALSE(fs::exists(pfad(name))) << name;
  for (const char* name : {"alt.wqs.tmp", "AUTOSAVE_MONAT.WQS.TMP", "notiz.tmp", "alt.wqs", "brief.wqs.tmp",
                           "ordner.wqs.tmp", "autosave_woche.wqs.a1B2c.tmp"})
    EXPECT_TRUE(fs::exists(pfad(name))) << name;
  EXPECT_TRUE(fs::is_symlink(pfad("autosave_woche.wqs.Q1w2E3.tmp")));
}

// The load and save dialogs list a save with the club and date it was saved
// with, read from a few bytes at its end: a real save of today's layout, a
// huge file, a pipe named like a save (which would block a whole read) and a
// save from before the trailer (listed without details).
TEST_F(Spielstand, TheDialogsShowASavesClubAndDateFromItsLastBytes) {
  Kalender_Datum tag;
  tag.Tagnummer = 91;  // 30 September 1999
  Kalender_Init(&tag);
  ASSERT_EQ(Disk_Spielstand_Speichern(pfad("heute.wqs").c_str(), 1), 1);
  const std::string erwartet = std::string(Team_Name(manager_team)) + "|" + Kalender_Datum_Text_Monatsname(91, false);
  const char* info = Spielstand_Kurzinfo(pfad("heute.wqs").c_str());
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(std::string(info), erwartet);
  EXPECT_NE(erwartet.find("September 1999"), std::string::npos) << erwartet;

  // Another club takes this number later: the list keeps the save's own.
  const Bytes gespeichert = lesen(pfad("heute.wqs"));
  char neu[] = "Umbenannt";
  Team_String(TEAM_NAME_FELD, manager_team, neu, WERT_SCHREIBEN);
  ASSERT_STREQ(Team_Name(manager_team), "Umbenannt");
  EXPECT_EQ(std::string(Spielstand_Kurzinfo(pfad("heute.wqs").c_str())), erwartet);

  // 600 MB of holes with the same last bytes: read from its end, not whole.
  {
    std::FILE* f = std::fopen(pfad("riesig.wqs").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(::fseeko(f, off_t{600} << 20, SEEK_SET), 0);
    ASSERT_EQ(std::fwrite(gespeichert.data() + gespeichert.size() - 102, 1, 102, f), 102u);
    std::fclose(f);
  }
  info = Spielstand_Kurzinfo(pfad("riesig.wqs").c_str());
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(std::string(info), erwartet);

  ASSERT_EQ(::mkfifo(pfad("rohr.wqs").c_str(), 0600), 0);
  EXPECT_EQ(Spielstand_Kurzinfo(pfad("rohr.wqs").c_str()), nullptr);

  // A save of the layout before the trailer: its head's word 0 is 0 and it
  // ends with the last checksum byte.
  Bytes alt(gespeichert.begin(), gespeichert.end() - 102);
  alt[21] = 0;
  schreiben(pfad("alt.wqs"), alt);
  EXPECT_EQ(Spielstand_Kurzinfo(pfad("alt.wqs").c_str()), nullptr);
}

TEST_F(Spielstand, TheLastSaveNameIsTakenOnlyWhenItIsAPath) {
  const std::string standard = std::string(App_Pfade.spielstand) + "\\unbenannt.wqs";
  struct Fall {
    const char* name;
    std::string inhalt;  // empty: no file
    bool gut;
    std::string erwartet;
  };
  const Fall faelle[] = {
      {"no file", "", false, standard},
      {"a path", std::string("C:\\Spiele\\a.wqs\0", 17), true, "C:\\Spiele\\a.wqs"},
      {"no zero byte", "b.wqs", true, "b.wqs"},
      {"only the zero byte", std::string(1, '\0'), false, standard},
      {"a line break", std::string("a\nb.wqs\0", 8), false, standard},
      {"longer than the buffer", std::string(300, 'x'), false, standard},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    fs::remove(pfad("letzter_spielstand.txt"));
    if (!f.inhalt.empty()) schreiben(pfad("letzter_spielstand.txt"), Bytes(f.inhalt.begin(), f.inhalt.end()));
    char puffer[SPIELSTAND_PFAD_LAENGE];
    std::memset(puffer, 'q', sizeof puffer);
    EXPECT_EQ(Disk_Lade_Letzten_Spielstand_Namen(puffer), f.gut);
    EXPECT_EQ(std::string(puffer), f.erwartet);
  }
  EXPECT_FALSE(Disk_Lade_Letzten_Spielstand_Namen(nullptr));
  EXPECT_TRUE(geloggt("Disk_Lade_Letzten_Spielstand_Namen: parameter==NULL!"));
}

TEST_F(Spielstand, TheLoadDialogRemembersALoadedGameAndGivesUpOnARefusedOne) {
  ASSERT_EQ(Disk_Spielstand_Speichern(pfad("spielstand.wqs").c_str(), 1), 1);
  const std::string name = std::string(App_Pfade.spielstand) + "\\spielstand.wqs";
  const std::string letzter = pfad("letzter_spielstand.txt");
  spiel_aendern();
  EXPECT_EQ(Disk_Spiel_Laden_Dialog("spielstand", 0), 1);
  EXPECT_EQ(testhilfe::datei_lesen(letzter), name + std::string(1, '\0'));

  // The dialog hands back the refused file again: the loop ends there.
  Bytes kaputt = lesen(pfad("spielstand.wqs"));
  kaputt[kaputt.size() / 2] ^= 0x10;
  schreiben(pfad("kaputt.wqs"), kaputt);
  host::log_clear_captured();
  EXPECT_EQ(Disk_Spiel_Laden_Dialog("kaputt.wqs", 0), 0);
  EXPECT_EQ(wie_oft("Datei_Dialog_Laden: gewählt"_w), 2u);
  EXPECT_EQ(testhilfe::datei_lesen(letzter), name + std::string(1, '\0'));

  // A scenario comes from its folder with ".vsz", without a dialog, once.
  const std::string szenario = std::string(App_Pfade.szenario) + "\\mission.vsz";
  fs::copy_file(pfad("spielstand.wqs"), host::native_path(szenario));
  host::log_clear_captured();
  EXPECT_EQ(Disk_Spiel_Laden_Dialog("mission", 1), 1);
  EXPECT_FALSE(geloggt("Datei_Dialog_Laden"));
  EXPECT_EQ(testhilfe::datei_lesen(letzter), szenario + std::string(1, '\0'));
  schreiben(host::native_path(szenario), kaputt);
  host::log_clear_captured();
  EXPECT_EQ(Disk_Spiel_Laden_Dialog("mission", 1), 0);
  EXPECT_EQ(wie_oft("Requester_Printf: Der Spielstand"), 1u);
}

// The load dialog offers the newest game first, also when an autosave was
// written earlier in the same second and its name sorts before.
TEST_F(Spielstand, TheLoadDialogOffersTheNewestGameFirstWithinOneSecond) {
  ASSERT_EQ(Disk_Spielstand_Speichern(pfad("autosave_woche.wqs").c_str(), 1), 1);
  ASSERT_EQ(Disk_Spielstand_Speichern(pfad("spielstand.wqs").c_str(), 1), 1);
  const auto sekunde = std::chrono::floor<std::chrono::seconds>(fs::file_time_type::clock::now());
  fs::last_write_time(pfad("autosave_woche.wqs"), sekunde + std::chrono::milliseconds(100));
  fs::last_write_time(pfad("spielstand.wqs"), sekunde + std::chrono::milliseconds(600));
  // No proposed game in the folder: the first row stands chosen, "Laden".
  host::skript::klicken(DATEI_DIALOG_OK_X + DATEI_DIALOG_KNOPF_BREITE / 2,
                        DATEI_DIALOG_KNOPF_Y + DATEI_DIALOG_KNOPF_HOEHE / 2);
  Datei_Dialog_Skript_Bedienen(true);
  const int geladen = Disk_Spiel_Laden_Dialog("keiner", 0);
  Datei_Dialog_Skript_Bedienen(false);
  EXPECT_EQ(geladen, 1);
  EXPECT_EQ(testhilfe::datei_lesen(pfad("letzter_spielstand.txt")),
            std::string(App_Pfade.spielstand) + "\\spielstand.wqs" + std::string(1, '\0'));
}

// The mission text comes from a file anyone can hand over: it is cut to a
// temporary string and its mark-up codes print as letters.
TEST_F(Spielstand, AMissionTextIsReadAfterTheKeyBoundedAndHarmless) {
  ASSERT_EQ(Disk_Spielstand_Speichern(pfad("mission.wqs").c_str(), 1), 1);
  // Without a reader (the start-up registers the career's) there is no text.
  Disk_Mission_Registrieren(nullptr);
  EXPECT_EQ(Disk_Spielstand_Info_Lesen(pfad("mission.wqs").c_str()), nullptr);

  static std::string text;
  text = "Steigen Sie auf! ^gll0001" + std::string(1000, 'x');
  Disk_Mission_Registrieren([](Disk_Datei* d) -> const char* {
    // Section 1 is empty here: the first bytes after the key are section 2's.
    uint8_t b[4];
    return Disk_Block_Lesen(d, b, sizeof b) ? text.c_str() : nullptr;
  });
  const char* mission = Disk_Spielstand_Info_Lesen(pfad("mission.wqs").c_str());
  ASSERT_NE(mission, nullptr);
  EXPECT_EQ(std::string(mission).substr(0, 24), "Steigen Sie auf! gll0001");
  EXPECT_EQ(std::strlen(mission), static_cast<std::size_t>(TEMP_STRING_LAENGE - 1 - 1));

  const std::string szenario = std::string(App_Pfade.szenario) + "\\mission.vsz";
  fs::copy_file(pfad("mission.wqs"), host::native_path(szenario));
  EXPECT_NE(Disk_Szenario_Info_Lesen("mission"), nullptr);
  // A pipe named like a scenario is passed over at once, not waited on.
  ASSERT_EQ(::mkfifo(host::native_path(std::string(App_Pfade.szenario) + "\\rohr.vsz").c_str(), 0600), 0);
  EXPECT_EQ(Disk_Szenario_Info_Lesen("rohr"), nullptr);
  Bytes magic = lesen(pfad("mission.wqs"));
  magic[0] = 'v';
  schreiben(pfad("mission.wqs"), magic);
  host::log_clear_captured();
  EXPECT_EQ(Disk_Spielstand_Info_Lesen(pfad("mission.wqs").c_str()), nullptr);
  EXPECT_TRUE(geloggt("ist leider kein gültiger Veltra-Spielstand!"_w));
  Disk_Mission_Registrieren(nullptr);
}

// The game loop carries out the requests the options menu raises; the day step
// saves the weekly autosave silently, leaving the last save name alone.
TEST_F(Spielstand, TheGameLoopsRequestsAndTheWeeklyAutosaveReachTheSaveGames) {
  const std::string letzter = pfad("letzter_spielstand.txt");
  // The options menu's "Laden/Speichern": save, save under a new name, load.
  const auto waehlen = [](int eintrag) { Menue_Optionen_Untermenue_Prozedur(eintrag, 1, 0, 0); };
  waehlen(1);
  EXPECT_EQ(Zeit_Tasten_Global(0, 0, nullptr), 1);
  ASSERT_TRUE(fs::exists(pfad("spielstand.wqs")));
  EXPECT_EQ(testhilfe::datei_lesen(letzter), std::string(App_Pfade.spielstand) + "\\spielstand.wqs" + '\0');

  const std::string schnell = std::string(App_Pfade.spielstand) + "\\schnell.wqs";
  Disk_Speichere_Letzten_Spielstand_Namen(schnell.c_str());
  const int32_t moral = Team_Wert(TEAM_MORAL, manager_team, 0, WERT_LESEN);
  waehlen(0);
  EXPECT_EQ(Zeit_Tasten_Global(0, 0, nullptr), 1);
  ASSERT_TRUE(fs::exists(pfad("schnell.wqs")));

  spiel_aendern();
  waehlen(2);
  // The progress bar stands over the sections and is gone after them.
  Fortschritt_Erlauben();
  static int balken_offen;
  balken_offen = 0;
  // The last section, the match view's, looks at the bar while it is read.
  Disk_Sektion_Registrieren(30, &Spielszene_Speichern, [](Disk_Datei* d) {
    balken_offen = Fortschritt_Offen();
    return Spielszene_Laden_Spielstand(d);
  });
  EXPECT_EQ(Zeit_Tasten_Global(0, 0, nullptr), 1);
  Disk_Sektion_Registrieren(30, &Spielszene_Speichern, &Spielszene_Laden_Spielstand);
  EXPECT_EQ(balken_offen, 1);
  EXPECT_EQ(Fortschritt_Offen(), 0);
  EXPECT_EQ(Team_Wert(TEAM_MORAL, manager_team, 0, WERT_LESEN), moral);

  Menue_Screen.optionen[9] = 1;  // option 0: the weekly autosave
  const std::string name_vorher = testhilfe::datei_lesen(letzter);
  host::log_clear_captured();
  while ((Kalender_Get_Tag() + 1) % 7 != 0) Kalender_Tag_Weiter();
  EXPECT_FALSE(fs::exists(pfad("autosave_woche.wqs")));
  Kalender_Tag_Weiter();
  Spielstand_Nebenher_Abwarten();
  EXPECT_TRUE(fs::exists(pfad("autosave_woche.wqs")));
  EXPECT_FALSE(geloggt("erfolgreich gespeichert"));
  EXPECT_EQ(testhilfe::datei_lesen(letzter), name_vorher);
}

}  // namespace

// A fuzzer feeds thousands of damaged files: with the switch off, nothing of
// a refused load reaches standard error (headless, the requester would say it
// there too), while the requester and the log still give the cause.
TEST_F(Spielstand, ARefusedLoadStaysOffStandardErrorWhenSwitchedOffAndKeepsItsCause) {
  ASSERT_EQ(Disk_Spielstand_Speichern(pfad("gut.wqs").c_str(), 1), 1);
  const Bytes gut = lesen(pfad("gut.wqs"));
  struct Fall {
    const char* name;
    Bytes datei;
    std::string ursache;
  };
  const Fall faelle[] = {
      {"no save game", Bytes{'V', 'e', 'l'}, "ist leider kein gültiger Veltra-Spielstand!"_w},
      {"cut inside the sections", Bytes(gut.begin(), gut.begin() + kKopf + 100),
       "Der Spielstand konnte nicht korrekt geladen werden!"},
  };
  const std::string p = pfad("kaputt.wqs");
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    schreiben(p, f.datei);
    for (const bool an : {true, false}) {
      Disk_Meldungen_Auf_Stderr = an;
      host::log_clear_captured();
      ::testing::internal::CaptureStderr();
      EXPECT_EQ(Disk_Spielstand_Laden(p.c_str()), 0);
      const std::string fehlerausgabe = ::testing::internal::GetCapturedStderr();
      Disk_Meldungen_Auf_Stderr = true;
      if (an)
        EXPECT_NE(fehlerausgabe.find(veltra::cp1252_to_utf8(f.ursache)), std::string::npos) << fehlerausgabe;
      else
        EXPECT_EQ(fehlerausgabe, "");
      EXPECT_TRUE(geloggt("Requester_Printf: ")) << host::log_captured();
      EXPECT_TRUE(geloggt(f.ursache));
      EXPECT_TRUE(geloggt("Menue_Requester (Team"));
    }
  }
}

// A fuzzer hands the load its bytes in memory: they are refused with the same
// words as the same bytes in a file, the game stays as it was, and a good save
// becomes the same game.
TEST_F(Spielstand, ALoadFromMemoryRefusesAndLoadsAsTheFileDoes) {
  ASSERT_EQ(Disk_Spielstand_Speichern(pfad("gut.wqs").c_str(), 1), 1);
  const Bytes gut = lesen(pfad("gut.wqs"));
  Bytes version = gut;
  version[19] = '1';  // "2.01"
  const std::string p = pfad("kaputt.wqs");
  struct Fall {
    const char* name;
    Bytes datei;
    std::string meldung;
  };
  const Fall faelle[] = {
      {"empty", Bytes{}, "'" + p + "' ist leider kein gültiger Veltra-Spielstand!"_w},
      {"the mark cut", Bytes(gut.begin(), gut.begin() + 10),
       "'" + p + "' ist leider kein gültiger Veltra-Spielstand!"_w},
      {"another version", version,
       "Sie versuchten einen Spielstand einer unterschiedlichen Veltra-Version zu laden! Diesen Spielstand "
       "können Sie leider nicht einladen."_w},
      {"the first 100 bytes", Bytes(gut.begin(), gut.begin() + 100),
       "Der Spielstand konnte nicht korrekt geladen werden!"},
  };
  spiel_aendern();
  const Bytes vorher = zustand();
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    schreiben(p, f.datei);
    host::log_clear_captured();
    EXPECT_EQ(Disk_Spielstand_Laden(p.c_str()), 0);
    EXPECT_TRUE(geloggt(f.meldung)) << host::log_captured();
    host::log_clear_captured();
    EXPECT_EQ(Disk_Spielstand_Laden_Aus_Speicher(f.datei.data(), f.datei.size(), p.c_str()), 0);
    EXPECT_TRUE(geloggt(f.meldung)) << host::log_captured();
    EXPECT_EQ(abweichung(zustand(), vorher), -1);
  }

  ASSERT_EQ(Disk_Spielstand_Laden(pfad("gut.wqs").c_str()), 1);
  const Bytes aus_datei = zustand();
  spiel_aendern();
  host::log_clear_captured();
  ASSERT_EQ(Disk_Spielstand_Laden_Aus_Speicher(gut.data(), gut.size(), p.c_str()), 1);
  EXPECT_TRUE(geloggt("Binaeren Spielstand geladen!"));
  EXPECT_EQ(abweichung(zustand(), aus_datei), -1);
}
