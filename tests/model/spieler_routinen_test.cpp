// The player routines of the day step: birthdays and old age, the weekly
// counters, the monthly contracts, insurance and retirements, the yearly reset.
#include "model/spieler_routinen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "host/cp1252.h"
#include "host/host.h"
#include "economy/richter.h"
#include "model/teamspieler_jugend.h"
#include "platform/zufall.h"
#include "records/haken.h"
#include "squad/assis.h"
#include "spieler_welt.h"

namespace {

using welt::kGegner;
using welt::kJugend;
using welt::kLiga;
using welt::kMarkt;
using welt::kTorwart;
using welt::kVerein;

class SpielerRoutinen : public welt::SpielerWelt {
 protected:
  static void setzen(int spnr, const char* name, uint32_t gesicht, int32_t alter) {
    Spieler_String(SP_NAME, spnr, name, WERT_SCHREIBEN);
    Spieler_Wert(SP_GESICHT, spnr, static_cast<int32_t>(gesicht), WERT_SCHREIBEN);
    Spieler_Wert(SP_ALTER, spnr, alter, WERT_SCHREIBEN);
    Spieler_Wert(SP_LIGASYSTEM, spnr, kLiga, WERT_SCHREIBEN);
  }
  static void heute(int32_t tag) {
    Kalender_Datum d;
    d.Tagnummer = tag;
    Kalender_Init(&d);
  }
  static int32_t alter(int spnr) { return Spieler_Wert(SP_ALTER, spnr, 0, WERT_LESEN); }
  static int32_t monate(int team, int spnr) {
    return Teamspieler_Wert(TEAMSP_VERTRAG_MONATE, team, spnr, 0, WERT_LESEN);
  }
  static bool gemeldet(int team, const std::string& teil) {
    for (const std::string& t : nachrichten(team))
      if (t.find(teil) != std::string::npos) return true;
    return false;
  }
};

TEST_F(SpielerRoutinen, TheBirthdayFollowsTheNameAndTheFace) {
  const struct {
    const char* name;
    uint32_t gesicht;
    int32_t tag;
  } faelle[] = {
      {"Meier", 0, 0},     // no face: every multiple of 365
      {"Abel", 2, 130},    // 65 * 2
      {"Ölmann", 1, 209},  // the first letter counts as a signed byte: -42
      {"Ölmann", 3, 125},  // ... and the product wraps at 32 bits
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    setzen(5, veltra::utf8_to_cp1252(f.name).c_str(), f.gesicht, 25);
    for (int32_t tag = 0; tag < 365; ++tag) ASSERT_EQ(Spieler_Hat_Geburtstag(5, tag), tag == f.tag) << tag;
  }
}

TEST_F(SpielerRoutinen, ThePlayersOfPlayedLeaguesAgeOnTheirBirthday) {
  setzen(5, "Abel", 2, 25);
  Spieler_String(SP_NAME, 6, "Abel", WERT_SCHREIBEN);  // outside every played league system
  Spieler_Wert(SP_GESICHT, 6, 2, WERT_SCHREIBEN);
  Spieler_Wert(SP_ALTER, 6, 25, WERT_SCHREIBEN);
  heute(365 + 129);
  Spieler_Jeden_Tag();
  EXPECT_EQ(alter(5), 25);
  heute(365 + 130);
  Spieler_Jeden_Tag();
  EXPECT_EQ(alter(5), 26);
  EXPECT_EQ(alter(6), 25);
}

// The birthdays are looked for on the calling thread before the clubs' one
// round of training: whichever order the clubs run in, every player of a
// played league system whose birthday it is ages, and no other.
TEST_F(SpielerRoutinen, EveryBirthdayIsFoundWhicheverOrderTheClubsRunIn) {
  const auto vorher = Vereine_Einzeln;
  static int runden = 0;
  runden = 0;
  Vereine_Einzeln = [](const int32_t* teams, int anzahl, Verein_Aufgabe verein, void* daten) {
    ++runden;
    for (int i = anzahl - 1; i >= 0; --i) verein(teams[i], daten);
  };
  for (int spnr = 0; spnr < kSpieler; ++spnr) {
    if (spnr != 3) setzen(spnr, "Abel", spnr % 3 == 0 ? 2 : 3, 25);
  }
  // Outside every played league system.
  Spieler_String(SP_NAME, 3, "Abel", WERT_SCHREIBEN);
  Spieler_Wert(SP_GESICHT, 3, 2, WERT_SCHREIBEN);
  Spieler_Wert(SP_ALTER, 3, 25, WERT_SCHREIBEN);
  heute(365 + 130);
  Spieler_Jeden_Tag();
  Vereine_Einzeln = vorher;
  EXPECT_EQ(runden, 1);
  for (int spnr = 0; spnr < kSpieler; ++spnr) ASSERT_EQ(alter(spnr), spnr % 3 == 0 && spnr != 3 ? 26 : 25) << spnr;
}

// The birthdays come before the day's training: a youth player who joins his
// club on his 18th birthday trains with it that day. A plan without units
// tires none of the squad and takes 3 to 5 off each field player's exhaustion;
// trained after the birthdays, he was still in the youth team that day, which
// does not train, and kept his 50.
TEST_F(SpielerRoutinen, AYouthPlayerWhoJoinsAt18TrainsWithHisClubThatDay) {
  constexpr int kJunge = 20, kProfi = 5;
  ASSERT_TRUE(Teamspieler_Kommt_Oder_Geht(kJunge, kJugend, 1, 0, 0, 12, -1, false));
  Teamspieler_Erzeuge_Jugendspieler(kGegner, Teamspieler_Jugend_Array_Nr(kJunge));
  Teamspieler_Jugendspieler_Vorvertrag(kJunge, kVerein);
  ASSERT_GT(Teamspieler_Wert(TEAMSP_GEHALT, kJugend, kJunge, 0, WERT_LESEN), 0);
  Spieler_String(SP_NAME, kJunge, "Abel", WERT_SCHREIBEN);
  Spieler_Wert(SP_GESICHT, kJunge, 2, WERT_SCHREIBEN);
  Spieler_Wert(SP_ALTER, kJunge, 17, WERT_SCHREIBEN);
  ASSERT_TRUE(kommt(kProfi, kVerein));
  setzen(kProfi, "Zorn", 1, 25);  // his birthday is another day
  auto* plan = static_cast<uint8_t*>(Team_Zeiger(TEAM_TRAINING, kVerein, nullptr, WERT_LESEN));
  ASSERT_NE(plan, nullptr);
  std::memset(plan, 0, 14);
  for (const int spnr : {kJunge, kProfi}) Spieler_Wert(SP_ERSCHOEPFUNG, spnr, 50, WERT_SCHREIBEN);

  heute(365 + 130);
  Spieler_Jeden_Tag();
  ASSERT_EQ(Teamspieler_Ist_Im_Team(kVerein, kJunge), kVerein);
  EXPECT_EQ(alter(kJunge), 18);
  for (const int spnr : {kJunge, kProfi}) {
    SCOPED_TRACE(spnr);
    EXPECT_GE(Spieler_Wert(SP_ERSCHOEPFUNG, spnr, 0, WERT_LESEN), 45);
    EXPECT_LE(Spieler_Wert(SP_ERSCHOEPFUNG, spnr, 0, WERT_LESEN), 47);
  }
}

TEST_F(SpielerRoutinen, AYearOfDayStepsAgesEveryoneOnceAndRunsContractsDown) {
  for (int spnr = 5; spnr < 25; ++spnr) {
    ASSERT_TRUE(kommt(spnr, kVerein));
    setzen(spnr, "Abel", static_cast<uint32_t>(spnr * 7919), 20 + spnr % 6);
    Teamspieler_Wert(TEAMSP_VERTRAG_MONATE, kVerein, spnr, 30, WERT_SCHREIBEN);
  }
  // From 1 July 1999 to 30 June 2000 (a leap year): eleven firsts of a month.
  for (int tag = 0; tag < 365; ++tag) Kalender_Tag_Weiter();
  for (int spnr = 5; spnr < 25; ++spnr) {
    EXPECT_EQ(alter(spnr), 21 + spnr % 6) << spnr;
    EXPECT_EQ(monate(kVerein, spnr), 19) << spnr;
  }
}

TEST_F(SpielerRoutinen, AnOldMarketPlayerIsReplacedFrom37NeverAt34) {
  ASSERT_TRUE(kommt(5, kMarkt));
  heute(130);
  for (int runde = 0; runde < 20; ++runde) {
    setzen(5, "Abel", 2, 33);
    Spieler_Jeden_Tag();
    ASSERT_EQ(alter(5), 34);
    setzen(5, "Abel", 2, 36);
    Spieler_Jeden_Tag();
    ASSERT_GE(alter(5), 16);
    ASSERT_LE(alter(5), 21);
    ASSERT_GE(monate(kMarkt, 5), 9);
    ASSERT_LE(monate(kMarkt, 5), 15);
  }
}

// A club in no league renews its players of 37 and over in place, also when
// it plays in a cup: asked for no competition at all, the cup entrants
// without a league kept every player until he was 40 and more. A league
// club's old player only ages.
TEST_F(SpielerRoutinen, AnOldPlayerOfAClubInNoLeagueIsRenewedEvenWhenItPlaysACup) {
  Wettbewerb_Daten* liga = Wettbewerb_Record(0);
  liga->Liste_A[1] = WETTBEWERB_LISTE_ENDE;
  liga->Teams_Aktuell = 1;
  Wettbewerb_Daten* pokal = Wettbewerb_Record(1);
  Wettbewerb_Standard_Record(*pokal);
  std::strcpy(pokal->Name, "Pokal");
  pokal->Id = kLiga + 1;
  pokal->Liste_A[0] = kGegner;
  pokal->Liste_A[1] = WETTBEWERB_LISTE_ENDE;
  pokal->Teams_Aktuell = 1;
  Wettbewerb_Teams_Zuordnen();
  ASSERT_EQ(Wettbewerb_Von_Team(kGegner, false), kLiga + 1);
  ASSERT_TRUE(kommt(5, kGegner));
  ASSERT_TRUE(kommt(6, kVerein));
  heute(130);
  setzen(5, "Abel", 2, 38);
  setzen(6, "Abel", 2, 38);
  Spieler_Jeden_Tag();
  EXPECT_GE(alter(5), 16);
  EXPECT_LE(alter(5), 21);
  EXPECT_EQ(alter(6), 39);
}

TEST_F(SpielerRoutinen, TheRetirementDrawRepeatsAndKeepsToItsAges) {
  struct Fall {
    int spnr;
    int32_t nie, immer;  // the oldest age that never retires, the youngest that always does
  } faelle[] = {{5, 33, 37}, {kTorwart, 38, 42}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.spnr);
    for (uint32_t gesicht = 1; gesicht < 3000; gesicht += 7) {
      setzen(f.spnr, "Vogel", gesicht, f.nie);
      const int32_t seed = Zufall_Get_Seed();
      ASSERT_FALSE(Spieler_Karriereende_Ziehen(f.spnr));
      setzen(f.spnr, "Vogel", gesicht, f.immer);
      ASSERT_TRUE(Spieler_Karriereende_Ziehen(f.spnr));
      setzen(f.spnr, "Vogel", gesicht, f.nie + 2);
      const bool erst = Spieler_Karriereende_Ziehen(f.spnr);
      ASSERT_EQ(Spieler_Karriereende_Ziehen(f.spnr), erst);
      ASSERT_EQ(Zufall_Get_Seed(), seed);  // the game's own sequence goes on as before
    }
  }
}

