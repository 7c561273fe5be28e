#include "platform/requester.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "host/cp1252.h"
#include "host/host.h"
#include "platform/debug.h"
#include "platform/temp.h"

void Requester_Printf(const char* format, ...) {
  char* text = Temp_String_Buffer();
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, TEMP_STRING_LAENGE, format, args);
  va_end(args);
  // Logged as well, since without managers or a screen nobody sees the box.
  Debug_Printf("Requester_Printf: %s\n", text);
  // Headless, where the box reaches only the log, it is said on standard
  // error as the system's boxes are: a faulty configuration file is the
  // user's to mend, and the season driver's user reads no log.
  if (host::headless()) {
    std::string zeilen = text;
    for (std::size_t p = zeilen.find("^l"); p != std::string::npos; p = zeilen.find("^l", p))
      zeilen.replace(p, 2, "\n");
    while (!zeilen.empty() && (zeilen.back() == '\n' || zeilen.back() == ' ')) zeilen.pop_back();
    std::fprintf(stderr, "%s\n", veltra::cp1252_to_utf8(zeilen).c_str());
  }
  Team_Requester(0, -1, "%s", text);
}
