#include "match/spielfeld_positionen.h"

#include <algorithm>

#include "match/spielfeld.h"
#include "match/spielfeld_aktion.h"
#include "match/spielfeld_daten.h"
#include "match/spielfeld_offizielle.h"
#include "match/spielfeld_parallel.h"
#include "match/spielfeld_konstanten.h"
#include "records/team.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "platform/array.h"
#include "platform/debug.h"

namespace {

Spielfeld_Modul_Daten& M = Spielfeld_Modul;
Spielfeld_Aufstellung tabellen;

constexpr int32_t kSpalten = 17;  // grid cells across the pitch
// A goalkeeper starts on the start point of this grid value: a column off his
// goal line, near the middle of the goal.
constexpr int32_t kTorwartStart = 25;
// Larger than any anchor x, so that the first field player becomes the fallback choice.
constexpr int32_t kKeinAnker = 11800;

int32_t L() { return M.masse.laenge; }
int32_t W() { return M.masse.breite; }

struct Raum {
  int32_t x1, y1, x2, y2;  // corners, the smaller x and y first
  int32_t x3, y3;          // defensive anchor
  int32_t x4, y4;          // offensive anchor
};

Raum raum_aus_club(int team, int spnr) {
  Raum r{};
  int32_t x[4];
  int32_t y[4];
  for (int k = 0; k < 4; ++k)
    Spielfeld_Raster_Nach_Raum(Teamspieler_Wert(TEAMSP_ZONE_1 + k, team, spnr, 0, WERT_LESEN), &x[k], &y[k]);
  // The line-up screens may store the two corners either way round.
  r.x1 = std::min(x[0], x[1]);
  r.x2 = std::max(x[0], x[1]);
  r.y1 = std::min(y[0], y[1]);
  r.y2 = std::max(y[0], y[1]);
  r.x3 = x[2];
  r.y3 = y[2];
  r.x4 = x[3];
  r.y4 = y[3];
  return r;
}

// The goal area at x = 0, the anchors on the goal line and at its front.
Raum torraum() {
  const Spielfeld_Masse& m = M.masse;
  return {0, m.torraum_unten[0], m.torraum_x[0], m.torraum_oben[0], 0, W() / 2, m.torraum_x[0], W() / 2};
}

// To the other half: every point turns about the centre spot, and the corners
// change places so that corner 1 keeps the smaller values.
void spiegeln(Raum& r) {
  const Raum a = r;
  r.x1 = L() - a.x2;
  r.x2 = L() - a.x1;
  r.y1 = W() - a.y2;
  r.y2 = W() - a.y1;
  r.x3 = L() - a.x3;
  r.y3 = W() - a.y3;
  r.x4 = L() - a.x4;
  r.y4 = W() - a.y4;
}

void raum_schreiben(Spielfeld_Spieler& sp, const Raum& r) {
  sp.raum_x_min = r.x1;
  sp.raum_y_min = r.y1;
  sp.raum_x_max = r.x2;
  sp.raum_y_max = r.y2;
  sp.defensiv_x = r.x3;
  sp.defensiv_y = r.y3;
  sp.offensiv_x = r.x4;
  sp.offensiv_y = r.y4;
}

// How defensive a player's place is, 4 next to his own goal down to 0 up
// front, from the middle of his two anchors on a room that faces the own goal
// at x = 0. The shot score and the defending routines read it: without it
// every defender shot and pressed like a striker.
int8_t defensiv_stufe(const Raum& r) {
  const int32_t mitte = std::clamp((r.x3 + r.x4) / 2, 0, L() - 1);
  return static_cast<int8_t>(4 - mitte * 5 / L());
}

Raum raum_lesen(const Spielfeld_Spieler& sp) {
  return {sp.raum_x_min, sp.raum_y_min, sp.raum_x_max, sp.raum_y_max,
          sp.defensiv_x, sp.defensiv_y, sp.offensiv_x, sp.offensiv_y};
}

void punkt_spiegeln(int32_t& x, int32_t& y) {
  x = L() - x;
  y = W() - y;
}

// The actor stands on his point, at rest, and thinks at once; a bench player
// takes the next bench place.
void aufstellen(Spielfeld& s, int i, int32_t x, int32_t y, int8_t* bankplatz) {
  Spielfeld_Akteur& a = s.akteur[i];
  a.aktion_index = 0;
  a.denken = 1;
  Spielfeld_Akteur_Setzen(&s, i, x, y, 0);
  Spielfeld_Tempo_Setzen(&s, i, 0, 0);
  Spielfeld_Animation_Setzen(&s, i, ANIMATION_NACH_TEMPO, 0, -1.0f, 0, -1, 1, -1, 0);
  a.aktiv = 1;
  if (s.spieler[i].status == SPIELER_AUF_DER_BANK) {
    s.spieler[i].bankplatz = (*bankplatz)++;
    Spielfeld_Ersatzspieler_Steuern(&s, i, true);
  }
}

void torwart_werden(Spielfeld& s, int i, bool gespiegelt) {
  s.akteur[i].torwart = 1;
  s.spieler[i].defensiv_stufe = 4;
  Raum r = torraum();
  if (gespiegelt) spiegeln(r);
  raum_schreiben(s.spieler[i], r);
}

void start_punkt(int32_t wert, bool gespiegelt, int32_t* x, int32_t* y) {
  Spielfeld_Raster_Nach_Start(wert, x, y);
  if (gespiegelt) punkt_spiegeln(*x, *y);
}

void erste_aufstellung(Spielfeld& s, int32_t seite, bool gespiegelt) {
  const int team = s.team[seite];
  const int basis = seite * kProSeite;
  int32_t nummern[MAX_SPIELER_PRO_TEAM];
  int32_t schluessel[MAX_SPIELER_PRO_TEAM];
  const int anzahl = std::min(Teamspieler_Ins_Array(team, nummern, MAX_SPIELER_PRO_TEAM, 0), MAX_SPIELER_PRO_TEAM);
  // The goalkeeper first, then the others column by column up the pitch.
  for (int k = 0; k < anzahl; ++k) {
    const int32_t p = Teamspieler_Wert(TEAMSP_POSITION, team, nummern[k], 0, WERT_LESEN);
    schluessel[k] = p == POSITION_TORWART ? -1 : p;
  }
  Quicksort_Int(nummern, schluessel, anzahl, 0);

  int slot = 0;
  int feldspieler = 0;
  int reserve = 0;
  int8_t bankplatz = 0;
  bool torwart_im_feld = false;
  int ersatz_torwart = -1;
  int32_t ersatz_anker = kKeinAnker;
  for (int k = 0; k < anzahl && slot < kProSeite; ++k) {
    const int spnr = nummern[k];
    const auto flags = static_cast<uint32_t>(Teamspieler_Wert(TEAMSP_FLAGS, team, spnr, 0, WERT_LESEN));
    const uint32_t status = flags & (SPIELER_AUF_DEM_FELD | SPIELER_AUF_DER_BANK);
    if (status == 0) continue;
    // A player beyond a limit stays out; one with both bits counts against both.
    const auto passt = [&](uint32_t bit, int& gezaehlt, int grenze, const char* text) {
      if (!(status & bit)) return true;
      if (gezaehlt >= grenze) {
        Debug_Printf(text, Team_String(TEAM_NAME, team, nullptr, WERT_LESEN), grenze);
        return false;
      }
      ++gezaehlt;
      return true;
    };
    if (!passt(SPIELER_AUF_DEM_FELD, feldspieler, SPIELFELD_FELDSPIELER_MAX,
               "Das Team %s versuchte mit mehr als %d Feldspielern zu spielen!!!\n") ||
        !passt(SPIELER_AUF_DER_BANK, reserve, SPIELFELD_RESERVE_MAX,
               "Das Team %s versuchte mit mehr als %d Reservespielern zu spielen!!!\n"))
      continue;

    const int i = basis + slot;
    Spielfeld_Spieler& sp = s.spieler[i];
    sp.angreifer = sp.deckt = sp.gedeckt_von = -1;
    sp.nummer = spnr;
    sp.trikot = static_cast<uint8_t>(Teamspieler_Wert(TEAMSP_RUECKENNUMMER, team, spnr, 0, WERT_LESEN));
    Raum r = raum_aus_club(team, spnr);
    sp.defensiv_stufe = defensiv_stufe(r);
    // The most defensive player on the pitch goes in goal when the club fields no keeper.
    if (status == SPIELER_AUF_DEM_FELD && r.x3 < ersatz_anker) {
      ersatz_anker = r.x3;
      ersatz_torwart = i;
    }
    if (gespiegelt) spiegeln(r);
    raum_schreiben(sp, r);
    sp.status = status;

    int32_t p = Teamspieler_Wert(TEAMSP_POSITION, team, spnr, 0, WERT_LESEN);
    s.akteur[i].torwart = 0;
    if (p == POSITION_TORWART) {
      torwart_im_feld = torwart_im_feld || (status & SPIELER_AUF_DEM_FELD);
      p = kTorwartStart;
      torwart_werden(s, i, gespiegelt);
    }
    int32_t x = 0;
    int32_t y = 0;
    start_punkt(p, gespiegelt, &x, &y);
    aufstellen(s, i, x, y, &bankplatz);
    ++slot;
  }

  // A keeper on the bench keeps nobody out of goal: someone must stand there.
  // He starts on the keeper's start point turned to his end along the pitch
  // only, a little off the middle of the goal; he walks into it at once.
  if (!torwart_im_feld && ersatz_torwart >= 0) {
    torwart_werden(s, ersatz_torwart, gespiegelt);
    int32_t x = 0;
    int32_t y = 0;
    Spielfeld_Raster_Nach_Start(kTorwartStart, &x, &y);
    if (gespiegelt) x = L() - x;
    aufstellen(s, ersatz_torwart, x, y, &bankplatz);
  }
}

// The change of ends: every room turns to the other half and each player walks
// on from the middle of his room.
void seitenwechsel(Spielfeld& s, int32_t seite) {
  int8_t bankplatz = 0;
  for (int i = seite * kProSeite; i < (seite + 1) * kProSeite; ++i) {
    Spielfeld_Spieler& sp = s.spieler[i];
    if (sp.status != SPIELER_AUF_DEM_FELD && sp.status != SPIELER_AUF_DER_BANK) continue;
    Raum r = raum_lesen(sp);
    spiegeln(r);
    raum_schreiben(sp, r);
    aufstellen(s, i, (r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2, &bankplatz);
  }
  Spielfeld_Trainer_Steuern(&s, AKTEUR_TRAINER + seite, true);
}

}  // namespace

void Spielfeld_Raster_Nach_Raum(int32_t wert, int32_t* x, int32_t* y) {
  const int32_t spalte = wert / kSpalten;
  const int32_t reihe = wert % kSpalten;
  *x = (L() - 1200) * spalte / 26 + 600;
  *y = reihe * (W() - 60) / 16 + 30;
}

void Spielfeld_Raster_Nach_Start(int32_t wert, int32_t* x, int32_t* y) {
  const int32_t spalte = wert / kSpalten;
  const int32_t reihe = wert % kSpalten;
  *x = L() * spalte / 27;
  *y = reihe * W() / 17;
}

void Spielfeld_Team_An_Positionen(Spielfeld* s, int32_t seite, bool gespiegelt) {
  if (!s) {
    Spielfeld_Der_Reihe_Nach();
    Debug_Printf("Spielfeld_Team_An_Positionen: Null Pointer\n");
    return;
  }
  if (!Spielfeld_Modul_Bereit() || (seite != 0 && seite != 1)) return;
  if (s->spieler[seite * kProSeite].nummer == -1)
    erste_aufstellung(*s, seite, gespiegelt);
  else
    seitenwechsel(*s, seite);

  // The module's table is the main thread's: a match kicking off its half
  // on a thread of the day's round leaves it alone.
  const bool tabelle = !Spielfeld_In_Runde();
  for (int i = 0; i < SPIELFELD_SPIELER; ++i) {
    Spielfeld_Spieler& sp = s->spieler[i];
    s->akteur[i].rolle = 0;
    sp.status &= SPIELER_HALBZEIT_MASKE;
    if (!tabelle) continue;
    tabellen.status[i] = static_cast<uint8_t>(sp.status & 0xFF);
    tabellen.nummer[i] = sp.nummer;
    tabellen.trikot[i] = sp.trikot;
  }
}

void Spielfeld_Raeume_Neu(Spielfeld* s, int32_t seite, bool gespiegelt) {
  if (!s || !Spielfeld_Modul_Bereit() || (seite != 0 && seite != 1)) return;
  const int team = s->team[seite];
  for (int i = seite * kProSeite; i < (seite + 1) * kProSeite; ++i) {
    Spielfeld_Spieler& sp = s->spieler[i];
    if (sp.status != SPIELER_AUF_DEM_FELD) continue;
    // A field player who went in goal for a missing keeper stays in goal.
    if (Teamspieler_Wert(TEAMSP_POSITION, team, sp.nummer, 0, WERT_LESEN) == POSITION_TORWART || s->akteur[i].torwart) {
      torwart_werden(*s, i, gespiegelt);
      continue;
    }
    Raum r = raum_aus_club(team, sp.nummer);
    sp.defensiv_stufe = defensiv_stufe(r);
    if (gespiegelt) spiegeln(r);
    raum_schreiben(sp, r);
  }
}

const Spielfeld_Aufstellung& Spielfeld_Aufstellung_Holen() { return tabellen; }
