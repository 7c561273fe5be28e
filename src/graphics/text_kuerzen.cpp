#include "graphics/text_kuerzen.h"

#include <cstring>

#include "graphics/font.h"
#include "graphics/text.h"

int32_t Text_Kuerzen_Auf_Breite(char* text, char* ziel, int font_slot, int32_t maximum) {
  if (text == nullptr) return 0;
  char* t = text;
  if (ziel != nullptr) {
    std::memmove(ziel, text, std::strlen(text) + 1);
    t = ziel;
  }
  Font* font = Font_Get(font_slot);
  int32_t breite = Text_Breite(font, t);
  std::size_t laenge = std::strlen(t);
  while (breite > maximum && laenge >= 2) {
    laenge -= 2;
    t[laenge] = '\0';
    breite = Text_Breite(font, t);
  }
  return breite;
}
