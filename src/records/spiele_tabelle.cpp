/*
 * Computes league tables from a match list, ranks clubs for the eternal table and forecasts
 * unplayed matches. For a match table the caller supplies the clubs in the rows;
 * Spiele_Tabelle_Berechnen books every counting match in view 0 (all), 1 (home) and 2 (away),
 * packs each row into one 64-bit key and sorts row numbers by it, so the rows themselves never
 * move. The table as it stood before the last round is kept beside it. Each thread remembers its
 * two latest results by request, and since a request says nothing about the matches' content,
 * Spiele_Tabellen_Cache_Leeren has to follow any change to them.
 */
#include "records/spiele_tabelle.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>

#include "records/spieler.h"
#include "records/team.h"
#include "records/team_staerke.h"
#include "records/teamspieler.h"
#include "platform/debug.h"
#include "platform/zufall.h"
#include "records/spiele.h"
#include "records/wettbewerb.h"

namespace {

// The cache key. The comparison covers every field, so a new parameter that influences the table
// must be added here too. The owner is left out because it is replaced on a hit; `liste` -1 marks
// an empty slot.
struct Anfrage {
  int32_t liste = -1;
  int von_runde = -1;
  int bis_runde = -1;
  int flags = 0;
  int team = -1;
  bool drei_punkte = false;
  int von_minute = -1;
  int bis_minute = -1;
  bool tipp = false;
  bool ewig = false;
  int live_minute = -1;
  bool operator==(const Anfrage&) const = default;
};

struct Cache_Platz {
  Anfrage anfrage;
  std::unique_ptr<Spiele_Tabelle> tabelle = std::make_unique<Spiele_Tabelle>();
};

// The cache and the previous table are each thread's own. Emptying the cache
// counts on, and a thread finding its cache older than the count empties its
// own before it looks.
thread_local Cache_Platz cache[2];
// The slot to overwrite next, 0 or 1. Only storing moves it, so the entry written earlier is
// replaced, however often it was read.
thread_local int naechster_platz = 0;
thread_local uint32_t cache_von = 0;
std::atomic<uint32_t> cache_stand{0};
thread_local std::unique_ptr<Spiele_Tabelle> vorher = std::make_unique<Spiele_Tabelle>();

// Resetting the requests is enough: a slot whose list is -1 is never matched, and its table memory
// is reused.
void eigenen_cache_leeren() {
  for (auto& platz : cache) platz.anfrage = Anfrage{};
  naechster_platz = 0;
  cache_von = cache_stand.load(std::memory_order_relaxed);
}

// Brings open ranges to one form, so that equal questions hit the same entry: a first round of 0
// or -1 becomes -1, and a last round of 576 or more, beyond what the 8-bit `runde` can hold,
// becomes -1 as well. The initialiser follows the field order of Anfrage.
Anfrage anfrage_von(int32_t liste, int von_runde, int bis_runde, bool drei_punkte, int flags, int team, int von_minute,
                    int bis_minute, bool tipp, bool ewig, int live_minute) {
  return Anfrage{liste,
                 von_runde < 1 ? -1 : von_runde,
                 bis_runde >= 576 ? -1 : bis_runde,
                 flags,
                 team,
                 drei_punkte,
                 von_minute,
                 bis_minute,
                 tipp,
                 ewig,
                 live_minute};
}

// The calling thread's table of the request, null when it keeps none.
const Spiele_Tabelle* gemerkt_fuer(const Anfrage& anfrage) {
  if (cache_von != cache_stand.load(std::memory_order_relaxed)) eigenen_cache_leeren();
  for (const auto& platz : cache)
    if (platz.anfrage.liste != -1 && platz.anfrage == anfrage) return platz.tabelle.get();
  return nullptr;
}

int zeile_von_team(const Spiele_Tabelle& t, int team) {
  for (int z = 0; z < t.zeilen; ++z)
    if (t.team[z] == team) return z;
  return -1;
}

// Leaves the row count and the clubs in place, since for a match table they are the caller's
// input.
void spalten_leeren(Spiele_Tabelle& t) {
  std::memset(t.spiele, 0, sizeof t.spiele);
  std::memset(t.punkte, 0, sizeof t.punkte);
  std::memset(t.tore, 0, sizeof t.tore);
  std::memset(t.gegentore, 0, sizeof t.gegentore);
  // A plain zero fill would not do here, because 0 stands for a win.
  std::fill(&t.ergebnis[0][0], &t.ergebnis[0][0] + TABELLE_MAX_RUNDEN * TABELLE_SORTIER_ZEILEN, TABELLE_KEIN_ERGEBNIS);
  std::memset(t.heim, 0, sizeof t.heim);
  std::memset(t.schluessel, 0, sizeof t.schluessel);
  for (int z = 0; z < TABELLE_MAX_ZEILEN; ++z) {
    t.ordnung[z] = z;
    t.rang[z] = -1;
  }
}

// Books one side of a match on a row in one view. A match called off because
// neither side could play is lost by both: no points for either.
void buchen(Spiele_Tabelle& t, int zeile, int sicht, int tore, int gegentore, int sieg_punkte, bool abgesagt) {
  t.spiele[sicht][zeile] += 1;
  t.tore[sicht][zeile] += tore;
  t.gegentore[sicht][zeile] += gegentore;
  // Has to come before the draw test: a called-off match stored with a level score would otherwise
  // give both clubs a point. The match itself and its goals are counted already.
  if (abgesagt) return;
  if (tore > gegentore) t.punkte[sicht][zeile] += sieg_punkte;
  if (tore == gegentore) t.punkte[sicht][zeile] += 1;
}

void runde_eintragen(Spiele_Tabelle& t, int runde, int zeile, int tore, int gegentore, bool heim, bool abgesagt) {
  // The per-round arrays have fewer columns than a table may have rows, so rows beyond them keep
  // only their totals.
  if (runde < 0 || runde >= TABELLE_MAX_RUNDEN || zeile >= TABELLE_SORTIER_ZEILEN) return;
  t.ergebnis[runde][zeile] = static_cast<uint16_t>(abgesagt ? 2 : tore > gegentore ? 0 : tore == gegentore ? 1 : 2);
  t.heim[runde][zeile] = heim ? 1 : 0;
}

// Orders the first 24 rows by key, best first; equal keys by team number, so
// that places never depend on chance.
void ordnen(Spiele_Tabelle& t) {
  const int n = std::clamp(t.zeilen, 0, TABELLE_SORTIER_ZEILEN);
  for (int z = 0; z < TABELLE_MAX_ZEILEN; ++z) {
    t.ordnung[z] = z;
    t.rang[z] = -1;
  }
  // Sorts row numbers, not rows: ordnung[0] is afterwards the row of the first-placed club. Keys
  // must be set before.
  std::stable_sort(t.ordnung, t.ordnung + n, [&](int32_t a, int32_t b) {
    if (t.schluessel[a] != t.schluessel[b]) return t.schluessel[a] > t.schluessel[b];
    return t.team[a] < t.team[b];
  });
}

void schluessel_setzen(Spiele_Tabelle& t, int flags, bool drei_punkte) {
  for (int z = 0; z < std::clamp(t.zeilen, 0, TABELLE_MAX_ZEILEN); ++z)
    t.schluessel[z] = Spiele_Tabelle_Schluessel(t, z, flags, drei_punkte);
}

int tipp_zufall(int lo, int hi) { return Zufall(lo, std::max(lo, hi)); }

int begrenzen(int wert, int lo, int hi) { return std::clamp(wert, lo, hi); }

// The eternal table: the best 24 clubs of the competition's root by points,
// then fewer points lost (two-point rule), then goals.
void ewige_tabelle(Spiele_Tabelle& t, int32_t wettbewerb, int flags, bool drei_punkte) {
  // The eternal table numbers its views 0 home, 1 away, 2 all, unlike the views of Spiele_Tabelle;
  // `sichten` below translates when the columns are filled.
  const int sicht = (flags & TABELLE_HEIM) ? ((flags & TABELLE_AUSWAERTS) ? 2 : 0) : 1;
  struct Zeile {
    int team;
    int punkte, spiele, tore, gegentore;
  };
  Zeile beste[TABELLE_SORTIER_ZEILEN];
  int n = 0;
  auto besser = [&](const Zeile& a, const Zeile& b) {
    if ((flags & TABELLE_PUNKTE) && a.punkte != b.punkte) return a.punkte > b.punkte;
    if ((flags & TABELLE_PUNKTE) && !drei_punkte) {
      // Points lost under the two-point rule: 10 matches with 13 points make 7.
      const int va = 2 * a.spiele - a.punkte;
      const int vb = 2 * b.spiele - b.punkte;
      if (va != vb) return va < vb;
    }
    const int ga = 100000 + ((flags & TABELLE_TORE) ? a.tore : 0) - ((flags & TABELLE_GEGENTORE) ? a.gegentore : 0);
    const int gb = 100000 + ((flags & TABELLE_TORE) ? b.tore : 0) - ((flags & TABELLE_GEGENTORE) ? b.gegentore : 0);
    return ga > gb;
  };
  const int teams = std::max(Team_Anzahl(), 0);
  for (int team = 0; team < teams; ++team) {
    if (Team_Ist_Pseudo(team)) continue;
    int p = 0, tore = 0, gegen = 0, s = 0, u = 0, nl = 0;
    if (!Spiele_Ewige_Tabelle_Get(wettbewerb, team, &p, &tore, &gegen, &s, &u, &nl, sicht)) continue;
    const Zeile neu{team, p, s + u + nl, tore, gegen};
    int pos = n;
    for (int i = 0; i < n; ++i) {
      // Only a strictly better club moves ahead, so among equals the lower team number stays in
      // front. A club that beats nobody goes to the end, or is dropped once the list is full.
      if (besser(neu, beste[i])) {
        pos = i;
        break;
      }
    }
    if (pos >= TABELLE_SORTIER_ZEILEN) continue;
    // Makes room at `pos` from the back. In a full list the last entry is overwritten; with 5
    // entries, index 5 is the first to be filled.
    const int ende = std::min(n, TABELLE_SORTIER_ZEILEN - 1);
    for (int i = ende; i > pos; --i) beste[i] = beste[i - 1];
    beste[pos] = neu;
    if (n < TABELLE_SORTIER_ZEILEN) ++n;
  }
  spalten_leeren(t);
  t.zeilen = n;
  for (int z = 0; z < n; ++z) {
    t.team[z] = beste[z].team;
    const int sichten[3] = {2, 0, 1};  // all, home, away
    for (int v = 0; v < 3; ++v) {
      int p = 0, tore = 0, gegen = 0, s = 0, u = 0, nl = 0;
      Spiele_Ewige_Tabelle_Get(wettbewerb, beste[z].team, &p, &tore, &gegen, &s, &u, &nl, sichten[v]);
      t.spiele[v][z] = s + u + nl;
      t.punkte[v][z] = p;
      t.tore[v][z] = tore;
      t.gegentore[v][z] = gegen;
    }
    // The rows are written best first, so place and row agree and no sorting follows.
    t.ordnung[z] = z;
  }
  schluessel_setzen(t, flags, drei_punkte);
}

}  // namespace

