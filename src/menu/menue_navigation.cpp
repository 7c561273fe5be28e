/*
 * Moves the current manager between menus by his trail of visited ones, his ten favourite slots
 * and the section tabs, and steps or sets the numbers behind value icons. The trail, the slots and
 * the mode switches are kept by the manager and reached through the hooks; a menu is an icon
 * number looked up in Menue_Screen. The context menus are built in static records, and their entry
 * procedures change that state or open a menu by calling its icon's click procedure. Where the
 * trail's position moves, it is written before the menu opens.
 */
#include "menu/menue_navigation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "host/cp1252.h"
#include "menu/hilfe.h"
#include "menu/liste_popup.h"
#include "menu/menue_check.h"
#include "menu/menue_kontextmenue.h"
#include "menu/menue_rahmen.h"
#include "menu/menue_zeichnen.h"
#include "menu/menue_requester.h"
#include "platform/anzeige.h"
#include "platform/debug.h"
#include "platform/fenster.h"
#include "platform/maus.h"
#include "platform/sound.h"
#include "platform/temp.h"
#include "platform/timer.h"

namespace {

// Below zero, so the search for the best score, which takes only scores above 0, passes over a
// menu that already has a slot.
constexpr int SCORE_ENTFERNT = -9999;
// Ends the used part of the history. It is tested before the range check, so reaching the end is
// not logged as a wrong number.
constexpr uint16_t KEIN_MENUE = 0xFFFF;
// Entries of the favourite menus below their ten slots.
constexpr int MODUS_ERSTER = 10, MODUS_AUTOMATISCH = 11, MODUS_LEEREN = 12;

// A reference and not a copy, so hooks put in later are seen here too.
const Menue_Manager_Anbindung& haken = Menue_Manager_Haken;

// Negative when no manager is at work; the helpers below then read 0 and write nothing.
int manager() { return Menue_Screen.manager; }

// True only with a current manager and all three pointers set, so callers may use them without
// further tests.
bool verlauf_holen(Menue_Verlauf* v) {
  return manager() >= 0 && haken.Manager_Verlauf(manager(), v) && v->position && v->liste && v->verlauf;
}

// Clamped because the result is used as an index: -3 gives 0, and a position past the end gives
// the last one.
int position_von(const Menue_Verlauf& v) {
  const int p = *v.position;
  return p < 0 ? 0 : p >= MENUE_LISTE_LAENGE ? MENUE_LISTE_LAENGE - 1 : p;
}

// The unsigned parameter turns the -1 of an empty slot into a huge number, which fails the range
// test and gives null.
Menue_Icon* menue_von(uint32_t nummer) {
  return nummer <= static_cast<uint32_t>(MENUE_ICON_MAX) ? Menue_Screen.icon[nummer] : nullptr;
}

uint32_t knopf(int icon) { return manager() >= 0 ? haken.Manager_Icon_Button_Lesen(manager(), icon) : 0; }

void knopf_setzen(int icon, uint32_t wert) {
  if (manager() >= 0) haken.Manager_Icon_Button_An_Aus(manager(), icon, wert);
}

uint16_t wort(int icon) { return manager() >= 0 ? haken.Manager_Icon_Word_Data_Lesen(manager(), icon) : 0; }

void wort_setzen(int icon, uint16_t wert) {
  if (manager() >= 0) haken.Manager_Icon_Word_Data_Schreiben(manager(), icon, wert);
}

// The button state of this icon is the automatic mode; its word data holds a second, independent
// switch, starting with the first entry.
bool automatisch() { return knopf(FAVORIT_AUTOMATISCH) != 0; }

// A menu runs as if its button had been pressed to open it.
void menue_oeffnen(Menue_Icon* m) {
  // Does nothing for a null icon or one without a click procedure, so a failed lookup can be
  // passed straight in.
  if (m && m->klick) m->klick(m, KLICK_BIT29);
}

const char* info_text(const Menue_Icon* m) { return m->info ? m->info : ""; }

// The entries below the slots, shared by both favourite menus.
uint8_t modus_call(int eintrag, int32_t, int32_t, int32_t) {
  Menue_Lieblingsmenue_Modus(eintrag);
  return 0;
}

// Call it after Menue_Init_Kontextmenue, which would wipe these entries, and after the slots have
// their final status.
void modus_eintraege(Menue_Kontextmenue& k) {
  k.text[MODUS_ERSTER] = "Mit erstem Eintrag beginnen";
  k.status[MODUS_ERSTER] = wort(FAVORIT_AUTOMATISCH) ? 0x0051 : 0x0011;
  k.text[MODUS_AUTOMATISCH] = "Automatisch nach Präferenzen"_w;
  // 0x0053 is EINTRAG_AN, EINTRAG_TRENNER, EINTRAG_HAKEN and EINTRAG_MARKIERT; 0x0013 is the same
  // without the mark.
  k.status[MODUS_AUTOMATISCH] = automatisch() ? 0x0053 : 0x0013;
  k.text[MODUS_LEEREN] = "Alle Einträge auf \"leer\" setzen"_w;
  k.status[MODUS_LEEREN] = 0x0001;
  for (int e = MODUS_ERSTER; e <= MODUS_LEEREN; ++e) k.prozedur[e] = &modus_call;
  // Or-ed in, so the last slot keeps the status it was given and only gains the line that sets the
  // modes apart.
  k.status[FAVORITEN - 1] |= EINTRAG_TRENNER;
}

// The value of a value icon's target, and writing one back (rounded for whole-number targets).
float wert_lesen(const Menue_Icon_Wert& w) {
  // The first target set wins, in the order float, int32, uint16. The last one is read without a
  // test, so hat_ziel must have been true.
  if (w.ziel_f32) return *w.ziel_f32;
  if (w.ziel_i32) return static_cast<float>(*w.ziel_i32);
  return static_cast<float>(*w.ziel_u16);
}

// Writes to every target that is set, while reading takes the first. 2.5 becomes 3 in a
// whole-number target.
void wert_schreiben(Menue_Icon_Wert& w, float v) {
  if (w.ziel_f32) *w.ziel_f32 = v;
  if (w.ziel_i32) *w.ziel_i32 = static_cast<int32_t>(std::lround(v));
  if (w.ziel_u16) *w.ziel_u16 = static_cast<uint16_t>(std::lround(v));
}

bool hat_ziel(const Menue_Icon_Wert& w) { return w.ziel_f32 || w.ziel_i32 || w.ziel_u16; }

// Picks the default that belongs to the target wert_lesen reads, so it must keep the same order.
float vorgabe(const Menue_Icon_Wert& w) {
  if (w.ziel_f32) return w.vorgabe_f32;
  if (w.ziel_i32) return static_cast<float>(w.vorgabe_i32);
  return static_cast<float>(w.vorgabe_u16);
}

// Static, because the builders return pointers to them; building a menu again overwrites its
// previous content.
Menue_Kontextmenue historie_menue, favoriten_menue, sprung_menue, eingabe_menue;
// Set when the input menu is built and read by its entry procedure, which is not handed the icon.
Menue_Icon* eingabefeld = nullptr;
// The menu record holds only pointers to its texts, so the formatted ones need storage that
// outlives the builder. One row for each of the entries 3 to 7.
char eingabe_texte[5][32];

}  // namespace

