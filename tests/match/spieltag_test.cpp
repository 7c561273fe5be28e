// The match day: a whole day of a small league through the game loop, the
// forfeits, the random events of matches nobody watches, the shoot-out, the
// morale after a match, the steps per minute and the day's save section.
#include "match/spieltag.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "records/bank.h"
#include "records/news.h"
#include "economy/sektion.h"
#include "host/cp1252.h"
#include "host/host.h"
#include "records/statistik.h"
#include "match/spielfeld.h"
#include "match/haken.h"
#include "match/spielfeld_abfragen.h"
#include "match/spielfeld_ereignis.h"
#include "match/spielfeld_parallel.h"
#include "match/spielfeld_schleife.h"
#include "match/spielfeld_standard_verhalten.h"
#include "match/spielfeld_wechsel.h"
#include "menu/menue.h"
#include "records/manager.h"
#include "records/personal.h"
#include "records/spieler.h"
#include "records/team.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "platform/haken.h"
#include "platform/registry.h"
#include "platform/zufall.h"
#include "records/kalender.h"
#include "records/spiele.h"
#include "records/spiele_tabelle.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_abfragen.h"
#include "season/spiele_statistik.h"
#include "season/wettbewerb_bau.h"
#include "season/wettbewerb_regeln.h"
#include "setup/saison.h"
#include "setup/saison_statistik.h"
#include "setup/zeit.h"
#include "squad/assi_aufstellung.h"
#include "squad/assi_taktik.h"
#include "squad/assis.h"
#include "squad/kleine_liga.h"
#include "support/umgebung.h"

namespace {

constexpr int kSlot = 5;
constexpr int32_t kLiga = 0;

// Four clubs of eighteen players each in a league (id 0) whose first match
// day pairs 0 against 1 and 2 against 3; the bank, the news and the match
// records running.
class SpieltagTest : public liga::KleineLiga {
 protected:
  void SetUp() override {
    KleineLiga::SetUp();
    ordner_ = testhilfe::temp_ordner("spieltag");
    std::snprintf(App_Pfade.anwendung, sizeof App_Pfade.anwendung, "%s", ordner_.c_str());
    std::snprintf(App_Pfade.config, sizeof App_Pfade.config, "%s", ordner_.c_str());
    News_Datei_Oeffnen();
    Bank_Listen_Anlegen();
    Statistik_Spieler_Init();
    ASSERT_TRUE(Wettbewerb_Init());
    for (int t = 0; t < liga::kVereine; ++t) {
      kader(t);
      Team_Wert(TEAM_MORAL, t, 50, WERT_SCHREIBEN);
      aufstellen(t);
    }
    liga_ = bau::record(kLiga, {0, 1, 2, 3}, HEIMRECHT, 3);
    liga_->Termin = kSlot;
    bau::spiel(liga_, 0, 0, 0, 0, 1, -1, -1);
    bau::spiel(liga_, 0, 0, 1, 2, 3, -1, -1);
    Menue_Screen.optionen[1] = 0;  // global option 2: the live match duration
    Spieltag_Set_Schritte_Pro_Minute(SPIELTAG_SCHRITTE_STANDARD);
    Zeit_Set_Zustand(ZEIT_TAG_LAEUFT);
    host::log_clear_captured();
  }
  void TearDown() override {
    Spieltag_Exit();
    Wettbewerb_Exit();
    Statistik_Spieler_Exit();
    Bank_Listen_Befreien();
    News_Datei_Schliessen();
    Personal_Freigeben();
    App_Pfade.anwendung[0] = App_Pfade.config[0] = 0;
    KleineLiga::TearDown();
  }

  // The lock of the first match day's pairing `p`, held by the test.
  int spiel(int p) {
    const int lock = Spiele_Lock_Spiel(liga_->Spiele_Nummer, 0, 0, p);
    locks_.push_back(lock);
    return lock;
  }
  const Spiele_Spiel& satz(int p) { return *Spiele_Get_Spiel(spiel(p), true); }

  void beginnen() {
    const int32_t ids[1] = {kLiga};
    Spieltag_Init(ids, 1, 0);
  }
  static void vorbereiten() {
    Spieltag_Ereignisse_Abschliessen();
    Spieltag_Spiel_Vorbereiten(0);
  }

  // A knock-out pairing of clubs 0 and 1 that ends level goes to penalties:
  // its day begun and prepared, the lock of its match.
  static int pokalspiel_beginnen() {
    Wettbewerb_Daten* pokal = bau::record(1, {0, 1}, KO_SYSTEM | HEIMRECHT | ELFMETERSCHIESSEN, 1);
    pokal->Termin = kSlot + 1;
    bau::spiel(pokal, 0, 0, 0, 0, 1, -1, -1);
    const int32_t ids[1] = {1};
    Spieltag_Init(ids, 1, 0);
    vorbereiten();
    return Spieltag_Erstes_Spiel();
  }

  // The day as the game loop runs it, the break view left at once.
  static void laufen_lassen() {
    Zeit_Set_Zustand(ZEIT_SPIELE_LAUFEN);
    for (int pass = 0; pass < 1000000; ++pass) {
      if (!Spieltag_Run(0)) break;
      if (Zeit_Get_Zustand() != ZEIT_PAUSENANSICHT) continue;
      Zeit_Set_Zustand(ZEIT_SPIELE_LAUFEN);
      if (!Spieltag_Vorbereiten()) break;
    }
  }

  // Only the first `n` players of the club's line-up stay in it.
  static void aufstellung_kuerzen(int team, int n) {
    int32_t spieler[MAX_SPIELER_PRO_TEAM];
    const int k = Teamspieler_Ins_Array(team, spieler, MAX_SPIELER_PRO_TEAM, static_cast<int>(TEAMSP_FLAG_AUFGESTELLT));
    for (int i = n; i < k; ++i)
      Teamspieler_Wert(TEAMSP_FLAGS, team, spieler[i], static_cast<int32_t>(TEAMSP_FLAG_AUFGESTELLT),
                       WERT_BITS_LOESCHEN);
  }

  static int aufstellung_zaehlen(int team, int32_t* aus) {
    return Teamspieler_Ins_Array(team, aus, MAX_SPIELER_PRO_TEAM, static_cast<int>(TEAMSP_FLAG_AUFGESTELLT));
  }
  static void aufstellen(int team) { Assi_Mannschaftsaufstellung(team, -1, ASSI_ANFRAGE_AUFSTELLUNG, 0, 50, -1, 1); }

  // The news items in store, in order.
  static std::vector<std::string> nachrichten() {
    std::vector<std::string> texte;
    for (int i = News_Erste(-1, NEWS_ALLE); i >= 0; i = News_Naechste()) texte.emplace_back(News_Text(i));
    return texte;
  }

  static std::vector<Spiele_Ereignis_Daten> ereignisse(int lock) {
    std::vector<Spiele_Ereignis_Daten> e;
    Spiele_Ereignis_Daten d;
    for (bool da = Spiele_Erstes_Ereignis(lock, &d); da; da = Spiele_Naechstes_Ereignis(&d)) e.push_back(d);
    return e;
  }

