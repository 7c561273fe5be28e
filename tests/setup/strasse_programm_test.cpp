// The road a new player takes, in the whole program, by clicks and typed keys
// only where a player has them: "Neues Spiel starten" on the start screen,
// the welcome question, the start options, a manager's name with umlauts
// typed, the game started; every tab of the frame opened; the squad, the
// transfer market's search and a contract offer to a free agent handed in;
// turns ended to his first match day, the match watched, a substitute sent on
// from the in-match team screen, the view left; the game saved under a typed
// name, the window closed with its quit question and save dialog. Then the
// program started again: "Spielstand laden" on the start screen, the save
// chosen in the load dialog, the game there as it was saved. Then once more:
// the editor from the start screen, a club renamed by typing, left again.
//
// Every step keeps a page for people to look at (strasse_NN_<what>.png in the
// build folder), and no page of the three runs may show an internal error text.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "economy/richter.h"
#include "graphics/font.h"
#include "graphics/haken.h"
#include "graphics/text.h"
#include "host/cp1252.h"
#include "host/host.h"
#include "host/input.h"
#include "host/skript.h"
#include "match/spielfeld.h"
#include "menu/datei_dialog.h"
#include "menu/hotspot.h"
#include "menu/intro.h"
#include "menu/menue.h"
#include "menu/menue_check.h"
#include "menu/menue_kontextmenue.h"
#include "menu/menue_requester.h"
#include "menu/menue_zeichnen.h"
#include "records/manager.h"
#include "records/spieler.h"
#include "records/team.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "platform/dialog.h"
#include "platform/read_config.h"
#include "platform/registry.h"
#include "screens/matchview/spielszene.h"
#include "screens/matchview/spielszene_panels.h"
#include "screens/matchview/teamscreen.h"
#include "screens/matchview/teamscreen_bank.h"
#include "screens/matchview/teamscreen_liste.h"
#include "screens/squad/spieler_einsetzen.h"
#include "screens/squad/spieler_kontext.h"
#include "screens/squad/spieler_screen.h"
#include "screens/squad/spieler_suche_screen.h"
#include "screens/squad/spieler_vertrag.h"
#include "records/kalender.h"
#include "setup/eingang.h"
#include "setup/eingang_editor.h"
#include "setup/eingang_konfig.h"
#include "setup/eingang_verein_edit.h"
#include "setup/eingang_vereine.h"
#include "setup/spielstand.h"
#include "setup/zeit.h"
#include "squad/spieler_suche.h"
#include "support/png.h"
#include "squad/assis.h"
#include "support/programm.h"
#include "support/teamscreen_weg.h"

