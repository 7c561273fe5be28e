/*
 * Opens a popup menu for one player of a running match and carries out what is chosen in its two
 * submenus. A right click leads through Aufstellung_Spieler_Menue_RB to Spieler_Kontext_Menue,
 * which checks the player, stores him as the shared target and shows the popup. The submenu
 * builders ignore their arguments and read that target, so it must be set before they run. The
 * action functions note the chosen entry and then change either the match or the player's club
 * flags.
 */
#include "screens/matchview/spieler_kontext_menue.h"

#include <cstdio>
#include <string>

#include "host/cp1252.h"
#include "match/spielfeld.h"
#include "screens/matchview/teamscreen.h"
#include "screens/matchview/teamscreen_feld.h"
#include "menu/liste_popup.h"
#include "menu/menue_kontextmenue.h"
#include "records/spieler.h"
#include "records/team.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"

namespace {

// Shared by the builders and the actions. It holds a bare pointer to the match, which must still
// exist when they run.
Spieler_Kontext_Ziel ziel;
// Set by the action functions before their own checks, so a choice that changed nothing is
// recorded too.
int status_wahl = -1, aufgaben_wahl = -1;
// One descriptor serves both submenus; it is cleared before each use.
Menue_Kontextmenue untermenue;

// Guards the array accesses below. It also tells an empty substitution slot, marked -1, from a
// real player.
bool ist_spieler(int32_t i) { return i >= 0 && i < SPIELFELD_SPIELER; }

int32_t spnr_von(const Spielfeld* s, int32_t i) { return s && ist_spieler(i) ? s->spieler[i].nummer : -1; }
// Sixteen records to a side: index 20 gives team[1].
int32_t team_von(const Spielfeld* s, int32_t i) { return s && ist_spieler(i) ? s->team[i / 16] : -1; }

uint32_t flags(int32_t team, int32_t spnr) { return Teamspieler_Flags(team, spnr); }

// Indexed by the submenu entry, so the order must match Aufgaben_Eintrag.
const uint32_t kAufgabeBit[4] = {AUFGABE_KAPITAEN, AUFGABE_FREISTOSS, AUFGABE_ELFMETER, AUFGABE_ECKE};

std::string cp(const char* utf8) { return veltra::utf8_to_cp1252(utf8); }

}  // namespace

// Looks through the seven orders of the player's own side, whether he is coming on or going off.
// An order with an empty other half is passed over and the search goes on.
int32_t Aufstellung_Wechsel_Partner(const Spielfeld* s, int32_t index) {
  if (!s || !ist_spieler(index)) return -1;
  const int t = index / 16;
  for (int k = 0; k < 7; ++k) {
    const int32_t rein = s->wechsel_rein[t][k], raus = s->wechsel_raus[t][k];
    // An order that brings a player on with nobody going off has no partner.
    if (rein == index && ist_spieler(raus)) return raus;
    if (raus == index && ist_spieler(rein)) return rein;
  }
  return -1;
}

bool Spieler_Kontext_Erlaubt(const Spieler_Kontext_Ziel& z) {
  // The index is checked before it is used, and the player must be on the shown side: index 20 is
  // refused when side 0 is shown.
  if (!z.spiel || !ist_spieler(z.index) || z.index / 16 != z.seite) return false;
  const int32_t team = team_von(z.spiel, z.index);
  return team >= 0 && Team_Hat_Manager(team) && spnr_von(z.spiel, z.index) >= 0;
}

void Spieler_Kontext_Setzen(const Spieler_Kontext_Ziel& z) { ziel = z; }

