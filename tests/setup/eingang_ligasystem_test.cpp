// The editor's check of promotion and relegation between the levels of a
// league system.
#include "setup/eingang_ligasystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/cp1252.h"
#include "host/host.h"
#include "platform/haken.h"
#include "platform/read_config.h"
#include "platform/registry.h"
#include "platform/temp.h"
#include "records/team.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_modify.h"
#include "setup/eingang.h"
#include "setup/eingang_editor.h"
#include "support/umgebung.h"

namespace {

// Top league L1 (4 clubs), below it the row L2 and L2B (4 clubs each).
// L1 relegates its last place to L2; L2 promotes its first place, L2B none.
// Each has its four clubs.
const char* const kLigasystem =
    "NEUER_WETTBEWERB\n NAME \"Erste Liga\"\n IDENTIFIKATION L1\n TEAMS 4\n LAND 0\n BASISLIGA JA\n"
    " VISUELL_NACHFOLGER #L2\n QUALI_FUER #L1,#L1,#L1,#L2\n STARTTEILNEHMER 0,1,2,3\n"
    "NEUER_WETTBEWERB\n NAME \"Zweite Nord\"\n IDENTIFIKATION L2\n TEAMS 4\n LAND 0\n BASISLIGA JA\n"
    " VISUELL_PARALLEL #L2\n QUALI_FUER #L1,#L2,#L2,#L2\n STARTTEILNEHMER 4,5,6,7\n"
    "NEUER_WETTBEWERB\n NAME \"Zweite Sued\"\n IDENTIFIKATION L2B\n TEAMS 4\n LAND 0\n BASISLIGA JA\n"
    " VISUELL_PARALLEL #L2\n QUALI_FUER #L2B,#L2B,#L2B,#L2B\n STARTTEILNEHMER 8,9,10,11\n";

class EingangLigasystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string ordner = testhilfe::temp_ordner("eingang_ligasystem");
    String_Kopieren_Max(App_Pfade.config, ordner.c_str(), sizeof App_Pfade.config);
    Read_Config_Set_Checksumme(true);
    std::ofstream(ordner + "/1_wettbewerb_alias.cfg", std::ios::binary) << "DEUTSCHLAND 0\n";
    std::ofstream(ordner + "/1_wettbewerb.cfg", std::ios::binary) << kLigasystem;
    // No club table: the home country is the first league's.
    Team_Freigeben(1);
    Eingang_Editor_Zuruecksetzen();
    // No manager: the editor's questions go to everyone.
    Eingang_Slots_Leeren();
    ASSERT_TRUE(Config_Modify_Init(0));
  }
  void TearDown() override {
    Config_Modify_Free();
    Wettbewerb_Exit();
    Eingang_Editor_Zuruecksetzen();
  }
  static std::string text(int32_t id, int vereine, bool* ok = nullptr) {
    char puffer[200];
    const bool r = Eingang_Liga_Pruefen(id, vereine, puffer, sizeof puffer);
    if (ok) *ok = r;
    return puffer;
  }
};

TEST_F(EingangLigasystemTest, LevelsAndPlacesFollowTheDisplayTree) {
  EXPECT_EQ(Eingang_Liga_Ebene(0), 0);
  EXPECT_EQ(Eingang_Liga_Ebene(1), 1);
  EXPECT_EQ(Eingang_Liga_Ebene(2), 1);
  int ab = -1, auf = -1;
  ASSERT_TRUE(Eingang_Get_Absteiger_Aufsteiger(0, &ab, &auf));
  EXPECT_EQ(ab, 1);
  EXPECT_EQ(auf, 0);
  ASSERT_TRUE(Eingang_Get_Absteiger_Aufsteiger(1, &ab, &auf));
  EXPECT_EQ(ab, 0);
  EXPECT_EQ(auf, 1);
  EXPECT_FALSE(Eingang_Get_Absteiger_Aufsteiger(1, nullptr, &auf));
}

TEST_F(EingangLigasystemTest, InfoTextNamesEachProblemOrSaysOk) {
  bool ok = false;
  // The top league cannot be moved; its relegation matches the row below.
  EXPECT_EQ(text(0, 4, &ok), "Erste Liga (nicht bewegbar) : Ok.");
  EXPECT_TRUE(ok);
  EXPECT_EQ(text(1, 4, &ok), "Zweite Nord: Ok.");
  EXPECT_TRUE(ok);
  EXPECT_EQ(text(1, 6, &ok), "Zweite Nord:  2 Vereine zuviel");
  EXPECT_FALSE(ok);
  EXPECT_EQ(text(2, 3), "Zweite Sued:  1 Vereine zuwenig");
  // A second promotion place in the row below: one relegated club too few above,
  // one promoted club too many below.
  ASSERT_TRUE(Config_Modify_Teamanzahl(2, 4));
  Wettbewerb_Zeiger(2)->Quali_Fuer[0][0] = 0;
  EXPECT_EQ(text(0, 4, &ok), "Erste Liga (nicht bewegbar) :  1 Absteiger zuwenig");
  EXPECT_FALSE(ok);
  EXPECT_EQ(text(2, 5), "Zweite Sued:  1 Vereine zuviel bzw.  1 Aufsteiger zuviel");
}

