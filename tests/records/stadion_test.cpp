// The stadium record and the attendance: the catalogue's places, the places
// by kind, the save section byte for byte (and one of an older game), the
// demand, the attendance capped by the stands with gate and snack money in
// their categories, estimates that change nothing, and the season-ticket
// instalments.
#include "records/stadion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "records/bank.h"
#include "economy/stadion_zuschauer.h"
#include "economy/heute.h"
#include "model/kleine_welt.h"
#include "platform/disk.h"
#include "platform/zufall.h"
#include "records/spiele.h"

namespace {

using welt::kGegner;
using welt::kVerein;

constexpr int32_t kHeute = 100;

struct Buchung {
  int32_t zahler, empfaenger;
  Betrag betrag;
  uint8_t kategorie;
};
std::vector<Buchung> buchungen;

class StadionTest : public welt::KleineWelt {
 protected:
  void SetUp() override {
    KleineWelt::SetUp();
    testhilfe::heute_setzen(kHeute);
    Bank_Listen_Anlegen();
    Stadion_Init();
    buchungen.clear();
    Bank_Beobachter_Setzen([](int32_t z, int32_t e, Betrag b, uint8_t k, int8_t) {
      buchungen.push_back({z, e, b, static_cast<uint8_t>(k & BUCHUNG_KATEGORIE_MASKE)});
    });
  }
  void TearDown() override {
    Bank_Beobachter_Setzen(nullptr);
    Stadion_Exit();
    Bank_Listen_Befreien();
    Kalender_Exit();
    KleineWelt::TearDown();
  }

  // A stadium of the given stands (model and places by block 0..5), prices at
  // the base price of a club without a league (24), with a snack bar of two
  // stalls; surcharge settings and a season record.
  static void anlegen(int32_t team, const std::vector<std::pair<int32_t, int32_t>>& tribuenen) {
    Stadion_Daten v;
    for (int i = 0; i < static_cast<int>(tribuenen.size()); ++i)
      Stadion_Block_Bauen(&v, i, tribuenen[static_cast<std::size_t>(i)].first,
                          tribuenen[static_cast<std::size_t>(i)].second);
    Stadion_Block_Bauen(&v, STADION_IMBISS, 34, 2);
    Stadion_Block_Bauen(&v, STADION_PARKPLATZ, 21, 25000);
    std::fill(std::begin(v.preise), std::end(v.preise), 24.0f);
    Stadion_Zusatz z;
    Stadion_Saison s;
    v.zusatz = &z;
    v.saison = &s;
    ASSERT_TRUE(Stadion_Anlegen(team, v));
  }

  static Spiele_Spiel spiel(int8_t wetter = 0) {
    Spiele_Spiel s{};
    s.heim = kVerein;
    s.gast = kGegner;
    s.wettbewerb = 255;
    s.tore_heim = s.tore_gast = -1;
    s.wetter = wetter;
    return s;
  }

  static Betrag gebucht(int32_t team, uint8_t kategorie) {
    Betrag summe = 0;
    for (const Buchung& b : buchungen)
      if (b.empfaenger == team && b.kategorie == kategorie) summe += b.betrag;
    return summe;
  }

  static std::vector<uint8_t> gespeichert() {
    Disk_Datei* d = Disk_Speicher_Oeffnen();
    EXPECT_TRUE(Stadion_Speichern(d));
    uint32_t n = 0;
    const uint8_t* p = Disk_Speicher_Inhalt(d, &n);
    std::vector<uint8_t> bytes(p, p + n);
    Disk_Datei_Schliessen(d);
    return bytes;
  }

