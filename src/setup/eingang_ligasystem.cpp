#include "setup/eingang_ligasystem.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/debug.h"
#include "platform/temp.h"
#include "season/wettbewerb.h"

namespace {

// The league heading a league's display group (the row of its level).
int gruppen_kopf(int index) {
  const Wettbewerb_Daten* w = Wettbewerb_Record(index);
  if (!w || !w->Name[0]) return -1;
  return Wettbewerb_Record(w->Visuell_Gruppe) && Wettbewerb_Record(w->Visuell_Gruppe)->Name[0] ? w->Visuell_Gruppe
                                                                                               : index;
}

// The head of the level above: the league whose visual successor is a league of this row.
int kopf_darueber(int kopf) {
  for (int i = 0; i < MAX_WETTBEWERBE && Wettbewerb_Record(i)->Name[0]; ++i) {
    const int n = Wettbewerb_Record(i)->Visueller_Nachfolger;
    if (n >= 0 && gruppen_kopf(n) == kopf) return gruppen_kopf(i);
  }
  return -1;
}

int kopf_darunter(int kopf) {
  for (int i = 0; i < MAX_WETTBEWERBE && Wettbewerb_Record(i)->Name[0]; ++i)
    if (gruppen_kopf(i) == kopf && Wettbewerb_Record(i)->Visueller_Nachfolger >= 0)
      return gruppen_kopf(Wettbewerb_Record(i)->Visueller_Nachfolger);
  return -1;
}

int ebene_von_index(int index) {
  int kopf = gruppen_kopf(index);
  if (kopf < 0) return -1;
  int ebene = 0;
  // Bounded: a display chain that loops cannot hang the editor.
  for (int k = kopf_darueber(kopf); k >= 0 && ebene < MAX_WETTBEWERBE; k = kopf_darueber(k)) ++ebene;
  return ebene;
}

bool zaehlen(int index, int* absteiger, int* aufsteiger) {
  const Wettbewerb_Daten* w = Wettbewerb_Record(index);
  if (!w || !w->Name[0]) return false;
  const int eigene = ebene_von_index(index);
  *absteiger = *aufsteiger = 0;
  for (int p = 0; p < w->TEAMS && p < MAX_TEAMS_PRO_WETTBEWERB; ++p) {
    const int ziel = w->Quali_Fuer[0][p];
    if (ziel < 0 || ziel == index || !Wettbewerb_Record(ziel) || !Wettbewerb_Record(ziel)->Name[0]) continue;
    const int e = ebene_von_index(ziel);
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
  reihe_zaehlen(kopf, &r_eigen, &p_eigen);
  const int unten = kopf_darunter(kopf), oben = kopf_darueber(kopf);
  std::string t = w->Name;
  if (w->Id == 0) t += " (nicht bewegbar) ";
  t += ": ";
  std::string probleme;
  const int diff = vereine - w->TEAMS;
  if (diff > 0) probleme += " " + std::to_string(diff) + " Vereine zuviel";
  if (diff < 0) probleme += " " + std::to_string(-diff) + " Vereine zuwenig";
  if (unten >= 0) {
    int r = 0, p_unten = 0;
    reihe_zaehlen(unten, &r, &p_unten);
    if (p_unten != r_eigen) {
      if (!probleme.empty()) probleme += " / ";
      probleme += p_unten > r_eigen ? " " + std::to_string(p_unten - r_eigen) + " Absteiger zuwenig"
                                    : " " + std::to_string(r_eigen - p_unten) + " Absteiger zuviel";
    }
  }
  if (oben >= 0) {
    int r_oben = 0, p = 0;
    reihe_zaehlen(oben, &r_oben, &p);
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
