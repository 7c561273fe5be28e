// The managers' turns as players meet them in the whole program. The game
// starts with one manager, who has not chosen when his menus come back; a
// friend takes a second club at the same machine during the first turn.
// "Weiter" tells a manager once how to choose the menus' return and then lets
// the day go on; each manager is told so once. From the second day on both
// take their turns, and each turn begins with a box that names the manager
// and his club, in the order of the day's turn list, before he plays.
// Pictures: zuege_hinweis.png (the notice), zuege_uebergabe.png (the second
// hand-over of a day). The first day begins on a page cleared of the start
// screen's picture: zuege_erster_blick.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "host/skript.h"
#include "menu/menue.h"
#include "menu/menue_requester.h"
#include "platform/temp.h"
#include "records/kalender.h"
#include "records/manager.h"
#include "records/team.h"
#include "setup/eingang.h"
#include "setup/zeit.h"
#include "support/png.h"
#include "support/programm.h"

namespace {

using testhilfe::am_zug;
using testhilfe::klicken;

struct Uebergabe {
  int32_t tag = -1, team = -1;
  bool nennt_beide = false;  // the box names the manager and his club
};

struct Lauf {
  int32_t erster = -1, zweiter = -1;
  int32_t erster_tag = -1;                         // the day of the first turn
  std::vector<int32_t> hinweise;                   // clubs told about the menus' return, in order
  std::vector<Uebergabe> uebergaben;               // each turn's opening box
  std::vector<std::pair<int32_t, int32_t>> zuege;  // (day, club) of each turn, as it began
  std::vector<std::vector<int32_t>> reihen;        // the turn list of the second and third day
  int blicke = 0;
};
Lauf lauf;

// A club of a league that has no manager: the friend's.
int32_t freier_verein() {
  for (int32_t t = 0; t < Team_Anzahl(); ++t)
    if (Team_Ist_Normal(t, 0) && !Team_Hat_Manager(t)) return t;
  return -1;
}

bool schritt() {
  if (testhilfe::blicke_erschoepft(lauf.blicke)) return false;
  if (host::skript::offen() > 0) return true;
  const std::string frage = Menue_Requester_Frage();
  if (Menue_Screen_Icon_Ist_Vorhanden(REQUESTER_PANEL) && !frage.empty()) {
    const int32_t team = Aktuelles_Team;
    if (frage.find("noch nicht eingestellt") != std::string::npos) {
      lauf.hinweise.push_back(team);
      if (lauf.hinweise.size() == 1) testhilfe::bild("zuege_hinweis.png");
    } else if (frage.find("am Zug") != std::string::npos) {
      const char* manager = Team_String(TEAM_MANAGER_ERSTER, team, nullptr, WERT_LESEN);
      const bool beide = manager && *manager && frage.find(manager) != std::string::npos &&
                         frage.find(Team_Name(team)) != std::string::npos;
      if (Kalender_Get_Tag() <= lauf.erster_tag + 2) lauf.uebergaben.push_back({Kalender_Get_Tag(), team, beide});
      if (lauf.uebergaben.size() == 2) testhilfe::bild("zuege_uebergabe.png");
    }
    klicken(431 + 40, 282 + 11);  // OK (or "Nein" on a question)
    return true;
  }
  if (!am_zug()) return true;
  const int32_t tag = Kalender_Get_Tag(), manager = Menue_Screen.manager;
  if (lauf.erster < 0) {
    lauf.erster = manager;
    lauf.erster_tag = tag;
    lauf.zweiter = freier_verein();
    if (lauf.zweiter < 0) return false;
    Manager_Neuer_Mitspieler(lauf.zweiter, "Bert");
  }
  if (tag > lauf.erster_tag + 2) return false;
  if (lauf.zuege.empty() || lauf.zuege.back() != std::make_pair(tag, manager)) {
    lauf.zuege.emplace_back(tag, manager);
    if (tag > lauf.erster_tag && static_cast<int32_t>(lauf.reihen.size()) < tag - lauf.erster_tag) {
      int32_t reihe[ZEIT_MAX_MANAGER];
      const int n = Zeit_Get_Reihe(reihe);
      lauf.reihen.emplace_back(reihe, reihe + n);
    }
  }
  klicken(580, 460);  // "Weiter"
  host::skript::warten(100);
  return true;
}

TEST(ZuegeProgramm, WeiterGoesOnAfterOneNoticeAndEachTurnOpensWithItsManager) {
  lauf = Lauf{};
  Menue_Requester_Skript_Bedienen(true);
  const testhilfe::Programmlauf l = testhilfe::schrittweise_laufen_lassen("zuege", &schritt, 600000);
  Menue_Requester_Skript_Bedienen(false);
  ASSERT_EQ(l.ergebnis, 0);
  ASSERT_GE(lauf.zweiter, 0);
  ASSERT_FALSE(lauf.zuege.empty());
  EXPECT_EQ(lauf.zuege.back().first, lauf.erster_tag + 2) << "the days did not go on past the notice";

  // Each manager is told once, whoever's turn comes first.
  std::vector<int32_t> gesagt = lauf.hinweise;
  std::sort(gesagt.begin(), gesagt.end());
  std::vector<int32_t> beide = {lauf.erster, lauf.zweiter};
  std::sort(beide.begin(), beide.end());
  EXPECT_EQ(gesagt, beide);

  // From the second day on every turn opened with its manager's box, in the
  // turn list's order, and the one manager of the first day was not asked to
  // hand over to himself.
  std::vector<int32_t> erwartet, gesehen;
  for (const auto& [tag, team] : lauf.zuege)
    if (tag > lauf.erster_tag) erwartet.push_back(team);
  for (const Uebergabe& u : lauf.uebergaben) {
    gesehen.push_back(u.team);
    EXPECT_GT(u.tag, lauf.erster_tag);
    EXPECT_TRUE(u.nennt_beide) << "club " << u.team;
  }
  EXPECT_EQ(gesehen, erwartet);
  ASSERT_EQ(lauf.reihen.size(), 2u);
  for (const std::vector<int32_t>& reihe : lauf.reihen) EXPECT_EQ(reihe.size(), 2u);
  std::vector<int32_t> reihen;
  for (const std::vector<int32_t>& r : lauf.reihen) reihen.insert(reihen.end(), r.begin(), r.end());
  EXPECT_EQ(erwartet, reihen);
  EXPECT_EQ(l.bilder.size(), 2u);
}

}  // namespace

