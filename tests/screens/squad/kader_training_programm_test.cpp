// The training screen in the whole program with a squad larger than its
// rows, as a player reaches it: the team tab, the squad strip's training
// button; the list stands in the line-up list's order and scrolls to its last
// player, the current tactics are stepped on the training screen itself (the
// tactics assistant asked for the task first) and the practised tactics
// beside them.
// Then the training assistant plans the week while the screen is up: the
// balls follow his plan at once. A player put into individual training
// says so in his row's help while the screen is up.
// Pictures: kader_training.png (the top of the list and both columns of
// tactics), kader_training_unten.png (the list scrolled to its foot).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "graphics/haken.h"
#include "host/skript.h"
#include "menu/menue.h"
#include "menu/menue_requester.h"
#include "records/spieler.h"
#include "records/team.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "squad/assi_taktik.h"
#include "squad/assis.h"
#include "screens/squad/spieler_einsetzen.h"
#include "screens/squad/spieler_einsetzen_taktik.h"
#include "screens/squad/training_screen.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;
using testhilfe::am_zug;
using testhilfe::bild;
using testhilfe::klicken;

constexpr int KADER = 40;

struct Lauf {
  int schritt = 0, team = -1, kader = 0, warten = 0;
  int liste = 0, zeilen_oben = 0, erste_unten = -1;
  bool balken = false;
  std::vector<int> aufstellung;  // the line-up list's rows on its screen, top down
  bool wie_aufstellung = false, erster_feldspieler = false, letzter_torwart = false;
  std::set<int> gesehen;  // players the rows showed
  bool assi_vorher = false, assi_danach = true;
  int spiel_vorher = -1, spiel_danach = -1;
  int trainiert_vorher = -1, trainiert_danach = -1;
  bool trainings_assi = false;
  int baelle_leer = -1, baelle_assi = -1, plan_assi = -1;  // balls on the kinds; the assistant's units
  std::string einzel_hilfe, einzel_art;  // the first row's help after he went into individual training
  bool assi_gesagt = false;              // the page said that the assistant plans the training
  std::string frage;                     // the texts drawn while the take-back question was up
  bool trainings_assi_danach = true;     // after the click on that line and the yes
  bool baelle_ziehbar = false;           // and the balls can be dragged again
  int warten_ok = 0;
};
Lauf lauf;

// The page's texts, passed on to the run's own watcher.
void (*lauf_beobachter)(const char*) = nullptr;
void seiten_text(const char* t) {
  if (std::string(t).find("plant das Training") != std::string::npos) lauf.assi_gesagt = true;
  // The requester justifies its lines: runs of blanks are kept as one.
  if (lauf.schritt == 62)
    for (const char* p = t; *p; ++p)
      if (*p != ' ' || lauf.frage.empty() || lauf.frage.back() != ' ') lauf.frage += *p;
  if (lauf_beobachter) lauf_beobachter(t);
}

// A click on a requester's button by the script; the requesters stay the
// script's while more are to come.
void knopf_klicken(int nummer, bool letzter) {
  const Menue_Icon* k = Menue_Screen_Icon_Aus_Nummer(nummer);
  if (k == nullptr) return;
  skript::maus_bewegen(k->x + k->breite / 2, k->y + k->hoehe / 2);
  skript::warten(20);
  skript::warten(20);
  skript::maustaste(1, true);
  if (letzter) skript::aufruf([] { Menue_Requester_Skript_Bedienen(false); });
  skript::maustaste(1, false);
  skript::warten(40);
}

int zeilen_lesen() {
  int n = 0;
  for (int k = 0; k < TRAINING_ZEILEN; ++k) {
    if (!Menue_Screen_Icon_Ist_Vorhanden(TRAINING_ICON_ZEILE + k)) continue;
    lauf.gesehen.insert(Menue_Screen_Icon_Aus_Nummer(TRAINING_ICON_ZEILE + k)->frei_1);
    ++n;
  }
  return n;
}

