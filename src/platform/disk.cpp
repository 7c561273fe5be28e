#include "platform/disk.h"

#include <sys/types.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

#include "host/cp1252.h"
#include "host/host.h"
#include "platform/datei.h"
#include "platform/debug.h"
#include "platform/haken.h"
#include "platform/ende.h"
#include "platform/le_bytes.h"
#include "platform/requester.h"
#include "platform/speicher.h"
#include "platform/temp.h"
#include "platform/zufall.h"

// The loops that run once per byte of a save (hash, scrambling) compare only
// their counters: a fuzzer learns nothing from them, and their comparison
// callbacks cost most of a whole-save fuzz run. The readers and writers of the
// sections keep theirs. Never inlined: in a caller that keeps its callbacks
// the loop would get them back (the pointer checks of the undefined-behaviour
// sanitizer are traced compares too, two for every byte).
#if defined(__clang__)
#define DISK_OHNE_VERGLEICHSSPUR __attribute__((no_sanitize("coverage"), noinline))
#else
#define DISK_OHNE_VERGLEICHSSPUR
#endif

namespace {
// FNV-1a over 64 bits: the save's trailer carries it over the whole file.
constexpr uint64_t kHashAnfang = 14695981039346656037ull;
constexpr uint64_t kHashFaktor = 1099511628211ull;
DISK_OHNE_VERGLEICHSSPUR uint64_t hash_weiter(uint64_t h, const uint8_t* p, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) h = (h ^ p[i]) * kHashFaktor;
  return h;
}
// Room for the snapshot a load takes, for each section read back from it and
// for the save read whole, kept from load to load up to this size: fresh
// memory of a few megabytes costs more than writing the game into it (page
// faults, and under the sanitizers a mapping of its own each time), and the
// fuzzing of whole saves loads thousands of times.
constexpr std::size_t kVorratMax = std::size_t{32} << 20;
std::vector<uint8_t> vorrat_abbild;
std::vector<uint8_t> vorrat_teil;
std::vector<uint8_t> vorrat_datei;

void vorrat_zurueck(std::vector<uint8_t>& vorrat, std::vector<uint8_t>&& raum) {
  raum.clear();
  if (raum.capacity() <= kVorratMax && raum.capacity() > vorrat.capacity()) vorrat = std::move(raum);
}

constexpr char kAnhangMarke[] = "VeltraAnhang";  // 12 characters, no terminator
constexpr std::size_t kAnhangMarkeLaenge = sizeof kAnhangMarke - 1;
constexpr std::size_t kAnhangLaenge = kAnhangMarkeLaenge + DISK_ANHANG_VEREIN + DISK_ANHANG_DATUM + 8;
}  // namespace

struct Disk_Datei {
  std::FILE* datei = nullptr;      // null: the file lives in `speicher`
  std::vector<uint8_t> speicher;   // a file in memory
  std::size_t pos = 0;             // where the next read of the memory file starts
  bool verschluesselung = false;   // blocks are scrambled and summed only while set
  bool fehler = false;             // set by the first failed transfer
  bool still = false;              // a failed transfer is logged, not shown
  uint8_t schluessel = 0;          // running key
  uint8_t summe = 0;               // running checksum
  uint64_t inhalt = kHashAnfang;   // a file on disk: hash of every byte written so far
  int ursache = 0;                 // errno of the first failed transfer, 0 when unknown
  bool mit_anhang = false;         // writing: info word 0 announces the trailer; reading: it was announced
  bool ohne_hash = false;          // a load's snapshot of the game, a file written whole: never gets a trailer
  bool aus_vorrat = false;         // a file read whole into the room kept for the next one
  std::unique_ptr<char[]> puffer;  // the stream's buffer of a save being written; outlives the stream
  std::FILE* nebenher = nullptr;   // a save finished beside the game: its file, while its bytes gather in `speicher`
};

bool Disk_Pruefsummen_Uebergehen = false;

