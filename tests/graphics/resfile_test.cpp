/*
 * Builds resource containers with Resf_Schreiber, writes them to a temporary folder, opens them
 * and compares what Load_Resource hands back with what went in. A handle is a slot number in a
 * table shared by the whole program, so the fixture frees all slots before and after each test.
 * The type of an entry decides what the untyped result is, how it must be freed, and whether the
 * last argument is read or filled. Refusals are checked twice, by the null result and by the
 * captured log text. The final test stands outside the fixture and opens the containers of the
 * demo installation.
 */
#include "graphics/resfile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/resf_schreiber.h"
#include "graphics/sprite.h"
#include "host/cp1252.h"
#include "host/host.h"
#include "platform/le_bytes.h"
#include "platform/speicher.h"
#include "platform/speicher_allokator.h"
#include "support/umgebung.h"

namespace {

// The caller owns the bitmap. px must hold no more than w * h values, since its whole length is
// copied into the pixels.
Bitmap* bild_16(int w, int h, const std::vector<uint16_t>& px) {
  Bitmap* bm = Bitmap_Anlegen(w, h, 16);
  std::memcpy(bm->pixel, px.data(), px.size() * 2);
  return bm;
}

// The bitmap is only a step on the way and is freed here; the graphic returned carries its pixels
// in a vector of its own.
Resf_Grafik grafik_16(int w, int h, const std::vector<uint16_t>& px) {
  Bitmap* bm = bild_16(w, h, px);
  Resf_Grafik g = Resf_Grafik_Aus_Bitmap(bm);
  Bitmap_Befreien(bm);
  return g;
}

// Meant for unpacked pictures of 15 or 16 bits, where each pixel takes 2 bytes and the rows follow
// one another without padding.
std::vector<uint16_t> pixel_16(const Bitmap* bm) {
  std::vector<uint16_t> px(static_cast<std::size_t>(bm->breite) * bm->hoehe);
  std::memcpy(px.data(), bm->pixel, px.size() * 2);
  return px;
}

class ResFile : public ::testing::Test {
 protected:
  std::string ordner = testhilfe::temp_ordner("resfile");
  std::vector<int> handles;

