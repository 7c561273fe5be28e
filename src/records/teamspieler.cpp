/*
 * Holds the contract record of each player at his club and the global tables that go with them,
 * and moves players between clubs. The records sit in the club's list number 5, keyed by player
 * number; reads and writes by code find the record there and end in one shared routine that clamps
 * written values. Joining or leaving must keep that list, the club's player count, the youth
 * table, the manager's slots and the training table in step. Saving relies on this, since the
 * player records are written without counts and read back by the club's count.
 */
#include "records/teamspieler.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "records/bank.h"
#include "host/cp1252.h"
#include "records/assi_anfrage.h"
#include "records/manager.h"
#include "records/satz_puffer.h"
#include "records/spieler.h"
#include "records/team.h"
#include "platform/debug.h"
#include "platform/disk.h"
#include "platform/liste.h"
#include "platform/temp.h"
#include "platform/zufall.h"
#include "records/kalender.h"

namespace {

// These four tables are shared by the whole module and also handed out as raw pointers, so other
// code may change them in place. They go into the save block together, ahead of the player
// records.
Teamspieler_Prioritaet prioritaeten[TEAMSP_PRIORITAETEN];
uint16_t wettbewerb_spieler[TEAMSP_WETTBEWERBE];
Teamspieler_Transfer transfers[TEAMSP_TRANSFERS];
Jugend_Entwicklung jugend[MAX_JUGENDSPIELER];

// Numbers are set to 0xFFFF after the zero fill because 0 is a real player and a real team. An
// entry whose spnr is 0xFFFF is a free one.
void jugend_leeren(Jugend_Entwicklung& j) {
  std::memset(&j, 0, sizeof j);
  j.spnr = 0xFFFF;
  j.verein = 0xFFFF;
  std::memset(j.beobachter, 0xFF, sizeof j.beobachter);
  j.vorvertrag = 0xFFFF;
}

void tabellen_leeren() {
  for (auto& p : prioritaeten) p = {0, -1, -1, -1};
  std::memset(wettbewerb_spieler, 0, sizeof wettbewerb_spieler);
  for (auto& t : transfers) t = {0xFFFF, 0, 0, 0, 0, 0};
  for (auto& j : jugend) jugend_leeren(j);
}

// Runs during static initialisation, after the tables above it in this unit, so they hold their
// free marks before main starts. Left at zero they would name player 0 and team 0 everywhere.
const bool tabellen_bereit = (tabellen_leeren(), true);

struct Grenzen {
  int32_t min;
  int32_t max;
};

constexpr int32_t kI32Min = INT32_MIN;
constexpr int32_t kI32Max = INT32_MAX;

// Limits of the codes 300..337. Amounts stored in 16 bits in units of 1000 or
// 500 are bounded by what the field holds.
Grenzen grenzen(int code) {
  switch (code) {
    case TEAMSP_RUECKENNUMMER: return {0, 99};
    // The bounds are the 16-bit range times the unit: 32767 * 1000 here, and 32767 * 500 =
    // 16383500 for the insurance amounts.
    case TEAMSP_GEHALT: return {-32768000, 32767000};
    case TEAMSP_VERSICHERUNGSSUMME: return {-1, 16383500};
    case TEAMSP_WERT_303: return {-1, 48};
    case TEAMSP_VERTRAGSART: return {-1, 7};
    case TEAMSP_VERTRAG_MONATE: return {-1, 60};
    case TEAMSP_WERT_306: return {0, 99};
    case TEAMSP_VERSICHERER: return {-1, 5};
    case TEAMSP_VERSICHERUNG_PRAEMIE: return {0, 16383500};
    case TEAMSP_WERT_309:
    case TEAMSP_WERT_316: return {-1, 50000};
    case TEAMSP_SPNR: return {0, 50000};
    case TEAMSP_FLAGS:
    case TEAMSP_EINTRITT: return {kI32Min, kI32Max};
    case TEAMSP_VON_TEAM: return {-1, 1000};
    case TEAMSP_WERT_324:
    case TEAMSP_LEIH_MONATE:
    case TEAMSP_VERSICHERUNG_TAGE: return {0, 99};
    case TEAMSP_VERSICHERUNG_BEZAHLT: return {0, 16383500};
    case TEAMSP_ANWEISUNGEN: return {0, 32767};
    default:
      // The last real field of the pitch is 458 (27 rows of 17), which is also the highest that
      // Teamspieler_Raum_Lesen decodes; -1 means no field.
      if (code >= TEAMSP_POSITION && code <= TEAMSP_ZONE_4) return {-1, 459};
      if (code >= TEAMSP_ANWEISUNG_1 && code <= TEAMSP_ANWEISUNG_3B) return {0, 4};
      return {kI32Min, kI32Max};
  }
}

// Player numbers up to 50000 in a 16-bit field, 0xFFFF standing for -1.
int32_t spieler_feld(int16_t& ziel, int32_t wert, int modus) {
  // The detour through uint16_t keeps numbers above 32767 intact: 50000 is held as -15536 and read
  // back as 50000, and -1 becomes 0xFFFF. Every mode other than WERT_SCHREIBEN simply reads.
  if (modus == WERT_SCHREIBEN) {
    ziel = static_cast<int16_t>(static_cast<uint16_t>(wert));
    return wert;
  }
  const uint16_t roh = static_cast<uint16_t>(ziel);
  return roh == 0xFFFF ? -1 : roh;
}

// Nine rows of 17 fields make 153, so 0..152 gives 1, 153..305 gives 2 and 306..458 gives 3. The
// keeper's position has to be tested before the division. An unplaced player with -1 also gives 1,
// because -1 / 153 is 0.
int klasse(int position) { return position == SP_POSITION_TORWART ? 0 : position / 153 + 1; }

bool ist_pseudo(int teamnr) { return Team_Ist_Pseudo(teamnr); }

// The transfer market and the youth team share the larger limit; both joining and loading a save
// go by this number.
int max_spieler(int teamnr) { return ist_pseudo(teamnr) ? MAX_TRANSFERMARKTSPIELER : MAX_SPIELER_PRO_TEAM; }

Liste_Element* element_suchen(int teamnr, int spnr) {
  Liste* liste = Team_Liste(5, teamnr);
  if (liste == nullptr) {
    Debug_Printf("Suchliste nicht belegt!\n");
    return nullptr;
  }
  return Liste_Suche_Element(liste, static_cast<uint32_t>(spnr));
}

// The pointer leads into the list element itself, so writes take effect at once and it must not be
// used after the player has left the club.
Teamspieler_Daten* satz(int teamnr, int spnr) {
  Liste_Element* e = element_suchen(teamnr, spnr);
  return e ? static_cast<Teamspieler_Daten*>(e->daten) : nullptr;
}

// Called with 0xFFFF it finds the first free entry, which is how a joining youth player gets his.
Jugend_Entwicklung* jugend_von(uint16_t spnr) {
  for (auto& j : jugend)
    if (j.spnr == spnr) return &j;
  return nullptr;
}

bool spieler_gueltig(int spnr) { return spnr >= 0 && spnr < Spieler_Anzahl(); }

bool modus_erlaubt(int modus) {
  if (modus != WERT_LESEN_PROZENT) return true;
  Debug_Printf("Warning: Teamspieler_Wert-Aufruf READ_PROZENT nicht erlaubt!n");
  return false;
}

// The field of a record: inlined into both ways in, the one that searches the
// club's list for the player and the one given his record.
[[gnu::always_inline]] inline int32_t wert_im_satz(Teamspieler_Daten* ts, int code, int teamnr, int32_t wert,
                                                   int modus) {
  // Only plain writes are clamped; the bit modes pass through as they are. A value out of range is
  // logged and stored at the nearest limit rather than refused, so back number 120 becomes 99.
  if (modus == WERT_SCHREIBEN) {
    const Grenzen g = grenzen(code);
    if (wert < g.min || wert > g.max) {
      const int32_t gegeben = wert;
      wert = wert < g.min ? g.min : g.max;
      Debug_Printf("Teamspieler_Wert: Wert nicht innerhalb der Grenzen, wert=%d,modus=%d\n", gegeben, code);
    }
  }

  switch (code) {
    case TEAMSP_RUECKENNUMMER: return Wert_Feld(ts->rueckennummer, wert, modus);
    case TEAMSP_GEHALT:
      // A negative salary at a real club is only reported and still stored. The pseudo teams may
      // hold one without a message.
      if (modus == WERT_SCHREIBEN && wert < 0 && !ist_pseudo(teamnr)) Debug_Printf("Teamspieler_Wert: Gehalt<0 !");
      return Wert_Feld(ts->gehalt, wert, modus, 1000);
    case TEAMSP_VERSICHERUNGSSUMME: return Wert_Feld(ts->versicherungssumme, wert, modus, 500);
    case TEAMSP_WERT_303: return Wert_Feld(ts->wert_303, wert, modus);
    case TEAMSP_VERTRAGSART: return Wert_Feld(ts->vertragsart, wert, modus);
    case TEAMSP_VERTRAG_MONATE: return Wert_Feld(ts->vertrag_monate, wert, modus);
    case TEAMSP_WERT_306: return Wert_Feld(ts->wert_306, wert, modus);
    case TEAMSP_VERSICHERER: return Wert_Feld(ts->versicherer, wert, modus);
    case TEAMSP_VERSICHERUNG_PRAEMIE: return Wert_Feld(ts->versicherung_praemie, wert, modus, 500);
    case TEAMSP_WERT_309: return spieler_feld(ts->wert_309, wert, modus);
    case TEAMSP_SPNR: return Wert_Feld(ts->spnr, wert, modus);
    case TEAMSP_WERT_316: return spieler_feld(ts->wert_316, wert, modus);
    // Flags change only through the bit modes, so that one caller cannot wipe out bits another has
    // set; a plain write is refused with -1. The bit modes return the mask they were given, not
    // the resulting flags.
    case TEAMSP_FLAGS: {
      const auto w = static_cast<uint32_t>(wert);
      switch (modus) {
        case WERT_LESEN: return static_cast<int32_t>(ts->flags);
        case WERT_BITS_SETZEN: ts->flags |= w; return wert;
        case WERT_UMSCHALTEN: ts->flags ^= w; return wert;
        // Clears exactly the given bits, bit 31 included only when asked.
        case WERT_BITS_LOESCHEN: ts->flags &= ~w; return wert;
        default: Debug_Printf("Teamspieler_Wert: WRITE bei Flags!\n"); return -1;
      }
    }
    case TEAMSP_VON_TEAM: return Wert_Feld(ts->von_team, wert, modus);
    // Computed from the line-up position in the record, not from the player's own SP_ART, so the
    // two can differ when he is placed outside his usual part.
    case TEAMSP_ART:
      if (modus == WERT_SCHREIBEN) {
        Debug_Printf("Teamspieler_Wert: Art nicht beschreibbar!");
        return -1;
      }
      return klasse(ts->position);
    case TEAMSP_EINTRITT: return Wert_Feld(ts->eintritt, wert, modus);
    case TEAMSP_WERT_324: return Wert_Feld(ts->wert_324, wert, modus);
    case TEAMSP_LEIH_MONATE: return Wert_Feld(ts->leih_monate, wert, modus);
    case TEAMSP_VERSICHERUNG_BEZAHLT: return Wert_Feld(ts->versicherung_bezahlt, wert, modus, 500);
    case TEAMSP_VERSICHERUNG_TAGE: return Wert_Feld(ts->versicherung_tage, wert, modus);
    case TEAMSP_ANWEISUNGEN: return Wert_Feld(ts->anweisungen, wert, modus);
    default: break;
  }
  // The position and the four zones must keep consecutive codes, since the code minus
  // TEAMSP_ZONE_1 is the index into the zone array.
  if (code >= TEAMSP_POSITION && code <= TEAMSP_ZONE_4) {
    int16_t& ziel = code == TEAMSP_POSITION ? ts->position : ts->zone[code - TEAMSP_ZONE_1];
    return Wert_Feld(ziel, wert, modus);
  }
  if (code >= TEAMSP_ANWEISUNG_1 && code <= TEAMSP_ANWEISUNG_3B) {
    // Each instruction takes three bits of one word, and the modulo lets codes five apart share
    // the same bits. The third code has shift 6 and mask 0x1C0. The highest shift is 12, so
    // fifteen bits are used, which matches the limit 32767 of the whole word.
    const int schieben = 3 * ((code - TEAMSP_ANWEISUNG_1) % 5);
    if (modus == WERT_SCHREIBEN) {
      // The old three bits are cleared first, because or-ing alone would mix the old and the new
      // instruction; the neighbours keep theirs.
      ts->anweisungen = static_cast<uint16_t>((ts->anweisungen & ~(7u << schieben)) | ((wert & 7) << schieben));
      return wert;
    }
    return (ts->anweisungen >> schieben) & 7;
  }
  Debug_Printf("Teamspieler_Wert: Falscher Parameter!\n");
  return -1;
}

}  // namespace

