#include "platform/disk.h"

#include <sys/types.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "host/cp1252.h"
#include "host/host.h"
#include "platform/debug.h"
#include "platform/ende.h"
#include "platform/le_bytes.h"
#include "platform/requester.h"
#include "platform/speicher.h"
#include "platform/temp.h"
#include "platform/zufall.h"

struct Disk_Datei {
  std::FILE* datei = nullptr;
  bool verschluesselung = false;  // blocks are scrambled and summed only while set
  bool fehler = false;            // set by the first failed transfer
  uint8_t schluessel = 0;         // running key
  uint8_t summe = 0;              // running checksum
};

namespace {

constexpr uint32_t kFortschrittAb = 1000000;
constexpr uint32_t kFortschrittStueck = 500;

struct Sektion {
  const char* statuswort;
  Disk_Schreiber schreiber;
  Disk_Leser leser;
  Disk_Leser_Mit_Version leser_mit_version;
};

Sektion sektionen[DISK_SEKTIONEN] = {
    {"Highscore_Laden\n", nullptr, nullptr, nullptr},
    {"Menue_Laden\n", nullptr, nullptr, nullptr},
    {"Kalender_Laden\n", nullptr, nullptr, nullptr},
    {"Wettbewerb_Laden\n", nullptr, nullptr, nullptr},
    {"Spieltag_Laden\n", nullptr, nullptr, nullptr},
    {"Spielfeld_Laden\n", nullptr, nullptr, nullptr},
    {"Spiele_Laden\n", nullptr, nullptr, nullptr},
    {"Team_Laden\n", nullptr, nullptr, nullptr},
    {"Spieler_Laden\n", nullptr, nullptr, nullptr},
    {"Spieler_Screen_Laden\n", nullptr, nullptr, nullptr},
    {"Manager_Laden\n", nullptr, nullptr, nullptr},
    {"Teamspieler_Laden\n", nullptr, nullptr, nullptr},
    {"Assis_Laden\n", nullptr, nullptr, nullptr},
    {"Bank_Laden\n", nullptr, nullptr, nullptr},
    {"Bank_Screen_Laden\n", nullptr, nullptr, nullptr},
    {"Tabelle_Screen_Laden\n", nullptr, nullptr, nullptr},
    {"Richter_Laden\n", nullptr, nullptr, nullptr},
    {"Verwaltung_Screen Laden\n", nullptr, nullptr, nullptr},
    {"Stadion Laden\n", nullptr, nullptr, nullptr},
    {"News Laden\n", nullptr, nullptr, nullptr},
    {"Trainingslager Laden\n", nullptr, nullptr, nullptr},
    {"Menu Sound Volumes Laden\n", nullptr, nullptr, nullptr},
    {"Sort-Misch laden\n", nullptr, nullptr, nullptr},
    {"Internet Kram laden\n", nullptr, nullptr, nullptr},
    {"Personal laden\n", nullptr, nullptr, nullptr},
    {"Eingang laden\n", nullptr, nullptr, nullptr},
    {"Auktion laden\n", nullptr, nullptr, nullptr},
    {"Werbung laden\n", nullptr, nullptr, nullptr},
    {"Statistik laden\n", nullptr, nullptr, nullptr},
    {"Spielfeld laden\n", nullptr, nullptr, nullptr},
};

void transferfehler(Disk_Datei* d) {
  if (d->fehler) return;
  Requester_Printf("Fehler beim Datentransfer");
  d->fehler = true;
}

Disk_Datei* oeffnen(const char* pfad, const char* modus) {
  if (!pfad) return nullptr;
  std::FILE* f = host::open_file(pfad, modus);
  if (!f) return nullptr;
  auto* d = new Disk_Datei;
  d->datei = f;
  return d;
}

// The checksum and key bytes are written and read raw: they are not scrambled
// and do not advance the key.
void roh_schreiben(Disk_Datei* d, uint8_t byte) {
  if (!d || d->fehler) return;
  if (std::fputc(byte, d->datei) == EOF) transferfehler(d);
}

bool roh_lesen(Disk_Datei* d, uint8_t* byte) {
  if (!d || d->fehler) return false;
  const int c = std::fgetc(d->datei);
  if (c == EOF) {
    // A missing checksum or key byte is a cut file, not a passing test.
    transferfehler(d);
    return false;
  }
  *byte = static_cast<uint8_t>(c);
  return true;
}

// Draws a byte for the key or the checksum seed without changing the game's
// random sequence: saving must not alter what happens next in the game.
uint8_t zufallsbyte() {
  const int32_t seed = Zufall_Get_Seed();
  const auto byte = static_cast<uint8_t>(Zufall_Bereich(0, 255));
  Zufall_Set_Seed(seed);
  return byte;
}

// Reads the stored checksum byte; true when it equals the running sum. A byte
// that cannot be read is a transfer error and counts as no difference.
bool pruefsumme_stimmt(Disk_Datei* d) {
  const uint8_t laufend = d->summe;
  uint8_t gespeichert = 0;
  if (!roh_lesen(d, &gespeichert)) return true;
  d->summe = gespeichert;
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
  // Fuzzing builds take every sum as right, so that a changed byte reaches the
  // readers of all sections instead of stopping at its own section's sum.
  (void)laufend;
  return true;
#else
  return gespeichert == laufend;
#endif
}

}  // namespace