// --- The menu list and the history -------------------------------------------

void Menue_Historie_Eintragen(int team, Menue_Icon* menue) {
  if (menue == nullptr || menue->nummer < 0) return;
  Menue_Verlauf v;
  // Tested here and not through verlauf_holen, since the team is a parameter and need not be the
  // current manager.
  if (!haken.Manager_Verlauf(team, &v) || !v.position || !v.liste || !v.verlauf) return;
  const int pos = position_von(v);
  const uint16_t nummer = static_cast<uint16_t>(menue->nummer);
  // Opening the menu that already stands at the position adds no second entry.
  if (v.liste[pos] == nummer) return;
  // Runs from the end down so that each number is moved before its place is overwritten; the last
  // one drops out. At position 2 the entries 0 and 1 stay, the new menu goes to 2 and the old one
  // there to 3.
  for (int i = MENUE_LISTE_LAENGE - 2; i >= pos; --i) v.liste[i + 1] = v.liste[i];
  v.liste[pos] = nummer;
  // The position was clamped to the list's length, so the history must be at least as long as the
  // list.
  for (int i = MENUE_VERLAUF_LAENGE - 2; i >= pos; --i) v.verlauf[i + 1] = v.verlauf[i];
  v.verlauf[pos] = nummer;
}

void Menue_Zurueck_Vor_Klick(Menue_Icon* icon, uint32_t) {
  Menue_Screen_Icon_Refresh_Anfordern(REFRESH_BITTE, MENUE_ICON_ZURUECK);
  Menue_Screen_Icon_Refresh_Anfordern(REFRESH_BITTE, MENUE_ICON_VOR);
  Menue_Verlauf v;
  if (icon == nullptr || !verlauf_holen(&v)) return;
  const int pos = position_von(v);
  int neu = -1;
  // Index 0 is the forward end of the list, so back adds one and forward subtracts one: from 3,
  // back leads to 4 and forward to 2. Back also needs a known menu there, which keeps the position
  // out of the unused tail.
  if (icon->nummer == MENUE_ICON_ZURUECK && pos < MENUE_LISTE_LAENGE - 1 && menue_von(v.liste[pos + 1]))
    neu = pos + 1;
  else if (icon->nummer == MENUE_ICON_VOR && pos > 0)
    neu = pos - 1;
  if (neu < 0) return;
  *v.position = neu;
  // The position is already moved, so if the opened menu enters itself in the trail, it finds its
  // number there and the list stays as it is.
  menue_oeffnen(menue_von(v.liste[neu]));
}

