/*
 * Runs a program in a real window and watches it from outside, as a further X client. A private
 * Xvfb process gives the display, the program is started with an environment that points there,
 * and most window operations then open a connection of their own, find the window by title, act,
 * sync and close. So no X state is kept between calls, and a recreated window is simply found
 * again. Clicks and pictures share one mapping from the 640 x 480 page to window pixels. Waits
 * poll the window, the log file or the process against GEDULD_MS.
 */
#include "x_anzeige.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>
#include <vector>

#include "graphics/bitmap.h"
#include "support/umgebung.h"

extern char** environ;

namespace x_anzeige {

namespace {

constexpr const char* kXvfb = "/usr/bin/Xvfb";

// Starts the server and reads the display number it writes once it accepts clients.
bool starten_allein(Server& server) {
  // The pipe brings the display number back from the child.
  int rohr[2];
  if (::pipe(rohr) != 0) return false;
  const pid_t pid = ::fork();
  if (pid < 0) return false;
  if (pid == 0) {
    ::close(rohr[0]);
    // The server's own output is dropped. The pipe's write end has no close-on-exec flag, so it
    // stays open for the server after the exec.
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
  // The digits are read up to the newline. The parent has closed its write end by now, so a child
  // that dies early ends the read at once and leaves the text empty instead of blocking here.
  std::string zahl;
  char c;
  while (::read(rohr[0], &c, 1) == 1 && c != '\n') zahl += c;
  ::close(rohr[0]);
  // The pid is stored before the number is judged, so that beenden can end and reap a child that
  // reported no display.
  server.pid = pid;
  server.nummer = zahl.empty() ? -1 : std::atoi(zahl.c_str());
  if (server.nummer < 0) beenden(server);
  return server.nummer >= 0;
}

// Errors about a window that went away while we looked are expected here.
int fehler_still(Display*, XErrorEvent*) { return 0; }

// Looks only at direct children of `wurzel`, compares the whole title byte for byte and takes the
// first match; 0 when there is none.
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

// The result says whether the window was found, not whether `tat` succeeded. Callers that need
// more carry it out through a captured variable, as fenster_bild does with its picture.
template <typename Tat>
bool mit_fenster(const Server& server, const std::string& titel, Tat tat) {
  Display* d = XOpenDisplay(server.name().c_str());
  if (!d) return false;
  // Xlib's default handler ends the whole process on a protocol error, and a window may vanish
  // between the search and the act. The handler holds for the process, not for this connection.
  XSetErrorHandler(fehler_still);
  const Window w = suchen(d, DefaultRootWindow(d), titel);
  if (w) tat(d, w);
  // Sends what `tat` left in Xlib's buffer and waits until the server has handled it, before the
  // connection goes.
  XSync(d, False);
  XCloseDisplay(d);
  return w != 0;
}

// Where the program shows its 640 x 480 page in its window: as large as it
// fits whole, in the middle of a window of another size (SDL's logical size).
// A point of the window goes back to the page by the scale; the page is drawn
// stretched to whole pixels, which may differ from it by a fraction.
struct Abbildung {
  // Window pixels per page pixel, followed by the drawn page's top left corner and its size in the
  // window.
  double mass = 1;
  int x = 0, y = 0, breite = 640, hoehe = 480;
  // The first window pixel that goes back to the page's point (where a click
  // is made), and the middle one that shows the page's pixel.
  int fenster_x(int x_seite) const { return x + static_cast<int>(std::ceil(x_seite * mass)); }
  // Rounded up, because rounding down could land on the pixel before: at scale 1.25 page row 10
  // starts at 12.5, and window row 12 goes back to 9.6, thus row 9, while 13 goes back to 10.4,
  // thus row 10.
  int fenster_y(int y_seite) const { return y + static_cast<int>(std::ceil(y_seite * mass)); }
  // Half a pixel is added to reach the middle. With the page 800 wide, column 0 gives 0.625, thus
  // 0, and column 639 gives 799.375, thus 799, so both ends stay inside the drawn page.
  int mitte_x(int x_seite) const { return x + static_cast<int>((x_seite + 0.5) * breite / 640); }
  int mitte_y(int y_seite) const { return y + static_cast<int>((y_seite + 0.5) * hoehe / 480); }
};

// A window whose size cannot be read gets the default mapping, 1:1 from its top left corner.
Abbildung abbildung(Display* d, Window w) {
  XWindowAttributes a{};
  if (!XGetWindowAttributes(d, w, &a) || a.width <= 0 || a.height <= 0) return {};
  Abbildung b;
  // The smaller ratio lets the page fit whole, and the rest is split evenly on both sides. A
  // window of 800 x 480 gives min(1.25, 1.0) = 1, a page of 640 x 480 and x = 80, y = 0.
  b.mass = std::min(a.width / 640.0, a.height / 480.0);
  b.breite = static_cast<int>(std::floor(640 * b.mass));
  b.hoehe = static_cast<int>(std::floor(480 * b.mass));
  b.x = (a.width - b.breite) / 2;
  b.y = (a.height - b.hoehe) / 2;
  return b;
}

}  // namespace

bool vorhanden() { return ::access(kXvfb, X_OK) == 0; }

bool starten(Server& server) {
  // One start at a time, across the test programs: servers that start together
  // can both take the same free display number. The lock is the server
  // program's own file, which every test process can open and nobody writes.
  const int sperre = ::open(kXvfb, O_RDONLY | O_CLOEXEC);
  // flock waits until the other holder is done. The lock belongs to the open file, so a server
  // that inherited the descriptor would hold it for its whole life; O_CLOEXEC prevents that.
  if (sperre < 0 || ::flock(sperre, LOCK_EX) != 0) return false;
  // Returns only after the server has reported its number or failed, so the lock is held until the
  // display is taken.
  const bool ok = starten_allein(server);
  ::close(sperre);
  return ok;
}

void beenden(Server& server) {
  // A pid of -1 or 0 must not reach kill, which would then signal many processes instead of one.
  // Setting -1 below makes a second call do nothing.
  if (server.pid <= 0) return;
  ::kill(server.pid, SIGTERM);
  ::waitpid(server.pid, nullptr, 0);
  server.pid = -1;
}

// Looks at least once, each time over a new connection. A display that cannot be opened counts as
// a missing window, so with `da` false it ends the wait with true.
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

// True means the request was sent to a window that was there. The program decides what to do with
// it, so the window may stay open.
bool fenster_schliessen(const Server& server, const std::string& titel) {
  return mit_fenster(server, titel, [](Display* d, Window w) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    // Format 32 makes the server read the data as the longs in `l`: the protocol's atom first,
    // then the time.
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the event goes to the client that created the window, which is the
    // program itself.
    XSendEvent(d, w, False, NoEventMask, &e);
  });
}

// The result only says that the window exists. A missing class or icon leaves its fields as reset
// here.
bool fenster_angaben(const Server& server, const std::string& titel, Fenster_Angaben& angaben) {
  angaben = Fenster_Angaben{};
  return mit_fenster(server, titel, [&angaben](Display* d, Window w) {
    XClassHint klasse{};
    if (XGetClassHint(d, w, &klasse)) {
      if (klasse.res_name) angaben.klasse_name = klasse.res_name;
      if (klasse.res_class) angaben.klasse = klasse.res_class;
      // Xlib allocates both strings for the caller, so they are freed once copied.
      XFree(klasse.res_name);
      XFree(klasse.res_class);
    }
    Atom typ = 0;
    int format = 0;
    unsigned long anzahl = 0, rest = 0;
    // The length asked for below counts 32-bit units, so 1 << 20 fetches up to 4 MiB in one call.
    unsigned char* daten = nullptr;
    // Xlib hands 32-bit items over as longs.
    if (XGetWindowProperty(d, w, XInternAtom(d, "_NET_WM_ICON", False), 0, 1 << 20, False, AnyPropertyType, &typ,
                           &format, &anzahl, &rest, &daten) == Success &&
        daten && format == 32 && anzahl >= 2) {
      const auto* werte = reinterpret_cast<const unsigned long*>(daten);
      angaben.icon_breite = static_cast<int>(werte[0]);
      angaben.icon_hoehe = static_cast<int>(werte[1]);
      // The property starts with width and height, then the pixels: a 32 x 32 icon needs 2 + 1024
      // items. With fewer, the size is kept but `icon` stays empty.
      const unsigned long pixel = static_cast<unsigned long>(angaben.icon_breite) * angaben.icon_hoehe;
      // Each item is a 32-bit value widened with its sign.
      if (anzahl >= 2 + pixel)
        for (unsigned long i = 0; i < pixel; ++i) angaben.icon.push_back(werte[2 + i] & 0xFFFFFFFFul);
    }
    if (daten) XFree(daten);
  });
}

// The picture is cleared first and filled only after a successful read, so the check for an empty
// one at the end also catches a window that was found but could not be read.
bool fenster_bild(const Server& server, const std::string& titel, std::vector<uint16_t>& bild) {
  bild.clear();
  return mit_fenster(
             server, titel,
             [&bild](Display* d, Window w) {
               const Abbildung a = abbildung(d, w);
               // Below scale 1 several page pixels would fall on one window pixel, and the page
               // could not be read back.
               if (a.mass < 1) return;
               // Fetches only from the middle of the first page pixel to the middle of the last,
               // so the positions read below are relative to mitte_x(0) and mitte_y(0).
               XImage* b = XGetImage(d, w, a.mitte_x(0), a.mitte_y(0), a.mitte_x(639) - a.mitte_x(0) + 1,
                                     a.mitte_y(479) - a.mitte_y(0) + 1, AllPlanes, ZPixmap);
               if (b == nullptr) return;
               bild.resize(640u * 480u);
               for (int y = 0; y < 480; ++y)
                 for (int x = 0; x < 640; ++x) {
                   const unsigned long p = XGetPixel(b, a.mitte_x(x) - a.mitte_x(0), a.mitte_y(y) - a.mitte_y(0));
                   // Takes the pixel as 0xRRGGBB, in line with the 24-bit screen the server is
                   // started with, and drops the low bits: 0xFFFF00 becomes 31, 63, 0 and thus
                   // 0xFFE0.
                   const auto r = static_cast<uint16_t>((p >> 16) & 0xFF), g = static_cast<uint16_t>((p >> 8) & 0xFF),
                              bl = static_cast<uint16_t>(p & 0xFF);
                   bild[static_cast<std::size_t>(y) * 640 + x] = static_cast<uint16_t>(((r >> 3) << 11) |
                                                                                       ((g >> 2) << 5) | (bl >> 3));
                 }
               XDestroyImage(b);
             }) &&
         !bild.empty();
}

// Asks and then polls until the server reports exactly this size. The program may still have to
// redraw for it when this returns true. A missing window leaves `da` false.
bool fenster_groesse(const Server& server, const std::string& titel, int breite, int hoehe) {
  bool da = false;
  const auto frist = std::chrono::steady_clock::now() + std::chrono::milliseconds(GEDULD_MS);
  mit_fenster(server, titel, [&](Display* d, Window w) {
    // At the screen's top left, where a window manager puts a maximized window.
    XMoveResizeWindow(d, w, 0, 0, static_cast<unsigned>(breite), static_cast<unsigned>(hoehe));
    XSync(d, False);
    XWindowAttributes a{};
    while (!(da = XGetWindowAttributes(d, w, &a) && a.width == breite && a.height == hoehe) &&
           std::chrono::steady_clock::now() < frist)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
  });
  return da;
}

// ---- The program on the display ----------------------------------------------

Programm programm_starten(const Server& server, const std::string& registry, const std::string& log,
                          const std::string& spielstand, bool leck_pruefen) {
  // The environment and its pointers are built before the fork, so the child has nothing left to
  // allocate before execve.
  std::vector<std::string> umgebung;
  for (char** e = environ; *e; ++e) {
    const std::string v = *e;
    // The registry and log of this run only: an earlier test of this process
    // may have set its own, and the first of two equal names is the one read.
    // The window's class too: a headless run of the program in this process
    // set the full screen's.
    if (v.rfind("VELTRA_HEADLESS=", 0) == 0 || v.rfind("SDL_VIDEODRIVER=", 0) == 0 || v.rfind("DISPLAY=", 0) == 0 ||
        v.rfind("ASAN_OPTIONS=", 0) == 0 || v.rfind("VELTRA_REGISTRY=", 0) == 0 || v.rfind("VELTRA_LOG=", 0) == 0 ||
        v.rfind("SDL_VIDEO_X11_WMCLASS=", 0) == 0 ||
        (leck_pruefen && (v.rfind("DBUS_SESSION_BUS_ADDRESS=", 0) == 0 || v.rfind("SDL_RENDER_DRIVER=", 0) == 0 ||
                          v.rfind("SDL_FRAMEBUFFER_ACCELERATION=", 0) == 0)))
      continue;
    umgebung.push_back(v);
  }
  // These replace the entries left out above, so each of these names stands in the list once.
  umgebung.push_back("DISPLAY=" + server.name());
  umgebung.push_back("SDL_VIDEODRIVER=x11");
  umgebung.push_back("VELTRA_WINDOWED=1");
  umgebung.push_back("VELTRA_REGISTRY=" + registry);
  umgebung.push_back("VELTRA_LOG=" + log);
  if (leck_pruefen) {
    umgebung.push_back("ASAN_OPTIONS=detect_leaks=1:exitcode=" + std::to_string(LECK_STATUS));
    umgebung.push_back("DBUS_SESSION_BUS_ADDRESS=disabled:");
    umgebung.push_back("SDL_RENDER_DRIVER=software");
    umgebung.push_back("SDL_FRAMEBUFFER_ACCELERATION=0");
  } else {
    umgebung.push_back("ASAN_OPTIONS=detect_leaks=0");
  }
  // The pointers lead into the strings of `umgebung`. They are taken after the last push_back,
  // since a growing vector would move the strings. execve needs the null at the end.
  std::vector<char*> zeiger;
  for (std::string& v : umgebung) zeiger.push_back(v.data());
  zeiger.push_back(nullptr);

  Programm p;
  p.log = log;
  // A failed fork leaves the pid at -1. A failed exec shows as exit status 127 in ende_abwarten.
  p.pid = ::fork();
  if (p.pid == 0) {
    // Without a save game the second entry is already the null that ends the argument list.
    const char* argv[] = {VELTRA_BINARY, spielstand.empty() ? nullptr : spielstand.c_str(), nullptr};
    ::execve(VELTRA_BINARY, const_cast<char* const*>(argv), zeiger.data());
    ::_exit(127);
  }
  return p;
}

// Asks without blocking and sleeps between tries, so that the outer bound can end the wait. A
// program killed by signal 9 gives 128 + 9 = 137.
int ende_abwarten(pid_t pid, bool warten) {
  const auto frist = std::chrono::steady_clock::now() + std::chrono::milliseconds(GEDULD_MS);
  for (;;) {
    int status = 0;
    if (::waitpid(pid, &status, WNOHANG) == pid)
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (!warten || std::chrono::steady_clock::now() >= frist) return -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

bool anhalten(pid_t pid) {
  if (pid <= 0 || ::kill(pid, SIGSTOP) != 0) return false;
  int status = 0;
  // SIGSTOP takes effect some time after kill returns. WUNTRACED makes waitpid return once the
  // program really stands still; one that ended instead gives false.
  return ::waitpid(pid, &status, WUNTRACED) == pid && WIFSTOPPED(status);
}

void weiterlaufen(pid_t pid) {
  if (pid > 0) ::kill(pid, SIGCONT);
}

// Reads the whole file anew each time and counts without overlap: "aa" stands twice in "aaaa".
// `text` must not be empty, or the search would never move on.
int log_zaehlen(const std::string& pfad, const std::string& text) {
  const std::string log = testhilfe::datei_lesen(pfad);
  int n = 0;
  for (std::size_t p = log.find(text); p != std::string::npos; p = log.find(text, p + text.size())) ++n;
  return n;
}

// `anzahl` is the total since the start of the log, not the number still to come, and a higher
// count passes too.
bool log_warten(const std::string& pfad, const std::string& text, int anzahl) {
  const auto frist = std::chrono::steady_clock::now() + std::chrono::milliseconds(GEDULD_MS);
  while (log_zaehlen(pfad, text) < anzahl) {
    if (std::chrono::steady_clock::now() >= frist) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

// ---- A player's hands, through the server ------------------------------------

namespace {

// The test extension's calls, from its library where the system has one (its
// header is not needed for three calls).
struct XTest {
  using Taste = int (*)(Display*, unsigned int, int, unsigned long);
  using Knopf = int (*)(Display*, unsigned int, int, unsigned long);
  using Bewegung = int (*)(Display*, int, int, int, unsigned long);
  // Each pointer stays null when the library or its symbol is missing, so they may be called only
  // after haende_da has returned true.
  Taste taste = nullptr;
  Knopf knopf = nullptr;
  Bewegung bewegung = nullptr;
};

// Loaded once, at the first call. The library is never closed, so the pointers stay valid until
// the process ends.
const XTest& xtest() {
  static const XTest x = [] {
    XTest t;
    if (void* lib = ::dlopen("libXtst.so.6", RTLD_NOW)) {
      t.taste = reinterpret_cast<XTest::Taste>(::dlsym(lib, "XTestFakeKeyEvent"));
      t.knopf = reinterpret_cast<XTest::Knopf>(::dlsym(lib, "XTestFakeButtonEvent"));
      t.bewegung = reinterpret_cast<XTest::Bewegung>(::dlsym(lib, "XTestFakeMotionEvent"));
    }
    return t;
  }();
  return x;
}

// Unlike mit_fenster, this returns what `tat` returns. The sync makes sure the server has taken
// the input before the connection closes.
template <typename Tat>
bool mit_display(const Server& server, Tat tat) {
  Display* d = XOpenDisplay(server.name().c_str());
  if (!d) return false;
  XSetErrorHandler(fehler_still);
  const bool ok = tat(d);
  XSync(d, False);
  XCloseDisplay(d);
  return ok;
}

}  // namespace

bool haende_da() { return xtest().taste && xtest().knopf && xtest().bewegung; }

bool tasten_belegen(const Server& server, const std::vector<std::pair<unsigned long, unsigned long>>& belegung) {
  return mit_display(server, [&](Display* d) {
    int erste = 0, letzte = 0, breite = 0;
    XDisplayKeycodes(d, &erste, &letzte);
    KeySym* karte = XGetKeyboardMapping(d, static_cast<KeyCode>(erste), letzte - erste + 1, &breite);
    if (!karte) return false;
    std::vector<int> frei;
    // Searches from the highest key code down and stops once there are enough.
    for (int k = letzte; k >= erste && frei.size() < belegung.size(); --k) {
      bool leer = true;
      // The map holds `breite` symbols per key, one key after the other: with a first code of 8
      // and a width of 7, key 10 starts at index 14. A key is free only when its whole row is
      // empty.
      for (int i = 0; i < breite; ++i) leer &= karte[(k - erste) * breite + i] == NoSymbol;
      if (leer) frei.push_back(k);
    }
    XFree(karte);
    // Checked before the first change, so a server with too few free keys keeps its map as it was.
    if (frei.size() < belegung.size()) return false;
    for (std::size_t i = 0; i < belegung.size(); ++i) {
      KeySym zeichen[2] = {belegung[i].first, belegung[i].second};
      // The map belongs to the server. As that runs with -noreset, the change outlives this
      // connection even when no other client is there.
      XChangeKeyboardMapping(d, frei[i], 2, zeichen, 1);
    }
    return true;
  });
}

bool taste(const Server& server, unsigned long keysym, bool shift) {
  if (!haende_da()) return false;
  return mit_display(server, [&](Display* d) {
    const KeyCode code = XKeysymToKeycode(d, keysym);
    const KeyCode umschalt = XKeysymToKeycode(d, XK_Shift_L);
    // Code 0 means that no key carries the symbol. The symbol may be found as a key's shifted one,
    // but shift is pressed only when the caller asks for it.
    if (code == 0 || umschalt == 0) return false;
    // Shift goes down before the key and up after it. The last argument is a delay, and
    // CurrentTime is 0, so nothing waits.
    if (shift) xtest().taste(d, umschalt, True, CurrentTime);
    xtest().taste(d, code, True, CurrentTime);
    xtest().taste(d, code, False, CurrentTime);
    if (shift) xtest().taste(d, umschalt, False, CurrentTime);
    return true;
  });
}

// True means the events were sent, not that the program has reacted to them; callers wait for the
// effect, in the log for instance.
bool klicken(const Server& server, const std::string& titel, int x, int y, unsigned knopf) {
  if (!haende_da()) return false;
  return mit_display(server, [&](Display* d) {
    const Window w = suchen(d, DefaultRootWindow(d), titel);
    if (!w) return false;
    // The window's client area may sit below a frame of its own.
    int wx = 0, wy = 0;
    Window kind = 0;
    XTranslateCoordinates(d, w, DefaultRootWindow(d), 0, 0, &wx, &wy, &kind);
    const Abbildung a = abbildung(d, w);
    // The pointer moves in screen coordinates (-1 is the current screen), so the window's corner
    // is added: with the corner at 100, 50 and scale 1, page point 150, 293 becomes 250, 343.
    xtest().bewegung(d, -1, wx + a.fenster_x(x), wy + a.fenster_y(y), CurrentTime);
    xtest().knopf(d, knopf, True, CurrentTime);
    xtest().knopf(d, knopf, False, CurrentTime);
    return true;
  });
}

bool tastatur_belegen(const Server& server, const std::string& layout) {
  const std::string befehl = "setxkbmap -display " + server.name() + " " + layout + " >/dev/null 2>&1";
  // A missing setxkbmap and a layout it refuses both end with a status other than 0, and so give
  // false.
  return std::system(befehl.c_str()) == 0;
}

bool fokus_klicken(const Server& server, const std::string& titel, int x, int y, int nach_ms) {
  if (!haende_da()) return false;
  // Done over a connection of its own, whose final sync makes the server take the move and the
  // lost focus before the second part begins. The window must not cover the screen's corner at 0,
  // 0, or the pointer would not start outside it.
  const bool weg = mit_display(server, [&](Display* d) {
    xtest().bewegung(d, -1, 0, 0, CurrentTime);
    XSetInputFocus(d, None, RevertToNone, CurrentTime);
    return true;
  });
  Display* d = weg ? XOpenDisplay(server.name().c_str()) : nullptr;
  if (!d) return false;
  XSetErrorHandler(fehler_still);
  const Window w = suchen(d, DefaultRootWindow(d), titel);
  if (w) {
    int wx = 0, wy = 0;
    Window kind = 0;
    XTranslateCoordinates(d, w, DefaultRootWindow(d), 0, 0, &wx, &wy, &kind);
    const Abbildung a = abbildung(d, w);
    xtest().bewegung(d, -1, wx + a.fenster_x(x), wy + a.fenster_y(y), CurrentTime);
    XSetInputFocus(d, w, RevertToParent, CurrentTime);
    // Sends the move and the focus now. Without it they would wait in Xlib's buffer during the
    // sleep and reach the server only with the press.
    XSync(d, False);
    if (nach_ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(nach_ms));
    xtest().knopf(d, 1, True, CurrentTime);
    xtest().knopf(d, 1, False, CurrentTime);
    XSync(d, False);
  }
  XCloseDisplay(d);
  return w != 0;
}

void Fenster_Test::SetUp() {
  if (!vorhanden()) GTEST_SKIP() << "no Xvfb here";
  if (haende_ && !haende_da()) GTEST_SKIP() << "no XTest library here";
  ASSERT_TRUE(starten(server));
}

void Fenster_Test::TearDown() {
  if (programm.pid > 0 && ende_abwarten(programm.pid, false) < 0) {
    ::kill(programm.pid, SIGKILL);
    ::waitpid(programm.pid, nullptr, 0);
  }
  // GoogleTest calls TearDown after a skipped or failed SetUp too; the pid is then -1 and this
  // does nothing.
  beenden(server);
}

// Throws when the folder does not exist. The keys are full paths, so two states compare equal only
// for the same folder.
std::map<std::string, std::pair<std::uintmax_t, int64_t>> stand_von(const std::string& ordner) {
  std::map<std::string, std::pair<std::uintmax_t, int64_t>> s;
  for (const auto& e : std::filesystem::recursive_directory_iterator(ordner)) {
    struct stat st {};
    if (!e.is_regular_file() || ::stat(e.path().c_str(), &st) != 0) continue;
    // Seconds are widened before the multiplication; today's times, near 1.8e18 ns, still fit in
    // 64 signed bits.
    s[e.path().string()] = {e.file_size(), int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
  }
  return s;
}

int pixel_der_farbe(const std::vector<uint16_t>& bild, int x0, int y0, int w, int h, int r, int g, int b) {
  // An empty picture, as fenster_bild leaves it on failure, counts 0, so a count of 0 alone does
  // not prove that the colour is absent.
  if (bild.size() != 640u * 480u) return 0;
  const auto farbe = static_cast<uint16_t>(Grafik_Farbe_Tiefe(16, r, g, b));
  int n = 0;
  // The rectangle is not clipped and must lie inside the page: a column past 639 would read from
  // the next row.
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) n += bild[static_cast<std::size_t>(y) * 640 + x] == farbe;
  return n;
}

// Covers columns 135 to 504 and rows 153 to 267.
int frage_text(const std::vector<uint16_t>& bild) { return pixel_der_farbe(bild, 135, 153, 370, 115, 255, 255, 0); }

}  // namespace x_anzeige
