// A whole match of the demo league in the engine, headless, from a seed: the
// entry point a season plays its matches through, the same match from the
// same seed, and a golden match recorded once.
//
// VELTRA_GOLDEN_SCHREIBEN=1 records the golden match anew (after a change that
// is meant to change how matches go).
#include "match/spielfeld_partie.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "demo_spiel.h"
#include "match/spielfeld_bericht.h"
#include "records/wettbewerb.h"
#include "support/umgebung.h"

namespace {

constexpr int32_t kSeed = 4711;

class Partie : public ::testing::Test {
 protected:
  void TearDown() override { demo_spiel::abbauen(); }

  // The world of the demo league from `seed` and the lock of its first match.
  int aufbauen(int32_t seed) {
    demo_spiel::abbauen();
    return demo_spiel::aufbauen(testhilfe::demo_app(), testhilfe::temp_ordner("partie"), seed);
  }

  // Plays that match from `seed`: its result and events.
  std::string spielen(int32_t seed) {
    const int lock = aufbauen(seed);
    EXPECT_NE(lock, 0);
    bool elfer = true;
    EXPECT_TRUE(Spielfeld_Spiel_Austragen(lock, &elfer));
    EXPECT_FALSE(elfer);  // a league match needs no shoot-out
    return demo_spiel::ereignisse(lock);
  }
};

TEST_F(Partie, TheSeasonPlaysAChosenMatchToItsEndAndReportsIt) {
  const int lock = aufbauen(kSeed);
  ASSERT_NE(lock, 0);
  const int32_t seed = Zufall_Get_Seed();
  ASSERT_TRUE(Spielfeld_Spiel_Austragen(lock, nullptr));
  EXPECT_EQ(Zufall_Get_Seed(), seed);
  EXPECT_FALSE(Spielfeld_Spiel_Austragen(lock, nullptr));  // played once
  const Spielfeld& s = *Spielfeld_Zeiger(lock);
  const Spiele_Spiel& satz = *Spiele_Get_Spiel(lock, false);
  EXPECT_EQ(s.beendet, 1);
  EXPECT_GE(s.halbzeit, 2);
  EXPECT_EQ(satz.tore_heim, s.tore[0]);
  EXPECT_EQ(satz.tore_gast, s.tore[1]);
  // The events run in order through the match, and the goals among them make the score.
  Spiele_Ereignis_Daten e{};
  int minute = 0;
  int tore[2] = {0, 0};
  int ereignisse = 0;
  for (bool weiter = Spiele_Erstes_Ereignis(lock, &e); weiter; weiter = Spiele_Naechstes_Ereignis(&e)) {
    ++ereignisse;
    EXPECT_GE(e.minute, minute);
    minute = e.minute;
    if (e.code & EREIGNIS_TOR) ++tore[(e.code & EREIGNIS_HEIM) ? 0 : 1];
  }
  EXPECT_GT(ereignisse, 0);
  EXPECT_LE(minute, 95);
  EXPECT_EQ(tore[0], satz.tore_heim);
  EXPECT_EQ(tore[1], satz.tore_gast);

  // The players of the line-ups played the match; the report after it books them.
  // Their minutes follow the engine's clock, which slows while play stands and
  // falls behind the match's minute by as much as the stoppages of the match
  // add up to, so they are measured against the longest time on the pitch.
  int laengste = 0;
  for (int i = 0; i < SPIELFELD_SPIELER; ++i) laengste = std::max<int>(laengste, s.spieler[i].minuten);
  EXPECT_GE(laengste, s.minute / 2);
  EXPECT_LE(laengste, s.minute);
  int gespielt = 0;
  int spieler = -1;
  for (int i = 0; i < SPIELFELD_SPIELER; ++i) {
    if (s.spieler[i].minuten + 10 < laengste) continue;
    ++gespielt;
    spieler = s.spieler[i].nummer;
  }
  EXPECT_GE(gespielt, 20);
  Spielfeld_Spielbericht();
  Statistik_Spieler eintrag{};
  ASSERT_TRUE(Statistik_Spieler_Get(spieler, &eintrag));
  EXPECT_GE(eintrag.minuten + 10, laengste);
  EXPECT_EQ(eintrag.einsaetze, 1);
}

// The first league turned into a cup of one-minute halves, so that its tie
// is most likely level after regular time.
TEST_F(Partie, ALevelTieGoesToExtraTimeAndThenToTheShootOut) {
  const int lock = aufbauen(kSeed);
  ASSERT_NE(lock, 0);
  Wettbewerb_Daten* w = Wettbewerb_Zeiger(Spiele_Get_Spiel(lock, false)->wettbewerb);
  ASSERT_NE(w, nullptr);
  w->Modus |= KO_SYSTEM | VERLAENGERUNG | ELFMETERSCHIESSEN;
  w->ANZ_HALBZEITEN = 2;
  w->ANZ_HALBZEITEN_VERL = 2;
  w->HALBZEIT_LAENGE = 1;
  w->HALBZEIT_LAENGE_VERL = 1;
  bool elfer = false;
  ASSERT_TRUE(Spielfeld_Spiel_Austragen(lock, &elfer));
  const Spielfeld& s = *Spielfeld_Zeiger(lock);
  const Spiele_Spiel& satz = *Spiele_Get_Spiel(lock, false);
  const bool verlaengert = (satz.flags & SPIEL_NACH_VERLAENGERUNG) != 0;
  // The shoot-out is held by the caller, never played as a fifth half.
  EXPECT_LE(s.halbzeit, 4);
  EXPECT_EQ(verlaengert, s.halbzeit > 2);
  EXPECT_EQ(elfer, satz.tore_heim == satz.tore_gast);
  if (elfer) {
    EXPECT_EQ(s.halbzeit, 4);
  }
  EXPECT_LE(satz.minute, 4 + 4 * 5);
}

TEST_F(Partie, OneSeedPlaysOneMatch) {
  const std::string erstes = spielen(kSeed);
  const std::string zweites = spielen(kSeed);
  EXPECT_EQ(erstes, zweites);
  std::printf("%s", erstes.c_str());
}

TEST_F(Partie, TheGoldenMatchIsPlayedAsRecorded) {
  const std::string pfad = std::string(VELTRA_TEST_DATA) + "/match/goldenes_spiel.txt";
  const std::string gespielt = spielen(kSeed);
  if (std::getenv("VELTRA_GOLDEN_SCHREIBEN")) {
    std::ofstream(pfad, std::ios::binary | std::ios::trunc) << gespielt;
    GTEST_SKIP() << "recorded " << pfad;
  }
  EXPECT_EQ(gespielt, testhilfe::datei_lesen(pfad));
}

}  // namespace
