// The daily training effect: what the clubs' training plans, the players' form
// and their exhaustion do to their attributes, and the form's own drift.
#pragma once

#include <cstdint>
#include <vector>

// One day of training for every club (day of the year 0..364). Clubs that
// play in no competition only get fresh exhaustion values. The clubs train
// one by one, each as a task of its own (Vereine_Einzeln): a club's training
// reads and writes only its own records and its players'.
void Spieler_Training_Auswirken(int32_t jahrestag);

// What the day decides for all clubs before they train, in the clubs' order:
// the plans' common drift, and the pull of each league's strength band (its
// thresholds are the league's, drawn by its first club).
constexpr int SPIELER_GEWICHTETE_ATTRIBUTE = 24;  // attributes 0..23 have a weight per line
struct Spieler_Trainingstag {
  int32_t jahrestag = 0;
  int stufe = 0;
  int32_t vorzeichen = 0;
  double linie[4][SPIELER_GEWICHTETE_ATTRIBUTE] = {};  // the lines' weights as a step uses them
  std::vector<int32_t> teams;                          // the clubs that train or rest, in order
  std::vector<int32_t> wettbewerb;                     // by club: -1 rests
  std::vector<double> band_zug;                        // by club
};
void Spieler_Training_Tag_Vorbereiten(int32_t jahrestag, Spieler_Trainingstag* tag);
// One club's day of training (or rest) as the day has decided it.
void Spieler_Training_Verein(const Spieler_Trainingstag& tag, int team);

// The occupied individual-training places of the field kinds (`feld`) or of
// the goalkeeper kinds; 0 for a club without a table. The training screen
// shows it, the day's training lets more than four tire the players.
int Spieler_Training_Einzel_Anzahl(int team, bool feld);

// The name of attribute number 0..28 in messages ("" outside).
const char* Spieler_Attribut_Name(int attr_nr);
// Tells the manager of `teamnr` that his player has gained a special attribute.
void Spieler_Neues_Attribut_Melden(int teamnr, int spnr, int attr_nr);