namespace {

constexpr uint32_t kFortschrittAb = 1000000;
constexpr std::size_t kErsatzPuffer = 256 * 1024;
constexpr uint32_t kFortschrittStueck = 500;

struct Sektion {
  const char* statuswort;
  Disk_Schreiber schreiber;
  Disk_Leser leser;
  Disk_Leser_Mit_Version leser_mit_version;
  void (*leeren)();  // the module's state when its writer wrote nothing
};

const char* (*zusammen_pruefen)() = nullptr;
// Why the last load did not hold together.
std::string zusammen_grund;

Sektion sektionen[DISK_SEKTIONEN] = {
    {"Highscore_Laden\n", nullptr, nullptr, nullptr, nullptr},
    {"Menue_Laden\n", nullptr, nullptr, nullptr, nullptr},
    {"Kalender_Laden\n", nullptr, nullptr, nullptr, nullptr},
    {"Wettbewerb_Laden\n", nullptr, nullptr, nullptr, nullptr},
    {"Spieltag_Laden\n", nullptr, nullptr, nullptr, nullptr},
    {"Spielfeld_Laden\n", nullptr, nullptr, nullptr, nullptr},
    {"Spiele_Laden\n", nullptr, nullptr, nullptr, nullptr},
    {"Team_Laden\n", nullptr, nullptr, nullptr, nullptr},
    {"Spieler_Laden\n", nullptr, nullptr, nullptr, nullptr},
    {"Spieler_Screen_Laden\n", nullptr, nullptr, nullptr, nullptr},
    {"Manager_Laden\n", nullptr, nullptr, nullptr, nullptr},
    {"Teamspieler_Laden\n", nullptr, nullptr, nullptr, nullptr},
    {"Assis_Laden\n", nullptr, nullptr, nullptr, nullptr},
    {"Bank_Laden\n", nullptr, nullptr, nullptr, nullptr},
    {"Bank_Screen_Laden\n", nullptr, nullptr, nullptr, nullptr},
    {"Tabelle_Screen_Laden\n", nullptr, nullptr, nullptr, nullptr},
    {"Richter_Laden\n", nullptr, nullptr, nullptr, nullptr},
    {"Verwaltung_Screen Laden\n", nullptr, nullptr, nullptr, nullptr},
    {"Stadion Laden\n", nullptr, nullptr, nullptr, nullptr},
    {"News Laden\n", nullptr, nullptr, nullptr, nullptr},
    {"Trainingslager Laden\n", nullptr, nullptr, nullptr, nullptr},
    {"Menu Sound Volumes Laden\n", nullptr, nullptr, nullptr, nullptr},
    {"Sort-Misch laden\n", nullptr, nullptr, nullptr, nullptr},
    {"Internet Kram laden\n", nullptr, nullptr, nullptr, nullptr},
    {"Personal laden\n", nullptr, nullptr, nullptr, nullptr},
    {"Eingang laden\n", nullptr, nullptr, nullptr, nullptr},
    {"Auktion laden\n", nullptr, nullptr, nullptr, nullptr},
    {"Werbung laden\n", nullptr, nullptr, nullptr, nullptr},
    {"Statistik laden\n", nullptr, nullptr, nullptr, nullptr},
    {"Spielfeld laden\n", nullptr, nullptr, nullptr, nullptr},
};

Disk_Mission_Leser mission_leser = nullptr;

void transferfehler(Disk_Datei* d) {
  if (d->fehler) return;
  d->ursache = errno;
  if (d->still)
    Debug_Printf("Disk: Fehler beim Datentransfer\n");
  else
    Requester_Printf("Fehler beim Datentransfer");
  d->fehler = true;
}

Disk_Datei* oeffnen(const char* pfad, const char* modus) {
  if (!pfad) return nullptr;
  std::FILE* f = host::open_file(pfad, modus);
  if (!f) return nullptr;
  auto* d = new Disk_Datei;
  d->datei = f;
  return d;
}

// The bytes to and from the file or the memory file; the number moved. The
// way into a file follows only what a writer hands over, never the bytes of a
// file being read: a fuzzer, which writes the whole game after each input,
// learns nothing from its compares (here and in Disk_Block_Schreiben).
DISK_OHNE_VERGLEICHSSPUR std::size_t hinein(Disk_Datei* d, const uint8_t* quelle, std::size_t n) {
  if (d->datei) {
    if (!d->ohne_hash) d->inhalt = hash_weiter(d->inhalt, quelle, n);
    return std::fwrite(quelle, 1, n, d->datei);
  }
  // A file in memory holds all its bytes: its hash is taken once, when its
  // trailer asks for it, not over every write (a fuzzer writes the whole game
  // into memory after every input).
  // Grown, then copied in one piece: an insert copies through memmove, which
  // the sanitizers replace with a loop byte by byte.
  const std::size_t alt = d->speicher.size();
  try {
    d->speicher.resize(alt + n);
  } catch (const std::bad_alloc&) {
    return 0;
  }
  if (n) std::memcpy(d->speicher.data() + alt, quelle, n);
  return n;
}

std::size_t heraus(Disk_Datei* d, uint8_t* ziel, std::size_t n) {
  if (d->datei) return std::fread(ziel, 1, n, d->datei);
  const std::size_t m = std::min(n, d->speicher.size() - d->pos);
  if (m) std::memcpy(ziel, d->speicher.data() + d->pos, m);
  d->pos += m;
  return m;
}

// True when nothing follows the read position.
bool am_ende(Disk_Datei* d) {
  if (d->datei) return std::fgetc(d->datei) == EOF;
  return d->pos >= d->speicher.size();
}

// The hash of the file's first `bis` bytes, read afresh (a file on disk from
// its start, the read position kept); false when they cannot be read.
bool hash_bis(Disk_Datei* d, std::size_t bis, uint64_t* h) {
  *h = kHashAnfang;
  if (!d->datei) {
    if (bis > d->speicher.size()) return false;
    *h = hash_weiter(*h, d->speicher.data(), bis);
    return true;
  }
  const off_t zurueck = ::ftello(d->datei);
  if (zurueck < 0 || ::fseeko(d->datei, 0, SEEK_SET) != 0) return false;
  uint8_t puffer[65536];
  std::size_t gelesen = 0;
  while (gelesen < bis) {
    const std::size_t n = std::fread(puffer, 1, std::min(sizeof puffer, bis - gelesen), d->datei);
    if (n == 0) break;
    *h = hash_weiter(*h, puffer, n);
    gelesen += n;
  }
  return ::fseeko(d->datei, zurueck, SEEK_SET) == 0 && gelesen == bis;
}

// What follows a save game's last checksum byte: nothing (a save of an older
// build of this version), or the trailer, whose hash covers every byte before
// it. A trailer whose hash differs belongs to another file's bytes: the file
// was put together from several saves.
enum class Anhang { Keiner, Gut, Fremd, Kaputt };
Anhang anhang_pruefen(Disk_Datei* d) {
  // A file whose head announces the trailer and has none lost its end, or
  // had it cut away.
  if (am_ende(d)) return d->mit_anhang ? Anhang::Kaputt : Anhang::Keiner;
  if (d->datei) std::fseek(d->datei, -1, SEEK_CUR);  // am_ende took a byte
  std::size_t anfang = d->pos;
  if (d->datei) {
    const off_t p = ::ftello(d->datei);
    if (p < 0) return Anhang::Kaputt;
    anfang = static_cast<std::size_t>(p);
  }
  uint8_t anhang[kAnhangLaenge];
  const std::size_t n = heraus(d, anhang, sizeof anhang);
  if (n != sizeof anhang || !am_ende(d) || std::memcmp(anhang, kAnhangMarke, kAnhangMarkeLaenge) != 0)
    return Anhang::Kaputt;
  uint64_t h = 0;
  if (!hash_bis(d, anfang + kAnhangLaenge - 8, &h)) return Anhang::Kaputt;
  const uint64_t gespeichert = Le64_Lesen(anhang + kAnhangLaenge - 8);
  return h == gespeichert || Disk_Pruefsummen_Uebergehen ? Anhang::Gut : Anhang::Fremd;
}

// The checksum and key bytes are written and read raw: they are not scrambled
// and do not advance the key.
void roh_schreiben(Disk_Datei* d, uint8_t byte) {
  if (!d || d->fehler) return;
  if (hinein(d, &byte, 1) != 1) transferfehler(d);
}

bool roh_lesen(Disk_Datei* d, uint8_t* byte) {
  if (!d || d->fehler) return false;
  if (heraus(d, byte, 1) != 1) {
    // A missing checksum or key byte is a cut file, not a passing test.
    transferfehler(d);
    return false;
  }
  return true;
}

// Draws a byte for the key or the checksum seed without changing the game's
// random sequence: saving must not alter what happens next in the game.
uint8_t zufallsbyte() {
  const int32_t seed = Zufall_Get_Seed();
  const auto byte = static_cast<uint8_t>(Zufall_Bereich(0, 255));
  Zufall_Set_Seed(seed);
  return byte;
}

// Reads the stored checksum byte; true when it equals the running sum. A byte
// that cannot be read is a transfer error and counts as no difference.
bool pruefsumme_stimmt(Disk_Datei* d) {
  const uint8_t laufend = d->summe;
  uint8_t gespeichert = 0;
  if (!roh_lesen(d, &gespeichert)) return true;
  d->summe = gespeichert;
  return gespeichert == laufend || Disk_Pruefsummen_Uebergehen;
}

// Scrambles `n` bytes into `ziel`, the key and the checksum running on.
DISK_OHNE_VERGLEICHSSPUR void verschluesseln(Disk_Datei* d, const uint8_t* quelle, uint8_t* ziel, std::size_t n) {
  uint8_t schluessel = d->schluessel;
  uint8_t summe = d->summe;
  for (std::size_t i = 0; i < n; ++i) {
    const uint8_t p = quelle[i];
    summe = uint8_t(summe + p);
    ziel[i] = uint8_t((p ^ schluessel) + schluessel);
    schluessel = uint8_t(schluessel + DISK_SCHLUESSEL_SCHRITT);
  }
  d->schluessel = schluessel;
  d->summe = summe;
}

// Unscrambles `n` bytes in place, the key and the checksum running on.
DISK_OHNE_VERGLEICHSSPUR void entschluesseln(Disk_Datei* d, uint8_t* bytes, std::size_t n) {
  uint8_t schluessel = d->schluessel;
  uint8_t summe = d->summe;
  for (std::size_t i = 0; i < n; ++i) {
    const uint8_t p = uint8_t((bytes[i] - schluessel) ^ schluessel);
    schluessel = uint8_t(schluessel + DISK_SCHLUESSEL_SCHRITT);
    summe = uint8_t(summe + p);
    bytes[i] = p;
  }
  d->schluessel = schluessel;
  d->summe = summe;
}

}  // namespace

