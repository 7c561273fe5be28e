// The options menu in a running new game of the demo, as the manager uses it:
// the competition-rule submenus list the competitions drawn this season and
// switch their rules, and "Neuer Manager" lets a second manager join through
// the set-up screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "graphics/font.h"
#include "graphics/text.h"
#include "host/skript.h"
#include "menu/liste_popup.h"
#include "menu/menue.h"
#include "menu/menue_check.h"
#include "menu/menue_kontextmenue.h"
#include "menu/menue_optionen.h"
#include "menu/menue_requester.h"
#include "records/manager.h"
#include "records/team.h"
#include "platform/fenster.h"
#include "platform/temp.h"
#include "records/kalender.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_abfragen.h"
#include "setup/eingang.h"
#include "setup/zeit.h"
#include "setup/saison.h"
#include "support/png.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;

// The options menu opens 20 pixels up and left of a right click at (40, 150).
constexpr int kMenueX = 20, kMenueY = 130;

// The top of a row of the options menu (separators below rows 0, 12, 13, 16 and 17).
int zeile_oben(int eintrag) {
  int y = 36 + 13 * eintrag;
  for (int trenner : {0, 12, 13, 16, 17})
    if (eintrag > trenner) y += 8;
  return kMenueY + y - 10;
}

// The width of the options menu as the popup lays it out.
int menue_breite() {
  Menue_Kontextmenue* k = Menue_Optionen_Kontextmenue();
  Font* font = Font_Get(0);
  int breit = k->titel ? static_cast<int>(Text_Breite(font, k->titel)) : 0;
  for (const char* t : k->text)
    if (t) breit = std::max(breit, static_cast<int>(Text_Breite(font, t)));
  return breit + 45;
}

void optionen_oeffnen() {
  skript::warten(300);
  skript::warten(20);
  skript::maus_bewegen(40, 150);
  skript::warten(20);
  skript::warten(20);
  skript::maustaste(2, true);
  skript::maustaste(2, false);
}

// Rests on the row of the options menu until its submenu opens on the right,
// whose first entry lies level with the row; clicks its entry `k`.
void untermenue_klicken(int eintrag, int k, int breite, std::vector<uint16_t>* bild = nullptr) {
  const int y = zeile_oben(eintrag) + 5;
  skript::maus_bewegen(kMenueX + 40, y);
  skript::warten(POPUP_UNTERMENUE_MS + 100);
  if (bild) skript::aufruf([bild] { *bild = skript::seite(); });
  skript::maus_bewegen(kMenueX + breite + 25, y);
  skript::warten(20);
  skript::maus_bewegen(kMenueX + breite + 30, y + 13 * k);
  skript::warten(20);
  skript::warten(20);
  skript::maustaste(1, true);
  skript::maustaste(1, false);
  skript::warten(50);
}

void runde_beenden() {
  skript::maus_bewegen(580, 460);
  skript::warten(20);
  skript::warten(20);
  skript::maustaste(1, true);
  skript::maustaste(1, false);
  skript::warten(50);
}

struct Befund {
  bool leer_am_anfang = false;
  std::string ohne_wettbewerb;         // the submenu's entry before any draw
  int32_t tag = -1;                    // the day the test used the menu
  std::vector<std::string> angeboten;  // the entries of "Ergebnisse und Tabellen"
  std::vector<std::string> ausgelost;  // the names of the drawn competitions
  int32_t erster = -1;                 // the first drawn competition
  int regel_vorher = -1, regel_nachher = -1;
  int manager_vorher = 0, manager_nachher = 0;
  bool beitritt_offen = false;  // the set-up screen came up for the new manager
  std::vector<uint16_t> untermenue;
};
Befund befund;

void bis_zum_ende() {
  int neu = 1;
  // A turn whose end is never clicked ends the test instead of waiting for ever.
  for (int pass = 0; pass < 2000000 && !Beenden_Flag; ++pass) {
    Win95_Nachricht_Holen();
    const int r = Menue_Schleife_Schritt(neu, -1);
    neu = 0;
    if (r == CHECK_RUNDE_ENDE) return;
  }
}

