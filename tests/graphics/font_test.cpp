/*
 * Takes fonts through their whole life: a tiny font built in memory becomes file bytes or a
 * container payload, is written to a temporary folder, loaded again and compared, and damaged
 * copies have to be refused. Further tests change a font's depth, build one from a grid picture
 * and work on the font slots and the system fonts. The slots and the application path belong to
 * the whole process, so the slot test fills the slots again before it ends.
 */
#include "graphics/font.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "demo_fonts.h"
#include "graphics/bilddatei.h"
#include "graphics/bitmap.h"
#include "graphics/resf_schreiber.h"
#include "graphics/resfile.h"
#include "host/host.h"
#include "platform/registry.h"
#include "support/umgebung.h"

namespace {

// A small font: glyph "A" (code 65) is a 2 x 3 block at sheet column 1.
Font* kleiner_font(int tiefe = 8) {
  // The zeroed memory matters: glyphs not set below keep width 0 and the palette stays black
  // except for entry 255.
  auto* f = static_cast<Font*>(std::calloc(1, sizeof(Font)));
  std::strcpy(f->name, "probe");
  // The glyph tables begin at code 32, so "A" sits at index 65 - 32 = 33.
  f->glyph_x[65 - 32] = 1;
  f->glyph_breite[65 - 32] = 2;
  f->extra_vorschub[65 - 32] = 1;
  f->grundlinie = 2;
  f->farbe = 255;
  f->fett = 1;
  f->bogen = Bitmap_Anlegen(4, 3, tiefe);
  for (int y = 0; y < 3; ++y)
    for (int x = 1; x < 3; ++x) {
      // Ink is palette index 255 at 8 bits and pure red at 16. The differing colours let a test
      // tell a copied 16-bit sheet from one that went through the palette.
      if (tiefe == 8)
        f->bogen->pixel[y * 4 + x] = 255;
      else
        reinterpret_cast<uint16_t*>(f->bogen->pixel)[y * 4 + x] = 0xF800;
    }
  // The palette holds three bytes per entry. 63 in each channel of the ink entry comes out as
  // 0xFFFF when the sheet is taken to 16 bits.
  for (int i = 0; i < 3; ++i) f->palette[3 * 255 + i] = 63;
  return f;
}

// Counterpart of kleiner_font. The sheet goes first, since its pointer is stored in the font.
void weg(Font* f) {
  Bitmap_Befreien(f->bogen);
  std::free(f);
}

// Writes the bytes and returns the path. All calls share one folder, created on the first, so a
// repeated name overwrites the earlier file. An empty list leaves an empty file, which is how
// tests get a path for something to be written later.
std::string datei(const std::string& name, const std::vector<uint8_t>& bytes) {
  static const std::string ordner = testhilfe::temp_ordner("fonts");
  const std::string pfad = ordner + "/" + name;
  // The stream is a temporary and closes at the end of this statement, so the content is on disk
  // before the path is handed out.
  std::ofstream(pfad, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return pfad;
}

TEST(FontDateien, LoadTheirFieldsAndConvertTheSheet) {
  Font* quelle = kleiner_font();
  const std::vector<uint8_t> bytes = Font_Bytes(quelle, false);
  const std::string pfad = datei("probe.fnt", bytes);

  Font* gleich = Font_Laden(pfad.c_str(), 8);
  ASSERT_NE(gleich, nullptr);
  EXPECT_STREQ(gleich->name, "probe");
  EXPECT_EQ(gleich->glyph_breite[65 - 32], 2);
  EXPECT_EQ(gleich->grundlinie, 2);
  // kleiner_font leaves this field at 0, so the 1 is not a value copied from the source font.
  EXPECT_EQ(gleich->zeichenabstand, 1);
  EXPECT_EQ(gleich->fester_vorschub, 0);
  EXPECT_EQ(gleich->fett, 1);  // a file keeps its bold flag
  ASSERT_EQ(gleich->bogen->bits, 8);
  // 12 bytes are the whole sheet, 4 columns by 3 rows at one byte per pixel.
  EXPECT_EQ(std::memcmp(gleich->bogen->pixel, quelle->bogen->pixel, 12), 0);
  Font_Befreien(gleich);

  // Another depth: the sheet goes through the font's palette (ink is white).
  Font* hoch = Font_Laden(pfad.c_str(), 16);
  ASSERT_NE(hoch, nullptr);
  ASSERT_EQ(hoch->bogen->bits, 16);
  // Sheet column 1 is the first inked column of "A", column 0 the blank one before it.
  EXPECT_EQ(reinterpret_cast<uint16_t*>(hoch->bogen->pixel)[1], 0xFFFF);
  EXPECT_EQ(reinterpret_cast<uint16_t*>(hoch->bogen->pixel)[0], 0);
  Font_Befreien(hoch);

  // Only the low byte of the depth word counts.
  Font* sechzehn = kleiner_font(16);
  std::vector<uint8_t> b16 = Font_Bytes(sechzehn, false);
  // The word at 0xC1A holds the depth. Its low byte stays 16 while two higher bytes get junk, and
  // the file must still load as a 16-bit sheet.
  b16[0xC1A + 1] = 0x34, b16[0xC1A + 3] = 0x12;
  Font* gelesen = Font_Laden(datei("tiefe.fnt", b16).c_str(), 16);
  ASSERT_NE(gelesen, nullptr);
  // The sheet already has the depth asked for, so its red stays red and does not turn into the
  // palette's white.
  EXPECT_EQ(reinterpret_cast<uint16_t*>(gelesen->bogen->pixel)[1], 0xF800);
  Font_Befreien(gelesen);
  weg(sechzehn);
  weg(quelle);
  // Freeing null is allowed and gives null back.
  EXPECT_EQ(Font_Befreien(nullptr), nullptr);
}

TEST(FontDateien, RefuseOtherFilesAndDamage) {
  Font* quelle = kleiner_font();
  const std::vector<uint8_t> gut = Font_Bytes(quelle, false);
  weg(quelle);
  struct Fall {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  // Apart from the three-byte "kurz", each case starts from the same good bytes and is spoilt in
  // one place, so a refusal has one cause. The names serve as file names and in failure messages;
  // the statements below reach the cases by position, so the order here must stay.
  std::vector<Fall> faelle = {{"fxot", gut},          {"klein", gut},  {"kurz", {'T', 'O', 'X'}},
                              {"abgeschnitten", gut}, {"glyphe", gut}, {"riesig", gut},
                              {"tiefe", gut}};
  // The first four bytes mark the file type. The next case, "toxf", shows that upper and lower
  // case are told apart there.
  std::memcpy(faelle[0].bytes.data(), "FXOT", 4);
  std::memcpy(faelle[1].bytes.data(), "toxf", 4);
  // One byte short: the last pixel of the sheet is missing.
  faelle[3].bytes.resize(gut.size() - 1);
  faelle[4].bytes[0x40E + 4 * 33] = 9;                           // glyph "A" 9 columns wide in a 4-column sheet
  faelle[5].bytes[0xC22] = 0xFF, faelle[5].bytes[0xC24] = 0x7F;  // a sheet larger than the file
  // This is the low byte of the depth word, the part that counts, so 24 is really read as the
  // depth.
  faelle[6].bytes[0xC1A] = 24;
  // Depth 8 is the sheet's own, so no refusal can come from a conversion.
  for (const Fall& f : faelle) EXPECT_EQ(Font_Laden(datei(f.name, f.bytes).c_str(), 8), nullptr) << f.name;
  EXPECT_EQ(Font_Laden("/nicht/da.fnt", 8), nullptr);
}

TEST(FontDateien, ContainerEntriesLoadWithoutBoldAndMaskSheetsStay) {
  Font* plain = kleiner_font();
  Font* maske = kleiner_font();
  maske->maske = 1;
  Resf_Schreiber w;
  w.Anhaengen(RESF_FONT, Resf_Font_Payload(plain));
  w.Anhaengen(RESF_FONT, Resf_Font_Payload(maske));
  // The payload keeps the glyph widths at the same offset as a font file, 0x40E with four bytes
  // per glyph.
  Resf_Bytes kaputt = Resf_Font_Payload(plain);
  kaputt[0x40E + 4 * 33] = 9;  // glyph "A" reaches outside its sheet
  w.Anhaengen(RESF_FONT, kaputt);
  // The fonts can go before the container is written, as the payloads hold their own bytes.
  weg(plain);
  weg(maske);
  const std::string pfad = testhilfe::temp_ordner("font-container") + "/f.res";
  ASSERT_TRUE(w.Schreiben(pfad));
  const int h = Init_ResFile_Zeile(pfad.c_str(), 5);  // numbered by index, away from the start-up rows
  ASSERT_EQ(h, 5);

  // Clears what earlier tests logged, so the searches below see just the messages of these loads.
  host::log_clear_captured();
  Font* f = static_cast<Font*>(Load_Resource(h, 0, 16, nullptr));
  ASSERT_NE(f, nullptr);
  // The source font had the flag set to 1; loading from a container drops it, loading from a file
  // keeps it.
  EXPECT_EQ(f->fett, 0);
  EXPECT_EQ(f->zeichenabstand, 1);
  EXPECT_EQ(f->bogen->bits, 16);
  Font_Befreien(f);
  Font* m = static_cast<Font*>(Load_Resource(h, 1, 16, nullptr));
  ASSERT_NE(m, nullptr);
  // Depth 16 was asked for here too, but a font marked as a mask keeps its 8-bit sheet.
  EXPECT_EQ(m->bogen->bits, 8);
  Font_Befreien(m);
  // Has to be checked before entry 2 is loaded, because that load writes to the log. Entries are
  // numbered in the order they were appended: plain, mask, damaged.
  EXPECT_EQ(host::log_captured().find("Unkown"), std::string::npos);
  EXPECT_EQ(Load_Resource(h, 2, 16, nullptr), nullptr);
  EXPECT_NE(host::log_captured().find("Load_Resource: _OB: Fehler"), std::string::npos);
  DeInit_ResFile(h);
}

TEST(FontDateien, DepthCopiesOnlyBetweenEightAndMore) {
  Font* acht = kleiner_font();
  // The result is a new font and the source stays as it was, so both are used again and freed
  // separately.
  Font* hoch = Font_Tiefe_Wandeln(acht, 16);
  ASSERT_NE(hoch, nullptr);
  // The ink colour moves with the sheet: 255 at 8 bits becomes 65535 at 16, and the way back finds
  // index 255 again.
  EXPECT_EQ(hoch->farbe, 65535);
  EXPECT_EQ(reinterpret_cast<uint16_t*>(hoch->bogen->pixel)[1], 0xFFFF);
  Font* zurueck = Font_Tiefe_Wandeln(hoch, 8);
  ASSERT_NE(zurueck, nullptr);
  EXPECT_EQ(zurueck->bogen->pixel[1], 255);
  // 8 to 8 and 16 to 15 do not cross between 8 bits and more, so both give null.
  EXPECT_EQ(Font_Tiefe_Wandeln(acht, 8), nullptr);
  EXPECT_EQ(Font_Tiefe_Wandeln(hoch, 15), nullptr);
  Font_Befreien(hoch);
  Font_Befreien(zurueck);
  weg(acht);
}

// A grid picture for the font builder: 8 rows of 32 cells of 6 x 8 between
// lines of index 9; "A" is a 3-wide block on rows 1-6, "l" a stroke on rows
// 0-6, "g" reaches row 7; ink is index 5.
std::string gitter_tga(const std::string& name) {
  // Each cell has its line on the left and above, and one last line closes the grid: 1 + 32 * 7 =
  // 225 columns, 1 + 8 * 9 = 73 rows.
  const int w = 1 + 32 * 7, h = 1 + 8 * 9;
  std::vector<uint8_t> px(w * h, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (x % 7 == 0 || y % 9 == 0) px[y * w + x] = 9;
  // Inks a block given in coordinates of the character's own cell. "A" is 65 - 32 = 33, so column
  // 1 of row 1, and its cell begins at (8, 10); the block 1-3 by 1-6 covers columns 9-11 and rows
  // 11-16.
  auto tinte = [&](char c, int x0, int x1, int y0, int y1) {
    const int k = c - 32, cx = 1 + (k % 32) * 7, cy = 1 + (k / 32) * 9;
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) px[(cy + y) * w + cx + x] = 5;
  };
  tinte('A', 1, 3, 1, 6);
  tinte('l', 2, 2, 0, 6);
  tinte('g', 0, 4, 3, 7);
  // All colours are black, so the builder can tell lines, ink and background apart by their index
  // alone.
  std::vector<uint8_t> palette(768, 0);
  const std::string pfad = datei(name, {});
  EXPECT_EQ(TGA_Speichern(pfad.c_str(), w, h, px.data(), 8, palette.data()), 1);
  return pfad;
}

TEST(FontDateien, AreBuiltFromAGridPicture) {
  const std::string bild = gitter_tga("gitter.tga");
  // The flag decides what becomes of the ink: with 0 it is rewritten to index 255, with 1 it keeps
  // index 5 from the picture.
  for (int behalten : {0, 1}) {
    const std::string ziel = datei("gebaut.fnt", {});
    ASSERT_EQ(Font_Aus_Bild_Bauen(bild.c_str(), ziel.c_str(), "gitter", behalten), 1);
    Font* f = Font_Laden(ziel.c_str(), 8);
    ASSERT_NE(f, nullptr);
    EXPECT_STREQ(f->name, "gitter");
    EXPECT_EQ(f->glyph_breite['A' - 32], 3);
    EXPECT_EQ(f->glyph_breite['l' - 32], 1);
    EXPECT_EQ(f->glyph_breite['g' - 32], 5);
    EXPECT_EQ(f->glyph_breite[0], 1);  // the space is as wide as "l"
    // A cell without ink gives width 0; the space is the exception checked above.
    EXPECT_EQ(f->glyph_breite['B' - 32], 0);
    EXPECT_EQ(f->bogen->hoehe, 8);
    // "A" and "l" both end on row 6. The tail of "g" on row 7 does not move the baseline.
    EXPECT_EQ(f->grundlinie, 6);
    EXPECT_EQ(f->farbe, 255);
    // The picture's palette was black throughout, so the builder itself made the ink entry bright
    // and left its neighbour dark.
    EXPECT_EQ(f->palette[3 * 255], 255);
    EXPECT_EQ(f->palette[3 * 254], 0);
    const int a = f->glyph_x['A' - 32];
    // Row 1 is the first inked row of "A", and row 0 above it is blank.
    EXPECT_EQ(f->bogen->pixel[1 * f->bogen->breite + a], behalten ? 5 : 255);
    EXPECT_EQ(f->bogen->pixel[0 * f->bogen->breite + a], 0);
    Font_Befreien(f);
  }
  // A 16-bit picture has no indices to read ink from, so the builder answers 0. The second call
  // gets an empty file, since datei creates what it names.
  const uint16_t bunt[4] = {1, 2, 3, 4};
  const std::string tief = datei("tief.tga", {});
  ASSERT_EQ(TGA_Speichern(tief.c_str(), 2, 2, bunt, 16, nullptr), 1);
  EXPECT_EQ(Font_Aus_Bild_Bauen(tief.c_str(), datei("nie.fnt", {}).c_str(), "x", 0), 0);
  EXPECT_EQ(Font_Aus_Bild_Bauen(datei("fehlt.tga", {}).c_str(), datei("nie.fnt", {}).c_str(), "x", 0), 0);
}

TEST(FontTabelle, SlotsComeFromTheInstallationAndRefuseBadNumbers) {
  // Puts the installation's fonts into the slots; the rest of the test depends on them being
  // filled.
  ASSERT_NE(testhilfe::demo_font(0), nullptr);
  for (int s = 0; s < FONT_SLOTS; ++s) EXPECT_NE(Font_Get(s), nullptr) << s;
  host::log_clear_captured();
  // With the slots still full, a second start reports the occupied one instead of failing.
  Grafik_Init();
  EXPECT_NE(host::log_captured().find("Grafik_Init: Font Nr. 16 schon belegt!"), std::string::npos);
  // A number past the last slot is logged and answered with the font of slot 0, not with null.
  EXPECT_EQ(Font_Get(17), Font_Get(0));
  EXPECT_NE(host::log_captured().find("Font: font_nr falsch!"), std::string::npos);
  // Font_Set does two things: it makes the slot current and gives its font the colour. A bad
  // number below is logged and leaves the current font alone.
  Font_Set(5, 1234);
  EXPECT_EQ(Font_Aktuell(), Font_Get(5));
  EXPECT_EQ(Font_Get(5)->farbe, 1234);
  Font_Set(-1, 99);
  EXPECT_NE(host::log_captured().find("Font_Set: font_nr falsch!"), std::string::npos);
  EXPECT_EQ(Font_Aktuell(), Font_Get(5));

  Font_Tabelle_Befreien();
  EXPECT_EQ(Font_Get(3), nullptr);
  Grafik_Init();  // the other tests go on with the slots
  // Starting up again leaves slot 3 as the current font, whatever was chosen before.
  EXPECT_EQ(Font_Aktuell(), Font_Get(3));
}

TEST(FontTabelle, SystemFontsComeFromTheProgramFolder) {
  const std::string app = testhilfe::demo_fonts_ordner();
  ASSERT_FALSE(app.empty());
  // System_Font_Laden looks in this process-wide path, so it has to be set first. snprintf cuts to
  // the size of the field and keeps the terminator.
  std::snprintf(App_Pfade.anwendung, sizeof App_Pfade.anwendung, "%s", app.c_str());
  ASSERT_EQ(System_Font_Laden(), 1);
  EXPECT_EQ(System_Font_8->bogen->bits, 8);
  EXPECT_EQ(System_Font_Screen->bogen->bits, 16);
  EXPECT_EQ(System_Font_8->grundlinie, 0);
  EXPECT_EQ(System_Font_Screen->grundlinie, 0);
  System_Font_Befreien();
  // Freeing resets the global pointer too, so a stale font cannot be reached through it.
  EXPECT_EQ(System_Font_8, nullptr);
  std::snprintf(App_Pfade.anwendung, sizeof App_Pfade.anwendung, "%s", "/nicht/da");
  EXPECT_EQ(System_Font_Laden(), 0);
}

}  // namespace
