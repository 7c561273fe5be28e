// The choice of the configuration sets in the set-up: sets that do not fit are
// refused, a fitting one is loaded with the managers keeping their clubs, a
// faulty player file leaves the players as they were; new players of a club.
#include "setup/eingang_konfig.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "host/cp1252.h"
#include "menu/bildschirm.h"
#include "records/manager.h"
#include "records/spieler.h"
#include "model/spieler_config.h"
#include "model/spieler_erzeugen.h"
#include "records/team.h"
#include "records/team_config.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "platform/registry.h"
#include "platform/zufall.h"
#include "records/kalender.h"
#include "records/wettbewerb.h"
#include "setup/convert.h"
#include "setup/eingang.h"
#include "setup/start.h"
#include "support/umgebung.h"

namespace {

class Konfigurationswahl : public menu_test::Bildschirm_Mit_Installation {
 protected:
  void SetUp() override {
    Bildschirm_Mit_Installation::SetUp();
    Module_Verdrahten();
    Eingang_Zuruecksetzen();
    ordner = testhilfe::temp_ordner("konfigurationswahl");
    for (const auto& e : std::filesystem::directory_iterator(testhilfe::demo_app() + "/config_files"))
      std::filesystem::copy_file(e.path(), ordner + "/" + e.path().filename().string());
    std::snprintf(App_Pfade.config, sizeof App_Pfade.config, "%s", ordner.c_str());
    Zufall_Set_Seed(1234);
    Team_Laden(0);
    ASSERT_EQ(Spieler(0), 1);
    Kalender_Init(nullptr);
    Wettbewerbe_Starten(0, 0);
    Kalender_Jedes_Jahr();
    Spieler_Anpassen();
    Eingang_Slots_Leeren();
    Eingang_Konfigurationen_Neues_Spiel();
    ASSERT_TRUE(Eingang_Slot_Belegen(0));
    host::log_clear_captured();
  }
  void TearDown() override {
    Wettbewerb_Exit();
    Kalender_Exit();
    Team_Freigeben(1);
    Team_Config_Array_Freigeben();
    Spieler_Freigeben();
    Bildschirm_Mit_Installation::TearDown();
  }

