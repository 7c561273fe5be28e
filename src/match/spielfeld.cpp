#include "match/spielfeld.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <type_traits>
#include <vector>

#include "economy/werbung.h"
#include "match/spielfeld_daten.h"
#include "match/spielfeld_parallel.h"
#include "match/spielfeld_partie.h"
#include "match/spielfeld_schleife.h"
#include "match/spielfeld_physik.h"
#include "match/spielfeld_szene.h"
#include "match/spielfeld_masse.h"
#include "match/spielszene_ressourcen.h"
#include "records/personal.h"
#include "records/satz_puffer.h"
#include "platform/debug.h"
#include "platform/speicher.h"
#include "platform/timer.h"
#include "platform/zufall.h"
#include "records/kalender.h"
#include "records/spiele.h"
#include "match/spieltag.h"
#include "records/wettbewerb.h"
#include "platform/disk.h"
#include "match/haken.h"

Spielfeld_Modul_Daten Spielfeld_Modul;
thread_local Spielfeld* Spielfeld_Modul_Daten::aktuelles = nullptr;
thread_local float Spielfeld_Modul_Daten::ball_x = 0.0f;
thread_local float Spielfeld_Modul_Daten::ball_y = 0.0f;
thread_local Spielfeld_Akteur* Spielfeld_Modul_Daten::ball = nullptr;
thread_local Spielfeld_Aktion* Spielfeld_Modul_Daten::ball_aktion = nullptr;

