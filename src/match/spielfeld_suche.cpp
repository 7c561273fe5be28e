#include "match/spielfeld_suche.h"

#include <algorithm>
#include <cmath>

#include "match/spielfeld.h"
#include "match/spielfeld_daten.h"
#include "match/spielfeld_konstanten.h"
#include "platform/mathe.h"

namespace {

// Above this score nobody is worth picking up.
constexpr float kHoechsteWertung = 21600.0f;
// From this load on a player is not sent to pick up another one.
constexpr int32_t kHoechsteLast = 3;

bool bereit(const Spielfeld* s) { return s && Spielfeld_Modul_Bereit(); }

// On the pitch and nothing else: not on his way off, not injured, not sent off.
bool im_spiel(const Spielfeld& s, int j) { return s.spieler[j].status == SPIELER_AUF_DEM_FELD; }

// The side that plays toward x = L.
bool spielt_nach_vorn(const Spielfeld& s, int32_t seite) { return seite == s.seiten_getauscht; }

// A player busy with a set piece is not there to be found.
int32_t radius_suche(const Spielfeld* s, int32_t akteur, float x, float y, float r, int von, int bis) {
  if (!bereit(s)) return -1;
  if (x == -1.0f && akteur >= 0 && akteur < SPIELFELD_AKTEURE) {
    x = s->akteur[akteur].x;
    y = s->akteur[akteur].y;
  }
  for (int j = von; j < bis; ++j) {
    if (j == akteur || !im_spiel(*s, j) || s->akteur[j].rolle != 0) continue;
    if (Mathe_Float_Abstand(s->akteur[j].x - x, s->akteur[j].y - y) < r) return j;
  }
  return -1;
}

void ordnen(float& a, float& b) {
  if (a > b) std::swap(a, b);
}

bool innen(float x, float y, float x1, float y1, float x2, float y2) { return x > x1 && x < x2 && y > y1 && y < y2; }

}  // namespace

int32_t Spielfeld_Ballbesitz_Seite(const Spielfeld* s) {
  if (!bereit(s)) return 0;
  return s->ballhalter >= kProSeite ? 1 : 0;
}

int32_t Spielfeld_Torentfernung(const Spielfeld* s, int32_t akteur) {
  if (!bereit(s) || akteur < 0 || akteur >= SPIELFELD_AKTEURE) return 0;
  const int32_t seite = Spielfeld_Ballbesitz_Seite(s);
  const Spielfeld_Akteur& a = s->akteur[akteur];
  return Mathe_Int_Abstand(static_cast<int32_t>(a.x) - s->tor_x[seite], static_cast<int32_t>(a.y) - s->tor_y[seite]);
}

int32_t Spielfeld_Abstand(const Spielfeld* s, int32_t a, int32_t b) {
  if (!bereit(s) || a < 0 || a >= SPIELFELD_AKTEURE || b < 0 || b >= SPIELFELD_AKTEURE) return 0;
  const Spielfeld_Akteur& p = s->akteur[a];
  const Spielfeld_Akteur& q = s->akteur[b];
  return Mathe_Int_Abstand(static_cast<int32_t>(p.x - q.x), static_cast<int32_t>(p.y - q.y));
}

void Spielfeld_Aktion_Mitte(const Spielfeld_Akteur* a, float* aus_x, float* aus_y) {
  if (!a) return;
  const Spielfeld_Aktion& e = a->aktion[static_cast<uint8_t>(a->aktion_index) % SPIELFELD_AKTIONEN];
  if (aus_x) *aus_x = a->x + (e.ziel_x - a->x) * 0.5f;
  if (aus_y) *aus_y = a->y + (e.ziel_y - a->y) * 0.5f;
}

float Spielfeld_Abstand_Aktion_Mitte(const Spielfeld_Akteur* a) {
  if (!a) return 0.0f;
  float x = 0.0f;
  float y = 0.0f;
  Spielfeld_Aktion_Mitte(a, &x, &y);
  return Mathe_Float_Abstand(x - a->x, y - a->y);
}

