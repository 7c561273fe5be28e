// The pictures of the new-game set-up in the second resource file
// ("data.bin"): the set-up screen's background, its buttons, the frames of the
// manager's head and of his choices with their symbols, the start-options
// screen with its configuration lists, light and buttons, and the club-swap
// dialog. The catalogue numbers are the icon pictures minus 4000, at the sizes
// of the screens' icon records.
#include <cmath>
#include <vector>

#include "graphics/resfile.h"
#include "host/cp1252.h"
#include "menue_bild.h"
#include "ressourcen.h"

namespace {

using namespace demo_farben;
using namespace demo_bild;

// A full screen: the dark field with its lines, a title bar with the title in
// gold, and a bar at the bottom for the buttons.
Resf_Bytes hintergrund(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  b.rechteck(0, 0, b.w, b.h, rgb(14, 24, 64));
  for (int y = 0; y < b.h; y += 8) b.rechteck(0, y, b.w, 1, rgb(18, 30, 76));
  b.rechteck(0, 0, b.w, 56, kPanel);
  b.rechteck(0, 55, b.w, 1, kRahmen);
  b.rechteck(0, 412, b.w, 68, kPanel);
  b.rechteck(0, 412, b.w, 1, kRahmen);
  // The title stands in the gap between the frame's two name panels
  // (x 210..387), which lie over the top of these screens too.
  text_bei(b, r.variante == 0 ? "Neues Spiel" : "Start-Einstellungen", (210 + 387) / 2, 38, kGold, GROSS_FONT, true);
  if (r.variante == 0) {
    // The manager's side and his choices, each on a panel of its own.
    b.rechteck(12, 66, 342, 224, kPanel);
    b.rahmen(12, 66, 342, 224, kPanelHell);
    b.rechteck(226, 122, 402, 290 - 2, rgb(20, 34, 88));
    b.rahmen(226, 122, 402, 290 - 2, kPanelHell);
    text_bei(b, "Ihr Kopf", 100, 296, kText, KNOPF_FONT, true);
  } else {
    b.rechteck(24, 80, 592, 196, kPanel);
    b.rahmen(24, 80, 592, 196, kPanelHell);
    text_bei(b, "Konfiguration", 60, 76, kText, KNOPF_FONT);
  }
  return als_grafik(b);
}

struct Beschriftung {
  const char* text;
  int pfeil;  // 1 right, -1 left, 0 none
  bool gold;
  bool warnung;
};
// clang-format off
const Beschriftung kKnoepfe[] = {
    {"Spiel beginnen!", 1, true, false}, {"Nächster"_w, 1, false, false},  {"Voriger", -1, false, false},
    {"Löschen"_w, 0, false, true},      {"Start-Optionen", 0, false, false}, {"Schnell-Spiel", 0, false, false},
    {"Weiter!", 1, true, false},         {"Laden", 0, false, false},         {"Tausch vollziehen !", 0, true, false},
    {"Szenarien", 0, false, false},
};
// clang-format on

Resf_Bytes beschriftet(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  const Beschriftung& k = kKnoepfe[r.variante];
  knopf(b, k.gold ? kGold : k.warnung ? kRot : kRahmen);
  beschriften(b, k.text, k.gold ? kGold : kText);
  if (k.pfeil > 0) dreieck(b, b.w - 12, b.h / 2, 8, 1, k.gold ? kGold : kText);
  if (k.pfeil < 0) dreieck(b, 12, b.h / 2, 8, -1, kText);
  return als_grafik(b);
}

// A tall arrow button beside the head.
Resf_Bytes pfeil(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  knopf(b);
  dreieck(b, b.w / 2, b.h / 2, 8, r.variante, kGold);
  return als_grafik(b);
}

// Fields and frames: a panel, with a gold inner frame where a picture goes.
Resf_Bytes feld(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  knopf(b);
  if (r.variante == 1) b.rahmen(2, 2, b.w - 4, b.h - 4, kGold);
  return als_grafik(b);
}

void kreis(Bild& b, double cx, double cy, double radius, uint16_t c) {
  for (int y = 0; y < b.h; ++y)
    for (int x = 0; x < b.w; ++x)
      if (std::hypot(x + 0.5 - cx, y + 0.5 - cy) <= radius) b.punkt(x, y, c);
}

// The symbols of the choices: a league table, a gauge, coins, strength bars.
Resf_Bytes symbol(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  knopf(b);
  switch (r.variante) {
    case 0:  // league: a table with a gold top row
      for (int i = 0; i < 5; ++i) b.rechteck(10, 10 + 5 * i, 24, 3, i == 0 ? kGold : kText);
      break;
    case 1:  // difficulty: a gauge with its needle
      for (int y = 0; y < b.h; ++y)
        for (int x = 0; x < b.w; ++x) {
          const double d = std::hypot(x + 0.5 - 22, y + 0.5 - 30);
          if (d <= 16 && d >= 13 && y < 30) b.punkt(x, y, x < 22 ? kText : kRot);
        }
      for (int i = 0; i < 12; ++i) b.rechteck(22 + i * 10 / 12, 30 - i, 2, 2, kGold);
      break;
    case 2:  // money: a stack of coins
      for (int i = 0; i < 4; ++i) {
        b.rechteck(12, 30 - 5 * i, 20, 4, kGold);
        b.rechteck(12, 30 - 5 * i, 20, 1, kText);
      }
      break;
    default:  // strength: three rising bars
      for (int i = 0; i < 3; ++i) b.rechteck(10 + 9 * i, 32 - 8 * (i + 1), 7, 8 * (i + 1), i == 2 ? kGold : kText);
      break;
  }
  return als_grafik(b);
}

// The light's housing: two dark lamps, lit at run time.
Resf_Bytes ampel(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  b.rechteck(0, 0, b.w, b.h, rgb(24, 24, 30));
  b.rahmen(0, 0, b.w, b.h, kRahmen);
  kreis(b, 15, 17, 11, kDunkel);
  kreis(b, 15, 47, 11, kDunkel);
  return als_grafik(b);
}

// The club-swap dialog's panel with a gold line under its heading.
Resf_Bytes tausch_panel(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  knopf(b);
  b.rahmen(2, 2, b.w - 4, b.h - 4, kPanelHell);
  b.rechteck(12, 34, b.w - 24, 2, kGold);
  return als_grafik(b);
}

void eintragen(std::vector<Demo_Ressource>& k) {
  const Demo_Container d = Demo_Container::Data_Bin;
  k.push_back({140, d, RESF_GRAFIK, 640, 480, "set-up: background", &hintergrund, 0});
  k.push_back({141, d, RESF_GRAFIK, 160, 40, "set-up: start the game", &beschriftet, 0});
  k.push_back({142, d, RESF_GRAFIK, 140, 40, "set-up: next manager", &beschriftet, 1});
  k.push_back({143, d, RESF_GRAFIK, 140, 40, "set-up: previous manager", &beschriftet, 2});
  k.push_back({144, d, RESF_GRAFIK, 120, 40, "set-up: delete manager", &beschriftet, 3});
  k.push_back({145, d, RESF_GRAFIK, 24, 126, "set-up: previous head", &pfeil, -1});
  k.push_back({146, d, RESF_GRAFIK, 24, 126, "set-up: next head", &pfeil, 1});
  k.push_back({147, d, RESF_GRAFIK, 91, 126, "set-up: head frame", &feld, 1});
  k.push_back({148, d, RESF_GRAFIK, 320, 44, "set-up: name field", &feld, 0});
  k.push_back({149, d, RESF_GRAFIK, 44, 44, "set-up: crest frame of a choice", &feld, 1});
  for (int i = 0; i < 4; ++i) {
    static const char* const kSymbole[4] = {"set-up: league symbol", "set-up: difficulty symbol",
                                            "set-up: money symbol", "set-up: strength symbol"};
    k.push_back({150 + i, d, RESF_GRAFIK, 44, 44, kSymbole[i], &symbol, i});
  }
  k.push_back({154, d, RESF_GRAFIK, 330, 44, "set-up: value field of a choice", &feld, 0});
  k.push_back({155, d, RESF_GRAFIK, 180, 40, "start settings: start options", &beschriftet, 4});
  k.push_back({156, d, RESF_GRAFIK, 180, 40, "start settings: quick game", &beschriftet, 5});
  k.push_back({157, d, RESF_GRAFIK, 160, 40, "start settings: end them", &beschriftet, 6});
  k.push_back({158, d, RESF_GRAFIK, 640, 480, "start settings: background", &hintergrund, 1});
  k.push_back({159, d, RESF_GRAFIK, 400, 52, "start settings: configuration list", &feld, 0});
  k.push_back({160, d, RESF_GRAFIK, 30, 64, "start settings: light", &ampel, 0});
  k.push_back({161, d, RESF_GRAFIK, 130, 40, "start settings: load", &beschriftet, 7});
  k.push_back({162, d, RESF_GRAFIK, 380, 200, "club swap: panel", &tausch_panel, 0});
  k.push_back({163, d, RESF_GRAFIK, 160, 36, "club swap: swap button", &beschriftet, 8});
  k.push_back({164, d, RESF_GRAFIK, 180, 40, "start settings: scenarios", &beschriftet, 9});
}

Demo_Katalog_Teil teil(&eintragen);

}  // namespace