TEST_F(SpielerRoutinen, ContractsRunDownAndEndOnTheTransferMarket) {
  ASSERT_TRUE(kommt(5, kVerein));
  setzen(5, "Abel", 2, 25);
  Teamspieler_Wert(TEAMSP_VERTRAG_MONATE, kVerein, 5, 2, WERT_SCHREIBEN);
  Spieler_Jeden_Monat();
  EXPECT_EQ(monate(kVerein, 5), 1);
  EXPECT_TRUE(gemeldet(kVerein, "Der Vertrag mit Ihrem Spieler Abel wird in EINEM Monat auslaufen."));
  // An offer that lies with the arbiter keeps him until it is settled.
  Spieler_Wert(SP_STATUS, 5, SP_STATUS_ANGEBOT, WERT_BITS_SETZEN);
  Spieler_Jeden_Monat();
  EXPECT_EQ(Teamspieler_Ist_Im_Team(kVerein, 5), kVerein);
  Spieler_Wert(SP_STATUS, 5, SP_STATUS_ANGEBOT, WERT_BITS_LOESCHEN);
  Spieler_Jeden_Monat();
  EXPECT_EQ(Teamspieler_Ist_Im_Team(kVerein, 5), -1);
  EXPECT_EQ(Teamspieler_Ist_Im_Team(kMarkt, 5), kMarkt);
  EXPECT_EQ(Teamspieler_Wert(TEAMSP_VON_TEAM, kMarkt, 5, 0, WERT_LESEN), kVerein);
  EXPECT_TRUE(gemeldet(kVerein, "Der Vertrag mit Ihrem (Ex-)Spieler Abel ist ausgelaufen."));
}

