// The editor's session on the competition configuration: edits of the table
// and the file written back.
#include "records/wettbewerb_modify.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "host/host.h"
#include "records/team.h"
#include "platform/read_config.h"
#include "platform/registry.h"
#include "platform/temp.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_abfragen.h"
#include "records/wettbewerb_config.h"
#include "support/umgebung.h"

namespace {

// Two levels of a home league system and a cup.
const char* const kLigasystem =
    "NEUER_WETTBEWERB\n NAME \"Erste Liga\"\n IDENTIFIKATION L1\n TEAMS 4\n MODUS RUECKSPIELE\n MODUS HEIMRECHT\n"
    " LAND #DEUTSCHLAND\n BASISLIGA JA\n VISUELL_NACHFOLGER #L2\n VISUELL_PARALLEL #L1\n"
    " QUALI_FUER #L1,#L1,#L1,#L2\n STARTTEILNEHMER 10,11,12,13\n"
    "NEUER_WETTBEWERB\n NAME \"Zweite Liga\"\n IDENTIFIKATION L2\n TEAMS 4\n MODUS RUECKSPIELE\n MODUS HEIMRECHT\n"
    " LAND #DEUTSCHLAND\n BASISLIGA JA\n VISUELL_PARALLEL #L2\n"
    " QUALI_FUER #L1,#L2,#L2,#L2\n STARTTEILNEHMER 14,15,16,17\n"
    "NEUER_WETTBEWERB\n NAME Pokal\n IDENTIFIKATION POKAL\n TEAMS 8\n MODUS KO_SYSTEM\n LAND #DEUTSCHLAND\n";

// What a league is, independent of where in the table it stands: its
// references are given by name.
struct Liga {
  std::string name;
  int32_t teams, spieltage, land;
  uint32_t modus;
  bool basis;
  std::string nachfolger, gruppe;
  std::vector<std::string> quali;
  std::vector<int> vereine;
  bool operator==(const Liga&) const = default;
};

std::string name_bei(int index) {
  const Wettbewerb_Daten* w = Wettbewerb_Record(index);
  return w && w->Name[0] ? w->Name : "-";
}

std::vector<Liga> modell() {
  std::vector<Liga> ligen;
  for (int i = 0; i < MAX_WETTBEWERBE && Wettbewerb_Record(i)->Name[0]; ++i) {
    const Wettbewerb_Daten& w = *Wettbewerb_Record(i);
    Liga l{w.Name,
           w.TEAMS,
           w.SPIELTAGE,
           w.LAND,
           w.Modus,
           w.BASISLIGA != 0,
           name_bei(w.Visueller_Nachfolger),
           name_bei(w.Visuell_Gruppe),
           {},
           {}};
    for (int p = 0; p < w.TEAMS; ++p) l.quali.push_back(name_bei(w.Quali_Fuer[0][p]));
    for (int k = 0; k < w.Teams_Gemeldet; ++k) l.vereine.push_back(w.Liste_A[k]);
    ligen.push_back(l);
  }
  return ligen;
}

int32_t id_von(const char* name) {
  for (int i = 0; i < MAX_WETTBEWERBE && Wettbewerb_Record(i)->Name[0]; ++i)
    if (name_bei(i) == name) return Wettbewerb_Record(i)->Id;
  return -1;
}

class WettbewerbModifyTest : public ::testing::Test {
 protected:
  std::string ordner;