// The set-up screen for the joining manager, started with its defaults once
// it is up.
int blicke = 0;
void beitritt_starten() {
  if (++blicke < 20000 && !Menue_Screen_Icon_Ist_Vorhanden(EINGANG_ICON_START)) {
    skript::warten(5);
    skript::aufruf(&beitritt_starten);
    return;
  }
  befund.beitritt_offen = Menue_Screen_Icon_Ist_Vorhanden(EINGANG_ICON_START);
  skript::maus_bewegen(538, 444);
  skript::warten(20);
  skript::maustaste(1, true);
  skript::maustaste(1, false);
  for (int i = 0; i < 5; ++i) skript::warten(20);
}

void runde() {
  // The first day offers nothing: the leagues and cups draw their clubs in
  // the days that follow.
  int32_t ids[MAX_WETTBEWERBE];
  befund.leer_am_anfang = Wettbewerbe_Ausgelost(ids, MAX_WETTBEWERBE, false) == 0;
  Menue_Kontextmenue* leer = Menue_Optionen_Kontext_Untermenue_Erzeugen(nullptr, 5);
  befund.ohne_wettbewerb = leer->text[0] ? leer->text[0] : "";
  for (int tag = 0; tag < 120 && Wettbewerbe_Ausgelost(ids, MAX_WETTBEWERBE, false) == 0; ++tag)
    if (Zeit_Hauptschleife_Tage(1) != 1) return;
  befund.tag = Kalender_Get_Tag();
  const int n = Wettbewerbe_Ausgelost(ids, MAX_WETTBEWERBE, false);
  for (int i = 0; i < n; ++i) befund.ausgelost.emplace_back(Wettbewerb_Get_Name(ids[i], false));
  if (n > 0) befund.erster = ids[0];
  befund.regel_vorher = Wettbewerb_Get_Regel(befund.erster, 1);
  befund.manager_vorher = Manager_Anzahl();
  Menue_Kontextmenue* regeln = Menue_Optionen_Kontext_Untermenue_Erzeugen(nullptr, 5);
  for (const char* t : regeln->text)
    if (t) befund.angeboten.emplace_back(t);

  // "Ergebnisse und Tabellen": its first competition switched.
  const int breite = menue_breite();
  optionen_oeffnen();
  untermenue_klicken(5, 0, breite, &befund.untermenue);
  runde_beenden();
  Menue_Rein(Aktuelles_Team, 1);
  bis_zum_ende();
  Menue_Raus();
  // "Mitspieler", "Neuer Manager": the entry's own procedure opens the set-up
  // screen for one more manager, started with its defaults.
  skript::aufruf(&beitritt_starten);
  Menue_Optionen_Untermenue_Prozedur(0, 2, 0, 0);
  befund.regel_nachher = Wettbewerb_Get_Regel(befund.erster, 1);
  befund.manager_nachher = Manager_Anzahl();
}

TEST(OptionenSpiel, TheRuleMenusListTheDrawnCompetitionsAndANewManagerJoins) {
  befund = Befund{};
  blicke = 0;
  testhilfe::eingabe_neu();
  const testhilfe::Programmlauf lauf = testhilfe::programm_laufen_lassen("optionen_spiel", "", &runde);
  Menue_Requester_Unterdrueckt = 0;
  testhilfe::eingabe_neu();
  ASSERT_EQ(lauf.ergebnis, 0);

  EXPECT_TRUE(befund.leer_am_anfang);
  EXPECT_EQ(befund.ohne_wettbewerb, "(kein ausgeloster Wettbewerb vorhanden)");
  ASSERT_FALSE(befund.ausgelost.empty()) << "no competition drawn by day " << befund.tag;
  EXPECT_EQ(befund.angeboten, befund.ausgelost);
  ASSERT_EQ(befund.untermenue.size(), 640u * 480u);
  // For people to look at: the rule submenu with the competitions.
  testhilfe::png_schreiben("menue_optionen_wettbewerbe.png", befund.untermenue.data(), 640, 480);
  EXPECT_NE(befund.regel_nachher, befund.regel_vorher);

  EXPECT_EQ(befund.manager_vorher, 1);
  EXPECT_TRUE(befund.beitritt_offen);
  EXPECT_EQ(befund.manager_nachher, 2) << lauf.log;
  EXPECT_NE(lauf.log.find("als neuen Manager von"), std::string::npos);
}

}  // namespace
