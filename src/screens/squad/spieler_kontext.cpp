/*
 * Builds a player's context menu with its submenus and carries out what is chosen there.
 * Spieler_Kontext_Menue_Fuer fills the static menus from the squad records; a chosen entry then
 * reaches one of the callbacks, with player and club or instruction number taken from the entry's
 * two index fields. Changes to squad, tasks and training are made for the active team, whatever
 * club the player belongs to, and the open screens are rebuilt afterwards. There is one set of
 * menus, so building it for another player overwrites the last, and the instruction lists rely on
 * the player remembered by that build.
 */
#include "screens/squad/spieler_kontext.h"

#include <algorithm>

#include "economy/richter.h"
#include "records/stadion.h"
#include "host/cp1252.h"
#include "menu/menue.h"
#include "menu/menue_kontextmenue.h"
#include "menu/menue_requester.h"
#include "records/spieler.h"
#include "records/spieler_raum.h"
#include "records/spieler_verletzungen.h"
#include "records/team.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "platform/debug.h"
#include "platform/temp.h"
#include "platform/zufall.h"
#include "squad/assi_aufstellung.h"
#include "squad/assis.h"
#include "screens/squad/spieler_einsetzen.h"
#include "screens/squad/spieler_screen.h"
#include "screens/squad/spieler_suche_screen.h"
#include "screens/squad/training_screen.h"
#include "screens/kit/seiten_zeichnen.h"

