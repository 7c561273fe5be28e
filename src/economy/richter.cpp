/*
 * Settles once a day what clubs have asked for: training camps, friendlies, and the loan,
 * advertising and rule questions sent through the news. Requests wait as packed byte records in
 * one linked list, whose key is the kind of the entry; transfer offers share that list and are
 * reached through Richter_Liste. Richter_Jeden_Tag drives the work: it takes expired and answered
 * questions out of the news, draws a winner among competing requests, and then turns new match
 * requests into a decision or a question. Results go back through the Richter_Termine hooks or as
 * news. The list is created on first use, and the same packed records are what saving and loading
 * handle.
 */
#include "economy/richter.h"

#include <cstring>
#include <vector>

#include "economy/bank_anlage.h"
#include "records/news.h"
#include "economy/richter_intern.h"
#include "economy/werbung.h"
#include "host/cp1252.h"
#include "records/team.h"
#include "records/wert_zugriff.h"
#include "platform/debug.h"
#include "platform/le_bytes.h"
#include "platform/zufall.h"
#include "records/kalender.h"
#include "records/wettbewerb_abfragen.h"
#include "season/wettbewerb_saison.h"

namespace {

// Usable only while angelegt is true, so entry points call anlegen first or test the flag.
Liste liste = {};
bool angelegt = false;
Richter_Zaehler zaehler;

// Question kinds of the news store that the arbiter settles.
constexpr int32_t FRAGE_FREUNDSCHAFT = 3;
constexpr int32_t FRAGE_KREDIT = 5;
constexpr int32_t FRAGE_WERBUNG = 6;
constexpr int32_t FRAGE_REGEL = 8;

// The payload size of an entry by its kind. Zero means an unknown kind, which makes Richter_Laden
// reject the file.
uint32_t bytes_der_art(uint32_t art) {
  switch (art) {
    case RICHTER_ANGEBOT: return RICHTER_ANGEBOT_BYTES;
    case RICHTER_CAMP:
    case RICHTER_FREUNDSCHAFT:
    case RICHTER_SPIELANFRAGE: return RICHTER_ANFRAGE_BYTES;
    case RICHTER_MARKE: return RICHTER_MARKE_BYTES;
    default: return 0;
  }
}

// May be called at any time: once the list exists it does nothing, so entries already waiting are
// kept.
void anlegen() {
  if (angelegt) return;
  Liste_Neu(&liste);
  angelegt = true;
}

// A number outside the team table, such as -1, gives an empty text, so the result can go straight
// into a %s.
const char* teamname(int team) {
  if (team < 0 || team >= Team_Anzahl()) return "";
  return Team_String(TEAM_NAME_FELD, team, nullptr, WERT_LESEN);
}

// The range is tested first, so that Team_Hat_Manager is asked only about numbers inside the team
// table.
bool hat_manager(int team) { return team >= 0 && team < Team_Anzahl() && Team_Hat_Manager(team); }

// "12.3." as the appointments name a day.
const char* tag_text(int32_t tag, char* puffer, std::size_t groesse) {
  // A day without a date gives "0.0."; the buffer belongs to the caller and must outlive the use
  // of the returned pointer.
  const Kalender_Datum* d = Kalender_Get_Datum(tag, false);
  std::snprintf(puffer, groesse, "%d.%d.", d ? d->Tag : 0, d ? d->Monat : 0);
  return puffer;
}

// The answer goes to the club that asked, a.team, not to the partner.
void antworten(const Richter_Anfrage& a, bool gewaehrt) { Richter_Termine.antwort(a.team, a, gewaehrt); }

// Appends at the end and returns the new element, so that spielanfragen can settle it at once.
Liste_Element* anfrage_eintragen(uint32_t art, const Richter_Anfrage& a) {
  anlegen();
  uint8_t bytes[RICHTER_ANFRAGE_BYTES];
  Richter_Anfrage_Packen(a, bytes);
  return Liste_Neues_Element(&liste, Liste_Letztes_Element(&liste), bytes, sizeof bytes, art);
}

// ---- questions in the news ----

struct Frage_Eintrag {
  int index;
  News_Frage frage;
};

// Items with a question of a kind the arbiter settles whose answer is open
// (offen) or given; taken out of the news, highest index first so that the
// others keep their places.
std::vector<Frage_Eintrag> fragen_herausnehmen(bool offen, int32_t heute) {
  std::vector<Frage_Eintrag> gefunden;
  for (int i = News_Erste(-1, NEWS_FRAGE | NEWS_ANTWORT); i >= 0; i = News_Naechste()) {
    // Copied by value, because the item is deleted below while the callers still need its
    // question.
    const News_Frage f = *News_Frage_Von(i);
    if (f.art != FRAGE_FREUNDSCHAFT && f.art != FRAGE_KREDIT && f.art != FRAGE_WERBUNG && f.art != FRAGE_REGEL)
      continue;
    // An open question is due once its day is reached: with frist 50 it is taken on day 50, not on
    // day 49. Answered ones are taken whatever their day, and beantwortete_fragen judges whether
    // they were in time. An item with antwort -1 can match only the first case, so the two passes
    // never compete for one item.
    if (offen ? (f.antwort != -1 || f.frist > heute) : (f.antwort != 0 && f.antwort != 1)) continue;
    gefunden.push_back({i, f});
  }
  for (auto it = gefunden.rbegin(); it != gefunden.rend(); ++it) News_Set(it->index, -1, NEWS_ALLE, NEWS_SET_LOESCHEN);
  return gefunden;
}

// Every expired question of the four kinds leaves the news, but only friendlies and loans produce
// a reply; for advertising and rule votes, silence changes nothing.
void abgelaufene_fragen(int32_t heute) {
  for (const Frage_Eintrag& e : fragen_herausnehmen(true, heute)) {
    const News_Frage& f = e.frage;
    if (f.art == FRAGE_FREUNDSCHAFT) {
      Richter_Anfrage a;
      a.team = f.fragender;
      a.partner = f.gefragter;
      // A friendly's question carries the match day in frist and the asker's slot in betrag, as
      // spielanfragen filled them in; the request is rebuilt from these.
      a.erster_tag = a.letzter_tag = f.frist;
      a.slot = static_cast<uint8_t>(f.betrag);
      antworten(a, false);
    } else if (f.art == FRAGE_KREDIT) {
      News_Schreiben(-1, f.fragender, -1, 4, nullptr, "Ihre Anfrage nach einem Kredit von %s wurde nicht beantwortet.",
                     teamname(f.gefragter));
    }
  }
}

void beantwortete_fragen(int32_t heute) {
  for (const Frage_Eintrag& e : fragen_herausnehmen(false, heute)) {
    const News_Frage& f = e.frage;
    // The deadline day itself is already too late: with frist 50, an answer handled on day 49
    // counts and one handled on day 50 does not.
    const bool rechtzeitig = f.frist > heute;
    switch (f.art) {
      // A yes does not grant the match yet. The request joins the list, and gruppen_entscheiden,
      // which runs later the same day, may still draw another one.
      case FRAGE_FREUNDSCHAFT: {
        Richter_Anfrage a;
        a.team = f.fragender;
        a.partner = f.gefragter;
        a.erster_tag = a.letzter_tag = f.frist;
        a.slot = static_cast<uint8_t>(f.betrag);
        if (f.antwort == 0 || !rechtzeitig)
          antworten(a, false);
        else
          anfrage_eintragen(RICHTER_FREUNDSCHAFT, a);
        break;
      }
      case FRAGE_KREDIT:
        // An answer that came too late is no answer: the asker learns that
        // nobody answered in time, rather than nothing at all.
        if (!rechtzeitig)
          News_Schreiben(-1, f.fragender, -1, 4, nullptr,
                         "Ihre Anfrage nach einem Kredit von %s wurde nicht rechtzeitig beantwortet.",
                         teamname(f.gefragter));
        else if (f.antwort == 0)
          News_Schreiben(-1, f.fragender, -1, 4, nullptr,
                         "Ihre Anfrage nach einem Kredit von %s wurde leider abgelehnt.", teamname(f.gefragter));
        else if (Bank_Anlage_Oder_Kredit(f.gefragter, f.fragender, static_cast<Betrag>(f.betrag), f.monate, 0,
                                         static_cast<float>(f.zins)))
          News_Schreiben(-1, f.fragender, -1, 4, nullptr,
                         "%s stellte Ihnen den gewünschten Kredit zur Verfügung. Das Geld ist bereits auf Ihrem Konto "
                         "eingegangen."_w,
                         teamname(f.gefragter));
        else
          News_Schreiben(-1, f.fragender, -1, 4, nullptr,
                         "%s wollte den gewünschten Kredit zur Verfügung stellen, das Konto war aber leider nicht "
                         "gedeckt.",
                         teamname(f.gefragter));
        break;
      // A no is a vote too and is passed on as false; a late answer is not counted at all.
      case FRAGE_REGEL:
        if (rechtzeitig) Wettbewerb_Regel_Stimme(f.antwort == 1);
        break;
      case FRAGE_WERBUNG:
        // The slot's contract takes the question's end day and price; answered
        // late or no, it runs out as it was.
        if (rechtzeitig && f.antwort == 1 && hat_manager(f.fragender))
          Werbung_Vertrag_Verlaengern(f.fragender, f.gefragter, f.betrag, f.zins);
        break;
      default: break;
    }
  }
}

// ---- camps and friendlies ----

// Any overlap makes a group, also a booking whose days enclose the other's:
// testing only whether either end lies inside would let two clubs share a camp.
bool ueberlappt(const Richter_Anfrage& a, const Richter_Anfrage& b) {
  // Both end days count as inside: 10 to 14 and 14 to 18 overlap on day 14. For 10 to 14 against 8
  // to 20 neither end of the second lies inside the first, and the last test finds it.
  const auto drin = [&](int32_t t) { return t >= a.erster_tag && t <= a.letzter_tag; };
  return drin(b.erster_tag) || drin(b.letzter_tag) || (b.erster_tag <= a.erster_tag && b.letzter_tag >= a.letzter_tag);
}

// For a camp, partner is the place being booked, and requests compete when their days overlap. A
// friendly competes over the same partner and the same match day.
bool gleiche_gruppe(uint32_t art, const Richter_Anfrage& a, const Richter_Anfrage& b) {
  if (art == RICHTER_CAMP) return a.partner == b.partner && ueberlappt(a, b);
  return a.partner == b.partner && b.letzter_tag == a.letzter_tag && (b.team == a.team || b.team == a.partner);
}

// One member of the entry's group wins by a draw; every member is answered
// and leaves the list.
void gruppe_entscheiden(Liste_Element* erstes) {
  const uint32_t art = erstes->schluessel;
  // Unpacked into a copy, since the element itself is deleted before the function ends.
  const Richter_Anfrage a = Richter_Anfrage_Entpacken(static_cast<const uint8_t*>(erstes->daten));
  std::vector<Liste_Element*> gruppe{erstes};
  // Only entries behind the first are searched. gruppen_entscheiden starts at the head of the
  // list, so nothing of these two kinds is left in front of it.
  for (Liste_Element* e = erstes->naechstes; e; e = e->naechstes)
    if (e->schluessel == art &&
        gleiche_gruppe(art, a, Richter_Anfrage_Entpacken(static_cast<const uint8_t*>(e->daten))))
      gruppe.push_back(e);
  // Each member has the same chance; a group of one draws from 0 to 0 and is therefore granted.
  const int gewinner = Zufall(0, static_cast<int32_t>(gruppe.size()) - 1);
  std::vector<Richter_Anfrage> antworten_liste;
  // The requests are unpacked before the elements are deleted, in the order of the group, so that
  // the index drawn still names the winner. The answers go out when the entries have already left
  // the list.
  for (Liste_Element* e : gruppe)
    antworten_liste.push_back(Richter_Anfrage_Entpacken(static_cast<const uint8_t*>(e->daten)));
  for (Liste_Element* e : gruppe) Liste_Element_Loeschen(&liste, e);
  for (std::size_t i = 0; i < antworten_liste.size(); ++i)
    antworten(antworten_liste[i], static_cast<int>(i) == gewinner);
}

void gruppen_entscheiden() {
  for (Liste_Element* e = liste.naechstes; e;) {
    if (e->schluessel == RICHTER_CAMP || e->schluessel == RICHTER_FREUNDSCHAFT) {
      gruppe_entscheiden(e);
      // The next element may have belonged to the group and be gone, so no pointer from before the
      // call can be used. Each call removes at least the element it was given, which brings the
      // walk to an end; entries of other kinds are passed over and stay.
      e = liste.naechstes;  // the walk starts over behind the settled group
      continue;
    }
    e = e->naechstes;
  }
}

void spielanfragen() {
  std::vector<Richter_Anfrage> anfragen;
  for (Liste_Element* e = liste.naechstes; e;) {
    // The successor is read before the element may be deleted.
    Liste_Element* weiter = e->naechstes;
    if (e->schluessel == RICHTER_SPIELANFRAGE) {
      anfragen.push_back(Richter_Anfrage_Entpacken(static_cast<const uint8_t*>(e->daten)));
      // All match requests are taken out before the first is handled, because handling one can add
      // a friendly to the same list.
      Liste_Element_Loeschen(&liste, e);
    }
    e = weiter;
  }
  char datum[16];
  for (const Richter_Anfrage& a : anfragen) {
    // A partner without a manager decides at once by calculation; one with a manager is asked
    // through the news.
    if (!hat_manager(a.partner)) {
      const int32_t ansehen_a = Wettbewerb_Ansehen(a.team);
      const int32_t ansehen_b = Wettbewerb_Ansehen(a.partner);
      // A partner without a league's prestige is taken as a club of the same standing.
      const int32_t v = ansehen_b > 0 ? ansehen_a * 100 / ansehen_b - 50 : 50;
      // No dice are thrown: t comes from a value of the asking club and is a multiple of 10 up to
      // 90. With prestige 60 against 80, v is 6000 / 80 - 50 = 25; a club value of 4 gives t = 70
      // and a refusal, a value of 8 gives t = 10 and a match. At equal prestige v is 50, so t from
      // 0 to 40 succeeds.
      const int32_t t = ((Team_Wert(TEAM_WERT_152, a.team, 0, WERT_LESEN) + 3) % 10) * 10;
      if (t < v) {
        // The new entry is the last in the list, so its group has no other member and the friendly
        // is granted.
        gruppe_entscheiden(anfrage_eintragen(RICHTER_FREUNDSCHAFT, a));
      } else {
        antworten(a, false);
      }
      continue;
    }
    // The partner's calendar is tested before he is asked. If the day is taken, the asker gets
    // this news and his reserved appointment is released, and no question is written.
    if (!Richter_Termine.pruefen(a.partner, a.team, a.letzter_tag)) {
      News_Schreiben(
          -1, a.team, -1, 4, nullptr,
          "Ihr geplantes Freundschaftsspiel am %s kann nicht stattfinden, da %s an diesem Tag bereits andere "
          "Termine hat.",
          tag_text(a.letzter_tag, datum, sizeof datum), teamname(a.partner));
      Richter_Termine.freigeben(a.team, a);
      continue;
    }
    News_Frage f;
    f.art = FRAGE_FREUNDSCHAFT;
    f.fragender = a.team;
    f.gefragter = a.partner;
    // The match day is also the deadline, so a question still open on that day is refused by
    // abgelaufene_fragen.
    f.frist = a.letzter_tag;
    // The slot travels in the amount field, because the answer must later find the asker's
    // appointment again.
    f.betrag = a.slot;
    f.antwort = -1;
    News_Schreiben(
        a.team, a.partner, -1, static_cast<int32_t>(NEWS_FRAGE | NEWS_NACHRICHT), &f,
        "%s schlägt Ihnen vor, am %s ein Freundschaftsspiel auszutragen. Bitte beantworten Sie die Anfrage und "
        "warten Sie die Reaktion darauf ab (es kann sein, daß %s wieder einen Rückzieher macht)."_w,
        teamname(a.team), tag_text(a.letzter_tag, datum, sizeof datum), teamname(a.team));
  }
}

}  // namespace

