// The calls the game's logic (the records and rules in model, season,
// economy, squad and league) makes into the course, the screens or start-up
// above it, as hooks that start-up points at the upper modules
// (setup/verdrahtung.cpp). Each starts out at its default here, which answers
// as the game does without the upper module, so that its callers need no
// check. This header stands with the records: records and rules include it.
#pragma once

#include <cstdint>

struct Kalender_Routine;
struct Richter_Anfrage;
struct Transfer_Angebot;

// ---- clubs and their squads ---------------------------------------------------
// A manager's club has a new competition: his player comparison's trophy
// buttons are handed the competitions again. Default: nothing to hand.
void Team_Pokale_Standard(int teamnr);
extern void (*Team_Pokale_Haken)(int teamnr);

// Today's opponent of a club as the match day knows it, with the side it
// plays on (0 home, 1 away) and the match's importance. Default: no club has
// a match today (-1, importance 0).
int Team_Gegner_Standard(int teamnr, int* seite, int* bedeutung);
extern int (*Team_Gegner_Haken)(int teamnr, int* seite, int* bedeutung);
// Today's opponent as the logic asks it: through the hook.
int Team_Heutiger_Gegner(int teamnr, int* seite, int* bedeutung);

// What the routines above the records do when a squad changes: a player who
// leaves in a full update leaves the club's search profiles; after a full join
// or leave the transfer priorities are counted again and the club's line-up is
// filled. Defaults do nothing: the squad just changes.
void Teamspieler_Suchprofil_Loeschen_Standard(int teamnr, int spnr);
void Teamspieler_Transfer_Prioritaeten_Standard();
void Teamspieler_Aufstellung_Melden_Standard(int teamnr, int wert);
struct Teamspieler_Anbindung {
  void (*suchprofil_loeschen)(int teamnr, int spnr) = &Teamspieler_Suchprofil_Loeschen_Standard;
  void (*transfer_prioritaeten)() = &Teamspieler_Transfer_Prioritaeten_Standard;
  void (*aufstellung_melden)(int teamnr, int wert) = &Teamspieler_Aufstellung_Melden_Standard;
};
extern Teamspieler_Anbindung Teamspieler_Haken;

// A day's routine whose work for one club reads and writes only that club's
// records and its players' hands each club to verein(team, daten), once for
// each of the `anzahl` clubs of `teams`. The course runs them side by side,
// each club drawing from a random stream of its own, and a manager's club on
// the calling thread. Default: in the list's order on the calling thread,
// from the game's one stream.
using Verein_Aufgabe = void (*)(int team, void* daten);
void Vereine_Einzeln_Standard(const int32_t* teams, int anzahl, Verein_Aufgabe verein, void* daten);
extern void (*Vereine_Einzeln)(const int32_t* teams, int anzahl, Verein_Aufgabe verein, void* daten);

// ---- managers -----------------------------------------------------------------
// The manager's record now stands at club `team`, whose own advertising
// contracts it must take up. Default: nothing to take up.
void Manager_Neuer_Verein_Standard(int team);
extern void (*Manager_Neuer_Verein)(int team);

// The competitions that club `team` stands in take up the manager who has
// just come: his matches are played on the pitch there (a quick game leaves
// it to the leagues without managers to draw theirs), and his player
// comparison's trophy buttons name them. Default: nothing to update.
void Manager_Wettbewerbe_Aktualisieren_Standard(int team);
extern void (*Manager_Wettbewerbe_Aktualisieren)(int team);

// The career module's records follow their manager. Defaults: no records
// (false).
bool Manager_Karriere_Loeschen_Standard(int teamnr);
bool Manager_Karriere_Wechseln_Standard(int alt, int neu);
struct Manager_Karriere_Haken {
  bool (*loeschen)(int teamnr) = &Manager_Karriere_Loeschen_Standard;
  bool (*wechseln)(int alt, int neu) = &Manager_Karriere_Wechseln_Standard;
};
extern Manager_Karriere_Haken Manager_Karriere;

// ---- money, stadiums, transfers -----------------------------------------------
// The spectators' rules above the stadium records: the standard season-ticket
// price a new stadium starts with. Default: 0.
float Stadion_Dauerkarten_Preis_Standard_Standard(int32_t team, bool liga_ignorieren);
struct Stadion_Anbindung {
  float (*dauerkarten_preis_standard)(int32_t team,
                                      bool liga_ignorieren) = &Stadion_Dauerkarten_Preis_Standard_Standard;
};
extern Stadion_Anbindung Stadion_Haken;

// The motivation (0..100) that the premiums a club promised its players give
// them in a match of that kind (a cup, a league, an international match); the
// motivation screen's rules rate them. Default: no premiums, 0.
int32_t Team_Praemien_Motivation_Standard(int teamnr, bool pokal, bool national, bool international);
extern int32_t (*Team_Praemien_Motivation)(int teamnr, bool pokal, bool national, bool international);

void Richter_Antwort_Standard(int team, const Richter_Anfrage& anfrage, bool gewaehrt);
void Richter_Freigeben_Standard(int team, const Richter_Anfrage& anfrage);
bool Richter_Pruefen_Standard(int partner, int team, int32_t tag);
// The calendar of appointments that the camp and friendly answers go back to.
// Default: no calendar (an answer is only logged, nothing freed, every day
// still free).
struct Richter_Termin_Haken {
  void (*antwort)(int team, const Richter_Anfrage& anfrage, bool gewaehrt) = &Richter_Antwort_Standard;
  void (*freigeben)(int team, const Richter_Anfrage& anfrage) = &Richter_Freigeben_Standard;
  // Whether the partner can still play the requesting club on that day.
  bool (*pruefen)(int partner, int team, int32_t tag) = &Richter_Pruefen_Standard;
};
extern Richter_Termin_Haken Richter_Termine;

