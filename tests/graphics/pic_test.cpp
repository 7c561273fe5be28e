/*
 * Checks the handling of user pictures on real files: PCX and BMP files are written into a
 * temporary folder, converted to .rpb files, and compared both byte by byte and as loaded bitmaps.
 * The calls under test take a folder constant and a picture number, so the fixture points the
 * global App_Pfade at its own subfolders before each test. Messages meant for the user arrive
 * through a callback and collect in one list, which the fixture empties at the start of a test.
 */
#include "graphics/pic.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "graphics/bilddatei_schreiber.h"
#include "graphics/bitmap.h"
#include "graphics/fortschritt.h"
#include "graphics/screen.h"
#include "host/cp1252.h"
#include "host/video.h"
#include "platform/datei.h"
#include "platform/registry.h"
#include "platform/timer.h"
#include "support/umgebung.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

std::vector<std::pair<std::string, int>> meldungen;
// The callback receives no context argument, so what it collects has to sit at namespace scope
// instead of in the fixture.
uint8_t merken(const char* text, int flag) {
  meldungen.emplace_back(text, flag);
  return 0;
}

class UserBilder : public ::testing::Test {
 protected:
  // The folders must exist before a test writes into them. App_Pfade holds fixed buffers of
  // APP_PFAD_LAENGE characters, which snprintf fills without running over.
  void SetUp() override {
    ordner = testhilfe::temp_ordner("user-bilder");
    for (const char* o : {"manager", "spieler", "wappen"}) fs::create_directories(ordner + "/" + o);
    std::snprintf(App_Pfade.manager_bilder, APP_PFAD_LAENGE, "%s/manager", ordner.c_str());
    std::snprintf(App_Pfade.spieler_bilder, APP_PFAD_LAENGE, "%s/spieler", ordner.c_str());
    std::snprintf(App_Pfade.wappen, APP_PFAD_LAENGE, "%s/wappen", ordner.c_str());
    meldungen.clear();
  }
  void TearDown() override { fs::remove_all(ordner); }

  std::string manager(const std::string& name) const { return ordner + "/manager/" + name; }

  // A true-colour PCX of the size, every pixel the colour.
  void pcx(const std::string& pfad, int w, int h, uint16_t farbe) const {
    const std::vector<uint16_t> px(static_cast<std::size_t>(w) * h, farbe);
    schreiben(pfad, PCX_Bytes_24(px.data(), w, h, true));
  }
  // Binary mode matters: in text mode Windows would put a 0x0D before each 0x0A byte and shift the
  // picture data.
  static void schreiben(const std::string& pfad, const Bytes& b) {
    std::FILE* f = std::fopen(pfad.c_str(), "wb");
    std::fwrite(b.data(), 1, b.size(), f);
    std::fclose(f);
  }
  // Goes from char to uint8_t so that bytes from 0x80 up stay positive when the tests shift and
  // combine them.
  static Bytes lesen(const std::string& pfad) {
    const std::string s = testhilfe::datei_lesen(pfad);
    return Bytes(s.begin(), s.end());
  }
  // The conversion the tests share: frames of 85 x 120, numbers 1 to 35, messages to merken and no
  // buffer for the text. It returns how many pictures were converted.
  static int konvertieren() { return Pic_Bilder_Konvertieren(85, 120, 1, 35, PIC_MANAGER, &merken, nullptr); }

  std::string ordner;
};

// The top byte is widened before its shift, because a value from 0x80 up shifted by 24 would not
// fit a signed int. The bytes 55 00 00 00 give 0x55 = 85.
uint32_t le32(const Bytes& b, std::size_t i) {
  return b[i] | b[i + 1] << 8 | b[i + 2] << 16 | uint32_t(b[i + 3]) << 24;
}

