#include "season/spiele_statistik.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "graphics/bitmap.h"
#include "host/cp1252.h"
#include "records/statistik.h"
#include "menu/menue_kontextmenue.h"
#include "records/personal.h"
#include "records/spieler.h"
#include "model/spieler_staerke.h"
#include "records/team.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "platform/debug.h"
#include "records/kalender.h"
#include "records/spiele.h"
#include "records/wettbewerb.h"
#include "season/wettbewerb_regeln.h"

namespace {

// The remaining matches in the suspension counter, beside its reason.
constexpr int kSperreSpiele = SPERRE_SPIELE;
// An event without a (second) player.
constexpr int kKeinSpieler = 32767;
constexpr int kMaxSpieler = 64;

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
    if (wurzel >= 0 && std::find(w.begin(), w.end(), wurzel) == w.end()) w.push_back(wurzel);
  }
  return w;
}

// The roots of every competition the club stands in (entered or playing).
std::vector<int32_t> wurzeln_des_teams(int team) {
  std::vector<int32_t> ids;
  for (int i = 0; i < MAX_WETTBEWERBE; ++i) {
    const Wettbewerb_Daten* w = Wettbewerb_Record(i);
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
      if (s.tore_heim >= 0 && s.heim >= 0 && s.gast >= 0 && passt(s)) g.push_back({w, s, w->Spieltage_Davor + s.runde});
    }
  }
  std::stable_sort(g.begin(), g.end(), [](const Gespielt& a, const Gespielt& b) {
    return a.gesamt_spieltag != b.gesamt_spieltag ? a.gesamt_spieltag < b.gesamt_spieltag : a.s.spiel < b.s.spiel;
  });
  return g;
}

std::vector<Spiele_Ereignis_Daten> ereignisse_von(const Spiele_Spiel& s) {
  std::vector<Spiele_Ereignis_Daten> e(SPIELE_EREIGNISSE_PRO_SPIEL);
  e.resize(static_cast<std::size_t>(Spiele_Ereignisse_Kopieren(s, e.data(), SPIELE_EREIGNISSE_PRO_SPIEL)));
  return e;
}

int teamspieler(int team, int32_t* spieler, int filter) {
  if (team < 0 || team >= Team_Anzahl()) return 0;
  return std::clamp(Teamspieler_Ins_Array(team, spieler, kMaxSpieler, filter), 0, kMaxSpieler);
}

uint32_t sperr_code(int zaehler) {
  if (zaehler & SPERRE_ROT) return TEAMSP_GESPERRT_ROT;
  if (zaehler & SPERRE_GELBROT) return TEAMSP_GESPERRT_GELBROT;
  if (zaehler & SPERRE_GELB) return TEAMSP_GESPERRT_GELB;
  return 0;
}

// The suspension marks of a player in his club's record.
void marken_loeschen(int team, int spieler) {
  for (uint32_t c : {TEAMSP_GESPERRT_GELB, TEAMSP_GESPERRT_GELBROT, TEAMSP_GESPERRT_ROT})
    Teamspieler_Wert(TEAMSP_FLAGS, team, spieler, static_cast<int32_t>(c), WERT_BITS_LOESCHEN);
}

bool gelbrot_in_spiel(const std::vector<Spiele_Ereignis_Daten>& ereignisse, int spieler) {
  return std::any_of(ereignisse.begin(), ereignisse.end(), [&](const Spiele_Ereignis_Daten& e) {
    return e.spieler == spieler && (static_cast<uint32_t>(e.code) & EREIGNIS_ART_MASKE) == EREIGNIS_GELBROT;
  });
}

void neuestes(int32_t& zaehler, int32_t& position, int pos, bool mit_position) {
  ++zaehler;
  if (mit_position && position < 0) position = pos;
}

}  // namespace

