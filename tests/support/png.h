// Pictures that tests write for people to look at: 16-bit pixels (RGB565) as
// an uncompressed PNG file.
#pragma once

#include <cstdint>
#include <string>

struct Bitmap;

namespace testhilfe {

bool png_schreiben(const std::string& pfad, const uint16_t* pixel, int breite, int hoehe);
// A 15/16-bit bitmap (RGB565) or an 8-bit one (grey levels).
bool png_schreiben(const std::string& pfad, const Bitmap* bild);

}  // namespace testhilfe
