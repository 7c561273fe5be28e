// Sponsors and advertising contracts on the demo's leagues: the base prices by
// difficulty, the market's refill (broadcast sponsors apart, wanted counts
// capped), amounts cut to whole thousands, a refused signing that leaves
// nothing behind, the end month of a contract signed late in the year, a
// contract paid every month up to its end with its news, its renewal asked
// four weeks ahead and granted by the arbiter, a computer club's
// boards through a season, the monthly money of a computer club, and the
// save section byte for byte.
#include "economy/werbung.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "records/bank.h"
#include "economy/highscore.h"
#include "records/news.h"
#include "economy/richter.h"
#include "economy/sektion.h"
#include "screens/economy/werbung_screen.h"
#include "heute.h"
#include "host/cp1252.h"
#include "records/manager.h"
#include "records/spieler.h"
#include "model/spieler_config.h"
#include "records/team.h"
#include "records/team_config.h"
#include "model/team_saison.h"
#include "platform/le_bytes.h"
#include "platform/le_bytes.h"
#include "platform/registry.h"
#include "platform/zufall.h"
#include "records/kalender.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_abfragen.h"
#include "support/demo_welt.h"
#include "support/umgebung.h"

namespace {

struct Buchung {
  int32_t zahler, empfaenger;
  Betrag betrag;
  uint8_t kategorie;
};
std::vector<Buchung> buchungen;

class Werbung : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(testhilfe::demo_welt_anlegen(testhilfe::demo_app(false), 2468, true));
    Team_Saisonstart_Werte(-1, -1);
    Bank_Listen_Anlegen();
    News_Datei_Oeffnen();
    Manager_Schwierigkeit_Setzen(0);
    Werbung_Init();
    buchungen.clear();
    Bank_Beobachter_Setzen([](int32_t z, int32_t e, Betrag b, uint8_t k, int8_t) {
      buchungen.push_back({z, e, b, static_cast<uint8_t>(k & BUCHUNG_KATEGORIE_MASKE)});
    });
    verein = erster_ligaverein();
    ASSERT_GE(verein, 0);
  }
  void TearDown() override {
    Highscore_Liste_Befreien();
    Bank_Beobachter_Setzen(nullptr);
    Werbung_Exit();
    News_Datei_Schliessen();
    Bank_Listen_Befreien();
    testhilfe::demo_welt_freigeben();
    Manager_Schwierigkeit_Setzen(0);
  }

  static int erster_ligaverein(int nach = -1) {
    for (int t = nach + 1; t < Team_Anzahl(); ++t)
      if (Team_Ist_Normal(t, 0) && Wettbewerb_Von_Team(t, true) >= 0) return t;
    return -1;
  }

  // The club gets a manager and an empty advertising record.
  static void managen(int team) {
    Manager_Neuer_Mitspieler(team, "Testmanager");
    ASSERT_TRUE(Team_Hat_Manager(team));
    Werbung_Team_Init(team, false);
  }

  // A sponsor that wants `anzahl` spaces of the kind at that price for that
  // many months and asks nothing of the club's image.
  static void sponsor_bereit(int s, int art, float preis, float monate, int anzahl = 5) {
    Werbung_Sponsor* sp = Werbung_Sponsor_Zeiger(s);
    ASSERT_NE(sp, nullptr);
    sp->anspruch = 0.0f;
    sp->gewollt[art] = static_cast<uint8_t>(anzahl);
    sp->preis[art] = preis;
    sp->laufzeit[art] = monate;
  }

  static Werbung_Team_Daten daten(int team) {
    Werbung_Team_Daten d{};
    EXPECT_TRUE(Werbung_Team_Lesen(team, &d));
    return d;
  }

  static std::vector<std::string> news(int team) {
    std::vector<std::string> texte;
    for (int i = News_Erste(team, NEWS_ALLE); i >= 0; i = News_Naechste()) texte.emplace_back(News_Text(i));
    return texte;
  }

  static bool news_mit(int team, const std::string& teil) {
    for (const std::string& t : news(team))
      if (t.find(teil) != std::string::npos) return true;
    return false;
  }

  static int32_t tag(int d, int m, int j) { return Kalender_Tag_Von_Datum(d, m, j); }

  int verein = -1;
};

