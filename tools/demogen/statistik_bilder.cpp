// The pictures of the club statistics screen: the fourteen page buttons as
// small pictograms, the previous / next club and done buttons, the home and
// away toggles and the competition button, in the second resource file
// under the icon pictures' numbers minus 4000.
#include <string>
#include <vector>

#include "graphics/resfile.h"
#include "host/cp1252.h"
#include "menue_bild.h"
#include "ressourcen.h"

namespace {

using namespace demo_farben;
using namespace demo_bild;

// A page button: a bevelled face with a pictogram of its page.
Resf_Bytes seite(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  knopf(b);
  const int s = r.variante;
  const uint16_t c = kGold, h = kText;
  const int w = b.w, hh = b.h;
  switch (s) {
    case 0:  // series: rising bars
      for (int i = 0; i < 4; ++i) b.rechteck(7 + 4 * i, 14 - 2 * i, 3, 2 + 2 * i, c);
      break;
    case 1:  // coming matches: a calendar sheet
      b.rahmen(9, 4, 12, 12, h);
      b.rechteck(9, 4, 12, 3, c);
      break;
    case 2:  // history: a cup
      b.rechteck(10, 4, 10, 6, c);
      b.rechteck(14, 10, 2, 4, c);
      b.rechteck(11, 14, 8, 2, c);
      break;
    case 3:  // comparison: two halves
      b.rechteck(7, 6, 7, 8, c);
      b.rechteck(16, 6, 7, 8, h);
      break;
    case 4:  // squad: three heads
      for (int i = 0; i < 3; ++i) {
        b.rechteck(8 + 5 * i, 5, 3, 3, h);
        b.rechteck(7 + 5 * i, 9, 5, 6, c);
      }
      break;
    case 5:  // table places: a falling curve
      for (int x = 6; x < 24; ++x) b.rechteck(x, 5 + (x - 6) * 8 / 18, 1, 2, c);
      break;
    case 10:  // duels: crossed lines
      for (int i = 0; i < 10; ++i) b.rechteck(10 + i, 5 + i, 2, 1, c), b.rechteck(19 - i, 5 + i, 2, 1, h);
      break;
    case 11:  // fouls: a whistle
      b.rechteck(9, 8, 9, 5, h);
      b.rechteck(18, 9, 4, 2, c);
      break;
    case 12:  // scorers: a ball
      b.rechteck(12, 6, 6, 8, h);
      b.rechteck(11, 7, 8, 6, h);
      b.rechteck(14, 9, 2, 2, c);
      break;
    case 13:  // cards: yellow and red
      b.rechteck(9, 5, 6, 9, rgb(240, 210, 40));
      b.rechteck(16, 6, 6, 9, rgb(220, 50, 40));
      break;
    default:  // the quarter-hour charts: six bars, the page's one lit
      for (int i = 0; i < 6; ++i) b.rechteck(5 + 3 * i, 15 - (i * 7 + s * 3) % 9, 2, 1 + (i * 7 + s * 3) % 9, c);
      b.rechteck(24, 4, 2, 12, s == 6 || s == 8 ? c : h);
      break;
  }
  (void)w, (void)hh;
  return als_grafik(b);
}

// A button with a caption.
Resf_Bytes beschriftet(const Demo_Ressource& r) {
  static const char* const kTexte[] = {"Fertig", "Heim", "Auswärts", "Liga"};
  Bild b(r.breite, r.hoehe);
  knopf(b);
  const std::string t = veltra::utf8_to_cp1252(kTexte[r.variante]);
  beschriften(b, t.c_str(), kText, r.hoehe < 14 ? 13 : KNOPF_FONT);
  return als_grafik(b);
}

// Previous (-1) or next (1) club: a triangle.
Resf_Bytes pfeil(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  knopf(b);
  dreieck(b, b.w / 2, b.h / 2, 7, r.variante, kGold);
  return als_grafik(b);
}

void eintragen(std::vector<Demo_Ressource>& k) {
  const Demo_Container d = Demo_Container::Data_Bin;
  for (int i = 0; i < 14; ++i)
    k.push_back({500 + i, d, RESF_GRAFIK, 30, 20, "club statistics: page button", &seite, i});
  k.push_back({494, d, RESF_GRAFIK, 40, 25, "club statistics: done", &beschriftet, 0});
  k.push_back({496, d, RESF_GRAFIK, 40, 25, "club statistics: previous club", &pfeil, -1});
  k.push_back({497, d, RESF_GRAFIK, 40, 25, "club statistics: next club", &pfeil, 1});
  k.push_back({514, d, RESF_GRAFIK, 140, 10, "club statistics: home matches only", &beschriftet, 1});
  k.push_back({515, d, RESF_GRAFIK, 140, 10, "club statistics: away matches only", &beschriftet, 2});
  k.push_back({440, d, RESF_GRAFIK, 40, 30, "club statistics: competition", &beschriftet, 3});
}

Demo_Katalog_Teil teil(&eintragen);

}  // namespace
