/*
 * Runs the set-up in which human managers choose head, name, nation, league, club and starting
 * terms for a new game, or in which one more manager joins a running game. The driver
 * Eingang_Manager_Kontextmenue gives an empty slot a free club, shows Eingang_Manager_Screen for
 * the current slot and acts on the end code it returns. The module's state sits in z, where a slot
 * holds a team index; the choices themselves are words stored under that team, so the handlers
 * start from team_des_slots(). Menus pass a choice to Eingang_Start, which stores it, asks for a
 * redraw and sets the buttons anew. Eingang_Zuruecksetzen or Eingang_Slots_Leeren has to run
 * before the slots are read, because a slot of 0 names the first club.
 */
#include "setup/eingang.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/bitmap_formen.h"
#include "graphics/font.h"
#include "graphics/key_input.h"
#include "graphics/pic.h"
#include "graphics/resfile.h"
#include "graphics/screen.h"
#include "graphics/text.h"
#include "host/cp1252.h"
#include "host/ending.h"
#include "host/host.h"
#include "host/input.h"
#include "menu/liste_popup.h"
#include "menu/menue.h"
#include "menu/menue_check.h"
#include "menu/menue_kontextmenue.h"
#include "menu/menue_requester.h"
#include "menu/menue_startmenue.h"
#include "menu/menue_zeichnen.h"
#include "records/manager.h"
#include "records/team.h"
#include "records/wert_zugriff.h"
#include "platform/debug.h"
#include "platform/anzeige.h"
#include "platform/disk.h"
#include "platform/fenster.h"
#include "platform/requester.h"
#include "platform/temp.h"
#include "platform/timer.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_abfragen.h"
#include "screens/kit/bild_wappen.h"
#include "screens/kit/icon_tabelle.h"
#include "setup/eingang_editor.h"
#include "setup/eingang_konfig.h"
#include "screens/kit/manager_kopf.h"
#include "screens/kit/seiten_zeichnen.h"
#include "squad/liga_verein.h"
#include "records/option.h"

namespace {

// The module's state, shared with the configuration choice.
struct Zustand {
  // Team index of the manager in the slot, -1 when empty. The filled slots stand at the front
  // without gaps: the previous and next buttons look at the direct neighbour, and
  // Eingang_Slot_Entfernen closes up behind a removed manager.
  int32_t slots[EINGANG_SLOTS];
  // The manager whose screen is shown. It may stand on the first empty slot for a moment, which
  // tells the driver loop to enter a new manager there.
  int slot = 0;
  // A manager joins a running game: the start options stay as they are, and the slots are filled
  // from the teams that already have human managers.
  bool beitritt = false;
  bool editor = false;
  // Set once a new game has been set up or a saved one loaded.
  bool gestartet = false;
  // The question about the basic settings has been put. It is cleared again when the window was
  // closed during the question, so that it comes back.
  bool begruesst = false;
  // The player said he leaves the set-up (or nobody is there to ask).
  bool verlassen = false;
  bool schnellspiel = false;
  // On or off as 1 or 0. For the options before START_OPTION_DAUERKARTEN the range beside it says
  // which clubs are meant; the later ones are plain switches and leave their range unused.
  int optionen[START_OPTIONEN] = {};
  int bereiche[START_OPTIONEN] = {};
  // The heads in the order of choice; Manager_Daten::kopf is an index into this table. A built-in
  // head is entered as its plain index, a loaded picture as its number with MANAGER_KOPF_BENUTZER
  // set.
  uint16_t koepfe[MANAGER_KOEPFE] = {};
  int koepfe_anzahl = 0;
};
Zustand z;

// Indexed by the money choice, in the same order as kGeldText: choice 0 is the richest start,
// choice 2 begins with nothing.
constexpr int kGeld[3] = {8000000, 3000000, 0};
const char* const kSchwierigkeit[5] = {"Babyleicht", "Sandkastenlevel", "Mittelschwer", "Erfahrener Manager",
                                       "STAR-MANAGER"};
const char* const kGeldText[3] = {"Start mit vollen Kassen", "Finanziell gut gepolstert", "Arm wie eine Kirchenmaus"};
const char* const kStaerkeText[3] = {"Start im oberen Mittelfeld", "Start im mittleren Mittelfeld",
                                     "Start im unteren Mittelfeld"};
constexpr int kMaxEbenen = 32;
// Limit of the league submenu of one level; further leagues of that level are left out of the
// menu.
constexpr int kMaxLigenProEbene = 8;

// The team of the current slot, or -1 when the slot is empty or out of range. The callers have to
// check for -1 before they use it as an index.
int32_t team_des_slots() { return z.slot >= 0 && z.slot < EINGANG_SLOTS ? z.slots[z.slot] : -1; }

// The range check allows passing on the -1 of an empty slot or of a failed search, which then
// gives null.
Manager_Daten* manager_von(int team) {
  if (team < 0 || team >= Team_Anzahl()) return nullptr;
  return Team_Manager(team);
}

const char* team_name(int team) { return team >= 0 && team < Team_Anzahl() ? Team_Name(team) : ""; }

uint16_t wort(int team, int icon) { return Manager_Icon_Word_Data_Lesen(team, icon); }
// The value is cut to 16 bits: -1 is stored as 0xFFFF and comes back from wort() as 65535. A
// choice that may be none needs its own reading, as liga_wort does for leagues.
void wort_setzen(int team, int icon, int32_t wert) {
  Manager_Icon_Word_Data_Schreiben(team, icon, static_cast<uint16_t>(wert));
}
// A competition id stored in a word: 0xFFFF is none.
int32_t liga_wort(int team) {
  const uint16_t w = wort(team, EINGANG_ICON_LIGA);
  return w == 0xFFFF ? -1 : w;
}

// --- League systems -----------------------------------------------------------

int32_t land_von_liga(int32_t liga) {
  const Wettbewerb_Info* info = Wettbewerb_Get_Info(liga);
  return info ? info->LAND : -1;
}

// The tops of the league systems, one per country that has leagues.
std::vector<int32_t> ligasysteme() {
  int32_t ids[MAX_WETTBEWERBE];
  // A negative count becomes 0, since ids + n would otherwise lie before ids and the vector would
  // be built from an invalid range.
  const int n = std::max(Wettbewerb_Get_Ligasysteme(ids), 0);
  return std::vector<int32_t>(ids, ids + n);
}

// Compares the country of the top league of each system; -1 means that the country has no league
// system.
int32_t ligasystem_von_land(int32_t land) {
  for (int32_t wurzel : ligasysteme())
    if (land_von_liga(wurzel) == land) return wurzel;
  return -1;
}

// Level of the league within its system, counted from 0 at the top. It takes the position from the
// same query whose count ebenen_von uses.
int ebene_von(int32_t liga) {
  int32_t ebenen = 1, position = 0;
  Wettbewerb_Visuell_Vertikal_Anz_Nachfolger(liga, &ebenen, &position);
  return position;
}

// Number of levels below and including the top, held within 1 to 32 so that the menu loop gets a
// usable bound whatever the query delivers.
int ebenen_von(int32_t wurzel) {
  int32_t ebenen = 1, position = 0;
  Wettbewerb_Visuell_Vertikal_Anz_Nachfolger(wurzel, &ebenen, &position);
  return std::clamp<int>(ebenen, 1, kMaxEbenen);
}

// The leagues (main records of base leagues) of one level of a league system.
std::vector<int32_t> ligen_der_ebene(int32_t wurzel, int ebene) {
  std::vector<int32_t> ids;
  for (int32_t id = Wettbewerb_Get_Erster(); id != -1; id = Wettbewerb_Get_Naechster(id)) {
    const Wettbewerb_Daten* w = Wettbewerb_Zeiger(id);
    // Records outside the base leagues are skipped, and so are those whose main record is another
    // one; a league made of several records therefore appears once.
    if (!w || !w->BASISLIGA || Wettbewerb_Get_Haupt_Id(id) != id) continue;
    if (Wettbewerb_Get_Wurzel(id) == wurzel && ebene_von(id) == ebene) ids.push_back(id);
  }
  return ids;
}

int32_t liga_von_team(int team) { return Wettbewerb_Von_Team(team, true); }

// A club may be given to a manager when it plays in a base league other than
// the pool of clubs without one.
bool team_hat_liga(int team) {
  const int32_t liga = liga_von_team(team);
  if (liga < 0) return false;
  const Wettbewerb_Daten* w = Wettbewerb_Zeiger(liga);
  return w && !w->Dummy;
}

// A new club brings its own league and that league's country as the choices.
void verein_vorgaben(int team) {
  const int32_t liga = liga_von_team(team);
  wort_setzen(team, EINGANG_ICON_VEREIN, team);
  wort_setzen(team, EINGANG_ICON_LIGA, liga);
  // A club without a league stores none as its league and falls back on the nation of the team
  // itself.
  const int32_t land = liga >= 0 ? land_von_liga(liga) : Team_Nation(team);
  wort_setzen(team, EINGANG_ICON_NATION, land);
}

// --- Heads ----------------------------------------------------------------------

bool kopf_belegt(int kopf, const Manager_Daten* ausser) {
  // The manager to be left out is compared by address, so his own head does not count as taken.
  for (int t = 0; t < Team_Anzahl(); ++t) {
    const Manager_Daten* m = manager_von(t);
    if (m && m != ausser && m->kopf == kopf) return true;
  }
  return false;
}

void kopf_weiter(int richtung) {
  Manager_Daten* m = manager_von(team_des_slots());
  if (m == nullptr || z.koepfe_anzahl <= 0) return;
  int kopf = m->kopf;
  // One full round at most. When the other heads are taken, the last step comes back to the
  // manager's own head, which counts as free for him, and nothing changes.
  for (int i = 0; i < z.koepfe_anzahl; ++i) {
    // The count is added before the remainder is taken because % keeps the sign: with 12 heads,
    // going back from 0 gives (0 - 1 + 12) % 12 = 11 instead of -1.
    kopf = (kopf + richtung + z.koepfe_anzahl) % z.koepfe_anzahl;
    if (!kopf_belegt(kopf, m)) {
      m->kopf = static_cast<uint8_t>(kopf);
      return;
    }
  }
}

}  // namespace

