// The two ways out of the program: the normal clean-up and the fatal end. Any
// layer may end the program on a fatal error (a damaged list, a missing
// configuration file), so the end lives down here; freeing the game's modules
// is the top layer's business, which it hands in at start-up.
#pragma once

#include "platform/haken.h"

// Both ends free the modules above the platform through Programm_Ende_Aufraeumen
// (platform/haken.h).

// With null: the normal clean-up, which returns. With a format: the fatal end,
// which shows the text, frees the modules and ends the process with exit code 1
// (0 when the formatted text is empty).
void Programm_Ende(const char* format, ...) __attribute__((format(printf, 1, 2)));
[[noreturn]] void Programm_Beenden(int exit_code);
