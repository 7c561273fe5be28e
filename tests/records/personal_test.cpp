/*
 * Drives the officials' module through a personal.cfg text and through its binary save block, then
 * checks what its counts, lists, lookups and rating texts answer. The module keeps one list shared
 * by the whole program, so the fixture starts it afresh before and after each test. Config text is
 * written and read in one step by the fixture, while two free helpers save the list to a file and
 * load it back. The error cases reuse the same fixture with one faulty text each.
 */
#include "records/personal.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "host/cp1252.h"
#include "model/konfig_ordner.h"
#include "platform/disk.h"

namespace {

// Declared ahead because the lookup test uses both helpers before their definitions further down.
std::string block_schreiben(const std::string& pfad);
bool block_lesen(const std::string& pfad);

using konfig::Fehlerfall;
using konfig::KonfigOrdner;

class Personal : public KonfigOrdner {
 protected:
  void SetUp() override {
    KonfigOrdner::SetUp();
    Personal_Init();
  }
  // Initialises instead of releasing, so that a test that released the module still leaves it
  // usable and empty for the next one.
  void TearDown() override {
    Personal_Init();
    KonfigOrdner::TearDown();
  }
  void laden(const std::string& inhalt) {
    datei(0, "personal.cfg", inhalt);
    Personal_Laden(0);
  }
};

// Ids follow the order of the records across both kinds: 1 is a referee, 2 an assistant, 3 a
// referee again. Several values lie outside their range on purpose: a name of 26 characters,
// HAERTE 9 and 0, and LAND 70000.
const std::string kBeispiel =
    "INFOTEXT \"Unparteiische\"\r\n"
    "NEUER_PERSONAL_TYP\r\nSCHIEDSRICHTER\r\nNAME \"Holger Brendtkemannsberger\"\r\nHAERTE 9\r\n"
    "AUFMERKSAMKEIT 3\r\nLAND 70000\r\n"
    "NEUER_PERSONAL_TYP\r\nNAME \"vor der Art\"\r\nASSISTENT\r\nSCHIEDSRICHTER\r\nLAND 1\r\nNAME \"Ole Dornwald\"\r\n"
    "NEUER_PERSONAL_TYP\r\nSCHIEDSRICHTER\r\nNAME \"Iker Galedo\"\r\nHAERTE 0\r\nAUFMERKSAMKEIT 6\r\n";

TEST_F(Personal, RecordsAreReadWithTheirClampsAndLookedUpByKindAndId) {
  laden(kBeispiel);
  EXPECT_FALSE(requester_gezeigt());
  EXPECT_TRUE(geloggt("PERSONAL AUSGELESEN !\n"));
  EXPECT_EQ(Personal_Anzahl(PERSONAL_SCHIEDSRICHTER), 2);
  EXPECT_EQ(Personal_Anzahl(PERSONAL_ASSISTENT), 1);
  int32_t ids[4] = {};
  // The result is the number of ids written, so a capacity of 1 gives 1 below although two
  // referees exist.
  ASSERT_EQ(Personal_Liste(PERSONAL_SCHIEDSRICHTER, ids, 4), 2);
  EXPECT_EQ(ids[0], 1);
  // The second referee has id 3, not 2, because the assistant between them used up a number.
  EXPECT_EQ(ids[1], 3);
  EXPECT_EQ(Personal_Liste(PERSONAL_SCHIEDSRICHTER, ids, 1), 1);

  const Personal_Werte* w = Personal_Get_Werte(PERSONAL_SCHIEDSRICHTER, 1);
  ASSERT_NE(w, nullptr);
  EXPECT_STREQ(w->name, "Holger Brendtkemannsberge");  // 25 characters
  EXPECT_EQ(w->haerte, 6);
  // 70000 is held at the largest 16-bit value; cut to 16 bits it would have become 4464.
  EXPECT_EQ(w->land, 65535u);
  EXPECT_EQ(Personal_Get_Werte(PERSONAL_SCHIEDSRICHTER, 3)->haerte, 1);

  // The first kind line decides; a name before it is dropped.
  EXPECT_EQ(Personal_Get_Werte(PERSONAL_SCHIEDSRICHTER, 2), nullptr);
  EXPECT_STREQ(Personal_Get_Name(PERSONAL_ASSISTENT, 2), "Ole Dornwald");
  EXPECT_EQ(Personal_Get_Werte(PERSONAL_ASSISTENT, 2)->land, 1u);
  // A name lookup gives a placeholder text where the lookup of the values gives null, both for an
  // id of the other kind and for an id nobody has.
  EXPECT_STREQ(Personal_Get_Name(PERSONAL_SCHIEDSRICHTER, 2), "unbekannt");
  EXPECT_STREQ(Personal_Get_Name(PERSONAL_SCHIEDSRICHTER, 99), "unbekannt");

  // The first argument picks the quality, 0 for strictness and 1 for attentiveness; the second is
  // the id. Referee 1 has strictness 6 after clamping and attentiveness 3, referee 3 has 1 and 6.
  // An assistant gets "nicht definiert", an unknown id the empty text.
  EXPECT_STREQ(Personal_Get_Bewertung_Text(1, 1), "recht aufmerksam");
  EXPECT_STREQ(Personal_Get_Bewertung_Text(0, 1), "pfeift alles ab");
  EXPECT_STREQ(Personal_Get_Bewertung_Text(0, 3), "nimmt's locker");
  EXPECT_STREQ(Personal_Get_Bewertung_Text(1, 3), "sieht alles");
  EXPECT_STREQ(Personal_Get_Bewertung_Text(0, 2), "nicht definiert");
  EXPECT_STREQ(Personal_Get_Bewertung_Text(0, 99), "");

  // Works on a copy, so the change can reach the list only through the setter.
  Personal_Werte neu = *Personal_Get_Werte(PERSONAL_SCHIEDSRICHTER, 3);
  neu.aufmerksamkeit = 2;
  EXPECT_TRUE(Personal_Set_Werte(PERSONAL_SCHIEDSRICHTER, 3, &neu));
  EXPECT_STREQ(Personal_Get_Bewertung_Text(1, 3), "übersieht einiges"_w);
  // Id 3 belongs to a referee, so writing it as an assistant is refused.
  EXPECT_FALSE(Personal_Set_Werte(PERSONAL_ASSISTENT, 3, &neu));
}

// The lookups answer from what the list holds now: after a change of values,
// a new file, a loaded block and a fresh start alike, never from an earlier state.
TEST_F(Personal, LookupsFollowEveryChangeOfTheList) {
  laden(kBeispiel);
  // Saved before any change, to be loaded at the end over a quite different list.
  const std::string block = block_schreiben(ordner + "/vorher.bin");
  ASSERT_NE(Personal_Get_Werte(PERSONAL_SCHIEDSRICHTER, 3), nullptr);

  Personal_Werte neu = *Personal_Get_Werte(PERSONAL_SCHIEDSRICHTER, 3);
  std::snprintf(neu.name, sizeof neu.name, "%s", "Neuer Name");
  neu.land = 7;
  ASSERT_TRUE(Personal_Set_Werte(PERSONAL_SCHIEDSRICHTER, 3, &neu));
  EXPECT_STREQ(Personal_Get_Werte(PERSONAL_SCHIEDSRICHTER, 3)->name, "Neuer Name");
  EXPECT_EQ(Personal_Get_Werte(PERSONAL_SCHIEDSRICHTER, 3)->land, 7u);

  // Another file: one assistant, and the referees' ids gone.
  Personal_Init();
  EXPECT_EQ(Personal_Anzahl(PERSONAL_SCHIEDSRICHTER), 0);
  EXPECT_EQ(Personal_Get_Werte(PERSONAL_SCHIEDSRICHTER, 1), nullptr);
  // The kinds are swapped against the first file: id 1 is now the assistant and id 2 the referee.
  // A lookup still answering from the old list would therefore find the wrong kind.
  laden(
      "NEUER_PERSONAL_TYP\r\nASSISTENT\r\nNAME \"Allein\"\r\n"
      "NEUER_PERSONAL_TYP\r\nSCHIEDSRICHTER\r\nNAME \"Zweiter\"\r\n");
  int32_t ids[4] = {};
  EXPECT_EQ(Personal_Liste(PERSONAL_SCHIEDSRICHTER, ids, 4), 1);
  EXPECT_EQ(ids[0], 2);
  EXPECT_EQ(Personal_Get_Werte(PERSONAL_SCHIEDSRICHTER, 1), nullptr);
  EXPECT_STREQ(Personal_Get_Werte(PERSONAL_ASSISTENT, 1)->name, "Allein");
  EXPECT_STREQ(Personal_Get_Werte(PERSONAL_SCHIEDSRICHTER, 2)->name, "Zweiter");

  // The block saved before: the first file's officials, as they were then.
  ASSERT_TRUE(block_lesen(ordner + "/vorher.bin"));
  EXPECT_EQ(Personal_Anzahl(PERSONAL_SCHIEDSRICHTER), 2);
  EXPECT_EQ(Personal_Anzahl(PERSONAL_ASSISTENT), 1);
  // Id 1 is a referee again, so the assistant "Allein" must be gone.
  EXPECT_EQ(Personal_Get_Werte(PERSONAL_ASSISTENT, 1), nullptr);
  EXPECT_STREQ(Personal_Get_Werte(PERSONAL_SCHIEDSRICHTER, 3)->name, "Iker Galedo");
  // Equal bytes show that the renaming of official 3 and the second file left no trace.
  EXPECT_EQ(block, block_schreiben(ordner + "/nachher.bin"));
}

class PersonalFehler : public Personal, public ::testing::WithParamInterface<Fehlerfall> {};

// Each case's text also holds a valid name for referee 1, which must arrive despite the faulty
// line.
TEST_P(PersonalFehler, ErrorsAreShownAndTheLineIsSkipped) {
  laden(GetParam().datei);
  EXPECT_TRUE(geloggt("Requester_Printf: " + GetParam().meldung)) << log();
  // Reading goes on after the error.
  EXPECT_STREQ(Personal_Get_Name(PERSONAL_SCHIEDSRICHTER, 1), "Nach dem Fehler");
}

const std::string kSchiri = "NEUER_PERSONAL_TYP\r\nSCHIEDSRICHTER\r\n";
const std::string kDanach = "NAME \"Nach dem Fehler\"\r\n";
// Starts with a space because the cases put the line number in brackets in front of it. The suffix
// converts the umlauts to the Windows code page the log uses.
const std::string k201 = " Syntax-Error in personal.cfg:\n - (201) Befehl für diese Personalart unzulässig! \n\n"_w;

INSTANTIATE_TEST_SUITE_P(
    Faelle, PersonalFehler,
    ::testing::Values(Fehlerfall{"NameVorDemErstenTyp", "NAME \"x\"\r\n" + kSchiri + kDanach, "[1]" + k201},
                      Fehlerfall{"UnbekanntVorDemErstenTyp", "\r\nPFEIFE 1\r\n" + kSchiri + kDanach, "[2]" + k201},
                      Fehlerfall{"HaerteFuerAssistent",
                                 kSchiri + kDanach + "NEUER_PERSONAL_TYP\r\nASSISTENT\r\nHAERTE 3\r\n", "[6]" + k201},
                      Fehlerfall{"UnbekannterBefehl", kSchiri + "PFEIFE 2\r\n" + kDanach,
                                 "[3] Syntax-Error in personal.cfg:\n - (101) Unbekannter Befehl (PFEIFE)\n\n"}),
    konfig::fall_name);

TEST_F(Personal, AMissingFileOrModuleGivesNeutralResults) {
  // No personal.cfg was written in this test, so loading finds nothing and only logs it.
  Personal_Laden(0);
  EXPECT_TRUE(geloggt("PERSONALCONFIG NICHT DA !\n"));
  EXPECT_EQ(Personal_Anzahl(PERSONAL_SCHIEDSRICHTER), 0);

  Personal_Freigeben();
  // Cleared so that the message looked for below can only come from the calls after the release.
  host::log_clear_captured();
  EXPECT_EQ(Personal_Anzahl(PERSONAL_ASSISTENT), 0);
  EXPECT_EQ(Personal_Get_Werte(PERSONAL_ASSISTENT, 1), nullptr);
  // Without the module the name is empty, not the "unbekannt" given for an unknown id.
  EXPECT_STREQ(Personal_Get_Name(PERSONAL_ASSISTENT, 1), "");
  EXPECT_TRUE(geloggt("Personal-Modul muß initialisiert werden"_w));
}

// Saves the current list to the path and returns the file's bytes for comparison. The check does
// not stop the test, so the file is still closed when writing fails.
std::string block_schreiben(const std::string& pfad) {
  Disk_Datei* d = Disk_Datei_Oeffnen_Schreiben(pfad.c_str());
  EXPECT_TRUE(Personal_Write_Bin_Block(d));
  Disk_Datei_Schliessen(d);
  return testhilfe::datei_lesen(pfad);
}

// Keeps the result until the file is closed, so a refused block leaves no open handle behind.
bool block_lesen(const std::string& pfad) {
  Disk_Datei* d = Disk_Datei_Oeffnen_Lesen(pfad.c_str());
  const bool ok = Personal_Read_Bin_Block(d);
  Disk_Datei_Schliessen(d);
  return ok;
}

TEST_F(Personal, TheSaveBlockRoundTripsByteForByteAndRefusesDamage) {
  laden(kBeispiel);
  const std::string a = ordner + "/a.bin", b = ordner + "/b.bin";
  const std::string erst = block_schreiben(a);
  // Releases the module first, so the block has to rebuild the list without help from what was
  // loaded.
  Personal_Freigeben();
  ASSERT_TRUE(block_lesen(a));
  EXPECT_EQ(block_schreiben(b), erst);
  EXPECT_STREQ(Personal_Get_Name(PERSONAL_ASSISTENT, 2), "Ole Dornwald");
  EXPECT_EQ(Personal_Get_Werte(PERSONAL_SCHIEDSRICHTER, 1)->aufmerksamkeit, 3);

  // An element whose size does not fit its kind would be read past its end.
  std::string kaputt = erst;
  // Only this byte differs from the block that has just loaded, so the refusal comes from the size
  // alone.
  kaputt[20] = 30;  // the first element's size field: header and 6 bytes
  Disk_Datei_Schreiben(a.c_str(), kaputt.data(), static_cast<uint32_t>(kaputt.size()));
  EXPECT_FALSE(block_lesen(a));
  // A refused block leaves the list empty, although the good block read before had put two
  // referees in it.
  EXPECT_EQ(Personal_Anzahl(PERSONAL_SCHIEDSRICHTER), 0);
}

}  // namespace
