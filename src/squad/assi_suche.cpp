#include "squad/assi_suche.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <iterator>
#include <vector>

#include "records/spieler.h"
#include "records/team.h"
#include "squad/team_mittel.h"
#include "records/team_staerke.h"
#include "records/teamspieler.h"
#include "platform/debug.h"
#include "platform/liste.h"
#include "platform/zufall.h"
#include "squad/assis.h"
#include "records/option.h"

namespace {

constexpr int kSpalten = ASSI_GROBFELD_SPALTEN;
constexpr int kZeilen = ASSI_GROBFELD_ZEILEN;
constexpr uint16_t kFrei = 0xFFFF;
constexpr uint16_t kBesetzt = 20000;  // a region already searched for
constexpr int32_t kFremd = 9999;      // a cell outside the line looked at
constexpr uint32_t kUnverfuegbar = 0xFC0;
constexpr int kVersuche = 1000;
// The importance of a search for what the squad needs starts here; a wish of
// a whole squad stays below it.
constexpr int kBedarf = 100;

// Lines by position class: goalkeepers, defence, midfield, attack.
constexpr int kLinieMin[4] = {2, 4, 5, 3};
constexpr int kLinieMax[4] = {3, 6, 8, 5};
// The field lines in one of the six orders, drawn each time.
constexpr int kReihenfolgen[6][3] = {{1, 2, 3}, {1, 3, 2}, {2, 3, 1}, {2, 1, 3}, {3, 1, 2}, {3, 2, 1}};
// Weight of a coarse column by its third of the pitch, in percent.
constexpr int kGewicht[3] = {100, 80, 120};
// Fine columns of each coarse row: the touchline rows are a column wider.
constexpr int kSpalteVon[kZeilen] = {0, 4, 7, 10, 13};
constexpr int kSpalteBis[kZeilen] = {3, 6, 9, 12, 16};

int drittel(int zelle) { return zelle % kSpalten / 3; }

struct Fenster {
  int spalte = -1, zeile = -1;  // top left cell
  int leer = 0;
};

// The 3 x 3 windows of the coarse pitch in the drawn directions. Buying looks
// for the weakest (`staerkste` false), letting go for the strongest; with a
// line, cells outside its third count against the window.
Fenster fenster_suchen(const uint16_t* feld, int linie, bool staerkste) {
  const bool von_links = Zufall_Bereich(0, 1) != 0;
  const bool von_oben = Zufall_Bereich(0, 1) != 0;
  Fenster bestes;
  int64_t bester_wert = 0;
  for (int i = 0; i < kSpalten - 2; ++i) {
    const int s0 = von_links ? i : kSpalten - 3 - i;
    for (int j = 0; j < kZeilen - 2; ++j) {
      const int z0 = von_oben ? j : kZeilen - 3 - j;
      int64_t wert = 0;
      int leer = 0;
      for (int z = z0; z < z0 + 3; ++z) {
        for (int s = s0; s < s0 + 3; ++s) {
          const int zelle = z * kSpalten + s;
          if (feld[zelle] == 0)
            ++leer;
          else
            wert += feld[zelle] * kGewicht[drittel(zelle)] / 100;
          if (linie >= 1 && drittel(zelle) != linie - 1) wert += staerkste ? -kFremd : kFremd;
        }
      }
      const bool besser = staerkste ? wert > bester_wert : wert < bester_wert;
      if (bestes.spalte < 0 || besser) {
        bestes = {s0, z0, leer};
        bester_wert = wert;
      }
    }
  }
  return bestes;
}

// The first line in a drawn order whose count is below its least (`zu_wenig`)
// or above its most; -1 when none.
int linie_waehlen(const int (&je_linie)[4], bool zu_wenig) {
  for (int linie : kReihenfolgen[Zufall_Bereich(0, 5)]) {
    if (zu_wenig ? je_linie[linie] < kLinieMin[linie] : je_linie[linie] > kLinieMax[linie]) return linie;
  }
  return -1;
}

int freies_profil(const Team_Suchprofile& p) {
  for (int i = 0; i < SUCHPROFILE; ++i)
    if (p.prioritaet[i] == kFrei) return i;
  return -1;
}

int32_t gesamtstaerke(int team) {
  int32_t staerke[TEAM_STAERKE_FELDER];
  Team_Staerke(team, TEAM_STAERKE_ALLES, 0, staerke);
  return staerke[TEAM_STAERKE_SCHNITT];
}

struct Kandidat {
  int spnr;
  int32_t staerke;
  int32_t alter;
  int anzahl;  // players counted in his cell
};

}  // namespace

int Assi_Wert_Skalieren(int team) { return Team_Finanzkraft(team) / 17 + 20; }
int Assi_Kader_Minimum(int team) { return Team_Finanzkraft(team) / 17 + 17; }

