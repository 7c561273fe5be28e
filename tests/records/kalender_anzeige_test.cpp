// The next-match-day panel: what it says for a club with coming matches and
// for one without, and the panel as the player sees it in the whole program
// while the days pass after his turn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/demo_wettbewerbe.h"
#include "graphics/bitmap.h"
#include "host/cp1252.h"
#include "host/skript.h"
#include "records/kalender_anzeige.h"
#include "records/statistik_daten.h"
#include "menu/menue.h"
#include "records/manager.h"
#include "records/kalender.h"
#include "match/kalender_routinen.h"
#include "records/spiele.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_abfragen.h"
#include "setup/zeit.h"
#include "support/png.h"
#include "support/programm.h"

namespace {

class NaechsterSpieltag : public DemoWettbewerbe {
 protected:
  NaechsterSpieltag() : DemoWettbewerbe(true) {}
  void SetUp() override {
    DemoWettbewerbe::SetUp();
    Kalender_Jedes_Jahr();  // the season's match days planned
  }
};

TEST_F(NaechsterSpieltag, NamesTheClubsNextMatchDayOrTheNextSeason) {
  // Two clubs of one league meet on its second and third match day only.
  int team = -1, andere = -1;
  int32_t liga = -1;
  for (int t = 0; t < Team_Anzahl() && andere < 0; ++t) {
    const int32_t l = Wettbewerb_Von_Team(t, true);
    if (l < 0) continue;
    if (team < 0) {
      team = t, liga = l;
    } else if (l == liga) {
      andere = t;
    }
  }
  ASSERT_GE(andere, 0);
  const Wettbewerb_Info* info = Wettbewerb_Get_Info(liga);
  ASSERT_NE(info, nullptr);
  for (int runde = 1; runde < 3; ++runde) {
    const int lock = Spiele_Lock_Spiel(info->Spiele_Nummer, runde, 0, 0);
    ASSERT_NE(lock, 0);
    Spiele_Set_Teams(lock, team, andere);
    Spiele_Unlock(lock);
  }
  const int32_t tag = Kalender_Get_Spieltag_Datum(liga, 1);
  ASSERT_GE(tag, Kalender_Get_Tag());

  const Kalender_Naechster_Spieltag_Text t = Kalender_Naechster_Spieltag_Ermitteln(team);
  EXPECT_TRUE(t.spieltag);
  EXPECT_EQ(t.tag, tag);
  EXPECT_EQ(t.wettbewerb, liga);
  EXPECT_EQ(t.zeile1, std::string("Nächster Spieltag: "_w) + Kalender_Datum_Text_Monatsname(tag, false));
  EXPECT_EQ(t.zeile2, Wettbewerb_Get_Name(liga, false));

  // A club without matches left, and no club at all, wait for the next season.
  int ohne = -1;
  for (int t2 = 0; t2 < Team_Anzahl() && ohne < 0; ++t2)
    if (t2 != team && t2 != andere && Statistik_Team_Spielplan(-1, t2, 0, nullptr, nullptr, nullptr, nullptr, 1) == 0)
      ohne = t2;
  ASSERT_GE(ohne, 0);
  for (int club : {ohne, -1}) {
    const Kalender_Naechster_Spieltag_Text leer = Kalender_Naechster_Spieltag_Ermitteln(club);
    EXPECT_FALSE(leer.spieltag) << club;
    EXPECT_EQ(leer.zeile1, "Die nächste Saison beginnt am 1. Juli"_w) << club;
    EXPECT_TRUE(leer.zeile2.empty()) << club;
  }
}

struct Lauf {
  bool verdrahtet = false;
  int32_t letzter_tag = -1;
  int zuege = 0;
  std::vector<uint16_t> seite;
  Kalender_Naechster_Spieltag_Text text;
};
Lauf lauf;

// The page as it is right after the day step drew the panel: the program's
// own drawing, looked at before the rest of the day goes on.
void panel_gezeichnet() {
  Kalender_Naechster_Spieltag_Anzeigen();
  if (!lauf.seite.empty()) return;
  lauf.seite = host::skript::seite();
  int32_t teams[MANAGER_MAX];
  if (Manager_Ist_Dran(teams, false) > 0) lauf.text = Kalender_Naechster_Spieltag_Ermitteln(teams[0]);
}

// The player ends his turn, and the days pass until the panel was drawn.
bool weiter() {
  if (!testhilfe::am_zug() || Kalender_Get_Tag() == lauf.letzter_tag) return true;
  if (!lauf.seite.empty() || ++lauf.zuege > 3) return false;
  lauf.letzter_tag = Kalender_Get_Tag();
  if (Kalender_Naechster_Spieltag_Haken != &panel_gezeichnet) {
    lauf.verdrahtet = Kalender_Naechster_Spieltag_Haken == &Kalender_Naechster_Spieltag_Anzeigen;
    Kalender_Naechster_Spieltag_Haken = &panel_gezeichnet;
    // The manager comes back to his menus on his club's next match day.
    Zeit_Set_Menue_Rueckkehr(RUECKKEHR_EIGENES_SPIEL);
  }
  testhilfe::klicken(580, 460);
  return true;
}

TEST(NaechsterSpieltagProgramm, ThePanelShowsWhileTheDaysPass) {
  lauf = Lauf{};
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("naechster_spieltag", &weiter, 20000);
  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  EXPECT_TRUE(lauf.verdrahtet);
  ASSERT_EQ(lauf.seite.size(), 640u * 480u) << ergebnis.log;
  testhilfe::png_schreiben("naechster_spieltag.png", lauf.seite.data(), 640, 480);
  // The panel's light frame stands at its place, its blue inside it.
  const auto pixel = [](int x, int y) { return lauf.seite[static_cast<size_t>(y) * 640 + x]; };
  const uint16_t rahmen = pixel(KALENDER_PANEL_X, KALENDER_PANEL_Y);
  EXPECT_EQ(pixel(KALENDER_PANEL_X + KALENDER_PANEL_BREITE - 1, KALENDER_PANEL_Y + KALENDER_PANEL_HOEHE - 1), rahmen);
  EXPECT_NE(pixel(KALENDER_PANEL_X + 10, KALENDER_PANEL_Y + 10), rahmen);
  // A new game's club has its league ahead of it.
  EXPECT_TRUE(lauf.text.spieltag);
}

}  // namespace