TEST_F(UserBilder, APictureIsConvertedOnceAndAgainOnlyWhenItsFileChanges) {
  pcx(manager("0007.pcx"), 85, 120, 0x1234);
  EXPECT_EQ(konvertieren(), 1);
  const Bytes rpb = lesen(manager("0007.rpb"));
  // The header takes 280 bytes: the source's file time at 0, its name at 16, the width at 272 and
  // the height at 276. With 10200 pixels of 2 bytes the file comes to 20680 bytes.
  ASSERT_EQ(rpb.size(), 280u + 85 * 120 * 2);
  EXPECT_STREQ(reinterpret_cast<const char*>(rpb.data() + 16), "0007.pcx");
  EXPECT_EQ(le32(rpb, 272), 85u);
  EXPECT_EQ(le32(rpb, 276), 120u);
  uint8_t zeit[16];
  ASSERT_EQ(Datei_Zeit_Holen(manager("0007.pcx").c_str(), zeit), 1);
  EXPECT_EQ(Bytes(rpb.begin(), rpb.begin() + 16), Bytes(zeit, zeit + 16));
  EXPECT_EQ(rpb[280] | rpb[281] << 8, 0x1234);

  EXPECT_EQ(konvertieren(), 0);

  // A new picture under the old name, written later: converted into the same file.
  pcx(manager("0007.pcx"), 85, 120, 0x4321);
  // Two writes in quick succession can carry the same time stamp, so the new file is moved 5
  // seconds ahead to make the change certain to show.
  fs::last_write_time(manager("0007.pcx"), fs::last_write_time(manager("0007.pcx")) + std::chrono::seconds(5));
  EXPECT_EQ(konvertieren(), 1);
  const Bytes neu = lesen(manager("0007.rpb"));
  EXPECT_EQ(neu[280] | neu[281] << 8, 0x4321);
  EXPECT_TRUE(meldungen.empty());
  EXPECT_EQ(Pic_Bilder_Zaehlen(PIC_MANAGER), 1);
}

TEST_F(UserBilder, MoreThanThirtyFilesAreConvertedUnderTheProgressBar) {
  ASSERT_TRUE(host::window_create("Veltra test"));
  ASSERT_EQ(Screen_Oeffnen(640, 480, 16), 1);
  // Static, because a lambda without captures can still reach it; -1 means that the callback has
  // not run in this round.
  static int offen = -1;  // whether the bar stood when the odd name was reported
  // 30 files is the largest number without the bar, 31 the smallest with it.
  for (int anzahl : {30, 31}) {
    SCOPED_TRACE(anzahl);
    // Pictures converted in the round before would count as unchanged and spoil the expected
    // result.
    fs::remove_all(ordner + "/manager");
    fs::create_directories(ordner + "/manager");
    pcx(manager("bild.pcx"), 4, 4, 0x1234);
    // Adding 10000 and dropping the first digit pads with zeros: 7 becomes "10007" and then
    // "0007". Together with bild.pcx, which is reported but not converted, the folder holds anzahl
    // files, hence the expected anzahl - 1.
    for (int i = 1; i < anzahl; ++i) pcx(manager(std::to_string(10000 + i).substr(1) + ".pcx"), 4, 4, 0x1234);
    offen = -1;
    const uint32_t start = Win95_Get_Zeit();
    EXPECT_EQ(Pic_Bilder_Konvertieren(
                  85, 120, 1, 35, PIC_MANAGER,
                  [](const char*, int) -> uint8_t {
                    offen = Fortschritt_Offen();
                    return 0;
                  },
                  nullptr),
              anzahl - 1);
    EXPECT_EQ(offen, anzahl > 30 ? 1 : 0);
    // "Fertig!" stands for 300 ms before the bar goes.
    EXPECT_EQ(Win95_Get_Zeit() - start >= 300, anzahl > 30);
    EXPECT_EQ(Fortschritt_Offen(), 0);
  }
  Screen_Schliessen();
}

