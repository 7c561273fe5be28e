/*
 * Runs the line-up screen: it shows the eleven, the bench and the squad list, and turns clicks and
 * drags into changes of the players' flags, places and zones. A drop goes from
 * Spieler_Einsetzen_Move to Spieler_Einsetzen_Ablegen, which picks the rule function that alters
 * the records; nach_aenderung then rebuilds figures and list from them. The shown teams and the
 * clean pitch picture live in z, while the selection and the button states live in the manager's
 * icon data. Spieler_Einsetzen_Init registers the icon tables, and Spieler_Einsetzen_Screen_Bauen
 * must set z before anything is drawn.
 */
#include "squad/spieler_einsetzen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "graphics/bitmap_formen.h"
#include "graphics/font.h"
#include "graphics/team_bild.h"
#include "graphics/text.h"
#include "host/cp1252.h"
#include "menu/menue.h"
#include "menu/menue_check.h"
#include "menu/menue_dienste.h"
#include "menu/menue_requester.h"
#include "menu/menue_zeichnen.h"
#include "model/manager.h"
#include "model/spieler.h"
#include "model/spieler_raum.h"
#include "model/team.h"
#include "model/teamspieler.h"
#include "model/wert_zugriff.h"
#include "platform/debug.h"
#include "platform/maus.h"
#include "platform/temp.h"
#include "squad/assi_aufstellung.h"
#include "squad/assis.h"
#include "squad/spieler_einsetzen_liste.h"
#include "squad/spieler_einsetzen_taktik.h"
#include "squad/spieler_hilfetext.h"
#include "squad/spieler_kontext.h"

namespace {

constexpr uint32_t IM_TEAM = TEAMSP_FLAG_AUFGESTELLT;
constexpr uint32_t AUF_BANK = TEAMSP_FLAG_ERSATZBANK;
// A mask of several flag bits: one of them is enough to mark a player as unavailable and to stop
// his icon from being dragged.
constexpr uint32_t UNVERFUEGBAR = 0xFC0;
constexpr int MAX_BANK = 5;
constexpr int MAX_SPIELER = MAX_SPIELER_PRO_TEAM;
constexpr int ZEILEN_LETZTE = RAUM_ZEILEN - 1, SPALTEN_LETZTE = RAUM_SPALTEN - 1;
constexpr int DY = SPIELER_EINSETZEN_DY;
// The squad list left of the pitch.
constexpr int LISTE_X = 9, LISTE_Y = 66, LISTE_BREITE = 180, LISTE_Y2 = 412;
constexpr int FIGUR_BREITE = 16, FIGUR_HOEHE = 17;
// The list is coloured by form and strength (Kraft, Übersicht, Dribbling).
constexpr uint32_t LISTE_FARBSORT = (1u << 0) | (1u << 3) | (1u << 7) | (1u << 27);
// The pictures of the screen in the second resource file.
constexpr int BILD_DEKO = 4170, BILD_SPIELFELD = 4171, BILD_BANK = 4172, BILD_ECKE = 4173;
constexpr int BILD_DEFENSIV = 4174, BILD_OFFENSIV = 4175, BILD_SLOT = 4176;  // 4176..4181
constexpr int BILD_KNOPF_EINSETZEN = 4182;

bool team_gueltig(int team) { return team >= 0 && team < Team_Anzahl(); }
int32_t tsp(int code, int team, int spnr) { return Teamspieler_Wert(code, team, spnr, 0, WERT_LESEN); }
void tsp_setzen(int code, int team, int spnr, int32_t wert) { Teamspieler_Wert(code, team, spnr, wert, WERT_SCHREIBEN); }
// A player outside the team has no line-up flags.
uint32_t flags_von(int team, int spnr) {
  if (!team_gueltig(team) || Teamspieler_Ist_Im_Team(team, spnr) < 0) return 0;
  return static_cast<uint32_t>(tsp(TEAMSP_FLAGS, team, spnr));
}
bool ist_torwart(int spnr) { return Spieler_Wert(SP_ART, spnr, 0, WERT_LESEN) == 0; }

std::vector<int32_t> spieler_von(int team, int filter = 0) {
  std::vector<int32_t> v(MAX_TRANSFERMARKTSPIELER);
  if (!team_gueltig(team)) return {};
  const int n = Teamspieler_Ins_Array(team, v.data(), static_cast<int>(v.size()), filter);
  // The clamp comes before the cast because a negative count would turn into a huge size.
  v.resize(static_cast<std::size_t>(std::clamp(n, 0, static_cast<int>(v.size()))));
  return v;
}

void meldung(int team, const char* text) { Menue_Requester(REQUESTER_MELDUNG, team, text, nullptr, nullptr, 0); }

// Packs row and column into one number; dividing by RAUM_SPALTEN gives the row back and the
// remainder the column.
int32_t grid(int zeile, int spalte) { return zeile * RAUM_SPALTEN + spalte; }

// The five places of a player as rows and columns, read field by field
// (middle, low corner, high corner, defensive, offensive); -1 where unset.
void orte_lesen(int team, int spnr, int32_t z[5], int32_t s[5]) {
  for (int i = 0; i < 5; ++i) {
    // Counts on the five codes being consecutive: TEAMSP_POSITION, TEAMSP_ZONE_1, the two after
    // it, then TEAMSP_ZONE_4. Index 0 is thus the middle, 1 and 2 the corners, 3 the defensive and
    // 4 the offensive place throughout this code.
    const int32_t w = tsp(TEAMSP_POSITION + i, team, spnr);
    const bool gut = w >= 0 && w < RAUM_ZEILEN * RAUM_SPALTEN;
    z[i] = gut ? w / RAUM_SPALTEN : -1;
    s[i] = gut ? w % RAUM_SPALTEN : -1;
  }
}

// --- The screen's state ---------------------------------------------------------

struct Zustand {
  // Reset only by Init and Exit, so it can outlast the screen's icons; Spieler_Einsetzen_Offen
  // also asks whether the pitch icon is there.
  bool offen = false;
  int team = -1;       // the current team while the screen is up
  int andere = -1;     // the other team at the top of the pitch
  // Owned here: copied by raum_malen before the first painting, put back before each new one, and
  // freed when the screen is built anew or shut down.
  Bitmap* rasen = nullptr;  // the clean pitch picture
  int figuren_bank = 0;
};
Zustand z;

int aktuelles_team() {
  if (Menue_Screen.manager >= 0) return Menue_Screen.manager;
  return Aktuelles_Team;
}

// Reads 0 for a club without a human manager, so such a club has all modes and views switched off.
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
  // 0xFFFF stands for no selection. A stored player who has since left the squad also reads as -1,
  // so callers can use the number without checking the squad again.
  return w == 0xFFFF || Teamspieler_Ist_Im_Team(m, w) < 0 ? -1 : w;
}
void auswahl_setzen(int spnr) {
  const int m = aktuelles_team();
  if (m >= 0 && Team_Hat_Manager(m))
    Manager_Icon_Word_Data_Schreiben(m, EINSETZEN_ICON_AUSWAHL, static_cast<uint16_t>(spnr < 0 ? 0xFFFF : spnr));
}
bool assi_macht_aufstellung(int team) {
  // The manager test is essential: for a computer club Assis_Finde_Assistent always names an
  // assistant, which would lock the line-up.
  return team_gueltig(team) && Team_Hat_Manager(team) && Assis_Finde_Assistent(team, ASSI_AUFSTELLUNG) >= 0;
}
bool defensiv() { return knopf(EINSETZEN_ICON_DEFENSIV) != 0; }
bool offensiv() { return knopf(EINSETZEN_ICON_OFFENSIV) != 0; }

// --- Icon tables ------------------------------------------------------------------