  std::vector<int> locks_;
  Wettbewerb_Daten* liga_ = nullptr;
  std::string ordner_;
};

// The acceptance of the whole day: the day step finds the league's match day,
// the game loop plays every match unseen and books it. A match of a human
// manager's club also runs in the match engine (the parameter).
class SpieltagGanzerTag : public SpieltagTest, public ::testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(MitUndOhneManager, SpieltagGanzerTag, ::testing::Bool());

TEST_P(SpieltagGanzerTag, AWholeMatchDayIsPlayedHeadlessAndBookedIntoResultsEventsAndTable) {
  if (GetParam()) Manager_Neuer_Mitspieler(0, "Anna");
  Kalender_Spieltag_Setzen(kTag + 1, kSlot, -1);
  ASSERT_EQ(Zeit_Hauptschleife_Tage(1), 1);
  EXPECT_EQ(Kalender_Get_Tag(), kTag + 1);
  EXPECT_EQ(Zeit_Get_Zustand(), ZEIT_TAG_LAEUFT);
  EXPECT_FALSE(Spieltag_Initialisiert());

  int punkte[liga::kVereine] = {};
  for (int p = 0; p < 2; ++p) {
    SCOPED_TRACE(p);
    const Spiele_Spiel s = satz(p);
    ASSERT_GE(s.tore_heim, 0);
    ASSERT_GE(s.tore_gast, 0);
    EXPECT_EQ(s.flags, 0);
    // Mid-August at a club without climate values: 25 degrees, give or take five.
    EXPECT_GE(s.temperatur, 20);
    EXPECT_LE(s.temperatur, 30);
    EXPECT_GE(s.wetter, 0);
    EXPECT_LE(s.wetter, 100);
    // The score is the sum of the goal events; events come in time order.
    const std::vector<Spiele_Ereignis_Daten> e = ereignisse(spiel(p));
    ASSERT_FALSE(e.empty());
    int heim = 0, gast = 0, vorher = 0;
    for (const Spiele_Ereignis_Daten& d : e) {
      if (d.code & EREIGNIS_TOR) ++((d.code & EREIGNIS_HEIM) ? heim : gast);
      EXPECT_GE(d.minute, vorher);
      EXPECT_LE(d.minute, 95);
      vorher = d.minute;
    }
    EXPECT_EQ(heim, s.tore_heim);
    EXPECT_EQ(gast, s.tore_gast);
    punkte[s.heim] += s.tore_heim > s.tore_gast ? 3 : s.tore_heim == s.tore_gast ? 1 : 0;
    punkte[s.gast] += s.tore_gast > s.tore_heim ? 3 : s.tore_heim == s.tore_gast ? 1 : 0;
  }
  // The league moved on and ordered its table by the day's points.
  EXPECT_EQ(liga_->Aktueller_Spieltag, 1);
  for (int platz = 0; platz + 1 < liga::kVereine; ++platz)
    EXPECT_GE(punkte[liga_->Liste_C[platz]], punkte[liga_->Liste_C[platz + 1]]);
  for (int t = 0; t < liga::kVereine; ++t) {
    int32_t p = 0, tore = 0, gegen = 0, s = 0, u = 0, n = 0;
    ASSERT_TRUE(Spiele_Ewige_Tabelle_Get(kLiga, t, &p, &tore, &gegen, &s, &u, &n, 2));
    EXPECT_EQ(p, punkte[t]) << t;
    EXPECT_EQ(s + u + n, 1);
  }
  // Only the manager's match ran in the engine: the reports after it booked
  // the appearance and the minutes of everyone who played.
  int32_t kader[MAX_SPIELER_PRO_TEAM];
  const int n = Teamspieler_Ins_Array(0, kader, MAX_SPIELER_PRO_TEAM, 0);
  int gespielt = 0;
  for (int i = 0; i < n; ++i) {
    Statistik_Spieler e{};
    if (Statistik_Spieler_Get(kader[i], &e) && e.einsaetze == 1 && e.minuten > 0) ++gespielt;
  }
  if (GetParam())
    EXPECT_GE(gespielt, 11);
  else
    EXPECT_EQ(gespielt, 0);
}

// A player on the pitch throughout has the match's ninety minutes, in a
// match the engine plays unseen, whose minute keeps pace with the day's, and
// in a shown one (the parameter), whose clock slows while play stands and
// whose halves run over by the minutes the referee adds.
class SpieltagMinuten : public SpieltagTest, public ::testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(UngesehenUndGezeigt, SpieltagMinuten, ::testing::Bool());

TEST_P(SpieltagMinuten, APlayerOnThePitchThroughoutRecordsNinetyMinutes) {
  Manager_Neuer_Mitspieler(0, "Anna");
  if (GetParam()) Team_Wert(TEAM_FLAGS, 0, TEAM_FLAG_MARKE_A, WERT_BITS_SETZEN);
  beginnen();
  vorbereiten();
  const Spielfeld* s = Spielfeld_Zeiger(Spieltag_Erstes_Spiel());
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(s->team[0], 0);
  EXPECT_EQ(s->ansicht, GetParam() ? 1 : 0);
  EXPECT_EQ(s->aktiv, 1);
  laufen_lassen();
  ASSERT_GE(s->halbzeit, 2);
  EXPECT_GE(s->minute, 90);
  int laengste = 0, volle = 0;
  for (const Spielfeld_Spieler& sp : s->spieler) {
    laengste = std::max<int>(laengste, sp.minuten);
    if (sp.minuten == 90) ++volle;
  }
  EXPECT_EQ(laengste, 90);
  EXPECT_GE(volle, 11);
  Spieltag_Ergebnisse();
  // The report books them.
  int32_t kader[MAX_SPIELER_PRO_TEAM];
  const int n = Teamspieler_Ins_Array(0, kader, MAX_SPIELER_PRO_TEAM, 0);
  int gebucht = 0;
  for (int i = 0; i < n; ++i) {
    Statistik_Spieler e{};
    if (!Statistik_Spieler_Get(kader[i], &e)) continue;
    EXPECT_LE(e.minuten, 90);
    if (e.minuten == 90) ++gebucht;
  }
  EXPECT_GE(gebucht, 5);
  if (GetParam()) Team_Wert(TEAM_FLAGS, 0, TEAM_FLAG_MARKE_A, WERT_BITS_LOESCHEN);
}

// After the match a manager's next line-up is filled in the group his line-up
// screen uses; a computer club's is set afresh without asking. (The day's
// set-up asks for his group as well, for the match it sets up.)
TEST_F(SpieltagTest, AManagersNextLineUpIsFilledInTheGroupHisScreenUses) {
  static std::vector<int> gefragt;
  Haken_Fuer gruppe(
      Spieltag_Aufstellung_Gruppe, +[](int team) {
        gefragt.push_back(team);
        return 1;
      });
  Manager_Neuer_Mitspieler(0, "Anna");
  beginnen();
  gefragt.clear();
  vorbereiten();
  laufen_lassen();
  Spieltag_Ergebnisse();
  EXPECT_EQ(gefragt, std::vector<int>{0});
}

// A club that plays twice on a day has its next line-up set after its first
// match is booked and before its second is: booking a match reads its clubs'
// line-ups. (The manager's club 0 plays the league and the cup; the hook asks
// for his line-up group each time his line-up is set, and as the day's
// set-up takes up the group of each match.)
TEST_F(SpieltagTest, AClubPlayingTwiceADayHasItsLineUpSetBetweenItsBookings) {
  Wettbewerb_Daten* pokal = bau::record(1, {0, 1, 2, 3}, KO_SYSTEM | HEIMRECHT | ELFMETERSCHIESSEN, 1);
  pokal->Termin = kSlot;
  bau::spiel(pokal, 0, 0, 0, 0, 2, -1, -1);
  // The number of club 0's matches booked (logged) at each of its line-ups.
  static std::vector<int> gebucht;
  gebucht.clear();
  Haken_Fuer gruppe(
      Spieltag_Aufstellung_Gruppe, +[](int team) {
        const std::string name = Team_String(TEAM_NAME, team, nullptr, WERT_LESEN);
        const std::string log = host::log_captured();
        int n = 0;
        for (std::size_t von = 0; von < log.size();) {
          const std::size_t bis = std::min(log.find('\n', von), log.size());
          const std::string zeile = log.substr(von, bis - von);
          if (zeile.find(name) != std::string::npos && zeile.find(" - ") != std::string::npos) ++n;
          von = bis + 1;
        }
        if (team == 0) gebucht.push_back(n);
        return 1;
      });
  Manager_Neuer_Mitspieler(0, "Anna");
  const int32_t ids[2] = {kLiga, 1};
  Spieltag_Init(ids, 2, 0);
  ASSERT_EQ(Spieltag_Anzahl_Spiele(nullptr), 2);
  gebucht.clear();
  vorbereiten();
  laufen_lassen();
  host::log_clear_captured();
  Spieltag_Ergebnisse();
  EXPECT_EQ(gebucht, (std::vector<int>{1, 2}));
}

// With no screen a manager only ends his turn: his assistant sets his line-up
// for the day's match as a computer club's, so a squad emptied by injuries and
// suspensions still plays.
TEST_F(SpieltagTest, AManagerWithNoScreenHasHisLineUpSetForTheDaysMatch) {
  Manager_Neuer_Mitspieler(0, "Anna");
  aufstellung_kuerzen(0, 5);
  int32_t spieler[MAX_SPIELER_PRO_TEAM];
  ASSERT_EQ(aufstellung_zaehlen(0, spieler), 5);
  Kalender_Spieltag_Setzen(kTag + 1, kSlot, -1);
  ASSERT_EQ(Zeit_Hauptschleife_Tage(1), 1);
  const Spiele_Spiel s = satz(0);
  ASSERT_GE(s.tore_heim, 0);
  EXPECT_FALSE(ereignisse(spiel(0)).empty());  // played, not forfeited
  for (const std::string& n : nachrichten()) EXPECT_EQ(n.find("zu wenig Spieler"), std::string::npos) << n;
}

// A suspension counts in its own competition alone. Club 0's first goalkeeper
// (player 0, the stronger of its two) is sent off in one competition; in the
// club's next match, of the other competition, he plays; in the one after, of
// his own, he sits. A computer club's assistant sets the line-ups; a manager
// fields him himself before each match and is told when the match day takes
// him out. Nobody in a match squad has a match to serve in its competition.
struct SperreFall {
  const char* name;
  bool pokal_zuerst;  // the card in the cup, then the league and the cup
  bool manager;
};

void PrintTo(const SperreFall& f, std::ostream* os) { *os << f.name; }

class SpieltagSperre : public SpieltagTest, public ::testing::WithParamInterface<SperreFall> {};

INSTANTIATE_TEST_SUITE_P(Wettbewerbe, SpieltagSperre,
                         ::testing::Values(SperreFall{"LigaRotPokalLiga", false, false},
                                           SperreFall{"PokalRotLigaPokal", true, false},
                                           SperreFall{"LigaRotPokalLigaManager", false, true},
                                           SperreFall{"PokalRotLigaPokalManager", true, true}),
                         [](const ::testing::TestParamInfo<SperreFall>& info) { return std::string(info.param.name); });

TEST_P(SpieltagSperre, ASuspensionKeepsAPlayerOutOfItsOwnCompetitionsMatchesAlone) {
  constexpr int kTorwart = 0, kZweiter = 1;
  constexpr int32_t kPokal = 1;
  const SperreFall& f = GetParam();
  Wettbewerb_Daten* pokal = bau::record(kPokal, {0, 1, 2, 3}, HEIMRECHT, 2);
  pokal->Termin = kSlot + 1;
  for (Wettbewerb_Daten* w : {liga_, pokal}) {
    bau::spiel(w, 0, 0, 0, 0, 1, -1, -1);
    bau::spiel(w, 0, 0, 1, 2, 3, -1, -1);
    bau::spiel(w, 1, 0, 0, 1, 0, -1, -1);
    bau::spiel(w, 1, 0, 1, 3, 2, -1, -1);
  }
  if (f.manager) {
    Manager_Neuer_Mitspieler(0, "Anna");
    ASSERT_LT(Assis_Finde_Assistent(0, ASSI_AUFSTELLUNG), 0);
  }
  ASSERT_EQ(Spieler_Art(kTorwart), 0);
  ASSERT_EQ(Spieler_Art(kZweiter), 0);
  const int32_t mit_karte = f.pokal_zuerst ? kPokal : kLiga;
  const int32_t andere = f.pokal_zuerst ? kLiga : kPokal;
  const int64_t gesperrt_vorher = Spiele_Gesperrt_Im_Kader();
  const auto tag = [&](int32_t wettbewerb, bool rot) {
    // The manager puts his first goalkeeper in goal, the other one out.
    if (f.manager) {
      Teamspieler_Flags_Loeschen(0, kZweiter, TEAMSP_FLAG_AUFGESTELLT | TEAMSP_FLAG_ERSATZBANK);
      Teamspieler_Flags_Setzen(0, kTorwart, TEAMSP_FLAG_AUFGESTELLT);
    }
    const int32_t ids[1] = {wettbewerb};
    Spieltag_Init(ids, 1, 0);
    vorbereiten();
    const uint32_t stand = Teamspieler_Flags(0, kTorwart);
    EXPECT_NE(Spielfeld_Zeiger(Spieltag_Erstes_Spiel()), nullptr);  // club 0 plays
    laufen_lassen();
    if (rot) Spiele_Ereignis_Eintragen(Spieltag_Erstes_Spiel(), EREIGNIS_ROT | EREIGNIS_HEIM, kTorwart, -1, 30);
    Spieltag_Ergebnisse();
    Spieltag_Exit();
    return stand;
  };
  const std::size_t news_vorher = nachrichten().size();
  // Sent off in the first match: a red card has him sit at least one more.
  tag(mit_karte, true);
  ASSERT_GT(Spiele_Get_Erweitertes_Ereignis(mit_karte, kTorwart, ERWEITERT_SPERRE) & 0x1F, 0);
  ASSERT_EQ(Spiele_Get_Erweitertes_Ereignis(andere, kTorwart, ERWEITERT_SPERRE), 0);

  const uint32_t im_anderen = tag(andere, false);
  EXPECT_TRUE(im_anderen & TEAMSP_FLAG_AUFGESTELLT) << "he plays the other competition's match";
  EXPECT_EQ(im_anderen & (TEAMSP_GESPERRT_GELB | TEAMSP_GESPERRT_GELBROT | TEAMSP_GESPERRT_ROT), 0u);
  EXPECT_EQ(nachrichten().size(), news_vorher);

  const uint32_t im_eigenen = tag(mit_karte, false);
  EXPECT_EQ(im_eigenen & (TEAMSP_FLAG_AUFGESTELLT | TEAMSP_FLAG_ERSATZBANK), 0u) << "he sits his own one";
  EXPECT_TRUE(im_eigenen & TEAMSP_GESPERRT_ROT);
  if (f.manager) {
    const std::vector<std::string> texte = nachrichten();
    ASSERT_EQ(texte.size(), news_vorher + 1);
    EXPECT_NE(texte.back().find(Spieler_String(SP_NAME, kTorwart, nullptr, WERT_LESEN)), std::string::npos)
        << texte.back();
    EXPECT_NE(texte.back().find("gesperrt"), std::string::npos) << texte.back();
  }
  EXPECT_EQ(Spiele_Gesperrt_Im_Kader(), gesperrt_vorher);
}

// A side with fewer than eight players does not play: the other wins 2:0 and
// the side pays a fine by its league level. When neither can play, both lose.
TEST_F(SpieltagTest, ASideWithFewerThanEightPlayersForfeitsAndPaysAFine) {
  struct Fall {
    int heim, gast;  // players left in the line-ups
    int tore_heim, tore_gast, flags;
    bool strafe_heim, strafe_gast;
  } faelle[] = {
      {7, 11, 0, 2, SPIEL_KAMPFLOS, true, false},
      {11, 7, 2, 0, SPIEL_KAMPFLOS, false, true},
      {7, 7, 0, 0, SPIEL_ABGESAGT, true, true},
  };
  Manager_Neuer_Mitspieler(0, "Anna");
  Manager_Neuer_Mitspieler(1, "Bernd");
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.heim) + ":" + std::to_string(f.gast));
    Spiele_Ergebnisse_Zuruecksetzen(liga_->Spiele_Nummer);
    beginnen();
    aufstellen(0);
    aufstellen(1);
    aufstellung_kuerzen(0, f.heim);
    aufstellung_kuerzen(1, f.gast);
    const int32_t konto_heim = Bank_Kontostand(0, false, -1);
    const int32_t konto_gast = Bank_Kontostand(1, false, -1);
    const std::size_t news = nachrichten().size();
    vorbereiten();

    const Spiele_Spiel& s = satz(0);
    EXPECT_EQ(s.tore_heim, f.tore_heim);
    EXPECT_EQ(s.tore_gast, f.tore_gast);
    EXPECT_EQ(s.flags, f.flags);
    EXPECT_EQ(s.zuschauer, 0u);
    // The day holds the match under a lock of its own.
    const int lock = Spieltag_Erstes_Spiel();
    ASSERT_EQ(Spiele_Get_Spiel(lock, true), Spiele_Get_Spiel(spiel(0), true));
    EXPECT_EQ(Spieltag_Get_Laeuft(), SPIELTAG_BEENDET);
    EXPECT_EQ(Spielfeld_Zeiger(lock), nullptr);
    // The clubs' league lies at the top level: 200,000.
    EXPECT_EQ(Bank_Kontostand(0, false, -1), konto_heim - (f.strafe_heim ? 200000 : 0));
    EXPECT_EQ(Bank_Kontostand(1, false, -1), konto_gast - (f.strafe_gast ? 200000 : 0));
    const std::vector<std::string> texte = nachrichten();
    ASSERT_EQ(texte.size(), news + f.strafe_heim + f.strafe_gast);
    const std::string text = std::string(
                                 "Ihr Spiel wurde abgesagt, da Sie zu wenig Spieler eingesetzt haben! Sie zahlen ") +
                             Geld_String(200000.0f, f.strafe_heim ? 0 : 1, -1, 0) + " Strafe.";
    EXPECT_EQ(texte[news], text);
    // The other match of the day is played.
    Spieltag_Naechstes_Spiel();
    EXPECT_EQ(Spieltag_Get_Laeuft(), SPIELTAG_LAEUFT);
    Spieltag_Exit();
  }
  // Eight players are enough.
  Spiele_Ergebnisse_Zuruecksetzen(liga_->Spiele_Nummer);
  beginnen();
  aufstellen(0);
  aufstellen(1);
  aufstellung_kuerzen(0, 8);
  vorbereiten();
  EXPECT_NE(Spielfeld_Zeiger(Spieltag_Erstes_Spiel()), nullptr);
  EXPECT_EQ(satz(0).tore_heim, 0);
}