// The fields are added, not or-ed, so a negative goal difference simply lowers the sum. In one
// view under the three-point rule with all criteria on, 10 points and 20:15 goals give 10 x 2^43 +
// 5 x 65536 + 20; at 15:20 the goal part becomes -5 x 65536 + 15.
int64_t Spiele_Tabelle_Schluessel(const Spiele_Tabelle& t, int zeile, int flags, bool drei_punkte) {
  // Fields from the bottom: goals scored (16 bits), goal difference (signed,
  // 16 bits above it; one view's goal part stays within +-2^31), lost points
  // (from 2^34, above the goal parts of two views) and points (from 2^43,
  // above the lost points of two views). A heavy goal difference therefore
  // lowers a row only against rows of equal points.
  constexpr int kDifferenzBits = 16;
  constexpr int kVerlorenBits = 34;
  constexpr int kPunkteBits = 43;
  int64_t schluessel = 0;
  int sichten[2];
  int n = 0;
  // With both side flags the home and away fields are added together; with neither, the overall
  // view counts.
  if (flags & TABELLE_HEIM) sichten[n++] = 1;
  if (flags & TABELLE_AUSWAERTS) sichten[n++] = 2;
  if (n == 0) sichten[n++] = 0;
  for (int i = 0; i < n; ++i) {
    const int v = sichten[i];
    if (flags & TABELLE_PUNKTE) {
      // The cap holds one view's points at 2^61, so two views reach at most 2^62 and still fit the
      // signed 64 bits.
      schluessel += int64_t{std::clamp(t.punkte[v][zeile], 0, 1 << 18)} << kPunkteBits;
      // Two-point rule: at equal points the team that lost fewer points ranks
      // higher, so the lost points count downward from 255.
      if (!drei_punkte) {
        const int verloren = std::clamp(2 * t.spiele[v][zeile] - t.punkte[v][zeile], 0, 255);
        schluessel += int64_t{255 - verloren} << kVerlorenBits;
      }
    }
    const int tore = (flags & TABELLE_TORE) ? std::clamp(t.tore[v][zeile], 0, 0xFFFF) : 0;
    // A criterion switched off counts as 0, so with goals against alone the difference is just
    // their negative.
    const int gegen = (flags & TABELLE_GEGENTORE) ? std::clamp(t.gegentore[v][zeile], 0, 0xFFFF) : 0;
    const int differenz = std::clamp(tore - gegen, -0x7FFF, 0x7FFF);
    schluessel += int64_t{differenz} * (int64_t{1} << kDifferenzBits) + tore;
  }
  return schluessel;
}