// ---- shared with the offers ----

Liste* Richter_Liste() {
  // The caller gets the module's own list, not a copy: it may add and remove entries but must not
  // keep element pointers across Richter_Init, Richter_Exit or Richter_Laden, which delete them.
  anlegen();
  return &liste;
}

// Changes made through this reference take effect in the module; Richter_Zaehler_Lesen hands out a
// copy instead.
Richter_Zaehler& Richter_Zaehler_Schreiben() { return zaehler; }
Richter_Zaehler Richter_Zaehler_Lesen() { return zaehler; }

// Fields have fixed places in little-endian order, so the record does not depend on the compiler's
// struct layout. Any change here must be made in Richter_Angebot_Entpacken as well. The buffer
// must hold RICHTER_ANGEBOT_BYTES; clearing it first gives bytes without a field a fixed value.
void Richter_Angebot_Packen(const Transfer_Angebot& a, uint8_t* b) {
  std::memset(b, 0, RICHTER_ANGEBOT_BYTES);
  Le32_Schreiben(b, static_cast<uint32_t>(a.tag));
  Le32_Schreiben(b + 4, static_cast<uint32_t>(a.mittel));
  Le16_Schreiben(b + 8, static_cast<uint16_t>(a.bieter));
  Le16_Schreiben(b + 10, static_cast<uint16_t>(a.besitzer));
  Le16_Schreiben(b + 12, static_cast<uint16_t>(a.spnr));
  Le16_Schreiben(b + 14, a.abloese);
  Le16_Schreiben(b + 16, a.leihgebuehr);
  Le16_Schreiben(b + 18, a.gehalt);
  Le16_Schreiben(b + 20, a.monate);
  b[22] = a.erledigt;
  b[23] = static_cast<uint8_t>(a.geduld);
  b[24] = a.akzeptiert;
  b[25] = a.vom_manager;
}

