// The calendar's picture cache: the competitions' small logos the columns of
// the season calendar show are loaded once and kept while the calendar
// lives; a new calendar (a new or loaded game) and its end free them.
#pragma once

#include <cstdint>

struct Bitmap;

constexpr int KALENDER_CACHE_SLOTS = 25;
// The small logo of a competition: this number plus its graphic number.
constexpr int32_t KALENDER_WETTBEWERB_BILD = 6250;

// The picture of the resource number in the page's depth, loaded into a free
// slot on first use; null when the resource has no such picture, or when
// every slot is taken ("Kalender-Cache voll" is logged and the caller draws
// without it). The cache keeps the picture: the caller never frees it.
Bitmap* Kalender_Cache_Bild(int32_t nummer);
// The slots in use.
int Kalender_Cache_Belegt();
// Logs how many pictures the cache holds and the largest one's size.
void Kalender_Cache_Protokollieren();
// Frees every picture.
void Kalender_Cache_Leeren();
