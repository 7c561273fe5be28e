// The club editor: its controls, texts cut to what the team file keeps, kit
// colours written part by part, a crest of the user's own and "Undo" putting
// back everything, the own crest from its backup; and an edited club written
// to a team file and read back as it was edited.
#include "setup/eingang_verein_edit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "graphics/bitmap.h"
#include "graphics/bitmap_formen.h"
#include "graphics/pic.h"
#include "model/konfig_ordner.h"
#include "records/team.h"
#include "records/team_config.h"
#include "records/wert_zugriff.h"
#include "setup/convert.h"
#include "support/umgebung.h"

namespace {

// The file holds a country with a national team, a second country to switch the nation to, the
// club under edit and the transfer market. GRAFIK_NR 12 decides the name of the club's crest file,
// and LETZTES_TEAM gives the highest number, not the count.
const std::string kTeams =
    "LETZTES_TEAM 3\r\n"
    "NEUES_TEAM\r\nNUMMER 0\r\nNAME \"Deutschland\"\r\nKURZNAME \"Deutschl\"\r\nNATIONALTEAM\r\nLANDNAME\r\n"
    "NATION \"Deutschland\"\r\n"
    "NEUES_TEAM\r\nNUMMER 1\r\nNAME \"Atlantis\"\r\nKURZNAME \"Atlantis\"\r\nNATIONALTEAM\r\nLANDNAME\r\n"
    "NEUES_TEAM\r\nNUMMER 2\r\nNAME \"FC Nordheim\"\r\nKURZNAME \"Nordheim\"\r\nNATION \"Deutschland\"\r\n"
    "GRAFIK_NR 12\r\nSTADION_NAME \"Nordkampfbahn\"\r\nSTADT \"Nordheim\"\r\n"
    "STADION_SITZPL 12000\r\nSTADION_STEHPL 5000\r\nF_TRIKOT_SPIELER 200,10,10\r\nF_HOSE_SPIELER 250,250,250\r\n"
    "NEUES_TEAM\r\nNUMMER 3\r\nNAME \"TRANSFERMARKT\"\r\n";

// This must match the NUMMER of FC Nordheim in the team file above.
constexpr int kVerein = 2;

// The fixture loads the small team file from the test's own folder and gives the tests short ways
// to write a crest, read the status bits and read a kit colour.
class VereinEdit : public konfig::KonfigOrdner {
 protected:
  void SetUp() override {
    KonfigOrdner::SetUp();
    // Crests go to the same folder as the configuration, so a test can check the file directly.
    std::snprintf(App_Pfade.wappen, sizeof App_Pfade.wappen, "%s", ordner.c_str());
    datei(0, "team.cfg", kTeams);
    ASSERT_EQ(Team(0), 1);
    // The file name is GRAFIK_NR 12 padded to four digits.
    datei_pfad = ordner + "/0012.rpb";
  }
  // A 40 x 40 crest of one colour as the club's own.
  void wappen_schreiben(Farbe_16 farbe) {
    Bitmap* b = Bitmap_Anlegen(40, 40, 16);
    ASSERT_NE(b, nullptr);
    Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, farbe);
    ASSERT_EQ(Pic_User_Bild_Schreiben(12, b, PIC_WAPPEN), 1);
    Bitmap_Befreien(b);
    // An own crest consists of the picture file and this status bit, and the helper sets both.
    // WERT_BITS_SETZEN adds the bit and leaves the other status bits alone.
    Team_Wert(TEAM_STATUS, kVerein, TEAM_STATUS_EIGENES_WAPPEN, WERT_BITS_SETZEN);
  }
  static int32_t status() { return Team_Wert(TEAM_STATUS, kVerein, 0, WERT_LESEN); }
  // Joining the three channels into one text such as "200,10,10" lets a single comparison cover a
  // whole colour.
  static std::string farbe(int teil) {
    int r = 0, g = 0, b = 0;
    Verein_Edit_Farbe(kVerein, teil, &r, &g, &b);
    return std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b);
  }
  std::string datei_pfad;
};