void Menue_Zurueck_Vor_Info(Menue_Icon* icon, uint32_t) {
  if (icon == nullptr) return;
  // Stays as the text when there is no trail, the target lies outside the list or no menu is known
  // there.
  icon->info = "Hier geht's nicht weiter...";
  Menue_Verlauf v;
  if (!verlauf_holen(&v)) return;
  const int ziel = position_von(v) + (icon->nummer == MENUE_ICON_ZURUECK ? 1 : -1);
  if (ziel < 0 || ziel >= MENUE_LISTE_LAENGE) return;
  if (const Menue_Icon* m = menue_von(v.liste[ziel])) icon->info = info_text(m);
}

Menue_Kontextmenue* Menue_Historie_Kontextmenue(Menue_Icon*) {
  Menue_Kontextmenue& k = historie_menue;
  // 0x0121 includes EINTRAG_AN and EINTRAG_PUNKT, so one entry of the group carries the mark.
  Menue_Init_Kontextmenue(&k, "Zuletzt besucht:", 0, 0x0121, &Menue_Kontext_History_Call);
  Menue_Verlauf v;
  const bool da = verlauf_holen(&v);
  for (int i = 0; i < MENUE_LISTE_LAENGE; ++i) {
    // The list is shown upside down: index 0 goes to entry 32 at the bottom, index 1 to entry 31.
    // The list must not be longer than KONTEXT_EINTRAEGE, or the entry number would turn negative.
    const int e = KONTEXT_EINTRAEGE - 1 - i;
    Menue_Icon* m = da ? menue_von(v.liste[i]) : nullptr;
    if (m == nullptr) {
      // A null text would leave the entry out, so an unused place gets a placeholder and a status
      // that cannot be chosen.
      k.text[e] = "  (noch nicht belegt)";
      k.status[e] = EINTRAG_OHNE_HELL;
      k.prozedur[e] = nullptr;
      continue;
    }
    k.text[e] = info_text(m);
    k.bild[e] = m->bitmap;
    // Reached only with a menu found, so v was filled and its position can be read.
    if (i == position_von(v)) k.status[e] |= EINTRAG_MARKIERT;
  }
  return &k;
}

uint8_t Menue_Kontext_History_Call(int eintrag, int32_t, int32_t, int32_t) {
  // Undoes the upside-down order of the builder: entry 32 gives list index 0, entry 31 gives 1.
  const int pos = KONTEXT_EINTRAEGE - 1 - eintrag;
  if (pos < 0 || pos >= MENUE_LISTE_LAENGE) {
    Debug_Printf("%s", "Menue_Kontext_History_Call: item_nr zu groß!\n"_w);
    return 0;
  }
  Menue_Verlauf v;
  if (!verlauf_holen(&v)) return 0;
  *v.position = pos;
  menue_oeffnen(menue_von(v.liste[pos]));
  return 0;
}

