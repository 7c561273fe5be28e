/*
 * Supplies three separate tools for changing and storing pictures: a shuffled cell order, a
 * soft-edged wipe that climbs the screen page, and a lossy block codec for 16-bit pictures. The
 * shuffle is built once and kept until its ready flag is reset. The wipe works from private copies
 * of both pages and repeats one band step at ever higher positions. The codec splits each block
 * into a mean per channel and scaled deviations from it; encoding borrows the shared channel
 * buffers and releases them again, while decoding needs only the finished buffer.
 */
#include "graphics/blende.h"

#include <cstring>

#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "graphics/screen.h"
#include "platform/speicher.h"

namespace {

uint32_t aufloesung[AUFLOESUNG_ZELLEN];
int aufloesung_bereit = 0;
// The runtime's own generator, kept apart from the game's so that the order
// never moves the game's random sequence.
uint32_t laufzeit_zustand = 1;

// Unsigned arithmetic wraps by definition, which the generator relies on. The low 16 bits are
// dropped, giving 0 to 32767; from the starting state 1 the first result is 16838.
int laufzeit_zufall() {
  laufzeit_zustand = laufzeit_zustand * 1103515245u + 12345u;
  return static_cast<int>((laufzeit_zustand >> 16) & 0x7FFF);
}

constexpr int32_t kWischStart = 608;
constexpr int32_t kStreifen = 32;

int32_t codec_breite = 0, codec_hoehe = 0;
int32_t* arbeit_kanal[3] = {nullptr, nullptr, nullptr};

bool block_bild_gueltig(const Bitmap* b) { return b && !b->gepackt && b->bits == 16 && b->breite > 0 && b->hoehe > 0; }

}  // namespace

// Starts from the identity and then only swaps entries, so every cell number stays in the table
// exactly once. After a reset the table is refilled, but the generator carries on from its last
// state, so the new order is not a replay of the first.
int Aufloesung_Tabelle_Erzeugen() {
  if (aufloesung_bereit) return aufloesung_bereit;
  for (uint32_t i = 0; i < AUFLOESUNG_ZELLEN; ++i) aufloesung[i] = i;
  for (int n = 0; n < 0x1E000; ++n) {
    const int a = laufzeit_zufall() % AUFLOESUNG_ZELLEN;
    const int b = laufzeit_zufall() % AUFLOESUNG_ZELLEN;
    const uint32_t t = aufloesung[a];
    aufloesung[a] = aufloesung[b];
    aufloesung[b] = t;
  }
  aufloesung_bereit = 1;
  return aufloesung_bereit;
}

// Clears only the flag: the old order stays readable until the next Aufloesung_Tabelle_Erzeugen.
void Aufloesung_Tabelle_Ruecksetzen() { aufloesung_bereit = 0; }

// Does not build the table; before the first Aufloesung_Tabelle_Erzeugen every entry is 0.
const uint32_t* Aufloesung_Tabelle() { return aufloesung; }

void Blende_Wischen_Schritt(const Bitmap* alt, const Bitmap* neu, Bitmap* arbeit, int32_t s, Bitmap* ziel) {
  if (!alt || !neu || !arbeit || !ziel) return;
  const int32_t oben = kWischStart - s;
  // The offset o serves as both the row in the work bitmap and the weight of the new picture, so
  // the band shows the old picture at its top and more of the new one every 32 rows down. The loop
  // includes BLENDE_BAND itself, which is why the work bitmap is one strip higher than the band
  // copied out below.
  for (int32_t o = 0; o <= BLENDE_BAND; o += kStreifen)
    Bitmap_Blit_Ueberblenden(neu, 0, oben + o, neu->breite, kStreifen, arbeit, 0, o, o, alt, 0, oben + o);
  Bitmap_Blit(arbeit, 0, 0, arbeit->breite, BLENDE_BAND, ziel, 0, oben);
}

