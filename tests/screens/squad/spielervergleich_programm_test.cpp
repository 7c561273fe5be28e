// The player comparison in the whole program, as a manager reaches it: some
// match days of his league pass, then the team tab and the squad strip's
// first button. The list ranks the league's scorers by their goals, the most
// first (spielervergleich.png); the "Sturm" button then keeps the forwards
// alone, and the down arrow shows the next places when there are more. The
// new game handed the trophy buttons the manager's league before the screen
// ever opened; a right click on a row's club brings the club menu with that
// club ticked. Nothing of the line-up page it replaced stays on the screen;
// the squad strip's line-up button then puts the line-up page back in its
// place, and nothing of the comparison stays (spielervergleich_verlassen.png).
#include "screens/squad/spielervergleich.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/bitmap.h"
#include "host/skript.h"
#include "menu/menue.h"
#include "menu/menue_kontextmenue.h"
#include "records/manager.h"
#include "records/spieler.h"
#include "league/spieler_statistik.h"
#include "records/team.h"
#include "records/wert_zugriff.h"
#include "records/wettbewerb.h"
#include "screens/squad/spieler_einsetzen.h"
#include "support/liga_weg.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;
using testhilfe::bild;
using testhilfe::klicken;

struct Lauf {
  testhilfe::Ligaweg weg;
  int schritt = 0, warten = 0;
  bool offen = false;
  int kriterium = -1;
  std::vector<Vergleich_Zeile> tore, stuermer;
  bool nur_stuermer = true;
  int erste_danach = -1;
  uint16_t pokale[VERGLEICH_POKALE] = {};
  int32_t liga = -1;
  int zeilen_team = -1, markiert = -1;
  std::string titel;
  bool knauf_da = false, neu_gebaut = false, liste_gehalten = false;
  int bis_gehalten = -1;
  int minuten_max = -1, minuten_bis = -1, minuten_von = -1, minuten_bis_danach = -1;
  std::vector<Vergleich_Zeile> haelfte;
  int fleck = -1, fleck_soll = -2;  // the first row's kit patch as drawn, and its club's main colour
  std::vector<int> geblieben;       // icons of the page left that are still there under the next one
};
Lauf lauf;

bool gleich(const std::vector<Vergleich_Zeile>& a, const std::vector<Vergleich_Zeile>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].spieler != b[i].spieler || a[i].team != b[i].team || a[i].werte[0] != b[i].werte[0]) return false;
  return true;
}

void mitte(int nummer) {
  const Menue_Icon* i = Menue_Screen_Icon_Aus_Nummer(nummer);
  if (i) klicken(i->x + i->breite / 2, i->y + i->hoehe / 2);
}

