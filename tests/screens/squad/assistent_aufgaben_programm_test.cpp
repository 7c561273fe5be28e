// The assistant's tasks in the whole program, as a new player meets them in a
// new game, where the assistant holds every task.
//
// Transfers: the search page's heading and the contract page of a listed
// player say that the assistant holds the transfers; a click on the contract
// page's line, answered yes, takes them over and the line goes.
// Pictures: assistent_suche.png, assistent_vertrag.png, assistent_vertrag_selbst.png.
//
// Stadium and line-up: the stadium page's list heading says that the
// assistant holds the stadium, and a click takes it over. On the staff page
// a click on the line-up's legend takes the line-up over and a second click
// gives it back to the assistant. With the line-up his own again, two of his
// eleven are hurt; ending the turn asks whether the gaps are to be filled,
// and yes fields eleven again.
// Pictures: assistent_stadion.png, assistent_aufstellung_niemand.png,
// assistent_aufstellung_zurueck.png, assistent_luecken_frage.png.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/haken.h"
#include "host/cp1252.h"
#include "host/skript.h"
#include "menu/menue.h"
#include "menu/menue_kontextmenue.h"
#include "menu/menue_requester.h"
#include "records/spieler.h"
#include "records/team.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "screens/economy/stadion_screen.h"
#include "screens/squad/personal_screen.h"
#include "screens/squad/sonstige_screens.h"
#include "screens/squad/spieler_einsetzen.h"
#include "screens/squad/spieler_kontext.h"
#include "screens/squad/spieler_screen.h"
#include "screens/squad/spieler_suche_screen.h"
#include "screens/squad/spieler_vertrag.h"
#include "squad/assi_aufstellung.h"
#include "squad/assis.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;
using testhilfe::am_zug;
using testhilfe::bild;
using testhilfe::klicken;

const Menue_Icon* auf_schirm(int nummer) {
  return Menue_Screen_Icon_Ist_Vorhanden(nummer) ? Menue_Screen_Icon_Aus_Nummer(nummer) : nullptr;
}
void icon_klicken(const Menue_Icon* i) { klicken(i->x + i->breite / 2, i->y + i->hoehe / 2); }

// The questions of a step are answered yes by the script's clicks on their
// buttons (and the notices that follow them with OK), so that a test sees
// and captures them as the player does.
bool fragen_bedient = false;
std::string frage_bild;  // the picture the next question is captured as, if any
int antworten = 0, antworten_bis = 0;
// `erwartet`: the requesters the step brings up (a question and the notice
// after it count two).
void fragen_lassen(int erwartet, const std::string& bild_name = "") {
  skript::aufruf([] { Menue_Requester_Skript_Bedienen(true); });
  fragen_bedient = true;
  frage_bild = bild_name;
  antworten_bis = antworten + erwartet;
}
// A requester's button that is on the screen and switched on.
const Menue_Icon* knopf(int nummer) {
  const Menue_Icon* k = auf_schirm(nummer);
  return k && !(k->status & STATUS_AUS) ? k : nullptr;
}
bool requester_offen() { return Menue_Screen_Icon_Ist_Vorhanden(REQUESTER_PANEL); }
bool frage_beantworten() {
  if (!fragen_bedient) return false;
  const Menue_Icon* ja = knopf(REQUESTER_JA) ? knopf(REQUESTER_JA) : knopf(REQUESTER_OK);
  if (ja == nullptr) return false;
  if (!frage_bild.empty()) bild(frage_bild);
  frage_bild.clear();
  ++antworten;
  skript::maus_bewegen(ja->x + ja->breite / 2, ja->y + ja->hoehe / 2);
  skript::warten(20);
  skript::warten(20);
  skript::maustaste(1, true);
  skript::warten(20);
  skript::maustaste(1, false);
  skript::warten(60);
  return true;
}
// The questions are answered as headless runs answer them again.
void fragen_beenden() {
  fragen_bedient = false;
  skript::aufruf([] { Menue_Requester_Skript_Bedienen(false); });
}
// After a run: its script is gone, so the answering ends here.
void nach_dem_lauf() {
  fragen_bedient = false;
  Menue_Requester_Skript_Bedienen(false);
}
// The step's questions are over: the state it waited for is there, its
// requesters were answered and none stands on the screen.
bool erledigt(bool zustand) {
  if (!zustand || antworten < antworten_bis || requester_offen()) return false;
  fragen_beenden();
  return true;
}

// ---- Transfers -------------------------------------------------------------------------------

