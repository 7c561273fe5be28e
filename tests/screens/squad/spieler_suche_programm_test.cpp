// The transfer market's search page in the whole program, as a manager
// reaches it: the team tab, then the squad strip's "Transfermarkt" button.
// The first search position is switched on and its zone drawn over the whole
// pitch with two clicks, its age and strength ranges opened wide with the
// sliders; the list then holds every field player of the transfer market,
// forwards first and each class by its colour value, which the list takes
// from "Kraft" unless the manager chose otherwise (spielersuche.png). The arrow beside the title pages on
// to the next rows; the help of the pitch names the zone corner under the
// mouse. Switching the transfer market off while it is the only source
// leaves it on, and "nur eigene" adds the own players that the club released,
// and only those; the "nur" buttons' texts stand whole.
#include "screens/squad/spieler_suche_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "economy/richter.h"
#include "graphics/bitmap.h"
#include "host/cp1252.h"
#include "host/skript.h"
#include "menu/menue.h"
#include "menu/menue_kontextmenue.h"
#include "menu/menue_requester.h"
#include "records/manager.h"
#include "records/spieler.h"
#include "records/team.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "squad/assis.h"
#include "screens/squad/spieler_einsetzen.h"
#include "screens/squad/spieler_kontext.h"
#include "screens/squad/spieler_screen.h"
#include "screens/squad/spieler_vertrag.h"
#include "records/kalender.h"
#include "setup/zeit.h"
#include "squad/spieler_suche.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;
using testhilfe::am_zug;
using testhilfe::bild;
using testhilfe::klicken;
using testhilfe::rechts_klicken;

struct Lauf {
  int schritt = 0, team = -1, warten = 0;
  bool seite = false, assistent = false, tm_bleibt = false;
  Team_Suchprofile profil{};
  int gesamt = -1, erwartet = -1, gezeigt = 0;
  bool vom_markt = true, sortiert = true, farbe_aus_kraft = true;
  int erste_nach_blaettern = -1;
  std::vector<std::string> texte;  // drawn from the team page on
  std::string ecke_hilfe, feld_hilfe;
  int freigegeben = -1;  // the own player the club released
  bool freigegebener_da = false, andere_eigene = false;
  bool knauf_da = false, juenger = true;
  int regler_mitte = -1, alter_max = -1, alter_min = -1, alter_max_danach = -1, knauf_abstand = -1;
  int zeilen_nach_zug = -1;
  bool knauf_zwei_am_regler = false;
};
Lauf lauf;

bool warten_auf(bool da) {
  if (da) {
    lauf.warten = 0;
    return true;
  }
  return ++lauf.warten < 2000;
}

// The record that stands on the screen under a number.
const Menue_Icon* auf_dem_schirm(int nummer) {
  for (int e = 0; e < MENUE_EBENEN; ++e)
    for (int slot = 0; slot <= Menue_Screen.hoechster[e]; ++slot)
      if (const Menue_Icon* i = Menue_Screen.ebene[e][slot]; i && i->nummer == nummer) return i;
  return nullptr;
}

void an_stelle(int nummer, int dx, int dy) {
  const Menue_Icon* i = Menue_Screen_Icon_Aus_Nummer(nummer);
  if (i) klicken(i->x + (dx < 0 ? i->breite + dx : dx), i->y + (dy < 0 ? i->hoehe + dy : dy));
}
void mitte(int nummer) {
  const Menue_Icon* i = Menue_Screen_Icon_Aus_Nummer(nummer);
  if (i) klicken(i->x + i->breite / 2, i->y + i->hoehe / 2);
}

const Team_Suchprofile* profil() {
  return static_cast<const Team_Suchprofile*>(Team_Zeiger(TEAM_SUCHPROFILE, lauf.team, nullptr, WERT_LESEN));
}

// The transfer market's field players.
int feldspieler_am_markt() {
  std::vector<int32_t> v(MAX_TRANSFERMARKTSPIELER);
  const int n = Teamspieler_Ins_Array(Team_Transfermarkt(), v.data(), static_cast<int>(v.size()), 0);
  int k = 0;
  for (int i = 0; i < n; ++i)
    if (Spieler_Wert(SP_LIEBLINGSPOS, v[static_cast<std::size_t>(i)], 0, WERT_LESEN) != SUCHE_TOR) ++k;
  return k;
}