  // Writes by the string's size, so zero bytes inside the container reach the file. Calls with the
  // same name overwrite the same file.
  std::string schreiben(const std::string& inhalt, const std::string& name = "c.res") {
    const std::string pfad = ordner + "/" + name;
    std::FILE* f = std::fopen(pfad.c_str(), "wb");
    std::fwrite(inhalt.data(), 1, inhalt.size(), f);
    std::fclose(f);
    return pfad;
  }
  // A negative row takes the next free slot, any other row asks for exactly that slot. A refused
  // opening passes its -1 on to the test.
  int oeffnen(const std::string& inhalt, int zeile = -1, const std::string& name = "c.res") {
    const std::string pfad = schreiben(inhalt, name);
    const int h = zeile < 0 ? Init_ResFile(pfad.c_str()) : Init_ResFile_Zeile(pfad.c_str(), zeile);
    handles.push_back(h);
    return h;
  }
  // A plain container: one graphic at index 0 and the given entry at index 1,
  // which ends the file.
  int mit_eintrag(int16_t typ, const Resf_Bytes& payload) {
    // Row 2 is chosen because numbers there count from 0, so the given entry is number 1. Being
    // last in the file, a payload that claims too much reaches past the file's end.
    Resf_Schreiber w;
    w.Anhaengen(RESF_GRAFIK, Resf_Grafik_Payload(grafik_16(1, 1, {7})));
    w.Anhaengen(typ, payload);
    return oeffnen(w.Bauen(false, true), 2);
  }
  // Valid only for numbers that hold a graphic, since the cast is unchecked. The caller frees the
  // bitmap.
  Bitmap* grafik(int h, int nummer, int tiefe, void* extra = nullptr) {
    return static_cast<Bitmap*>(Load_Resource(h, nummer, tiefe, extra));
  }
  // Every slot free, whatever other tests of the program left open.
  void SetUp() override {
    for (int h = 0; h < RESFILE_SLOTS; ++h) DeInit_ResFile(h);
    // Messages from freeing the slots or from earlier tests must not satisfy a later search of the
    // log.
    host::log_clear_captured();
  }
  // Keeping pictures packed is a global switch that one of the tests leaves on; without the reset,
  // later tests would receive packed bitmaps.
  void TearDown() override {
    for (int h = 0; h < RESFILE_SLOTS; ++h) DeInit_ResFile(h);
    Grafik_Gepackt_Halten_Loeschen();
  }
};

TEST_F(ResFile, RowsZeroAndOneCountFrom24AndAMissingRowShiftsNothing) {
  Resf_Schreiber w;
  w.Anhaengen(RESF_GRAFIK, Resf_Grafik_Payload(grafik_16(1, 1, {0x1111})));
  w.Anhaengen(RESF_GRAFIK, Resf_Grafik_Payload(grafik_16(1, 1, {0x2222})));
  const std::string c = w.Bauen();

  ASSERT_EQ(oeffnen(c, 0, "resf_scr.res"), 0);
  EXPECT_EQ(Init_ResFile_Zeile((ordner + "/fehlt.bin").c_str(), 1), -1);
  ASSERT_EQ(oeffnen(c, 2, "werbung.res"), 2);
  // The missing row keeps its slot: the next free handle is 3.
  ASSERT_EQ(oeffnen(c), 3);

  // The same container is asked through different slots: number 24 is the first graphic in row 0,
  // while in rows 2 and 3 it is number 0. The handles -1 and 30 lie just outside the table, and 1
  // is the row whose file is missing.
  struct Fall {
    int handle, nummer;
    uint16_t pixel;  // 0: nothing there
  };
  // clang-format off
  const Fall faelle[] = {{0, 24, 0x1111}, {0, 25, 0x2222}, {0, 0, 0}, {0, 1, 0}, {0, 26, 0},
                         {2, 0, 0x1111},  {2, 1, 0x2222},  {2, 2, 0}, {2, 24, 0}, {3, 1, 0x2222},
                         {1, 24, 0},      {-1, 0, 0},      {30, 0, 0}};
  // clang-format on
  for (const Fall& f : faelle) {
    Bitmap* bm = grafik(f.handle, f.nummer, 16);
    EXPECT_EQ(bm ? pixel_16(bm)[0] : 0, f.pixel) << "handle " << f.handle << " number " << f.nummer;
    Bitmap_Befreien(bm);
  }
  EXPECT_EQ(ResFile_Typ(0, 24), RESF_GRAFIK);
  EXPECT_EQ(ResFile_Typ(0, 0), 0);
  EXPECT_EQ(ResFile_Anzahl(2), 2);
  EXPECT_EQ(ResFile_Anzahl(1), 0);

  int typ = 0;
  // The stream comes back placed at the start of the entry's payload, which for a graphic begins
  // with the width. It still belongs to the container, so the test does not close it.
  std::FILE* f = Resource_Datei_Position(2, 1, &typ);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(typ, RESF_GRAFIK);
  uint8_t kopf[2];
  ASSERT_EQ(std::fread(kopf, 1, 2, f), 2u);
  EXPECT_EQ(kopf[0], 1);  // the width of the second graphic
}

TEST_F(ResFile, OpeningRefusesWhatIsNoContainerAndTheThirtyFirst) {
  EXPECT_EQ(oeffnen("RESX\0\0\0\0\x0c\0\0\0"), -1);
  EXPECT_NE(host::log_captured().find("Init_ResFile: Kein Resource File"), std::string::npos);
  EXPECT_EQ(Init_ResFile((ordner + "/nichts.res").c_str()), -1);

  const std::string leer = Resf_Schreiber().Bauen();
  // Slots are given out from the lowest up, so opening number i returns handle i. A container
  // without entries is enough to occupy one.
  for (int i = 0; i < RESFILE_SLOTS; ++i) ASSERT_EQ(oeffnen(leer), i);
  host::log_clear_captured();
  EXPECT_EQ(oeffnen(leer), -1);
  EXPECT_NE(host::log_captured().find("Init_ResFile: Zuviele Resourcen"), std::string::npos);
}

TEST_F(ResFile, PicturesComeBackInTheRequestedDepth) {
  Resf_Schreiber w;
  // 0: 16-bit picture. 1: 8-bit picture with mask.
  w.Anhaengen(RESF_GRAFIK, Resf_Grafik_Payload(grafik_16(2, 1, {0xFFFF, 0x0020})));
  Resf_Grafik acht;
  acht.breite = 3, acht.hoehe = 1, acht.tiefe = 8;
  // Palette components run from 0 to 63 here: entry 1 is white and entry 2 pure red, so at 16 bits
  // the pixels 0, 1, 2 become 0, 0xFFFF and 31 << 11.
  acht.daten = {0, 1, 2};
  acht.palette.assign(768, 0);
  acht.palette[3] = 63, acht.palette[4] = 63, acht.palette[5] = 63;
  acht.palette[6] = 63;
  acht.mit_maske = true;
  acht.maske = {0x06};
  w.Anhaengen(RESF_GRAFIK, Resf_Grafik_Payload(acht));
  const int h = oeffnen(w.Bauen(), 2);

  // 0x0020 is the lowest bit of the 6-bit green, which 15 bits have no room for. The pixel would
  // fall to 0 and turn transparent, so it becomes 1 instead.
  Bitmap* b15 = grafik(h, 0, 15);
  ASSERT_NE(b15, nullptr);
  EXPECT_EQ(b15->bits, 15);
  EXPECT_EQ(pixel_16(b15), (std::vector<uint16_t>{0x7FFF, 0x0001}));
  Bitmap* b16 = grafik(h, 0, 16);
  EXPECT_EQ(pixel_16(b16), (std::vector<uint16_t>{0xFFFF, 0x0020}));

  // For a 16-bit picture asked for in 8 bits, the last argument is read: it is the palette whose
  // entries the colours are matched to. White therefore becomes index 1.
  std::vector<uint8_t> pal(768, 0);
  pal[3] = pal[4] = pal[5] = 63;  // entry 1 white
  host::log_clear_captured();
  Bitmap* b8 = grafik(h, 0, 8, pal.data());
  ASSERT_NE(b8, nullptr);
  EXPECT_EQ(b8->bits, 8);
  EXPECT_EQ(b8->pixel[0], 1);
  EXPECT_NE(host::log_captured().find("Load_Resource: 16->8 BIT!"), std::string::npos);

  // For an 8-bit picture the last argument is filled with the picture's own 768 palette bytes. The
  // 0xAA beforehand shows that all of them were written.
  std::vector<uint8_t> erhalten(768, 0xAA);
  Bitmap* maskiert = grafik(h, 1, 16, erhalten.data());
  ASSERT_NE(maskiert, nullptr);
  EXPECT_EQ(maskiert->bits, 16);
  ASSERT_NE(maskiert->maske, nullptr);
  EXPECT_EQ(maskiert->maske[0], 0x06);
  EXPECT_EQ(pixel_16(maskiert), (std::vector<uint16_t>{0, 0xFFFF, 31 << 11}));
  EXPECT_EQ(erhalten, acht.palette);
  Bitmap* maskiert15 = grafik(h, 1, 15);
  EXPECT_EQ(maskiert15->maske[0], 0x06);
  EXPECT_EQ(pixel_16(maskiert15), (std::vector<uint16_t>{0, 0x7FFF, 31 << 10}));

  // 24 is no depth a picture can be delivered in, so the result is null and the log names the
  // conversion.
  EXPECT_EQ(grafik(h, 0, 24), nullptr);
  EXPECT_NE(host::log_captured().find("Load_Resource: Konvertierung!"), std::string::npos);
  for (Bitmap* b : {b15, b16, b8, maskiert, maskiert15}) Bitmap_Befreien(b);
}

TEST_F(ResFile, AKeptPackedPictureUnpacksAndCopiesToTheSamePixelsAsAnImmediateLoad) {
  // Every fifth group of seven pixels is 0 and the rest climb in steps of 0x0020, which gives the
  // packers both runs and changing values. Pixel 0 is 0, while pixel 7 is 0x0020 * 7 + 0xF800 =
  // 0xF8E0; the largest value, 0xFFE0, still fits 16 bits.
  std::vector<uint16_t> px(40 * 30);
  for (std::size_t i = 0; i < px.size(); ++i)
    px[i] = static_cast<uint16_t>((i / 7) % 5 == 0 ? 0 : 0x0020 * (i % 64) + 0xF800);
  Resf_Schreiber w;
  for (uint32_t methode : {RESF_METHODE_LZSS, RESF_METHODE_LZ_RUECKWAERTS}) {
    Resf_Grafik g = grafik_16(40, 30, px);
    g.mit_maske = true;
    // One bit for each pixel: 40 * 30 / 8 = 150 bytes.
    g.maske.assign(150, 0x5A);
    Resf_Grafik_Packen(g, methode, true);
    w.Anhaengen(RESF_GRAFIK, Resf_Grafik_Payload(g));
  }
  const int h = oeffnen(w.Bauen(), 2);
  for (int nummer : {0, 1}) {
    for (int tiefe : {16, 15}) {
      // The switch must be off for the immediate load and on for the packed one, so it is set
      // again in each round.
      Grafik_Gepackt_Halten_Loeschen();
      Bitmap* sofort = grafik(h, nummer, tiefe);
      Grafik_Gepackt_Halten_Setzen();
      Bitmap* gepackt = grafik(h, nummer, tiefe);
      ASSERT_NE(sofort, nullptr);
      ASSERT_NE(gepackt, nullptr);
      EXPECT_EQ(sofort->gepackt, 0);
      EXPECT_EQ(gepackt->gepackt, 1);
      EXPECT_EQ(gepackt->pack_methode, nummer == 0 ? 4 : 5);
      // The packed data stays at 16 bits even when 15 were asked for; the change of depth waits
      // until the picture is unpacked or copied.
      EXPECT_EQ(gepackt->pack_tiefe, 16);
      Bitmap* entpackt = Resource_Grafik_Entpacken(gepackt, tiefe);
      ASSERT_NE(entpackt, nullptr);
      EXPECT_EQ(pixel_16(entpackt), pixel_16(sofort)) << "entry " << nummer << " depth " << tiefe;
      EXPECT_EQ(std::memcmp(entpackt->maske, sofort->maske, 150), 0);
      // At 15 bits the pixels have been converted, so only the 16-bit load can be compared with
      // the source values.
      if (tiefe == 16) {
        EXPECT_EQ(pixel_16(sofort), px);
      }
      // A copy of the packed picture is a plain one of the same pixels, without the mask.
      Bitmap* kopie = Bitmap_Kopieren(gepackt);
      ASSERT_NE(kopie, nullptr);
      EXPECT_EQ(kopie->gepackt, 0);
      EXPECT_EQ(kopie->maske, nullptr);
      EXPECT_EQ(pixel_16(kopie), pixel_16(sofort)) << "entry " << nummer << " depth " << tiefe;
      // Unpacking and copying each made a new bitmap and left the packed one as it was, so all
      // four are freed.
      for (Bitmap* b : {sofort, gepackt, entpackt, kopie}) Bitmap_Befreien(b);
    }
  }
}

TEST_F(ResFile, EntryTypesLoadWhatTheyHold) {
  Bitmap* bm8 = Bitmap_Anlegen(130, 2, 8);  // wide: word control
  for (int x = 0; x < 130; x += 2) bm8->pixel[x] = 5;
  Sprite* breit = Bitmap_Packen(bm8, 0, 0, 130, 2);
  Bitmap* bm16 = bild_16(3, 1, {0, 0xFFFF, 0x0020});
  Sprite* s16 = Bitmap_Packen(bm16, 0, 0, 3, 1);
  Sprite_Hotspot_Setzen(s16, 1, 2);

  // The entries are numbered in the order they are added: 0 the sprite list, 1 the single sprite,
  // 2 the sprite with palette, 3 the sound, 4 the palette, 5 the empty entry and 6 an unknown
  // type.
  Resf_Schreiber w;
  w.Anhaengen(RESF_SPRITES, Resf_Sprites_Payload({breit, s16}));
  w.Anhaengen(RESF_SPRITE, Resf_Sprite_Payload(s16, 4, 5));
  Resf_Bytes pal(768, 0);
  pal[3] = 255;
  w.Anhaengen(RESF_SPRITE_PAL, Resf_Sprite_Payload(breit, 1, 1, &pal));
  w.Anhaengen(RESF_SOUND, Resf_Sound_Payload({'R', 'I', 'F', 'F'}));
  Resf_Bytes pal2(768, 9);
  w.Anhaengen(RESF_PALETTE, Resf_Palette_Payload(pal2));
  w.Anhaengen(RESF_LEER, {});
  w.Anhaengen(99, {1, 2, 3});
  const int h = oeffnen(w.Bauen(), 2);

  // For a sprite list the last argument receives the number of sprites, and the result is an array
  // of pointers. Array and sprites are separate blocks, so each sprite is freed before the array.
  int32_t anzahl = 0;
  auto** feld = static_cast<Sprite**>(Load_Resource(h, 0, 16, &anzahl));
  ASSERT_NE(feld, nullptr);
  ASSERT_EQ(anzahl, 2);
  EXPECT_EQ(feld[0]->steuer_breite, 1);
  EXPECT_EQ(std::memcmp(feld[0]->daten, breit->daten, breit->anzahl), 0);
  EXPECT_EQ(feld[1]->hotspot_x, 1);  // as stored in the record
  Sprite_Befreien(feld[0]);
  Sprite_Befreien(feld[1]);
  Speicher_Befreien(feld);

  // A 16-bit sprite turns RGB555 on a 15-bit screen; the header's hot-spot is negated.
  Bitmap ziel;
  ziel.bits = 15;
  // The depth of the global drawing target decides here, not the 16 passed to the load. The
  // pointer is taken back at once, because ziel is a local object and later loads expect 16-bit
  // values.
  Grafik_Ziel = &ziel;
  auto* einzeln = static_cast<Sprite*>(Load_Resource(h, 1, 16, nullptr));
  Grafik_Ziel = nullptr;
  ASSERT_NE(einzeln, nullptr);
  EXPECT_EQ(einzeln->tiefe, 15);
  EXPECT_EQ(einzeln->hotspot_x, -4);
  EXPECT_EQ(einzeln->hotspot_y, -5);
  EXPECT_EQ(reinterpret_cast<uint16_t*>(einzeln->daten)[2], 0x7FFF);
  Sprite_Befreien(einzeln);

  // For a sprite with a palette the last argument is read: it gives the depth of the pixel table
  // to make. Components run to 255 here, so entry 1 with red 255 becomes 0xF800.
  int32_t tabellen_tiefe = 16;
  auto* mit_tabelle = static_cast<Sprite*>(Load_Resource(h, 2, 16, &tabellen_tiefe));
  ASSERT_NE(mit_tabelle, nullptr);
  ASSERT_NE(mit_tabelle->pixel_tabelle, nullptr);
  EXPECT_EQ(mit_tabelle->pixel_tabelle[1], 0xF800);
  EXPECT_EQ(Resource_Palette[3], 255);
  Sprite_Befreien(mit_tabelle);
  EXPECT_EQ(Load_Resource(h, 2, 16, nullptr), nullptr);  // the table's depth is required

  // A sound comes back as a bare block of bytes, which goes to Speicher_Befreien and not to one of
  // the typed functions.
  auto* ton = static_cast<uint8_t*>(Load_Resource(h, 3, 16, nullptr));
  ASSERT_NE(ton, nullptr);
  EXPECT_EQ(std::memcmp(ton, "RIFF", 4), 0);
  Speicher_Befreien(ton);

  // A palette entry gives null even when it loads well; its result is the global Resource_Palette,
  // which now holds the 9s.
  EXPECT_EQ(Load_Resource(h, 4, 16, nullptr), nullptr);
  EXPECT_EQ(Resource_Palette[0], 9);

  host::log_clear_captured();
  // An empty entry is an ordinary case and gives null in silence, whereas the unknown type 99
  // below also gives null but is logged.
  EXPECT_EQ(Load_Resource(h, 5, 16, nullptr), nullptr);
  EXPECT_EQ(host::log_captured(), "");
  EXPECT_EQ(Load_Resource(h, 6, 16, nullptr), nullptr);
  EXPECT_NE(host::log_captured().find("Load_Resource: Unkown"), std::string::npos);

  Sprite_Befreien(breit);
  Sprite_Befreien(s16);
  Bitmap_Befreien(bm8);
  Bitmap_Befreien(bm16);
}

// A sprite of a list that cannot be made, for want of memory or from a
// damaged record, leaves a null in its place and the rest of the list comes
// back with its full count; the list's drawers pass over the null. Only the
// list's own memory running out gives no list at all (and no count).
TEST_F(ResFile, ASpriteThatCannotBeMadeLeavesANullInItsList) {
  Bitmap* bm16 = bild_16(3, 1, {0, 0xFFFF, 0x0020});
  Sprite* s16 = Bitmap_Packen(bm16, 0, 0, 3, 1);
  Resf_Bytes payload = Resf_Sprites_Payload({s16, s16, s16});
  Resf_Bytes kaputt = payload;
  // The list header takes 24 bytes, followed by each sprite's 4-byte size and its record. The
  // second record thus starts at 24 + 4 + groesse + 4, and byte 21 of it is the depth; 24 there
  // spoils that sprite alone, because its size stays right and the third can still be found.
  const uint32_t groesse = Le32_Lesen(payload.data() + 24);
  kaputt[24 + 4 + groesse + 4 + 21] = 24;  // the second record's depth
  Resf_Schreiber w;
  w.Anhaengen(RESF_SPRITES, payload);
  w.Anhaengen(RESF_SPRITES, kaputt);
  const int h = oeffnen(w.Bauen(), 2);
  // anzahl counts units and not bytes, so it is multiplied by the unit size for the sprite's depth
  // before comparing.
  auto gleich = [&](const Sprite* s) {
    return s != nullptr && std::memcmp(s->daten, s16->daten, s16->anzahl * Sprite_Einheit(s16->tiefe)) == 0;
  };
  auto freigeben = [](Sprite** feld, int32_t anzahl) {
    for (int32_t i = 0; i < anzahl; ++i) Sprite_Befreien(feld[i]);
    Speicher_Befreien(feld);
  };

  // -1 is a count no load can give, so it shows later whether the count was written.
  int32_t anzahl = -1;
  auto** feld = static_cast<Sprite**>(Load_Resource(h, 1, 16, &anzahl));
  ASSERT_NE(feld, nullptr);
  ASSERT_EQ(anzahl, 3);
  EXPECT_TRUE(gleich(feld[0]));
  EXPECT_EQ(feld[1], nullptr);
  EXPECT_TRUE(gleich(feld[2]));
  freigeben(feld, anzahl);

  bool mit_luecke = false, ganz = false;
  // Each round lets the shortage set in later, moving from no list at all through lists with gaps
  // to a complete one. The limit of 40 ends the loop even if the list never gets whole, and the
  // check on ganz then fails.
  for (int32_t bloecke = 0; bloecke < 40 && !ganz; ++bloecke) {
    SCOPED_TRACE(bloecke);
    anzahl = -1;
    Speicher_Mangel_Simulieren(bloecke);
    feld = static_cast<Sprite**>(Load_Resource(h, 0, 16, &anzahl));
    // The shortage is lifted right after the load, so that the checks and the next round's
    // preparations have memory again.
    Speicher_Mangel_Simulieren(-1);
    if (feld == nullptr) {
      EXPECT_EQ(anzahl, -1);
      continue;
    }
    ASSERT_EQ(anzahl, 3);
    int gemacht = 0;
    for (int i = 0; i < 3; ++i) {
      if (feld[i] == nullptr) continue;
      EXPECT_TRUE(gleich(feld[i])) << i;
      ++gemacht;
    }
    mit_luecke = mit_luecke || gemacht < 3;
    ganz = gemacht == 3;
    freigeben(feld, anzahl);
  }
  // Proves that the loop really met a list with a null in it; without this the test could pass by
  // going straight from no list to a whole one.
  EXPECT_TRUE(mit_luecke);
  EXPECT_TRUE(ganz);
  Sprite_Befreien(s16);
  Bitmap_Befreien(bm16);
}

// A palette sprite as the advertising boards are stored: 8-bit pixels wider
// than byte control reaches, with a palette of its own. Its pixel table is
// made for the depth it is asked for; a table for 8 bits would hold nothing
// but zeros and draw nothing, so that depth is refused.
TEST_F(ResFile, APaletteSpriteDrawsInItsOwnColoursAtTheTablesDepth) {
  constexpr int W = 128, H = 6;
  Bitmap* bm8 = Bitmap_Anlegen(W, H, 8);
  // Columns divisible by 7 are transparent, the others cycle through the colours 1 to 3: x = 8, y
  // = 0 gives 1 + 8 % 3 = 3. The gaps break each row into many short runs.
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) bm8->pixel[y * W + x] = static_cast<uint8_t>(x % 7 == 0 ? 0 : 1 + (x + y) % 3);
  Sprite* brett = Bitmap_Packen(bm8, 0, 0, W, H);
  ASSERT_NE(brett, nullptr);
  Resf_Bytes pal(768, 0);
  const uint8_t farben[4][3] = {{0, 0, 0}, {24, 40, 104}, {214, 222, 240}, {232, 184, 48}};
  for (int i = 1; i < 4; ++i) std::memcpy(&pal[3 * i], farben[i], 3);
  Resf_Schreiber w;
  w.Anhaengen(RESF_SPRITE_PAL, Resf_Sprite_Payload(brett, 0, 0, &pal));
  const int h = oeffnen(w.Bauen(), 2);  // the advertising file's row

