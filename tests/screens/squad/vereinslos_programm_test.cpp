// What the manager is told about his squad's moves, in the whole program.
// The line-up screen's row menu releases a player ("Vereinsbindung ändern:",
// "Freigabe erteilt"): the notice says that he may leave the club
// (freigabe_erteilt.png). A club-less player's screen names him club-less
// on its card, as the auction does (spieler_vereinslos.png); an offer from
// his contract page that pays what he asks brings him, and the manager reads
// of it in his mail and sees the scene of the signing; his help in the squad
// list then names him a player of the club, not one on loan from the market
// (spieler_gekauft_hilfe.png).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "economy/richter.h"
#include "graphics/font.h"
#include "graphics/text.h"
#include "host/cp1252.h"
#include "host/skript.h"
#include "menu/hilfe.h"
#include "menu/menue.h"
#include "menu/menue_check.h"
#include "menu/menue_kontextmenue.h"
#include "menu/menue_requester.h"
#include "records/kalender.h"
#include "records/news.h"
#include "records/spieler.h"
#include "records/team.h"
#include "records/teamspieler.h"
#include "screens/squad/spieler_einsetzen.h"
#include "screens/squad/spieler_kontext.h"
#include "screens/squad/spieler_screen.h"
#include "screens/squad/spieler_vertrag.h"
#include "setup/zeit.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;
using testhilfe::am_zug;
using testhilfe::klicken;

// The pointer out of the way, so that no button's help covers the picture.
void bild(const std::string& name) {
  skript::maus_bewegen(620, 20);
  skript::warten(20);
  testhilfe::bild(name);
}

// The entry `eintrag` of the submenu that entry `haupt_eintrag` of the menu
// opened by a right click at (mx, my) unrolls: the submenu stands beside its
// parent's row, a little higher, on the right unless the screen ends there.
void untermenue_eintrag_waehlen(const Menue_Kontextmenue& haupt, int haupt_eintrag, const Menue_Kontextmenue& unter,
                                int eintrag, int mx, int my) {
  Font* f = Font_Get(0);
  const auto breite = [f](const Menue_Kontextmenue& k) {
    int breit = k.titel && f ? Text_Breite(f, k.titel) : 0;
    bool bilder = false;
    for (int i = 0; i < KONTEXT_EINTRAEGE; ++i) {
      if (!k.text[i]) continue;
      bilder |= k.bild[i] != nullptr;
      if (f) breit = std::max(breit, static_cast<int>(Text_Breite(f, k.text[i])));
    }
    return breit + (bilder ? 18 : 0);
  };
  const auto zeile_y = [](const Menue_Kontextmenue& k, int gesucht, int* hoehe) {
    int y = k.titel ? 36 : 16, h = k.titel ? 32 : 13, zeile = -1;
    for (int i = 0; i < KONTEXT_EINTRAEGE; ++i) {
      if (!k.text[i]) continue;
      if (i == gesucht) zeile = y;
      const int mehr = (k.status[i] & EINTRAG_TRENNER) ? 8 : 0;
      y += 13 + mehr, h += 13 + mehr;
    }
    *hoehe = h;
    return zeile;
  };
  int h = 0;
  const int w = breite(haupt) + 45;
  const int zeile = zeile_y(haupt, haupt_eintrag, &h);
  int px = std::max(mx - 20, 0), py = std::max(my - 20, 0);
  if (px + w > 640) px = 640 - w;
  if (py + h > 480) py = 480 - h;
  // The parent's row pressed: its submenu opens at once.
  skript::maus_bewegen(px + w / 2, py + zeile - 4);
  skript::warten(60);
  skript::maustaste(1, true);
  skript::warten(10);
  skript::maustaste(1, false);
  skript::warten(200);

  int uh = 0;
  const int uw = breite(unter) + 30;
  const int uzeile = zeile_y(unter, eintrag, &uh);
  int ux = px + w, uy = py + zeile - 10 - 6;
  if (ux + uw > 640) ux = px - uw;
  ux = std::max(ux, 0), uy = std::max(uy, 0);
  if (uy + uh > 480) uy = 480 - uh;
  // Along the parent's row into the submenu, then down to the entry.
  skript::maus_bewegen(ux + uw / 2, py + zeile - 4);
  skript::warten(40);
  skript::maus_bewegen(ux + uw / 2, uy + uzeile - 4);
  skript::warten(60);
  skript::maustaste(1, true);
  skript::warten(10);
  skript::maustaste(1, false);
  skript::warten(300);
}