Menue_Kontextmenue* Aufstellung_Status_Menue(Menue_Kontextmenue*, int) {
  // Static because the menu keeps pointers into these strings after this function has returned.
  static const std::string kText[4] = {"Manndeckung aufheben", cp("Raum zurücksetzen"), "Auswechslung stoppen",
                                       "Spieler markieren"};
  Spielfeld* s = ziel.spiel;
  const int32_t i = ziel.index;
  Menue_Init_Kontextmenue(&untermenue, nullptr, -1, 0, &Aufstellung_Status_Waehlen);
  for (int e = 0; e < 4; ++e) {
    untermenue.text[e] = kText[e].c_str();
    untermenue.index_1[e] = spnr_von(s, i);
    untermenue.index_2[e] = i;
  }
  if (Aufstellung_Manndeckung_Von(s, i) >= 0) untermenue.status[STATUS_MANNDECKUNG_AUFHEBEN] |= EINTRAG_AN;
  // Listed but never enabled: during a match the room is the line-up's, and the
  // line-up screen's own menu is where a player's room is reset.
  untermenue.status[STATUS_RAUM_ZURUECKSETZEN] = 0;
  // The same conditions are tested again in Aufstellung_Status_Waehlen, which does not rely on the
  // entry having been disabled.
  if (s && Aufstellung_Wechsel_Partner(s, i) >= 0 && s->standard_offen <= 0)
    untermenue.status[STATUS_WECHSEL_STOPPEN] |= EINTRAG_AN;
  untermenue.status[STATUS_MARKIEREN] |= EINTRAG_AN | EINTRAG_HAKEN;
  if (s && ist_spieler(i) && s->spieler[i].markiert) untermenue.status[STATUS_MARKIEREN] |= EINTRAG_MARKIERT;
  return &untermenue;
}

Menue_Kontextmenue* Aufstellung_Aufgaben_Menue(Menue_Kontextmenue*, int) {
  static const std::string kText[4] = {cp("Teamkapitän"), cp("Freistoß Schütze"), "Elfmeter Schütze", "Eckball Treter"};
  const int32_t spnr = spnr_von(ziel.spiel, ziel.index);
  const int32_t team = team_von(ziel.spiel, ziel.index);
  // Without a valid player number the club record is not read and no duty shows as held.
  const uint32_t f = spnr >= 0 ? flags(team, spnr) : 0;
  // Who stands in goal in this match, whatever his favourite position.
  const bool keeper = spnr >= 0 && Aufstellung_Spieler_Ist_Torwart(ziel.spiel, ziel.index);
  Menue_Init_Kontextmenue(&untermenue, nullptr, -1, 0, &Aufstellung_Aufgabe_Waehlen);
  for (int e = 0; e < 4; ++e) {
    untermenue.text[e] = kText[e].c_str();
    untermenue.index_1[e] = spnr;
    untermenue.index_2[e] = ziel.index;
    untermenue.status[e] = EINTRAG_AN | EINTRAG_HAKEN;
    // The mark shows the duty's present state; choosing the entry toggles it.
    if (f & kAufgabeBit[e]) untermenue.status[e] |= EINTRAG_MARKIERT;
  }
  // A goalkeeper takes no free kicks and no corners.
  if (keeper) {
    // Only the enabling bit goes, so a duty the goalkeeper already holds still shows its mark. The
    // cast is needed because ~ yields an int.
    untermenue.status[AUFGABE_EINTRAG_FREISTOSS] &= static_cast<uint16_t>(~EINTRAG_AN);
    untermenue.status[AUFGABE_EINTRAG_ECKE] &= static_cast<uint16_t>(~EINTRAG_AN);
  }
  return &untermenue;
}

// The player comes from `index`, which the builder put into index_2, while the match comes from
// the shared target. The result is 1 whether or not anything changed.
uint8_t Aufstellung_Status_Waehlen(int eintrag, int32_t, int32_t, int32_t index) {
  status_wahl = eintrag;
  Spielfeld* s = ziel.spiel;
  if (!s || !ist_spieler(index)) return 1;
  switch (eintrag) {
    case STATUS_MANNDECKUNG_AUFHEBEN: {
      const int32_t gegner = Aufstellung_Manndeckung_Von(s, index);
      if (gegner >= 0) {
        // Man-marking is stored on both players, so both ends are cleared together; otherwise one
        // record would still point at the other.
        s->spieler[gegner].gedeckt_von = -1;
        s->spieler[index].deckt = -1;
      }
      break;
    }
    case STATUS_WECHSEL_STOPPEN: {
      // Not while a set piece is being prepared: the players may be on their way.
      if (s->standard_offen > 0) break;
      const int t = index / 16;
      // Uses the same match rule as Aufstellung_Wechsel_Partner, so what is cancelled is the order
      // that enabled the entry. Both halves are emptied, and the inner break leaves just this
      // loop.
      for (int k = 0; k < 7; ++k)
        if ((s->wechsel_rein[t][k] == index && ist_spieler(s->wechsel_raus[t][k])) ||
            (s->wechsel_raus[t][k] == index && ist_spieler(s->wechsel_rein[t][k]))) {
          s->wechsel_rein[t][k] = -1;
          s->wechsel_raus[t][k] = -1;
          break;
        }
      break;
    }
    case STATUS_MARKIEREN: s->spieler[index].markiert = s->spieler[index].markiert ? 0 : 1; break;
    default: break;  // "Raum zurücksetzen" is never chosen
  }
  return 1;
}

