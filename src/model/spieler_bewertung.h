// What a player is worth: his market value and the salary he thinks normal,
// the range a price for him may take, and how he rates a salary offer. Amounts
// are in thousands of the game currency.
#pragma once

#include <cstdint>

// Team-player flag that takes a fifth off the market value when the caller asks.
constexpr uint32_t TEAMSP_FLAG_WERT_GEMINDERT = 0x20000;

// Market value and normal salary of a player of `teamnr` with a contract of
// `monate` months. staerke -1 takes his overall strength, alter -1 his age;
// either output may be null. With `flag` a team-player flag
// TEAMSP_FLAG_WERT_GEMINDERT lowers the value. A player of the transfer market
// or the youth team has no market value.
void Spieler_Marktwert_Berechnen(int teamnr, int spnr, int32_t staerke, int32_t alter, int32_t monate, int32_t* gehalt,
                                 int32_t* wert, int flag);
// The range of a price for the player at his club: 70 % to 120 % of his value.
void Spieler_Marktwert_Spanne(int spnr, int32_t* tief, int32_t* hoch);
// A random price for the player: 95 % to 105 % of his value, a bargain
// (60 % to 85 %) with `billig`.
int32_t Spieler_Zufalls_Marktwert(int spnr, bool billig);

// How the player of `teamnr` takes an offer of `gehalt` (thousands a year) for
// `monate` months from `bieter`: 100 or more (percent of his demand) accepts,
// -2 is close to his demand, -1 is far from it. His own club is measured
// against what he earns now until his contract is two years old.
int32_t Spieler_Bewerte_Angebot_Gehalt(int bieter, int teamnr, int spnr, int32_t monate, int32_t gehalt);

// What the club's players aged 16 to 30 are worth on the market, weighted by
// the difficulty, in currency units.
int64_t Teamspieler_Staerke_Bewertung(int teamnr);
// The club's overall strength (1..999) as its means make it: a club whose
// money reaches what its young players are worth gains up to 150, one with
// less has its strength cut in proportion.
int32_t Teamspieler_Wert_Bewertung(int teamnr);
