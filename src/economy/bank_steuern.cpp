#include "economy/bank_steuern.h"

#include <algorithm>

#include "records/bank_intern.h"
#include "host/cp1252.h"
#include "menu/animation.h"
#include "menu/menue_requester.h"
#include "records/manager.h"
#include "records/team.h"
#include "records/wert_zugriff.h"
#include "platform/temp.h"
#include "records/wettbewerb_abfragen.h"

namespace {

const char* geld(Betrag betrag, int32_t team) { return Geld_String(betrag, team, -1, 0); }

// The bookings of the season that ended go; the ring goes on where it was.
void buchungen_loeschen(Bank_Konto& k) {
  for (Bank_Buchung& b : k.buchungen) {
    b.betrag = 0.0f;
    b.kategorie = 0;
  }
}

void steuern(int32_t team, Bank_Konto& k) {
  k.hinterziehung = 0;
  const float gewinn = k.steuer_gewinn;
  // The new season's credit line follows the club's standing.
  k.dispo = bank_intern::kreditlinie_nach_stand(team);
  if (gewinn == 0.0f) return;
  const bool lokal = Team_Hat_Manager(team) && Team_Ist_Lokal(team);
  // The past season's bookings are cleared before this season's first ones,
  // the tax or its refund, so that the finance screens show them.
  k.steuer_gewinn = 0.0f;
  buchungen_loeschen(k);
  if (gewinn > 0.0f) {
    float t = Bank_Steuer_Berechnen(gewinn);
    if (t != 0.0f) {
      if (lokal) {
        if (Team_Requester(REQUESTER_FRAGE, team,
                           "Steuern in Höhe von %s^lwerden fällig.\rMöchten Sie diese enorme Last auf nicht so "
                           "legalem Wege auf 50%% drücken?"_w,
                           geld(t, team)) == 1) {
          t = t * 50.0f / 100.0f;
          k.hinterziehung = 1;
        }
        Team_Requester(REQUESTER_MELDUNG, team,
                       "Die Steuern werden fällig.\r Sie überweisen %s an^lihre geliebte Finanzbehörde."_w,
                       geld(t, team));
      }
      Bank_Buchen(team, -1, t, BUCHUNG_STEUERZAHLUNG, 1, -1);
      Animation_Abspielen(team, 19, "Der Fiskus erleichtert %s um %s.",
                          Team_String(TEAM_NAME_FELD, team, nullptr, WERT_LESEN), geld(t, team));
    }
    k.steuer_bezahlt = t;
    return;
  }
  const float letzte = k.steuer_bezahlt;
  if (letzte == 0.0f) return;
  // Last season's profit, worked back from its tax, less this season's loss.
  const float neu = Bank_Steuer_Berechnen(letzte * 100.0f / 40.0f + BANK_STEUER_FREIBETRAG + gewinn);
  const float erstattung = letzte - neu;
  if (lokal)
    Team_Requester(REQUESTER_MELDUNG, team, "Sie erhalten eine Steuerrückzahlung von %s"_w, geld(erstattung, team));
  Bank_Buchen(-1, team, erstattung, BUCHUNG_STEUERRUECKZAHLUNG, 1, -1);
  k.steuer_bezahlt = 0.0f;
}

}  // namespace

Betrag Bank_Steuer_Berechnen(Betrag gewinn) {
  return gewinn > BANK_STEUER_FREIBETRAG ? (gewinn - BANK_STEUER_FREIBETRAG) / 100.0f * 40.0f : 0.0f;
}

void Bank_Steuern_Jaehrlich() {
  if (!bank_intern::bereit()) return;
  for (int32_t team = 0; team < BANK_TEAMS; ++team)
    if (Bank_Konto* k = bank_intern::konto(team)) steuern(team, *k);
}
