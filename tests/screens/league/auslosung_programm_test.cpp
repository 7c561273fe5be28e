// The draw of a cup round in the whole program (the full league system,
// whose cup lets amateur clubs in): the managers asked for the
// live draw, the turns pass until the cup draws its first round, and the
// draw is shown pair by pair, each second club after the player's click.
// The pairs where an amateur club drawn second gets the home right say so,
// and the stored matches are then played the other way round. A page of
// the draw goes into the build folder. A drum roll sounds while the draw is up.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "league/demo_wettbewerbe.h"
#include "host/skript.h"
#include "screens/league/auslosung.h"
#include "menu/menue.h"
#include "records/wert_zugriff.h"
#include "records/kalender.h"
#include "records/spiele.h"
#include "records/wettbewerb.h"
#include "season/wettbewerb_saison.h"
#include "records/wettbewerb_spielplan.h"
#include "setup/zeit.h"
#include "support/png.h"
#include "support/programm.h"
#include "support/umgebung.h"

namespace {

namespace skript = host::skript;
using testhilfe::am_zug;
using testhilfe::klicken;

struct Lauf {
  int schritt = 0;
  int32_t letzter_tag = -1;
  int runden = 0;
  int32_t wettbewerb = -1;
  int runde = -1;
  int gezeigt = 0;
  std::vector<Auslosung_Paar> paare;
  std::vector<uint16_t> bild;
  std::vector<uint16_t> ergebnis_bild;  // the result page of the pairs
  int klicks = 0;
  bool klang = false, klang_danach = true;  // the drum roll during the draw and after it
  int gefunden = 0, getauscht = 0;
  std::vector<std::string> fehler;
  // The names of a swapped pair: the amateur club's short and long forms, the
  // professional club's name.
  std::string amateur_kurz, amateur_lang, profi;
  // The first batch answered with the right button: the pairs of that batch,
  // and the presses of the script the draw left when it ended.
  bool rechts = false;
  int erster_batch = 0;
  std::size_t uebrig = 0;
};
Lauf lauf;

int zeigen(int32_t wettbewerb, int stufe) {
  // One click a pair and one for each group's result page.
  int warten = 0;
  for (int32_t id = wettbewerb; id != -1; id = Wettbewerb_Get_Naechste_Parallelgruppe(id)) {
    const int n = static_cast<int>(Auslosung_Paare(id).size());
    warten += n + (n > 0 ? 1 : 0);
  }
  const bool erstes = lauf.gezeigt == 0;
  if (erstes) {
    lauf.wettbewerb = wettbewerb;
    const Wettbewerb_Info* info = Wettbewerb_Get_Info(wettbewerb);
    lauf.runde = info ? info->Aktueller_Spieltag : -1;
    lauf.klicks = warten;
    skript::warten(60);
    skript::aufruf([] {
      lauf.bild = skript::seite();
      lauf.klang = Auslosung_Klingt();
    });
    const auto klick = [](int taste) {
      skript::maustaste(taste, true);
      skript::warten(20);
      skript::maustaste(taste, false);
      skript::warten(20);
    };
    if (lauf.rechts) {
      // The right button at the first pair's click spares the batch's other
      // clicks; one more click than the draw then needs is left over.
      lauf.erster_batch = std::min(4, static_cast<int>(Auslosung_Paare(wettbewerb).size()));
      klick(2);
      skript::warten(60);
      skript::aufruf([] { lauf.bild = skript::seite(); });
      for (int i = 0; i < warten - lauf.erster_batch + 1; ++i) klick(1);
    } else {
      for (int i = 0; i < warten; ++i) {
        // The last click leaves the result page: it is seen before.
        if (i + 1 == warten) {
          skript::warten(60);
          skript::aufruf([] { lauf.ergebnis_bild = skript::seite(); });
        }
        klick(1);
      }
    }
  }
  const int ok = Auslosung_Zeigen(wettbewerb, stufe);
  if (erstes && lauf.rechts) {
    // The clicks the draw left; the rest of the script (the run's own looks)
    // goes on.
    std::vector<host::Input> rest;
    for (host::Input& i : skript::herausnehmen()) {
      if (i.kind == host::Input::button) {
        lauf.uebrig += i.b == 1;
        continue;
      }
      rest.push_back(std::move(i));
    }
    skript::einreihen(std::move(rest));
  }
  if (erstes) lauf.paare = Auslosung_Letzte();
  if (erstes) lauf.klang_danach = Auslosung_Klingt();
  ++lauf.gezeigt;
  return ok;
}

// Each pair as it is stored after the draw: the swapped ones the other way round.
void pruefen() {
  int anzahl = 0;
  const Spiele_Spiel* spiele = Spiele_Liste_Spiele(Wettbewerb_Get_Spiele_Nummer(lauf.wettbewerb), &anzahl);
  for (const Auslosung_Paar& p : lauf.paare) {
    for (int i = 0; spiele && i < anzahl; ++i) {
      const Spiele_Spiel& s = spiele[i];
      if (s.runde != lauf.runde || s.spiel != 0) continue;
      if (std::set<int>{s.heim, s.gast} != std::set<int>{p.heim, p.gast}) continue;
      ++lauf.gefunden;
      lauf.getauscht += p.tausch;
      if (p.tausch && lauf.profi.empty()) {
        lauf.amateur_kurz = Team_Name_Amateur(p.gast, true);
        lauf.amateur_lang = Team_Name_Amateur(p.gast, false);
        lauf.profi = Team_Name_Amateur(p.heim, false);
      }
      if (s.heim != (p.tausch ? p.gast : p.heim))
        lauf.fehler.push_back(std::to_string(p.heim) + " - " + std::to_string(p.gast) + " stored the wrong way");
    }
  }
}

bool weiter() {
  switch (lauf.schritt) {
    case 0:
      if (!am_zug() || Kalender_Get_Tag() == lauf.letzter_tag) break;
      if (lauf.letzter_tag < 0) {
        // Every manager asked for the live draw.
        Wettbewerbe_Set_Regel(3, WERT_BITS_SETZEN);
        Wettbewerb_Auslosung_Haken = &zeigen;
        Zeit_Set_Menue_Rueckkehr(RUECKKEHR_SPIELTAGE);
      }
      if (lauf.gezeigt > 0) {
        pruefen();
        return false;
      }
      if (++lauf.runden > 60) return false;
      lauf.letzter_tag = Kalender_Get_Tag();
      klicken(580, 460);
      break;
    default: break;
  }
  return true;
}

TEST(AuslosungProgramm, ACupRoundIsDrawnPairByPairWithTheHomeRightSwapApplied) {
  lauf = Lauf{};
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen(
      "auslosung", &weiter, 400000, testhilfe::demo_app(false), testhilfe::demo_registry(false));
  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  // No text of an internal error reached a page.
  EXPECT_TRUE(ergebnis.fehlertexte.empty()) << ergebnis.fehlertexte.front();
  ASSERT_GT(lauf.gezeigt, 0);
  ASSERT_FALSE(lauf.paare.empty());
  ASSERT_EQ(lauf.bild.size(), 640u * 480u);
  testhilfe::png_schreiben("auslosung.png", lauf.bild.data(), 640, 480);

  for (const std::string& f : lauf.fehler) ADD_FAILURE() << f;
  EXPECT_EQ(lauf.gefunden, static_cast<int>(lauf.paare.size()));
  // The demo cup lets amateur clubs in: some of them are drawn second.
  EXPECT_GT(lauf.getauscht, 0);
  // The amateur club's name carries its suffix, short or long; the
  // professional club's none.
  const auto endet = [](const std::string& s, const std::string& e) {
    return s.size() > e.size() && s.compare(s.size() - e.size(), e.size(), e) == 0;
  };
  EXPECT_TRUE(endet(lauf.amateur_kurz, ", Amat.")) << lauf.amateur_kurz;
  EXPECT_TRUE(endet(lauf.amateur_lang, ", Amateur")) << lauf.amateur_lang;
  EXPECT_EQ(lauf.profi.find(", Amat"), std::string::npos) << lauf.profi;
  EXPECT_TRUE(lauf.klang);
  EXPECT_FALSE(lauf.klang_danach);

  // The result page stands on a cleared page: nothing of the draw's bowl, its
  // list field or its card stand is left beside the pairs. Left of the list
  // and right of the away column (where the bowl stood) the page is one
  // colour.
  ASSERT_EQ(lauf.ergebnis_bild.size(), 640u * 480u);
  testhilfe::png_schreiben("auslosung_ergebnis.png", lauf.ergebnis_bild.data(), 640, 480);
  const auto farben = [](int x0, int y0, int x1, int y1) {
    std::set<uint16_t> f;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) f.insert(lauf.ergebnis_bild[static_cast<std::size_t>(y * 640 + x)]);
    return f.size();
  };
  EXPECT_EQ(farben(8, 60, 56, 470), 1u);
  EXPECT_EQ(farben(580, 60, 630, 240), 1u);
}

