#include "screens/squad/spieler_einsetzen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "graphics/bitmap_formen.h"
#include "graphics/font.h"
#include "graphics/grafik_bild.h"
#include "graphics/grafik_filter.h"
#include "graphics/spieler_gesicht.h"
#include "graphics/team_bild.h"
#include "graphics/text.h"
#include "host/cp1252.h"
#include "records/statistik_daten.h"
#include "menu/menue.h"
#include "menu/menue_check.h"
#include "menu/menue_dienste.h"
#include "menu/menue_kontextmenue.h"
#include "menu/menue_navigation.h"
#include "menu/menue_rahmen.h"
#include "menu/menue_requester.h"
#include "menu/menue_scroll.h"
#include "menu/menue_zeichnen.h"
#include "records/manager.h"
#include "records/spieler.h"
#include "records/spieler_raum.h"
#include "records/team.h"
#include "records/team_staerke.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "platform/debug.h"
#include "platform/maus.h"
#include "platform/temp.h"
#include "squad/assi_aufstellung.h"
#include "squad/assis.h"
#include "records/option.h"
#include "squad/liga_verein.h"
#include "squad/spieler_einsetzen_formation.h"
#include "screens/kit/icon_tabelle.h"
#include "screens/kit/kopf_blit.h"
#include "screens/kit/seiten_zeichnen.h"
#include "screens/squad/spieler_einsetzen_liste.h"
#include "screens/squad/spieler_einsetzen_taktik.h"
#include "screens/squad/spieler_hilfetext.h"
#include "screens/squad/personal_screen.h"
#include "screens/squad/spieler_kontext.h"
#include "screens/squad/spieler_suche_screen.h"
#include "screens/squad/spielervergleich.h"
#include "screens/squad/training_screen.h"

namespace {

constexpr uint32_t IM_TEAM = TEAMSP_FLAG_AUFGESTELLT;
constexpr uint32_t AUF_BANK = TEAMSP_FLAG_ERSATZBANK;
constexpr uint32_t UNVERFUEGBAR = 0xFC0;
constexpr int MAX_BANK = 5;
constexpr int ZEILEN_LETZTE = RAUM_ZEILEN - 1, SPALTEN_LETZTE = RAUM_SPALTEN - 1;
constexpr int DY = SPIELER_EINSETZEN_DY;
// The squad list left of the pitch.
constexpr int LISTE_X = 9, LISTE_Y = 100, LISTE_BREITE = 180, LISTE_Y2 = 412, ZEILE_MIN = 9;
// Its filters, pickers and sort buttons in two rows above it.
constexpr int KNOEPFE_Y1 = 64, KNOEPFE_Y2 = 82, KNOPF_H = 16;
// The other team's list, below the tactics.
// Its header row, then its own colour sort and quick sort, then the rows.
// It stands far enough left for its scroll bar to end at the page's right
// edge (x 596), not past it: the page that replaces this one takes away what
// lies within the page, and a bar reaching beyond stayed on every page after
// it. Its width keeps room for two columns of values beside the name.
constexpr int RECHTS_X = 445, RECHTS_KOPF_Y = 250, RECHTS_KNOEPFE_Y = 268, RECHTS_Y = 286, RECHTS_BREITE = 138,
              RECHTS_Y2 = 386;
// Below it the club's run at the venue of its next match.
constexpr int SERIEN_Y = 389, SERIEN_H = 25;
constexpr int FIGUR_BREITE = 16, FIGUR_HOEHE = 17;
// The strength panel below the squad list, left of the stored line-ups.
constexpr int STAERKE_X = 9, STAERKE_Y = 415, STAERKE_B = 158, STAERKE_H = 23;
// The pictures of the screen in the second resource file.
constexpr int BILD_DEKO = 4170, BILD_SPIELFELD = 4171, BILD_BANK = 4172, BILD_ECKE = 4173;
constexpr int BILD_DEFENSIV = 4174, BILD_OFFENSIV = 4175, BILD_SLOT = 4176;  // 4176..4181
constexpr int BILD_KNOPF_EINSETZEN = 4182;
// The colour-sort button: colouring by the chosen properties, or by the quick sort.
constexpr int BILD_FARBSORT = 4186, BILD_FARBSORT_SCHNELL = 4187;
// Left of this the colour-sort picture draws its bars.
constexpr int FARBSORT_TEXT_MIN_X = 32;

bool team_gueltig(int team) { return team >= 0 && team < Team_Anzahl(); }
int32_t tsp(int code, int team, int spnr) { return Teamspieler_Wert(code, team, spnr, 0, WERT_LESEN); }
void tsp_setzen(int code, int team, int spnr, int32_t wert) {
  Teamspieler_Wert(code, team, spnr, wert, WERT_SCHREIBEN);
}
// A player outside the team has no line-up flags.
uint32_t flags_von(int team, int spnr) {
  if (!team_gueltig(team) || Teamspieler_Ist_Im_Team(team, spnr) < 0) return 0;
  return Teamspieler_Flags(team, spnr);
}
bool ist_torwart(int spnr) { return Spieler_Art(spnr) == 0; }

std::vector<int32_t> spieler_von(int team, int filter = 0) {
  std::vector<int32_t> v(MAX_TRANSFERMARKTSPIELER);
  if (!team_gueltig(team)) return {};
  const int n = Teamspieler_Ins_Array(team, v.data(), static_cast<int>(v.size()), filter);
  v.resize(static_cast<std::size_t>(std::clamp(n, 0, static_cast<int>(v.size()))));
  return v;
}

void meldung(int team, const char* text) { Menue_Requester(REQUESTER_MELDUNG, team, text, nullptr, nullptr, 0); }

int32_t grid(int zeile, int spalte) { return zeile * RAUM_SPALTEN + spalte; }

// The five places of a player as rows and columns, read field by field
// (middle, low corner, high corner, defensive, offensive); -1 where unset.
void orte_lesen(int team, int spnr, int32_t z[5], int32_t s[5]) {
  for (int i = 0; i < 5; ++i) {
    const int32_t w = tsp(TEAMSP_POSITION + i, team, spnr);
    const bool gut = w >= 0 && w < RAUM_ZEILEN * RAUM_SPALTEN;
    z[i] = gut ? w / RAUM_SPALTEN : -1;
    s[i] = gut ? w % RAUM_SPALTEN : -1;
  }
}

// --- The screen's state ---------------------------------------------------------

struct Zustand {
  bool offen = false;
  int team = -1;            // the current team while the screen is up
  int andere = -1;          // the other team at the top of the pitch
  Bitmap* rasen = nullptr;  // the clean pitch picture
  int figuren_bank = 0;
  // The modes are explained on their first press after the program started
  // (or the game loaded had them explained already).
  bool modi_erklaert = false;
};
Zustand z;

int aktuelles_team() {
  if (Menue_Screen.manager >= 0) return Menue_Screen.manager;
  return Aktuelles_Team;
}

// The club the screen works on; before it is up, the active manager's.
int team_jetzt() { return z.team >= 0 ? z.team : aktuelles_team(); }

uint32_t knopf(int icon) {
  const int m = aktuelles_team();
  return m >= 0 && Team_Hat_Manager(m) ? Manager_Icon_Button_Lesen(m, icon) : 0;
}
void knopf_setzen(int icon, uint32_t wert) {
  const int m = aktuelles_team();
  if (m >= 0 && Team_Hat_Manager(m)) Manager_Icon_Button_An_Aus(m, icon, wert);
}
int auswahl_lesen() {
  const int m = aktuelles_team();
  if (m < 0 || !Team_Hat_Manager(m)) return -1;
  const uint16_t w = Manager_Icon_Word_Data_Lesen(m, EINSETZEN_ICON_AUSWAHL);
  return w == 0xFFFF || Teamspieler_Ist_Im_Team(m, w) < 0 ? -1 : w;
}
void auswahl_setzen(int spnr) {
  const int m = aktuelles_team();
  if (m >= 0 && Team_Hat_Manager(m))
    Manager_Icon_Word_Data_Schreiben(m, EINSETZEN_ICON_AUSWAHL, static_cast<uint16_t>(spnr < 0 ? 0xFFFF : spnr));
}
bool assi_macht_aufstellung(int team) {
  return team_gueltig(team) && Team_Hat_Manager(team) && Assis_Finde_Assistent(team, ASSI_AUFSTELLUNG) >= 0;
}
bool defensiv() { return knopf(EINSETZEN_ICON_DEFENSIV) != 0; }
bool offensiv() { return knopf(EINSETZEN_ICON_OFFENSIV) != 0; }

// --- Icon tables ------------------------------------------------------------------

void figur_refresh(Menue_Icon* icon, uint32_t);
void ansicht_klick(Menue_Icon* icon, uint32_t flags);
void ansicht_refresh(Menue_Icon* icon, uint32_t);
void zeile_refresh(Menue_Icon* icon, uint32_t);
void kopf_refresh(Menue_Icon* icon, uint32_t);
void slot_klick(Menue_Icon* icon, uint32_t);
void gruppe_klick(Menue_Icon* icon, uint32_t);
void gruppe_refresh(Menue_Icon* icon, uint32_t);
void modus_klick(Menue_Icon* icon, uint32_t);
void listen_knopf_klick(Menue_Icon* icon, uint32_t);
void listen_knopf_refresh(Menue_Icon* icon, uint32_t);
void modus_refresh(Menue_Icon* icon, uint32_t);
const char* slot_hilfe(Menue_Icon* icon);
void slot_refresh(Menue_Icon* icon, uint32_t);
void gespeichert_refresh(Menue_Icon* icon, uint32_t);
void staerke_refresh(Menue_Icon* icon, uint32_t);
void serien_refresh(Menue_Icon* icon, uint32_t);
const char* const kAnzeigeInfo = "Anzeige von Spieler-Attributen (rechte Maustaste: Auswahl)";
void raum_ziehen(Menue_Icon* gezogen, Menue_Icon*, int x, int y, uint32_t modus);
// The name of the assistant who does the club's line-up, null without one.
const char* aufstellungs_assi(int team) {
  if (!assi_macht_aufstellung(team)) return nullptr;
  const Assistenten_Profil* p = Assis_Assistent_Profil(Assis_Finde_Assistent(team, ASSI_AUFSTELLUNG));
  return p ? p->name : nullptr;
}

// A zone button says what it is; under a line-up assistant also who sees
// to the zones.
const char* raum_hilfe(Menue_Icon* icon) {
  const char* info = icon && icon->info ? icon->info : "";
  if (const char* name = aufstellungs_assi(z.team))
    return Temp_Sprintf("%s^l(für die Räume ist %s zuständig)"_w, info, name);
  return info;
}

// Figures and list rows: the player's help text; under a line-up assistant
// of the club also who makes the line-up.
const char* feldspieler_hilfe(Menue_Icon* icon) {
  const char* text = Spieler_Screen_Hilfetext_Spieler(icon);
  const char* name = icon && icon->frei_3 == z.team ? aufstellungs_assi(z.team) : nullptr;
  if (name == nullptr) return text;
  // The player's text is longer than the temporary buffers hold.
  static std::string mit_assi;
  mit_assi = std::string(text ? text : "") + Temp_Sprintf("^l(%s übernimmt die Aufstellung)"_w, name);
  return mit_assi.c_str();
}

// The screen's panel lies under every icon of the screen. Lifting a dragged
// icon redraws what overlaps it, and the whole panel drawn again would cover
// the lists, the bench and the buttons that the lifted icon does not touch:
// while a drag runs the panel is left out, and the drop draws the screen anew.
void panel_zeigen(bool an) {
  if (Menue_Icon* d = Menue_Screen_Icon_Aus_Nummer(EINSETZEN_ICON_DEKO)) {
    if (an)
      d->status &= static_cast<uint16_t>(~STATUS_AUS);
    else
      d->status |= STATUS_AUS;
  }
}
// The picture that follows the mouse takes the head colour of the player it
// carries (his position class, shaded by eleven, bench or neither), so that
// whose figure or row is on the move shows at a glance. The picture is the
// icon's own: its refresh after the drop draws it plain again.
void zug_toenen(const Menue_Icon* icon, Bitmap* bild) {
  if (icon == nullptr || bild == nullptr || bild->bits < 15 || icon->frei_1 == 0xFFFF) return;
  uint16_t farbe_kopf = 0;
  Spieler_Positionsfarbe_Index(Spieler_Art(icon->frei_1), flags_von(icon->frei_3, icon->frei_1), &farbe_kopf);
  Bitmap* kopie = Bitmap_Anlegen(bild->breite, bild->hoehe, bild->bits);
  if (kopie == nullptr) return;
  Bitmap_Blit(bild, 0, 0, bild->breite, bild->hoehe, kopie, 0, 0);
  Bitmap_Blit_Einfaerben_Maske(kopie, 0, 0, kopie->breite, kopie->hoehe, bild, 0, 0, farbe_kopf);
  Bitmap_Befreien(kopie);
}
void zug_beginnt(Menue_Icon*, Bitmap*) { panel_zeigen(false); }
void spieler_zug_beginnt(Menue_Icon* icon, Bitmap* bild) {
  panel_zeigen(false);
  zug_toenen(icon, bild);
}
void alles_zeigen() {
  panel_zeigen(true);
  Menue_Screen_Icons_Im_Bereich_Zeichnen(0, REFRESH_BITTE, 0, 40, 596, 440);
}

Menue_Move_Struktur figur_move{-1, MOVE_PROZEDUR, &Spieler_Einsetzen_Move, &spieler_zug_beginnt};
// The corners' moves; Spieler_Einsetzen_Raum_Buttons gives each the area it may be dragged in.
Menue_Move_Struktur raum_move[4] = {{-1, MOVE_PROZEDUR, &raum_ziehen, &zug_beginnt},
                                    {-1, MOVE_PROZEDUR, &raum_ziehen, &zug_beginnt},
                                    {-1, MOVE_PROZEDUR, &raum_ziehen, &zug_beginnt},
                                    {-1, MOVE_PROZEDUR, &raum_ziehen, &zug_beginnt}};
Menue_Move_Struktur marke_move{-1, MOVE_PROZEDUR, &raum_ziehen, &zug_beginnt};

std::vector<Menue_Icon> haupt_bauen() {
  std::vector<Menue_Icon> t;
  // clang-format off
  Icon_Zeilen_Anhaengen(t, {
      {.nummer = EINSETZEN_ICON_DEKO, .bild = BILD_DEKO, .x = 0, .y = 40, .w = 596, .h = 400, .ebene = 0,
       .flags = ICON_OHNE_MAUS},
      {.nummer = EINSETZEN_ICON_SPIELFELD, .bild = BILD_SPIELFELD, .x = 226, .y = 114 - DY, .w = 207, .h = 337,
       .ebene = 1, .klick = &Spieler_Einsetzen_Auffem_Spielfeld_Klick, .kontext = &Spieler_Einsetzen_Feld_Menue,
       .info = "Klicken Sie auf einen Feldspieler, um seinen Raum zu bearbeiten."},
      {.nummer = EINSETZEN_ICON_BANK, .bild = BILD_BANK, .x = 205 - 4, .y = 326 - DY - 14, .w = 23, .h = 112,
       .ebene = 1, .flags = ICON_OHNE_MAUS},
      {.nummer = EINSETZEN_ICON_LISTE_KOPF, .x = LISTE_X, .y = 46, .w = LISTE_BREITE, .h = 16, .ebene = 1,
       .fuellung = 23, .status = STATUS_TRANSPARENT | STATUS_SPAET, .flags = ICON_OHNE_MAUS,
       .refresh = &kopf_refresh},
  });
  // The stored line-ups' slots, each with its picture.
  for (int k = 0; k < 6; ++k)
    Icon_Zeilen_Anhaengen(t, {
        {.nummer = EINSETZEN_ICON_SLOT + k, .bild = BILD_SLOT + k, .x = 215 + 38 * k, .y = 455 - DY, .w = 35, .h = 23,
         .ebene = 2, .status = STATUS_GLUEHEN | STATUS_SPAET, .klick = &slot_klick, .refresh = &slot_refresh,
         .hilfe = &slot_hilfe, .kontext = &Spieler_Einsetzen_Slot_Menue,
         .info = "Gespeicherte Aufstellung übernehmen"_w},
    });
  Icon_Zeilen_Anhaengen(t, {
      // Right of the slots: the stored line-up in use.
      {.nummer = EINSETZEN_ICON_GESPEICHERT, .x = 444, .y = 455 - DY, .w = 150, .h = 23, .ebene = 1,
       .fuellung = 23, .status = STATUS_TRANSPARENT | STATUS_SPAET, .flags = ICON_OHNE_MAUS,
       .refresh = &gespeichert_refresh},
      // The two groups of stored line-ups, left of the slots.
      {.nummer = EINSETZEN_ICON_GRUPPE_A, .x = 171, .y = 455 - DY, .w = 19, .h = 23, .ebene = 2, .fuellung = 23,
       .klick = &gruppe_klick, .refresh = &gruppe_refresh, .info = "Die ERSTEN sechs Aufstellungen"},
      {.nummer = EINSETZEN_ICON_GRUPPE_A + 1, .x = 192, .y = 455 - DY, .w = 19, .h = 23, .ebene = 2, .fuellung = 23,
       .klick = &gruppe_klick, .refresh = &gruppe_refresh, .info = "Die ZWEITEN sechs Aufstellungen"},
      // OFFENSIV above, DEFENSIV below: the two arrowheads left of the pitch.
      {.nummer = EINSETZEN_ICON_OFFENSIV, .x = 203, .y = 100, .w = 19, .h = 16, .ebene = 2, .fuellung = 23,
       .klick = &modus_klick, .refresh = &modus_refresh, .info = "In OFFENSIV-Formation gehen"},
      {.nummer = EINSETZEN_ICON_DEFENSIV, .x = 203, .y = 236, .w = 19, .h = 16, .ebene = 2, .fuellung = 23,
       .klick = &modus_klick, .refresh = &modus_refresh, .info = "In DEFENSIV-Formation gehen"},
      // Between them the view buttons: the own and the other team's zones,
      // the other team's figures, heads instead of shirts.
      {.nummer = EINSETZEN_ICON_RAUM_EIGEN, .x = 203, .y = 126, .w = 19, .h = 16, .ebene = 2, .fuellung = 23,
       .klick = &ansicht_klick, .refresh = &ansicht_refresh, .info = "Räume der eigenen Spieler anzeigen"_w},
      {.nummer = EINSETZEN_ICON_RAUM_ANDERE, .x = 203, .y = 146, .w = 19, .h = 16, .ebene = 2, .fuellung = 23,
       .klick = &ansicht_klick, .refresh = &ansicht_refresh, .info = "Räume des anderen Teams anzeigen"_w},
      {.nummer = EINSETZEN_ICON_AUSWAHL, .x = 203, .y = 172, .w = 19, .h = 16, .ebene = 2, .fuellung = 23,
       .klick = &ansicht_klick, .refresh = &ansicht_refresh, .info = "Anderes Team ein/aus"},
      {.nummer = EINSETZEN_ICON_KOEPFE, .x = 203, .y = 198, .w = 19, .h = 16, .ebene = 2, .fuellung = 23,
       .klick = &ansicht_klick, .refresh = &ansicht_refresh, .info = "Köppe an/aus"_w},
      // The list buttons: position filters and "only the fielded" in the first
      // row, the colour sort and the quick sort in the second.
      {.nummer = EINSETZEN_ICON_ALLE, .x = LISTE_X, .y = KNOEPFE_Y1, .w = 30, .h = KNOPF_H, .ebene = 2,
       .fuellung = 23, .klick = &listen_knopf_klick, .refresh = &listen_knopf_refresh,
       .info = "Alle Spieler einblenden"},
      {.nummer = EINSETZEN_ICON_STUERMER, .x = LISTE_X + 32, .y = KNOEPFE_Y1, .w = 24, .h = KNOPF_H, .ebene = 2,
       .fuellung = 23, .klick = &listen_knopf_klick, .refresh = &listen_knopf_refresh,
       .info = "Stürmer einblenden"_w},
      {.nummer = EINSETZEN_ICON_MITTELFELD, .x = LISTE_X + 58, .y = KNOEPFE_Y1, .w = 24, .h = KNOPF_H, .ebene = 2,
       .fuellung = 23, .klick = &listen_knopf_klick, .refresh = &listen_knopf_refresh,
       .info = "Mittelfeldspieler einblenden"},
      {.nummer = EINSETZEN_ICON_ABWEHR, .x = LISTE_X + 84, .y = KNOEPFE_Y1, .w = 24, .h = KNOPF_H, .ebene = 2,
       .fuellung = 23, .klick = &listen_knopf_klick, .refresh = &listen_knopf_refresh,
       .info = "Abwehrspieler einblenden"},
      {.nummer = EINSETZEN_ICON_TORHUETER, .x = LISTE_X + 110, .y = KNOEPFE_Y1, .w = 24, .h = KNOPF_H, .ebene = 2,
       .fuellung = 23, .klick = &listen_knopf_klick, .refresh = &listen_knopf_refresh,
       .info = "Torhüter einblenden"_w},
      {.nummer = EINSETZEN_ICON_NUR_ELF, .x = LISTE_X + 140, .y = KNOEPFE_Y1, .w = 40, .h = KNOPF_H, .ebene = 2,
       .fuellung = 23, .klick = &listen_knopf_klick, .refresh = &listen_knopf_refresh,
       .info = "Nur die eingesetzten Spieler anzeigen"},
      {.nummer = EINSETZEN_ICON_FARBSORT, .x = LISTE_X, .y = KNOEPFE_Y2, .w = 100, .h = KNOPF_H, .ebene = 2,
       .fuellung = 23, .klick = &listen_knopf_klick, .refresh = &listen_knopf_refresh,
       .kontext = &Spieler_Einsetzen_Farbsort_Menue, .info = "Farbliche Sortierung (rechte Maustaste: Auswahl)"},
      {.nummer = EINSETZEN_ICON_SCHNELL, .x = LISTE_X + 102, .y = KNOEPFE_Y2, .w = 56, .h = KNOPF_H, .ebene = 2,
       .fuellung = 23, .klick = &listen_knopf_klick, .refresh = &listen_knopf_refresh,
       .kontext = &Spieler_Einsetzen_Schnell_Menue,
       .info = "Nur farblich sortieren nach (rechte Maustaste: Auswahl)"},
      {.nummer = EINSETZEN_ICON_ANZEIGE, .x = LISTE_X + 160, .y = KNOEPFE_Y2, .w = 20, .h = KNOPF_H, .ebene = 2,
       .fuellung = 23, .klick = &listen_knopf_klick, .refresh = &listen_knopf_refresh,
       .kontext = &Spieler_Einsetzen_Anzeige_Menue, .info = kAnzeigeInfo},
      {.nummer = EINSETZEN_ICON_NUR_ELF_RECHTS, .x = RECHTS_X + RECHTS_BREITE - 40, .y = RECHTS_KOPF_Y, .w = 40,
       .h = KNOPF_H, .ebene = 2, .fuellung = 23, .klick = &listen_knopf_klick, .refresh = &listen_knopf_refresh,
       .info = "Nur die eingesetzten Spieler anzeigen"},
      {.nummer = EINSETZEN_ICON_ANZEIGE_RECHTS, .x = RECHTS_X + RECHTS_BREITE - 62, .y = RECHTS_KOPF_Y, .w = 20,
       .h = KNOPF_H, .ebene = 2, .fuellung = 23, .klick = &listen_knopf_klick, .refresh = &listen_knopf_refresh,
       .kontext = &Spieler_Einsetzen_Anzeige_Menue, .info = kAnzeigeInfo},
      {.nummer = EINSETZEN_ICON_FARBSORT_RECHTS, .x = RECHTS_X, .y = RECHTS_KNOEPFE_Y, .w = 90, .h = KNOPF_H,
       .ebene = 2, .fuellung = 23, .klick = &listen_knopf_klick, .refresh = &listen_knopf_refresh,
       .kontext = &Spieler_Einsetzen_Farbsort_Menue, .info = "Farbliche Sortierung (rechte Maustaste: Auswahl)"},
      {.nummer = EINSETZEN_ICON_SCHNELL_RECHTS, .x = RECHTS_X + 92, .y = RECHTS_KNOEPFE_Y, .w = RECHTS_BREITE - 92,
       .h = KNOPF_H, .ebene = 2, .fuellung = 23, .klick = &listen_knopf_klick, .refresh = &listen_knopf_refresh,
       .kontext = &Spieler_Einsetzen_Schnell_Menue,
       .info = "Nur farblich sortieren nach (rechte Maustaste: Auswahl)"},
      {.nummer = EINSETZEN_ICON_STAERKE, .x = STAERKE_X, .y = STAERKE_Y, .w = STAERKE_B, .h = STAERKE_H, .ebene = 1,
       .fuellung = 23, .status = STATUS_TRANSPARENT | STATUS_SPAET, .refresh = &staerke_refresh,
       .hilfe = &Spieler_Einsetzen_Staerke_Hilfetext},
      {.nummer = EINSETZEN_ICON_SERIEN, .x = RECHTS_X, .y = SERIEN_Y, .w = RECHTS_BREITE, .h = SERIEN_H, .ebene = 1,
       .fuellung = 23, .status = STATUS_TRANSPARENT | STATUS_SPAET, .flags = ICON_OHNE_MAUS,
       .refresh = &serien_refresh},
      {.nummer = EINSETZEN_ICON_LISTE_KOPF_RECHTS, .x = RECHTS_X, .y = RECHTS_KOPF_Y, .w = RECHTS_BREITE - 64, .h = 16,
       .ebene = 1, .fuellung = 23, .status = STATUS_TRANSPARENT | STATUS_SPAET, .flags = ICON_OHNE_MAUS,
       .refresh = &kopf_refresh},
  });
  // clang-format on
  t.push_back(Menue_Icon{});
  return t;
}

std::vector<Menue_Icon>& haupt() {
  static std::vector<Menue_Icon> t = haupt_bauen();
  return t;
}

// The figures find their places on the pitch when the line-up is laid out.
std::vector<Menue_Icon>& figuren() {
  // clang-format off
  static std::vector<Menue_Icon> t = Icon_Tabelle({
      {.nummer = EINSETZEN_ICON_FIGUR, .x = 0, .y = 0, .w = FIGUR_BREITE, .h = FIGUR_HOEHE, .ebene = 3,
       .fuellung = 23, .status = STATUS_TRANSPARENT, .klick = &Spieler_Einsetzen_Auffem_Spielfeld_Klick,
       .refresh = &figur_refresh, .hilfe = &feldspieler_hilfe, .kontext = &Spieler_Kontext_Menue_Erzeugen,
       .move = &figur_move, .anzahl = EINSETZEN_FIGUREN},
  });
  // clang-format on
  return t;
}

// The four corners of a player's area, then the two markers of his places in
// the DEFENSIV and the OFFENSIV formation.
std::vector<Menue_Icon>& raum() {
  // clang-format off
  static std::vector<Menue_Icon> t = Icon_Tabelle({
      {.nummer = EINSETZEN_ICON_RAUM, .bild = BILD_ECKE, .w = 8, .h = 5, .ebene = 18, .flags = ICON_ZIEHBAR,
       .hilfe = &raum_hilfe, .info = "Spielerraum: Links Oben", .move = &raum_move[0]},
      {.nummer = EINSETZEN_ICON_RAUM + 1, .bild = BILD_ECKE, .w = 8, .h = 5, .ebene = 18, .flags = ICON_ZIEHBAR,
       .hilfe = &raum_hilfe, .info = "Spielerraum: Rechts Oben", .move = &raum_move[1]},
      {.nummer = EINSETZEN_ICON_RAUM + 2, .bild = BILD_ECKE, .w = 8, .h = 5, .ebene = 18, .flags = ICON_ZIEHBAR,
       .hilfe = &raum_hilfe, .info = "Spielerraum: Links Unten", .move = &raum_move[2]},
      {.nummer = EINSETZEN_ICON_RAUM + 3, .bild = BILD_ECKE, .w = 8, .h = 5, .ebene = 18, .flags = ICON_ZIEHBAR,
       .hilfe = &raum_hilfe, .info = "Spielerraum: Rechts Unten", .move = &raum_move[3]},
      {.nummer = EINSETZEN_ICON_RAUM + 4, .bild = BILD_DEFENSIV, .w = 6, .h = 4, .ebene = 19, .flags = ICON_ZIEHBAR,
       .hilfe = &raum_hilfe, .info = "Defensiv-Position", .move = &marke_move},
      {.nummer = EINSETZEN_ICON_RAUM + 5, .bild = BILD_OFFENSIV, .w = 6, .h = 4, .ebene = 19, .flags = ICON_ZIEHBAR,
       .hilfe = &raum_hilfe, .info = "Offensiv-Position", .move = &marke_move},
  });
  // clang-format on
  return t;
}

// The rows stand where the list lays them out.
std::vector<Menue_Icon>& zeilen() {
  // clang-format off
  static std::vector<Menue_Icon> t = Icon_Tabelle({
      {.nummer = EINSETZEN_ICON_ZEILE, .x = LISTE_X, .y = LISTE_Y, .w = LISTE_BREITE, .h = 13, .ebene = 2,
       .fuellung = 23, .status = STATUS_TRANSPARENT, .klick = &Spieler_Einsetzen_Auffem_Spielfeld_Klick,
       .refresh = &zeile_refresh, .hilfe = &feldspieler_hilfe, .kontext = &Spieler_Kontext_Menue_Erzeugen,
       .move = &figur_move, .anzahl = EINSETZEN_ZEILEN},
  });
  // clang-format on
  return t;
}

// The other team's rows: looked at, and dragged in as trial players.
std::vector<Menue_Icon>& zeilen_rechts() {
  // clang-format off
  static std::vector<Menue_Icon> t = Icon_Tabelle({
      {.nummer = EINSETZEN_ICON_ZEILE_RECHTS, .x = RECHTS_X, .y = RECHTS_Y, .w = RECHTS_BREITE, .h = 13, .ebene = 2,
       .fuellung = 23, .status = STATUS_TRANSPARENT, .refresh = &zeile_refresh,
       .hilfe = &feldspieler_hilfe, .kontext = &Spieler_Kontext_Menue_Erzeugen, .move = &figur_move,
       .anzahl = EINSETZEN_ZEILEN},
  });
  // clang-format on
  return t;
}

// The squad strip beside the frame: its line-up button.
std::vector<Menue_Icon>& kader_leiste() {
  // clang-format off
  static std::vector<Menue_Icon> t = Icon_Tabelle({
      {.nummer = KADER_ICON_EINSETZEN, .bild = BILD_KNOPF_EINSETZEN, .x = 603, .y = 202, .w = 34, .h = 34, .ebene = 2,
       .status = STATUS_GLUEHEN, .klick = &Spieler_Einsetzen_Screen_Bauen,
       .kontext = &Menue_Make_Lieblingsmenue_Kontextmenue, .info = "Einsetzen"},
  });
  // clang-format on
  return t;
}

bool ist_figur(const Menue_Icon* i) {
  return i && i->nummer >= EINSETZEN_ICON_FIGUR && i->nummer < EINSETZEN_ICON_FIGUR + EINSETZEN_FIGUREN;
}
bool ist_zeile(const Menue_Icon* i) {
  return i && i->nummer >= EINSETZEN_ICON_ZEILE && i->nummer < EINSETZEN_ICON_ZEILE + EINSETZEN_ZEILEN;
}
bool ist_zeile_rechts(const Menue_Icon* i) {
  return i && i->nummer >= EINSETZEN_ICON_ZEILE_RECHTS && i->nummer < EINSETZEN_ICON_ZEILE_RECHTS + EINSETZEN_ZEILEN;
}

void refresh(int nummer) { Menue_Screen_Icon_Refresh_Anfordern(REFRESH_BITTE, nummer); }
// What was marked goes onto the screen now.
void zeigen() { Menue_Screen_Refresh(0, 0, -1, -1); }
// While a drag runs, only the pitch and what stands on it are drawn again.
void feld_zeigen(int ausser) {
  if (Menue_Icon* feld = Menue_Screen_Icon_Aus_Nummer(EINSETZEN_ICON_SPIELFELD)) Menue_Icon_Blit(feld);
  for (int n = EINSETZEN_ICON_FIGUR; n < EINSETZEN_ICON_FIGUR + EINSETZEN_FIGUREN; ++n)
    if (Menue_Screen_Icon_Ist_Vorhanden(n) && n != ausser) Menue_Icon_Blit(Menue_Screen_Icon_Aus_Nummer(n));
  for (int n = EINSETZEN_ICON_RAUM; n < EINSETZEN_ICON_RAUM + 6; ++n)
    if (Menue_Screen_Icon_Ist_Vorhanden(n) && n != ausser) Menue_Icon_Blit(Menue_Screen_Icon_Aus_Nummer(n));
}

using seiten::farbe;

// The staff beside the pitch: up to four hired assistants (1274..1277, user
// word the catalogue row) and up to four doctors (1278..1281, user word
// 32000 + row), each with his picture; a click opens his card on the staff
// page, the context menu hands out his tasks as there.
constexpr int STAB_ARZT_WORT = 32000;
constexpr int STAB_X = 228, STAB_Y = 45, STAB_B = 22, STAB_H = 26, STAB_ABSTAND = 25, STAB_LUECKE = 6;

bool stab_ist_arzt(const Menue_Icon* icon) { return icon && icon->frei_1 >= STAB_ARZT_WORT; }
int stab_slot(const Menue_Icon* icon) { return icon ? icon->frei_1 % STAB_ARZT_WORT : -1; }

void stab_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  const bool arzt = stab_ist_arzt(icon);
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, farbe(16, 24, 60));
  if (Bitmap* bild = Menue_Bild_Laden(PERSONAL_BILD_GROSS + (arzt ? ASSI_PLAETZE : 0) + stab_slot(icon))) {
    seiten::bild_eingepasst(b, bild);
    Bitmap_Befreien(bild);
  }
  // Assistants in gold, doctors in white: the two kinds of staff apart.
  seiten::rahmen_bei(b, 0, 0, b->breite, b->hoehe, arzt ? farbe(236, 240, 250) : farbe(240, 200, 60));
}

