#include "menu/hilfe.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "graphics/bitmap_formen.h"
#include "graphics/font.h"
#include "graphics/grafik_filter.h"
#include "graphics/resfile.h"
#include "graphics/screen.h"
#include "graphics/text.h"
#include "menu/menue_zeichnen.h"
#include "platform/anzeige.h"
#include "platform/debug.h"
#include "platform/fenster.h"
#include "platform/le_bytes.h"
#include "platform/maus.h"
#include "platform/sound.h"
#include "platform/timer.h"
#include "menu/haken.h"

namespace {

constexpr int HILFE_FONT = 3;
constexpr int SCHIRM_BREITE = 640, SCHIRM_HOEHE = 480;
constexpr int BLENDEN_SCHRITTE = 16;
constexpr int HILFE_RAND = 4;  // the page left beside a panel at its edge
constexpr uint32_t BLENDEN_MS = 15;
constexpr uint32_t SPRACHE_MINDESTENS = 1000;

struct Panel {
  bool aktiv = false;
  int x = 0, y = 0, breite = 0, hoehe = 0;
  Bitmap* schirm = nullptr;  // the screen under the panel
  Bitmap* bild = nullptr;    // the panel as it is shown
};

Panel panel;
int sprache_datei = -1;
int sprache_stream = -1;

int tiefe() { return Screen_Seiten.tiefe == 15 ? 15 : 16; }

bool ist_form(const char* text, char a, char b) {
  return static_cast<uint8_t>(text[0]) == HILFE_ZEICHEN && text[1] == a && text[2] == b;
}

// "0x" and eight hex digits after the form's three characters; 0 when they are not there.
uint32_t handle_lesen(const char* text) {
  const char* p = text + 3;
  if (p[0] != '0' || (p[1] != 'x' && p[1] != 'X')) return 0;
  uint32_t h = 0;
  for (int i = 2; i < 10; ++i) {
    const char c = p[i];
    uint32_t z;
    if (c >= '0' && c <= '9')
      z = static_cast<uint32_t>(c - '0');
    else if (c >= 'a' && c <= 'f')
      z = static_cast<uint32_t>(c - 'a' + 10);
    else if (c >= 'A' && c <= 'F')
      z = static_cast<uint32_t>(c - 'A' + 10);
    else
      return 0;
    h = (h << 4) | z;
  }
  return h;
}

// Four decimal digits after the form's three characters; -1 when they are not there.
int team_lesen(const char* text) {
  int team = 0;
  for (int i = 3; i < 7; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    team = team * 10 + (text[i] - '0');
  }
  return team;
}

// One cross-fade step of the panel over the saved screen, lasting at least
// its time; false when a mouse button ends the fade.
bool blenden_schritt(Bitmap* seite, int gewicht) {
  const uint32_t start = Win95_Get_Zeit();
  Bitmap_Blit_Ueberblenden(panel.bild, 0, 0, panel.breite, panel.hoehe, seite, panel.x, panel.y, gewicht, panel.schirm,
                           0, 0);
  while (Win95_Get_Zeit() - start < BLENDEN_MS && !Beenden_Flag) {
    if (Win95_Maustasten() != 0) return false;
    if (!Win95_Nachricht_Holen()) Win95_Sleep_Eins();
  }
  return Win95_Maustasten() == 0;
}

void freigeben() {
  panel.schirm = Bitmap_Befreien(panel.schirm);
  panel.bild = Bitmap_Befreien(panel.bild);
}

}  // namespace

int Hilfe_Zeilen_Zaehlen(const char* text) {
  int n = 0;
  for (const char* p = text; p && *p; ++p)
    if (p[0] == '^' && p[1] == 'l') ++n;
  return n;
}

int Hilfe_Text_Aktiv() { return panel.aktiv ? 1 : 0; }

bool Hilfe_Panel_Lage(int* x, int* y, int* breite, int* hoehe) {
  if (!panel.aktiv) return false;
  if (x) *x = panel.x;
  if (y) *y = panel.y;
  if (breite) *breite = panel.breite;
  if (hoehe) *hoehe = panel.hoehe;
  return true;
}

