// The mail page: the manager's news items one at a time, oldest first, with
// buttons to step through them, delete one, answer a question with yes or
// no, and to write a message to another manager or to all of them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr int POST_ICON_ANZEIGE = 2060;  // the shown item
constexpr int POST_ICON_ZURUECK = 2061;
constexpr int POST_ICON_VOR = 2062;
constexpr int POST_ICON_LOESCHEN = 2063;
constexpr int POST_ICON_JA = 2064;
constexpr int POST_ICON_NEIN = 2065;
constexpr int POST_ICON_SCHREIBEN = 2066;
constexpr int POST_ICON_EMPFAENGER = 2067;
constexpr int POST_ICON_SENDEN = 2068;
constexpr int POST_ICON_TEXT = 2069;          // the message being written
constexpr int POST_ICON_ALLE = 2070;          // "Nachrichten löschen"
constexpr int POST_ICON_LISTE = 2051;         // the news list, in place of the shown item
constexpr int POST_ICON_LISTE_BALKEN = 2052;  // its scroll bar
constexpr int POST_ICON_LISTE_KNAUF = 2053;   // the bar's knob (its position kept in the manager's block)
constexpr int POST_ICON_ANSICHT = 2054;       // button: the list or one item at a time

// Puts the page up for the manager (the frame stands already) at his oldest unread item.
void Post_Screen_Bauen(int32_t team);
bool Post_Screen_Offen();
// The item shown, -1 none.
int Post_Screen_Aktuell();
// The message being written and its recipient (-1 all managers).
std::string& Post_Screen_Text();
int32_t Post_Screen_Empfaenger();
void Post_Screen_Empfaenger_Setzen(int32_t team);
// Whether the page shows the news list, and switching to it or back.
bool Post_Screen_Liste_An();
void Post_Screen_Liste_Zeigen(bool an);
// The list's rows as the page shows them: the wrapped text of each row
// (the date in front, lines broken at 290 pixels of text); the first row
// the scroll bar shows.
std::vector<std::string> Post_Screen_Listenzeilen();
int Post_Screen_Liste_Erste();
void Post_Screen_Init();
// A game was loaded: the page's list is of the game before, and the item it
// shows next stands as the save left it, unread until the player goes on.
void Post_Screen_Spiel_Geladen();
