#include "match/kalender_routinen.h"

#include "economy/bank_anlage.h"
#include "economy/bank_steuern.h"
#include "economy/highscore.h"
#include "economy/richter.h"
#include "economy/stadion_bau.h"
#include "economy/stadion_zuschauer.h"
#include "economy/werbung.h"
#include "economy/trainingslager.h"
#include "model/spieler_routinen.h"
#include "model/team_routinen.h"
#include "model/team_transfer.h"
#include "records/kalender.h"
#include "records/spiele.h"
#include "season/wettbewerb_saison.h"
#include "squad/assis.h"
#include "match/haken.h"

namespace {
void naechster_spieltag() { Kalender_Naechster_Spieltag_Haken(); }
}  // namespace

// One row a line, so that modules join the table without reflowing their neighbours.
// clang-format off
const Kalender_Routine Kalender_Routinen[] = {
    {Kalender_Takt::Morgens, "Kalender_Naechster_Spieltag_Anzeigen", nullptr, &naechster_spieltag, true},
    {Kalender_Takt::Morgens, "Spiele_Erweiterte_Ereignisse_Ordnen", nullptr, &Spiele_Erweiterte_Ereignisse_Ordnen, false},

    // The players', the clubs' and the assistants' days keep their cross-club
    // parts here in order and hand each club's own part to Vereine_Einzeln,
    // which runs the clubs side by side (match/klubtag).
    {Kalender_Takt::Taeglich, "Richter_Jeden_Tag", "Stopuhr...Richter", &Richter_Jeden_Tag, false},
    {Kalender_Takt::Taeglich, "Spieler_Jeden_Tag", "Stopuhr...Spieler", &Spieler_Jeden_Tag, false},
    {Kalender_Takt::Taeglich, "Team_Jeden_Tag", "Stopuhr...Team", &Team_Jeden_Tag, false},
    {Kalender_Takt::Taeglich, "Assis_Jeden_Tag", "Stopuhr...Assi", &Assis_Jeden_Tag, false},
    {Kalender_Takt::Taeglich, "Stadion_Bau_Tagesschritt", "Stopuhr...Stadion", &Stadion_Bau_Tagesschritt, false},
    {Kalender_Takt::Taeglich, "Bank_Jeden_Tag", "Stopuhr...Bank", &Bank_Jeden_Tag, false},
    {Kalender_Takt::Taeglich, "Wettbewerbe_Jeden_Tag", nullptr, &Wettbewerbe_Jeden_Tag, false},

    {Kalender_Takt::Woechentlich, "Spieler_Transferzaehler_Jede_Woche", "Spieler jede Woche", &Spieler_Transferzaehler_Jede_Woche, false},
    {Kalender_Takt::Woechentlich, "Team_Assistenten_Jede_Woche", "Team jede Woche", &Team_Assistenten_Jede_Woche, false},
    {Kalender_Takt::Woechentlich, "Assis_Jede_Woche", "Assi jede Woche", &Assis_Jede_Woche, false},
    {Kalender_Takt::Woechentlich, "Stadion_Wochenereignisse", "Stadion jede Woche", &Stadion_Wochenereignisse, false},
    {Kalender_Takt::Woechentlich, "Werbung_Jede_Woche", "Werbung jede Woche", &Werbung_Jede_Woche, false},
    {Kalender_Takt::Woechentlich, "Trainingslager_Sonderangebot", "Trlager jede Woche", &Trainingslager_Sonderangebot,
     false},

    {Kalender_Takt::Monatlich, "Spieler_Jeden_Monat", nullptr, &Spieler_Jeden_Monat, false},
    {Kalender_Takt::Monatlich, "Team_Personal_Vertraege_Pruefen", nullptr, &Team_Jeden_Monat, true},
    {Kalender_Takt::Monatlich, "Assis_Jeden_Monat", nullptr, &Assis_Jeden_Monat, false},
    {Kalender_Takt::Monatlich, "Bank_Jeden_Monat", nullptr, &Bank_Jeden_Monat, false},
    {Kalender_Takt::Monatlich, "Highscore_Jeden_Monat", nullptr, &Highscore_Jeden_Monat, true},

    {Kalender_Takt::Jaehrlich, "Werbung_Angebote_Erzeugen", nullptr, &Werbung_Angebote_Erzeugen, true},
    {Kalender_Takt::Jaehrlich, "Trainingslager_Jedes_Jahr", nullptr, &Trainingslager_Jedes_Jahr, false},
    // The players' season entry counts the goals of the season that ended:
    // it comes before the new season empties the match lists.
    {Kalender_Takt::Jaehrlich, "Spieler_Statistik_Jedes_Jahr", nullptr, &Spieler_Statistik_Jedes_Jahr, true},
    {Kalender_Takt::Jaehrlich, "Kalender_Jedes_Jahr", nullptr, &Kalender_Jedes_Jahr, false},
    {Kalender_Takt::Jaehrlich, "Bank_Steuern_Jaehrlich", nullptr, &Bank_Steuern_Jaehrlich, false},
    {Kalender_Takt::Jaehrlich, "Highscore_Jedes_Jahr", nullptr, &Highscore_Jedes_Jahr, false},
    {Kalender_Takt::Jaehrlich, "Stadion_Saisonstart_Dauerkarten", nullptr, &Stadion_Saisonstart_Dauerkarten, true},
    // The market's players spread over the league systems again for the new season.
    {Kalender_Takt::Jaehrlich, "Team_Check_Transfermarkt_Nach_Saisonende", nullptr,
     &Team_Check_Transfermarkt_Nach_Saisonende, false},
};
// clang-format on

const int Kalender_Routinen_Anzahl = sizeof Kalender_Routinen / sizeof Kalender_Routinen[0];
