// A configuration edited in the editor and played, as a player takes the
// road by clicks: "Editor" on the start screen, a club renamed in the club
// editor and a player dragged onto another club's crest, the editor left with
// the changed players and clubs saved as new sets; then "Neues Spiel", the
// new sets chosen from the start options' lists and loaded by "Weiter", the
// manager's head chosen from the list of heads, the game started, and its
// days played until the renamed club's league has played a match day.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "host/host.h"
#include "host/input.h"
#include "host/skript.h"
#include "menu/intro.h"
#include "menu/menue.h"
#include "menu/menue_kontextmenue.h"
#include "menu/menue_requester.h"
#include "records/manager.h"
#include "records/team.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "records/wettbewerb.h"
#include "setup/zeit.h"
#include "setup/eingang.h"
#include "setup/eingang_editor.h"
#include "setup/eingang_konfig.h"
#include "setup/eingang_verein_edit.h"
#include "setup/eingang_vereine.h"
#include "support/png.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;

constexpr const char* kNeuerName = "Adlerhorst Veltra";

using testhilfe::klicken;

void icon_klicken(int nummer) {
  const Menue_Icon* i = Menue_Screen_Icon_Aus_Nummer(nummer);
  klicken(i->x + i->breite / 2, i->y + i->hoehe / 2);
}

void verein_klicken(int knopf) {
  const Panel_Rechteck r = Verein_Edit_Platz(knopf);
  klicken(VEREIN_EDIT_X + r.x + r.breite / 2, VEREIN_EDIT_Y + r.y + r.hoehe / 2);
}

enum Schritt {
  UMBENENNEN,
  ZIEHEN,
  VERSCHOBEN,
  VERLASSEN,
  WILLKOMMEN,
  OPTIONEN,
  GEWAEHLT,
  MANAGER,
  KOEPFE,
  KOPF_GEWAEHLT,
  START,
  SPIEL,
  FERTIG
};

struct Weg {
  Schritt schritt = UMBENENNEN;
  int blicke = 0;
  int umbenannt = -1;  // the club renamed
  std::string name_vorher;
  int spnr = -1, von = -1, ziel = -1;
  int gespeichert = 0;                   // save dialogs answered with a new set
  bool neu_geklickt = false;             // ... this one's "Neu" clicked
  int set_spieler = -1, set_teams = -1;  // the sets the editor wrote
  int gewaehlt_spieler = -1, gewaehlt_teams = -1;
  int geladen_spieler = -1, geladen_teams = -1;
  int kopf_gewaehlt = -1, kopf = -1;  // the head clicked in the list, and the manager's head after it
  bool koepfe_zu = false;             // the list closed with the click
  std::map<std::string, std::vector<uint16_t>> bilder;
  std::string name_im_spiel;  // the renamed club's name in the new game
  bool im_ziel = false;       // the player plays for the new club in the new game
  int32_t liga = -1;
  int32_t spieltag_vorher = -1, spieltag_nachher = -1;
};
Weg weg;

int eintrag_von(int art, int set) {
  for (int e = 0; e < Eingang_Konfigurationen_Anzahl(art); ++e)
    if (Eingang_Konfiguration_Set(art, e) == set) return e;
  return -1;
}

// A click on a kind's list of the start options and on the entry of `set`
// in the list it opens.
char listen_texte[KONFIG_MAX_SAETZE][80];
void set_waehlen(int art, int set) {
  const Menue_Icon* i = Menue_Screen_Icon_Aus_Nummer(KONFIG_ICON_SPIELER + art);
  Menue_Kontextmenue liste{};
  liste.titel = i->info;
  for (int e = 0; e < Eingang_Konfigurationen_Anzahl(art) && e < KONFIG_MAX_SAETZE; ++e) {
    std::snprintf(listen_texte[e], sizeof listen_texte[e], "%d: %s", Eingang_Konfiguration_Set(art, e) + 1,
                  Eingang_Konfiguration_Info(art, e));
    liste.text[e] = listen_texte[e];
  }
  const int mx = i->x + i->breite / 2, my = i->y + i->hoehe / 2;
  klicken(mx, my);
  skript::warten(200);
  testhilfe::menue_eintrag_waehlen(liste, eintrag_von(art, set), mx, my);
}

