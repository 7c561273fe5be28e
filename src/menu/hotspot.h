// Hot-spot element lists: the screens that are not built from icon tables
// (the start screen, the match views) are singly linked static lists of
// elements with their own pictures, sounds and handlers. The owner loads the
// list's pictures, draws it and calls one input step per frame; the step does
// the hit test by z-order, the hover glow, mouse-over start and stop, the help
// text after 2,000 ms and spoken help after 4,000 ms of rest, clicks (one per
// press) and dragging.
#pragma once

#include <cstdint>

struct Bitmap;
struct Hotspot_Element;

using Hotspot_Prozedur = void (*)(Hotspot_Element* element);
using Hotspot_Zieh_Prozedur = void (*)(Hotspot_Element* element, int32_t x, int32_t y);
using Hotspot_Hilfe_Prozedur = const char* (*)(Hotspot_Element* element);

// flags
constexpr uint8_t HOTSPOT_GLUEHT = 0x1;        // glows while the mouse rests on it
constexpr uint8_t HOTSPOT_ZEIGER = 0x2;        // shows its own mouse pointer while hovered
constexpr uint8_t HOTSPOT_HILFE = 0x4;         // has a help text
constexpr uint8_t HOTSPOT_BILDGROESSE = 0x10;  // width and height from the picture
constexpr uint8_t HOTSPOT_ZEICHNEN = 0x20;     // its draw handler runs when the list is drawn
constexpr uint8_t HOTSPOT_SICHTBAR = 0x40;     // drawn by the list blit
constexpr uint8_t HOTSPOT_KOPIE = 0x80;        // keeps a copy of its picture as second picture
// flags 2
constexpr uint8_t HOTSPOT2_ZIEHBAR = 0x1;
constexpr uint8_t HOTSPOT2_ZIEHEN_OHNE_BILD = 0x2;  // dragged without the list moving a picture
constexpr uint8_t HOTSPOT2_UEBER = 0x10;            // run time: the mouse is over it
constexpr uint8_t HOTSPOT2_ZWEITES_BILD = 0x20;     // loads the picture after its own as second picture
constexpr uint8_t HOTSPOT2_TRANSPARENT = 0x40;
// state (run time)
constexpr uint8_t HOTSPOT_ZUSTAND_HILFE = 0x1;
constexpr uint8_t HOTSPOT_ZUSTAND_GEZOGEN = 0x2;
constexpr uint8_t HOTSPOT_ZUSTAND_AUS = 0x4;   // ignored by the input step
constexpr uint8_t HOTSPOT_ZUSTAND_MAUS = 0x8;  // mouse-over started

constexpr int HOTSPOT_SOUNDS = 5;
constexpr int HOTSPOT_GLOW_MAX = 9;
constexpr uint32_t HOTSPOT_HILFE_MS = 2000;
constexpr uint32_t HOTSPOT_SPRACHE_MS = 4000;

struct Hotspot_Element {
  int32_t x = 0, y = 0;
  int32_t breite = 0, hoehe = 0;  // -1: from the picture (flag 0x10)
  int32_t resfile = -1;           // either negative: a plain bitmap of the element's size
  int32_t bild_nummer = -1;
  uint8_t flags = 0;
  uint8_t flags2 = 0;
  uint8_t zustand = 0;
  uint32_t hover_start = 0;  // ms; 0 = not hovering
  int32_t mauszeiger = 0;    // with flag 0x2
  int32_t sprachhilfe = 0;   // > 0: the number of its spoken help
  int32_t sound = -1;        // 0..4 in the list's sounds, -1 none
  Hotspot_Prozedur links_klick = nullptr;
  Hotspot_Prozedur rechts_klick = nullptr;
  Bitmap* bild = nullptr;
  Bitmap* bild2 = nullptr;
  Hotspot_Prozedur zeichnen = nullptr;
  Hotspot_Prozedur zieh_start = nullptr;
  Hotspot_Zieh_Prozedur ziehen = nullptr;
  Hotspot_Prozedur zieh_stop = nullptr;
  Hotspot_Element* verbunden = nullptr;  // glows along with this one
  uint32_t gruppe = 0;
  Hotspot_Element* naechstes = nullptr;
  int32_t z = 0;  // the highest wins where elements overlap
  Hotspot_Hilfe_Prozedur hilfe_text = nullptr;
  uint8_t glow_stufe = 0;  // 0..9
  Hotspot_Prozedur maus_rein = nullptr;
  Hotspot_Prozedur maus_raus = nullptr;
  int32_t wert = 0;  // the owner's own word; the list manager never reads it
};

// The longest the next input step may rest, waiting for input, when none
// waits and its own list has nothing due sooner (a glow that moves, a help
// text or spoken help coming, a drag, a spoken help playing): the owner says
// how long nothing of its own is due. It holds for the next step only; a
// step without it yields 1 ms, as the loop of a running match or a cut-scene
// needs.
void Hotspot_Ruhe_Erlauben(uint32_t ms);
// The longest rest a still screen allows: its loop still looks a few times a
// second (an end from outside comes without a message).
constexpr uint32_t HOTSPOT_RUHE_MS = 250;
// While a button is held or a spoken help plays, the step looks this often.
constexpr uint32_t HOTSPOT_RUHE_KURZ_MS = 10;

// The rests the input steps asked for since the last call (for tests): the
// steps that found no input waiting, their rests together and the longest.
// A rest of 0 is the 1 ms yield.
struct Hotspot_Ruhe_Stand {
  uint64_t schritte = 0;
  uint64_t ms = 0;
  uint32_t laengste = 0;
};
Hotspot_Ruhe_Stand Hotspot_Ruhe_Abholen();

// The list's five sounds: a resource number of the main resource file each
// (-1 none), loaded with the pictures.
void Hotspot_Sound_Setzen(int slot, int32_t nummer);
// The clock of the next input step, set by the owner before each step.
void Hotspot_Uhr_Setzen(uint32_t ms);

// Loads the pictures of the elements whose group mask holds all the bits asked
// for, and the sounds. 1 when everything loaded; else 0, and the list is freed.
int Hotspot_Grafik_Laden(Hotspot_Element* liste, uint32_t gruppe);
void Hotspot_Grafik_Freigeben(Hotspot_Element* liste, uint32_t gruppe);
// Runs the draw handler of every flag-0x20 element.
void Hotspot_Liste_Zeichnen(Hotspot_Element* liste);
// Draws the picture of every visible element (transparent with flags 2 0x40).
// Uncalled: the lists draw through their elements' handlers.
void Hotspot_Liste_Blit(Hotspot_Element* liste, Bitmap* ziel);
// One input step.
void Hotspot_Liste_Bearbeiten(Hotspot_Element* liste);
// Closes the help text and frees every glow; every glow level 0.
void Hotspot_Liste_Hover_Zuruecksetzen(Hotspot_Element* liste);
// Loads, draws and runs the list until the right button is pressed, then frees it.
void Hotspot_Liste_Modal(Hotspot_Element* liste);