Transfer_Angebot Richter_Angebot_Entpacken(const uint8_t* b) {
  Transfer_Angebot a;
  a.tag = static_cast<int32_t>(Le32_Lesen(b));
  a.mittel = static_cast<int32_t>(Le32_Lesen(b + 4));
  // The cast through int16_t restores the sign: a bidder of -1 is stored as 0xFFFF and comes back
  // as -1.
  a.bieter = static_cast<int16_t>(Le16_Lesen(b + 8));
  a.besitzer = static_cast<int16_t>(Le16_Lesen(b + 10));
  a.spnr = static_cast<int16_t>(Le16_Lesen(b + 12));
  a.abloese = Le16_Lesen(b + 14);
  a.leihgebuehr = Le16_Lesen(b + 16);
  a.gehalt = Le16_Lesen(b + 18);
  a.monate = Le16_Lesen(b + 20);
  a.erledigt = b[22];
  a.geduld = static_cast<int8_t>(b[23]);
  a.akzeptiert = b[24];
  // Any value other than zero becomes 1, so a flag read from a file is 0 or 1 afterwards.
  a.vom_manager = b[25] != 0 ? 1 : 0;
  return a;
}

// The slot takes byte 0, bytes 1 to 3 stay zero, the four numbers follow from byte 4 and rest
// starts at byte 20. Richter_Anfrage_Entpacken relies on the same places.
void Richter_Anfrage_Packen(const Richter_Anfrage& a, uint8_t* b) {
  std::memset(b, 0, RICHTER_ANFRAGE_BYTES);
  b[0] = a.slot;
  Le32_Schreiben(b + 4, static_cast<uint32_t>(a.team));
  Le32_Schreiben(b + 8, static_cast<uint32_t>(a.partner));
  Le32_Schreiben(b + 12, static_cast<uint32_t>(a.erster_tag));
  Le32_Schreiben(b + 16, static_cast<uint32_t>(a.letzter_tag));
  std::memcpy(b + 20, a.rest, sizeof a.rest);
}