void Menue_Verlauf_Klick(Menue_Icon* icon, uint32_t) {
  if (Menue_Kontextmenue* k = Menue_Historie_Kontextmenue(icon)) Liste_Popup(k);
}

// --- Favourites ------------------------------------------------------------

int Menue_Lieblingsmenue(int slot) {
  // A wrong slot and an unfilled one both give -1, which menue_von turns into null.
  if (slot < 0 || slot >= FAVORITEN) return -1;
  const uint32_t nr = knopf(FAVORIT_ERSTER + slot);
  // A slot that was never filled holds 0, which names no menu either.
  return nr >= 1 && nr <= static_cast<uint32_t>(MENUE_ICON_MAX) ? static_cast<int>(nr) : -1;
}

void Menue_Lieblingsmenues_Leeren() {
  for (int k = 0; k < FAVORITEN; ++k) knopf_setzen(FAVORIT_ERSTER + k, FAVORIT_LEER);
}

// Rebuilds the slots from the history: each visit adds a weight to its menu, and the slots then
// take the highest sums in turn. They are emptied first, so they stay empty where the history has
// too few menus or the work breaks off early.
void Menue_Lieblingsmenues() {
  Menue_Lieblingsmenues_Leeren();
  Menue_Verlauf v;
  if (!verlauf_holen(&v)) return;
  // Static data keeps its values between calls, so the scores must be cleared each time.
  static int32_t wertung[MENUE_ICONS];
  for (int32_t& w : wertung) w = 0;
  // The weights run 100, 95, 90 and so on down to 20, where they stay. A menu at history places 0
  // and 2 scores 190 and beats one visited only at place 1 with 95.
  int gewicht = 100;
  for (int i = 0; i < MENUE_VERLAUF_LAENGE && v.verlauf[i] != KEIN_MENUE; ++i) {
    const int nr = v.verlauf[i];
    if (nr > MENUE_ICON_MAX) {
      Debug_Printf("Menue_Lieblingsmenues: s_nr=%d\n", nr);
      return;
    }
    wertung[nr] += gewicht;
    if (gewicht > 20) gewicht -= 5;
  }
  for (int k = 0; k < FAVORITEN; ++k) {
    int beste = -1;
    // The strict comparison gives a tie to the lower icon number.
    for (int nr = 0; nr < MENUE_ICONS; ++nr)
      if (wertung[nr] > 0 && (beste < 0 || wertung[nr] > wertung[beste])) beste = nr;
    if (beste < 0) return;
    int i = 0;
    while (i < MENUE_VERLAUF_LAENGE && v.verlauf[i] != beste) ++i;
    if (i == MENUE_VERLAUF_LAENGE) {
      Debug_Printf("Menue_Lieblingsmenues: i==MAX\n");
      return;
    }
    if (menue_von(v.verlauf[i]) == nullptr) {
      Debug_Printf("Menue_Lieblingsmenues: best_icon==NULL\n");
      return;
    }
    knopf_setzen(FAVORIT_ERSTER + k, static_cast<uint32_t>(beste));
    wertung[beste] = SCORE_ENTFERNT;
  }
}

Menue_Kontextmenue* Menue_Make_Lieblingsmenue_Kontextmenue(Menue_Icon* icon) {
  if (icon == nullptr) return nullptr;
  Menue_Kontextmenue& k = favoriten_menue;
  // In automatic mode a slot cannot be chosen, since the next rebuild would overwrite the choice.
  const uint16_t status = automatisch() ? 0 : EINTRAG_AN;
  // Every slot entry carries the number of this icon as its value; the entry procedure stores it
  // in the chosen slot.
  Menue_Init_Kontextmenue(&k, "Aufnehmen ins Lieblingsmenü:"_w, icon->nummer, status,
                          &Menue_Kontext_Lieblingsmenue_Call);
  for (int s = 0; s < FAVORITEN; ++s) {
    const Menue_Icon* m = menue_von(static_cast<uint32_t>(Menue_Lieblingsmenue(s)));
    k.text[s] = m ? info_text(m) : "  (noch leer)";
    if (m) k.bild[s] = m->bitmap;
  }
  modus_eintraege(k);
  return &k;
}