// The member's name and what he sees to.
const char* stab_hilfe(Menue_Icon* icon) {
  if (icon == nullptr) return "";
  const int team = z.team, slot = stab_slot(icon);
  static std::string text;
  text = icon->info ? icon->info : "";
  std::string was;
  if (stab_ist_arzt(icon)) {
    const Assis_Stab st = Assis_Aerzte(team);
    for (int a = 0; a < ASSI_VERLETZUNGSARTEN; ++a)
      if (Assis_Stab_Haken(st, slot, a)) was += std::string(was.empty() ? "" : ", ") + Assi_Verletzungsart_Text[a];
    text += was.empty() ? "^l(behandelt zur Zeit keine Verletzungen)" : "^lBehandelt: " + was;
  } else {
    const Assis_Stab st = Assis_Assistenten(team);
    for (int a = 0; a < ASSI_AUFGABEN; ++a)
      if (Assis_Stab_Haken(st, slot, a)) was += std::string(was.empty() ? "" : ", ") + Assi_Aufgabe_Text[a];
    text += was.empty() ? "^l(hat zur Zeit keine Aufgaben)" : "^lAufgaben: " + was;
  }
  text += "^l(Linksklick: Personalkarte, rechte Maustaste: Aufgaben)";
  return text.c_str();
}

void stab_klick(Menue_Icon* icon, uint32_t flags) {
  if (icon == nullptr || !(flags & KLICK_LINKS)) return;
  const int seite = stab_ist_arzt(icon) ? PERSONAL_AERZTE : PERSONAL_ASSISTENTEN, slot = stab_slot(icon);
  Personal_Screen_Bauen(nullptr, MENUE_OEFFNEN);
  Personal_Detail_Zeigen(seite, slot);
}

// The staff page's task menu, for a card of that member.
Menue_Kontextmenue* stab_kontext(Menue_Icon* icon) {
  if (icon == nullptr) return nullptr;
  static Menue_Icon karte;
  karte = Menue_Icon{};
  karte.frei_1 = static_cast<int16_t>(stab_slot(icon));
  karte.frei_3 = stab_ist_arzt(icon) ? 1 : 0;
  return stab_ist_arzt(icon) ? Arzt_Aufgaben_Menue(&karte) : Assi_Aufgaben_Menue(&karte);
}

std::vector<Menue_Icon>& stab() {
  // clang-format off
  static std::vector<Menue_Icon> t = Icon_Tabelle({
      {.nummer = EINSETZEN_ICON_STAB, .x = STAB_X, .y = STAB_Y, .w = STAB_B, .h = STAB_H, .ebene = 2,
       .fuellung = 23, .status = STATUS_GLUEHEN, .klick = &stab_klick, .refresh = &stab_refresh,
       .hilfe = &stab_hilfe, .kontext = &stab_kontext, .anzahl = EINSETZEN_STAB},
  });
  // clang-format on
  return t;
}

void stab_aus() {
  for (Menue_Icon& i : stab())
    if (i.nummer != -1 && Menue_Screen_Icon_Ist_Vorhanden(i.nummer)) Menue_Screen_Icon_Loeschen(-1, &i, 0);
}

// The hired staff of the current team onto their places: the assistants at
// the first four, the doctors at the next four.
void stab_setzen() {
  stab_aus();
  const Assis_Stab assis = Assis_Assistenten(z.team), aerzte = Assis_Aerzte(z.team);
  if (assis.block == nullptr || aerzte.block == nullptr) {
    Debug_Printf("Spieler_Aufs_Spielfeld_Setzen: assi||arzt==NULL!\n");
    return;
  }
  std::vector<Menue_Icon>& t = stab();
  for (int seite = 0; seite < 2; ++seite) {
    const Assis_Stab& st = seite == 0 ? assis : aerzte;
    int platz = 0;
    for (int slot = 0; slot < ASSI_PLAETZE && platz < EINSETZEN_STAB / 2; ++slot) {
      if (!Assis_Stab_Eingestellt(st, slot)) continue;
      Menue_Icon& i = t[static_cast<std::size_t>(seite * (EINSETZEN_STAB / 2) + platz)];
      i.frei_1 = static_cast<int16_t>(seite == 0 ? slot : STAB_ARZT_WORT + slot);
      i.x = static_cast<int16_t>(STAB_X + seite * (4 * STAB_ABSTAND + STAB_LUECKE) + platz * STAB_ABSTAND);
      i.y = STAB_Y;
      if (seite == 0) {
        const Assistenten_Profil* p = Assis_Assistent_Profil(slot);
        i.info = p ? p->name : "";
      } else {
        const Arzt_Profil* p = Assis_Arzt_Profil(slot);
        i.info = p ? p->name : "";
      }
      Menue_Screen_Icon_Hinzufuegen(&i);
      refresh(i.nummer);
      ++platz;
    }
  }
}

// --- Drawing ----------------------------------------------------------------------

// A figure: the player's shirt in his club's colours, halved, with his number.
void figur_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, 0);
  const int spnr = icon->frei_1, team = icon->frei_3;
  const uint32_t f = flags_von(team, spnr);
  // With heads on, the player's face over a dark frame; else his shirt.
  Bitmap* hemd = nullptr;
  // The frame in the colour of the position class, shaded by the line-up
  // state: round the face in heads mode, round the shirt otherwise.
  const int frame = icon->frei_2 >= 0 && icon->frei_2 < KOPF_FRAMES
                        ? icon->frei_2
                        : Kopf_Blit_Frame(Spieler_Art(spnr), flags_von(team, spnr));
  const bool koepfe = knopf(EINSETZEN_ICON_KOEPFE) != 0;
  if (koepfe) {
    Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, farbe(16, 16, 24));
    if (Bitmap* kopf = Spieler_Gesicht_Kopie(nullptr, 0, 0, spnr, 0, 0, 0, nullptr, b->breite - 2, b->hoehe - 2)) {
      Bitmap_Blit(kopf, 0, 0, kopf->breite, kopf->hoehe, b, 1, 1);
      Bitmap_Befreien(kopf);
    }
  } else {
    hemd = Team_Bild_Zeichnen(nullptr, spnr, team, TEAM_BILD_OHNE_NUMMER, 0);
  }
  if (hemd) {
    const uint16_t* q = reinterpret_cast<const uint16_t*>(hemd->pixel);
    uint16_t* p = reinterpret_cast<uint16_t*>(b->pixel);
    for (int y = 0; y < b->hoehe; ++y)
      for (int x = 0; x < b->breite; ++x) {
        const int sx = x * hemd->breite / b->breite, sy = y * hemd->hoehe / b->hoehe;
        p[y * b->breite + x] = q[sy * hemd->breite + sx];
      }
    Bitmap_Befreien(hemd);
  }
  Spieler_Einsetzen_Kopf_Blit(koepfe ? KOPF_ART_GESICHT : KOPF_ART_FIGUR, frame, b, 0, 0, 0);
  // The shirt number in the small font, with a dark outline.
  const int32_t nummer = Teamspieler_Rueckennummer(team, spnr);
  if (Font* font = Font_Get(4)) {
    const char* t = Temp_Sprintf("%d", nummer);
    const int x = (b->breite - Text_Breite(font, t)) / 2;
    for (int d = 0; d < 4; ++d)
      Text_Ausgabe(b, font, "^c%05d%s", x + (d == 0) - (d == 1), 5 + (d == 2) - (d == 3), 1, t);
    Text_Ausgabe(b, font, "^c%05d%s", x, 5, static_cast<int>(farbe(255, 250, 230)), t);
  }
  // Unavailable players carry a red corner, the selected one a gold frame.
  if (f & UNVERFUEGBAR) Bitmap_Rechteck_Fuellen(b, b->breite - 4, 0, 4, 4, farbe(220, 40, 40));
  // A trial player carries a white corner at the other side.
  if (f & TEAMSP_FLAG_PROBESPIELER) Bitmap_Rechteck_Fuellen(b, 0, 0, 4, 4, farbe(250, 250, 250));
  if (spnr == auswahl_lesen() && team == z.team) {
    const Farbe_16 gold = farbe(240, 200, 60);
    Bitmap_Rechteck_Fuellen(b, 0, b->hoehe - 1, b->breite, 1, gold);
    Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, 1, gold);
  }
}

