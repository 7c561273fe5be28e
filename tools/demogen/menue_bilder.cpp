// The pictures of the menu frame in the second resource file ("data.bin"):
// the menu background, the name panels and their crest frames, the system
// tabs, back and forward, the frame buttons, end of turn, the pieces of the
// comparison bars and the requester's panel, buttons and frames. Icon picture
// n (4000 and up) is entry n mod 4000 of that file, so the catalogue numbers
// below are the icon pictures minus 4000, at the sizes of the toolkit's frame
// records. In the main resource file: the help texts' speaker symbol, the
// credits and the start notice.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/bitmap_formen.h"
#include "graphics/font.h"
#include "graphics/resfile.h"
#include "graphics/text.h"
#include "host/cp1252.h"
#include "menue_bild.h"
#include "ressourcen.h"

namespace {

using namespace demo_farben;
using namespace demo_bild;

// The menu background: a dark field between the frame's top and bottom bars.
Resf_Bytes hintergrund(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  const uint16_t feld = rgb(14, 24, 64);
  b.rechteck(0, 0, b.w, b.h, feld);
  for (int y = 44; y < 436; y += 8) b.rechteck(0, y, 596, 1, rgb(18, 30, 76));
  b.rechteck(0, 0, b.w, 40, kPanel);
  b.rechteck(0, 440, b.w, 40, kPanel);
  b.rechteck(597, 40, 43, 400, kPanel);
  b.rechteck(0, 39, b.w, 1, kRahmen);
  b.rechteck(0, 440, b.w, 1, kRahmen);
  b.rechteck(596, 40, 1, 400, kRahmen);
  // The comparison bars between the name panels, empty, with their labels.
  const char* balken[] = {"Abwehr", "Mittelfeld", "Angriff"};
  for (int i = 0; i < 3; ++i) {
    const int y = 6 + 11 * i;
    for (int k = 0; k < 21; ++k) b.rechteck(290 + 3 * k, y, 2, 7, rgb(40, 56, 120));
    b.rechteck(354, y + 1, 3, 5, rgb(40, 56, 120));
    Font* font = beschriftungs_font(13);
    if (font == nullptr) continue;
    text_bei(b, balken[i], 284 - Text_Breite(font, balken[i]), y + 6, kText, 13);
  }
  return als_grafik(b);
}

// Name panels and crest frames: text and crests come at run time.
Resf_Bytes tafel(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  knopf(b);
  if (r.variante == 1) b.rahmen(5, 5, b.w - 10, b.h - 10, kGold);
  return als_grafik(b);
}

// The requester's yes and no buttons are the green "Okay" and the red
// "Abbruch" that its questions name.
const char* const kBeschriftung[] = {"Team",   "Verwaltung", "Finanzen", "Liga", "Statistik",
                                     "Weiter", "Okay",       "Abbruch",  "OK"};

Resf_Bytes beschriftet(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  const bool weiter = r.variante == 5;
  const uint16_t gruen = rgb(120, 220, 120), rot = rgb(235, 90, 80);
  const uint16_t farbe = weiter ? kGold : r.variante == 6 ? gruen : r.variante == 7 ? rot : kRahmen;
  knopf(b, farbe);
  // Tabs and the requester's small buttons in the caption font, end of turn in the large one.
  beschriften(b, kBeschriftung[r.variante],
              r.variante == 6 || r.variante == 7 ? farbe
              : weiter                           ? kGold
                                                 : kText,
              weiter ? GROSS_FONT : KNOPF_FONT);
  if (weiter) dreieck(b, b.w - 12, b.h / 2, 8, 1, kGold);
  return als_grafik(b);
}

// Pictograms of the small frame buttons.
Resf_Bytes symbol(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  knopf(b);
  const int cx = b.w / 2, cy = b.h / 2;
  switch (r.variante) {
    case 0: dreieck(b, cx, cy, 10, -1, kText); break;  // back
    case 1: dreieck(b, cx, cy, 10, 1, kText); break;   // forward
    case 5:                                            // mail: an envelope
      b.rechteck(8, 12, 24, 16, kText);
      for (int i = 0; i < 12; ++i) b.punkt(8 + i, 12 + i * 2 / 3, kPanel), b.punkt(31 - i, 12 + i * 2 / 3, kPanel);
      break;
    case 6:  // history: a clock
      for (int y = -11; y <= 11; ++y)
        for (int x = -11; x <= 11; ++x) {
          const int d = x * x + y * y;
          if (d <= 121 && d >= 81) b.punkt(cx + x, cy + y, kText);
        }
      b.rechteck(cx, cy - 7, 2, 8, kGold);
      b.rechteck(cx, cy, 6, 2, kGold);
      break;
    default: {  // favourites: a gold five-pointed star
      double ecke[10][2];
      for (int i = 0; i < 10; ++i) {
        const double winkel = -M_PI / 2 + i * M_PI / 5, radius = i % 2 ? 5.0 : 12.0;
        ecke[i][0] = cx + radius * std::cos(winkel), ecke[i][1] = cy + radius * std::sin(winkel);
      }
      for (int y = 0; y < b.h; ++y)
        for (int x = 0; x < b.w; ++x) {
          bool innen = false;
          for (int i = 0, j = 9; i < 10; j = i++)
            if ((ecke[i][1] > y + 0.5) != (ecke[j][1] > y + 0.5) &&
                x + 0.5 < (ecke[j][0] - ecke[i][0]) * (y + 0.5 - ecke[i][1]) / (ecke[j][1] - ecke[i][1]) + ecke[i][0])
              innen = !innen;
          if (innen) b.punkt(x, y, kGold);
        }
      break;
    }
  }
  return als_grafik(b);
}

// The requester's panel: a framed field with a header for the crest, the
// names and the portrait, a gold line under it, and room for the question
// and the buttons below.
Resf_Bytes requester(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  knopf(b);
  b.rahmen(2, 2, b.w - 4, b.h - 4, kPanelHell);
  b.rechteck(8, 64, b.w - 16, 2, kGold);
  b.rechteck(8, 192, b.w - 16, 1, kPanelHell);
  return als_grafik(b);
}

// Empty frames for the club's crest and the manager's portrait, and the
// notice's symbol: an "i" in a gold ring.
Resf_Bytes bildrahmen(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  b.rechteck(0, 0, b.w, b.h, kPanelHell);
  b.rahmen(0, 0, b.w, b.h, kGold);
  b.rahmen(1, 1, b.w - 2, b.h - 2, kDunkel);
  if (r.variante == 1) {
    // A head and shoulders.
    for (int y = 0; y < b.h; ++y)
      for (int x = 0; x < b.w; ++x) {
        const double kx = x - b.w / 2.0 + 0.5, ky = y - b.h * 0.38;
        if (kx * kx + ky * ky <= 49 || (y > b.h * 0.62 && std::abs(kx) < b.w * 0.4 - (b.h - y) * 0.3))
          b.punkt(x, y, kRahmen);
      }
  }
  return als_grafik(b);
}

Resf_Bytes hinweis_symbol(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  b.rechteck(0, 0, b.w, b.h, 0);
  const double c = (b.w - 1) / 2.0;
  for (int y = 0; y < b.h; ++y)
    for (int x = 0; x < b.w; ++x) {
      const double d = std::hypot(x - c, y - c);
      if (d <= c) b.punkt(x, y, d >= c - 2 ? kGold : kPanel);
    }
  b.rechteck(static_cast<int>(c) - 1, 5, 3, 3, kText);
  b.rechteck(static_cast<int>(c) - 1, 9, 3, 8, kText);
  return als_grafik(b);
}

// The pieces of the comparison bars: lit ones gold, unlit ones a dim blue,
// ends rounded; a one-pixel gap keeps the segments apart.
Resf_Bytes balken(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  b.rechteck(0, 0, b.w, b.h, 0);
  const bool hell = r.variante < 3;
  const uint16_t farbe = hell ? kGold : rgb(40, 56, 120);
  const int art = r.variante % 3;  // 0 left end, 1 segment, 2 right end
  if (art == 1 || r.variante == 3) {
    b.rechteck(0, 0, 2, b.h, farbe);
  } else {
    const int innen = art == 0 ? 1 : 0;
    b.rechteck(innen, 1, 3, b.h - 2, farbe);
    b.rechteck(art == 0 ? 2 : 0, 0, 2, b.h, farbe);
  }
  return als_grafik(b);
}

// The speaker in front of a help text that can also be heard.
Resf_Bytes lautsprecher(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  b.rechteck(0, 0, b.w, b.h, 0);
  b.rechteck(0, 3, 3, 3, kText);
  for (int i = 0; i < 4; ++i) b.rechteck(3 + i, 3 - i, 1, 3 + 2 * i, kText);
  b.rechteck(8, 2, 1, 5, kGold);
  return als_grafik(b);
}

// The credits and the start notice: full-screen panels in the house style.
Resf_Bytes vollbild(const Demo_Ressource& r) {
  Bild b(r.breite, r.hoehe);
  b.rechteck(0, 0, b.w, b.h, rgb(14, 24, 64));
  for (int y = 0; y < b.h; y += 8) b.rechteck(0, y, b.w, 1, rgb(18, 30, 76));
  b.rechteck(60, 60, b.w - 120, b.h - 120, kPanel);
  b.rahmen(60, 60, b.w - 120, b.h - 120, kRahmen);
  b.rechteck(64, 64, b.w - 128, 2, kPanelHell);
  if (r.variante == 0) {
    text_bei(b, "VELTRA", b.w / 2, 150, kGold, 16, true);
    // clang-format off
    const char* zeilen[] = {"Ein Spiel von tarn-glade", "", "Programmierung", "Das Veltra-Team", "",
                            "Bilder, Schriften und Klänge"_w, "Der Demo-Generator", "",
                            "Vielen Dank fürs Spielen!"_w};
    // clang-format on
    int y = 200;
    for (const char* z : zeilen) {
      text_bei(b, z, b.w / 2, y, z[0] == 'P' || z[0] == 'B' ? kGold : kText, 10, true);
      y += 24;
    }
  } else {
    // The start notice keeps the middle of the page plain: the questions and
    // notes of the game's set-up stand there, centred, over the notice.
    text_bei(b, "VELTRA", b.w / 2, 110, kGold, 16, true);
    text_bei(b, "Fußball-Manager"_w, b.w / 2, 142, kText, 11, true);
    b.rechteck(120, 336, b.w - 240, 70, rgb(30, 110, 40));
    for (int x = 120; x < b.w - 120; x += 40) b.rechteck(x, 336, 20, 70, rgb(36, 124, 48));
    b.rahmen(120, 336, b.w - 240, 70, kRahmen);
    b.rechteck(b.w / 2, 336, 1, 70, kRahmen);
  }
  return als_grafik(b);
}

void eintragen(std::vector<Demo_Ressource>& k) {
  const Demo_Container d = Demo_Container::Data_Bin;
  k.push_back({100, d, RESF_GRAFIK, 640, 480, "menu background", &hintergrund, 0});
  k.push_back({101, d, RESF_GRAFIK, 154, 40, "name panel, home", &tafel, 0});
  k.push_back({102, d, RESF_GRAFIK, 154, 40, "name panel, away", &tafel, 0});
  k.push_back({103, d, RESF_GRAFIK, 56, 40, "crest frame, home", &tafel, 1});
  k.push_back({104, d, RESF_GRAFIK, 56, 40, "crest frame, away", &tafel, 1});
  for (int i = 0; i < 5; ++i) k.push_back({105 + i, d, RESF_GRAFIK, 80, 40, "system tab", &beschriftet, i});
  k.push_back({110, d, RESF_GRAFIK, 40, 40, "back", &symbol, 0});
  k.push_back({111, d, RESF_GRAFIK, 40, 40, "forward", &symbol, 1});
  k.push_back({112, d, RESF_GRAFIK, 120, 40, "end of turn", &beschriftet, 5});
  k.push_back({115, d, RESF_GRAFIK, 40, 40, "mail", &symbol, 5});
  k.push_back({116, d, RESF_GRAFIK, 40, 40, "menu history", &symbol, 6});
  k.push_back({117, d, RESF_GRAFIK, 40, 40, "favourites", &symbol, 7});
  k.push_back({120, d, RESF_GRAFIK, 424, 250, "requester panel", &requester, 0});
  for (int i = 0; i < 3; ++i) k.push_back({121 + i, d, RESF_GRAFIK, 80, 22, "requester button", &beschriftet, 6 + i});
  k.push_back({124, d, RESF_GRAFIK, 22, 22, "requester: notice symbol", &hinweis_symbol, 0});
  k.push_back({125, d, RESF_GRAFIK, 43, 43, "requester: crest frame", &bildrahmen, 0});
  k.push_back({126, d, RESF_GRAFIK, 30, 40, "requester: portrait frame", &bildrahmen, 1});
  const char* stuecke[] = {"comparison bar: lit left end", "comparison bar: lit segment",
                           "comparison bar: lit right end", "comparison bar: unlit segment",
                           "comparison bar: unlit right end"};
  for (int i = 0; i < 5; ++i)
    k.push_back({127 + i, d, RESF_GRAFIK, i == 1 || i == 3 ? 3 : 4, 7, stuecke[i], &balken, i == 4 ? 5 : i});
  const Demo_Container scr = Demo_Container::Resf_Scr;
  k.push_back({489, scr, RESF_GRAFIK, 10, 9, "help text: speaker symbol", &lautsprecher, 0});
  k.push_back({1237, scr, RESF_GRAFIK, 640, 480, "credits", &vollbild, 0});
  k.push_back({1238, scr, RESF_GRAFIK, 640, 480, "start notice", &vollbild, 1});
}

Demo_Katalog_Teil teil(&eintragen);

}  // namespace
