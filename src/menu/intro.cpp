#include "menu/intro.h"

#include <algorithm>

#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "graphics/bitmap_formen.h"
#include "graphics/font.h"
#include "graphics/mauszeiger.h"
#include "graphics/screen.h"
#include "graphics/sound_slots.h"
#include "graphics/text.h"
#include "host/clock.h"
#include "host/ending.h"
#include "host/host.h"
#include "host/input.h"
#include "host/video.h"
#include "menu/hotspot.h"
#include "platform/debug.h"
#include "platform/fenster.h"
#include "platform/timer.h"

const int32_t INTRO_KNOPF_X[4] = {11, 165, 315, 465};
const char* const INTRO_KNOPF_TEXT[4] = {"Neues Spiel starten", "Spielstand laden", "Letztes Spiel fortsetzen",
                                         "Zum Editor"};

namespace {

constexpr int KNOPF_FONT = 9;
constexpr int KNOPF_TEXT_Y = 24;
constexpr int KNOPF_SOUND = 2;
constexpr int KNOPF_ZEIGER = 6;
constexpr int ZEIGER_WARTEN = 5;
constexpr uint32_t WARTEN_MS = 1000;
constexpr int32_t ABDUNKELN = 60;
constexpr int LAMPE = 7;

int wahl = -1;

Hotspot_Element deko(int32_t x, int32_t y, int32_t nummer, int32_t z) {
  Hotspot_Element e;
  e.x = x, e.y = y, e.breite = -1, e.hoehe = -1;
  e.resfile = 0, e.bild_nummer = nummer;
  e.flags = HOTSPOT_SICHTBAR | HOTSPOT_ZEICHNEN | HOTSPOT_BILDGROESSE | HOTSPOT_ZEIGER;
  e.mauszeiger = 0;
  e.z = z;
  e.gruppe = INTRO_GRUPPE;
  e.zeichnen = &Intro_Deko_Zeichnen;
  return e;
}

Hotspot_Element knopf(int i) {
  Hotspot_Element e;
  e.x = INTRO_KNOPF_X[i], e.y = INTRO_KNOPF_Y, e.breite = -1, e.hoehe = -1;
  e.resfile = 0, e.bild_nummer = INTRO_BILD_KNOPF_ERSTES + i;
  e.flags = HOTSPOT_GLUEHT | HOTSPOT_ZEIGER | HOTSPOT_BILDGROESSE | HOTSPOT_ZEICHNEN | HOTSPOT_KOPIE;
  e.mauszeiger = KNOPF_ZEIGER;
  e.sound = KNOPF_SOUND;
  e.z = 1;
  e.gruppe = INTRO_GRUPPE;
  e.zeichnen = &Intro_Button_Zeichnen;
  e.links_klick = &Intro_Button_Klick;
  e.wert = i;
  return e;
}

Hotspot_Element elemente[6] = {
    deko(0, 0, INTRO_BILD_HINTERGRUND, 0), deko(12, 11, INTRO_BILD_LOGO, 1), knopf(0), knopf(1), knopf(2), knopf(3)};

Hotspot_Element* liste() {
  for (int i = 0; i + 1 < 6; ++i) elemente[i].naechstes = &elemente[i + 1];
  return elemente;
}

Bitmap* seite() { return Screen_Seiten.seite[0]; }

// One frame of the display (60 a second).
constexpr uint32_t BILD_MS = 1000 / 60;

// Waits, showing on the window what is drawn meanwhile: first the page as it
// stands (the waiting pointer just set), then frame by frame what the
// pointer's timer draws. A plain sleep shows nothing until it ends, and the
// window would keep the hand pointer of the click for the whole wait.
void zeigend_warten(uint32_t ms) {
  const uint32_t anfang = Win95_Get_Zeit();
  for (;;) {
    host::display_flush();
    const uint32_t vergangen = Win95_Get_Zeit() - anfang;
    if (vergangen >= ms || host::end_cause() != host::End_Cause::none) return;
    host::sleep_ms(std::min(ms - vergangen, BILD_MS));
  }
}

}  // namespace