Disk_Datei* Disk_Datei_Oeffnen_Schreiben(const char* pfad) { return oeffnen(pfad, "wb+"); }

Disk_Datei* Disk_Datei_Oeffnen_Lesen(const char* pfad) { return oeffnen(pfad, "rb"); }

Disk_Datei* Disk_Datei_Oeffnen_Ersatz(const char* ziel, std::string* temp) {
  if (!ziel || !temp) return nullptr;
  std::FILE* f = host::open_replacement(ziel, temp);
  if (!f) return nullptr;
  auto* d = new Disk_Datei;
  d->datei = f;
  // A save is some megabytes written in pieces of a few bytes: in the stream's
  // own buffer of 4 KiB that is a system call each 4 KiB, in this one each
  // 256 KiB, with the same bytes in the file.
  d->puffer.reset(new (std::nothrow) char[kErsatzPuffer]);
  if (d->puffer && std::setvbuf(f, d->puffer.get(), _IOFBF, kErsatzPuffer) != 0) d->puffer.reset();
  return d;
}

bool Disk_Datei_Einsetzen(Disk_Datei* datei, const std::string& temp, const char* ziel, int* ursache) {
  if (!datei) return false;
  bool ok = Disk_Datei_Sichern(datei);
  int warum = ok ? 0 : Disk_Fehler_Ursache(datei);
  std::FILE* f = datei->datei;
  datei->datei = nullptr;
  // The stream keeps writing through its buffer until it is closed below.
  const std::unique_ptr<char[]> puffer = std::move(datei->puffer);
  Disk_Datei_Schliessen(datei);
  if (!ok) {
    host::drop_replacement(f, temp);
  } else if (!host::put_replacement(f, temp, ziel)) {
    ok = false;
    warum = errno;
  }
  if (ursache) *ursache = warum;
  return ok;
}

namespace {

// The save being finished beside the game, and how the last one ended.
struct Nebenher {
  std::thread faden;
  std::string ziel;
  std::unique_ptr<char[]> puffer;  // the stream's buffer, until the thread has closed the stream
  int ursache = 0;                 // set by the thread; read after it was joined
  bool ok = true;
  // The bytes' room, kept for the next save: fresh memory of some megabytes
  // costs its page faults each time.
  std::vector<uint8_t> vorrat;
  ~Nebenher() {
    if (faden.joinable()) faden.join();
  }
};
Nebenher nebenher;

void nebenher_beenden() {
  if (nebenher.faden.joinable()) nebenher.faden.join();
}

// On the save's own thread: the hash into the trailer's last eight bytes, the
// bytes into the file, the file onto the disk and into place. Touches nothing
// of the game.
void nebenher_schreiben(std::FILE* f, std::string temp) {
  std::vector<uint8_t>& b = nebenher.vorrat;
  const uint64_t h = hash_weiter(kHashAnfang, b.data(), b.size() - 8);
  Le64_Schreiben(b.data() + b.size() - 8, h);
  errno = 0;
  bool ok = std::fwrite(b.data(), 1, b.size(), f) == b.size() && host::flush_file(f);
  int warum = ok ? 0 : (errno != 0 ? errno : EIO);
  if (!ok) {
    host::drop_replacement(f, temp);
  } else if (!host::put_replacement(f, temp, nebenher.ziel)) {
    ok = false;
    warum = errno;
  }
  // The stream wrote through its buffer until it was closed above.
  nebenher.puffer.reset();
  b.clear();
  nebenher.ok = ok;
  nebenher.ursache = warum;
}

}  // namespace

Disk_Datei* Disk_Datei_Oeffnen_Nebenher(const char* ziel, std::string* temp) {
  nebenher_beenden();
  Disk_Datei* d = Disk_Datei_Oeffnen_Ersatz(ziel, temp);
  if (!d) return nullptr;
  // Written into memory as a file in memory; the hash comes with the trailer,
  // on the save's thread.
  d->nebenher = d->datei;
  d->datei = nullptr;
  d->speicher = std::move(nebenher.vorrat);
  d->speicher.clear();
  return d;
}

