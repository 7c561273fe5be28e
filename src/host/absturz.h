// The crash report: when the program faults (SIGSEGV, SIGBUS, SIGFPE, SIGILL)
// or aborts (SIGABRT), a plain-text report for support is appended to
// "errorlog.txt" beside the program file: what failed where, on which machine,
// the registers, the code bytes at the faulting instruction, a stack dump and
// the loaded modules with their file dates. Then the process ends with the
// signal's own status, as it would have without the report.
//
// The report is written from the signal handler, so everything in it uses only
// async-signal-safe calls (open, write, pread, fstat, readlink, time): no
// allocation, no stdio, no locks. What those calls cannot give (the user's
// name, the machine's memory, the local time zone) is looked up once when the
// handlers are installed. Only the first fault of a process writes a report; a
// fault while reporting, or in another thread at the same time, writes nothing.
#pragma once

#include <cstdint>

// The facts of one fault, as the handler hands them to the report.
struct Absturz_Info {
  uint32_t code = 0;  // the exception code (names by Bericht_Ausnahme_Name)
  int signal = 0;
  uint64_t adresse = 0;           // the faulting instruction
  bool schreiben = false;         // an access violation was a write
  uint64_t ziel = 0;              // the address that was accessed
  bool hat_ziel = false;          // access violation: `schreiben` and `ziel` are known
  const void* kontext = nullptr;  // the processor context (ucontext_t), or null
};

// Exception codes of the report.
constexpr uint32_t ABSTURZ_ZUGRIFF = 0xC0000005;
constexpr uint32_t ABSTURZ_SEITE = 0xC0000006;
constexpr uint32_t ABSTURZ_AUSRICHTUNG = 0x80000002;
constexpr uint32_t ABSTURZ_BEFEHL = 0xC000001D;
constexpr uint32_t ABSTURZ_PRIVILEGIERT = 0xC0000096;
constexpr uint32_t ABSTURZ_STAPEL = 0xC00000FD;

// Installs the handlers of the five signals (once per process; later calls
// only change the report's path). `bericht_pfad` null: "errorlog.txt" in the
// folder of the program file.
void Absturz_Handler_Installieren(const char* bericht_pfad = nullptr);

// Writes the report the first time it is called in the process; 0 (the fault
// goes on to end the process). Safe to call from a signal handler.
int Absturz_Bericht(const Absturz_Info& info, const char* thread_name);

// Formats into a 2048-byte buffer and writes it to the file descriptor, using
// only async-signal-safe code. Knows %d %i %u %x %X %s %c %% with a zero flag,
// a width and the length l (ll, z) for 64-bit values. The bytes written.
int Bericht_Printf(int datei, const char* format, ...);
const char* Bericht_Ausnahme_Name(uint32_t code);
// The part after the last "/" (or backslash), or the whole path.
const char* Bericht_Dateiname_Teil(const char* pfad);
