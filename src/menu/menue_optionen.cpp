/*
 * Builds the options context menu with its submenus and carries out what is picked there, and also
 * serves the mailbox icon, a table of menu colours and two event flags. A submenu is filled afresh
 * from the live settings when it is asked for, and it carries its entry number in the main menu as
 * its value. A click comes back to the submenu procedure with that value, so builder and procedure
 * must agree on the same numbers. Settings for all managers are kept in Menue_Screen; those of the
 * current manager are bytes fetched through the manager hooks, which are null when nobody is
 * current. Menus and formatted texts sit in static storage, because the entries keep pointers to
 * them after the builder has returned.
 */
#include "menu/menue_optionen.h"

#include <strings.h>

#include <cstdio>
#include <cstring>

#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "graphics/resfile.h"
#include "graphics/screen.h"
#include "graphics/sound_slots.h"
#include "host/cp1252.h"
#include "host/host.h"
#include "host/input.h"
#include "menu/menue_check.h"
#include "menu/menue_kontextmenue.h"
#include "menu/menue_navigation.h"
#include "menu/menue_requester.h"
#include "menu/menue_zeichnen.h"
#include "platform/anzeige.h"
#include "platform/debug.h"
#include "platform/disk.h"
#include "platform/fenster.h"
#include "platform/maus.h"
#include "platform/menue_sound.h"
#include "platform/temp.h"
#include "platform/timer.h"

