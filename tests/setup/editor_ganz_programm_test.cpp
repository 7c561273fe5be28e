// The demo installation edited, saved and played, by clicks as a player goes:
// "Zum Editor" on the start screen; a new club added to the pool of home
// clubs without a league through the pool's menu and its dialog; a club of
// the second level dropped onto the top league and one of the top league
// onto the second, so that the league system stays in order; the editor left
// with players, clubs and leagues saved as new sets. Then "Neues Spiel", the
// three new sets chosen and loaded, the manager renamed (once to the name of
// another manager, which is refused), the game started and saved through the
// save dialog, and the load dialog opened on it.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "host/host.h"
#include "host/input.h"
#include "host/skript.h"
#include "menu/datei_dialog.h"
#include "menu/haken.h"
#include "menu/intro.h"
#include "menu/menue.h"
#include "menu/menue_kontextmenue.h"
#include "menu/menue_requester.h"
#include "records/manager.h"
#include "records/spieler.h"
#include "records/team.h"
#include "records/team_staerke.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "platform/registry.h"
#include "records/wettbewerb.h"
#include "setup/eingang.h"
#include "setup/eingang_editor.h"
#include "setup/eingang_konfig.h"
#include "setup/eingang_ligasystem.h"
#include "setup/eingang_vereine.h"
#include "setup/spielstand.h"
#include "setup/zeit.h"
#include "support/png.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;

using testhilfe::klicken;

constexpr const char* kManager = "Ute Wendland";
constexpr const char* kZweiter = "Karla Brems";

void icon_klicken(int nummer) {
  const Menue_Icon* i = Menue_Screen_Icon_Aus_Nummer(nummer);
  klicken(i->x + i->breite / 2, i->y + i->hoehe / 2);
}

// The icon of the league slot that shows `id`.
const Menue_Icon* liga_icon(int32_t id) {
  for (int s = 0; s < EDITOR_LIGA_SLOTS; ++s) {
    if (Eingang_Editor_Slot_Liga(s) != id) continue;
    const Menue_Icon* i = Menue_Screen_Icon_Aus_Nummer(EDITOR_ICON_LIGA + s);
    return i && Menue_Screen_Icon_Ist_Vorhanden(i->nummer) ? i : nullptr;
  }
  return nullptr;
}

// The crest of the row that shows a club other than `nicht`, with its club.
const Menue_Icon* wappen_ausser(int nicht, int* team) {
  for (int k = 0; k < VEREINE_MAX_WAPPEN; ++k) {
    Menue_Icon* w = Menue_Screen_Icon_Aus_Nummer(VEREINE_ICON_WAPPEN + k);
    if (w == nullptr || !Menue_Screen_Icon_Ist_Vorhanden(w->nummer)) return nullptr;
    const Menue_Kontextmenue* m = Eingang_Verein_Kontextmenue(w);
    if (m == nullptr || m->index_1[0] == nicht) continue;
    *team = m->index_1[0];
    return w;
  }
  return nullptr;
}

enum Schritt {
  NEUER_VEREIN,
  VEREIN_DA,
  ZWEITE_LIGA,
  HOCH,
  ERSTE_LIGA,
  RUNTER,
  VERLASSEN,
  NEUES_SPIEL,
  WILLKOMMEN,
  OPTIONEN,
  GEWAEHLT,
  MANAGER,
  NAME,
  ZWEITER,
  NAME_DOPPELT,
  ZWEITER_NAME,
  GELOESCHT,
  START,
  SPIEL,
  FERTIG
};

struct Weg {
  Schritt schritt = NEUER_VEREIN;
  int blicke = 0;
  bool neu_geklickt = false;
  int teams_vorher = -1, neuer_verein = -1, neue_spieler = -1;
  bool dialog = false;  // the new-club dialog came up
  int32_t erste = -1, zweite = -1;
  int hoch = -1, runter = -1;                               // the club that went up, and the one that went down
  int spnr = -1;                                            // a field player of the club that went up ...
  int32_t staerke_vorher[2] = {}, staerke_nachher[2] = {};  // ... two of his strengths before and after
  int32_t min_vorher = 0, max_vorher = 0, min_nachher = 0, max_nachher = 0;
  bool liga_ok = false;
  int gespeichert = 0;
  int set[3] = {-1, -1, -1}, gewaehlt[3] = {-1, -1, -1}, geladen[3] = {-1, -1, -1};
  bool doppelt = false;  // a requester came when the second manager typed the first one's name
  std::string name_unter_meldung;
  std::string zweiter_name, name_im_spiel;
  int managers_im_spiel = -1;
  int32_t liga_hoch = -1, liga_runter = -1;
  bool neuer_verein_im_spiel = false, hoch_in_erster = false, runter_in_zweiter = false;
  int gesichert = 0;
  std::string info;  // what the load dialog's hook says of the save
  std::map<std::string, std::vector<uint16_t>> bilder;
};
Weg weg;

