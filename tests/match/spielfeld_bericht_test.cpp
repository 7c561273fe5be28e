// The reports after a match: bonuses and fines, the team of the day, and what
// every player of the match takes home in his statistics, his values and the
// managers' news.
#include "match/spielfeld_bericht.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "records/bank.h"
#include "records/news.h"
#include "host/cp1252.h"
#include "records/statistik.h"
#include "match/spielfeld_noten.h"
#include "menu/menue.h"
#include "records/manager.h"
#include "records/spieler.h"
#include "records/team.h"
#include "platform/registry.h"
#include "season/spiele_statistik.h"
#include "demo_spiel.h"
#include "match/haken.h"
#include "match/spielfeld_parallel.h"
#include "records/spiele.h"
#include "records/teamspieler.h"
#include "records/wettbewerb.h"
#include "spielwelt.h"
#include "support/umgebung.h"

namespace {

// The level counts in whole tenths before the counter multiplies it: at 67 %
// a counter of 5 pays 3,000 a player, not 3,300.
TEST(Praemie, ThePromiseCountsPerPlayerByTheLevelInWholeTenths) {
  struct Fall {
    int32_t zaehler;
    int32_t stufe;
    int32_t betrag;
  };
  for (const Fall& f : {Fall{5, 100, 5000}, Fall{5, 67, 3000}, Fall{5, 55, 2500}, Fall{3, 66, 1800}, Fall{10, 9, 0},
                        Fall{10, 10, 1000}, Fall{1, 9, 0}, Fall{0, 100, 0}, Fall{9, 99, 8100}})
    EXPECT_EQ(Spielfeld_Praemie_Pro_Spieler(f.zaehler, f.stufe), f.betrag) << f.zaehler << " " << f.stufe;
}

TEST(ElfDesTages, TheLowestSlotNoHigherThanHimTakesHim) {
  Spielfeld_Elf elf;
  std::fill(std::begin(elf.spieler), std::end(elf.spieler), -1);
  std::fill(std::begin(elf.prozent), std::end(elf.prozent), 0.0f);
  // The goalkeeper's one slot: an unrated keeper (1.0) fills it when empty,
  // a better one takes it over, a worse one is left out.
  EXPECT_TRUE(Spielfeld_Elf_Eintragen(&elf, 0, 7, 100, 1.0f));
  EXPECT_TRUE(Spielfeld_Elf_Eintragen(&elf, 0, 7, 101, 80.0f));
  EXPECT_FALSE(Spielfeld_Elf_Eintragen(&elf, 0, 7, 102, 60.0f));
  EXPECT_EQ(elf.spieler[0], 101);
  // Defence (slots 1-3): equal lowest ratings give the last slot; the best
  // stay when a weaker one comes.
  for (int n = 0; n < 3; ++n) EXPECT_TRUE(Spielfeld_Elf_Eintragen(&elf, 1, 8, 200 + n, 70.0f));
  EXPECT_EQ(elf.spieler[3], 200);
  EXPECT_EQ(elf.spieler[2], 201);
  EXPECT_EQ(elf.spieler[1], 202);
  EXPECT_TRUE(Spielfeld_Elf_Eintragen(&elf, 1, 8, 210, 90.0f));
  EXPECT_EQ(elf.spieler[3], 210);
  EXPECT_FALSE(Spielfeld_Elf_Eintragen(&elf, 1, 8, 211, 50.0f));
  // Attack (slots 8-10) is untouched by the others.
  for (int k = 8; k < ELF_DES_TAGES; ++k) EXPECT_EQ(elf.spieler[k], -1);
  EXPECT_TRUE(Spielfeld_Elf_Eintragen(&elf, 3, 9, 300, 1.0f));
  EXPECT_EQ(elf.spieler[10], 300);
}

// The value a match may raise: at 75 it jumps to 99 and wins an attribute.
class Steigern : public spielwelt::Spielwelt {};

TEST_F(Steigern, AValueReaching75WinsItsAttributeForTheReportOrAtOnce) {
  Spielfeld s{};
  struct Fall {
    int32_t vorher;
    int32_t betrag;
    int32_t nachher;
    bool attribut;
  };
  for (const Fall& f : {Fall{74, 1, 99, true}, Fall{80, 5, 85, false}, Fall{60, 5, 65, false}, Fall{98, 5, 99, false},
                        Fall{70, -80, 0, false}}) {
    Spieler_Wert(SP_NERVENST, 5, f.vorher, WERT_SCHREIBEN);
    s.spieler[5].neues_attribut = 0;
    Spieler_Attribut_Steigern(SP_NERVENST, 16, welt::kVerein, 5, f.betrag, &s, 5);
    EXPECT_EQ(Spieler_Wert(SP_NERVENST, 5, 0, WERT_LESEN), f.nachher) << f.vorher;
    EXPECT_EQ(s.spieler[5].neues_attribut, f.attribut ? 17 : 0) << f.vorher;
  }
}

class Bericht : public spielwelt::Spielwelt {
 protected:
  void SetUp() override {
    Spielwelt::SetUp();
    wettbewerbe();
    Statistik_Spieler_Init();
    const std::string ordner = testhilfe::temp_ordner("bericht");
    std::snprintf(App_Pfade.anwendung, sizeof App_Pfade.anwendung, "%s", ordner.c_str());
    News_Datei_Oeffnen();
    Bank_Listen_Anlegen();
    // Club 0's manager plays here and sees every event animation.
    Team_Requester_Haken.Team_Hat_Manager = [](int team) { return team == welt::kVerein ? 1 : 0; };
    Team_Requester_Haken.Team_Ist_Lokal = [](int team) { return team == welt::kVerein ? 1 : 0; };
    Menue_Manager_Haken.Manager_Optionen = [](int) -> uint8_t* {
      static uint8_t alle[3] = {0xFF, 0xFF, 0xFF};
      return alle;
    };
  }
  void TearDown() override {
    Menue_Spiel_Haken = {};
    Menue_Manager_Haken = {};
    Team_Requester_Haken.Team_Hat_Manager = Team_Requester_Anbindung{}.Team_Hat_Manager;
    Team_Requester_Haken.Team_Ist_Lokal = Team_Requester_Anbindung{}.Team_Ist_Lokal;
    Bank_Listen_Befreien();
    News_Datei_Schliessen();
    App_Pfade.anwendung[0] = 0;
    Statistik_Spieler_Exit();
    Spielwelt::TearDown();
  }

