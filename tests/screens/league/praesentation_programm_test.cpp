// The league presentation and the season's end in the whole program. A new
// game plays on to its first league match day with the managers' rules for
// the presentation switched on: the team of the day, the results and the
// table are shown, each page waits for the player's click. Two demo seasons
// played on: every league's champion and the manager's final place are
// announced, and each league's final table is archived and read back equal
// to the table the season ended with. Every page goes into the build folder
// as a picture. The runs have no window, as the season driver's: the pages
// are still drawn in memory, where the pictures are taken.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "host/host.h"
#include "host/skript.h"
#include "screens/league/praesentation.h"
#include "screens/league/saison_ende.h"
#include "records/statistik.h"
#include "match/spielfeld_bericht.h"
#include "records/team.h"
#include "records/wert_zugriff.h"
#include "records/kalender.h"
#include "records/spiele_tabelle.h"
#include "match/spieltag.h"
#include "records/wettbewerb.h"
#include "season/wettbewerb_ergebnis.h"
#include "season/wettbewerb_saison.h"
#include "setup/zeit.h"
#include "setup/saison.h"
#include "support/png.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;

struct Lauf {
  std::map<std::string, std::vector<uint16_t>> bilder;
  int elf_seiten = 0, ergebnis_seiten = 0;
  bool elf_gezeigt = false, ergebnisse_gezeigt = false;
  bool liga_gespielt = false;
  // Season ends: the calls of the message and what the archive held.
  struct Meldung {
    int32_t wettbewerb;
    int team, platz, ankuendigen, art;
    bool gezeigt;
    bool manager;  // the club had a manager then
  };
  std::vector<Meldung> meldungen;
  std::vector<Saison_Bilanz> bilanzen;
  int archiv_tabellen = 0, archiv_gleich = 0;
  std::vector<std::string> fehler;
};
Lauf lauf;

// The page as the player sees it goes into the pictures, then his click ends it.
void bild_und_klick(const std::string& name) {
  skript::warten(40);
  skript::aufruf([name] { lauf.bilder[name] = skript::seite(); });
  skript::maustaste(1, true);
  skript::warten(20);
  skript::maustaste(1, false);
  skript::warten(20);
}

bool elf_zeigen(int32_t wettbewerb, const int32_t* spieler, const int32_t* teams) {
  ++lauf.elf_seiten;
  if (!lauf.elf_gezeigt) bild_und_klick("elf_des_tages.png");
  const bool ok = Elf_Des_Tages(wettbewerb, spieler, teams);
  lauf.elf_gezeigt = lauf.elf_gezeigt || ok;
  return ok;
}

bool ergebnisse_zeigen(int32_t wettbewerb) {
  const Wettbewerb_Info* info = Wettbewerb_Get_Info(wettbewerb);
  const bool liga = info && !(info->Modus & KO_SYSTEM);
  const bool erstes = !lauf.ergebnisse_gezeigt && liga;
  if (erstes) {
    bild_und_klick("praesentation_ergebnisse.png");
    bild_und_klick("praesentation_tabelle.png");
  }
  const bool ok = Ergebnisse_Tabelle_Zeigen(wettbewerb);
  lauf.ergebnis_seiten += ok;
  if (erstes && ok) lauf.ergebnisse_gezeigt = true;
  lauf.liga_gespielt = lauf.liga_gespielt || liga;
  return ok;
}

// The managers of the game asked for every presentation.
void praesentation_an() {
  Wettbewerbe_Set_Regel(1, WERT_BITS_SETZEN);
  Wettbewerbe_Set_Regel(2, WERT_BITS_SETZEN);
  Spielfeld_Elf_Des_Tages = &elf_zeigen;
  Spieltag_Ergebnisse_Tabelle_Zeigen = &ergebnisse_zeigen;
}

void bis_zum_ersten_ligaspieltag() {
  praesentation_an();
  for (int n = 0; n < 200 && !(lauf.liga_gespielt && lauf.elf_gezeigt); ++n)
    if (Zeit_Hauptschleife_Tage(1) != 1) break;
}

int meldung(int32_t wettbewerb, int team, int platz, const int32_t* naechster, int ankuendigen, int art) {
  // The manager's own message is the one the player looks at.
  const bool bild = ankuendigen && lauf.bilder.count("saisonende.png") == 0;
  if (bild) bild_und_klick("saisonende.png");
  const int gezeigt = Saison_Ende_Meldungen(wettbewerb, team, platz, naechster, ankuendigen, art);
  lauf.meldungen.push_back({wettbewerb, team, platz, ankuendigen, art, gezeigt == 1, Team_Hat_Manager(team) != 0});
  return gezeigt;
}

