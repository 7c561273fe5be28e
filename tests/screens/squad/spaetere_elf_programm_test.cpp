// The first season of a new game with its defaults on the full demo, at the
// easiest level (whose assistant sets the line-up) and at the middle one
// (where the line-up screen fills the stored line-up the manager plays), as a
// player meets it: his turns come on the mornings of his club's matches, when
// he looks at his line-up screen and ends the turn there; he watches his
// matches until the end of September and lets them run unseen from October.
// - On no match day does the eleven that kicks off leave a fit player
//   (available, his match strain below the 50 from which the assistant spares
//   a player) out for one of his own line who is 100 weaker, by the strength
//   his row on the line-up screen shows ("KIT").
// - Match strain wears off as well as it builds up: on no day of the season
//   does the mean strain of his squad, or of all the world's players, reach
//   50, nor stand 5 % of them at 90 or more.
// - No club in a league goes a month with a line of its squad empty
//   (goalkeepers, defence, midfield, attack).
// - Nobody, in any club's eleven or on its bench, plays a match of a
//   competition in which he still has a match to serve.
// The screen at the easiest level on the first match from 21 August on is in
// the picture spaetere_elf.png, on the first from 1 March on in
// spaetere_elf_maerz.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "host/skript.h"
#include "match/spielfeld.h"
#include "match/spieltag.h"
#include "menu/menue.h"
#include "menu/menue_optionen.h"
#include "menu/menue_requester.h"
#include "records/kalender.h"
#include "records/manager.h"
#include "records/spieler.h"
#include "records/team.h"
#include "records/teamspieler.h"
#include "records/wettbewerb.h"
#include "screens/squad/spieler_einsetzen.h"
#include "season/spiele_statistik.h"
#include "setup/zeit.h"
#include "squad/assis.h"
#include "support/programm.h"
#include "support/umgebung.h"

