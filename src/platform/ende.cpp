/*
 * Takes the program down in a fixed order: message or closing line, upper modules through the
 * hook, then the packer. Only a call with a format goes on to stop the timer thread and exit the
 * process.
 */
#include "platform/ende.h"

#include <cstdarg>
#include <cstdio>

#include "host/host.h"
#include "platform/datei_packer.h"
#include "platform/debug.h"
#include "platform/haken.h"
#include "platform/fenster.h"
#include "platform/temp.h"
#include "platform/timer.h"

void Programm_Ende(const char* format, ...) {
  // Raised before the box and the clean-up, so loops that poll it stop waiting.
  Beenden_Flag = 1;
  bool fatal_text = false;
  if (format) {
    char* text = Temp_String_Buffer();
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, TEMP_STRING_LAENGE, format, args);
    va_end(args);
    if (text[0] != '\0') {
      fatal_text = true;
      Debug_Printf("Programm_Ende: %s", text);
      Win95_Meldung("%s", text);
    }
  } else {
    Status_Text(0, "\n**** ALLES IM LOT, JUNGS !!! ****\n");
  }
  Programm_Ende_Aufraeumen(fatal_text);
  Datei_Packer_Exit();
  // A fatal end is a failure and must not read as success to whoever started us.
  if (format) Programm_Beenden(fatal_text ? 1 : 0);
}

void Programm_Beenden(int exit_code) {
  Timer_Thread_Beenden();
  host::exit_process(exit_code);
}
