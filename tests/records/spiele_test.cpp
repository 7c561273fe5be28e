// Match records, events, counters and league tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "host/cp1252.h"
#include "host/host.h"
#include "records/spieler.h"
#include "records/team.h"
#include "records/teamspieler.h"
#include "platform/disk.h"
#include "platform/le_bytes.h"
#include "platform/speicher_allokator.h"
#include "platform/zufall.h"
#include "records/spiele.h"
#include "season/spiele_statistik.h"
#include "records/spiele_tabelle.h"
#include "records/wettbewerb.h"
#include "support/umgebung.h"

namespace {

// A table with one league record (id 0) and a small club model: teams 0..5,
// players 0..19 in team 0.
class SpieleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Wettbewerb_Init());
    Wettbewerb_Daten* w = Wettbewerb_Record(0);
    Wettbewerb_Standard_Record(*w);
    std::strcpy(w->Name, "Liga");
    w->Id = 0;
    w->ERSTE_GELBSPERRE = 2;
    w->INTERVALL_GELBSPERRE = 2;
    ASSERT_TRUE(Team_Tabelle_Anlegen(6));
    Spieler_Array_Erweitern(20);
    for (int s = 0; s < 20; ++s) Teamspieler_Kommt_Oder_Geht(s, 0, 1, 10, 0, 12, -1, false);
    host::log_clear_captured();
  }
  void TearDown() override {
    Wettbewerb_Exit();
    Team_Freigeben(0);
    Spieler_Freigeben();
  }
  // The module saved into the file and read back after a fresh start.
  static void speichern_und_laden(const std::string& pfad) {
    Disk_Datei* d = Disk_Datei_Oeffnen_Schreiben(pfad.c_str());
    ASSERT_TRUE(Spiele_Speichern(d));
    Disk_Datei_Schliessen(d);
    Spiele_Init();
    d = Disk_Datei_Oeffnen_Lesen(pfad.c_str());
    ASSERT_TRUE(Spiele_Laden(d));
    Disk_Datei_Schliessen(d);
  }
  // A played league match day 0 of a list of `teams` clubs: pairing i is team
  // 2i at home to team 2i+1 with the given score.
  static void ergebnis(int32_t liste, int runde, int paarung, int heim, int gast, int th, int tg) {
    const int lock = Spiele_Lock_Spiel(liste, runde, 0, paarung);
    Spiele_Set_Teams(lock, heim, gast);
    Spiele_Set_Ergebnis(lock, th, tg, 0);
    Spiele_Unlock(lock);
  }
};

TEST_F(SpieleTest, ListsHoldOneRecordPerPairingRoundAndLeg) {
  const int32_t pokal = Spiele_Wettbewerb_Anlegen(false, 16, 4, 2, 0, -1);
  const int32_t liga = Spiele_Wettbewerb_Anlegen(true, 18, 34, 1, 0, -1);
  EXPECT_EQ(Spiele_Anzahl(pokal), (8 + 4 + 2 + 1) * 2);
  EXPECT_EQ(Spiele_Anzahl(liga), 306);
  EXPECT_NE(host::log_captured().find("Gesamte Spiele:306 Wettbew.:0 Teams:18 Spieltage:34 ligamode:1"),
            std::string::npos);
  // Order: round, leg, pairing; a new record is unplayed.
  const int lock = Spiele_Lock_Index(pokal, 9);
  const Spiele_Spiel* s = Spiele_Get_Spiel(lock, true);
  EXPECT_EQ(s->runde, 0);
  EXPECT_EQ(s->spiel, 1);
  EXPECT_EQ(s->paarung, 1);
  EXPECT_EQ(s->heim, -1);
  EXPECT_EQ(s->tore_heim, -1);
  EXPECT_EQ(s->wetter, -1);
  EXPECT_EQ(Spiele_Lock_Spiel(pokal, 3, 1, 0) != 0, true);
  EXPECT_EQ(Spiele_Lock_Spiel(pokal, 3, 1, 1), 0);
}

TEST_F(SpieleTest, AppendingMatchesOpensAndExtendsRounds) {
  int32_t l = Spiele_Spiel_Anhaengen(false, -1, 0, 0, false, 1, 2);
  Spiele_Spiel_Anhaengen(false, l, 0, 0, false, 3, 4);  // same round: pairing 1
  Spiele_Spiel_Anhaengen(false, l, 0, 0, true, 5, 0);   // in front of round 0, which becomes round 1
  ASSERT_EQ(Spiele_Anzahl(l), 3);
  int32_t runden = 0;
  Spiele_Liste_Kopf(l, nullptr, nullptr, &runden, nullptr);
  EXPECT_EQ(runden, 2);
  const int a = Spiele_Lock_Index(l, 0);
  const int c = Spiele_Lock_Index(l, 2);
  EXPECT_EQ(Spiele_Get_Spiel(a, true)->heim, 5);
  EXPECT_EQ(Spiele_Get_Spiel(c, true)->runde, 1);
  EXPECT_EQ(Spiele_Get_Spiel(c, true)->paarung, 1);
}

// A match asked for by round, leg and pairing is the first record of the list
// with all three, in lists as they are made, grown by rounds in front and
// behind, and read back from a save.
TEST_F(SpieleTest, AMatchIsFoundByItsPlaceInEveryKindOfList) {
  const int32_t pokal = Spiele_Wettbewerb_Anlegen(false, 16, 4, 2, 0, -1);
  const int32_t liga = Spiele_Wettbewerb_Anlegen(true, 18, 34, 1, 0, -1);
  int32_t gewachsen = Spiele_Spiel_Anhaengen(false, -1, 0, 0, false, 1, 2);
  Spiele_Spiel_Anhaengen(false, gewachsen, 0, 0, false, 3, 4);
  Spiele_Spiel_Anhaengen(false, gewachsen, 0, 1, false, 5, 0);
  Spiele_Spiel_Anhaengen(false, gewachsen, 0, 0, true, 2, 3);   // a round in front
  Spiele_Spiel_Anhaengen(false, gewachsen, 0, 1, false, 4, 1);  // into the round moved up
  auto pruefen = [](int32_t liste) {
    int anzahl = 0;
    const Spiele_Spiel* spiele = Spiele_Liste_Spiele(liste, &anzahl);
    ASSERT_GT(anzahl, 0);
    std::vector<Spiele_Spiel> kopie(spiele, spiele + anzahl);
    for (int i = 0; i < anzahl; ++i) {
      const Spiele_Spiel& s = kopie[static_cast<std::size_t>(i)];
      int erstes = 0;
      while (kopie[static_cast<std::size_t>(erstes)].runde != s.runde ||
             kopie[static_cast<std::size_t>(erstes)].spiel != s.spiel ||
             kopie[static_cast<std::size_t>(erstes)].paarung != s.paarung)
        ++erstes;
      const int lock = Spiele_Lock_Spiel(liste, s.runde, s.spiel, s.paarung);
      ASSERT_NE(lock, 0) << "Liste " << liste << ", Spiel " << i;
      EXPECT_EQ(Spiele_Get_Spiel(lock, true), spiele + erstes) << "Liste " << liste << ", Spiel " << i;
      Spiele_Unlock(lock);
    }
    // A place no record holds, also past the byte of each field.
    for (const auto& [r, l, p] : {std::tuple{200, 0, 0}, {0, 7, 0}, {0, 0, 200}, {256, 0, 0}, {-1, 0, 0}, {0, 0, 256}})
      EXPECT_EQ(Spiele_Lock_Spiel(liste, r, l, p), 0) << r << "/" << l << "/" << p;
  };
  for (const int32_t liste : {pokal, liga, gewachsen}) pruefen(liste);
  speichern_und_laden(::testing::TempDir() + "spiele_platz.bin");
  for (const int32_t liste : {pokal, liga, gewachsen}) pruefen(liste);
}

