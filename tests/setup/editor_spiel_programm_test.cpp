// A configuration edited in the editor and played, as a player takes the
// road: "Editor" on the start screen, a player dragged onto another club's
// crest, the editor left with the changed players and clubs saved as new
// sets; then "Neues Spiel", the new sets chosen on the start options and
// loaded by "Weiter", the game started, and its days played until the moved
// player's new club has played a league match day. On the way the manager
// takes another head from the list of heads.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "host/host.h"
#include "host/skript.h"
#include "menu/intro.h"
#include "menu/menue.h"
#include "menu/menue_kontextmenue.h"
#include "menu/menue_requester.h"
#include "model/manager.h"
#include "model/team.h"
#include "model/teamspieler.h"
#include "model/wert_zugriff.h"
#include "season/spiele.h"
#include "season/wettbewerb.h"
#include "season/zeit.h"
#include "setup/eingang.h"
#include "setup/eingang_editor.h"
#include "setup/eingang_konfig.h"
#include "setup/eingang_vereine.h"
#include "support/png.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;

void klicken(int x, int y) {
  skript::maus_bewegen(x, y);
  skript::warten(20);
  skript::warten(20);
  skript::maustaste(1, true);
  skript::maustaste(1, false);
  skript::warten(20);
}

void icon_klicken(int nummer) {
  const Menue_Icon* i = Menue_Screen_Icon_Aus_Nummer(nummer);
  klicken(i->x + i->breite / 2, i->y + i->hoehe / 2);
}

int starts(const std::string& log) {
  int n = 0;
  for (std::size_t p = log.find("Intro_Setup 1"); p != std::string::npos; p = log.find("Intro_Setup 1", p + 1)) ++n;
  return n;
}

enum Schritt {
  ZIEHEN,
  VERSCHOBEN,
  VERLASSEN,
  WILLKOMMEN,
  OPTIONEN,
  MANAGER,
  KOEPFE,
  KOPF_GEWAEHLT,
  START,
  SPIEL,
  FERTIG
};

struct Weg {
  Schritt schritt = ZIEHEN;
  int blicke = 0;
  int spnr = -1, von = -1, ziel = -1;
  int gespeichert = 0;                   // save dialogs answered with a new set
  int set_spieler = -1, set_teams = -1;  // the sets the editor wrote
  int geladen_spieler = -1, geladen_teams = -1;
  int kopf_gewaehlt = -1, kopf = -1;  // the head clicked in the list, and the manager's head after it
  bool koepfe_zu = false;             // the list closed with the click
  std::map<std::string, std::vector<uint16_t>> bilder;
  bool im_ziel = false;  // the player plays for the new club in the new game
  int32_t liga = -1;
  int32_t spieltag_vorher = -1, spieltag_nachher = -1;
};
Weg weg;

int eintrag_von(int art, int set) {
  for (int e = 0; e < Eingang_Konfigurationen_Anzahl(art); ++e)
    if (Eingang_Konfiguration_Set(art, e) == set) return e;
  return -1;
}

void weiter();
void nochmal() {
  skript::warten(5);
  skript::aufruf(&weiter);
}

