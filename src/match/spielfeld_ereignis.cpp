#include "match/spielfeld_ereignis.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "records/statistik.h"
#include "match/spielfeld.h"
#include "match/spielfeld_aktion.h"
#include "match/spielfeld_daten.h"
#include "match/spielfeld_noten.h"
#include "match/spielfeld_standard_verhalten.h"
#include "match/spielfeld_zweikampf.h"
#include "match/spielfeld_parallel.h"
#include "match/spielfeld_konstanten.h"
#include "match/animations_satz.h"
#include "match/stadion_sound.h"
#include "host/cp1252.h"
#include "match/spielansicht.h"
#include "match/spielszene_meldung.h"
#include "records/team.h"
#include "records/spieler.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "platform/zufall.h"
#include "records/spiele.h"
#include "records/wettbewerb.h"
#include "season/wettbewerb_ergebnis.h"
#include "season/wettbewerb_regeln.h"

namespace {

constexpr float kMitte = static_cast<float>(SPIELFELD_LAENGE / 2);
// The kinds of an event word, and which of them are announced and stored.
constexpr uint32_t kArtBits = 0x107A;
constexpr uint32_t kAngesagt = SPIELFELD_EREIGNIS_GELB | SPIELFELD_EREIGNIS_GELBROT | SPIELFELD_EREIGNIS_ROT |
                               SPIELFELD_EREIGNIS_FOUL | SPIELFELD_EREIGNIS_VERLETZUNG | SPIELFELD_EREIGNIS_WECHSEL |
                               SPIELFELD_EREIGNIS_ABSEITS;
constexpr uint32_t kGespeichert = SPIELFELD_EREIGNIS_TOR | SPIELFELD_EREIGNIS_GELB | SPIELFELD_EREIGNIS_GELBROT |
                                  SPIELFELD_EREIGNIS_ROT | SPIELFELD_EREIGNIS_FOUL | SPIELFELD_EREIGNIS_VERLETZUNG |
                                  SPIELFELD_EREIGNIS_WECHSEL;

// Celebrations.
constexpr int32_t kJubel = 64;
constexpr int32_t kTrauer = 65;
constexpr int32_t kTorwartJubel = 102;
constexpr int32_t kTorwartTrauer = 103;
constexpr int32_t kTorschuetzeJubel = 104;  // 104..106
constexpr int32_t kBankTorwartJubel = 117;
constexpr int32_t kTrainerJubel = 118;
constexpr int32_t kBankJubel = 120;
constexpr int32_t kAerger[3] = {kTrauer, 121, 122};
// Each player celebrates (or mourns) when Zufall(1, kJubelChance) exceeds 1.
constexpr int32_t kJubelChance = 3;

// The referee's actions.
constexpr int32_t kSchiriGelb = 89;
constexpr int32_t kSchiriRot = 90;

// The attributes a goal may win: goal instinct, and heading after a high ball.
constexpr int32_t kTorinstinktAttribut = 14;
constexpr int32_t kKopfballAttribut = 13;

void stimmung(Spielfeld& s, int seite, int32_t um) {
  s.publikum_stimmung[seite] = std::clamp(s.publikum_stimmung[seite] + um, 0, kStimmungMax);
}

// The player number behind an actor, -1 for none.
int32_t nummer(const Spielfeld& s, int32_t i) { return ist_spieler(i) ? s.spieler[i].nummer : -1; }

// An action at the actor's place that plays its animation once.
void animation_an_ort(Spielfeld& s, int32_t akteur, int32_t animation, int flags) {
  const Spielfeld_Akteur& a = s.akteur[akteur];
  const Animations_Satz* satz = Animations_Satz_Holen(animation);
  const float zeit = satz ? satz->Ms_Pro_Bild : 0.0f;
  Spielfeld_Aktion_Setzen(&s, akteur, a.x, a.y, 0.0f, 0, animation, 0, zeit, 0, -1, 1, 1, AKTION_AKTUELL, flags);
}

void jubeln(Spielfeld& s, int32_t seite) {
  const int32_t schuetze = s.letzter_schuetze;
  for (int32_t i = 0; i < SPIELFELD_SPIELER; ++i) {
    const Spielfeld_Spieler& sp = s.spieler[i];
    if (sp.nummer < 0 || Zufall(1, kJubelChance) <= 1) continue;
    const bool feld = (sp.status & SPIELER_AUF_DEM_FELD) != 0;
    const bool torwart = s.akteur[i].torwart != 0;
    if (seite_von(i) == seite) {
      if (i == schuetze && feld) {
        // He keeps running his lap of honour before he joins the others' cheer.
        animation_an_ort(s, i, kTorschuetzeJubel + Zufall(0, 2), AKTION_ANHAENGEN | AKTION_HALTEN);
        animation_an_ort(s, i, kJubel, AKTION_ANHAENGEN);
      } else if (feld) {
        animation_an_ort(s, i, torwart ? kTorwartJubel : kJubel, AKTION_ANHAENGEN);
      } else if (sp.status & SPIELER_AUF_DER_BANK) {
        animation_an_ort(s, i, torwart ? kBankTorwartJubel : kBankJubel, AKTION_ANHAENGEN);
      }
    } else if (feld) {
      animation_an_ort(s, i, torwart ? kTorwartTrauer : kAerger[Zufall(0, 2)], AKTION_ANHAENGEN);
    }
  }
  animation_an_ort(s, AKTEUR_TRAINER + seite, kTrainerJubel, AKTION_ANHAENGEN);
}

// The referee shows a card where he stands, after his whistle.
void schiri_zeigt(Spielfeld& s, int32_t animation) {
  animation_an_ort(s, AKTEUR_SCHIEDSRICHTER, animation, AKTION_ANHAENGEN);
}

// A sent-off player goes into his side's outgoing list: into the place that
// holds him already (whose incoming player is dropped) or the first free one.
void vom_platz(Spielfeld& s, int32_t i) {
  const int seite = seite_von(i);
  int8_t(&raus)[7] = s.wechsel_raus[seite];
  for (int k = 0; k < 7; ++k) {
    if (raus[k] != i) continue;
    s.wechsel_rein[seite][k] = -1;
    return;
  }
  for (int8_t& platz : raus) {
    if (platz != -1) continue;
    platz = static_cast<int8_t>(i);
    return;
  }
}

}  // namespace