TEST_F(UserBilder, NamesOutsideTheRangeAreNamedToTheUser) {
  // One number above the range and one name without digits: both are reported, and neither leaves
  // a picture to count.
  pcx(manager("0036.pcx"), 85, 120, 0x1234);
  pcx(manager("bild.pcx"), 85, 120, 0x1234);
  EXPECT_EQ(konvertieren(), 0);
  ASSERT_EQ(meldungen.size(), 2u);
  for (const auto& [text, flag] : meldungen) EXPECT_EQ(flag, 1) << text;
  // Adjacent literals are joined before the _w suffix applies, so it covers the umlauts in both of
  // them.
  const std::string erwartet =
      "\"0036.pcx\" ist kein gültiger Bilddateiname. Bitte verwenden Sie '0001.pcx' bis "
      "'0035.pcx' für das Verzeichnis "_w +
      std::string(App_Pfade.manager_bilder) + ".";
  // A folder listing has no fixed order, so either message may come first.
  EXPECT_TRUE(meldungen[0].first == erwartet || meldungen[1].first == erwartet);
  EXPECT_EQ(Pic_Bilder_Zaehlen(PIC_MANAGER), 0);
}

TEST_F(UserBilder, AnUnreadableFileIsNamedAndLeavesAnEmptyPicture) {
  // A PCX file starts with 0x0A, so this block of 0x55 cannot be taken for one.
  schreiben(manager("0002.pcx"), Bytes(300, 0x55));
  char meldung[PIC_MELDUNG_LAENGE] = "";
  EXPECT_EQ(Pic_Bilder_Konvertieren(85, 120, 1, 35, PIC_MANAGER, &merken, meldung), 0);
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_EQ(meldungen[0].first, "Das Bild \"0002.pcx\" konnte nicht gelesen werden.");
  EXPECT_STREQ(meldung, meldungen[0].first.c_str());
  int ok = 0;
  // Although nothing counted as converted, the failed file has left a picture of the full frame
  // size, all zeros.
  Bitmap* bild = Pic_Change_Load_User_Bild(2, nullptr, 16, PIC_MANAGER, &ok);
  ASSERT_NE(bild, nullptr);
  for (int i = 0; i < 85 * 120; ++i) ASSERT_EQ(reinterpret_cast<uint16_t*>(bild->pixel)[i], 0);
  Bitmap_Befreien(bild);
}

TEST_F(UserBilder, BlackStaysVisibleAndDepth15GivesRgb555) {
  pcx(manager("0001.pcx"), 85, 120, 0);
  pcx(manager("0003.pcx"), 85, 120, 0xFFFF);
  EXPECT_EQ(konvertieren(), 2);
  // Pixel 0 stands for transparent, so black is stored as 1 and stays 1 in both depths. White
  // loses one bit of green at 15 bits: 0xFFFF becomes 0x7FFF.
  const struct Fall {
    int nummer, tiefe;
    uint16_t pixel;
  } faelle[] = {{1, 16, 1}, {1, 15, 1}, {3, 16, 0xFFFF}, {3, 15, 0x7FFF}};
  for (const Fall& f : faelle) {
    int ok = 0;
    Bitmap* bild = Pic_Change_Load_User_Bild(f.nummer, nullptr, f.tiefe, PIC_MANAGER, &ok);
    ASSERT_NE(bild, nullptr);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(bild->bits, f.tiefe);
    EXPECT_EQ(reinterpret_cast<uint16_t*>(bild->pixel)[85 * 120 - 1], f.pixel) << f.nummer << "/" << f.tiefe;
    Bitmap_Befreien(bild);
  }
}

