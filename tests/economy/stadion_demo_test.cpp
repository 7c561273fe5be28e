// The stadiums among the demo's leagues (the normal system and the large one
// with its lower levels): the base price and the season ticket by league
// level, the season-ticket sale, and a league match whose season-ticket
// holders outnumber the stands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "records/bank.h"
#include "records/stadion.h"
#include "economy/stadion_zuschauer.h"
#include "economy/werbung.h"
#include "host/host.h"
#include "records/manager.h"
#include "records/spieler.h"
#include "model/spieler_config.h"
#include "records/team.h"
#include "records/team_config.h"
#include "model/team_saison.h"
#include "platform/registry.h"
#include "platform/zufall.h"
#include "records/kalender.h"
#include "records/spiele.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_abfragen.h"
#include "setup/eingang.h"
#include "support/demo_welt.h"
#include "support/umgebung.h"

namespace {

struct Buchung {
  int32_t empfaenger;
  Betrag betrag;
  uint8_t kategorie;
};
std::vector<Buchung> buchungen;

// GetParam(): the large league system, else the normal demo.
class StadionDemo : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    const std::string app = GetParam() ? testhilfe::demo_app_gross() : testhilfe::demo_app(false);
    ASSERT_TRUE(testhilfe::demo_welt_anlegen(app, 4321, true));
    Team_Saisonstart_Werte(-1, -1);
    Bank_Listen_Anlegen();
    Stadion_Init();
    buchungen.clear();
    Bank_Beobachter_Setzen([](int32_t, int32_t e, Betrag b, uint8_t k, int8_t) {
      buchungen.push_back({e, b, static_cast<uint8_t>(k & BUCHUNG_KATEGORIE_MASKE)});
    });
  }
  void TearDown() override {
    Bank_Beobachter_Setzen(nullptr);
    Stadion_Exit();
    Bank_Listen_Befreien();
    testhilfe::demo_welt_freigeben();
  }

  static std::vector<int> ligavereine() {
    std::vector<int> v;
    for (int t = 0; t < Team_Anzahl(); ++t)
      if (Team_Ist_Normal(t, 0) && Wettbewerb_Von_Team(t, true) >= 0) v.push_back(t);
    return v;
  }
};

TEST_P(StadionDemo, BasePriceAndSeasonTicketFollowTheLeagueLevel) {
  bool oben = false, mitte = false, spieltage_34 = false;
  for (int t : ligavereine()) {
    const int32_t stufe = Wettbewerb_Liga_Stufe(t);
    const float preis = Stadion_Preisfaktor(t);
    EXPECT_FLOAT_EQ(preis, static_cast<float>(stufe * 16 / 100 + 8)) << t;
    if (stufe == 100) {
      oben = true;
      EXPECT_FLOAT_EQ(preis, 24.0f);
    }
    if (stufe == 50) {
      mitte = true;
      EXPECT_FLOAT_EQ(preis, 16.0f);
    }
    const Wettbewerb_Info* info = Wettbewerb_Get_Info(Wettbewerb_Von_Team(t, true));
    ASSERT_NE(info, nullptr);
    EXPECT_FLOAT_EQ(Stadion_Dauerkarten_Preis_Standard(t, false), info->SPIELTAGE * preis * 0.8f) << t;
    EXPECT_FLOAT_EQ(Stadion_Dauerkarten_Preis_Standard(t, true), 17 * preis * 0.8f) << t;
    if (stufe == 100 && info->SPIELTAGE == 34) {
      spieltage_34 = true;
      EXPECT_NEAR(Stadion_Dauerkarten_Preis_Standard(t, false), 652.8f, 0.001f);
    }
  }
  EXPECT_TRUE(oben);
  EXPECT_TRUE(spieltage_34);
  if (GetParam()) {
    EXPECT_TRUE(mitte);
  }
}

