// The transfer assistant's search profiles. From the coarse pitch that the
// line-up assistant fills, a club whose transfers an assistant runs (every
// computer club) learns where its squad is weakest and which lines are short,
// and describes the players it wants in up to four search profiles by
// strength, age and place; a squad that is large enough offers a player of its
// strongest region on the market instead.
#pragma once

#include <cstdint>

#include "squad/assi_aufstellung.h"

constexpr int SUCHPROFILE = 4;
constexpr int SUCHPROFIL_ZUSTAND = 21;  // bytes of the running search per profile

// Counts of one line-up run that the analysis needs: available players, those
// with their favourite place in goal, available players per position class,
// and players whose favourite place lies in each coarse cell.
struct Assi_Kader_Zahlen {
  int spieler;
  int torwarte;
  int je_art[4];
  uint8_t je_zelle[ASSI_GROBFELD_TORWARTE];
};

// Derives the club's search profiles from its coarse pitch (cells, the
// goalkeepers' total and the mean of the non-empty cells) and lets a player go
// when the squad has more than it needs.
void Assi_Suche_Analysiere_Grobes_Spielfeld(int team, const uint16_t grob[ASSI_GROBFELD_WERTE],
                                            const Assi_Kader_Zahlen& zahlen);
// Fills search profile `profil` with `wichtigkeit`: a goalkeeper when
// `grob_zelle` is -1, else a field player for that coarse cell.
void Assi_Suchprofil_Setzen(int team, int profil, int wichtigkeit, int grob_zelle);
// The squad size the club aims at and the least it keeps, by its financial strength.
int Assi_Wert_Skalieren(int team);
int Assi_Kader_Minimum(int team);
// Offers one player on the market: a goalkeeper (`torwart`), or one of the
// field players of the coarse window whose top left cell is
// (fenster_spalte, fenster_zeile). True when one was found.
bool Assi_Spieler_Abgeben(int team, bool torwart, int fenster_spalte, int fenster_zeile,
                          const uint8_t je_zelle[ASSI_GROBFELD_TORWARTE]);
