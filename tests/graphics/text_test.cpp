#include "graphics/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "demo_fonts.h"
#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "graphics/font.h"
#include "graphics/grafik_bild.h"
#include "graphics/haken.h"
#include "graphics/resfile.h"
#include "host/cp1252.h"
#include "host/host.h"
#include "platform/speicher.h"
#include "platform/temp.h"
#include "support/png.h"
#include "platform/haken.h"

namespace {

const char* Temp_Hex(uint32_t h) {
  static char puffer[16];
  std::snprintf(puffer, sizeof puffer, "%#010x", h);
  return puffer;
}

constexpr uint16_t kWeiss = 0xFFFF;
constexpr uint16_t kBlau = 0x18AD;  // a deep blue panel
constexpr uint16_t kGold = 0xE5C6;

struct Bild {
  Bitmap* b;
  Bild(int w, int h, int bits = 16, uint16_t grund = kBlau) : b(Bitmap_Anlegen(w, h, bits)) {
    if (bits != 8)
      for (int i = 0; i < w * h; ++i) px()[i] = grund;
  }
  ~Bild() { Bitmap_Befreien(b); }
  uint16_t* px() const { return reinterpret_cast<uint16_t*>(b->pixel); }
  uint16_t at(int x, int y) const { return px()[y * b->breite + x]; }
  bool gleich(const Bild& o) const { return std::memcmp(b->pixel, o.b->pixel, Bitmap_Pixel_Groesse(b)) == 0; }
  // First and last column (or row) that holds a pixel of the colour; -1 when none.
  std::pair<int, int> ausdehnung(uint16_t farbe, bool spaltenweise) const {
    const int aussen = spaltenweise ? b->breite : b->hoehe, innen = spaltenweise ? b->hoehe : b->breite;
    int erste = -1, letzte = -1;
    for (int i = 0; i < aussen; ++i)
      for (int j = 0; j < innen; ++j)
        if ((spaltenweise ? at(i, j) : at(j, i)) == farbe) {
          if (erste < 0) erste = i;
          letzte = i;
          break;
        }
    return {erste, letzte};
  }
  std::pair<int, int> spalten(uint16_t farbe) const { return ausdehnung(farbe, true); }
  std::pair<int, int> zeilen(uint16_t farbe) const { return ausdehnung(farbe, false); }
};

class Texte : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int s = 0; s < FONT_SLOTS; ++s) ASSERT_NE(testhilfe::demo_font(s), nullptr) << s;
    f = testhilfe::demo_font(3);
    f->farbe = kWeiss;
  }
  Font* f = nullptr;
};