bool weiter() {
  const Team_Suchprofile* p = lauf.team >= 0 ? profil() : nullptr;
  switch (lauf.schritt) {
    case 0:  // the first turn: the team tab
      if (!am_zug()) break;
      lauf.team = Menue_Screen.manager;
      // The demo club's assistant looks after the transfers: the manager
      // takes them over, as the staff page's menu lets him.
      for (int slot; (slot = Assis_Finde_Assistent(lauf.team, ASSI_TRANSFERS)) >= 0;)
        Assis_Stab_Haken_Setzen(Assis_Assistenten(lauf.team), slot, ASSI_TRANSFERS, false);
      lauf.assistent = Assis_Finde_Assistent(lauf.team, ASSI_TRANSFERS) >= 0;
      if (lauf.assistent) return false;
      klicken(40, 460);
      lauf.schritt = 1;
      break;
    case 1:  // the squad strip's search button
      if (!Spieler_Einsetzen_Offen()) return warten_auf(false);
      testhilfe::texte_mitschreiben();
      klicken(603 + 17, 274 + 17);
      lauf.schritt = 2;
      break;
    case 2:  // the first search position on
      if (!Spieler_Suche_Screen_Offen()) return warten_auf(false);
      lauf.seite = true;
      if (p == nullptr) return false;
      if (p->aktiv[0] == 0) mitte(SUCHE_ICON_AKTIV);
      lauf.schritt = 3;
      break;
    case 3:  // the zone's far corner: the opposite goal line, left
      if (p->aktiv[0] == 0) return warten_auf(false);
      if (p->torwart[0]) mitte(SUCHE_ICON_TOR);
      an_stelle(SUCHE_ICON_FELD, 1, 1);
      lauf.schritt = 4;
      break;
    case 4:  // and the near one: the own goal line, right
      an_stelle(SUCHE_ICON_FELD, -2, -2);
      lauf.schritt = 5;
      break;
    case 5:  // the sliders: the oldest and youngest, the strongest and weakest
      an_stelle(SUCHE_ICON_ALTER, 11, 0);
      an_stelle(SUCHE_ICON_ALTER, 11, -1);
      an_stelle(SUCHE_ICON_STAERKE, 11, 0);
      an_stelle(SUCHE_ICON_STAERKE, 11, -1);
      lauf.schritt = 6;
      break;
    case 6: {
      const bool weit = p->alter_min[0] == 16 && p->alter_max[0] == SUCHE_ALTER_OFFEN && p->staerke_min[0] == 1 &&
                        p->staerke_max[0] == 999;
      if (!weit) return warten_auf(false);
      lauf.profil = *p;
      const std::vector<Suche_Zeile> zeilen = Spieler_Suche_Liste(lauf.team, 1000, &lauf.gesamt);
      lauf.gezeigt = static_cast<int>(zeilen.size());
      for (std::size_t i = 0; i < zeilen.size(); ++i) {
        lauf.vom_markt = lauf.vom_markt && zeilen[i].team == Team_Transfermarkt();
        // Forwards, midfielders, defenders; inside a class the higher colour
        // value first, the colour coming from "Kraft" over the market's range.
        const int rang = 3 - Spieler_Art(zeilen[i].spnr);
        if (i > 0) {
          const int vorher = 3 - Spieler_Art(zeilen[i - 1].spnr);
          lauf.sortiert = lauf.sortiert &&
                          (vorher < rang || (vorher == rang && zeilen[i - 1].farbe >= zeilen[i].farbe));
        }
        const int kraft = Spieler_Wert(SP_KRAFT, zeilen[i].spnr, 0, WERT_LESEN);
        lauf.farbe_aus_kraft = lauf.farbe_aus_kraft &&
                               zeilen[i].farbe == std::clamp((kraft - 750) * 100 / (999 - 750), 0, 100);
      }
      lauf.erwartet = feldspieler_am_markt();
      skript::maus_bewegen(590, 430);
      bild("spielersuche.png");
      // The transfer market, the only source, switched off.
      mitte(SUCHE_ICON_TRANSFERMARKT);
      lauf.schritt = 7;
      break;
    }
    case 7:  // the next rows
      lauf.tm_bleibt = Manager_Icon_Button_Lesen(lauf.team, SUCHE_ICON_TRANSFERMARKT) != 0;
      mitte(SUCHE_ICON_RUNTER);
      lauf.schritt = 8;
      break;
    case 8: {  // the mouse on the zone's left top corner, then in the middle
      if (Spieler_Suche_Erste_Zeile() == 0) return warten_auf(false);
      lauf.erste_nach_blaettern = Spieler_Suche_Erste_Zeile();
      const Menue_Icon* feld = Menue_Screen_Icon_Aus_Nummer(SUCHE_ICON_FELD);
      if (feld == nullptr || feld->hilfe == nullptr) return false;
      skript::maus_bewegen(feld->x + 1, feld->y + 1);
      lauf.schritt = 9;
      break;
    }
    case 9: {
      Menue_Icon* feld = Menue_Screen_Icon_Aus_Nummer(SUCHE_ICON_FELD);
      const char* t = feld->hilfe(feld);
      if (t == nullptr || std::string(t).find("Links Oben") == std::string::npos) return warten_auf(false);
      lauf.ecke_hilfe = t;
      skript::maus_bewegen(feld->x + feld->breite / 2, feld->y + feld->hoehe / 2);
      lauf.schritt = 10;
      break;
    }
    case 10: {  // a field player of the own club released, and "nur eigene Spieler" on
      Menue_Icon* feld = Menue_Screen_Icon_Aus_Nummer(SUCHE_ICON_FELD);
      const char* t = feld->hilfe(feld);
      if (t == nullptr || std::string(t).find("Links Oben") != std::string::npos) return warten_auf(false);
      lauf.feld_hilfe = t;
      int32_t spieler[64];
      const int n = Teamspieler_Ins_Array(lauf.team, spieler, 64, 0);
      for (int i = 0; i < n && lauf.freigegeben < 0; ++i)
        if (Spieler_Wert(SP_LIEBLINGSPOS, spieler[i], 0, WERT_LESEN) != SUCHE_TOR) lauf.freigegeben = spieler[i];
      if (lauf.freigegeben < 0) return false;
      Teamspieler_Wert(TEAMSP_FLAGS, lauf.team, lauf.freigegeben, static_cast<int32_t>(TEAMSP_FLAG_ZUM_VERKAUF),
                       WERT_BITS_SETZEN);
      mitte(SUCHE_ICON_NUR_EIGENE);
      lauf.schritt = 11;
      break;
    }
    case 11:
      if (!Manager_Icon_Button_Lesen(lauf.team, SUCHE_ICON_NUR_EIGENE)) return warten_auf(false);
      for (const Suche_Zeile& z : Spieler_Suche_Angezeigt()) {
        if (z.team != lauf.team) continue;
        if (z.spnr == lauf.freigegeben)
          lauf.freigegebener_da = true;
        else
          lauf.andere_eigene = true;
      }
      // Every source of players again; the age slider's upper knob dragged
      // down to the slider's middle.
      mitte(SUCHE_ICON_NUR_EIGENE);
      skript::aufruf([] {
        const Menue_Icon* k = Menue_Screen_Icon_Aus_Nummer(SUCHE_ICON_ALTER_KNAUF_MAX);
        const Menue_Icon* r = Menue_Screen_Icon_Aus_Nummer(SUCHE_ICON_ALTER);
        if (k == nullptr || r == nullptr) return;
        lauf.knauf_da = Menue_Screen.auf_schirm[SUCHE_ICON_ALTER_KNAUF_MAX] != 0;
        lauf.regler_mitte = r->y + r->hoehe / 2;
      });
      lauf.schritt = 12;
      break;
    case 12: {
      if (lauf.regler_mitte < 0) return warten_auf(false);
      if (!lauf.knauf_da) return false;
      const Menue_Icon* k = Menue_Screen_Icon_Aus_Nummer(SUCHE_ICON_ALTER_KNAUF_MAX);
      testhilfe::menue_ziehen(k->x + k->breite / 2, k->y + 2, k->x + k->breite / 2, lauf.regler_mitte);
      lauf.schritt = 13;
      break;
    }
    case 13: {  // the list follows; then the lower knob is pushed above the upper one
      if (p->alter_max[0] == SUCHE_ALTER_OFFEN || Manager_Icon_Button_Lesen(lauf.team, SUCHE_ICON_NUR_EIGENE))
        return warten_auf(false);
      lauf.alter_max = p->alter_max[0];
      lauf.zeilen_nach_zug = static_cast<int>(Spieler_Suche_Angezeigt().size());
      // The assistant's own search positions stay on after he handed the
      // transfers back: the rows one of them brings are not the slider's.
      const Suche_Filter filter = Spieler_Suche_Filter_Lesen(lauf.team);
      for (const Suche_Zeile& z : Spieler_Suche_Angezeigt()) {
        const Suche_Kandidat k = Spieler_Suche_Kandidat_Lesen(lauf.team, z.team, z.spnr);
        bool andere = false;
        for (int i = 1; i < SUCHE_POSITIONEN; ++i)
          andere = andere || (filter.position[i].aktiv && Spieler_Suche_Position_Passt(filter.position[i], k));
        lauf.juenger = lauf.juenger && (andere || Spieler_Alter(z.spnr) <= lauf.alter_max);
      }
      skript::maus_bewegen(590, 430);
      bild("kader_suche_regler.png");
      const Menue_Icon* k = Menue_Screen_Icon_Aus_Nummer(SUCHE_ICON_ALTER_KNAUF_MIN);
      const Menue_Icon* r = Menue_Screen_Icon_Aus_Nummer(SUCHE_ICON_ALTER);
      testhilfe::menue_ziehen(k->x + k->breite / 2, k->y + 2, k->x + k->breite / 2, r->y);
      lauf.schritt = 14;
      break;
    }
    case 14: {
      if (p->alter_min[0] == 16) return warten_auf(false);
      lauf.alter_min = p->alter_min[0];
      lauf.alter_max_danach = p->alter_max[0];
      const Menue_Icon* oben = Menue_Screen_Icon_Aus_Nummer(SUCHE_ICON_ALTER_KNAUF_MAX);
      const Menue_Icon* unten = Menue_Screen_Icon_Aus_Nummer(SUCHE_ICON_ALTER_KNAUF_MIN);
      lauf.knauf_abstand = unten->y - oben->y;
      // The second search's knob stands on its own slider.
      const Menue_Icon* k2 = auf_dem_schirm(SUCHE_ICON_ALTER_KNAUF_MAX + SUCHE_ICON_SLOT_ABSTAND);
      const Menue_Icon* r2 = auf_dem_schirm(SUCHE_ICON_ALTER + SUCHE_ICON_SLOT_ABSTAND);
      lauf.knauf_zwei_am_regler = k2 && r2 && k2->x == r2->x && k2->y >= r2->y - 2 &&
                                  k2->y + k2->hoehe <= r2->y + r2->hoehe + 3;
      lauf.texte = testhilfe::mitgeschrieben();
      lauf.schritt = 15;
      return false;
    }
    default: return false;
  }
  return true;
}