namespace {

// Where option n lies in the saved block: options 1..9 first, option 0 after them.
int index_von(int nummer) { return nummer == 0 ? 9 : nummer - 1; }

// Gives a reference into the block, so assigning to it changes the setting itself. Option 1 is
// byte 0, option 9 is byte 8 and option 0 is byte 9. There is no range check here; callers must
// pass 0..9.
int8_t& option(int nummer) { return reinterpret_cast<int8_t&>(Menue_Screen.optionen[index_von(nummer)]); }

// The position is the submenu entry and the value its minutes, 0 meaning no limit. Builder and
// click handler both index this table, so a new value needs no other change unless it exceeds
// OPTIONEN_ZEITLIMIT_MAX_MINUTEN, above which Globale_Optionen_Begrenzen would cut it.
constexpr int ZEITLIMIT_MINUTEN[] = {0, 1, 2, 3, 5, 10, 15, 20, 30};
constexpr int ZEITLIMITS = sizeof ZEITLIMIT_MINUTEN / sizeof ZEITLIMIT_MINUTEN[0];

// The eight live-match flags of the menu and the options they switch.
// clang-format off
constexpr const char* LIVE_TEXTE[] = {"Motivation vor dem Spiel",     "Motivation in der Halbzeit",
                                      "Statistik nach dem Spiel",     "Eckballschützen-Auswahl"_w,
                                      "Freistossschützen-Auswahl"_w, "Elfmeterschützen-Auswahl"_w,
                                      "Manager-Live-Automatik",       "Action-Control_Pad"};
// clang-format on
constexpr int LIVE_OPTION[] = {3, 4, 5, 6, 7, 8, 1, 9};
// Texts and option numbers are paired by position, and both tables must have this many elements:
// entry 0 switches option 3, entry 6 option 1, entry 7 option 9.
constexpr int LIVE_FLAGS = 8;

// clang-format off
const char* const MUSIK_TEXTE[MUSIK_TITEL + 1] = {"Keine", "\"Veltra-Sound I\"", "\"Veltra-Sound II\"",
                                                  "\"Veltra-Sound III\"", "\"Jazz\"", "\"Soft\"", "\"Modern\"",
                                                  "\"Funk\""};
// clang-format on

constexpr const char* EINBLENDEN_TEXTE[] = {"...am nächsten Kalendertag"_w, "...am nächsten Spieltag"_w,
                                            "...wenn ein Manager ein Spiel hat",
                                            "...wenn ein Manager ein Spiel hat oder eine Nachricht vorliegt"};

// Entry numbers in the main options menu, from "Ergebnisse und Tabellen" to "Exakte
// Live-Spielberechnung". Inserting an entry above them shifts these two, the case labels of the
// submenu procedure and the other entry numbers used below.
constexpr int WETTBEWERB_MENUE_ERSTES = 5, WETTBEWERB_MENUE_LETZTES = 9;

// References, not copies, so hooks entered into the global tables later on are seen here too.
const Menue_Manager_Anbindung& manager_haken = Menue_Manager_Haken;
const Menue_Spiel_Anbindung& spiel_haken = Menue_Spiel_Haken;

// A negative number means that no manager is current.
int manager() { return Menue_Screen.manager; }

bool spiel_laeuft() { return spiel_haken.Option_Bilder_Anzeigen() != 0; }

// Byte 0 holds the help bits, byte 1 the event animation bits and byte 2 the chosen music entry.
// The result is null without a current manager, so callers must test it before use.
uint8_t* manager_optionen() { return manager() >= 0 ? manager_haken.Manager_Optionen(manager()) : nullptr; }

// Falls back to an empty text for a negative team or a null from the hook, so the result can go
// straight into a "%s".
const char* team_name(int team) {
  const char* n = team >= 0 ? spiel_haken.Team_String(193, team) : nullptr;
  return n ? n : "";
}

int manager_anzahl() { return manager_haken.Manager_Anzahl(); }

// Meant to be ORed into an entry's status next to its other bits.
uint16_t markiert(bool an) { return an ? EINTRAG_MARKIERT : 0; }

// The hook counts the modes from 1 while the entries count from 0: mode 1 marks entry 0, mode 4
// marks entry 3.
int32_t rueckkehr() { return spiel_haken.Menue_Rueckkehr(); }

// The four modes of when the menus come back, the current one marked.
void einblenden_eintraege(Menue_Kontextmenue& k) {
  for (int i = 0; i < 4; ++i) {
    k.text[i] = EINBLENDEN_TEXTE[i];
    k.status[i] = 0x0221 | markiert(rueckkehr() == i + 1);
  }
}

// Stores entry 0..3 as mode 1..4 and ignores other entries. Both the submenu of the options and
// the separate menu for this setting end up here.
void rueckkehr_setzen(int eintrag) {
  if (eintrag >= 0 && eintrag < 4) spiel_haken.Menue_Rueckkehr_Setzen(eintrag + 1);
}

uint8_t einblenden_call(int eintrag, int32_t, int32_t, int32_t) {
  rueckkehr_setzen(eintrag);
  return 0;
}

// The texts the entries point at live as long as the menu.
Menue_Kontextmenue optionen_menue, unter_menue, einblenden_menue, briefkasten_menue;
// frage is shared by all the questions below, so a text in it is good only until the next question
// is formatted.
char titel[48], kopf[96], frage[256];
const char* const DAUER_TEXTE[10] = {"1 (kurz)", "2", "3", "4", "5", "6", "7", "8", "9", "10 (sehr lang)"};

// Turns the entry into milliseconds: entry 4 is 5 minutes, hence 300000.
void zeitlimit_waehlen(int eintrag) {
  if (eintrag < 0 || eintrag >= ZEITLIMITS) return;
  const uint32_t neu = static_cast<uint32_t>(ZEITLIMIT_MINUTEN[eintrag]) * 60000u;
  // Picking the limit already in force must not reset the start of the time bar.
  if (neu == Menue_Screen.zeitlimit) return;
  Menue_Zeitlimit_Setzen(neu);
  Menue_Zeitbalken_Start_Setzen(0);
}

// Bit 0x1 stands for the weekly and 0x2 for the monthly saved game, independent of each other.
// Switching off happens at once; switching on first explains the cost and needs a yes, otherwise
// the option stays as it was.
void autosave_schalten(int eintrag) {
  const int bit = eintrag == 0 ? 0x1 : 0x2;
  int8_t& o = option(OPTION_AUTOSAVE);
  if (o & bit) {
    o = static_cast<int8_t>(o & ~bit);
    return;
  }
  std::snprintf(frage, sizeof frage, "%s",
                eintrag == 0 ? "Diese Option bewirkt, daß jede Woche ein Spielstand namens \"autosave_woche.zml\" im "
                               "Spielstand-Verzeichnis abgelegt wird. Das dauert u.U. ein paar Sekunden, kann aber "
                               "z.B. bei Stromausfall Gold wert sein. Möchten Sie das ?"_w
                             : "Diese Option bewirkt, daß jeden Monat ein Spielstand namens \"autosave_monat.zml\" im "
                               "Spielstand-Verzeichnis abgelegt wird. Das dauert u.U. ein paar Sekunden, kann aber "
                               "z.B. bei Stromausfall Gold wert sein. Möchten Sie das ?"_w);
  if (Menue_Requester(REQUESTER_FRAGE, manager(), frage, "Ja, sicher ist sicher !", "Nein, mein Stromnetz ist stabil!",
                      0))
    o = static_cast<int8_t>(o | bit);
}

// The help byte holds two pairs of bits: 0x1 normal and 0x2 quick text, 0x4 normal and 0x8 quick
// sound. An entry flips its own bit and, if both of the pair are then set, clears the other. With
// 0x1 set, entry 2 gives 0x3 and then 0x2; picking entry 2 again gives 0, no text at all.
void hilfe_setzen(int eintrag) {
  uint8_t* o = manager_optionen();
  if (o == nullptr) return;
  uint8_t& b = o[0];
  switch (eintrag) {
    // Clears the whole byte, so spoken help goes off together with the texts.
    case 0: b = 0; break;
    case 1:
      b ^= 0x1;
      if ((b & 0x3) == 0x3) b &= static_cast<uint8_t>(~0x2);
      break;
    case 2:
      b ^= 0x2;
      if ((b & 0x3) == 0x3) b &= static_cast<uint8_t>(~0x1);
      break;
    // Only the sound pair is cleared; the choice of text stays.
    case 3: b &= static_cast<uint8_t>(~0xC); break;
    case 4:
      b ^= 0x4;
      if ((b & 0xC) == 0xC) b &= static_cast<uint8_t>(~0x8);
      break;
    case 5:
      b ^= 0x8;
      if ((b & 0xC) == 0xC) b &= static_cast<uint8_t>(~0x4);
      break;
    default: return;
  }
  // Spoken help explains the texts it goes with.
  if ((eintrag == 4 || eintrag == 5) && (b & 0xC) && !(b & 0x3)) b |= 0x1;
}

// The competitions of the rule submenus as they were last offered, entry by entry.
int32_t regel_wettbewerbe[KONTEXT_EINTRAEGE];
// Copies of the names, since the menu entries need texts that outlast the builder. Names longer
// than 47 characters are cut.
char regel_namen[KONTEXT_EINTRAEGE][48];
int regel_anzahl = 0;

// Submenu 5..9 toggles rule 1..5 of a competition.
int regel_von(int untermenue) { return untermenue - WETTBEWERB_MENUE_ERSTES + 1; }

// Fills entries and regel_wettbewerbe side by side, so that entry i belongs to competition i of
// the list. A competition without a name takes up no entry: of the ids 4, 9 and 12 with 9
// nameless, entry 0 is 4 and entry 1 is 12. The list stops at KONTEXT_EINTRAEGE entries.
void regel_eintraege(Menue_Kontextmenue& k, int untermenue) {
  constexpr int kLiveAuslosung = 7;
  int32_t ids[128];
  regel_anzahl = 0;
  const int n = spiel_haken.Ausgeloste_Wettbewerbe(ids, 128, untermenue == kLiveAuslosung);
  for (int i = 0; i < n && regel_anzahl < KONTEXT_EINTRAEGE; ++i) {
    const char* name = spiel_haken.Wettbewerb_Name(ids[i]);
    if (name == nullptr || name[0] == '\0') continue;
    const bool an = spiel_haken.Wettbewerb_Regel(ids[i], regel_von(untermenue)) != 0;
    std::snprintf(regel_namen[regel_anzahl], sizeof regel_namen[regel_anzahl], "%s", name);
    k.text[regel_anzahl] = regel_namen[regel_anzahl];
    k.status[regel_anzahl] = EINTRAG_AN | 0x0210 | markiert(an);
    regel_wettbewerbe[regel_anzahl++] = ids[i];
  }
  // The line shown in place of an empty list has no procedure, and regel_anzahl is 0, so
  // regel_schalten would turn down its entry as well.
  if (regel_anzahl == 0) {
    k.text[0] = "(kein ausgeloster Wettbewerb vorhanden)";
    k.status[0] = EINTRAG_OHNE_HELL;
    k.prozedur[0] = nullptr;
  }
}

// The entry is an index into the list left by the last regel_eintraege, so that must have been
// built for the submenu being clicked.
void regel_schalten(int eintrag, int untermenue) {
  if (eintrag < 0 || eintrag >= regel_anzahl) return;
  spiel_haken.Wettbewerb_Regel_Setzen(regel_wettbewerbe[eintrag], regel_von(untermenue), 2);
}

// Asks twice and stops at the first no. The team number is fetched once at the start, because the
// messages and the deletion need it before the current manager is unset at the end.
void manager_rauswerfen() {
  const int team = manager();
  // The submenu already clears the entry's status at one manager; this check makes sure the last
  // one is not deleted here either.
  if (manager_anzahl() < 2) {
    Menue_Requester(REQUESTER_MELDUNG, team,
                    "Sie sind der einzige Manager. Um sich selbst \"rauswerfen\" müssen Sie lediglich das Spiel "
                    "beenden..."_w,
                    nullptr, nullptr, 0);
    return;
  }
  const char* name = spiel_haken.Team_String(300, team);
  std::snprintf(frage, sizeof frage, "Soll %s wirklich seine Manager-Karriere in diesem Spiel beenden ?",
                name ? name : "");
  if (!Menue_Requester(REQUESTER_FRAGE, team, frage, "Ja, weg mit ihm!", "Nein, das war ein Versehen!", 0)) return;
  std::snprintf(frage, sizeof frage,
                "%s, ich frage Sie nun zum letzten Mal: Wollen Sie Ihren Club %s wirklich im Stich lassen ?",
                name ? name : "", team_name(team));
  if (!Menue_Requester(REQUESTER_FRAGE, team, frage, "Ja, sag ich doch!", "Hmmm...nein, doch nicht!", 0)) return;
  Menue_Requester(REQUESTER_MELDUNG, team,
                  "Na gut, dann tschüß, es war ne' schöne Zeit mit Dir... vielleicht sehen wir uns ja irgendwann "
                  "wieder..."_w,
                  nullptr, nullptr, 0);
  manager_haken.Manager_Loeschen(team);
  // The number now belongs to a deleted manager. With -1, manager_optionen gives null and the
  // per-manager settings are left alone until someone else is current.
  Menue_Screen.manager = -1;
}

// Picture 1237 over the whole screen until a mouse button is pressed and let go.
void credits_zeigen() {
  // May be null; then no backup is made and the function leaves below without drawing.
  Bitmap* seite = Menue_Screen_Seite();
  const int tiefe = Screen_Seiten.tiefe == 15 ? 15 : 16;
  auto* bild = static_cast<Bitmap*>(Load_Resource(Resource_Datei_Tabelle[0].handle, CREDITS_BILD, tiefe, nullptr));
  // A packed picture is unpacked into a new bitmap and the packed one is freed here. If unpacking
  // fails, bild becomes null and the check below catches it.
  if (bild && bild->gepackt) {
    Bitmap* offen = Resource_Grafik_Entpacken(bild, tiefe);
    Bitmap_Befreien(bild);
    bild = offen;
  }
  // Holds the covered screen until the picture goes away, in the page's own width and colour
  // depth, 480 rows high.
  Bitmap* sicherung = seite ? Bitmap_Anlegen(seite->breite, 480, seite->bits) : nullptr;
  // Either one may be null here while the other still has to be freed, so this relies on
  // Bitmap_Befreien accepting null.
  if (bild == nullptr || sicherung == nullptr) {
    Bitmap_Befreien(bild);
    Bitmap_Befreien(sicherung);
    return;
  }
  Bitmap_Blit(seite, 0, 0, seite->breite, 480, sicherung, 0, 0);
  Bitmap_Blit(bild, 0, 0, bild->breite, bild->hoehe, seite, 0, 0);
  Bitmap_Befreien(bild);
  // Headless, nobody is there to press a button unless the script says so.
  const auto niemand = [] { return host::headless() && host::input_pending() == 0; };
  // Messages must be fetched while waiting, or the mouse state and the quit flag would not change.
  // It sleeps only when no message was there, and it also ends when the program is closing.
  while (Win95_Maustasten() == 0 && !Beenden_Flag && !niemand())
    if (!Win95_Nachricht_Holen()) Win95_Sleep_Eins();
  // Waits for the release, so that the click that closes the picture does not reach the menus
  // underneath.
  if (!niemand()) Maus_Loslassen_Abwarten(3);
  Bitmap_Blit(sicherung, 0, 0, sicherung->breite, 480, seite, 0, 0);
  Bitmap_Befreien(sicherung);
}

}  // namespace