// The season's figures count the forfeits the records are marked with, and
// take a 2:0 played out for what it is, even one whose goals left no events.
TEST_F(SpieltagTest, TheSeasonFiguresCountForfeitsByTheRecordsMark) {
  Spiele_Set_Ergebnis(spiel(0), 2, 0, SPIEL_KAMPFLOS);
  Spiele_Set_Ergebnis(spiel(1), 2, 0, 0);
  Saison_Bilanz bilanz;
  bilanz.ligen.push_back(Saison_Liga{kLiga, "Liga", {}});
  Saison_Statistik st;
  Saison_Statistik_Sammeln(bilanz, {}, &st);
  const Saison_Statistik_Zaehler& z = Wettbewerb_Get_Regel(kLiga, 5) ? st.engine : st.gezogen;
  EXPECT_EQ(z.spiele, 2);
  EXPECT_EQ(z.forfaits, 1);
  EXPECT_EQ(z.forfaits_computer, 1);  // the away side gave it away, and no manager runs it
  EXPECT_EQ(z.heimsiege, 2);
}

// The season's figures count a computer club's match squad short of the
// eleven and five on the bench as it kicks off; a manager's club is his own
// affair. Club 0's line-up is cut on the morning of the match day.
TEST_F(SpieltagTest, TheSeasonFiguresCountAComputerClubsShortMatchSquads) {
  struct Fall {
    const char* name;
    int elf, bank;
    bool manager;
    int64_t kader, unter_sechzehn, unter_elf;
  } faelle[] = {
      {"voll", 11, 5, false, 4, 0, 0},
      {"Bank kurz", 11, 4, false, 4, 1, 0},
      {"Elf kurz", 10, 5, false, 4, 1, 1},
      {"Manager", 10, 4, true, 3, 0, 0},  // the last: his club keeps its manager
  };
  const auto kuerzen = [](int team, uint32_t flag, int n) {
    int32_t spieler[MAX_SPIELER_PRO_TEAM];
    const int k = Teamspieler_Ins_Array(team, spieler, MAX_SPIELER_PRO_TEAM, static_cast<int>(flag));
    ASSERT_GE(k, n);
    for (int i = n; i < k; ++i) Teamspieler_Flags_Loeschen(team, spieler[i], flag);
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    if (f.manager) Manager_Neuer_Mitspieler(0, "Anna");
    Spiele_Ergebnisse_Zuruecksetzen(liga_->Spiele_Nummer);
    beginnen();
    kuerzen(0, TEAMSP_FLAG_AUFGESTELLT, f.elf);
    kuerzen(0, TEAMSP_FLAG_ERSATZBANK, f.bank);
    const Spiele_Kurze_Seiten vorher = Spiele_Kurze_Seiten_Lesen();
    vorbereiten();
    const Spiele_Kurze_Seiten nachher = Spiele_Kurze_Seiten_Lesen();
    EXPECT_EQ(nachher.kader - vorher.kader, f.kader);
    EXPECT_EQ(nachher.unter_sechzehn - vorher.unter_sechzehn, f.unter_sechzehn);
    EXPECT_EQ(nachher.unter_elf - vorher.unter_elf, f.unter_elf);
    Spieltag_Exit();
  }
}

// A match both sides forfeited is lost by both: no points in the table.
TEST_F(SpieltagTest, AMatchBothSidesForfeitedGivesNeitherAPoint) {
  beginnen();
  aufstellung_kuerzen(0, 3);
  aufstellung_kuerzen(1, 3);
  vorbereiten();
  laufen_lassen();
  Spieltag_Ergebnisse();
  Spieltag_Exit();
  const std::unique_ptr<Spiele_Tabelle> tabelle = Wettbewerb_Tabelle_Erstellen(kLiga);
  ASSERT_NE(tabelle, nullptr);
  for (int t : {0, 1}) {
    int32_t p = 0, tore = 0, gegen = 0, s = 0, u = 0, n = 0;
    ASSERT_TRUE(Spiele_Ewige_Tabelle_Get(kLiga, t, &p, &tore, &gegen, &s, &u, &n, 2));
    EXPECT_EQ(p, 0);
    EXPECT_EQ(n, 1);
    for (int z = 0; z < tabelle->zeilen; ++z) {
      if (tabelle->team[z] != t) continue;
      EXPECT_EQ(tabelle->spiele[0][z], 1);
      EXPECT_EQ(tabelle->punkte[0][z], 0);
    }
  }
}