namespace {

constexpr uint32_t IM_TEAM = TEAMSP_FLAG_AUFGESTELLT, AUF_BANK = TEAMSP_FLAG_ERSATZBANK;
constexpr uint32_t VERLETZT = TEAMSP_FLAG_VERLETZT, PROBE = TEAMSP_FLAG_PROBESPIELER;
// The mask spans bits 6 to 11 and so includes 0x80, 0x100 and 0x200, the bits for which the hover
// text reports a yellow, yellow-red or red suspension.
constexpr uint32_t SPERRE = 0xFC0, FREIGABE = TEAMSP_FLAG_ZUM_VERKAUF;
// Captain, free kicks, penalties, corners.
constexpr uint32_t kAufgabeFlag[4] = {TEAMSP_FLAG_KAPITAEN, 0x4000, 0x8000, 0x10000};
// The kinds are numbered through: 0..13 for field players, 14..16 for keepers. Names, menu entries
// and training slots all depend on this split.
constexpr int kFeldKinds = 14, kTorwartKinds = 3;

// Entry status bits of the menus.
constexpr uint16_t AN = EINTRAG_AN, ENDE = EINTRAG_TRENNER, HAKEN = EINTRAG_HAKEN, RADIO = EINTRAG_PUNKT,
                   MARKIERT = EINTRAG_MARKIERT, SELBST = EINTRAG_BLEIBT;

// Static because callers and the menu code get pointers to them; the contents hold until the next
// build.
Menue_Kontextmenue haupt;
Menue_Kontextmenue unter[KONTEXT_UNTERMENUES];
Menue_Kontextmenue anweisung;
// The player of the last build, which Spieler_Kontext_Anweisung needs, and the entry number of the
// injection, -1 while the menu has none.
int menue_spnr = -1, menue_team = -1, spritze_eintrag = -1;

// Indexed by training kind; reordering the names would label the wrong slots.
const char* const kTraining[kFeldKinds + kTorwartKinds] = {
    "Kraft",        "Ausdauer",  "Zweikampf",  "Übersicht"_w,  "Takt. Verständnis"_w,  "Teamgeist",
    "Spritzigkeit", "Dribbling", "Torschuß"_w, "Flanken",      "Freistoß"_w,           "Elfmeter",
    "Ecken",        "Kopfball",  "Reflexe",    "Herauslaufen", "Strafraumbeherrschung"};

// One instruction with its `anzahl` answers. The index of an answer is the value stored in the
// squad record, so the order of the options must stay as it is.
struct Anweisung {
  const char* name;
  int anzahl;
  const char* option[5];
};
// Row n belongs to the record field TEAMSP_ANWEISUNG_1 + n.
const Anweisung kFeld[5] = {
    {"Aggressivität"_w,
     5,
     {"Spiele sehr aggressiv", "Spiele verstärkt aggressiv"_w, "Spiele normal agressiv", "Spiele kaum aggressiv",
      "Spiele nicht aggressiv"}},
    {"Passverhalten",
     5,
     {"Laufe viel mit dem Ball", "Laufe mit dem Ball", "Passe bei guter Gelegenheit", "Spiele den Ball zügig weiter"_w,
      "Spiele sofort ab"}},
    {"Raumdeckung",
     5,
     {"Du hast alle Freiheiten", "Du hast gewisse Freiheiten", "Bleibe vorwiegend in deinem Raum",
      "Bleibe meist in deinem Raum", "Bleibe immer in deinem Raum"}},
    {"Forechecking",
     5,
     {"Greife den Gegner sofort an", "Greife den Gegner früh an"_w, "Attackiere den Gegner rechtzeitig",
      "Ziehe Dich etwas zurück"_w, "Lasse den Gegner kommen"}},
    {"Abschluß"_w,
     5,
     {"Schieße bei jeder Gelegenheit"_w, "Schieße frühzeitig"_w, "Schieße bei guter Gelegenheit"_w,
      "Schieße bei sehr guter Chance"_w, "Schieße nur bei Riesenchancen"_w}},
};
// Keepers use the same record fields as field players, with other meanings: field 0 is "Abschlag"
// here and "Aggressivität" there.
const Anweisung kTorwart[3] = {
    {"Abschlag", 3, {"Schlage weit ab", "Schlage kurz ab", "Entscheide je nach Situation"}},
    {"Herauslaufen", 3, {"Laufe früh heraus"_w, "Warte möglichst lange"_w, "Entscheide je nach Situation"}},
    {"Elfmeter",
     4,
     {"Suche Dir vorher eine Ecke aus", "Versuche eine Ecke zu ahnen", "Springe nach Links", "Springe nach Rechts"}},
};

bool team_gueltig(int team) { return team >= 0 && team < Team_Anzahl(); }
bool im_team(int team, int spnr) { return team_gueltig(team) && Teamspieler_Ist_Im_Team(team, spnr) >= 0; }
// Someone outside the squad reads as 0, so every flag test on him fails without a separate
// membership check.
uint32_t flags_von(int team, int spnr) { return im_team(team, spnr) ? Teamspieler_Flags(team, spnr) : 0; }
// Changes the given bits and leaves the other flags as they are.
void flag(int team, int spnr, uint32_t bits, bool an) {
  Teamspieler_Wert(TEAMSP_FLAGS, team, spnr, static_cast<int32_t>(bits), an ? WERT_BITS_SETZEN : WERT_BITS_LOESCHEN);
}
bool ist_torwart(int spnr) { return Spieler_Art(spnr) == 0; }
const char* nachname(int spnr) {
  const char* n = Spieler_Name(spnr);
  return n ? n : "";
}
using seiten::team_name;
void meldung(int team, const char* text) { Menue_Requester(REQUESTER_MELDUNG, team, text, nullptr, nullptr, 0); }
// Counts only for a club with a manager; where it holds, the menus lock line-up changes by hand.
bool assi_aufstellung(int team) {
  return team_gueltig(team) && Team_Hat_Manager(team) && Assis_Finde_Assistent(team, ASSI_AUFSTELLUNG) >= 0;
}

uint16_t* beobachtet(int team) { return team_gueltig(team) ? Team_Beobachtet(team) : nullptr; }
// The player's slot in the club's watch list, or -1. An invalid club yields a null list, which
// ends the loop at once.
int beobachtet_platz(int team, int spnr) {
  const uint16_t* b = beobachtet(team);
  for (int i = 0; b && i < TEAM_BEOBACHTET_PLAETZE; ++i)
    if (b[i] == spnr) return i;
  return -1;
}

uint16_t* einzeltraining(int team) { return team_gueltig(team) ? Team_Einzeltraining(team) : nullptr; }
// The 17 kinds have three slots each, 51 in all, and the slot number divided by 3 is the kind:
// slot 42 gives 14, "Reflexe". -1 means no individual training.
int trainingsart(int team, int spnr) {
  const uint16_t* t = einzeltraining(team);
  for (int i = 0; t && i < (kFeldKinds + kTorwartKinds) * 3; ++i)
    if (t[i] == spnr) return i / 3;
  return -1;
}

// After a squad change: the assistant's line-up or the chosen stored one
// is laid out again, and the screen catches up.
void nach_kader_aktion(int team) {
  if (assi_aufstellung(team)) {
    Spieler_Einsetzen_Aktualisieren(-1, 1);
    return;
  }
  // Each line-up mode has its own record field for the chosen stored line-up. A negative slot
  // means none is chosen; then nothing is laid out again and the screen is merely rebuilt.
  const int gruppe = Spieler_Einsetzen_Modus_Abfrage(team);
  const int32_t slot = Team_Wert(TEAM_WERT_170 + gruppe, team, 0, WERT_LESEN);
  if (slot >= 0) Assi_Mannschaftsaufstellung(team, Menue_Screen.gegner, ASSI_ANFRAGE_AUFFUELLEN, gruppe, 50, slot, 1);
  Spieler_Einsetzen_Neu_Aufbauen();
}

// `besitzer` is the club the menu was built for, which a player from elsewhere needs in order to
// be taken on trial. Line-up and search list are refreshed only after a success.
uint8_t kader_call(int eintrag, int32_t, int32_t spnr, int32_t besitzer) {
  const int team = Spieler_Kontext_Aktives_Team();
  bool ok = false;
  switch (eintrag) {
    case 0: ok = Spieler_Kontext_Aufstellen(besitzer, spnr, true); break;
    case 1: ok = Spieler_Kontext_Auf_Bank(besitzer, spnr, true); break;
    case 2:
      if (im_team(team, spnr)) {
        Spieler_Ersatzbank_Status(team, spnr);
        ok = true;
      }
      break;
    case 3:
      // One entry for both directions, like its label: a player in the active squad is removed,
      // any other is taken in.
      ok = im_team(team, spnr) ? Spieler_Probe_Entfernen(spnr, true) : Spieler_Probe_Aufnehmen(besitzer, spnr);
      break;
    default: break;
  }
  if (ok) {
    nach_kader_aktion(team);
    Spieler_Suche_Neu(besitzer);
  }
  return ok;
}

// Entry 0 lifts the man-marking by writing -1, the value at which the menu greys out the entry.
// The other entry resets the player's zone.
uint8_t status_call(int eintrag, int32_t, int32_t spnr, int32_t) {
  const int team = Spieler_Kontext_Aktives_Team();
  if (!im_team(team, spnr)) return 0;
  if (eintrag == 0) {
    Teamspieler_Wert(TEAMSP_WERT_316, team, spnr, -1, WERT_SCHREIBEN);
  } else {
    const int32_t p = Teamspieler_Position(team, spnr);
    // A position is row * RAUM_SPALTEN + column, so RAUM_SPALTEN + 1 means row 1, column 1. A
    // value off the grid falls back to 8, 8.
    const bool gut = p >= 0 && p < RAUM_ZEILEN * RAUM_SPALTEN;
    Assi_Zone_Setzen(team, spnr, gut ? p / RAUM_SPALTEN : 8, gut ? p % RAUM_SPALTEN : 8, true, false);
  }
  Spieler_Einsetzen_Neu_Aufbauen();
  return 1;
}

uint8_t aufgaben_call(int eintrag, int32_t, int32_t spnr, int32_t) {
  const int team = Spieler_Kontext_Aktives_Team();
  // The entry number doubles as the task number, so it is checked before use.
  if (!im_team(team, spnr) || eintrag < 0 || eintrag > 3) return 0;
  Spieler_Kontext_Aufgabe(team, spnr, eintrag);
  Spieler_Einsetzen_Neu_Aufbauen();
  return 1;
}

uint8_t training_call(int eintrag, int32_t, int32_t spnr, int32_t) {
  const int team = Spieler_Kontext_Aktives_Team();
  if (einzeltraining(team) == nullptr || !im_team(team, spnr)) return 0;
  // Entry 0 means no training and becomes -1. The kinds start at entry 1: entry 3 is kind 2,
  // "Zweikampf", for a field player, while a keeper's entry 1 is 0 + 14, "Reflexe".
  const int neu = eintrag == 0 ? -1 : eintrag - 1 + (ist_torwart(spnr) ? kFeldKinds : 0);
  // A keeper has three kinds, so his entry 4 would be kind 17, past the end of the table.
  if (neu >= kFeldKinds + kTorwartKinds) return 0;
  // The training page's own move: its refusals (a trial player, a full kind)
  // are told there, and a player changing kinds leaves his former place.
  if (!Spieler_Training_Einzeltraining_Move(team, spnr, neu)) return 0;
  if (Training_Screen_Offen()) Training_Screen_Neu();
  return 1;
}

// The fourth argument is the player's club as the menu shows it, so the contract page opens for
// players of other clubs too. The release is given in the name of the active team instead.
uint8_t verein_call(int eintrag, int32_t, int32_t spnr, int32_t team) {
  // The contract and insurance pages of the player screen.
  if (eintrag == 0 || eintrag == 1) {
    Spieler_Screen_Buttons(team, spnr, eintrag == 0 ? SPIELER_SEITE_VERTRAG : SPIELER_SEITE_VERSICHERUNG, false);
    return 1;
  }
  if (eintrag != 2) return 0;
  if (!Spieler_Freigabe(Spieler_Kontext_Aktives_Team(), spnr, true)) return 0;
  Spieler_Suche_Neu(team);
  return 1;
}

// In this menu the second index holds the instruction number, not a club. The chosen entry is
// itself the value written.
uint8_t anweisung_call(int eintrag, int32_t, int32_t spnr, int32_t n) {
  const int team = Spieler_Kontext_Aktives_Team();
  if (!im_team(team, spnr) || n < 0 || n > 4) return 0;
  Teamspieler_Wert(TEAMSP_ANWEISUNG_1 + n, team, spnr, eintrag, WERT_SCHREIBEN);
  Spieler_Einsetzen_Neu_Aufbauen();
  return 1;
}

uint8_t info_call(int, int32_t, int32_t spnr, int32_t team) {
  Spieler_Screen_Buttons(team, spnr, SPIELER_SEITE_ALLGEMEIN, false);
  return 1;
}

// Nothing is changed until the manager has confirmed the question.
uint8_t spritze_call(int, int32_t, int32_t spnr, int32_t) {
  const int team = Spieler_Kontext_Aktives_Team();
  if (!im_team(team, spnr)) return 0;
  const int32_t tage = Spieler_Verletzung_Tage(spnr);
  const char* frage = Temp_Sprintf(
      "Möchten Sie den Spieler %s (Verletzung: %s, prognostizierte Dauer: noch %d %s) wirklich gesundspritzen ? "_w
      "Bedenken Sie, daß Sie damit unter Umständen das Gegenteil erreichen..."_w,
      nachname(spnr), Spieler_Verletzung_Name(Spieler_Verletzung_Nr(spnr)), tage, tage == 1 ? "Tag" : "Tage");
  if (!Menue_Requester(REQUESTER_FRAGE, team, frage, "Ja, ich weiß, was ich tue!"_w, "Nee... lieber doch nicht...", 0))
    return 0;
  // The outcome does not matter here: success and failure both change the injury, so the screen is
  // rebuilt either way.
  Spieler_Gesundspritzen_Ausfuehren(spnr);
  Spieler_Einsetzen_Neu_Aufbauen();
  return 1;
}

// Called when an entry with a submenu opens. The low numbers are the fixed submenus, and those
// from KONTEXT_ANWEISUNGEN on are instructions, except the injection entry, which follows them and
// acts directly.
Menue_Kontextmenue* untermenue_zeigen(Menue_Kontextmenue*, int eintrag) {
  if (eintrag >= 0 && eintrag < KONTEXT_UNTERMENUES) return &unter[eintrag];
  if (eintrag >= KONTEXT_ANWEISUNGEN && eintrag != spritze_eintrag)
    return Spieler_Kontext_Anweisung(eintrag - KONTEXT_ANWEISUNGEN);
  return nullptr;
}

// Puts player and club into every entry, as the callbacks receive them from there. In the main
// menu it must run before the instruction entries put their own number in index_2.
void alle_tragen(Menue_Kontextmenue& m, int spnr, int team) {
  for (int i = 0; i < KONTEXT_EINTRAEGE; ++i) {
    m.index_1[i] = spnr;
    m.index_2[i] = team;
  }
}

}  // namespace