// A club whose assistant looks after its contracts (every computer club, a
// manager's who gave him the transfers) keeps the last player of a line when
// his contract runs out: it runs on for a year, and a manager is told. One of
// two of a line, or the last of a manager who looks after his contracts
// himself, goes to the transfer market as any player does.
TEST_F(SpielerRoutinen, AClubWhoseAssistantRunsItsContractsKeepsTheLastPlayerOfALine) {
  constexpr int kZweiter = 6;
  struct Fall {
    const char* wer;
    int team;
    int spnr;
    bool zweiter, assistent, bleibt;
  };
  const Fall faelle[] = {
      {"a computer club's only keeper", kGegner, kTorwart, false, false, true},
      {"one of its two keepers", kGegner, kTorwart, true, false, false},
      {"its only midfielder", kGegner, 5, false, false, true},
      {"one of its two midfielders", kGegner, 5, true, false, false},
      {"a manager's only keeper", kVerein, kTorwart, false, false, false},
      {"a manager's only keeper under his assistant", kVerein, kTorwart, false, true, true},
  };
  const Assis_Stab stab = Assis_Assistenten(kVerein);
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.wer);
    Assis_Stab_Setzen(stab, 0, f.assistent, 12, 900);
    Assis_Stab_Haken_Setzen(stab, 0, ASSI_TRANSFERS, f.assistent);
    ASSERT_TRUE(kommt(f.spnr, f.team));
    setzen(f.spnr, "Abel", 2, 25);
    if (f.zweiter) {
      Spieler_Wert(SP_LIEBLINGSPOS, kZweiter, Spieler_Wert(SP_LIEBLINGSPOS, f.spnr, 0, WERT_LESEN), WERT_SCHREIBEN);
      ASSERT_TRUE(kommt(kZweiter, f.team));
    }
    Teamspieler_Wert(TEAMSP_VERTRAG_MONATE, f.team, f.spnr, 1, WERT_SCHREIBEN);
    Spieler_Jeden_Monat();
    EXPECT_EQ(Teamspieler_Ist_Im_Team(f.team, f.spnr), f.bleibt ? f.team : -1);
    if (f.bleibt) EXPECT_EQ(monate(f.team, f.spnr), 12);
    EXPECT_EQ(Teamspieler_Ist_Im_Team(kMarkt, f.spnr), f.bleibt ? -1 : kMarkt);
    EXPECT_EQ(gemeldet(kVerein, "Da er Ihr einziger Torhüter ist, hat Ihr Assistent"_w), f.team == kVerein && f.bleibt);
    for (int spnr : {f.spnr, kZweiter})
      for (int team : {f.team, kMarkt})
        if (Teamspieler_Ist_Im_Team(team, spnr) == team) Teamspieler_Kommt_Oder_Geht(spnr, team, 0, 0, 0, 0, -1, false);
    Spieler_Wert(SP_LIEBLINGSPOS, kZweiter, 200, WERT_SCHREIBEN);
  }
}