void Spiele_Statistik_Nach_Spiel(int lock) {
  const Spiele_Spiel* p = Spiele_Get_Spiel(lock, false);
  if (!p || p->tore_heim < 0 || p->heim < 0 || p->gast < 0) return;
  const Spiele_Spiel s = *p;
  const int32_t wettbewerb = s.wettbewerb;
  const int h = s.tore_heim, a = s.tore_gast;
  // A match called off because neither side could play is lost by both, and
  // the two clubs did not meet.
  if (s.flags & SPIEL_ABGESAGT) {
    Spiele_Ewige_Tabelle_Eintragen(wettbewerb, s.heim, 64, 0, h, a, 2, 0);
    Spiele_Ewige_Tabelle_Eintragen(wettbewerb, s.gast, 64, 0, a, h, 2, 1);
    for (int32_t bereich : {wettbewerb, SPIELE_ALLE_WETTBEWERBE}) {
      Spiele_Serie_Eintragen(bereich, s.heim, true, true, false, false, true, true, false, 0);
      Spiele_Serie_Eintragen(bereich, s.gast, true, true, false, false, true, true, false, 1);
    }
    return;
  }
  const int punkte_heim = h > a ? 3 : h == a ? 1 : 0;
  const int punkte_gast = h < a ? 3 : h == a ? 1 : 0;
  // Results: 1 a win, 0 a draw, 2 a defeat.
  const int ergebnis_heim = h > a ? 1 : h == a ? 0 : 2;
  const int ergebnis_gast = h < a ? 1 : h == a ? 0 : 2;
  Spiele_Ewige_Tabelle_Eintragen(wettbewerb, s.heim, 64, punkte_heim, h, a, ergebnis_heim, 0);
  Spiele_Ewige_Tabelle_Eintragen(wettbewerb, s.gast, 64, punkte_gast, a, h, ergebnis_gast, 1);
  for (int32_t bereich : {wettbewerb, SPIELE_ALLE_WETTBEWERBE}) {
    Spiele_Serie_Eintragen(bereich, s.heim, h == 0, a == 0, h > a, h == a, h < a, h <= a, h >= a, 0);
    Spiele_Serie_Eintragen(bereich, s.gast, a == 0, h == 0, a > h, a == h, a < h, a <= h, a >= h, 1);
  }
  Spiele_Gegen_Eintragen(wettbewerb, s.heim, s.gast, h, a);
}

void Spiele_Einsaetze_Eintragen(int32_t wettbewerb, int team) {
  int32_t spieler[kMaxSpieler];
  const int n = teamspieler(team, spieler, TEAMSP_FLAG_AUFGESTELLT);
  for (int i = 0; i < n && i < MAX_SPIELER_PRO_TEAM; ++i)
    Spiele_Erweitertes_Ereignis(wettbewerb, spieler[i], ERWEITERT_EINSATZ, -1);
}

void Spiele_Spieler_Statistik_Eintragen(int lock, int team) {
  const Spiele_Spiel* spiel = Spiele_Get_Spiel(lock, false);
  if (spiel == nullptr) return;
  // Without the statistics module only the exhaustion changes.
  const bool buchen = Statistik_Initialisiert();
  const bool international = Wettbewerb_Ist_International(spiel->wettbewerb);

  int32_t spieler[MAX_TRANSFERMARKTSPIELER];
  Statistik_Spieler einsatz = Statistik_Spieler_Delta();
  einsatz.einsaetze = 1;
  if (international) einsatz.int_einsaetze = 1;
  int n = Teamspieler_Ins_Array(team, spieler, MAX_TRANSFERMARKTSPIELER, static_cast<int>(TEAMSP_FLAG_AUFGESTELLT));
  for (int i = 0; i < n && i < MAX_TRANSFERMARKTSPIELER && buchen; ++i)
    Statistik_Spieler_Eintragen(spieler[i], &einsatz, true);

  // Their club played without them: the minutes history says so, and they
  // may shed some of their match exhaustion.
  Statistik_Spieler ohne = Statistik_Spieler_Delta();
  ohne.spiel_minuten[0] = 0;
  n = Teamspieler_Ins_Array(team, spieler, MAX_TRANSFERMARKTSPIELER, TEAMSP_FILTER_OHNE_AUFSTELLUNG);
  for (int i = 0; i < n && i < MAX_TRANSFERMARKTSPIELER; ++i) {
    const int spnr = spieler[i];
    if (buchen) Statistik_Spieler_Eintragen(spnr, &ohne, true);
    Spieler_Form_Nach_Spiel(team, spnr, Spieler_Wert(SP_ALTER, spnr, 0, WERT_LESEN),
                            Spieler_Wert(SP_SPIELERSCHOEPFUNG, spnr, 0, WERT_LESEN), false);
  }
}

