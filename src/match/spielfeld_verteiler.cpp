#include "match/spielfeld_verteiler.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "match/spielfeld.h"
#include "match/spielfeld_ballfuehrer.h"
#include "match/spielfeld_daten.h"
#include "match/spielfeld_ereignis.h"
#include "match/spielfeld_freilaufen.h"
#include "match/spielfeld_offizielle.h"
#include "match/spielfeld_standard_verhalten.h"
#include "match/spielfeld_suche.h"
#include "match/spielfeld_torwart.h"
#include "match/spielfeld_verteidigen.h"
#include "match/spielfeld_konstanten.h"

namespace {

constexpr int32_t kErstesObjekt = 37;  // 37..48: corner flags and goal parts
constexpr float kKmhNachCms = 27.7777777f;
constexpr float kMindestTempoKmh = 10.0f;  // km/h
constexpr int32_t kMuedeLaufen = 7000;     // below 70 % energy a player runs slower
constexpr int32_t kMuedeSprinten = 1000;
constexpr int32_t kZelleBreite = 1080;
constexpr int32_t kZelleHoehe = 680;
constexpr uint8_t kZelleVoll = 3;

bool auf_dem_feld(const Spielfeld_Spieler& sp) { return (sp.status & SPIELER_AUF_DEM_FELD) != 0; }

// A player's aggression instruction: 0 very aggressive .. 4 not aggressive.
float aggression(const Spielfeld_Spieler& p) { return static_cast<float>(p.anweisung[0]); }
float spritzigkeit(const Spielfeld_Spieler& p) { return static_cast<float>(p.werte[6]); }

float km_h_nach_cm_s(float v) { return std::max(v, kMindestTempoKmh) * kKmhNachCms; }

// The cells stand four to a byte, from the low bits, in the order
// column + 10 * row; turned by 180 degrees cell n becomes cell 99 - n. With
// the cells filling the bytes exactly, that reverses the bytes and the four
// cells within each byte.
static_assert(HEATMAP_SPALTEN * HEATMAP_ZEILEN == 4 * sizeof(Spielfeld_Spieler::heatmap));

constexpr uint8_t zellen_umkehren(uint8_t b) {
  b = static_cast<uint8_t>((b >> 4) | (b << 4));
  return static_cast<uint8_t>(((b & 0xCC) >> 2) | ((b & 0x33) << 2));
}

int32_t zelle_lesen(const Spielfeld_Spieler& p, int n) { return (p.heatmap[n / 4] >> (2 * (n % 4))) & 3; }

void zelle_schreiben(Spielfeld_Spieler& p, int n, int32_t wert) {
  const int bits = 2 * (n % 4);
  p.heatmap[n / 4] = static_cast<uint8_t>((p.heatmap[n / 4] & ~(3 << bits)) | ((wert & 3) << bits));
}

Spielfeld_Verhalten spieler_verhalten(const Spielfeld& s, int32_t i) {
  const Spielfeld_Akteur& a = s.akteur[i];
  const Spielfeld_Spieler& sp = s.spieler[i];
  const int seite = i < SPIELFELD_SPIELER / 2 ? 0 : 1;
  // A player sent off does nothing but walk off.
  if ((sp.status & (SPIELER_GELBROT | SPIELER_ROT)) && a.rolle != ROLLE_GEHT_RAUS && a.rolle != ROLLE_GEHT_RAUS_LAEUFT)
    return Spielfeld_Verhalten::Keins;
  // Nor does one who has left the pitch hurt: he keeps his mark of being on
  // it for the records, and sits on the bench.
  if ((sp.status & SPIELER_HAT_FELD_VERLASSEN) && a.rolle == 0) return Spielfeld_Verhalten::Keins;
  if (!auf_dem_feld(sp) && a.rolle == 0)
    return sp.status == SPIELER_AUF_DER_BANK ? Spielfeld_Verhalten::Bank : Spielfeld_Verhalten::Keins;
  if (s.Zustand == ZUSTAND_ABGANG) return Spielfeld_Verhalten::Abgang;
  // Out of open play, or beyond the near touch line, a role is all he does
  // and without one he claims no ball.
  const bool ausser_spiel = s.Zustand != ZUSTAND_SPIEL || a.y < 0.0f;
  if (ausser_spiel && a.rolle != 0) return Spielfeld_Verhalten::Standard;
  if (a.warte_timer != 0.0f) return Spielfeld_Verhalten::Keins;
  const bool anspruch = a.ball_anspruch != 0 && !ausser_spiel;
  if (s.ballhalter == i || anspruch)
    return a.torwart && s.ballhalter != i ? Spielfeld_Verhalten::Torwart : Spielfeld_Verhalten::Ballfuehrer;
  if (a.torwart) return Spielfeld_Verhalten::Torwart;
  // The other side's designated chaser defends: running for the ball here he takes the awarded side's free kicks.
  if (Spielfeld_Ballbesitz_Seite(&s) == seite || s.passempfaenger == i) return Spielfeld_Verhalten::Freilaufen;
  return Spielfeld_Verhalten::Verteidigen;
}

}  // namespace