bool weiter() {
  switch (lauf.schritt) {
    case 0:  // some match days of the league pass; then the team tab
      if (!testhilfe::spieltage_abwarten(lauf.weg, 3)) break;
      for (int k = 0; k < VERGLEICH_POKALE; ++k)
        lauf.pokale[k] = Manager_Icon_Word_Data_Lesen(lauf.weg.team, VERGLEICH_ICON_POKAL + k);
      lauf.liga = Wettbewerb_Get_Haupt_Id(Wettbewerb_Von_Team(lauf.weg.team, true));
      klicken(40, 460);
      lauf.schritt = 1;
      break;
    case 1:  // the squad strip's comparison button
      if (!Spieler_Einsetzen_Offen()) break;
      klicken(603 + 17, 310 + 17);
      lauf.schritt = 2;
      break;
    case 2:
      if (!Spieler_Spielervergleich_Offen()) {
        if (++lauf.warten < 3000) break;
        return false;
      }
      lauf.offen = true;
      // Nothing of the line-up page it replaced stays, its lists' scroll bars
      // at the page's right edge included.
      for (int n :
           {EINSETZEN_ICON_BALKEN, EINSETZEN_ICON_KNAUF, EINSETZEN_ICON_BALKEN_RECHTS, EINSETZEN_ICON_KNAUF_RECHTS})
        if (Menue_Screen_Icon_Ist_Vorhanden(n)) lauf.geblieben.push_back(n);
      lauf.kriterium = Manager_Icon_Word_Data_Lesen(lauf.weg.team, VERGLEICH_ICON_KRITERIUM);
      lauf.tore = Spieler_Spielervergleich_Angezeigt();
      if (const Bitmap* b = Menue_Screen.bitmap[VERGLEICH_ICON_LISTE]; b && !lauf.tore.empty()) {
        const uint8_t* k = Team_Farben(lauf.tore[0].team);
        lauf.fleck = reinterpret_cast<const uint16_t*>(b->pixel)[(4 + 2) * b->breite + 149];
        if (k) lauf.fleck_soll = Grafik_Farbe_256(k[0], k[1], k[2]);
      }
      skript::maus_bewegen(620, 430);
      bild("spielervergleich.png");
      mitte(VERGLEICH_ICON_TORHUETER + 3);
      lauf.schritt = 3;
      break;
    case 3:  // the forwards alone
      if (!Manager_Icon_Button_Lesen(lauf.weg.team, VERGLEICH_ICON_TORHUETER + 3)) break;
      lauf.stuermer = Spieler_Spielervergleich_Angezeigt();
      for (const Vergleich_Zeile& z : lauf.stuermer)
        lauf.nur_stuermer = lauf.nur_stuermer && Spieler_Wert(SP_ART, z.spieler, 0, WERT_LESEN) == 3;
      // Back to every group, and the next places.
      mitte(VERGLEICH_ICON_ALLE);
      mitte(VERGLEICH_ICON_RUNTER);
      skript::aufruf([] { lauf.erste_danach = Spieler_Spielervergleich_Erste_Zeile(); });
      lauf.schritt = 4;
      break;
    case 4: {  // the mouse on the club of the first row shown
      if (lauf.erste_danach < 0) return true;
      const Menue_Icon* liste = Menue_Screen_Icon_Aus_Nummer(VERGLEICH_ICON_LISTE);
      if (liste == nullptr) return false;
      skript::maus_bewegen(liste->x + 160, liste->y + 8);
      lauf.schritt = 5;
      break;
    }
    case 5: {
      Menue_Icon* liste = Menue_Screen_Icon_Aus_Nummer(VERGLEICH_ICON_LISTE);
      Menue_Kontextmenue* m = liste->kontext ? liste->kontext(liste) : nullptr;
      if (m == nullptr) return ++lauf.warten < 3000;
      lauf.zeilen_team =
          Spieler_Spielervergleich_Angezeigt()[static_cast<std::size_t>(Spieler_Spielervergleich_Erste_Zeile())].team;
      lauf.titel = m->titel ? m->titel : "";
      for (int e = 0; e < KONTEXT_EINTRAEGE; ++e)
        if (m->text[e] && (m->status[e] & EINTRAG_MARKIERT)) lauf.markiert = m->wert[e];
      // The minutes' upper knob dragged down to the slider's middle.
      skript::maus_bewegen(620, 430);
      lauf.minuten_max = Manager_Icon_Word_Data_Lesen(lauf.weg.team, VERGLEICH_ICON_MINUTE_BIS);
      const Menue_Icon* k = Menue_Screen_Icon_Aus_Nummer(VERGLEICH_ICON_MINUTE_BIS);
      const Menue_Icon* r = Menue_Screen_Icon_Aus_Nummer(VERGLEICH_ICON_MINUTEN);
      if (k == nullptr || r == nullptr) return false;
      lauf.knauf_da = Menue_Screen.auf_schirm[VERGLEICH_ICON_MINUTE_BIS] != 0;
      // Pressed, moved and held: the value follows the knob at once, the
      // list waits for the button to be let go.
      const int x = k->x + k->breite / 2, y1 = k->y + k->hoehe / 2, y2 = r->y + r->hoehe / 2;
      skript::maus_bewegen(x, y1);
      skript::warten(40);
      skript::maustaste(1, true);
      for (int s = 0; s < 40; ++s) skript::warten(10);
      for (int s = 1; s <= 6; ++s) {
        skript::maus_bewegen(x, y1 + (y2 - y1) * s / 6);
        skript::warten(20);
      }
      skript::warten(40);
      skript::aufruf([] {
        lauf.bis_gehalten = Manager_Icon_Word_Data_Lesen(lauf.weg.team, VERGLEICH_ICON_MINUTE_BIS);
        lauf.liste_gehalten = gleich(Spieler_Spielervergleich_Angezeigt(), lauf.tore);
      });
      skript::maustaste(1, false);
      skript::warten(40);
      lauf.schritt = 6;
      break;
    }
    case 6: {  // let go: the list counts the first half alone
      const int bis = Manager_Icon_Word_Data_Lesen(lauf.weg.team, VERGLEICH_ICON_MINUTE_BIS);
      if (bis == lauf.minuten_max) return ++lauf.warten < 3000;
      lauf.minuten_bis = bis;
      lauf.haelfte = Spieler_Spielervergleich_Angezeigt();
      int n = 0;
      lauf.neu_gebaut = gleich(lauf.haelfte,
                               Spieler_Spielervergleich_Sammeln(Spieler_Spielervergleich_Filter(lauf.weg.team), &n));
      bild("kader_vergleich_regler.png");
      // The lower knob dragged above the upper one stops below it.
      const Menue_Icon* k = Menue_Screen_Icon_Aus_Nummer(VERGLEICH_ICON_MINUTE_VON);
      const Menue_Icon* r = Menue_Screen_Icon_Aus_Nummer(VERGLEICH_ICON_MINUTEN);
      testhilfe::menue_ziehen(k->x + k->breite / 2, k->y + k->hoehe / 2, k->x + k->breite / 2, r->y + 2);
      lauf.schritt = 7;
      break;
    }
    case 7: {
      const int von = Manager_Icon_Word_Data_Lesen(lauf.weg.team, VERGLEICH_ICON_MINUTE_VON);
      if (von <= 1) return ++lauf.warten < 3000;
      lauf.minuten_von = von;
      lauf.minuten_bis_danach = Manager_Icon_Word_Data_Lesen(lauf.weg.team, VERGLEICH_ICON_MINUTE_BIS);
      klicken(603 + 17, 202 + 17);  // the squad strip's line-up button
      lauf.schritt = 8;
      break;
    }
    case 8:  // the line-up page in its place: nothing of the comparison stays
      if (!Spieler_Einsetzen_Offen()) return ++lauf.warten < 3000;
      for (int n : {VERGLEICH_ICON_PANEL, VERGLEICH_ICON_KOPF, VERGLEICH_ICON_LISTE, VERGLEICH_ICON_HOCH,
                    VERGLEICH_ICON_RUNTER, VERGLEICH_ICON_MINUTEN})
        if (Menue_Screen_Icon_Ist_Vorhanden(n)) lauf.geblieben.push_back(n);
      skript::maus_bewegen(5, 300);
      bild("spielervergleich_verlassen.png");
      lauf.schritt = 9;
      return false;
    default: return false;
  }
  return true;
}

