// The editor's two country choosers as a player reaches them: "Editor" on the
// start screen, a foreign league's menu by the right button and "Liga-Land
// ändern", the country list by regions with a country taken from its region's
// flags; then a player's card, "Daten ändern", the nation field of the player
// editor and the same list. What the editor stored is read back: the league's
// country, its clubs' and (the question answered yes) their players' nation,
// and the player's nation. The pictures go into the build folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/font.h"
#include "graphics/text.h"
#include "host/host.h"
#include "host/skript.h"
#include "menu/intro.h"
#include "menu/liste_laender.h"
#include "menu/menue.h"
#include "menu/menue_kontextmenue.h"
#include "menu/menue_requester.h"
#include "records/spieler.h"
#include "records/team.h"
#include "records/team_staerke.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "platform/maus.h"
#include "records/wettbewerb.h"
#include "setup/eingang_editor.h"
#include "setup/eingang_ligasystem.h"
#include "setup/eingang_vereine.h"
#include "setup/spieler_edit.h"
#include "support/png.h"
#include "support/programm.h"
#include "support/umgebung.h"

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

// A popup list as it stands on the screen: its place, size and the rows'
// baselines, worked out as the list does it (kept inside the screen).
struct Tafel {
  int x = 0, y = 0, w = 0, h = 0;
  std::vector<int> zeile;
};

Tafel tafel(const std::vector<std::string>& texte, const char* titel, bool bilder, bool unter, int x, int y) {
  Font* f = Font_Get(0);
  Tafel t;
  int breit = titel ? Text_Breite(f, titel) : 0;
  int z = titel ? 36 : 16;
  t.h = titel ? 32 : 13;
  for (const std::string& s : texte) {
    breit = std::max(breit, static_cast<int>(Text_Breite(f, s.c_str())));
    t.zeile.push_back(z);
    z += 13, t.h += 13;
  }
  t.w = breit + (bilder ? 18 : 0) + (unter ? 30 : 45);
  t.x = std::max(x, 0), t.y = std::max(y, 0);
  if (t.x + t.w > 640) t.x = 640 - t.w;
  if (t.y + t.h > 480) t.y = 480 - t.h;
  return t;
}

struct Land {
  int region = -1, zeile = -1;
  int32_t team = -1;
  std::vector<std::string> region_texte;  // the region's submenu
};

// The first country of the list, by regions, that is none of `ausser`.
Land land_suchen(const std::vector<int32_t>& ausser) {
  Land l;
  for (int r = 0; r < LAENDER_REGIONEN && l.team < 0; ++r) {
    Menue_Kontextmenue* m = Liste_Laender_Region(nullptr, r);
    if (m == nullptr) continue;
    std::vector<std::string> texte;
    for (int i = 0; i < KONTEXT_EINTRAEGE && m->text[i]; ++i) {
      texte.emplace_back(m->text[i]);
      if (l.team < 0 && std::find(ausser.begin(), ausser.end(), m->index_2[i]) == ausser.end())
        l.region = r, l.zeile = i, l.team = m->index_2[i];
    }
    // The flags are the list's; this look made its own.
    for (int i = 0; i < KONTEXT_EINTRAEGE; ++i)
      if (m->bild[i]) m->bild[i] = Bitmap_Befreien(m->bild[i]);
    if (l.team >= 0) l.region_texte = texte;
  }
  return l;
}

struct Weg {
  std::map<std::string, std::vector<uint16_t>> bilder;
  int schritt = 0;
  int blicke = 0;
  std::vector<std::string> fragen;  // questions and notices, in order
  bool land_frage = false;          // the question about the players' nation came
  int geklickt = 0;                 // countries clicked in the list
  // The league's country.
  int32_t liga = -1, land_vorher = -1;
  Land land;
  int32_t land_nachher = -1;
  std::string land_eintrag;  // its menu's country entry afterwards
  std::string land_name;     // the chosen country's name
  std::vector<int> vereine;  // the league's clubs
  int vereine_im_land = 0;   // ... that took the new country as their nation
  int spieler = 0, spieler_im_land = 0;
  // The player's nation.
  int spnr = -1;
  int32_t nation_vorher = -1, nation_nachher = -1;
  Land nation;
  bool editor_zu = false;
  bool zurueck = false;
};
Weg weg;