// --- Module state ------------------------------------------------------------------

int32_t Eingang_Startgeld(int wahl) { return wahl >= 0 && wahl < 3 ? kGeld[wahl] : kGeld[1]; }
int Eingang_Gestartet() { return z.gestartet ? 1 : 0; }
void Eingang_Zuruecksetzen() {
  z = Zustand{};
  // No slot holds a manager yet: 0 would be the first club's.
  std::fill(std::begin(z.slots), std::end(z.slots), -1);
  Eingang_Editor_Zuruecksetzen();
}

// Writes two bytes, the season ticket option and then the strength option. Eingang_Laden reads
// them in the same order, so a change here must be made there too.
bool Eingang_Speichern(Disk_Datei* datei) {
  const auto dauerkarten = static_cast<uint8_t>(Option_Dauerkarten());
  const auto staerke = static_cast<uint8_t>(Option_Staerke_Mitteln());
  return Disk_Block_Schreiben(datei, &dauerkarten, 1) && Disk_Block_Schreiben(datei, &staerke, 1);
}

// Both bytes are read into locals first; a failed read returns false before the options are
// touched.
bool Eingang_Laden(Disk_Datei* datei) {
  uint8_t dauerkarten = 0, staerke = 0;
  if (!Disk_Block_Lesen(datei, &dauerkarten, 1) || !Disk_Block_Lesen(datei, &staerke, 1)) return false;
  Option_Gespeicherte_Setzen(dauerkarten, staerke);
  return true;
}

// A loaded game is past the set-up, so it counts as started and the opening question as answered.
void Eingang_Spiel_Geladen() {
  z.gestartet = true;
  z.begruesst = true;
  Option_Vorbelegen();
}
bool Eingang_Schnellspiel() { return z.schnellspiel; }
void Eingang_Schnellspiel_Setzen(bool an) { z.schnellspiel = an; }

// Builds the table of heads: twelve built-in ones, then loaded pictures. Numbers 1 to 12 replace
// the built-in head at index number - 1, higher ones are appended. With pictures 3, 13, 13 and 15
// index 2 becomes picture 3, index 12 picture 13 and index 13 picture 15, giving 14 heads. Past
// index 11 the index therefore says nothing about the picture's number.
void Eingang_Managerkoepfe_Liste() {
  int32_t nummern[MANAGER_KOEPFE * 2];
  const int n = std::max(Pic_Nummern_Liste(PIC_MANAGER, nummern, MANAGER_KOEPFE * 2), 0);
  // The duplicate check below compares with the last appended entry alone, which is enough because
  // equal numbers stand side by side after sorting.
  std::sort(nummern, nummern + n);
  z.koepfe_anzahl = 12;
  for (int i = 0; i < 12; ++i) z.koepfe[i] = static_cast<uint16_t>(i);
  for (int i = 0; i < n; ++i) {
    const int32_t nr = nummern[i];
    if (nr >= 1 && nr <= 12)
      z.koepfe[nr - 1] = static_cast<uint16_t>(MANAGER_KOPF_BENUTZER | nr);
    else if (nr >= 13 && nr <= MANAGER_KOEPFE && z.koepfe_anzahl < MANAGER_KOEPFE &&
             (z.koepfe_anzahl == 12 || (z.koepfe[z.koepfe_anzahl - 1] & ~MANAGER_KOPF_BENUTZER) != nr))
      z.koepfe[z.koepfe_anzahl++] = static_cast<uint16_t>(MANAGER_KOPF_BENUTZER | nr);
  }
  Manager_Kopf_Tabelle_Setzen(z.koepfe, z.koepfe_anzahl);
}

int Eingang_Managerkoepfe_Anzahl() { return z.koepfe_anzahl; }

// --- The list of heads ----------------------------------------------------------------

namespace {

constexpr int kKoepfeX = 4, kKoepfeY = 24, kKoepfeBreite = 188, kKoepfeHoehe = 436;
// A row takes one pixel more than a head, so that the frames of neighbouring heads do not touch.
constexpr int kKopfBreite = 85, kKopfHoehe = 120, kKopfZeile = 121;
// First head on the shown page. It lies outside z and is set anew by Eingang_Managerkoepfe_Zeigen
// on opening; the page buttons move it by whole pages.
int koepfe_erster = 0;

void koepfe_panel_refresh(Menue_Icon* i, uint32_t) {
  Bitmap* b = i ? i->bitmap : nullptr;
  if (b == nullptr) return;
  seiten::monitor_grund(b);
  seiten::rahmen(b, seiten::gold());
  seiten::mittig(b, 16, seiten::gold(), seiten::zeile("Gefundene Managerköpfe: %d"_w, z.koepfe_anzahl));
}

// The icons have fixed numbers and the page shifts under them: with koepfe_erster at 6 the icon at
// offset 2 stands for head 8. On the last page the result can lie past the last head, so the
// callers check it.
int kopf_von(const Menue_Icon* i) { return koepfe_erster + (i->nummer - EINGANG_ICON_KOEPFE); }

void kopf_bild_refresh(Menue_Icon* i, uint32_t) {
  Bitmap* b = i ? i->bitmap : nullptr;
  const int kopf = i ? kopf_von(i) : -1;
  if (b == nullptr) return;
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, seiten::panel());
  // Icons past the last head stay as empty panels; without this return a partly filled last page
  // would keep pictures of the page before.
  if (kopf < 0 || kopf >= z.koepfe_anzahl) return;
  Manager_Kopf_Nummer_Zeichnen(Resource_Datei_Tabelle[0].handle, b, b->bits, kopf, 0, 0, 0, kKopfBreite, kKopfHoehe);
  const int team = team_des_slots();
  const Manager_Daten* m = manager_von(team);
  // The manager's own team is left out of the search, and his own head is tested first below. The
  // gold frame therefore wins even when another manager wears the same head.
  const int traeger = Eingang_Managerkopf_Traeger(kopf, team);
  if (m && m->kopf == kopf) {
    seiten::rahmen(b, seiten::gold(), 3);
  } else if (traeger >= 0) {
    // Worn by another manager: his name on a dark strip.
    Bitmap_Rechteck_Fuellen(b, 0, b->hoehe - 16, b->breite, 16, seiten::panel());
    const Manager_Daten* anderer = manager_von(traeger);
    seiten::mittig(b, b->hoehe - 4, seiten::rot(), anderer ? anderer->name : "");
    seiten::rahmen(b, seiten::rot(), 1);
  }
}

const char* kopf_hilfe(Menue_Icon* i) {
  const int kopf = i ? kopf_von(i) : -1;
  return kopf >= 0 && kopf < z.koepfe_anzahl ? Eingang_Managerkopf_Info(kopf) : nullptr;
}

void koepfe_knopf_refresh(Menue_Icon* i, uint32_t) {
  Bitmap* b = i ? i->bitmap : nullptr;
  if (b == nullptr) return;
  const bool hoch = i->nummer == EINGANG_ICON_KOEPFE_HOCH, runter = i->nummer == EINGANG_ICON_KOEPFE_RUNTER;
  // Back is locked on the first page, forward when the page reaches the end of the table. With six
  // heads to a page and 14 heads, the page starting at 12 is the last, since 12 + 6 is not below
  // 14.
  const bool gesperrt = (hoch && koepfe_erster == 0) ||
                        (runter && koepfe_erster + EINGANG_KOEPFE_SICHTBAR >= z.koepfe_anzahl);
  seiten::knopf(b, hoch ? "Zurück"_w : runter ? "Weiter" : "Fertig", false, gesperrt);
}

// Declared ahead because closing the list needs the table, while the table holds the address of
// the click handler that closes it.
std::vector<Menue_Icon>& koepfe_tabelle();

// The close button stands for the whole list. The test makes a second call harmless, which happens
// when a click closed the list and Eingang_Managerkoepfe_Zeigen then cleans up.
void koepfe_schliessen() {
  if (Menue_Screen_Icon_Ist_Vorhanden(EINGANG_ICON_KOEPFE_ZU)) Menue_Screen_Icons_Loeschen(koepfe_tabelle().data());
}

void koepfe_auffrischen() {
  for (int k = 0; k < EINGANG_KOEPFE_SICHTBAR; ++k) seiten::auffrischen(EINGANG_ICON_KOEPFE + k);
  seiten::auffrischen(EINGANG_ICON_KOEPFE_HOCH);
  seiten::auffrischen(EINGANG_ICON_KOEPFE_RUNTER);
}

void koepfe_liste_klick(Menue_Icon* i, uint32_t) {
  switch (i->nummer) {
    case EINGANG_ICON_KOEPFE_HOCH:
      koepfe_erster = std::max(0, koepfe_erster - EINGANG_KOEPFE_SICHTBAR);
      koepfe_auffrischen();
      return;
    case EINGANG_ICON_KOEPFE_RUNTER:
      // The bound is tested again here because the locked look is just drawn by
      // koepfe_knopf_refresh; the icon still receives clicks.
      if (koepfe_erster + EINGANG_KOEPFE_SICHTBAR < z.koepfe_anzahl) koepfe_erster += EINGANG_KOEPFE_SICHTBAR;
      koepfe_auffrischen();
      return;
    case EINGANG_ICON_KOEPFE_ZU: koepfe_schliessen(); return;
    default: {
      const int kopf = kopf_von(i);
      if (kopf < 0 || kopf >= z.koepfe_anzahl) return;
      // A head that was taken closes the list. When the other manager's swap was refused, the list
      // stays open for another choice.
      if (Eingang_Managerkopf_Tauschen(kopf))
        koepfe_schliessen();
      else
        koepfe_auffrischen();
      return;
    }
  }
}