struct Transferlauf {
  int zuletzt = 0, schritt = 0, team = -1, warten = 0, spnr = -1, besitzer = -1;
  std::string kopf_hinweis;  // what the search page's heading says
  bool suche = false, vertrag = false, vertrag_hinweis = false;
  bool assistent_vorher = false, assistent_nachher = true, hinweis_nachher = true;
};
Transferlauf tl;

bool tl_warten(bool da) {
  if (da) {
    tl.warten = 0;
    return true;
  }
  return ++tl.warten < 3000;
}

// Player screen tabs stand in a column; the contract tab is the fifth row.
int tab_y(int seite) {
  const int reihe[5] = {0, 1, 4, 2, 3};
  return 129 + 23 * reihe[seite] + 10;
}

bool transfer_schritt() {
  if (frage_beantworten()) return true;
  if (tl.schritt != tl.zuletzt) tl.warten = 0, tl.zuletzt = tl.schritt;
  switch (tl.schritt) {
    case 0:  // the first turn: the team tab's line-up screen
      if (!am_zug()) break;
      tl.team = Menue_Screen.manager;
      tl.assistent_vorher = Assis_Finde_Assistent(tl.team, ASSI_TRANSFERS) >= 0;
      klicken(40, 460);
      tl.schritt = 1;
      break;
    case 1:  // the squad strip's search button
      if (!Spieler_Einsetzen_Offen()) return tl_warten(false);
      klicken(603 + 17, 274 + 17);
      tl.schritt = 2;
      break;
    case 2: {  // the search page; the first listed player's information
      if (!Spieler_Suche_Screen_Offen()) return tl_warten(false);
      tl.suche = true;
      tl.kopf_hinweis = Assi_Aufgabe_Hinweis(tl.team, ASSI_TRANSFERS);
      skript::maus_bewegen(300, 20);
      bild("assistent_suche.png");
      const std::vector<Suche_Zeile> liste = Spieler_Suche_Liste(tl.team, 1, nullptr);
      const Menue_Icon* zeile = auf_schirm(SUCHE_ICON_ZEILE);
      if (liste.empty() || zeile == nullptr) return false;
      tl.spnr = liste[0].spnr;
      tl.besitzer = liste[0].team;
      Menue_Kontextmenue* m = Spieler_Kontext_Menue_Fuer(tl.spnr, tl.besitzer);
      if (m == nullptr) return false;
      const Menue_Kontextmenue kopie = *m;
      const int x = zeile->x + 40, y = zeile->y + zeile->hoehe / 2;
      testhilfe::rechts_klicken(x, y);
      testhilfe::menue_eintrag_waehlen(kopie, KONTEXT_INFORMATIONEN, x, y);
      tl.schritt = 3;
      break;
    }
    case 3:  // his screen; the contract tab
      if (!Spieler_Screen_Offen() || Spieler_Screen_Spieler() != tl.spnr) return tl_warten(false);
      klicken(525, tab_y(SPIELER_SEITE_VERTRAG));
      tl.schritt = 4;
      break;
    case 4: {  // the contract page says who decides; its line clicked and the question answered yes
      if (Spieler_Screen_Seite_Lesen() != SPIELER_SEITE_VERTRAG || !auf_schirm(VERTRAG_ICON_ABGEBEN))
        return tl_warten(false);
      tl.vertrag = true;
      const Menue_Icon* hinweis = auf_schirm(VERTRAG_ICON_ASSISTENT);
      tl.vertrag_hinweis = hinweis != nullptr;
      skript::maus_bewegen(300, 20);
      bild("assistent_vertrag.png");
      if (hinweis == nullptr) return false;
      fragen_lassen(2);
      icon_klicken(hinweis);
      tl.schritt = 5;
      break;
    }
    case 5:  // the transfers are his: the line has gone
      if (!erledigt(Assis_Finde_Assistent(tl.team, ASSI_TRANSFERS) < 0)) return tl_warten(false);
      tl.assistent_nachher = false;
      tl.hinweis_nachher = auf_schirm(VERTRAG_ICON_ASSISTENT) != nullptr;
      skript::maus_bewegen(300, 20);
      bild("assistent_vertrag_selbst.png");
      tl.schritt = 6;
      break;
    default: return false;
  }
  return true;
}