TEST_F(Werbung, BasePricesFollowTheDifficulty) {
  struct Fall {
    int stufe;
    std::array<int32_t, WERBUNG_ARTEN> preise;
  };
  for (const Fall& f : {Fall{0, {6750, 48750, 22500, 45000}}, Fall{2, {4950, 35750, 16500, 33000}},
                        Fall{4, {3600, 26000, 12000, 24000}}})
    for (int k = 0; k < WERBUNG_ARTEN; ++k) EXPECT_EQ(Werbung_Basispreis(f.stufe, k), f.preise[k]) << f.stufe;
  EXPECT_EQ(Werbung_Basispreis(5, 0), 0);
}

TEST_F(Werbung, TheMarketKeepsBroadcastSponsorsApartAndCapsWhatTheyWant) {
  for (int runde = 0; runde < 6; ++runde) {
    for (int s = 0; s < WERBUNG_SPONSOREN; ++s) {
      const Werbung_Sponsor* sp = Werbung_Sponsor_Zeiger(s);
      if (s >= 15) {
        EXPECT_GT(sp->gewollt[WERBUNG_TV], 0) << s;
        EXPECT_EQ(sp->gewollt[WERBUNG_BANDE] + sp->gewollt[WERBUNG_AUSRUESTUNG] + sp->gewollt[WERBUNG_TRIKOT], 0) << s;
      } else {
        EXPECT_EQ(sp->gewollt[WERBUNG_TV], 0) << s;
        EXPECT_GT(sp->gewollt[WERBUNG_BANDE], 0) << s;
      }
      for (int k = 0; k < WERBUNG_ARTEN; ++k) {
        EXPECT_LE(sp->gewollt[k], WERBUNG_GEWOLLT_MAX);
        EXPECT_EQ(sp->preis[k], std::trunc(sp->preis[k]));
        const float l = sp->laufzeit[k];
        EXPECT_TRUE(l == 1 || l == 3 || l == 6 || l == 12 || l == 24 || l == 36 || l == 48) << l;
      }
    }
    // The refill adds to what is left: after a few the boards' count stops at the cap.
    Werbung_Angebote_Erzeugen();
  }
  EXPECT_EQ(Werbung_Sponsor_Zeiger(0)->gewollt[WERBUNG_BANDE], WERBUNG_GEWOLLT_MAX);
}

TEST_F(Werbung, AContractAmountIsCutToWholeThousands) {
  managen(verein);
  const float f = Werbung_Liga_Faktor(verein);
  ASSERT_GT(f, 0.0f);
  struct Fall {
    int art;
    float betrag;  // price x F / 100
    float erwartet;
  };
  int s = 0;
  for (const Fall& fall : {Fall{WERBUNG_BANDE, 7999.5f, 7000.0f}, Fall{WERBUNG_TRIKOT, 41000.4f, 41000.0f},
                           Fall{WERBUNG_TV, 12345.0f, 12000.0f}}) {
    s = fall.art == WERBUNG_TV ? 15 : s + 1;
    sponsor_bereit(s, fall.art, fall.betrag * 100.0f / f, 12.0f);
    ASSERT_TRUE(Werbung_Vertrag_Abschliessen(verein, s, fall.art, -1)) << fall.betrag;
    const Werbung_Team_Daten d = daten(verein);
    int slot = -1;
    for (int i = 0; i < WERBUNG_FLAECHEN; ++i)
      if (d.sponsor[i] == s && d.betrag[i] != 0.0f && Werbung_Flaeche_Art(i) == fall.art) slot = i;
    ASSERT_GE(slot, 0);
    EXPECT_EQ(d.betrag[slot], fall.erwartet);
    EXPECT_EQ(Werbung_Sponsor_Zeiger(s)->gewollt[fall.art], 4);
  }
}

