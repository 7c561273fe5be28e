// The program's window, the quit flag and the "Meldung:" message box.
#pragma once

#include <atomic>
#include <cstdint>

// Set when the window is closed or by Programm_Ende; never cleared.
extern std::atomic<int32_t> Beenden_Flag;

// Set while a message box is open.
extern std::atomic<int32_t> Meldung_Offen;

int Fenster_Anlegen(void* instanz, int zeigen);

// Formats the text (256 characters at most, longer texts are cut) and shows it in
// the message box titled "Meldung:" with an OK button.
void Win95_Meldung(const char* format, ...) __attribute__((format(printf, 1, 2)));