// The places of the table in order, each by its target's name ("-" for none).
std::vector<std::string> plaetze(int32_t id) {
  std::vector<std::string> p;
  const Wettbewerb_Daten* w = Wettbewerb_Zeiger(id);
  for (int k = 0; w && k < w->TEAMS; ++k) {
    const Wettbewerb_Daten* z = Wettbewerb_Record(w->Quali_Fuer[0][k]);
    p.push_back(z && z->Name[0] ? z->Name : "-");
  }
  return p;
}

TEST_F(EingangLigasystemTest, RowsShowTheLevelsTopDown) {
  const Eingang_Reihen r = Eingang_Ligasystem_Reihen(nullptr);
  EXPECT_EQ(r.ebenen, 2);
  EXPECT_EQ(r.ligen[0], std::vector<int32_t>({0}));
  EXPECT_EQ(r.ligen[1], std::vector<int32_t>({1, 2}));
  EXPECT_TRUE(r.ligen[2].empty());
  EXPECT_TRUE(Eingang_Liga_Hat_Nachbar(0, true));
  EXPECT_FALSE(Eingang_Liga_Hat_Nachbar(0, false));
  EXPECT_FALSE(Eingang_Liga_Hat_Nachbar(2, true));
}

TEST_F(EingangLigasystemTest, RelegationAndPromotionPlacesAreDealtOverTheNeighbourLevel) {
  ASSERT_TRUE(Config_Modify_Teamanzahl(0, 8));
  // Three relegated clubs over two leagues below: from the last place up, in
  // turn, the remainder to the first league.
  Eingang_Auf_Abstieg_Setzen(0, true, 3);
  EXPECT_EQ(plaetze(0), std::vector<std::string>({"Erste Liga", "Erste Liga", "Erste Liga", "Erste Liga", "Erste Liga",
                                                  "Zweite Nord", "Zweite Sued", "Zweite Nord"}));
  Eingang_Auf_Abstieg_Setzen(2, false, 2);
  EXPECT_EQ(plaetze(2), std::vector<std::string>({"Erste Liga", "Erste Liga", "Zweite Sued", "Zweite Sued"}));
  int ab = 0, auf = 0;
  ASSERT_TRUE(Eingang_Get_Absteiger_Aufsteiger(0, &ab, &auf));
  EXPECT_EQ(ab, 3);
  // Fewer relegated clubs give their places back to the league.
  Eingang_Auf_Abstieg_Setzen(0, true, 1);
  ASSERT_TRUE(Eingang_Get_Absteiger_Aufsteiger(0, &ab, &auf));
  EXPECT_EQ(ab, 1);
  EXPECT_EQ(plaetze(0).back(), "Zweite Nord");
  // Nothing goes up from the top, nothing down from the lowest level.
  Eingang_Auf_Abstieg_Setzen(0, false, 2);
  Eingang_Auf_Abstieg_Setzen(1, true, 2);
  ASSERT_TRUE(Eingang_Get_Absteiger_Aufsteiger(0, &ab, &auf));
  EXPECT_EQ(auf, 0);
  ASSERT_TRUE(Eingang_Get_Absteiger_Aufsteiger(1, &ab, &auf));
  EXPECT_EQ(ab, 0);
}

TEST_F(EingangLigasystemTest, AFullRemainderIsNotLostOverThreeLeagues) {
  Eingang_Liga_Einfuegen_Fehler f{};
  ASSERT_GE(Eingang_Liga_Einfuegen(1, 4, &f), 0);
  ASSERT_TRUE(Config_Modify_Teamanzahl(0, 10));
  // Five over three: each league one, the first two one more.
  Eingang_Auf_Abstieg_Setzen(0, true, 5);
  int ab = 0, auf = 0;
  ASSERT_TRUE(Eingang_Get_Absteiger_Aufsteiger(0, &ab, &auf));
  EXPECT_EQ(ab, 5);
}

