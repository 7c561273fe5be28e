// The club statistics in the whole program, as a player reaches them: the
// turns pass until the club's league has played several match days, the
// frame's statistics tab opens the screen for the manager's club, and each
// of the fourteen page buttons shows its page, captured into the build
// folder as statistik_01.png ... statistik_14.png. The pages must show the
// records: the squad count, the league's players in the lists, the scorer
// list in the order of its key, the coming matches of the calendar. A
// comparison without a next opponent says so, and the club chosen on its
// away side's menu is compared. The competition button's chooser lists the
// top-level competitions and keeps the one chosen; the club menu of club
// icons lists the clubs of the club's league and opens the screen for the
// club chosen.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <cstdio>
#include <utility>
#include <string>
#include <vector>

#include "graphics/bitmap.h"
#include "host/cp1252.h"
#include "host/skript.h"
#include "records/statistik.h"
#include "records/statistik_daten.h"
#include "screens/league/statistik_screen.h"
#include "menu/menue.h"
#include "menu/menue_kontextmenue.h"
#include "menu/menue_zeichnen.h"
#include "records/manager.h"
#include "records/spieler.h"
#include "records/team.h"
#include "records/wert_zugriff.h"
#include "records/kalender.h"
#include "records/wettbewerb.h"
#include "setup/zeit.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;

constexpr int kSpieltage = 6;

struct Lauf {
  int schritt = 0;
  int fuss_farben = -1;  // colours in the foot's corner right of the screen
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
  // The competition chooser: its title, whether the league was ticked, the
  // competition chosen and what the filter reads afterwards.
  std::string liga_titel;
  std::string wappen_titel, wappen_momentan;  // the header crest's menu
  std::string wappen_verein;                  // the club the screen shows, as names are shown
  bool liga_markiert = false;
  int32_t gewaehlt = -1, gefiltert = -2;
  // The club menu of another club of the league.
  int anderer = -1, eintraege = 0, markiert = 0, vereine_der_liga = 0;
  int geoeffnet = -1;
  // The screen's pictures that load from the installation, and whether the
  // frame's two decorations stand on the screen.
  int bilder = 0;
  bool zier = false;
  // The help of the comparison page's parts; whether it had no next
  // opponent and said so.
  std::vector<std::string> vergleich_hilfen;
  bool ohne_gegner = false, ohne_gegner_gesagt = false;
};
Lauf lauf;

// The foot's corner beside "Fertig" (x 601..639, y 440..479): the frame's
// buttons under the screen must not show through there.
int fuss_farben() {
  const std::vector<uint16_t> b = skript::seite();
  const int breite = skript::seite_breite();
  if (b.empty()) return -1;
  std::vector<uint16_t> farben;
  for (int y = 441; y < 479; ++y)
    for (int x = 602; x < 639; ++x) {
      const uint16_t f = b[static_cast<std::size_t>(y * breite + x)];
      if (std::find(farben.begin(), farben.end(), f) == farben.end()) farben.push_back(f);
    }
  return static_cast<int>(farben.size());
}

// The decorations, the curve's board, the axes, the bar and the sides' lines.
constexpr int32_t kBilder[] = {STATISTIK_BILD_ZIER_LINKS, STATISTIK_BILD_ZIER_OBEN,  STATISTIK_BILD_KURVENBRETT,
                               STATISTIK_BILD_ACHSE_HOCH, STATISTIK_BILD_ACHSE_QUER, STATISTIK_BILD_TEILE_GAST,
                               STATISTIK_BILD_TEILE_HEIM, STATISTIK_BILD_BALKEN};

using testhilfe::am_zug;
using testhilfe::bild;
using testhilfe::klicken;

int gespielte_tage(int32_t id) {
  const Wettbewerb_Info* info = Wettbewerb_Get_Info(id);
  return info ? info->Aktueller_Spieltag : 0;
}

