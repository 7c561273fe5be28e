// The save-game block layer: every module writes and reads its section of a save
// game through it as blocks of bytes. A save game is the magic, the version, four
// info words, a key byte and a checksum seed byte, then 30 sections, each followed
// by a raw checksum byte. From the key on every block is scrambled with a running
// key and summed into a running checksum. Each open file carries its own key,
// checksum and flags, so other files used during a save stay untouched.
#pragma once

#include <cstdint>
#include <string>

#include "platform/haken.h"

struct Disk_Datei;

constexpr int DISK_SEKTIONEN = 30;
constexpr char DISK_MAGIC[] = "VeltraSpielstand";  // 16 characters, stored without terminator
constexpr char DISK_VERSION[] = "2.00";            // stored with one zero byte: 5 bytes
// The key advances by 663 per byte, which on bytes is +151.
constexpr uint8_t DISK_SCHLUESSEL_SCHRITT = static_cast<uint8_t>(663 % 256);

// Set only by the fuzz targets: every checksum of a save game counts as right,
// so that a changed byte reaches the readers of all sections instead of
// stopping at its own section's sum. The game and its tests never set it.
extern bool Disk_Pruefsummen_Uebergehen;

Disk_Datei* Disk_Datei_Oeffnen_Schreiben(const char* pfad);
Disk_Datei* Disk_Datei_Oeffnen_Lesen(const char* pfad);
// A file that takes the place of `ziel` once it is whole, made fresh beside it
// under a name of its own (host::open_replacement: no link is followed, no
// existing name opened); its name goes to `temp`. Null with errno set when
// none can be made.
Disk_Datei* Disk_Datei_Oeffnen_Ersatz(const char* ziel, std::string* temp);
// Closes such a file and puts it in the place of `ziel`; false with the
// system's error number in `ursache` (may be null) when a write, the disk or
// the rename failed: the temporary file is then gone and `ziel` as it was.
bool Disk_Datei_Einsetzen(Disk_Datei* datei, const std::string& temp, const char* ziel, int* ursache);
// As Disk_Datei_Oeffnen_Ersatz, for a save finished beside the game: the
// file is made at once, its bytes are gathered in memory, and
// Disk_Datei_Einsetzen_Nebenher hands them to a thread of its own, which
// takes the trailer's hash over them (a few milliseconds a megabyte, one byte
// after the other), writes them, hands them to the disk and renames the file
// into place while the game goes on. The file's bytes are those the file
// written here would have.
Disk_Datei* Disk_Datei_Oeffnen_Nebenher(const char* ziel, std::string* temp);
// Hands such a file over; false (the temporary file gone) when its writing
// failed already, with the system's error number in `ursache` (may be null).
// Waits first for the one handed over before, whose failure the caller asks
// Disk_Nebenher_Abwarten for beforehand.
bool Disk_Datei_Einsetzen_Nebenher(Disk_Datei* datei, const std::string& temp, const char* ziel, int* ursache);
// Waits until the file handed over last is in place or has failed; false when
// it failed, with its target in `ziel` and the error number in `ursache`
// (each may be null). True when none was pending. A failure is told once.
bool Disk_Nebenher_Abwarten(std::string* ziel, int* ursache);
// Closes the file and frees its handle; returns null for the caller to store.
Disk_Datei* Disk_Datei_Schliessen(Disk_Datei* datei);

bool Disk_Block_Schreiben(Disk_Datei* datei, const void* puffer, uint32_t laenge);
bool Disk_Block_Lesen(Disk_Datei* datei, void* puffer, uint32_t laenge);

void Disk_Schluessel_Schreiben(Disk_Datei* datei);
void Disk_Pruefsumme_Starten(Disk_Datei* datei);
void Disk_Schluessel_Lesen(Disk_Datei* datei);
void Disk_Pruefsumme_Start_Lesen(Disk_Datei* datei);
void Disk_Pruefsumme_Schreiben(Disk_Datei* datei);
// Reads the stored checksum byte and compares; a difference shows the defect
// message and ends the program. Returns the error flag.
bool Disk_Pruefsumme_Pruefen(Disk_Datei* datei);
void Disk_Abschluss_Schreiben(Disk_Datei* datei);
bool Disk_Abschluss_Pruefen(Disk_Datei* datei);
void Disk_Verschluesselung_Aus(Disk_Datei* datei);
void Disk_Verschluesselung_An(Disk_Datei* datei);
bool Disk_Fehler_Status(const Disk_Datei* datei);
// The system's error number of the first failed transfer (a full disk), 0 when
// none or unknown.
int Disk_Fehler_Ursache(const Disk_Datei* datei);
bool Disk_Info_Schreiben(Disk_Datei* datei);
bool Disk_Info_Lesen(Disk_Datei* datei);