TEST_F(Werbung, ARefusedSigningLeavesNoContractBehind) {
  managen(verein);
  // A club that plays in no competition has no league to sign in.
  for (int i = 0; i < MAX_WETTBEWERBE; ++i)
    if (const Wettbewerb_Daten* w = Wettbewerb_Record(i); w && w->Name[0]) Wettbewerb_Team_Entfernen(verein, w->Id, -1);
  ASSERT_EQ(Wettbewerb_Von_Team(verein, false), -1);
  sponsor_bereit(3, WERBUNG_BANDE, 50000.0f, 3.0f);
  const Werbung_Team_Daten vorher = daten(verein);
  EXPECT_FALSE(Werbung_Vertrag_Abschliessen(verein, 3, WERBUNG_BANDE, -1));
  const Werbung_Team_Daten nachher = daten(verein);
  EXPECT_EQ(std::memcmp(&vorher.betrag, &nachher.betrag, sizeof vorher.betrag), 0);
  EXPECT_EQ(std::memcmp(&vorher.sponsor, &nachher.sponsor, sizeof vorher.sponsor), 0);
  EXPECT_EQ(Werbung_Sponsor_Zeiger(3)->gewollt[WERBUNG_BANDE], 5);
  // Next day and next month: no contract to expire, none to pay.
  testhilfe::heute_setzen(tag(1, 8, 1999));
  Werbung_Team_Vertraege_Pruefen(verein);
  Werbung_Fanartikel_Monat(verein);
  EXPECT_FALSE(news_mit(verein, "ausgelaufen"));
  for (const Buchung& b : buchungen)
    EXPECT_FALSE(b.empfaenger == verein && b.kategorie >= BUCHUNG_BANDE && b.kategorie <= BUCHUNG_TRIKOT);
}

// What the advertising page shows of a sponsor: live while its image with
// the club meets its demand and it holds fewer than five spaces; each offer
// picture live while it still wants that kind; the refusal says which of
// the three stands in the way.
TEST_F(Werbung, ASponsorTakesTheClubOnByImageAndUpToFiveContracts) {
  managen(verein);
  for (int s = 0; s < WERBUNG_SPONSOREN; ++s) *Werbung_Sponsor_Zeiger(s) = Werbung_Sponsor{};
  sponsor_bereit(2, WERBUNG_BANDE, 50000.0f, 6.0f, 6);
  EXPECT_TRUE(Werbung_Sponsor_Bereit(verein, 2));
  EXPECT_TRUE(Werbung_Angebot_Aktiv(verein, 2, WERBUNG_BANDE));
  EXPECT_FALSE(Werbung_Angebot_Aktiv(verein, 2, WERBUNG_TRIKOT));
  EXPECT_EQ(
      Werbung_Angebot_Absage(verein, 2, WERBUNG_TRIKOT),
      std::string(Werbung_Sponsor_Zeiger(2)->name) + " sucht derzeit nicht nach derartigen Werbemöglichkeiten !"_w);
  for (int k = 0; k < 4; ++k) ASSERT_TRUE(Werbung_Vertrag_Abschliessen(verein, 2, WERBUNG_BANDE, -1)) << k;
  EXPECT_TRUE(Werbung_Sponsor_Bereit(verein, 2));
  ASSERT_TRUE(Werbung_Vertrag_Abschliessen(verein, 2, WERBUNG_BANDE, -1));
  // The fifth contract: still wanting a board and liking the image, it is dimmed.
  EXPECT_GT(Werbung_Sponsor_Zeiger(2)->gewollt[WERBUNG_BANDE], 0);
  EXPECT_TRUE(Werbung_Sponsor_Akzeptiert(verein, 2));
  EXPECT_FALSE(Werbung_Sponsor_Bereit(verein, 2));
  EXPECT_FALSE(Werbung_Angebot_Aktiv(verein, 2, WERBUNG_BANDE));
  EXPECT_EQ(
      Werbung_Angebot_Absage(verein, 2, WERBUNG_BANDE),
      std::string(Werbung_Sponsor_Zeiger(2)->name) + " hat bereits genug Werbeverträge mit Ihnen abgeschlossen!"_w);
  // Another one asking more than the club's image gives at the table's foot,
  // and less than what the top place gives: the better target wins it over.
  sponsor_bereit(7, WERBUNG_TV, 80000.0f, 12.0f, 1);
  const Wettbewerb_Info* liga = Wettbewerb_Get_Info(Wettbewerb_Von_Team(verein, true));
  ASSERT_NE(liga, nullptr);
  const auto unten_platz = static_cast<int8_t>(liga->TEAMS);
  Werbung_Team_Daten d = daten(verein);
  d.saisonziel = unten_platz;
  ASSERT_TRUE(Werbung_Team_Schreiben(verein, d));
  const float unten = Werbung_Berechne_Image(verein, 7, nullptr);
  d.saisonziel = 1;
  ASSERT_TRUE(Werbung_Team_Schreiben(verein, d));
  const float oben = Werbung_Berechne_Image(verein, 7, nullptr);
  ASSERT_LT(unten, oben);
  Werbung_Sponsor_Zeiger(7)->anspruch = (unten + oben) / 2 * 100.0f / Werbung_Liga_Faktor(verein);
  EXPECT_TRUE(Werbung_Angebot_Aktiv(verein, 7, WERBUNG_TV));
  d.saisonziel = unten_platz;
  ASSERT_TRUE(Werbung_Team_Schreiben(verein, d));
  EXPECT_FALSE(Werbung_Sponsor_Bereit(verein, 7));
  EXPECT_EQ(Werbung_Angebot_Absage(verein, 7, WERBUNG_TV),
            std::string(Werbung_Sponsor_Zeiger(7)->name) + " sucht nach erfolgreicheren Vereinen !");
}