TEST(SpielerSucheProgramm, TheSearchPageListsTheMarketsPlayersOfAWideSearchPosition) {
  lauf = Lauf{};
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("spielersuche", &weiter, 200000);
  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  ASSERT_FALSE(lauf.assistent);
  ASSERT_TRUE(lauf.seite) << ergebnis.log;
  ASSERT_EQ(lauf.schritt, 15) << ergebnis.log;
  // The two clicks drew the zone over the whole pitch.
  const int z1 = lauf.profil.zone_von[0] / 17, s1 = lauf.profil.zone_von[0] % 17;
  const int z2 = lauf.profil.zone_bis[0] / 17, s2 = lauf.profil.zone_bis[0] % 17;
  EXPECT_EQ(std::min(z1, z2), 0);
  EXPECT_EQ(std::max(z1, z2), 26);
  EXPECT_EQ(std::min(s1, s2), 0);
  EXPECT_EQ(std::max(s1, s2), 16);
  EXPECT_FALSE(lauf.profil.torwart[0]);
  // Every field player of the market and no one else, by class and colour
  // value as the line-up lists order theirs.
  EXPECT_GT(lauf.erwartet, 0);
  EXPECT_EQ(lauf.gesamt, lauf.erwartet);
  EXPECT_EQ(lauf.gezeigt, lauf.erwartet);
  EXPECT_TRUE(lauf.vom_markt);
  EXPECT_TRUE(lauf.sortiert);
  EXPECT_TRUE(lauf.farbe_aus_kraft);
  EXPECT_TRUE(lauf.tm_bleibt);
  // More than a page of players: the arrow moves on by a page, or to the
  // last full page.
  ASSERT_GT(lauf.gesamt, SUCHE_ZEILEN);
  EXPECT_EQ(lauf.erste_nach_blaettern, std::min(SUCHE_ZEILEN, lauf.gesamt - SUCHE_ZEILEN));
  EXPECT_NE(lauf.ecke_hilfe.find("Lieblingsposition des gesuchten Spielers:^lLinks Oben"), std::string::npos);
  EXPECT_EQ(lauf.ecke_hilfe.find("TORWART"), std::string::npos);
  EXPECT_EQ(lauf.feld_hilfe.rfind("Markieren Sie hier den Raum", 0), 0u);
  EXPECT_TRUE(lauf.freigegebener_da);
  EXPECT_FALSE(lauf.andere_eigene);
  // The "nur" buttons' texts stand whole, in a smaller font or their short
  // form, never cut off ("eigene Spie…").
  int eigene = 0;
  for (const std::string& t : lauf.texte) {
    eigene += t.ends_with("eigene") || t.ends_with("eigene Spieler");
    EXPECT_EQ(t.find("eigene Spie\x85"), std::string::npos) << t;
  }
  EXPECT_GT(eigene, 0);
  EXPECT_EQ(ergebnis.bilder.size(), 2u);
  // The age slider's knobs are dragged: the upper one to the middle sets an
  // age of about 29 and the list keeps the younger players alone; the lower
  // one pushed past it stops 8 pixels below it.
  ASSERT_TRUE(lauf.knauf_da);
  EXPECT_GE(lauf.alter_max, 26);
  EXPECT_LE(lauf.alter_max, 32);
  EXPECT_TRUE(lauf.juenger);
  EXPECT_GT(lauf.zeilen_nach_zug, 0);
  EXPECT_EQ(lauf.alter_max_danach, lauf.alter_max);
  EXPECT_GT(lauf.alter_min, 16);
  EXPECT_LT(lauf.alter_min, lauf.alter_max);
  EXPECT_EQ(lauf.knauf_abstand, 8);
  EXPECT_TRUE(lauf.knauf_zwei_am_regler);
}