uint8_t Menue_Kontext_Lieblingsmenue_Call(int eintrag, int32_t wert, int32_t, int32_t) {
  // Only the ten slots exist: any other entry would write into the states of other icons.
  if (eintrag < 0 || eintrag >= FAVORITEN) {
    Debug_Printf("Menue_Kontext_Lieblingsmenue_Call: item-error!\n");
    return 0;
  }
  knopf_setzen(FAVORIT_ERSTER + eintrag, static_cast<uint32_t>(wert));
  return 0;
}

Menue_Kontextmenue* Menue_Make_Lieblingsmenue_Jump_Kontextmenue(Menue_Icon*) {
  // Must come before the slots are read: in automatic mode this is where they catch up with the
  // visits made since the last rebuild.
  if (automatisch()) Menue_Lieblingsmenues();
  Menue_Kontextmenue& k = sprung_menue;
  Menue_Init_Kontextmenue(&k, "Sprung zu Menü:"_w, 0, 0x0101, &Menue_Kontext_Lieblingsmenue_Jump_Call);
  for (int s = 0; s < FAVORITEN; ++s) {
    const int nr = Menue_Lieblingsmenue(s);
    const Menue_Icon* m = menue_von(static_cast<uint32_t>(nr));
    if (m == nullptr) {
      k.text[s] = "  (noch leer)";
      k.status[s] = EINTRAG_OHNE_HELL;
      continue;
    }
    k.text[s] = info_text(m);
    k.bild[s] = m->bitmap;
    // Here the value is the menu to open, different for each slot, in place of the common 0.
    k.wert[s] = nr;
  }
  // Has to follow the loop, which replaces the whole status of an empty slot and would erase the
  // separator below the last one.
  modus_eintraege(k);
  return &k;
}

uint8_t Menue_Kontext_Lieblingsmenue_Jump_Call(int eintrag, int32_t wert, int32_t, int32_t) {
  Menue_Icon* m = eintrag >= 0 && eintrag < FAVORITEN ? menue_von(static_cast<uint32_t>(wert)) : nullptr;
  if (m == nullptr) {
    Debug_Printf("Menue_Kontext_Lieblingsmenue_Jump_Call: item/icon-error!\n");
    return 0;
  }
  menue_oeffnen(m);
  return 0;
}

void Menue_Lieblingsmenue_Modus(int eintrag) {
  switch (eintrag) {
    case MODUS_ERSTER: {
      // Worked out before the write, so the message below describes the new state.
      const bool an = wort(FAVORIT_AUTOMATISCH) == 0;
      wort_setzen(FAVORIT_AUTOMATISCH, an ? 1 : 0);
      Menue_Requester(REQUESTER_MELDUNG, manager(),
                      an ? "Ab jetzt starten Sie jede neue Menü-Runde mit dem Menüpunkt, der ganz oben auf Ihrem "
                           "Lieblingsmenü steht."_w
                         : "Ab jetzt starten Sie jede neue Menü-Runde mit dem Menüpunkt, der zuletzt vor dem "
                           "Weiterschalten aktiv war."_w,
                      nullptr, nullptr, 0);
      break;
    }
    case MODUS_AUTOMATISCH:
      // Switching off happens at once and keeps the slots. Switching on asks first because it
      // empties them; they fill again when the jump menu is next built.
      if (automatisch()) {
        knopf_setzen(FAVORIT_AUTOMATISCH, 0);
      } else if (Menue_Requester(REQUESTER_FRAGE, manager(),
                                 "Das Umschalten auf automatische Lieblingsmenü-Einstellung nach Präferenzen bewirkt "
                                 "ein Löschen aller bisherigen Lieblingsmenüs. Sicher ?"_w,
                                 nullptr, nullptr, 0)) {
        Menue_Lieblingsmenues_Leeren();
        knopf_setzen(FAVORIT_AUTOMATISCH, 1);
      }
      break;
    case MODUS_LEEREN: Menue_Lieblingsmenues_Leeren(); break;
    default: break;
  }
}