void Assi_Suchprofil_Setzen(int team, int profil, int wichtigkeit, int grob_zelle) {
  auto* p = static_cast<Team_Suchprofile*>(Team_Zeiger(TEAM_SUCHPROFILE, team, nullptr, WERT_LESEN));
  if (p == nullptr || profil < 0 || profil >= SUCHPROFILE) return;

  int32_t lo = 1, hi = 999;
  Team_Staerke_Grenzen(team, &lo, &hi);
  int32_t s = gesamtstaerke(team);
  if (!Team_Hat_Manager(team)) {
    if (Zufall_Bereich(0, 100) > 50 && Option_Staerke_Mitteln())
      s = (s + Team_Wert(TEAM_STAERKE_GESAMT, team, 0, WERT_LESEN)) / 2;
  } else if (Assis_Finde_Assistent(team, ASSI_TRANSFERS) >= 0) {
    // A manager's assistant does not go for the very best.
    hi = std::min(hi, Zufall_Bereich(930, 960));
  }
  s = std::clamp(s, lo, std::max(lo, hi));

  p->prioritaet[profil] = static_cast<uint16_t>(wichtigkeit);
  std::memset(p->rest + profil * SUCHPROFIL_ZUSTAND, 0, SUCHPROFIL_ZUSTAND);
  p->spieler[profil] = 0xFFFF;
  p->alter_min[profil] = 16;
  p->alter_max[profil] = 35;

  const int32_t f = Team_Finanzkraft(team);
  const int32_t ausreisser = Zufall_Bereich(0, 100);
  if (ausreisser == 50 || ausreisser == 51) {
    const int32_t auf = Zufall_Bereich(100, 300);
    s = std::clamp(s + auf - Zufall_Bereich(100, 300), 10, 995);
  }
  // Richer clubs look further up from the bottom of their band and over a wider range upwards.
  const int32_t d = s - lo;
  const int32_t c = (3 * d + (2 * f * 7 * d) / 100) / 10;
  const int32_t w = Zufall_Bereich(80, 100);
  const int32_t hoch = w * f / 100;
  const int32_t tief = w - hoch;
  // A poor club looks well below its own strength, a manager's as the
  // computer's: what it can pay for decides, not what it fields.
  int32_t min = std::clamp(lo + c - tief, 1, 999);
  int32_t max = std::clamp(lo + c + hoch, 1, 999);
  for (int schritt = 0; schritt < kVersuche && max - min < 80; ++schritt) {
    if (max < 999)
      ++max;
    else
      --min;
  }
  p->staerke_min[profil] = static_cast<uint16_t>(min);
  p->staerke_max[profil] = static_cast<uint16_t>(max);

  p->torwart[profil] = grob_zelle < 0 ? 1 : 0;
  if (grob_zelle < 0) {
    // A keeper's place is the goal, not the zone a field player was last looked for in.
    p->zone_von[profil] = p->zone_bis[profil] = SP_POSITION_TORWART;
  } else if (grob_zelle < ASSI_GROBFELD_TORWARTE) {
    const int gs = grob_zelle % kSpalten, gz = grob_zelle / kSpalten;
    int z1 = std::clamp(3 * gs, 0, 26), z2 = std::clamp(3 * gs + 2, 0, 26);
    int s1 = kSpalteVon[gz], s2 = kSpalteBis[gz];
    if (z2 - z1 + 1 < 3) z1 = std::max(z1 - 2, 0), z2 = std::min(z2 + 2, 26);
    if (s2 - s1 + 1 < 3) s1 = std::max(s1 - 2, 0), s2 = std::min(s2 + 2, 16);
    p->zone_von[profil] = static_cast<uint16_t>(z1 * 17 + s1);
    p->zone_bis[profil] = static_cast<uint16_t>(z2 * 17 + s2);
  }
  p->aktiv[profil] = 1;
}