TEST_F(Werbung, AContractEndsAfterItsMonthsAlsoWhenSignedLateInTheYear) {
  managen(verein);
  struct Fall {
    int32_t unterschrift;
    float monate;
    int32_t ende;
  };
  const Fall faelle[] = {
      {tag(15, 11, 1999), 3.0f, tag(15, 2, 2000)},  // over the year's end by the months left
      {tag(10, 10, 1999), 6.0f, tag(10, 4, 2000)},
      {tag(31, 10, 1999), 1.0f, tag(28, 11, 1999)},  // the 31st ends on the 28th
      {tag(20, 12, 1999), 48.0f, tag(20, 12, 2003)},
      {tag(5, 8, 1999), 12.0f, tag(5, 8, 2000)},
  };
  for (const Fall& f : faelle) {
    Werbung_Team_Init(verein, false);
    testhilfe::heute_setzen(f.unterschrift);
    sponsor_bereit(2, WERBUNG_AUSRUESTUNG, 100000.0f, f.monate);
    ASSERT_TRUE(Werbung_Vertrag_Abschliessen(verein, 2, WERBUNG_AUSRUESTUNG, -1));
    EXPECT_EQ(daten(verein).ende[15], f.ende) << Kalender_Datum_Text_Zahlen(f.unterschrift, false);
  }
}

TEST_F(Werbung, ASignedContractPaysEveryMonthAndEndsOnItsDayWithItsNews) {
  managen(verein);
  testhilfe::heute_setzen(tag(15, 8, 1999));
  sponsor_bereit(7, WERBUNG_TRIKOT, 200000.0f, 3.0f);
  ASSERT_TRUE(Werbung_Vertrag_Abschliessen(verein, 7, WERBUNG_TRIKOT, -1));
  const Betrag betrag = daten(verein).betrag[16];
  ASSERT_GT(betrag, 0.0f);
  const int32_t ende = tag(15, 11, 1999);
  ASSERT_EQ(daten(verein).ende[16], ende);
  // The day step's order: every day the check, on a month's first day the bookings.
  for (int32_t t = tag(16, 8, 1999); t <= tag(31, 12, 1999); ++t) {
    testhilfe::heute_setzen(t);
    Werbung_Team_Vertraege_Pruefen(verein);
    if (Kalender_Get_Datum(t, false)->Tag == 1) Werbung_Fanartikel_Monat(verein);
    const bool laeuft = t < ende;
    EXPECT_EQ(daten(verein).betrag[16] != 0.0f, laeuft) << Kalender_Datum_Text_Zahlen(t, false);
    EXPECT_EQ(news_mit(verein, "Trikotwerbung) ist ausgelaufen"), !laeuft) << Kalender_Datum_Text_Zahlen(t, false);
  }
  std::vector<Betrag> zahlungen;
  for (const Buchung& b : buchungen)
    if (b.empfaenger == verein && b.kategorie == BUCHUNG_TRIKOT) zahlungen.push_back(b.betrag);
  // 1 September, 1 October, 1 November.
  EXPECT_EQ(zahlungen, std::vector<Betrag>(3, betrag));
}