// Where a list's cells stand: the name from x 34, then one column per display
// entry, each as wide as its widest cell over the list's rows.
struct Spalten {
  std::vector<std::pair<int, int>> zellen;  // display entry, x
  Font* font = nullptr;                     // the rows' font
  uint32_t ohne_platz = 0;                  // the display bits of chosen columns left out
};
Spalten spalten[2];

// The list (0 left, 1 right) a row icon belongs to.
int liste_von(const Menue_Icon* icon) {
  return icon && icon->nummer >= EINSETZEN_ICON_ZEILE_RECHTS &&
                 icon->nummer < EINSETZEN_ICON_ZEILE_RECHTS + EINSETZEN_ZEILEN
             ? 1
             : 0;
}
int anzeige_icon(int liste) { return liste == 0 ? EINSETZEN_ICON_ANZEIGE : EINSETZEN_ICON_ANZEIGE_RECHTS; }
Font* zeilen_font(int hoehe) { return Font_Get(hoehe < 12 ? 4 : MENUE_FONT); }
constexpr int NAME_X = 34;

// The picture column (display entry " -Gesicht"): the player's face while
// face pictures are on, else his shirt in the club's colours, shrunk to the
// row's height at the row's left; the letter, number and name move right.
constexpr int ANZEIGE_BILD = 15;
bool mit_bild(int liste) {
  return (Spieler_Einsetzen_Anzeige(team_jetzt(), anzeige_icon(liste)) & (1u << ANZEIGE_BILD)) != 0;
}
int bild_versatz(int liste, int hoehe) { return mit_bild(liste) ? Spieler_Einsetzen_Bild_Breite(hoehe) + 2 : 0; }

// Measures the columns of a list anew from the rows it shows: in the list's
// font, or in the smaller one where only that holds every chosen column
// whole within the row.
void spalten_messen(int liste, const std::vector<Liste_Zeile>& zeilen, int hoehe) {
  const int breite = liste == 0 ? LISTE_BREITE : RECHTS_BREITE;
  for (Font* font : {zeilen_font(hoehe), Font_Get(4)}) {
    spalten[liste].zellen = Spieler_Einsetzen_Spalten_Messen(
        font, NAME_X + bild_versatz(liste, hoehe), Spieler_Einsetzen_Anzeige(team_jetzt(), anzeige_icon(liste)),
        Spieler_Einsetzen_Farbsort(team_jetzt()), team_jetzt(), zeilen, breite, &spalten[liste].ohne_platz);
    spalten[liste].font = font;
    if (spalten[liste].ohne_platz == 0) break;
  }
}

// The row that stands alone in an empty list.
constexpr uint16_t KEIN_EINTRAG = 0xFFFE;

// A row of a player list: number and name, then the chosen value columns. The
// text is lighter the better the player by the sort properties; the eleven's
// number is gold and their name bold, the bench's number light blue, the
// unavailable are red.
void zeile_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  // Narrow rows (the other team's list) take the smaller list font.
  Font* font = zeilen_font(b->hoehe);
  const int y = b->hoehe - (b->hoehe < 12 ? 2 : 3);  // the baseline
  if (icon->frei_1 == KEIN_EINTRAG) {
    Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, farbe(20, 32, 84));
    if (font) Text_Ausgabe(b, font, "^c%05dKein Eintrag vorhanden.", 4, y, static_cast<int>(farbe(150, 170, 210)));
    return;
  }
  if (icon->frei_1 == 0xFFFF) {
    Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, farbe(60, 20, 30));
    // The count only where the row has room for it.
    if (font == nullptr) return;
    if (b->hoehe < 12)
      Text_Ausgabe(b, font, "^c%05dANZEIGEBEREICH VOLL", 4, y, static_cast<int>(farbe(235, 90, 80)));
    else
      Text_Ausgabe(b, font, "^c%05dANZEIGEBEREICH VOLL (max. %d Spieler)", 4, y, static_cast<int>(farbe(235, 90, 80)),
                   icon->frei_2 > 0 ? icon->frei_2 : EINSETZEN_ZEILEN - 1);
    return;
  }
  const int spnr = icon->frei_1, team = icon->frei_3;
  const uint32_t f = flags_von(team, spnr);
  const bool elf = f & IM_TEAM, bank = f & AUF_BANK;
  // A player's row in the font its list's columns were measured in.
  if (Font* gemessen = spalten[liste_von(icon)].font) font = gemessen;
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, elf ? farbe(30, 46, 110) : farbe(20, 32, 84));
  Bitmap_Rechteck_Fuellen(b, 0, b->hoehe - 1, b->breite, 1, farbe(40, 60, 130));
  // The lighter the better by the sort properties: blue up to 35, almost white at 100.
  const int g = std::max(90, icon->frei_2 * 253 / 100);
  const Farbe_16 c = (f & UNVERFUEGBAR) ? farbe(235, 90, 80) : farbe(g, g, 254);
  if (font == nullptr) return;
  static const char kArt[4] = {'T', 'A', 'M', 'S'};
  const int32_t art = Spieler_Art(spnr);
  const char* name = Spieler_Name(spnr);
  const int versatz = bild_versatz(liste_von(icon), b->hoehe);
  if (versatz > 0) Spieler_Einsetzen_Zeilen_Bild(b, spnr, team);
  Text_Ausgabe(b, font, "^c%05d%c", 3 + versatz, y, static_cast<int>(farbe(150, 160, 190)),
               art >= 0 && art < 4 ? kArt[art] : '?');
  const Farbe_16 nummer = elf ? farbe(240, 200, 60) : bank ? farbe(150, 200, 255) : c;
  Text_Ausgabe(b, font, "^c%05d%2d", 14 + versatz, y, static_cast<int>(nummer), Teamspieler_Rueckennummer(team, spnr));
  Text_Ausgabe(b, font, elf ? "^c%05d^bb%s^be" : "^c%05d%s", NAME_X + versatz, y, static_cast<int>(c),
               name ? name : "");
  // Small marks behind the name for what keeps a player out or sets him
  // apart (hurt, suspended, on trial, captain ...), and one for a player
  // the manager's club watches; they stop short of the first value column.
  {
    const int breite = name ? Text_Breite(font, name) : 0;
    const auto& zellen = spalten[liste_von(icon)].zellen;
    Spieler_Einsetzen_Marken_Malen(b, NAME_X + versatz + breite + (elf ? breite / 8 : 0) + 2,
                                   zellen.empty() ? b->breite : zellen.front().second - 2, f,
                                   Team_Spieler_Wird_Beobachtet(team_jetzt(), spnr));
  }
  const uint32_t sortbits = Spieler_Einsetzen_Farbsort(team_jetzt());
  for (const auto& [eintrag, x] : spalten[liste_von(icon)].zellen) {
    if (x >= b->breite) break;
    Text_Ausgabe(b, font, "^c%05d%s", x, y, static_cast<int>(c),
                 Spieler_Einsetzen_Zelle(eintrag, spnr, team, sortbits).c_str());
  }
}

// The smaller fonts of the other team's name over its list.
constexpr int KOPF_FONT_KLEIN = 4, KOPF_FONT_WINZIG = 13;

void kopf_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* seite = Menue_Screen_Seite();
  if (seite == nullptr || icon == nullptr || !team_gueltig(z.team)) return;
  Font* font = Font_Get(MENUE_FONT);
  if (font == nullptr) return;
  if (icon->nummer == EINSETZEN_ICON_LISTE_KOPF_RECHTS) {
    // The other team's name, empty without one, in the largest of the
    // list's fonts that fits before the list's buttons: the field ends at
    // them, and a name running on was cut off under them. A name too long
    // even for the tiny font gives way to the club's short name.
    if (!team_gueltig(z.andere)) return;
    const int breite = icon->breite - 4;
    std::string name = Team_Name(z.andere) ? Team_Name(z.andere) : "";
    Font* f = nullptr;
    for (int slot : {MENUE_FONT, KOPF_FONT_KLEIN, KOPF_FONT_WINZIG})
      if (Font* probe = Font_Get(slot); probe && Text_Breite(probe, name.c_str()) <= breite) {
        f = probe;
        break;
      }
    if (f == nullptr) {
      name = Team_Kurzname(z.andere) ? Team_Kurzname(z.andere) : "";
      f = seiten::passend_gekuerzt(name, breite);
    }
    if (f)
      Text_Ausgabe(seite, f, "^c%05d%s", icon->x + 2, icon->y + 12, static_cast<int>(farbe(240, 200, 60)),
                   name.c_str());
    return;
  }
  {
    // The whole line in the largest font that fits over the list: the
    // club's name, else its short name, with the counts; where even that
    // does not fit the counts take their short form, and only then is the
    // short name cut with dots.
    const int im_team = Spieler_Einsetzen_Anzahl(z.team, IM_TEAM), bank = Spieler_Einsetzen_Anzahl(z.team, AUF_BANK);
    const std::string zahlen[2] = {seiten::zeile(": %d im Team, %d auf der Bank", im_team, bank),
                                   seiten::zeile(": %d im Team, %d Bank", im_team, bank)};
    const std::string namen[2] = {Team_Name(z.team) ? Team_Name(z.team) : "",
                                  Team_Kurzname(z.team) ? Team_Kurzname(z.team) : ""};
    const int breite = icon->breite - 4;
    std::string text;
    Font* f = nullptr;
    for (const std::string& zahl : zahlen) {
      for (const std::string& name : namen) {
        Font* probe = seiten::passend(name + zahl, breite);
        if (probe && Text_Breite(probe, (name + zahl).c_str()) <= breite) {
          f = probe, text = name + zahl;
          break;
        }
      }
      if (f) break;
    }
    if (f == nullptr) {
      std::string name = namen[1];
      f = seiten::passend(name + zahlen[1], breite);
      while (f && !name.empty() && Text_Breite(f, (name + "..." + zahlen[1]).c_str()) > breite) name.pop_back();
      text = name + "..." + zahlen[1];
    }
    if (f)
      Text_Ausgabe(seite, f, "^c%05d%s", icon->x + 2, icon->y + 12, static_cast<int>(farbe(240, 200, 60)),
                   text.c_str());
  }
}

void figuren_aus() {
  for (Menue_Icon& f : figuren())
    if (f.nummer != -1 && Menue_Screen_Icon_Ist_Vorhanden(f.nummer)) Menue_Screen_Icon_Loeschen(-1, &f, 0);
}
void raum_knoepfe_aus() {
  for (Menue_Icon& r : raum())
    if (r.nummer != -1 && Menue_Screen_Icon_Ist_Vorhanden(r.nummer)) Menue_Screen_Icon_Loeschen(-1, &r, 0);
}

// The screen point of the shown place of a player of a team.
bool gezeigter_punkt(int team, int spnr, bool def, bool off, int* x, int* y) {
  const int32_t w = Spieler_Einsetzen_Gezeigte_Pos(team, spnr, def, off);
  if (w < 0 || w >= RAUM_ZEILEN * RAUM_SPALTEN) return false;
  Spieler_Screenpos_Aus_Interne_Pos(1, w / RAUM_SPALTEN, w % RAUM_SPALTEN, team, spnr, x, y);
  return true;
}

void listen_bauen();
void liste_rechts_bauen();
uint32_t listen_bits(int liste);
void raum_malen(bool knoepfe_behalten);

void nach_aenderung() {
  const int sel = auswahl_lesen();
  if (sel >= 0 && !(flags_von(z.team, sel) & IM_TEAM)) auswahl_setzen(-1);
  Spieler_Aufs_Spielfeld_Setzen(0);
  listen_bauen();
  Spieler_Einsetzen_Slot_Loesen();
  Spieler_Einsetzen_Refresh();
}

}  // namespace

// --- Geometry ----------------------------------------------------------------------

void Spieler_Interne_Pos_Aus_Screenpos(int* x_zeile, int* y_spalte) {
  if (x_zeile == nullptr || y_spalte == nullptr) {
    Debug_Printf("Spieler_Interne_Pos_Aus_Screenpos: Adr=null!\n");
    return;
  }
  const double spalte = std::clamp((*x_zeile - SPIELFELD_X) / SPIELFELD_SPALTE, 0.0, 16.0);
  const int zeile = ZEILEN_LETZTE - std::clamp((*y_spalte - SPIELFELD_Y) / SPIELFELD_ZEILE, 0, ZEILEN_LETZTE);
  *x_zeile = zeile;
  *y_spalte = static_cast<int>(spalte);
}

void Spieler_Screenpos_Aus_Interne_Pos(int modus, int zeile, int spalte, int team, int spnr, int* x, int* y) {
  if (x == nullptr || y == nullptr) return;
  const bool eigenes = team == z.team || (z.team < 0 && team == aktuelles_team());
  if (spnr >= 0 && ist_torwart(spnr)) {
    *x = 321;
    *y = eigenes ? (knopf(EINSETZEN_ICON_KOEPFE) ? 425 : 430) - DY : 117 - DY;
    return;
  }
  const int schirm_zeile = eigenes ? ZEILEN_LETZTE - zeile : zeile;
  const int schirm_spalte = eigenes ? spalte : SPALTEN_LETZTE - spalte;
  double fx = schirm_spalte * SPIELFELD_SPALTE + (eigenes ? 0.0 : 5.0);
  double fy = schirm_zeile * static_cast<double>(SPIELFELD_ZEILE);
  if (modus == 1) {
    *x = static_cast<int>(fx) + SPIELFELD_X;
    *y = static_cast<int>(fy) + SPIELFELD_Y;
  } else {
    *x = static_cast<int>(fx / 2.73);
    *y = static_cast<int>(fy / 2.7);
  }
}

int32_t Spieler_Einsetzen_Gezeigte_Pos(int team, int spnr, bool def, bool off) {
  const int32_t markiert = tsp(TEAMSP_WERT_316, team, spnr);
  if (team == z.team && markiert >= 0 && z.andere >= 0 && Teamspieler_Ist_Im_Team(z.andere, markiert) >= 0) {
    // Over the marked player's place as it appears on the pitch.
    const int32_t w = Teamspieler_Position(z.andere, markiert);
    if (w >= 0 && w < RAUM_ZEILEN * RAUM_SPALTEN)
      return grid(ZEILEN_LETZTE - w / RAUM_SPALTEN, SPALTEN_LETZTE - w % RAUM_SPALTEN);
  }
  if (off) return tsp(TEAMSP_ZONE_4, team, spnr);
  if (def) return tsp(TEAMSP_ZONE_1 + 2, team, spnr);
  return Teamspieler_Position(team, spnr);
}

int Spieler_Einsetzen_Spieler_An_Screenpos(int team, int x, int y) {
  const bool eigenes = team == z.team || (z.team < 0 && team == aktuelles_team());
  int zeile = x + 9 - (eigenes ? 0 : 5), spalte = y + 6;
  const int px = zeile, py = spalte;
  Spieler_Interne_Pos_Aus_Screenpos(&zeile, &spalte);
  for (int32_t spnr : spieler_von(team, static_cast<int>(IM_TEAM))) {
    if (ist_torwart(spnr)) {
      if (eigenes && px >= TORRAUM_X1 && px <= TORRAUM_X2 && py >= TORRAUM_Y1 && py <= TORRAUM_Y2) return spnr;
      continue;
    }
    int32_t w = Spieler_Einsetzen_Gezeigte_Pos(team, spnr, defensiv(), offensiv());
    if (w < 0) continue;
    int r = w / RAUM_SPALTEN, c = w % RAUM_SPALTEN;
    if (!eigenes) r = ZEILEN_LETZTE - r, c = SPALTEN_LETZTE - c;
    if (r == zeile && std::abs(c - spalte) < 2) return spnr;
  }
  return -1;
}

// --- Zones --------------------------------------------------------------------------

bool Spieler_Einsetzen_Raumecken_Mitte_Anpassen(int team, int spnr, int32_t zr[5], int32_t zs[5]) {
  int32_t alt_z[5], alt_s[5];
  orte_lesen(team, spnr, alt_z, alt_s);
  if (zr[1] < 0 && zr[2] < 0) {
    Debug_Printf("Spieler_Einsetzen_Raumecken_Mitte_Anpassen: y-pos-Fehler\n");
    return false;
  }
  if (zs[1] < 0 && zs[2] < 0) {
    Debug_Printf("Spieler_Einsetzen_Raumecken_Mitte_Anpassen: x-pos-Fehler\n");
    return false;
  }
  // The edges that were not dragged keep their stored values.
  for (int i : {1, 2}) {
    if (zr[i] < 0) zr[i] = alt_z[i];
    if (zs[i] < 0) zs[i] = alt_s[i];
  }
  if (zr[1] < 0 || zr[2] < 0 || zs[1] < 0 || zs[2] < 0) return false;
  const int32_t r1 = zr[1], r2 = zr[2], c1 = zs[1], c2 = zs[2];
  const int32_t mr = r1 + (r2 - r1) / 2, mc = c1 + (c2 - c1) / 2;
  auto klemmen = [](int32_t v, int32_t lo, int32_t hi) { return hi < lo ? lo : std::clamp(v, lo, hi); };
  const int32_t dr = klemmen(zr[3] >= 0 ? zr[3] : alt_z[3], r1, mr - 1),
                dc = klemmen(zs[3] >= 0 ? zs[3] : alt_s[3], c1, c2);
  const int32_t orr = klemmen(zr[4] >= 0 ? zr[4] : alt_z[4], mr + 1, r2),
                oc = klemmen(zs[4] >= 0 ? zs[4] : alt_s[4], c1, c2);
  zr[0] = mr, zs[0] = mc, zr[3] = dr, zs[3] = dc, zr[4] = orr, zs[4] = oc;
  if (mr != alt_z[0] || mc != alt_s[0]) tsp_setzen(TEAMSP_POSITION, team, spnr, grid(mr, mc));
  tsp_setzen(TEAMSP_ZONE_1, team, spnr, grid(r1, c1));
  tsp_setzen(TEAMSP_ZONE_1 + 1, team, spnr, grid(r2, c2));
  tsp_setzen(TEAMSP_ZONE_1 + 2, team, spnr, grid(dr, dc));
  tsp_setzen(TEAMSP_ZONE_4, team, spnr, grid(orr, oc));
  return true;
}

bool Spieler_Einsetzen_Raum_Ziehen(int team, int spnr, int knopf_nr, int zeile, int spalte) {
  int32_t zr[5], zs[5];
  orte_lesen(team, spnr, zr, zs);
  const int32_t mr = zr[0], mc = zs[0];
  const int32_t r1 = std::min(zr[1], zr[2]), r2 = std::max(zr[1], zr[2]);
  const int32_t c1 = std::min(zs[1], zs[2]), c2 = std::max(zs[1], zs[2]);
  if (mr < 0 || r1 < 0 || c1 < 0) return false;
  if (knopf_nr == RAUM_DEFENSIV || knopf_nr == RAUM_OFFENSIV) {
    int32_t r = zeile;
    if (knopf_nr == RAUM_DEFENSIV && r >= mr) r = mr - 1;
    if (knopf_nr == RAUM_OFFENSIV && r <= mr) r = mr + 1;
    r = std::clamp(r, r1, r2);
    const int32_t c = std::clamp(spalte, c1, c2);
    const int code = knopf_nr == RAUM_DEFENSIV ? TEAMSP_ZONE_1 + 2 : TEAMSP_ZONE_4;
    const bool neu = tsp(code, team, spnr) != grid(r, c);
    tsp_setzen(code, team, spnr, grid(r, c));
    return neu;
  }
  int32_t nr[5] = {-1, -1, -1, -1, -1}, ns[5] = {-1, -1, -1, -1, -1};
  // "Oben" is towards the opponent (the higher rows), "Links" the lower columns.
  const bool oben = knopf_nr == RAUM_LINKS_OBEN || knopf_nr == RAUM_RECHTS_OBEN;
  const bool links = knopf_nr == RAUM_LINKS_OBEN || knopf_nr == RAUM_LINKS_UNTEN;
  const bool zeile_gut = oben ? zeile > r1 && zeile > mr : zeile < r2 && zeile < mr;
  const bool spalte_gut = links ? spalte < c2 && spalte < mc : spalte > c1 && spalte > mc;
  if (!zeile_gut || !spalte_gut) return false;
  nr[oben ? 2 : 1] = zeile;
  ns[links ? 1 : 2] = spalte;
  const int32_t vorher[5] = {Teamspieler_Position(team, spnr), tsp(TEAMSP_ZONE_1, team, spnr),
                             tsp(TEAMSP_ZONE_1 + 1, team, spnr), tsp(TEAMSP_ZONE_1 + 2, team, spnr),
                             tsp(TEAMSP_ZONE_4, team, spnr)};
  if (!Spieler_Einsetzen_Raumecken_Mitte_Anpassen(team, spnr, nr, ns)) return false;
  for (int i = 0; i < 5; ++i)
    if (tsp(TEAMSP_POSITION + i, team, spnr) != vorher[i]) return true;
  return false;
}

