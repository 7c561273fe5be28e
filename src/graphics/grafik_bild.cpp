/*
 * Draws a picture at a chosen size into the top-left corner of another bitmap, by picking nearest
 * pixels, by averaging boxes of source pixels, or by doubling 8-bit pixels. The first two share
 * file-wide index tables that turn destination columns and rows into source ones, so such calls
 * must not run at the same time. Averaging works on separate channel planes that are split and
 * merged by the filter functions. Fitting into a new bitmap picks one of the two scalers by size.
 */
#include "graphics/grafik_bild.h"

#include <cstring>

#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "graphics/grafik_filter.h"
#include "graphics/resfile.h"

namespace {

// Column i (0..width) and row j (0..height) of the destination -> the source's
// column and row. The nearest-pixel scaler keeps them while the same size is
// drawn again; the averaging scaler overwrites them and marks them invalid.
int32_t spalten[GRAFIK_BILD_MAX_BREITE + 1];
int32_t zeilen[GRAFIK_BILD_MAX_HOEHE + 1];
// These four values are the key of the tables' present contents. The source size enters only
// through the step, since equal steps and sizes give equal tables. -1 matches no request, so the
// first draw fills them.
int32_t tabelle_breite = -1, tabelle_hoehe = -1;
int64_t tabelle_schritt_x = -1, tabelle_schritt_y = -1;

// Steps in 1/128 pixel: source size << 7 / destination size.
int64_t schritt(int32_t quelle, int32_t ziel) { return (int64_t{quelle} << 7) / ziel; }

// Rounding down twice keeps the index inside the source: 100 columns to 30 gives step 12800 / 30 =
// 426, so column 29 reads 12354 >> 7 = 96. The extra last entry closes the final box for
// averaging.
void tabellen_fuellen(int32_t breite, int32_t hoehe, int64_t schritt_x, int64_t schritt_y) {
  for (int32_t i = 0; i <= breite; ++i) spalten[i] = static_cast<int32_t>((i * schritt_x) >> 7);
  for (int32_t j = 0; j <= hoehe; ++j) zeilen[j] = static_cast<int32_t>((j * schritt_y) >> 7);
}

void tabellen_ungueltig() { tabelle_breite = tabelle_hoehe = tabelle_schritt_x = tabelle_schritt_y = -1; }

// A packed source unpacked for the time of one call.
struct Quelle {
  // kopie is owned and stays null for an unpacked source; bild only points at whichever bitmap is
  // to be read. If unpacking yields null, bild is null too, so callers test it before use.
  Bitmap* kopie = nullptr;
  const Bitmap* bild = nullptr;
  explicit Quelle(const Bitmap* q) : bild(q) {
    if (q != nullptr && q->gepackt) bild = kopie = Resource_Grafik_Entpacken(q, q->bits);
  }
  ~Quelle() { Bitmap_Befreien(kopie); }
  Quelle(const Quelle&) = delete;
  Quelle& operator=(const Quelle&) = delete;
};

// The destination must take width x height pixels of the source's pixel size:
// the scalers write rows with the destination's width as pitch.
bool ziel_passt(const Bitmap* quelle, const Bitmap* ziel, int32_t breite, int32_t hoehe) {
  return ziel != nullptr && !ziel->gepackt && breite <= ziel->breite && hoehe <= ziel->hoehe &&
         Bitmap_Bytes_Pro_Pixel(quelle->bits) == Bitmap_Bytes_Pro_Pixel(ziel->bits);
}

bool ist_16(const Bitmap* b) { return b->bits == 15 || b->bits == 16; }

}  // namespace