// At 70 steps per minute a card comes once in 31 unseen minutes, a chance
// with 1/5 x 11/16 and a quarter of the chances are goals; at 35 steps the
// factor 2 makes both rarer.
TEST_F(SpieltagTest, UnseenMatchesHaveTheirCardsChancesAndGoalsAtTheirRates) {
  struct Fall {
    int32_t schritte;
    double karte, chance;
  } faelle[] = {{70, 1.0 / 31, 11.0 / 80}, {35, 1.0 / 61, 11.0 / 144}};
  int32_t aufgestellt[2][MAX_SPIELER_PRO_TEAM];
  const int n[2] = {aufstellung_zaehlen(0, aufgestellt[0]), aufstellung_zaehlen(1, aufgestellt[1])};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.schritte);
    beginnen();
    Spieltag_Set_Schritte_Pro_Minute(f.schritte);
    Zufall_Set_Seed(2024);
    const int lock = spiel(0);
    double minuten = 0, karten = 0, chancen = 0, tore = 0;
    for (int partie = 0; partie < 200; ++partie) {
      Spiele_Ereignisse_Leeren();
      Spiele_Ergebnisse_Zuruecksetzen(liga_->Spiele_Nummer);
      ASSERT_TRUE(Spiele_Ereignisse_Vorbereiten(lock));
      for (int minute = 1; minute <= 90; ++minute, ++minuten) Spieltag_Minute_Ohne_Ansicht(lock, minute, 0);
      for (const Spiele_Ereignis_Daten& d : ereignisse(lock)) {
        if (d.code & EREIGNIS_ART_MASKE) ++karten;
        if (d.code & EREIGNIS_ZUSATZ) ++chancen;
        if (d.code & EREIGNIS_TOR) ++tore;
      }
      // Sent-off players come back for the next match.
      for (int seite = 0; seite < 2; ++seite)
        for (int i = 0; i < n[seite]; ++i)
          Teamspieler_Wert(TEAMSP_FLAGS, seite, aufgestellt[seite][i], static_cast<int32_t>(TEAMSP_FLAG_AUFGESTELLT),
                           WERT_BITS_SETZEN);
    }
    // About 18,000 minutes: the rarest count (cards at 35 steps, some 300) has
    // a spread below 6 %; a missing gate or factor is off by half or more.
    EXPECT_NEAR(karten / (minuten * f.karte), 1.0, 0.2) << karten;
    EXPECT_NEAR(chancen / (minuten * f.chance), 1.0, 0.2) << chancen;
    EXPECT_NEAR(tore / (minuten * f.chance / 4), 1.0, 0.2) << tore;
    Spieltag_Exit();
  }
}

// The drawn chances follow the line-ups' strength, with a small edge for the
// home side: between equals it has a little over half of them, a much stronger
// side most of them, home or away.
TEST_F(SpieltagTest, DrawnChancesFollowTheSidesStrengthWithASmallHomeEdge) {
  struct Fall {
    int32_t heim, gast;
    double min, max;  // the home side's share of the chances
  } faelle[] = {{500, 500, 0.5, 0.62}, {700, 400, 0.75, 1.0}, {400, 700, 0.0, 0.25}};
  const auto staerke_setzen = [](int team, int32_t wert) {
    int32_t alle[MAX_SPIELER_PRO_TEAM];
    const int n = Teamspieler_Ins_Array(team, alle, MAX_SPIELER_PRO_TEAM, 0);
    for (int i = 0; i < n; ++i) {
      int32_t block[SP_ATTRIBUT_BLOCK];
      Spieler_Attribut(alle[i], block, WERT_LESEN);
      for (int k = 0; k < SP_ANZAHL_HAUPTATTRIBUTE; ++k) block[k] = wert;
      Spieler_Attribut(alle[i], block, WERT_SCHREIBEN);
    }
  };
  int32_t aufgestellt[2][MAX_SPIELER_PRO_TEAM];
  const int n[2] = {aufstellung_zaehlen(0, aufgestellt[0]), aufstellung_zaehlen(1, aufgestellt[1])};
  beginnen();
  const int lock = spiel(0);
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.heim - f.gast);
    staerke_setzen(0, f.heim);
    staerke_setzen(1, f.gast);
    Zufall_Set_Seed(99);
    double heim = 0, alle = 0;
    for (int partie = 0; partie < 100; ++partie) {
      Spiele_Ereignisse_Leeren();
      Spiele_Ergebnisse_Zuruecksetzen(liga_->Spiele_Nummer);
      ASSERT_TRUE(Spiele_Ereignisse_Vorbereiten(lock));
      for (int minute = 1; minute <= 90; ++minute) Spieltag_Minute_Ohne_Ansicht(lock, minute, 0);
      for (const Spiele_Ereignis_Daten& d : ereignisse(lock)) {
        if (!(d.code & EREIGNIS_ZUSATZ)) continue;
        ++alle;
        if (d.code & EREIGNIS_HEIM) ++heim;
      }
      for (int seite = 0; seite < 2; ++seite)
        for (int i = 0; i < n[seite]; ++i)
          Teamspieler_Wert(TEAMSP_FLAGS, seite, aufgestellt[seite][i], static_cast<int32_t>(TEAMSP_FLAG_AUFGESTELLT),
                           WERT_BITS_SETZEN);
    }
    ASSERT_GT(alle, 800);
    EXPECT_GE(heim / alle, f.min);
    EXPECT_LE(heim / alle, f.max);
  }
}

// A match gets its events from one source: the engine's own when it plays the
// match unseen, the drawn minute's only when no engine plays it. Drawn on top
// of the engine's, goals and cards came twice over.
TEST_F(SpieltagTest, AMatchTheEnginePlaysGetsNoDrawnEvents) {
  Manager_Neuer_Mitspieler(0, "Anna");  // 0 - 1 runs in the engine, 2 - 3 does not
  beginnen();
  vorbereiten();
  // The day's own locks, which the match objects go by.
  int mit_engine = Spieltag_Erstes_Spiel(), ohne_engine = Spieltag_Naechstes_Spiel();
  ASSERT_NE(Spiele_Get_Spiel(mit_engine, true), nullptr);
  if (Spiele_Get_Spiel(mit_engine, true)->heim != 0) std::swap(mit_engine, ohne_engine);
  ASSERT_NE(Spielfeld_Zeiger(mit_engine), nullptr);
  ASSERT_TRUE(Spielfeld_Zeiger(mit_engine)->aktiv);
  const Spielfeld* ohne = Spielfeld_Zeiger(ohne_engine);
  ASSERT_TRUE(ohne == nullptr || !ohne->aktiv);
  const std::size_t vorher = ereignisse(mit_engine).size();
  Zufall_Set_Seed(2024);
  for (int partie = 0; partie < 10; ++partie)
    for (int minute = 1; minute <= 90; ++minute) {
      Spieltag_Minute_Ohne_Ansicht(mit_engine, minute, 0);
      Spieltag_Minute_Ohne_Ansicht(ohne_engine, minute, 0);
    }
  EXPECT_EQ(ereignisse(mit_engine).size(), vorher);
  // 900 minutes give some 29 cards and 124 chances to the drawn match.
  EXPECT_GT(ereignisse(ohne_engine).size(), 50u);
}

// A day's drawn match has its match object like every other, only not
// running: it still gets its cards, and now and then an injury. Asking for a
// match without an object left every drawn league without a card.
TEST_F(SpieltagTest, ADaysDrawnMatchGetsCardsAndInjuries) {
  Manager_Neuer_Mitspieler(0, "Anna");  // 0 - 1 runs in the engine, 2 - 3 does not
  beginnen();
  vorbereiten();
  int mit_engine = Spieltag_Erstes_Spiel(), ohne_engine = Spieltag_Naechstes_Spiel();
  if (Spiele_Get_Spiel(mit_engine, true)->heim != 0) std::swap(mit_engine, ohne_engine);
  ASSERT_NE(Spielfeld_Zeiger(ohne_engine), nullptr) << "the fixture's drawn match has no object";
  ASSERT_FALSE(Spielfeld_Zeiger(ohne_engine)->aktiv);
  Zufall_Set_Seed(2024);
  int karten = 0, verletzungen = 0, minuten = 0;
  for (int partie = 0; partie < 10; ++partie)
    for (int minute = 1; minute <= 90; ++minute, ++minuten) Spieltag_Minute_Ohne_Ansicht(ohne_engine, minute, 0);
  for (const Spiele_Ereignis_Daten& d : ereignisse(ohne_engine)) {
    if (d.code & EREIGNIS_ART_MASKE) ++karten;
    if (static_cast<uint32_t>(d.code) & SPIELFELD_EREIGNIS_VERLETZUNG) ++verletzungen;
  }
  // 900 minutes: some 29 cards and 7 injuries.
  EXPECT_GT(karten, 12);
  EXPECT_GT(verletzungen, 1);
  EXPECT_LT(verletzungen, 20);
}

// The cards drawn for a match nobody watches: a player's second yellow card
// of the match is a yellow-red one, and a player sent off gets nothing more.
TEST_F(SpieltagTest, AnUnseenMatchsSecondYellowCardSendsThePlayerOff) {
  int32_t aufgestellt[2][MAX_SPIELER_PRO_TEAM];
  const int n[2] = {aufstellung_zaehlen(0, aufgestellt[0]), aufstellung_zaehlen(1, aufgestellt[1])};
  beginnen();
  Zufall_Set_Seed(77);
  const int lock = spiel(0);
  int gelbrot = 0;
  for (int partie = 0; partie < 300; ++partie) {
    Spiele_Ereignisse_Leeren();
    Spiele_Ergebnisse_Zuruecksetzen(liga_->Spiele_Nummer);
    ASSERT_TRUE(Spiele_Ereignisse_Vorbereiten(lock));
    for (int minute = 1; minute <= 90; ++minute) Spieltag_Minute_Ohne_Ansicht(lock, minute, 0);
    std::map<int, uint32_t> gezeigt;
    for (const Spiele_Ereignis_Daten& d : ereignisse(lock)) {
      const uint32_t art = static_cast<uint32_t>(d.code) & EREIGNIS_ART_MASKE;
      uint32_t& karten = gezeigt[d.spieler];
      EXPECT_EQ(karten & (EREIGNIS_GELBROT | EREIGNIS_ROT), 0u) << "player " << d.spieler << " after his sending-off";
      if (art == EREIGNIS_GELB) {
        EXPECT_EQ(karten & EREIGNIS_GELB, 0u) << "second yellow of " << d.spieler;
      }
      if (art == EREIGNIS_GELBROT) {
        EXPECT_NE(karten & EREIGNIS_GELB, 0u);
        ++gelbrot;
      }
      karten |= art;
    }
    for (int seite = 0; seite < 2; ++seite)
      for (int i = 0; i < n[seite]; ++i)
        Teamspieler_Wert(TEAMSP_FLAGS, seite, aufgestellt[seite][i], static_cast<int32_t>(TEAMSP_FLAG_AUFGESTELLT),
                         WERT_BITS_SETZEN);
  }
  EXPECT_GT(gelbrot, 0);
}

