#include "records/wettbewerb_spielplan.h"

#include <algorithm>
#include <cstring>

#include "records/team.h"
#include "records/wert_zugriff.h"
#include "platform/array.h"
#include "platform/ende.h"
#include "platform/requester.h"
#include "records/spiele.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_abfragen.h"
#include "records/option.h"

namespace {

// The built-in fixtures of the first half-season, one text per match day
// (separated by semicolons), each pair as two letters: home, away; letter a is
// the first slot of the shuffled slot map.
struct Muster {
  int teams;
  const char* text;
};

const Muster kMuster[] = {
    {4, "ab cd; ca db; ad bc"},
    {6, "ab cd ef; da fc be; af bd ce; ea fd cb; ac bf de"},
    {10,
     "ae cg fi bh dj; bc jf ed ha ig; gj ab ci fe dh; ac bd ji eg hf; gh cj fb ie da; af bg ej hi dc; ga ce fd jh "
     "ib; ai fc bj he dg; gf ch ja eb id"},
    {16,
     "ab cd ef gh ij kl mn op; da bc he fg jk li pm no; af ch eb gd in kp mj ol; ha fc de bg pi nk lm jo; al cj en "
     "gp ib kd mf oh; bk di hm fo ja lc pe ng; an cp ej gl if kh mb od; hi fk dm bo pa nc le jg; ac eg bd fh ik mo "
     "jl np; ga ce hb df oi km pj ln; ak eo bl fp ic mg jd nh; gi cm hj dn oa ke pb lf; ae cg bf dh im ko jn lp; ma "
     "oc nb pd ei gk fj hl; ai ck em go bj dl fn hp"},
    {18,
     "ab cd ef gh ij kl mn op qr; ro nk li jg he fc da bq pm; af ch ej gl in kp mr bd qo; rk ng le jc ha fb dq om "
     "pi; aj cl en gp ir ko df bh qm; rg nc la jb hd fq mk oi pe; fh an cp er go im dj bl qk; rc nb ld jf hq ki mg "
     "oe pa; ar co em gk hj fl dn bp qi; rb nf lh jq ig ke mc oa pd; am ck ei jl hn fp dr bo qg; rf nj lq ge ic ka "
     "mb od ph; ai cg ln jp hr fo dm bk qe; rj nq ec ga ib kd mf oh pl; ae cq lr jo hm fk di bg pn; rn ca eb gd if "
     "kh mj ol qp; aq no lm jk hi fg de bc pr"},
    {20,
     "ab cd ef gh ij kl mn op qr st; da hc nk li be tq ro pm jg fs; ca gl in kp qf sb ed hj mr ot; ds tm lh bq rk "
     "pi ng jc ae fo; gp ce ob sa ir kt mf qd jl hn; ph aq do ti rg nj es fk lc bm; oa hr cs gt if kb qe ln jp md; "
     "bi th rj am pl eo fg dk sq nc; me cq lr gb ka os jt np id hf; tl ai bh qo fj dg rn pc sm ek; mq hd co ie nt "
     "jb ks ga pr lf; si tp eg dj rc om ah fn bl qk; he cm nb gs iq ko pf ld rt ja; mk tc ej bp oi qg al dn sh fr; "
     "na go im rb js ck pd hq tf le; sl en dr ki ap fc qj bt mg oh; hm pe td ns gk ra lq ic jo fb; mj df qn at cb "
     "kh ol sp ig er; lm bd rs no jk fa hi gc te pq"},
};

// The round robin's work grid: (home, away) of up to 12 pairs on up to 24 match days.
uint8_t raster[24][12][2];

bool benutzt(const Wettbewerb_Daten& w) { return w.Name[0] != 0; }

// Counts from a save game may be anything: a competition holds at most 128
// clubs, and a match list numbers its match days and legs in bytes.
int teams_von(const Wettbewerb_Daten& w) { return std::clamp(w.TEAMS, 0, MAX_TEAMS_PRO_WETTBEWERB); }
int legs_von(const Wettbewerb_Daten& w) { return std::clamp(w.BEST_OF_X, 0, 255); }

// Match days of one half-season.
int halbserie(int teams) { return teams + teams % 2 - 1; }

// Pairs per match day in the template.
int paare_pro_spieltag(const Wettbewerb_Daten& w) {
  const int haelfte = teams_von(w) / 2;
  return w.Spiele_Pro_Spieltag >= 1 && w.Spiele_Pro_Spieltag < haelfte ? w.Spiele_Pro_Spieltag : haelfte;
}

const char* muster_text(int teams) {
  for (const Muster& m : kMuster)
    if (m.teams == teams) return m.text;
  return nullptr;
}

// Team number on a slot of list A, -1 for a slot that holds no team.
int team_auf_slot(const Wettbewerb_Daten& w, int slot) {
  if (slot < 0 || slot >= std::min(w.Teams_Aktuell, MAX_TEAMS_PRO_WETTBEWERB)) return -1;
  const uint16_t team = w.Liste_A[slot];
  return team == WETTBEWERB_LISTE_ENDE ? -1 : team;
}

uint8_t los_an(const Wettbewerb_Daten& w, int position) {
  return position >= 0 && position < WETTBEWERB_LOS_BYTES ? w.Los_Reihenfolge[position] : WETTBEWERB_KEIN_SLOT;
}

// The match days whose matches are written at once: a knock-out competition's
// current one, a league's whole season before its first match day.
bool eintrag_spieltage(const Wettbewerb_Daten& w, int* von, int* bis) {
  if (w.SPIELTAGE <= 0 || w.Spiele_Nummer == -1 || (w.Modus & SPIELE_PRO_SPIELTAG_VARIABEL)) return false;
  if (w.Modus & KO_SYSTEM) {
    if (w.Aktueller_Spieltag < 0 || w.Aktueller_Spieltag >= w.SPIELTAGE) return false;
    *von = *bis = w.Aktueller_Spieltag;
    return true;
  }
  if (w.Aktueller_Spieltag != 0) return false;
  *von = 0;
  *bis = std::min(w.SPIELTAGE, 256) - 1;
  return true;
}

int nation(int team) { return team < 0 || team >= Team_Anzahl() ? -1 : Team_Wert(TEAM_NATION, team, 0, WERT_LESEN); }

// Two clubs of one country meet in a pair of the match day's draw.
bool landsleute_gepaart(const Wettbewerb_Daten& w, int versatz, int spiele) {
  for (int i = 0; i < spiele; ++i) {
    const int heim = team_auf_slot(w, los_an(w, versatz + 2 * i));
    const int gast = team_auf_slot(w, los_an(w, versatz + 2 * i + 1));
    if (heim >= 0 && gast >= 0 && nation(heim) == nation(gast)) return true;
  }
  return false;
}

}  // namespace