// This is a plain TEST without the fixture, as the layout and the hit test need no team data.
TEST(VereinEditKnoepfe, CrestSourcesShowWithTheCrestTheyBelongTo) {
  struct Fall {
    int knopf;
    bool eigenes, clipboard;
    int erwartet;
  };
  const Fall faelle[] = {{VEDIT_CLIPBOARD, false, false, -1},
                         {VEDIT_CLIPBOARD, false, true, VEDIT_CLIPBOARD},
                         {VEDIT_STANDARD, false, false, -1},
                         {VEDIT_STANDARD, true, false, VEDIT_STANDARD},
                         {VEDIT_PCX, false, false, VEDIT_PCX},
                         {VEDIT_NATION, false, false, VEDIT_NATION},
                         {VEDIT_TEIL + 9, false, false, VEDIT_TEIL + 9},
                         {VEDIT_FERTIG, true, true, VEDIT_FERTIG}};
  for (const Fall& f : faelle) {
    const Panel_Rechteck r = Verein_Edit_Platz(f.knopf);
    // The last pixel inside the control is probed. For the first text row, at x 68 and y 54 with
    // 100 x 14, that is 167, 67. A control that is not shown gives -1.
    EXPECT_EQ(Verein_Edit_Knopf_Bei(r.x + r.breite - 1, r.y + r.hoehe - 1, f.eigenes, f.clipboard), f.erwartet)
        << f.knopf;
  }
  // The five text rows stand 16 pixels apart at x 68, 100 x 14 each.
  for (int z = 0; z < 5; ++z) {
    const Panel_Rechteck r = Verein_Edit_Platz(VEDIT_NAME + z);
    EXPECT_EQ(r.x, 68);
    EXPECT_EQ(r.y, 54 + 16 * z);
    EXPECT_EQ(r.breite, 100);
    EXPECT_EQ(r.hoehe, 14);
  }
  // Controls do not overlap: every corner belongs to its own control.
  for (int k = 0; k < VEDIT_KNOEPFE; ++k) {
    const Panel_Rechteck r = Verein_Edit_Platz(k);
    // Both flags are true so that the clipboard and standard controls count as shown too. If
    // another control covered this corner, its number could come back instead of k.
    EXPECT_EQ(Verein_Edit_Knopf_Bei(r.x, r.y, true, true), k);
    EXPECT_LE(r.x + r.breite, VEREIN_EDIT_BREITE);
    EXPECT_LE(r.y + r.hoehe, VEREIN_EDIT_HOEHE);
  }
}

TEST_F(VereinEdit, TextsAreCutToWhatTheTeamFileKeeps) {
  // Sixty characters exceed every limit below, so each text has to be cut.
  const std::string lang(60, 'x');
  const int knoepfe[4] = {VEDIT_NAME, VEDIT_KURZNAME, VEDIT_STADION, VEDIT_STADT};
  const std::size_t laengen[4] = {23, 9, 29, 15};  // the city's record holds 15 characters
  for (int k = 0; k < 4; ++k) {
    Verein_Edit_Text_Setzen(kVerein, knoepfe[k], lang.c_str());
    EXPECT_EQ(Verein_Edit_Text(kVerein, knoepfe[k]), std::string(laengen[k], 'x')) << knoepfe[k];
  }
}

TEST_F(VereinEdit, AColourChangesOnlyItsKitPart) {
  const std::string hose = farbe(3);
  // Blue 300 is limited to 255, while 10 and 20 are in range and stay.
  Verein_Edit_Farbe_Setzen(kVerein, 0, 10, 20, 300);
  EXPECT_EQ(farbe(0), "10,20,255");
  EXPECT_EQ(farbe(3), hose);
  // A part outside the ten is refused.
  Verein_Edit_Farbe_Setzen(kVerein, 10, 1, 2, 3);
  Verein_Edit_Farbe_Setzen(kVerein, -1, 1, 2, 3);
  EXPECT_EQ(farbe(0), "10,20,255");
  // Each kit set shows its own shirt and shorts, the goalkeeper's always.
  for (int s = 0; s < 3; ++s) {
    const Verein_Edit_Satz t = Verein_Edit_Satz_Teile(s);
    EXPECT_EQ(t.trikot, s);
    EXPECT_EQ(t.hose, 3 + s);
    EXPECT_EQ(t.torwart_trikot, 8);
    EXPECT_EQ(t.torwart_hose, 9);
  }
}