TEST_F(SpieltagTest, StepsPerMinuteComeFromTheOptionAndOnlyWithinTheirRange) {
  struct Fall {
    int option;
    int32_t schritte;
  } faelle[] = {{0, 70}, {9, 280}, {4, 163}, {10, 163}};  // 10 would make 303: ignored
  for (const Fall& f : faelle) {
    Menue_Screen.optionen[1] = static_cast<uint8_t>(f.option);
    beginnen();
    EXPECT_EQ(Spieltag_Schritte_Pro_Minute(), f.schritte) << f.option;
    Spieltag_Exit();
  }
  Spieltag_Set_Schritte_Pro_Minute(35);
  for (int32_t falsch : {34, 281, -70}) {
    Spieltag_Set_Schritte_Pro_Minute(falsch);
    EXPECT_EQ(Spieltag_Schritte_Pro_Minute(), 35);
  }
}

// Morale after a match: a home win between equal clubs by two goals lifts the
// winner by 8 and a little more; a heavy defeat of the stronger home side
// brings the press report.
TEST_F(SpieltagTest, MoraleFollowsTheResultAndTheStrengthsAndAHeavyDefeatMakesThePress) {
  struct Fall {
    int heim_staerke;
    int tore_heim, tore_gast;
    int heim_min, heim_max, gast_min, gast_max;
    bool presse;
  } faelle[] = {
      {500, 2, 0, 58, 60, 40, 42, false},
      {500, 1, 1, 50, 50, 50, 50, false},
      // Stronger by 200 and beaten 0:3: d1 = -3, d2 = -g + 2 = 5.
      {700, 0, 3, 31, 38, 70, 77, true},
  };
  Manager_Neuer_Mitspieler(0, "Anna");
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.heim_staerke * 100 + f.tore_heim * 10 + f.tore_gast);
    for (int t : {0, 1}) {
      int32_t spieler[MAX_SPIELER_PRO_TEAM];
      const int n = Teamspieler_Ins_Array(t, spieler, MAX_SPIELER_PRO_TEAM, 0);
      for (int i = 0; i < n; ++i)
        for (int code = SP_KRAFT; code <= SP_TORSCHUSS; ++code)
          Spieler_Wert(code, spieler[i], t == 0 ? f.heim_staerke : 500, WERT_SCHREIBEN);
    }
    for (int t : {0, 1}) Team_Wert(TEAM_MORAL, t, 50, WERT_SCHREIBEN);
    const int lock = spiel(0);
    Spiele_Set_Ergebnis(lock, f.tore_heim, f.tore_gast, 0);
    const std::size_t news = nachrichten().size();
    Spieltag_Moral_Nach_Spiel(lock);
    const int32_t heim = Team_Wert(TEAM_MORAL, 0, 0, WERT_LESEN);
    const int32_t gast = Team_Wert(TEAM_MORAL, 1, 0, WERT_LESEN);
    EXPECT_GE(heim, f.heim_min);
    EXPECT_LE(heim, f.heim_max);
    EXPECT_GE(gast, f.gast_min);
    EXPECT_LE(gast, f.gast_max);
    const std::vector<std::string> texte = nachrichten();
    ASSERT_EQ(texte.size(), news + (f.presse ? 1 : 0));
    if (f.presse) {
      EXPECT_EQ(texte[news],
                std::string("Presse, Funk und Fernsehen berichten ausführlich über die schwache Leistung von "_w) +
                    Team_String(TEAM_NAME, 0, nullptr, WERT_LESEN) + ".");
    }
  }
}

// A shoot-out ends as soon as one side cannot be caught, else after a
// complete round of sudden death with a difference.
TEST(SpieltagElfmeter, AShootOutEndsOnceItIsDecided) {
  struct Fall {
    const char* name;
    std::vector<bool> schuesse;  // in order, the starting side first
    int ende;                    // the kick (1-based) that decides it
  } faelle[] = {
      {"3:0 after three rounds each", {true, false, true, false, true, false}, 6},
      {"4:1 on the starter's fourth kick", {true, true, true, false, true, false, true}, 7},
      {"level after five rounds, then sudden death", std::vector<bool>(10, true), 0},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Spieltag_Elfmeter b{};
    b.anzahl[0] = b.anzahl[1] = 11;
    b.runde = b.runden_uebrig = 5;
    int32_t tore[2] = {0, 0};
    int ende = 0;
    for (std::size_t k = 0; k < f.schuesse.size() && !ende; ++k) {
      EXPECT_EQ(b.seite, static_cast<int>(k % 2));
      if (f.schuesse[k]) ++tore[b.seite];
      if (Spieltag_Elfmeter_Werten(b, tore)) ende = static_cast<int>(k) + 1;
    }
    EXPECT_EQ(ende, f.ende);
    if (f.ende) continue;
    // Sudden death: a round of one kick each, decided when they differ.
    EXPECT_EQ(b.runden_uebrig, 0);
    EXPECT_EQ(b.runde, 1);
    EXPECT_EQ(b.naechster[0], 5);
    ++tore[0];
    EXPECT_FALSE(Spieltag_Elfmeter_Werten(b, tore));
    ++tore[1];
    EXPECT_FALSE(Spieltag_Elfmeter_Werten(b, tore));
    ++tore[0];
    EXPECT_FALSE(Spieltag_Elfmeter_Werten(b, tore));
    EXPECT_TRUE(Spieltag_Elfmeter_Werten(b, tore));
  }
}

// A knock-out match level after its halves goes to penalties, taken unseen,
// and ends with a winner and the mark of the shoot-out.
TEST_F(SpieltagTest, ALevelKnockOutMatchIsDecidedOnPenalties) {
  const int lock = pokalspiel_beginnen();
  ASSERT_NE(lock, 0);
  Spiele_Set_Ergebnis(lock, 1, 1, 0);
  Spieltag_Set_Laeuft(SPIELTAG_PAUSE);
  Spieltag_Halbzeit_Erhoehen();  // the second half is over
  ASSERT_TRUE(Spieltag_Vorbereiten());
  EXPECT_EQ(Spieltag_Get_Laeuft(), SPIELTAG_ELFMETER);
  laufen_lassen();
  EXPECT_EQ(Spieltag_Get_Laeuft(), SPIELTAG_BEENDET);
  const Spiele_Spiel s = *Spiele_Get_Spiel(lock, true);
  EXPECT_TRUE(s.flags & SPIEL_NACH_ELFMETERN);
  EXPECT_NE(s.tore_heim, s.tore_gast);
  // Five kicks each at most before sudden death, at least three each.
  const int kicks = s.tore_heim + s.tore_gast - 2;
  EXPECT_GE(kicks, 3);
  EXPECT_NE(std::string(Spiele_Ergebnis_Text(lock)).find("n.E."), std::string::npos);
}

// The day's results page shows the minute of the day's play. A knock-out match
// level at the final whistle goes to penalties, a kick a minute of the day:
// the page's clock stands where play ended, through the kicks and the day's
// run-out, and never shows a minute past the match's length and its added
// time.
struct Uhr {
  int hoechste = 0;    // the highest minute the page showed
  int vor_elfern = 0;  // ... until the shoot-out began
  bool elfer = false;  // the shoot-out runs
  int in_elfern = 0;   // the page's frames while it ran
};
Uhr uhr;
int uhr_zeigen(Spielfeld_Werte*, int32_t minute, int32_t) {
  uhr.hoechste = std::max(uhr.hoechste, static_cast<int>(minute));
  if (uhr.elfer)
    ++uhr.in_elfern;
  else
    uhr.vor_elfern = uhr.hoechste;
  return 0;
}

TEST_F(SpieltagTest, TheResultsClockStandsWhileAShootOutIsTaken) {
  uhr = Uhr{};
  const auto vorher = Spielfeld_Ticker_Frame;
  Spielfeld_Ticker_Frame = &uhr_zeigen;
  const int lock = pokalspiel_beginnen();
  ASSERT_NE(lock, 0);
  const int32_t pokal = Spiele_Get_Spiel(lock, true)->wettbewerb;
  const int32_t ende = Wettbewerb_Halbzeit_Ende(pokal, 255, Wettbewerb_Zeiger(pokal)->ANZ_HALBZEITEN - 1);
  Zeit_Set_Zustand(ZEIT_SPIELE_LAUFEN);
  for (int pass = 0; pass < 1000000; ++pass) {
    // Level at the final whistle, whatever the halves brought.
    if (!uhr.elfer && Spieltag_Minute() >= ende - 2) Spiele_Set_Ergebnis(lock, 1, 1, 0);
    if (!Spieltag_Run(0)) break;
    if (Zeit_Get_Zustand() != ZEIT_PAUSENANSICHT) continue;
    Zeit_Set_Zustand(ZEIT_SPIELE_LAUFEN);
    if (!Spieltag_Vorbereiten()) break;
    uhr.elfer = Spieltag_Get_Laeuft() == SPIELTAG_ELFMETER;
  }
  Spielfeld_Ticker_Frame = vorher;
  ASSERT_TRUE(Spiele_Get_Spiel(lock, true)->flags & SPIEL_NACH_ELFMETERN);
  EXPECT_GT(uhr.in_elfern, 0) << "the page was not drawn while the kicks were taken";
  EXPECT_GE(uhr.vor_elfern, ende);
  EXPECT_LE(uhr.vor_elfern, ende + 10);
  EXPECT_EQ(uhr.hoechste, uhr.vor_elfern);
}