void Spielfeld_Statistik_Ereignis(Spielfeld* s, uint32_t w, int32_t p, int32_t q) {
  if (!s || !Spielfeld_Modul_Bereit()) return;
  // The match records, the players and the league statistics are shared by
  // all matches of the day.
  Spielfeld_Der_Reihe_Nach();
  const bool verletzung = (w & SPIELFELD_EREIGNIS_VERLETZUNG) != 0;
  const bool torschuetze = (w & SPIELFELD_EREIGNIS_TORSCHUETZE) != 0;
  if (!(w & SPIELFELD_EREIGNIS_TOR)) {
    w = (w & ~SPIELFELD_EREIGNIS_SEITE_0) | (p < SPIELFELD_SPIELER / 2 ? SPIELFELD_EREIGNIS_SEITE_0 : 0);
  } else {
    // The goal belongs to the side that attacks the end where the ball lies; a
    // goal credited to a player of the other side is his own goal.
    const bool ende_0 = s->akteur[AKTEUR_BALL].x <= kMitte;
    if (ende_0 == (s->seiten_getauscht != 0)) {
      w |= SPIELFELD_EREIGNIS_SEITE_0;
      if (ist_spieler(p) && seite_von(p) == 1 && torschuetze) {
        w |= SPIELFELD_EREIGNIS_EIGENTOR | SPIELFELD_EREIGNIS_SEITE_0;
        q = -1;
      }
    } else {
      w &= ~SPIELFELD_EREIGNIS_SEITE_0;
      if (ist_spieler(p) && seite_von(p) == 0 && torschuetze) {
        w |= SPIELFELD_EREIGNIS_EIGENTOR;
        q = -1;
      }
    }
  }
  if (s->kurz_zaehler[0] != 0) w |= SPIELFELD_EREIGNIS_KURZ_1;
  if (s->kurz_zaehler[1] != 0) w |= SPIELFELD_EREIGNIS_KURZ_2;
  if (s->denkpause != 0) {
    w |= SPIELFELD_EREIGNIS_DENKPAUSE;
    // An injury's second value is its injury number, which stays.
    if (!verletzung) q = -1;
  }

  uint32_t art = (w & 0xFFFF0000u) | (w & kArtBits);
  if ((art & SPIELFELD_EREIGNIS_FOUL) && (art & ~SPIELFELD_EREIGNIS_FOUL)) art &= ~SPIELFELD_EREIGNIS_FOUL;
  const bool tor = (art & SPIELFELD_EREIGNIS_TOR) && torschuetze;

  if (tor && !(w & SPIELFELD_EREIGNIS_EIGENTOR)) {
    // A goal makes the scorer's instinct, a headed one his heading, grow.
    if (nummer(*s, p) >= 0) {
      const int32_t team = s->team[seite_von(p)];
      Spieler_Attribut_Steigern(SP_TORINSTINKT, kTorinstinktAttribut, team, nummer(*s, p), 1, s, p);
      if (w & SPIELFELD_EREIGNIS_KOPFBALL)
        Spieler_Attribut_Steigern(SP_KOPFBALLST, kKopfballAttribut, team, nummer(*s, p), Zufall(1, 5), s, p);
      Statistik_Spieler tor_eintrag = Statistik_Spieler_Delta();
      tor_eintrag.tore = 1;
      Statistik_Spieler_Eintragen(nummer(*s, p), &tor_eintrag, true);
    }
  }

  if (tor || (art & kAngesagt)) {
    Spielfeld_Ereignis& e = s->ereignis;
    e.wort = w;
    e.minute = s->minute;
    e.sekunde = s->sekunde;
    e.zweiter_spieler = static_cast<int16_t>(q);
    e.spieler = static_cast<uint8_t>(p);
    e.Neu = 1;
  }

  if ((art & (SPIELFELD_EREIGNIS_GELBROT | SPIELFELD_EREIGNIS_ROT)) && ist_spieler(p)) {
    const uint32_t bit = (art & SPIELFELD_EREIGNIS_GELBROT) ? SPIELER_GELBROT : SPIELER_ROT;
    Spielfeld_Spieler& sp = s->spieler[p];
    sp.status |= bit;
    // The club marks him for the suspension.
    if (sp.nummer >= 0)
      Teamspieler_Wert(TEAMSP_FLAGS, s->team[seite_von(p)], sp.nummer, static_cast<int32_t>(bit), WERT_BITS_SETZEN);
  }

  if ((art & kGespeichert) && Spiele_Get_Spiel(s->spiel, false)) {
    // In stoppage time the event is stored at the end minute of the half.
    const int32_t ende = Wettbewerb_Halbzeit_Ende(Spiele_Get_Spiel(s->spiel, false)->wettbewerb, s->minute,
                                                  s->halbzeit - 1);
    const int32_t minute = std::clamp<int32_t>(ende > 0 ? ende : s->minute, 0, 254);
    const int32_t zweiter = verletzung ? q : nummer(*s, q);
    Spiele_Ereignis_Eintragen(s->spiel, w, nummer(*s, p), zweiter, minute);
  }
}

