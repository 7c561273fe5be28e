// The line-up screen in the whole program, as a player uses it: the frame's
// team tab opens it, the assistant who sets a new manager's line-up is asked
// to hand it back, a substitute is dragged from the bench onto a fielded
// player, a zone corner is dragged, the turn ends, and the next match of the
// club is played with the substitute in the eleven. The screen and the zone
// drag go into the build folder as pictures. Another club's player dragged
// from the other team's list comes in on trial.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/font.h"
#include "graphics/grafik_bild.h"
#include "graphics/spieler_gesicht.h"
#include "graphics/text.h"
#include "host/cp1252.h"
#include "host/skript.h"
#include "records/spiele.h"
#include "records/wettbewerb.h"
#include "menu/menue.h"
#include "menu/menue_check.h"
#include "menu/menue_kontextmenue.h"
#include "menu/menue_rahmen.h"
#include "menu/menue_requester.h"
#include "records/manager.h"
#include "records/spieler.h"
#include "records/team.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "records/kalender.h"
#include "match/spieltag.h"
#include "setup/zeit.h"
#include "squad/assis.h"
#include "records/option.h"
#include "menu/liste_popup.h"
#include "screens/squad/spieler_einsetzen.h"
#include "screens/squad/spieler_kontext.h"
#include "screens/squad/spieler_einsetzen_taktik.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;

// The captions of both lists' colour-sort buttons as drawn: whole beside the
// picture's bars, or cut and ending in "...", never cut short without it.
void beschriftungen_pruefen();
struct Lauf {
  int schritt = 0;
  int team = -1;
  std::vector<std::string> beschriftungen;  // colour-sort captions that do not fit their button
  int ersatz = -1, feld = -1;               // the substitute and the fielded player he replaces
  bool getauscht = false;                   // right after the drop
  bool raum_geaendert = false;
  int32_t zone_vorher = -1;
  int einsaetze_ersatz = -1, einsaetze_feld = -1;  // before the first match
  bool gespielt = false;                           // the club's next match is booked
  int einsaetze_ersatz_danach = -1, einsaetze_feld_danach = -1;
  int32_t letzter_tag = -1;
  int runden = 0;
  bool abgewaehlt = false;
  bool frage_offen = false;                          // the short line-up questions are awaited
  int auffuellen_abgelehnt = 0;                      // offers to fill the gaps declined
  int von_x = 0, von_y = 0, nach_x = 0, nach_y = 0;  // the drag under way
  int gezogen_schritt = -1;                          // the step that follows the drag
  int warten_auf_zug = 0;
  bool assi_vorher = false, assi_danach = true;  // the assistant set the line-up before and after the answer
};
Lauf lauf;

void beschriftungen_pruefen() {
  Font* font = Font_Get(9);
  for (int nummer : {EINSETZEN_ICON_FARBSORT, EINSETZEN_ICON_FARBSORT_RECHTS}) {
    if (!Menue_Screen_Icon_Ist_Vorhanden(nummer)) continue;
    const Menue_Icon* icon = Menue_Screen_Icon_Aus_Nummer(nummer);
    const std::string t = Spieler_Einsetzen_Farbsort_Beschriftung(font, icon->breite);
    const bool ganz = t == "lt. Kontextm.";
    const bool passt = Text_Breite(font, t.c_str()) <= icon->breite - 2 - 32;
    if (!passt ||
        (!ganz && (!t.ends_with("...") || !std::string("lt. Kontextm.").starts_with(t.substr(0, t.size() - 3)))))
      lauf.beschriftungen.push_back(std::to_string(nummer) + ": \"" + t + "\"");
  }
}

using testhilfe::am_zug;
using testhilfe::bild;
using testhilfe::klicken;

// Presses on (x1, y1) and holds the button past the drag threshold, in small
// waits, so that the press reaches the screen before anything that follows.
void ziehen_starten(int x1, int y1) {
  skript::maus_bewegen(x1, y1);
  skript::warten(20);
  skript::warten(20);
  skript::maustaste(1, true);
  for (int k = 0; k < 40; ++k) skript::warten(10);
  lauf.warten_auf_zug = 0;
}

// Once the drag runs: moves in steps from (x1, y1) to (x2, y2).
void ziehen_bis(int x1, int y1, int x2, int y2) {
  for (int k = 1; k <= 6; ++k) {
    skript::maus_bewegen(x1 + (x2 - x1) * k / 6, y1 + (y2 - y1) * k / 6);
    skript::warten(20);
  }
}

// The player's appearances, counted by the competitions' match records.
int einsaetze(int spnr) {
  int n = 0;
  for (int32_t id = Wettbewerb_Get_Erster(); id != -1; id = Wettbewerb_Get_Naechster(id))
    n += std::max(Spiele_Get_Erweitertes_Ereignis(id, spnr, ERWEITERT_EINSATZ), 0);
  return n;
}

uint32_t flags(int spnr) {
  return static_cast<uint32_t>(Teamspieler_Wert(TEAMSP_FLAGS, lauf.team, spnr, 0, WERT_LESEN));
}

const Menue_Icon* figur_von(int spnr) {
  for (int k = 0; k < EINSETZEN_FIGUREN; ++k) {
    const Menue_Icon* f = Menue_Screen_Icon_Aus_Nummer(EINSETZEN_ICON_FIGUR + k);
    if (f && Menue_Screen_Icon_Ist_Vorhanden(f->nummer) && f->frei_1 == spnr && f->frei_3 == lauf.team) return f;
  }
  return nullptr;
}

// The end of the turn. With fewer than eleven fielded (a player hurt since)
// the manager is first offered to have the gaps filled from the squad: he
// declines, since the best available may well be the very player he took
// off, and then says yes to playing short, so that exactly his line-up plays.
// The questions come when the game takes the turn's end, which may be some
// messages after the click: the answers wait for them (frage_beantworten).
void runde_beenden() {
  const bool kurz = Menue_Spiel_Haken.Aufgestellte_Spieler(lauf.team) < 11;
  if (kurz) {
    skript::aufruf([] { Menue_Requester_Skript_Bedienen(true); });
    lauf.frage_offen = true;
  }
  klicken(580, 460);
}

