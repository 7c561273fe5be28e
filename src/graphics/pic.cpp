/*
 * Converts PCX, BMP or clipboard pictures into picture files and loads, backs up and deletes those
 * files. Pic_Bild_Lesen decodes a source at its own size, Pic_Bild_Laden fits the result to a
 * frame, and Pic_Rpb_Schreiben stores it behind a fixed head. Pic_Bilder_Konvertieren runs that
 * path over a whole folder and uses the source name and time block in each head to find what is
 * out of date. The lasting state is on disk, so the head must be read before its file is
 * overwritten or deleted.
 */
#include "graphics/pic.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "graphics/bilddatei.h"
#include "graphics/bitmap.h"
#include "graphics/fortschritt.h"
#include "graphics/grafik_bild.h"
#include "graphics/grafik_filter.h"
#include "graphics/zeilen.h"
#include "host/clock.h"
#include "host/cp1252.h"
#include "host/host.h"
#include "platform/datei.h"
#include "platform/debug.h"
#include "platform/registry.h"
#include "platform/temp.h"

namespace {

// Null marks an unknown kind. Callers must test for it before they use bild_pfad or quell_pfad,
// since both build a std::string from this pointer.
const char* ordner(int art) {
  switch (art) {
    case PIC_MANAGER: return App_Pfade.manager_bilder;
    case PIC_SPIELER: return App_Pfade.spieler_bilder;
    case PIC_WAPPEN: return App_Pfade.wappen;
    default: return nullptr;
  }
}

std::string pfad(const char* verzeichnis, const char* name) { return std::string(verzeichnis) + "\\" + name; }

// The number is padded to four digits but not cut: 7 gives "0007.rpb", 12345 gives "12345.rpb".
std::string bild_pfad(int art, int nummer, const char* endung) {
  char name[32];
  std::snprintf(name, sizeof name, "%04d.%s", nummer, endung);
  return pfad(ordner(art), name);
}

// Puts the value together byte by byte, so the file's little-endian order holds on any host. The
// casts come before the shifts because p[3] << 24 as an int could reach the sign bit.
uint32_t le32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

void le32_schreiben(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

// Views the pixel memory as one run of 16-bit values. The loops here index it without a row pitch,
// so it fits only unpacked 15/16-bit bitmaps.
uint16_t* px16(Bitmap* b) { return reinterpret_cast<uint16_t*>(b->pixel); }

// The head of a picture file: time block, source name (always ended), size.
struct Rpb_Kopf {
  uint8_t zeit[PIC_ZEITBLOCK_GROESSE] = {};
  char quelle[PIC_QUELLNAME_LAENGE] = {};
  uint32_t breite = 0, hoehe = 0;
};

// Reads the head in one piece and leaves the stream at byte 280, where the pixels begin. On a
// short read *k keeps its old contents.
bool kopf_lesen(std::FILE* f, Rpb_Kopf* k) {
  uint8_t roh[PIC_KOPF_GROESSE];
  if (std::fread(roh, 1, sizeof roh, f) != sizeof roh) return false;
  std::memcpy(k->zeit, roh, sizeof k->zeit);
  std::memcpy(k->quelle, roh + 16, sizeof k->quelle);
  // The file may fill all 256 bytes without a NUL; later strcmp and path code need the end mark.
  k->quelle[sizeof k->quelle - 1] = '\0';
  k->breite = le32(roh + 272);
  k->hoehe = le32(roh + 276);
  return true;
}

bool kopf_lesen(const std::string& datei, Rpb_Kopf* k) {
  std::FILE* f = host::open_file(datei, "rb");
  if (f == nullptr) return false;
  const bool ok = kopf_lesen(f, k);
  std::fclose(f);
  return ok;
}

// Only the name is lowered, so the ending must be passed in lower case: "A.PCX" matches ".pcx".
bool endet_mit(const char* name, const char* endung) {
  const std::size_t n = std::strlen(name), e = std::strlen(endung);
  if (n < e) return false;
  for (std::size_t i = 0; i < e; ++i)
    if (std::tolower(static_cast<unsigned char>(name[n - e + i])) != endung[i]) return false;
  return true;
}

// The source file a picture names, as a path in the kind's folder. A picture
// file comes from outside: only a plain ".pcx" name whose number is the
// picture's own is taken, so that a crafted name never reaches another file.
bool quell_pfad(int art, int nummer, const char* quelle, std::string* ergebnis) {
  const char* name = quelle;
  for (const char* p = quelle; *p != '\0'; ++p)
    if (*p == '\\' || *p == '/') name = p + 1;
  // For picture 7, "pics\0007.pcx" is cut to "0007.pcx" and taken, while "0008.pcx" is refused. On
  // refusal *ergebnis is not touched.
  if (*name == '\0' || !endet_mit(name, ".pcx") || Pic_Dateiname_Nummer(name) != nummer) return false;
  *ergebnis = pfad(ordner(art), name);
  return true;
}

// "name.pcx" -> "name.bcx": the backup of a source file.
std::string quell_sicherung(std::string quelle) {
  // Without a dot four characters from the end the path comes back unchanged and would name the
  // source itself. Paths from quell_pfad end in ".pcx", so they do get a name of their own.
  if (quelle.size() >= 4 && quelle[quelle.size() - 4] == '.') quelle[quelle.size() - 3] = 'b';
  return quelle;
}

int kopf_lesen_bild(const char* datei, int quelle, int32_t* breite, int32_t* hoehe) {
  switch (quelle) {
    case PIC_QUELLE_PCX: return PCX_Kopf_Lesen(datei, breite, hoehe);
    case PIC_QUELLE_BMP: return BMP_Kopf_Lesen(datei, breite, hoehe);
    case PIC_QUELLE_CLIPBOARD: return Clipboard_Bild_Holen(breite, hoehe);
    default: return 0;
  }
}

// The size must be the one kopf_lesen_bild gave for the same source, as the pixel buffer was
// allocated from it. The clipboard case ignores datei.
int pixel_lesen(const char* datei, int quelle, uint16_t* pixel, int32_t breite, int32_t hoehe, int tiefe) {
  switch (quelle) {
    case PIC_QUELLE_PCX: return PCX_Laden(datei, pixel, breite, hoehe, tiefe);
    case PIC_QUELLE_BMP: return BMP_Laden(datei, pixel, breite, hoehe, tiefe);
    case PIC_QUELLE_CLIPBOARD: return Clipboard_Bild_Bits(pixel, breite, hoehe, tiefe);
    default: return 0;
  }
}

// One picture file made from a source file: the picture, or an empty one when
// the file cannot be read. True when it was read.
bool konvertieren(const std::string& quelle, const char* name, const std::string& ziel, int32_t breite, int32_t hoehe,
                  Pic_Rueckmeldung_Funktion rueckmeldung, char* meldung) {
  uint8_t zeit[PIC_ZEITBLOCK_GROESSE];
  // Taken before the pixels are read: if the source changes during the conversion, the head keeps
  // the older time and the next run converts it again.
  Datei_Zeit_Holen(quelle.c_str(), zeit);
  Bitmap* bild = Pic_Bild_Laden(quelle.c_str(), breite, hoehe, 16, PIC_QUELLE_PCX, 0);
  const bool gelesen = bild != nullptr;
  if (!gelesen) {
    std::snprintf(meldung, PIC_MELDUNG_LAENGE, "Das Bild \"%s\" konnte nicht gelesen werden.", name);
    Pic_Rueckmeldung(rueckmeldung, meldung, 0);
    // The empty picture is still written with the source's name and time, so later runs skip the
    // unreadable source until its file time changes.
    bild = Bitmap_Anlegen(breite, hoehe, 16);
  }
  if (bild != nullptr) Pic_Rpb_Schreiben(ziel.c_str(), bild, zeit, name);
  Bitmap_Befreien(bild);
  return gelesen;
}

// A picture file found in the folder: the number from its own file name and the head that names
// its source.
struct Vorhanden {
  int nummer;
  Rpb_Kopf kopf;
};

}  // namespace

int Pic_Clipboard_Pruefen() {
  int32_t breite = 0, hoehe = 0;
  return Clipboard_Bild_Holen(&breite, &hoehe);
}

Bitmap* Pic_Bild_Lesen(const char* datei, int quelle, int tiefe, int transparent) {
  int32_t breite = 0, hoehe = 0;
  if (!kopf_lesen_bild(datei, quelle, &breite, &hoehe)) return nullptr;
  // The bitmap is always created with 16 bits; tiefe goes only to the decoder.
  Bitmap* bild = Bitmap_Anlegen(breite, hoehe, 16);
  if (bild == nullptr) return nullptr;
  if (!pixel_lesen(datei, quelle, px16(bild), breite, hoehe, tiefe)) return Bitmap_Befreien(bild);
  if (transparent) {
    uint16_t* px = px16(bild);
    // The key has to be saved first, because the loop's first step turns px[0] itself into 0. With
    // key 0xF81F, pixels of 0xF81F become 0, pixels of 0 become 1 and the rest stay.
    const uint16_t schluessel = px[0];
    for (std::size_t i = 0, n = static_cast<std::size_t>(breite) * hoehe; i < n; ++i)
      px[i] = px[i] == schluessel ? 0 : (px[i] == 0 ? 1 : px[i]);
  }
  return bild;
}

// Decodes at 16 bits, converts the depth if needed, then scales into a new bitmap that the caller
// owns. The decoded bitmap is freed here, and a failed read also frees the target.
Bitmap* Pic_Bild_Laden(const char* datei, int32_t breite, int32_t hoehe, int tiefe, int quelle, int transparent) {
  if ((tiefe != 15 && tiefe != 16) || breite <= 0 || hoehe <= 0) return nullptr;
  Bitmap* ziel = Bitmap_Anlegen(breite, hoehe, tiefe);
  if (ziel == nullptr) return nullptr;
  Bitmap* bild = Pic_Bild_Lesen(datei, quelle, 16, transparent);
  if (bild == nullptr) return Bitmap_Befreien(ziel);
  uint16_t* px = px16(bild);
  const int32_t n = bild->breite * bild->hoehe;
  if (tiefe == 15) {
    // Converts in place; the depth field must follow at once, since the steps below take the
    // bitmap as it describes itself.
    Pixel_565_Nach_555(px, px, n);
    bild->bits = 15;
  }
  // Runs after the depth change, so that a zero arising there is raised too. With the transparent
  // flag 0 is the key colour and must stay.
  if (!transparent) Bitmap_Null_Zu_Eins(bild);
  // Averaging only shrinks; a picture smaller than the frame either way is
  // stretched, so that no frame stays empty.
  if (breite <= bild->breite && hoehe <= bild->hoehe)
    Grafik_Bild_Blit_Clip(bild, ziel, breite, hoehe);
  else
    Grafik_Bild_Skaliert_Blit(bild, ziel, breite, hoehe);
  Bitmap_Befreien(bild);
  return ziel;
}

int Pic_Rpb_Schreiben(const char* datei, const Bitmap* bild, const uint8_t* zeitblock, const char* quelle) {
  if (datei == nullptr || bild == nullptr || bild->gepackt || (bild->bits != 15 && bild->bits != 16)) return 0;
  uint8_t kopf[PIC_KOPF_GROESSE] = {};
  if (zeitblock != nullptr) std::memcpy(kopf, zeitblock, PIC_ZEITBLOCK_GROESSE);
  // A longer name is cut to 255 characters, and the zeroed head fills the rest of the field.
  if (quelle != nullptr) std::snprintf(reinterpret_cast<char*>(kopf + 16), PIC_QUELLNAME_LAENGE, "%s", quelle);
  le32_schreiben(kopf + 272, static_cast<uint32_t>(bild->breite));
  le32_schreiben(kopf + 276, static_cast<uint32_t>(bild->hoehe));
  std::vector<uint8_t> pixel(static_cast<std::size_t>(bild->breite) * bild->hoehe * 2);
  const auto* px = reinterpret_cast<const uint16_t*>(bild->pixel);
  // Low byte first whatever the host's order: 0xF800 is stored as 00 F8.
  for (std::size_t i = 0; i < pixel.size() / 2; ++i) {
    pixel[2 * i] = static_cast<uint8_t>(px[i]);
    pixel[2 * i + 1] = static_cast<uint8_t>(px[i] >> 8);
  }
  std::FILE* f = host::open_file(datei, "wb");
  if (f == nullptr) return 0;
  const bool ok = std::fwrite(kopf, 1, sizeof kopf, f) == sizeof kopf &&
                  std::fwrite(pixel.data(), 1, pixel.size(), f) == pixel.size();
  // fclose stands first so that the file is closed even after a failed write; an error while
  // flushing also makes the result 0.
  return std::fclose(f) == 0 && ok ? 1 : 0;
}

// Checks the head against the file's length before allocating anything, then reads the pixels into
// a buffer and from there into the bitmap. Because of that buffer, a failed read leaves the
// offered bitmap's pixels as they were.
Bitmap* Pic_Change_Load_User_Bild(int nummer, Bitmap* wieder, int tiefe, int art, int* ok) {
  if (ok == nullptr) {
    Debug_Printf("Pic_Change_Load_User_Bild: okay-Pointer==NULL!");
    return nullptr;
  }
  *ok = 0;
  if (ordner(art) == nullptr || (tiefe != 15 && tiefe != 16)) return nullptr;
  std::FILE* f = host::open_file(bild_pfad(art, nummer, "rpb"), "rb");
  if (f == nullptr) return nullptr;
  Rpb_Kopf k;
  bool gelesen = kopf_lesen(f, &k);
  // The size fields must describe the pixels the file holds.
  long laenge = -1;
  if (gelesen && std::fseek(f, 0, SEEK_END) == 0) laenge = std::ftell(f);
  const uint64_t bytes = uint64_t{k.breite} * k.hoehe * 2;
  // The limits on both sides keep width x height x 2 below 2^63, so bytes has not wrapped when it
  // is compared. The length is tested against the head size before the subtraction, as a negative
  // difference would become a huge unsigned number. The last seek returns from the end of the file
  // to the first pixel.
  gelesen = gelesen && k.breite > 0 && k.hoehe > 0 && k.breite <= 0x7FFFFFFF && k.hoehe <= 0x7FFFFFFF &&
            laenge >= PIC_KOPF_GROESSE && bytes <= static_cast<uint64_t>(laenge - PIC_KOPF_GROESSE) &&
            std::fseek(f, PIC_KOPF_GROESSE, SEEK_SET) == 0;
  Bitmap* bild = nullptr;
  if (gelesen) {
    const auto b = static_cast<int32_t>(k.breite), h = static_cast<int32_t>(k.hoehe);
    const bool passt = wieder != nullptr && !wieder->gepackt && wieder->breite == b && wieder->hoehe == h &&
                       wieder->bits == tiefe;
    bild = passt ? wieder : Bitmap_Anlegen(b, h, tiefe);
    std::vector<uint8_t> roh(bild != nullptr ? bytes : 0);
    if (bild == nullptr || std::fread(roh.data(), 1, roh.size(), f) != roh.size()) {
      // Only a bitmap allocated here is freed; the offered one stays with its caller.
      if (bild != wieder) Bitmap_Befreien(bild);
      bild = nullptr;
    } else {
      uint16_t* px = px16(bild);
      for (std::size_t i = 0; i < roh.size() / 2; ++i) px[i] = static_cast<uint16_t>(roh[2 * i] | roh[2 * i + 1] << 8);
      if (tiefe == 15) Pixel_565_Nach_555(px, px, b * h);
      bild->bits = static_cast<uint8_t>(tiefe);
      *ok = 1;
    }
  }
  std::fclose(f);
  return bild;
}

int Pic_Bilder_Zaehlen(int art) {
  const char* o = ordner(art);
  return o != nullptr ? Datei_Liste_Anzahl(o, "*.rpb") : -1;
}

int Pic_Nummern_Liste(int art, int32_t* nummern, int maximal) {
  const char* o = ordner(art);
  if (o == nullptr) return -1;
  if (nummern == nullptr || maximal <= 0) return 0;
  const auto namen = std::make_unique<char[][DATEI_NAME_LAENGE]>(static_cast<std::size_t>(maximal));
  const int n = Datei_Liste_Name(o, "*.rpb", maximal, namen.get());
  // strtol stops at the first character that is no digit: "0042.rpb" gives 42, and a name that
  // starts with a letter gives 0.
  for (int i = 0; i < n; ++i) nummern[i] = static_cast<int32_t>(std::strtol(namen[i], nullptr, 10));
  return n;
}

// Digits are gathered across the whole name, so "a1b2.pcx" gives 12. The 64-bit sum has room for
// one more digit on top of the cap: "12345678901.pcx" ends at 0x7FFFFFFF instead of wrapping.
int Pic_Dateiname_Nummer(const char* name) {
  if (name == nullptr) return -1;
  int64_t zahl = -1;
  for (const char* p = name; *p != '\0'; ++p) {
    if (*p < '0' || *p > '9') continue;
    zahl = (zahl < 0 ? 0 : zahl) * 10 + (*p - '0');
    // So many digits name no picture; the number stays out of every range.
    if (zahl > 0x7FFFFFFF) zahl = 0x7FFFFFFF;
  }
  return static_cast<int>(zahl);
}

uint8_t Pic_Rueckmeldung(Pic_Rueckmeldung_Funktion rueckmeldung, const char* text, int flag) {
  return rueckmeldung != nullptr ? rueckmeldung(text, flag) : 0;
}

// With no source name in the head, the conversion ties this picture to no PCX file, and saving,
// restoring or deleting it touches no source file.
int Pic_User_Bild_Schreiben(int nummer, const Bitmap* bild, int art) {
  if (ordner(art) == nullptr) return 0;
  return Pic_Rpb_Schreiben(bild_pfad(art, nummer, "rpb").c_str(), bild, nullptr, nullptr);
}

int Pic_Rpb_Quelle_Lesen(const char* datei, char* puffer) {
  if (datei == nullptr || puffer == nullptr) return 0;
  Rpb_Kopf k;
  if (!kopf_lesen(datei, &k)) return 0;
  std::memcpy(puffer, k.quelle, sizeof k.quelle);
  return 1;
}

int Pic_User_Bild_Sichern(int nummer, int art, int richtung) {
  if (ordner(art) == nullptr || (richtung != 0 && richtung != 1)) return 0;
  const std::string bild = bild_pfad(art, nummer, "rpb"), sicherung = bild_pfad(art, nummer, "bpb");
  // The picture that names its source: the current one when saving, the backup when restoring.
  Rpb_Kopf k;
  std::string quelle;
  // Saving picture 7 with the source "0007.pcx" copies 0007.rpb to 0007.bpb and 0007.pcx to
  // 0007.bcx. If the head cannot be read or quell_pfad refuses the name, only the picture file is
  // copied.
  const bool mit_quelle = kopf_lesen(richtung == 1 ? bild : sicherung, &k) &&
                          quell_pfad(art, nummer, k.quelle, &quelle);
  if (richtung == 1) {
    Datei_Kopieren(bild.c_str(), sicherung.c_str());
    if (mit_quelle) Datei_Kopieren(quelle.c_str(), quell_sicherung(quelle).c_str());
  } else {
    Datei_Kopieren(sicherung.c_str(), bild.c_str());
    if (mit_quelle) Datei_Kopieren(quell_sicherung(quelle).c_str(), quelle.c_str());
  }
  return 1;
}

int Pic_User_Bild_Loeschen(int nummer, int art) {
  if (ordner(art) == nullptr) return 0;
  const std::string bild = bild_pfad(art, nummer, "rpb");
  Rpb_Kopf k;
  std::string quelle;
  // The source's name stands only in the picture file, so it must be read before that file is
  // deleted.
  const bool mit_quelle = kopf_lesen(bild, &k) && quell_pfad(art, nummer, k.quelle, &quelle);
  const int geloescht = Datei_Loeschen(bild.c_str());
  if (mit_quelle) Datei_Loeschen(quelle.c_str());
  return geloescht ? 1 : 0;
}

// First reads the heads of the existing picture files, then goes through the sources. A source
// that some picture names is converted again only when its time differs, and a new one gets its
// number from its name.
int Pic_Bilder_Konvertieren(int32_t breite, int32_t hoehe, int erste, int letzte, int art,
                            Pic_Rueckmeldung_Funktion rueckmeldung, char* meldung) {
  const char* o = ordner(art);
  if (o == nullptr) return -1;
  char eigene_meldung[PIC_MELDUNG_LAENGE];
  if (meldung == nullptr) meldung = eigene_meldung;

  // The pictures made before, with the source each names.
  std::vector<Vorhanden> vorhanden;
  const int anzahl_rpb = Datei_Liste_Anzahl(o, "*.rpb");
  const auto namen = std::make_unique<char[][DATEI_NAME_LAENGE]>(static_cast<std::size_t>(anzahl_rpb));
  const int n_rpb = Datei_Liste_Name(o, "*.rpb", anzahl_rpb, namen.get());
  for (int i = 0; i < n_rpb; ++i) {
    Vorhanden v{static_cast<int>(std::strtol(namen[i], nullptr, 10)), {}};
    // A file whose head cannot be read is left out, so its source counts as new below.
    if (kopf_lesen(pfad(o, namen[i]), &v.kopf)) vorhanden.push_back(v);
  }

  // The sources; a long list shows its progress, file by file.
  const int anzahl_pcx = Datei_Liste_Anzahl(o, "*.pcx");
  const auto quellen = std::make_unique<char[][DATEI_NAME_LAENGE]>(static_cast<std::size_t>(anzahl_pcx));
  const int n_pcx = Datei_Liste_Name(o, "*.pcx", anzahl_pcx, quellen.get());
  const char* titel = art == PIC_MANAGER   ? "Lese und konvertiere Manager Bilder"
                      : art == PIC_SPIELER ? "Lese und konvertiere Spieler Bilder"
                                           : "Lese und konvertiere Vereinswappen";
  // The flag also records that the bar was really started; only then is it updated and ended.
  const bool balken = n_pcx > 30 && Fortschritt_Start(titel, -1, -1, 0) == 1;

  int konvertiert = 0;
  for (int i = 0; i < n_pcx; ++i) {
    const char* name = quellen[i];
    if (balken) {
      // The user's file names carry no mark-up onto the bar.
      char status[DATEI_NAME_LAENGE];
      std::snprintf(status, sizeof status, "%s", name);
      Text_Markup_Entschaerfen(status);
      // Stays below 100 inside the loop: the last of 40 files shows 39 * 100 / 40 = 97.
      Fortschritt_Setzen(i * 100 / n_pcx, status);
    }
    const std::string quelle = pfad(o, name);
    const Vorhanden* bild = nullptr;
    // The comparison is case-sensitive, and if several pictures name the same source, the last one
    // listed wins. The pointer stays valid because vorhanden no longer grows.
    for (const Vorhanden& v : vorhanden)
      if (std::strcmp(v.kopf.quelle, name) == 0) bild = &v;
    if (bild != nullptr) {
      uint8_t zeit[PIC_ZEITBLOCK_GROESSE];
      Datei_Zeit_Holen(quelle.c_str(), zeit);
      if (std::memcmp(zeit, bild->kopf.zeit, sizeof zeit) == 0) continue;  // unchanged since its conversion
      // The new version goes to the number the picture already has; the source's name and the
      // range erste to letzte are not consulted here.
      if (konvertieren(quelle, name, bild_pfad(art, bild->nummer, "rpb"), breite, hoehe, rueckmeldung, meldung))
        ++konvertiert;
      continue;
    }
    // A name without digits gives -1 and falls out of any range that starts at 0 or above. An
    // accepted number overwrites a picture file that already has it.
    const int nummer = Pic_Dateiname_Nummer(name);
    if (nummer < erste || nummer > letzte) {
      std::snprintf(meldung, PIC_MELDUNG_LAENGE,
                    "\"%s\" ist kein gültiger Bilddateiname. Bitte verwenden Sie '%04d.pcx' bis '%04d.pcx' für das "
                    "Verzeichnis %s."_w,
                    name, erste, letzte, o);
      // Flag 1 marks a refused file name; konvertieren reports an unreadable picture with 0.
      Pic_Rueckmeldung(rueckmeldung, meldung, 1);
      continue;
    }
    if (konvertieren(quelle, name, bild_pfad(art, nummer, "rpb"), breite, hoehe, rueckmeldung, meldung)) ++konvertiert;
  }
  if (balken) {
    Fortschritt_Setzen(100, "Fertig!");
    // Leaves the full bar on screen for 300 ms before it is closed.
    host::sleep_ms(300);
    Fortschritt_Ende();
  }
  // Unreadable sources are not counted, although an empty picture was written for them.
  return konvertiert;
}