// Each icon draws into its own picture before that is shown (never late,
// which would show the picture still empty).
std::vector<Menue_Icon>& koepfe_tabelle() {
  // The three rows of heads begin at y 50, 171 and 292 and end at 412; the buttons follow at 430,
  // inside the panel that ends at 460. A change of the head or row height has to keep this room.
  constexpr int kopf_y = kKoepfeY + 26, knopf_y = kKoepfeY + kKoepfeHoehe - 30;
  static std::vector<Menue_Icon> t = Icon_Tabelle({
      // clang-format off
      {.nummer = EINGANG_ICON_KOEPFE_PANEL, .x = kKoepfeX, .y = kKoepfeY, .w = kKoepfeBreite, .h = kKoepfeHoehe,
       .ebene = 20, .fuellung = 23, .flags = ICON_OHNE_MAUS, .refresh = &koepfe_panel_refresh},
      // Two columns, a row every 121 pixels, under the count.
      {.nummer = EINGANG_ICON_KOEPFE, .x = 12, .y = kopf_y, .w = kKopfBreite, .h = kKopfHoehe, .ebene = 21,
       .fuellung = 23, .status = STATUS_GLUEHEN, .klick = &koepfe_liste_klick, .refresh = &kopf_bild_refresh,
       .hilfe = &kopf_hilfe, .anzahl = 2, .dx = 86},
      {.nummer = EINGANG_ICON_KOEPFE + 2, .x = 12, .y = kopf_y + kKopfZeile, .w = kKopfBreite, .h = kKopfHoehe,
       .ebene = 21, .fuellung = 23, .status = STATUS_GLUEHEN, .klick = &koepfe_liste_klick,
       .refresh = &kopf_bild_refresh, .hilfe = &kopf_hilfe, .anzahl = 2, .dx = 86},
      {.nummer = EINGANG_ICON_KOEPFE + 4, .x = 12, .y = kopf_y + 2 * kKopfZeile, .w = kKopfBreite, .h = kKopfHoehe,
       .ebene = 21, .fuellung = 23, .status = STATUS_GLUEHEN, .klick = &koepfe_liste_klick,
       .refresh = &kopf_bild_refresh, .hilfe = &kopf_hilfe, .anzahl = 2, .dx = 86},
      {.nummer = EINGANG_ICON_KOEPFE_HOCH, .x = 12, .y = knopf_y, .w = 54, .h = 22, .ebene = 21, .fuellung = 23,
       .klick = &koepfe_liste_klick, .refresh = &koepfe_knopf_refresh},
      {.nummer = EINGANG_ICON_KOEPFE_RUNTER, .x = 70, .y = knopf_y, .w = 54, .h = 22, .ebene = 21, .fuellung = 23,
       .klick = &koepfe_liste_klick, .refresh = &koepfe_knopf_refresh},
      {.nummer = EINGANG_ICON_KOEPFE_ZU, .x = 128, .y = knopf_y, .w = 55, .h = 22, .ebene = 21, .fuellung = 23,
       .klick = &koepfe_liste_klick, .refresh = &koepfe_knopf_refresh},
      // clang-format on
  });
  return t;
}

}  // namespace

const char* Eingang_Managerkopf_Info(int kopf) {
  static const char* const kInfo[11] = {"Der erste Manager",
                                        "Der zweite Manager",
                                        "Noch ein Manager",
                                        "Unfaßbar: ein weiterer Manager"_w,
                                        "Here comes: the Manager",
                                        "Wieder ein Managerbild",
                                        "Sie ahnen es: ein Managerbild",
                                        "Konterfei Nummer 8",
                                        "Er nun wieder...",
                                        "und eine Dame...",
                                        "...und die letzte Dame..."};
  if (kopf >= 0 && kopf < 11) return kInfo[kopf];
  if (kopf >= 12) return "Geladener Managerkopf (selbsterstellt)";
  return nullptr;
}

// Returns the first team, other than ausser, whose manager wears the head, or -1. With ausser at
// -1 no team is left out.
int Eingang_Managerkopf_Traeger(int kopf, int ausser) {
  for (int t = 0; t < Team_Anzahl(); ++t) {
    const Manager_Daten* m = t != ausser ? manager_von(t) : nullptr;
    if (m && m->kopf == kopf) return t;
  }
  return -1;
}

// Gives the current manager the head. If somebody else wears it, both are asked and the heads are
// exchanged, so the head does not end up on two managers. False means that nothing was changed.
bool Eingang_Managerkopf_Tauschen(int kopf) {
  const int team = team_des_slots();
  Manager_Daten* m = manager_von(team);
  if (m == nullptr || kopf < 0 || kopf >= z.koepfe_anzahl) return false;
  const int traeger = Eingang_Managerkopf_Traeger(kopf, team);
  // With nobody wearing the head, traeger is -1 and manager_von gives null, so the question and
  // the exchange are skipped.
  if (Manager_Daten* anderer = manager_von(traeger)) {
    if (!Menue_Requester(REQUESTER_FRAGE, team,
                         Temp_Sprintf("%s und %s sind im Begriff, die Köpfe zu tauschen (keine Angst, das bleibt "
                                      "ohne gesundheitliche Folgen). Sind beide einverstanden ?"_w,
                                      anderer->name, m->name),
                         nullptr, nullptr, 0))
      return false;
    // The other manager takes the old head, which has to happen before m->kopf is overwritten
    // below.
    anderer->kopf = m->kopf;
  }
  m->kopf = static_cast<uint8_t>(kopf);
  Menue_Screen_Icon_Refresh_Anfordern(REFRESH_BITTE, EINGANG_ICON_KOPF);
  return true;
}

int Eingang_Managerkoepfe_Erster() { return koepfe_erster; }

void Eingang_Managerkoepfe_Zeigen() {
  const Manager_Daten* m = manager_von(team_des_slots());
  // The last test keeps the list from being opened a second time while it is already on the
  // screen.
  if (m == nullptr || z.koepfe_anzahl <= 0 || Menue_Screen_Icon_Ist_Vorhanden(EINGANG_ICON_KOEPFE_ZU)) return;
  // The page that holds the manager's own head.
  koepfe_erster = std::min<int>(m->kopf, z.koepfe_anzahl - 1) / EINGANG_KOEPFE_SICHTBAR * EINGANG_KOEPFE_SICHTBAR;
  // Without a page there is nothing to draw on, and in a headless run without a script nobody
  // could end the loop below. The page has been worked out by then, so
  // Eingang_Managerkoepfe_Erster answers all the same.
  if (Menue_Screen_Seite() == nullptr || (host::headless() && !Menue_Requester_Skript_Bedient())) return;
  Menue_Screen_Icons_Hinzufuegen(koepfe_tabelle().data());
  Menue_Requester_Schleife(EINGANG_ICON_KOEPFE_ZU);
  // Takes the icons away when the loop ended without a click that closed the list; otherwise it
  // does nothing.
  koepfe_schliessen();
  Menue_Screen_Ganz_Neu_Zeichnen();
}

// --- Slots --------------------------------------------------------------------------

int32_t Eingang_Slot_Team(int slot) { return slot >= 0 && slot < EINGANG_SLOTS ? z.slots[slot] : -1; }
int Eingang_Aktueller_Slot() { return z.slot; }
void Eingang_Aktueller_Slot_Setzen(int slot) {
  if (slot >= 0 && slot < EINGANG_SLOTS) z.slot = slot;
}

// Counts filled slots by adding the result of the comparison, 1 or 0.
int Eingang_Manager_Zahl() {
  int n = 0;
  for (int32_t t : z.slots) n += t >= 0;
  return n;
}

// Forgets the slots without removing the managers from their clubs. The joining road relies on
// this and fills the slots again from the teams.
void Eingang_Slots_Leeren() {
  std::fill(std::begin(z.slots), std::end(z.slots), -1);
  z.slot = 0;
}

// Enters a new manager in the slot: he gets the first club that plays in a real league, has no
// human manager and is not the transfer market. False leaves the slot as it was, with a message
// when no club was free.
bool Eingang_Slot_Belegen(int slot) {
  if (slot < 0 || slot >= EINGANG_SLOTS) return false;
  int frei = -1;
  for (int t = 0; t < Team_Anzahl() && frei < 0; ++t)
    if (t != Team_Transfermarkt() && team_hat_liga(t) && !Team_Hat_Manager(t)) frei = t;
  if (frei < 0) {
    Requester_Printf("%s",
                     "Es sind leider in der Ligakonfiguration keine Teams mehr frei, so daß kein neuer Manager mehr "
                     "aufgenommen werden kann...");
    return false;
  }
  char name[24];
  std::snprintf(name, sizeof name, "Manager %d", slot + 1);
  Manager_Neuer_Mitspieler(frei, name);
  // Whether the manager was taken in is read back from the team, and the slot is filled after
  // that, so a slot does not name a club without its manager.
  if (!Team_Hat_Manager(frei)) return false;
  z.slots[slot] = frei;
  verein_vorgaben(frei);
  // Choice 1 is the middle one of three: 3,000,000 as starting money and a start in the middle of
  // the midfield.
  wort_setzen(frei, EINGANG_ICON_GELD, 1);
  wort_setzen(frei, EINGANG_ICON_STAERKE, 1);
  return true;
}

