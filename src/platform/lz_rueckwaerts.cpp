#include "platform/lz_rueckwaerts.h"

#include <cstring>

#include "platform/le_bytes.h"

int32_t LZ_Rueckwaerts_Entpacken(DataStream* ein, DataStream* aus) {
  if (ein->modus != CMP_IO_MODE_MEMORY || aus->modus != CMP_IO_MODE_MEMORY) return -1;
  if (ein->laenge < 4) return -1;
  const uint8_t* quelle = ein->puffer;
  const uint32_t tail = Le32_Lesen(quelle);
  const uint8_t* body = quelle + 4;
  const int64_t body_laenge = ein->laenge - 4;
  uint8_t* ziel = aus->puffer;
  const int64_t n = aus->laenge;
  // The plain tail must lie inside both the body and the output.
  if (tail > body_laenge || tail > n) return -1;
  if (tail) std::memcpy(ziel + n - tail, body + body_laenge - tail, tail);

  int64_t r = body_laenge - tail - 1;  // next body byte to read, going down
  int64_t w = n - tail - 1;            // next output byte to write, going down
  auto fertig = [&]() {
    aus->position = static_cast<uint32_t>(n - 1 - w);
    return static_cast<int32_t>(n - 1 - w);
  };
  if (r < 0) return fertig();
  int64_t c_stelle = r;
  uint8_t c = body[r--];
  while (c_stelle != 0) {
    if (c >= 0x80 && c != 0xFF) {
      const int64_t anzahl = (c & 0x7F) + 1;
      if (r + 1 < anzahl || w + 1 < anzahl) return -1;
      for (int64_t i = 0; i < anzahl; ++i) ziel[w--] = body[r--];
      if (r < 0) break;  // the run ended on the body's first byte
      c_stelle = r;
      c = body[r--];
      continue;
    }
    int64_t offset, laenge;
    if (c < 0x80) {
      if (r < 1) return -1;  // the offset byte and the next control byte
      const uint8_t b = body[r--];
      offset = b * 4 + (c >> 5);
      laenge = (c & 0x1F) + 2;
    } else {
      if (r < 4) return -1;
      const uint8_t d = body[r--];
      const uint8_t b = body[r--];
      const uint8_t e = body[r--];
      const uint8_t f = body[r--];
      offset = b * 4 + (d >> 5);
      laenge = (d & 0x1F) + 2 + e + f * 256;
    }
    c_stelle = r;
    c = body[r--];
    // The copy reads from above what it writes and must stay inside the output.
    if (w + 1 < laenge || w + offset + laenge >= n) return -1;
    for (int64_t i = 0; i < laenge; ++i) ziel[w - i] = ziel[w + offset + laenge - i];
    w -= laenge;
  }
  return fertig();
}
