// The memory pixel routines and the run-length sprite decoders.
#include "graphics/blit.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "graphics/blit_rle.h"

namespace {

// One pixel through a rule: source s over destination d.
using Regel = std::function<void(const uint16_t* s, uint16_t* d)>;

// Both pixels are parameters by value, so a rule works on copies and the result comes back as d.
// The default 0x5555 shows up again when a rule leaves the destination alone.
uint16_t eins(const Regel& regel, uint16_t s, uint16_t d = 0x5555) {
  regel(&s, &d);
  return d;
}

TEST(Blit, ChannelRulesOnBothPixelFormats) {
  // The lowest bit of the first mask byte belongs to the first pixel. For the copy and the
  // one-colour paint a set bit means draw; the shade is the other way round and colours where the
  // bit is clear.
  const uint8_t gesetzt = 0x01, frei = 0x00;
  struct Fall {
    const char* name;
    Regel regel;
    uint16_t quelle, ziel, erwartet;
  };
// Wraps a call in a lambda that sees the one pixel as s and d. It captures by reference, which
// holds because the mask bytes live as long as the table.
#define R(aufruf) [&](const uint16_t* s, uint16_t* d) { aufruf; }
  // clang-format off
  const Fall faelle[] = {
      {"brightness 0 keeps", R(Blit_Helligkeit(s, 0, 0, 1, 1, 1, d, 0, 0, 1, 0, 16)), 0x8410, 0, 0x8410},
      {"brightness 128 doubles and saturates 565", R(Blit_Helligkeit(s, 0, 0, 1, 1, 1, d, 0, 0, 1, 128, 16)), 0x8C51,
       0, 0xF800 | 0x07E0 | 0x001F},
      {"brightness 128 doubles 565", R(Blit_Helligkeit(s, 0, 0, 1, 1, 1, d, 0, 0, 1, 128, 16)), 0x2104, 0, 0x4208},
      {"brightness 128 doubles and saturates 555", R(Blit_Helligkeit(s, 0, 0, 1, 1, 1, d, 0, 0, 1, 128, 15)), 0x4210,
       0, 0x7FFF},
      {"darken 128 copies", R(Blit_Abdunkeln(s, 0, 0, 1, 1, 1, d, 0, 0, 1, 128, 16)), 0x1234, 0, 0x1234},
      {"darken 0 keeps a 0 at 0", R(Blit_Abdunkeln(s, 0, 0, 1, 1, 1, d, 0, 0, 1, 0, 16)), 0, 0x5555, 0},
      {"darken 64 halves 555", R(Blit_Abdunkeln(s, 0, 0, 1, 1, 1, d, 0, 0, 1, 64, 15)), 0x7FFF, 0, 0x3DEF},
      {"mix 0 is the colour", R(Blit_Farbe_Mischen(s, 0, 0, 1, 1, 1, d, 0, 0, 1, 0xF81F, 0, 16)), 0x07E0, 0, 0xF81F},
      {"mix 128 is the source", R(Blit_Farbe_Mischen(s, 0, 0, 1, 1, 1, d, 0, 0, 1, 0xF81F, 128, 16)), 0x07E0, 0,
       0x07E0},
      {"tint by a colour as bright as the pixel is the colour",
       R(Blit_Einfaerben(s, 0, 0, 1, 1, 1, d, 0, 0, 1, 0x07E0, 16)), 0x07E0, 0, 0x07E0},
      {"tint packs RGB555", R(Blit_Einfaerben(s, 0, 0, 1, 1, 1, d, 0, 0, 1, 0x7C00, 15)), 0x7C00, 0, 0x7C00},
      {"cross-fade of equal pixels", R(Blit_Ueberblenden(s, 0, 0, 1, 1, 1, d, 0, 0, 1, 37, nullptr, 0, 0, 0, 16)),
       0x4321, 0x4321, 0x4321},
      {"cross-fade 128 is the source", R(Blit_Ueberblenden(s, 0, 0, 1, 1, 1, d, 0, 0, 1, 128, nullptr, 0, 0, 0, 16)),
       0xF800, 0x001F, 0xF800},
      {"cross-fade 0 is the destination", R(Blit_Ueberblenden(s, 0, 0, 1, 1, 1, d, 0, 0, 1, 0, nullptr, 0, 0, 0, 16)),
       0xF800, 0x001F, 0x001F},
      {"one colour by a set mask bit paints a 0", R(Blit_Einfarbig_16(s, 0, 0, 1, 1, 1, d, 0, 0, 1, 0x00FF, &gesetzt)),
       0, 0x5555, 0x00FF},
      {"transparent copy by a set mask bit copies a 0", R(Blit_Transparent_Maske_16(s, 0, 0, 1, 1, 1, d, 0, 0, 1, &gesetzt)),
       0, 0x5555, 0},
      {"coloured shape by key at weight 0 is the colour",
       R(Blit_Farbig(s, 0, 0, 1, 1, 1, d, 0, 0, 1, 0x001F, 0, 16, nullptr)), 0x1234, 0x5555, 0x001F},
      {"coloured shape leaves a key pixel", R(Blit_Farbig(s, 0, 0, 1, 1, 1, d, 0, 0, 1, 0x001F, 0, 16, nullptr)), 0,
       0x5555, 0x5555},
      {"shade by mask colours the clear pixel over the source",
       R(Blit_Schatten(s, 0, 0, 1, 1, 1, d, 0, 0, 1, 0xF800, 64, 16, &frei)), 0x001F, 0x5555, 0x780F},
      {"shade by mask leaves the picture", R(Blit_Schatten(s, 0, 0, 1, 1, 1, d, 0, 0, 1, 0xF800, 64, 16, &gesetzt)),
       0x001F, 0x5555, 0x5555},
      {"shade by key colours over the destination",
       R(Blit_Schatten(s, 0, 0, 1, 1, 1, d, 0, 0, 1, 0xF800, 64, 16, nullptr)), 0, 0x001F, 0x780F},
      {"shade by key at weight 0 keeps the destination where the source is empty",
       R(Blit_Schatten(s, 0, 0, 1, 1, 1, d, 0, 0, 1, 0xF800, 0, 16, nullptr)), 0, 0x001F, 0x001F},
      {"shade by key at weight 0 paints the shape in the colour",
       R(Blit_Schatten(s, 0, 0, 1, 1, 1, d, 0, 0, 1, 0xF800, 0, 16, nullptr)), 0x1234, 0x001F, 0xF800},
  };
  // clang-format on
#undef R
  // Weights run from 0 to 128 and work on each channel by itself. Darken 64 turns 31 into 31 * 64
  // / 128 = 15, so 0x7FFF becomes 0x3DEF. Shading blue with red at 64 leaves 15 of each, 15 << 11
  // | 15 = 0x780F. Brightness 128 doubles: 0x2104 holds 4, 8, 4 and becomes 8, 16, 8 = 0x4208,
  // while 17, 34, 17 in 0x8C51 stops at the top of each channel.
  for (const Fall& f : faelle) EXPECT_EQ(eins(f.regel, f.quelle, f.ziel), f.erwartet) << f.name;
}

// A 5 x 3 source in a 6-wide bitmap, drawn at (1, 1) into an 8 x 5 destination.
TEST(Blit, RectanglesKeepTheirFrameAndMaskIndexing) {
  std::vector<uint16_t> quelle(6 * 3);
  // Values 1 to 18 differ from each other and from the 0xAAAA background, so a pixel taken from
  // the wrong place cannot pass.
  for (int i = 0; i < 18; ++i) quelle[i] = static_cast<uint16_t>(i + 1);
  // The one key pixel, at (3, 1): keyed copies must skip it, plain and masked ones must write its
  // 0.
  quelle[1 * 6 + 3] = 0;
  // Mask over the whole source: clear at (2, 0) and (4, 2).
  std::vector<uint8_t> maske(18 / 8 + 4, 0xFF);
  maske[2 / 8] &= ~(1 << 2);
  // Mask bits count on through the whole bitmap at its width of 6, not at the 5 drawn, and rows
  // are not padded to bytes. (4, 2) is bit 16, the lowest bit of byte 2.
  maske[(2 * 6 + 4) / 8] &= ~(1 << ((2 * 6 + 4) % 8));

  // Gives each routine a fresh destination, so that 0xAAAA marks what it did not write.
  auto ziel_mit = [&](auto zeichnen) {
    std::vector<uint16_t> ziel(8 * 5, 0xAAAA);
    zeichnen(ziel.data());
    return ziel;
  };
  const auto kopie = ziel_mit([&](uint16_t* z) { Blit_Kopie_16(quelle.data(), 1, 0, 5, 3, 6, z, 1, 1, 8); });
  const auto key = ziel_mit([&](uint16_t* z) { Blit_Zeilen_Kopieren(quelle.data(), 1, 0, 5, 3, 6, z, 1, 1, 8); });
  const auto mk = ziel_mit(
      [&](uint16_t* z) { Blit_Transparent_Maske_16(quelle.data(), 1, 0, 5, 3, 6, z, 1, 1, 8, maske.data()); });
  const auto spiegel = ziel_mit(
      [&](uint16_t* z) { Blit_Gespiegelt_16(quelle.data(), 1, 0, 5, 3, 6, z, 1, 1, 8, nullptr); });
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 8; ++x) {
      const bool drin = x >= 1 && x < 6 && y >= 1 && y < 4;
      // The destination's left edge comes off and the source's is added: the rectangle starts at
      // column 1 in both.
      const int sx = x - 1 + 1, sy = y - 1;
      const uint16_t s = drin ? quelle[sy * 6 + sx] : 0;
      // Mirroring stays inside the rectangle: x 1 reads source column 5 and x 5 reads column 1,
      // while column 0 is not touched.
      const uint16_t gespiegelt = drin ? quelle[sy * 6 + (1 + 4 - (x - 1))] : 0;
      const bool maskiert = drin && !((sx == 2 && sy == 0) || (sx == 4 && sy == 2));
      SCOPED_TRACE(testing::Message() << x << "," << y);
      EXPECT_EQ(kopie[y * 8 + x], drin ? s : 0xAAAA);
      EXPECT_EQ(key[y * 8 + x], drin && s != 0 ? s : 0xAAAA);
      // The mask alone decides here, so the 0 at (3, 1) is copied.
      EXPECT_EQ(mk[y * 8 + x], maskiert ? s : 0xAAAA);
      // Without a mask the mirrored copy goes by the key and leaves out the 0.
      EXPECT_EQ(spiegel[y * 8 + x], drin && gespiegelt != 0 ? gespiegelt : 0xAAAA);
    }