struct Freigabe {
  int schritt = 0, team = -1, spnr = -1, warten = 0;
  std::string meldung;  // the notice that came up
  bool freigegeben = false;
};
Freigabe freigabe;

bool freigabe_schritt() {
  switch (freigabe.schritt) {
    case 0:  // the team tab opens the line-up screen
      if (!am_zug()) break;
      freigabe.team = Menue_Screen.manager;
      klicken(40, 460);
      freigabe.schritt = 1;
      break;
    case 1: {  // the first row's menu, its club entries, the release
      if (!Spieler_Einsetzen_Offen()) break;
      const Menue_Icon* zeile = Menue_Screen_Icon_Aus_Nummer(EINSETZEN_ICON_ZEILE);
      Menue_Kontextmenue* m = zeile && zeile->frei_1 != 0xFFFF
                                  ? Spieler_Kontext_Menue_Fuer(zeile->frei_1, freigabe.team)
                                  : nullptr;
      if (m == nullptr || m->untermenue[KONTEXT_VEREIN] == nullptr) return ++freigabe.warten < 3000;
      freigabe.spnr = zeile->frei_1;
      const Menue_Kontextmenue haupt = *m;
      Menue_Kontextmenue* u = m->untermenue[KONTEXT_VEREIN](m, KONTEXT_VEREIN);
      if (u == nullptr) return false;
      const Menue_Kontextmenue unter = *u;
      const int x = zeile->x + 30, y = zeile->y + zeile->hoehe / 2;
      skript::aufruf([] { Menue_Requester_Skript_Bedienen(true); });
      testhilfe::rechts_klicken(x, y);
      untermenue_eintrag_waehlen(haupt, KONTEXT_VEREIN, unter, 2, x, y);
      freigabe.warten = 0;
      freigabe.schritt = 2;
      break;
    }
    case 2:  // the notice; its OK
      if (!Menue_Screen_Icon_Ist_Vorhanden(REQUESTER_PANEL) || *Menue_Requester_Frage() == '\0')
        return ++freigabe.warten < 3000;
      freigabe.meldung = Menue_Requester_Frage();
      freigabe.freigegeben = (static_cast<uint32_t>(
                                  Teamspieler_Wert(TEAMSP_FLAGS, freigabe.team, freigabe.spnr, 0, WERT_LESEN)) &
                              TEAMSP_FLAG_ZUM_VERKAUF) != 0;
      testhilfe::bild("freigabe_erteilt.png");
      skript::aufruf([] { Menue_Requester_Skript_Bedienen(false); });
      klicken(431 + 40, 282 + 11);
      return false;
    default: break;
  }
  return true;
}

TEST(FreigabeProgramm, TheReleaseFromTheRowMenuSaysThePlayerMayLeave) {
  freigabe = Freigabe{};
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("freigabe_erteilt", &freigabe_schritt,
                                                                                 20000);
  Menue_Requester_Skript_Bedienen(false);
  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  ASSERT_GE(freigabe.spnr, 0);
  EXPECT_TRUE(freigabe.freigegeben);
  EXPECT_NE(freigabe.meldung.find("den Verein verlassen kann, falls ein anderer Club Interesse anmeldet."_w),
            std::string::npos)
      << freigabe.meldung;
}

struct Vereinslos {
  int schritt = 0, team = -1, spnr = -1, warten = 0, runden = 0;
  int32_t letzter_tag = -1;
  std::vector<std::string> karte;
  bool eingereicht = false, gewechselt = false, szene = false, gemeldet = false;
  int zeile = -1;      // his row in the squad list
  std::string verein;  // the manager's club's name
  std::string hilfe;   // the help text it shows
};
Vereinslos vereinslos;

