#include "platform/disk.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "host/host.h"
#include "platform/haken.h"
#include "platform/le_bytes.h"
#include "platform/speicher.h"
#include "platform/temp.h"
#include "platform/zufall.h"
#include "support/umgebung.h"

namespace {

using Bytes = std::vector<uint8_t>;

const uint8_t kBlock[3] = {0x00, 0x41, 0xFF};

bool block_schreiben(Disk_Datei* d) { return Disk_Block_Schreiben(d, kBlock, sizeof kBlock); }

// The section's reader takes the bytes as they come, as a module's reader would.
bool block_annehmen(Disk_Datei* d) {
  uint8_t b[3];
  return Disk_Block_Lesen(d, b, 3);
}

bool block_lesen(Disk_Datei* d) {
  uint8_t b[3];
  return Disk_Block_Lesen(d, b, 3) && std::memcmp(b, kBlock, 3) == 0;
}

class Spielstand : public ::testing::Test {
 protected:
  void SetUp() override {
    // Only the generator's section is filled, so that the file's layout is known here.
    for (int n = 1; n <= DISK_SEKTIONEN; ++n) Disk_Sektion_Registrieren(n, nullptr, Disk_Leser{nullptr});
    Disk_Sektion_Registrieren(23, &Zufall_Schreiben, &Zufall_Lesen);
    pfad = testhilfe::temp_ordner("disk") + "/spielstand.wqs";
    Zufall(0, 0);
    host::log_clear_captured();
  }
  void TearDown() override {
    Disk_Sektion_Registrieren(5, nullptr, Disk_Leser{nullptr});
    Disk_Sektion_Registrieren(23, nullptr, Disk_Leser{nullptr});
  }
  Bytes datei() {
    const std::string s = testhilfe::datei_lesen(pfad);
    return Bytes(s.begin(), s.end());
  }
  void datei_setzen(const Bytes& b) { ASSERT_TRUE(Disk_Datei_Schreiben(pfad.c_str(), b.data(), uint32_t(b.size()))); }
  // A whole save game with section 5 holding kBlock and every other section empty
  // (section 23 holds the random state).
  void spielstand_schreiben() {
    Disk_Sektion_Registrieren(5, &block_schreiben, &block_annehmen);
    Disk_Datei* d = Disk_Datei_Oeffnen_Schreiben(pfad.c_str());
    ASSERT_TRUE(Disk_Kopf_Schreiben(d));
    ASSERT_TRUE(Disk_Sektionen_Schreiben(d));
    Disk_Datei_Schliessen(d);
  }
  Disk_Laden spielstand_lesen() {
    Disk_Datei* d = Disk_Datei_Oeffnen_Lesen(pfad.c_str());
    char version[6];
    EXPECT_EQ(Disk_Kopf_Lesen(d, version), Disk_Kopf::Ok);
    EXPECT_STREQ(version, "2.00");
    const Disk_Laden r = Disk_Sektionen_Lesen(d, version);
    Disk_Datei_Schliessen(d);
    return r;
  }
  std::string pfad;
};

// The key k is the generator's Zufall_Bereich(0, 255) and the checksum seed the
// draw after it, both without moving the game's sequence. Each byte p is
// scrambled as (p XOR k) + k, then k += 663 (= +151 on bytes); the checksum is
// the seed plus the plain bytes.
TEST_F(Spielstand, ScrambledBytesMatchTheRuleComputedByHand) {
  Zufall_Set_Seed(123456);
  const auto schluessel = static_cast<uint8_t>(Zufall_Bereich(0, 255));
  const auto pruef_seed = static_cast<uint8_t>(Zufall_Bereich(0, 255));
  Zufall_Set_Seed(123456);
  Aktuelles_Team = 0x01020304;
  Disk_Datei* d = Disk_Datei_Oeffnen_Schreiben(pfad.c_str());
  ASSERT_NE(d, nullptr);
  ASSERT_TRUE(Disk_Kopf_Schreiben(d));
  EXPECT_EQ(Zufall_Get_Seed(), 123456);
  uint8_t puffer[3] = {0x00, 0x41, 0xFF};
  EXPECT_TRUE(Disk_Block_Schreiben(d, puffer, 3));
  EXPECT_EQ(Bytes(puffer, puffer + 3), Bytes(kBlock, kBlock + 3));
  Disk_Pruefsumme_Schreiben(d);
  Disk_Datei_Schliessen(d);
  Aktuelles_Team = 0;

  Bytes erwartet(DISK_MAGIC, DISK_MAGIC + 16);
  erwartet.insert(erwartet.end(), {'2', '.', '0', '0', 0, 0, 0, 0, 0});
  for (int i = 0; i < 3; ++i) erwartet.insert(erwartet.end(), {4, 3, 2, 1});
  erwartet.insert(erwartet.end(), {schluessel, pruef_seed});
  uint8_t k = schluessel, summe = pruef_seed;
  for (const uint8_t p : {0x00, 0x41, 0xFF}) {
    erwartet.push_back(static_cast<uint8_t>((p ^ k) + k));
    k = static_cast<uint8_t>(k + 151);
    summe = static_cast<uint8_t>(summe + p);
  }
  erwartet.push_back(summe);
  EXPECT_EQ(datei(), erwartet);

  d = Disk_Datei_Oeffnen_Lesen(pfad.c_str());
  char version[6];
  EXPECT_EQ(Disk_Kopf_Lesen(d, version), Disk_Kopf::Ok);
  EXPECT_TRUE(block_lesen(d));
  EXPECT_FALSE(Disk_Pruefsumme_Pruefen(d));
  Disk_Datei_Schliessen(d);
}

TEST_F(Spielstand, TheKeyRunsOnSoTheSameBlockScramblesDifferently) {
  Disk_Datei* d = Disk_Datei_Oeffnen_Schreiben(pfad.c_str());
  Disk_Schluessel_Schreiben(d);
  uint8_t puffer[3] = {0x00, 0x41, 0xFF};
  EXPECT_TRUE(Disk_Block_Schreiben(d, puffer, 3));
  EXPECT_TRUE(Disk_Block_Schreiben(d, puffer, 3));
  EXPECT_TRUE(Disk_Block_Schreiben(d, puffer, 0));
  Disk_Datei_Schliessen(d);
  const Bytes b = datei();
  ASSERT_EQ(b.size(), 2u + 6u);
  EXPECT_NE(Bytes(b.begin() + 2, b.begin() + 5), Bytes(b.begin() + 5, b.end()));
  EXPECT_EQ(Bytes(puffer, puffer + 3), Bytes(kBlock, kBlock + 3));
}

// A memory file emptied for writing afresh is a new one: no byte, key, checksum
// or error of what was written before is left, and what is written then reads
// back from its start.
TEST(SpeicherDatei, AnEmptiedMemoryFileStartsAfresh) {
  const auto inhalt = [](const Disk_Datei* d) {
    uint32_t n = 0;
    const uint8_t* p = Disk_Speicher_Inhalt(d, &n);
    return std::vector<uint8_t>(p, p + n);
  };
  const uint8_t block[3] = {0x00, 0x41, 0xFF};
  Disk_Datei* neu = Disk_Speicher_Oeffnen();
  Disk_Schluessel_Schreiben(neu);
  ASSERT_TRUE(Disk_Block_Schreiben(neu, block, 3));
  const std::vector<uint8_t> erwartet = inhalt(neu);

  Disk_Datei* d = Disk_Speicher_Oeffnen();
  Disk_Schluessel_Schreiben(d);
  ASSERT_TRUE(Disk_Block_Schreiben(d, block, 3));
  uint8_t zu_viel[8];
  EXPECT_FALSE(Disk_Block_Lesen(d, zu_viel, sizeof zu_viel));  // sets the error flag
  Disk_Speicher_Leeren(d);
  EXPECT_TRUE(inhalt(d).empty());
  EXPECT_FALSE(Disk_Fehler_Status(d));
  Disk_Schluessel_Schreiben(d);
  ASSERT_TRUE(Disk_Block_Schreiben(d, block, 3));
  EXPECT_EQ(inhalt(d), erwartet);

  Disk_Speicher_Leeren(d);
  ASSERT_TRUE(Disk_Block_Schreiben(d, block, 3));
  uint8_t gelesen[3] = {};
  ASSERT_TRUE(Disk_Block_Lesen(d, gelesen, 3));
  EXPECT_EQ(std::memcmp(gelesen, block, 3), 0);
  Disk_Datei_Schliessen(d);
  Disk_Datei_Schliessen(neu);
}

TEST_F(Spielstand, SectionsRoundTripAndEmptyOnesAreOneChecksumByte) {
  spielstand_schreiben();
  const Bytes b = datei();
  // Header 39, section 5's three bytes, section 23's twelve, and 30 checksum bytes.
  ASSERT_EQ(b.size(), 39u + 3u + 12u + 30u);
  EXPECT_EQ(b[39], b[40]);  // the empty sections 1..4 repeat the seed
  EXPECT_EQ(b[41], b[42]);
  EXPECT_EQ(spielstand_lesen(), Disk_Laden::Ok);
}

// A save game of this build ends with its trailer: club, date and a hash over
// every byte before it. Sections taken from another save, even with their
// checksums made right again, no longer match the hash: the file is refused
// as changed since it was written (a splice is named as one only when its
// sections do not hold together, which the hook tells); a trailer cut away
// from a file whose head announces one is a damaged file; a file of an older
// build (no trailer, none announced) still loads.
TEST_F(Spielstand, TheTrailerRefusesASpliceAndKeepsOlderSavesLoading) {
  uint8_t anderer_block[3] = {0x07, 0x08, 0x09};
  static uint8_t* block = nullptr;
  const auto speichern = [](uint8_t* b, bool mit_anhang) {
    block = b;
    Zufall_Set_Seed(4711);  // the same key and seed for both saves
    Disk_Datei* d = Disk_Speicher_Oeffnen();
    Disk_Kopf_Schreiben(d, mit_anhang);
    Disk_Sektionen_Schreiben(d);
    if (mit_anhang) Disk_Anhang_Schreiben(d, "FC Probe", "Donnerstag, 30.September 1999");
    uint32_t n = 0;
    const uint8_t* p = Disk_Speicher_Inhalt(d, &n);
    Bytes bytes(p, p + n);
    Disk_Datei_Schliessen(d);
    return bytes;
  };
  Disk_Sektion_Registrieren(
      5, [](Disk_Datei* d) { return Disk_Block_Schreiben(d, block, 3); }, &block_annehmen);
  uint8_t eigener_block[3] = {0x00, 0x41, 0xFF};
  const Bytes eigen = speichern(eigener_block, true);
  const Bytes fremd = speichern(anderer_block, true);
  const Bytes alt = speichern(eigener_block, false);
  ASSERT_EQ(eigen.size(), fremd.size());
  ASSERT_EQ(eigen.size(), alt.size() + 12 + DISK_ANHANG_VEREIN + DISK_ANHANG_DATUM + 8);

  // The other save's sections with their right checksums, this save's trailer.
  Bytes gespleisst(fremd.begin(), fremd.end() - 8);
  gespleisst.insert(gespleisst.end(), eigen.end() - 8, eigen.end());
  Bytes ohne_anhang(eigen.begin(), eigen.begin() + static_cast<long>(alt.size()));
  struct Fall {
    const char* name;
    Bytes bytes;
    Disk_Laden ergebnis;
  };
  const Fall faelle[] = {
      {"whole", eigen, Disk_Laden::Ok},
      {"an older build's save", alt, Disk_Laden::Ok},
      {"sections of another save", gespleisst, Disk_Laden::Pruefsumme_Falsch},
      {"trailer cut away", ohne_anhang, Disk_Laden::Fehler},
      {"trailer half there", Bytes(eigen.begin(), eigen.end() - 20), Disk_Laden::Fehler},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    datei_setzen(f.bytes);
    EXPECT_EQ(spielstand_lesen(), f.ergebnis);
  }
  // Sections that do not hold together are a splice, named, whatever the hash.
  Disk_Zusammenhang_Registrieren([]() -> const char* { return "Sektion 5: fremd"; });
  for (const Bytes* b : std::initializer_list<const Bytes*>{&eigen, &gespleisst, &alt}) {
    datei_setzen(*b);
    EXPECT_EQ(spielstand_lesen(), Disk_Laden::Gemischt);
    EXPECT_STREQ(Disk_Zusammenhang_Grund(), "Sektion 5: fremd");
  }
  Disk_Zusammenhang_Registrieren(nullptr);
  datei_setzen(eigen);
  EXPECT_EQ(spielstand_lesen(), Disk_Laden::Ok);
  EXPECT_STREQ(Disk_Zusammenhang_Grund(), "");

  // The dialogs read club and date from the last bytes alone.
  datei_setzen(eigen);
  char verein[DISK_ANHANG_VEREIN], datum[DISK_ANHANG_DATUM];
  ASSERT_TRUE(Disk_Anhang_Lesen(pfad.c_str(), verein, datum));
  EXPECT_STREQ(verein, "FC Probe");
  EXPECT_STREQ(datum, "Donnerstag, 30.September 1999");
  datei_setzen(alt);
  EXPECT_FALSE(Disk_Anhang_Lesen(pfad.c_str(), verein, datum));
  EXPECT_STREQ(verein, "");
}

TEST_F(Spielstand, DamageIsCaughtByChecksumOrTransferError) {
  spielstand_schreiben();
  const Bytes gut = datei();
  // Offsets: 39..42 checksums of sections 1..4, 43..45 section 5, 46 its checksum.
  struct Fall {
    const char* name;
    Bytes bytes;
    Disk_Laden ergebnis;
  };
  Bytes gekippt = gut;
  gekippt[44] ^= 0x01;
  Bytes summe_falsch = gut;
  summe_falsch[46] ^= 0x80;
  Bytes zu_lang = gut;
  zu_lang.push_back(0);
  const Fall faelle[] = {
      {"flipped byte", gekippt, Disk_Laden::Pruefsumme_Falsch},
      {"flipped checksum", summe_falsch, Disk_Laden::Pruefsumme_Falsch},
      {"cut inside a section", Bytes(gut.begin(), gut.begin() + 44), Disk_Laden::Fehler},
      {"last checksum missing", Bytes(gut.begin(), gut.end() - 1), Disk_Laden::Fehler},
      {"bytes after the end", zu_lang, Disk_Laden::Fehler},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    datei_setzen(f.bytes);
    host::log_clear_captured();
    EXPECT_EQ(spielstand_lesen(), f.ergebnis);
    const bool transfer = host::log_captured().find("Fehler beim Datentransfer") != std::string::npos;
    EXPECT_EQ(transfer, f.ergebnis == Disk_Laden::Fehler);
  }

  datei_setzen(gekippt);
  EXPECT_EXIT(
      {
        Disk_Datei* d = Disk_Datei_Oeffnen_Lesen(pfad.c_str());
        Disk_Kopf_Lesen(d, nullptr);
        for (int i = 0; i < 4; ++i) Disk_Pruefsumme_Pruefen(d);
        block_lesen(d);
        Disk_Pruefsumme_Pruefen(d);
      },
      ::testing::ExitedWithCode(1), "");
}

TEST_F(Spielstand, HeaderTestsAndTheErrorFlag) {
  datei_setzen(Bytes{'V', 'e', 'l', 't', 'r', 'a'});
  Disk_Datei* d = Disk_Datei_Oeffnen_Lesen(pfad.c_str());
  EXPECT_EQ(Disk_Kopf_Lesen(d, nullptr), Disk_Kopf::Magic_Falsch);
  EXPECT_TRUE(Disk_Fehler_Status(d));
  uint8_t b[4];
  EXPECT_FALSE(Disk_Block_Lesen(d, b, 4));
  EXPECT_TRUE(Disk_Block_Lesen(d, b, 0));
  Disk_Datei_Schliessen(d);
  std::size_t meldungen = 0;
  const std::string log = host::log_captured();
  for (std::size_t p = log.find("Fehler beim Datentransfer"); p != std::string::npos;
       p = log.find("Fehler beim Datentransfer", p + 1))
    ++meldungen;
  EXPECT_EQ(meldungen, 1u);

  Bytes falsche_version(DISK_MAGIC, DISK_MAGIC + 16);
  falsche_version.insert(falsche_version.end(), {'1', '.', '9', '9', 0});
  datei_setzen(falsche_version);
  d = Disk_Datei_Oeffnen_Lesen(pfad.c_str());
  char version[6];
  EXPECT_EQ(Disk_Kopf_Lesen(d, version), Disk_Kopf::Version_Falsch);
  EXPECT_STREQ(version, "1.99");
  Disk_Datei_Schliessen(d);
  EXPECT_EQ(Disk_Datei_Oeffnen_Lesen((pfad + ".fehlt").c_str()), nullptr);
}

TEST_F(Spielstand, AnotherFileWrittenDuringASaveStaysPlain) {
  const std::string neben = pfad + ".txt";
  Disk_Datei* d = Disk_Datei_Oeffnen_Schreiben(pfad.c_str());
  Disk_Schluessel_Schreiben(d);
  block_schreiben(d);
  ASSERT_TRUE(Disk_Datei_Schreiben(neben.c_str(), "klar", 4));
  Disk_Abschluss_Schreiben(d);
  Disk_Datei_Schliessen(d);
  EXPECT_EQ(testhilfe::datei_lesen(neben), "klar");

  d = Disk_Datei_Oeffnen_Lesen(pfad.c_str());
  Disk_Schluessel_Lesen(d);
  EXPECT_TRUE(block_lesen(d));
  uint32_t groesse = 0;
  void* text = Disk_Datei_Laden_Mit_Fortschritt(neben.c_str(), &groesse);
  EXPECT_EQ(groesse, 4u);
  EXPECT_EQ(std::string(static_cast<char*>(text), groesse), "klar");
  Speicher_Befreien(text);
  EXPECT_FALSE(Disk_Abschluss_Pruefen(d));
  Disk_Datei_Schliessen(d);
}

// What a long read shows on the progress bar.
struct Balken_Protokoll {
  std::string titel;
  std::vector<int32_t> prozente;
  int enden = 0;
};
Balken_Protokoll balken;

TEST_F(Spielstand, WholeFilesLoadWithTheirSize) {
  balken = Balken_Protokoll{};
  Haken_Fuer fortschritt(Disk_Fortschritt_Haken, Disk_Fortschritt_Anbindung{
                                                     [](const char* titel, int32_t, int32_t, int32_t) {
                                                       balken.titel = titel;
                                                       return 1;
                                                     },
                                                     [](int32_t prozent, const char*) {
                                                       balken.prozente.push_back(prozent);
                                                       return 1;
                                                     },
                                                     [] { ++balken.enden; },
                                                 });
  uint32_t groesse = 77;
  EXPECT_EQ(Disk_Datei_Laden_Mit_Fortschritt((pfad + ".fehlt").c_str(), &groesse), nullptr);
  EXPECT_EQ(groesse, 77u);

  Bytes gross(1000001 + 250);
  for (std::size_t i = 0; i < gross.size(); ++i) gross[i] = uint8_t(i * 7);
  datei_setzen(gross);
  void* block = Disk_Datei_Laden_Mit_Fortschritt(pfad.c_str(), &groesse);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(groesse, gross.size());
  EXPECT_EQ(std::memcmp(block, gross.data(), gross.size()), 0);
  // The bar moves with every whole percent read, once each, up to 100, and closes.
  EXPECT_EQ(balken.titel, "Lese Daten. Moment bitte...");
  ASSERT_EQ(balken.prozente.size(), 101u);
  for (std::size_t i = 0; i < balken.prozente.size(); ++i) EXPECT_EQ(balken.prozente[i], int32_t(i));
  EXPECT_EQ(balken.enden, 1);
  Speicher_Befreien(block);

  // A file up to 1,000,000 bytes shows no bar.
  balken = Balken_Protokoll{};
  datei_setzen(Bytes(1000000, 1));
  block = Disk_Datei_Laden_Mit_Fortschritt(pfad.c_str(), &groesse);
  EXPECT_EQ(groesse, 1000000u);
  EXPECT_TRUE(balken.titel.empty());
  EXPECT_EQ(balken.enden, 0);
  Speicher_Befreien(block);

  datei_setzen({});
  block = Disk_Datei_Laden_Mit_Fortschritt(pfad.c_str(), &groesse);
  EXPECT_NE(block, nullptr);
  EXPECT_EQ(groesse, 0u);
  Speicher_Befreien(block);
}

TEST_F(Spielstand, FilesThatAreNoFileOrTooLargeAreNotRead) {
  // A folder opens on this system but is no file; a file of 4 GB and more would
  // be read as the low 32 bits of its size (10 bytes here, from a sparse file).
  const std::string ordner = pfad + ".ordner";
  ASSERT_TRUE(std::filesystem::create_directory(ordner));
  ASSERT_TRUE(Disk_Datei_Schreiben(pfad.c_str(), "x", 1));
  std::filesystem::resize_file(pfad, (uint64_t(1) << 32) + 10);
  for (const std::string& p : {ordner, pfad}) {
    SCOPED_TRACE(p);
    uint32_t groesse = 77;
    EXPECT_EQ(Disk_Datei_Laden_Mit_Fortschritt(p.c_str(), &groesse), nullptr);
    EXPECT_NE(groesse, 10u);
  }
  std::filesystem::remove(pfad);
}

// Three small modules for the load's way back: a number each, written as four
// bytes. The second refuses a negative number; the third writes nothing while
// it is not started.
int32_t erster = 0, zweiter = 0, dritter = 0;
bool dritter_laeuft = false;

bool zahl_schreiben(Disk_Datei* d, int32_t z) {
  uint8_t b[4];
  Le32_Schreiben(b, static_cast<uint32_t>(z));
  return Disk_Block_Schreiben(d, b, 4);
}
bool zahl_lesen(Disk_Datei* d, int32_t& z) {
  uint8_t b[4];
  if (!Disk_Block_Lesen(d, b, 4)) return false;
  z = static_cast<int32_t>(Le32_Lesen(b));
  return true;
}

TEST_F(Spielstand, ARefusedLoadPutsEveryModuleBackAsItWas) {
  Disk_Sektion_Registrieren(
      3, [](Disk_Datei* d) { return zahl_schreiben(d, erster); }, [](Disk_Datei* d) { return zahl_lesen(d, erster); });
  Disk_Sektion_Registrieren(
      7, [](Disk_Datei* d) { return zahl_schreiben(d, zweiter); },
      [](Disk_Datei* d) { return zahl_lesen(d, zweiter) && zweiter >= 0; });
  Disk_Sektion_Registrieren(
      9, [](Disk_Datei* d) { return !dritter_laeuft || zahl_schreiben(d, dritter); },
      [](Disk_Datei* d) { return (dritter_laeuft = true) && zahl_lesen(d, dritter); });
  Disk_Sektion_Leeren_Registrieren(9, [] { dritter_laeuft = false, dritter = 0; });
  const auto speichern = [&] {
    Disk_Datei* d = Disk_Datei_Oeffnen_Schreiben(pfad.c_str());
    ASSERT_TRUE(Disk_Kopf_Schreiben(d));
    ASSERT_TRUE(Disk_Sektionen_Schreiben(d));
    Disk_Datei_Schliessen(d);
  };
  const auto laden = [&](const Bytes& b) {
    Disk_Datei* d = Disk_Speicher_Oeffnen_Lesen(b.data(), uint32_t(b.size()));
    EXPECT_EQ(Disk_Kopf_Lesen(d, nullptr), Disk_Kopf::Ok);
    const Disk_Laden r = Disk_Sektionen_Lesen(d, nullptr);
    Disk_Datei_Schliessen(d);
    return r;
  };
  erster = 11, zweiter = -5, dritter = 33, dritter_laeuft = true;
  speichern();
  const Bytes negativ = datei();
  zweiter = 22;
  speichern();
  const Bytes gut = datei();
  Bytes gekippt = gut;
  gekippt[gut.size() - 2] ^= 1;  // the checksum after section 29, all three read

  struct Fall {
    const char* name;
    const Bytes& datei;
    Disk_Laden ergebnis;
  };
  const Fall faelle[] = {
      {"a reader refuses after a good section", negativ, Disk_Laden::Fehler},
      {"the last checksum differs", gekippt, Disk_Laden::Pruefsumme_Falsch},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    erster = 1, zweiter = 2, dritter = 0, dritter_laeuft = false;
    EXPECT_EQ(laden(f.datei), f.ergebnis);
    EXPECT_EQ(erster, 1);
    EXPECT_EQ(zweiter, 2);
    EXPECT_FALSE(dritter_laeuft);
  }
  // A snapshot handed in (the whole-save fuzzer's) is what a refused load puts
  // back, instead of one it takes itself, and only for that one load.
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.name) + ", snapshot handed in");
    erster = 1, zweiter = 2, dritter = 0, dritter_laeuft = false;
    Disk_Datei* abbild = Disk_Speicher_Oeffnen();
    uint32_t summen[DISK_SEKTIONEN];
    ASSERT_TRUE(Disk_Sektionen_Schreiben(abbild, summen));
    Disk_Naechstes_Abbild(abbild, summen);
    erster = 99;
    EXPECT_EQ(laden(f.datei), f.ergebnis);
    EXPECT_EQ(erster, 1);
    EXPECT_EQ(zweiter, 2);
    EXPECT_FALSE(dritter_laeuft);
    erster = 99;
    EXPECT_EQ(laden(f.datei), f.ergebnis);
    EXPECT_EQ(erster, 99);
    Disk_Datei_Schliessen(abbild);
  }
  EXPECT_EQ(laden(gut), Disk_Laden::Ok);
  EXPECT_EQ(erster, 11);
  EXPECT_EQ(zweiter, 22);
  EXPECT_EQ(dritter, 33);

  // Without the way back to "not started" the old state cannot be had again.
  Disk_Sektion_Leeren_Registrieren(9, nullptr);
  dritter_laeuft = false;
  EXPECT_EQ(laden(gekippt), Disk_Laden::Nicht_Zurueck);
  for (int n : {3, 7, 9}) Disk_Sektion_Registrieren(n, nullptr, Disk_Leser{nullptr});
}

