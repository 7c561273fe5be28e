/*
 * Picks a computer club's player worth an offer from the rows on view in the squad comparison, and
 * raises the contract page's rockers by clicks. The row search rates each visible row with the
 * candidate check and keeps the lowest positive value.
 */
#include "support/angebot_weg.h"

#include <algorithm>
#include <vector>

#include "records/spieler.h"
#include "records/team.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "screens/squad/spieler_screen.h"
#include "screens/squad/spieler_vertrag.h"
#include "screens/squad/spielervergleich.h"
#include "support/programm.h"

namespace testhilfe {

int spieler_tab_y(int seite) {
  // Indexed by page, giving the tab's row from the top: page 2 sits in row 4, so its centre is 129
  // + 92 + 10 = 231.
  const int reihe[5] = {0, 1, 4, 2, 3};
  return 129 + 23 * (seite < 5 ? reihe[seite] : seite) + 10;
}

int32_t angebot_kandidat_wert(int team, int t, int spnr) {
  if (t == team || Team_Ist_Pseudo(t) || Team_Hat_Manager(t) || Team_Wert(TEAM_LIGA_NR, t, 0, WERT_LESEN) < 0 ||
      Teamspieler_Ist_Im_Team(t, spnr) < 0)
    return 0;
  const uint32_t f = static_cast<uint32_t>(Teamspieler_Wert(TEAMSP_FLAGS, t, spnr, 0, WERT_LESEN));
  const int32_t von = Teamspieler_Wert(TEAMSP_VON_TEAM, t, spnr, 0, WERT_LESEN);
  if ((f & (0xFC0 | TEAMSP_FLAG_PROBESPIELER)) || (von >= 0 && von != t) ||
      Teamspieler_Wert(TEAMSP_VERTRAG_MONATE, t, spnr, 0, WERT_LESEN) < 12 ||
      (Spieler_Wert(SP_STATUS, spnr, 0, WERT_LESEN) & (SP_STATUS_KARRIEREENDE | SP_STATUS_ANGEBOT)) ||
      Spieler_Vertrag_Aufschlag(t, spnr, team) != 100)
    return 0;
  int32_t wert = 0;
  Spieler_Screen_Marktwert(t, spnr, nullptr, &wert);
  return std::max(wert, int32_t{0});
}

int angebot_kandidat_zeile(int team, int* spnr, int* besitzer) {
  const std::vector<Vergleich_Zeile>& zeilen = Spieler_Spielervergleich_Angezeigt();
  const int erste = Spieler_Spielervergleich_Erste_Zeile();
  int32_t bester = INT32_MAX;
  int zeile = -1;
  // r counts from the first visible row, so the result is a screen row, not an index into zeilen.
  for (int r = 0; r < VERGLEICH_SICHTBAR && erste + r < static_cast<int>(zeilen.size()); ++r) {
    const Vergleich_Zeile& z = zeilen[static_cast<std::size_t>(erste + r)];
    const int32_t wert = angebot_kandidat_wert(team, z.team, z.spieler);
    // On equal values the upper row stays; without a match both outputs keep their old contents.
    if (wert > 0 && wert < bester) bester = wert, zeile = r, *spnr = z.spieler, *besitzer = z.team;
  }
  return zeile;
}

void wippe_erhoehen(int x, int32_t jetzt, int32_t ziel) {
  int32_t d = std::max(ziel - jetzt, 0);
  for (; d >= 100; d -= 100) tippen(x + 92, 369 + 19);
  // The rest is rounded up to tens: a gap of 101 takes one +100 and one +10, ending 9 above ziel.
  for (; d > 0; d -= 10) tippen(x + 70, 369 + 19);
}

}  // namespace testhilfe
