// A page that stays until the player has seen it: a click, a key, the time
// running out or the program being ended.
#pragma once

#include <cstdint>

// Waits at most `ms` milliseconds for a click or a key and consumes it; with
// `ohne_loslassen` 0 a button still held from before is first let go. A
// headless run with nothing scripted has nobody to wait for and returns at
// once. 0 when nobody answered, else the button of the click (1 left,
// 2 right) or 1 for a key.
int Warten_Auf_Eingabe(uint32_t ms, int ohne_loslassen);