// The per-player counters made in any order stand in order: the match day's
// check for entries out of order keeps every one of them, also after a save
// read back, and counters made after it are found as before.
TEST_F(SpieleTest, PlayerCountersMadeInAnyOrderAllStayThroughTheOrderCheck) {
  const int reihe[] = {19, 3, 11, 0, 7, 15, 1, 18, 9, 4};
  for (int k = 0; k < 10; ++k) Spiele_Erweitertes_Ereignis(0, reihe[k], ERWEITERT_EINSATZ, 10 + k);
  const auto pruefen = [&](const char* wann) {
    for (int k = 0; k < 10; ++k)
      EXPECT_EQ(Spiele_Get_Erweitertes_Ereignis(0, reihe[k], ERWEITERT_EINSATZ), 10 + k)
          << wann << ", Spieler " << reihe[k];
  };
  Spiele_Erweiterte_Ereignisse_Ordnen();
  EXPECT_EQ(Spiele_Array_Anzahl(0), 10);
  pruefen("geordnet");
  speichern_und_laden(::testing::TempDir() + "spiele_erweitert.bin");
  Spiele_Erweiterte_Ereignisse_Ordnen();
  EXPECT_EQ(Spiele_Array_Anzahl(0), 10);
  pruefen("gelesen");
  Spiele_Erweitertes_Ereignis(0, 12, ERWEITERT_EINSATZ, 99);
  Spiele_Erweitertes_Ereignis(0, 2, ERWEITERT_EINSATZ, 98);
  Spiele_Erweiterte_Ereignisse_Ordnen();
  EXPECT_EQ(Spiele_Array_Anzahl(0), 12);
  pruefen("dazu");
  EXPECT_EQ(Spiele_Get_Erweitertes_Ereignis(0, 12, ERWEITERT_EINSATZ), 99);
  EXPECT_EQ(Spiele_Get_Erweitertes_Ereignis(0, 2, ERWEITERT_EINSATZ), 98);
}

TEST_F(SpieleTest, LockTableHasFiveHundredSlots) {
  const int32_t l = Spiele_Wettbewerb_Anlegen(true, 18, 34, 1, 0, -1);
  for (int i = 0; i < SPIELE_LOCK_SLOTS; ++i) ASSERT_EQ(Spiele_Lock_Index(l, i % 306), i + 1);
  EXPECT_EQ(Spiele_Lock_Index(l, 0), 0);
  EXPECT_NE(host::log_captured().find("Kein weiterer Lock verfügbar.\n"_w), std::string::npos);
  Spiele_Unlock(-1);
  EXPECT_EQ(Spiele_Get_Spiel(500, true), nullptr);  // slot 500 is free too
  EXPECT_NE(host::log_captured().find("Versuchter Zugriff auf nicht gelocken Datensatz."), std::string::npos);
  Spiele_Unlock(0);
  EXPECT_NE(host::log_captured().find("Versuchtes Unlock auf ungültiges Element NULL."_w), std::string::npos);
  EXPECT_EQ(Spiele_Lock_Index(l + 5, 0), 0);
  EXPECT_NE(host::log_captured().find("Gesuchter Wettbewerb nicht eingetragen..."), std::string::npos);
}

// A lock takes the lowest free slot: slots given back in any order are
// taken again lowest first, with the table full or not, and after all are
// given back the first slot again.
TEST_F(SpieleTest, ALockTakesTheLowestFreeSlot) {
  const int32_t l = Spiele_Wettbewerb_Anlegen(true, 18, 34, 1, 0, -1);
  for (int i = 0; i < 40; ++i) ASSERT_EQ(Spiele_Lock_Index(l, i), i + 1);
  for (const int frei : {30, 7, 12}) Spiele_Unlock(frei);
  for (const int erwartet : {7, 12, 30, 41}) EXPECT_EQ(Spiele_Lock_Index(l, 0), erwartet);
  for (int i = 42; i <= SPIELE_LOCK_SLOTS; ++i) ASSERT_EQ(Spiele_Lock_Index(l, 0), i);
  EXPECT_EQ(Spiele_Lock_Index(l, 0), 0);
  Spiele_Unlock(250);
  Spiele_Unlock(3);
  EXPECT_EQ(Spiele_Lock_Spiel(l, 2, 0, 1), 3);
  EXPECT_EQ(Spiele_Lock_Index(l, 5), 250);
  Spiele_Unlock(-1);
  EXPECT_EQ(Spiele_Lock_Index(l, 0), 1);
}

TEST_F(SpieleTest, CopyIsOverwrittenByTheNextCopy) {
  const int32_t l = Spiele_Wettbewerb_Anlegen(true, 4, 6, 1, 0, -1);
  const int a = Spiele_Lock_Index(l, 0);
  const int b = Spiele_Lock_Index(l, 1);
  Spiele_Set_Teams(a, 1, 2);
  Spiele_Set_Teams(b, 3, 4);
  const Spiele_Spiel* kopie = Spiele_Get_Spiel(a, false);
  EXPECT_EQ(kopie->heim, 1);
  Spiele_Get_Spiel(b, false);
  EXPECT_EQ(kopie->heim, 3);
}

