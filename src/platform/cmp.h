// The compression library's streams and its method dispatch.
//
// Every method reads one DataStream and writes another; a stream sits either on
// a file or on a block of memory. Bits are packed most significant first. The
// library's messages are kept in the DOS code page 437 and printed as one line
// on standard output; they are diagnostics nobody sees, so failures are also
// told by the results below.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>

constexpr int32_t CMP_IO_MODE_MEMORY = 0;
constexpr int32_t CMP_IO_MODE_FILE = 1;

constexpr int32_t CMP_LZW = 1;
constexpr int32_t CMP_LZSS = 2;
constexpr int32_t CMP_HUFFMAN = 3;
constexpr int32_t CMP_LZ_RUECKWAERTS = 4;

struct DataStream {
  int32_t modus = CMP_IO_MODE_MEMORY;
  std::FILE* datei = nullptr;
  uint8_t* puffer = nullptr;
  uint8_t bit_maske = 0x80;  // bit of the current byte used next; 0x80 = no byte started
  int32_t rack = 0;          // byte being assembled (output) or last byte fetched (input)
  uint32_t geschrieben = 0;  // bytes stored by PutByte
  uint32_t laenge = 0;       // size of the memory block
  uint32_t position = 0;     // next byte of the block; for an output also the bytes produced
  uint32_t beruehrt = 0;     // bytes fetched or flushed by the bit access
  // Set when a bit read ran past the end of the input or a byte found no room
  // in the output: the stream is damaged or the block too small.
  bool fehler = false;
};

// Opens a stream. File mode opens the file ("wb+" / "rb"); memory mode works on
// `puffer` (the caller's block) or, without one, on a block of its own (output:
// `groesse` bytes; input: the whole file named `dateiname` read in). Null on failure.
DataStream* OpenOutPutData(int32_t modus, const char* dateiname, void* puffer, uint32_t groesse);
DataStream* OpenInPutData(int32_t modus, const char* dateiname, void* puffer, uint32_t groesse);
// Closes the stream; with behalten = 0 the memory block is freed or the file closed.
// The output close first stores a started byte.
void CloseOutPutData(DataStream* stream, int behalten);
void CloseInPutData(DataStream* stream, int behalten);
void FlushOutPutData(DataStream* stream);

void PutByte(int byte, DataStream* stream);
int GetByte(DataStream* stream);  // -1 at the end
void PutBit(DataStream* stream, int bit);
void PutBits(DataStream* stream, uint32_t wert, int anzahl);
int GetBit(DataStream* stream);
uint32_t GetBits(DataStream* stream, int anzahl);
void SeekData(DataStream* stream, int32_t position);
int32_t TellData(DataStream* stream);

// Packs the input into the output with method 1..4. 0 when the method ran, -1
// when it could not (unknown method, its tables not prepared, no room).
int32_t CMP_Pack(DataStream* ein, DataStream* aus, int32_t methode);
// Unpacks with method 1..4: the number of bytes put out, or -1 when the method
// could not run or the stream is damaged (a reference to bytes not produced, an
// undefined code, more output than the output block holds, input ending inside
// the stream). Callers that know the unpacked size compare it with the result.
int32_t CMP_Unpack(DataStream* ein, DataStream* aus, int32_t methode);

// Formats one message of the library into its message buffer and prints it as a line.
void CMP_Meldung(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The library's texts are written in UTF-8 source as "Länge"_dos and stored as
// code page 437 bytes; only the German letters occur in them.
namespace cmp_detail {

template <std::size_t N>
struct Utf8Text {
  char text[N];
  constexpr Utf8Text(const char (&s)[N]) {
    for (std::size_t i = 0; i < N; ++i) text[i] = s[i];
  }
};

void nicht_in_cp437();  // never defined: a compile error in constant evaluation

constexpr int cp437_byte(char32_t cp) {
  switch (cp) {
    case U'Ä': return 0x8E;
    case U'Ö': return 0x99;
    case U'Ü': return 0x9A;
    case U'ä': return 0x84;
    case U'ö': return 0x94;
    case U'ü': return 0x81;
    case U'ß': return 0xE1;
    default: return cp < 0x80 ? static_cast<int>(cp) : -1;
  }
}

template <Utf8Text L>
struct Cp437Text {
  static constexpr std::array<char, sizeof(L.text)> wandeln() {
    std::array<char, sizeof(L.text)> aus{};
    std::size_t o = 0;
    for (std::size_t i = 0; i + 1 < sizeof(L.text);) {
      const unsigned char c = static_cast<unsigned char>(L.text[i]);
      char32_t cp = c;
      if (c < 0x80) {
        i += 1;
      } else if ((c & 0xE0) == 0xC0) {
        cp = (char32_t(c & 0x1F) << 6) | (static_cast<unsigned char>(L.text[i + 1]) & 0x3F);
        i += 2;
      } else {
        nicht_in_cp437();
      }
      const int b = cp437_byte(cp);
      if (b < 0) nicht_in_cp437();
      aus[o++] = static_cast<char>(b);
    }
    return aus;
  }
  static constexpr std::array<char, sizeof(L.text)> bytes = wandeln();
};

}  // namespace cmp_detail

template <cmp_detail::Utf8Text L>
constexpr const char* operator""_dos() {
  return cmp_detail::Cp437Text<L>::bytes.data();
}