namespace {

int64_t angelegt = 0;

Spielfeld_Modul_Daten& M = Spielfeld_Modul;

// ---- the save-game form ----

// Set when a float read from a save game is not a number the engine can turn
// into a pitch position or a time: the load that read it is refused.
bool gleitzahl_ungueltig = false;

template <typename P, typename T>
void feld(P& p, T& wert) {
  using U = std::remove_const_t<T>;
  if constexpr (std::is_array_v<U>) {
    for (auto& w : wert) feld(p, w);
  } else if constexpr (std::is_floating_point_v<U>) {
    Satz_Gleitzahl(p, wert);
    if constexpr (P::liest) {
      if (!std::isfinite(wert) || std::fabs(wert) > 1.0e9f) gleitzahl_ungueltig = true;
    }
  } else {
    p.zahl(wert);
  }
}

template <typename P, typename... T>
void felder(P& p, T&... werte) {
  (feld(p, werte), ...);
}

// Fills a record up to its fixed size in the file.
template <typename P>
void auffuellen(P& p, std::size_t start, std::size_t groesse) {
  assert(p.pos - start <= groesse);
  p.leer(groesse - (p.pos - start));
}

// A pointer of the record: 0 in the file, never taken from it.
template <typename P>
void zeiger(P& p) {
  p.leer(4);
}

template <typename P, typename A>
void aktion_felder(P& p, A& a) {
  const std::size_t start = p.pos;
  felder(p, a.bild_zeit, a.parameter_1, a.bild_byte, a.parameter_2, a.schleifen, a.tempo, a.vz0, a.ziel_x, a.ziel_y,
         a.ziel_hoehe, a.parameter_3, a.halten, a.warten, a.ziel_links, a.ziel_unten, a.kein_kontakt, a.animation,
         a.variante, a.bild, a.ruhe);
  auffuellen(p, start, SPIELFELD_AKTION_BYTES);
}

template <typename P, typename A>
void akteur_felder(P& p, A& a) {
  const std::size_t start = p.pos;
  felder(p, a.vx, a.vy, a.vz, a.brems_luft_x, a.brems_boden_x, a.brems_luft_y, a.brems_boden_y, a.reaktion,
         a.bild_timer, a.warte_timer, a.beruehr_timer, a.flug_start, a.flug_uhr, a.statistik_timer, a.strecke, a.denken,
         a.fertig, a.ist_ball, a.ball_anspruch, a.torwart, a.rolle, a.bild_x, a.bild_y, a.x, a.y, a.hoehe, a.letzte_x,
         a.letzte_y, a.aktion_index);
  for (auto& aktion : a.aktion) aktion_felder(p, aktion);
  felder(p, a.aktiv, a.ziel_akteur, a.halte_animation, a.halte_richtung, a.halte_bild, a.halte_zeit,
         a.halte_fuer_animation, a.halte_fuer_richtung);
  auffuellen(p, start, SPIELFELD_AKTEUR_BYTES);
}

template <typename P, typename S>
void spieler_felder(P& p, S& s) {
  const std::size_t start = p.pos;
  felder(p, s.nummer, s.gegner_nah, s.angreifer, s.deckt, s.gedeckt_von, s.markiert, s.Kraft, s.fitness, s.minuten,
         s.neues_attribut, s.raum_x_min, s.raum_x_max, s.raum_y_min, s.raum_y_max, s.defensiv_x, s.offensiv_x,
         s.defensiv_y, s.offensiv_y, s.status, s.karte, s.grundwert, s.werte, s.attribute, s.bankplatz, s.trikot,
         s.dabei, s.defensiv_stufe, s.vorstoss, s.anweisung, s.anweisung_ende, s.lob, s.aussehen, s.heatmap,
         s.heatmap_spalte, s.heatmap_zeile);
  auffuellen(p, start, SPIELFELD_SPIELER_BYTES);
}

template <typename P, typename S>
void spielfeld_felder(P&& p, S& s) {
  const std::size_t start = p.pos;
  felder(p, s.kopf);
  for (auto& sp : s.spieler) spieler_felder(p, sp);
  for (auto& a : s.akteur) akteur_felder(p, a);
  // Identity and clocks.
  felder(p, s.team, s.team_block, s.spiel, s.aktiv, s.beendet, s.startzeit, s.ansicht_startzeit, s.spieluhr, s.minute,
         s.sekunde, s.minuten_zaehler, s.halbzeit, s.halbzeit_flag, s.tag_zaehler, s.nachspielzeit, s.tempo_faktor,
         s.denk_akku, s.denk_intervall, s.unterbrechung_faktor, s.denk_cursor, s.denk_countdown, s.seed, s.szene_seed,
         s.zufall_bit);
  // Strength, staff and tactics.
  felder(p, s.spielstaerke, s.team_staerke, s.manager_wert, s.taktik_wahl, s.taktik_wert, s.Einsatz,
         s.wechsel_auf_einmal, s.taktik_flags, s.cotrainer, s.cotrainer_faehigkeit, s.zweiter_assistent, s.motivation,
         s.ansprache, s.praemien, s.praemien_prozent, s.haltung, s.taktik_geaendert, s.taktik_aenderungen);
  // Play state, passes, offside.
  felder(p, s.Zustand, s.Ballphase, s.ballbesitz, s.ballhalter, s.letzter_ballhalter, s.animation_ballhalter,
         s.ball_ereignis, s.ball_ereignis_wert, s.balljaeger, s.balljaeger_reichweite, s.jaeger, s.letzte_seite,
         s.halter_abstand, s.tor_x, s.tor_y, s.halter_tor_x, s.seiten_getauscht, s.anstoss_wechsel, s.ball_voraus_x,
         s.ball_voraus_y, s.boden_faktor, s.naechster, s.naechster_abstand, s.ballkontakt, s.anspruch, s.reihenfolge,
         s.zaehler_4, s.zaehler_3, s.kurz_zaehler, s.denkpause, s.reichweite, s.netz_ende);
  felder(p, s.passempfaenger, s.passgeber, s.pass_offen, s.pass_marke, s.pass_sound, s.vorlage, s.letzter_schuetze,
         s.hoher_ball, s.torwart_beruehrung, s.abseits, s.abseitslinie, s.vorderster_x, s.vorderster_y, s.vorderster);
  // Restarts, set pieces, shoot-out, fouls.
  felder(p, s.neustart, s.neustart_countdown, s.standard_offen, s.standard_flag, s.schuetzen, s.ausfuehrender,
         s.zweiter_ausfuehrender, s.standard_seite, s.freistoss_art, s.schuss_phase, s.kamera_spieler,
         s.kamera_einrasten, s.elfer_stand, s.elfer_countdown, s.foul);
  // Older saves hold a pending-penalty byte here; a called offside is the offside state now.
  p.leer(1);
  felder(p, s.strafstoss_x, s.strafstoss_y, s.strafstoss_seite, s.foul_x, s.foul_y, s.foul_seite, s.foul_spieler,
         s.gefoulter, s.foul_strafraum, s.foul_anzahl, s.foul_bilanz, s.schiri_haerte, s.schiri_aufmerksamkeit,
         s.schiri_id);
  // Counters, substitutions, crowd, the last event.
  felder(p, s.tore, s.gelb, s.rot, s.ecken, s.freistoesse, s.fouls, s.elfmeter, s.wechsel_zaehler, s.statistik,
         s.wechsel_uebrig, s.wechsel_rein, s.wechsel_raus, s.wechsel_wunsch, s.wechsel_stufe, s.publikum_reaktion,
         s.publikum_stimmung, s.publikum_ereignis, s.sound);
  felder(p, s.ereignis.wort, s.ereignis.minute, s.ereignis.sekunde, s.ereignis.zweiter_spieler, s.ereignis.spieler,
         s.ereignis.Neu);
  // Weather, stadium and view.
  felder(p, s.wetter, s.rasen_bild, s.tribuene_art, s.tribuene_zuschauer, s.banden, s.zuschauer_klasse, s.ansicht,
         s.ansicht_countdown, s.ueberblendung, s.neu_zeichnen, s.wiederholung, s.gezeigt, s.gezeichnet,
         s.animation_reduziert, s.tor_szene, s.ball_sichtbar);
  zeiger(p);  // the next match of the view chain
  felder(p, s.Kamera_Ziel, s.kamera_ziel_alt, s.Kamera_Position, s.Scroll_Position, s.Ansicht_Gedreht, s.rasen_variante,
         s.stadion_typ, s.stadion_muster, s.stadion_streifen, s.tribuene_stufe, s.tribuene_aussehen,
         s.publikum_fuellung, s.banden_bild, s.anzeige_liste, s.anzeige_byte, s.spieler_beschriftung,
         s.gesteuerter_spieler, s.steuerung, s.verhalten_byte, s.ansicht_byte, s.neue_halbzeit, s.ansicht_tabelle,
         s.reserve);
  // Written after everything older saves hold, which read them as 0.
  felder(p, s.abschuss_x, s.abschuss_y, s.torwart_bereit, s.elfer_tipp, s.abseitsfalle, s.zweiter_jaeger,
         s.publikum_staerke);
  auffuellen(p, start, SPIELFELD_BYTES);
}

template <typename P, typename W>
void werte_felder(P&& p, W& w) {
  const std::size_t start = p.pos;
  zeiger(p);  // the work block stays the running module's
  felder(p, w.taste, w.tor_szene, w.takt_ausgelassen);
  p.leer(1);
  felder(p, w.letzter_echtzeit_schritt, w.bilder_pro_sekunde);
  p.leer(13);
  felder(p, w.Pause);
  p.leer(2);
  felder(p, w.schnelllauf, w.betrachter_schliessen, w.regel_4, w.Zeitraffer);
  p.leer(1);
  felder(p, w.Ansicht_Verlassen, w.optionen);
  auffuellen(p, start, SPIELFELD_WERTE_BYTES);
}

template <typename P, typename G>
void masse_felder(P& p, G& m) {
  felder(p, m.laenge, m.breite, m.pfosten_unten, m.pfosten_oben, m.latte, m.elfmeter_x, m.elfmeter_y, m.strafraum_unten,
         m.strafraum_oben, m.strafraum_x, m.torraum_unten, m.torraum_oben, m.torraum_x, m.mittelkreis_unten,
         m.mittelkreis_oben);
}

// Coordinates of the pitch and the rooms on it: a few pitches' length either way is
// room enough, and keeps the sums and mirrorings of the engine far from overflow.
constexpr int32_t kPlatzGrenze = 1'000'000;
bool punkt_am_platz(int32_t v) { return v >= -kPlatzGrenze && v <= kPlatzGrenze; }

bool masse_gueltig(const Spielfeld_Masse& m) {
  if (m.laenge <= 0 || m.breite <= 0 || !punkt_am_platz(m.laenge) || !punkt_am_platz(m.breite)) return false;
  for (const int32_t* paar : {m.pfosten_unten, m.pfosten_oben, m.latte, m.elfmeter_x, m.elfmeter_y, m.strafraum_unten,
                              m.strafraum_oben, m.strafraum_x, m.torraum_unten, m.torraum_oben, m.torraum_x})
    if (!punkt_am_platz(paar[0]) || !punkt_am_platz(paar[1])) return false;
  return punkt_am_platz(m.mittelkreis_unten) && punkt_am_platz(m.mittelkreis_oben);
}

bool block_schreiben(Disk_Datei* datei, const std::vector<uint8_t>& b) {
  return Disk_Block_Schreiben(datei, b.data(), static_cast<uint32_t>(b.size()));
}

bool block_lesen(Disk_Datei* datei, std::vector<uint8_t>& b) {
  return Disk_Block_Lesen(datei, b.data(), static_cast<uint32_t>(b.size()));
}

Spielfeld* objekt(Liste_Element* e) { return static_cast<Spielfeld*>(e->daten); }

// Crowd size class of a spectator count.
int32_t zuschauer_klasse(uint32_t zuschauer) {
  if (zuschauer <= 8000) return 2;
  if (zuschauer <= 25000) return 1;
  return 0;
}

// Weather kind and ball friction from the match record's weather value (0..100,
// above 76 it rains) and temperature.
void wetter_eintragen(Spielfeld& s, int8_t wetter, int8_t temperatur) {
  s.wetter = WETTER_TROCKEN;
  s.boden_faktor = 1.2f;
  if (wetter <= 76) return;
  s.wetter = WETTER_REGEN;
  float faktor = 3.5f * static_cast<float>(std::min(wetter - 76, 10));
  if (temperatur < 0) faktor *= 3.0f;
  if (temperatur < 2) s.wetter = WETTER_SCHNEE;
  s.boden_faktor = faktor / 100.0f + 1.15f;
}

// A match that cannot run is booked as called off, so that the day's results
// never hold an open score for it.
void absagen(int32_t spiel) { Spiele_Set_Ergebnis(spiel, 0, 0, SPIEL_ABGESAGT); }

}  // namespace

