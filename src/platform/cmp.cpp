/*
 * Reads and writes bytes or single bits through a DataStream, which stands for either an open file
 * or a memory block, and hands pairs of such streams to the packer chosen by number. A stream is
 * opened, used and closed with the matching function. Bits collect in rack, highest first, with
 * bit_maske marking the next place; 0x80 means that no byte is begun. Output bits are complete
 * only after FlushOutPutData, which CloseOutPutData calls. Once fehler is set, nothing here clears
 * it.
 */
#include "platform/cmp.h"

#include <cstdarg>
#include <cstdio>
#include <new>

#include "host/cp1252.h"
#include "host/host.h"
#include "platform/huffman.h"
#include "platform/lz_rueckwaerts.h"
#include "platform/lzss.h"
#include "platform/lzw.h"
#include "platform/packer_encoder.h"
#include "platform/speicher.h"

namespace {

// Overwritten by each message; longer texts are cut at 511 characters.
char meldung_puffer[512];

const char* name_oder_leer(const char* name) { return name ? name : ""; }

// The object is built by placement new in a block from Speicher_Anfordern, so it must go back
// through stream_befreien and not through delete.
DataStream* stream_anlegen() {
  void* speicher = Speicher_Anfordern(sizeof(DataStream));
  return speicher ? new (speicher) DataStream{} : nullptr;
}

// Frees only the stream object. Its file and buffer must be closed, freed or handed on beforehand.
void stream_befreien(DataStream* stream) {
  stream->~DataStream();
  Speicher_Befreien(static_cast<void*>(stream));
}

// Stores one byte; false when it could not be stored.
bool byte_ablegen(DataStream* stream, int byte) {
  if (stream->modus == CMP_IO_MODE_FILE) {
    if (std::fputc(byte & 0xFF, stream->datei) == EOF) {
      stream->fehler = true;
      return false;
    }
    return true;
  }
  // For an output block laenge is the capacity. A full block refuses the byte, and position stays
  // put.
  if (stream->position < stream->laenge) {
    stream->puffer[stream->position++] = static_cast<uint8_t>(byte);
    return true;
  }
  CMP_Meldung("%s", "Fehler: ptr Überlauf"_dos);
  stream->fehler = true;
  return false;
}

// Reads a whole file into `ziel` or, when it is null, into a block of its own.
// Null (after the message) on failure.
uint8_t* datei_einlesen(const char* dateiname, uint8_t* ziel, uint32_t ziel_groesse, uint32_t* laenge) {
  std::FILE* datei = host::open_file(dateiname, "rb");
  if (!datei) {
    CMP_Meldung("Fehler beim Öffnen des DataStreams %s (Schreibfehler ?)"_dos, dateiname);
    return nullptr;
  }
  // Starting at -1 lets a failed seek end in the same rejection as an empty file.
  long datei_laenge = -1;
  if (std::fseek(datei, 0, SEEK_END) == 0) datei_laenge = std::ftell(datei);
  std::fseek(datei, 0, SEEK_SET);
  if (datei_laenge <= 0 || datei_laenge > INT32_MAX) {
    CMP_Meldung("Invalid File %s (Länge<=0 ?)"_dos, dateiname);
    std::fclose(datei);
    return nullptr;
  }
  const auto n = static_cast<uint32_t>(datei_laenge);
  uint8_t* block = ziel;
  // A caller's buffer must hold the whole file; nothing is read in part.
  if (ziel && ziel_groesse < n) {
    CMP_Meldung("File %s: Filelänge: %d Memorygröße %d "_dos, dateiname, static_cast<int>(n),
                static_cast<int>(ziel_groesse));
    std::fclose(datei);
    return nullptr;
  }
  if (!block) {
    block = static_cast<uint8_t*>(Speicher_Anfordern(n));
    if (!block) {
      CMP_Meldung("Fehler bei Allokieren von %d Bytes", static_cast<int>(n));
      std::fclose(datei);
      return nullptr;
    }
  }
  const std::size_t gelesen = std::fread(block, 1, n, datei);
  std::fclose(datei);
  if (gelesen != n) {
    CMP_Meldung("Fehler bei Lesen der Datei %s Länge: %d gelesen %d"_dos, dateiname, static_cast<int>(n),
                static_cast<int>(gelesen));
    // Only a block allocated here is freed; the caller's buffer stays his, though it may already
    // hold part of the file.
    if (block != ziel) Speicher_Befreien(block);
    return nullptr;
  }
  *laenge = n;
  return block;
}

}  // namespace

void CMP_Meldung(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::vsnprintf(meldung_puffer, sizeof meldung_puffer, format, args);
  va_end(args);
  std::printf("%s\n", meldung_puffer);
  std::fflush(stdout);
}