// Every league club's stadium at the standard price: some tickets sold by
// every club with a squad, never more than four fifths of its places, each
// sale paid to the club in full.
TEST_P(StadionDemo, SeasonTicketsAreSoldAndPaid) {
  const std::vector<int> vereine = ligavereine();
  for (int t : vereine) Eingang_Team_Stadion_Anlegen(t, true);
  Stadion_Dauerkarten_Verkauf();
  int verkauft = 0;
  for (int t : vereine) {
    const Stadion_Daten* s = Stadion_Zeiger(t, true);
    ASSERT_NE(s, nullptr);
    EXPECT_LE(s->dauerkarten, Stadion_Plaetze_Art(t, STADION_MASKE_ALLE) * 80 / 100) << t;
    Betrag bezahlt = 0;
    for (const Buchung& b : buchungen)
      if (b.empfaenger == t && b.kategorie == BUCHUNG_DAUERKARTEN) bezahlt += b.betrag;
    EXPECT_NEAR(bezahlt, s->dauerkarten * s->dauerkarten_preis, 1.0f) << t;
    verkauft += s->dauerkarten > 0;
  }
  EXPECT_GT(verkauft, static_cast<int>(vereine.size()) * 3 / 4);
}

// More season-ticket holders than the two small stands hold: the home club's
// gate of a league match is nothing, never a debit.
TEST_P(StadionDemo, MoreSeasonTicketHoldersThanPlacesCostNothing) {
  const int heim = ligavereine().front();
  const int32_t liga = Wettbewerb_Von_Team(heim, true);
  int gast = -1;
  for (int t : ligavereine())
    if (t != heim && Wettbewerb_Von_Team(t, true) == liga) gast = t;
  ASSERT_GE(gast, 0);
  Stadion_Daten v;
  Stadion_Block_Bauen(&v, 1, 3, 1000);
  Stadion_Block_Bauen(&v, 4, 3, 1000);
  std::fill(std::begin(v.preise), std::end(v.preise), Stadion_Preisfaktor(heim));
  ASSERT_TRUE(Stadion_Anlegen(heim, v));
  Stadion_Zeiger(heim, true)->dauerkarten = 40000;
  Spiele_Spiel s{};
  s.heim = static_cast<int16_t>(heim);
  s.gast = static_cast<int16_t>(gast);
  s.wettbewerb = static_cast<uint8_t>(liga);
  s.tore_heim = s.tore_gast = -1;
  EXPECT_EQ(Stadion_Zuschauer_Berechnen(heim, &s, 80, 100, 0, nullptr, false, 0), 2000);
  for (const Buchung& b : buchungen) {
    EXPECT_GE(b.betrag, 0.0f);
    EXPECT_NE(b.kategorie, BUCHUNG_EINTRITT);
  }
}

// The weekly gate estimate of a cup slot: a club still in the knock-out
// expects the match days the cup has reached and one more, not only the home
// matches it has played so far.
TEST_P(StadionDemo, CupGateEstimateLooksAheadWhileTheClubIsIn) {
  // A club of a league drawn into the first knock-out cup.
  const int team = ligavereine().front();
  int32_t pokal = -1;
  for (int i = 0; i < 128 && pokal < 0; ++i) {
    Wettbewerb_Daten* w = Wettbewerb_Record(i);
    if (!w || !w->Name[0] || !(w->Modus & KO_SYSTEM)) continue;
    pokal = w->Id;
    w->Liste_A[0] = static_cast<uint16_t>(team);
    w->Teams_Aktuell = std::max(w->Teams_Aktuell, 1);
    w->Aktueller_Spieltag = 1;  // its first match day played, at home
  }
  ASSERT_GE(pokal, 0) << "the demo has no knock-out cup";
  ASSERT_TRUE(Team_In_Wettbewerb(pokal, team));
  Stadion_Saison saison;
  Stadion_Daten v;
  Stadion_Block_Bauen(&v, 1, 3, 1000);
  v.saison = &saison;
  ASSERT_TRUE(Stadion_Anlegen(team, v));
  Stadion_Saison& z = *Stadion_Zeiger(team, true)->saison;
  z.wettbewerb[0] = -1;
  z.wettbewerb[1] = static_cast<int8_t>(pokal);
  z.heimspiele[1] = 1;
  z.einnahmen[1] = 520000;
  const Wettbewerb_Info* info = Wettbewerb_Get_Info(pokal);
  ASSERT_NE(info, nullptr);
  const int32_t erreicht = info->Spieltage_Davor + info->Aktueller_Spieltag;
  ASSERT_GE(erreicht, 1);
  const int32_t erwartet = erreicht + 1;
  EXPECT_EQ(Stadion_Wert_Berechnen(team, BUCHUNG_EINTRITT), 520000 * erwartet / 52);
  EXPECT_GT(Stadion_Wert_Berechnen(team, BUCHUNG_EINTRITT), 520000 / 52);
}

