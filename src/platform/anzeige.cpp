/*
 * Opens, locks, paces and closes the one display surface by passing each step to the host layer,
 * and reports failed openings under DirectDraw names. Win95_Open_Screen has to succeed before a
 * lock can return an address, and Win95_Screen_Unlock ends the access. Anzeige_Modus decides
 * whether the frame wait and the short sleep do anything, and bild_zaehler links the frame wait to
 * the parity query. Win95_Anzeige_Tiefe becomes 16 on a successful opening and 0 on closing.
 */
#include "platform/anzeige.h"

#include <cstdio>

#include "host/clock.h"
#include "host/host.h"
#include "host/input.h"
#include "host/video.h"
#include "platform/fenster.h"

int32_t Anzeige_Modus = 101;
int32_t Win95_Anzeige_Tiefe = 0;

namespace {

int32_t bild_zaehler = 0;     // frames waited for
int32_t oeffnen_zaehler = 0;  // numbers the open calls in the protocol

bool vollbild() { return Anzeige_Modus >= 101 && Anzeige_Modus <= 103; }

const char* fehler_name(uint32_t ergebnis) {
  switch (ergebnis) {
    case 0x80004001: return "DDERR_UNSUPPORTED";
    case 0x80004005: return "DDERR_GENERIC";
    case 0x8007000E: return "DDERR_OUTOFMEMORY";
    case 0x80070057: return "DDERR_INVALIDPARAMS";
    case 0x88760078: return "DDERR_INVALIDMODE";
    case 0x88760082: return "DDERR_INVALIDOBJECT ";
    case 0x887600A0: return "DDERR_LOCKEDSURFACES";
    case 0x887600E1: return "DDERR_NOEXCLUSIVEMODE";
    case 0x887601AE: return "DDERR_SURFACEBUSY";
    case 0x8876021C: return "DDERR_WASSTILLDRAWING";
    case 0x8876023A: return "DDERR_HWNDSUBCLASSED";
    case 0x8876023B: return "DDERR_HWNDALREADYSET";
    case 0x88760245: return "DDERR_EXCLUSIVEMODEALREADYSET";
    case 0x8876024E: return "DDERR_UNSUPPORTEDMODE";
    default: return "UNKNOWN ";
  }
}

// Shared exit of a failed opening. It closes the display too, so even a refused request, such as
// one for 8 bits, ends a display that was open and leaves Win95_Anzeige_Tiefe at 0.
int fehlgeschlagen() {
  Win95_Log("---------- %d. call to Win95_Open_Screen ERROR!-----------", oeffnen_zaehler);
  Win95_Close_Screen(1);
  return 0;
}

}  // namespace

void Win95_Log(const char*, ...) {}

void Win95_DDraw_Fehler(const char* aufruf, uint32_t ergebnis, int schritt) {
  char text[256];
  std::snprintf(text, sizeof text, "%s: Error (Step %d): %s", aufruf, schritt, fehler_name(ergebnis));
  host::message_box(text, "");
}

int Win95_Open_Screen(int breite, int hoehe, int* bits) {
  ++oeffnen_zaehler;
  Win95_Log("---------- %d. call to Win95_Open_Screen -----------", oeffnen_zaehler);
  if (!host::window_exists()) {
    Win95_DDraw_Fehler("DirectDrawCreate", DDERR_GENERIC, 10);
    return fehlgeschlagen();
  }
  // A null `bits` asks for 16. A 15 is accepted as well but comes back as 16, while a refused
  // depth leaves *bits unchanged.
  const int tiefe = bits ? *bits : 16;
  if (tiefe != 15 && tiefe != 16) {
    // Only the 16-bit display is built: no palette display.
    Win95_DDraw_Fehler("SetDisplayMode", DDERR_UNSUPPORTEDMODE, 30);
    return fehlgeschlagen();
  }
  if (breite <= 0 || hoehe <= 0) {
    Win95_DDraw_Fehler("SetDisplayMode", DDERR_INVALIDMODE, 30);
    return fehlgeschlagen();
  }
  // No pause before the display opens: a second's wait gave an exclusive
  // full-screen driver time to switch modes; SDL scales the one page into
  // the desktop's mode and needs none.
  host::display_close();
  if (!host::display_open(breite, hoehe)) {
    Win95_DDraw_Fehler("CreateSurface", DDERR_OUTOFMEMORY, 40);
    return fehlgeschlagen();
  }
  // The surface is RGB565 whatever was asked for.
  Win95_Anzeige_Tiefe = 16;
  if (bits) *bits = 16;
  Win95_Log("Win95_Hide_Windows_Cursor");
  host::cursor_show(false);
  Win95_Log("Win95_Read_Message_Cue_Eine_Halbe_Sekunde");
  Win95_Read_Message_Cue_Eine_Halbe_Sekunde();
  Win95_Log("---------- %d. call to Win95_Open_Screen OK!-----------", oeffnen_zaehler);
  return 1;
}

void Win95_Close_Screen(int) {
  host::display_close();
  Win95_Anzeige_Tiefe = 0;
}

int Win95_Screen_Neu_Oeffnen(int breite, int hoehe, int* bits) {
  // The count starts over even if the opening that follows fails.
  bild_zaehler = 0;
  Win95_Close_Screen(0);
  return Win95_Open_Screen(breite, hoehe, bits);
}

void* Win95_Screen_Lock(int x, int y, int breite, int hoehe, int32_t* pitch) {
  int p = 0;
  uint16_t* adresse = host::display_lock(x, y, breite, hoehe, &p);
  // On a failed lock *pitch keeps its old value, so callers must test the address first.
  if (adresse && pitch) *pitch = p;
  return adresse;
}

int Win95_Screen_Unlock() { return host::display_unlock() ? 0 : 1; }

int Win95_Warte_Vertikal() {
  if (!vollbild() || !host::display_is_open()) return 0;
  host::display_wait_vblank();
  ++bild_zaehler;
  return 1;
}

int Win95_Frame_Paritaet() {
  // Outside the full-screen modes Win95_Warte_Vertikal counts nothing, so the query itself
  // advances the counter and successive calls alternate between odd and even.
  if (!vollbild()) ++bild_zaehler;
  return bild_zaehler & 1;
}

void Win95_Auf_Eingabe_Warten(uint32_t ms) { host::input_wait(ms); }

int Win95_Sleep_Eins() {
  if (!vollbild()) return 0;
  host::sleep_ms(1);
  return 1;
}

void Win95_Ruhen(uint32_t ms) {
  // 0 ends up in the short sleep as well, so a loop with nothing left to wait for still yields in
  // full screen.
  if (ms <= 1 || host::clock_is_virtual()) {
    Win95_Sleep_Eins();
    return;
  }
  host::input_wait(ms);
}
