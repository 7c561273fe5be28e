// The result statistics of the season driver: the rank correlation of strength
// and final place, and the block as text.
#include "setup/saison_statistik.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/cp1252.h"

namespace {

// Strengths in the order of the final table, best first.
TEST(SaisonStatistik, TheRankCorrelationOfStrengthAndPlace) {
  struct Fall {
    std::vector<int32_t> staerke;
    double erwartet;
  } faelle[] = {
      {{900, 800, 700, 600}, 1.0},    // the strongest first, and so on
      {{600, 700, 800, 900}, -1.0},   // the table upside down
      {{800, 900, 600, 700}, 0.6},    // two neighbours swapped twice: 1 - 6 * 4 / 60
      {{700, 700, 700, 700}, 0.0},    // nothing to tell the clubs apart
      {{900}, 0.0},                   // one club
      {{900, 700, 700, 500}, 0.949},  // a tie shares its mean rank: 2.5, 2.5
      {{700, 900, 700, 500}, 0.632},  // ranks 2.5, 1, 2.5, 4
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::PrintToString(f.staerke));
    EXPECT_NEAR(Saison_Statistik_Rangkorrelation(f.staerke), f.erwartet, 0.001);
  }
}

TEST(SaisonStatistik, TheBlockTellsEngineAndDrawnMatchesApartAndAveragesTheLeagues) {
  Saison_Statistik st;
  st.engine.spiele = 300;
  st.engine.tore = 840;
  st.engine.heimsiege = 138;
  st.engine.unentschieden = 78;
  st.engine.auswaertssiege = 84;
  st.engine.null_null = 21;
  st.engine.gelb = 900;
  st.engine.gelb_heim = 400;
  st.engine.platzverweise = 45;
  st.engine.verletzungen = 150;
  st.gezogen.spiele = 100;
  st.gezogen.tore = 300;
  st.gezogen.heimsiege = 50;
  st.gezogen.unentschieden = 25;
  st.gezogen.auswaertssiege = 25;
  st.gezogen.forfaits = 2;
  st.gezogen.forfaits_computer = 1;
  st.ligen = {{1999, "Erste Liga", 18, 0.8}, {1999, "Zweite Liga", 18, 0.4}};
  st.gesperrt_im_kader = 4;
  st.kurze_seiten = {800, 12, 3};
  const std::string text = veltra::cp1252_to_utf8(Saison_Statistik_Text(st));
  for (const char* zeile :
       {"Alle            400 Spiele, 2.85 Tore je Spiel",
        "Heimsiege 47.0 %, Unentschieden 25.8 %, Auswärtssiege 27.3 %",
        "davon von der Spielengine gespielt 300, mit gezogenen Ereignissen 100",
        "Spielengine     300 Spiele, 2.80 Tore je Spiel", "Gezogen         100 Spiele, 3.00 Tore je Spiel",
        "je Spiel: Gelb 3.00 (Heim 1.33, Gast 1.67), Platzverweise 0.15, Verletzungen 0.50",
        "Spiele mit Forfait 2 (von Computervereinen verschuldet 1)", "1999/00 Erste Liga", "+0.80",
        "Mittel über 2 Ligen: +0.60",
        "Gesperrte in Elf oder Kader eines Spiels ihres Wettbewerbs (alle Wettbewerbe): 4",
        "Spielkader der Computervereine 800, davon unter 16 Spielern 12, mit weniger als elf beim Anpfiff 3"})
    EXPECT_NE(text.find(zeile), std::string::npos) << zeile << "\n" << text;
}

// A league's name comes from a save anyone can hand the driver: printed, its
// control characters show as letters and steer no terminal, and a line feed
// or tab in it splits no row.
TEST(SaisonStatistik, ANameFromTheSaveSteersNoTerminal) {
  Saison_Statistik st;
  st.ligen = {{1999, "Liga\x1b]0;fremd\x07\x1b[2J", 18, 0.5}, {1999, "Zweite\nLiga\tNord", 18, 0.25}};
  const std::string text = Saison_Statistik_Text(st);
  EXPECT_EQ(text.find('\x1b'), std::string::npos) << text;
  EXPECT_EQ(text.find('\x07'), std::string::npos) << text;
  EXPECT_NE(text.find("Liga\\x1b]0;fremd\\x07\\x1b[2J"), std::string::npos) << text;
  EXPECT_NE(text.find("Zweite\\x0aLiga\\x09Nord"), std::string::npos) << text;
}

}  // namespace
