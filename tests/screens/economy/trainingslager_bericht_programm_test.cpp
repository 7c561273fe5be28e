// The report of a training camp in the whole program, as a manager meets it:
// at the first turn the planning menu's key opens the camps' page, a camp is
// dropped on the first day from which it can be booked and "Buchen" books it;
// the days pass until the stay is over, and the mailbox shows the report
// among the mail, a step back from the newest. Its figures per player are decimal figures as German
// writes them ("um 16,74 Punkte", it read "16.74"). Picture:
// trainingslager_bericht.png.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/trainingslager.h"
#include "host/skript.h"
#include "menu/menue.h"
#include "menu/menue_requester.h"
#include "records/kalender.h"
#include "records/news.h"
#include "screens/economy/post_screen.h"
#include "screens/economy/trainingslager_screen.h"
#include "setup/zeit.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;
using testhilfe::klicken;

struct Lauf {
  int schritt = 0, team = -1, warten = 0, blaettern = 0;
  int lager = -1;
  int32_t tag = -1, ende = -1, letzter_tag = -1;
  std::string bericht;  // the report as the mail page drew it
};
Lauf lauf;

const Menue_Icon* icon(int nummer) { return Menue_Screen_Icon_Aus_Nummer(nummer); }
void icon_klicken(int nummer) {
  if (const Menue_Icon* i = icon(nummer)) klicken(i->x + i->breite / 2, i->y + i->hoehe / 2);
}
bool warten() { return ++lauf.warten < 3000; }

bool weiter() {
  switch (lauf.schritt) {
    case 0:  // the first turn: the planning menu's key
      if (!testhilfe::am_zug()) break;
      lauf.team = Menue_Screen.manager;
      skript::taste('L', true);
      for (int k = 0; k < 5; ++k) skript::warten(20);
      skript::taste('L', false);
      lauf.schritt = 1;
      break;
    case 1: {  // the first shown day from which a camp is bookable; the camp dropped on it
      if (!Trainingslager_Screen_Offen()) return warten();
      for (int i = 0; i < TRAININGSLAGER_KALENDER_TAGE && lauf.lager < 0; ++i)
        for (int l = 0; l < TRAININGSLAGER_ANZAHL && lauf.lager < 0; ++l)
          if (Termin_Pruefen(lauf.team, l, Trainingslager_Erster_Tag() + i, TERMIN_TRAININGSLAGER, false, true) > 0)
            lauf.lager = l, lauf.tag = Trainingslager_Erster_Tag() + i;
      if (lauf.lager < 0) return false;
      const Menue_Icon* von = icon(TRAININGSLAGER_ICON_LAGER + lauf.lager);
      const Menue_Icon* tag = icon(TRAININGSLAGER_ICON_TAG + (lauf.tag - Trainingslager_Erster_Tag()));
      testhilfe::menue_ziehen(von->x + von->breite / 2, von->y + von->hoehe / 2, tag->x + tag->breite / 2,
                              tag->y + tag->hoehe / 2);
      lauf.warten = 0;
      lauf.schritt = 2;
      break;
    }
    case 2:  // the booking box: "Buchen", every question answered yes
      if (Trainingslager_Buchung_Hoechstens() <= 0) return warten();
      Menue_Requester_Unterdrueckt = 1;
      icon_klicken(TRAININGSLAGER_ICON_BUCHEN);
      lauf.warten = 0;
      lauf.schritt = 3;
      break;
    case 3:  // booked: its last day
      if (Trainingslager_Buchung_Hoechstens() > 0) return warten();
      Menue_Requester_Unterdrueckt = 0;
      for (int e = 0; e < TERMIN_ANZAHL; ++e) {
        Termin_Buchung b;
        if (Termin_Lesen(lauf.team, e, &b) && b.benutzt && b.erster_tag == lauf.tag) lauf.ende = b.letzter_tag;
      }
      if (lauf.ende < 0) return false;
      Zeit_Set_Menue_Rueckkehr(RUECKKEHR_JEDEN_TAG);
      lauf.schritt = 4;
      break;
    case 4:  // day by day until the stay is over; then the mailbox
      if (!testhilfe::am_zug() || Kalender_Get_Tag() == lauf.letzter_tag) break;
      lauf.letzter_tag = Kalender_Get_Tag();
      if (Kalender_Get_Tag() <= lauf.ende) {
        klicken(580, 460);
        break;
      }
      testhilfe::texte_mitschreiben();
      icon_klicken(MENUE_ICON_BRIEFKASTEN);
      lauf.warten = 0;
      lauf.schritt = 5;
      break;
    case 5: {  // the mail, item by item, up to the report
      if (!Post_Screen_Offen() || skript::offen() > 0) return warten();
      const int item = Post_Screen_Aktuell();
      const char* text = item >= 0 ? News_Text(item) : nullptr;
      if (text && std::string(text).find("Der Besuch des Trainingslagers") != std::string::npos) {
        for (const std::string& t : testhilfe::mitgeschrieben())
          if (t.find("Trainingslagers") != std::string::npos) lauf.bericht = t;
        skript::maus_bewegen(620, 300);
        testhilfe::bild("trainingslager_bericht.png");
        return false;
      }
      // The page opens on the oldest unread item; the report came before
      // what the days after it brought.
      if (++lauf.blaettern > 80) return false;
      testhilfe::texte_mitschreiben();
      icon_klicken(POST_ICON_ZURUECK);
      break;
    }
    default: return false;
  }
  return true;
}

// The word before each " Punkte" of the text; its line breaks ("^l", or
// "^z" with the line's height in four digits) count as spaces.
std::vector<std::string> zahlen_vor_punkten(std::string t) {
  for (std::size_t p = t.find("^l"); p != std::string::npos; p = t.find("^l", p)) t.replace(p, 2, " ");
  for (std::size_t p = t.find("^z"); p != std::string::npos; p = t.find("^z", p)) t.replace(p, 6, " ");
  std::vector<std::string> v;
  for (std::size_t p = t.find(" Punkte"); p != std::string::npos; p = t.find(" Punkte", p + 1)) {
    const std::size_t anfang = t.rfind(' ', p - 1) + 1;
    v.push_back(t.substr(anfang, p - anfang));
  }
  return v;
}

TEST(TrainingslagerBerichtProgramm, TheReportsFiguresPerPlayerHaveDecimalCommas) {
  lauf = Lauf{};
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("trainingslager_bericht", &weiter,
                                                                                 300000);
  Menue_Requester_Unterdrueckt = 0;
  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  ASSERT_GE(lauf.lager, 0) << "no camp bookable in the shown weeks";
  ASSERT_FALSE(lauf.bericht.empty()) << "step " << lauf.schritt << ", stay " << lauf.tag << ".." << lauf.ende
                                     << ", items looked at " << lauf.blaettern;
  const std::vector<std::string> zahlen = zahlen_vor_punkten(lauf.bericht);
  ASSERT_EQ(zahlen.size(), 3u) << lauf.bericht;
  for (const std::string& z : zahlen) {
    EXPECT_EQ(z.find('.'), std::string::npos) << z;
    const std::size_t komma = z.find(',');
    ASSERT_NE(komma, std::string::npos) << z;
    EXPECT_EQ(z.size() - komma, 3u) << z;  // two places
  }
  EXPECT_EQ(ergebnis.bilder.size(), 1u);
}

}  // namespace
