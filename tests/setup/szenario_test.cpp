// A scenario chosen on the start-options screen of a new game is loaded in the
// new game's place: a first run leaves a saved game as a scenario file in its
// installation, a second run on that installation picks it from the list.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "host/skript.h"
#include "menu/intro.h"
#include "menu/menue.h"
#include "menu/menue_requester.h"
#include "records/team.h"
#include "records/wert_zugriff.h"
#include "platform/registry.h"
#include "platform/temp.h"
#include "setup/eingang_konfig.h"
#include "setup/spielstand.h"
#include "support/png.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;

constexpr const char* kVerein = "Missionsverein";
int gespeichert = 0;
std::string verein_geladen;
bool im_spiel = false;             // the second run reached its game loop
std::vector<uint16_t> frage_bild;  // the mission's question, as the player sees it
std::vector<uint16_t> knopf_bild;  // the start settings with the scenarios' button

// The first run: its manager's club renamed, the game saved as a scenario.
void szenario_anlegen() {
  Team_String(TEAM_NAME, Aktuelles_Team, kVerein, WERT_SCHREIBEN);
  const std::string pfad = std::string(App_Pfade.szenario) + "\\mission.vsz";
  gespeichert = Disk_Spielstand_Speichern(pfad.c_str(), 1);
}

// The second run's game loop: which club the manager has.
void merken() {
  im_spiel = true;
  const char* n = Team_String(TEAM_NAME, Aktuelles_Team, nullptr, WERT_LESEN);
  verein_geladen = n ? n : "";
}

// Watches the program pass by pass: the welcome question answered "Nein, erst
// ändern !", on the start options "Szenarien" and the list's first entry, the
// mission's question answered "Ja, klar!".
int schritt = 0;
int blicke = 0;
void fahren() {
  if (++blicke > 20000 || im_spiel) return;
  const auto nochmal = [] {
    skript::warten(5);
    skript::aufruf(&fahren);
  };
  if (Menue_Screen_Icon_Ist_Vorhanden(REQUESTER_PANEL)) {
    // Every other question is answered with its yes or only button.
    const Menue_Icon* ja = Menue_Screen_Icon_Aus_Nummer(REQUESTER_JA);
    const bool nein = schritt == 0 || !ja || (ja->status & STATUS_AUS);
    if (schritt == 2 && frage_bild.empty()) {
      skript::maus_bewegen(400, 420);
      skript::warten(60);
      skript::aufruf([] { frage_bild = skript::seite(); });
    }
    skript::maus_bewegen(nein ? 471 : 150, 293);
    skript::warten(20);
    skript::warten(20);
    skript::maustaste(1, true);
    skript::maustaste(1, false);
    skript::warten(20);
    if (schritt == 0) schritt = 1;
    if (schritt == 2) schritt = 3;
  } else if (schritt == 1 && Menue_Screen_Icon_Ist_Vorhanden(KONFIG_ICON_SZENARIO)) {
    skript::maus_bewegen(400, 420);
    skript::warten(60);
    skript::aufruf([] { knopf_bild = skript::seite(); });
    skript::klicken(130, 380);
    skript::warten(50);
    // The list opens 20 pixels up and left of the click, its first entry below its title.
    skript::maus_bewegen(150, 360 + 36 - 4);
    skript::warten(20);
    skript::warten(20);
    skript::maustaste(1, true);
    skript::maustaste(1, false);
    skript::warten(20);
    schritt = 2;
  }
  nochmal();
}

TEST(Szenario, AScenarioChosenAtTheStartIsLoadedInTheNewGamesPlace) {
  testhilfe::eingabe_neu();
  gespeichert = 0;
  const testhilfe::Programmlauf erster = testhilfe::programm_laufen_lassen("szenario-quelle", "", &szenario_anlegen);
  testhilfe::eingabe_neu();
  ASSERT_EQ(erster.ergebnis, 0);
  ASSERT_EQ(gespeichert, 1) << erster.log;
  ASSERT_TRUE(std::filesystem::exists(erster.app + "/szenario/mission.vsz"));

  verein_geladen.clear();
  schritt = blicke = 0;
  im_spiel = false;
  frage_bild.clear();
  knopf_bild.clear();
  Menue_Requester_Skript_Bedienen(true);
  skript::warten(300);
  testhilfe::startknopf_klicken(INTRO_NEUES_SPIEL);
  skript::aufruf(&fahren);
  const std::string registry = std::filesystem::path(erster.app).parent_path().string() + "/registry.txt";
  const testhilfe::Programmlauf zweiter = testhilfe::programm_laufen_lassen_auf(erster.app, registry, "szenario-ziel",
                                                                                &merken, testhilfe::SKRIPT_VON_ANFANG);
  Menue_Requester_Skript_Bedienen(false);
  Menue_Requester_Unterdrueckt = 0;
  testhilfe::eingabe_neu();
  if (frage_bild.size() == 640u * 480u)
    testhilfe::png_schreiben("szenario_mission_frage.png", frage_bild.data(), 640, 480);
  if (knopf_bild.size() == 640u * 480u)
    testhilfe::png_schreiben("editor_szenarien_knopf.png", knopf_bild.data(), 640, 480);
  ASSERT_EQ(zweiter.ergebnis, 0);
  EXPECT_EQ(schritt, 3);
  // The scenarios' button is drawn like the start options' button above it:
  // the same frame, and a label, not a plain filled box.
  ASSERT_EQ(knopf_bild.size(), 640u * 480u);
  const auto punkt = [](int x, int y) { return knopf_bild[static_cast<std::size_t>(y) * 640 + x]; };
  EXPECT_EQ(punkt(40, 360), punkt(40, 300));
  EXPECT_EQ(punkt(219, 399), punkt(219, 339));
  std::set<uint16_t> farben;
  for (int y = 361; y < 399; ++y)
    for (int x = 41; x < 219; ++x) farben.insert(punkt(x, y));
  EXPECT_GE(farben.size(), 3u);
  // The question showed the file's mission text before the player took it on.
  EXPECT_NE(zweiter.log.find("Szenario mission: "), std::string::npos) << zweiter.log;
  EXPECT_NE(verein_geladen.find(kVerein), std::string::npos) << verein_geladen;
}

}  // namespace