TEST_F(SpieleTest, TheHundredAndSixtyFirstEventIsRefusedButItsGoalCounts) {
  const int32_t l = Spiele_Wettbewerb_Anlegen(true, 4, 6, 1, 0, -1);
  const int lock = Spiele_Lock_Index(l, 0);
  Spiele_Set_Teams(lock, 0, 1);
  EXPECT_FALSE(Spiele_Ereignis_Eintragen(lock, EREIGNIS_TOR, 3, -1, 10));
  EXPECT_NE(host::log_captured().find("Ereignis Speicher für dieses Spiel nicht vorbereitet"_w), std::string::npos);
  ASSERT_TRUE(Spiele_Ereignisse_Vorbereiten(lock));
  Spiele_Tore_Nullen(lock);
  for (int i = 0; i < SPIELE_EREIGNISSE_PRO_SPIEL; ++i)
    ASSERT_TRUE(Spiele_Ereignis_Eintragen(lock, EREIGNIS_ZUSATZ, 3, -1, i % 90));
  EXPECT_FALSE(Spiele_Ereignis_Eintragen(lock, EREIGNIS_TOR | EREIGNIS_HEIM, 3, -1, 89));
  EXPECT_NE(host::log_captured().find("Ereignis-Array Überlauf"_w), std::string::npos);
  const Spiele_Spiel* s = Spiele_Get_Spiel(lock, true);
  EXPECT_EQ(s->ereignisse, SPIELE_EREIGNISSE_PRO_SPIEL);
  EXPECT_EQ(s->tore_heim, 1);
  EXPECT_EQ(s->tore_gast, 0);
}

TEST_F(SpieleTest, GoalsAreCountedFromEventsInAMinuteRange) {
  const int32_t l = Spiele_Wettbewerb_Anlegen(true, 4, 6, 1, 0, -1);
  const int lock = Spiele_Lock_Index(l, 0);
  Spiele_Set_Teams(lock, 0, 1);
  Spiele_Ereignisse_Vorbereiten(lock);
  Spiele_Tore_Nullen(lock);
  Spiele_Set_Zaehler(lock, 30);
  Spiele_Ereignis_Eintragen(lock, EREIGNIS_TOR | EREIGNIS_HEIM, 3, 4, 255);  // at the record's minute 30
  Spiele_Ereignis_Eintragen(lock, EREIGNIS_TOR, 11, -1, 70);
  Spiele_Ereignis_Eintragen(lock, EREIGNIS_TOR | EREIGNIS_HEIM, 5, -1, 88);
  int h = 0, g = 0;
  Spiele_Tore_Im_Zeitraum(lock, 31, 80, &h, &g);
  EXPECT_EQ(h, 0);
  EXPECT_EQ(g, 1);
  const Spiele_Spiel* summe = Spiele_Ereignisse_Summe(lock, -1, 45);
  EXPECT_EQ(summe->tore_heim, 1);
  EXPECT_EQ(summe->tore_gast, 0);
  Spiele_Ereignis_Daten e{};
  ASSERT_TRUE(Spiele_Erstes_Ereignis(lock, &e));
  EXPECT_EQ(e.minute, 30);
  EXPECT_EQ(e.zweiter_spieler, 4);
  EXPECT_STREQ(Spiele_Ergebnis_Text(lock), "2:1 ");
  Spiele_Set_Ergebnis(lock, 2, 1, SPIEL_NACH_VERLAENGERUNG | SPIEL_NACH_ELFMETERN);
  EXPECT_STREQ(Spiele_Ergebnis_Text(lock), "2:1 n.E.");
}

TEST_F(SpieleTest, CardsSetCountersAndSuspensionFlags) {
  const int32_t l = Spiele_Wettbewerb_Anlegen(true, 4, 6, 1, 0, -1);
  const int lock = Spiele_Lock_Index(l, 0);
  Spiele_Set_Teams(lock, 0, 1);
  Spiele_Ereignisse_Vorbereiten(lock);
  Spiele_Tore_Nullen(lock);
  // Yellow cards: the second is the first suspension (one match, reason 32).
  Spiele_Ereignis_Eintragen(lock, EREIGNIS_GELB | EREIGNIS_HEIM, 3, -1, 10);
  EXPECT_EQ(Spiele_Get_Erweitertes_Ereignis(0, 3, ERWEITERT_SPERRE), 0);
  Spiele_Ereignis_Eintragen(lock, EREIGNIS_GELB | EREIGNIS_HEIM, 3, -1, 20);
  EXPECT_EQ(Spiele_Get_Erweitertes_Ereignis(0, 3, ERWEITERT_SPERRE), 1 + SPERRE_GELB);
  EXPECT_EQ(Spiele_Get_Erweitertes_Ereignis(0, 3, ERWEITERT_GELB), 2 | GELB_SPERRE_AUSGELOEST);
  // Yellow-red: one match, the player leaves the squad with code 256.
  Teamspieler_Wert(TEAMSP_FLAGS, 0, 4, TEAMSP_FLAG_AUFGESTELLT, WERT_BITS_SETZEN);
  Spiele_Ereignis_Eintragen(lock, EREIGNIS_GELBROT | EREIGNIS_HEIM, 4, -1, 30);
  EXPECT_EQ(Spiele_Get_Erweitertes_Ereignis(0, 4, ERWEITERT_SPERRE), SPERRE_GELBROT + 1);
  EXPECT_EQ(Spiele_Get_Erweitertes_Ereignis(0, 4, ERWEITERT_GELBROT), 1);
  const int32_t flags4 = Teamspieler_Wert(TEAMSP_FLAGS, 0, 4, 0, WERT_LESEN);
  EXPECT_EQ(flags4 & (TEAMSP_FLAG_AUFGESTELLT | 256 | 512), 256);
  // Red: two to six matches, code 512.
  Spiele_Ereignis_Eintragen(lock, EREIGNIS_ROT | EREIGNIS_HEIM, 5, -1, 40);
  const int sperre = Spiele_Get_Erweitertes_Ereignis(0, 5, ERWEITERT_SPERRE);
  EXPECT_EQ(sperre & 0xE0, SPERRE_ROT);
  EXPECT_GE(sperre & 0x1F, 2);
  EXPECT_LE(sperre & 0x1F, 6);
  EXPECT_EQ(Teamspieler_Wert(TEAMSP_FLAGS, 0, 5, 0, WERT_LESEN) & 512, 512);
}

TEST_F(SpieleTest, FinishedMatchesGiveBackTheirEventPlaces) {
  const int32_t l = Spiele_Wettbewerb_Anlegen(true, 4, 6, 1, 0, -1);
  const int a = Spiele_Lock_Index(l, 0);
  const int b = Spiele_Lock_Index(l, 1);
  Spiele_Ereignisse_Vorbereiten(a);
  Spiele_Ereignisse_Vorbereiten(b);
  Spiele_Ereignis_Eintragen(a, EREIGNIS_ZUSATZ, 1, -1, 5);
  Spiele_Ereignis_Eintragen(b, EREIGNIS_ZUSATZ, 2, -1, 6);
  Spiele_Ereignis_Eintragen(b, EREIGNIS_ZUSATZ, 3, -1, 7);
  EXPECT_EQ(Spiele_Ereignis_Anzahl(), 1 + 2 * SPIELE_EREIGNISSE_PRO_SPIEL);
  // b finishes first: a may still be running, so its block stays whole.
  Spiele_Ereignisse_Verdichten(b);
  EXPECT_EQ(Spiele_Ereignis_Anzahl(), 1 + SPIELE_EREIGNISSE_PRO_SPIEL + 2);
  Spiele_Ereignisse_Verdichten(a);
  Spiele_Ereignis_Daten e{};
  ASSERT_TRUE(Spiele_Erstes_Ereignis(b, &e));
  EXPECT_EQ(e.spieler, 2);
  ASSERT_TRUE(Spiele_Naechstes_Ereignis(&e));
  EXPECT_EQ(e.spieler, 3);
  EXPECT_FALSE(Spiele_Naechstes_Ereignis(&e));
}

