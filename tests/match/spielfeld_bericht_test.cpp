// The reports after a match: bonuses and fines, the team of the day, and what
// every player of the match takes home in his statistics, his values and the
// managers' news.
#include "match/spielfeld_bericht.h"

#include <gtest/gtest.h>

#include <string>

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

}  // namespace