void Spiele_Karten_Auswerten(int lock, int team, bool gespielt) {
  const Spiele_Spiel* p = Spiele_Get_Spiel(lock, false);
  if (!p) return;
  const Spiele_Spiel s = *p;
  const int32_t wettbewerb = s.wettbewerb;
  const std::vector<Spiele_Ereignis_Daten> ereignisse = ereignisse_von(s);
  int32_t spieler[kMaxSpieler];
  const int n = teamspieler(team, spieler, 0);
  for (int i = 0; i < n; ++i) {
    const int sp = spieler[i];
    const int zaehler = Spiele_Get_Erweitertes_Ereignis(wettbewerb, sp, ERWEITERT_SPERRE);
    if (zaehler == 0) {
      // Nothing to serve in this competition: a mark another one left (a cup
      // the club is out of) goes with this match, or it would keep him out
      // of every match to come.
      marken_loeschen(team, sp);
      continue;
    }
    const int grund = zaehler & ~kSperreSpiele;
    int rest = zaehler & kSperreSpiele;
    const uint32_t code = sperr_code(grund);
    // The match that earned a suspension does not serve it: a yellow card
    // that made one due (bit 7 of his yellow cards, taken back now), or a
    // yellow-red card in this match. A red card's first match is this one.
    const int gelb = Spiele_Get_Erweitertes_Ereignis(wettbewerb, sp, ERWEITERT_GELB);
    bool neu = (gelb & GELB_SPERRE_AUSGELOEST) != 0;
    if (neu) Spiele_Erweitertes_Ereignis(wettbewerb, sp, ERWEITERT_GELB, gelb & ~GELB_SPERRE_AUSGELOEST);
    neu = neu || gelbrot_in_spiel(ereignisse, sp);
    if (gespielt && rest > 0 && !neu) --rest;
    if (rest == 0) {
      // Every mark his suspensions left goes with the last match served.
      marken_loeschen(team, sp);
      Spiele_Erweitertes_Ereignis(wettbewerb, sp, ERWEITERT_SPERRE, 0);
    } else {
      if (code) Teamspieler_Wert(TEAMSP_FLAGS, team, sp, static_cast<int32_t>(code), WERT_BITS_SETZEN);
      Spiele_Erweitertes_Ereignis(wettbewerb, sp, ERWEITERT_SPERRE, grund | rest);
    }
  }
}

// ---- team statistics ----