// A healthy club-less player the arbiter has no offer for.
int marktspieler() {
  const int markt = Team_Transfermarkt();
  int32_t alle[MAX_SPIELER_PRO_TEAM];
  const int n = std::min(Teamspieler_Ins_Array(markt, alle, MAX_SPIELER_PRO_TEAM, 0), MAX_SPIELER_PRO_TEAM);
  for (int i = 0; i < n; ++i) {
    const int s = alle[i];
    if (Spieler_Wert(SP_VERLETZUNG_TAGE, s, 0, WERT_LESEN) > 0 ||
        (Spieler_Wert(SP_STATUS, s, 0, WERT_LESEN) & (SP_STATUS_KARRIEREENDE | SP_STATUS_ANGEBOT)) ||
        Richter_Angebot_Suchen(s, -1, -1, -1))
      continue;
    return s;
  }
  return -1;
}

// The centre of the tab of a page (tabs top to bottom: 0, 1, 4, 2, 3, 5...).
int tab_y(int seite) {
  const int reihe[5] = {0, 1, 4, 2, 3};
  return 129 + 23 * (seite < 5 ? reihe[seite] : seite) + 10;
}

bool vereinslos_schritt() {
  if (testhilfe::szene_offen()) {
    if (vereinslos.gewechselt || Teamspieler_Ist_Im_Team(vereinslos.team, vereinslos.spnr) >= 0) {
      vereinslos.szene = true;
      testhilfe::bild("spieler_vereinslos_szene.png");
    }
    testhilfe::szene_beenden();
    return true;
  }
  switch (vereinslos.schritt) {
    case 0:  // his screen, opened from the market's list
      if (!am_zug()) break;
      vereinslos.team = Menue_Screen.manager;
      vereinslos.verein = Team_Name(vereinslos.team);
      Zeit_Set_Menue_Rueckkehr(RUECKKEHR_JEDEN_TAG);
      vereinslos.spnr = marktspieler();
      if (vereinslos.spnr < 0) return false;
      skript::aufruf(
          [] { Spieler_Screen_Buttons(Team_Transfermarkt(), vereinslos.spnr, SPIELER_SEITE_ALLGEMEIN, false); });
      vereinslos.schritt = 1;
      break;
    case 1:  // the card; then the contract tab
      if (!Spieler_Screen_Offen() || Spieler_Screen_Spieler() != vereinslos.spnr) return ++vereinslos.warten < 3000;
      vereinslos.karte = Spieler_Screen_Karte_Zeilen(Team_Transfermarkt(), vereinslos.spnr);
      bild("spieler_vereinslos.png");
      klicken(525, tab_y(SPIELER_SEITE_VERTRAG));
      vereinslos.schritt = 2;
      break;
    case 2: {  // the salary raised above what he asks, the offer handed in
      if (Spieler_Screen_Seite_Lesen() != SPIELER_SEITE_VERTRAG ||
          !Menue_Screen_Icon_Ist_Vorhanden(VERTRAG_ICON_ABGEBEN))
        return ++vereinslos.warten < 3000;
      const Vertrag_Entwurf& e = Spieler_Vertrag_Entwurf();
      int32_t d = e.werte[WIPPE_GEHALT] / 4 + 1;
      for (; d >= 100; d -= 100) testhilfe::tippen(15 + 92, 369 + 19);
      for (; d > 0; d -= 10) testhilfe::tippen(15 + 70, 369 + 19);
      klicken(432, 428);
      vereinslos.schritt = 3;
      break;
    }
    case 3:  // handed in; the screen closed and the turn ended
      vereinslos.eingereicht = Richter_Angebot_Suchen(vereinslos.spnr, Team_Transfermarkt(), vereinslos.team, -1);
      if (!vereinslos.eingereicht) return ++vereinslos.warten < 3000;
      Menue_Requester_Unterdrueckt = 1;
      klicken(573, 462);
      vereinslos.letzter_tag = Kalender_Get_Tag();
      skript::warten(100);
      klicken(580, 460);
      vereinslos.schritt = 4;
      break;
    case 4:  // turns end until he has decided
      if (!am_zug() || Kalender_Get_Tag() == vereinslos.letzter_tag) break;
      ++vereinslos.runden;
      vereinslos.gewechselt = Teamspieler_Ist_Im_Team(vereinslos.team, vereinslos.spnr) >= 0;
      if (vereinslos.gewechselt) {
        // The mail of the signing, to the manager.
        const std::string name = Spieler_String(SP_NAME, vereinslos.spnr, nullptr, WERT_LESEN);
        for (int i = News_Erste(vereinslos.team, NEWS_ALLE); i >= 0 && !vereinslos.gemeldet; i = News_Naechste()) {
          const std::string text = News_Text(i);
          vereinslos.gemeldet = text.find(name) != std::string::npos &&
                                text.find("vereinsloser Spieler") != std::string::npos;
        }
      }
      if (vereinslos.gewechselt) {
        klicken(40, 460);  // the team tab
        vereinslos.warten = 0;
        vereinslos.schritt = 5;
        break;
      }
      if (!Richter_Angebot_Suchen(vereinslos.spnr, -1, vereinslos.team, -1) || vereinslos.runden > 60) return false;
      vereinslos.letzter_tag = Kalender_Get_Tag();
      klicken(580, 460);
      break;
    case 5:  // the pointer on his row of the squad list
      if (!Spieler_Einsetzen_Offen()) return ++vereinslos.warten < 3000;
      for (int k = 0; k < EINSETZEN_ZEILEN; ++k) {
        const Menue_Icon* r = Menue_Screen_Icon_Aus_Nummer(EINSETZEN_ICON_ZEILE + k);
        if (r && Menue_Screen_Icon_Ist_Vorhanden(r->nummer) && r->frei_1 == vereinslos.spnr) {
          skript::maus_bewegen(r->x + 40, r->y + r->hoehe / 2);
          vereinslos.zeile = r->nummer;
        }
      }
      if (vereinslos.zeile < 0) return false;
      vereinslos.warten = 0;
      vereinslos.schritt = 6;
      break;
    case 6: {  // his help text over the list
      if (!Hilfe_Text_Aktiv()) return ++vereinslos.warten < 3000;
      Menue_Icon* r = Menue_Screen_Icon_Aus_Nummer(vereinslos.zeile);
      const char* h = r && r->hilfe ? r->hilfe(r) : nullptr;
      vereinslos.hilfe = h ? h : "";
      testhilfe::bild("spieler_gekauft_hilfe.png");
      return false;
    }
    default: break;
  }
  return true;
}

