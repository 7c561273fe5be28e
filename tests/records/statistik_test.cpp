/*
 * Checks the per-player statistics records, which live in one module-wide array sorted by player
 * number. Tests hand in a delta with Statistik_Spieler_Eintragen, where neutral fields mean "not
 * reported", then read a copy of the record back and compare it. The second fixture sends the same
 * array through a save file, either written by the module or assembled byte by byte so that its
 * header can contradict its contents. The array is shared state, so each fixture test sets it up
 * anew and tears it down again; the last test relies on that teardown, as it needs the module to
 * be absent.
 */
#include "records/statistik.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <string>
#include <vector>

#include "host/cp1252.h"
#include "host/host.h"
#include "platform/disk.h"
#include "platform/le_bytes.h"
#include "platform/liste.h"
#include "platform/zufall.h"
#include "support/umgebung.h"

namespace {

// Init before each test gives an empty array of the starting capacity, and the capture buffer is
// cleared after it, so geloggt() does not see messages from the setup.
class Statistik : public ::testing::Test {
 protected:
  void SetUp() override {
    Statistik_Spieler_Init();
    host::log_clear_captured();
  }
  void TearDown() override { Statistik_Spieler_Exit(); }

  // Zeroing the record first keeps every byte defined, padding included, which the memcmp in the
  // save game test depends on. A player who is not found fails the test here but does not stop it.
  static Statistik_Spieler eintrag(int spnr) {
    Statistik_Spieler e;
    std::memset(&e, 0, sizeof e);
    EXPECT_TRUE(Statistik_Spieler_Get(spnr, &e)) << spnr;
    return e;
  }
  // A neutral delta with the create flag set adds an empty record. For a player who already has
  // one it changes nothing, which the capacity test uses when it runs over a number already
  // entered.
  static void anlegen(int spnr) {
    const Statistik_Spieler leer = Statistik_Spieler_Delta();
    Statistik_Spieler_Eintragen(spnr, &leer, true);
  }
  // A report for a match goes into slot 0 of the delta; moving the older slots back is left to the
  // module.
  static void note(int spnr, uint8_t flags) {
    Statistik_Spieler d = Statistik_Spieler_Delta();
    d.spiel_flags[0] = flags;
    Statistik_Spieler_Eintragen(spnr, &d, true);
  }
  static bool geloggt(const std::string& text) { return host::log_captured().find(text) != std::string::npos; }
};

TEST_F(Statistik, EveryEntryIsFoundWhateverTheOrderOfInsertionAndNothingElse) {
  // The sizes cover the empty array, a single record, and odd and even counts around powers of
  // two, where a binary search is most easily off by one.
  for (int n : {0, 1, 2, 3, 7, 16, 33}) {
    SCOPED_TRACE(n);
    Statistik_Spieler_Init();
    // Even player numbers, inserted in a shuffled order.
    std::vector<int> nummern(static_cast<std::size_t>(n));
    std::iota(nummern.begin(), nummern.end(), 0);
    // Shuffles from the back, exchanging each position with one drawn from the part not yet
    // settled. With n of 0 or 1 the loop does not run.
    for (int i = n - 1; i > 0; --i)
      std::swap(nummern[static_cast<std::size_t>(i)], nummern[static_cast<std::size_t>(Zufall(0, i))]);
    // Doubling the numbers leaves a gap after every player. With n = 3 the players are 0, 2 and 4
    // at indexes 0, 1 and 2, while 1, 3 and 5 must not be found.
    for (int k : nummern) anlegen(2 * k);
    ASSERT_EQ(Statistik_Spieler_Anzahl(), n);
    for (int k = 0; k < n; ++k) {
      EXPECT_EQ(Statistik_Spieler_Suchen(2 * k), k);
      EXPECT_EQ(Statistik_Spieler_Suchen(2 * k + 1), -1);
    }
    // One number below the smallest player and one above the largest. For n = 0 these are the only
    // searches made.
    EXPECT_EQ(Statistik_Spieler_Suchen(-1), -1);
    EXPECT_EQ(Statistik_Spieler_Suchen(2 * n), -1);
  }
}

TEST_F(Statistik, TheArrayGrowsByAFifthWhenItsLastSpareSlotIsTaken) {
  ASSERT_EQ(Statistik_Spieler_Kapazitaet(), 1500);
  // Players 0 to 1498 fill 1499 of 1500 slots, so one slot is still spare and nothing grows yet.
  for (int spnr = 0; spnr < 1499; ++spnr) anlegen(spnr);
  EXPECT_EQ(Statistik_Spieler_Kapazitaet(), 1500);
  // The 1500th record takes the last spare slot: 1500 + 300 = 1800. Its high number also keeps it
  // last in the order while smaller ones are inserted before it.
  anlegen(5000);
  EXPECT_EQ(Statistik_Spieler_Kapazitaet(), 1800);
  // Another 300 players bring the count to 1800, which fills the array again: 1800 + 360 = 2160.
  for (int spnr = 1499; spnr < 1799; ++spnr) anlegen(spnr);
  EXPECT_EQ(Statistik_Spieler_Kapazitaet(), 2160);
  ASSERT_EQ(Statistik_Spieler_Anzahl(), 1800);
  for (int spnr : {0, 777, 1798, 5000}) EXPECT_EQ(eintrag(spnr).spieler, static_cast<uint32_t>(spnr));
  // Growing is the array's ordinary course, not a fault for the log.
  EXPECT_FALSE(geloggt("zu klein")) << host::log_captured();
}

TEST_F(Statistik, ANewRecordStartsEmptyAndOnlyReportedFieldsChange) {
  anlegen(7);
  Statistik_Spieler e = eintrag(7);
  // Counters start at 0 because reports are added to them, whereas the histories start at all
  // ones, the mark of an unused slot.
  EXPECT_EQ(e.tore + e.einsaetze + e.int_einsaetze + e.minuten, 0);
  for (uint8_t b : e.saison_tore) EXPECT_EQ(b, 0xFF);
  for (uint16_t w : e.saison_wert) EXPECT_EQ(w, 0xFFFF);
  for (uint8_t b : e.spiel_flags) EXPECT_EQ(b, 0xFF);
  for (uint8_t b : e.spiel_minuten) EXPECT_EQ(b, 0xFF);

  // Without the create flag an unknown player stays unknown.
  Statistik_Spieler d = Statistik_Spieler_Delta();
  d.tore = 1;
  Statistik_Spieler_Eintragen(8, &d, false);
  EXPECT_EQ(Statistik_Spieler_Suchen(8), -1);
  EXPECT_EQ(Statistik_Spieler_Anzahl(), 1);

  // Counters add up in 16 bits; the rest stays as it was.
  d = Statistik_Spieler_Delta();
  d.einsaetze = 1;
  d.minuten = 0xFFF0;
  Statistik_Spieler_Eintragen(7, &d, false);
  // The delta still carries einsaetze = 1 from the first report, so the second adds another one.
  // The minutes wrap: 0xFFF0 + 0x20 = 0x10010, of which 16 bits keep 0x10.
  d.minuten = 0x20;
  Statistik_Spieler_Eintragen(7, &d, false);
  e = eintrag(7);
  EXPECT_EQ(e.einsaetze, 2);
  EXPECT_EQ(e.minuten, 0x10);
  EXPECT_EQ(e.tore, 0);
  EXPECT_EQ(e.spiel_flags[0], 0xFF);
}

TEST_F(Statistik, HistoriesKeepTheNewestValuesFirstAndDropTheOldest) {
  for (int saison = 1; saison <= 9; ++saison) {
    Statistik_Spieler d = Statistik_Spieler_Delta();
    d.saison_tore[0] = static_cast<uint8_t>(saison);
    d.saison_wert[0] = static_cast<uint16_t>(100 * saison);
    Statistik_Spieler_Eintragen(3, &d, true);
  }
  // These reports leave the season fields neutral, so 17 of them must not move the season
  // histories filled above: saison_tore[0] still has to be 9 afterwards.
  for (int spiel = 1; spiel <= 17; ++spiel) {
    Statistik_Spieler d = Statistik_Spieler_Delta();
    d.spiel_minuten[0] = static_cast<uint8_t>(spiel);
    Statistik_Spieler_Eintragen(3, &d, true);
  }
  const Statistik_Spieler e = eintrag(3);
  for (int i = 0; i < STATISTIK_SAISONS; ++i) {
    EXPECT_EQ(e.saison_tore[i], 9 - i);
    EXPECT_EQ(e.saison_wert[i], 100 * (9 - i));
  }
  for (int i = 0; i < STATISTIK_SPIELE; ++i) EXPECT_EQ(e.spiel_minuten[i], 17 - i);
}

TEST_F(Statistik, ASubstitutionAndTheMarkOfOneMatchShareASlot) {
  // A mark into an empty history.
  note(1, 4);
  Statistik_Spieler e = eintrag(1);
  EXPECT_EQ(e.spiel_flags[0], 4 | STATISTIK_ABGESCHLOSSEN);
  for (int i = 1; i < STATISTIK_SPIELE; ++i) EXPECT_EQ(e.spiel_flags[i], 0xFF);

  // Came on, then marked 3: one closed slot. Came on in the next match: a new slot.
  note(2, STATISTIK_EINGEWECHSELT);
  // The mark joins the slot opened by the substitution and closes it: 0x2B is the mark 3 plus 0x28
  // for the came-on and closed bits.
  note(2, 3);
  EXPECT_EQ(eintrag(2).spiel_flags[0], 0x2B);
  note(2, STATISTIK_EINGEWECHSELT);
  // No mark has come yet, so the slot is still open and takes both substitutions. The closed 0x2B
  // moves to slot 1, and an unused slot 2 shows that only two matches were counted.
  note(2, STATISTIK_AUSGEWECHSELT);
  e = eintrag(2);
  EXPECT_EQ(e.spiel_flags[0], STATISTIK_EINGEWECHSELT | STATISTIK_AUSGEWECHSELT);
  EXPECT_EQ(e.spiel_flags[1], 0x2B);
  EXPECT_EQ(e.spiel_flags[2], 0xFF);
}

class StatistikSektion : public Statistik {
 protected:
  std::string datei = testhilfe::temp_ordner("statistik") + "/sektion";

