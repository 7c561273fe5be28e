// What the mail screen does with the news store for the manager whose turn it
// is: his items oldest first, deleting one, answering a question, and mail he
// writes to another manager or to all.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The manager's items that pass the filter, sorted by their day, oldest first.
std::vector<int> News_Post_Liste(int32_t team, uint32_t filter);

// Removes the item for this manager. A question must be answered first: then
// nothing changes and the refusal to show is returned; null when removed.
const char* News_Post_Loeschen(int index, int32_t team);

// Answers an open question of this manager: his copy becomes a news item that
// says how he answered, the asking club gets the answer with the question's
// block, and the question is gone. False when the item is no open question.
bool News_Post_Beantworten(int index, int32_t team, bool ja);

// Showing an item marks it read for this manager.
void News_Post_Gelesen(int index, int32_t team);
// "Alle Nachrichten löschen": every news item of the manager goes; questions
// stay until they are answered. "Alle Nachrichten als gelesen kennzeichnen":
// every unread item is marked read.
void News_Post_Alle_Loeschen(int32_t team);
void News_Post_Alle_Gelesen(int32_t team);

// The start of a mail the manager writes ("Nachricht von <name>, <club>").
std::string News_Post_Anfang(int32_t team);
// Sends typed text as it stands (never as a format) from the manager's club to
// one other manager's club, or with -1 to all managers.
bool News_Post_Senden(int32_t team, int32_t empfaenger, const std::string& text);

// The news list: at most this many rows a manager.
constexpr int NEWS_LISTE_MAX = 140;
struct News_Listenzeile {
  int index = -1;       // the item
  uint32_t filter = 0;  // the filter the list was built with
  std::string text;     // "<date>^tl0110<text>", not yet wrapped
};
// Builds the manager's news list with the filter (NEWS_ALLE: the filter last
// used, which stays in force). While more than NEWS_LISTE_MAX items match,
// the oldest loses the filter's bits for him, so that it leaves his list;
// then one row per match, oldest first.
std::vector<News_Listenzeile> News_Bauen(int32_t team, uint32_t filter);
// "Ereignis löschen" on a row: the item loses the row's filter bits for the
// manager.
void News_Zeile_Loeschen(const News_Listenzeile& zeile, int32_t team);
// Back to the start: no filter used yet.
void News_Liste_Zuruecksetzen();