namespace {

// The page as the game loop's first look finds it, before the first day's
// step: the start screen's picture is gone from it, so that a scene of that
// day's events stands on an empty page. Picture: zuege_erster_blick.png.
std::vector<uint16_t> erste_seite;

TEST(ZuegeProgramm, TheFirstDayBeginsOnAPageClearedOfTheStartScreen) {
  erste_seite.clear();
  testhilfe::eingabe_neu();
  host::skript::aufruf([] { erste_seite = host::skript::seite(); });
  testhilfe::ohne_fragen_schliessen();
  const testhilfe::Programmlauf l = testhilfe::programm_laufen_lassen("zuege_erster_blick");
  testhilfe::eingabe_neu();
  ASSERT_EQ(l.ergebnis, 0);
  ASSERT_EQ(erste_seite.size(), 640u * 480u);
  testhilfe::png_schreiben("zuege_erster_blick.png", erste_seite.data(), 640, 480);
  // Nothing but the mouse pointer stands out from the page's ground.
  const uint16_t grund = erste_seite[0];
  const auto andere = std::count_if(erste_seite.begin(), erste_seite.end(), [&](uint16_t p) { return p != grund; });
  EXPECT_LT(andere, 32 * 32);
}

}  // namespace

namespace {

// A new game set up with two managers on an installation started for the
// first time. The first day brings both to their menus, in the order of the
// day's turn list; each turn begins with the box naming its manager, and the
// welcome of a first start comes once, to the manager of the first turn,
// after his box has called him to the machine. Picture: zuege_willkommen.png
// (the welcome's first notice over the first manager's screen).
enum Box { UEBERGABE, WILLKOMMEN, ANDERE };
struct Gesehen {
  Box box;
  int32_t team;  // whose screen it stood over
};
struct ZweiLauf {
  int32_t erster_tag = -1;
  std::vector<int32_t> reihe;  // the first day's turn list
  std::vector<int32_t> zuege;  // the clubs whose turn began on the first day
  std::vector<Gesehen> boxen;  // the boxes of the first day, in order
  int willkommen = 0;          // notices of the welcome over the whole run
  int blicke = 0;
};
ZweiLauf zwei;

bool zwei_schritt() {
  if (testhilfe::blicke_erschoepft(zwei.blicke)) return false;
  if (host::skript::offen() > 0) return true;
  const std::string frage = Menue_Requester_Frage();
  if (Menue_Screen_Icon_Ist_Vorhanden(REQUESTER_PANEL) && !frage.empty()) {
    const Box box = frage.find("am Zug") != std::string::npos ? UEBERGABE
                    : frage.find("Lieber Kunde") != std::string::npos ||
                            frage.find("weiterhin gepflegt") != std::string::npos ||
                            frage.find("kleiner Hinweis") != std::string::npos
                        ? WILLKOMMEN
                        : ANDERE;
    if (box == WILLKOMMEN && ++zwei.willkommen == 1) testhilfe::bild("zuege_willkommen.png");
    if (zwei.erster_tag < 0 || Kalender_Get_Tag() == zwei.erster_tag) zwei.boxen.push_back({box, Aktuelles_Team});
    klicken(431 + 40, 282 + 11);  // OK
    return true;
  }
  if (!am_zug()) return true;
  if (zwei.erster_tag < 0) {
    zwei.erster_tag = Kalender_Get_Tag();
    int32_t reihe[ZEIT_MAX_MANAGER];
    const int n = Zeit_Get_Reihe(reihe);
    zwei.reihe.assign(reihe, reihe + n);
  }
  if (Kalender_Get_Tag() != zwei.erster_tag) return false;
  const int32_t manager = Menue_Screen.manager;
  if (zwei.zuege.empty() || zwei.zuege.back() != manager) zwei.zuege.push_back(manager);
  klicken(580, 460);  // "Weiter"
  host::skript::warten(100);
  return true;
}

TEST(ZuegeProgramm, TwoManagersOfANewGameTakeTheirTurnsAndTheFirstIsWelcomedAfterHisBox) {
  zwei = ZweiLauf{};
  testhilfe::neue_manager = 2;
  Menue_Requester_Skript_Bedienen(true);
  const testhilfe::Programmlauf l = testhilfe::schrittweise_laufen_lassen("zuege_zwei", &zwei_schritt, 600000);
  Menue_Requester_Skript_Bedienen(false);
  ASSERT_EQ(l.ergebnis, 0);
  ASSERT_EQ(zwei.reihe.size(), 2u);
  EXPECT_NE(zwei.reihe[0], zwei.reihe[1]);
  // Both took their turn on the first day, in the turn list's order.
  EXPECT_EQ(zwei.zuege, zwei.reihe);
  // The welcome's three notices, once.
  EXPECT_EQ(zwei.willkommen, 3);
  // The first day's boxes: the first manager's, his welcome, then (after his
  // reminder of the menus' return) the second manager's.
  std::vector<Box> folge;
  std::vector<int32_t> teams;
  for (const Gesehen& g : zwei.boxen)
    if (g.box != ANDERE) folge.push_back(g.box), teams.push_back(g.team);
  const std::vector<Box> erwartet = {UEBERGABE, WILLKOMMEN, WILLKOMMEN, WILLKOMMEN, UEBERGABE};
  EXPECT_EQ(folge, erwartet);
  const std::vector<int32_t> fuer = {zwei.reihe[0], zwei.reihe[0], zwei.reihe[0], zwei.reihe[0], zwei.reihe[1]};
  EXPECT_EQ(teams, fuer);
  EXPECT_EQ(l.bilder.size(), 1u);
}

}  // namespace
