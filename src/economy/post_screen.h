// The mail page: the manager's news items one at a time, oldest first, with
// buttons to step through them, delete one, answer a question with yes or
// no, and to write a message to another manager or to all of them.
#pragma once

#include <cstdint>
#include <string>

constexpr int POST_ICON_ANZEIGE = 2060;  // the shown item
constexpr int POST_ICON_ZURUECK = 2061;
constexpr int POST_ICON_VOR = 2062;
constexpr int POST_ICON_LOESCHEN = 2063;
constexpr int POST_ICON_JA = 2064;
constexpr int POST_ICON_NEIN = 2065;
constexpr int POST_ICON_SCHREIBEN = 2066;
constexpr int POST_ICON_EMPFAENGER = 2067;
constexpr int POST_ICON_SENDEN = 2068;
constexpr int POST_ICON_TEXT = 2069;  // the message being written
constexpr int POST_ICON_ALLE = 2070;  // "Nachrichten löschen"

// Puts the page up for the manager (the frame stands already) at his oldest unread item.
void Post_Screen_Bauen(int32_t team);
bool Post_Screen_Offen();
// The item shown, -1 none.
int Post_Screen_Aktuell();
// The message being written and its recipient (-1 all managers).
std::string& Post_Screen_Text();
int32_t Post_Screen_Empfaenger();
void Post_Screen_Empfaenger_Setzen(int32_t team);
void Post_Screen_Init();
