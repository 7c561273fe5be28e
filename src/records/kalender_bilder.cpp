/*
 * Loads calendar pictures from the first resource file on request and keeps them in a fixed set of
 * slots until the cache is emptied. The slots own the bitmaps: a returned pointer ends with
 * Kalender_Cache_Leeren, or when its number is requested after a depth change.
 */
#include "records/kalender_bilder.h"

#include <algorithm>

#include "graphics/bitmap.h"
#include "graphics/resfile.h"
#include "graphics/screen.h"
#include "platform/debug.h"

namespace {

struct Slot {
  int32_t nummer = -1;
  Bitmap* bild = nullptr;
};
Slot slots[KALENDER_CACHE_SLOTS];

}  // namespace

Bitmap* Kalender_Cache_Bild(int32_t nummer) {
  const int tiefe = Screen_Bits() == 15 ? 15 : 16;
  Slot* frei = nullptr;
  for (Slot& s : slots) {
    if (s.bild != nullptr && s.nummer == nummer) {
      if (s.bild->bits == tiefe) return s.bild;
      // The screen changed its depth since: loaded anew.
      s.bild = Bitmap_Befreien(s.bild);
      s.nummer = -1;
    }
    // The search goes on past an empty slot, since the picture may sit in a later one.
    if (s.bild == nullptr && frei == nullptr) frei = &s;
  }
  const int handle = Resource_Datei_Tabelle[0].handle;
  if (nummer < 0 || handle < 0 || ResFile_Typ(handle, nummer) != RESF_GRAFIK) return nullptr;
  if (frei == nullptr) {
    Debug_Printf("Kalender-Cache voll\n");
    return nullptr;
  }
  frei->bild = Resource_Grafik_Offen_Laden(handle, nummer, tiefe);
  // A failed load leaves the slot empty, so the next request tries again.
  frei->nummer = frei->bild ? nummer : -1;
  return frei->bild;
}

int Kalender_Cache_Belegt() {
  int n = 0;
  for (const Slot& s : slots) n += s.bild != nullptr ? 1 : 0;
  return n;
}

void Kalender_Cache_Protokollieren() {
  int breite = 0, hoehe = 0;
  for (const Slot& s : slots)
    if (s.bild != nullptr) breite = std::max(breite, s.bild->breite), hoehe = std::max(hoehe, s.bild->hoehe);
  // Width and height are separate maxima: pictures of 100x20 and 30x80 give X:100 y:80.
  Debug_Printf("CACHE:%d X:%d y:%d\n", Kalender_Cache_Belegt(), breite, hoehe);
}

void Kalender_Cache_Leeren() {
  for (Slot& s : slots) {
    s.bild = Bitmap_Befreien(s.bild);
    s.nummer = -1;
  }
}