bool Spielfeld_Init() {
  Spielfeld_Ticker_Schliessen(0);
  if (M.initialisiert) Spielfeld_Exit();
  Liste_Neu(&M.liste);
  Spielfeld_Masse_Init(&M.masse);
  Spielfeld_Vorlagen_Vorbereiten();
  // The view's animation sets take back the sub-picture counts they had when loaded.
  Animation_Zaehler_Wiederherstellen();
  M.szenen = static_cast<Spielfeld_Szenen*>(Speicher_Anfordern_Leer(sizeof(Spielfeld_Szenen)));
  M.werte = Spielfeld_Werte{};
  M.werte.arbeitsblock = static_cast<uint8_t*>(Speicher_Anfordern_Leer(SPIELFELD_ARBEITSBLOCK_BYTES));
  M.werte.bilder_pro_sekunde = 35;
  M.aktuelles = nullptr;
  M.ball = nullptr;
  M.ball_aktion = nullptr;
  if (M.szenen && M.werte.arbeitsblock) {
    M.initialisiert = 1;
    return true;
  }
  M.szenen = Speicher_Befreien(M.szenen);
  M.werte.arbeitsblock = Speicher_Befreien(M.werte.arbeitsblock);
  Liste_Alle_Loeschen(&M.liste);
  return false;
}