// A free agent found on the search page signed from there: the market's rows
// carry the player's help text and menu; "Spieler-Informationen" opens his
// card, the contract page takes an offer of more salary than he asks, and the
// manager ends his turns until the arbiter has settled it and the player
// stands in his squad at the salary offered (suche_vertrag.png).
struct Verpflichtung {
  int schritt = 0, team = -1, warten = 0;
  int spnr = -1;
  std::string hilfe, stand;
  bool menue = false, karte = false, eingereicht = false, gewechselt = false;
  int32_t gehalt = 0, gehalt_danach = -1;
  int32_t letzter_tag = -1;
  int runden = 0;
};
Verpflichtung vp;

bool vp_warten() { return ++vp.warten < 3000; }

// Once the manager has bid, other clubs' bids for the player are withdrawn
// whenever the test looks: the test shows the manager signing the player he
// found, not who wins an auction for him.
void andere_angebote_zurueckziehen() {
  if (vp.schritt < 8 || vp.spnr < 0 || vp.team < 0) return;
  Transfer_Angebot angebote[32];
  int zugesagt = -1;
  const int n = std::min(Richter_Get_Spieler_Angebote(vp.spnr, angebote, 32, &zugesagt), 32);
  for (int k = 0; k < n; ++k)
    if (angebote[k].bieter != vp.team) Richter_Angebot_Ablehnen(angebote[k], false);
}