TEST_F(Werbung, AManagerIsAskedFourWeeksAheadAndHisYesRenewsTheContract) {
  managen(verein);
  // Signed with the last place as the season's target, the contract is
  // satisfied with any place the club stands on.
  Werbung_Team_Daten d = daten(verein);
  d.saisonziel = static_cast<int8_t>(Wettbewerb_Get_Info(Wettbewerb_Von_Team(verein, true))->TEAMS);
  ASSERT_TRUE(Werbung_Team_Schreiben(verein, d));
  testhilfe::heute_setzen(tag(15, 8, 1999));
  sponsor_bereit(7, WERBUNG_TRIKOT, 200000.0f, 3.0f);
  ASSERT_TRUE(Werbung_Vertrag_Abschliessen(verein, 7, WERBUNG_TRIKOT, -1));
  const int32_t ende = daten(verein).ende[16];
  const Betrag betrag = daten(verein).betrag[16];
  ASSERT_GE(Werbung_Vertrag_Zufriedenheit(verein, 16), 100);

  // Four weeks ahead the sponsor may ask (one day in two).
  testhilfe::heute_setzen(ende - 28);
  int frage = -1;
  for (int32_t seed = 1; seed < 100 && frage < 0; ++seed) {
    Zufall_Set_Seed(seed);
    Werbung_Team_Vertraege_Pruefen(verein);
    frage = News_Erste(verein, NEWS_FRAGE);
  }
  ASSERT_GE(frage, 0);
  EXPECT_NE(std::string(News_Text(frage)).find("wird in vier Wochen auslaufen"), std::string::npos);
  News_Frage f = *News_Frage_Von(frage);
  EXPECT_EQ(f.art, 6);
  EXPECT_EQ(f.fragender, verein);
  EXPECT_EQ(f.gefragter, 16);
  EXPECT_EQ(f.frist, ende - 28 + 26);
  EXPECT_EQ(f.betrag, ende + 365);
  EXPECT_EQ(f.zins, static_cast<int32_t>(betrag));
  EXPECT_EQ(f.antwort, -1);

  // Unanswered, the question outlives the arbiter's next day.
  testhilfe::heute_setzen(ende - 27);
  Richter_Init();
  Richter_Jeden_Tag();
  Richter_Exit();
  frage = News_Erste(verein, NEWS_FRAGE);
  ASSERT_GE(frage, 0);
  EXPECT_EQ(News_Frage_Von(frage)->antwort, -1);
  EXPECT_EQ(daten(verein).ende[16], ende);
  testhilfe::heute_setzen(ende - 28);

  // The manager says yes; the arbiter settles it the next day.
  News_Set(frage, -1, NEWS_ALLE, NEWS_SET_LOESCHEN);
  f.antwort = 1;
  ASSERT_TRUE(News_Schreiben(-1, verein, -1, static_cast<int32_t>(NEWS_FRAGE | NEWS_NACHRICHT), &f, "Ja"));
  testhilfe::heute_setzen(ende - 27);
  Richter_Init();
  Richter_Jeden_Tag();
  Richter_Exit();
  EXPECT_EQ(daten(verein).ende[16], ende + 365);
  EXPECT_EQ(daten(verein).betrag[16], betrag);
  EXPECT_TRUE(news_mit(verein, "wurde um ein Jahr verl"));
}

TEST_F(Werbung, AComputerClubShowsTheSameBoardsAllSeason) {
  const int andere = erster_ligaverein(verein);
  ASSERT_GE(andere, 0);
  auto banden = [](int team) {
    std::array<uint8_t, WERBUNG_BANDEN> b{};
    EXPECT_FALSE(Werbung_Banden_Belegung(team, b.data(), WERBUNG_BANDEN));
    return b;
  };
  testhilfe::heute_setzen(tag(1, 7, 1999));
  const auto erste = banden(verein);
  const auto zweite = banden(andere);
  for (int32_t t : {tag(14, 9, 1999), tag(24, 12, 1999), tag(30, 6, 2000)}) {
    testhilfe::heute_setzen(t);
    Zufall_Set_Seed(1357);
    EXPECT_EQ(banden(verein), erste);
    EXPECT_EQ(banden(andere), zweite);
    // The game's own sequence goes on where it was.
    EXPECT_EQ(Zufall_Get_Seed(), 1357);
  }
  for (uint8_t b : erste) EXPECT_LE(b, 15);
  testhilfe::heute_setzen(tag(1, 7, 2000));
  EXPECT_NE(banden(verein), erste);
}