  void SetUp() override {
    ordner = testhilfe::temp_ordner("wettbewerb_modify");
    String_Kopieren_Max(App_Pfade.config, ordner.c_str(), sizeof App_Pfade.config);
    Read_Config_Set_Checksumme(true);
    datei("wettbewerb_alias.cfg", "DEUTSCHLAND 0\nAUSLAND 1\n");
    datei("wettbewerb.cfg", kLigasystem);
    host::log_clear_captured();
    ASSERT_TRUE(Config_Modify_Init(0));
  }
  void TearDown() override {
    Config_Modify_Free();
    Wettbewerb_Exit();
  }
  void datei(const std::string& name, const std::string& inhalt) {
    std::ofstream(ordner + "/1_" + name, std::ios::binary) << inhalt;
  }
};

TEST_F(WettbewerbModifyTest, ClubCountSetsMatchDaysAndTheQualificationPlaces) {
  const int32_t l2 = id_von("Zweite Liga");
  const struct { int32_t teams, spieltage; } faelle[] = {{17, 34}, {18, 34}, {24, 46}, {10, 18}, {0, 0}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.teams);
    ASSERT_TRUE(Config_Modify_Teamanzahl(l2, f.teams));
    const Wettbewerb_Daten& w = *Wettbewerb_Zeiger(l2);
    EXPECT_EQ(w.TEAMS, f.teams);
    EXPECT_EQ(w.SPIELTAGE, f.spieltage);
    EXPECT_EQ(w.BEST_OF_X, 1);
    // Places beyond the count qualify for nothing; new places stay in the league,
    // the promotion place keeps its target.
    for (int p = 0; p < MAX_TEAMS_PRO_WETTBEWERB; ++p)
      EXPECT_EQ(w.Quali_Fuer[0][p], p >= f.teams ? -1 : (p == 0 ? 0 : 1)) << p;
  }
  EXPECT_FALSE(Config_Modify_Teamanzahl(l2, 25));
  EXPECT_FALSE(Config_Modify_Teamanzahl(l2, -1));
}

TEST_F(WettbewerbModifyTest, SettersKeepToTheirRangesAndTheSession) {
  const int32_t l1 = id_von("Erste Liga");
  EXPECT_FALSE(Config_Modify_Set_Spieltage(l1, 0));
  EXPECT_FALSE(Config_Modify_Set_Spieltage(l1, 51));
  EXPECT_TRUE(Config_Modify_Set_Spieltage(l1, 50));
  EXPECT_EQ(Wettbewerb_Zeiger(l1)->SPIELTAGE, 50);
  EXPECT_TRUE(Config_Modify_Set_Modus(l1, 0));
  EXPECT_EQ(Wettbewerb_Zeiger(l1)->Modus, 3u);
  EXPECT_TRUE(Config_Modify_Set_Name(l1, "Oberste Liga"));
  EXPECT_STREQ(Wettbewerb_Zeiger(l1)->Name, "Oberste Liga");
  EXPECT_FALSE(Config_Modify_Set_Grafik_Nummer(l1, -1));
  EXPECT_FALSE(Config_Modify_Set_Name(77, "x"));
  // The foreign country gets its leagues on another weekday.
  EXPECT_TRUE(Config_Modify_Land(l1, 1));
  EXPECT_EQ(Wettbewerb_Zeiger(l1)->WOCHENTAG, 1);
  Config_Modify_Free();
  EXPECT_FALSE(Config_Modify_Aktiv());
  EXPECT_FALSE(Config_Modify_Set_Spieltage(l1, 20));
  EXPECT_FALSE(Config_Modify_Teamanzahl(l1, 18));
  EXPECT_EQ(Config_Modify_Einfuegen(-1, -1), -1);
  EXPECT_FALSE(Config_Modify_Schreiben(1, nullptr));
}

