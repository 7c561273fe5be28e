// The figure heads in their position frames: the small pictures that stand
// for a player by his position class (goalkeeper, defender, midfielder,
// forward) and his line-up state (extended squad, eleven, bench). Four
// picture sheets hold twelve frames each, frame = class x 3 + state: the
// frame laid round a line-up figure, the frame round a face in heads mode,
// and a small and a middle head for lists, cards and panels.
#pragma once

#include <cstdint>

struct Bitmap;

// The sheets in the second resource file, one per kind.
constexpr int32_t KOPF_BLIT_BILD = 4188;  // 4188..4191
enum Kopf_Art : int {
  KOPF_ART_FIGUR = 0,    // the ring round a line-up figure (16 x 17), open inside
  KOPF_ART_GESICHT = 1,  // the dark frame round a face in heads mode (16 x 17), open inside
  KOPF_ART_KLEIN = 2,    // a small head with shoulders (9 x 10)
  KOPF_ART_MITTEL = 3,   // the same head larger (12 x 13)
};
constexpr int KOPF_ARTEN = 4, KOPF_FRAMES = 12;

// Width and height of one frame of a kind; 0 x 0 outside the kinds.
void Kopf_Blit_Masse(int art, int* breite, int* hoehe);
// The frame of a position class (0..3, clamped) and line-up flags: 0x10 in
// the eleven (state 1), else 0x20 on the bench (state 2), else state 0.
int Kopf_Blit_Frame(int32_t klasse, uint32_t flags);
// Draws frame `frame` of sheet `art` into `ziel` at (x, y), cut at the
// target's edges. With `farbe` 0 the frame is drawn as it is (its 0 pixels
// left out); otherwise every visible pixel takes that colour, lighter or
// darker by the pixel's own brightness (a club's colour through the head's
// shape). False when the kind or frame is outside the sheets or the sheet
// does not load.
bool Spieler_Einsetzen_Kopf_Blit(int art, int frame, Bitmap* ziel, int x, int y, uint16_t farbe);
