// The club and player rows of the configuration editor: values from drop
// heights, the pools of clubs without a league, clubs moved between a league
// and the pool, and players moved and deleted, never those of the transfer
// market or the youth team.
#include "setup/eingang_vereine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/cp1252.h"
#include "menu/menue_requester.h"
#include "model/konfig_ordner.h"
#include "records/spieler.h"
#include "model/spieler_config.h"
#include "model/spieler_erzeugen.h"
#include "records/team.h"
#include "records/team_config.h"
#include "records/team_staerke.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "platform/read_config.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_modify.h"
#include "setup/eingang.h"
#include "setup/eingang_editor.h"
#include "setup/eingang_konfig.h"
#include "setup/eingang_ligasystem.h"

namespace {

// Germany with its national team, a country without one, two clubs in the
// league, one club in none, the transfer market and the youth team.
const std::string kTeams =
    "LETZTES_TEAM 6\r\n"
    "NEUES_TEAM\r\nNUMMER 0\r\nNAME \"Deutschland\"\r\nKURZNAME \"Deutschl\"\r\nNATIONALTEAM\r\nLANDNAME\r\n"
    "NATION \"Deutschland\"\r\n"
    "NEUES_TEAM\r\nNUMMER 1\r\nNAME \"Atlantis\"\r\nLANDNAME\r\n"
    "NEUES_TEAM\r\nNUMMER 2\r\nNAME \"FC Nordheim\"\r\nKURZNAME \"Nordheim\"\r\nNATION \"Deutschland\"\r\n"
    "STADION_SITZPL 12000\r\nSTADION_STEHPL 5000\r\nSPIELER 0,1\r\n"
    "NEUES_TEAM\r\nNUMMER 3\r\nNAME \"SV Suedheim\"\r\nKURZNAME \"Suedheim\"\r\nNATION \"Deutschland\"\r\n"
    "STADION_SITZPL 8000\r\nSTADION_STEHPL 4000\r\nSPIELER 3\r\n"
    "NEUES_TEAM\r\nNUMMER 4\r\nNAME \"TSV Ostheim\"\r\nKURZNAME \"Ostheim\"\r\nNATION \"Deutschland\"\r\nSPIELER 4\r\n"
    "NEUES_TEAM\r\nNUMMER 5\r\nNAME \"TRANSFERMARKT\"\r\nSPIELER 2\r\n"
    "NEUES_TEAM\r\nNUMMER 6\r\nNAME \"JUGENDTEAM\"\r\nSPIELER 5\r\n";

std::string spieler(int nr, const char* name, const char* pos) {
  return "NEUER_SPIELER\r\nNUMMER " + std::to_string(nr) + "\r\nNAME \"" + name +
         "\"\r\nVORNAME \"A.\"\r\nNATION \"Deutschland\"\r\nGROESSE 180\r\nALTER 25\r\nLIEBLINGSPOS " + pos +
         "\r\nKRAFT 500\r\nAUSDAUER 500\r\nZWEIKAMPF 500\r\nÜBERSICHT 500\r\nTAKT_VERST 500\r\n"
         "TEAMGEIST 500\r\nSPRITZIGKEIT 500\r\nDRIBBLING 500\r\nTORSCHUSS 500\r\nFLANKEN 40\r\n";
}

const char* const kLiga =
    "NEUER_WETTBEWERB\n NAME \"Erste Liga\"\n IDENTIFIKATION L1\n TEAMS 2\n LAND 0\n BASISLIGA JA\n"
    " QUALI_FUER #L1,#L1\n STARTTEILNEHMER 2,3\n";

class EingangVereine : public konfig::KonfigOrdner {
 protected:
  void SetUp() override {
    KonfigOrdner::SetUp();
    datei(0, "team.cfg", kTeams);
    std::string s = "LETZTER_SPIELER 5\r\n";
    const char* namen[6] = {"Brems", "Dornhoff", "Selm", "Kramer", "Ostwald", "Jung"};
    for (int k = 0; k < 6; ++k) s += spieler(k, namen[k], "10,8");
    datei(0, "spieler.cfg", s);
    datei(0, "wettbewerb.cfg", kLiga);
    datei(0, "wettbewerb_alias.cfg", "DEUTSCHLAND 0\n");
    Team_Laden(0);
    ASSERT_EQ(Spieler(0), 1);
    Spieler_Anpassen();
    Read_Config_Set_Checksumme(false);
    ASSERT_TRUE(Config_Modify_Init(0));
    Eingang_Editor_Zuruecksetzen();
    Eingang_Vereine_Zuruecksetzen();
    Eingang_Slots_Leeren();
  }
  void TearDown() override {
    Config_Modify_Free();
    Wettbewerb_Exit();
    Read_Config_Set_Checksumme(true);
    Eingang_Editor_Zuruecksetzen();
    Eingang_Vereine_Zuruecksetzen();
    KonfigOrdner::TearDown();
  }
  static std::vector<int32_t> pool(int p) {
    int32_t teams[16];
    const int n = Eingang_Pool_Teams(p, teams, 16);
    return std::vector<int32_t>(teams, teams + n);
  }
  static bool im_team(int team, int spnr) { return Teamspieler_Ist_Im_Team(team, spnr) >= 0; }
};

TEST_F(EingangVereine, DropHeightsMapToValuesWithTheTopTheMaximum) {
  struct Fall {
    int y;
    int32_t min, max;
    bool wappen;
    int32_t wert;
  };
  const Fall faelle[] = {
      {335, 0, 45000, true, 45000}, {411, 0, 45000, true, 0},    {373, 0, 45000, true, 22500}, {450, 0, 45000, true, 0},
      {335, 160, 210, false, 210},  {389, 160, 210, false, 160}, {362, 16, 43, false, 29},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(Eingang_Wert_Aus_Hoehe(f.y, f.min, f.max, f.wappen), f.wert) << f.y << " " << f.max;

  // The seats: a crest dropped on the top of the bar stores the maximum, on
  // its floor the minimum, and the crest stands where its value says.
  Eingang_Kategorie_Setzen(1, 0);
  ASSERT_EQ(Eingang_Team_Wert_Modus(), 0);
  Eingang_Team_Wert_Setzen(2, WAPPEN_Y_MAX);
  EXPECT_EQ(Team_Stadion(2)->sitzplaetze, 45000);
  EXPECT_EQ(Team_Stadion(2)->stehplaetze, 5000);
  EXPECT_EQ(Eingang_Team_Hoehe(2), WAPPEN_Y_MAX);
  Eingang_Team_Wert_Setzen(2, WAPPEN_Y_MIN);
  EXPECT_EQ(Team_Stadion(2)->sitzplaetze, 0);
  EXPECT_EQ(Eingang_Team_Hoehe(2), WAPPEN_Y_MIN);
  EXPECT_TRUE(Eingang_Editor_Geaendert(EDITOR_TEAMS));

  // A player's height: the top for the most of his field's range.
  Eingang_Kategorie_Setzen(0, 15);
  ASSERT_EQ(Eingang_Spieler_Feld(), SP_GROESSE);
  Spieler_Wert(SP_GROESSE, 0, 210, WERT_SCHREIBEN);
  EXPECT_EQ(Eingang_Spieler_Hoehe(0, 2), SPIELER_Y_MAX);
  Eingang_Spieler_Wert_Setzen(0, 2, SPIELER_Y_MIN);
  EXPECT_EQ(Spieler_Wert(SP_GROESSE, 0, 0, WERT_LESEN), 160);
  EXPECT_EQ(Eingang_Spieler_Hoehe(0, 2), SPIELER_Y_MIN);
}

TEST_F(EingangVereine, CategoriesChooseTheFieldAndTheGroupsThatCount) {
  Eingang_Kategorie_Setzen(2, 1);  // "Torwartstärke": keepers only
  EXPECT_EQ(Eingang_Spieler_Feld(), SP_TORWART_STAERKE);
  EXPECT_EQ(Eingang_Team_Wert_Modus(), 4);
  EXPECT_EQ(Eingang_Gruppen_Bits(), 1);
  Eingang_Kategorie_Setzen(0, 0);  // "Flanken": field players only
  EXPECT_EQ(Eingang_Spieler_Feld(), SP_FLANKEN);
  EXPECT_EQ(Eingang_Team_Wert_Modus(), -1);
  EXPECT_EQ(Eingang_Gruppen_Bits(), 14);
  Eingang_Kategorie_Setzen(1, 2);  // "Varianz": the groups stay
  EXPECT_EQ(Eingang_Team_Wert_Modus(), 2);
  EXPECT_EQ(Eingang_Spieler_Feld(), -1);
  EXPECT_EQ(Eingang_Gruppen_Bits(), 14);
  const int staerke[16] = {89, 93, 51, 58, 59, 60, 52, 63, 62, 61, 53, 64, 65, 66, 56, 55};
  for (int k = 0; k < 16; ++k) EXPECT_EQ(Eingang_Staerke_Feldcode(k), staerke[k]);
  EXPECT_EQ(Eingang_Eigenschaft_Feldcode(14), 81);
  EXPECT_EQ(Eingang_Eigenschaft_Feldcode(16), 56);
}

TEST_F(EingangVereine, DragHelpTellsTheValueOfTheHeight) {
  struct Fall {
    int kategorie, eintrag;
    bool wappen;
    int y;
    const char* text;
  };
  // Club 2 is "FC Nordheim", player 0 "Brems" in it.
  const Fall faelle[] = {
      {1, 0, true, WAPPEN_Y_MAX, "Anzahl der Sitzplätze von FC Nordheim:^l45000"},
      {1, 1, true, WAPPEN_Y_MIN, "Anzahl der Stehplätze von FC Nordheim:^l0"},
      {1, 2, true, 373, "Varianz-Wert von FC Nordheim:^l25"},
      {1, 0, true, WAPPEN_Y_MAX - 20, "Team FC Nordheim in andere Liga verschieben"},
      {0, 15, false, SPIELER_Y_MAX, "Größe von Brems:^l210"},
      {0, 16, false, SPIELER_Y_MIN, "Alter von Brems:^l16"},
      {0, 0, false, SPIELER_Y_MIN, "Flanken-Wert von Brems:^l0 (1 Prozent)"},
      {0, 0, false, SPIELER_Y_MAX, "Flanken-Wert von Brems:^l99 (100 Prozent)"},
  };
  for (const Fall& f : faelle) {
    Eingang_Kategorie_Setzen(f.kategorie, f.eintrag);
    const std::string text = f.wappen ? Eingang_Hilfetext_Move_Team(2, f.y) : Eingang_Hilfetext_Spieler(0, 2, f.y);
    EXPECT_EQ(text, veltra::utf8_to_cp1252(f.text)) << f.kategorie << "/" << f.eintrag << " y " << f.y;
  }
}

TEST_F(EingangVereine, ACardHidesTheNumberOfAnotherClubsPlayerOnlyWhileValuesAreHidden) {
  Spieler_Wert(SP_RUECKENNUMMER, 0, 7, WERT_SCHREIBEN);  // "Brems" of club 2
  struct Fall {
    int aktuell;
    bool werte;
    const char* text;
  };
  const Fall faelle[] = {
      {2, false, "7 Brems"},   // his own club: always the number
      {2, true, "7 Brems"},    //
      {3, true, "7 Brems"},    // another club, values shown
      {3, false, "?? Brems"},  // another club, values hidden
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(Eingang_Spielerkarte_Text(0, 2, f.aktuell, f.werte), f.text) << f.aktuell << " " << f.werte;
}

TEST_F(EingangVereine, PoolsHoldTheClubsOfNoLeague) {
  EXPECT_EQ(pool(0), std::vector<int32_t>{4});
  EXPECT_EQ(pool(3), std::vector<int32_t>{0});
  EXPECT_EQ(pool(4), std::vector<int32_t>{1});
  EXPECT_EQ(pool(5), std::vector<int32_t>{Team_Transfermarkt()});
  EXPECT_EQ(pool(6), std::vector<int32_t>{Team_Jugendteam()});

  // Out of the league into the pool, and back to the league's end.
  const int32_t liga = Wettbewerb_Von_Team(3, true);
  ASSERT_GE(liga, 0);
  ASSERT_TRUE(Eingang_Team_Liga_Wechseln(3, EDITOR_POOL));
  EXPECT_LT(Wettbewerb_Von_Team(3, true), 0);
  EXPECT_EQ(pool(0), (std::vector<int32_t>{3, 4}));
  EXPECT_TRUE(Eingang_Editor_Geaendert(EDITOR_LIGEN));
  EXPECT_TRUE(Eingang_Editor_Geaendert(EDITOR_TEAMS));
  ASSERT_TRUE(Eingang_Team_Liga_Wechseln(4, liga));
  int32_t teams[8];
  ASSERT_EQ(Wettbewerb_Get_Teams(liga, teams), 2);
  EXPECT_EQ(teams[0], 2);
  EXPECT_EQ(teams[1], 4);
  // The pseudo teams stay where they are.
  EXPECT_FALSE(Eingang_Team_Liga_Wechseln(Team_Transfermarkt(), liga));
}

TEST_F(EingangVereine, TransferMarketAndYouthPlayersNeitherMoveNorGo) {
  const int tm = Team_Transfermarkt(), jugend = Team_Jugendteam();
  ASSERT_TRUE(im_team(tm, 2));
  ASSERT_TRUE(im_team(jugend, 5));
  EXPECT_FALSE(Eingang_Spieler_Verschieben(2, tm, 3));
  EXPECT_FALSE(Eingang_Spieler_Verschieben(0, 2, tm));
  EXPECT_FALSE(Eingang_Spieler_Verschieben(5, jugend, 2));
  EXPECT_FALSE(Eingang_Spieler_Loeschen(2, tm));
  EXPECT_FALSE(Eingang_Spieler_Loeschen(5, jugend));
  EXPECT_TRUE(im_team(tm, 2));
  EXPECT_TRUE(im_team(jugend, 5));
  EXPECT_FALSE(im_team(3, 2));
  EXPECT_FALSE(Eingang_Editor_Geaendert(EDITOR_SPIELER));

  // An ordinary player changes his club, or leaves it.
  ASSERT_TRUE(Eingang_Spieler_Verschieben(0, 2, 4));
  EXPECT_TRUE(im_team(4, 0));
  EXPECT_FALSE(im_team(2, 0));
  EXPECT_TRUE(Eingang_Editor_Geaendert(EDITOR_SPIELER));
  ASSERT_TRUE(Eingang_Spieler_Loeschen(1, 2));
  EXPECT_FALSE(im_team(2, 1));
  EXPECT_EQ(Teamspieler_Ins_Array(2, nullptr, 0, 0), 0);
}

TEST_F(EingangVereine, AnInsertedLeagueGetsNewClubsThatAreWrittenAndReadBackInIt) {
  const int teams_vorher = Team_Anzahl();
  Eingang_Liga_Einfuegen_Fehler f{};
  const int32_t neu = Eingang_Liga_Einfuegen(1, 20, &f);
  ASSERT_GE(neu, 0);
  // Nobody answers the dialog: its presets of twenty clubs of twenty players stand.
  EXPECT_EQ(Eingang_Neue_Liga_Dialog(neu), 20);
  ASSERT_EQ(Team_Anzahl(), teams_vorher + 20);
  EXPECT_EQ(Eingang_Liga_Vereine(neu), 20);
  int32_t min = 0, max = 0;
  for (int t = teams_vorher; t < Team_Anzahl(); ++t) {
    EXPECT_EQ(Wettbewerb_Von_Team(t, true), neu) << t;
    EXPECT_EQ(Team_Wert(TEAM_NATION, t, 0, WERT_LESEN), Wettbewerb_Zeiger(neu)->LAND) << t;
    EXPECT_TRUE(Team_Ist_Normal(t, 0)) << t;
    std::vector<int32_t> liste(40);
    ASSERT_EQ(Teamspieler_Ins_Array(t, liste.data(), 40, 0), 20) << t;
    liste.resize(20);
    // The second level's band, below the top league's.
    Team_Staerke_Grenzen(t, &min, &max);
    for (int32_t spnr : liste) {
      const int32_t s = Spieler_Wert(SP_STAERKE, spnr, 0, WERT_LESEN);
      EXPECT_GE(s, min - 50) << spnr;
      EXPECT_LE(s, max + 50) << spnr;
    }
  }
  // Named by a running count of the clubs made so far.
  const std::string name = Team_String(TEAM_NAME_FELD, teams_vorher, nullptr, WERT_LESEN);
  EXPECT_EQ(name.rfind("Neuer Verein ", 0), 0u) << name;
  EXPECT_TRUE(Eingang_Editor_Geaendert(EDITOR_SPIELER));
  EXPECT_TRUE(Eingang_Editor_Geaendert(EDITOR_TEAMS));
  EXPECT_TRUE(Eingang_Editor_Geaendert(EDITOR_LIGEN));

  // Written as set 2 and read back: the clubs play in the new league.
  ASSERT_TRUE(Eingang_Absteiger_Aufsteiger_Check());
  for (int art = 0; art < EDITOR_ARTEN; ++art) ASSERT_TRUE(Eingang_Editor_Set_Schreiben(art, 1, "Neue Liga")) << art;
  Config_Modify_Free();
  Wettbewerb_Exit();
  Team_Laden(1);
  ASSERT_EQ(Spieler(1), 1);
  Spieler_Anpassen();
  ASSERT_TRUE(Config_Modify_Init(1));
  ASSERT_EQ(Team_Anzahl(), teams_vorher + 20);
  const int32_t gelesen = Wettbewerb_Von_Team(teams_vorher, true);
  ASSERT_GE(gelesen, 0);
  EXPECT_EQ(Eingang_Liga_Vereine(gelesen), 20);
  EXPECT_EQ(Team_String(TEAM_NAME_FELD, teams_vorher, nullptr, WERT_LESEN), name);
  EXPECT_EQ(Teamspieler_Ins_Array(Team_Anzahl() - 1, nullptr, 0, 0), 20);
}

}  // namespace

namespace {

// Deleting a stored set from the configuration lists.
class EditorDateien : public konfig::KonfigOrdner {
 protected:
  void TearDown() override {
    Menue_Requester_Unterdrueckt = 0;
    Eingang_Editor_Zuruecksetzen();
    KonfigOrdner::TearDown();
  }
  bool da(int set) const { return std::filesystem::exists(ordner + "/" + std::to_string(set + 1) + "_spieler.cfg"); }
  static int eintrag_von(int set) {
    for (int e = 0; e < Eingang_Konfigurationen_Anzahl(KONFIG_SPIELER); ++e)
      if (Eingang_Konfiguration_Set(KONFIG_SPIELER, e) == set) return e;
    return -1;
  }
};

TEST_F(EditorDateien, TheDeliveredSetStaysAndAnotherGoes) {
  for (int set = 0; set < 3; ++set)
    datei(set, "spieler.cfg", "INFOTEXT \"Satz " + std::to_string(set + 1) + "\"\r\nLETZTER_SPIELER 0\r\n");
  Eingang_Slots_Leeren();
  Eingang_Konfigurationen_Lesen();
  ASSERT_EQ(Eingang_Konfigurationen_Anzahl(KONFIG_SPIELER), 3);
  EXPECT_FALSE(Eingang_Config_Loeschen(KONFIG_SPIELER, eintrag_von(0)));
  EXPECT_TRUE(da(0));
  // With 1 to 3 taken the first free number is the fourth.
  EXPECT_EQ(Eingang_Editor_Freier_Set(EDITOR_SPIELER), 3);
  // The set in use is not deleted; another one goes.
  const int in_gebrauch = Eingang_Konfiguration_Geladen(KONFIG_SPIELER);
  const int weg = in_gebrauch == 1 ? 2 : 1;
  if (in_gebrauch > 0) {
    EXPECT_FALSE(Eingang_Config_Loeschen(KONFIG_SPIELER, eintrag_von(in_gebrauch)));
  }
  // Without an answer the question keeps the file; with yes it goes.
  EXPECT_FALSE(Eingang_Config_Loeschen(KONFIG_SPIELER, eintrag_von(weg)));
  EXPECT_TRUE(da(weg));
  Menue_Requester_Unterdrueckt = 1;
  EXPECT_TRUE(Eingang_Config_Loeschen(KONFIG_SPIELER, eintrag_von(weg)));
  Menue_Requester_Unterdrueckt = 0;
  EXPECT_FALSE(da(weg));
  EXPECT_TRUE(da(3 - weg));
  EXPECT_EQ(Eingang_Konfigurationen_Anzahl(KONFIG_SPIELER), 2);
  EXPECT_EQ(eintrag_von(weg), -1);
  // The gap is the first free number now.
  EXPECT_EQ(Eingang_Editor_Freier_Set(EDITOR_SPIELER), weg);
}

}  // namespace
