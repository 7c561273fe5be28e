// The player editor: face parts stepping round, the hair colour the face type
// brings, the controls and the favourite-position pitch, and "Undo" putting
// the look back, also a picture of the user's own from its backup.
#include "setup/spieler_edit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "graphics/bitmap.h"
#include "graphics/bitmap_formen.h"
#include "graphics/pic.h"
#include "graphics/spieler_gesicht.h"
#include "model/konfig_ordner.h"
#include "records/spieler.h"
#include "model/spieler_config.h"
#include "records/wert_zugriff.h"
#include "support/umgebung.h"

namespace {

// Brings one part to a wanted value by stepping it forward, so it works from whatever the face
// holds and leaves the packing to the editor. The loop ends only when the value is reached: it
// must lie between 0 and the part's largest.
uint32_t mit_teil(uint32_t gesicht, int teil, int wert) {
  while (Spieler_Edit_Teil(gesicht, teil) != wert) gesicht = Spieler_Edit_Teil_Schritt(gesicht, teil, 1);
  return gesicht;
}

TEST(SpielerEditGesicht, PartsStepRoundBetweenZeroAndTheirLargest) {
  struct Fall {
    int teil, von, schritt, nach;
  };
  // Seven cases, one per part. Six cross an end and so pin the part's largest value: part 1 goes
  // from 2 on to 0, part 6 from 0 back to 3. Part 0 takes a plain step inside its range, 14 to 15.
  const Fall faelle[] = {{1, 2, 1, 0},   {6, 0, -1, 3}, {2, 20, 1, 0}, {2, 0, -1, 20},
                         {0, 14, 1, 15}, {3, 7, 1, 0},  {5, 10, 1, 0}, {4, 0, -1, 13}};
  // The mask clears the top four bits, leaving 0x02345678, so the cases start from a face with
  // nothing set above bit 27.
  const uint32_t grund = 0x12345678u & 0x0FFFFFFFu;
  for (const Fall& f : faelle) {
    const uint32_t vorher = mit_teil(grund, f.teil, f.von);
    const uint32_t nachher = Spieler_Edit_Teil_Schritt(vorher, f.teil, f.schritt);
    EXPECT_EQ(Spieler_Edit_Teil(nachher, f.teil), f.nach) << "Teil " << f.teil << " von " << f.von;
    // The other parts stay as they were.
    for (int anderer = 0; anderer < 7; ++anderer) {
      if (anderer != f.teil) {
        EXPECT_EQ(Spieler_Edit_Teil(nachher, anderer), Spieler_Edit_Teil(vorher, anderer));
      }
    }
  }
  // The eighth button changes nothing, bits 28 to 30 included.
  EXPECT_EQ(Spieler_Edit_Teil_Schritt(0x70000000u, 7, 1), 0x70000000u);
  // No largest value belongs to number 7, hence -1 where parts 0 to 6 have one.
  EXPECT_EQ(Spieler_Edit_Teil_Max(7), -1);
}

// The hit test takes the point, the face value and a clipboard flag, and gives -1 where no control
// shows. The same point is asked twice with one condition changed: the part buttons need a
// composed face, the standard button the user picture bit, the clipboard button the flag.
TEST(SpielerEditGesicht, ControlsShowWithTheLookTheyBelongTo) {
  const Panel_Rechteck teil0 = Spieler_Edit_Platz(SPEDIT_TEIL);
  const Panel_Rechteck standard = Spieler_Edit_Platz(SPEDIT_STANDARD);
  const Panel_Rechteck clip = Spieler_Edit_Platz(SPEDIT_CLIPBOARD);
  EXPECT_EQ(Spieler_Edit_Knopf_Bei(teil0.x + 1, teil0.y + 1, 0, false), SPEDIT_TEIL);
  EXPECT_EQ(Spieler_Edit_Knopf_Bei(teil0.x + 1, teil0.y + 1, SPIELER_GESICHT_USER_BILD, false), -1);
  EXPECT_EQ(Spieler_Edit_Knopf_Bei(standard.x + 1, standard.y + 1, 0, false), -1);
  EXPECT_EQ(Spieler_Edit_Knopf_Bei(standard.x + 1, standard.y + 1, SPIELER_GESICHT_USER_BILD, false), SPEDIT_STANDARD);
  EXPECT_EQ(Spieler_Edit_Knopf_Bei(clip.x + 1, clip.y + 1, 0, false), -1);
  EXPECT_EQ(Spieler_Edit_Knopf_Bei(clip.x + 1, clip.y + 1, 0, true), SPEDIT_CLIPBOARD);
  const Panel_Rechteck teil7 = Spieler_Edit_Platz(SPEDIT_TEIL + 7);
  EXPECT_EQ(teil7.x, 20);
  EXPECT_EQ(teil7.y, 102);
  const Panel_Rechteck fertig = Spieler_Edit_Platz(SPEDIT_FERTIG);
  // The point 49 right and 19 down still hits, so the button is at least 50 by 20 pixels.
  EXPECT_EQ(Spieler_Edit_Knopf_Bei(fertig.x + 49, fertig.y + 19, 0, false), SPEDIT_FERTIG);
}

// A position is row * 17 + column, with 27 rows of 17 cells. The samples take the row change (16
// ends row 0, 17 begins row 1), the middle (229 = 13 * 17 + 8) and the last cell, 458. One pixel
// is added to each corner so that the point lies inside the cell.
TEST(SpielerEditGesicht, ThePitchMapsPointsToCellsAndBack) {
  for (int32_t pos : {0, 1, 16, 17, 229, 458}) {
    int x = 0, y = 0;
    Spieler_Edit_Zelle(pos, &x, &y);
    EXPECT_EQ(Spieler_Edit_Position_Bei(x + 1, y + 1), pos);
  }
  // A keeper or no position shows in the middle, row 13, column 8.
  int x = 0, y = 0, mx = 0, my = 0;
  Spieler_Edit_Zelle(SP_POSITION_TORWART, &x, &y);
  Spieler_Edit_Zelle(13 * 17 + 8, &mx, &my);
  EXPECT_EQ(x, mx);
  EXPECT_EQ(y, my);
  Spieler_Edit_Zelle(-1, &x, &y);
  EXPECT_EQ(x, mx);
  // Outside the pitch: the nearest cell.
  const Panel_Rechteck feld = Spieler_Edit_Platz(SPEDIT_FELD);
  // Both axes are held to the pitch separately: too far left and up gives row 0, column 0, too far
  // right and down row 26, column 16, which is 458.
  EXPECT_EQ(Spieler_Edit_Position_Bei(feld.x - 30, feld.y - 30), 0);
  EXPECT_EQ(Spieler_Edit_Position_Bei(feld.x + 500, feld.y + 500), 26 * 17 + 16);
}

// The tests compare against these values: face 4660, skin colour 2 and the name "Brems". GRAFIK_NR
// 17 is the number the picture file goes by.
const std::string kSpieler =
    "LETZTER_SPIELER 0\r\nNEUER_SPIELER\r\nNUMMER 0\r\nNAME \"Brems\"\r\nVORNAME \"Ole\"\r\nGRAFIK_NR 17\r\n"
    "GROESSE 191\r\nALTER 29\r\nLIEBLINGSPOS 12,8\r\nRUECKENNUMMER 7\r\nGESICHT 4660\r\nHAUTFARBE 2\r\n"
    "HAARFARBE 3\r\nKRAFT 500\r\n";

class SpielerEdit : public konfig::KonfigOrdner {
 protected:
  void SetUp() override {
    KonfigOrdner::SetUp();
    datei(0, "spieler.cfg", kSpieler);
    // A fatal failure in SetUp keeps the test body from running, so no test works on a player that
    // was not loaded.
    ASSERT_EQ(Spieler(0), 1);
    // Picture number 17 filled up to four digits; bild_schreiben writes under the same number.
    datei_pfad = ordner + "/0017.rpb";
  }
  // A 36 x 41 picture of one colour as the player's own picture.
  void bild_schreiben(Farbe_16 farbe) {
    Bitmap* b = Bitmap_Anlegen(SPIELER_GESICHT_BREITE, SPIELER_GESICHT_HOEHE, 16);
    ASSERT_NE(b, nullptr);
    Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, farbe);
    ASSERT_EQ(Pic_User_Bild_Schreiben(17, b, PIC_SPIELER), 1);
    Bitmap_Befreien(b);
  }
  // Values are stored signed; the face is handled unsigned here for its bit operations and cast
  // back when written.
  uint32_t gesicht() const { return static_cast<uint32_t>(Spieler_Wert(SP_GESICHT, 0, 0, WERT_LESEN)); }
  std::string datei_pfad;
};