// Called once the country list stands at the pointer: the region opened by a
// press on its row, a look at its flags, the country clicked.
void land_klicken(const Land& l, const std::string& bildname) {
  Menue_Kontextmenue haupt;
  Liste_Laender_Fuellen(&haupt);
  std::vector<std::string> regionen;
  for (int i = 0; i < KONTEXT_EINTRAEGE && haupt.text[i]; ++i) regionen.emplace_back(haupt.text[i]);
  const Tafel t = tafel(regionen, haupt.titel, false, false, Win95_Maus_X() - 20, Win95_Maus_Y() - 20);
  // The list comes up when the screen under the pointer has taken the click:
  // until its black frame stands there, look again a little later.
  const std::vector<uint16_t> s = skript::seite();
  const auto ecke = [&](int x, int y) {
    return s.size() == 640u * 480u && s[static_cast<std::size_t>(y * 640 + x)] == 0;
  };
  if (!(ecke(t.x, t.y) && ecke(t.x + t.w - 1, t.y + t.h - 1) && ecke(t.x + t.w - 1, t.y))) {
    static int versuche = 0;
    if (++versuche > 500) return;
    skript::warten(20);
    skript::aufruf([l, bildname] { land_klicken(l, bildname); });
    return;
  }
  const int ry = t.y + t.zeile[static_cast<std::size_t>(l.region)] - 4;
  skript::maus_bewegen(t.x + t.w / 2, ry);
  skript::warten(40);
  skript::maustaste(1, true);
  skript::maustaste(1, false);
  skript::warten(60);
  // The submenu opens beside its row, on the left when there is no room on the right.
  Tafel u = tafel(l.region_texte, nullptr, true, true, t.x + t.w,
                  t.y + t.zeile[static_cast<std::size_t>(l.region)] - 16);
  if (t.x + t.w + u.w > 640) u = tafel(l.region_texte, nullptr, true, true, t.x - u.w, u.y);
  const int ux = u.x + u.w / 2, uy = u.y + u.zeile[static_cast<std::size_t>(l.zeile)] - 4;
  skript::maus_bewegen(t.x + t.w - 3, ry);
  skript::warten(20);
  skript::maus_bewegen(ux, uy);
  skript::warten(80);
  skript::aufruf([bildname] { weg.bilder[bildname] = skript::seite(); });
  skript::maustaste(1, true);
  skript::maustaste(1, false);
  skript::warten(100);
  skript::aufruf([] { ++weg.geklickt; });
}

void weiter();
void nochmal() { testhilfe::nochmal_schauen(&weiter); }

bool slot_mitte(int32_t id, int* x, int* y) {
  for (int s = 0; s < EDITOR_LIGA_SLOTS; ++s) {
    if (Eingang_Editor_Slot_Liga(s) != id) continue;
    const Menue_Icon* i = Menue_Screen_Icon_Aus_Nummer(EDITOR_ICON_LIGA + s);
    if (!i || !Menue_Screen_Icon_Ist_Vorhanden(i->nummer)) return false;
    *x = i->x + i->breite / 2, *y = i->y + i->hoehe / 2;
    return true;
  }
  return false;
}

