#include "economy/highscore.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "host/cp1252.h"
#include "karriere_welt.h"
#include "records/statistik.h"
#include "records/spieler.h"
#include "records/wert_zugriff.h"
#include "records/team.h"
#include "records/team_staerke.h"
#include "platform/ende.h"
#include "platform/le_bytes.h"
#include "records/kalender.h"
#include "records/spiele.h"
#include "records/wettbewerb.h"
#include "season/wettbewerb_bau.h"

namespace {

using welt::kGegner;
using welt::kVerein;

class HighscoreTest : public welt::KarriereWelt {
 protected:
  static uint8_t* satz() { return Highscore_Daten_Holen(kVerein); }
  static float summe(int off) {
    const uint32_t bits = Le32_Lesen(satz() + off);
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
  }
  static void summe(int off, float f) {
    uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    Le32_Schreiben(satz() + off, bits);
  }
  static void wert(int off, int32_t w) { Le32_Schreiben(satz() + off, static_cast<uint32_t>(w)); }

  static int32_t staerke() {
    int32_t werte[TEAM_STAERKE_FELDER];
    Team_Staerke(kVerein, TEAM_STAERKE_ALLES, 0, werte);
    return werte[TEAM_STAERKE_SCHNITT];
  }

  // The league's season is over with the club at `prozent` of its league.
  static void saisonende(float prozent) {
    satz()[HS_SAISONENDE] = 1;
    summe(HS_LIGA_PROZENT, prozent);
  }

  // Every category at its top.
  static void alles_maximal() {
    saisonende(100.0f);
    summe(HS_POKAL_PROZENT, 100.0f);
    summe(HS_VERTRAEGE, 15.0f);
    summe(HS_LAGER, 14.0f);
    summe(HS_WERBUNG, 10.0f);
    wert(HS_START_STAERKE, staerke() - 200);
    summe(HS_START_VERMOEGEN, static_cast<float>(Bank_Vermoegen(kVerein, -1)) - 2000000.0f);
  }

  static void medaille(int n, int art, int32_t jahr) {
    uint8_t* e = satz() + HS_EINTRAEGE + n * HIGHSCORE_EINTRAG_BYTES;
    std::memset(e, 0, HIGHSCORE_EINTRAG_BYTES);
    Le16_Schreiben(e, HIGHSCORE_MEDAILLE);
    Le32_Schreiben(e + 8, static_cast<uint32_t>(jahr));
    e[15] = static_cast<uint8_t>(art);
    e[16] = 1;
  }