TEST_F(EingangLigasystemTest, MatchDayChoicesAreRoundsOfARoundRobin) {
  const struct {
    int teams;
    std::vector<int32_t> tage;
  } faelle[] = {{18, {17, 34}}, {17, {17, 34}}, {10, {9, 18, 27, 36, 45}}, {24, {23, 46}}, {0, {}}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.teams);
    int32_t werte[22];
    const int n = Eingang_Spieltage_Auswahl(f.teams, werte, 22);
    EXPECT_EQ(std::vector<int32_t>(werte, werte + n), f.tage);
  }
}

TEST_F(EingangLigasystemTest, FewerClubsTakeBackPlacesThatNoLongerFit) {
  // A third level below, so that the second promotes and relegates.
  Eingang_Liga_Einfuegen_Fehler f{};
  const int32_t dritte = Eingang_Liga_Einfuegen(2, 20, &f);
  ASSERT_GE(dritte, 0);
  EXPECT_EQ(Eingang_Ligasystem_Reihen(nullptr).ebenen, 3);
  bool angepasst = true;
  ASSERT_TRUE(Eingang_Liga_Teamzahl_Setzen(1, 24, &angepasst));
  EXPECT_FALSE(angepasst);
  Eingang_Auf_Abstieg_Setzen(1, false, 4);
  Eingang_Auf_Abstieg_Setzen(1, true, 16);
  ASSERT_TRUE(Eingang_Liga_Teamzahl_Setzen(1, 18, &angepasst));
  EXPECT_TRUE(angepasst);
  int ab = 0, auf = 0;
  ASSERT_TRUE(Eingang_Get_Absteiger_Aufsteiger(1, &ab, &auf));
  EXPECT_EQ(ab, 15);
  EXPECT_EQ(auf, 3);
  EXPECT_EQ(Wettbewerb_Zeiger(1)->TEAMS, 18);
  EXPECT_EQ(Wettbewerb_Zeiger(1)->SPIELTAGE, 34);
}

TEST_F(EingangLigasystemTest, ALevelTakesEightLeaguesAndTheTopNone) {
  Eingang_Liga_Einfuegen_Fehler f{};
  EXPECT_EQ(Eingang_Liga_Einfuegen(0, 20, &f), -1);
  EXPECT_EQ(f, Eingang_Liga_Einfuegen_Fehler::Oberste_Ebene);
  for (int k = 2; k < EINGANG_LIGEN_PRO_REIHE; ++k) {
    const int32_t neu = Eingang_Liga_Einfuegen(1, 20, &f);
    ASSERT_GE(neu, 0) << k;
    EXPECT_EQ(Eingang_Liga_Ebene(neu), 1);
    // A new league has no promoted and no relegated places.
    int ab = -1, auf = -1;
    ASSERT_TRUE(Eingang_Get_Absteiger_Aufsteiger(neu, &ab, &auf));
    EXPECT_EQ(ab + auf, 0);
  }
  EXPECT_EQ(Eingang_Ligasystem_Reihen(nullptr).ligen[1].size(), 8u);
  EXPECT_EQ(Eingang_Liga_Einfuegen(1, 20, &f), -1);
  EXPECT_EQ(f, Eingang_Liga_Einfuegen_Fehler::Ebene_Voll);
  // Nor can a league move onto the full level.
  const int32_t dritte = Eingang_Liga_Einfuegen(2, 20, &f);
  ASSERT_GE(dritte, 0);
  EXPECT_FALSE(Eingang_Liga_Verschieben(dritte, 1, &f));
  EXPECT_EQ(f, Eingang_Liga_Einfuegen_Fehler::Ebene_Voll);
}

TEST_F(EingangLigasystemTest, ViewCheckColoursFaultyLeaguesAndClearsTheFlag) {
  Eingang_Ligasystem_Bauen(false);
  EXPECT_TRUE(Eingang_Ligasystem_Ok());
  ASSERT_EQ(Eingang_Editor_Slot_Liga(0), 0);
  EXPECT_STREQ(Eingang_Editor_Slot_Info(0), "Erste Liga (nicht bewegbar) : Ok.");
  EXPECT_EQ(Eingang_Editor_Slot_Liga(3), -1);
  EXPECT_STREQ(Eingang_Editor_Slot_Info(3), "Freie Liga");
  // A league with places for clubs it has not got.
  Eingang_Liga_Einfuegen_Fehler f{};
  const int32_t neu = Eingang_Liga_Einfuegen(1, 20, &f);
  ASSERT_GE(neu, 0);
  Eingang_Ligasystem_Bauen(false);
  EXPECT_FALSE(Eingang_Ligasystem_Ok());
  EXPECT_STREQ(Eingang_Editor_Slot_Info(3), "Neue Liga:  20 Vereine zuwenig");
}

