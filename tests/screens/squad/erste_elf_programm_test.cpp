// The first match day of a new game with its defaults, as a player meets it:
// his assistant sets the line-up; the manager ends his turn day by day and,
// on the morning of his club's first match, looks at his line-up screen
// (picture erste_elf.png) and ends the turn there. The eleven that kicks off
// is the one the screen showed, and it leaves no field player on the bench
// who is far stronger than one of his own line who plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "host/skript.h"
#include "match/spielfeld.h"
#include "match/spieltag.h"
#include "menu/menue.h"
#include "records/kalender.h"
#include "records/manager.h"
#include "records/spieler_raum.h"
#include "records/spieler.h"
#include "records/team.h"
#include "records/teamspieler.h"
#include "screens/squad/spieler_einsetzen.h"
#include "setup/zeit.h"
#include "squad/assis.h"
#include "support/programm.h"

namespace {

using testhilfe::am_zug;
using testhilfe::klicken;

constexpr int32_t kHoechstensTage = 120;  // the club's first match lies well before
constexpr int32_t kLinienAbstand = 150;   // strength a benched player may have over one of his line who plays

struct Lauf {
  int team = -1, schwierigkeit = -1;
  bool assistent = false;
  int32_t erster_tag = -1, letzter_tag = -1;
  int32_t spieltag = -1;  // the morning of the club's first match
  int schritt = 0, warten = 0;
  std::set<int32_t> seite;    // the eleven the line-up screen showed that morning
  std::set<int32_t> anpfiff;  // the eleven on the pitch at kick-off
  // At kick-off, per player of the squad: flags, strength, favourite position.
  struct Spieler {
    uint32_t flags;
    int32_t staerke, position;
  };
  std::map<int32_t, Spieler> spieler;
  std::string morgens;  // the squad that morning, for the messages
};
Lauf lauf;

std::vector<int32_t> kader(int team) {
  int32_t alle[MAX_SPIELER_PRO_TEAM];
  const int n = std::min(Teamspieler_Ins_Array(team, alle, MAX_SPIELER_PRO_TEAM, 0), MAX_SPIELER_PRO_TEAM);
  return std::vector<int32_t>(alle, alle + std::max(n, 0));
}

uint32_t flags(int32_t spnr) {
  return static_cast<uint32_t>(Teamspieler_Wert(TEAMSP_FLAGS, lauf.team, spnr, 0, WERT_LESEN));
}

// The players whose figures stand on the screen's pitch, of the eleven.
std::set<int32_t> gezeigte_elf() {
  std::set<int32_t> elf;
  for (int k = 0; k < EINSETZEN_FIGUREN; ++k) {
    const Menue_Icon* f = Menue_Screen_Icon_Aus_Nummer(EINSETZEN_ICON_FIGUR + k);
    if (f && Menue_Screen_Icon_Ist_Vorhanden(f->nummer) && f->frei_3 == lauf.team &&
        (flags(f->frei_1) & TEAMSP_FLAG_AUFGESTELLT))
      elf.insert(f->frei_1);
  }
  return elf;
}

std::string kader_text() {
  std::ostringstream t;
  for (int32_t s : kader(lauf.team)) {
    const uint32_t f = flags(s);
    t << s << " " << Spieler_String(SP_NAME, s, nullptr, WERT_LESEN) << " "
      << Spieler_Wert(SP_STAERKE, s, 0, WERT_LESEN) << " pos " << Spieler_Wert(SP_LIEBLINGSPOS, s, 0, WERT_LESEN)
      << " form " << Spieler_Wert(SP_FORM, s, 0, WERT_LESEN) << " ersch "
      << Spieler_Wert(SP_SPIELERSCHOEPFUNG, s, 0, WERT_LESEN)
      << ((f & TEAMSP_FLAG_AUFGESTELLT)  ? " ELF"
          : (f & TEAMSP_FLAG_ERSATZBANK) ? " BANK"
                                         : "")
      << "\n";
  }
  return t.str();
}

// At kick-off: the players of his side the match puts on the pitch.
void anpfiff_sehen() {
  if (lauf.spieltag < 0 || !lauf.anpfiff.empty() || !Spieltag_Initialisiert()) return;
  int lock = -1;
  if (Spieltag_Get_Gegner(lauf.team, nullptr, nullptr, &lock, nullptr) < 0 || lock < 0) return;
  const Spielfeld* s = Spielfeld_Zeiger(lock);
  if (s == nullptr) return;
  const int seite = s->team[0] == lauf.team ? 0 : 1;
  for (int k = 0; k < SPIELFELD_SPIELER / 2; ++k) {
    const Spielfeld_Spieler& p = s->spieler[seite * SPIELFELD_SPIELER / 2 + k];
    if (p.nummer >= 0 && (p.status & SPIELER_AUF_DEM_FELD)) lauf.anpfiff.insert(p.nummer);
  }
  for (int32_t sp : kader(lauf.team))
    lauf.spieler[sp] = {flags(sp), Spieler_Wert(SP_STAERKE, sp, 0, WERT_LESEN),
                        Spieler_Wert(SP_LIEBLINGSPOS, sp, 0, WERT_LESEN)};
}

bool schritt() {
  anpfiff_sehen();
  if (!lauf.anpfiff.empty()) return false;
  switch (lauf.schritt) {
    case 0:  // the turns, a day at a time, up to the morning of the first match
      if (!am_zug() || Kalender_Get_Tag() == lauf.letzter_tag) return true;
      if (lauf.team < 0) {
        lauf.team = Menue_Screen.manager;
        lauf.schwierigkeit = Manager_Schwierigkeit();
        lauf.assistent = Assis_Finde_Assistent(lauf.team, ASSI_AUFSTELLUNG) >= 0;
        lauf.erster_tag = Kalender_Get_Tag();
        Zeit_Set_Menue_Rueckkehr(RUECKKEHR_JEDEN_TAG);
      }
      if (Kalender_Get_Tag() > lauf.erster_tag + kHoechstensTage) return false;
      lauf.letzter_tag = Kalender_Get_Tag();
      if (Spieltag_Initialisiert() && Spieltag_Get_Gegner(lauf.team, nullptr, nullptr, nullptr, nullptr) >= 0) {
        lauf.spieltag = Kalender_Get_Tag();
        klicken(40, 460);  // the team tab: his line-up screen
        lauf.schritt = 1;
        return true;
      }
      klicken(580, 460);
      return true;
    case 1:  // the screen as he sees it, then the end of the turn
      if (!Spieler_Einsetzen_Offen()) return ++lauf.warten < 3000;
      host::skript::maus_bewegen(620, 20);
      host::skript::warten(20);
      testhilfe::bild("erste_elf.png");
      lauf.seite = gezeigte_elf();
      lauf.morgens = kader_text();
      klicken(580, 460);
      lauf.schritt = 2;
      return true;
    default:  // the match day runs up to its kick-off
      return true;
  }
}

TEST(ErsteElfProgramm, TheElevenTheScreenShowsOnTheMorningOfTheFirstMatchKicksOff) {
  lauf = Lauf{};
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("erste_elf", &schritt, 400000);
  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  // The defaults: the easiest level, whose assistant sets the line-up.
  ASSERT_EQ(lauf.schwierigkeit, 0);
  ASSERT_TRUE(lauf.assistent);
  ASSERT_GE(lauf.spieltag, 0) << "no match day reached";
  ASSERT_EQ(lauf.seite.size(), 11u) << lauf.morgens;
  ASSERT_FALSE(lauf.anpfiff.empty()) << "no kick-off seen";

  EXPECT_EQ(lauf.anpfiff, lauf.seite) << "day " << lauf.spieltag << ", that morning:\n" << lauf.morgens;

  // Line by line (defence, midfield, attack by favourite row), no field
  // player left out is far stronger than one who plays.
  auto linie = [](int32_t pos) { return pos >= 0 && pos < SP_POSITION_TORWART ? pos / (9 * RAUM_SPALTEN) : -1; };
  std::ostringstream zu_stark;
  for (int32_t drin : lauf.anpfiff) {
    const auto& d = lauf.spieler[drin];
    if (linie(d.position) < 0) continue;
    for (const auto& [draussen, a] : lauf.spieler)
      if (!lauf.anpfiff.count(draussen) && !(a.flags & 0xFC0) && linie(a.position) == linie(d.position) &&
          a.staerke > d.staerke + kLinienAbstand)
        zu_stark << draussen << " (" << a.staerke << ") left out for " << drin << " (" << d.staerke << ")\n";
  }
  EXPECT_EQ(zu_stark.str(), "") << "that morning:\n" << lauf.morgens;
}

}  // namespace
