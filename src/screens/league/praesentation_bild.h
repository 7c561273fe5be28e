// Pictures of the full-screen league pages, loaded from the graphics resource
// file in the page's depth.
#pragma once

#include "graphics/bitmap.h"
#include "graphics/resfile.h"
#include "graphics/screen.h"

// The picture, unpacked, or null when it is missing; the caller frees it.
inline Bitmap* Praesentation_Bild_Laden(int nummer) {
  return Resource_Grafik_Offen_Laden(Resource_Datei_Tabelle[0].handle, nummer, Screen_Bits() == 15 ? 15 : 16);
}

// The page a full-screen message was shown on: the front page where there is one.
inline Bitmap* Praesentation_Seite() {
  return Screen_Seiten.seite[1] != nullptr ? Screen_Seiten.seite[1] : Screen_Seiten.seite[0];
}
