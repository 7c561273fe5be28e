/*
 * Reads and changes one manager's items in the news store and builds the list rows shown for them.
 * News_Post_Liste does the gathering: the bulk changes and News_Bauen work on the indices it
 * returns, not on the running walk. Changes go through News_Set with the team number and the bits
 * to clear, and NEWS_ALLE as the word of an item is taken to mean that there is nothing to change.
 * The one state kept here is the filter last used by News_Bauen.
 */
#include "economy/post.h"

#include <algorithm>

#include "records/news.h"
#include "records/manager.h"
#include "records/team.h"
#include "records/wert_zugriff.h"
#include "records/kalender.h"

namespace {
// NEWS_ALLE stands for no remembered filter; News_Bauen replaces it and News_Liste_Zuruecksetzen
// puts it back.
uint32_t letzter_filter = NEWS_ALLE;
}  // namespace

std::vector<int> News_Post_Liste(int32_t team, uint32_t filter) {
  std::vector<int> liste;
  // News_Naechste takes no arguments, so the place of the walk is kept in the news store: nothing
  // in this loop may start another walk.
  for (int i = News_Erste(team, filter); i != -1; i = News_Naechste()) liste.push_back(i);
  // The stable sort keeps items of the same day in the order in which the walk found them.
  std::stable_sort(liste.begin(), liste.end(), [](int a, int b) { return News_Tag(a) < News_Tag(b); });
  return liste;
}

const char* News_Post_Loeschen(int index, int32_t team) {
  const uint32_t wort = News_Wort(index, team);
  if (wort == NEWS_ALLE) return nullptr;
  // An open question keeps its place, because deleting it would leave the asking club without an
  // answer; News_Post_Beantworten is the way to get rid of it.
  if (wort & NEWS_FRAGE) return "Bitte beantworten Sie erst die Frage.";
  News_Set(index, team, NEWS_ALLE, NEWS_SET_LOESCHEN);
  return nullptr;
}

bool News_Post_Beantworten(int index, int32_t team, bool ja) {
  const uint32_t wort = News_Wort(index, team);
  if (wort == NEWS_ALLE || !(wort & NEWS_FRAGE)) return false;
  const News_Frage* gelesen = News_Frage_Von(index);
  if (gelesen == nullptr) return false;
  // Question and text are copied before the first News_Schreiben, since writing to the store may
  // move or replace what the returned pointers refer to.
  News_Frage frage = *gelesen;
  const std::string text = News_Text(index) ? News_Text(index) : "";
  const int32_t absender = News_Absender(index);
  News_Schreiben(absender, team, -1, NEWS_NACHRICHT, nullptr,
                 ja ? "%s (mit Ja beantwortet)" : "%s (mit Nein beantwortet)", text.c_str());
  frage.antwort = ja ? 1 : 0;
  const char* name = Team_String(TEAM_NAME, team, nullptr, WERT_LESEN);
  // The answer travels in the opposite direction: the asked club is the sender, and the copied
  // block with antwort set to 1 or 0 lets the receiver match it to its question.
  News_Schreiben(team, frage.fragender, -1, NEWS_ANTWORT, &frage, ja ? "(%s sagt ja!)" : "(%s sagt nein!)",
                 name ? name : "");
  News_Set(index, team, NEWS_ALLE, NEWS_SET_LOESCHEN);
  return true;
}

void News_Post_Gelesen(int index, int32_t team) {
  const uint32_t wort = News_Wort(index, team);
  if (wort != NEWS_ALLE && (wort & NEWS_UNGELESEN) != 0) News_Set(index, team, NEWS_UNGELESEN, NEWS_SET_LOESCHEN);
}

// The items are gathered before they change: a change may take an item out of
// the index the walk runs over.
void News_Post_Alle_Loeschen(int32_t team) {
  // Just these two bits are cleared, so a question that also carries NEWS_NACHRICHT keeps its
  // NEWS_FRAGE bit.
  for (int i : News_Post_Liste(team, NEWS_NACHRICHT))
    News_Set(i, team, NEWS_UNGELESEN | NEWS_NACHRICHT, NEWS_SET_LOESCHEN);
}

void News_Post_Alle_Gelesen(int32_t team) {
  for (int i : News_Post_Liste(team, NEWS_UNGELESEN)) News_Set(i, team, NEWS_UNGELESEN, NEWS_SET_LOESCHEN);
}

std::string News_Post_Anfang(int32_t team) {
  auto* m = static_cast<Manager_Daten*>(Team_Zeiger(TEAM_MANAGER, team, nullptr, WERT_LESEN));
  const char* manager = m ? Manager_String(MANAGER_NAME, m, nullptr, WERT_LESEN) : nullptr;
  const char* verein = Team_String(TEAM_NAME, team, nullptr, WERT_LESEN);
  return std::string("Nachricht von ") + (manager ? manager : "") + ", " + (verein ? verein : "");
}

bool News_Post_Senden(int32_t team, int32_t empfaenger, const std::string& text) {
  return News_Schreiben(team, empfaenger, -1, NEWS_NACHRICHT, nullptr, "%s", text.c_str());
}

std::vector<News_Listenzeile> News_Bauen(int32_t team, uint32_t filter) {
  // With NEWS_ALLE before any other filter was used, the list is built with NEWS_ALLE itself.
  if (filter == NEWS_ALLE) filter = letzter_filter;
  letzter_filter = filter;
  std::vector<int> liste = News_Post_Liste(team, filter);
  // The oldest give way one by one; a change may take an item out of the
  // index, so the list is gathered anew after each.
  while (static_cast<int>(liste.size()) > NEWS_LISTE_MAX) {
    const std::size_t vorher = liste.size();
    // With 143 matches and a limit of 140 this runs three times, each time on the item that is
    // then the oldest.
    News_Set(liste.front(), team, filter, NEWS_SET_LOESCHEN);
    liste = News_Post_Liste(team, filter);
    // An item the change cannot take out of the list (no filter bits to
    // clear) would hold the loop: it stays, and so do the rest.
    if (liste.size() >= vorher) break;
  }
  std::vector<News_Listenzeile> zeilen;
  zeilen.reserve(liste.size());
  for (int i : liste) {
    News_Listenzeile z;
    z.index = i;
    z.filter = filter;
    const char* datum = Kalender_Datum_Text_Zahlen(static_cast<int32_t>(News_Tag(i)), false);
    z.text = std::string(datum ? datum : "") + "^tl0110" + (News_Text(i) ? News_Text(i) : "");
    zeilen.push_back(std::move(z));
  }
  return zeilen;
}

void News_Zeile_Loeschen(const News_Listenzeile& zeile, int32_t team) {
  if (zeile.index < 0 || News_Wort(zeile.index, team) == NEWS_ALLE) return;
  // The row's own filter is used, not letzter_filter, so a row still clears the bits it was listed
  // for after the list was built with another filter.
  News_Set(zeile.index, team, zeile.filter, NEWS_SET_LOESCHEN);
}

void News_Liste_Zuruecksetzen() { letzter_filter = NEWS_ALLE; }