int Wettbewerb_Spielplan_Muster(int teams) { return muster_text(teams) ? teams : 0; }

int Wettbewerb_Rundenplan_Erzeugen(int teams, uint8_t* aus) {
  if (teams < 2 || teams > WETTBEWERB_MAX_LIGA_TEAMS) return 0;
  // With an odd count the extra slot n - 1 is the free one: its opponent rests.
  const int n = teams + teams % 2;
  int h = n / 2;
  const int tage = n - 1;
  auto weiter = [n](int k) { return k + 1 == n - 1 ? 0 : k + 1; };
  for (int j = 0; j < h; ++j) {
    raster[0][j][0] = static_cast<uint8_t>(j);
    raster[0][j][1] = static_cast<uint8_t>(n - 1 - j);
  }
  // The last slot stays in pair 0: away on even match days, at home on odd ones.
  for (int d = 1; d < tage; ++d) raster[d][0][d % 2 == 0 ? 1 : 0] = static_cast<uint8_t>(n - 1);
  for (int d = 2; d < tage; d += 2)
    for (int j = 0; j < h; ++j) raster[d][j][0] = static_cast<uint8_t>(j + d / 2);
  for (int j = 1; j < h; ++j) {
    int k = n - j - 1;
    for (int d = 2; d < tage; d += 2) {
      k = weiter(k);
      raster[d][j][1] = static_cast<uint8_t>(k);
    }
  }
  int c = 0;
  for (int j = h - 1; j >= 1; --j) {
    int k = c;
    for (int d = 1; d < tage; d += 2) {
      raster[d][j][0] = static_cast<uint8_t>(k);
      k = weiter(k);
    }
    if (--c < 0) c = n - 2;
  }
  c = 1;
  for (int j = h - 1; j >= 0; --j) {
    int k = c;
    for (int d = 1; d < tage; d += 2) {
      raster[d][j][1] = static_cast<uint8_t>(k);
      k = weiter(k);
    }
    c = weiter(c);
  }
  if (teams % 2) {
    // The free slot's pair is dropped: the last pair takes its place.
    for (int d = 0; d < tage; ++d)
      for (int j = 0; j < h - 1; ++j)
        if (raster[d][j][0] == n - 1 || raster[d][j][1] == n - 1) {
          raster[d][j][0] = raster[d][h - 1][0];
          raster[d][j][1] = raster[d][h - 1][1];
        }
    --h;
  }
  if (aus)
    for (int d = 0; d < tage; ++d)
      for (int j = 0; j < h; ++j) {
        *aus++ = raster[d][j][0];
        *aus++ = raster[d][j][1];
      }
  return tage;
}