bool verpflichten_schritt();
bool verpflichten() {
  andere_angebote_zurueckziehen();
  const int vorher = vp.schritt;
  const bool weiter_so = verpflichten_schritt();
  if (vp.schritt != vorher) vp.warten = 0;
  return weiter_so;
}

bool verpflichten_schritt() {
  const Team_Suchprofile* p = vp.team >= 0 ? static_cast<const Team_Suchprofile*>(
                                                 Team_Zeiger(TEAM_SUCHPROFILE, vp.team, nullptr, WERT_LESEN))
                                           : nullptr;
  switch (vp.schritt) {
    case 0:  // the first turn: the team tab, the manager doing his transfers himself
      if (!am_zug()) break;
      vp.team = Menue_Screen.manager;
      Zeit_Set_Menue_Rueckkehr(RUECKKEHR_JEDEN_TAG);
      for (int slot; (slot = Assis_Finde_Assistent(vp.team, ASSI_TRANSFERS)) >= 0;)
        Assis_Stab_Haken_Setzen(Assis_Assistenten(vp.team), slot, ASSI_TRANSFERS, false);
      klicken(40, 460);
      vp.schritt = 1;
      break;
    case 1:  // the squad strip's search button
      if (!Spieler_Einsetzen_Offen()) return vp_warten();
      klicken(603 + 17, 274 + 17);
      vp.schritt = 2;
      break;
    case 2:  // a search position over the whole pitch, any age and strength
      if (!Spieler_Suche_Screen_Offen() || p == nullptr) return vp_warten();
      if (p->aktiv[0] == 0) mitte(SUCHE_ICON_AKTIV);
      vp.schritt = 3;
      break;
    case 3:
      if (p->aktiv[0] == 0) return vp_warten();
      if (p->torwart[0]) mitte(SUCHE_ICON_TOR);
      an_stelle(SUCHE_ICON_FELD, 1, 1);
      an_stelle(SUCHE_ICON_FELD, -2, -2);
      an_stelle(SUCHE_ICON_ALTER, 11, 0);
      an_stelle(SUCHE_ICON_ALTER, 11, -1);
      an_stelle(SUCHE_ICON_STAERKE, 11, 0);
      an_stelle(SUCHE_ICON_STAERKE, 11, -1);
      vp.schritt = 4;
      break;
    case 4: {  // a row of the market's page that no club bids for yet: its help, then its menu's information
      const std::vector<Suche_Zeile>& z = Spieler_Suche_Angezeigt();
      if (z.empty() || z.front().team != Team_Transfermarkt()) return vp_warten();
      int r = -1;
      for (int k = 0; k < SUCHE_ZEILEN && Spieler_Suche_Erste_Zeile() + k < static_cast<int>(z.size()); ++k)
        if (!Richter_Angebot_Suchen(z[static_cast<std::size_t>(Spieler_Suche_Erste_Zeile() + k)].spnr, -1, -1, -1))
          r = k;
      Menue_Icon* zeile = r >= 0 ? Menue_Screen_Icon_Aus_Nummer(SUCHE_ICON_ZEILE + r) : nullptr;
      if (zeile == nullptr || zeile->hilfe == nullptr || zeile->kontext == nullptr) {
        vp.stand = "Zeile ohne Hilfe oder Menü";
        return false;
      }
      vp.spnr = z[static_cast<std::size_t>(Spieler_Suche_Erste_Zeile() + r)].spnr;
      if (const char* h = zeile->hilfe(zeile)) vp.hilfe = h;
      Menue_Kontextmenue* m = zeile->kontext(zeile);
      if (m == nullptr) return false;
      vp.menue = true;
      const Menue_Kontextmenue kopie = *m;
      const int x = zeile->x + 30, y = zeile->y + zeile->hoehe / 2;
      rechts_klicken(x, y);
      testhilfe::menue_eintrag_waehlen(kopie, KONTEXT_INFORMATIONEN, x, y);
      vp.schritt = 5;
      break;
    }
    case 5:  // his card; the contract tab
      if (!Spieler_Screen_Offen() || Spieler_Screen_Spieler() != vp.spnr) return vp_warten();
      vp.karte = true;
      klicken(525, 129 + 23 * 3 + 10);
      vp.schritt = 6;
      break;
    case 6: {  // a quarter more salary than he asks, for a year
      if (Spieler_Screen_Seite_Lesen() != SPIELER_SEITE_VERTRAG ||
          !Menue_Screen_Icon_Ist_Vorhanden(VERTRAG_ICON_ABGEBEN)) {
        vp.stand = "Seite " + std::to_string(Spieler_Screen_Seite_Lesen()) + ", Knopf " +
                   std::to_string(Menue_Screen_Icon_Ist_Vorhanden(VERTRAG_ICON_ABGEBEN));
        return vp_warten();
      }
      const Vertrag_Entwurf& e = Spieler_Vertrag_Entwurf();
      for (int32_t d = e.werte[WIPPE_GEHALT] / 4 + 1; d > 0; d -= 10) testhilfe::tippen(15 + 70, 369 + 19);
      vp.schritt = 7;
      break;
    }
    case 7:  // handed in
      skript::maus_bewegen(620, 20);
      skript::warten(20);
      bild("suche_vertrag.png");
      skript::aufruf([] { vp.gehalt = Spieler_Vertrag_Entwurf().werte[WIPPE_GEHALT]; });
      klicken(432, 428);
      vp.schritt = 8;
      break;
    case 8:  // the screen closed, the turn ended; auction questions answered yes
      vp.eingereicht = Richter_Angebot_Suchen(vp.spnr, Team_Transfermarkt(), vp.team, -1);
      if (!vp.eingereicht) return vp_warten();
      Menue_Requester_Unterdrueckt = 1;
      klicken(573, 462);
      vp.letzter_tag = Kalender_Get_Tag();
      skript::warten(100);
      klicken(580, 460);
      vp.schritt = 9;
      break;
    case 9:  // turns end until the arbiter has decided
      if (!am_zug() || Kalender_Get_Tag() == vp.letzter_tag) break;
      ++vp.runden;
      vp.gewechselt = Teamspieler_Ist_Im_Team(vp.team, vp.spnr) >= 0;
      if (vp.gewechselt || !Richter_Angebot_Suchen(vp.spnr, Team_Transfermarkt(), vp.team, -1) || vp.runden > 60) {
        if (vp.gewechselt)
          vp.gehalt_danach = Teamspieler_Wert(TEAMSP_GEHALT, vp.team, vp.spnr, 0, WERT_LESEN) / 1000;
        else
          vp.stand = "bei Team " + std::to_string(Team_Finde_Spieler(vp.spnr, -1));
        return false;
      }
      vp.letzter_tag = Kalender_Get_Tag();
      klicken(580, 460);
      break;
    default: return false;
  }
  return true;
}

