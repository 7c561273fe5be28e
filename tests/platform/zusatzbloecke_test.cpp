/*
 * Checks that the extra blocks of a save game survive the way into a file and back, and that
 * oversized or damaged ones do not spoil what is read after them. In the fixture, speichern writes
 * the blocks now held and returns the file's bytes, while laden puts given bytes under the same
 * path and loads them, so a test can build or alter a file in memory. The blocks are held by the
 * module, not by the fixture, and last until Zusatzbloecke_Freigeben drops them.
 */
#include "platform/zusatzbloecke.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/disk.h"
#include "platform/le_bytes.h"
#include "support/umgebung.h"

namespace {

using Bytes = std::vector<uint8_t>;

class Zusatzbloecke : public ::testing::Test {
 protected:
  void SetUp() override { pfad = testhilfe::temp_ordner("zusatz") + "/abschnitt.bin"; }
  // Blocks left over from one test would otherwise still be held when the next one saves.
  void TearDown() override { Zusatzbloecke_Freigeben(); }

  // The section as the save game holds it, with `danach` as the next section's bytes.
  Bytes speichern(const Bytes& danach = {}) {
    Disk_Datei* d = Disk_Datei_Oeffnen_Schreiben(pfad.c_str());
    EXPECT_TRUE(Zusatzbloecke_Speichern(d));
    Disk_Block_Schreiben(d, danach.data(), uint32_t(danach.size()));
    Disk_Datei_Schliessen(d);
    const std::string s = testhilfe::datei_lesen(pfad);
    return Bytes(s.begin(), s.end());
  }
  // Loads the section from `datei` and reads `danach` bytes of the next section.
  bool laden(const Bytes& datei, Bytes* danach = nullptr) {
    EXPECT_TRUE(Disk_Datei_Schreiben(pfad.c_str(), datei.data(), uint32_t(datei.size())));
    Disk_Datei* d = Disk_Datei_Oeffnen_Lesen(pfad.c_str());
    const bool ok = Zusatzbloecke_Laden(d);
    // The caller's buffer sets how many bytes are read; they come out right only if the loader
    // stopped exactly at the section's end.
    if (ok && danach) {
      EXPECT_TRUE(Disk_Block_Lesen(d, danach->data(), uint32_t(danach->size())));
    }
    Disk_Datei_Schliessen(d);
    return ok;
  }
  std::string pfad;
};

TEST_F(Zusatzbloecke, EmptySectionIsTheBareRecordAndLoadsNothing) {
  const Bytes datei = speichern();
  EXPECT_EQ(datei, Bytes(ZUSATZBLOECKE_SATZ, 0));
  ASSERT_TRUE(laden(datei));
  for (int b = 0; b < ZUSATZBLOECKE; ++b) {
    // Starting at 1 shows that the call itself writes the 0, even when there is no block.
    uint32_t groesse = 1;
    EXPECT_EQ(Zusatzblock_Daten(b, &groesse), nullptr);
    EXPECT_EQ(groesse, 0u);
  }
}

TEST_F(Zusatzbloecke, BlocksFollowTheRecordInTheOrderABCDAndComeBack) {
  const Bytes a = {1, 2, 3}, d = {9, 8, 7, 6, 5};
  // D is set before A, so the order in the file cannot come from the order of setting.
  ASSERT_TRUE(Zusatzblock_Setzen(ZUSATZBLOCK_D, d.data(), uint32_t(d.size())));
  ASSERT_TRUE(Zusatzblock_Setzen(ZUSATZBLOCK_A, a.data(), uint32_t(a.size())));
  const Bytes datei = speichern({0x55});

  // After the 68 bytes of the record, A fills 68 to 70, D fills 71 to 75, and the next section's
  // byte stands at 76.
  ASSERT_EQ(datei.size(), ZUSATZBLOECKE_SATZ + a.size() + d.size() + 1);
  EXPECT_EQ(Le32_Lesen(&datei[16]), d.size());  // D's size leads the four
  EXPECT_EQ(Le32_Lesen(&datei[20]), a.size());
  EXPECT_EQ(Le32_Lesen(&datei[24]), 0u);
  EXPECT_EQ(Bytes(datei.begin() + 68, datei.begin() + 71), a);
  EXPECT_EQ(Bytes(datei.begin() + 71, datei.begin() + 76), d);
  for (int off : {52, 56, 60, 64}) EXPECT_EQ(Le32_Lesen(&datei[off]), 0u) << "address at " << off;

  // With the blocks dropped first, what is found afterwards must have come from the file.
  Zusatzbloecke_Freigeben();
  Bytes danach(1);
  ASSERT_TRUE(laden(datei, &danach));
  EXPECT_EQ(danach[0], 0x55);
  uint32_t groesse = 0;
  const auto* geladen = static_cast<const uint8_t*>(Zusatzblock_Daten(ZUSATZBLOCK_D, &groesse));
  ASSERT_EQ(groesse, d.size());
  EXPECT_EQ(Bytes(geladen, geladen + groesse), d);
  EXPECT_EQ(Zusatzblock_Daten(ZUSATZBLOCK_B, nullptr), nullptr);
}

// A block that cannot be held is stepped over: the next block and the next
// section are still read from their own bytes.
TEST_F(Zusatzbloecke, ABlockThatCannotBeHeldIsSkippedNotMisread) {
  Bytes datei(ZUSATZBLOECKE_SATZ, 0);
  const uint32_t gross = ZUSATZBLOCK_MAX_GROESSE + 1;
  Le32_Schreiben(&datei[24], gross);  // B
  Le32_Schreiben(&datei[28], 2);      // C
  // B's bytes are all there, one more than can be held. A loader that did not step over them would
  // hand out 0xEE as C.
  datei.resize(datei.size() + gross, 0xEE);
  datei.push_back(0x11), datei.push_back(0x22);  // C
  datei.push_back(0x77);                         // the next section

  Bytes danach(1);
  ASSERT_TRUE(laden(datei, &danach));
  EXPECT_EQ(danach[0], 0x77);
  uint32_t groesse = 1;
  EXPECT_EQ(Zusatzblock_Daten(ZUSATZBLOCK_B, &groesse), nullptr);
  EXPECT_EQ(groesse, 0u);
  const auto* c = static_cast<const uint8_t*>(Zusatzblock_Daten(ZUSATZBLOCK_C, &groesse));
  ASSERT_EQ(groesse, 2u);
  EXPECT_EQ(c[0], 0x11);
  EXPECT_EQ(c[1], 0x22);
}

TEST_F(Zusatzbloecke, DamagedSizesFailWithoutKeepingBlocks) {
  Bytes zu_gross(ZUSATZBLOECKE_SATZ, 0);
  // A claims nearly 4 GB, but the file ends with the record.
  Le32_Schreiben(&zu_gross[20], 0xFFFFFFF0u);
  EXPECT_FALSE(laden(zu_gross));

  // A is complete with 1 to 4, while C has only the 5 of its four bytes. A could be read, yet the
  // failed load must not leave it held.
  Bytes abgeschnitten(ZUSATZBLOECKE_SATZ, 0);
  Le32_Schreiben(&abgeschnitten[20], 4);
  Le32_Schreiben(&abgeschnitten[28], 4);
  abgeschnitten.insert(abgeschnitten.end(), {1, 2, 3, 4, 5});  // C is cut short
  EXPECT_FALSE(laden(abgeschnitten));
  EXPECT_EQ(Zusatzblock_Daten(ZUSATZBLOCK_A, nullptr), nullptr);

  EXPECT_FALSE(Zusatzbloecke_Speichern(nullptr));
  EXPECT_FALSE(Zusatzbloecke_Laden(nullptr));
}

}  // namespace