int32_t Spielfeld_Gegner_Im_Radius(const Spielfeld* s, int32_t akteur, float x, float y, float r) {
  const int von = akteur < kProSeite ? kProSeite : 0;
  return radius_suche(s, akteur, x, y, r, von, von + kProSeite);
}

int32_t Spielfeld_Spieler_Im_Radius(const Spielfeld* s, int32_t akteur, float x, float y, float r) {
  return radius_suche(s, akteur, x, y, r, 0, SPIELFELD_SPIELER);
}

int32_t Spielfeld_Spieler_Im_Umkreis(const Spielfeld* s, int32_t akteur, float x1, float y1, float x2, float y2,
                                     int32_t* letzter) {
  if (!bereit(s)) return 0;
  ordnen(x1, x2);
  ordnen(y1, y2);
  int32_t anzahl = 0;
  for (int j = 0; j < SPIELFELD_SPIELER; ++j) {
    if (j == akteur || !im_spiel(*s, j) || !innen(s->akteur[j].x, s->akteur[j].y, x1, y1, x2, y2)) continue;
    ++anzahl;
    if (letzter) *letzter = j;
  }
  return anzahl;
}

int32_t Spielfeld_Spieler_Nah(Spielfeld* s, int32_t akteur, int32_t welche, float r, bool voraus, bool markieren) {
  if (!bereit(s) || akteur < 0 || akteur >= SPIELFELD_AKTEURE) return 0;
  // Asked for every thinking player several times a step: his place in
  // locals (the marks below write into the actors), the box test first, as
  // it is on the actors' own cache lines and the players' status is not.
  const Spielfeld_Akteur& a = s->akteur[akteur];
  const float ax = a.x;
  const float ay = a.y;
  const float avx = a.vx;
  const float avy = a.vy;
  const float drittel = r / 3.0f;
  const int von = welche == SUCHE_SEITE_1 ? kProSeite : 0;
  const int bis = welche == SUCHE_SEITE_0 ? kProSeite : SPIELFELD_SPIELER;
  int32_t anzahl = 0;
  // Four players a round: the loop's own count and steps would otherwise be
  // half of what a far player costs.
#pragma GCC unroll 4
  for (int j = von; j < bis; ++j) {
    Spielfeld_Akteur& b = s->akteur[j];
    const float dx = std::fabs(ax - (voraus ? b.x + avx : b.x));
    const float dy = std::fabs(ay - (voraus ? b.y + avy : b.y));
    if (dx >= r || dy >= r || j == akteur || !im_spiel(*s, j)) continue;
    anzahl += dy < drittel ? 2 : 1;
    if (!markieren) continue;
    if (s->Zustand == ZUSTAND_SPIEL && s->denkpause == 0 && !b.denken) b.denken = 1;
    s->spieler[j].angreifer = static_cast<int8_t>(akteur);
  }
  return anzahl;
}

int32_t Spielfeld_Position_Zwischen(Spielfeld* s, int32_t seite, float x1, float y1, float x2, float y2,
                                    int32_t* bester, float* aus_x, float* aus_y, int32_t t) {
  if (!bereit(s) || (seite != 0 && seite != 1)) return 0;
  ordnen(x1, x2);
  ordnen(y1, y2);
  const bool vorn = spielt_nach_vorn(*s, seite);
  const float ref_x = vorn ? x1 : x2;
  if (aus_x) {
    const float schnitt = static_cast<float>(t) * (x2 - x1) / 100.0f;
    if (vorn)
      x2 -= schnitt;
    else
      x1 += schnitt;
  }
  const float mitte = static_cast<float>(Spielfeld_Modul.masse.breite / 2);
  float ref_y = mitte;
  if (y2 < mitte)
    ref_y = y2;
  else if (y1 > mitte)
    ref_y = y1;
  if (aus_x) *aus_x = ref_x;
  if (aus_y) *aus_y = ref_y;

  int32_t anzahl = 0;
  float beste_wertung = kHoechsteWertung;
  if (bester) *bester = -1;
  const int von = seite == 0 ? kProSeite : 0;
  // Four players a round, as above; the box first: it reads the actor's own
  // place, and most players lie outside it.
#pragma GCC unroll 4
  for (int j = von; j < von + kProSeite; ++j) {
    const Spielfeld_Akteur& b = s->akteur[j];
    if (!innen(b.x, b.y, x1, y1, x2, y2) || !im_spiel(*s, j)) continue;
    ++anzahl;
    const int32_t last = s->spieler[j].gegner_nah;
    if (!bester || last >= kHoechsteLast) continue;
    // Those already picked up by others weigh more; a holder whose pass is on its way weighs less.
    const bool passt_gleich = s->ballhalter == j && s->pass_marke;
    const float wertung = static_cast<float>(last * 2000 - (passt_gleich ? 1500 : 0)) +
                          Mathe_Float_Abstand(b.x - ref_x, b.y - ref_y);
    if (wertung < beste_wertung) {
      beste_wertung = wertung;
      *bester = j;
    }
  }
  return anzahl;
}