  static std::string news(int team) {
    std::string alles;
    for (int i = News_Erste(team, NEWS_ALLE); i != -1; i = News_Naechste()) alles += News_Text(i) + std::string("\n");
    return alles;
  }

  // A match played to its end: both squads counted for it, 90 minutes for
  // every player of the line-ups.
  Spielfeld* gespielt(int tore_heim, int tore_gast) {
    const int32_t wettbewerb = Spiele_Get_Spiel(lock, false)->wettbewerb;
    Spiele_Einsaetze_Eintragen(wettbewerb, welt::kVerein);
    Spiele_Einsaetze_Eintragen(wettbewerb, welt::kGegner);
    Spielfeld* s = anlegen();
    if (!s) return nullptr;
    s->minute = 90;
    s->tore[0] = static_cast<uint8_t>(tore_heim);
    s->tore[1] = static_cast<uint8_t>(tore_gast);
    for (Spielfeld_Spieler& sp : s->spieler) sp.minuten = (sp.status & SPIELER_AUF_DEM_FELD) ? 90 : 0;
    return s;
  }

  int wettbewerb() const { return Spiele_Get_Spiel(lock, false)->wettbewerb; }
};

TEST_F(Bericht, AWinBonusOfFiveAtTheTopLevelCosts55000ForElevenPlayers) {
  Manager_Neuer_Mitspieler(welt::kVerein, "Anna");
  Manager_Neuer_Mitspieler(welt::kGegner, "Bert");
  Spielfeld* s = gespielt(2, 1);
  ASSERT_NE(s, nullptr);
  s->ansprache[0][ANSPRACHE_PRAEMIE] = 5;
  s->ansprache[1][ANSPRACHE_STRAFE] = 2;
  const int32_t vorher = Bank_Kontostand(welt::kVerein, false, -1);
  Team_Wert(TEAM_MORAL, welt::kVerein, 50, WERT_SCHREIBEN);
  Spielfeld_Praemie_Strafe(s, 0, 11);
  Spielfeld_Praemie_Strafe(s, 1, 11);
  EXPECT_EQ(Bank_Kontostand(welt::kVerein, false, -1), vorher - 55000);
  EXPECT_NE(
      news(welt::kVerein)
          .find("Die zusätzliche Prämie von ingesamt "_w + std::string(Geld_String(55000.0f, welt::kVerein, -1, 0))),
      std::string::npos);
  EXPECT_EQ(Team_Wert(TEAM_MORAL, welt::kVerein, 0, WERT_LESEN), 55);
  // The loser's fine of two goes to charity: 2 x 10 x 100 x 11, and no booking.
  const int32_t gast = Bank_Kontostand(welt::kGegner, false, -1);
  EXPECT_NE(news(welt::kGegner).find("Die Strafe, von " + std::string(Geld_String(22000.0f, welt::kGegner, -1, 0))),
            std::string::npos);
  EXPECT_EQ(Bank_Kontostand(welt::kGegner, false, -1), gast);

  // A draw pays and reports nothing.
  s->tore[1] = 2;
  const std::string alt = news(welt::kVerein) + news(welt::kGegner);
  Spielfeld_Praemie_Strafe(s, 0, 11);
  Spielfeld_Praemie_Strafe(s, 1, 11);
  EXPECT_EQ(Bank_Kontostand(welt::kVerein, false, -1), vorher - 55000);
  EXPECT_EQ(news(welt::kVerein) + news(welt::kGegner), alt);
  Manager_Loeschen(welt::kVerein);
  Manager_Loeschen(welt::kGegner);
}

TEST_F(Bericht, EveryPlayerWhoPlayedIsBookedAndTheBenchOnlyHearsHisClubPlayed) {
  Spielfeld* s = gespielt(0, 0);
  ASSERT_NE(s, nullptr);
  // One field player of the home side ran 10 km and was worn out; another did nothing rated.
  int laeufer = -1, untaetig = -1, bank = -1;
  for (int i = 1; i < 16; ++i) {
    const uint32_t st = s->spieler[i].status;
    if (st == SPIELER_AUF_DEM_FELD && laeufer < 0)
      laeufer = i;
    else if (st == SPIELER_AUF_DEM_FELD && untaetig < 0)
      untaetig = i;
    else if (st == SPIELER_AUF_DER_BANK && bank < 0)
      bank = i;
  }
  ASSERT_GE(bank, 0);
  ASSERT_GT(s->spieler[laeufer].trikot, 0);
  s->statistik[laeufer][1] = 10;
  s->statistik[laeufer][4] = 4;
  s->statistik[laeufer][5] = 10;
  s->akteur[laeufer].strecke = 100000;
  s->spieler[laeufer].fitness = 800;
  s->spieler[untaetig].fitness = 775;
  const int nr = s->spieler[laeufer].nummer;
  const int nr_untaetig = s->spieler[untaetig].nummer;
  const int nr_bank = s->spieler[bank].nummer;
  const int32_t erschoepfung = Spieler_Wert(SP_SPIELERSCHOEPFUNG, nr, 0, WERT_LESEN);
  const int note = Spielfeld_Get_Spielernote(s, laeufer, nullptr);
  ASSERT_GT(note, 0);

  Spielfeld_Spielbericht();

  Statistik_Spieler e{};
  ASSERT_TRUE(Statistik_Spieler_Get(nr, &e));
  EXPECT_EQ(e.minuten, 90);
  EXPECT_EQ(e.spiel_minuten[0], 90);
  EXPECT_EQ(e.spiel_flags[0], note | STATISTIK_ABGESCHLOSSEN);
  EXPECT_EQ(Spiele_Get_Erweitertes_Ereignis(wettbewerb(), nr, 6), 1);
  EXPECT_EQ(Spiele_Get_Erweitertes_Ereignis(wettbewerb(), nr, 5), note);
  EXPECT_GT(Spieler_Wert(SP_SPIELERSCHOEPFUNG, nr, 0, WERT_LESEN), erschoepfung);
  // Without a rated action he still gets a mark: 4.
  ASSERT_TRUE(Statistik_Spieler_Get(nr_untaetig, &e));
  EXPECT_EQ(e.spiel_flags[0], 4 | STATISTIK_ABGESCHLOSSEN);
  // The bench player who never came on: his club played without him.
  ASSERT_TRUE(Statistik_Spieler_Get(nr_bank, &e));
  EXPECT_EQ(e.spiel_minuten[0], 0);
  EXPECT_EQ(e.minuten, 0);
  EXPECT_EQ(Spiele_Get_Erweitertes_Ereignis(wettbewerb(), nr_bank, 6), 0);

  // Only the player above 775 is named as strained.
  const std::string log = host::log_captured();
  const std::string belastet = "Folgende Spieler von FC Nordheim wurden sehr stark belastet: ";
  const std::size_t p = log.find(belastet);
  ASSERT_NE(p, std::string::npos);
  EXPECT_EQ(log.substr(p + belastet.size(), log.find('\n', p) - p - belastet.size()),
            Spieler_String(SP_NAME, nr, nullptr, WERT_LESEN));

  // The team of the day: every field player here is a midfielder, so the
  // keeper's slot and the four of midfield are filled.
  int elf = 0;
  for (const Spielfeld_Spieler& sp : s->spieler)
    if (sp.nummer >= 0) elf += Spiele_Get_Erweitertes_Ereignis(wettbewerb(), sp.nummer, 7);
  EXPECT_EQ(elf, 5);
}

TEST_F(Bericht, TheMarkAverageHoldsOverSeasonsOfMatchesAndTheBenchStaysUnrated) {
  Spielfeld* s = gespielt(0, 0);
  ASSERT_NE(s, nullptr);
  int spieler = -1, bank = -1;
  for (int i = 1; i < 16; ++i) {
    if (s->spieler[i].status == SPIELER_AUF_DEM_FELD && spieler < 0) spieler = i;
    if (s->spieler[i].status == SPIELER_AUF_DER_BANK && bank < 0) bank = i;
  }
  ASSERT_GE(spieler, 0);
  ASSERT_GE(bank, 0);
  s->statistik[spieler][1] = 10;
  s->statistik[spieler][4] = 4;
  const int note = Spielfeld_Get_Spielernote(s, spieler, nullptr);
  ASSERT_GT(note, 0);
  const int nr = s->spieler[spieler].nummer;
  const int nr_bank = s->spieler[bank].nummer;
  // Two seasons behind him, each match with this mark: the sum is near the
  // byte's end.
  const int vorher = 240 / note;
  Spiele_Erweitertes_Ereignis(wettbewerb(), nr, ERWEITERT_EINSATZ, vorher);
  Spiele_Erweitertes_Ereignis(wettbewerb(), nr, 6, vorher);
  Spiele_Erweitertes_Ereignis(wettbewerb(), nr, 5, vorher * note);
  // A season more; his appearance is counted at each match day, the bench
  // player's never.
  for (int spiel = 0; spiel < 40; ++spiel) {
    Spiele_Erweitertes_Ereignis(wettbewerb(), nr, ERWEITERT_EINSATZ, -1);
    Spielfeld_Spielbericht();
    const int summe = Spiele_Get_Erweitertes_Ereignis(wettbewerb(), nr, 5);
    const int anzahl = Spiele_Get_Erweitertes_Ereignis(wettbewerb(), nr, 6);
    ASSERT_GT(anzahl, 0) << spiel;
    EXPECT_EQ(summe, anzahl * note) << "match " << spiel << ": " << summe << " / " << anzahl;
    // Every report saw him play, and only once.
    EXPECT_EQ(anzahl % 16, Spiele_Get_Erweitertes_Ereignis(wettbewerb(), nr, ERWEITERT_EINSATZ) % 16) << spiel;
  }
  EXPECT_EQ(Spiele_Get_Erweitertes_Ereignis(wettbewerb(), nr, ERWEITERT_EINSATZ), vorher + 40);
  EXPECT_EQ(Spiele_Get_Erweitertes_Ereignis(wettbewerb(), nr_bank, 6), 0);
  EXPECT_EQ(Spiele_Get_Erweitertes_Ereignis(wettbewerb(), nr_bank, 5), 0);
  // A report after a match he missed leaves him unrated.
  const int anzahl = Spiele_Get_Erweitertes_Ereignis(wettbewerb(), nr, 6);
  Spielfeld_Spielbericht();
  EXPECT_EQ(Spiele_Get_Erweitertes_Ereignis(wettbewerb(), nr, 6), anzahl);
}

// Appearances stop at 255 after many seasons in one league; the report then
// still rates the player who came on, and still leaves the bench unrated.
TEST_F(Bericht, AfterTwoHundredAndFiftyFiveAppearancesThePlayerIsStillRatedAndTheBenchIsNot) {
  Spielfeld* s = gespielt(0, 0);
  ASSERT_NE(s, nullptr);
  int spieler = -1, bank = -1;
  for (int i = 1; i < 16; ++i) {
    if (s->spieler[i].status == SPIELER_AUF_DEM_FELD && spieler < 0) spieler = i;
    if (s->spieler[i].status == SPIELER_AUF_DER_BANK && bank < 0) bank = i;
  }
  ASSERT_GE(spieler, 0);
  ASSERT_GE(bank, 0);
  const int nr = s->spieler[spieler].nummer;
  const int nr_bank = s->spieler[bank].nummer;
  for (int n : {nr, nr_bank}) {
    Spiele_Erweitertes_Ereignis(wettbewerb(), n, ERWEITERT_EINSATZ, 255);
    // As many rated matches, by the low bits the report compares, as appearances.
    Spiele_Erweitertes_Ereignis(wettbewerb(), n, 6, 47);
  }
  for (int spiel = 1; spiel <= 3; ++spiel) {
    Spiele_Erweitertes_Ereignis(wettbewerb(), nr, ERWEITERT_EINSATZ, -1);
    Spielfeld_Spielbericht();
    EXPECT_EQ(Spiele_Get_Erweitertes_Ereignis(wettbewerb(), nr, 6), 47 + spiel) << spiel;
    EXPECT_EQ(Spiele_Get_Erweitertes_Ereignis(wettbewerb(), nr, ERWEITERT_EINSATZ), 255);
  }
  EXPECT_EQ(Spiele_Get_Erweitertes_Ereignis(wettbewerb(), nr_bank, 6), 47);
}

TEST_F(Bericht, AManagerWhoWatchesAPlayerHearsHowHeDid) {
  Manager_Neuer_Mitspieler(welt::kVerein, "Anna");
  Spielfeld* s = gespielt(1, 0);
  ASSERT_NE(s, nullptr);
  int gast = -1;
  int torwart = -1;
  for (int i = 16; i < 32; ++i) {
    if (s->spieler[i].status != SPIELER_AUF_DEM_FELD) continue;
    if (s->akteur[i].torwart)
      torwart = i;
    else if (gast < 0)
      gast = i;
  }
  ASSERT_GE(gast, 0);
  ASSERT_GE(torwart, 0);
  s->statistik[gast][1] = 12;
  s->statistik[gast][0] = 2;
  s->statistik[gast][4] = 5;
  s->statistik[gast][3] = 1;
  s->akteur[gast].strecke = 112345;
  s->statistik[torwart][6] = 3;
  s->statistik[torwart][7] = 4;
  Team_Spieler_Beobachten(welt::kVerein, s->spieler[gast].nummer);
  Team_Spieler_Beobachten(welt::kVerein, s->spieler[torwart].nummer);
  const int note = Spielfeld_Get_Spielernote(s, gast, nullptr);
  Spielfeld_Spielbericht();
  const std::string text = news(welt::kVerein);
  char erwartet[512];
  std::snprintf(erwartet, sizeof erwartet,
                "(SV Suedhafen) spielte im Spiel FC Nordheim-SV Suedhafen (1:0) 90 Minuten. Er gewann 4 von 5 "
                "Zweikämpfen, 10 von 12 Pässe kamen an. Insgesamt wurde er mit der Note %d bewertet. Sein "
                "Laufpensum betrug 11 km."_w,
                note);
  EXPECT_NE(text.find(erwartet), std::string::npos) << text;
  std::snprintf(erwartet, sizeof erwartet,
                "Der beobachtete Torhüter %s (SV Suedhafen) spielte im Spiel FC Nordheim-SV Suedhafen (1:0) 90 "
                "Minuten. Er hielt 3 Bälle. 4 Schüsse wurden auf sein Tor abgegeben."_w,
                Spieler_String(SP_VOLLNAME, s->spieler[torwart].nummer, nullptr, WERT_LESEN));
  EXPECT_NE(text.find(erwartet), std::string::npos) << text;
  Manager_Loeschen(welt::kVerein);
}

// A club that plays twice on one day has its players in both matches: the
// second report sees what the first wrote of them.
class BerichtZweimal : public Bericht {
 protected:
  void TearDown() override {
    Spielfeld_Threads_Setzen(0);
    Bericht::TearDown();
  }
};

TEST_F(BerichtZweimal, TheSecondMatchOfTheDayCountsOnTheFirstOnEveryThreadCount) {
  struct Ergebnis {
    int gespielt, summe, minuten, noten, erschoepfung;
    std::string rest;
  };
  auto tag = [&](int threads) {
    Spielfeld_Exit();
    Spiele_Free();
    Statistik_Spieler_Exit();
    Statistik_Spieler_Init();
    Spiele_Init();
    gespeichertes_spiel();
    EXPECT_TRUE(Spielfeld_Init());
    for (int spnr = 0; spnr < 2 * spielwelt::kKader; ++spnr) {
      spieler(spnr, spnr % spielwelt::kKader == 0, 600);
      Spieler_Wert(SP_SPIELERSCHOEPFUNG, spnr, 0, WERT_SCHREIBEN);
      Spieler_Wert(SP_ERFAHRUNG, spnr, 0, WERT_SCHREIBEN);
    }
    const int32_t wettbewerb = Spiele_Get_Spiel(lock, false)->wettbewerb;
    // The return match the same day, in the same competition.
    const int32_t zweite = Spiele_Wettbewerb_Anlegen(true, 2, 1, 1, wettbewerb, -1);
    const int rueck = Spiele_Lock_Index(zweite, 0);
    Spiele_Set_Teams(rueck, welt::kGegner, welt::kVerein);
    EXPECT_EQ(Spiele_Get_Spiel(rueck, false)->wettbewerb, wettbewerb);
    for (int n = 0; n < 2; ++n) {
      Spiele_Einsaetze_Eintragen(wettbewerb, welt::kVerein);
      Spiele_Einsaetze_Eintragen(wettbewerb, welt::kGegner);
    }
    std::vector<Spielfeld*> felder;
    Zufall_Set_Seed(4711);
    for (int l : {lock, rueck}) {
      EXPECT_TRUE(Spielfeld_Anlegen(l, 0, 0, nullptr, -1, 1));
      Spielfeld* s = Spielfeld_Zeiger(l);
      EXPECT_NE(s, nullptr);
      if (!s) return Ergebnis{};
      s->minute = 90;
      s->tore[0] = 1;
      for (Spielfeld_Spieler& sp : s->spieler) sp.minuten = (sp.status & SPIELER_AUF_DEM_FELD) ? 90 : 0;
      felder.push_back(s);
    }
    // Player 1 of club 0 did something rated in both matches: a different
    // mark each time.
    int platz[2] = {-1, -1};
    for (int k = 0; k < 2; ++k)
      for (int i = 0; i < SPIELFELD_SPIELER; ++i)
        if (felder[k]->spieler[i].nummer == 1) platz[k] = i;
    EXPECT_GE(platz[0], 0);
    EXPECT_GE(platz[1], 0);
    if (platz[0] < 0 || platz[1] < 0) return Ergebnis{};
    felder[0]->statistik[platz[0]][1] = 10;
    felder[0]->statistik[platz[0]][4] = 4;
    felder[1]->statistik[platz[1]][1] = 10;
    felder[1]->statistik[platz[1]][0] = 9;
    felder[1]->statistik[platz[1]][4] = 4;
    felder[1]->statistik[platz[1]][3] = 4;
    felder[0]->akteur[platz[0]].strecke = 100000;
    felder[1]->akteur[platz[1]].strecke = 100000;
    const int noten = Spielfeld_Get_Spielernote(felder[0], platz[0], nullptr) +
                      Spielfeld_Get_Spielernote(felder[1], platz[1], nullptr);
    const int32_t vorher = Spieler_Wert(SP_SPIELERSCHOEPFUNG, 1, 0, WERT_LESEN);
    Spielfeld_Threads_Setzen(threads);
    Zufall_Set_Seed(4711);
    Spielfeld_Spielbericht();
    EXPECT_EQ(Zufall_Get_Seed(), 4711);
    Ergebnis e{};
    e.gespielt = Spiele_Get_Erweitertes_Ereignis(wettbewerb, 1, 6);
    e.summe = Spiele_Get_Erweitertes_Ereignis(wettbewerb, 1, 5);
    Statistik_Spieler st{};
    EXPECT_TRUE(Statistik_Spieler_Get(1, &st));
    e.minuten = st.minuten;
    e.noten = noten;
    e.erschoepfung = Spieler_Wert(SP_SPIELERSCHOEPFUNG, 1, 0, WERT_LESEN) - vorher;
    char zeile[96];
    for (int spnr = 0; spnr < 2 * spielwelt::kKader; ++spnr) {
      std::snprintf(
          zeile, sizeof zeile, "%d: %d %d %d %d\n", spnr, Spiele_Get_Erweitertes_Ereignis(wettbewerb, spnr, 5),
          Spiele_Get_Erweitertes_Ereignis(wettbewerb, spnr, 6), Spiele_Get_Erweitertes_Ereignis(wettbewerb, spnr, 7),
          Spieler_Wert(SP_SPIELERSCHOEPFUNG, spnr, 0, WERT_LESEN));
      e.rest += zeile;
    }
    return e;
  };
  const Ergebnis eins = tag(1);
  // Both matches rated him: two rated matches, both marks summed, both
  // matches' minutes, and both wore him out.
  EXPECT_EQ(eins.gespielt, 2);
  EXPECT_EQ(eins.summe, eins.noten);
  EXPECT_EQ(eins.minuten, 180);
  EXPECT_GT(eins.erschoepfung, 0);
  for (int threads : {2, 8}) {
    SCOPED_TRACE(threads);
    const Ergebnis mehrere = tag(threads);
    EXPECT_EQ(mehrere.gespielt, eins.gespielt);
    EXPECT_EQ(mehrere.summe, eins.summe);
    EXPECT_EQ(mehrere.minuten, eins.minuten);
    EXPECT_EQ(mehrere.erschoepfung, eins.erschoepfung);
    EXPECT_EQ(mehrere.rest, eins.rest);
  }
}

// A day of matches of the demo league system, each report on the pool: the
// players' values, their statistics and counters, the team of the day, the
// bookings, the news and the log end alike on one thread and on eight, and
// the game's own stream is as before the reports.
class BerichtFaeden : public ::testing::Test {
 protected:
  void TearDown() override {
    Team_Requester_Haken.Team_Hat_Manager = Team_Requester_Anbindung{}.Team_Hat_Manager;
    Team_Requester_Haken.Team_Ist_Lokal = Team_Requester_Anbindung{}.Team_Ist_Lokal;
    Menue_Manager_Haken = {};
    Spielfeld_Elf_Des_Tages = &Spielfeld_Elf_Des_Tages_Standard;
    manager_loeschen();
    demo_spiel::abbauen();
    Spielfeld_Threads_Setzen(0);
  }