bool Disk_Datei_Einsetzen_Nebenher(Disk_Datei* datei, const std::string& temp, const char* ziel, int* ursache) {
  if (!datei || !datei->nebenher) return false;
  nebenher_beenden();
  std::FILE* f = datei->nebenher;
  datei->nebenher = nullptr;
  // A save whose trailer is not whole failed while it was gathered.
  const bool ganz = !datei->fehler && datei->mit_anhang && datei->speicher.size() >= kAnhangLaenge;
  if (!ganz) {
    if (ursache) *ursache = datei->fehler ? datei->ursache : EINVAL;
    host::drop_replacement(f, temp);
    vorrat_zurueck(nebenher.vorrat, std::move(datei->speicher));
    Disk_Datei_Schliessen(datei);
    return false;
  }
  nebenher.vorrat = std::move(datei->speicher);
  nebenher.puffer = std::move(datei->puffer);
  Disk_Datei_Schliessen(datei);
  nebenher.ziel = ziel ? ziel : "";
  nebenher.ok = true;
  nebenher.ursache = 0;
  try {
    nebenher.faden = std::thread(nebenher_schreiben, f, temp);
  } catch (const std::system_error&) {
    // No thread to be had: written here.
    nebenher_schreiben(f, temp);
  }
  if (ursache) *ursache = 0;
  return true;
}

bool Disk_Nebenher_Abwarten(std::string* ziel, int* ursache) {
  nebenher_beenden();
  const bool ok = nebenher.ok;
  if (ziel) *ziel = nebenher.ziel;
  if (ursache) *ursache = nebenher.ursache;
  nebenher.ok = true;
  nebenher.ursache = 0;
  return ok;
}

Disk_Datei* Disk_Datei_Schliessen(Disk_Datei* datei) {
  if (!datei) return nullptr;
  if (datei->datei) std::fclose(datei->datei);
  if (datei->nebenher) std::fclose(datei->nebenher);
  if (datei->aus_vorrat) vorrat_zurueck(vorrat_datei, std::move(datei->speicher));
  delete datei;
  return nullptr;
}

DISK_OHNE_VERGLEICHSSPUR bool Disk_Block_Schreiben(Disk_Datei* datei, const void* puffer, uint32_t laenge) {
  if (!datei) return false;
  if (laenge == 0) return true;
  if (datei->fehler || !puffer) return false;
  const auto* quelle = static_cast<const uint8_t*>(puffer);
  if (!datei->verschluesselung) {
    if (hinein(datei, quelle, laenge) != laenge) transferfehler(datei);
    return !datei->fehler;
  }
  // A file in memory takes the scrambled bytes in place, without a copy
  // through the work buffer: a save into memory writes the whole game.
  if (!datei->datei) {
    const std::size_t alt = datei->speicher.size();
    bool platz = true;
    try {
      datei->speicher.resize(alt + laenge);
    } catch (const std::bad_alloc&) {
      platz = false;
    }
    if (platz) {
      uint8_t* ziel = datei->speicher.data() + alt;
      verschluesseln(datei, quelle, ziel, laenge);
      return true;
    }
  }
  // Scrambled through a work buffer, so the caller's bytes are never touched.
  uint8_t stueck[4096];
  bool geschrieben = true;
  for (uint32_t pos = 0; pos < laenge;) {
    const uint32_t n = laenge - pos < sizeof stueck ? laenge - pos : uint32_t(sizeof stueck);
    verschluesseln(datei, quelle + pos, stueck, n);
    // After a short write the key and the sum still run over the whole block.
    if (geschrieben && hinein(datei, stueck, n) != n) geschrieben = false;
    pos += n;
  }
  if (!geschrieben) transferfehler(datei);
  return geschrieben;
}

bool Disk_Block_Lesen(Disk_Datei* datei, void* puffer, uint32_t laenge) {
  if (!datei) return false;
  if (laenge == 0) return true;
  if (datei->fehler || !puffer) return false;
  auto* ziel = static_cast<uint8_t*>(puffer);
  if (heraus(datei, ziel, laenge) != laenge) {
    transferfehler(datei);
    return false;
  }
  if (datei->verschluesselung) entschluesseln(datei, ziel, laenge);
  return true;
}

void Disk_Schluessel_Schreiben(Disk_Datei* datei) {
  if (!datei) return;
  // Both bytes come from one bracket around the draws, so the seed byte is the
  // draw after the key and the game's sequence is left as it was.
  const int32_t seed = Zufall_Get_Seed();
  datei->verschluesselung = true;
  datei->schluessel = static_cast<uint8_t>(Zufall_Bereich(0, 255));
  roh_schreiben(datei, datei->schluessel);
  Disk_Pruefsumme_Starten(datei);
  Zufall_Set_Seed(seed);
}

void Disk_Pruefsumme_Starten(Disk_Datei* datei) {
  if (!datei) return;
  datei->summe = zufallsbyte();
  roh_schreiben(datei, datei->summe);
}

void Disk_Schluessel_Lesen(Disk_Datei* datei) {
  if (!datei) return;
  datei->verschluesselung = true;
  roh_lesen(datei, &datei->schluessel);
  Disk_Pruefsumme_Start_Lesen(datei);
}

void Disk_Pruefsumme_Start_Lesen(Disk_Datei* datei) {
  if (datei) roh_lesen(datei, &datei->summe);
}

void Disk_Pruefsumme_Schreiben(Disk_Datei* datei) {
  if (datei) roh_schreiben(datei, datei->summe);
}

// The save game's reader (sektionen_lesen) checks each section's byte with the
// same comparison but refuses a damaged game and keeps the running one instead
// of ending; this and the closing check are for a reader of a file of its own
// that may end the program on damage.
bool Disk_Pruefsumme_Pruefen(Disk_Datei* datei) {
  if (!datei) return true;
  if (datei->fehler) return true;
  if (!pruefsumme_stimmt(datei)) Disk_Spielstand_Defekt(datei);
  return datei->fehler;
}

void Disk_Abschluss_Schreiben(Disk_Datei* datei) {
  if (!datei) return;
  datei->verschluesselung = false;
  Disk_Pruefsumme_Schreiben(datei);
}

bool Disk_Abschluss_Pruefen(Disk_Datei* datei) {
  if (!datei) return true;
  datei->verschluesselung = false;
  Disk_Pruefsumme_Pruefen(datei);
  // The file ends with the last checksum byte or a whole trailer; more bytes
  // are not one of ours.
  if (!datei->fehler) {
    const Anhang anhang = anhang_pruefen(datei);
    if (anhang == Anhang::Kaputt || anhang == Anhang::Fremd) transferfehler(datei);
  }
  return datei->fehler;
}

