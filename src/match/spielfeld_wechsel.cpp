#include "match/spielfeld_wechsel.h"

#include <algorithm>
#include <iterator>
#include <numeric>

#include "records/statistik.h"
#include "match/spielfeld.h"
#include "match/spielfeld_aktion.h"
#include "match/spielfeld_daten.h"
#include "match/spielfeld_ereignis.h"
#include "match/spielfeld_standard_verhalten.h"
#include "match/spielfeld_verhalten.h"
#include "match/spielfeld_parallel.h"
#include "match/spielfeld_konstanten.h"
#include "platform/array.h"
#include "records/spiele.h"
#include "records/wettbewerb.h"

namespace {

// Where the pair k of side t meets on the touch line: the one coming on
// waits on the line, the one going off just inside it.
constexpr float kWechselMitte = 5400.0f - 800.0f;
constexpr float kWechselAbstand = 100.0f;
constexpr float kSeitenAbstand = 900.0f;
constexpr float kRausY = 200.0f;
// Bits of a player who left the pitch already: never reported as substituted.
constexpr uint32_t kSchonRaus = 0x80 | SPIELER_GELBROT | SPIELER_ROT;
constexpr uint32_t kBleibtAufDemFeld = SPIELER_VERLETZT | SPIELER_GELBROT | SPIELER_ROT;
constexpr uint32_t kZurueckAufDieBank = 0x6F;

// The lines a kind tries first, for the player coming on and for the one going off.
constexpr int32_t kReinLinien[2][3] = {{1, 2, 3}, {2, 1, 3}};
constexpr int32_t kRausLinien[2][3] = {{3, 2, 1}, {2, 3, 1}};
constexpr int32_t kLinieAbwehr = 3000;
constexpr int32_t kLinieMittelfeld = 6000;

bool in_liste(const int8_t (&liste)[2][SPIELFELD_WECHSEL_PLAETZE], int32_t i) {
  // -1 marks an empty place, never a player.
  if (i < 0) return false;
  for (const auto& seite : liste)
    if (std::find(std::begin(seite), std::end(seite), i) != std::end(seite)) return true;
  return false;
}

float treffpunkt_x(int seite, int k) {
  return kWechselMitte + kWechselAbstand * static_cast<float>(k) + kSeitenAbstand * static_cast<float>(seite);
}

// A set piece waits for one more player to reach his place.
void standard_warten(Spielfeld& s) { s.standard_offen = static_cast<int8_t>(std::max<int>(s.standard_offen, 0) + 1); }

void laufen(Spielfeld& s, int32_t i, float x, float y) {
  Spielfeld_Aktion_Setzen(&s, i, x, y, 0.0f, kWechselTempo, ANIMATION_NACH_TEMPO, 0, -1.0f, 0, -1, 1, -1,
                          AKTION_AKTUELL_IMMER, 0);
}

void statistik(int32_t spnr, uint8_t flags, bool einsatz, bool international) {
  if (spnr < 0) return;
  Statistik_Spieler d = Statistik_Spieler_Delta();
  d.spiel_flags[0] = flags;
  if (einsatz) {
    d.einsaetze = 1;
    if (international) d.int_einsaetze = 1;
  }
  Statistik_Spieler_Eintragen(spnr, &d, true);
}

// A goalkeeper of side t, other than `ausser` (-1: anyone), for whom `passt` holds.
template <typename Passt>
bool torwart_ausser(const Spielfeld& s, int t, int32_t ausser, Passt passt) {
  for (int32_t j = t * kProSeite; j < (t + 1) * kProSeite; ++j)
    if (j != ausser && s.akteur[j].torwart && passt(j)) return true;
  return false;
}

void kommt(Spielfeld& s, int t, int k, int32_t rein, const Spiele_Spiel* gespeichert) {
  Spielfeld_Akteur& a = s.akteur[rein];
  Spielfeld_Spieler& sp = s.spieler[rein];
  if (s.wechsel_zaehler[t] < 255) ++s.wechsel_zaehler[t];
  a.aktiv = 1;
  if (s.Zustand != ZUSTAND_ANSTOSS) {
    standard_warten(s);
    laufen(s, rein, treffpunkt_x(t, k), 0.0f);
    a.rolle = ROLLE_KOMMT_REIN;
    a.denken = 0;
  }
  sp.status = SPIELER_AUF_DEM_FELD;
  s.wechsel_rein[t][k] = -1;
  if (s.wechsel_uebrig[t] > 0) --s.wechsel_uebrig[t];
  sp.markiert = 0;
  if (!gespeichert) return;
  statistik(sp.nummer, STATISTIK_EINGEWECHSELT, true, Wettbewerb_Ist_International(gespeichert->wettbewerb));
  if (sp.nummer >= 0) Spiele_Erweitertes_Ereignis(gespeichert->wettbewerb, sp.nummer, ERWEITERT_EINSATZ, -1);
}

void geht(Spielfeld& s, int t, int k, int32_t raus) {
  Spielfeld_Akteur& a = s.akteur[raus];
  Spielfeld_Spieler& sp = s.spieler[raus];
  if (!(sp.status & SPIELER_AUF_DEM_FELD) || !a.aktiv) {
    if (!a.aktiv && (sp.status & (SPIELER_GELBROT | SPIELER_ROT))) {
      // A player sent off has left already; he never goes back to the bench.
    } else if (!a.aktiv) {
      sp.status = (sp.status & kZurueckAufDieBank) | SPIELER_AUF_DER_BANK;
    } else {
      a.aktiv = 0;
      a.rolle = 0;
    }
  } else if (s.Zustand == ZUSTAND_ANSTOSS) {
    int32_t x = 0;
    int32_t y = 0;
    Spielfeld_Bankplatz_Vergeben(&s, raus, &x, &y);
    Spielfeld_Akteur_Setzen(&s, raus, x, y, 0);
    a.aktiv = 0;
    a.rolle = 0;
    if (!(sp.status & kBleibtAufDemFeld)) sp.status &= ~SPIELER_AUF_DEM_FELD;
    sp.status |= SPIELER_HAT_FELD_VERLASSEN;
  } else {
    laufen(s, raus, treffpunkt_x(t, k), kRausY);
    standard_warten(s);
    a.rolle = ROLLE_GEHT_RAUS;
    a.denken = 0;
    s.kamera_spieler = raus;
  }
  s.wechsel_raus[t][k] = -1;
}

void paar_wechseln(Spielfeld& s, int t, int k, int32_t rein, int32_t raus, const Spiele_Spiel* gespeichert) {
  // A player sent off never comes back on; the one he was to replace stays.
  if (rein >= 0 && (s.spieler[rein].status & (SPIELER_GELBROT | SPIELER_ROT))) {
    s.wechsel_rein[t][k] = -1;
    if (raus < 0 || !(s.spieler[raus].status & (SPIELER_GELBROT | SPIELER_ROT))) {
      s.wechsel_raus[t][k] = -1;
      return;
    }
    rein = -1;
  }
  // Nobody comes on for a player sent off: his side plays on one short.
  if (rein >= 0 && raus >= 0 && (s.spieler[raus].status & (SPIELER_GELBROT | SPIELER_ROT))) {
    s.wechsel_rein[t][k] = -1;
    rein = -1;
  }
  // With the substitutions used up the order lapses; both players stay where they are.
  if (rein >= 0 && s.wechsel_uebrig[t] == 0) {
    s.wechsel_rein[t][k] = -1;
    s.wechsel_raus[t][k] = -1;
    return;
  }
  if (rein >= 0 || !(s.spieler[raus].status & kSchonRaus))
    Spielfeld_Statistik_Ereignis(&s, SPIELFELD_EREIGNIS_WECHSEL, rein >= 0 ? rein : raus, rein >= 0 ? raus : -1);
  if (rein >= 0) kommt(s, t, k, rein, gespeichert);
  if (rein >= 0 && raus >= 0) {
    Spielfeld_Spieler& neu = s.spieler[rein];
    const Spielfeld_Spieler& alt = s.spieler[raus];
    if (gespeichert) statistik(alt.nummer, STATISTIK_AUSGEWECHSELT, false, false);
    neu.raum_x_min = alt.raum_x_min;
    neu.raum_x_max = alt.raum_x_max;
    neu.raum_y_min = alt.raum_y_min;
    neu.raum_y_max = alt.raum_y_max;
    neu.defensiv_x = alt.defensiv_x;
    neu.offensiv_x = alt.offensiv_x;
    neu.defensiv_y = alt.defensiv_y;
    neu.offensiv_y = alt.offensiv_y;
    neu.defensiv_stufe = alt.defensiv_stufe;
  }
  // A second keeper coming on plays in the field while the first stays.
  if (rein >= 0 && s.akteur[rein].torwart && torwart_ausser(s, t, rein, [&s](int32_t j) {
        return (s.spieler[j].status & SPIELER_AUF_DEM_FELD) && !Spielfeld_Geht_Raus(&s, j);
      }))
    s.akteur[rein].torwart = 0;
  if (raus < 0) return;
  const bool war_torwart = s.akteur[raus].torwart != 0;
  geht(s, t, k, raus);
  // The keeper who leaves hands his gloves to the player coming on, unless a
  // keeper of the side is still on the pitch or on the bench. One walking off
  // still counts: he is in goal until he is off.
  const auto im_kader = [&s](int32_t j) {
    return s.spieler[j].status == SPIELER_AUF_DEM_FELD || s.spieler[j].status == SPIELER_AUF_DER_BANK;
  };
  if (war_torwart && rein >= 0 && !torwart_ausser(s, t, -1, im_kader)) s.akteur[rein].torwart = 1;
}

int32_t gewicht(const Spielfeld_Spieler& sp) {
  return std::accumulate(std::begin(sp.werte), std::end(sp.werte), int32_t{0});
}

// The co-trainer's choice and queueing, once he may make one (see
// Spielfeld_Auswechslung_Pruefen).
void waehlen(Spielfeld* s, int32_t seite, int32_t art, int32_t raus) {
  const auto belegt = std::count_if(std::begin(s->wechsel_rein[seite]), std::end(s->wechsel_rein[seite]),
                                    [](int8_t i) { return i != -1; });
  if (s->wechsel_uebrig[seite] - belegt <= 0) return;

  // Per line (1..3) the strongest bench player and the weakest on the pitch.
  int32_t bank[4] = {-1, -1, -1, -1};
  int32_t feld[4] = {-1, -1, -1, -1};
  int32_t bank_gewicht[4] = {};
  int32_t feld_gewicht[4] = {};
  for (int32_t i = seite * kProSeite; i < (seite + 1) * kProSeite; ++i) {
    const Spielfeld_Spieler& sp = s->spieler[i];
    const Spielfeld_Akteur& a = s->akteur[i];
    if (a.torwart || (sp.status != SPIELER_AUF_DEM_FELD && sp.status != SPIELER_AUF_DER_BANK) || a.rolle != 0) continue;
    const int32_t l = Spielfeld_Spieler_Linie(s, i);
    const int32_t g = gewicht(sp);
    if (sp.status == SPIELER_AUF_DER_BANK && !Spielfeld_Kommt_Rein(s, i) && (bank[l] < 0 || g > bank_gewicht[l])) {
      bank[l] = i;
      bank_gewicht[l] = g;
    }
    if (sp.status == SPIELER_AUF_DEM_FELD && !Spielfeld_Geht_Raus(s, i) && (feld[l] < 0 || g < feld_gewicht[l])) {
      feld[l] = i;
      feld_gewicht[l] = g;
    }
  }

  int32_t rein_linien[3];
  int32_t raus_linien[3];
  if (art == WECHSEL_DEFENSIV || art == WECHSEL_MITTELFELD) {
    std::copy(std::begin(kReinLinien[art]), std::end(kReinLinien[art]), rein_linien);
    std::copy(std::begin(kRausLinien[art]), std::end(kRausLinien[art]), raus_linien);
  } else {
    rein_linien[0] = 1;
    rein_linien[1] = 2;
    rein_linien[2] = 3;
    Array_Mischen(rein_linien, 3);
    std::copy(std::begin(rein_linien), std::end(rein_linien), raus_linien);
  }
  int32_t rein = -1;
  for (int32_t l : rein_linien)
    if (rein < 0) rein = bank[l];
  if (raus == -1)
    for (int32_t l : raus_linien)
      if (raus < 0) raus = feld[l];
  if (!ist_spieler(rein) || !ist_spieler(raus)) return;

  for (int k = 0; k < SPIELFELD_WECHSEL_PLAETZE; ++k) {
    if (s->wechsel_raus[seite][k] == -1) {
      s->wechsel_rein[seite][k] = static_cast<int8_t>(rein);
      s->wechsel_raus[seite][k] = static_cast<int8_t>(raus);
      break;
    }
    // A fouler sent off goes without a replacement. One only booked, or let
    // off, keeps his: the last foul's fouler stays named long after it, and
    // stripped of him the pair took a fit man off alone.
    const int32_t fouler = s->foul_spieler;
    if (s->wechsel_raus[seite][k] == fouler && ist_spieler(fouler) &&
        (s->spieler[fouler].status & (SPIELER_GELBROT | SPIELER_ROT)))
      s->wechsel_rein[seite][k] = -1;
  }
  s->wechsel_wunsch[seite] = art == WECHSEL_DEFENSIV || art == WECHSEL_MITTELFELD ? 1 : 0;
}

}  // namespace