// Searches the club's list on every call. The result -1 can mean an unknown player, a refused mode
// or a stored -1, so callers that must tell these apart have to check membership first.
int32_t Teamspieler_Wert(int code, int teamnr, int spnr, int32_t wert, int modus) {
  if (!modus_erlaubt(modus)) return -1;
  Teamspieler_Daten* ts = satz(teamnr, spnr);
  return ts != nullptr ? wert_im_satz(ts, code, teamnr, wert, modus) : -1;
}

// Saves the search for callers that already hold the record, for instance from
// Teamspieler_Saetze_Ins_Array. The team number serves only the salary check here and must be the
// club the record belongs to.
int32_t Teamspieler_Satz_Wert(Teamspieler_Daten* ts, int code, int teamnr, int32_t wert, int modus) {
  if (!modus_erlaubt(modus)) return -1;
  return ts != nullptr ? wert_im_satz(ts, code, teamnr, wert, modus) : -1;
}

// Gives the player a back number and returns it, 0 if none was free. A wish is met if the number
// is free or if its wearer can take the player's present number in exchange; otherwise the lowest
// free number is used.
int Teamspieler_Rueckennummer_Zuweisen(int spnr, int teamnr, int wunsch) {
  // May be null when the player is not in the club's list; a number is then still chosen and
  // returned, but stored nowhere.
  Teamspieler_Daten* eigener = satz(teamnr, spnr);
  // 0 stands for no wish, so a number out of range is treated as if none had been given.
  if (wunsch < 0 || wunsch > 99) wunsch = 0;
  const int pos_klasse = Spieler_Wert(SP_ART, spnr, 0, WERT_LESEN);
  int rnr = 0;
  if (ist_pseudo(teamnr)) {
    // Numbers need not be unique in the pseudo teams, so no list is searched. Without a wish the
    // bounds follow the player's class: class 2 draws with 30 and 35.
    rnr = wunsch ? wunsch : Zufall(20 + 5 * pos_klasse, 25 + 5 * pos_klasse);
  } else {
    bool belegt[100] = {};
    Teamspieler_Daten* traeger = nullptr;  // another player wearing the wish
    Liste* liste = Team_Liste(5, teamnr);
    for (Liste_Element* e = liste ? liste->naechstes : nullptr; e; e = e->naechstes) {
      auto* ts = static_cast<Teamspieler_Daten*>(e->daten);
      // The player's own number is left out and therefore counts as free, so he can keep it by
      // wishing for it.
      if (ts == eigener) continue;
      if (ts->rueckennummer < 1 || ts->rueckennummer > 99) {
        Debug_Printf("Teamspieler_Rueckennummer_Zuweisen: Falsche Rueckennummer bei Team %d!\n", teamnr);
        continue;
      }
      belegt[ts->rueckennummer] = true;
      if (wunsch && ts->rueckennummer == wunsch && traeger == nullptr) traeger = ts;
    }
    // The exchange needs a valid number to hand over. If he wears 7 and wishes for 9, the wearer
    // of 9 gets 7. A newcomer's record still has 0, so he cannot push anyone aside and gets the
    // first free number instead.
    if (traeger && eigener && eigener->rueckennummer >= 1 && eigener->rueckennummer <= 99) {
      traeger->rueckennummer = eigener->rueckennummer;
      rnr = wunsch;
    } else if (wunsch && !belegt[wunsch]) {
      rnr = wunsch;
    } else {
      const bool torwart = pos_klasse == 0;
      // Field players start at 2, which leaves 1 to the keepers as long as a keeper wants it. The
      // result stays 0 only when all numbers in reach are taken.
      for (int n = torwart ? 1 : 2; n <= 99 && rnr == 0; ++n)
        if (!belegt[n]) rnr = n;
      if (rnr == 0)
        Debug_Printf(torwart ? "Teamspieler_Rueckennummer_Zuweisen: rnr=0 (A)!"
                             : "Teamspieler_Rueckennummer_Zuweisen: rnr=0 (B)!");
    }
  }
  if (eigener) eigener->rueckennummer = static_cast<uint8_t>(rnr);
  return rnr;
}

