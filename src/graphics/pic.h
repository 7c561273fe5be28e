// User pictures: the managers', players' and clubs' own pictures. PCX (or BMP)
// files in the three picture folders, or a picture pasted from the clipboard,
// are converted once into the game's picture files "%s\\%#04d.rpb" (backup
// ".bpb"), which hold ready RGB565 pixels of the size the screens need:
//
//   0    16 bytes  time block of the source file (creation, last write), or 0
//   16  256 bytes  the source file's name, NUL-terminated, or 0
//   272   u32      width
//   276   u32      height
//   280            width x height RGB565 pixels, row after row (little-endian)
//
// Pixel 0 is transparent and 1 black in every picture the system makes.
#pragma once

#include <cstdint>

struct Bitmap;

enum Pic_Art : int {
  PIC_MANAGER = 0,  // "manager_bilder"
  PIC_SPIELER = 1,  // "spieler_bilder"
  PIC_WAPPEN = 2,   // "vereins_wappen"
};

// Where a picture is read from.
enum Pic_Quelle : int { PIC_QUELLE_PCX = 0, PIC_QUELLE_BMP = 1, PIC_QUELLE_CLIPBOARD = 2 };

constexpr int PIC_KOPF_GROESSE = 280;
constexpr int PIC_QUELLNAME_LAENGE = 256;
constexpr int PIC_ZEITBLOCK_GROESSE = 16;
// Room the conversion's message buffer must have.
constexpr int PIC_MELDUNG_LAENGE = 400;

// How the conversion reports its messages to its caller: (text, flag) -> a byte.
using Pic_Rueckmeldung_Funktion = uint8_t (*)(const char* text, int flag);

// 1 when the clipboard holds a picture the game can read.
int Pic_Clipboard_Pruefen();
// A 16-bit bitmap of the picture's own size, or null. With the transparent
// flag the top-left pixel's value is the colour key: pixels of that value
// become 0 and every other 0 becomes 1.
Bitmap* Pic_Bild_Lesen(const char* datei, int quelle, int tiefe, int transparent);
// The picture fitted to exactly width x height at depth 15 or 16, or null.
// Without the transparent flag black stays visible (0 becomes 1).
Bitmap* Pic_Bild_Laden(const char* datei, int32_t breite, int32_t hoehe, int tiefe, int quelle, int transparent);
// Writes a picture file of a 15/16-bit bitmap; time block and source name may
// be null. 1, or 0 when the file cannot be written.
int Pic_Rpb_Schreiben(const char* datei, const Bitmap* bild, const uint8_t* zeitblock, const char* quelle);
// The user picture `nummer` of the kind at depth 15 or 16. The bitmap offered
// is used when it is unpacked and has that size and depth (it is not freed when
// it is not used). *ok becomes 1 when the file was read, else 0. A file whose
// size fields do not match its length gives null.
Bitmap* Pic_Change_Load_User_Bild(int nummer, Bitmap* wieder, int tiefe, int art, int* ok);
// The number of picture files of the kind, -1 for another kind.
int Pic_Bilder_Zaehlen(int art);
// The numbers at the start of the kind's picture file names, at most `maximal`
// of them; the count written, -1 for another kind.
int Pic_Nummern_Liste(int art, int32_t* nummern, int maximal);
// The number formed by the name's decimal digits in order, -1 when it has none.
int Pic_Dateiname_Nummer(const char* name);
uint8_t Pic_Rueckmeldung(Pic_Rueckmeldung_Funktion rueckmeldung, const char* text, int flag);
// Writes picture `nummer` of the kind without time block and source name.
int Pic_User_Bild_Schreiben(int nummer, const Bitmap* bild, int art);
// The 256-byte source name of a picture file into the buffer (always ended);
// 1, or 0 when the file cannot be read.
int Pic_Rpb_Quelle_Lesen(const char* datei, char* puffer);
// Direction 1 copies the picture file to its ".bpb" backup and its source file
// to the source's backup (first letter of the extension turned into "b");
// direction 0 copies them back. 0 for a bad kind or direction, else 1.
int Pic_User_Bild_Sichern(int nummer, int art, int richtung);
// Deletes the picture file and then its source file. 1 when the picture file
// was deleted.
int Pic_User_Bild_Loeschen(int nummer, int art);
// Converts the "*.pcx" files of the kind's folder whose names carry a number
// from `erste` to `letzte` into width x height picture files; files that have
// not changed since their last conversion are skipped. Messages go through
// the callback; `meldung` (PIC_MELDUNG_LAENGE bytes, or null) holds the last.
// The number of pictures converted, or -1 for another kind.
int Pic_Bilder_Konvertieren(int32_t breite, int32_t hoehe, int erste, int letzte, int art,
                            Pic_Rueckmeldung_Funktion rueckmeldung, char* meldung);
