/*
 * Passes text between caller buffers and the host's clipboard, treating null pointers and sizes
 * below 1 as failure.
 */
#include "platform/clipboard.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "host/host.h"

int Clipboard_Text_Setzen(const char* text, int32_t laenge) {
  if (text == nullptr || laenge <= 0) return 0;
  return host::clipboard_set(std::string(text, strnlen(text, static_cast<std::size_t>(laenge)))) ? 1 : 0;
}

int Clipboard_Text_Holen(char* puffer, int32_t groesse) {
  std::string text;
  if (puffer == nullptr || groesse <= 0 || !host::clipboard_get(text)) return 0;
  // The + 1 counts the terminator: "abc" needs 4 bytes, and a buffer of 3 receives only the
  // letters.
  const std::size_t n = std::min(text.size() + 1, static_cast<std::size_t>(groesse));
  std::memcpy(puffer, text.c_str(), n);
  return 1;
}
