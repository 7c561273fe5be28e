/*
 * Runs a task once per club, each under a random seed made for that club. Clubs without a manager
 * go to the match threads as one batch, then the managers' clubs run in turn on the calling
 * thread. Both entry points share this round and differ only in the word mixed into the seeds: a
 * fresh draw or a constant.
 */
#include "match/klubtag.h"

#include <climits>
#include <vector>

#include "match/spielfeld_parallel.h"
#include "platform/zufall.h"
#include "records/team.h"

namespace {

// Keeps the clubs' streams apart from other streams made from the same words.
constexpr uint32_t kKlubtag = 0x4B4C5542u;
// The day word of a round that draws none.
constexpr uint32_t kOhneWort = 0x4F574F52u;

struct Runde {
  const int32_t* teams;
  Verein_Aufgabe verein;
  void* daten;
  uint32_t tag;
};

void verein_laufen(const Runde& r, int team) {
  Zufall_Set_Seed(Zufall_Aus(r.tag, static_cast<uint32_t>(team), kKlubtag, INT32_MIN, INT32_MAX));
  r.verein(team, r.daten);
}

void aufgabe(int i, void* daten) {
  const Runde& r = *static_cast<const Runde*>(daten);
  verein_laufen(r, r.teams[i]);
}

void runde(const int32_t* teams, int anzahl, Verein_Aufgabe verein, void* daten, uint32_t tag) {
  // Klubtag_Vereine has drawn its word by now, so the seed kept here already counts that draw; the
  // managers' clubs overwrite it below.
  const int32_t haupt = Zufall_Get_Seed();
  std::vector<int32_t> computer, manager;
  computer.reserve(static_cast<std::size_t>(anzahl));
  for (int i = 0; i < anzahl; ++i) (Team_Hat_Manager(teams[i]) ? manager : computer).push_back(teams[i]);
  Runde r{computer.data(), verein, daten, tag};
  Spielfeld_Parallel_Buendel(static_cast<int>(computer.size()), &aufgabe, &r);
  for (const int32_t team : manager) verein_laufen(r, team);
  Zufall_Set_Seed(haupt);
}

}  // namespace

void Klubtag_Vereine(const int32_t* teams, int anzahl, Verein_Aufgabe verein, void* daten) {
  if (anzahl <= 0) return;
  const auto tag = static_cast<uint32_t>(Zufall(INT32_MIN, INT32_MAX));
  runde(teams, anzahl, verein, daten, tag);
}

void Klubtag_Vereine_Ohne_Wort(const int32_t* teams, int anzahl, Verein_Aufgabe verein, void* daten) {
  if (anzahl <= 0) return;
  runde(teams, anzahl, verein, daten, kOhneWort);
}
