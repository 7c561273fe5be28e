// The message line of the match views: what the engine reports (fouls,
// injuries, substitutions, goals, cards, offside, dives, tactical changes)
// becomes one German sentence, shown at the bottom of each view that shows
// the match for 3000 units of match time. The match module puts its own
// lines (waiting notes, other matches' goals) into the same place.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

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
// The lines a message is drawn in, top line first: one line when its strip
// (text width + 20) fits into `platz` (the view's width - 30), else the two
// halves split as above; a half that is still too wide breaks again at its
// last space that fits (a word wider than the room at a character), so that
// no part of the message falls off its view.
std::vector<std::string> Spielszene_Meldung_Zeilen(const char* text, int32_t platz, int32_t (*messen)(const char*));
// A panel drawn over the bottom of a view, in the view's own coordinates.
struct Meldung_Deckel {
  int32_t x, y, breite, hoehe;
};
// Baseline offset from the view's bottom of the lowest message line: 8 as
// usual; when a line's strip (strips 16 apart, each centred, `breiten` wide,
// the lowest last) would lie under one of the `deckel` panels, the whole
// block is lifted until that strip ends two pixels above the panel's top.
int32_t Spielszene_Meldung_Abstand(int32_t ansicht_breite, int32_t ansicht_hoehe, const std::vector<int32_t>& breiten,
                                   const Meldung_Deckel* deckel, int anzahl);
// Draws the slot's message line into `ziel`, the view's own canvas (origin
// at the view's top left corner), while the message is young enough; the
// lines keep clear of the `anzahl` panels `deckel` that are drawn over the
// view's bottom afterwards.
struct Bitmap;
void Spielszene_Meldung_Zeichnen(int slot, Bitmap* ziel, const Meldung_Deckel* deckel = nullptr, int anzahl = 0);
