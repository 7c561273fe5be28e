// The hot seat on the match days, in the whole program as two players meet it
// on the demo installation: a new game with two managers, played with "Weiter"
// and "OK" to 7 August, when both clubs play their first league match.
//
// Each manager whose club plays is handed mouse and keyboard, by the box that
// names him and his club, before the team screen of his match opens (before
// kick-off, at the break, after the match); the screen shows his own club.
// The scenes of the day's results stand on what the player saw last, never
// on a page he did not see. Pictures: zuege_spieltag_uebergabe.png (the box
// before the match), zuege_spieltag_manager1.png and
// zuege_spieltag_manager2.png (each manager's team screen before kick-off),
// zuege_spieltag_szene.png (a scene of the results).
//
// On the same road, one quick click on the lowest button right of the split
// view, while both managers' matches run in it, leaves the view for the day's
// results ticker, which stays. Picture: teilung_verlassen.png.
//
// Then the road to that day as the players took it: the first manager, told on
// the game's first day that nobody has chosen when the menus come back,
// chooses "...am nächsten Spieltag" in the menu of his name; the setting holds
// for both, who come back on exactly the days on which a competition plays,
// each after his box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "host/skript.h"
#include "host/video.h"
#include "match/spielansicht.h"
#include "match/spielfeld.h"
#include "match/spielfeld_abfragen.h"
#include "match/spieltag.h"
#include "menu/animation.h"
#include "menu/menue.h"
#include "menu/menue_optionen.h"
#include "menu/menue_requester.h"
#include "platform/temp.h"
#include "records/kalender.h"
#include "records/manager.h"
#include "records/team.h"
#include "screens/matchview/spielszene.h"
#include "screens/matchview/spielszene_panels.h"
#include "screens/matchview/teamscreen.h"
#include "screens/matchview/wettbewerb_screen.h"
#include "setup/zeit.h"
#include "support/programm.h"
#include "support/umgebung.h"