// Pictures for people to look at: sample texts in all 17 generated fonts, and
// each mark-up code in the slot font. Every slot's line must carry ink.
TEST_F(Texte, SampleTextsOfAllSlotsAreWrittenForViewing) {
  int hoehe = 8;
  for (int s = 0; s < FONT_SLOTS; ++s) hoehe += testhilfe::demo_font(s)->bogen->hoehe + 6;
  Bild bild(640, hoehe);
  int y = 4;
  for (int s = 0; s < FONT_SLOTS; ++s) {
    Font* font = testhilfe::demo_font(s);
    const int oben = y;
    y += font->bogen->hoehe + 6;
    const int grund = y - 4 - (font->bogen->hoehe - 1 - font->grundlinie);
    font->farbe = kWeiss;
    const char* text = "%2d ^c%05dFußball: Äpfel, Öl, Übung, Größe § 12, 30 °C ^bbfett^be ^ubunter^ue ^c%05d%s"_w;
    char zeile[200];
    std::snprintf(zeile, sizeof zeile, text, s, kWeiss, kGold, "\x80\x86 \x8F\x90 \x87");
    Text_Ausgabe(bild.b, font, "^ic00001%s", 8 + 2, grund + 2, zeile);
    font->farbe = kWeiss;  // the shadow left its colour in the font
    Text_Ausgabe(bild.b, font, "%s", 8, grund, zeile);
    int tinte = 0;
    for (int zy = oben; zy < y; ++zy)
      for (int x = 0; x < 640; ++x) tinte += bild.at(x, zy) != kBlau;
    EXPECT_GT(tinte, 100) << "slot " << s;
  }
  EXPECT_TRUE(testhilfe::png_schreiben("schriften_muster.png", bild.b));

  Bild marke(30, 30, 16, 0);
  for (int my = 3; my < 27; ++my)
    for (int mx = 3; mx < 27; ++mx) marke.px()[my * 30 + mx] = (mx + my) % 6 < 3 ? kGold : 0xF800;
  const uint32_t h = Text_Bild_Anmelden(marke.b, false);
  const std::string a = Temp_Hex(h);
  const std::string faelle[] = {"Rot^c63488rot^c00000weiss",
                                "^ic02016grün^c63488bleibt"_w,
                                "A^tl0060B^tr0150rechts^tz0200mitte",
                                "x^ta0030y ^fb0012iiWW^fe iiWW",
                                "^bbfett^be normal ^ubunter^ue",
                                "oben^lmitte^z0016unten",
                                "klein^y0011GROSS^y0003klein",
                                "s^gsk" + a + "t^gtk" + a + "n^gnk" + a + "u^guk" + a + "!",
                                "^p0010^s^q^tx^uqende"};
  Bild markup(320, 60 * 9);
  for (std::size_t i = 0; i < std::size(faelle); ++i) {
    f->farbe = kWeiss;
    testhilfe::demo_font(11)->farbe = kWeiss;
    Text_Ausgabe(markup.b, f, "%s", 4, 20 + 60 * static_cast<int>(i), faelle[i].c_str());
  }
  EXPECT_TRUE(testhilfe::png_schreiben("markup_muster.png", markup.b));
  Text_Bild_Abmelden(h);
}

// A small font of the test's own, so that pictures compare exactly whatever the
// generator rasterises: glyph c is 2 + c % 3 columns wide on a sheet of 8 rows,
// its ink a pattern of its code in rows 1..6; the space has none.
struct Testschrift {
  Font* f;
  explicit Testschrift(int32_t grundlinie = 5) {
    f = static_cast<Font*>(Speicher_Anfordern_Leer(sizeof(Font)));
    int32_t x = 0;
    for (int g = 0; g < FONT_GLYPHEN - 32; ++g) {
      f->glyph_x[g] = x;
      f->glyph_breite[g] = 2 + (g + 32) % 3;
      x += f->glyph_breite[g];
    }
    f->bogen = Bitmap_Anlegen(x, 8, 16);
    auto* px = reinterpret_cast<uint16_t*>(f->bogen->pixel);
    std::fill(px, px + x * 8, uint16_t{0});
    for (int g = 1; g < FONT_GLYPHEN - 32; ++g)
      for (int32_t j = 0; j < f->glyph_breite[g]; ++j)
        for (int r = 1; r <= 6; ++r)
          if ((j * 7 + r * 3 + g) % 5 < 3) px[r * x + f->glyph_x[g] + j] = 0xFFFF;
    f->magic = FONT_MAGIC;
    f->grundlinie = grundlinie;
    f->farbe = kWeiss;
    f->zeichenabstand = 1;
  }
  ~Testschrift() { Font_Befreien(f); }
  int32_t breite(char c) const { return f->glyph_breite[static_cast<uint8_t>(c) - 32]; }
  // The plain advance of a text: glyph widths and the letter spacing.
  int32_t breite(const std::string& text) const {
    int32_t b = 0;
    for (char c : text) b += breite(c) + 1;
    return b;
  }
};

// Plain pieces of text, each in its font and colour with its baseline at y.
struct Stueck {
  std::string text;
  int32_t x, y = 20;
  uint16_t farbe = kWeiss;
  Font* font = nullptr;
};

class Markup : public ::testing::Test {
 protected:
  Testschrift schrift, hoch{2};
  Font* f = schrift.f;

