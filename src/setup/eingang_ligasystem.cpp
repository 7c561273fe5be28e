/*
 * Derives the levels of a country's leagues from the display links in the competition table, and
 * checks, lists and changes them for the editor. Leagues that share a group form a row, a row is
 * known by the index of its head, and the successor links lead from row to row. Nothing is cached
 * here: each query walks the table again, while the lists of Eingang_Reihen are snapshots that go
 * stale after a change. Public functions take competition ids, but heads, successors and table
 * places are record indices, so ids are converted on entry.
 */
#include "setup/eingang_ligasystem.h"

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "host/cp1252.h"
#include "platform/debug.h"
#include "platform/temp.h"
#include "records/team.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_modify.h"

namespace {

// The league heading a league's display group (the row of its level).
int gruppen_kopf(int index) {
  // The group counts only if it leads to a record with a name; otherwise the league heads its own
  // row. An ungrouped league 7 gives 7, while leagues 8 and 9 with group 8 both give 8, so two
  // leagues are in one row exactly when these numbers are equal.
  const Wettbewerb_Daten* w = Wettbewerb_Record(index);
  if (!w || !w->Name[0]) return -1;
  return Wettbewerb_Record(w->Visuell_Gruppe) && Wettbewerb_Record(w->Visuell_Gruppe)->Name[0] ? w->Visuell_Gruppe
                                                                                               : index;
}

// The head of the level above: the league whose visual successor is a league of this row.
int kopf_darueber(int kopf) {
  // The scan stops at the first record without a name, so the table must be filled without gaps.
  // If several leagues lead into the row, the first by index decides, and its head is returned so
  // that a caller can climb on from there.
  for (int i = 0; i < MAX_WETTBEWERBE && Wettbewerb_Record(i)->Name[0]; ++i) {
    const int n = Wettbewerb_Record(i)->Visueller_Nachfolger;
    if (n >= 0 && gruppen_kopf(n) == kopf) return gruppen_kopf(i);
  }
  return -1;
}

// Follows the first league of the row, by index, that has a successor. The other leagues are not
// consulted, so a row is taken to lead to one common level below.
int kopf_darunter(int kopf) {
  for (int i = 0; i < MAX_WETTBEWERBE && Wettbewerb_Record(i)->Name[0]; ++i)
    if (gruppen_kopf(i) == kopf && Wettbewerb_Record(i)->Visueller_Nachfolger >= 0)
      return gruppen_kopf(Wettbewerb_Record(i)->Visueller_Nachfolger);
  return -1;
}

// Counts the steps up until no row leads into the current one: with two rows above it a league
// gets level 2, and a top league gets 0.
int ebene_von_index(int index) {
  int kopf = gruppen_kopf(index);
  if (kopf < 0) return -1;
  int ebene = 0;
  // Bounded: a display chain that loops cannot hang the editor.
  for (int k = kopf_darueber(kopf); k >= 0 && ebene < MAX_WETTBEWERBE; k = kopf_darueber(k)) ++ebene;
  return ebene;
}

// The out values are written only once the record is found; on false they keep what the caller had
// in them.
bool zaehlen(int index, int* absteiger, int* aufsteiger) {
  const Wettbewerb_Daten* w = Wettbewerb_Record(index);
  if (!w || !w->Name[0]) return false;
  const int eigene = ebene_von_index(index);
  *absteiger = *aufsteiger = 0;
  for (int p = 0; p < w->TEAMS && p < MAX_TEAMS_PRO_WETTBEWERB; ++p) {
    // Each table place holds the index of the competition its club goes to. A place that holds the
    // league's own index means staying there.
    const int ziel = w->Quali_Fuer[0][p];
    if (ziel < 0 || ziel == index || !Wettbewerb_Record(ziel) || !Wettbewerb_Record(ziel)->Name[0]) continue;
    const int e = ebene_von_index(ziel);
    // A larger number lies deeper: from level 1, a place leading to level 2 is a relegation and
    // one leading to level 0 a promotion. A target on the same level counts as neither.
    if (e > eigene) ++*absteiger;
    if (e >= 0 && e < eigene) ++*aufsteiger;
  }
  return true;
}

// Relegated and promoted places of all leagues of a row.
void reihe_zaehlen(int kopf, int* absteiger, int* aufsteiger) {
  *absteiger = *aufsteiger = 0;
  for (int i = 0; i < MAX_WETTBEWERBE && Wettbewerb_Record(i)->Name[0]; ++i) {
    int ab = 0, auf = 0;
    if (gruppen_kopf(i) != kopf || !zaehlen(i, &ab, &auf)) continue;
    *absteiger += ab;
    *aufsteiger += auf;
  }
}

}  // namespace

