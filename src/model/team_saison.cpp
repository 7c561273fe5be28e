/*
 * Turns a club's league level, final place and difficulty into season-end prize money and
 * financial strength, and resets club values for a new season. Clubs are read and written by
 * number through the Team_Wert and Team_Zeiger records, and a team number of -1 runs the season
 * start or season end over the clubs in turn. preisgeld takes its sum from Saison_Tabelle_Platz,
 * which in turn needs the league table, so it must run while the old table still stands. Premiums
 * have to be paid out before Team_Saisonstart_Werte, which sets them to zero.
 */
#include "model/team_saison.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "records/bank.h"
#include "host/cp1252.h"
#include "records/manager.h"
#include "records/spieler.h"
#include "model/spieler_bewertung.h"
#include "model/spieler_routinen.h"
#include "records/team.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "platform/debug.h"
#include "platform/le_bytes.h"
#include "platform/temp.h"
#include "platform/zufall.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_abfragen.h"

namespace {

constexpr int kStufen = 5;
// The level-independent part of the prize money by difficulty; the hardest
// level pays what the one below it pays.
constexpr int32_t kPreisBasis[kStufen] = {3000000, 2300000, 1500000, 500000, 500000};

// The range test comes first, so Team_Ist_Pseudo is only asked about numbers that exist.
bool verein(int teamnr) { return teamnr >= 0 && teamnr < Team_Anzahl() && !Team_Ist_Pseudo(teamnr); }

// The result indexes kPreisBasis, so it is clamped to 0..4.
int schwierigkeit() { return std::clamp(Manager_Schwierigkeit(), 0, kStufen - 1); }

void liga_setzen(int teamnr, int32_t liga) {
  // -1 asks for the base league; if the club has none either, both fields end up as -1.
  if (liga == -1) liga = Wettbewerb_Von_Team(teamnr, true);
  Team_Wert(TEAM_LIGA_NR, teamnr, liga, WERT_SCHREIBEN);
  Team_Wert(TEAM_LIGA_NR_SAISONSTART, teamnr, liga == -1 ? -1 : Wettbewerb_Get_Wurzel(liga), WERT_SCHREIBEN);
}

void saisonstart(int teamnr, int32_t liga) {
  liga_setzen(teamnr, liga);
  // The pointer leads into the club's record, so the write needs no Team_Wert call. The 32 bytes
  // are the eight 4-byte amounts that Team_Schuette_Praemie_Aus reads.
  if (auto* praemien = static_cast<uint8_t*>(Team_Zeiger(TEAM_PRAEMIEN, teamnr, nullptr, WERT_LESEN)))
    std::memset(praemien, 0, 32);
  Team_Wert(TEAM_JUGEND_BETRAG, teamnr, 0, WERT_SCHREIBEN);
}

// The club's place (0-based) in the table of its base league and the league's
// size; -1 before the league has played.
int liga_platz(int teamnr, int32_t* teams) {
  const Wettbewerb_Daten* w = Wettbewerb_Zeiger(Wettbewerb_Von_Team(teamnr, true));
  if (w == nullptr || !w->Gestartet || w->Aktueller_Spieltag <= 0) return -1;
  const int n = std::clamp(w->TEAMS, 0, MAX_TEAMS_PRO_WETTBEWERB);
  for (int p = 0; p < n; ++p)
    if (w->Liste_C[p] == teamnr) {
      // The size is written only when the club is found. Callers start it at 0 and must test for a
      // negative place before dividing by it.
      if (teams) *teams = n;
      return p;
    }
  return -1;
}

bool top_liga(int teamnr) {
  int32_t ebenen = 1, position = 0;
  Wettbewerb_Visuell_Vertikal_Anz_Nachfolger(Wettbewerb_Von_Team(teamnr, true), &ebenen, &position);
  return position == 0;
}

// A season-end text: a requester for the manager and the same in his news.
void melden(int teamnr, const char* text) {
  // The text goes in as an argument, not as the format, so a percent sign in it does no harm.
  Team_Requester(1, teamnr, "%s", text);
  Spieler_Melden(teamnr, "%s", text);
}

void preisgeld(int teamnr, int status) {
  int32_t teams = 0;
  const int platz = liga_platz(teamnr, &teams);
  // A club's means follow the level of its league, and a little its last place.
  const int32_t erwartet = Wettbewerb_Liga_Stufe(teamnr);
  // Without a table the club counts as average, 50. In a league of 18 the champion gets 100 and
  // the last club 100 - 94 = 6. At level 80 that champion ends at 64 + 20 = 84.
  const int32_t erreicht = platz < 0 ? 50 : 100 - platz * 100 / teams;
  Team_Wert(TEAM_FINANZKRAFT, teamnr, std::clamp(static_cast<int32_t>(0.8 * erwartet + 0.2 * erreicht), 0, 99),
            WERT_SCHREIBEN);
  // Financial strength is set for computer clubs too; texts, locks and money are for managers
  // only.
  if (!Team_Hat_Manager(teamnr)) return;

  if (status == SAISON_ABSTEIGER) {
    melden(teamnr,
           "Leider ist in der Satzung des VELTRA-Rirudozidizidur-Sport-Fonds festgelegt, daß Absteiger NICHT mit "
           "finanziellen Zuschüssen bedacht werden. Schade für Sie. Aber in der nächsten Saison läuft's bestimmt "
           "besser..."_w);
    int32_t spieler[MAX_SPIELER_PRO_TEAM];
    const int n = std::min(Teamspieler_Ins_Array(teamnr, spieler, MAX_SPIELER_PRO_TEAM, 0), MAX_SPIELER_PRO_TEAM);
    for (int i = 0; i < n; ++i) {
      const int32_t sperre = Spieler_Wert(SP_TRANSFERSPERRE, spieler[i], 0, WERT_LESEN);
      // Locks of 1 or 2 stay, since a third of them would round to 0; a lock of 10 becomes 3.
      if (sperre > 2) Spieler_Wert(SP_TRANSFERSPERRE, spieler[i], sperre / 3, WERT_SCHREIBEN);
    }
    return;
  }
  int32_t basis = 0;
  const int32_t preis = Saison_Tabelle_Platz(teamnr, &basis);
  Betrag summe = static_cast<Betrag>(preis);
  // Formatted before any promotion bonus is added, so the text names the two amounts separately
  // while the bank books their sum.
  const char* betrag = Geld_String(summe, teamnr, -1, 0);
  // Tested before promotion, so a lower league's champion gets the promotion text or the plain
  // one.
  if (platz == 0 && top_liga(teamnr)) {
    melden(teamnr, Temp_Sprintf("Ihre Superleistung in der abgelaufenen Saison läßt einen warmen Geldregen auf Sie "
                                "niederrieseln. Der VELTRA-Rirudozidizidur-Sport-Fonds honoriert Ihre Meisterschaft "
                                "mit %s."_w,
                                betrag));
  } else if (status == SAISON_AUFSTEIGER) {
    // Half of the full basis, which Saison_Tabelle_Platz does not quarter on the hard levels.
    const Betrag bonus = static_cast<Betrag>(basis) * 0.5f;
    summe += bonus;
    melden(teamnr, Temp_Sprintf("Der VELTRA-Rirudozidizidur-Sport-Fond honoriert Ihre sportliche Leistung in der "
                                "abgelaufenen Saison mit %s. Zusätzlich wird Ihr Aufstieg mit %s belohnt."_w,
                                betrag, Geld_String(bonus, teamnr, -1, 0)));
  } else {
    melden(teamnr, Temp_Sprintf("Ihr %d. Platz in der abgelaufenen Saison bringt Ihnen Preisgelder aus dem "
                                "VELTRA-Rirudozidizidur-Sport-Fonds in Höhe von %s"_w,
                                platz + 1, betrag));
  }
  Bank_Buchen(-1, teamnr, summe, BUCHUNG_PREISE, 0, -1);
}

}  // namespace

