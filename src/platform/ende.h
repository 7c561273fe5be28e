// The two ways out of the program: the normal clean-up and the fatal end. Any
// layer may end the program on a fatal error (a damaged list, a missing
// configuration file), so the end lives down here; freeing the game's modules
// is the top layer's business, which it hands in at start-up.
#pragma once

// Frees every module above the platform, in the program's order (set by the
// top layer). `fatal`: the end shows an error text and waits for a key after
// the modules are freed. Unset, nothing above the platform is freed.
extern void (*Programm_Ende_Aufraeumen)(bool fatal);

// With null: the normal clean-up, which returns. With a format: the fatal end,
// which shows the text, frees the modules and ends the process with exit code 1
// (0 when the formatted text is empty).
void Programm_Ende(const char* format, ...) __attribute__((format(printf, 1, 2)));
[[noreturn]] void Programm_Beenden(int exit_code);