int Eingang_Liga_Ebene(int32_t id) { return ebene_von_index(Wettbewerb_Index_Von_Id(id)); }

// No lookup of a league by its level (Eingang_Get_Wettbewerb_Aus_Ebene): nothing
// in the editor asks for one.
bool Eingang_Get_Absteiger_Aufsteiger(int32_t id, int* absteiger, int* aufsteiger) {
  if (!absteiger || !aufsteiger) {
    Debug_Printf("Eingang_Get_Absteiger_Aufsteiger: Zeiger==NULL!\n");
    return false;
  }
  return zaehlen(Wettbewerb_Index_Von_Id(id), absteiger, aufsteiger);
}

bool Eingang_Liga_Pruefen(int32_t id, int vereine, char* text, std::size_t groesse) {
  const int index = Wettbewerb_Index_Von_Id(id);
  const Wettbewerb_Daten* w = Wettbewerb_Record(index);
  if (!w || !w->Name[0] || !text || groesse == 0) return false;
  const int kopf = gruppen_kopf(index);
  int r_eigen = 0, p_eigen = 0;
  // Places are balanced row against row, since parallel leagues share the levels above and below.
  // The leagues of one row therefore report the same place problems, while the club count is
  // checked for the single league.
  reihe_zaehlen(kopf, &r_eigen, &p_eigen);
  const int unten = kopf_darunter(kopf), oben = kopf_darueber(kopf);
  std::string t = w->Name;
  if (w->Id == 0) t += " (nicht bewegbar) ";
  t += ": ";
  std::string probleme;
  // The club count comes from the caller and not from the league's own list, so a count that is
  // not entered in the table can be checked too.
  const int diff = vereine - w->TEAMS;
  if (diff > 0) probleme += " " + std::to_string(diff) + " Vereine zuviel";
  if (diff < 0) probleme += " " + std::to_string(-diff) + " Vereine zuwenig";
  if (unten >= 0) {
    int r = 0, p_unten = 0;
    reihe_zaehlen(unten, &r, &p_unten);
    // As many clubs must come up from the row below as go down from this one. With 4 promoted
    // below and 3 relegated here the text reports 1 Absteiger zuwenig; with 2 promoted below, 1
    // zuviel.
    if (p_unten != r_eigen) {
      if (!probleme.empty()) probleme += " / ";
      probleme += p_unten > r_eigen ? " " + std::to_string(p_unten - r_eigen) + " Absteiger zuwenig"
                                    : " " + std::to_string(r_eigen - p_unten) + " Absteiger zuviel";
    }
  }
  if (oben >= 0) {
    int r_oben = 0, p = 0;
    reihe_zaehlen(oben, &r_oben, &p);
    // The same balance towards the row above: if that relegates 3 and this row promotes 2, 1
    // Aufsteiger zuwenig is reported.
    if (r_oben != p_eigen) {
      if (!probleme.empty()) probleme += " bzw. ";
      probleme += r_oben > p_eigen ? " " + std::to_string(r_oben - p_eigen) + " Aufsteiger zuwenig"
                                   : " " + std::to_string(p_eigen - r_oben) + " Aufsteiger zuviel";
    }
  }
  t += probleme.empty() ? "Ok." : probleme;
  String_Kopieren_Max(text, t.c_str(), static_cast<int>(groesse));
  return probleme.empty();
}

// ---- The league view of the editor ------------------------------------------------