bool Spielfeld_Geht_Raus(const Spielfeld* s, int32_t i) { return s && in_liste(s->wechsel_raus, i); }

bool Spielfeld_Kommt_Rein(const Spielfeld* s, int32_t i) { return s && in_liste(s->wechsel_rein, i); }

void Spielfeld_Auswechseln(Spielfeld* s) {
  if (!s || !Spielfeld_Modul_Bereit()) return;
  s->wechsel_stufe[0] = s->wechsel_stufe[1] = 0;
  s->kamera_spieler = -1;
  const auto gilt = [](int32_t rein, int32_t raus) {
    if (rein == -1 && raus == -1) return false;
    return rein >= -1 && rein < SPIELFELD_SPIELER && raus >= -1 && raus < SPIELFELD_SPIELER;
  };
  bool offen = false;
  for (int t = 0; t < 2; ++t)
    for (int k = 0; k < SPIELFELD_WECHSEL_PLAETZE; ++k)
      offen = offen || gilt(s->wechsel_rein[t][k], s->wechsel_raus[t][k]);
  if (!offen) return;
  // The substitutes go into the match records and the league statistics,
  // which all matches of the day share.
  Spielfeld_Der_Reihe_Nach();
  const Spiele_Spiel* gespeichert = Spiele_Get_Spiel(s->spiel, false);
  for (int t = 0; t < 2; ++t) {
    for (int k = 0; k < SPIELFELD_WECHSEL_PLAETZE; ++k) {
      const int32_t rein = s->wechsel_rein[t][k];
      const int32_t raus = s->wechsel_raus[t][k];
      if (gilt(rein, raus)) paar_wechseln(*s, t, k, rein, raus, gespeichert);
    }
  }
}

