// Giving players new values in bulk and making new players out of old records:
// dealing the players to the clubs, placing the configured squads into their
// clubs, random strengths and hidden attributes, talents, and the renewal of a
// record as a young player. The player table never shrinks: a retired player's
// number is reused for a new one.
#pragma once

#include <cstdint>

// Random main attributes. Band mode (ziel -1): three group values around one
// base inside [lo, lo + 80 % of the band), each shifted towards the player's
// line. Target mode: every group near `ziel`.
void Spieler_Zufallsstaerke_Fuer_Team(int spnr, int32_t ziel, int32_t lo, int32_t hi, int teamnr);
// A random value for special attribute `attr_nr` (9..23), mostly below half
// of what his line weighs it, now and then anything up to 99.
void Spieler_Setze_Unsichtbare_Attribute_Zufaellig_Spieler(int spnr, int attr_nr);
// Attributes 9..23 of one player, or with -1 of every player of every club and
// of the transfer market.
void Spieler_Setze_Unsichtbare_Attribute_Zufaellig(int spnr);
// Every player of the clubs a random age (18..34), respectively a random
// favourite place inside his line.
void Spieler_Alle_Alter_Zufaellig();
void Spieler_Alle_Positionen_Zufaellig();
// Moves the attributes of one group (SP_KO, SP_IN, SP_TE) or a keeper's
// strength (SP_TORWART_STAERKE) until the group's average lies within `band`
// of `staerke`.
void Spieler_K_I_T_Variieren(int spnr, int code, int32_t staerke, int32_t band);
// New potentials for attributes 0..13 (a keeper's for his strength only).
void Spieler_Talente_Setzen(int spnr);

// Deals every player anew: each club keeps the number of players per line its
// configuration lists, the rest go to the transfer market.
void Spieler_Zulosen();
// Places the players the team configuration lists into their teams with
// contracts and salaries; every other player goes to the transfer market. A
// player the player file does not define ends the program.
void Spieler_Anpassen();

// Fits every club's players to its league: random strengths in the club's
// band, hidden attributes, the normal salary for their contracts and new
// talents; computer clubs' lines are pulled towards their configured strengths.
void Spieler_Vereine_Anpassen();
// The same for one club with its band [lo, hi].
void Spieler_Verein_Anpassen(int teamnr, int32_t lo, int32_t hi);
// Keeps the strengths of every player of the club inside its band.
void Team_Spieler_Staerken_Anpassen(int teamnr);

// Turns the record into a young player, made to a computer club's wish when
// one is searching in his league system.
void Spieler_Setze_Alten_Sack_Neu(int spnr);
// A young body in the old record: age 16..21, new talents and hidden
// attributes, fresh form and exhaustion, experience to match the age.
void Spieler_Verjuengen(int spnr);
// The strength a player renewed at `alter` starts at against the level
// `bezug` he is to play at.
int32_t Spieler_Neuling_Ziel(int32_t bezug, int32_t alter);
// Puts a renewed player below the mean of the league of `verein` (the club
// whose wish `wunsch` he was made for, -1 none; then `bezug` is the level).
void Spieler_Neuling_Einstufen(int spnr, int verein, int wunsch, int32_t bezug);

// What the world's player stock took in since the program started: young
// bodies in old records, and youth players who joined a club at 18.
struct Spieler_Zaehler {
  int64_t neu = 0;
  int64_t jugend = 0;
};
Spieler_Zaehler& Spieler_Zaehler_Schreiben();
inline Spieler_Zaehler Spieler_Zaehler_Lesen() { return Spieler_Zaehler_Schreiben(); }
// Age, strength and place of the player from search profile `profil` of
// `teamnr`; the profile names him from then on.
void Spieler_Erschaffe_Passenden_Gesuchten_Spieler(int teamnr, int spnr, int profil);