void Team_Saisonstart_Werte(int teamnr, int32_t liga) {
  if (teamnr != -1) {
    // Only the club given changes; the others keep the leagues they play in.
    if (verein(teamnr)) saisonstart(teamnr, liga);
    return;
  }
  // With -1 for the club, the league passed in is ignored and each club gets its base league.
  for (int t = 0; t < Team_Anzahl(); ++t)
    if (verein(t)) saisonstart(t, -1);
}

void Team_Wettbewerb_Zuordnen() {
  for (int t = 0; t < Team_Anzahl(); ++t)
    if (verein(t)) liga_setzen(t, -1);
}

void Team_Liga_Spielerwerte_Setzen() {
  int32_t systeme[MAX_WETTBEWERBE];
  const int anzahl = Wettbewerb_Get_Ligasysteme(systeme);
  std::vector<int32_t> teams(static_cast<std::size_t>(MAX_WETTBEWERBE) * MAX_TEAMS_PRO_WETTBEWERB);
  for (int s = 0; s < anzahl; ++s) {
    const int n = Wettbewerb_Get_Ligasystem_Teams(systeme[s], teams.data(), static_cast<int>(teams.size()));
    for (int t = 0; t < n; ++t) {
      int32_t spieler[MAX_SPIELER_PRO_TEAM];
      // The min keeps the loop inside the array should the call report more players than fit.
      const int k = std::min(Teamspieler_Ins_Array(teams[t], spieler, MAX_SPIELER_PRO_TEAM, 0), MAX_SPIELER_PRO_TEAM);
      for (int i = 0; i < k; ++i) Spieler_Wert(SP_LIGASYSTEM, spieler[i], systeme[s], WERT_SCHREIBEN);
    }
  }
}