TEST_F(VereinEdit, UndoPutsBackTextsNationColoursAndTheDeliveredCrest) {
  // The state has to be taken before the first edit, because undo restores exactly what it holds.
  // Here the club has no crest of its own yet, so undo must remove the new file and clear the bit.
  const Verein_Edit_Stand stand = Verein_Edit_Merken(kVerein);
  const std::string trikot = farbe(0);
  Verein_Edit_Text_Setzen(kVerein, VEDIT_NAME, "Anders");
  Verein_Edit_Text_Setzen(kVerein, VEDIT_STADION, "Neubau");
  // Nation 1 is Atlantis; undo has to bring back 0, Deutschland.
  Team_Wert(TEAM_NATION, kVerein, 1, WERT_SCHREIBEN);
  Verein_Edit_Farbe_Setzen(kVerein, 0, 1, 2, 3);
  wappen_schreiben(Grafik_Farbe_256(200, 0, 0));
  Verein_Edit_Zuruecknehmen(stand);
  EXPECT_EQ(Verein_Edit_Text(kVerein, VEDIT_NAME), "FC Nordheim");
  EXPECT_EQ(Verein_Edit_Text(kVerein, VEDIT_STADION), "Nordkampfbahn");
  EXPECT_EQ(Team_Wert(TEAM_NATION, kVerein, 0, WERT_LESEN), 0);
  EXPECT_EQ(farbe(0), trikot);
  EXPECT_EQ(status() & TEAM_STATUS_EIGENES_WAPPEN, 0);
  // The imported crest is gone again.
  EXPECT_FALSE(std::filesystem::exists(datei_pfad));
}

TEST_F(VereinEdit, UndoRestoresTheOwnCrestFromItsBackup) {
  wappen_schreiben(Grafik_Farbe_256(0, 0, 200));
  const std::string vorher = testhilfe::datei_lesen(datei_pfad);
  // An empty reading here would let the final comparison pass on two empty texts.
  ASSERT_FALSE(vorher.empty());
  const Verein_Edit_Stand stand = Verein_Edit_Merken(kVerein);
  // Another crest over it, then back to the delivered one, which deletes it.
  wappen_schreiben(Grafik_Farbe_256(0, 200, 0));
  EXPECT_NE(testhilfe::datei_lesen(datei_pfad), vorher);
  Verein_Edit_Standard_Wappen(kVerein);
  EXPECT_FALSE(std::filesystem::exists(datei_pfad));
  EXPECT_EQ(status() & TEAM_STATUS_EIGENES_WAPPEN, 0);
  Verein_Edit_Zuruecknehmen(stand);
  EXPECT_EQ(testhilfe::datei_lesen(datei_pfad), vorher);
  EXPECT_NE(status() & TEAM_STATUS_EIGENES_WAPPEN, 0);
}

TEST_F(VereinEdit, AFailedImportLeavesTheCrest) {
  // Nothing creates this file, so the import must fail without setting the status bit or leaving a
  // crest file behind.
  EXPECT_FALSE(Verein_Edit_Wappen_Importieren(kVerein, (ordner + "/fehlt.pcx").c_str()));
  EXPECT_EQ(status() & TEAM_STATUS_EIGENES_WAPPEN, 0);
  EXPECT_FALSE(std::filesystem::exists(datei_pfad));
}

TEST_F(VereinEdit, AnEditedClubIsWrittenAndReadBackAsEdited) {
  Verein_Edit_Text_Setzen(kVerein, VEDIT_NAME, "FC Nordheim 09");
  // At nine characters this exactly fills the short name's limit, so it must survive uncut.
  Verein_Edit_Text_Setzen(kVerein, VEDIT_KURZNAME, "Nordh. 09");
  Verein_Edit_Text_Setzen(kVerein, VEDIT_STADION, "Am Nordwall");
  Verein_Edit_Text_Setzen(kVerein, VEDIT_STADT, "Nordstadt");
  Verein_Edit_Farbe_Setzen(kVerein, 8, 30, 160, 40);
  // The club is saved as set 1, while the fixture loaded set 0, so the original file cannot supply
  // the edited values.
  ASSERT_TRUE(Convert_Team_Config_Speichern(1, "bearbeitet", false));
  // The records are released before reading again, so the values checked below come from the
  // written file and not from memory.
  Team_Freigeben(1);
  Team_Config_Array_Freigeben();
  ASSERT_EQ(Team(1), 1);
  EXPECT_EQ(Verein_Edit_Text(kVerein, VEDIT_NAME), "FC Nordheim 09");
  EXPECT_EQ(Verein_Edit_Text(kVerein, VEDIT_KURZNAME), "Nordh. 09");
  EXPECT_EQ(Verein_Edit_Text(kVerein, VEDIT_STADION), "Am Nordwall");
  EXPECT_EQ(Verein_Edit_Text(kVerein, VEDIT_STADT), "Nordstadt");
  EXPECT_EQ(farbe(8), "30,160,40");
}

}  // namespace