  // The cross-fade's second source is read at its own position and pitch.
  std::vector<uint16_t> zweite(4 * 4, 0);
  zweite[2 * 4 + 3] = 0x001F;
  // With a second source the old destination must not enter the mix: half red and half blue give
  // 0x780F, with nothing of 0x5555 in it.
  uint16_t z[1] = {0x5555};
  const uint16_t rot = 0xF800;
  Blit_Ueberblenden(&rot, 0, 0, 1, 1, 1, z, 0, 0, 1, 64, zweite.data(), 3, 2, 4, 16);
  EXPECT_EQ(z[0], 0x780F);
}

TEST(Blit, EightBitRoutinesCopyPaintAndSkipIndexZero) {
  const uint8_t quelle[4] = {0, 7, 0, 9};
  const uint8_t maske[4] = {0x05, 0, 0, 0};  // pixels 0 and 2
  struct Fall {
    const char* name;
    std::function<void(uint8_t*)> zeichnen;
    uint8_t erwartet[4];
  } const faelle[] = {
      {"copy", [&](uint8_t* z) { Blit_Kopie_8(quelle, 0, 0, 4, 1, 4, z, 0, 0, 4); }, {0, 7, 0, 9}},
      {"key", [&](uint8_t* z) { Blit_Transparent_8(quelle, 0, 0, 4, 1, 4, z, 0, 0, 4, nullptr); }, {3, 7, 3, 9}},
      {"mask", [&](uint8_t* z) { Blit_Transparent_8(quelle, 0, 0, 4, 1, 4, z, 0, 0, 4, maske); }, {0, 3, 0, 3}},
      {"paint", [&](uint8_t* z) { Blit_Einfarbig_8(quelle, 0, 0, 4, 1, 4, z, 0, 0, 4, 200); }, {3, 200, 3, 200}},
      {"fill", [&](uint8_t* z) { Blit_Fuellen_8(z, 1, 0, 2, 1, 4, 0x1FF); }, {3, 0xFF, 0xFF, 3}},
  };
  // The 3s are the untouched background. By key, index 0 leaves them; by mask, pixels 0 and 2 are
  // written although their index is 0. The fill colour 0x1FF is cut to its low byte 0xFF.
  for (const Fall& f : faelle) {
    uint8_t ziel[4] = {3, 3, 3, 3};
    f.zeichnen(ziel);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(ziel[i], f.erwartet[i]) << f.name << " " << i;
  }
}

