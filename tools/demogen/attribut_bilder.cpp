// The sheet of the players' attribute symbols in the screens' resource file:
// 28 badges side by side, one for each of the 24 attributes and then for the
// overall strength and the three groups. Each badge carries a short
// abbreviation, framed in its group's colour so that the symbols of one group
// belong together at a glance. A small sheet of the 24 attributes serves
// the team screen's skill block.
#include <vector>

#include "graphics/resfile.h"
#include "menue_bild.h"
#include "ressourcen.h"

namespace {

using namespace demo_farben;
using namespace demo_bild;

constexpr int kBreite = 18, kHoehe = 16, kAnzahl = 28;

// Kraft .. Torschuss, the special attributes, the goalkeepers' three, then
// the overall strength, Kondition, Intelligenz and Technik.
const char* const kKuerzel[kAnzahl] = {"Kr", "Au", "Zk", "\xdc\x62", "Tv", "Tg", "Sp", "Dr", "Ts", "Fl",
                                       "Fs", "El", "Ec", "Ko",       "Ti", "Ro", "Ne", "Ag", "Vt", "Al",
                                       "Er", "Re", "He", "St",       "G",  "K",  "I",  "T"};

uint16_t gruppen_farbe(int n) {
  if (n < 3 || n == 25) return rgb(110, 200, 120);  // Kondition
  if (n < 6 || n == 26) return rgb(120, 170, 240);  // Intelligenz
  if (n < 9 || n == 27) return kGold;               // Technik
  if (n >= 21 && n <= 23) return kRot;              // the goalkeepers'
  if (n == 24) return kGold;
  return kRahmen;
}

Resf_Bytes bogen(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  b.rechteck(0, 0, b.w, b.h, 0);  // transparent between the badges
  for (int n = 0; n < kAnzahl; ++n) {
    const int x = n * kBreite;
    b.rechteck(x + 1, 0, kBreite - 2, kHoehe, kPanel);
    b.rahmen(x + 1, 0, kBreite - 2, kHoehe, gruppen_farbe(n));
    text_bei(b, kKuerzel[n], x + kBreite / 2, 12, n >= 24 ? kGold : kText, 2, true);
  }
  return als_grafik(b);
}

// The small sheet of the 24 attributes for the team screen's skill block,
// whose rows stand 11 pixels apart: the same badges, 16 x 10, with the
// abbreviation in the tiny font.
constexpr int kKleinBreite = 16, kKleinHoehe = 10, kKleinAnzahl = 24;

Resf_Bytes bogen_klein(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  b.rechteck(0, 0, b.w, b.h, 0);
  for (int n = 0; n < kKleinAnzahl; ++n) {
    const int x = n * kKleinBreite;
    b.rechteck(x + 1, 0, kKleinBreite - 2, kKleinHoehe, kPanel);
    b.rahmen(x + 1, 0, kKleinBreite - 2, kKleinHoehe, gruppen_farbe(n));
    text_bei(b, kKuerzel[n], x + kKleinBreite / 2, 8, kText, 13, true);
  }
  return als_grafik(b);
}

void eintragen(std::vector<Demo_Ressource>& k) {
  k.push_back({432, Demo_Container::Resf_Scr, RESF_GRAFIK, kBreite * kAnzahl, kHoehe,
               "players: attribute symbols, 28 badges of 18 x 16", &bogen, 0});
  k.push_back({433, Demo_Container::Resf_Scr, RESF_GRAFIK, kKleinBreite * kKleinAnzahl, kKleinHoehe,
               "players: small attribute symbols, 24 badges of 16 x 10", &bogen_klein, 0});
}

Demo_Katalog_Teil teil(&eintragen);

}  // namespace