  Bild zeichnen(const std::string& text) {
    Bild bild(320, 60);
    f->farbe = kWeiss, f->fett = 0, f->fester_vorschub = 0;
    hoch.f->farbe = kWeiss;
    Text_Ausgabe(bild.b, f, "%s", 4, 20, text.c_str());
    return bild;
  }
  Bild zusammensetzen(const std::vector<Stueck>& stuecke) {
    Bild bild(320, 60);
    for (const Stueck& s : stuecke) {
      Font* font = s.font ? s.font : f;
      font->farbe = s.farbe;
      Text_Ausgabe(bild.b, font, "%s", s.x, s.y, s.text.c_str());
    }
    return bild;
  }
};

// Plain text copies each glyph's columns of the sheet, top row at baseline - 5.
TEST_F(Markup, PlainTextCopiesTheGlyphColumnsOfTheSheet) {
  const Bild bild = zeichnen("Ab");
  const Bitmap* bogen = f->bogen;
  Bild erwartet(320, 60);
  int32_t x = 4;
  for (char c : std::string("Ab")) {
    const int g = c - 32;
    for (int r = 0; r < 8; ++r)
      for (int32_t j = 0; j < f->glyph_breite[g]; ++j)
        if (reinterpret_cast<const uint16_t*>(bogen->pixel)[r * bogen->breite + f->glyph_x[g] + j] != 0)
          erwartet.px()[(15 + r) * 320 + x + j] = kWeiss;
    x += f->glyph_breite[g] + 1;
  }
  EXPECT_TRUE(bild.gleich(erwartet));
}

// Each code drawn is the same picture as the plain pieces it stands for, placed
// and coloured by hand.
TEST_F(Markup, EachCodeDrawsThePiecesItStandsFor) {
  const Testschrift& t = schrift;
  const int32_t x0 = 4;
  {
    SCOPED_TRACE("colour");
    EXPECT_TRUE(zeichnen("Rot^c63488rot^c00000weiss")
                    .gleich(zusammensetzen(
                        {{"Rot", x0}, {"rot", x0 + t.breite("Rot"), 20, 0xF800}, {"weiss", x0 + t.breite("Rotrot")}})));
    EXPECT_TRUE(zeichnen("^ic02016grün^c63488bleibt"_w).gleich(zusammensetzen({{"grünbleibt"_w, x0, 20, 2016}})));
  }
  {
    SCOPED_TRACE("tab stops");
    EXPECT_TRUE(zeichnen("A^tl0060B^tr0150rechts^tz0200mitte")
                    .gleich(zusammensetzen({{"A", x0},
                                            {"B", x0 + 60},
                                            {"rechts", x0 + 150 - t.breite("rechts")},
                                            {"mitte", x0 + 200 - t.breite("mitte") / 2}})));
  }
  {
    SCOPED_TRACE("move right and fixed advance");
    std::vector<Stueck> stuecke = {{"x", x0}, {"y ", x0 + t.breite("x") + 30}};
    int32_t x = x0 + t.breite("x") + 30 + t.breite("y ");
    for (char c : std::string("iiWW")) {
      stuecke.push_back({std::string(1, c), x + 12 / 2 - t.breite(c) / 2});
      x += 12;
    }
    stuecke.push_back({" iiWW", x});
    EXPECT_TRUE(zeichnen("x^ta0030y ^fb0012iiWW^fe iiWW").gleich(zusammensetzen(stuecke)));
  }
  {
    SCOPED_TRACE("bold and underline");
    std::vector<Stueck> stuecke;
    int32_t x = x0;
    for (char c : std::string("fett")) {
      stuecke.push_back({std::string(1, c), x});
      stuecke.push_back({std::string(1, c), x + 1});
      x += t.breite(c) + 2;
    }
    stuecke.push_back({" normal ", x});
    x += t.breite(" normal ");
    stuecke.push_back({"unter", x});
    Bild erwartet = zusammensetzen(stuecke);
    for (char c : std::string("unter")) {
      for (int32_t u = x - 1; u <= x + t.breite(c) + 1; ++u) erwartet.px()[22 * 320 + u] = kWeiss;
      x += t.breite(c) + 1;
    }
    EXPECT_TRUE(zeichnen("^bbfett^be normal ^ubunter^ue").gleich(erwartet));
  }
  {
    SCOPED_TRACE("new lines");
    EXPECT_TRUE(zeichnen("oben^lmitte^z0016unten")
                    .gleich(zusammensetzen({{"oben", x0, 20}, {"mitte", x0, 30}, {"unten", x0, 46}})));
  }
  {
    SCOPED_TRACE("font switch keeps the baseline");
    const uint32_t hh = Text_Font_Anmelden(hoch.f), hf = Text_Font_Anmelden(f);
    const std::string zu_hoch = Temp_Hex(hh), zurueck = Temp_Hex(hf);
    const std::string text = "klein^x" + zu_hoch + "GROSS^x" + zurueck + "klein";
    EXPECT_TRUE(zeichnen(text).gleich(zusammensetzen({{"klein", x0},
                                                      {"GROSS", x0 + t.breite("klein"), 20, kWeiss, hoch.f},
                                                      {"klein", x0 + t.breite("kleinGROSS")}})));
    Text_Font_Abmelden(hh);
    Text_Font_Abmelden(hf);
  }
  {
    SCOPED_TRACE("codes that draw nothing");
    EXPECT_TRUE(zeichnen("^p0010^s^q^tx^uqende").gleich(zusammensetzen({{"qxende", x0}})));
  }
}

