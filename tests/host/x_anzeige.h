// A real X display for the tests of how the program ends when its window or its
// display goes away: a private Xvfb server, and the acts of another X client on
// the program's window. No X type shows here, so the tests stay free of Xlib's
// macros.
#pragma once

#include <sys/types.h>

#include <string>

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

}  // namespace x_anzeige
