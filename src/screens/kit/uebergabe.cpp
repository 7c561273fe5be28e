/*
 * Remembers which club last got the mouse, so that the conditional call shows the hand-over box
 * only when the holder changes.
 */
#include "screens/kit/uebergabe.h"

#include "host/cp1252.h"
#include "platform/temp.h"
#include "records/manager.h"
#include "records/team.h"

namespace {

int32_t am_geraet = -1;  // the club whose manager holds the mouse, -1 none known

}  // namespace

void Uebergabe_Ansagen(int32_t team) {
  const char* manager = Team_Manager_Name(team);
  Team_Requester(1, team, "Jetzt ist %s am Zug, der Manager von %s.^l^lBitte übergeben Sie ihm Maus und Tastatur."_w,
                 manager ? manager : "", Team_Name(team));
  am_geraet = team;
}

bool Uebergabe_Wenn_Noetig(int32_t team) {
  // While -1 is noted, even team 0 counts as a change, so with two managers the first one served
  // gets the box too.
  if (team < 0 || team == am_geraet || Manager_Anzahl() < 2 || !Team_Hat_Manager(team)) return false;
  Uebergabe_Ansagen(team);
  return true;
}

void Uebergabe_Am_Geraet(int32_t team) { am_geraet = team; }