TEST(SpielerSucheProgramm, AFreeAgentFoundOnTheSearchPageIsSignedFromItsMenu) {
  vp = Verpflichtung{};
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("spielersuche_vertrag", &verpflichten,
                                                                                 40000);
  Menue_Requester_Skript_Bedienen(false);
  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  ASSERT_TRUE(vp.menue) << vp.stand << "\n" << ergebnis.log;
  // The row's help is the player's own, not a one-liner.
  EXPECT_NE(vp.hilfe.find("^lK="), std::string::npos) << vp.hilfe;
  EXPECT_TRUE(vp.karte);
  ASSERT_TRUE(vp.eingereicht) << "Schritt " << vp.schritt << " " << vp.stand << "\n" << ergebnis.log;
  ASSERT_TRUE(vp.gewechselt) << vp.runden << " turns, " << vp.stand << "\n" << ergebnis.log;
  EXPECT_EQ(vp.gehalt_danach, vp.gehalt);
  EXPECT_EQ(ergebnis.bilder.size(), 1u);
}

// Under the demo club's transfer assistant the search positions are his: the
// knobs are locked, and a left click on a slot's switch asks whether the
// manager takes the transfers back; on "Ja" the task is his, the knobs move
// again and the click that asked switched nothing.
struct Rueckgabe {
  int schritt = 0, team = -1, warten = 0;
  bool assi_vorher = false, gesperrt_vorher = false;
  bool assi_danach = true, gesperrt_danach = true;
  int aktiv_vorher = -1, aktiv_danach = -1;
};
Rueckgabe rg;

