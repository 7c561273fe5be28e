#include "records/news.h"

#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cctype>
#include <cstring>
#include <strings.h>
#include <string>
#include <vector>

#include "host/cp1252.h"
#include "host/host.h"
#include "host/scratch_file.h"
#include "menu/menue.h"
#include "menu/menue_optionen.h"
#include "menu/menue_zeichnen.h"
#include "records/team.h"
#include "platform/debug.h"
#include "platform/disk.h"
#include "platform/fenster.h"
#include "platform/le_bytes.h"
#include "platform/registry.h"
#include "platform/temp.h"
#include "records/kalender.h"

namespace {

constexpr uint32_t kKopfBytes = 40;  // day, sender, question block
constexpr int32_t kEnde = -1;        // ends an item's recipient pairs
constexpr int32_t kEntfernt = -2;    // a recipient that has been removed
constexpr int32_t kFormat = 1;       // format word of the save section
constexpr uint32_t kLoeschMaske = 0x4FFFFFFFu;

struct Empfaenger {
  int32_t team;
  uint32_t wort;
};

struct Eintrag {
  uint32_t tag = 0;
  int32_t absender = -1;
  News_Frage frage;
  std::string text;
  std::vector<Empfaenger> empfaenger;  // removed ones included, as in the file
  long empfaenger_pos = 0;             // file offset of the first pair
};

std::FILE* datei = nullptr;
// The store could not be made, and that was said: once until it can again.
bool fehlen_gesagt = false;
int32_t index_tabelle[NEWS_MAX];
int anzahl = 0;
int cursor = 0;
int32_t filter_team = -1;
uint32_t filter_wort = NEWS_ALLE;
std::string text_kopie;
News_Frage frage_kopie;

bool news_check() {
  if (!datei) Debug_Printf("News-Modul nicht initialisiert !!!\n");
  return datei != nullptr;
}

std::string formatieren(const char* format, va_list args) {
  va_list kopie;
  va_copy(kopie, args);
  const int n = std::vsnprintf(nullptr, 0, format, kopie);
  va_end(kopie);
  if (n <= 0) return {};
  std::string text(static_cast<std::size_t>(n), '\0');
  std::vsnprintf(text.data(), text.size() + 1, format, args);
  return text;
}

// One item in its stored form, in the file and in the save game alike; removed
// recipients are left out.
void eintrag_bytes(const Eintrag& e, std::vector<uint8_t>& b) {
  Le32_Anhaengen(b, e.tag);
  Le32_Anhaengen(b, static_cast<uint32_t>(e.absender));
  const News_Frage& f = e.frage;
  for (int32_t w : {f.art, f.fragender, f.gefragter, f.frist, f.betrag, f.zins, f.monate, f.antwort})
    Le32_Anhaengen(b, static_cast<uint32_t>(w));
  Le32_Anhaengen(b, static_cast<uint32_t>(e.text.size()));
  if (!e.text.empty()) b.insert(b.end(), e.text.c_str(), e.text.c_str() + e.text.size() + 1);
  for (const Empfaenger& r : e.empfaenger) {
    if (r.team == kEntfernt) continue;
    Le32_Anhaengen(b, static_cast<uint32_t>(r.team));
    Le32_Anhaengen(b, r.wort);
  }
  Le32_Anhaengen(b, static_cast<uint32_t>(kEnde));
}

// Reads a stored item from any source that reads exactly n bytes or fails. The
// item is checked as it is read: the text has its bounds and its zero, and the
// recipient pairs end within their bound.
template <typename Quelle>
bool eintrag_parsen(Quelle&& lesen, Eintrag& e, bool mit_text) {
  uint8_t kopf[kKopfBytes + 4];
  if (!lesen(kopf, sizeof kopf)) return false;
  auto wort = [&kopf](int i) { return Le32_Lesen(kopf + 4 * i); };
  e.tag = wort(0);
  e.absender = static_cast<int32_t>(wort(1));
  // clang-format off
  int32_t* felder[] = {&e.frage.art,  &e.frage.fragender, &e.frage.gefragter, &e.frage.frist,
                       &e.frage.betrag, &e.frage.zins,    &e.frage.monate,    &e.frage.antwort};
  // clang-format on
  for (int i = 0; i < 8; ++i) *felder[i] = static_cast<int32_t>(wort(2 + i));
  const uint32_t laenge = wort(10);
  if (laenge > static_cast<uint32_t>(NEWS_TEXT_MAX)) return false;
  e.text.clear();
  if (laenge > 0) {
    std::string roh(laenge + 1, '\0');
    if (!lesen(roh.data(), laenge + 1)) return false;
    if (roh[laenge] != 0) return false;
    if (mit_text) e.text.assign(roh.c_str());
  }
  e.empfaenger.clear();
  for (;;) {
    uint8_t paar[4];
    if (!lesen(paar, 4)) return false;
    const int32_t team = static_cast<int32_t>(Le32_Lesen(paar));
    if (team == kEnde) return true;
    if (team < kEntfernt || e.empfaenger.size() >= static_cast<std::size_t>(NEWS_EMPFAENGER_MAX)) return false;
    if (!lesen(paar, 4)) return false;
    e.empfaenger.push_back({team, Le32_Lesen(paar)});
  }
}

bool datei_lesen(void* ziel, uint32_t n) { return std::fread(ziel, 1, n, datei) == n; }

// Where the last whole read left the file, -1 after a write or a failed read.
// A walk over the items reads them one after the other: the next one mostly
// starts there, and a seek to it cost a system call (some 40,000 a season).
long gelesen_bis = -1;

// Reads item i from the file; false for a free entry or an item that cannot be
// read whole.
bool eintrag_lesen(int i, Eintrag& e, bool mit_text) {
  if (i < 0 || i >= anzahl || index_tabelle[i] < 0) return false;
  const long anfang = index_tabelle[i];
  if (gelesen_bis != anfang && std::fseek(datei, anfang, SEEK_SET) != 0) {
    gelesen_bis = -1;
    return false;
  }
  gelesen_bis = -1;
  uint32_t gelesen = 0;
  auto lesen = [&gelesen](void* ziel, uint32_t n) {
    gelesen += n;
    return datei_lesen(ziel, n);
  };
  if (!eintrag_parsen(lesen, e, mit_text)) return false;
  gelesen_bis = anfang + static_cast<long>(gelesen);
  // The pairs and the end word come last: the first pair sits right after the text.
  const uint32_t paare = static_cast<uint32_t>(e.empfaenger.size()) * 8 + 4;
  e.empfaenger_pos = index_tabelle[i] + static_cast<long>(gelesen - paare);
  return true;
}

bool wort_schreiben(long pos, uint32_t wert) {
  uint8_t p[4];
  Le32_Schreiben(p, wert);
  gelesen_bis = -1;
  return std::fseek(datei, pos, SEEK_SET) == 0 && std::fwrite(p, 1, 4, datei) == 4;
}

// Takes item i out of the index; its bytes stay in the file.
void austragen(int i) {
  for (int j = i; j + 1 < anzahl; ++j) index_tabelle[j] = index_tabelle[j + 1];
  index_tabelle[anzahl - 1] = -1;
  --anzahl;
  if (cursor > i) --cursor;
}

// Appends an item to the file and indexes it; a full index first gives up its
// oldest item.
bool eintrag_anhaengen(const Eintrag& e) {
  if (anzahl >= NEWS_MAX) News_Set(0, -1, NEWS_ALLE, NEWS_SET_LOESCHEN);
  if (anzahl >= NEWS_MAX) return false;
  gelesen_bis = -1;
  if (std::fseek(datei, 0, SEEK_END) != 0) return false;
  const long pos = std::ftell(datei);
  if (pos < 0 || pos > INT32_MAX) return false;
  std::vector<uint8_t> b;
  eintrag_bytes(e, b);
  if (std::fwrite(b.data(), 1, b.size(), datei) != b.size()) {
    Debug_Printf("News: Schreibfehler in der News-Datei\n");
    return false;
  }
  index_tabelle[anzahl++] = static_cast<int32_t>(pos);
  return true;
}

bool wort_passt(uint32_t wort) {
  if (filter_wort == NEWS_ALLE) return true;
  if (filter_wort & NEWS_UNGELESEN) return (wort & filter_wort) == filter_wort;
  return (wort & filter_wort) != 0;
}

bool passt(int i) {
  if (filter_team == -1 && filter_wort == NEWS_ALLE) return true;
  Eintrag e;
  if (!eintrag_lesen(i, e, false)) return false;
  for (const Empfaenger& r : e.empfaenger) {
    if (r.team == kEntfernt) continue;
    if ((filter_team == -1 || r.team == filter_team) && wort_passt(r.wort)) return true;
  }
  return false;
}

// Closes and deletes the file, if one is open, and empties the index.
void datei_entfernen() {
  if (datei) {
    std::fclose(datei);
    datei = nullptr;
  }
  gelesen_bis = -1;
  anzahl = 0;
  cursor = 0;
  for (int32_t& o : index_tabelle) o = -1;
}

// While a manager is at his menus, his mailbox shows at once whether he has
// unread mail. The look-up keeps the walk of a caller that writes while it
// walks the store.
void briefkasten_auffrischen() {
  if (!Menue_Screen.aktiv) return;
  const int32_t team = filter_team;
  const uint32_t wort = filter_wort;
  const int stand = cursor;
  filter_team = Aktuelles_Team;
  filter_wort = NEWS_UNGELESEN;
  cursor = 0;
  const bool post = News_Naechste() != -1;
  filter_team = team;
  filter_wort = wort;
  cursor = stand;
  Menue_Screen_Refresh(1, -1, -1, -1);
  Menue_Briefkasten_Anzeige(post, 1);
}

bool schreiben(int32_t absender, int32_t team, int32_t team2, int32_t art, const News_Frage* frage, std::string text) {
  if (!news_check() || text.empty()) return false;
  if (team < -1 || team2 < -1) {
    Debug_Printf("News_Schreiben: falsche Teamnummer %d/%d\n", team, team2);
    return false;
  }
  if (text.size() > static_cast<std::size_t>(NEWS_TEXT_MAX)) text.resize(NEWS_TEXT_MAX);
  uint32_t wort = art == -1 ? NEWS_NACHRICHT : static_cast<uint32_t>(art);
  if (wort != NEWS_ANTWORT) wort |= NEWS_UNGELESEN;

  const int teams = Team_Anzahl();
  auto hat_manager = [teams](int32_t t) { return t >= 0 && t < teams && Team_Hat_Manager(t); };
  // Questions and answers reach computer clubs too (the daily arbiter reads
  // them); news for a club nobody manages is dropped.
  if (team != -1 && !hat_manager(team) && !hat_manager(team2) && (wort & (NEWS_FRAGE | NEWS_ANTWORT)) == 0)
    return false;

  Eintrag e;
  e.tag = static_cast<uint32_t>(Kalender_Get_Tag());
  e.absender = absender;
  if (frage) e.frage = *frage;
  e.text = std::move(text);
  if (team != -1) {
    e.empfaenger.push_back({team, wort});
    if (team2 != -1) e.empfaenger.push_back({team2, wort});
  } else {
    for (int t = 0; t < teams; ++t)
      if (Team_Hat_Manager(t)) e.empfaenger.push_back({t, wort});
  }
  if (e.empfaenger.empty()) return false;
  if (!eintrag_anhaengen(e)) return false;
  briefkasten_auffrischen();
  return true;
}

// Earlier versions kept the store as "veltra_NNN.nws" in the game's folder,
// and a killed run left it there: such files are nobody's any more.
void alte_dateien_loeschen() {
  for (const std::string& name : host::list_files(App_Pfade.anwendung)) {
    const char* n = name.c_str();
    if (name.size() != 14 || strncasecmp(n, "veltra_", 7) != 0 || strcasecmp(n + 10, ".nws") != 0) continue;
    if (!std::isdigit(static_cast<unsigned char>(n[7])) || !std::isdigit(static_cast<unsigned char>(n[8])) ||
        !std::isdigit(static_cast<unsigned char>(n[9])))
      continue;
    if (host::remove_file(std::string(App_Pfade.anwendung) + "\\" + name))
      Debug_Printf("News_Datei_Oeffnen: alte News-Datei %s entfernt\n", n);
  }
}

}  // namespace