Spielfeld_Verhalten Spielfeld_Verhalten_Waehlen(const Spielfeld* s, int32_t i) {
  if (!s || i < 0 || i >= SPIELFELD_AKTEURE) return Spielfeld_Verhalten::Keins;
  if (i < SPIELFELD_SPIELER) return spieler_verhalten(*s, i);
  if (i == AKTEUR_SCHIEDSRICHTER) return Spielfeld_Verhalten::Schiedsrichter;
  if (i == AKTEUR_LINIENRICHTER_1 || i == AKTEUR_LINIENRICHTER_2 || i == AKTEUR_LINIENRICHTER_3)
    return Spielfeld_Verhalten::Linienrichter;
  if (i >= AKTEUR_TRAINER) return Spielfeld_Verhalten::Trainer;
  return Spielfeld_Verhalten::Keins;
}

void Spielfeld_Akteur_Verteiler(Spielfeld* s, int32_t i) {
  if (!s || i < 0 || i >= SPIELFELD_AKTEURE || !Spielfeld_Modul_Bereit()) return;
  Spielfeld_Akteur& a = s->akteur[i];
  if (i < SPIELFELD_SPIELER) {
    Spielfeld_Spieler& sp = s->spieler[i];
    const bool dabei = auf_dem_feld(sp) || a.rolle != 0;
    if (dabei && s->Zustand != ZUSTAND_ABGANG) {
      Spielfeld_Heatmap_Eintragen(s, &sp, static_cast<int32_t>(a.x), static_cast<int32_t>(a.y));
      if ((s->Zustand != ZUSTAND_SPIEL || a.y < 0.0f) && a.rolle == 0) a.ball_anspruch = 0;
    }
  } else if (i == AKTEUR_BALL || i >= kErstesObjekt) {
    // The ball, the corner flags, the goal parts and the coaches do not keep a
    // think request.
    a.denken = 0;
  }

  switch (Spielfeld_Verhalten_Waehlen(s, i)) {
    case Spielfeld_Verhalten::Keins: break;
    case Spielfeld_Verhalten::Bank: Spielfeld_Ersatzspieler_Steuern(s, i, false); break;
    case Spielfeld_Verhalten::Abgang: Spielfeld_Spieler_Abgang(s, i); break;
    case Spielfeld_Verhalten::Standard: Spielfeld_Standard(s, i, i < SPIELFELD_SPIELER / 2 ? 0 : 1); break;
    case Spielfeld_Verhalten::Ballfuehrer: Spielfeld_Ballfuehrer(s, i, i < SPIELFELD_SPIELER / 2 ? 0 : 1); break;
    case Spielfeld_Verhalten::Torwart: Spielfeld_Torwart(s, i, i < SPIELFELD_SPIELER / 2 ? 0 : 1); break;
    case Spielfeld_Verhalten::Freilaufen:
      Spielfeld_Feldspieler_Freilaufen(s, i, i < SPIELFELD_SPIELER / 2 ? 0 : 1);
      break;
    case Spielfeld_Verhalten::Verteidigen:
      Spielfeld_Feldspieler_Verteidigen(s, i, i < SPIELFELD_SPIELER / 2 ? 0 : 1);
      break;
    case Spielfeld_Verhalten::Schiedsrichter: Spielfeld_Schiedsrichter_Steuern(s, i); break;
    case Spielfeld_Verhalten::Linienrichter: Spielfeld_Linienrichter_Steuern(s, i); break;
    case Spielfeld_Verhalten::Trainer: Spielfeld_Trainer_Steuern(s, i, false); break;
  }
}

