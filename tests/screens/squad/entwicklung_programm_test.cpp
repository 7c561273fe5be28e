// A player's development page in the whole program, as a player reaches it:
// the turns pass until the club's league has played some match days, the
// frame's team tab opens the line-up screen, the player's "Spieler-
// Informationen" his screen, and its tab "Stärke-Entwicklung" the curves. The
// curves must be the manager's weekly records of him (a point for every week
// that passed) and end at his values of today; the "Noten" tab shows his
// marks as the statistics hold them. Both views go into the build folder.
// Then the club's best scorer's statistics charts, tab by tab: his goals and
// chances per league match day and per quarter of an hour must be those the
// match records' own query counts, his seasons end at today's strength and
// goals; two of the charts go into the build folder too.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "host/skript.h"
#include "records/statistik.h"
#include "menu/menue.h"
#include "menu/menue_kontextmenue.h"
#include "records/manager.h"
#include "records/spieler.h"
#include "records/team.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "platform/le_bytes.h"
#include "records/kalender.h"
#include "records/spiele.h"
#include "records/spiele_abfragen.h"
#include "records/wettbewerb.h"
#include "screens/squad/spieler_einsetzen.h"
#include "screens/squad/spieler_entwicklung.h"
#include "screens/squad/spieler_kontext.h"
#include "screens/squad/spieler_screen.h"
#include "support/liga_weg.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;
using testhilfe::klicken;

struct Lauf {
  int schritt = 0;
  testhilfe::Ligaweg weg;
  int spnr = -1;
  int32_t tage = 0;  // days since the season began
  bool seite = false, icons = false;
  int wochen = 0;                         // weeks the curve holds
  std::vector<std::string> abweichungen;  // curve points unlike the records
  int32_t aktuell = -1, staerke = -2;
  bool noten_seite = false;
  int warten = 0;
  std::string stand;  // where the page was not reached
  std::vector<int> noten, erwartet;
  int schuetze = -1;
  int32_t schuetze_tore = 0;         // his league goals by the records' query
  std::vector<int> diagramm_seiten;  // the chart pages reached
  std::vector<std::string> diagramm_fehler;
};
Lauf lauf;

void bild(const std::string& name) {
  skript::maus_bewegen(620, 20);
  skript::warten(20);
  testhilfe::bild(name);
}

// The centre of a page's tab (tabs top to bottom: 0, 1, 4, 2, 3, 5...).
int tab_y(int seite) {
  const int reihe[SPIELER_SCREEN_TABS] = {0, 1, 4, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12};
  return 129 + 23 * reihe[seite] + 10;
}

// The squad's player with the most matches, so that he has marks.
int stammspieler(int team) {
  int32_t alle[MAX_SPIELER_PRO_TEAM];
  const int n = Teamspieler_Ins_Array(team, alle, MAX_SPIELER_PRO_TEAM, 0);
  int beste = n > 0 ? alle[0] : -1, meiste = -1;
  for (int i = 0; i < n; ++i) {
    Statistik_Spieler s{};
    if (Statistik_Spieler_Get(alle[i], &s) && s.einsaetze != STATISTIK_LEER_16 && s.einsaetze > meiste)
      meiste = s.einsaetze, beste = alle[i];
  }
  return beste;
}