void Disk_Verschluesselung_Aus(Disk_Datei* datei) {
  if (datei) datei->verschluesselung = false;
}

void Disk_Verschluesselung_An(Disk_Datei* datei) {
  if (datei) datei->verschluesselung = true;
}

bool Disk_Fehler_Status(const Disk_Datei* datei) { return datei && datei->fehler; }

int Disk_Fehler_Ursache(const Disk_Datei* datei) { return datei && datei->fehler ? datei->ursache : 0; }

bool Disk_Info_Schreiben(Disk_Datei* datei) {
  uint8_t woerter[16];
  // The network role word: nothing in the single-machine game sets a role, so
  // it tells instead whether the file ends with its trailer.
  Le32_Schreiben(woerter, datei && datei->mit_anhang ? DISK_INFO_MIT_ANHANG : 0);
  for (int i = 1; i < 4; ++i) Le32_Schreiben(woerter + 4 * i, static_cast<uint32_t>(Aktuelles_Team));
  bool ok = true;
  for (int i = 0; i < 4; ++i) ok = Disk_Block_Schreiben(datei, woerter + 4 * i, 4) && ok;
  return ok;
}

bool Disk_Info_Lesen(Disk_Datei* datei) {
  uint8_t wort[4];
  for (int i = 0; i < 4; ++i) {
    Disk_Block_Lesen(datei, wort, 4);
    if (i == 0 && datei) datei->mit_anhang = Le32_Lesen(wort) == DISK_INFO_MIT_ANHANG;
  }
  return true;
}

uint32_t Disk_Datei_Groesse(Disk_Datei* datei) {
  if (!datei) return 0;
  if (!datei->datei) return static_cast<uint32_t>(datei->speicher.size());
  const off_t jetzt = ::ftello(datei->datei);
  off_t ende = -1;
  if (jetzt >= 0 && ::fseeko(datei->datei, 0, SEEK_END) == 0) ende = ::ftello(datei->datei);
  if (jetzt >= 0) ::fseeko(datei->datei, jetzt, SEEK_SET);
  // A size that the 32 bits of the game's files cannot hold is an error, never
  // the size cut to its low bits.
  if (ende < 0 || static_cast<uint64_t>(ende) > UINT32_MAX) {
    Debug_Printf("%s", "Disk_Datei_Groesse: Größe nicht lesbar oder über 4 GB\n"_w);
    datei->fehler = true;
    return 0;
  }
  return static_cast<uint32_t>(ende);
}

bool Disk_Datei_Schreiben(const char* pfad, const void* puffer, uint32_t laenge) {
  std::string temp;
  Disk_Datei* d = Disk_Datei_Oeffnen_Ersatz(pfad, &temp);
  if (!d) return false;
  d->ohne_hash = true;
  Disk_Block_Schreiben(d, puffer, laenge);
  return Disk_Datei_Einsetzen(d, temp, pfad, nullptr);
}

void* Disk_Datei_Laden_Mit_Fortschritt(const char* pfad, uint32_t* groesse) {
  Disk_Datei* d = Disk_Datei_Oeffnen_Lesen(pfad);
  if (!d) return nullptr;
  const uint32_t laenge = Disk_Datei_Groesse(d);
  if (Disk_Fehler_Status(d)) {
    if (groesse) *groesse = 0;
    Disk_Datei_Schliessen(d);
    return nullptr;
  }
  if (groesse) *groesse = laenge;
  // One byte more for a closing zero, so that an empty file is a valid block too.
  auto* block = static_cast<uint8_t*>(Speicher_Anfordern(std::size_t(laenge) + 1));
  if (!block) {
    if (groesse) *groesse = 0;
    Disk_Datei_Schliessen(d);
    return nullptr;
  }
  uint32_t gelesen = 0;
  if (laenge > kFortschrittAb) {
    const Disk_Fortschritt_Anbindung& balken = Disk_Fortschritt_Haken;
    balken.Start("Lese Daten. Moment bitte...", -1, -1, 0);
    int32_t prozent = -1;
    while (gelesen < laenge) {
      const uint32_t n = laenge - gelesen < kFortschrittStueck ? laenge - gelesen : kFortschrittStueck;
      const std::size_t r = std::fread(block + gelesen, 1, n, d->datei);
      if (r == 0) break;
      gelesen += static_cast<uint32_t>(r);
      const auto jetzt = static_cast<int32_t>(uint64_t{gelesen} * 100 / laenge);
      if (jetzt != prozent) balken.Setzen(jetzt, nullptr);
      prozent = jetzt;
    }
    balken.Ende();
  } else {
    gelesen = static_cast<uint32_t>(std::fread(block, 1, laenge, d->datei));
  }
  // A file that shrank while being read gives what arrived, never uninitialised bytes.
  block[gelesen] = 0;
  if (groesse) *groesse = gelesen;
  Disk_Datei_Schliessen(d);
  return block;
}

uint32_t Disk_Datei_Stueck_Lesen(Disk_Datei* datei, uint32_t position, void* puffer, uint32_t laenge) {
  if (!datei || !puffer || laenge == 0) return 0;
  if (datei->datei) {
    if (::fseeko(datei->datei, static_cast<off_t>(position), SEEK_SET) != 0) return 0;
  } else {
    datei->pos = std::min<std::size_t>(position, datei->speicher.size());
  }
  auto* ziel = static_cast<uint8_t*>(puffer);
  uint32_t gelesen = 0;
  while (gelesen < laenge) {
    const std::size_t r = heraus(datei, ziel + gelesen, laenge - gelesen);
    if (r == 0) break;
    gelesen += static_cast<uint32_t>(r);
  }
  return gelesen;
}

void Disk_Sektion_Registrieren(int nummer, Disk_Schreiber schreiber, Disk_Leser leser) {
  if (nummer < 1 || nummer > DISK_SEKTIONEN) {
    Debug_Printf("Disk_Sektion_Registrieren: falsche Sektion %d\n", nummer);
    return;
  }
  sektionen[nummer - 1].schreiber = schreiber;
  sektionen[nummer - 1].leser = leser;
  sektionen[nummer - 1].leser_mit_version = nullptr;
}