void figur_refresh(Menue_Icon* icon, uint32_t);
void zeile_refresh(Menue_Icon* icon, uint32_t);
void kopf_refresh(Menue_Icon* icon, uint32_t);
void slot_klick(Menue_Icon* icon, uint32_t);
void raum_ziehen(Menue_Icon* gezogen, Menue_Icon*, int x, int y, uint32_t modus);
const char* raum_hilfe(Menue_Icon*) {
  return "Ziehen Sie die Ecken, um den Raum des Spielers zu verändern. Die beiden kleinen Markierungen geben seine "
         "Position im DEFENSIV- und im OFFENSIV-Modus an."_w;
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
void zug_beginnt(Menue_Icon*, Bitmap*) { panel_zeigen(false); }
void alles_zeigen() {
  panel_zeigen(true);
  Menue_Screen_Icons_Im_Bereich_Zeichnen(0, REFRESH_BITTE, 0, 40, 596, 440);
}

Menue_Move_Struktur figur_move{-1, MOVE_PROZEDUR, &Spieler_Einsetzen_Move, &zug_beginnt};
// One structure per zone corner, since each corner has its own drag limits, written by
// Spieler_Einsetzen_Raum_Buttons. The two position markers share marke_move and are kept inside
// the zone by Spieler_Einsetzen_Raum_Ziehen instead.
Menue_Move_Struktur raum_move[4];
Menue_Move_Struktur marke_move{-1, MOVE_PROZEDUR, &raum_ziehen, &zug_beginnt};

Menue_Icon icon(int nummer, int32_t bild, int x, int y, int w, int h, uint8_t ebene) {
  Menue_Icon i;
  i.nummer = static_cast<int16_t>(nummer);
  i.bild = bild;
  i.flags = ICON_TABELLE;
  i.x = static_cast<int16_t>(x), i.y = static_cast<int16_t>(y);
  i.breite = static_cast<int16_t>(w), i.hoehe = static_cast<int16_t>(h);
  i.ebene = ebene;
  return i;
}

std::vector<Menue_Icon> haupt_bauen() {
  std::vector<Menue_Icon> t;
  Menue_Icon deko = icon(EINSETZEN_ICON_DEKO, BILD_DEKO, 0, 40, 596, 400, 0);
  deko.flags |= ICON_OHNE_MAUS;
  // The panel has to stay the first entry: Spieler_Einsetzen_Screen_Bauen switches it on again
  // through haupt()[0].
  t.push_back(deko);
  Menue_Icon feld = icon(EINSETZEN_ICON_SPIELFELD, BILD_SPIELFELD, 226, 114 - DY, 207, 337, 1);
  feld.klick = &Spieler_Einsetzen_Auffem_Spielfeld_Klick;
  feld.info = "Klicken Sie auf einen Feldspieler, um seinen Raum zu bearbeiten.";
  t.push_back(feld);
  Menue_Icon bank = icon(EINSETZEN_ICON_BANK, BILD_BANK, 205 - 4, 326 - DY - 14, 23, 112, 1);
  bank.flags |= ICON_OHNE_MAUS;
  t.push_back(bank);
  Menue_Icon kopf = icon(EINSETZEN_ICON_LISTE_KOPF, -1, LISTE_X, 46, LISTE_BREITE, 16, 1);
  kopf.fuellung = 23;
  kopf.status = STATUS_TRANSPARENT | STATUS_SPAET;
  kopf.flags |= ICON_OHNE_MAUS;
  kopf.refresh_prozedur = &kopf_refresh;
  t.push_back(kopf);
  for (int k = 0; k < 6; ++k) {
    Menue_Icon s = icon(EINSETZEN_ICON_SLOT + k, BILD_SLOT + k, 215 + 38 * k, 455 - DY, 35, 23, 2);
    s.klick = &slot_klick;
    s.status = STATUS_GLUEHEN;
    s.info = "Gespeicherte Aufstellung übernehmen"_w;
    t.push_back(s);
  }
  // The empty icon ends the table; loops over a table recognise it by the number -1 and skip it.
  t.push_back(Menue_Icon{});
  return t;
}

std::vector<Menue_Icon>& haupt() {
  // Built once and kept for the whole run, because the menu is handed pointers into the table;
  // rebuilding or growing it would leave those pointers dangling.
  static std::vector<Menue_Icon> t = haupt_bauen();
  return t;
}

std::vector<Menue_Icon> figuren_bauen() {
  std::vector<Menue_Icon> t;
  for (int k = 0; k < EINSETZEN_FIGUREN; ++k) {
    Menue_Icon f = icon(EINSETZEN_ICON_FIGUR + k, -1, 0, 0, FIGUR_BREITE, FIGUR_HOEHE, 3);
    f.fuellung = 23;
    f.status = STATUS_TRANSPARENT;
    f.refresh_prozedur = &figur_refresh;
    f.klick = &Spieler_Einsetzen_Auffem_Spielfeld_Klick;
    f.hilfe = &Spieler_Screen_Hilfetext_Spieler;
    f.move = &figur_move;
    f.kontext = &Spieler_Kontext_Menue_Erzeugen;
    t.push_back(f);
  }
  t.push_back(Menue_Icon{});
  return t;
}

std::vector<Menue_Icon>& figuren() {
  static std::vector<Menue_Icon> t = figuren_bauen();
  return t;
}

std::vector<Menue_Icon> raum_bauen() {
  std::vector<Menue_Icon> t;
  for (int k = 0; k < 6; ++k) {
    // The order of the six icons is binding: raum_ziehen passes the index on as the button number,
    // so 0 to 3 must be the corners in the order of the RAUM_ constants, 4 the defensive and 5 the
    // offensive marker.
    const bool ecke = k < 4;
    Menue_Icon r = icon(EINSETZEN_ICON_RAUM + k, ecke ? BILD_ECKE : k == 4 ? BILD_DEFENSIV : BILD_OFFENSIV, 0, 0,
                        ecke ? 8 : 6, ecke ? 5 : 4, ecke ? 18 : 19);
    // For the two markers this writes entry 0 a second time with the same contents.
    raum_move[k < 4 ? k : 0] = {-1, MOVE_PROZEDUR, &raum_ziehen, &zug_beginnt};
    r.move = ecke ? &raum_move[k] : &marke_move;
    r.flags |= ICON_ZIEHBAR;
    r.hilfe = &raum_hilfe;
    static const char* const kNamen[6] = {"Spielerraum: Links Oben", "Spielerraum: Rechts Oben",
                                          "Spielerraum: Links Unten", "Spielerraum: Rechts Unten",
                                          "Defensiv-Position", "Offensiv-Position"};
    r.info = kNamen[k];
    t.push_back(r);
  }
  t.push_back(Menue_Icon{});
  return t;
}

std::vector<Menue_Icon>& raum() {
  static std::vector<Menue_Icon> t = raum_bauen();
  return t;
}

std::vector<Menue_Icon> zeilen_bauen() {
  std::vector<Menue_Icon> t;
  for (int k = 0; k < EINSETZEN_ZEILEN; ++k) {
    Menue_Icon r = icon(EINSETZEN_ICON_ZEILE + k, -1, LISTE_X, LISTE_Y, LISTE_BREITE, 13, 2);
    r.fuellung = 23;
    r.status = STATUS_TRANSPARENT;
    r.refresh_prozedur = &zeile_refresh;
    r.klick = &Spieler_Einsetzen_Auffem_Spielfeld_Klick;
    r.hilfe = &Spieler_Screen_Hilfetext_Spieler;
    r.move = &figur_move;
    r.kontext = &Spieler_Kontext_Menue_Erzeugen;
    t.push_back(r);
  }
  t.push_back(Menue_Icon{});
  return t;
}

std::vector<Menue_Icon>& zeilen() {
  static std::vector<Menue_Icon> t = zeilen_bauen();
  return t;
}

// The squad strip beside the frame: its line-up button.
std::vector<Menue_Icon>& kader_leiste() {
  static std::vector<Menue_Icon> t = [] {
    std::vector<Menue_Icon> v;
    Menue_Icon e = icon(KADER_ICON_EINSETZEN, BILD_KNOPF_EINSETZEN, 603, 202, 34, 34, 2);
    e.klick = &Spieler_Einsetzen_Screen_Bauen;
    e.status = STATUS_GLUEHEN;
    e.info = "Einsetzen";
    v.push_back(e);
    v.push_back(Menue_Icon{});
    return v;
  }();
  return t;
}

bool ist_figur(const Menue_Icon* i) {
  return i && i->nummer >= EINSETZEN_ICON_FIGUR && i->nummer < EINSETZEN_ICON_FIGUR + EINSETZEN_FIGUREN;
}
bool ist_zeile(const Menue_Icon* i) {
  return i && i->nummer >= EINSETZEN_ICON_ZEILE && i->nummer < EINSETZEN_ICON_ZEILE + EINSETZEN_ZEILEN;
}

void refresh(int nummer) { Menue_Screen_Icon_Refresh_Anfordern(REFRESH_BITTE, nummer); }
// What was marked goes onto the screen now.
void zeigen() { Menue_Screen_Refresh(0, 0, -1, -1); }
// While a drag runs, only the pitch and what stands on it are drawn again.
void feld_zeigen(int ausser) {
  // Painted from back to front: the pitch would cover the figures, and the figures the zone
  // buttons. The icon named by `ausser` is the one being dragged and is left out.
  if (Menue_Icon* feld = Menue_Screen_Icon_Aus_Nummer(EINSETZEN_ICON_SPIELFELD)) Menue_Icon_Blit(feld);
  for (int n = EINSETZEN_ICON_FIGUR; n < EINSETZEN_ICON_FIGUR + EINSETZEN_FIGUREN; ++n)
    if (Menue_Screen_Icon_Ist_Vorhanden(n) && n != ausser) Menue_Icon_Blit(Menue_Screen_Icon_Aus_Nummer(n));
  for (int n = EINSETZEN_ICON_RAUM; n < EINSETZEN_ICON_RAUM + 6; ++n)
    if (Menue_Screen_Icon_Ist_Vorhanden(n) && n != ausser) Menue_Icon_Blit(Menue_Screen_Icon_Aus_Nummer(n));
}

Farbe_16 farbe(int r, int g, int b) { return Grafik_Farbe_256(static_cast<uint32_t>(r), static_cast<uint32_t>(g), static_cast<uint32_t>(b)); }

// --- Drawing ----------------------------------------------------------------------

// A figure: the player's shirt in his club's colours, halved, with his number.
void figur_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, 0);
  const int spnr = icon->frei_1, team = icon->frei_3;
  Bitmap* hemd = Team_Bild_Zeichnen(nullptr, spnr, team, TEAM_BILD_OHNE_NUMMER, 0);
  const uint32_t f = flags_von(team, spnr);
  if (hemd) {
    const uint16_t* q = reinterpret_cast<const uint16_t*>(hemd->pixel);
    uint16_t* p = reinterpret_cast<uint16_t*>(b->pixel);
    for (int y = 0; y < b->hoehe; ++y)
      for (int x = 0; x < b->breite; ++x) {
        // Scales by picking the nearest source pixel: with a shirt 32 pixels wide and a figure 16
        // wide, column 5 takes source column 10.
        const int sx = x * hemd->breite / b->breite, sy = y * hemd->hoehe / b->hoehe;
        p[y * b->breite + x] = q[sy * hemd->breite + sx];
      }
    // The shirt picture is made for this call alone and has to be released here, or each redraw
    // would leak one.
    Bitmap_Befreien(hemd);
  }
  // The shirt number in the small font, with a dark outline.
  const int32_t nummer = tsp(TEAMSP_RUECKENNUMMER, team, spnr);
  if (Font* font = Font_Get(4)) {
    const char* t = Temp_Sprintf("%d", nummer);
    const int x = (b->breite - Text_Breite(font, t)) / 2;
    // The number is drawn four times in colour 1, shifted by one pixel to the right, left, down
    // and up; the light number then goes over the middle and leaves a one-pixel rim.
    for (int d = 0; d < 4; ++d)
      Text_Ausgabe(b, font, "^c%05d%s", x + (d == 0) - (d == 1), 5 + (d == 2) - (d == 3), 1, t);
    Text_Ausgabe(b, font, "^c%05d%s", x, 5, static_cast<int>(farbe(255, 250, 230)), t);
  }
  // Unavailable players carry a red corner, the selected one a gold frame.
  if (f & UNVERFUEGBAR) Bitmap_Rechteck_Fuellen(b, b->breite - 4, 0, 4, 4, farbe(220, 40, 40));
  if (spnr == auswahl_lesen() && team == z.team) {
    const Farbe_16 gold = farbe(240, 200, 60);
    Bitmap_Rechteck_Fuellen(b, 0, b->hoehe - 1, b->breite, 1, gold);
    Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, 1, gold);
  }
}