// Where a finished match's events go: behind the furthest end of every block
// that begins before its own (a block not yet compacted ends 160 places on),
// checked against all the matches after each step of a long random run that
// reserves, writes, compacts, empties the event array under blocks still
// held, deletes matches, resets and deletes lists and goes through a save.
TEST_F(SpieleTest, CompactionMovesEventsBehindEveryBlockBefore) {
  std::vector<int32_t> listen = {Spiele_Wettbewerb_Anlegen(true, 4, 6, 1, 0, -1),
                                 Spiele_Wettbewerb_Anlegen(true, 4, 6, 1, 0, -1)};
  std::vector<int> locks;
  std::vector<std::pair<int32_t, int>> plaetze;  // each lock's list and index
  const auto alle_sperren = [&] {
    Spiele_Unlock(-1);
    locks.clear();
    plaetze.clear();
    for (int32_t l : listen)
      for (int i = 0; i < Spiele_Anzahl(l); ++i) {
        locks.push_back(Spiele_Lock_Index(l, i));
        plaetze.emplace_back(l, i);
      }
  };
  alle_sperren();
  const auto satz = [](int lock) { return *Spiele_Get_Spiel(lock, true); };
  const auto ziel = [&](int lock) {
    const uint32_t erstes = satz(lock).erstes_ereignis;
    uint32_t z = 1;
    for (int l : locks) {
      const Spiele_Spiel a = satz(l);
      if (l == lock || a.erstes_ereignis == 0 || a.erstes_ereignis >= erstes) continue;
      z = std::max<uint32_t>(z, a.erstes_ereignis + (a.frei_1 ? a.ereignisse : SPIELE_EREIGNISSE_PRO_SPIEL));
    }
    return std::min(z, erstes);
  };
  // Every place from a compacted match's new end to its old block's end is
  // left empty (the save writes them), also where earlier compactions
  // emptied them and a block held through an emptied array wrote again.
  const auto leer_bis = [](uint32_t von, uint32_t bis, int schritt) {
    const uint32_t ende = std::min<uint32_t>(bis, static_cast<uint32_t>(Spiele_Ereignis_Kapazitaet()));
    for (uint32_t p = von; p < ende; p += SPIELE_EREIGNISSE_PRO_SPIEL) {
      Spiele_Spiel blick{};
      blick.erstes_ereignis = p;
      blick.ereignisse = static_cast<uint8_t>(std::min<uint32_t>(ende - p, SPIELE_EREIGNISSE_PRO_SPIEL));
      Spiele_Ereignis_Daten d[SPIELE_EREIGNISSE_PRO_SPIEL];
      const int n = Spiele_Ereignisse_Kopieren(blick, d, SPIELE_EREIGNISSE_PRO_SPIEL);
      for (int i = 0; i < n; ++i)
        ASSERT_TRUE(d[i].code == 0 && d[i].spieler == 0 && d[i].zweiter_spieler == 0 && d[i].minute == 0)
            << "place " << p + static_cast<uint32_t>(i) << ", step " << schritt;
    }
  };
  const std::string pfad = testhilfe::temp_ordner("spiele") + "/verdichten.bin";
  std::mt19937 zufall(7);
  int verdichtet = 0, verschoben = 0;
  for (int schritt = 0; schritt < 4000; ++schritt) {
    const std::size_t platz = zufall() % locks.size();
    const int lock = locks[platz];
    const unsigned art = zufall() % 100;
    if (art < 30) {
      Spiele_Ereignisse_Vorbereiten(lock);
    } else if (art < 60) {
      if (satz(lock).erstes_ereignis != 0) Spiele_Ereignis_Eintragen(lock, EREIGNIS_ZUSATZ, 1, -1, 10);
    } else if (art < 94) {
      if (satz(lock).erstes_ereignis == 0) continue;
      const uint32_t erwartet = ziel(lock);
      const uint32_t alt_ende = satz(lock).erstes_ereignis + SPIELE_EREIGNISSE_PRO_SPIEL;
      verschoben += erwartet != satz(lock).erstes_ereignis;
      Spiele_Ereignisse_Verdichten(lock);
      ASSERT_EQ(satz(lock).erstes_ereignis, erwartet) << "step " << schritt;
      ASSERT_NO_FATAL_FAILURE(leer_bis(satz(lock).erstes_ereignis + satz(lock).ereignisse, alt_ende, schritt));
      ++verdichtet;
    } else if (art < 96) {
      Spiele_Ereignisse_Leeren();
    } else if (art < 98) {
      // Deleting a match gives up its lock.
      Spiele_Spiel_Loeschen(lock);
      locks[platz] = Spiele_Lock_Index(plaetze[platz].first, plaetze[platz].second);
    } else if (art < 99) {
      Spiele_Ergebnisse_Zuruecksetzen(listen[zufall() % listen.size()]);
    } else {
      ASSERT_NO_FATAL_FAILURE(speichern_und_laden(pfad));
    }
    if (schritt == 3000) {
      // A list goes with its blocks; a new one comes.
      Spiele_Wettbewerb_Loeschen(listen[0]);
      listen[0] = Spiele_Wettbewerb_Anlegen(true, 4, 6, 1, 0, -1);
      alle_sperren();
    }
  }
  EXPECT_GT(verdichtet, 500);
  EXPECT_GT(verschoben, 100);
}