int32_t Spielfeld_Tor_Gewicht(int32_t vorher, int32_t danach, int32_t zwei_mehr, int32_t team) {
  if (danach != vorher) return 5;
  if (danach == team) return 4;
  if (zwei_mehr == team) return 3;
  if (zwei_mehr < 0) return 1;
  return 0;
}

void Spielfeld_Torjubel(Spielfeld* s, int32_t seite) {
  if (!s || seite < 0 || seite > 1 || !Spielfeld_Modul_Bereit()) return;
  // The stored match comes as the match records' one copy.
  Spielfeld_Der_Reihe_Nach();
  const Spiele_Spiel* gespeichert = Spiele_Get_Spiel(s->spiel, false);
  if (!gespeichert || !Wettbewerb_Zeiger(gespeichert->wettbewerb)) {
    Spielfeld_Torjubel_Gewichtet(s, seite, 0, -2);
    return;
  }
  // The goal's weight comes from the tie: as it stands, with this goal (the
  // stored match counts it later) and with two more goals of the side.
  const Spiele_Spiel spiel = *gespeichert;
  auto durch = [&](int tore) {
    return Wettbewerb_Paarung_Auswerten(spiel.wettbewerb, spiel.runde, spiel.paarung, seite == 0 ? tore : 0,
                                        seite == 1 ? tore : 0, nullptr, nullptr);
  };
  const int32_t danach = durch(1);
  Spielfeld_Torjubel_Gewichtet(s, seite, Spielfeld_Tor_Gewicht(durch(0), danach, durch(2), s->team[seite]), danach);
}