// Deletes the manager and moves the later slots down: teams 4, 9, 2 become 4, 2, -1 when slot 1 is
// removed. The manager has to go first, while the slot still holds his team.
void Eingang_Slot_Entfernen(int slot) {
  if (slot < 0 || slot >= EINGANG_SLOTS || z.slots[slot] < 0) return;
  Manager_Loeschen(z.slots[slot]);
  for (int i = slot; i + 1 < EINGANG_SLOTS; ++i) z.slots[i] = z.slots[i + 1];
  z.slots[EINGANG_SLOTS - 1] = -1;
  // When the last manager in the row was removed, the current slot would now be empty and the
  // driver would enter a new manager there. It steps back to the one before; slot 0 stays.
  if (z.slot > 0 && z.slots[z.slot] < 0) --z.slot;
}

// Carries the slots over to new team indices. A team not listed in alt keeps its index, and a
// negative target drops the manager; the survivors close up in their old order.
void Eingang_Slots_Verlegen(const int32_t* alt, const int32_t* neu, int anzahl) {
  int32_t slots[EINGANG_SLOTS];
  int n = 0;
  for (int32_t team : z.slots) {
    if (team < 0) continue;
    int32_t ziel = team;
    // The comparison uses the old team, not the running target. With the pairs 3 to 5 and 5 to 3,
    // team 3 ends at 5 and is not sent back by the second pair.
    for (int i = 0; i < anzahl; ++i)
      if (alt[i] == team) ziel = neu[i];
    if (ziel >= 0) slots[n++] = ziel;
  }
  // Counted before the slots are overwritten; the test below needs the old number to see whether a
  // manager was lost.
  const int vorher = Eingang_Manager_Zahl();
  std::fill(std::begin(z.slots), std::end(z.slots), -1);
  std::copy(slots, slots + n, z.slots);
  // The current slot may rightly stand on the empty one after the last manager, so it moves just
  // when somebody was dropped: from slot 2 with three managers to slot 1 with two.
  if (n < vorher && z.slot >= n) z.slot = std::max(n - 1, 0);
}

// Sets club, league and nation of the managers back to what their clubs now belong to. A start
// league or nation picked by hand is lost with it.
void Eingang_Vorgaben_Erneuern() {
  for (int32_t team : z.slots)
    if (team >= 0 && Team_Hat_Manager(team)) verein_vorgaben(team);
}

// Tells whether the chosen start league still has room beside the other managers. In a league of 4
// teams, three others leave a place, while four others bring the message and false.
bool Eingang_Start_Liga_Frei(int slot) {
  const int32_t team = Eingang_Slot_Team(slot);
  const int32_t liga = team >= 0 ? liga_wort(team) : -1;
  const Wettbewerb_Info* info = Wettbewerb_Get_Info(liga);
  // Without a known league there is no size to check against, so the manager is not held back.
  if (info == nullptr) return true;
  int andere = 0;
  for (int i = 0; i < EINGANG_SLOTS; ++i)
    if (i != slot && z.slots[i] >= 0 && liga_wort(z.slots[i]) == liga) ++andere;
  if (andere < info->TEAMS) return true;
  Menue_Requester(REQUESTER_MELDUNG, team,
                  "Wählen Sie bitte eine andere Start-Liga. Die momentan aktivierte ist leider schon durch die "
                  "anderen Manager-Teams gefüllt..."_w,
                  nullptr, nullptr, 0);
  return false;
}

// --- The per-manager screen ------------------------------------------------------

