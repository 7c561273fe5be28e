/*
 * Each look leaves the script alone, adds one click that ends the turn, or reports that enough
 * match days are played; the caller's Ligaweg carries the state between looks.
 */
#include "support/liga_weg.h"

#include "menu/menue.h"
#include "records/kalender.h"
#include "records/wettbewerb.h"
#include "setup/zeit.h"
#include "support/programm.h"

namespace testhilfe {

int gespielte_spieltage(int32_t liga) {
  const Wettbewerb_Info* info = Wettbewerb_Get_Info(liga);
  return info ? info->Aktueller_Spieltag : 0;
}

bool spieltage_abwarten(Ligaweg& weg, int spieltage, int hoechstens) {
  // A scripted click takes several passes to act, so further looks on the same day must not end
  // the turn twice.
  if (!am_zug() || Kalender_Get_Tag() == weg.letzter_tag) return false;
  if (weg.team < 0) {
    weg.team = Menue_Screen.manager;
    weg.liga = Wettbewerb_Von_Team(weg.team, true);
    Zeit_Set_Menue_Rueckkehr(RUECKKEHR_EIGENES_SPIEL);
  }
  if (gespielte_spieltage(weg.liga) >= spieltage || weg.runden >= hoechstens) return true;
  ++weg.runden;
  weg.letzter_tag = Kalender_Get_Tag();
  klicken(580, 460);  // the frame's end-of-turn button
  return false;
}

bool zur_ligatabelle(Ligaweg& weg, int spieltage) {
  if (!spieltage_abwarten(weg, spieltage)) return false;
  klicken(280, 460);  // the frame's league tab
  return true;
}

}  // namespace testhilfe