void Disk_Sektion_Registrieren(int nummer, Disk_Schreiber schreiber, Disk_Leser_Mit_Version leser) {
  Disk_Sektion_Registrieren(nummer, schreiber, Disk_Leser{nullptr});
  if (nummer >= 1 && nummer <= DISK_SEKTIONEN) sektionen[nummer - 1].leser_mit_version = leser;
}

void Disk_Zusammenhang_Registrieren(const char* (*pruefen)()) { zusammen_pruefen = pruefen; }

const char* Disk_Zusammenhang_Grund() { return zusammen_grund.c_str(); }

const char* Disk_Sektion_Statuswort(int nummer) {
  if (nummer < 1 || nummer > DISK_SEKTIONEN) return "";
  return sektionen[nummer - 1].statuswort;
}

bool Disk_Kopf_Schreiben(Disk_Datei* datei, bool mit_anhang) {
  if (!datei) return false;
  datei->verschluesselung = false;
  datei->mit_anhang = mit_anhang;
  Disk_Block_Schreiben(datei, DISK_MAGIC, 16);
  Disk_Block_Schreiben(datei, DISK_VERSION, 5);
  Disk_Info_Schreiben(datei);
  Disk_Schluessel_Schreiben(datei);
  return !datei->fehler;
}

Disk_Kopf Disk_Kopf_Lesen(Disk_Datei* datei, char* version) {
  char magic[16] = {};
  char v[6] = {};
  if (datei) datei->verschluesselung = false;
  Disk_Block_Lesen(datei, magic, 16);
  if (std::memcmp(magic, DISK_MAGIC, 16) != 0) return Disk_Kopf::Magic_Falsch;
  Disk_Block_Lesen(datei, v, 5);
  v[5] = 0;
  if (version) std::memcpy(version, v, sizeof v);
  if (std::memcmp(v, DISK_VERSION, 4) != 0) return Disk_Kopf::Version_Falsch;
  Disk_Info_Lesen(datei);
  Disk_Schluessel_Lesen(datei);
  return Disk_Kopf::Ok;
}

namespace {

// Where the next byte of the file goes.
std::size_t position(Disk_Datei* d) {
  if (!d->datei) return d->speicher.size();
  const long p = std::ftell(d->datei);
  return p < 0 ? 0 : static_cast<std::size_t>(p);
}

// Calls the writers of all sections in order, each followed by its checksum
// byte (the last by the closing one); `ende`, when given, receives the place
// of each section's checksum byte.
void sektionen_schreiben(Disk_Datei* d, std::size_t* ende) {
  for (int i = 0; i < DISK_SEKTIONEN; ++i) {
    if (sektionen[i].schreiber) sektionen[i].schreiber(d);
    if (ende) ende[i] = position(d);
    if (i + 1 < DISK_SEKTIONEN)
      Disk_Pruefsumme_Schreiben(d);
    else
      Disk_Abschluss_Schreiben(d);
  }
}

bool leser_rufen(const Sektion& s, Disk_Datei* d, const char* version) {
  if (s.leser_mit_version) return s.leser_mit_version(d, version ? version : DISK_VERSION);
  if (s.leser) return s.leser(d);
  return true;
}

// The sections of a save game into the modules. `angewandt` counts the
// sections whose reader has run, so whose module may have changed.
Disk_Laden sektionen_lesen(Disk_Datei* d, const char* version, void (*vor_sektion)(int), int* angewandt) {
  for (int i = 0; i < DISK_SEKTIONEN; ++i) {
    if (d->fehler) return Disk_Laden::Fehler;
    const Sektion& s = sektionen[i];
    Status_Text(0, "%s", s.statuswort);
    if (vor_sektion) vor_sektion(i);
    *angewandt = i + 1;
    if (!leser_rufen(s, d, version) && !d->fehler) {
      Debug_Printf("Disk_Sektionen_Lesen: Sektion %d ist fehlerhaft\n", i + 1);
      d->fehler = true;
    }
    if (d->fehler) return Disk_Laden::Fehler;
    if (i + 1 == DISK_SEKTIONEN) d->verschluesselung = false;
    if (!pruefsumme_stimmt(d)) return Disk_Laden::Pruefsumme_Falsch;
    if (d->fehler) return Disk_Laden::Fehler;
  }
  const Anhang anhang = anhang_pruefen(d);
  if (anhang == Anhang::Kaputt) transferfehler(d);
  if (d->fehler) return Disk_Laden::Fehler;
  // Each section is sound on its own; together they must make one game,
  // whatever the hash says: anyone can compute it anew, or leave the trailer
  // away.
  if (const char* grund = zusammen_pruefen ? zusammen_pruefen() : nullptr) {
    zusammen_grund = grund;
    Debug_Printf("Disk_Sektionen_Lesen: die Sektionen passen nicht zusammen: %s\n", grund);
    return Disk_Laden::Gemischt;
  }
  // Sound sections that make one game, and a hash that differs: bytes outside
  // the sections' checksums changed (the header's words, the trailer), or an
  // edit that still holds together. Either way the file is not as written.
  if (anhang == Anhang::Fremd) {
    Debug_Printf("Disk_Sektionen_Lesen: der Anhang passt nicht zu den Bytes davor\n");
    return Disk_Laden::Pruefsumme_Falsch;
  }
  return Disk_Laden::Ok;
}

// The state of every module as its writer hands it over, plain, with the end
// of each section, so that a refused load can put it back.
struct Abbild {
  Disk_Datei datei;
  std::size_t ende[DISK_SEKTIONEN] = {};
  int32_t aktuelles_team = -1;  // what the header carries of the game
};

// A snapshot handed in for the next load (Disk_Naechstes_Abbild).
struct Vorgabe {
  const Disk_Datei* datei = nullptr;
  std::size_t ende[DISK_SEKTIONEN] = {};
  int32_t aktuelles_team = -1;
};
Vorgabe vorgabe;

bool abbild_machen(Abbild& a) {
  a.aktuelles_team = Aktuelles_Team;
  a.datei.still = true;
  a.datei.ohne_hash = true;
  sektionen_schreiben(&a.datei, a.ende);
  return !a.datei.fehler;
}

// Whether the module of section `i` would write just these bytes now.
bool unveraendert(const Sektion& s, const uint8_t* bytes, std::size_t laenge) {
  if (!s.schreiber) return laenge == 0;
  Disk_Datei jetzt;
  jetzt.still = true;
  jetzt.ohne_hash = true;
  jetzt.speicher = std::move(vorrat_teil);
  const bool gleich = s.schreiber(&jetzt) && !jetzt.fehler && jetzt.speicher.size() == laenge &&
                      (laenge == 0 || std::memcmp(jetzt.speicher.data(), bytes, laenge) == 0);
  vorrat_zurueck(vorrat_teil, std::move(jetzt.speicher));
  return gleich;
}

// Reads the picture back through the readers, each section from a file of its
// own bytes alone, which its reader must take whole. A section whose module
// still writes what the picture holds is left alone: reading it again is no
// no-op (the menu section's reader takes the open menus down and restarts the
// turn's clock), and a refusal before its section, or one whose reader
// checked first and changed nothing, must not close the player's menus. A
// section whose writer wrote nothing had a module that was not started: when
// it was started since, the module is emptied again (or, without a way
// registered, its reader must take the empty section).
bool abbild_zurueck(const std::vector<uint8_t>& bytes, const std::size_t* enden, int32_t aktuelles_team) {
  bool alle = true;
  std::size_t anfang = 0;
  for (int i = 0; i < DISK_SEKTIONEN; ++i) {
    const Sektion& s = sektionen[i];
    const std::size_t ende = enden[i];
    const bool leer = ende == anfang;
    bool ok = true;
    if (unveraendert(s, bytes.data() + anfang, ende - anfang)) {
      // As it was.
    } else if (leer && s.leeren) {
      s.leeren();
    } else if (!leer || s.leser || s.leser_mit_version) {
      Disk_Datei teil;
      teil.still = true;
      teil.speicher = std::move(vorrat_teil);
      try {
        teil.speicher.resize(ende - anfang);
        if (ende > anfang) std::memcpy(teil.speicher.data(), bytes.data() + anfang, ende - anfang);
        ok = leser_rufen(s, &teil, DISK_VERSION) && !teil.fehler && teil.pos == teil.speicher.size();
      } catch (const std::bad_alloc&) {
        ok = false;
      }
      vorrat_zurueck(vorrat_teil, std::move(teil.speicher));
    }
    if (!ok) Debug_Printf("Disk_Sektionen_Lesen: Sektion %d nicht wiederhergestellt!\n", i + 1);
    alle = alle && ok;
    // Behind each section lies its checksum byte.
    anfang = ende + 1;
  }
  Aktuelles_Team = aktuelles_team;
  return alle;
}

}  // namespace