// The manager of the current screen goes first; the team at play stands in when the screen has
// none.
int Spieler_Kontext_Aktives_Team() { return Menue_Screen.manager >= 0 ? Menue_Screen.manager : Aktuelles_Team; }

Menue_Kontextmenue* Spieler_Kontext_Menue_Erzeugen(Menue_Icon* icon) {
  if (icon == nullptr) return nullptr;
  // The cast to 16 bits turns a stored 65535 into -1, which makes the next function search for the
  // club.
  return Spieler_Kontext_Menue_Fuer(icon->frei_1, static_cast<int16_t>(icon->frei_3));
}

Menue_Kontextmenue* Spieler_Kontext_Menue_Fuer(int spnr, int team) {
  const int aktiv = Spieler_Kontext_Aktives_Team();
  // A list may name a club the player has left; his present club is then used. If he has none,
  // `team` stays -1, his flags read as 0, and the entries that need an own player are disabled.
  if (!im_team(team, spnr)) {
    team = Team_Finde_Spieler(spnr, -1);
    if (team < 0) Debug_Printf("Spieler_Kontext_Menue_Erzeugen: team nicht gefunden!\n");
  }
  menue_spnr = spnr, menue_team = team;
  Menue_Init_Kontextmenue(&haupt, Temp_Sprintf("Spieler %s:", nachname(spnr)), 0, AN, nullptr);
  static const char* const kHaupt[8] = {"Kader",
                                        "Status",
                                        "Aufgaben",
                                        "Einzeltraining",
                                        "Verein",
                                        "Spielerkopf zentrieren",
                                        "Spieler-Informationen",
                                        "Spieler beobachten"};
  for (int i = 0; i < 8; ++i) haupt.text[i] = kHaupt[i];
  for (int i = 0; i < KONTEXT_UNTERMENUES; ++i) haupt.untermenue[i] = &untermenue_zeigen;
  haupt.prozedur[KONTEXT_ZENTRIEREN] = &Spieler_Kontext_Zentrieren_Call;
  haupt.prozedur[KONTEXT_INFORMATIONEN] = &info_call;
  haupt.prozedur[KONTEXT_BEOBACHTEN] = &Spieler_Kontext_Beobachten_Call;
  alle_tragen(haupt, spnr, team);

  // A trial player stands in the active squad and so counts as `eigen`, but not as
  // `eigener_spieler`. Changes to tasks, training, insurance, release and instructions need the
  // latter.
  const bool eigen = team == aktiv && team >= 0;
  const uint32_t f = flags_von(team, spnr);
  const bool probe = eigen && (f & PROBE);
  const bool gesperrt = (f & SPERRE) != 0;
  const bool assi = assi_aufstellung(aktiv);
  const bool torwart = ist_torwart(spnr);
  const bool eigener_spieler = eigen && !probe;

  haupt.status[KONTEXT_KADER] = AN | ENDE;
  for (int i = KONTEXT_STATUS; i <= KONTEXT_EINZELTRAINING; ++i) haupt.status[i] = eigen ? AN : 0;
  haupt.status[KONTEXT_VEREIN] = AN | ENDE;
  // Centring needs a screen that can show the player, either the line-up or the search.
  haupt.status[KONTEXT_ZENTRIEREN] = Spieler_Einsetzen_Offen() || Spieler_Suche_Screen_Offen() ? AN | ENDE : ENDE;
  haupt.status[KONTEXT_INFORMATIONEN] = AN;
  // The check mark shows whether the active team watches him. Players of its own squad cannot be
  // put on the list, so the entry is disabled for them.
  haupt.status[KONTEXT_BEOBACHTEN] = static_cast<uint16_t>(
      (beobachtet_platz(aktiv, spnr) >= 0 ? HAKEN | MARKIERT : HAKEN) | (eigen ? 0 : AN));

  // Kader.
  Menue_Kontextmenue& k = unter[0];
  Menue_Init_Kontextmenue(&k, "Kader ändern:"_w, 0, RADIO | AN, &kader_call);
  k.text[0] = "Aufgestellt";
  k.text[1] = "Auf der Ersatzbank";
  k.text[2] = team >= 0 && team == Team_Transfermarkt() ? "Momentan arbeitslos..." : "Im erweiterten Kader";
  // Exactly one of the three places is marked, and the line-up goes before the bench.
  k.status[(f & IM_TEAM) ? 0 : (f & AUF_BANK) ? 1 : 2] |= MARKIERT;
  if (probe) {
    k.titel = "Kader ändern (Probe):"_w;
    k.status[2] |= ENDE;
    k.text[3] = "Probe-Spieler entfernen !";
    k.status[3] = AN;
  } else if (!eigen) {
    k.titel = Temp_Sprintf("Bei %s:", team_name(team));
    k.status[2] |= ENDE;
    // For a player of another club the three entries just tell his place there and cannot be
    // chosen.
    for (int i = 0; i < 3; ++i) k.status[i] &= static_cast<uint16_t>(~AN);
    // The menu may have been opened from his own club's list while he is already here on trial, so
    // the active squad decides the wording.
    k.text[3] = im_team(aktiv, spnr) ? "Probe-Spieler entfernen !" : "Probe-Spieler aufnehmen !";
    k.status[3] = AN;
  }
  // With an assistant in charge or during a suspension the three places lose their mark as well.
  // Entry 3 is spared, so a trial player can still be taken in or sent away.
  if (assi || gesperrt)
    for (int i = 0; i < 3; ++i) k.status[i] = 0;
  alle_tragen(k, spnr, team);

  // Status.
  Menue_Kontextmenue& s = unter[1];
  Menue_Init_Kontextmenue(&s, "Status ändern:"_w, 0, 0, &status_call);
  s.text[0] = "Manndeckung aufheben !";
  s.text[1] = "Raum zurücksetzen !"_w;
  if (eigen) {
    // -1 means he marks nobody, so there is nothing to lift.
    s.status[0] = Teamspieler_Wert(TEAMSP_WERT_316, team, spnr, 0, WERT_LESEN) != -1 ? AN : 0;
    s.status[1] = torwart ? 0 : AN;
  }
  if (assi || gesperrt) {
    s.status[0] = s.status[1] = 0;
    s.text[0] = "Manndeckung aufheben ! (Assistent)";
    s.text[1] = "Raum zurücksetzen ! (Assistent)"_w;
  }
  alle_tragen(s, spnr, team);

  // Aufgaben.
  Menue_Kontextmenue& a = unter[2];
  Menue_Init_Kontextmenue(&a, "Aufgaben ändern:"_w, 0, HAKEN | SELBST, &aufgaben_call);
  static const char* const kAufgaben[4] = {"Team-Kapitän"_w, "Freistoß-Schütze"_w, "Elfmeter-Schütze"_w,
                                           "Eckball-Treter"};
  for (int i = 0; i < 4; ++i) {
    a.text[i] = kAufgaben[i];
    // During a suspension the tasks keep their names but show neither a mark nor a choice.
    if (gesperrt) continue;
    if (f & kAufgabeFlag[i]) a.status[i] |= MARKIERT;
    // Free kicks and corners are closed to a keeper; captaincy and penalties are not.
    const bool feld_aufgabe = i == 1 || i == 3;
    if (eigener_spieler && (!feld_aufgabe || !torwart)) a.status[i] |= AN;
  }
  alle_tragen(a, spnr, team);

  // Einzeltraining.
  Menue_Kontextmenue& t = unter[3];
  Menue_Init_Kontextmenue(&t, "Einzeltraining ändern:"_w, 0, 0, &training_call);
  t.text[0] = "Kein Einzeltraining";
  // "None" starts out marked, and the loop below takes the mark away once it finds the player's
  // kind. That leaves exactly one mark for an own player.
  t.status[0] = static_cast<uint16_t>((eigener_spieler ? RADIO | MARKIERT | AN : 0) | ENDE);
  // A keeper sees the three kinds from 14 on, a field player the first 14; the entry is the kind
  // minus `erste` plus 1.
  const int erste = torwart ? kFeldKinds : 0, anzahl = torwart ? kTorwartKinds : kFeldKinds;
  const int jetzt = eigen ? trainingsart(team, spnr) : -1;
  for (int i = 0; i < anzahl; ++i) {
    t.text[1 + i] = kTraining[erste + i];
    t.status[1 + i] = eigener_spieler ? RADIO | AN : 0;
    if (jetzt == erste + i) {
      t.status[1 + i] |= MARKIERT;
      t.status[0] &= static_cast<uint16_t>(~MARKIERT);
    }
  }
  alle_tragen(t, spnr, team);

  // Verein.
  Menue_Kontextmenue& v = unter[4];
  Menue_Init_Kontextmenue(&v, "Vereinsbindung ändern:"_w, 0, 0, &verein_call);
  v.text[0] = "Vertragsverhandlung";
  v.text[1] = "Versicherung";
  v.text[2] = "Freigabe erteilt";
  const bool ordentlich = team_gueltig(team) && !Team_Ist_Pseudo(team);
  // Contract talks are open for the own squad and for clubs that belong to a league, but not for
  // pseudo teams.
  if (ordentlich && (eigen || Team_Liga_Nr(team) != -1)) v.status[0] = AN;
  // The release is shown for players of other clubs too, but only an own player's can be switched.
  v.status[2] = (f & FREIGABE) ? HAKEN | MARKIERT : HAKEN;
  if (eigener_spieler) {
    v.status[1] = AN;
    v.status[2] |= AN;
  }
  alle_tragen(v, spnr, team);

  // The instructions and the injection cure, for the own players.
  spritze_eintrag = -1;
  if (eigener_spieler) {
    haupt.status[KONTEXT_BEOBACHTEN] |= ENDE;
    const int n = torwart ? 3 : 5;
    for (int i = 0; i < n; ++i) {
      const int e = KONTEXT_ANWEISUNGEN + i;
      haupt.text[e] = torwart ? kTorwart[i].name : kFeld[i].name;
      haupt.status[e] = AN | SELBST;
      haupt.index_2[e] = i;
      haupt.untermenue[e] = &untermenue_zeigen;
    }
    if (f & VERLETZT) {
      // The injection follows the last instruction, so its number varies: offset 5 for a field
      // player, 3 for a keeper.
      const int e = KONTEXT_ANWEISUNGEN + n;
      haupt.status[e - 1] |= ENDE;
      haupt.text[e] = "Gesundspritzen";
      // Up to 7 days of injury can be treated; from 8 days on the entry is visible but disabled.
      haupt.status[e] = Spieler_Verletzung_Tage(spnr) <= 7 ? AN : 0;
      haupt.prozedur[e] = &spritze_call;
      // Remembered for untermenue_zeigen and reset by each build. A keeper's offset 3 left
      // standing would keep a field player's fourth instruction from opening.
      spritze_eintrag = e;
    }
  }
  return &haupt;
}