void Spielfeld_Exit() {
  if (!M.initialisiert) return;
  Spielfeld_Ticker_Schliessen(M.werte.betrachter_schliessen ? 1 : 0);
  Spielfeld_Ansicht_Beenden();
  M.szenen = Speicher_Befreien(M.szenen);
  M.werte.arbeitsblock = Speicher_Befreien(M.werte.arbeitsblock);
  Liste_Alle_Loeschen(&M.liste);
  M.aktuelles = nullptr;
  M.ball = nullptr;
  M.ball_aktion = nullptr;
  M.initialisiert = 0;
}

void Spielfeld_Neues_Spiel() { std::fill(std::begin(M.team_werte), std::end(M.team_werte), SPIELFELD_TEAM_WERT); }

int64_t Spielfeld_Partien_Angelegt() { return angelegt; }

namespace {

// The first part of a match object's set-up, up to its first kick-off (with
// `anpfiff`, including it), and what the rest reads of the other records.
bool anlage_vorbereiten(int32_t spiel, uint8_t ansicht, const int32_t* tribuenen, int32_t heim_team, int8_t team_daten,
                        bool anpfiff, bool fuellen_nebenher, Spielfeld_Anlage& a) {
  if (!M.initialisiert) return false;
  const Spiele_Spiel* satz = Spiele_Get_Spiel(spiel, false);
  if (!satz) return false;
  a.daten = *satz;
  if (Liste_Anzahl(&M.liste) >= SPIELFELD_MAX_SPIELE) {
    Debug_Printf("Spielfeld_Anlegen: schon %d Spiele!\n", SPIELFELD_MAX_SPIELE);
    absagen(spiel);
    return false;
  }
  M.ansicht_oeffnen = 64;
  Liste_Element* e = Liste_Neues_Element(&M.liste, Liste_Letztes_Element(&M.liste), nullptr, sizeof(Spielfeld),
                                         static_cast<uint32_t>(spiel));
  if (!e) {
    absagen(spiel);
    return false;
  }
  Spielfeld& s = *objekt(e);
  a.s = &s;
  if (Wettbewerb_Get_Regel(a.daten.wettbewerb, 4)) M.werte.regel_4 = 1;
  // The data entry fills the object and ends with the first kick-off; weather
  // and view follow it.
  s.ansicht = ansicht;
  a.fuellen = fuellen_nebenher && !anpfiff;
  if (a.fuellen)
    Spielfeld_Daten_Beginnen(&s, &a.daten, spiel, team_daten);
  else
    Spielfeld_Daten_Eintragen(&s, &a.daten, spiel, team_daten, anpfiff);
  if (s.aktiv) ++angelegt;
  s.spiel = spiel;
  s.ansicht = ansicht;

  for (int i = 0; i < 6; ++i) a.tribuenen[i] = tribuenen ? tribuenen[i] : static_cast<int32_t>(a.daten.zuschauer / 6);
  a.heim_team = heim_team;
  a.heute = Kalender_Get_Tag();
  a.stadion = heim_team != -1 && Spielfeld_Stadion_Holen(heim_team, a.bloecke);
  a.banden = heim_team != -1;
  if (a.banden) Werbung_Banden_Belegung(heim_team, a.banden_belegung, static_cast<int>(sizeof a.banden_belegung));
  if (a.daten.schiedsrichter != 0) {
    if (const Personal_Werte* w = Personal_Get_Werte(PERSONAL_SCHIEDSRICHTER, a.daten.schiedsrichter)) {
      a.schiri = true;
      a.schiri_id = w->id;
      a.schiri_aufmerksamkeit = w->aufmerksamkeit;
      a.schiri_haerte = w->haerte;
    }
  }
  return true;
}

// The rest of the set-up after the first kick-off: it writes the match's own
// object alone.
void anlage_abschliessen(const Spielfeld_Anlage& a) {
  Spielfeld& s = *a.s;
  wetter_eintragen(s, a.daten.wetter, a.daten.temperatur);
  std::copy(std::begin(a.tribuenen), std::end(a.tribuenen), std::begin(s.tribuene_zuschauer));
  if (a.stadion) Spielfeld_Stadion_Eintragen(&s, a.bloecke, a.heim_team, a.heute);
  if (a.banden) std::copy(std::begin(a.banden_belegung), std::end(a.banden_belegung), std::begin(s.banden));

  s.schiri_haerte = 3;
  s.schiri_aufmerksamkeit = 3;
  s.schiri_id = 0;
  std::fill(std::begin(s.ansicht_tabelle), std::end(s.ansicht_tabelle), uint8_t{255});
  if (a.schiri) {
    s.schiri_id = a.schiri_id;
    s.schiri_aufmerksamkeit = a.schiri_aufmerksamkeit;
    s.schiri_haerte = a.schiri_haerte;
  }
  s.zuschauer_klasse = zuschauer_klasse(a.daten.zuschauer);

  // The match keeps the random stream the data entry gave it.
  s.reserve = 0;
  s.denk_intervall = static_cast<float>(Spieltag_Schritte_Pro_Minute()) / 70.0f;
  s.denk_akku = s.denk_intervall;
}

// Task k of the kick-offs' round.
void anpfiff_aufgabe(int k, int, void* daten) {
  const Spielfeld_Anlage& a = (*static_cast<std::vector<Spielfeld_Anlage>*>(daten))[static_cast<std::size_t>(k)];
  if (a.fuellen) Spielfeld_Daten_Fuellen(a.s, &a.daten);
  Spielfeld_Halbzeit_Anpfiff_Allein(a.s);
  a.s->startzeit = static_cast<int32_t>(Win95_Get_Zeit());
  anlage_abschliessen(a);
}

}  // namespace