namespace {

// A league of the view: a base league's main record (its groups stand behind it).
bool ist_liga(int i) {
  const Wettbewerb_Daten* w = Wettbewerb_Record(i);
  return w && w->Name[0] && w->BASISLIGA && !w->Dummy && (w->Haupt == i || w->Haupt < 0);
}

bool ist_oben(int i) { return ist_liga(i) && kopf_darueber(gruppen_kopf(i)) < 0; }

// The leagues of a row, by index.
std::vector<int> reihe_von(int kopf) {
  // Narrower than the row in reihe_zaehlen, which takes in every record with this head. Here only
  // main records of base leagues count, so the list can be empty although the head exists.
  std::vector<int> r;
  for (int i = 0; i < MAX_WETTBEWERBE && Wettbewerb_Record(i)->Name[0]; ++i)
    if (ist_liga(i) && gruppen_kopf(i) == kopf) r.push_back(i);
  return r;
}

// The countries other than the home country that have leagues, in country order.
std::set<int32_t> laender_mit_ligen(int32_t heim) {
  // The set sorts by country number and drops duplicates, which gives the foreign row its order
  // and makes the set's size the number of countries.
  std::set<int32_t> laender;
  for (int i = 0; i < MAX_WETTBEWERBE && Wettbewerb_Record(i)->Name[0]; ++i)
    if (ist_oben(i) && Wettbewerb_Record(i)->LAND != heim) laender.insert(Wettbewerb_Record(i)->LAND);
  return laender;
}

}  // namespace

int32_t Eingang_Heimatland() {
  // Countries are entries of the team table, and a league's LAND is compared with that entry's
  // number.
  for (int t = 0; t < Team_Anzahl(); ++t)
    if (Team_Ist_Land(t) && Team_Ist_Deutschland(t)) return t;
  for (int i = 0; i < MAX_WETTBEWERBE && Wettbewerb_Record(i)->Name[0]; ++i)
    if (ist_oben(i)) return Wettbewerb_Record(i)->LAND;
  return -1;
}

Eingang_Reihen Eingang_Ligasystem_Reihen(std::vector<std::string>* warnungen) {
  Eingang_Reihen r;
  const int32_t heim = Eingang_Heimatland();
  auto warnen = [&](const char* text) {
    if (warnungen && std::find(warnungen->begin(), warnungen->end(), text) == warnungen->end())
      warnungen->push_back(text);
  };
  int kopf = -1;
  // The first top league of the home country fixes the system that is walked down. Without one the
  // head stays -1, the walk is skipped and the home rows stay empty.
  for (int i = 0; i < MAX_WETTBEWERBE && Wettbewerb_Record(i)->Name[0] && kopf < 0; ++i)
    if (ist_oben(i) && Wettbewerb_Record(i)->LAND == heim) kopf = gruppen_kopf(i);
  // Bounded: a display chain that loops cannot hang the editor.
  for (; kopf >= 0 && r.ebenen < MAX_WETTBEWERBE; kopf = kopf_darunter(kopf), ++r.ebenen) {
    const std::vector<int> reihe = reihe_von(kopf);
    if (reihe.size() > static_cast<std::size_t>(EINGANG_LIGEN_PRO_REIHE))
      warnen(
          "Sie arbeiten mit einem Ligasystem, daß über mehr als 8 horizontale Ebenen verfügt. Da deren "
          "Darstellung im Editor nicht komplett möglich ist, kann es zu Problemen im Editor kommen."_w);
    // Deeper levels are not stored, but the loop still advances and counts them, which the warning
    // after it relies on.
    if (r.ebenen >= EINGANG_REIHE_AUSLAND) continue;
    std::vector<int32_t>& ziel = r.ligen[r.ebenen];
    for (int i : reihe)
      if (ziel.size() < static_cast<std::size_t>(EINGANG_LIGEN_PRO_REIHE)) ziel.push_back(Wettbewerb_Record(i)->Id);
  }
  if (r.ebenen > EINGANG_REIHE_AUSLAND)
    warnen(
        "Sie arbeiten mit einem deutschen Ligasystem, daß über mehr als 4 vertikale Ebenen verfügt. Da deren "
        "Darstellung im Editor nicht komplett möglich ist, kann es zu Problemen im Editor kommen."_w);
  std::vector<int32_t>& ausland = r.ligen[EINGANG_REIHE_AUSLAND];
  for (int32_t land : laender_mit_ligen(heim)) {
    // Parallel top leagues share a head and are entered once, so more than one head means separate
    // systems in the same country. Only the first of them is shown.
    std::vector<int> koepfe;
    for (int i = 0; i < MAX_WETTBEWERBE && Wettbewerb_Record(i)->Name[0]; ++i)
      if (ist_oben(i) && Wettbewerb_Record(i)->LAND == land &&
          std::find(koepfe.begin(), koepfe.end(), gruppen_kopf(i)) == koepfe.end())
        koepfe.push_back(gruppen_kopf(i));
    if (koepfe.size() > 1)
      warnen(
          "Sie arbeiten mit einem ausländischen Ligasystem, daß über mehr als eine Liga verfügt. Da deren "
          "Darstellung im Editor nicht komplett möglich ist, kann es zu Problemen im Editor kommen."_w);
    // The limit of eight holds for the whole foreign row, not per country: after seven leagues, a
    // country with two parallel top leagues gets just one of them in.
    for (int i : reihe_von(koepfe.front()))
      if (ausland.size() < static_cast<std::size_t>(EINGANG_LIGEN_PRO_REIHE))
        ausland.push_back(Wettbewerb_Record(i)->Id);
  }
  return r;
}