void weiter() {
  // A road that stops somewhere ends the run instead of waiting for ever.
  if (++weg.blicke > 20000) {
    skript::aufruf([] { Menue_Requester_Unterdrueckt = 1; });
    skript::schliessen();
    return;
  }
  // The game loop has begun: it plays on its own from here.
  if (weg.schritt == SPIEL) return;
  if (Menue_Screen_Icon_Ist_Vorhanden(REQUESTER_PANEL)) {
    // The welcome question "Nein, erst ändern !"; every other one yes, a notice its button.
    const Menue_Icon* ja = Menue_Screen_Icon_Aus_Nummer(REQUESTER_JA);
    const bool frage = ja && Menue_Screen_Icon_Ist_Vorhanden(REQUESTER_JA) && !(ja->status & STATUS_AUS);
    klicken(frage && weg.schritt != WILLKOMMEN ? 150 : 471, 293);
    if (weg.schritt == WILLKOMMEN) weg.schritt = OPTIONEN;
    nochmal();
    return;
  }
  // The save dialog: a new set.
  if (Menue_Screen_Icon_Ist_Vorhanden(EDITOR_ICON_NEU)) {
    ++weg.gespeichert;
    icon_klicken(EDITOR_ICON_NEU);
    nochmal();
    return;
  }
  switch (weg.schritt) {
    case ZIEHEN: {  // the first player of the club shown dragged onto another club's crest
      if (!Menue_Screen_Icon_Ist_Vorhanden(EDITOR_ICON_BEENDEN) ||
          !Menue_Screen_Icon_Ist_Vorhanden(VEREINE_ICON_SPIELER))
        break;
      Menue_Icon* spieler = Menue_Screen_Icon_Aus_Nummer(VEREINE_ICON_SPIELER);
      const Menue_Kontextmenue* m = Eingang_Spieler_Kontextmenue(spieler);
      if (m == nullptr) break;
      weg.spnr = m->index_1[0];
      weg.von = Eingang_Vereine_Team();
      for (int k = 0; k < VEREINE_MAX_WAPPEN && weg.ziel < 0; ++k) {
        Menue_Icon* wappen = Menue_Screen_Icon_Aus_Nummer(VEREINE_ICON_WAPPEN + k);
        if (wappen == nullptr || !Menue_Screen_Icon_Ist_Vorhanden(wappen->nummer)) break;
        const Menue_Kontextmenue* v = Eingang_Verein_Kontextmenue(wappen);
        if (v == nullptr || v->index_1[0] == weg.von) continue;
        weg.ziel = v->index_1[0];
        testhilfe::menue_ziehen(spieler->x + spieler->breite / 2, spieler->y + 10, wappen->x + wappen->breite / 2,
                                wappen->y + wappen->hoehe / 2);
      }
      weg.schritt = VERSCHOBEN;
      break;
    }
    case VERSCHOBEN:  // he is there: the editor is left
      if (weg.ziel < 0 || Teamspieler_Ist_Im_Team(weg.ziel, weg.spnr) < 0) break;
      weg.schritt = VERLASSEN;
      klicken(548, 466);
      break;
    case VERLASSEN:  // back on the start screen: a new game
      if (Menue_Screen_Icon_Ist_Vorhanden(EDITOR_ICON_BEENDEN) || starts(host::log_captured()) < 2) break;
      weg.set_spieler = Eingang_Editor_Set(EDITOR_SPIELER);
      weg.set_teams = Eingang_Editor_Set(EDITOR_TEAMS);
      weg.schritt = WILLKOMMEN;
      testhilfe::startknopf_klicken(INTRO_NEUES_SPIEL);
      break;
    case WILLKOMMEN: break;  // the set-up's welcome question is still to come
    case OPTIONEN:           // the start options: the new sets chosen, "Weiter" loads them
      if (!Menue_Screen_Icon_Ist_Vorhanden(KONFIG_ICON_WEITER)) break;
      Eingang_Konfiguration_Waehlen(KONFIG_SPIELER, eintrag_von(KONFIG_SPIELER, weg.set_spieler));
      Eingang_Konfiguration_Waehlen(KONFIG_TEAMS, eintrag_von(KONFIG_TEAMS, weg.set_teams));
      weg.schritt = MANAGER;
      icon_klicken(KONFIG_ICON_WEITER);
      break;
    case MANAGER:  // the manager's screen: a click on his head opens the list of heads
      if (!Menue_Screen_Icon_Ist_Vorhanden(EINGANG_ICON_START)) break;
      weg.geladen_spieler = Eingang_Konfiguration_Geladen(KONFIG_SPIELER);
      weg.geladen_teams = Eingang_Konfiguration_Geladen(KONFIG_TEAMS);
      weg.schritt = KOEPFE;
      icon_klicken(EINGANG_ICON_KOPF);
      break;
    case KOEPFE: {  // the list: the second head shown taken
      if (!Menue_Screen_Icon_Ist_Vorhanden(EINGANG_ICON_KOEPFE_ZU)) break;
      weg.kopf_gewaehlt = Eingang_Managerkoepfe_Erster() + 1;
      const Menue_Icon* k = Menue_Screen_Icon_Aus_Nummer(EINGANG_ICON_KOEPFE + 1);
      skript::maus_bewegen(k->x + k->breite / 2, k->y + k->hoehe / 2);
      skript::warten(100);
      skript::aufruf([] { weg.bilder["manager_koepfe.png"] = skript::seite(); });
      klicken(k->x + k->breite / 2, k->y + k->hoehe / 2);
      weg.schritt = KOPF_GEWAEHLT;
      break;
    }
    case KOPF_GEWAEHLT:  // the list closed: the game starts
      if (Menue_Screen_Icon_Ist_Vorhanden(EINGANG_ICON_KOEPFE_ZU) ||
          !Menue_Screen_Icon_Ist_Vorhanden(EINGANG_ICON_START))
        break;
      weg.koepfe_zu = true;
      weg.kopf = Team_Wert(MANAGER_KOPF, Eingang_Slot_Team(0), 0, WERT_LESEN);
      weg.schritt = START;
      icon_klicken(EINGANG_ICON_START);
      break;
    case START: break;  // its question answered, the game loop takes over
    default: return;
  }
  nochmal();
}

