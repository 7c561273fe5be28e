// The match engine's shared measures and codes, and the small helpers every
// engine file uses: one place for each, so that a name means one thing in the
// whole engine. A constant used by one file only stays in that file.
#pragma once

#include <cstdint>

#include "match/spielfeld.h"
#include "match/spielfeld_masse.h"

// ---- The pitch (cm) and its physics ------------------------------------------------

inline constexpr float kLaenge = static_cast<float>(SPIELFELD_LAENGE);
inline constexpr float kBreite = static_cast<float>(SPIELFELD_BREITE);
inline constexpr float kMitteX = kLaenge / 2.0f;
inline constexpr float kMitteY = kBreite / 2.0f;
inline constexpr float kStrafraumTiefe = 1632.0f;
inline constexpr float kMittelkreis = 915.0f;       // radius of the centre circle
inline constexpr float kFreistossAbstand = 915.0f;  // the wall's distance at a free kick
inline constexpr float kSchwerkraft = 981.0f;       // cm/s²
inline constexpr int kProSeite = SPIELFELD_SPIELER / 2;

// ---- Action templates: the animation set an actor's action plays ---------------------

enum Spielfeld_Vorlage : int32_t {
  kStehen = 0,  // "STEHEN 1"
  kGehen = 2,
  kSprint = 4,
  kBallBoden = 10,     // "BALL BODEN": the ball lies still
  kTorwartSteht = 36,  // "TORW STEHEN O BALL"
  kAbschlag = 54,
  kAbwurf = 57,
  kGraetschen = 62,
  kKopfballAktion = 63,
  kAufstehen = 67,
  kFallrueckzieher = 70,  // "SEITEN FALL ZIEHER"
  kEinwurf = 73,
  kFahne = 91,  // "LINIENRICHTER FAHNE"
  kWegblenden = 96,
  kWegblendenTorwart = 100,
  kHakeln = 101,
};

// The pass stages of a goalkeeper's restart.
inline constexpr int32_t kStufeAbschlag = 41;  // pass only to someone far away
inline constexpr int32_t kStufeAbwurf = 42;    // pass only to someone near

// ---- A player's match values (index into his 22 match values) ------------------------

enum Spielfeld_Wert : int {
  kZweikampf = 2,
  kDribbling = 7,
  kTorschuss = 8,
  kKopfball = 15,
  kReflexe = 18,
};

// ---- A side's tactic settings (index into its eight choices) ------------------------

enum Spielfeld_Taktik : int {
  kTaktikAbseitsfalle = 3,  // 0 none, 1 now and then, 2 always
  kTaktikHaerteTornah = 4,  // how hard the side goes in near its goal
  kTaktikHaerte = 6,        // 0 no tackles .. 2 hard
  kTaktikAusrichtung = 7,
};

// ---- Shared thresholds --------------------------------------------------------------

inline constexpr int32_t kStimmungMax = 100;  // a crowd's mood runs 0..100
inline constexpr float kHoherBall = 210.0f;   // a ball this high is taken where it comes down
inline constexpr float kKeinLimit = -1.0f;    // a search without a distance limit
inline constexpr int32_t kAbstandTempo = 60;
inline constexpr float kAbfangSchritt = 25.0f;
inline constexpr float kAbfangStart = 50.0f;
inline constexpr float kBoxBall = 2500.0f;
inline constexpr float kBoxWeit = 5000.0f;
inline constexpr float kGegnerNah = 600.0f;
inline constexpr float kHeimNah = 500.0f;
inline constexpr float kSenkStufe = 200.0f;
inline constexpr int kSenkStufenHoechstens = 1000;
inline constexpr int32_t kWechselTempo = 600;

// ---- Small helpers --------------------------------------------------------------------

// The action an actor plays now.
inline Spielfeld_Aktion& aktuell(Spielfeld_Akteur& a) {
  return a.aktion[static_cast<uint8_t>(a.aktion_index) % SPIELFELD_AKTIONEN];
}
inline const Spielfeld_Aktion& aktuell(const Spielfeld_Akteur& a) {
  return a.aktion[static_cast<uint8_t>(a.aktion_index) % SPIELFELD_AKTIONEN];
}

// A player record's index (0..31), not the ball, a referee or a bench figure.
inline bool ist_spieler(int32_t i) { return i >= 0 && i < SPIELFELD_SPIELER; }
inline int32_t seite_von(int32_t i) { return i < SPIELFELD_SPIELER / 2 ? 0 : 1; }
