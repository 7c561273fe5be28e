#include "graphics/text_block.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "demo_fonts.h"
#include "graphics/bitmap.h"
#include "graphics/font.h"
#include "graphics/text.h"
#include "host/cp1252.h"

namespace {

constexpr int32_t kWeiss = 0xFFFF;

struct Bild {
  Bitmap* b = Bitmap_Anlegen(400, 200, 16);
  ~Bild() { Bitmap_Befreien(b); }
  bool operator==(const Bild& o) const { return std::memcmp(b->pixel, o.b->pixel, Bitmap_Pixel_Groesse(b)) == 0; }
  bool leer() const {
    for (std::size_t i = 0; i < Bitmap_Pixel_Groesse(b); ++i)
      if (b->pixel[i] != 0) return false;
    return true;
  }
};

class TextBloecke : public ::testing::Test {
 protected:
  void SetUp() override {
    f = testhilfe::demo_font(2);
    ASSERT_NE(f, nullptr);
  }
  int32_t breite(const char* t) { return Text_Breite_Bis_Tab(f, t); }
  int32_t zeile() { return f->bogen->hoehe - 1; }
  // The lines as the block should set them: left-aligned from (10, top).
  void erwartet(Bild& bild, const std::vector<std::string>& zeilen, int32_t oben = 20) {
    int32_t y = oben + f->grundlinie;
    for (const std::string& z : zeilen) {
      Text_Ausgabe(bild.b, f, "^c%05d%s", 10, y, kWeiss, z.c_str());
      y += zeile();
    }
  }
  // A block from x 10 whose usable width is `nutzbar`.
  int32_t block(Bild& bild, const std::string& text, int32_t nutzbar, uint8_t flags = TEXT_BLOCK_TRENNEN,
                int32_t unten = 0) {
    return Text_Block_Zeichnen(bild.b, f, text.c_str(), 10, 10 + nutzbar + 2, 20, unten, kWeiss, flags);
  }
  Font* f = nullptr;
};

TEST_F(TextBloecke, BreaksOnlyAtSyllablesAndKeepsLetterGroups) {
  struct Fall {
    const char* wort;
    int32_t stelle;
    bool erlaubt;
  };
  // clang-format off
  const std::vector<Fall> faelle = {
      {"Fenster", 2, true},  {"Fenster", 3, false},  // "st" stays together
      {"Fenster", 4, false},                         // no break before a vowel
      {"Zucker", 2, true},   {"Zucker", 3, false},   {"Zucker", 4, false},  // the rest needs two letters
      {"Tische", 2, false},  {"Tische", 1, true},  // "sch" stays together
      {"Bücher", 1, false},  {"Ab", 0, false},
  };
  // clang-format on
  for (const Fall& c : faelle)
    EXPECT_EQ(Trennung_Erlaubt(c.wort, c.stelle, static_cast<int32_t>(std::strlen(c.wort)) - 1), c.erlaubt)
        << c.wort << " " << c.stelle;
  Bild bild;
  block(bild, "", 100);  // the break search measures in the block's font
  char zucker[] = "Zucker";
  int32_t p = -1;
  ASSERT_TRUE(Trennstelle_Suchen(zucker, 1000, 0, &p));
  EXPECT_EQ(p, 2);
  EXPECT_STREQ(zucker, "Zukker");  // broken at its "ck": k, hyphen, k
  char kurz[] = "Zucker";
  EXPECT_FALSE(Trennstelle_Suchen(kurz, breite("Zu"), 0, &p));
  EXPECT_STREQ(kurz, "Zucker");
}

TEST_F(TextBloecke, HyphenatedWordsAreSetOnTwoLines) {
  struct Fall {
    const char* text;
    const char* passt;  // what must fit before the break
    std::vector<std::string> zeilen;
  };
  const std::vector<Fall> faelle = {
      {"Zucker", "Zuk", {"Zuk-", "ker"}},
      {"Fenster", "Fenst", {"Fen-", "ster"}},
      {"Kohle Zucker", "Kohle Zuk", {"Kohle Zuk-", "ker"}},
      {"Kohle und Zucker", "Kohle Zuk", {"Kohle und", "Zucker"}},  // no room to break: the word moves on
  };
  for (const Fall& c : faelle) {
    Bild ist, soll;
    block(ist, c.text, breite(c.passt) + 9);
    erwartet(soll, c.zeilen);
    EXPECT_TRUE(ist == soll) << c.text;
  }
}

TEST_F(TextBloecke, AWordLongerThanTheLineIsCutInHalf) {
  const std::string wort = "Xkcdxkcdxkcdxkcdxkcd";  // no vowel: no syllable to break at
  Bild ist, soll;
  block(ist, wort, breite(wort.substr(0, 11).c_str()) + 12);
  erwartet(soll, {wort.substr(0, 11) + "-", wort.substr(11)});
  EXPECT_TRUE(ist == soll);
}

TEST_F(TextBloecke, LineEndsAndLeftMarksWinOverCentringAndJustification) {
  const int32_t nutzbar = breite("aaaa bbbb cccc") + 30;
  // "#" makes a centred block left-aligned; "^l" ends a line that is not justified.
  Bild ist, soll;
  block(ist, "#aaaa bbbb^lcccc", nutzbar, TEXT_BLOCK_ZENTRIERT | TEXT_BLOCK_BLOCKSATZ);
  erwartet(soll, {"aaaa bbbb", "cccc"});
  EXPECT_TRUE(ist == soll);
  // A carriage return followed by "#m" centres the lines after it.
  Bild mitte, links;
  block(mitte, "aaaa\r#mbb", nutzbar, 0);
  block(links, "aaaa\rbb", nutzbar, 0);
  EXPECT_FALSE(mitte == links);
  // A full line is justified: its words spread to the right edge.
  Bild voll;
  block(voll, "aa bb cc dd ee ff gg hh ii jj kk ll", breite("aa bb cc dd ee") + 6, TEXT_BLOCK_BLOCKSATZ);
  Bild ohne;
  block(ohne, "aa bb cc dd ee ff gg hh ii jj kk ll", breite("aa bb cc dd ee") + 6, 0);
  EXPECT_FALSE(voll == ohne);
}

TEST_F(TextBloecke, TheBottomLimitStopsTheBlock) {
  Bild bild;
  const int32_t y = block(bild, "eins zwei drei vier fuenf sechs sieben acht neun zehn", breite("eins zwei") + 8,
                          TEXT_BLOCK_TRENNEN, 20 + 2 * zeile());
  EXPECT_EQ(Text_Block_Ueberlauf(), 1);
  EXPECT_LE(y, 20 + f->grundlinie + 2 * zeile());
  Bild kurz;
  block(kurz, "eins", 200, TEXT_BLOCK_TRENNEN, 150);
  EXPECT_EQ(Text_Block_Ueberlauf(), 0);
}

TEST_F(TextBloecke, LinesAreDrawnAsTextNotAsFormats) {
  Bild ist, soll;
  block(ist, "50% Rabatt %s %d", 300);
  erwartet(soll, {"50% Rabatt %s %d"});
  EXPECT_TRUE(ist == soll);
}

}  // namespace