// Pictures by handle: squares of the capital height (glyph "A": rows 1..6, so
// 11 pixels) copied opaque ("s") or transparent ("t"), natural size one or four
// rows lower ("n", "u"), each followed by the width of a space.
TEST_F(Markup, InlinePicturesSitAtTheCapitalsTopAndAdvance) {
  Bild marke(30, 30, 16, 0);
  for (int y = 3; y < 27; ++y)
    for (int x = 3; x < 27; ++x) marke.px()[y * 30 + x] = (x + y) % 6 < 3 ? kGold : 0xF800;
  const uint32_t h = Text_Bild_Anmelden(marke.b, false);
  const std::string a = Temp_Hex(h);
  const Testschrift& t = schrift;
  const int32_t s = 11, leer = t.breite(' '), oben = 15 - 1;
  Bild quadrat(s, s, 16, 0);
  Grafik_Bild_Blit_Clip(marke.b, quadrat.b, s, s);  // the picture is shrunk into the square

  Bild erwartet = zusammensetzen({});
  int32_t x = 4;
  auto text = [&](const char* stueck) {
    f->farbe = kWeiss;
    Text_Ausgabe(erwartet.b, f, "%s", x, 20, stueck);
    x += t.breite(stueck);
  };
  text("s");
  Bitmap_Blit(quadrat.b, 0, 0, s, s, erwartet.b, x, oben);
  x += s + leer;
  text("t");
  Bitmap_Blit_Transparent(quadrat.b, 0, 0, s, s, erwartet.b, x, oben);
  x += s + leer;
  text("n");
  Bitmap_Blit_Transparent(marke.b, 0, 0, 30, 30, erwartet.b, x, oben + 1);
  x += 30 + leer;
  text("u");
  Bitmap_Blit_Transparent(marke.b, 0, 0, 30, 30, erwartet.b, x, oben + 4);
  x += 30 + leer;
  text("!");
  EXPECT_TRUE(zeichnen("s^gsk" + a + "t^gtk" + a + "n^gnk" + a + "u^guk" + a + "!").gleich(erwartet));
  Text_Bild_Abmelden(h);
}