  // A mission without conditions; the deadline as given.
  static void aufgabe(int32_t saison, int32_t tag) {
    uint8_t* d = satz();
    std::memset(d + HS_AUFGABE_AKTIV, 0, HIGHSCORE_BYTES - HS_AUFGABE_AKTIV);
    d[HS_AUFGABE_AKTIV] = 1;
    for (int off = HS_AUFGABE_LIGA; off < HS_AUFGABE_TEXT; off += 4) wert(off, -1);
    wert(HS_AUFGABE_SAISON, saison);
    wert(HS_AUFGABE_TAG, tag);
    std::snprintf(reinterpret_cast<char*>(d + HS_AUFGABE_TEXT), HIGHSCORE_TEXT_LAENGE, "Halten Sie die Klasse.");
  }
};

TEST_F(HighscoreTest, ANewCareerStartsWithItsSums) {
  EXPECT_EQ(Highscore_Get_Wert(kVerein, HIGHSCORE_VERTRAEGE, false), 7);
  EXPECT_EQ(Highscore_Get_Wert(kVerein, HIGHSCORE_MOTIVATION, false), 7);
  EXPECT_EQ(Highscore_Get_Wert(kVerein, HIGHSCORE_WERBUNG, false), 5);
  EXPECT_EQ(Highscore_Get_Wert(kVerein, HIGHSCORE_WERBUNG, true), 50);
  // The club starts where it stands: no gain in strength or money yet.
  EXPECT_EQ(Highscore_Get_Wert(kVerein, HIGHSCORE_MANNSCHAFT, false), 12);
  EXPECT_EQ(Highscore_Get_Wert(kVerein, HIGHSCORE_FINANZEN, false), 25);
  EXPECT_EQ(Highscore_Get_Wert(kVerein, 5, false), 0);
  EXPECT_TRUE(geloggt("Highscore_Get_Wert 'art' ungültig"_w));
}

TEST_F(HighscoreTest, PointsOfEachKindGoToTheirSum) {
  struct Fall {
    int art;
    int off;
    float zuwachs;  // for a value of 150
  };
  const Fall faelle[] = {
      {HIGHSCORE_VERTRAG, HS_VERTRAEGE, 1.0f},    {HIGHSCORE_TRANSFER, HS_TRANSFERS, 0.5f},
      {HIGHSCORE_TRAININGSLAGER, HS_LAGER, 1.0f}, {HIGHSCORE_PSYCHOLOGE, HS_PSYCHOLOGE, 0.5f},
      {HIGHSCORE_VEREINSFEST, HS_FEST, 0.5f},     {HIGHSCORE_WERBEVERTRAG, HS_WERBUNG, 1.0f},
  };
  for (const Fall& f : faelle) {
    const float vorher = summe(f.off);
    EXPECT_TRUE(Highscore_Punkte_Machen(kVerein, f.art, 150));
    EXPECT_FLOAT_EQ(summe(f.off) - vorher, f.zuwachs) << f.art;
    EXPECT_TRUE(Highscore_Punkte_Machen(kVerein, f.art, 50));
    EXPECT_FLOAT_EQ(summe(f.off) - vorher, 0.0f) << f.art;
  }
  EXPECT_FALSE(Highscore_Punkte_Machen(kVerein, 4, 150));
  EXPECT_TRUE(geloggt("Highscore_Punkte_Machen 'art' ungültig"_w));
  EXPECT_FALSE(Highscore_Punkte_Machen(kGegner, HIGHSCORE_VERTRAG, 150));
}

TEST_F(HighscoreTest, TheWeakestCategoryIsLeftOutOfTheSeasonScore) {
  alles_maximal();
  EXPECT_EQ(Highscore_Saisonwert(kVerein), 100);
  // Advertising at nothing: it is the weakest and does not count.
  summe(HS_WERBUNG, 0.0f);
  EXPECT_EQ(Highscore_Get_Wert(kVerein, HIGHSCORE_WERBUNG, false), 0);
  EXPECT_EQ(Highscore_Saisonwert(kVerein), 100);
  // Of two categories at nothing only the first in order, the contracts, is
  // left out: advertising counts with 0 of 10 among 179 points.
  summe(HS_VERTRAEGE, 0.0f);
  summe(HS_TRANSFERS, 0.0f);
  EXPECT_EQ(Highscore_Saisonwert(kVerein), (179 - 10) * 100 / 179);
}

TEST_F(HighscoreTest, TheTotalAddsEightyPercentOfTheCarryAndTwentyForAMedal) {
  // League at 40 % where 50 % were expected: 36 of 70 points. With the cup
  // (24), strength (12), motivation (7), money (25) and advertising (5), and
  // the contracts (7 of 15) left out: 109 of 179, a season score of 60.
  saisonende(40.0f);
  ASSERT_EQ(Highscore_Get_Wert(kVerein, HIGHSCORE_MEISTERSCHAFT, false), 36);
  ASSERT_EQ(Highscore_Saisonwert(kVerein), 60);
  wert(HS_UEBERTRAG, 50);
  medaille(0, 0, 1999);
  medaille(1, 2, 1999);
  EXPECT_EQ(Highscore_Medaillen_Zaehlen(kVerein, 0), 1);
  EXPECT_EQ(Highscore_Medaillen_Zaehlen(kVerein, 2), 1);
  EXPECT_EQ(Highscore_Punktestand(kVerein), 60 + 40 + 40);
  // A medal older than fifteen years before the latest one no longer counts.
  medaille(2, 1, 2015);
  EXPECT_EQ(Highscore_Punktestand(kVerein), 60 + 40 + 20);
}

TEST_F(HighscoreTest, AYearGivesAtMostOneMedalOfEachKind) {
  alles_maximal();
  // Strength, motivation and contracts all earn a team medal; money and
  // advertising a money one. The league is not over: no sporting medal.
  satz()[HS_SAISONENDE] = 0;
  summe(HS_POKAL_PROZENT, 0.0f);
  Highscore_Jedes_Jahr();
  EXPECT_EQ(Highscore_Medaillen_Zaehlen(kVerein, 0), 0);
  EXPECT_EQ(Highscore_Medaillen_Zaehlen(kVerein, 1), 1);
  EXPECT_EQ(Highscore_Medaillen_Zaehlen(kVerein, 2), 1);
  Highscore_Historie_Eintrag e;
  bool gefunden = false;
  for (int i = 0; Highscore_Eintrag(kVerein, i, &e); ++i)
    if (e.wettbewerb == HIGHSCORE_MEDAILLE) {
      gefunden = true;
      EXPECT_EQ(e.jahr, 1998);  // the season that ended
    }
  EXPECT_TRUE(gefunden);
  // The new season starts with the sums anew.
  EXPECT_EQ(Highscore_Get_Wert(kVerein, HIGHSCORE_VERTRAEGE, false), 7);
}

TEST_F(HighscoreTest, TheThirtyNinthMonthDropsTheOldest) {
  for (int monat = 1; monat <= 39; ++monat) {
    // A carry of 125 x month gives 100 x month more points each month.
    wert(HS_UEBERTRAG, 125 * monat);
    Highscore_Jeden_Monat();
  }
  int32_t verlauf[HIGHSCORE_MONATE];
  ASSERT_EQ(Highscore_Verlauf_Holen(kVerein, verlauf), HIGHSCORE_MONATE);
  const int32_t grund = Highscore_Saisonwert(kVerein);
  EXPECT_EQ(verlauf[0], grund + 200);
  EXPECT_EQ(verlauf[HIGHSCORE_MONATE - 1], grund + 3900);
}

TEST_F(HighscoreTest, AMissionComesDueOnlyAtItsDeadline) {
  // Without any deadline it never comes due.
  aufgabe(-1, -1);
  EXPECT_FALSE(Highscore_Aufgabe_Pruefen(kVerein));
  EXPECT_TRUE(Highscore_Aufgabe_Aktiv(kVerein));
  // Before the deadline day nothing happens; on it a mission without
  // conditions is fulfilled.
  aufgabe(-1, kHeute + 1);
  EXPECT_FALSE(Highscore_Aufgabe_Pruefen(kVerein));
  EXPECT_TRUE(Highscore_Aufgabe_Aktiv(kVerein));
  aufgabe(-1, kHeute);
  EXPECT_TRUE(Highscore_Aufgabe_Pruefen(kVerein));
  EXPECT_FALSE(Highscore_Aufgabe_Aktiv(kVerein));
  EXPECT_EQ(satz()[HS_AUFGABE_ERGEBNIS], 1);
  EXPECT_TRUE(news_mit(kVerein, "Sie haben Ihre Aufgabe erfüllt."_w));
}

// The end's clean-up shows what the run logged: the death test reads it there.
void log_ausgeben(bool) { std::fprintf(stderr, "%s\n", host::log_captured().c_str()); }

TEST_F(HighscoreTest, AFailedMissionEndsTheGameWithItsMessage) {
  aufgabe(-1, kHeute);
  wert(HS_AUFGABE_STAERKE, 999);
  EXPECT_EXIT(
      {
        Programm_Ende_Aufraeumen = &log_ausgeben;
        Highscore_Aufgabe_Pruefen(kVerein);
        std::fprintf(stderr, "the game went on\n");
        std::exit(7);
      },
      ::testing::ExitedWithCode(0),
      "Leider konnten Sie Ihre Aufgabe nicht l.sen. Sie haben die Teamstaerke von 999 nicht erreicht. Somit wird das "
      "Spiel hier beendet.");
}

// A mission of every kind of condition, judged at its deadline. The club
// plays in the lower of two leagues and in an international cup, has won the
// upper league once, has 10,000,000, and a squad aged 30. The mission as set
// up is fulfilled; each case breaks one condition, and the game ends with
// that condition's text.
TEST_F(HighscoreTest, AScenarioMissionIsJudgedByEachOfItsConditions) {
  ASSERT_TRUE(Wettbewerb_Init());
  Statistik_Spieler_Init();
  std::strcpy(bau::record(0, {kGegner}, 0, 0)->Name, "Oberliga");
  std::strcpy(bau::record(1, {kVerein}, 0, 0)->Name, "Unterliga");
  bau::ligabaum({0, 1});
  bau::record(2, {kVerein, kGegner}, KO_SYSTEM, 1)->Anz_Quali_Land = 1;
  bau::record(3, {kGegner});
  bau::record(4, {kGegner});
  Spiele_Set_Sieger(0, Kalender_Get_Datum_Kopie()->Jahr, kVerein, -1, 0, 0);
  for (int i = 0; i < kKader; ++i) Spieler_Wert(SP_ALTER, i, 30, WERT_SCHREIBEN);
  const auto erfuellbar = [&] {
    aufgabe(-1, kHeute);
    wert(HS_AUFGABE_LIGA, 1);
    wert(HS_AUFGABE_INTERNATIONAL, 1);
    wert(HS_AUFGABE_VERMOEGEN, 5000000);
    wert(HS_AUFGABE_STAERKE, staerke());
    wert(HS_AUFGABE_ALTER, 30);
    // The first list is met by one of its cups, so the second one is not asked.
    wert(HS_AUFGABE_SIEGE_1, 3);
    wert(HS_AUFGABE_SIEGE_1 + 4, 0);
    wert(HS_AUFGABE_SIEGE_2, 4);
  };
  // Judged apart, so that a game ended by mistake cannot end the tests.
  erfuellbar();
  EXPECT_EXIT(
      {
        Programm_Ende_Aufraeumen = &log_ausgeben;
        const bool erfuellt = Highscore_Aufgabe_Pruefen(kVerein);
        std::exit(erfuellt && satz()[HS_AUFGABE_ERGEBNIS] == 1 && Le32_Lesen(satz() + HS_AUFGABEN_ERFUELLT) == 1 ? 3
                                                                                                                 : 4);
      },
      ::testing::ExitedWithCode(3), "");

  struct Fall {
    const char* name;
    int feld;
    int32_t wert;
    const char* text;  // a regular expression
  };
  // clang-format off
  const Fall faelle[] = {
      {"the upper league is asked for", HS_AUFGABE_LIGA, 0, "Ihr Team spielt nicht in der Oberliga"},
      {"the strength is not reached", HS_AUFGABE_STAERKE, 999, "Sie haben die Teamstaerke von 999 nicht erreicht"},
      {"the wealth is not reached", HS_AUFGABE_VERMOEGEN, 20000000, "Sie haben die Verm.gensgrenze von .* unterschritten"},
      {"the squad is too old", HS_AUFGABE_ALTER, 29,
       "Sie haben das Durchschnittsalter Ihrer Spieler nicht auf unter 29 Jahre gesenkt"},
      {"no cup of the first list was won", HS_AUFGABE_SIEGE_1 + 4, -1,
       "Sie haben nicht alle geforderten Wettbewerbe gewonnen\\. Somit wird"},
      {"without a first list the second one is judged", HS_AUFGABE_SIEGE_1, -1,
       "Sie haben nicht alle geforderten Wettbewerbe gewonnen\\. Somit wird"},
  };
  // clang-format on
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    erfuellbar();
    wert(f.feld, f.wert);
    if (f.feld == HS_AUFGABE_SIEGE_1) wert(HS_AUFGABE_SIEGE_1 + 4, -1);
    EXPECT_EXIT(
        {
          Programm_Ende_Aufraeumen = &log_ausgeben;
          Highscore_Aufgabe_Pruefen(kVerein);
          std::exit(7);
        },
        ::testing::ExitedWithCode(0), std::string("Leider konnten Sie Ihre Aufgabe nicht l.sen. ") + f.text);
  }
  // Out of the international cup: the cup is no longer one of several countries.
  erfuellbar();
  Wettbewerb_Record(2)->Anz_Quali_Land = 0;
  EXPECT_EXIT(
      {
        Programm_Ende_Aufraeumen = &log_ausgeben;
        Highscore_Aufgabe_Pruefen(kVerein);
        std::exit(7);
      },
      ::testing::ExitedWithCode(0), "Ihr Team spielt nicht in einem internationalen Wettbewerb");
  Statistik_Spieler_Exit();
  Wettbewerb_Exit();
}

