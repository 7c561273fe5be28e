// The program's window, its message pump, the input state the window procedure
// records, the quit flag and the "Meldung:" message box.
//
// The window procedure does not act on input: it only writes Eingabe_Zustand,
// which the game and the menus poll. Every waiting loop pumps at most one
// message per pass and watches Beenden_Flag.
#pragma once

#include <atomic>
#include <cstdint>

// Written by the window procedure on the program thread; the timer thread reads
// the active flag, so every field is an atomic.
struct Eingabe_Zustand_Daten {
  std::atomic<int32_t> taste{-1};  // one-key buffer: a virtual-key code, -1 empty
  std::atomic<int32_t> shift{-1};  // shift key state at the last key press (negative while held), -1 after a release
  std::atomic<int32_t> rad{0};     // -1 one step up, +1 one step down; the menu loop resets it
  std::atomic<int32_t> doppelklick{0};    // 1 after a left double click
  std::atomic<int32_t> aktiv{0};          // the application is active
  std::atomic<int32_t> meldung_offen{0};  // a message box or file dialog is open
  std::atomic<void*> dialog_fenster{nullptr};
  // Key presses so far: a look that comes after a key's release still sees
  // that a key was pressed.
  std::atomic<uint32_t> tastendruecke{0};
  // Messages handled so far: a screen that rests between its passes sees
  // whether anything came since its last pass, whoever pumped it.
  std::atomic<uint32_t> nachrichten{0};
};

extern Eingabe_Zustand_Daten Eingabe_Zustand;

// Set when the window is closed or by Programm_Ende; never cleared.
extern std::atomic<int32_t> Beenden_Flag;

// Creates the window; 1 on success, 0 when there is none (no display).
int Fenster_Anlegen(void* instanz, int zeigen);
int64_t Fenster_Prozedur(void* fenster, uint32_t nachricht, int64_t param1, int64_t param2);

// Takes at most one waiting message and hands it to the window procedure;
// 1 when one was handled.
int Win95_Nachricht_Holen();
// Pumps messages until 150 ms have passed; 1.
int Win95_Read_Message_Cue_Eine_Halbe_Sekunde();

int Taste_Wartet();
int Taste_Abholen();
int Taste_Warten_Und_Holen();
int Taste_Klein();
int Taste_Shift();

int Maus_Tasten_Oder_Abbruch();
bool Eingabe_Taste_Oder_Maus(uint8_t maus_pruefen);
uint8_t Eingabe_Taste_Holen();
void Eingabe_Warte_Auf_Taste();
// A question or a dialog is being drawn: nothing of it shows until it
// stands whole, shown by Eingabe_Vor_Dem_Bild_Verwerfen.
void Eingabe_Bild_Zurueckhalten();
// A question, a dialog or a list now stands on the screen as drawn: shows it
// at once, then takes the input the player made before he could see it (in
// the window system's queue, or taken and not yet used) and keeps of it only
// what holds no answer: the pointer's place, the buttons and keys let go, a
// close of the window. Its presses, keys and typed characters are dropped.
void Eingabe_Vor_Dem_Bild_Verwerfen();

// Formats the text (1,024 characters at most, longer texts are cut: room for a
// message that names a file in a folder of the longest path the game keeps) and
// shows it in the message box titled "Meldung:" with an OK button. The timer
// thread pauses while the box is open.
void Win95_Meldung(const char* format, ...) __attribute__((format(printf, 1, 2)));