void Menue_Naechstes_Lieblingsmenue() {
  Menue_Verlauf v;
  // -1 stands for no trail. The test for aktuell >= 0 below keeps it from matching an empty slot,
  // which is also -1.
  const int aktuell = verlauf_holen(&v) ? v.liste[position_von(v)] : -1;
  int start = 0;
  for (int s = 0; s < FAVORITEN; ++s)
    if (Menue_Lieblingsmenue(s) == aktuell && aktuell >= 0) start = s + 1;
  // Tries each slot once, wrapping round and passing over empty ones. With the current menu in
  // slot 3 the order is 4 to 9, then 0 to 3, so it is opened again only if no other slot can be.
  for (int n = 0; n < FAVORITEN; ++n) {
    Menue_Icon* m = menue_von(static_cast<uint32_t>(Menue_Lieblingsmenue((start + n) % FAVORITEN)));
    if (m && m->klick) {
      menue_oeffnen(m);
      return;
    }
  }
}

void Menue_Favoriten_Klick(Menue_Icon*, uint32_t) { Menue_Naechstes_Lieblingsmenue(); }

// --- System tabs -------------------------------------------------------------

namespace {

// A system tab and the unbroken range of icon numbers of its sub-tabs, both ends included.
struct Tab_Gruppe {
  int tab, erster, letzter;
};
// The range for 706 is the one menue_dienste.h names with MENUE_FUENF_ERSTES and
// MENUE_FUENF_ANZAHL; the two must stay in step.
constexpr Tab_Gruppe TAB_GRUPPEN[] = {{704, 1058, 1061}, {705, 2001, 2003}, {706, 2502, 2506}, {707, 1134, 1134}};

bool hat_gruppe(int tab) {
  for (const Tab_Gruppe& g : TAB_GRUPPEN)
    if (g.tab == tab) return true;
  return false;
}

}  // namespace

void Menue_Rahmenfarben_Wechsel(int tab) {
  if (tab < MENUE_ICON_SYSTEMTAB_ERSTER || tab > MENUE_ICON_SYSTEMTAB_LETZTER)
    Debug_Printf("Menue_Rahmenfarben_Wechsel: pos falsch!\n");
}

void Menue_Systemtab_Klick(Menue_Icon* icon, uint32_t) {
  if (icon == nullptr) return;
  // The tab that is on does nothing while its section's screen is up; over
  // the start menu or a frame a screen left, it opens the screen again.
  if (knopf(icon->nummer) && (Menue_Spielscreen_Offen() || !hat_gruppe(icon->nummer))) return;
  Menue_Rahmenfarben_Wechsel(icon->nummer);
  // Sets every tab and not just the clicked one, so exactly one is on and the one left is redrawn
  // as off.
  for (int t = MENUE_ICON_SYSTEMTAB_ERSTER; t <= MENUE_ICON_SYSTEMTAB_LETZTER; ++t) {
    knopf_setzen(t, t == icon->nummer ? 1 : 0);
    Menue_Screen_Icon_Refresh_Anfordern(REFRESH_BITTE, t);
  }
  // Each tab opens the screen of the button that is on in its group of
  // sub-tabs (the first one when none is), as its menu was left. "Team"
  // (703) is not among them: the squad screens give that tab a click of
  // their own.
  bool geoeffnet = false;
  for (const Tab_Gruppe& g : TAB_GRUPPEN) {
    if (g.tab != icon->nummer) continue;
    int gewaehlt = g.erster;
    for (int n = g.erster; n <= g.letzter; ++n)
      if (knopf(n)) {
        gewaehlt = n;
        break;
      }
    Menue_Icon* m = menue_von(static_cast<uint32_t>(gewaehlt));
    // Repeats the test inside menue_oeffnen, which does not report whether it opened anything.
    geoeffnet = m && m->klick;
    menue_oeffnen(m);
  }
  if (!geoeffnet) Menue_Noch_Nicht_Da(icon);
}

