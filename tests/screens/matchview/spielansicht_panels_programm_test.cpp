// The panels of the match view as the manager meets them: the name bar with
// clock, score and attendance over his watched match, the menu column whose
// tactics button opens the tactics panel, a choice in it that the match takes
// up, the live table and the steering panel, the view panel's buttons that
// show the next match and bring his own back, and, with the options that ask
// for set-piece takers switched on, the taker window that stops the match at
// a set piece of his own side and lets him pick the taker.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "graphics/bitmap.h"
#include "host/skript.h"
#include "match/spielfeld.h"
#include "match/spielfeld_daten.h"
#include "match/spielfeld_szene.h"
#include "match/spielansicht.h"
#include "match/spielfeld_masse.h"
#include "screens/matchview/spielszene_akteure.h"
#include "screens/matchview/spielszene.h"
#include "screens/matchview/spielszene_panels.h"
#include "match/spielszene_ressourcen.h"
#include "screens/matchview/spielszene_tabelle.h"
#include "screens/matchview/standard_fenster.h"
#include "menu/menue.h"
#include "records/team.h"
#include "records/wert_zugriff.h"
#include "records/kalender.h"
#include "records/spiele.h"
#include "match/spieltag.h"
#include "records/wettbewerb.h"
#include "setup/zeit.h"
#include "support/programm.h"