Menue_Kontextmenue* Spieler_Kontext_Untermenue(int nr) {
  return nr >= 0 && nr < KONTEXT_UNTERMENUES ? &unter[nr] : nullptr;
}

int Spieler_Kontext_Spritze_Eintrag() { return spritze_eintrag; }

// Fills one shared menu anew on each call, for the player of the last build, so
// Spieler_Kontext_Menue_Fuer must have run before.
Menue_Kontextmenue* Spieler_Kontext_Anweisung(int n) {
  const int spnr = menue_spnr, team = Spieler_Kontext_Aktives_Team();
  const bool torwart = ist_torwart(spnr);
  if (n < 0 || n >= (torwart ? 3 : 5)) return nullptr;
  const Anweisung& a = torwart ? kTorwart[n] : kFeld[n];
  Menue_Init_Kontextmenue(&anweisung, nullptr, 0, RADIO | AN | SELBST | 0x0001, &anweisung_call);
  const int32_t jetzt = Teamspieler_Wert(TEAMSP_ANWEISUNG_1 + n, team, spnr, 0, WERT_LESEN);
  for (int i = 0; i < a.anzahl; ++i) {
    anweisung.text[i] = a.option[i];
    anweisung.index_1[i] = spnr;
    anweisung.index_2[i] = n;
    // A stored value outside the options leaves the list without a mark.
    if (i == jetzt) anweisung.status[i] |= MARKIERT;
  }
  return &anweisung;
}