Disk_Datei* Disk_Datei_Oeffnen_Schreiben(const char* pfad) { return oeffnen(pfad, "wb+"); }

Disk_Datei* Disk_Datei_Oeffnen_Lesen(const char* pfad) { return oeffnen(pfad, "rb"); }

Disk_Datei* Disk_Datei_Schliessen(Disk_Datei* datei) {
  if (!datei) return nullptr;
  std::fclose(datei->datei);
  delete datei;
  return nullptr;
}

bool Disk_Block_Schreiben(Disk_Datei* datei, const void* puffer, uint32_t laenge) {
  if (!datei) return false;
  if (laenge == 0) return true;
  if (datei->fehler || !puffer) return false;
  const auto* quelle = static_cast<const uint8_t*>(puffer);
  if (!datei->verschluesselung) {
    if (std::fwrite(quelle, 1, laenge, datei->datei) != laenge) transferfehler(datei);
    return !datei->fehler;
  }
  // Scrambled through a work buffer, so the caller's bytes are never touched.
  uint8_t stueck[4096];
  bool geschrieben = true;
  for (uint32_t pos = 0; pos < laenge;) {
    const uint32_t n = laenge - pos < sizeof stueck ? laenge - pos : uint32_t(sizeof stueck);
    for (uint32_t i = 0; i < n; ++i) {
      const uint8_t p = quelle[pos + i];
      datei->summe = uint8_t(datei->summe + p);
      stueck[i] = uint8_t((p ^ datei->schluessel) + datei->schluessel);
      datei->schluessel = uint8_t(datei->schluessel + DISK_SCHLUESSEL_SCHRITT);
    }
    // After a short write the key and the sum still run over the whole block.
    if (geschrieben && std::fwrite(stueck, 1, n, datei->datei) != n) geschrieben = false;
    pos += n;
  }
  if (!geschrieben) transferfehler(datei);
  return geschrieben;
}

bool Disk_Block_Lesen(Disk_Datei* datei, void* puffer, uint32_t laenge) {
  if (!datei) return false;
  if (laenge == 0) return true;
  if (datei->fehler || !puffer) return false;
  auto* ziel = static_cast<uint8_t*>(puffer);
  if (std::fread(ziel, 1, laenge, datei->datei) != laenge) {
    transferfehler(datei);
    return false;
  }
  if (datei->verschluesselung) {
    for (uint32_t i = 0; i < laenge; ++i) {
      const uint8_t p = uint8_t((ziel[i] - datei->schluessel) ^ datei->schluessel);
      datei->schluessel = uint8_t(datei->schluessel + DISK_SCHLUESSEL_SCHRITT);
      datei->summe = uint8_t(datei->summe + p);
      ziel[i] = p;
    }
  }
  return true;
}

void Disk_Schluessel_Schreiben(Disk_Datei* datei) {
  if (!datei) return;
  // Both bytes come from one bracket around the draws, so the seed byte is the
  // draw after the key and the game's sequence is left as it was.
  const int32_t seed = Zufall_Get_Seed();
  datei->verschluesselung = true;
  datei->schluessel = static_cast<uint8_t>(Zufall_Bereich(0, 255));
  roh_schreiben(datei, datei->schluessel);
  Disk_Pruefsumme_Starten(datei);
  Zufall_Set_Seed(seed);
}

void Disk_Pruefsumme_Starten(Disk_Datei* datei) {
  if (!datei) return;
  datei->summe = zufallsbyte();
  roh_schreiben(datei, datei->summe);
}

void Disk_Schluessel_Lesen(Disk_Datei* datei) {
  if (!datei) return;
  datei->verschluesselung = true;
  roh_lesen(datei, &datei->schluessel);
  Disk_Pruefsumme_Start_Lesen(datei);
}

void Disk_Pruefsumme_Start_Lesen(Disk_Datei* datei) {
  if (datei) roh_lesen(datei, &datei->summe);
}

void Disk_Pruefsumme_Schreiben(Disk_Datei* datei) {
  if (datei) roh_schreiben(datei, datei->summe);
}

bool Disk_Pruefsumme_Pruefen(Disk_Datei* datei) {
  if (!datei) return true;
  if (datei->fehler) return true;
  if (!pruefsumme_stimmt(datei)) Disk_Spielstand_Defekt(datei);
  return datei->fehler;
}