bool enthaelt(const std::vector<std::string>& texte, const std::string& teil) {
  for (const std::string& t : texte)
    if (t.find(teil) != std::string::npos) return true;
  return false;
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
      for (int32_t nummer : kBilder)
        if (Bitmap* b = Menue_Bild_Laden(nummer)) {
          ++lauf.bilder;
          Bitmap_Befreien(b);
        }
      lauf.zier = Menue_Screen_Icon_Ist_Vorhanden(1177) && Menue_Screen_Icon_Ist_Vorhanden(1178);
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
      if (s == 0) skript::aufruf([] { lauf.fuss_farben = fuss_farben(); });
      if (s == 3) {
        // Without a next opponent (the turns may have run to the season's
        // end) the page says so, and the player chooses the club to compare
        // with on the away side's menu: the first other club of a league.
        const Menue_Icon* seite = Menue_Screen_Icon_Aus_Nummer(1149);
        skript::maus_bewegen(seite->x + 3 * seite->breite / 4, seite->y + 30);
        skript::aufruf([] {
          int heim = -1, gast = -1;
          Statistik_Vergleich(&heim, &gast);
          lauf.ohne_gegner = gast < 0;
          lauf.ohne_gegner_gesagt = enthaelt(Statistik_Seiten_Text(), "Kein nächster Gegner"_w);
          Menue_Icon* i = Menue_Screen_Icon_Aus_Nummer(1149);
          Menue_Kontextmenue* m = lauf.ohne_gegner && i && i->kontext ? i->kontext(i) : nullptr;
          for (int e = 0; m && e < KONTEXT_EINTRAEGE; ++e) {
            Menue_Kontextmenue* vereine = m->untermenue[e] ? m->untermenue[e](m, e) : nullptr;
            for (int v = 0; vereine && v < KONTEXT_EINTRAEGE; ++v)
              if (vereine->text[v] && vereine->wert[v] != lauf.team) {
                vereine->prozedur[v](v, vereine->wert[v], vereine->index_1[v], vereine->index_2[v]);
                lauf.texte[3] = Statistik_Seiten_Text();
                return;
              }
          }
        });
        // The comparison's parts explain themselves under the mouse: the
        // home and away parts beside the bars, the bars, the record.
        for (const auto& [x, y] :
             {std::pair{123, 268}, std::pair{326, 268}, std::pair{223, 268}, std::pair{223, 388}}) {
          skript::maus_bewegen(x, y);
          skript::aufruf([] {
            Menue_Icon* seite = Menue_Screen_Icon_Aus_Nummer(1149);
            const char* h = seite && seite->hilfe ? seite->hilfe(seite) : nullptr;
            lauf.vergleich_hilfen.push_back(h ? h : "");
          });
        }
        skript::maus_bewegen(620, 300);
      }
      if (++lauf.seite == STATISTIK_SEITEN) lauf.schritt = 5;
      break;
    }
    case 5: {  // the header crest's club choice; the competition button's chooser: the last competition chosen
      Menue_Icon* wappen = Menue_Screen_Icon_Aus_Nummer(STATISTIK_ICON_WAPPEN);
      Menue_Kontextmenue* w = wappen && wappen->kontext ? wappen->kontext(wappen) : nullptr;
      if (w == nullptr) return false;
      lauf.wappen_titel = w->titel ? w->titel : "";
      lauf.wappen_momentan = w->text[0] ? w->text[0] : "";
      lauf.wappen_verein = Team_Name_Verziert(Statistik_Team());
      Menue_Icon* knopf = Menue_Screen_Icon_Aus_Nummer(STATISTIK_ICON_WETTBEWERB);
      Menue_Kontextmenue* m = knopf && knopf->kontext ? knopf->kontext(knopf) : nullptr;
      if (m == nullptr) return false;
      lauf.liga_titel = m->titel ? m->titel : "";
      int letzter = -1;
      for (int e = 0; e < KONTEXT_EINTRAEGE; ++e) {
        if (m->text[e] == nullptr) continue;
        letzter = e;
        if (m->wert[e] == Wettbewerb_Get_Haupt_Id(lauf.liga))
          lauf.liga_markiert = (m->status[e] & EINTRAG_MARKIERT) != 0;
      }
      if (letzter < 0) return false;
      lauf.gewaehlt = m->wert[letzter];
      m->prozedur[letzter](letzter, m->wert[letzter], m->index_1[letzter], m->index_2[letzter]);
      int ort = 0;
      Statistik_Filter_Lesen(&lauf.gefiltert, &ort);
      lauf.schritt = 6;
      break;
    }
    case 6: {  // the club menu of another club of the league: it is chosen
      std::vector<int32_t> teams(static_cast<std::size_t>(Team_Anzahl()) + 128);
      lauf.vereine_der_liga = Wettbewerb_Get_Teams_Super(lauf.liga, teams.data());
      for (int i = 0; i < lauf.vereine_der_liga && lauf.anderer < 0; ++i)
        if (teams[static_cast<std::size_t>(i)] != lauf.team) lauf.anderer = teams[static_cast<std::size_t>(i)];
      Menue_Kontextmenue* m = Team_Kontextmenue_Fuer(lauf.anderer);
      if (m == nullptr) return false;
      int gewaehlt = -1;
      for (int e = 0; e < KONTEXT_EINTRAEGE; ++e) {
        if (m->text[e] == nullptr) continue;
        ++lauf.eintraege;
        if (m->status[e] & EINTRAG_MARKIERT) ++lauf.markiert;
        if (m->wert[e] == lauf.anderer) gewaehlt = e;
      }
      if (gewaehlt < 0) return false;
      m->prozedur[gewaehlt](gewaehlt, m->wert[gewaehlt], m->index_1[gewaehlt], m->index_2[gewaehlt]);
      lauf.geoeffnet = Statistik_Screen_Offen() ? Statistik_Team() : -1;
      lauf.schritt = 3;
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

TEST(StatistikProgramm, TheStatisticsTabShowsEveryPageFromTheRecords) {
  lauf = Lauf{};
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("statistik", &weiter, 400000);
  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  // No text of an internal error reached a page.
  EXPECT_TRUE(ergebnis.fehlertexte.empty()) << ergebnis.fehlertexte.front();
  ASSERT_TRUE(lauf.offen) << ergebnis.log;
  EXPECT_EQ(ergebnis.bilder.size(), static_cast<std::size_t>(STATISTIK_SEITEN));
  // The pictures the screen draws come from the installation.
  EXPECT_EQ(lauf.bilder, static_cast<int>(std::size(kBilder)));
  EXPECT_TRUE(lauf.zier);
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
  EXPECT_EQ(lauf.ohne_gegner, lauf.ohne_gegner_gesagt);
  EXPECT_TRUE(enthaelt(t[3], "Bisherige Bilanz:"));
  EXPECT_EQ(lauf.vergleich_hilfen,
            (std::vector<std::string>{"Heim-Mannschaft: Abwehr/Torwart - Mittelfeld - Sturm",
                                      "Auswärts-Mannschaft: Sturm - Mittelfeld - Abwehr/Torwart"_w,
                                      "Stärkeverhältnis"_w, "Die Bilanz aus bisherigen Spielen"}));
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
  // Right of the screen the foot is one plain colour: no part of the frame's
  // "Weiter" shows beside "Fertig".
  EXPECT_EQ(lauf.fuss_farben, 1);
  EXPECT_EQ(lauf.liga_titel, "Liga auswählen:"_w);
  EXPECT_EQ(lauf.wappen_titel, "Teamvergleich");
  EXPECT_EQ(lauf.wappen_momentan, "Momentan: " + lauf.wappen_verein);
  EXPECT_TRUE(lauf.liga_markiert);
  EXPECT_GE(lauf.gewaehlt, 0);
  EXPECT_EQ(lauf.gefiltert, lauf.gewaehlt);
  EXPECT_EQ(lauf.eintraege, std::min(lauf.vereine_der_liga, KONTEXT_EINTRAEGE));
  EXPECT_EQ(lauf.markiert, 1);
  EXPECT_GE(lauf.anderer, 0);
  EXPECT_EQ(lauf.geoeffnet, lauf.anderer);
}

}  // namespace