// --- Global options ----------------------------------------------------------

int Globale_Optionen(int nummer) {
  // option() does not check its number, so it is done here; an unknown one is logged and reads as
  // 0.
  if (nummer < 0 || nummer >= GLOBALE_OPTIONEN) {
    Debug_Printf("Globale_Optionen:unbek. Modus\n");
    return 0;
  }
  return option(nummer);
}

// START is ordered by option number, not by place in the block: its first value, 2, is option 0
// and lands in byte 9.
void Globale_Optionen_Vorbelegen() {
  static const int8_t START[GLOBALE_OPTIONEN] = {2, 1, 0, 1, 1, 1, 0, 0, 1, 1};
  for (int n = 0; n < GLOBALE_OPTIONEN; ++n) option(n) = START[n];
  // These two bytes belong to no option number, so the loop above does not reach them.
  Menue_Screen.optionen[10] = Menue_Screen.optionen[11] = 0;
  Menue_Screen.zeitlimit = 0;
}

// Forces each value into the range the menus can show, for settings that did not come from a click
// here. Autosave keeps its two bits, the match length becomes an entry number 0..9 (12 becomes 9),
// and the live flags become 0 or 1.
void Globale_Optionen_Begrenzen() {
  option(OPTION_AUTOSAVE) = static_cast<int8_t>(option(OPTION_AUTOSAVE) & 0x3);
  int8_t& dauer = option(OPTION_LIVE_DAUER);
  if (dauer < 0) dauer = 0;
  if (dauer > 9) dauer = 9;
  for (int n : LIVE_OPTION) option(n) = option(n) ? 1 : 0;
  // The stored limit is a signed word: a negative one means none.
  const int32_t limit = static_cast<int32_t>(Menue_Screen.zeitlimit);
  // The later comparison uses the signed copy, so a negative limit set to 0 here is not touched
  // again: 0xFFFFFFFF reads as -1 and ends as 0.
  if (limit < 0) Menue_Screen.zeitlimit = 0;
  if (limit > OPTIONEN_ZEITLIMIT_MAX_MINUTEN * 60000) Menue_Screen.zeitlimit = OPTIONEN_ZEITLIMIT_MAX_MINUTEN * 60000;
}