TEST(DiskDateien, FolderOfAPathAndCopiesThatCheckTheirWrites) {
  struct Fall {
    const char* pfad;
    const char* ordner;
    const char* rest;  // what is left of the path
  };
  const Fall faelle[] = {
      {"C:\\Bilder\\kopf.pcx", "C:\\Bilder", "C:\\Bilder"},
      {"/home/a/b\\c.pcx", "/home/a/b", "/home/a/b"},
      {"kopf.pcx", "", ""},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.pfad);
    char pfad[64], ordner[64] = "unberuehrt";
    std::snprintf(pfad, sizeof pfad, "%s", f.pfad);
    Disk_Pfad_Ordner(pfad, ordner, sizeof ordner);
    EXPECT_STREQ(ordner, f.ordner);
    EXPECT_STREQ(pfad, f.rest);
  }
  char leer[4] = "", ordner[8] = "bleibt";
  Disk_Pfad_Ordner(leer, ordner, sizeof ordner);
  EXPECT_STREQ(ordner, "bleibt");
  char kurz[8];
  char lang[] = "abcdefghijkl\\x";
  Disk_Pfad_Ordner(lang, kurz, sizeof kurz);
  EXPECT_STREQ(kurz, "abcdefg");

  const std::string quelle = testhilfe::temp_ordner("kopie") + "/quelle.bin";
  ASSERT_TRUE(Disk_Datei_Schreiben(quelle.c_str(), std::string(5000, 'k').data(), 5000));
  EXPECT_TRUE(Disk_Datei_Kopieren(quelle.c_str(), (quelle + ".kopie").c_str()));
  EXPECT_EQ(testhilfe::datei_lesen(quelle + ".kopie"), std::string(5000, 'k'));
  EXPECT_FALSE(Disk_Datei_Kopieren(quelle.c_str(), "/dev/full"));
  EXPECT_FALSE(Disk_Datei_Kopieren((quelle + ".fehlt").c_str(), (quelle + ".x").c_str()));
}

}  // namespace
