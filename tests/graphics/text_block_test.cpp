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

// The word with a "|" at every place where it may be broken.
std::string silben(const std::string& wort) {
  std::string aus;
  const auto letzter = static_cast<int32_t>(wort.size()) - 1;
  for (int32_t p = 0; p <= letzter; ++p) {
    aus += wort[static_cast<std::size_t>(p)];
    if (Trennung_Erlaubt(wort.c_str(), p, letzter)) aus += '|';
  }
  return aus;
}

// Words break between German syllables only: before the last consonant
// between two vowels, with the consonants that begin a syllable together
// ("sch", "ch", "st", "sp", "pr", ...) and never inside "ver"; after the
// word's own hyphen; never inside a mark-up code; two letters at least on
// each side.
TEST_F(TextBloecke, WordsBreakOnlyBetweenGermanSyllables) {
  // clang-format off
  const std::vector<std::string> faelle = {
      "In|ter|net-|Sei|ten", "Zu|satz|pro|gram|me", "Trans|fers", "Gun|ding",
      "Fen|ster", "Zuc|ker", "Ta|sche", "B\xFC|cher", "Mann|schaft", "Bei|spiel", "Gl\xFC" "cks|spiel",
      "Ver|trag", "Verein", "Be|treuung", "Auk|tion", "Kon|ti|nen|tal|po|kal", "Qua|li|fi|ka|tion",
      "Spiel|tag", "ge|pflegt", "Ver|pflich|tung", "(Qua|li|fi|ka|tion)", "^ubLie|ber^ue", "^c12345Ar|ven|brueck", "Xkcdxkcd", "Ab", "Ei",
  };
  // clang-format on
  for (const std::string& soll : faelle) {
    std::string wort = soll;
    std::erase(wort, '|');
    EXPECT_EQ(silben(wort), soll);
  }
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
      // The last syllable break that fits, never one inside a syllable.
      {"Internet-Seiten", "Interne", {"Inter-", "net-Sei-", "ten"}},
      {"Internet-Seiten", "Internet-S", {"Internet-", "Seiten"}},
      {"Zusatzprogramme", "programme", {"Zusatzpro-", "gramme"}},
      {"Spieler-Transfers", "Spieler-Transf", {"Spieler-Trans-", "fers"}},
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
