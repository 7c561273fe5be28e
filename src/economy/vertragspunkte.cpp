#include "economy/vertragspunkte.h"

#include <algorithm>

#include "economy/highscore.h"
#include "records/spieler.h"
#include "model/spieler_bewertung.h"
#include "records/team.h"
#include "platform/debug.h"
#include "platform/zufall.h"

namespace {

constexpr int32_t kNix = -1;  // a side that nothing of the deal rates
constexpr int32_t kOhneRating = 50;
// A rating is a percentage; a fee of almost nothing for a valuable player
// must not run over what the career's sums can take.
constexpr int64_t kRatingMax = 1000000;

bool gueltig(int team) { return team >= 0 && team < Team_Anzahl(); }
bool gemanagt(int team) { return gueltig(team) && Team_Hat_Manager(team); }

int32_t prozent(int64_t wert, int64_t betrag) {
  if (wert <= 0 || betrag <= 0) return kNix;
  return static_cast<int32_t>(std::min(wert * 100 / betrag, kRatingMax));
}

// What the player is worth against the fee: his market value, or for a loan
// the top of his price range.
int32_t wert_fuer_abloese(int spnr, int32_t monate, int art) {
  int32_t wert = 0;
  if (art == VERTRAGSPUNKTE_KAUF)
    Spieler_Marktwert_Berechnen(-1, spnr, -1, -1, monate, nullptr, &wert, 0);
  else
    Spieler_Marktwert_Spanne(spnr, nullptr, &wert);
  return wert;
}

void buchen(int team, int32_t rating) {
  if (rating == kNix) {
    Debug_Printf("%s", "Teamspieler_Vertragspunkte_Machen: prozent==NIX!\n");
    rating = kOhneRating;
  }
  const int32_t punkte = rating + Zufall(30, 55);
  Highscore_Punkte_Machen(team, HIGHSCORE_TRANSFER, punkte);
  Highscore_Punkte_Machen(team, HIGHSCORE_VERTRAG, punkte);
}

}  // namespace

bool Teamspieler_Vertragspunkte_Machen(int teamnr, int von_team, int32_t abloese, int32_t gehalt, int32_t monate,
                                       int spnr, int art) {
  if (teamnr == Team_Jugendteam()) {
    Debug_Printf("%s", "Teamspieler_Vertragspunkte_Machen: Aufruf mit Jugendteam!\n");
    return false;
  }
  if (spnr < 0 || spnr >= Spieler_Anzahl()) return false;
  const bool verkaeufer = von_team != teamnr && gemanagt(von_team);
  const bool kaeufer = gemanagt(teamnr);
  if (!verkaeufer && !kaeufer) return false;

  const int32_t wert = abloese > 0 || verkaeufer ? wert_fuer_abloese(spnr, monate, art) : 0;
  // The seller's fee against the worth: a player let go for nothing rates 0.
  if (verkaeufer) buchen(von_team, abloese > 0 ? prozent(abloese, wert) : (wert > 0 ? 0 : kNix));
  if (kaeufer) {
    int32_t normal = 0;
    Spieler_Marktwert_Berechnen(-1, spnr, -1, -1, monate, &normal, nullptr, 0);
    const int32_t r_gehalt = prozent(normal, gehalt);
    int32_t rating = kNix;
    if (abloese > 0) {
      const int32_t r_abloese = prozent(wert, abloese);
      if (r_abloese == kNix || r_gehalt == kNix)
        rating = std::max(r_abloese, r_gehalt);
      else
        rating = static_cast<int32_t>((static_cast<int64_t>(r_abloese) + r_gehalt) / 2);
    } else {
      rating = r_gehalt;
      // A player had for nothing but his salary is a gain of its own.
      if (rating != kNix && von_team != teamnr) rating += Zufall(10, 35);
    }
    buchen(teamnr, rating);
  }
  return true;
}
