// A menu screen in a test: the headless display open, the toolkit started, and
// the player's input from the script, one message per pass of the event loop
// (as the game loop pumps one message per pass).
#pragma once

#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "graphics/font.h"
#include "graphics/resfile.h"
#include "graphics/screen.h"
#include "host/host.h"
#include "host/skript.h"
#include "host/video.h"
#include "menu/menue.h"
#include "menu/menue_check.h"
#include "menu/menue_requester.h"
#include "platform/fenster.h"
#include "platform/temp.h"
#include "support/programm.h"
#include "support/umgebung.h"

namespace menu_test {

namespace skript = host::skript;

class Bildschirm : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(host::window_create("Veltra test")); }

  void SetUp() override {
    testhilfe::eingabe_neu();
    // A whole-program run of this process leaves the game wired into the
    // toolkit and may leave questions answered for it: a screen test starts
    // from the toolkit alone and sets the hooks it wants.
    Menue_Spiel_Haken = {};
    Team_Requester_Haken = {};
    Menue_Requester_Unterdrueckt = 0;
    Menue_Requester_Skript_Bedienen(false);
    ASSERT_EQ(Screen_Oeffnen(640, 480, 16), 1);
    Menue_Init(1);
    host::log_clear_captured();
  }
  void TearDown() override {
    Menue_DeInit();
    Screen_Schliessen();
    testhilfe::eingabe_neu();
  }

  // One pass: the game loop pumps one message, then the event loop runs.
  static int pass() {
    Win95_Nachricht_Holen();
    return Menue_Icons_Check(-1);
  }
  // Passes until the script is used up; the result of each.
  static std::vector<int> alle_passes() {
    std::vector<int> r;
    while (skript::offen() > 0) r.push_back(pass());
    return r;
  }
  // A screen table that lives as long as the test's screen, ended by its end record.
  std::vector<Menue_Icon>& tabelle(std::vector<Menue_Icon> icons) {
    icons.push_back(Menue_Icon{});
    return tabellen.emplace_back(std::move(icons));
  }
  std::list<std::vector<Menue_Icon>> tabellen;

  static bool geloggt(const std::string& text) { return host::log_captured().find(text) != std::string::npos; }
};

// A screen with the installation's pictures and fonts: its two resource files
// opened for the test only (the whole-program tests open their own).
class Bildschirm_Mit_Installation : public Bildschirm {
 protected:
  void SetUp() override {
    Bildschirm::SetUp();
    handles[0] = Init_ResFile_Zeile((testhilfe::demo_app() + "/resfile/resf_scr.res").c_str(), 0);
    handles[1] = Init_ResFile_Zeile((testhilfe::demo_app() + "/data.bin").c_str(), 1);
    ASSERT_GE(handles[0], 0);
    ASSERT_GE(handles[1], 0);
    for (int i = 0; i < 2; ++i) Resource_Datei_Tabelle[i].handle = handles[i];
    Grafik_Init();
    ASSERT_NE(Font_Get(0), nullptr);
  }
  void TearDown() override {
    Bildschirm::TearDown();
    Font_Tabelle_Befreien();
    for (int i = 0; i < 2; ++i) {
      if (handles[i] >= 0) DeInit_ResFile(handles[i]);
      Resource_Datei_Tabelle[i].handle = -1;
    }
  }
  int handles[2] = {-1, -1};
};

// A manager as the club data model keeps him, for the toolkit's hooks: his
// icon states and words, option bytes and navigation. `an` wires the hooks to
// him as the manager of club `team`; the destructor takes them away.
struct Test_Manager {
  int team = 0;
  uint32_t status[MENUE_ICONS] = {};
  uint16_t wort[MENUE_ICONS] = {};
  uint8_t optionen[3] = {5, 3, 1};
  int32_t position = 0;
  uint16_t liste[MENUE_LISTE_LAENGE];
  uint16_t verlauf[MENUE_VERLAUF_LAENGE];

  explicit Test_Manager(int t) : team(t) {
    for (uint16_t& n : liste) n = 0xFFFF;
    for (uint16_t& n : verlauf) n = 0xFFFF;
    aktuell() = this;
    Menue_Manager_Anbindung& h = Menue_Manager_Haken;
    h.Manager_Icon_Button_Lesen = [](int t, int i) { return ich(t) ? ich(t)->status[i] : 0u; };
    h.Manager_Icon_Button_An_Aus = [](int t, int i, uint32_t w) {
      if (ich(t)) ich(t)->status[i] = w;
    };
    h.Manager_Icon_Word_Data_Lesen = [](int t, int i) -> uint16_t { return ich(t) ? ich(t)->wort[i] : 0; };
    h.Manager_Icon_Word_Data_Schreiben = [](int t, int i, uint16_t w) {
      if (ich(t)) ich(t)->wort[i] = w;
    };
    h.Manager_Optionen = [](int t) -> uint8_t* { return ich(t) ? ich(t)->optionen : nullptr; };
    h.Manager_Verlauf = [](int t, Menue_Verlauf* v) {
      if (ich(t) == nullptr) return false;
      *v = {&ich(t)->position, ich(t)->liste, ich(t)->verlauf};
      return true;
    };
    Menue_Screen.manager = team;
  }
  ~Test_Manager() {
    Menue_Manager_Haken = {};
    Menue_Screen.manager = -1;
    aktuell() = nullptr;
  }
  static Test_Manager*& aktuell() {
    static Test_Manager* m = nullptr;
    return m;
  }
  static Test_Manager* ich(int t) { return aktuell() && aktuell()->team == t ? aktuell() : nullptr; }
};

// A plain icon of a test screen.
inline Menue_Icon icon(int16_t nummer, int16_t x, int16_t y, int16_t breite, int16_t hoehe, uint8_t ebene = 5) {
  Menue_Icon i;
  i.nummer = nummer;
  i.flags = ICON_TABELLE;
  i.x = x, i.y = y;
  i.breite = breite, i.hoehe = hoehe;
  i.ebene = ebene;
  i.fuellung = 6;
  return i;
}

}  // namespace menu_test