// Brings a player into the line-up, taking him on trial first if he belongs to another club.
// Returns true without any change when he is already in it.
bool Spieler_Kontext_Aufstellen(int besitzer, int spnr, bool zeigen) {
  const int team = Spieler_Kontext_Aktives_Team();
  if (!team_gueltig(team)) return false;
  if (flags_von(team, spnr) & IM_TEAM) return true;
  // Must be noted before the trial, after which he would look like a member of the squad.
  const bool war_fremd = !im_team(team, spnr);
  if (war_fremd && !Spieler_Probe_Aufnehmen(besitzer, spnr)) return false;
  if (Spieler_Einsetzen_Pruefen(team, spnr, zeigen)) return true;
  // A refused trial player does not stay in the squad.
  if (war_fremd) Spieler_Probe_Entfernen(spnr, false);
  return false;
}

// The same course as for the line-up, with the bench as the goal: a foreign player comes on trial
// and leaves again if the bench refuses him.
bool Spieler_Kontext_Auf_Bank(int besitzer, int spnr, bool zeigen) {
  const int team = Spieler_Kontext_Aktives_Team();
  if (!team_gueltig(team)) return false;
  if (flags_von(team, spnr) & AUF_BANK) return true;
  const bool war_fremd = !im_team(team, spnr);
  if (war_fremd && !Spieler_Probe_Aufnehmen(besitzer, spnr)) return false;
  if (Spieler_Auf_Ersatzbank(team, spnr, zeigen)) return true;
  // Without a message, since the manager did not ask for this removal.
  if (war_fremd) Spieler_Probe_Entfernen(spnr, false);
  return false;
}

