// Saving and loading the whole game: the save and load dialogs, saving under a
// name in the save folder (the autosaves), the name of the last save game that
// "continue" loads, and the mission text of a scenario file. The file format and
// the sections are the block layer's (platform/disk.h).
//
// A save is written to a temporary file beside the target and put in its place
// only when complete, so a failed save never harms the save game it would
// replace. A load reads the whole file first and puts the game back as it was
// when the file is refused; only when that is impossible does the program end.
#pragma once

#include <cstddef>
#include <cstdint>

// Paths and names hold up to 255 characters and their end.
constexpr int SPIELSTAND_PFAD_LAENGE = 256;

// The largest save game a load reads: well above what the game's capacities
// let a save reach (the large league system saves about 25 MB), far below
// what would exhaust the memory. A larger file is refused before it is read.
constexpr uint64_t DISK_SPIELSTAND_MAX = uint64_t{128} << 20;

// A refused load and a failed save are said in the requester and on standard
// error (the file first). A fuzzer that feeds thousands of damaged files turns
// the second off: then nothing of a load or a save reaches standard error (not
// even through the requester, which says itself there when headless), and the
// cause stays in the requester and the log.
extern bool Disk_Meldungen_Auf_Stderr;

// 1 when saved. `still` (the autosaves): no notice of success; a failure is
// said every time. Temporary files of earlier saves that never finished are
// removed from the folder first.
int Disk_Spielstand_Speichern(const char* pfad, int still);
// 1 when loaded; 0 with the game unchanged when the file is missing or refused,
// with the reason said. Missing, a folder, unreadable, larger than
// DISK_SPIELSTAND_MAX or without the save game's mark, the file is refused
// before its body is read.
int Disk_Spielstand_Laden(const char* pfad);
// The same load of a save game whose bytes are already in memory, said under
// `name`: the size and the mark are tested as for a file, then everything
// goes as above. For a fuzzer, which would otherwise write every input to the
// disk only to read it back; the game itself loads files.
int Disk_Spielstand_Laden_Aus_Speicher(const void* daten, std::size_t laenge, const char* name);

// The save dialog in the save folder, proposing the name; a chosen file is
// saved with the notice and becomes the last save name when the save worked.
void Disk_Spiel_Speichern_Dialog(const char* name);
// Saves silently under the name in the save folder (the weekly and monthly
// autosaves); the last save name stays. 1 when saved.
int Disk_Spiel_Speichern_Unter(const char* name);
// As Disk_Spiel_Speichern_Unter for the day step's autosaves: the game's
// state is taken at once, the file finished beside the game (its hash, the
// writing and the disk's flush, tens of milliseconds for a large league
// system) and in place by the next save or load, or the program's end. 1 when
// handed over; a failure found later is told then, as Spielstand_Nebenher_Abwarten does.
int Disk_Autosave_Nebenher(const char* name);
// Waits for an autosave still being finished and tells the player when it
// failed. Every save and load waits first.
void Spielstand_Nebenher_Abwarten();
// Off, the autosaves write nothing: a program that plays unattended (the
// season driver) writes only the files its options name.
extern bool Disk_Autosaves_An;
// Without `szenario`: the load dialog in the save folder, again after each
// failed load until a load works or it is cancelled; with it: the name with
// ".vsz" in the scenario folder, loaded once without a dialog. A loaded path
// becomes the last save name. 1 when a game was loaded.
int Disk_Spiel_Laden_Dialog(const char* name, int szenario);

// "letzter_spielstand.txt" in the save folder: the path and its zero byte.
void Disk_Speichere_Letzten_Spielstand_Namen(const char* pfad);
// The last save name into the buffer (SPIELSTAND_PFAD_LAENGE bytes): true when
// there is one; otherwise the buffer holds "unbenannt.wqs" in the save folder.
bool Disk_Lade_Letzten_Spielstand_Namen(char* puffer);

// The file name of a path without its folder and extension, in a temporary
// string: what the load dialog proposes of the last save name.
char* Disk_Dateiname_Ohne_Endung(const char* pfad);

// The mission text of a save game or of a scenario file (name in the scenario
// folder, without ".vsz"), cut to a temporary string and harmless for the text
// mark-up; null when the file is missing, not a save game of this version, or
// while no module reads missions.
const char* Disk_Spielstand_Info_Lesen(const char* pfad);
const char* Disk_Szenario_Info_Lesen(const char* name);

// The file dialogs with the software pointer off in the full-screen modes.
// Nonzero when a file was chosen (then in the buffer).
int Disk_Dialog_Speichern(char* pfad, const char* titel, const char* filter);
int Disk_Dialog_Laden(char* pfad, const char* titel, const char* filter);
