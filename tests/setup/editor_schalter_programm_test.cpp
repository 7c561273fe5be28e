// The editor's category switches and position filters as a player sees them:
// "Editor" on the start screen, then "Stärke wählen" clicked. Before and after
// the click, with the pointer away from every switch, the page is taken: the
// category that is on is drawn as its picture, the two that are off faded into
// the menu background, and the position filters, disabled while a club value
// is chosen, show the background lightly through them. Then a pool without
// clubs: each row holds one disabled placeholder. The pages go into the build
// folder.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "host/host.h"
#include "host/skript.h"
#include "menu/intro.h"
#include "menu/menue.h"
#include "menu/menue_requester.h"
#include "records/manager.h"
#include "setup/eingang.h"
#include "setup/eingang_editor.h"
#include "setup/eingang_vereine.h"
#include "support/png.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;

constexpr int KAT = VEREINE_ICON_KATEGORIE, TW = VEREINE_ICON_GRUPPE;

void klicken(int x, int y) {
  skript::maus_bewegen(x, y);
  skript::warten(20);
  skript::warten(20);
  skript::maustaste(1, true);
  skript::maustaste(1, false);
  skript::warten(20);
}

struct Blick {
  std::vector<uint16_t> bild;
  uint32_t an[3] = {9, 9, 9};  // the manager's state of the three category buttons
  bool filter_gesperrt = false;
};

struct Weg {
  int schritt = 0;
  int blicke = 0;
  Blick vorher, nachher;  // "Team-Wert" (the editor's start), then "Stärke wählen"
  // A pool without clubs: each row holds one disabled placeholder.
  int leerer_pool = -1;
  std::vector<uint16_t> leer_bild;
  bool wappen_platzhalter = false, spieler_platzhalter = false, zweites_wappen = true;
  bool zurueck = false;
};
Weg weg;

void ansehen(Blick& b) {
  b.bild = skript::seite();
  const int m = Eingang_Slot_Team(0);
  for (int k = 0; k < 3; ++k) b.an[k] = m >= 0 ? Manager_Icon_Button_Lesen(m, KAT + k) : 9;
  b.filter_gesperrt = (Menue_Screen_Icon_Aus_Nummer(TW)->status & STATUS_GESPERRT) != 0;
}

// The brightness of an icon's inside (its frame left out) on a page.
int64_t innen(const std::vector<uint16_t>& bild, int nummer) {
  const Menue_Icon* i = Menue_Screen_Icon_Aus_Nummer(nummer);
  int64_t summe = 0;
  if (i == nullptr || bild.size() != 640u * 480u) return -1;
  for (int y = i->y + 3; y < i->y + i->hoehe - 3; ++y)
    for (int x = i->x + 3; x < i->x + i->breite - 3; ++x) {
      const uint16_t p = bild[static_cast<std::size_t>(y) * 640 + x];
      summe += (p >> 11) + ((p >> 5) & 63) / 2 + (p & 31);
    }
  return summe;
}
int64_t innen_vorher[2], innen_nachher[2];  // category 1010, keepers' filter

void weiter();
void nochmal() { testhilfe::nochmal_schauen(&weiter); }

