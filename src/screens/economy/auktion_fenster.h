// The window of a shown auction: the backdrop with the seven clubs' arms and
// bars, the auctioned player's panel, the clock and a row per bidder. It
// reads the player's clicks and keys for the auction's loop.
#pragma once

#include <cstdint>

// Resources of the window in the screen resource file.
constexpr int AUKTION_HINTERGRUND = 6280;  // 640 x 480
constexpr int AUKTION_ARME = 6281;         // + slot 0..6: the arms above a bar, 64 x 44
constexpr int AUKTION_BALKEN = 6288;       // a bar, 36 x 102
constexpr int AUKTION_BALKEN_MARKIERT = 6289;
constexpr int AUKTION_PORTRAIT_RAHMEN = 424;  // the player's portrait frame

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

// Sets the auction's window hooks (called at start-up).
void Auktion_Fenster_Anmelden();