// The file's size; 0 with the file's error flag set when it cannot be told or
// does not fit 32 bits.
uint32_t Disk_Datei_Groesse(Disk_Datei* datei);
bool Disk_Datei_Schreiben(const char* pfad, const void* puffer, uint32_t laenge);
// The whole file in a new block (free it with Speicher_Befreien), or null (also
// for a file of 4 GB or more). A file of more than 1,000,000 bytes is read under
// the progress bar.
void* Disk_Datei_Laden_Mit_Fortschritt(const char* pfad, uint32_t* groesse);
// Up to `laenge` bytes from byte `position` of an open file, without key or
// sum, for readers that go through a large file piece by piece instead of
// holding it whole: the number that arrived, fewer at the file's end and 0
// when nothing more can be read there.
uint32_t Disk_Datei_Stueck_Lesen(Disk_Datei* datei, uint32_t position, void* puffer, uint32_t laenge);

// Long reads show the progress bar of Disk_Fortschritt_Haken (platform/haken.h).

// A file in memory, written and read like one on disk: empty for writing, or
// holding a copy of the bytes for reading (null when they cannot be held).
Disk_Datei* Disk_Speicher_Oeffnen();
Disk_Datei* Disk_Speicher_Oeffnen_Lesen(const void* daten, uint32_t laenge);
// Empties a memory file for writing afresh, as Disk_Speicher_Oeffnen gives one;
// the room it had stays, so a file written again and again is not grown anew.
void Disk_Speicher_Leeren(Disk_Datei* datei);
// The bytes of a memory file (null and 0 for a file on disk).
const uint8_t* Disk_Speicher_Inhalt(const Disk_Datei* datei, uint32_t* laenge);
// A failed transfer of this file goes to the log only (a silent autosave).
void Disk_Meldungen_Aus(Disk_Datei* datei);
// Hands what was written to the disk; false, with a transfer error, when that
// fails (a full disk shows here at the latest).
bool Disk_Datei_Sichern(Disk_Datei* datei);

// Small file operations of the save games. Copying is true only when every
// byte arrived.
bool Disk_Datei_Kopieren(const char* quelle, const char* ziel);
void Disk_Datei_Loeschen(const char* pfad);
// Cuts the path at its last separator (it and all after it become zero bytes)
// and copies what is left, its folder, into `ordner` of `groesse` bytes; a bare
// name has the empty folder. An empty or null path leaves `ordner` untouched.
void Disk_Pfad_Ordner(char* pfad, char* ordner, int groesse);

// The section table. Each module registers the writer and reader of its section
// (1..30) when it lands; a section without them is empty.
//
// A load puts the running game back when the file is refused (see
// Disk_Sektionen_Lesen), through the same writers and readers. So a section's
// author keeps to this:
//  - the reader checks every count and size it reads and returns false when its
//    data is damaged; it may leave its module half-read;
//  - writing a section and reading it back gives the module exactly its state
//    again, from every state a load can start in (also before a game runs), and
//    the reader changes nothing that its section does not carry;
//  - a module whose writer writes nothing in some state (not started) registers
//    how to return to that state (Disk_Sektion_Leeren_Registrieren).
using Disk_Schreiber = bool (*)(Disk_Datei* datei);
using Disk_Leser = bool (*)(Disk_Datei* datei);
using Disk_Leser_Mit_Version = bool (*)(Disk_Datei* datei, const char* version);
void Disk_Sektion_Registrieren(int nummer, Disk_Schreiber schreiber, Disk_Leser leser);
void Disk_Sektion_Registrieren(int nummer, Disk_Schreiber schreiber, Disk_Leser_Mit_Version leser);
void Disk_Sektion_Leeren_Registrieren(int nummer, void (*leeren)());
// The mission text of a save game: read from the open file right after its key,
// from section 1 (whose module registers it). Null while none is registered.
using Disk_Mission_Leser = const char* (*)(Disk_Datei* datei);
void Disk_Mission_Registrieren(Disk_Mission_Leser leser);
Disk_Mission_Leser Disk_Mission_Leser_Holen();
// After the last section of a load, whatever the trailer says: whether the
// sections read make one game together (what one section names exists in the
// others), which a file spliced from several save games fails. It returns null
// when they do, else what does not hold, naming the section and the reference
// ("Sektion 12 ..."); the file is then refused (Gemischt) and the game put
// back. Null (the start): no such test.
void Disk_Zusammenhang_Registrieren(const char* (*pruefen)());
// Why the last load was refused as Gemischt, for its message ("" when it was not).
const char* Disk_Zusammenhang_Grund();
// One section alone, plain (for a fuzzer that feeds one reader at a time):
// whether a module registered both its writer and reader; its writer into the
// file; its reader from the file, true when it took the section and every byte.
bool Disk_Sektion_Hat_Leser(int nummer);
bool Disk_Sektion_Schreiben(int nummer, Disk_Datei* datei);
bool Disk_Sektion_Lesen(int nummer, Disk_Datei* datei);
// The status word written before a section is read ("Highscore_Laden\n", ...).
const char* Disk_Sektion_Statuswort(int nummer);

