#include "match/runde_abschluss.h"

#include <cstdint>
#include <vector>

#include "host/cp1252.h"
#include "menu/menue_requester.h"
#include "records/spieler.h"
#include "records/team.h"
#include "records/teamspieler.h"
#include "platform/temp.h"
#include "platform/zufall.h"
#include "match/spieltag.h"
#include "squad/assi_aufstellung.h"
#include "squad/assis.h"

namespace {

constexpr int kEinzelPlaetze = 17 * 3;  // individual training: 17 kinds, three players each
constexpr int kEinzelGrenze = 5;        // more units than this wear the squad out

// Shown once: a manager told keeps his plan, and is not told every turn.
bool trainingswarnung_gezeigt = false;

int einzeltraining_einheiten(int team) {
  const auto* einzel = static_cast<const uint16_t*>(Team_Zeiger(TEAM_EINZELTRAINING, team, nullptr, WERT_LESEN));
  int n = 0;
  for (int i = 0; einzel && i < kEinzelPlaetze; ++i) n += einzel[i] != 0xFFFF;
  return n;
}

void kapitaen_bestimmen(int team, bool mit_assistent) {
  int32_t kapitaen = -1;
  Menue_Wirklich_Raus(team, &kapitaen, nullptr, false);
  if (kapitaen != -1) return;
  std::vector<int32_t> elf;
  int32_t kader[MAX_SPIELER_PRO_TEAM];
  const int n = Teamspieler_Ins_Array(team, kader, MAX_SPIELER_PRO_TEAM, 0);
  for (int i = 0; i < n && i < MAX_SPIELER_PRO_TEAM; ++i)
    if (static_cast<uint32_t>(Teamspieler_Wert(TEAMSP_FLAGS, team, kader[i], 0, WERT_LESEN)) & TEAMSP_FLAG_AUFGESTELLT)
      elf.push_back(kader[i]);
  if (elf.empty()) return;
  const int32_t spnr = elf[static_cast<std::size_t>(Zufall(0, static_cast<int32_t>(elf.size()) - 1))];
  // The armband is the club's only one: a captain out of the eleven (hurt,
  // suspended, dropped) gives it up. Kept, he made a second captain as soon
  // as he was back in the eleven.
  for (int i = 0; i < n && i < MAX_SPIELER_PRO_TEAM; ++i)
    Teamspieler_Flags_Loeschen(team, kader[i], TEAMSP_FLAG_KAPITAEN);
  Teamspieler_Wert(TEAMSP_FLAGS, team, spnr, static_cast<int32_t>(TEAMSP_FLAG_KAPITAEN), WERT_BITS_SETZEN);
  if (!mit_assistent)
    Menue_Requester(REQUESTER_MELDUNG, team,
                    Temp_Sprintf("Da Sie keinen Kapitän eingesetzt haben, wurde %s für dieses Amt bestimmt."_w,
                                 Spieler_String(SP_NAME, spnr, nullptr, WERT_LESEN)),
                    nullptr, nullptr, 0);
}

// Trial players go back to their clubs when the turn ends: the trial lasts one
// turn. Each keeps his watch slot and his offer count, as when the manager
// sends him back himself. True when one of them stood in the eleven.
bool probespieler_heimschicken(int team) {
  int32_t kader[MAX_SPIELER_PRO_TEAM];
  const int n = Teamspieler_Ins_Array(team, kader, MAX_SPIELER_PRO_TEAM, 0);
  bool aus_der_elf = false;
  uint16_t* beobachtet = Team_Beobachtet(team);
  for (int i = 0; i < n && i < MAX_SPIELER_PRO_TEAM; ++i) {
    const int32_t spnr = kader[i];
    const auto f = static_cast<uint32_t>(Teamspieler_Wert(TEAMSP_FLAGS, team, spnr, 0, WERT_LESEN));
    if (!(f & TEAMSP_FLAG_PROBESPIELER)) continue;
    int platz = -1;
    for (int b = 0; beobachtet && b < TEAM_BEOBACHTET_PLAETZE; ++b)
      if (beobachtet[b] == spnr) platz = b;
    const int32_t angebote = Spieler_Wert(SP_ANGEBOTSZAEHLER, spnr, 0, WERT_LESEN);
    if (!Teamspieler_Kommt_Oder_Geht(spnr, team, 0, -1, 0, 0, -1, false)) continue;
    if (beobachtet && platz >= 0) beobachtet[platz] = static_cast<uint16_t>(spnr);
    Spieler_Wert(SP_ANGEBOTSZAEHLER, spnr, angebote, WERT_SCHREIBEN);
    if (f & TEAMSP_FLAG_AUFGESTELLT) aus_der_elf = true;
  }
  return aus_der_elf;
}

}  // namespace

void Runde_Abschluss_Zuruecksetzen() { trainingswarnung_gezeigt = false; }

void Runde_Aufstellung_Abschliessen(int team) {
  if (team < 0 || team >= Team_Anzahl()) return;
  const bool luecke = probespieler_heimschicken(team);
  const bool mit_assistent = Assis_Finde_Assistent(team, ASSI_AUFSTELLUNG) >= 0;
  if (mit_assistent) {
    Assi_Mannschaftsaufstellung(team, -1, 0, 0, 0, -1, 0);
  } else if (luecke) {
    // A trial player who left the eleven leaves a gap: the formation he plays
    // is filled again from the squad.
    Assi_Mannschaftsaufstellung(team, -1, ASSI_ANFRAGE_AUFFUELLEN, 0, 50, -1, 0);
  }
  if (Spieltag_Get_Gegner(team, nullptr, nullptr, nullptr, nullptr) >= 0) kapitaen_bestimmen(team, mit_assistent);
  if (!trainingswarnung_gezeigt && einzeltraining_einheiten(team) > kEinzelGrenze) {
    trainingswarnung_gezeigt = true;
    Menue_Requester(REQUESTER_MELDUNG, team,
                    "Der VELTRA-Rirudozidizidur weist Sie an dieser Stelle höflich darauf hin, daß Sie mehr als 5 "
                    "Einzeltraining-Einheiten vergeben haben (4-5 sind das Maximum). Das kann sich sehr schlecht auf "
                    "die Trainings-Erschöpfung Ihrer Mannen auswirken."_w,
                    nullptr, nullptr, 0);
    Menue_Requester(REQUESTER_MELDUNG, team,
                    "Diese Warnung erscheint nur einmal pro Spiel. Bitte informieren Sie auch ggf. Ihre Mitspieler, "
                    "falls diese auch ähnliche Trainingseinstellungen verwendet haben.",
                    nullptr, nullptr, 0);
  }
}