namespace {

constexpr uint16_t kZusatzFrei = 0xFFFF;

// The manager's development slot of a player, null when none holds him.
Manager_Zusatzspieler* zusatz_von(Manager_Daten* m, uint16_t spnr) {
  // Searching for kZusatzFrei returns the first empty slot, so the same loop serves both purposes.
  for (Manager_Zusatzspieler& platz : m->zusatz)
    if (platz.spnr == spnr) return &platz;
  return nullptr;
}

// A slot for a player joining a manager's club: a free one, else one that a
// player who is no longer at the club still holds (a save of an older version
// kept the slots of those who left).
Manager_Zusatzspieler* zusatz_frei(Manager_Daten* m, int teamnr) {
  // Empty slots come first; a slot still naming a player is taken over only when there is no empty
  // one.
  if (Manager_Zusatzspieler* platz = zusatz_von(m, kZusatzFrei)) return platz;
  for (Manager_Zusatzspieler& platz : m->zusatz)
    if (Teamspieler_Ist_Im_Team(teamnr, platz.spnr) < 0) return &platz;
  return nullptr;
}

}  // namespace

// One call handles one side of a move: bit 0 of `modus` set means the player joins `teamnr`, clear
// means he leaves it. `gehalt` is in thousands. `voll` adds the side effects of a real transfer,
// such as the reset of his offers and the closing hooks. The result tells whether the step was
// carried out.
bool Teamspieler_Kommt_Oder_Geht(int spnr, int teamnr, int modus, int gehalt, int art, int monate, int von_team,
                                 bool voll) {
  if (!spieler_gueltig(spnr) || Team_Liste(5, teamnr) == nullptr) {
    Debug_Printf("Teamspieler_Kommt_Oder_Geht: spnr=%d, teamnr=%d fehlerhaft!\n", spnr, teamnr);
    return false;
  }
  const bool kommt = modus & 1;
  const int jt = Team_Jugendteam();
  // Read once before anything changes; both branches later write this count plus or minus one.
  const int32_t n = Team_Wert(TEAM_SPIELERANZAHL, teamnr, 0, WERT_LESEN);
  Liste* liste = Team_Liste(5, teamnr);
  Liste_Element* vorhanden = Liste_Suche_Element(liste, static_cast<uint32_t>(spnr));

  // Every refusal comes before the first change, so a refused join leaves the
  // player, the team and the lists as they were.
  Jugend_Entwicklung* jugend_platz = nullptr;
  if (kommt) {
    if (n >= max_spieler(teamnr)) {
      Debug_Printf("Teamspieler_Kommt_Oder_Geht: Max_Spielerzahl erreicht!");
      return false;
    }
    if (vorhanden) {
      Debug_Printf("Teamspieler_Kommt_Oder_Geht: Spieler %d ist schon im Team %d!\n", spnr, teamnr);
      return false;
    }
    if (teamnr == jt) {
      // The youth entry is looked for now but filled only further down, so a full youth table can
      // still refuse the player without a trace.
      jugend_platz = jugend_von(0xFFFF);
      if (jugend_platz == nullptr) {
        Debug_Printf("Teamspieler_Kommt_Oder_Geht: i==MAX_JUGENDSPIELER!");
        return false;
      }
    }
  } else if (vorhanden == nullptr) {
    Debug_Printf("Spieler geht: Listeneintrag nicht gefunden!\n");
    return false;
  }
  // A manager keeps the development of each of his players in a slot of his own.
  Manager_Daten* manager = Team_Manager(teamnr);
  Manager_Zusatzspieler* zusatz = nullptr;
  if (kommt && manager) {
    // The slot is chosen before the newcomer enters the list, because the search for an outdated
    // slot tests who is at the club at this moment.
    zusatz = zusatz_frei(manager, teamnr);
    if (zusatz == nullptr) {
      Debug_Printf("%s", "Teamspieler_Kommt_Oder_Geht: kein Platz mehr für Managerspieler!"_w);
      return false;
    }
  }

  if (voll) Spieler_Wert(SP_ANGEBOTSZAEHLER, spnr, -1, WERT_SCHREIBEN);
  Spieler_Wert(SP_STATUS, spnr, SP_STATUS_NEU, WERT_BITS_LOESCHEN);
  if (voll) {
    Team_Spieler_Beobachtung_Loeschen(teamnr, spnr);
    Teamspieler_Haken.suchprofil_loeschen(teamnr, spnr);
  }
  // -1 means not given: the salary becomes 0 and the club itself counts as the origin.
  if (gehalt == -1) gehalt = 0;
  if (von_team == -1) von_team = teamnr;
  Team_Wert(TEAM_FLAGS, teamnr, TEAM_FLAG_KADER_GEAENDERT, WERT_BITS_SETZEN);

  if (kommt) {
    if (teamnr == jt) {
      Spieler_Wert(SP_STATUS, spnr, SP_STATUS_JUGEND, WERT_BITS_SETZEN);
      jugend_platz->spnr = static_cast<uint16_t>(spnr);
      jugend_platz->verein = 0xFFFF;
    }
    Teamspieler_Daten neu{};
    // New players go to the end of the list. The list order is what saving writes and what
    // Menue_Wirklich_Raus counts in, so it should not be changed lightly.
    Liste_Element* e = Liste_Neues_Element(liste, Liste_Letztes_Element(liste), &neu, sizeof neu,
                                           static_cast<uint32_t>(spnr));
    if (e == nullptr) {
      Debug_Printf("Teamspieler_Kommt_Oder_Geht: kein Speicher!\n");
      return false;
    }
    auto* ts = static_cast<Teamspieler_Daten*>(e->daten);
    // The element must already be in the list here, as this call and the Teamspieler_Wert calls
    // below find the record by searching for it. The number the player himself carries is passed
    // as his wish.
    if (Teamspieler_Rueckennummer_Zuweisen(spnr, teamnr, Spieler_Wert(SP_RUECKENNUMMER, spnr, 0, WERT_LESEN)) == 0)
      Debug_Printf("Teamspieler_Kommt_Oder_Geht: rnr==0!");
    ts->versicherungssumme = 0;
    // The parameter counts thousands while the accessor expects the full amount and divides it
    // down again for the 16-bit field.
    Teamspieler_Wert(TEAMSP_GEHALT, teamnr, spnr, gehalt * 1000, WERT_SCHREIBEN);
    Teamspieler_Wert(TEAMSP_VERTRAGSART, teamnr, spnr, art, WERT_SCHREIBEN);
    ts->versicherer = -1;
    // A new player marks nobody and is marked by nobody; 0 would be a player.
    ts->wert_316 = -1;
    ts->wert_309 = -1;
    const int32_t laufzeit = ist_pseudo(teamnr) ? Zufall(9, 15) : monate;
    Teamspieler_Wert(TEAMSP_VERTRAG_MONATE, teamnr, spnr, laufzeit, WERT_SCHREIBEN);
    if (art == 2) {
      // For a loan the months left at the lender are read from the lender's record, so the player
      // must join here before he leaves there. With 24 months left and a loan of 6, 18 are stored.
      // If the lender's record were already gone, the read would give -1 and nothing would be
      // stored.
      const int32_t rest = Teamspieler_Wert(TEAMSP_VERTRAG_MONATE, von_team, spnr, 0, WERT_LESEN) - monate;
      if (rest < 0)
        Debug_Printf("%s", "Teamspieler_Kommt_Oder_Geht: Leihdauer zu groß!"_w);
      else
        Teamspieler_Wert(TEAMSP_LEIH_MONATE, teamnr, spnr, rest, WERT_SCHREIBEN);
    }
    ts->wert_306 = static_cast<int8_t>(Zufall(60, 90));
    ts->spnr = static_cast<uint16_t>(spnr);
    ts->eintritt = Kalender_Get_Tag();
    ts->wert_324 = static_cast<int8_t>(voll ? 6 * Zufall(1, 3) : 0);
    ts->flags &= TEAMSP_FLAG_BLEIBT;
    // The injury flag belongs to the club's record, so it has to be set anew from the player's
    // remaining days whenever he changes clubs.
    if (Spieler_Wert(SP_VERLETZUNG_TAGE, spnr, 0, WERT_LESEN) != 0) ts->flags |= TEAMSP_FLAG_VERLETZT;
    if (Spieler_Wert(SP_ART, spnr, 0, WERT_LESEN) == 0) {
      ts->position = SP_POSITION_TORWART;
    } else {
      // A field player starts without a place. -1 is needed because 0 would be the first field of
      // the pitch.
      ts->position = -1;
      for (int16_t& z : ts->zone) z = -1;
    }
    ts->von_team = static_cast<int16_t>(von_team);
    // The count must always equal the number of list elements: loading a save reads exactly this
    // many records per club, and a wrong count would shift all that follow.
    Team_Wert(TEAM_SPIELERANZAHL, teamnr, n + 1, WERT_SCHREIBEN);
    if (zusatz) Manager_Zusatzspieler_Eintragen(spnr, zusatz);
  } else {
    // From here on any pointer to his record is invalid; the steps below work with his number
    // alone.
    Liste_Element_Loeschen(liste, vorhanden);
    if (teamnr == jt) {
      Spieler_Wert(SP_STATUS, spnr, SP_STATUS_JUGEND, WERT_BITS_LOESCHEN);
      // Without an entry of his own there is nothing to free; another
      // youth player's entry stays untouched.
      if (Jugend_Entwicklung* j = jugend_von(static_cast<uint16_t>(spnr))) {
        // Setting the number to 0xFFFF is what makes the entry free for the next search by
        // jugend_von.
        j->spnr = 0xFFFF;
        j->verein = 0xFFFF;
      } else {
        Debug_Printf("Teamspieler_Kommt_Oder_Geht: array_nr==NIX!");
      }
    }
    Team_Wert(TEAM_SPIELERANZAHL, teamnr, n - 1, WERT_SCHREIBEN);
    // The training table holds 17 * 3 player numbers. Each one naming him is freed, or the club
    // would go on training a player it no longer has; a club without such a table is skipped.
    auto* einzel = static_cast<uint16_t*>(Team_Zeiger(TEAM_EINZELTRAINING, teamnr, nullptr, WERT_LESEN));
    for (int i = 0; einzel && i < 17 * 3; ++i)
      if (einzel[i] == spnr) einzel[i] = 0xFFFF;
    // He is gone whether or not a slot held him; his weeks go with him.
    if (manager) {
      if (Manager_Zusatzspieler* platz = zusatz_von(manager, static_cast<uint16_t>(spnr)))
        Manager_Zusatzspieler_Eintragen(kZusatzFrei, platz);
      else
        Debug_Printf("Teamspieler_Kommt_Oder_Geht: Managerspieler nicht gefunden!");
    }
  }
  // The hooks come last, when list, count and tables already show the new state. The pseudo teams
  // have no line-up to be refilled, so nothing is reported for them.
  if (voll) {
    Teamspieler_Haken.transfer_prioritaeten();
    if (!Team_Ist_Pseudo(teamnr))
      Teamspieler_Haken.aufstellung_melden(teamnr, ASSI_ANFRAGE_AUFFUELLEN | ASSI_ANFRAGE_GROBFELD);
  }
  return true;
}

