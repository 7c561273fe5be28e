// The line-up groups in the whole program: the formation a manager stored in
// group B is the one his club kicks off with away from home, group A's at
// home.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "host/skript.h"
#include "match/spieltag.h"
#include "menu/menue.h"
#include "menu/menue_kontextmenue.h"
#include "records/kalender.h"
#include "records/spieler.h"
#include "records/team.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "screens/squad/spieler_einsetzen.h"
#include "setup/zeit.h"
#include "squad/spieler_einsetzen_formation.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;
using testhilfe::am_zug;
using testhilfe::bild;
using testhilfe::klicken;

constexpr int kRundenHoechstens = 15;

// At the first turn the manager takes the line-up back from his assistant,
// turns to group B, gives its first stored line-up the formation "3 - 3 - 4"
// from the slot's menu and chooses it (gruppe_b.png), then turns back to
// group A, whose chosen line-up keeps its own formation. His turns come on
// match days; on each the team page opens (gruppe_auswaerts.png on the first
// away day). As each of his matches kicks off, the places of his eleven's
// field players are those of the venue's group: group B's away, group A's at
// home.
constexpr int kFormationB = 7;  // "3 - 3 - 4  (extrem offensiv)"

struct Gruppenlauf {
  int schritt = 0, team = -1;
  int32_t letzter_tag = -1, anstoss_tag = -1;
  int runden = 0;
  int formation_a = -1;
  bool b_gewaehlt = false, a_zurueck = false;
  struct Anstoss {
    int ort = -1;
    std::vector<int32_t> plaetze;  // the field players' places in the eleven
  };
  std::vector<Anstoss> anstoesse;
  bool auswaerts_gezeigt = false;
};
Gruppenlauf gl;

const Menue_Icon* icon(int nummer) {
  return Menue_Screen_Icon_Ist_Vorhanden(nummer) ? Menue_Screen_Icon_Aus_Nummer(nummer) : nullptr;
}
void icon_klicken(int nummer) {
  if (const Menue_Icon* i = icon(nummer)) klicken(i->x + i->breite / 2, i->y + i->hoehe / 2);
}

std::set<int32_t> plaetze_von(int formation) {
  std::set<int32_t> p;
  if (const Formation_Spieler* f = Spieler_Einsetzen_Formation(formation))
    for (int i = 0; i < FORMATION_FELDSPIELER; ++i) p.insert(f[i].platz[0].zeile * 17 + f[i].platz[0].spalte);
  return p;
}

void gruppe_runde_beenden() {
  gl.letzter_tag = Kalender_Get_Tag();
  klicken(580, 460);
}

// The club's match is set up and running: his eleven as it kicked off.
void anstoss_sehen() {
  if (gl.team < 0 || !Spieltag_Initialisiert() || Zeit_Get_Zustand() != ZEIT_SPIELE_LAUFEN) return;
  if (Kalender_Get_Tag() == gl.anstoss_tag) return;
  int ort = -1;
  if (Spieltag_Get_Gegner(gl.team, &ort, nullptr, nullptr, nullptr) < 0) return;
  gl.anstoss_tag = Kalender_Get_Tag();
  Gruppenlauf::Anstoss a;
  a.ort = ort;
  int32_t elf[MAX_SPIELER_PRO_TEAM];
  const int n = Teamspieler_Ins_Array(gl.team, elf, MAX_SPIELER_PRO_TEAM, static_cast<int>(TEAMSP_FLAG_AUFGESTELLT));
  for (int i = 0; i < n; ++i)
    if (Spieler_Art(elf[i]) != 0) a.plaetze.push_back(Teamspieler_Position(gl.team, elf[i]));
  gl.anstoesse.push_back(a);
}

bool heim_und_auswaerts() {
  bool heim = false, auswaerts = false;
  for (const Gruppenlauf::Anstoss& a : gl.anstoesse) (a.ort == 1 ? auswaerts : heim) = true;
  return heim && auswaerts;
}

