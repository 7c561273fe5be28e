// The managers' career points for a deal on a player: a move between clubs,
// a free move at a contract's end, or a contract extended at his own club.
// Each managed club of the deal is rated by how its side of the deal compares
// with what the player is worth, and the rating is booked as transfer and as
// contract points of its manager's career.
#pragma once

#include <cstdint>

// How the fee of a deal is measured against the player.
constexpr int VERTRAGSPUNKTE_KAUF = 1;   // a fee: against his market value
constexpr int VERTRAGSPUNKTE_LEIHE = 2;  // a loan fee: against the top of his price range

// `teamnr` takes the player (or keeps him, for an extension: then `von_team`
// is `teamnr`) from `von_team` for the fee `abloese` and the yearly salary
// `gehalt` (both in thousands) on a contract of `monate` months.
//  - the taking club, when managed, is rated by the fee and by the salary
//    apart, each as what the player is worth against what it pays, and by
//    their mean when both apply; one taken without a fee gains 10 to 35 on
//    top of his salary's rating;
//  - the giving club, when managed and another club, is rated by the fee
//    against the player's worth: selling dear rates high.
// A side without any rating counts as 50. Each managed club books its rating
// plus 30 to 55 as transfer and as contract points (100 is a fair deal
// before that). The youth team never takes a player this way. False when no
// points were booked.
bool Teamspieler_Vertragspunkte_Machen(int teamnr, int von_team, int32_t abloese, int32_t gehalt, int32_t monate,
                                       int spnr, int art);