// The page as the script finds it, kept under a picture name.
void bild(const std::string& name) {
  skript::warten(40);
  skript::aufruf([name] { weg.bilder[name] = skript::seite(); });
}

int eintrag_von(int art, int set) {
  for (int e = 0; e < Eingang_Konfigurationen_Anzahl(art); ++e)
    if (Eingang_Konfiguration_Set(art, e) == set) return e;
  return -1;
}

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

void name_tippen(const std::string& name) {
  icon_klicken(EINGANG_ICON_NAME);
  skript::warten(200);
  skript::text(name);
  skript::tippen(host::VK_RETURN);
  skript::warten(100);
}

void weiter();
void nochmal() { testhilfe::nochmal_schauen(&weiter); }

void weiter() {
  if (testhilfe::blicke_erschoepft(weg.blicke)) return;
  if (weg.schritt >= SPIEL) return;
  if (Menue_Screen_Icon_Ist_Vorhanden(EDITOR_ICON_NEU_PANEL)) {
    // The new-club dialog: its players' rocker as it stands, "Okay !".
    weg.dialog = true;
    bild("editor_neuer_verein_dialog.png");
    icon_klicken(EDITOR_ICON_NEU_OKAY);
    nochmal();
    return;
  }
  if (Menue_Screen_Icon_Ist_Vorhanden(REQUESTER_PANEL)) {
    if (weg.schritt == NAME_DOPPELT && !weg.doppelt) {
      // The refusal stands over the field, which is empty under it.
      weg.doppelt = true;
      weg.name_unter_meldung = Team_String(MANAGER_NAME, Eingang_Slot_Team(1), nullptr, WERT_LESEN);
      bild("eingang_name_doppelt.png");
    }
    // The welcome question "Nein, erst ändern !"; every other one yes, a notice its button.
    const Menue_Icon* ja = Menue_Screen_Icon_Aus_Nummer(REQUESTER_JA);
    const bool frage = ja && Menue_Screen_Icon_Ist_Vorhanden(REQUESTER_JA) && !(ja->status & STATUS_AUS);
    klicken(frage && weg.schritt != WILLKOMMEN ? 150 : 471, 293);
    if (weg.schritt == WILLKOMMEN) weg.schritt = OPTIONEN;
    weg.neu_geklickt = false;
    nochmal();
    return;
  }
  // The editor's save dialog: "Neu" once; writing takes a moment.
  if (!Menue_Screen_Icon_Ist_Vorhanden(EDITOR_ICON_NEU)) {
    weg.neu_geklickt = false;
  } else {
    if (!weg.neu_geklickt) {
      weg.neu_geklickt = true;
      ++weg.gespeichert;
      icon_klicken(EDITOR_ICON_NEU);
    }
    nochmal();
    return;
  }
  switch (weg.schritt) {
    case NEUER_VEREIN: {  // the pool of home clubs without a league: its menu, "Neuen Verein hinzufügen"
      if (!Menue_Screen_Icon_Ist_Vorhanden(EDITOR_ICON_BEENDEN)) break;
      weg.teams_vorher = Team_Anzahl();
      Menue_Icon* pool = Menue_Screen_Icon_Aus_Nummer(VEREINE_ICON_POOL);
      const int mx = pool->x + pool->breite / 2, my = pool->y + pool->hoehe / 2;
      testhilfe::rechts_klicken(mx, my);
      skript::warten(100);
      testhilfe::menue_eintrag_waehlen(*Eingang_Pool_Kontextmenue(pool), 0, mx, my);
      weg.schritt = VEREIN_DA;
      break;
    }
    case VEREIN_DA:  // the new club is shown with its players
      if (Team_Anzahl() != weg.teams_vorher + 1 || !Menue_Screen_Icon_Ist_Vorhanden(EDITOR_ICON_BEENDEN)) break;
      weg.neuer_verein = Eingang_Vereine_Team();
      weg.neue_spieler = Teamspieler_Ins_Array(weg.neuer_verein, nullptr, 0, 0);
      bild("editor_neuer_verein.png");
      weg.schritt = ZWEITE_LIGA;
      break;
    case ZWEITE_LIGA: {  // the home system's second level chosen
      const Eingang_Reihen r = Eingang_Ligasystem_Reihen(nullptr);
      if (r.ligen[0].empty() || r.ligen[1].empty()) break;
      weg.erste = r.ligen[0].front(), weg.zweite = r.ligen[1].front();
      const Menue_Icon* i = liga_icon(weg.zweite);
      if (i == nullptr) break;
      icon_klicken(i->nummer);
      weg.schritt = HOCH;
      break;
    }
    case HOCH: {  // one of its clubs dropped onto the top league
      const Menue_Icon* oben = liga_icon(weg.erste);
      int team = -1;
      const Menue_Icon* w = Eingang_Editor_Aktuelle_Liga() == weg.zweite ? wappen_ausser(-1, &team) : nullptr;
      if (oben == nullptr || w == nullptr) break;
      weg.hoch = team;
      int32_t liste[MAX_SPIELER_PRO_TEAM];
      const int n = Teamspieler_Ins_Array(team, liste, MAX_SPIELER_PRO_TEAM, 0);
      for (int k = 0; k < n && weg.spnr < 0; ++k)
        if (Spieler_Art(liste[k]) != 0) weg.spnr = liste[k];
      int32_t block[SP_ATTRIBUT_BLOCK] = {};
      Spieler_Attribut(weg.spnr, block, WERT_LESEN);
      weg.staerke_vorher[0] = block[0], weg.staerke_vorher[1] = block[4];
      Team_Staerke_Grenzen(team, &weg.min_vorher, &weg.max_vorher);
      testhilfe::menue_ziehen(w->x + w->breite / 2, w->y + w->hoehe / 2, oben->x + oben->breite / 2,
                              oben->y + oben->hoehe / 2);
      weg.schritt = ERSTE_LIGA;
      break;
    }
    case ERSTE_LIGA: {  // it plays on the top level now: the top league chosen
      if (Wettbewerb_Von_Team(weg.hoch, true) != weg.erste || !Menue_Screen_Icon_Ist_Vorhanden(EDITOR_ICON_BEENDEN))
        break;
      int32_t block[SP_ATTRIBUT_BLOCK] = {};
      Spieler_Attribut(weg.spnr, block, WERT_LESEN);
      weg.staerke_nachher[0] = block[0], weg.staerke_nachher[1] = block[4];
      Team_Staerke_Grenzen(weg.hoch, &weg.min_nachher, &weg.max_nachher);
      const Menue_Icon* i = liga_icon(weg.erste);
      if (i == nullptr) break;
      icon_klicken(i->nummer);
      weg.schritt = RUNTER;
      break;
    }
    case RUNTER: {  // another of its clubs dropped onto the second level
      const Menue_Icon* unten = liga_icon(weg.zweite);
      int team = -1;
      const Menue_Icon* w = Eingang_Editor_Aktuelle_Liga() == weg.erste ? wappen_ausser(weg.hoch, &team) : nullptr;
      if (unten == nullptr || w == nullptr) break;
      weg.runter = team;
      testhilfe::menue_ziehen(w->x + w->breite / 2, w->y + w->hoehe / 2, unten->x + unten->breite / 2,
                              unten->y + unten->hoehe / 2);
      weg.schritt = VERLASSEN;
      break;
    }
    case VERLASSEN:  // the league system in order again: the editor left
      if (Wettbewerb_Von_Team(weg.runter, true) != weg.zweite || !Menue_Screen_Icon_Ist_Vorhanden(EDITOR_ICON_BEENDEN))
        break;
      weg.liga_ok = Eingang_Absteiger_Aufsteiger_Check();
      bild("editor_vereine_getauscht.png");
      weg.schritt = NEUES_SPIEL;
      icon_klicken(EDITOR_ICON_BEENDEN);
      break;
    case NEUES_SPIEL:  // back on the start screen: a new game
      if (Menue_Screen_Icon_Ist_Vorhanden(EDITOR_ICON_BEENDEN) || testhilfe::start_anzahl(host::log_captured()) < 2)
        break;
      for (int art = 0; art < EDITOR_ARTEN; ++art) weg.set[art] = Eingang_Editor_Set(art);
      weg.schritt = WILLKOMMEN;
      testhilfe::startknopf_klicken(INTRO_NEUES_SPIEL);
      break;
    case WILLKOMMEN: break;
    case OPTIONEN:  // the three new sets chosen from their lists
      if (!Menue_Screen_Icon_Ist_Vorhanden(KONFIG_ICON_WEITER)) break;
      for (int art = 0; art < KONFIG_ARTEN; ++art) set_waehlen(art, weg.set[art]);
      weg.schritt = GEWAEHLT;
      break;
    case GEWAEHLT:  // ... and loaded by "Weiter"
      if (!Menue_Screen_Icon_Ist_Vorhanden(KONFIG_ICON_WEITER)) break;
      for (int art = 0; art < KONFIG_ARTEN; ++art)
        weg.gewaehlt[art] = Eingang_Konfiguration_Set(art, Eingang_Konfiguration_Gewaehlt(art));
      bild("editor_startoptionen_neue_saetze.png");
      weg.schritt = MANAGER;
      icon_klicken(KONFIG_ICON_WEITER);
      break;
    case MANAGER:  // the manager's screen: his name typed
      if (!Menue_Screen_Icon_Ist_Vorhanden(EINGANG_ICON_START)) break;
      for (int art = 0; art < KONFIG_ARTEN; ++art) weg.geladen[art] = Eingang_Konfiguration_Geladen(art);
      name_tippen(kManager);
      weg.schritt = NAME;
      break;
    case NAME:  // a second manager joins ...
      if (!Menue_Screen_Icon_Ist_Vorhanden(EINGANG_ICON_START) ||
          Team_String(MANAGER_NAME, Eingang_Slot_Team(0), nullptr, WERT_LESEN) != std::string(kManager))
        break;
      bild("editor_manager_umbenannt.png");
      weg.schritt = ZWEITER;
      icon_klicken(EINGANG_ICON_NAECHSTER);
      break;
    case ZWEITER:  // ... and types the first one's name
      if (!Menue_Screen_Icon_Ist_Vorhanden(EINGANG_ICON_START) || Eingang_Aktueller_Slot() != 1 ||
          Eingang_Slot_Team(1) < 0)
        break;
      name_tippen(kManager);
      weg.schritt = NAME_DOPPELT;
      break;
    case NAME_DOPPELT:  // refused with the message: the field asks again
      if (!weg.doppelt) break;
      skript::warten(100);
      skript::text(kZweiter);
      skript::tippen(host::VK_RETURN);
      skript::warten(100);
      weg.schritt = ZWEITER_NAME;
      break;
    case ZWEITER_NAME:  // his own name stands: he leaves again
      if (!Menue_Screen_Icon_Ist_Vorhanden(EINGANG_ICON_LOESCHEN) ||
          Team_String(MANAGER_NAME, Eingang_Slot_Team(1), nullptr, WERT_LESEN) != std::string(kZweiter))
        break;
      weg.zweiter_name = kZweiter;
      weg.schritt = GELOESCHT;
      icon_klicken(EINGANG_ICON_LOESCHEN);
      break;
    case GELOESCHT:  // one manager again: the game starts
      if (!Menue_Screen_Icon_Ist_Vorhanden(EINGANG_ICON_START) || Eingang_Slot_Team(1) >= 0) break;
      weg.schritt = START;
      icon_klicken(EINGANG_ICON_START);
      break;
    case START: break;
    default: return;
  }
  nochmal();
}