void Menue_Noch_Nicht_Da(const Menue_Icon* icon) {
  const char* name = icon && icon->info ? icon->info : "";
  Debug_Printf("Menue_Noch_Nicht_Da: %d \"%s\"\n", icon ? icon->nummer : -1, name);
  Menue_Requester(REQUESTER_MELDUNG, manager(),
                  Temp_Sprintf("%s \"%s\" %s", "Der Bereich"_w, name,
                               "ist in dieser Version des Spiels noch nicht zu sehen. Er folgt mit einer späteren "
                               "Version."_w),
                  nullptr, nullptr, 1);
}

// --- Value icons -------------------------------------------------------------

float Menue_Wippe_Schritt(const Menue_Icon* icon, int maus_x) {
  // The icon and its data must not be null; the stepper below tests both before it calls.
  const Menue_Icon_Wert* w = static_cast<const Menue_Icon_Wert*>(icon->daten);
  float schritt = w->schritt;
  const int halb = icon->breite / 2;
  // A rocker narrower than two pixels has no zones.
  if (halb <= 0) return schritt;
  const int d = std::abs(maus_x - (icon->x + halb) + 2);
  // The distance from the middle in percent of half the width. For an icon at x 200, 100 wide, the
  // mouse at 270 gives d = 22 and p = 44, so ten times the step; at 280 it is 32 and 64, a hundred
  // times.
  const int p = 100 * d / halb;
  if (p > 26) schritt *= 10;
  if (p > 52) schritt *= 10;
  return schritt;
}

void Menue_Universaler_Wippe_Weiterschalter(Menue_Icon* icon, uint32_t flags) {
  if (icon == nullptr || icon->daten == nullptr) {
    Debug_Printf("Menue_Universaler_Wippe_Weiterschalter: NULL-Pointer!\n");
    return;
  }
  auto* w = static_cast<Menue_Icon_Wert*>(icon->daten);
  if (!hat_ziel(*w)) {
    Debug_Printf("Menue_Universaler_Wippe_Weiterschalter: Kein Wert!\n");
    return;
  }
  const float schritt = Menue_Wippe_Schritt(icon, Maus_X());
  const float alt = wert_lesen(*w);
  float neu = alt;
  // The last step is cut short at the limit: 95 plus 10 with a maximum of 100 gives 100.
  if (flags & KLICK_UNTEN) neu = std::max(neu - schritt, w->minimum);
  if (flags & KLICK_OBEN) neu = std::min(neu + schritt, w->maximum);
  wert_schreiben(*w, neu);
  // Compares the value read back, not neu: in a whole-number target 5 plus 0.4 is stored as 5
  // again, and then nothing needs redrawing.
  icon->refresh = wert_lesen(*w) != alt ? REFRESH_SCROLL : 0;
}

Menue_Kontextmenue* Menue_Eingabefeld_Kontextmenue(Menue_Icon* icon) {
  if (icon == nullptr || icon->daten == nullptr) return nullptr;
  const auto* w = static_cast<const Menue_Icon_Wert*>(icon->daten);
  eingabefeld = icon;
  Menue_Kontextmenue& k = eingabe_menue;
  Menue_Init_Kontextmenue(&k, "Eingabefeld ändern:"_w, 0, 0x0001, &Menue_Kontext_Eingabefeld_Jump_Call);
  k.text[0] = "Zurücksetzen auf Vorgabewert"_w;
  k.text[1] = "Zurücksetzen auf Minimalwert"_w;
  k.text[2] = "Zurücksetzen auf Maximalwert"_w;
  // Round numbers are offered only for coarse steps. For 0 to 1000 the fifth is 200 and zehner
  // 100; 0 equals the minimum and is skipped, so the entries 3 to 6 offer 200, 400, 600 and 800.
  if (w->schritt > 1) {
    k.status[2] |= EINTRAG_TRENNER;
    const int von = static_cast<int>(w->minimum);
    const int fuenftel = static_cast<int>((w->maximum - w->minimum) / 5);
    // The power of ten with as many digits as the fifth of the range.
    int zehner = 1;
    for (int z = fuenftel; z >= 10; z /= 10) zehner *= 10;
    int vorher = von, e = 3;
    for (int n = 0; n < 5; ++n) {
      int wert = von + n * fuenftel;
      // Rounds down for negative numbers too, where % alone gives a negative rest: with zehner
      // 100, -250 becomes -300.
      wert -= ((wert % zehner) + zehner) % zehner;
      // Rounding can give the same number twice; e moves on only for a new one, so the entries
      // have no gaps.
      if (wert == vorher) continue;
      vorher = wert;
      std::snprintf(eingabe_texte[e - 3], sizeof eingabe_texte[0], "Setzen auf %d", wert);
      k.text[e] = eingabe_texte[e - 3];
      k.index_1[e] = wert;
      ++e;
    }
  }
  return &k;
}

