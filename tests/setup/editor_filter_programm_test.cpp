// The editor's position filters as a player reaches them: "Editor" on the
// start screen, the strengths chosen as the rows' value, then the five filter
// switches clicked one after the other. After each click the switches' state
// and the players standing in the row are read back: keepers and field players
// never stand there together. The page goes into the build folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "host/cp1252.h"
#include "host/host.h"
#include "host/skript.h"
#include "menu/intro.h"
#include "menu/menue.h"
#include "menu/menue_kontextmenue.h"
#include "menu/menue_requester.h"
#include "records/spieler.h"
#include "screens/kit/eingang_farben.h"
#include "setup/eingang_editor.h"
#include "setup/eingang_vereine.h"
#include "support/png.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;

void klicken(int x, int y) {
  skript::maus_bewegen(x, y);
  skript::warten(20);
  skript::warten(20);
  skript::maustaste(1, true);
  skript::maustaste(1, false);
  skript::warten(20);
}

// One click and the filter bits it must leave (1 keepers, 2 defenders,
// 4 midfielders, 8 forwards).
struct Schritt {
  int icon;
  int bits;
};
constexpr int TW = VEREINE_ICON_GRUPPE, AB = VEREINE_ICON_GRUPPE + 1, MF = VEREINE_ICON_GRUPPE + 2,
              ST = VEREINE_ICON_GRUPPE + 3, ALLE = VEREINE_ICON_ALLE_FELD;
const Schritt kSchritte[] = {
    {TW, 1},     // the keepers take the field players off
    {AB, 2},     // one line takes the keepers off and comes alone
    {MF, 6},     // another line joins it
    {ALLE, 14},  // all three lines
    {ST, 6},     // one line off again
    {TW, 1},     // the keepers again
    {ALLE, 14},  // and all field players take them off
};
constexpr int kAnzahl = static_cast<int>(std::size(kSchritte));

struct Weg {
  int schritt = 0;  // 0 waiting for the editor, 1..kAnzahl clicks, then leaving
  int blicke = 0;
  int bits_team_wert = -1;          // after "Team-Wert"
  bool gesperrt_team_wert = false;  // ... the filters disabled
  int bits_gesperrt_geklickt = -1;  // ... and the defenders' filter clicked there
  int bits_staerke = -1;            // after "Stärke wählen"
  bool gesperrt_staerke = true;
  std::vector<int> bits;       // after each click
  std::vector<int> arten;      // ... the lines of the players in the row, as bits
  std::string hilfe;           // the fifth switch's help
  int alle_x = -1, tw_x = -1;  // where the fifth switch and the keepers' stand
  std::vector<uint16_t> bild;
  // With the pointer away from the switches: which of them carry the gold
  // frame of a switch that is on (its top left pixel), by icon number.
  std::vector<uint16_t> bild_ruhe;
  std::map<int, bool> gold_rahmen;
  bool zurueck = false;
};
Weg weg;

int icon_mitte_x(int nummer) {
  const Menue_Icon* i = Menue_Screen_Icon_Aus_Nummer(nummer);
  return i->x + i->breite / 2;
}
int icon_mitte_y(int nummer) {
  const Menue_Icon* i = Menue_Screen_Icon_Aus_Nummer(nummer);
  return i->y + i->hoehe / 2;
}