void weiter();
void nochmal() { testhilfe::nochmal_schauen(&weiter); }

void weiter() {
  // A road that stops somewhere ends the run instead of waiting for ever.
  if (testhilfe::blicke_erschoepft(weg.blicke)) return;
  // The game loop has begun: it plays on its own from here.
  if (weg.schritt == SPIEL) return;
  if (Menue_Screen_Icon_Ist_Vorhanden(REQUESTER_PANEL)) {
    // The welcome question "Nein, erst ändern !"; every other one yes, a notice its button.
    const Menue_Icon* ja = Menue_Screen_Icon_Aus_Nummer(REQUESTER_JA);
    const bool frage = ja && Menue_Screen_Icon_Ist_Vorhanden(REQUESTER_JA) && !(ja->status & STATUS_AUS);
    klicken(frage && weg.schritt != WILLKOMMEN ? 150 : 471, 293);
    if (weg.schritt == WILLKOMMEN) weg.schritt = OPTIONEN;
    weg.neu_geklickt = false;
    nochmal();
    return;
  }
  // The save dialog: "Neu" clicked once. Writing the set shows a progress
  // bar that takes the input while the dialog is still up; a player clicks
  // once and waits.
  if (!Menue_Screen_Icon_Ist_Vorhanden(EDITOR_ICON_NEU)) {
    weg.neu_geklickt = false;
  } else if (!weg.neu_geklickt) {
    weg.neu_geklickt = true;
    ++weg.gespeichert;
    icon_klicken(EDITOR_ICON_NEU);
    nochmal();
    return;
  } else {
    nochmal();
    return;
  }
  switch (weg.schritt) {
    case UMBENENNEN: {  // the first crest's menu: "Daten ändern", a new name typed, "Fertig"
      if (!Menue_Screen_Icon_Ist_Vorhanden(EDITOR_ICON_BEENDEN) ||
          !Menue_Screen_Icon_Ist_Vorhanden(VEREINE_ICON_WAPPEN))
        break;
      Menue_Icon* wappen = Menue_Screen_Icon_Aus_Nummer(VEREINE_ICON_WAPPEN);
      const Menue_Kontextmenue* m = Eingang_Verein_Kontextmenue(wappen);
      if (m == nullptr) break;
      weg.umbenannt = m->index_1[0];
      weg.name_vorher = Verein_Edit_Text(weg.umbenannt, VEDIT_NAME);
      const int mx = wappen->x + wappen->breite / 2, my = wappen->y + wappen->hoehe / 2;
      testhilfe::rechts_klicken(mx, my);
      testhilfe::menue_eintrag_waehlen(*Eingang_Verein_Kontextmenue(wappen), 0, mx, my);
      skript::warten(200);
      verein_klicken(VEDIT_NAME);
      skript::warten(200);
      for (int k = 0; k < Verein_Edit_Text_Laenge(VEDIT_NAME) + 2; ++k) skript::tippen(host::VK_BACK);
      skript::text(kNeuerName);
      skript::tippen(host::VK_RETURN);
      skript::warten(60);
      verein_klicken(VEDIT_FERTIG);
      weg.schritt = ZIEHEN;
      break;
    }
    case ZIEHEN: {  // back in the editor: the first player of the club shown dragged onto another club's crest
      if (Verein_Edit_Text(weg.umbenannt, VEDIT_NAME) != kNeuerName ||
          !Menue_Screen_Icon_Ist_Vorhanden(EDITOR_ICON_BEENDEN) ||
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
      if (Menue_Screen_Icon_Ist_Vorhanden(EDITOR_ICON_BEENDEN) || testhilfe::start_anzahl(host::log_captured()) < 2)
        break;
      weg.set_spieler = Eingang_Editor_Set(EDITOR_SPIELER);
      weg.set_teams = Eingang_Editor_Set(EDITOR_TEAMS);
      weg.schritt = WILLKOMMEN;
      testhilfe::startknopf_klicken(INTRO_NEUES_SPIEL);
      break;
    case WILLKOMMEN: break;  // the set-up's welcome question is still to come
    case OPTIONEN:           // the start options: the new sets chosen from their lists
      if (!Menue_Screen_Icon_Ist_Vorhanden(KONFIG_ICON_WEITER)) break;
      set_waehlen(KONFIG_SPIELER, weg.set_spieler);
      set_waehlen(KONFIG_TEAMS, weg.set_teams);
      weg.schritt = GEWAEHLT;
      break;
    case GEWAEHLT:  // ... "Weiter" loads them
      if (!Menue_Screen_Icon_Ist_Vorhanden(KONFIG_ICON_WEITER)) break;
      weg.gewaehlt_spieler = Eingang_Konfiguration_Set(KONFIG_SPIELER, Eingang_Konfiguration_Gewaehlt(KONFIG_SPIELER));
      weg.gewaehlt_teams = Eingang_Konfiguration_Set(KONFIG_TEAMS, Eingang_Konfiguration_Gewaehlt(KONFIG_TEAMS));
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
      skript::aufruf([] { weg.bilder["editor_koepfe.png"] = skript::seite(); });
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

// The game loop: day by day until the renamed club's league has played a match day.
void spielen() {
  weg.schritt = SPIEL;
  // The days' questions (an auction, an offer) are answered as they come.
  Menue_Requester_Skript_Bedienen(false);
  // A watched match would wait for the manager's penalty takers.
  Menue_Screen.optionen[7] = 0;
  weg.name_im_spiel = Team_String(TEAM_NAME_FELD, weg.umbenannt, nullptr, WERT_LESEN);
  weg.im_ziel = Teamspieler_Ist_Im_Team(weg.ziel, weg.spnr) >= 0;
  weg.liga = Wettbewerb_Von_Team(weg.umbenannt, true);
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

  ASSERT_EQ(weg.schritt, FERTIG) << "step " << weg.schritt << "\n" << lauf.log;
  // The head clicked in the list is the manager's, and the list went with the click.
  EXPECT_TRUE(weg.koepfe_zu);
  EXPECT_GE(weg.kopf_gewaehlt, 1);
  EXPECT_EQ(weg.kopf, weg.kopf_gewaehlt);
  ASSERT_GE(weg.umbenannt, 0);
  ASSERT_GE(weg.spnr, 0);
  ASSERT_GE(weg.ziel, 0);
  // Leaving saved the players and the clubs, each as a new set in the first
  // free slot (the delivered set is the first); the lists chose those and the
  // set-up loaded them.
  EXPECT_EQ(weg.gespeichert, 2);
  EXPECT_GT(weg.set_spieler, 0);
  EXPECT_GT(weg.set_teams, 0);
  EXPECT_EQ(weg.gewaehlt_spieler, weg.set_spieler);
  EXPECT_EQ(weg.gewaehlt_teams, weg.set_teams);
  EXPECT_EQ(weg.geladen_spieler, weg.set_spieler);
  EXPECT_EQ(weg.geladen_teams, weg.set_teams);
  // The club plays under its new name, the player for the club he was dragged
  // to, and the league played a match day.
  EXPECT_NE(weg.name_vorher, kNeuerName);
  EXPECT_EQ(weg.name_im_spiel, kNeuerName);
  EXPECT_TRUE(weg.im_ziel);
  EXPECT_GT(weg.spieltag_nachher, weg.spieltag_vorher);
  for (const char* art : {"spieler", "team"}) {
    const int set = std::string(art) == "spieler" ? weg.set_spieler : weg.set_teams;
    EXPECT_TRUE(std::filesystem::exists(lauf.app + "/config_files/" + std::to_string(set + 1) + "_" + art + ".cfg"))
        << art;
  }
  // The list of heads has icon numbers no other screen takes: a number
  // shared with another screen's icon finds, refreshes and draws that one.
  for (int n = EINGANG_ICON_KOEPFE_PANEL; n <= EINGANG_ICON_KOEPFE_ZU; ++n)
    EXPECT_EQ(lauf.log.find("Icon Nr. " + std::to_string(n) + " doppelt"), std::string::npos) << n;
  EXPECT_EQ(lauf.log.find("Spieltag_Run: sp==NULL!"), std::string::npos);
}

}  // namespace
