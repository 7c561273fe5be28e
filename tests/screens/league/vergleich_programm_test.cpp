// The club statistics' comparison in the whole program, as a player reaches
// it with the frame's statistics tab and the "Vergleich" page button.
//
// At the first turn no match of the club is set yet: the page says that
// there is no next opponent and shows the club once (it compared the club
// with itself). Picture: vergleich_kein_gegner.png.
//
// Then day by day until the club has a match set but none today: the page
// compares the club with its next opponent, the first club of the "Nächste
// Spiele" page. Picture: vergleich_naechster_gegner.png.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/skript.h"
#include "host/cp1252.h"
#include "match/spieltag.h"
#include "menu/menue.h"
#include "records/kalender.h"
#include "records/statistik_daten.h"
#include "screens/kit/seiten_zeichnen.h"
#include "screens/league/statistik_screen.h"
#include "setup/zeit.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;
using testhilfe::bild;
using testhilfe::klicken;

constexpr int kVergleich = 3, kNaechste = 1;  // the page buttons, from the top

struct Seiten {
  int heim = -2, gast = -2;
  std::vector<std::string> vergleich, naechste;
};
struct Lauf {
  int schritt = 0, warten = 0, team = -1, runden = 0;
  int32_t letzter_tag = -1;
  std::string verein;  // the club's name as the pages show it
  bool spiel_gesetzt = true;
  Seiten ohne, mit;  // without a match set, and with the next one set
};
Lauf lauf;

void seite_klicken(int s) { klicken(455 + 15, 129 + 23 * s + 10); }

// The comparison and the coming matches as the pages show them.
void seiten_lesen(Seiten* s, const std::string& bild_name) {
  seite_klicken(kVergleich);
  skript::maus_bewegen(620, 300);
  bild(bild_name);
  skript::aufruf([s] {
    s->vergleich = Statistik_Seiten_Text();
    Statistik_Vergleich(&s->heim, &s->gast);
  });
  seite_klicken(kNaechste);
  skript::aufruf([s] { s->naechste = Statistik_Seiten_Text(); });
}

bool weiter() {
  switch (lauf.schritt) {
    case 0:  // the first turn: the statistics tab
      if (!testhilfe::am_zug()) break;
      lauf.team = Menue_Screen.manager;
      lauf.verein = seiten::team_name(lauf.team);
      lauf.spiel_gesetzt = Statistik_Team_Spielplan(-1, lauf.team, 0, nullptr, nullptr, nullptr, nullptr, 1) > 0;
      Zeit_Set_Menue_Rueckkehr(RUECKKEHR_JEDEN_TAG);
      klicken(360, 460);
      lauf.schritt = 1;
      break;
    case 1:  // no match set: the comparison; then "Fertig"
      if (!Statistik_Screen_Offen()) return ++lauf.warten < 3000;
      seiten_lesen(&lauf.ohne, "vergleich_kein_gegner.png");
      klicken(553 + 20, 450 + 12);
      lauf.schritt = 2;
      break;
    case 2:  // day by day until a match is set, but none today; the statistics tab
      if (!testhilfe::am_zug() || Statistik_Screen_Offen() || Kalender_Get_Tag() == lauf.letzter_tag) break;
      if (Statistik_Team_Spielplan(-1, lauf.team, 0, nullptr, nullptr, nullptr, nullptr, 1) > 0 &&
          Spieltag_Get_Gegner(lauf.team, nullptr, nullptr, nullptr, nullptr) < 0) {
        klicken(360, 460);
        lauf.warten = 0;
        lauf.schritt = 3;
        break;
      }
      if (++lauf.runden > 80) return false;
      lauf.letzter_tag = Kalender_Get_Tag();
      klicken(580, 460);
      break;
    case 3:
      if (!Statistik_Screen_Offen()) return ++lauf.warten < 3000;
      seiten_lesen(&lauf.mit, "vergleich_naechster_gegner.png");
      lauf.schritt = 4;
      break;
    default: return lauf.mit.naechste.empty() && ++lauf.warten < 3000;
  }
  return true;
}

int vorkommen(const std::vector<std::string>& texte, const std::string& teil) {
  int n = 0;
  for (const std::string& t : texte) n += t.find(teil) != std::string::npos;
  return n;
}

TEST(VergleichProgramm, TheComparisonTakesTheNextOpponentAndSaysWhenThereIsNone) {
  lauf = Lauf{};
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("vergleich", &weiter, 400000);
  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  const std::string& verein = lauf.verein;
  ASSERT_FALSE(verein.empty());
  // No match set: the coming matches list none, and the comparison says so.
  ASSERT_FALSE(lauf.spiel_gesetzt) << "a new game's first turn has no match set";
  ASSERT_FALSE(lauf.ohne.vergleich.empty()) << ergebnis.log;
  EXPECT_EQ(lauf.ohne.naechste.size(), 1u) << "the heading alone";
  EXPECT_EQ(vorkommen(lauf.ohne.vergleich, "Kein nächster Gegner"_w), 1);
  EXPECT_EQ(vorkommen(lauf.ohne.vergleich, "Manager: "), 1);
  EXPECT_EQ(vorkommen(lauf.ohne.vergleich, "Bisherige Bilanz"), 0);
  EXPECT_EQ(lauf.ohne.heim, lauf.team);
  EXPECT_EQ(lauf.ohne.gast, -1);
  // With the next match set: its opponent, the first club of the coming
  // matches (the page's rows of a date and a club follow its heading).
  ASSERT_GE(lauf.mit.naechste.size(), 3u) << ergebnis.log;
  const std::string& erste_zeile = lauf.mit.naechste[2];
  const std::string gegner = erste_zeile.substr(erste_zeile.find("^tl0005") + 7);
  ASSERT_NE(gegner, verein);
  EXPECT_EQ(vorkommen(lauf.mit.vergleich, "Manager: "), 2);
  EXPECT_EQ(vorkommen(lauf.mit.vergleich, gegner), 1) << gegner;
  EXPECT_EQ(vorkommen(lauf.mit.vergleich, verein), 1) << verein;
  EXPECT_EQ(vorkommen(lauf.mit.vergleich, "Bisherige Bilanz"), 1);
  EXPECT_TRUE((lauf.mit.heim == lauf.team) != (lauf.mit.gast == lauf.team));
  EXPECT_EQ(ergebnis.bilder.size(), 2u);
}

}  // namespace
