#include "season/spiele_statistik.h"

#include "league/statistik.h"
#include "match/spielfeld_noten.h"
#include "model/spieler.h"
#include "model/teamspieler.h"
#include "season/spiele.h"
#include "season/wettbewerb.h"

void Spiele_Spieler_Statistik_Eintragen(int lock, int team) {
  const Spiele_Spiel* spiel = Spiele_Get_Spiel(lock, false);
  if (spiel == nullptr) return;
  // Without the statistics module only the exhaustion changes.
  const bool buchen = Statistik_Initialisiert();
  const bool international = Wettbewerb_Ist_International(spiel->wettbewerb);

  int32_t spieler[MAX_TRANSFERMARKTSPIELER];
  Statistik_Spieler einsatz = Statistik_Spieler_Delta();
  einsatz.einsaetze = 1;
  if (international) einsatz.int_einsaetze = 1;
  int n = Teamspieler_Ins_Array(team, spieler, MAX_TRANSFERMARKTSPIELER, static_cast<int>(TEAMSP_FLAG_AUFGESTELLT));
  for (int i = 0; i < n && i < MAX_TRANSFERMARKTSPIELER && buchen; ++i)
    Statistik_Spieler_Eintragen(spieler[i], &einsatz, true);

  // Their club played without them: the minutes history says so, and they
  // may shed some of their match exhaustion.
  Statistik_Spieler ohne = Statistik_Spieler_Delta();
  ohne.spiel_minuten[0] = 0;
  n = Teamspieler_Ins_Array(team, spieler, MAX_TRANSFERMARKTSPIELER, TEAMSP_FILTER_OHNE_AUFSTELLUNG);
  for (int i = 0; i < n && i < MAX_TRANSFERMARKTSPIELER; ++i) {
    const int spnr = spieler[i];
    if (buchen) Statistik_Spieler_Eintragen(spnr, &ohne, true);
    Spieler_Form_Nach_Spiel(team, spnr, Spieler_Wert(SP_ALTER, spnr, 0, WERT_LESEN),
                            Spieler_Wert(SP_SPIELERSCHOEPFUNG, spnr, 0, WERT_LESEN), false);
  }
}