bool Spieler_Einsetzen_Live_Verschieben(int team, int spnr, int zeile, int spalte) {
  int32_t zr[5], zs[5];
  orte_lesen(team, spnr, zr, zs);
  if (zr[0] < 0) return false;
  int dr = zeile - zr[0], ds = spalte - zs[0];
  // The zone touches the border at most: the step is cut.
  for (int i = 1; i <= 4; ++i) {
    if (zr[i] < 0) continue;
    dr = std::clamp(dr, -zr[i], ZEILEN_LETZTE - zr[i]);
    ds = std::clamp(ds, -zs[i], SPALTEN_LETZTE - zs[i]);
  }
  const int nz = zr[0] + dr, ns = zs[0] + ds;
  if (dr == 0 && ds == 0) return false;
  for (int32_t anderer : spieler_von(team, static_cast<int>(IM_TEAM)))
    if (anderer != spnr && !ist_torwart(anderer) && Teamspieler_Position(team, anderer) == grid(nz, ns)) return false;
  tsp_setzen(TEAMSP_POSITION, team, spnr, grid(nz, ns));
  for (int i = 1; i <= 4; ++i)
    if (zr[i] >= 0) tsp_setzen(TEAMSP_POSITION + i, team, spnr, grid(zr[i] + dr, zs[i] + ds));
  return true;
}

// --- Squad actions --------------------------------------------------------------------

int Spieler_Einsetzen_Anzahl(int team, uint32_t flag) {
  int n = 0;
  for (int32_t spnr : spieler_von(team)) n += (flags_von(team, spnr) & flag) != 0;
  return n;
}

bool Spieler_Einsetzen_Pruefen(int team, int spnr, bool zeigen) {
  if (Teamspieler_Ist_Im_Team(team, spnr) < 0) return false;
  const uint32_t f = flags_von(team, spnr);
  if (f & IM_TEAM) return true;
  const bool torwart = ist_torwart(spnr);
  bool torwart_da = false;
  int elf = 0;
  for (int32_t anderer : spieler_von(team, static_cast<int>(IM_TEAM))) {
    ++elf;
    torwart_da = torwart_da || ist_torwart(anderer);
  }
  // Eleven is the limit for the goalkeeper too: a twelfth could not be stored.
  if (torwart && torwart_da) {
    if (zeigen) meldung(team, "Es ist bereits ein Torwart eingesetzt !");
    return false;
  }
  if (elf >= 11) {
    if (zeigen) meldung(team, "Sie dürfen nur maximal 11 Spieler einsetzen !"_w);
    return false;
  }
  Teamspieler_Flags_Loeschen(team, spnr, AUF_BANK);
  Teamspieler_Flags_Setzen(team, spnr, IM_TEAM);
  tsp_setzen(TEAMSP_WERT_316, team, spnr, -1);
  if (!torwart) {
    const int32_t w = Teamspieler_Position(team, spnr);
    const int zeile = w >= 0 && w < RAUM_ZEILEN * RAUM_SPALTEN ? w / RAUM_SPALTEN : 8;
    const int spalte = w >= 0 && w < RAUM_ZEILEN * RAUM_SPALTEN ? w % RAUM_SPALTEN : 8;
    const bool ungueltig = Spieler_Raum_Ungueltig(team, spnr);
    Assi_Zone_Setzen(team, spnr, zeile, spalte, ungueltig, !ungueltig);
  }
  return true;
}

bool Spieler_Auf_Ersatzbank(int team, int spnr, bool zeigen) {
  if (Teamspieler_Ist_Im_Team(team, spnr) < 0) return false;
  if (flags_von(team, spnr) & AUF_BANK) return true;
  if (Spieler_Einsetzen_Anzahl(team, AUF_BANK) >= MAX_BANK) {
    if (zeigen) meldung(team, "Sie dürfen nur maximal 5 Spieler auf die Ersatzbank setzen !"_w);
    return false;
  }
  Teamspieler_Flags_Loeschen(team, spnr, IM_TEAM);
  Teamspieler_Flags_Setzen(team, spnr, AUF_BANK);
  tsp_setzen(TEAMSP_WERT_316, team, spnr, -1);
  return true;
}

void Spieler_Ersatzbank_Status(int team, int spnr) { Teamspieler_Flags_Loeschen(team, spnr, IM_TEAM | AUF_BANK); }

bool Spieler_Einsetzen_Tauschen(int team, int a, int b, bool zeigen) {
  if (a == b) return false;
  if (ist_torwart(a) != ist_torwart(b)) {
    if (zeigen) meldung(team, "Sie können keinen Feldspieler gegen einen Torwart austauschen !"_w);
    return false;
  }
  // Every field is read from both before either is written.
  const uint32_t fa = flags_von(team, a), fb = flags_von(team, b);
  constexpr int kFelder[] = {TEAMSP_POSITION, TEAMSP_ZONE_1,   TEAMSP_ZONE_1 + 1, TEAMSP_ZONE_1 + 2,
                             TEAMSP_ZONE_4,   TEAMSP_WERT_316, TEAMSP_ANWEISUNGEN};
  for (int code : kFelder) Teamspieler_Tausche(code, team, a, b);
  const uint32_t linie = IM_TEAM | AUF_BANK;
  for (const auto& [spnr, neu] : {std::pair{a, fb & linie}, std::pair{b, fa & linie}}) {
    Teamspieler_Flags_Loeschen(team, spnr, linie);
    if (neu) Teamspieler_Flags_Setzen(team, spnr, neu);
  }
  return true;
}

bool Spieler_Einsetzen_Manndeckung(int team, int spnr, int gegner_team, int gegner, bool zeigen) {
  if (Teamspieler_Ist_Im_Team(team, spnr) < 0) return false;
  if (!(flags_von(team, spnr) & IM_TEAM)) {
    if (zeigen) meldung(team, "Der Manndecker ist nicht im Team !");
    return false;
  }
  if (ist_torwart(spnr) || ist_torwart(gegner)) {
    if (zeigen)
      meldung(team,
              "Torwärter kann man nicht in Manndeckung nehmen und Torwärter können auch niemanden "
              "\"manndecken\" !"_w);
    return false;
  }
  Teamspieler_Manndeckung_Setzen(spnr, team, gegner, gegner_team);
  return true;
}

void Spieler_Einsetzen_Ablegen(int team, int spnr, int ziel_team, int ziel, int x, int y) {
  if (ziel == spnr && ziel_team == team) return;
  if (ziel >= 0 && ziel_team >= 0 && ziel_team != team) {
    Spieler_Einsetzen_Manndeckung(team, spnr, ziel_team, ziel, true);
    return;
  }
  if (ziel >= 0) {
    Spieler_Einsetzen_Tauschen(team, spnr, ziel, true);
    return;
  }
  if (x >= BANK_X1 && x <= BANK_X2 && y >= BANK_Y1 && y <= BANK_Y2) {
    Spieler_Auf_Ersatzbank(team, spnr, true);
    return;
  }
  const bool auf_feld = x >= SPIELFELD_X && x <= SPIELFELD_X2 && y >= 114 - DY && y <= SPIELFELD_Y2;
  if (!auf_feld) {
    Spieler_Ersatzbank_Status(team, spnr);
    return;
  }
  if (ist_torwart(spnr)) {
    if (x >= TORRAUM_X1 && x <= TORRAUM_X2 && y >= TORRAUM_Y1 && y <= TORRAUM_Y2)
      Spieler_Einsetzen_Pruefen(team, spnr, true);
    else
      meldung(team, "Ein TORwart gehört - wie der Name schon sagt - ins TOR."_w);
    return;
  }
  if (!Spieler_Einsetzen_Pruefen(team, spnr, true)) return;
  int zeile = x, spalte = y;
  Spieler_Interne_Pos_Aus_Screenpos(&zeile, &spalte);
  Spieler_Raum_Anpassen(team, spnr, zeile, spalte);
  tsp_setzen(TEAMSP_WERT_316, team, spnr, -1);
}

bool Spieler_Einsetzen_Probe_Ablegen(int team, int besitzer, int spnr, int x, int y) {
  if (!team_gueltig(team) || besitzer == team || Teamspieler_Ist_Im_Team(team, spnr) >= 0) return false;
  if (x >= BANK_X1 && x <= BANK_X2 && y >= BANK_Y1 && y <= BANK_Y2)
    return Spieler_Kontext_Auf_Bank(besitzer, spnr, true);
  const bool auf_feld = x >= SPIELFELD_X && x <= SPIELFELD_X2 && y >= 114 - DY && y <= SPIELFELD_Y2;
  if (!auf_feld) return false;
  if (ist_torwart(spnr)) {
    if (x >= TORRAUM_X1 && x <= TORRAUM_X2 && y >= TORRAUM_Y1 && y <= TORRAUM_Y2)
      return Spieler_Kontext_Aufstellen(besitzer, spnr, true);
    meldung(team, "Ein TORwart gehört - wie der Name schon sagt - ins TOR."_w);
    return false;
  }
  if (!Spieler_Kontext_Aufstellen(besitzer, spnr, true)) return false;
  int zeile = x, spalte = y;
  Spieler_Interne_Pos_Aus_Screenpos(&zeile, &spalte);
  Spieler_Raum_Anpassen(team, spnr, zeile, spalte);
  tsp_setzen(TEAMSP_WERT_316, team, spnr, -1);
  return true;
}

bool Spieler_Einsetzen_Transfer_Ablegen(int team, int spnr, int ziel_icon) {
  if (ziel_icon < EINSETZEN_TRANSFER_ICON_ERSTES || ziel_icon > EINSETZEN_TRANSFER_ICON_LETZTES) return false;
  const uint32_t f = flags_von(team, spnr);
  if (!team_gueltig(team) || Teamspieler_Ist_Im_Team(team, spnr) < 0) return false;
  // A trial player goes back to his club; one of the club's own is let go
  // (one let go already stays so: the drop never takes a release back).
  if (f & TEAMSP_FLAG_PROBESPIELER) return Spieler_Probe_Entfernen(spnr, true);
  if (f & TEAMSP_FLAG_ZUM_VERKAUF) return false;
  return Spieler_Freigabe(team, spnr, true);
}

bool Spieler_Einsetzen_Move_Spielfeld(int team, int slot_icon) {
  if (slot_icon < EINSETZEN_ICON_SLOT || slot_icon > EINSETZEN_ICON_SLOT + 5) {
    Debug_Printf("Spieler_Einsetzen_Move_Spielfeld: s_icon==NULL!\n");
    return false;
  }
  const int slot = slot_icon - EINSETZEN_ICON_SLOT;
  const int gruppe = Spieler_Einsetzen_Modus_Abfrage(team);
  auto* slots = static_cast<Manager_Aufstellung*>(
      Team_Zeiger(gruppe == 0 ? MANAGER_AUFSTELLUNG_A : MANAGER_AUFSTELLUNG_B, team, nullptr, WERT_LESEN));
  const int anzahl = Spieler_Einsetzen_Anzahl(team, IM_TEAM);
  if (anzahl < 11) {
    Menue_Requester(
        REQUESTER_MELDUNG, team,
        Temp_Sprintf("Sie haben nur %d Spieler eingesetzt.^lBitte stellen Sie 11 Spieler auf, bevor Sie die "
                     "Aufstellung abspeichern.",
                     anzahl),
        nullptr, nullptr, 0);
    return false;
  }
  if (slots == nullptr) return false;
  Manager_Aufstellung& a = slots[slot];
  int feld = 0;
  for (int32_t spnr : spieler_von(team, static_cast<int>(IM_TEAM))) {
    const uint16_t anweisung = static_cast<uint16_t>(tsp(TEAMSP_ANWEISUNGEN, team, spnr));
    if (ist_torwart(spnr)) {
      a.spieler[10] = static_cast<uint16_t>(spnr);
      a.wert[10] = anweisung;
      continue;
    }
    // Ten field entries: a twelfth field player without a goalkeeper has no place.
    if (feld >= 10) continue;
    a.spieler[feld] = static_cast<uint16_t>(spnr);
    a.wert[feld] = anweisung;
    for (int p = 0; p < 5; ++p) {
      const int32_t w = tsp(TEAMSP_POSITION + p, team, spnr);
      a.rest[feld * 10 + 2 * p] = static_cast<uint8_t>(w >= 0 ? w / RAUM_SPALTEN : 0);
      a.rest[feld * 10 + 2 * p + 1] = static_cast<uint8_t>(w >= 0 ? w % RAUM_SPALTEN : 0);
    }
    ++feld;
  }
  refresh(slot_icon);
  return true;
}

// --- The screen -------------------------------------------------------------------

namespace {

// Both lists hold the whole squad (up to their maximum) and show a window
// of it; a scroll bar beside the rows moves the window when the squad does
// not fit. A list keeps its rows here between scroll steps.
struct Listen_Fenster {
  std::vector<Liste_Zeile> zeilen;
  bool voll = false;
  int team = -1, hoehe = 14, gezeigt = -1;
  Menue_Scrollbar_Daten balken{};
};
Listen_Fenster fenster[2];
// Per row of each list: the word of the doctor who treats an injured player
// of the club whose line-up this is (32000 + his slot, as his staff icon
// carries it), -1 for every other row.
int arzt_worte[2][EINSETZEN_ZEILEN];

void links_rollen(Menue_Icon*, int32_t, uint32_t);
void rechts_rollen(Menue_Icon*, int32_t, uint32_t);

// The two scroll bars, each just right of its list: the knob's place is kept
// per manager.
std::vector<Menue_Icon>& rollbalken() {
  static std::vector<Menue_Icon> v = [] {
    std::vector<Menue_Icon> t;
    seiten::rollbalken_eintragen(t, EINSETZEN_ICON_BALKEN, EINSETZEN_ICON_KNAUF, LISTE_X + LISTE_BREITE + 1, LISTE_Y,
                                 LISTE_Y2 - LISTE_Y, &fenster[0].balken, &links_rollen, "Spielerliste scrollen");
    seiten::rollbalken_eintragen(t, EINSETZEN_ICON_BALKEN_RECHTS, EINSETZEN_ICON_KNAUF_RECHTS,
                                 RECHTS_X + RECHTS_BREITE + 1, RECHTS_Y, RECHTS_Y2 - RECHTS_Y, &fenster[1].balken,
                                 &rechts_rollen, "Spielerliste scrollen");
    return t;
  }();
  return v;
}

// Lays out the rows of list 0 (left) or 1 (right) that the window shows,
// from the first row the scroll bar picks.
void fenster_legen(int liste) {
  Listen_Fenster& f = fenster[liste];
  std::vector<Menue_Icon>& rows = liste == 0 ? zeilen() : zeilen_rechts();
  for (Menue_Icon& r : rows)
    if (r.nummer != -1 && Menue_Screen_Icon_Ist_Vorhanden(r.nummer)) Menue_Screen_Icon_Loeschen(-1, &r, 0x10);
  const int y0 = liste == 0 ? LISTE_Y : RECHTS_Y, y2 = liste == 0 ? LISTE_Y2 : RECHTS_Y2;
  const int x0 = liste == 0 ? LISTE_X : RECHTS_X;
  // An empty list says so in its first row.
  const bool leer = f.zeilen.empty() && !f.voll;
  const int n = static_cast<int>(f.zeilen.size()) + (f.voll || leer ? 1 : 0);
  const int sichtbar = std::min(n, (y2 - y0) / f.hoehe);
  const bool rollen = n > sichtbar;
  Menue_Icon* balken = &rollbalken()[static_cast<std::size_t>(liste * 2)];
  const int erste = rollen ? Menue_Listen_Erste_Zeile(team_jetzt(), balken[1].nummer, &f.balken, n, sichtbar) : 0;
  f.gezeigt = erste;
  // The other team's rows may be dragged in as trial players.
  const bool sperre = assi_macht_aufstellung(z.team) || defensiv() || offensiv();
  for (int k = 0; k < sichtbar; ++k) {
    Menue_Icon& r = rows[static_cast<std::size_t>(k)];
    const int i = erste + k;
    const bool notiz = i >= static_cast<int>(f.zeilen.size());
    const int spnr = notiz ? (leer ? KEIN_EINTRAG : 0xFFFF) : f.zeilen[static_cast<std::size_t>(i)].spnr;
    r.frei_1 = static_cast<uint16_t>(spnr);
    // The note row carries the number of players the list holds.
    r.frei_2 = static_cast<int16_t>(notiz ? EINSETZEN_ZEILEN - 1 : f.zeilen[static_cast<std::size_t>(i)].farbe);
    r.frei_3 = static_cast<uint16_t>(f.team);
    int arzt = -1;
    if (!notiz && f.team == z.team && (flags_von(f.team, spnr) & TEAMSP_FLAG_VERLETZT))
      arzt = Assis_Arzt_Fuer_Spieler(f.team, spnr, nullptr);
    arzt_worte[liste][k] = arzt >= 0 ? STAB_ARZT_WORT + arzt : -1;
    r.x = static_cast<int16_t>(x0);
    r.y = static_cast<int16_t>(y0 + f.hoehe * k);
    r.info = notiz ? (leer ? "Kein Eintrag vorhanden." : "Der Anzeigebereich ist voll.") : nullptr;
    r.hilfe = notiz ? nullptr : &feldspieler_hilfe;
    r.kontext = notiz ? nullptr : &Spieler_Kontext_Menue_Erzeugen;
    if (liste == 0) r.klick = notiz ? nullptr : &Spieler_Einsetzen_Auffem_Spielfeld_Klick;
    r.hoehe = static_cast<int16_t>(f.hoehe);
    if (Menue_Screen.bitmap[r.nummer] && Menue_Screen.bitmap[r.nummer]->hoehe != f.hoehe)
      Menue_Screen.bitmap[r.nummer] = Bitmap_Befreien(Menue_Screen.bitmap[r.nummer]);
    const bool ziehbar = !notiz && !sperre && !(flags_von(f.team, spnr) & UNVERFUEGBAR);
    r.flags = ziehbar ? (r.flags | ICON_ZIEHBAR) : (r.flags & ~static_cast<uint32_t>(ICON_ZIEHBAR));
    Menue_Screen_Icon_Hinzufuegen(&r);
  }
  for (int k = 0; k < 2; ++k) {
    Menue_Icon* i = balken + k;
    const bool da = Menue_Screen_Icon_Ist_Vorhanden(i->nummer);
    if (rollen && !da) Menue_Screen_Icon_Hinzufuegen(i);
    if (!rollen && da) Menue_Screen_Icon_Loeschen(-1, i, 0x10);
  }
}

// The knob moved (or was put on the screen): the rows follow only when the
// window's first row changed.
void rollen(int liste) {
  Listen_Fenster& f = fenster[liste];
  const int n = static_cast<int>(f.zeilen.size()) + (f.voll ? 1 : 0);
  const int sichtbar = std::min(n, ((liste == 0 ? LISTE_Y2 - LISTE_Y : RECHTS_Y2 - RECHTS_Y)) / f.hoehe);
  const int knauf = liste == 0 ? EINSETZEN_ICON_KNAUF : EINSETZEN_ICON_KNAUF_RECHTS;
  if (Menue_Listen_Erste_Zeile(team_jetzt(), knauf, &f.balken, n, sichtbar) == f.gezeigt) return;
  fenster_legen(liste);
  Menue_Screen_Icons_Im_Bereich_Zeichnen(0, REFRESH_BITTE, liste == 0 ? LISTE_X : RECHTS_X,
                                         liste == 0 ? LISTE_Y : RECHTS_Y,
                                         (liste == 0 ? LISTE_BREITE : RECHTS_BREITE) + seiten::BALKEN_BREITE + 1,
                                         (liste == 0 ? LISTE_Y2 - LISTE_Y : RECHTS_Y2 - RECHTS_Y));
  zeigen();
}
void links_rollen(Menue_Icon*, int32_t, uint32_t) { rollen(0); }
void rechts_rollen(Menue_Icon*, int32_t, uint32_t) { rollen(1); }

void listen_bauen() {
  std::vector<Menue_Icon>& rows = zeilen();
  for (Menue_Icon& r : rows)
    if (r.nummer != -1 && Menue_Screen_Icon_Ist_Vorhanden(r.nummer)) Menue_Screen_Icon_Loeschen(-1, &r, 0x10);
  if (!z.offen || !team_gueltig(z.team)) {
    for (Menue_Icon& i : rollbalken())
      if (Menue_Screen_Icon_Ist_Vorhanden(i.nummer)) Menue_Screen_Icon_Loeschen(-1, &i, 0x10);
    return;
  }
  // Forwards first, then midfielders, defenders and goalkeepers; inside each
  // class the lighter (better by the sort properties) first. The rows shrink
  // down to 9 pixels to show a squad whole; a longer one scrolls, and one
  // longer than the list's maximum ends in the row that says it is full.
  Listen_Fenster& f = fenster[0];
  f.team = z.team;
  f.zeilen = Spieler_Einsetzen_Liste_Zeilen(z.team, Spieler_Einsetzen_Positionen(), knopf(EINSETZEN_ICON_NUR_ELF) != 0,
                                            listen_bits(0), EINSETZEN_ZEILEN, &f.voll);
  const int n = static_cast<int>(f.zeilen.size()) + (f.voll ? 1 : 0);
  f.hoehe = n > 0 ? std::clamp((LISTE_Y2 - LISTE_Y) / n, ZEILE_MIN, 14) : 14;
  spalten_messen(0, f.zeilen, f.hoehe);
  fenster_legen(0);
  liste_rechts_bauen();
  // The panel under the list is drawn whole: everything on it with it.
  alles_zeigen();
}

// The other team's list: every player of that club, the window scrolling
// over them, so that the goalkeepers at its foot can be reached too.
void liste_rechts_bauen() {
  std::vector<Menue_Icon>& rows = zeilen_rechts();
  for (Menue_Icon& r : rows)
    if (r.nummer != -1 && Menue_Screen_Icon_Ist_Vorhanden(r.nummer)) Menue_Screen_Icon_Loeschen(-1, &r, 0x10);
  refresh(EINSETZEN_ICON_LISTE_KOPF_RECHTS);
  Listen_Fenster& f = fenster[1];
  if (!z.offen || !team_gueltig(z.andere)) {
    f.zeilen.clear(), f.voll = false;
    for (std::size_t k = 2; k < 4; ++k)
      if (Menue_Screen_Icon_Ist_Vorhanden(rollbalken()[k].nummer))
        Menue_Screen_Icon_Loeschen(-1, &rollbalken()[k], 0x10);
    return;
  }
  f.team = z.andere;
  f.hoehe = 9;
  f.zeilen = Spieler_Einsetzen_Liste_Zeilen(z.andere, 15, knopf(EINSETZEN_ICON_NUR_ELF_RECHTS) != 0, listen_bits(1),
                                            EINSETZEN_ZEILEN, &f.voll);
  spalten_messen(1, f.zeilen, f.hoehe);
  fenster_legen(1);
}

void slot_klick(Menue_Icon* icon, uint32_t flags) {
  if (icon == nullptr || !(flags & KLICK_LINKS)) return;
  if (assi_macht_aufstellung(z.team)) return;
  const int slot = icon->nummer - EINSETZEN_ICON_SLOT;
  const int gruppe = Spieler_Einsetzen_Modus_Abfrage(z.team);
  if (Team_Wert(TEAM_WERT_170 + gruppe, z.team, 0, WERT_LESEN) == slot) {
    // The chosen slot clicked again lets the line-up go free.
    Spieler_Einsetzen_Slot_Loesen();
  } else {
    Spieler_Einsetzen_Aktualisieren(slot, 1);
  }
  zeigen();
}

const char* const kGruppen[2] = {"A", "B"};

// A dot of two pixels for a grid place on a miniature pitch of w x h at
// (x, y), the own goal at the bottom.
void mini_punkt(Bitmap* seite, int x, int y, int w, int h, int zeile, int spalte) {
  zeile = std::clamp(zeile, 0, ZEILEN_LETZTE), spalte = std::clamp(spalte, 0, SPALTEN_LETZTE);
  Bitmap_Rechteck_Fuellen(seite, x + 3 + spalte * (w - 8) / SPALTEN_LETZTE, y + h - 5 - zeile * (h - 8) / ZEILEN_LETZTE,
                          2, 2, farbe(250, 240, 200));
}

// A slot button shows where its ten field players stand: a dot of two pixels
// each over the button, the own goal at the bottom. A slot never given places
// plays the formation of its number.
void slot_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* seite = Menue_Screen_Seite();
  const int team = team_jetzt();
  if (seite == nullptr || icon == nullptr || !team_gueltig(team) || !Team_Hat_Manager(team)) return;
  const int slot = icon->nummer - EINSETZEN_ICON_SLOT;
  const int gruppe = Spieler_Einsetzen_Modus_Abfrage(team);
  const auto* slots = static_cast<const Manager_Aufstellung*>(
      Team_Zeiger(gruppe == 0 ? MANAGER_AUFSTELLUNG_A : MANAGER_AUFSTELLUNG_B, team, nullptr, WERT_LESEN));
  if (slots == nullptr || slot < 0 || slot > 5) return;
  const Manager_Aufstellung& a = slots[slot];
  bool leer = true;
  for (uint8_t b : a.rest) leer = leer && b == 0;
  const Formation_Spieler* vorlage = Spieler_Einsetzen_Formation(slot);
  for (int i = 0; i < FORMATION_FELDSPIELER; ++i) {
    const int zeile = leer ? (vorlage ? vorlage[i].platz[0].zeile : 0) : a.rest[i * 2 * FORMATION_PLAETZE];
    const int spalte = leer ? (vorlage ? vorlage[i].platz[0].spalte : 0) : a.rest[i * 2 * FORMATION_PLAETZE + 1];
    mini_punkt(seite, icon->x, icon->y, icon->breite, icon->hoehe, zeile, spalte);
  }
}

