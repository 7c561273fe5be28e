// Resource container files ("RESF"): a directory of typed entries, and loaders
// that turn an entry into what the caller needs (a bitmap in the requested
// depth, sprites, a sound block, the shared palette).
//
// Container layout (little-endian): "RESF", u32 entry count n, u32 directory
// offset; the directory holds n entries of (u16 type, u16 reserved, u32 payload
// offset); optionally n blocks of 256 bytes follow it. Every count, size and
// offset read from a container is checked against the file before it is used;
// a damaged entry loads as null with a log line, never a read outside the file.
#pragma once

#include <cstdint>
#include <cstdio>

struct Bitmap;

constexpr int RESFILE_SLOTS = 30;
// Resource numbers of the start-up table's rows 0 and 1 lie this far above the
// directory index.
constexpr int RESFILE_NUMMER_VERSATZ = 24;

enum Resource_Typ : int16_t {
  RESF_GRAFIK = 14,
  RESF_LEER = 15,
  RESF_SOUND = 16,
  RESF_FONT = 17,
  RESF_SPRITES = 38,
  RESF_SPRITE = 40,
  RESF_PALETTE = 48,
  RESF_FILM = 50,
  RESF_SPRITE_PAL = 61,
};

// Packing methods of a graphic entry.
constexpr uint32_t RESF_METHODE_ROH = 0;
constexpr uint32_t RESF_METHODE_LZSS = 4;
constexpr uint32_t RESF_METHODE_LZ_RUECKWAERTS = 5;

// Header flags of a graphic entry.
constexpr uint32_t RESF_FLAG_MASKE = 0x1;
constexpr uint32_t RESF_FLAG_BEGLEITBILD = 0x2;
constexpr uint32_t RESF_FLAG_EBENE_16 = 0x4;

constexpr int RESF_GRAFIK_KOPF_GROESSE = 28;

// 256 x (red, green, blue), filled by palette entries, cut-scene frames and
// palette sprites; read by the cut-scene player, portraits and the match view.
extern uint8_t Resource_Palette[768];
// Placement of the last loaded graphic (the portrait composer reads them).
extern int32_t Resource_Platzierung_X;
extern int32_t Resource_Platzierung_Y;

// The resource files the program opens at start, one row each; a row's handle
// is its number, so that the numbering of rows 0 and 1 never shifts.
constexpr int RESOURCE_ZEILEN = 19;

struct Resource_Zeile {
  const char* name;  // "" = row unused
  int32_t ort;       // 0 resource folder, 1 media folder, -1 unused
  int32_t handle;    // -1 = not open
};

extern Resource_Zeile Resource_Datei_Tabelle[RESOURCE_ZEILEN];

// Opens a container into the first free slot; the handle, or -1.
int Init_ResFile(const char* pfad);
// Opens the file of a start-up table row into the slot of the same number, so
// that a missing file never moves a later row onto another handle (and so onto
// another numbering). The slot stays reserved for the row even when the open
// fails. The handle (= row), or -1.
int Init_ResFile_Zeile(const char* pfad, int zeile);
void DeInit_ResFile(int handle);

// Loads entry `nummer` converted to `tiefe` (8, 15 or 16). `extra` depends on
// the entry's type: graphic, a 768-byte palette (filled for 8-bit pictures, the
// target palette for 15/16 -> 8); sound, a uint32 receiving the block's size
// (the sound layer needs it to keep inside the block), may be null; sprite
// list, an int32 receiving the count; film, a buffer for the kind word or the
// 44-byte sound header; palette sprite, a pointer to the int32 depth of its
// pixel table (required, 15 or 16: any other refuses the entry).
void* Load_Resource(int handle, int nummer, int tiefe, void* extra);
// Reloads a graphic into the caller's bitmap of the picture's size and `tiefe`.
void Load_Resource_Bitmap(Bitmap* bitmap, int handle, int nummer, int tiefe, uint8_t* palette);
// The container's file positioned at the entry's payload, or null. The file is
// shared by every load from this handle.
std::FILE* Resource_Datei_Position(int handle, int nummer, int* typ);
// A new unpacked bitmap from a kept-packed one; the caller frees it.
Bitmap* Resource_Grafik_Entpacken(const Bitmap* gepackt, int screen_tiefe);
// A graphic loaded and, when the container keeps it packed, unpacked: pages that
// blit or scale a picture need its pixels. Null when it is missing; the caller frees it.
Bitmap* Resource_Grafik_Offen_Laden(int handle, int nummer, int tiefe);
int ResFile_Anzahl(int handle);
int ResFile_Typ(int handle, int nummer);
void ResFile_Nach_Verzeichnis_Lesen(int handle, void* puffer);