  static void manager_loeschen() {
    for (int32_t& team : manager_teams)
      if (team >= 0) Manager_Loeschen(team);
    manager_teams[0] = manager_teams[1] = -1;
  }

  static inline int32_t manager_teams[2] = {-1, -1};
  static inline std::string elf_des_tages;

  // Every league's first match day in the engine, each match as if played
  // to its end with made-up counters, then reported with `threads` threads.
  std::string tag(int threads) {
    manager_loeschen();
    demo_spiel::abbauen();
    const int erstes = demo_spiel::aufbauen(testhilfe::demo_app(), testhilfe::temp_ordner("bericht_faeden"), 4711);
    EXPECT_NE(erstes, 0);
    if (erstes == 0) return {};
    const std::vector<int> locks = demo_spiel::erste_spieltage(erstes);
    EXPECT_GE(locks.size(), 4u);
    // Managers play the first match, see the event animations, and the home
    // side's watches players of the away sides.
    manager_teams[0] = Spiele_Get_Spiel(erstes, false)->heim;
    manager_teams[1] = Spiele_Get_Spiel(erstes, false)->gast;
    Manager_Neuer_Mitspieler(manager_teams[0], "Anna");
    Manager_Neuer_Mitspieler(manager_teams[1], "Bert");
    Team_Requester_Haken.Team_Hat_Manager = [](int team) {
      return team == manager_teams[0] || team == manager_teams[1] ? 1 : 0;
    };
    Team_Requester_Haken.Team_Ist_Lokal = Team_Requester_Haken.Team_Hat_Manager;
    Menue_Manager_Haken.Manager_Optionen = [](int) -> uint8_t* {
      static uint8_t alle[3] = {0xFF, 0xFF, 0xFF};
      return alle;
    };
    elf_des_tages.clear();
    Spielfeld_Elf_Des_Tages = [](int32_t wettbewerb, const int32_t* spieler, const int32_t* teams) {
      elf_des_tages += std::to_string(wettbewerb) + ":";
      for (int k = 0; k < ELF_DES_TAGES; ++k)
        elf_des_tages += " " + std::to_string(spieler[k]) + "/" + std::to_string(teams[k]);
      elf_des_tages += "\n";
      return true;
    };
    std::vector<int32_t> teams;
    uint32_t x = 12345;
    auto zahl = [&x](int n) {
      x = x * 1103515245u + 12345u;
      return static_cast<int>((x >> 16) % static_cast<uint32_t>(n));
    };
    int nr = 0;
    for (int lock : locks) {
      const Spiele_Spiel s = *Spiele_Get_Spiel(lock, false);
      Spiele_Ereignisse_Vorbereiten(lock);
      Spiele_Tore_Nullen(lock);
      Spiele_Einsaetze_Eintragen(s.wettbewerb, s.heim);
      Spiele_Einsaetze_Eintragen(s.wettbewerb, s.gast);
      EXPECT_TRUE(Spielfeld_Anlegen(lock, 0, 0, nullptr, s.heim, 1));
      Spielfeld* f = Spielfeld_Zeiger(lock);
      if (!f) continue;
      teams.push_back(s.heim);
      teams.push_back(s.gast);
      f->minute = 90;
      f->tore[0] = static_cast<uint8_t>(zahl(4));
      f->tore[1] = static_cast<uint8_t>(zahl(3));
      // Every side promised something: a bonus, days off or a fine.
      for (int seite = 0; seite < 2; ++seite) {
        f->ansprache[seite][ANSPRACHE_PRAEMIE] = static_cast<uint8_t>(zahl(4));
        f->ansprache[seite][ANSPRACHE_FREI] = static_cast<uint8_t>(zahl(3));
        f->ansprache[seite][ANSPRACHE_STRAFE] = static_cast<uint8_t>(zahl(3));
      }
      // The managers' match: the home side wins its bonus, the away side
      // pays its fine.
      if (lock == erstes) {
        f->tore[0] = 2;
        f->tore[1] = 0;
        f->ansprache[0][ANSPRACHE_PRAEMIE] = 3;
        f->ansprache[1][ANSPRACHE_STRAFE] = 2;
      }
      for (int i = 0; i < SPIELFELD_SPIELER; ++i) {
        Spielfeld_Spieler& sp = f->spieler[i];
        if (sp.nummer < 0) continue;
        if (!(sp.status & SPIELER_AUF_DEM_FELD)) continue;
        sp.minuten = 90;
        sp.fitness = static_cast<int16_t>(500 + zahl(400));
        f->akteur[i].strecke = 40000 + zahl(90000);
        for (int c = 0; c < 8; ++c) f->statistik[i][c] = static_cast<uint8_t>(zahl(c == 1 || c == 4 ? 20 : 4));
        // Some are a step short of an attribute: the match or the report
        // wins it for them.
        if (zahl(5) == 0) Spieler_Wert(SP_ERFAHRUNG, sp.nummer, 74, WERT_SCHREIBEN);
        if (zahl(7) == 0) Spieler_Wert(SP_VEREINSTREUE, sp.nummer, 74, WERT_SCHREIBEN);
        if (zahl(9) == 0) sp.neues_attribut = 17;
        if (i >= SPIELFELD_SPIELER / 2 && ++nr % 4 == 0) Team_Spieler_Beobachten(manager_teams[0], sp.nummer);
      }
    }
    Spielfeld_Threads_Setzen(threads);
    host::log_clear_captured();
    Zufall_Set_Seed(4711);
    Spielfeld_Spielbericht();
    EXPECT_EQ(Zufall_Get_Seed(), 4711);

    std::string text;
    char zeile[200];
    for (int lock : locks) {
      const Spielfeld* f = Spielfeld_Zeiger(lock);
      if (!f) continue;
      const int32_t wettbewerb = Spiele_Get_Spiel(lock, false)->wettbewerb;
      for (const Spielfeld_Spieler& sp : f->spieler) {
        if (sp.nummer < 0) continue;
        Statistik_Spieler st{};
        const bool da = Statistik_Spieler_Get(sp.nummer, &st);
        std::snprintf(
            zeile, sizeof zeile, "%d: %d %d %d %d | %d %d %d %d %d | %d %d %d\n", sp.nummer, da, st.minuten,
            st.spiel_minuten[0], st.spiel_flags[0], Spieler_Wert(SP_SPIELERSCHOEPFUNG, sp.nummer, 0, WERT_LESEN),
            Spieler_Wert(SP_ERFAHRUNG, sp.nummer, 0, WERT_LESEN),
            Spieler_Wert(SP_VEREINSTREUE, sp.nummer, 0, WERT_LESEN),
            Spieler_Wert(SP_NERVENST, sp.nummer, 0, WERT_LESEN), Spieler_Wert(SP_FORM, sp.nummer, 0, WERT_LESEN),
            Spiele_Get_Erweitertes_Ereignis(wettbewerb, sp.nummer, 5),
            Spiele_Get_Erweitertes_Ereignis(wettbewerb, sp.nummer, 6),
            Spiele_Get_Erweitertes_Ereignis(wettbewerb, sp.nummer, 7));
        text += zeile;
      }
    }
    for (int32_t team : teams) {
      std::snprintf(zeile, sizeof zeile, "Team %d: Moral %d, Konto %d\n", team,
                    Team_Wert(TEAM_MORAL, team, 0, WERT_LESEN), Bank_Kontostand(team, false, -1));
      text += zeile;
    }
    for (int32_t team : teams)
      for (int i = News_Erste(team, NEWS_ALLE); i != -1; i = News_Naechste()) text += News_Text(i) + std::string("\n");
    text += elf_des_tages;
    text += host::log_captured();
    return text;
  }
};

TEST_F(BerichtFaeden, ADaysReportsEndAlikeOnOneThreadAndOnEight) {
  const std::string eins = tag(1);
  ASSERT_FALSE(eins.empty());
  // The day had all there is to report.
  for (const char* teil : {"Die zusätzliche Prämie"_w, "Die Strafe, von"_w, "wurden sehr stark belastet",
                           "Der beobachtete Spieler"_w, "über das Attribut"_w})
    EXPECT_NE(eins.find(teil), std::string::npos) << teil;
  for (int threads : {8, 3}) {
    SCOPED_TRACE(threads);
    const std::string mehrere = tag(threads);
    EXPECT_EQ(mehrere.size(), eins.size());
    EXPECT_TRUE(mehrere == eins);
  }
}

}  // namespace