bool Spiele_Get_Team_Statistik(int team, int spieler, int32_t wettbewerb, int leg, int seiten,
                               Spiele_Team_Statistik* aus) {
  if (!aus) return false;
  std::memset(aus, 0, sizeof *aus);
  for (int32_t* f : {&aus->erstes_tor_position, &aus->erstes_gegentor_position, &aus->sieg_nach_rueckstand_position,
                     &aus->niederlage_nach_fuehrung_position, &aus->letzter_sieg_nummer, &aus->letzter_sieg_position,
                     &aus->letzte_niederlage_nummer, &aus->letzte_niederlage_position})
    *f = -1;
  if (!Spiele_Initialisiert() || team < 0 || team >= Team_Anzahl()) return false;
  const bool einzeln = wettbewerb != -1;
  const std::vector<int32_t> wurzeln = einzeln ? wurzeln_von(&wettbewerb, 1) : wurzeln_des_teams(team);
  for (int32_t wurzel : wurzeln) {
    const std::vector<Gespielt> spiele = gespielte_spiele(wurzel, [&](const Spiele_Spiel& s) {
      if (leg != -1 && s.spiel != leg) return false;
      return (s.heim == team && seiten != STATISTIK_NUR_AUSWAERTS) || (s.gast == team && seiten != STATISTIK_NUR_HEIM);
    });
    const int gesamt = static_cast<int>(spiele.size());
    for (int pos = 0; pos < gesamt; ++pos) {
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
      for (const Spiele_Ereignis_Daten& e : ereignisse_von(s)) {
        const uint32_t code = static_cast<uint32_t>(e.code);
        const bool eigen = ((code & EREIGNIS_HEIM) != 0) == heim;
        const bool zaehlt = !eigen || spieler < 0 || e.spieler == spieler;
        const int m = e.minute;
        const bool in_minuten = minuten && m < SPIELE_STATISTIK_MINUTEN;
        if (code & EREIGNIS_TOR) {
          (eigen ? eigene : andere) += 1;
          (eigen ? letztes_tor : letztes_gegentor) = m;
          if (erstes < 0) erstes = eigen ? 0 : 1;
          rueckstand = rueckstand || eigene < andere;
          fuehrung = fuehrung || eigene > andere;
          if (zaehlt) {
            (eigen ? aus->tore : aus->gegentore) += 1;
            if (in_minuten) (eigen ? aus->tore_minute : aus->gegentore_minute)[m] += 1;
          }
        }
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
      aus->minuten_nach_tor += std::max(ende - std::max(letztes_tor, 0), 0);
      aus->minuten_nach_gegentor += std::max(ende - std::max(letztes_gegentor, 0), 0);
      if (!(s.flags & SPIEL_NACH_ELFMETERN)) {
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
  auto gutschrift = [&](int q, int x, int32_t wert) {
    if (x >= 0 && x < n) ergebnis[static_cast<std::size_t>(q) * n + x] += wert;
  };
  const std::vector<int32_t> wurzeln = wettbewerbe ? wurzeln_von(wettbewerbe, std::max(anzahl, 0))
                                                   : std::vector<int32_t>{};
  for (int32_t wurzel : wurzeln) {
    const auto spiele = gespielte_spiele(wurzel, [](const Spiele_Spiel&) { return true; });
    for (const Gespielt& g : spiele) {
      if ((von_runde != -1 && g.gesamt_spieltag < von_runde) || (bis_runde != -1 && g.gesamt_spieltag > bis_runde))
        continue;
      const Spiele_Spiel& s = g.s;
      const std::vector<Spiele_Ereignis_Daten> ereignisse = ereignisse_von(s);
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
        if (maske & ABFRAGE_SPIELE) {
          if (pro_team) gutschrift(q, s.heim, 1), gutschrift(q, s.gast, 1);
          maske &= ~ABFRAGE_SPIELE;
          if (maske == 0) continue;
        }
        const bool gegner = pro_team && (maske & ABFRAGE_GEGNER);
        const bool zweiter = (maske & ABFRAGE_ZWEITER_SPIELER) != 0;
        maske &= ~(ABFRAGE_GEGNER | ABFRAGE_ZWEITER_SPIELER);
        for (const Spiele_Ereignis_Daten& e : ereignisse) {
          const uint32_t code = static_cast<uint32_t>(e.code);
          if ((code & maske) != maske) continue;
          if ((von_minute != -1 && e.minute < von_minute) || (bis_minute != -1 && e.minute > bis_minute)) continue;
          const bool heim = (code & EREIGNIS_HEIM) != 0;
          if (seiten != 0 && !(seiten & (heim ? 1 : 2))) continue;
          if (pro_spieler) {
            const int wer = zweiter ? e.zweiter_spieler : e.spieler;
            if (wer != -1 && wer != kKeinSpieler) gutschrift(q, wer, 1);
          } else {
            gutschrift(q, heim != gegner ? s.heim : s.gast, 1);
          }
        }
      }
    }
  }
  return true;
}

// ---- match data list ----

namespace {

char daten_titel[128];
char daten_zeile[SPIELE_DATEN_ZEILEN][256];

int farbe(int r, int g, int b) { return static_cast<int>(Grafik_Farbe(r, g, b)); }

const char* team_name(int team) {
  const char* n = team >= 0 ? Team_String(TEAM_NAME_FELD, team, nullptr, WERT_LESEN) : nullptr;
  return n ? n : "";
}

// Player -1 and 32767 stand for nobody; player 0 is a player like any other.
const char* spieler_name(int spieler) {
  if (spieler < 0 || spieler == kKeinSpieler || spieler >= Spieler_Anzahl()) return "";
  const char* n = Spieler_String(SP_NAME, spieler, nullptr, WERT_LESEN);
  return n ? n : "";
}

}  // namespace

void Spiele_Daten_Screen(int lock, Menue_Kontextmenue* liste) {
  if (!liste) return;
  const Spiele_Spiel* p = Spiele_Initialisiert() ? Spiele_Get_Spiel(lock, false) : nullptr;
  if (!p) {
    Menue_Init_Kontextmenue(liste, "Daten zum Spiel:", 0, 0, nullptr);
    return;
  }
  const Spiele_Spiel s = *p;
  std::snprintf(daten_titel, sizeof daten_titel, "Daten zum Spiel %s gegen %s", team_name(s.heim), team_name(s.gast));
  Menue_Init_Kontextmenue(liste, daten_titel, 0, 0, nullptr);
  int zeile = 0;
  auto neue_zeile = [&](const char* format, auto... werte) {
    if (zeile >= SPIELE_DATEN_ZEILEN) return;
    std::snprintf(daten_zeile[zeile], sizeof daten_zeile[zeile], format, werte...);
    liste->text[zeile] = daten_zeile[zeile];
    ++zeile;
  };
  if (s.wetter < 0) {
    neue_zeile("%s", "Noch keine Daten zum Spiel verfügbar."_w);
    return;
  }
  const int hell = farbe(15, 15, 15), grau = farbe(11, 11, 12), gold = farbe(15, 12, 3), blass = farbe(12, 13, 15);
  const bool gespielt = s.tore_heim >= 0;
  neue_zeile("^c%05d^tl0020Temperatur^c%05d^tl0100: %d Grad^tl0160^c%05dWetterlage^tl0250:^c%05d^tr0360%s", blass, hell,
             s.temperatur, blass, hell, Kalender_Wetter_Text(s.temperatur, s.wetter));
  char zuschauer[16] = "???";
  if (gespielt) std::snprintf(zuschauer, sizeof zuschauer, "%u", s.zuschauer);
  const char* schiri = Personal_Get_Name(PERSONAL_SCHIEDSRICHTER, s.schiedsrichter);
  neue_zeile("^c%05d^tl0020Zuschauer^c%05d^tl0100: %s^tl0160^c%05dSchiedsrichter^tl0250:^c%05d^tr0360%s", blass, hell,
             zuschauer, blass, hell, schiri ? schiri : "");
  if (!gespielt) return;
  neue_zeile("^tl0125%s^tl0250%s", team_name(s.heim), team_name(s.gast));
  int heim = 0, gast = 0;
  for (const Spiele_Ereignis_Daten& e : ereignisse_von(s)) {
    const uint32_t code = static_cast<uint32_t>(e.code);
    const char* spalte = (code & EREIGNIS_HEIM) ? "^tl0125" : "^tl0250";
    if (code & EREIGNIS_TOR) {
      ((code & EREIGNIS_HEIM) ? heim : gast) += 1;
      char zweiter[64] = "";
      const char* name = spieler_name(e.zweiter_spieler);
      if (*name) std::snprintf(zweiter, sizeof zweiter, " (%s)", name);
      neue_zeile("^c%05d^tr0045%d^tl0047:^tl0051%d^c%05d^tr0078%d^tl0080.Minute%s^c%05d%s^c%05d%s", gold, heim, gast,
                 hell, e.minute, spalte, hell, spieler_name(e.spieler), grau, zweiter);
      continue;
    }
    const uint32_t art = code & EREIGNIS_ART_MASKE;
    if (art != EREIGNIS_GELB && art != EREIGNIS_GELBROT && art != EREIGNIS_ROT) continue;
    const int karte = art == EREIGNIS_GELB      ? farbe(15, 15, 0)
                      : art == EREIGNIS_GELBROT ? farbe(15, 8, 0)
                                                : farbe(15, 2, 2);
    neue_zeile("^tr0078%d^tl0080.Minute%s^c%05d%s", e.minute, spalte, karte, spieler_name(e.spieler));
  }
}