// True when a question was on the screen and has been answered: the offer to
// fill the gaps with "Nicht auffüllen", playing short with "Ja".
bool frage_beantworten() {
  if (!lauf.frage_offen || !Menue_Screen_Icon_Ist_Vorhanden(REQUESTER_PANEL)) return false;
  if (std::string(Menue_Requester_Frage()).find("aufgef") != std::string::npos) {
    const Menue_Icon* nein = Menue_Screen_Icon_Aus_Nummer(REQUESTER_NEIN);
    if (nein == nullptr) return false;
    ++lauf.auffuellen_abgelehnt;
    klicken(nein->x + nein->breite / 2, nein->y + nein->hoehe / 2);
    return true;
  }
  lauf.frage_offen = false;
  skript::maus_bewegen(150, 293);  // "Ja"
  skript::warten(20);
  skript::warten(20);
  skript::maustaste(1, true);
  // Answered: the questions of the day that follows answer themselves again.
  skript::aufruf([] { Menue_Requester_Skript_Bedienen(false); });
  skript::maustaste(1, false);
  skript::warten(40);
  return true;
}

bool weiter() {
  // The short-handed question comes some messages after the click that ends
  // the turn: answered as soon as it is up.
  if (frage_beantworten()) return true;
  switch (lauf.schritt) {
    case 0:  // the first turn: the menus come back on the club's match days; the team tab
      if (!am_zug()) break;
      lauf.team = Menue_Screen.manager;
      Zeit_Set_Menue_Rueckkehr(RUECKKEHR_EIGENES_SPIEL);
      klicken(40, 460);
      lauf.schritt = 1;
      break;
    case 1:  // the screen: the assistant sets the line-up, so a press on the pitch asks first
      if (!Spieler_Einsetzen_Offen()) break;
      lauf.assi_vorher = Assis_Finde_Assistent(lauf.team, ASSI_AUFSTELLUNG) >= 0;
      skript::aufruf([] { Menue_Requester_Skript_Bedienen(true); });
      klicken(SPIELFELD_X + 100, SPIELFELD_Y - 12);
      klicken(150, 293);  // "Ja"
      skript::aufruf([] { Menue_Requester_Skript_Bedienen(false); });
      lauf.schritt = 10;
      break;
    case 10: {  // a substitute dragged onto a fielded field player
      lauf.assi_danach = Assis_Finde_Assistent(lauf.team, ASSI_AUFSTELLUNG) >= 0;
      int32_t alle[MAX_SPIELER_PRO_TEAM];
      const int n = Teamspieler_Ins_Array(lauf.team, alle, MAX_SPIELER_PRO_TEAM, 0);
      for (int i = 0; i < n; ++i) {
        const bool feldspieler = Spieler_Wert(SP_ART, alle[i], 0, WERT_LESEN) != 0;
        if (!feldspieler || (flags(alle[i]) & 0xFC0) || !figur_von(alle[i])) continue;
        if ((flags(alle[i]) & 0x20) && lauf.ersatz < 0) lauf.ersatz = alle[i];
        if ((flags(alle[i]) & 0x10) && lauf.feld < 0) lauf.feld = alle[i];
      }
      if (lauf.ersatz < 0 || lauf.feld < 0) {
        return false;
      }
      lauf.einsaetze_ersatz = einsaetze(lauf.ersatz);
      lauf.einsaetze_feld = einsaetze(lauf.feld);
      skript::maus_bewegen(520, 380);
      bild("aufstellung.png");
      beschriftungen_pruefen();
      const Menue_Icon* von = figur_von(lauf.ersatz);
      const Menue_Icon* nach = figur_von(lauf.feld);
      lauf.von_x = von->x + 8, lauf.von_y = von->y + 8, lauf.nach_x = nach->x + 8, lauf.nach_y = nach->y + 8;
      ziehen_starten(lauf.von_x, lauf.von_y);
      lauf.gezogen_schritt = 2;
      lauf.schritt = 20;
      break;
    }
    case 20:  // the figure is being dragged: over the fielded player and let go
      if (!Menue_Icon_Wird_Gezogen()) {
        if (++lauf.warten_auf_zug > 200) {
          return false;
        }
        break;
      }
      ziehen_bis(lauf.von_x, lauf.von_y, lauf.nach_x, lauf.nach_y);
      skript::maustaste(1, false);
      skript::warten(40);
      lauf.schritt = lauf.gezogen_schritt;
      break;
    case 2: {  // the exchange; then a fielded player is selected with a click
      lauf.getauscht = (flags(lauf.ersatz) & 0x10) && (flags(lauf.feld) & 0x20);
      const Menue_Icon* f = figur_von(lauf.ersatz);
      if (f == nullptr) {
        return false;
      }
      klicken(f->x + 8, f->y + 8);
      lauf.schritt = 3;
      break;
    }
    case 3: {  // the selected player dragged towards the opponent's goal: his zone follows
      const int sel = Spieler_Einsetzen_Auswahl();
      const Menue_Icon* f = sel >= 0 ? figur_von(sel) : nullptr;
      if (f == nullptr) {
        lauf.schritt = 4;
        break;
      }
      lauf.zone_vorher = Teamspieler_Wert(TEAMSP_POSITION, lauf.team, sel, 0, WERT_LESEN);
      lauf.von_x = f->x + 8, lauf.von_y = f->y + 8, lauf.nach_x = f->x + 8 + 24, lauf.nach_y = f->y + 8 - 44;
      ziehen_starten(lauf.von_x, lauf.von_y);
      lauf.schritt = 30;
      break;
    }
    case 30:  // the selected player dragged: the picture while the zone follows
      if (!Menue_Icon_Wird_Gezogen()) {
        if (++lauf.warten_auf_zug > 200) {
          return false;
        }
        break;
      }
      ziehen_bis(lauf.von_x, lauf.von_y, lauf.nach_x, lauf.nach_y);
      bild("aufstellung_zonen.png");
      skript::maustaste(1, false);
      skript::warten(40);
      skript::aufruf([] {
        const int sel = Spieler_Einsetzen_Auswahl();
        lauf.raum_geaendert = sel >= 0 &&
                              Teamspieler_Wert(TEAMSP_POSITION, lauf.team, sel, 0, WERT_LESEN) != lauf.zone_vorher;
      });
      lauf.schritt = 4;
      break;
    case 4:  // a click on the pitch's empty corner: nobody is selected
      klicken(SPIELFELD_X + 4, SPIELFELD_Y - 12);
      lauf.schritt = 39;
      break;
    case 39:  // the turn ends
      lauf.abgewaehlt = Spieler_Einsetzen_Auswahl() < 0;
      lauf.letzter_tag = Kalender_Get_Tag();
      runde_beenden();
      lauf.schritt = 5;
      break;
    case 5:  // the following turns until the club has played
      if (!am_zug() || Kalender_Get_Tag() == lauf.letzter_tag) break;
      ++lauf.runden;
      // The days up to the match may hurt him in training, and the program
      // rightly takes a hurt player out of the line-up: the club's doctor
      // makes him fit for the match, so that his place on the pitch is seen.
      if (Spieler_Wert(SP_VERLETZUNG, lauf.ersatz, 0, WERT_LESEN) != 0) {
        Spieler_Wert(SP_VERLETZUNG, lauf.ersatz, 0, WERT_SCHREIBEN);
        Spieler_Wert(SP_VERLETZUNG_TAGE, lauf.ersatz, 0, WERT_SCHREIBEN);
        Teamspieler_Wert(TEAMSP_FLAGS, lauf.team, lauf.ersatz, 0x40, WERT_BITS_LOESCHEN);
        Teamspieler_Wert(TEAMSP_FLAGS, lauf.team, lauf.ersatz, 0x10, WERT_BITS_SETZEN);
      }
      if (einsaetze(lauf.ersatz) > lauf.einsaetze_ersatz || lauf.runden > 6) {
        lauf.gespielt = einsaetze(lauf.ersatz) > lauf.einsaetze_ersatz;
        lauf.einsaetze_ersatz_danach = einsaetze(lauf.ersatz);
        lauf.einsaetze_feld_danach = einsaetze(lauf.feld);
        return false;
      }
      lauf.letzter_tag = Kalender_Get_Tag();
      runde_beenden();
      break;
    default: break;
  }
  return true;
}