namespace {

// Declared ahead because the icon table below stores the addresses of these handlers, which are
// defined after it.
void start_klick(Menue_Icon* icon, uint32_t);
void wechsel_klick(Menue_Icon* icon, uint32_t);
void kopf_klick(Menue_Icon* icon, uint32_t);
void koepfe_klick(Menue_Icon*, uint32_t) { Eingang_Managerkoepfe_Zeigen(); }
void name_klick(Menue_Icon* icon, uint32_t);
void wahl_klick(Menue_Icon* icon, uint32_t);
void knopf_refresh(Menue_Icon* icon, uint32_t);
void kopf_refresh(Menue_Icon* icon, uint32_t);

// Every button glows under the mouse; the head's picture and the texts are
// drawn late, when their icon is shown.
std::vector<Menue_Icon> tabelle_bauen() {
  std::vector<Menue_Icon> t;
  // clang-format off
  Icon_Zeilen_Anhaengen(t, {
      {.nummer = EINGANG_ICON_HINTERGRUND, .bild = 4140, .x = 0, .y = 0, .w = 640, .h = 480, .ebene = 0,
       .flags = ICON_OHNE_MAUS},
      {.nummer = EINGANG_ICON_START, .bild = 4141, .x = 458, .y = 424, .w = 160, .h = 40, .ebene = 2,
       .status = STATUS_GLUEHEN, .klick = &start_klick, .info = "Spiel beginnen!^l(Alle Einstellungen sind okay)"},
      {.nummer = EINGANG_ICON_NAECHSTER, .bild = 4142, .x = 174, .y = 424, .w = 140, .h = 40, .ebene = 2,
       .status = STATUS_GLUEHEN, .klick = &wechsel_klick},
      {.nummer = EINGANG_ICON_VORIGER, .bild = 4143, .x = 22, .y = 424, .w = 140, .h = 40, .ebene = 2,
       .status = STATUS_GLUEHEN, .klick = &wechsel_klick},
      {.nummer = EINGANG_ICON_LOESCHEN, .bild = 4144, .x = 326, .y = 424, .w = 120, .h = 40, .ebene = 2,
       .status = STATUS_GLUEHEN, .klick = &wechsel_klick},
      {.nummer = EINGANG_ICON_KOPF_ZURUECK, .bild = 4145, .x = 22, .y = 150, .w = 24, .h = 126, .ebene = 2,
       .status = STATUS_GLUEHEN, .klick = &kopf_klick, .info = "Vorheriger Kopf"},
      {.nummer = EINGANG_ICON_KOPF, .bild = 4147, .x = 54, .y = 150, .w = 91, .h = 126, .ebene = 2,
       .status = STATUS_SPAET, .klick = &koepfe_klick, .refresh = &kopf_refresh, .info = "So sehen Sie aus !"},
      {.nummer = EINGANG_ICON_KOPF_VOR, .bild = 4146, .x = 153, .y = 150, .w = 24, .h = 126, .ebene = 2,
       .status = STATUS_GLUEHEN, .klick = &kopf_klick, .info = "Nächster Kopf"_w},
      {.nummer = EINGANG_ICON_NAME, .bild = 4148, .x = 22, .y = 74, .w = 320, .h = 44, .ebene = 2,
       .status = STATUS_SPAET | STATUS_GLUEHEN, .klick = &name_klick,
       .refresh = &Eingang_Quick_Kontextbuttons_Refresh, .info = "So heißen Sie !"_w},
  });
  // clang-format on
  // The six choices, a row each: the button at the left, its value text beside it.
  const int32_t bilder[6] = {4149, 4150, 4149, 4151, 4152, 4153};
  // Button and text icons alternate in their numbers, two to a choice, which wahl_von uses to find
  // the choice from either. The rows lie 48 pixels apart from y 130, so the sixth ends at 414,
  // above the buttons at 424.
  for (int k = 0; k < 6; ++k) {
    const int y = 130 + 48 * k;
    // clang-format off
    Icon_Zeilen_Anhaengen(t, {
        {.nummer = EINGANG_ICON_NATION + 2 * k, .bild = bilder[k], .x = 236, .y = y, .w = 44, .h = 44, .ebene = 2,
         .status = STATUS_GLUEHEN | STATUS_SPAET, .klick = &wahl_klick, .refresh = &knopf_refresh,
         .hilfe = &Eingang_Hilfetext, .kontext = &Eingang_Kontextmenue},
        {.nummer = EINGANG_ICON_NATION_TEXT + 2 * k, .bild = 4154, .x = 288, .y = y, .w = 330, .h = 44, .ebene = 2,
         .status = STATUS_SPAET, .klick = &wahl_klick, .refresh = &Eingang_Quick_Kontextbuttons_Refresh,
         .hilfe = &Eingang_Hilfetext, .kontext = &Eingang_Kontextmenue},
    });
    // clang-format on
  }
  // The table is handed on as a bare pointer without a length, so an empty icon marks its end.
  t.push_back(Menue_Icon{});
  return t;
}

// Built on first use and kept. Locks and info texts that sperren writes stay in these rows from
// one screen to the next, so Eingang_Knoepfe_Setzen has to renew them when slots or options
// change.
std::vector<Menue_Icon>& tabelle() {
  static std::vector<Menue_Icon> t = tabelle_bauen();
  return t;
}

Menue_Icon* tabellen_icon(int nummer) { return Menue_Icon_In_Tabelle_Suchen(nummer, tabelle().data()); }

// Stores the info pointer as it is, without a copy of the text. The caller must pass a literal or
// a static buffer that outlives the call.
void sperren(int nummer, bool gesperrt, const char* info) {
  Menue_Icon* i = tabellen_icon(nummer);
  if (i == nullptr) return;
  if (gesperrt)
    i->status |= STATUS_GESPERRT;
  else
    i->status &= static_cast<uint16_t>(~STATUS_GESPERRT);
  i->info = info;
  Menue_Screen_Icon_Refresh_Anfordern(REFRESH_BITTE, nummer);
}

// Runs over the number range from the nation button to the strength text, which takes in buttons
// and texts together; name and head lie outside it and follow.
void alle_werte_neu() {
  for (int n = EINGANG_ICON_NATION; n <= EINGANG_ICON_STAERKE_TEXT; ++n)
    Menue_Screen_Icon_Refresh_Anfordern(REFRESH_BITTE, n);
  Menue_Screen_Icon_Refresh_Anfordern(REFRESH_BITTE, EINGANG_ICON_NAME);
  Menue_Screen_Icon_Refresh_Anfordern(REFRESH_BITTE, EINGANG_ICON_KOPF);
}

// Removing an icon is how a button ends the screen: Eingang_Manager_Screen looks after each round
// which of its four end icons is gone and derives the end code from that.
void icon_verlassen(Menue_Icon* i) {
  if (i && Menue_Screen_Icon_Ist_Vorhanden(i->nummer)) Menue_Screen_Icon_Loeschen(-1, i, 0);
}

void start_klick(Menue_Icon* i, uint32_t) {
  if (!z.beitritt && Eingang_Manager_Zahl() != 10 &&
      !Menue_Requester(REQUESTER_FRAGE, team_des_slots(),
                       "Wenn Sie das Spiel nun beginnen möchten, bestätigen Sie bitte mit dem grünen \"Okay\"-Symbol."
                       "^l^lFalls Sie noch weitere Manager mitspielen lassen oder die Einstellungen nochmals "
                       "überdenken möchten, drücken Sie bitte das rote \"Abbruch\"-Symbol."_w,
                       "Na los jetzt !!!", "Moment, mein Kumpel will auch noch mitmachen.", 0))
    return;
  // When the start league is full the icon stays, so the screen goes on and the manager can choose
  // another league.
  if (!Eingang_Start_Liga_Frei(z.slot)) return;
  icon_verlassen(i);
}

// Just the step to the next manager asks for room in the start league. Going back or deleting must
// stay possible with a full league.
void wechsel_klick(Menue_Icon* i, uint32_t) {
  if (i->nummer == EINGANG_ICON_NAECHSTER && !Eingang_Start_Liga_Frei(z.slot)) return;
  icon_verlassen(i);
}

void kopf_klick(Menue_Icon* i, uint32_t) {
  kopf_weiter(i->nummer == EINGANG_ICON_KOPF_VOR ? 1 : -1);
  Menue_Screen_Icon_Refresh_Anfordern(REFRESH_BITTE, EINGANG_ICON_KOPF);
}

// Another club whose human manager goes by `name`, -1 when none.
int manager_mit_namen(const char* name, int team) {
  for (int t = 0; t < Team_Anzahl(); ++t) {
    if (t == team || !Team_Hat_Manager(t)) continue;
    const Manager_Daten* m = manager_von(t);
    if (m != nullptr && std::strcmp(m->name, name) == 0) return t;
  }
  return -1;
}

void name_klick(Menue_Icon* i, uint32_t) {
  const int team = team_des_slots();
  Manager_Daten* m = manager_von(team);
  if (m == nullptr) return;
  char name[sizeof m->name];
  std::snprintf(name, sizeof name, "%s", m->name);
  Bitmap* seite = Menue_Screen_Seite();
  Font* font = Font_Get(MENUE_FONT);
  if (seite == nullptr || font == nullptr) return;
  Menue_Aktiv_Vergessen();
  // The field is drawn empty under the entry, which otherwise types over the old name.
  Team_String(MANAGER_NAME, team, "", WERT_SCHREIBEN);
  // The emptied field has to be on the screen before the entry begins, so the redraw is carried
  // out at once and not left to the screen loop.
  Menue_Screen_Icon_Refresh_Anfordern(REFRESH_BITTE, EINGANG_ICON_NAME);
  Menue_Screen_Refresh(0, 0, -1, -1);
  // The record's name has been blanked above, so both ways out of the loop have to write a name
  // back: the new one or this copy.
  const std::string alt = name;
  for (;;) {
    Key_Input_String(font, name, sizeof name, sizeof name - 1, KEY_INPUT_NAMEN | KEY_INPUT_MARKIERT | KEY_INPUT_MAUS,
                     i->x + 8, i->y + 22, i->breite - 16, 18, 2, 2, nullptr, 0, 0, nullptr);
    // An emptied name keeps the old one.
    const bool neu = name[0] && Key_Input_Letztes_Ende() != Key_Input_Ende::Escape && !Beenden_Flag;
    // Just a newly typed name is checked against the others. After Escape, an empty entry or a
    // close the old name returns without a check, which keeps the loop from holding the player.
    const int anderer = neu ? manager_mit_namen(name, team) : -1;
    if (anderer < 0) {
      Team_String(MANAGER_NAME, team, neu ? name : alt.c_str(), WERT_SCHREIBEN);
      break;
    }
    // Two managers of one name could not tell their turns apart.
    Menue_Requester(REQUESTER_MELDUNG, team,
                    Temp_Sprintf("Diesen Namen führt bereits der Manager von %s. Suchen Sie sich einen anderen aus."_w,
                                 team_name(anderer)),
                    nullptr, nullptr, 0);
    // On a close during the message the old name is restored, as no further entry will follow.
    if (Beenden_Flag) {
      Team_String(MANAGER_NAME, team, alt.c_str(), WERT_SCHREIBEN);
      break;
    }
    // The next round begins with an empty entry, matching the field on the screen. Leaving it
    // empty or pressing Escape still brings back the very first name.
    name[0] = '\0';
    Menue_Screen_Icon_Refresh_Anfordern(REFRESH_BITTE, EINGANG_ICON_NAME);
    Menue_Screen_Refresh(0, 0, -1, -1);
  }
  Menue_Screen_Icon_Refresh_Anfordern(REFRESH_BITTE, EINGANG_ICON_NAME);
}

// A click opens the same menu that the icon carries as its context menu. A locked choice gets null
// and nothing opens.
void wahl_klick(Menue_Icon* i, uint32_t) {
  if (Menue_Kontextmenue* menue = Eingang_Kontextmenue(i)) Liste_Popup(menue);
}

Bitmap* seite_fuer(Menue_Icon* i) { return i && !(i->status & STATUS_AUS) ? Menue_Screen_Seite() : nullptr; }

// A nation is itself a team index, so its crest is drawn by the same call as the club's. The other
// buttons have no extra picture.
void knopf_refresh(Menue_Icon* i, uint32_t) {
  Bitmap* seite = seite_fuer(i);
  const int team = team_des_slots();
  if (seite == nullptr || team < 0) return;
  if (i->nummer == EINGANG_ICON_NATION)
    Bild_Wappen_Zeichnen(wort(team, EINGANG_ICON_NATION), seite, i->x + 2, i->y + 2, 1, 40, 40);
  else if (i->nummer == EINGANG_ICON_VEREIN)
    Bild_Wappen_Zeichnen(team, seite, i->x + 2, i->y + 2, 1, 40, 40);
}

void kopf_refresh(Menue_Icon* i, uint32_t) {
  Bitmap* seite = seite_fuer(i);
  const int team = team_des_slots();
  if (seite == nullptr || team < 0) return;
  // The icon measures 91 by 126 and the head 85 by 120, which leaves a border of 3 pixels on each
  // side.
  Manager_Kopf_Zeichnen(Resource_Datei_Tabelle[0].handle, seite, seite->bits, team, i->x + 3, i->y + 3, 0, 85, 120);
}

// The text of a choice.
const char* wert_text(int icon, int team) {
  switch (icon) {
    case EINGANG_ICON_NATION:
    case EINGANG_ICON_NATION_TEXT: return team_name(wort(team, EINGANG_ICON_NATION));
    case EINGANG_ICON_LIGA:
    case EINGANG_ICON_LIGA_TEXT: {
      const int32_t liga = liga_wort(team);
      return liga >= 0 ? Wettbewerb_Get_Name(liga, false) : "";
    }
    case EINGANG_ICON_VEREIN:
    case EINGANG_ICON_VEREIN_TEXT: return team_name(team);
    case EINGANG_ICON_SCHWIERIGKEIT:
    case EINGANG_ICON_SCHWIERIGKEIT_TEXT: return kSchwierigkeit[std::clamp(Manager_Schwierigkeit(), 0, 4)];
    case EINGANG_ICON_GELD:
    // The word is unsigned, so an upper limit is enough: even a stored 0xFFFF ends at the last
    // text.
    case EINGANG_ICON_GELD_TEXT: return kGeldText[std::min<int>(wort(team, EINGANG_ICON_GELD), 2)];
    default: return kStaerkeText[std::min<int>(wort(team, EINGANG_ICON_STAERKE), 2)];
  }
}

// The managers' teams start with the strength their players bring when the
// strengths are taken over for them.
bool staerke_aus_konfiguration() {
  // The range for the other clubs does not count here, so with the preset options the managers
  // keep their own choice of starting strength.
  const int b = z.bereiche[START_OPTION_STAERKEN];
  return z.optionen[START_OPTION_STAERKEN] && (b == START_BEREICH_ALLE || b == START_BEREICH_MANAGER);
}

}  // namespace

Menue_Icon* Eingang_Icon(int nummer) { return tabellen_icon(nummer); }

void Eingang_Knoepfe_Setzen() {
  // Static because sperren keeps the pointers in the icon table, where they are read long after
  // this function has returned.
  static char voriger[96], naechster[96];
  sperren(EINGANG_ICON_LOESCHEN, Eingang_Manager_Zahl() < 2,
          Eingang_Manager_Zahl() < 2 ? "Manager löschen (nicht für den Ersten und Einzigen möglich)"_w
                                     : "Manager löschen"_w);
  if (z.slot == 0) {
    sperren(EINGANG_ICON_VORIGER, true, "Kein voriger Manager verfügbar. Sie sind der Erste !"_w);
  } else {
    std::snprintf(voriger, sizeof voriger, "Zum vorherigen Manager (%s) wechseln", team_name(z.slots[z.slot - 1]));
    sperren(EINGANG_ICON_VORIGER, false, voriger);
  }
  if (z.slot >= EINGANG_SLOTS - 1) {
    sperren(EINGANG_ICON_NAECHSTER, true, "Mehr Manager können leider nicht mitmachen..."_w);
  } else if (z.slots[z.slot + 1] < 0) {
    // The next slot is still empty: pressing the button moves there, and the driver loop then
    // enters a new manager.
    sperren(EINGANG_ICON_NAECHSTER, false, "Einen weiteren Manager mitspielen lassen");
  } else {
    std::snprintf(naechster, sizeof naechster, "Zum nächsten Manager (%s) wechseln"_w, team_name(z.slots[z.slot + 1]));
    sperren(EINGANG_ICON_NAECHSTER, false, naechster);
  }
  // While joining only the start stands for taking part.
  if (z.beitritt) {
    // Comes after the normal cases because it overrides them. The delete button, locked above when
    // there is a single manager, is opened here as the way out of joining.
    sperren(EINGANG_ICON_VORIGER, true, nullptr);
    sperren(EINGANG_ICON_NAECHSTER, true, nullptr);
    sperren(EINGANG_ICON_LOESCHEN, false, "Doch nicht mitspielen");
  }
  // When the configuration supplies the strengths of the managers' teams, the choice would have no
  // effect; Eingang_Hilfetext explains the lock to the player.
  sperren(EINGANG_ICON_STAERKE, staerke_aus_konfiguration(), nullptr);
  sperren(EINGANG_ICON_STAERKE_TEXT, staerke_aus_konfiguration(), nullptr);
}

