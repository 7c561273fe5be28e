// The player auction: when several clubs want the same player, the arbiter
// lets them bid against each other. Each bidder has a bar whose height is
// what his offer is worth to the player and the owner; computer bidders raise
// at random up to their willingness, human bidders by clicking their club's
// arms (or pressing '1'..'7'), and the owner (or the player, or the computer
// for him) marks the provisional winner, who wins when the time runs out.
// With a human manager of this machine involved the auction is shown in its
// window on the program's clock; otherwise it runs invisibly on simulated
// time, 201 ms a pass.
#pragma once

#include <cstdint>
#include "records/haken.h"

struct Disk_Datei;
struct Transfer_Angebot;

constexpr int AUKTION_SLOTS = 7;
constexpr int32_t AUKTION_DAUER_MS = 20000;
constexpr int32_t AUKTION_TAKT_MS = 201;  // simulated time of one invisible pass

void Auktion_Init();
void Auktion_Exit();

// Runs the auction for the player among `anzahl` (1..7) bidders, whose offers
// are raised in place. `balken`: the arbiter's progress bar is open; a shown
// auction's window is drawn over it and, when it closes, leaves the page (and
// the bar) as it was. The index of the winning bidder, or -1.
int32_t Auktion_Durchfuehren(int32_t spnr, Transfer_Angebot* bieter, int32_t anzahl, bool balken);

// What a bid is worth to the player and the owner, 0..200: the bar's height
// and the deciding figure of the auction. It weighs the player's rating of
// the salary for the months (a club-less player's own demand always counts),
// the fee against his price, and the bidding club's image; 0 when he will
// not take the salary at all. Reckoned on the generator set to `seed` (the
// auction's start), which is left as it was.
int32_t Auktion_Bewertung(const Transfer_Angebot& angebot, int32_t seed);
// A computer bidder's willingness for his means (0..400): 80..200, drawn.
int32_t Auktion_Bereitschaft(int32_t mittel);
// One raise of an offer: the fee parts by 2 %, the salary by 1 % (each plus
// one thousand), each only while below 19,999 thousand.
void Auktion_Erhoehen(Transfer_Angebot& angebot);

// The first-auction hints travel in the save game.
bool Auktion_Speichern(Disk_Datei* datei);
bool Auktion_Laden(Disk_Datei* datei);
bool Auktion_Gebote_Vorhanden();
// Draws the auctioned player's panel in the shown auction's window.
bool Auktion_Spieler_Zeichnen();

// How the last auction went, for the season figures and the tests.
struct Auktion_Verlauf {
  int32_t durchgaenge = 0;       // passes of its loop
  int32_t handelnd = 0;          // passes that acted
  int32_t erhoehungen = 0;       // raises, by anyone
  int32_t wahlen = 0;            // bars marked or unmarked
  bool besitzer_klickt = false;  // the owner marked the winner himself
  int32_t ms = 0;                // auction time at its end
  bool gezeigt = false;
  int32_t sieger = -1;
};
const Auktion_Verlauf& Auktion_Letzter_Verlauf();
// Whether a shown auction runs now: its window is up.
bool Auktion_Wird_Gezeigt();