bool Spieler_Probe_Aufnehmen(int besitzer, int spnr) {
  const int team = Spieler_Kontext_Aktives_Team();
  if (!team_gueltig(team)) return false;
  if (im_team(team, spnr)) {
    // Being told that he is already here makes sense only when the request came from another
    // club's list.
    if (besitzer != team)
      meldung(team, Temp_Sprintf("Spieler %s ist schon probeweise ins eigene Team genommen worden.", nachname(spnr)));
    return false;
  }
  if (!Teamspieler_Kommt_Oder_Geht(spnr, team, 1, -1, 0, 0, besitzer, false)) return false;
  // Owner and trial flag are written after the entry, because the squad record they belong to does
  // not exist before. The hover text later names the owner from this field.
  Teamspieler_Wert(TEAMSP_VON_TEAM, team, spnr, besitzer, WERT_SCHREIBEN);
  flag(team, spnr, PROBE, true);
  meldung(team,
          Temp_Sprintf(assi_aufstellung(team)
                           ? "Spieler %s von %s wurde vorübergehend ins Team genommen. Bitte beachten Sie, daß er "_w
                             "nun auch vom Assistenten für die Aufstellung voll berücksichtigt wird."_w
                           : "Spieler %s von %s wurde vorübergehend ins Team genommen. Sie können nun "_w
                             "ausprobieren, wie gut er in Ihre Mannschaft paßt."_w,
                       nachname(spnr), team_name(besitzer)));
  return true;
}