// Measuring reads the codes as drawing does: a mark drawn after a text (behind
// "^ta0000", which ends the run of a right or centred stop) lands where
// Text_Breite says the text ends. Pictures, "^p" and a "^ta" inside the text
// are left out, where the two differ on purpose.
TEST_F(Markup, MeasuringEndsWhereDrawingEnds) {
  const uint32_t hh = Text_Font_Anmelden(hoch.f), hf = Text_Font_Anmelden(f);
  const std::string zu_hoch = Temp_Hex(hh), zurueck = Temp_Hex(hf);
  // clang-format off
  const std::string faelle[] = {"ab^c63488cd",  "^ic02016ab^c00100c", "a^bbcd^bee", "^fb0009ab^fec",
                                "^ubab^ue",     "a^sb",               "a^qb^tx",    "a^uqb",
                                "ab^tl0040c",   "^tr0050ab",          "^tz0050ab",
                                "a^x" + zu_hoch + "BC^x" + zurueck + "d"};
  // clang-format on
  for (const std::string& text : faelle) {
    f->fett = 0, f->fester_vorschub = 0;
    const int32_t breite = Text_Breite(f, text.c_str());
    Bild getrennt = zeichnen(text);
    Text_Ausgabe(getrennt.b, f, "|", 4 + breite, 20);
    EXPECT_TRUE(zeichnen(text + "^ta0000|").gleich(getrennt)) << text;
  }
  Text_Font_Abmelden(hh);
  Text_Font_Abmelden(hf);
}

// Draws the text alone on a fresh picture, in white.
Bild zeichnen(Font* font, const std::string& text, int w = 320, int h = 60, int x = 4, int y = 30) {
  Bild bild(w, h);
  font->farbe = kWeiss;
  font->fett = 0;
  font->fester_vorschub = 0;
  Text_Ausgabe(bild.b, font, "%s", x, y, text.c_str());
  return bild;
}

// The text-overflow watcher hears of a text whose glyphs run past either
// edge of the bitmap it is drawn into, once per text with the columns they
// cover; of a text that fits, and of nothing drawn, it hears nothing.
struct Ueberlauf {
  int anzahl = 0;
  std::string text;
  int32_t links = 0, rechts = 0;
};
Ueberlauf ueberlauf;

TEST_F(Texte, TheOverflowWatcherHearsOfTextsPastTheirBox) {
  Text_Ueberlauf = [](const Bitmap*, const char* t, int32_t l, int32_t r) {
    ++ueberlauf.anzahl;
    ueberlauf.text = t;
    ueberlauf.links = l;
    ueberlauf.rechts = r;
  };
  Bild box(60, 20);
  const int32_t breite = Text_Breite(f, "Waldstadion Orlenbrueck");
  ASSERT_GT(breite, 60);
  struct Fall {
    const char* text;
    int32_t x;
    int anzahl;
  };
  for (const Fall fall : {Fall{"Wald", 2, 0}, Fall{"Waldstadion Orlenbrueck", 2, 1}, Fall{"Wald", -3, 1},
                          Fall{"^tr0058Wald", 0, 0}, Fall{"^c00001", 0, 0}}) {
    ueberlauf = {};
    Text_Ausgabe(box.b, f, "%s", fall.x, 15, fall.text);
    EXPECT_EQ(ueberlauf.anzahl, fall.anzahl) << fall.text;
    if (fall.anzahl == 0) continue;
    EXPECT_EQ(ueberlauf.text, fall.text);
    EXPECT_TRUE(ueberlauf.links < 0 || ueberlauf.rechts >= 60) << ueberlauf.links << ".." << ueberlauf.rechts;
  }
  // A text that leaves its box on purpose, while the marker lives, is not
  // heard of; after it, the next one is again.
  ueberlauf = {};
  {
    const Text_Ueberlauf_Gewollt am_rand;
    Text_Ausgabe(box.b, f, "%s", -3, 15, "Wald");
    { const Text_Ueberlauf_Gewollt innen; }
    Text_Ausgabe(box.b, f, "%s", 2, 15, "Waldstadion Orlenbrueck");
  }
  EXPECT_EQ(ueberlauf.anzahl, 0);
  Text_Ausgabe(box.b, f, "%s", -3, 15, "Wald");
  EXPECT_EQ(ueberlauf.anzahl, 1);
  Text_Ueberlauf = &Text_Ueberlauf_Standard;
}