// Each league's final table against the one archived at its end, row by row.
void archiv_pruefen(const Saison_Bilanz& b) {
  lauf.bilanzen.push_back(b);
  const int jahr = Kalender_Get_Datum_Kopie()->Jahr;
  for (const Saison_Liga& liga : b.ligen) {
    ++lauf.archiv_tabellen;
    Spiele_Tabelle t{};
    if (!Statistik_Archiv_Tabelle_Holen(&t, liga.wettbewerb, jahr)) {
      lauf.fehler.push_back(liga.name + ": no archived table of " + std::to_string(jahr));
      continue;
    }
    bool gleich = t.zeilen == static_cast<int>(liga.zeilen.size());
    for (std::size_t p = 0; gleich && p < liga.zeilen.size(); ++p) {
      const int z = t.ordnung[p];
      const Saison_Zeile& s = liga.zeilen[p];
      gleich = z >= 0 && z < t.zeilen && t.team[z] == s.team && t.spiele[0][z] == s.spiele && t.tore[0][z] == s.tore &&
               t.gegentore[0][z] == s.gegentore && t.punkte[0][z] == s.punkte;
    }
    if (gleich)
      ++lauf.archiv_gleich;
    else
      lauf.fehler.push_back(liga.name + ": the archived table of " + std::to_string(jahr) + " differs");
  }
}

void zwei_saisons() {
  // Every match is played unseen by the match day, so that the seasons stay
  // quick; the season ends are what is looked at here.
  Wettbewerbe_Set_Regel(5, WERT_BITS_LOESCHEN);
  Wettbewerb_Saison_Ende_Meldungen = &meldung;
  Saison_Haken haken;
  haken.saison = &archiv_pruefen;
  Saison_Spielen(2, haken);
}

// The season's end as a hasty player meets it: once a message page stands he
// clicks once, quickly (the button down and up at once), and the page goes.
struct Klicks {
  int seiten = 0;
  int stehen_geblieben = 0;  // pages his click did not end
  std::vector<uint16_t> bild;
};
Klicks klicks;

int meldung_schnell_geklickt(int32_t wettbewerb, int team, int platz, const int32_t* naechster, int ankuendigen,
                             int art) {
  skript::maus_bewegen(320, 240);
  if (klicks.bild.empty()) skript::aufruf([] { klicks.bild = skript::seite(); });
  skript::maustaste(1, true);
  skript::maustaste(1, false);
  // Then he waits: a page his click did not end stands its whole time.
  skript::warten(SAISON_ENDE_WARTEN_MS);
  const uint32_t vorher = skript::uhr();
  const int gezeigt = Saison_Ende_Meldungen(wettbewerb, team, platz, naechster, ankuendigen, art);
  skript::leeren();
  if (gezeigt != 1) return gezeigt;
  ++klicks.seiten;
  // A page that waited out its time stood through the click.
  if (skript::uhr() - vorher >= SAISON_ENDE_WARTEN_MS) ++klicks.stehen_geblieben;
  return gezeigt;
}

void eine_saison_geklickt() {
  Wettbewerbe_Set_Regel(5, WERT_BITS_LOESCHEN);
  Wettbewerb_Saison_Ende_Meldungen = &meldung_schnell_geklickt;
  Saison_Spielen(1, Saison_Haken{});
}

void bilder_schreiben() {
  for (const auto& [name, seite] : lauf.bilder)
    if (seite.size() == 640u * 480u) testhilfe::png_schreiben(name, seite.data(), 640, 480);
}

// Pixels of a picture that differ from its first one: a page that shows something.
int verschiedene(const std::vector<uint16_t>& seite) {
  int n = 0;
  for (uint16_t p : seite) n += p != seite.front();
  return n;
}