// Beside the stored line-up in use, the miniature pitch of the eleven as it
// stands: their field players' middle positions drawn as the slot buttons
// draw a stored line-up's.
void gespeichert_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* seite = Menue_Screen_Seite();
  if (seite == nullptr || icon == nullptr || !team_gueltig(z.team)) return;
  int text_x = icon->x + 2;
  const Menue_Icon* slot = Menue_Screen_Icon_Aus_Nummer(EINSETZEN_ICON_SLOT);
  if (Bitmap* rasen = slot ? slot->bitmap : nullptr) {
    Bitmap_Blit(rasen, 0, 0, rasen->breite, rasen->hoehe, seite, icon->x, icon->y);
    for (int32_t spnr : spieler_von(z.team, static_cast<int>(IM_TEAM))) {
      const int32_t w = tsp(TEAMSP_POSITION, z.team, spnr);
      if (ist_torwart(spnr) || w < 0 || w >= RAUM_ZEILEN * RAUM_SPALTEN) continue;
      mini_punkt(seite, icon->x, icon->y, rasen->breite, rasen->hoehe, w / RAUM_SPALTEN, w % RAUM_SPALTEN);
    }
    text_x += rasen->breite + 2;
  }
  const std::string text = Spieler_Einsetzen_Gespeichert_Text(z.team);
  if (Font* font = seiten::passend(text, icon->x + icon->breite - text_x - 2))
    Text_Ausgabe(seite, font, "^c%05d%s", text_x, icon->y + 16, static_cast<int>(farbe(220, 226, 240)), text.c_str());
}

// The club's longest current run at the venue of its next match, as the
// frame's name panel reckons them every few seconds, broken into lines of
// the panel's width.
void serien_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* seite = Menue_Screen_Seite();
  Font* font = Font_Get(13);
  if (seite == nullptr || icon == nullptr || font == nullptr || !team_gueltig(z.team)) return;
  const std::vector<std::string> zeilen = Spieler_Einsetzen_Serien_Zeilen(font, icon->breite - 4);
  const int hoehe = std::max(8, icon->hoehe / 3);
  int y = icon->y + hoehe - 1;
  for (std::size_t i = 0; i < zeilen.size() && y <= icon->y + icon->hoehe; ++i, y += hoehe)
    Text_Ausgabe(seite, font, "^c%05d%s", icon->x + 2, y, static_cast<int>(farbe(220, 226, 240)), zeilen[i].c_str());
}

const char* slot_hilfe(Menue_Icon* icon) {
  if (icon == nullptr) return "";
  const int gruppe = Spieler_Einsetzen_Modus_Abfrage(z.team);
  const char* text = Temp_Sprintf("Aufstellung %s Nr. %d", kGruppen[gruppe], icon->nummer - EINSETZEN_ICON_SLOT + 1);
  if (assi_macht_aufstellung(z.team))
    if (const Assistenten_Profil* p = Assis_Assistent_Profil(Assis_Finde_Assistent(z.team, ASSI_AUFSTELLUNG)))
      text = Temp_Sprintf("%s^l(momentan von %s übernommen)"_w, text, p->name);
  return text;
}

// A small button drawn by hand: deep blue with a light frame, gold when on.
void knopf_malen(Bitmap* b, bool an) {
  const Farbe_16 rahmen = an ? farbe(240, 200, 60) : farbe(150, 170, 210);
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, an ? farbe(60, 56, 40) : farbe(22, 36, 90));
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, 1, rahmen);
  Bitmap_Rechteck_Fuellen(b, 0, b->hoehe - 1, b->breite, 1, rahmen);
  Bitmap_Rechteck_Fuellen(b, 0, 0, 1, b->hoehe, rahmen);
  Bitmap_Rechteck_Fuellen(b, b->breite - 1, 0, 1, b->hoehe, rahmen);
}

void gruppe_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  const int g = icon->nummer - EINSETZEN_ICON_GRUPPE_A;
  const bool an = Spieler_Einsetzen_Modus_Abfrage(z.team) == g;
  knopf_malen(b, an);
  if (Font* font = Font_Get(MENUE_FONT))
    Text_Ausgabe(b, font, "^c%05d%s", (b->breite - Text_Breite(font, kGruppen[g])) / 2, 16,
                 static_cast<int>(an ? farbe(240, 200, 60) : farbe(220, 226, 240)), kGruppen[g]);
}

void gruppe_klick(Menue_Icon* icon, uint32_t flags) {
  if (icon == nullptr || !(flags & KLICK_LINKS) || assi_macht_aufstellung(z.team)) return;
  Spieler_Einsetzen_Gruppe_Wechseln(icon->nummer - EINSETZEN_ICON_GRUPPE_A);
  zeigen();
}

// An arrowhead, pointing up for OFFENSIV and down for DEFENSIV, orange when on.
void modus_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  const bool an = knopf(icon->nummer) != 0;
  const bool hoch = icon->nummer == EINSETZEN_ICON_OFFENSIV;
  knopf_malen(b, false);
  const Farbe_16 c = an ? farbe(255, 150, 40) : farbe(150, 170, 210);
  const int h = 7, mx = b->breite / 2, oben = (b->hoehe - h) / 2;
  for (int i = 0; i < h; ++i) {
    const int y = hoch ? oben + i : oben + h - 1 - i;
    Bitmap_Rechteck_Fuellen(b, mx - i, y, 2 * i + 1, 1, c);
  }
}

// A view button: a small picture of what it shows, lit when on.
void ansicht_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  const bool an = knopf(icon->nummer) != 0;
  knopf_malen(b, false);
  const Farbe_16 c = an ? farbe(255, 150, 40) : farbe(150, 170, 210);
  const int mx = b->breite / 2, my = b->hoehe / 2;
  switch (icon->nummer) {
    case EINSETZEN_ICON_RAUM_EIGEN:  // a light zone
      Bitmap_Rechteck_Fuellen(b, mx - 5, my - 4, 11, 9, c);
      break;
    case EINSETZEN_ICON_RAUM_ANDERE:  // a dark zone in a light frame
      Bitmap_Rechteck_Fuellen(b, mx - 5, my - 4, 11, 9, c);
      Bitmap_Rechteck_Fuellen(b, mx - 3, my - 2, 7, 5, farbe(20, 24, 40));
      break;
    case EINSETZEN_ICON_AUSWAHL:  // two shirts
      for (int k = 0; k < 2; ++k) {
        const int x = mx - 7 + 8 * k;
        Bitmap_Rechteck_Fuellen(b, x + 1, my - 4, 4, 8, k ? farbe(200, 60, 60) : c);
        Bitmap_Rechteck_Fuellen(b, x, my - 4, 6, 3, k ? farbe(200, 60, 60) : c);
      }
      break;
    default:  // a head
      Bitmap_Rechteck_Fuellen(b, mx - 3, my - 5, 7, 8, c);
      Bitmap_Rechteck_Fuellen(b, mx - 5, my + 3, 11, 3, c);
      break;
  }
}

void ansicht_klick(Menue_Icon* icon, uint32_t flags) {
  if (icon == nullptr || !(flags & KLICK_LINKS)) return;
  Spieler_Einsetzen_Ansicht_Knopf(icon->nummer);
}

void modus_klick(Menue_Icon* icon, uint32_t flags) {
  if (icon == nullptr || !(flags & KLICK_LINKS)) return;
  Spieler_Einsetzen_Modus_Knopf(icon->nummer);
  zeigen();
}

// --- The list buttons ---------------------------------------------------------------

// The colour-sort button of a list and the quick-sort button beside it; the
// pickers' list is the one whose button was clicked last.
int sort_icon(int liste) { return liste == 1 ? EINSETZEN_ICON_FARBSORT_RECHTS : EINSETZEN_ICON_FARBSORT; }
int schnell_icon(int sortier_icon) { return sortier_icon + 3; }
int picker_icon = EINSETZEN_ICON_FARBSORT;

// The bits the lists are coloured by: the stored field, bit 0 stored when
// nothing outside the quick sort was chosen.
uint32_t listen_bits(int liste) {
  const int team = team_gueltig(z.team) ? z.team : aktuelles_team();
  const int icon = sort_icon(liste);
  uint32_t bits = Spieler_Einsetzen_Farbsort(team, icon);
  if (!(bits & ~FARBSORT_SCHNELL)) {
    bits |= 1u;
    Spieler_Einsetzen_Farbsort_Setzen(team, bits, icon);
  }
  return Spieler_Einsetzen_Farbsort_Wirksam(bits, knopf(schnell_icon(icon)) != 0);
}

bool listen_knopf_an(int nummer) {
  switch (nummer) {
    case EINSETZEN_ICON_ALLE: return Spieler_Einsetzen_Positionen() == 15;
    case EINSETZEN_ICON_FARBSORT:
    case EINSETZEN_ICON_FARBSORT_RECHTS: return knopf(schnell_icon(nummer)) == 0;
    default: return knopf(nummer) != 0;
  }
}

}  // namespace

// The caption stands 36 pixels in, beside the picture; where the button is
// too narrow for it there, it moves left over the picture's free right part,
// and only when it cannot fit the button at all is it cut, ending in "...".
std::string Spieler_Einsetzen_Farbsort_Beschriftung(Font* font, int knopf_breite) {
  std::string text = "lt. Kontextm.";
  const int platz = knopf_breite - 2 - FARBSORT_TEXT_MIN_X;
  if (font == nullptr || Text_Breite(font, text.c_str()) <= platz) return text;
  text.pop_back();
  while (!text.empty() && Text_Breite(font, (text + "...").c_str()) > platz) text.pop_back();
  return text + "...";
}

namespace {

// The display button: an eye.
void auge_malen(Bitmap* b) {
  knopf_malen(b, false);
  const int cx = b->breite / 2, cy = b->hoehe / 2;
  const Farbe_16 lid = farbe(220, 226, 240);
  for (int dx = -6; dx <= 6; ++dx) {
    const int h = (36 - dx * dx) / 10;
    Bitmap_Rechteck_Fuellen(b, cx + dx, cy - h, 1, 1, lid);
    Bitmap_Rechteck_Fuellen(b, cx + dx, cy + h, 1, 1, lid);
  }
  Bitmap_Rechteck_Fuellen(b, cx - 2, cy - 2, 5, 5, farbe(120, 190, 255));
  Bitmap_Rechteck_Fuellen(b, cx - 1, cy - 1, 3, 3, farbe(10, 16, 44));
}

// The colour-sort button: its picture for colouring by the chosen properties
// or by the quick sort, and its caption beside it in the colour of the mode.
void farbsort_malen(Bitmap* b, bool schnell) {
  knopf_malen(b, !schnell);
  if (Bitmap* bild = Menue_Bild_Laden(schnell ? BILD_FARBSORT_SCHNELL : BILD_FARBSORT)) {
    Bitmap_Blit(bild, 0, 0, std::min(bild->breite, b->breite), std::min(bild->hoehe, b->hoehe), b, 0, 0);
    Bitmap_Befreien(bild);
  }
  if (Font* font = Font_Get(9)) {
    const std::string text = Spieler_Einsetzen_Farbsort_Beschriftung(font, b->breite);
    const int x = std::max(FARBSORT_TEXT_MIN_X, b->breite - 2 - Text_Breite(font, text.c_str()));
    Text_Ausgabe(b, font, "^c%05d%s", std::min(36, x), b->hoehe - 4, static_cast<int>(Menue_Farbe(schnell ? 42 : 41)),
                 text.c_str());
  }
}

void listen_knopf_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  if (icon->nummer == EINSETZEN_ICON_ANZEIGE || icon->nummer == EINSETZEN_ICON_ANZEIGE_RECHTS) {
    auge_malen(b);
    return;
  }
  if (icon->nummer == EINSETZEN_ICON_FARBSORT || icon->nummer == EINSETZEN_ICON_FARBSORT_RECHTS) {
    farbsort_malen(b, knopf(schnell_icon(icon->nummer)) != 0);
    return;
  }
  const bool an = listen_knopf_an(icon->nummer);
  knopf_malen(b, an);
  const char* text = "";
  switch (icon->nummer) {
    case EINSETZEN_ICON_ALLE: text = "Alle"; break;
    case EINSETZEN_ICON_STUERMER: text = "St"; break;
    case EINSETZEN_ICON_MITTELFELD: text = "Mi"; break;
    case EINSETZEN_ICON_ABWEHR: text = "Ab"; break;
    case EINSETZEN_ICON_TORHUETER: text = "Tw"; break;
    case EINSETZEN_ICON_NUR_ELF:
    case EINSETZEN_ICON_NUR_ELF_RECHTS: text = "Elf"; break;
    case EINSETZEN_ICON_SCHNELL:
    case EINSETZEN_ICON_SCHNELL_RECHTS:
      text = Spieler_Einsetzen_Schnell_Name(Spieler_Einsetzen_Farbsort(team_jetzt(), icon->nummer - 3) &
                                            FARBSORT_SCHNELL);
      break;
    default: break;
  }
  // A long property name takes the small font.
  Font* font = Font_Get(9);
  if (font && Text_Breite(font, text) > b->breite - 4) font = Font_Get(4);
  if (font)
    Text_Ausgabe(b, font, "^c%05d%s", std::max(2, (b->breite - Text_Breite(font, text)) / 2), b->hoehe - 4,
                 static_cast<int>(an ? farbe(240, 200, 60) : farbe(200, 208, 230)), text);
}

void listen_knopf_klick(Menue_Icon* icon, uint32_t flags) {
  if (icon == nullptr || !(flags & KLICK_LINKS)) return;
  switch (icon->nummer) {
    case EINSETZEN_ICON_ALLE:
    case EINSETZEN_ICON_STUERMER:
    case EINSETZEN_ICON_MITTELFELD:
    case EINSETZEN_ICON_ABWEHR:
    case EINSETZEN_ICON_TORHUETER: Spieler_Einsetzen_Filter(icon->nummer); break;
    // The colour-sort button switches between the chosen properties and the quick sort.
    case EINSETZEN_ICON_FARBSORT:
    case EINSETZEN_ICON_FARBSORT_RECHTS: {
      const int schnell = schnell_icon(icon->nummer);
      knopf_setzen(schnell, knopf(schnell) ? 0 : 1);
      break;
    }
    // The eye answers only the right button; a left click says so.
    case EINSETZEN_ICON_ANZEIGE:
    case EINSETZEN_ICON_ANZEIGE_RECHTS:
      meldung(team_jetzt(),
              "Das \"Auge-Symbol\" kann nur mit der rechten Maustaste angewählt werden. In dem erscheinenden "
              "Kontextmenü geben Sie die Spieler-Attribute an, die Sie in der unteren Spieler-Liste mit angezeigt "
              "bekommen möchten ! So lassen sich z.B. Kondition, Alter, Form oder Tore ein- bzw. ausblenden."_w);
      return;
    default: knopf_setzen(icon->nummer, knopf(icon->nummer) ? 0 : 1); break;
  }
  for (int n : {EINSETZEN_ICON_ALLE, EINSETZEN_ICON_STUERMER, EINSETZEN_ICON_MITTELFELD, EINSETZEN_ICON_ABWEHR,
                EINSETZEN_ICON_TORHUETER, EINSETZEN_ICON_NUR_ELF, EINSETZEN_ICON_FARBSORT, EINSETZEN_ICON_SCHNELL,
                EINSETZEN_ICON_NUR_ELF_RECHTS, EINSETZEN_ICON_FARBSORT_RECHTS, EINSETZEN_ICON_SCHNELL_RECHTS})
    refresh(n);
  listen_bauen();
  zeigen();
}

Menue_Kontextmenue farbsort_menue, schnell_menue;

uint8_t farbsort_eintrag(int eintrag, int32_t, int32_t, int32_t) {
  const int team = team_jetzt();
  uint32_t bits = Spieler_Einsetzen_Farbsort(team, picker_icon);
  if (!Spieler_Einsetzen_Farbsort_Waehlen(&bits, eintrag)) return 0;
  Spieler_Einsetzen_Farbsort_Setzen(team, bits, picker_icon);
  return 1;
}

// Closing the picker colours the list anew.
// The list whose eye's picker changed its columns, and the columns that had
// no room in it before (-1: none changed).
int anzeige_liste = -1;
uint32_t ohne_platz_vorher = 0;

void picker_zu(int, int32_t, int32_t, int32_t) {
  for (int n :
       {EINSETZEN_ICON_FARBSORT, EINSETZEN_ICON_SCHNELL, EINSETZEN_ICON_FARBSORT_RECHTS, EINSETZEN_ICON_SCHNELL_RECHTS})
    refresh(n);
  listen_bauen();
  zeigen();
  // A column chosen in the eye's picker that found no room says so, rather
  // than the list leaving it out without a word.
  const int liste = std::exchange(anzeige_liste, -1);
  const uint32_t neu = liste >= 0 ? spalten[liste].ohne_platz & ~ohne_platz_vorher : 0;
  if (neu != 0) meldung(team_jetzt(), Spieler_Einsetzen_Ohne_Platz_Meldung(neu).c_str());
}