TEST_F(Werbung, AManagedClubShowsItsOwnBoardSponsors) {
  managen(verein);
  sponsor_bereit(4, WERBUNG_BANDE, 60000.0f, 12.0f);
  ASSERT_TRUE(Werbung_Vertrag_Abschliessen(verein, 4, WERBUNG_BANDE, 2));
  std::array<uint8_t, WERBUNG_BANDEN> b{};
  b.fill(99);
  EXPECT_TRUE(Werbung_Banden_Belegung(verein, b.data(), WERBUNG_BANDEN));
  std::array<uint8_t, WERBUNG_BANDEN> erwartet{};
  erwartet[2] = 5;
  EXPECT_EQ(b, erwartet);
}

// A computer club's lump stands in for the sponsor market: about what its
// spaces fetch there, 15,000 a month per point of its league level (at
// 3,700 a point its income never covered its wages), above the second
// level's 75 points with the square of the level.
TEST_F(Werbung, AComputerClubGetsItsMonthsMoneyByItsLeague) {
  Werbung_Fanartikel_Monat(verein);
  ASSERT_EQ(buchungen.size(), 1u);
  EXPECT_EQ(buchungen[0].empfaenger, verein);
  EXPECT_EQ(buchungen[0].kategorie, BUCHUNG_BANDE);
  const int64_t stufe = Wettbewerb_Liga_Stufe(verein);
  EXPECT_EQ(buchungen[0].betrag, static_cast<Betrag>(std::max(stufe * 15000, stufe * stufe * 200) + 80000));
}

TEST_F(Werbung, TheSectionHoldsTheMarketByteForByte) {
  Werbung_Sponsor* sp = Werbung_Sponsor_Zeiger(6);
  sp->gewollt[0] = 17;
  sp->gewollt[3] = 250;
  sp->preis[1] = 123456.0f;
  sp->laufzeit[2] = 36.0f;
  sp->anspruch = 88.5f;
  sp->timer = 9;
  Werbung_Sponsor alle[WERBUNG_SPONSOREN];
  for (int s = 0; s < WERBUNG_SPONSOREN; ++s) alle[s] = *Werbung_Sponsor_Zeiger(s);

  const std::string pfad = (std::filesystem::temp_directory_path() / "veltra_werbung_sektion.bin").string();
  ASSERT_TRUE(testhilfe::sektion_speichern(pfad, &Werbung_Speichern));
  const std::string bytes = testhilfe::datei_lesen(pfad);
  ASSERT_EQ(bytes.size(), WERBUNG_SEKTION_BYTES);
  const auto* p = reinterpret_cast<const uint8_t*>(bytes.data()) + 6 * WERBUNG_SPONSOR_BYTES;
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(p)), std::string(alle[6].name));
  EXPECT_EQ(p[30], 17);
  EXPECT_EQ(p[33], 250);
  float wert = 0.0f;
  const uint32_t preis = Le32_Lesen(p + 36 + 4);
  std::memcpy(&wert, &preis, 4);
  EXPECT_EQ(wert, 123456.0f);
  const uint32_t laufzeit = Le32_Lesen(p + 52 + 8);
  std::memcpy(&wert, &laufzeit, 4);
  EXPECT_EQ(wert, 36.0f);
  const uint32_t anspruch = Le32_Lesen(p + 68);
  std::memcpy(&wert, &anspruch, 4);
  EXPECT_EQ(wert, 88.5f);
  EXPECT_EQ(p[72], 9);

  // A fresh market, then the saved one back.
  Werbung_Init();
  ASSERT_TRUE(testhilfe::sektion_laden(pfad, &Werbung_Laden));
  for (int s = 0; s < WERBUNG_SPONSOREN; ++s) {
    const Werbung_Sponsor* g = Werbung_Sponsor_Zeiger(s);
    EXPECT_STREQ(g->name, alle[s].name);
    EXPECT_EQ(std::memcmp(g->gewollt, alle[s].gewollt, sizeof g->gewollt), 0) << s;
    for (int k = 0; k < WERBUNG_ARTEN; ++k) {
      EXPECT_EQ(g->preis[k], alle[s].preis[k]);
      EXPECT_EQ(g->laufzeit[k], alle[s].laufzeit[k]);
    }
    EXPECT_EQ(g->anspruch, alle[s].anspruch);
    EXPECT_EQ(g->timer, alle[s].timer);
  }

  // A price no game writes makes the section damaged and the market stays.
  std::string kaputt = bytes;
  const uint32_t nan_bits = 0x7FC00000u;
  std::memcpy(&kaputt[3 * WERBUNG_SPONSOR_BYTES + 36], &nan_bits, 4);
  std::ofstream(pfad, std::ios::binary | std::ios::trunc) << kaputt;
  sp = Werbung_Sponsor_Zeiger(6);
  sp->timer = 3;
  EXPECT_FALSE(testhilfe::sektion_laden(pfad, &Werbung_Laden));
  EXPECT_EQ(Werbung_Sponsor_Zeiger(6)->timer, 3);
  std::filesystem::remove(pfad);
}

