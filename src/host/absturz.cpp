/*
 * Turns a fatal signal into a text report and then lets the process die of that same signal.
 * Installation gathers in `fakten` what a signal handler may not look up, then registers one
 * handler for the five signals. On a fault the handler reads the processor context, derives an
 * exception code and passes both to the report writer. That writer appends its parts in order
 * through small formatting helpers on stack buffers. Memory maps and raw memory are read through
 * /proc, so a bad address gives a failed read rather than a second fault. The flag `berichtet` is
 * never cleared, so one process makes one attempt.
 */
#include "host/absturz.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <ucontext.h>
#include <unistd.h>

#include <atomic>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "host/host.h"

namespace {

constexpr int kSignale[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr int kPfadLaenge = 1024;

// What the handler cannot ask safely is looked up at installation.
struct Fakten {
  // Stays empty when the link to the program file can't be read; the report then prints "Unknown".
  char programm_pfad[kPfadLaenge] = "";
  // The 16 extra bytes hold the file name behind a folder of full length: at most 1023 characters
  // of folder, 12 of "errorlog.txt" and the terminator make 1036 of 1040.
  char bericht_pfad[kPfadLaenge + 16] = "errorlog.txt";
  char benutzer[200] = "Unknown";
  long prozessoren = 0;
  int prozessor_typ = 0;
  uint64_t speicher = 0;  // bytes of physical memory
  // This one offset serves both the time of the fault and the file dates of the modules.
  long zeitzone = 0;      // seconds east of UTC
};

Fakten fakten;
std::atomic<bool> installiert{false};
std::atomic_flag berichtet = ATOMIC_FLAG_INIT;
// The handler runs here, so that a stack overflow can still be reported.
alignas(16) char signal_stapel[64 * 1024];

// ---- formatting without the C library's printf ----

struct Ausgabe {
  // A bounded text sink over memory that the caller owns. It writes no terminator itself; whoever
  // needs a C string sets it at `laenge`.
  char* ziel;
  std::size_t groesse;
  std::size_t laenge = 0;
  void zeichen(char c) {
    // One byte always stays free for the terminator, and characters beyond that are dropped, so
    // long text is cut instead of overrunning the buffer.
    if (laenge + 1 < groesse) ziel[laenge++] = c;
  }
};

// Takes the magnitude and the sign separately. The digits come out lowest first and are emitted in
// reverse. With zero padding the sign precedes the padding, with blanks it follows: -5 at width 4
// gives "-005" or "  -5". The 24 digits suffice for bases 10 and 16, as a 64-bit value has at most
// 20 decimal digits.
void zahl(Ausgabe& a, uint64_t wert, unsigned basis, bool gross, bool negativ, int breite, bool nullen) {
  char ziffern[24];
  int n = 0;
  // The test comes last so that the value 0 still yields one digit.
  do {
    const unsigned d = static_cast<unsigned>(wert % basis);
    ziffern[n++] = static_cast<char>(d < 10 ? '0' + d : (gross ? 'A' : 'a') + d - 10);
    wert /= basis;
  } while (wert != 0);
  const int laenge = n + (negativ ? 1 : 0);
  if (negativ && nullen) a.zeichen('-');
  for (int i = laenge; i < breite; ++i) a.zeichen(nullen ? '0' : ' ');
  if (negativ && !nullen) a.zeichen('-');
  while (n > 0) a.zeichen(ziffern[--n]);
}

// Walks the format once and consumes one argument for each known conversion, so the argument types
// must match the letters and the length given. The result is the stored length, which is less than
// the full text when the buffer was too small.
std::size_t formatieren(char* ziel, std::size_t groesse, const char* f, va_list args) {
  Ausgabe a{ziel, groesse};
  for (; *f != '\0'; ++f) {
    if (*f != '%') {
      a.zeichen(*f);
      continue;
    }
    ++f;
    bool nullen = false;
    int breite = 0;
    bool lang = false;
    // The zero flag has to be taken before the width: "%08lx" gives zero padding, then width 8,
    // then a long argument.
    if (*f == '0') nullen = true, ++f;
    while (*f >= '0' && *f <= '9') breite = breite * 10 + (*f++ - '0');
    while (*f == 'l' || *f == 'z') lang = true, ++f;
    switch (*f) {
      case 'd':
      case 'i': {
        const int64_t v = lang ? va_arg(args, long) : va_arg(args, int);
        // Negating in unsigned arithmetic also covers the smallest negative value, which has no
        // positive counterpart in the signed type.
        zahl(a, v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v), 10, false, v < 0, breite, nullen);
        break;
      }
      case 'u':
      case 'x':
      case 'X': {
        const uint64_t v = lang ? va_arg(args, unsigned long) : va_arg(args, unsigned);
        zahl(a, v, *f == 'u' ? 10 : 16, *f == 'X', false, breite, nullen);
        break;
      }
      case 's': {
        const char* s = va_arg(args, const char*);
        if (s == nullptr) s = "(null)";
        // Strings are padded on the left up to the width; a longer string is written in full.
        for (int i = static_cast<int>(std::strlen(s)); i < breite; ++i) a.zeichen(' ');
        while (*s != '\0') a.zeichen(*s++);
        break;
      }
      case 'c': a.zeichen(static_cast<char>(va_arg(args, int))); break;
      // The format ended right after a percent sign. Stepping back lets the loop's increment land
      // on the terminator instead of passing it.
      case '\0': --f; break;
      // "%%" ends here and prints one percent sign. An unknown letter is printed as it stands and
      // consumes no argument.
      default: a.zeichen(*f);
    }
  }
  if (groesse > 0) ziel[a.laenge] = '\0';
  return a.laenge;
}

// A write may take fewer bytes than asked, so the rest is offered again. An error or a write of
// nothing ends the loop quietly, because the dying process must not hang here.
void alles_schreiben(int datei, const char* text, std::size_t laenge) {
  while (laenge > 0) {
    const ssize_t n = ::write(datei, text, laenge);
    if (n <= 0) return;
    text += n;
    laenge -= static_cast<std::size_t>(n);
  }
}

void text_schreiben(int datei, const char* text) { alles_schreiben(datei, text, std::strlen(text)); }

// Cuts the text to fit and always terminates it, so `groesse` must be at least 1.
void kopieren(char* ziel, std::size_t groesse, const char* quelle) {
  std::size_t i = 0;
  for (; quelle[i] != '\0' && i + 1 < groesse; ++i) ziel[i] = quelle[i];
  ziel[i] = '\0';
}

// ---- the local time, from the offset found at installation ----

// "month/day/year hours:minutes:seconds", the seconds made even.
void Bericht_Dateizeit(int64_t sekunden, char* puffer, std::size_t groesse) {
  // The date is computed by hand because localtime isn't async-signal-safe. Traced for second 0 at
  // offset 0: day 719468, era 4, day of era 135080, year of era 369, day of year 306, `mp` 10,
  // which prints as 1/1/1970 00:00:00.
  const int64_t z = sekunden + fakten.zeitzone;
  // Rounds down for times before 1970 too, so the time of day stays within 0 to 86399: -1 becomes
  // day -1 and second 86399.
  int64_t tage = z >= 0 ? z / 86400 : (z - 86399) / 86400;
  const int64_t im_tag = z - tage * 86400;
  tage += 719468;  // days from 1 March of year 0
  // The calendar repeats after 400 years, which are 146097 days. The adjustment again rounds down
  // for negative day numbers.
  const int64_t era = (tage >= 0 ? tage : tage - 146096) / 146097;
  const int64_t doe = tage - era * 146097;
  // Takes the leap days out before dividing by 365: one in each 1460 days, but not at the century
  // ends, except for the last day of the 400 years.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Months count from March as 0, which puts the leap day at the end of the year. Any five months
  // in a row from there have 153 days, hence the factors 153 and 5.
  const int64_t mp = (5 * doy + 2) / 153;
  const int tag = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int monat = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // January and February still belong to the year that began the March before, so they need one
  // year more.
  const int jahr = static_cast<int>(yoe + era * 400 + (monat <= 2 ? 1 : 0));
  char text[64];
  Ausgabe a{text, sizeof text};
  zahl(a, static_cast<uint64_t>(monat), 10, false, false, 0, false);
  a.zeichen('/');
  zahl(a, static_cast<uint64_t>(tag), 10, false, false, 0, false);
  a.zeichen('/');
  zahl(a, static_cast<uint64_t>(jahr), 10, false, false, 0, false);
  a.zeichen(' ');
  zahl(a, static_cast<uint64_t>(im_tag / 3600), 10, false, false, 2, true);
  a.zeichen(':');
  zahl(a, static_cast<uint64_t>(im_tag / 60 % 60), 10, false, false, 2, true);
  a.zeichen(':');
  zahl(a, static_cast<uint64_t>(im_tag % 60 & ~int64_t{1}), 10, false, false, 2, true);
  text[a.laenge] = '\0';
  kopieren(puffer, groesse, text);
}

// ---- the process's memory map, read from /proc/self/maps ----

struct Zeilen_Leser {
  int datei = -1;
  char puffer[4096];
  // The bytes from `anfang` up to, but not including, `ende` have been read from the file and not
  // yet handed out.
  std::size_t anfang = 0, ende = 0;
  bool zu_ende = false;

