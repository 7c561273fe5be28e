// The archive of final tables: the packed words of a table, a table read back
// equal to the one stored, the seasons kept (21 per competition, a second
// table of one year replacing the first), a club's places and minus points in
// the archived tables, and damaged blocks refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "records/statistik.h"
#include "records/spieler.h"
#include "model/spieler_config.h"
#include "records/team.h"
#include "records/team_config.h"
#include "platform/datei_packer.h"
#include "platform/le_bytes.h"
#include "platform/registry.h"
#include "platform/zufall.h"
#include "records/kalender.h"
#include "records/spiele_tabelle.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_abfragen.h"
#include "support/demo_welt.h"
#include "support/umgebung.h"

namespace {

class StatistikArchiv : public ::testing::Test {
 protected:
  void SetUp() override {
    Datei_Packer_Init();
    ASSERT_TRUE(testhilfe::demo_welt_anlegen(testhilfe::demo_app(false), 1234, false));
    Statistik_Spieler_Init();
    for (int32_t id = Wettbewerb_Get_Erster(); id != -1; id = Wettbewerb_Get_Naechster(id)) {
      const Wettbewerb_Info* info = Wettbewerb_Get_Info(id);
      if (info && !(info->Modus & KO_SYSTEM) && info->TEAMS >= 4 && info->SPIELTAGE > 0 &&
          Wettbewerb_Get_Haupt_Id(id) == id) {
        if (liga_ < 0) {
          liga_ = id;
          info_ = *info;
        } else if (zweite_ < 0) {
          zweite_ = id;
        }
      }
    }
    ASSERT_GE(liga_, 0);
    ASSERT_GE(zweite_, 0);
  }
  void TearDown() override {
    Statistik_Spieler_Exit();
    testhilfe::demo_welt_freigeben();
  }

  static void jahr_setzen(int jahr) {
    Kalender_Datum d;
    d.Tagnummer = Kalender_Tag_Von_Datum(1, 6, jahr);
    Kalender_Init(&d);
    ASSERT_EQ(Kalender_Get_Datum_Kopie()->Jahr, jahr);
  }

  // A table of n clubs of the competition with values that tell every field
  // apart: club i stands on place n - 1 - i, plays at home on even days and
  // has the result (i + k) mod 3 on day k.
  std::unique_ptr<Spiele_Tabelle> tabelle(int32_t wettbewerb, int n, int basis = 0) const {
    auto t = std::make_unique<Spiele_Tabelle>();
    std::memset(t.get(), 0, sizeof *t);
    t->besitzer = wettbewerb;
    t->zeilen = n;
    for (int i = 0; i < n; ++i) {
      t->ordnung[i] = n - 1 - i;
      t->rang[i] = 100 + i;
      t->team[i] = basis + i;
      for (int s = 0; s < 3; ++s) {
        t->spiele[s][i] = 30 + s + i;
        t->punkte[s][i] = 40 + s + 2 * i;
        t->tore[s][i] = 50 + s + 3 * i;
        t->gegentore[s][i] = 60 + s + 4 * i;
      }
    }
    for (int k = 0; k < info_.SPIELTAGE; ++k)
      for (int i = 0; i < std::min(n, TABELLE_SORTIER_ZEILEN); ++i) {
        t->heim[k][i] = static_cast<uint8_t>((k + i) % 2);
        t->ergebnis[k][i] = static_cast<uint16_t>((i + k) % 3);
      }
    return t;
  }