// The middle of the k-th control of a column of tactics.
void regler_klicken(int erster, int k) {
  const Menue_Icon* r = Menue_Screen_Icon_Aus_Nummer(erster + k);
  if (r) klicken(r->x + r->breite / 2, r->y + r->hoehe / 2);
}

int trainiert(int k) {
  const uint8_t* t = Team_Basis_Taktik(lauf.team);
  return t ? t[k] : -1;
}

// The balls the screen shows on the field kinds.
int baelle_auf_arten() {
  int n = 0;
  for (int i = 0; i < TRAINING_MAX_BAELLE; ++i) {
    const Menue_Icon* b = Menue_Screen_Icon_Aus_Nummer(TRAINING_ICON_BALL + i);
    n += b && Menue_Screen_Icon_Ist_Vorhanden(b->nummer) && b->frei_1 < TRAINING_FELD_ARTEN;
  }
  return n;
}

bool weiter() {
  switch (lauf.schritt) {
    case 0: {  // the squad filled from the market; the team tab
      if (!am_zug()) break;
      lauf.team = Menue_Screen.manager;
      const int markt = Team_Transfermarkt();
      std::vector<int32_t> frei(MAX_TRANSFERMARKTSPIELER);
      const int n = Teamspieler_Ins_Array(markt, frei.data(), static_cast<int>(frei.size()), 0);
      for (int i = 0; i < n && Team_Wert(TEAM_SPIELERANZAHL, lauf.team, 0, WERT_LESEN) < KADER; ++i) {
        const int spnr = frei[static_cast<std::size_t>(i)];
        if (Teamspieler_Kommt_Oder_Geht(spnr, markt, 0, -1, 0, 0, -1, false))
          Teamspieler_Kommt_Oder_Geht(spnr, lauf.team, 1, 100, 0, 24, -1, false);
      }
      lauf.kader = Team_Wert(TEAM_SPIELERANZAHL, lauf.team, 0, WERT_LESEN);
      klicken(40, 460);
      lauf.schritt = 1;
      break;
    }
    case 1:  // the line-up screen; the squad strip's training button
      if (!Spieler_Einsetzen_Offen()) break;
      for (int k = 0; k < EINSETZEN_ZEILEN && Menue_Screen_Icon_Ist_Vorhanden(EINSETZEN_ICON_ZEILE + k); ++k)
        if (const int spnr = Menue_Screen_Icon_Aus_Nummer(EINSETZEN_ICON_ZEILE + k)->frei_1; spnr < 0xFFFE)
          lauf.aufstellung.push_back(spnr);
      klicken(603 + 17, 238 + 17);
      lauf.schritt = 2;
      break;
    case 2:  // the list's top; a current tactic clicked (the assistant asked for it first)
      if (!Training_Screen_Offen()) {
        if (++lauf.warten > 2000) return false;
        break;
      }
      lauf.liste = static_cast<int>(Training_Liste().size());
      lauf.wie_aufstellung = !lauf.aufstellung.empty() && Training_Liste().size() >= lauf.aufstellung.size() &&
                             std::equal(lauf.aufstellung.begin(), lauf.aufstellung.end(), Training_Liste().begin());
      lauf.erster_feldspieler = !Training_Liste().empty() && Spieler_Art(Training_Liste().front()) != 0;
      lauf.letzter_torwart = !Training_Liste().empty() && Spieler_Art(Training_Liste().back()) == 0;
      lauf.zeilen_oben = zeilen_lesen();
      lauf.balken = Menue_Screen_Icon_Ist_Vorhanden(TRAINING_ICON_KNAUF);
      lauf.assi_vorher = Spieler_Einsetzen_Assi_Taktik(lauf.team);
      if (lauf.assi_vorher) {
        if (const Menue_Icon* r = Menue_Screen_Icon_Aus_Nummer(TRAINING_ICON_SPIEL_TAKTIK))
          testhilfe::mit_ja_klicken(r->x + r->breite / 2, r->y + r->hoehe / 2);
      }
      lauf.schritt = 3;
      break;
    case 3:  // one step of the current and of the practised first controls
      lauf.assi_danach = Spieler_Einsetzen_Assi_Taktik(lauf.team);
      lauf.spiel_vorher = Spieler_Einsetzen_Taktik_Lesen(lauf.team, 0);
      lauf.trainiert_vorher = trainiert(1);
      regler_klicken(TRAINING_ICON_SPIEL_TAKTIK, 0);
      regler_klicken(TRAINING_ICON_TRAINIERTE_TAKTIK, 1);
      lauf.schritt = 4;
      break;
    case 4: {  // the picture; the foot of the scroll bar
      lauf.spiel_danach = Spieler_Einsetzen_Taktik_Lesen(lauf.team, 0);
      lauf.trainiert_danach = trainiert(1);
      skript::maus_bewegen(620, 300);
      bild("kader_training.png");
      const Menue_Icon* b = Menue_Screen_Icon_Aus_Nummer(TRAINING_ICON_BALKEN);
      if (b == nullptr) return false;
      klicken(b->x + b->breite / 2, b->y + b->hoehe - 3);
      lauf.schritt = 5;
      break;
    }
    case 5:
      lauf.erste_unten = Training_Liste_Erste();
      zeilen_lesen();
      skript::maus_bewegen(620, 300);
      bild("kader_training_unten.png");
      lauf.schritt = 6;
      break;
    case 6: {  // the first row's player in individual training; his help
      Menue_Icon* r = Menue_Screen_Icon_Aus_Nummer(TRAINING_ICON_ZEILE);
      if (r == nullptr || r->hilfe == nullptr) return false;
      const int art = Spieler_Art(r->frei_1) == 0 ? TRAINING_FELD_ARTEN : 5;
      Spieler_Training_Einzeltraining_Move(lauf.team, r->frei_1, art);
      lauf.einzel_art = Training_Art_Name(art);
      const char* h = r->hilfe(r);
      lauf.einzel_hilfe = h ? h : "";
      lauf.schritt = 61;
      break;
    }
    case 61: {  // an empty plan on the screen; the assistant plans the week
      lauf.trainings_assi = Assis_Finde_Assistent(lauf.team, ASSI_TRAINING) >= 0;
      uint8_t* plan = Team_Training(lauf.team);
      if (plan == nullptr || !lauf.trainings_assi) return false;
      std::fill(plan, plan + TRAINING_FELD_ARTEN, uint8_t{0});
      Training_Screen_Neu();
      lauf.baelle_leer = baelle_auf_arten();
      Assis_Wochenplan_Setzen(lauf.team);
      lauf.baelle_assi = baelle_auf_arten();
      lauf.plan_assi = 0;
      for (int k = 0; k < TRAINING_FELD_ARTEN; ++k) lauf.plan_assi += plan[k];
      lauf_beobachter = Text_Beobachter;
      Text_Beobachter = &seiten_text;
      Training_Screen_Neu();
      Text_Beobachter = lauf_beobachter;
      skript::maus_bewegen(620, 300);
      bild("bild_training_assistent.png");
      // The line that says so takes the training back, asked first.
      {
        const Menue_Icon* t = Menue_Screen_Icon_Aus_Nummer(TRAINING_ICON_VORRAT_TEXT);
        if (t == nullptr) return false;
        skript::aufruf([] {
          Menue_Requester_Skript_Bedienen(true);
          lauf_beobachter = Text_Beobachter;
          Text_Beobachter = &seiten_text;
        });
        klicken(t->x + t->breite / 2, t->y + t->hoehe / 2);
      }
      lauf.schritt = 62;
      break;
    }
    case 62:  // the question: yes
      if (!Menue_Screen_Icon_Ist_Vorhanden(REQUESTER_JA)) return ++lauf.warten_ok < 2000;
      Text_Beobachter = lauf_beobachter;
      knopf_klicken(REQUESTER_JA, false);
      lauf.schritt = 63;
      break;
    case 63:  // the message that the training is his: ended
      if (!Menue_Screen_Icon_Ist_Vorhanden(REQUESTER_OK)) return ++lauf.warten_ok < 2000;
      knopf_klicken(REQUESTER_OK, true);
      lauf.schritt = 64;
      break;
    case 64: {
      if (Menue_Screen_Icon_Ist_Vorhanden(REQUESTER_OK)) return ++lauf.warten_ok < 2000;
      lauf.trainings_assi_danach = Assis_Finde_Assistent(lauf.team, ASSI_TRAINING) >= 0;
      const Menue_Icon* b = Menue_Screen_Icon_Aus_Nummer(TRAINING_ICON_BALL);
      lauf.baelle_ziehbar = b != nullptr && (b->flags & ICON_ZIEHBAR) != 0;
      lauf.schritt = 7;
      break;
    }
    default: return false;
  }
  return true;
}

