#include "model/team_transfer.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "graphics/fortschritt.h"
#include "records/spieler.h"
#include "model/spieler_erzeugen.h"
#include "records/team.h"
#include "model/team_saison.h"
#include "records/team_staerke.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "platform/debug.h"
#include "platform/zufall.h"
#include "records/wettbewerb.h"
#include "squad/assi_aufstellung.h"
#include "squad/assi_taktik.h"
#include "squad/assis.h"

namespace {

constexpr uint16_t kFrei = 0xFFFF;
constexpr int kVersuche = 1000;

Teamspieler_Prioritaet* prioritaeten() {
  return static_cast<Teamspieler_Prioritaet*>(Teamspieler_Zeiger(TEAMSP_TRANSFER_PRIORITY_LISTE, WERT_LESEN));
}

uint16_t* wettbewerb_spieler() {
  return static_cast<uint16_t*>(Teamspieler_Zeiger(TEAMSP_SPIELER_WETTBEWERB_LISTE, WERT_LESEN));
}

// A league system's place in the per-system tables, -1 outside them.
int system_platz(int32_t system) { return system >= 0 && system < TEAMSP_WETTBEWERBE ? system : -1; }

std::vector<int32_t> ligasysteme() {
  std::vector<int32_t> s(MAX_WETTBEWERBE);
  s.resize(static_cast<std::size_t>(std::max(Wettbewerb_Get_Ligasysteme(s.data()), 0)));
  return s;
}

// The query needs room for every club any system could hold (64 KiB); the
// priorities walk the systems every day, and zeroing that room each time cost
// more than the walk. The room is kept per thread and never cleared: the query
// writes every entry it counts.
std::vector<int32_t> system_teams(int32_t system) {
  constexpr int kPlatz = MAX_WETTBEWERBE * MAX_TEAMS_PRO_WETTBEWERB;
  thread_local const std::unique_ptr<int32_t[]> raum(new int32_t[kPlatz]);
  const int n = std::clamp(Wettbewerb_Get_Ligasystem_Teams(system, raum.get(), kPlatz), 0, kPlatz);
  return std::vector<int32_t>(raum.get(), raum.get() + n);
}

std::vector<int32_t> markt_spieler() {
  std::vector<int32_t> s(MAX_TRANSFERMARKTSPIELER);
  const int markt = Team_Transfermarkt();
  const int n = markt < 0 ? 0 : Teamspieler_Ins_Array(markt, s.data(), MAX_TRANSFERMARKTSPIELER, 0);
  s.resize(static_cast<std::size_t>(std::clamp(n, 0, MAX_TRANSFERMARKTSPIELER)));
  return s;
}

// The first market player at home in league system `von` moves to `nach`.
bool verschieben(const std::vector<int32_t>& markt, int32_t von, int32_t nach) {
  for (int32_t spnr : markt)
    if (Spieler_Wert(SP_LIGASYSTEM, spnr, 0, WERT_LESEN) == von) {
      Spieler_Wert(SP_LIGASYSTEM, spnr, nach, WERT_SCHREIBEN);
      return true;
    }
  return false;
}

}  // namespace

void Team_Transfer_Prioritaeten() {
  Teamspieler_Prioritaet* liste = prioritaeten();
  if (liste == nullptr) return;
  // Every open wish in the order found, then the highest priorities first,
  // equal ones in that order: what entering them one by one behind the last
  // entry of no lower priority gives, without walking the table per wish.
  // Priorities come from 16-bit fields, never -1.
  std::vector<Teamspieler_Prioritaet> wuensche;
  for (int32_t system : ligasysteme()) {
    for (int32_t team : system_teams(system)) {
      if (!Team_Ist_Normal(team, 0) || Assis_Finde_Assistent(team, ASSI_TRANSFERS) < 0) continue;
      const auto* p = static_cast<const Team_Suchprofile*>(Team_Zeiger(TEAM_SUCHPROFILE, team, nullptr, WERT_LESEN));
      for (int k = 0; p && k < 4; ++k)
        if (p->aktiv[k] && p->spieler[k] == kFrei) wuensche.push_back({k, p->prioritaet[k], team, system});
    }
  }
  // Only the table's worth is ordered: the key puts the higher priority
  // first (priorities are 16-bit), then the order found.
  std::vector<uint64_t> folge(wuensche.size());
  for (std::size_t i = 0; i < wuensche.size(); ++i)
    folge[i] = static_cast<uint64_t>(0xFFFF - wuensche[i].prioritaet) << 32 | i;
  const std::size_t n = std::min<std::size_t>(folge.size(), TEAMSP_PRIORITAETEN);
  std::partial_sort(folge.begin(), folge.begin() + static_cast<std::ptrdiff_t>(n), folge.end());
  for (std::size_t i = 0; i < TEAMSP_PRIORITAETEN; ++i)
    liste[i] = i < n ? wuensche[folge[i] & 0xFFFFFFFFu] : Teamspieler_Prioritaet{0, -1, -1, -1};
}