// Entry 1 is piece 0. Entry 0, "Keine", would give -1, which is why the submenu procedure does not
// start music for it.
int Menue_Musikstueck_Aus_Option(int wert) { return wert - 1; }

void Menue_Icon_Hilfe_Sound() {
  Menue_Icon* i = Menue_Get_Aktives_Icon();
  if (i == nullptr) return;
  // Runs before hilfe_nr is read, so a number set by the icon's help procedure still counts. A
  // negative number means no spoken help.
  if (i->hilfe) i->hilfe(i);
  if (i->hilfe_nr >= 0) Menue_Hilfe_Sound_Spielen(i->hilfe_nr);
}

// --- The options menu --------------------------------------------------------

Menue_Kontextmenue* Menue_Optionen_Kontextmenue() {
  // Without a running game there is no menu, and callers must expect null.
  if (!spiel_laeuft()) return nullptr;
  Menue_Kontextmenue& k = optionen_menue;
  std::snprintf(titel, sizeof titel, "Optionen (%s):", DISK_VERSION);
  Menue_Init_Kontextmenue(&k, titel, 0, EINTRAG_AN, &Menue_Optionen_Kontext_Prozedur);
  // Copied into a static buffer, because the menu entry keeps its pointer longer than the
  // temporary text is sure to last.
  std::snprintf(kopf, sizeof kopf, "%s", Temp_Sprintf("--- Optionen NUR für %s ---"_w, team_name(manager())));
  const char* texte[OPTIONEN_EINTRAEGE] = {"--- Optionen für ALLE Manager ---"_w,
                                           "Laden/Speichern",
                                           "Mitspieler",
                                           "Zeitbeschränkung"_w,
                                           "Live-Übertragung"_w,
                                           "Ergebnisse und Tabellen",
                                           "Elf des Tages",
                                           "Live-Auslosung",
                                           "Videotext-Anzeige langsamer",
                                           "Exakte Live-Spielberechnung",
                                           "Live-Spiel-Dauer",
                                           "Spielstand zwischenspeichern",
                                           "Menü einblenden"_w,
                                           kopf,
                                           "Hilfesystem",
                                           "Hintergrundmusik",
                                           "Ereignis-Animationen",
                                           "Credits",
                                           "Spiel beenden (snief...)"};
  for (int e = 0; e < OPTIONEN_EINTRAEGE; ++e) {
    k.text[e] = texte[e];
    // Entries 1 to 12 and 14 to 16 open submenus, 0 and 13 are headings, and 17 and 18 act
    // directly through Menue_Optionen_Kontext_Prozedur.
    if (e >= 1 && e <= 16 && e != 13) k.untermenue[e] = &Menue_Optionen_Kontext_Untermenue_Erzeugen;
  }
  k.status[0] = k.status[13] = EINTRAG_TRENNER | EINTRAG_OHNE_HELL;
  // Taking the procedure away makes the two headings do nothing when clicked.
  k.prozedur[0] = k.prozedur[13] = nullptr;
  for (int e : {12, 16, 17}) k.status[e] |= EINTRAG_TRENNER;
  return &k;
}

