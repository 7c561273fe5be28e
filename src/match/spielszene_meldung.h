// The message line of the match views: what the engine reports (fouls,
// injuries, substitutions, goals, cards, offside, dives, tactical changes)
// becomes one German sentence, shown at the bottom of each view that shows
// the match for 3000 units of match time. The match module puts its own
// lines (waiting notes, other matches' goals) into the same place.
#pragma once

#include <cstdint>

struct Spielfeld;

// How long a message stays, in match-clock units.
constexpr uint32_t MELDUNG_DAUER = 3000;
constexpr int MELDUNG_LAENGE = 256;
// The tactics event: the side is the record's player index, the bits the
// second value.
constexpr uint32_t EREIGNIS_TAKTIK = 0x400000;

// Turns the pending event of match `s` into its sentence (left in the module
// buffer, Spielszene_Ereignis_Puffer) and marks it shown: 1 when a sentence
// was built. One record yields at most one sentence.
int Spielszene_Ereignis_Bauen(Spielfeld* s);
// The same for the match of view slot `slot`.
int Spielszene_Ereignis_Text(int slot);
const char* Spielszene_Ereignis_Puffer();

// The sentence of a tactics change of the club `verein` from the change bits.
void Spielszene_Taktik_Text(const char* verein, int32_t bits, char* ziel, int groesse);

// Puts `text` into the message line of the slot, timed by its match's clock.
void Spielszene_Meldung_Setzen(int slot, const char* text);
// The message of the active view, if there is one.
void Spielszene_Meldung_Aktiv(const char* text);
// The message of every slot that shows match `s`.
void Spielszene_Meldung_Alle(const Spielfeld* s, const char* text);

// Where a line that is too wide for its view is split: the last space at or
// before the middle (searching from half the length down to index 1), or the
// middle itself when there is none.
int Spielszene_Meldung_Teilen(const char* text);
// Draws the slot's message line into `ziel`, the view's own canvas (origin
// at the view's top left corner), while the message is young enough.
struct Bitmap;
void Spielszene_Meldung_Zeichnen(int slot, Bitmap* ziel);
