// The pictures of the auction window: the backdrop with its bar troughs, the
// player's panel, the clock and the bidder rows; the seven clubs' raised
// arms; the plain and the chosen bar; and the portrait frame of the player.
#include <cmath>
#include <vector>

#include "economy/auktion.h"
#include "screens/economy/auktion_fenster.h"
#include "graphics/resfile.h"
#include "menue_bild.h"
#include "ressourcen.h"

namespace {

using namespace demo_farben;
using namespace demo_bild;

void panel(Bild& b, int x, int y, int w, int h) {
  b.rechteck(x, y, w, h, kPanel);
  b.rechteck(x + 1, y + 1, w - 2, 1, kPanelHell);
  b.rechteck(x + 1, y + 1, 1, h - 2, kPanelHell);
  b.rahmen(x, y, w, h, kRahmen);
}

Resf_Bytes hintergrund(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  for (int y = 0; y < b.h; ++y) {
    const int t = y * 24 / b.h;
    b.rechteck(0, y, b.w, 1, y % 8 == 4 ? rgb(12, 18 + t, 50 + 2 * t) : rgb(6 + t / 2, 10 + t, 34 + 2 * t));
  }
  // The hall of bars: a trough under every slot, numbered below.
  panel(b, 24, 8, 592, 188);
  b.rechteck(24, 8 + 188, 592, 2, kGold);
  for (int i = 0; i < AUKTION_SLOTS; ++i) {
    const int x = AUKTION_SPALTE_X0 + i * AUKTION_SPALTE_ABSTAND;
    b.rechteck(x - AUKTION_BALKEN_BREITE / 2 - 3, AUKTION_BALKEN_UNTEN - AUKTION_BALKEN_HOEHE - 3,
               AUKTION_BALKEN_BREITE + 6, AUKTION_BALKEN_HOEHE + 5, kDunkel);
    b.rahmen(x - AUKTION_BALKEN_BREITE / 2 - 3, AUKTION_BALKEN_UNTEN - AUKTION_BALKEN_HOEHE - 3,
             AUKTION_BALKEN_BREITE + 6, AUKTION_BALKEN_HOEHE + 5, kPanelHell);
    for (int s = 1; s < 4; ++s)
      b.rechteck(x - AUKTION_BALKEN_BREITE / 2, AUKTION_BALKEN_UNTEN - s * AUKTION_BALKEN_HOEHE / 4,
                 AUKTION_BALKEN_BREITE, 1, rgb(24, 36, 80));
  }
  // The player on the left, the clock on the right.
  panel(b, 8, 202, 380, 94);
  panel(b, 404, 202, 228, 94);
  text_bei(b, "Auktion", 518, 284, kGold, GROSS_FONT, true);
  text_bei(b, "Restzeit", 420, 236, kText, KNOPF_FONT);
  // The bidders' rows.
  panel(b, 8, 302, 624, 170);
  for (int z = 1; z < AUKTION_SLOTS; ++z)
    b.rechteck(16, AUKTION_ZEILEN_Y - 4 + z * AUKTION_ZEILEN_ABSTAND, 608, 1, rgb(24, 36, 80));
  b.rahmen(0, 0, b.w, b.h, kRahmen);
  return als_grafik(b);
}

// Two arms raised in the club's colours, hands open, for one slot.
Resf_Bytes arme(const Demo_Ressource& r) {
  static const int kFarben[AUKTION_SLOTS][3] = {{210, 60, 60},  {60, 120, 220}, {60, 170, 80},  {230, 190, 70},
                                                {170, 80, 200}, {240, 130, 40}, {200, 200, 210}};
  const int* c = kFarben[r.variante % AUKTION_SLOTS];
  Bild b(r.breite, r.hoehe);
  b.rechteck(0, 0, b.w, b.h, 0);
  const uint16_t aermel = rgb(c[0], c[1], c[2]), haut = rgb(238, 200, 160), rand = kDunkel;
  for (int s : {-1, 1}) {
    // The sleeve from the shoulder upward and outward, then the hand.
    for (int t = 0; t <= 24; ++t) {
      const int x = b.w / 2 + s * (8 + t * 14 / 24), y = b.h - 4 - t;
      b.rechteck(x - 4, y - 1, 9, 3, rand);
      b.rechteck(x - 3, y, 7, 2, aermel);
    }
    const int hx = b.w / 2 + s * 23, hy = b.h - 34;
    for (int y = -6; y <= 6; ++y)
      for (int x = -5; x <= 5; ++x) {
        const double d = std::hypot(x / 5.5, y / 6.5);
        if (d <= 1.0) b.punkt(hx + x, hy + y, d > 0.8 ? rand : haut);
      }
  }
  // The shoulders.
  b.rechteck(b.w / 2 - 12, b.h - 6, 24, 6, aermel);
  b.rahmen(b.w / 2 - 12, b.h - 6, 24, 6, rand);
  return als_grafik(b);
}

// A bar from a light top down to its deeper foot: blue, or gold when chosen.
Resf_Bytes balken(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  const bool gold = r.variante != 0;
  for (int y = 0; y < b.h; ++y) {
    const int t = y * 60 / b.h;
    const uint16_t c = gold ? rgb(255 - t, 220 - t, 90 - t / 2) : rgb(120 - t, 160 - t, 240 - t);
    b.rechteck(0, y, b.w, 1, c);
  }
  b.rechteck(0, 0, 3, b.h, gold ? rgb(255, 240, 170) : rgb(170, 200, 255));
  b.rechteck(b.w - 3, 0, 3, b.h, gold ? rgb(150, 100, 20) : rgb(40, 60, 130));
  b.rechteck(0, 0, b.w, 2, gold ? rgb(255, 250, 200) : rgb(200, 220, 255));
  return als_grafik(b);
}

// The portrait frame, in greys that take the tint of the player's position:
// a light edge around a darker field, a recess on the left where the face
// goes and four sockets beside it for the attribute symbols.
Resf_Bytes portrait(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  b.rechteck(0, 0, b.w, b.h, rgb(96, 96, 96));
  b.rechteck(5, 6, 38, 43, rgb(40, 40, 40));
  for (int i = 0; i < 4; ++i)
    b.rechteck(AUKTION_SYMBOLE_X - 1 + (i % 2) * AUKTION_SYMBOLE_DX,
               AUKTION_SYMBOLE_Y - 1 + (i / 2) * AUKTION_SYMBOLE_DY, 20, 18, rgb(56, 56, 56));
  b.rahmen(0, 0, b.w, b.h, rgb(210, 210, 210));
  b.rahmen(1, 1, b.w - 2, b.h - 2, rgb(160, 160, 160));
  b.rahmen(2, 2, b.w - 4, b.h - 4, rgb(60, 60, 60));
  return als_grafik(b);
}

void eintragen(std::vector<Demo_Ressource>& k) {
  const Demo_Container d = Demo_Container::Resf_Scr;
  k.push_back({AUKTION_HINTERGRUND, d, RESF_GRAFIK, 640, 480, "auction: backdrop with bar troughs and panels",
               &hintergrund, 0});
  for (int i = 0; i < AUKTION_SLOTS; ++i)
    k.push_back({AUKTION_ARME + i, d, RESF_GRAFIK, AUKTION_ARME_BREITE, AUKTION_ARME_HOEHE,
                 "auction: a club's raised arms", &arme, i});
  k.push_back(
      {AUKTION_BALKEN, d, RESF_GRAFIK, AUKTION_BALKEN_BREITE, AUKTION_BALKEN_HOEHE, "auction: bar", &balken, 0});
  k.push_back({AUKTION_BALKEN_MARKIERT, d, RESF_GRAFIK, AUKTION_BALKEN_BREITE, AUKTION_BALKEN_HOEHE,
               "auction: chosen bar", &balken, 1});
  k.push_back({AUKTION_PORTRAIT_RAHMEN, d, RESF_GRAFIK, AUKTION_PORTRAIT_BREITE, AUKTION_PORTRAIT_HOEHE,
               "auction: player's portrait frame", &portrait, 0});
}

Demo_Katalog_Teil teil(&eintragen);

}  // namespace