void weiter() {
  if (testhilfe::blicke_erschoepft(weg.blicke)) return;
  // The question about the players' nation is answered yes; leaving the
  // editor's questions no (nothing is saved); a notice is closed.
  if (Menue_Screen_Icon_Ist_Vorhanden(REQUESTER_PANEL)) {
    const Menue_Icon* ja = Menue_Screen_Icon_Aus_Nummer(REQUESTER_JA);
    const bool frage = ja && Menue_Screen_Icon_Ist_Vorhanden(REQUESTER_JA) && !(ja->status & STATUS_AUS);
    weg.fragen.push_back(frage ? "frage" : "meldung");
    if (frage && weg.schritt == 1) weg.land_frage = true;
    klicken(frage && weg.schritt == 1 ? 150 : 471, 293);
    nochmal();
    return;
  }
  switch (weg.schritt) {
    case 0: {  // the editor is up: the first foreign league's menu, its country entry
      if (!Menue_Screen_Icon_Ist_Vorhanden(EDITOR_ICON_BEENDEN)) break;
      const Eingang_Reihen r = Eingang_Ligasystem_Reihen(nullptr);
      int x = 0, y = 0;
      if (r.ligen[EINGANG_REIHE_AUSLAND].empty() || !slot_mitte(r.ligen[EINGANG_REIHE_AUSLAND].front(), &x, &y)) break;
      weg.liga = r.ligen[EINGANG_REIHE_AUSLAND].front();
      weg.land_vorher = Wettbewerb_Zeiger(weg.liga)->LAND;
      {
        int32_t teams[MAX_TEAMS_PRO_WETTBEWERB];
        const int n = Wettbewerb_Get_Teams(weg.liga, teams);
        weg.vereine.assign(teams, teams + std::max(n, 0));
      }
      weg.land = land_suchen({weg.land_vorher, Eingang_Heimatland()});
      if (weg.land.team < 0) break;
      Menue_Icon* icon = nullptr;
      for (int s = 0; s < EDITOR_LIGA_SLOTS; ++s)
        if (Eingang_Editor_Slot_Liga(s) == weg.liga) icon = Menue_Screen_Icon_Aus_Nummer(EDITOR_ICON_LIGA + s);
      if (icon == nullptr || icon->kontext == nullptr) break;
      const Menue_Kontextmenue menue = *icon->kontext(icon);
      weg.schritt = 1;
      testhilfe::rechts_klicken(x, y);
      testhilfe::menue_eintrag_waehlen(menue, 1, x, y);  // "Liga-Land ändern (%s)"
      skript::aufruf([] { land_klicken(weg.land, "editor_land_wahl.png"); });
      skript::warten(200);
      break;
    }
    case 1: {  // the country taken, the question answered: what the editor stored
      if (!Menue_Screen_Icon_Ist_Vorhanden(EDITOR_ICON_BEENDEN) || !weg.land_frage) break;
      weg.land_nachher = Wettbewerb_Zeiger(weg.liga)->LAND;
      weg.land_name = Team_Name(weg.land.team);
      for (int t : weg.vereine) {
        weg.vereine_im_land += Team_Nation(t) == weg.land.team;
        int32_t liste[500];
        const int n = Teamspieler_Ins_Array(t, liste, 500, 0);
        for (int k = 0; k < n; ++k) weg.spieler_im_land += Spieler_Nation(liste[k]) == weg.land.team;
        weg.spieler += n;
      }
      for (int s = 0; s < EDITOR_LIGA_SLOTS; ++s)
        if (Eingang_Editor_Slot_Liga(s) == weg.liga) {
          Menue_Icon* icon = Menue_Screen_Icon_Aus_Nummer(EDITOR_ICON_LIGA + s);
          if (icon && icon->kontext && icon->kontext(icon)) weg.land_eintrag = icon->kontext(icon)->text[1];
        }
      weg.schritt = 2;
      break;
    }
    case 2: {  // the first player's card: "Daten ändern", then the nation field
      if (!Menue_Screen_Icon_Ist_Vorhanden(VEREINE_ICON_SPIELER)) break;
      Menue_Icon* icon = Menue_Screen_Icon_Aus_Nummer(VEREINE_ICON_SPIELER);
      Menue_Kontextmenue* m = Eingang_Spieler_Kontextmenue(icon);
      if (m == nullptr) break;
      const Menue_Kontextmenue menue = *m;
      weg.spnr = menue.index_1[0];
      weg.nation_vorher = Spieler_Nation(weg.spnr);
      weg.nation = land_suchen({weg.nation_vorher});
      if (weg.nation.team < 0) break;
      weg.schritt = 3;
      const int mx = icon->x + icon->breite / 2, my = icon->y + icon->hoehe / 2;
      testhilfe::rechts_klicken(mx, my);
      testhilfe::menue_eintrag_waehlen(menue, 0, mx, my);
      skript::warten(200);
      const Panel_Rechteck feld = Spieler_Edit_Platz(SPEDIT_NATION);
      klicken(SPIELER_EDIT_X + feld.x + feld.breite / 2, SPIELER_EDIT_Y + feld.y + feld.hoehe / 2);
      skript::warten(300);
      skript::aufruf([] { land_klicken(weg.nation, "editor_nation_wahl.png"); });
      break;
    }
    case 3:  // the nation taken: a look at the editor, and "Fertig"
      if (weg.geklickt < 2) break;
      weg.schritt = 4;
      skript::warten(100);
      skript::aufruf([] { weg.nation_nachher = Spieler_Nation(weg.spnr); });
      skript::maus_bewegen(620, 20);
      skript::warten(100);
      skript::aufruf([] { weg.bilder["editor_nation_gewaehlt.png"] = skript::seite(); });
      {
        const Panel_Rechteck fertig = Spieler_Edit_Platz(SPEDIT_FERTIG);
        klicken(SPIELER_EDIT_X + fertig.x + 10, SPIELER_EDIT_Y + fertig.y + 10);
      }
      skript::aufruf([] { weg.editor_zu = true; });
      break;
    case 4:  // back in the editor: leave it
      if (!weg.editor_zu || !Menue_Screen_Icon_Ist_Vorhanden(EDITOR_ICON_BEENDEN)) break;
      weg.schritt = 5;
      klicken(548, 466);
      break;
    case 5:  // on the start screen again: the window closes
      if (Menue_Screen_Icon_Ist_Vorhanden(EDITOR_ICON_BEENDEN) || testhilfe::start_anzahl(host::log_captured()) < 2)
        break;
      weg.zurueck = true;
      skript::warten(300);
      testhilfe::ohne_fragen_schliessen();
      weg.schritt = 6;
      return;
    default: return;
  }
  nochmal();
}