namespace {

namespace skript = host::skript;
using testhilfe::klicken;

// The first match day of both managers' clubs: the league's first, 7 August.
constexpr int32_t kLetzterTag = 37;

enum Phase { VOR, PAUSE, NACH };

struct Bildschirm {
  int32_t tag = -1;
  Phase phase = VOR;
  int32_t team = -1;       // the club whose side the screen shows
  int32_t am_geraet = -1;  // the club named by the last hand-over box
};

struct Szene {
  bool geprueft = false;
  bool auf_dem_gesehenen = false;  // its ground is the last picture shown, darkened
  int32_t tag = -1;
};

// One quick click on the lowest button right of the split view, while both
// managers' matches run in it, and what the program showed after it.
struct Teilung {
  bool klicken = false;  // the run clicks it
  bool geklickt = false;
  int32_t minute = -1;        // the day's minute of the click
  bool nach_klick = false;    // the click's script has run
  bool ansicht_offen = true;  // the view still stood once the click was through
  bool wieder_offen = false;  // the view came back later that day
  bool ticker_offen = false;  // the results ticker took its place
  int ticker_spaeter = -1;    // three minutes on: 1 it stood (the click did not close it too), 0 gone
};

struct Lauf {
  int blicke = 0;
  int32_t am_geraet = -1;
  std::vector<Bildschirm> bildschirme;
  std::vector<int32_t> spielende;                 // the managers' clubs with a match on a match day of theirs
  int32_t spieltag = -1;                          // the first day on which both clubs played
  std::set<std::pair<int32_t, int32_t>> gezeigt;  // (phase, team) of the screens seen today
  int32_t gezeigt_tag = -1;
  bool belastet = false;  // the managers' players were worn out for the report's scene
  bool uebergabe_bild = false;
  int manager_bilder = 0;
  std::vector<uint16_t> vorher;  // the last picture shown before a scene
  Szene szene;
  Teilung teilung;
};
Lauf lauf;

Phase phase_von(const Aufstellung_Screen_Zustand& a) { return a.vor_spiel ? VOR : a.pause_phase ? PAUSE : NACH; }

// The scene darkens the page under its frame; below the frame lies nothing but
// that ground. Left of where the pointer rests after the team screen's button.
bool grund_gleich(const std::vector<uint16_t>& szene, const std::vector<uint16_t>& vorher) {
  if (szene.size() != 640u * 480u || vorher.size() != szene.size()) return false;
  Bitmap* quelle = Bitmap_Anlegen(640, 480, 16);
  Bitmap* dunkel = Bitmap_Anlegen(640, 480, 16);
  std::copy(vorher.begin(), vorher.end(), reinterpret_cast<uint16_t*>(quelle->pixel));
  Bitmap_Blit_Abdunkeln(quelle, 0, 0, 640, 480, dunkel, 0, 0, ANIMATION_ABDUNKELN);
  const auto* d = reinterpret_cast<const uint16_t*>(dunkel->pixel);
  bool gleich = true;
  for (int y = 400; y < 480 && gleich; ++y)
    for (int x = 0; x < 500 && gleich; ++x) gleich = szene[y * 640 + x] == d[y * 640 + x];
  Bitmap_Befreien(quelle);
  Bitmap_Befreien(dunkel);
  return gleich;
}

// After each picture the window shows: the first scene after the first match
// day is compared with the picture shown before it.
void gezeigt() {
  if (!testhilfe::szene_offen()) {
    lauf.vorher = host::display_shown_pixels();
    return;
  }
  if (lauf.szene.geprueft || lauf.spieltag < 0) return;
  lauf.szene.geprueft = true;
  lauf.szene.tag = Kalender_Get_Tag();
  lauf.szene.auf_dem_gesehenen = grund_gleich(host::display_shown_pixels(), lauf.vorher);
}

// Late in the matches of the first match day, the managers' players are worn
// out: the match report shows the scene of the strained players with the
// results.
void spieler_belasten() {
  int32_t spiele[20];
  const int n = Spiele_Mit_Manager(spiele, 20, false);
  for (int k = 0; k < n; ++k) {
    Spielfeld* s = Spielfeld_Zeiger(spiele[k]);
    if (s == nullptr) continue;
    for (int i = 0; i < SPIELFELD_SPIELER; ++i)
      if (s->spieler[i].nummer >= 0 && Team_Hat_Manager(s->team[i < SPIELFELD_SPIELER / 2 ? 0 : 1]))
        s->spieler[i].fitness = 900;
  }
  lauf.belastet = true;
}

// Both managers' matches in the view, one wide view above the other.
bool geteilt() {
  const Spielansicht &oben = Spielansichten[0], &unten = Spielansichten[2];
  return Spielfeld_Modul.grafik_geladen && Spielszene.Ansicht_Zustand == ANSICHT_SZENE &&
         Spielszene_Layout_Bestimmen() == 1 && oben.Sichtbar && unten.Sichtbar && oben.Spielfeld != nullptr &&
         unten.Spielfeld != nullptr;
}

// On the match day, once both matches run in the split view: one click on the
// menu column's last button; then what stands once the click is through, and
// for the rest of the day.
void teilung_verlassen(int32_t tag) {
  Teilung& t = lauf.teilung;
  if (!t.klicken || tag != lauf.spieltag || Zeit_Get_Zustand() != ZEIT_SPIELE_LAUFEN) return;
  if (!t.geklickt) {
    if (!geteilt() || Spieltag_Minute() < 5) return;
    t.geklickt = true;
    t.minute = Spieltag_Minute();
    klicken(MENUE_SPALTE_X + MENUE_KNOPF_BREITE / 2, Menue_Knopf_Y[MENUE_KNOEPFE - 1] + MENUE_KNOPF_HOEHE / 2);
    return;
  }
  const bool ansicht = Spielfeld_Modul.grafik_geladen != 0;
  if (!t.nach_klick) {
    t.nach_klick = true;
    t.ansicht_offen = ansicht;
    return;
  }
  if (!t.ansicht_offen && ansicht) t.wieder_offen = true;
  if (!t.ticker_offen && Wettbewerb_Screen_Offen()) {
    t.ticker_offen = true;
    testhilfe::bild("teilung_verlassen.png");
  }
  if (t.ticker_offen && t.ticker_spaeter < 0 && Spieltag_Minute() >= t.minute + 3)
    t.ticker_spaeter = Wettbewerb_Screen_Offen() ? 1 : 0;
}

bool schritt() {
  if (testhilfe::blicke_erschoepft(lauf.blicke, 400000)) return false;
  if (skript::offen() > 0) return true;
  const int32_t tag = Kalender_Get_Tag();
  const std::string frage = Menue_Requester_Frage();
  if (Menue_Screen_Icon_Ist_Vorhanden(REQUESTER_PANEL) && !frage.empty()) {
    if (frage.find("am Zug") != std::string::npos) {
      lauf.am_geraet = Aktuelles_Team;
      // The box before a team screen of the match day.
      if (Zeit_Get_Zustand() != ZEIT_MENUES && !lauf.uebergabe_bild) {
        lauf.uebergabe_bild = true;
        testhilfe::bild("zuege_spieltag_uebergabe.png");
      }
    }
    klicken(431 + 40, 282 + 11);  // OK
    return true;
  }
  if (testhilfe::szene_offen()) {
    if (lauf.szene.geprueft && lauf.szene.tag == tag) testhilfe::bild("zuege_spieltag_szene.png");
    testhilfe::szene_beenden();
    return true;
  }
  if (testhilfe::phase_offen()) {
    const Aufstellung_Screen_Zustand& a = Aufstellung_Screen;
    const Phase phase = phase_von(a);
    const int32_t team = a.spiel->team[a.seite];
    if (lauf.gezeigt_tag != tag) lauf.gezeigt.clear(), lauf.gezeigt_tag = tag;
    if (lauf.gezeigt.insert({phase, team}).second) {
      lauf.bildschirme.push_back({tag, phase, team, lauf.am_geraet});
      if (phase == VOR && lauf.manager_bilder < 2) {
        const int nr = static_cast<int>(std::find(lauf.spielende.begin(), lauf.spielende.end(), team) -
                                        lauf.spielende.begin()) +
                       1;
        testhilfe::bild("zuege_spieltag_manager" + std::to_string(nr) + ".png");
        ++lauf.manager_bilder;
      }
    }
    klicken(602 + 18, 438 + 20);  // "Spiel"
    return true;
  }
  if (Zeit_Get_Zustand() == ZEIT_SPIELE_LAUFEN && !lauf.belastet && lauf.spieltag == tag && Spieltag_Minute() > 80)
    spieler_belasten();
  teilung_verlassen(tag);
  if (!testhilfe::am_zug()) return true;
  if (tag > kLetzterTag) return false;
  // The managers' clubs that play today, in the order of the managers.
  if (lauf.spieltag < 0) {
    std::vector<int32_t> heute;
    int32_t teams[ZEIT_MAX_MANAGER];
    const int n = Manager_Ist_Dran(teams, false);
    for (int i = 0; i < n; ++i)
      if (Spieltag_Get_Gegner(teams[i], nullptr, nullptr, nullptr, nullptr) != -1) heute.push_back(teams[i]);
    if (heute.size() == 2) lauf.spielende = heute, lauf.spieltag = tag;
  }
  klicken(580, 460);  // "Weiter"
  skript::warten(100);
  return true;
}

// A new game with two managers, walked by `schritt` to the match day and past it.
testhilfe::Programmlauf zum_spieltag(const std::string& name) {
  testhilfe::neue_manager = 2;
  testhilfe::phasen_selbst = true;
  testhilfe::szenen_selbst = true;
  Menue_Requester_Skript_Bedienen(true);
  const testhilfe::Programmlauf l = testhilfe::schrittweise_laufen_lassen(
      name, &schritt, 4000000, testhilfe::demo_app(false), testhilfe::demo_registry(false));
  Menue_Requester_Skript_Bedienen(false);
  return l;
}

TEST(ZuegeSpieltagProgramm, EachManagerIsHandedTheMouseBeforeHisOwnTeamScreen) {
  lauf = Lauf{};
  host::display_watch_presents(&gezeigt);
  const testhilfe::Programmlauf l = zum_spieltag("zuege_spieltag");
  host::display_watch_presents({});
  ASSERT_EQ(l.ergebnis, 0);
  ASSERT_EQ(lauf.spieltag, kLetzterTag) << "both managers' clubs play on 7 August";

  // On the match day each manager saw the team screen of his own club in
  // every phase, each after the box that called him to the machine.
  for (const Phase phase : {VOR, PAUSE, NACH}) {
    std::vector<int32_t> teams;
    for (const Bildschirm& b : lauf.bildschirme) {
      if (b.tag != lauf.spieltag || b.phase != phase) continue;
      teams.push_back(b.team);
      EXPECT_EQ(b.am_geraet, b.team) << "phase " << phase << ": the screen of club " << b.team
                                     << " opened while the manager of club " << b.am_geraet << " held the mouse";
    }
    std::sort(teams.begin(), teams.end());
    std::vector<int32_t> erwartet = lauf.spielende;
    std::sort(erwartet.begin(), erwartet.end());
    EXPECT_EQ(teams, erwartet) << "phase " << phase;
  }
  EXPECT_TRUE(lauf.uebergabe_bild);
  // The results' scene stands on what the player saw last.
  ASSERT_TRUE(lauf.szene.geprueft) << "no scene after the matches";
  EXPECT_EQ(lauf.szene.tag, lauf.spieltag);
  EXPECT_TRUE(lauf.szene.auf_dem_gesehenen);
}

// The same road; on the match day, while both managers' matches run in the
// split view, one quick click on the lowest button right of the views leaves
// them for the day's results ticker. Picture: teilung_verlassen.png.
TEST(ZuegeSpieltagProgramm, OneClickLeavesTheSplitView) {
  lauf = Lauf{};
  lauf.teilung.klicken = true;
  const testhilfe::Programmlauf l = zum_spieltag("teilung_verlassen");
  ASSERT_EQ(l.ergebnis, 0);
  ASSERT_EQ(lauf.spieltag, kLetzterTag);
  const Teilung& t = lauf.teilung;
  ASSERT_TRUE(t.geklickt) << "both matches never ran in the split view";
  ASSERT_TRUE(t.nach_klick);
  EXPECT_FALSE(t.ansicht_offen) << "the view still stood after one click in minute " << t.minute;
  EXPECT_FALSE(t.wieder_offen);
  EXPECT_TRUE(t.ticker_offen);
  EXPECT_EQ(t.ticker_spaeter, 1);
}

}  // namespace