void News_Datei_Oeffnen() {
  datei_entfernen();
  alte_dateien_loeschen();
  // The store is this run's alone, in the system's temporary folder and
  // without a name there, so that it goes with the run on any end.
  std::string ordner;
  datei = host::open_scratch_file("veltra_", ".nws", &ordner);
  if (datei) {
    fehlen_gesagt = false;
    return;
  }
  Debug_Printf("News_Datei_Oeffnen: keine News-Datei anzulegen in %s\n", ordner.c_str());
  if (!fehlen_gesagt) {
    fehlen_gesagt = true;
    Win95_Meldung("Im Ordner %s kann keine Datei angelegt werden.\nIn diesem Spiel gibt es keine Nachrichten."_w,
                  ordner.c_str());
  }
}

void News_Datei_Schliessen() { datei_entfernen(); }

bool News_Schreiben(int32_t absender, int32_t team, int32_t team2, int32_t art, const News_Frage* frage,
                    const char* format, ...) {
  if (!format) return false;
  va_list args;
  va_start(args, format);
  std::string text = formatieren(format, args);
  va_end(args);
  return schreiben(absender, team, team2, art, frage, std::move(text));
}

bool News_Printf(int32_t team, const char* format, ...) {
  if (!format) return false;
  va_list args;
  va_start(args, format);
  std::string text = formatieren(format, args);
  va_end(args);
  return schreiben(-1, team, -1, -1, nullptr, std::move(text));
}

