// The search page's list in the whole program, as a manager works it: the
// team tab, the squad strip's "Transfermarkt" button, a search position over
// the whole pitch. The quick-sort picker orders the market's players by age
// (the youngest of each class first), the eye's picker adds the salary
// column, and a left click on the colour-sort button goes back to "Kraft"
// (suche_liste_alter.png). "Spielerkopf zentrieren" in a row's menu puts
// that row in the middle of the page. The portraits of the club's
// assistants stand above the list. The left top handle of the zone dragged to the middle of
// the small pitch moves that corner there (suche_liste_ecke.png). A player
// watched through his row's menu, then shown by "nur beobachtete", leaves
// the list at once when the menu stops watching him. A trial player of the
// club, released, dragged from the list onto a search position goes back to
// his club. With the clubs of every league the list holds 199 players and
// ends in the row that says it is full (suche_liste_voll.png).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/skript.h"
#include "menu/menue.h"
#include "menu/menue_kontextmenue.h"
#include "menu/menue_requester.h"
#include "menu/liste_popup.h"
#include "records/manager.h"
#include "records/spieler.h"
#include "records/team.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "screens/squad/spieler_einsetzen.h"
#include "screens/squad/spieler_einsetzen_liste.h"
#include "screens/squad/spieler_kontext.h"
#include "screens/squad/spieler_suche_screen.h"
#include "squad/assis.h"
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
  int assistenten = 0, portraets = -1;
  int probe = -1;  // the club's trial player from the market
  bool schnell_an = false, nach_alter = true, farbe_aus_alter = true, gehalt_spalte = false;
  bool schnell_aus = false, farbe_aus_kraft = true;
  int zentriert = -1, zentrum_zeile = -1;  // the player centred through his menu, his row after it
  int ecken = 0, oben = -1, links = -1, unten = -1, rechts = -1;
  bool ecke_am_ort = false;
  int beobachtet = -1;
  bool beobachtet_gezeigt = false, nach_menue_weg = false;
  bool probe_gezeigt = false, probe_zurueck = false;
  int gefunden = -1, gezeigt = -1;  // every league's clubs: the players found and those listed
  std::string voll_zeile;
};
Lauf lauf;

bool warten_auf(bool da) {
  if (da) {
    lauf.warten = 0;
    return true;
  }
  return ++lauf.warten < 2000;
}

void mitte(int nummer) {
  const Menue_Icon* i = Menue_Screen_Icon_Aus_Nummer(nummer);
  if (i) klicken(i->x + i->breite / 2, i->y + i->hoehe / 2);
}
void an_stelle(int nummer, int dx, int dy) {
  const Menue_Icon* i = Menue_Screen_Icon_Aus_Nummer(nummer);
  if (i) klicken(i->x + (dx < 0 ? i->breite + dx : dx), i->y + (dy < 0 ? i->hoehe + dy : dy));
}
void popup_schliessen() {
  skript::maus_bewegen(20, 300);
  skript::warten(POPUP_AUSSEN_MS + 100);
  skript::warten(POPUP_AUSSEN_MS + 100);
}

// A right click on an icon and a click on the entry of the menu it opens.
void menue_waehlen(Menue_Icon* icon, int eintrag) {
  Menue_Kontextmenue* m = icon && icon->kontext ? icon->kontext(icon) : nullptr;
  if (m == nullptr) return;
  const Menue_Kontextmenue kopie = *m;
  const int x = icon->x + std::min(30, icon->breite / 2), y = icon->y + icon->hoehe / 2;
  rechts_klicken(x, y);
  testhilfe::menue_eintrag_waehlen(kopie, eintrag, x, y);
  popup_schliessen();
}

const Team_Suchprofile* profil() {
  return static_cast<const Team_Suchprofile*>(Team_Zeiger(TEAM_SUCHPROFILE, lauf.team, nullptr, WERT_LESEN));
}

// The shown row of a player of a club, -1 when he is not on the page.
int zeile_von(int spnr, int team) {
  const std::vector<Suche_Zeile>& z = Spieler_Suche_Angezeigt();
  for (int k = 0; k < SUCHE_ZEILEN; ++k) {
    const std::size_t i = static_cast<std::size_t>(Spieler_Suche_Erste_Zeile() + k);
    if (i < z.size() && z[i].spnr == spnr && z[i].team == team) return k;
  }
  return -1;
}