// The filter bit TEAMSP_FILTER_NICHT_VERFUEGBAR selects nothing: no caller asks
// for it, and where availability matters the callers read the flags themselves.
int Teamspieler_Ins_Array(int teamnr, int32_t* array, int max, int filter) {
  Liste* liste = Team_Liste(5, teamnr);
  if (liste == nullptr) return 0;
  const int grenze = max_spieler(teamnr);
  // One matching flag is enough to let a player through. With no flag bits in the filter this test
  // is skipped altogether.
  const int flag_maske = filter & TEAMSP_FILTER_FLAGS & ~TEAMSP_FILTER_NICHT_VERFUEGBAR;
  int i = 0;
  for (Liste_Element* e = liste->naechstes; e; e = e->naechstes) {
    const auto* ts = static_cast<const Teamspieler_Daten*>(e->daten);
    const int spnr = static_cast<int>(e->schluessel);
    if (filter & TEAMSP_FILTER_POSITIONEN) {
      // Bits 0 to 3 of the filter stand for the player's own class, keeper to attack. It is his
      // SP_ART that counts here, not the position he is lined up in.
      const int k = Spieler_Wert(SP_ART, spnr, 0, WERT_LESEN);
      if (k < 0 || k > 3 || !(filter & (1 << k))) continue;
    }
    if (flag_maske && !(ts->flags & static_cast<uint32_t>(flag_maske))) continue;
    if ((filter & TEAMSP_FILTER_OHNE_AUFSTELLUNG) && (ts->flags & (TEAMSP_FLAG_AUFGESTELLT | TEAMSP_FLAG_ERSATZBANK)))
      continue;
    // Checked only when another match turns up, so a club that is exactly full passes without a
    // message.
    if (i == grenze) {
      Debug_Printf(grenze == MAX_SPIELER_PRO_TEAM ? "Teamspieler_Ins_Array: i==MAX_SPIELER_PRO_TEAM !\n"
                                                  : "Teamspieler_Ins_Array: i==MAX_TRANSFERMARKTSPIELER !\n");
      break;
    }
    // `max` limits what is stored, not what is counted: the result can be larger than the array,
    // and callers must cap it before they loop. A null array just counts, and a negative `max`
    // stores every match up to the team's limit.
    if (array && (max < 0 || i < max)) array[i] = spnr;
    ++i;
  }
  return i;
}

