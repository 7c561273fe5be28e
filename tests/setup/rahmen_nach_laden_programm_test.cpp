// The frame of a game loaded at a manager's turn on his club's match day, in
// the whole program: the game is saved at that turn and loaded again, named
// on the command line of a fresh start (under the note of the manager heads
// a fresh installation converts) and through the options menu's load dialog
// at the next match day's turn. From the first page the loaded game draws,
// the frame's name panels never say the club has no match, and once the turn
// stands, the opponent's panel and the three comparison bars are what they
// were when the game was saved (rahmen_nach_laden.png).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "host/skript.h"
#include "match/spieltag.h"
#include "menu/datei_dialog.h"
#include "menu/menue.h"
#include "menu/menue_optionen.h"
#include "menu/menue_requester.h"
#include "platform/dialog.h"
#include "platform/registry.h"
#include "records/kalender.h"
#include "records/team.h"
#include "setup/spielstand.h"
#include "setup/zeit.h"
#include "support/png.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;
using testhilfe::am_zug;
using testhilfe::klicken;

// The parts of the frame that show today's opponent: his name panel and the
// comparison bars, as rectangles of the page.
struct Rechteck {
  int x = 0, y = 0, b = 0, h = 0;
};
std::vector<Rechteck> gegner_teile() {
  std::vector<Rechteck> teile;
  const int panel = Menue_Screen.auswaerts ? MENUE_ICON_TEAMFELD_HEIM : MENUE_ICON_TEAMFELD_GAST;
  for (int n : {panel, MENUE_ICON_VERGLEICH_ERSTER, MENUE_ICON_VERGLEICH_ERSTER + 1, MENUE_ICON_VERGLEICH_ERSTER + 2})
    if (const Menue_Icon* i = Menue_Screen_Icon_Aus_Nummer(n)) teile.push_back({i->x, i->y, i->breite, i->hoehe});
  return teile;
}

// Pixels of those parts that differ between two pages.
int anders(const std::vector<uint16_t>& a, const std::vector<uint16_t>& b, const std::vector<Rechteck>& teile) {
  if (a.size() != 640u * 480u || b.size() != a.size()) return -1;
  int n = 0;
  for (const Rechteck& r : teile)
    for (int y = std::max(r.y, 0); y < std::min(r.y + r.h, 480); ++y)
      for (int x = std::max(r.x, 0); x < std::min(r.x + r.b, 640); ++x) {
        const std::size_t p = static_cast<std::size_t>(y * 640 + x);
        n += a[p] != b[p];
      }
  return n;
}

int gegner_heute() { return Spieltag_Get_Gegner(Menue_Screen.manager, nullptr, nullptr, nullptr, nullptr); }

struct Stand {
  int schritt = 0, blicke = 0;
  int32_t letzter_tag = -1, tag = -1;
  int gegner = -1;
  std::vector<Rechteck> teile;
  std::vector<uint16_t> vorher, nachher;  // the page when saved and when loaded
  std::string gegner_name;
  bool gespeichert = false, geladen = false;
  std::vector<std::string> unter_notiz, texte;  // drawn from the program's start to the note, to the end
};
Stand stand;

std::string spielstand_pfad() { return std::string(App_Pfade.spielstand) + "\\spielstand.wqs"; }

void seite_lesen(std::vector<uint16_t>* ziel) {
  skript::maus_bewegen(5, 300);
  for (int i = 0; i < 10; ++i) skript::warten(50);
  skript::aufruf([ziel] { *ziel = skript::seite(); });
}

// The menus come back on the club's match days: days before the first go by.
bool zug_am_spieltag() {
  if (!am_zug() || Kalender_Get_Tag() == stand.letzter_tag) return false;
  Zeit_Set_Menue_Rueckkehr(RUECKKEHR_EIGENES_SPIEL);
  stand.letzter_tag = Kalender_Get_Tag();
  if (gegner_heute() >= 0) return true;
  klicken(580, 460);
  return false;
}

// The match day's turn as it stands, saved.
bool speichern() {
  stand.tag = Kalender_Get_Tag();
  stand.gegner = gegner_heute();
  stand.gegner_name = Team_Name(stand.gegner) ? Team_Name(stand.gegner) : "";
  stand.teile = gegner_teile();
  stand.gespeichert = Disk_Spielstand_Speichern(spielstand_pfad().c_str(), 1) == 1;
  return stand.gespeichert;
}

// ---- Loaded on the command line of a fresh start ----------------------------

bool bis_zum_speichern() {
  switch (stand.schritt) {
    case 0:
      if (!zug_am_spieltag()) return true;
      seite_lesen(&stand.vorher);
      stand.schritt = 1;
      return true;
    case 1:
      if (skript::offen() > 0) return true;
      speichern();
      return false;
    default: return false;
  }
}