TEST(AufstellungProgramm, FromTheTeamTabASubstituteDraggedOnThePitchPlaysTheNextMatch) {
  lauf = Lauf{};
  // A generous bound on the frames: the shown match alone takes tens of
  // thousands, more or fewer as its course runs.
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("aufstellung", &weiter, 90000);
  Menue_Requester_Skript_Bedienen(false);

  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  ASSERT_EQ(lauf.schritt, 5) << ergebnis.log;
  for (const std::string& b : lauf.beschriftungen) ADD_FAILURE() << "colour-sort caption does not fit: " << b;
  EXPECT_TRUE(lauf.assi_vorher);
  EXPECT_FALSE(lauf.assi_danach);
  EXPECT_TRUE(lauf.getauscht);
  EXPECT_TRUE(lauf.raum_geaendert);
  EXPECT_TRUE(lauf.abgewaehlt);
  ASSERT_TRUE(lauf.gespielt) << lauf.runden << " turns, appearances " << lauf.einsaetze_ersatz << " -> "
                             << lauf.einsaetze_ersatz_danach << ", offers to fill the gaps declined "
                             << lauf.auffuellen_abgelehnt << "\n"
                             << ergebnis.log;
  // A cup's match counts in the cup and in its round: more than one record each.
  EXPECT_GT(lauf.einsaetze_ersatz_danach, lauf.einsaetze_ersatz);
  EXPECT_EQ(lauf.einsaetze_feld_danach, lauf.einsaetze_feld);
  EXPECT_EQ(ergebnis.bilder.size(), 2u);
}

}  // namespace

namespace {

// The tactics and the player menu, as the manager reaches them: the team tab,
// the tactics taken back from the assistant, a control clicked round, and a
// right click on a fielded player.
struct Taktiklauf {
  int schritt = 0, team = -1;
  bool assi_vorher = false, assi_danach = true;
  int wert_vorher = -1, wert_danach = -1;
  bool menue_offen = false;
};
Taktiklauf tl;

int regler_x(int) { return 450 + 69; }
int regler_y(int k) { return 80 + 16 * k + 7; }

bool taktik_weiter() {
  switch (tl.schritt) {
    case 0:
      if (!am_zug()) break;
      tl.team = Menue_Screen.manager;
      lauf.team = tl.team;
      klicken(40, 460);
      tl.schritt = 1;
      break;
    case 1:  // the first click on a control asks whether the manager takes the tactics back
      if (!Spieler_Einsetzen_Offen()) break;
      tl.assi_vorher = Spieler_Einsetzen_Assi_Taktik(tl.team);
      if (tl.assi_vorher) {
        testhilfe::mit_ja_klicken(regler_x(0), regler_y(0));
      }
      tl.schritt = 2;
      break;
    case 2:  // three clicks bring the control round
      tl.assi_danach = Spieler_Einsetzen_Assi_Taktik(tl.team);
      tl.wert_vorher = Spieler_Einsetzen_Taktik_Lesen(tl.team, 0);
      for (int i = 0; i < 3; ++i) klicken(regler_x(0), regler_y(0));
      tl.schritt = 3;
      break;
    case 3:  // one more on another control; the help of a control shows while the mouse rests
      tl.wert_danach = Spieler_Einsetzen_Taktik_Lesen(tl.team, 0);
      klicken(regler_x(6), regler_y(6));
      skript::maus_bewegen(regler_x(3), regler_y(3));
      skript::warten(900);
      for (int i = 0; i < 10; ++i) skript::warten(50);
      bild("aufstellung_taktik.png");
      tl.schritt = 4;
      break;
    case 4: {  // a right click on a fielded field player opens his menu
      const Menue_Icon* f = nullptr;
      int32_t alle[MAX_SPIELER_PRO_TEAM];
      const int n = Teamspieler_Ins_Array(tl.team, alle, MAX_SPIELER_PRO_TEAM, 0);
      for (int i = 0; i < n && f == nullptr; ++i)
        if (Spieler_Wert(SP_ART, alle[i], 0, WERT_LESEN) != 0 && (flags(alle[i]) & 0x10)) f = figur_von(alle[i]);
      if (f == nullptr) {
        return false;
      }
      skript::maus_bewegen(f->x + 8, f->y + 8);
      // Until the figure under the mouse is the active icon.
      for (int i = 0; i < 10; ++i) skript::warten(20);
      skript::maustaste(2, true);
      for (int i = 0; i < 5; ++i) skript::warten(10);
      skript::maustaste(2, false);
      skript::warten(300);
      skript::aufruf([] { tl.menue_offen = true; });
      bild("spieler_kontextmenue.png");
      skript::maus_bewegen(20, 300);
      skript::warten(POPUP_AUSSEN_MS + 100);
      skript::warten(POPUP_AUSSEN_MS + 100);
      tl.schritt = 5;
      break;
    }
    case 5: return false;
    default: break;
  }
  return true;
}

TEST(AufstellungProgramm, TheTacticsTakenBackGoRoundAndAPlayersMenuOpensOnTheFigure) {
  tl = Taktiklauf{};
  lauf = Lauf{};
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("aufstellung_taktik", &taktik_weiter,
                                                                                 30000);
  Menue_Requester_Skript_Bedienen(false);

  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  ASSERT_EQ(tl.schritt, 5) << ergebnis.log;
  EXPECT_FALSE(tl.assi_danach);
  EXPECT_EQ(tl.wert_danach, tl.wert_vorher);
  EXPECT_TRUE(tl.menue_offen);
  EXPECT_EQ(ergebnis.bilder.size(), 2u);
}

}  // namespace

