/*
 * Breaks a text into words, gathers them into lines no wider than a box and draws each line when
 * the next word no longer fits or a line end comes. Text_Block_Zeichnen splits the text and feeds
 * Text_Block_Wort, which starts the block, passes words to wort_hinzufuegen and flushes the last
 * line. All of them work on the one state z, so two blocks cannot be laid out in turns. The font
 * comes into z through Text_Block_Zeichnen alone; the line drawing functions and
 * Trennstelle_Suchen use whichever font it left there.
 */
#include "graphics/text_block.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "graphics/bitmap.h"
#include "graphics/font.h"
#include "graphics/text.h"
#include "host/cp1252.h"

namespace {

constexpr std::size_t kZeileMax = 1000;  // bytes of the line buffer, NUL included
constexpr int kWoerterMax = 299;
// Bytes of one word, NUL included, so a word holds at most 399.
constexpr std::size_t kWortMax = 400;

// Vowels, "y" among them; the accented ones of foreign names too.
const std::string kVokale = "AEIOUaeiouyäöüÄÖÜàáâãåæèéêëìíîïòóôõøùúûýÿÀÁÂÃÅÆÈÉÊËÌÍÎÏÒÓÔÕØÙÚÛÝ"_w;
// Consonants that begin a syllable together and go to the next line as one:
// "Ta-sche", "Bei-spiel", "Fen-ster", "Zusatz-programme", "Aus-druck", "ge-pflegt".
// clang-format off
const char* const kAnlaute[] = {"sch", "ch", "ph", "th", "sp", "st", "str", "thr", "phl", "phr", "pfl", "bl", "pl", "fl",
                                "gl", "cl", "kl", "br", "pr", "dr", "tr", "fr", "vr", "gr", "cr", "kr", "gn", "kn"};
// clang-format on
// Beginnings no break may split: "Ver-trag", never "Ve-rein".
const char* const kUngeteilt[] = {"ver", "Ver", "üb"_w};

// The block being laid out. zeile is the pending line, not yet drawn, and starts[i] the byte
// offset in it of word i, for i below woerter. y is the baseline of the pending line, not its top
// row.
struct Zustand {
  Font* font = nullptr;
  std::string zeile;
  int16_t starts[kWoerterMax] = {};
  int16_t woerter = 0;
  int16_t links = 0, y = 0, erste_y = 0;
  int32_t grenze = 0;  // bottom limit, 0 = none
  int ueberlauf = 0;
  bool gestoppt = false;  // a line crossed the limit: the rest of the block is not drawn
  uint8_t flags = 0;
  // Lines with oben <= y <= unten either end at column umfluss_rechts or begin at umfluss_weiter.
  // A negative umfluss_rechts turns this off.
  int32_t umfluss_rechts = -1, umfluss_weiter = -1, umfluss_oben = -1, umfluss_unten = -1;
};

Zustand z;

bool vokal(char c) { return c != '\0' && kVokale.find(c) != std::string::npos; }

// Letters of the game's code page: ASCII ones, "ß" and the accented ones.
bool buchstabe(char c) {
  // char may be signed, so the codes from 0x80 up compare rightly only as unsigned. 0xD7 and 0xF7
  // are the multiplication and division signs amid the accented letters.
  const auto u = static_cast<unsigned char>(c);
  return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= 0xC0 && u != 0xD7 && u != 0xF7) || u == 0x8A ||
         u == 0x8C || u == 0x8E || u == 0x9A || u == 0x9C || u == 0x9E || u == 0x9F;
}

// Whether the group stands at q and ends no later than index letzter. q is tested first, so a
// negative one never reaches the pointer.
bool steht_bei(const char* wort, int32_t q, int32_t letzter, const char* gruppe) {
  const auto laenge = static_cast<int32_t>(std::strlen(gruppe));
  return q >= 0 && q + laenge <= letzter + 1 && std::strncmp(wort + q, gruppe, static_cast<std::size_t>(laenge)) == 0;
}

// Measures only up to the first tab or "^z" code: what follows such a code in a line does not
// count towards its width.
int32_t breite(const std::string& s) { return Text_Breite_Bis_Tab(z.font, s.c_str()); }

