// The news and mail store: every message to a human manager is an item in one
// temporary file of the run's own (in the system's temporary folder, gone with
// the run on any end), found again through an index of
// file offsets. Each recipient of an item has a kind-and-status word of his own,
// so one manager can have read an item that is still unread for another.
#pragma once

#include <cstdint>

struct Disk_Datei;

constexpr int NEWS_MAX = 1500;             // items in the index
constexpr int NEWS_TEXT_MAX = 32767;       // longest text an item keeps
constexpr int NEWS_EMPFAENGER_MAX = 1024;  // recipients of one item

// Kind bits of a recipient's word; bit 30 marks the item unread for him.
constexpr uint32_t NEWS_FRAGE = 0x01;      // waits for a yes or no
constexpr uint32_t NEWS_ANTWORT = 0x02;    // an answer on its way back to the asker
constexpr uint32_t NEWS_NACHRICHT = 0x04;  // shown in the manager's news list
constexpr uint32_t NEWS_STADION = 0x80;
constexpr uint32_t NEWS_UNGELESEN = 0x40000000u;
constexpr uint32_t NEWS_ALLE = 0xFFFFFFFFu;  // filter: any word

// Modes of News_Set.
constexpr int NEWS_SET_SETZEN = 1;
constexpr int NEWS_SET_UMSCHALTEN = 2;
constexpr int NEWS_SET_LOESCHEN = 4;
constexpr int NEWS_SET_HINZU = 8;

// The question block of an item that waits for an answer; the store keeps it
// as it was given.
struct News_Frage {
  int32_t art = -1;
  int32_t fragender = -1;
  int32_t gefragter = -1;  // the asked team, or a slot
  int32_t frist = -1;      // deadline day
  int32_t betrag = 0;
  int32_t zins = 0;  // rate, or price
  int32_t monate = 0;
  int32_t antwort = 0;  // -1 open, 0 no, 1 yes
};

// Opens an empty store; stores of earlier versions left in the game's folder
// ("veltra_NNN.nws") are removed first. A store that cannot be made is said
// (once, until one can be made again), and the game goes on without news.
void News_Datei_Oeffnen();
void News_Datei_Schliessen();

// Stores an item dated today. team -1: every club with a human manager;
// second_team: one more recipient (-1 none); kind -1: a news item (4);
// question null: the default block. A text typed by a manager is passed as an
// argument ("%s"), never as the format.
bool News_Schreiben(int32_t absender, int32_t team, int32_t team2, int32_t art, const News_Frage* frage,
                    const char* format, ...) __attribute__((format(printf, 6, 7)));
// A news item to one team (or -1 all), from nobody.
bool News_Printf(int32_t team, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Walks the items of one recipient (-1 any) whose word passes the filter:
// NEWS_ALLE passes every word, a filter with the unread bit needs all its bits,
// any other one of them. Each returns an index, -1 when there is none.
int News_Erste(int32_t team, uint32_t filter);
int News_Naechste();
int News_Vorherige();

// An item's fields, read from the file. The text stays valid until the next
// News_Text, the question block until the next News_Frage_Von.
const char* News_Text(int index);
uint32_t News_Tag(int index);
int32_t News_Absender(int index);
const News_Frage* News_Frage_Von(int index);
uint32_t News_Wort(int index, int32_t team);  // NEWS_ALLE when he is no recipient

// Changes the word of one recipient (team -1: of all). A recipient left without
// kind bits is removed, an item without recipients leaves the index; team -1
// with value NEWS_ALLE removes the item. True when something was removed.
bool News_Set(int index, int32_t team, uint32_t wert, int modus);

bool News_Speichern(Disk_Datei* datei);
// Refuses items dated after today and recipients that are no club of the game
// (the calendar and the clubs are read before): a section of a later or
// another game's save.
bool News_Laden(Disk_Datei* datei);