void nach_dem_start() {
  if (testhilfe::blicke_erschoepft(stand.blicke)) return;
  switch (stand.schritt) {
    case 0:  // the note of the heads over the loaded game, then the welcome of a first start
      if (skript::offen() > 0) break;
      if (Menue_Requester_Frage()[0] != '\0') {
        const Menue_Icon* ok = Menue_Screen_Icon_Aus_Nummer(REQUESTER_OK);
        if (ok == nullptr || !Menue_Screen_Icon_Ist_Vorhanden(REQUESTER_OK)) break;
        if (std::strstr(Menue_Requester_Frage(), "-Grafiken wurden erfolgreich konvertiert"))
          stand.unter_notiz = testhilfe::mitgeschrieben();
        klicken(ok->x + ok->breite / 2, ok->y + ok->hoehe / 2);
        break;
      }
      if (!am_zug()) break;
      stand.geladen = Kalender_Get_Tag() == stand.tag;
      seite_lesen(&stand.nachher);
      stand.schritt = 1;
      break;
    case 1:
      if (skript::offen() > 0) break;
      stand.texte = testhilfe::mitgeschrieben();
      testhilfe::ohne_fragen_schliessen();
      return;
    default: return;
  }
  testhilfe::nochmal_schauen(&nach_dem_start);
}

TEST(RahmenNachLadenProgramm, AGameLoadedOnTheCommandLineFacesItsOpponentFromTheFirstPage) {
  stand = Stand{};
  const testhilfe::Programmlauf erster = testhilfe::schrittweise_laufen_lassen("rahmen_vor_laden", &bis_zum_speichern,
                                                                               400000);
  ASSERT_TRUE(stand.gespeichert) << erster.log;
  ASSERT_GE(stand.gegner, 0);
  const std::string pfad = erster.app + "/spielstand/spielstand.wqs";

  // A fresh program knows no turn and no opponent yet. Its start converts
  // the manager heads: the note comes over the loaded game, and the player
  // reads it before he clicks it away.
  Menue_Screen.gegner = Menue_Screen.erster_gegner = -1;
  Menue_Screen.auswaerts = 0;
  testhilfe::eingabe_neu();
  stand.schritt = 0, stand.blicke = 0;
  Menue_Requester_Skript_Bedienen(true);
  testhilfe::koepfe_selbst = true;
  skript::aufruf(&testhilfe::texte_mitschreiben);
  skript::aufruf(&nach_dem_start);
  const testhilfe::Programmlauf lauf = testhilfe::programm_laufen_lassen("rahmen_nach_laden", pfad, nullptr,
                                                                         testhilfe::SKRIPT_VON_ANFANG);
  Menue_Requester_Skript_Bedienen(false);
  testhilfe::eingabe_neu();
  ASSERT_EQ(lauf.ergebnis, 0) << lauf.log;
  ASSERT_TRUE(stand.geladen) << lauf.log;
  ASSERT_EQ(stand.nachher.size(), 640u * 480u);
  testhilfe::png_schreiben("rahmen_nach_laden.png", stand.nachher.data(), 640, 480);
  // The frame under the note, and every frame after it, names today's
  // opponent: never a free day.
  int genannt = 0;
  for (const std::string& t : stand.unter_notiz) genannt += t.find(stand.gegner_name) != std::string::npos;
  EXPECT_GT(genannt, 0) << "the frame under the note does not name " << stand.gegner_name;
  for (const std::string& t : stand.texte) EXPECT_EQ(t.find("Kein Gegner."), std::string::npos) << t;
  EXPECT_EQ(anders(stand.vorher, stand.nachher, stand.teile), 0);
}

// ---- Loaded through the options menu at the next match day's turn -----------

bool bis_zum_laden() {
  if (testhilfe::blicke_erschoepft(stand.blicke, 400000)) return false;
  switch (stand.schritt) {
    case 0:
      if (!zug_am_spieltag()) return true;
      seite_lesen(&stand.vorher);
      stand.schritt = 1;
      return true;
    case 1:  // saved, then the turn ends
      if (skript::offen() > 0) return true;
      if (!speichern()) return false;
      klicken(580, 460);
      stand.schritt = 2;
      return true;
    case 2:  // the next match day's turn: the options menu's "Laden"
      if (!zug_am_spieltag() || skript::offen() > 0) return true;
      Menue_Optionen_Untermenue_Prozedur(2, 1, 0, 0);
      stand.schritt = 3;
      return true;
    case 3:  // the dialog proposes the game saved last
      if (!Menue_Datei_Dialog_Offen()) return true;
      klicken(DATEI_DIALOG_OK_X + DATEI_DIALOG_KNOPF_BREITE / 2, DATEI_DIALOG_KNOPF_Y + DATEI_DIALOG_KNOPF_HOEHE / 2);
      stand.schritt = 4;
      return true;
    case 4:
      if (Menue_Datei_Dialog_Offen() || !am_zug()) return true;
      stand.geladen = Kalender_Get_Tag() == stand.tag;
      seite_lesen(&stand.nachher);
      stand.schritt = 5;
      return true;
    case 5: return skript::offen() > 0;
    default: return false;
  }
}

TEST(RahmenNachLadenProgramm, AGameLoadedThroughTheOptionsMenuFacesItsOwnOpponent) {
  stand = Stand{};
  Datei_Dialog_Skript_Bedienen(true);
  const testhilfe::Programmlauf lauf = testhilfe::schrittweise_laufen_lassen("rahmen_laden_im_spiel", &bis_zum_laden,
                                                                             400000);
  Datei_Dialog_Skript_Bedienen(false);
  ASSERT_TRUE(stand.gespeichert) << lauf.log;
  ASSERT_TRUE(stand.geladen) << lauf.log;
  ASSERT_EQ(stand.schritt, 5);
  EXPECT_EQ(anders(stand.vorher, stand.nachher, stand.teile), 0);
}

}  // namespace