int32_t Spielfeld_Anspielstation(Spielfeld* s, float r, int32_t welche, bool streng, int32_t akteur, float x, float y,
                                 int32_t* indizes, float* abstaende, Spielfeld_Anspiel_Raster* raster, int32_t* zaehler,
                                 int32_t max) {
  if (!bereit(s)) return 0;
  int32_t seite;
  if (akteur != -1) {
    if (akteur < 0 || akteur >= SPIELFELD_AKTEURE) return 0;
    x = s->akteur[akteur].x;
    y = s->akteur[akteur].y;
    seite = seite_von(akteur);
  } else {
    seite = Spielfeld_Ballbesitz_Seite(s);
  }
  int von = 0;
  int bis = SPIELFELD_SPIELER;
  if (welche == ANSPIEL_EIGENE || welche == ANSPIEL_GEGNER) {
    von = (welche == ANSPIEL_EIGENE ? seite : 1 - seite) * kProSeite;
    bis = von + kProSeite;
  }

  // Rows by whole metres of the radius, within what the caller's arrays hold.
  const int zeilen = std::clamp(Mathe_Runden(r / 100.0f), 0, ANSPIEL_ZEILEN);
  const int oberste = std::min(Mathe_Runden(r / 100.0f - 1.0f), ANSPIEL_ZEILEN - 1);
  if (raster) {
    for (int k = 0; k < zeilen; ++k) {
      raster->zeile[k][0] = 0xFF;
      raster->fuellung[k] = 0;
    }
  }
  if (zaehler) std::fill(zaehler, zaehler + ANSPIEL_ZEILEN, 0);

  const bool vorn = spielt_nach_vorn(*s, seite);
  int32_t anzahl = 0;
  int32_t gespeichert = 0;
  for (int j = von; j < bis; ++j) {
    if (j == akteur || !im_spiel(*s, j)) continue;
    const Spielfeld_Akteur& b = s->akteur[j];
    float d = Mathe_Float_Abstand(b.x - x, b.y - y);
    if (!(d < r)) continue;
    ++anzahl;
    // Not far enough ahead: his distance counts as a step back.
    const bool zurueck = vorn ? b.x - 0.5f * d + 100.0f < x : x < b.x + 0.5f * d - 100.0f;
    if (zurueck) d = -d;
    const bool voraus = !(streng && zurueck);
    if (indizes && gespeichert < max) {
      indizes[gespeichert] = j;
      if (abstaende) abstaende[gespeichert] = d;
      ++gespeichert;
    }
    if (raster && zeilen > 0) {
      const int k = std::min(Mathe_Runden(std::fabs(x - b.x) / 100.0f), zeilen - 1);
      uint8_t& fuellung = raster->fuellung[k];
      if (fuellung < ANSPIEL_SPALTEN - 1) {
        raster->zeile[k][fuellung] = static_cast<uint8_t>(j);
        raster->zeile[k][++fuellung] = 0xFF;
      }
    }
    if (zaehler && (voraus || d >= -100.0f))
      for (int k = oberste; k >= std::max(Mathe_Runden(d / 100.0f), 0); --k) ++zaehler[k];
  }
  return anzahl;
}