Richter_Anfrage Richter_Anfrage_Entpacken(const uint8_t* b) {
  Richter_Anfrage a;
  a.slot = b[0];
  a.team = static_cast<int32_t>(Le32_Lesen(b + 4));
  a.partner = static_cast<int32_t>(Le32_Lesen(b + 8));
  a.erster_tag = static_cast<int32_t>(Le32_Lesen(b + 12));
  a.letzter_tag = static_cast<int32_t>(Le32_Lesen(b + 16));
  std::memcpy(a.rest, b + 20, sizeof a.rest);
  return a;
}

// ---- module ----

void Richter_Init() {
  // Entries of an earlier game are deleted first. The counters are reset here only; Richter_Exit
  // and Richter_Laden leave them as they are.
  Richter_Exit();
  anlegen();
  zaehler = {};
}

void Richter_Exit() {
  if (angelegt) Liste_Alle_Loeschen(&liste);
  // Clearing the flag makes the next anlegen set up a new list; a second call of Richter_Exit
  // finds nothing to do.
  angelegt = false;
}

// With art 0 entries of every kind are counted. A list not yet created counts as empty and is not
// created for the question.
int Richter_Anzahl(uint32_t art) {
  if (!angelegt) return 0;
  int n = 0;
  for (const Liste_Element* e = liste.naechstes; e; e = e->naechstes)
    if (art == 0 || e->schluessel == art) ++n;
  return n;
}