TEST(EditorLandProgramm, TheLeaguesCountryAndAPlayersNationAreTakenFromTheCountryList) {
  testhilfe::eingabe_neu();
  weg = Weg{};
  Menue_Requester_Skript_Bedienen(true);
  testhilfe::startknopf_klicken(INTRO_EDITOR);
  skript::aufruf(&weiter);

  // The large league system: eight countries, so a league can move to one
  // that is neither its own nor the home country.
  const testhilfe::Programmlauf lauf = testhilfe::programm_laufen_lassen_auf(
      testhilfe::demo_app_gross(), testhilfe::demo_registry_gross(), "editor_land", nullptr,
      testhilfe::SKRIPT_VON_ANFANG);
  Menue_Requester_Skript_Bedienen(false);
  Menue_Requester_Unterdrueckt = 0;
  testhilfe::eingabe_neu();

  for (const auto& [name, seite] : weg.bilder)
    if (seite.size() == 640u * 480u) testhilfe::png_schreiben(name, seite.data(), 640, 480);
  EXPECT_EQ(weg.bilder.size(), 3u);

  ASSERT_EQ(weg.schritt, 6) << lauf.log;
  // The league took the country chosen in its region, and says so in its menu.
  ASSERT_GE(weg.land.team, 0);
  EXPECT_NE(weg.land.team, weg.land_vorher);
  EXPECT_EQ(weg.land_nachher, weg.land.team);
  ASSERT_FALSE(weg.land_name.empty());
  EXPECT_NE(weg.land_eintrag.find(weg.land_name), std::string::npos) << weg.land_eintrag;
  // Its clubs follow the league's country; with yes their players too.
  ASSERT_FALSE(weg.vereine.empty());
  EXPECT_EQ(weg.vereine_im_land, static_cast<int>(weg.vereine.size()));
  EXPECT_GT(weg.spieler, 0);
  EXPECT_EQ(weg.spieler_im_land, weg.spieler);
  // The player's nation: the country taken from the list.
  ASSERT_GE(weg.spnr, 0);
  EXPECT_NE(weg.nation.team, weg.nation_vorher);
  EXPECT_EQ(weg.nation_nachher, weg.nation.team);
  EXPECT_TRUE(weg.zurueck);
}

}  // namespace

// ---- Two leagues of neighbouring levels exchanged: their squads fit their new levels -----