int Grafik_Bild_Skaliert_Blit(const Bitmap* quelle, Bitmap* ziel, int32_t breite, int32_t hoehe) {
  if (quelle == nullptr || ziel == nullptr || ziel->gepackt) return 0;
  if (breite <= 0 || hoehe <= 0 || breite > GRAFIK_BILD_MAX_BREITE || hoehe > GRAFIK_BILD_MAX_HOEHE) return 0;
  const Quelle q(quelle);
  const Bitmap* s = q.bild;
  // These tests look at the unpacked bitmap, because its size and depth are the ones used below.
  if (s == nullptr || s->breite <= 0 || s->hoehe <= 0 || !ziel_passt(s, ziel, breite, hoehe)) return 0;

  const int64_t schritt_x = schritt(s->breite, breite);
  const int64_t schritt_y = schritt(s->hoehe, hoehe);
  if (breite != tabelle_breite || hoehe != tabelle_hoehe || schritt_x != tabelle_schritt_x ||
      schritt_y != tabelle_schritt_y) {
    tabellen_fuellen(breite, hoehe, schritt_x, schritt_y);
    tabelle_breite = breite, tabelle_hoehe = hoehe, tabelle_schritt_x = schritt_x, tabelle_schritt_y = schritt_y;
  }

  const int bpp = Bitmap_Bytes_Pro_Pixel(s->bits);
  const std::size_t zeile_bytes = static_cast<std::size_t>(breite) * bpp;
  for (int32_t j = 0; j < hoehe; ++j) {
    uint8_t* ziel_zeile = ziel->pixel + static_cast<std::size_t>(j) * ziel->breite * bpp;
    // A source row met again (enlarging) is the destination row above once more.
    if (j > 0 && zeilen[j] == zeilen[j - 1]) {
      std::memcpy(ziel_zeile, ziel_zeile - static_cast<std::size_t>(ziel->breite) * bpp, zeile_bytes);
      continue;
    }
    const uint8_t* quell_zeile = s->pixel + static_cast<std::size_t>(zeilen[j]) * s->breite * bpp;
    if (bpp == 1) {
      for (int32_t i = 0; i < breite; ++i) ziel_zeile[i] = quell_zeile[spalten[i]];
    } else {
      const auto* von = reinterpret_cast<const uint16_t*>(quell_zeile);
      auto* nach = reinterpret_cast<uint16_t*>(ziel_zeile);
      for (int32_t i = 0; i < breite; ++i) nach[i] = von[spalten[i]];
    }
  }
  return 1;
}