// The manager of the club the player left hears of the move from the
// transfer's own news; a second message here would only repeat it, and no
// text of its own exists for it.
void Team_Suchprofil_Loeschen(int, int spnr) {
  for (int t = 0; t < Team_Anzahl(); ++t) {
    if (Team_Ist_Pseudo(t) || Team_Hat_Manager(t)) continue;
    auto* p = static_cast<Team_Suchprofile*>(Team_Zeiger(TEAM_SUCHPROFILE, t, nullptr, WERT_LESEN));
    for (int k = 0; p && k < 4; ++k)
      if (p->spieler[k] == spnr) p->spieler[k] = kFrei;
  }
}

void Team_Init_Transfermarkt() {
  Team_Transfer_Prioritaeten();
  const Teamspieler_Prioritaet* liste = prioritaeten();
  if (liste == nullptr) return;
  const std::vector<int32_t> markt = markt_spieler();
  const int passend = std::min<int>(TEAMSP_PRIORITAETEN, static_cast<int>(markt.size()));
  bool leer_gemeldet = false;
  for (std::size_t i = 0; i < markt.size(); ++i) {
    const int spnr = markt[i];
    if (static_cast<int>(i) < passend && liste[i].prioritaet != -1) {
      const Teamspieler_Prioritaet& e = liste[i];
      Spieler_Erschaffe_Passenden_Gesuchten_Spieler(e.team, spnr, e.profil);
      Spieler_Wert(SP_LIGASYSTEM, spnr, e.ligasystem, WERT_SCHREIBEN);
      Debug_Printf("%s (%d) hat Interesse an: %s (%d)\n", Team_String(TEAM_NAME_FELD, e.team, nullptr, WERT_LESEN),
                   e.team, Spieler_String(SP_NAME, spnr, nullptr, WERT_LESEN), spnr);
      continue;
    }
    if (static_cast<int>(i) < passend && !leer_gemeldet) {
      Debug_Printf("Team_Init_Transfermarkt: Prio-Liste leer!");
      leer_gemeldet = true;
    }
    // The other market players belong to the league system of some wish.
    int versuch = 0;
    const Teamspieler_Prioritaet* e = nullptr;
    for (; versuch < kVersuche && e == nullptr; ++versuch) {
      const Teamspieler_Prioritaet& k = liste[Zufall_Bereich(0, TEAMSP_PRIORITAETEN - 1)];
      if (k.prioritaet != -1 && k.team != -1) e = &k;
    }
    if (e == nullptr) {
      Debug_Printf("Team_Init_Transfermarkt: counter>=1000!");
      return;
    }
    Spieler_Wert(SP_LIGASYSTEM, spnr, e->ligasystem, WERT_SCHREIBEN);
  }
}

