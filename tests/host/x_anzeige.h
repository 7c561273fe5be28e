// A real X display for the tests that run the program in a window: a private
// Xvfb server, the acts of another X client on the program's window, and a
// player's keyboard and mouse through the server's test extension. No X type
// shows here, so the tests stay free of Xlib's macros.
#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace x_anzeige {

// Whether an Xvfb server can be started here.
bool vorhanden();

struct Server {
  pid_t pid = -1;
  int nummer = -1;  // the display ":nummer"
  std::string name() const { return ":" + std::to_string(nummer); }
};

// Starts a server on a free display number; false when it does not come up.
bool starten(Server& server);
// Ends it (SIGTERM, then waits); nothing when it is not running.
void beenden(Server& server);

// The outer bound of every wait of these tests. They wait for what they expect
// to happen, however long a loaded machine takes; the bound only ends a test
// that hangs.
constexpr int GEDULD_MS = 180000;

// Waits for a top-level window with this title to be there (or gone); false
// only after GEDULD_MS.
bool fenster_warten(const Server& server, const std::string& titel, bool da = true);
// Destroys the window, as another program can.
bool fenster_zerstoeren(const Server& server, const std::string& titel);
// Asks the window to close, as the window manager's close button does.
bool fenster_schliessen(const Server& server, const std::string& titel);

// What the window tells the desktop about itself: its class (name and class
// of WM_CLASS) and the icon it offers (_NET_WM_ICON: the first picture's size
// and its pixels, 0xAARRGGBB row by row).
struct Fenster_Angaben {
  std::string klasse_name, klasse;
  int icon_breite = 0, icon_hoehe = 0;
  std::vector<unsigned long> icon;
};
// False when there is no such window.
bool fenster_angaben(const Server& server, const std::string& titel, Fenster_Angaben& angaben);

// Every file below the folder, with its size and modification time (ns):
// what a run left unchanged compares equal.
std::map<std::string, std::pair<std::uintmax_t, int64_t>> stand_von(const std::string& ordner);

// What the window shows of the program's 640 x 480 page, in RGB565 as the
// page holds it: the window's own pixels, or in a larger window the pixels
// the page was scaled to. False when there is no such window or it is smaller.
bool fenster_bild(const Server& server, const std::string& titel, std::vector<uint16_t>& bild);
// How many pixels of the rectangle of such a picture have this colour (RGB, 0..255).
int pixel_der_farbe(const std::vector<uint16_t>& bild, int x0, int y0, int w, int h, int r, int g, int b);
// The pixels of a question's yellow text in its room on the requester's panel.
int frage_text(const std::vector<uint16_t>& bild);
// Gives the window another size at the screen's top left (the screen is
// 800 x 600), as a window manager does when it is maximized or set to the
// full screen; true once it has it.
bool fenster_groesse(const Server& server, const std::string& titel, int breite, int hoehe);

// ---- The program on the display ----------------------------------------------

// The title of the program's window.
constexpr const char* PROGRAMM_FENSTER = "Version 1.02";

struct Programm {
  pid_t pid = -1;
  std::string log;
};

// Starts the program on the display as a player would: windowed, not headless,
// with the registry and log of this run; `spielstand`, when given, is the save
// game named on its command line.
//
// With `leck_pruefen`, memory the program leaves unfreed at its end makes it
// end with status LECK_STATUS. Two libraries leave blocks of their own there,
// so such a run takes the paths without them: no session bus (libdbus's
// failed search for one leaks its buffer), and SDL's software drawing (Mesa's
// driver, unloaded at the end, leaves its blocks behind).
constexpr int LECK_STATUS = 23;
Programm programm_starten(const Server& server, const std::string& registry, const std::string& log,
                          const std::string& spielstand = "", bool leck_pruefen = false);
// The program's exit status (128 + signal when a signal ended it); -1 while it
// still runs after the outer bound, or at once with `warten` false.
int ende_abwarten(pid_t pid, bool warten = true);
// Holds the program still (it reads nothing, draws nothing) until
// `weiterlaufen`: what the hands do meanwhile waits in its queue, as input
// made while a loaded machine is busy. False when it could not be stopped.
bool anhalten(pid_t pid);
void weiterlaufen(pid_t pid);
// Waits for the text to show in the log `anzahl` times; false only after the
// outer bound.
bool log_warten(const std::string& pfad, const std::string& text, int anzahl = 1);
// How often the text stands in the log now.
int log_zaehlen(const std::string& pfad, const std::string& text);

// ---- A player's hands, through the server ------------------------------------

// Whether the server's test extension can be driven from here.
bool haende_da();
// Gives keys without a symbol the letters: each entry is a key's letter and
// its shifted letter (X keysym numbers). False when the server has too few
// free keys. Done before the program starts, as a keyboard layout is.
bool tasten_belegen(const Server& server, const std::vector<std::pair<unsigned long, unsigned long>>& belegung);
// Presses and releases the key of the keysym, with shift held for `shift`.
bool taste(const Server& server, unsigned long keysym, bool shift = false);
// A click at the point of the program's page in the window with this title
// (wherever a larger window shows that point): the pointer moves there, the
// button (1 left, 3 right) is pressed and let go.
bool klicken(const Server& server, const std::string& titel, int x, int y, unsigned knopf = 1);
// A keyboard layout of the X keyboard extension for the server (as
// setxkbmap sets it); false where it cannot be set.
bool tastatur_belegen(const Server& server, const std::string& layout);

// A left click on the window while the focus lies elsewhere: the pointer
// comes from outside the window, the window gets the focus as a window
// manager gives it, and the press comes `nach_ms` later (0: the focus comes
// with the press, as where a click gives it; more: as where the focus
// follows the pointer).
bool fokus_klicken(const Server& server, const std::string& titel, int x, int y, int nach_ms = 0);

// ---- A test on its own display ------------------------------------------------

// A test with a server of its own and the program it starts there: skipped
// where no Xvfb is here (with `haende`, also where the test extension cannot
// be driven); at its end a program still running is killed and the server
// ended. A test's own SetUp calls this one's first and stops where it skipped
// or failed.
class Fenster_Test : public ::testing::Test {
 protected:
  explicit Fenster_Test(bool haende = true) : haende_(haende) {}
  void SetUp() override;
  void TearDown() override;

  Server server;
  Programm programm;

 private:
  bool haende_;
};

}  // namespace x_anzeige
