#include "graphics/fortschritt.h"

#include <cstring>
#include <string>

#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "graphics/bitmap_formen.h"
#include "graphics/font.h"
#include "graphics/grafik_filter.h"
#include "graphics/mauszeiger.h"
#include "graphics/screen.h"
#include "graphics/sound_slots.h"
#include "graphics/text.h"
#include "platform/anzeige.h"
#include "platform/fenster.h"
#include "platform/maus.h"
#include "platform/timer.h"

namespace {

constexpr int TITEL_FONT = 0;
constexpr int STATUS_FONT = 3;
// The surroundings reach this far left of and above the panel.
constexpr int UMGEBUNG_LINKS = 26;
constexpr int UMGEBUNG_OBEN = 36;
constexpr int UMGEBUNG_MEHR_BREITE = 26;
constexpr int UMGEBUNG_HOEHE = 107;
constexpr int BLENDEN_SCHRITTE = 16;
constexpr uint32_t BLENDEN_MS = 15;
constexpr int ZEIGER_WARTEN = 5;
constexpr int MUSIK_WARTEN = 1;

struct Balken {
  bool unterdrueckt = false;
  bool offen = false;
  int32_t breite = 0;
  int32_t x = 0, y = 0;
  Bitmap* hintergrund = nullptr;  // the page under the panel, before it was drawn
  Bitmap* panel = nullptr;
  Bitmap* umgebung = nullptr;  // the page around the panel, panel included
  Bitmap* gezeigt = nullptr;   // the panel as the bar last put it on the page
  uint32_t letzte_zeit = 0;
  int zeiger_vorher = 0;  // the pointer shown when the bar opened
  // What the bar last drew: the same again would draw the same pixels.
  int32_t letzter_prozent = -1;
  std::string letzter_status;
  bool letzter_mit_status = false;
};

Balken b;

Bitmap* seite() { return Screen_Seiten.seite[0]; }

Bitmap* seite_kopieren(int32_t x, int32_t y, int32_t w, int32_t h) {
  Bitmap* kopie = Bitmap_Anlegen(w, h, Screen_Seiten.tiefe);
  if (kopie != nullptr) Bitmap_Blit(seite(), x, y, w, h, kopie, 0, 0);
  return kopie;
}

void freigeben() {
  b.hintergrund = Bitmap_Befreien(b.hintergrund);
  b.panel = Bitmap_Befreien(b.panel);
  b.umgebung = Bitmap_Befreien(b.umgebung);
  b.gezeigt = Bitmap_Befreien(b.gezeigt);
  b.offen = false;
}

// Remembers the panel as it now stands on the page.
void gezeigt_merken() {
  if (b.gezeigt == nullptr) b.gezeigt = Bitmap_Anlegen(b.breite, FORTSCHRITT_HOEHE, Screen_Seiten.tiefe);
  if (b.gezeigt != nullptr) Bitmap_Blit(seite(), b.x, b.y, b.breite, FORTSCHRITT_HOEHE, b.gezeigt, 0, 0);
}

// Waits out one fade step; false when a mouse button ends the fade.
bool blenden_warten(uint32_t start) {
  while (Win95_Get_Zeit() - start < BLENDEN_MS && !Beenden_Flag)
    if (!Win95_Nachricht_Holen()) Win95_Sleep_Eins();
  return Maus_Tasten() == 0;
}

void einblenden() {
  Bitmap* arbeit = Bitmap_Anlegen(b.breite, FORTSCHRITT_HOEHE, Screen_Seiten.tiefe);
  if (arbeit == nullptr) return;
  for (int s = 0; s < BLENDEN_SCHRITTE; ++s) {
    const uint32_t start = Win95_Get_Zeit();
    Bitmap_Blit(b.hintergrund, 0, 0, b.breite, FORTSCHRITT_HOEHE, arbeit, 0, 0);
    Bitmap_Blit_Ueberblenden(b.panel, 0, 0, b.breite, FORTSCHRITT_HOEHE, arbeit, 0, 0, 4 * s, nullptr, 0, 0);
    Bitmap_Blit(arbeit, 0, 0, b.breite, FORTSCHRITT_HOEHE, seite(), b.x, b.y);
    if (!blenden_warten(start)) break;
  }
  Bitmap_Befreien(arbeit);
}

// The bar over what the page shows now, fading into the screen as it was
// before the bar: the surroundings with the saved background in the panel's place.
void ausblenden() {
  const int32_t w = b.breite + UMGEBUNG_MEHR_BREITE;
  const int32_t ux = b.x - UMGEBUNG_LINKS, uy = b.y - UMGEBUNG_OBEN;
  Bitmap* jetzt = seite_kopieren(ux, uy, w, UMGEBUNG_HOEHE);
  Bitmap* vorher = Bitmap_Kopieren(b.umgebung);
  if (jetzt != nullptr && vorher != nullptr) {
    Bitmap_Blit(b.hintergrund, 0, 0, b.breite, FORTSCHRITT_HOEHE, vorher, UMGEBUNG_LINKS, UMGEBUNG_OBEN);
    for (int s = BLENDEN_SCHRITTE - 1; s >= 0; --s) {
      const uint32_t start = Win95_Get_Zeit();
      Bitmap_Blit_Ueberblenden(jetzt, 0, 0, w, UMGEBUNG_HOEHE, seite(), ux, uy, 4 * s, vorher, 0, 0);
      if (!blenden_warten(start)) break;
    }
  }
  Bitmap_Befreien(jetzt);
  Bitmap_Befreien(vorher);
}

}  // namespace