// Fills two parallel arrays, so saetze[i] is the record of player array[i]. Unlike
// Teamspieler_Ins_Array the result never exceeds `max`. The record pointers hold only until the
// player leaves the list.
int Teamspieler_Saetze_Ins_Array(int teamnr, int32_t* array, Teamspieler_Daten** saetze, int max) {
  Liste* liste = Team_Liste(5, teamnr);
  if (liste == nullptr) return 0;
  const int grenze = std::min(max_spieler(teamnr), max);
  int i = 0;
  for (Liste_Element* e = liste->naechstes; e && i < grenze; e = e->naechstes) {
    array[i] = static_cast<int32_t>(e->schluessel);
    saetze[i] = static_cast<Teamspieler_Daten*>(e->daten);
    ++i;
  }
  return i;
}

void Teamspieler_Werte_Skalieren(int teamnr, int prozent) {
  // Field players change the first 19 codes, goalkeepers the last five; the
  // match exhaustion is in both.
  // clang-format off
  constexpr int kCodes[23] = {SP_KRAFT,        SP_AUSDAUER,    SP_ZWEIKAMPF,   SP_UEBERSICHT,    SP_TAKT_VERST,
                              SP_TEAMGEIST,    SP_SPRITZIGKEIT, SP_DRIBBLING,  SP_TORSCHUSS,     SP_FLANKEN,
                              SP_FREISTOSS,    SP_ELFMETER,    SP_ECKEN,       SP_TORINSTINKT,   SP_ROBUSTHEIT,
                              SP_KOPFBALLST,   SP_NERVENST,    SP_AGGRESSIV,   SP_SPIELERSCHOEPFUNG, SP_REFLEXE,
                              SP_HERAUSLAUFEN, SP_STRAFRAUM,   SP_TORWART_STAERKE};
  // clang-format on
  const int32_t p = std::clamp(prozent, 0, 100);
  int32_t spieler[MAX_SPIELER_PRO_TEAM];
  // The count returned can exceed the array for the larger pseudo teams, hence the cap.
  const int n = std::min(Teamspieler_Ins_Array(teamnr, spieler, MAX_SPIELER_PRO_TEAM, 0), MAX_SPIELER_PRO_TEAM);
  for (int i = 0; i < n; ++i) {
    const int spnr = spieler[i];
    const bool feldspieler = Spieler_Wert(SP_ART, spnr, 0, WERT_LESEN) != 0;
    // Indices 0..18 are for field players and 18..22 for keepers; index 18, the exhaustion, lies
    // in both ranges. Reordering the code table would break this.
    const int von = feldspieler ? 0 : 18;
    const int bis = feldspieler ? 18 : 22;
    for (int j = von; j <= bis; ++j) {
      const int code = kCodes[j];
      // At 80 percent a value of 50 becomes 40, while an exhaustion of 60 becomes 100 - 40 * 80 /
      // 100 = 68.
      const int32_t v = Spieler_Wert(code, spnr, 0, WERT_LESEN);
      // Exhaustion is a shortfall: it is its distance from 100 that is scaled,
      // so that 100 % leaves it as it is.
      int32_t neu = code == SP_SPIELERSCHOEPFUNG ? 100 - (100 - v) * p / 100 : v * p / 100;
      int32_t min = 0;
      int32_t max = 0;
      // The limits differ by attribute, and scaling to a low percentage can fall below the
      // minimum, so the result is brought back into range before it is written.
      Spieler_Wert_Min_Max(code, &min, &max);
      neu = std::clamp(neu, min, max);
      Spieler_Wert(code, spnr, neu, WERT_SCHREIBEN);
    }
  }
}

