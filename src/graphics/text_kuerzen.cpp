#include "graphics/text_kuerzen.h"

#include <cstring>

#include "graphics/font.h"
#include "graphics/text.h"
#include "graphics/text_block.h"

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

Text_Eingepasst Text_Einpassen(std::initializer_list<Font*> fonts, const std::vector<std::string>& formen,
                               int32_t breite) {
  Text_Eingepasst e;
  for (const std::string& form : formen) {
    for (Font* f : fonts)
      if (f != nullptr && Text_Breite(f, form.c_str()) <= breite) return {f, form};
  }
  for (Font* f : fonts)
    if (f != nullptr) e.font = f;
  if (formen.empty()) return e;
  e.text = e.font ? Text_Mit_Punkten(e.font, formen.back(), breite) : formen.front();
  return e;
}

namespace {

// A word wider than a whole line: its syllables that fit go on lines of
// their own, each ended by a hyphen; returns the rest, which starts the next
// line. A word without a break that fits stays whole.
std::string silben_umbrechen(Font* font, std::string wort, int32_t breite, std::string& aus) {
  const int32_t strich = Text_Breite(font, "-");
  int32_t p = -1;
  while (Text_Breite(font, wort.c_str()) > breite &&
         Trennstelle_Suchen_In(font, wort.data(), breite - strich + 1, 0, &p)) {
    std::string teil = wort.substr(0, static_cast<std::size_t>(p) + 1);
    if (teil.back() != '-') teil += '-';
    aus += teil + "^l";
    wort.erase(0, static_cast<std::size_t>(p) + 1);
  }
  return wort;
}

}  // namespace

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
      bool allein = w == pos || zeile.empty();
      if (!allein && Text_Breite(font, probe.c_str()) > breite) {
        aus += zeile + "^l";
        probe = wort;
        allein = true;
      }
      zeile = allein ? silben_umbrechen(font, std::move(probe), breite, aus) : std::move(probe);
      w = leer + 1;
    }
    aus += zeile;
    if (ende >= text.size()) break;
    aus += "^l";
    pos = ende + 2;
  }
  return aus;
}
