#include "platform/packer_encoder.h"

#include <algorithm>

#include "platform/huffman.h"
#include "platform/lz_rueckwaerts.h"
#include "platform/lzss.h"
#include "platform/lzw.h"

namespace {

// Candidates looked at per position; enough for good pictures at a quick pace.
constexpr int kKettenTiefe = 64;

// The newest position of each two-byte key. Its 65,536 entries are made once
// per thread and reused by every packing (the packers never nest): an entry
// counts only when it was written in the current packing (its generation), so
// starting one costs nothing, however small the block.
struct Koepfe {
  std::vector<int64_t> position = std::vector<int64_t>(65536, -1);
  std::vector<uint32_t> generation = std::vector<uint32_t>(65536, 0);
  uint32_t aktuell = 0;
};

// Chains of earlier positions by their first two bytes, newest first.
struct Ketten {
  Koepfe& koepfe;
  std::vector<int64_t> vorher;
  const std::vector<uint8_t>& d;
  explicit Ketten(const std::vector<uint8_t>& daten) : koepfe(neue_generation()), vorher(daten.size(), -1), d(daten) {}

  static Koepfe& neue_generation() {
    thread_local Koepfe koepfe;
    if (++koepfe.aktuell == 0) {
      // After 2^32 packings the generations wrap: start the table afresh.
      std::fill(koepfe.generation.begin(), koepfe.generation.end(), 0);
      koepfe.aktuell = 1;
    }
    return koepfe;
  }
  static uint32_t schluessel(const uint8_t* p) { return (uint32_t(p[0]) << 8) | p[1]; }
  int64_t kopf(uint32_t h) const { return koepfe.generation[h] == koepfe.aktuell ? koepfe.position[h] : -1; }
  void eintragen(int64_t i) {
    if (i + 1 >= static_cast<int64_t>(d.size())) return;
    const uint32_t h = schluessel(&d[i]);
    vorher[i] = kopf(h);
    koepfe.position[h] = i;
    koepfe.generation[h] = koepfe.aktuell;
  }
  int64_t erster(int64_t j) const { return j + 1 < static_cast<int64_t>(d.size()) ? kopf(schluessel(&d[j])) : -1; }
};

int64_t gemeinsam(const std::vector<uint8_t>& d, int64_t a, int64_t b, int64_t grenze) {
  const uint8_t* p = d.data();
  int64_t l = 0;
  while (l < grenze && p[a + l] == p[b + l]) ++l;
  return l;
}

std::vector<uint8_t> alles_lesen(DataStream* ein) {
  std::vector<uint8_t> d;
  for (int c = GetByte(ein); c >= 0; c = GetByte(ein)) d.push_back(static_cast<uint8_t>(c));
  return d;
}

// ---- LZSS -----------------------------------------------------------------

void lzss_kodieren(const std::vector<uint8_t>& d, DataStream* aus) {
  const auto n = static_cast<int64_t>(d.size());
  Ketten ketten(d);
  for (int64_t j = 0; j < n;) {
    int64_t beste_laenge = 0, beste_quelle = 0;
    const int64_t grenze = std::min<int64_t>(LZSS_MAX_LAENGE, n - j);
    int tiefe = 0;
    for (int64_t s = ketten.erster(j); s >= 0 && tiefe < kKettenTiefe; s = ketten.vorher[s], ++tiefe) {
      // Byte s sits at window position s + 1; position 0 cannot start a match.
      if (j - s > LZSS_FENSTER - 1) break;
      if ((s + 1) % LZSS_FENSTER == 0) continue;
      const int64_t l = gemeinsam(d, s, j, grenze);
      if (l > beste_laenge) beste_laenge = l, beste_quelle = s;
      if (l == grenze) break;
    }
    if (beste_laenge >= LZSS_MIN_LAENGE) {
      PutBit(aus, 0);
      PutBits(aus, static_cast<uint32_t>((beste_quelle + 1) % LZSS_FENSTER), 12);
      PutBits(aus, static_cast<uint32_t>(beste_laenge - LZSS_MIN_LAENGE), 4);
    } else {
      beste_laenge = 1;
      PutBit(aus, 1);
      PutBits(aus, d[j], 8);
    }
    for (int64_t i = 0; i < beste_laenge; ++i) ketten.eintragen(j + i);
    j += beste_laenge;
  }
  PutBit(aus, 0);
  PutBits(aus, 0, 12);
}

// ---- backwards LZ -----------------------------------------------------------
//
// Worked on the data reversed (r), the decoder runs forwards: the plain tail is
// r's start, a literal run copies body bytes, and a match copies `laenge` bytes
// from `offset + laenge` bytes back, so source and copy never overlap.

struct Rueck_Treffer {
  int64_t laenge = 0;
  int64_t offset = 0;
};

Rueck_Treffer rueck_treffer(const std::vector<uint8_t>& r, const Ketten& ketten, int64_t j) {
  const auto n = static_cast<int64_t>(r.size());
  const int64_t rest = std::min<int64_t>(LZ_RUECKWAERTS_MAX_LAENGE, n - j);
  Rueck_Treffer bester;
  // A run continuing one before: copy as much of it as lies behind.
  if (j > 0 && rest >= 2 && r[j] == r[j - 1]) {
    int64_t davor = 1;
    while (davor < rest && j - davor - 1 >= 0 && r[j - davor - 1] == r[j]) ++davor;
    int64_t danach = 1;
    while (danach < davor && r[j + danach] == r[j]) ++danach;
    if (danach >= 2) bester = Rueck_Treffer{danach, 0};
  }
  int tiefe = 0;
  for (int64_t s = ketten.erster(j); s >= 0 && tiefe < kKettenTiefe; s = ketten.vorher[s], ++tiefe) {
    const int64_t abstand = j - s;
    if (abstand > LZ_RUECKWAERTS_MAX_OFFSET + LZ_RUECKWAERTS_MAX_LAENGE) break;
    const int64_t grenze = std::min(rest, abstand);
    // Only a candidate that matches one byte beyond the best so far can beat it.
    if (grenze <= bester.laenge || r[s + bester.laenge] != r[j + bester.laenge]) continue;
    const int64_t l = gemeinsam(r, s, j, grenze);
    if (l >= 2 && abstand - l <= LZ_RUECKWAERTS_MAX_OFFSET && l > bester.laenge) bester = Rueck_Treffer{l, abstand - l};
    // No later candidate can be longer than what is left.
    if (bester.laenge == rest) break;
  }
  return bester;
}

// The reversed body: the plain tail, the items, and the pad byte that ends it.
std::vector<uint8_t> rueck_kodieren(const std::vector<uint8_t>& r, uint32_t& tail) {
  const auto n = static_cast<int64_t>(r.size());
  Ketten ketten(r);
  std::vector<uint8_t> s;
  int64_t literal_anfang = 0;  // first byte not yet written
  bool erster_treffer = true;
  auto literale = [&](int64_t bis) {
    if (erster_treffer) {
      // Bytes before the first match are the plain tail.
      s.insert(s.end(), r.begin(), r.begin() + bis);
      tail = static_cast<uint32_t>(bis);
    } else {
      while (literal_anfang < bis) {
        const int64_t anzahl = std::min<int64_t>(127, bis - literal_anfang);
        s.push_back(static_cast<uint8_t>(0x80 | (anzahl - 1)));
        s.insert(s.end(), r.begin() + literal_anfang, r.begin() + literal_anfang + anzahl);
        literal_anfang += anzahl;
      }
    }
    literal_anfang = bis;
  };
  for (int64_t j = 0; j < n;) {
    const Rueck_Treffer t = rueck_treffer(r, ketten, j);
    if (t.laenge < 2) {
      ketten.eintragen(j++);
      continue;
    }
    literale(j);
    erster_treffer = false;
    const auto off_lo = static_cast<uint8_t>((t.offset & 3) << 5);
    const auto off_hi = static_cast<uint8_t>(t.offset >> 2);
    if (t.laenge <= 33) {
      s.push_back(static_cast<uint8_t>(off_lo | (t.laenge - 2)));
      s.push_back(off_hi);
    } else {
      const int64_t mehr = t.laenge - 33;
      s.push_back(0xFF);
      s.push_back(static_cast<uint8_t>(off_lo | 31));
      s.push_back(off_hi);
      s.push_back(static_cast<uint8_t>(mehr & 0xFF));
      s.push_back(static_cast<uint8_t>(mehr >> 8));
    }
    for (int64_t i = 0; i < t.laenge; ++i) ketten.eintragen(j + i);
    j += t.laenge;
    literal_anfang = j;
  }
  literale(n);
  s.push_back(0);
  return s;
}

}  // namespace