TEST(PraesentationProgramm, AfterAMatchDayTheTeamOfTheDayTheResultsAndTheTableAreShown) {
  lauf = {};
  host::set_windowless(true);
  testhilfe::eingabe_neu();
  const testhilfe::Programmlauf l = testhilfe::programm_laufen_lassen("praesentation", "",
                                                                      &bis_zum_ersten_ligaspieltag);
  testhilfe::eingabe_neu();
  host::set_windowless(false);
  bilder_schreiben();
  ASSERT_EQ(l.ergebnis, 0);
  // No text of an internal error reached a page.
  EXPECT_TRUE(l.fehlertexte.empty()) << l.fehlertexte.front();
  EXPECT_TRUE(lauf.liga_gespielt);
  EXPECT_TRUE(lauf.elf_gezeigt);
  EXPECT_TRUE(lauf.ergebnisse_gezeigt);
  for (const char* name : {"elf_des_tages.png", "praesentation_ergebnisse.png", "praesentation_tabelle.png"}) {
    SCOPED_TRACE(name);
    ASSERT_EQ(lauf.bilder.count(name), 1u);
    EXPECT_GT(verschiedene(lauf.bilder[name]), 640 * 480 / 4);
  }
  // Each page stood until the click: no page is the one before it.
  EXPECT_NE(lauf.bilder["praesentation_ergebnisse.png"], lauf.bilder["praesentation_tabelle.png"]);
  EXPECT_EQ(l.log.find("elf_nominierungen==NIX"), std::string::npos);
}

TEST(PraesentationProgramm, TwoSeasonsEndWithTheirMessagesAndTheirFinalTablesArchived) {
  lauf = {};
  host::set_windowless(true);
  testhilfe::eingabe_neu();
  const testhilfe::Programmlauf l = testhilfe::programm_laufen_lassen("saisonende", "", &zwei_saisons);
  testhilfe::eingabe_neu();
  host::set_windowless(false);
  bilder_schreiben();
  ASSERT_EQ(l.ergebnis, 0);
  // No text of an internal error reached a page.
  EXPECT_TRUE(l.fehlertexte.empty()) << l.fehlertexte.front();
  ASSERT_EQ(lauf.bilanzen.size(), 2u);
  EXPECT_GT(lauf.archiv_tabellen, 0);
  EXPECT_EQ(lauf.archiv_gleich, lauf.archiv_tabellen);
  for (const std::string& f : lauf.fehler) ADD_FAILURE() << f;

  // Every league's champion was announced with place 1, and the manager heard
  // of his club's place once a season.
  int champions = 0, manager = 0;
  for (const Saison_Bilanz& b : lauf.bilanzen)
    for (const Saison_Liga& liga : b.ligen) {
      bool angesagt = false;
      for (const Lauf::Meldung& m : lauf.meldungen)
        angesagt = angesagt || (m.wettbewerb == liga.wettbewerb && m.ankuendigen == 0 && m.platz == 1 &&
                                !liga.zeilen.empty() && m.team == liga.zeilen.front().team);
      champions += angesagt;
    }
  for (const Lauf::Meldung& m : lauf.meldungen) {
    EXPECT_TRUE(m.gezeigt) << m.wettbewerb << "/" << m.team;
    if (!m.ankuendigen) continue;
    ++manager;
    EXPECT_TRUE(m.manager) << m.team;
    EXPECT_GE(m.platz, 1);
  }
  int ligen = 0;
  for (const Saison_Bilanz& b : lauf.bilanzen) ligen += static_cast<int>(b.ligen.size());
  EXPECT_EQ(champions, ligen);
  EXPECT_EQ(manager, 2);
  ASSERT_EQ(lauf.bilder.count("saisonende.png"), 1u);
  EXPECT_GT(verschiedene(lauf.bilder["saisonende.png"]), 640 * 480 / 4);
}

TEST(PraesentationProgramm, AfterAnUnseenSeasonEachEndPageGoesAtTheFirstQuickClick) {
  klicks = {};
  host::set_windowless(true);
  testhilfe::eingabe_neu();
  const testhilfe::Programmlauf l = testhilfe::programm_laufen_lassen("saisonende_klick", "", &eine_saison_geklickt);
  testhilfe::eingabe_neu();
  host::set_windowless(false);
  ASSERT_EQ(l.ergebnis, 0);
  EXPECT_GT(klicks.seiten, 1);
  EXPECT_EQ(klicks.stehen_geblieben, 0) << "of " << klicks.seiten << " pages";
  ASSERT_EQ(klicks.bild.size(), 640u * 480u);
  testhilfe::png_schreiben("saisonende_klick.png", klicks.bild.data(), 640, 480);
}

}  // namespace