void Hilfe_Text_Ausgabe(const char* text, int x, int y, int lautsprecher, int ohne_blenden) {
  if (text == nullptr || text[0] == '\0') return;
  Bitmap* seite = Menue_Screen_Seite();
  Font* font = Font_Get(HILFE_FONT);
  if (seite == nullptr || font == nullptr) return;

  Bitmap* bild = nullptr;
  const char* verein_text = nullptr;
  if (ist_form(text, 'r', 'p')) {
    // Only a picture handed over for showing is taken: an address (or a
    // handle of somebody else's picture) in a text is never followed.
    bild = Text_Bild_Uebernehmen(handle_lesen(text));
    if (bild == nullptr) return;
  } else if (ist_form(text, 'v', 'h') && team_lesen(text) >= 0) {
    verein_text = std::strlen(text) >= 7 ? text + 7 : "";
    // The panel stays narrow beside the mouse: a longer line is cut at its edge.
    const int breite = std::min(Text_Breite(font, verein_text) + 8, HILFE_VEREIN_BREITE_MAX);
    const int hoehe = 10 * Hilfe_Zeilen_Zaehlen(verein_text) + 60;
    bild = Bitmap_Anlegen(breite, hoehe, tiefe());
    if (bild == nullptr) return;
    Bitmap_Rechteck_Fuellen(bild, 0, 0, breite, hoehe, 0);
    Hilfe_Verein_Info_Zeichnen(bild, team_lesen(text), 0, 0);
  }

  if (x == -1 || y == -1) {
    x = Maus_X() - 4;
    y = Maus_Y() > 450 ? Maus_Y() - 40 : Maus_Y() + 20;
  }
  if (panel.aktiv) {
    Debug_Printf("Hilfe_Text_Ausgabe: bereits akiv!\n");
    Bitmap_Befreien(bild);
    return;
  }

  lautsprecher = lautsprecher ? 1 : 0;
  Bitmap* symbol = lautsprecher ? static_cast<Bitmap*>(Load_Resource(Resource_Datei_Tabelle[0].handle,
                                                                     HILFE_LAUTSPRECHER_BILD, tiefe(), nullptr))
                                : nullptr;
  if (symbol && symbol->gepackt) {
    Bitmap* offen = Resource_Grafik_Entpacken(symbol, tiefe());
    Bitmap_Befreien(symbol);
    symbol = offen;
  }
  const int symbol_breite = symbol ? symbol->breite : 0;

  int breite, hoehe;
  if (bild) {
    breite = bild->breite + 10 * lautsprecher;
    hoehe = bild->hoehe;
  } else {
    breite = Text_Breite(font, text) + 8 + 10 * lautsprecher;
    hoehe = 10 * Hilfe_Zeilen_Zaehlen(text) + 14;
  }

  panel.schirm = Bitmap_Anlegen(breite, hoehe, tiefe());
  panel.bild = Bitmap_Anlegen(breite, hoehe, tiefe());
  if (panel.schirm == nullptr || panel.bild == nullptr) {
    Debug_Printf("Hilfe_Text_Ausgabe: Kein Speicher!\n");
    freigeben();
    Bitmap_Befreien(bild);
    Bitmap_Befreien(symbol);
    return;
  }

  y += 8;
  // A panel pushed back from the page's edge keeps a little of the page
  // beside it: flush against the window's edge it looked cut off there.
  if (breite > SCHIRM_BREITE) Debug_Printf("Hilfe_Text: zu lang!!\n");
  x = std::max(0, std::min(x, SCHIRM_BREITE - HILFE_RAND - breite));
  y = std::max(0, std::min(y, SCHIRM_HOEHE - HILFE_RAND - hoehe));
  panel.x = x, panel.y = y, panel.breite = breite, panel.hoehe = hoehe;

  Bitmap_Blit(seite, x, y, breite, hoehe, panel.schirm, 0, 0);
  Bitmap_Blit(seite, x, y, breite, hoehe, panel.bild, 0, 0);
  Grafik_Filter(panel.bild, Filter_Weich);

  if (symbol) Bitmap_Blit_Transparent(symbol, 0, 0, symbol->breite, symbol->hoehe, panel.bild, 3, 2);
  Bitmap_Befreien(symbol);
  if (bild == nullptr) {
    Text_Ausgabe(panel.bild, font, "^ic%05d%s", symbol_breite + 5, 10, 1, text);
    Text_Ausgabe(panel.bild, font, "^c%05d%s", symbol_breite + 4, 9, 0xFFFF, text);
  } else {
    const int bx = 10 * lautsprecher;
    Bitmap_Blit_Einfarbig(bild, 0, 0, bild->breite, bild->hoehe, panel.bild, bx + 2, 2, 1);
    Bitmap_Blit_Transparent(bild, 0, 0, bild->breite, bild->hoehe, panel.bild, bx, 0);
    Bitmap_Befreien(bild);
    if (verein_text) {
      const Text_Ueberlauf_Gewollt am_rand;  // the panel's edge cuts a long line
      Text_Ausgabe(panel.bild, font, "^c%05d%s", 5, 56, 1, verein_text);
      Text_Ausgabe(panel.bild, font, "^c%05d%s", 4, 55, 0xFFFF, verein_text);
    }
  }

  if (!ohne_blenden)
    for (int k = 0; k < BLENDEN_SCHRITTE; ++k)
      if (!blenden_schritt(seite, 4 * k)) break;
  Bitmap_Blit(panel.bild, 0, 0, breite, hoehe, seite, x, y);
  panel.aktiv = true;
}

