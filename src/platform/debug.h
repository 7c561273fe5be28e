// The log outputs. Every module's error and warning lines ("Modul_Funktion: text")
// go to Debug_Printf; status lines to Status_Text. All of them end in the host's
// log (the log file and, for tests, the captured log), each as whole lines: a
// text without its line end gets one.
#pragma once

#include <cstdint>

void Debug_Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Log_Ausgabe(uint16_t farbe, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Debug_Ausgabe(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Status_Text(int zeile, const char* format, ...) __attribute__((format(printf, 2, 3)));

// The text console of the windowed display modes; here it writes to the log.
void Debug_Konsole_Oeffnen();
void Debug_Konsole_Schliessen();
void Debug_Konsole_Schreiben(const char* text);