void Fortschritt_Unterdruecken() { b.unterdrueckt = true; }
void Fortschritt_Erlauben() { b.unterdrueckt = false; }

int Fortschritt_Offen() { return b.offen ? 1 : 0; }

bool Fortschritt_Lage(int32_t* x, int32_t* y, int32_t* breite) {
  if (!b.offen) return false;
  if (x) *x = b.x;
  if (y) *y = b.y;
  if (breite) *breite = b.breite;
  return true;
}

int Fortschritt_Start(const char* titel, int32_t x, int32_t y, int32_t) {
  if (b.unterdrueckt) return 0;
  if (Screen_Seiten.tiefe < 15 || seite() == nullptr) return 0;
  if (b.offen) Fortschritt_Ende();
  if (titel == nullptr) titel = "";
  Screen_Ziel_Setzen(0);
  Font* font = Font_Get(TITEL_FONT);
  const int32_t titel_breite = font ? Text_Breite_Bis_Tab(font, titel) : 0;
  b.breite = titel_breite + 20 < FORTSCHRITT_BREITE_MIN ? FORTSCHRITT_BREITE_MIN : titel_breite + 20;
  b.x = x < 0 ? 320 - b.breite / 2 : x;
  b.y = y < 0 ? FORTSCHRITT_Y_STANDARD : y;

  b.hintergrund = seite_kopieren(b.x, b.y, b.breite, FORTSCHRITT_HOEHE);
  b.panel = seite_kopieren(b.x, b.y, b.breite, FORTSCHRITT_HOEHE);
  if (b.hintergrund == nullptr || b.panel == nullptr) {
    freigeben();
    return 0;
  }
  Grafik_Filter(b.panel, Filter_Weich);
  Bitmap_Rahmen(b.panel, 0);
  if (font != nullptr)
    Text_Ausgabe(b.panel, font, "^c%05d^tl%04d%s", 0, font->grundlinie + 4, Grafik_Farbe(15, 15, 15),
                 b.breite / 2 - titel_breite / 2, titel);
  Bitmap_Linie(b.panel, 4, 20, b.breite - 5, 20, 0);
  Bitmap_Blit_Abdunkeln(b.panel, 8, 40, b.breite - 16, 12, b.panel, 8, 40, 40);

  einblenden();
  Bitmap_Blit(b.panel, 0, 0, b.breite, FORTSCHRITT_HOEHE, seite(), b.x, b.y);

  b.umgebung = seite_kopieren(b.x - UMGEBUNG_LINKS, b.y - UMGEBUNG_OBEN, b.breite + UMGEBUNG_MEHR_BREITE,
                              UMGEBUNG_HOEHE);
  if (b.umgebung == nullptr) {
    Bitmap_Blit(b.hintergrund, 0, 0, b.breite, FORTSCHRITT_HOEHE, seite(), b.x, b.y);
    freigeben();
    return 0;
  }
  gezeigt_merken();
  // A long step that already shows the waiting pointer (a choice on the
  // start screen that leads through several bars) keeps it between them.
  b.zeiger_vorher = Mauszeiger_Aktuell();
  Mauszeiger_Setzen(ZEIGER_WARTEN);
  b.offen = true;
  b.letzter_prozent = -1;
  Musik_Start(MUSIK_WARTEN, 0);
  return 1;
}

