/*
 * Converts text between Windows-1252 and UTF-8 and spells out control characters as visible
 * escapes. Both conversions rest on the header's table for bytes 0x80 to 0x9F and put a question
 * mark where the target has no counterpart. The functions share no mutable state.
 */
#include "host/cp1252.h"

namespace veltra {

std::string cp1252_to_utf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    char32_t cp = c;
    if (c >= 0x80 && c < 0xA0) cp = detail::kCp1252High[c - 0x80] ? detail::kCp1252High[c - 0x80] : U'?';
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      // Three bytes are enough, as no table entry lies above 0xFFFF: byte 0x80 is U+20AC and
      // becomes E2 82 AC.
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

std::string utf8_to_cp1252(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    char32_t cp;
    std::size_t len;
    if (c < 0x80) {
      cp = c;
      len = 1;
    } else if ((c & 0xE0) == 0xC0 && i + 1 < text.size()) {
      cp = (char32_t(c & 0x1F) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3F);
      len = 2;
    } else if ((c & 0xF0) == 0xE0 && i + 2 < text.size()) {
      cp = (char32_t(c & 0x0F) << 12) | (char32_t(static_cast<unsigned char>(text[i + 1]) & 0x3F) << 6) |
           (static_cast<unsigned char>(text[i + 2]) & 0x3F);
      len = 3;
    } else {
      // Not UTF-8 (or a 4-byte sequence): keep the byte, it is most likely already Windows-1252.
      out.push_back(static_cast<char>(c));
      // Moves on by one byte only, so the next one is tried as a sequence start of its own.
      i += 1;
      continue;
    }
    int b = detail::cp1252_byte(cp);
    out.push_back(b < 0 ? '?' : static_cast<char>(b));
    i += len;
  }
  return out;
}

std::string steuerzeichen_sichtbar(std::string_view text, bool einzeilig) {
  std::string aus;
  aus.reserve(text.size());
  for (const char c : text) {
    const auto b = static_cast<unsigned char>(c);
    // Compares the unsigned value: where char is signed, bytes from 0x80 up would be negative and
    // count as control characters.
    if ((b < 32 && (einzeilig || (c != '\n' && c != '\t'))) || b == 127) {
      static constexpr char kZiffern[] = "0123456789abcdef";
      aus += "\\x";
      // High half first: escape, 27, gives 1 and 11, so "\x1b".
      aus += kZiffern[b >> 4];
      aus += kZiffern[b & 15];
    } else {
      aus += c;
    }
  }
  return aus;
}

}  // namespace veltra