uint8_t schnell_eintrag(int eintrag, int32_t, int32_t, int32_t) {
  const int team = team_jetzt();
  uint32_t bits = Spieler_Einsetzen_Farbsort(team, picker_icon);
  if (!Spieler_Einsetzen_Schnell_Waehlen(&bits, eintrag)) return 0;
  Spieler_Einsetzen_Farbsort_Setzen(team, bits, picker_icon);
  knopf_setzen(schnell_icon(picker_icon), 1);
  return 1;
}

// --- The menus ----------------------------------------------------------------------

const char* const kFormationen[FORMATION_ANZAHL] = {"5 - 4 - 1  (extrem defensiv)", "4 - 5 - 1  (sehr defensiv)",
                                                    "5 - 3 - 2  (defensiv)",        "4 - 4 - 2  (normal)",
                                                    "5 - 2 - 3  (normal)",          "4 - 3 - 3  (offensiv)",
                                                    "3 - 4 - 3  (sehr offensiv)",   "3 - 3 - 4  (extrem offensiv)"};
constexpr int SLOT_ZURUECKSETZEN = FORMATION_ANZAHL, SLOT_ZUORDNEN = FORMATION_ANZAHL + 1,
              SLOT_MERKEN = FORMATION_ANZAHL + 2;

Menue_Kontextmenue slot_menue;

uint16_t slot_wort(int slot) {
  const int team = team_jetzt();
  return team_gueltig(team) && Team_Hat_Manager(team) ? Manager_Icon_Word_Data_Lesen(team, EINSETZEN_ICON_SLOT + slot)
                                                      : 0;
}
void slot_wort_setzen(int slot, uint16_t wort) {
  const int team = team_jetzt();
  if (team_gueltig(team) && Team_Hat_Manager(team))
    Manager_Icon_Word_Data_Schreiben(team, EINSETZEN_ICON_SLOT + slot, wort);
}

uint8_t slot_eintrag(int eintrag, int32_t, int32_t slot, int32_t) {
  const int team = team_jetzt();
  if (!team_gueltig(team) || slot < 0 || slot > 5) return 0;
  const int gruppe = Spieler_Einsetzen_Modus_Abfrage(team);
  const bool gewaehlt = Team_Wert(TEAM_WERT_170 + gruppe, team, 0, WERT_LESEN) == slot;
  if (eintrag >= 0 && eintrag < FORMATION_ANZAHL) {
    Spieler_Einsetzen_Formation_In_Slot(team, gruppe, slot, eintrag);
    if (gewaehlt)
      Spieler_Einsetzen_Aktualisieren(slot, 1);
    else
      refresh(EINSETZEN_ICON_SLOT + slot);
  } else if (eintrag == SLOT_ZURUECKSETZEN) {
    const char* frage = Temp_Sprintf(
        "Sie sind im Begriff, alle %s-Aufstellungen durch die Startwerte zu überschreiben. Sind Sie sicher ?"_w,
        kGruppen[gruppe]);
    if (!Menue_Requester(REQUESTER_FRAGE, team, frage, nullptr, nullptr, 0)) return 0;
    Manager_Aufstellung_Vorbelegen(team, gruppe);
    // The start values hold no places either: each slot plays its own formation again.
    if (auto* slots = static_cast<Manager_Aufstellung*>(
            Team_Zeiger(gruppe == 0 ? MANAGER_AUFSTELLUNG_A : MANAGER_AUFSTELLUNG_B, team, nullptr, WERT_LESEN)))
      for (int k = 0; k < 6; ++k) std::memset(slots[k].rest, 0, sizeof slots[k].rest);
    for (int k = 0; k < 6; ++k) slot_wort_setzen(k, 0);
    Spieler_Einsetzen_Aktualisieren(-1, 1);
  } else if (eintrag == SLOT_ZUORDNEN || eintrag == SLOT_MERKEN) {
    const uint16_t bit = static_cast<uint16_t>((eintrag == SLOT_ZUORDNEN ? SLOT_POSITIONEN : SLOT_ANWEISUNGEN)
                                               << gruppe);
    const uint16_t wort = slot_wort(slot);
    // Binding the players stores the eleven first; refused, the switch stays off.
    if (eintrag == SLOT_ZUORDNEN && !(wort & bit) &&
        !Spieler_Einsetzen_Move_Spielfeld(team, EINSETZEN_ICON_SLOT + slot))
      return 0;
    slot_wort_setzen(slot, static_cast<uint16_t>(wort ^ bit));
    refresh(EINSETZEN_ICON_SLOT + slot);
  }
  zeigen();
  return 1;
}

// --- The pitch's menu ---------------------------------------------------------------

constexpr int FELD_EIGENE = 0, FELD_ANDERE = 1, FELD_MOMENTAN = 2, FELD_GEGNER = 3, FELD_ZENTRIEREN = 4, FELD_WAHL = 5;
Menue_Kontextmenue feld_menue;
char feld_momentan[96];

void figuren_bit(uint32_t bit) {
  const uint32_t ansicht = knopf(EINSETZEN_ICON_SPIELFELD) ^ bit;
  knopf_setzen(EINSETZEN_ICON_SPIELFELD, ansicht);
  // The button of the other team's figures follows them.
  if (bit == 2) knopf_setzen(EINSETZEN_ICON_AUSWAHL, ansicht & 2 ? 1 : 0);
}

uint8_t feld_eintrag(int eintrag, int32_t, int32_t, int32_t) {
  switch (eintrag) {
    case FELD_EIGENE: figuren_bit(1); break;
    case FELD_ANDERE: figuren_bit(2); break;
    case FELD_ZENTRIEREN: figuren_bit(4); return 1;
    case FELD_GEGNER: Spieler_Einsetzen_Andere_Setzen(Menue_Screen.gegner); return 1;
    default: return 0;
  }
  Spieler_Aufs_Spielfeld_Setzen(0);
  alles_zeigen();
  zeigen();
  return 1;
}

void andere_gewaehlt(int team) { Spieler_Einsetzen_Andere_Setzen(team); }

}  // namespace

void Spieler_Einsetzen_Formation_In_Slot(int team, int gruppe, int slot, int formation) {
  const Formation_Spieler* vorlage = Spieler_Einsetzen_Formation(formation);
  if (vorlage == nullptr || slot < 0 || slot > 5 || !team_gueltig(team)) return;
  auto* slots = static_cast<Manager_Aufstellung*>(
      Team_Zeiger(gruppe == 0 ? MANAGER_AUFSTELLUNG_A : MANAGER_AUFSTELLUNG_B, team, nullptr, WERT_LESEN));
  if (slots == nullptr) return;
  Manager_Aufstellung& a = slots[slot];
  for (int i = 0; i < FORMATION_FELDSPIELER; ++i)
    for (int p = 0; p < FORMATION_PLAETZE; ++p) {
      a.rest[i * 2 * FORMATION_PLAETZE + 2 * p] = vorlage[i].platz[p].zeile;
      a.rest[i * 2 * FORMATION_PLAETZE + 2 * p + 1] = vorlage[i].platz[p].spalte;
    }
}

void Spieler_Einsetzen_Gruppe_Wechseln(int gruppe) {
  Spieler_Einsetzen_Gruppe_Waehlen(z.team >= 0 ? z.team : aktuelles_team(), gruppe, Menue_Screen.gegner);
}

void Spieler_Einsetzen_Gruppe_Waehlen(int team, int gruppe, int gegner) {
  if (!team_gueltig(team) || !Team_Hat_Manager(team) || (gruppe != 0 && gruppe != 1)) return;
  const int alt = Spieler_Einsetzen_Modus_Abfrage(team);
  if (alt == gruppe) return;
  // The manual line-up is the active manager's: his club is the one on the screen.
  const int vorher = Aktuelles_Team;
  Aktuelles_Team = team;
  // The word of a group button says that group's manual line-up was stored:
  // a group never left before has none, and entering it keeps the eleven.
  if (Team_Wert(TEAM_WERT_170 + alt, team, 0, WERT_LESEN) < 0) {
    Manager_Manuelle_Aufstellung_Speichern(alt);
    Manager_Icon_Word_Data_Schreiben(team, EINSETZEN_ICON_GRUPPE_A + alt, 1);
  }
  Manager_Icon_Button_An_Aus(team, EINSETZEN_ICON_GRUPPE_A + gruppe, 1);
  Manager_Icon_Button_An_Aus(team, EINSETZEN_ICON_GRUPPE_A + 1 - gruppe, 0);
  const int32_t slot = Team_Wert(TEAM_WERT_170 + gruppe, team, 0, WERT_LESEN);
  for (int k = 0; k < 6; ++k) Manager_Icon_Button_An_Aus(team, EINSETZEN_ICON_SLOT + k, k == slot ? 1 : 0);
  if (slot >= 0)
    Assi_Mannschaftsaufstellung(team, gegner, ASSI_ANFRAGE_AUFFUELLEN, gruppe, 50, slot, 1);
  else if (Manager_Icon_Word_Data_Lesen(team, EINSETZEN_ICON_GRUPPE_A + gruppe) == 1)
    Manager_Manuelle_Aufstellung_Lesen(gruppe);
  Aktuelles_Team = vorher;
  for (int n : {EINSETZEN_ICON_GRUPPE_A, EINSETZEN_ICON_GRUPPE_B, EINSETZEN_ICON_GESPEICHERT}) refresh(n);
  if (Spieler_Einsetzen_Offen()) {
    Spieler_Aufs_Spielfeld_Setzen(0);
    listen_bauen();
    Spieler_Einsetzen_Modus_Buttons();
  }
}

Menue_Kontextmenue* Spieler_Einsetzen_Slot_Menue(Menue_Icon* icon) {
  if (icon == nullptr || icon->nummer < EINSETZEN_ICON_SLOT || icon->nummer > EINSETZEN_ICON_SLOT + 5) return nullptr;
  const int team = team_jetzt();
  if (!team_gueltig(team) || assi_macht_aufstellung(team)) return nullptr;
  const int slot = icon->nummer - EINSETZEN_ICON_SLOT;
  const int gruppe = Spieler_Einsetzen_Modus_Abfrage(team);
  Menue_Init_Kontextmenue(&slot_menue, "Aufstellung ändern:"_w, 0, EINTRAG_AN, &slot_eintrag);
  for (int k = 0; k < FORMATION_ANZAHL; ++k) slot_menue.text[k] = kFormationen[k];
  slot_menue.status[FORMATION_ANZAHL - 1] |= EINTRAG_TRENNER;
  slot_menue.text[SLOT_ZURUECKSETZEN] = "Auf Startwerte zurücksetzen"_w;
  slot_menue.status[SLOT_ZURUECKSETZEN] |= EINTRAG_TRENNER;
  slot_menue.text[SLOT_ZUORDNEN] = "Spieler den Positionen zuordnen";
  slot_menue.text[SLOT_MERKEN] = "Spieler-Anweisungen merken";
  const uint16_t wort = slot_wort(slot);
  for (int e : {SLOT_ZUORDNEN, SLOT_MERKEN}) {
    const uint16_t bit = static_cast<uint16_t>((e == SLOT_ZUORDNEN ? SLOT_POSITIONEN : SLOT_ANWEISUNGEN) << gruppe);
    slot_menue.status[e] |= EINTRAG_HAKEN;
    if (wort & bit) slot_menue.status[e] |= EINTRAG_MARKIERT;
  }
  for (int k = 0; k <= SLOT_MERKEN; ++k) slot_menue.index_1[k] = slot;
  return &slot_menue;
}

Menue_Kontextmenue* Spieler_Einsetzen_Feld_Menue(Menue_Icon* icon) {
  if (icon == nullptr || !team_gueltig(z.team)) return nullptr;
  const uint32_t ansicht = knopf(EINSETZEN_ICON_SPIELFELD);
  Menue_Init_Kontextmenue(&feld_menue, "Feldspieler-Anzeige ändern:"_w, 0, EINTRAG_AN, &feld_eintrag);
  feld_menue.text[FELD_EIGENE] = "Spielerfiguren des eigenen Teams einblenden";
  feld_menue.text[FELD_ANDERE] = "Spielerfiguren des anderen Teams einblenden";
  feld_menue.text[FELD_ZENTRIEREN] = "Feldspieler-Kopf sofort zentrieren";
  const uint32_t bits[3] = {1, 2, 4};
  const int eintraege[3] = {FELD_EIGENE, FELD_ANDERE, FELD_ZENTRIEREN};
  for (int k = 0; k < 3; ++k) {
    feld_menue.status[eintraege[k]] |= EINTRAG_HAKEN;
    if (ansicht & bits[k]) feld_menue.status[eintraege[k]] |= EINTRAG_MARKIERT;
  }
  if (team_gueltig(z.andere))
    std::snprintf(feld_momentan, sizeof feld_momentan, "(Momentan: %s)", Team_Name(z.andere));
  else
    std::snprintf(feld_momentan, sizeof feld_momentan, "(Momentan: Kein Gegner)");
  feld_menue.text[FELD_MOMENTAN] = feld_momentan;
  feld_menue.status[FELD_MOMENTAN] = EINTRAG_OHNE_HELL;
  feld_menue.text[FELD_GEGNER] = "Anderes Team = Aktueller Gegner";
  if (!team_gueltig(Menue_Screen.gegner)) feld_menue.status[FELD_GEGNER] = 0;
  feld_menue.status[FELD_ZENTRIEREN] |= EINTRAG_TRENNER;
  Liga_Verein_Kontextmenue(&feld_menue, FELD_WAHL, &andere_gewaehlt, team_gueltig(z.andere) ? z.andere : z.team);
  return &feld_menue;
}

int Spieler_Einsetzen_Andere() { return z.andere; }

int Spieler_Einsetzen_Positionen() {
  if (knopf(EINSETZEN_ICON_ALLE)) return 15;
  const int p = (knopf(EINSETZEN_ICON_TORHUETER) ? 1 : 0) | (knopf(EINSETZEN_ICON_ABWEHR) ? 2 : 0) |
                (knopf(EINSETZEN_ICON_MITTELFELD) ? 4 : 0) | (knopf(EINSETZEN_ICON_STUERMER) ? 8 : 0);
  return p ? p : 15;
}

void Spieler_Einsetzen_Filter(int nummer) {
  const int klassen[4] = {EINSETZEN_ICON_TORHUETER, EINSETZEN_ICON_ABWEHR, EINSETZEN_ICON_MITTELFELD,
                          EINSETZEN_ICON_STUERMER};
  if (nummer == EINSETZEN_ICON_ALLE) {
    knopf_setzen(EINSETZEN_ICON_ALLE, 1);
    for (int k : klassen) knopf_setzen(k, 0);
    return;
  }
  if (std::find(std::begin(klassen), std::end(klassen), nummer) == std::end(klassen)) return;
  knopf_setzen(nummer, knopf(nummer) ? 0 : 1);
  knopf_setzen(EINSETZEN_ICON_ALLE, 0);
  int an = 0;
  for (int k : klassen) an += knopf(k) != 0;
  if (an == 4 || an == 0) {
    for (int k : klassen) knopf_setzen(k, 0);
    knopf_setzen(EINSETZEN_ICON_ALLE, 1);
  }
}

uint32_t Spieler_Einsetzen_Farbsort(int team, int icon) {
  if (!team_gueltig(team) || !Team_Hat_Manager(team)) return 0;
  return (Manager_Icon_Button_Lesen(team, icon) & 0xFFFFu) |
         (static_cast<uint32_t>(Manager_Icon_Word_Data_Lesen(team, icon)) << 16);
}

void Spieler_Einsetzen_Farbsort_Setzen(int team, uint32_t bits, int icon) {
  if (!team_gueltig(team) || !Team_Hat_Manager(team)) return;
  Manager_Icon_Button_An_Aus(team, icon, bits & 0xFFFFu);
  Manager_Icon_Word_Data_Schreiben(team, icon, static_cast<uint16_t>(bits >> 16));
}

Menue_Kontextmenue* Spieler_Einsetzen_Farbsort_Menue(Menue_Icon* icon) {
  picker_icon = icon && icon->nummer == EINSETZEN_ICON_FARBSORT_RECHTS ? EINSETZEN_ICON_FARBSORT_RECHTS
                                                                       : EINSETZEN_ICON_FARBSORT;
  Spieler_Einsetzen_Farbsort_Menue_Bauen(&farbsort_menue, Spieler_Einsetzen_Farbsort(team_jetzt(), picker_icon),
                                         &farbsort_eintrag, &picker_zu);
  return &farbsort_menue;
}

Menue_Kontextmenue* Spieler_Einsetzen_Schnell_Menue(Menue_Icon* icon) {
  picker_icon = icon && icon->nummer == EINSETZEN_ICON_SCHNELL_RECHTS ? EINSETZEN_ICON_FARBSORT_RECHTS
                                                                      : EINSETZEN_ICON_FARBSORT;
  Spieler_Einsetzen_Schnell_Menue_Bauen(&schnell_menue, Spieler_Einsetzen_Farbsort(team_jetzt(), picker_icon),
                                        &schnell_eintrag, &picker_zu);
  return &schnell_menue;
}

namespace {

Menue_Kontextmenue anzeige_menue;
int anzeige_menue_icon = EINSETZEN_ICON_ANZEIGE;

uint8_t anzeige_eintrag(int eintrag, int32_t, int32_t, int32_t) {
  const int team = team_jetzt();
  const uint32_t alt = Spieler_Einsetzen_Anzeige(team, anzeige_menue_icon);
  const uint32_t neu = Spieler_Einsetzen_Anzeige_Umschalten(alt, eintrag);
  if (neu == alt) return 0;
  Spieler_Einsetzen_Anzeige_Setzen(team, anzeige_menue_icon, neu);
  anzeige_liste = anzeige_menue_icon == EINSETZEN_ICON_ANZEIGE_RECHTS ? 1 : 0;
  ohne_platz_vorher = spalten[anzeige_liste].ohne_platz;
  return 1;
}

// The league text of the fielded players of a club: "Keine Liga" or the
// league's name with the strength figures, scaled by the real players.
std::string liga_staerke(int team) {
  std::string text;
  Statistik_Liga_Staerke(&text, TEAM_STAERKE_ALLES & 0xE0, Spieler_Einsetzen_Echte_Spieler(team), team,
                         TEAM_STAERKE_NUR_AUFGESTELLT);
  return text;
}

// The panel shows the figures alone, closely set ("K887 I879 T878 S880", S
// the average); the league and the words are in its help text.
std::string nur_zahlen(const std::string& text) {
  const std::size_t komma = text.find(", ");
  if (komma == std::string::npos) return "-";
  std::string zahlen = text.substr(komma + 2);
  const std::size_t schnitt = zahlen.find("Schnitt");
  if (schnitt != std::string::npos) zahlen.replace(schnitt, 7, "S");
  std::string dicht;
  for (std::size_t i = 0; i < zahlen.size(); ++i)
    if (zahlen[i] != ' ' && zahlen[i] != '=') dicht += zahlen[i] == ',' ? ' ' : zahlen[i];
  return dicht;
}

void staerke_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* seite = Menue_Screen_Seite();
  const int team = team_jetzt();
  Font* font = Font_Get(4);
  if (seite == nullptr || icon == nullptr || font == nullptr || !team_gueltig(team)) return;
  // The figures are white while eleven can really play, red below that.
  auto zeile = [&](int t, const char* wer, int y) {
    const int farbe_nr = Spieler_Einsetzen_Echte_Spieler(t) >= 11 ? 6 : 8;
    Text_Ausgabe(seite, font, "^c%05d%s", icon->x + 2, y, static_cast<int>(farbe(240, 200, 60)), wer);
    Text_Ausgabe(seite, font, "^c%05d%s", icon->x + 28, y, static_cast<int>(Menue_Farbe(farbe_nr)),
                 nur_zahlen(liga_staerke(t)).c_str());
  };
  zeile(team, "Wir", icon->y + 9);
  if (team_gueltig(z.andere)) zeile(z.andere, "Geg.", icon->y + 20);
}

}  // namespace

uint32_t Spieler_Einsetzen_Anzeige(int team, int icon) {
  if (!team_gueltig(team) || !Team_Hat_Manager(team)) return ANZEIGE_STANDARD;
  const uint32_t bits = (Manager_Icon_Button_Lesen(team, icon) & 0xFFFFu) |
                        (static_cast<uint32_t>(Manager_Icon_Word_Data_Lesen(team, icon)) << 16);
  return bits ? bits : ANZEIGE_STANDARD;
}

void Spieler_Einsetzen_Anzeige_Setzen(int team, int icon, uint32_t bits) {
  if (!team_gueltig(team) || !Team_Hat_Manager(team)) return;
  Manager_Icon_Button_An_Aus(team, icon, bits & 0xFFFFu);
  Manager_Icon_Word_Data_Schreiben(team, icon, static_cast<uint16_t>(bits >> 16));
}