DataStream* OpenOutPutData(int32_t modus, const char* dateiname, void* puffer, uint32_t groesse) {
  if (modus != CMP_IO_MODE_MEMORY && modus != CMP_IO_MODE_FILE) {
    CMP_Meldung("%s", "Fehler beim Öffnen des DataStreams (Unbekannter CMP_IO_MODE ?)"_dos);
    return nullptr;
  }
  DataStream* stream = stream_anlegen();
  if (!stream) {
    CMP_Meldung("%s", "Fehler beim Öffnen des DataStreams (Kein Speicher ?)"_dos);
    return nullptr;
  }
  stream->modus = modus;
  if (modus == CMP_IO_MODE_FILE) {
    stream->datei = dateiname ? host::open_file(dateiname, "wb+") : nullptr;
    if (!stream->datei) {
      CMP_Meldung("%s", "Fehler beim Öffnen des DataStreams (File Open ?)"_dos);
      stream_befreien(stream);
      return nullptr;
    }
    return stream;
  }
  // A file name in memory mode is only reported; the stream still opens and writes to memory.
  if (dateiname) CMP_Meldung("evtl. Fehler (Filename %s bei CMP_IO_MODE_MEMORY angegeben ?)", dateiname);
  // Without a buffer the stream allocates one of `groesse` bytes. It does not grow later.
  stream->puffer = static_cast<uint8_t*>(puffer ? puffer : Speicher_Anfordern(groesse));
  if (!stream->puffer) {
    CMP_Meldung("%s", "Fehler beim Öffnen des DataStreams (Kein Speicher ?)"_dos);
    stream_befreien(stream);
    return nullptr;
  }
  stream->laenge = groesse;
  return stream;
}

// Memory mode with a file name loads the whole file at once, into `puffer` or into a new block.
// File mode reads from the open file instead and ignores `puffer` and `groesse`.
DataStream* OpenInPutData(int32_t modus, const char* dateiname, void* puffer, uint32_t groesse) {
  if (modus != CMP_IO_MODE_MEMORY && modus != CMP_IO_MODE_FILE) {
    CMP_Meldung("%s", "Fehler beim Öffnen des DataStreams (Unbekannter CMP_IO_MODE ?)"_dos);
    return nullptr;
  }
  if (modus == CMP_IO_MODE_MEMORY && puffer && !dateiname && groesse == 0) {
    // This one text is kept in the Windows code page.
    CMP_Meldung("%s", "OpenInPutData: Falsche Länge"_w);
    return nullptr;
  }
  if (modus == CMP_IO_MODE_MEMORY && !puffer && !dateiname) {
    CMP_Meldung("Kein Filename");
    return nullptr;
  }
  DataStream* stream = stream_anlegen();
  if (!stream) {
    CMP_Meldung("Fehler beim Öffnen des DataStreams %s (Kein Speicher ?)"_dos, name_oder_leer(dateiname));
    return nullptr;
  }
  stream->modus = modus;
  if (modus == CMP_IO_MODE_FILE) {
    stream->datei = dateiname ? host::open_file(dateiname, "rb") : nullptr;
    if (!stream->datei) {
      CMP_Meldung("Fehler beim Öffnen des DataStreams %s (Schreibfehler ?)"_dos, name_oder_leer(dateiname));
      stream_befreien(stream);
      return nullptr;
    }
    return stream;
  }
  if (!dateiname) {
    stream->puffer = static_cast<uint8_t*>(puffer);
    stream->laenge = groesse;
    return stream;
  }
  // Here `groesse` is only the room in the caller's buffer, and laenge becomes the file's length:
  // a file of 1000 bytes in a buffer of 4096 gives a laenge of 1000.
  stream->puffer = datei_einlesen(dateiname, static_cast<uint8_t*>(puffer), groesse, &stream->laenge);
  if (!stream->puffer) {
    stream_befreien(stream);
    return nullptr;
  }
  return stream;
}

void FlushOutPutData(DataStream* stream) {
  // A full byte was already stored by PutBit, so only a begun one is left, padded with zero bits.
  // After the bits 1, 0, 1 the mask is 0x10 and 0xA0 is written.
  if (!stream || stream->bit_maske == 0x80) return;
  byte_ablegen(stream, stream->rack);
  ++stream->beruehrt;
  stream->rack = 0;
  stream->bit_maske = 0x80;
}

void CloseOutPutData(DataStream* stream, int behalten) {
  if (!stream) return;
  FlushOutPutData(stream);
  CloseInPutData(stream, behalten);
}

// With `behalten` 0 the file is closed or the buffer freed, even a buffer the caller passed in.
// Otherwise they stay open and allocated, but the stream itself is gone, so the caller must
// already hold the pointer he needs.
void CloseInPutData(DataStream* stream, int behalten) {
  if (!stream) return;
  if (!behalten) {
    if (stream->modus == CMP_IO_MODE_FILE) {
      if (stream->datei) std::fclose(stream->datei);
    } else {
      Speicher_Befreien(stream->puffer);
    }
  }
  stream_befreien(stream);
}

// Returned by value over the caller's memory, so it must not go to the close functions, which
// would free the stream object. After writing bits, call FlushOutPutData directly.
DataStream CMP_Speicher_Stream(void* puffer, uint32_t laenge) {
  DataStream stream;
  stream.puffer = static_cast<uint8_t*>(puffer);
  stream.laenge = laenge;
  return stream;
}