// Ranks a finished table by other criteria without counting the matches again; it leaves the
// counted columns untouched.
void Spiele_Tabelle_Sortieren(Spiele_Tabelle* tabelle, int flags, bool drei_punkte) {
  if (!tabelle) return;
  const int n = std::clamp(tabelle->zeilen, 0, TABELLE_SORTIER_ZEILEN);
  for (int z = 0; z < n; ++z) tabelle->schluessel[z] = Spiele_Tabelle_Schluessel(*tabelle, z, flags, drei_punkte);
  ordnen(*tabelle);
}

// Only looks up and never computes; null tells the caller to compute. The pointer leads into this
// thread's cache, so its content changes once a later computation reuses the slot.
const Spiele_Tabelle* Spiele_Tabelle_Gemerkt(int32_t liste, int von_runde, int bis_runde, bool drei_punkte, int flags,
                                             int team, int von_minute, int bis_minute, bool tipp, bool ewig,
                                             int live_minute) {
  if (liste == -1 || !Spiele_Initialisiert()) return nullptr;
  int anzahl = 0;
  if (!Spiele_Liste_Spiele(liste, &anzahl)) return nullptr;
  return gemerkt_fuer(anfrage_von(liste, von_runde, bis_runde, drei_punkte, flags, team, von_minute, bis_minute, tipp,
                                  ewig, live_minute));
}

