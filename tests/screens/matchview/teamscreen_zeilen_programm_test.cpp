// The lines of the in-match team screen a manager reads in the whole
// program: he opens the screen from his shown match, pauses it and picks his
// goalkeeper in the player list. The keeper's bold line shows his name and
// his whole strength inside the line. With the ends swapped and the away
// side ahead, the mini pitch's score reads as the score above it.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "graphics/haken.h"
#include "host/cp1252.h"
#include "host/skript.h"
#include "match/spielfeld.h"
#include "menu/hotspot.h"
#include "records/spieler.h"
#include "screens/matchview/spielszene.h"
#include "screens/matchview/teamscreen.h"
#include "screens/matchview/teamscreen_feld.h"
#include "screens/matchview/teamscreen_liste.h"
#include "support/png.h"
#include "support/programm.h"
#include "support/teamscreen_weg.h"

namespace {

using testhilfe::halten;

constexpr int32_t kStaerke = 849;
// The list line's strength stands right-aligned 6 pixels short of the line's
// end; the statistics columns begin 2 pixels past the line.
constexpr int32_t kZeileBreite = 144, kStaerkeStop = kZeileBreite - 6;

struct Lauf {
  testhilfe::Spielweg weg;
  int schritt = 0;
  int warten = 0;
  bool geoeffnet = false;
  int32_t torwart = -1;  // his index in the match
  std::string name;      // as the game writes it
  int32_t zeile_x = -1, zeile_y = -1;
  uint32_t farbe = 0;
  std::vector<uint16_t> bild;
  bool mitschreiben = false;
  std::vector<std::string> texte;  // the texts drawn while the score was set
  int16_t tore[2] = {};
  uint8_t getauscht = 0;
};
Lauf lauf;

void (*alter_beobachter)(const char*) = nullptr;
void beobachten(const char* text) {
  if (lauf.mitschreiben) lauf.texte.emplace_back(text);
  alter_beobachter(text);
}

// The text without its mark-up codes.
std::string ohne_codes(const std::string& t) {
  static const std::regex code("\\^(c[0-9]{5}|ic[0-9]{5}|t[lrza][0-9]{4}|bb|be|ub|ue|y[0-9]{4})");
  return std::regex_replace(t, code, "");
}

bool weiter() {
  Aufstellung_Screen_Zustand& a = Aufstellung_Screen;
  switch (lauf.schritt) {
    case 0:
      if (testhilfe::zum_teamscreen(lauf.weg)) lauf.schritt = 1;
      return true;
    case 1: {  // the screen is up: he pauses the match and turns to the players page
      if (Spielszene.Ansicht_Zustand != ANSICHT_TEAM_LAEUFT || a.spiel == nullptr) return ++lauf.warten < 20000;
      lauf.geoeffnet = true;
      halten(556 + 10, 411 + 9);
      const Hotspot_Element* knopf = Aufstellung_Element(AE_SEITE_0 + SEITE_STATISTIK);
      halten(knopf->x + 6, knopf->y + 6);
      lauf.schritt = 2;
      return true;
    }
    case 2: {  // his keeper's list line, with a strength of three figures
      if (host::skript::offen() > 0) return true;
      for (int k = 0; k < AUFSTELLUNG_LISTE_ZEILEN; ++k) {
        const int n = AE_LISTE_ZEILE + k;
        if (a.art[n] != ART_LISTE || !Aufstellung_Spieler_Ist_Torwart(a.spiel, a.wort2[n])) continue;
        lauf.torwart = a.wort2[n];
        const Hotspot_Element* e = Aufstellung_Element(n);
        lauf.zeile_x = e->x, lauf.zeile_y = e->y;
        break;
      }
      if (lauf.torwart < 0) return false;
      Spielfeld& s = *a.spiel;
      s.spieler[lauf.torwart].grundwert = kStaerke;
      const char* n = Spieler_Name(s.spieler[lauf.torwart].nummer);
      lauf.name = n ? n : "";
      lauf.farbe = Aufstellung_Bank_Farbe(&s, lauf.torwart);
      // What the screen writes from the click on: his line, then the scores.
      lauf.mitschreiben = true;
      halten(lauf.zeile_x + 60, lauf.zeile_y + 8);
      lauf.schritt = 3;
      return true;
    }
    case 3: {  // the ends swapped, the away side ahead 11:13 (a score no other figure reads like)
      if (host::skript::offen() > 0) return true;
      if (a.spieler != lauf.torwart) return ++lauf.warten < 5000;
      Spielfeld& s = *a.spiel;
      lauf.tore[0] = s.tore[0], lauf.tore[1] = s.tore[1];
      lauf.getauscht = s.seiten_getauscht;
      s.tore[0] = 11, s.tore[1] = 13;
      s.seiten_getauscht = 1;
      // Some frames: the screen reads the input once a frame.
      for (int i = 0; i < 10; ++i) host::skript::warten(40);
      host::skript::aufruf([] {
        lauf.mitschreiben = false;
        lauf.bild = host::skript::seite();
        Spielfeld& s = *Aufstellung_Screen.spiel;
        s.tore[0] = lauf.tore[0], s.tore[1] = lauf.tore[1];
        s.seiten_getauscht = lauf.getauscht;
      });
      lauf.schritt = 4;
      return true;
    }
    case 4:
      if (host::skript::offen() > 0) return true;
      halten(556 + 10, 411 + 9);
      halten(602 + 18, 438 + 20);
      lauf.schritt = 5;
      return true;
    default: return host::skript::offen() > 0;
  }
}

TEST(TeamscreenZeilenProgramm, TheKeepersBoldLineAndTheMiniPitchsScoreReadWhole) {
  lauf = Lauf{};
  alter_beobachter = Text_Beobachter;
  const testhilfe::Programmlauf l = testhilfe::schrittweise_laufen_lassen(
      "teamscreen_zeilen",
      [] {
        // The run's own watcher is set when the program starts: ours goes
        // round it at the first step.
        if (Text_Beobachter != &beobachten) alter_beobachter = Text_Beobachter, Text_Beobachter = &beobachten;
        return weiter();
      },
      600000);
  Text_Beobachter = alter_beobachter;
  ASSERT_EQ(l.ergebnis, 0) << l.log.substr(l.log.size() > 4000 ? l.log.size() - 4000 : 0);
  EXPECT_TRUE(l.fehlertexte.empty()) << l.fehlertexte.front();
  ASSERT_TRUE(lauf.geoeffnet) << "the team button never opened the screen";
  ASSERT_GE(lauf.torwart, 0) << "no keeper in the list";
  ASSERT_EQ(lauf.bild.size(), 640u * 480u);
  testhilfe::png_schreiben("teamscreen_torwart_zeile.png", lauf.bild.data(), 640, 480);

  // His name stands in his line, bold, not cut away to "…".
  const std::string staerke = "Stärke: "_w + std::to_string(kStaerke);
  bool name_gesehen = false, staerke_gesehen = false;
  for (const std::string& t : lauf.texte) {
    const std::string klar = ohne_codes(t);
    if (!lauf.name.empty() && klar.compare(0, 3, lauf.name, 0, 3) == 0 && t.find("^bb") != std::string::npos)
      name_gesehen = true;
    if (klar == staerke) staerke_gesehen = true;
  }
  EXPECT_TRUE(name_gesehen) << lauf.name;
  EXPECT_TRUE(staerke_gesehen);
  // The strength ends at its stop: its last figure is not under the columns.
  const auto farbig = [](int32_t x, int32_t y) {
    return lauf.bild[static_cast<std::size_t>(y * 640 + x)] == lauf.farbe;
  };
  int32_t rechts = -1;
  for (int32_t y = lauf.zeile_y; y < lauf.zeile_y + 16; ++y)
    for (int32_t x = lauf.zeile_x + 17; x < lauf.zeile_x + kZeileBreite + 2; ++x)
      if (farbig(x, y)) rechts = std::max(rechts, x);
  EXPECT_GE(rechts, lauf.zeile_x + kStaerkeStop - 4);
  EXPECT_LE(rechts, lauf.zeile_x + kStaerkeStop);

  // Every score on the screen reads as the header's: home goals first.
  int spielstaende = 0;
  static const std::regex stand("\\s*1[13]\\s*:?\\s*1[13]\\s*");
  for (const std::string& t : lauf.texte) {
    const std::string klar = ohne_codes(t);
    if (!std::regex_match(klar, stand)) continue;
    ++spielstaende;
    EXPECT_EQ(klar, "11:13") << t;
  }
  EXPECT_GE(spielstaende, 2) << lauf.texte.size() << " texts";
}

}  // namespace
