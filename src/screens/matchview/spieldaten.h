// The match data page of the in-match team screen: a scrollable text about
// the running match (the series facts of both clubs, the goals and cards so
// far, and the match facts: competition, crowd, weather, referee and each
// club's counts), with a slider beside its window.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Bitmap;
struct Spielfeld;

constexpr int SPIELDATEN_BREITE = 510;  // the text picture's width
constexpr int SPIELDATEN_ZEILENHOEHE = 14;
constexpr int SPIELDATEN_SCROLL_AB = 100;  // a text no taller than this does not scroll

// The counts of one club in the match facts, in the order they are listed.
enum Spieldaten_Zaehlung {
  SPIELDATEN_GELB,
  SPIELDATEN_FREISTOESSE,
  SPIELDATEN_FOULS,
  SPIELDATEN_ROT,
  SPIELDATEN_ELFMETER,
  SPIELDATEN_CHANCEN,
  SPIELDATEN_GELBROT,
  SPIELDATEN_ECKEN,
  SPIELDATEN_BALLBESITZ,
  SPIELDATEN_ZAEHLUNGEN
};

// A count's line, with the German plural ending ("1 Freistoß", "2 Freistöße").
std::string Spieldaten_Zaehlung_Text(int zaehlung, int anzahl, int farbe);
// "Zuschauer: 999", from 1,000 up with a thousands point ("Zuschauer: 12.345").
std::string Spieldaten_Zuschauer_Text(uint32_t zuschauer, int farbe);
// "Schiedsrichter: name, manner, attention"; words that are empty (a referee
// the match has none of) are left out with their commas.
std::string Spieldaten_Schiedsrichter_Text(const char* name, const char* haerte, const char* aufmerksam, int farbe);
// Each club's counts of the running match: cards and chances from the stored
// events, set pieces and fouls from the match, the share of the ball from
// the players' ball contacts.
void Spieldaten_Zaehlungen(const Spielfeld* s, int32_t aus[2][SPIELDATEN_ZAEHLUNGEN]);

// The page's lines. Without a stored match record no series facts. `karten`,
// when given, receives each line's card kind (event flags of a card line, with
// the home flag; 0 for every other line).
std::vector<std::string> Aufstellung_Spieldaten_Text(const Spielfeld* s, std::vector<uint32_t>* karten = nullptr);

// The slider beside the window: the track's top and height, the slider's
// height, the text's and the window's height.
struct Spieldaten_Scroll {
  int bahn_y = 160, bahn_hoehe = 200, regler_hoehe = 24;
  int text_hoehe = 0, fenster_hoehe = 100;
  int regler_y = 160;  // the slider's top
  int griff = 0;       // where the mouse took hold of the slider
  float versatz = 0;   // the text's first row shown
  bool aktiv = false;
};
// The text picture of the lines (510 wide, a row more than there are lines
// once a line wider than the picture is broken into lines under it); the old
// picture is freed. Null without lines or memory. A line with a card kind in
// `text_karten` shows the card's picture before the club's column.
Bitmap* Aufstellung_Spieldaten_Zeichnen(const std::vector<std::string>& text, Bitmap* alt,
                                        const std::vector<uint32_t>* text_karten = nullptr);
// Where a card line's picture stands in the text picture (its top left).
void Spieldaten_Karte_Ort(uint32_t karte, int zeile, int* x, int* y);
// Takes hold of the slider at mouse row `maus_y`: only when the text is
// taller than 100 pixels. False when it does not scroll.
bool Scroll_Start(Spieldaten_Scroll* s, int maus_y);
// Moves the slider with the mouse, kept on its track; true when it moved (the
// text's offset then follows).
bool Scroll_Serve(Spieldaten_Scroll* s, int maus_y);
void Scroll_Stop(Spieldaten_Scroll* s);
// After the text or the track changed: the slider back onto its track and the
// offset following it (0 when the text does not scroll).
void Scroll_Klemmen(Spieldaten_Scroll* s);