Menue_Kontextmenue* Spieler_Einsetzen_Anzeige_Menue(Menue_Icon* icon) {
  anzeige_menue_icon = icon && icon->nummer == EINSETZEN_ICON_ANZEIGE_RECHTS ? EINSETZEN_ICON_ANZEIGE_RECHTS
                                                                             : EINSETZEN_ICON_ANZEIGE;
  Spieler_Einsetzen_Anzeige_Menue_Bauen(
      &anzeige_menue, Spieler_Einsetzen_Anzeige(team_jetzt(), anzeige_menue_icon), &anzeige_eintrag, &picker_zu,
      spalten[anzeige_menue_icon == EINSETZEN_ICON_ANZEIGE_RECHTS ? 1 : 0].ohne_platz);
  return &anzeige_menue;
}

int Spieler_Einsetzen_Echte_Spieler(int team) {
  int n = 0;
  for (int32_t spnr : spieler_von(team, static_cast<int>(IM_TEAM)))
    n += !(flags_von(team, spnr) & (UNVERFUEGBAR | TEAMSP_FLAG_PROBESPIELER));
  return n;
}

const char* Spieler_Einsetzen_Staerke_Hilfetext(Menue_Icon*) {
  static std::string text;
  const int team = team_jetzt();
  if (!team_gueltig(team)) return "";
  const char* const orte[2] = {"Heimspiel", "Auswärtsspiel"_w};
  const int ort = Menue_Screen.auswaerts ? 1 : 0;
  text.clear();
  if (team_gueltig(z.andere)) {
    text = Temp_Sprintf("Ihr Team, %s (unten) hat ein %s^l", Team_Name(team), orte[ort]);
  }
  text += "Liga / Stärke der eingesetzten Spieler:^l"_w;
  text += liga_staerke(team);
  if (team_gueltig(z.andere)) {
    text += Temp_Sprintf("^lIhr Gegner, %s (oben) hat ein %s^l", Team_Name(z.andere), orte[1 - ort]);
    text += "Liga / Stärke der eingesetzten Spieler:^l"_w;
    text += liga_staerke(z.andere);
  }
  const int echte = Spieler_Einsetzen_Echte_Spieler(team);
  if (echte < 11) text += Temp_Sprintf("^l^bbACHTUNG:^be Bei Ihnen sind nur %d \"echte\" Spieler eingesetzt !", echte);
  return text.c_str();
}

void Spieler_Einsetzen_Andere_Setzen(int team) {
  if (!team_gueltig(team) || team == team_jetzt() || team == z.andere) return;
  z.andere = team;
  if (!Spieler_Einsetzen_Offen()) return;
  Spieler_Aufs_Spielfeld_Setzen(0);
  listen_bauen();
  zeigen();
}

void Spieler_Einsetzen_Ansicht_Knopf(int nummer) {
  if (nummer == EINSETZEN_ICON_AUSWAHL) {
    // The other team's figures come and go with it.
    figuren_bit(2);
  } else if (nummer == EINSETZEN_ICON_RAUM_EIGEN || nummer == EINSETZEN_ICON_RAUM_ANDERE ||
             nummer == EINSETZEN_ICON_KOEPFE) {
    knopf_setzen(nummer, knopf(nummer) ? 0 : 1);
  } else {
    return;
  }
  if (!Spieler_Einsetzen_Offen()) return;
  for (int n : {EINSETZEN_ICON_RAUM_EIGEN, EINSETZEN_ICON_RAUM_ANDERE, EINSETZEN_ICON_AUSWAHL, EINSETZEN_ICON_KOEPFE})
    refresh(n);
  for (int n = EINSETZEN_ICON_FIGUR; n < EINSETZEN_ICON_FIGUR + EINSETZEN_FIGUREN; ++n)
    if (Menue_Screen_Icon_Ist_Vorhanden(n)) refresh(n);
  Spieler_Aufs_Spielfeld_Setzen(0);
  alles_zeigen();
}

bool Spieler_Einsetzen_Modi_Erklaert() { return z.modi_erklaert; }
void Spieler_Einsetzen_Modi_Erklaert_Setzen(bool erklaert) { z.modi_erklaert = erklaert; }

void Spieler_Einsetzen_Modus_Knopf(int nummer) {
  if (nummer != EINSETZEN_ICON_DEFENSIV && nummer != EINSETZEN_ICON_OFFENSIV) return;
  const int team = team_jetzt();
  if (!z.modi_erklaert) {
    z.modi_erklaert = true;
    meldung(team,
            "Im DEFENSIV- oder OFFENSIV-MODUS ändern Sie nicht die aktuelle (Mittel-)Position des Spielers, "
            "sondern dessen Defensiv- bzw. Offensiv-Position. Diese Modi erkennen Sie daran, daß die obere oder "
            "untere Pfeilspitze links am Spielfeldrand orange gefärbt (aktiv) ist."_w);
    meldung(team,
            "Im DEFENSIV- oder OFFENSIV-MODUS sind NUR RAUMÄNDERUNGEN einzelner Spieler (kein Auswechseln "
            "etc.) durch Anklicken des Trikots bzw. Kopfes möglich.^lDiese Meldung erscheint ab jetzt nicht "
            "mehr."_w);
  }
  const bool an = knopf(nummer) == 0;
  knopf_setzen(nummer, an ? 1 : 0);
  if (an) knopf_setzen(nummer == EINSETZEN_ICON_DEFENSIV ? EINSETZEN_ICON_OFFENSIV : EINSETZEN_ICON_DEFENSIV, 0);
  refresh(EINSETZEN_ICON_DEFENSIV);
  refresh(EINSETZEN_ICON_OFFENSIV);
  if (Spieler_Einsetzen_Offen()) {
    Spieler_Aufs_Spielfeld_Setzen(0);
    listen_bauen();
  }
}

namespace {

// A zone button dragged: the zone follows on the pitch; the buttons are placed
// anew when it is let go.
void raum_ziehen(Menue_Icon* gezogen, Menue_Icon*, int x, int y, uint32_t modus) {
  if (gezogen == nullptr) return;
  if (!(modus & MOVE_MODUS_BEWEGEN)) {
    Spieler_Aufs_Spielfeld_Setzen(0);
    alles_zeigen();
    zeigen();
    return;
  }
  const int k = gezogen->nummer - EINSETZEN_ICON_RAUM;
  const int sel = auswahl_lesen();
  if (k < 0 || k > 5 || sel < 0) return;
  static const int kDx[6] = {0, 5, 0, 5, 2, 2}, kDy[6] = {0, 0, 5, 5, 0, 0};
  int zeile = x + kDx[k], spalte = y + kDy[k];
  Spieler_Interne_Pos_Aus_Screenpos(&zeile, &spalte);
  if (Spieler_Einsetzen_Raum_Ziehen(z.team, sel, k, zeile, spalte)) {
    Spieler_Einsetzen_Slot_Loesen();
    raum_malen(true);
    feld_zeigen(gezogen->nummer);
  }
}

}  // namespace

int32_t Spieler_Positionsfarbe_Index(int32_t gruppe, uint32_t flags, uint16_t* farbe) {
  // RGB565 by group (goalkeeper, defender, midfielder, striker) and shade.
  // clang-format off
  static constexpr uint16_t kFarben[12] = {6304, 54912, 16864, 96,    6948,  2273,
                                           133,  6399,  72,    6144, 63715, 14336};
  // clang-format on
  const int32_t index = std::clamp(gruppe, 0, 3) * 3 + ((flags & 0x10) ? 1 : (flags & 0x20) ? 2 : 0);
  if (farbe) {
    const uint16_t c = kFarben[index];
    *farbe = Grafik_Farbe_256((c >> 11 & 31u) << 3, (c >> 5 & 63u) << 2, (c & 31u) << 3);
  }
  return index;
}

void Spieler_Einsetzen_Kopffarbe_Setzen(Menue_Icon* icon, int spnr, int team, int32_t klasse) {
  if (icon == nullptr) {
    Debug_Printf("Spieler_Einsetzen_Kopffarbe_Setzen: s_icon==NULL!\n");
    return;
  }
  if (klasse < 0) klasse = Spieler_Art(spnr);
  icon->frei_2 = static_cast<int16_t>(Kopf_Blit_Frame(klasse, flags_von(team, spnr)));
}

bool Spieler_Einsetzen_Offen() { return z.offen && Menue_Screen_Icon_Ist_Vorhanden(EINSETZEN_ICON_SPIELFELD); }

void Spieler_Einsetzen_Neu_Aufbauen() {
  if (!Spieler_Einsetzen_Offen()) return;
  Spieler_Aufs_Spielfeld_Setzen(0);
  listen_bauen();
  zeigen();
}
int Spieler_Einsetzen_Auswahl() { return auswahl_lesen(); }

void Spieler_Einsetzen_Raum_Buttons(int spnr) {
  if (spnr < 0) return;
  std::vector<Menue_Icon>& r = raum();
  auto mitte = [&](int k, int* x, int* y) { *x = r[k].x, *y = r[k].y; };
  int lox, loy, rox, roy, lux, luy, rux, ruy;
  mitte(0, &lox, &loy), mitte(1, &rox, &roy), mitte(2, &lux, &luy), mitte(3, &rux, &ruy);
  const int oben = 114 - DY;
  raum_move[0].x1 = SPIELFELD_X, raum_move[0].y1 = static_cast<int16_t>(oben);
  raum_move[0].x2 = static_cast<int16_t>(rux - 9 + 8), raum_move[0].y2 = static_cast<int16_t>(ruy - 6 + 5);
  raum_move[1].x1 = static_cast<int16_t>(lox + 9), raum_move[1].y1 = static_cast<int16_t>(oben);
  raum_move[1].x2 = SPIELFELD_X2, raum_move[1].y2 = static_cast<int16_t>(ruy - 6 + 5);
  raum_move[2].x1 = SPIELFELD_X, raum_move[2].y1 = static_cast<int16_t>(loy + 6);
  raum_move[2].x2 = static_cast<int16_t>(rux - 9 + 8), raum_move[2].y2 = SPIELFELD_Y2;
  raum_move[3].x1 = static_cast<int16_t>(lux + 9), raum_move[3].y1 = static_cast<int16_t>(roy + 6);
  raum_move[3].x2 = SPIELFELD_X2, raum_move[3].y2 = SPIELFELD_Y2;
  (void)rox, (void)lox;
}

void Spieler_Einsetzen_Raum_Malen() { raum_malen(false); }

// The comparison bars of the frame follow the line-up at once.
void Spieler_Einsetzen_Refresh() {
  for (int n = MENUE_ICON_VERGLEICH_ERSTER; n < MENUE_ICON_VERGLEICH_ERSTER + 3; ++n)
    Menue_Screen_Icon_Refresh_Anfordern(REFRESH_BITTE, n);
  Menue_Screen_Refresh(0, 0, -1, -1);
}

namespace {

void raum_malen(bool knoepfe_behalten) {
  Menue_Icon* feld = Menue_Icon_In_Tabelle_Suchen(EINSETZEN_ICON_SPIELFELD, haupt().data());
  if (feld == nullptr || !Spieler_Einsetzen_Offen()) return;
  Bitmap* ziel = Menue_Screen.bitmap[EINSETZEN_ICON_SPIELFELD];
  if (ziel == nullptr) ziel = Menue_Screen_Icon_Bitmap(feld);
  if (ziel == nullptr) return;
  if (z.rasen == nullptr) z.rasen = Bitmap_Kopieren(ziel);
  if (z.rasen && z.rasen->breite == ziel->breite && z.rasen->hoehe == ziel->hoehe)
    Bitmap_Blit(z.rasen, 0, 0, ziel->breite, ziel->hoehe, ziel, 0, 0);
  refresh(EINSETZEN_ICON_SPIELFELD);
  const int sel = auswahl_lesen();
  const bool eigen = knopf(EINSETZEN_ICON_RAUM_EIGEN), andere = knopf(EINSETZEN_ICON_RAUM_ANDERE) && z.andere >= 0;
  if (!knoepfe_behalten) raum_knoepfe_aus();
  // A dragged player of the training page gets no tint here: that page has no
  // pitch, it lights the kinds of training he may go to instead.
  if (!eigen && !andere && sel < 0) return;

  // The light map of the pitch picture: each zone adds its value (own team)
  // or takes it off (the other team), so that overlapping zones add up.
  Bitmap* karte = Bitmap_Anlegen(ziel->breite, ziel->hoehe, 16);
  if (karte == nullptr) return;
  Bitmap_Rechteck_Fuellen(karte, 0, 0, karte->breite, karte->hoehe, 0);
  const int oy = 114 - DY;
  bool etwas = false;
  auto zone = [&](int team, int spnr, int vorzeichen) {
    int32_t zr[5], zs[5];
    orte_lesen(team, spnr, zr, zs);
    if (zr[1] < 0 || zr[2] < 0) return;
    int x1, y1, x2, y2;
    Spieler_Screenpos_Aus_Interne_Pos(1, zr[1], zs[1], team, -1, &x1, &y1);
    Spieler_Screenpos_Aus_Interne_Pos(1, zr[2], zs[2], team, -1, &x2, &y2);
    const int flaeche = std::min(std::abs(zr[2] - zr[1]) * std::abs(zs[2] - zs[1]), 321);
    int v = std::max(100 - flaeche * 100 / 321, 15);
    v = v * 90 / 100;
    const int faktor = Spieler_Staerke_Form(spnr) * 70 / 1000 + 30;
    v = v * faktor / 100;
    // The zone's cells from corner to corner, in the picture's coordinates.
    const int links = std::min(x1, x2) - SPIELFELD_X, oben = std::min(y1, y2) - oy;
    const int breite = std::abs(x2 - x1) + static_cast<int>(SPIELFELD_SPALTE) - 1;
    const int unten = std::max(y1, y2) - oy + SPIELFELD_ZEILE - 1;
    Grafik_Lichtmaske_Viereck(karte, Trapez{links, oben, breite, links, unten, breite}, vorzeichen * v);
    etwas = true;
  };
  for (int32_t spnr : spieler_von(z.team, static_cast<int>(IM_TEAM)))
    if (eigen && !ist_torwart(spnr)) zone(z.team, spnr, 1);
  if (andere)
    for (int32_t spnr : spieler_von(z.andere, static_cast<int>(IM_TEAM)))
      if (!ist_torwart(spnr)) zone(z.andere, spnr, -1);
  if (sel >= 0 && !ist_torwart(sel)) {
    zone(z.team, sel, 1);
    int32_t zr[5], zs[5];
    orte_lesen(z.team, sel, zr, zs);
    if (zr[1] >= 0) {
      const int r1 = std::min(zr[1], zr[2]), r2 = std::max(zr[1], zr[2]);
      const int c1 = std::min(zs[1], zs[2]), c2 = std::max(zs[1], zs[2]);
      // The four corners of the zone and the two markers, seated on their points.
      const int ecken[4][2] = {{r2, c1}, {r2, c2}, {r1, c1}, {r1, c2}};
      std::vector<Menue_Icon>& r = raum();
      for (int k = 0; k < 4 && !knoepfe_behalten; ++k) {
        int x, y;
        Spieler_Screenpos_Aus_Interne_Pos(1, ecken[k][0], ecken[k][1], z.team, -1, &x, &y);
        const bool rechts = k == 1 || k == 3, unten = k >= 2;
        r[k].x = static_cast<int16_t>(x + (rechts ? static_cast<int>(SPIELFELD_SPALTE) - 8 : 0));
        r[k].y = static_cast<int16_t>(y + (unten ? SPIELFELD_ZEILE - 5 : 0));
      }
      for (int k = 4; k < 6 && !knoepfe_behalten; ++k) {
        int x, y;
        Spieler_Screenpos_Aus_Interne_Pos(1, zr[k - 1], zs[k - 1], z.team, -1, &x, &y);
        r[k].x = static_cast<int16_t>(x + 3), r[k].y = static_cast<int16_t>(y + 4);
      }
      if (!knoepfe_behalten) Spieler_Einsetzen_Raum_Buttons(sel);
      const bool ziehbar = !assi_macht_aufstellung(z.team);
      for (int k = 0; k < 6 && !knoepfe_behalten; ++k) {
        r[k].flags = ziehbar ? (r[k].flags | ICON_ZIEHBAR) : (r[k].flags & ~static_cast<uint32_t>(ICON_ZIEHBAR));
        Menue_Screen_Icon_Hinzufuegen(&r[k]);
      }
      // Lines from the middle to the defensive and the offensive place.
      int mx, my;
      Spieler_Screenpos_Aus_Interne_Pos(1, zr[0], zs[0], z.team, -1, &mx, &my);
      const int hx = static_cast<int>(SPIELFELD_SPALTE / 2), hy = SPIELFELD_ZEILE / 2;
      for (int k = 3; k <= 4; ++k) {
        int x, y;
        Spieler_Screenpos_Aus_Interne_Pos(1, zr[k], zs[k], z.team, -1, &x, &y);
        Bitmap_Linie(ziel, mx + hx - SPIELFELD_X, my + hy - oy, x + hx - SPIELFELD_X, y + hy - oy,
                     k == 3 ? farbe(120, 190, 255) : farbe(255, 120, 90));
      }
    }
  }
  if (etwas) Grafik_Lichtmaske_Anwenden(ziel, karte);
  Bitmap_Befreien(karte);
  refresh(EINSETZEN_ICON_SPIELFELD);
}

}  // namespace

void Spieler_Aufs_Spielfeld_Setzen(int nur_refresh) {
  if (!Spieler_Einsetzen_Offen()) return;
  std::vector<Menue_Icon>& fig = figuren();
  if (nur_refresh) {
    for (Menue_Icon& f : fig)
      if (f.nummer != -1 && Menue_Screen_Icon_Ist_Vorhanden(f.nummer)) refresh(f.nummer);
    refresh(EINSETZEN_ICON_SPIELFELD);
    refresh(EINSETZEN_ICON_BANK);
    Spieler_Einsetzen_Raum_Malen();
    return;
  }
  const bool def = defensiv(), off = offensiv();
  uint32_t ansicht = knopf(EINSETZEN_ICON_SPIELFELD);
  int sel = auswahl_lesen();
  if (sel >= 0 && !(flags_von(z.team, sel) & IM_TEAM)) {
    auswahl_setzen(-1);
    sel = -1;
  }
  figuren_aus();
  const bool assi = assi_macht_aufstellung(z.team);
  std::size_t k = 0;
  int bank = 0;
  auto setzen = [&](int team, int spnr, bool eigenes, bool d, bool o) {
    if (k >= static_cast<std::size_t>(EINSETZEN_FIGUREN)) return;
    Menue_Icon& f = fig[k++];
    const uint32_t fl = flags_von(team, spnr);
    f.frei_1 = static_cast<uint16_t>(spnr);
    f.frei_3 = static_cast<uint16_t>(team);
    Spieler_Einsetzen_Kopffarbe_Setzen(&f, spnr, team, -1);
    f.ebene = eigenes ? 3 : 2;
    int x = 0, y = 0;
    if (fl & AUF_BANK) {
      x = 206 - 4, y = 329 - DY + 22 * bank++ - 14;
    } else if (ist_torwart(spnr)) {
      x = 321 - 3;
      y = eigenes ? (knopf(EINSETZEN_ICON_KOEPFE) ? 429 : 434) - DY - 6 : 117 - DY;
    } else if (!gezeigter_punkt(team, spnr, d, o, &x, &y)) {
      --k;
      return;
    }
    f.x = static_cast<int16_t>(x), f.y = static_cast<int16_t>(y);
    const bool ziehbar = eigenes && !def && !off && !(fl & UNVERFUEGBAR) && !assi;
    f.flags = ziehbar ? (f.flags | ICON_ZIEHBAR) : (f.flags & ~static_cast<uint32_t>(ICON_ZIEHBAR));
    Menue_Screen_Icon_Hinzufuegen(&f);
    refresh(f.nummer);
  };
  if (ansicht & 1)
    for (int32_t spnr : spieler_von(z.team))
      if (flags_von(z.team, spnr) & (IM_TEAM | AUF_BANK)) setzen(z.team, spnr, true, def, off);
  // The other team is shown in the opposite mode.
  if ((ansicht & 2) && z.andere >= 0)
    for (int32_t spnr : spieler_von(z.andere, static_cast<int>(IM_TEAM))) setzen(z.andere, spnr, false, off, def);
  z.figuren_bank = bank;
  stab_setzen();
  refresh(EINSETZEN_ICON_SPIELFELD);
  refresh(EINSETZEN_ICON_BANK);
  refresh(EINSETZEN_ICON_LISTE_KOPF);
  refresh(EINSETZEN_ICON_GESPEICHERT);
  Spieler_Einsetzen_Raum_Malen();
}

void Screen_Neu_Zeichnen(int spnr) {
  raum_knoepfe_aus();
  auswahl_setzen(spnr);
}

bool Spieler_Einsetzen_Assi_Uebernehmen_Fragen(int team, int aufgabe) {
  const int slot = Assi_Aufgabe_Uebernehmen_Frage(team, aufgabe);
  if (slot < 0) return false;
  Assis_Stab_Haken_Setzen(Assis_Assistenten(team), slot, aufgabe, false);
  return true;
}