bool Assi_Spieler_Abgeben(int team, bool torwart, int fenster_spalte, int fenster_zeile,
                          const uint8_t je_zelle[ASSI_GROBFELD_TORWARTE]) {
  struct Spieler {
    int spnr;
    int32_t alter, lieb;
  };
  std::vector<Spieler> abgebbar;
  int64_t alter_summe = 0;
  int alle = 0;
  Liste* liste = Team_Liste(5, team);
  for (Liste_Element* e = liste ? liste->naechstes : nullptr; e; e = e->naechstes) {
    const int spnr = static_cast<int>(e->schluessel);
    const int32_t alter = Spieler_Wert(SP_ALTER, spnr, 0, WERT_LESEN);
    alter_summe += alter;
    ++alle;
    // Only his own players the club may sell, none it is bound to keep, and no
    // one near the end of his career.
    if ((static_cast<uint32_t>(Teamspieler_Wert(TEAMSP_FLAGS, team, spnr, 0, WERT_LESEN)) & kUnverfuegbar) ||
        Teamspieler_Wert(TEAMSP_VON_TEAM, team, spnr, 0, WERT_LESEN) != team ||
        Teamspieler_Wert(TEAMSP_WERT_324, team, spnr, 0, WERT_LESEN) != 0 || alter >= Zufall_Bereich(31, 35))
      continue;
    abgebbar.push_back({spnr, alter, Spieler_Wert(SP_LIEBLINGSPOS, spnr, 0, WERT_LESEN)});
  }
  const bool alt = alle > 0 && alter_summe > 28 * alle;

  std::vector<Kandidat> kandidaten;
  int hoechste = 0;
  if (torwart) {
    for (const Spieler& s : abgebbar)
      if (Spieler_Wert(SP_ART, s.spnr, 0, WERT_LESEN) == 0)
        kandidaten.push_back({s.spnr, Spieler_Wert(SP_TORWART_STAERKE, s.spnr, 0, WERT_LESEN), s.alter, 0});
  } else {
    for (int z = fenster_zeile; z < fenster_zeile + 3 && z < kZeilen; ++z) {
      for (int sp = fenster_spalte; sp < fenster_spalte + 3 && sp < kSpalten; ++sp) {
        if (z < 0 || sp < 0) continue;
        const int zelle = z * kSpalten + sp;
        hoechste = std::max<int>(hoechste, je_zelle[zelle]);
        for (const Spieler& s : abgebbar) {
          const int32_t reihe = s.lieb / 17, spalte = s.lieb % 17;
          const bool drin = s.lieb >= 0 && s.lieb < SP_POSITION_TORWART && reihe / 3 == sp && spalte >= kSpalteVon[z] &&
                            spalte <= kSpalteBis[z];
          if (alt || drin)
            kandidaten.push_back({s.spnr, Spieler_Wert(SP_STAERKE, s.spnr, 0, WERT_LESEN), s.alter, je_zelle[zelle]});
        }
      }
    }
  }

  // From the most crowded cells down: the first cells that offer anyone decide.
  const int32_t f = Team_Finanzkraft(team);
  for (int stufe = hoechste; stufe >= 0; --stufe) {
    int sieger = -1;
    int64_t bester = 0;
    for (const Kandidat& k : kandidaten) {
      if (k.anzahl < stufe) continue;
      int64_t wert;
      bool besser;
      if (f < 20 || (f <= 70 && alt)) {
        // A poor club, or an old squad: the oldest of the strong ones earns most.
        wert = int64_t{k.alter} * 2 * k.staerke / 100;
        besser = wert > bester;
      } else if (f > 70) {
        // A rich club lets the young go last.
        wert = int64_t{100 - 2 * k.alter} * k.staerke / 100;
        besser = wert < bester;
      } else {
        wert = int64_t{k.staerke} * Zufall(0, 100) / 100;
        besser = wert < bester;
      }
      if (sieger < 0 || besser) {
        sieger = k.spnr;
        bester = wert;
      }
    }
    if (sieger >= 0) {
      Teamspieler_Wert(TEAMSP_FLAGS, team, sieger, static_cast<int32_t>(TEAMSP_FLAG_ZUM_VERKAUF), WERT_BITS_SETZEN);
      return true;
    }
  }
  return false;
}