// Fills the one shared unter_menue, so a returned submenu holds only until the next one is built.
// The entry number goes into it as its value and later selects the case in
// Menue_Optionen_Untermenue_Prozedur. Heading 13 has no case, but it is given no submenu builder
// either.
Menue_Kontextmenue* Menue_Optionen_Kontext_Untermenue_Erzeugen(Menue_Kontextmenue*, int eintrag) {
  if (eintrag < 1 || eintrag > 16) {
    Debug_Printf("Menue_Optionen_Kontext_Untermenue_Erzeugen: falsches flag!\n");
    return nullptr;
  }
  Menue_Kontextmenue& k = unter_menue;
  Menue_Init_Kontextmenue(&k, nullptr, eintrag, EINTRAG_AN, &Menue_Optionen_Untermenue_Prozedur);
  const uint8_t* mo = manager_optionen();
  switch (eintrag) {
    case 1:
      k.text[0] = "Speichern";
      k.text[1] = "Speichern unter neuem Namen";
      k.text[2] = "Laden";
      k.status[1] |= EINTRAG_TRENNER;
      break;
    case 2:
      k.text[0] = "Neuer Manager";
      k.text[1] = "Manager rauswerfen";
      // Twelve managers are the most allowed; the submenu procedure tests the same limit again
      // before it lets another one join.
      if (manager_anzahl() >= 12) k.status[0] = 0;
      if (manager_anzahl() <= 1) k.status[1] = 0;
      break;
    case 3: {
      // Static, because the entries point at these texts after the function has returned.
      static char texte[ZEITLIMITS][16];
      for (int i = 0; i < ZEITLIMITS; ++i) {
        const int m = ZEITLIMIT_MINUTEN[i];
        if (m == 0)
          std::snprintf(texte[i], sizeof texte[i], "Keine");
        else
          std::snprintf(texte[i], sizeof texte[i], m == 1 ? "%d Minute" : "%d Minuten", m);
        k.text[i] = texte[i];
        // Compared in milliseconds, as the limit is stored. A limit that is not in the table
        // leaves every entry unmarked.
        k.status[i] = 0x0221 | markiert(Menue_Screen.zeitlimit == static_cast<uint32_t>(m) * 60000u);
      }
      break;
    }
    case 4:
      for (int i = 0; i < LIVE_FLAGS; ++i) {
        k.text[i] = LIVE_TEXTE[i];
        k.status[i] = EINTRAG_AN | 0x0210 | markiert(option(LIVE_OPTION[i]) != 0);
      }
      k.status[5] |= EINTRAG_TRENNER;
      break;
    case 10:
      for (int i = 0; i < 10; ++i) {
        k.text[i] = DAUER_TEXTE[i];
        k.status[i] = EINTRAG_AN | 0x0220 | markiert(option(OPTION_LIVE_DAUER) == i);
      }
      break;
    case 11:
      k.text[0] = "Wöchentlich"_w;
      k.text[1] = "Monatlich";
      for (int i = 0; i < 2; ++i)
        k.status[i] = EINTRAG_AN | EINTRAG_HAKEN | markiert(option(OPTION_AUTOSAVE) & (1 << i));
      break;
    case 12: einblenden_eintraege(k); break;
    case 14: {
      // Without a manager the byte counts as 0, which marks "Kein Hilfetext" and "Kein
      // Hilfesound".
      const uint8_t b = mo ? mo[0] : 0;
      // clang-format off
      const char* texte[] = {"Kein Hilfetext",  "Hilfetext normal",   "Hilfetext schnell",
                             "Kein Hilfesound", "Hilfesound normal",  "Hilfesound schnell"};
      // clang-format on
      const bool an[] = {!(b & 0x3), (b & 0x1) != 0, (b & 0x2) != 0, !(b & 0xC), (b & 0x4) != 0, (b & 0x8) != 0};
      for (int i = 0; i < 6; ++i) {
        k.text[i] = texte[i];
        k.status[i] = 0x0221 | markiert(an[i]);
      }
      k.status[2] |= EINTRAG_TRENNER;
      break;
    }
    case 15: {
      // Refilled each time the submenu is built; static for the same reason as the time limit
      // texts.
      static char eigene[MENUE_SOUND_MAX][64];
      for (int i = 0; i <= MUSIK_TITEL; ++i) {
        k.text[i] = MUSIK_TEXTE[i];
        k.status[i] = 0x1221 | markiert(mo && mo[2] == i);
      }
      k.status[MUSIK_TITEL] |= EINTRAG_TRENNER;
      // Then the user's sounds of the menu sound folder, without ".wav".
      for (int n = 0; n < MENUE_SOUND_MAX && MUSIK_TITEL + 1 + n < KONTEXT_EINTRAEGE; ++n) {
        const char* name = Menue_Sound_Name(n);
        // The first missing name ends the list.
        if (name == nullptr) break;
        std::snprintf(eigene[n], sizeof eigene[n], "%s", name);
        const std::size_t l = std::strlen(eigene[n]);
        // The case of the ending does not matter: "Jubel.WAV" is shown as "Jubel". A name that is
        // nothing but ".wav" stays whole, so no entry is left blank.
        if (l > 4 && strcasecmp(eigene[n] + l - 4, ".wav") == 0) eigene[n][l - 4] = '\0';
        // The user's sounds continue the numbering of the built-in titles, and this entry number
        // is what byte 2 stores. A stored choice therefore means a position in the sound list, not
        // a file name.
        const int e = MUSIK_TITEL + 1 + n;
        k.text[e] = eigene[n];
        k.status[e] = 0x1221 | markiert(mo && mo[2] == e);
      }
      break;
    }
    case 16: {
      const uint8_t b = mo ? mo[1] : 0;
      k.text[0] = "Häufige Sequenzen"_w;
      k.text[1] = "Seltene Sequenzen";
      // Entry 0 shows bit 0x1 and entry 1 bit 0x2, the same bits the submenu procedure flips.
      for (int i = 0; i < 2; ++i) k.status[i] = 0x0211 | markiert(b & (1 << i));
      break;
    }
    default:
      // The competition rules: one entry per drawn top-level competition.
      if (eintrag >= WETTBEWERB_MENUE_ERSTES && eintrag <= WETTBEWERB_MENUE_LETZTES) regel_eintraege(k, eintrag);
      break;
  }
  return &k;
}

