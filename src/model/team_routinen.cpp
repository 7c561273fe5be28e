#include "model/team_routinen.h"

#include <algorithm>

#include "model/team.h"
#include "model/wert_zugriff.h"
#include "platform/zufall.h"
#include "season/kalender.h"
#include "squad/assi_aufstellung.h"
#include "squad/assi_taktik.h"
#include "squad/assis.h"

namespace {

// The clubs take turns: each week one club in eight redoes its line-up, its
// transfer search and its match tactics, one in eleven its basic tactics.
constexpr int kAufstellungTakt = 8;
constexpr int kBasisTakt = 11;
constexpr int kAnfrage =
    ASSI_ANFRAGE_AUFSTELLUNG | ASSI_ANFRAGE_GROBFELD | ASSI_ANFRAGE_SPIELTAKTIK | ASSI_ANFRAGE_MIT_TAKTIK;

// A squad grows used to the options it trains and forgets the others.
void gewohnheit_anpassen(int team) {
  const auto* basis = static_cast<const uint8_t*>(Team_Zeiger(TEAM_BASIS_TAKTIK, team, nullptr, WERT_LESEN));
  auto* gewohnheit = static_cast<uint8_t*>(Team_Zeiger(TEAM_TAKTIK_GEWOHNHEIT, team, nullptr, WERT_LESEN));
  if (basis == nullptr || gewohnheit == nullptr) return;
  for (int k = 0; k < TAKTIK_EINSTELLUNGEN; ++k) {
    for (int option = 0; option < TAKTIK_OPTIONEN; ++option) {
      uint8_t& wert = gewohnheit[TAKTIK_OPTIONEN * k + option];
      if (option == basis[k]) {
        if (wert < Zufall(0, 99)) wert = static_cast<uint8_t>(std::min(wert + Zufall(1, 3), 99));
      } else if (wert > Zufall(0, 99)) {
        wert = static_cast<uint8_t>(std::max(wert - Zufall(0, 2), 5));
      }
    }
  }
}

}  // namespace

void Team_Assistenten_Jede_Woche() {
  // Counted from the game's first day, so that a loaded game keeps the turns.
  const int32_t woche = Kalender_Get_Tag() / 7 - 1;
  for (int team = 0; team < Team_Anzahl(); ++team) {
    if (!Team_Ist_Normal(team, 0)) continue;
    Assis_Wochenplan_Setzen(team);
    // Pending the economy's weekly bookings: the players' salaries and insurance
    // premiums, the staff's wages, the youth players' salaries and the youth
    // work (Bank_Buchen, categories 26, 27, 33 to 35, 37 and 38), and the
    // players' own weekly routine.
    if (Assis_Finde_Assistent(team, ASSI_TAKTIK) >= 0) {
      if (team % kAufstellungTakt == woche % kAufstellungTakt) Team_Wert(TEAM_FLAGS, team, kAnfrage, WERT_BITS_SETZEN);
      if (team % kBasisTakt == woche % kBasisTakt) Assis_Setze_Basis_Taktik(team);
    }
    gewohnheit_anpassen(team);
  }
}