// The step from line to line is one row less than the sheet's height: a sheet of 16 rows gives 15.
// Without a sheet it is 10.
int32_t zeilen_hoehe() { return z.font != nullptr && z.font->bogen != nullptr ? z.font->bogen->hoehe - 1 : 10; }

// The limit test before a line; false when the line may not be drawn.
bool passt_noch() {
  const int32_t hoehe = z.font != nullptr && z.font->bogen != nullptr ? z.font->bogen->hoehe : 0;
  // Both y and the limit had the baseline offset added, so it cancels out. A line may end exactly
  // on the limit: with limit 102 and height 12, y 90 still passes and 91 stops the block.
  if (z.grenze != 0 && z.y + hoehe > z.grenze) {
    z.ueberlauf = 1;
    z.gestoppt = true;
    return false;
  }
  z.ueberlauf = 0;
  return true;
}

void zeile_ausgeben(Bitmap* bitmap, int32_t x, int32_t verfuegbar, int32_t farbe) {
  if (z.flags & TEXT_BLOCK_ZENTRIERT)
    Text_Block_Zeile_Zentriert(bitmap, z.zeile.c_str(), x, x + verfuegbar, z.y, farbe);
  else
    Text_Block_Zeile_Zeichnen(bitmap, z.zeile.c_str(), x, z.y, farbe);
}

void weiter_unten() {
  z.y = static_cast<int16_t>(z.y + zeilen_hoehe());
  // The test sees the y already moved on: from 85 a step of 15 gives 100, which becomes 93; the
  // next gives 108, which becomes 101.
  if ((z.flags & TEXT_BLOCK_ENGER) && z.y > 93) z.y = static_cast<int16_t>(z.y - 7);
}

void leeren() {
  z.zeile.clear();
  z.woerter = 0;
}

// Appends a word after a space; false when the buffers are full.
bool anhaengen(const std::string& wort) {
  const std::size_t neu = z.zeile.size() + (z.zeile.empty() ? 0 : 1) + wort.size();
  if (neu >= kZeileMax || z.woerter >= kWoerterMax) return false;
  if (!z.zeile.empty()) z.zeile += ' ';
  z.starts[z.woerter++] = static_cast<int16_t>(z.zeile.size());
  z.zeile += wort;
  return true;
}

// Widens the line by one space at a time, going round the gaps from left to right, until it is at
// most one pixel short of the width. With three words the spaces go before word 1, word 2, word 1
// again and so on. A line of a single word has no gap and stays as it is.
void ausrichten(int32_t verfuegbar) {
  const int luecken = z.woerter - 1;
  if (luecken <= 0) return;
  int32_t b = breite(z.zeile);
  for (int i = 0; b < verfuegbar - 1 && z.zeile.size() + 1 < kZeileMax; i = (i + 1) % luecken) {
    const int wort = i + 1;
    z.zeile.insert(static_cast<std::size_t>(z.starts[wort] - 1), 1, ' ');
    // The word behind the widened gap and those after it move by one byte; stale offsets would put
    // the next space inside a word.
    for (int j = wort; j < z.woerter; ++j) ++z.starts[j];
    const int32_t neu = breite(z.zeile);
    if (neu <= b) break;  // a space without width would never fill the line
    b = neu;
  }
}