TEST_F(EingangLigasystemTest, InsertedMovedAndDeletedLeaguesAreReadBackAlike) {
  Eingang_Liga_Einfuegen_Fehler f{};
  const int32_t dritte = Eingang_Liga_Einfuegen(2, 6, &f);
  ASSERT_GE(dritte, 0);
  ASSERT_TRUE(Config_Modify_Set_Name(dritte, "Dritte Liga"));
  const int32_t nord = Eingang_Liga_Einfuegen(2, 6, &f);
  ASSERT_GE(nord, 0);
  ASSERT_TRUE(Config_Modify_Set_Name(nord, "Dritte Nord"));
  Eingang_Auf_Abstieg_Setzen(1, true, 2);
  // The south league moves down to the third level, the north league of the
  // third level is thrown away again.
  ASSERT_TRUE(Eingang_Liga_Verschieben(2, 2, &f));
  ASSERT_TRUE(Config_Modify_Loeschen(nord));
  const auto namen = [] {
    std::vector<std::vector<std::string>> reihen;
    const Eingang_Reihen r = Eingang_Ligasystem_Reihen(nullptr);
    for (const auto& reihe : r.ligen) {
      reihen.emplace_back();
      for (int32_t id : reihe) reihen.back().push_back(Wettbewerb_Zeiger(id)->Name);
    }
    return reihen;
  };
  const auto vorher = namen();
  EXPECT_EQ(vorher[2], std::vector<std::string>({"Dritte Liga", "Zweite Sued"}));
  std::vector<std::vector<std::string>> plaetze_vorher;
  for (const auto& reihe : Eingang_Ligasystem_Reihen(nullptr).ligen)
    for (int32_t id : reihe) plaetze_vorher.push_back(plaetze(id));

  ASSERT_TRUE(Config_Modify_Schreiben(1, "Drei Ebenen"));
  ASSERT_TRUE(Config_Modify_Init(1));
  EXPECT_EQ(namen(), vorher);
  std::vector<std::vector<std::string>> plaetze_nachher;
  for (const auto& reihe : Eingang_Ligasystem_Reihen(nullptr).ligen)
    for (int32_t id : reihe) plaetze_nachher.push_back(plaetze(id));
  EXPECT_EQ(plaetze_nachher, plaetze_vorher);
}

// What the editor said to the player, without a club table: every message
// and question reaches the one hook, and is answered no.
std::vector<std::string> gesagt;
void mitschreiben(const char* text) { gesagt.emplace_back(text); }

bool gesagt_mit(const std::string& teil) {
  for (const std::string& t : gesagt)
    if (t.find(teil) != std::string::npos) return true;
  return false;
}

TEST_F(EingangLigasystemTest, LeavingAsksOnlyForChangedKinds) {
  Haken_Fuer requester(Team_Requester_Haken, Team_Requester_Anbindung{});
  Team_Requester_Haken.Meldung_An_Alle = &mitschreiben;
  gesagt.clear();
  Eingang_Ligasystem_Bauen(false);
  EXPECT_TRUE(Eingang_Editor_Verlassen());
  EXPECT_TRUE(gesagt.empty());
  Eingang_Editor_Aenderung(EDITOR_LIGEN);
  EXPECT_TRUE(Eingang_Editor_Verlassen());
  EXPECT_TRUE(gesagt_mit("Sie haben Wettbewerbs-Daten ODER Team-Daten ge"));
  EXPECT_TRUE(gesagt_mit("^bbLiga^be-Daten UNBEDINGT nun speichern"));
  // Nothing else changed: the answer no is asked once more as the loss it means.
  EXPECT_TRUE(gesagt_mit("Wenn Sie das Speichern abbrechen, geht die Konfigurationsdatei"));
  EXPECT_FALSE(gesagt_mit("Sie haben Spieler-Daten"));
  // Not with a faulty league system: that is to be mended first.
  Eingang_Liga_Einfuegen_Fehler f{};
  ASSERT_GE(Eingang_Liga_Einfuegen(1, 20, &f), 0);
  Eingang_Ligasystem_Bauen(false);
  gesagt.clear();
  EXPECT_FALSE(Eingang_Editor_Verlassen());
  ASSERT_EQ(gesagt.size(), 1u);
  EXPECT_TRUE(gesagt_mit("Der Aufbau des Ligasystems ist noch nicht in Ordnung"));
}