// A row of the squad list: number and name, the eleven in gold and bold, the
// bench in light blue, the unavailable in red.
void zeile_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  Font* font = Font_Get(MENUE_FONT);
  const int y = b->hoehe - 3;  // the baseline
  // 0xFFFF is the mark listen_bauen puts on the extra row that says the list is full. It must be
  // caught before the value is used as a player number.
  if (icon->frei_1 == 0xFFFF) {
    Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, farbe(60, 20, 30));
    if (font)
      Text_Ausgabe(b, font, "^c%05dANZEIGEBEREICH VOLL (max. %d)", 4, y, static_cast<int>(farbe(235, 90, 80)),
                   EINSETZEN_ZEILEN - 1);
    return;
  }
  const int spnr = icon->frei_1, team = icon->frei_3;
  const uint32_t f = flags_von(team, spnr);
  const bool elf = f & IM_TEAM, bank = f & AUF_BANK;
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, elf ? farbe(30, 46, 110) : farbe(20, 32, 84));
  Bitmap_Rechteck_Fuellen(b, 0, b->hoehe - 1, b->breite, 1, farbe(40, 60, 130));
  // The lighter the better by the sort properties: blue up to 35, almost white at 100.
  const int g = std::max(90, icon->frei_2 * 253 / 100);
  const Farbe_16 c = (f & UNVERFUEGBAR) ? farbe(235, 90, 80) : farbe(g, g, 254);
  if (font == nullptr) return;
  static const char kArt[4] = {'T', 'A', 'M', 'S'};
  const int32_t art = Spieler_Wert(SP_ART, spnr, 0, WERT_LESEN);
  const char* name = Spieler_String(SP_NAME, spnr, nullptr, WERT_LESEN);
  Text_Ausgabe(b, font, "^c%05d%c", 3, y, static_cast<int>(farbe(150, 160, 190)), art >= 0 && art < 4 ? kArt[art] : '?');
  Text_Ausgabe(b, font, "^c%05d%2d", 14, y, static_cast<int>(elf ? farbe(240, 200, 60) : c),
               tsp(TEAMSP_RUECKENNUMMER, team, spnr));
  Text_Ausgabe(b, font, elf ? "^c%05d^bb%s^be" : "^c%05d%s", 34, y, static_cast<int>(c), name ? name : "");
  if (bank) Text_Ausgabe(b, font, "^c%05dBank", b->breite - 58, y, static_cast<int>(farbe(150, 200, 255)));
  Text_Ausgabe(b, font, "^c%05dF %d", b->breite - 30, y, static_cast<int>(c),
               Spieler_Wert(SP_FORM, spnr, 0, WERT_LESEN));
}

void kopf_refresh(Menue_Icon* icon, uint32_t) {
  // Draws straight onto the screen page, so the text position is the icon's place plus an offset;
  // the row and figure callbacks draw into their own bitmaps from 0.
  Bitmap* seite = Menue_Screen_Seite();
  if (seite == nullptr || icon == nullptr || !team_gueltig(z.team)) return;
  if (Font* font = Font_Get(MENUE_FONT))
    Text_Ausgabe(seite, font, "^c%05d%s: %d im Team, %d auf der Bank", icon->x + 2, icon->y + 12,
                 static_cast<int>(farbe(240, 200, 60)), Team_String(TEAM_KURZNAME_FELD, z.team, nullptr, WERT_LESEN),
                 Spieler_Einsetzen_Anzahl(z.team, IM_TEAM), Spieler_Einsetzen_Anzahl(z.team, AUF_BANK));
}

// Adds a signed light value over a rectangle of the light map.
void licht_addieren(std::vector<int>& karte, int x1, int y1, int x2, int y2, int v) {
  const int w = SPIELFELD_X2 - SPIELFELD_X;
  const int h = 337;
  // Screen coordinates become pitch coordinates and are cut to the map, so a rectangle reaching
  // over the border loses that part and one wholly outside adds nothing. The right and lower ends
  // are exclusive. Overlapping zones add up: two of 40 make 80.
  x1 = std::clamp(x1 - SPIELFELD_X, 0, w), x2 = std::clamp(x2 - SPIELFELD_X, 0, w);
  const int oy = 114 - DY;
  y1 = std::clamp(y1 - oy, 0, h), y2 = std::clamp(y2 - oy, 0, h);
  for (int y = y1; y < y2; ++y)
    for (int x = x1; x < x2; ++x) karte[static_cast<std::size_t>(y) * w + x] += v;
}

// The light map onto a 16-bit picture: positive values lighten, negative darken.
void licht_anwenden(Bitmap* b, const std::vector<int>& karte) {
  if (b == nullptr || b->bits < 15) return;
  const int w = SPIELFELD_X2 - SPIELFELD_X;
  const bool rgb555 = b->bits == 15;
  uint16_t* p = reinterpret_cast<uint16_t*>(b->pixel);
  for (int y = 0; y < std::min<int>(b->hoehe, 337); ++y)
    for (int x = 0; x < std::min<int>(b->breite, w); ++x) {
      // The sum of many zones is limited to 100 either way. With the divisor 160 below, a pixel
      // moves at most five eighths of the way to white or black, so the pitch lines stay visible.
      const int v = std::clamp(karte[static_cast<std::size_t>(y) * w + x], -100, 100);
      uint16_t& px = p[y * b->breite + x];
      // Pixels of value 0 are left as they are.
      if (v == 0 || px == 0) continue;
      int r, g, bl;
      // In the 15-bit format green has only five bits; it is doubled so that the mixing below can
      // use 63 as the maximum for both formats, and halved again when packed.
      if (rgb555) r = (px >> 10) & 31, g = ((px >> 5) & 31) * 2, bl = px & 31;
      else r = (px >> 11) & 31, g = (px >> 5) & 63, bl = px & 31;
      // Red 10 of 31 with v = 80 becomes 10 + 21 * 80 / 160 = 20; with v = -80 it becomes 10 - 5 =
      // 5.
      auto mischen = [v](int c, int max) { return v > 0 ? c + (max - c) * v / 160 : c + c * v / 160; };
      r = mischen(r, 31), g = mischen(g, 63), bl = mischen(bl, 31);
      px = rgb555 ? static_cast<uint16_t>((r << 10) | ((g / 2) << 5) | bl) : static_cast<uint16_t>((r << 11) | (g << 5) | bl);
      // A pixel darkened to nothing becomes 1, which keeps it apart from the value 0 that is
      // passed over above.
      if (px == 0) px = 1;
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
  // An unset place gives false and leaves x and y untouched; the callers then leave the player out
  // of the drawing or the search.
  if (w < 0 || w >= RAUM_ZEILEN * RAUM_SPALTEN) return false;
  Spieler_Screenpos_Aus_Interne_Pos(1, w / RAUM_SPALTEN, w % RAUM_SPALTEN, team, spnr, x, y);
  return true;
}

void listen_bauen();
void raum_malen(bool knoepfe_behalten);

void nach_aenderung() {
  const int sel = auswahl_lesen();
  // Runs after each drop, even a refused one. The selection is dropped first if its player left
  // the eleven, because the pitch is drawn from it; the saved slot is released last, since the
  // line-up may no longer match it.
  if (sel >= 0 && !(flags_von(z.team, sel) & IM_TEAM)) auswahl_setzen(-1);
  Spieler_Aufs_Spielfeld_Setzen(0);
  listen_bauen();
  Spieler_Einsetzen_Slot_Loesen();
}

}  // namespace

// --- Geometry ----------------------------------------------------------------------

void Spieler_Interne_Pos_Aus_Screenpos(int* x_zeile, int* y_spalte) {
  if (x_zeile == nullptr || y_spalte == nullptr) {
    Debug_Printf("Spieler_Interne_Pos_Aus_Screenpos: Adr=null!\n");
    return;
  }
  // The arguments change their meaning: they come in as screen x and y and go out as row and
  // column. Both results are therefore computed before either variable is overwritten.
  const double spalte = std::clamp((*x_zeile - SPIELFELD_X) / SPIELFELD_SPALTE, 0.0, 16.0);
  // Rows count from the bottom of the screen upwards, so the top screen row is the highest one. A
  // point off the pitch lands in the nearest border cell; callers that care have to test the pitch
  // limits themselves.
  const int zeile = ZEILEN_LETZTE - std::clamp((*y_spalte - SPIELFELD_Y) / SPIELFELD_ZEILE, 0, ZEILEN_LETZTE);
  *x_zeile = zeile;
  *y_spalte = static_cast<int>(spalte);
}

