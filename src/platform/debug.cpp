/*
 * Formats messages into bounded strings and hands them to the host's log. Most paths meet in
 * zeile_schreiben, which completes the line and drops empty texts; Debug_Ausgabe writes directly.
 * Status_Text first filters by line number, then takes the log or the console path.
 */
#include "platform/debug.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "host/host.h"

namespace {

// The size counts the terminator, so 1024 keeps at most 1023 characters. vsnprintf returns the
// uncut length, hence the limit on resize.
std::string format_bounded(std::size_t size, const char* format, va_list args) {
  std::string text(size, '\0');
  int n = std::vsnprintf(text.data(), size, format, args);
  if (n < 0) return std::string();
  text.resize(static_cast<std::size_t>(n) < size ? static_cast<std::size_t>(n) : size - 1);
  return text;
}

// Every call logs whole lines: a text without its line end gets one, so that
// it never runs into the next line of the log.
void zeile_schreiben(std::string text) {
  if (text.empty()) return;
  if (text.back() != '\n') text += '\n';
  host::log_write(text);
}

}  // namespace

void Debug_Printf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = format_bounded(1024, format, args);
  va_end(args);
  zeile_schreiben(std::move(text));
}

void Log_Ausgabe(uint16_t, const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = format_bounded(1024, format, args);
  va_end(args);
  zeile_schreiben(std::move(text));
}

// Adds a line end unconditionally, so an empty text still gives a blank line.
void Debug_Ausgabe(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = format_bounded(1024, format, args);
  va_end(args);
  host::log_write(text + "\n");
}

void Status_Text(int zeile, const char* format, ...) {
  bool log_mode = false;
  if (zeile & 0xF0000) {
    zeile &= ~0xF0000;
    log_mode = true;
  }
  if (zeile >= 9000 && zeile <= 9999) zeile -= 9000;
  if (zeile < 0 || zeile > 20) return;
  va_list args;
  va_start(args, format);
  std::string text = format_bounded(256, format, args);
  va_end(args);
  if (log_mode) {
    // An empty text becomes a line end here, so zeile_schreiben does not drop it.
    if (text.size() < 2 || text.back() != '\n') text += '\n';
    Log_Ausgabe(0xFFFF, "%s", text.c_str());
  } else {
    Debug_Konsole_Schreiben(text.c_str());
  }
}

void Debug_Konsole_Oeffnen() {}

void Debug_Konsole_Schliessen() {}

void Debug_Konsole_Schreiben(const char* text) { zeile_schreiben(text != nullptr ? text : ""); }