TEST_F(EingangLigasystemTest, SavingNeverWritesTheDeliveredSet) {
  Eingang_Ligasystem_Bauen(false);
  EXPECT_EQ(Eingang_Editor_Freier_Set(EDITOR_LIGEN), 1);
  EXPECT_FALSE(Eingang_Editor_Set_Schreiben(EDITOR_LIGEN, 0, "Weg"));
  ASSERT_TRUE(Eingang_Editor_Set_Schreiben(EDITOR_LIGEN, 1, "Neu"));
  EXPECT_EQ(Eingang_Editor_Set(EDITOR_LIGEN), 1);
  EXPECT_FALSE(Eingang_Editor_Geaendert(EDITOR_LIGEN));
  // The set in use is not free; the next one is.
  EXPECT_EQ(Eingang_Editor_Freier_Set(EDITOR_LIGEN), 0 + 2);
}

// ---- The structure warnings of the league view ------------------------------------------

// A league for the warnings' league systems: two clubs of its own, the places
// staying in it.
std::string liga(const std::string& id, int land, int erster_verein, const std::string& lage) {
  return "NEUER_WETTBEWERB\n NAME \"Liga " + id + "\"\n IDENTIFIKATION " + id + "\n TEAMS 2\n LAND " +
         std::to_string(land) + "\n BASISLIGA JA\n" + lage + " QUALI_FUER #" + id + ",#" + id + "\n STARTTEILNEHMER " +
         std::to_string(erster_verein) + "," + std::to_string(erster_verein + 1) + "\n";
}

TEST_F(EingangLigasystemTest, StructureWarningsTellWhatTheViewCannotShow) {
  const std::string acht = "Sie arbeiten mit einem Ligasystem, daß über mehr als 8 horizontale Ebenen verfügt."_w;
  const std::string vier =
      "Sie arbeiten mit einem deutschen Ligasystem, daß über mehr als 4 vertikale Ebenen verfügt."_w;
  const std::string ausland = "Sie arbeiten mit einem ausländischen Ligasystem, daß über mehr als eine Liga verfügt."_w;
  // Nine leagues below the top one; five levels; a foreign country with two top
  // leagues of its own; and the fixture's system, which fits.
  std::string neun = liga("T", 0, 0, " VISUELL_NACHFOLGER #A0\n");
  for (int k = 0; k < 9; ++k) neun += liga("A" + std::to_string(k), 0, 2 + 2 * k, " VISUELL_PARALLEL #A0\n");
  std::string fuenf;
  for (int k = 0; k < 5; ++k)
    fuenf += liga("E" + std::to_string(k), 0, 2 * k,
                  k < 4 ? " VISUELL_NACHFOLGER #E" + std::to_string(k + 1) + "\n" : "");
  const std::string fremd = liga("H", 0, 0, "") + liga("F1", 1, 2, "") + liga("F2", 1, 4, "");
  struct Fall {
    const char* name;
    std::string ligen;
    std::vector<std::string> warnungen;
    int ebenen;
    std::size_t zweite_reihe, ausland;  // leagues shown in the second and the foreign row
  };
  const Fall faelle[] = {
      {"nine in a row", neun, {acht}, 2, 8, 0},
      {"five levels", fuenf, {vier}, 5, 1, 0},
      {"two foreign tops", fremd, {ausland}, 1, 0, 1},
      {"fits", kLigasystem, {}, 2, 2, 0},
  };
  const std::string ordner = App_Pfade.config;
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Config_Modify_Free();
    Wettbewerb_Exit();
    std::ofstream(ordner + "/2_wettbewerb_alias.cfg", std::ios::binary) << "DEUTSCHLAND 0\nAUSLAND 1\n";
    std::ofstream(ordner + "/2_wettbewerb.cfg", std::ios::binary) << f.ligen;
    ASSERT_TRUE(Config_Modify_Init(1));
    std::vector<std::string> warnungen;
    const Eingang_Reihen r = Eingang_Ligasystem_Reihen(&warnungen);
    ASSERT_EQ(warnungen.size(), f.warnungen.size());
    for (std::size_t k = 0; k < warnungen.size(); ++k)
      EXPECT_EQ(warnungen[k].rfind(f.warnungen[k], 0), 0u) << warnungen[k];
    EXPECT_EQ(r.ebenen, f.ebenen);
    EXPECT_EQ(r.ligen[1].size(), f.zweite_reihe);
    EXPECT_EQ(r.ligen[EINGANG_REIHE_AUSLAND].size(), f.ausland);
    // Each warning is given once however often its cause occurs; without a
    // list to fill the rows are the same.
    const Eingang_Reihen still = Eingang_Ligasystem_Reihen(nullptr);
    EXPECT_EQ(still.ebenen, r.ebenen);
  }
}

}  // namespace