  int32_t liga_ = -1, zweite_ = -1;
  Wettbewerb_Info info_{};
};

TEST_F(StatistikArchiv, APackedTableHoldsItsWordsAndBitsInTheirOrder) {
  // 18 clubs over 34 match days: 272 words of rows, 612 home bits in 39
  // words and 612 result codes in 77 words.
  EXPECT_EQ(Statistik_Tabelle_Packen_Groesse(18, 34), 2u * (2 + 18 * 15 + 39 + 77));
  EXPECT_EQ(Statistik_Tabelle_Packen_Groesse(0, 34), 4u);

  const int n = 5, m = info_.SPIELTAGE;
  auto t = tabelle(liga_, n);
  std::vector<uint8_t> puffer(Statistik_Tabelle_Packen_Groesse(TABELLE_SORTIER_ZEILEN, TABELLE_MAX_RUNDEN));
  const uint32_t laenge = Statistik_Tabelle_Packen(t.get(), puffer.data());
  ASSERT_EQ(laenge, Statistik_Tabelle_Packen_Groesse(n, m));
  auto wort = [&](int i) { return static_cast<int16_t>(Le16_Lesen(puffer.data() + 2 * i)); };
  EXPECT_EQ(wort(0), liga_);
  EXPECT_EQ(wort(1), n);
  // Row 2: ranking entry, second value, team, then total, home, away.
  EXPECT_EQ(wort(2 + 15 * 2), n - 1 - 2);
  EXPECT_EQ(wort(2 + 15 * 2 + 1), 102);
  EXPECT_EQ(wort(2 + 15 * 2 + 2), 2);
  EXPECT_EQ(wort(2 + 15 * 2 + 3 + 4 * 1 + 2), 50 + 1 + 6);  // home goals of row 2
  // The bit of row i, day k is number i * m + k of its field, from bit 0 up.
  const int bits = 2 + 15 * n, codes = bits + (n * m + 15) / 16;
  for (int i = 0; i < n; ++i)
    for (int k = 0; k < m; ++k) {
      const int b = i * m + k;
      EXPECT_EQ((wort(bits + b / 16) >> (b % 16)) & 1, (k + i) % 2) << i << "/" << k;
      EXPECT_EQ((wort(codes + b / 8) >> (2 * (b % 8))) & 3, (i + k) % 3) << i << "/" << k;
    }

  // An unknown competition, or more rows than a table's match days hold, pack to nothing.
  t->besitzer = 999;
  EXPECT_EQ(Statistik_Tabelle_Packen(t.get(), puffer.data()), 0u);
  auto gross = tabelle(liga_, TABELLE_SORTIER_ZEILEN + 1);
  EXPECT_EQ(Statistik_Tabelle_Packen(gross.get(), puffer.data()), 0u);
}

TEST_F(StatistikArchiv, AnArchivedTableComesBackAsItWasStored) {
  jahr_setzen(2001);
  const auto t = tabelle(liga_, 6);
  ASSERT_TRUE(Statistik_Saison_Tabelle_Archivieren(t.get()));
  auto zurueck = std::make_unique<Spiele_Tabelle>();
  std::memset(zurueck.get(), 0xAB, sizeof *zurueck);
  ASSERT_TRUE(Statistik_Archiv_Tabelle_Holen(zurueck.get(), liga_, 2001));
  EXPECT_EQ(zurueck->besitzer, liga_);
  ASSERT_EQ(zurueck->zeilen, 6);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(zurueck->ordnung[i], t->ordnung[i]);
    EXPECT_EQ(zurueck->rang[i], t->rang[i]);
    EXPECT_EQ(zurueck->team[i], t->team[i]);
    for (int s = 0; s < 3; ++s) {
      EXPECT_EQ(zurueck->spiele[s][i], t->spiele[s][i]);
      EXPECT_EQ(zurueck->punkte[s][i], t->punkte[s][i]);
      EXPECT_EQ(zurueck->tore[s][i], t->tore[s][i]);
      EXPECT_EQ(zurueck->gegentore[s][i], t->gegentore[s][i]);
    }
    for (int k = 0; k < info_.SPIELTAGE; ++k) {
      EXPECT_EQ(zurueck->heim[k][i], t->heim[k][i]);
      EXPECT_EQ(zurueck->ergebnis[k][i], t->ergebnis[k][i]);
    }
  }
  // Nothing under another year or competition.
  EXPECT_FALSE(Statistik_Archiv_Tabelle_Holen(zurueck.get(), liga_, 2000));
  EXPECT_FALSE(Statistik_Archiv_Tabelle_Holen(zurueck.get(), zweite_, 2001));
}

TEST_F(StatistikArchiv, TwentyOneSeasonsOfACompetitionStayAndASecondTableOfAYearGoesUnderTheNext) {
  for (int jahr = 2000; jahr <= 2030; ++jahr) {
    jahr_setzen(jahr);
    ASSERT_TRUE(Statistik_Saison_Tabelle_Archivieren(tabelle(liga_, 4).get())) << jahr;
  }
  // The other competition's one table is not touched by the pruning.
  jahr_setzen(2005);
  ASSERT_TRUE(Statistik_Saison_Tabelle_Archivieren(tabelle(zweite_, 4).get()));
  jahr_setzen(2030);
  int32_t jahre[64];
  const int n = Statistik_Archiv_Jahre(liga_, jahre, 64);
  ASSERT_EQ(n, STATISTIK_ARCHIV_SAISONS);
  for (int i = 0; i < n; ++i) EXPECT_EQ(jahre[i], 2010 + i);
  EXPECT_EQ(Statistik_Archiv_Jahre(zweite_, jahre, 64), 1);
  EXPECT_EQ(jahre[0], 2005);
  EXPECT_EQ(Statistik_Archiv_Jahre(liga_, jahre, 5), 5);  // the maximum holds

  // Archived again in 2030, as a league whose season ends before the new
  // year ends twice in one: the season before keeps 2030, the newer table
  // goes under 2031, listed from that year on.
  auto neu = tabelle(liga_, 4, 10);
  ASSERT_TRUE(Statistik_Saison_Tabelle_Archivieren(neu.get()));
  auto zurueck = std::make_unique<Spiele_Tabelle>();
  ASSERT_TRUE(Statistik_Archiv_Tabelle_Holen(zurueck.get(), liga_, 2030));
  EXPECT_NE(zurueck->team[0], 10);
  ASSERT_TRUE(Statistik_Archiv_Tabelle_Holen(zurueck.get(), liga_, 2031));
  EXPECT_EQ(zurueck->team[0], 10);
  EXPECT_EQ(Statistik_Archiv_Jahre(liga_, jahre, 64), STATISTIK_ARCHIV_SAISONS);
  jahr_setzen(2031);
  EXPECT_EQ(Statistik_Archiv_Jahre(liga_, jahre, 64), STATISTIK_ARCHIV_SAISONS + 1);
}