namespace {

// The stored line-ups and the other team, as the manager reaches them: the
// team tab, the line-up taken back from the assistant, a right click on a
// slot button and one on the pitch, where the league and club chooser is.
struct Speicherlauf {
  int schritt = 0, team = -1;
  bool assi_danach = true;
  int andere = -1;
  int zeilen_rechts = 0, fremde_zeilen = 0;  // rows of the right list, and rows of another club than the other team
  int32_t letzter_tag = -1;
  int runden = 0;
  // The face column: chosen from the eye's menu, the first row's player's
  // face at the row's start (its visible pixels and those that match).
  bool bild_an = false, bilder_option = false;
  int gesicht_punkte = 0, gesicht_gleich = 0;
};
Speicherlauf sl;

// The first row of the squad list against the player's face, shrunk to the
// row's height as the list draws it.
void gesicht_vergleichen() {
  const Menue_Icon* r = Menue_Screen_Icon_Aus_Nummer(EINSETZEN_ICON_ZEILE);
  const Bitmap* b = r ? r->bitmap : nullptr;
  if (b == nullptr || r->frei_1 >= 0xFFFE || b->bits != 16) return;
  const int h = b->hoehe - 1, w = std::max(6, h * SPIELER_GESICHT_BREITE / SPIELER_GESICHT_HOEHE);
  const int spnr = r->frei_1;
  Bitmap* gesicht = Spieler_Gesicht_Erzeugen(nullptr, 0, 0, spnr,
                                             static_cast<uint32_t>(Spieler_Wert(SP_GESICHT, spnr, 0, WERT_LESEN)), 0, 0,
                                             Team_Farben(r->frei_3));
  Bitmap* klein = gesicht ? Bitmap_Anlegen(w, h, gesicht->bits) : nullptr;
  if (klein && klein->bits == 16) {
    Grafik_Bild_Skaliert_Blit(gesicht, klein, w, h);
    const auto* soll = reinterpret_cast<const uint16_t*>(klein->pixel);
    const auto* ist = reinterpret_cast<const uint16_t*>(b->pixel);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const uint16_t p = soll[y * w + x];
        if (p == 0) continue;
        ++sl.gesicht_punkte;
        sl.gesicht_gleich += ist[y * b->breite + 1 + x] == p;
      }
  }
  Bitmap_Befreien(klein);
  Bitmap_Befreien(gesicht);
}

using testhilfe::rechts_klicken;

// Away from the list until it closes.
void popup_schliessen() {
  skript::maus_bewegen(20, 300);
  skript::warten(POPUP_AUSSEN_MS + 100);
  skript::warten(POPUP_AUSSEN_MS + 100);
}

bool speicher_weiter() {
  switch (sl.schritt) {
    case 0:  // the turns until the club has a next opponent; then the team tab
      if (!am_zug() || Kalender_Get_Tag() == sl.letzter_tag) break;
      sl.team = Menue_Screen.manager;
      lauf.team = sl.team;
      if (Menue_Screen.gegner < 0 && ++sl.runden < 10) {
        Zeit_Set_Menue_Rueckkehr(RUECKKEHR_EIGENES_SPIEL);
        sl.letzter_tag = Kalender_Get_Tag();
        runde_beenden();
        break;
      }
      klicken(40, 460);
      sl.schritt = 1;
      break;
    case 1:  // the line-up taken back: the slots take their menu only then
      if (!Spieler_Einsetzen_Offen()) break;
      if (Assis_Finde_Assistent(sl.team, ASSI_AUFSTELLUNG) >= 0) {
        skript::aufruf([] { Menue_Requester_Skript_Bedienen(true); });
        klicken(SPIELFELD_X + 100, SPIELFELD_Y - 12);
        klicken(150, 293);  // "Ja"
        skript::aufruf([] { Menue_Requester_Skript_Bedienen(false); });
      }
      sl.schritt = 2;
      break;
    case 2:  // the third slot's menu
      sl.assi_danach = Assis_Finde_Assistent(sl.team, ASSI_AUFSTELLUNG) >= 0;
      rechts_klicken(215 + 38 * 2 + 17, 455 - SPIELER_EINSETZEN_DY + 11);
      bild("aufstellung_speicher.png");
      popup_schliessen();
      sl.schritt = 3;
      break;
    case 3:  // the other team's list, and the pitch's menu over an empty corner
      sl.andere = Spieler_Einsetzen_Andere();
      for (int k = 0; k < EINSETZEN_ZEILEN; ++k) {
        const Menue_Icon* r = Menue_Screen_Icon_Aus_Nummer(EINSETZEN_ICON_ZEILE_RECHTS + k);
        if (r == nullptr || !Menue_Screen_Icon_Ist_Vorhanden(r->nummer) || r->frei_1 == 0xFFFF) continue;
        ++sl.zeilen_rechts;
        sl.fremde_zeilen += r->frei_3 != sl.andere || Teamspieler_Ist_Im_Team(sl.andere, r->frei_1) < 0;
      }
      skript::maus_bewegen(520, 20);
      bild("aufstellung_gegner.png");
      rechts_klicken(SPIELFELD_X + 6, SPIELFELD_Y + 150);
      bild("aufstellung_feldspieler.png");
      popup_schliessen();
      sl.schritt = 4;
      break;
    case 4: {  // the eye over the squad list: what its rows show; the faces chosen
      Menue_Icon* auge = Menue_Screen_Icon_Aus_Nummer(EINSETZEN_ICON_ANZEIGE);
      Menue_Kontextmenue* m = auge ? Spieler_Einsetzen_Anzeige_Menue(auge) : nullptr;
      if (m == nullptr) return false;
      const Menue_Kontextmenue kopie = *m;
      rechts_klicken(9 + 170, 82 + 8);
      bild("aufstellung_anzeige.png");
      testhilfe::menue_eintrag_waehlen(kopie, 15, 9 + 170, 82 + 8);
      popup_schliessen();
      sl.schritt = 5;
      break;
    }
    case 5:  // the rows with the players' faces
      if (skript::offen() > 0) break;
      sl.bild_an = (Spieler_Einsetzen_Anzeige(sl.team, EINSETZEN_ICON_ANZEIGE) & (1u << 15)) != 0;
      sl.bilder_option = Option_Bilder_Anzeigen() != 0;
      gesicht_vergleichen();
      skript::maus_bewegen(520, 20);
      bild("kader_liste_gesichter.png");
      sl.schritt = 6;
      return false;
    default: break;
  }
  return true;
}