// Sprite rows as the decoders read them.
struct Sprite_Daten {
  std::vector<uint8_t> daten;
  void byte(uint8_t b) { daten.push_back(b); }
  // Appends the low byte first, the order in which the decoders read 16-bit values.
  void wort(uint16_t w) {
    daten.push_back(static_cast<uint8_t>(w));
    daten.push_back(static_cast<uint8_t>(w >> 8));
  }
};

TEST(BlitRle, RowsDecodeNormalAndMirroredAndARunNeverSpillsIntoTheNextRow) {
  // Width 4: row 0 skips 1 and runs 3 pixels; row 1 runs 6 (two past the width).
  Sprite_Daten s;
  // A control word with the top bit set starts a run whose length is in the lower bits; without it
  // the word is a number of pixels to skip. 0x8003 is therefore followed by three pixels.
  s.wort(1), s.wort(0x8003), s.wort(0x0101), s.wort(0x0202), s.wort(0x0303);
  s.wort(0x8006);
  // Pixels 0x14 and 0x15 lie past the width; the decoder has to drop them and not carry them into
  // the third row, which must stay 0.
  for (uint16_t p = 0x10; p < 0x16; ++p) s.wort(p);
  std::vector<uint16_t> ziel(6 * 3, 0);
  Blit_RLE16_Direkt(s.daten.data(), nullptr, 4, 2, ziel.data(), 1, 0, 6);
  const std::vector<uint16_t> normal = {0, 0,    0x0101, 0x0202, 0x0303, 0,  //
                                        0, 0x10, 0x11,   0x12,   0x13,   0,  //
                                        0, 0,    0,      0,      0,      0};
  EXPECT_EQ(ziel, normal);

  std::fill(ziel.begin(), ziel.end(), 0);
  // Source column c lands on x + width - 1 - c. With x 1 and width 4, the skipped column 0 falls
  // on 4 and 0x0101 from column 1 on 3.
  Blit_RLE16_Direkt_Gespiegelt(s.daten.data(), nullptr, 4, 2, ziel.data(), 1, 1, 6);
  // clang-format off
  const std::vector<uint16_t> gespiegelt = {0, 0,    0,    0,    0,    0,  //
                                            0, 0x0303, 0x0202, 0x0101, 0, 0,  //
                                            0, 0x13, 0x12, 0x11, 0x10, 0};
  // clang-format on
  EXPECT_EQ(ziel, gespiegelt);

  // With the row-end table each row starts where it says (in words here).
  const uint32_t tabelle[2] = {5, 12};
  std::fill(ziel.begin(), ziel.end(), 0);
  Blit_RLE16_Direkt(s.daten.data(), tabelle, 4, 2, ziel.data(), 1, 0, 6);
  EXPECT_EQ(ziel, normal);
}