bool Spielfeld_Anlegen(int32_t spiel, uint8_t ansicht, int32_t, const int32_t* tribuenen, int32_t heim_team,
                       int8_t team_daten) {
  Spielfeld_Anlage a;
  if (!anlage_vorbereiten(spiel, ansicht, tribuenen, heim_team, team_daten, true, false, a)) return false;
  anlage_abschliessen(a);
  return true;
}

bool Spielfeld_Anlegen_Ohne_Anpfiff(int32_t spiel, const int32_t* tribuenen, int32_t heim_team, int8_t team_daten,
                                    Spielfeld_Anlage* aus, bool fuellen_nebenher) {
  return aus && anlage_vorbereiten(spiel, 0, tribuenen, heim_team, team_daten, false, fuellen_nebenher, *aus);
}

void Spielfeld_Anpfiffe_Nebeneinander(std::vector<Spielfeld_Anlage>& anlagen) {
  if (anlagen.empty()) return;
  const int32_t haupt = Zufall_Get_Seed();
  // The kick-offs write their own matches alone: no task waits for another.
  Spielfeld_Parallel_Schritte(static_cast<int>(anlagen.size()), 1, anpfiff_aufgabe, &anlagen);
  Zufall_Set_Seed(haupt);
  // As the last set-up leaves the module's clock.
  M.aufruf_zeit = static_cast<int32_t>(Win95_Get_Zeit());
}

