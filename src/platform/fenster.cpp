#include "platform/fenster.h"

#include <cstdarg>
#include <cstdio>

#include "host/host.h"

std::atomic<int32_t> Beenden_Flag{0};
std::atomic<int32_t> Meldung_Offen{0};

int Fenster_Anlegen(void*, int) { return 1; }

void Win95_Meldung(const char* format, ...) {
  char text[256];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  Meldung_Offen = 1;
  host::message_box(text);
  Meldung_Offen = 0;
}
