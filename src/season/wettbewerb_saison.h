// The competitions through the seasons: the yearly planning of every
// competition into the season's match-day calendar, the start of a competition
// with its teams (entrants, qualified clubs, clubs drawn from number ranges and
// from qualifying countries), the daily start of competitions whose
// qualification week has come, the entry of a qualified club, the friendlies
// and the association's vote on rule changes between seasons.
//
// Every stage of a competition has a calendar slot of its own, the index of the
// stage's first group, kept in `Termin` of all its groups. Leagues share their
// dates (no club plays in two of them); every other kind of competition keeps
// its dates to itself, so no club plays twice on one day.
#pragma once

#include <cstdint>

struct Wettbewerb_Daten;

// Planning gives up on a competition after this many fresh starts.
constexpr int WETTBEWERB_PLANUNG_NEUSTARTS = 50;

// Held in season s (counted from 0): from its start year on, every x seasons;
// a stopped competition (every -1 seasons) never again.
bool Wettbewerb_Findet_Statt(const Wettbewerb_Daten* w, int32_t saison);

// The daily step: competitions whose qualification week has come start.
void Wettbewerbe_Jeden_Tag();
// At a new game and a season's start: every club of a competition that has no
// league number yet takes the competition's first stage, and every club's
// players belong to its league system.
void Wettbewerb_Teams_Saisonstart();
// Starts one competition: in the daily step (`taeglich`) only in its
// qualification week, else only when it has none. True when it started or when
// there was nothing to do; false when it had started already or has too few
// clubs (it is then stopped).
bool Wettbewerb_Starten(Wettbewerb_Daten* w, bool taeglich);
// A qualified club joins the entrants of group `gruppe` (its place in the chain
// of groups) of the competition, or of a random group with room (-1).
void Team_Qualifiziert(Wettbewerb_Daten* ziel, int gruppe, int team);
// The competition whose places a qualification run hands out (its index):
// entrants sent on from there remember it as their origin.
void Wettbewerb_Quelle_Setzen(int index);
// Free entrant places over all groups of the competition's stage.
int Wettbewerb_Freie_Plaetze(const Wettbewerb_Daten* w);
// Whether the club already stands in the competition (or one of its kind),
// where a club among the entrants of a less important competition is taken
// from there and counts as free.
bool Wettbewerb_Team_Gemeldet_Pruefen(int index, int team, bool gleiche_art, int liste);

// The yearly step (through the calendar): every competition into the new season.
void Wettbewerbe_Saison_Planen();
// A competition held several times a year is planned anew with all of its kind.
void Wettbewerb_Spielplan_Eintragen(Wettbewerb_Daten* w);

// A friendly on a day (day number): it joins the friendlies' match day of that
// day or opens one. False when there are no friendlies or the day is outside
// the season.
bool Wettbewerb_Freundschaftsspiel_Eintragen(int32_t tag, int heim, int gast);

// Rule settings 1..5 of a competition and all its stages: mode 8 sets, 4 clears, 2 toggles.
void Wettbewerb_Set_Regel(int32_t id, int regel, int modus);
void Wettbewerbe_Set_Regel(int regel, int modus);
void Wettbewerbe_Set_Regel_Team(int team, int regel, int modus);

// The association's vote: a manager's answer, the season's proposal (returns
// its number, 0 for none) and the count at the next planning (returns the
// accepted proposal, 0 when there is none or it failed).
void Wettbewerb_Regel_Stimme(bool ja);
int Wettbewerb_Regel_Vorschlagen();
int Wettbewerb_Regel_Auswerten();
// The season in which a proposal is put to the vote, -1 for an unknown one;
// and its text.
int32_t Wettbewerb_Regel_Saison(int vorschlag);
const char* Wettbewerb_Regel_Text(int vorschlag);
// What an accepted proposal changes in a record (leagues only).
void Wettbewerb_Regel_Anwenden(Wettbewerb_Daten* w, int vorschlag);