uint8_t Menue_Kontext_Eingabefeld_Jump_Call(int eintrag, int32_t, int32_t index_1, int32_t) {
  Menue_Icon* icon = eingabefeld;
  auto* w = icon ? static_cast<Menue_Icon_Wert*>(icon->daten) : nullptr;
  // Entry 7 is the highest the builder can fill: three resets and at most five numbers.
  if (w == nullptr || !hat_ziel(*w) || eintrag < 0 || eintrag > 7) {
    Debug_Printf("Menue_Kontext_Eingabefeld_Jump_Call: item/icon-error!\n");
    return 0;
  }
  const float wert = eintrag == 0   ? vorgabe(*w)
                     : eintrag == 1 ? w->minimum
                     : eintrag == 2 ? w->maximum
                                    : static_cast<float>(index_1);
  wert_schreiben(*w, wert);
  // An icon with a click procedure of its own gets it called without direction flags after the new
  // value is in place. The shared stepper would change nothing without them.
  if (icon->klick != &Menue_Universaler_Wippe_Weiterschalter) Menue_Icon_Prozedur_Aufrufen(icon, 0);
  // Set last, so that the procedure just called cannot replace it.
  icon->refresh = REFRESH_SCROLL | REFRESH_OHNE_SICHERN;
  return 0;
}

// --- Help for the current manager --------------------------------------------

uint8_t Menue_Hilfe_Optionen() {
  const uint8_t* o = manager() >= 0 ? haken.Manager_Optionen(manager()) : nullptr;
  // Without a manager or his options 5 applies: 0x4 is set and 0x2 is clear, so the help text
  // fades and may show the loudspeaker.
  return o ? o[0] : 5;
}

void Menue_Icon_Hilfe_Zeigen(Menue_Icon* icon, const char* text, int x, int y, int schnell) {
  const uint8_t optionen = Menue_Hilfe_Optionen();
  const int ohne_blenden = schnell ? 1 : (optionen & 0x2) ? 1 : 0;
  // An icon that fills the whole screen has no useful place beside it, so its text goes to the
  // bottom left corner.
  if (icon && icon->breite == 640 && icon->hoehe == 480) x = 0, y = 470;
  // A text handed in takes the place of the icon's own and is shown without the loudspeaker.
  if (text) {
    Hilfe_Text_Ausgabe(text, x, y, 0, ohne_blenden);
    return;
  }
  if (icon == nullptr) return;
  const int lautsprecher = (optionen & 0xC) && icon->hilfe_nr >= 0 ? 1 : 0;
  // A help procedure goes before the fixed info text, even when it returns nothing to show.
  const char* t = icon->hilfe ? icon->hilfe(icon) : icon->info;
  if (t == nullptr || t[0] == '\0') return;
  Hilfe_Text_Ausgabe(t, x, y, lautsprecher, ohne_blenden);
}

void Menue_Hilfe_Text_Schliessen() { Hilfe_Text_Schliessen((Menue_Hilfe_Optionen() & 0x2) ? 1 : 0); }

void Menue_Hilfe_Sound_Spielen(int nummer) {
  if (Hilfe_Sound_Play(nummer) < 0) return;
  // Holds the caller until the sound ends, the program closes, or a mouse button or key is
  // pressed. Messages are fetched meanwhile, and it sleeps only when none was waiting.
  while (Sound_Stream_Service() && !Beenden_Flag && Win95_Maustasten() == 0 && !Taste_Wartet())
    if (!Win95_Nachricht_Holen()) Win95_Sleep_Eins();
  Hilfe_Sound_Stop();
}
