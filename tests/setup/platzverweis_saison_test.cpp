// A whole season of a new game with its home leagues in the match engine:
// what the match records keep of every match says that a player sent off
// takes no further part in it, and that a second yellow card is a yellow-red
// one.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "host/host.h"
#include "records/spiele.h"
#include "records/wettbewerb.h"
#include "setup/saison.h"
#include "support/programm.h"

namespace {

// Event words of the engine: an injury's second value is its injury number.
constexpr int32_t kVerletzung = 0x20000;

struct Befund {
  int saisons = -1;
  int spiele = 0;         // played matches with events
  int platzverweise = 0;  // yellow-red and red cards
  int gelbrot = 0;
  std::vector<std::string> fehler;
};
Befund befund;

void spiel_pruefen(int lock) {
  std::map<int, int> gelb;       // player -> yellow cards so far
  std::map<int, int> vom_platz;  // player -> minute of his sending-off
  Spiele_Ereignis_Daten e{};
  bool da = Spiele_Erstes_Ereignis(lock, &e);
  if (da) ++befund.spiele;
  const auto melden = [&](int spieler, const char* was) {
    befund.fehler.push_back("match " + std::to_string(lock) + ": player " + std::to_string(spieler) + " " + was +
                            " in minute " + std::to_string(e.minute) + ", event " + std::to_string(e.code));
  };
  for (; da; da = Spiele_Naechstes_Ereignis(&e)) {
    std::vector<int> beteiligt = {e.spieler};
    if (!(e.code & kVerletzung)) beteiligt.push_back(e.zweiter_spieler);
    for (int sp : beteiligt) {
      const auto weg = vom_platz.find(sp);
      if (sp >= 0 && weg != vom_platz.end())
        melden(sp, ("acts after his sending-off in minute " + std::to_string(weg->second)).c_str());
    }
    const uint32_t art = static_cast<uint32_t>(e.code) & EREIGNIS_ART_MASKE;
    if (art == EREIGNIS_GELB && gelb[e.spieler]++ > 0) melden(e.spieler, "is shown a second plain yellow card");
    if (art == EREIGNIS_GELBROT) {
      ++befund.gelbrot;
      if (gelb[e.spieler] == 0) melden(e.spieler, "is shown yellow-red without a yellow card");
    }
    if (art == EREIGNIS_GELBROT || art == EREIGNIS_ROT) {
      ++befund.platzverweise;
      vom_platz.emplace(e.spieler, e.minute);
    }
  }
}

// On 30 June every match of the season is still in its list.
void saison_pruefen(const Saison_Bilanz&) {
  std::set<int32_t> listen;
  for (int i = 0; i < MAX_WETTBEWERBE; ++i) {
    const Wettbewerb_Daten* w = Wettbewerb_Record(i);
    if (!w || !w->Name[0] || w->Spiele_Nummer < 0 || !listen.insert(w->Spiele_Nummer).second) continue;
    for (int k = 0; k < Spiele_Anzahl(w->Spiele_Nummer); ++k) {
      const int lock = Spiele_Lock_Index(w->Spiele_Nummer, k);
      if (lock == 0) continue;
      spiel_pruefen(lock);
      Spiele_Unlock(lock);
    }
  }
}

void saison_spielen() {
  Saison_Haken haken;
  haken.saison = &saison_pruefen;
  befund.saisons = Saison_Spielen(1, haken);
}

TEST(PlatzverweisSaison, ASentOffPlayerTakesNoFurtherPartAndASecondYellowIsYellowRed) {
  befund = Befund{};
  host::set_windowless(true);
  testhilfe::eingabe_neu();
  const testhilfe::Programmlauf lauf = testhilfe::programm_laufen_lassen("platzverweis-saison", "", &saison_spielen);
  testhilfe::eingabe_neu();
  host::set_windowless(false);
  ASSERT_EQ(lauf.ergebnis, 0);
  ASSERT_EQ(befund.saisons, 1);
  EXPECT_GT(befund.spiele, 50);
  // A season of the demo sends players off, some for a second yellow card.
  EXPECT_GT(befund.platzverweise, 0);
  EXPECT_GT(befund.gelbrot, 0);
  for (std::size_t i = 0; i < befund.fehler.size() && i < 20; ++i) ADD_FAILURE() << befund.fehler[i];
  EXPECT_EQ(befund.fehler.size(), 0u);
}

}  // namespace