// Receives the entries that act without a submenu; any other number is only logged.
uint8_t Menue_Optionen_Kontext_Prozedur(int eintrag, int32_t, int32_t, int32_t) {
  switch (eintrag) {
    case 17: credits_zeigen(); break;
    case 18:
      // Yes passes the quit request to the game loop, which ends the game.
      if (Menue_Requester(REQUESTER_FRAGE, manager(),
                          "Möchten Sie sich wirklich schon vom VELTRA-Rirudozidizidur trennen ?"_w,
                          "Ja, muß leider sein..."_w, "Ich kann es einfach nicht !!!", 0))
        spiel_haken.Disk_Anforderung(5);
      break;
    default: Debug_Printf("Menue_Optionen_Kontext_Prozedur: falscher Eintrag %d!\n", eintrag); break;
  }
  return 0;
}

// untermenue is the value the builder gave the menu, which is the main menu's entry number.
// Entries are checked against their range in each case, since both numbers come from outside. The
// manager's bytes may be null, so the cases for music and animations test them first.
uint8_t Menue_Optionen_Untermenue_Prozedur(int eintrag, int32_t untermenue, int32_t, int32_t) {
  uint8_t* mo = manager_optionen();
  switch (untermenue) {
    case 1: {
      // "Speichern", "Speichern unter neuem Namen", "Laden".
      constexpr int32_t kAnforderung[3] = {3, 2, 1};
      if (eintrag >= 0 && eintrag < 3) spiel_haken.Disk_Anforderung(kAnforderung[eintrag]);
      break;
    }
    case 2:
      // "Neuer Manager" opens the set-up screen for one more manager.
      if (eintrag == 0 && manager_anzahl() < 12) spiel_haken.Manager_Beitritt();
      if (eintrag == 1) manager_rauswerfen();
      break;
    case 3: zeitlimit_waehlen(eintrag); break;
    case 4:
      if (eintrag >= 0 && eintrag < LIVE_FLAGS) option(LIVE_OPTION[eintrag]) = option(LIVE_OPTION[eintrag]) ? 0 : 1;
      break;
    case 5:
    case 6:
    case 7:
    case 8:
    case 9: regel_schalten(eintrag, untermenue); break;
    case 10:
      // Stores the entry, not the number shown: "1 (kurz)" is kept as 0 and "10 (sehr lang)" as 9.
      if (eintrag >= 0 && eintrag <= 9) option(OPTION_LIVE_DAUER) = static_cast<int8_t>(eintrag);
      break;
    case 11:
      if (eintrag == 0 || eintrag == 1) autosave_schalten(eintrag);
      break;
    case 12: rueckkehr_setzen(eintrag); break;
    case 14: hilfe_setzen(eintrag); break;
    case 15:
      // Picking the title already chosen changes nothing, so its music is not started over.
      if (mo && eintrag >= 0 && eintrag < KONTEXT_EINTRAEGE && mo[2] != eintrag) {
        mo[2] = static_cast<uint8_t>(eintrag);
        // The old piece is stopped in either case; with "Keine" it simply stays silent.
        Musik_Stop(0);
        if (eintrag != 0) Musik_Start(Menue_Musikstueck_Aus_Option(eintrag), 0);
      }
      break;
    case 16:
      // Flips just the chosen bit: from 0x3, entry 1 leads to 0x1 and the frequent sequences stay
      // on.
      if (mo && (eintrag == 0 || eintrag == 1)) mo[1] ^= static_cast<uint8_t>(1 << eintrag);
      break;
    default: Debug_Printf("Menue_Optionen_Untermenue_Prozedur: falsches Untermenue %d!\n", untermenue); break;
  }
  return 0;
}