  std::string lesen(const std::string& name) const { return testhilfe::datei_lesen(ordner + "/" + name); }
  void schreiben(const std::string& name, const std::string& text) const {
    std::FILE* f = std::fopen((ordner + "/" + name).c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
  }
  // The list entry of set number n of a kind, after a fresh look at the folder.
  static int eintrag(int art, int nummer) {
    Eingang_Konfigurationen_Lesen();
    for (int e = 0; e < Eingang_Konfigurationen_Anzahl(art); ++e)
      if (Eingang_Konfiguration_Set(art, e) == nummer - 1) return e;
    return -1;
  }
  static int kadergroesse() {
    int n = 0;
    for (int t = 0; t < Team_Anzahl(); ++t) n += Teamspieler_Ins_Array(t, nullptr, -1, 0);
    return n;
  }

  std::string ordner;
};

// A text with every occurrence of `alt` after its first one at `nach` replaced.
std::string ersetzt(std::string text, const std::string& nach, const std::string& alt, const std::string& neu) {
  const std::size_t p = text.find(alt, text.find(nach));
  if (p != std::string::npos) text.replace(p, alt.size(), neu);
  return text;
}

TEST_F(Konfigurationswahl, SetsThatDoNotFitAreRefused) {
  const std::string teams = lesen("1_team.cfg"), spieler = lesen("1_spieler.cfg");
  const std::string checksumme = teams.substr(0, teams.find("\r\n") + 2);
  struct Fall {
    const char* name;
    int art;
    std::string datei, inhalt, meldung;
  };
  const Fall faelle[] = {
      {"a club lists a player the players lack", KONFIG_TEAMS, "2_team.cfg",
       ersetzt(teams, "FC Arvenbrueck", "\tSPIELER ", "\tSPIELER 9999,").substr(checksumme.size()),
       "Team \"FC Arvenbrueck\" ist ein Spieler mit der Nummer \"9999\" zugeordnet"},
      {"fewer teams than the leagues name", KONFIG_TEAMS, "3_team.cfg",
       "LETZTES_TEAM 2\r\nNEUES_TEAM\r\nNUMMER 0\r\nNAME \"Deutschland\"\r\n",
       "Diese Team-Konfiguration enthält nicht alle Teams aus der aktuellen Liga-Konfiguration."_w},
      {"fewer players than the clubs list", KONFIG_SPIELER, "4_spieler.cfg", "LETZTER_SPIELER 10\r\n",
       "ist ein Spieler mit der Nummer"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    schreiben(f.datei, f.inhalt);
    const int e = eintrag(f.art, std::stoi(f.datei));
    ASSERT_GE(e, 0);
    host::log_clear_captured();
    EXPECT_NE(Eingang_Konfigurationen_Passen(), Konfig_Passung::Unbekannt);
    EXPECT_FALSE(Eingang_Config_Kontext_Menue_Call(f.art, e));
    EXPECT_TRUE(geloggt(f.meldung)) << host::log_captured();
    // The set in use stays chosen and loaded, and the light is green again.
    EXPECT_EQ(Eingang_Konfiguration_Set(f.art, Eingang_Konfiguration_Gewaehlt(f.art)), 0);
    EXPECT_EQ(Eingang_Konfiguration_Geladen(f.art), 0);
    EXPECT_EQ(Eingang_Konfigurationen_Passen(), Konfig_Passung::Ja);
    std::filesystem::remove(ordner + "/" + f.datei);
  }
  // Chosen alone, without loading, the light tells.
  schreiben("5_spieler.cfg", "LETZTER_SPIELER 10\r\n");
  Eingang_Konfiguration_Waehlen(KONFIG_SPIELER, eintrag(KONFIG_SPIELER, 5));
  const char* team = nullptr;
  int32_t nummer = -1;
  EXPECT_EQ(Eingang_Konfigurationen_Passen(&team, &nummer), Konfig_Passung::Spieler_Fehlen);
  EXPECT_GT(nummer, 10);
  // The button that ends the start settings says it waits for green; chosen back, it says "Weiter!".
  EXPECT_STREQ(Eingang_Weiter_Info(), "Die Start-Einstellungen beenden^l(nur bei gr\xFCner Ampel)");
  Eingang_Konfiguration_Waehlen(KONFIG_SPIELER, eintrag(KONFIG_SPIELER, 1));
  EXPECT_EQ(Eingang_Konfigurationen_Passen(), Konfig_Passung::Ja);
  EXPECT_STREQ(Eingang_Weiter_Info(), "Die Start-Einstellungen beenden (Weiter!)");
}

// The light reads a competition set as a game start would read it, with its
// own alias list: a copy of the delivered set fits; the same set naming a
// winner beyond the last team, or read without an alias list, does not.
TEST_F(Konfigurationswahl, ACompetitionSetFitsWhenTheTeamsHoldEveryClubItRefersTo) {
  const std::string wettbewerbe = lesen("1_wettbewerb.cfg"), aliase = lesen("1_wettbewerb_alias.cfg");
  const std::size_t block = wettbewerbe.find("NEUER_WETTBEWERB\r\n");
  ASSERT_NE(block, std::string::npos);
  std::string mit_sieger = wettbewerbe;
  mit_sieger.insert(block + 18, "\tSIEGER 9000\r\n");
  struct Fall {
    const char* name;
    std::string datei, alias;
    Konfig_Passung passung;
  };
  const Fall faelle[] = {
      {"a copy", wettbewerbe, aliase, Konfig_Passung::Ja},
      {"a winner beyond the teams", mit_sieger, aliase, Konfig_Passung::Teams_Fehlen},
      {"no alias list", wettbewerbe, "", Konfig_Passung::Teams_Fehlen},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    schreiben("2_wettbewerb.cfg", f.datei);
    if (!f.alias.empty()) schreiben("2_wettbewerb_alias.cfg", f.alias);
    Eingang_Konfiguration_Waehlen(KONFIG_WETTBEWERBE, eintrag(KONFIG_WETTBEWERBE, 2));
    EXPECT_EQ(Eingang_Konfigurationen_Passen(), f.passung);
    std::filesystem::remove(ordner + "/2_wettbewerb_alias.cfg");
  }
  std::filesystem::remove(ordner + "/2_wettbewerb.cfg");
}

TEST_F(Konfigurationswahl, AFittingTeamSetIsLoadedAndTheManagerKeepsHisClub) {
  const int verein = Eingang_Slot_Team(0);
  const std::string name = Team_String(TEAM_NAME_FELD, verein, nullptr, WERT_LESEN);
  ASSERT_TRUE(Convert_Team_Config_Speichern(1, "Neue Teams", false));
  const int vorher = kadergroesse();
  ASSERT_TRUE(Eingang_Config_Kontext_Menue_Call(KONFIG_TEAMS, eintrag(KONFIG_TEAMS, 2)));
  EXPECT_EQ(Eingang_Konfiguration_Geladen(KONFIG_TEAMS), 1);
  EXPECT_EQ(Team_Letzte_Konfiguration(), 1);
  EXPECT_STREQ(Eingang_Konfiguration_Info(KONFIG_TEAMS, Eingang_Konfiguration_Gewaehlt(KONFIG_TEAMS)), "Neue Teams");
  ASSERT_GE(Eingang_Slot_Team(0), 0);
  EXPECT_EQ(Team_String(TEAM_NAME_FELD, Eingang_Slot_Team(0), nullptr, WERT_LESEN), name);
  EXPECT_TRUE(Team_Hat_Manager(Eingang_Slot_Team(0)));
  EXPECT_EQ(Manager_Anzahl(), 1);
  EXPECT_EQ(kadergroesse(), vorher);
}

TEST_F(Konfigurationswahl, AFaultyPlayerFileLeavesThePlayersAsTheyWere) {
  // One player's block taken out: the file names its size, but not him.
  std::string spieler = lesen("1_spieler.cfg");
  spieler = spieler.substr(spieler.find("\r\n") + 2);
  const std::size_t block = spieler.find("NEUER_SPIELER", spieler.find("NUMMER") + 1);
  spieler.erase(block, spieler.find("NEUER_SPIELER", block + 1) - block);
  schreiben("2_spieler.cfg", spieler);

  const int anzahl = Spieler_Anzahl();
  const std::string erster = Spieler_String(SP_NAME, 0, nullptr, WERT_LESEN);
  const int kader = kadergroesse();
  EXPECT_FALSE(Eingang_Config_Kontext_Menue_Call(KONFIG_SPIELER, eintrag(KONFIG_SPIELER, 2)));
  EXPECT_TRUE(geloggt("ist in der Spieler-Konfigurationsdatei 2_spieler.cfg nicht definiert"));
  EXPECT_EQ(Spieler_Anzahl(), anzahl);
  EXPECT_EQ(Spieler_String(SP_NAME, 0, nullptr, WERT_LESEN), erster);
  EXPECT_EQ(kadergroesse(), kader);
  EXPECT_EQ(Eingang_Konfiguration_Geladen(KONFIG_SPIELER), 0);
}

TEST_F(Konfigurationswahl, NewPlayersFillTheThinnestLineAtHeightsOfTheFieldsRange) {
  const int verein = Eingang_Slot_Team(0);
  Eingang_Teams_Leeren(verein);
  ASSERT_EQ(Teamspieler_Ins_Array(verein, nullptr, -1, 0), 0);
  // An empty club gets a keeper first; twenty players follow the shares of a squad.
  const int erster = Eingang_Neuer_Spieler(verein);
  ASSERT_GE(erster, 0);
  EXPECT_EQ(Spieler_Wert(SP_ART, erster, 0, WERT_LESEN), 0);
  EXPECT_STREQ(Spieler_String(SP_VORNAME, erster, nullptr, WERT_LESEN), "V.");
  EXPECT_EQ(Eingang_Spieler_Hinzufuegen(19, verein), 19);
  int linien[4] = {};
  int32_t spieler[MAX_SPIELER_PRO_TEAM];
  const int n = Teamspieler_Ins_Array(verein, spieler, MAX_SPIELER_PRO_TEAM, 0);
  ASSERT_EQ(n, 20);
  for (int i = 0; i < n; ++i) {
    ++linien[Spieler_Wert(SP_ART, spieler[i], 0, WERT_LESEN)];
    EXPECT_GE(Spieler_Wert(SP_GROESSE, spieler[i], 0, WERT_LESEN), 160);
    EXPECT_LE(Spieler_Wert(SP_GROESSE, spieler[i], 0, WERT_LESEN), 210);
  }
  EXPECT_EQ(linien[0], 2);
  EXPECT_EQ(linien[1], 5);
  EXPECT_EQ(linien[2], 8);
  EXPECT_EQ(linien[3], 5);
  // The transfer market and the youth team take none.
  const int vorher = Spieler_Anzahl();
  EXPECT_EQ(Eingang_Spieler_Hinzufuegen(3, Team_Transfermarkt()), 0);
  EXPECT_EQ(Eingang_Spieler_Hinzufuegen(3, Team_Jugendteam()), 0);
  EXPECT_TRUE(geloggt("Spieler aus dem Transfermarkt oder dem Jugend-Team dürfen nicht hinzugefügt"_w));
  EXPECT_EQ(Spieler_Anzahl(), vorher);
}

}  // namespace
