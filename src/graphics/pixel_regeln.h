// The per-pixel rules shared by the memory routines (blit.cpp) and the
// screen-page loops (seite.cpp), on packed 15/16-bit pixels.
//
// Every rule works on the three channel fields in place: a field is the pixel
// ANDed with the channel's mask, scaled by a weight in 1/128 steps, clamped to
// the mask and ORed back together. Weights run from 0 (none of the first pixel)
// to 128 (all of it). Zero guards (a visible pixel must not turn into the key 0)
// differ between the memory routines and the page loops, so they are left to
// the callers.
#pragma once

#include <cstdint>

#include "graphics/bitmap.h"

namespace pixel {

struct RGB565 {
  static constexpr uint32_t R = 0xF800, G = 0x07E0, B = 0x001F;
  static constexpr int tiefe = 16;
  // Field -> 8-bit channel without spreading the low bits, and back.
  static constexpr int r8_shift = 8, g8_shift = 3;
};
struct RGB555 {
  static constexpr uint32_t R = 0x7C00, G = 0x03E0, B = 0x001F;
  static constexpr int tiefe = 15;
  static constexpr int r8_shift = 7, g8_shift = 2;
};

// The rules below work on each channel in its own units (red 0..31, green
// 0..63 or 0..31, blue 0..31) and shift the results back. That is the same as
// scaling the field in place, (p & M) * f >> 7, and then clamping it (a value
// above M becomes M, anything else is ANDed with M, dropping what spilled below
// the field), but keeps every product within 16 bits so that the compiler can
// work on eight pixels at a time.
template <class F>
struct Kanaele {
  static constexpr uint32_t r_shift = F::tiefe == 16 ? 11 : 10;
  static constexpr uint32_t r_max = 31, g_max = F::tiefe == 16 ? 63 : 31, b_max = 31;
  static constexpr uint32_t r(uint32_t p) { return (p >> r_shift) & r_max; }
  static constexpr uint32_t g(uint32_t p) { return (p >> 5) & g_max; }
  static constexpr uint32_t b(uint32_t p) { return p & b_max; }
  static constexpr uint16_t packen(uint32_t r, uint32_t g, uint32_t b) {
    return static_cast<uint16_t>((r << r_shift) | (g << 5) | b);
  }
};

constexpr uint32_t min_u(uint32_t a, uint32_t b) { return a < b ? a : b; }

// The smaller of two channel values, in 16 bits like the sums it takes.
constexpr uint16_t min16(uint32_t a, uint32_t b) {
  const auto x = static_cast<uint16_t>(a), y = static_cast<uint16_t>(b);
  return x < y ? x : y;
}

// channel * weight / 128 for weights 0..128 (products below 65536). Said in 16 bits, so that eight pixels share one
// vector multiply.
constexpr uint32_t mal(uint32_t kanal, uint32_t gewicht) {
  return static_cast<uint16_t>(static_cast<uint16_t>(kanal) * static_cast<uint16_t>(gewicht)) >> 7;
}

// A value above the field's mask becomes the mask; anything else is ANDed with it.
template <uint32_t M>
constexpr uint32_t klemmen(uint32_t v) {
  return v > M ? M : (v & M);
}

// Brightness: each field times f / 128 (f up to 256), saturated.
template <class F>
constexpr uint16_t skalieren(uint32_t p, uint32_t f) {
  using K = Kanaele<F>;
  // v is not checked by anyone: kept in 32 bits, whatever it is.
  return K::packen(min_u((K::r(p) * f) >> 7, K::r_max), min_u((K::g(p) * f) >> 7, K::g_max),
                   min_u((K::b(p) * f) >> 7, K::b_max));
}

// Darkening: each field times w / 128 (w <= 128 never overflows a field).
template <class F>
constexpr uint16_t abdunkeln(uint32_t p, uint32_t w) {
  using K = Kanaele<F>;
  return K::packen(mal(K::r(p), w), mal(K::g(p), w), mal(K::b(p), w));
}

// A colour's share (128 - w) / 128 per field, worked out once per call.
template <class F>
struct Farbanteil {
  uint32_t r, g, b;
  constexpr Farbanteil(uint32_t k, uint32_t w)
      : r(Kanaele<F>::r(((k & F::R) * (128 - w) / 128) & F::R)),
        g(Kanaele<F>::g(((k & F::G) * (128 - w) / 128) & F::G)),
        b(Kanaele<F>::b(((k & F::B) * (128 - w) / 128) & F::B)) {}
};

// The pixel at weight w over a colour share: share + field * w / 128, clamped.
template <class F>
constexpr uint16_t mischen(uint32_t p, const Farbanteil<F>& k, uint32_t w) {
  using K = Kanaele<F>;
  return K::packen(min16(k.r + mal(K::r(p), w), K::r_max), min16(k.g + mal(K::g(p), w), K::g_max),
                   min16(k.b + mal(K::b(p), w), K::b_max));
}

// Cross-fade of a over b at weight w; equal pixels stay as they are. (Whether
// a's term is masked to its field before the sum makes no difference: what
// spills below the field is dropped by the clamp.)
template <class F>
constexpr uint16_t ueberblenden(uint32_t a, uint32_t b, uint32_t w) {
  if (a == b) return static_cast<uint16_t>(b);
  using K = Kanaele<F>;
  const uint32_t v = 128 - w;
  return K::packen(min16(mal(K::r(a), w) + mal(K::r(b), v), K::r_max),
                   min16(mal(K::g(a), w) + mal(K::g(b), v), K::g_max),
                   min16(mal(K::b(a), w) + mal(K::b(b), v), K::b_max));
}

// Grey by luminance: 40 red + 65 green + 23 blue over the 8-bit channels, in
// 1/128; green keeps its sixth bit on RGB565. White gives 0xFFDF on RGB565.
template <class F>
constexpr uint16_t grau(uint32_t p) {
  const uint32_t r8 = (p & F::R) >> F::r8_shift;
  const uint32_t g8 = (p & F::G) >> F::g8_shift;
  const uint32_t b8 = (p & F::B) << 3;
  const uint32_t y = (40 * r8 + 65 * g8 + 23 * b8) >> 7;
  const uint32_t g = F::tiefe == 16 ? (y >> 2) : (y >> 3);
  return static_cast<uint16_t>(((y >> 3) << (F::tiefe == 16 ? 11 : 10)) | (g << 5) | (y >> 3));
}

// The tint of a colour: the colour's components moved by the difference of the
// pixel's luminance from the colour's.
template <class F>
struct Toenung {
  int r = 0, g = 0, b = 0, helligkeit = 0;
  explicit Toenung(uint32_t k) {
    Grafik_Farbe_Zerlegen(k, F::tiefe, &r, &g, &b);
    helligkeit = Grafik_Helligkeit(k, F::tiefe);
  }
  uint16_t anwenden(uint32_t p) const {
    const int d = Grafik_Helligkeit(p, F::tiefe) - helligkeit;
    const uint32_t q = Grafik_Farbe_Tiefe(F::tiefe, r + d, g + d, b + d);
    // A visible pixel stays visible.
    return static_cast<uint16_t>(q == 0 && p != 0 ? 1 : q);
  }
};

// Coverage a (0..255) of colour c over the destination d, per 8-bit channel.
// 0..2 count as nothing and 240 or more as full cover.
template <class F>
constexpr uint16_t abdeckung(uint32_t c, uint32_t d, uint32_t a) {
  if (a <= 2) return static_cast<uint16_t>(d);
  if (a >= 240) return static_cast<uint16_t>(c);
  auto kanal = [&](uint32_t c8, uint32_t d8) { return ((c8 * a) >> 8) + ((d8 * (255 - a)) >> 8); };
  const uint32_t r = kanal((c & F::R) >> F::r8_shift, (d & F::R) >> F::r8_shift) << F::r8_shift;
  const uint32_t g = kanal((c & F::G) >> F::g8_shift, (d & F::G) >> F::g8_shift) << F::g8_shift;
  const uint32_t b = kanal((c & F::B) << 3, (d & F::B) << 3) >> 3;
  return static_cast<uint16_t>(klemmen<F::R>(r) | klemmen<F::G>(g) | klemmen<F::B>(b));
}

// The bit of source pixel (x, y) in a one-bit mask over rows of `pitch` pixels.
inline bool maskenbit(const uint8_t* maske, int32_t pitch, int32_t x, int32_t y) {
  const uint64_t n = static_cast<uint64_t>(y) * static_cast<uint64_t>(pitch) + static_cast<uint64_t>(x);
  return (maske[n >> 3] >> (n & 7)) & 1;
}

// Calls f.template operator()<RGB565>() or <RGB555>() by depth.
template <class Fn>
decltype(auto) nach_tiefe(int tiefe, Fn&& f) {
  if (tiefe == 15) return f(RGB555{});
  return f(RGB565{});
}

}  // namespace pixel
