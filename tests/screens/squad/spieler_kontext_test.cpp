// The line-up lists' colour values and order, the tactic controls, and the
// player context menu with its squad actions, without the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/cp1252.h"
#include "menu/menue.h"
#include "menu/menue_kontextmenue.h"
#include "menu/menue_requester.h"
#include "records/manager.h"
#include "records/team.h"
#include "platform/haken.h"
#include "squad/assis.h"
#include "squad/kleine_liga.h"
#include "screens/squad/spieler_einsetzen.h"
#include "screens/squad/spieler_einsetzen_liste.h"
#include "screens/squad/spieler_einsetzen_taktik.h"
#include "screens/squad/spieler_kontext.h"

namespace {

using liga::KleineLiga;

int32_t sp(int code, int spnr) { return Spieler_Wert(code, spnr, 0, WERT_LESEN); }
void sp_setzen(int code, int spnr, int32_t w) { Spieler_Wert(code, spnr, w, WERT_SCHREIBEN); }

class Kontext : public KleineLiga {
 protected:
  void SetUp() override {
    KleineLiga::SetUp();
    Menue_Requester_Unterdrueckt = 0;
    kader_ = kader(0);
    gegner_ = kader(1);
    Aktuelles_Team = 0;
    Menue_Screen.manager = -1;
    // The club's manager is told what was refused (here: in the log).
    Manager_Neuer_Mitspieler(0, "Anna");
    // He sets his line-up himself.
    const int assi = Assis_Finde_Assistent(0, ASSI_AUFSTELLUNG);
    if (assi >= 0) Assis_Stab_Haken_Setzen(Assis_Assistenten(0), assi, ASSI_AUFSTELLUNG, false);
    for (int i = 0; i < 11; ++i) setzen(0, i == 0 ? kader_[0] : kader_[i + 1], 0x10);
    for (int i : {1, 12, 13, 14}) setzen(0, kader_[i], 0x20);
    host::log_clear_captured();
  }
  void setzen(int team, int spnr, uint32_t flag) {
    Teamspieler_Wert(TEAMSP_FLAGS, team, spnr, 0x30, WERT_BITS_LOESCHEN);
    Teamspieler_Wert(TEAMSP_FLAGS, team, spnr, static_cast<int32_t>(flag), WERT_BITS_SETZEN);
  }
  // The requester finds the club's manager, who is told what was refused.
  Haken_Fuer<int (*)()> team_anzahl_{Team_Requester_Haken.Team_Anzahl, &Team_Anzahl};
  Haken_Fuer<int (*)(int)> hat_manager_{Team_Requester_Haken.Team_Hat_Manager, &Team_Hat_Manager};
  std::vector<int> kader_, gegner_;
};

// --- Colour values and the order of the list ----------------------------------------

struct Prozentfall {
  int bit, code, wert, prozent;
};

class Farbwert : public Kontext, public ::testing::WithParamInterface<Prozentfall> {};

TEST_P(Farbwert, APropertyGivesItsPercentage) {
  const Prozentfall f = GetParam();
  const int spnr = kader_[3];
  sp_setzen(f.code, spnr, f.wert);
  ASSERT_EQ(sp(f.code, spnr), f.wert);
  EXPECT_EQ(Spieler_Einsetzen_Prozent(f.bit, spnr, 0, 400, 600, Farbwert_Bereich{}), f.prozent);
  EXPECT_EQ(Spieler_Einsetzen_Sort_Farbwert(spnr, 0, 400, 600, 1u << f.bit, Farbwert_Bereich{}), f.prozent);
}

INSTANTIATE_TEST_SUITE_P(Eigenschaften, Farbwert,
                         ::testing::Values(Prozentfall{25, SP_ALTER, 35, 0}, Prozentfall{25, SP_ALTER, 20, 100},
                                           Prozentfall{25, SP_ALTER, 41, 0}, Prozentfall{24, SP_GROESSE, 200, 100},
                                           Prozentfall{24, SP_GROESSE, 180, 50}, Prozentfall{27, SP_FORM, 75, 50},
                                           Prozentfall{27, SP_FORM, 40, 0}, Prozentfall{20, SP_ERFAHRUNG, 90, 30},
                                           Prozentfall{0, SP_KRAFT, 500, 50}, Prozentfall{0, SP_KRAFT, 700, 100},
                                           Prozentfall{26, SP_ERSCHOEPFUNG, 30, 70}));

TEST_F(Kontext, TheColourValueAveragesTheBitsAndScalesTheStatisticsOverTheList) {
  const int spnr = kader_[3];
  sp_setzen(SP_ALTER, spnr, 20);  // 100
  sp_setzen(SP_FORM, spnr, 50);   // 0
  EXPECT_EQ(Spieler_Einsetzen_Sort_Farbwert(spnr, 0, 0, 999, (1u << 25) | (1u << 27), Farbwert_Bereich{}), 50);
  // Salary between the list's lowest and highest.
  Teamspieler_Wert(TEAMSP_GEHALT, 0, kader_[2], 100000, WERT_SCHREIBEN);
  Teamspieler_Wert(TEAMSP_GEHALT, 0, kader_[3], 200000, WERT_SCHREIBEN);
  Teamspieler_Wert(TEAMSP_GEHALT, 0, kader_[4], 300000, WERT_SCHREIBEN);
  const int32_t spieler[3] = {kader_[2], kader_[3], kader_[4]}, teams[3] = {0, 0, 0};
  int farben[3];
  Spieler_Einsetzen_Server_Send_Scrollscreen_Data(0, 999, 1u << 30, 3, farben, spieler, teams);
  EXPECT_EQ(farben[0], 0);
  EXPECT_EQ(farben[1], 50);
  EXPECT_EQ(farben[2], 100);
  // All equal: 0, never a division by zero.
  for (int s : spieler) Teamspieler_Wert(TEAMSP_GEHALT, 0, s, 50000, WERT_SCHREIBEN);
  Spieler_Einsetzen_Server_Send_Scrollscreen_Data(0, 999, 1u << 30, 3, farben, spieler, teams);
  EXPECT_EQ(farben[1], 0);
  // Without any bit the value is 0, and the list falls back on strength.
  EXPECT_EQ(Spieler_Einsetzen_Sort_Farbwert(spnr, 0, 0, 999, 0, Farbwert_Bereich{}), 0);
  EXPECT_EQ(Spieler_Einsetzen_Farbsort_Wirksam(0, false), 1u);
  EXPECT_EQ(Spieler_Einsetzen_Farbsort_Wirksam((1u << 9) | (1u << 27), true), 1u << 9);
  EXPECT_EQ(Spieler_Einsetzen_Farbsort_Wirksam((1u << 9) | (1u << 27), false), 1u << 27);
}

TEST_F(Kontext, RowsStandByClassThenByColourValueKeepingTheClubsOrderOnTies) {
  // Equal values: forwards, midfielders, defenders, goalkeepers, each in list order.
  std::vector<Liste_Zeile> zeilen = Spieler_Einsetzen_Liste_Zeilen(0, 15, false, 1u << 25, 50, nullptr);
  for (int spnr : kader_) sp_setzen(SP_ALTER, spnr, 25);
  zeilen = Spieler_Einsetzen_Liste_Zeilen(0, 15, false, 1u << 25, 50, nullptr);
  ASSERT_EQ(zeilen.size(), kader_.size());
  std::vector<int> erwartet;
  for (int art = 3; art >= 0; --art)
    for (int spnr : kader_)
      if (sp(SP_ART, spnr) == art) erwartet.push_back(spnr);
  for (std::size_t i = 0; i < zeilen.size(); ++i) EXPECT_EQ(zeilen[i].spnr, erwartet[i]) << i;
  // A younger defender moves to the top of his class, the rest keep their order.
  const int jung = kader_[4];
  ASSERT_EQ(sp(SP_ART, jung), 1);
  sp_setzen(SP_ALTER, jung, 20);
  zeilen = Spieler_Einsetzen_Liste_Zeilen(0, 15, false, 1u << 25, 50, nullptr);
  std::vector<int> verteidiger;
  for (const Liste_Zeile& z : zeilen)
    if (sp(SP_ART, z.spnr) == 1) verteidiger.push_back(z.spnr);
  ASSERT_FALSE(verteidiger.empty());
  EXPECT_EQ(verteidiger.front(), jung);
  // Only the classes asked for.
  for (const Liste_Zeile& z : Spieler_Einsetzen_Liste_Zeilen(0, 1, false, 1, 50, nullptr))
    EXPECT_EQ(sp(SP_ART, z.spnr), 0);
}

TEST_F(Kontext, AFullListShowsOneRowLessAndSaysSo) {
  bool voll = true;
  EXPECT_EQ(Spieler_Einsetzen_Liste_Zeilen(0, 15, false, 1, static_cast<int>(kader_.size()) + 1, &voll).size(),
            kader_.size());
  EXPECT_FALSE(voll);
  // As many players as rows: every one of them, no note (a full squad of
  // fifty shows whole).
  voll = true;
  EXPECT_EQ(Spieler_Einsetzen_Liste_Zeilen(0, 15, false, 1, static_cast<int>(kader_.size()), &voll).size(),
            kader_.size());
  EXPECT_FALSE(voll);
  // One player more than rows: the last row is the note.
  EXPECT_EQ(Spieler_Einsetzen_Liste_Zeilen(0, 15, false, 1, static_cast<int>(kader_.size()) - 1, &voll).size(),
            kader_.size() - 2);
  EXPECT_TRUE(voll);
}

TEST_F(Kontext, AListOverItsRowsIsOrderedBeforeItIsCutSoTheForwardsStay) {
  // The club's list holds its forwards last: a short list keeps them all.
  bool voll = false;
  std::vector<Liste_Zeile> zeilen = Spieler_Einsetzen_Liste_Zeilen(0, 15, false, 1, 10, &voll);
  EXPECT_TRUE(voll);
  ASSERT_EQ(zeilen.size(), 9u);
  int klassen[4] = {};
  for (const Liste_Zeile& z : zeilen) ++klassen[sp(SP_ART, z.spnr)];
  EXPECT_EQ(klassen[3], 4);
  EXPECT_EQ(klassen[2], 5);
  EXPECT_EQ(klassen[0] + klassen[1], 0);
  // Fifty-four on the market: the full list of fifty rows shows 49 players,
  // the five cut are goalkeepers, the last class of the order.
  for (int i = 0; i < 3; ++i) kader(liga::kMarkt);
  zeilen = Spieler_Einsetzen_Liste_Zeilen(liga::kMarkt, 15, false, 1, EINSETZEN_ZEILEN, &voll);
  EXPECT_TRUE(voll);
  ASSERT_EQ(zeilen.size(), static_cast<std::size_t>(EINSETZEN_ZEILEN - 1));
  int torhueter = 0;
  for (const Liste_Zeile& z : zeilen) torhueter += sp(SP_ART, z.spnr) == 0;
  EXPECT_EQ(torhueter, 1);
  EXPECT_EQ(sp(SP_ART, zeilen.back().spnr), 0);
}

// --- What the rows show ----------------------------------------------------------------

TEST_F(Kontext, TheDisplayPickerKeepsOneColumnAndTheCellsShowTheirValues) {
  // Nothing chosen yet: the form; each list keeps its own bits in both halves.
  EXPECT_EQ(Spieler_Einsetzen_Anzeige(0, EINSETZEN_ICON_ANZEIGE), ANZEIGE_STANDARD);
  const uint32_t alter_und_gehalt = (1u << 20) | (1u << 26);
  Spieler_Einsetzen_Anzeige_Setzen(0, EINSETZEN_ICON_ANZEIGE, alter_und_gehalt);
  EXPECT_EQ(Spieler_Einsetzen_Anzeige(0, EINSETZEN_ICON_ANZEIGE), alter_und_gehalt);
  EXPECT_EQ(Spieler_Einsetzen_Anzeige(0, EINSETZEN_ICON_ANZEIGE_RECHTS), ANZEIGE_STANDARD);
  // A click toggles one entry; headings and the last bit stay.
  EXPECT_EQ(Spieler_Einsetzen_Anzeige_Umschalten(ANZEIGE_STANDARD, 3), ANZEIGE_STANDARD | (1u << 3));
  EXPECT_EQ(Spieler_Einsetzen_Anzeige_Umschalten(ANZEIGE_STANDARD | (1u << 3), 3), ANZEIGE_STANDARD);
  EXPECT_EQ(Spieler_Einsetzen_Anzeige_Umschalten(ANZEIGE_STANDARD, ANZEIGE_FORM), ANZEIGE_STANDARD);
  for (int e : {0, 14}) EXPECT_EQ(Spieler_Einsetzen_Anzeige_Umschalten(ANZEIGE_STANDARD, e), ANZEIGE_STANDARD);
  // The face is chosen like a column; it draws a picture, no cell.
  EXPECT_EQ(Spieler_Einsetzen_Anzeige_Umschalten(ANZEIGE_STANDARD, 15), ANZEIGE_STANDARD | (1u << 15));
  EXPECT_EQ(Spieler_Einsetzen_Zelle(15, 0, 0, 0), "");
  // The league's cards are a column of their own.
  EXPECT_EQ(Spieler_Einsetzen_Anzeige_Umschalten(ANZEIGE_STANDARD, 25), ANZEIGE_STANDARD | (1u << 25));
  EXPECT_STREQ(Spieler_Einsetzen_Anzeige_Name(22), " -Scores (Tore+Vorlagen)");

  const int spnr = kader_[3];
  sp_setzen(SP_ALTER, spnr, 24);
  sp_setzen(SP_FORM, spnr, 71);
  Teamspieler_Wert(TEAMSP_GEHALT, 0, spnr, 120000, WERT_SCHREIBEN);
  struct Fall {
    int eintrag;
    uint32_t sortbits;
    const char* zelle;
  };
  // clang-format off
  const Fall faelle[] = {
      {3, 0, "Kraft 500"},        {20, 0, "24 J."},           {18, 0, "F 71"},  {26, 0, "120 TDM"},
      {29, 1u << 25, "24 J."},    {29, 1u << 30, "120 TDM"},  {29, 0, ""},      {16, 0, "Vn3"},
      {0, 0, ""},                 {23, 0, "Tore 0"},
  };
  // clang-format on
  for (const Fall& f : faelle) EXPECT_EQ(Spieler_Einsetzen_Zelle(f.eintrag, spnr, 0, f.sortbits), f.zelle) << f.eintrag;
  // A goalkeeper's overall strength is his keeper's.
  EXPECT_EQ(Spieler_Einsetzen_Zelle(1, kader_[0], 0, 0), "TW " + std::to_string(sp(SP_TORWART_STAERKE, kader_[0])));
}

// --- The strength panel ------------------------------------------------------------------

TEST_F(Kontext, TheStrengthPanelNamesBothTeamsAndWarnsBelowElevenRealPlayers) {
  Spieler_Einsetzen_Andere_Setzen(1);
  ASSERT_EQ(Spieler_Einsetzen_Echte_Spieler(0), 11);
  std::string text = Spieler_Einsetzen_Staerke_Hilfetext(nullptr);
  EXPECT_NE(text.find("Ihr Team, Verein 0 (unten) hat ein Heimspiel^lLiga / Stärke der eingesetzten Spieler:^l"
                      "Keine Liga, K="_w),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(", Schnitt="), std::string::npos);
  // The opponent fields nobody: his league without figures.
  EXPECT_NE(text.find("^lIhr Gegner, Verein 1 (oben) hat ein Auswärtsspiel^l"_w), std::string::npos) << text;
  EXPECT_EQ(text.find("ACHTUNG"), std::string::npos);
  // An injured player and a trial player in the eleven are not real players.
  Teamspieler_Wert(TEAMSP_FLAGS, 0, kader_[3], static_cast<int32_t>(TEAMSP_FLAG_VERLETZT), WERT_BITS_SETZEN);
  Spieler_Ersatzbank_Status(0, kader_[4]);
  ASSERT_TRUE(Spieler_Kontext_Aufstellen(1, gegner_[5], false));
  EXPECT_EQ(Spieler_Einsetzen_Echte_Spieler(0), 9);
  text = Spieler_Einsetzen_Staerke_Hilfetext(nullptr);
  EXPECT_NE(text.find("^l^bbACHTUNG:^be Bei Ihnen sind nur 9 \"echte\" Spieler eingesetzt !"), std::string::npos)
      << text;
}

// --- Tactics ----------------------------------------------------------------------------

TEST_F(Kontext, ATacticControlWrapsAfterThreeClicks) {
  for (int regler = 0; regler < TAKTIK_REGLER; ++regler) {
    const int start = Spieler_Einsetzen_Taktik_Lesen(0, regler);
    const int eins = Spieler_Einsetzen_Taktik_Weiter(0, regler);
    const int zwei = Spieler_Einsetzen_Taktik_Weiter(0, regler);
    EXPECT_NE(eins, start);
    EXPECT_NE(zwei, eins);
    EXPECT_EQ(Spieler_Einsetzen_Taktik_Weiter(0, regler), start) << regler;
    EXPECT_STRNE(Spieler_Einsetzen_Taktik_Wert_Name(regler, eins), "");
  }
  // Passed to training: the trained tactics become the current ones.
  Spieler_Einsetzen_Taktik_Weiter(0, 2);
  Spieler_Einsetzen_Taktik_Trainieren(0);
  const auto* trainiert = static_cast<const uint8_t*>(Team_Zeiger(TEAM_BASIS_TAKTIK, 0, nullptr, WERT_LESEN));
  ASSERT_NE(trainiert, nullptr);
  EXPECT_EQ(trainiert[2], Spieler_Einsetzen_Taktik_Lesen(0, 2));
  EXPECT_EQ(Spieler_Einsetzen_Einsatz_Aus_Position(0, 100), 0);
  EXPECT_EQ(Spieler_Einsetzen_Einsatz_Aus_Position(99, 100), 99);
  EXPECT_EQ(Spieler_Einsetzen_Einsatz_Aus_Position(150, 100), 99);
}

// --- The context menu -------------------------------------------------------------------

bool waehlbar(const Menue_Kontextmenue* m, int i) { return m->text[i] && (m->status[i] & EINTRAG_AN); }

TEST_F(Kontext, TheMenuOffersWhatTheManagerMayDoWithOwnOtherAndTrialPlayers) {
  // His own field player.
  Menue_Kontextmenue* m = Spieler_Kontext_Menue_Fuer(kader_[3], 0);
  for (int e : {KONTEXT_STATUS, KONTEXT_AUFGABEN, KONTEXT_EINZELTRAINING}) EXPECT_TRUE(waehlbar(m, e)) << e;
  EXPECT_FALSE(waehlbar(m, KONTEXT_BEOBACHTEN));
  EXPECT_STREQ(m->text[KONTEXT_ANWEISUNGEN], "Aggressivität"_w);
  EXPECT_NE(m->text[KONTEXT_ANWEISUNGEN + 4], nullptr);
  EXPECT_EQ(Spieler_Kontext_Spritze_Eintrag(), -1);
  Menue_Kontextmenue* kader = Spieler_Kontext_Untermenue(0);
  EXPECT_STREQ(kader->titel, "Kader ändern:"_w);
  EXPECT_TRUE(kader->status[0] & EINTRAG_MARKIERT);
  EXPECT_EQ(kader->text[3], nullptr);

  // Another club's player: the squad entries are shown but only the trial can be chosen.
  m = Spieler_Kontext_Menue_Fuer(gegner_[3], 1);
  for (int e : {KONTEXT_STATUS, KONTEXT_AUFGABEN, KONTEXT_EINZELTRAINING}) EXPECT_FALSE(waehlbar(m, e)) << e;
  EXPECT_TRUE(waehlbar(m, KONTEXT_BEOBACHTEN));
  EXPECT_EQ(m->text[KONTEXT_ANWEISUNGEN], nullptr);
  kader = Spieler_Kontext_Untermenue(0);
  EXPECT_STREQ(kader->titel, "Bei Verein 1:");
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(waehlbar(kader, i)) << i;
  EXPECT_STREQ(kader->text[3], "Probe-Spieler aufnehmen !");
  EXPECT_TRUE(waehlbar(kader, 3));

  // Taken in for a trial: his own menu says so and offers to send him back.
  ASSERT_TRUE(Spieler_Probe_Aufnehmen(1, gegner_[3]));
  m = Spieler_Kontext_Menue_Fuer(gegner_[3], 0);
  kader = Spieler_Kontext_Untermenue(0);
  EXPECT_STREQ(kader->titel, "Kader ändern (Probe):"_w);
  EXPECT_STREQ(kader->text[3], "Probe-Spieler entfernen !");
  EXPECT_FALSE(waehlbar(Spieler_Kontext_Untermenue(2), 0));  // no captain on trial
  EXPECT_EQ(m->text[KONTEXT_ANWEISUNGEN], nullptr);
  // Seen from his club's list he can be sent back too.
  Spieler_Kontext_Menue_Fuer(gegner_[3], 1);
  EXPECT_STREQ(Spieler_Kontext_Untermenue(0)->text[3], "Probe-Spieler entfernen !");
}

// The menu's individual training is the training page's: a player changing
// kinds leaves his former place, a full kind and a trial player are refused.
TEST_F(Kontext, IndividualTrainingFromTheMenuFollowsTheTrainingPagesRules) {
  const auto waehlen = [](int spnr, int team, int eintrag) {
    Spieler_Kontext_Menue_Fuer(spnr, team);
    Menue_Kontextmenue* t = Spieler_Kontext_Untermenue(3);
    return t->prozedur[eintrag](eintrag, 0, t->index_1[eintrag], t->index_2[eintrag]);
  };
  const auto art_von = [](int spnr) {
    const uint16_t* t = Team_Einzeltraining(0);
    for (int i = 0; i < 17 * 3; ++i)
      if (t[i] == spnr) return i / 3;
    return -1;
  };
  uint16_t* tabelle = Team_Einzeltraining(0);
  ASSERT_NE(tabelle, nullptr);
  for (int i = 0; i < 17 * 3; ++i) tabelle[i] = 0xFFFF;
  EXPECT_EQ(waehlen(kader_[3], 0, 4), 1);
  EXPECT_EQ(art_von(kader_[3]), 3);
  EXPECT_EQ(waehlen(kader_[3], 0, 6), 1);
  EXPECT_EQ(art_von(kader_[3]), 5);
  EXPECT_EQ(waehlen(kader_[3], 0, 0), 1);
  EXPECT_EQ(art_von(kader_[3]), -1);

  for (int i : {4, 5, 6}) EXPECT_EQ(waehlen(kader_[i], 0, 2), 1) << i;
  host::log_clear_captured();
  EXPECT_EQ(waehlen(kader_[7], 0, 2), 0);
  EXPECT_TRUE(geloggt("Sie können maximal DREI Spielern ein Einzeltraining pro Bereich verpassen."_w));
  EXPECT_EQ(art_von(kader_[7]), -1);

  ASSERT_TRUE(Spieler_Probe_Aufnehmen(1, gegner_[3]));
  host::log_clear_captured();
  EXPECT_EQ(waehlen(gegner_[3], 0, 2), 0);
  EXPECT_TRUE(geloggt("Sie dürfen keinen testweise eingesetzten Spieler trainieren!"_w));
  EXPECT_EQ(art_von(gegner_[3]), -1);
}

TEST_F(Kontext, TheSquadLimitsHoldWithTheirNotices) {
  // Eleven with one goalkeeper fielded: neither the second keeper nor a twelfth player.
  EXPECT_FALSE(Spieler_Kontext_Aufstellen(0, kader_[1], true));
  EXPECT_TRUE(geloggt("Es ist bereits ein Torwart eingesetzt !"));
  EXPECT_FALSE(Spieler_Kontext_Aufstellen(0, kader_[15], true));
  EXPECT_TRUE(geloggt("Sie dürfen nur maximal 11 Spieler einsetzen !"_w));
  // A field player out: the second keeper still cannot join, a field player can.
  Spieler_Ersatzbank_Status(0, kader_[2]);
  EXPECT_FALSE(Spieler_Kontext_Aufstellen(0, kader_[1], false));
  EXPECT_TRUE(Spieler_Kontext_Aufstellen(0, kader_[15], false));
  // Five on the bench.
  EXPECT_TRUE(Spieler_Kontext_Auf_Bank(0, kader_[2], true));
  EXPECT_FALSE(Spieler_Kontext_Auf_Bank(0, kader_[16], true));
  EXPECT_TRUE(geloggt("Sie dürfen nur maximal 5 Spieler auf die Ersatzbank setzen !"_w));
  // Thirty watched players.
  auto* b = static_cast<uint16_t*>(Team_Zeiger(TEAM_BEOBACHTET, 0, nullptr, WERT_LESEN));
  ASSERT_NE(b, nullptr);
  for (int i = 0; i < TEAM_BEOBACHTET_PLAETZE; ++i) b[i] = static_cast<uint16_t>(100 + i);
  EXPECT_EQ(Spieler_Kontext_Beobachten_Call(KONTEXT_BEOBACHTEN, 0, gegner_[2], 1), 0);
  EXPECT_TRUE(geloggt("Sie können nur maximal 30 Spieler beobachten!"_w));
  b[7] = 0xFFFF;
  EXPECT_EQ(Spieler_Kontext_Beobachten_Call(KONTEXT_BEOBACHTEN, 0, gegner_[2], 1), 1);
  EXPECT_EQ(b[7], gegner_[2]);
  EXPECT_EQ(Spieler_Kontext_Beobachten_Call(KONTEXT_BEOBACHTEN, 0, gegner_[2], 1), 1);
  EXPECT_EQ(b[7], 0xFFFF);
}

TEST_F(Kontext, ATrialPlayerComesAndGoesKeepingHisFieldAndWatchSlot) {
  const int gast = gegner_[4];
  auto* b = static_cast<uint16_t*>(Team_Zeiger(TEAM_BEOBACHTET, 0, nullptr, WERT_LESEN));
  ASSERT_NE(b, nullptr);
  b[5] = static_cast<uint16_t>(gast);
  sp_setzen(SP_ANGEBOTSZAEHLER, gast, 3);
  // Fielding him takes him in first.
  Spieler_Ersatzbank_Status(0, kader_[2]);
  ASSERT_TRUE(Spieler_Kontext_Aufstellen(1, gast, true));
  EXPECT_TRUE(geloggt("wurde vorübergehend ins Team genommen. Sie können nun ausprobieren"_w));
  EXPECT_TRUE(flags(0, gast) & 0x10);
  EXPECT_TRUE(flags(0, gast) & 0x1000);
  EXPECT_EQ(tsp(TEAMSP_VON_TEAM, 0, gast), 1);
  EXPECT_GE(Teamspieler_Ist_Im_Team(1, gast), 0);  // still his club's
  // Taking him in twice tells the manager.
  EXPECT_FALSE(Spieler_Probe_Aufnehmen(1, gast));
  EXPECT_TRUE(geloggt("ist schon probeweise ins eigene Team genommen worden."));
  ASSERT_TRUE(Spieler_Probe_Entfernen(gast, true));
  EXPECT_TRUE(geloggt("wurde wieder aus dem Team entfernt."));
  EXPECT_LT(Teamspieler_Ist_Im_Team(0, gast), 0);
  EXPECT_EQ(b[5], gast);
  EXPECT_EQ(sp(SP_ANGEBOTSZAEHLER, gast), 3);
}

TEST_F(Kontext, TheInjectionIsOfferedForAWeekAtMostAndEndsOrLengthensTheInjury) {
  const int spnr = kader_[4];
  sp_setzen(SP_VERLETZUNG, spnr, 1);
  sp_setzen(SP_VERLETZUNG_TAGE, spnr, 8);
  Teamspieler_Wert(TEAMSP_FLAGS, 0, spnr, static_cast<int32_t>(TEAMSP_FLAG_VERLETZT), WERT_BITS_SETZEN);
  Spieler_Kontext_Menue_Fuer(spnr, 0);
  const int e = Spieler_Kontext_Spritze_Eintrag();
  ASSERT_EQ(e, KONTEXT_ANWEISUNGEN + 5);
  Menue_Kontextmenue* m = Spieler_Kontext_Menue_Fuer(spnr, 0);
  EXPECT_STREQ(m->text[e], "Gesundspritzen");
  EXPECT_FALSE(waehlbar(m, e));
  sp_setzen(SP_VERLETZUNG_TAGE, spnr, 7);
  m = Spieler_Kontext_Menue_Fuer(spnr, 0);
  EXPECT_TRUE(waehlbar(m, e));
  // Over several tries: either fit at once or out for longer, never in between.
  int geheilt = 0, schlimmer = 0;
  for (int i = 0; i < 40; ++i) {
    sp_setzen(SP_VERLETZUNG_TAGE, spnr, 7);
    Teamspieler_Wert(TEAMSP_FLAGS, 0, spnr, static_cast<int32_t>(TEAMSP_FLAG_VERLETZT), WERT_BITS_SETZEN);
    if (Spieler_Gesundspritzen_Ausfuehren(spnr)) {
      ++geheilt;
      EXPECT_EQ(sp(SP_VERLETZUNG_TAGE, spnr), 0);
      EXPECT_FALSE(flags(0, spnr) & TEAMSP_FLAG_VERLETZT);
    } else {
      ++schlimmer;
      EXPECT_GE(sp(SP_VERLETZUNG_TAGE, spnr), 14);
      EXPECT_LE(sp(SP_VERLETZUNG_TAGE, spnr), 35);
    }
  }
  EXPECT_GT(geheilt, 0);
  EXPECT_GT(schlimmer, 0);
}

TEST_F(Kontext, OneCaptainPerTeamAndTheReleaseWaitsForOffers) {
  Spieler_Kontext_Aufgabe(0, kader_[3], 0);
  Spieler_Kontext_Aufgabe(0, kader_[4], 0);
  EXPECT_FALSE(flags(0, kader_[3]) & TEAMSP_FLAG_KAPITAEN);
  EXPECT_TRUE(flags(0, kader_[4]) & TEAMSP_FLAG_KAPITAEN);
  Spieler_Kontext_Aufgabe(0, kader_[4], 0);
  EXPECT_FALSE(flags(0, kader_[4]) & TEAMSP_FLAG_KAPITAEN);
  // Several penalty takers may exist.
  Spieler_Kontext_Aufgabe(0, kader_[3], 2);
  Spieler_Kontext_Aufgabe(0, kader_[4], 2);
  EXPECT_TRUE(flags(0, kader_[3]) & 0x8000);
  EXPECT_TRUE(flags(0, kader_[4]) & 0x8000);
  ASSERT_TRUE(Spieler_Freigabe(0, kader_[5], true));
  EXPECT_TRUE(flags(0, kader_[5]) & TEAMSP_FLAG_ZUM_VERKAUF);
  EXPECT_TRUE(geloggt("den Verein verlassen kann, falls ein anderer Club Interesse anmeldet."_w));
  ASSERT_TRUE(Spieler_Freigabe(0, kader_[5], false));
  EXPECT_FALSE(flags(0, kader_[5]) & TEAMSP_FLAG_ZUM_VERKAUF);
}

}  // namespace
