// The youth page in the whole program, as a player reaches it: the frame's
// administration tab, its youth button, a free youth player clicked and the
// pre-contract agreed in the requester. The player, seventeen with his
// birthday tomorrow, joins the club's squad when the next day comes. The
// youth budget is raised on its rocker and taken over. The page goes into the
// build folder as a picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/skript.h"
#include "menu/menue.h"
#include "menu/menue_requester.h"
#include "model/spieler.h"
#include "model/spieler_routinen.h"
#include "model/team.h"
#include "model/teamspieler.h"
#include "model/teamspieler_jugend.h"
#include "model/wert_zugriff.h"
#include "season/kalender.h"
#include "season/zeit.h"
#include "squad/jugendarbeit.h"
#include "squad/sonstige_screens.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;
using testhilfe::am_zug;
using testhilfe::bild;
using testhilfe::klicken;

struct Lauf {
  int schritt = 0;
  int team = -1;
  int spieler = -1;
  int warten = 0;
  int32_t tag = -1;
  bool seite_offen = false;
  int eintraege = 0;
  bool eigene_jugend = false;  // the list holds the club's own youth side
  bool geburtstag_morgen = false;
  int vorvertrag_bei = -2;
  bool im_kader_vorher = true, im_kader_nachher = false;
  std::string vorvertrag_text;
  int32_t budget_vorher = -1, budget_nachher = -1;
};
Lauf lauf;

// The player's birthday moved to tomorrow: it follows from his name and face.
bool geburtstag_morgen(int spnr) {
  const int32_t morgen = (Kalender_Get_Tag() + 1) % 365;
  for (int32_t g = 0; g < 65536; ++g) {
    Spieler_Wert(SP_GESICHT, spnr, g, WERT_SCHREIBEN);
    if (Spieler_Hat_Geburtstag(spnr, morgen)) return true;
  }
  return false;
}

// A short press on a rocker's arrow (held longer it counts on).
void tippen(int x, int y) {
  skript::maus_bewegen(x, y);
  skript::warten(20);
  skript::warten(20);
  skript::maustaste(1, true);
  skript::warten(10);
  skript::maustaste(1, false);
  skript::warten(60);
}