// The career's advertising sum of the club.
float werbepunkte(int team) {
  const uint8_t* d = Highscore_Daten_Holen(team);
  if (d == nullptr) return -1000.0f;
  const uint32_t bits = Le32_Lesen(d + HS_WERBUNG);
  float f;
  std::memcpy(&f, &bits, sizeof f);
  return f;
}

// Sponsor `s` takes a board of the club for `betrag` (whole thousands); the
// change of the career's advertising sum.
float board_unterschreiben(int team, int s, int32_t betrag) {
  Werbung_Sponsor* sp = Werbung_Sponsor_Zeiger(s);
  sp->anspruch = 0.0f;
  sp->gewollt[WERBUNG_BANDE] = 5;
  sp->preis[WERBUNG_BANDE] = (static_cast<float>(betrag) + 500.0f) * 100.0f / Werbung_Liga_Faktor(team);
  sp->laufzeit[WERBUNG_BANDE] = 12.0f;
  const float vorher = werbepunkte(team);
  EXPECT_TRUE(Werbung_Vertrag_Abschliessen(team, s, WERBUNG_BANDE, -1)) << betrag;
  return werbepunkte(team) - vorher;
}

// The deal's rating r is the sponsor's fair price x 100 / the amount; r' =
// 190 - r counts in the career, (trunc(r') - 100) x 2 / 100, unless it lies
// within 90..110. A first deal far below the market tells the fair price.
TEST_F(Werbung, ADealFarFromTheMarketCountsInTheCareer) {
  managen(verein);
  Highscore_Init();
  ASSERT_TRUE(Highscore_Team_Anlegen(verein));
  const int s = 4;
  const int32_t billig = 1000;
  const float d_billig = board_unterschreiben(verein, s, billig);
  const auto r_strich = static_cast<int32_t>(std::lround(100.0f + d_billig * 50.0f));
  ASSERT_LT(r_strich, 90);
  // r' was cut toward zero: r lies in [190 - r', 191 - r').
  const int64_t fair_lo = (190 - r_strich) * int64_t{billig} / 100;
  const int64_t fair_hi = (191 - r_strich) * int64_t{billig} / 100;
  ASSERT_GT(fair_lo, 6000);

  // A little above the fair price: r about 95, r' about 95, nothing counts.
  const auto nahe = static_cast<int32_t>((fair_hi * 105 / 100 / 1000 + 1) * 1000);
  ASSERT_LE(fair_lo * 100 / nahe, 100);
  ASSERT_GE(fair_hi * 100 / nahe, 80);
  EXPECT_EQ(board_unterschreiben(verein, s, nahe), 0.0f);

  // Four times the fair price: r about 25, r' about 165.
  const auto teuer = static_cast<int32_t>((fair_hi * 4 / 1000 + 1) * 1000);
  const float d_teuer = board_unterschreiben(verein, s, teuer);
  const auto punkte = [](double r) { return static_cast<float>((static_cast<int32_t>(190.0 - r) - 100) * 2) / 100.0f; };
  EXPECT_GE(d_teuer, punkte(static_cast<double>(fair_hi) * 100.0 / teuer) - 1e-4f);
  EXPECT_LE(d_teuer, punkte(static_cast<double>(fair_lo) * 100.0 / teuer) + 1e-4f);
  EXPECT_GT(d_teuer, 1.0f);
}

}  // namespace