bool rueckgabe_weiter() {
  switch (rg.schritt) {
    case 0:
      if (!am_zug()) break;
      rg.team = Menue_Screen.manager;
      rg.assi_vorher = Assis_Finde_Assistent(rg.team, ASSI_TRANSFERS) >= 0;
      if (!rg.assi_vorher) return false;
      klicken(40, 460);
      rg.schritt = 1;
      break;
    case 1:
      if (!Spieler_Einsetzen_Offen()) return ++rg.warten < 2000;
      klicken(603 + 17, 274 + 17);
      rg.schritt = 2;
      break;
    case 2: {
      if (!Spieler_Suche_Screen_Offen()) return ++rg.warten < 2000;
      const Menue_Icon* k = Menue_Screen_Icon_Aus_Nummer(SUCHE_ICON_ALTER_KNAUF_MAX);
      rg.gesperrt_vorher = k && Menue_Screen.auf_schirm[SUCHE_ICON_ALTER_KNAUF_MAX] && (k->status & STATUS_GESPERRT);
      const Team_Suchprofile* p = static_cast<const Team_Suchprofile*>(
          Team_Zeiger(TEAM_SUCHPROFILE, rg.team, nullptr, WERT_LESEN));
      rg.aktiv_vorher = p ? p->aktiv[0] : -1;
      const Menue_Icon* a = auf_dem_schirm(SUCHE_ICON_AKTIV);
      if (a == nullptr) return false;
      testhilfe::mit_ja_klicken(a->x + a->breite / 2, a->y + a->hoehe / 2);
      rg.schritt = 3;
      break;
    }
    case 3: {
      rg.assi_danach = Assis_Finde_Assistent(rg.team, ASSI_TRANSFERS) >= 0;
      if (rg.assi_danach) return ++rg.warten < 3000;
      const Menue_Icon* k = Menue_Screen_Icon_Aus_Nummer(SUCHE_ICON_ALTER_KNAUF_MAX);
      rg.gesperrt_danach = k == nullptr || (k->status & STATUS_GESPERRT);
      const Team_Suchprofile* p = static_cast<const Team_Suchprofile*>(
          Team_Zeiger(TEAM_SUCHPROFILE, rg.team, nullptr, WERT_LESEN));
      rg.aktiv_danach = p ? p->aktiv[0] : -1;
      skript::maus_bewegen(590, 430);
      bild("kader_suche_uebernommen.png");
      rg.schritt = 4;
      break;
    }
    default: return false;
  }
  return true;
}

TEST(SpielerSucheProgramm, UnderATransferAssistantASlotClickAsksForTheTaskBack) {
  rg = Rueckgabe{};
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("suche_rueckgabe", &rueckgabe_weiter,
                                                                                 30000);
  Menue_Requester_Skript_Bedienen(false);
  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  ASSERT_TRUE(rg.assi_vorher) << "the demo club's assistant looks after the transfers";
  ASSERT_EQ(rg.schritt, 4) << ergebnis.log;
  EXPECT_TRUE(rg.gesperrt_vorher);
  EXPECT_FALSE(rg.assi_danach);
  EXPECT_FALSE(rg.gesperrt_danach);
  EXPECT_EQ(rg.aktiv_danach, rg.aktiv_vorher);
  EXPECT_EQ(ergebnis.bilder.size(), 1u);
}

// The demo club's transfer assistant searching for players the market does
// not hold, as it came to be by February of the first season: the team tab,
// then "Transfermarkt". The empty list says that the search is his and that
// a click takes it over, and its arrows, with nothing to page, are drawn off
// (suche_assistent.png); a click on the list's note asks the question, and on
// "Ja" the transfers are the manager's.
struct Assistentenlauf {
  int schritt = 0, team = -1, warten = 0;
  bool assi_vorher = false, assi_danach = true;
  std::string nachname, titel;
  int gesamt = -1;
  std::vector<std::string> texte;
  std::vector<uint16_t> seite;
  int pfeile[2][4] = {};  // x, y, width, height of the two arrows
  int notiz_x = -1, notiz_y = -1;
};
Assistentenlauf al;

// Every active search of the assistant above the market's strongest player.
bool markt_ohne_treffer(int team) {
  std::vector<int32_t> v(MAX_TRANSFERMARKTSPIELER);
  const int n = Teamspieler_Ins_Array(Team_Transfermarkt(), v.data(), static_cast<int>(v.size()), 0);
  int staerkster = 0;
  for (int i = 0; i < n; ++i)
    staerkster = std::max(staerkster, Spieler_Wert(SP_STAERKE, v[static_cast<std::size_t>(i)], 0, WERT_LESEN));
  auto* p = static_cast<Team_Suchprofile*>(Team_Zeiger(TEAM_SUCHPROFILE, team, nullptr, WERT_LESEN));
  if (p == nullptr || staerkster >= 999) return false;
  bool aktiv = false;
  for (int s = 0; s < SUCHE_POSITIONEN; ++s) {
    if (!p->aktiv[s]) continue;
    aktiv = true;
    p->staerke_min[s] = static_cast<uint16_t>(staerkster + 1);
    p->staerke_max[s] = 999;
  }
  return aktiv;
}