TEST_F(SpielerEdit, TheFaceTypeBringsItsHairColour) {
  // Indexed by the value of part 2, whose range 0 to 20 gives the 21 entries.
  const int haar[21] = {2, 3, 4, 4, 2, 2, 0, 4, 0, 1, 4, 1, 2, 4, 0, 1, 4, 4, 4, 4, 4};
  for (int typ = 0; typ <= 20; ++typ) {
    Spieler_Wert(SP_GESICHT, 0, static_cast<int32_t>(mit_teil(gesicht(), 2, typ)), WERT_SCHREIBEN);
    Spieler_Gesicht_Klasse(0, 0);
    EXPECT_EQ(Spieler_Wert(SP_HAARFARBE, 0, 0, WERT_LESEN), haar[typ]) << typ;
  }
}

TEST_F(SpielerEdit, UndoPutsBackTheComposedFaceAndTheValues) {
  // Taken before the first change, since this is the state that undo returns to.
  const Spieler_Edit_Stand stand = Spieler_Edit_Merken(0);
  bild_schreiben(Grafik_Farbe_256(200, 0, 0));
  // The picture file and the face's bit are set separately, so undo has both to take back.
  Spieler_Wert(SP_GESICHT, 0, static_cast<int32_t>(gesicht() | SPIELER_GESICHT_USER_BILD), WERT_SCHREIBEN);
  Spieler_Wert(SP_HAUTFARBE, 0, 5, WERT_SCHREIBEN);
  Spieler_Wert(SP_LIEBLINGSPOS, 0, SP_POSITION_TORWART, WERT_SCHREIBEN);
  Spieler_String(SP_NAME, 0, "Anders", WERT_SCHREIBEN);
  Spieler_Edit_Zuruecknehmen(stand);
  EXPECT_EQ(gesicht(), 4660u);
  EXPECT_EQ(Spieler_Wert(SP_HAUTFARBE, 0, 0, WERT_LESEN), 2);
  // Compared with the remembered position, as the file gives it as a pair, "12,8", and not as a
  // cell number.
  EXPECT_EQ(Spieler_Wert(SP_LIEBLINGSPOS, 0, 0, WERT_LESEN), stand.position);
  EXPECT_STREQ(Spieler_String(SP_NAME, 0, nullptr, WERT_LESEN), "Brems");
  // The imported picture is gone again.
  EXPECT_FALSE(std::filesystem::exists(datei_pfad));
}