TEST(AssistentAufgabenProgramm, TheTransferPagesSayWhoDecidesAndTheClickTakesItOver) {
  tl = Transferlauf{};
  antworten = antworten_bis = 0;
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("assistent_transfers",
                                                                                 &transfer_schritt, 200000);
  nach_dem_lauf();
  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  ASSERT_TRUE(tl.assistent_vorher) << "a new game's assistant holds the transfers";
  ASSERT_TRUE(tl.suche) << ergebnis.log;
  EXPECT_EQ(tl.kopf_hinweis.rfind("Transfers: Assistent ", 0), 0u) << tl.kopf_hinweis;
  EXPECT_NE(tl.kopf_hinweis.find(" - Klick: selbst "), std::string::npos) << tl.kopf_hinweis;
  ASSERT_TRUE(tl.vertrag) << ergebnis.log;
  EXPECT_TRUE(tl.vertrag_hinweis) << "the contract page says that the assistant holds the transfers";
  EXPECT_FALSE(tl.assistent_nachher);
  EXPECT_FALSE(tl.hinweis_nachher) << "the line goes once the manager holds the transfers";
  EXPECT_EQ(ergebnis.bilder.size(), 3u);
}

// ---- Stadium and line-up ---------------------------------------------------------------------

struct Aufstellungslauf {
  int zuletzt = 0, schritt = 0, team = -1, warten = 0;
  std::string aufgaben;
  bool stadion_vorher = false, stadion_gesagt = false, stadion_nachher = true;
  bool personal = false;
  bool aufstellung_vorher = false, aufstellung_weg = false, aufstellung_zurueck = false;
  int verletzt = 0;         // fielded players hurt
  int vor_dem_ende = -1;    // players fielded then
  int nach_der_frage = -1;  // ... once the question was answered
  bool frage_gesehen = false;
  bool auffuellen_gefragt = false, unterzahl_gefragt = false;  // what the questions at the turn's end said
};
Aufstellungslauf al;

// The texts drawn while the turn ends, passed on to the run's own watcher.
void (*lauf_beobachter)(const char*) = nullptr;
void texte_beobachten(const char* t) {
  const std::string text = t ? t : "";
  if (text.find("aufgef"_w) != std::string::npos) al.auffuellen_gefragt = true;
  if (text.find("Unterzahl") != std::string::npos) al.unterzahl_gefragt = true;
  if (lauf_beobachter) lauf_beobachter(t);
}

bool al_warten(bool da) {
  if (da) {
    al.warten = 0;
    return true;
  }
  return ++al.warten < 3000;
}

int aufgestellt(int team) { return Menue_Wirklich_Raus(team, nullptr, nullptr, false); }

// Two field players of the eleven are hurt and leave it, as an injury in
// training takes them out.
void zwei_verletzen() {
  int32_t kader[MAX_SPIELER_PRO_TEAM];
  const int n = std::min(Teamspieler_Ins_Array(al.team, kader, MAX_SPIELER_PRO_TEAM, 0), MAX_SPIELER_PRO_TEAM);
  for (int i = 0; i < n && al.verletzt < 2; ++i) {
    const auto f = static_cast<uint32_t>(Teamspieler_Wert(TEAMSP_FLAGS, al.team, kader[i], 0, WERT_LESEN));
    if (!(f & TEAMSP_FLAG_AUFGESTELLT) || Spieler_Wert(SP_ART, kader[i], 0, WERT_LESEN) == 0) continue;
    Spieler_Wert(SP_VERLETZUNG_TAGE, kader[i], 20, WERT_SCHREIBEN);
    ++al.verletzt;
  }
  Assi_Positionen_Zuruecksetzen(al.team);
  al.vor_dem_ende = aufgestellt(al.team);
}

