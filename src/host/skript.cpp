/*
 * Turns simulated user actions into input items and queues them, and passes clock and display
 * queries on to the host. Most actions go through `push`, which fills in the kind and up to three
 * numbers; `text` and `aufruf` build their items themselves because they carry a string or a
 * function. Compound gestures are only sequences of the simple ones, so the order of the calls is
 * the order in the queue. The script itself lives behind the `input_` functions; the one state
 * kept here is `hastig`.
 */
#include "host/skript.h"

#include <cstdio>

#include "host/clock.h"
#include "host/input.h"
#include "host/video.h"

namespace host::skript {

namespace {

// Set while `frueh` runs its inputs.
bool hastig = false;

// The mark is taken from `hastig` at the moment of queuing, so it stays with the item after
// `frueh` has returned.
void push(Input::Kind kind, int a = 0, int b = 0, int c = 0) {
  Input item;
  item.kind = kind, item.a = a, item.b = b, item.c = c;
  item.early = hastig;
  input_push(std::move(item));
}

}  // namespace

void leeren() { input_clear(); }

void frueh(const std::function<void()>& eingaben) {
  hastig = true;
  eingaben();
  hastig = false;
}

std::vector<Input> herausnehmen() { return input_take_all(); }

// Bypasses `push`, so each item keeps the `early` mark it was made with, whatever `hastig` is now.
void einreihen(std::vector<Input> items) {
  for (Input& item : items) input_push(std::move(item));
}

void zuruecksetzen() { input_reset(); }
std::size_t offen() { return input_pending(); }

void maus_bewegen(int x, int y) { push(Input::move, x, y); }
void maustaste(int taste, bool runter) { push(Input::button, taste, runter ? 1 : 0, 1); }

void maustaste_ungehoert_loslassen(int taste) { push(Input::unheard_release, taste); }

void klicken(int x, int y, int taste) {
  maus_bewegen(x, y);
  maustaste(taste, true);
  maustaste(taste, false);
}

void doppelklick(int x, int y, uint32_t halten) {
  maus_bewegen(x, y);
  // The last number is 2 here, where `maustaste` passes 1: that tells the second press of a double
  // click from a single one.
  push(Input::button, 1, 1, 2);
  // With 0 no wait item is queued at all, and the release follows the press directly.
  if (halten > 0) warten(halten);
  maustaste(1, false);
}

void taste(int code, bool runter) { push(Input::key, code, runter ? 1 : 0); }

void tippen(int code) {
  taste(code, true);
  taste(code, false);
}

void rad(int schritte) {
  // At most one of the two loops runs: 3 queues three items of 1, -2 two items of -1, and 0
  // nothing.
  for (int i = 0; i < schritte; ++i) push(Input::wheel, 1);
  for (int i = 0; i > schritte; --i) push(Input::wheel, -1);
}

void text(const std::string& zeichen) {
  Input item;
  item.kind = Input::text;
  item.characters = zeichen;
  item.early = hastig;
  input_push(std::move(item));
}

void aktivieren(bool aktiv) { push(Input::activate, aktiv ? 1 : 0); }
void schliessen() { push(Input::close); }
void warten(uint32_t ms) { push(Input::wait, static_cast<int>(ms)); }

void aufruf(std::function<void()> aufgabe) {
  Input item;
  item.kind = Input::call;
  item.action = std::move(aufgabe);
  input_push(std::move(item));
}

uint32_t uhr() { return clock_ms(); }
void uhr_setzen(uint32_t ms) { clock_set(ms); }

std::vector<uint16_t> seite() { return display_pixels(); }
std::vector<uint16_t> gezeigt() { return display_shown_pixels(); }
void beim_zeigen(std::function<void()> beobachter) { display_watch_presents(std::move(beobachter)); }
int seite_breite() { return display_width(); }
int seite_hoehe() { return display_height(); }

bool seite_speichern(const std::string& pfad) {
  const std::vector<uint16_t> pixel = display_pixels();
  const int w = display_width(), h = display_height();
  // Checked before the file is opened, so a closed display leaves an existing picture untouched.
  if (pixel.empty() || w <= 0 || h <= 0) return false;
  std::FILE* f = std::fopen(pfad.c_str(), "wb");
  if (!f) return false;
  // Type 2 (true colour), 24 bits, rows from the top (descriptor bit 5).
  // clang-format off
  const unsigned char kopf[18] = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                  static_cast<unsigned char>(w & 0xFF), static_cast<unsigned char>(w >> 8),
                                  static_cast<unsigned char>(h & 0xFF), static_cast<unsigned char>(h >> 8),
                                  24, 0x20};
  // clang-format on
  bool ok = std::fwrite(kopf, 1, sizeof kopf, f) == sizeof kopf;
  std::vector<unsigned char> zeile(static_cast<std::size_t>(w) * 3);
  for (int y = 0; ok && y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const uint16_t p = pixel[static_cast<std::size_t>(y) * w + x];
      const int r = (p >> 11) & 31, g = (p >> 5) & 63, b = p & 31;
      // TGA stores blue, green, red. Repeating the top bits at the bottom stretches each channel
      // to the full range: 31 becomes 248 | 7 = 255, and 16 becomes 128 | 4 = 132.
      zeile[x * 3 + 0] = static_cast<unsigned char>((b << 3) | (b >> 2));
      zeile[x * 3 + 1] = static_cast<unsigned char>((g << 2) | (g >> 4));
      zeile[x * 3 + 2] = static_cast<unsigned char>((r << 3) | (r >> 2));
    }
    ok = std::fwrite(zeile.data(), 1, zeile.size(), f) == zeile.size();
  }
  // `fclose` stands first so that the file is closed even after a failed write; its own result
  // counts too, since buffered bytes may only be written then.
  return std::fclose(f) == 0 && ok;
}

}  // namespace host::skript
