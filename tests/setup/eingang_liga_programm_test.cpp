// The set-up screen's start league as a player reaches it: "Neues Spiel" on
// the start screen, the welcome question answered "Ja, ich starte sofort !",
// then on the manager's page the league button's menu opened (the levels of
// his country's league system), another nation chosen from the nation
// button's menu, and the league menu opened again: now the levels of that
// nation's system. A number that is no country with leagues gets no menu.
// The pages with the open menus go into the build folder.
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
#include "records/manager.h"
#include "records/team.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_abfragen.h"
#include "setup/eingang.h"
#include "support/png.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;

// What a league menu showed: its title, its entries and the marked ones.
struct Menue_Blick {
  std::string titel;
  std::vector<std::string> eintraege;
  std::vector<bool> markiert;
};

Menue_Blick blick_von(const Menue_Kontextmenue& m) {
  Menue_Blick b;
  b.titel = m.titel ? m.titel : "";
  for (int k = 0; k < KONTEXT_EINTRAEGE && m.text[k]; ++k) {
    b.eintraege.emplace_back(m.text[k]);
    b.markiert.push_back((m.status[k] & EINTRAG_MARKIERT) != 0);
  }
  return b;
}

struct Weg {
  int schritt = 0;
  int blicke = 0;
  int team = -1;
  int32_t heim = -1, fremd = -1;  // the nation before, and the one chosen
  int32_t liga_fremd = -1;        // the start league the new nation brought
  Menue_Blick vorher, nachher;
  // Read while the game's data are loaded.
  std::string heim_name, fremd_name;
  int heim_ebenen = -1, fremd_ebenen = -1;
  int32_t liga_land = -1;  // the country of the start league the new nation brought
  bool kein_menue_ausserhalb = false, kein_menue_verein = false;
  std::map<std::string, std::vector<uint16_t>> bilder;
  bool zu = false;
};
Weg weg;

bool requester_offen() { return Menue_Screen_Icon_Ist_Vorhanden(REQUESTER_PANEL); }

Menue_Icon* icon(int nummer) { return Menue_Screen_Icon_Aus_Nummer(nummer); }
int mitte_x(int nummer) { return icon(nummer)->x + icon(nummer)->breite / 2; }
int mitte_y(int nummer) { return icon(nummer)->y + icon(nummer)->hoehe / 2; }

// The levels of a country's league system, as the season knows them.
int ebenen_von(int32_t land) {
  int32_t ids[MAX_WETTBEWERBE];
  const int n = Wettbewerb_Get_Ligasysteme(ids);
  for (int k = 0; k < n; ++k) {
    const Wettbewerb_Info* info = Wettbewerb_Get_Info(ids[k]);
    if (info == nullptr || info->LAND != land) continue;
    int32_t ebenen = 1, position = 0;
    Wettbewerb_Visuell_Vertikal_Anz_Nachfolger(ids[k], &ebenen, &position);
    return ebenen;
  }
  return 0;
}

// The league button's menu opened with the right button, the page taken
// while it is open, the pointer moved away until it closes.
void liga_menue_oeffnen(Menue_Blick* ziel, const std::string& bildname) {
  Menue_Icon* i = icon(EINGANG_ICON_LIGA);
  Menue_Kontextmenue* m = i->kontext ? i->kontext(i) : nullptr;
  if (m) *ziel = blick_von(*m);
  testhilfe::rechts_klicken(mitte_x(EINGANG_ICON_LIGA), mitte_y(EINGANG_ICON_LIGA));
  skript::warten(200);
  skript::aufruf([bildname] { weg.bilder[bildname] = skript::seite(); });
  skript::maus_bewegen(630, 470);
  for (int k = 0; k < 20; ++k) skript::warten(40);
}

void weiter();
void nochmal() { testhilfe::nochmal_schauen(&weiter); }

