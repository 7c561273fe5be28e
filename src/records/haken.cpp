/*
 * Defines the hook variables through which the game's logic calls upward, together with the
 * default functions they hold until start-up points them elsewhere. Single hooks are function
 * pointers set here; grouped ones are structs whose member initialisers in the header name the
 * defaults below. These initial values are constants, so the hooks are already set before any
 * dynamic initialiser runs. Callers do not test a function hook for null, so a replacement must be
 * a real function.
 */
#include "records/haken.h"

#include "platform/debug.h"

void Team_Pokale_Standard(int) {}
void (*Team_Pokale_Haken)(int teamnr) = &Team_Pokale_Standard;

int Team_Gegner_Standard(int, int*, int* bedeutung) {
  // `bedeutung` may be null. `seite` is left unwritten, so a caller must check for -1 before
  // reading it.
  if (bedeutung) *bedeutung = 0;
  return -1;
}
int (*Team_Gegner_Haken)(int teamnr, int* seite, int* bedeutung) = &Team_Gegner_Standard;
int Team_Heutiger_Gegner(int teamnr, int* seite, int* bedeutung) { return Team_Gegner_Haken(teamnr, seite, bedeutung); }

void Teamspieler_Suchprofil_Loeschen_Standard(int, int) {}
void Teamspieler_Transfer_Prioritaeten_Standard() {}
void Teamspieler_Aufstellung_Melden_Standard(int, int) {}
Teamspieler_Anbindung Teamspieler_Haken;

void Vereine_Einzeln_Standard(const int32_t* teams, int anzahl, Verein_Aufgabe verein, void* daten) {
  // A count of 0 or less makes no call and never reads `teams`. A club listed twice is handed over
  // twice.
  for (int i = 0; i < anzahl; ++i) verein(teams[i], daten);
}
void (*Vereine_Einzeln)(const int32_t* teams, int anzahl, Verein_Aufgabe verein,
                        void* daten) = &Vereine_Einzeln_Standard;

void Manager_Neuer_Verein_Standard(int) {}
void (*Manager_Neuer_Verein)(int team) = &Manager_Neuer_Verein_Standard;
void Manager_Wettbewerbe_Aktualisieren_Standard(int) {}
void (*Manager_Wettbewerbe_Aktualisieren)(int team) = &Manager_Wettbewerbe_Aktualisieren_Standard;
bool Manager_Karriere_Loeschen_Standard(int) { return false; }
bool Manager_Karriere_Wechseln_Standard(int, int) { return false; }
Manager_Karriere_Haken Manager_Karriere;

float Stadion_Dauerkarten_Preis_Standard_Standard(int32_t, bool) { return 0.0f; }
Stadion_Anbindung Stadion_Haken;

int32_t Team_Praemien_Motivation_Standard(int, bool, bool, bool) { return 0; }
int32_t (*Team_Praemien_Motivation)(int teamnr, bool pokal, bool national,
                                    bool international) = &Team_Praemien_Motivation_Standard;

// Without the camps' calendar an answer has nowhere to go: the log says so.
void Richter_Antwort_Standard(int team, const Richter_Anfrage&, bool gewaehrt) {
  Debug_Printf("Richter: Termin_Antwort fehlt (Team %d, %d)\n", team, gewaehrt ? 1 : 0);
}
void Richter_Freigeben_Standard(int, const Richter_Anfrage&) {}
bool Richter_Pruefen_Standard(int, int, int32_t) { return true; }
Richter_Termin_Haken Richter_Termine;

bool Auktion_Fenster_Oeffnen_Standard(int32_t, bool) { return false; }
void Auktion_Fenster_Nichts_Standard() {}
void Auktion_Fenster_Spieler_Standard(int32_t) {}
void Auktion_Fenster_Zeichnen_Standard(const Transfer_Angebot* const*, const int32_t*, const bool*, int32_t, int32_t,
                                       int32_t, int32_t) {}
// Writes none of its four outputs, so they keep whatever the caller put there.
void Auktion_Fenster_Eingabe_Standard(int32_t*, int32_t*, bool*, bool*) {}
// Two readings always differ by 0, so a loop waiting on this clock alone would not end.
int64_t Auktion_Fenster_Uhr_Standard() { return 0; }
Auktion_Fenster_Haken Auktion_Fenster;

void Kalender_Nichts_Standard() {}
// Kalender_Get_Spieltag still returns its count; only the notification is dropped.
void Kalender_Heutige_Wettbewerbe_Standard(const int32_t*, int) {}
// The routine table starts null with count 0, so the day step's loop never touches it. Table and
// count must be set together.
Kalender_Anbindung Kalender_Haken;
// Kalender_Tag_Weiter ignores this result, so 0 does not stop the day step.
int Kalender_Autosave_Standard(const char*) { return 0; }
int (*Kalender_Autosave_Schreiben)(const char* name) = &Kalender_Autosave_Standard;

// A replacement must test `naechster` before reading it, as null is a valid argument.
int Wettbewerb_Saison_Ende_Meldungen_Standard(int32_t, int, int, const int32_t*, int, int) { return 0; }
int (*Wettbewerb_Saison_Ende_Meldungen)(int32_t wettbewerb, int team, int platz, const int32_t* naechster,
                                        int ankuendigen, int art) = &Wettbewerb_Saison_Ende_Meldungen_Standard;

void Wettbewerb_Aktien_Saisonende_Standard(const int32_t*, int) {}
void (*Wettbewerb_Aktien_Saisonende)(const int32_t* beste, int anzahl) = &Wettbewerb_Aktien_Saisonende_Standard;

int Wettbewerb_Auslosung_Standard(int32_t, int) { return 0; }
int (*Wettbewerb_Auslosung_Haken)(int32_t wettbewerb, int stufe) = &Wettbewerb_Auslosung_Standard;

void Team_Assi_Anzeige_Standard(int) {}
void (*Team_Assi_Anzeige)(int team) = &Team_Assi_Anzeige_Standard;
