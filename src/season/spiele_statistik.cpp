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
#include "model/spieler_routinen.h"
#include "model/spieler_staerke.h"
#include "model/team_liga.h"
#include "records/team.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "platform/debug.h"
#include "records/kalender.h"
#include "records/spiele.h"
#include "records/spiele_abfragen.h"
#include "records/wettbewerb.h"
#include "squad/assi_aufstellung.h"

namespace {

// The remaining matches in the suspension counter, beside its reason.
constexpr int kSperreSpiele = SPERRE_SPIELE;
constexpr int kMaxSpieler = 64;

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

constexpr uint32_t kMarken = TEAMSP_GESPERRT_GELB | TEAMSP_GESPERRT_GELBROT | TEAMSP_GESPERRT_ROT;
constexpr uint32_t kImKader = TEAMSP_FLAG_AUFGESTELLT | TEAMSP_FLAG_ERSATZBANK;

int64_t gesperrt_im_kader = 0;
Spiele_Kurze_Seiten kurze_seiten;
constexpr int kElf = 11;

// The suspension marks of a player in his club's record.
void marken_loeschen(int team, int spieler) { Teamspieler_Flags_Loeschen(team, spieler, kMarken); }

// Matches left to serve in the competition.
bool hat_sperre(int32_t wettbewerb, int spieler) {
  return (Spiele_Get_Erweitertes_Ereignis(wettbewerb, spieler, ERWEITERT_SPERRE) & kSperreSpiele) != 0;
}

bool karte_in_spiel(const std::vector<Spiele_Ereignis_Daten>& ereignisse, int spieler, uint32_t art) {
  return std::any_of(ereignisse.begin(), ereignisse.end(), [&](const Spiele_Ereignis_Daten& e) {
    return e.spieler == spieler && (static_cast<uint32_t>(e.code) & EREIGNIS_ART_MASKE) == art;
  });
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
  const int n = teamspieler(team, spieler, static_cast<int>(kImKader));
  int elf = 0;
  for (int i = 0; i < n && i < MAX_SPIELER_PRO_TEAM; ++i) {
    if (Teamspieler_Flags(team, spieler[i]) & TEAMSP_FLAG_AUFGESTELLT) {
      Spiele_Erweitertes_Ereignis(wettbewerb, spieler[i], ERWEITERT_EINSATZ, -1);
      ++elf;
    }
    if (hat_sperre(wettbewerb, spieler[i])) ++gesperrt_im_kader;
  }
  if (Team_Hat_Manager(team)) return;
  ++kurze_seiten.kader;
  kurze_seiten.unter_sechzehn += n < TEAM_SPIELKADER;
  kurze_seiten.unter_elf += elf < kElf;
}

int64_t Spiele_Gesperrt_Im_Kader() { return gesperrt_im_kader; }

Spiele_Kurze_Seiten Spiele_Kurze_Seiten_Lesen() { return kurze_seiten; }

int Spiele_Sperren_Fuer_Spiel(int team, int32_t wettbewerb) {
  if (wettbewerb < 0) return 0;
  int32_t spieler[kMaxSpieler];
  const int n = teamspieler(team, spieler, 0);
  int raus = 0;
  for (int i = 0; i < n; ++i) {
    const int sp = spieler[i];
    const int zaehler = Spiele_Get_Erweitertes_Ereignis(wettbewerb, sp, ERWEITERT_SPERRE);
    const uint32_t code = (zaehler & kSperreSpiele) != 0 ? sperr_code(zaehler) : 0;
    const uint32_t flags = Teamspieler_Flags(team, sp);
    if ((flags & kMarken) != code) {
      marken_loeschen(team, sp);
      if (code) Teamspieler_Flags_Setzen(team, sp, code);
    }
    if (!code || !(flags & kImKader)) continue;
    ++raus;
    Spieler_Melden(team, "Spieler %s ist für das Spiel (%s) gesperrt und wurde aus der Aufstellung genommen."_w,
                   Spieler_String(SP_NAME, sp, nullptr, WERT_LESEN), Wettbewerb_Get_Name(wettbewerb, false));
  }
  // Out of the eleven and off the bench, and nobody marked by him.
  if (raus > 0) Assi_Positionen_Zuruecksetzen(team);
  return raus;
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
  const std::vector<Spiele_Ereignis_Daten> ereignisse = Spiele_Ereignisse_Von(s);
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
    // yellow-red card in this match. A red card's first match is this one,
    // also when a yellow card before it in the match made another one due.
    const int gelb = Spiele_Get_Erweitertes_Ereignis(wettbewerb, sp, ERWEITERT_GELB);
    bool neu = (gelb & GELB_SPERRE_AUSGELOEST) != 0;
    if (neu) Spiele_Erweitertes_Ereignis(wettbewerb, sp, ERWEITERT_GELB, gelb & ~GELB_SPERRE_AUSGELOEST);
    neu = (neu || karte_in_spiel(ereignisse, sp, EREIGNIS_GELBROT)) && !karte_in_spiel(ereignisse, sp, EREIGNIS_ROT);
    if (gespielt && rest > 0 && !neu) --rest;
    if (rest == 0) {
      // Every mark his suspensions left goes with the last match served.
      marken_loeschen(team, sp);
      Spiele_Erweitertes_Ereignis(wettbewerb, sp, ERWEITERT_SPERRE, 0);
    } else {
      if (code) Teamspieler_Wert(TEAMSP_FLAGS, team, sp, static_cast<int32_t>(code), WERT_BITS_SETZEN);
      Spiele_Erweitertes_Ereignis(wettbewerb, sp, ERWEITERT_SPERRE, grund | rest);
    }
    // No card value 4 or 8 is written to his club record: it has no such field and nothing would read it.
  }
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
  if (spieler < 0 || spieler == SPIELE_KEIN_SPIELER || spieler >= Spieler_Anzahl()) return "";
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
  for (const Spiele_Ereignis_Daten& e : Spiele_Ereignisse_Von(s)) {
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