TEST(AuslosungProgramm, ARightClickRunsTheBatchToItsEnd) {
  lauf = Lauf{};
  lauf.rechts = true;
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen(
      "auslosung_rechts", &weiter, 400000, testhilfe::demo_app(false), testhilfe::demo_registry(false));
  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  ASSERT_GT(lauf.gezeigt, 0);
  ASSERT_GE(lauf.erster_batch, 2);
  ASSERT_EQ(lauf.bild.size(), 640u * 480u);
  testhilfe::png_schreiben("auslosung_rechts.png", lauf.bild.data(), 640, 480);
  // The batch's remaining pairs went by without a click: the spare one is
  // still waiting when the draw ends.
  EXPECT_GT(lauf.uebrig, 0u);
  // Skipping changes only what is shown: every pair is stored as drawn.
  for (const std::string& f : lauf.fehler) ADD_FAILURE() << f;
  EXPECT_EQ(lauf.gefunden, static_cast<int>(lauf.paare.size()));
}

TEST(Auslosung, TheBallsOfABatchAreDistinctEvenAtEvenPlacesAndOddAtOdd) {
  for (int n = 0; n <= 8; ++n) {
    SCOPED_TRACE(n);
    const std::vector<int> k = Auslosung_Kugeln(n);
    ASSERT_EQ(static_cast<int>(k.size()), n);
    for (int i = 0; i < n; ++i) {
      EXPECT_EQ(k[static_cast<std::size_t>(i)] % 2, i % 2);
      EXPECT_GE(k[static_cast<std::size_t>(i)], 0);
      EXPECT_LT(k[static_cast<std::size_t>(i)], 8);
    }
    EXPECT_EQ(std::set<int>(k.begin(), k.end()).size(), k.size());
  }
}

}  // namespace