int Teamspieler_Max_Array(int flag) { return flag ? 18 : 9362; }

// Returns the team number itself or -1. Team 0 is a valid hit, so the result must be compared with
// 0 and not used as a truth value.
int Teamspieler_Ist_Im_Team(int teamnr, int spnr) {
  Liste* liste = Team_Liste(5, teamnr);
  if (liste == nullptr) return -1;
  return Liste_Suche_Element(liste, static_cast<uint32_t>(spnr)) ? teamnr : -1;
}

// With a hint of 0 or more only that team is searched, without falling back on the others.
// Otherwise normal clubs come first, then the remaining ones, then the pseudo teams. A player
// listed at two clubs, as the save format allows, is reported at the first in this order.
int Team_Finde_Spieler(int spnr, int hinweis) {
  if (hinweis >= 0) return Teamspieler_Ist_Im_Team(hinweis, spnr);
  const int anzahl = Team_Anzahl();
  auto hat = [spnr](int t) { return Liste_Suche_Element(Team_Liste(5, t), static_cast<uint32_t>(spnr)) != nullptr; };
  for (int t = 0; t < anzahl; ++t)
    if (!Team_Ist_Pseudo(t) && Team_Ist_Normal(t, 0) && hat(t)) return t;
  for (int t = 0; t < anzahl; ++t)
    if (!Team_Ist_Pseudo(t) && !Team_Ist_Normal(t, 0) && hat(t)) return t;
  for (int t : {Team_Transfermarkt(), Team_Jugendteam()})
    if (t >= 0 && hat(t)) return t;
  return -1;
}

// Hands out the live tables, not copies. The refused write mode concerns only the pointer; changes
// made through it do reach the module.
void* Teamspieler_Zeiger(int code, int modus) {
  if (modus != WERT_LESEN) {
    Debug_Printf("Teamspieler_Zeiger: Write verboten!\n");
    return nullptr;
  }
  switch (code) {
    case TEAMSP_TRANSFERLISTE: return transfers;
    case TEAMSP_SPIELER_WETTBEWERB_LISTE: return wettbewerb_spieler;
    case TEAMSP_TRANSFER_PRIORITY_LISTE: return prioritaeten;
    default: Debug_Printf("Teamspieler_Zeiger: Falscher Parameter!\n"); return nullptr;
  }
}

void Teamspieler_Transfer_Eintragen(int von, int nach, int spnr, int betrag, int wert) {
  // A move within the same club costs nothing and leaves no entry in the transfer list.
  if (von == nach) return;
  // The fee is agreed: the buyer pays it even beyond his credit line.
  const Betrag summe = static_cast<Betrag>(betrag) * 1000.0f;
  // The fee is booked twice, as income of the selling club and as expense of the buying one.
  // `betrag` is in thousands, hence the factor above.
  Bank_Buchen(-1, von, summe, BUCHUNG_TRANSFEREINNAHMEN, 1, -1);
  Bank_Buchen(nach, -1, summe, BUCHUNG_TRANSFERAUSGABEN, 1, -1);
  // The newest transfer stands at index 0; the others move down one place and the oldest drops
  // out.
  std::memmove(&transfers[1], &transfers[0], sizeof(Teamspieler_Transfer) * (TEAMSP_TRANSFERS - 1));
  // Negative numbers become 0xFFFF, the mark for none, and larger ones stop at 65535 instead of
  // wrapping round to a small value.
  auto u16 = [](int v) { return static_cast<uint16_t>(v < 0 ? 0xFFFF : (v > 0xFFFF ? 0xFFFF : v)); };
  transfers[0] = {u16(spnr), u16(von), u16(nach), u16(betrag), u16(wert), Kalender_Get_Tag()};
}

// Both values are read before either is written, otherwise one would be lost. Both players must be
// at the club, since a missing one reads as -1. TEAMSP_FLAGS and TEAMSP_ART refuse plain writes
// and cannot be exchanged this way.
void Teamspieler_Tausche(int code, int teamnr, int sp1, int sp2) {
  const int32_t a = Teamspieler_Wert(code, teamnr, sp1, 0, WERT_LESEN);
  const int32_t b = Teamspieler_Wert(code, teamnr, sp2, 0, WERT_LESEN);
  Teamspieler_Wert(code, teamnr, sp1, b, WERT_SCHREIBEN);
  Teamspieler_Wert(code, teamnr, sp2, a, WERT_SCHREIBEN);
}

// The pairing is kept on both sides: the marker's record names his opponent, and the opponent's
// record names the marker. Each is looked up in his own club.
void Teamspieler_Manndeckung_Setzen(int spnr, int teamnr, int gegner_spnr, int gegner_team) {
  Teamspieler_Wert(TEAMSP_WERT_316, teamnr, spnr, gegner_spnr, WERT_SCHREIBEN);
  Teamspieler_Wert(TEAMSP_WERT_309, gegner_team, gegner_spnr, spnr, WERT_SCHREIBEN);
}

