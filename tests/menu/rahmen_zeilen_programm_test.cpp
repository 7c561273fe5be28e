// The frame's name panels through the first months of a season, in the whole
// program as a manager of the full demo plays it: his menus come back on his
// club's match days, to the end of September. On each of those turns his own panel names
// the match day and the date, the opponent's the referee and how he
// whistles, and every line of both panels stands whole in the panel: a date
// too long for it ("Donnerstag, 30. September 1999") names its month by
// number rather than stopping in a word, and no line ends cut
// (rahmen_zeilen.png, the first September match day).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "host/cp1252.h"
#include "host/skript.h"
#include "menu/menue.h"
#include "menu/menue_rahmen.h"
#include "records/kalender.h"
#include "setup/zeit.h"
#include "support/programm.h"
#include "support/umgebung.h"

namespace {

namespace skript = host::skript;

struct Lauf {
  int runden = 0, tage = 0;  // turns ended; match days looked at
  int32_t letzter_tag = -1, gelesen_tag = -1;
  std::set<std::string> zeilen;  // every line the panels drew
  // Match days whose date line named today, the long way or by number.
  int daten = 0, daten_kurz = 0;
  bool bild = false;
};
Lauf lauf;

// Both name panels drawn again as they stand between the status line's
// turns (the manager's panel naming the match day and the date), their
// lines read.
std::vector<std::string> panels_lesen() {
  testhilfe::texte_mitschreiben();
  Menue_Statuszeile_Serien_Info(0);
  for (int nummer : {MENUE_ICON_TEAMFELD_HEIM, MENUE_ICON_TEAMFELD_GAST})
    Menue_Rahmen_Teamfeld_Refresh(Menue_Screen_Icon_Aus_Nummer(nummer), 0);
  std::vector<std::string> v;
  for (const std::string& t : testhilfe::mitgeschrieben())
    if (const std::size_t p = t.find("^tz0070"); p != std::string::npos) v.push_back(t.substr(p + 7));
  testhilfe::texte_mitschreiben();
  return v;
}

bool weiter() {
  if (skript::offen() > 0 || !testhilfe::am_zug() || Kalender_Get_Tag() == lauf.letzter_tag) return true;
  const Kalender_Datum* heute = Kalender_Get_Datum_Kopie();
  if (lauf.runden == 0) Zeit_Set_Menue_Rueckkehr(RUECKKEHR_EIGENES_SPIEL);
  if (heute->Monat == 10 || lauf.runden > 60) return false;
  if (Menue_Screen.gegner >= 0 && lauf.gelesen_tag != Kalender_Get_Tag()) {
    lauf.gelesen_tag = Kalender_Get_Tag();
    ++lauf.tage;
    const std::string lang = std::string(heute->Wochentag_Name) + ", " + std::to_string(heute->Tag) + ". " +
                             heute->Monat_Name + " " + std::to_string(heute->Jahr);
    bool lang_da = false, kurz_da = false;
    for (const std::string& z : panels_lesen()) {
      lauf.zeilen.insert(z);
      lang_da = lang_da || z == lang;
      kurz_da = kurz_da || z == heute->Text_Zahlen;
    }
    lauf.daten += lang_da && !kurz_da;
    lauf.daten_kurz += kurz_da && !lang_da;
    if (!lauf.bild && heute->Monat == 9) {
      // The turn as the manager sees it, a little later; then it ends.
      lauf.bild = true;
      skript::maus_bewegen(320, 300);
      skript::warten(300);
      testhilfe::bild("rahmen_zeilen.png");
      return true;
    }
  }
  ++lauf.runden;
  lauf.letzter_tag = Kalender_Get_Tag();
  testhilfe::klicken(580, 460);  // the frame's end-of-turn button
  return true;
}

TEST(RahmenZeilenProgramm, EveryLineOfTheNamePanelsStandsWholeOnEachMatchDayToSeptembersEnd) {
  lauf = Lauf{};
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen(
      "rahmen_zeilen", &weiter, 400000, testhilfe::demo_app(false), testhilfe::demo_registry(false));
  ASSERT_EQ(ergebnis.ergebnis, 0);
  EXPECT_GE(lauf.tage, 10) << ergebnis.log.substr(ergebnis.log.size() > 3000 ? ergebnis.log.size() - 3000 : 0);
  for (const std::string& z : lauf.zeilen) {
    EXPECT_EQ(z.find('\x85'), std::string::npos) << veltra::cp1252_to_utf8(z);
    EXPECT_EQ(z.find("..."), std::string::npos) << veltra::cp1252_to_utf8(z);
  }
  // Each match day's date, the long way where it fits.
  EXPECT_EQ(lauf.daten + lauf.daten_kurz, lauf.tage);
  EXPECT_GT(lauf.daten, lauf.daten_kurz);
  EXPECT_TRUE(lauf.bild);
}

}  // namespace