TEST(SpielervergleichProgramm, TheComparisonRanksTheLeaguesScorersAndFiltersTheForwards) {
  lauf = Lauf{};
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("spielervergleich", &weiter, 400000);
  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  ASSERT_TRUE(lauf.offen) << ergebnis.log;
  ASSERT_EQ(lauf.schritt, 9) << ergebnis.log;
  // A first opening sorts by the goals.
  EXPECT_EQ(lauf.kriterium, 14);
  ASSERT_FALSE(lauf.tore.empty());
  for (std::size_t i = 0; i < lauf.tore.size(); ++i) {
    EXPECT_GT(lauf.tore[i].werte[0], 0);
    if (i > 0) {
      EXPECT_GE(lauf.tore[i - 1].werte[0], lauf.tore[i].werte[0]);
      if (lauf.tore[i - 1].werte[0] == lauf.tore[i].werte[0]) {
        EXPECT_LT(lauf.tore[i - 1].spieler, lauf.tore[i].spieler);
      }
    }
  }
  // Each row's club stands beside a patch of its kit's main colour.
  EXPECT_EQ(lauf.fleck, lauf.fleck_soll);
  EXPECT_LE(lauf.stuermer.size(), lauf.tore.size());
  EXPECT_TRUE(lauf.nur_stuermer);
  // The down arrow moves on by a page only where there is one.
  EXPECT_EQ(lauf.erste_danach, lauf.tore.size() > VERGLEICH_SICHTBAR ? VERGLEICH_SICHTBAR : 0);
  EXPECT_EQ(ergebnis.bilder.size(), 3u);
  EXPECT_TRUE(lauf.geblieben.empty()) << "first icon left: " << (lauf.geblieben.empty() ? 0 : lauf.geblieben[0]);
  // The new game's trophy buttons: the league first, the others filled.
  EXPECT_EQ(lauf.pokale[0], lauf.liga);
  int gefuellt = 0;
  for (uint16_t p : lauf.pokale) gefuellt += Wettbewerb_Zeiger(p) != nullptr;
  EXPECT_EQ(gefuellt, VERGLEICH_POKALE);
  // The club menu of a row's club.
  EXPECT_EQ(lauf.titel, "Teaminformationen:");
  EXPECT_GE(lauf.zeilen_team, 0);
  EXPECT_EQ(lauf.markiert, lauf.zeilen_team);
  // The minute slider's knobs are dragged: the upper one to the middle
  // counts about the first half, and the list was built anew on letting go
  // (no more goals than over the whole match for anyone).
  ASSERT_TRUE(lauf.knauf_da);
  EXPECT_EQ(lauf.minuten_max, 90);
  EXPECT_GE(lauf.minuten_bis, 40);
  EXPECT_LE(lauf.minuten_bis, 50);
  EXPECT_EQ(lauf.bis_gehalten, lauf.minuten_bis);
  EXPECT_TRUE(lauf.liste_gehalten);
  EXPECT_TRUE(lauf.neu_gebaut);
  int vorher = 0, nachher = 0;
  for (const Vergleich_Zeile& z : lauf.tore) vorher += z.werte[0];
  for (const Vergleich_Zeile& z : lauf.haelfte) nachher += z.werte[0];
  EXPECT_LE(nachher, vorher);
  // The lower knob pushed past the upper one stops at it; the upper stays.
  EXPECT_EQ(lauf.minuten_bis_danach, lauf.minuten_bis);
  EXPECT_GT(lauf.minuten_von, 1);
  EXPECT_LE(lauf.minuten_von, lauf.minuten_bis);
}

}  // namespace