namespace {

struct Tausch {
  int schritt = 0;
  int blicke = 0;
  int32_t oben = -1, unten = -1;               // the second level's and the third level's first league
  int vereine = 0;                             // clubs of the two leagues
  int ausserhalb = -1;                         // strengths outside their club's range afterwards
  std::string name_vorher[2], name_danach[2];  // the second and third rows' league names
  std::vector<uint16_t> bild;
};
Tausch tausch;

// The main strengths of the clubs of a league that lie outside the club's
// range (a keeper counts his one strength).
int ausserhalb_zaehlen(int32_t liga, int* vereine) {
  int32_t teams[MAX_TEAMS_PRO_WETTBEWERB];
  const int n = Wettbewerb_Get_Teams(liga, teams);
  int aus = 0;
  for (int k = 0; k < n; ++k) {
    int32_t lo = 0, hi = 999;
    Team_Staerke_Grenzen(teams[k], &lo, &hi);
    lo = std::clamp(lo, 10, 990), hi = std::clamp(hi, lo, 990);
    int32_t spieler[500];
    const int m = Teamspieler_Ins_Array(teams[k], spieler, 500, 0);
    for (int i = 0; i < m; ++i) {
      const auto* haupt = static_cast<const int16_t*>(Spieler_Zeiger(SP_ATTRIBUT1024, spieler[i], nullptr, WERT_LESEN));
      const int letztes = Spieler_Wert(SP_ART, spieler[i], 0, WERT_LESEN) == 0 ? 1 : SP_ANZAHL_HAUPTATTRIBUTE;
      for (int a = 0; haupt && a < letztes; ++a) aus += haupt[a] < lo || haupt[a] > hi;
    }
    ++*vereine;
  }
  return aus;
}

void tausch_weiter();
void tausch_nochmal() { testhilfe::nochmal_schauen(&tausch_weiter); }

void tausch_weiter() {
  if (testhilfe::blicke_erschoepft(tausch.blicke)) return;
  // Every question on leaving is answered no: nothing is saved.
  if (Menue_Screen_Icon_Ist_Vorhanden(REQUESTER_PANEL)) {
    klicken(471, 293);
    tausch_nochmal();
    return;
  }
  switch (tausch.schritt) {
    case 0: {  // the third level's first league dropped onto the second level's
      if (!Menue_Screen_Icon_Ist_Vorhanden(EDITOR_ICON_BEENDEN)) break;
      const Eingang_Reihen r = Eingang_Ligasystem_Reihen(nullptr);
      int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
      if (r.ligen[1].empty() || r.ligen[2].empty() || !slot_mitte(r.ligen[2].front(), &x1, &y1) ||
          !slot_mitte(r.ligen[1].front(), &x2, &y2))
        break;
      tausch.oben = r.ligen[1].front(), tausch.unten = r.ligen[2].front();
      tausch.name_vorher[0] = Wettbewerb_Zeiger(tausch.oben)->Name;
      tausch.name_vorher[1] = Wettbewerb_Zeiger(tausch.unten)->Name;
      tausch.schritt = 1;
      testhilfe::menue_ziehen(x1, y1, x2, y2);
      skript::warten(200);
      break;
    }
    case 1: {  // the exchange done: the squads looked at, the window closed
      if (!Menue_Screen_Icon_Ist_Vorhanden(EDITOR_ICON_BEENDEN)) break;
      if (!Eingang_Editor_Geaendert(EDITOR_LIGEN)) break;  // the drop taken
      skript::aufruf([] { tausch.bild = skript::seite(); });
      {
        // The two change places: the dragged league's name now stands on the upper row.
        const Eingang_Reihen r = Eingang_Ligasystem_Reihen(nullptr);
        const auto name = [&](int reihe) {
          return r.ligen[reihe].empty() ? std::string() : std::string(Wettbewerb_Zeiger(r.ligen[reihe].front())->Name);
        };
        tausch.name_danach[0] = name(1), tausch.name_danach[1] = name(2);
      }
      tausch.ausserhalb = ausserhalb_zaehlen(tausch.oben, &tausch.vereine) +
                          ausserhalb_zaehlen(tausch.unten, &tausch.vereine);
      tausch.schritt = 2;
      testhilfe::ohne_fragen_schliessen();
      return;
    }
    default: return;
  }
  tausch_nochmal();
}

TEST(EditorLandProgramm, TwoLeaguesExchangedAcrossLevelsBringTheirSquadsIntoTheNewRanges) {
  testhilfe::eingabe_neu();
  tausch = Tausch{};
  Menue_Requester_Skript_Bedienen(true);
  testhilfe::startknopf_klicken(INTRO_EDITOR);
  skript::aufruf(&tausch_weiter);

  // The large league system: the home country has levels below the second.
  const testhilfe::Programmlauf lauf = testhilfe::programm_laufen_lassen_auf(
      testhilfe::demo_app_gross(), testhilfe::demo_registry_gross(), "editor_tausch", nullptr,
      testhilfe::SKRIPT_VON_ANFANG);
  Menue_Requester_Skript_Bedienen(false);
  Menue_Requester_Unterdrueckt = 0;
  testhilfe::eingabe_neu();

  if (tausch.bild.size() == 640u * 480u)
    testhilfe::png_schreiben("editor_ligen_getauscht.png", tausch.bild.data(), 640, 480);
  ASSERT_EQ(tausch.schritt, 2) << lauf.log;
  EXPECT_EQ(tausch.name_danach[0], tausch.name_vorher[1]);
  EXPECT_EQ(tausch.name_danach[1], tausch.name_vorher[0]);
  EXPECT_GT(tausch.vereine, 0);
  EXPECT_EQ(tausch.ausserhalb, 0);
}

}  // namespace