void weiter() {
  if (testhilfe::blicke_erschoepft(weg.blicke)) return;
  switch (weg.schritt) {
    case 0:  // the welcome question: start at once
      if (!requester_offen()) break;
      testhilfe::klicken(150, 293);
      weg.schritt = 1;
      break;
    case 1: {  // the manager's page: the league menu of his own country
      if (requester_offen() || !Menue_Screen_Icon_Ist_Vorhanden(EINGANG_ICON_START)) break;
      weg.team = Eingang_Slot_Team(0);
      weg.heim = Manager_Icon_Word_Data_Lesen(weg.team, EINGANG_ICON_NATION);
      weg.heim_name = Team_Name(weg.heim);
      weg.heim_ebenen = ebenen_von(weg.heim);
      liga_menue_oeffnen(&weg.vorher, "eingang_liga_menue.png");
      weg.schritt = 2;
      break;
    }
    case 2: {  // the nation menu: the first other country with leagues
      if (weg.bilder.count("eingang_liga_menue.png") == 0) break;
      Menue_Icon* i = icon(EINGANG_ICON_NATION);
      Menue_Kontextmenue* m = i->kontext ? i->kontext(i) : nullptr;
      if (m == nullptr) break;
      const Menue_Kontextmenue menue = *m;
      int eintrag = -1;
      for (int k = 0; k < KONTEXT_EINTRAEGE && menue.text[k] && eintrag < 0; ++k)
        if (menue.wert[k] != weg.heim) eintrag = k;
      if (eintrag < 0) break;
      weg.fremd = menue.wert[eintrag];
      testhilfe::rechts_klicken(mitte_x(EINGANG_ICON_NATION), mitte_y(EINGANG_ICON_NATION));
      testhilfe::menue_eintrag_waehlen(menue, eintrag, mitte_x(EINGANG_ICON_NATION), mitte_y(EINGANG_ICON_NATION));
      skript::warten(200);
      weg.schritt = 3;
      break;
    }
    case 3:  // the nation taken: its league system's menu
      if (Manager_Icon_Word_Data_Lesen(weg.team, EINGANG_ICON_NATION) != weg.fremd) break;
      weg.liga_fremd = Manager_Icon_Word_Data_Lesen(weg.team, EINGANG_ICON_LIGA);
      weg.liga_land = Wettbewerb_Get_Info(weg.liga_fremd) ? Wettbewerb_Get_Info(weg.liga_fremd)->LAND : -1;
      weg.fremd_name = Team_Name(weg.fremd);
      weg.fremd_ebenen = ebenen_von(weg.fremd);
      liga_menue_oeffnen(&weg.nachher, "eingang_liga_menue_ausland.png");
      weg.schritt = 4;
      break;
    case 4:  // numbers that are no country with leagues, then the window closes
      if (weg.bilder.count("eingang_liga_menue_ausland.png") == 0) break;
      weg.kein_menue_ausserhalb = Eingang_Liga_Icons_Bauen(Team_Anzahl() + 3) == nullptr;
      weg.kein_menue_verein = Eingang_Liga_Icons_Bauen(weg.team) == nullptr;
      weg.zu = true;
      testhilfe::ohne_fragen_schliessen();
      return;
    default: return;
  }
  nochmal();
}

std::size_t vorkommen(const std::string& text, const std::string& was) {
  std::size_t n = 0;
  for (std::size_t p = text.find(was); p != std::string::npos; p = text.find(was, p + 1)) ++n;
  return n;
}

TEST(EingangLigaProgramm, TheLeagueMenuShowsTheLevelsOfTheChosenNationsSystem) {
  testhilfe::eingabe_neu();
  weg = Weg{};
  Menue_Requester_Skript_Bedienen(true);
  testhilfe::startknopf_klicken(INTRO_NEUES_SPIEL);
  skript::aufruf(&weiter);

  const testhilfe::Programmlauf lauf = testhilfe::programm_laufen_lassen("eingang_liga", "", nullptr,
                                                                         testhilfe::SKRIPT_VON_ANFANG);
  Menue_Requester_Skript_Bedienen(false);
  Menue_Requester_Unterdrueckt = 0;
  testhilfe::eingabe_neu();

  for (const auto& [name, seite] : weg.bilder)
    if (seite.size() == 640u * 480u) testhilfe::png_schreiben(name, seite.data(), 640, 480);
  ASSERT_TRUE(weg.zu) << lauf.log;

  // The home country's system: one entry per level, the manager's league's
  // level marked.
  ASSERT_GE(weg.heim, 0);
  EXPECT_EQ(weg.vorher.titel, "Ligasystem von " + weg.heim_name + ":");
  ASSERT_GT(weg.heim_ebenen, 0);
  ASSERT_EQ(static_cast<int>(weg.vorher.eintraege.size()), weg.heim_ebenen);
  for (std::size_t k = 0; k < weg.vorher.eintraege.size(); ++k)
    EXPECT_EQ(weg.vorher.eintraege[k], "Ebene Nr. " + std::to_string(k + 1));
  int markiert = 0;
  for (bool b : weg.vorher.markiert) markiert += b;
  EXPECT_EQ(markiert, 1);

  // The other nation: its system's top league became the start league, and
  // the menu names that nation and its levels, the top one marked.
  ASSERT_GE(weg.fremd, 0);
  EXPECT_NE(weg.fremd, weg.heim);
  EXPECT_EQ(weg.liga_land, weg.fremd);
  EXPECT_EQ(weg.nachher.titel, "Ligasystem von " + weg.fremd_name + ":");
  EXPECT_EQ(static_cast<int>(weg.nachher.eintraege.size()), weg.fremd_ebenen);
  ASSERT_FALSE(weg.nachher.markiert.empty());
  EXPECT_TRUE(weg.nachher.markiert[0]);

  // Neither a number past the teams nor a club is a country with leagues.
  EXPECT_TRUE(weg.kein_menue_ausserhalb);
  EXPECT_TRUE(weg.kein_menue_verein);
  EXPECT_EQ(vorkommen(lauf.log, "Falsches Land!"), 2u)
      << lauf.log.substr(lauf.log.size() > 3000 ? lauf.log.size() - 3000 : 0);
}

}  // namespace