// In the game: a day, then saved through the save dialog under the name it
// proposes, then the load dialog opened on the save folder and left.
void spielen() {
  weg.schritt = SPIEL;
  Menue_Requester_Skript_Bedienen(false);
  Menue_Screen.optionen[7] = 0;
  weg.name_im_spiel = Team_String(MANAGER_NAME, Eingang_Slot_Team(0), nullptr, WERT_LESEN);
  weg.managers_im_spiel = Manager_Anzahl();
  weg.neuer_verein_im_spiel = weg.neuer_verein >= 0 && weg.neuer_verein < Team_Anzahl() &&
                              Teamspieler_Ins_Array(weg.neuer_verein, nullptr, 0, 0) == weg.neue_spieler;
  weg.liga_hoch = Wettbewerb_Von_Team(weg.hoch, true), weg.liga_runter = Wettbewerb_Von_Team(weg.runter, true);
  weg.hoch_in_erster = Wettbewerb_Von_Team(weg.hoch, true) == weg.erste;
  weg.runter_in_zweiter = Wettbewerb_Von_Team(weg.runter, true) == weg.zweite;
  Zeit_Hauptschleife_Tage(1);
  Disk_Spiel_Speichern_Dialog("spielstand");
  weg.gesichert = 1;
  const std::string datei = std::string(App_Pfade.spielstand) + "\\spielstand" + App_Pfade.extension;
  char pfad[SPIELSTAND_PFAD_LAENGE * 2];
  std::snprintf(pfad, sizeof pfad, "%s", datei.c_str());
  if (const char* info = Menue_Datei_Dialog_Info(pfad)) weg.info = info;
  Disk_Dialog_Laden(pfad, "Spiel laden", "*.wqs");
  weg.schritt = FERTIG;
}