// The lines of the players the row shows, as bits.
int arten_in_reihe() {
  int bits = 0;
  for (int n = VEREINE_ICON_SPIELER; n < VEREINE_ICON_SPIELER + VEREINE_MAX_SPIELER; ++n) {
    if (!Menue_Screen_Icon_Ist_Vorhanden(n)) break;
    Menue_Kontextmenue* m = Eingang_Spieler_Kontextmenue(Menue_Screen_Icon_Aus_Nummer(n));
    if (m == nullptr) continue;
    bits |= 1 << std::clamp<int32_t>(Spieler_Art(m->index_1[0]), 0, 3);
  }
  return bits;
}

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
    if (!Menue_Screen_Icon_Ist_Vorhanden(EDITOR_ICON_BEENDEN) || !Menue_Screen_Icon_Ist_Vorhanden(VEREINE_ICON_SPIELER))
      return nochmal();
    const Menue_Icon* alle = Menue_Screen_Icon_Aus_Nummer(ALLE);
    weg.hilfe = alle && alle->info ? alle->info : "";
    weg.alle_x = alle ? alle->x : -1;
    weg.tw_x = Menue_Screen_Icon_Aus_Nummer(TW)->x;
    // A club value: the filters wait, and a click on one changes nothing.
    klicken(icon_mitte_x(VEREINE_ICON_KATEGORIE + 1), icon_mitte_y(VEREINE_ICON_KATEGORIE + 1));
    skript::warten(60);
    skript::aufruf([] {
      weg.bits_team_wert = Eingang_Gruppen_Bits();
      weg.gesperrt_team_wert = true;
      for (int n : {TW, AB, MF, ST, ALLE})
        weg.gesperrt_team_wert &= (Menue_Screen_Icon_Aus_Nummer(n)->status & STATUS_GESPERRT) != 0;
    });
    klicken(icon_mitte_x(AB), icon_mitte_y(AB));  // would change the bits from any state
    skript::warten(60);
    skript::aufruf([] { weg.bits_gesperrt_geklickt = Eingang_Gruppen_Bits(); });
    klicken(icon_mitte_x(VEREINE_ICON_KATEGORIE + 2), icon_mitte_y(VEREINE_ICON_KATEGORIE + 2));
    skript::warten(60);
    skript::aufruf([] {
      weg.bits_staerke = Eingang_Gruppen_Bits();
      weg.gesperrt_staerke = (Menue_Screen_Icon_Aus_Nummer(TW)->status & STATUS_GESPERRT) != 0;
    });
    weg.schritt = 1;
    return nochmal();
  }
  if (weg.schritt <= kAnzahl) {
    const Schritt& s = kSchritte[weg.schritt - 1];
    klicken(icon_mitte_x(s.icon), icon_mitte_y(s.icon));
    skript::warten(60);
    skript::aufruf([] {
      weg.bits.push_back(Eingang_Gruppen_Bits());
      weg.arten.push_back(arten_in_reihe());
    });
    if (weg.schritt == kAnzahl) {
      skript::warten(200);  // the pointer rests on the fifth switch
      skript::aufruf([] { weg.bild = skript::seite(); });
      // Then away from every switch, so that no glow covers a frame.
      skript::maus_bewegen(620, 250);
      skript::warten(200);
      skript::aufruf([] {
        weg.bild_ruhe = skript::seite();
        const auto gold = static_cast<uint16_t>(eingang_farben::gold());
        for (const int n :
             std::initializer_list<int>{TW, ALLE, AB, MF, ST, VEREINE_ICON_KATEGORIE, VEREINE_ICON_KATEGORIE + 2}) {
          const Menue_Icon* i = Menue_Screen_Icon_Aus_Nummer(n);
          weg.gold_rahmen[n] = weg.bild_ruhe.size() == 640u * 480u &&
                               weg.bild_ruhe[static_cast<std::size_t>(i->y) * 640 + i->x] == gold &&
                               weg.bild_ruhe[static_cast<std::size_t>(i->y + i->hoehe - 1) * 640 + i->x + 3] == gold;
        }
      });
    }
    ++weg.schritt;
    return nochmal();
  }
  if (weg.schritt == kAnzahl + 1) {
    if (!Menue_Screen_Icon_Ist_Vorhanden(EDITOR_ICON_BEENDEN)) return nochmal();
    weg.schritt = kAnzahl + 2;
    klicken(548, 466);
    return nochmal();
  }
  if (Menue_Screen_Icon_Ist_Vorhanden(EDITOR_ICON_BEENDEN) || testhilfe::start_anzahl(host::log_captured()) < 2)
    return nochmal();
  weg.zurueck = true;
  skript::warten(300);
  testhilfe::ohne_fragen_schliessen();
}

TEST(EditorFilterProgramm, KeepersAndFieldPlayersExcludeEachOtherOnEveryClick) {
  testhilfe::eingabe_neu();
  weg = Weg{};
  Menue_Requester_Skript_Bedienen(true);
  testhilfe::startknopf_klicken(INTRO_EDITOR);
  skript::aufruf(&weiter);

  const testhilfe::Programmlauf lauf = testhilfe::programm_laufen_lassen("editor_filter", "", nullptr,
                                                                         testhilfe::SKRIPT_VON_ANFANG);
  Menue_Requester_Skript_Bedienen(false);
  Menue_Requester_Unterdrueckt = 0;
  testhilfe::eingabe_neu();

  if (weg.bild.size() == 640u * 480u) testhilfe::png_schreiben("editor_positionsfilter.png", weg.bild.data(), 640, 480);
  if (weg.bild_ruhe.size() == 640u * 480u)
    testhilfe::png_schreiben("editor_positionsfilter_rahmen.png", weg.bild_ruhe.data(), 640, 480);
  ASSERT_TRUE(weg.zurueck) << lauf.log;
  EXPECT_EQ(weg.hilfe, "Alle Feldspieler einbeziehen");
  EXPECT_EQ(weg.alle_x, weg.tw_x + 30);  // right beside the keepers', before the three lines
  EXPECT_TRUE(weg.gesperrt_team_wert);
  EXPECT_EQ(weg.bits_gesperrt_geklickt, weg.bits_team_wert);
  EXPECT_FALSE(weg.gesperrt_staerke);
  EXPECT_EQ(weg.bits_staerke, 14);  // a field player's strength: field players only
  ASSERT_EQ(static_cast<int>(weg.bits.size()), kAnzahl);
  for (int k = 0; k < kAnzahl; ++k) {
    SCOPED_TRACE("click " + std::to_string(k + 1));
    EXPECT_EQ(weg.bits[k], kSchritte[k].bits);
    // The row shows players of the chosen lines only (a squad has every line).
    EXPECT_EQ(weg.arten[k], kSchritte[k].bits);
  }
  // After the last click all field players are on, the keepers off, and the
  // strengths are the rows' value: the page shows it in the switches' frames.
  const std::map<int, bool> rahmen = {{TW, false},
                                      {ALLE, true},
                                      {AB, true},
                                      {MF, true},
                                      {ST, true},
                                      {VEREINE_ICON_KATEGORIE, false},
                                      {VEREINE_ICON_KATEGORIE + 2, true}};
  EXPECT_EQ(weg.gold_rahmen, rahmen);
}

}  // namespace

