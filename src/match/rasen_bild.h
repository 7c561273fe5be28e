// A picture of the pitch markings in the large-scale projection: every line,
// circle, mark and the near goal drawn point by point in light grey on green,
// with a frame 2.5 m outside the pitch. It shows the pitch geometry the match
// uses; the running view does not use it.
#pragma once

#include <string>

struct Bitmap;

constexpr int RASEN_BILD_BREITE = 4000;
constexpr int RASEN_BILD_HOEHE = 1400;
// The folder of the installation that receives the picture when it exists.
constexpr const char* RASEN_BILD_ORDNER = "rasen_test";
constexpr const char* RASEN_BILD_DATEI = "rasen.tga";

// A new 16-bit picture of the markings, or null without memory.
Bitmap* Rasen_Bild_Bauen();
// Writes the picture as "rasen.tga" into `ordner` when that folder exists.
// True when it was written; nothing is drawn or written when the folder is
// missing, and nothing else depends on it.
bool Rasen_Bild_Speichern(const std::string& ordner);