  static bool laden(const std::vector<uint8_t>& bytes) {
    Disk_Datei* d = Disk_Speicher_Oeffnen_Lesen(bytes.data(), static_cast<uint32_t>(bytes.size()));
    const bool ok = Stadion_Laden(d);
    Disk_Datei_Schliessen(d);
    return ok;
  }
};

TEST_F(StadionTest, CatalogueGivesStandardPlacesAndEveryBlockItsModels) {
  EXPECT_EQ(Stadion_Modell_Plaetze(1), 25000);
  EXPECT_EQ(Stadion_Modell_Plaetze(7), 1);   // a facility
  EXPECT_EQ(Stadion_Modell_Plaetze(33), 4);  // the fan shop's stalls
  EXPECT_EQ(Stadion_Modell_Plaetze(0), 1);
  EXPECT_EQ(Stadion_Modell_Plaetze(36), 0);
  EXPECT_EQ(Stadion_Modell_Plaetze(-1), 0);
  int32_t summe = 0;
  for (int b = 0; b < STADION_BLOECKE; ++b) {
    int32_t anzahl = 0, erstes = 0;
    Stadion_Block_Modelle(b, &anzahl, &erstes);
    if (b >= STADION_TRIBUENEN || b == 0) summe += anzahl;
    for (int m = erstes; m < erstes + anzahl; ++m) {
      const Stadion_Modell* mod = Stadion_Modell_Zeiger(m);
      ASSERT_NE(mod, nullptr);
      EXPECT_EQ(mod->block, b < STADION_TRIBUENEN ? 0 : b) << m;
      // Every model is offered by some builder.
      EXPECT_NE(std::count(std::begin(mod->bauherren), std::end(mod->bauherren), 1), 0) << m;
    }
  }
  EXPECT_EQ(summe, 35);
  int32_t anzahl = 9, erstes = 9;
  Stadion_Block_Modelle(19, &anzahl, &erstes);
  EXPECT_EQ(anzahl, 0);
  EXPECT_EQ(erstes, 0);
}

// Open terrace, open seating, roofed terrace, roofed seating: the mask takes
// the stands whose kind bits it covers; a stand finished tomorrow counts tomorrow.
TEST_F(StadionTest, PlacesByKindFollowTheMaskAndTheCompletionDay) {
  anlegen(kVerein, {{1, 5000}, {3, 8000}, {2, 3000}, {0, 0}, {4, 6000}});
  EXPECT_EQ(Stadion_Plaetze_Art(kVerein, STADION_MASKE_ALLE), 22000);
  EXPECT_EQ(Stadion_Plaetze_Art(kVerein, STADION_MASKE_STEHPLAETZE), 8000);
  EXPECT_EQ(Stadion_Plaetze_Art(kVerein, STADION_MASKE_SITZE), 14000);
  EXPECT_EQ(Stadion_Plaetze_Art(kVerein, STADION_ART_DACH | STADION_ART_SITZE), 6000);
  EXPECT_EQ(Stadion_Plaetze_Art(kGegner, STADION_MASKE_ALLE), 0);
  EXPECT_EQ(Team_Wert(TEAM_STADION_STEHPLAETZE, kVerein, 0, WERT_LESEN), 8000);
  EXPECT_EQ(Team_Wert(TEAM_STADION_SITZPLAETZE, kVerein, 0, WERT_LESEN), 14000);

  Stadion_Zeiger(kVerein, true)->bloecke[1].fertig = kHeute + 1;
  EXPECT_EQ(Stadion_Plaetze_Art(kVerein, STADION_MASKE_ALLE), 14000);
  EXPECT_EQ(Stadion_Block_Plaetze(kVerein, 1), 0);
  testhilfe::heute_setzen(kHeute + 1);
  EXPECT_EQ(Stadion_Plaetze_Art(kVerein, STADION_MASKE_ALLE), 22000);
  EXPECT_EQ(Stadion_Block_Plaetze(kVerein, 1), 8000);
  EXPECT_EQ(Stadion_Block_Plaetze(kVerein, STADION_IMBISS), 2);
}

TEST_F(StadionTest, NonDirectPointersShareOneBufferAndCreationSetsTheRecord) {
  anlegen(kVerein, {{1, 5000}});
  anlegen(kGegner, {{3, 7000}});
  Stadion_Daten* a = Stadion_Zeiger(kVerein, false);
  Stadion_Daten* b = Stadion_Zeiger(kGegner, false);
  EXPECT_EQ(a, b);
  EXPECT_EQ(b->team, kGegner);
  EXPECT_EQ(b->bloecke[0].plaetze, 7000);
  EXPECT_NE(b->saison, Stadion_Zeiger(kGegner, true)->saison);
  const Stadion_Daten* s = Stadion_Zeiger(kVerein, true);
  EXPECT_EQ(s->stimmung, 50);
  ASSERT_NE(s->saison, nullptr);
  for (int i = 1; i < STADION_SLOTS; ++i) EXPECT_EQ(s->saison->wettbewerb[i], -1);
  // Without a league the season ticket is 17 matches at 24 less a fifth.
  EXPECT_FLOAT_EQ(s->dauerkarten_preis, 326.4f);
  EXPECT_EQ(Stadion_Zeiger(2, true), nullptr);
  EXPECT_TRUE(Stadion_Loeschen(kGegner));
  EXPECT_EQ(Stadion_Zeiger(kGegner, true), nullptr);
}

TEST_F(StadionTest, AtmosphereIsARunningMeanOfResults) {
  anlegen(kVerein, {{1, 5000}});
  Stadion_Prozentwert_Mitteln(kVerein, 100);  // (150 x 20 + 50 x 80) / 100 = 70
  EXPECT_EQ(Stadion_Zeiger(kVerein, true)->stimmung, 70);
  Stadion_Prozentwert_Mitteln(kVerein, 101);  // outside 0..100: ignored
  Stadion_Prozentwert_Mitteln(kVerein, -4);
  EXPECT_EQ(Stadion_Zeiger(kVerein, true)->stimmung, 70);
  for (int i = 0; i < 20; ++i) Stadion_Prozentwert_Mitteln(kVerein, 100);
  EXPECT_EQ(Stadion_Zeiger(kVerein, true)->stimmung, 100);
}

// Saved, loaded into a fresh module and saved again: the same bytes.
TEST_F(StadionTest, SaveSectionLoadsBackByteForByte) {
  anlegen(kVerein, {{1, 5000}, {3, 8000}, {2, 3000}, {5, 4000}, {4, 6000}, {6, 2000}});
  Stadion_Daten nackt;
  Stadion_Block_Bauen(&nackt, STADION_RASEN, 28, 0);
  ASSERT_TRUE(Stadion_Anlegen(kGegner, nackt));  // neither surcharge nor season record
  Stadion_Daten* s = Stadion_Zeiger(kVerein, true);
  s->dauerkarten = 1234;
  s->zusatz->zuschlag = 15.0f;
  s->saison->historie_anzahl = 3;
  s->saison->historie[1][2] = -77;
  std::strcpy(s->saison->gast_einnahme[4], "SV Suedhafen");
  s->saison->raten[5] = 1;
  const std::vector<uint8_t> erst = gespeichert();
  // Mark, rotation, five builders' two words; per element marker, header and
  // data (the season record's club with both parts, the other bare); end word.
  EXPECT_EQ(erst.size(), 48u + (28 + 456 + 12 + 1688) + (28 + 456) + 4);

  Stadion_Init();
  EXPECT_EQ(Stadion_Anzahl(), 0);
  ASSERT_TRUE(laden(erst));
  EXPECT_EQ(Stadion_Anzahl(), 2);
  EXPECT_EQ(gespeichert(), erst);
  const Stadion_Daten* g = Stadion_Zeiger(kVerein, true);
  ASSERT_NE(g->saison, nullptr);
  EXPECT_EQ(g->saison->historie[1][2], -77);
  EXPECT_STREQ(g->saison->gast_einnahme[4], "SV Suedhafen");
  EXPECT_EQ(Stadion_Zeiger(kGegner, true)->zusatz, nullptr);
  EXPECT_EQ(Stadion_Zeiger(kGegner, true)->saison, nullptr);
  EXPECT_EQ(Stadion_Plaetze_Art(kVerein, STADION_MASKE_ALLE), 28000);
}

// An older section starts with the rotation counter; the builders keep the
// offers they have.
TEST_F(StadionTest, AnOlderSectionWithoutTheMarkKeepsTheBuildersOffers) {
  anlegen(kVerein, {{1, 5000}});
  std::vector<uint8_t> bytes = gespeichert();
  std::vector<uint8_t> alt = {2, 0, 0, 0};
  alt.insert(alt.end(), bytes.begin() + 48, bytes.end());
  Stadion_Init();
  const Stadion_Bauherr vorher = *Stadion_Bauherr_Zeiger(3);
  ASSERT_TRUE(laden(alt));
  EXPECT_EQ(Stadion_Anzahl(), 1);
  EXPECT_EQ(Stadion_Bauherr_Zeiger(3)->rabatt, vorher.rabatt);
  EXPECT_EQ(Stadion_Bauherr_Zeiger(3)->angebot, vorher.angebot);
  EXPECT_EQ(Stadion_Plaetze_Art(kVerein, STADION_MASKE_ALLE), 5000);
}

// Damaged sections are refused and leave the stadiums as they were.
TEST_F(StadionTest, ADamagedSectionIsRefusedAndChangesNothing) {
  anlegen(kVerein, {{1, 5000}});
  const std::vector<uint8_t> gut = gespeichert();
  struct Fall {
    const char* was;
    std::size_t stelle;
    uint8_t wert;
  };
  // The first element's data begin at 48 + 28.
  // clang-format off
  const Fall faelle[] = {
      {"rotation beyond 3", 4, 9},
      {"model of another block", 76 + 36 + 17, 7},
      {"builder beyond 4", 76 + 36 + 16, 5},
      {"team not its key", 76, 1},
      {"atmosphere above 100", 76 + 34, 101},
  };
  // clang-format on
  for (const Fall& f : faelle) {
    std::vector<uint8_t> kaputt = gut;
    kaputt[f.stelle] = f.wert;
    EXPECT_FALSE(laden(kaputt)) << f.was;
    EXPECT_EQ(Stadion_Plaetze_Art(kVerein, STADION_MASKE_ALLE), 5000) << f.was;
  }
  std::vector<uint8_t> kurz(gut.begin(), gut.end() - 10);
  EXPECT_FALSE(laden(kurz));
  EXPECT_EQ(Stadion_Anzahl(), 1);
}

TEST_F(StadionTest, BasePriceAndSeasonTicketOfAClubWithoutLeague) {
  EXPECT_FLOAT_EQ(Stadion_Preisfaktor(kVerein), 24.0f);
  EXPECT_FLOAT_EQ(Stadion_Dauerkarten_Preis_Standard(kVerein, false), 326.4f);
  EXPECT_FLOAT_EQ(Stadion_Dauerkarten_Preis_Standard(kVerein, true), 326.4f);
}

// r = 5, equal leagues at full attraction, stadium and fan work at 100.
TEST_F(StadionTest, DemandOfTheWorkedExample) {
  EXPECT_EQ(Stadion_Nachfrage(5, 100, 100, 100), 57240);
  // Never below 1,200.
  EXPECT_EQ(Stadion_Nachfrage(0, 0, 0, 0), 1200);
  // Guests from a higher league draw more.
  EXPECT_GT(Stadion_Nachfrage(5, 80, 160, 50), Stadion_Nachfrage(5, 80, 80, 50));
}

// Far more want to come than the two stands hold: both sold out, the gate at
// the base price booked to the home club, the snack bars' money beside it.
TEST_F(StadionTest, AttendanceIsCappedByTheStandsAndTheMoneyBookedByCategory) {
  anlegen(kVerein, {{3, 1000}, {1, 1500}});
  Spiele_Spiel s = spiel();
  int32_t belegung[6] = {};
  const int32_t n = Stadion_Zuschauer_Berechnen(kVerein, &s, 100, 100, 0, belegung, false, 0);
  EXPECT_EQ(n, 2500);
  EXPECT_EQ(s.zuschauer, 2500u);
  EXPECT_EQ(belegung[0], 100);
  EXPECT_EQ(belegung[1], 100);
  EXPECT_EQ(belegung[2], 0);
  EXPECT_FLOAT_EQ(gebucht(kVerein, BUCHUNG_EINTRITT), 2500 * 24.0f);
  EXPECT_EQ(gebucht(kGegner, BUCHUNG_EINTRITT), 0.0f);
  // 2 x the spectators x 100..115 %.
  EXPECT_GE(gebucht(kVerein, BUCHUNG_IMBISSBUDEN), 2 * 2500.0f);
  EXPECT_LE(gebucht(kVerein, BUCHUNG_IMBISSBUDEN), 2 * 2875.0f);
  for (const Buchung& b : buchungen) EXPECT_EQ(b.zahler, -1);
  // The season record counts the home match.
  const Stadion_Saison& z = *Stadion_Zeiger(kVerein, true)->saison;
  int32_t heimspiele = 0;
  for (int32_t h : z.heimspiele) heimspiele += h;
  EXPECT_EQ(heimspiele, 1);
}

// A shared gate with a surcharge: each side half of the dearer tickets.
TEST_F(StadionTest, ASharedGateWithASurchargePaysBothSides) {
  anlegen(kVerein, {{3, 1000}});
  Spiele_Spiel s = spiel();
  EXPECT_EQ(Stadion_Zuschauer_Berechnen(kVerein, &s, 100, 50, 50, nullptr, false, 20), 1000);
  EXPECT_FLOAT_EQ(gebucht(kVerein, BUCHUNG_EINTRITT), 1000 * 24.0f * 1.2f / 2);
  EXPECT_FLOAT_EQ(gebucht(kGegner, BUCHUNG_EINTRITT), 1000 * 24.0f * 1.2f / 2);
}

// A stadium without a usable stand: no spectators and nothing booked.
TEST_F(StadionTest, AStadiumWithoutStandsHasNoSpectators) {
  anlegen(kVerein, {});
  Spiele_Spiel s = spiel();
  s.zuschauer = 77;
  EXPECT_EQ(Stadion_Zuschauer_Berechnen(kVerein, &s, 100, 100, 0, nullptr, false, 0), 0);
  EXPECT_EQ(s.zuschauer, 0u);
  EXPECT_TRUE(buchungen.empty());
  // A club without any stadium plays in the unknown one.
  Spiele_Spiel t = spiel();
  EXPECT_EQ(Stadion_Zuschauer_Berechnen(kGegner, &t, 100, 100, 0, nullptr, false, 0), 0);
}

// An estimate books nothing, draws nothing, flags no crowd trouble and leaves
// the match and the season record alone; it repeats exactly.
TEST_F(StadionTest, AnEstimateChangesNothing) {
  // Terraces without security, fewer than want to come: a real match may
  // flag crowd trouble.
  anlegen(kVerein, {{1, 5000}, {1, 5000}, {1, 5000}});
  Spiele_Spiel s = spiel();
  s.zuschauer = 77;
  Zufall_Set_Seed(99);
  const int32_t erste = Stadion_Zuschauer_Berechnen(kVerein, &s, 100, 100, 0, nullptr, true, 0);
  const int32_t danach = Zufall(0, 1000000);
  Zufall_Set_Seed(99);
  EXPECT_EQ(Zufall(0, 1000000), danach);
  for (int i = 0; i < 50; ++i)
    EXPECT_EQ(Stadion_Zuschauer_Berechnen(kVerein, &s, 100, 100, 0, nullptr, true, 0), erste);
  EXPECT_GT(erste, 0);
  EXPECT_EQ(s.zuschauer, 77u);
  EXPECT_TRUE(buchungen.empty());
  const Stadion_Daten* st = Stadion_Zeiger(kVerein, true);
  EXPECT_EQ(st->zusatz->randale, 0);
  for (int32_t h : st->saison->heimspiele) EXPECT_EQ(h, 0);
}

// Rain empties the open stands, not the roofed ones; a roofed stadium does not
// notice it.
TEST_F(StadionTest, RainKeepsPeopleFromOpenStandsOnly) {
  anlegen(kVerein, {{4, 18000}, {4, 18000}, {4, 18000}, {4, 18000}, {4, 18000}, {4, 18000}});
  anlegen(kGegner, {{3, 18000}, {3, 18000}, {3, 18000}, {3, 18000}, {3, 18000}, {3, 18000}});
  Spiele_Spiel trocken = spiel(0), nass = spiel(100);
  EXPECT_EQ(Stadion_Zuschauer_Berechnen(kVerein, &nass, 100, 0, 0, nullptr, true, 0),
            Stadion_Zuschauer_Berechnen(kVerein, &trocken, 100, 0, 0, nullptr, true, 0));
  const int32_t offen_trocken = Stadion_Zuschauer_Berechnen(kGegner, &trocken, 100, 0, 0, nullptr, true, 0);
  int32_t belegung[6] = {};
  const int32_t offen_nass = Stadion_Zuschauer_Berechnen(kGegner, &nass, 100, 0, 0, belegung, true, 0);
  EXPECT_LT(offen_nass, offen_trocken);
  // Half of them stay home in the heaviest rain; the top-up that follows
  // brings at most the 10,000 of its hundred rounds back.
  EXPECT_GE(offen_nass, (offen_trocken - 10000) / 2 - 100);
  EXPECT_LE(offen_nass, offen_trocken / 2 + 10000);
  // The rain counts once for the stadium, not again for every open stand:
  // the six equal stands fill alike.
  EXPECT_LE(*std::max_element(belegung, belegung + 6) - *std::min_element(belegung, belegung + 6), 1);
}

// With the assistant: prices move and the stands are not overpriced into emptiness.
TEST_F(StadionTest, TheAssistantSetsPricesBeforeAHomeMatch) {
  anlegen(kVerein, {{3, 1000}, {4, 1000}});
  Stadion_Daten* s = Stadion_Zeiger(kVerein, true);
  std::fill(std::begin(s->preise), std::end(s->preise), 0.0f);
  Spiele_Spiel sp = spiel();
  Stadion_Assistent_Preise(kVerein, &sp, 100);
  EXPECT_GT(s->preise[0], 0.0f);
  EXPECT_GT(s->preise[1], 0.0f);
  EXPECT_LE(s->preise[0], 40.0f + 24.0f);
  EXPECT_EQ(s->preise[2], 0.0f);  // no stand there
  EXPECT_GT(Stadion_Zuschauer_Berechnen(kVerein, &sp, 100, 100, 0, nullptr, true, 0), 0);
}

// Instalments of the season tickets: the average gate of the home matches,
// once a month, months missed before paid with it.
TEST_F(StadionTest, SeasonTicketInstalmentsAreBookedOncePerMonth) {
  anlegen(kVerein, {{3, 10000}});
  Stadion_Saison& z = *Stadion_Zeiger(kVerein, true)->saison;
  int32_t anzahl = -1;
  EXPECT_EQ(Stadion_Dauerkarten_Monatsrate(kVerein, &anzahl, true), 0);  // no home match yet
  EXPECT_EQ(anzahl, 0);
  z.heimspiele[0] = 4;
  z.einnahmen[0] = 400000;
  // 1 October: the season's third month.
  testhilfe::heute_setzen(92);
  ASSERT_EQ(Kalender_Get_Datum_Kopie()->Monat, 10);
  EXPECT_EQ(Stadion_Dauerkarten_Monatsrate(kVerein, &anzahl, true), 100000);
  EXPECT_EQ(anzahl, 3);
  EXPECT_EQ(Stadion_Dauerkarten_Monatsrate(kVerein, &anzahl, true), 0);
  EXPECT_EQ(anzahl, 0);
  // 1 November: one more.
  testhilfe::heute_setzen(123);
  EXPECT_EQ(Stadion_Dauerkarten_Monatsrate(kVerein, &anzahl, true), 100000);
  EXPECT_EQ(anzahl, 1);
  EXPECT_EQ(Stadion_Dauerkarten_Monatsrate(kGegner, &anzahl, true), 0);
}

// The snack bars' weekly forecast: what the season's home matches of each
// competition bring at their mean crowd, two stalls serving 24,000 at most.
TEST_F(StadionTest, TheSnackForecastIsWhatTheSeasonsHomeMatchesSell) {
  anlegen(kVerein, {{3, 1000}, {1, 1500}});
  for (int i = 0; i < 4; ++i) {
    Spiele_Spiel s = spiel();
    ASSERT_EQ(Stadion_Zuschauer_Berechnen(kVerein, &s, 100, 100, 0, nullptr, false, 0), 2500);
  }
  const Betrag verkauft = gebucht(kVerein, BUCHUNG_IMBISSBUDEN);
  Stadion_Saison& z = *Stadion_Zeiger(kVerein, true)->saison;
  int slot = 0;
  while (slot < STADION_SLOTS && z.heimspiele[slot] == 0) ++slot;
  ASSERT_LT(slot, STADION_SLOTS);
  ASSERT_EQ(z.heimspiele[slot], 4);
  // A cup of this small world: its season is the matches played.
  z.wettbewerb[slot] = 120;
  const int32_t woche = Stadion_Wert_Berechnen(kVerein, BUCHUNG_IMBISSBUDEN);
  // The mean of the day's appetite against what the four matches sold.
  EXPECT_NEAR(static_cast<double>(woche) * 52, verkauft, verkauft * 0.075);
  EXPECT_EQ(woche, 2 * (2500 * 1075 / 1000) * 4 / 52);
  // A second competition adds its own matches; a crowd beyond the stalls'
  // 24,000 buys no more.
  const int andere = slot == 1 ? 2 : 1;
  z.wettbewerb[andere] = 121;
  z.heimspiele[andere] = 2;
  z.zuschauer[andere] = 2 * 50000;
  EXPECT_EQ(Stadion_Wert_Berechnen(kVerein, BUCHUNG_IMBISSBUDEN),
            (2 * (2500 * 1075 / 1000) * 4 + 2 * (24000 * 1075 / 1000) * 2) / 52);
  // Without stalls nothing is sold.
  Stadion_Zeiger(kVerein, true)->bloecke[STADION_IMBISS].plaetze = 0;
  EXPECT_EQ(Stadion_Wert_Berechnen(kVerein, BUCHUNG_IMBISSBUDEN), 0);
}

TEST_F(StadionTest, SeasonStartClearsTheSeasonsFiguresButKeepsTheRecords) {
  anlegen(kVerein, {{3, 1000}});
  Spiele_Spiel s = spiel();
  Stadion_Zuschauer_Berechnen(kVerein, &s, 100, 100, 0, nullptr, false, 0);
  const Stadion_Saison& z = *Stadion_Zeiger(kVerein, true)->saison;
  int32_t rekord = 0;
  for (int i = 0; i < STADION_SLOTS; ++i) rekord = std::max(rekord, z.hoechste_zuschauer[i]);
  EXPECT_EQ(rekord, 1000);
  Stadion_Saisonstart_Dauerkarten();
  int32_t rest = 0;
  for (int i = 0; i < STADION_SLOTS; ++i) rest += z.heimspiele[i] + z.zuschauer[i] + z.einnahmen[i];
  EXPECT_EQ(rest, 0);
  EXPECT_EQ(z.historie_anzahl, 0);
  int32_t danach = 0;
  for (int i = 0; i < STADION_SLOTS; ++i) danach = std::max(danach, z.hoechste_zuschauer[i]);
  EXPECT_EQ(danach, 1000);
}

}  // namespace