// The counters are kept per competition and player however many players
// the game makes after them: new players once shifted every key, so a
// suspension was lost (its mark kept the player out for good) or fell on
// another player.
TEST_F(SpieleTest, CountersStayWithTheirPlayerWhenPlayersAreMade) {
  Wettbewerb_Daten* pokal = Wettbewerb_Record(1);
  Wettbewerb_Standard_Record(*pokal);
  std::strcpy(pokal->Name, "Pokal");
  pokal->Id = 1;
  const struct {
    int32_t wettbewerb;
    int spieler, art, wert;
  } faelle[] = {{0, 3, ERWEITERT_SPERRE, SPERRE_ROT | 4},
                {1, 3, ERWEITERT_GELB, 2},
                {0, 19, ERWEITERT_SPERRE, 1},
                {1, 0, ERWEITERT_SPERRE, SPERRE_GELB | 1},
                {0, 12, 7, 5}};
  for (const auto& f : faelle) Spiele_Erweitertes_Ereignis(f.wettbewerb, f.spieler, f.art, f.wert);
  Spieler_Array_Erweitern(7);
  for (const auto& f : faelle)
    EXPECT_EQ(Spiele_Get_Erweitertes_Ereignis(f.wettbewerb, f.spieler, f.art), f.wert) << f.spieler;
  for (int neu = 20; neu < 27; ++neu)
    for (int32_t w : {0, 1}) EXPECT_EQ(Spiele_Get_Erweitertes_Ereignis(w, neu, ERWEITERT_SPERRE), 0) << neu;
  // Written after the players grew and read back before the players' section
  // (the save's order), then the game makes more.
  ASSERT_NO_FATAL_FAILURE(speichern_und_laden(testhilfe::temp_ordner("spiele") + "/erweitert.bin"));
  Spiele_Erweitert_Spieler_Uebernehmen();
  Spieler_Array_Erweitern(3);
  for (const auto& f : faelle)
    EXPECT_EQ(Spiele_Get_Erweitertes_Ereignis(f.wettbewerb, f.spieler, f.art), f.wert) << f.spieler;
  EXPECT_EQ(Spiele_Get_Erweitertes_Ereignis(0, 29, ERWEITERT_SPERRE), 0);
}

// The per-player counters run over all seasons of a game in one byte each:
// ten seasons in one league pass 255 appearances. A count stops at the byte's
// end (255, and 127 for the yellow cards, whose bit 7 marks a suspension just
// made due) instead of starting again at 0; a save keeps the byte.
TEST_F(SpieleTest, CountersStopAtTheirByteAcrossSeasonsAndSurviveASave) {
  Teamspieler_Wert(TEAMSP_FLAGS, 0, 2, TEAMSP_FLAG_AUFGESTELLT, WERT_BITS_SETZEN);
  for (int spiel = 0; spiel < 340; ++spiel) Spiele_Einsaetze_Eintragen(0, 0);
  EXPECT_EQ(Spiele_Get_Erweitertes_Ereignis(0, 2, ERWEITERT_EINSATZ), 255);
  const struct {
    int art, start, erwartet;
  } faelle[] = {{ERWEITERT_EINSATZ, 254, 255},
                {7, 255, 255},
                {6, 254, 255},
                {ERWEITERT_GELB, 126, 127},
                {ERWEITERT_GELB, 127, 127},
                {ERWEITERT_GELB, 127 | GELB_SPERRE_AUSGELOEST, 127 | GELB_SPERRE_AUSGELOEST},
                {ERWEITERT_GELB, 3 | GELB_SPERRE_AUSGELOEST, 5 | GELB_SPERRE_AUSGELOEST}};
  int spieler = 5;
  for (const auto& f : faelle) {
    Spiele_Erweitertes_Ereignis(0, spieler, f.art, f.start);
    for (int i = 0; i < 2; ++i) Spiele_Erweitertes_Ereignis(0, spieler, f.art, -1);
    EXPECT_EQ(Spiele_Get_Erweitertes_Ereignis(0, spieler, f.art), f.erwartet) << f.art << " from " << f.start;
    ++spieler;
  }
  ASSERT_NO_FATAL_FAILURE(speichern_und_laden(testhilfe::temp_ordner("spiele") + "/voll.bin"));
  EXPECT_EQ(Spiele_Get_Erweitertes_Ereignis(0, 2, ERWEITERT_EINSATZ), 255);
  EXPECT_EQ(Spiele_Get_Erweitertes_Ereignis(0, 8, ERWEITERT_GELB), 127);
}

// One kind of the per-player counters, for one player or summed over a
// club's players of the chosen position classes (the squad comparison's
// team-of-the-day column); without a player or a club nothing is counted.
TEST_F(SpieleTest, CompetitionCounterOfAPlayerOrSummedOverAClubsPositions) {
  // Players 0..3: keeper, defender, midfielder, forward; the others midfielders.
  const int32_t positionen[4] = {SP_POSITION_TORWART, 10, 200, 400};
  for (int s = 0; s < 20; ++s) Spieler_Wert(SP_LIEBLINGSPOS, s, s < 4 ? positionen[s] : 200, WERT_SCHREIBEN);
  for (int s = 0; s < 4; ++s) Spiele_Erweitertes_Ereignis(0, s, 7, s + 1);
  Spiele_Erweitertes_Ereignis(0, 9, 7, 20);
  Spiele_Erweitertes_Ereignis(0, 9, ERWEITERT_EINSATZ, 30);
  // clang-format off
  const struct {
    int spieler, team, positionen, art, erwartet;
  } faelle[] = {
      {2, -1, 0, 7, 3},   {2, 0, 1, 7, 3},     // a player given counts alone
      {-1, 0, 0, 7, 30},  {-1, 0, 1, 7, 1},    // the whole squad; the keeper
      {-1, 0, 2 | 8, 7, 6}, {-1, 0, 4, 7, 23}, // defenders and forwards; midfielders
      {-1, 0, 0, ERWEITERT_EINSATZ, 30},       // another kind
      {-1, 1, 0, 7, 0},   {-1, 0, 0, 9, 0},   {-1, 0, 0, 0, 0},
  };
  // clang-format on
  for (const auto& f : faelle)
    EXPECT_EQ(Spiele_Get_Wettbewerb_Ereignis(0, f.spieler, f.team, f.positionen, f.art), f.erwartet)
        << f.spieler << "/" << f.team << "/" << f.positionen << "/" << f.art;
  EXPECT_EQ(host::log_captured().find("Status&Spieler==NIX"), std::string::npos);
  EXPECT_EQ(Spiele_Get_Wettbewerb_Ereignis(0, -1, -1, 0, 7), 0);
  EXPECT_NE(host::log_captured().find("Spiele_Get_Wettbewerb_Ereignis: Status&Spieler==NIX"), std::string::npos);
}

TEST_F(SpieleTest, SaveGameRoundTripsListsLocksEventsAndArrays) {
  const int32_t l = Spiele_Wettbewerb_Anlegen(true, 4, 6, 1, 0, -1);
  const int lock = Spiele_Lock_Index(l, 3);
  Spiele_Set_Teams(lock, 2, 3);
  Spiele_Ereignisse_Vorbereiten(lock);
  Spiele_Tore_Nullen(lock);
  Spiele_Ereignis_Eintragen(lock, EREIGNIS_TOR | EREIGNIS_GELB, 7, -1, 12);
  Spiele_Ewige_Tabelle_Eintragen(0, 2, 64, 3, 1, 0, 1, 0);
  ASSERT_NO_FATAL_FAILURE(speichern_und_laden(testhilfe::temp_ordner("spiele") + "/spiele.bin"));
  const Spiele_Spiel* s = Spiele_Get_Spiel(lock, true);  // the lock is held again
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->heim, 2);
  EXPECT_EQ(s->tore_gast, 1);
  Spiele_Ereignis_Daten e{};
  ASSERT_TRUE(Spiele_Erstes_Ereignis(lock, &e));
  EXPECT_EQ(e.spieler, 7);
  EXPECT_EQ(Spiele_Get_Erweitertes_Ereignis(0, 7, ERWEITERT_GELB), 1);
  int punkte = 0;
  EXPECT_TRUE(Spiele_Ewige_Tabelle_Get(0, 2, &punkte, nullptr, nullptr, nullptr, nullptr, nullptr, 2));
  EXPECT_EQ(punkte, 3);
  EXPECT_EQ(Spiele_Array_Kapazitaet(1), 2500);
}

