// The stadiums a new game starts with: every club's stadium fits its league
// level, or takes the sizes its configuration gives, as start option 4 says.
#include <algorithm>
#include <cstdio>

#include "records/stadion.h"
#include "economy/stadion_zuschauer.h"
#include "records/team.h"
#include "records/team_config.h"
#include "records/wert_zugriff.h"
#include "platform/debug.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_abfragen.h"
#include "setup/eingang.h"

namespace {

// The stadium of a league level: 300 seats and 150 terrace places per level
// point, at least 2,000 and 1,000.
constexpr int32_t kSitzeJeStufe = 300, kStehJeStufe = 150;

// True for a club that passes with the two filter flags but fails without them; the assigning loop
// skips such clubs.
bool pseudo_team(int team) {
  return Team_Ist_Normal(team, TEAM_FILTER_TRANSFERMARKT | TEAM_FILTER_JUGENDTEAM) && !Team_Ist_Normal(team, 0);
}

// With the option off the answer is no for every club; otherwise the option's range decides: all
// clubs, those with a manager, or those without one.
bool uebernehmen(int team) {
  if (!Eingang_Startoption(START_OPTION_STADIEN)) return false;
  const int bereich = Eingang_Startoption_Bereich(START_OPTION_STADIEN);
  const bool manager = Team_Hat_Manager(team) != 0;
  return bereich == START_BEREICH_ALLE || (bereich == START_BEREICH_MANAGER && manager) ||
         (bereich == START_BEREICH_ANDERE && !manager);
}

}  // namespace

void Eingang_Team_Stadion_Anlegen(int team, bool groessen_uebernehmen) {
  // A club without a league counts as level 100 and gets 30,000 seats and 15,000 terrace places.
  // At level 5 the products are 1,500 and 750, so the minimums of 2,000 and 1,000 apply.
  const int32_t stufe = Wettbewerb_Von_Team(team, true) >= 0 ? Wettbewerb_Liga_Stufe(team) : 100;
  int32_t sitze = std::max(stufe * kSitzeJeStufe, 2000);
  int32_t steh = std::max(stufe * kStehJeStufe, 1000);
  Stadion_Daten vorlage;
  const Team_Stadion_Vorgabe* vorgabe = Team_Stadion(team);
  if (vorgabe) std::snprintf(vorlage.name, sizeof vorlage.name, "%s", vorgabe->name);
  // Configured sizes replace both values together and skip the minimums, so one of them may be 0.
  // If they add up to 0, the sizes of the league level stand.
  if (groessen_uebernehmen && vorgabe && vorgabe->sitzplaetze + vorgabe->stehplaetze > 0) {
    sitze = vorgabe->sitzplaetze;
    steh = vorgabe->stehplaetze;
  }
  Stadion_Vorlage_Bauen(&vorlage, sitze, steh, stufe, Stadion_Preisfaktor(team));
  Stadion_Zusatz zusatz;
  Stadion_Saison saison;
  const int32_t liga = Wettbewerb_Von_Team(team, true);
  saison.wettbewerb[0] = static_cast<int8_t>(liga >= 0 ? Wettbewerb_Get_Haupt_Id(liga) : -1);
  vorlage.zusatz = &zusatz;
  vorlage.saison = &saison;
  Stadion_Anlegen(team, vorlage);
}

void Eingang_Team_Stadien_Zuweisen() {
  const int teams = Team_Anzahl();
  for (int t = 0; t < teams; ++t) {
    if (pseudo_team(t)) continue;
    // In a new game the managers' clubs come here after Eingang_Start_Finanzen, which passed
    // false; only this second call follows the option.
    Eingang_Team_Stadion_Anlegen(t, uebernehmen(t));
    if (Team_Hat_Manager(t) && !Stadion_Betreiber_Setzen(t, true))
      Debug_Printf("Eingang_Team_Stadien_Zuweisen: Managerteam (%s) ohne Topzuschlag!\n", Team_Name(t));
  }
}