void Hilfe_Text_Schliessen(int ohne_blenden) {
  if (!panel.aktiv) {
    panel.aktiv = false;
    return;
  }
  Bitmap* seite = Menue_Screen_Seite();
  if (seite) {
    if (!ohne_blenden)
      for (int k = BLENDEN_SCHRITTE - 1; k >= 0; --k)
        if (!blenden_schritt(seite, 4 * k)) break;
    Bitmap_Blit(panel.schirm, 0, 0, panel.breite, panel.hoehe, seite, panel.x, panel.y);
  }
  freigeben();
  panel.aktiv = false;
}

void Hilfe_Sound_Datei_Oeffnen(const char* pfad) {
  Hilfe_Sound_Datei_Schliessen();
  sprache_datei = Init_ResFile(pfad);
}

void Hilfe_Sound_Datei_Schliessen() {
  Hilfe_Sound_Stop();
  if (sprache_datei >= 0) DeInit_ResFile(sprache_datei);
  sprache_datei = -1;
}

int Hilfe_Sound_Play(int nummer) {
  if (sprache_datei < 0) return -1;
  Hilfe_Sound_Stop();
  // The file is the main resource file on a handle of its own, so its entries
  // keep the main file's numbering.
  int typ = 0;
  std::FILE* datei = Resource_Datei_Position(sprache_datei, nummer + HILFE_SOUND_VERSATZ - RESFILE_NUMMER_VERSATZ,
                                             &typ);
  if (datei == nullptr) {
    Debug_Printf("Hilfe_Sound_Play: fp==NULL\n");
    return -1;
  }
  if (typ != RESF_SOUND) {
    Debug_Printf("Hilfe_Sound_Play: art[num]!=_SOUND\n");
    return -1;
  }
  uint8_t b[4];
  if (std::fread(b, 1, 4, datei) != 4) return -1;
  const uint32_t laenge = Le32_Lesen(b);
  if (laenge < SPRACHE_MINDESTENS) return -1;
  sprache_stream = Sound_Stream_Start(datei, laenge);
  return sprache_stream;
}

void Hilfe_Sound_Stop() {
  if (sprache_stream >= 0) Sound_Stream_Stop();
  sprache_stream = -1;
}
