/*
 * Answers read-only questions about played matches. Competition ids are first reduced to their
 * root, the root is widened to its stage and group records, and their match lists are merged into
 * one list of copies, ordered by competition-wide match day. Spiele_Get_Team_Statistik walks that
 * list backwards for one club; Spiele_Get_Statistik runs several event queries over it and fills a
 * matrix for clubs or players. Wins and defeats follow the stored score, while goals, chances and
 * the course of a match follow its event list. Nothing is kept between calls, so every call
 * gathers and sorts again.
 */
#include "records/spiele_abfragen.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/debug.h"
#include "records/spieler.h"
#include "records/team.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_abfragen.h"

namespace {

// The match is copied, but `w` points into the competition records, which must therefore stay
// unchanged while such a list is in use.
struct Gespielt {
  const Wettbewerb_Daten* w;
  Spiele_Spiel s;
  int gesamt_spieltag;  // match day over all stages of the competition
};

bool benutzt(const Wettbewerb_Daten* w) { return w && w->Name[0]; }

// The records (stages and groups) of a root competition.
std::vector<const Wettbewerb_Daten*> records_der_wurzel(int32_t wurzel) {
  std::vector<const Wettbewerb_Daten*> r;
  for (int i = 0; i < MAX_WETTBEWERBE; ++i) {
    const Wettbewerb_Daten* w = Wettbewerb_Record(i);
    if (benutzt(w) && Wettbewerb_Get_Haupt_Id(w->Id) == wurzel) r.push_back(w);
  }
  return r;
}

// The roots of the given competitions, each once.
std::vector<int32_t> wurzeln_von(const int32_t* ids, int anzahl) {
  std::vector<int32_t> w;
  for (int i = 0; i < anzahl; ++i) {
    const int32_t wurzel = Wettbewerb_Get_Haupt_Id(ids[i]);
    // Without the duplicate check, two groups of one competition would yield the same root twice
    // and all its matches would be counted double.
    if (wurzel >= 0 && std::find(w.begin(), w.end(), wurzel) == w.end()) w.push_back(wurzel);
  }
  return w;
}

// The roots of every competition the club stands in (entered or playing).
std::vector<int32_t> wurzeln_des_teams(int team) {
  std::vector<int32_t> ids;
  for (int i = 0; i < MAX_WETTBEWERBE; ++i) {
    const Wettbewerb_Daten* w = Wettbewerb_Record(i);
    // A club in several stages of one competition adds several ids here; wurzeln_von reduces them
    // to one root.
    if (benutzt(w) && (Team_In_Wettbewerb(w->Id, team, false, 0) || Team_In_Wettbewerb(w->Id, team, false, 1)))
      ids.push_back(w->Id);
  }
  return wurzeln_von(ids.data(), static_cast<int>(ids.size()));
}

// The played matches of a root's match lists that pass the filter, oldest first.
template <typename Filter>
std::vector<Gespielt> gespielte_spiele(int32_t wurzel, Filter passt) {
  std::vector<Gespielt> g;
  for (const Wettbewerb_Daten* w : records_der_wurzel(wurzel)) {
    int n = 0;
    const Spiele_Spiel* spiele = Spiele_Liste_Spiele(w->Spiele_Nummer, &n);
    for (int i = 0; i < n; ++i) {
      const Spiele_Spiel& s = spiele[i];
      // Unplayed matches and undrawn pairings carry -1 and drop out here. `runde` counts within
      // its stage, so Spieltage_Davor shifts it: round 2 after 34 earlier match days becomes 36.
      if (s.tore_heim >= 0 && s.heim >= 0 && s.gast >= 0 && passt(s)) g.push_back({w, s, w->Spieltage_Davor + s.runde});
    }
  }
  // On the same match day the lower leg comes first; the stable sort leaves remaining ties in
  // record and list order.
  std::stable_sort(g.begin(), g.end(), [](const Gespielt& a, const Gespielt& b) {
    return a.gesamt_spieltag != b.gesamt_spieltag ? a.gesamt_spieltag < b.gesamt_spieltag : a.s.spiel < b.s.spiel;
  });
  return g;
}

// The position is taken only while it is still -1. As the caller walks from the newest match to
// the oldest, the first hit is the newest one.
void neuestes(int32_t& zaehler, int32_t& position, int pos, bool mit_position) {
  ++zaehler;
  if (mit_position && position < 0) position = pos;
}

}  // namespace

std::vector<Spiele_Ereignis_Daten> Spiele_Ereignisse_Von(const Spiele_Spiel& s) {
  // The buffer starts at the largest possible count and is then cut to the number of events really
  // copied.
  std::vector<Spiele_Ereignis_Daten> e(SPIELE_EREIGNISSE_PRO_SPIEL);
  e.resize(static_cast<std::size_t>(Spiele_Ereignisse_Kopieren(s, e.data(), SPIELE_EREIGNISSE_PRO_SPIEL)));
  return e;
}

// ---- team statistics ----

