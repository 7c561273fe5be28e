// The user's own pictures the installation starts with, as a user would put
// them into the picture folders: PCX files of both kinds (palette and true
// colour, packed and plain) and BMP files, at the sizes the game wants and at
// others, so that converting them has real work: shrinking and stretching.
#include <map>
#include <string>
#include <vector>

#include "demo_gesicht.h"
#include "demogen.h"
#include "graphics/bilddatei_schreiber.h"
#include "ressourcen.h"

namespace {

enum class Format { Pcx8, Pcx24, Pcx24Roh, Bmp8, Bmp24 };

// Palette and indexes of a picture of at most 256 colours; false when it has more.
bool palette_bauen(const std::vector<uint16_t>& px, std::vector<uint8_t>& indizes, std::vector<uint8_t>& palette) {
  std::map<uint16_t, int> nummer;
  palette.assign(768, 0);
  indizes.clear();
  for (uint16_t p : px) {
    auto it = nummer.find(p);
    if (it == nummer.end()) {
      if (nummer.size() == 256) return false;
      const int n = static_cast<int>(nummer.size());
      it = nummer.emplace(p, n).first;
      palette[3 * n] = static_cast<uint8_t>((p & 0xF800) >> 8);
      palette[3 * n + 1] = static_cast<uint8_t>((p & 0x07E0) >> 3);
      palette[3 * n + 2] = static_cast<uint8_t>((p & 0x1F) << 3);
    }
    indizes.push_back(static_cast<uint8_t>(it->second));
  }
  return true;
}

std::vector<uint8_t> bytes(const std::vector<uint16_t>& px, int w, int h, Format f) {
  std::vector<uint8_t> indizes, palette;
  if ((f == Format::Pcx8 || f == Format::Bmp8) && !palette_bauen(px, indizes, palette))
    f = f == Format::Pcx8 ? Format::Pcx24 : Format::Bmp24;
  switch (f) {
    case Format::Pcx8: return PCX_Bytes_8(indizes.data(), w, h, palette.data(), true);
    case Format::Pcx24: return PCX_Bytes_24(px.data(), w, h, true);
    case Format::Pcx24Roh: return PCX_Bytes_24(px.data(), w, h, false);
    case Format::Bmp8: return BMP_Bytes_8(indizes.data(), w, h, palette.data(), 256, false);
    default: return BMP_Bytes_24(px.data(), w, h, false);
  }
}

bool schreiben(const std::string& pfad, const std::vector<uint16_t>& px, int w, int h, Format f) {
  const std::vector<uint8_t> b = bytes(px, w, h, f);
  return Demo_Datei_Schreiben(pfad, std::string(b.begin(), b.end()));
}

// A crest as a user draws one: on a white square, nothing transparent.
std::vector<uint16_t> wappen_auf_weiss(int team, int w, int h) {
  std::vector<uint16_t> px = Demo_Wappen_Bild(team, w, h);
  for (uint16_t& p : px)
    if (p == 0) p = 0xFFFF;
  return px;
}

}  // namespace

DEMOGEN_SCHRITT(30, "user pictures")(const Demo_Ziel& ziel) {
  const std::string manager = ziel.app + "/manager_bilder/", spieler = ziel.app + "/spieler_bilder/",
                    wappen = ziel.app + "/vereins_wappen/";
  const Demo_Kopf koepfe[3] = {
      {2, 4, 9, 2, 1, 2, false, 0, false, {36, 44, 70}, {200, 40, 50}},
      {4, 7, 3, 6, 0, 0, true, 1, false, {70, 70, 78}, {232, 184, 48}},
      {0, 10, 5, 1, 3, 3, false, 0, true, {120, 30, 60}, {0, 0, 0}},
  };
  const Demo_Kopf spieler_koepfe[3] = {
      {1, 2, 4, 3, 2, 3, false, 0, false, {}, {}},
      {5, 12, 8, 1, 4, 0, false, 2, false, {}, {}},
      {3, 6, 1, 0, 0, 1, false, 0, false, {}, {}},
  };
  // Managers at their own size, twice as large, and smaller.
  return schreiben(manager + "0001.pcx", Demo_Kopf_Bild(koepfe[0], 85, 120, false, 0), 85, 120, Format::Pcx8) &&
         schreiben(manager + "0002.pcx", Demo_Kopf_Bild(koepfe[1], 170, 240, false, 0), 170, 240, Format::Pcx24) &&
         schreiben(manager + "0003.pcx", Demo_Kopf_Bild(koepfe[2], 64, 90, false, 0), 64, 90, Format::Pcx24Roh) &&
         schreiben(spieler + "0005.pcx", Demo_Kopf_Bild(spieler_koepfe[0], 36, 41, true, 0xF800), 36, 41,
                   Format::Pcx8) &&
         schreiben(spieler + "0012.pcx", Demo_Kopf_Bild(spieler_koepfe[1], 72, 82, true, 0x04A0), 72, 82,
                   Format::Pcx24) &&
         schreiben(spieler + "0020.bmp", Demo_Kopf_Bild(spieler_koepfe[2], 36, 41, true, 0x1A7F), 36, 41,
                   Format::Bmp24) &&
         schreiben(wappen + "0001.pcx", wappen_auf_weiss(7, 40, 40), 40, 40, Format::Pcx8) &&
         schreiben(wappen + "0002.pcx", wappen_auf_weiss(11, 80, 80), 80, 80, Format::Pcx24) &&
         schreiben(wappen + "0003.bmp", wappen_auf_weiss(23, 40, 40), 40, 40, Format::Bmp8);
}