void Spielfeld_Stadion_Eintragen(Spielfeld* s, const Spielfeld_Stadion_Block (&bloecke)[SPIELFELD_STADION_BLOECKE],
                                 int32_t team, int32_t heute) {
  if (!s) return;
  constexpr int kRasen = 12;
  constexpr int kRasenheizung = 8;
  constexpr uint8_t kRasenBilder[5] = {1, 0, 2, 3, 4};
  // The pitch block's models start at 27; an unfinished pitch, and any model
  // the table does not know, shows the first picture.
  const Spielfeld_Stadion_Block& rasen = bloecke[kRasen];
  const int index = rasen.modell - 27;
  if (index < 0 || index >= 5 || rasen.fertig > heute)
    s->rasen_bild = kRasenBilder[0];
  else if (index == 2)
    s->rasen_bild = static_cast<uint8_t>(2 + (team % 3 + 3) % 3);
  else
    s->rasen_bild = kRasenBilder[index];

  const Spielfeld_Stadion_Block& heizung = bloecke[kRasenheizung];
  if ((heizung.modell == 15 || heizung.modell == 16) && heizung.fertig <= heute && s->wetter == WETTER_SCHNEE) {
    s->wetter = WETTER_UEBERDACHT;
    s->boden_faktor = 1.25f;
  }
  for (int i = 0; i < 6; ++i) {
    if (bloecke[i].modell == 0) continue;
    s->tribuene_art[i] = bloecke[i].fertig > heute ? uint8_t{255} : static_cast<uint8_t>(bloecke[i].modell);
  }
  // The view draws a finished stand by its model's level (1..6) and seats as
  // many of its spectators as came; a stand still being built shows none.
  for (int i = 0; i < 6; ++i) {
    const Spielfeld_Stadion_Block& b = bloecke[i];
    const bool steht = b.modell >= 1 && b.modell <= 6 && b.fertig <= heute;
    s->tribuene_stufe[i] = steht ? b.modell : int8_t{-1};
    const int64_t plaetze = b.plaetze;
    s->publikum_fuellung[i] = !steht         ? 0
                              : plaetze <= 0 ? 100
                                             : static_cast<int32_t>(std::clamp<int64_t>(
                                                   s->tribuene_zuschauer[i] * int64_t{100} / plaetze, 0, 100));
  }
}