namespace {

namespace skript = host::skript;
using testhilfe::halten;
using testhilfe::klicken;

// Typed as UTF-8, as the keyboard sends them; the game holds them in its own
// code page.
constexpr const char* kManager = "Jörg Weißhäupl";
constexpr const char* kSpielstand = "Jörgs erste Saison";
constexpr const char* kVerein = "SV Großbüttel";
std::string cp(const char* utf8) { return veltra::utf8_to_cp1252(utf8); }

// A run driven step by step: each look at the program calls the current step,
// which returns true when it has done its part and the next one is due.
struct Ablauf {
  std::vector<std::function<bool()>> schritte;
  // Steps that answer the questions themselves; at the others a question is
  // answered with its yes or only button, a cut-scene ended, and the team
  // screen of a match-day phase left with its back button.
  std::vector<std::size_t> selbst;
  std::size_t schritt = 0;
  int im_schritt = 0;  // looks at the current step
  int bildnummer = 0;
  std::vector<std::string> bilder_namen;
  std::vector<std::vector<uint16_t>> bilder;
};
Ablauf ablauf;

bool requester_offen() { return Menue_Screen_Icon_Ist_Vorhanden(REQUESTER_PANEL) != 0; }

void bild(const std::string& was);

void schauen() {
  // A road that stops somewhere ends the run instead of waiting for ever,
  // with a page of where it stopped.
  if (++ablauf.im_schritt > 300000 && ablauf.schritt < ablauf.schritte.size()) {
    bild("haengt_schritt_" + std::to_string(ablauf.schritt));
    ablauf.schritt = ablauf.schritte.size() + 1;
  }
  if (ablauf.schritt >= ablauf.schritte.size()) {
    testhilfe::ohne_fragen_schliessen();
    return;
  }
  const bool selbst = std::find(ablauf.selbst.begin(), ablauf.selbst.end(), ablauf.schritt) != ablauf.selbst.end();
  if (!selbst && testhilfe::szene_offen()) {
    testhilfe::szene_beenden();
  } else if (!selbst && testhilfe::phase_offen()) {
    halten(602 + 18, 438 + 20);  // the team screen's back button
  } else if (!selbst && requester_offen()) {
    const Menue_Icon* ja = Menue_Screen_Icon_Aus_Nummer(REQUESTER_JA);
    klicken(ja && !(ja->status & STATUS_AUS) ? 150 : 471, 293);
  } else if (ablauf.schritte[ablauf.schritt]()) {
    ++ablauf.schritt;
    ablauf.im_schritt = 0;
  }
  skript::warten(5);
  skript::aufruf(&schauen);
}

// The page as the script finds it, kept under the road's next number.
void bild(const std::string& was) {
  char name[96];
  std::snprintf(name, sizeof name, "strasse_%02d_%s.png", ++ablauf.bildnummer, was.c_str());
  skript::warten(60);
  skript::aufruf([n = std::string(name)] {
    ablauf.bilder_namen.push_back(n);
    ablauf.bilder.push_back(skript::seite());
  });
}

void bilder_schreiben() {
  for (std::size_t i = 0; i < ablauf.bilder.size(); ++i)
    if (ablauf.bilder[i].size() == 640u * 480u)
      testhilfe::png_schreiben(ablauf.bilder_namen[i], ablauf.bilder[i].data(), 640, 480);
}

void icon_klicken(int nummer) {
  const Menue_Icon* i = Menue_Screen_Icon_Aus_Nummer(nummer);
  if (i) klicken(i->x + i->breite / 2, i->y + i->hoehe / 2);
}

void an_stelle(int nummer, int dx, int dy) {
  const Menue_Icon* i = Menue_Screen_Icon_Aus_Nummer(nummer);
  if (i) klicken(i->x + (dx < 0 ? i->breite + dx : dx), i->y + (dy < 0 ? i->hoehe + dy : dy));
}

// A key held over a few looks.
void taste(int code) {
  skript::taste(code, true);
  for (int i = 0; i < 5; ++i) skript::warten(10);
  skript::taste(code, false);
}

// The managers' menus are up and waiting for a move.
bool an_den_menues() {
  return !requester_offen() && !Menue_Datei_Dialog_Offen() && !testhilfe::szene_offen() && testhilfe::am_zug();
}

void requester_ja() { klicken(150, 293); }
void requester_nein() { klicken(471, 293); }

// What the road saw, step by step.
struct Strasse {
  std::string name_im_spiel;
  int team = -1;
  std::vector<int> tabs_offen;  // the frame's tabs whose screen came up
  bool kader = false, suche = false, karte = false;
  int spnr = -1;  // the free agent offered a contract
  bool angebot = false;
  testhilfe::Spielweg weg;
  bool teamscreen = false;
  int32_t rein = -1, raus = -1;
  bool auftrag = false, eingewechselt = false;
  int32_t spieltag = -1;
  bool gespeichert = false;
  std::string letzter_name;
  int32_t tag_gespeichert = -1;
  // The second run.
  bool dialog_vom_start = false, geladen = false;
  std::string name_geladen;
  int32_t tag_geladen = -1;
  int team_geladen = -1;
  // The third run.
  int verein = -1;
  std::string vereinsname;
  bool editor_verlassen = false;
};
Strasse strasse;

// Icons of the game's screens (the frame's own are 701..768) on the screen.
int screen_icons() {
  int n = 0;
  for (int i = 801; i < MENUE_ICONS; ++i) n += Menue_Screen.auf_schirm[i] != 0;
  return n;
}

// ---- the first run: a new game, played up to its first match, saved, quit --

void neues_spiel_schritte() {
  auto& s = ablauf.schritte;
  // 0: the welcome question, "Nein, erst ändern !".
  s.push_back([] {
    if (!requester_offen()) return false;
    bild("willkommen");
    requester_nein();
    return true;
  });
  // The start options as they stand: "Weiter".
  s.push_back([] {
    if (!Menue_Screen_Icon_Ist_Vorhanden(KONFIG_ICON_WEITER) || requester_offen()) return false;
    bild("startoptionen");
    icon_klicken(KONFIG_ICON_WEITER);
    return true;
  });
  // The manager's page: his name typed with its umlauts.
  s.push_back([] {
    if (!Menue_Screen_Icon_Ist_Vorhanden(EINGANG_ICON_START) || requester_offen()) return false;
    bild("manager_vorher");
    icon_klicken(EINGANG_ICON_NAME);
    skript::warten(200);
    skript::text(kManager);
    skript::tippen(host::VK_RETURN);
    skript::warten(100);
    return true;
  });
  s.push_back([] {
    if (!Menue_Screen_Icon_Ist_Vorhanden(EINGANG_ICON_START) || requester_offen()) return false;
    const char* n = Team_String(MANAGER_NAME, Eingang_Slot_Team(0), nullptr, WERT_LESEN);
    if (n == nullptr || cp(kManager) != n) return false;
    bild("manager_name");
    icon_klicken(EINGANG_ICON_START);
    return true;
  });
  // The first turn: the frame as it opens.
  s.push_back([] {
    if (!an_den_menues()) return false;
    strasse.team = Menue_Screen.manager;
    strasse.name_im_spiel = Team_String(MANAGER_NAME, strasse.team, nullptr, WERT_LESEN);
    // The penalty taker's question of a shown match is switched off, as the
    // other program runs do (option 8).
    Menue_Screen.optionen[7] = 0;
    skript::maus_bewegen(320, 10);
    bild("erster_zug");
    return true;
  });
  // Every tab of the frame, one after the other.
  for (int tab = MENUE_ICON_SYSTEMTAB_ERSTER; tab <= MENUE_ICON_SYSTEMTAB_LETZTER; ++tab) {
    s.push_back([tab] {
      if (!an_den_menues() || skript::offen() > 0) return false;
      icon_klicken(tab);
      skript::warten(100);
      skript::maus_bewegen(320, 10);
      skript::warten(60);
      skript::aufruf([tab] {
        if (screen_icons() > 0) strasse.tabs_offen.push_back(tab);
      });
      bild("tab_" + std::to_string(tab - MENUE_ICON_SYSTEMTAB_ERSTER + 1));
      return true;
    });
  }
  // The statistics screen covers the frame's foot: its "Fertig" first. Then
  // the squad: the team button at the frame's foot.
  s.push_back([] {
    if (!an_den_menues() || skript::offen() > 0) return false;
    klicken(572, 462);
    return true;
  });
  s.push_back([] {
    if (!an_den_menues() || skript::offen() > 0) return false;
    skript::maus_bewegen(320, 10);
    bild("statistik_fertig");
    klicken(40, 460);
    return true;
  });
  s.push_back([] {
    if (!Spieler_Einsetzen_Offen()) return false;
    strasse.kader = true;
    skript::maus_bewegen(320, 10);
    bild("kader");
    klicken(603 + 17, 274 + 17);  // the squad strip's "Transfermarkt"
    return true;
  });
  // The search page: the first search position on, over the whole pitch, any
  // age and strength. An assistant who does the transfers holds the search
  // positions: the list shows whom he looks for.
  s.push_back([] {
    if (!Spieler_Suche_Screen_Offen()) return false;
    strasse.suche = true;
    bild("suche_vorher");
    const auto* p = static_cast<const Team_Suchprofile*>(
        Team_Zeiger(TEAM_SUCHPROFILE, strasse.team, nullptr, WERT_LESEN));
    if (p != nullptr && p->aktiv[0] == 0 && Assis_Finde_Assistent(strasse.team, ASSI_TRANSFERS) < 0)
      icon_klicken(SUCHE_ICON_AKTIV);
    return true;
  });
  s.push_back([] {
    const auto* p = static_cast<const Team_Suchprofile*>(
        Team_Zeiger(TEAM_SUCHPROFILE, strasse.team, nullptr, WERT_LESEN));
    if (p == nullptr || skript::offen() > 0) return false;
    if (Assis_Finde_Assistent(strasse.team, ASSI_TRANSFERS) >= 0) return true;
    if (p->aktiv[0] == 0) return false;
    if (p->torwart[0]) icon_klicken(SUCHE_ICON_TOR);
    an_stelle(SUCHE_ICON_FELD, 1, 1);
    an_stelle(SUCHE_ICON_FELD, -2, -2);
    an_stelle(SUCHE_ICON_ALTER, 11, 0);
    an_stelle(SUCHE_ICON_ALTER, 11, -1);
    an_stelle(SUCHE_ICON_STAERKE, 11, 0);
    an_stelle(SUCHE_ICON_STAERKE, 11, -1);
    return true;
  });
  // A row of the market: its menu, "Spieler-Informationen".
  s.push_back([] {
    const std::vector<Suche_Zeile>& z = Spieler_Suche_Angezeigt();
    if (skript::offen() > 0 || z.empty()) return false;
    skript::maus_bewegen(320, 10);
    bild("suche_liste");
    Menue_Icon* zeile = Menue_Screen_Icon_Aus_Nummer(SUCHE_ICON_ZEILE);
    if (zeile == nullptr || zeile->kontext == nullptr) return false;
    strasse.spnr = z[static_cast<std::size_t>(Spieler_Suche_Erste_Zeile())].spnr;
    Menue_Kontextmenue* m = zeile->kontext(zeile);
    if (m == nullptr) return false;
    const Menue_Kontextmenue kopie = *m;
    const int x = zeile->x + 30, y = zeile->y + zeile->hoehe / 2;
    testhilfe::rechts_klicken(x, y);
    testhilfe::menue_eintrag_waehlen(kopie, KONTEXT_INFORMATIONEN, x, y);
    return true;
  });
  // His card; the contract tab.
  s.push_back([] {
    if (!Spieler_Screen_Offen() || Spieler_Screen_Spieler() != strasse.spnr || skript::offen() > 0) return false;
    strasse.karte = true;
    skript::maus_bewegen(620, 20);
    bild("spielerkarte");
    klicken(525, 129 + 23 * 3 + 10);
    return true;
  });
  // A quarter more salary than he asks, handed in.
  s.push_back([] {
    if (Spieler_Screen_Seite_Lesen() != SPIELER_SEITE_VERTRAG ||
        !Menue_Screen_Icon_Ist_Vorhanden(VERTRAG_ICON_ABGEBEN) || skript::offen() > 0)
      return false;
    const Vertrag_Entwurf& e = Spieler_Vertrag_Entwurf();
    for (int32_t d = e.werte[WIPPE_GEHALT] / 4 + 1; d > 0; d -= 10) testhilfe::tippen(15 + 70, 369 + 19);
    skript::maus_bewegen(620, 20);
    bild("vertrag");
    klicken(432, 428);
    return true;
  });
  s.push_back([] {
    if (skript::offen() > 0) return false;
    strasse.angebot = Richter_Angebot_Suchen(strasse.spnr, Team_Transfermarkt(), strasse.team, -1);
    skript::maus_bewegen(320, 10);
    bild("nach_angebot");
    return true;
  });
  // Turns ended, the menus back on the club's match days, until his match
  // runs in the view: the team button of the view's menu column.
  s.push_back([] {
    if (Spieler_Screen_Offen()) {
      if (skript::offen() == 0) klicken(573, 462);  // the card's cross
      return false;
    }
    // The menus back on the club's match days: set here, as the first
    // "Weiter" would otherwise stop to ask for it (a known question).
    Zeit_Set_Menue_Rueckkehr(RUECKKEHR_EIGENES_SPIEL);
    if (!testhilfe::zum_teamscreen(strasse.weg)) return false;
    strasse.spieltag = Kalender_Get_Tag();
    return true;
  });
  // The team screen: pause, the line-up page, a field player of his bench
  // dragged onto a field player of the list.
  s.push_back([] {
    Aufstellung_Screen_Zustand& a = Aufstellung_Screen;
    if (Spielszene.Ansicht_Zustand != ANSICHT_TEAM_LAEUFT || a.spiel == nullptr) return false;
    strasse.teamscreen = true;
    halten(556 + 10, 411 + 9);
    const Hotspot_Element* e = Aufstellung_Element(AE_SEITE_0 + SEITE_AUFSTELLUNG);
    halten(e->x + e->breite / 2, e->y + e->hoehe / 2);
    return true;
  });
  s.push_back([] {
    Aufstellung_Screen_Zustand& a = Aufstellung_Screen;
    if (skript::offen() > 0 || !Spielfeld_Modul.werte.Pause) return false;
    bild("teamscreen");
    // A field player of the bench (it lists its keepers first) onto the
    // last field player of the list, whatever the squad.
    int bank = -1;
    for (int k = 0; k < AUFSTELLUNG_BANK_ZEILEN && bank < 0; ++k) {
      const int n = (a.seite == 0 ? AE_BANK_HEIM : AE_BANK_GAST) + k;
      if (a.art[n] == ART_BANK && Aufstellung_Spieler_Gruppe(a.spiel, a.wort2[n]) != 0) bank = n;
    }
    int zeile = -1;
    for (int k = AUFSTELLUNG_LISTE_ZEILEN - 1; k >= 0 && zeile < 0; --k)
      if (a.art[AE_LISTE_ZEILE + k] == ART_LISTE &&
          Aufstellung_Spieler_Gruppe(a.spiel, a.wort2[AE_LISTE_ZEILE + k]) != 0)
        zeile = k;
    if (bank < 0 || zeile < 0) return false;
    strasse.rein = a.wort2[bank];
    strasse.raus = a.wort2[AE_LISTE_ZEILE + zeile];
    const Hotspot_Element* b = Aufstellung_Element(bank);
    const Hotspot_Element* l = Aufstellung_Element(AE_LISTE_ZEILE + zeile);
    testhilfe::ziehen(b->x + b->breite / 2, b->y + b->hoehe / 2, l->x + l->breite / 2, l->y + l->hoehe / 2);
    return true;
  });
  // The order stands (the screen takes the drop some frames after the
  // script let go): the match runs on, back to the view.
  s.push_back([] {
    Aufstellung_Screen_Zustand& a = Aufstellung_Screen;
    if (skript::offen() > 0 || a.spiel == nullptr) return false;
    for (int k = 0; k < 7; ++k)
      strasse.auftrag = strasse.auftrag || (a.spiel->wechsel_rein[a.seite][k] == strasse.rein &&
                                            a.spiel->wechsel_raus[a.seite][k] == strasse.raus);
    if (!strasse.auftrag) return false;
    bild("teamscreen_wechsel");
    halten(556 + 10, 411 + 9);
    halten(602 + 18, 438 + 20);
    return true;
  });
  // The substitute comes on at the next stop of play.
  s.push_back([] {
    Spielfeld* sp = testhilfe::gezeigtes_spiel();
    if (Spielszene.Ansicht_Zustand != ANSICHT_SZENE || sp == nullptr) return false;
    if (!(sp->spieler[strasse.rein].status & SPIELER_AUF_DEM_FELD)) return false;
    strasse.eingewechselt = true;
    bild("spiel_wechsel");
    return true;
  });
  // The rest of the match in fast motion, then the view left.
  s.push_back([] {
    if (skript::offen() > 0) return false;
    halten(MENUE_SPALTE_X + 14, Menue_Knopf_Y[6] + 14);
    skript::warten(400);
    bild("zeitraffer");
    halten(MENUE_SPALTE_X + 14, Menue_Knopf_Y[11] + 14);
    return true;
  });
  // Back at the menus after the day: the league's tab.
  s.push_back([] {
    if (!an_den_menues() || Kalender_Get_Tag() == strasse.spieltag) return false;
    skript::maus_bewegen(320, 10);
    bild("nach_dem_spiel");
    return true;
  });
  // Saved under a typed name ("Speichern unter neuem Namen", key i).
  s.push_back([] {
    if (!an_den_menues() || skript::offen() > 0) return false;
    taste('I');
    return true;
  });
  s.push_back([] {
    if (!Menue_Datei_Dialog_Offen()) return false;
    klicken(DATEI_DIALOG_NAME_X + 20, DATEI_DIALOG_NAME_Y + 10);
    skript::text(kSpielstand);
    skript::warten(40);
    bild("speichern_dialog");
    skript::tippen(host::VK_RETURN);
    return true;
  });
  s.push_back([] {
    if (!requester_offen()) return false;
    bild("gespeichert");
    requester_ja();
    return true;
  });
  // Quitting: the window closed, the question, the save dialog cancelled.
  s.push_back([] {
    if (!an_den_menues() || skript::offen() > 0) return false;
    strasse.gespeichert = true;
    strasse.tag_gespeichert = Kalender_Get_Tag();
    char puffer[SPIELSTAND_PFAD_LAENGE];
    if (Disk_Lade_Letzten_Spielstand_Namen(puffer)) strasse.letzter_name = puffer;
    skript::schliessen();
    return true;
  });
  s.push_back([] {
    if (!requester_offen()) return false;
    bild("beenden_frage");
    requester_ja();
    return true;
  });
  s.push_back([] {
    if (requester_offen()) {
      requester_ja();
      return false;
    }
    if (!Menue_Datei_Dialog_Offen()) return false;
    bild("beenden_speichern");
    klicken(DATEI_DIALOG_ABBRUCH_X + 20, DATEI_DIALOG_KNOPF_Y + 10);
    return true;
  });
  ablauf.selbst = {0, s.size() - 4, s.size() - 2, s.size() - 1};
}

// ---- the second run: loaded from the start screen ---------------------------

// The texts drawn while the load dialog is up, passed on to the run's own watcher.
std::vector<std::string> dialog_texte;
void (*lauf_beobachter)(const char*) = nullptr;
void dialog_text(const char* t) {
  if (Menue_Datei_Dialog_Offen()) dialog_texte.emplace_back(t);
  if (lauf_beobachter) lauf_beobachter(t);
}

void laden_schritte() {
  auto& s = ablauf.schritte;
  s.push_back([] {
    if (!Menue_Datei_Dialog_Offen()) return false;
    strasse.dialog_vom_start = true;
    if (Text_Beobachter != &dialog_text) {
      // A row is drawn again when the mouse moves onto it.
      lauf_beobachter = Text_Beobachter;
      Text_Beobachter = &dialog_text;
    }
    skript::maus_bewegen(DATEI_DIALOG_X + 60, DATEI_DIALOG_ZEILE_Y + 8);
    bild("laden_dialog");
    klicken(DATEI_DIALOG_X + 60, DATEI_DIALOG_ZEILE_Y + DATEI_DIALOG_ZEILE_HOEHE / 2);
    klicken(DATEI_DIALOG_OK_X + DATEI_DIALOG_KNOPF_BREITE / 2, DATEI_DIALOG_KNOPF_Y + DATEI_DIALOG_KNOPF_HOEHE / 2);
    return true;
  });
  s.push_back([] {
    if (!an_den_menues() || skript::offen() > 0) return false;
    if (Text_Beobachter == &dialog_text) Text_Beobachter = lauf_beobachter;
    strasse.geladen = true;
    strasse.team_geladen = Menue_Screen.manager;
    strasse.name_geladen = Team_String(MANAGER_NAME, Menue_Screen.manager, nullptr, WERT_LESEN);
    strasse.tag_geladen = Kalender_Get_Tag();
    skript::maus_bewegen(320, 10);
    bild("geladen");
    icon_klicken(MENUE_ICON_SYSTEMTAB_ERSTER + 1);
    skript::maus_bewegen(320, 10);
    bild("geladen_tab_2");
    return true;
  });
  s.push_back([] {
    if (!an_den_menues() || skript::offen() > 0) return false;
    skript::schliessen();
    return true;
  });
  s.push_back([] {
    if (requester_offen()) {
      requester_ja();
      return false;
    }
    if (!Menue_Datei_Dialog_Offen()) return false;
    klicken(DATEI_DIALOG_ABBRUCH_X + 20, DATEI_DIALOG_KNOPF_Y + 10);
    return true;
  });
  ablauf.selbst = {s.size() - 1};
}

// ---- the third run: the editor, a club renamed by typing ---------------------

void verein_klicken(int knopf) {
  const Panel_Rechteck r = Verein_Edit_Platz(knopf);
  klicken(VEREIN_EDIT_X + r.x + r.breite / 2, VEREIN_EDIT_Y + r.y + r.hoehe / 2);
}

bool neu_geklickt = false;

// What the editor run drew: every text, and the texts and field widths of
// what has to fit.
struct Editor_Blick {
  std::vector<std::string> texte;
  std::vector<int> breiten;  // each text's width in the menu font, taken while the fonts are there
  std::vector<std::pair<std::string, std::string>> wappen_namen;  // the crest row's clubs, whole and short
  std::vector<std::string> infos;                                 // the sets' descriptions, whole
  int beschreibung_breite = 0;                                    // the save dialog's name field
  int fremde_punkte = -1;                                         // the emptied name field's pixels not its ground
} editor_blick;
void (*editor_beobachter)(const char*) = nullptr;
std::string ohne_farbe(std::string t);
void editor_text(const char* t) {
  editor_blick.texte.emplace_back(t);
  Font* font = Font_Get(MENUE_FONT);
  editor_blick.breiten.push_back(font ? Text_Breite(font, ohne_farbe(t).c_str()) : -1);
  if (editor_beobachter) editor_beobachter(t);
}

// A drawn text without its leading colour codes ("^c" and five digits).
std::string ohne_farbe(std::string t) {
  while (t.rfind("^c", 0) == 0 && t.size() >= 7) t.erase(0, 7);
  return t;
}

void editor_schritte() {
  auto& s = ablauf.schritte;
  s.push_back([] {
    if (!Menue_Screen_Icon_Ist_Vorhanden(EDITOR_ICON_BEENDEN) || !Menue_Screen_Icon_Ist_Vorhanden(VEREINE_ICON_WAPPEN))
      return false;
    skript::maus_bewegen(320, 10);
    bild("editor");
    // The crests' clubs first: the club menu is one for all crests.
    for (int k = 0; k < VEREINE_MAX_WAPPEN && Menue_Screen_Icon_Ist_Vorhanden(VEREINE_ICON_WAPPEN + k); ++k)
      if (const Menue_Kontextmenue* w = Eingang_Verein_Kontextmenue(
              Menue_Screen_Icon_Aus_Nummer(VEREINE_ICON_WAPPEN + k)))
        editor_blick.wappen_namen.push_back({Team_Name(w->index_1[0]), Team_Kurzname(w->index_1[0])});
    Menue_Icon* wappen = Menue_Screen_Icon_Aus_Nummer(VEREINE_ICON_WAPPEN);
    const Menue_Kontextmenue* m = Eingang_Verein_Kontextmenue(wappen);
    if (m == nullptr) return false;
    strasse.verein = m->index_1[0];
    const int mx = wappen->x + wappen->breite / 2, my = wappen->y + wappen->hoehe / 2;
    testhilfe::rechts_klicken(mx, my);
    testhilfe::menue_eintrag_waehlen(*Eingang_Verein_Kontextmenue(wappen), 0, mx, my);
    skript::warten(200);
    verein_klicken(VEDIT_NAME);
    skript::warten(200);
    for (int k = 0; k < Verein_Edit_Text_Laenge(VEDIT_NAME) + 2; ++k) skript::tippen(host::VK_BACK);
    // The emptied field shows its ground only: right of the cursor no pixel
    // of the old name stands any more (the pointer moved off the field).
    skript::maus_bewegen(VEREIN_EDIT_X + 4, VEREIN_EDIT_Y + VEREIN_EDIT_HOEHE - 4);
    skript::warten(60);
    skript::aufruf([] {
      const std::vector<uint16_t> seite = skript::seite();
      if (seite.size() != 640u * 480u) return;
      const Panel_Rechteck r = Verein_Edit_Platz(VEDIT_NAME);
      const int x0 = VEREIN_EDIT_X + r.x, y0 = VEREIN_EDIT_Y + r.y;
      const uint16_t grund = seite[static_cast<std::size_t>((y0 + r.hoehe / 2) * 640 + x0 + r.breite - 3)];
      int fremd = 0;
      for (int y = y0 + 2; y < y0 + r.hoehe - 2; ++y)
        for (int x = x0 + 8; x < x0 + r.breite - 2; ++x)
          if (seite[static_cast<std::size_t>(y * 640 + x)] != grund) ++fremd;
      editor_blick.fremde_punkte = fremd;
    });
    bild("editor_verein_leer");
    skript::text(kVerein);
    skript::warten(60);
    bild("editor_verein_name");
    skript::tippen(host::VK_RETURN);
    skript::warten(60);
    verein_klicken(VEDIT_FERTIG);
    return true;
  });
  s.push_back([] {
    if (!Menue_Screen_Icon_Ist_Vorhanden(EDITOR_ICON_BEENDEN) || skript::offen() > 0) return false;
    strasse.vereinsname = Verein_Edit_Text(strasse.verein, VEDIT_NAME);
    skript::maus_bewegen(320, 10);
    bild("editor_umbenannt");
    klicken(548, 466);
    return true;
  });
  // Leaving saves the changed clubs as a new set ("Neu", once per dialog).
  s.push_back([] {
    if (Menue_Screen_Icon_Ist_Vorhanden(EDITOR_ICON_NEU)) {
      if (!neu_geklickt) {
        if (const Menue_Icon* feld = Menue_Screen_Icon_Aus_Nummer(EDITOR_ICON_BESCHREIBUNG))
          editor_blick.beschreibung_breite = feld->breite - 8;
        for (int art = 0; art < EDITOR_ARTEN; ++art)
          if (const char* info = Read_Config_Infotext(art == EDITOR_LIGEN ? CONFIG_WETTBEWERB : art,
                                                      Eingang_Editor_Set(art)))
            editor_blick.infos.emplace_back(info);
        bild("editor_speichern");
        neu_geklickt = true;
        icon_klicken(EDITOR_ICON_NEU);
      }
      return false;
    }
    neu_geklickt = false;
    if (Menue_Screen_Icon_Ist_Vorhanden(EDITOR_ICON_BEENDEN) || testhilfe::start_anzahl(host::log_captured()) < 2)
      return false;
    strasse.editor_verlassen = true;
    bild("editor_verlassen");
    testhilfe::ohne_fragen_schliessen();
    return true;
  });
}

void vorbereiten() {
  testhilfe::eingabe_neu();
  ablauf.schritte.clear();
  ablauf.selbst.clear();
  ablauf.schritt = 0;
  ablauf.im_schritt = 0;
  neu_geklickt = false;
}

std::string ende(const std::string& log) { return log.substr(log.size() > 5000 ? log.size() - 5000 : 0); }

TEST(StrasseProgramm, ANewPlayersRoadFromTheStartScreenToTheEditor) {
  ablauf = Ablauf{};
  strasse = Strasse{};
  dialog_texte.clear();
  Menue_Requester_Skript_Bedienen(true);
  Datei_Dialog_Skript_Bedienen(true);

  // The first run: the start screen, "Neues Spiel starten".
  vorbereiten();
  neues_spiel_schritte();
  skript::warten(300);
  bild("startbildschirm");
  testhilfe::startknopf_klicken(INTRO_NEUES_SPIEL);
  skript::aufruf(&schauen);
  const testhilfe::Programmlauf erster = testhilfe::programm_laufen_lassen("strasse", "", nullptr,
                                                                           testhilfe::SKRIPT_VON_ANFANG);
  const std::size_t erster_schritt = ablauf.schritt, erste_schritte = ablauf.schritte.size();

  // The second: the start screen's "Spielstand laden".
  vorbereiten();
  laden_schritte();
  skript::warten(300);
  bild("neustart");
  testhilfe::startknopf_klicken(INTRO_LADEN);
  skript::aufruf(&schauen);
  const testhilfe::Programmlauf zweiter = testhilfe::programm_nochmal_laufen_lassen(erster, "strasse_laden", nullptr,
                                                                                    testhilfe::SKRIPT_VON_ANFANG);
  const std::size_t zweiter_schritt = ablauf.schritt, zweite_schritte = ablauf.schritte.size();

  // The third: the editor.
  vorbereiten();
  editor_blick = Editor_Blick{};
  editor_schritte();
  skript::warten(300);
  // From here on every text the editor draws is watched.
  skript::aufruf([] {
    editor_beobachter = Text_Beobachter;
    Text_Beobachter = &editor_text;
  });
  testhilfe::startknopf_klicken(INTRO_EDITOR);
  skript::aufruf(&schauen);
  const testhilfe::Programmlauf dritter = testhilfe::programm_nochmal_laufen_lassen(erster, "strasse_editor", nullptr,
                                                                                    testhilfe::SKRIPT_VON_ANFANG);

  Menue_Requester_Skript_Bedienen(false);
  Datei_Dialog_Skript_Bedienen(false);
  Menue_Requester_Unterdrueckt = 0;
  testhilfe::eingabe_neu();
  bilder_schreiben();

  ASSERT_EQ(erster_schritt, erste_schritte) << ende(erster.log);
  EXPECT_EQ(erster.ergebnis, 0);
  EXPECT_EQ(strasse.name_im_spiel, cp(kManager));
  EXPECT_EQ(strasse.tabs_offen.size(),
            static_cast<std::size_t>(MENUE_ICON_SYSTEMTAB_LETZTER - MENUE_ICON_SYSTEMTAB_ERSTER + 1));
  EXPECT_TRUE(strasse.kader);
  EXPECT_TRUE(strasse.suche);
  EXPECT_TRUE(strasse.karte);
  EXPECT_TRUE(strasse.angebot);
  EXPECT_TRUE(strasse.teamscreen);
  EXPECT_TRUE(strasse.auftrag);
  EXPECT_TRUE(strasse.eingewechselt);
  EXPECT_NE(strasse.letzter_name.find(cp(kSpielstand) + ".wqs"), std::string::npos) << strasse.letzter_name;

  ASSERT_EQ(zweiter_schritt, zweite_schritte) << ende(zweiter.log);
  EXPECT_EQ(zweiter.ergebnis, 0);
  EXPECT_TRUE(strasse.dialog_vom_start);
  EXPECT_TRUE(strasse.geladen);
  EXPECT_EQ(strasse.name_geladen, cp(kManager));
  EXPECT_EQ(strasse.team_geladen, strasse.team);
  EXPECT_EQ(strasse.tag_geladen, strasse.tag_gespeichert);
  // The dialog's "Spieltag" column shows each save's day whole ("25.September
  // 1999"), its year included.
  int tage = 0;
  for (std::string t : dialog_texte) {
    // Without the colour code in front ("^c" and five digits).
    if (t.rfind("^c", 0) == 0) t.erase(0, 7);
    std::size_t i = 0;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i;
    if (i == 0 || i >= t.size() || t[i] != '.' || i + 1 >= t.size() ||
        !std::isalpha(static_cast<unsigned char>(t[i + 1])))
      continue;
    ++tage;
    const std::size_t leer = t.find(' ', i);
    EXPECT_TRUE(leer != std::string::npos && t.size() - leer - 1 == 4) << t;
  }
  EXPECT_GE(tage, 2);

  EXPECT_EQ(dritter.ergebnis, 0);
  EXPECT_EQ(strasse.vereinsname, cp(kVerein));
  EXPECT_TRUE(strasse.editor_verlassen) << ende(dritter.log);
  // The editor keeps a game's frame free of a match: no "Kein Gegner." of a
  // club nobody runs here.
  for (const std::string& t : editor_blick.texte) {
    EXPECT_EQ(t.find("Kein Gegner"), std::string::npos) << t;
    EXPECT_EQ(t.find("spielfrei"), std::string::npos) << t;
  }
  // A crest's name stands whole, or the short name where the whole one does
  // not fit, or one of them ends in "..." behind a letter or more; never cut
  // off mid-word ("SV Gro"), never the dots alone.
  ASSERT_FALSE(editor_blick.wappen_namen.empty());
  int namen = 0;
  for (const auto& [ganz, kurz] : editor_blick.wappen_namen)
    for (const std::string& roh : editor_blick.texte) {
      const std::string t = ohne_farbe(roh);
      EXPECT_NE(t, "...");
      for (const std::string& name : {ganz, kurz}) {
        if (name.size() < 3) continue;
        const bool mit_punkten = t.size() > 3 && t.compare(t.size() - 3, 3, "...") == 0 &&
                                 name.rfind(t.substr(0, t.size() - 3), 0) == 0;
        if (t == name || mit_punkten) ++namen;
        EXPECT_FALSE(t.size() >= 3 && t.size() < name.size() && name.rfind(t, 0) == 0 &&
                     !(t == kurz && ganz.rfind(kurz, 0) == 0))
            << "\"" << t << "\" for \"" << name << "\"";
      }
    }
  EXPECT_GE(namen, static_cast<int>(editor_blick.wappen_namen.size()));
  // Typing a club's name starts on an empty field.
  EXPECT_EQ(editor_blick.fremde_punkte, 0);
  // The save question's name stays inside its field.
  ASSERT_GT(editor_blick.beschreibung_breite, 0);
  int beschreibungen = 0;
  for (const std::string& info : editor_blick.infos)
    for (std::size_t k = 0; k < editor_blick.texte.size(); ++k) {
      const std::string t = ohne_farbe(editor_blick.texte[k]);
      if (info.size() < 12 || t.rfind(info.substr(0, 12), 0) != 0) continue;
      ++beschreibungen;
      EXPECT_GE(editor_blick.breiten[k], 0);
      EXPECT_LE(editor_blick.breiten[k], editor_blick.beschreibung_breite) << t;
    }
  EXPECT_GT(beschreibungen, 0);

  // No page of the road showed an internal error text.
  for (const testhilfe::Programmlauf* l : {&erster, &zweiter, &dritter})
    EXPECT_TRUE(l->fehlertexte.empty()) << l->fehlertexte.front();
}

}  // namespace