// The game loop: day by day until the moved player's club has played a league match day.
void spielen() {
  weg.schritt = SPIEL;
  // A watched match would wait for the manager's penalty takers.
  Menue_Screen.optionen[7] = 0;
  weg.im_ziel = Teamspieler_Ist_Im_Team(weg.ziel, weg.spnr) >= 0;
  weg.liga = Wettbewerb_Von_Team(weg.ziel, true);
  const Wettbewerb_Daten* w = Wettbewerb_Zeiger(weg.liga);
  if (w == nullptr) return;
  weg.spieltag_vorher = w->Aktueller_Spieltag;
  for (int tag = 0; tag < 200 && w->Aktueller_Spieltag == weg.spieltag_vorher; ++tag)
    if (Zeit_Hauptschleife_Tage(1) != 1) return;
  weg.spieltag_nachher = w->Aktueller_Spieltag;
  weg.schritt = FERTIG;
}

TEST(EditorSpielProgramm, AnEditedSetSavedIsLoadedByTheSetUpAndPlayed) {
  testhilfe::eingabe_neu();
  weg = Weg{};
  Menue_Requester_Skript_Bedienen(true);
  testhilfe::startknopf_klicken(INTRO_EDITOR);
  skript::aufruf(&weiter);

  const testhilfe::Programmlauf lauf = testhilfe::programm_laufen_lassen("editor_spiel", "", &spielen,
                                                                         testhilfe::SKRIPT_VON_ANFANG);
  Menue_Requester_Skript_Bedienen(false);
  Menue_Requester_Unterdrueckt = 0;
  testhilfe::eingabe_neu();

  for (const auto& [name, seite] : weg.bilder)
    if (seite.size() == 640u * 480u) testhilfe::png_schreiben(name, seite.data(), 640, 480);
  EXPECT_EQ(weg.bilder.size(), 1u);

  ASSERT_EQ(weg.schritt, FERTIG) << lauf.log;
  // The head clicked in the list is the manager's, and the list went with the click.
  EXPECT_TRUE(weg.koepfe_zu);
  EXPECT_GE(weg.kopf_gewaehlt, 1);
  EXPECT_EQ(weg.kopf, weg.kopf_gewaehlt);
  ASSERT_GE(weg.spnr, 0);
  ASSERT_GE(weg.ziel, 0);
  // Leaving saved the players and the clubs, each as a new set, and the set-up loaded those.
  EXPECT_EQ(weg.gespeichert, 2);
  EXPECT_GT(weg.set_spieler, 0);
  EXPECT_GT(weg.set_teams, 0);
  EXPECT_EQ(weg.geladen_spieler, weg.set_spieler);
  EXPECT_EQ(weg.geladen_teams, weg.set_teams);
  // The player plays for the club he was dragged to, and its league played a match day.
  EXPECT_TRUE(weg.im_ziel);
  EXPECT_GT(weg.spieltag_nachher, weg.spieltag_vorher);
  EXPECT_NE(lauf.log.find("Die Konfigurationsdatei wurde erfolgreich gespeichert."), std::string::npos);
  EXPECT_EQ(lauf.log.find("Spieltag_Run: sp==NULL!"), std::string::npos);
}

}  // namespace