// A league that was cut off by the limit per row or lies below the fourth home level also gives
// -1.
int Eingang_Liga_Reihe(const Eingang_Reihen& reihen, int32_t id) {
  for (int r = 0; r < EINGANG_REIHEN; ++r)
    if (std::find(reihen.ligen[r].begin(), reihen.ligen[r].end(), id) != reihen.ligen[r].end()) return r;
  return -1;
}

bool Eingang_Liga_Hat_Nachbar(int32_t id, bool darunter) {
  const int kopf = gruppen_kopf(Wettbewerb_Index_Von_Id(id));
  if (kopf < 0) return false;
  return (darunter ? kopf_darunter(kopf) : kopf_darueber(kopf)) >= 0;
}

int Eingang_Liga_Vereine(int32_t id) {
  const Wettbewerb_Daten* w = Wettbewerb_Zeiger(id);
  if (!w) return 0;
  int n = 0;
  // An end marker within the entered range is skipped as an empty slot; counting goes on behind
  // it.
  for (int k = 0; k < w->Teams_Gemeldet && k < MAX_TEAMS_PRO_WETTBEWERB; ++k)
    if (w->Liste_A[k] != WETTBEWERB_LISTE_ENDE) ++n;
  return n;
}

void Eingang_Auf_Abstieg_Setzen(int32_t id, bool abstieg, int anzahl) {
  const int index = Wettbewerb_Index_Von_Id(id);
  Wettbewerb_Daten* w = Wettbewerb_Record(index);
  if (!w || !w->Name[0]) return;
  const int kopf = gruppen_kopf(index);
  const int nachbar = abstieg ? kopf_darunter(kopf) : kopf_darueber(kopf);
  if (nachbar < 0) return;
  const std::vector<int> ziele = reihe_von(nachbar);
  // Also protects the division by the number of leagues further down.
  if (ziele.empty()) return;
  const int plaetze = std::clamp(w->TEAMS, 0, MAX_TEAMS_PRO_WETTBEWERB);
  anzahl = std::clamp(anzahl, 0, plaetze);
  int32_t* platz = w->Quali_Fuer[0];
  const auto ist_ziel = [&](int32_t z) { return std::find(ziele.begin(), ziele.end(), z) != ziele.end(); };
  // The places are dealt out to the leagues in turn, so that every league of
  // the level takes its share and the rest goes to the first ones. (Dealing
  // only one further place would lose clubs when the count leaves a remainder
  // of two or more.)
  std::vector<int> reihenfolge;
  // With 3 places for leagues 4 and 5, one full round gives 4, 5 and the remainder adds 4. The
  // remainder is smaller than the number of leagues, so the index in the second loop stays in
  // range.
  const int je = anzahl / static_cast<int>(ziele.size());
  for (int k = 0; k < je; ++k) reihenfolge.insert(reihenfolge.end(), ziele.begin(), ziele.end());
  for (int k = 0; reihenfolge.size() < static_cast<std::size_t>(anzahl); ++k) reihenfolge.push_back(ziele[k]);
  if (abstieg) {
    int p = plaetze - 1;
    // Relegation fills from the last place upwards: in a table of 20, the order 4, 5, 4 goes to
    // indices 19, 18 and 17.
    for (int z : reihenfolge) platz[p--] = z;
    // Old places leading to that level are taken back into the league. Places with other targets,
    // such as promotion, are left as they are.
    for (; p >= 0; --p)
      if (ist_ziel(platz[p])) platz[p] = index;
  } else {
    // Each league's promoted clubs stand together at the top.
    std::stable_sort(reihenfolge.begin(), reihenfolge.end(), [&](int a, int b) {
      // Sorts by position in the target list, not by number: 4, 5, 4 becomes 4, 4, 5 from the top
      // place down.
      return std::find(ziele.begin(), ziele.end(), a) < std::find(ziele.begin(), ziele.end(), b);
    });
    int p = 0;
    for (int z : reihenfolge) platz[p++] = z;
    for (; p < plaetze; ++p)
      if (ist_ziel(platz[p])) platz[p] = index;
  }
}