// The overall curve against the manager's records, read here byte by byte.
void kurve_pruefen() {
  Spieler_Kurve k;
  if (!Spieler_Kurve_Lesen(lauf.weg.team, lauf.spnr, KURVEN_STAERKE, 0, &k)) return;
  auto* m = static_cast<Manager_Daten*>(Team_Zeiger(TEAM_MANAGER, lauf.weg.team, nullptr, WERT_LESEN));
  const uint8_t* d = m->zusatz[Manager_Zusatzspieler_Array_Position(lauf.weg.team, lauf.spnr)].daten;
  const bool keeper = Spieler_Wert(SP_ART, lauf.spnr, 0, WERT_LESEN) == 0;
  for (int w = 0; w < ENTWICKLUNG_WOCHEN; ++w) {
    int32_t summe = 0;
    const int n = keeper ? 1 : SP_ANZAHL_HAUPTATTRIBUTE;
    for (int a = 0; a < n; ++a) summe += static_cast<int16_t>(Le16_Lesen(d + a * 104 + 2 * w));
    const int32_t erwartet = Le16_Lesen(d + 2 * w) == 0 ? -1 : summe / n;
    if (k.wochen[static_cast<std::size_t>(w)] >= 0) ++lauf.wochen;
    if (k.wochen[static_cast<std::size_t>(w)] != erwartet)
      lauf.abweichungen.push_back("Woche " + std::to_string(w) + ": " +
                                  std::to_string(k.wochen[static_cast<std::size_t>(w)]) + " statt " +
                                  std::to_string(erwartet));
  }
  lauf.aktuell = k.aktuell;
  lauf.staerke = Spieler_Wert(keeper ? SP_TORWART_STAERKE : SP_STAERKE, lauf.spnr, 0, WERT_LESEN);
}

// The club's best league scorer by the match records' own query.
int torschuetze(int team, int32_t liga, int32_t* tore) {
  std::vector<int32_t> alle(static_cast<std::size_t>(Spieler_Anzahl()));
  const uint32_t abfrage = EREIGNIS_TOR;
  Spiele_Get_Statistik(true, false, &liga, 1, &abfrage, 1, -1, -1, -1, -1, alle.data(), 0);
  int32_t kader[MAX_SPIELER_PRO_TEAM];
  const int n = Teamspieler_Ins_Array(team, kader, MAX_SPIELER_PRO_TEAM, 0);
  int beste = n > 0 ? kader[0] : -1;
  for (int i = 0; i < n; ++i)
    if (alle[static_cast<std::size_t>(kader[i])] > alle[static_cast<std::size_t>(beste)]) beste = kader[i];
  *tore = beste >= 0 ? alle[static_cast<std::size_t>(beste)] : 0;
  return beste;
}

// The player's events of the code in the league, on a match day or in minutes (-1 open).
int32_t ereignisse(int32_t liga, int spnr, uint32_t code, int tag, int von_minute, int bis_minute) {
  std::vector<int32_t> alle(static_cast<std::size_t>(Spieler_Anzahl()));
  Spiele_Get_Statistik(true, false, &liga, 1, &code, 1, tag, tag, von_minute, bis_minute, alle.data(), 0);
  return alle[static_cast<std::size_t>(spnr)];
}

void diagramm_pruefen(int seite) {
  const Spieler_Diagramm d = Spieler_Diagramm_Werte(lauf.weg.team, lauf.schuetze, seite);
  auto fehler = [&](const std::string& f) {
    lauf.diagramm_fehler.push_back("Seite " + std::to_string(seite) + ": " + f);
  };
  if (d.werte.size() != d.achse.size()) fehler("Beschriftungen");
  const int32_t liga = lauf.weg.liga;
  const bool tore = seite == DIAGRAMM_TORE_SPIELTAG || seite == DIAGRAMM_TORE_MINUTEN;
  const uint32_t code = tore ? EREIGNIS_TOR : EREIGNIS_ZUSATZ;
  switch (seite) {
    case DIAGRAMM_TORE_SPIELTAG:
    case DIAGRAMM_CHANCEN_SPIELTAG:
      if (static_cast<int>(d.werte.size()) != testhilfe::gespielte_spieltage(liga)) fehler("Spieltage");
      for (std::size_t t = 0; t < d.werte.size(); ++t) {
        const int32_t soll = ereignisse(liga, lauf.schuetze, code, static_cast<int>(t), -1, -1);
        if (d.werte[t] != soll)
          fehler(std::to_string(t + 1) + ". Spieltag: " + std::to_string(d.werte[t]) + " statt " +
                 std::to_string(soll));
      }
      break;
    case DIAGRAMM_TORE_MINUTEN:
    case DIAGRAMM_CHANCEN_MINUTEN:
      if (d.werte.size() != 6u) {
        fehler("Viertelstunden");
        break;
      }
      for (int v = 0; v < 6; ++v) {
        const int32_t soll = ereignisse(liga, lauf.schuetze, code, -1, 15 * v + 1, 15 * v + 15);
        if (d.werte[static_cast<std::size_t>(v)] != soll) fehler(d.achse[static_cast<std::size_t>(v)]);
      }
      break;
    case DIAGRAMM_STAERKE_SAISON:
      if (d.werte.empty() || d.werte.back() != Spieler_Wert(SP_STAERKE, lauf.schuetze, 0, WERT_LESEN))
        fehler("heutige Stärke");
      break;
    case DIAGRAMM_TORE_SAISON:
      // The league is one of the season's competitions: its goals at least.
      if (d.werte.empty() || d.werte.back() < lauf.schuetze_tore) fehler("Tore der Saison");
      break;
    default: break;
  }
}