// Index 0 is the position and 1 to 4 are the zones, each split into row and column of a pitch 17
// fields wide. The zones of a club other than Aktuelles_Team are turned by half a pitch.
void Teamspieler_Raum_Lesen(int teamnr, int spnr, int32_t zeilen[5], int32_t spalten[5]) {
  const bool gespiegelt = teamnr != Aktuelles_Team;
  for (int i = 0; i < 5; ++i) {
    const int32_t wert = Teamspieler_Wert(TEAMSP_POSITION + i, teamnr, spnr, 0, WERT_LESEN);
    // A field outside 0..458 gives -1 for row and column and must skip the turning below, which
    // would make a real field of it.
    if (wert < 0 || wert > 458) {
      zeilen[i] = spalten[i] = -1;
      continue;
    }
    zeilen[i] = wert / 17;
    spalten[i] = wert % 17;
    // Field 40 is row 2, column 6, and turned it becomes row 24, column 10. The position itself is
    // not turned.
    if (gespiegelt && i > 0) {
      zeilen[i] = 26 - zeilen[i];
      spalten[i] = 16 - spalten[i];
    }
  }
  if (gespiegelt) {
    // For a turned club the zones also change places within the pairs 1/2 and 3/4. Entries of -1
    // move along with them.
    for (int i : {1, 3}) {
      std::swap(zeilen[i], zeilen[i + 1]);
      std::swap(spalten[i], spalten[i + 1]);
    }
  }
}

// Counts the players in the line-up, with the bench if asked, and returns on the way the captain
// and the average exhaustion. Both output pointers may be null and are preset to -1 and 0, so they
// are defined even for a club without a list.
int Menue_Wirklich_Raus(int teamnr, int32_t* kapitaen, int32_t* schnitt, bool mit_ersatz) {
  if (kapitaen) *kapitaen = -1;
  if (schnitt) *schnitt = 0;
  Liste* liste = Team_Liste(5, teamnr);
  if (liste == nullptr) return 0;
  int anzahl = 0, index = 0;
  int32_t summe = 0;
  // The index advances for skipped players too, so the captain is reported as his place in the
  // club's list, not as a player number or a place in the line-up.
  for (Liste_Element* e = liste->naechstes; e; e = e->naechstes, ++index) {
    const auto* ts = static_cast<const Teamspieler_Daten*>(e->daten);
    const bool ersatz = ts->flags & TEAMSP_FLAG_ERSATZBANK;
    // The bench flag decides first: a player who has it counts only with `mit_ersatz`, even if he
    // is marked as lined up as well.
    if (!(ersatz ? mit_ersatz : (ts->flags & TEAMSP_FLAG_AUFGESTELLT))) continue;
    ++anzahl;
    summe += Spieler_Wert(SP_SPIELERSCHOEPFUNG, static_cast<int>(e->schluessel), 0, WERT_LESEN);
    if (ts->flags & TEAMSP_FLAG_KAPITAEN) {
      if (kapitaen && *kapitaen != -1) Debug_Printf("%s", "Menue_Wirklich_Raus: > 1 Kapitäne!"_w);
      if (kapitaen) *kapitaen = index;
    }
  }
  // Whole-number average; the preset 0 stays when nobody was counted, which also avoids a division
  // by zero.
  if (schnitt && anzahl) *schnitt = summe / anzahl;
  return anzahl;
}

Jugend_Entwicklung* Teamspieler_Jugend_Entwicklung() { return jugend; }

// Resets only the four global tables. The player lists belong to the teams and are not touched.
void Team_Modul_Reset() {
  (void)tabellen_bereit;
  tabellen_leeren();
}

// ---- save block ----

namespace {

// The 48-byte record of the save block.
template <typename P, typename T>
void ts_felder(P&& s, T& t) {
  // The same field list serves writing and reading, so both directions cannot drift apart. The
  // order and width of the fields are the save format; moving a line makes existing saves
  // unreadable.
  s.zahl(t.flags);
  s.zahl(t.eintritt);
  s.zahl(t.rueckennummer);
  s.leer(1);
  s.zahl(t.wert_303);
  s.zahl(t.vertragsart);
  s.zahl(t.vertrag_monate);
  s.zahl(t.wert_324);
  s.zahl(t.wert_306);
  s.zahl(t.versicherer);
  s.zahl(t.leih_monate);
  s.zahl(t.versicherung_tage);
  s.zahl(t.versicherungssumme);
  s.zahl(t.versicherung_bezahlt);
  s.zahl(t.versicherung_praemie);
  s.zahl(t.gehalt);
  s.zahl(t.wert_316);
  s.zahl(t.wert_309);
  s.zahl(t.position);
  s.zahlen(t.zone);
  s.zahl(t.von_team);
  s.zahl(t.anweisungen);
  s.zahl(t.spnr);
  s.leer(2);
}

constexpr std::size_t kPrioGroesse = TEAMSP_PRIORITAETEN * 16;
constexpr std::size_t kWettbewerbGroesse = TEAMSP_WETTBEWERBE * 2;
// Sizes in the file, not of the structs: a transfer is five 16-bit numbers, two filler bytes and a
// four-byte day. They must match what tabellen_felder moves, or the buffer is too small.
constexpr std::size_t kTransferGroesse = TEAMSP_TRANSFERS * 16;
constexpr std::size_t kJugendGroesse = MAX_JUGENDSPIELER * 134;
constexpr std::size_t kTabellenGroesse = kPrioGroesse + kWettbewerbGroesse + kTransferGroesse + kJugendGroesse;

// A team or player number of a table: free (0xFFFF) or inside the tables.
bool nummer_passt(uint16_t nr, int grenze) { return nr == 0xFFFF || nr < grenze; }

// The four global tables at the head of the save block. Reading checks every
// number that other modules use as an index; false on damage.
template <typename P>
bool tabellen_felder(P&& s) {
  // Team and player totals are the bounds for the checks, so teams and players must be loaded
  // before this section is read.
  const int teams = Team_Anzahl();
  const int spieler = Spieler_Anzahl();
  bool ok = true;
  for (auto& e : prioritaeten) {
    s.zahl(e.profil);
    s.zahl(e.prioritaet);
    s.zahl(e.team);
    s.zahl(e.ligasystem);
    // An unused entry, marked by priority -1, passes whatever else it holds. The result is
    // gathered in `ok` rather than returned early, so the whole block is always worked through.
    ok = ok && (e.prioritaet == -1 || (e.profil >= 0 && e.profil <= 3 && e.team >= 0 && e.team < teams));
  }
  s.zahlen(wettbewerb_spieler);
  for (auto& t : transfers) {
    s.zahl(t.spnr);
    s.zahl(t.von);
    s.zahl(t.nach);
    s.zahl(t.betrag);
    s.zahl(t.wert);
    s.leer(2);
    s.zahl(t.tag);
  }
  for (auto& j : jugend) {
    s.zahl(j.spnr);
    s.zahl(j.verein);
    s.zahlen(j.beobachter);
    s.zahl(j.vorvertrag);
    s.zahlen(j.werte);
    s.bytes(j.zufall, 3);
    s.leer(1);
    ok = ok && nummer_passt(j.spnr, spieler) && nummer_passt(j.verein, teams) && nummer_passt(j.vorvertrag, teams);
    for (uint16_t b : j.beobachter) ok = ok && nummer_passt(b, teams);
  }
  return ok;
}

}  // namespace

