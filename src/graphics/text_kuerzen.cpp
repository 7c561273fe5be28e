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

std::string Text_Mit_Punkten(Font* font, std::string text, int32_t breite) {
  if (font == nullptr || Text_Breite(font, text.c_str()) <= breite) return text;
  const std::string punkte = "\x85";  // "…" in the game's code page
  while (!text.empty() && Text_Breite(font, (text + punkte).c_str()) > breite) {
    // Codes are at most "^" and a dozen letters: one ending near the cut goes
    // whole rather than left broken.
    const std::size_t code = text.rfind('^');
    if (code != std::string::npos && text.size() - code <= 12)
      text.erase(code);
    else
      text.pop_back();
  }
  return text + punkte;
}

std::string Text_Umbrechen(Font* font, const std::string& text, int32_t breite) {
  if (font == nullptr) return text;
  std::string aus;
  std::size_t pos = 0;
  while (true) {
    std::size_t ende = text.find("^l", pos);
    if (ende == std::string::npos) ende = text.size();
    // One line of the text's own, filled word by word.
    std::string zeile;
    std::size_t w = pos;
    while (w <= ende) {
      std::size_t leer = text.find(' ', w);
      if (leer == std::string::npos || leer > ende) leer = ende;
      const std::string wort = text.substr(w, leer - w);
      std::string probe = w == pos ? wort : zeile + " " + wort;
      if (w != pos && !zeile.empty() && Text_Breite(font, probe.c_str()) > breite) {
        aus += zeile + "^l";
        probe = wort;
      }
      zeile = std::move(probe);
      w = leer + 1;
    }
    aus += zeile;
    if (ende >= text.size()) break;
    aus += "^l";
    pos = ende + 2;
  }
  return aus;
}
