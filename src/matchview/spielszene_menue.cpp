/*
 * Draws the menu column and turns a mouse press on it into a command in Spielszene.
 * Spielszene_Menue_Spalte does both on each call, with Spielszene_Menue_Knopf finding the button;
 * the column picture is loaded on first use and kept until Spielszene_Menue_Freigeben.
 */
#include "matchview/spielszene_menue.h"

#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "graphics/resfile.h"
#include "graphics/screen.h"
#include "matchview/spielszene.h"
#include "platform/maus.h"

const int32_t Menue_Knopf_Y[MENUE_KNOEPFE] = {17, 52, 87, 122, 157, 191, 227, 262, 297, 365, 400, 445};

namespace {

constexpr int32_t SPALTE_BILD = 1753;
Bitmap* spalte = nullptr;
// A press counts once; the buttons must be let go before the next.
bool losgelassen = true;

Bitmap* spalte_holen() {
  // While no picture could be loaded, spalte stays null and the next call tries again.
  if (spalte != nullptr) return spalte;
  const int handle = Resource_Datei_Tabelle[0].handle;
  if (handle >= 0 && ResFile_Typ(handle, SPALTE_BILD) == RESF_GRAFIK)
    spalte = static_cast<Bitmap*>(Load_Resource(handle, SPALTE_BILD, Screen_Bits(), nullptr));
  return spalte;
}

}  // namespace

int Spielszene_Menue_Knopf(int32_t x, int32_t y) {
  if (x < MENUE_SPALTE_X || x >= MENUE_SPALTE_X + MENUE_KNOPF_BREITE) return -1;
  for (int i = 0; i < MENUE_KNOEPFE; ++i)
    if (y >= Menue_Knopf_Y[i] && y < Menue_Knopf_Y[i] + MENUE_KNOPF_HOEHE) return i;
  return -1;
}

void Spielszene_Menue_Spalte(Bitmap* seite) {
  if (Bitmap* b = spalte_holen(); b != nullptr && seite != nullptr)
    Bitmap_Blit(b, 0, 0, b->breite, b->hoehe, seite, MENUE_SPALTE_X, 0);
  const int32_t mx = Win95_Maus_X(), my = Win95_Maus_Y();
  const int tasten = Win95_Maustasten();
  if (mx >= MENUE_SPALTE_X) Spielszene.Panel_Getroffen = 1;
  const int knopf = Spielszene_Menue_Knopf(mx, my);
  if (knopf >= 0 && (tasten & 1) && losgelassen) {
    Spielszene.Menue_Befehl = knopf + 1;
    Spielszene.Panel_Klick = PANEL_ANSICHT;
  }
  // Set after the test above, so a held button gives one command. A press that began elsewhere and
  // is dragged onto a button gives none.
  losgelassen = tasten == 0;
}

void Spielszene_Menue_Freigeben() {
  spalte = Bitmap_Befreien(spalte);
  losgelassen = true;
}