int News_Erste(int32_t team, uint32_t filter) {
  if (!news_check()) return -1;
  filter_team = team;
  filter_wort = filter;
  cursor = 0;
  return News_Naechste();
}

int News_Naechste() {
  if (!news_check()) return -1;
  while (cursor < anzahl) {
    const int i = cursor++;
    if (passt(i)) return i;
  }
  return -1;
}

int News_Vorherige() {
  if (!news_check()) return -1;
  for (;;) {
    cursor -= 2;
    if (cursor < 0) {
      cursor = 0;
      return -1;
    }
    const int i = cursor++;
    if (passt(i)) return i;
  }
}

const char* News_Text(int index) {
  text_kopie.clear();
  Eintrag e;
  if (news_check() && eintrag_lesen(index, e, true)) text_kopie = std::move(e.text);
  return text_kopie.c_str();
}

uint32_t News_Tag(int index) {
  Eintrag e;
  return news_check() && eintrag_lesen(index, e, false) ? e.tag : 0;
}

int32_t News_Absender(int index) {
  Eintrag e;
  return news_check() && eintrag_lesen(index, e, false) ? e.absender : -1;
}

const News_Frage* News_Frage_Von(int index) {
  Eintrag e;
  if (news_check() && eintrag_lesen(index, e, false))
    frage_kopie = e.frage;
  else
    frage_kopie = News_Frage{0, 0, 0, 0, 0, 0, 0, 0};
  return &frage_kopie;
}