void Eingang_Quick_Kontextbuttons_Refresh(Menue_Icon* i, uint32_t) {
  if (i == nullptr) {
    Debug_Printf("Eingang_Quick_Kontextbuttons_Refresh: s_icon==NULL!\n");
    return;
  }
  Bitmap* seite = seite_fuer(i);
  Font* font = Font_Get(MENUE_FONT);
  const int team = team_des_slots();
  if (seite == nullptr || font == nullptr || team < 0) return;
  const int hell = static_cast<int>(Grafik_Farbe_256(240, 238, 222));
  const int gold = static_cast<int>(Grafik_Farbe_256(232, 184, 48));
  if (i->nummer == EINGANG_ICON_NAME) {
    const char* kopf = z.beitritt ? Temp_Sprintf("Neuer Mitspieler (Nr. %d) :", z.slot + 1)
                                  : Temp_Sprintf("Mitspieler %d von %d :", z.slot + 1, Eingang_Manager_Zahl());
    // The colour is written into the text itself, as ^c followed by exactly five digits, hence the
    // zero-padded format.
    Text_Ausgabe(seite, font, "^c%05d%s", i->x + 10, i->y + 15, gold, kopf);
    const Manager_Daten* m = manager_von(team);
    Text_Ausgabe(seite, font, "^c%05d%s", i->x + 10, i->y + 34, hell, m ? m->name : "");
    return;
  }
  const bool gesperrt = i->status & STATUS_GESPERRT;
  Text_Ausgabe(seite, font, "^c%05d%s", i->x + 10, i->y + 27, gesperrt ? gold : hell, wert_text(i->nummer, team));
}

const char* Eingang_Hilfetext(Menue_Icon* i) {
  const int team = team_des_slots();
  if (i == nullptr || team < 0) return nullptr;
  const char* wert = wert_text(i->nummer, team);
  switch (i->nummer) {
    case EINGANG_ICON_NATION:
    case EINGANG_ICON_NATION_TEXT: return Temp_Sprintf("Start-Nation: %s", wert);
    case EINGANG_ICON_LIGA:
    case EINGANG_ICON_LIGA_TEXT: return Temp_Sprintf("Start-Liga: %s", wert);
    case EINGANG_ICON_VEREIN:
    case EINGANG_ICON_VEREIN_TEXT: return Temp_Sprintf("Ihr Verein ist %s", wert);
    case EINGANG_ICON_SCHWIERIGKEIT:
    case EINGANG_ICON_SCHWIERIGKEIT_TEXT:
      return Temp_Sprintf("Schwierigkeitsstufe: %s^lACHTUNG: gilt für ALLE Manager !"_w, wert);
    case EINGANG_ICON_GELD:
    case EINGANG_ICON_GELD_TEXT: return Temp_Sprintf("Sie starten \"%s\"", wert);
    default:
      if (staerke_aus_konfiguration())
        return "In den Optionen ist angegeben, daß Sie die Start-Stärke^lIhrer Mannschaft aus der "
               "Spieler-Konfiguration übernehmen möchten."_w;
      return wert;
  }
}

// --- The choices' menus ----------------------------------------------------------

namespace {

// The menus are handed out as pointers and filled anew on each request, so the next choice
// overwrites the last one. The submenu has its own storage because it is filled from the open
// parent menu.
Menue_Kontextmenue menue, untermenue_ebene;
char menue_titel[80];
// Storage for texts put together at run time. The menus hold pointers to them, so they must
// outlive the function that fills them; longer names are cut off.
char menue_texte[KONTEXT_EINTRAEGE][64];
char ebene_texte[KONTEXT_EINTRAEGE][64];

// Fills the submenu of one level when it is opened. The level comes from the entry's wert and the
// top league from its index_2, both placed there by Eingang_Liga_Icons_Bauen.
Menue_Kontextmenue* ebene_ligen(Menue_Kontextmenue* liste, int eintrag) {
  const int team = team_des_slots();
  Menue_Init_Kontextmenue(&untermenue_ebene, nullptr, 0, EINTRAG_AN | EINTRAG_PUNKT, &Eingang_Start);
  const std::vector<int32_t> ligen = ligen_der_ebene(liste->index_2[eintrag], liste->wert[eintrag]);
  for (std::size_t k = 0; k < ligen.size() && k < kMaxLigenProEbene; ++k) {
    std::snprintf(ebene_texte[k], sizeof ebene_texte[k], "%s", Wettbewerb_Get_Name(ligen[k], false));
    untermenue_ebene.text[k] = ebene_texte[k];
    untermenue_ebene.wert[k] = ligen[k];
    // Tells Eingang_Start which choice the value belongs to; a menu entry that calls it has to
    // carry the icon here.
    untermenue_ebene.index_1[k] = EINGANG_ICON_LIGA;
    if (ligen[k] == liga_wort(team)) untermenue_ebene.status[k] |= EINTRAG_MARKIERT;
  }
  return &untermenue_ebene;
}

// The club menu reports just a team, so this adds the icon that Eingang_Start needs to recognise
// the choice.
void verein_gewaehlt(int team) { Eingang_Start(0, team, EINGANG_ICON_VEREIN, 0); }

// The icon's choice: the buttons and their value texts share it.
int wahl_von(int nummer) { return nummer - (nummer - EINGANG_ICON_NATION) % 2; }

// The choices of a set-up menu carry the exclusive mark, the current one set.
void namen_menue(const char* titel, const char* const* namen, int anzahl, int icon, int aktuell) {
  Menue_Init_Kontextmenue(&menue, titel, 0, EINTRAG_AN | EINTRAG_PUNKT, &Eingang_Start);
  for (int k = 0; k < anzahl; ++k) {
    menue.text[k] = namen[k];
    menue.wert[k] = k;
    menue.index_1[k] = icon;
    if (k == aktuell) menue.status[k] |= EINTRAG_MARKIERT;
  }
}

}  // namespace

// Builds the menu for a choice, from its button or its value text. Null means that there is
// nothing to choose: no manager in the slot, a locked icon, or a nation without leagues.
Menue_Kontextmenue* Eingang_Kontextmenue(Menue_Icon* i) {
  const int team = team_des_slots();
  if (i == nullptr || team < 0 || (i->status & STATUS_GESPERRT)) return nullptr;
  switch (wahl_von(i->nummer)) {
    case EINGANG_ICON_NATION: {
      Menue_Init_Kontextmenue(&menue, "Start-Nation:", 0, EINTRAG_AN | EINTRAG_PUNKT, &Eingang_Start);
      int k = 0;
      for (int32_t wurzel : ligasysteme()) {
        if (k >= KONTEXT_EINTRAEGE) break;
        const int32_t land = land_von_liga(wurzel);
        std::snprintf(menue_texte[k], sizeof menue_texte[k], "^gll%04d %s", land, team_name(land));
        menue.text[k] = menue_texte[k];
        menue.wert[k] = land;
        menue.index_1[k] = EINGANG_ICON_NATION;
        if (land == wort(team, EINGANG_ICON_NATION)) menue.status[k] |= EINTRAG_MARKIERT;
        ++k;
      }
      return &menue;
    }
    case EINGANG_ICON_LIGA: return Eingang_Liga_Icons_Bauen(wort(team, EINGANG_ICON_NATION));
    case EINGANG_ICON_VEREIN:
      Menue_Init_Kontextmenue(&menue, nullptr, 0, EINTRAG_AN, nullptr);
      Liga_Verein_Kontextmenue(&menue, 0, &verein_gewaehlt, team);
      return &menue;
    case EINGANG_ICON_SCHWIERIGKEIT:
      namen_menue("Schwierigkeitsstufe:", kSchwierigkeit, 5, EINGANG_ICON_SCHWIERIGKEIT, Manager_Schwierigkeit());
      return &menue;
    case EINGANG_ICON_GELD:
      namen_menue("Startkapital:", kGeldText, 3, EINGANG_ICON_GELD, wort(team, EINGANG_ICON_GELD));
      return &menue;
    case EINGANG_ICON_STAERKE:
      namen_menue("Start-Stärke:"_w, kStaerkeText, 3, EINGANG_ICON_STAERKE, wort(team, EINGANG_ICON_STAERKE));
      return &menue;
    default: return nullptr;
  }
}

