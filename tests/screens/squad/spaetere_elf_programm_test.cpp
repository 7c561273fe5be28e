// The first two months of a new game with its defaults on the full demo, at
// the easiest level (whose assistant sets the line-up) and at the middle one
// (where the line-up screen fills the stored line-up the manager plays), as a
// player meets them: he ends his turn day by day and, on the morning of each
// match of his club, looks at his line-up screen and ends the turn there. On
// no match day does the eleven that kicks off leave a fit player (available,
// his match strain below the 50 from which the assistant spares a player) out
// for one of his own line who is 100 weaker, by the strength his row on the
// line-up screen shows ("KIT"). The screen at the easiest level on the first
// match from 21 August on is in the picture spaetere_elf.png.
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
#include "menu/menue_requester.h"
#include "records/kalender.h"
#include "records/manager.h"
#include "records/spieler.h"
#include "records/team.h"
#include "records/teamspieler.h"
#include "screens/squad/spieler_einsetzen.h"
#include "setup/zeit.h"
#include "squad/assis.h"
#include "support/programm.h"
#include "support/umgebung.h"

namespace {

using testhilfe::am_zug;
using testhilfe::klicken;

constexpr int32_t kTage = 62;    // 1 July to the end of August
constexpr int32_t kBildAb = 51;  // 21 August: the picture on the first match from then on
constexpr int32_t kLinienAbstand = 100;
constexpr uint32_t kUnverfuegbar = 0xFC0;  // injured or suspended
constexpr int32_t kMuede = 50;             // match strain from which the assistant spares a player

struct Spieler {
  uint32_t flags = 0;
  int32_t staerke = 0, linie = 0, belastung = 0, verletzt = 0;
  std::string name;
};

struct Anpfiff {
  int32_t tag;
  std::set<int32_t> elf;
  std::map<int32_t, Spieler> kader;
};

struct Lauf {
  int team = -1, schwierigkeit = -1;
  bool assistent = false, bild = false, fragen = false;
  int32_t erster_tag = -1, letzter_tag = -1;
  int32_t morgens_tag = -1;              // the day of the last look at the line-up screen
  std::map<int32_t, int32_t> belastung;  // the squad's match strain at that look
  int schritt = 0, warten = 0;
  std::vector<Anpfiff> anpfiffe;
};
Lauf lauf;

std::vector<int32_t> kader(int team) {
  int32_t alle[MAX_SPIELER_PRO_TEAM];
  const int n = std::min(Teamspieler_Ins_Array(team, alle, MAX_SPIELER_PRO_TEAM, 0), MAX_SPIELER_PRO_TEAM);
  return std::vector<int32_t>(alle, alle + std::max(n, 0));
}

// At kick-off of the club's match of the day: who is on the pitch, and the squad.
void anpfiff_sehen() {
  if (lauf.team < 0 || !Spieltag_Initialisiert()) return;
  if (!lauf.anpfiffe.empty() && lauf.anpfiffe.back().tag == Kalender_Get_Tag()) return;
  int lock = -1;
  if (Spieltag_Get_Gegner(lauf.team, nullptr, nullptr, &lock, nullptr) < 0 || lock < 0) return;
  const Spielfeld* s = Spielfeld_Zeiger(lock);
  if (s == nullptr) return;
  Anpfiff a{Kalender_Get_Tag(), {}, {}};
  const int seite = s->team[0] == lauf.team ? 0 : 1;
  for (int k = 0; k < SPIELFELD_SPIELER / 2; ++k) {
    const Spielfeld_Spieler& p = s->spieler[seite * SPIELFELD_SPIELER / 2 + k];
    if (p.nummer >= 0 && (p.status & SPIELER_AUF_DEM_FELD)) a.elf.insert(p.nummer);
  }
  if (a.elf.empty()) return;
  // The strain the line-up was set with that morning: as the match begins it
  // sheds some from those it does not field.
  const bool morgens = lauf.morgens_tag == a.tag;
  for (int32_t sp : kader(lauf.team)) {
    Spieler& x = a.kader[sp];
    x.flags = static_cast<uint32_t>(Teamspieler_Wert(TEAMSP_FLAGS, lauf.team, sp, 0, WERT_LESEN));
    x.staerke = Spieler_Wert(SP_STAERKE, sp, 0, WERT_LESEN);
    x.linie = Spieler_Wert(SP_ART, sp, 0, WERT_LESEN);
    x.belastung = morgens && lauf.belastung.count(sp) ? lauf.belastung[sp]
                                                      : Spieler_Wert(SP_SPIELERSCHOEPFUNG, sp, 0, WERT_LESEN);
    x.verletzt = Spieler_Wert(SP_VERLETZUNG_TAGE, sp, 0, WERT_LESEN);
    x.name = Spieler_String(SP_NAME, sp, nullptr, WERT_LESEN);
  }
  lauf.anpfiffe.push_back(std::move(a));
}

// A question or notice is answered as a player answers it: a short eleven
// is filled from the squad (without a line-up assistant the end of a turn
// asks), every other one gets its default button (no, or OK), as in a run
// without a screen.
bool requester_beantworten() {
  if (!Menue_Screen_Icon_Ist_Vorhanden(REQUESTER_PANEL)) return false;
  const bool luecken = std::string(Menue_Requester_Frage()).find("Sollen die freien") != std::string::npos;
  klicken(luecken ? 110 + 40 : 431 + 40, 282 + 11);
  return true;
}

bool schritt() {
  anpfiff_sehen();
  if (!lauf.fragen) {
    host::skript::aufruf([] { Menue_Requester_Skript_Bedienen(true); });
    lauf.fragen = true;
  }
  if (requester_beantworten()) return true;
  switch (lauf.schritt) {
    case 0:  // the turns, a day at a time
      if (!am_zug() || Kalender_Get_Tag() == lauf.letzter_tag) return true;
      if (lauf.team < 0) {
        lauf.team = Menue_Screen.manager;
        lauf.schwierigkeit = Manager_Schwierigkeit();
        lauf.assistent = Assis_Finde_Assistent(lauf.team, ASSI_AUFSTELLUNG) >= 0;
        lauf.erster_tag = Kalender_Get_Tag();
        Zeit_Set_Menue_Rueckkehr(RUECKKEHR_JEDEN_TAG);
      }
      if (Kalender_Get_Tag() > lauf.erster_tag + kTage) return false;
      lauf.letzter_tag = Kalender_Get_Tag();
      if (Spieltag_Initialisiert() && Spieltag_Get_Gegner(lauf.team, nullptr, nullptr, nullptr, nullptr) >= 0) {
        klicken(40, 460);  // the team tab: his line-up screen on the morning of a match
        lauf.schritt = 1;
        lauf.warten = 0;
        return true;
      }
      klicken(580, 460);
      return true;
    case 1:  // the screen as he sees it, then the end of the turn
      if (!Spieler_Einsetzen_Offen()) return ++lauf.warten < 3000;
      lauf.morgens_tag = Kalender_Get_Tag();
      lauf.belastung.clear();
      for (int32_t sp : kader(lauf.team)) lauf.belastung[sp] = Spieler_Wert(SP_SPIELERSCHOEPFUNG, sp, 0, WERT_LESEN);
      if (!lauf.bild && lauf.schwierigkeit == 0 && Kalender_Get_Tag() >= lauf.erster_tag + kBildAb) {
        host::skript::maus_bewegen(620, 20);
        host::skript::warten(20);
        testhilfe::bild("spaetere_elf.png");
        lauf.bild = true;
      }
      klicken(580, 460);
      lauf.schritt = 0;
      return true;
    default: return true;
  }
}

// Every fit player left out for a fielded one of his line who is 100 weaker.
std::string zu_stark_draussen(const Anpfiff& a) {
  std::ostringstream t;
  for (int32_t drin : a.elf) {
    const auto d = a.kader.find(drin);
    if (d == a.kader.end()) continue;
    for (const auto& [draussen, s] : a.kader)
      if (!a.elf.count(draussen) && !(s.flags & kUnverfuegbar) && s.verletzt == 0 && s.belastung < kMuede &&
          s.linie == d->second.linie && s.staerke >= d->second.staerke + kLinienAbstand)
        t << "day " << a.tag << ": " << s.name << " (" << s.staerke << ", strain " << s.belastung << ") left out for "
          << d->second.name << " (" << d->second.staerke << ")\n";
  }
  return t.str();
}

// Two months of play at difficulty level `stufe`, as the program test `name`.
void zwei_monate(int stufe, const std::string& name) {
  lauf = Lauf{};
  testhilfe::neue_stufe = stufe;
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen(
      name, &schritt, 2000000, testhilfe::demo_app(false), testhilfe::demo_registry(false));
  Menue_Requester_Skript_Bedienen(false);
  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  ASSERT_EQ(lauf.schwierigkeit, stufe);
  EXPECT_EQ(lauf.assistent, stufe == 0);
  ASSERT_GE(lauf.letzter_tag, lauf.erster_tag + kTage) << "the run ended early";
  ASSERT_GE(lauf.anpfiffe.size(), 3u) << "kick-offs seen";
  std::string fehler;
  for (const Anpfiff& a : lauf.anpfiffe) fehler += zu_stark_draussen(a);
  EXPECT_EQ(fehler, "");
}

// "Babyleicht": the assistant sets the line-up.
TEST(SpaetereElfProgramm, AtTheEasiestLevelNoFitPlayerSitsForOneOfHisLineAHundredWeaker) {
  zwei_monate(0, "spaetere_elf_babyleicht");
}

// "Mittelschwer": the manager plays the stored line-up his screen fills.
TEST(SpaetereElfProgramm, AtTheMiddleLevelNoFitPlayerSitsForOneOfHisLineAHundredWeaker) {
  zwei_monate(2, "spaetere_elf_mittelschwer");
}

}  // namespace