// A picture wider but lower than its frame is stretched; averaging alone
// would refuse it and leave an empty picture.
TEST_F(UserBilder, APictureLargerOneWayAndSmallerTheOtherFillsItsFrame) {
  // The width has to shrink from 100 to 85 while the height grows from 100 to 120. With a single
  // colour, resampling cannot change a value, so a differing pixel was left unfilled.
  pcx(manager("0004.pcx"), 100, 100, 0x07E0);
  Bitmap* bild = Pic_Bild_Laden(manager("0004.pcx").c_str(), 85, 120, 16, PIC_QUELLE_PCX, 0);
  ASSERT_NE(bild, nullptr);
  for (int i = 0; i < 85 * 120; ++i) ASSERT_EQ(reinterpret_cast<uint16_t*>(bild->pixel)[i], 0x07E0) << i;
  Bitmap_Befreien(bild);
  EXPECT_EQ(Pic_Bild_Laden(manager("0004.pcx").c_str(), 85, 120, 8, PIC_QUELLE_PCX, 0), nullptr);
  EXPECT_EQ(Pic_Bild_Laden(manager("0004.pcx").c_str(), 0, 120, 16, PIC_QUELLE_PCX, 0), nullptr);
}

TEST_F(UserBilder, TheTopLeftPixelIsTheKeyOfATransparentPicture) {
  // 0x1111 at the top left is the key, so both its pixels become 0. The real black next to it
  // moves to 1 to stay distinct from the key, and 0x2222 is kept.
  const std::vector<uint16_t> px = {0x1111, 0, 0x2222, 0x1111};
  schreiben(manager("k.bmp"), BMP_Bytes_24(px.data(), 2, 2, true));
  Bitmap* bild = Pic_Bild_Lesen(manager("k.bmp").c_str(), PIC_QUELLE_BMP, 16, 1);
  ASSERT_NE(bild, nullptr);
  const auto* p = reinterpret_cast<const uint16_t*>(bild->pixel);
  EXPECT_EQ(std::vector<uint16_t>(p, p + 4), (std::vector<uint16_t>{0, 1, 0x2222, 0}));
  Bitmap_Befreien(bild);
}

TEST_F(UserBilder, APictureFileWhoseSizeRunsPastItsEndIsNotRead) {
  Bitmap* bild = Bitmap_Anlegen(4, 4, 16);
  ASSERT_EQ(Pic_User_Bild_Schreiben(9, bild, PIC_MANAGER), 1);
  Bytes d = lesen(manager("0009.rpb"));
  d[272] = 200;  // 200 x 4 pixels in a file of 16
  schreiben(manager("0009.rpb"), d);
  // Starts at 1 so that the 0 expected below proves the call wrote it.
  int ok = 1;
  EXPECT_EQ(Pic_Change_Load_User_Bild(9, nullptr, 16, PIC_MANAGER, &ok), nullptr);
  EXPECT_EQ(ok, 0);
  EXPECT_EQ(Pic_Change_Load_User_Bild(9, nullptr, 16, PIC_MANAGER, nullptr), nullptr);
  EXPECT_EQ(Pic_Change_Load_User_Bild(9, nullptr, 16, 3, &ok), nullptr);
  Bitmap_Befreien(bild);
}

// The source a picture file names comes from outside: only its own source in
// its own folder is ever copied or deleted.
TEST_F(UserBilder, OnlyThePicturesOwnSourceIsDeleted) {
  const std::string fremd = ordner + "/fremd.pcx";
  pcx(fremd, 4, 4, 1);
  pcx(manager("0001.pcx"), 4, 4, 1);
  pcx(manager("0002.pcx"), 4, 4, 1);
  Bitmap* bild = Bitmap_Anlegen(4, 4, 16);
  // quelle is the source name stored in the picture file, bleibt the file that must survive the
  // deletion and geht the one that must vanish; an empty string skips that check.
  const struct Fall {
    int nummer;
    std::string quelle;
    std::string bleibt, geht;
  } faelle[] = {
      {5, "..\\fremd.pcx", fremd, ""},
      {5, fremd, fremd, ""},
      {6, "0002.pcx", manager("0002.pcx"), ""},  // another picture's source
      {1, "0001.pcx", "", manager("0001.pcx")},
  };
  for (const Fall& f : faelle) {
    char pfad[300];
    std::snprintf(pfad, sizeof pfad, "%s/%04d.rpb", App_Pfade.manager_bilder, f.nummer);
    ASSERT_EQ(Pic_Rpb_Schreiben(pfad, bild, nullptr, f.quelle.c_str()), 1);
    char gelesen[PIC_QUELLNAME_LAENGE];
    // The name comes back as it was written, so it is the deletion that decides whether to follow
    // it.
    ASSERT_EQ(Pic_Rpb_Quelle_Lesen(pfad, gelesen), 1);
    EXPECT_EQ(f.quelle, gelesen);
    EXPECT_EQ(Pic_User_Bild_Loeschen(f.nummer, PIC_MANAGER), 1) << f.quelle;
    EXPECT_FALSE(fs::exists(pfad));
    if (!f.bleibt.empty()) {
      EXPECT_TRUE(fs::exists(f.bleibt)) << f.quelle;
    }
    if (!f.geht.empty()) {
      EXPECT_FALSE(fs::exists(f.geht)) << f.quelle;
    }
  }
  Bitmap_Befreien(bild);
}