bool Spiele_Get_Team_Statistik(int team, int spieler, int32_t wettbewerb, int leg, int seiten,
                               Spiele_Team_Statistik* aus) {
  if (!aus) return false;
  std::memset(aus, 0, sizeof *aus);
  // Position 0 is a real value, the newest match, so "none" has to be -1. This is set before the
  // checks below, so a refused call still leaves a defined structure.
  for (int32_t* f : {&aus->erstes_tor_position, &aus->erstes_gegentor_position, &aus->sieg_nach_rueckstand_position,
                     &aus->niederlage_nach_fuehrung_position, &aus->letzter_sieg_nummer, &aus->letzter_sieg_position,
                     &aus->letzte_niederlage_nummer, &aus->letzte_niederlage_position})
    *f = -1;
  if (!Spiele_Initialisiert() || team < 0 || team >= Team_Anzahl()) return false;
  // Positions start again at 0 for each root, so they are recorded only when a single competition
  // was asked for.
  const bool einzeln = wettbewerb != -1;
  const std::vector<int32_t> wurzeln = einzeln ? wurzeln_von(&wettbewerb, 1) : wurzeln_des_teams(team);
  for (int32_t wurzel : wurzeln) {
    const std::vector<Gespielt> spiele = gespielte_spiele(wurzel, [&](const Spiele_Spiel& s) {
      if (leg != -1 && s.spiel != leg) return false;
      return (s.heim == team && seiten != STATISTIK_NUR_AUSWAERTS) || (s.gast == team && seiten != STATISTIK_NUR_HEIM);
    });
    const int gesamt = static_cast<int>(spiele.size());
    for (int pos = 0; pos < gesamt; ++pos) {
      // The list runs oldest first, so with 10 matches position 0 reads index 9, and its number
      // gesamt - pos is 10.
      const Gespielt& g = spiele[static_cast<std::size_t>(gesamt - 1 - pos)];
      const Spiele_Spiel& s = g.s;
      const bool heim = s.heim == team;
      const int tore = heim ? s.tore_heim : s.tore_gast;
      const int gegentore = heim ? s.tore_gast : s.tore_heim;
      const bool minuten = g.w->HALBZEIT_LAENGE == 45 && g.w->ANZ_HALBZEITEN == 2;
      const int ende = Wettbewerb_Spieldauer(g.w->Id, (s.flags & SPIEL_NACH_VERLAENGERUNG) != 0);
      int eigene = 0, andere = 0, erstes = -1;
      int letztes_tor = -1, letztes_gegentor = -1;
      bool rueckstand = false, fuehrung = false;
      for (const Spiele_Ereignis_Daten& e : Spiele_Ereignisse_Von(s)) {
        const uint32_t code = static_cast<uint32_t>(e.code);
        const bool eigen = ((code & EREIGNIS_HEIM) != 0) == heim;
        // A given player narrows only the club's own events; the opponent's always count.
        const bool zaehlt = !eigen || spieler < 0 || e.spieler == spieler;
        const int m = e.minute;
        const bool in_minuten = minuten && m < SPIELE_STATISTIK_MINUTEN;
        if (code & EREIGNIS_TOR) {
          (eigen ? eigene : andere) += 1;
          (eigen ? letztes_tor : letztes_gegentor) = m;
          if (erstes < 0) erstes = eigen ? 0 : 1;
          // Compares the running score after each goal, so it depends on the order of events.
          // Goals against, for, for pass through 0:1 and mark the match as one with a deficit.
          rueckstand = rueckstand || eigene < andere;
          fuehrung = fuehrung || eigene > andere;
          if (zaehlt) {
            (eigen ? aus->tore : aus->gegentore) += 1;
            if (in_minuten) (eigen ? aus->tore_minute : aus->gegentore_minute)[m] += 1;
          }
        }
        // This bit is tested apart from the goal bit, so an event carrying both counts as a goal
        // and as a chance.
        if ((code & EREIGNIS_ZUSATZ) && zaehlt) {
          (eigen ? aus->chancen : aus->gegner_chancen) += 1;
          if (in_minuten) (eigen ? aus->chancen_minute : aus->gegner_chancen_minute)[m] += 1;
        }
      }
      ++aus->spiele;
      const bool sieg = tore > gegentore, niederlage = tore < gegentore;
      if (sieg) {
        ++aus->siege;
        if (einzeln && aus->letzter_sieg_position < 0) {
          aus->letzter_sieg_position = pos;
          aus->letzter_sieg_nummer = gesamt - pos;
        }
      } else if (niederlage) {
        ++aus->niederlagen;
        if (einzeln && aus->letzte_niederlage_position < 0) {
          aus->letzte_niederlage_position = pos;
          aus->letzte_niederlage_nummer = gesamt - pos;
        }
      } else {
        ++aus->unentschieden;
      }
      if (erstes == 0) neuestes(aus->erstes_tor, aus->erstes_tor_position, pos, einzeln);
      if (erstes == 1) neuestes(aus->erstes_gegentor, aus->erstes_gegentor_position, pos, einzeln);
      if (sieg && rueckstand) neuestes(aus->sieg_nach_rueckstand, aus->sieg_nach_rueckstand_position, pos, einzeln);
      if (niederlage && fuehrung)
        neuestes(aus->niederlage_nach_fuehrung, aus->niederlage_nach_fuehrung_position, pos, einzeln);
      // With an end at 90, a last goal in minute 75 adds 15 and no goal adds 90. A goal minute
      // beyond the end adds 0 instead of a negative value.
      aus->minuten_nach_tor += std::max(ende - std::max(letztes_tor, 0), 0);
      aus->minuten_nach_gegentor += std::max(ende - std::max(letztes_gegentor, 0), 0);
      if (!(s.flags & SPIEL_NACH_ELFMETERN)) {
        // Uses the goals counted from events, not the stored score; ten or more fall into no
        // column.
        if (eigene < SPIELE_STATISTIK_TORZAHLEN) ++aus->spiele_mit_toren[eigene];
        if (andere < SPIELE_STATISTIK_TORZAHLEN) ++aus->spiele_mit_gegentoren[andere];
      }
    }
  }
  return true;
}