bool weiter() {
  switch (lauf.schritt) {
    case 0:  // some weeks of the season pass; then the team tab
      if (!testhilfe::spieltage_abwarten(lauf.weg, 3)) break;
      lauf.tage = Kalender_Get_Tag() - Kalender_Get_Saisonstart();
      klicken(40, 460);
      lauf.schritt = 1;
      break;
    case 1: {  // the player's information from his menu
      if (!Spieler_Einsetzen_Offen()) break;
      lauf.spnr = stammspieler(lauf.weg.team);
      if (lauf.spnr < 0) return false;
      Menue_Kontextmenue* m = Spieler_Kontext_Menue_Fuer(lauf.spnr, lauf.weg.team);
      if (m && m->prozedur[KONTEXT_INFORMATIONEN])
        m->prozedur[KONTEXT_INFORMATIONEN](KONTEXT_INFORMATIONEN, 0, m->index_1[KONTEXT_INFORMATIONEN],
                                           m->index_2[KONTEXT_INFORMATIONEN]);
      lauf.schritt = 2;
      break;
    }
    case 2:  // his screen: the development tab
      if (!Spieler_Screen_Offen()) break;
      klicken(525, tab_y(SPIELER_SEITE_ENTWICKLUNG));
      lauf.schritt = 3;
      break;
    case 3:  // the curves, once the page is up
      lauf.seite = Spieler_Screen_Seite_Lesen() == SPIELER_SEITE_ENTWICKLUNG;
      if (!lauf.seite) {
        if (++lauf.warten < 3000) break;
        lauf.stand = "Seite " + std::to_string(Spieler_Screen_Seite_Lesen()) + ", offen " +
                     std::to_string(Spieler_Screen_Offen()) + ", am Zug " + std::to_string(testhilfe::am_zug()) +
                     ", Tag " + std::to_string(Kalender_Get_Tag());
        return false;
      }
      lauf.icons = Menue_Screen_Icon_Ist_Vorhanden(ENTWICKLUNG_ICON_KURVE_STAERKE) &&
                   Menue_Screen_Icon_Ist_Vorhanden(ENTWICKLUNG_ICON_KURVE_KATEGORIE);
      kurve_pruefen();
      bild("entwicklung.png");
      klicken(525, tab_y(SPIELER_SEITE_NOTEN));
      lauf.schritt = 4;
      break;
    case 4: {  // his marks, newest on the right
      if (Spieler_Screen_Seite_Lesen() != SPIELER_SEITE_NOTEN) break;
      lauf.noten_seite = !Menue_Screen_Icon_Ist_Vorhanden(ENTWICKLUNG_ICON_KURVE_STAERKE);
      lauf.noten = Spieler_Noten_Werte(lauf.spnr, false);
      Statistik_Spieler s{};
      if (Statistik_Spieler_Get(lauf.spnr, &s))
        for (int i = STATISTIK_SPIELE - 1; i >= 0; --i)
          if (s.spiel_flags[i] != STATISTIK_LEER_8 && (s.spiel_flags[i] & STATISTIK_NOTE_MASKE) != 0)
            lauf.erwartet.push_back(s.spiel_flags[i] & STATISTIK_NOTE_MASKE);
      bild("entwicklung_noten.png");
      lauf.schritt = 5;
      break;
    }
    case 5: {  // the club's best scorer on his screen
      lauf.schuetze = torschuetze(lauf.weg.team, lauf.weg.liga, &lauf.schuetze_tore);
      Menue_Kontextmenue* m = Spieler_Kontext_Menue_Fuer(lauf.schuetze, lauf.weg.team);
      if (lauf.schuetze < 0 || !m || !m->prozedur[KONTEXT_INFORMATIONEN]) return false;
      m->prozedur[KONTEXT_INFORMATIONEN](KONTEXT_INFORMATIONEN, 0, m->index_1[KONTEXT_INFORMATIONEN],
                                         m->index_2[KONTEXT_INFORMATIONEN]);
      lauf.schritt = 6;
      lauf.warten = 0;
      break;
    }
    case 6: {  // his charts, one tab after the other
      static const int kSeiten[] = {DIAGRAMM_TORE_SPIELTAG,   DIAGRAMM_CHANCEN_SPIELTAG, DIAGRAMM_TORE_MINUTEN,
                                    DIAGRAMM_CHANCEN_MINUTEN, DIAGRAMM_STAERKE_SAISON,   DIAGRAMM_TORE_SAISON};
      const std::size_t n = lauf.diagramm_seiten.size();
      if (n == std::size(kSeiten)) return false;
      if (Spieler_Screen_Spieler() != lauf.schuetze) break;
      const int seite = kSeiten[n];
      if (Spieler_Screen_Seite_Lesen() != seite) {
        if (lauf.warten++ % 200 == 0) klicken(525, tab_y(seite));
        if (lauf.warten < 3000) break;
        return false;
      }
      diagramm_pruefen(seite);
      if (seite == DIAGRAMM_TORE_SPIELTAG) bild("entwicklung_tore.png");
      if (seite == DIAGRAMM_STAERKE_SAISON) bild("entwicklung_saisons.png");
      lauf.diagramm_seiten.push_back(seite);
      lauf.warten = 0;
      break;
    }
    default: break;
  }
  return true;
}