int32_t Spielfeld_Spieler_Linie(const Spielfeld* s, int32_t i) {
  if (!s || !ist_spieler(i)) return 0;
  const Spielfeld_Spieler& sp = s->spieler[i];
  int32_t v = std::abs(sp.defensiv_x + sp.offensiv_x) / 2;
  const int seite = i < kProSeite ? 0 : 1;
  if ((s->seiten_getauscht ^ seite) != 0) v = SPIELFELD_LAENGE - v;
  if (v < kLinieAbwehr) return 1;
  if (v < kLinieMittelfeld) return 2;
  return 3;
}

void Spielfeld_Auswechslung_Pruefen(Spielfeld* s, int32_t seite, int32_t art, int32_t raus) {
  if (!s || seite < 0 || seite > 1 || !Spielfeld_Modul_Bereit()) return;
  if (!s->cotrainer[seite] || s->Ballphase != 0) return;
  const bool offen = s->Zustand == ZUSTAND_SPIEL && s->standard_offen <= 0;
  if (!offen && s->Zustand != ZUSTAND_FOUL && s->Zustand != ZUSTAND_STANDARD) return;
  waehlen(s, seite, art, raus);
}

void Spielfeld_Verletzte_Ersetzen(Spielfeld* s) {
  if (!s || !Spielfeld_Modul_Bereit()) return;
  constexpr uint32_t kVerletztWeg = SPIELER_AUF_DEM_FELD | SPIELER_VERLETZT | SPIELER_HAT_FELD_VERLASSEN;
  for (int32_t seite = 0; seite < 2; ++seite) {
    if (!s->cotrainer[seite]) continue;
    for (int32_t i = seite * kProSeite; i < (seite + 1) * kProSeite; ++i) {
      const uint32_t status = s->spieler[i].status;
      if ((status & kVerletztWeg) != kVerletztWeg || (status & (SPIELER_GELBROT | SPIELER_ROT)) ||
          Spielfeld_Geht_Raus(s, i))
        continue;
      waehlen(s, seite, s->haltung[seite], i);
    }
  }
}