// Here the own picture exists before the state is remembered. The face value alone could not bring
// it back, because the file is first overwritten and then deleted.
TEST_F(SpielerEdit, UndoRestoresTheOwnPictureFromItsBackup) {
  bild_schreiben(Grafik_Farbe_256(0, 0, 200));
  Spieler_Wert(SP_GESICHT, 0, static_cast<int32_t>(gesicht() | SPIELER_GESICHT_USER_BILD), WERT_SCHREIBEN);
  const std::string vorher = testhilfe::datei_lesen(datei_pfad);
  // An empty read would let the comparison after the undo pass without a picture.
  ASSERT_FALSE(vorher.empty());
  const Spieler_Edit_Stand stand = Spieler_Edit_Merken(0);
  // Another import over it, then back to a composed face, which deletes it.
  bild_schreiben(Grafik_Farbe_256(0, 200, 0));
  EXPECT_NE(testhilfe::datei_lesen(datei_pfad), vorher);
  Spieler_Edit_Standard_Bild(0);
  EXPECT_FALSE(std::filesystem::exists(datei_pfad));
  EXPECT_EQ(gesicht() & SPIELER_GESICHT_USER_BILD, 0u);
  Spieler_Edit_Zuruecknehmen(stand);
  EXPECT_EQ(testhilfe::datei_lesen(datei_pfad), vorher);
  EXPECT_NE(gesicht() & SPIELER_GESICHT_USER_BILD, 0u);
}

// The file named is never created, so the import has to report failure before it sets the picture
// bit or writes a picture.
TEST_F(SpielerEdit, AFailedImportLeavesTheLook) {
  EXPECT_FALSE(Spieler_Edit_Bild_Importieren(0, (ordner + "/fehlt.pcx").c_str()));
  EXPECT_EQ(gesicht(), 4660u);
  EXPECT_FALSE(std::filesystem::exists(datei_pfad));
}

}  // namespace
