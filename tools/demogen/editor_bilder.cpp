// The pictures of the configuration editor in the second resource file
// ("data.bin"): its background, the level rows, the league symbols (one per
// graphic number of a competition), the symbol that inserts a league, the
// waste bin, the count switch, the value panel, the buttons of the bottom bar
// and the two dialogs (league name, saving a configuration). The catalogue
// numbers are the icon pictures minus 4000.
#include <cmath>
#include <vector>

#include "graphics/resfile.h"
#include "host/cp1252.h"
#include "menue_bild.h"
#include "ressourcen.h"

namespace {

using namespace demo_farben;
using namespace demo_bild;

Resf_Bytes hintergrund(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  b.rechteck(0, 0, b.w, b.h, rgb(14, 24, 64));
  for (int y = 0; y < b.h; y += 8) b.rechteck(0, y, b.w, 1, rgb(18, 30, 76));
  b.rechteck(0, 0, b.w, 56, kPanel);
  b.rechteck(0, 55, b.w, 1, kRahmen);
  b.rechteck(0, 452, b.w, 28, kPanel);
  b.rechteck(0, 452, b.w, 1, kRahmen);
  text_bei(b, "Editor", 320, 38, kGold, GROSS_FONT, true);
  // The league system's field behind the level rows.
  b.rechteck(4, 62, 282, 208, rgb(20, 34, 88));
  b.rahmen(4, 62, 282, 208, kPanelHell);
  return als_grafik(b);
}

const char* const kReihen[5] = {"Oberste Liga-Ebene", "Zweite Liga-Ebene", "Dritte Liga-Ebene", "Vierte Liga-Ebene",
                                "Ausländische Ligen"_w};

// A level row: a dark stripe with its name in tiny letters along its top,
// above the league symbols that stand in the row.
Resf_Bytes reihe(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  b.rechteck(0, 0, b.w, b.h, r.variante == 4 ? rgb(30, 30, 70) : rgb(26, 44, 104));
  b.rahmen(0, 0, b.w, b.h, kPanelHell);
  text_bei(b, kReihen[r.variante], 4, 7, kText, 13);
  return als_grafik(b);
}

// The league symbols: a shield in one of eleven colours, plain or with a
// gold star, so that the twenty-two read apart at a glance.
Resf_Bytes symbol(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  static const int kFarben[11][3] = {{200, 40, 40},  {40, 90, 200},  {40, 150, 60},  {220, 160, 30},
                                     {140, 60, 170}, {30, 150, 160}, {220, 100, 30}, {120, 120, 130},
                                     {170, 30, 90},  {90, 160, 40},  {60, 60, 90}};
  const int* f = kFarben[r.variante % 11];
  const uint16_t farbe = rgb(f[0], f[1], f[2]);
  const double mx = (b.w - 1) / 2.0;
  for (int y = 1; y < b.h - 1; ++y) {
    // Straight sides down to two thirds, then to a point.
    const double halb = y < b.h * 2 / 3 ? 10.0 : 10.0 * (b.h - 1 - y) / (b.h / 3.0);
    for (int x = 0; x < b.w; ++x) {
      const double d = std::fabs(x - mx);
      if (d <= halb) b.punkt(x, y, d > halb - 1.2 || y == 1 ? kRahmen : farbe);
    }
  }
  b.rechteck(static_cast<int>(mx) - 6, 6, 13, 2, kText);
  if (r.variante >= 11)
    for (int y = 0; y < 7; ++y)
      for (int x = 0; x < 7; ++x)
        if (std::abs(x - 3) + std::abs(y - 3) <= 3) b.punkt(static_cast<int>(mx) - 3 + x, 10 + y, kGold);
  return als_grafik(b);
}

// A free slot: a dashed outline.
Resf_Bytes frei(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  for (int x = 0; x < b.w; x += 3) b.rechteck(x, 0, 2, 1, kPanelHell), b.rechteck(x, b.h - 1, 2, 1, kPanelHell);
  for (int y = 0; y < b.h; y += 3) b.rechteck(0, y, 1, 2, kPanelHell), b.rechteck(b.w - 1, y, 1, 2, kPanelHell);
  return als_grafik(b);
}

// The insert symbol: a white shield with a gold plus.
Resf_Bytes neue_liga(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  knopf(b, kGold);
  b.rechteck(b.w / 2 - 1, 5, 3, b.h - 10, kGold);
  b.rechteck(7, b.h / 2 - 1, b.w - 14, 3, kGold);
  return als_grafik(b);
}

// The waste bin: a tub with its lid and stripes.
Resf_Bytes muell(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  b.rechteck(5, 5, 20, 3, kText);
  b.rechteck(12, 2, 6, 3, kText);
  b.rechteck(7, 9, 16, 19, kPanelHell);
  b.rahmen(7, 9, 16, 19, kText);
  for (int x = 11; x < 22; x += 4) b.rechteck(x, 12, 1, 13, kText);
  return als_grafik(b);
}

// The count switch: a small table with a counter.
Resf_Bytes anzahl(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  knopf(b);
  text_bei(b, "+/-", b.w / 2, 17, kText, 3, true);
  return als_grafik(b);
}

// A button without a text is a bevelled frame around a transparent inside:
// the panel under it carries its caption.
struct Knopf {
  const char* text;
  bool gold;
};
const Knopf kKnoepfe[] = {
    {"Editor beenden", true},
    {"Spieler speichern", false},
    {"Teams speichern", false},
    {"Ligen speichern", false},
    {"Okay.", true},
    {nullptr, true},   // "NEUES erzeugen"
    {nullptr, false},  // "ALTES überschreiben"
    {"Abbrechen.", false},
    {"Okay !", true},
};

Resf_Bytes beschriftet(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  const Knopf& k = kKnoepfe[r.variante];
  knopf(b, k.gold ? kGold : kRahmen);
  if (k.text == nullptr) {
    b.rechteck(3, 3, b.w - 6, b.h - 6, 0);
    return als_grafik(b);
  }
  const std::string text = k.text;
  const std::size_t blank = text.find(' ');
  // The narrow dialog buttons take their two words on two lines.
  if (b.w < 100 && blank != std::string::npos) {
    text_bei(b, text.substr(0, blank).c_str(), b.w / 2, b.h / 2 - 3, k.gold ? kGold : kText, 3, true);
    text_bei(b, text.substr(blank + 1).c_str(), b.w / 2, b.h / 2 + 11, k.gold ? kGold : kText, 3, true);
  } else {
    beschriften(b, text.c_str(), k.gold ? kGold : kText);
  }
  return als_grafik(b);
}

// The small switches of the club and player rows: the three categories, the
// seven pools of clubs without a league, the four position groups and the
// switch that takes all field players at once.
// clang-format off
const char* const kSchalter[] = {"Eigenschaft", "Team-Wert", "Stärke"_w, "D",  "L+", "L-", "NM",
                                 "L",           "TM",        "J",        "TW", "AB", "MF", "ST", "FS"};
// clang-format on

Resf_Bytes schalter(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  knopf(b);
  text_bei(b, kSchalter[r.variante], b.w / 2, b.h / 2 + 5, kText, 3, true);
  return als_grafik(b);
}

// The field behind the club and player rows: two dark panels with the
// value scale's top and base lines.
Resf_Bytes reihen(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  b.rechteck(0, 0, b.w, b.h, rgb(20, 34, 88));
  b.rahmen(0, 0, 302, b.h, kPanelHell);
  b.rahmen(308, 0, b.w - 308, b.h, kPanelHell);
  for (int x = 4; x < b.w - 4; x += 6) {
    if (x > 298 && x < 312) continue;
    b.rechteck(x, 5, 3, 1, kRahmen);
    b.rechteck(x, b.h - 3, 3, 1, kRahmen);
  }
  return als_grafik(b);
}

Resf_Bytes panel(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  knopf(b);
  b.rahmen(2, 2, b.w - 4, b.h - 4, kPanelHell);
  return als_grafik(b);
}

// An input field: dark, with a light frame.
Resf_Bytes feld(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  b.rechteck(0, 0, b.w, b.h, rgb(8, 14, 40));
  b.rahmen(0, 0, b.w, b.h, kRahmen);
  return als_grafik(b);
}

// A rocker of the create-league dialog: an input field with an arrow at
// either end, down on the left and up on the right.
Resf_Bytes wippe(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  b.rechteck(0, 0, b.w, b.h, rgb(8, 14, 40));
  b.rahmen(0, 0, b.w, b.h, kRahmen);
  const int y = b.h / 2;
  for (int d = 0; d <= 4; ++d) {
    b.rechteck(6 + d, y - d, 1, 2 * d + 1, kGold);
    b.rechteck(b.w - 7 - d, y - d, 1, 2 * d + 1, kGold);
  }
  return als_grafik(b);
}

void eintragen(std::vector<Demo_Ressource>& k) {
  const Demo_Container d = Demo_Container::Data_Bin;
  for (int i = 0; i < 22; ++i) k.push_back({600 + i, d, RESF_GRAFIK, 30, 25, "editor: league symbol", &symbol, i});
  k.push_back({630, d, RESF_GRAFIK, 640, 480, "editor: background", &hintergrund, 0});
  k.push_back({631, d, RESF_GRAFIK, 140, 24, "editor: leave", &beschriftet, 0});
  for (int i = 0; i < 3; ++i)
    k.push_back({632 + i, d, RESF_GRAFIK, 140, 24, "editor: save a kind", &beschriftet, 1 + i});
  k.push_back({635, d, RESF_GRAFIK, 30, 25, "editor: insert a league", &neue_liga, 0});
  k.push_back({636, d, RESF_GRAFIK, 30, 30, "editor: waste bin", &muell, 0});
  for (int i = 0; i < 5; ++i) k.push_back({637 + i, d, RESF_GRAFIK, 230, 33, "editor: level row", &reihe, i});
  k.push_back({642, d, RESF_GRAFIK, 30, 25, "editor: free league slot", &frei, 0});
  k.push_back({643, d, RESF_GRAFIK, 309, 123, "editor: league-name dialog", &panel, 0});
  k.push_back({644, d, RESF_GRAFIK, 100, 30, "editor: okay", &beschriftet, 4});
  k.push_back({645, d, RESF_GRAFIK, 309, 123, "editor: save dialog", &panel, 0});
  k.push_back({646, d, RESF_GRAFIK, 90, 38, "editor: save as new set", &beschriftet, 5});
  k.push_back({647, d, RESF_GRAFIK, 90, 38, "editor: overwrite the set", &beschriftet, 6});
  k.push_back({648, d, RESF_GRAFIK, 90, 38, "editor: cancel saving", &beschriftet, 7});
  k.push_back({649, d, RESF_GRAFIK, 270, 20, "editor: input field", &feld, 0});
  k.push_back({651, d, RESF_GRAFIK, 30, 25, "editor: club counts switch", &anzahl, 0});
  k.push_back({652, d, RESF_GRAFIK, 300, 198, "editor: league values panel", &panel, 0});
  for (int i = 0; i < 3; ++i) k.push_back({653 + i, d, RESF_GRAFIK, 88, 22, "editor: value category", &schalter, i});
  for (int i = 0; i < 7; ++i) k.push_back({656 + i, d, RESF_GRAFIK, 26, 22, "editor: club pool", &schalter, 3 + i});
  for (int i = 0; i < 4; ++i)
    k.push_back({663 + i, d, RESF_GRAFIK, 26, 22, "editor: position group", &schalter, 10 + i});
  k.push_back({667, d, RESF_GRAFIK, 628, 120, "editor: club and player rows", &reihen, 0});
  k.push_back({668, d, RESF_GRAFIK, 309, 150, "editor: create-league dialog", &panel, 0});
  k.push_back({669, d, RESF_GRAFIK, 130, 22, "editor: rocker", &wippe, 0});
  k.push_back({670, d, RESF_GRAFIK, 100, 30, "editor: okay of the create-league dialog", &beschriftet, 8});
  k.push_back({671, d, RESF_GRAFIK, 26, 22, "editor: all field players", &schalter, 14});
}

Demo_Katalog_Teil teil(&eintragen);

}  // namespace