int Grafik_Bild_Blit_Clip(const Bitmap* quelle, Bitmap* ziel, int32_t breite, int32_t hoehe) {
  if (quelle == nullptr || ziel == nullptr || ziel->gepackt) return 0;
  if (breite <= 0 || hoehe <= 0 || breite > quelle->breite || hoehe > quelle->hoehe) return 0;
  if (breite == quelle->breite && hoehe == quelle->hoehe) {
    if (breite > ziel->breite || hoehe > ziel->hoehe) return 0;
    return Bitmap_Blit(quelle, 0, 0, breite, hoehe, ziel, 0, 0);
  }
  if (breite >= GRAFIK_BILD_MAX_BREITE || hoehe >= GRAFIK_BILD_MAX_HOEHE) return 0;
  const Quelle q(quelle);
  const Bitmap* s = q.bild;
  if (s == nullptr || !ist_16(s) || !ist_16(ziel) || !ziel_passt(s, ziel, breite, hoehe)) return 0;

  // clang-format off
  Bitmap* ebene[6] = {Bitmap_Anlegen(breite, hoehe, 8),     Bitmap_Anlegen(breite, hoehe, 8),
                      Bitmap_Anlegen(breite, hoehe, 8),     Bitmap_Anlegen(s->breite, s->hoehe, 8),
                      Bitmap_Anlegen(s->breite, s->hoehe, 8), Bitmap_Anlegen(s->breite, s->hoehe, 8)};
  // clang-format on
  bool alle = true;
  // Planes 0 to 2 hold the result at the drawn size, 3 to 5 the source's channels. One failed
  // allocation skips all the work.
  for (Bitmap* e : ebene) alle = alle && e != nullptr;
  if (alle) {
    Grafik_Ebenen_Trennen(s, ebene[3], ebene[4], ebene[5]);
    tabellen_fuellen(breite, hoehe, schritt(s->breite, breite), schritt(s->hoehe, hoehe));
    tabellen_ungueltig();

    for (int32_t j = 0; j < hoehe; ++j) {
      for (int32_t i = 0; i < breite; ++i) {
        uint64_t summe[3] = {0, 0, 0};
        // The box for column i runs from spalten[i] up to but not including spalten[i + 1], so
        // neighbours neither overlap nor leave gaps. Shrinking 10 columns to 4 gives step 320 and
        // edges 0, 2, 5, 7, 10, hence boxes 2, 3, 2 and 3 wide.
        for (int32_t y = zeilen[j]; y < zeilen[j + 1]; ++y) {
          const std::size_t zeile = static_cast<std::size_t>(y) * s->breite;
          for (int32_t x = spalten[i]; x < spalten[i + 1]; ++x)
            for (int k = 0; k < 3; ++k) summe[k] += ebene[3 + k]->pixel[zeile + x];
        }
        // Shrinking makes every box at least one pixel each way.
        const uint64_t flaeche = static_cast<uint64_t>(spalten[i + 1] - spalten[i]) *
                                 static_cast<uint64_t>(zeilen[j + 1] - zeilen[j]);
        // Division truncates, so a faint box could vanish: four pixels with a single red 8 among
        // them average to 2, 0, 0, and the blue floor below then makes it 2, 0, 8.
        uint64_t mittel[3] = {summe[0] / flaeche, summe[1] / flaeche, summe[2] / flaeche};
        // Any colour at all must stay visible: blue at least 8 keeps it off the key 0.
        if (summe[0] + summe[1] + summe[2] != 0 && mittel[2] < 8) mittel[2] = 8;
        const std::size_t p = static_cast<std::size_t>(j) * breite + i;
        for (int k = 0; k < 3; ++k) ebene[k]->pixel[p] = static_cast<uint8_t>(mittel[k]);
      }
    }
    // The planes have the size drawn; a larger destination takes them through a copy.
    const bool passend = ziel->breite == breite && ziel->hoehe == hoehe;
    Bitmap* aus = passend ? ziel : Bitmap_Anlegen(breite, hoehe, ziel->bits);
    alle = aus != nullptr && Grafik_Ebenen_Verbinden(aus, ebene[0], ebene[1], ebene[2]);
    if (alle && !passend) Bitmap_Blit(aus, 0, 0, breite, hoehe, ziel, 0, 0);
    // When the sizes match, aus is the caller's own bitmap and must not be freed.
    if (!passend) Bitmap_Befreien(aus);
  }
  for (Bitmap*& e : ebene) e = Bitmap_Befreien(e);
  return alle ? 1 : 0;
}

int Grafik_Bild_Verdoppeln(const Bitmap* quelle, Bitmap* ziel, int32_t breite, int32_t hoehe) {
  if (quelle == nullptr || ziel == nullptr || quelle->gepackt || ziel->gepackt) return 0;
  if (quelle->bits != 8 || ziel->bits != 8 || breite <= 0 || hoehe <= 0) return 0;
  // An odd size needs the half rounded up: 5 columns read source columns 0, 0, 1, 1, 2, so the
  // source must be 3 wide.
  if (breite > ziel->breite || hoehe > ziel->hoehe || (breite + 1) / 2 > quelle->breite ||
      (hoehe + 1) / 2 > quelle->hoehe)
    return 0;
  for (int32_t y = 0; y < hoehe; ++y) {
    const uint8_t* von = quelle->pixel + static_cast<std::size_t>(y / 2) * quelle->breite;
    uint8_t* nach = ziel->pixel + static_cast<std::size_t>(y) * ziel->breite;
    for (int32_t x = 0; x < breite; ++x) nach[x] = von[x / 2];
  }
  return 1;
}

Bitmap* Grafik_Bild_Einpassen(Bitmap* bild, int32_t breite, int32_t hoehe) {
  if (bild == nullptr) return nullptr;
  Bitmap* box = Bitmap_Anlegen(breite, hoehe, bild->bits);
  if (box != nullptr) {
    // A 200 x 50 picture for a 100 x 100 box grows in height, so it goes to the nearest-pixel
    // scaler although its width shrinks.
    if (breite <= bild->breite && hoehe <= bild->hoehe)
      Grafik_Bild_Blit_Clip(bild, box, breite, hoehe);
    else
      Grafik_Bild_Skaliert_Blit(bild, box, breite, hoehe);
  }
  // The picture goes even when no box could be made, so the caller must not use it after this
  // call.
  Bitmap_Befreien(bild);
  return box;
}
