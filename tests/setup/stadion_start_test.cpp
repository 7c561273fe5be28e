// A new game of the demo started by the real program: every club but the two
// pseudo teams plays in a stadium of its own with its league level's
// facilities, the clubs above have the larger grounds, season tickets are sold
// at the start, and the stadiums' save section loads back byte for byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/stadion.h"
#include "host/host.h"
#include "records/team.h"
#include "platform/disk.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_abfragen.h"
#include "support/programm.h"

namespace {

// Filled by pruefen while the program runs and read by the test after the run has ended, so the
// assertions stand outside the running game. Seats and clubs are summed separately for the two
// league groups, and the test divides them into averages.
struct Befund {
  int vereine = 0;
  int ohne_stadion = 0;
  int ohne_tribuene = 0;
  int ohne_rasen = 0;
  int mit_dauerkarten = 0;
  int zu_viele_dauerkarten = 0;
  int64_t plaetze_oben = 0, vereine_oben = 0, plaetze_unten = 0, vereine_unten = 0;
  bool pseudo_ohne = true;
  bool gleich_geladen = false;
  int stadien = 0;
};
Befund befund;

// The section is written to a file in memory. Its bytes are copied into the vector before the file
// is closed, so the result stays usable afterwards.
std::vector<uint8_t> stadien_sichern() {
  Disk_Datei* d = Disk_Speicher_Oeffnen();
  Stadion_Speichern(d);
  uint32_t n = 0;
  const uint8_t* p = Disk_Speicher_Inhalt(d, &n);
  std::vector<uint8_t> bytes(p, p + n);
  Disk_Datei_Schliessen(d);
  return bytes;
}

void pruefen() {
  befund = {};
  befund.stadien = Stadion_Anzahl();
  for (int t = 0; t < Team_Anzahl(); ++t) {
    // A pseudo team passes the check only when its filter flags are given. A team that passes
    // neither way is skipped further down and counts nowhere.
    const bool pseudo = Team_Ist_Normal(t, TEAM_FILTER_TRANSFERMARKT | TEAM_FILTER_JUGENDTEAM) &&
                        !Team_Ist_Normal(t, 0);
    const Stadion_Daten* s = Stadion_Zeiger(t, true);
    if (pseudo) {
      befund.pseudo_ohne = befund.pseudo_ohne && s == nullptr;
      continue;
    }
    if (!Team_Ist_Normal(t, 0)) continue;
    ++befund.vereine;
    if (!s) {
      ++befund.ohne_stadion;
      continue;
    }
    const int32_t plaetze = Stadion_Plaetze_Art(t, STADION_MASKE_ALLE);
    if (plaetze <= 0) ++befund.ohne_tribuene;
    if (Stadion_Block_Plaetze(t, STADION_RASEN) != 1) ++befund.ohne_rasen;
    if (s->dauerkarten > 0) ++befund.mit_dauerkarten;
    // Whole-number arithmetic rounds the limit down: 1001 seats give 80080 / 100 = 800, so 801
    // season tickets are already too many.
    if (s->dauerkarten > plaetze * 80 / 100) ++befund.zu_viele_dauerkarten;
    // Clubs without a league and clubs with a manager stay out of the averages, but the checks
    // above have already covered them.
    if (Wettbewerb_Von_Team(t, true) < 0 || Team_Hat_Manager(t)) continue;
    if (Wettbewerb_Liga_Stufe(t) == 100) {
      befund.plaetze_oben += plaetze;
      ++befund.vereine_oben;
    } else {
      befund.plaetze_unten += plaetze;
      ++befund.vereine_unten;
    }
  }
  // Loading overwrites the live stadiums, so this comes after the loop has read them. A failed
  // load skips the second save and leaves gleich_geladen false.
  const std::vector<uint8_t> erst = stadien_sichern();
  Disk_Datei* d = Disk_Speicher_Oeffnen_Lesen(erst.data(), static_cast<uint32_t>(erst.size()));
  const bool geladen = Stadion_Laden(d);
  Disk_Datei_Schliessen(d);
  befund.gleich_geladen = geladen && stadien_sichern() == erst;
}

TEST(StadionStart, EveryClubOfANewGameHasAStadiumThatFitsItsLeague) {
  host::set_windowless(true);
  testhilfe::eingabe_neu();
  const testhilfe::Programmlauf lauf = testhilfe::programm_laufen_lassen("stadion-start", "", &pruefen);
  testhilfe::eingabe_neu();
  host::set_windowless(false);
  ASSERT_EQ(lauf.ergebnis, 0);
  EXPECT_GE(befund.vereine, 16);
  EXPECT_EQ(befund.ohne_stadion, 0);
  EXPECT_EQ(befund.ohne_tribuene, 0);
  EXPECT_EQ(befund.ohne_rasen, 0);
  EXPECT_TRUE(befund.pseudo_ohne);
  EXPECT_GT(befund.mit_dauerkarten, befund.vereine / 2);
  EXPECT_EQ(befund.zu_viele_dauerkarten, 0);
  // These two stop the test before the averages below could divide by zero.
  ASSERT_GT(befund.vereine_oben, 0);
  ASSERT_GT(befund.vereine_unten, 0);
  EXPECT_GT(befund.plaetze_oben / befund.vereine_oben, befund.plaetze_unten / befund.vereine_unten);
  EXPECT_TRUE(befund.gleich_geladen);
  EXPECT_GE(befund.stadien, befund.vereine);
}

}  // namespace