bool Spieler_Probe_Entfernen(int spnr, bool zeigen) {
  const int team = Spieler_Kontext_Aktives_Team();
  if (!im_team(team, spnr)) return false;
  if (zeigen) meldung(team, Temp_Sprintf("Spieler %s wurde wieder aus dem Team entfernt.", nachname(spnr)));
  if (Spieler_Einsetzen_Auswahl() == spnr) Screen_Neu_Zeichnen(-1);
  // Flags, watch slot and offer count have to be read before he leaves: afterwards his flags read
  // as 0, and the other two are written back below.
  const bool war_im_team = flags_von(team, spnr) & IM_TEAM;
  const int platz = beobachtet_platz(team, spnr);
  const int32_t angebote = Spieler_Wert(SP_ANGEBOTSZAEHLER, spnr, 0, WERT_LESEN);
  if (!Teamspieler_Kommt_Oder_Geht(spnr, team, 0, -1, 0, 0, -1, false)) return false;
  // The player keeps his watch slot and his offer count.
  if (uint16_t* b = beobachtet(team); b && platz >= 0) b[platz] = static_cast<uint16_t>(spnr);
  Spieler_Wert(SP_ANGEBOTSZAEHLER, spnr, angebote, WERT_SCHREIBEN);
  // Only a gap in the line-up calls for laying it out again.
  if (war_im_team) nach_kader_aktion(team);
  return true;
}

// Switches the release on or off and returns false when nothing was changed.
bool Spieler_Freigabe(int team, int spnr, bool zeigen) {
  if (!im_team(team, spnr)) return false;
  const uint32_t f = flags_von(team, spnr);
  // An offer blocks only the withdrawal; a release can be given at any time.
  if ((f & FREIGABE) && Richter_Angebot_Suchen(spnr, -1, -1, -1)) {
    if (zeigen)
      meldung(team, Temp_Sprintf("Für %s liegt bereits mindestens ein Angebot vor. Sie müssen daher die Auktion "_w
                                 "abwarten und evtl. danach die Freigabe zurückziehen."_w,
                                 nachname(spnr)));
    return false;
  }
  flag(team, spnr, FREIGABE, !(f & FREIGABE));
  // `f` still holds the flags from before the switch, so this reports a release just given and
  // stays silent on a withdrawal.
  if (!(f & FREIGABE) && zeigen)
    meldung(team, Temp_Sprintf("%s teilte heute offiziell mit, daß Spieler %s den Verein verlassen kann, falls ein "_w
                               "anderer Club Interesse anmeldet."_w,
                               team_name(team), nachname(spnr)));
  return true;
}