TEST_F(UserBilder, ABackupCarriesThePictureAndItsSource) {
  pcx(manager("0004.pcx"), 85, 120, 0x1234);
  ASSERT_EQ(konvertieren(), 1);
  // The last argument gives the direction: 1 makes the backup, 0 restores it, and other values
  // such as 2 are refused.
  ASSERT_EQ(Pic_User_Bild_Sichern(4, PIC_MANAGER, 1), 1);
  EXPECT_EQ(lesen(manager("0004.bpb")), lesen(manager("0004.rpb")));
  EXPECT_EQ(lesen(manager("0004.bcx")), lesen(manager("0004.pcx")));
  const Bytes gesichert = lesen(manager("0004.rpb"));
  // This removes the picture and its source, so both files found afterwards can only come from the
  // backup.
  ASSERT_EQ(Pic_User_Bild_Loeschen(4, PIC_MANAGER), 1);
  ASSERT_EQ(Pic_User_Bild_Sichern(4, PIC_MANAGER, 0), 1);
  EXPECT_EQ(lesen(manager("0004.rpb")), gesichert);
  EXPECT_TRUE(fs::exists(manager("0004.pcx")));
  EXPECT_EQ(Pic_User_Bild_Sichern(4, PIC_MANAGER, 2), 0);
  EXPECT_EQ(Pic_User_Bild_Sichern(4, 7, 1), 0);
}

TEST_F(UserBilder, NumbersFromNamesAndFolders) {
  // The digits of a name are strung together wherever they stand, so "mgr2_v3.pcx" gives 23. No
  // digits give -1, and a number too large for an int stops at INT_MAX.
  const struct {
    const char* name;
    int nummer;
  } faelle[] = {{"0007.pcx", 7}, {"mgr2_v3.pcx", 23}, {"bild.pcx", -1}, {"", -1}, {"123456789012345.pcx", INT_MAX}};
  for (const auto& f : faelle) EXPECT_EQ(Pic_Dateiname_Nummer(f.name), f.nummer) << f.name;

  Bitmap* bild = Bitmap_Anlegen(2, 2, 16);
  for (int n : {3, 12}) ASSERT_EQ(Pic_User_Bild_Schreiben(n, bild, PIC_WAPPEN), 1);
  Bitmap_Befreien(bild);
  int32_t nummern[4] = {};
  ASSERT_EQ(Pic_Nummern_Liste(PIC_WAPPEN, nummern, 4), 2);
  // The order of the list is left open, so the sum 3 + 12 is checked. The next call shows that the
  // array's length caps the count.
  EXPECT_EQ(nummern[0] + nummern[1], 15);
  EXPECT_EQ(Pic_Nummern_Liste(PIC_WAPPEN, nummern, 1), 1);
  EXPECT_EQ(Pic_Bilder_Zaehlen(3), -1);
  EXPECT_EQ(Pic_Nummern_Liste(-1, nummern, 4), -1);
  EXPECT_EQ(Pic_Bilder_Konvertieren(85, 120, 1, 35, 3, &merken, nullptr), -1);
}

}  // namespace