TEST(EntwicklungProgramm, TheCurvesOfAPlayerAreHisWeeklyRecords) {
  lauf = Lauf{};
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("entwicklung", &weiter, 400000);
  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  ASSERT_GE(lauf.spnr, 0);
  EXPECT_TRUE(lauf.seite) << lauf.stand;
  EXPECT_TRUE(lauf.icons);
  // A record a week, each the average of his nine values that week.
  EXPECT_GE(lauf.wochen, lauf.tage / 7 - 1);
  EXPECT_GT(lauf.wochen, 0);
  for (const std::string& a : lauf.abweichungen) ADD_FAILURE() << a;
  EXPECT_EQ(lauf.aktuell, lauf.staerke);
  EXPECT_TRUE(lauf.noten_seite);
  EXPECT_EQ(lauf.noten, lauf.erwartet);
  // The scorer's charts: every tab reached, every value as the records count it.
  ASSERT_GE(lauf.schuetze, 0);
  EXPECT_GT(lauf.schuetze_tore, 0);
  EXPECT_EQ(lauf.diagramm_seiten.size(), 6u);
  for (const std::string& f : lauf.diagramm_fehler) ADD_FAILURE() << f;
  EXPECT_EQ(ergebnis.bilder.size(), 4u);
}

}  // namespace