TEST_F(HighscoreTest, TheCheatGivesEveryCareerAMissionWithABoundedText) {
  Aktuelles_Team = kVerein;
  Highscore_Mogel_Aktion();
  const uint8_t* d = satz();
  EXPECT_EQ(d[HS_AUFGABE_AKTIV], 1);
  EXPECT_EQ(Le32_Lesen(d + HS_AUFGABE_TAG), 0xFFFFFFFFu);
  EXPECT_STREQ(reinterpret_cast<const char*>(d + HS_AUFGABE_TEXT), "DUMMY Text");
  EXPECT_EQ(Bank_Kontostand(kVerein, false, -1), 1000000);
  // Such a mission has no deadline: it is never judged.
  EXPECT_FALSE(Highscore_Aufgabe_Pruefen(kVerein));
}

TEST_F(HighscoreTest, AnOfferAcceptedMovesTheManagerAndHisCareer) {
  Manager_Karriere.wechseln = &Highscore_Team_Wechseln;
  summe(HS_VERTRAEGE, 11.0f);  // a mark the career must keep over the move
  // A row for the computer club, written into the career section of a save.
  const std::string pfad = ordner_ + "/karriere.sec";
  ASSERT_TRUE(testhilfe::sektion_speichern(pfad, &Highscore_Speichern));
  const auto zeile_setzen = [&](int32_t punkte) {
    std::FILE* f = std::fopen(pfad.c_str(), "r+b");
    ASSERT_NE(f, nullptr);
    std::fseek(f, -HIGHSCORE_ANGEBOTE * HIGHSCORE_ANGEBOT_BYTES, SEEK_END);
    uint8_t zeile[HIGHSCORE_ANGEBOT_BYTES] = {};
    Le32_Schreiben(zeile, static_cast<uint32_t>(punkte));
    Le16_Schreiben(zeile + 20, kGegner);
    std::fwrite(zeile, 1, sizeof zeile, f);
    std::fclose(f);
    ASSERT_TRUE(testhilfe::sektion_laden(pfad, &Highscore_Laden));
  };

  // Points out of reach: refused with its text, nobody moves.
  zeile_setzen(9999);
  ASSERT_NE(Highscore_Angebot(0), nullptr);
  EXPECT_FALSE(Highscore_Angebot_Erfuellt(kVerein, 0));
  Aktuelles_Team = kVerein;
  EXPECT_FALSE(Highscore_Angebot_Annehmen(kVerein, 0));
  EXPECT_TRUE(geloggt("Sie erfüllen leider momentan nicht die Anforderungen dieses Clubs."_w));
  EXPECT_TRUE(Team_Hat_Manager(kVerein));

  zeile_setzen(0);
  // A season played with the old club, for the medal table.
  Highscore_Wettbewerb_Runde_Eintragen(kVerein, 0, 1);
  Highscore_Historie_Eintrag gespielt;
  int n = 0;
  while (Highscore_Eintrag(kVerein, n, &gespielt) && gespielt.wettbewerb != 0) ++n;
  ASSERT_TRUE(Highscore_Eintrag(kVerein, n, &gespielt));
  EXPECT_TRUE(Highscore_Angebot_Erfuellt(kVerein, 0));
  EXPECT_TRUE(Highscore_Angebot_Annehmen(kVerein, 0));
  EXPECT_TRUE(Team_Hat_Manager(kGegner));
  EXPECT_FALSE(Team_Hat_Manager(kVerein));
  EXPECT_EQ(Aktuelles_Team, kGegner);
  EXPECT_EQ(Highscore_Daten_Holen(kVerein), nullptr);
  const uint8_t* neu = Highscore_Daten_Holen(kGegner);
  ASSERT_NE(neu, nullptr);
  float vertraege;
  const uint32_t bits = Le32_Lesen(neu + HS_VERTRAEGE);
  std::memcpy(&vertraege, &bits, sizeof vertraege);
  EXPECT_FLOAT_EQ(vertraege, 11.0f);
  // The club he took is off the table.
  EXPECT_EQ(Highscore_Angebot(0), nullptr);
  // The seasons before the move keep the club they were played with.
  EXPECT_EQ(Highscore_Verein_Im_Jahr(kGegner, gespielt.jahr), kVerein);
  EXPECT_EQ(Highscore_Verein_Im_Jahr(kGegner, gespielt.jahr + 3), kGegner);
}