// ---- A value a player's line does not have ---------------------------------------------

// "Eigenschaft" chosen (its first entry, the crosses, a field player's
// value), then the keepers' filter: the row shows the keepers, and their
// help says that they have no such value instead of a number.
struct Keeper_Blick {
  int schritt = 0;
  int blicke = 0;
  int bits = -1;
  std::vector<std::string> hilfen;  // the help of each player in the row
  std::vector<int> arten;           // ... and his line
  std::vector<uint16_t> bild;
  bool zurueck = false;
};
Keeper_Blick kb;

void keeper_weiter();
void keeper_nochmal() { testhilfe::nochmal_schauen(&keeper_weiter); }

void keeper_weiter() {
  if (testhilfe::blicke_erschoepft(kb.blicke)) return;
  if (Menue_Screen_Icon_Ist_Vorhanden(REQUESTER_PANEL)) {  // nothing changed; no to any question
    klicken(471, 293);
    keeper_nochmal();
    return;
  }
  switch (kb.schritt) {
    case 0:
      if (!Menue_Screen_Icon_Ist_Vorhanden(EDITOR_ICON_BEENDEN) ||
          !Menue_Screen_Icon_Ist_Vorhanden(VEREINE_ICON_SPIELER))
        break;
      klicken(icon_mitte_x(VEREINE_ICON_KATEGORIE), icon_mitte_y(VEREINE_ICON_KATEGORIE));
      skript::warten(60);
      klicken(icon_mitte_x(TW), icon_mitte_y(TW));
      skript::warten(60);
      skript::aufruf([] {
        kb.bits = Eingang_Gruppen_Bits();
        for (int n = VEREINE_ICON_SPIELER; n < VEREINE_ICON_SPIELER + VEREINE_MAX_SPIELER; ++n) {
          Menue_Icon* i = Menue_Screen_Icon_Aus_Nummer(n);
          if (i == nullptr || !Menue_Screen_Icon_Ist_Vorhanden(n) || i->hilfe == nullptr) break;
          const char* h = i->hilfe(i);
          kb.hilfen.emplace_back(h ? h : "");
          Menue_Kontextmenue* m = Eingang_Spieler_Kontextmenue(i);
          kb.arten.push_back(m ? Spieler_Art(m->index_1[0]) : -1);
        }
      });
      kb.schritt = 1;
      break;
    case 1:  // the pointer rests on the first keeper until his help shows
      if (kb.hilfen.empty()) break;
      skript::maus_bewegen(icon_mitte_x(VEREINE_ICON_SPIELER), icon_mitte_y(VEREINE_ICON_SPIELER));
      for (int k = 0; k < 30; ++k) skript::warten(40);
      skript::aufruf([] { kb.bild = skript::seite(); });
      kb.schritt = 2;
      break;
    case 2:
      if (kb.bild.empty()) break;
      kb.schritt = 3;
      klicken(548, 466);
      break;
    case 3:
      if (Menue_Screen_Icon_Ist_Vorhanden(EDITOR_ICON_BEENDEN) || testhilfe::start_anzahl(host::log_captured()) < 2)
        break;
      kb.zurueck = true;
      skript::warten(300);
      testhilfe::ohne_fragen_schliessen();
      return;
    default: break;
  }
  keeper_nochmal();
}

TEST(EditorFilterProgramm, AKeeperHasNoFieldPlayersValueToShow) {
  testhilfe::eingabe_neu();
  kb = Keeper_Blick{};
  Menue_Requester_Skript_Bedienen(true);
  testhilfe::startknopf_klicken(INTRO_EDITOR);
  skript::aufruf(&keeper_weiter);

  const testhilfe::Programmlauf lauf = testhilfe::programm_laufen_lassen("editor_keeper", "", nullptr,
                                                                         testhilfe::SKRIPT_VON_ANFANG);
  Menue_Requester_Skript_Bedienen(false);
  Menue_Requester_Unterdrueckt = 0;
  testhilfe::eingabe_neu();

  if (kb.bild.size() == 640u * 480u) testhilfe::png_schreiben("editor_attribut_fehlt.png", kb.bild.data(), 640, 480);
  ASSERT_TRUE(kb.zurueck) << lauf.log;
  EXPECT_EQ(kb.bits, 1);
  ASSERT_FALSE(kb.hilfen.empty());
  for (std::size_t k = 0; k < kb.hilfen.size(); ++k) {
    EXPECT_EQ(kb.arten[k], 0);
    EXPECT_EQ(kb.hilfen[k], "Dieser Spieler verfügt nicht über das aktive Attribut."_w);
  }
}