void Wettbewerb_Spielplan_Bauen(Wettbewerb_Daten* w) {
  if (!w || (w->Modus & KO_SYSTEM)) return;
  const int teams = w->TEAMS;
  if (teams < 2 || teams > WETTBEWERB_MAX_LIGA_TEAMS) return;
  w->Spielplan_Muster = Wettbewerb_Spielplan_Muster(teams);
  // Which club is "a" is drawn anew for every season.
  int32_t karte[WETTBEWERB_MAX_LIGA_TEAMS];
  for (int i = 0; i < WETTBEWERB_MAX_LIGA_TEAMS; ++i) karte[i] = i;
  Array_Mischen(karte, teams);
  const int tage = halbserie(teams);
  const int p = paare_pro_spieltag(*w);
  const int paare = std::min(p, teams / 2);
  auto setzen = [&](int d, int j, int heim, int gast) {
    uint8_t* z = w->Paarungen + 2 * (d * p + j);
    z[0] = static_cast<uint8_t>(karte[heim]);
    z[1] = static_cast<uint8_t>(karte[gast]);
  };
  if (const char* text = muster_text(teams)) {
    int d = 0, j = 0;
    for (const char* c = text; *c && d < tage; ++c) {
      if (*c == ';') {
        ++d;
        j = 0;
      } else if (*c >= 'a' && *c <= 'z' && c[1] >= 'a' && c[1] <= 'z') {
        if (j < paare) setzen(d, j, c[0] - 'a', c[1] - 'a');
        ++j;
        ++c;
      }
    }
    return;
  }
  uint8_t roh[24 * 12 * 2];
  Wettbewerb_Rundenplan_Erzeugen(teams, roh);
  for (int d = 0; d < tage; ++d)
    for (int j = 0; j < paare; ++j) setzen(d, j, roh[2 * (d * (teams / 2) + j)], roh[2 * (d * (teams / 2) + j) + 1]);
}

void Wettbewerbe_Vorbereiten() {
  if (!Wettbewerbe_Geladen()) return;
  for (int i = 0; i < MAX_WETTBEWERBE; ++i) {
    Wettbewerb_Daten& w = *Wettbewerb_Record(i);
    if (!benutzt(w) || (w.Modus & KO_SYSTEM)) continue;
    w.Spielplan_Muster = Wettbewerb_Spielplan_Muster(w.TEAMS);
    if (w.TEAMS > WETTBEWERB_MAX_LIGA_TEAMS) {
      Requester_Printf(
          "Schwerer Fehler!^lWettbewerb %s kann nicht gestartet werden, Spielplan nicht vorhanden.^lDas "
          "Programm wird beendet.",
          w.Name);
      Programm_Ende("Schwerer Fehler aufgetreten.");
      return;
    }
    if (w.Spiele_Nummer == -1) Wettbewerb_Spielplan_Bauen(&w);
  }
  for (int i = 0; i < MAX_WETTBEWERBE; ++i) {
    Wettbewerb_Daten& w = *Wettbewerb_Record(i);
    if (!benutzt(w) || w.Spiele_Nummer != -1 || w.SPIELTAGE == 0 || w.SPIELTAGE == -1) continue;
    w.Spiele_Nummer = Spiele_Wettbewerb_Anlegen(!(w.Modus & KO_SYSTEM), teams_von(w), w.SPIELTAGE, w.BEST_OF_X, w.Id,
                                                -1);
  }
}