namespace {

class AuslosungGruppen : public DemoWettbewerbe {
 protected:
  AuslosungGruppen() : DemoWettbewerbe(false) {}
};

// The group stage of the full demo, filled as the season fills it: the group
// draw takes one club from each group in turn, each club once, in its group.
TEST_F(AuslosungGruppen, TheGroupDrawTakesOneClubOfEachGroupInTurn) {
  Wettbewerb_Daten* erste = nullptr;
  for (int i = 0; i < 128 && erste == nullptr; ++i) {
    Wettbewerb_Daten* w = Wettbewerb_Record(i);
    if (w && w->Name[0] && std::string(w->Gruppen_Name).rfind("Gruppe", 0) == 0 && !(w->Modus & KO_SYSTEM))
      erste = Wettbewerb_Zeiger(Wettbewerb_Get_Erste_Parallelgruppe(w->Id));
  }
  ASSERT_NE(erste, nullptr);
  const int gruppen = Wettbewerb_Anz_Parallelgruppen(erste->Id);
  ASSERT_GE(gruppen, 2);
  // Three clubs into each group, a fourth into the first.
  std::vector<std::set<int>> soll(static_cast<std::size_t>(gruppen));
  int team = 0;
  for (int runde = 0; runde < 3; ++runde)
    for (int g = 0; g < gruppen; ++g, ++team) {
      Team_Qualifiziert(erste, g, team);
      soll[static_cast<std::size_t>(g)].insert(team);
    }
  Team_Qualifiziert(erste, 0, team);
  soll[0].insert(team);

  const std::vector<Auslosung_Gruppenplatz> v = Auslosung_Gruppen(erste->Id);
  ASSERT_EQ(static_cast<int>(v.size()), 3 * gruppen + 1);
  std::vector<std::set<int>> ist(static_cast<std::size_t>(gruppen));
  for (std::size_t i = 0; i < v.size(); ++i) {
    ASSERT_GE(v[i].gruppe, 0);
    ASSERT_LT(v[i].gruppe, gruppen);
    // Round by round: group 0, 1, ... in turn; the extra club comes last.
    if (i < static_cast<std::size_t>(3 * gruppen)) {
      EXPECT_EQ(v[i].gruppe, static_cast<int>(i) % gruppen) << i;
    }
    ist[static_cast<std::size_t>(v[i].gruppe)].insert(v[i].team);
  }
  EXPECT_EQ(v.back().gruppe, 0);
  EXPECT_EQ(ist, soll);
}

}  // namespace

