// The window of a shown auction: the backdrop with the seven clubs' arms and
// bars, the auctioned player's panel, the clock and a row per bidder. It
// reads the player's clicks and keys for the auction's loop.
#pragma once

#include <cstdint>

struct Transfer_Angebot;

// Resources of the window in the screen resource file.
constexpr int AUKTION_HINTERGRUND = 6280;  // 640 x 480
constexpr int AUKTION_ARME = 6281;         // + slot 0..6: the arms above a bar, 64 x 44
constexpr int AUKTION_BALKEN = 6288;       // a bar, 36 x 102
constexpr int AUKTION_BALKEN_MARKIERT = 6289;
constexpr int AUKTION_PORTRAIT_RAHMEN = 424;  // the player's portrait frame
// The frame's size and where its four attribute symbols stand in it: the
// n-th (0..3) DX further right for n = 1 and 3, DY further down for n = 2 and 3.
constexpr int AUKTION_PORTRAIT_BREITE = 96, AUKTION_PORTRAIT_HOEHE = 58;
constexpr int AUKTION_SYMBOLE_X = 46, AUKTION_SYMBOLE_Y = 3, AUKTION_SYMBOLE_DX = 28, AUKTION_SYMBOLE_DY = 35;

// Where slot 0..6 stands: the centre of its arms and bar.
constexpr int32_t AUKTION_SPALTE_X0 = 92;
constexpr int32_t AUKTION_SPALTE_ABSTAND = 76;
constexpr int32_t AUKTION_ARME_Y = 20;
constexpr int32_t AUKTION_ARME_BREITE = 64;
constexpr int32_t AUKTION_ARME_HOEHE = 44;
constexpr int32_t AUKTION_BALKEN_UNTEN = 176;  // the bars' foot
constexpr int32_t AUKTION_BALKEN_HOEHE = 102;
constexpr int32_t AUKTION_BALKEN_BREITE = 36;
constexpr int32_t AUKTION_ZEILEN_Y = 318;  // the first bidder row
constexpr int32_t AUKTION_ZEILEN_ABSTAND = 21;

// The window's parts as the auction's hooks call them (Auktion_Fenster,
// records/haken.h; start-up sets them): opening it over the current page (false
// when its pictures are missing), closing it and putting the page back, the
// player's panel, the bars and bidder rows, the player's input and the clock.
bool Auktion_Fenster_Oeffnen(int32_t spnr, bool ueber_balken);
void Auktion_Fenster_Schliessen();
void Auktion_Fenster_Spieler(int32_t spnr);
void Auktion_Fenster_Zeichnen(const Transfer_Angebot* const* angebote, const int32_t* werte, const bool* markiert,
                              int32_t letzter, int32_t rest_ms, int32_t unten, int32_t oben);
void Auktion_Fenster_Eingabe(int32_t* arme, int32_t* balken, bool* taste, bool* ende);
int64_t Auktion_Fenster_Uhr();