Menue_Kontextmenue* Eingang_Liga_Icons_Bauen(int32_t land) {
  // Also turns away the 65535 that a stored nation of none yields, as long as there are fewer
  // teams than that.
  const int32_t wurzel = land >= 0 && land < Team_Anzahl() ? ligasystem_von_land(land) : -1;
  if (wurzel < 0) {
    // A stored nation that is no country with leagues (the configuration
    // changed under it) offers no empty list: the nation is to be chosen anew.
    Debug_Printf("Falsches Land!\n");
    return nullptr;
  }
  const int team = team_des_slots();
  std::snprintf(menue_titel, sizeof menue_titel, "Ligasystem von %s:", team_name(land));
  Menue_Init_Kontextmenue(&menue, menue_titel, 0, EINTRAG_AN, nullptr);
  // Levels are stored from 0 and shown from 1. The leagues are not entered here; ebene_ligen
  // fetches them for the level whose submenu is opened.
  for (int e = 0; e < ebenen_von(wurzel) && e < kMaxEbenen && e < KONTEXT_EINTRAEGE; ++e) {
    std::snprintf(menue_texte[e], sizeof menue_texte[e], "Ebene Nr. %d", e + 1);
    menue.text[e] = menue_texte[e];
    menue.wert[e] = e;
    menue.index_2[e] = wurzel;
    menue.untermenue[e] = &ebene_ligen;
    // The level of the current league shows the way to it.
    for (int32_t liga : ligen_der_ebene(wurzel, e))
      if (team >= 0 && liga == liga_wort(team)) menue.status[e] |= EINTRAG_MARKIERT;
  }
  return &menue;
}

// Stores a choice for the current manager, where icon names the choice and wert the new value. The
// result is 0 without a manager or with an unknown icon. A refused club still returns 1, with the
// display drawn again from the unchanged values.
uint8_t Eingang_Start(int, int32_t wert, int32_t icon, int32_t) {
  const int team = team_des_slots();
  if (team < 0) return 0;
  switch (icon) {
    case EINGANG_ICON_NATION: {
      wort_setzen(team, EINGANG_ICON_NATION, wert);
      // A new nation starts in the top of its league system.
      const int32_t wurzel = ligasystem_von_land(wert);
      // The league follows the nation because the league menu is built from the nation's system.
      // The club stays as it is.
      if (wurzel >= 0) wort_setzen(team, EINGANG_ICON_LIGA, wurzel);
      break;
    }
    case EINGANG_ICON_LIGA: wort_setzen(team, EINGANG_ICON_LIGA, wert); break;
    case EINGANG_ICON_VEREIN: {
      const int neu = wert;
      // Turns away the manager's own club, indices out of range and pseudo teams before anybody is
      // asked.
      if (neu == team || neu < 0 || neu >= Team_Anzahl() || Team_Ist_Pseudo(neu)) break;
      if (Team_Hat_Manager(neu)) {
        int anderer = 0;
        while (anderer < EINGANG_SLOTS && z.slots[anderer] != neu) ++anderer;
        // The club has a human manager whom no slot knows; without a slot to exchange, the swap is
        // not offered.
        if (anderer == EINGANG_SLOTS) {
          Debug_Printf("Eingang_Start: i==managerzahl!\n");
          break;
        }
        const char* wir = Team_Manager_Name(team);
        const char* die = Team_Manager_Name(neu);
        if (!Menue_Requester(
                REQUESTER_FRAGE, team,
                Temp_Sprintf("%s und %s sind im Begriff, die Teams zu tauschen. Sind beide einverstanden ?", wir, die),
                nullptr, nullptr, 0))
          break;
        // The other manager takes over this one's club.
        Manager_Team_Wechsel(team, neu);
        // The slots follow the managers, so each player keeps his place in the row: teams 4 and 9
        // with slot 0 choosing 9 become 9 and 4.
        z.slots[anderer] = team;
        z.slots[z.slot] = neu;
        verein_vorgaben(team);
      } else {
        Manager_Team_Wechsel(team, neu);
        z.slots[z.slot] = neu;
      }
      // The new club brings its own league and nation, so a start league chosen before the club is
      // replaced. A manager who wants another start league has to pick it after the club.
      verein_vorgaben(neu);
      break;
    }
    // Set without a team: the level holds for the managers together.
    case EINGANG_ICON_SCHWIERIGKEIT: Manager_Schwierigkeit_Setzen(std::clamp<int>(wert, 0, 4)); break;
    case EINGANG_ICON_GELD: wort_setzen(team, EINGANG_ICON_GELD, std::clamp<int>(wert, 0, 2)); break;
    case EINGANG_ICON_STAERKE: wort_setzen(team, EINGANG_ICON_STAERKE, std::clamp<int>(wert, 0, 2)); break;
    default: return 0;
  }
  alle_werte_neu();
  Eingang_Knoepfe_Setzen();
  return 1;
}

// Tells the loops whether the set-up is to be left. True leaves Beenden_Flag set; on a no the flag
// is down and the set-up continues.
bool Eingang_Verlassen() {
  if (!Beenden_Flag) return false;
  // An end from outside asks no one; a manager joining a running game is
  // asked by its loop, once the set-up has let him go; the editor's road
  // leaves no game behind.
  if (z.verlassen || z.beitritt || z.editor || host::end_cause() != host::End_Cause::none) return true;
  // The flag is taken down while the question stands, or the question itself would run with an end
  // already pending. On yes its old value is put back.
  const int32_t schliessen = Beenden_Flag.exchange(0);
  if (!Menue_Requester(REQUESTER_FRAGE, -1,
                       "Wollen Sie Veltra Rirudozidizidur wirklich verlassen ?^l^lDas neue Spiel hat noch nicht "
                       "begonnen: was Sie für die Manager eingestellt haben, geht dabei verloren."_w,
                       nullptr, nullptr, 1))
    return false;
  Beenden_Flag = schliessen;
  // Remembers the answer, so the outer loop, which asks here again, does not put the question a
  // second time.
  z.verlassen = true;
  return true;
}

// Shows the screen for the current slot until one of its four end icons has been removed by a
// click or the set-up is left, and returns the matching end code.
int Eingang_Manager_Screen() {
  std::vector<Menue_Icon>& t = tabelle();
  Menue_Check_Zuruecksetzen();
  Menue_Screen_Icons_Hinzufuegen(t.data());
  Eingang_Knoepfe_Setzen();
  alle_werte_neu();
  Menue_Screen_Ganz_Neu_Zeichnen();
  const int ende[4] = {EINGANG_ICON_START, EINGANG_ICON_VORIGER, EINGANG_ICON_NAECHSTER, EINGANG_ICON_LOESCHEN};
  // This value is also returned when the loop ends through a close, so the caller must look at
  // Beenden_Flag before it takes the result as a start.
  int ergebnis = EINGANG_ENDE_START;
  bool fertig = false;
  uint8_t letztes = 0;
  while (!fertig) {
    if (Eingang_Verlassen()) break;
    // Headless, a screen nobody operates would wait for ever: the program ends
    // as if the window was closed.
    if (host::headless() && host::input_pending() == 0) {
      Debug_Printf("Eingang_Manager_Screen: keine Eingabe mehr, Ende\n");
      Beenden_Flag = 1;
      z.verlassen = true;
      break;
    }
    Menue_Nachricht_Oder_Ruhe(letztes);
    Menue_Screen_Refresh(0, 0, -1, -1);
    letztes = Menue_Icons_Check(-1);
    // Goes through the end icons in the order of ende; the first one missing gives the code at the
    // same place in ergebnisse, so the two arrays must be kept in step.
    for (int k = 0; k < 4 && !fertig; ++k) {
      if (Menue_Screen_Icon_Ist_Vorhanden(ende[k])) continue;
      const int ergebnisse[4] = {EINGANG_ENDE_START, EINGANG_ENDE_VORIGER, EINGANG_ENDE_NAECHSTER,
                                 EINGANG_ENDE_LOESCHEN};
      ergebnis = ergebnisse[k];
      fertig = true;
    }
  }
  Menue_Screen_Icons_Loeschen(t.data());
  Menue_Check_Zuruecksetzen();
  return ergebnis;
}

// --- Start options -------------------------------------------------------------------

int Eingang_Startoption(int nummer) { return nummer >= 0 && nummer < START_OPTIONEN ? z.optionen[nummer] : 0; }
int Eingang_Startoption_Bereich(int nummer) {
  return nummer >= 0 && nummer < START_OPTIONEN ? z.bereiche[nummer] : START_BEREICH_AUS;
}

// From START_OPTION_DAUERKARTEN on, bereich is a plain on or off. Below that it is a range, and
// START_BEREICH_AUS switches the option off.
void Eingang_Startoption_Setzen(int nummer, int bereich) {
  if (nummer < 0 || nummer >= START_OPTIONEN) return;
  if (nummer >= START_OPTION_DAUERKARTEN) {
    z.optionen[nummer] = bereich ? 1 : 0;
    return;
  }
  z.optionen[nummer] = bereich != START_BEREICH_AUS;
  z.bereiche[nummer] = bereich;
  // Dealing the players anew and taking over their strengths exclude each other.
  if (z.optionen[nummer] && (nummer == START_OPTION_MISCHEN || nummer == START_OPTION_STAERKEN)) {
    // Turning one on switches the other off, range included, while turning one off leaves the
    // other alone. Mixing set for the whole league system thus ends a takeover of strengths set
    // before.
    const int anderes = nummer == START_OPTION_MISCHEN ? START_OPTION_STAERKEN : START_OPTION_MISCHEN;
    z.optionen[anderes] = 0;
    z.bereiche[anderes] = START_BEREICH_AUS;
  }
}

// Clears the options first, then takes strengths and stadium sizes for clubs other than the
// managers', ages for the whole set, and season tickets on.
void Eingang_Startoptionen_Vorbelegen() {
  std::fill(std::begin(z.optionen), std::end(z.optionen), 0);
  std::fill(std::begin(z.bereiche), std::end(z.bereiche), START_BEREICH_AUS);
  Eingang_Startoption_Setzen(START_OPTION_STAERKEN, START_BEREICH_ANDERE);
  Eingang_Startoption_Setzen(START_OPTION_STADIEN, START_BEREICH_ANDERE);
  Eingang_Startoption_Setzen(START_OPTION_ALTER, START_BEREICH_ALLE);
  Eingang_Startoption_Setzen(START_OPTION_DAUERKARTEN, 1);
  z.schnellspiel = false;
}

