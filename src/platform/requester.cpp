#include "platform/requester.h"

#include <cstdarg>
#include <cstdio>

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
  Team_Requester(0, -1, "%s", text);
}
