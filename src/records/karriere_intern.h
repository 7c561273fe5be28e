// The career records as the career modules see them: the records keep them,
// the career rules (economy/highscore) score them and fill the offers. Nothing
// else includes this.
#pragma once

#include <cstdint>

#include "records/karriere.h"
#include "platform/liste.h"

namespace karriere_intern {

extern Liste liste;  // the career records by club number
extern bool initialisiert;
extern Highscore_Angebot_Zeile angebote[HIGHSCORE_ANGEBOTE];

// False (and said in the log) before Highscore_Init.
bool bereit();

// A record's 32-bit and float fields at their offsets; a float that is no
// number reads 0.
int32_t i32(const uint8_t* d, int off);
void i32(uint8_t* d, int off, int32_t w);
float f32(const uint8_t* d, int off);
void f32(uint8_t* d, int off, float f);

Highscore_Historie_Eintrag eintrag_lesen(const uint8_t* d, int n);
// Adds an entry behind the used ones; a full history drops its oldest.
void eintrag_anhaengen(uint8_t* d, const Highscore_Historie_Eintrag& e);

// The club's record, null when it has none.
uint8_t* daten(int team);
// The season's calendar year: that of its 1 July.
int32_t saison_jahr();
// The league category's value; until the season's end mark it also keeps the
// club's place in per cent of its league.
int32_t liga_wert(uint8_t* d, int team);
// Orders the offer rows by points, empty rows last.
void sortieren();

}  // namespace karriere_intern
