/*
 * Formats the text into a temporary buffer, draws it into an off-screen copy of the middle of
 * screen page 0, shows that copy and blocks until a key is pressed. The area is then put back as
 * it was, so the caller need not redraw.
 */
#include "graphics/meldung.h"

#include <cstdarg>
#include <cstdio>

#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "graphics/font.h"
#include "graphics/grafik_filter.h"
#include "graphics/screen.h"
#include "graphics/text.h"
#include "graphics/text_block.h"
#include "platform/fenster.h"
#include "platform/temp.h"

namespace {

constexpr int kBreite = 300;
constexpr int kHoehe = 135;
// Left and top edge that centre the box around (320, 240): 320 - 150 = 170 and 240 - 67 = 173.
constexpr int kX = 320 - kBreite / 2;
constexpr int kY = 240 - kHoehe / 2;

// A pixel from components on the 0..31 scale.
Farbe_16 farbe_32(uint32_t r, uint32_t g, uint32_t b) {
  return Grafik_Farbe_256(r * 255 / 31, g * 255 / 31, b * 255 / 31);
}

}  // namespace

void Meldung_An_Alle(const char* format, ...) {
  char* text = Temp_String_Buffer();
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, TEMP_STRING_LAENGE, format, args);
  va_end(args);

  Bitmap* seite = Screen_Seiten.seite[0];
  if (seite == nullptr) return;
  Bitmap* hintergrund = Bitmap_Anlegen(kBreite, kHoehe, seite->bits);
  Bitmap* kasten = Bitmap_Anlegen(kBreite, kHoehe, seite->bits);
  if (hintergrund == nullptr || kasten == nullptr) {
    Bitmap_Befreien(hintergrund);
    Bitmap_Befreien(kasten);
    return;
  }
  // Two copies of the same area: hintergrund stays untouched for putting the page back, kasten is
  // blurred and written on.
  Bitmap_Blit(seite, kX, kY, kBreite, kHoehe, hintergrund, 0, 0);
  Bitmap_Blit(seite, kX, kY, kBreite, kHoehe, kasten, 0, 0);
  Grafik_Filter(kasten, Filter_Weich);
  const Farbe_16 farbe = farbe_32(15, 15, 15);
  Text_Ausgabe(kasten, Font_Get(0), "^c%05d^tz0%03d^ubAn Alle^ue", 10, 10, static_cast<int>(farbe), kBreite / 2);
  Text_Block_Zeichnen(kasten, Font_Get(2), text, 10, kBreite - 10, 21, kHoehe + 7, farbe, 13);
  Bitmap_Blit(kasten, 0, 0, kBreite, kHoehe, seite, kX, kY);

  Eingabe_Warte_Auf_Taste();

  Bitmap_Blit(hintergrund, 0, 0, kBreite, kHoehe, seite, kX, kY);
  Bitmap_Befreien(hintergrund);
  Bitmap_Befreien(kasten);
}
