/*
 * Exercises the tracking allocator through its counters and through the text it logs. All tests
 * share one global table, so the fixture empties it with Mem_Exit before and after each test, and
 * vorkommen counts messages in the captured log.
 */
#include "platform/mem.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "host/cp1252.h"
#include "host/host.h"

namespace {

class MemTabelle : public ::testing::Test {
 protected:
  void SetUp() override {
    // Mem_Exit goes first because it logs and shows a box for leftover blocks; clearing afterwards
    // keeps those out of this test's counts.
    Mem_Exit();
    host::log_clear_captured();
    host::message_boxes_clear();
  }
  void TearDown() override { Mem_Exit(); }
  static int vorkommen(const std::string& text) {
    const std::string log = host::log_captured();
    int n = 0;
    for (std::size_t p = log.find(text); p != std::string::npos; p = log.find(text, p + 1)) ++n;
    return n;
  }
};

TEST_F(MemTabelle, CountsFollowAllocationsAndFrees) {
  void* a = Mem_Alloc(10);
  void* b = Mem_Alloc(20);
  void* c = Mem_Alloc(30);
  EXPECT_EQ(Mem_Belegt(), 60);
  EXPECT_EQ(Mem_Anzahl(), 3);
  Mem_Free(b);
  EXPECT_EQ(Mem_Belegt(), 40);
  // The peak stays at 10 + 20 + 30 = 60 although only 40 bytes are still in use.
  EXPECT_EQ(Mem_Max_Belegt(), 60);
  EXPECT_EQ(Mem_Anzahl(), 2);
  EXPECT_EQ(Mem_Slots_Belegt(), 2);
  Mem_Free(a);
  Mem_Free(c);
  EXPECT_EQ(Mem_Belegt(), 0);
  EXPECT_EQ(Mem_Slots_Belegt(), 0);
}

TEST_F(MemTabelle, DoubleForeignAndNullFreesAreReportedAndNotFreed) {
  void* a = Mem_Alloc(8);
  Mem_Free(a);
  Mem_Free(a);  // not in the table any more: reported, not freed a second time
  void* fremd = std::malloc(4);
  Mem_Free(fremd);
  // Mem_Free only reported this block, so it still has to be released here.
  std::free(fremd);
  Mem_Free(nullptr);
  EXPECT_EQ(vorkommen("\nSpeicherverwaltungsfehler\n"), 2);
  EXPECT_EQ(vorkommen("wurde nicht belegt\n"), 2);
  EXPECT_EQ(vorkommen("\nNULL-Pointer befreit!!\n"), 1);
}

// The last slot switches tracking off; frees of tracked blocks are then plain
// and leave the table alone, and the end frees nothing twice.
TEST_F(MemTabelle, TheLastSlotSwitchesTrackingOff) {
  std::vector<void*> bloecke;
  // One byte per block makes the block count and the byte count both equal MEM_SLOTS.
  for (int i = 0; i < MEM_SLOTS; ++i) bloecke.push_back(Mem_Alloc(1));
  EXPECT_FALSE(Mem_Tracking());
  EXPECT_EQ(vorkommen("MEMCHECK Überlauf!\n"_w), 1);
  // Allocated after the switch-off, this block changes neither counter, and freeing it later
  // reports no error.
  void* danach = Mem_Alloc(5);
  EXPECT_EQ(Mem_Anzahl(), MEM_SLOTS);
  EXPECT_EQ(Mem_Belegt(), MEM_SLOTS);
  for (void* b : bloecke) Mem_Free(b);
  Mem_Free(danach);
  EXPECT_EQ(Mem_Anzahl(), MEM_SLOTS);
  EXPECT_EQ(vorkommen("Speicherverwaltungsfehler"), 0);
  Mem_Exit();
  EXPECT_TRUE(Mem_Tracking());
  EXPECT_EQ(Mem_Anzahl(), 0);
  EXPECT_EQ(vorkommen("Unbekannter Speicher"), 0);
}

TEST_F(MemTabelle, TheEndFreesWhatIsLeftAndSaysSoOnce) {
  Mem_Alloc(100);
  Mem_Alloc(200);
  Mem_Exit();
  EXPECT_EQ(vorkommen("ERROR: Unbekannter Speicher befreit:"), 2);
  // Belegt is the total before the block is taken off: 300 for the first, then 200 for the second.
  EXPECT_EQ(vorkommen(";    100 Bytes ; Belegt:    300\n"), 1);
  EXPECT_EQ(vorkommen(";    200 Bytes ; Belegt:    200\n"), 1);
  EXPECT_EQ(host::message_boxes_shown().size(), 1u);
  EXPECT_EQ(Mem_Belegt(), 0);
}

TEST_F(MemTabelle, FreeMemoryTestGivesBackWhatItTook) {
  EXPECT_EQ(Mem_Test_Frei(), 80000000);
  EXPECT_EQ(Mem_Belegt(), 0);
  EXPECT_EQ(Mem_Anzahl(), 0);
  // Even the peak reads 0, so the trial allocation leaves no trace in the counters.
  EXPECT_EQ(Mem_Max_Belegt(), 0);
}

}  // namespace