// Adds one word to the pending line. While line and word together are too wide, it closes the
// line, with the first part of the word if a break is found, and goes on with the rest on an empty
// line. The last piece stays pending until a later call draws it.
int32_t wort_hinzufuegen(Bitmap* bitmap, const char* text, int32_t nutzbar, int32_t links, int32_t farbe) {
  int32_t verfuegbar = nutzbar;
  int32_t x = links;
  if (z.umfluss_rechts >= 0 && z.y >= z.umfluss_oben && z.y <= z.umfluss_unten) {
    // Takes the wider side of the gap, the right one on a tie. With links 10, nutzbar 300, rechts
    // 160 and weiter 210 the left side has 150 and the right 300 - 200 = 100, so the line stays
    // left and is 150 wide.
    if (verfuegbar - (z.umfluss_weiter - links) < z.umfluss_rechts - links) {
      verfuegbar = z.umfluss_rechts - links;
    } else {
      x = z.umfluss_weiter;
      verfuegbar = nutzbar - (z.umfluss_weiter - links);
    }
  }
  std::string wort(text, strnlen(text, kWortMax - 1));
  auto probe = [&] { return z.zeile.empty() ? wort : z.zeile + " " + wort; };
  // Each round either shortens the word or empties the line, and on an empty line the word is
  // always cut, so the loop ends.
  while (breite(probe()) > verfuegbar - 4 && !wort.empty()) {
    int32_t p = -1;
    if (z.flags & TEXT_BLOCK_TRENNEN) {
      // The space that will part the word from the line counts as used width.
      const int32_t benutzt = z.zeile.empty() ? 0 : breite(z.zeile + " ");
      // The search measures the part without the hyphen added below, hence 8 pixels off the width
      // instead of the 4 for a whole word. It works on wort itself, since a "ck" break rewrites a
      // letter in it.
      if (!Trennstelle_Suchen(wort.data(), verfuegbar - 8, benutzt, &p)) p = -1;
    }
    // A word alone on its line and without a usable break is cut in the middle: of 9 bytes, 5 stay
    // with a hyphen and 4 go on.
    if (p < 0 && z.zeile.empty()) p = static_cast<int32_t>(wort.size()) / 2;
    std::string rest = wort;
    if (p >= 0) {
      std::string teil = wort.substr(0, static_cast<std::size_t>(p) + 1);
      if (teil.back() != '-') teil += '-';
      if (!anhaengen(teil)) return z.y;
      rest = wort.substr(static_cast<std::size_t>(p) + 1);
    }
    // Only lines closed here, because a word did not fit, are justified; the line flushed by
    // TEXT_BLOCK_ENDE keeps its natural spacing.
    if (z.flags & TEXT_BLOCK_BLOCKSATZ) ausrichten(verfuegbar);
    if (!passt_noch()) return z.y;
    if (breite(z.zeile) <= verfuegbar + 2) zeile_ausgeben(bitmap, x, verfuegbar, farbe);
    weiter_unten();
    leeren();
    wort = rest;
  }
  if (!anhaengen(wort)) {
    // The line's buffers are full: it is closed and the word starts the next.
    if (!passt_noch()) return z.y;
    zeile_ausgeben(bitmap, x, verfuegbar, farbe);
    weiter_unten();
    leeren();
    anhaengen(wort);
  }
  return z.y;
}

}  // namespace

bool Trennung_Erlaubt(const char* wort, int32_t p, int32_t letzter) {
  if (wort == nullptr || p < 1 || letzter - p < 2) return false;
  // The letters of the word: a mark-up code's letters and digits are none.
  std::string text_buchstabe(static_cast<std::size_t>(letzter) + 1, 0);
  // Codes are stepped over whole and leave zeros, so they part letters as punctuation does. A "^"
  // counts as at least one byte, which keeps the loop moving.
  for (int32_t i = 0; i <= letzter;) {
    const int32_t code = wort[i] == '^' ? std::max(Text_Code_Laenge(wort + i), 1) : 0;
    if (code > 0) {
      i += code;
      continue;
    }
    text_buchstabe[static_cast<std::size_t>(i)] = buchstabe(wort[i]) ? 1 : 0;
    ++i;
  }
  // Positions outside the word count as no letter, which stops the scans below at both ends.
  auto ist_buchstabe = [&](int32_t i) { return i >= 0 && i <= letzter && text_buchstabe[static_cast<std::size_t>(i)]; };
  auto ist_konsonant = [&](int32_t i) { return ist_buchstabe(i) && !vokal(wort[i]); };
  // At least two letters on each side of the break, within its part of a
  // word joined by hyphens.
  auto buchstaben_links = [&](int32_t bis) {
    int32_t n = 0;
    for (int32_t i = bis; ist_buchstabe(i); --i) ++n;
    return n;
  };
  auto buchstaben_rechts = [&](int32_t von) {
    int32_t n = 0;
    for (int32_t i = von; ist_buchstabe(i); ++i) ++n;
    return n;
  };
  // After the word's own hyphen ("Internet-" "Seiten").
  if (wort[p] == '-') return ist_buchstabe(p - 1) && ist_buchstabe(p + 1);
  if (!ist_buchstabe(p) || !ist_konsonant(p + 1)) return false;
  // The consonants between two vowels: the last of them begins the next
  // syllable ("In-ter-net", "Trans-fers"), with the consonants that begin a
  // syllable together; a "ck" breaks as "k-k".
  int32_t erster = p + 1, letzter_konsonant = p + 1;
  while (ist_konsonant(erster - 1)) --erster;
  while (ist_konsonant(letzter_konsonant + 1)) ++letzter_konsonant;
  // The run of consonants is at its full length here, so a letter next to it must be a vowel.
  // Consonants at the beginning or end of a word thus give no break.
  if (!ist_buchstabe(erster - 1) || !ist_buchstabe(letzter_konsonant + 1)) return false;
  int32_t silbe = letzter_konsonant;
  if (!(wort[silbe] == 'k' && silbe > erster && wort[silbe - 1] == 'c')) {
    // Moves the start of the syllable left while a group reaches across it, and repeats because
    // one group can open the way for another. In "Anspruch" it starts at "r", "pr" moves it to
    // "p", and only the second round finds "sp" and moves it to "s": "An-spruch".
    for (bool weiter = true; weiter;) {
      weiter = false;
      for (const char* anlaut : kAnlaute)
        for (int32_t q = erster; q < silbe; ++q)
          if (q + static_cast<int32_t>(std::strlen(anlaut)) > silbe && steht_bei(wort, q, letzter_konsonant, anlaut)) {
            silbe = q;
            weiter = true;
            break;
          }
    }
  }
  if (silbe != p + 1 || buchstaben_links(p) < 2 || buchstaben_rechts(p + 1) < 2) return false;
  for (const char* teil : kUngeteilt) {
    const auto laenge = static_cast<int32_t>(std::strlen(teil));
    // Tries the places where the group would cover both p and p + 1, anywhere in the word. For
    // "Verein" and p = 1, "Ver" at 0 spans the break and forbids it.
    for (int32_t q = std::max(0, p + 2 - laenge); q <= p; ++q)
      if (steht_bei(wort, q, letzter, teil)) return false;
  }
  return true;
}