  // False stands for a file that could not be opened as well as for a failed save.
  bool speichern() {
    Disk_Datei* d = Disk_Datei_Oeffnen_Schreiben(datei.c_str());
    const bool ok = d && Statistik_Spieler_Speichern(d);
    Disk_Datei_Schliessen(d);
    return ok;
  }
  bool laden() {
    Disk_Datei* d = Disk_Datei_Oeffnen_Lesen(datei.c_str());
    const bool ok = d && Statistik_Spieler_Laden(d);
    Disk_Datei_Schliessen(d);
    return ok;
  }
  // A section written by hand: an archive of one final table, the count, the
  // capacity and records with the given player numbers.
  void roh(uint32_t anzahl, uint32_t kapazitaet, const std::vector<uint32_t>& nummern) {
    Liste archiv{};
    Liste_Neu(&archiv);
    const char tabelle[] = "Tabelle 1999";
    ASSERT_TRUE(Liste_Neues_Element(&archiv, nullptr, tabelle, sizeof tabelle, 1999));
    // The block is sized by the numbers given, not by `anzahl`, so the count can promise more
    // records than follow. Apart from the player number at its start, each record stays zero.
    std::vector<uint8_t> b(8 + nummern.size() * STATISTIK_EINTRAG_BYTES, 0);
    Le32_Schreiben(b.data(), anzahl);
    Le32_Schreiben(b.data() + 4, kapazitaet);
    for (std::size_t i = 0; i < nummern.size(); ++i)
      Le32_Schreiben(b.data() + 8 + i * STATISTIK_EINTRAG_BYTES, nummern[i]);
    Disk_Datei* d = Disk_Datei_Oeffnen_Schreiben(datei.c_str());
    // The archive list comes before the record block, and loading has to read through it to reach
    // the count.
    ASSERT_TRUE(Liste_Speichern(d, &archiv));
    ASSERT_TRUE(Disk_Block_Schreiben(d, b.data(), static_cast<uint32_t>(b.size())));
    Disk_Datei_Schliessen(d);
    Liste_Alle_Loeschen(&archiv);
  }
};

TEST_F(StatistikSektion, RecordsTravelInTheSaveGame) {
  Statistik_Spieler d = Statistik_Spieler_Delta();
  d.tore = 3;
  d.einsaetze = 12;
  d.saison_wert[0] = 640;
  d.spiel_minuten[0] = 90;
  Statistik_Spieler_Eintragen(1200, &d, true);
  note(1200, 2);
  anlegen(4);
  const Statistik_Spieler vorher = eintrag(1200);
  ASSERT_TRUE(speichern());

  // Emptying the module first makes sure that whatever is found afterwards came from the file.
  Statistik_Spieler_Init();
  ASSERT_TRUE(laden());
  ASSERT_EQ(Statistik_Spieler_Anzahl(), 2);
  const Statistik_Spieler nachher = eintrag(1200);
  EXPECT_EQ(std::memcmp(&vorher, &nachher, sizeof vorher), 0);
  EXPECT_EQ(Statistik_Spieler_Suchen(4), 0);
}

// A loaded game takes the capacity it was saved with, whatever the game before
// it had (never less than a new game starts with): read after a game with a
// larger array, its section writes back the very bytes it was read from.
TEST_F(StatistikSektion, ALoadedGameKeepsItsSavedCapacity) {
  // Saved with 1800 into a module of 1500: 1800.
  for (int spnr = 0; spnr < 1500; ++spnr) anlegen(spnr);
  ASSERT_EQ(Statistik_Spieler_Kapazitaet(), 1800);
  ASSERT_TRUE(speichern());
  Statistik_Spieler_Init();
  ASSERT_TRUE(laden());
  EXPECT_EQ(Statistik_Spieler_Kapazitaet(), 1800);
  EXPECT_EQ(Statistik_Spieler_Anzahl(), 1500);

  // Saved with 1500 into one of 2160: 1500, and the same bytes again.
  Statistik_Spieler_Init();
  anlegen(1);
  ASSERT_TRUE(speichern());
  const std::string gespeichert = testhilfe::datei_lesen(datei);
  // Player 1 already exists, so this ends with 1800 records and passes both growth steps, 1500 to
  // 1800 and 1800 to 2160.
  for (int spnr = 0; spnr < 1800; ++spnr) anlegen(spnr);
  ASSERT_EQ(Statistik_Spieler_Kapazitaet(), 2160);
  ASSERT_TRUE(laden());
  EXPECT_EQ(Statistik_Spieler_Kapazitaet(), 1500);
  EXPECT_EQ(Statistik_Spieler_Anzahl(), 1);
  ASSERT_TRUE(speichern());
  EXPECT_EQ(testhilfe::datei_lesen(datei), gespeichert);

  // A capacity below a new game's start: the start's.
  roh(2, 2, {3, 4});
  ASSERT_TRUE(laden());
  EXPECT_EQ(Statistik_Spieler_Kapazitaet(), 1500);
  EXPECT_EQ(Statistik_Spieler_Anzahl(), 2);
}

TEST_F(StatistikSektion, AFullLoadedArrayKeepsItsArchiveAndGrowsBeforeTheNextRecord) {
  std::vector<uint32_t> nummern(1500);
  std::iota(nummern.begin(), nummern.end(), 10u);
  // A count equal to the capacity cannot come from inserting, which grows as soon as the last slot
  // is taken; only a file can bring it about.
  roh(1500, 1500, nummern);
  ASSERT_TRUE(laden());
  ASSERT_EQ(Statistik_Spieler_Kapazitaet(), 1500);
  // The archive came along: the section saves back to the same bytes.
  const std::string gelesen = testhilfe::datei_lesen(datei);
  ASSERT_TRUE(speichern());
  EXPECT_EQ(testhilfe::datei_lesen(datei), gelesen);
  // Player 0 sorts before all others, so every record moves up by one: 1509 goes from index 1499
  // to 1500, which only exists once the array has grown.
  anlegen(0);
  EXPECT_EQ(Statistik_Spieler_Kapazitaet(), 1800);
  EXPECT_EQ(Statistik_Spieler_Suchen(0), 0);
  EXPECT_EQ(Statistik_Spieler_Suchen(1509), 1500);
}

TEST_F(StatistikSektion, ADamagedSectionIsRefusedAndTheRecordsStay) {
  struct Fall {
    const char* was;
    uint32_t anzahl, kapazitaet;
    std::vector<uint32_t> nummern;
  };
  // Each case breaks one rule. In the overflow case the capacity is set to the maximum so that
  // comparing it with the count does not already refuse it: 0x40000000 records of at least four
  // bytes need 2^32 bytes or more, past 32 bits.
  const Fall faelle[] = {
      {"more records than room", 3, 2, {1, 2, 3}},
      {"a count whose records would overflow the size", 0x40000000u, 0xFFFFFFFFu, {}},
      {"a capacity no game reaches", 0, 5000000, {}},
      {"records out of order", 3, 1500, {1, 3, 2}},
      {"a player twice", 2, 1500, {4, 4}},
      {"records missing", 3, 1500, {1, 2}},
  };
  // This record is the witness: after each refused section it must still be alone at index 0, with
  // the capacity unchanged.
  anlegen(42);
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    roh(f.anzahl, f.kapazitaet, f.nummern);
    EXPECT_FALSE(laden());
    EXPECT_EQ(Statistik_Spieler_Anzahl(), 1);
    EXPECT_EQ(Statistik_Spieler_Suchen(42), 0);
    EXPECT_EQ(Statistik_Spieler_Kapazitaet(), 1500);
  }
}

// Uses no fixture, so no Init has run. Every call has to return its failure value instead of
// touching an array that is not there.
TEST(StatistikOhneModul, EveryOperationOnlyReportsTheMissingModule) {
  host::log_clear_captured();
  const Statistik_Spieler d = Statistik_Spieler_Delta();
  Statistik_Spieler_Eintragen(1, &d, true);
  Statistik_Spieler e;
  EXPECT_FALSE(Statistik_Spieler_Get(1, &e));
  EXPECT_EQ(Statistik_Spieler_Suchen(1), -1);
  EXPECT_FALSE(Statistik_Spieler_Loeschen(1));
  EXPECT_NE(host::log_captured().find("Statistik-Modul muß initialisiert werden"_w), std::string::npos);
}

}  // namespace