// The shoot-out's takers are the players on the pitch at the final whistle. A
// player hurt keeps his mark of being on the pitch, whether he was replaced at
// a stoppage or limped off and faded out while a substitute came on; one
// replaced shortly before the whistle was still on his way off when it came,
// lost his walk and played on. Counted as a taker, each made a twelfth, the
// log told of a side with too many players and one of the eleven lost his kick.
TEST_F(SpieltagTest, AShootOutsTakersAreThePlayersOnThePitchAtTheWhistle) {
  enum Fall { kErsetzt, kWeggehumpelt, kAbgepfiffen };
  for (const Fall fall : {kErsetzt, kWeggehumpelt, kAbgepfiffen}) {
    SCOPED_TRACE(fall == kErsetzt        ? "hurt, replaced at a stoppage"
                 : fall == kWeggehumpelt ? "hurt, limped off, a substitute on"
                                         : "replaced, on his way off at the whistle");
    SpieltagTest::TearDown();
    SpieltagTest::SetUp();
    const int lock = pokalspiel_beginnen();
    ASSERT_NE(lock, 0);
    Spielfeld* feld = Spielfeld_Zeiger(lock);
    ASSERT_NE(feld, nullptr);
    // The home side's first field player on the pitch goes; the first on the
    // bench comes on.
    int32_t weg = -1, ersatz = -1;
    for (int i = 0; i < SPIELFELD_SPIELER / 2; ++i) {
      const Spielfeld_Spieler& sp = feld->spieler[i];
      if (sp.nummer < 0) continue;
      if (weg < 0 && sp.status == SPIELER_AUF_DEM_FELD && !feld->akteur[i].torwart) weg = i;
      if (ersatz < 0 && sp.status == SPIELER_AUF_DER_BANK) ersatz = i;
    }
    ASSERT_GE(weg, 0);
    ASSERT_GE(ersatz, 0);
    if (fall != kAbgepfiffen) feld->spieler[weg].status |= SPIELER_VERLETZT;
    feld->wechsel_raus[0][0] = static_cast<int8_t>(fall == kWeggehumpelt ? -1 : weg);
    feld->wechsel_rein[0][0] = static_cast<int8_t>(ersatz);
    feld->Zustand = fall == kAbgepfiffen ? ZUSTAND_FOUL : ZUSTAND_ANSTOSS;
    Spielfeld_Auswechseln(feld);
    ASSERT_EQ(feld->spieler[ersatz].status, SPIELER_AUF_DEM_FELD);
    if (fall == kAbgepfiffen) {
      ASSERT_EQ(feld->akteur[weg].rolle, ROLLE_GEHT_RAUS);
      Spielfeld_Halbzeitpfiff(lock);
    } else {
      ASSERT_TRUE(feld->spieler[weg].status & SPIELER_AUF_DEM_FELD);
    }
    const int32_t nummer = feld->spieler[weg].nummer;

    Spiele_Set_Ergebnis(lock, 1, 1, 0);
    Spieltag_Set_Laeuft(SPIELTAG_PAUSE);
    Spieltag_Halbzeit_Erhoehen();  // the second half is over
    ASSERT_TRUE(Spieltag_Vorbereiten());
    ASSERT_EQ(Spieltag_Get_Laeuft(), SPIELTAG_ELFMETER);
    laufen_lassen();
    EXPECT_EQ(host::log_captured().find("zu vielen Spielern"), std::string::npos) << host::log_captured();
    for (const Spiele_Ereignis_Daten& e : ereignisse(lock))
      if ((e.code & EREIGNIS_TOR) && (e.code & EREIGNIS_ZUSATZ)) EXPECT_NE(e.spieler, nummer);
  }
}

// A shown match asks the match day each minute whether it steps on: its last
// minute is marked, then the referee whistles the half and it stops.
TEST_F(SpieltagTest, AShownMatchIsWhistledAtTheEndOfItsHalf) {
  beginnen();
  vorbereiten();
  const int lock = Spieltag_Erstes_Spiel();
  Spielfeld* s = Spielfeld_Zeiger(lock);
  ASSERT_NE(s, nullptr);
  s->minute = 44;
  EXPECT_FALSE(Spieltag_Spiel_Weiter(s));  // not shown
  ASSERT_TRUE(Spielfeld_Ansicht_Setzen(lock, 1));
  EXPECT_FALSE(Spieltag_Spiel_Weiter(s));
  EXPECT_EQ(s->halbzeit_flag, 1);
  s->minute = 50;  // five over: the whistle always comes
  EXPECT_TRUE(Spieltag_Spiel_Weiter(s));
  EXPECT_EQ(s->halbzeit_flag, 2);
  EXPECT_EQ(s->Zustand, ZUSTAND_ABGANG);
  EXPECT_TRUE(Spieltag_Spiel_Weiter(s));
}