// The section as the module writes it, and read from such bytes.
std::vector<uint8_t> spiele_abschnitt() {
  Disk_Datei* d = Disk_Speicher_Oeffnen();
  EXPECT_TRUE(Spiele_Speichern(d));
  uint32_t n = 0;
  const uint8_t* p = Disk_Speicher_Inhalt(d, &n);
  std::vector<uint8_t> b(p, p + n);
  Disk_Datei_Schliessen(d);
  return b;
}

bool spiele_einlesen(const std::vector<uint8_t>& b) {
  Disk_Datei* d = Disk_Speicher_Oeffnen_Lesen(b.data(), static_cast<uint32_t>(b.size()));
  const bool ok = Spiele_Laden(d);
  Disk_Datei_Schliessen(d);
  return ok;
}

// A game read after another one with larger arrays (more events, a larger
// winners' array) is that game alone: it writes back the bytes it was read
// from. A damaged section is refused whole: the game before it stays as it was.
TEST_F(SpieleTest, ASectionReadsAsItWasWrittenWhateverCameBefore) {
  const int32_t klein = Spiele_Wettbewerb_Anlegen(true, 4, 6, 1, 0, -1);
  ergebnis(klein, 0, 0, 0, 1, 2, 1);
  const std::vector<uint8_t> eigen = spiele_abschnitt();
  // The last array is the winners' (no entry): its capacity is the last word.
  std::vector<uint8_t> groesser = eigen;
  Le32_Schreiben(groesser.data() + groesser.size() - 4, 9000);
  // Another game, whose event array grew beyond its start.
  for (int i = 0; i < 4; ++i) {
    const int32_t liga = Spiele_Wettbewerb_Anlegen(true, 18, 34, 1, 0, -1);
    for (int k = 0; k < Spiele_Anzahl(liga); ++k) {
      const int lock = Spiele_Lock_Index(liga, k);
      Spiele_Ereignisse_Vorbereiten(lock);
      Spiele_Unlock(lock);
    }
  }
  const std::vector<uint8_t> anderes = spiele_abschnitt();
  ASSERT_GT(anderes.size(), eigen.size() + 9u);

  ASSERT_TRUE(spiele_einlesen(groesser));
  EXPECT_EQ(Spiele_Array_Kapazitaet(4), 9000);
  ASSERT_TRUE(spiele_einlesen(anderes));
  ASSERT_TRUE(spiele_einlesen(eigen));
  EXPECT_EQ(spiele_abschnitt(), eigen);

  // Damaged at its very end (more winners than room), after lists and events.
  std::vector<uint8_t> kaputt = eigen;
  Le32_Schreiben(kaputt.data() + kaputt.size() - 8, 1);
  Le32_Schreiben(kaputt.data() + kaputt.size() - 4, 0);
  ASSERT_TRUE(spiele_einlesen(anderes));
  EXPECT_FALSE(spiele_einlesen(kaputt));
  EXPECT_EQ(spiele_abschnitt(), anderes);
}

// ---- league tables ----

class TabelleTest : public SpieleTest {
 protected:
  Spiele_Tabelle t{};
  int32_t liste = -1;
  void SetUp() override {
    SpieleTest::SetUp();
    Spiele_Tabellen_Cache_Leeren();
    liste = Spiele_Wettbewerb_Anlegen(true, 4, 6, 1, 0, -1);
    t.zeilen = 4;
    for (int z = 0; z < 4; ++z) t.team[z] = z;
  }
  int platz(int team) const {
    for (int p = 0; p < t.zeilen; ++p)
      if (t.team[t.ordnung[p]] == team) return p;
    return -1;
  }
};

TEST_F(TabelleTest, ThreePointsOrderByPointsThenGoalDifferenceThenGoals) {
  // Round 0: 0-1 3:1, 2-3 2:0. Round 1: 0-2 0:0, 1-3 4:0. Round 2: 0-3 1:2, 1-2 0:2.
  ergebnis(liste, 0, 0, 0, 1, 3, 1);
  ergebnis(liste, 0, 1, 2, 3, 2, 0);
  ergebnis(liste, 1, 0, 0, 2, 0, 0);
  ergebnis(liste, 1, 1, 1, 3, 4, 0);
  ergebnis(liste, 2, 0, 0, 3, 1, 2);
  ergebnis(liste, 2, 1, 1, 2, 0, 2);
  const int alle = TABELLE_PUNKTE | TABELLE_TORE | TABELLE_GEGENTORE | TABELLE_HEIM | TABELLE_AUSWAERTS;
  Spiele_Tabelle_Berechnen(1, liste, -1, -1, true, alle, &t, 0, -1, -1, false, false, -1);
  // Team 2: 7 points; team 0: 4 (+1); team 1: 3 (+1, 5 goals); team 3: 3 (-5).
  EXPECT_EQ(platz(2), 0);
  EXPECT_EQ(platz(0), 1);
  EXPECT_EQ(platz(1), 2);
  EXPECT_EQ(platz(3), 3);
  EXPECT_EQ(t.punkte[0][2], 7);
  EXPECT_EQ(t.spiele[1][0], 3);  // three home matches
  // The table before the last round: team 0 led with 4 points.
  EXPECT_EQ(t.team[Spiele_Tabelle_Vorher()->ordnung[0]], 0);
  // Only the first round, and only team 1's matches.
  Spiele_Tabelle_Berechnen(1, liste, -1, 0, true, alle, &t, 0, -1, -1, false, false, -1);
  EXPECT_EQ(t.punkte[0][0], 3);
  Spiele_Tabelle_Berechnen(1, liste, -1, -1, true, alle | TABELLE_NUR_TEAM, &t, 1, -1, -1, false, false, -1);
  EXPECT_EQ(t.spiele[0][2], 1);
}

