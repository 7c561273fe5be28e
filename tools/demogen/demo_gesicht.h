// Pictures of people and crests that several parts of the generator draw: the
// faces of the portrait parts and manager heads, and the club crests, also as
// the user pictures the installation's picture folders start with.
#pragma once

#include <cstdint>
#include <vector>

// A face: indexes into the painter's skin tones (0..6), eyes (0..14), noses
// (0..12), mouths (0..9), hair styles (0..6) and hair colours (0..5); a beard
// 0 none, 1 moustache, 2 full; the suit and tie colours of a manager.
struct Demo_Kopf_Farbe {
  int r, g, b;
};
struct Demo_Kopf {
  int haut, augen, nase, mund, frisur, haarfarbe;
  bool brille;
  int bart;
  bool frau;
  Demo_Kopf_Farbe anzug, krawatte;
};

// A picture of the face, RGB565, on a photograph's light backdrop: a player
// (36 x 41 units scaled to the width, in a shirt of the colour) or a manager
// in his suit.
std::vector<uint16_t> Demo_Kopf_Bild(const Demo_Kopf& kopf, int breite, int hoehe, bool spieler, uint16_t trikot);

// A club's crest in its colours, RGB565 with 0 around the shield.
std::vector<uint16_t> Demo_Wappen_Bild(int team, int breite, int hoehe);