TEST_F(WettbewerbModifyTest, InsertMoveDeleteAreWrittenAndReadBackAlike) {
  const int32_t l1 = id_von("Erste Liga"), l2 = id_von("Zweite Liga");
  // A new level below the second league, and a second league beside it.
  const int32_t dritte = Config_Modify_Einfuegen(-1, l2);
  ASSERT_GE(dritte, 50);
  EXPECT_STREQ(Wettbewerb_Zeiger(dritte)->Name, "Neue Liga");
  EXPECT_EQ(Wettbewerb_Zeiger(l2)->Visueller_Nachfolger, Wettbewerb_Index_Von_Id(dritte));
  ASSERT_TRUE(Config_Modify_Set_Name(dritte, "Dritte Liga"));
  ASSERT_TRUE(Config_Modify_Teamanzahl(dritte, 18));
  const int32_t nord = Config_Modify_Einfuegen(l2, -1);
  ASSERT_GE(nord, 50);
  ASSERT_TRUE(Config_Modify_Set_Name(nord, "Zweite Liga Nord"));
  EXPECT_EQ(Wettbewerb_Zeiger(nord)->Visuell_Gruppe, Wettbewerb_Index_Von_Id(l2));
  // The third level moves beside the first, and keeps all it has.
  ASSERT_TRUE(Config_Modify_Verschieben(dritte, l1, -1));
  const Wettbewerb_Daten* verschoben = Wettbewerb_Zeiger(dritte);
  ASSERT_NE(verschoben, nullptr);
  EXPECT_STREQ(verschoben->Name, "Dritte Liga");
  EXPECT_EQ(verschoben->TEAMS, 18);
  EXPECT_EQ(Wettbewerb_Index_Von_Id(dritte), Wettbewerb_Index_Von_Id(l1) + 1);
  // The cup goes; the promotion of the second league still names the first.
  ASSERT_TRUE(Config_Modify_Loeschen(id_von("Pokal")));
  EXPECT_EQ(id_von("Pokal"), -1);
  const std::vector<Liga> vorher = modell();
  ASSERT_EQ(vorher.size(), 4u);

  // The delivered set is never written over; a new set gets the file and a
  // copy of the alias list its names need.
  std::ifstream original(ordner + "/1_wettbewerb.cfg", std::ios::binary);
  const std::string vorher_datei((std::istreambuf_iterator<char>(original)), std::istreambuf_iterator<char>());
  EXPECT_FALSE(Config_Modify_Schreiben(0, "Nicht hier"));
  ASSERT_TRUE(Config_Modify_Schreiben(1, "Mit Dritter Liga"));
  std::ifstream danach(ordner + "/1_wettbewerb.cfg", std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(danach)), std::istreambuf_iterator<char>()), vorher_datei);
  EXPECT_FALSE(std::filesystem::exists(ordner + "/2_wettbewerb.cfg.neu"));
  EXPECT_TRUE(std::filesystem::exists(ordner + "/2_wettbewerb_alias.cfg"));
  host::log_clear_captured();
  ASSERT_TRUE(Config_Modify_Init(1));
  // The checksum the writer entered is the one the reader sums.
  EXPECT_EQ(host::log_captured().find("Urzustand"), std::string::npos) << host::log_captured();
  EXPECT_EQ(modell(), vorher);
  EXPECT_STREQ(Read_Config_Infotext(CONFIG_WETTBEWERB, 1), "Mit Dritter Liga");
}

TEST_F(WettbewerbModifyTest, RefusedEditsLeaveTheTableAsItWas) {
  const std::vector<Liga> vorher = modell();
  // Only the base leagues may not all go.
  ASSERT_TRUE(Config_Modify_Loeschen(id_von("Erste Liga")));
  EXPECT_FALSE(Config_Modify_Loeschen(id_von("Zweite Liga")));
  EXPECT_EQ(id_von("Zweite Liga") >= 0, true);
  // A full table takes no further record.
  ASSERT_TRUE(Config_Modify_Init(0));
  int eingefuegt = 0;
  while (Config_Modify_Einfuegen(-1, -1) >= 0) ++eingefuegt;
  EXPECT_EQ(eingefuegt, MAX_WETTBEWERBE - 3);
  EXPECT_NE(host::log_captured().find("Keine weiterer Wettbewerb mehr m"), std::string::npos);
  ASSERT_TRUE(Config_Modify_Init(0));
  EXPECT_EQ(modell(), vorher);
  EXPECT_FALSE(Config_Modify_Init(4));  // no such set
  EXPECT_FALSE(Config_Modify_Aktiv());
}

TEST_F(WettbewerbModifyTest, SwappedLeaguesChangePlacesInTheTree) {
  const int32_t l1 = id_von("Erste Liga"), l2 = id_von("Zweite Liga");
  const int i1 = Wettbewerb_Index_Von_Id(l1), i2 = Wettbewerb_Index_Von_Id(l2);
  ASSERT_TRUE(Config_Modify_Tauschen(l1, l2));
  // The second league is now the top level: the first follows it, and its
  // promotion place has become the first league's relegation place.
  EXPECT_EQ(Wettbewerb_Record(i2)->Id, l1);
  EXPECT_EQ(Wettbewerb_Record(i2)->Visueller_Nachfolger, i1);
  EXPECT_EQ(Wettbewerb_Record(i1)->Visueller_Nachfolger, -1);
  EXPECT_EQ(Wettbewerb_Record(i2)->Quali_Fuer[0][3], i1);
  EXPECT_EQ(Wettbewerb_Record(i1)->Quali_Fuer[0][0], i2);
  EXPECT_EQ(Wettbewerb_Record(i1)->Quali_Fuer[0][1], i1);
}