int Wettbewerb_Spiele_Pro_Spieltag(const Wettbewerb_Daten* w, int spieltag) {
  if (!w) return 0;
  if (spieltag == -1) spieltag = w->Aktueller_Spieltag;
  if (spieltag < 0) return 0;
  if (w->Modus & SPIELE_PRO_SPIELTAG_VARIABEL) {
    if (w->Spiele_Nummer == -1) return 0;
    int n = 0;
    while (n < 255) {
      const int lock = Spiele_Lock_Spiel(w->Spiele_Nummer, spieltag, 0, n);
      if (!lock) break;
      Spiele_Unlock(lock);
      ++n;
    }
    return n;
  }
  const int teams = teams_von(*w);
  if (!(w->Modus & KO_SYSTEM)) return teams / 2;
  // Each knock-out round halves the field.
  return spieltag < 24 ? (teams + 1) / (2 << spieltag) : 0;
}

int Wettbewerb_Anz_Spiele_Spieltag(int32_t id, int spieltag) {
  const Wettbewerb_Daten* w = Wettbewerb_Zeiger(id);
  if (!w || spieltag < -1) return -1;
  return Wettbewerb_Spiele_Pro_Spieltag(w, spieltag);
}

int Wettbewerb_Los_Versatz(const Wettbewerb_Daten* w, int spieltag) {
  if (!w) return 0;
  if (spieltag == -1) spieltag = w->Aktueller_Spieltag;
  int summe = 0;
  for (int d = 0; d < std::min(spieltag, 255); ++d) summe += Wettbewerb_Spiele_Pro_Spieltag(w, d);
  return 2 * summe;
}

int Wettbewerb_Spiele_Davor(const Wettbewerb_Daten* w, int spieltag, int spiel) {
  if (!w) return 0;
  if (spieltag == -1) spieltag = w->Aktueller_Spieltag;
  if (spiel == -1) spiel = w->Spiel_Nr;
  const int legs = std::max(legs_von(*w), 1);
  const int davor = Wettbewerb_Los_Versatz(w, spieltag) / 2;
  return davor * legs + std::max(spiel, 0) * Wettbewerb_Spiele_Pro_Spieltag(w, spieltag);
}

const uint8_t* Wettbewerb_Paarungen_Holen(const Wettbewerb_Daten* w, int spieltag, int spiel) {
  uint8_t* puffer = Wettbewerb_Paarungs_Puffer();
  if (!puffer) return nullptr;
  if (!w) {
    std::memset(puffer, 0, 2 * WETTBEWERB_MAX_PAARUNGEN);
    return puffer;
  }
  puffer[0] = WETTBEWERB_KEIN_SLOT;
  if (spieltag == -1) spieltag = w->Aktueller_Spieltag;
  if (spieltag < 0) return puffer;
  const bool rueckspiel = spiel % 2 != 0;

  if (w->Modus & SPIELE_PRO_SPIELTAG_VARIABEL) {
    // Single matches (friendlies): the teams as they stand in the match list.
    for (int i = 0; i < WETTBEWERB_MAX_PAARUNGEN && w->Spiele_Nummer != -1; ++i) {
      const int lock = Spiele_Lock_Spiel(w->Spiele_Nummer, spieltag, spiel, i);
      if (!lock) break;
      const Spiele_Spiel* s = Spiele_Get_Spiel(lock, true);
      puffer[2 * i] = static_cast<uint8_t>(s->heim);
      puffer[2 * i + 1] = static_cast<uint8_t>(s->gast);
      Spiele_Unlock(lock);
    }
    return puffer;
  }

  const int spiele = std::min(Wettbewerb_Spiele_Pro_Spieltag(w, spieltag), WETTBEWERB_MAX_PAARUNGEN);
  if (w->Modus & KO_SYSTEM) {
    const int o = Wettbewerb_Los_Versatz(w, spieltag);
    // A pairing scheme of the file says which draw positions meet on this match day.
    const bool schema = o + 1 <= w->Anz_Wer_Gegen_Wen;
    for (int i = 0; i < spiele; ++i) {
      uint8_t seite[2];
      for (int s = 0; s < 2; ++s) {
        if (!schema) {
          seite[s] = los_an(*w, o + 2 * i + s);
          continue;
        }
        const int k = o + 2 * i + s;
        seite[s] = k < std::min(w->Anz_Wer_Gegen_Wen, WETTBEWERB_PAARUNG_BYTES) ? los_an(*w, o + w->Paarungen[k])
                                                                                : WETTBEWERB_KEIN_SLOT;
      }
      puffer[2 * i] = seite[rueckspiel ? 1 : 0];
      puffer[2 * i + 1] = seite[rueckspiel ? 0 : 1];
    }
    return puffer;
  }

  // League: the second half repeats the first with home and away exchanged;
  // with immediate return legs every odd match day returns the one before it.
  const int tage = halbserie(teams_von(*w));
  if (tage <= 0) return puffer;
  bool tauschen = false;
  int d = spieltag;
  if (w->Modus & RUECKSPIEL_SOFORT) {
    tauschen = d % 2 != 0;
    while (2 * tage <= d) {
      d -= 2 * tage;
      tauschen = !tauschen;
    }
    d /= 2;
  } else {
    while (d >= tage) {
      d -= tage;
      tauschen = !tauschen;
    }
  }
  if (rueckspiel) tauschen = !tauschen;
  const int p = paare_pro_spieltag(*w);
  for (int j = 0; j < spiele; ++j) {
    const int k = 2 * (d * p + j);
    const uint8_t heim = k + 1 < WETTBEWERB_PAARUNG_BYTES ? w->Paarungen[k] : WETTBEWERB_KEIN_SLOT;
    const uint8_t gast = k + 1 < WETTBEWERB_PAARUNG_BYTES ? w->Paarungen[k + 1] : WETTBEWERB_KEIN_SLOT;
    puffer[2 * j] = tauschen ? gast : heim;
    puffer[2 * j + 1] = tauschen ? heim : gast;
  }
  return puffer;
}