bool angezeigt(int spnr) {
  for (const Suche_Zeile& z : Spieler_Suche_Angezeigt())
    if (z.spnr == spnr) return true;
  return false;
}

int rang(int spnr) { return 3 - Spieler_Art(spnr); }

bool weiter() {
  const Team_Suchprofile* p = lauf.team >= 0 ? profil() : nullptr;
  switch (lauf.schritt) {
    case 0: {  // the manager does line-up and transfers himself; a market player on trial, released
      if (!am_zug()) break;
      lauf.team = Menue_Screen.manager;
      const Assis_Stab st = Assis_Assistenten(lauf.team);
      for (int slot = 0; slot < ASSI_PLAETZE; ++slot) {
        if (!Assis_Stab_Eingestellt(st, slot)) continue;
        ++lauf.assistenten;
        Assis_Stab_Haken_Setzen(st, slot, ASSI_TRANSFERS, false);
        Assis_Stab_Haken_Setzen(st, slot, ASSI_AUFSTELLUNG, false);
      }
      const int markt = Team_Transfermarkt();
      std::vector<int32_t> frei(MAX_TRANSFERMARKTSPIELER);
      const int n = Teamspieler_Ins_Array(markt, frei.data(), static_cast<int>(frei.size()), 0);
      // He must stay in the zone the handle leaves later (its top row down
      // to the middle at least, its left column to the middle at most), or
      // the list rightly leaves him out, whatever the market holds.
      for (int i = 0; i < n && lauf.probe < 0; ++i) {
        const int spnr = frei[static_cast<std::size_t>(i)];
        const int pos = Spieler_Wert(SP_LIEBLINGSPOS, spnr, 0, WERT_LESEN);
        if (Spieler_Art(spnr) != 0 && pos / 17 <= 11 && pos % 17 >= 10) lauf.probe = spnr;
      }
      if (lauf.probe < 0 || !Teamspieler_Kommt_Oder_Geht(lauf.probe, lauf.team, 1, -1, 0, 0, markt, false))
        return false;
      Teamspieler_Wert(TEAMSP_VON_TEAM, lauf.team, lauf.probe, markt, WERT_SCHREIBEN);
      Teamspieler_Wert(TEAMSP_FLAGS, lauf.team, lauf.probe,
                       static_cast<int32_t>(TEAMSP_FLAG_PROBESPIELER | TEAMSP_FLAG_ZUM_VERKAUF), WERT_BITS_SETZEN);
      // The first search position alone searches.
      if (auto* profile = static_cast<Team_Suchprofile*>(Team_Zeiger(TEAM_SUCHPROFILE, lauf.team, nullptr, WERT_LESEN)))
        for (int s = 1; s < SUCHE_POSITIONEN; ++s) profile->aktiv[s] = 0;
      klicken(40, 460);
      lauf.schritt = 1;
      break;
    }
    case 1:  // the squad strip's search button
      if (!Spieler_Einsetzen_Offen()) return warten_auf(false);
      klicken(603 + 17, 274 + 17);
      lauf.schritt = 2;
      break;
    case 2:  // the first search position on, over the whole pitch, any age and strength
      if (!Spieler_Suche_Screen_Offen() || p == nullptr) return warten_auf(false);
      if (p->aktiv[0] == 0) mitte(SUCHE_ICON_AKTIV);
      lauf.schritt = 3;
      break;
    case 3:
      if (p->aktiv[0] == 0) return warten_auf(false);
      if (p->torwart[0]) mitte(SUCHE_ICON_TOR);
      an_stelle(SUCHE_ICON_FELD, 1, 1);
      an_stelle(SUCHE_ICON_FELD, -2, -2);
      an_stelle(SUCHE_ICON_ALTER, 11, 0);
      an_stelle(SUCHE_ICON_ALTER, 11, -1);
      an_stelle(SUCHE_ICON_STAERKE, 11, 0);
      an_stelle(SUCHE_ICON_STAERKE, 11, -1);
      lauf.schritt = 4;
      break;
    case 4: {  // the quick sort by age ("Alter", entry 15); the salary column (entry 26)
      if (p->alter_min[0] != 16 || p->staerke_min[0] != 1) return warten_auf(false);
      lauf.portraets = 0;
      for (int n : SUCHE_ICON_ASSI) lauf.portraets += Menue_Screen_Icon_Ist_Vorhanden(n) != 0;
      menue_waehlen(Menue_Screen_Icon_Aus_Nummer(SUCHE_ICON_SCHNELL), 15);
      menue_waehlen(Menue_Screen_Icon_Aus_Nummer(SUCHE_ICON_ANZEIGE), 26);
      lauf.schritt = 5;
      break;
    }
    case 5: {
      if (skript::offen() > 0) break;
      lauf.schnell_an = Manager_Icon_Button_Lesen(lauf.team, SUCHE_ICON_SCHNELL) != 0;
      lauf.gehalt_spalte = (Spieler_Einsetzen_Anzeige(lauf.team, SUCHE_ICON_ANZEIGE) & (1u << 26)) != 0;
      const std::vector<Suche_Zeile>& z = Spieler_Suche_Angezeigt();
      if (z.empty()) return false;
      for (std::size_t i = 0; i < z.size(); ++i) {
        const int alter = Spieler_Alter(z[i].spnr);
        lauf.farbe_aus_alter = lauf.farbe_aus_alter && z[i].farbe == std::clamp((35 - alter) * 100 / 15, 0, 100);
        if (i > 0 && rang(z[i - 1].spnr) == rang(z[i].spnr))
          lauf.nach_alter = lauf.nach_alter && z[i - 1].farbe >= z[i].farbe;
      }
      skript::maus_bewegen(590, 430);
      bild("suche_liste_alter.png");
      // The page's last row centred through its menu.
      lauf.zentriert = z[static_cast<std::size_t>(Spieler_Suche_Erste_Zeile() + SUCHE_ZEILEN - 1)].spnr;
      menue_waehlen(Menue_Screen_Icon_Aus_Nummer(SUCHE_ICON_ZEILE + SUCHE_ZEILEN - 1), KONTEXT_ZENTRIEREN);
      lauf.schritt = 51;
      break;
    }
    case 51:
      if (Spieler_Suche_Erste_Zeile() == 0) return warten_auf(false);
      if (skript::offen() > 0) break;
      lauf.zentrum_zeile = zeile_von(lauf.zentriert, Team_Transfermarkt());
      mitte(SUCHE_ICON_FARBSORT);
      lauf.schritt = 6;
      break;
    case 6: {  // back to the chosen properties; the zone's left top handle to the pitch's middle
      if (Manager_Icon_Button_Lesen(lauf.team, SUCHE_ICON_SCHNELL) != 0) return warten_auf(false);
      lauf.schnell_aus = true;
      for (const Suche_Zeile& z : Spieler_Suche_Angezeigt()) {
        const int kraft = Spieler_Wert(SP_KRAFT, z.spnr, 0, WERT_LESEN);
        lauf.farbe_aus_kraft = lauf.farbe_aus_kraft && z.farbe == std::clamp((kraft - 750) * 100 / 249, 0, 100);
      }
      for (int s = 0; s < SUCHE_POSITIONEN; ++s)
        for (int e = 0; e < 4; ++e)
          lauf.ecken += Menue_Screen_Icon_Ist_Vorhanden(SUCHE_ICON_ECKE + e + SUCHE_ICON_SLOT_ABSTAND * s) != 0;
      const Menue_Icon* h = Menue_Screen_Icon_Aus_Nummer(SUCHE_ICON_ECKE);
      const Menue_Icon* f = Menue_Screen_Icon_Aus_Nummer(SUCHE_ICON_FELD);
      if (h == nullptr || f == nullptr) return false;
      testhilfe::menue_ziehen(h->x + 2, h->y + 2, f->x + f->breite / 2, f->y + f->hoehe / 2);
      lauf.schritt = 7;
      break;
    }
    case 7: {
      const int z1 = p->zone_von[0] / 17, s1 = p->zone_von[0] % 17, z2 = p->zone_bis[0] / 17, s2 = p->zone_bis[0] % 17;
      if (std::max(z1, z2) == 26) return warten_auf(false);
      // Let go, the handle has put the list in step with the zone: every
      // player listed has his favourite place in it.
      bool im_raum = !Spieler_Suche_Angezeigt().empty();
      for (const Suche_Zeile& z : Spieler_Suche_Angezeigt()) {
        const int pos = Spieler_Wert(SP_LIEBLINGSPOS, z.spnr, 0, WERT_LESEN);
        im_raum = im_raum && pos / 17 >= std::min(z1, z2) && pos / 17 <= std::max(z1, z2) &&
                  pos % 17 >= std::min(s1, s2) && pos % 17 <= std::max(s1, s2);
      }
      if (skript::offen() > 0 || !im_raum) return warten_auf(false);
      lauf.oben = std::max(z1, z2), lauf.unten = std::min(z1, z2);
      lauf.links = std::min(s1, s2), lauf.rechts = std::max(s1, s2);
      // The handle stands on the zone's new corner.
      const Menue_Icon* h = Menue_Screen_Icon_Aus_Nummer(SUCHE_ICON_ECKE);
      const Menue_Icon* f = Menue_Screen_Icon_Aus_Nummer(SUCHE_ICON_FELD);
      lauf.ecke_am_ort = h && f && std::abs(h->x + 2 - (f->x + lauf.links * 3)) <= 1 &&
                         std::abs(h->y + 2 - (f->y + (26 - lauf.oben) * 3)) <= 1;
      skript::maus_bewegen(590, 430);
      bild("suche_liste_ecke.png");
      // The first row's player watched through his menu.
      Menue_Icon* r = Menue_Screen_Icon_Aus_Nummer(SUCHE_ICON_ZEILE);
      if (Spieler_Suche_Angezeigt().empty() || r == nullptr) return false;
      lauf.beobachtet = Spieler_Suche_Angezeigt()[static_cast<std::size_t>(Spieler_Suche_Erste_Zeile())].spnr;
      menue_waehlen(r, KONTEXT_BEOBACHTEN);
      lauf.schritt = 8;
      break;
    }
    case 8:  // "nur beobachtete"
      if (!Team_Spieler_Wird_Beobachtet(lauf.team, lauf.beobachtet)) return warten_auf(false);
      mitte(SUCHE_ICON_BEOBACHTET);
      lauf.schritt = 9;
      break;
    case 9: {  // his row's menu stops watching him
      if (!Manager_Icon_Button_Lesen(lauf.team, SUCHE_ICON_BEOBACHTET)) return warten_auf(false);
      lauf.beobachtet_gezeigt = angezeigt(lauf.beobachtet);
      const int k = zeile_von(lauf.beobachtet, Team_Transfermarkt());
      if (k < 0) return false;
      menue_waehlen(Menue_Screen_Icon_Aus_Nummer(SUCHE_ICON_ZEILE + k), KONTEXT_BEOBACHTEN);
      lauf.schritt = 10;
      break;
    }
    case 10:  // the list without him; "nur eigene Spieler" on
      if (Team_Spieler_Wird_Beobachtet(lauf.team, lauf.beobachtet)) return warten_auf(false);
      if (skript::offen() > 0) break;
      lauf.nach_menue_weg = !angezeigt(lauf.beobachtet);
      mitte(SUCHE_ICON_BEOBACHTET);
      mitte(SUCHE_ICON_NUR_EIGENE);
      lauf.schritt = 11;
      break;
    case 11: {  // the trial player's row dragged onto the second search position
      if (!Manager_Icon_Button_Lesen(lauf.team, SUCHE_ICON_NUR_EIGENE)) return warten_auf(false);
      const int k = zeile_von(lauf.probe, lauf.team);
      lauf.probe_gezeigt = k >= 0;
      const Menue_Icon* r = k >= 0 ? Menue_Screen_Icon_Aus_Nummer(SUCHE_ICON_ZEILE + k) : nullptr;
      const Menue_Icon* f = Menue_Screen_Icon_Aus_Nummer(SUCHE_ICON_FELD + SUCHE_ICON_SLOT_ABSTAND);
      if (r == nullptr || f == nullptr) return false;
      testhilfe::menue_ziehen(r->x + 30, r->y + r->hoehe / 2, f->x + f->breite / 2, f->y + f->hoehe / 2);
      lauf.schritt = 12;
      break;
    }
    case 12:  // the whole pitch again and the clubs of every league: more players than the list holds
      if (Teamspieler_Ist_Im_Team(lauf.team, lauf.probe) >= 0) return warten_auf(false);
      lauf.probe_zurueck = true;
      an_stelle(SUCHE_ICON_FELD, 1, 1);
      an_stelle(SUCHE_ICON_FELD, -2, -2);
      mitte(SUCHE_ICON_LIGA);
      lauf.schritt = 13;
      break;
    case 13: {  // its last page
      if (!Manager_Icon_Button_Lesen(lauf.team, SUCHE_ICON_LIGA)) return warten_auf(false);
      lauf.gefunden = -1;
      Spieler_Suche_Liste(lauf.team, 0, &lauf.gefunden);
      lauf.gezeigt = static_cast<int>(Spieler_Suche_Angezeigt().size());
      for (int k = 0; k < SUCHE_MAX_ZEILEN / SUCHE_ZEILEN + 1; ++k) mitte(SUCHE_ICON_RUNTER);
      lauf.schritt = 14;
      break;
    }
    case 14: {  // the row after the last player says that the list is full
      if (skript::offen() > 0) break;
      const int k = SUCHE_MAX_ZEILEN - 1 - Spieler_Suche_Erste_Zeile();
      const Menue_Icon* r = k >= 0 && k < SUCHE_ZEILEN ? Menue_Screen_Icon_Aus_Nummer(SUCHE_ICON_ZEILE + k) : nullptr;
      lauf.voll_zeile = r && r->info ? r->info : "";
      skript::maus_bewegen(590, 430);
      bild("suche_liste_voll.png");
      lauf.schritt = 15;
      return false;
    }
    default: return false;
  }
  return true;
}