bool Richter_Speichern(Disk_Datei* datei) {
  // Without this, saving before the first request would hand over a list that was never set up.
  anlegen();
  return Liste_Speichern(datei, &liste);
}

bool Richter_Laden(Disk_Datei* datei) {
  anlegen();
  // The file is read into a list of its own, so that a damaged one leaves the waiting entries
  // untouched.
  Liste gelesen = {};
  Liste_Neu(&gelesen);
  bool ok = Liste_Laden(datei, &gelesen);
  for (const Liste_Element* e = gelesen.naechstes; ok && e; e = e->naechstes) {
    const uint32_t bytes = bytes_der_art(e->schluessel);
    // The stored size includes the element's head, so it must equal payload plus
    // LISTE_KOPF_GROESSE exactly. The unpackers read fixed offsets without checking a length and
    // depend on this test. Zero is tested separately, or an unknown kind with an empty payload
    // would pass.
    ok = bytes != 0 && e->groesse == bytes + LISTE_KOPF_GROESSE;
  }
  if (!ok) Debug_Printf("Richter_Laden: Eintrag fehlerhaft!\n");
  if (ok) {
    Richter_Exit();
    anlegen();
    ok = Liste_Kopieren(&gelesen, &liste);
  }
  // The temporary list is emptied on success and on failure alike, since the module's list has
  // received its own copy.
  Liste_Alle_Loeschen(&gelesen);
  return ok;
}