  explicit Zeilen_Leser(const char* pfad) : datei(::open(pfad, O_RDONLY | O_CLOEXEC)) {}
  ~Zeilen_Leser() {
    if (datei >= 0) ::close(datei);
  }
  // Moves the unread bytes to the front and appends one read behind them. With a full buffer the
  // read would have size 0 and look like the end of the file, which is why `zeile` deals with that
  // case before calling this. A read error counts as the end as well.
  bool nachfuellen() {
    if (zu_ende || datei < 0) return false;
    std::memmove(puffer, puffer + anfang, ende - anfang);
    ende -= anfang;
    anfang = 0;
    const ssize_t n = ::read(datei, puffer + ende, sizeof puffer - ende);
    if (n <= 0) {
      zu_ende = true;
      return false;
    }
    ende += static_cast<std::size_t>(n);
    return true;
  }
  // The next line without its line feed, cut to the buffer; false at the end.
  bool zeile(char* z, std::size_t groesse) {
    for (;;) {
      for (std::size_t i = anfang; i < ende; ++i) {
        if (puffer[i] != '\n') continue;
        nehmen(z, groesse, i);
        anfang = i + 1;
        return true;
      }
      if (anfang == 0 && ende == sizeof puffer) {  // a line longer than the buffer
        nehmen(z, groesse, ende);
        anfang = ende;
        // The first part of the long line has been handed out; the remainder is thrown away up to
        // its line feed, so that the next call starts at a true line beginning.
        while (nachfuellen()) {
          for (std::size_t i = anfang; i < ende; ++i)
            if (puffer[i] == '\n') {
              anfang = i + 1;
              return true;
            }
          anfang = ende;
        }
        return true;
      }
      if (!nachfuellen()) {
        // A last line without a line feed is still delivered once; the call after it finds nothing
        // left and returns false.
        if (anfang == ende) return false;
        nehmen(z, groesse, ende);
        anfang = ende;
        return true;
      }
    }
  }
  // Copies out without consuming: the caller moves `anfang` itself afterwards.
  void nehmen(char* z, std::size_t groesse, std::size_t bis) {
    std::size_t n = bis - anfang;
    if (n >= groesse) n = groesse - 1;
    std::memcpy(z, puffer + anfang, n);
    z[n] = '\0';
  }
};

// The range includes `von` and excludes `bis`. `pfad` is borrowed: after `bereich_lesen` it points
// into the line buffer and holds only until the next line is read.
struct Bereich {
  uint64_t von = 0, bis = 0, offset = 0;
  const char* pfad = "";
};

// Leaves `p` on the first character that isn't a lower-case hex digit, which the caller then
// checks: "1f-" gives 31 and stops at the dash. Without any digit the result is 0.
uint64_t hex_lesen(const char*& p) {
  uint64_t wert = 0;
  for (;; ++p) {
    const char c = *p;
    if (c >= '0' && c <= '9')
      wert = wert * 16 + static_cast<uint64_t>(c - '0');
    else if (c >= 'a' && c <= 'f')
      wert = wert * 16 + static_cast<uint64_t>(c - 'a' + 10);
    else
      return wert;
  }
}

// Skips blanks before and after the field as well, and stops at the terminator, so a short line
// leaves an empty rest rather than reading past its end.
void feld_ueberspringen(const char*& p) {
  while (*p == ' ') ++p;
  while (*p != ' ' && *p != '\0') ++p;
  while (*p == ' ') ++p;
}

// "von-bis rechte offset geraet inode   pfad"
bool bereich_lesen(const char* zeile, Bereich& b) {
  // "1000-3000 r--p 00000000 08:01 42   /bin/x" gives 0x1000, 0x3000, offset 0 and "/bin/x". For a
  // mapping without a name the path is the empty string.
  const char* p = zeile;
  b.von = hex_lesen(p);
  if (*p != '-') return false;
  ++p;
  b.bis = hex_lesen(p);
  feld_ueberspringen(p);  // permissions
  b.offset = hex_lesen(p);
  feld_ueberspringen(p);  // device
  feld_ueberspringen(p);  // inode
  b.pfad = p;
  return b.bis > b.von;
}

// The mapping that holds the address; false when none does.
bool bereich_von(uint64_t adresse, Bereich& gefunden, char* pfad, std::size_t groesse) {
  Zeilen_Leser leser("/proc/self/maps");
  char zeile[kPfadLaenge + 128];
  Bereich b;
  while (leser.zeile(zeile, sizeof zeile)) {
    if (!bereich_lesen(zeile, b) || adresse < b.von || adresse >= b.bis) continue;
    gefunden = b;
    // The path is copied to the caller's buffer because `b.pfad` points into the local line, which
    // is gone after the return.
    kopieren(pfad, groesse, b.pfad);
    gefunden.pfad = pfad;
    return true;
  }
  return false;
}

// ---- reading memory that may not be there ----

int speicher_datei() { return ::open("/proc/self/mem", O_RDONLY | O_CLOEXEC); }

// Reads through the kernel, so an unmapped address makes pread fail instead of raising a signal.
// It is all or nothing: a partial read counts as a failure, although `ziel` may already have been
// partly written.
bool speicher_lesen(int mem, uint64_t adresse, void* ziel, std::size_t laenge) {
  // File offsets are signed. Subtracting on the right side keeps the check itself from wrapping
  // for addresses near the top of the range.
  if (mem < 0 || adresse > static_cast<uint64_t>(INT64_MAX) - laenge) return false;
  const ssize_t n = ::pread(mem, ziel, laenge, static_cast<off_t>(adresse));
  return n == static_cast<ssize_t>(laenge);
}

// ---- the report's parts ----

void Bericht_Systeminfo(int datei) {
  char zeit[64];
  Bericht_Dateizeit(static_cast<int64_t>(std::time(nullptr)), zeit, sizeof zeit);
  Bericht_Printf(datei, "Error occurred at %s.\r\n", zeit);
  Bericht_Printf(datei, "%s, run by %s.\r\n", fakten.programm_pfad[0] ? fakten.programm_pfad : "Unknown",
                 fakten.benutzer);
  Bericht_Printf(datei, "%ld processor(s), type %d.\r\n", fakten.prozessoren, fakten.prozessor_typ);
  // Rounds up to whole megabytes: 1048577 bytes print as 2.
  Bericht_Printf(datei, "%lu MBytes physical memory.\r\n",
                 static_cast<unsigned long>((fakten.speicher + 0xFFFFF) / 1048576));
}

// The heading is written in any case; the values follow when there is a context and the processor
// is x86-64.
void Bericht_Register(int datei, const void* kontext) {
  text_schreiben(datei, "\r\nRegisters:\r\n");
  if (kontext == nullptr) return;
#if defined(__x86_64__)
  const auto* uc = static_cast<const ucontext_t*>(kontext);
  const greg_t* r = uc->uc_mcontext.gregs;
  // The context packs four 16-bit selectors into one 64-bit slot: CS in the lowest bits, then GS
  // at 16, FS at 32 and SS at 48.
  const auto segment = [&](int schiebe) {
    return static_cast<unsigned>((static_cast<uint64_t>(r[REG_CSGSFS]) >> schiebe) & 0xFFFF);
  };
  const auto u = [](greg_t v) { return static_cast<unsigned long>(v); };
  // 64-bit mode keeps no DS and ES in the context: they are flat (0).
  Bericht_Printf(datei, "RAX=%016lx CS=%04x RIP=%016lx EFLGS=%08lx\r\n", u(r[REG_RAX]), segment(0), u(r[REG_RIP]),
                 u(r[REG_EFL]));
  Bericht_Printf(datei, "RBX=%016lx SS=%04x RSP=%016lx RBP=%016lx\r\n", u(r[REG_RBX]), segment(48), u(r[REG_RSP]),
                 u(r[REG_RBP]));
  Bericht_Printf(datei, "RCX=%016lx DS=%04x RSI=%016lx FS=%04x\r\n", u(r[REG_RCX]), 0u, u(r[REG_RSI]), segment(32));
  Bericht_Printf(datei, "RDX=%016lx ES=%04x RDI=%016lx GS=%04x\r\n", u(r[REG_RDX]), 0u, u(r[REG_RDI]), segment(16));
#endif
}

unsigned code_segment(const void* kontext) {
#if defined(__x86_64__)
  if (kontext != nullptr)
    return static_cast<unsigned>(static_cast<const ucontext_t*>(kontext)->uc_mcontext.gregs[REG_CSGSFS] & 0xFFFF);
#endif
  (void)kontext;
  return 0;
}

// 0 stands for "not known": the stack dump then ends after its heading and `code_von` leaves out
// its stack test.
uint64_t stapelzeiger(const void* kontext) {
  if (kontext == nullptr) return 0;
  const auto* uc = static_cast<const ucontext_t*>(kontext);
#if defined(__x86_64__)
  return static_cast<uint64_t>(uc->uc_mcontext.gregs[REG_RSP]);
#elif defined(__aarch64__)
  return uc->uc_mcontext.sp;
#else
  (void)uc;
  return 0;
#endif
}

void Bericht_Code_Bytes(int datei, int mem, uint64_t adresse) {
  text_schreiben(datei, "Bytes at CS:EIP:\r\n");
  for (int i = 0; i < 16; ++i) {
    uint8_t byte = 0;
    if (speicher_lesen(mem, adresse + static_cast<uint64_t>(i), &byte, 1))
      Bericht_Printf(datei, "%02x ", byte);
    else
      text_schreiben(datei, "?? ");
  }
}

void Bericht_Stapel(int datei, int mem, uint64_t sp) {
  text_schreiben(datei, "\r\nStack dump:\r\n");
  if (sp == 0) return;
  Bereich stapel;
  char pfad[kPfadLaenge];
  // The dump covers up to 8192 bytes, cut at the end of the mapping. Without the cut, a stack
  // pointer near the top would make the single read come up short and lose the whole dump.
  uint64_t ende = sp + 8192;
  if (bereich_von(sp, stapel, pfad, sizeof pfad) && stapel.bis < ende) ende = stapel.bis;
  uint8_t worte[8192];
  const std::size_t laenge = static_cast<std::size_t>(ende - sp) & ~std::size_t{3};
  if (!speicher_lesen(mem, sp, worte, laenge)) {
    text_schreiben(datei, "Exception encountered during stack dump.\r\n");
    return;
  }
  char puffer[1000];
  std::size_t benutzt = 0;
  for (std::size_t i = 0; i + 4 <= laenge; i += 4) {
    // Puts the lowest address in the lowest bits: the bytes 78 56 34 12 print as 12345678.
    const unsigned wort = static_cast<unsigned>(worte[i]) | static_cast<unsigned>(worte[i + 1]) << 8 |
                          static_cast<unsigned>(worte[i + 2]) << 16 | static_cast<unsigned>(worte[i + 3]) << 24;
    const std::size_t nummer = i / 4;
    if (nummer % 8 == 0) {
      char kopf[32];
      Ausgabe a{kopf, sizeof kopf};
      zahl(a, sp + i, 16, false, false, 8, true);
      a.zeichen(':'), a.zeichen(' ');
      std::memcpy(puffer + benutzt, kopf, a.laenge);
      benutzt += a.laenge;
    }
    Ausgabe a{puffer + benutzt, sizeof puffer - benutzt};
    zahl(a, wort, 16, false, false, 8, true);
    // A line ends after eight words or at the last one. With 20 bytes, offset 16 is last because
    // 16 + 8 exceeds 20, while offset 12 still has a word behind it.
    const bool zeilenende = nummer % 8 == 7 || i + 8 > laenge;
    if (zeilenende)
      a.zeichen('\r'), a.zeichen('\n');
    else
      a.zeichen(' ');
    benutzt += a.laenge;
    // One round adds at most 28 bytes: 16 address digits, a colon and a blank, 8 digits and a line
    // end. Keeping 50 free therefore covers the next round, including the memcpy of the line head,
    // which doesn't check for space.
    if (benutzt > sizeof puffer - 50) {
      alles_schreiben(datei, puffer, benutzt);
      benutzt = 0;
    }
  }
  alles_schreiben(datei, puffer, benutzt);
}

// One line for a mapped program file; nothing for anything else.
void Bericht_Modul_Zeile(int datei, uint64_t basis, const char* pfad) {
  // Leaves out unnamed memory and kernel labels such as "[stack]", which have no file to open.
  if (pfad[0] != '/') return;
  const int modul = ::open(pfad, O_RDONLY | O_CLOEXEC);
  if (modul < 0) return;
  char kopf[4] = {};
  struct stat st {};
  // The fstat call stands last in the chain, so whenever `elf` is true, `st` holds the size and
  // time used below.
  const bool elf = ::read(modul, kopf, 4) == 4 && kopf[0] == 0x7F && kopf[1] == 'E' && kopf[2] == 'L' &&
                   kopf[3] == 'F' && ::fstat(modul, &st) == 0;
  ::close(modul);
  if (!elf) return;
  char zeit[64];
  Bericht_Dateizeit(static_cast<int64_t>(st.st_mtime), zeit, sizeof zeit);
  char datum[96] = " - file date is ";
  // Writes from the terminator of the fixed text onward, with just the remaining space as the
  // limit.
  kopieren(datum + std::strlen(datum), sizeof datum - std::strlen(datum), zeit);
  // ELF files carry no link time: the file's modification time stands for it.
  Bericht_Printf(datei, "%s, loaded at 0x%08lx - %ld bytes - %08lx%s\r\n", pfad, static_cast<unsigned long>(basis),
                 static_cast<long>(st.st_size), static_cast<unsigned long>(st.st_mtime) & 0xFFFFFFFFul, datum);
}

void Bericht_Modulliste(int datei) {
  text_schreiben(datei, "\r\n\tModule list: names, addresses, sizes, time stamps and file times:\r\n");
  Zeilen_Leser leser("/proc/self/maps");
  char zeile[kPfadLaenge + 128];
  Bereich b;
  uint64_t letzte_basis = 0;
  bool erste = true;
  while (leser.zeile(zeile, sizeof zeile)) {
    // A file's mapping at offset 0 holds its beginning and so gives the load address; its other
    // segments are passed over.
    if (!bereich_lesen(zeile, b) || b.offset != 0 || b.pfad[0] != '/') continue;
    // Accepts rising addresses alone, so an entry that turns up again while the map is being read
    // isn't listed twice.
    if (!erste && b.von <= letzte_basis) continue;
    Bericht_Modul_Zeile(datei, b.von, b.pfad);
    letzte_basis = b.von;
    erste = false;
  }
}

// Translates the signal and its detail code into the exception codes that `Bericht_Ausnahme_Name`
// knows.
uint32_t code_von(int signal, const siginfo_t* si, uint64_t sp) {
  switch (signal) {
    case SIGSEGV: {
      // "Right at" means less than 64 KiB to either side. With the stack pointer at 0x100000, a
      // fault at 0xFFFF8 counts as a stack overflow. The test adds to both sides since an unsigned
      // difference could wrap.
      const uint64_t ziel = reinterpret_cast<uint64_t>(si->si_addr);
      // A fault right at the stack pointer is the stack running out.
      if (sp != 0 && ziel + 65536 > sp && ziel < sp + 65536) return ABSTURZ_STAPEL;
      return ABSTURZ_ZUGRIFF;
    }
    case SIGBUS: return si->si_code == BUS_ADRALN ? ABSTURZ_AUSRICHTUNG : ABSTURZ_SEITE;
    case SIGFPE:
      switch (si->si_code) {
        case FPE_INTDIV: return 0xC0000094;
        case FPE_INTOVF: return 0xC0000095;
        case FPE_FLTDIV: return 0xC000008E;
        case FPE_FLTOVF: return 0xC0000091;
        case FPE_FLTUND: return 0xC0000093;
        case FPE_FLTRES: return 0xC000008F;
        case FPE_FLTSUB: return 0xC000008C;
        // Takes the invalid floating-point operation and any detail code not listed above.
        default: return 0xC0000090;
      }
    case SIGILL: return si->si_code == ILL_PRVOPC || si->si_code == ILL_PRVREG ? ABSTURZ_PRIVILEGIERT : ABSTURZ_BEFEHL;
    // For SIGABRT the signal number itself becomes the code, which the report names "Unknown
    // exception type".
    default: return static_cast<uint32_t>(signal);  // an abort has no exception code of its own
  }
}

// Collects the facts, writes the report, flushes the log and ends the process, in that order. If
// the report itself faults, this function is entered again, `Absturz_Bericht` returns at once, and
// the process still ends below.
void signal_handler(int signal, siginfo_t* si, void* kontext) {
  Absturz_Info info;
  info.signal = signal;
  info.kontext = kontext;
  const uint64_t sp = stapelzeiger(kontext);
  info.code = code_von(signal, si, sp);
#if defined(__x86_64__)
  if (kontext != nullptr) {
    const greg_t* r = static_cast<const ucontext_t*>(kontext)->uc_mcontext.gregs;
    info.adresse = static_cast<uint64_t>(r[REG_RIP]);
    info.schreiben = (r[REG_ERR] & 2) != 0;  // the page fault's write bit
  }
#elif defined(__aarch64__)
  if (kontext != nullptr) info.adresse = static_cast<const ucontext_t*>(kontext)->uc_mcontext.pc;
#endif
  if (signal == SIGSEGV) {
    info.hat_ziel = true;
    info.ziel = reinterpret_cast<uint64_t>(si->si_addr);
  }
  char name[32] = "main thread";
  // On Linux the main thread's id equals the process id, so a difference means another thread.
  if (::syscall(SYS_gettid) != ::getpid()) {
    // The kernel writes at most 16 bytes with the terminator; the array is zeroed and one byte
    // larger.
    char eigener[17] = {};
    if (::prctl(PR_GET_NAME, eigener, 0, 0, 0) == 0 && eigener[0] != '\0')
      kopieren(name, sizeof name, eigener);
    else
      kopieren(name, sizeof name, "another thread");
  }
  Absturz_Bericht(info, name);
  // The log's last lines, still in its buffer, go to its file.
  host::log_flush_after_crash();

  // End as the signal would have: its default action, at once.
  struct sigaction standard {};
  // The default action must be back in place before the raise, or the signal would enter this
  // handler again.
  standard.sa_handler = SIG_DFL;
  sigemptyset(&standard.sa_mask);
  ::sigaction(signal, &standard, nullptr);
  ::raise(signal);
}

}  // namespace