bool Trennstelle_Suchen(char* wort, int32_t maximum, int32_t benutzt, int32_t* stelle) {
  return Trennstelle_Suchen_In(z.font, wort, maximum, benutzt, stelle);
}

bool Trennstelle_Suchen_In(Font* font, char* wort, int32_t maximum, int32_t benutzt, int32_t* stelle) {
  if (wort == nullptr || stelle == nullptr) return false;
  const auto letzter = static_cast<int32_t>(std::strlen(wort)) - 1;
  // Goes from the end to the front, so the first break that fits leaves the longest part. An empty
  // word gives letzter = -1 and no round at all.
  for (int32_t p = letzter; p >= 0; --p) {
    if (!Trennung_Erlaubt(wort, p, letzter)) continue;
    const std::string teil(wort, static_cast<std::size_t>(p) + 1);
    if (benutzt + Text_Breite_Bis_Tab(font, teil.c_str()) >= maximum) continue;
    // p + 1 is inside the word, as Trennung_Erlaubt wants two characters after p. The word changes
    // only when a break is returned.
    if (wort[p] == 'c' && wort[p + 1] == 'k') wort[p] = 'k';
    *stelle = p;
    return true;
  }
  return false;
}

int32_t Text_Block_Wort(Bitmap* bitmap, const char* wort, int32_t nutzbar, int32_t links, int32_t y, int modus,
                        uint8_t flags, int32_t farbe) {
  // Resets line, position and flags but keeps the font, the bottom limit and the flow-around
  // columns set before.
  if (modus == TEXT_BLOCK_START) {
    z.flags = flags;
    z.links = static_cast<int16_t>(links);
    z.y = z.erste_y = static_cast<int16_t>(y);
    z.gestoppt = false;
    z.ueberlauf = 0;
    leeren();
    return z.y;
  }
  // Once a line has crossed the limit, words and flushes do nothing until the next start.
  if (z.gestoppt || z.font == nullptr) return z.y;
  if (modus == TEXT_BLOCK_WORT) return wort_hinzufuegen(bitmap, wort != nullptr ? wort : "", nutzbar, links, farbe);
  // A flush moves down even when the line is empty, so "^l^l" leaves a blank row.
  if (!passt_noch()) return z.y;
  zeile_ausgeben(bitmap, links, nutzbar, farbe);
  weiter_unten();
  leeren();
  return z.y;
}