TEST_F(HighscoreTest, TheCareerTravelsInTheSaveGameWithItsMissionText) {
  aufgabe(3, -1);
  wert(HS_UEBERTRAG, 77);
  const std::string pfad = ordner_ + "/karriere.sec";
  ASSERT_TRUE(testhilfe::sektion_speichern(pfad, &Highscore_Speichern));
  Highscore_Init();
  ASSERT_EQ(Highscore_Daten_Holen(kVerein), nullptr);
  ASSERT_TRUE(testhilfe::sektion_laden(pfad, &Highscore_Laden));
  ASSERT_NE(satz(), nullptr);
  EXPECT_EQ(Le32_Lesen(satz() + HS_UEBERTRAG), 77u);
  {
    Disk_Datei* d = Disk_Datei_Oeffnen_Lesen(pfad.c_str());
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(Highscore_Aufgabe_Info(d), "Halten Sie die Klasse.");
    Disk_Datei_Schliessen(d);
  }
  // A text that fills its field to the end is cut at the field.
  std::memset(satz() + HS_AUFGABE_TEXT, 'x', HIGHSCORE_TEXT_LAENGE);
  ASSERT_TRUE(testhilfe::sektion_speichern(pfad, &Highscore_Speichern));
  ASSERT_TRUE(testhilfe::sektion_laden(pfad, &Highscore_Laden));
  EXPECT_EQ(std::strlen(reinterpret_cast<const char*>(satz() + HS_AUFGABE_TEXT)),
            static_cast<std::size_t>(HIGHSCORE_TEXT_LAENGE - 1));
}

}  // namespace