void Blende_Wischen(int modus) {
  if (modus != BLENDE_WISCHEN) return;
  Bitmap* seite = Screen_Seiten.seite[0];
  Bitmap* vorne = Screen_Seiten.seite[1];
  if (!seite || !vorne) return;
  const int32_t w = seite->breite, h = seite->hoehe;
  Bitmap* alt = Bitmap_Anlegen(w, h, seite->bits);
  Bitmap* neu = Bitmap_Anlegen(w, h, seite->bits);
  Bitmap* arbeit = Bitmap_Anlegen(w, BLENDE_BAND + kStreifen, seite->bits);
  if (alt && neu && arbeit) {
    // Both pictures are copied before the first step because the steps draw onto the page itself;
    // blending from it directly would mix in rows that are already blended.
    Bitmap_Blit(seite, 0, 0, w, h, alt, 0, 0);
    Bitmap_Blit(vorne, 0, 0, w, h, neu, 0, 0);
    // The band starts at row 608 and climbs 32 rows a step (608, 576, 544), so a given row meets
    // the weights 0, 32, 64 in turn. If an allocation failed, none of this runs and the page keeps
    // its old picture.
    for (int i = 0; i < BLENDE_SCHRITTE; ++i) Blende_Wischen_Schritt(alt, neu, arbeit, i * kStreifen, seite);
    // The soft edge never reaches full weight: the new picture is put down whole.
    Bitmap_Blit(neu, 0, 0, w, h, seite, 0, 0);
  }
  Bitmap_Befreien(arbeit);
  Bitmap_Befreien(neu);
  Bitmap_Befreien(alt);
}

int Block_Codec_Start(int32_t block_breite, int32_t block_hoehe) {
  // Buffers from an earlier start are released first, so a second start does not leak them.
  Block_Codec_Ende();
  if (block_breite <= 0 || block_hoehe <= 0) return 0;
  const std::size_t n = static_cast<std::size_t>(block_breite) * static_cast<std::size_t>(block_hoehe);
  for (int32_t*& k : arbeit_kanal) k = static_cast<int32_t*>(Speicher_Anfordern(n * sizeof(int32_t)));
  if (!arbeit_kanal[0] || !arbeit_kanal[1] || !arbeit_kanal[2]) {
    Block_Codec_Ende();
    return 0;
  }
  codec_breite = block_breite;
  codec_hoehe = block_hoehe;
  return 1;
}

void Block_Codec_Ende() {
  for (int32_t*& k : arbeit_kanal) k = Speicher_Befreien(k);
  codec_breite = codec_hoehe = 0;
}

// Three deviation bytes per pixel plus three mean bytes per whole block. For 640 x 480 in 8 x 8
// blocks that is 921600 + 14400 = 936000. The result 0 marks unusable dimensions, and
// Block_Dekodieren uses it as its argument check.
std::size_t Block_Groesse(int32_t breite, int32_t hoehe, int32_t block_breite, int32_t block_hoehe) {
  if (breite <= 0 || hoehe <= 0 || block_breite <= 0 || block_hoehe <= 0) return 0;
  return static_cast<std::size_t>(breite) * static_cast<std::size_t>(hoehe) * 3 +
         static_cast<std::size_t>(hoehe / block_hoehe) * static_cast<std::size_t>(breite / block_breite) * 3;
}