int32_t Text_Block_Zeichnen(Bitmap* bitmap, Font* font, const char* text, int32_t links, int32_t rechts, int32_t oben,
                            int32_t unten, int32_t farbe, uint8_t flags) {
  if (font == nullptr || text == nullptr) return oben;
  z.font = font;
  oben += font->grundlinie;
  z.grenze = unten > 0 ? unten + font->grundlinie : 0;
  if (text[0] == '#') {
    ++text;
    flags &= static_cast<uint8_t>(~TEXT_BLOCK_ZENTRIERT);
  }
  // With the 4 pixels that wort_hinzufuegen holds back, a box from 10 to 210 has 198 usable and
  // takes whole words up to 194.
  const int32_t nutzbar = rechts - links - 2;
  Text_Block_Wort(bitmap, nullptr, nutzbar, links, oben, TEXT_BLOCK_START, flags, farbe);
  const auto* p = reinterpret_cast<const unsigned char*>(text);
  char wort[kWortMax];
  while (*p != '\0' && !z.gestoppt) {
    std::size_t n = 0;
    // A space before "!" or "?" stays in the word, so the mark is not parted from what it follows.
    // 0xA0 parts words as a space does.
    while (*p != '\0' && !(*p == ' ' && p[1] != '!' && p[1] != '?') && *p != 0xA0 && !(*p == '^' && p[1] == 'l') &&
           *p != 13 && n < kWortMax - 1)
      wort[n++] = static_cast<char>(*p++);
    wort[n] = '\0';
    Text_Block_Wort(bitmap, wort, nutzbar, links, z.y, TEXT_BLOCK_WORT, z.flags, farbe);
    if (*p == '^' || *p == 13) {
      Text_Block_Wort(bitmap, nullptr, nutzbar, links, z.y, TEXT_BLOCK_ENDE, z.flags, farbe);
      if (*p == 13) {
        ++p;
        // The pending line is already drawn, so the switch applies from the next line on. It goes
        // into z.flags, which is why the calls pass that and not the parameter.
        if (p[0] == '#' && (p[1] == 'l' || p[1] == 'm')) {
          if (p[1] == 'l')
            z.flags &= static_cast<uint8_t>(~TEXT_BLOCK_ZENTRIERT);
          else
            z.flags |= TEXT_BLOCK_ZENTRIERT;
          p += 2;
        }
      } else {
        p += 2;
      }
    }
    // Skips one blank only; a second one yields an empty word, which keeps the double space in the
    // line.
    if (*p == ' ' || *p == 0xA0) ++p;
  }
  Text_Block_Wort(bitmap, nullptr, nutzbar, links, z.y, TEXT_BLOCK_ENDE, z.flags, farbe);
  return z.y;
}

int Text_Block_Ueberlauf() { return z.ueberlauf; }

// Stays in force for later blocks until it is cleared. The rows are compared with the baseline y
// of a line.
void Text_Block_Umfluss_Setzen(int32_t rechts, int32_t oben, int32_t weiter_x, int32_t unten) {
  z.umfluss_rechts = rechts;
  z.umfluss_oben = oben;
  z.umfluss_weiter = weiter_x;
  z.umfluss_unten = unten;
}

void Text_Block_Umfluss_Loeschen() { Text_Block_Umfluss_Setzen(-1, -1, -1, -1); }

void Text_Block_Zeile_Zeichnen(Bitmap* bitmap, const char* text, int32_t x, int32_t y, int32_t farbe) {
  // The text drawn next relies on the colour this call leaves set. Colour 0 becomes "^c00000",
  // which returns to the replaced colour rather than choosing one.
  Text_Ausgabe(bitmap, z.font, "^c%05d", x, y, static_cast<int>(farbe));
  // The line is drawn as text, not as a format: a "%" in a news item stays a "%".
  Text_Ausgabe(bitmap, z.font, "%s", x, y, text);
}

void Text_Block_Zeile_Zentriert(Bitmap* bitmap, const char* text, int32_t links, int32_t rechts, int32_t y,
                                int32_t farbe) {
  Text_Block_Zeile_Zeichnen(bitmap, text, (links + rechts) / 2 - Text_Breite_Bis_Tab(z.font, text) / 2, y, farbe);
}