// A manager hears month by month, from three months ahead, that the contract
// of the goalkeeper without whom his club would have none is running out,
// while an offer for him is pending too, and a month ahead in place of the
// plain notice. Of two keepers only the one whose contract runs longer is
// the last; a field player is never one.
TEST_F(SpielerRoutinen, AManagerHearsInTimeThatHisLastGoalkeepersContractRunsOut) {
  constexpr int kZweiter = 6, kFeld = 5;
  ASSERT_TRUE(kommt(kTorwart, kVerein));
  setzen(kTorwart, "Torhold", 2, 25);
  Spieler_Wert(SP_LIEBLINGSPOS, kZweiter, SP_POSITION_TORWART, WERT_SCHREIBEN);
  ASSERT_TRUE(kommt(kZweiter, kVerein));
  setzen(kZweiter, "Zweitmann", 2, 25);
  ASSERT_TRUE(kommt(kFeld, kVerein));
  setzen(kFeld, "Feldmann", 2, 25);
  Teamspieler_Wert(TEAMSP_VERTRAG_MONATE, kVerein, kTorwart, 4, WERT_SCHREIBEN);
  Teamspieler_Wert(TEAMSP_VERTRAG_MONATE, kVerein, kZweiter, 2, WERT_SCHREIBEN);
  Teamspieler_Wert(TEAMSP_VERTRAG_MONATE, kVerein, kFeld, 4, WERT_SCHREIBEN);
  Spieler_Wert(SP_STATUS, kTorwart, SP_STATUS_ANGEBOT, WERT_BITS_SETZEN);
  const std::string anfang = "Der Vertrag mit Ihrem Torhüter Torhold wird in "_w;
  const std::string letzter = "und danach stünde Ihnen kein Torhüter mehr zur Verfügung."_w;
  const std::string zweiter = "Torhüter Zweitmann"_w, feld = "Torhüter Feldmann"_w;
  for (const char* frist : {"DREI Monaten", "ZWEI Monaten", "EINEM Monat"}) {
    SCOPED_TRACE(frist);
    const std::size_t alt = nachrichten(kVerein).size();
    Spieler_Jeden_Monat();
    const std::vector<std::string> alle = nachrichten(kVerein);
    const std::vector<std::string> neu(alle.begin() + static_cast<std::ptrdiff_t>(alt), alle.end());
    const std::string warnung = anfang + frist + " auslaufen, " + letzter;
    int warnungen = 0;
    for (const std::string& text : neu) {
      if (text.rfind(warnung, 0) == 0) ++warnungen;
      EXPECT_EQ(text.find(zweiter), std::string::npos) << text;
      EXPECT_EQ(text.find(feld), std::string::npos) << text;
      EXPECT_EQ(text.find("Ihrem Spieler Torhold"), std::string::npos) << text;
    }
    EXPECT_EQ(warnungen, 1);
    Spieler_Wert(SP_STATUS, kTorwart, SP_STATUS_ANGEBOT, WERT_BITS_LOESCHEN);
  }
}

