// The club statistics in the whole program, as a player reaches them: the
// turns pass until the club's league has played several match days, the
// frame's statistics tab opens the screen for the manager's club, and each
// of the fourteen page buttons shows its page, captured into the build
// folder as statistik_01.png ... statistik_14.png. The pages must show the
// records: the squad count, the league's players in the lists, the scorer
// list in the order of its key, the coming matches of the calendar.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "host/cp1252.h"
#include "host/skript.h"
#include "league/statistik.h"
#include "league/statistik_daten.h"
#include "league/statistik_screen.h"
#include "menu/menue.h"
#include "model/manager.h"
#include "model/spieler.h"
#include "model/team.h"
#include "model/wert_zugriff.h"
#include "season/kalender.h"
#include "season/wettbewerb.h"
#include "season/zeit.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;

constexpr int kSpieltage = 6;

struct Lauf {
  int schritt = 0;
  int team = -1;
  int32_t liga = -1;
  int32_t letzter_tag = -1;
  int runden = 0;
  bool offen = false;
  int seite = 0;
  std::vector<std::vector<std::string>> texte = std::vector<std::vector<std::string>>(STATISTIK_SEITEN);
  std::vector<uint32_t> an = std::vector<uint32_t>(STATISTIK_SEITEN);
  int spieleranzahl = -1, spielplan = -1;
  bool zurueck_zu = false;
};
Lauf lauf;

using testhilfe::am_zug;
using testhilfe::bild;
using testhilfe::klicken;

int gespielte_tage(int32_t id) {
  const Wettbewerb_Info* info = Wettbewerb_Get_Info(id);
  return info ? info->Aktueller_Spieltag : 0;
}

bool weiter() {
  switch (lauf.schritt) {
    case 0:  // the turns pass until the league has played a few match days
      if (!am_zug() || Kalender_Get_Tag() == lauf.letzter_tag) break;
      if (lauf.team < 0) {
        lauf.team = Menue_Screen.manager;
        lauf.liga = Wettbewerb_Von_Team(lauf.team, true);
        Zeit_Set_Menue_Rueckkehr(RUECKKEHR_EIGENES_SPIEL);
      }
      if (gespielte_tage(lauf.liga) >= kSpieltage || ++lauf.runden > 80) {
        klicken(360, 460);  // the frame's statistics tab
        lauf.schritt = 1;
        break;
      }
      lauf.letzter_tag = Kalender_Get_Tag();
      klicken(580, 460);
      break;
    case 1:
      if (!Statistik_Screen_Offen()) break;
      lauf.offen = Statistik_Team() == lauf.team;
      lauf.spieleranzahl = Statistik_Team_Spieleranzahl(lauf.team);
      lauf.spielplan = Statistik_Team_Spielplan(-1, lauf.team, 0, nullptr, nullptr, nullptr, nullptr, 10);
      lauf.schritt = 2;
      [[fallthrough]];
    case 2: {  // each page in turn, from its button
      const int s = lauf.seite;
      klicken(455 + 15, 129 + 23 * s + 10);
      skript::maus_bewegen(620, 300);
      skript::aufruf([s] {
        lauf.texte[static_cast<std::size_t>(s)] = Statistik_Seiten_Text();
        lauf.an[static_cast<std::size_t>(s)] = Manager_Icon_Button_Lesen(lauf.team, STATISTIK_ICON_SEITE + s);
      });
      char name[32];
      std::snprintf(name, sizeof name, "statistik_%02d.png", s + 1);
      bild(name);
      if (++lauf.seite == STATISTIK_SEITEN) lauf.schritt = 3;
      break;
    }
    case 3:  // done: the screen goes
      klicken(553 + 20, 450 + 12);
      lauf.schritt = 4;
      break;
    case 4: lauf.zurueck_zu = !Statistik_Screen_Offen(); return false;
    default: break;
  }
  return true;
}

bool enthaelt(const std::vector<std::string>& texte, const std::string& teil) {
  for (const std::string& t : texte)
    if (t.find(teil) != std::string::npos) return true;
  return false;
}

TEST(StatistikProgramm, TheStatisticsTabShowsEveryPageFromTheRecords) {
  lauf = Lauf{};
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("statistik", &weiter, 400000);
  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  ASSERT_TRUE(lauf.offen) << ergebnis.log;
  EXPECT_EQ(ergebnis.bilder.size(), static_cast<std::size_t>(STATISTIK_SEITEN));
  for (int s = 0; s < STATISTIK_SEITEN; ++s) {
    EXPECT_NE(lauf.an[static_cast<std::size_t>(s)], 0u) << s;
    EXPECT_FALSE(lauf.texte[static_cast<std::size_t>(s)].empty()) << s;
  }
  const auto& t = lauf.texte;
  char anzahl[64];
  std::snprintf(anzahl, sizeof anzahl, "^tr0383%d", lauf.spieleranzahl);
  EXPECT_TRUE(enthaelt(t[4], anzahl));
  EXPECT_TRUE(enthaelt(t[4], "Gezahlte Gehälter/Monat:"_w));
  // The coming matches: a header and a row per match (none left once the
  // season has ended).
  EXPECT_EQ(static_cast<int>(t[1].size()), 1 + 2 * lauf.spielplan);
  EXPECT_TRUE(enthaelt(t[2], "Die bisherigen Erfolge:"));
  EXPECT_TRUE(enthaelt(t[3], "Bisherige Bilanz:"));
  EXPECT_TRUE(enthaelt(t[5], "Tabellenplätze"_w));
  EXPECT_TRUE(enthaelt(t[6], "Tore pro Spiel (nur Liga)"));
  // The lists: a heading and at most 15 of the club's players.
  for (int s = 10; s < 14; ++s) {
    EXPECT_GE(t[static_cast<std::size_t>(s)].size(), 2u) << s;
    EXPECT_LE(t[static_cast<std::size_t>(s)].size(), 16u) << s;
  }
  // The scorers in the order of 2 x goals + assists.
  int letzter = 1 << 30;
  for (std::size_t i = 1; i < t[12].size(); ++i) {
    const std::string& z = t[12][i];
    int tore = 0, vorlagen = 0, scores = 0;
    const std::size_t p = z.find("^tr0280");
    ASSERT_NE(p, std::string::npos) << z;
    ASSERT_EQ(std::sscanf(z.c_str() + p, "^tr0280%d^tr0340%d^tr0400%d", &tore, &vorlagen, &scores), 3) << z;
    EXPECT_EQ(scores, tore + vorlagen);
    EXPECT_LE(2 * tore + vorlagen, letzter) << z;
    letzter = 2 * tore + vorlagen;
  }
  EXPECT_TRUE(lauf.zurueck_zu);
}

}  // namespace