bool Disk_Sektionen_Schreiben(Disk_Datei* datei, uint32_t* pruefsummen) {
  if (!datei) return false;
  std::size_t ende[DISK_SEKTIONEN];
  sektionen_schreiben(datei, ende);
  if (pruefsummen)
    for (int i = 0; i < DISK_SEKTIONEN; ++i) pruefsummen[i] = static_cast<uint32_t>(ende[i]);
  return !datei->fehler;
}

void Disk_Naechstes_Abbild(const Disk_Datei* abbild, const uint32_t* pruefsummen) {
  vorgabe = Vorgabe{};
  if (!abbild || abbild->datei || abbild->fehler || !pruefsummen) return;
  for (int i = 0; i < DISK_SEKTIONEN; ++i) {
    // Each section's checksum byte lies inside the file, after the one before.
    if (pruefsummen[i] >= abbild->speicher.size() || (i > 0 && pruefsummen[i] <= pruefsummen[i - 1])) return;
    vorgabe.ende[i] = pruefsummen[i];
  }
  vorgabe.aktuelles_team = Aktuelles_Team;
  vorgabe.datei = abbild;
}

Disk_Laden Disk_Sektionen_Lesen(Disk_Datei* datei, const char* version, void (*vor_sektion)(int index)) {
  const Vorgabe gegeben = vorgabe;
  vorgabe = Vorgabe{};
  zusammen_grund.clear();
  if (!datei) return Disk_Laden::Fehler;
  // What the modules hold now is kept first: without it nothing is changed.
  Abbild vorher;
  if (gegeben.datei) {
    vorher.aktuelles_team = gegeben.aktuelles_team;
    std::copy(std::begin(gegeben.ende), std::end(gegeben.ende), std::begin(vorher.ende));
  } else {
    vorher.datei.speicher = std::move(vorrat_abbild);
    // The game's state is about as large as the save that replaces it.
    if (!datei->datei) {
      try {
        vorher.datei.speicher.reserve(datei->speicher.size() + datei->speicher.size() / 8);
      } catch (const std::bad_alloc&) {
      }
    }
    if (!abbild_machen(vorher)) {
      Debug_Printf("Disk_Sektionen_Lesen: Zustand nicht gesichert, nichts geladen!\n");
      transferfehler(datei);
      vorrat_zurueck(vorrat_abbild, std::move(vorher.datei.speicher));
      return Disk_Laden::Fehler;
    }
  }
  const std::vector<uint8_t>& bytes = gegeben.datei ? gegeben.datei->speicher : vorher.datei.speicher;
  int angewandt = 0;
  Disk_Laden ergebnis = sektionen_lesen(datei, version, vor_sektion, &angewandt);
  if (ergebnis != Disk_Laden::Ok && angewandt > 0) {
    Status_Text(0, "Spielstand abgelehnt, alter Stand wird wiederhergestellt\n");
    if (!abbild_zurueck(bytes, vorher.ende, vorher.aktuelles_team)) ergebnis = Disk_Laden::Nicht_Zurueck;
  }
  vorrat_zurueck(vorrat_abbild, std::move(vorher.datei.speicher));
  return ergebnis;
}

bool Disk_Sektion_Hat_Leser(int nummer) {
  if (nummer < 1 || nummer > DISK_SEKTIONEN) return false;
  const Sektion& s = sektionen[nummer - 1];
  return s.schreiber && (s.leser || s.leser_mit_version);
}

bool Disk_Sektion_Schreiben(int nummer, Disk_Datei* datei) {
  if (!datei || !Disk_Sektion_Hat_Leser(nummer)) return false;
  return sektionen[nummer - 1].schreiber(datei) && !datei->fehler;
}

bool Disk_Sektion_Lesen(int nummer, Disk_Datei* datei) {
  if (!datei || !Disk_Sektion_Hat_Leser(nummer)) return false;
  return leser_rufen(sektionen[nummer - 1], datei, DISK_VERSION) && !datei->fehler && am_ende(datei);
}