// Header of a save: magic, version, info words, key and checksum seed. With
// `mit_anhang` the caller ends the file with Disk_Anhang_Schreiben, and info
// word 0 (the network role, which the single-machine game never sets) says so:
// a load then refuses the file without it.
constexpr uint32_t DISK_INFO_MIT_ANHANG = 1;
bool Disk_Kopf_Schreiben(Disk_Datei* datei, bool mit_anhang = false);
// Header tests of a load, in order. The version text (4 characters and a zero)
// goes to `version`, which holds at least 6 bytes.
enum class Disk_Kopf : int { Ok = 0, Magic_Falsch = 1, Version_Falsch = 2 };
Disk_Kopf Disk_Kopf_Lesen(Disk_Datei* datei, char* version);
// All 30 sections with their checksum bytes, closed by the final checksum.
// `pruefsummen` (30 entries, may be null) receives where each section's
// checksum byte lies in the file, which tells where the sections end.
bool Disk_Sektionen_Schreiben(Disk_Datei* datei, uint32_t* pruefsummen = nullptr);
// The same for a load: status word, reader, checksum test per section, and no
// byte after the last checksum. Before the first reader the modules' state is
// written into memory through their writers; the first failed reader, transfer
// error or checksum difference stops the load and reads that state back, so a
// refused file leaves the game as it was. `vor_sektion` (may be null) is called
// with 0..29 before each section. It never ends the program: the caller decides,
// also for Nicht_Zurueck, where the old state could not be put back.
// Gemischt: every section is sound, but the sections do not make one game
// together: the file was put together from several saves or edited. A file
// whose sections do but whose trailer's hash differs was changed after it was
// written (a damaged header or trailer, or an edit): Pruefsumme_Falsch.
enum class Disk_Laden : int { Ok = 0, Fehler = 1, Pruefsumme_Falsch = 2, Nicht_Zurueck = 3, Gemischt = 4 };
Disk_Laden Disk_Sektionen_Lesen(Disk_Datei* datei, const char* version, void (*vor_sektion)(int index) = nullptr);
// For a fuzzer that loads thousands of files into one game and writes the game
// after each load anyway, to compare: `abbild`, a memory file into which
// Disk_Sektionen_Schreiben has just written the game (no head; the places of
// its checksum bytes in `pruefsummen`), serves the next Disk_Sektionen_Lesen as
// its snapshot, instead of the game being written once more. The file must stay
// as it is, and the game unchanged, until that load, which forgets it; null
// forgets it at once. The game itself never hands one in.
void Disk_Naechstes_Abbild(const Disk_Datei* abbild, const uint32_t* pruefsummen);
// A save game whose checksum does not match: shows the defect message, closes the
// file and ends the program.
[[noreturn]] void Disk_Spielstand_Defekt(Disk_Datei* datei);

// The trailer after a save game's last checksum byte: "VeltraAnhang", the
// name of the club whose manager's menus were open (32 bytes) and the game's
// date text (50 bytes), both zero-padded, then the FNV-1a hash (64 bits) of
// every byte of the file before it. It lets the load and save dialogs show a
// save's club and date from a few bytes, and a load refuse a file spliced
// from the sections of several saves. Saves written before it have none and
// load as they did.
constexpr int DISK_ANHANG_VEREIN = 32;
constexpr int DISK_ANHANG_DATUM = 50;
bool Disk_Anhang_Schreiben(Disk_Datei* datei, const char* verein, const char* datum);
// The club and date of the trailer of the save at `pfad` (buffers of the sizes
// above), read from its last bytes only; false (both empty) for a file that is
// not a plain file or has no trailer.
bool Disk_Anhang_Lesen(const char* pfad, char* verein, char* datum);