void Spieler_Screenpos_Aus_Interne_Pos(int modus, int zeile, int spalte, int team, int spnr, int* x, int* y) {
  if (x == nullptr || y == nullptr) return;
  // The team of the screen plays from the bottom up. While no screen is up, the current team takes
  // that part.
  const bool eigenes = team == z.team || (z.team < 0 && team == aktuelles_team());
  // A goalkeeper has a fixed spot whatever place is stored for him. Passing -1 as the player skips
  // this, which raum_malen uses to convert bare zone corners.
  if (spnr >= 0 && ist_torwart(spnr)) {
    *x = 321;
    *y = eigenes ? (knopf(EINSETZEN_ICON_KOEPFE) ? 425 : 430) - DY : 117 - DY;
    return;
  }
  // The other team is turned by half a circle: row 0, column 0 of its own grid appears in the last
  // row and last column of the screen's grid.
  const int schirm_zeile = eigenes ? ZEILEN_LETZTE - zeile : zeile;
  const int schirm_spalte = eigenes ? spalte : SPALTEN_LETZTE - spalte;
  // Shifts the opponents five pixels to the right; Spieler_Einsetzen_Spieler_An_Screenpos takes
  // the same five off again.
  double fx = schirm_spalte * SPIELFELD_SPALTE + (eigenes ? 0.0 : 5.0);
  double fy = schirm_zeile * static_cast<double>(SPIELFELD_ZEILE);
  // Mode 1 gives points on the full-size pitch; other modes give a reduced picture's coordinates,
  // counted from its own corner.
  if (modus == 1) {
    *x = static_cast<int>(fx) + SPIELFELD_X;
    *y = static_cast<int>(fy) + SPIELFELD_Y;
  } else {
    *x = static_cast<int>(fx / 2.73);
    *y = static_cast<int>(fy / 2.7);
  }
}

int32_t Spieler_Einsetzen_Gezeigte_Pos(int team, int spnr, bool def, bool off) {
  // Holds the number of the opponent this player marks, or -1. It counts only for the screen's own
  // team and only while that opponent belongs to the shown other team; otherwise the player
  // appears at his own place.
  const int32_t markiert = tsp(TEAMSP_WERT_316, team, spnr);
  if (team == z.team && markiert >= 0 && z.andere >= 0 && Teamspieler_Ist_Im_Team(z.andere, markiert) >= 0) {
    // Over the marked player's place as it appears on the pitch.
    const int32_t w = tsp(TEAMSP_POSITION, z.andere, markiert);
    if (w >= 0 && w < RAUM_ZEILEN * RAUM_SPALTEN)
      return grid(ZEILEN_LETZTE - w / RAUM_SPALTEN, SPALTEN_LETZTE - w % RAUM_SPALTEN);
  }
  // The offensive place wins if both modes are on.
  if (off) return tsp(TEAMSP_ZONE_4, team, spnr);
  if (def) return tsp(TEAMSP_ZONE_1 + 2, team, spnr);
  return tsp(TEAMSP_POSITION, team, spnr);
}

int Spieler_Einsetzen_Spieler_An_Screenpos(int team, int x, int y) {
  const bool eigenes = team == z.team || (z.team < 0 && team == aktuelles_team());
  // The same 9 and 6 pixels that Spieler_Einsetzen_Move adds to get from the icon's corner to the
  // drop point.
  int zeile = x + 9 - (eigenes ? 0 : 5), spalte = y + 6;
  // The pixel values are saved because the conversion overwrites its arguments, and the goal area
  // is tested in pixels.
  const int px = zeile, py = spalte;
  Spieler_Interne_Pos_Aus_Screenpos(&zeile, &spalte);
  for (int32_t spnr : spieler_von(team, static_cast<int>(IM_TEAM))) {
    if (ist_torwart(spnr)) {
      // Goalkeepers are matched by the goal area, not by a cell, and only for the own team; the
      // other team's goalkeeper is never found.
      if (eigenes && px >= TORRAUM_X1 && px <= TORRAUM_X2 && py >= TORRAUM_Y1 && py <= TORRAUM_Y2) return spnr;
      continue;
    }
    int32_t w = Spieler_Einsetzen_Gezeigte_Pos(team, spnr, defensiv(), offensiv());
    if (w < 0) continue;
    int r = w / RAUM_SPALTEN, c = w % RAUM_SPALTEN;
    // The opponents' places are turned into the screen's grid before they are compared with the
    // mouse cell.
    if (!eigenes) r = ZEILEN_LETZTE - r, c = SPALTEN_LETZTE - c;
    // The row must match exactly while the column may be one off: a player in column 5 answers for
    // columns 4 to 6. The first match in squad order wins.
    if (r == zeile && std::abs(c - spalte) < 2) return spnr;
  }
  return -1;
}

// --- Zones --------------------------------------------------------------------------

bool Spieler_Einsetzen_Raumecken_Mitte_Anpassen(int team, int spnr, int32_t zr[5], int32_t zs[5]) {
  int32_t alt_z[5], alt_s[5];
  orte_lesen(team, spnr, alt_z, alt_s);
  // In both arrays index 1 is the low and index 2 the high edge, with -1 for an edge that was not
  // dragged. A call has to bring at least one row edge and one column edge.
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
  // The middle always follows the edges: rows 4 to 9 give 4 + 5 / 2 = 6. Moving one edge therefore
  // also moves the player's normal place.
  const int32_t mr = r1 + (r2 - r1) / 2, mc = c1 + (c2 - c1) / 2;
  // std::clamp is undefined when the low end exceeds the high one. A zone one row high gives the
  // defensive range such ends, and the low one is taken.
  auto klemmen = [](int32_t v, int32_t lo, int32_t hi) { return hi < lo ? lo : std::clamp(v, lo, hi); };
  // The defensive place stays in the rows below the middle and the offensive one above it: with
  // rows 4 to 9 and middle 6, that is 4 to 5 and 7 to 9. Places the caller did not give are taken
  // from the record and pushed into the new zone.
  const int32_t dr = klemmen(zr[3] >= 0 ? zr[3] : alt_z[3], r1, mr - 1), dc = klemmen(zs[3] >= 0 ? zs[3] : alt_s[3], c1, c2);
  const int32_t orr = klemmen(zr[4] >= 0 ? zr[4] : alt_z[4], mr + 1, r2), oc = klemmen(zs[4] >= 0 ? zs[4] : alt_s[4], c1, c2);
  zr[0] = mr, zs[0] = mc, zr[3] = dr, zs[3] = dc, zr[4] = orr, zs[4] = oc;
  // Writing starts only after all checks, so a return of false leaves the record untouched. The
  // arrays are filled with the final values for the caller as well.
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
  // The two stored corners may be in either order, so the edges are sorted before use.
  const int32_t r1 = std::min(zr[1], zr[2]), r2 = std::max(zr[1], zr[2]);
  const int32_t c1 = std::min(zs[1], zs[2]), c2 = std::max(zs[1], zs[2]);
  if (mr < 0 || r1 < 0 || c1 < 0) return false;
  if (knopf_nr == RAUM_DEFENSIV || knopf_nr == RAUM_OFFENSIV) {
    int32_t r = zeile;
    // A marker dragged over the middle stops one row short of it: with middle 6 and a zone of rows
    // 4 to 9, dropping the defensive marker on row 8 puts it on row 5.
    if (knopf_nr == RAUM_DEFENSIV && r >= mr) r = mr - 1;
    if (knopf_nr == RAUM_OFFENSIV && r <= mr) r = mr + 1;
    r = std::clamp(r, r1, r2);
    const int32_t c = std::clamp(spalte, c1, c2);
    const int code = knopf_nr == RAUM_DEFENSIV ? TEAMSP_ZONE_1 + 2 : TEAMSP_ZONE_4;
    // Compared before the write, because the result tells the caller whether a redraw is needed.
    const bool neu = tsp(code, team, spnr) != grid(r, c);
    tsp_setzen(code, team, spnr, grid(r, c));
    return neu;
  }
  int32_t nr[5] = {-1, -1, -1, -1, -1}, ns[5] = {-1, -1, -1, -1, -1};
  // "Oben" is towards the opponent (the higher rows), "Links" the lower columns.
  const bool oben = knopf_nr == RAUM_LINKS_OBEN || knopf_nr == RAUM_RECHTS_OBEN;
  const bool links = knopf_nr == RAUM_LINKS_OBEN || knopf_nr == RAUM_LINKS_UNTEN;
  // Each edge has to stay on its own side of the middle and short of the opposite edge. Otherwise
  // the whole step is refused, not cut, so the zone cannot be turned inside out by a drag.
  const bool zeile_gut = oben ? zeile > r1 && zeile > mr : zeile < r2 && zeile < mr;
  const bool spalte_gut = links ? spalte < c2 && spalte < mc : spalte > c1 && spalte > mc;
  if (!zeile_gut || !spalte_gut) return false;
  // The upper corners set the high row edge and the left corners the low column edge; the other
  // two edges stay -1 and keep their stored values in the function called below.
  nr[oben ? 2 : 1] = zeile;
  ns[links ? 1 : 2] = spalte;
  // All five places are remembered, since dragging one corner can also move the middle and push
  // the two markers.
  const int32_t vorher[5] = {tsp(TEAMSP_POSITION, team, spnr), tsp(TEAMSP_ZONE_1, team, spnr),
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
  // The step is measured at the middle and then applied to all five places, so the zone keeps its
  // size and shape.
  int dr = zeile - zr[0], ds = spalte - zs[0];
  // The zone touches the border at most: the step is cut.
  for (int i = 1; i <= 4; ++i) {
    if (zr[i] < 0) continue;
    // Each corner narrows the step further, and since every range contains 0 the order does not
    // matter. Example: the middle should go from row 6 to row 1, a step of -5, but the low edge is
    // in row 3, so the step becomes -3 and the middle stops in row 3.
    dr = std::clamp(dr, -zr[i], ZEILEN_LETZTE - zr[i]);
    ds = std::clamp(ds, -zs[i], SPALTEN_LETZTE - zs[i]);
  }
  const int nz = zr[0] + dr, ns = zs[0] + ds;
  if (dr == 0 && ds == 0) return false;
  // Two field players of the eleven may not share a middle place. The test comes before the first
  // write, so a refused step changes nothing.
  for (int32_t anderer : spieler_von(team, static_cast<int>(IM_TEAM)))
    if (anderer != spnr && !ist_torwart(anderer) && tsp(TEAMSP_POSITION, team, anderer) == grid(nz, ns)) return false;
  tsp_setzen(TEAMSP_POSITION, team, spnr, grid(nz, ns));
  for (int i = 1; i <= 4; ++i)
    if (zr[i] >= 0) tsp_setzen(TEAMSP_POSITION + i, team, spnr, grid(zr[i] + dr, zs[i] + ds));
  return true;
}

// --- Squad actions --------------------------------------------------------------------

int Spieler_Einsetzen_Anzahl(int team, uint32_t flag) {
  int n = 0;
  // Tests for a common bit, so with a mask of several flags a player counts once however many of
  // them he has.
  for (int32_t spnr : spieler_von(team)) n += (flags_von(team, spnr) & flag) != 0;
  return n;
}

// Does more than check: it puts the player into the eleven and returns true when he is in it
// afterwards, including when he was already there. `zeigen` only decides whether a refusal brings
// up a message.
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
  // The bench flag goes before the team flag comes, since a player must not count in both groups.
  Teamspieler_Wert(TEAMSP_FLAGS, team, spnr, static_cast<int32_t>(AUF_BANK), WERT_BITS_LOESCHEN);
  Teamspieler_Wert(TEAMSP_FLAGS, team, spnr, static_cast<int32_t>(IM_TEAM), WERT_BITS_SETZEN);
  // A marking left from an earlier line-up would otherwise pull him over to that opponent's place.
  tsp_setzen(TEAMSP_WERT_316, team, spnr, -1);
  if (!torwart) {
    const int32_t w = tsp(TEAMSP_POSITION, team, spnr);
    // A player without a usable stored place starts in row 8, column 8.
    const int zeile = w >= 0 && w < RAUM_ZEILEN * RAUM_SPALTEN ? w / RAUM_SPALTEN : 8;
    const int spalte = w >= 0 && w < RAUM_ZEILEN * RAUM_SPALTEN ? w % RAUM_SPALTEN : 8;
    const bool ungueltig = Spieler_Raum_Ungueltig(team, spnr);
    Assi_Zone_Setzen(team, spnr, zeile, spalte, ungueltig, !ungueltig);
  }
  return true;
}