void Spieler_Einsetzen_Auffem_Spielfeld_Klick(Menue_Icon* icon, uint32_t flags) {
  if (icon == nullptr) {
    Debug_Printf("Spieler_Einsetzen_Auffem_Spielfeld_Klick: s_icon==NULL!\n");
    return;
  }
  const int team = z.team;
  if (assi_macht_aufstellung(team) && (flags & KLICK_LINKS)) {
    if (Spieler_Einsetzen_Assi_Uebernehmen_Fragen(team, ASSI_AUFSTELLUNG)) {
      Spieler_Einsetzen_Modus_Buttons();
      Spieler_Aufs_Spielfeld_Setzen(0);
      listen_bauen();
    }
    return;
  }
  const bool feld = icon->nummer == EINSETZEN_ICON_SPIELFELD;
  // With "Feldspieler-Kopf sofort zentrieren" on, a figure clicked brings
  // his row to the middle of the list he stands in, whichever team he is of.
  if (ist_figur(icon) && (knopf(EINSETZEN_ICON_SPIELFELD) & 4)) Spieler_Einsetzen_Zentrieren(icon->frei_1);
  if (!(flags & KLICK_LINKS) && !feld) {
    Spieler_Einsetzen_Raum_Malen();
    return;
  }
  if (ist_zeile(icon)) {
    if ((flags & KLICK_LINKS) && (defensiv() || offensiv()))
      meldung(team,
              "Solange der DEFENSIV- oder OFFENSIV-Modus aktiviert ist (d.h. die untere bzw. obere Pfeilspitze "
              "links neben dem Spielfeld ist orange gefärbt), können Sie keine Auswechselungen vornehmen."_w);
    return;
  }
  int spnr = -1;
  if (feld) {
    if (auswahl_lesen() >= 0) {
      Screen_Neu_Zeichnen(-1);
      Spieler_Aufs_Spielfeld_Setzen(0);
      return;
    }
    // The field player of the eleven nearest to the mouse.
    const int mx = Maus_X(), my = Maus_Y();
    int64_t beste = 999999;
    for (int32_t s : spieler_von(team, static_cast<int>(IM_TEAM))) {
      if (ist_torwart(s)) continue;
      int x, y;
      if (!gezeigter_punkt(team, s, defensiv(), offensiv(), &x, &y)) continue;
      const int64_t d = std::llround(std::hypot(mx - x, my - y));
      if (d < beste) beste = d, spnr = s;
    }
  } else {
    if (icon->frei_3 != team) return;
    spnr = icon->frei_1;
  }
  if (spnr < 0 || !(flags_von(team, spnr) & IM_TEAM)) return;
  if (spnr == auswahl_lesen()) {
    Screen_Neu_Zeichnen(-1);
  } else if (ist_torwart(spnr)) {
    if (!assi_macht_aufstellung(team)) meldung(team, "Für den Torwart läßt sich kein Raum definieren!"_w);
    Screen_Neu_Zeichnen(-1);
  } else {
    Screen_Neu_Zeichnen(spnr);
  }
  Spieler_Aufs_Spielfeld_Setzen(0);
  zeigen();
}

void Spieler_Einsetzen_Move(Menue_Icon* gezogen, Menue_Icon* ziel, int x, int y, uint32_t modus) {
  if (gezogen == nullptr) {
    Debug_Printf("Spieler_Einsetzen_Move: s_icon==NULL!\n");
    return;
  }
  const int team = z.team;
  const int spnr = gezogen->frei_1;
  if (!(modus & MOVE_MODUS_BEWEGEN)) {
    alles_zeigen();
    refresh(gezogen->nummer);  // its picture drawn plain again, untinted
  }
  const int team_z = team_gueltig(team) ? team : aktuelles_team();
  if (!(modus & MOVE_MODUS_BEWEGEN) && ziel != nullptr && gezogen->frei_3 == team_z &&
      Spieler_Einsetzen_Transfer_Ablegen(team_z, spnr, ziel->nummer)) {
    if (Spieler_Einsetzen_Offen()) nach_aenderung();
    Menue_Screen_Refresh(0, 0, -1, -1);
    return;
  }
  const int sel = auswahl_lesen();
  if (gezogen->frei_3 != team) {
    // Another club's player from the other team's list comes in on trial.
    if (!(modus & MOVE_MODUS_BEWEGEN) && sel < 0 && ist_zeile_rechts(gezogen) &&
        Spieler_Einsetzen_Probe_Ablegen(team, gezogen->frei_3, spnr, x + 9, y + 6)) {
      nach_aenderung();
      alles_zeigen();
    }
    zeigen();
    return;
  }
  const uint32_t f = flags_von(team, spnr);
  const int cx = x + 9, cy = y + 6;
  if (modus & MOVE_MODUS_BEWEGEN) {
    // A drag in progress acts only on the pitch figures while a player is selected.
    if (sel < 0 || !ist_figur(gezogen) || (f & AUF_BANK)) return;
    int aktiv = sel;
    if (spnr != sel && (f & IM_TEAM) && !ist_torwart(spnr)) {
      auswahl_setzen(spnr);
      aktiv = spnr;
    }
    if (aktiv != spnr || ist_torwart(spnr) || defensiv() || offensiv()) return;
    int zeile = cx, spalte = cy;
    Spieler_Interne_Pos_Aus_Screenpos(&zeile, &spalte);
    if (Spieler_Einsetzen_Live_Verschieben(team, spnr, zeile, spalte)) {
      Spieler_Einsetzen_Slot_Loesen();
      raum_malen(true);
      feld_zeigen(gezogen->nummer);
    }
    return;
  }
  if (sel >= 0) {
    // With a player selected the drag moved him live; the drop only settles the screen.
    Spieler_Aufs_Spielfeld_Setzen(0);
    alles_zeigen();
    zeigen();
    return;
  }
  int ziel_spnr = -1, ziel_team = -1;
  if (ziel && (ist_figur(ziel) || ist_zeile(ziel)) && !(ist_zeile(ziel) && ist_zeile(gezogen))) {
    ziel_spnr = ziel->frei_1;
    ziel_team = ziel->frei_3;
  }
  // Figures are looked for at the drop place only on the pitch: the grid's
  // clamping would find the players at the touch line for any drop beside it.
  const bool auf_feld = cx >= SPIELFELD_X && cx <= SPIELFELD_X2 && cy >= 114 - SPIELER_EINSETZEN_DY &&
                        cy <= SPIELFELD_Y2;
  if (ziel_spnr < 0 && auf_feld && (knopf(EINSETZEN_ICON_SPIELFELD) & 2) && z.andere >= 0) {
    ziel_spnr = Spieler_Einsetzen_Spieler_An_Screenpos(z.andere, x - 5, y);
    if (ziel_spnr >= 0) ziel_team = z.andere;
  }
  if (ziel_spnr < 0 && auf_feld) {
    ziel_spnr = Spieler_Einsetzen_Spieler_An_Screenpos(team, x, y);
    if (ziel_spnr >= 0) ziel_team = team;
  }
  Spieler_Einsetzen_Ablegen(team, spnr, ziel_team, ziel_spnr, cx, cy);
  nach_aenderung();
  alles_zeigen();
  zeigen();
}

int Spieler_Einsetzen_Zeile_Arzt(int nummer) {
  for (int liste = 0; liste < 2; ++liste) {
    const int erste = liste == 0 ? EINSETZEN_ICON_ZEILE : EINSETZEN_ICON_ZEILE_RECHTS;
    if (nummer >= erste && nummer < erste + EINSETZEN_ZEILEN && Menue_Screen_Icon_Ist_Vorhanden(nummer))
      return arzt_worte[liste][nummer - erste];
  }
  return -1;
}

std::string Spieler_Einsetzen_Gespeichert_Text(int team) {
  if (!team_gueltig(team)) return "Gespeichert: keine";
  const int gruppe = Spieler_Einsetzen_Modus_Abfrage(team);
  const int32_t slot = Team_Wert(TEAM_WERT_170 + gruppe, team, 0, WERT_LESEN);
  if (slot < 0 || slot > 5) return "Gespeichert: keine";
  return Temp_Sprintf("Gespeichert: %s Nr. %d", kGruppen[gruppe], slot + 1);
}

std::vector<std::string> Spieler_Einsetzen_Serien_Zeilen(Font* font, int breite) {
  Menue_Serien_Texte t = Menue_Serien_Text_Aktuell();
  // Before the frame reckoned them first, reckoned here.
  if (t.heim.empty() && t.auswaerts.empty()) t = Menue_Serien_Text(team_jetzt());
  // A club without a known run has one text for both.
  const std::string& text = Menue_Screen.auswaerts && !t.auswaerts.empty() ? t.auswaerts : t.heim;
  std::vector<std::string> zeilen;
  std::string zeile;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t ende = std::min(text.find(' ', i), text.size());
    const std::string wort = text.substr(i, ende - i);
    const std::string laenger = zeile.empty() ? wort : zeile + " " + wort;
    if (!zeile.empty() && font != nullptr && Text_Breite(font, laenger.c_str()) > breite) {
      zeilen.push_back(zeile);
      zeile = wort;
    } else {
      zeile = laenger;
    }
    i = ende + 1;
  }
  if (!zeile.empty()) zeilen.push_back(zeile);
  return zeilen;
}

int Spieler_Einsetzen_Modus_Abfrage(int team) {
  if (!team_gueltig(team) || !Team_Hat_Manager(team)) return 0;
  return Manager_Icon_Button_Lesen(team, EINSETZEN_ICON_GRUPPE_B) ? 1 : 0;
}

void Spieler_Einsetzen_Slot_Loesen() {
  const int team = z.team >= 0 ? z.team : aktuelles_team();
  if (!team_gueltig(team)) return;
  const int gruppe = Spieler_Einsetzen_Modus_Abfrage(team);
  const int32_t slot = Team_Wert(TEAM_WERT_170 + gruppe, team, 0, WERT_LESEN);
  if (slot >= 0 && slot < 6) {
    knopf_setzen(EINSETZEN_ICON_SLOT + slot, 0);
    refresh(EINSETZEN_ICON_SLOT + slot);
  }
  Team_Wert(TEAM_WERT_170 + gruppe, team, -1, WERT_SCHREIBEN);
  refresh(EINSETZEN_ICON_GESPEICHERT);
}

void Spieler_Einsetzen_Modus_Buttons() {
  const int team = z.team;
  const bool assi = assi_macht_aufstellung(team);
  const int gruppe = Spieler_Einsetzen_Modus_Abfrage(team);
  const int32_t gewaehlt = team_gueltig(team) ? Team_Wert(TEAM_WERT_170 + gruppe, team, 0, WERT_LESEN) : -1;
  for (int k = 0; k < 6; ++k) {
    Menue_Icon* s = Menue_Icon_In_Tabelle_Suchen(EINSETZEN_ICON_SLOT + k, haupt().data());
    if (s == nullptr) continue;
    if (assi)
      s->status |= STATUS_GESPERRT;
    else
      s->status &= static_cast<uint16_t>(~STATUS_GESPERRT);
    knopf_setzen(s->nummer, k == gewaehlt ? 1 : 0);
    refresh(s->nummer);
  }
  refresh(EINSETZEN_ICON_GESPEICHERT);
}

bool Spieler_Einsetzen_Zentrieren(int spnr) {
  if (!Spieler_Einsetzen_Offen()) return false;
  for (int liste = 0; liste < 2; ++liste) {
    Listen_Fenster& f = fenster[liste];
    int stelle = -1;
    for (std::size_t i = 0; i < f.zeilen.size(); ++i)
      if (f.zeilen[i].spnr == spnr) stelle = static_cast<int>(i);
    if (stelle < 0) continue;
    const int n = static_cast<int>(f.zeilen.size()) + (f.voll ? 1 : 0);
    const int sichtbar = std::min(n, (liste == 0 ? LISTE_Y2 - LISTE_Y : RECHTS_Y2 - RECHTS_Y) / f.hoehe);
    const int mehr = n - sichtbar;
    // A list shown whole has him in view already.
    if (mehr <= 0) return true;
    const int knauf_nr = liste == 0 ? EINSETZEN_ICON_KNAUF : EINSETZEN_ICON_KNAUF_RECHTS;
    if (!Menue_Screen_Icon_Ist_Vorhanden(knauf_nr)) {
      Debug_Printf("Spieler_Kontext_Zentrieren_Call: scrollbutton_icon=NULL\n");
      return false;
    }
    const int erste = std::clamp(stelle - sichtbar / 2, 0, mehr);
    const int spanne = f.balken.y_bis - f.balken.y_von;
    // The knob's place that picks this first row (the inverse of the
    // rounding the list reads it with).
    Menue_Scrollbutton_Setzen(Menue_Screen_Icon_Aus_Nummer(knauf_nr), f.balken.y_von + (erste * spanne) / mehr);
    return true;
  }
  return false;
}

void Spieler_Einsetzen_Modus_Wechseln(int platzieren) {
  const int team = z.team >= 0 ? z.team : aktuelles_team();
  if (!team_gueltig(team)) return;
  const int gruppe = Spieler_Einsetzen_Modus_Abfrage(team);
  const int32_t slot = Team_Wert(TEAM_WERT_170 + gruppe, team, 0, WERT_LESEN);
  if (slot >= 0) {
    knopf_setzen(EINSETZEN_ICON_GRUPPE_A + gruppe, 1);
    knopf_setzen(EINSETZEN_ICON_GRUPPE_A + 1 - gruppe, 0);
    Assi_Mannschaftsaufstellung(team, Menue_Screen.gegner, ASSI_ANFRAGE_AUFFUELLEN, gruppe, 50, slot, 1);
    for (int k = 0; k < 6; ++k) knopf_setzen(EINSETZEN_ICON_SLOT + k, k == slot ? 1 : 0);
  }
  if (platzieren && Spieler_Einsetzen_Offen()) Spieler_Aufs_Spielfeld_Setzen(0);
}

void Spieler_Einsetzen_Aktualisieren(int slot, int neu) {
  const int team = z.team >= 0 ? z.team : aktuelles_team();
  if (!team_gueltig(team)) return;
  const int gruppe = Spieler_Einsetzen_Modus_Abfrage(team);
  Assi_Mannschaftsaufstellung(team, Menue_Screen.gegner, ASSI_ANFRAGE_AUFSTELLUNG, gruppe, 50, slot, 1);
  if (slot < 0) slot = Team_Wert(TEAM_WERT_170 + gruppe, team, 0, WERT_LESEN);
  if (slot >= 0 && slot < 6) {
    Team_Wert(TEAM_WERT_170 + gruppe, team, slot, WERT_SCHREIBEN);
    for (int k = 0; k < 6; ++k) knopf_setzen(EINSETZEN_ICON_SLOT + k, k == slot ? 1 : 0);
  }
  // A selected player who left the eleven hands the selection to the nearest field player.
  const int sel = auswahl_lesen();
  if (sel >= 0 && !(flags_von(team, sel) & IM_TEAM)) {
    int32_t zr[5], zs[5];
    orte_lesen(team, sel, zr, zs);
    int beste = 999999, neu_sel = -1;
    for (int32_t s : spieler_von(team, static_cast<int>(IM_TEAM))) {
      if (ist_torwart(s)) continue;
      int32_t r[5], c[5];
      orte_lesen(team, s, r, c);
      const int d = static_cast<int>(std::lround(std::hypot(r[0] - zr[0], c[0] - zs[0])));
      if (d < beste) beste = d, neu_sel = s;
    }
    auswahl_setzen(neu_sel);
  }
  if (neu && Spieler_Einsetzen_Offen()) {
    listen_bauen();
    Spieler_Aufs_Spielfeld_Setzen(0);
    Spieler_Einsetzen_Modus_Buttons();
  }
}

void Spieler_Einsetzen_Screen_Bauen(Menue_Icon* icon, uint32_t flags) {
  const int team = aktuelles_team();
  if (!team_gueltig(team)) return;
  if (!(flags & MENUE_OEFFNEN)) {
    // The squad strip's button: registered as the sub-menu, then opened.
    const int gewaehlt = Menue_Untermenue_Registrieren(icon ? icon->nummer : KADER_ICON_EINSETZEN, 0x20000000,
                                                       MENUE_ICON_SYSTEMTAB_ERSTER, 4, VERGLEICH_ICON_KNOPF,
                                                       TRAINING_ICON_KNOPF, SUCHE_ICON_KNOPF, KADER_ICON_EINSETZEN);
    if (gewaehlt < 0 && Spieler_Einsetzen_Offen()) return;
  }
  if (Spieler_Einsetzen_Offen() && z.team == team) return;
  z.team = team;
  z.andere = Menue_Screen.gegner;
  z.offen = true;
  // The screen's area is cleared; the frame around it stays.
  Menue_Screen_Icons_Im_Bereich_Loeschen(0x2 | 0x10, 0, 40, 596, 440);
  Menue_Screen_Icons_Im_Bereich_Loeschen(0x2 | 0x10, SEITENSPALTE_X, 176, 640, 440);
  Menue_Screen_Icons_Hinzufuegen(kader_leiste().data());
  Menue_Screen_Icons_Hinzufuegen(Training_Screen_Leiste());
  Menue_Screen_Icons_Hinzufuegen(Spieler_Suche_Leiste());
  Menue_Screen_Icons_Hinzufuegen(Spieler_Spielervergleich_Leiste());
  z.rasen = Bitmap_Befreien(z.rasen);
  Menue_Screen.bitmap[EINSETZEN_ICON_SPIELFELD] = Bitmap_Befreien(Menue_Screen.bitmap[EINSETZEN_ICON_SPIELFELD]);
  haupt()[0].status &= static_cast<uint16_t>(~STATUS_AUS);
  Menue_Screen_Icons_Hinzufuegen(haupt().data());
  Menue_Screen_Icons_Hinzufuegen(Spieler_Einsetzen_Taktik_Tabelle());
  Spieler_Einsetzen_Taktik_Sperren(team);
  // The line-up chosen in the group in use comes back as the screen opens;
  // the players are placed below.
  Spieler_Einsetzen_Modus_Wechseln(0);
  listen_bauen();
  Spieler_Einsetzen_Modus_Buttons();
  Spieler_Aufs_Spielfeld_Setzen(0);
  Menue_Screen_Icons_Im_Bereich_Zeichnen(0, REFRESH_BITTE, 0, 40, 596, 440);
  zeigen();
}

void Spieler_Einsetzen_Team_Tab_Klick(Menue_Icon* icon, uint32_t) {
  if (icon == nullptr) return;
  const int team = aktuelles_team();
  if (team < 0) return;
  for (int t = MENUE_ICON_SYSTEMTAB_ERSTER; t <= MENUE_ICON_SYSTEMTAB_LETZTER; ++t) {
    Manager_Icon_Button_An_Aus(team, t, t == icon->nummer ? 1 : 0);
    refresh(t);
  }
  if (Menue_Icon* e = Menue_Icon_In_Tabelle_Suchen(KADER_ICON_EINSETZEN, kader_leiste().data()))
    Spieler_Einsetzen_Screen_Bauen(e, 0);
}

Menue_Icon* Spieler_Einsetzen_Kader_Leiste() { return kader_leiste().data(); }

void Spieler_Einsetzen_Init() {
  Menue_Icon_Tabelle_Registrieren(kader_leiste().data());
  Menue_Icon_Tabelle_Registrieren(haupt().data());
  Menue_Icon_Tabelle_Registrieren(Spieler_Einsetzen_Taktik_Tabelle());
  for (Menue_Icon& i : Menue_System_Icons)
    if (i.nummer == MENUE_ICON_SYSTEMTAB_ERSTER) i.klick = &Spieler_Einsetzen_Team_Tab_Klick;
  z = Zustand{};
  // With this screen the manager can field his eleven, so a short line-up at
  // the end of his turn is his to confirm.
  Menue_Aufstellung_Aenderbar = true;
}

void Spieler_Einsetzen_Exit() {
  Menue_Aufstellung_Aenderbar = false;
  z.rasen = Bitmap_Befreien(z.rasen);
  z.offen = false;
  z.team = z.andere = -1;
  z.modi_erklaert = false;
}

int Spieler_Einsetzen_Bild_Breite(int hoehe) {
  return std::max(6, (hoehe - 1) * SPIELER_GESICHT_BREITE / SPIELER_GESICHT_HOEHE);
}

void Spieler_Einsetzen_Zeilen_Bild(Bitmap* b, int spnr, int team) {
  const int h = b->hoehe - 1, w = Spieler_Einsetzen_Bild_Breite(b->hoehe);
  Bitmap* quelle = nullptr;
  if (Option_Bilder_Anzeigen()) {
    const auto aussehen = static_cast<uint32_t>(Spieler_Wert(SP_GESICHT, spnr, 0, WERT_LESEN));
    quelle = Spieler_Gesicht_Erzeugen(nullptr, 0, 0, spnr, aussehen, 0, 0,
                                      team_gueltig(team) ? Team_Farben(team) : nullptr);
  } else {
    quelle = Team_Bild_Zeichnen(nullptr, spnr, team, TEAM_BILD_FORM_139 | TEAM_BILD_OHNE_NUMMER, 0);
  }
  if (quelle == nullptr) return;
  if (Bitmap* klein = Bitmap_Anlegen(w, h, quelle->bits)) {
    Grafik_Bild_Skaliert_Blit(quelle, klein, w, h);
    Bitmap_Blit_Transparent(klein, 0, 0, w, h, b, 1, 0);
    Bitmap_Befreien(klein);
  }
  Bitmap_Befreien(quelle);
}