uint32_t News_Wort(int index, int32_t team) {
  Eintrag e;
  if (!news_check() || !eintrag_lesen(index, e, false)) return NEWS_ALLE;
  for (const Empfaenger& r : e.empfaenger)
    if (r.team != kEntfernt && r.team == team) return r.wort;
  return NEWS_ALLE;
}

bool News_Set(int index, int32_t team, uint32_t wert, int modus) {
  if (!news_check() || index < 0 || index >= anzahl || index_tabelle[index] < 0) return false;
  if (team == -1 && wert == NEWS_ALLE) {
    austragen(index);
    return true;
  }
  if (modus != NEWS_SET_SETZEN && modus != NEWS_SET_UMSCHALTEN && modus != NEWS_SET_LOESCHEN &&
      modus != NEWS_SET_HINZU) {
    Debug_Printf("Falscher News_Set-Modus\n");
    return false;
  }
  Eintrag e;
  if (!eintrag_lesen(index, e, false)) return false;
  bool entfernt = false;
  bool lebt = false;
  for (std::size_t k = 0; k < e.empfaenger.size(); ++k) {
    Empfaenger& r = e.empfaenger[k];
    if (r.team == kEntfernt) continue;
    if (team != -1 && r.team != team) {
      lebt = true;
      continue;
    }
    uint32_t w = r.wort;
    switch (modus) {
      case NEWS_SET_SETZEN: w = wert; break;
      case NEWS_SET_UMSCHALTEN: w ^= wert; break;
      case NEWS_SET_LOESCHEN: w &= wert ^ kLoeschMaske; break;
      default: w |= wert; break;
    }
    const long pos = e.empfaenger_pos + static_cast<long>(k) * 8;
    if (w == 0 || w == NEWS_UNGELESEN) {
      r.team = kEntfernt;
      wort_schreiben(pos, static_cast<uint32_t>(kEntfernt));
      entfernt = true;
    } else {
      r.wort = w;
      wort_schreiben(pos + 4, w);
      lebt = true;
    }
    if (team != -1) {
      // The pairs after him stay as they are; any of them that lives keeps the item.
      for (std::size_t m = k + 1; m < e.empfaenger.size(); ++m) lebt = lebt || e.empfaenger[m].team != kEntfernt;
      break;
    }
  }
  if (!lebt) {
    austragen(index);
    entfernt = true;
  }
  return entfernt;
}