// Two months before his contract ends, the assistant who looks after a
// manager's transfers offers a player a new contract; not one the manager
// released, who may go.
TEST_F(SpielerRoutinen, TheAssistantRenewsAContractButNotOfAReleasedPlayer) {
  const Assis_Stab stab = Assis_Assistenten(kVerein);
  Assis_Stab_Setzen(stab, 0, true, 12, 900);
  Assis_Stab_Haken_Setzen(stab, 0, ASSI_TRANSFERS, true);
  ASSERT_GE(Assis_Finde_Assistent(kVerein, ASSI_TRANSFERS), 0);
  for (const bool freigegeben : {false, true}) {
    SCOPED_TRACE(freigegeben);
    Richter_Transfer_Angebote_Loeschen(5);
    ASSERT_TRUE(kommt(5, kVerein));
    setzen(5, "Abel", 2, 25);
    Teamspieler_Wert(TEAMSP_VERTRAG_MONATE, kVerein, 5, 3, WERT_SCHREIBEN);
    if (freigegeben) Teamspieler_Flags_Setzen(kVerein, 5, TEAMSP_FLAG_ZUM_VERKAUF);
    Spieler_Jeden_Monat();
    ASSERT_EQ(monate(kVerein, 5), 2);
    EXPECT_EQ(Richter_Angebot_Suchen(5, kVerein, kVerein, -1), !freigegeben);
    Richter_Transfer_Angebote_Loeschen(5);
    Teamspieler_Kommt_Oder_Geht(5, kVerein, 0, 0, 0, 0, -1, false);
  }
}

TEST_F(SpielerRoutinen, AnOldPlayerAnnouncesHisRetirementAndLeavesAsAYoungOne) {
  ASSERT_TRUE(kommt(5, kVerein));
  setzen(5, "Abel", 2, 40);
  Teamspieler_Wert(TEAMSP_VERTRAG_MONATE, kVerein, 5, 2, WERT_SCHREIBEN);
  Spieler_Jeden_Monat();
  EXPECT_TRUE(Spieler_Wert(SP_STATUS, 5, 0, WERT_LESEN) & SP_STATUS_KARRIEREENDE);
  ASSERT_EQ(nachrichten(kVerein).size(), 2u);
  EXPECT_EQ(nachrichten(kVerein)[0].rfind("Ihr Mittelfeldspieler Vn5 Abel hat sich unwiederruflich entschieden, seine "
                                          "Karriere zu beenden. Er wird ",
                                          0),
            0u);
  // He says so once.
  Spieler_Jeden_Monat();
  EXPECT_TRUE(gemeldet(kVerein, "hat entschieden, daß er im reifen Alter von 40 Jahren die Fußballschuhe"_w));
  EXPECT_EQ(nachrichten(kVerein).size(), 3u);
  EXPECT_EQ(Teamspieler_Ist_Im_Team(kVerein, 5), -1);
  EXPECT_EQ(Teamspieler_Ist_Im_Team(kMarkt, 5), kMarkt);
  EXPECT_LE(alter(5), 21);
  EXPECT_FALSE(Spieler_Wert(SP_STATUS, 5, 0, WERT_LESEN) & SP_STATUS_KARRIEREENDE);
}

