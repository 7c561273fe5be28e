// The 123 animation sets of the match: every action an actor performs (stand,
// run, pass, dive, whistle, sit on the bench) is one of them. The engine reads
// how an animation plays and where it reaches the ball; the 2-D view loads its
// frames from the resource file, frame i of a set being resource
// Erste_Ressource + i.
#pragma once

#include <cstdint>

constexpr int ANIMATIONS_SAETZE = 123;

constexpr int32_t ANIMATION_WIEDERHOLT = 256;  // Art of animations that repeat
constexpr int32_t ANIMATION_EINMALIG = 257;    // Art of one-shot actions
constexpr uint16_t WIRKBILD_KEINS = 65527;     // the action never reaches the ball

struct Animations_Satz {
  int32_t Nummer;
  int32_t Erste_Ressource;
  int32_t Bilder;  // frames: 1, 2 or 8
  const char* Name;
  float Bilder_Pro_Sekunde;
  int32_t Art;
  int32_t Tempo;  // speed class 0..50; Tempo x Bilder_Pro_Sekunde is the speed at which it plays at its own rate
  float Pos_X;    // where a fixed pitch object stands; 0 for moving actors
  float Pos_Y;
  float Pos_Z;
  float Reichweite;   // highest ball the action can meet, cm
  float Faktor;       // horizontal reach of the action, cm
  uint16_t Wirkbild;  // frame at which it meets the ball, or WIRKBILD_KEINS
  // Derived when the match module starts (Spielfeld_Vorlagen_Vorbereiten).
  float Ms_Pro_Bild = 0.0f;
  float Tempo_Faktor = 0.0f;
};

namespace animations_satz_intern {
// The sets, read through the calls below only.
extern Animations_Satz saetze[ANIMATIONS_SAETZE];
}  // namespace animations_satz_intern

// The set `nummer`, or null outside 0..122. The calls here are inline: the
// engine looks up every actor's set by number in every step.
inline Animations_Satz* Animations_Satz_Holen(int32_t nummer) {
  if (nummer < 0 || nummer >= ANIMATIONS_SAETZE) return nullptr;
  return &animations_satz_intern::saetze[nummer];
}

// The frame of an action that meets the ball: -9 for none.
inline int32_t Animations_Satz_Wirkbild(const Animations_Satz& satz) { return static_cast<int16_t>(satz.Wirkbild); }
// The highest frame index of the set.
inline int32_t Animations_Satz_Letztes_Bild(const Animations_Satz& satz) {
  return satz.Bilder > 0 ? satz.Bilder - 1 : 0;
}
// The hold byte the set gives an action: a one-shot action is not replaced
// before its animation ends.
inline uint8_t Animations_Satz_Halten(const Animations_Satz& satz) { return satz.Art == ANIMATION_EINMALIG ? 1 : 0; }