Hotspot_Element* Intro_Liste() { return liste(); }

void Intro_Deko_Zeichnen(Hotspot_Element* e) {
  if (e->bild) Bitmap_Blit(e->bild, 0, 0, e->breite, e->hoehe, seite(), e->x, e->y);
}

void Intro_Button_Zeichnen(Hotspot_Element* e) {
  if (e->bild == nullptr || e->wert < 0 || e->wert > 3) return;
  if (Font* font = Font_Get(KNOPF_FONT))
    Text_Ausgabe(e->bild, font, "^c%05d^tz%04d%s", 0, KNOPF_TEXT_Y, Grafik_Farbe(15, 15, 15), e->bild->breite / 2,
                 INTRO_KNOPF_TEXT[e->wert]);
  Bitmap_Blit_Transparent(e->bild, 0, 0, e->breite, e->hoehe, seite(), e->x, e->y);
}

void Intro_Button_Klick(Hotspot_Element* e) { wahl = e->wert; }

void Intro_Statuslampen(int lampe_a, int lampe_b) {
  Bitmap* lampe = Bitmap_Anlegen(LAMPE, LAMPE, Screen_Seiten.tiefe);
  if (lampe == nullptr) return;
  const int zustand[2] = {lampe_a, lampe_b};
  for (int i = 0; i < 2; ++i) {
    Bitmap_Rechteck_Fuellen(lampe, 0, 0, LAMPE, LAMPE, 1);
    Bitmap_Rechteck_Fuellen(lampe, 1, 1, LAMPE - 2, LAMPE - 2,
                            zustand[i] ? Grafik_Farbe(2, 14, 3) : Grafik_Farbe(7, 1, 1));
    Bitmap_Blit(lampe, 0, 0, LAMPE, LAMPE, seite(), 614 + i * (LAMPE + 2), 472);
  }
  Bitmap_Befreien(lampe);
}

int Intro_Setup() {
  Debug_Printf("Intro_Setup 1\n");
  Screen_Ziel_Setzen(0);
  Debug_Printf("Intro_Setup 2\n");
  wahl = -1;
  Hotspot_Element* l = liste();
  Hotspot_Sound_Setzen(KNOPF_SOUND, SOUND_SLOT_RESOURCE_ERSTE + 4);
  if (Hotspot_Grafik_Laden(l, INTRO_GRUPPE)) {
    Hotspot_Liste_Zeichnen(l);
    Screen_Seite_Zeigen(0);
    while (wahl == -1 && !Beenden_Flag) {
      // Headless, nobody is there to choose unless the script says so.
      if (host::headless() && host::input_pending() == 0) {
        Debug_Printf("Intro_Setup: keine Eingabe, %s\n", INTRO_KNOPF_TEXT[INTRO_NEUES_SPIEL]);
        wahl = INTRO_NEUES_SPIEL;
        break;
      }
      Hotspot_Uhr_Setzen(Win95_Get_Zeit());
      // Nothing of the screen's own moves: it waits for the player's hand.
      Hotspot_Ruhe_Erlauben(HOTSPOT_RUHE_MS);
      Hotspot_Liste_Bearbeiten(l);
    }
    // The click is taken: from here to the next screen (the second's wait,
    // then the configuration read for a new game or the editor) the player
    // sees the waiting pointer, and the screen that comes chooses its own.
    if (wahl != -1) Mauszeiger_Setzen(ZEIGER_WARTEN);
    // Ended from outside (a signal, the window or display gone), the program
    // goes at once: a logout or a shutdown waits on it.
    if (host::end_cause() == host::End_Cause::none) zeigend_warten(WARTEN_MS);
    Hotspot_Grafik_Freigeben(l, INTRO_GRUPPE);
  }
  Screen_Seite_Kopieren(0, 1);
  Screen_Ziel_Setzen(1);
  if (Bitmap* vorne = Screen_Seiten.seite[1]) Bitmap_Blit_Abdunkeln(vorne, 0, 0, 640, 480, vorne, 0, 0, ABDUNKELN);
  Screen_Seite_Zeigen(1);
  return wahl;
}
