// Messages to the managers from code without a screen of its own.
#pragma once

// Formats the text and shows it in the one-button requester (team requester,
// kind 0, no team); returns when it is closed. The text is also logged, and
// said on standard error when the program runs headless.
void Requester_Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