int Fortschritt_Setzen(int32_t prozent, const char* status) {
  if (b.unterdrueckt) return 0;
  Maus_Tasten();
  if (!b.offen || prozent < 0 || prozent > 100) return 0;
  const uint32_t jetzt = Win95_Get_Zeit();
  if (jetzt == b.letzte_zeit) return 0;
  // Loading the configuration asks about once a millisecond, mostly with the
  // figure it drew last: a copy of the page each time was a tenth of a
  // second of the start-up.
  if (prozent == b.letzter_prozent && (status != nullptr) == b.letzter_mit_status &&
      (status == nullptr || b.letzter_status == status))
    return 0;
  b.letzte_zeit = jetzt;
  b.letzter_prozent = prozent;
  b.letzter_mit_status = status != nullptr;
  b.letzter_status = status != nullptr ? status : "";
  Screen_Ziel_Setzen(0);

  Bitmap* arbeit = Bitmap_Kopieren(b.umgebung);
  if (arbeit == nullptr) return 0;
  Font* font = Font_Get(STATUS_FONT);
  if (status != nullptr && font != nullptr)
    Text_Ausgabe(arbeit, font, "^c%05d^tl%04d%s", 0, font->grundlinie + 62, Grafik_Farbe(15, 15, 15), 46, status);

  // Squares of 8 pixels, 11 apart: 15 steps of the fill make one segment, and
  // a segment begun far enough shows as a grey square.
  int gezeichnet = 0;
  const int32_t gefuellt = (b.breite - 20) * prozent / 100;
  if (gefuellt > 0) {
    const int32_t t = gefuellt * 15 / 11;
    const int32_t ganze = t / 15, rest = t % 15;
    const Farbe_16 weiss = Grafik_Farbe(15, 15, 15);
    for (int32_t i = 0; i < ganze; ++i) gezeichnet += Bitmap_Rechteck_Fuellen(arbeit, 36 + 11 * i, 78, 8, 8, weiss);
    if (rest >= 4)
      gezeichnet += Bitmap_Rechteck_Fuellen(
          arbeit, 36 + 11 * ganze, 78, 8, 8,
          Grafik_Farbe(static_cast<uint32_t>(rest), static_cast<uint32_t>(rest), static_cast<uint32_t>(rest)));
  }
  Bitmap_Blit(arbeit, 0, 0, arbeit->breite, arbeit->hoehe, seite(), b.x - UMGEBUNG_LINKS, b.y - UMGEBUNG_OBEN);
  Bitmap_Befreien(arbeit);
  gezeigt_merken();
  return gezeichnet > 0 ? 1 : 0;
}

void Fortschritt_Ende() {
  if (b.unterdrueckt || !b.offen) return;
  ausblenden();
  Fortschritt_Ende_Sofort();
}

void Fortschritt_Ende_Sofort() {
  if (b.unterdrueckt || !b.offen) return;
  Bitmap_Blit(b.umgebung, 0, 0, b.umgebung->breite, b.umgebung->hoehe, seite(), b.x - UMGEBUNG_LINKS,
              b.y - UMGEBUNG_OBEN);
  Bitmap_Blit(b.hintergrund, 0, 0, b.breite, FORTSCHRITT_HOEHE, seite(), b.x, b.y);
  Musik_Stop(0);
  freigeben();
  Mauszeiger_Setzen(b.zeiger_vorher);
}

bool Fortschritt_Uebermalt() {
  const Bitmap* s = seite();
  if (!b.offen || b.gezeigt == nullptr || s == nullptr || s->bits != b.gezeigt->bits) return b.offen;
  const int bpp = Bitmap_Bytes_Pro_Pixel(s->bits);
  const std::size_t zeile = static_cast<std::size_t>(b.breite) * bpp;
  for (int32_t r = 0; r < FORTSCHRITT_HOEHE; ++r) {
    const uint8_t* da = s->pixel + (static_cast<std::size_t>(b.y + r) * s->breite + b.x) * bpp;
    if (std::memcmp(da, b.gezeigt->pixel + r * zeile, zeile) != 0) return true;
  }
  return false;
}

void Fortschritt_Aufgeben() {
  if (!b.offen) return;
  Musik_Stop(0);
  freigeben();
  Mauszeiger_Setzen(b.zeiger_vorher);
}