  // The refused depth is the one in the last argument; the 8 passed before it is the same in the
  // loads that succeed below.
  for (int32_t tabellen_tiefe : {8, 0, 24}) {
    EXPECT_EQ(Load_Resource(h, 0, 8, &tabellen_tiefe), nullptr) << tabellen_tiefe;
  }
  for (int32_t tabellen_tiefe : {15, 16}) {
    SCOPED_TRACE(tabellen_tiefe);
    auto* s = static_cast<Sprite*>(Load_Resource(h, 0, 8, &tabellen_tiefe));
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->steuer_breite, 1);
    // Wholly inside, and hanging over the left edge (drawn through a picture
    // of its own that is laid on transparently).
    for (int x : {4, -20}) {
      // The target is 8 columns wider and 2 rows higher than the sprite. Drawn at x 4 and y 1 the
      // sprite fits inside with a margin, while at x -20 its first 20 columns are cut off.
      Bitmap* ziel = Bitmap_Anlegen(W + 8, H + 2, tabellen_tiefe);
      EXPECT_EQ(Sprite_Zeichnen_Pal(s, ziel, x, 1, nullptr), 1);
      const auto* px = reinterpret_cast<const uint16_t*>(ziel->pixel);
      int falsch = 0, gemalt = 0;
      for (int y = 0; y < H; ++y)
        for (int sx = 0; sx < W; ++sx) {
          // Columns outside the target are passed over, as reading them would land in a
          // neighbouring row. At x -20 the columns 20 to 127 remain.
          if (x + sx < 0 || x + sx >= ziel->breite) continue;
          // The unpacked source picture says what belongs here: index 0 must leave the target's 0
          // showing, another index must give its palette colour in the table's depth.
          const uint8_t i = bm8->pixel[y * W + sx];
          const uint16_t soll = i == 0 ? 0
                                       : static_cast<uint16_t>(Grafik_Farbe_Tiefe(tabellen_tiefe, farben[i][0],
                                                                                  farben[i][1], farben[i][2]));
          const uint16_t ist = px[(y + 1) * ziel->breite + x + sx];
          falsch += ist != soll;
          gemalt += ist != 0;
        }
      EXPECT_EQ(falsch, 0) << "at x " << x;
      // The bound is 384 pixels. At x 4, 109 of the 128 columns are coloured, which makes 654; at
      // x -20 it is 92 columns and 552, so the clipped drawing passes too.
      EXPECT_GT(gemalt, W * H / 2) << "at x " << x;
      Bitmap_Befreien(ziel);
    }
    Sprite_Befreien(s);
  }
  Sprite_Befreien(brett);
  Bitmap_Befreien(bm8);
}