void Disk_Sektion_Leeren_Registrieren(int nummer, void (*leeren)()) {
  if (nummer < 1 || nummer > DISK_SEKTIONEN) {
    Debug_Printf("Disk_Sektion_Leeren_Registrieren: falsche Sektion %d\n", nummer);
    return;
  }
  sektionen[nummer - 1].leeren = leeren;
}

void Disk_Mission_Registrieren(Disk_Mission_Leser leser) { mission_leser = leser; }

Disk_Mission_Leser Disk_Mission_Leser_Holen() { return mission_leser; }

Disk_Datei* Disk_Speicher_Oeffnen() { return new Disk_Datei; }

Disk_Datei* Disk_Speicher_Oeffnen_Lesen(const void* daten, uint32_t laenge) {
  auto* d = new Disk_Datei;
  // In the room kept for a file read whole (a fuzzer hands over one save after
  // another), copied in one piece.
  d->speicher = std::move(vorrat_datei);
  d->aus_vorrat = true;
  if (daten && laenge) {
    try {
      d->speicher.resize(laenge);
    } catch (const std::bad_alloc&) {
      Disk_Datei_Schliessen(d);
      return nullptr;
    }
    std::memcpy(d->speicher.data(), daten, laenge);
  }
  return d;
}

void Disk_Speicher_Leeren(Disk_Datei* datei) {
  if (!datei || datei->datei) return;
  std::vector<uint8_t> raum = std::move(datei->speicher);
  raum.clear();
  *datei = Disk_Datei{};
  datei->speicher = std::move(raum);
}

const uint8_t* Disk_Speicher_Inhalt(const Disk_Datei* datei, uint32_t* laenge) {
  if (laenge) *laenge = datei && !datei->datei ? static_cast<uint32_t>(datei->speicher.size()) : 0;
  return datei && !datei->datei ? datei->speicher.data() : nullptr;
}

void Disk_Meldungen_Aus(Disk_Datei* datei) {
  if (datei) datei->still = true;
}

bool Disk_Datei_Sichern(Disk_Datei* datei) {
  if (!datei) return false;
  if (!datei->fehler && datei->datei && !host::flush_file(datei->datei)) transferfehler(datei);
  return !datei->fehler;
}

bool Disk_Datei_Kopieren(const char* quelle, const char* ziel) { return Datei_Kopieren(quelle, ziel) != 0; }

void Disk_Datei_Loeschen(const char* pfad) { Datei_Loeschen(pfad); }

void Disk_Pfad_Ordner(char* pfad, char* ordner, int groesse) {
  if (!pfad || !pfad[0] || !ordner || groesse <= 0) return;
  // Both separators divide folders on this system.
  char* schnitt = std::strrchr(pfad, '\\');
  if (char* s = std::strrchr(pfad, '/'); s && (!schnitt || s > schnitt)) schnitt = s;
  // A bare name lies in the current folder: its folder is empty.
  char* ab = schnitt ? schnitt : pfad;
  std::memset(ab, 0, std::strlen(ab));
  std::snprintf(ordner, static_cast<std::size_t>(groesse), "%s", pfad);
}

void Disk_Spielstand_Defekt(Disk_Datei* datei) {
  Requester_Printf("%s",
                   "Der Spielstand ist leider defekt und kann nicht geladen werden!\r Um Folgefehler zu "
                   "vermeiden, muss der Veltra Rirudozidizidur nun leider beendet werden.");
  Disk_Datei_Schliessen(datei);
  Programm_Beenden(1);
}

bool Disk_Anhang_Schreiben(Disk_Datei* datei, const char* verein, const char* datum) {
  if (!datei || datei->fehler) return false;
  datei->verschluesselung = false;
  uint8_t anhang[kAnhangLaenge] = {};
  std::memcpy(anhang, kAnhangMarke, kAnhangMarkeLaenge);
  std::snprintf(reinterpret_cast<char*>(anhang + kAnhangMarkeLaenge), DISK_ANHANG_VEREIN, "%s", verein ? verein : "");
  std::snprintf(reinterpret_cast<char*>(anhang + kAnhangMarkeLaenge + DISK_ANHANG_VEREIN), DISK_ANHANG_DATUM, "%s",
                datum ? datum : "");
  const std::size_t ohne_hash = kAnhangLaenge - 8;
  if (hinein(datei, anhang, ohne_hash) != ohne_hash) {
    transferfehler(datei);
    return false;
  }
  uint8_t hash[8] = {};
  // A save finished beside the game gets its hash there.
  if (!datei->nebenher)
    Le64_Schreiben(
        hash, datei->datei ? datei->inhalt : hash_weiter(kHashAnfang, datei->speicher.data(), datei->speicher.size()));
  if (hinein(datei, hash, 8) != 8) transferfehler(datei);
  return !datei->fehler;
}

bool Disk_Anhang_Lesen(const char* pfad, char* verein, char* datum) {
  if (verein) verein[0] = '\0';
  if (datum) datum[0] = '\0';
  // Only the trailer's bytes, and only of a plain file: a pipe or a device
  // named like a save would block or never end.
  std::error_code fehler;
  if (!pfad || !std::filesystem::is_regular_file(host::native_path(pfad), fehler)) return false;
  std::FILE* f = host::open_file(pfad, "rb");
  if (!f) return false;
  uint8_t anhang[kAnhangLaenge];
  const bool ok = ::fseeko(f, -static_cast<off_t>(kAnhangLaenge), SEEK_END) == 0 &&
                  std::fread(anhang, 1, sizeof anhang, f) == sizeof anhang &&
                  std::memcmp(anhang, kAnhangMarke, kAnhangMarkeLaenge) == 0;
  std::fclose(f);
  if (!ok) return false;
  const char* v = reinterpret_cast<const char*>(anhang + kAnhangMarkeLaenge);
  const char* t = v + DISK_ANHANG_VEREIN;
  if (verein)
    std::snprintf(verein, DISK_ANHANG_VEREIN, "%.*s", static_cast<int>(strnlen(v, DISK_ANHANG_VEREIN - 1)), v);
  if (datum) std::snprintf(datum, DISK_ANHANG_DATUM, "%.*s", static_cast<int>(strnlen(t, DISK_ANHANG_DATUM - 1)), t);
  return true;
}
