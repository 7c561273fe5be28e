// Text inside the game is 8-bit Windows-1252; source files are UTF-8. The
// literal suffix _w turns a UTF-8 literal into its Windows-1252 bytes at compile
// time, so "ausgeführt"_w is the byte string the game's fonts and buffers expect.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace veltra {

namespace detail {

// Code points 0x80..0x9F of Windows-1252, in byte order; 0 where the byte is unused.
// clang-format off
inline constexpr char32_t kCp1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
// clang-format on

// Returns the Windows-1252 byte of a code point, or -1 when it has none.
constexpr int cp1252_byte(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  for (int i = 0; i < 32; ++i)
    if (kCp1252High[i] == cp && cp != 0) return 0x80 + i;
  return -1;
}

void not_representable_in_cp1252();  // never defined: a compile error in constant evaluation

template <std::size_t N>
struct Utf8Literal {
  char text[N];
  constexpr Utf8Literal(const char (&s)[N]) {
    for (std::size_t i = 0; i < N; ++i) text[i] = s[i];
  }
};

template <Utf8Literal L>
struct Cp1252Literal {
  static constexpr std::array<char, sizeof(L.text)> convert() {
    std::array<char, sizeof(L.text)> out{};
    std::size_t o = 0;
    for (std::size_t i = 0; i + 1 < sizeof(L.text);) {
      unsigned char c = static_cast<unsigned char>(L.text[i]);
      char32_t cp = 0;
      if (c < 0x80) {
        cp = c;
        i += 1;
      } else if ((c & 0xE0) == 0xC0) {
        cp = (char32_t(c & 0x1F) << 6) | (static_cast<unsigned char>(L.text[i + 1]) & 0x3F);
        i += 2;
      } else if ((c & 0xF0) == 0xE0) {
        cp = (char32_t(c & 0x0F) << 12) | (char32_t(static_cast<unsigned char>(L.text[i + 1]) & 0x3F) << 6) |
             (static_cast<unsigned char>(L.text[i + 2]) & 0x3F);
        i += 3;
      } else {
        not_representable_in_cp1252();
      }
      int b = cp1252_byte(cp);
      if (b < 0) not_representable_in_cp1252();
      out[o++] = static_cast<char>(b);
    }
    return out;
  }
  static constexpr std::array<char, sizeof(L.text)> bytes = convert();
};

}  // namespace detail

template <detail::Utf8Literal L>
constexpr const char* operator""_w() {
  return detail::Cp1252Literal<L>::bytes.data();
}

// Runtime conversions at the edges of the program (log file, system dialogs, clipboard).
// The text with every control character but line feed and tab written as
// "\xNN": names and texts that came from files anyone can hand the game must
// not steer a terminal (its title, its colours) when printed or logged. A
// name printed in a row (`einzeilig`) shows line feed and tab so too: they
// would split the row or shift its columns.
std::string steuerzeichen_sichtbar(std::string_view text, bool einzeilig = false);

std::string cp1252_to_utf8(std::string_view text);
std::string utf8_to_cp1252(std::string_view text);

}  // namespace veltra

using veltra::operator""_w;