TEST(VereinslosProgramm, AClubLessPlayerIsNamedSoAndHisSigningIsTold) {
  vereinslos = Vereinslos{};
  testhilfe::szenen_selbst = true;
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("spieler_vereinslos",
                                                                                 &vereinslos_schritt, 40000);
  testhilfe::szenen_selbst = false;
  Menue_Requester_Unterdrueckt = 0;
  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  ASSERT_GE(vereinslos.spnr, 0);
  ASSERT_EQ(vereinslos.karte.size(), 6u);
  EXPECT_NE(vereinslos.karte[4].find("vereinslos"), std::string::npos) << vereinslos.karte[4];
  EXPECT_EQ(vereinslos.karte[4].find("TRANSFERMARKT"), std::string::npos) << vereinslos.karte[4];
  ASSERT_TRUE(vereinslos.eingereicht);
  ASSERT_TRUE(vereinslos.gewechselt) << vereinslos.runden << " turns\n" << ergebnis.log;
  EXPECT_TRUE(vereinslos.gemeldet) << ergebnis.log;
  EXPECT_TRUE(vereinslos.szene);
  // Bought, not borrowed: his help in the squad list names his club and his
  // contract there, and no loan.
  ASSERT_FALSE(vereinslos.hilfe.empty());
  ASSERT_FALSE(vereinslos.verein.empty());
  EXPECT_NE(vereinslos.hilfe.find(vereinslos.verein), std::string::npos) << vereinslos.hilfe;
  EXPECT_EQ(vereinslos.hilfe.find("ausgeliehen"), std::string::npos) << vereinslos.hilfe;
  EXPECT_NE(vereinslos.hilfe.find("(Vertragsdauer: noch "), std::string::npos) << vereinslos.hilfe;
}

}  // namespace