bool weiter() {
  switch (lauf.schritt) {
    case 0:  // the first turn: the administration tab
      if (!am_zug()) break;
      lauf.team = Menue_Screen.manager;
      Zeit_Set_Menue_Rueckkehr(RUECKKEHR_JEDEN_TAG);
      klicken(120, 460);
      lauf.schritt = 1;
      break;
    case 1:  // the frame; its youth button
      if (!Sonstige_Screen_Offen()) {
        if (++lauf.warten > 2000) return false;
        break;
      }
      klicken(603 + 17, 180 + 3 * 35 + 17);
      lauf.schritt = 2;
      break;
    case 2: {  // the first free player of the list: his pre-contract agreed
      if (!Jugendarbeit_Screen_Offen()) {
        if (++lauf.warten > 2000) return false;
        break;
      }
      lauf.seite_offen = true;
      const std::vector<int> liste = Jugendarbeit_Liste(lauf.team);
      lauf.eintraege = static_cast<int>(liste.size());
      for (int spnr : liste) {
        Jugend_Entwicklung e;
        if (Teamspieler_Get_Jugendspielerentwicklungs_Array(spnr, &e) && e.verein == lauf.team)
          lauf.eigene_jugend = true;
      }
      for (int i = 0; i < JUGEND_SICHTBAR && i < lauf.eintraege; ++i) {
        const int spnr = liste[static_cast<std::size_t>(i)];
        if (Teamspieler_Jugendspieler_Angebot_Von_Team(spnr) != -1) continue;
        lauf.spieler = spnr;
        // Seventeen, eighteen tomorrow.
        Spieler_Wert(SP_ALTER, spnr, 17, WERT_SCHREIBEN);
        lauf.geburtstag_morgen = geburtstag_morgen(spnr);
        lauf.im_kader_vorher = Teamspieler_Ist_Im_Team(lauf.team, spnr) == lauf.team;
        skript::aufruf([] { Menue_Requester_Skript_Bedienen(true); });
        klicken(300, 96 + 52 * i + 20);
        skript::warten(100);
        klicken(150, 293);  // "Ja, der Junge ist klasse !"
        skript::aufruf([] { Menue_Requester_Skript_Bedienen(false); });
        skript::maus_bewegen(620, 420);
        skript::warten(100);
        bild("jugend.png");
        break;
      }
      lauf.schritt = lauf.spieler >= 0 ? 5 : 9;
      break;
    }
    case 5: {  // the budget: down is refused, twice a hundred thousand up, taken over
      lauf.budget_vorher = Team_Wert(TEAM_JUGEND_BETRAG, lauf.team, 0, WERT_LESEN);
      const Menue_Icon* w = Menue_Screen_Icon_Aus_Nummer(JUGEND_ICON_BUDGET);
      if (w == nullptr) return false;
      tippen(w->x + 8, w->y + 10);
      tippen(w->x + w->breite - 9, w->y + 10);
      tippen(w->x + w->breite - 9, w->y + 10);
      skript::aufruf([] { Menue_Requester_Skript_Bedienen(true); });
      klicken(w->x + w->breite / 2, 80);  // "Budget übernehmen"
      skript::warten(100);
      klicken(150, 293);  // "Ja, ich will !"
      skript::aufruf([] { Menue_Requester_Skript_Bedienen(false); });
      lauf.schritt = 6;
      break;
    }
    case 6:
      lauf.budget_nachher = Team_Wert(TEAM_JUGEND_BETRAG, lauf.team, 0, WERT_LESEN);
      lauf.schritt = 3;
      break;
    case 3:  // the pre-contract stands; on to the next day
      lauf.vorvertrag_bei = Teamspieler_Jugendspieler_Angebot_Von_Team(lauf.spieler);
      lauf.vorvertrag_text = Jugendarbeit_Vorvertrag_Text(lauf.team, lauf.spieler);
      lauf.tag = Kalender_Get_Tag();
      klicken(580, 460);
      lauf.schritt = 4;
      break;
    case 4:  // the next day's turn: he is one of the club's players
      if (!am_zug() || Kalender_Get_Tag() == lauf.tag) {
        if (++lauf.warten > 20000) return false;
        break;
      }
      lauf.im_kader_nachher = Teamspieler_Ist_Im_Team(lauf.team, lauf.spieler) == lauf.team;
      lauf.schritt = 9;
      break;
    case 9: return false;
    default: break;
  }
  return true;
}

TEST(JugendProgramm, APreContractMadeOnTheYouthPageBringsThePlayerIntoTheSquadAtEighteen) {
  lauf = Lauf{};
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("jugend", &weiter, 400000);
  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  ASSERT_TRUE(lauf.seite_offen);
  EXPECT_GT(lauf.eintraege, 0);
  EXPECT_TRUE(lauf.eigene_jugend);
  ASSERT_GE(lauf.spieler, 0);
  ASSERT_TRUE(lauf.geburtstag_morgen);
  EXPECT_EQ(lauf.vorvertrag_bei, lauf.team);
  EXPECT_EQ(lauf.vorvertrag_text.rfind("^tl0014Vorvertrag:^l", 0), 0u) << lauf.vorvertrag_text;
  EXPECT_EQ(lauf.vorvertrag_text.find("Noch keiner"), std::string::npos);
  EXPECT_FALSE(lauf.im_kader_vorher);
  EXPECT_TRUE(lauf.im_kader_nachher);
  // The budget rose by what the rocker added; it could not fall below the old one.
  EXPECT_EQ(lauf.budget_nachher, lauf.budget_vorher + 200000);
  EXPECT_EQ(ergebnis.bilder.size(), 1u);
}

}  // namespace