void Spielfeld_Torjubel_Gewichtet(Spielfeld* s, int32_t seite, int32_t gewicht, int32_t danach) {
  if (!s || seite < 0 || seite > 1 || !Spielfeld_Modul_Bereit()) return;
  if (gewicht > 0) {
    int32_t w = std::min(gewicht, 4);
    if (w < 3 && danach == -2) {
      // In a league match the score decides: a lead of one weighs most, then an
      // equaliser. The score counts this goal.
      const int32_t eigene = s->tore[seite] + 1;
      const int32_t andere = s->tore[1 - seite];
      if (eigene - 1 == andere)
        w = 4;
      else if (eigene == andere)
        w = 3;
    }
    if (s->sound) Stadion_Sound_Ereignis(4, w);
    s->publikum_reaktion[seite] = w <= 2 ? 2 : 3;
    stimmung(*s, seite, 5 * w + 5);
    stimmung(*s, 1 - seite, -3 * w);
  }
  jubeln(*s, seite);
}

namespace {

// A goal of a match the manager follows beside the shown one: its line goes
// into the active view's message line.
void tor_melden(const Spielfeld& s, int schuetzen_seite) {
  const char* heim = Team_Name(s.team[0]);
  const char* gast = Team_Name(s.team[1]);
  const char* fuer = Team_Name(s.team[schuetzen_seite]);
  const int32_t i = s.letzter_schuetze;
  const char* schuetze = ist_spieler(i) ? Spieler_Name(s.spieler[i].nummer) : nullptr;
  if (!heim || !gast || !fuer) return;
  char text[MELDUNG_LAENGE];
  if (schuetze != nullptr && *schuetze != '\0')
    std::snprintf(text, sizeof text, "%s-%s %d:%d (%d.Min %s für %s)"_w, heim, gast, s.tore[0], s.tore[1], s.minute,
                  schuetze, fuer);
  else
    std::snprintf(text, sizeof text, "%s-%s %d:%d (%d.Min für %s)"_w, heim, gast, s.tore[0], s.tore[1], s.minute, fuer);
  Spielszene_Leer();
  Spielszene_Meldung_Aktiv(text);
}

}  // namespace

void Spielfeld_Tor_Zaehlen(Spielfeld* s, int32_t ende) {
  if (!s || ende < 0 || ende > 1 || !Spielfeld_Modul_Bereit()) return;
  // The side whose goal it is.
  const int verteidiger = ende ^ (s->seiten_getauscht != 0 ? 1 : 0);
  const int schuetzen_seite = 1 - verteidiger;
  // After a whistled foul only a goal into the awarded side's net stands.
  if (s->foul != 0 && verteidiger != s->foul_seite) return;
  if (s->letzte_seite != schuetzen_seite) {
    if (!s->torwart_beruehrung) s->vorlage = -1;
    s->letzte_seite = static_cast<uint8_t>(schuetzen_seite);
  }
  if (s->tore[schuetzen_seite] < 255) ++s->tore[schuetzen_seite];
  if (s->ansicht == 2) tor_melden(*s, schuetzen_seite);
  if (s->vorlage == s->letzter_schuetze) s->vorlage = -1;
  // The last teammate on the ball may have been sent off since (the ball went
  // out and the next man took it from the restart): a player sent off gives
  // no assist.
  if (ist_spieler(s->vorlage) && (s->spieler[s->vorlage].status & (SPIELER_GELBROT | SPIELER_ROT)) != 0)
    s->vorlage = -1;
  uint32_t wort = SPIELFELD_EREIGNIS_TOR | SPIELFELD_EREIGNIS_TORSCHUETZE;
  if (s->hoher_ball) wort |= SPIELFELD_EREIGNIS_KOPFBALL;
  if (verteidiger == 1) wort |= SPIELFELD_EREIGNIS_SEITE_0;
  Spielfeld_Statistik_Ereignis(s, wort, s->letzter_schuetze, s->vorlage);

  const int erster = verteidiger * SPIELFELD_SPIELER / 2;
  for (int i = erster; i < erster + SPIELFELD_SPIELER / 2; ++i)
    if (s->akteur[i].torwart && (s->spieler[i].status & SPIELER_AUF_DEM_FELD))
      Spielfeld_Statistik_Zaehlen(s, i, STATISTIK_AUFS_TOR);

  s->foul = 0;
  for (int32_t i : {static_cast<int32_t>(s->foul_spieler), static_cast<int32_t>(s->gefoulter)}) {
    if (!ist_spieler(i)) continue;
    uint8_t& rolle = s->akteur[i].rolle;
    if (rolle == ROLLE_FOULER || rolle == ROLLE_VERLETZT) rolle = 0;
    s->spieler[i].status &= SPIELER_HALBZEIT_MASKE;
  }
}