// Bypasses rack: a byte put while bits are pending lands before them. Only bytes stored here count
// in geschrieben; those made of bits count in beruehrt.
void PutByte(int byte, DataStream* stream) {
  if (stream->modus == CMP_IO_MODE_FILE) {
    if (!byte_ablegen(stream, byte)) {
      CMP_Meldung("%s", "Fehler beim Schreiben der OutPutDatei (Schreibfehler ?)");
      return;
    }
  } else if (!byte_ablegen(stream, byte)) {
    return;
  }
  ++stream->geschrieben;
}

// The end of the data gives -1 without setting fehler, unlike in GetBit.
int GetByte(DataStream* stream) {
  if (stream->modus == CMP_IO_MODE_FILE) {
    const int c = std::fgetc(stream->datei);
    return c == EOF ? -1 : c;
  }
  if (stream->position >= stream->laenge) return -1;
  return stream->puffer[stream->position++];
}

void PutBit(DataStream* stream, int bit) {
  if (bit) stream->rack |= stream->bit_maske;
  stream->bit_maske >>= 1;
  if (stream->bit_maske == 0) {
    // In memory mode byte_ablegen has already reported the full block.
    if (!byte_ablegen(stream, stream->rack) && stream->modus == CMP_IO_MODE_FILE)
      CMP_Meldung("%s", "Fehler beim Schließen der OutPutDatei (Schreibfehler ?)"_dos);
    ++stream->beruehrt;
    stream->rack = 0;
    stream->bit_maske = 0x80;
  }
}

// Sends the highest of the `anzahl` bits first, so 5 in 3 bits goes out as 1, 0, 1. More than 32
// bits would shift beyond the width of `wert`.
void PutBits(DataStream* stream, uint32_t wert, int anzahl) {
  for (int bit = anzahl - 1; bit >= 0; --bit) PutBit(stream, (wert >> bit) & 1);
}

// Loads a new byte whenever the mask is back at 0x80. Past the end it sets fehler and delivers
// zero bits, so a reader must check fehler to tell them from data.
int GetBit(DataStream* stream) {
  if (stream->bit_maske == 0x80) {
    if (stream->modus == CMP_IO_MODE_FILE) {
      const int c = std::fgetc(stream->datei);
      if (c == EOF) {
        CMP_Meldung("Fehler beim Lesen der InPut-Datei");
        stream->fehler = true;
        stream->rack = 0;
      } else {
        stream->rack = c;
      }
    } else if (stream->position < stream->laenge) {
      stream->rack = stream->puffer[stream->position++];
    } else {
      CMP_Meldung("Fehler bei Auslesen des ptrs");
      stream->fehler = true;
      stream->rack = 0;
    }
    ++stream->beruehrt;
  }
  const int bit = (stream->rack & stream->bit_maske) ? 1 : 0;
  stream->bit_maske >>= 1;
  if (stream->bit_maske == 0) stream->bit_maske = 0x80;
  return bit;
}

// Mirrors PutBits, so both sides must use the same `anzahl` for a value.
uint32_t GetBits(DataStream* stream, int anzahl) {
  uint32_t wert = 0;
  for (int i = 0; i < anzahl; ++i) wert = (wert << 1) | static_cast<uint32_t>(GetBit(stream));
  return wert;
}

// Moves only the byte position. rack and bit_maske stay, so a bit reader in the middle of a byte
// first uses up the rest of the old one.
void SeekData(DataStream* stream, int32_t position) {
  if (stream->modus == CMP_IO_MODE_FILE) {
    std::fseek(stream->datei, position, SEEK_SET);
  } else {
    stream->position = position < 0 ? 0 : static_cast<uint32_t>(position);
  }
}

// Counts whole bytes: after a single GetBit from the start of a memory block it already gives 1,
// while pending output bits are not included.
int32_t TellData(DataStream* stream) {
  if (stream->modus == CMP_IO_MODE_FILE) return static_cast<int32_t>(std::ftell(stream->datei));
  return static_cast<int32_t>(stream->position);
}

int32_t CMP_Pack(DataStream* ein, DataStream* aus, int32_t methode) {
  if (!ein || !aus) return -1;
  switch (methode) {
    case CMP_LZW: return LZW_Packen(ein, aus);
    case CMP_LZSS: return LZSS_Packen(ein, aus);
    case CMP_HUFFMAN: return Huffman_Packen(ein, aus);
    case CMP_LZ_RUECKWAERTS: return LZ_Rueckwaerts_Packen(ein, aus);
    default: return -1;
  }
}

// The method is not looked up in the data, so the caller must name the one used for packing. A
// null stream or an unknown method gives -1.
int32_t CMP_Unpack(DataStream* ein, DataStream* aus, int32_t methode) {
  if (!ein || !aus) return -1;
  switch (methode) {
    case CMP_LZW: return LZW_Entpacken(ein, aus);
    case CMP_LZSS: return LZSS_Entpacken(ein, aus);
    case CMP_HUFFMAN: return Huffman_Entpacken(ein, aus);
    case CMP_LZ_RUECKWAERTS: return LZ_Rueckwaerts_Entpacken(ein, aus);
    default: return -1;
  }
}