int32_t Saison_Tabelle_Platz(int teamnr, int32_t* basis) {
  const int stufe = schwierigkeit();
  const int32_t level = Wettbewerb_Liga_Stufe(teamnr);
  const int32_t b = level * 15000 + kPreisBasis[stufe];
  if (basis) *basis = b;
  int32_t teams = 0;
  const int platz = liga_platz(teamnr, &teams);
  // The place pays up to 20,000 per level percent, the champion all of it.
  const int32_t nach_platz = platz < 0 ? 0 : level * 20000 / teams * (teams - platz) / 100000 * 100000;
  // On the two hardest levels only a quarter of the basis is paid: level 60 gives 900,000 +
  // 500,000 = 1,400,000, so 350,000. The caller's `basis` still receives the full 1,400,000.
  return nach_platz + (stufe >= 3 ? b / 4 : b);
}

void Saison_Preisgelder(int teamnr, int status) {
  if (teamnr != -1) {
    if (verein(teamnr)) preisgeld(teamnr, status);
    return;
  }
  // The same status applies to every club in this loop, so promoted and relegated clubs need calls
  // of their own.
  for (int t = 0; t < Team_Anzahl(); ++t)
    if (verein(t) && Team_Ist_Normal(t, 0)) preisgeld(t, status);
}

void Team_Schuette_Praemie_Aus(int teamnr, int nr) {
  if (nr < 0 || nr >= TEAM_PRAEMIEN_ANZAHL) {
    Debug_Printf("Team_Schuette_Praemie_Aus: praemie_nr falsch!");
    return;
  }
  const auto* praemien = static_cast<const uint8_t*>(Team_Zeiger(TEAM_PRAEMIEN, teamnr, nullptr, WERT_LESEN));
  if (praemien == nullptr) return;
  // Amounts lie as little-endian 32-bit values, so premium 7 takes bytes 28 to 31, the last of the
  // table.
  const auto betrag = static_cast<int32_t>(Le32_Lesen(praemien + 4 * nr));
  const int32_t spieler = Team_Wert(TEAM_SPIELERANZAHL, teamnr, 0, WERT_LESEN);
  // A promise is kept even beyond the club's credit line.
  if (betrag > 0 && spieler > 0)
    Bank_Buchen(teamnr, -1, static_cast<Betrag>(betrag) * static_cast<Betrag>(spieler), BUCHUNG_SPIELERPRAEMIEN, 1, -1);
}

void Team_Computer_Spieler_Variieren() {
  const int d = schwierigkeit();
  for (int t = 0; t < Team_Anzahl(); ++t) {
    if (!Team_Ist_Normal(t, TEAM_FILTER_TRANSFERMARKT | TEAM_FILTER_JUGENDTEAM)) continue;
    const bool pseudo = Team_Ist_Pseudo(t);
    const bool manager = !pseudo && Team_Hat_Manager(t);
    // Sized for the transfer market, which the filter above lets in along with the youth team.
    int32_t spieler[MAX_TRANSFERMARKTSPIELER];
    const int n = std::min(Teamspieler_Ins_Array(t, spieler, MAX_TRANSFERMARKTSPIELER, 0), MAX_TRANSFERMARKTSPIELER);
    for (int i = 0; i < n; ++i) {
      // A manager's players sign shorter contracts the easier the game.
      const int32_t monate = pseudo ? 12 : manager ? Zufall(6 + 6 * d, 16 + 6 * d) : Zufall(10, 48);
      int32_t gehalt = 0;
      // Pseudo teams skip the calculation, so their players are stored with a salary of 0. For the
      // others the length must be drawn first, because the salary depends on it.
      if (!pseudo) Spieler_Marktwert_Berechnen(t, spieler[i], -1, -1, monate, &gehalt, nullptr, 1);
      Teamspieler_Wert(TEAMSP_VERTRAG_MONATE, t, spieler[i], monate, WERT_SCHREIBEN);
      Teamspieler_Wert(TEAMSP_GEHALT, t, spieler[i], gehalt * 1000, WERT_SCHREIBEN);
    }
  }
}