bool assistent_weiter() {
  switch (al.schritt) {
    case 0:
      if (!am_zug()) break;
      al.team = Menue_Screen.manager;
      al.assi_vorher = Assis_Finde_Assistent(al.team, ASSI_TRANSFERS) >= 0;
      if (!al.assi_vorher || !markt_ohne_treffer(al.team)) return false;
      if (const Assistenten_Profil* a = Assis_Assistent_Profil(Assis_Finde_Assistent(al.team, ASSI_TRANSFERS))) {
        const std::string name = a->name ? a->name : "";
        al.nachname = name.substr(name.rfind(' ') + 1);
      }
      klicken(40, 460);
      al.schritt = 1;
      break;
    case 1:
      if (!Spieler_Einsetzen_Offen()) return ++al.warten < 2000;
      testhilfe::texte_mitschreiben();
      klicken(603 + 17, 274 + 17);
      al.schritt = 2;
      break;
    case 2: {
      if (!Spieler_Suche_Screen_Offen()) return ++al.warten < 2000;
      skript::maus_bewegen(590, 430);
      skript::warten(50);
      bild("suche_assistent.png");
      skript::aufruf([] { al.seite = skript::seite(); });
      al.schritt = 3;
      break;
    }
    case 3: {
      if (skript::offen() > 0) break;
      al.texte = testhilfe::mitgeschrieben();
      al.titel = Spieler_Suche_Listen_Titel(al.team);
      Spieler_Suche_Liste(al.team, SUCHE_MAX_ZEILEN, &al.gesamt);
      for (int k = 0; k < 2; ++k)
        if (const Menue_Icon* i = auf_dem_schirm(k == 0 ? SUCHE_ICON_HOCH : SUCHE_ICON_RUNTER)) {
          al.pfeile[k][0] = i->x, al.pfeile[k][1] = i->y, al.pfeile[k][2] = i->breite, al.pfeile[k][3] = i->hoehe;
        }
      // The note's take-over line, under the list's first two rows.
      const Menue_Icon* z = auf_dem_schirm(SUCHE_ICON_ZEILE + 2);
      if (z == nullptr) return false;
      al.notiz_x = z->x + 40, al.notiz_y = z->y + z->hoehe / 2;
      testhilfe::mit_ja_klicken(al.notiz_x, al.notiz_y);
      al.schritt = 4;
      break;
    }
    case 4:
      al.assi_danach = Assis_Finde_Assistent(al.team, ASSI_TRANSFERS) >= 0;
      if (al.assi_danach) return ++al.warten < 3000;
      al.schritt = 5;
      return false;
    default: return false;
  }
  return true;
}

TEST(SpielerSucheProgramm, UnderATransferAssistantAnEmptyListSaysWhoSearchesAndHowToTakeItOver) {
  al = Assistentenlauf{};
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("suche_assistent", &assistent_weiter,
                                                                                 30000);
  Menue_Requester_Skript_Bedienen(false);
  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  ASSERT_TRUE(al.assi_vorher) << "the demo club's assistant looks after the transfers";
  ASSERT_GE(al.schritt, 4) << ergebnis.log;
  EXPECT_EQ(al.titel, "Nur TM");
  EXPECT_EQ(al.gesamt, 0);
  // The list's rows (drawn from x 4 on) name the assistant who searches and
  // say how the search becomes the manager's.
  bool name = false, uebernehmen = false, kein_eintrag = false;
  for (const std::string& t : al.texte) {
    if (t.find("^tl0004") == std::string::npos) continue;
    name = name || t.find(al.nachname) != std::string::npos;
    uebernehmen = uebernehmen || t.find("selbst übernehmen"_w) != std::string::npos;
    kein_eintrag = kein_eintrag || t.find("Kein Eintrag vorhanden") != std::string::npos;
  }
  EXPECT_TRUE(name) << al.nachname;
  EXPECT_TRUE(uebernehmen);
  EXPECT_FALSE(kein_eintrag);
  // With nothing to page, both arrows are drawn off: grey, nowhere pale.
  ASSERT_EQ(al.seite.size(), 640u * 480u);
  const uint16_t grau = static_cast<uint16_t>(Grafik_Farbe_256(120, 130, 160));
  const uint16_t blass = static_cast<uint16_t>(Grafik_Farbe_256(220, 226, 240));
  for (const auto& p : al.pfeile) {
    ASSERT_GT(p[2], 0);
    int graue = 0, blasse = 0;
    for (int y = p[1] + 3; y < p[1] + p[3] - 3; ++y)
      for (int x = p[0] + 3; x < p[0] + p[2] - 3; ++x) {
        const uint16_t c = al.seite[static_cast<std::size_t>(y) * 640 + static_cast<std::size_t>(x)];
        graue += c == grau;
        blasse += c == blass;
      }
    EXPECT_GT(graue, 0);
    EXPECT_EQ(blasse, 0);
  }
  // A click on the note asked, and "Ja" handed the transfers to the manager.
  EXPECT_EQ(al.schritt, 5);
  EXPECT_FALSE(al.assi_danach);
  EXPECT_EQ(ergebnis.bilder.size(), 1u);
}

}  // namespace
