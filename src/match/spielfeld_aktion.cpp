#include "match/spielfeld_aktion.h"

#include <cmath>

#include "match/spielfeld.h"
#include "match/spielfeld_daten.h"
#include "match/spielfeld_physik.h"
#include "match/spielfeld_konstanten.h"
#include "match/animations_satz.h"

// What an animation's own record gives an entry (its target offsets, its last
// frame and hold byte, the duration factors of its frame time) comes from the
// animation sets.

namespace {

constexpr float kGehenHoechstens = 222.22f;  // fastest walk, cm/s
constexpr float kLaufen = 555.56f;           // fastest run
constexpr int16_t kRuheHinweis = 35;

// The animations the automatic choice gives per speed class 0, 2, 3, 4.
constexpr int32_t kTorwart[5] = {36, 0, 38, 43, 43};
constexpr int32_t kSchiri[5] = {82, 0, 76, 78, 80};
constexpr int32_t kLinienrichter[5] = {84, 0, 77, 79, 81};
constexpr int32_t kTorwartRuhe = 36;
constexpr int32_t kTorwartAnnahme = 71;  // a keeper does not take the ball on his chest

bool gueltig(const Spielfeld* s, int akteur) {
  return s && akteur >= 0 && akteur < SPIELFELD_AKTEURE && Spielfeld_Modul_Bereit();
}

int ring(const Spielfeld_Akteur& a, int slot) {
  return (static_cast<uint8_t>(a.aktion_index) + slot) % SPIELFELD_AKTIONEN;
}

Spielfeld_Aktion& eintrag(Spielfeld_Akteur& a, int slot) { return a.aktion[ring(a, slot)]; }

// An entry that is held and still plays its animation may not be replaced.
bool belegt(const Spielfeld_Aktion& e) { return e.halten != 0 && e.bild_zeit != 0.0f; }

bool frei(const Spielfeld_Aktion& e) { return e.animation == -1 || e.halten == 0; }

bool am_ziel(const Spielfeld_Akteur& a, const Spielfeld_Aktion& e) {
  return e.ziel_x == a.x && e.ziel_y == a.y && e.ziel_hoehe == a.hoehe;
}

// Every entry finishes its current loop, so that the ring frees itself.
void ring_voll(Spielfeld_Akteur& a) {
  for (Spielfeld_Aktion& e : a.aktion) e.schleifen = 1;
}

int32_t nach_tempo(int akteur, const Spielfeld_Akteur& a, int klasse) {
  if (a.torwart) return kTorwart[klasse];
  if (akteur == AKTEUR_SCHIEDSRICHTER) return kSchiri[klasse];
  if (akteur == AKTEUR_LINIENRICHTER_1 || akteur == AKTEUR_LINIENRICHTER_2) return kLinienrichter[klasse];
  return klasse;
}

}  // namespace

int Spielfeld_Tempo_Klasse(const Spielfeld_Aktion& aktion) {
  if (aktion.tempo == 0.0f) return 0;
  if (aktion.tempo <= kGehenHoechstens) return 2;
  if (aktion.tempo <= kLaufen) return 3;
  return 4;
}

