// The display: the mode, opening and closing it, and the display surface handed
// out rectangle by rectangle under a lock.
//
// The mode stays 101, full screen 640 x 480 at 16 bits (RGB565). The surface
// lives in memory (host/video.h); the program thread shows what was unlocked.
// The windowed modes and the 8-bit palette display are not built: every mode
// opens as full screen, and a request for 8 bits fails.
#pragma once

#include <cstdint>

extern int32_t Anzeige_Modus;        // 101
extern int32_t Win95_Anzeige_Tiefe;  // 16 once open (15 on a 5-5-5 display, which this host never is)

// Opens the display at width x height; writes the depth (16) back; 1, or 0 when it failed.
int Win95_Open_Screen(int breite, int hoehe, int* bits);
void Win95_Close_Screen(int alles_freigeben);
int Win95_Screen_Neu_Oeffnen(int breite, int hoehe, int* bits);

// The address of the rectangle's first pixel and the row pitch in bytes; null
// when the lock fails (closed display, a rectangle outside the surface). Waits
// while the timer thread holds the lock.
void* Win95_Screen_Lock(int x, int y, int breite, int hoehe, int32_t* pitch);
// 0 on success.
int Win95_Screen_Unlock();

// Waits for the next frame; frame counter + 1; 1, or 0 when no display is open.
// Uncalled: only the 8-bit display, which is left out, waits for the blank.
int Win95_Warte_Vertikal();
int Win95_Frame_Paritaet();
// Sleeps 1 ms; 1.
int Win95_Sleep_Eins();
// A screen at rest: waits up to `ms` for the next input (at once when some waits).
void Win95_Auf_Eingabe_Warten(uint32_t ms);
// The yield of a loop that paces itself by the millisecond, allowed to rest
// up to `ms` when nothing is due before then: waits that long for the next
// input (Win95_Auf_Eingabe_Warten). 1 ms or less is the plain 1 ms sleep. On
// the virtual clock of a headless run it is always that sleep, so a scripted
// run keeps its timing to the millisecond.
void Win95_Ruhen(uint32_t ms);

// The message box without title "%s: Error (Step %d): " and the result's name.
void Win95_DDraw_Fehler(const char* aufruf, uint32_t ergebnis, int schritt);
// The start-up protocol: writes nothing.
void Win95_Log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Result codes of the display.
constexpr uint32_t DDERR_UNSUPPORTED = 0x80004001;
constexpr uint32_t DDERR_GENERIC = 0x80004005;
constexpr uint32_t DDERR_OUTOFMEMORY = 0x8007000E;
constexpr uint32_t DDERR_INVALIDPARAMS = 0x80070057;
constexpr uint32_t DDERR_INVALIDMODE = 0x88760078;
constexpr uint32_t DDERR_UNSUPPORTEDMODE = 0x8876024E;
