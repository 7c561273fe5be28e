#include "x_anzeige.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace x_anzeige {

namespace {

constexpr const char* kXvfb = "/usr/bin/Xvfb";

// Starts the server and reads the display number it writes once it accepts clients.
bool starten_allein(Server& server) {
  int rohr[2];
  if (::pipe(rohr) != 0) return false;
  const pid_t pid = ::fork();
  if (pid < 0) return false;
  if (pid == 0) {
    ::close(rohr[0]);
    const int leer = ::open("/dev/null", O_WRONLY);
    ::dup2(leer, 1);
    ::dup2(leer, 2);
    const std::string fd = std::to_string(rohr[1]);
    // No reset when the last client leaves: a server in its reset refuses the next one.
    ::execl(kXvfb, "Xvfb", "-displayfd", fd.c_str(), "-noreset", "-screen", "0", "800x600x24", "-nolisten", "tcp",
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(rohr[1]);
  std::string zahl;
  char c;
  while (::read(rohr[0], &c, 1) == 1 && c != '\n') zahl += c;
  ::close(rohr[0]);
  server.pid = pid;
  server.nummer = zahl.empty() ? -1 : std::atoi(zahl.c_str());
  if (server.nummer < 0) beenden(server);
  return server.nummer >= 0;
}

// Errors about a window that went away while we looked are expected here.
int fehler_still(Display*, XErrorEvent*) { return 0; }

Window suchen(Display* d, Window wurzel, const std::string& titel) {
  Window w1 = 0, w2 = 0, *kinder = nullptr;
  unsigned int anzahl = 0;
  if (!XQueryTree(d, wurzel, &w1, &w2, &kinder, &anzahl)) return 0;
  Window gefunden = 0;
  for (unsigned int i = 0; i < anzahl && !gefunden; ++i) {
    // Titles may be stored as UTF-8 text; the bytes of an ASCII title are the same.
    XTextProperty name{};
    if (XGetWMName(d, kinder[i], &name) && name.value) {
      if (titel == std::string(reinterpret_cast<const char*>(name.value), name.nitems)) gefunden = kinder[i];
      XFree(name.value);
    }
  }
  if (kinder) XFree(kinder);
  return gefunden;
}

template <typename Tat>
bool mit_fenster(const Server& server, const std::string& titel, Tat tat) {
  Display* d = XOpenDisplay(server.name().c_str());
  if (!d) return false;
  XSetErrorHandler(fehler_still);
  const Window w = suchen(d, DefaultRootWindow(d), titel);
  if (w) tat(d, w);
  XSync(d, False);
  XCloseDisplay(d);
  return w != 0;
}

}  // namespace

bool vorhanden() { return ::access(kXvfb, X_OK) == 0; }

bool starten(Server& server) {
  // One start at a time, across the test programs: servers that start together
  // can both take the same free display number. The lock is the server
  // program's own file, which every test process can open and nobody writes.
  const int sperre = ::open(kXvfb, O_RDONLY | O_CLOEXEC);
  if (sperre < 0 || ::flock(sperre, LOCK_EX) != 0) return false;
  const bool ok = starten_allein(server);
  ::close(sperre);
  return ok;
}

void beenden(Server& server) {
  if (server.pid <= 0) return;
  ::kill(server.pid, SIGTERM);
  ::waitpid(server.pid, nullptr, 0);
  server.pid = -1;
}

bool fenster_warten(const Server& server, const std::string& titel, bool da) {
  const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(GEDULD_MS);
  do {
    if (mit_fenster(server, titel, [](Display*, Window) {}) == da) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  } while (std::chrono::steady_clock::now() < ende);
  return false;
}

bool fenster_zerstoeren(const Server& server, const std::string& titel) {
  return mit_fenster(server, titel, [](Display* d, Window w) { XDestroyWindow(d, w); });
}

bool fenster_schliessen(const Server& server, const std::string& titel) {
  return mit_fenster(server, titel, [](Display* d, Window w) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, w, False, NoEventMask, &e);
  });
}

}  // namespace x_anzeige