// On success the caller owns the returned buffer. It carries no header, so q, the block size and
// the picture size must be kept alongside it for decoding.
uint8_t* Block_Kodieren(const Bitmap* bild, int32_t q, int32_t block_breite, int32_t block_hoehe,
                        std::size_t* groesse) {
  if (groesse) *groesse = 0;
  if (!block_bild_gueltig(bild) || !Block_Codec_Start(block_breite, block_hoehe)) return nullptr;
  // The smallest divisor is q - 2, so 3 is the lowest q that avoids a division by zero.
  if (q < 3) q = 3;
  const int32_t w = bild->breite, h = bild->hoehe;
  const std::size_t laenge = Block_Groesse(w, h, block_breite, block_hoehe);
  auto* puffer = static_cast<uint8_t*>(Speicher_Anfordern_Leer(laenge));
  if (puffer == nullptr) {
    Block_Codec_Ende();
    return nullptr;
  }
  const auto* pixel = reinterpret_cast<const uint16_t*>(bild->pixel);
  const int32_t bloecke_x = w / block_breite, bloecke_y = h / block_hoehe;
  const int32_t anzahl = block_breite * block_hoehe;
  const std::size_t ebene = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
  uint8_t* mittel = puffer;
  int8_t* abweichung[3];
  // The means of all blocks come first, three bytes per block; behind them lie three full planes
  // of w * h deviations, one per channel.
  for (int k = 0; k < 3; ++k)
    abweichung[k] = reinterpret_cast<int8_t*>(puffer + static_cast<std::size_t>(bloecke_x) * bloecke_y * 3 + k * ebene);
  const int32_t teiler[3] = {q - 1, q - 2, q};

  for (int32_t by = 0; by < bloecke_y; ++by)
    for (int32_t bx = 0; bx < bloecke_x; ++bx) {
      int32_t summe[3] = {0, 0, 0};
      for (int32_t y = 0; y < block_hoehe; ++y)
        for (int32_t x = 0; x < block_breite; ++x) {
          const uint16_t p = pixel[static_cast<std::size_t>(by * block_hoehe + y) * w + bx * block_breite + x];
          const int32_t i = y * block_breite + x;
          arbeit_kanal[0][i] = p >> 11;
          // Green loses its lowest bit here, so all three channels run from 0 to 31.
          arbeit_kanal[1][i] = (p & 0x7E0) >> 6;
          arbeit_kanal[2][i] = p & 0x1F;
          for (int k = 0; k < 3; ++k) summe[k] += arbeit_kanal[k][i];
        }
      int32_t schnitt[3];
      for (int k = 0; k < 3; ++k) {
        schnitt[k] = summe[k] / anzahl;
        *mittel++ = static_cast<uint8_t>(schnitt[k]);
      }
      for (int32_t y = 0; y < block_hoehe; ++y)
        for (int32_t x = 0; x < block_breite; ++x) {
          const std::size_t stelle = static_cast<std::size_t>(by * block_hoehe + y) * w + bx * block_breite + x;
          // The division truncates towards zero. With q = 4, a red of 20 and a mean of 13 store 7
          // / 3 = 2, which decodes to 2 * 3 + 13 = 19.
          for (int k = 0; k < 3; ++k)
            abweichung[k][stelle] = static_cast<int8_t>((arbeit_kanal[k][y * block_breite + x] - schnitt[k]) /
                                                        teiler[k]);
        }
    }
  Block_Codec_Ende();
  if (groesse) *groesse = laenge;
  return puffer;
}

// Needs the q and dimensions used for encoding. Pixels right of or below the last whole block are
// not written.
void Block_Dekodieren(uint16_t* ziel, int32_t q, int32_t block_breite, int32_t block_hoehe, const uint8_t* puffer,
                      int32_t breite, int32_t hoehe) {
  if (!ziel || !puffer || Block_Groesse(breite, hoehe, block_breite, block_hoehe) == 0) return;
  if (q < 3) q = 3;
  const int32_t bloecke_x = breite / block_breite, bloecke_y = hoehe / block_hoehe;
  const std::size_t ebene = static_cast<std::size_t>(breite) * static_cast<std::size_t>(hoehe);
  const uint8_t* mittel = puffer;
  const int8_t* abweichung[3];
  for (int k = 0; k < 3; ++k)
    abweichung[k] = reinterpret_cast<const int8_t*>(puffer + static_cast<std::size_t>(bloecke_x) * bloecke_y * 3 +
                                                    k * ebene);
  for (int32_t by = 0; by < bloecke_y; ++by)
    for (int32_t bx = 0; bx < bloecke_x; ++bx, mittel += 3)
      for (int32_t y = 0; y < block_hoehe; ++y)
        for (int32_t x = 0; x < block_breite; ++x) {
          const std::size_t stelle = static_cast<std::size_t>(by * block_hoehe + y) * breite + bx * block_breite + x;
          // No clamping is needed with the matching q: truncation keeps each restored value
          // between the mean and the original, hence within 0 to 31. Another q could push a
          // channel into its neighbour's bits.
          const int32_t r = abweichung[0][stelle] * (q - 1) + mittel[0];
          const int32_t g = abweichung[1][stelle] * (q - 2) + mittel[1];
          const int32_t b = abweichung[2][stelle] * q + mittel[2];
          // The lowest green bit stays 0, so a white block of 0xFFFF comes back as 0xFFDF.
          ziel[stelle] = static_cast<uint16_t>((r << 11) | (g << 6) | b);
        }
}