TEST_F(ResFile, ReloadingIntoTheCallersBitmap) {
  Resf_Schreiber w;
  w.Anhaengen(RESF_GRAFIK, Resf_Grafik_Payload(grafik_16(2, 1, {0xFFFF, 0x0020})));
  const int h = oeffnen(w.Bauen(), 2);
  Bitmap* bm = Bitmap_Anlegen(2, 1, 15);
  // The bitmap belongs to the caller and is filled in place, so its size has to match the stored
  // picture of 2 x 1.
  Load_Resource_Bitmap(bm, h, 0, 15, nullptr);
  EXPECT_EQ(pixel_16(bm), (std::vector<uint16_t>{0x7FFF, 0x0001}));
  // One column too narrow: the load is refused and logged, and the pixel keeps its 0 instead of
  // taking part of the picture.
  Bitmap* falsch = Bitmap_Anlegen(1, 1, 16);
  host::log_clear_captured();
  Load_Resource_Bitmap(falsch, h, 0, 16, nullptr);
  EXPECT_EQ(pixel_16(falsch)[0], 0);
  EXPECT_NE(host::log_captured().find("Load_Resource: Konvertierung!"), std::string::npos);
  // Slot 7 was never opened in this test. The call returns nothing the test could check, so the
  // log text is the evidence.
  Load_Resource_Bitmap(bm, 7, 0, 15, nullptr);
  EXPECT_NE(host::log_captured().find("Load_Resource: ungültiger handle"_w), std::string::npos);
  Bitmap_Befreien(bm);
  Bitmap_Befreien(falsch);
}