TEST_F(SpielerRoutinen, ALoanedPlayerReturnsAndAnInsuranceRunsOut) {
  ASSERT_TRUE(Teamspieler_Kommt_Oder_Geht(5, kVerein, 1, 100, 2, 1, kGegner, false));
  setzen(5, "Abel", 2, 25);
  Teamspieler_Wert(TEAMSP_LEIH_MONATE, kVerein, 5, 7, WERT_SCHREIBEN);
  ASSERT_TRUE(kommt(6, kVerein));
  setzen(6, "Abel", 2, 25);
  Teamspieler_Wert(TEAMSP_WERT_303, kVerein, 6, 1, WERT_SCHREIBEN);
  Teamspieler_Wert(TEAMSP_VERSICHERER, kVerein, 6, 2, WERT_SCHREIBEN);
  Spieler_Jeden_Monat();
  EXPECT_EQ(Teamspieler_Ist_Im_Team(kGegner, 5), kGegner);
  EXPECT_EQ(monate(kGegner, 5), 7);
  EXPECT_EQ(Teamspieler_Wert(TEAMSP_GEHALT, kGegner, 5, 0, WERT_LESEN), 100000);
  EXPECT_TRUE(gemeldet(kVerein,
                       "Die Leihdauer von Abel ist abgelaufen. Er wechselt von FC Nordheim zu seinem alten "
                       "Club SV Suedhafen, wo er noch 7 Monate unter Vertrag ist."));
  EXPECT_EQ(Teamspieler_Wert(TEAMSP_VERSICHERER, kVerein, 6, 0, WERT_LESEN), -1);
  EXPECT_TRUE(gemeldet(kVerein, "Die Versicherungspolice für Ihren Spieler Abel ist abgelaufen."_w));
}

TEST_F(SpielerRoutinen, APlayerWhoseNextTeamIsFullStaysUntilItHasRoom) {
  // A full market and a full old club of a loaned player.
  for (int spnr = 100; spnr < 100 + MAX_TRANSFERMARKTSPIELER; ++spnr) ASSERT_TRUE(kommt(spnr, kMarkt));
  for (int spnr = 50; spnr < 50 + MAX_SPIELER_PRO_TEAM; ++spnr) ASSERT_TRUE(kommt(spnr, kGegner));
  struct Fall {
    int spnr;
    int32_t alter;
    int ziel;
  } faelle[] = {{5, 25, kMarkt}, {6, 40, kMarkt} /* retires */, {7, 25, kGegner} /* loaned */};
  for (const Fall& f : faelle) {
    if (f.ziel == kGegner)
      ASSERT_TRUE(Teamspieler_Kommt_Oder_Geht(f.spnr, kVerein, 1, 100, 2, 1, kGegner, false));
    else
      ASSERT_TRUE(kommt(f.spnr, kVerein));
    setzen(f.spnr, "Abel", 2, f.alter);
    Teamspieler_Wert(TEAMSP_VERTRAG_MONATE, kVerein, f.spnr, 1, WERT_SCHREIBEN);
  }
  Spieler_Jeden_Monat();
  EXPECT_EQ(host::log_captured().find("Max_Spielerzahl"), std::string::npos) << host::log_captured();
  for (const Fall& f : faelle) EXPECT_EQ(Teamspieler_Ist_Im_Team(kVerein, f.spnr), kVerein) << f.spnr;

  for (int spnr : {100, 101}) ASSERT_TRUE(Teamspieler_Kommt_Oder_Geht(spnr, kMarkt, 0, 0, 0, 0, -1, false));
  ASSERT_TRUE(Teamspieler_Kommt_Oder_Geht(50, kGegner, 0, 0, 0, 0, -1, false));
  Spieler_Jeden_Monat();
  for (const Fall& f : faelle) {
    EXPECT_EQ(Teamspieler_Ist_Im_Team(kVerein, f.spnr), -1) << f.spnr;
    EXPECT_EQ(Teamspieler_Ist_Im_Team(f.ziel, f.spnr), f.ziel) << f.spnr;
  }
}