TEST_F(Texte, LettersThatStartNoCodeArePrintedAsText) {
  const Bild leer(320, 60);
  const std::vector<std::pair<std::string, std::string>> faelle = {
      {"^q", "q"}, {"^tx", "x"}, {"^fq", "q"}, {"^bq", "q"}, {"^iq", "q"}, {"a^9b", "a9b"}, {"^uqx", "x"}};
  for (const auto& [mit, ohne] : faelle) EXPECT_TRUE(zeichnen(f, mit).gleich(zeichnen(f, ohne))) << mit;
  EXPECT_TRUE(zeichnen(f, "^uq").gleich(leer));
  EXPECT_TRUE(zeichnen(f, "^").gleich(leer));
}

TEST_F(Texte, ColourCodesRestoreAndLock) {
  // "^c00000" without an earlier "^c" gives colour 1.
  EXPECT_NE(zeichnen(f, "^c00000H").spalten(1).first, -1);
  const Bild gesperrt = zeichnen(f, "^ic02016H^c63488H^c00000H");
  EXPECT_EQ(gesperrt.spalten(0xF800).first, -1);
  EXPECT_NE(gesperrt.spalten(2016).first, -1);
  EXPECT_EQ(f->farbe, 2016);  // the colour stays in the font after the call
}

TEST_F(Texte, WidthsFollowNewLinesTabsAndTheEndOfMeasuring) {
  EXPECT_EQ(Text_Breite(f, "ab^lcdef"), Text_Breite(f, "cdef"));
  EXPECT_EQ(Text_Breite(f, "abcdef^lab"), Text_Breite(f, "abcdef"));
  EXPECT_EQ(Text_Breite(f, "ab^z0010cdef"), Text_Breite(f, "ab"));
  EXPECT_EQ(Text_Breite(f, "^tr0100abc"), 100);
  EXPECT_EQ(Text_Breite(f, "^tz0100abcd"), 100 + Text_Breite(f, "abcd") - Text_Breite(f, "abcd") / 2);
  EXPECT_EQ(Text_Breite(f, "ab^p0003"), Text_Breite(f, "ab") - 3);
  EXPECT_EQ(Text_Breite(f, "^bbab^be"), Text_Breite(f, "ab") + 2);
  EXPECT_EQ(Text_Breite(f, "^fb0020ab^fe"), 40);
  EXPECT_EQ(f->fester_vorschub, 0);
  EXPECT_EQ(Text_Breite_Bis_Tab(f, "ab^tl0100cd"), Text_Breite(f, "ab"));
  EXPECT_EQ(Text_Breite_Bis_Tab(f, "^c12345ab"), Text_Breite(f, "ab"));
  EXPECT_EQ(Text_Breite(nullptr, "ab"), 0);
  EXPECT_EQ(Text_Breite(f, ""), 0);
  // A right stop makes the run end at the stop.
  const Bild rechts = zeichnen(f, "^tr0100abc", 320, 60, 0, 30);
  EXPECT_LE(rechts.spalten(kWeiss).second, 100);
  EXPECT_GE(rechts.spalten(kWeiss).second, 100 - 4);
}

TEST_F(Texte, NewLinesMoveByTheirRowsWhateverTheFont) {
  for (int slot : {3, 11}) {
    Font* font = testhilfe::demo_font(slot);
    const auto [oben, unten] = zeichnen(font, "-", 320, 120).zeilen(kWeiss);
    const auto zehn = zeichnen(font, " ^l-", 320, 120).zeilen(kWeiss);
    const auto dreizehn = zeichnen(font, " ^z0013-", 320, 120).zeilen(kWeiss);
    EXPECT_EQ(zehn.first, oben + 10) << slot;
    EXPECT_EQ(dreizehn.first, oben + 13) << slot;
  }
}