// ---- event queries ----

bool Spiele_Get_Statistik(bool pro_spieler, bool pro_team, const int32_t* wettbewerbe, int anzahl,
                          const uint32_t* abfragen, int abfrage_anzahl, int von_runde, int bis_runde, int von_minute,
                          int bis_minute, int32_t* ergebnis, int seiten) {
  if (abfrage_anzahl < 1 || abfrage_anzahl > ABFRAGE_MAX) {
    Debug_Printf("Cl: Spiele Get_Statistik");
    return false;
  }
  if (pro_spieler == pro_team || !abfragen || !ergebnis || !Spiele_Initialisiert()) return false;
  const int n = std::max(pro_team ? Team_Anzahl() : Spieler_Anzahl(), 0);
  std::fill(ergebnis, ergebnis + static_cast<std::size_t>(abfrage_anzahl) * n, 0);
  // The range check keeps a foreign number from landing in the neighbouring query's row. With n =
  // 100, query 2 and x = 5 address cell 205.
  auto gutschrift = [&](int q, int x, int32_t wert) {
    if (x >= 0 && x < n) ergebnis[static_cast<std::size_t>(q) * n + x] += wert;
  };
  // Without a competition list there are no roots: the result stays all zero and the call still
  // succeeds.
  const std::vector<int32_t> wurzeln = wettbewerbe ? wurzeln_von(wettbewerbe, std::max(anzahl, 0))
                                                   : std::vector<int32_t>{};
  for (int32_t wurzel : wurzeln) {
    const auto spiele = gespielte_spiele(wurzel, [](const Spiele_Spiel&) { return true; });
    for (const Gespielt& g : spiele) {
      if ((von_runde != -1 && g.gesamt_spieltag < von_runde) || (bis_runde != -1 && g.gesamt_spieltag > bis_runde))
        continue;
      const Spiele_Spiel& s = g.s;
      const std::vector<Spiele_Ereignis_Daten> ereignisse = Spiele_Ereignisse_Von(s);
      for (int q = 0; q < abfrage_anzahl; ++q) {
        uint32_t maske = abfragen[q];
        if (pro_team && maske == ABFRAGE_ZUSCHAUER) {
          gutschrift(q, s.heim, static_cast<int32_t>(std::min<uint32_t>(s.zuschauer, INT32_MAX)));
          continue;
        }
        if (pro_team && maske == ABFRAGE_HEIMSPIELE) {
          gutschrift(q, s.heim, 1);
          continue;
        }
        // May be combined with event bits, and both counts then add up in the same cells. Alone it
        // must stop here, because an empty mask would match every event.
        if (maske & ABFRAGE_SPIELE) {
          if (pro_team) gutschrift(q, s.heim, 1), gutschrift(q, s.gast, 1);
          maske &= ~ABFRAGE_SPIELE;
          if (maske == 0) continue;
        }
        const bool gegner = pro_team && (maske & ABFRAGE_GEGNER);
        const bool zweiter = (maske & ABFRAGE_ZWEITER_SPIELER) != 0;
        // These bits only steer the crediting and must go before the comparison with the event
        // code.
        maske &= ~(ABFRAGE_GEGNER | ABFRAGE_ZWEITER_SPIELER);
        for (const Spiele_Ereignis_Daten& e : ereignisse) {
          const uint32_t code = static_cast<uint32_t>(e.code);
          // All bits of the query are required: 5 (home goal) matches code 21 but not code 4.
          if ((code & maske) != maske) continue;
          if ((von_minute != -1 && e.minute < von_minute) || (bis_minute != -1 && e.minute > bis_minute)) continue;
          const bool heim = (code & EREIGNIS_HEIM) != 0;
          if (seiten != 0 && !(seiten & (heim ? 1 : 2))) continue;
          if (pro_spieler) {
            const int wer = zweiter ? e.zweiter_spieler : e.spieler;
            if (wer != -1 && wer != SPIELE_KEIN_SPIELER) gutschrift(q, wer, 1);
          } else {
            // The comparison swaps the club when the opponent is wanted: an away event is then
            // credited to the home club.
            gutschrift(q, heim != gegner ? s.heim : s.gast, 1);
          }
        }
      }
    }
  }
  return true;
}