void Wettbewerb_Spiele_Eintragen(Wettbewerb_Daten* w) {
  int von = 0, bis = -1;
  if (!w || !eintrag_spieltage(*w, &von, &bis)) return;
  uint8_t paare[2 * WETTBEWERB_MAX_PAARUNGEN];
  for (int d = von; d <= bis; ++d) {
    const int spiele = std::min(Wettbewerb_Spiele_Pro_Spieltag(w, d), WETTBEWERB_MAX_PAARUNGEN);
    for (int leg = 0; leg < legs_von(*w); ++leg) {
      std::memcpy(paare, Wettbewerb_Paarungen_Holen(w, d, leg), sizeof paare);
      for (int i = 0; i < spiele; ++i) {
        const int lock = Spiele_Lock_Spiel(w->Spiele_Nummer, d, leg, i);
        if (!lock) continue;
        Spiele_Set_Teams(lock, team_auf_slot(*w, paare[2 * i]), team_auf_slot(*w, paare[2 * i + 1]));
        Spiele_Unlock(lock);
      }
    }
  }
}

void Wettbewerb_Auslosen(Wettbewerb_Daten* w) {
  if (!w || !(w->Modus & KO_SYSTEM) || !(w->Modus & LOSEN)) return;
  const int o = Wettbewerb_Los_Versatz(w, -1);
  const int spiele = Wettbewerb_Spiele_Pro_Spieltag(w, -1);
  if (o < 0 || o + 2 * spiele > WETTBEWERB_LOS_BYTES) return;
  Array_Mischen_Byte(w->Los_Reihenfolge + o, 2 * spiele);
  // Clubs of one country should not meet early in an international round;
  // after four more tries the draw stands as it is.
  if (spiele <= 4 || !Wettbewerb_Ist_International(w->Id)) return;
  for (int versuch = 0; versuch < 4 && landsleute_gepaart(*w, o, spiele); ++versuch)
    Array_Mischen_Byte(w->Los_Reihenfolge + o, 2 * spiele);
}

void Wettbewerb_Auslosung_Zeigen(Wettbewerb_Daten* w) {
  // Only the last group of a drawn stage shows it, for the whole stage.
  if (!w || !Option_Bilder_Anzeigen() || !w->Regel_3 || !(w->Modus & LOSEN) || w->Parallelgruppe != -1) return;
  // The draw screen presents the whole stage from its first group on.
  Wettbewerb_Auslosung_Haken(Wettbewerb_Get_Erste_Parallelgruppe(w->Id), 0);
}