// Damaged containers: each is refused with null and its log text, and nothing
// is read outside the file or the blocks (the sanitizers watch that).
TEST_F(ResFile, DamagedEntriesAreRefusedCleanly) {
  // The intact picture of 8 pixels, or 16 bytes, from which the damaged ones are made.
  const Resf_Grafik gut = grafik_16(4, 2, {1, 2, 3, 4, 5, 6, 7, 8});
  struct Fall {
    const char* was;
    int16_t typ;
    Resf_Bytes payload;
    const char* log;
  };
  // Works on a copy of gut, so each case carries just the damage its lambda does and the cases do
  // not affect one another.
  auto grafik_mit = [&](auto aendern) {
    Resf_Grafik g = gut;
    aendern(g);
    return Resf_Grafik_Payload(g);
  };
  auto u32 = [](uint32_t v) {
    return Resf_Bytes{static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
                      static_cast<uint8_t>(v >> 24)};
  };
  // A count chosen for its arithmetic: 0x40000000 entries of 4 bytes make 0x100000000, which wraps
  // to 0 in 32 bits and would look like a tiny array.
  Resf_Bytes riesig_sprites = u32(0x40000000);
  Resf_Bytes sprite_zu_gross = u32(1);
  // The count and these five zero fields make up the 24-byte list header, so the value appended
  // next is read as the size of the first sprite.
  for (int i = 0; i < 5; ++i) sprite_zu_gross.insert(sprite_zu_gross.end(), 4, 0);
  const Resf_Bytes gross = u32(0x7FFFFFF0);
  sprite_zu_gross.insert(sprite_zu_gross.end(), gross.begin(), gross.end());
  // Three bytes cannot unpack to the 16 the picture needs, so the stream runs out early.
  Resf_Bytes gepackt_kaputt = grafik_mit([](Resf_Grafik& g) {
    g.methode = RESF_METHODE_LZSS;
    g.daten = {0x00, 0x00, 0x00};
  });
  Resf_Bytes rueckwaerts_kaputt = grafik_mit([](Resf_Grafik& g) {
    g.methode = RESF_METHODE_LZ_RUECKWAERTS;
    g.daten = {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x10, 0x00};
  });
  // The header still promises the full picture, but the last 3 bytes are gone and the file ends
  // there.
  Resf_Bytes abgeschnitten = Resf_Grafik_Payload(gut);
  abgeschnitten.resize(abgeschnitten.size() - 3);

  // clang-format off
  const Fall faelle[] = {
      {"raw size differs from the picture", RESF_GRAFIK,
       grafik_mit([](Resf_Grafik& g) { g.daten.resize(10); }), "Load_Resource: _OB: Fehler"},
      {"depth 24", RESF_GRAFIK, grafik_mit([](Resf_Grafik& g) { g.tiefe = 24; }), "Load_Resource: _OB: Fehler"},
      {"unknown packing method", RESF_GRAFIK, grafik_mit([](Resf_Grafik& g) { g.methode = 9; }),
       "Compress: unbekannt"},
      {"LZSS stream ending early", RESF_GRAFIK, gepackt_kaputt, "Load_Resource: _OB: Fehler"},
      {"backwards LZ stream with a bad length", RESF_GRAFIK, rueckwaerts_kaputt, "Load_Resource: _OB: Fehler"},
      {"companion larger than the file", RESF_GRAFIK,
       grafik_mit([](Resf_Grafik& g) {
         // 60000 x 60000 is 3.6 billion pixels, more than a signed 32-bit number can hold.
         g.mit_begleitbild = true;
         g.begleit_breite = g.begleit_hoehe = 60000;
       }),
       "Load_Resource: _OB: Fehler"},
      {"plane missing", RESF_GRAFIK, grafik_mit([](Resf_Grafik& g) { g.mit_ebene = true; }),
       "Load_Resource: _OB: Fehler"},
      {"picture cut off", RESF_GRAFIK, abgeschnitten, "Load_Resource: _OB: Fehler"},
      {"sprite count beyond the file", RESF_SPRITES, riesig_sprites, "Load_Resource: _OB: Fehler"},
      {"sprite size beyond the file", RESF_SPRITES, sprite_zu_gross, "Load_Resource: _OB: Fehler"},
      {"single sprite without a record", RESF_SPRITE, Resf_Bytes(24, 0), "Load_Resource: _OB: Fehler"},
      {"sound larger than the file", RESF_SOUND, u32(1000), "Load_Resource: Speicher!"},
      {"palette cut off", RESF_PALETTE, Resf_Bytes(100, 1), "Load_Resource: _OB: Fehler"},
      {"frame of 16 bits", RESF_FILM, Resf_Bytes(72, 0), "Load_Resource: _OB: Fehler"},
  };
  // clang-format on
  for (const Fall& f : faelle) {
    const int h = mit_eintrag(f.typ, f.payload);
    ASSERT_EQ(h, 2) << f.was;
    host::log_clear_captured();
    // Serves all types at once: the first value 16 is a valid table depth, and the 1024 bytes
    // leave room for a palette of 768 should one be written.
    int32_t extra[256] = {16};
    EXPECT_EQ(Load_Resource(h, 1, 16, extra), nullptr) << f.was;
    EXPECT_NE(host::log_captured().find(f.log), std::string::npos) << f.was << ": " << host::log_captured();
    Bitmap* nachbar = grafik(h, 0, 16);  // the container stays usable
    EXPECT_NE(nachbar, nullptr) << f.was;
    Bitmap_Befreien(nachbar);
    // Frees row 2 again, which mit_eintrag asks for in each round.
    DeInit_ResFile(h);
  }
}