void Assi_Suche_Analysiere_Grobes_Spielfeld(int team, const uint16_t grob[ASSI_GROBFELD_WERTE],
                                            const Assi_Kader_Zahlen& zahlen) {
  if (Assis_Finde_Assistent(team, ASSI_TRANSFERS) < 0 || grob == nullptr) return;
  auto* profile = static_cast<Team_Suchprofile*>(Team_Zeiger(TEAM_SUCHPROFILE, team, nullptr, WERT_LESEN));
  if (profile == nullptr) return;
  for (int i = 0; i < SUCHPROFILE; ++i)
    if (profile->prioritaet[i] == kFrei) profile->aktiv[i] = 0;

  const int32_t mittel = grob[ASSI_GROBFELD_MITTEL];
  const int minimum = Assi_Kader_Minimum(team);
  const int maximum = Assi_Wert_Skalieren(team);

  // Buying: every profile made counts as a player to come, and its region or
  // line as filled, so that the next one looks elsewhere.
  uint16_t feld[ASSI_GROBFELD_TORWARTE];
  std::memcpy(feld, grob, sizeof feld);
  int32_t torwart_summe = grob[ASSI_GROBFELD_TORWARTE];
  int torwarte = zahlen.torwarte;
  int je_linie[4];
  std::copy(std::begin(zahlen.je_art), std::end(zahlen.je_art), je_linie);
  int kader = zahlen.spieler;
  // A need comes before a wish. A club short of keepers looks for one first,
  // and a club with fewer players it can field than its squad minimum for
  // more, even when every profile is taken by older searches that nobody on
  // the market fits: the least important one that waits for no player made
  // for it gives way. For the squad only a wish does (made while the club was
  // whole, below a need's importance): four such wishes held every profile of
  // clubs that went down to 14 players and named no full bench.
  bool torwart_gesucht = false;
  for (int i = 0; i < SUCHPROFILE; ++i) torwart_gesucht |= profile->aktiv[i] && profile->torwart[i];
  const bool torwart_fehlt = torwarte < 2 && !torwart_gesucht;
  if ((torwart_fehlt || kader < minimum) && freies_profil(*profile) < 0) {
    int weicht = -1;
    for (int i = 0; i < SUCHPROFILE; ++i)
      if (profile->spieler[i] == kFrei && (torwart_fehlt || profile->prioritaet[i] < kBedarf) &&
          (weicht < 0 || profile->prioritaet[i] < profile->prioritaet[weicht]))
        weicht = i;
    if (weicht >= 0) {
      profile->prioritaet[weicht] = kFrei;
      profile->aktiv[weicht] = 0;
    }
  }
  // A keeper short is a need, not a wish: the club looks for him even with
  // its squad at the most its money allows (a club in debt, at 20, once
  // played a season with one keeper and never looked for another).
  for (int profil = freies_profil(*profile); (kader < maximum || torwarte < 2) && profil >= 0;
       profil = freies_profil(*profile)) {
    const bool zu_wenig_torwarte = torwarte < 2;
    // Weak keepers are looked to while the line has room for one more: a club
    // below its squad minimum, which lets nobody go, signed keeper after
    // keeper for their strength, up to seven of its twenty, and named a bench
    // of keepers.
    const bool torwart = zu_wenig_torwarte || (torwarte < kLinieMax[0] && torwart_summe / torwarte * 100 < 70 * mittel);
    int linie = -1, mangel = 0;
    if (zu_wenig_torwarte) {
      linie = 0;
      mangel = 2 - torwarte;
    } else if (!torwart) {
      linie = linie_waehlen(je_linie, true);
      if (linie >= 0) mangel = kLinieMin[linie] - je_linie[linie];
    }

    int zelle = -1, leer = 0;
    if (!torwart) {
      const Fenster f = fenster_suchen(feld, linie, false);
      leer = f.leer;
      if (linie < 0 && leer < 6) break;
      for (int versuch = 0; zelle < 0; ++versuch) {
        if (versuch == kVersuche || leer == 0) {
          Debug_Printf("Assi_Suche_Analysiere_Grobes_Spielfeld: zaehler>1000!");
          return;
        }
        const int z = f.zeile + Zufall_Bereich(0, 2);
        const int s = f.spalte + Zufall_Bereich(0, 2);
        if (feld[z * kSpalten + s] == 0) zelle = z * kSpalten + s;
      }
    }

    int wichtigkeit;
    if (linie >= 0)
      wichtigkeit = std::max(kBedarf, (minimum - kader) * 10 + kBedarf) + mangel * 10 + (linie == 0 ? 30 : 0);
    else if (kader < minimum)
      wichtigkeit = (minimum - kader) * 10 + kBedarf;
    else
      wichtigkeit = (leer - 6) * 20;
    wichtigkeit = std::clamp(wichtigkeit + Zufall_Bereich(0, 20), 1, 999);
    Assi_Suchprofil_Setzen(team, profil, wichtigkeit, zelle);

    if (torwart) {
      torwart_summe = kBesetzt;
      ++torwarte;
    } else {
      feld[zelle] = kBesetzt;
      // The line the profile fills: the one that was short, else the third its region lies in.
      ++je_linie[linie >= 1 ? linie : drittel(zelle) + 1];
    }
    ++kader;
  }

  // Letting go, judged on the squad as it is.
  if (zahlen.spieler <= minimum) return;
  const int32_t torwart_schnitt = zahlen.torwarte > 0 ? grob[ASSI_GROBFELD_TORWARTE] / zahlen.torwarte : 0;
  if (zahlen.torwarte > 3 || (zahlen.torwarte > 2 && torwart_schnitt * 100 > 140 * mittel)) {
    Assi_Spieler_Abgeben(team, true, -1, -1, zahlen.je_zelle);
    return;
  }
  const int linie = linie_waehlen(zahlen.je_art, false);
  if (linie < 1) return;
  const Fenster f = fenster_suchen(grob, linie, true);
  Assi_Spieler_Abgeben(team, false, f.spalte, f.zeile, zahlen.je_zelle);
}