TEST_F(TabelleTest, TwoPointsRankFewerPointsLostFirst) {
  // After two rounds team 1 has 2 points from one match (one played, one open),
  // team 0 has 2 points from two matches.
  ergebnis(liste, 0, 0, 0, 2, 1, 1);  // 0 draws
  ergebnis(liste, 0, 1, 1, 3, 2, 0);  // 1 wins
  ergebnis(liste, 1, 0, 0, 3, 1, 1);  // 0 draws again
  const int flags = TABELLE_PUNKTE | TABELLE_TORE | TABELLE_GEGENTORE;
  Spiele_Tabelle_Berechnen(1, liste, -1, -1, false, flags, &t, 0, -1, -1, false, false, -1);
  EXPECT_EQ(t.punkte[0][0], 2);
  EXPECT_EQ(t.punkte[0][1], 2);
  EXPECT_LT(platz(1), platz(0));
  // By points alone the lost points still decide; sorted under the three-point
  // rule they do not, and the team number orders the equal rows.
  Spiele_Tabelle_Sortieren(&t, TABELLE_PUNKTE, false);
  EXPECT_LT(platz(1), platz(0));
  Spiele_Tabelle_Sortieren(&t, TABELLE_PUNKTE, true);
  EXPECT_LT(platz(0), platz(1));
}

// Whatever a season's points and goals come to, no criterion spills into the
// one above it: a heavy goal difference costs no points, many points wrap to none.
TEST_F(TabelleTest, KeyOrdersEveryPointsAndGoalsASeasonCanProduce) {
  struct Zeile {
    int punkte, tore, gegentore;
  };
  struct Fall {
    const char* name;
    std::vector<Zeile> zeilen;
    std::vector<int> ordnung;  // rows, best first
  } const faelle[] = {
      {"a pointless team beaten by 151 goals is last", {{0, 0, 151}, {0, 0, 0}, {1, 0, 5}}, {2, 1, 0}},
      {"more than 127 points", {{100, 50, 0}, {130, 10, 10}}, {1, 0}},
      {"a goal difference beyond 255", {{10, 40, 0}, {10, 300, 10}}, {1, 0}},
      {"more than 255 goals at an equal difference", {{10, 250, 50}, {10, 300, 100}}, {1, 0}},
  };
  const int kriterien = TABELLE_PUNKTE | TABELLE_TORE | TABELLE_GEGENTORE;
  for (const Fall& f : faelle) {
    // Once in the view of all matches, once with the home and the away view summed.
    for (int sichten : {0, TABELLE_HEIM | TABELLE_AUSWAERTS}) {
      SCOPED_TRACE(std::string(f.name) + (sichten ? ", home and away" : ""));
      t = Spiele_Tabelle{};
      t.zeilen = static_cast<int>(f.zeilen.size());
      for (int z = 0; z < t.zeilen; ++z) {
        t.team[z] = z;
        for (int v = 0; v < 3; ++v) {
          t.punkte[v][z] = f.zeilen[z].punkte;
          t.tore[v][z] = f.zeilen[z].tore;
          t.gegentore[v][z] = f.zeilen[z].gegentore;
        }
      }
      Spiele_Tabelle_Sortieren(&t, kriterien | sichten, true);
      EXPECT_EQ(std::vector<int>(t.ordnung, t.ordnung + t.zeilen), f.ordnung);
    }
  }
}

TEST_F(TabelleTest, EqualKeysOrderByTeamNumber) {
  ergebnis(liste, 0, 0, 3, 2, 1, 1);
  ergebnis(liste, 0, 1, 1, 0, 1, 1);
  Spiele_Tabelle_Berechnen(1, liste, -1, -1, true, TABELLE_PUNKTE, &t, 0, -1, -1, false, false, -1);
  for (int p = 0; p < 4; ++p) EXPECT_EQ(t.team[t.ordnung[p]], p);
}

TEST_F(TabelleTest, LiveTableCountsGoalsUpToTheMinute) {
  const int lock = Spiele_Lock_Spiel(liste, 0, 0, 0);
  Spiele_Set_Teams(lock, 0, 1);
  Spiele_Ereignisse_Vorbereiten(lock);
  Spiele_Tore_Nullen(lock);
  Spiele_Ereignis_Eintragen(lock, EREIGNIS_TOR | EREIGNIS_HEIM, 3, -1, 10);
  Spiele_Ereignis_Eintragen(lock, EREIGNIS_TOR, 11, -1, 50);
  Spiele_Unlock(lock);
  Spiele_Tabelle_Berechnen(1, liste, -1, 0, true, TABELLE_PUNKTE, &t, 0, -1, -1, false, false, 30);
  EXPECT_EQ(t.punkte[0][0], 3);
  Spiele_Tabelle_Berechnen(1, liste, -1, 0, true, TABELLE_PUNKTE, &t, 0, -1, -1, false, false, 60);
  EXPECT_EQ(t.punkte[0][0], 1);
}

TEST_F(TabelleTest, ForecastRepeatsAndLeavesTheMainSequenceAlone) {
  const int lock = Spiele_Lock_Spiel(liste, 0, 0, 0);
  Spiele_Set_Teams(lock, 0, 1);
  Zufall_Set_Seed(4711);
  int h1 = -1, g1 = -1, h2 = -1, g2 = -1;
  char text[32];
  ASSERT_TRUE(Spiele_Tipp_Ergebnis(lock, &h1, &g1, text, false));
  EXPECT_EQ(Zufall_Get_Seed(), 4711);
  Zufall(0, 100);
  ASSERT_TRUE(Spiele_Tipp_Ergebnis(lock, &h2, &g2, nullptr, false));
  EXPECT_EQ(h1, h2);
  EXPECT_EQ(g1, g2);
  EXPECT_GE(h1, 0);
  EXPECT_EQ(std::string(text), std::to_string(h1) + ":" + std::to_string(g1) + " Tip");
  EXPECT_EQ(Spiele_Get_Spiel(lock, true)->tore_heim, -1);  // still unplayed
  EXPECT_STREQ(Spiele_Ergebnis_Text_Mit_Elfmeter(lock, true), "Tip");
  // With forecasts, the unplayed matches count in the table.
  Spiele_Unlock(lock);
  Spiele_Tabelle_Berechnen(1, liste, -1, 0, true, TABELLE_PUNKTE, &t, 0, -1, -1, true, false, -1);
  EXPECT_EQ(t.spiele[0][0], 1);
}

TEST_F(TabelleTest, EternalTableKeepsTheBestTwentyFour) {
  Team_Freigeben(0);
  ASSERT_TRUE(Team_Tabelle_Anlegen(30));
  for (int team = 0; team < 30; ++team) Spiele_Ewige_Tabelle_Eintragen(0, team, 64, team, team, 0, 1, 0);
  Spiele_Tabelle_Berechnen(1, liste, -1, -1, true, TABELLE_PUNKTE | TABELLE_HEIM | TABELLE_AUSWAERTS, &t, 29, -1, -1,
                           false, true, -1);
  EXPECT_EQ(t.zeilen, 24);
  EXPECT_EQ(t.team[t.ordnung[0]], 29);
  EXPECT_EQ(t.team[t.ordnung[23]], 6);
}