TEST(KaderTrainingProgramm, ALargeSquadScrollsAndBothTacticsAreSetOnTheTrainingScreen) {
  lauf = Lauf{};
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("kader_training", &weiter, 30000);
  Menue_Requester_Skript_Bedienen(false);
  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  ASSERT_EQ(lauf.schritt, 7) << ergebnis.log;
  ASSERT_EQ(lauf.kader, KADER);
  // Every player in the list; a window of them, then all after scrolling.
  EXPECT_EQ(lauf.liste, KADER);
  // In the line-up list's order: forwards first, goalkeepers last.
  EXPECT_TRUE(lauf.wie_aufstellung);
  EXPECT_TRUE(lauf.erster_feldspieler);
  EXPECT_TRUE(lauf.letzter_torwart);
  EXPECT_TRUE(lauf.balken);
  EXPECT_EQ(lauf.zeilen_oben, TRAINING_ZEILEN);
  EXPECT_EQ(lauf.erste_unten, KADER - TRAINING_ZEILEN);
  EXPECT_EQ(static_cast<int>(lauf.gesehen.size()), KADER);
  // The current tactics step on the training screen, the assistant first
  // handing them back; the practised ones step beside them.
  EXPECT_FALSE(lauf.assi_danach);
  EXPECT_EQ(lauf.spiel_danach, (lauf.spiel_vorher + 1) % 3);
  EXPECT_EQ(lauf.trainiert_danach, (lauf.trainiert_vorher + 1) % 3);
  EXPECT_EQ(ergebnis.bilder.size(), 3u);
  // The assistant's plan shows on the open screen without another step.
  EXPECT_NE(lauf.einzel_hilfe.find("^l(Einzeltraining im Bereich " + lauf.einzel_art + ")"), std::string::npos)
      << lauf.einzel_hilfe;
  ASSERT_TRUE(lauf.trainings_assi);
  EXPECT_EQ(lauf.baelle_leer, 0);
  EXPECT_GT(lauf.plan_assi, 0);
  EXPECT_EQ(lauf.baelle_assi, std::min(lauf.plan_assi, TRAINING_MAX_BAELLE));
  // The page says that the assistant plans, and one click there (and a yes)
  // gives the manager the balls.
  EXPECT_TRUE(lauf.assi_gesagt);
  // The question is the one every screen asks when a task goes back.
  EXPECT_NE(lauf.frage.find("Training Ihrer Mannschaft."), std::string::npos) << lauf.frage;
  EXPECT_NE(lauf.frage.find("diese Aufgabe selbst"), std::string::npos) << lauf.frage;
  EXPECT_FALSE(lauf.trainings_assi_danach);
  EXPECT_TRUE(lauf.baelle_ziehbar);
}

}  // namespace