TEST(AufstellungProgramm, TheSlotMenuAndTheOtherTeamsListAndChooserOpenOnTheScreen) {
  sl = Speicherlauf{};
  lauf = Lauf{};
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("aufstellung_speicher",
                                                                                 &speicher_weiter, 30000);
  Menue_Requester_Skript_Bedienen(false);

  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  ASSERT_EQ(sl.schritt, 6) << ergebnis.log;
  EXPECT_FALSE(sl.assi_danach);
  // The first turn's other team is the next opponent; his players fill the list.
  ASSERT_GE(sl.andere, 0);
  EXPECT_NE(sl.andere, sl.team);
  EXPECT_GT(sl.zeilen_rechts, 10);
  EXPECT_EQ(sl.fremde_zeilen, 0);
  // The face column from the eye's menu: each row starts with its player's face.
  EXPECT_TRUE(sl.bild_an);
  ASSERT_TRUE(sl.bilder_option) << "a new game shows face pictures";
  EXPECT_GT(sl.gesicht_punkte, 20);
  EXPECT_GE(sl.gesicht_gleich * 10, sl.gesicht_punkte * 9) << sl.gesicht_gleich << " of " << sl.gesicht_punkte;
  EXPECT_EQ(ergebnis.bilder.size(), 5u);
}

}  // namespace

