// The player screen's league figures in the whole program: a league match
// of the manager's club is on record with a goal, its assist and a keeper's
// save; the assisting player's card, opened from his row menu on the
// line-up screen, counts the assist and the scores, the scorer's the goal,
// and the keeper's the save (picture kader_spieler_vorlagen.png). The
// line-up list's league cells count the same: scores with the assist, goals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/cp1252.h"
#include "host/skript.h"
#include "menu/menue.h"
#include "menu/menue_kontextmenue.h"
#include "records/spieler.h"
#include "records/team.h"
#include "records/teamspieler.h"
#include "records/spiele.h"
#include "records/wettbewerb.h"
#include "screens/squad/spieler_einsetzen.h"
#include "screens/squad/spieler_einsetzen_liste.h"
#include "screens/squad/spieler_kontext.h"
#include "screens/squad/spieler_screen.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;
using testhilfe::am_zug;
using testhilfe::klicken;
using testhilfe::rechts_klicken;

struct Lauf {
  int schritt = 0, team = -1, warten = 0;
  int schuetze = -1, vorlage = -1, torwart = -1;
  bool eingetragen = false, karte = false;
  std::vector<std::string> schuetze_zeilen, vorlage_zeilen, torwart_zeilen;
  std::string zelle_scores_vorlage, zelle_tore_vorlage, zelle_scores_schuetze, zelle_tore_schuetze;
  std::string zelle_karten_schuetze, zelle_karten_vorlage;
};
Lauf lauf;

bool enthaelt(const std::vector<std::string>& zeilen, const char* teil) {
  const std::string t = veltra::utf8_to_cp1252(teil);
  for (const std::string& z : zeilen)
    if (z.find(t) != std::string::npos) return true;
  return false;
}

// A match of the club's league on record: the club at home, a goal by the
// scorer from the assisting player's pass, and a save by the keeper.
bool spiel_eintragen() {
  const int32_t liga = Wettbewerb_Von_Team(lauf.team, true);
  const Wettbewerb_Daten* w = liga >= 0 ? Wettbewerb_Zeiger(liga) : nullptr;
  if (w == nullptr) return false;
  int32_t alle[MAX_SPIELER_PRO_TEAM];
  const int n = Teamspieler_Ins_Array(lauf.team, alle, MAX_SPIELER_PRO_TEAM, 0);
  for (int i = 0; i < n; ++i) {
    if (Spieler_Art(alle[i]) == 0) {
      if (lauf.torwart < 0) lauf.torwart = alle[i];
    } else if (lauf.schuetze < 0) {
      lauf.schuetze = alle[i];
    }
  }
  int andere = -1;
  for (int t = 0; t < Team_Anzahl() && andere < 0; ++t)
    if (t != lauf.team && Wettbewerb_Von_Team(t, true) == liga) andere = t;
  if (lauf.torwart < 0 || lauf.schuetze < 0 || andere < 0) return false;
  const int lock = Spiele_Lock_Spiel(w->Spiele_Nummer, 0, 0, 0);
  if (lock == 0) return false;
  Spiele_Set_Teams(lock, lauf.team, andere);
  Spiele_Tore_Nullen(lock);
  Spiele_Ereignisse_Vorbereiten(lock);
  Spiele_Ereignis_Eintragen(lock, EREIGNIS_TOR | EREIGNIS_HEIM, lauf.schuetze, lauf.vorlage, 20);
  Spiele_Ereignis_Eintragen(lock, 0x400 | EREIGNIS_HEIM, lauf.torwart, -1, 60);
  Spiele_Ereignis_Eintragen(lock, 0x10 | EREIGNIS_HEIM, lauf.schuetze, -1, 70);  // a yellow card
  Spiele_Set_Ergebnis(lock, 1, 0, 0);
  Spiele_Unlock(lock);
  return true;
}

