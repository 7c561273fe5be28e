// A match day without a watched match in the whole program: the manager has
// switched his live matches off, so the day is followed on the ticker. It
// opens on the competition of his match, runs with the clock to the final
// whistle, shows a match's details after a click on its row, and every
// result of the day is booked when the day is over. Its buttons click: the
// mixer's capture holds every sound the run starts until the test takes its
// frames, so the click still plays when the test looks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <string>
#include <vector>

#include "host/audio.h"
#include "host/skript.h"
#include "match/spielfeld.h"
#include "match/spielszene_ressourcen.h"
#include "screens/kit/seiten_zeichnen.h"
#include "screens/matchview/teamscreen.h"
#include "screens/matchview/wettbewerb_screen.h"
#include "menu/menue.h"
#include "records/team.h"
#include "records/wert_zugriff.h"
#include "platform/sound.h"
#include "records/kalender.h"
#include "records/spiele.h"
#include "match/spieltag.h"
#include "setup/zeit.h"
#include "support/programm.h"

namespace {

struct Lauf {
  int schritt = 0;
  int team = -1;     // the manager's club
  int32_t tag = -1;  // the day the ticker showed
  int32_t letzter_tag = -1;
  int blicke = 0;                  // looks while the ticker was open
  int hoechste_uhr = 0;            // the highest clock the ticker drew
  bool eigener_wettbewerb = true;  // it opened on the manager's competition, when he plays today
  bool ansicht_geladen = false;    // the 2-D view opened during the day
  bool phase = false;              // a team screen of the match day's phases came
  bool bild_mitte = false, bild_ende = false, detail = false, detail_bild = false, zurueck = false;
  int32_t detail_spiel = -1;
  int32_t geklickt = -1;
  std::vector<std::pair<std::string, std::string>> paare;  // the competition's matches the ticker listed
  std::vector<int> klang_vorher;                           // the sounds playing before the back button's click
  int neue_klaenge = -1;                                   // sounds begun by it
  // The detail page's header: the score's columns and the club names' pixels among them.
  int tor_links = -1, tor_rechts = -1, namen_im_stand = -1;
  std::vector<std::pair<int, std::string>> namen;  // the shown clubs' own names, while long ones stand in
};
Lauf lauf;

// The samples that play now.
std::vector<int> klingende() {
  std::vector<int> r;
  for (int s = 0; s < SOUND_SLOTS; ++s)
    if (Sound_Laeuft(s)) r.push_back(s);
  return r;
}

// The detail page's header row (the big club names and the score between
// them): where the score's gold stands, and how many pixels of the names'
// colour fall into its columns.
void kopf_messen() {
  const std::vector<uint16_t> seite = host::skript::seite();
  const int breite = host::skript::seite_breite();
  if (seite.empty() || breite <= 0) return;
  const auto gold = static_cast<uint16_t>(seiten::gold()), name = static_cast<uint16_t>(seiten::blass());
  auto punkt = [&](int x, int y) { return seite[static_cast<std::size_t>(y * breite + x)]; };
  constexpr int oben = 72, unten = 97;  // the names' baseline lies at 90
  for (int y = oben; y < unten; ++y)
    for (int x = 160; x < 280; ++x)
      if (punkt(x, y) == gold) {
        lauf.tor_links = lauf.tor_links < 0 ? x : std::min(lauf.tor_links, x);
        lauf.tor_rechts = std::max(lauf.tor_rechts, x);
      }
  if (lauf.tor_links < 0) return;
  lauf.namen_im_stand = 0;
  for (int y = oben; y < unten; ++y)
    for (int x = lauf.tor_links - 3; x <= lauf.tor_rechts + 3; ++x) lauf.namen_im_stand += punkt(x, y) == name;
}

void runde_beenden() {
  lauf.letzter_tag = Kalender_Get_Tag();
  testhilfe::klicken(580, 460);
}

// The first row of the list that holds a match of the manager's club.
int eigene_zeile(int32_t* lock) {
  const Spieltag_Ticker_Stand t = Spieltag_Ticker_Zustand();
  int32_t ids[1 + 64] = {};
  if (!Spieltag_Spiele_Holen(t.wettbewerb_id, ids)) return -1;
  for (int i = 0; i < ids[0] && i < 64; ++i) {
    const Spiele_Spiel* s = Spiele_Get_Spiel(ids[1 + i], true);
    if (s && (Team_Hat_Manager(s->heim) || Team_Hat_Manager(s->gast))) {
      *lock = ids[1 + i];
      return i;
    }
  }
  return -1;
}

void ansehen(const Spieltag_Ticker_Stand& t) {
  ++lauf.blicke;
  lauf.hoechste_uhr = std::max(lauf.hoechste_uhr, t.uhr);
  lauf.ansicht_geladen |= Spielszene_Geladen() != 0;
  if (lauf.blicke == 1) {
    int32_t lock = -1;
    const bool spielt = Spieltag_Get_Gegner(lauf.team, nullptr, nullptr, nullptr, nullptr) >= 0;
    lauf.eigener_wettbewerb = !spielt || eigene_zeile(&lock) >= 0;
  }
  int32_t ids[1 + 64] = {};
  if (lauf.paare.empty() && Spieltag_Spiele_Holen(t.wettbewerb_id, ids))
    for (int i = 0; i < std::min(ids[0], 64); ++i)
      if (const Spiele_Spiel* s = Spiele_Get_Spiel(ids[1 + i], true))
        lauf.paare.emplace_back(Team_String(TEAM_NAME, s->heim, nullptr, WERT_LESEN),
                                Team_String(TEAM_NAME, s->gast, nullptr, WERT_LESEN));
}

bool weiter() {
  const bool neuer_zug = testhilfe::am_zug() && Kalender_Get_Tag() != lauf.letzter_tag;
  if (testhilfe::phase_offen()) {
    // The days before the ticker's may show a match in the view, with its phases.
    if (Kalender_Get_Tag() == lauf.tag) lauf.phase = true;
    testhilfe::klicken(602 + 18, 438 + 20);
    return true;
  }
  switch (lauf.schritt) {
    case 0:  // the menus come back on the club's match days; no live match for him
      if (!neuer_zug) return true;
      lauf.team = Menue_Screen.manager;
      Zeit_Set_Menue_Rueckkehr(RUECKKEHR_EIGENES_SPIEL);
      Menue_Screen.optionen[1] = 0;
      runde_beenden();
      lauf.schritt = 1;
      return true;
    case 1: {  // the match day on the ticker
      // The first day on the ticker is the one looked at; once it is over the run ends.
      if (lauf.blicke > 0 && (!Spieltag_Initialisiert() || Kalender_Get_Tag() != lauf.tag)) {
        lauf.schritt = 2;
        return true;
      }
      if (neuer_zug) {
        runde_beenden();  // a turn before the match day
        return true;
      }
      const Spieltag_Ticker_Stand t = Spieltag_Ticker_Zustand();
      if (!t.offen || !Spieltag_Initialisiert()) return true;
      if (lauf.tag < 0) lauf.tag = Kalender_Get_Tag();
      ansehen(t);
      const int uhr = t.uhr;
      if (!lauf.bild_mitte && uhr >= 30) {
        lauf.bild_mitte = true;
        testhilfe::bild("ticker_halbzeit.png");
      } else if (lauf.bild_mitte && lauf.geklickt < 0 && uhr >= 50 && t.seite == 0) {
        // The manager's match opens from its row (the first one when he does not play today).
        int32_t lock = -1;
        int zeile = eigene_zeile(&lock);
        int32_t ids[1 + 64] = {};
        if (zeile < 0 && Spieltag_Spiele_Holen(t.wettbewerb_id, ids) && ids[0] > 0) {
          zeile = 0;
          lock = ids[1];
        }
        if (zeile >= 0) {
          lauf.geklickt = lock;
          testhilfe::klicken(120, t.zeilen_oben + zeile * t.zeilen_hoehe + t.zeilen_hoehe / 2);
        }
      } else if (lauf.geklickt >= 0 && !lauf.detail && t.seite == 1) {
        lauf.detail = true;
        lauf.detail_spiel = t.spiel;
        // Clubs named as long as a name may be: the page must fit them.
        // (until the picture is taken).
        if (const Spiele_Spiel* sp = Spiele_Get_Spiel(t.spiel, true)) {
          lauf.namen = {{sp->heim, Team_Name(sp->heim)}, {sp->gast, Team_Name(sp->gast)}};
          Team_String(TEAM_NAME_FELD, sp->heim, "Sportfreunde Wendelsteg", WERT_SCHREIBEN);
          Team_String(TEAM_NAME_FELD, sp->gast, "TuS Mirelnaer Hochfeld", WERT_SCHREIBEN);
        }
      } else if (lauf.detail && !lauf.detail_bild && uhr >= 60) {
        lauf.detail_bild = true;
        testhilfe::bild("ticker_spiel.png");
        kopf_messen();
        for (const auto& [team, name] : lauf.namen) Team_String(TEAM_NAME_FELD, team, name.c_str(), WERT_SCHREIBEN);
        int x = 0, y = 0, w = 0, h = 0;
        Spieltag_Knopf_Rechteck(5 + 4, &x, &y, &w, &h);
        host::skript::aufruf([] {
          host::audio_capture(5 * 44100);
          lauf.klang_vorher = klingende();
        });
        testhilfe::klicken(x + w / 2, y + h / 2);
        host::skript::aufruf([] {
          lauf.neue_klaenge = 0;
          for (int s : klingende())
            if (std::find(lauf.klang_vorher.begin(), lauf.klang_vorher.end(), s) == lauf.klang_vorher.end())
              ++lauf.neue_klaenge;
        });
      } else if (lauf.detail_bild && !lauf.zurueck && t.seite == 0) {
        lauf.zurueck = true;
      } else if (lauf.zurueck && !lauf.bild_ende && uhr >= 88) {
        lauf.bild_ende = true;
        testhilfe::bild("ticker.png");
      }
      return true;
    }
    default: return false;
  }
}

TEST(TickerProgramm, AMatchDayNobodyWatchesRunsOnTheTickerToItsResults) {
  lauf = Lauf{};
  testhilfe::phasen_selbst = true;
  host::audio_capture_begin();
  const testhilfe::Programmlauf l = testhilfe::schrittweise_laufen_lassen("ticker", &weiter, 400000);
  host::audio_capture_end();
  ASSERT_EQ(l.ergebnis, 0) << l.log.substr(l.log.size() > 4000 ? l.log.size() - 4000 : 0);
  // No internal error text reached a page of the run.
  EXPECT_TRUE(l.fehlertexte.empty()) << l.fehlertexte.front();
  ASSERT_GT(lauf.blicke, 0) << "the ticker never opened on a match day (step " << lauf.schritt << ")\n"
                            << l.log.substr(l.log.size() > 6000 ? l.log.size() - 6000 : 0);
  EXPECT_EQ(lauf.schritt, 2) << "the match day did not end";
  EXPECT_TRUE(lauf.eigener_wettbewerb);
  EXPECT_FALSE(lauf.ansicht_geladen);
  EXPECT_FALSE(lauf.phase) << "a match day nobody watches has no team-screen phases";
  EXPECT_GE(lauf.hoechste_uhr, 90);
  EXPECT_TRUE(lauf.bild_ende) << l.log.substr(l.log.size() > 8000 ? l.log.size() - 8000 : 0);
  EXPECT_EQ(lauf.detail_spiel, lauf.geklickt);
  EXPECT_TRUE(lauf.zurueck);
  EXPECT_EQ(lauf.neue_klaenge, 1) << "the back button's click plays no sound";
  // The detail page's header keeps the club names clear of the score, and
  // no text of the ticker's pages runs out of its box.
  ASSERT_GE(lauf.tor_links, 0) << "no score in the detail page's header";
  EXPECT_EQ(lauf.namen_im_stand, 0) << "a club name runs into the score";
  EXPECT_EQ(testhilfe::ueberlaeufe_zeilen(l), "");
  ASSERT_FALSE(lauf.paare.empty());
  // Every match of the manager's competition is booked once the day is over:
  // the results' log has a line with both clubs and the score.
  for (const auto& [heim, gast] : lauf.paare) {
    SCOPED_TRACE(heim + " - " + gast);
    bool gefunden = false;
    for (std::size_t p = l.log.find(heim); p != std::string::npos && !gefunden; p = l.log.find(heim, p + 1)) {
      const std::size_t ende = l.log.find('\n', p);
      const std::string zeile = l.log.substr(p, ende == std::string::npos ? std::string::npos : ende - p);
      gefunden = zeile.find(gast) != std::string::npos && zeile.find(':') != std::string::npos;
    }
    EXPECT_TRUE(gefunden);
  }
  EXPECT_EQ(l.log.find("Wettbewerb_Screen: Bild"), std::string::npos);
}

}  // namespace