void weiter() {
  if (testhilfe::blicke_erschoepft(weg.blicke)) return;
  if (Menue_Screen_Icon_Ist_Vorhanden(REQUESTER_PANEL)) {  // nothing changed; no to any question
    klicken(471, 293);
    nochmal();
    return;
  }
  if (weg.schritt == 0) {
    if (!Menue_Screen_Icon_Ist_Vorhanden(EDITOR_ICON_BEENDEN) || !Menue_Screen_Icon_Ist_Vorhanden(KAT))
      return nochmal();
    skript::maus_bewegen(620, 250);
    skript::warten(200);
    skript::aufruf([] {
      ansehen(weg.vorher);
      innen_vorher[0] = innen(weg.vorher.bild, KAT + 1);
      innen_vorher[1] = innen(weg.vorher.bild, TW);
    });
    const Menue_Icon* staerke = Menue_Screen_Icon_Aus_Nummer(KAT + 2);
    klicken(staerke->x + staerke->breite / 2, staerke->y + staerke->hoehe / 2);
    skript::maus_bewegen(620, 250);
    skript::warten(200);
    skript::aufruf([] {
      ansehen(weg.nachher);
      innen_nachher[0] = innen(weg.nachher.bild, KAT + 1);
      innen_nachher[1] = innen(weg.nachher.bild, TW);
    });
    weg.schritt = 1;
    return nochmal();
  }
  if (weg.schritt == 1) {
    if (weg.nachher.bild.empty()) return nochmal();
    int32_t teams[400];
    for (int p = 0; p < VEREINE_POOLS && weg.leerer_pool < 0; ++p)
      if (Eingang_Pool_Teams(p, teams, 400) == 0) weg.leerer_pool = p;
    weg.schritt = 2;
    if (weg.leerer_pool >= 0) {
      const Menue_Icon* pool = Menue_Screen_Icon_Aus_Nummer(VEREINE_ICON_POOL + weg.leerer_pool);
      klicken(pool->x + pool->breite / 2, pool->y + pool->hoehe / 2);
      skript::maus_bewegen(620, 250);
      skript::warten(200);
      skript::aufruf([] {
        weg.leer_bild = skript::seite();
        const auto gesperrt = [](int n) {
          return Menue_Screen_Icon_Ist_Vorhanden(n) && (Menue_Screen_Icon_Aus_Nummer(n)->status & STATUS_GESPERRT) != 0;
        };
        weg.wappen_platzhalter = gesperrt(VEREINE_ICON_WAPPEN);
        weg.spieler_platzhalter = gesperrt(VEREINE_ICON_SPIELER);
        weg.zweites_wappen = Menue_Screen_Icon_Ist_Vorhanden(VEREINE_ICON_WAPPEN + 1);
      });
    }
    return nochmal();
  }
  if (weg.schritt == 2) {
    if (weg.leerer_pool >= 0 && weg.leer_bild.empty()) return nochmal();
    weg.schritt = 3;
    klicken(548, 466);
    return nochmal();
  }
  if (Menue_Screen_Icon_Ist_Vorhanden(EDITOR_ICON_BEENDEN) || testhilfe::start_anzahl(host::log_captured()) < 2)
    return nochmal();
  weg.zurueck = true;
  skript::warten(300);
  testhilfe::ohne_fragen_schliessen();
}

TEST(EditorSchalterProgramm, TheCategoryThatIsOnStandsOutAndDisabledFiltersFade) {
  testhilfe::eingabe_neu();
  weg = Weg{};
  Menue_Requester_Skript_Bedienen(true);
  testhilfe::startknopf_klicken(INTRO_EDITOR);
  skript::aufruf(&weiter);

  const testhilfe::Programmlauf lauf = testhilfe::programm_laufen_lassen("editor_schalter", "", nullptr,
                                                                         testhilfe::SKRIPT_VON_ANFANG);
  Menue_Requester_Skript_Bedienen(false);
  Menue_Requester_Unterdrueckt = 0;
  testhilfe::eingabe_neu();

  if (weg.vorher.bild.size() == 640u * 480u)
    testhilfe::png_schreiben("editor_schalter_team_wert.png", weg.vorher.bild.data(), 640, 480);
  if (weg.nachher.bild.size() == 640u * 480u)
    testhilfe::png_schreiben("editor_schalter_staerke.png", weg.nachher.bild.data(), 640, 480);
  if (weg.leer_bild.size() == 640u * 480u)
    testhilfe::png_schreiben("editor_leere_reihen.png", weg.leer_bild.data(), 640, 480);
  ASSERT_TRUE(weg.zurueck) << lauf.log;

  // The manager's buttons follow his choice: one of the three is on.
  EXPECT_EQ(weg.vorher.an[0], 0u);
  EXPECT_EQ(weg.vorher.an[1], 1u);
  EXPECT_EQ(weg.vorher.an[2], 0u);
  EXPECT_EQ(weg.nachher.an[0], 0u);
  EXPECT_EQ(weg.nachher.an[1], 0u);
  EXPECT_EQ(weg.nachher.an[2], 1u);
  EXPECT_TRUE(weg.vorher.filter_gesperrt);
  EXPECT_FALSE(weg.nachher.filter_gesperrt);

  // "Team-Wert" on and then off: the same picture, faded once it is off. The
  // keepers' filter likewise: lightly faded while disabled, plain once enabled.
  ASSERT_GT(innen_vorher[0], 0);
  ASSERT_GT(innen_nachher[0], 0);
  EXPECT_NE(innen_vorher[0], innen_nachher[0]);
  EXPECT_NE(innen_vorher[1], innen_nachher[1]);

  // The demo has a pool without clubs: no crest, no players, a placeholder
  // in each row that nobody can choose or drag.
  ASSERT_GE(weg.leerer_pool, 0);
  EXPECT_TRUE(weg.wappen_platzhalter);
  EXPECT_TRUE(weg.spieler_platzhalter);
  EXPECT_FALSE(weg.zweites_wappen);
}

}  // namespace