void Richter_Camp_Anfrage(const Richter_Anfrage& anfrage, int slot, int team) {
  Richter_Anfrage a = anfrage;
  // Slot and team come from the arguments and replace what the request holds. The slot is kept in
  // one byte, so it must lie between 0 and 255.
  a.slot = static_cast<uint8_t>(slot);
  a.team = team;
  anfrage_eintragen(RICHTER_CAMP, a);
}

void Richter_Spielanfrage(const Richter_Anfrage& anfrage, int slot, int team) {
  Richter_Anfrage a = anfrage;
  // With slot -1 the request keeps its own slot and team, and the team argument is ignored.
  if (slot != -1) {
    a.slot = static_cast<uint8_t>(slot);
    a.team = team;
  }
  anfrage_eintragen(RICHTER_SPIELANFRAGE, a);
}

void Richter_Jeden_Tag() {
  anlegen();
  // The day is read once, so that both question passes judge deadlines alike. The order matters:
  // answered questions come before the draw, so that a friendly accepted today takes part in it.
  // New match requests come last, so a question written now is first looked at on the next run.
  const int32_t heute = Kalender_Get_Tag();
  Richter_Check_Spieler_Angebote(-1);
  abgelaufene_fragen(heute);
  beantwortete_fragen(heute);
  gruppen_entscheiden();
  spielanfragen();
}