namespace {

using testhilfe::am_zug;
using testhilfe::klicken;

constexpr int32_t kLinienAbstand = 100;
constexpr uint32_t kUnverfuegbar = 0xFC0;               // injured or suspended
constexpr int32_t kMuede = 50;                          // match strain from which the assistant spares a player
constexpr int32_t kErschoepft = 90;                     // match strain of a spent player
constexpr int32_t kLinieLeerTage = 30;                  // days a club may be without a line before it finds one
constexpr int kLiveUntermenue = 4, kLiveAutomatik = 6;  // the options menu's live submenu and its entry
const char* const kLinien[4] = {"goalkeepers", "defence", "midfield", "attack"};

int32_t tag_von(int32_t tag, int32_t monat, int32_t jahr) { return Kalender_Tag_Von_Datum(tag, monat, jahr); }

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

// The match strain of a set of players on one day.
struct Belastung {
  int32_t spieler = 0, summe = 0, erschoepft = 0;
  void zaehlen(int32_t wert) {
    ++spieler;
    summe += wert;
    if (wert >= kErschoepft) ++erschoepft;
  }
  // Mean under the assistant's 50, under 5 % spent.
  bool im_rahmen() const { return summe < kMuede * spieler && erschoepft * 20 < spieler; }
  // Which of two days was the worse.
  bool schlimmer_als(const Belastung& b) const {
    return !b.spieler || int64_t{summe} * b.spieler > int64_t{b.summe} * spieler ||
           int64_t{erschoepft} * b.spieler > int64_t{b.erschoepft} * spieler;
  }
};

// A month's worst days, his squad's and the world's, and whether every day
// of it kept both in bounds.
struct Monat {
  Belastung squad, welt;
  bool im_rahmen = true;
};

struct Lauf {
  int team = -1, schwierigkeit = -1;
  bool assistent = false, bild = false, bild_maerz = false, fragen = false, ungesehen = false;
  int32_t erster_tag = -1, letzter_tag = -1;
  int32_t gesehen_tag = -1, tage = 0;    // the last day looked at, and how many were
  std::map<int, int32_t> leer_seit;      // club * 4 + line -> first day of the line's empty days
  std::string leer;                      // clubs a month without a line
  std::map<int32_t, Monat> monate;       // year * 100 + month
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

std::string belastung_text(const Belastung& b) {
  std::ostringstream t;
  t << "mean " << (b.spieler ? b.summe / b.spieler : 0) << ", " << b.erschoepft << " of " << b.spieler << " at "
    << kErschoepft << "+";
  return t.str();
}

// The morning of a day: the strain of his squad and of the world's players,
// and the lines of every club in a league.
void tag_sehen() {
  const int32_t heute = Kalender_Get_Tag();
  Belastung squad, welt;
  for (int t = 0; t < Team_Anzahl(); ++t) {
    if (Team_Ist_Pseudo(t)) continue;
    const bool in_liga = Wettbewerb_Von_Team(t, true) != -1;
    int linien[4] = {};
    for (int32_t sp : kader(t)) {
      const int32_t e = Spieler_Wert(SP_SPIELERSCHOEPFUNG, sp, 0, WERT_LESEN);
      welt.zaehlen(e);
      if (t == lauf.team) squad.zaehlen(e);
      ++linien[std::clamp(Spieler_Wert(SP_ART, sp, 0, WERT_LESEN), 0, 3)];
    }
    for (int li = 0; li < 4 && in_liga; ++li) {
      const int schluessel = t * 4 + li;
      const auto seit = lauf.leer_seit.find(schluessel);
      if (linien[li] > 0) {
        if (seit != lauf.leer_seit.end()) lauf.leer_seit.erase(seit);
        continue;
      }
      if (seit == lauf.leer_seit.end()) {
        lauf.leer_seit[schluessel] = heute;
      } else if (heute - seit->second == kLinieLeerTage) {
        lauf.leer += std::string(Team_String(TEAM_NAME, t, nullptr, WERT_LESEN)) +
                     (t == lauf.team ? " (his club)" : "") + " without " + kLinien[li] + " from " +
                     Kalender_Datum_Text_Zahlen(seit->second, false);
        lauf.leer += std::string(" to ") + Kalender_Datum_Text_Zahlen(heute, false) + "\n";
      }
    }
  }
  const Kalender_Datum* d = Kalender_Get_Datum(heute, false);
  Monat& m = lauf.monate[d->Jahr * 100 + d->Monat];
  if (squad.schlimmer_als(m.squad)) m.squad = squad;
  if (welt.schlimmer_als(m.welt)) m.welt = welt;
  m.im_rahmen = m.im_rahmen && squad.im_rahmen() && welt.im_rahmen();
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
  // Every day, with or without his turn: the strain and the squads' lines.
  if (lauf.team >= 0 && Kalender_Get_Tag() != lauf.gesehen_tag) {
    lauf.gesehen_tag = Kalender_Get_Tag();
    ++lauf.tage;
    tag_sehen();
  }
  if (lauf.team >= 0 && Kalender_Get_Tag() > tag_von(30, 6, 2000)) return false;
  anpfiff_sehen();
  if (!lauf.fragen) {
    host::skript::aufruf([] { Menue_Requester_Skript_Bedienen(true); });
    lauf.fragen = true;
  }
  if (requester_beantworten()) return true;
  switch (lauf.schritt) {
    case 0:  // his turns, on the days of his club's matches
      if (!am_zug() || Kalender_Get_Tag() == lauf.letzter_tag) return true;
      if (lauf.team < 0) {
        lauf.team = Menue_Screen.manager;
        lauf.schwierigkeit = Manager_Schwierigkeit();
        lauf.assistent = Assis_Finde_Assistent(lauf.team, ASSI_AUFSTELLUNG) >= 0;
        lauf.erster_tag = Kalender_Get_Tag();
        Zeit_Set_Menue_Rueckkehr(RUECKKEHR_EIGENES_SPIEL);
      }
      lauf.letzter_tag = Kalender_Get_Tag();
      // From October on his matches run unseen: the entry "Manager-Live-
      // Automatik" of the options menu's live submenu, switched off.
      if (!lauf.ungesehen && Kalender_Get_Tag() >= tag_von(1, 10, 1999)) {
        Menue_Optionen_Untermenue_Prozedur(kLiveAutomatik, kLiveUntermenue, 0, 0);
        lauf.ungesehen = Globale_Optionen(1) == 0;
        if (!lauf.ungesehen) return false;
      }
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
      if (lauf.schwierigkeit == 0) {
        for (auto [gemacht, ab, name] : {std::tuple{&lauf.bild, tag_von(21, 8, 1999), "spaetere_elf.png"},
                                         std::tuple{&lauf.bild_maerz, tag_von(1, 3, 2000), "spaetere_elf_maerz.png"}}) {
          if (*gemacht || Kalender_Get_Tag() < ab) continue;
          host::skript::maus_bewegen(620, 20);
          host::skript::warten(20);
          testhilfe::bild(name);
          *gemacht = true;
        }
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

// The first season at difficulty level `stufe`, as the program test `name`.
void erste_saison(int stufe, const std::string& name) {
  lauf = Lauf{};
  testhilfe::neue_stufe = stufe;
  const int64_t gesperrt_vorher = Spiele_Gesperrt_Im_Kader();
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen(
      name, &schritt, 20000000, testhilfe::demo_app(false), testhilfe::demo_registry(false));
  Menue_Requester_Skript_Bedienen(false);
  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  ASSERT_EQ(lauf.schwierigkeit, stufe);
  ASSERT_TRUE(lauf.ungesehen) << "his matches unseen from October";
  EXPECT_EQ(lauf.assistent, stufe == 0);
  ASSERT_GE(lauf.gesehen_tag, tag_von(30, 6, 2000)) << "the run ended early";
  ASSERT_GE(lauf.tage, tag_von(30, 6, 2000) - lauf.erster_tag) << "days looked at";
  ASSERT_GE(lauf.anpfiffe.size(), 30u) << "kick-offs seen";
  std::string fehler, monate;
  bool im_rahmen = true;
  for (const Anpfiff& a : lauf.anpfiffe) fehler += zu_stark_draussen(a);
  for (const auto& [monat, m] : lauf.monate) {
    monate += std::to_string(monat % 100) + "/" + std::to_string(monat / 100) + (m.im_rahmen ? "" : " OUT") +
              ": his squad " + belastung_text(m.squad) + "; the world " + belastung_text(m.welt) + "\n";
    im_rahmen = im_rahmen && m.im_rahmen;
  }
  std::printf("%s, the worst days of each month:\n%s", name.c_str(), monate.c_str());
  EXPECT_EQ(fehler, "");
  EXPECT_TRUE(im_rahmen);
  EXPECT_EQ(lauf.leer, "");
  EXPECT_EQ(Spiele_Gesperrt_Im_Kader() - gesperrt_vorher, 0) << "suspended players in match squads";
  // The clubs' daily strengths found no group of a squad empty.
  EXPECT_EQ(ergebnis.log.find("Team_Staerke: FEHLER!"), std::string::npos);
}

// "Babyleicht": the assistant sets the line-up.
TEST(SpaetereElfProgramm, AtTheEasiestLevelTheFirstSeasonFieldsTheFitAndRestsTheTired) {
  erste_saison(0, "spaetere_elf_babyleicht");
}

// "Mittelschwer": the manager plays the stored line-up his screen fills.
TEST(SpaetereElfProgramm, AtTheMiddleLevelTheFirstSeasonFieldsTheFitAndRestsTheTired) {
  erste_saison(2, "spaetere_elf_mittelschwer");
}

}  // namespace