// Offers the same four modes as submenu 12 in a menu of its own. It has its own static menu and
// procedure, so it does not disturb an options submenu.
Menue_Kontextmenue* Menue_Einblenden_Kontextmenue(Menue_Icon*) {
  if (!spiel_laeuft()) return nullptr;
  Menue_Kontextmenue& k = einblenden_menue;
  Menue_Init_Kontextmenue(&k, "Menü einblenden..."_w, 0, 0x0021, &einblenden_call);
  einblenden_eintraege(k);
  return &k;
}

// --- The mailbox -------------------------------------------------------------

namespace {

// The menu has a single entry, so its number is not looked at. The setting is kept as a button
// state of the current manager, which is read and written back inverted.
uint8_t briefkasten_call(int, int32_t, int32_t, int32_t) {
  if (manager() < 0) return 0;
  const uint32_t an = manager_haken.Manager_Icon_Button_Lesen(manager(), BRIEFKASTEN_EINBLENDEN);
  manager_haken.Manager_Icon_Button_An_Aus(manager(), BRIEFKASTEN_EINBLENDEN, an ? 0 : 1);
  return 0;
}

}  // namespace

Menue_Kontextmenue* Menue_Briefkasten_Kontextmenue(Menue_Icon*) {
  Menue_Kontextmenue& k = briefkasten_menue;
  Menue_Init_Kontextmenue(&k, "Briefkasten-Eigenschaften", 0, 0x0011, &briefkasten_call);
  k.text[0] = "Bei jeder neuen Nachricht einblenden";
  // Without a manager the menu still opens, but its entry is unmarked and a click on it has no
  // effect.
  const bool an = manager() >= 0 && manager_haken.Manager_Icon_Button_Lesen(manager(), BRIEFKASTEN_EINBLENDEN);
  k.status[0] |= markiert(an);
  return &k;
}