// A competition is asked for by its id all day long and the answer is kept:
// after every edit that writes, swaps or moves ids (each id asked for before
// it) each id still names the record a walk over the table finds first.
TEST_F(WettbewerbModifyTest, EveryEditLeavesEachIdWhereTheWalkFindsIt) {
  const auto gelaufen = [](int32_t id) {
    for (int i = 0; i < MAX_WETTBEWERBE; ++i)
      if (Wettbewerb_Record(i)->Id == id && Wettbewerb_Record(i)->Name[0]) return i;
    return -1;
  };
  std::vector<int32_t> ids;
  const auto fragen = [&](const char* was) {
    for (int i = 0; i < MAX_WETTBEWERBE; ++i) ids.push_back(Wettbewerb_Record(i)->Id);
    for (const int32_t id : ids)
      for (int mal = 0; mal < 2; ++mal) ASSERT_EQ(Wettbewerb_Index_Von_Id(id), gelaufen(id)) << was << ", Id " << id;
  };
  const int32_t l1 = id_von("Erste Liga"), l2 = id_von("Zweite Liga");
  ids = {-1, 0, 1, 2, 3, 50, 51, 99999};
  fragen("Beginn");
  ASSERT_TRUE(Config_Modify_Tauschen(l1, l2));
  fragen("Tausch");
  const int32_t dritte = Config_Modify_Einfuegen(-1, l1);
  ASSERT_GE(dritte, 0);
  fragen("Einfuegen");
  const int32_t vorn = Config_Modify_Einfuegen(l1, -1);
  ASSERT_GE(vorn, 0);
  fragen("Einfuegen daneben");
  // Moved to a place before its own: for a moment two records hold its id.
  ASSERT_TRUE(Config_Modify_Verschieben(dritte, l2, -1));
  fragen("Verschieben nach vorn");
  ASSERT_TRUE(Config_Modify_Verschieben(l2, vorn, -1));
  fragen("Verschieben nach hinten");
  ASSERT_TRUE(Config_Modify_Loeschen(id_von("Pokal")));
  fragen("Loeschen");
  const int32_t dummy = Wettbewerb_Neu_Dummy("Freundschaftsspiele");
  ASSERT_GE(dummy, 0);
  fragen("Dummy");
  ASSERT_TRUE(Wettbewerb_Dummy_Freigeben(dummy));
  fragen("Dummy frei");
  ASSERT_TRUE(Config_Modify_Init(0));
  fragen("neu gelesen");
}

// A club's competition, base league, level and the weight of its competitions
// stand on its record for the day's routines: every edit of the session that
// moves a club, swaps two leagues' ids or reshapes the tree leaves them as a
// walk over the lists finds them.
TEST_F(WettbewerbModifyTest, TheClubsRecordsFollowEveryEditOfTheLeagues) {
  ASSERT_TRUE(Team_Tabelle_Anlegen(20));
  struct Teams_Frei {
    ~Teams_Frei() { Team_Freigeben(1); }
  } frei;
  const auto pruefen = [](const char* was) {
    for (int t = 0; t < Team_Anzahl(); ++t) {
      SCOPED_TRACE(std::string(was) + ", Team " + std::to_string(t));
      const int32_t liga = Wettbewerb_Von_Team_Suchen(t, true);
      EXPECT_EQ(Wettbewerb_Von_Team(t, false), Wettbewerb_Von_Team_Suchen(t, false));
      EXPECT_EQ(Wettbewerb_Von_Team(t, true), liga);
      EXPECT_EQ(Wettbewerb_Liga_Stufe(t), Wettbewerb_Liga_Stufe_Von_Liga(liga));
      EXPECT_EQ(Wettbewerb_Suche_Team_Platz(t, false, nullptr, nullptr), Wettbewerb_Gewicht_Suchen(t, false));
    }
  };
  const int32_t l1 = id_von("Erste Liga"), l2 = id_von("Zweite Liga");
  pruefen("Beginn");
  EXPECT_EQ(Wettbewerb_Von_Team(10, true), l1);
  EXPECT_EQ(Wettbewerb_Liga_Stufe(10), 100);
  ASSERT_TRUE(Config_Modify_Team_Wechseln(10, l1, l2));
  pruefen("Wechsel");
  EXPECT_EQ(Wettbewerb_Von_Team(10, true), l2);
  EXPECT_EQ(Wettbewerb_Liga_Stufe(10), 75);
  ASSERT_TRUE(Config_Modify_Tauschen(l1, l2));
  pruefen("Tausch");
  const int32_t dritte = Config_Modify_Einfuegen(-1, l1);
  ASSERT_GE(dritte, 0);
  pruefen("Einfuegen");
  ASSERT_TRUE(Config_Modify_Team_Wechseln(12, Wettbewerb_Von_Team(12, true), dritte));
  pruefen("Wechsel in die neue Liga");
  EXPECT_EQ(Wettbewerb_Von_Team(12, true), dritte);
  ASSERT_TRUE(Config_Modify_Verschieben(dritte, id_von("Zweite Liga"), -1));
  pruefen("Verschieben");
  ASSERT_TRUE(Config_Modify_Loeschen(id_von("Pokal")));
  pruefen("Pokal geloescht");
  ASSERT_TRUE(Config_Modify_Loeschen(dritte));
  pruefen("Liga geloescht");
  EXPECT_EQ(Wettbewerb_Von_Team(12, true), -1);
  EXPECT_EQ(Wettbewerb_Liga_Stufe(12), 100);
}