// Text beyond 2047 characters is cut. The result is the length of the formatted text.
int Bericht_Printf(int datei, const char* format, ...) {
  char puffer[2048];
  va_list args;
  va_start(args, format);
  const std::size_t laenge = formatieren(puffer, sizeof puffer, format, args);
  va_end(args);
  alles_schreiben(datei, puffer, laenge);
  return static_cast<int>(laenge);
}

// The result points into `pfad` itself, which the installer uses to overwrite the file name in
// place. A path that ends in a separator gives an empty string.
const char* Bericht_Dateiname_Teil(const char* pfad) {
  const char* teil = pfad;
  for (const char* p = pfad; *p != '\0'; ++p)
    if (*p == '/' || *p == '\\') teil = p + 1;
  return teil;
}

// The names carry their article because they are set straight into the sentence "... caused ... in
// module ...".
const char* Bericht_Ausnahme_Name(uint32_t code) {
  switch (code) {
    case 0x40010005: return "a Control-C";
    case 0x40010008: return "a Control-Break";
    case 0x80000002: return "a Datatype Misalignment";
    case 0x80000003: return "a Breakpoint";
    case 0xC0000005: return "an Access Violation";
    case 0xC0000006: return "an In Page Error";
    case 0xC0000017: return "a No Memory";
    case 0xC000001D: return "an Illegal Instruction";
    case 0xC0000025: return "a Noncontinuable Exception";
    case 0xC0000026: return "an Invalid Disposition";
    case 0xC000008C: return "a Array Bounds Exceeded";
    case 0xC000008D: return "a Float Denormal Operand";
    case 0xC000008E: return "a Float Divide by Zero";
    case 0xC000008F: return "a Float Inexact Result";
    case 0xC0000090: return "a Float Invalid Operation";
    case 0xC0000091: return "a Float Overflow";
    case 0xC0000092: return "a Float Stack Check";
    case 0xC0000093: return "a Float Underflow";
    case 0xC0000094: return "an Integer Divide by Zero";
    case 0xC0000095: return "an Integer Overflow";
    case 0xC0000096: return "a Privileged Instruction";
    case 0xC00000FD: return "a Stack Overflow";
    case 0xC0000142: return "a DLL Initialization Failed";
    case 0xE06D7363: return "a Microsoft C++ Exception";
    default: return "Unknown exception type";
  }
}