bool aufstellung_schritt() {
  if (frage_beantworten()) return true;
  if (al.schritt != al.zuletzt) al.warten = 0, al.zuletzt = al.schritt;
  switch (al.schritt) {
    case 0:  // the first turn: the administration frame
      if (!am_zug()) break;
      al.team = Menue_Screen.manager;
      al.stadion_vorher = Assis_Finde_Assistent(al.team, ASSI_STADION) >= 0;
      for (int a = 0; a < ASSI_AUFGABEN; ++a) al.aufgaben += std::to_string(Assis_Finde_Assistent(al.team, a)) + " ";
      al.aufstellung_vorher = Assis_Finde_Assistent(al.team, ASSI_AUFSTELLUNG) >= 0;
      klicken(120, 460);
      al.schritt = 1;
      break;
    case 1:  // the frame's stadium button
      if (!Sonstige_Screen_Offen()) return al_warten(false);
      klicken(603 + 17, 180 + 35 * 2 + 17);
      al.schritt = 2;
      break;
    case 2: {  // the stadium page says who holds it; its list heading clicked, yes
      const Menue_Icon* kopf = auf_schirm(STADION_ICON_LISTE_TITEL);
      if (!Stadion_Screen_Offen() || kopf == nullptr) return al_warten(false);
      al.stadion_gesagt = !Assi_Aufgabe_Hinweis(al.team, ASSI_STADION).empty();
      skript::maus_bewegen(300, 20);
      bild("assistent_stadion.png");
      fragen_lassen(2);
      icon_klicken(kopf);
      al.schritt = 3;
      break;
    }
    case 3:  // the stadium is his; the staff button
      if (!erledigt(Assis_Finde_Assistent(al.team, ASSI_STADION) < 0)) return al_warten(false);
      al.stadion_nachher = false;
      klicken(603 + 17, 215 + 17);
      al.schritt = 4;
      break;
    case 4: {  // the staff page: the line-up's legend clicked, yes: the line-up is his
      const Menue_Icon* legende = auf_schirm(PERSONAL_ICON_AUFGABE + ASSI_AUFSTELLUNG);
      if (!Personal_Screen_Offen() || legende == nullptr) return al_warten(false);
      al.personal = true;
      fragen_lassen(2);
      icon_klicken(legende);
      al.schritt = 5;
      break;
    }
    case 5: {  // the legend reads "(niemand)"; clicked again it goes back to the assistant
      if (!erledigt(Assis_Finde_Assistent(al.team, ASSI_AUFSTELLUNG) < 0)) return al_warten(false);
      al.aufstellung_weg = true;
      skript::maus_bewegen(300, 20);
      bild("assistent_aufstellung_niemand.png");
      fragen_lassen(1);
      icon_klicken(auf_schirm(PERSONAL_ICON_AUFGABE + ASSI_AUFSTELLUNG));
      al.schritt = 6;
      break;
    }
    case 6: {  // back with the assistant; then taken over once more for the match
      if (!erledigt(Assis_Finde_Assistent(al.team, ASSI_AUFSTELLUNG) >= 0)) return al_warten(false);
      al.aufstellung_zurueck = true;
      skript::maus_bewegen(300, 20);
      bild("assistent_aufstellung_zurueck.png");
      fragen_lassen(2);
      icon_klicken(auf_schirm(PERSONAL_ICON_AUFGABE + ASSI_AUFSTELLUNG));
      al.schritt = 7;
      break;
    }
    case 7:  // two of his eleven hurt; the turn ended, the question captured and answered yes
      if (!erledigt(Assis_Finde_Assistent(al.team, ASSI_AUFSTELLUNG) < 0)) return al_warten(false);
      skript::aufruf(&zwei_verletzen);
      lauf_beobachter = Text_Beobachter;
      Text_Beobachter = &texte_beobachten;
      fragen_lassen(1, "assistent_luecken_frage.png");
      klicken(580, 460);
      al.schritt = 8;
      break;
    case 8:  // the question came and was answered
      if (!erledigt(true)) return al_warten(false);
      Text_Beobachter = lauf_beobachter;
      al.frage_gesehen = true;
      al.nach_der_frage = aufgestellt(al.team);
      return false;
    default: return false;
  }
  return true;
}

TEST(AssistentAufgabenProgramm, TheLineUpGoesBackToTheAssistantAndTheQuestionFillsTheGaps) {
  al = Aufstellungslauf{};
  antworten = antworten_bis = 0;
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("assistent_aufstellung",
                                                                                 &aufstellung_schritt, 200000);
  fragen_beenden();
  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  ASSERT_TRUE(al.stadion_vorher) << "a new game's assistant holds the stadium " << al.aufgaben;
  EXPECT_TRUE(al.stadion_gesagt);
  EXPECT_FALSE(al.stadion_nachher);
  ASSERT_TRUE(al.aufstellung_vorher) << "a new game's assistant holds the line-up";
  ASSERT_TRUE(al.personal) << ergebnis.log;
  EXPECT_TRUE(al.aufstellung_weg);
  EXPECT_TRUE(al.aufstellung_zurueck) << "the line-up's legend gives the task back";
  ASSERT_EQ(al.verletzt, 2);
  EXPECT_EQ(al.vor_dem_ende, 9);
  ASSERT_TRUE(al.frage_gesehen) << ergebnis.log;
  EXPECT_TRUE(al.auffuellen_gefragt) << "the question offers to fill the gaps";
  EXPECT_EQ(al.nach_der_frage, 11) << "yes fills the gaps";
  EXPECT_FALSE(al.unterzahl_gefragt) << "nothing left to confirm";
}

}  // namespace