void Spiele_Tabellen_Cache_Leeren() {
  // The count rises first, so the emptying below takes over the new value and this thread does not
  // empty again at its next lookup.
  cache_stand.fetch_add(1, std::memory_order_relaxed);
  eigenen_cache_leeren();
}

const Spiele_Tabelle* Spiele_Tabelle_Vorher() { return vorher.get(); }

// Returns the key of the row of `team`, or -1 when that club has no row or the table cannot be
// computed. For a match table the row count and clubs must be filled in beforehand; the eternal
// table chooses its own.
int64_t Spiele_Tabelle_Berechnen(int32_t besitzer, int32_t liste, int von_runde, int bis_runde, bool drei_punkte,
                                 int flags, Spiele_Tabelle* tabelle, int team, int von_minute, int bis_minute,
                                 bool tipp, bool ewig, int live_minute) {
  if (liste == -1 || !tabelle || !Spiele_Initialisiert()) return -1;
  int anzahl = 0;
  const Spiele_Spiel* spiele = Spiele_Liste_Spiele(liste, &anzahl);
  if (!spiele) {
    Debug_Printf("Tabelle: Gesuchter Wettbewerb nicht eingetragen...\n");
    return -1;
  }
  Spiele_Tabelle& t = *tabelle;
  t.zeilen = std::clamp(t.zeilen, 0, TABELLE_MAX_ZEILEN);
  const Anfrage anfrage = anfrage_von(liste, von_runde, bis_runde, drei_punkte, flags, team, von_minute, bis_minute,
                                      tipp, ewig, live_minute);
  if (const Spiele_Tabelle* gemerkt = gemerkt_fuer(anfrage)) {
    t = *gemerkt;
    t.besitzer = besitzer;
    const int z = zeile_von_team(t, team);
    return z < 0 ? -1 : t.schluessel[z];
  }
  t.flags = flags;
  t.besitzer = besitzer;
  const int32_t wettbewerb = anzahl > 0 ? spiele[0].wettbewerb : -1;

  if (ewig) {
    ewige_tabelle(t, wettbewerb, flags, drei_punkte);
  } else {
    const int sieg_punkte = drei_punkte ? 3 : 2;
    const int erste = von_runde < 0 ? 0 : von_runde;
    int letzte = -1;  // the last round in range with a match that counts
    for (int i = 0; i < anzahl; ++i) {
      const int r = spiele[i].runde;
      const bool zaehlt = spiele[i].tore_heim >= 0 || tipp;
      if (zaehlt && r >= erste && (bis_runde < 0 || r <= bis_runde)) letzte = std::max(letzte, r);
    }
    const bool zwei_spiele = Wettbewerb_Get_Best_Of(wettbewerb) > 1;
    spalten_leeren(t);
    bool vorher_gesetzt = false;
    bool gezaehlt = false;
    for (int i = 0; i < anzahl; ++i) {
      Spiele_Spiel s = spiele[i];
      // Second legs are skipped because they are picked up below together with their first leg.
      if (s.runde < erste || (bis_runde >= 0 && s.runde > bis_runde) || s.spiel != 0) continue;
      if ((flags & TABELLE_NUR_TEAM) && s.heim != team && s.gast != team) continue;
      const int zh = zeile_von_team(t, s.heim);
      const int zg = zeile_von_team(t, s.gast);
      // One club in the table is enough; the other side is then simply not booked.
      if (zh < 0 && zg < 0) continue;
      // Goals: the score, or counted from the events inside the minutes.
      int h = s.tore_heim;
      int g = s.tore_gast;
      const bool live = live_minute >= 0 && s.runde == letzte;
      if (h >= 0 && (von_minute >= 0 || bis_minute >= 0 || live)) {
        int bis = bis_minute;
        // In a live table the last round counts only up to just before the shown minute: 30 gives
        // 28. Earlier rounds keep `bis_minute`.
        if (live) bis = live_minute <= 1 ? live_minute - 1 : live_minute - 2;
        Spiele_Tore_Aus_Ereignissen(s, von_minute, bis, &h, &g);
      }
      if (h < 0) {
        if (!tipp) continue;
        // Works on the local copy `s`, so the stored match remains unplayed.
        Spiele_Tipp_Berechnen(&s, &h, &g, nullptr);
      }
      // The earlier state: the table before the last round in range.
      if (!vorher_gesetzt && s.runde == letzte) {
        *vorher = t;
        // The copy holds what has been booked so far, which is the state before the last round
        // only if the list runs in round order.
        vorher_gesetzt = true;
      }
      int h2 = -1;
      int g2 = -1;
      if (zwei_spiele) {
        // The search starts behind the first leg, so the second must stand later in the list. If
        // it is found but unplayed, h2 stays -1 and the first leg counts alone.
        for (int j = i + 1; j < anzahl; ++j) {
          const Spiele_Spiel& r = spiele[j];
          if (r.runde == s.runde && r.spiel == 1 && r.paarung == s.paarung) {
            if (r.tore_heim >= 0) {
              h2 = r.tore_heim;  // goals of the second leg's home team (our away team)
              g2 = r.tore_gast;
            }
            break;
          }
        }
      }
      // The home club is away in the second leg, so its goals there are g2. A 2:1 followed by a
      // 0:1 in the other ground gives 3:1 overall.
      const int heim_gesamt = h + (h2 >= 0 ? g2 : 0);
      const int gast_gesamt = g + (h2 >= 0 ? h2 : 0);
      // Only a single match's forfeit on both sides counts as lost by both.
      const bool abgesagt = (s.flags & SPIEL_ABGESAGT) && h2 < 0 && !tipp;
      if (zh >= 0) {
        // The overall view books both legs as one match with the total score, while the home and
        // away views book each leg separately. Two won legs are thus one win here and one win in
        // each of the others.
        buchen(t, zh, 0, heim_gesamt, gast_gesamt, sieg_punkte, abgesagt);
        buchen(t, zh, 1, h, g, sieg_punkte, abgesagt);
        if (h2 >= 0) buchen(t, zh, 2, g2, h2, sieg_punkte, false);
        runde_eintragen(t, s.runde, zh, heim_gesamt, gast_gesamt, true, abgesagt);
      }
      if (zg >= 0) {
        buchen(t, zg, 0, gast_gesamt, heim_gesamt, sieg_punkte, abgesagt);
        buchen(t, zg, 2, g, h, sieg_punkte, abgesagt);
        if (h2 >= 0) buchen(t, zg, 1, h2, g2, sieg_punkte, false);
        runde_eintragen(t, s.runde, zg, gast_gesamt, heim_gesamt, false, abgesagt);
      }
      gezaehlt = true;
    }
    // When no match of the last round was booked, the earlier state equals the present one.
    if (!vorher_gesetzt) *vorher = t;
    // With nothing counted the keys stay 0 and the rows keep the caller's order.
    if (gezaehlt) {
      schluessel_setzen(t, flags, drei_punkte);
      ordnen(t);
      schluessel_setzen(*vorher, flags, drei_punkte);
      ordnen(*vorher);
    }
  }

  // The lookup above noted the emptying count before the matches were counted. If another thread
  // empties the caches meanwhile, this entry is therefore discarded at the next lookup.
  Cache_Platz& platz = cache[naechster_platz];
  naechster_platz ^= 1;
  platz.anfrage = anfrage;
  *platz.tabelle = t;
  const int z = zeile_von_team(t, team);
  return z < 0 ? -1 : t.schluessel[z];
}