Spielfeld* Spielfeld_Zeiger(int32_t spiel) {
  if (!M.initialisiert) return nullptr;
  Liste_Element* e = Liste_Suche_Element(&M.liste, static_cast<uint32_t>(spiel));
  return e ? objekt(e) : nullptr;
}

void Spielfeld_Satz_Schreiben(const Spielfeld& s, uint8_t* ziel) { spielfeld_felder(Satz_Schreiber{ziel}, s); }

bool Spielfeld_Satz_Lesen(Spielfeld& s, const uint8_t* quelle) {
  Spielfeld neu{};
  gleitzahl_ungueltig = false;
  spielfeld_felder(Satz_Leser{quelle}, neu);
  if (gleitzahl_ungueltig) return false;
  // What the engine indexes or counts with must lie in its range.
  for (const Spielfeld_Akteur& a : neu.akteur)
    if (a.aktion_index < 0 || a.aktion_index >= SPIELFELD_AKTIONEN) return false;
  for (const Spielfeld_Spieler& sp : neu.spieler) {
    if (sp.Kraft < 0 || sp.Kraft > SPIELFELD_KRAFT_VOLL) return false;
    // A count of the players near him, weighed against thousands in the pass choice.
    if (sp.gegner_nah < 0 || sp.gegner_nah > SPIELFELD_SPIELER) return false;
    // A player's room is mirrored and halved on the pitch: it must be a place near one.
    for (int32_t v : {sp.raum_x_min, sp.raum_x_max, sp.raum_y_min, sp.raum_y_max, sp.defensiv_x, sp.offensiv_x,
                      sp.defensiv_y, sp.offensiv_y})
      if (!punkt_am_platz(v)) return false;
  }
  // The camera glides by the gap to its target, a whole number.
  for (int32_t v : neu.Kamera_Position)
    if (!punkt_am_platz(v)) return false;
  if (neu.denk_cursor < 0 || neu.denk_cursor > AKTEUR_SCHIEDSRICHTER) return false;
  if (neu.strafstoss_seite < 0 || neu.strafstoss_seite > 1 || neu.foul_seite > 1 || neu.seiten_getauscht > 1 ||
      neu.anstoss_wechsel > 1)
    return false;
  // A match has at most 255 periods and 255 of extra time; a minute at most 280 steps.
  if (neu.halbzeit < 0 || neu.halbzeit > 510) return false;
  if (!(neu.minuten_zaehler >= 0.0f && neu.minuten_zaehler <= 280.0f) || !std::isfinite(neu.unterbrechung_faktor))
    return false;
  neu.naechstes = nullptr;
  s = neu;
  return true;
}

bool Spielfeld_Speichern(Disk_Datei* datei) {
  const uint8_t flag = M.initialisiert;
  if (!Disk_Block_Schreiben(datei, &flag, 1)) return false;
  if (!flag) return true;

  Liste kopf{};
  Liste_Neu(&kopf);
  std::vector<uint8_t> satz(SPIELFELD_BYTES);
  bool ok = true;
  Liste_Element* letztes = nullptr;
  for (Liste_Element* e = M.liste.naechstes; e; e = e->naechstes) {
    Spielfeld_Satz_Schreiben(*objekt(e), satz.data());
    letztes = Liste_Neues_Element(&kopf, letztes, satz.data(), SPIELFELD_BYTES, e->schluessel);
    ok = ok && letztes;
  }
  ok = ok && Liste_Speichern(datei, &kopf);
  Liste_Alle_Loeschen(&kopf);

  std::vector<uint8_t> werte(SPIELFELD_WERTE_BYTES);
  werte_felder(Satz_Schreiber{werte.data()}, M.werte);
  std::vector<uint8_t> rest(SPIELFELD_MASSE_BYTES + 3 * 4 + 2 * 4 + 1 + 4);
  Satz_Schreiber p{rest.data()};
  masse_felder(p, M.masse);
  felder(p, M.reserviert, M.team_werte, M.echtzeit);
  p.zahl(Zufall_Get_Seed());
  return ok && block_schreiben(datei, werte) && block_schreiben(datei, rest);
}