TEST_F(StatistikArchiv, AClubsPlacesComeFromEveryArchivedTableItStandsIn) {
  jahr_setzen(2001);
  ASSERT_TRUE(Statistik_Saison_Tabelle_Archivieren(tabelle(liga_, 6).get()));
  jahr_setzen(2002);
  ASSERT_TRUE(Statistik_Saison_Tabelle_Archivieren(tabelle(zweite_, 6, 3).get()));
  int32_t jahre[8], ws[8], plaetze[8], punkte[8], minus[8], tore[8], gegen[8];
  // Club 4 is row 4 in both: place 6 - 1 - 4 = 1 in the first, row 1 (place 4) in the second.
  ASSERT_EQ(Statistik_Archiv_Team_Platzierungen(4, jahre, ws, plaetze, punkte, minus, tore, gegen, 8), 2);
  EXPECT_EQ(jahre[0], 2001);
  EXPECT_EQ(ws[0], liga_);
  EXPECT_EQ(plaetze[0], 1);
  EXPECT_EQ(punkte[0], 48);
  EXPECT_EQ(tore[0], 62);
  EXPECT_EQ(gegen[0], 76);
  const bool drei = info_.Modus & ENGLISCHE_TABELLE;
  EXPECT_EQ(minus[0], drei ? -1 : 2 * 34 - 48);
  EXPECT_EQ(jahre[1], 2002);
  EXPECT_EQ(ws[1], zweite_);
  EXPECT_EQ(plaetze[1], 4);
  // Optional outputs, the maximum, and a club in no table.
  EXPECT_EQ(Statistik_Archiv_Team_Platzierungen(4, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 1),
            1);
  EXPECT_EQ(Statistik_Archiv_Team_Platzierungen(500, jahre, ws, plaetze, punkte, minus, tore, gegen, 8), 0);
}

TEST_F(StatistikArchiv, ADamagedPackedTableIsRefusedAndWritesNothing) {
  const int n = 4;
  auto t = tabelle(liga_, n);
  std::vector<uint8_t> puffer(Statistik_Tabelle_Packen_Groesse(TABELLE_SORTIER_ZEILEN, TABELLE_MAX_RUNDEN));
  const uint32_t laenge = Statistik_Tabelle_Packen(t.get(), puffer.data());
  ASSERT_GT(laenge, 0u);
  auto ziel = std::make_unique<Spiele_Tabelle>();
  EXPECT_EQ(Statistik_Tabelle_Entpacken(ziel.get(), puffer.data(), laenge), laenge);

  struct Fall {
    const char* was;
    int wort;
    int16_t wert;
    int laenge_delta;
  };
  const Fall faelle[] = {
      {"more rows than a table holds", 1, 25, 0},
      {"a negative row count", 1, -1, 0},
      {"a length that does not fit the rows", 1, 3, 0},
      {"a ranking entry outside the rows", 2, 4, 0},
      {"a block cut short", -1, 0, -2},
      {"an unknown competition", 0, 999, 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    std::vector<uint8_t> kaputt(puffer.begin(), puffer.begin() + laenge);
    if (f.wort >= 0) Le16_Schreiben(kaputt.data() + 2 * f.wort, static_cast<uint16_t>(f.wert));
    std::memset(ziel.get(), 0x5A, sizeof *ziel);
    const uint32_t l = static_cast<uint32_t>(static_cast<int>(laenge) + f.laenge_delta);
    EXPECT_EQ(Statistik_Tabelle_Entpacken(ziel.get(), kaputt.data(), l), 0u);
    EXPECT_EQ(ziel->zeilen, 0x5A5A5A5A);
    int32_t platz = 0;
    EXPECT_FALSE(Statistik_Archiv_Team_Zeile(1, kaputt.data(), l, &platz, nullptr, nullptr, nullptr, nullptr));
  }
}

}  // namespace
