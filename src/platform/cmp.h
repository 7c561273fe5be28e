// The compression library's streams and its method dispatch.
//
// Every method reads one DataStream and writes another; a stream sits either on
// a file or on a block of memory. Bits are packed most significant first. The
// library's messages are kept in the DOS code page 437 and printed as one line
// on standard output; they are diagnostics nobody sees, so failures are also
// told by the results below.
#pragma once

#include <cstdint>
#include <cstdio>

#include "host/cp1252.h"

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

// A memory stream over the caller's block, without allocating: for callers
// that pack or unpack a block in place and need no close.
DataStream CMP_Speicher_Stream(void* puffer, uint32_t laenge);

// Formats one message of the library into its message buffer and prints it as a line.
void CMP_Meldung(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The library's texts are written in UTF-8 source as "Länge"_dos and stored as
// code page 437 bytes; only the German letters occur in them.
namespace cmp_detail {

void nicht_in_cp437();  // never defined: a compile error in constant evaluation

// The code page 437 byte of a Windows-1252 byte.
constexpr char cp437_byte(unsigned char c) {
  switch (c) {
    case 0xC4: return static_cast<char>(0x8E);  // Ä
    case 0xD6: return static_cast<char>(0x99);  // Ö
    case 0xDC: return static_cast<char>(0x9A);  // Ü
    case 0xE4: return static_cast<char>(0x84);  // ä
    case 0xF6: return static_cast<char>(0x94);  // ö
    case 0xFC: return static_cast<char>(0x81);  // ü
    case 0xDF: return static_cast<char>(0xE1);  // ß
    default:
      if (c >= 0x80) nicht_in_cp437();
      return static_cast<char>(c);
  }
}

template <veltra::detail::Utf8Literal L>
struct Cp437Text {
  static constexpr auto wandeln() {
    auto aus = veltra::detail::Cp1252Literal<L>::bytes;
    for (char& c : aus) c = cp437_byte(static_cast<unsigned char>(c));
    return aus;
  }
  static constexpr auto bytes = wandeln();
};

}  // namespace cmp_detail

template <veltra::detail::Utf8Literal L>
constexpr const char* operator""_dos() {
  return cmp_detail::Cp437Text<L>::bytes.data();
}