bool gruppe_weiter() {
  anstoss_sehen();
  switch (gl.schritt) {
    case 0:  // the first turn: the team tab
      if (!am_zug()) break;
      gl.team = Menue_Screen.manager;
      Zeit_Set_Menue_Rueckkehr(RUECKKEHR_EIGENES_SPIEL);
      Menue_Screen.optionen[1] = 0;  // his matches are not watched
      klicken(40, 460);
      gl.schritt = 1;
      break;
    case 1:  // the line-up taken back from the assistant: a press on the pitch asks
      if (!Spieler_Einsetzen_Offen()) break;
      testhilfe::mit_ja_klicken(SPIELFELD_X + 100, SPIELFELD_Y - 12);
      gl.schritt = 2;
      break;
    case 2:  // group B
      if (skript::offen() > 0) break;
      icon_klicken(EINSETZEN_ICON_GRUPPE_B);
      gl.schritt = 3;
      break;
    case 3: {  // its first stored line-up gets "3 - 3 - 4" from the slot's menu
      if (skript::offen() > 0 || Spieler_Einsetzen_Modus_Abfrage(gl.team) != 1) break;
      Menue_Icon* slot = const_cast<Menue_Icon*>(icon(EINSETZEN_ICON_SLOT));
      if (slot == nullptr) return false;
      const Menue_Kontextmenue* menue = Spieler_Einsetzen_Slot_Menue(slot);
      if (menue == nullptr) return false;
      const Menue_Kontextmenue kopie = *menue;
      const int x = slot->x + slot->breite / 2, y = slot->y + slot->hoehe / 2;
      testhilfe::rechts_klicken(x, y);
      testhilfe::menue_eintrag_waehlen(kopie, kFormationB, x, y);
      gl.schritt = 4;
      break;
    }
    case 4:  // and is chosen
      if (skript::offen() > 0) break;
      icon_klicken(EINSETZEN_ICON_SLOT);
      gl.schritt = 5;
      break;
    case 5:
      if (skript::offen() > 0) break;
      gl.b_gewaehlt = Team_Wert(TEAM_WERT_171, gl.team, 0, WERT_LESEN) == 0;
      skript::maus_bewegen(520, 20);
      skript::warten(100);
      bild("gruppe_b.png");
      icon_klicken(EINSETZEN_ICON_GRUPPE_A);
      gl.schritt = 6;
      break;
    case 6:  // back in group A, whose chosen line-up plays the formation of its number
      if (skript::offen() > 0) break;
      gl.a_zurueck = Spieler_Einsetzen_Modus_Abfrage(gl.team) == 0;
      gl.formation_a = Team_Wert(TEAM_WERT_170, gl.team, 0, WERT_LESEN);
      gruppe_runde_beenden();
      gl.schritt = 7;
      break;
    case 7:  // his match days, until he has kicked off at home and away
      if (heim_und_auswaerts()) return false;
      if (!am_zug() || Kalender_Get_Tag() == gl.letzter_tag) break;
      if (++gl.runden > kRundenHoechstens) return false;
      klicken(40, 460);
      gl.schritt = 8;
      break;
    case 8: {
      if (!Spieler_Einsetzen_Offen()) break;
      int ort = 0;
      if (!gl.auswaerts_gezeigt && Spieltag_Get_Gegner(gl.team, &ort, nullptr, nullptr, nullptr) >= 0 && ort == 1) {
        gl.auswaerts_gezeigt = true;
        skript::maus_bewegen(520, 20);
        skript::warten(100);
        bild("gruppe_auswaerts.png");
      }
      gl.schritt = 9;
      break;
    }
    case 9:
      if (skript::offen() > 0) break;
      gruppe_runde_beenden();
      gl.schritt = 7;
      break;
    default: break;
  }
  return true;
}

TEST(GruppeProgramm, TheFormationStoredInGroupBKicksOffAwayAndGroupAsAtHome) {
  gl = Gruppenlauf{};
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("gruppe_auswaerts", &gruppe_weiter,
                                                                                 200000);
  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  ASSERT_TRUE(gl.b_gewaehlt);
  ASSERT_TRUE(gl.a_zurueck);
  ASSERT_GE(gl.formation_a, 0);
  ASSERT_TRUE(heim_und_auswaerts()) << "turns: " << gl.runden;
  const std::set<int32_t> a = plaetze_von(gl.formation_a), b = plaetze_von(kFormationB);
  ASSERT_NE(a, b);
  for (const Gruppenlauf::Anstoss& anstoss : gl.anstoesse) {
    SCOPED_TRACE(anstoss.ort == 1 ? "away" : "at home");
    const std::set<int32_t>& erwartet = anstoss.ort == 1 ? b : a;
    // A player hurt or suspended on the day may leave a place empty.
    EXPECT_GE(anstoss.plaetze.size(), 8u);
    for (const int32_t p : anstoss.plaetze) EXPECT_TRUE(erwartet.count(p)) << "place " << p;
  }
  EXPECT_TRUE(gl.auswaerts_gezeigt);
  EXPECT_EQ(ergebnis.bilder.size(), 2u);
}

}  // namespace