int Absturz_Bericht(const Absturz_Info& info, const char* thread_name) {
  // The flag is taken before the file is opened, so a failed attempt uses up the process's single
  // report too.
  if (berichtet.test_and_set()) return 0;
  // The report is appended to a regular file only: never through a link at its
  // name, never into a pipe that would hold the dying process.
  int datei = ::open(fakten.bericht_pfad, O_WRONLY | O_CREAT | O_APPEND | O_SYNC | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK,
                     0644);
  // Opening without blocking can still succeed on a pipe that has a reader, so the type is checked
  // on the open descriptor. O_SYNC has the text on its way to the disk before each write returns.
  struct stat art;
  if (datei >= 0 && (::fstat(datei, &art) != 0 || !S_ISREG(art.st_mode))) {
    ::close(datei);
    datei = -1;
  }
  if (datei < 0) {
    text_schreiben(2, "Error creating exception report\n");
    return 0;
  }
  text_schreiben(datei, "\r\n\r\n\r\n\r\n");

  char programm[256];
  kopieren(programm, sizeof programm,
           fakten.programm_pfad[0] ? Bericht_Dateiname_Teil(fakten.programm_pfad) : "Unknown");
  // Drops the extension from the last dot on: "spiel.bin" is reported as "spiel".
  if (char* punkt = std::strrchr(programm, '.')) *punkt = '\0';
  char modul_pfad[kPfadLaenge];
  Bereich modul;
  // A fault in unnamed memory finds a mapping with an empty path, which is reported as "Unknown"
  // just like an address outside all mappings.
  const char* modul_name = bereich_von(info.adresse, modul, modul_pfad, sizeof modul_pfad) && modul_pfad[0] != '\0'
                               ? Bericht_Dateiname_Teil(modul_pfad)
                               : "Unknown";
  Bericht_Printf(datei, "%s caused %s in module %s at %04x:%08lx.\r\n", programm, Bericht_Ausnahme_Name(info.code),
                 modul_name, code_segment(info.kontext), static_cast<unsigned long>(info.adresse));
  Bericht_Printf(datei, "Exception handler called in %s.\r\n", thread_name ? thread_name : "main thread");
  Bericht_Systeminfo(datei);
  if (info.code == ABSTURZ_ZUGRIFF && info.hat_ziel)
    Bericht_Printf(datei, "%s location %08lx caused an access violation.\r\n",
                   info.schreiben ? "Write to" : "Read from", static_cast<unsigned long>(info.ziel));
  Bericht_Register(datei, info.kontext);

  const int mem = speicher_datei();
  Bericht_Code_Bytes(datei, mem, info.adresse);
  Bericht_Stapel(datei, mem, stapelzeiger(info.kontext));
  if (mem >= 0) ::close(mem);
  Bericht_Modulliste(datei);
  ::close(datei);
  return 0;
}