// The mouse-over text is updated even when nothing is to be drawn, so it is right the next time
// the icon is shown. Drawing also needs the icon to be present on the current screen.
void Menue_Briefkasten_Anzeige(int neue_post, int zeichnen) {
  Menue_Icon* icon = Menue_Screen_Icon_Aus_Nummer(MENUE_ICON_BRIEFKASTEN);
  if (icon == nullptr) return;
  icon->info = neue_post ? "Neue Post im Briefkasten !" : "Ihr Briefkasten ist leer...";
  if (!zeichnen || !Menue_Screen_Icon_Ist_Vorhanden(MENUE_ICON_BRIEFKASTEN)) return;
  // The normal picture goes down first and an empty mailbox is then drawn darkened over it; the
  // other way round the darkening would be covered up.
  Menue_Icon_Blit(icon);
  Bitmap* seite = Menue_Screen_Seite();
  if (!neue_post && seite && icon->bitmap)
    Bitmap_Blit_Abdunkeln(icon->bitmap, 0, 0, icon->breite, icon->hoehe, seite, icon->x, icon->y, 60);
}

// --- The colour table ----------------------------------------------------------

namespace {

// Red, green and blue (0..15) of the table's colours; entry 23 has none.
struct Rgb {
  uint8_t r, g, b;
  // Tells an entry without a colour from real black, since both have 0, 0, 0. It is false for
  // entries 23, 45 and 46.
  bool gesetzt;
};
// clang-format off
constexpr Rgb kWertepaarFarben[MENUE_WERTEPAARE] = {
    {0, 7, 0, true},    {0, 0, 7, true},    {7, 0, 0, true},    {6, 0, 6, true},    {0, 6, 0, true},
    {13, 13, 0, true},  {15, 15, 15, true}, {1, 1, 1, true},    {13, 1, 1, true},   {9, 1, 1, true},
    {4, 0, 0, true},    {11, 11, 15, true}, {6, 6, 15, true},   {0, 0, 15, true},   {15, 15, 0, true},
    {10, 10, 0, true},  {9, 9, 0, true},    {5, 15, 6, true},   {2, 10, 2, true},   {0, 4, 0, true},
    {2, 2, 10, true},   {2, 2, 10, true},   {9, 1, 1, true},    {0, 0, 0, false},   {0, 0, 14, true},
    {0, 0, 10, true},   {0, 0, 5, true},    {14, 0, 0, true},   {10, 0, 0, true},   {5, 0, 0, true},
    {13, 13, 15, true}, {10, 10, 15, true}, {7, 7, 15, true},   {12, 12, 15, true}, {8, 8, 15, true},
    {4, 4, 15, true},   {10, 10, 10, true}, {8, 8, 8, true},    {6, 6, 6, true},    {15, 11, 5, true},
    {9, 8, 15, true},   {7, 7, 14, true},   {15, 12, 0, true},  {15, 10, 0, true},  {14, 8, 0, true},
    {0, 0, 0, false},   {0, 0, 0, false},
};
// clang-format on

}  // namespace

// False means only that the index is out of range; an entry without a colour still succeeds and
// gives 0. Either pointer may be null if that value is not wanted, and the second value is always
// 0.
bool Menue_Wertepaar_Lesen(int index, int32_t* erster, int32_t* zweiter) {
  if (index < 0 || index >= MENUE_WERTEPAARE) return false;
  const Rgb& f = kWertepaarFarben[index];
  // The colours follow the display's format, which a new display may change.
  if (erster) *erster = f.gesetzt ? static_cast<int32_t>(Grafik_Farbe(f.r, f.g, f.b)) : 0;
  if (zweiter) *zweiter = 0;
  return true;
}

// --- The managers' event flags ----------------------------------------------

namespace {

// Once set, a flag stays set until Menue_Ereignis_Flags_Zuruecksetzen clears both together.
bool ereignis_flags[2] = {};

}  // namespace

void Menue_Ereignis_Flag_Setzen(int flag) {
  if (flag == 0 || flag == 1) ereignis_flags[flag] = true;
}

// Returns whether either flag was set before the call. Mode -1 only asks and changes nothing, mode
// 1 also clears the three option bytes of the managers, whether or not a flag was set, and other
// modes just clear the flags.
bool Menue_Ereignis_Flags_Zuruecksetzen(int modus) {
  const bool gesetzt = ereignis_flags[0] || ereignis_flags[1];
  if (modus == -1) return gesetzt;
  if (modus == 1) {
    // Room for the twelve managers the game allows; the loop stops at 12 even if the hook reports
    // more.
    int32_t teams[12];
    const int n = manager_haken.Manager_Teams(teams);
    for (int i = 0; i < n && i < 12; ++i)
      if (uint8_t* o = manager_haken.Manager_Optionen(teams[i])) o[0] = o[1] = o[2] = 0;
    // Left out: no routine of the game reads a manager's event table, and the
    // competitions' rule settings have no value named to update them to.
  }
  ereignis_flags[0] = ereignis_flags[1] = false;
  return gesetzt;
}
