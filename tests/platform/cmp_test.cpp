/*
 * Tests the byte and bit streams under the packers, on memory blocks and on files, and the
 * dispatch that picks a packing method by number. A stream is opened, read or written, and then
 * closed, and the close matters for output because it writes the last started byte. Failures are
 * checked twice: by the return value or the stream's fehler flag, and by the printed text that
 * ausgabe_von captures.
 */
#include "platform/cmp.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "host/host.h"
#include "packer_hilfe.h"
#include "support/umgebung.h"

namespace {

using packer_test::ausgabe_von;

TEST(DataStream, MemoryInputGivesItsBytesThenMinusOne) {
  uint8_t daten[3] = {7, 0, 255};
  DataStream* ein = OpenInPutData(CMP_IO_MODE_MEMORY, nullptr, daten, 3);
  ASSERT_NE(ein, nullptr);
  EXPECT_EQ(GetByte(ein), 7);
  EXPECT_EQ(GetByte(ein), 0);
  // The byte 255 must stay distinct from the end mark -1, so the result must not be narrowed to a
  // byte before the comparison. The end can be asked for repeatedly.
  EXPECT_EQ(GetByte(ein), 255);
  EXPECT_EQ(GetByte(ein), -1);
  EXPECT_EQ(GetByte(ein), -1);
  CloseInPutData(ein, 1);
}

TEST(DataStream, BitsArePackedMostSignificantFirstAndCloseWritesTheStartedByte) {
  uint8_t block[4] = {0xAA, 0xAA, 0xAA, 0xAA};
  DataStream* aus = OpenOutPutData(CMP_IO_MODE_MEMORY, nullptr, block, 4);
  ASSERT_NE(aus, nullptr);
  // The first eight bits, 1000 0000, complete byte 0 and move the position to 1. The ninth bit
  // waits in a started byte, which the close fills up with zeros to 0x80.
  PutBits(aus, 0x101, 9);  // 1 0000 0001
  EXPECT_EQ(aus->position, 1u);
  CloseOutPutData(aus, 1);
  EXPECT_EQ(block[0], 0x80);
  EXPECT_EQ(block[1], 0x80);
  EXPECT_EQ(block[2], 0xAA);

  // Mixed widths read back as written.
  std::vector<uint8_t> puffer(16);
  aus = OpenOutPutData(CMP_IO_MODE_MEMORY, nullptr, puffer.data(), 16);
  // Together these are 65 bits, so nine of the 16 bytes are used. The 32-bit value starts at bit
  // 31, which makes it straddle five bytes.
  const std::pair<uint32_t, int> felder[] = {{1, 1}, {0x5A5, 12}, {0, 3}, {0x7FFF, 15}, {0xDEADBEEF, 32}, {3, 2}};
  for (auto [wert, anzahl] : felder) PutBits(aus, wert, anzahl);
  CloseOutPutData(aus, 1);
  DataStream* ein = OpenInPutData(CMP_IO_MODE_MEMORY, nullptr, puffer.data(), 16);
  for (auto [wert, anzahl] : felder) EXPECT_EQ(GetBits(ein, anzahl), wert) << anzahl;
  EXPECT_FALSE(ein->fehler);
  CloseInPutData(ein, 1);
}

TEST(DataStream, ReadingPastTheEndAndWritingPastTheBlockAreReportedAndFlagged) {
  uint8_t daten[1] = {0xFF};
  DataStream* ein = OpenInPutData(CMP_IO_MODE_MEMORY, nullptr, daten, 1);
  EXPECT_EQ(GetBits(ein, 8), 0xFFu);
  EXPECT_FALSE(ein->fehler);
  // Starts at 1 so that the 0 checked below must come from the failed read.
  uint32_t wert = 1;
  EXPECT_EQ(ausgabe_von([&] { wert = GetBits(ein, 8); }), "Fehler bei Auslesen des ptrs\n");
  EXPECT_EQ(wert, 0u);
  EXPECT_TRUE(ein->fehler);
  CloseInPutData(ein, 1);

  uint8_t block[1] = {0};
  DataStream* aus = OpenOutPutData(CMP_IO_MODE_MEMORY, nullptr, block, 1);
  // This byte fills the block exactly and is no error yet. The next one is refused and must not
  // overwrite it.
  PutByte(1, aus);
  EXPECT_FALSE(aus->fehler);
  // The message keeps its umlaut as the DOS code page byte 0x9A.
  EXPECT_EQ(ausgabe_von([&] { PutByte(2, aus); }),
            "Fehler: ptr \x9A"
            "berlauf\n");
  EXPECT_TRUE(aus->fehler);
  EXPECT_EQ(block[0], 1);
  CloseOutPutData(aus, 1);
}

TEST(DataStream, RefusedOpensSayWhy) {
  uint8_t daten[2] = {};
  struct Fall {
    const char* name;
    int32_t modus;
    uint32_t groesse;
    const char* meldung;
  } faelle[] = {
      // This one text is in the Windows code page (0xE4), the others in the DOS one.
      {nullptr, CMP_IO_MODE_MEMORY, 0, "OpenInPutData: Falsche L\xE4nge\n"},
      {nullptr, 5, 2,
       "Fehler beim \x99"
       "ffnen des DataStreams (Unbekannter CMP_IO_MODE ?)\n"},
  };
  for (const Fall& f : faelle) {
    // A pointer that is not null beforehand proves that the refused open really returned null.
    DataStream* s = reinterpret_cast<DataStream*>(1);
    EXPECT_EQ(ausgabe_von([&] { s = OpenInPutData(f.modus, f.name, daten, f.groesse); }), f.meldung);
    EXPECT_EQ(s, nullptr);
  }
  EXPECT_EQ(ausgabe_von([] { EXPECT_EQ(OpenInPutData(CMP_IO_MODE_MEMORY, nullptr, nullptr, 4), nullptr); }),
            "Kein Filename\n");
  // The literal is split after \x99 because the following f is a hex digit and would be taken into
  // the escape.
  EXPECT_EQ(ausgabe_von([] { EXPECT_EQ(OpenOutPutData(9, nullptr, nullptr, 4), nullptr); }),
            "Fehler beim \x99"
            "ffnen des DataStreams (Unbekannter CMP_IO_MODE ?)\n");
}

TEST(DataStream, FilesAreWrittenAndReadWholeIntoMemory) {
  const std::string ordner = testhilfe::temp_ordner("cmp_dateien");
  const std::string pfad = ordner + "/strom.bin";
  DataStream* aus = OpenOutPutData(CMP_IO_MODE_FILE, pfad.c_str(), nullptr, 0);
  ASSERT_NE(aus, nullptr);
  PutByte('V', aus);
  // Nine one bits give 0xFF and a single leftover bit, which is padded to 0x80.
  PutBits(aus, 0x1FF, 9);  // the started byte reaches the file at the close
  CloseOutPutData(aus, 0);
  EXPECT_EQ(testhilfe::datei_lesen(pfad), std::string("V\xFF\x80", 3));

  // Memory mode with a file name and no block loads the whole file, and the length comes from the
  // file although 0 is passed.
  DataStream* ein = OpenInPutData(CMP_IO_MODE_MEMORY, pfad.c_str(), nullptr, 0);
  ASSERT_NE(ein, nullptr);
  EXPECT_EQ(ein->laenge, 3u);
  EXPECT_EQ(GetByte(ein), 'V');
  CloseInPutData(ein, 0);

  // With a block of the caller's the file has to fit: three bytes into two are refused, and the
  // message names both sizes.
  uint8_t klein[2];
  std::string text;
  text = ausgabe_von([&] { EXPECT_EQ(OpenInPutData(CMP_IO_MODE_MEMORY, pfad.c_str(), klein, 2), nullptr); });
  EXPECT_EQ(text, "File " + pfad +
                      ": Filel\x84nge: 3 Memorygr\x94\xE1"
                      "e 2 \n");

  const std::string leer = ordner + "/leer.bin";
  // Opening for writing and closing at once leaves a file of zero bytes.
  std::fclose(std::fopen(leer.c_str(), "wb"));
  text = ausgabe_von([&] { EXPECT_EQ(OpenInPutData(CMP_IO_MODE_MEMORY, leer.c_str(), nullptr, 0), nullptr); });
  EXPECT_EQ(text, "Invalid File " + leer + " (L\x84nge<=0 ?)\n");

  const std::string fehlt = ordner + "/fehlt.bin";
  text = ausgabe_von([&] { EXPECT_EQ(OpenInPutData(CMP_IO_MODE_FILE, fehlt.c_str(), nullptr, 0), nullptr); });
  EXPECT_EQ(text,
            "Fehler beim \x99"
            "ffnen des DataStreams " +
                fehlt + " (Schreibfehler ?)\n");
}

TEST(CmpDispatch, UnknownMethodLeavesTheOutputUntouched) {
  uint8_t daten[2] = {1, 2};
  uint8_t block[4] = {9, 9, 9, 9};
  DataStream* ein = OpenInPutData(CMP_IO_MODE_MEMORY, nullptr, daten, 2);
  DataStream* aus = OpenOutPutData(CMP_IO_MODE_MEMORY, nullptr, block, 4);
  EXPECT_EQ(CMP_Unpack(ein, aus, 7), -1);
  EXPECT_EQ(CMP_Pack(ein, aus, 0), -1);
  EXPECT_EQ(aus->position, 0u);
  CloseOutPutData(aus, 1);
  CloseInPutData(ein, 1);
  // The 9s would show output from either call, even if the position had been left at 0.
  for (uint8_t b : block) EXPECT_EQ(b, 9);
}

}  // namespace