bool Spielfeld_Laden(Disk_Datei* datei) {
  uint8_t flag = 0;
  if (!Disk_Block_Lesen(datei, &flag, 1)) return false;
  if (!flag) {
    Spielfeld_Exit();
    return true;
  }

  // Everything is read and checked before the running module changes.
  Liste kopf{};
  Liste_Neu(&kopf);
  bool ok = Liste_Laden(datei, &kopf);
  std::vector<Spielfeld> spiele;
  std::vector<uint32_t> schluessel;
  for (Liste_Element* e = Liste_Erstes_Element(&kopf); ok && e; e = Liste_Next_Element(&kopf, e)) {
    if (spiele.size() >= SPIELFELD_MAX_SPIELE || e->groesse != LISTE_KOPF_GROESSE + SPIELFELD_BYTES || !e->daten) {
      ok = false;
      break;
    }
    Spielfeld s{};
    ok = Spielfeld_Satz_Lesen(s, static_cast<const uint8_t*>(e->daten));
    spiele.push_back(s);
    schluessel.push_back(e->schluessel);
  }
  Liste_Alle_Loeschen(&kopf);

  std::vector<uint8_t> werte_bytes(SPIELFELD_WERTE_BYTES);
  std::vector<uint8_t> rest(SPIELFELD_MASSE_BYTES + 3 * 4 + 2 * 4 + 1 + 4);
  ok = ok && block_lesen(datei, werte_bytes) && block_lesen(datei, rest);
  if (!ok) {
    Debug_Printf("Spielfeld_Laden: Daten fehlerhaft!\n");
    return false;
  }
  Spielfeld_Werte werte{};
  gleitzahl_ungueltig = false;
  werte_felder(Satz_Leser{werte_bytes.data()}, werte);
  Spielfeld_Masse masse{};
  int32_t reserviert[3];
  float team_werte[2];
  uint8_t echtzeit = 0;
  uint32_t seed = 0;
  Satz_Leser p{rest.data()};
  masse_felder(p, masse);
  felder(p, reserviert, team_werte, echtzeit);
  p.zahl(seed);
  // The camera glides by a share of the frames per second: a negative count drives it off.
  if (gleitzahl_ungueltig || !masse_gueltig(masse) || werte.bilder_pro_sekunde < 0) {
    Debug_Printf("Spielfeld_Laden: Daten fehlerhaft!\n");
    return false;
  }

  Spielfeld_Ticker_Schliessen(0);
  if (!M.initialisiert && !Spielfeld_Init()) return false;
  Liste_Alle_Loeschen(&M.liste);
  Liste_Neu(&M.liste);
  Liste_Element* letztes = nullptr;
  for (std::size_t i = 0; i < spiele.size(); ++i) {
    letztes = Liste_Neues_Element(&M.liste, letztes, &spiele[i], sizeof(Spielfeld), schluessel[i]);
    if (!letztes) return false;
  }
  uint8_t* arbeitsblock = M.werte.arbeitsblock;
  M.werte = werte;
  M.werte.arbeitsblock = arbeitsblock;
  M.masse = masse;
  std::copy(std::begin(reserviert), std::end(reserviert), std::begin(M.reserviert));
  std::copy(std::begin(team_werte), std::end(team_werte), std::begin(M.team_werte));
  // A game saved without real-time pacing ends a view that is open here.
  if (!echtzeit && M.echtzeit) Spielfeld_Ansicht_Beenden();
  Zufall_Set_Seed(static_cast<int32_t>(seed));
  M.werte.letzter_echtzeit_schritt = SPIELFELD_KEINE_ZEIT;
  M.erstes_bild = 1;
  M.aktuelles = nullptr;
  M.ball = nullptr;
  M.ball_aktion = nullptr;
  M.szenen->gefunden = 0;
  for (Spielfeld_Szene& sz : M.szenen->szene) sz.spiel = nullptr;
  Animation_Zaehler_Wiederherstellen();
  return true;
}