TEST(BlitRle, PaletteRemapAndBytesWithATopClip) {
  uint16_t palette[256] = {};
  uint8_t remap[256] = {};
  for (int i = 0; i < 256; ++i) palette[i] = static_cast<uint16_t>(0x1000 + i), remap[i] = static_cast<uint8_t>(i + 1);
  // Width 3, two rows: "run 3: 1 2 3", "skip 1, run 2: 4 5".
  const uint8_t acht[] = {131, 1, 2, 3, 1, 130, 4, 5};
  std::vector<uint16_t> ziel(3 * 2, 0);
  Blit_RLE8_Pal(acht, nullptr, 3, 2, ziel.data(), 0, 0, 3, palette);
  EXPECT_EQ(ziel, (std::vector<uint16_t>{0x1001, 0x1002, 0x1003, 0, 0x1004, 0x1005}));
  std::fill(ziel.begin(), ziel.end(), 0);
  // The remap comes before the palette: index 1 becomes 2 and then 0x1002, mirrored onto the last
  // column. The skip of row 1 mirrors to the last column too, which stays 0.
  Blit_RLE8_Remap_Gespiegelt(acht, nullptr, 3, 2, ziel.data(), 0, 0, 3, remap, palette);
  EXPECT_EQ(ziel, (std::vector<uint16_t>{0x1004, 0x1003, 0x1002, 0x1006, 0x1005, 0}));

  // First row -1: row 0 is decoded but not drawn, row 1 lands on row 0.
  std::vector<uint8_t> bytes(3 * 2, 9);
  Blit_RLE8_Byte_Clip(acht, nullptr, 3, 2, bytes.data(), 0, -1, 3);
  EXPECT_EQ(bytes, (std::vector<uint8_t>{9, 4, 5, 9, 9, 9}));
  std::fill(bytes.begin(), bytes.end(), 9);
  // There is no palette in this one: the remapped index itself is stored, and the skipped pixel
  // keeps its 9.
  Blit_RLE8_Byte_Remap(acht, nullptr, 3, 2, bytes.data(), 0, 0, 3, remap);
  EXPECT_EQ(bytes, (std::vector<uint8_t>{2, 3, 4, 9, 5, 6}));
}