// Toggles one duty bit in the player's club record. The range check on `eintrag` protects the
// lookup in kAufgabeBit.
uint8_t Aufstellung_Aufgabe_Waehlen(int eintrag, int32_t, int32_t spnr, int32_t index) {
  aufgaben_wahl = eintrag;
  if (eintrag < 0 || eintrag > 3 || spnr < 0) return 1;
  const int32_t team = team_von(ziel.spiel, index);
  if (team < 0) return 1;
  const uint32_t bit = kAufgabeBit[eintrag];
  // The bit is taken from the whole squad first, so the toggle below then sets it for this player
  // alone. If he already is captain this is skipped and the toggle removes it, leaving the club
  // without one. The other duties have no such step, so several players may hold them.
  if (eintrag == AUFGABE_EINTRAG_KAPITAEN && !(flags(team, spnr) & bit)) {
    // The armband is the club's only one: whoever wore it gives it up.
    int32_t alle[MAX_SPIELER_PRO_TEAM];
    const int n = Teamspieler_Ins_Array(team, alle, MAX_SPIELER_PRO_TEAM, 0);
    for (int k = 0; k < n; ++k) Teamspieler_Flags_Loeschen(team, alle[k], bit);
  }
  Teamspieler_Wert(TEAMSP_FLAGS, team, spnr, static_cast<int32_t>(bit), WERT_UMSCHALTEN);
  return 1;
}

// A refused player leaves the previous target and choices untouched, so callers must look at the
// result before asking what was chosen.
bool Spieler_Kontext_Menue(const Spieler_Kontext_Ziel& z) {
  if (!Spieler_Kontext_Erlaubt(z)) return false;
  ziel = z;
  status_wahl = aufgaben_wahl = -1;
  static Menue_Kontextmenue menue;
  // Static like the menu itself, which is given a pointer to its characters.
  static std::string titel;
  const int32_t spnr = spnr_von(z.spiel, z.index);
  const char* name = Spieler_Name(spnr);
  titel = std::string("Spieler ") + (name ? name : "");
  // No action is set for this level, as its two entries just open submenus.
  Menue_Init_Kontextmenue(&menue, titel.c_str(), -1, EINTRAG_AN, nullptr);
  menue.text[0] = "Status";
  menue.text[1] = "Aufgaben";
  menue.untermenue[0] = &Aufstellung_Status_Menue;
  menue.untermenue[1] = &Aufstellung_Aufgaben_Menue;
  for (int e = 0; e < 2; ++e) {
    menue.index_1[e] = spnr;
    menue.index_2[e] = z.index;
  }
  Liste_Popup(&menue);
  return true;
}

// Stays valid after the menu has closed, until the next one opens.
int Spieler_Kontext_Status_Wahl() { return status_wahl; }
int Spieler_Kontext_Aufgaben_Wahl() { return aufgaben_wahl; }

void Aufstellung_Spieler_Menue_RB(Hotspot_Element* e) {
  const Aufstellung_Screen_Zustand& a = Aufstellung_Screen;
  const int n = Aufstellung_Element_Nummer(e);
  if (n < 0 || a.spiel == nullptr) return;
  const int32_t art = a.art[n];
  // wort2 is taken as a player's record index just for these three kinds of element.
  if (art != ART_TRIKOT && art != ART_BANK && art != ART_LISTE) return;
  // The shown side goes along so that Spieler_Kontext_Erlaubt can compare it with the player's
  // own.
  const Spieler_Kontext_Ziel z{a.spiel, a.seite, a.wort2[n]};
  // A new state shows on the page (a marking ended, a substitution stopped);
  // the duties do not.
  if (Spieler_Kontext_Menue(z) && status_wahl >= 0) Aufstellung_Seite_Neu_Zeichnen();
}