// A game start while the session holds the table is refused and says why;
// the session's edits stay, and once the session is closed the start reads
// the set.
TEST_F(WettbewerbModifyTest, AStartDuringTheSessionIsRefusedAndKeepsItsEdits) {
  ASSERT_TRUE(Config_Modify_Set_Name(id_von("Pokal"), "Landespokal"));
  const std::vector<Liga> bearbeitet = modell();
  host::log_clear_captured();
  EXPECT_FALSE(Wettbewerbe_Starten(0, 0));
  EXPECT_NE(host::log_captured().find("Config_Modify noch aktiv\rSpielstart nicht m"), std::string::npos)
      << host::log_captured();
  EXPECT_TRUE(Config_Modify_Aktiv());
  EXPECT_EQ(modell(), bearbeitet);

  Config_Modify_Free();
  EXPECT_TRUE(Wettbewerbe_Starten(0, 0));
  EXPECT_EQ(id_von("Landespokal"), -1);
  EXPECT_NE(id_von("Pokal"), -1);
}

}  // namespace

namespace {

// The whole demo configuration, every kind of competition in it, written back
// unchanged reads as the same table under a checksum that holds.
TEST(WettbewerbModifyDemo, UnchangedDemoSetIsWrittenBackAlike) {
  const std::string ordner = testhilfe::temp_ordner("wettbewerb_modify_demo");
  for (const char* name : {"1_wettbewerb.cfg", "1_wettbewerb_alias.cfg"})
    std::filesystem::copy_file(testhilfe::demo_app(false) + "/config_files/" + name, ordner + "/" + name,
                               std::filesystem::copy_options::overwrite_existing);
  String_Kopieren_Max(App_Pfade.config, ordner.c_str(), sizeof App_Pfade.config);
  Read_Config_Set_Checksumme(true);
  ASSERT_TRUE(Config_Modify_Init(0));
  const std::vector<Liga> vorher = modell();
  std::vector<Wettbewerb_Daten> records;
  for (int i = 0; i < MAX_WETTBEWERBE; ++i) records.push_back(*Wettbewerb_Record(i));
  ASSERT_TRUE(Config_Modify_Schreiben(1, "Demo"));
  // The written file opens with the same comment header as the delivered one.
  const std::string geliefert = testhilfe::datei_lesen(ordner + "/1_wettbewerb.cfg");
  const std::string geschrieben = testhilfe::datei_lesen(ordner + "/2_wettbewerb.cfg");
  const std::size_t kopf = geliefert.find("CHECKSUMME");
  ASSERT_NE(kopf, std::string::npos);
  EXPECT_EQ(geschrieben.substr(0, kopf), geliefert.substr(0, kopf));
  host::log_clear_captured();
  ASSERT_TRUE(Config_Modify_Init(1));
  EXPECT_EQ(host::log_captured().find("Requester_Printf"), std::string::npos) << host::log_captured();
  EXPECT_EQ(modell(), vorher);
  for (int i = 0; i < MAX_WETTBEWERBE; ++i) {
    SCOPED_TRACE(i);
    const Wettbewerb_Daten& a = records[static_cast<std::size_t>(i)];
    const Wettbewerb_Daten& b = *Wettbewerb_Record(i);
    EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << a.Name;
  }
  Config_Modify_Free();
  Wettbewerb_Exit();
}

}  // namespace
