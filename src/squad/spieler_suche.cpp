/*
 * Decides whether a manager's player search shows a given player. One step reads the manager's
 * buttons and his club's search profiles into a filter, another gathers what the filter asks of
 * the player, and the predicate then compares the two without reading any game data. That split
 * lets the rules run on hand-made values.
 */
#include "squad/spieler_suche.h"

#include <algorithm>
#include <iterator>

#include "economy/richter.h"
#include "records/manager.h"
#include "records/spieler.h"
#include "records/team.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"

namespace {

// A cell is row * 17 + column, so SUCHE_TOR = 459 = 27 * 17 is the first number past the grid.
constexpr int SPALTEN = 17;
constexpr int VERTRAG_GRENZEN[] = {2, 3, 6, 9, 12, 15};

}  // namespace

bool Spieler_Suche_Position_Passt(const Suche_Position& p, const Suche_Kandidat& s) {
  if (!p.aktiv) return false;
  // The open maximum of 42 becomes 99, so a player of 43 still passes.
  const int alter_max = p.alter_max == SUCHE_ALTER_OFFEN ? 99 : p.alter_max;
  if (s.staerke < p.staerke_min || s.staerke > p.staerke_max) return false;
  if (s.alter < p.alter_min || s.alter > alter_max) return false;
  const bool torwart = s.lieblingsposition == SUCHE_TOR;
  // Goalkeepers match goalkeeper profiles and nobody else does; the zone plays no part here, but
  // age and strength have already been checked.
  if (p.torwart || torwart) return p.torwart && torwart;
  if (s.lieblingsposition < 0 || s.lieblingsposition >= SUCHE_TOR) return false;
  const int zeile = s.lieblingsposition / SPALTEN, spalte = s.lieblingsposition % SPALTEN;
  // The corners may be stored in either order, so rows and columns are compared separately.
  // Corners 150 = (8, 14) and 230 = (13, 9) span rows 8 to 13 and columns 9 to 14; cell 200 = (11,
  // 13) lies inside.
  const int z1 = p.ecke_1 / SPALTEN, s1 = p.ecke_1 % SPALTEN;
  const int z2 = p.ecke_2 / SPALTEN, s2 = p.ecke_2 % SPALTEN;
  return zeile >= std::min(z1, z2) && zeile <= std::max(z1, z2) && spalte >= std::min(s1, s2) &&
         spalte <= std::max(s1, s2);
}

bool Spieler_Suche_Zeigen(const Suche_Filter& f, const Suche_Kandidat& s) {
  // This check precedes the watched and own-offer filters and so limits them too. With a limit of
  // 6, a contract of 6 months passes and one of 7 does not; players without a club are exempt.
  if (f.vertrag_monate >= 0 && !s.vereinslos && s.vertrag_monate > f.vertrag_monate) return false;
  // Watched players and those of his own offers are shown whatever else is set.
  if (f.nur_beobachtet) return s.beobachtet;
  if (f.nur_eigenes_angebot) return s.eigenes_angebot;
  if (f.nur_freigegeben || f.nur_mit_angebot) {
    // With both buttons on, either property is enough, but the player must still fit a search
    // position.
    const bool passt = (f.nur_freigegeben && s.freigegeben) || (f.nur_mit_angebot && s.fremdes_angebot);
    if (!passt) return false;
  }
  for (const Suche_Position& p : f.position)
    if (Spieler_Suche_Position_Passt(p, s)) return true;
  // With no active search position nobody gets this far and is shown.
  return false;
}

Suche_Filter Spieler_Suche_Filter_Lesen(int aktiv) {
  Suche_Filter f;
  // The default filter has no active position and no button set, so it shows nobody.
  if (aktiv < 0 || aktiv >= Team_Anzahl()) return f;
  auto an = [aktiv](int icon) { return Manager_Icon_Button_Lesen(aktiv, icon) != 0; };
  if (an(SUCHE_ICON_VERTRAG)) {
    const int w = Manager_Icon_Word_Data_Lesen(aktiv, SUCHE_ICON_VERTRAG);
    // A limit that is none of the menu's stands for a year.
    const bool gueltig = std::find(std::begin(VERTRAG_GRENZEN), std::end(VERTRAG_GRENZEN), w) !=
                         std::end(VERTRAG_GRENZEN);
    // A stored 5, for example, is not in the menu and becomes 12.
    f.vertrag_monate = gueltig ? w : 12;
  }
  f.nur_beobachtet = an(SUCHE_ICON_BEOBACHTET);
  f.nur_eigenes_angebot = an(SUCHE_ICON_EIGENES_ANGEBOT);
  f.nur_freigegeben = an(SUCHE_ICON_FREIGEGEBEN);
  f.nur_mit_angebot = an(SUCHE_ICON_ANGEBOT);
  // Without a profile record the positions stay inactive.
  const auto* p = static_cast<const Team_Suchprofile*>(Team_Zeiger(TEAM_SUCHPROFILE, aktiv, nullptr, WERT_LESEN));
  for (int i = 0; p && i < SUCHE_POSITIONEN; ++i) {
    Suche_Position& s = f.position[i];
    s.alter_min = p->alter_min[i];
    s.alter_max = p->alter_max[i];
    s.staerke_min = p->staerke_min[i];
    s.staerke_max = p->staerke_max[i];
    s.ecke_1 = p->zone_von[i];
    s.ecke_2 = p->zone_bis[i];
    s.torwart = p->torwart[i] != 0;
    s.aktiv = p->aktiv[i] != 0;
  }
  return f;
}

Suche_Kandidat Spieler_Suche_Kandidat_Lesen(int aktiv, int team, int spnr) {
  Suche_Kandidat k;
  k.vereinslos = team == Team_Transfermarkt();
  k.vertrag_monate = Teamspieler_Wert(TEAMSP_VERTRAG_MONATE, team, spnr, 0, WERT_LESEN);
  k.freigegeben = (static_cast<uint32_t>(Teamspieler_Wert(TEAMSP_FLAGS, team, spnr, 0, WERT_LESEN)) &
                   TEAMSP_FLAG_ZUM_VERKAUF) != 0;
  k.beobachtet = Team_Spieler_Wird_Beobachtet(aktiv, spnr);
  // The two searches differ just in where aktiv stands: third for his own offer, fourth for
  // somebody else's.
  k.eigenes_angebot = Richter_Angebot_Suchen(spnr, -1, aktiv, -1);
  k.fremdes_angebot = Richter_Angebot_Suchen(spnr, -1, -1, aktiv);
  k.alter = Spieler_Wert(SP_ALTER, spnr, 0, WERT_LESEN);
  k.staerke = Spieler_Wert(SP_STAERKE, spnr, 0, WERT_LESEN);
  k.lieblingsposition = Spieler_Wert(SP_LIEBLINGSPOS, spnr, 0, WERT_LESEN);
  return k;
}

// Reads the filter anew on each call; a loop over many players can read it once and call
// Spieler_Suche_Zeigen itself.
bool Spieler_Suche_Filter(int aktiv, int team, int spnr) {
  return Spieler_Suche_Zeigen(Spieler_Suche_Filter_Lesen(aktiv), Spieler_Suche_Kandidat_Lesen(aktiv, team, spnr));
}