bool News_Speichern(Disk_Datei* ziel) {
  uint8_t offen = datei ? 1 : 0;
  uint8_t format[4];
  Le32_Schreiben(format, static_cast<uint32_t>(kFormat));
  bool ok = Disk_Block_Schreiben(ziel, &offen, 1) && Disk_Block_Schreiben(ziel, format, 4);
  if (!offen) return ok;
  std::vector<uint8_t> b;
  uint32_t n = 0;
  for (int i = 0; i < anzahl; ++i) {
    Eintrag e;
    if (!eintrag_lesen(i, e, true)) continue;
    eintrag_bytes(e, b);
    ++n;
  }
  uint8_t zahl[4];
  Le32_Schreiben(zahl, n);
  ok = Disk_Block_Schreiben(ziel, zahl, 4) && ok;
  return Disk_Block_Schreiben(ziel, b.data(), static_cast<uint32_t>(b.size())) && ok;
}

// The whole section is read and checked before the running store is replaced.
bool News_Laden(Disk_Datei* quelle) {
  uint8_t offen = 0;
  uint8_t wort[4];
  if (!Disk_Block_Lesen(quelle, &offen, 1) || !Disk_Block_Lesen(quelle, wort, 4)) return false;
  if (static_cast<int32_t>(Le32_Lesen(wort)) != kFormat || offen > 1) {
    Debug_Printf("News_Laden: News-Daten fehlerhaft\n");
    return false;
  }
  if (!offen) {
    News_Datei_Schliessen();
    return true;
  }
  if (!Disk_Block_Lesen(quelle, wort, 4)) return false;
  const uint32_t n = Le32_Lesen(wort);
  if (n > static_cast<uint32_t>(NEWS_MAX)) {
    Debug_Printf("News_Laden: News-Daten fehlerhaft\n");
    return false;
  }
  std::vector<Eintrag> eintraege(n);
  auto lesen = [quelle](void* ziel, uint32_t laenge) { return Disk_Block_Lesen(quelle, ziel, laenge); };
  const uint32_t heute = static_cast<uint32_t>(Kalender_Get_Tag());
  const int32_t teams = Team_Anzahl();
  for (Eintrag& e : eintraege) {
    if (!eintrag_parsen(lesen, e, true)) {
      Debug_Printf("News_Laden: News-Daten fehlerhaft\n");
      return false;
    }
    // The game's own calendar and clubs: an item of a later day or for a club
    // the game does not have comes from another save game.
    bool passt = e.tag <= heute;
    for (const Empfaenger& r : e.empfaenger) passt = passt && (r.team == kEntfernt || (r.team >= 0 && r.team < teams));
    if (!passt) {
      Debug_Printf("News_Laden: Nachricht vom Tag %u passt nicht zu diesem Spiel\n", e.tag);
      return false;
    }
  }
  News_Datei_Oeffnen();
  if (!datei) return true;
  for (const Eintrag& e : eintraege) eintrag_anhaengen(e);
  return true;
}