namespace {

// The road before the match day: on the game's first day (2 July) the first
// manager ends his turn, is told that nobody has chosen when the menus come
// back, and chooses "...am nächsten Spieltag" in the menu of his name at the
// top of the frame; the setting holds for every manager. From then on the
// menus come back, for both managers, on the days on which any competition
// plays and on no other: the second manager's "Weiter" runs the game to the
// qualification's first match on 3 August.
struct Rueckkehr_Lauf {
  int blicke = 0;
  int32_t erster = -1;                              // the first manager's club
  bool erinnert = false, zweiter_erinnert = false;  // told that no mode is chosen yet
  bool gewaehlt = false;
  int32_t modus = -1;  // the mode after his choice
  int32_t am_geraet = -1;
  std::vector<std::pair<int32_t, int32_t>> zuege;  // (day, club) of each turn, as it began
  std::vector<int32_t> ohne_box;                   // days of turns that began without their manager's box
  std::set<int32_t> spieltage;                     // days up to the last on which a competition plays
};
Rueckkehr_Lauf rl;

bool rueckkehr_schritt() {
  if (testhilfe::blicke_erschoepft(rl.blicke, 400000)) return false;
  if (skript::offen() > 0) return true;
  const int32_t tag = Kalender_Get_Tag();
  const std::string frage = Menue_Requester_Frage();
  if (Menue_Screen_Icon_Ist_Vorhanden(REQUESTER_PANEL) && !frage.empty()) {
    if (frage.find("am Zug") != std::string::npos) rl.am_geraet = Aktuelles_Team;
    if (frage.find("noch nicht eingestellt") != std::string::npos) {
      if (Aktuelles_Team == rl.erster)
        rl.erinnert = true;
      else
        rl.zweiter_erinnert = true;
    }
    klicken(431 + 40, 282 + 11);  // OK
    return true;
  }
  if (!testhilfe::am_zug()) return true;
  const int32_t manager = Menue_Screen.manager;
  if (rl.erster < 0)
    for (int32_t t = 0; t < Team_Anzahl(); ++t)
      if (Team_Hat_Manager(t) && std::string(Team_Manager_Name(t)) == "Manager 1") rl.erster = t;
  if (tag > kLetzterTag) {
    for (int32_t t = 0; t <= kLetzterTag; ++t)
      if (Kalender_Get_Spieltag(t, true, nullptr) > 0) rl.spieltage.insert(t);
    return false;
  }
  if (rl.zuege.empty() || rl.zuege.back() != std::make_pair(tag, manager)) {
    rl.zuege.emplace_back(tag, manager);
    if (rl.am_geraet != manager) rl.ohne_box.push_back(tag);
  }
  if (rl.erinnert && manager == rl.erster && !rl.gewaehlt) {
    rl.gewaehlt = true;
    // His name's menu at the top of the frame: "Menü einblenden...".
    testhilfe::rechts_klicken(133, 20);
    testhilfe::menue_eintrag_waehlen(*Menue_Einblenden_Kontextmenue(nullptr), 1, 133, 20);
    skript::aufruf([] { rl.modus = Zeit_Get_Geschwindigkeit(); });
    return true;
  }
  klicken(580, 460);  // "Weiter"
  skript::warten(100);
  return true;
}

TEST(ZuegeSpieltagProgramm, ThePlayersChoiceBringsBothManagersBackOnEveryMatchDayOfAnyCompetition) {
  rl = Rueckkehr_Lauf{};
  testhilfe::neue_manager = 2;
  Menue_Requester_Skript_Bedienen(true);
  const testhilfe::Programmlauf l = testhilfe::schrittweise_laufen_lassen(
      "zuege_rueckkehr", &rueckkehr_schritt, 4000000, testhilfe::demo_app(false), testhilfe::demo_registry(false));
  Menue_Requester_Skript_Bedienen(false);
  ASSERT_EQ(l.ergebnis, 0);
  ASSERT_TRUE(rl.gewaehlt);
  EXPECT_EQ(rl.modus, RUECKKEHR_SPIELTAGE);
  // The game's first day (2 July) every manager came; from then on both on
  // each day on which a competition plays, up to 7 August.
  ASSERT_FALSE(rl.zuege.empty());
  const int32_t erster_tag = rl.zuege.front().first;
  EXPECT_EQ(erster_tag, 1);
  std::set<int32_t> erwartet = {erster_tag};
  for (const int32_t t : rl.spieltage)
    if (t > erster_tag) erwartet.insert(t);
  ASSERT_GT(erwartet.size(), 1u) << "no match day before 7 August";
  std::map<int32_t, std::set<int32_t>> wer;
  for (const auto& [tag, team] : rl.zuege) wer[tag].insert(team);
  std::set<int32_t> tage;
  for (const auto& [tag, teams] : wer) {
    tage.insert(tag);
    EXPECT_EQ(teams.size(), 2u) << "day " << tag;
  }
  EXPECT_EQ(tage, erwartet);
  EXPECT_TRUE(rl.ohne_box.empty()) << "first on day " << rl.ohne_box.front();
}

}  // namespace