namespace {

// The group stage of the international cup in the whole program: the stage
// is drawn, so when its last group starts the draw comes up in play, club by
// club, each second one after the player's click, then every group listed.
// The knock-out draws before it are passed over. A page of it goes into the
// build folder.
struct Gruppenlauf {
  int32_t letzter_tag = -1;
  int runden = 0;
  int32_t wettbewerb = -1;
  int gezeigt = 0, ergebnis = 0;
  std::vector<Auslosung_Gruppenplatz> plaetze;
  std::vector<std::vector<int>> gruppen;  // each group's clubs as the competition holds them
  std::vector<uint16_t> bild;
};
Gruppenlauf gl;

int gruppen_zeigen(int32_t wettbewerb, int stufe) {
  const Wettbewerb_Info* info = Wettbewerb_Get_Info(wettbewerb);
  if (info == nullptr || (info->Modus & KO_SYSTEM) || gl.gezeigt > 0) return 0;
  gl.wettbewerb = wettbewerb;
  gl.plaetze = Auslosung_Gruppen(wettbewerb);
  for (int32_t id = wettbewerb; id != -1; id = Wettbewerb_Get_Naechste_Parallelgruppe(id)) {
    int32_t teams[128] = {};
    const int n = std::clamp(Wettbewerb_Get_Teams(id, teams), 0, 128);
    gl.gruppen.emplace_back(teams, teams + n);
  }
  // A click for every second club of a batch of eight, one for the groups' page.
  int warten = 1;
  for (std::size_t von = 0; von < gl.plaetze.size(); von += 8)
    warten += static_cast<int>(std::min<std::size_t>(8, gl.plaetze.size() - von)) / 2;
  skript::warten(60);
  skript::aufruf([] { gl.bild = skript::seite(); });
  for (int i = 0; i < warten; ++i) {
    skript::maustaste(1, true);
    skript::warten(20);
    skript::maustaste(1, false);
    skript::warten(20);
  }
  gl.ergebnis = Auslosung_Zeigen(wettbewerb, stufe);
  ++gl.gezeigt;
  return gl.ergebnis;
}

bool gruppen_weiter() {
  if (!am_zug() || Kalender_Get_Tag() == gl.letzter_tag) return true;
  if (gl.letzter_tag < 0) {
    Wettbewerbe_Set_Regel(3, WERT_BITS_SETZEN);
    Wettbewerb_Auslosung_Haken = &gruppen_zeigen;
    Zeit_Set_Menue_Rueckkehr(RUECKKEHR_SPIELTAGE);
  }
  if (gl.gezeigt > 0 || ++gl.runden > 80) return false;
  gl.letzter_tag = Kalender_Get_Tag();
  klicken(580, 460);
  return true;
}

TEST(AuslosungProgramm, TheGroupStageIsDrawnInPlayWhenItsGroupsStart) {
  gl = Gruppenlauf{};
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen(
      "auslosung_gruppen", &gruppen_weiter, 400000, testhilfe::demo_app(false), testhilfe::demo_registry(false));
  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  // No text of an internal error reached a page.
  EXPECT_TRUE(ergebnis.fehlertexte.empty()) << ergebnis.fehlertexte.front();
  ASSERT_EQ(gl.gezeigt, 1);
  EXPECT_EQ(gl.ergebnis, 1);
  ASSERT_EQ(gl.bild.size(), 640u * 480u);
  testhilfe::png_schreiben("auslosung_gruppen.png", gl.bild.data(), 640, 480);

  // Every club of every group drawn once, into the group that holds it.
  ASSERT_GE(gl.gruppen.size(), 2u);
  std::size_t alle = 0;
  std::set<int> gesehen;
  for (const Auslosung_Gruppenplatz& p : gl.plaetze) {
    ASSERT_GE(p.gruppe, 0);
    ASSERT_LT(p.gruppe, static_cast<int>(gl.gruppen.size()));
    const std::vector<int>& g = gl.gruppen[static_cast<std::size_t>(p.gruppe)];
    EXPECT_NE(std::find(g.begin(), g.end(), p.team), g.end()) << p.team;
    EXPECT_TRUE(gesehen.insert(p.team).second) << p.team;
  }
  for (const std::vector<int>& g : gl.gruppen) {
    EXPECT_FALSE(g.empty());
    alle += g.size();
  }
  EXPECT_EQ(gl.plaetze.size(), alle);
}

}  // namespace