TEST(SucheListeProgramm, TheSearchListSortsShowsAndFollowsThePlayerMenuAndItsHandles) {
  lauf = Lauf{};
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("suche_liste", &weiter, 60000);
  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  ASSERT_EQ(lauf.schritt, 15) << ergebnis.log;
  // The club's assistants above the list, four at most.
  EXPECT_GT(lauf.assistenten, 0);
  EXPECT_EQ(lauf.portraets, std::min(lauf.assistenten, 4));
  // Quick sort by age: the colour value is the age's, the youngest of each
  // class first; the salary column chosen; the colour-sort button goes back
  // to "Kraft".
  EXPECT_TRUE(lauf.schnell_an);
  EXPECT_TRUE(lauf.farbe_aus_alter);
  EXPECT_TRUE(lauf.nach_alter);
  EXPECT_TRUE(lauf.gehalt_spalte);
  // "Spielerkopf zentrieren" put the page's last player in its middle.
  EXPECT_EQ(lauf.zentrum_zeile, SUCHE_ZEILEN / 2);
  EXPECT_TRUE(lauf.schnell_aus);
  EXPECT_TRUE(lauf.farbe_aus_kraft);
  // Four handles on each of the four zones; the left top one moved the top
  // row and the left column to the middle, the other edges stay.
  EXPECT_EQ(lauf.ecken, 16);
  EXPECT_GE(lauf.oben, 11);
  EXPECT_LE(lauf.oben, 15);
  EXPECT_GE(lauf.links, 6);
  EXPECT_LE(lauf.links, 10);
  EXPECT_EQ(lauf.unten, 0);
  EXPECT_EQ(lauf.rechts, 16);
  EXPECT_TRUE(lauf.ecke_am_ort);
  // The watched player, listed by "nur beobachtete", leaves the list when
  // the menu stops watching him.
  EXPECT_TRUE(lauf.beobachtet_gezeigt);
  EXPECT_TRUE(lauf.nach_menue_weg);
  // The released trial player dropped on a search position went back.
  EXPECT_TRUE(lauf.probe_gezeigt);
  EXPECT_TRUE(lauf.probe_zurueck);
  // More players than the list holds: 199 of them and the row that says so.
  EXPECT_GT(lauf.gefunden, SUCHE_MAX_ZEILEN);
  EXPECT_EQ(lauf.gezeigt, SUCHE_MAX_ZEILEN - 1);
  EXPECT_EQ(lauf.voll_zeile, "Der Anzeigebereich ist voll.");
  EXPECT_EQ(ergebnis.bilder.size(), 3u);
}

}  // namespace
