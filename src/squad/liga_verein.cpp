/*
 * Builds a two-level menu: the caller's menu receives the league entries, and the submenu of clubs
 * is filled only in the callback attached to a league entry. The league id travels in the entry's
 * index_1 and the club number in the club entry's wert, from where it reaches the stored handler.
 * Handler, current club, submenu and text buffers are file-level state, so a new chooser
 * overwrites the texts and the handler of the one before.
 */
#include "squad/liga_verein.h"

#include <cstdio>
#include <vector>

#include "host/cp1252.h"
#include "menu/menue_kontextmenue.h"
#include "records/team.h"
#include "records/wert_zugriff.h"
#include "records/wettbewerb.h"

namespace {

// Kept here because the club callback has a fixed signature with no room for the caller's handler.
void (*auswahl)(int team) = nullptr;
int aktueller_verein = -1;

// The texts of the last menu built, alive as long as it is shown.
char texte[KONTEXT_EINTRAEGE][96];
// One submenu serves every league: each call of liga_vereine initialises and fills it again.
Menue_Kontextmenue vereine;
char vereins_texte[KONTEXT_EINTRAEGE][40];

int32_t land_von(int32_t liga) {
  const Wettbewerb_Info* info = Wettbewerb_Get_Info(liga);
  return info ? info->LAND : -1;
}

// The leagues (main records of base leagues) of every country, in table order.
std::vector<int32_t> ligen() {
  std::vector<int32_t> ids;
  for (int32_t id = Wettbewerb_Get_Erster(); id != -1; id = Wettbewerb_Get_Naechster(id)) {
    const Wettbewerb_Daten* w = Wettbewerb_Zeiger(id);
    // A record whose main id is a different record is skipped, so a league split over several
    // records appears once.
    if (w && w->BASISLIGA && Wettbewerb_Get_Haupt_Id(id) == id) ids.push_back(id);
  }
  return ids;
}

uint8_t verein_gewaehlt(int, int32_t team, int32_t, int32_t) {
  if (auswahl) auswahl(team);
  return 1;
}

Menue_Kontextmenue* liga_vereine(Menue_Kontextmenue* liste, int eintrag) {
  const int32_t liga = liste->index_1[eintrag];
  Menue_Init_Kontextmenue(&vereine, nullptr, 0, EINTRAG_AN | EINTRAG_PUNKT, &verein_gewaehlt);
  int32_t teams[MAX_TEAMS_PRO_WETTBEWERB];
  const int n = Wettbewerb_Get_Teams(liga, teams);
  // Clubs beyond the menu's capacity are cut off; the second bound also protects vereins_texte,
  // which has just as many rows.
  for (int i = 0; i < n && i < KONTEXT_EINTRAEGE; ++i) {
    std::snprintf(vereins_texte[i], sizeof vereins_texte[i], "%s", Team_String(TEAM_NAME_FELD, teams[i], nullptr, 0));
    vereine.text[i] = vereins_texte[i];
    vereine.wert[i] = teams[i];
    if (teams[i] == aktueller_verein) vereine.status[i] |= EINTRAG_MARKIERT;
  }
  return &vereine;
}

}  // namespace

int Liga_Verein_Kontextmenue(Menue_Kontextmenue* menue, int erster, void (*handler)(int team), int aktuell) {
  if (menue == nullptr) return erster;
  auswahl = handler;
  aktueller_verein = aktuell;
  // Without a valid current club the home country is -1, so every league with a known country
  // lands in the foreign group.
  const int32_t heim = aktuell >= 0 && aktuell < Team_Anzahl() ? Team_Wert(TEAM_NATION, aktuell, 0, WERT_LESEN) : -1;
  int e = erster;
  const auto ueberschrift = [&](const char* text) {
    if (e >= KONTEXT_EINTRAEGE) return;
    std::snprintf(texte[e], sizeof texte[e], "%s", text);
    menue->text[e] = texte[e];
    menue->status[e] = EINTRAG_OHNE_HELL;
    menue->untermenue[e] = nullptr;
    ++e;
  };
  const auto liga_eintrag = [&](int32_t liga, bool fremd) {
    if (e >= KONTEXT_EINTRAEGE) return;
    const int32_t land = land_von(liga);
    if (fremd)
      std::snprintf(texte[e], sizeof texte[e], "%s (^gll%04d %s)", Wettbewerb_Get_Name(liga, false), land,
                    land >= 0 ? Team_String(TEAM_NAME_FELD, land, nullptr, 0) : "");
    else
      std::snprintf(texte[e], sizeof texte[e], "%s", Wettbewerb_Get_Name(liga, false));
    menue->text[e] = texte[e];
    menue->status[e] = EINTRAG_AN;
    // The league of the current club shows the way to it.
    int32_t teams[MAX_TEAMS_PRO_WETTBEWERB];
    const int n = Wettbewerb_Get_Teams(liga, teams);
    for (int i = 0; i < n; ++i)
      if (teams[i] == aktueller_verein) menue->status[e] |= EINTRAG_MARKIERT;
    menue->index_1[e] = liga;
    menue->prozedur[e] = nullptr;
    menue->untermenue[e] = &liga_vereine;
    // Advanced last, because everything above still addresses the entry by e.
    ++e;
  };

  const std::vector<int32_t> alle = ligen();
  char kopf[96];
  std::snprintf(kopf, sizeof kopf, "Ligen und Vereine von ^gll%04d %s:", heim,
                heim >= 0 ? Team_String(TEAM_NAME_FELD, heim, nullptr, 0) : "");
  ueberschrift(kopf);
  for (int32_t liga : alle)
    if (land_von(liga) == heim) liga_eintrag(liga, false);
  bool fremde = false;
  for (int32_t liga : alle) {
    if (land_von(liga) == heim) continue;
    // The heading waits for the first foreign league, so it never stands without a league to
    // follow.
    if (!fremde) ueberschrift("Ausländische Ligen und Vereine"_w);
    fremde = true;
    liga_eintrag(liga, true);
  }
  return e;
}