TEST(BlitRle, PaletteSpriteRowsLandAtTheirPlaceInABitmap) {
  // Two rows of 3: skip 1 then 2 entries; 3 entries.
  const uint16_t pal[4] = {0, 0x1111, 0x2222, 0x3333};
  // The control values are 16-bit words, low byte first, but each pixel is a single palette index.
  // 0x02, 0x80 is a run of two, here indices 3 and 1.
  const uint8_t daten[] = {1, 0, 0x02, 0x80, 3, 1, 0x03, 0x80, 2, 2, 1};
  std::vector<uint16_t> bild(5 * 4, 0xEEEE);
  EXPECT_EQ(Bitmap_RLE16_Pal_Zeichnen(daten, 3, 2, bild.data(), 1, 2, 5, pal), 1);
  const uint16_t E = 0xEEEE;
  EXPECT_EQ(bild, (std::vector<uint16_t>{E, E, E,      E,      E, E, E,      E,      E,      E,
                                         E, E, 0x3333, 0x1111, E, E, 0x2222, 0x2222, 0x1111, E}));
}

TEST(BlitRle, HalfSizeDirectAndThroughTheLineBuffer) {
  uint16_t palette[256] = {};
  // The low byte of a drawn pixel is its source index, row * 10 + column, so each expected value
  // tells where it was read.
  for (int i = 0; i < 256; ++i) palette[i] = static_cast<uint16_t>(0x2000 + i);
  // Width 6, eight rows, each "run 6: r*10 .. r*10+5", except that row 4 skips column 1
  // (and, in the 16-bit control form below, column 0).
  std::vector<uint8_t> d;
  for (int r = 0; r < 8; ++r) {
    if (r == 4) {
      // Run of 1 with index 40, skip 1, then run of 4: six columns again, so that row 5 starts in
      // the right place.
      d.insert(d.end(), {129, 40, 1, 132, 42, 43, 44, 45});
      continue;
    }
    d.push_back(134);
    for (int c = 0; c < 6; ++c) d.push_back(static_cast<uint8_t>(r * 10 + c));
  }
  // Direct: even rows, odd columns: column c on c / 2.
  std::vector<uint16_t> ziel(4 * 5, 0);
  Blit_RLE8_Pal_Halb(d.data(), nullptr, 6, 8, ziel.data(), 0, 0, 4, palette);
  EXPECT_EQ(ziel[0], 0x2000 + 1);
  EXPECT_EQ(ziel[2], 0x2000 + 5);
  // Index 21 is row 2, column 1: source row r is drawn on row r / 2.
  EXPECT_EQ(ziel[1 * 4 + 0], 0x2000 + 21);
  EXPECT_EQ(ziel[2 * 4 + 0], 0);  // row 4's column 1 was a skip
  EXPECT_EQ(ziel[2 * 4 + 1], 0x2000 + 43);
  EXPECT_EQ(ziel[4 * 4 + 0], 0);  // only four rows drawn
  // Mirrored: the k-th odd column lands on x + width / 2 - k.
  std::fill(ziel.begin(), ziel.end(), 0);
  Blit_RLE8_Pal_Halb_Gespiegelt(d.data(), nullptr, 6, 8, ziel.data(), 0, 0, 4, palette);
  EXPECT_EQ(ziel[3], 0x2000 + 1);
  EXPECT_EQ(ziel[1], 0x2000 + 5);

  // Buffered: rows 0, 1, 4, 5 from the even buffer places; empty places keep the destination.
  std::fill(ziel.begin(), ziel.end(), 7);
  // The width of 1025 is refused with 0 before the null data is read, and the destination keeps
  // its 7s.
  ASSERT_EQ(Blit_RLE16_Pal_Halb(nullptr, nullptr, 1025, 1, ziel.data(), 0, 0, 4, palette), 0);
  EXPECT_EQ(ziel[0], 7);
  std::vector<uint8_t> d16;
  for (int r = 0; r < 8; ++r) {
    const int von = r == 4 ? 1 : 0;
    if (von) d16.insert(d16.end(), {1, 0});
    // A run word is its length followed by 0x80. Row 4 has only five index bytes after it, so row
    // 5's control word begins at an odd offset.
    d16.insert(d16.end(), {static_cast<uint8_t>(6 - von), 0x80});
    for (int c = von; c < 6; ++c) d16.push_back(static_cast<uint8_t>(r * 10 + c));
  }
  ASSERT_EQ(Blit_RLE16_Pal_Halb(d16.data(), nullptr, 6, 8, ziel.data(), 0, 0, 4, palette), 1);
  // The buffered way keeps even columns where the direct one keeps odd ones: column 2 lands on 1.
  EXPECT_EQ(ziel[0 * 4 + 1], 0x2000 + 2);
  EXPECT_EQ(ziel[1 * 4 + 0], 0x2000 + 10);
  EXPECT_EQ(ziel[2 * 4 + 0], 7);  // row 4 skipped its column 0
  EXPECT_EQ(ziel[2 * 4 + 1], 0x2000 + 42);
  // Index 54 is row 5, column 4. Of every four source rows the first two are kept, so row 5
  // becomes the fourth drawn row.
  EXPECT_EQ(ziel[3 * 4 + 2], 0x2000 + 54);
  EXPECT_EQ(ziel[4 * 4 + 0], 7);
  EXPECT_EQ(ziel[0 * 4 + 3], 7);  // width / 2 pixels only
}

}  // namespace