TEST_F(TabelleTest, RepeatedRequestIsAnsweredFromTheCache) {
  const auto gemerkt = [&](int flags, int bis_runde) {
    return Spiele_Tabelle_Gemerkt(liste, -1, bis_runde, true, flags, 0, -1, -1, false, false, -1);
  };
  Spiele_Tabellen_Cache_Leeren();
  ergebnis(liste, 0, 0, 0, 1, 1, 0);
  EXPECT_EQ(gemerkt(TABELLE_PUNKTE, -1), nullptr);
  Spiele_Tabelle_Berechnen(1, liste, -1, -1, true, TABELLE_PUNKTE, &t, 0, -1, -1, false, false, -1);
  ergebnis(liste, 0, 0, 0, 1, 0, 1);  // changed behind the cache's back
  // What the store holds is read where it lies, as a request copies it out;
  // another request has nothing there.
  const Spiele_Tabelle* gespeichert = gemerkt(TABELLE_PUNKTE, -1);
  ASSERT_NE(gespeichert, nullptr);
  EXPECT_EQ(gespeichert->punkte[0][0], 3);
  EXPECT_EQ(gemerkt(TABELLE_PUNKTE | TABELLE_TORE, -1), nullptr);
  EXPECT_EQ(gemerkt(TABELLE_PUNKTE, 0), nullptr);
  Spiele_Tabelle_Berechnen(1, liste, -1, -1, true, TABELLE_PUNKTE, &t, 0, -1, -1, false, false, -1);
  EXPECT_EQ(t.punkte[0][0], 3);
  EXPECT_EQ(std::memcmp(t.ordnung, gespeichert->ordnung, sizeof t.ordnung), 0);
  Spiele_Tabellen_Cache_Leeren();
  EXPECT_EQ(gemerkt(TABELLE_PUNKTE, -1), nullptr);
  Spiele_Tabelle_Berechnen(1, liste, -1, -1, true, TABELLE_PUNKTE, &t, 0, -1, -1, false, false, -1);
  EXPECT_EQ(t.punkte[0][0], 0);
}

// Memory that runs out while the records are first made ends the game with
// the message of the array that could not be had: the heap is made to fail
// after the arrays before it.
TEST_F(SpieleTest, ARecordThatCannotBeMadeEndsTheGameWithItsMessage) {
  const char* const meldungen[] = {
      "Kein Speicher f.*r Spielereignisse!",        "Kein Speicher f.*r erweiterte Spielereignisse!",
      "Kein Speicher f.*r Ewige Tabelle!",          "Kein Speicher f.*r Serien!",
      "Kein Speicher f.*r Spiele-gegen-Statistik!", "Kein Speicher f.*r Wettbewerb-Sieger-Statistik!"};
  for (int bloecke = 0; bloecke < 6; ++bloecke) {
    SCOPED_TRACE(bloecke);
    EXPECT_EXIT(
        {
          Spiele_Free();
          Speicher_Mangel_Simulieren(bloecke);
          Spiele_Init();
          Speicher_Mangel_Simulieren(-1);
          std::fprintf(stderr, "ueberstanden\n");
          std::exit(0);
        },
        ::testing::ExitedWithCode(1), meldungen[bloecke]);
  }
}

// The records grow past their first size as a game goes on: that is their
// ordinary course, kept whole and not logged as a fault, so that a log a
// player sends along shows real faults only.
TEST_F(SpieleTest, RecordsGrowPastTheirFirstSizeQuietlyAndKeepEveryEntry) {
  Spiele_Init();
  for (int jahr = 0; jahr < 600; ++jahr) Spiele_Set_Sieger(0, jahr, jahr % 3, jahr % 3 + 3, 0, 0);
  Spiele_Wettbewerb_Anlegen(true, 2, 250, 2, 0, 1);
  for (int i = 0; i < 500; ++i) {
    const int lock = Spiele_Lock_Index(0, i);
    Spiele_Ereignisse_Vorbereiten(lock);
    Spiele_Unlock(lock);
  }
  for (int jahr : {0, 499, 500, 599}) {
    int zweiter = -1;
    EXPECT_EQ(Spiele_Get_Sieger(0, jahr, &zweiter, nullptr, nullptr), jahr % 3) << jahr;
    EXPECT_EQ(zweiter, jahr % 3 + 3) << jahr;
  }
  const int lock = Spiele_Lock_Index(0, 499);
  EXPECT_NE(Spiele_Get_Spiel(lock, true)->erstes_ereignis, 0u);
  Spiele_Unlock(lock);
  EXPECT_EQ(host::log_captured().find("zu klein"), std::string::npos) << host::log_captured();
}

// Memory that runs out while a record grows ends the game with the record's
// message and exit code 1, before anything half-changed could be saved. The
// heap is made to fail at the first block after the set-up of each case.
TEST_F(SpieleTest, ARecordThatCannotGrowEndsTheGameWithItsMessage) {
  struct Fall {
    const char* name;
    void (*vorher)();
    void (*wachsen)();
    const char* meldung;
  };
  const Fall faelle[] = {
      {"start", [] { Spiele_Free(); }, [] { Spiele_Init(); }, "Spielereignisse!"},
      {"liste", [] { Spiele_Init(); }, [] { Spiele_Wettbewerb_Anlegen(true, 18, 34, 1, 0, -1); }, "Spiele-Listen!"},
      {"ereignisse",
       [] {
         Spiele_Init();
         Spiele_Wettbewerb_Anlegen(true, 2, 250, 2, 0, 1);
       },
       [] {
         for (int i = 0; i < 500; ++i) {
           const int lock = Spiele_Lock_Index(0, i);
           Spiele_Ereignisse_Vorbereiten(lock);
           Spiele_Unlock(lock);
         }
       },
       "Spielereignisse!"},
      {"sieger", [] { Spiele_Init(); },
       [] {
         for (int jahr = 0; jahr < 600; ++jahr) Spiele_Set_Sieger(0, jahr, 1, 2, 0, 0);
       },
       "Wettbewerb_Sieger nicht vorhanden"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EXIT(
        {
          f.vorher();
          Speicher_Mangel_Simulieren(0);
          f.wachsen();
          Speicher_Mangel_Simulieren(-1);
          std::fprintf(stderr, "ueberstanden\n");
          std::exit(0);
        },
        ::testing::ExitedWithCode(1), f.meldung);
  }
  // Without the shortage the same growth goes through.
  faelle[2].vorher();
  faelle[2].wachsen();
  const int lock = Spiele_Lock_Index(0, 499);
  EXPECT_NE(Spiele_Get_Spiel(lock, true)->erstes_ereignis, 0u);
  Spiele_Unlock(lock);
}

}  // namespace