void Spielfeld_Foul_Ahnden(Spielfeld* s) {
  if (!s || !Spielfeld_Modul_Bereit()) return;
  const int32_t taeter = s->foul_spieler;
  if (!ist_spieler(taeter)) return;
  const uint32_t foul_wort = s->gefoulter >= 0 ? SPIELFELD_EREIGNIS_FOUL : SPIELFELD_EREIGNIS_FOUL_OHNE_OPFER;
  // The faster the clock runs, the more fouls a match has: the referee judges
  // only a share of them. A foul he lets go without a word still brings its
  // free kick, so it still goes on the match's record.
  if (Zufall(0, static_cast<int32_t>(std::trunc(1.0f + s->tempo_faktor))) >= 3) {
    Spielfeld_Statistik_Ereignis(s, foul_wort, taeter, s->gefoulter);
    return;
  }
  const int32_t haerte = s->schiri_haerte;
  const int seite = seite_von(taeter);
  Spielfeld_Spieler& sp = s->spieler[taeter];
  const bool torwart = s->akteur[taeter].torwart != 0;
  const uint8_t karte = sp.karte;

  int entscheidung;
  const bool rot = s->foul_strafraum == 0 && !torwart &&
                   ((s->pass_marke != 0 && Zufall(0, 14) - haerte > 4 && Zufall(0, 2) != 0) ||
                    Zufall(0, std::max(0, 16 - haerte)) == 0);
  if (rot) {
    entscheidung = 2;
  } else {
    int32_t m = Zufall(0, haerte) > 2 ? 4 : 3;
    if (karte == KARTE_VERWARNT) --m;
    entscheidung = Zufall(0, m) == 0 && s->pass_marke == 0 ? 0 : 1;
  }

  uint32_t kartenbit = 0;
  if (entscheidung == 1) {
    if (karte == KARTE_KEINE || karte == KARTE_VERWARNT) {
      sp.karte = KARTE_GELB;
      kartenbit = SPIELFELD_EREIGNIS_GELB;
      schiri_zeigt(*s, kSchiriGelb);
      ++s->gelb[seite];
    } else if (karte == KARTE_GELB && !torwart) {
      sp.karte = KARTE_GELBROT;
      kartenbit = SPIELFELD_EREIGNIS_GELBROT;
      schiri_zeigt(*s, kSchiriGelb);
      schiri_zeigt(*s, kSchiriRot);
      ++s->gelb[seite];
    }
    // A booked goalkeeper is never sent off for a second booking; he keeps his
    // yellow card, so that the next foul does not book him afresh.
  } else if (entscheidung == 2) {
    sp.karte = KARTE_ROT;
    kartenbit = SPIELFELD_EREIGNIS_ROT;
    schiri_zeigt(*s, kSchiriRot);
    ++s->rot[seite];
  } else if (Zufall(0, haerte) > 3 && karte == KARTE_KEINE) {
    // A warning never takes back a card he has been shown.
    sp.karte = KARTE_VERWARNT;
  }

  if (kartenbit != 0) {
    if (kartenbit != SPIELFELD_EREIGNIS_GELB) vom_platz(*s, taeter);
    // The classifier marks a sent-off player's state word.
    Spielfeld_Statistik_Ereignis(s, kartenbit | SPIELFELD_EREIGNIS_FOUL, taeter, s->gefoulter);
    return;
  }
  Spielfeld_Statistik_Ereignis(s, foul_wort, taeter, s->gefoulter);
}
