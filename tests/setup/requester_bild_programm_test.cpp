// The requester as a manager meets it in a running game: the crest of the
// club asked and the head of its manager stand in the two frames; a club
// whose crest picture cannot be found is named there by its short name. A
// notice for no club in particular shows no empty crest frame.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "graphics/bitmap.h"
#include "host/skript.h"
#include "menu/menue_requester.h"
#include "records/team.h"
#include "records/wert_zugriff.h"
#include "platform/temp.h"
#include "support/png.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;

struct Fragen {
  int team = -1;
  std::string kurzname;
  std::vector<uint16_t> mit_wappen, ohne_wappen, ohne_verein;
  uint16_t schrift = 0;  // the colour the short name is written in
};
Fragen fragen;

// Two notices to the manager: the second after his club's crest became a user
// picture that is not there.
void runde() {
  fragen.team = Team_Requester_Start(-1, nullptr);
  if (fragen.team < 0) return;
  fragen.kurzname = Team_Kurzname(fragen.team);
  fragen.schrift = Grafik_Farbe(3, 3, 3);
  Menue_Requester_Skript_Bedienen(true);
  Team_Requester(1, fragen.team, "Eine Nachricht an den Manager.");
  Team_Wert(TEAM_STATUS, fragen.team, TEAM_STATUS_EIGENES_WAPPEN, WERT_BITS_SETZEN);
  Team_Requester(1, fragen.team, "Eine Nachricht ohne Wappen.");
  // A notice for no club in particular (a game saved, none to continue).
  Team_Requester(1, -1, "Eine Nachricht an alle.");
  Menue_Requester_Skript_Bedienen(false);
}

void seite_nehmen(std::vector<uint16_t>* ziel) {
  skript::warten(200);
  skript::aufruf([ziel] { *ziel = skript::seite(); });
  skript::klicken(471, 293);  // the notice's button
  skript::warten(100);
}

// The colours inside a frame of the requester (its 3-pixel edge left out).
std::set<uint16_t> farben(const std::vector<uint16_t>& seite, int x, int y, int breite, int hoehe) {
  std::set<uint16_t> f;
  for (int yy = y + 3; yy < y + hoehe - 3; ++yy)
    for (int xx = x + 3; xx < x + breite - 3; ++xx) f.insert(seite[static_cast<std::size_t>(yy) * 640 + xx]);
  return f;
}

TEST(RequesterBildProgramm, TheAskedClubsCrestAndItsManagersHeadStandInTheFrames) {
  testhilfe::eingabe_neu();
  fragen = Fragen{};
  seite_nehmen(&fragen.mit_wappen);
  seite_nehmen(&fragen.ohne_wappen);
  seite_nehmen(&fragen.ohne_verein);
  const testhilfe::Programmlauf lauf = testhilfe::programm_laufen_lassen("requester_bild", "", &runde);
  Menue_Requester_Skript_Bedienen(false);
  testhilfe::eingabe_neu();
  ASSERT_GE(fragen.team, 0) << lauf.log.substr(lauf.log.size() > 4000 ? lauf.log.size() - 4000 : 0);
  ASSERT_EQ(fragen.mit_wappen.size(), 640u * 480u);
  ASSERT_EQ(fragen.ohne_wappen.size(), 640u * 480u);
  ASSERT_EQ(fragen.ohne_verein.size(), 640u * 480u);
  testhilfe::png_schreiben("requester_wappen_kopf.png", fragen.mit_wappen.data(), 640, 480);
  testhilfe::png_schreiben("requester_ohne_wappen.png", fragen.ohne_wappen.data(), 640, 480);
  testhilfe::png_schreiben("requester_ohne_verein.png", fragen.ohne_verein.data(), 640, 480);

  // The crest frame (132, 97, 43 x 43) holds a drawn crest, not its plain ground.
  EXPECT_GT(farben(fragen.mit_wappen, 132, 97, 43, 43).size(), 3u);
  // The portrait frame (416, 97, 30 x 40) a head, not the two-coloured outline.
  EXPECT_GT(farben(fragen.mit_wappen, 416, 97, 30, 40).size(), 4u);
  // Without a crest picture the frame names the club.
  EXPECT_FALSE(fragen.kurzname.empty());
  EXPECT_EQ(farben(fragen.ohne_wappen, 132, 97, 43, 43).count(fragen.schrift), 1u);
  // A notice for no club leaves out the crest's frame instead of standing
  // it there empty: where the frame was, the panel's ground shows.
  EXPECT_EQ(farben(fragen.ohne_verein, 132 - 3, 97 - 3, 43 + 6, 43 + 6).size(), 1u);
  // All three waited for the manager's click.
  const std::size_t erste = lauf.log.find("Menue_Requester (Team");
  ASSERT_NE(erste, std::string::npos);
  EXPECT_NE(lauf.log.find("Menue_Requester (Team", erste + 1), std::string::npos);
}

}  // namespace