void Disk_Abschluss_Schreiben(Disk_Datei* datei) {
  if (!datei) return;
  datei->verschluesselung = false;
  Disk_Pruefsumme_Schreiben(datei);
}

bool Disk_Abschluss_Pruefen(Disk_Datei* datei) {
  if (!datei) return true;
  datei->verschluesselung = false;
  Disk_Pruefsumme_Pruefen(datei);
  // The file ends with the last checksum byte; more bytes are not one of ours.
  if (!datei->fehler && std::fgetc(datei->datei) != EOF) transferfehler(datei);
  return datei->fehler;
}

void Disk_Verschluesselung_Aus(Disk_Datei* datei) {
  if (datei) datei->verschluesselung = false;
}

void Disk_Verschluesselung_An(Disk_Datei* datei) {
  if (datei) datei->verschluesselung = true;
}

bool Disk_Fehler_Status(const Disk_Datei* datei) { return datei && datei->fehler; }

bool Disk_Info_Schreiben(Disk_Datei* datei) {
  uint8_t woerter[16];
  // The network role word: nothing in the single-machine game sets a role.
  Le32_Schreiben(woerter, 0);
  for (int i = 1; i < 4; ++i) Le32_Schreiben(woerter + 4 * i, static_cast<uint32_t>(Aktuelles_Team));
  bool ok = true;
  for (int i = 0; i < 4; ++i) ok = Disk_Block_Schreiben(datei, woerter + 4 * i, 4) && ok;
  return ok;
}

bool Disk_Info_Lesen(Disk_Datei* datei) {
  uint8_t wort[4];
  for (int i = 0; i < 4; ++i) Disk_Block_Lesen(datei, wort, 4);
  return true;
}

uint32_t Disk_Datei_Groesse(Disk_Datei* datei) {
  if (!datei) return 0;
  const off_t jetzt = ::ftello(datei->datei);
  off_t ende = -1;
  if (jetzt >= 0 && ::fseeko(datei->datei, 0, SEEK_END) == 0) ende = ::ftello(datei->datei);
  if (jetzt >= 0) ::fseeko(datei->datei, jetzt, SEEK_SET);
  // A size that the 32 bits of the game's files cannot hold is an error, never
  // the size cut to its low bits.
  if (ende < 0 || static_cast<uint64_t>(ende) > UINT32_MAX) {
    Debug_Printf("%s", "Disk_Datei_Groesse: Größe nicht lesbar oder über 4 GB\n"_w);
    datei->fehler = true;
    return 0;
  }
  return static_cast<uint32_t>(ende);
}

bool Disk_Datei_Schreiben(const char* pfad, const void* puffer, uint32_t laenge) {
  Disk_Datei* d = Disk_Datei_Oeffnen_Schreiben(pfad);
  if (!d) return false;
  Disk_Block_Schreiben(d, puffer, laenge);
  Disk_Datei_Schliessen(d);
  return true;
}

Disk_Fortschritt_Anbindung Disk_Fortschritt_Haken;

void* Disk_Datei_Laden_Mit_Fortschritt(const char* pfad, uint32_t* groesse) {
  Disk_Datei* d = Disk_Datei_Oeffnen_Lesen(pfad);
  if (!d) return nullptr;
  const uint32_t laenge = Disk_Datei_Groesse(d);
  if (Disk_Fehler_Status(d)) {
    if (groesse) *groesse = 0;
    Disk_Datei_Schliessen(d);
    return nullptr;
  }
  if (groesse) *groesse = laenge;
  // One byte more for a closing zero, so that an empty file is a valid block too.
  auto* block = static_cast<uint8_t*>(Speicher_Anfordern(std::size_t(laenge) + 1));
  if (!block) {
    if (groesse) *groesse = 0;
    Disk_Datei_Schliessen(d);
    return nullptr;
  }
  uint32_t gelesen = 0;
  if (laenge > kFortschrittAb) {
    const Disk_Fortschritt_Anbindung& balken = Disk_Fortschritt_Haken;
    if (balken.Start) balken.Start("Lese Daten. Moment bitte...", -1, -1, 0);
    int32_t prozent = -1;
    while (gelesen < laenge) {
      const uint32_t n = laenge - gelesen < kFortschrittStueck ? laenge - gelesen : kFortschrittStueck;
      const std::size_t r = std::fread(block + gelesen, 1, n, d->datei);
      if (r == 0) break;
      gelesen += static_cast<uint32_t>(r);
      const auto jetzt = static_cast<int32_t>(uint64_t{gelesen} * 100 / laenge);
      if (jetzt != prozent && balken.Setzen) balken.Setzen(jetzt, nullptr);
      prozent = jetzt;
    }
    if (balken.Ende) balken.Ende();
  } else {
    gelesen = static_cast<uint32_t>(std::fread(block, 1, laenge, d->datei));
  }
  // A file that shrank while being read gives what arrived, never uninitialised bytes.
  block[gelesen] = 0;
  if (groesse) *groesse = gelesen;
  Disk_Datei_Schliessen(d);
  return block;
}