// Referees come from the staff list, one per match; a league with a single
// referee has him.
TEST_F(SpieltagTest, ALeagueWithASingleRefereeHasHimForOneMatch) {
  std::FILE* f = std::fopen((ordner_ + "/1_personal.cfg").c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fputs("NEUER_PERSONAL_TYP\r\nSCHIEDSRICHTER\r\nNAME \"Holger Brendt\"\r\nLAND 0\r\n", f);
  std::fclose(f);
  Personal_Init();
  Personal_Laden(0);
  for (int t = 0; t < liga::kVereine; ++t) Team_Wert(TEAM_NATION, t, 0, WERT_SCHREIBEN);
  beginnen();
  const int erster = satz(0).schiedsrichter, zweiter = satz(1).schiedsrichter;
  EXPECT_EQ(erster + zweiter, 1);
  EXPECT_EQ(erster * zweiter, 0);
}

// ---- the unseen day's matches, each on a thread of its own ----

// The league's first match day played from a fresh league with nobody
// looking, on `threads` threads; the managers' clubs 0 and 2 play in the
// engine (`engine`), else both matches are drawn by the day, unless the
// league plays every match in the engine (`regel`, computer clubs whose
// matches are filled on the pool); with `absagen`
// club 3 fields seven players and its match is forfeited. Each match's score and events, and every
// player's statistics and counters.
class SpieltagAllein : public SpieltagTest {
 protected:
  void TearDown() override {
    Spieltag_Am_Stueck(false);
    Spielfeld_Threads_Setzen(0);
    SpieltagTest::TearDown();
  }

  // The day prepared and played through with nobody looking, on `threads`:
  // the matches are set up side by side as well.
  void ungesehen_spielen(int threads) {
    Spielfeld_Threads_Setzen(threads);
    vorbereiten();
    Spieltag_Am_Stueck(true);
    laufen_lassen();
    Spieltag_Am_Stueck(false);
  }

  // With `buchen` the day's results are booked as well, and the text holds
  // each club's next line-up (its players' places), morale and tactics, and
  // the game's stream after the day.
  std::string tag(int threads, bool engine, bool absagen, bool regel = false, bool buchen = false) {
    SpieltagTest::TearDown();
    SpieltagTest::SetUp();
    locks_.clear();
    if (regel) liga_->Regel_Bits |= 2;
    if (engine) {
      Manager_Neuer_Mitspieler(0, "Anna");
      Manager_Neuer_Mitspieler(2, "Bernd");
    }
    Zufall_Set_Seed(2024);
    // The day's set-up fills the line-ups side by side as well.
    Spielfeld_Threads_Setzen(threads);
    // A computer club's line-up left short is filled by the day's set-up.
    if (buchen)
      for (int t = 0; t < liga::kVereine; ++t)
        if (!Team_Hat_Manager(t)) aufstellung_kuerzen(t, 5);
    beginnen();
    if (!buchen)
      for (int t = 0; t < liga::kVereine; ++t) aufstellen(t);
    if (absagen) aufstellung_kuerzen(3, 7);
    ungesehen_spielen(threads);
    std::string text;
    char zeile[160];
    if (buchen) {
      Spieltag_Ergebnisse();
      for (int team = 0; team < liga::kVereine; ++team) {
        const auto* taktik = static_cast<const uint8_t*>(Team_Zeiger(TEAM_SPIEL_TAKTIK, team, nullptr, WERT_LESEN));
        std::snprintf(zeile, sizeof zeile, "Verein %d: Moral %d Taktik %d%d%d%d\n", team,
                      Team_Wert(TEAM_MORAL, team, 0, WERT_LESEN), taktik[0], taktik[1], taktik[2], taktik[3]);
        text += zeile;
        int32_t kader[MAX_SPIELER_PRO_TEAM];
        const int n = Teamspieler_Ins_Array(team, kader, MAX_SPIELER_PRO_TEAM, 0);
        for (int k = 0; k < n; ++k) {
          std::snprintf(zeile, sizeof zeile, "  %d: Platz %d\n", kader[k],
                        Teamspieler_Wert(TEAMSP_POSITION, team, kader[k], 0, WERT_LESEN));
          text += zeile;
        }
      }
      text += "Strom " + std::to_string(Zufall_Get_Seed()) + "\n";
    }
    for (int p = 0; p < 2; ++p) {
      const int lock = spiel(p);
      const Spiele_Spiel& s = *Spiele_Get_Spiel(lock, true);
      std::snprintf(zeile, sizeof zeile, "Spiel %d: %d:%d %d\n", p, s.tore_heim, s.tore_gast, s.flags);
      text += zeile;
      for (const Spiele_Ereignis_Daten& e : ereignisse(lock)) {
        std::snprintf(zeile, sizeof zeile, "  %d. 0x%x %d %d\n", e.minute, e.code, e.spieler, e.zweiter_spieler);
        text += zeile;
      }
    }
    for (int team = 0; team < liga::kVereine; ++team) {
      int32_t kader[MAX_SPIELER_PRO_TEAM];
      const int n = Teamspieler_Ins_Array(team, kader, MAX_SPIELER_PRO_TEAM, 0);
      for (int k = 0; k < n; ++k) {
        Statistik_Spieler st{};
        const bool da = Statistik_Spieler_Get(kader[k], &st);
        std::snprintf(zeile, sizeof zeile, "%d: %d %d %d %d | %d %d %d | %d\n", kader[k], da, st.tore, st.einsaetze,
                      st.minuten, Spieler_Wert(SP_ZAEHLER_A, kader[k], 0, WERT_LESEN),
                      Spieler_Wert(SP_VERLETZUNG_TAGE, kader[k], 0, WERT_LESEN),
                      Spieler_Wert(SP_SPIELERSCHOEPFUNG, kader[k], 0, WERT_LESEN),
                      Teamspieler_Wert(TEAMSP_FLAGS, team, kader[k], 0, WERT_LESEN));
        text += zeile;
      }
    }
    return text;
  }

  // The lines of match p (its score and events) in a day's text.
  static std::string spiel_teil(const std::string& text, int p) {
    const std::size_t von = text.find("Spiel " + std::to_string(p) + ":");
    const std::size_t bis = text.find(p == 0 ? "Spiel 1:" : "\n0:", von);
    return von == std::string::npos ? std::string{} : text.substr(von, bis - von);
  }
};

// With nobody looking, each match plays on a thread of its own: the day ends
// alike on one thread and on several, matches in the engine or drawn by the
// day.
TEST_F(SpieltagAllein, TheDayEndsAlikeForEveryNumberOfThreads) {
  const struct {
    const char* name;
    bool engine;
    bool regel;
  } faelle[] = {
      {"managers in the engine", true, false}, {"drawn", false, false}, {"computer clubs in the engine", false, true}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    const std::string eins = tag(1, f.engine, false, f.regel);
    // Both matches were played and left events to compare.
    ASSERT_NE(eins.find("Spiel 1: "), std::string::npos);
    EXPECT_EQ(eins.find("Spiel 0: -1"), std::string::npos) << eins;
    EXPECT_NE(spiel_teil(eins, 0).find(". 0x"), std::string::npos) << eins;
    EXPECT_TRUE(tag(4, f.engine, false, f.regel) == eins);
    EXPECT_TRUE(tag(8, f.engine, false, f.regel) == eins);
  }
}

// The day's unseen matches kick off on the pool after the day's set-up, a
// computer clubs' match filled there as well: each object ends as a set-up in
// one piece leaves it, the kick-off seeing the object as the data entry left
// it (before weather, stadium and referee), and the set-up books the same
// appearances. Eight threads for two matches: the ThreadSanitizer build sees
// the fillings side by side.
TEST_F(SpieltagAllein, MatchesKickedOffOnThePoolAreTheMatchesSetUpInOnePiece) {
  Zufall_Set_Seed(2024);
  beginnen();
  Spieltag_Ereignisse_Abschliessen();
  const int locks[2] = {spiel(0), spiel(1)};
  const auto objekte = [&locks] {
    std::vector<std::vector<uint8_t>> b;
    for (const int lock : locks) {
      const Spielfeld* s = Spielfeld_Zeiger(lock);
      if (!s) return b;
      auto kopie = std::make_unique<Spielfeld>(*s);
      // The wall clock's stamp alone may differ.
      kopie->startzeit = 0;
      b.emplace_back(SPIELFELD_BYTES);
      Spielfeld_Satz_Schreiben(*kopie, b.back().data());
    }
    return b;
  };
  // The appearances booked so far: each set-up books one more for the line-up.
  const auto einsaetze = [] {
    std::vector<int> n;
    for (int team = 0; team < liga::kVereine; ++team) {
      int32_t kader[MAX_SPIELER_PRO_TEAM];
      const int k = Teamspieler_Ins_Array(team, kader, MAX_SPIELER_PRO_TEAM, 0);
      for (int i = 0; i < k; ++i) {
        Statistik_Spieler st{};
        Statistik_Spieler_Get(kader[i], &st);
        n.push_back(st.einsaetze);
      }
    }
    return n;
  };
  const auto neu = [] {
    ASSERT_TRUE(Spielfeld_Init());
    Spielfeld_Optionen_Uebernehmen();
  };
  neu();
  const std::vector<int> vorher = einsaetze();
  for (int p = 0; p < 2; ++p) {
    Zufall_Set_Seed(77 + p);
    ASSERT_TRUE(Spielfeld_Anlegen(locks[p], 0, 0, nullptr, satz(p).heim, 1));
  }
  const std::vector<std::vector<uint8_t>> eins = objekte();
  ASSERT_EQ(eins.size(), 2u);
  const std::vector<int> gebucht = einsaetze();
  ASSERT_NE(gebucht, vorher);
  std::vector<int> zuwachs(gebucht.size());
  for (std::size_t i = 0; i < gebucht.size(); ++i) zuwachs[i] = gebucht[i] - vorher[i];

  for (const bool nebenher : {false, true}) {
    SCOPED_TRACE(nebenher ? "filled on the pool" : "filled in the loop");
    neu();
    const std::vector<int> davor = einsaetze();
    std::vector<Spielfeld_Anlage> anlagen(2);
    for (int p = 0; p < 2; ++p) {
      Zufall_Set_Seed(77 + p);
      ASSERT_TRUE(Spielfeld_Anlegen_Ohne_Anpfiff(locks[p], nullptr, satz(p).heim, 1, &anlagen[p], nebenher));
      EXPECT_EQ(anlagen[p].fuellen, nebenher);
      EXPECT_EQ(Spielfeld_Zeiger(locks[p])->halbzeit, 0);
    }
    // The appearances are booked in the day's order, before any task runs.
    const std::vector<int> danach = einsaetze();
    for (std::size_t i = 0; i < danach.size(); ++i) EXPECT_EQ(danach[i] - davor[i], zuwachs[i]) << i;
    Spielfeld_Threads_Setzen(8);
    Spielfeld_Anpfiffe_Nebeneinander(anlagen);
    Spielfeld_Threads_Setzen(0);
    for (int p = 0; p < 2; ++p) EXPECT_EQ(Spielfeld_Zeiger(locks[p])->halbzeit, 1);
    EXPECT_TRUE(objekte() == eins);
  }
}

// The day's set-up fills every club's line-up and books every match before
// the clubs' next line-ups are set, the computer clubs' side by side: the
// day's results, line-ups, morale, tactics and the game's stream end alike on
// one thread and on several, with managers' clubs (set on the calling thread)
// and without.
TEST_F(SpieltagAllein, TheDaysLineUpsAndBookingsEndAlikeForEveryNumberOfThreads) {
  for (bool engine : {true, false}) {
    SCOPED_TRACE(engine ? "managers" : "computer");
    const std::string eins = tag(1, engine, false, false, true);
    // Both matches were played, not forfeited: the short line-ups were
    // filled before them.
    for (int p = 0; p < 2; ++p) {
      const std::string teil = spiel_teil(eins, p);
      const std::string kopf = teil.substr(0, teil.find('\n') + 1);
      EXPECT_EQ(kopf.find(" -1"), std::string::npos) << kopf;
      EXPECT_EQ(kopf.find(" " + std::to_string(SPIEL_KAMPFLOS) + "\n"), std::string::npos) << kopf;
    }
    ASSERT_NE(eins.find("Verein 3:"), std::string::npos) << eins;
    EXPECT_TRUE(tag(4, engine, false, false, true) == eins);
    EXPECT_TRUE(tag(8, engine, false, false, true) == eins);
  }
}

// With nobody looking, the day's matches are played whole, each on a thread:
// the day's first pass plays both halves of every match, and the day asks
// for no break view between them.
TEST_F(SpieltagAllein, OnePassPlaysEveryMatchWhole) {
  Manager_Neuer_Mitspieler(0, "Anna");
  Zufall_Set_Seed(2024);
  beginnen();
  vorbereiten();
  Spielfeld_Threads_Setzen(4);
  Spieltag_Am_Stueck(true);
  Zeit_Set_Zustand(ZEIT_SPIELE_LAUFEN);
  Spieltag_Run(0);
  EXPECT_EQ(Zeit_Get_Zustand(), ZEIT_SPIELE_LAUFEN);
  Spieltag_Erstes_Spiel();
  for (int p = 0; p < 2; ++p) {
    SCOPED_TRACE(p);
    EXPECT_EQ(Spieltag_Get_Laeuft_Spiel(p), SPIELTAG_BEENDET);
    const int lock = Spieltag_Get_Spiel(p);
    const Spielfeld* feld = Spielfeld_Zeiger(lock);
    ASSERT_NE(feld, nullptr);
    EXPECT_EQ(feld->halbzeit, 2);
    EXPECT_GE(Spiele_Get_Spiel(lock, true)->tore_heim, 0);
  }
}

// A knock-out day played unseen: a tie level after its halves is decided on
// penalties by the thread that plays it, and the day ends alike on one thread
// and on several.
TEST_F(SpieltagAllein, AKnockOutDaysShootOutsEndAlikeOnThreads) {
  const auto pokaltag = [&](int threads, int32_t seed) {
    SpieltagTest::TearDown();
    SpieltagTest::SetUp();
    Wettbewerb_Daten* pokal = bau::record(1, {0, 1, 2, 3}, KO_SYSTEM | HEIMRECHT | ELFMETERSCHIESSEN, 1);
    pokal->Termin = kSlot + 1;
    bau::spiel(pokal, 0, 0, 0, 0, 1, -1, -1);
    bau::spiel(pokal, 0, 0, 1, 2, 3, -1, -1);
    Zufall_Set_Seed(seed);
    const int32_t ids[1] = {1};
    Spieltag_Init(ids, 1, 0);
    ungesehen_spielen(threads);
    std::string text;
    char zeile[160];
    for (int lock = Spieltag_Erstes_Spiel(); lock != 0; lock = Spieltag_Naechstes_Spiel()) {
      text += std::string(Spiele_Ergebnis_Text(lock)) + "\n";
      for (const Spiele_Ereignis_Daten& e : ereignisse(lock)) {
        std::snprintf(zeile, sizeof zeile, "  %d. 0x%x %d\n", e.minute, e.code, e.spieler);
        text += zeile;
      }
    }
    return text;
  };
  int elfmeter = 0;
  for (int32_t seed = 1; seed <= 60 && elfmeter == 0; ++seed) {
    const std::string eins = pokaltag(1, seed);
    if (eins.find("n.E.") == std::string::npos) continue;
    ++elfmeter;
    EXPECT_EQ(pokaltag(4, seed), eins) << "seed " << seed;
  }
  EXPECT_GT(elfmeter, 0) << "no day of the seeds tried went to penalties";
}

// A match draws from its own stream alone: the day's first match ends with
// the same events whether the day's other match is played or forfeited.
TEST_F(SpieltagAllein, AMatchPlaysAlikeWhateverElseTheDayHolds) {
  for (bool engine : {true, false}) {
    SCOPED_TRACE(engine ? "engine" : "drawn");
    const std::string beide = tag(4, engine, false);
    const std::string abgesagt = tag(4, engine, true);
    EXPECT_NE(spiel_teil(abgesagt, 1).find(std::to_string(SPIEL_KAMPFLOS)), std::string::npos) << abgesagt;
    EXPECT_EQ(spiel_teil(beide, 0), spiel_teil(abgesagt, 0));
    EXPECT_NE(spiel_teil(beide, 0).find(". 0x"), std::string::npos) << beide;
  }
}

// Eight referees, half of the clubs' country 0, all clubs of country 0.
void schiris_anlegen(const std::string& ordner) {
  std::string text;
  for (int i = 0; i < 8; ++i)
    text += "NEUER_PERSONAL_TYP\r\nSCHIEDSRICHTER\r\nNAME \"Schiri " + std::to_string(i) + "\"\r\nLAND " +
            std::to_string(i % 2) + "\r\n";
  std::FILE* f = std::fopen((ordner + "/1_personal.cfg").c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fputs(text.c_str(), f);
  std::fclose(f);
  Personal_Init();
  Personal_Laden(0);
  for (int t = 0; t < liga::kVereine; ++t) Team_Wert(TEAM_NATION, t, 0, WERT_SCHREIBEN);
}

// The day's set-up on `threads`: the referees, the weather, every club's
// tactics and line-up, and the game's stream after it end alike on one thread
// and on several. The computer clubs' line-ups are left short, so that the
// set-up fills them; with `manager` clubs 0 and 2 have managers (their work
// runs on the calling thread).
TEST_F(SpieltagAllein, TheDaysSetUpEndsAlikeForEveryNumberOfThreads) {
  const auto aufbau = [&](int threads, bool manager) {
    SpieltagTest::TearDown();
    SpieltagTest::SetUp();
    locks_.clear();
    schiris_anlegen(ordner_);
    if (manager) {
      Manager_Neuer_Mitspieler(0, "Anna");
      Manager_Neuer_Mitspieler(2, "Bernd");
    }
    for (int t = 0; t < liga::kVereine; ++t)
      if (!Team_Hat_Manager(t)) aufstellung_kuerzen(t, 5);
    Spielfeld_Threads_Setzen(threads);
    Zufall_Set_Seed(2024);
    beginnen();
    std::string text;
    char zeile[160];
    for (int p = 0; p < 2; ++p) {
      const Spiele_Spiel& s = satz(p);
      std::snprintf(zeile, sizeof zeile, "Spiel %d: Schiri %d, %d Grad, Wetter %d\n", p, s.schiedsrichter, s.temperatur,
                    s.wetter);
      text += zeile;
    }
    for (int team = 0; team < liga::kVereine; ++team) {
      text += "Verein " + std::to_string(team) + ":";
      for (const int code : {TEAM_SPIEL_TAKTIK, TEAM_BASIS_TAKTIK}) {
        const auto* t = static_cast<const uint8_t*>(Team_Zeiger(code, team, nullptr, WERT_LESEN));
        text += " ";
        for (int k = 0; k < TAKTIK_EINSTELLUNGEN; ++k) text += std::to_string(t[k]);
      }
      int32_t kader[MAX_SPIELER_PRO_TEAM];
      const int n = Teamspieler_Ins_Array(team, kader, MAX_SPIELER_PRO_TEAM, 0);
      for (int k = 0; k < n; ++k)
        text += " " + std::to_string(Teamspieler_Wert(TEAMSP_FLAGS, team, kader[k], 0, WERT_LESEN)) + "/" +
                std::to_string(Teamspieler_Wert(TEAMSP_POSITION, team, kader[k], 0, WERT_LESEN));
      text += "\n";
    }
    return text + "Strom " + std::to_string(Zufall_Get_Seed()) + "\n";
  };
  for (const bool manager : {false, true}) {
    SCOPED_TRACE(manager ? "managers" : "computer");
    const std::string eins = aufbau(1, manager);
    // Both matches have a referee of their own, and every computer club's
    // line-up was filled.
    EXPECT_NE(satz(0).schiedsrichter, 0) << eins;
    EXPECT_NE(satz(1).schiedsrichter, 0) << eins;
    EXPECT_NE(satz(0).schiedsrichter, satz(1).schiedsrichter) << eins;
    int32_t spieler[MAX_SPIELER_PRO_TEAM];
    for (int t = 0; t < liga::kVereine; ++t) {
      if (Team_Hat_Manager(t)) continue;
      EXPECT_GE(aufstellung_zaehlen(t, spieler), 11) << t;
    }
    EXPECT_EQ(aufbau(8, manager), eins);
    EXPECT_EQ(aufbau(3, manager), eins);
  }
}

// A match's weather draws from a stream of its own: the league's matches
// keep their temperature and weather when a cup match of the same day is set
// up before them (and draws its referee first).
TEST_F(SpieltagAllein, AMatchKeepsItsWeatherWhateverElseTheDayHolds) {
  const auto wetter = [&](int32_t seed, bool mit_pokal) {
    SpieltagTest::TearDown();
    SpieltagTest::SetUp();
    locks_.clear();
    schiris_anlegen(ordner_);
    Wettbewerb_Daten* pokal = bau::record(1, {0, 1, 2, 3}, KO_SYSTEM | HEIMRECHT | ELFMETERSCHIESSEN, 1);
    pokal->Termin = kSlot;
    bau::spiel(pokal, 0, 0, 0, 2, 3, -1, -1);
    Zufall_Set_Seed(seed);
    const int32_t mit[2] = {1, kLiga};
    const int32_t ohne[1] = {kLiga};
    Spieltag_Init(mit_pokal ? mit : ohne, mit_pokal ? 2 : 1, 0);
    const int erstes = Spieltag_Erstes_Spiel();
    EXPECT_EQ(Spiele_Get_Spiel(erstes, true)->wettbewerb, mit_pokal ? 1 : kLiga);
    std::string text;
    for (int p = 0; p < 2; ++p)
      text += std::to_string(satz(p).temperatur) + " " + std::to_string(satz(p).wetter) + "\n";
    return text;
  };
  for (int32_t seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    const std::string ohne = wetter(seed, false);
    EXPECT_EQ(wetter(seed, true), ohne);
  }
}

// The morale after a match draws from a stream of the match's own: a
// defeated home side and its guest move alike whether another match of the
// day was booked before theirs or not.
TEST_F(SpieltagTest, AMatchMovesItsClubsMoraleAlikeWhateverElseTheDayBooks) {
  const auto moral = [&](int32_t seed, bool andere_zuerst) {
    SpieltagTest::TearDown();
    SpieltagTest::SetUp();
    locks_.clear();
    // Heavy defeats, whose dice span 0..7 on both sides.
    Spiele_Set_Ergebnis(spiel(0), 0, 3, 0);
    Spiele_Set_Ergebnis(spiel(1), 4, 0, 0);
    Zufall_Set_Seed(seed);
    if (andere_zuerst) Spieltag_Moral_Nach_Spiel(spiel(1));
    Spieltag_Moral_Nach_Spiel(spiel(0));
    return std::make_pair(Team_Wert(TEAM_MORAL, 0, 0, WERT_LESEN), Team_Wert(TEAM_MORAL, 1, 0, WERT_LESEN));
  };
  for (int32_t seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    EXPECT_EQ(moral(seed, true), moral(seed, false));
  }
}

// The day's section of the save game brings back its lists, its clock and
// its cursor; a damaged one is refused.
TEST_F(SpieltagTest, TheDaysSaveSectionBringsItBack) {
  beginnen();
  vorbereiten();
  for (int pass = 0; pass < 200; ++pass) Spieltag_Run(0);
  const int32_t minute = Spieltag_Minute();
  ASSERT_GT(minute, 0);
  const std::string datei = ordner_ + "/spieltag.sek";
  const std::string spiele_datei = ordner_ + "/spiele.sek";
  ASSERT_TRUE(testhilfe::sektion_speichern(datei, &Spieltag_Speichern));
  ASSERT_TRUE(testhilfe::sektion_speichern(spiele_datei, &Spiele_Speichern));
  Spieltag_Exit();
  // In the order of the save game: the day, then the match records with their locks.
  ASSERT_TRUE(testhilfe::sektion_laden(datei, &Spieltag_Laden));
  ASSERT_TRUE(testhilfe::sektion_laden(spiele_datei, &Spiele_Laden));
  EXPECT_TRUE(Spieltag_Initialisiert());
  EXPECT_EQ(Spieltag_Minute(), minute);
  int32_t spiele[3] = {};
  ASSERT_TRUE(Spieltag_Spiele_Holen(kLiga, spiele));
  EXPECT_EQ(spiele[0], 2);
  EXPECT_EQ(Spieltag_Erstes_Spiel(), spiele[1]);
  int seite = -1, bedeutung = -1;
  EXPECT_EQ(Spieltag_Get_Gegner(3, &seite, &bedeutung, nullptr, nullptr), 2);
  EXPECT_EQ(seite, 1);
  EXPECT_EQ(bedeutung, Wettbewerb_Spiel_Bedeutung(kLiga, -1));
  EXPECT_EQ(Spieltag_Get_Gegner(liga::kMarkt, &seite, &bedeutung, nullptr, nullptr), -1);

  // A game count that does not fit the element's size: behind the flag, the
  // element's marker and its header.
  std::FILE* f = std::fopen(datei.c_str(), "r+b");
  ASSERT_NE(f, nullptr);
  std::fseek(f, 1 + 4 + 24, SEEK_SET);
  ASSERT_EQ(std::fgetc(f), 2);
  std::fseek(f, 1 + 4 + 24, SEEK_SET);
  std::fputc(9, f);
  std::fclose(f);
  EXPECT_FALSE(testhilfe::sektion_laden(datei, &Spieltag_Laden));
  EXPECT_FALSE(Spieltag_Initialisiert());
}

}  // namespace