namespace {

Menue_Kontextmenue optionen_menue, bereich_menue;
// clang-format off
const char* const kOptionText[START_OPTIONEN] = {
    "Spieler/Team-Zuordnung mischen", "Spieler-Stärken übernehmen"_w, "Spieler-Räume übernehmen"_w,
    "Attribute übernehmen"_w,         "Stadion-Größen übernehmen"_w,  "Spieler-Alter übernehmen"_w,
    "Mit Dauerkarten",                "Teamstärken langfristig beibehalten"_w};
// clang-format on
const char* const kBereichText[4] = {"Gilt für ALLE Vereine"_w, "Gilt NUR für die Manager-Teams"_w,
                                     "Gilt für ALLE außer den Manager-Teams"_w, "Deaktiviert."};
// In the order of kBereichText; the submenu pairs the two by index.
constexpr int kBereiche[4] = {START_BEREICH_ALLE, START_BEREICH_MANAGER, START_BEREICH_ANDERE, START_BEREICH_AUS};

// For the plain switches the menu's value is ignored and the present state turned round. For the
// others wert is the range chosen in the submenu.
uint8_t option_gewaehlt(int, int32_t wert, int32_t option, int32_t) {
  if (option >= START_OPTION_DAUERKARTEN)
    Eingang_Startoption_Setzen(option, z.optionen[option] ? 0 : 1);
  else
    Eingang_Startoption_Setzen(option, wert);
  return 1;
}

Menue_Kontextmenue* bereiche(Menue_Kontextmenue* liste, int eintrag) {
  const int option = liste->index_1[eintrag];
  Menue_Init_Kontextmenue(&bereich_menue, nullptr, 0, EINTRAG_AN | EINTRAG_PUNKT, &option_gewaehlt);
  for (int k = 0; k < 4; ++k) {
    bereich_menue.text[k] = kBereichText[k];
    bereich_menue.wert[k] = kBereiche[k];
    bereich_menue.index_1[k] = option;
    // An option that is off marks the entry for switched off, whatever range is stored beside it.
    const bool aktuell = z.optionen[option] ? z.bereiche[option] == kBereiche[k] : kBereiche[k] == START_BEREICH_AUS;
    if (aktuell) bereich_menue.status[k] |= EINTRAG_MARKIERT;
  }
  return &bereich_menue;
}

}  // namespace

Menue_Kontextmenue* Eingang_Startoptionen_Kontextmenue(Menue_Icon*) {
  Menue_Init_Kontextmenue(&optionen_menue, "Start-Optionen", 0, EINTRAG_AN, &option_gewaehlt);
  for (int k = 0; k < START_OPTIONEN; ++k) {
    optionen_menue.text[k] = kOptionText[k];
    optionen_menue.index_1[k] = k;
    if (k < START_OPTION_DAUERKARTEN) {
      // The entry itself has no procedure, since it carries no range; option_gewaehlt gets one
      // from the submenu alone.
      optionen_menue.prozedur[k] = nullptr;
      optionen_menue.untermenue[k] = &bereiche;
      if (z.optionen[k]) optionen_menue.status[k] |= EINTRAG_MARKIERT;
    } else {
      optionen_menue.status[k] |= EINTRAG_HAKEN | (z.optionen[k] ? EINTRAG_MARKIERT : 0);
    }
  }
  return &optionen_menue;
}

// --- The set-up as a whole -----------------------------------------------------------

int Eingang_Manager_Kontextmenue(int modus) {
  // The function returns 1 when the game was set up or the manager has joined, 0 when nothing came
  // of it, and hands a 99 from the options screen straight on to the caller.
  z.beitritt = modus & EINGANG_BEITRITT;
  z.editor = modus & EINGANG_EDITOR;
  z.verlassen = false;
  Eingang_Managerkoepfe_Liste();
  if (!z.beitritt) {
    Eingang_Slots_Leeren();
    Eingang_Startoptionen_Vorbelegen();
    Eingang_Konfigurationen_Neues_Spiel();
    z.begruesst = false;
  } else {
    // The managers already playing are entered in the order of their team indices, which need not
    // be the order in which they joined.
    Eingang_Slots_Leeren();
    int n = 0;
    for (int t = 0; t < Team_Anzahl() && n < EINGANG_SLOTS; ++t)
      if (Team_Hat_Manager(t)) z.slots[n++] = t;
    // Twelve managers are all the game has room for.
    if (Manager_Anzahl() >= EINGANG_SLOTS) {
      Requester_Printf("%s", "Mehr Manager können leider nicht mitmachen..."_w);
      return 0;
    }
    // The first slot after the managers already playing. It is empty, so the first round of the
    // loop finds a club for the newcomer.
    z.slot = n;
  }
  Menue_Screen.manager = -1;
  // Nor an opponent of a game played before in this run: the frame's panels
  // would name him, and the new world may not even have his club.
  Menue_Screen.gegner = Menue_Screen.erster_gegner = -1;
  Menue_Screen.auswaerts = 0;
  if (Bitmap* seite = Menue_Screen_Seite()) Bitmap_Rechteck_Fuellen(seite, 0, 0, seite->breite, seite->hoehe, 1);

  int ergebnis = 0;
  // A round does one step: enter a manager, put the opening question or show one screen. Each
  // continue leads back through the close check before anything else appears.
  for (;;) {
    // A close while the configuration was read, or on a screen of the set-up
    // that ended with it, is asked about here: the set-up goes on where it
    // stood on no.
    if (Eingang_Verlassen()) break;
    if (team_des_slots() < 0 && !Eingang_Slot_Belegen(z.slot)) {
      // The window may have been closed during the message that no club is free; the close check
      // at the top then decides.
      if (Beenden_Flag) continue;
      // Without a club for the first manager there is no game to start.
      if (z.slot == 0 || z.beitritt) break;
      // No club for a further manager: back to the one before, whose slot is filled, so his screen
      // appears next.
      --z.slot;
      continue;
    }
    // Editor mode: the configuration editor runs for the one manager entered
    // (its questions are his), and then the start screen comes back, since the
    // configuration it leaves is one to choose for a new game.
    if (modus & EINGANG_EDITOR) {
      Eingang_Editor_Starten();
      // Deletes the manager from his club, which clearing the slots alone would not do.
      Eingang_Slot_Entfernen(0);
      Eingang_Slots_Leeren();
      return 0;
    }
    if (!z.beitritt && !z.begruesst) {
      // Marked before the question is put, so that after a no and the options screen the next
      // round goes on to the manager screen.
      z.begruesst = true;
      if (!Menue_Requester(REQUESTER_FRAGE, team_des_slots(),
                           "Sie beginnen ein neues Spiel:^l^lWenn Sie mit den Grundeinstellungen für die Saison "
                           "1999/2000 starten möchten, wählen Sie bitte das grüne 'Okay'-Symbol.^l^lWenn Sie "
                           "Änderungen vornehmen möchten, drücken Sie bitte das rote 'Abbruch'-Symbol."_w,
                           "Ja, ich starte sofort !", "Nein, erst ändern !"_w, 0)) {
        // A close while the question stood: asked above, and on no this
        // question comes again.
        if (Beenden_Flag) {
          z.begruesst = false;
          continue;
        }
        const int r = Eingang_Startoptionen_Screen();
        if (r == 99) return 99;
        continue;
      }
    }
    const int r = Eingang_Manager_Screen();
    // Has to come before the end code is read, because the screen also returns EINGANG_ENDE_START
    // when it was closed.
    if (Beenden_Flag) break;
    // Joining is a single screen: the start button takes part, any other end leaves ergebnis at 0
    // and the newcomer is removed below.
    if (z.beitritt) {
      if (r == EINGANG_ENDE_START) ergebnis = 1;
      break;
    }
    if (r == EINGANG_ENDE_START) {
      ergebnis = 1;
      break;
    }
    if (r == EINGANG_ENDE_VORIGER && z.slot > 0) --z.slot;
    // May step onto an empty slot, which the next round fills. If no club is free there, that
    // round steps back again.
    if (r == EINGANG_ENDE_NAECHSTER && z.slot < EINGANG_SLOTS - 1) ++z.slot;
    // The count is checked here as well as by the locked button, so that the last manager cannot
    // be removed.
    if (r == EINGANG_ENDE_LOESCHEN && Eingang_Manager_Zahl() >= 2) Eingang_Slot_Entfernen(z.slot);
  }
  if (Bitmap* seite = Menue_Screen_Seite()) Bitmap_Rechteck_Fuellen(seite, 0, 0, seite->breite, seite->hoehe, 1);

  if (z.beitritt) {
    const int team = team_des_slots();
    if (ergebnis != 1 || Beenden_Flag) {
      // A cancelled join takes the new manager out again.
      if (team >= 0) Eingang_Slot_Entfernen(z.slot);
      return 0;
    }
    Team_Requester(1, team,
                   "Der VELTRA-Rirudozidizidur freut sich, %s als neuen Manager von %s begrüßen zu dürfen ! Ab der "
                   "nächsten Menü-Runde sind Sie dabei."_w,
                   Team_Manager_Name(team), team_name(team));
    Eingang_Beitritt_Einrichten(team);
    return 1;
  }
  if (Beenden_Flag || ergebnis != 1) return 0;
  Eingang_Spiel_Einrichten();
  // A set-up that was left has returned above and does not set this mark.
  z.gestartet = true;
  // The game opens on the start menu with its entry picture.
  Menue_Startmenue_Prozedur_Setzen(0);
  return 1;
}

void Eingang_Bild_Zeigen(Menue_Icon* icon, uint32_t) { Menue_Panel_Bild_Zentriert(icon, EINGANG_BILD_STARTMENUE); }