namespace {

struct Lauf {
  int schritt = 0;
  int32_t letzter_tag = -1;
  int blicke = 0;  // looks while the view showed the match
  int warten = 0;  // looks since the last click
  bool taktik_offen = false;
  int wahl_vorher = -1, wahl_nachher = -1;
  int flags_nachher = -1;
  bool fenster = false;          // the taker window was seen
  bool fremd_geoeffnet = false;  // it opened for the other side
  bool pause_offen = false;      // the match stood while it was open
  int zeilen = 0;                // rows listed
  int art = -1, seite = -1;
  int32_t gewaehlt = -1;         // the player number clicked
  int32_t schuetze_danach = -2;  // the taker field after the click
  bool geschlossen = false;      // the window closed and the match went on
  // The window's title (the club is named as long as a name may be): its
  // rightmost pixel and the title bar's right end.
  int titel_rechts = -1, leiste_rechts = -1;
  // The live table and the steering panel.
  int phase = 0;
  int markiert = -1;
  bool statistik_zeile = false;
  int beschriftung = 0;
  bool tabelle_gesehen = false;
  int32_t titel_bild = -1, grafik = -1;
  bool steuer_panel = false;
  int32_t steuerung_aktiv = 0;
  bool steuerbar = false;     // the controlled player is one of the manager's
  bool viertel_frei = false;  // both panels fit side by side in a left quarter view
  std::string meldung;
  // The view panel: the next match, then his own again.
  int32_t eigenes = -1, naechstes = -1, zurueck = -1;
};
Lauf lauf;

void runde_beenden() {
  lauf.letzter_tag = Kalender_Get_Tag();
  testhilfe::klicken(580, 460);
}

Spielfeld* gezeigt() {
  if (!Spielszene_Geladen() || !Spielfeld_Echtzeit()) return nullptr;
  Spielfeld* s = Spielansichten[0].Spielfeld;
  return s != nullptr && Spielansichten[0].Sichtbar ? s : nullptr;
}

void menue_knopf(int n) { testhilfe::klicken(MENUE_SPALTE_X + MENUE_KNOPF_BREITE / 2, Menue_Knopf_Y[n] + 14); }

// Watches the taker window whenever it is open, takes its picture and picks
// the first player listed; notes how the match goes on once it closed.
void taker_fenster_ansehen(Spielfeld* s) {
  const Spielansicht& a = Spielansichten[0];
  if (!a.Standard_Wahl) {
    if (lauf.gewaehlt >= 0 && !lauf.geschlossen) {
      lauf.geschlossen = true;
      lauf.schuetze_danach = s->schuetzen[lauf.seite][lauf.art == STANDARD_ART_ELFMETER    ? SCHUETZE_ELFMETER
                                                      : lauf.art == STANDARD_ART_FREISTOSS ? SCHUETZE_FREISTOSS
                                                                                           : SCHUETZE_ECKE];
      lauf.pause_offen = lauf.pause_offen && !Spielfeld_Modul.werte.Pause;
    }
    return;
  }
  if (s->standard_seite != a.Eigene_Seite) lauf.fremd_geoeffnet = true;
  if (lauf.fenster) return;
  lauf.fenster = true;
  lauf.pause_offen = Spielfeld_Modul.werte.Pause != 0;
  lauf.art = Standard_Art(s);
  lauf.seite = a.Eigene_Seite;
  int liste[STANDARD_ZEILEN];
  lauf.zeilen = Standard_Liste(s, lauf.seite, liste);
  int x = 0, y = 0;
  Standard_Position(&x, &y);
  testhilfe::bild("spielansicht_schuetzen.png");
  {
    // The title (white, its base line 6 rows above the list) against the
    // right end of its bar (7 pixels right of the list's right edge).
    const std::vector<uint16_t> bild = host::skript::seite();
    const int breite = host::skript::seite_breite();
    const auto weiss = static_cast<uint16_t>(Grafik_Farbe(15, 15, 15));
    lauf.leiste_rechts = x + STANDARD_BREITE + 6;
    for (int py = std::max(0, y - 16); py < y - 2; ++py)
      for (int px = x + 50; px < std::min(breite, x + STANDARD_BREITE + 40); ++px)
        if (bild[static_cast<std::size_t>(py * breite + px)] == weiss)
          lauf.titel_rechts = std::max(lauf.titel_rechts, px);
  }
  // The first row: the keeper, unless he is not on the pitch.
  lauf.gewaehlt = lauf.zeilen > 0 ? s->spieler[liste[0]].nummer : -1;
  testhilfe::klicken(x + 40, y + 20);
}

bool weiter() {
  const bool neuer_zug = testhilfe::am_zug() && Kalender_Get_Tag() != lauf.letzter_tag;
  switch (lauf.schritt) {
    case 0:  // the club's match days; the club named as long as a name may be
      if (!neuer_zug) return true;
      Team_String(TEAM_NAME_FELD, Menue_Screen.manager, "Sportfreunde Wendelsteg", WERT_SCHREIBEN);
      Zeit_Set_Menue_Rueckkehr(RUECKKEHR_EIGENES_SPIEL);
      runde_beenden();
      lauf.schritt = 1;
      return true;
    case 1: {  // the watched match: the tactics panel through the menu column
      if (neuer_zug) {
        if (lauf.blicke > 0 && !Spieltag_Initialisiert()) return false;
        runde_beenden();
        return true;
      }
      Spielfeld* s = gezeigt();
      if (s == nullptr) return true;
      // Ask for the takers of every kind of set piece: the match options
      // bytes of the day (free kicks, penalties, corners).
      for (int i = 0; i < 3; ++i) Spielfeld_Modul.werte.optionen[i] = 1;
      ++lauf.blicke;
      ++lauf.warten;
      const Spielansicht& a = Spielansichten[0];
      if (a.Standard_Wahl || lauf.gewaehlt >= 0) taker_fenster_ansehen(s);
      // Another club's match in the view has no own side: only the way back
      // to his own is looked for then.
      if (a.Standard_Wahl || (a.Eigene_Seite < 0 && lauf.phase != 5) || lauf.blicke < 40 || lauf.warten < 20)
        return true;
      if (!lauf.taktik_offen) {
        if (a.Taktik_Offen) {
          lauf.taktik_offen = true;
          // The last choice of the second row: defend, go forward and back, attack.
          int x = 0, y = 0;
          Spielszene_Taktik_Position(0, &x, &y);
          lauf.wahl_vorher = s->taktik_wahl[a.Eigene_Seite][7];
          testhilfe::klicken(x + 2 + 3 * TAKTIK_WAHL_BREITE + 20, y + TAKTIK_WAHL_Y + 21 - 14 + 8);
        } else {
          menue_knopf(5);
        }
        lauf.warten = 0;
        return true;
      }
      if (lauf.wahl_nachher < 0) {
        lauf.wahl_nachher = s->taktik_wahl[a.Eigene_Seite][7];
        lauf.flags_nachher = s->taktik_flags[a.Eigene_Seite][0];
        testhilfe::bild("spielansicht_panels.png");
        lauf.warten = 0;
        return true;
      }
      if (a.Taktik_Offen) {
        menue_knopf(5);  // closed again, for a free look at the match
        lauf.warten = -200;
        return true;
      }
      if (lauf.phase < 7) {
        if (lauf.warten < 20) return true;
        lauf.warten = 0;
        switch (lauf.phase++) {
          case 0:  // the home side's names over the players; one of his men marked
            menue_knopf(3);
            // As the player's menu marks him ("Spieler markieren"): his
            // statistics line comes up in the view.
            lauf.markiert = a.Eigene_Seite * 16 + 6;
            s->spieler[lauf.markiert].markiert = 1;
            break;
          case 1:  // the live table through the menu column
            lauf.beschriftung = s->spieler_beschriftung;
            menue_knopf(0);
            break;
          case 2: {  // looked at, with the pointer on it; the steering panel's "run right"
            lauf.statistik_zeile = (a.Anzeige_Bits[lauf.markiert] & ANZEIGE_HERVORGEHOBEN) != 0;
            lauf.tabelle_gesehen = a.Tabelle_An != 0;
            // The competition's picture beside the title: the league's own, not
            // that of a round or of another competition.
            if (const Spiele_Spiel* satz = Spiele_Get_Spiel(s->spiel, true); satz != nullptr)
              lauf.grafik = Wettbewerb_Get_Grafik_Nummer(Wettbewerb_Get_Haupt_Id(satz->wettbewerb), nullptr);
            lauf.titel_bild = Spielszene_Tabelle_Titel_Bild(0, nullptr, nullptr);
            testhilfe::bild("spielansicht_tabelle.png");
            lauf.steuer_panel = a.Steuer_Panel_An != 0;
            int32_t x = 0, y = 0, w = 0, h = 0;
            Spielszene_Steuer_Panel_Rechteck(0, &x, &y, &w, &h);
            lauf.steuerbar = Spielansicht_Spieler_Im_Block(a.Eigene_Seite, s->gesteuerter_spieler);
            // In a left quarter view it ends before the view panel begins.
            int32_t px = 0, py = 0, pw = 0, ph = 0;
            Spielszene_Ansicht_Panel_Rechteck(0, &px, &py, &pw, &ph);
            lauf.viertel_frei = w > 0 && pw > 0 && 5 + w <= 303 - pw;
            testhilfe::klicken(x + 2 + 4 * 21 + 10, y + 14);
            break;
          }
          case 3:  // the table closed again; the next match into the view
            lauf.steuerung_aktiv = a.Steuerung_Aktiv;
            lauf.meldung = a.Meldung;
            menue_knopf(0);
            lauf.eigenes = a.Spiel_Id;
            break;
          case 4: testhilfe::klicken(607 - 144 + 2 + 28 + 13, 475 - 26 + 13); break;
          case 5:  // and his own match back
            lauf.naechstes = a.Spiel_Id;
            testhilfe::klicken(607 - 144 + 2 + 13, 475 - 26 + 13);
            break;
          default: lauf.zurueck = a.Spiel_Id; break;
        }
        return true;
      }
      // Then on until a set piece of his side has been dealt with, or the day ends.
      return !lauf.geschlossen;
    }
    default: return false;
  }
}

TEST(SpielansichtPanelsProgramm, TheManagerSetsTacticsAndPicksASetPieceTakerInTheView) {
  lauf = Lauf{};
  const testhilfe::Programmlauf l = testhilfe::schrittweise_laufen_lassen("spielansicht_panels", &weiter, 400000);
  ASSERT_EQ(l.ergebnis, 0) << l.log.substr(l.log.size() > 4000 ? l.log.size() - 4000 : 0);
  // No internal error text reached a page of the run.
  EXPECT_TRUE(l.fehlertexte.empty()) << l.fehlertexte.front();
  // No text on the way ran past its box (player labels leaving the view
  // excepted: the view's edge cuts them as it cuts the players).
  EXPECT_EQ(testhilfe::ueberlaeufe_zeilen(l), "");
  ASSERT_GT(lauf.blicke, 0) << "the view never showed the manager's match";
  EXPECT_TRUE(lauf.viertel_frei) << "the steering panel covers the view panel in a quarter view";
  ASSERT_TRUE(lauf.taktik_offen) << "the menu column's tactics button did not open the panel";
  // One click steps the choice on and tells the engine.
  EXPECT_EQ(lauf.wahl_nachher, (lauf.wahl_vorher + 1) % 3);
  EXPECT_EQ(lauf.flags_nachher, 0);

  // The live table opened from the menu column, the steering panel stood in
  // the view and took the press; a command for the manager's own man shows
  // as the view's message.
  EXPECT_EQ(lauf.beschriftung, -1);
  EXPECT_TRUE(lauf.statistik_zeile);
  EXPECT_TRUE(lauf.tabelle_gesehen);
  ASSERT_GE(lauf.grafik, 0) << "the shown match's competition has no picture";
  EXPECT_EQ(lauf.titel_bild, TABELLE_WETTBEWERB_BILD + lauf.grafik)
      << "the table's title shows no or another competition's picture";
  EXPECT_TRUE(lauf.steuer_panel);
  EXPECT_NE(lauf.steuerung_aktiv, 0);
  if (lauf.steuerbar) {
    EXPECT_EQ(lauf.meldung, "Lauf nach rechts!");
  }
  // The view panel's next match is another one, and his own comes back.
  ASSERT_GE(lauf.eigenes, 0);
  EXPECT_NE(lauf.naechstes, lauf.eigenes);
  EXPECT_GE(lauf.naechstes, 0);
  EXPECT_EQ(lauf.zurueck, lauf.eigenes);

  ASSERT_TRUE(lauf.fenster) << "no set piece of the manager's side opened the taker window";
  EXPECT_FALSE(lauf.fremd_geoeffnet);
  EXPECT_TRUE(lauf.pause_offen) << "the match did not stand while the window was open, or did not go on";
  EXPECT_GT(lauf.zeilen, 0);
  EXPECT_LE(lauf.zeilen, STANDARD_ZEILEN);
  EXPECT_TRUE(lauf.geschlossen);
  EXPECT_EQ(lauf.schuetze_danach, lauf.gewaehlt);
  // The title keeps inside its bar even for a club named as long as a name may be.
  ASSERT_GE(lauf.titel_rechts, 0) << "no title over the taker window";
  EXPECT_LT(lauf.titel_rechts, lauf.leiste_rechts - 2) << "the title runs out of its bar";
}

}  // namespace
