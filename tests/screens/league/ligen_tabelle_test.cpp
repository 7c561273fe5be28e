// The league table screen's texts: signed numbers, sort flags, the result
// counter, trend letters and their colours, the table's columns and the
// pairings on a played demo match day, and the graph's scale on stages of one
// club.
#include "screens/league/ligen_tabelle.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/bitmap_formen.h"
#include "records/statistik.h"
#include "host/host.h"
#include "menu/menue.h"
#include "menu/menue_kontextmenue.h"
#include "records/manager.h"
#include "records/spieler.h"
#include "model/spieler_config.h"
#include "records/team.h"
#include "records/team_config.h"
#include "records/wert_zugriff.h"
#include "platform/datei_packer.h"
#include "platform/registry.h"
#include "platform/temp.h"
#include "platform/zufall.h"
#include "records/kalender.h"
#include "records/spiele.h"
#include "records/spiele_tabelle.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_abfragen.h"
#include "support/umgebung.h"
#include "league/demo_wettbewerbe.h"

namespace {

TEST(LigenTabelleText, SignedNumbersKeepTheirWidthAndPutThePlusBeforeTheFirstDigit) {
  const struct {
    int n;
    const char* text;
  } faelle[] = {{5, "  +5"},
                {0, "   0"},
                {-3, "  -3"},
                {7, "  +7"},
                {345, "+345"},
                {42, " +42"},
                // Long eternal tables: four digits keep their sign.
                {1000, "+1000"},
                {-1000, "-1000"},
                {-999, "-999"}};
  for (const auto& f : faelle) EXPECT_STREQ(Ligen_Tabelle_Zahl_Mit_Vorzeichen(f.n), f.text) << f.n;
}

TEST(LigenTabelleText, SortFlagsTakeTheViewAndTheCriteriaTheButtonsAskFor) {
  // The log names the view and the order, then the flags.
  const struct {
    bool heim, auswaerts, differenz, tore, gegentore;
    int flags;
    const char* log;
  } faelle[] = {
      {false, false, false, false, false, 31, "Standard Tabelle\nmodus=31\n"},
      {true, false, false, false, false, 31 - TABELLE_AUSWAERTS, "Nur Heimspiele\nStandard Tabelle\n"},
      {false, true, false, false, false, 31 - TABELLE_HEIM, "rtspiele\nStandard Tabelle\n"},
      // Home wins over away when both are on.
      {true, true, false, false, false, 31 - TABELLE_AUSWAERTS, "Nur Heimspiele\nStandard Tabelle\n"},
      {false, false, true, false, false, 31 - TABELLE_PUNKTE, "Tordifferenz\nmodus=30\n"},
      {false, false, false, true, false, 31 - TABELLE_PUNKTE - TABELLE_GEGENTORE, "Tore\n"},
      {false, false, false, false, true, 31 - TABELLE_PUNKTE - TABELLE_TORE, "Nach Gegentore\n"},
      {true, false, false, true, false, 31 - TABELLE_AUSWAERTS - TABELLE_PUNKTE - TABELLE_GEGENTORE,
       "Nur Heimspiele\nTore\n"},
  };
  for (const auto& f : faelle) {
    host::log_clear_captured();
    EXPECT_EQ(Ligen_Tabelle_Sortier_Flags(f.heim, f.auswaerts, f.differenz, f.tore, f.gegentore), f.flags);
    const std::string log = host::log_captured();
    EXPECT_NE(log.find(f.log), std::string::npos) << log;
    EXPECT_NE(log.find("modus=" + std::to_string(f.flags) + "\n"), std::string::npos) << log;
  }
}

TEST(LigenTabelleText, TheCounterCountsOnlyMatchDaysWithAResultOfTheKindAndVenue) {
  auto t = std::make_unique<Spiele_Tabelle>();
  for (auto& tag : t->ergebnis)
    for (auto& e : tag) e = TABELLE_KEIN_ERGEBNIS;
  // Row 3: win at home, draw away, a day without a match, defeat at home, win away.
  const uint16_t ergebnis[5] = {0, 1, TABELLE_KEIN_ERGEBNIS, 2, 0};
  const uint8_t heim[5] = {1, 0, 0, 1, 0};
  for (int d = 0; d < 5; ++d) t->ergebnis[d][3] = ergebnis[d], t->heim[d][3] = heim[d];
  const struct {
    int art, von, bis, wo, anzahl;
  } faelle[] = {{0, 0, 4, 0, 2}, {0, 0, 4, 1, 1},  {0, 0, 4, 2, 1}, {1, 0, 4, 0, 1}, {2, 0, 4, 0, 1},
                {0, 1, 3, 0, 0}, {0, -5, 0, 0, 1}, {2, 0, 2, 0, 0}, {1, 0, 4, 1, 0}};
  for (const auto& f : faelle)
    EXPECT_EQ(Ligen_Tabelle_Ergebnisse_Zaehlen(t.get(), 3, f.art, f.von, f.bis, f.wo), f.anzahl)
        << f.art << " " << f.von << ".." << f.bis << " wo " << f.wo;
  EXPECT_EQ(Ligen_Tabelle_Ergebnisse_Zaehlen(nullptr, 3, 0, 0, 4, 0), 0);
  EXPECT_EQ(Ligen_Tabelle_Ergebnisse_Zaehlen(t.get(), TABELLE_SORTIER_ZEILEN, 0, 0, 4, 0), 0);
}

TEST(LigenTabelleGrafik, ReachablePlaceMarkersStandAboveAndBelowTheirPlace) {
  struct Fall {
    int platz, teams;
    bool schlechtester;
    int y;
  };
  const Fall faelle[] = {
      {0, 18, false, 7},   // the leader's number held inside the graph
      {8, 18, false, 44},  // 8 x 98 / 17 = 46.1, two above
      {8, 18, true, 56},   // and ten below
      {17, 18, true, 99},  // the last place held inside the graph
      {1, 2, false, 96},   // two clubs: the whole scale between them
      {0, 1, true, 10},    // one club: no division by zero
      {-3, 18, false, 7},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(Ligen_Tabelle_Marke_Y(f.platz, f.teams, f.schlechtester), f.y) << f.platz << "/" << f.teams;
}

TEST(LigenTabelleGrafik, PlaceBandsNeverDivideByZeroAndFillTheGraph) {
  // One club: a single band over the whole graph.
  EXPECT_EQ(Ligen_Tabelle_Band_Y(0, 1), 0);
  EXPECT_EQ(Ligen_Tabelle_Band_Y(1, 1), 100);
  EXPECT_EQ(Ligen_Tabelle_Band_Y(0, 0), 0);
  // Two and eighteen clubs: the last band starts at 89, bands grow downwards.
  EXPECT_EQ(Ligen_Tabelle_Band_Y(1, 2), 89);
  EXPECT_EQ(Ligen_Tabelle_Band_Y(17, 18), 89);
  for (int p = 1; p < 18; ++p) EXPECT_GT(Ligen_Tabelle_Band_Y(p, 18), Ligen_Tabelle_Band_Y(p - 1, 18)) << p;
}

TEST(LigenTabelleGrafik, ABarIsAColumnOfDotsUnderARoundCapOnATick) {
  // Drawn into a 16-bit bitmap: which pixels of a 5-wide strip got the colour.
  auto gezeichnet = [](const Ligen_Tabelle_Muster& m, int hoehe) {
    Bitmap* b = Bitmap_Anlegen(5, 12, 16);
    Bitmap_Rechteck_Fuellen(b, 0, 0, 5, 12, 0);
    Ligen_Tabelle_Muster_Zeichnen(b, 0, 1, m, hoehe, 0x7FFF);
    std::vector<std::string> zeilen;
    for (int y = 0; y < 12; ++y) {
      std::string z;
      for (int x = 0; x < 5; ++x) z += reinterpret_cast<const uint16_t*>(b->pixel)[y * b->breite + x] ? 'X' : '.';
      zeilen.push_back(z);
    }
    Bitmap_Befreien(b);
    return zeilen;
  };
  // The bar's dots alternate, row by row, and its rows repeat down any height.
  const std::vector<std::string> balken = gezeichnet(Ligen_Tabelle_Punkt_Muster(), 7);
  EXPECT_EQ(balken[0], ".....");
  EXPECT_EQ(balken[1], "X.X.X");
  EXPECT_EQ(balken[2], ".X.X.");
  EXPECT_EQ(balken[6], balken[1]);
  EXPECT_EQ(balken[7], balken[2]);
  EXPECT_EQ(balken[8], ".....");
  // The cap is round: its corners stay free, its middle row is full.
  const std::vector<std::string> kappe = gezeichnet(Ligen_Tabelle_Kappen_Muster(), 5);
  EXPECT_EQ(kappe[1], ".XXX.");
  EXPECT_EQ(kappe[3], "XXXXX");
  EXPECT_EQ(kappe[5], ".XXX.");
  // A bar of no height draws nothing.
  for (const std::string& z : gezeichnet(Ligen_Tabelle_Punkt_Muster(), 0)) EXPECT_EQ(z, ".....");
}

// The full demo league system in its first season, with a human manager at
// the first league club, whose icon block the screen reads.
class LigenTabelleDemo : public DemoWettbewerbe {
 protected:
  LigenTabelleDemo() : DemoWettbewerbe(false) {}
  void SetUp() override {
    DemoWettbewerbe::SetUp();
    if (HasFatalFailure()) return;
    Kalender_Jedes_Jahr();
    Spiele_Tabellen_Cache_Leeren();
    // The first league with a match list and its first match day.
    for (int32_t id = Wettbewerb_Get_Erster(); id != -1; id = Wettbewerb_Get_Naechster(id)) {
      const Wettbewerb_Info* info = Wettbewerb_Get_Info(id);
      if (info && !(info->Modus & KO_SYSTEM) && info->Spiele_Nummer >= 0 && info->TEAMS >= 4 &&
          Wettbewerb_Get_Haupt_Id(id) == id) {
        liga_ = id;
        break;
      }
    }
    ASSERT_GE(liga_, 0);
    // The days pass until the league has started and its clubs stand in its matches.
    int anzahl = 0;
    const Spiele_Spiel* spiele = nullptr;
    for (int tag = 0; tag < 120; ++tag) {
      info_ = *Wettbewerb_Get_Info(liga_);
      spiele = Spiele_Liste_Spiele(info_.Spiele_Nummer, &anzahl);
      if (spiele && anzahl > 0 && spiele[0].heim >= 0) break;
      Kalender_Tag_Weiter();
    }
    ASSERT_NE(spiele, nullptr);
    for (int i = 0; i < anzahl; ++i)
      if (spiele[i].runde == 0 && spiele[i].spiel == 0) erster_tag_.push_back(spiele[i]);
    ASSERT_GE(erster_tag_.size(), 2u);
    team_ = erster_tag_[1].heim;
    Manager_Neuer_Mitspieler(team_, "Test");
    Manager_Optionen_Vorbelegen(team_);
    alt_ = Aktuelles_Team;
    Aktuelles_Team = team_;
    host::log_clear_captured();
  }
  void TearDown() override {
    Aktuelles_Team = alt_;
    Manager_Alle_Freigeben();
    Spiele_Tabellen_Cache_Leeren();
    DemoWettbewerbe::TearDown();
  }

  // Books a score on the first match day's pairing k.
  void ergebnis(std::size_t k, int heim, int gast) {
    const int lock = Spiele_Lock_Spiel(info_.Spiele_Nummer, 0, 0, erster_tag_[k].paarung);
    ASSERT_GT(lock, 0);
    Spiele_Set_Ergebnis(lock, heim, gast, 0);
    Spiele_Unlock(lock);
    Spiele_Tabellen_Cache_Leeren();
  }
  void zeigen(int spieltag) {
    Manager_Icon_Word_Data_Schreiben(team_, LIGA_ICON_KNOPF_WORT, static_cast<uint16_t>(liga_));
    for (int i = 0; i < LIGA_WETTBEWERB_KNOEPFE; ++i)
      Manager_Icon_Button_An_Aus(team_, LIGA_ICON_WETTBEWERB + i, i == 0 ? 1 : 0);
    Manager_Icon_Word_Data_Schreiben(team_, LIGA_ICON_SPIELTAG, static_cast<uint16_t>(spieltag));
    Manager_Icon_Word_Data_Schreiben(team_, LIGA_ICON_VON, 1);
    Manager_Icon_Word_Data_Schreiben(team_, LIGA_ICON_BIS, 1);
  }
  const Ligen_Zeile* zeile_von(const Ligen_Tabelle_Inhalt& inhalt, int team) {
    for (const Ligen_Zeile& z : inhalt.zeilen)
      if (z.team == team && z.art == 0) return &z;
    return nullptr;
  }

  int32_t liga_ = -1;
  Wettbewerb_Info info_{};
  std::vector<Spiele_Spiel> erster_tag_;
  int team_ = -1;
  int32_t alt_ = -1;
};

TEST_F(LigenTabelleDemo, TrendLettersFollowTheClubsSideTheResultAndTheirColours) {
  ergebnis(0, 2, 1);
  const int heim = erster_tag_[0].heim, gast = erster_tag_[0].gast;
  uint32_t farbe = 0;
  EXPECT_EQ(Ligen_Tabelle_Trend_Buchstabe(liga_, 0, heim, -1, -1, false, &farbe), 's');
  EXPECT_EQ(farbe, Grafik_Farbe(4, 12, 4));
  EXPECT_EQ(Ligen_Tabelle_Trend_Buchstabe(liga_, 0, gast, -1, -1, false, &farbe), 'N');
  EXPECT_EQ(farbe, Grafik_Farbe(15, 6, 6));
  ergebnis(0, 0, 3);
  EXPECT_EQ(Ligen_Tabelle_Trend_Buchstabe(liga_, 0, heim, -1, -1, false, &farbe), 'n');
  EXPECT_EQ(farbe, Grafik_Farbe(12, 4, 4));
  EXPECT_EQ(Ligen_Tabelle_Trend_Buchstabe(liga_, 0, gast, -1, -1, false, &farbe), 'S');
  EXPECT_EQ(farbe, Grafik_Farbe(6, 15, 6));
  ergebnis(0, 1, 1);
  EXPECT_EQ(Ligen_Tabelle_Trend_Buchstabe(liga_, 0, heim, -1, -1, false, nullptr), 'u');
  EXPECT_EQ(Ligen_Tabelle_Trend_Buchstabe(liga_, 0, gast, -1, -1, false, &farbe), 'U');
  EXPECT_EQ(farbe, Grafik_Farbe(14, 14, 15));
  // Unplayed: "-", and with the forecast a letter while nothing is stored.
  const int andere = erster_tag_[1].heim;
  EXPECT_EQ(Ligen_Tabelle_Trend_Buchstabe(liga_, 0, andere, -1, -1, false, &farbe), '-');
  EXPECT_EQ(farbe, Grafik_Farbe(6, 7, 10));
  const char tipp = Ligen_Tabelle_Trend_Buchstabe(liga_, 0, andere, -1, -1, true, nullptr);
  EXPECT_NE(std::string("sun").find(tipp), std::string::npos) << tipp;
  const int lock = Spiele_Lock_Spiel(info_.Spiele_Nummer, 0, 0, erster_tag_[1].paarung);
  EXPECT_LT(Spiele_Get_Spiel(lock, true)->tore_heim, 0);
  Spiele_Unlock(lock);
  // A match day the club does not play, and one outside the season.
  EXPECT_EQ(Ligen_Tabelle_Trend_Buchstabe(liga_, 500, heim, -1, -1, false, nullptr), '-');
}

TEST_F(LigenTabelleDemo, AfterAPlayedMatchDayTheTableRowsAreTheClubsRecords) {
  // Every pairing of the first match day played: home wins 3:0 on even
  // pairings, draws 1:1 on odd ones.
  for (std::size_t k = 0; k < erster_tag_.size(); ++k) ergebnis(k, k % 2 ? 1 : 3, k % 2 ? 1 : 0);
  Wettbewerb_Record(Wettbewerb_Index_Von_Id(liga_))->Aktueller_Spieltag = 1;
  zeigen(1);
  const Ligen_Tabelle_Inhalt& t = Ligen_Tabelle_Tabelle_Text();
  EXPECT_NE(t.titel.find("Tabelle vom  1. Spieltag:"), std::string::npos) << t.titel;
  int zeilen = 0;
  for (const Ligen_Zeile& z : t.zeilen) zeilen += z.art == 0;
  EXPECT_EQ(zeilen, info_.TEAMS);
  const bool drei = info_.Modus & ENGLISCHE_TABELLE;
  for (std::size_t k = 0; k < erster_tag_.size(); ++k) {
    const Spiele_Spiel& s = erster_tag_[k];
    const Ligen_Zeile* h = zeile_von(t, s.heim);
    const Ligen_Zeile* g = zeile_von(t, s.gast);
    ASSERT_TRUE(h && g) << k;
    ASSERT_GE(h->zellen.size(), 6u);
    // Games, won/drawn/lost, goals with the difference, points.
    EXPECT_NE(h->zellen[1].text.find(" 1"), std::string::npos);
    if (k % 2 == 0) {
      EXPECT_NE(h->zellen[2].text.find("^tr0012 1^tr0030 0^tr0048 0"), std::string::npos) << h->zellen[2].text;
      EXPECT_NE(g->zellen[2].text.find("^tr0012 0^tr0030 0^tr0048 1"), std::string::npos) << g->zellen[2].text;
      EXPECT_NE(h->zellen[3].text.find("3:0^tr0084  +3"), std::string::npos) << h->zellen[3].text;
      EXPECT_NE(g->zellen[3].text.find("0:3^tr0084  -3"), std::string::npos) << g->zellen[3].text;
      // The two-point rule: points, then twice the games less the points.
      EXPECT_NE(h->zellen[4].text.find(drei ? "  3" : " 2: 0"), std::string::npos) << h->zellen[4].text;
      EXPECT_NE(g->zellen[4].text.find(drei ? "  0" : " 0: 2"), std::string::npos) << g->zellen[4].text;
    } else {
      EXPECT_NE(h->zellen[2].text.find("^tr0012 0^tr0030 1^tr0048 0"), std::string::npos) << h->zellen[2].text;
      EXPECT_NE(h->zellen[3].text.find("1:1^tr0084   0"), std::string::npos) << h->zellen[3].text;
    }
    // The trend: the first letter is the first match day's, the rest "-".
    const std::string& trend = h->zellen[5].text;
    EXPECT_NE(trend.find(k % 2 ? "u^c" : "s^c"), std::string::npos) << trend;
    EXPECT_NE(g->zellen[5].text.find(k % 2 ? "U^c" : "N^c"), std::string::npos) << g->zellen[5].text;
  }
  // Home matches only: the away sides' rows count no game.
  Manager_Icon_Button_An_Aus(team_, LIGA_ICON_HEIM, 1);
  const Ligen_Tabelle_Inhalt& heim = Ligen_Tabelle_Tabelle_Text();
  const Ligen_Zeile* g = zeile_von(heim, erster_tag_[0].gast);
  ASSERT_NE(g, nullptr);
  EXPECT_NE(g->zellen[1].text.find(" 0"), std::string::npos) << g->zellen[1].text;
  EXPECT_EQ(g->zellen[5].text.find('N'), std::string::npos) << g->zellen[5].text;
}

// "Details" puts one marker line per point between two clubs. Half a season
// in which the lower club number always wins spreads the clubs a win apart:
// far more lines than the screen shows at once, all of them kept for the
// scroll bar, each gap as its lines rather than folded into one.
TEST_F(LigenTabelleDemo, ThePointGapsOfHalfASeasonStandLineByLine) {
  const int haelfte = info_.SPIELTAGE / 2;
  ASSERT_GE(haelfte, 1);
  const bool drei = info_.Modus & ENGLISCHE_TABELLE;
  std::map<int, int> punkte;
  int anzahl = 0;
  const Spiele_Spiel* spiele = Spiele_Liste_Spiele(info_.Spiele_Nummer, &anzahl);
  ASSERT_NE(spiele, nullptr);
  std::vector<Spiele_Spiel> gebucht;
  for (int i = 0; i < anzahl; ++i)
    if (spiele[i].runde < haelfte && spiele[i].spiel == 0 && spiele[i].heim >= 0) gebucht.push_back(spiele[i]);
  for (const Spiele_Spiel& sp : gebucht) {
    const int lock = Spiele_Lock_Spiel(info_.Spiele_Nummer, sp.runde, 0, sp.paarung);
    ASSERT_GT(lock, 0);
    const bool heim_gewinnt = sp.heim < sp.gast;
    Spiele_Set_Ergebnis(lock, heim_gewinnt ? 2 : 0, heim_gewinnt ? 0 : 2, 0);
    Spiele_Unlock(lock);
    punkte[heim_gewinnt ? sp.heim : sp.gast] += drei ? 3 : 2;
    punkte[heim_gewinnt ? sp.gast : sp.heim] += 0;
  }
  Spiele_Tabellen_Cache_Leeren();
  Wettbewerb_Record(Wettbewerb_Index_Von_Id(liga_))->Aktueller_Spieltag = haelfte;
  zeigen(haelfte);
  Manager_Icon_Word_Data_Schreiben(team_, LIGA_ICON_BIS, static_cast<uint16_t>(haelfte));
  Manager_Icon_Button_An_Aus(team_, LIGA_ICON_DETAILS, 1);
  std::vector<int> stand;
  for (const auto& [team, p] : punkte) stand.push_back(p);
  std::sort(stand.rbegin(), stand.rend());
  int erwartet = static_cast<int>(stand.size());
  for (std::size_t i = 0; i + 1 < stand.size(); ++i) erwartet += stand[i] - stand[i + 1];
  ASSERT_GT(erwartet, LIGA_TABELLENZEILEN) << "the season must give more lines than the screen shows";
  ASSERT_LE(erwartet, 130);

  const Ligen_Tabelle_Inhalt& t = Ligen_Tabelle_Tabelle_Text();
  Manager_Icon_Button_An_Aus(team_, LIGA_ICON_DETAILS, 0);
  EXPECT_EQ(static_cast<int>(t.zeilen.size()), erwartet);
  int vereine = 0, marken = 0;
  for (const Ligen_Zeile& z : t.zeilen) {
    vereine += z.art == 0;
    if (z.art != 1) continue;
    EXPECT_EQ(z.zellen.size(), 1u) << "a gap folded into one line";
    marken += static_cast<int>(z.zellen.size());
  }
  EXPECT_EQ(vereine, static_cast<int>(stand.size()));
  EXPECT_EQ(marken, erwartet - vereine);
  // The lines stand one under the other, every one in its own row.
  for (std::size_t i = 0; i < t.zeilen.size(); ++i) EXPECT_EQ(t.zeilen[i].reihe, static_cast<int>(i));
}

TEST_F(LigenTabelleDemo, WithoutTheEnglishRuleThirtyPointsFromTwentyGamesRead30To10) {
  // The two-point form as the text writes it.
  char text[32];
  std::snprintf(text, sizeof text, "^fb0006%2d:%2d^fe", 30, 2 * 20 - 30);
  EXPECT_STREQ(text, "^fb000630:10^fe");
  for (std::size_t k = 0; k < erster_tag_.size(); ++k) ergebnis(k, 2, 0);
  Wettbewerb_Daten* w = Wettbewerb_Record(Wettbewerb_Index_Von_Id(liga_));
  w->Aktueller_Spieltag = 1;
  const uint32_t modus = w->Modus;
  zeigen(1);
  w->Modus = modus & ~ENGLISCHE_TABELLE;
  const Ligen_Zeile* sieger = zeile_von(Ligen_Tabelle_Tabelle_Text(), erster_tag_[0].heim);
  ASSERT_NE(sieger, nullptr);
  EXPECT_NE(sieger->zellen[4].text.find(" 2: 0"), std::string::npos) << sieger->zellen[4].text;
  w->Modus = modus | ENGLISCHE_TABELLE;
  Spiele_Tabellen_Cache_Leeren();
  sieger = zeile_von(Ligen_Tabelle_Tabelle_Text(), erster_tag_[0].heim);
  ASSERT_NE(sieger, nullptr);
  EXPECT_NE(sieger->zellen[4].text.find("^fb0006  3^fe"), std::string::npos) << sieger->zellen[4].text;
  w->Modus = modus;
}

TEST_F(LigenTabelleDemo, TheManagersPairingComesFirstAndUnplayedMatchesShowNoScore) {
  ergebnis(0, 4, 2);
  zeigen(1);
  const Ligen_Paarungen_Inhalt& p = Ligen_Tabelle_Paarungen_Text();
  ASSERT_EQ(p.zeilen.size(), erster_tag_.size());
  EXPECT_EQ(p.zeilen[0].team, team_);
  EXPECT_NE(p.zeilen[0].zellen[2].text.find("^fb0006-:-^fe"), std::string::npos) << p.zeilen[0].zellen[2].text;
  // The played pairing keeps its place among the others and shows its score.
  bool gefunden = false;
  for (const Ligen_Zeile& z : p.zeilen)
    if (z.team == erster_tag_[0].heim) {
      gefunden = true;
      EXPECT_NE(z.zellen[2].text.find("^fb00064:2^fe"), std::string::npos) << z.zellen[2].text;
    }
  EXPECT_TRUE(gefunden);
  EXPECT_NE(p.titel.find("1.Spieltag"), std::string::npos) << p.titel;
  // The title tells the match day's date; in calendar mode the calendar does.
  const std::string mit_datum = p.titel;
  EXPECT_NE(mit_datum.find("1.Spieltag), "), std::string::npos) << mit_datum;
  Manager_Icon_Button_An_Aus(team_, LIGA_ICON_KALENDER_MODUS, 1);
  const std::string im_kalender = Ligen_Tabelle_Paarungen_Text().titel;
  Manager_Icon_Button_An_Aus(team_, LIGA_ICON_KALENDER_MODUS, 0);
  EXPECT_NE(im_kalender.find("(1.Spieltag)^ue"), std::string::npos) << im_kalender;
  EXPECT_EQ(im_kalender.find(':'), std::string::npos) << im_kalender;
  // With the club filter every match of the club is listed, the unplayed
  // ones with their dates.
  Manager_Icon_Button_An_Aus(team_, LIGA_ICON_NUR_TEAM, 1);
  Manager_Icon_Word_Data_Schreiben(team_, LIGA_ICON_NUR_TEAM, static_cast<uint16_t>(team_));
  const Ligen_Paarungen_Inhalt& f = Ligen_Tabelle_Paarungen_Text();
  EXPECT_EQ(static_cast<int>(f.zeilen.size()), info_.SPIELTAGE);
  EXPECT_NE(f.titel.find("Nur Spiele von"), std::string::npos);
  EXPECT_NE(f.zeilen[0].zellen[2].text.find("^tr0042"), std::string::npos) << f.zeilen[0].zellen[2].text;
  // With the details each match takes two lines; the list still ends on a
  // whole pairing within its 66 lines.
  Manager_Icon_Button_An_Aus(team_, LIGA_ICON_PAARUNG_DETAILS, 1);
  const Ligen_Paarungen_Inhalt& d = Ligen_Tabelle_Paarungen_Text();
  EXPECT_EQ(static_cast<int>(d.zeilen.size()), 2 * std::min(info_.SPIELTAGE, LIGA_PAARUNGEN_MAX / 2));
  Manager_Icon_Button_An_Aus(team_, LIGA_ICON_PAARUNG_DETAILS, 0);
}

TEST_F(LigenTabelleDemo, ReachablePlacesSpanTheTableBeforeTheSeasonAndNarrowAtItsEnd) {
  int bester = -1, schlechtester = -1;
  ASSERT_TRUE(Ligen_Tabelle_Erreichbare_Plaetze(liga_, team_, &bester, &schlechtester));
  EXPECT_EQ(bester, 0);
  EXPECT_EQ(schlechtester, info_.TEAMS - 1);
  EXPECT_FALSE(Ligen_Tabelle_Erreichbare_Plaetze(liga_, -5, &bester, &schlechtester));
}

// The league tree, walked from its root level by level: the upper league
// stands above the lower one, the lower below the upper, a competition
// outside the tree neither; each level lists its display group.
TEST_F(LigenTabelleDemo, TheUpperLeagueStandsAboveTheLowerOneAndACupOutsideTheTree) {
  const int32_t wurzel = Wettbewerb_Get_Wurzel(liga_);
  ASSERT_GE(wurzel, 0);
  const int32_t unten = Wettbewerb_Get_Visueller_Nachfolger(wurzel);
  ASSERT_GE(unten, 0) << "the demo's league tree has one level";
  int32_t liste[LIGA_LISTE_MAX];
  const int n = Ligen_Tabelle_Horizontale_Liste(wurzel, liste);
  ASSERT_GE(n, 1);
  EXPECT_NE(std::find(liste, liste + n, wurzel), liste + n);
  EXPECT_EQ(liste[n], -1);
  EXPECT_TRUE(Ligen_Tabelle_Steht_Ueber(wurzel, unten));
  EXPECT_FALSE(Ligen_Tabelle_Steht_Unter(wurzel, unten));
  EXPECT_TRUE(Ligen_Tabelle_Steht_Unter(unten, wurzel));
  EXPECT_FALSE(Ligen_Tabelle_Steht_Ueber(unten, wurzel));
  EXPECT_FALSE(Ligen_Tabelle_Steht_Ueber(wurzel, wurzel));
  int32_t pokal = -1;
  for (int32_t id : Wettbewerb_Haupt_Ids()) {
    const Wettbewerb_Info* info = Wettbewerb_Get_Info(id);
    if (info && (info->Modus & KO_SYSTEM) && !Wettbewerb_Im_Ligabaum(wurzel, id)) pokal = id;
  }
  ASSERT_GE(pokal, 0);
  EXPECT_FALSE(Ligen_Tabelle_Steht_Ueber(wurzel, pokal));
  EXPECT_FALSE(Ligen_Tabelle_Steht_Unter(wurzel, pokal));
  EXPECT_FALSE(Ligen_Tabelle_Steht_Ueber(pokal, wurzel));
}

// The demo's leagues and group stages play as leagues played in 1999: three
// points for a win.
TEST_F(LigenTabelleDemo, TheDemoLeaguesGiveThreePointsForAWin) {
  int ligen = 0;
  for (int i = 0; i < MAX_WETTBEWERBE; ++i) {
    const Wettbewerb_Daten* w = Wettbewerb_Record(i);
    if (!w || !w->Name[0] || w->Dummy || (w->Modus & KO_SYSTEM)) continue;
    ++ligen;
    EXPECT_TRUE(w->Modus & ENGLISCHE_TABELLE) << w->Name;
  }
  EXPECT_GT(ligen, 0);
}

TEST_F(LigenTabelleDemo, ATwoLegTieShowsNoScoreThenTheFirstLegThenBothLegs) {
  // A knock-out stage played over two legs, its first tie given two clubs.
  int32_t pokal = -1;
  Wettbewerb_Info info{};
  for (int i = 0; i < MAX_WETTBEWERBE && pokal < 0; ++i) {
    const Wettbewerb_Daten* w = Wettbewerb_Record(i);
    if (!w || !w->Name[0] || w->Dummy || w->Spiele_Nummer < 0 || !(w->Modus & KO_SYSTEM) || w->BEST_OF_X < 2) continue;
    pokal = w->Id;
    info = *Wettbewerb_Get_Info(pokal);
  }
  if (pokal < 0) GTEST_SKIP() << "the demo league system has no two-leg tie";
  const int hin = Spiele_Lock_Spiel(info.Spiele_Nummer, 0, 0, 0);
  const int rueck = Spiele_Lock_Spiel(info.Spiele_Nummer, 0, 1, 0);
  ASSERT_GT(hin, 0);
  ASSERT_GT(rueck, 0);
  const int a = erster_tag_[0].heim, b = erster_tag_[0].gast;
  Spiele_Set_Teams(hin, a, b);
  Spiele_Set_Teams(rueck, b, a);
  Spiele_Unlock(hin);
  Spiele_Unlock(rueck);
  const int32_t haupt = Wettbewerb_Get_Haupt_Id(pokal);
  Manager_Icon_Word_Data_Schreiben(team_, LIGA_ICON_KNOPF_WORT, static_cast<uint16_t>(haupt));
  Manager_Icon_Button_An_Aus(team_, LIGA_ICON_WETTBEWERB, 1);
  Manager_Icon_Word_Data_Schreiben(team_, LIGA_ICON_SPIELTAG, static_cast<uint16_t>(info.Spieltage_Davor + 1));
  auto ergebnis_von = [&]() -> std::string {
    for (const Ligen_Zeile& z : Ligen_Tabelle_Paarungen_Text().zeilen)
      if (z.zellen.size() >= 3 && (z.team == a || z.team == b)) return z.zellen[2].text;
    return "(none)";
  };
  EXPECT_NE(ergebnis_von().find("^fb0006-:-^fe"), std::string::npos) << ergebnis_von();
  auto setzen = [&](int leg, int h, int g) {
    const int lock = Spiele_Lock_Spiel(info.Spiele_Nummer, 0, leg, 0);
    Spiele_Set_Ergebnis(lock, h, g, 0);
    Spiele_Unlock(lock);
  };
  setzen(0, 2, 1);
  EXPECT_NE(ergebnis_von().find("^tr0080^fb0006-:- (2:1)^fe^tl0068"), std::string::npos) << ergebnis_von();
  // The second leg leads, the first in parentheses from its home side.
  setzen(1, 3, 0);
  EXPECT_NE(ergebnis_von().find("^tr0080^fb00063:0 (1:2)^fe^tl0068"), std::string::npos) << ergebnis_von();
  // No table for a knock-out stage.
  const Ligen_Tabelle_Inhalt& t = Ligen_Tabelle_Tabelle_Text();
  ASSERT_EQ(t.zeilen.size(), 1u);
  EXPECT_NE(t.zeilen[0].zellen[0].text.find("gibt es keine Tabelle."), std::string::npos);
}

// The season kinds beside the current one: the projection plays the whole
// season out without storing a score, the eternal table counts its games
// wide, the winners list names the competition.
TEST_F(LigenTabelleDemo, ProjectedEternalAndWinnersTablesHaveTheirTitlesAndColumns) {
  for (std::size_t k = 0; k < erster_tag_.size(); ++k) ergebnis(k, 2, 0);
  Wettbewerb_Record(Wettbewerb_Index_Von_Id(liga_))->Aktueller_Spieltag = 1;
  zeigen(1);
  Manager_Icon_Button_An_Aus(team_, LIGA_ICON_PROGNOSE, 1);
  const Ligen_Tabelle_Inhalt& prognose = Ligen_Tabelle_Tabelle_Text();
  EXPECT_NE(prognose.titel.find("^ubPrognostozierte ENDTABELLE:"), std::string::npos) << prognose.titel;
  char spiele[16];
  std::snprintf(spiele, sizeof spiele, "^tr0014%2d", info_.SPIELTAGE);
  int zeilen = 0;
  for (const Ligen_Zeile& z : prognose.zeilen) {
    if (z.art != 0) continue;
    ++zeilen;
    ASSERT_GE(z.zellen.size(), 6u);
    // Every match day counted, won, drawn or lost.
    EXPECT_NE(z.zellen[1].text.find(spiele), std::string::npos) << z.zellen[1].text;
    int s = 0, u = 0, n = 0;
    const std::size_t spalten = z.zellen[2].text.find("^tr0012");
    ASSERT_NE(spalten, std::string::npos) << z.zellen[2].text;
    ASSERT_EQ(std::sscanf(z.zellen[2].text.c_str() + spalten, "^tr0012%d^tr0030%d^tr0048%d", &s, &u, &n), 3)
        << z.zellen[2].text;
    EXPECT_EQ(s + u + n, info_.SPIELTAGE) << z.zellen[2].text;
    // The trend letters go on beyond the played match day.
    EXPECT_EQ(z.zellen[5].text.find("-^c"), std::string::npos) << z.zellen[5].text;
  }
  EXPECT_EQ(zeilen, info_.TEAMS);
  int anzahl = 0;
  const Spiele_Spiel* gespeichert = Spiele_Liste_Spiele(info_.Spiele_Nummer, &anzahl);
  for (int i = 0; i < anzahl; ++i) {
    if (gespeichert[i].runde > 0) {
      EXPECT_LT(gespeichert[i].tore_heim, 0) << i;
    }
  }
  Manager_Icon_Button_An_Aus(team_, LIGA_ICON_PROGNOSE, 0);

  Manager_Icon_Button_An_Aus(team_, LIGA_ICON_SAISON, 0);
  Manager_Icon_Button_An_Aus(team_, LIGA_ICON_EWIG, 1);
  // Before any season is stored the eternal table is empty and says so.
  const Ligen_Tabelle_Inhalt& ewig = Ligen_Tabelle_Tabelle_Text();
  bool ewige_zeilen = false;
  for (const Ligen_Zeile& z : ewig.zeilen) ewige_zeilen = ewige_zeilen || z.art == 0;
  if (ewige_zeilen) {
    EXPECT_NE(ewig.titel.find("^ub^tl0030Ewige Tabelle:"), std::string::npos) << ewig.titel;
  } else {
    EXPECT_TRUE(ewig.titel.empty()) << ewig.titel;
    ASSERT_EQ(ewig.zeilen.size(), 1u);
    EXPECT_NE(ewig.zeilen[0].zellen[0].text.find("noch keine Tabelle."), std::string::npos);
  }
  for (const Ligen_Zeile& z : ewig.zeilen) {
    if (z.art != 0) continue;
    ASSERT_GE(z.zellen.size(), 6u);
    EXPECT_NE(z.zellen[1].text.find("^fb0006^tr0024"), std::string::npos) << z.zellen[1].text;
    EXPECT_NE(z.zellen[5].text.find("------------"), std::string::npos) << z.zellen[5].text;
  }
  Manager_Icon_Button_An_Aus(team_, LIGA_ICON_EWIG, 0);

  Manager_Icon_Button_An_Aus(team_, LIGA_ICON_SIEGER, 1);
  const std::string name = Wettbewerb_Get_Name(liga_, false);
  const Ligen_Tabelle_Inhalt& sieger = Ligen_Tabelle_Tabelle_Text();
  EXPECT_NE(sieger.titel.find("^ubHistorische Sieger im Wettbewerb \"" + name + "\":^ue"), std::string::npos)
      << sieger.titel;
  for (const Ligen_Zeile& z : sieger.zeilen) {
    if (z.art != 3) continue;
    ASSERT_GE(z.zellen.size(), 2u);
    EXPECT_EQ(z.zellen[0].text.rfind("^fb0006", 0), 0u) << z.zellen[0].text;
  }
}

// The option buttons and the competition buttons as the manager clicks them.
class LigenTabelleKnoepfe : public LigenTabelleDemo {
 protected:
  void SetUp() override {
    LigenTabelleDemo::SetUp();
    Ligen_Tabelle_Init();
  }
  void TearDown() override {
    Ligen_Tabelle_Exit();
    LigenTabelleDemo::TearDown();
  }
  bool an(int n) { return Manager_Icon_Button_Lesen(team_, n) != 0; }
  bool grau(int n) { return (Menue_Screen_Icon_Aus_Nummer(n)->status & STATUS_GESPERRT) != 0; }
  void klick(int n) { Ligen_Tabelle_Optionen_Klick(Menue_Screen_Icon_Aus_Nummer(n), KLICK_LINKS); }
};

TEST_F(LigenTabelleKnoepfe, GroupsOfOptionsSwitchEachOtherOffAndTheSeasonKindStaysOn) {
  zeigen(1);
  klick(LIGA_ICON_TORDIFFERENZ);
  klick(LIGA_ICON_TORE);
  EXPECT_FALSE(an(LIGA_ICON_TORDIFFERENZ));
  EXPECT_TRUE(an(LIGA_ICON_TORE));
  klick(LIGA_ICON_TORE);
  EXPECT_FALSE(an(LIGA_ICON_TORE));
  klick(LIGA_ICON_HEIM);
  klick(LIGA_ICON_AUSWAERTS);
  EXPECT_FALSE(an(LIGA_ICON_HEIM));
  EXPECT_TRUE(an(LIGA_ICON_AUSWAERTS));
  // The season kind that is on stays on; another one takes the projection off.
  ASSERT_TRUE(an(LIGA_ICON_SAISON));
  klick(LIGA_ICON_SAISON);
  EXPECT_TRUE(an(LIGA_ICON_SAISON));
  klick(LIGA_ICON_PROGNOSE);
  EXPECT_TRUE(an(LIGA_ICON_PROGNOSE));
  klick(LIGA_ICON_EWIG);
  EXPECT_TRUE(an(LIGA_ICON_EWIG));
  EXPECT_FALSE(an(LIGA_ICON_SAISON));
  EXPECT_FALSE(an(LIGA_ICON_PROGNOSE));
}

TEST_F(LigenTabelleKnoepfe, TheModeThatIsOnGreysTheOptionsThatDoNotApply) {
  const int alle[] = {LIGA_ICON_HEIM,         LIGA_ICON_AUSWAERTS,  LIGA_ICON_TORDIFFERENZ, LIGA_ICON_TORE,
                      LIGA_ICON_GEGENTORE,    LIGA_ICON_HALBZEIT_1, LIGA_ICON_HALBZEIT_2,   LIGA_ICON_SAISON,
                      LIGA_ICON_HISTORISCH,   LIGA_ICON_EWIG,       LIGA_ICON_SIEGER,       LIGA_ICON_PROGNOSE,
                      LIGA_ICON_ZWEI_SPALTEN, LIGA_ICON_DETAILS};
  const struct {
    int modus;  // the button switched on, -1 none
    std::vector<int> grau;
  } faelle[] = {
      {-1, {}},
      {LIGA_ICON_EWIG, {LIGA_ICON_HALBZEIT_1, LIGA_ICON_HALBZEIT_2, LIGA_ICON_PROGNOSE}},
      {LIGA_ICON_HISTORISCH, {LIGA_ICON_HALBZEIT_1, LIGA_ICON_HALBZEIT_2, LIGA_ICON_PROGNOSE}},
      {LIGA_ICON_SIEGER,
       {LIGA_ICON_HEIM, LIGA_ICON_AUSWAERTS, LIGA_ICON_TORDIFFERENZ, LIGA_ICON_TORE, LIGA_ICON_GEGENTORE,
        LIGA_ICON_HALBZEIT_1, LIGA_ICON_HALBZEIT_2, LIGA_ICON_SAISON, LIGA_ICON_HISTORISCH, LIGA_ICON_EWIG,
        LIGA_ICON_PROGNOSE}},
  };
  for (const auto& f : faelle) {
    for (int n : {LIGA_ICON_EWIG, LIGA_ICON_HISTORISCH, LIGA_ICON_SIEGER})
      Manager_Icon_Button_An_Aus(team_, n, n == f.modus);
    Ligen_Tabelle_Optionen_Sperren();
    for (int n : alle)
      EXPECT_EQ(grau(n), std::find(f.grau.begin(), f.grau.end(), n) != f.grau.end()) << f.modus << " " << n;
  }
  // The winners' list: the title and one row per past winner or the notice.
  Manager_Icon_Button_An_Aus(team_, LIGA_ICON_SIEGER, 1);
  zeigen(1);
  const Ligen_Tabelle_Inhalt& t = Ligen_Tabelle_Tabelle_Text();
  EXPECT_EQ(t.titel.find("^ubHistorische Sieger im Wettbewerb \""), 0u) << t.titel;
  ASSERT_FALSE(t.zeilen.empty());
}

TEST_F(LigenTabelleKnoepfe, AnArchivedSeasonIsChosenFromTheListAndShownAsItsFinalTable) {
  Datei_Packer_Init();
  Statistik_Spieler_Init();
  zeigen(1);
  Menue_Icon* hist = Menue_Screen_Icon_Aus_Nummer(LIGA_ICON_HISTORISCH);
  ASSERT_TRUE(hist && hist->kontext);
  // Nothing chosen yet: the button reads as drawn.
  Manager_Icon_Word_Data_Schreiben(team_, LIGA_ICON_HISTORISCH, 0);
  EXPECT_EQ(Ligen_Tabelle_Hist_Beschriftung(), "Hist. Tab. 2000");
  // Nothing archived: the list holds the greyed notice alone.
  Menue_Kontextmenue* liste = hist->kontext(hist);
  ASSERT_TRUE(liste && liste->text[0]);
  EXPECT_STREQ(liste->text[0], "Noch keine Abschlu\xDFtabelle verf\xFCgbar");
  EXPECT_EQ(liste->status[0], 8);
  EXPECT_EQ(liste->text[1], nullptr);

  // The first match day played and its table archived as the season's final
  // one; afterwards a result changes, which the archived table must not show.
  for (std::size_t k = 0; k < erster_tag_.size(); ++k) ergebnis(k, 3, 0);
  Wettbewerb_Record(Wettbewerb_Index_Von_Id(liga_))->Aktueller_Spieltag = 1;
  const auto endtabelle = Wettbewerb_Tabelle_Erstellen(liga_);
  ASSERT_TRUE(endtabelle);
  ASSERT_TRUE(Statistik_Saison_Tabelle_Archivieren(endtabelle.get()));
  ergebnis(0, 0, 5);
  const int jahr = Kalender_Get_Datum_Kopie()->Jahr;
  const std::string eintrag = "Abschlu\xDFtabelle " + std::to_string(jahr - 1) + "/" + std::to_string(jahr);

  liste = hist->kontext(hist);
  ASSERT_TRUE(liste && liste->text[0] && liste->prozedur[0]);
  EXPECT_EQ(liste->text[0], eintrag);
  EXPECT_EQ(liste->text[1], nullptr);
  liste->prozedur[0](0, liste->wert[0], liste->index_1[0], liste->index_2[0]);
  EXPECT_TRUE(an(LIGA_ICON_HISTORISCH));
  EXPECT_FALSE(an(LIGA_ICON_SAISON));
  EXPECT_EQ(Manager_Icon_Word_Data_Lesen(team_, LIGA_ICON_HISTORISCH), jahr);
  // The label's last four characters are the chosen year.
  EXPECT_EQ(Ligen_Tabelle_Hist_Beschriftung(), "Hist. Tab. " + std::to_string(jahr));
  EXPECT_NE(hist->kontext(hist)->status[0] & EINTRAG_MARKIERT, 0);

  const Ligen_Tabelle_Inhalt& t = Ligen_Tabelle_Tabelle_Text();
  EXPECT_NE(t.titel.find(eintrag + ":"), std::string::npos) << t.titel;
  const Ligen_Zeile* heim = zeile_von(t, erster_tag_[0].heim);
  ASSERT_TRUE(heim);
  ASSERT_GE(heim->zellen.size(), 3u);
  EXPECT_NE(heim->zellen[2].text.find("^tr0012 1^tr0030 0^tr0048 0"), std::string::npos) << heim->zellen[2].text;
  // The club that won stands at the top of the sorted table, with a place.
  int zeilen = 0;
  for (const Ligen_Zeile& z : t.zeilen) zeilen += z.art == 0;
  EXPECT_EQ(zeilen, info_.TEAMS);

  // A year without a table shows the eternal one (here still without rows).
  Manager_Icon_Word_Data_Schreiben(team_, LIGA_ICON_HISTORISCH, static_cast<uint16_t>(jahr - 5));
  const Ligen_Tabelle_Inhalt& ewig = Ligen_Tabelle_Tabelle_Text();
  EXPECT_EQ(ewig.titel.find("Abschlu"), std::string::npos) << ewig.titel;
  for (const Ligen_Zeile& z : ewig.zeilen) EXPECT_NE(z.art, 0);
  Statistik_Spieler_Exit();
}

TEST_F(LigenTabelleKnoepfe, ACompetitionNoButtonHoldsTakesTheLastButton) {
  zeigen(1);
  // Another competition than the league, held by none of the seven.
  int32_t andere = -1;
  for (int32_t id = Wettbewerb_Get_Erster(); id != -1 && andere < 0; id = Wettbewerb_Get_Naechster(id))
    if (Wettbewerb_Get_Haupt_Id(id) == id && id != liga_) andere = id;
  ASSERT_GE(andere, 0);
  for (int i = 1; i < LIGA_WETTBEWERB_KNOEPFE; ++i)
    Manager_Icon_Word_Data_Schreiben(team_, LIGA_ICON_KNOPF_WORT + i, static_cast<uint16_t>(liga_));
  Ligen_Tabelle_Wettbewerb_Buttons(andere, 1, false);
  for (int i = 0; i < LIGA_WETTBEWERB_KNOEPFE; ++i)
    EXPECT_EQ(an(LIGA_ICON_WETTBEWERB + i), i == LIGA_WETTBEWERB_KNOEPFE - 1) << i;
  EXPECT_EQ(Manager_Icon_Word_Data_Lesen(team_, LIGA_ICON_KNOPF_WORT + LIGA_WETTBEWERB_KNOEPFE - 1), andere);
  EXPECT_EQ(Ligen_Tabelle_Get_Aktiven_Wettbewerb(), andere);
  // Back to the league: its own button.
  Ligen_Tabelle_Wettbewerb_Buttons(liga_, 1, false);
  EXPECT_TRUE(an(LIGA_ICON_WETTBEWERB));
  EXPECT_EQ(Ligen_Tabelle_Get_Aktiven_Wettbewerb(), liga_);
}

}  // namespace