TEST_F(Texte, UmlautsAreDrawnWithTheirOwnGlyphs) {
  const std::string umlaute = "äöüÄÖÜß§°"_w;
  const std::string grundbuchstaben = "aouAOUBSo";
  const Bild leer(320, 60);
  for (std::size_t i = 0; i < umlaute.size(); ++i) {
    const std::string umlaut(1, umlaute[i]), grund(1, grundbuchstaben[i]);
    const Bild bild = zeichnen(f, umlaut);
    EXPECT_FALSE(bild.gleich(leer)) << umlaut;
    EXPECT_FALSE(bild.gleich(zeichnen(f, grund))) << umlaut;
  }
}

TEST_F(Texte, RefusesWhatCannotBeDrawn) {
  Bild bild(100, 40);
  EXPECT_EQ(Text_Ausgabe(nullptr, f, "a", 0, 20), 0);
  EXPECT_EQ(Text_Ausgabe(bild.b, nullptr, "a", 0, 20), 0);
  EXPECT_EQ(Text_Ausgabe(bild.b, f, nullptr, 0, 20), 0);
  auto ausgabe = [&](const char* format, ...) {
    va_list werte;
    va_start(werte, format);
    const int r = Text_Ausgabe_V(bild.b, f, format, 0, 20, werte);
    va_end(werte);
    return r;
  };
  EXPECT_EQ(ausgabe(""), 0);
  // A plain font kept at 8 bits does not draw on a 16-bit picture; a mask font does.
  Font* acht = static_cast<Font*>(Load_Resource(0, FONT_RESOURCE_ERSTE + 3, 8, nullptr));
  ASSERT_NE(acht, nullptr);
  EXPECT_EQ(Text_Ausgabe(bild.b, acht, "a", 0, 20), 0);
  Font_Befreien(acht);
  Font* maske = testhilfe::demo_font(11);
  ASSERT_TRUE(maske->maske);
  ASSERT_EQ(maske->bogen->bits, 8);
  EXPECT_EQ(Text_Ausgabe(bild.b, maske, "a", 0, 30), 1);
  EXPECT_FALSE(bild.gleich(Bild(100, 40)));
}

TEST_F(Texte, TheExpansionBufferHolds511CharactersAndCutsTheRest) {
  const std::string voll(511, 'i');
  const int vorschub = Text_Zeichen_Breite(f, 'i');
  const int breite = 512 * vorschub + 10;
  const Bild ganz = zeichnen(f, voll, breite, 30, 0, 20);
  EXPECT_GE(ganz.spalten(kWeiss).second, 510 * vorschub);
  EXPECT_TRUE(zeichnen(f, voll + "iiii", breite, 30, 0, 20).gleich(ganz));
}

// Inline pictures and "^x" name pictures and fonts by handle; a handle that
// names nothing draws nothing, and only a picture handed over goes with "l".
TEST_F(Texte, HandlesNamePicturesAndFontsAndNothingElse) {
  const std::string ohne = "a^gtk0x00012345b^x0x00054321c";
  EXPECT_TRUE(zeichnen(f, ohne).gleich(zeichnen(f, "abc")));
  EXPECT_EQ(Text_Breite(f, ohne.c_str()), Text_Breite(f, "abc"));

  Bitmap* marke = Bitmap_Anlegen(6, 6, 16);
  for (int i = 0; i < 36; ++i) reinterpret_cast<uint16_t*>(marke->pixel)[i] = kGold;
  // The toolkit's pictures carry their own numbers, as the club names write them.
  ASSERT_EQ(Text_Bild_Setzen(52, marke), 1);
  const Bild mit = zeichnen(f, "Name^gnk0x00000034");
  EXPECT_NE(mit.spalten(kGold).first, -1);
  EXPECT_EQ(Text_Breite(f, "Name^gnk0x00000034"), Text_Breite(f, "Name") + 6 + f->glyph_breite[0] + 2);
  zeichnen(f, "^gnl0x00000034");  // a number of the toolkit's own is never freed by a text
  EXPECT_EQ(Text_Bild_Holen(52), marke);
  Text_Bild_Setzen(52, nullptr);

  const uint32_t h = Text_Bild_Anmelden(marke, true);
  EXPECT_GT(h, TEXT_HANDLE_FEST_MAX);
  const std::string text = "^gnl" + std::string(Temp_Hex(h));
  zeichnen(f, text);
  EXPECT_EQ(Text_Bild_Holen(h), nullptr);  // handed over with the text and freed after drawing

  const uint32_t fh = Text_Font_Anmelden(testhilfe::demo_font(11));
  testhilfe::demo_font(11)->farbe = kWeiss;
  EXPECT_TRUE(zeichnen(f, "a^x" + std::string(Temp_Hex(fh)) + "B").gleich(zeichnen(f, "a^y0011B")));
  Text_Font_Abmelden(fh);
}

