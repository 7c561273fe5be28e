// The sounds of the stands: crowd sounds picked at random from the groups of
// the current crowd sound set (background noise, chants, whistling, applause,
// reactions, the goal roar), crowd reactions to match events that combine two
// of them, the panned effect sounds of the view and its panels, and the fade
// of the crowd sounds that were started as fading ones. Nothing plays while no
// crowd sound set is current (before the view first draws, after it ends).
#pragma once

#include <cstdint>

constexpr int STADION_SOUNDSAETZE = 3;
constexpr int STADION_SOUND_GRUPPEN = 9;
constexpr int STADION_GRUPPE_MAX = 6;

struct Stadion_Soundgruppe {
  int32_t Sound[STADION_GRUPPE_MAX];  // -1 none
  int32_t Anzahl;
};

struct Stadion_Soundsatz {
  Stadion_Soundgruppe Gruppe[STADION_SOUND_GRUPPEN];
};

extern const Stadion_Soundsatz Stadion_Soundsaetze[STADION_SOUNDSAETZE];

// The current set, -1 none.
int32_t Stadion_Soundsatz_Aktuell();
// Forgets the current set; the samples are freed by whoever frees the sounds.
void Stadion_Soundsatz_Vergessen();

// Makes `satz` (outside 0..2 counts as 0) the current set, loading the
// samples of its sounds that have none and freeing those of the set before; 1.
int Spielszene_Soundsatz_Laden(int32_t satz);
// A crowd sound of `gruppe`; `abblenden` plays it looping and fading (a
// fadeable sound that already plays is left alone); level 0..4 (4 loudest);
// `variante` -1 (or an empty entry) picks at random.
void Stadion_Sound_Zufall(int32_t gruppe, int32_t abblenden, int32_t x, int32_t pegel, int32_t variante);
// A crowd reaction, events 0..4 (see the table in the source).
void Stadion_Sound_Ereignis(int32_t ereignis, int32_t pegel);
// Effect sound k (0..34) once at its volume, panned by (x - mitte) * 15.
void Stadion_Sound_Play(int32_t k, int32_t x, int32_t mitte);
// Once a frame: fading crowd sounds older than 5 s lose 0.2 dB a frame and
// stop below -15 dB.
void Stadion_Sound_Abblenden();
// The view's first full drawing: set 0 and the looping background.
void Stadion_Sound_Start();