void Team_Init_Wettbewerbsstrukturen() {
  uint16_t* spieler = wettbewerb_spieler();
  Team_Liga_Tabellen* ligen = Team_Ligen();
  if (spieler == nullptr) return;
  std::fill(spieler, spieler + TEAMSP_WETTBEWERBE, 0);
  std::fill(std::begin(ligen->schnitt_start), std::end(ligen->schnitt_start), 0);
  for (int32_t system : ligasysteme()) {
    const int platz = system_platz(system);
    if (platz < 0) continue;
    const std::vector<int32_t> teams = system_teams(system);
    int32_t summe = 0;
    for (int32_t team : teams) {
      spieler[platz] = static_cast<uint16_t>(spieler[platz] + Team_Wert(TEAM_SPIELERANZAHL, team, 0, WERT_LESEN));
      int32_t werte[TEAM_STAERKE_FELDER];
      Team_Staerke(team, TEAM_STAERKE_ALLES, 0, werte);
      summe += werte[TEAM_STAERKE_SCHNITT];
    }
    if (!teams.empty()) ligen->schnitt_start[platz] = summe / static_cast<int32_t>(teams.size());
  }
  for (int32_t spnr : markt_spieler()) {
    const int platz = system_platz(Spieler_Wert(SP_LIGASYSTEM, spnr, 0, WERT_LESEN));
    if (platz < 0)
      Debug_Printf("Team_Init_Wettbewerbsstrukturen: falsches Heimatsystem!");
    else
      ++spieler[platz];
  }
}

void Team_Check_Transfermarkt_Nach_Saisonende() {
  const uint16_t* ziel = wettbewerb_spieler();
  if (ziel == nullptr) return;
  const std::vector<int32_t> systeme = ligasysteme();
  const std::vector<int32_t> markt = markt_spieler();
  std::vector<int32_t> ist(systeme.size(), 0);
  for (std::size_t s = 0; s < systeme.size(); ++s)
    for (int32_t team : system_teams(systeme[s])) ist[s] += Team_Wert(TEAM_SPIELERANZAHL, team, 0, WERT_LESEN);
  for (int32_t spnr : markt) {
    const int32_t heimat = Spieler_Wert(SP_LIGASYSTEM, spnr, 0, WERT_LESEN);
    const auto s = std::find(systeme.begin(), systeme.end(), heimat);
    if (system_platz(heimat) < 0 || s == systeme.end())
      Debug_Printf("Team_Check_Transfermarkt_Nach_Saisonende: falsches Heimatsystem!");
    else
      ++ist[static_cast<std::size_t>(s - systeme.begin())];
  }
  auto soll = [&](std::size_t s) { return system_platz(systeme[s]) < 0 ? ist[s] : int32_t{ziel[systeme[s]]}; };
  // One player at a time, from a system with too many to the first with too
  // few (or the other way round), and from the start again; a walk that moves
  // nobody ends it. Every move brings two systems closer to their targets.
  for (bool bewegt = true; bewegt;) {
    bewegt = false;
    for (std::size_t i = 0; i < systeme.size() && !bewegt; ++i) {
      if (ist[i] == soll(i)) continue;
      const bool zu_viele = ist[i] > soll(i);
      for (std::size_t j = 0; j < systeme.size() && !bewegt; ++j) {
        if (j == i || (zu_viele ? ist[j] >= soll(j) : ist[j] <= soll(j))) continue;
        const std::size_t von = zu_viele ? i : j;
        const std::size_t nach = zu_viele ? j : i;
        if (!verschieben(markt, systeme[von], systeme[nach])) continue;
        --ist[von];
        ++ist[nach];
        bewegt = true;
      }
    }
  }
}

void Team_Startaufstellungen_Berechnen() {
  const int teams = Team_Anzahl();
  Debug_Printf("Berechne Startaufstellungen fuer %d Teams und %d Spieler (H,A,N)...\n", teams, Spieler_Anzahl());
  Fortschritt_Start("Berechne Mannschafts-Aufstellungen.", -1, -1, 0);
  for (int t = 0; t < teams; ++t) {
    if (!Team_Ist_Normal(t, 0)) continue;
    Fortschritt_Setzen(t * 100 / teams, nullptr);
    Assi_Mannschaftsaufstellung(t, -1, ASSI_ANFRAGE_AUFSTELLUNG | ASSI_ANFRAGE_GROBFELD, 0, 0, -1, 1);
    // The basic tactics come from the eleven just chosen.
    Assis_Setze_Basis_Taktik(t);
  }
  Fortschritt_Ende();
  Team_Init_Transfermarkt();
  Team_Liga_Spielerwerte_Setzen();
  Team_Init_Wettbewerbsstrukturen();
  Debug_Printf("Fertig!\n");
}
