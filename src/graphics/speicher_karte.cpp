/*
 * Draws memory use onto the first screen page in three forms: a full map with one pixel per block,
 * a thin bar, and a line of text. The figures come from the Mem functions at the moment of the
 * call. The map waits for a mouse click and then puts the page back; the bar and the text stay on
 * it.
 */
#include "graphics/speicher_karte.h"

#include <cstring>

#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "graphics/bitmap_formen.h"
#include "graphics/font.h"
#include "graphics/screen.h"
#include "graphics/text.h"
#include "host/host.h"
#include "host/input.h"
#include "platform/fenster.h"
#include "platform/maus.h"
#include "platform/mem.h"

namespace {

constexpr int32_t kBreite = 640, kHoehe = 480;
constexpr int32_t kBalkenHoehe = 6;

Bitmap* karte = nullptr;

// Each limit belongs to the next class: 1023 bytes still gets the first colour, 1024 the second.
uint32_t block_farbe(int32_t groesse) {
  if (groesse < 1024) return Grafik_Farbe(4, 8, 15);
  if (groesse < 65536) return Grafik_Farbe(3, 13, 4);
  if (groesse < 1048576) return Grafik_Farbe(15, 12, 3);
  return Grafik_Farbe(14, 3, 3);
}

}  // namespace

// The bitmap is kept between calls, so the screen depth is looked at only when it is created;
// depths below 15 get a 16-bit map.
Bitmap* Speicher_Karte_Anlegen() {
  if (karte == nullptr) karte = Bitmap_Anlegen(kBreite, kHoehe, Screen_Bits() >= 15 ? Screen_Bits() : 16);
  return karte;
}

void Speicher_Karte_Befreien() { karte = Bitmap_Befreien(karte); }

void Speicher_Karte_Zeigen() {
  Bitmap* seite = Screen_Seiten.seite[0];
  if (seite == nullptr || Speicher_Karte_Anlegen() == nullptr) return;
  Bitmap* gesichert = Bitmap_Kopieren(seite);
  Bitmap_Rechteck_Fuellen(karte, 0, 0, kBreite, kHoehe, 1);
  const int n = Mem_Anzahl();
  // Blocks fill the map row by row: block 641 lands at x = 1, y = 1. Blocks past the 307200 pixels
  // are not shown.
  for (int i = 0; i < n && i < kBreite * kHoehe; ++i)
    Bitmap_Punkt(karte, i % kBreite, i / kBreite, block_farbe(Mem_Block_Groesse(i)));
  Bitmap_Blit(karte, 0, 0, kBreite, kHoehe, seite, 0, 0);
  // Headless, nobody is there to press a button unless the script says so.
  while (!(host::headless() && host::input_pending() == 0) && Maus_Tasten() == 0 && !Beenden_Flag) {
  }
  // Waits for the release as well, so the click that closes the map is over before the caller
  // continues.
  while (Maus_Tasten() != 0 && !Beenden_Flag) {
  }
  if (gesichert) Bitmap_Blit(gesichert, 0, 0, gesichert->breite, gesichert->hoehe, seite, 0, 0);
  Bitmap_Befreien(gesichert);
}

void Speicher_Balken_Zeigen() {
  Bitmap* seite = Screen_Seiten.seite[0];
  if (seite == nullptr) return;
  const int32_t max = Mem_Max_Belegt();
  // The product needs 64 bits, as 640 times a few million bytes exceeds 32. With 2000000 of at
  // most 8000000 bytes in use the bar is 160 pixels wide; a maximum of 0 gives no bar.
  const int32_t breite = max > 0 ? static_cast<int32_t>(static_cast<int64_t>(kBreite) * Mem_Belegt() / max) : 0;
  Bitmap_Rechteck_Fuellen(seite, 0, 0, kBreite, kBalkenHoehe, 1);
  if (breite > 0) Bitmap_Rechteck_Fuellen(seite, 0, 0, breite, kBalkenHoehe, Grafik_Farbe(15, 12, 3));
}

void Mem_Anzeigen(const char* label) {
  Bitmap* seite = Screen_Seiten.seite[0];
  Font* font = Font_Get(0);
  if (seite == nullptr || font == nullptr) return;
  if (label != nullptr)
    Text_Ausgabe(seite, font, "^c65535%s: %d Bytes", 0, 520, label, static_cast<int>(Mem_Belegt()));
  else
    Text_Ausgabe(seite, font, "^c65535Mem_Belegt: %d Bytes", 0, 520, static_cast<int>(Mem_Belegt()));
}