void Wettbewerb_Spieltag_Vorbereiten(Wettbewerb_Daten* w) {
  Wettbewerb_Auslosen(w);
  Wettbewerb_Spiele_Eintragen(w);
  Wettbewerb_Auslosung_Zeigen(w);
  Wettbewerb_Spiele_Ordnen(w);
}

void Wettbewerb_Spiele_Ordnen(Wettbewerb_Daten* w) {
  if (!w || (w->BASISLIGA && !(w->Modus & AMATEUR_HEIMRECHT))) return;
  int von = 0, bis = -1;
  // Only ties of a single match change sides or places.
  if (w->BEST_OF_X != 1 || !eintrag_spieltage(*w, &von, &bis)) return;
  uint8_t paare[2 * WETTBEWERB_MAX_PAARUNGEN];
  int locks[WETTBEWERB_MAX_PAARUNGEN];
  for (int d = von; d <= bis; ++d) {
    const int spiele = std::min(Wettbewerb_Spiele_Pro_Spieltag(w, d), WETTBEWERB_MAX_PAARUNGEN);
    std::memcpy(paare, Wettbewerb_Paarungen_Holen(w, d, 0), sizeof paare);
    int n = 0;
    while (n < spiele && (locks[n] = Spiele_Lock_Spiel(w->Spiele_Nummer, d, 0, n)) != 0) ++n;
    auto teams = [&](int i) { return *Spiele_Get_Spiel(locks[i], true); };
    // The list-A slots of two pairs (or of the two sides of one) change their clubs with the matches.
    auto slots_tauschen = [&](int a, int b) {
      if (team_auf_slot(*w, a) >= 0 && team_auf_slot(*w, b) >= 0) std::swap(w->Liste_A[a], w->Liste_A[b]);
    };
    // Amateurs get the home right of a single match against a professional club.
    if (w->Modus & AMATEUR_HEIMRECHT) {
      for (int i = 0; i < n; ++i) {
        const Spiele_Spiel s = teams(i);
        if (s.heim >= 0 && s.gast >= 0 && Wettbewerb_Team_Amateur(s.gast) && !Wettbewerb_Team_Amateur(s.heim)) {
          Spiele_Set_Teams(locks[i], s.gast, s.heim);
          slots_tauschen(paare[2 * i], paare[2 * i + 1]);
        }
      }
    }
    // The tie of the highest-placed clubs comes first: a match weighs the
    // higher league level of its clubs, then the lower (-1 for a club in no
    // competition); of equal weights the earlier keeps its place.
    auto stufe = [](int team) { return Wettbewerb_Von_Team(team, false) == -1 ? -1 : Wettbewerb_Liga_Stufe(team); };
    int32_t gewicht[WETTBEWERB_MAX_PAARUNGEN];
    for (int i = 0; i < n; ++i) {
      const Spiele_Spiel s = teams(i);
      const int32_t a = stufe(s.heim), b = stufe(s.gast);
      gewicht[i] = 1000 * std::max(a, b) + std::min(a, b);
    }
    const int erste = (w->Modus & KO_SYSTEM) ? n : std::min(n, 1);
    for (int j = 0; j < erste; ++j) {
      for (int k = j + 1; k < n; ++k) {
        if (gewicht[j] + 1 >= gewicht[k]) continue;
        const Spiele_Spiel a = teams(j), b = teams(k);
        Spiele_Set_Teams(locks[j], b.heim, b.gast);
        Spiele_Set_Teams(locks[k], a.heim, a.gast);
        slots_tauschen(paare[2 * j], paare[2 * k]);
        slots_tauschen(paare[2 * j + 1], paare[2 * k + 1]);
        std::swap(gewicht[j], gewicht[k]);
      }
    }
    for (int i = 0; i < n; ++i) Spiele_Unlock(locks[i]);
  }
}

bool Wettbewerb_Team_Amateur(int team) {
  if (!Wettbewerbe_Geladen() || team < 0) return false;
  const int heimatland = Team_Deutschland();
  if (heimatland >= 0 && Wettbewerb_Von_Team(team, true) == -1 && nation(team) == heimatland) return true;
  for (int i = 0; i < MAX_WETTBEWERBE; ++i) {
    const Wettbewerb_Daten& w = *Wettbewerb_Record(i);
    if (benutzt(w) && w.AMATEUR_LIGA && Wettbewerb_Team_In_Listen(i, team, false, w.Gestartet ? 0 : 1)) return true;
  }
  return false;
}