bool Spieler_Auf_Ersatzbank(int team, int spnr, bool zeigen) {
  if (Teamspieler_Ist_Im_Team(team, spnr) < 0) return false;
  // Asked before the limit, so a full bench does not refuse a player who already sits on it.
  if (flags_von(team, spnr) & AUF_BANK) return true;
  if (Spieler_Einsetzen_Anzahl(team, AUF_BANK) >= MAX_BANK) {
    if (zeigen) meldung(team, "Sie dürfen nur maximal 5 Spieler auf die Ersatzbank setzen !"_w);
    return false;
  }
  // Leaving the eleven needs no replacement: the team may stay short until the line-up is saved or
  // played.
  Teamspieler_Wert(TEAMSP_FLAGS, team, spnr, static_cast<int32_t>(IM_TEAM), WERT_BITS_LOESCHEN);
  Teamspieler_Wert(TEAMSP_FLAGS, team, spnr, static_cast<int32_t>(AUF_BANK), WERT_BITS_SETZEN);
  tsp_setzen(TEAMSP_WERT_316, team, spnr, -1);
  return true;
}

void Spieler_Ersatzbank_Status(int team, int spnr) {
  // Takes the player off the bench as well as out of the eleven. He stays in the squad and keeps
  // his stored place and zone, so fielding him again starts from there.
  Teamspieler_Wert(TEAMSP_FLAGS, team, spnr, static_cast<int32_t>(IM_TEAM | AUF_BANK), WERT_BITS_LOESCHEN);
}

bool Spieler_Einsetzen_Tauschen(int team, int a, int b, bool zeigen) {
  if (a == b) return false;
  // Goalkeeper for goalkeeper is allowed, and so is field player for field player; the ban on
  // mixed pairs keeps the number of goalkeepers in the eleven as it was.
  if (ist_torwart(a) != ist_torwart(b)) {
    if (zeigen) meldung(team, "Sie können keinen Feldspieler gegen einen Torwart austauschen !"_w);
    return false;
  }
  // Every field is read from both before either is written.
  const uint32_t fa = flags_von(team, a), fb = flags_von(team, b);
  // Place, zone, marking and instructions pass to the other player, so whoever comes in takes over
  // the exact role.
  constexpr int kFelder[] = {TEAMSP_POSITION, TEAMSP_ZONE_1, TEAMSP_ZONE_1 + 1, TEAMSP_ZONE_1 + 2, TEAMSP_ZONE_4,
                             TEAMSP_WERT_316, TEAMSP_ANWEISUNGEN};
  for (int code : kFelder) Teamspieler_Tausche(code, team, a, b);
  const uint32_t linie = IM_TEAM | AUF_BANK;
  // Each gets the other's line-up bits: with a in the eleven and b on the bench, b plays and a
  // sits afterwards. The group sizes do not change, so the limits need no check. The other flags,
  // such as the unavailable ones, stay with their player.
  for (const auto& [spnr, neu] : {std::pair{a, fb & linie}, std::pair{b, fa & linie}}) {
    Teamspieler_Wert(TEAMSP_FLAGS, team, spnr, static_cast<int32_t>(linie), WERT_BITS_LOESCHEN);
    if (neu) Teamspieler_Wert(TEAMSP_FLAGS, team, spnr, static_cast<int32_t>(neu), WERT_BITS_SETZEN);
  }
  return true;
}

bool Spieler_Einsetzen_Manndeckung(int team, int spnr, int gegner_team, int gegner, bool zeigen) {
  if (Teamspieler_Ist_Im_Team(team, spnr) < 0) return false;
  if (!(flags_von(team, spnr) & IM_TEAM)) {
    if (zeigen) meldung(team, "Der Manndecker ist nicht im Team !");
    return false;
  }
  // Asked about both players, because a goalkeeper has a fixed spot and cannot follow anyone, nor
  // be followed.
  if (ist_torwart(spnr) || ist_torwart(gegner)) {
    if (zeigen)
      meldung(team, "Torwärter kann man nicht in Manndeckung nehmen und Torwärter können auch niemanden "
                    "\"manndecken\" !"_w);
    return false;
  }
  Teamspieler_Manndeckung_Setzen(spnr, team, gegner, gegner_team);
  return true;
}

// The order of the tests decides what a drop means: a player under the mouse comes before the
// area. An opponent means marking, a team-mate a swap; without a player it is the bench, then the
// space beside the pitch, then the pitch itself. `ziel` is -1 when nobody was hit.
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
  // A drop anywhere else, the squad list included, takes the player out of the eleven and off the
  // bench.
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
  // The player must be in the eleven before his zone is moved; a refused one keeps his old place.
  if (!Spieler_Einsetzen_Pruefen(team, spnr, true)) return;
  // The names fit only after the call below, which turns the screen point into row and column.
  int zeile = x, spalte = y;
  Spieler_Interne_Pos_Aus_Screenpos(&zeile, &spalte);
  Spieler_Raum_Anpassen(team, spnr, zeile, spalte);
  // Needed although Spieler_Einsetzen_Pruefen does it too: that function returns early for a
  // player already in the eleven, and a free place on the pitch ends his marking.
  tsp_setzen(TEAMSP_WERT_316, team, spnr, -1);
}