namespace {

// The bodies of the public calls below, for an actor already checked: an
// action set at once takes the slot, the speed and the animation in one go,
// without checking the actor and looking him up three times more.
int platz(Spielfeld* s, int akteur, float x, float y, float z, int slot_modus, int flags) {
  Spielfeld_Akteur& a = s->akteur[akteur];
  if (akteur == AKTEUR_BALL) {
    s->ball_voraus_x = x;
    s->ball_voraus_y = y;
    // A new action of the ball is a kick from where it lies; the keeper cuts
    // the line from there.
    if (slot_modus <= AKTION_AKTUELL) {
      s->abschuss_x = a.x;
      s->abschuss_y = a.y;
    }
    if (slot_modus == AKTION_AKTUELL) a.brems_boden_x = a.brems_boden_y = a.brems_luft_x = a.brems_luft_y = 1.0f;
    if (s->ballhalter >= 0 && s->ballhalter < SPIELFELD_AKTEURE) s->akteur[s->ballhalter].denken = 1;
  }

  const int erster = slot_modus > 0 ? slot_modus % SPIELFELD_AKTIONEN : 0;
  int slot = erster;
  int uebergangen = -1;  // the last slot the walk went past
  if (slot_modus != AKTION_AKTUELL_IMMER && belegt(eintrag(a, erster))) {
    if (slot_modus == AKTION_AKTUELL && eintrag(a, 0).schleifen == -1) eintrag(a, 0).schleifen = 1;
    slot = -1;
    if (flags & AKTION_ANHAENGEN) {
      for (int k = 1; k < SPIELFELD_AKTIONEN && slot < 0; ++k) {
        const int kandidat = (erster + k) % SPIELFELD_AKTIONEN;
        if (frei(eintrag(a, kandidat))) {
          slot = kandidat;
          uebergangen = (kandidat + SPIELFELD_AKTIONEN - 1) % SPIELFELD_AKTIONEN;
        }
      }
    }
    if (slot < 0) {
      ring_voll(a);
      return -1;
    }
  }
  if (slot_modus <= AKTION_AKTUELL && a.rolle == 0) a.reaktion = 0.0f;

  Spielfeld_Aktion& e = eintrag(a, slot);
  e.ziel_x = x;
  e.ziel_y = y;
  e.ziel_hoehe = z;
  if (akteur < SPIELFELD_SPIELER) {
    e.ziel_links = x < a.x;
    e.ziel_unten = y < a.y;
  }
  if (flags & AKTION_HALTEN) e.halten = 10;
  if (flags & AKTION_NICHT_HALTEN) e.halten = 8;
  if (uebergangen >= 0 && eintrag(a, uebergangen).tempo == 0.0f) eintrag(a, uebergangen).schleifen = 1;
  // A set-piece taker already on his spot keeps thinking about the kick.
  if (!(a.rolle != 0 && am_ziel(a, e))) a.denken = 0;
  return slot;
}

void tempo_setzen(Spielfeld* s, int akteur, int32_t tempo, int slot) {
  Spielfeld_Akteur& a = s->akteur[akteur];
  Spielfeld_Aktion& e = eintrag(a, slot);
  if (tempo < 0) tempo = 0;
  if (slot == 0) {
    if (am_ziel(a, e)) tempo = 0;
    Spielfeld_Geschwindigkeit_Setzen(&a, static_cast<float>(tempo));
  }
  e.tempo = static_cast<float>(tempo);
}

void animation_setzen(Spielfeld* s, int akteur, int32_t animation, int start_bild, float bild_zeit, int p6, int p7,
                      int p8, int schleifen, int slot) {
  Spielfeld_Akteur& a = s->akteur[akteur];
  Spielfeld_Aktion& e = eintrag(a, slot);
  e.ruhe = -1;
  if (animation == ANIMATION_NACH_TEMPO) {
    const int klasse = Spielfeld_Tempo_Klasse(e);
    if (klasse == 0) e.ruhe = kRuheHinweis;
    animation = nach_tempo(akteur, a, klasse);
  }
  // A field player told to stand (animation 0) keeps standing here: how the
  // idle routine would pick his random idle action is not known, and the main
  // loop's rest step varies a standing player's animation
  // (Spielfeld_Ruheanimation_Wechseln). A keeper takes his resting stance.
  if (a.torwart && (animation == kTorwartAnnahme || animation == ANIMATION_STEHEN)) animation = kTorwartRuhe;

  const Animations_Satz* satz = Animations_Satz_Holen(animation);
  float zeit = bild_zeit;
  if (p8 == 0) {
    zeit = 0.0f;
  } else if (bild_zeit == -1.0f) {
    // The faster the actor moves, the faster his animation plays.
    zeit = satz && e.tempo != 0.0f ? satz->Ms_Pro_Bild * satz->Tempo_Faktor / e.tempo : 0.0f;
  }
  const bool weiter = slot == 0 && (animation == e.animation || akteur == AKTEUR_BALL);
  if (!weiter) {
    e.bild = static_cast<uint8_t>(start_bild);
    if (slot == 0) a.bild_timer = zeit;
  }
  Spielfeld_Strecke_Buchen(s, &a);

  e.bild_zeit = zeit;
  e.animation = animation;
  // A hold byte with bit 8 was given by the caller; it stays, without that bit.
  if (e.halten & 8)
    e.halten &= ~8;
  else
    e.halten = satz ? Animations_Satz_Halten(*satz) : 0;
  e.parameter_1 = static_cast<uint8_t>(p6);
  e.parameter_3 = static_cast<uint8_t>(p8);
  e.bild_byte = static_cast<uint8_t>(satz ? Animations_Satz_Letztes_Bild(*satz) : 0);
  e.parameter_2 = static_cast<uint8_t>(p7 == -1 ? e.bild_byte : p7);
  e.schleifen = static_cast<int8_t>(schleifen);
  a.fertig = 0;

  const int naechster = (ring(a, slot) + 1) % SPIELFELD_AKTIONEN;
  if (naechster != ring(a, 0)) {
    a.aktion[naechster].animation = -1;
    a.aktion[naechster].halten = 0;
  }
}

}  // namespace