TEST_F(ResFile, AnOversizedMaskIsLoggedAndLeftClear) {
  Resf_Grafik g = grafik_16(8, 1, {1, 2, 3, 4, 5, 6, 7, 8});
  g.mit_maske = true;
  g.maske.assign(5, 0xFF);  // 8 x 1 / 8 + 4 = 5: not below the block size
  g.mit_ebene = true;
  // Eight plane values for eight pixels, the last one unlike the others: if the refused mask's 5
  // bytes were not skipped, 0xBEEF would not turn up at index 7.
  g.ebene = {1, 2, 3, 4, 5, 6, 7, 0xBEEF};
  const int h = mit_eintrag(RESF_GRAFIK, Resf_Grafik_Payload(g));
  Bitmap* bm = grafik(h, 1, 16);
  ASSERT_NE(bm, nullptr);
  EXPECT_NE(host::log_captured().find("Load_Resource: Maske: Fehler"), std::string::npos);
  EXPECT_EQ(bm->maske[0], 0);
  // What follows the refused mask is still read from its place.
  ASSERT_NE(bm->ebene_16, nullptr);
  EXPECT_EQ(bm->ebene_16[7], 0xBEEF);
  Bitmap_Befreien(bm);
}

TEST_F(ResFile, DamagedDirectoriesAreRefusedAtOpening) {
  // Builds the 12-byte file header: the mark "RESF", the number of entries and the offset of the
  // directory, both with the low byte first.
  auto kopf = [](uint32_t anzahl, uint32_t offset) {
    std::string s = "RESF";
    for (uint32_t v : {anzahl, offset})
      for (int i = 0; i < 4; ++i) s += static_cast<char>(v >> (8 * i));
    return s;
  };
  // With 8 bytes for an entry, 0x20000000 entries make 0x100000000 bytes, which is 0 in 32 bits;
  // the count must be refused all the same.
  EXPECT_EQ(oeffnen(kopf(0x20000000, 12)), -1);
  // The directory would start far beyond this file of 20 bytes.
  EXPECT_EQ(oeffnen(kopf(1, 0xFFFFFFF0) + std::string(8, '\0')), -1);
  EXPECT_EQ(oeffnen("RESF"), -1);
  // An entry pointing past the end loads as null.
  std::string c = kopf(1, 12) + std::string("\x0e\0\0\0\xff\xff\0\0", 8);
  // The entry's offset is 0xFFFF in a file of 20 bytes. The directory itself is whole, so opening
  // succeeds and the damage shows only when the entry is asked for.
  const int h = oeffnen(c);
  ASSERT_GE(h, 0);
  // The number depends on the slot received: in rows 0 and 1 the first entry is 24, in the others
  // 0.
  EXPECT_EQ(Load_Resource(h, h < 2 ? 24 : 0, 16, nullptr), nullptr);
  EXPECT_EQ(Resource_Datei_Position(h, h < 2 ? 24 : 0, nullptr), nullptr);
}

}  // namespace