namespace {

// A squad of fifty in the line-up screen: the left list shows a window of it
// with a scroll bar, and a click at the bar's foot brings the last rows up,
// so that every one of the fifty can be reached; the other team's list
// scrolls the same way down to its goalkeepers, which stand last
// (aufstellung_kader50.png before, aufstellung_kader50_unten.png after).
// Before the screen opens nobody is in the eleven and the manager chose
// stored line-up 3 of group A: opening the screen brings that line-up back.
// At the foot, "Spielerkopf zentrieren" on the first player shown brings him
// to the middle of the list (aufstellung_kader50_zentriert.png).
struct Kaderlauf {
  int schritt = 0, team = -1, andere = -1;
  int32_t letzter_tag = -1;
  int runden = 0, kader = 0;
  bool balken_links = false, balken_rechts = false;
  int zeilen_oben = 0;
  std::set<int> gesehen;                                // the own players the left list showed
  bool torwart_vorher = false, torwart_danach = false;  // the other team's keeper in its list
  int elf_beim_oeffnen = -1;                            // fielded players as the screen opened
  bool slot_knopf = false;                              // the chosen slot's button on
  std::string gespeichert;                              // what stands beside the slot buttons
  int gruppe = -1;                                      // the line-up group in use, 0 A, 1 B
  int sichtbar = 0, zentriert = -1;                     // rows shown; the row of the centred player
  int zentrier_zeile = -1;
  uint8_t zentrier_ergebnis = 0;
  uint32_t bit_vorher = 0;
  int mini_punkte = 0, mini_plaetze = 0;
  std::vector<std::string> serien;            // the runs panel's lines
  std::string serien_erwartet;                // the club's home and away texts
  int serien_zu_breit = 0, serien_pixel = 0;  // dot pixels on the miniature pitch; the eleven's field places
  int figur_spieler = -1, figur_zeile = -1, sichtbar_danach = 0;  // the figure clicked with centring on
  std::vector<uint16_t> bild_vorher;                              // his figure's picture before the drag
  int zug_x = 0, zug_y = 0, warten = 0;
  int getoent = -1, danach = -1;  // pixels changed on the move, and after the drop
};
Kaderlauf kl;

std::vector<uint16_t> pixel_von(const Bitmap* b) {
  if (b == nullptr || b->bits < 15) return {};
  const auto* p = reinterpret_cast<const uint16_t*>(b->pixel);
  return std::vector<uint16_t>(p, p + static_cast<std::size_t>(b->breite) * b->hoehe);
}
// The visible pixels that differ; a transparent one turned visible counts too.
int unterschiede(const std::vector<uint16_t>& a, const std::vector<uint16_t>& b) {
  if (a.size() != b.size() || a.empty()) return -1;
  int n = 0;
  for (std::size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
  return n;
}

// The players of a list's rows on the screen; the keepers among them.
int zeilen_lesen(int erste_nr, int team, std::set<int>* spieler, bool* torwart) {
  int n = 0;
  for (int k = 0; k < EINSETZEN_ZEILEN; ++k) {
    const Menue_Icon* r = Menue_Screen_Icon_Ist_Vorhanden(erste_nr + k) ? Menue_Screen_Icon_Aus_Nummer(erste_nr + k)
                                                                        : nullptr;
    if (r == nullptr || r->frei_1 == 0xFFFF || r->frei_3 != team) continue;
    ++n;
    if (spieler) spieler->insert(r->frei_1);
    if (torwart && Spieler_Art(r->frei_1) == 0) *torwart = true;
  }
  return n;
}

// A click at the foot of a scroll bar.
void balken_fuss(int balken) {
  const Menue_Icon* b = Menue_Screen_Icon_Aus_Nummer(balken);
  if (b) klicken(b->x + b->breite / 2, b->y + b->hoehe - 3);
}

bool kader_weiter() {
  switch (kl.schritt) {
    case 0: {  // the turns until the club has a next opponent; the squad filled up from the market; the team tab
      if (!am_zug() || Kalender_Get_Tag() == kl.letzter_tag) break;
      kl.team = Menue_Screen.manager;
      lauf.team = kl.team;
      if (Menue_Screen.gegner < 0 && ++kl.runden < 10) {
        Zeit_Set_Menue_Rueckkehr(RUECKKEHR_EIGENES_SPIEL);
        kl.letzter_tag = Kalender_Get_Tag();
        runde_beenden();
        break;
      }
      const int markt = Team_Transfermarkt();
      std::vector<int32_t> frei(MAX_TRANSFERMARKTSPIELER);
      const int n = Teamspieler_Ins_Array(markt, frei.data(), static_cast<int>(frei.size()), 0);
      for (int i = 0; i < n && Team_Wert(TEAM_SPIELERANZAHL, kl.team, 0, WERT_LESEN) < MAX_SPIELER_PRO_TEAM; ++i) {
        const int spnr = frei[static_cast<std::size_t>(i)];
        if (Teamspieler_Kommt_Oder_Geht(spnr, markt, 0, -1, 0, 0, -1, false))
          Teamspieler_Kommt_Oder_Geht(spnr, kl.team, 1, 100, 0, 24, -1, false);
      }
      kl.kader = Team_Wert(TEAM_SPIELERANZAHL, kl.team, 0, WERT_LESEN);
      {
        int32_t alle[MAX_SPIELER_PRO_TEAM];
        const int k = Teamspieler_Ins_Array(kl.team, alle, MAX_SPIELER_PRO_TEAM, 0);
        for (int i = 0; i < k; ++i) Teamspieler_Wert(TEAMSP_FLAGS, kl.team, alle[i], 0x10, WERT_BITS_LOESCHEN);
      }
      kl.gruppe = Spieler_Einsetzen_Modus_Abfrage(kl.team);
      Team_Wert(TEAM_WERT_170 + kl.gruppe, kl.team, 2, WERT_SCHREIBEN);
      klicken(40, 460);
      kl.schritt = 1;
      break;
    }
    case 1:  // the top of both lists; then the foot of both bars
      if (!Spieler_Einsetzen_Offen()) break;
      kl.elf_beim_oeffnen = Spieler_Einsetzen_Anzahl(kl.team, 0x10);
      kl.slot_knopf = Manager_Icon_Button_Lesen(kl.team, EINSETZEN_ICON_SLOT + 2) != 0;
      if (Menue_Screen_Icon_Ist_Vorhanden(EINSETZEN_ICON_GESPEICHERT))
        kl.gespeichert = Spieler_Einsetzen_Gespeichert_Text(kl.team);
      kl.andere = Spieler_Einsetzen_Andere();
      kl.balken_links = Menue_Screen_Icon_Ist_Vorhanden(EINSETZEN_ICON_KNAUF);
      kl.balken_rechts = Menue_Screen_Icon_Ist_Vorhanden(EINSETZEN_ICON_KNAUF_RECHTS);
      kl.zeilen_oben = zeilen_lesen(EINSETZEN_ICON_ZEILE, kl.team, &kl.gesehen, nullptr);
      zeilen_lesen(EINSETZEN_ICON_ZEILE_RECHTS, kl.andere, nullptr, &kl.torwart_vorher);
      skript::maus_bewegen(520, 20);
      bild("aufstellung_kader50.png");
      balken_fuss(EINSETZEN_ICON_BALKEN);
      balken_fuss(EINSETZEN_ICON_BALKEN_RECHTS);
      kl.schritt = 2;
      break;
    case 2:
      if (skript::offen() > 0) break;
      if (Menue_Screen_Icon_Ist_Vorhanden(EINSETZEN_ICON_GESPEICHERT)) {
        // The miniature pitch beside it: a dot for every field player of the eleven.
        const Menue_Icon* g = Menue_Screen_Icon_Aus_Nummer(EINSETZEN_ICON_GESPEICHERT);
        const std::vector<uint16_t> seite = skript::seite();
        const int breite = skript::seite_breite();
        const auto punkt = static_cast<uint16_t>(Grafik_Farbe_256(250, 240, 200));
        for (int y = g->y; y < g->y + g->hoehe && !seite.empty(); ++y)
          for (int x = g->x; x < g->x + 35; ++x) kl.mini_punkte += seite[static_cast<size_t>(y * breite + x)] == punkt;
        int32_t alle[MAX_SPIELER_PRO_TEAM];
        const int n = Teamspieler_Ins_Array(kl.team, alle, MAX_SPIELER_PRO_TEAM, 0x10);
        std::set<int32_t> plaetze;
        for (int i = 0; i < n; ++i)
          if (Spieler_Art(alle[i]) != 0)
            plaetze.insert(Teamspieler_Wert(TEAMSP_POSITION, kl.team, alle[i], 0, WERT_LESEN));
        kl.mini_plaetze = static_cast<int>(plaetze.size());
      }
      if (Menue_Screen_Icon_Ist_Vorhanden(EINSETZEN_ICON_SERIEN)) {
        // Below the other team's list the club's run at the venue of its
        // next match, in lines of the panel's width, drawn.
        const Menue_Icon* p = Menue_Screen_Icon_Aus_Nummer(EINSETZEN_ICON_SERIEN);
        Font* font = Font_Get(13);
        kl.serien = Spieler_Einsetzen_Serien_Zeilen(font, p->breite - 4);
        for (const std::string& z : kl.serien) kl.serien_zu_breit += Text_Breite(font, z.c_str()) > p->breite - 4;
        const Menue_Serien_Texte t = Menue_Serien_Text(kl.team);
        kl.serien_erwartet = Menue_Screen.auswaerts && !t.auswaerts.empty() ? t.auswaerts : t.heim;
        const std::vector<uint16_t> seite = skript::seite();
        const int breite = skript::seite_breite();
        const auto hell = static_cast<uint16_t>(Grafik_Farbe_256(220, 226, 240));
        for (int y = p->y; y < p->y + p->hoehe && !seite.empty(); ++y)
          for (int x = p->x; x < p->x + p->breite; ++x)
            kl.serien_pixel += seite[static_cast<size_t>(y * breite + x)] == hell;
      }
      zeilen_lesen(EINSETZEN_ICON_ZEILE, kl.team, &kl.gesehen, nullptr);
      zeilen_lesen(EINSETZEN_ICON_ZEILE_RECHTS, kl.andere, nullptr, &kl.torwart_danach);
      skript::maus_bewegen(520, 20);
      bild("aufstellung_kader50_unten.png");
      {
        // The first player the window shows now, centred from his menu.
        const Menue_Icon* r = Menue_Screen_Icon_Aus_Nummer(EINSETZEN_ICON_ZEILE);
        if (r == nullptr || r->frei_1 == 0xFFFF) return false;
        kl.zentriert = r->frei_1;
        kl.sichtbar = zeilen_lesen(EINSETZEN_ICON_ZEILE, kl.team, nullptr, nullptr);
        Menue_Kontextmenue* m = Spieler_Kontext_Menue_Fuer(kl.zentriert, kl.team);
        if (m == nullptr || m->prozedur[KONTEXT_ZENTRIEREN] == nullptr) return false;
        kl.zentrier_ergebnis = m->prozedur[KONTEXT_ZENTRIEREN](KONTEXT_ZENTRIEREN, m->wert[KONTEXT_ZENTRIEREN],
                                                               m->index_1[KONTEXT_ZENTRIEREN],
                                                               m->index_2[KONTEXT_ZENTRIEREN]);
      }
      kl.schritt = 3;
      break;
    case 3:
      for (int k = 0; k < EINSETZEN_ZEILEN; ++k) {
        const Menue_Icon* r = Menue_Screen_Icon_Ist_Vorhanden(EINSETZEN_ICON_ZEILE + k)
                                  ? Menue_Screen_Icon_Aus_Nummer(EINSETZEN_ICON_ZEILE + k)
                                  : nullptr;
        if (r != nullptr && r->frei_1 == kl.zentriert) kl.zentrier_zeile = k;
      }
      skript::maus_bewegen(520, 20);
      bild("aufstellung_kader50_zentriert.png");
      kl.schritt = 4;
      break;
    case 4:  // the line-up taken back from the assistant; "Feldspieler-Kopf sofort zentrieren"
             // switched on; the list scrolled to its foot again
      if (Assis_Finde_Assistent(kl.team, ASSI_AUFSTELLUNG) >= 0) {
        skript::aufruf([] { Menue_Requester_Skript_Bedienen(true); });
        klicken(SPIELFELD_X + 100, SPIELFELD_Y - 12);
        klicken(150, 293);  // "Ja"
        skript::aufruf([] { Menue_Requester_Skript_Bedienen(false); });
      }
      kl.bit_vorher = Manager_Icon_Button_Lesen(kl.team, EINSETZEN_ICON_SPIELFELD);
      Manager_Icon_Button_An_Aus(kl.team, EINSETZEN_ICON_SPIELFELD, kl.bit_vorher | 4);
      balken_fuss(EINSETZEN_ICON_BALKEN);
      balken_fuss(EINSETZEN_ICON_BALKEN);
      kl.schritt = 5;
      break;
    case 5: {  // a fielded field player whose row is out of view: his figure clicked
      if (skript::offen() > 0) break;
      std::set<int> sichtbar;
      zeilen_lesen(EINSETZEN_ICON_ZEILE, kl.team, &sichtbar, nullptr);
      const Menue_Icon* f = nullptr;
      for (int k = 0; k < EINSETZEN_FIGUREN && f == nullptr; ++k) {
        const Menue_Icon* i = Menue_Screen_Icon_Aus_Nummer(EINSETZEN_ICON_FIGUR + k);
        if (i == nullptr || !Menue_Screen_Icon_Ist_Vorhanden(i->nummer) || i->frei_3 != kl.team) continue;
        if (Spieler_Art(i->frei_1) == 0 || !(flags(i->frei_1) & 0x10) || sichtbar.count(i->frei_1)) continue;
        f = i;
      }
      if (f == nullptr) return false;
      kl.figur_spieler = f->frei_1;
      klicken(f->x + 8, f->y + 8);
      kl.schritt = 6;
      break;
    }
    case 6: {  // his row in view; then his figure lifted: the picture on the move takes his colour
      if (skript::offen() > 0) break;
      for (int k = 0; k < EINSETZEN_ZEILEN; ++k) {
        const Menue_Icon* r = Menue_Screen_Icon_Ist_Vorhanden(EINSETZEN_ICON_ZEILE + k)
                                  ? Menue_Screen_Icon_Aus_Nummer(EINSETZEN_ICON_ZEILE + k)
                                  : nullptr;
        if (r != nullptr && r->frei_1 == kl.figur_spieler && r->frei_3 == kl.team) kl.figur_zeile = k;
      }
      kl.sichtbar_danach = zeilen_lesen(EINSETZEN_ICON_ZEILE, kl.team, nullptr, nullptr);
      skript::maus_bewegen(520, 20);
      for (int k = 0; k < 10; ++k) skript::warten(20);
      bild("aufstellung_figur_zentriert.png");
      const Menue_Icon* f = figur_von(kl.figur_spieler);
      if (f == nullptr || f->bitmap == nullptr) return false;
      kl.bild_vorher = pixel_von(f->bitmap);
      kl.zug_x = f->x + 8, kl.zug_y = f->y + 8;
      ziehen_starten(kl.zug_x, kl.zug_y);
      kl.schritt = 7;
      break;
    }
    case 7:  // on the move: the picture compared, and let go where it was lifted
      if (!Menue_Icon_Wird_Gezogen()) {
        if (++kl.warten > 200) return false;
        break;
      }
      ziehen_bis(kl.zug_x, kl.zug_y, kl.zug_x + 1, kl.zug_y);
      skript::aufruf([] {
        const Menue_Icon* f = figur_von(kl.figur_spieler);
        kl.getoent = f ? unterschiede(pixel_von(f->bitmap), kl.bild_vorher) : -1;
      });
      bild("aufstellung_figur_gezogen.png");
      skript::maustaste(1, false);
      skript::warten(40);
      kl.schritt = 8;
      break;
    case 8:  // dropped: the figure is drawn plain again
      if (skript::offen() > 0) break;
      {
        const Menue_Icon* f = figur_von(kl.figur_spieler);
        kl.danach = f ? unterschiede(pixel_von(f->bitmap), kl.bild_vorher) : -1;
      }
      Manager_Icon_Button_An_Aus(kl.team, EINSETZEN_ICON_SPIELFELD, kl.bit_vorher);
      kl.schritt = 9;
      return false;
    default: return false;
  }
  return true;
}

TEST(AufstellungProgramm, AFiftyPlayerSquadAndTheOpponentsKeeperAreReachedByScrolling) {
  kl = Kaderlauf{};
  lauf = Lauf{};
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("aufstellung_kader50", &kader_weiter,
                                                                                 30000);
  Menue_Requester_Skript_Bedienen(false);

  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  ASSERT_GE(kl.schritt, 4) << ergebnis.log;
  ASSERT_EQ(kl.kader, MAX_SPIELER_PRO_TEAM);
  ASSERT_GE(kl.andere, 0);
  EXPECT_TRUE(kl.balken_links);
  EXPECT_TRUE(kl.balken_rechts);
  // A window of the squad at first, every player after the scroll.
  EXPECT_GT(kl.zeilen_oben, 20);
  EXPECT_LT(kl.zeilen_oben, MAX_SPIELER_PRO_TEAM);
  EXPECT_EQ(static_cast<int>(kl.gesehen.size()), MAX_SPIELER_PRO_TEAM);
  // The keepers stand at the foot of the other team's list.
  EXPECT_FALSE(kl.torwart_vorher);
  EXPECT_TRUE(kl.torwart_danach);
  // The chosen stored line-up came back as the screen opened.
  EXPECT_EQ(kl.elf_beim_oeffnen, 11);
  EXPECT_TRUE(kl.slot_knopf);
  // The label beside the slots names the stored line-up in use, in the group
  // the club's last match was played in.
  ASSERT_TRUE(kl.gruppe == 0 || kl.gruppe == 1);
  EXPECT_EQ(kl.gespeichert, std::string("Gespeichert: ") + (kl.gruppe == 0 ? "A" : "B") + " Nr. 3");
  // Beside it the miniature pitch of the eleven: two by two pixels for each
  // field player's place (places close together may share a pixel).
  EXPECT_EQ(kl.mini_plaetze, 10);
  EXPECT_GE(kl.mini_punkte, 4 * kl.mini_plaetze - 8);
  EXPECT_LE(kl.mini_punkte, 4 * kl.mini_plaetze);
  // The runs panel holds the club's series text for the next match's venue,
  // broken into lines that fit, and shows it.
  ASSERT_FALSE(kl.serien.empty());
  {
    std::string zusammen;
    for (const std::string& z : kl.serien) zusammen += (zusammen.empty() ? "" : " ") + z;
    EXPECT_EQ(zusammen, kl.serien_erwartet);
  }
  EXPECT_EQ(kl.serien_zu_breit, 0);
  EXPECT_GT(kl.serien_pixel, 30);
  // The player at the window's top stands in its middle after centring.
  EXPECT_EQ(kl.zentrier_ergebnis, 1);
  const int mehr = MAX_SPIELER_PRO_TEAM - kl.sichtbar;
  EXPECT_EQ(kl.zentrier_zeile, std::min(mehr, kl.sichtbar / 2));
  // With centring on, a figure clicked brings his row from outside the
  // window into it, in its middle or above it when the list's head is near.
  ASSERT_EQ(kl.schritt, 9) << ergebnis.log;
  ASSERT_GE(kl.figur_spieler, 0);
  EXPECT_GE(kl.figur_zeile, 0);
  EXPECT_LE(kl.figur_zeile, kl.sichtbar_danach / 2 + 1);
  // The picture on the move is tinted; after the drop it is plain again.
  EXPECT_GT(kl.getoent, 0);
  EXPECT_EQ(kl.danach, 0);
  EXPECT_EQ(ergebnis.bilder.size(), 5u);
}

}  // namespace

namespace {

// A field player of the next opponent dragged from the other team's list onto
// the pitch comes in on trial: in the eleven where he was let go, marked as
// a trial player (aufstellung_probespieler.png).
struct Probelauf {
  int schritt = 0, team = -1, andere = -1, gast = -1, blicke = 0, runden = 0;
  int32_t letzter_tag = -1;
  bool probe = false, im_team = false;
};
Probelauf pl;

bool probe_weiter() {
  switch (pl.schritt) {
    case 0:  // the turns until the club has a next opponent; then the team tab
      if (!am_zug() || Kalender_Get_Tag() == pl.letzter_tag) break;
      pl.team = Menue_Screen.manager;
      lauf.team = pl.team;
      if (Menue_Screen.gegner < 0 && ++pl.runden < 10) {
        Zeit_Set_Menue_Rueckkehr(RUECKKEHR_EIGENES_SPIEL);
        pl.letzter_tag = Kalender_Get_Tag();
        runde_beenden();
        break;
      }
      klicken(40, 460);
      pl.schritt = 1;
      break;
    case 1:  // the line-up taken back from the assistant
      if (!Spieler_Einsetzen_Offen()) break;
      if (Assis_Finde_Assistent(pl.team, ASSI_AUFSTELLUNG) >= 0) {
        skript::aufruf([] { Menue_Requester_Skript_Bedienen(true); });
        klicken(SPIELFELD_X + 100, SPIELFELD_Y - 12);
        klicken(150, 293);  // "Ja"
        skript::aufruf([] { Menue_Requester_Skript_Bedienen(false); });
      }
      pl.schritt = 2;
      break;
    case 2: {  // room in the eleven; an available field player of the other list dragged onto the pitch
      if (skript::offen() > 0) break;
      pl.andere = Spieler_Einsetzen_Andere();
      int32_t alle[MAX_SPIELER_PRO_TEAM];
      const int n = Teamspieler_Ins_Array(pl.team, alle, MAX_SPIELER_PRO_TEAM, 0);
      for (int i = 0; i < n; ++i)
        if ((flags(alle[i]) & 0x10) && Spieler_Art(alle[i]) != 0) {
          Spieler_Ersatzbank_Status(pl.team, alle[i]);
          break;
        }
      Spieler_Einsetzen_Neu_Aufbauen();
      const Menue_Icon* zeile = nullptr;
      for (int k = 0; k < EINSETZEN_ZEILEN && zeile == nullptr; ++k) {
        const Menue_Icon* r = Menue_Screen_Icon_Aus_Nummer(EINSETZEN_ICON_ZEILE_RECHTS + k);
        if (r == nullptr || !Menue_Screen_Icon_Ist_Vorhanden(r->nummer) || r->frei_3 != pl.andere) continue;
        if (r->frei_1 == 0xFFFF || Spieler_Art(r->frei_1) == 0 || !(r->flags & ICON_ZIEHBAR)) continue;
        zeile = r;
      }
      if (zeile == nullptr) return false;
      pl.gast = zeile->frei_1;
      testhilfe::menue_ziehen(zeile->x + 30, zeile->y + zeile->hoehe / 2, SPIELFELD_X + 100, SPIELFELD_Y + 150);
      pl.schritt = 3;
      break;
    }
    case 3:  // he stands on the pitch
      if (Teamspieler_Ist_Im_Team(pl.team, pl.gast) < 0 || !(flags(pl.gast) & 0x10)) {
        return ++pl.blicke < 20000;
      }
      pl.im_team = true;
      pl.probe = (flags(pl.gast) & TEAMSP_FLAG_PROBESPIELER) != 0;
      skript::maus_bewegen(520, 20);
      bild("aufstellung_probespieler.png");
      pl.schritt = 4;
      return false;
    default: break;
  }
  return true;
}

TEST(AufstellungProgramm, AnotherClubsPlayerDraggedOntoThePitchComesInOnTrial) {
  pl = Probelauf{};
  lauf = Lauf{};
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("aufstellung_probespieler",
                                                                                 &probe_weiter, 30000);
  Menue_Requester_Skript_Bedienen(false);

  ASSERT_EQ(ergebnis.ergebnis, 0) << ergebnis.log;
  ASSERT_GE(pl.schritt, 3) << ergebnis.log;
  ASSERT_GE(pl.gast, 0);
  EXPECT_TRUE(pl.im_team) << ergebnis.log;
  EXPECT_TRUE(pl.probe);
  EXPECT_NE(ergebnis.log.find("wurde vorübergehend ins Team genommen"_w), std::string::npos);
  EXPECT_EQ(ergebnis.bilder.size(), 1u);
}

}  // namespace