uint8_t Spieler_Kontext_Beobachten_Call(int, int32_t, int32_t spnr, int32_t besitzer) {
  const int team = Spieler_Kontext_Aktives_Team();
  if (beobachtet(team) == nullptr) return 0;
  // A second click gives the slot back.
  if (Team_Spieler_Wird_Beobachtet(team, spnr)) {
    Team_Spieler_Beobachtung_Loeschen(team, spnr);
    Spieler_Suche_Neu(besitzer);
    return 1;
  }
  // A failure here is told to the manager as a full list, with the number of slots.
  if (Team_Spieler_Beobachten(team, spnr)) {
    Spieler_Suche_Neu(besitzer);
    return 1;
  }
  meldung(team, Temp_Sprintf("Sie können nur maximal %d Spieler beobachten!"_w, TEAM_BEOBACHTET_PLAETZE));
  return 0;
}

uint8_t Spieler_Kontext_Zentrieren_Call(int, int32_t, int32_t spnr, int32_t) {
  // The search screen is tried only if the line-up screen did not centre the player.
  return Spieler_Einsetzen_Zentrieren(spnr) || Spieler_Suche_Zentrieren(spnr) ? 1 : 0;
}

bool Spieler_Gesundspritzen_Ausfuehren(int spnr) {
  const int team = Spieler_Kontext_Aktives_Team();
  const int32_t verletzung = Spieler_Verletzung_Nr(spnr);
  const char* name = Spieler_Verletzung_Name(verletzung);
  // The capacity of stadium block 15 improves the chances. A negative capacity or a stadium not
  // yet set up counts as 0.
  const int32_t plaetze = Stadion_Initialisiert() ? std::max(Stadion_Block_Plaetze(team, 15), 0) : 0;
  // The draw must exceed 60 with no places, 30 with one and 0 with two.
  if (Zufall(0, 100) > 60 - 30 * plaetze) {
    Spieler_Wert(SP_VERLETZUNG_TAGE, spnr, 0, WERT_SCHREIBEN);
    // Days and flag go together: menu and hover text judge an injury by the flag, so resetting the
    // days alone would leave him marked as injured.
    if (im_team(team, spnr)) flag(team, spnr, VERLETZT, false);
    meldung(team, Temp_Sprintf("Dank den modernen Errungenschaften der Pharmaindustrie gelang es, den Spieler %s "
                               "(Verletzung: %s) wieder fit zu machen. Er steht Ihrem Team ab sofort wieder zur "
                               "Verfügung."_w,
                               nachname(spnr), name ? name : ""));
    return true;
  }
  // A failure lengthens the injury: 7 days left and a draw of 14 make 21 days, reported as 21 / 7
  // + 1 = 4 weeks.
  const int32_t tage = Spieler_Verletzung_Tage(spnr) + Zufall(7, 28);
  Spieler_Wert(SP_VERLETZUNG_TAGE, spnr, tage, WERT_SCHREIBEN);
  const int wochen = tage / 7 + 1;
  meldung(team,
          Temp_Sprintf("Leider reagierte Spieler %s (Verletzung: %s) alles andere als positiv auf Ihre "
                       "Spritzenkur. Sein Gesundheitszustand verschlechterte sich rapide, so daß er nunmehr für "_w
                       "ca. %d %s ausfällt."_w,
                       nachname(spnr), name ? name : "", wochen, wochen == 1 ? "Woche" : "Wochen"));
  return false;
}

// Switches the task: a second call for the same player takes it away again, and for a captain that
// leaves the team without one.
void Spieler_Kontext_Aufgabe(int team, int spnr, int aufgabe) {
  if (!im_team(team, spnr) || aufgabe < 0 || aufgabe > 3) return;
  const uint32_t bit = kAufgabeFlag[aufgabe];
  const bool hatte = flags_von(team, spnr) & bit;
  // One captain per team; several takers of a kind may exist.
  if (aufgabe == 0 && !hatte) {
    // Sized for the transfer market's player limit, which is also the limit passed to the call
    // that fills it.
    int32_t alle[MAX_TRANSFERMARKTSPIELER];
    const int n = Teamspieler_Ins_Array(team, alle, MAX_TRANSFERMARKTSPIELER, 0);
    for (int i = 0; i < n; ++i) flag(team, alle[i], bit, false);
  }
  flag(team, spnr, bit, !hatte);
}