// A managed club's agencies: fan work and public relations of the best
// agency draw more of the same match's crowd and sell more season tickets
// than those of the weakest.
TEST_P(StadionDemo, TheAgenciesDrawSpectatorsAndSellSeasonTickets) {
  const int heim = ligavereine().front();
  const int32_t liga = Wettbewerb_Von_Team(heim, true);
  int gast = -1;
  for (int t : ligavereine())
    if (t != heim && Wettbewerb_Von_Team(t, true) == liga) gast = t;
  ASSERT_GE(gast, 0);
  Werbung_Init();
  Manager_Neuer_Mitspieler(heim, "Testmanager");
  Werbung_Team_Init(heim, false);
  // Stands far larger than the crowd, tickets at the base price.
  Stadion_Daten v;
  for (int i = 0; i < 6; ++i) Stadion_Block_Bauen(&v, i, 3, 60000);
  std::fill(std::begin(v.preise), std::end(v.preise), Stadion_Preisfaktor(heim));
  ASSERT_TRUE(Stadion_Anlegen(heim, v));
  int schwach = 0, stark = 0;
  for (int a = 0; a < WERBUNG_AGENTUREN; ++a) {
    const auto q = [a](int aufgabe) { return Werbung_Agentur_Zeiger(a)->qualitaet[aufgabe]; };
    if (q(0) + q(2) < Werbung_Agentur_Zeiger(schwach)->qualitaet[0] + Werbung_Agentur_Zeiger(schwach)->qualitaet[2])
      schwach = a;
    if (q(0) + q(2) > Werbung_Agentur_Zeiger(stark)->qualitaet[0] + Werbung_Agentur_Zeiger(stark)->qualitaet[2])
      stark = a;
  }
  struct Ergebnis {
    int32_t qualitaet, zuschauer, dauerkarten;
  };
  const auto mit_agentur = [&](int agentur) {
    Werbung_Team_Daten d{};
    EXPECT_TRUE(Werbung_Team_Lesen(heim, &d));
    d.agentur[0] = d.agentur[2] = static_cast<int8_t>(agentur);
    EXPECT_TRUE(Werbung_Team_Schreiben(heim, d));
    Spiele_Spiel s{};
    s.heim = static_cast<int16_t>(heim);
    s.gast = static_cast<int16_t>(gast);
    s.wettbewerb = static_cast<uint8_t>(liga);
    s.tore_heim = s.tore_gast = -1;
    Zufall_Set_Seed(77);
    Stadion_Dauerkarten_Verkauf();
    Stadion_Zeiger(heim, true)->dauerkarten = 0;
    const int32_t zuschauer = Stadion_Zuschauer_Berechnen(heim, &s, 40, 0, 0, nullptr, true, 0);
    Zufall_Set_Seed(77);
    Stadion_Dauerkarten_Verkauf();
    return Ergebnis{Werbung_Agentur_Qualitaet(heim, 0) + Werbung_Agentur_Qualitaet(heim, 2), zuschauer,
                    Stadion_Zeiger(heim, true)->dauerkarten};
  };
  const Ergebnis wenig = mit_agentur(schwach), viel = mit_agentur(stark);
  ASSERT_LT(wenig.qualitaet, viel.qualitaet);
  EXPECT_GT(wenig.zuschauer, 0);
  EXPECT_GT(viel.zuschauer, wenig.zuschauer);
  EXPECT_GT(wenig.dauerkarten, 0);
  EXPECT_GT(viel.dauerkarten, wenig.dauerkarten);
  Manager_Loeschen(heim);
  Werbung_Exit();
}

INSTANTIATE_TEST_SUITE_P(NormalUndGross, StadionDemo, ::testing::Bool());

}  // namespace