TEST_F(SpielerRoutinen, MarketContractsRunOutFasterOnACrowdedMarket) {
  struct Fall {
    int spieler;
    int32_t weniger;
  } faelle[] = {{10, 1}, {151, 2}, {256, 3}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.spieler);
    for (int spnr = 100; spnr < 100 + f.spieler; ++spnr) {
      ASSERT_TRUE(kommt(spnr, kMarkt));
      Teamspieler_Wert(TEAMSP_VERTRAG_MONATE, kMarkt, spnr, 12, WERT_SCHREIBEN);
    }
    Teamspieler_Wert(TEAMSP_VERTRAG_MONATE, kMarkt, 100, f.weniger, WERT_SCHREIBEN);
    Spieler_Wert(SP_ALTER, 100, 33, WERT_SCHREIBEN);
    // One month left, the months falling faster: one is replaced, the other
    // waits for his offer; neither count goes below the field's -1.
    for (int spnr : {102, 103}) Teamspieler_Wert(TEAMSP_VERTRAG_MONATE, kMarkt, spnr, 1, WERT_SCHREIBEN);
    Spieler_Wert(SP_STATUS, 103, SP_STATUS_ANGEBOT, WERT_BITS_SETZEN);
    host::log_clear_captured();
    Spieler_Jeden_Monat();
    EXPECT_EQ(host::log_captured().find("nicht innerhalb der Grenzen"), std::string::npos) << host::log_captured();
    EXPECT_EQ(monate(kMarkt, 101), 12 - f.weniger);
    // Run out: a new young player with a fresh market contract.
    EXPECT_LE(alter(100), 21);
    EXPECT_GE(monate(kMarkt, 100), 9);
    EXPECT_GE(monate(kMarkt, 102), 9);
    EXPECT_EQ(monate(kMarkt, 103), std::max(1 - f.weniger, -1));
    Spieler_Wert(SP_STATUS, 103, SP_STATUS_ANGEBOT, WERT_BITS_LOESCHEN);
    for (int spnr = 100; spnr < 100 + f.spieler; ++spnr)
      ASSERT_TRUE(Teamspieler_Kommt_Oder_Geht(spnr, kMarkt, 0, 0, 0, 0, -1, false));
  }
}

TEST_F(SpielerRoutinen, WeeklyCountersAndTheYearlyReset) {
  ASSERT_TRUE(kommt(5, kVerein));
  setzen(5, "Abel", 2, 25);
  Spieler_Wert(SP_ANGEBOTSZAEHLER, 5, 2, WERT_SCHREIBEN);
  Spieler_Wert(SP_TRANSFERSPERRE, 5, 1, WERT_SCHREIBEN);
  for (int spnr = 100; spnr < 100 + 200; ++spnr) {
    ASSERT_TRUE(kommt(spnr, kMarkt));
    Spieler_Wert(SP_ANGEBOTSZAEHLER, spnr, 5, WERT_SCHREIBEN);
  }
  Spieler_Transferzaehler_Jede_Woche();
  EXPECT_EQ(Spieler_Wert(SP_ANGEBOTSZAEHLER, 5, 0, WERT_LESEN), 1);
  EXPECT_EQ(Spieler_Wert(SP_TRANSFERSPERRE, 5, 0, WERT_LESEN), 0);
  Spieler_Transferzaehler_Jede_Woche();
  EXPECT_EQ(Spieler_Wert(SP_TRANSFERSPERRE, 5, 0, WERT_LESEN), 0);
  // 200 on the market: their counters go down by one a week even without a league system.
  EXPECT_EQ(Spieler_Wert(SP_ANGEBOTSZAEHLER, 100, 0, WERT_LESEN), 3);

  for (int code : {SP_ZAEHLER_A, SP_ZAEHLER_B, SP_ZAEHLER_C}) Spieler_Wert(code, 5, 0, WERT_ERHOEHEN);
  Spieler_Statistik_Jedes_Jahr();
  for (int code : {SP_ZAEHLER_A, SP_ZAEHLER_B, SP_ZAEHLER_C}) EXPECT_EQ(Spieler_Wert(code, 5, 0, WERT_LESEN), 0);
}

}  // namespace