float Spielfeld_Spieler_Tempo(const Spielfeld_Spieler* p) {
  if (!p) return km_h_nach_cm_s(0.0f);
  float v = spritzigkeit(*p) / 200.0f + 23.88f + (4.0f - aggression(*p)) * 2.0f;
  if (p->Kraft < kMuedeLaufen) v = v * static_cast<float>(p->Kraft + 20) / 10000.0f;
  return km_h_nach_cm_s(v);
}

float Spielfeld_Spieler_Sprinttempo(const Spielfeld_Spieler* p, bool muedigkeit_egal, int32_t bonus) {
  if (!p) return km_h_nach_cm_s(0.0f);
  float v = spritzigkeit(*p) / 200.0f + 25.88f + (4.0f - aggression(*p)) * 2.0f - 8.0f +
            static_cast<float>(bonus) / 6.2f;
  if (p->Kraft < kMuedeSprinten && !muedigkeit_egal) v = v * static_cast<float>(p->Kraft + 2000) / 10000.0f;
  return km_h_nach_cm_s(v);
}

void Spielfeld_Heatmap_Eintragen(Spielfeld*, Spielfeld_Spieler* p, int32_t x, int32_t y) {
  if (!p) return;
  const auto spalte = static_cast<uint8_t>(std::clamp(x / kZelleBreite, 0, HEATMAP_SPALTEN - 1));
  const auto zeile = static_cast<uint8_t>(std::clamp(y / kZelleHoehe, 0, HEATMAP_ZEILEN - 1));
  if (spalte == p->heatmap_spalte && zeile == p->heatmap_zeile) return;
  p->heatmap_spalte = spalte;
  p->heatmap_zeile = zeile;
  const int n = spalte + HEATMAP_SPALTEN * zeile;
  const int32_t zaehler = zelle_lesen(*p, n);
  if (zaehler < kZelleVoll) zelle_schreiben(*p, n, zaehler + 1);
}

int32_t Spielfeld_Heatmap_Zelle(const Spielfeld_Spieler* p, int32_t spalte, int32_t zeile) {
  if (!p || spalte < 0 || spalte >= HEATMAP_SPALTEN || zeile < 0 || zeile >= HEATMAP_ZEILEN) return 0;
  return zelle_lesen(*p, spalte + HEATMAP_SPALTEN * zeile);
}

// Run at every half-time of every match, also the unseen ones whose maps stay
// empty: a turn of 25 bytes, without a copy of the player or a walk over cells.
void Spielfeld_Heatmap_Spiegeln(Spielfeld* s) {
  if (!s) return;
  constexpr std::size_t n = sizeof(Spielfeld_Spieler::heatmap);
  for (Spielfeld_Spieler& p : s->spieler) {
    uint8_t alt[n];
    std::memcpy(alt, p.heatmap, n);
    uint8_t belegt = 0;
    for (const uint8_t b : alt) belegt |= b;
    if (belegt == 0) continue;  // an empty map (the unseen matches' all) turns into itself
    for (std::size_t i = 0; i < n; ++i) p.heatmap[i] = zellen_umkehren(alt[n - 1 - i]);
  }
}