int Spielfeld_Aktion_Platz(Spielfeld* s, int akteur, float x, float y, float z, int slot_modus, int flags) {
  if (!gueltig(s, akteur)) return -1;
  return platz(s, akteur, x, y, z, slot_modus, flags);
}

void Spielfeld_Tempo_Setzen(Spielfeld* s, int akteur, int32_t tempo, int slot) {
  if (!gueltig(s, akteur)) return;
  tempo_setzen(s, akteur, tempo, slot);
}

void Spielfeld_Animation_Setzen(Spielfeld* s, int akteur, int32_t animation, int start_bild, float bild_zeit, int p6,
                                int p7, int p8, int schleifen, int slot) {
  if (!gueltig(s, akteur)) return;
  animation_setzen(s, akteur, animation, start_bild, bild_zeit, p6, p7, p8, schleifen, slot);
}

bool Spielfeld_Aktion_Setzen(Spielfeld* s, int akteur, float x, float y, float z, int32_t tempo, int32_t animation,
                             int start_bild, float bild_zeit, int p6, int p7, int p8, int schleifen, int slot_modus,
                             int flags) {
  if (!gueltig(s, akteur)) return false;
  if (x == -1.0f) {
    // The animation's own place: where a fixed pitch object stands. Without a
    // set the actor's target is where he stands.
    const Spielfeld_Akteur& a = s->akteur[akteur];
    const Animations_Satz* satz = Animations_Satz_Holen(animation);
    x = std::trunc(satz ? satz->Pos_X : a.x);
    y = std::trunc(satz ? satz->Pos_Y : a.y);
    z = std::trunc(satz ? satz->Pos_Z : a.hoehe);
  }
  const int slot = platz(s, akteur, x, y, z, slot_modus, flags);
  if (slot < 0) return false;
  tempo_setzen(s, akteur, tempo, slot);
  eintrag(s->akteur[akteur], slot).warten = tempo == 0 && bild_zeit > 0.0f;
  animation_setzen(s, akteur, animation, start_bild, bild_zeit, p6, p7, p8, schleifen, slot);
  return true;
}

void Spielfeld_Akteur_Setzen(Spielfeld* s, int akteur, int32_t x, int32_t y, int32_t z) {
  if (!gueltig(s, akteur)) return;
  Spielfeld_Akteur& a = s->akteur[akteur];
  if (x == -1) {
    const Spielfeld_Aktion& e = eintrag(a, 0);
    x = static_cast<int32_t>(e.ziel_x);
    y = static_cast<int32_t>(e.ziel_y);
    z = static_cast<int32_t>(e.ziel_hoehe);
  }
  a.x = static_cast<float>(x);
  a.y = static_cast<float>(y);
  a.hoehe = static_cast<float>(z);
}

void Spielfeld_Sprung_Setzen(Spielfeld* s, int akteur, float vz0) {
  if (!gueltig(s, akteur)) return;
  Spielfeld_Akteur& a = s->akteur[akteur];
  Spielfeld_Aktion& e = eintrag(a, 0);
  a.hoehe = 0.0f;
  e.vz0 = vz0;
  e.tempo = 0.0f;
  a.flug_start = 0.0f;
  a.flug_uhr = 0.0f;
}