int Eingang_Spieltage_Auswahl(int teams, int32_t* werte, int max) {
  if (teams < 1 || !werte) return 0;
  // A round robin takes one round less than there are clubs, or as many rounds as clubs when their
  // number is odd. Both 17 and 18 clubs give 17, so 17 and 34 are offered and 51 is already out.
  const int schritt = teams - 1 + teams % 2;
  int n = 0;
  for (int v = schritt; v < 51 && n < max; v += schritt) werte[n++] = v;
  return n;
}

bool Eingang_Liga_Teamzahl_Setzen(int32_t id, int teams, bool* angepasst) {
  int ab = 0, auf = 0;
  // The places are counted before the club count changes, because counting reads no further than
  // the league's current number of places.
  if (!Eingang_Get_Absteiger_Aufsteiger(id, &ab, &auf) || !Config_Modify_Teamanzahl(id, teams)) return false;
  if (angepasst) *angepasst = ab + auf > teams;
  // Each pass takes back one place of both kinds where there is one, so the sum can end below the
  // limit: 3 down and 2 up with 4 clubs becomes 2 and 1.
  while (ab + auf > teams) {
    if (ab > 0) --ab;
    if (auf > 0) --auf;
  }
  // Written even when nothing was taken back, since relegation places must move with the end of
  // the table. Because the two counts now fit together, the promotion places written next cannot
  // overwrite them.
  Eingang_Auf_Abstieg_Setzen(id, true, ab);
  Eingang_Auf_Abstieg_Setzen(id, false, auf);
  return true;
}

namespace {

int32_t erstes_freies_land(int32_t heim, int* mit_ligen) {
  const std::set<int32_t> belegt = laender_mit_ligen(heim);
  // Reported even if no free country is found, so the caller can tell a full row from a lack of
  // countries.
  if (mit_ligen) *mit_ligen = static_cast<int>(belegt.size());
  for (int t = 0; t < Team_Anzahl(); ++t)
    if (Team_Ist_Land(t) && t != heim && !Team_Ist_Pseudo(t) && !belegt.count(t)) return t;
  return -1;
}

// Where on a row a league goes: behind the row's last league, or as a new
// level below the lowest one (nach -1, eltern the lowest level's first league).
bool platz_auf_reihe(const Eingang_Reihen& r, int reihe, int32_t* nach, int32_t* eltern,
                     Eingang_Liga_Einfuegen_Fehler* fehler) {
  *nach = *eltern = -1;
  if (reihe <= 0) {
    *fehler = Eingang_Liga_Einfuegen_Fehler::Oberste_Ebene;
    return false;
  }
  if (!r.ligen[reihe].empty()) {
    if (r.ligen[reihe].size() >= static_cast<std::size_t>(EINGANG_LIGEN_PRO_REIHE)) {
      *fehler = Eingang_Liga_Einfuegen_Fehler::Ebene_Voll;
      return false;
    }
    *nach = r.ligen[reihe].back();
    return true;
  }
  // A row further down than the next free level still attaches directly below the lowest one: with
  // 2 levels, asking for row 3 gives the first league of row 1 as parent.
  int unterste = std::min(r.ebenen, EINGANG_REIHE_AUSLAND) - 1;
  if (unterste < 0) {
    *fehler = Eingang_Liga_Einfuegen_Fehler::Oberste_Ebene;
    return false;
  }
  *eltern = r.ligen[unterste].front();
  return true;
}

}  // namespace