namespace {

// The demo installation carries the containers start-up opens, with the 20
// pointer pictures where the pointer module looks for them.
TEST(DemoRessourcen, ContainersHoldThePointersAndOpenByRow) {
  const std::string app = testhilfe::demo_app();
  // There is no fixture here to free the slots, and the three rows must be free before they are
  // asked for by number.
  for (int h = 0; h < 3; ++h) DeInit_ResFile(h);
  ASSERT_EQ(Init_ResFile_Zeile((app + "/resfile/resf_scr.res").c_str(), 0), 0);
  ASSERT_EQ(Init_ResFile_Zeile((app + "/data.bin").c_str(), 1), 1);
  ASSERT_EQ(Init_ResFile_Zeile((app + "/resfile/werbung.res").c_str(), 2), 2);
  // Row 0 counts from 24, so number 6213 is the entry at index 6189 of its container.
  for (int n = 6213; n <= 6232; ++n) {
    Bitmap* zeiger = static_cast<Bitmap*>(Load_Resource(0, n, 16, nullptr));
    ASSERT_NE(zeiger, nullptr) << n;
    EXPECT_EQ(zeiger->breite, 32);
    EXPECT_EQ(zeiger->hoehe, 32);
    Bitmap_Befreien(zeiger);
  }
  // The plain arrow points with its top-left pixel, drawn visible.
  Bitmap* pfeil = static_cast<Bitmap*>(Load_Resource(0, 6213, 16, nullptr));
  EXPECT_NE(reinterpret_cast<uint16_t*>(pfeil->pixel)[0], 0);
  Bitmap_Befreien(pfeil);
  // Number 24 is the first entry of row 1; its type is asked for without loading it, so
  // Resource_Palette is left alone.
  EXPECT_EQ(ResFile_Typ(1, 24), RESF_PALETTE);
  Bitmap* bande = static_cast<Bitmap*>(Load_Resource(2, 0, 16, nullptr));
  EXPECT_NE(bande, nullptr);
  Bitmap_Befreien(bande);
  // Closes the three containers again, so that their slots do not stay taken for tests that run
  // later in the same program.
  for (int h = 0; h < 3; ++h) DeInit_ResFile(h);
}

}  // namespace
