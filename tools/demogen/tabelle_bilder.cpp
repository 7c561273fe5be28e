// The pictures of the league table screen in the second resource file
// ("data.bin"): the screen's panel with its fields for the pairings, the
// graph and the table, the fixture and table option buttons with their
// captions, the graph's background and the face of the competition buttons.
// The catalogue numbers are the icon pictures minus 4000.
#include <cstdio>
#include <vector>

#include "graphics/resfile.h"
#include "host/cp1252.h"
#include "menue_bild.h"
#include "ressourcen.h"

namespace {

using namespace demo_farben;
using namespace demo_bild;

// A field of the panel: a little darker than the panel, framed.
void feld(Bild& b, int x, int y, int w, int h) {
  b.rechteck(x, y, w, h, rgb(12, 20, 54));
  b.rahmen(x, y, w, h, kPanelHell);
}

// The screen's panel (at y 40 of the page): the competition and option
// strip at the top, pairings left and graph right, the table, the options.
Resf_Bytes panel(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  b.rechteck(0, 0, b.w, b.h, rgb(14, 24, 64));
  for (int y = 4; y < b.h; y += 8) b.rechteck(0, y, b.w, 1, rgb(18, 30, 76));
  b.rechteck(2, 1, b.w - 4, 27, kPanel);
  b.rahmen(2, 1, b.w - 4, 27, kRahmen);
  feld(b, 4, 26, 350, 130);    // pairings with their title
  feld(b, 356, 26, 240, 130);  // graph with its title
  feld(b, 4, 154, 590, 214);   // table with its title
  b.rechteck(2, 368, b.w - 4, 32, kPanel);
  b.rahmen(2, 368, b.w - 4, 32, kRahmen);
  return als_grafik(b);
}

// A button with its caption; an empty caption is filled in by the screen.
Resf_Bytes knopf_bild(const Demo_Ressource& r) {
  static const char* const kTexte[] = {"",
                                       "Details",
                                       "",
                                       "Zwei Spalten",
                                       "Spieltag-Tip",  // 1281..1285
                                       "Heim",
                                       "Auswärts",
                                       "Torverhältnis",
                                       "Erzielte Tore",
                                       "Gegentore",  // 1286..
                                       "1. Halbzeit",
                                       "2. Halbzeit",
                                       "Aktuelle Saison",
                                       "",  // the year chosen is drawn by the screen
                                       "Ewige Tabelle",
                                       "Sieger",
                                       "Tip",
                                       "Zwei Spalten",
                                       "Details"};
  Bild b(r.breite, r.hoehe);
  knopf(b);
  const char* text = r.variante >= 0 && r.variante < static_cast<int>(sizeof kTexte / sizeof *kTexte)
                         ? kTexte[r.variante]
                         : "";
  if (text[0]) {
    const std::string t = veltra::utf8_to_cp1252(text);
    beschriften(b, t.c_str(), kText);
  }
  return als_grafik(b);
}

// The graph's background: a dark field with faint lines for the places.
Resf_Bytes grafik(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  b.rechteck(0, 0, b.w, b.h, rgb(10, 16, 44));
  for (int y = 0; y < 89; y += 11) b.rechteck(1, y + 1, b.w - 2, 1, rgb(24, 36, 84));
  b.rechteck(1, 94, b.w - 2, 1, rgb(70, 90, 150));
  b.rahmen(0, 0, b.w, b.h, kPanelHell);
  return als_grafik(b);
}

Resf_Bytes wettbewerb_knopf(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  knopf(b);
  return als_grafik(b);
}

// The face of a cup icon: a small gold cup at the left, room for the
// competition's letters beside it.
Resf_Bytes pokal_knopf(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  b.rechteck(0, 0, b.w, b.h, rgb(20, 32, 84));
  b.rahmen(0, 0, b.w, b.h, kPanelHell);
  const uint16_t gold = rgb(240, 200, 60), dunkel = rgb(180, 140, 30);
  b.rechteck(3, 2, 7, 4, gold);  // the bowl
  b.rechteck(4, 6, 5, 1, gold);
  b.rechteck(2, 3, 1, 2, dunkel);  // the handles
  b.rechteck(10, 3, 1, 2, dunkel);
  b.rechteck(6, 7, 1, 2, dunkel);  // the stem
  b.rechteck(4, 9, 5, 2, gold);    // the foot
  return als_grafik(b);
}

void eintragen(std::vector<Demo_Ressource>& k) {
  const Demo_Container d = Demo_Container::Data_Bin;
  k.push_back({1280, d, RESF_GRAFIK, 596, 400, "league table: screen panel", &panel, 0});
  const int breiten[5] = {66, 46, 90, 68, 64};
  for (int i = 0; i < 5; ++i)
    k.push_back({1281 + i, d, RESF_GRAFIK, breiten[i], 18, "league table: fixture option", &knopf_bild, i});
  for (int i = 0; i < 14; ++i)
    k.push_back({1286 + i, d, RESF_GRAFIK, 80, 14, "league table: table option", &knopf_bild, 5 + i});
  k.push_back({1300, d, RESF_GRAFIK, 235, 100, "league table: graph background", &grafik, 0});
  k.push_back({1301, d, RESF_GRAFIK, 30, 22, "league table: competition button", &wettbewerb_knopf, 0});
  k.push_back({1302, d, RESF_GRAFIK, 36, 13, "league table: cup icon", &pokal_knopf, 0});
}

Demo_Katalog_Teil teil(&eintragen);

}  // namespace