TEST_F(Texte, PicturesByNumberComeFromThePictureServiceAndAreFreed) {
  // No service to start with (a whole program run in this process wires the crests in).
  Haken_Fuer wappen(Text_Bild_Wappen_Zeichnen, &Text_Bild_Wappen_Zeichnen_Standard);
  EXPECT_TRUE(zeichnen(f, "a^gll0007b").gleich(zeichnen(f, "ab")));
  static int bestellt = 0;
  Text_Bild_Wappen_Zeichnen = [](int team, Bitmap*, int32_t, int32_t, int, int32_t w, int32_t h) {
    bestellt = team;
    Bitmap* b = Bitmap_Anlegen(w, h, 16);
    for (int i = 0; i < w * h; ++i) reinterpret_cast<uint16_t*>(b->pixel)[i] = kGold;
    return b;
  };
  int32_t oben = 0;
  const int32_t seite = Font_Glyph_Hoehe(f, 'A', &oben);
  const Bild bild = zeichnen(f, "^gll0007");
  EXPECT_EQ(bestellt, 7);
  EXPECT_EQ(bild.spalten(kGold).second - bild.spalten(kGold).first + 1, seite);
  EXPECT_EQ(Text_Breite(f, "^gll0007"), seite + 4 + f->glyph_breite[0]);
}

TEST_F(Texte, OutsideTextsLoseTheirHandles) {
  const struct {
    const char* text;
    const char* bleibt;
  } faelle[] = {
      {"FC ^gtl0x00010000 ^x0x00010001Nord^c12345", "FC gtl0x00010000 x0x00010001Nord^c12345"},
      // The renderer drops a caret that starts no code and reads the next one.
      {"^^x0x00010001 ^^^gnk0x00000005", "x0x00010001 gnk0x00000005"},
      {"^bbFett^be ^y1 ^^c00100 Ende^", "^bbFett^be ^y1 ^^c00100 Ende^"},
      {"Alex ^ Gerd", "Alex ^ Gerd"},
      {"Ohne Zeichen", "Ohne Zeichen"},
      {"xg vor ^^xA", "xg vor xA"},
  };
  for (const auto& f : faelle) {
    std::string text = f.text;
    Text_Markup_Entschaerfen(text.data());
    EXPECT_STREQ(text.c_str(), f.bleibt) << f.text;
  }
}

TEST_F(Texte, NumberReadersTakeFixedCounts) {
  EXPECT_EQ(Text_Zahl_Lesen("012345"), 123);
  EXPECT_EQ(Text_Farbe_Lesen("65535x"), 65535);
  EXPECT_EQ(Text_Hex_Lesen("00ff", 4), 255);
  EXPECT_EQ(Text_Hex_Lesen("0A", 2), 0);  // upper case is no digit here
  EXPECT_EQ(Text_Zahl_Lesen("12"), 12);   // a short text ends the number
  EXPECT_EQ(Text_Zeichen_Breite(f, 31), 0);
  EXPECT_EQ(Text_Zeichen_Breite(f, 'a'), f->glyph_breite['a' - 32] + f->extra_vorschub['a' - 32] + 1);
  int32_t oben = 0;
  EXPECT_EQ(Font_Glyph_Hoehe(f, ' ', &oben), 0);
  EXPECT_GT(Font_Glyph_Hoehe(f, 'A', &oben), 6);
}

}  // namespace
