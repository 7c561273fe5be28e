// The demo league system's first match days, played headless by the game loop
// of a new game up to the first league match day: every match has its result
// and its events, each competition that played has moved on, and the league's
// table is drawn up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/kalender.h"
#include "records/spiele.h"
#include "match/spieltag.h"
#include "records/wettbewerb.h"
#include "setup/zeit.h"
#include "support/programm.h"

namespace {

struct Spiel {
  int32_t wettbewerb;
  int heim, gast, tore_heim, tore_gast, ereignisse;
  uint8_t flags;
};

struct Stand {
  std::vector<Spiel> spiele;
  int spieltage = 0;  // competitions' match days played
  int weiter = 0;     // ... after which the competition moved on
  bool liga = false;  // a league has played
  bool spieltag_offen = false;
};
Stand stand;

// Runs day by day until a league has played its first match day; keeps the
// matches of every match day on the way.
void bis_zur_liga() {
  stand = {};
  for (int n = 0; n < 200 && !stand.liga; ++n) {
    int32_t ids[KALENDER_SLOTS] = {};
    const int anzahl = Kalender_Get_Spieltag(Kalender_Get_Tag() + 1, true, ids);
    struct Vorher {
      int32_t id, spieltag, leg;
    };
    std::vector<Vorher> vorher;
    for (int i = 0; i < anzahl; ++i)
      if (const Wettbewerb_Daten* w = Wettbewerb_Zeiger(ids[i]))
        vorher.push_back({ids[i], w->Aktueller_Spieltag, w->Spiel_Nr});
    if (Zeit_Hauptschleife_Tage(1) != 1) return;
    stand.spieltag_offen = stand.spieltag_offen || Spieltag_Initialisiert();
    for (const Vorher& v : vorher) {
      const Wettbewerb_Daten* w = Wettbewerb_Zeiger(v.id);
      if (!w || w->Spiele_Nummer < 0) continue;
      bool gespielt = false;
      for (int p = 0; p < 64; ++p) {
        const int lock = Spiele_Lock_Spiel(w->Spiele_Nummer, v.spieltag, v.leg, p);
        if (!lock) break;
        const Spiele_Spiel s = *Spiele_Get_Spiel(lock, true);
        int ereignisse = 0;
        for (bool da = Spiele_Erstes_Ereignis(lock, nullptr); da; da = Spiele_Naechstes_Ereignis(nullptr)) ++ereignisse;
        Spiele_Unlock(lock);
        if (s.heim < 0 || s.gast < 0) continue;
        stand.spiele.push_back({v.id, s.heim, s.gast, s.tore_heim, s.tore_gast, ereignisse, s.flags});
        gespielt = true;
      }
      if (!gespielt) continue;
      ++stand.spieltage;
      stand.weiter += w->Aktueller_Spieltag != v.spieltag || w->Spiel_Nr != v.leg;
      stand.liga = stand.liga || !(w->Modus & KO_SYSTEM);
    }
  }
}

TEST(DemoSpieltag, TheFirstMatchDaysOfANewGameArePlayedAndBooked) {
  testhilfe::eingabe_neu();
  const testhilfe::Programmlauf lauf = testhilfe::programm_laufen_lassen("spieltag-demo", "", &bis_zur_liga);
  ASSERT_EQ(lauf.ergebnis, 0);
  testhilfe::eingabe_neu();
  ASSERT_TRUE(stand.liga);
  EXPECT_FALSE(stand.spieltag_offen);
  EXPECT_EQ(stand.weiter, stand.spieltage);
  int mit_ereignissen = 0;
  for (const Spiel& s : stand.spiele) {
    SCOPED_TRACE(std::to_string(s.wettbewerb) + ": " + std::to_string(s.heim) + "-" + std::to_string(s.gast));
    // Every club of the demo fields a full team: nobody forfeits.
    EXPECT_GE(s.tore_heim, 0);
    EXPECT_GE(s.tore_gast, 0);
    EXPECT_EQ(s.flags & SPIEL_ABGESAGT, 0);
    mit_ereignissen += s.ereignisse > 0;
  }
  // A match without a single card or chance is rare.
  EXPECT_GE(mit_ereignissen * 10, static_cast<int>(stand.spiele.size()) * 9);
  for (const char* fehler :
       {"Spieltag_Run: sp==NULL!", "Ereignis Speicher", "Elferschiessen nicht mehr da", "Transfermarkt-/Jugend-Team"})
    EXPECT_EQ(lauf.log.find(fehler), std::string::npos) << fehler;
  EXPECT_NE(lauf.log.find("Tabelle "), std::string::npos);
}

}  // namespace