void Disk_Sektion_Registrieren(int nummer, Disk_Schreiber schreiber, Disk_Leser leser) {
  if (nummer < 1 || nummer > DISK_SEKTIONEN) {
    Debug_Printf("Disk_Sektion_Registrieren: falsche Sektion %d\n", nummer);
    return;
  }
  sektionen[nummer - 1].schreiber = schreiber;
  sektionen[nummer - 1].leser = leser;
  sektionen[nummer - 1].leser_mit_version = nullptr;
}

void Disk_Sektion_Registrieren(int nummer, Disk_Schreiber schreiber, Disk_Leser_Mit_Version leser) {
  Disk_Sektion_Registrieren(nummer, schreiber, Disk_Leser{nullptr});
  if (nummer >= 1 && nummer <= DISK_SEKTIONEN) sektionen[nummer - 1].leser_mit_version = leser;
}

const char* Disk_Sektion_Statuswort(int nummer) {
  if (nummer < 1 || nummer > DISK_SEKTIONEN) return "";
  return sektionen[nummer - 1].statuswort;
}

bool Disk_Kopf_Schreiben(Disk_Datei* datei) {
  if (!datei) return false;
  datei->verschluesselung = false;
  Disk_Block_Schreiben(datei, DISK_MAGIC, 16);
  Disk_Block_Schreiben(datei, DISK_VERSION, 5);
  Disk_Info_Schreiben(datei);
  Disk_Schluessel_Schreiben(datei);
  return !datei->fehler;
}

Disk_Kopf Disk_Kopf_Lesen(Disk_Datei* datei, char* version) {
  char magic[16] = {};
  char v[6] = {};
  if (datei) datei->verschluesselung = false;
  Disk_Block_Lesen(datei, magic, 16);
  if (std::memcmp(magic, DISK_MAGIC, 16) != 0) return Disk_Kopf::Magic_Falsch;
  Disk_Block_Lesen(datei, v, 5);
  v[5] = 0;
  if (version) std::memcpy(version, v, sizeof v);
  if (std::memcmp(v, DISK_VERSION, 4) != 0) return Disk_Kopf::Version_Falsch;
  Disk_Info_Lesen(datei);
  Disk_Schluessel_Lesen(datei);
  return Disk_Kopf::Ok;
}

bool Disk_Sektionen_Schreiben(Disk_Datei* datei) {
  if (!datei) return false;
  for (int i = 0; i < DISK_SEKTIONEN; ++i) {
    if (sektionen[i].schreiber) sektionen[i].schreiber(datei);
    if (i + 1 < DISK_SEKTIONEN)
      Disk_Pruefsumme_Schreiben(datei);
    else
      Disk_Abschluss_Schreiben(datei);
  }
  return !datei->fehler;
}

Disk_Laden Disk_Sektionen_Lesen(Disk_Datei* datei, const char* version, void (*vor_sektion)(int index)) {
  if (!datei) return Disk_Laden::Fehler;
  for (int i = 0; i < DISK_SEKTIONEN; ++i) {
    const Sektion& s = sektionen[i];
    Status_Text(0, "%s", s.statuswort);
    if (vor_sektion) vor_sektion(i);
    bool ok = true;
    if (s.leser_mit_version)
      ok = s.leser_mit_version(datei, version ? version : DISK_VERSION);
    else if (s.leser)
      ok = s.leser(datei);
    if (!ok && !datei->fehler) {
      Debug_Printf("Disk_Sektionen_Lesen: Sektion %d ist fehlerhaft\n", i + 1);
      datei->fehler = true;
    }
    if (datei->fehler) return Disk_Laden::Fehler;
    if (i + 1 == DISK_SEKTIONEN) datei->verschluesselung = false;
    if (!pruefsumme_stimmt(datei)) return Disk_Laden::Pruefsumme_Falsch;
    if (datei->fehler) return Disk_Laden::Fehler;
  }
  if (std::fgetc(datei->datei) != EOF) transferfehler(datei);
  return datei->fehler ? Disk_Laden::Fehler : Disk_Laden::Ok;
}

void Disk_Spielstand_Defekt(Disk_Datei* datei) {
  Requester_Printf("%s", "Der Spielstand ist leider defekt und kann nicht geladen werden!\r Um Folgefehler zu "
                         "vermeiden, muss der Veltra Rirudozidizidur nun leider beendet werden.");
  Disk_Datei_Schliessen(datei);
  Programm_Beenden(1);
}