void Absturz_Handler_Installieren(const char* bericht_pfad) {
  // The exchange lets one caller through, even if several threads arrive together.
  if (!installiert.exchange(true)) {
    // readlink sets no terminator, so one byte is held back for it. On failure the next line
    // stores an empty path.
    const ssize_t n = ::readlink("/proc/self/exe", fakten.programm_pfad, sizeof fakten.programm_pfad - 1);
    fakten.programm_pfad[n > 0 ? n : 0] = '\0';
    struct passwd eintrag {};
    struct passwd* gefunden = nullptr;
    // `pw_name` points into this buffer, so the name is copied to `fakten` before the block ends.
    // If neither the user database nor USER gives a name, "Unknown" remains.
    char puffer[1024];
    if (::getpwuid_r(::getuid(), &eintrag, puffer, sizeof puffer, &gefunden) == 0 && gefunden && gefunden->pw_name)
      kopieren(fakten.benutzer, sizeof fakten.benutzer, gefunden->pw_name);
    else if (const char* user = std::getenv("USER"))
      kopieren(fakten.benutzer, sizeof fakten.benutzer, user);
    fakten.prozessoren = ::sysconf(_SC_NPROCESSORS_ONLN);
#if defined(__x86_64__)
    fakten.prozessor_typ = 8664;
#elif defined(__i386__)
    fakten.prozessor_typ = 586;
#endif
    const long seiten = ::sysconf(_SC_PHYS_PAGES), seite = ::sysconf(_SC_PAGESIZE);
    // sysconf returns -1 for a value it can't give; the memory size is then recorded as 0.
    fakten.speicher = seiten > 0 && seite > 0 ? static_cast<uint64_t>(seiten) * static_cast<uint64_t>(seite) : 0;
    const std::time_t jetzt = std::time(nullptr);
    std::tm ortszeit{};
    // The offset includes daylight saving time as it is in force now.
    if (::localtime_r(&jetzt, &ortszeit)) fakten.zeitzone = ortszeit.tm_gmtoff;

    // The alternate stack applies to the calling thread alone. The report's local buffers, among
    // them 8192 bytes for the stack dump and 4096 for a map reader, have to fit into it together.
    stack_t stapel{};
    stapel.ss_sp = signal_stapel;
    stapel.ss_size = sizeof signal_stapel;
    ::sigaltstack(&stapel, nullptr);
    struct sigaction aktion {};
    aktion.sa_sigaction = &signal_handler;
    // SA_ONSTACK selects the alternate stack. SA_NODEFER leaves the signal unblocked in its own
    // handler, so the closing raise takes effect at once.
    aktion.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_NODEFER;
    sigemptyset(&aktion.sa_mask);
    for (int s : kSignale) ::sigaction(s, &aktion, nullptr);
  }
  if (bericht_pfad != nullptr) {
    kopieren(fakten.bericht_pfad, sizeof fakten.bericht_pfad, bericht_pfad);
  } else {
    // Starts from the whole program path and replaces the part after the last separator. If that
    // path is empty, the result is plain "errorlog.txt" in the current folder.
    kopieren(fakten.bericht_pfad, sizeof fakten.bericht_pfad, fakten.programm_pfad);
    char* teil = const_cast<char*>(Bericht_Dateiname_Teil(fakten.bericht_pfad));
    kopieren(teil, sizeof fakten.bericht_pfad - static_cast<std::size_t>(teil - fakten.bericht_pfad), "errorlog.txt");
  }
}