TEST(EditorGanzProgramm, AnEditedDemoIsSavedStartedPlayedAndItsGameSavedThroughTheDialog) {
  testhilfe::eingabe_neu();
  weg = Weg{};
  Menue_Requester_Skript_Bedienen(true);
  testhilfe::startknopf_klicken(INTRO_EDITOR);
  skript::aufruf(&weiter);

  const testhilfe::Programmlauf lauf = testhilfe::programm_laufen_lassen("editor_ganz", "", &spielen,
                                                                         testhilfe::SKRIPT_VON_ANFANG);
  Menue_Requester_Skript_Bedienen(false);
  Menue_Requester_Unterdrueckt = 0;
  testhilfe::eingabe_neu();
  for (const auto& [name, seite] : weg.bilder)
    if (seite.size() == 640u * 480u) testhilfe::png_schreiben(name, seite.data(), 640, 480);
  EXPECT_EQ(weg.bilder.size(), 6u);

  ASSERT_EQ(weg.schritt, FERTIG) << "step " << weg.schritt << "\n"
                                 << lauf.log.substr(lauf.log.size() > 6000 ? lauf.log.size() - 6000 : 0);
  // The new club came through its dialog with the dialog's twenty players.
  EXPECT_TRUE(weg.dialog);
  EXPECT_EQ(weg.neue_spieler, 20);
  EXPECT_TRUE(weg.neuer_verein_im_spiel);
  // The club that went up keeps the shape of its squad: its player stands in
  // the top level's range, as far up it as he stood in the old one.
  ASSERT_GE(weg.spnr, 0);
  EXPECT_NE(weg.max_vorher, weg.max_nachher);
  for (int k = 0; k < 2; ++k) {
    const double vorher = double(weg.staerke_vorher[k] - weg.min_vorher) / (weg.max_vorher - weg.min_vorher);
    const double nachher = double(weg.staerke_nachher[k] - weg.min_nachher) / (weg.max_nachher - weg.min_nachher);
    if (vorher > 0 && vorher < 1) {
      EXPECT_NEAR(nachher, vorher, 0.02) << k;
    }
  }
  EXPECT_NE(weg.staerke_nachher[0] - weg.staerke_nachher[1], 0);
  EXPECT_TRUE(weg.liga_ok);
  // Players, clubs and leagues saved as new sets, chosen and loaded for the game.
  EXPECT_EQ(weg.gespeichert, 3);
  for (int art = 0; art < 3; ++art) {
    EXPECT_GT(weg.set[art], 0) << art;
    EXPECT_EQ(weg.gewaehlt[art], weg.set[art]) << art;
    EXPECT_EQ(weg.geladen[art], weg.set[art]) << art;
  }
  EXPECT_TRUE(weg.hoch_in_erster);
  EXPECT_TRUE(weg.runter_in_zweiter);
  // Another manager's name is refused with the message; the names typed stand.
  EXPECT_TRUE(weg.doppelt);
  EXPECT_NE(weg.name_unter_meldung, kManager);
  EXPECT_EQ(weg.zweiter_name, kZweiter);
  EXPECT_EQ(weg.name_im_spiel, kManager);
  EXPECT_EQ(weg.managers_im_spiel, 1);
  // Saved through the dialog; the load dialog opened on the saves, where the
  // save is listed with its club and the game's date.
  EXPECT_TRUE(std::filesystem::exists(lauf.app + "/spielstand/spielstand.wqs"));
  const std::size_t strich = weg.info.find('|');
  ASSERT_NE(strich, std::string::npos) << weg.info;
  EXPECT_NE(weg.info.substr(0, strich), "") << weg.info;
  EXPECT_NE(weg.info.find("1999"), std::string::npos) << weg.info;
  EXPECT_NE(lauf.log.find("(Spiel laden *.wqs)"), std::string::npos);
  EXPECT_NE(lauf.log.find("1 Dateien im Ordner"), std::string::npos);
}

}  // namespace