// Writes the tables and then the players club by club in list order, with neither counts nor
// separators between the clubs. The reader splits them again by TEAM_SPIELERANZAHL.
bool Teamspieler_Write_Bin_Block(Disk_Datei* datei) {
  static uint8_t puffer[kTabellenGroesse];
  tabellen_felder(Satz_Schreiber{puffer});
  if (!Disk_Block_Schreiben(datei, puffer, kTabellenGroesse)) return false;
  uint8_t satz_puffer[TEAMSP_DATEN_GROESSE];
  for (int t = 0; t < Team_Anzahl(); ++t) {
    Liste* liste = Team_Liste(5, t);
    for (Liste_Element* e = liste->naechstes; e; e = e->naechstes) {
      ts_felder(Satz_Schreiber{satz_puffer}, *static_cast<const Teamspieler_Daten*>(e->daten));
      if (!Disk_Block_Schreiben(datei, satz_puffer, sizeof satz_puffer)) return false;
    }
  }
  return true;
}

bool Teamspieler_Read_Bin_Block(Disk_Datei* datei) {
  // The whole section is read and checked before the module takes any of it:
  // a damaged one leaves the running game as it was. The team lists are
  // filled afresh, whatever they held, so the section reads the same on its own.
  struct Tabellen {
    Teamspieler_Prioritaet prioritaeten[TEAMSP_PRIORITAETEN];
    uint16_t wettbewerb_spieler[TEAMSP_WETTBEWERBE];
    Teamspieler_Transfer transfers[TEAMSP_TRANSFERS];
    Jugend_Entwicklung jugend[MAX_JUGENDSPIELER];
  };
  // tabellen_felder reads straight into the global tables, so their old content is kept here to be
  // put back when the section is refused.
  static Tabellen vorher;
  std::memcpy(vorher.prioritaeten, prioritaeten, sizeof prioritaeten);
  std::memcpy(vorher.wettbewerb_spieler, wettbewerb_spieler, sizeof wettbewerb_spieler);
  std::memcpy(vorher.transfers, transfers, sizeof transfers);
  std::memcpy(vorher.jugend, jugend, sizeof jugend);
  const auto abgelehnt = [] {
    std::memcpy(prioritaeten, vorher.prioritaeten, sizeof prioritaeten);
    std::memcpy(wettbewerb_spieler, vorher.wettbewerb_spieler, sizeof wettbewerb_spieler);
    std::memcpy(transfers, vorher.transfers, sizeof transfers);
    std::memcpy(jugend, vorher.jugend, sizeof jugend);
    return false;
  };

  static uint8_t puffer[kTabellenGroesse];
  // Nothing has been overwritten yet at this point, so no restoring is needed.
  if (!Disk_Block_Lesen(datei, puffer, kTabellenGroesse)) return false;
  if (!tabellen_felder(Satz_Leser{puffer})) {
    Debug_Printf("Teamspieler_Read_Bin_Block: Tabellen fehlerhaft!\n");
    return abgelehnt();
  }
  uint8_t satz_puffer[TEAMSP_DATEN_GROESSE];
  const int spieler = Spieler_Anzahl();
  std::vector<std::vector<Teamspieler_Daten>> kader(static_cast<std::size_t>(std::max(Team_Anzahl(), 0)));
  // Holds for each player the last team read that lists him, plus one, with 0 for none. Player 12
  // in team 3 leaves a 4: a second record in team 3 is refused, while one in team 7 is accepted,
  // as a player may be listed at two clubs.
  std::vector<int> im_team(static_cast<std::size_t>(std::max(spieler, 0)), 0);
  for (int t = 0; t < Team_Anzahl(); ++t) {
    const int32_t n = Team_Wert(TEAM_SPIELERANZAHL, t, 0, WERT_LESEN);
    // The count comes from the team data loaded earlier. A wrong one would make the loop read into
    // the next club's records.
    if (n < 0 || n > max_spieler(t)) {
      Debug_Printf("Teamspieler_Read_Bin_Block: Team %d mit %d Spielern!\n", t, n);
      return abgelehnt();
    }
    for (int i = 0; i < n; ++i) {
      Teamspieler_Daten ts{};
      if (!Disk_Block_Lesen(datei, satz_puffer, sizeof satz_puffer)) return abgelehnt();
      ts_felder(Satz_Leser{satz_puffer}, ts);
      // The range test must stand first, because the number is used as an index right after it.
      if (ts.spnr >= spieler || im_team[ts.spnr] == t + 1) {
        Debug_Printf("Teamspieler_Read_Bin_Block: Spieler %d bei Team %d fehlerhaft!\n", ts.spnr, t);
        return abgelehnt();
      }
      im_team[ts.spnr] = t + 1;
      kader[static_cast<std::size_t>(t)].push_back(ts);
    }
  }
  // Only now, with every record read and checked, are the running game's lists emptied and filled.
  for (int t = 0; t < Team_Anzahl(); ++t) {
    Liste* liste = Team_Liste(5, t);
    // The list head stays the team's; only its elements go.
    while (liste->naechstes)
      if (!Liste_Element_Loeschen(liste, liste->naechstes)) return false;
    Liste_Element* letztes = nullptr;
    for (const Teamspieler_Daten& ts : kader[static_cast<std::size_t>(t)]) {
      // Each element is placed behind the one before it, which restores the saved order without
      // searching for the end of the list each time; the first has no predecessor and passes null.
      letztes = Liste_Neues_Element(liste, letztes, &ts, sizeof ts, ts.spnr);
      if (!letztes) return false;
    }
  }
  return true;
}