// The window of a shown auction, above the auction's logic. Defaults: the
// window does not open, so the auction runs invisibly and asks nothing else
// of it (as it does when the window's pictures do not load); the rest draw
// nothing, read no input and keep the clock at 0.
bool Auktion_Fenster_Oeffnen_Standard(int32_t spnr, bool ueber_balken);
void Auktion_Fenster_Nichts_Standard();
void Auktion_Fenster_Spieler_Standard(int32_t spnr);
void Auktion_Fenster_Zeichnen_Standard(const Transfer_Angebot* const* angebote, const int32_t* werte,
                                       const bool* markiert, int32_t letzter, int32_t rest_ms, int32_t unten,
                                       int32_t oben);
void Auktion_Fenster_Eingabe_Standard(int32_t* arme, int32_t* balken, bool* taste, bool* ende);
int64_t Auktion_Fenster_Uhr_Standard();
struct Auktion_Fenster_Haken {
  // Opens the window for the player; false when its graphics are missing.
  // `ueber_balken`: the arbiter's progress bar is open; the window puts the
  // page back as it found it when it closes.
  bool (*oeffnen)(int32_t spnr, bool ueber_balken) = &Auktion_Fenster_Oeffnen_Standard;
  void (*schliessen)() = &Auktion_Fenster_Nichts_Standard;
  // Draws the player's panel.
  void (*spieler)(int32_t spnr) = &Auktion_Fenster_Spieler_Standard;
  // Draws the bars and the bidder rows: per slot the bidder's offer (null for
  // an unused slot), the bar's value, its marked flag; the last raiser's
  // slot, the remaining milliseconds and the bar scale.
  void (*zeichnen)(const Transfer_Angebot* const* angebote, const int32_t* werte, const bool* markiert, int32_t letzter,
                   int32_t rest_ms, int32_t unten, int32_t oben) = &Auktion_Fenster_Zeichnen_Standard;
  // The player's input since the last call: the slot (0..6) whose arms were
  // clicked or whose digit was typed, -1 none; the slot whose bar was
  // clicked, -1 none; whether the mouse button is held; whether the program
  // is to quit.
  void (*eingabe)(int32_t* arme, int32_t* balken, bool* taste, bool* ende) = &Auktion_Fenster_Eingabe_Standard;
  // The program's millisecond clock.
  int64_t (*uhr)() = &Auktion_Fenster_Uhr_Standard;
};
extern Auktion_Fenster_Haken Auktion_Fenster;

// ---- the calendar and the competitions ---------------------------------------
void Kalender_Nichts_Standard();
void Kalender_Heutige_Wettbewerbe_Standard(const int32_t* ids, int anzahl);
// What the day step and a new calendar call in the modules above the records.
// Defaults answer as for a game without those modules: no routine runs, the
// qualification places and the season's plan stay as they are, the game loop
// hears nothing.
struct Kalender_Anbindung {
  const Kalender_Routine* routinen = nullptr;  // the routines' table, in its order
  int routinen_anzahl = 0;
  void (*quali_reparieren)() = &Kalender_Nichts_Standard;  // mends the qualification places
  void (*saison_planen)() = &Kalender_Nichts_Standard;     // plans the competitions of the new season
  // The game loop's state of a new game, and today's competitions for it.
  void (*neues_spiel)() = &Kalender_Nichts_Standard;
  void (*heutige_wettbewerbe)(const int32_t* ids, int anzahl) = &Kalender_Heutige_Wettbewerbe_Standard;
};
extern Kalender_Anbindung Kalender_Haken;

// Writes an autosave of the game under the file name into the save folder.
// Default: no autosave is written (0), as when a test drives the calendar alone.
int Kalender_Autosave_Standard(const char* name);
extern int (*Kalender_Autosave_Schreiben)(const char* name);

// The season-end message of the league screens: competition, club, its final
// place (1-based), the id of the competition it moves into (null: none),
// whether that may be announced, and the kind of the move (0 none, 1 up, 2
// another move into the listed competition). Default: no message (0).
int Wettbewerb_Saison_Ende_Meldungen_Standard(int32_t wettbewerb, int team, int platz, const int32_t* naechster,
                                              int ankuendigen, int art);
extern int (*Wettbewerb_Saison_Ende_Meldungen)(int32_t wettbewerb, int team, int platz, const int32_t* naechster,
                                               int ankuendigen, int art);

// The last match day of the league the stock exchange lists is played: the
// exchange's rules delist and list its clubs by the final table (`beste`, its
// clubs in table order). Default: no exchange, nothing changes.
void Wettbewerb_Aktien_Saisonende_Standard(const int32_t* beste, int anzahl);
extern void (*Wettbewerb_Aktien_Saisonende)(const int32_t* beste, int anzahl);

// Hands a knock-out draw to the draw screen. Default: no draw is shown (0).
int Wettbewerb_Auslosung_Standard(int32_t wettbewerb, int stufe);
extern int (*Wettbewerb_Auslosung_Haken)(int32_t wettbewerb, int stufe);

// A club's assistant has just set its training plan or its effort: the
// screens showing them draw them anew. Default: no screen shows them.
void Team_Assi_Anzeige_Standard(int team);
extern void (*Team_Assi_Anzeige)(int team);