int32_t Eingang_Liga_Einfuegen(int reihe, int teams, Eingang_Liga_Einfuegen_Fehler* fehler) {
  Eingang_Liga_Einfuegen_Fehler f = Eingang_Liga_Einfuegen_Fehler::Keiner;
  if (!fehler) fehler = &f;
  *fehler = Eingang_Liga_Einfuegen_Fehler::Keiner;
  const int32_t heim = Eingang_Heimatland();
  const Eingang_Reihen r = Eingang_Ligasystem_Reihen(nullptr);
  int32_t neu = -1, land = heim;
  if (reihe == EINGANG_REIHE_AUSLAND) {
    int mit_ligen = 0;
    land = erstes_freies_land(heim, &mit_ligen);
    // Checked before the missing country, so a full foreign row is the reason given when both
    // apply.
    if (mit_ligen >= EINGANG_LIGEN_PRO_REIHE) {
      *fehler = Eingang_Liga_Einfuegen_Fehler::Ausland_Voll;
      return -1;
    }
    if (land < 0) {
      *fehler = Eingang_Liga_Einfuegen_Fehler::Kein_Land;
      return -1;
    }
    // With neither a predecessor nor a parent, the new league is not attached to an existing
    // system.
    neu = Config_Modify_Einfuegen(-1, -1);
  } else {
    int32_t nach = -1, eltern = -1;
    if (reihe < 0 || reihe > EINGANG_REIHE_AUSLAND || !platz_auf_reihe(r, reihe, &nach, &eltern, fehler)) return -1;
    neu = Config_Modify_Einfuegen(nach, eltern);
  }
  if (neu < 0) {
    *fehler = Eingang_Liga_Einfuegen_Fehler::Tabelle_Voll;
    return -1;
  }
  Config_Modify_Land(neu, land);
  Config_Modify_Teamanzahl(neu, teams);
  // Must follow the club count, because only places within that count are cleared. A count of 0
  // sends any places leading to the neighbouring level back to the league itself.
  Eingang_Auf_Abstieg_Setzen(neu, true, 0);
  Eingang_Auf_Abstieg_Setzen(neu, false, 0);
  return neu;
}

bool Eingang_Liga_Verschieben(int32_t id, int reihe, Eingang_Liga_Einfuegen_Fehler* fehler) {
  Eingang_Liga_Einfuegen_Fehler f = Eingang_Liga_Einfuegen_Fehler::Keiner;
  if (!fehler) fehler = &f;
  *fehler = Eingang_Liga_Einfuegen_Fehler::Keiner;
  const Eingang_Reihen r = Eingang_Ligasystem_Reihen(nullptr);
  // A row outside the home levels is refused with the reason still Keiner, so callers must go by
  // the return value.
  if (reihe < 0 || reihe >= EINGANG_REIHE_AUSLAND) return false;
  int32_t nach = -1, eltern = -1;
  if (!platz_auf_reihe(r, reihe, &nach, &eltern, fehler)) return false;
  // The league is already the last of its row; moving it behind itself is skipped and counts as
  // success.
  if (nach == id) return true;
  return Config_Modify_Verschieben(id, nach, eltern);
}