// ---- forecasts ----

namespace {

// The strength of each side's line-up and the comparison of their lines; a
// side without a line-up counts as neither stronger nor weaker.
void staerken(int heim, int gast, int& sh, int& sa, int& abw, int& mit, int& stu) {
  sh = sa = 0;
  // 50 stands for evenly matched lines and remains whenever no comparison is made.
  abw = mit = stu = 50;
  if (heim < 0 || gast < 0 || heim >= Team_Anzahl() || gast >= Team_Anzahl()) return;
  sh = Team_Spieler_Summen_Staerke(heim, SP_STAERKE, -1, TEAMSP_FLAG_AUFGESTELLT, true);
  sa = Team_Spieler_Summen_Staerke(gast, SP_STAERKE, -1, TEAMSP_FLAG_AUFGESTELLT, true);
  if (sh == 0 || sa == 0) return;
  int32_t d = 50, m = 50, a = 50;
  if (Team_Vergleiche_Abw_Mit_Stu(heim, gast, &d, &m, &a, TEAM_STAERKE_NUR_AUFGESTELLT | TEAM_STAERKE_NACH_POSITION))
    abw = d, mit = m, stu = a;
}

}  // namespace

// A played match returns its stored score, so only open fixtures are forecast. `heim`, `gast` and
// `text` may each be null; a given `text` needs room for 32 characters.
bool Spiele_Tipp_Berechnen(Spiele_Spiel* spiel, int* heim, int* gast, char* text) {
  if (!spiel) return false;
  if (spiel->tore_heim >= 0) {
    if (heim) *heim = spiel->tore_heim;
    if (gast) *gast = spiel->tore_gast;
    if (text) std::snprintf(text, 32, "%s", Spiele_Ergebnis_Text_Von(*spiel));
    return true;
  }
  int sh = 0, sa = 0, d = 0, m = 0, a = 0;
  staerken(spiel->heim, spiel->gast, sh, sa, d, m, a);

  // A fixture always gets the same forecast: the draws run on a seed made from
  // the home team's name, and the main sequence continues untouched.
  Zufall_Seed_Merken();
  int32_t seed = 1234;
  const char* name = spiel->heim >= 0 ? Team_String(TEAM_NAME_FELD, spiel->heim, nullptr, WERT_LESEN) : nullptr;
  // "AB" gives (650 + 1234) % 9999 = 1884, then 660 + 1884 = 2544. Signed characters fix the
  // result for bytes above 127, which can turn the seed negative; hence the sign change below.
  for (const char* c = name ? name : ""; *c; ++c) seed = (10 * static_cast<signed char>(*c) + seed) % 9999;
  Zufall_Set_Seed(seed < 0 ? -seed : seed);

  // Strengths enter through the bounds of the draws, so a changed line-up can change the forecast
  // despite the same seed. The order of draws matters too: moving one shifts all that follow.
  int h = tipp_zufall(0, 1 + (sh > sa ? 1 : 0));
  {
    const int z = Zufall(5, 30);
    // The lead must exceed the drawn threshold: a home side 20 points stronger passes with z = 19
    // but not with 20.
    h += tipp_zufall(0, 2 * (sh - z > sa ? 1 : 0));
  }
  // The away side must be more than 20 points stronger even for this first chance, while the home
  // side needs only to be stronger.
  int g = tipp_zufall(0, sa - 20 > sh ? 1 : 0);
  {
    const int z = Zufall(5, 50);
    g += tipp_zufall(0, 2 * (sa - 20 - z > sh ? 1 : 0));
  }
  const int A = begrenzen((100 - d) / 5, 5, 15);
  // The limits keep both ranges 5 - B and B + 5 from falling below 0. Even lines of 50 give A =
  // 10, B = 0 and C = 10; a midfield value of 70 gives B = 4.
  const int B = begrenzen((m - 50) / 5, -5, 5);
  const int C = begrenzen(a / 5, 5, 15);
  for (int runde = 0; runde < 4; ++runde) {
    {
      const int x = Zufall(0, 5 - B);
      const int y = Zufall(0, 2);
      if (x > y && Zufall(0, A) >= 5) ++g;
    }
    bool tor = false;
    // The home side tries twice per round, but two hits still make only one goal. A higher B
    // widens its range of x and narrows the away side's.
    for (int versuch = 0; versuch < 2; ++versuch) {
      const int x = Zufall(0, B + 5);
      const int y = Zufall(0, 2);
      if (x > y && Zufall(0, C) >= 5) tor = true;
    }
    if (tor) ++h;
  }
  // Both corrections take a goal from each side, so the winner and the margin stay: 4:3 becomes
  // 3:2.
  if (Zufall(0, 2) != 0 && h != 0 && g != 0) --h, --g;
  if (h > 2 && g > 2 && h + g > 4) --h, --g;
  // Must be reached on every path after the seed was saved; an early return in between would leave
  // the main sequence running on the team's seed.
  Zufall_Seed_Wiederherstellen();

  if (heim) *heim = h;
  if (gast) *gast = g;
  if (text) {
    // The text is made from a copy marked as a forecast, so the record itself keeps its score of
    // -1.
    Spiele_Spiel kopie = *spiel;
    kopie.tore_heim = static_cast<int8_t>(h);
    kopie.tore_gast = static_cast<int8_t>(g);
    kopie.flags = SPIEL_TIPP;
    std::snprintf(text, 32, "%s", Spiele_Ergebnis_Text_Von(kopie));
  }
  return true;
}

// The lock remains the caller's and is not released here.
bool Spiele_Tipp_Ergebnis(int lock, int* heim, int* gast, char* text, bool /*behalten*/) {
  Spiele_Spiel* s = Spiele_Get_Spiel(lock, false);
  if (!s) return false;
  return Spiele_Tipp_Berechnen(s, heim, gast, text);
}
