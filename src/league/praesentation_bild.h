// Pictures of the full-screen league pages, loaded from the graphics resource
// file in the page's depth.
#pragma once

#include "graphics/bitmap.h"
#include "graphics/resfile.h"
#include "graphics/screen.h"

// The picture, unpacked, or null when it is missing; the caller frees it.
inline Bitmap* Praesentation_Bild_Laden(int nummer) {
  const int tiefe = Screen_Bits() == 15 ? 15 : 16;
  auto* bild = static_cast<Bitmap*>(Load_Resource(Resource_Datei_Tabelle[0].handle, nummer, tiefe, nullptr));
  if (bild != nullptr && bild->gepackt) {
    Bitmap* offen = Resource_Grafik_Entpacken(bild, tiefe);
    Bitmap_Befreien(bild);
    bild = offen;
  }
  return bild;
}

// The page a full-screen message was shown on: the front page where there is one.
inline Bitmap* Praesentation_Seite() {
  return Screen_Seiten.seite[1] != nullptr ? Screen_Seiten.seite[1] : Screen_Seiten.seite[0];
}