int32_t LZSS_Packen(DataStream* ein, DataStream* aus) {
  lzss_kodieren(alles_lesen(ein), aus);
  return aus->fehler ? -1 : 0;
}

int32_t LZ_Rueckwaerts_Packen(DataStream* ein, DataStream* aus) {
  if (ein->modus != CMP_IO_MODE_MEMORY || aus->modus != CMP_IO_MODE_MEMORY) return -1;
  const std::vector<uint8_t> r(std::make_reverse_iterator(ein->puffer + ein->laenge),
                               std::make_reverse_iterator(ein->puffer));
  uint32_t tail = 0;
  const std::vector<uint8_t> s = rueck_kodieren(r, tail);
  const uint64_t groesse = 4 + s.size();
  if (aus->position > aus->laenge || aus->laenge - aus->position < groesse) {
    std::fputs("ACHTUNG!! PACKFEHLER 1\n", stdout);
    std::fflush(stdout);
    return -1;
  }
  uint8_t* ziel = aus->puffer + aus->position;
  for (int i = 0; i < 4; ++i) ziel[i] = static_cast<uint8_t>(tail >> (8 * i));
  std::copy(s.rbegin(), s.rend(), ziel + 4);
  aus->position += static_cast<uint32_t>(groesse);
  return 0;
}

std::vector<uint8_t> Packer_Kodieren(int32_t methode, const uint8_t* daten, std::size_t laenge) {
  if (methode < CMP_LZW || methode > CMP_LZ_RUECKWAERTS) return {};
  const bool lzw_eigen = methode == CMP_LZW && !LZW_Woerterbuch_Bereit() && LZW_Woerterbuch_Anlegen();
  const bool huffman_eigen = methode == CMP_HUFFMAN && !Huffman_Bereit(HUFFMAN_PACKEN) && Huffman_Init(HUFFMAN_PACKEN);
  std::vector<uint8_t> ergebnis;
  // Try with room for most data, and with more when that was not enough.
  for (std::size_t raum = laenge + laenge / 4 + 64;; raum *= 2) {
    ergebnis.assign(raum, 0);
    DataStream ein = CMP_Speicher_Stream(const_cast<uint8_t*>(daten), static_cast<uint32_t>(laenge));
    DataStream aus = CMP_Speicher_Stream(ergebnis.data(), static_cast<uint32_t>(raum));
    const int32_t ok = CMP_Pack(&ein, &aus, methode);
    FlushOutPutData(&aus);
    if (ok == 0 && !aus.fehler) {
      ergebnis.resize(aus.position);
      break;
    }
    if (raum > 4 * laenge + 1024) {
      ergebnis.clear();
      break;
    }
  }
  if (lzw_eigen) LZW_Woerterbuch_Befreien();
  if (huffman_eigen) Huffman_Exit();
  return ergebnis;
}