bool weiter() {
  switch (lauf.schritt) {
    case 0:  // the team tab
      if (!am_zug()) break;
      lauf.team = Menue_Screen.manager;
      klicken(40, 460);
      lauf.schritt = 1;
      break;
    case 1: {  // the match on record, the first row's player giving the pass; his menu's information
      if (!Spieler_Einsetzen_Offen()) break;
      const Menue_Icon* zeile = Menue_Screen_Icon_Aus_Nummer(EINSETZEN_ICON_ZEILE);
      if (zeile == nullptr || zeile->frei_1 == 0xFFFF || Spieler_Art(zeile->frei_1) == 0) return false;
      lauf.vorlage = zeile->frei_1;
      // The scorer is another field player.
      int32_t alle[MAX_SPIELER_PRO_TEAM];
      const int n = Teamspieler_Ins_Array(lauf.team, alle, MAX_SPIELER_PRO_TEAM, 0);
      for (int i = 0; i < n && lauf.schuetze < 0; ++i)
        if (alle[i] != lauf.vorlage && Spieler_Art(alle[i]) != 0) lauf.schuetze = alle[i];
      lauf.eingetragen = spiel_eintragen();
      // The list's cells as a list built now draws them.
      Spieler_Einsetzen_Neu_Aufbauen();
      lauf.zelle_scores_vorlage = Spieler_Einsetzen_Zelle(22, lauf.vorlage, lauf.team, 0);
      lauf.zelle_tore_vorlage = Spieler_Einsetzen_Zelle(23, lauf.vorlage, lauf.team, 0);
      lauf.zelle_scores_schuetze = Spieler_Einsetzen_Zelle(22, lauf.schuetze, lauf.team, 0);
      lauf.zelle_tore_schuetze = Spieler_Einsetzen_Zelle(23, lauf.schuetze, lauf.team, 0);
      lauf.zelle_karten_schuetze = Spieler_Einsetzen_Zelle(25, lauf.schuetze, lauf.team, 0);
      lauf.zelle_karten_vorlage = Spieler_Einsetzen_Zelle(25, lauf.vorlage, lauf.team, 0);
      Menue_Kontextmenue* m = Spieler_Kontext_Menue_Fuer(lauf.vorlage, lauf.team);
      if (m == nullptr) return false;
      const Menue_Kontextmenue kopie = *m;
      const int x = zeile->x + 30, y = zeile->y + zeile->hoehe / 2;
      rechts_klicken(x, y);
      testhilfe::menue_eintrag_waehlen(kopie, KONTEXT_INFORMATIONEN, x, y);
      lauf.schritt = 2;
      break;
    }
    case 2:  // his card
      if (!Spieler_Screen_Offen()) return ++lauf.warten < 3000;
      lauf.karte = Spieler_Screen_Spieler() == lauf.vorlage;
      lauf.vorlage_zeilen = Spieler_Screen_Allgemein_Zeilen(lauf.team, lauf.vorlage);
      lauf.schuetze_zeilen = Spieler_Screen_Allgemein_Zeilen(lauf.team, lauf.schuetze);
      lauf.torwart_zeilen = Spieler_Screen_Allgemein_Zeilen(lauf.team, lauf.torwart);
      skript::maus_bewegen(620, 20);
      skript::warten(20);
      testhilfe::bild("kader_spieler_vorlagen.png");
      lauf.schritt = 3;
      break;
    default: return false;
  }
  return true;
}

TEST(KaderStatistikProgramm, AssistsScoresAndSavesOfTheLeagueShowOnThePlayersCard) {
  lauf = Lauf{};
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("kader_statistik", &weiter, 30000);
  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  ASSERT_EQ(lauf.schritt, 3) << ergebnis.log;
  ASSERT_TRUE(lauf.eingetragen);
  EXPECT_TRUE(lauf.karte);
  EXPECT_TRUE(enthaelt(lauf.vorlage_zeilen, "Vorlagen (Liga)^tl0190: 1"));
  EXPECT_TRUE(enthaelt(lauf.vorlage_zeilen, "Scores (Liga)^tl0190: 1"));
  EXPECT_TRUE(enthaelt(lauf.vorlage_zeilen, "Tore (Liga)^tl0190: 0"));
  EXPECT_TRUE(enthaelt(lauf.schuetze_zeilen, "Tore (Liga)^tl0190: 1"));
  EXPECT_TRUE(enthaelt(lauf.schuetze_zeilen, "Vorlagen (Liga)^tl0190: 0"));
  EXPECT_TRUE(enthaelt(lauf.schuetze_zeilen, "Scores (Liga)^tl0190: 1"));
  EXPECT_TRUE(enthaelt(lauf.torwart_zeilen, "Gehaltene Bälle (Liga)^tl0190: 1"));
  EXPECT_EQ(lauf.zelle_scores_vorlage, "Scrs 1");
  EXPECT_EQ(lauf.zelle_tore_vorlage, "Tore 0");
  EXPECT_EQ(lauf.zelle_scores_schuetze, "Scrs 1");
  EXPECT_EQ(lauf.zelle_karten_schuetze, "1 GK,0 GRK,0 RK");
  EXPECT_EQ(lauf.zelle_karten_vorlage, "0 GK,0 GRK,0 RK");
  EXPECT_EQ(lauf.zelle_tore_schuetze, "Tore 1");
}

}  // namespace
