/*
 * Checks the crash handler by letting child processes die of real faults and reading the report
 * files they leave behind. In each child the handler is installed with a path before the fault is
 * raised, and the parent reads that file only after the child has ended. The file is thus the
 * channel for the report, while the exit check covers the signal. The formatting helpers are
 * tested directly, without a crash.
 */
#include "host/absturz.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <string>

#include "support/umgebung.h"

namespace {

// The faults run with the sanitizers' checks off, so that they reach the
// processor as they would in the released program.
#define ROH __attribute__((noinline, no_sanitize("address", "undefined")))

// Volatile, as is the divisor below, so that the compiler cannot see the zero and fold or drop the
// faulty operation.
volatile uintptr_t null_adresse = 0;
volatile int nenner = 0;
const char kNurLesen[] = "fest";

ROH void null_lesen() {
  const int wert = *reinterpret_cast<volatile int*>(null_adresse);
  (void)wert;
}
ROH void nur_lesen_schreiben() { *reinterpret_cast<volatile char*>(const_cast<char*>(kNurLesen)) = 'x'; }
// An integer division by zero traps on x86 and arrives as SIGFPE.
ROH void durch_null() {
  volatile int ergebnis = 7 / nenner;
  (void)ergebnis;
}
ROH void ungueltiger_befehl() { __builtin_trap(); }
void abbrechen() { std::abort(); }

// Counts reports by the line that each one carries once.
int berichte(const std::string& text) {
  int n = 0;
  const std::string zeile = "Exception handler called in ";
  for (std::size_t p = text.find(zeile); p != std::string::npos; p = text.find(zeile, p + 1)) ++n;
  return n;
}

struct Fall {
  const char* name;
  // Called only inside the child, which must not survive it.
  void (*fehler)();
  int signal;
  const char* erwartet;
};

// GoogleTest runs suites whose names end in DeathTest before the others, which keeps the forking
// away from threads that other tests may start.
class AbsturzDeathTest : public ::testing::TestWithParam<Fall> {
 protected:
  void SetUp() override { pfad = testhilfe::temp_ordner("absturz") + "/errorlog.txt"; }
  std::string pfad;
};

// Each fault ends the child with its own signal after one report naming it.
TEST_P(AbsturzDeathTest, ReportNamesTheFaultAndTheProcessEndsWithItsSignal) {
  const Fall f = GetParam();
  // The empty pattern accepts whatever the child prints to stderr. A fault that returned, or a
  // handler that ended the process with an ordinary exit code, would fail here.
  EXPECT_EXIT(
      {
        Absturz_Handler_Installieren(pfad.c_str());
        f.fehler();
      },
      ::testing::KilledBySignal(f.signal), "");
  const std::string bericht = testhilfe::datei_lesen(pfad);
  // rfind with position 0 matches only at the very start, so even the first report in a new file
  // begins with the four empty lines.
  EXPECT_EQ(bericht.rfind("\r\n\r\n\r\n\r\n", 0), 0u);
  EXPECT_NE(bericht.find(std::string(" caused ") + f.erwartet + " in module "), std::string::npos) << bericht;
  EXPECT_EQ(berichte(bericht), 1);
  EXPECT_NE(bericht.find("Exception handler called in main thread.\r\n"), std::string::npos);
  // The last digit of the seconds must be even: a time ending in :56 matches, one ending in :57
  // does not.
  EXPECT_TRUE(std::regex_search(bericht, std::regex("Error occurred at \\d+/\\d+/\\d{4} \\d\\d:\\d\\d:\\d[02468]\\.")));
  EXPECT_NE(bericht.find("Bytes at CS:EIP:\r\n"), std::string::npos);
  // Eight 32-bit words to a line below the address of the first.
  EXPECT_TRUE(std::regex_search(bericht, std::regex("Stack dump:\r\n[0-9a-f]{8,}: ([0-9a-f]{8} ){7}[0-9a-f]{8}\r\n")));
  // Addresses are padded to eight digits but may be longer, as 64-bit ones are. The list's first
  // entry must be a full path.
  EXPECT_TRUE(std::regex_search(bericht, std::regex("\tModule list: [^\r]*\r\n/[^\r]*, loaded at 0x[0-9a-f]{8,} - \\d+ "
                                                    "bytes - [0-9a-f]{8} - file date is ")))
      << bericht;
}

// The abort case has a signal of its own but no named exception, so its report carries the
// fallback text. The names become part of the test names and may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Fehler, AbsturzDeathTest,
    ::testing::Values(Fall{"NullRead", &null_lesen, SIGSEGV, "an Access Violation"},
                      Fall{"WriteToReadOnly", &nur_lesen_schreiben, SIGSEGV, "an Access Violation"},
                      Fall{"DivideByZero", &durch_null, SIGFPE, "an Integer Divide by Zero"},
                      Fall{"IllegalInstruction", &ungueltiger_befehl, SIGILL, "an Illegal Instruction"},
                      Fall{"Abort", &abbrechen, SIGABRT, "Unknown exception type"}),
    [](const ::testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

TEST(AbsturzZugriffDeathTest, AccessViolationsSayReadOrWriteAndWhere) {
  const std::string ordner = testhilfe::temp_ordner("zugriff");
  EXPECT_EXIT(
      {
        Absturz_Handler_Installieren((ordner + "/lesen.txt").c_str());
        null_lesen();
      },
      ::testing::KilledBySignal(SIGSEGV), "");
  // The child is the program started again, loaded at an address of its own:
  // it says where its read-only text lies before it writes there.
  EXPECT_EXIT(
      {
        char adresse[32];
        std::snprintf(adresse, sizeof adresse, "%08lx",
                      static_cast<unsigned long>(reinterpret_cast<uintptr_t>(kNurLesen)));
        std::ofstream(ordner + "/adresse.txt") << adresse;
        Absturz_Handler_Installieren((ordner + "/schreiben.txt").c_str());
        nur_lesen_schreiben();
      },
      ::testing::KilledBySignal(SIGSEGV), "");
  const std::string lesen = testhilfe::datei_lesen(ordner + "/lesen.txt");
  EXPECT_NE(lesen.find("\r\nRead from location 00000000 caused an access violation.\r\n"), std::string::npos) << lesen;
  // The child wrote this through a temporary stream, which was closed at the end of its statement
  // and so reached the disk before the fault.
  const std::string adresse = testhilfe::datei_lesen(ordner + "/adresse.txt");
  ASSERT_FALSE(adresse.empty());
  EXPECT_NE(testhilfe::datei_lesen(ordner + "/schreiben.txt")
                .find("\r\nWrite to location " + adresse + " caused an access violation.\r\n"),
            std::string::npos);
}

// A later crash appends after four empty lines; within one process only the
// first report is written, however often the report is asked for.
TEST(AbsturzEinmalDeathTest, ReportsAppendAndAreWrittenOncePerProcess) {
  const std::string pfad = testhilfe::temp_ordner("einmal") + "/errorlog.txt";
  EXPECT_EXIT(
      {
        Absturz_Handler_Installieren(pfad.c_str());
        null_lesen();
      },
      ::testing::KilledBySignal(SIGSEGV), "");
  // Kept before the second child runs, so that its length marks where the appended report begins.
  const std::string erster = testhilfe::datei_lesen(pfad);
  // The code 0xC0000094 is reported as a divide by zero. The second request and the real null read
  // must add nothing, yet the process still ends with SIGSEGV.
  EXPECT_EXIT(
      {
        Absturz_Handler_Installieren(pfad.c_str());
        Absturz_Info info;
        info.code = 0xC0000094;
        Absturz_Bericht(info, "main thread");
        Absturz_Bericht(info, "main thread");
        null_lesen();
      },
      ::testing::KilledBySignal(SIGSEGV), "");
  const std::string beide = testhilfe::datei_lesen(pfad);
  ASSERT_EQ(beide.compare(0, erster.size(), erster), 0);
  EXPECT_EQ(beide.compare(erster.size(), 8, "\r\n\r\n\r\n\r\n"), 0);
  EXPECT_EQ(berichte(beide), 2);
  // The search starts behind the first report, which names an access violation itself and would
  // otherwise spoil the check below.
  EXPECT_NE(beide.find("an Integer Divide by Zero", erster.size()), std::string::npos);
  EXPECT_EQ(beide.find("an Access Violation", erster.size()), std::string::npos);
}

TEST(Absturz, FormatsWithoutTheLibrariesPrintf) {
  const std::string pfad = testhilfe::temp_ordner("printf") + "/text.txt";
  std::FILE* f = std::fopen(pfad.c_str(), "w");
  ASSERT_NE(f, nullptr);
  // Bericht_Printf writes to the descriptor, so the FILE only opens and closes it. Nine hex digits
  // under %08lx show that the width is a minimum and that a long is not cut to 32 bits.
  const int n = Bericht_Printf(fileno(f), "%s|%5s|%d|%04x|%08lx|%X|%u|%c|%%", "a", "bc", -42, 0xAB,
                               static_cast<unsigned long>(0x123456789ul), 0xBEEFu, 7u, 'z');
  std::fclose(f);
  const std::string erwartet = "a|   bc|-42|00ab|123456789|BEEF|7|z|%";
  EXPECT_EQ(testhilfe::datei_lesen(pfad), erwartet);
  // The result is the number of characters written, here 37.
  EXPECT_EQ(n, static_cast<int>(erwartet.size()));
  EXPECT_STREQ(Bericht_Ausnahme_Name(0xDEAD), "Unknown exception type");
  // The part after the last slash is returned, or the whole text if it has none.
  EXPECT_STREQ(Bericht_Dateiname_Teil("/a/b/veltra"), "veltra");
  EXPECT_STREQ(Bericht_Dateiname_Teil("veltra"), "veltra");
}

}  // namespace