bool Spieler_Einsetzen_Move_Spielfeld(int team, int slot_icon) {
  if (slot_icon < EINSETZEN_ICON_SLOT || slot_icon > EINSETZEN_ICON_SLOT + 5) {
    Debug_Printf("Spieler_Einsetzen_Move_Spielfeld: s_icon==NULL!\n");
    return false;
  }
  const int slot = slot_icon - EINSETZEN_ICON_SLOT;
  // Each of the two groups has its own set of six saved line-ups.
  const int gruppe = Spieler_Einsetzen_Modus_Abfrage(team);
  auto* slots = static_cast<Manager_Aufstellung*>(
      Team_Zeiger(gruppe == 0 ? MANAGER_AUFSTELLUNG_A : MANAGER_AUFSTELLUNG_B, team, nullptr, WERT_LESEN));
  const int anzahl = Spieler_Einsetzen_Anzahl(team, IM_TEAM);
  if (anzahl < 11) {
    Menue_Requester(REQUESTER_MELDUNG, team,
                    Temp_Sprintf("Sie haben nur %d Spieler eingesetzt.^lBitte stellen Sie 11 Spieler auf, bevor Sie die "
                                 "Aufstellung abspeichern.",
                                 anzahl),
                    nullptr, nullptr, 0);
    return false;
  }
  if (slots == nullptr) return false;
  // A reference into the team's own record: what is written below is saved at once.
  Manager_Aufstellung& a = slots[slot];
  int feld = 0;
  for (int32_t spnr : spieler_von(team, static_cast<int>(IM_TEAM))) {
    const uint16_t anweisung = static_cast<uint16_t>(tsp(TEAMSP_ANWEISUNGEN, team, spnr));
    if (ist_torwart(spnr)) {
      // Entry 10 is reserved for the goalkeeper; field players fill 0 to 9 in squad order.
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
      // Each field player has ten bytes, a row and a column for each of his five places. The place
      // 2 of entry 3 goes to bytes 34 and 35. An unset place is stored as row 0, column 0.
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

void listen_bauen() {
  std::vector<Menue_Icon>& rows = zeilen();
  for (Menue_Icon& r : rows)
    if (r.nummer != -1 && Menue_Screen_Icon_Ist_Vorhanden(r.nummer)) Menue_Screen_Icon_Loeschen(-1, &r, 0x10);
  // The old rows are removed before this test, so a closed screen keeps no rows.
  if (!z.offen || !team_gueltig(z.team)) return;
  // Forwards first, then midfielders, defenders and goalkeepers; inside each
  // class the lighter (better by the sort properties) first.
  bool voll = false;
  const std::vector<Liste_Zeile> liste = Spieler_Einsetzen_Liste_Zeilen(z.team, 15, false, LISTE_FARBSORT,
                                                                        EINSETZEN_ZEILEN, &voll);
  const int n = std::min<int>(static_cast<int>(liste.size()) + (voll ? 1 : 0), EINSETZEN_ZEILEN);
  // The height of 346 pixels is shared out: 22 rows would get 15 and are held at 14, 30 rows get
  // 11, 40 rows would get 8 and are raised to 9. The test for n avoids a division by zero with an
  // empty squad.
  const int hoehe = n > 0 ? std::clamp((LISTE_Y2 - LISTE_Y) / n, 9, 14) : 14;
  // In the defensive and offensive views the figures show other places than the normal one, so a
  // drop there would alter the wrong place; players can be dragged only in the normal view.
  const bool sperre = assi_macht_aufstellung(z.team) || defensiv() || offensiv();
  for (int k = 0; k < n; ++k) {
    Menue_Icon& r = rows[static_cast<std::size_t>(k)];
    const bool notiz = k >= static_cast<int>(liste.size());
    const int spnr = notiz ? 0xFFFF : liste[static_cast<std::size_t>(k)].spnr;
    r.frei_1 = static_cast<uint16_t>(spnr);
    r.frei_2 = static_cast<int16_t>(notiz ? 0 : liste[static_cast<std::size_t>(k)].farbe);
    r.frei_3 = static_cast<uint16_t>(z.team);
    r.y = static_cast<int16_t>(LISTE_Y + hoehe * k);
    r.hoehe = static_cast<int16_t>(hoehe);
    // All callbacks are set anew each time, because the icon that carried the notice last time may
    // now stand for a player.
    r.info = notiz ? "Der Anzeigebereich ist voll." : nullptr;
    r.hilfe = notiz ? nullptr : &Spieler_Screen_Hilfetext_Spieler;
    r.kontext = notiz ? nullptr : &Spieler_Kontext_Menue_Erzeugen;
    r.klick = notiz ? nullptr : &Spieler_Einsetzen_Auffem_Spielfeld_Klick;
    // The menu keeps a bitmap per icon number. After a change of row height the old one no longer
    // fits and is released, and the entry takes the function's result so that no freed pointer
    // stays behind.
    if (Menue_Screen.bitmap[r.nummer] && Menue_Screen.bitmap[r.nummer]->hoehe != hoehe)
      Menue_Screen.bitmap[r.nummer] = Bitmap_Befreien(Menue_Screen.bitmap[r.nummer]);
    if (notiz) {
      r.flags &= ~static_cast<uint32_t>(ICON_ZIEHBAR);
      Menue_Screen_Icon_Hinzufuegen(&r);
      continue;
    }
    const bool ziehbar = !sperre && !(flags_von(z.team, spnr) & UNVERFUEGBAR);
    r.flags = ziehbar ? (r.flags | ICON_ZIEHBAR) : (r.flags & ~static_cast<uint32_t>(ICON_ZIEHBAR));
    Menue_Screen_Icon_Hinzufuegen(&r);
  }
  // The panel under the list is drawn whole: everything on it with it.
  alles_zeigen();
}

void slot_klick(Menue_Icon* icon, uint32_t flags) {
  if (icon == nullptr || !(flags & KLICK_LINKS)) return;
  // The buttons are locked too while an assistant does the line-up; this keeps a click from
  // getting past that.
  if (assi_macht_aufstellung(z.team)) return;
  Spieler_Einsetzen_Aktualisieren(icon->nummer - EINSETZEN_ICON_SLOT, 1);
  zeigen();
}

// A zone button dragged: the zone follows on the pitch; the buttons are placed
// anew when it is let go.
void raum_ziehen(Menue_Icon* gezogen, Menue_Icon*, int x, int y, uint32_t modus) {
  if (gezogen == nullptr) return;
  // Without the moving bit this is the drop: the zone has already been changed during the drag,
  // and only the buttons and the hidden panel have to be put right.
  if (!(modus & MOVE_MODUS_BEWEGEN)) {
    Spieler_Aufs_Spielfeld_Setzen(0);
    alles_zeigen();
    zeigen();
    return;
  }
  const int k = gezogen->nummer - EINSETZEN_ICON_RAUM;
  const int sel = auswahl_lesen();
  if (k < 0 || k > 5 || sel < 0) return;
  // Moves the measured point from the button's upper left corner towards the zone corner it stands
  // for: right-hand buttons by 5 pixels across, lower ones by 5 down. The markers are measured 2
  // pixels in.
  static const int kDx[6] = {0, 5, 0, 5, 2, 2}, kDy[6] = {0, 0, 5, 5, 0, 0};
  int zeile = x + kDx[k], spalte = y + kDy[k];
  Spieler_Interne_Pos_Aus_Screenpos(&zeile, &spalte);
  if (Spieler_Einsetzen_Raum_Ziehen(z.team, sel, k, zeile, spalte)) {
    Spieler_Einsetzen_Slot_Loesen();
    // The buttons are kept because the dragged icon is one of them and must not be removed during
    // its own drag.
    raum_malen(true);
    feld_zeigen(gezogen->nummer);
  }
}

}  // namespace

// The second test catches a screen whose icons were cleared by another one while z still says
// open.
bool Spieler_Einsetzen_Offen() { return z.offen && Menue_Screen_Icon_Ist_Vorhanden(EINSETZEN_ICON_SPIELFELD); }

void Spieler_Einsetzen_Neu_Aufbauen() {
  if (!Spieler_Einsetzen_Offen()) return;
  // The figures come before the list because this call also clears an outdated selection, and both
  // only mark icons; zeigen brings the result onto the screen.
  Spieler_Aufs_Spielfeld_Setzen(0);
  listen_bauen();
  zeigen();
}
int Spieler_Einsetzen_Auswahl() { return auswahl_lesen(); }

void Spieler_Einsetzen_Raum_Buttons(int spnr) {
  if (spnr < 0) return;
  std::vector<Menue_Icon>& r = raum();
  // Reads the button positions from the table, so raum_malen has to place the four corners before
  // it calls this.
  auto mitte = [&](int k, int* x, int* y) { *x = r[k].x, *y = r[k].y; };
  int lox, loy, rox, roy, lux, luy, rux, ruy;
  mitte(0, &lox, &loy), mitte(1, &rox, &roy), mitte(2, &lux, &luy), mitte(3, &rux, &ruy);
  const int oben = 114 - DY;
  raum_move[0].x1 = SPIELFELD_X, raum_move[0].y1 = static_cast<int16_t>(oben);
  // The upper left corner may go as far as one pixel before the lower right one: with that at 300,
  // 200 the limits are 299 and 199. This keeps opposite corners from passing each other on the
  // screen.
  raum_move[0].x2 = static_cast<int16_t>(rux - 9 + 8), raum_move[0].y2 = static_cast<int16_t>(ruy - 6 + 5);
  // Nine is the button's width of 8 plus one: with the left button at 250 the right one starts no
  // further left than 259.
  raum_move[1].x1 = static_cast<int16_t>(lox + 9), raum_move[1].y1 = static_cast<int16_t>(oben);
  raum_move[1].x2 = SPIELFELD_X2, raum_move[1].y2 = static_cast<int16_t>(ruy - 6 + 5);
  raum_move[2].x1 = SPIELFELD_X, raum_move[2].y1 = static_cast<int16_t>(loy + 6);
  raum_move[2].x2 = static_cast<int16_t>(rux - 9 + 8), raum_move[2].y2 = SPIELFELD_Y2;
  raum_move[3].x1 = static_cast<int16_t>(lux + 9), raum_move[3].y1 = static_cast<int16_t>(roy + 6);
  raum_move[3].x2 = SPIELFELD_X2, raum_move[3].y2 = SPIELFELD_Y2;
  (void)rox, (void)lox;
}

void Spieler_Einsetzen_Raum_Malen() { raum_malen(false); }

namespace {

// Starts again from the clean pitch each time, collects the light of all wanted zones in a map and
// applies it once at the end. With `knoepfe_behalten` the zone buttons stay where they are, as a
// running drag needs.
void raum_malen(bool knoepfe_behalten) {
  Menue_Icon* feld = Menue_Icon_In_Tabelle_Suchen(EINSETZEN_ICON_SPIELFELD, haupt().data());
  if (feld == nullptr || !Spieler_Einsetzen_Offen()) return;
  Bitmap* ziel = Menue_Screen.bitmap[EINSETZEN_ICON_SPIELFELD];
  if (ziel == nullptr) ziel = Menue_Screen_Icon_Bitmap(feld);
  if (ziel == nullptr) return;
  // Taken before anything is painted; a copy made later would hold old zones and never get rid of
  // them.
  if (z.rasen == nullptr) z.rasen = Bitmap_Kopieren(ziel);
  if (z.rasen && z.rasen->breite == ziel->breite && z.rasen->hoehe == ziel->hoehe)
    Bitmap_Blit(z.rasen, 0, 0, ziel->breite, ziel->hoehe, ziel, 0, 0);
  refresh(EINSETZEN_ICON_SPIELFELD);
  const int sel = auswahl_lesen();
  const bool eigen = knopf(EINSETZEN_ICON_RAUM_EIGEN), andere = knopf(EINSETZEN_ICON_RAUM_ANDERE) && z.andere >= 0;
  if (!knoepfe_behalten) raum_knoepfe_aus();
  // Leaving here is enough to show an empty pitch, since the clean picture is already back and the
  // buttons are gone.
  if (!eigen && !andere && sel < 0) return;

  const int w = SPIELFELD_X2 - SPIELFELD_X;
  std::vector<int> karte(static_cast<std::size_t>(w) * 337, 0);
  bool etwas = false;
  auto zone = [&](int team, int spnr, int vorzeichen) {
    int32_t zr[5], zs[5];
    orte_lesen(team, spnr, zr, zs);
    if (zr[1] < 0 || zr[2] < 0) return;
    int x1, y1, x2, y2;
    Spieler_Screenpos_Aus_Interne_Pos(1, zr[1], zs[1], team, -1, &x1, &y1);
    Spieler_Screenpos_Aus_Interne_Pos(1, zr[2], zs[2], team, -1, &x2, &y2);
    // Small zones shine brighter than large ones. A zone spanning 6 rows and 5 columns has 30: 100
    // - 9 = 91, then 81 after the 90 percent. A strength value of 700 gives the factor 79, so 63
    // is added. The floor of 15 keeps a huge zone from vanishing.
    const int flaeche = std::min(std::abs(zr[2] - zr[1]) * std::abs(zs[2] - zs[1]), 321);
    int v = std::max(100 - flaeche * 100 / 321, 15);
    v = v * 90 / 100;
    const int faktor = Spieler_Wert(SP_STAERKE_FORM, spnr, 0, WERT_LESEN) * 70 / 1000 + 30;
    v = v * faktor / 100;
    // For the other team the converted corners come out in reverse order, hence min and max. One
    // cell is added at the far end because the converted points are the upper left corners of
    // their cells.
    licht_addieren(karte, std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + static_cast<int>(SPIELFELD_SPALTE),
                   std::max(y1, y2) + SPIELFELD_ZEILE, vorzeichen * v);
    etwas = true;
  };
  for (int32_t spnr : spieler_von(z.team, static_cast<int>(IM_TEAM)))
    if (eigen && !ist_torwart(spnr)) zone(z.team, spnr, 1);
  if (andere)
    for (int32_t spnr : spieler_von(z.andere, static_cast<int>(IM_TEAM)))
      if (!ist_torwart(spnr)) zone(z.andere, spnr, -1);
  if (sel >= 0 && !ist_torwart(sel)) {
    // Comes on top of the light from the loop above, so the selected player's zone stands out even
    // when all own zones are shown.
    zone(z.team, sel, 1);
    int32_t zr[5], zs[5];
    orte_lesen(z.team, sel, zr, zs);
    if (zr[1] >= 0) {
      const int r1 = std::min(zr[1], zr[2]), r2 = std::max(zr[1], zr[2]);
      const int c1 = std::min(zs[1], zs[2]), c2 = std::max(zs[1], zs[2]);
      // The four corners of the zone and the two markers, seated on their points.
      const int ecken[4][2] = {{r2, c1}, {r2, c2}, {r1, c1}, {r1, c2}};
      std::vector<Menue_Icon>& r = raum();
      // The corners are in the same order as the first four icons of raum().
      for (int k = 0; k < 4 && !knoepfe_behalten; ++k) {
        int x, y;
        Spieler_Screenpos_Aus_Interne_Pos(1, ecken[k][0], ecken[k][1], z.team, -1, &x, &y);
        const bool rechts = k == 1 || k == 3, unten = k >= 2;
        // Seats the 8 by 5 pixel buttons inside the corner cells: the right ones end at the cell's
        // right edge, the lower ones at its lower edge.
        r[k].x = static_cast<int16_t>(x + (rechts ? static_cast<int>(SPIELFELD_SPALTE) - 8 : 0));
        r[k].y = static_cast<int16_t>(y + (unten ? SPIELFELD_ZEILE - 5 : 0));
      }
      for (int k = 4; k < 6 && !knoepfe_behalten; ++k) {
        int x, y;
        // Icon 4 takes place 3, the defensive one, and icon 5 takes place 4, the offensive one.
        Spieler_Screenpos_Aus_Interne_Pos(1, zr[k - 1], zs[k - 1], z.team, -1, &x, &y);
        r[k].x = static_cast<int16_t>(x + 3), r[k].y = static_cast<int16_t>(y + 4);
      }
      // Has to stand between the placing above and the adding below: it reads the new positions
      // and sets the limits the icons are dragged by.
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
      const int oy = 114 - DY;
      for (int k = 3; k <= 4; ++k) {
        int x, y;
        Spieler_Screenpos_Aus_Interne_Pos(1, zr[k], zs[k], z.team, -1, &x, &y);
        // The points are screen coordinates, moved to the middle of their cells and then to the
        // bitmap's own corner. The lines are drawn before the light is applied and are tinted with
        // the pitch.
        Bitmap_Linie(ziel, mx + hx - SPIELFELD_X, my + hy - oy, x + hx - SPIELFELD_X, y + hy - oy,
                     k == 3 ? farbe(120, 190, 255) : farbe(255, 120, 90));
      }
    }
  }
  if (etwas) licht_anwenden(ziel, karte);
  refresh(EINSETZEN_ICON_SPIELFELD);
}

}  // namespace

void Spieler_Aufs_Spielfeld_Setzen(int nur_refresh) {
  if (!Spieler_Einsetzen_Offen()) return;
  std::vector<Menue_Icon>& fig = figuren();
  // Redraws the figures where they stand; the way below removes them all and hands the icons out
  // afresh.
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
  // All figures go first, because an icon is not tied to a player: the next one free is given to
  // the next player to be shown.
  figuren_aus();
  const bool assi = assi_macht_aufstellung(z.team);
  std::size_t k = 0;
  int bank = 0;
  auto setzen = [&](int team, int spnr, bool eigenes, bool d, bool o) {
    // Players beyond the number of figure icons are not shown. The own team is placed first, so
    // the other team's players are the ones left out.
    if (k >= static_cast<std::size_t>(EINSETZEN_FIGUREN)) return;
    Menue_Icon& f = fig[k++];
    const uint32_t fl = flags_von(team, spnr);
    f.frei_1 = static_cast<uint16_t>(spnr);
    f.frei_3 = static_cast<uint16_t>(team);
    // Own figures lie one level above the opponents, so they stay on top where both share a place,
    // as in man-marking.
    f.ebene = eigenes ? 3 : 2;
    int x = 0, y = 0;
    if (fl & AUF_BANK) {
      // Bench players are stacked downwards, 22 pixels apart, in squad order.
      x = 206 - 4, y = 329 - DY + 22 * bank++ - 14;
    } else if (ist_torwart(spnr)) {
      x = 321 - 3;
      y = eigenes ? (knopf(EINSETZEN_ICON_KOEPFE) ? 429 : 434) - DY - 6 : 117 - DY;
    } else if (!gezeigter_punkt(team, spnr, d, o, &x, &y)) {
      // Gives the icon back, so the next player uses it and no gap arises in the table.
      --k;
      return;
    }
    f.x = static_cast<int16_t>(x), f.y = static_cast<int16_t>(y);
    // All conditions must hold: an own player, the normal view, an available player and no
    // assistant in charge of the line-up.
    const bool ziehbar = eigenes && !def && !off && !(fl & UNVERFUEGBAR) && !assi;
    f.flags = ziehbar ? (f.flags | ICON_ZIEHBAR) : (f.flags & ~static_cast<uint32_t>(ICON_ZIEHBAR));
    Menue_Screen_Icon_Hinzufuegen(&f);
    refresh(f.nummer);
  };
  // Bit 1 of the pitch button's value shows the own team, bit 2 the other one.
  if (ansicht & 1)
    for (int32_t spnr : spieler_von(z.team))
      if (flags_von(z.team, spnr) & (IM_TEAM | AUF_BANK)) setzen(z.team, spnr, true, def, off);
  // The other team is shown in the opposite mode.
  if ((ansicht & 2) && z.andere >= 0)
    for (int32_t spnr : spieler_von(z.andere, static_cast<int>(IM_TEAM))) setzen(z.andere, spnr, false, off, def);
  z.figuren_bank = bank;
  refresh(EINSETZEN_ICON_SPIELFELD);
  refresh(EINSETZEN_ICON_BANK);
  refresh(EINSETZEN_ICON_LISTE_KOPF);
  Spieler_Einsetzen_Raum_Malen();
}

void Screen_Neu_Zeichnen(int spnr) {
  // Only removes the zone buttons and stores the selection; -1 clears it. The callers follow up
  // with Spieler_Aufs_Spielfeld_Setzen, which does the drawing.
  raum_knoepfe_aus();
  auswahl_setzen(spnr);
}

void Spieler_Einsetzen_Auffem_Spielfeld_Klick(Menue_Icon* icon, uint32_t flags) {
  if (icon == nullptr) {
    Debug_Printf("Spieler_Einsetzen_Auffem_Spielfeld_Klick: s_icon==NULL!\n");
    return;
  }
  const int team = z.team;
  // While an assistant does the line-up, every left click asks whether the manager wants the task
  // back and does nothing else.
  if (assi_macht_aufstellung(team) && (flags & KLICK_LINKS)) {
    const int slot = Assis_Finde_Assistent(team, ASSI_AUFSTELLUNG);
    const Assistenten_Profil* p = Assis_Assistent_Profil(slot);
    const char* frage = Temp_Sprintf(
        "Ihr Assistent %s kümmert sich um die Aufstellung Ihrer Mannschaft.^l^lMöchten Sie diese Aufgabe selbst "
        "übernehmen?"_w,
        p ? p->name : "");
    if (Menue_Requester(REQUESTER_FRAGE, team, frage, nullptr, nullptr, 0)) {
      // Takes away only the tick for this task; the assistant stays hired and keeps his other
      // tasks. The buttons and icons are rebuilt afterwards because their locks depend on the
      // tick.
      Assis_Stab_Haken_Setzen(Assis_Assistenten(team), slot, ASSI_AUFSTELLUNG, false);
      Spieler_Einsetzen_Modus_Buttons();
      Spieler_Aufs_Spielfeld_Setzen(0);
      listen_bauen();
    }
    return;
  }
  const bool feld = icon->nummer == EINSETZEN_ICON_SPIELFELD;
  // Other mouse buttons on a player must not change the selection.
  if (!(flags & KLICK_LINKS) && !feld) {
    Spieler_Einsetzen_Raum_Malen();
    return;
  }
  if (ist_zeile(icon)) return;
  int spnr = -1;
  if (feld) {
    // With a player selected, a click on the pitch only ends the selection; choosing the next one
    // takes another click.
    if (auswahl_lesen() >= 0) {
      Screen_Neu_Zeichnen(-1);
      Spieler_Aufs_Spielfeld_Setzen(0);
      return;
    }
    // The field player of the eleven nearest to the mouse.
    const int mx = Maus_X(), my = Maus_Y();
    // There is no distance limit, so a click anywhere on the pitch finds someone as long as a
    // field player has a shown place. On equal distance the first in squad order stays.
    int64_t beste = 999999;
    for (int32_t s : spieler_von(team, static_cast<int>(IM_TEAM))) {
      if (ist_torwart(s)) continue;
      int x, y;
      if (!gezeigter_punkt(team, s, defensiv(), offensiv(), &x, &y)) continue;
      const int64_t d = std::llround(std::hypot(mx - x, my - y));
      if (d < beste) beste = d, spnr = s;
    }
  } else {
    // Figures of the other team cannot be selected.
    if (icon->frei_3 != team) return;
    spnr = icon->frei_1;
  }
  if (spnr < 0 || !(flags_von(team, spnr) & IM_TEAM)) return;
  // A second click on the selected player releases him.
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
  // zug_beginnt hid the panel, so it has to come back before one of the returns below can end the
  // drop.
  if (!(modus & MOVE_MODUS_BEWEGEN)) alles_zeigen();
  if (gezogen->frei_3 != team) {
    zeigen();
    return;
  }
  const int sel = auswahl_lesen();
  const uint32_t f = flags_von(team, spnr);
  // The point inside the figure that counts as the drop place, instead of the icon's upper left
  // corner.
  const int cx = x + 9, cy = y + 6;
  if (modus & MOVE_MODUS_BEWEGEN) {
    // A drag in progress acts only on the pitch figures while a player is selected.
    if (sel < 0 || !ist_figur(gezogen) || (f & AUF_BANK)) return;
    int aktiv = sel;
    // Dragging another field player of the eleven hands the selection to him, so the drag moves
    // the figure under the mouse.
    if (spnr != sel && (f & IM_TEAM) && !ist_torwart(spnr)) {
      auswahl_setzen(spnr);
      aktiv = spnr;
    }
    if (aktiv != spnr || ist_torwart(spnr) || defensiv() || offensiv()) return;
    int zeile = cx, spalte = cy;
    Spieler_Interne_Pos_Aus_Screenpos(&zeile, &spalte);
    if (Spieler_Einsetzen_Live_Verschieben(team, spnr, zeile, spalte)) {
      // Only a step that changed the record counts as an edit; a drag within the same cell leaves
      // the saved slot marked and paints nothing.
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
  // A row dropped on another row is no swap. Without a target such a drop counts as one beside the
  // pitch and takes the player out.
  if (ziel && (ist_figur(ziel) || ist_zeile(ziel)) && !(ist_zeile(ziel) && ist_zeile(gezogen))) {
    ziel_spnr = ziel->frei_1;
    ziel_team = ziel->frei_3;
  }
  // Figures are looked for at the drop place only on the pitch: the grid's
  // clamping would find the players at the touch line for any drop beside it.
  const bool auf_feld = cx >= SPIELFELD_X && cx <= SPIELFELD_X2 && cy >= 114 - SPIELER_EINSETZEN_DY && cy <= SPIELFELD_Y2;
  // Opponents are searched first, and only while they are shown, so a drop where both teams stand
  // close together means marking rather than a swap.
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

int Spieler_Einsetzen_Modus_Abfrage(int team) {
  // Clubs without a human manager have no group buttons and count as the first group.
  if (!team_gueltig(team) || !Team_Hat_Manager(team)) return 0;
  return Manager_Icon_Button_Lesen(team, EINSETZEN_ICON_GRUPPE_B) ? 1 : 0;
}

void Spieler_Einsetzen_Slot_Loesen() {
  const int team = z.team >= 0 ? z.team : aktuelles_team();
  if (!team_gueltig(team)) return;
  const int gruppe = Spieler_Einsetzen_Modus_Abfrage(team);
  // The slot in use is stored per group, with -1 for none.
  const int32_t slot = Team_Wert(TEAM_WERT_170 + gruppe, team, 0, WERT_LESEN);
  if (slot >= 0 && slot < 6) {
    knopf_setzen(EINSETZEN_ICON_SLOT + slot, 0);
    refresh(EINSETZEN_ICON_SLOT + slot);
  }
  // After a change by hand the line-up no longer equals the saved one, so no slot may stay marked.
  // The saved line-up itself is not touched.
  Team_Wert(TEAM_WERT_170 + gruppe, team, -1, WERT_SCHREIBEN);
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
    // At most one of the six is lit; with -1 stored all of them go out.
    knopf_setzen(s->nummer, k == gewaehlt ? 1 : 0);
    refresh(s->nummer);
  }
}

void Spieler_Einsetzen_Modus_Wechseln(int platzieren) {
  const int team = z.team >= 0 ? z.team : aktuelles_team();
  if (!team_gueltig(team)) return;
  const int gruppe = Spieler_Einsetzen_Modus_Abfrage(team);
  const int32_t slot = Team_Wert(TEAM_WERT_170 + gruppe, team, 0, WERT_LESEN);
  // A group without a chosen slot leaves the current line-up as it is.
  if (slot >= 0) {
    knopf_setzen(EINSETZEN_ICON_GRUPPE_A + gruppe, 1);
    // Addresses the other group: for 0 this is the button after EINSETZEN_ICON_GRUPPE_A, for 1
    // that button itself.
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
  // A negative slot means the one already stored for the group; it is read after the line-up call.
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
      // Distance in grid cells between the normal places, not in pixels. If no field player is
      // left, neu_sel stays -1 and the selection is cleared.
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
  // Called in two ways: by the strip's button, which first registers the screen as a submenu, and
  // by the menu with MENUE_OEFFNEN, which goes straight to building.
  if (!(flags & MENUE_OEFFNEN)) {
    // The squad strip's button: registered as the sub-menu, then opened.
    const int gewaehlt =
        Menue_Untermenue_Registrieren(icon ? icon->nummer : KADER_ICON_EINSETZEN, 0x20000000, MENUE_ICON_SYSTEMTAB_ERSTER, 1,
                                      KADER_ICON_EINSETZEN);
    if (gewaehlt < 0 && Spieler_Einsetzen_Offen()) return;
  }
  // Building a second time for the same team would only throw away and recreate all icons.
  if (Spieler_Einsetzen_Offen() && z.team == team) return;
  // Everything built below reads these fields, so they have to be set first.
  z.team = team;
  z.andere = Menue_Screen.gegner;
  z.offen = true;
  // The screen's area is cleared; the frame around it stays.
  Menue_Screen_Icons_Im_Bereich_Loeschen(0x2 | 0x10, 0, 40, 596, 440);
  Menue_Screen_Icons_Hinzufuegen(kader_leiste().data());
  // The pitch bitmap still carries painted zones from last time. Both it and the clean copy are
  // released, so raum_malen takes its new copy from a fresh picture.
  z.rasen = Bitmap_Befreien(z.rasen);
  Menue_Screen.bitmap[EINSETZEN_ICON_SPIELFELD] = Bitmap_Befreien(Menue_Screen.bitmap[EINSETZEN_ICON_SPIELFELD]);
  // An interrupted drag may have left the panel switched off.
  haupt()[0].status &= static_cast<uint16_t>(~STATUS_AUS);
  Menue_Screen_Icons_Hinzufuegen(haupt().data());
  Menue_Screen_Icons_Hinzufuegen(Spieler_Einsetzen_Taktik_Tabelle());
  Spieler_Einsetzen_Taktik_Sperren(team);
  // The list and the slot buttons follow the adding of the tables, because their functions work on
  // icons the screen must already know.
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
    // The tabs work like radio buttons: the clicked one is set and all the others are cleared.
    Manager_Icon_Button_An_Aus(team, t, t == icon->nummer ? 1 : 0);
    refresh(t);
  }
  if (Menue_Icon* e = Menue_Icon_In_Tabelle_Suchen(KADER_ICON_EINSETZEN, kader_leiste().data()))
    Spieler_Einsetzen_Screen_Bauen(e, 0);
}

void Spieler_Einsetzen_Init() {
  Menue_Icon_Tabelle_Registrieren(kader_leiste().data());
  Menue_Icon_Tabelle_Registrieren(haupt().data());
  Menue_Icon_Tabelle_Registrieren(Spieler_Einsetzen_Taktik_Tabelle());
  // Puts this screen's handler on the first system tab, which is how a click there leads to the
  // line-up screen.
  for (Menue_Icon& i : Menue_System_Icons)
    if (i.nummer == MENUE_ICON_SYSTEMTAB_ERSTER) i.klick = &Spieler_Einsetzen_Team_Tab_Klick;
  z = Zustand{};
  // With this screen the manager can field his eleven, so a short line-up at
  // the end of his turn is his to confirm.
  Menue_Aufstellung_Aenderbar = true;
}

void Spieler_Einsetzen_Exit() {
  Menue_Aufstellung_Aenderbar = false;
  // The clean pitch copy belongs to this screen and is released here; after this the drawing
  // functions return at once, because the screen counts as closed.
  z.rasen = Bitmap_Befreien(z.rasen);
  z.offen = false;
  z.team = z.andere = -1;
}
