/*
 * Shows the stadium statistics page for the manager's current club: a curve over the season's
 * league home matches, three rating gauges, and the record lines for the league and one chosen
 * cup. The functions at the top only turn record values into texts, ranges and points; the icon
 * handlers further down draw with them. No handler keeps figures of its own. Each reads the season
 * record again, while the chosen figure and the chosen cup are stored as the manager's icon data,
 * so a click writes that data, refreshes the icons that depend on it and then shows them. The side
 * button opens and closes the page, and both icon tables are registered once at initialisation.
 */
#include "screens/economy/stadion_statistik.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "records/bank.h"
#include "records/stadion.h"
#include "economy/stadion_bau.h"
#include "screens/economy/stadion_screen.h"
#include "graphics/bitmap.h"
#include "graphics/bitmap_formen.h"
#include "graphics/bitmap_blit.h"
#include "graphics/resfile.h"
#include "graphics/font.h"
#include "graphics/grafik_bild.h"
#include "graphics/text.h"
#include "host/cp1252.h"
#include "menu/hilfe.h"
#include "menu/menue.h"
#include "menu/menue_dienste.h"
#include "menu/menue_kontextmenue.h"
#include "menu/menue_zeichnen.h"
#include "records/manager.h"
#include "records/team.h"
#include "records/wert_zugriff.h"
#include "platform/maus.h"
#include "platform/temp.h"
#include "records/kalender.h"
#include "records/spiele.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_abfragen.h"
#include "screens/kit/icon_tabelle.h"
#include "screens/league/praesentation.h"
#include "screens/league/praesentation_bild.h"
#include "screens/kit/seiten_zeichnen.h"
#include "screens/squad/sonstige_screens.h"

namespace {

using seiten::zeile;

// A null from Geld_String becomes an empty text, because a std::string must not be built from a
// null pointer.
std::string geld(double betrag, int32_t team) {
  const char* t = Geld_String(static_cast<Betrag>(betrag), team, -1, 0);
  return t ? t : "";
}

// A result while the match is still awaited reads "-:-".
std::string ergebnis(const uint8_t tore[2]) {
  if (tore[0] == 0xFF || tore[1] == 0xFF) return "-:-";
  return zeile("%d:%d", tore[0], tore[1]);
}

// The name field may fill its whole length without a closing zero, so strnlen bounds the read. The
// cut to 30 characters keeps the line short.
std::string gegner(const char* name) {
  std::string n(name, strnlen(name, STADION_NAME_LAENGE));
  return n.substr(0, 30);
}

}  // namespace

// Finds the value range the curve is scaled to and widens it by one at both ends until ten times
// the span reaches the board's height less 4. On a board 194 high, a curve that stays at 50 gets
// the range 40 to 60, since ten steps bring the span to 20 and 200 is no longer below 190. Without
// values the range grows from 0 in the same way. Either result pointer may be null.
void Stadion_Statistik_Kurve_Bereich(const int32_t* werte, int n, int hoehe, int32_t* min, int32_t* max) {
  // Ten times the lowest value's start, 1000000000, does not fit into 32 bits, hence the 64-bit
  // limits.
  int64_t hoch = -1, tief = 1000000000;
  for (int i = 0; werte && i < n; ++i)
    hoch = std::max<int64_t>(hoch, werte[i]), tief = std::min<int64_t>(tief, werte[i]);
  if (n <= 0) hoch = tief = 0;
  // A flat curve is given room so that its steps do not fill the board.
  while (10 * hoch - 10 * tief < hoehe - 4) --tief, ++hoch;
  if (min) *min = static_cast<int32_t>(tief);
  if (max) *max = static_cast<int32_t>(hoch);
}

// Places value i of n on a board whose corner is at bx, by, with the highest value at the top. The
// points keep 11 pixels free at the sides and 12 above and below. On a board of 388 x 194 with the
// range 40 to 60, the second of two points stands at x 377, and the value 50 at y 12 + 10 * 170 /
// 20 = 97. Callers that need one coordinate pass null for the other.
void Stadion_Statistik_Kurve_Punkt(int i, int n, int32_t wert, int32_t min, int32_t max, int bx, int by, int w, int h,
                                   int* x, int* y) {
  // At least 1, so that equal limits do not divide by zero; the difference is taken in 64 bits so
  // that it cannot overflow.
  const int64_t spanne = std::max<int64_t>(int64_t{max} - min, 1);
  // A single point has no step to the next one and stays at the left margin instead of dividing by
  // zero.
  if (x) *x = bx + 11 + (n > 1 ? i * (w - 22) / (n - 1) : 0);
  if (y) *y = by + 12 + static_cast<int>((int64_t{max} - wert) * (h - 24) / spanne);
}

std::string Stadion_Statistik_Spiele(int32_t anzahl) { return zeile("%d Spiel%s", anzahl, anzahl == 1 ? "" : "e"); }

// Builds the four lines for one competition slot of the season; a slot out of range leaves all of
// them empty. The ^t codes inside the lines set the columns, so the texts are meant for
// Text_Ausgabe and not for plain output.
Stadion_Statistik_Texte Stadion_Statistik_Slot_Texte(const Stadion_Saison& s, int slot, int32_t team) {
  Stadion_Statistik_Texte t;
  if (slot < 0 || slot >= STADION_SLOTS) return t;
  const int32_t spiele = s.heimspiele[slot];
  t.spiele = Stadion_Statistik_Spiele(spiele);
  // Only the attendance is divided by the number of matches, in whole numbers: 50000 spectators in
  // 3 matches read 16666. The income is shown as the record holds it. Without a match the division
  // is skipped.
  t.schnitt = spiele > 0 ? zeile("Zuschauer:%d^tl0105Einnahmen:%s", s.zuschauer[slot] / spiele,
                                 geld(s.einnahmen[slot], team).c_str())
                         : "Noch keine Heimspiele in dieser Saison";
  // A day of 0 means that no record match has been entered yet. The attendance record and the
  // income record each have their own day, guest and score, as they can come from different
  // matches.
  t.zuschauer = s.tag_zuschauer[slot] != 0
                    ? zeile("%d Zusch.^tr0150(%s) ^tl0175%s ^tl0300(%s)", s.hoechste_zuschauer[slot],
                            Kalender_Datum_Text_Zahlen(s.tag_zuschauer[slot], false),
                            gegner(s.gast_zuschauer[slot]).c_str(), ergebnis(s.tore_zuschauer[slot]).c_str())
                    : "Noch keine Heimspiele ausgetragen";
  t.einnahme = s.tag_einnahme[slot] != 0
                   ? zeile("%s ^tr0150(%s) ^tl0175%s ^tl0300(%s)", geld(s.hoechste_einnahme[slot], team).c_str(),
                           Kalender_Datum_Text_Zahlen(s.tag_einnahme[slot], false),
                           gegner(s.gast_einnahme[slot]).c_str(), ergebnis(s.tore_einnahme[slot]).c_str())
                   : "Noch keine Heimspiele ausgetragen";
  return t;
}

// Slot 0 belongs to the league, so the search starts at 1. A negative competition marks an unused
// slot. The result holds slot numbers, not competition numbers.
std::vector<int> Stadion_Statistik_Pokale(const Stadion_Saison& s) {
  std::vector<int> v;
  for (int i = 1; i < STADION_SLOTS; ++i)
    if (s.wettbewerb[i] >= 0) v.push_back(i);
  return v;
}

// The kinds are numbered as in kArten and in the rows of the record's history, so the three must
// keep the same order. The temperature is used for the attendance only, and an unknown kind gives
// an empty text.
std::string Stadion_Statistik_Detail(int art, int32_t wert, int32_t team, int32_t temperatur) {
  switch (art) {
    case 0: return zeile(" Zuschauer: %d, %d Grad.", wert, temperatur);
    case 1: return " Einnahmen: " + geld(wert, team);
    case 2: return " Durchschn. Eintrittspreis: " + geld(wert, team);
    case 3: return " Kosten des Stadions: " + geld(wert, team);
    case 4: return zeile(" Zustand des Stadions: %d %%", wert);
    default: return "";
  }
}

// --- The page -------------------------------------------------------------------------------

namespace {

constexpr int FONT_KLEIN = 9;
// The row of buttons under the board starts at BRETT_X too: five buttons, 78 apart and 74 wide,
// end at 392, just inside the board's right edge at 394.
constexpr int BRETT_X = 6, BRETT_Y = 44, BRETT_W = 388, BRETT_H = 194;

using seiten::blass;
using seiten::farbe;
using seiten::gold;
using seiten::rot;
Farbe_16 panel_farbe() { return seiten::panel(); }
void grund(Bitmap* b) { seiten::monitor_grund(b); }
void panel_refresh(Menue_Icon* icon, uint32_t) {
  if (icon && icon->bitmap) Bitmap_Rechteck_Fuellen(icon->bitmap, 0, 0, icon->breite, icon->hoehe, farbe(12, 20, 54));
}
// The text is passed through %s, so a percent sign in it is not taken for a format, while its ^
// codes still reach Text_Ausgabe. Nothing is drawn when the font is missing.
void text(Bitmap* b, int x, int y, Farbe_16 c, const std::string& t) {
  if (Font* f = Font_Get(FONT_KLEIN)) Text_Ausgabe(b, f, "^c%05d%s", x, y, static_cast<int>(c), t.c_str());
}
// The x position stays 0, because the ^tz code with half the bitmap's width does the centring.
void text_mitte(Bitmap* b, int y, Farbe_16 c, const std::string& t) {
  if (Font* f = Font_Get(FONT_KLEIN))
    Text_Ausgabe(b, f, "^c%05d^tz%04d%s", 0, y, static_cast<int>(c), b->breite / 2, t.c_str());
}

int team() { return seiten::aktuelles_team(); }
// Null without a current club or without a stadium record, so every caller has to test it. The
// pointer leads into the record itself, not to a copy.
const Stadion_Saison* saison() {
  const Stadion_Daten* s = team() >= 0 ? Stadion_Zeiger(team(), true) : nullptr;
  return s ? s->saison : nullptr;
}
void refresh(int n) { seiten::auffrischen(n); }
using seiten::zeigen;

// The chosen cup slot: the manager's word of the cup logo, the first cup when
// it holds none of the record's cups.
int pokal_slot() {
  const Stadion_Saison* s = saison();
  if (s == nullptr) return -1;
  const std::vector<int> pokale = Stadion_Statistik_Pokale(*s);
  if (pokale.empty()) return -1;
  // The stored word is only trusted after a look at the present cups. A 0, for instance, is the
  // league's slot and never in that list, so the first cup is taken.
  const int w = Manager_Icon_Word_Data_Lesen(team(), STADION_STATISTIK_ICON_POKAL_LOGO);
  return std::find(pokale.begin(), pokale.end(), w) != pokale.end() ? w : pokale.front();
}

// The position in this list is the kind's number: the button's offset, the history row and the
// case in Stadion_Statistik_Detail all follow it.
const char* const kArten[STADION_STATISTIK_ARTEN] = {"Zuschauer", "Einnahmen", "Eintritt", "Kosten", "Zustand"};
const char* const kArtHilfe[STADION_STATISTIK_ARTEN] = {
    "Anzahl der Zuschauer in allen Blöcken je Spiel"_w, "Erwirtschaftete Einnahmen je Spiel",
    "Durchschnittlicher Eintrittspreis", "Kosten, das Stadion im aktuellen Zustand zu halten.",
    "Stadionzustand in Prozent"};

void knopf_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  const int art = icon->nummer - STADION_STATISTIK_ICON_KNOPF;
  seiten::knopf(b, kArten[art], Stadion_Statistik_Art() == art);
}

// Works as a radio group: each button is written, on for the clicked one and off for the others,
// so that Stadion_Statistik_Art finds exactly one. The board is refreshed after the switches are
// set, because it reads the new kind from them.
void knopf_klick(Menue_Icon* icon, uint32_t) {
  if (icon == nullptr || team() < 0) return;
  for (int k = 0; k < STADION_STATISTIK_ARTEN; ++k) {
    Manager_Icon_Button_An_Aus(team(), STADION_STATISTIK_ICON_KNOPF + k,
                               STADION_STATISTIK_ICON_KNOPF + k == icon->nummer ? 1 : 0);
    refresh(STADION_STATISTIK_ICON_KNOPF + k);
  }
  refresh(STADION_STATISTIK_ICON_BRETT);
  zeigen();
}

void brett_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  grund(b);
  // The board's ruling.
  for (int y = 12; y < b->hoehe - 12; y += 24) Bitmap_Rechteck_Fuellen(b, 8, y, b->breite - 16, 1, farbe(30, 44, 100));
  // The ruling and the kind's name are already useful without data, so the board is drawn up to
  // there before the record is tested.
  const Stadion_Saison* s = saison();
  const int art = Stadion_Statistik_Art();
  text(b, 8, b->hoehe - 4, seiten::grau(), kArten[art]);
  if (s == nullptr || s->historie_anzahl < 2) {
    text_mitte(b, b->hoehe / 2, seiten::grau(), "Mindestens zwei Ligaheimspiele zeigen hier eine Kurve.");
    return;
  }
  // The count is held to the size of the history row, which bounds the reading loops below.
  const int n = std::min(s->historie_anzahl, STADION_HISTORIE);
  int32_t min = 0, max = 0;
  Stadion_Statistik_Kurve_Bereich(s->historie[art], n, b->hoehe, &min, &max);
  int px = 0, py = 0;
  // The lines are drawn in a first pass and the points in a second one, so that no line runs
  // across a marker. The origin is 0, 0 here because the drawing is relative to the icon's bitmap.
  for (int i = 0; i < n; ++i) {
    int x = 0, y = 0;
    Stadion_Statistik_Kurve_Punkt(i, n, s->historie[art][i], min, max, 0, 0, b->breite, b->hoehe, &x, &y);
    if (i > 0) Bitmap_Linie(b, px, py, x, y, blass());
    px = x, py = y;
  }
  for (int i = 0; i < n; ++i) {
    int x = 0, y = 0;
    Stadion_Statistik_Kurve_Punkt(i, n, s->historie[art][i], min, max, 0, 0, b->breite, b->hoehe, &x, &y);
    // The offset of 2 centres the square of 5 pixels on the point; the curve's margins leave room
    // for it at the edges.
    Bitmap_Rechteck_Fuellen(b, x - 2, y - 2, 5, 5, gold());
  }
}

// The club's home match of a history entry (round low, leg high) in its base
// competition as "home-away result"; true when it has a result.
bool spiel_text(int team, uint32_t eintrag, std::string* zeile, int32_t* temperatur) {
  // Both results are reset first, so a match that is not found leaves an empty line and 0 degrees.
  // The parameter hides the formatting function of the same name, which is why the line is put
  // together with + below.
  zeile->clear();
  *temperatur = 0;
  const int32_t liga = team >= 0 ? Wettbewerb_Von_Team(team, true) : -1;
  const Wettbewerb_Info* info = liga >= 0 ? Wettbewerb_Get_Info(liga) : nullptr;
  int anzahl = 0;
  const Spiele_Spiel* spiele = info ? Spiele_Liste_Spiele(info->Spiele_Nummer, &anzahl) : nullptr;
  // An entry of 0x00010005 stands for round 5 and leg 1.
  const int runde = static_cast<int>(eintrag & 0xFFFF), leg = static_cast<int>(eintrag >> 16);
  for (int i = 0; spiele && i < anzahl; ++i) {
    const Spiele_Spiel& sp = spiele[i];
    // A round holds matches of other clubs too, so the club must be the home or the guest side of
    // the match taken.
    if (sp.runde != runde || sp.spiel != leg || (sp.heim != team && sp.gast != team)) continue;
    const int lock = Spiele_Lock_Spiel(info->Spiele_Nummer, sp.runde, sp.spiel, sp.paarung);
    const char* ergebnis = lock ? Spiele_Ergebnis_Text(lock) : nullptr;
    *zeile = std::string(Team_String(TEAM_NAME_FELD, sp.heim, nullptr, WERT_LESEN)) + "-" +
             Team_String(TEAM_NAME_FELD, sp.gast, nullptr, WERT_LESEN) + " " + (ergebnis ? ergebnis : "");
    const bool gespielt = sp.tore_heim >= 0;
    *temperatur = sp.temperatur;
    // The result text is obtained through the lock, so the lock is given back only after the text
    // has been copied into the line.
    if (lock) Spiele_Unlock(lock);
    return gespielt;
  }
  return false;
}

// The board's help: the figures of the home match whose point lies nearest
// to the pointer, or what the board is about.
const char* brett_hilfe(Menue_Icon* icon) {
  const Stadion_Saison* s = saison();
  if (icon == nullptr || s == nullptr || s->historie_anzahl < 2)
    return "Wenn Sie mindestens zwei Ligaheimspiele in dieser Saison gespielt haben,^lwird hier entsprechend der "
           "auf dem Brettchen eingestellten Statistikart^l eine Statistik in Form einer Kurve angezeigt.";
  // The count, the range and the points are worked out as in brett_refresh, so that the help finds
  // the same match that is drawn under the pointer. A change to one belongs in the other as well.
  const int n = std::min(s->historie_anzahl, STADION_HISTORIE);
  const int art = Stadion_Statistik_Art();
  int32_t min = 0, max = 0;
  Stadion_Statistik_Kurve_Bereich(s->historie[art], n, icon->hoehe, &min, &max);
  int beste = -1, abstand = 1 << 30;
  // Here the icon's own position is the origin, which gives screen coordinates to compare with the
  // mouse. Only the horizontal distance counts, so the height is not asked for; between two
  // equally near points the earlier match wins.
  for (int i = 0; i < n; ++i) {
    int x = 0;
    Stadion_Statistik_Kurve_Punkt(i, n, s->historie[art][i], min, max, icon->x, icon->y, icon->breite, icon->hoehe, &x,
                                  nullptr);
    if (std::abs(x - Maus_X()) < abstand) abstand = std::abs(x - Maus_X()), beste = i;
  }
  if (beste < 0) return "Hier sehen Sie die Werte für die auf dem Brettchen aktive Statistikart"_w;
  // The rounds count from 0 in the low 16 bits, so a stored round 5 is shown as matchday 6.
  const int spieltag = static_cast<int>(s->historie_spiel[beste] & 0xFFFF) + 1;
  // Under the club's information block: the match, then its figure; a match
  // without a result has none to tell.
  std::string spiel_zeile;
  int32_t temperatur = 0;
  const bool gespielt = spiel_text(team(), s->historie_spiel[beste], &spiel_zeile, &temperatur);
  const std::string detail = gespielt ? Stadion_Statistik_Detail(art, s->historie[art][beste], team(), temperatur)
                                      : std::string("Keine Informationen verfügbar."_w);
  return Temp_Sprintf("%cvh%04dStadionstatistik %d.Spieltag^l%s%s^l", static_cast<char>(HILFE_ZEICHEN), team(),
                      spieltag, spiel_zeile.empty() ? "" : (spiel_zeile + "^l").c_str(), detail.c_str());
}

// Fills the gauge from the bottom up. On a bitmap 176 high there are 168 rows inside the margins,
// so a rating of 50 fills 84 of them, from y 88 to the lower margin.
void anzeige_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  grund(b);
  const int art = icon->nummer - STADION_STATISTIK_ICON_ANZEIGE;
  // The clamp keeps the bar within its frame whatever rating comes back.
  const int r = std::clamp(Stadion_Bewertung_Begrenzt(team(), art), 0, 100);
  const int innen = b->hoehe - 8;
  const int hoehe = r * innen / 100;
  // Red up to 33, gold from 34 to 66, green from 67.
  const Farbe_16 c = r < 34 ? rot() : r < 67 ? gold() : farbe(90, 190, 110);
  Bitmap_Rechteck_Fuellen(b, 8, 4 + innen - hoehe, b->breite - 16, hoehe, c);
}

void wert_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, panel_farbe());
  // The icons come in pairs for each gauge, first the percentage and then its name. An offset of
  // 3, for example, gives gauge 1 and, being odd, the name "Kosten".
  const int k = (icon->nummer - STADION_STATISTIK_ICON_WERT) / 2;
  static const char* const kNamen[3] = {"Zustand", "Kosten", "Fans"};
  if ((icon->nummer - STADION_STATISTIK_ICON_WERT) % 2 == 0)
    text_mitte(b, 11, blass(), zeile("%d %%", Stadion_Bewertung_Prozent(team(), k)));
  else
    text_mitte(b, 11, seiten::grau(), kNamen[k]);
}

// The competition's logo, scaled down when it is larger than the room left
// for it; false when the competition has none.
bool wettbewerb_logo(Bitmap* b, int32_t wettbewerb, int breite, int hoehe) {
  // The graphic is looked up under the main competition; when there is none, the competition's own
  // number is used.
  const int32_t haupt = Wettbewerb_Get_Haupt_Id(wettbewerb);
  const int32_t grafik = Wettbewerb_Get_Grafik_Nummer(haupt >= 0 ? haupt : wettbewerb, nullptr);
  Bitmap* logo = grafik >= 0 ? Praesentation_Bild_Laden(PRAESENTATION_LOGO + grafik) : nullptr;
  if (logo == nullptr) return false;
  if (logo->breite > breite || logo->hoehe > hoehe) {
    // An oversized logo is fitted into a square with the side of the smaller limit, so neither
    // width nor height can exceed the room.
    const int seite = std::min(breite, hoehe);
    logo = Grafik_Bild_Einpassen(logo, seite, seite);
    if (logo == nullptr) return false;
  }
  Bitmap_Blit_Transparent(logo, 0, 0, logo->breite, logo->hoehe, b, (b->breite - logo->breite) / 2, 1);
  // The logo was loaded for this one drawing and is freed as soon as it has been copied.
  Bitmap_Befreien(logo);
  return true;
}

void logo_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  grund(b);
  const bool liga = icon->nummer == STADION_STATISTIK_ICON_LIGA_LOGO;
  const Stadion_Saison* s = saison();
  const int slot = liga ? 0 : pokal_slot();
  // A missing record, no cup yet and an unused slot all end up as -1, which leaves only the
  // panel's word to draw.
  const int32_t id = s && slot >= 0 ? s->wettbewerb[slot] : -1;
  // The competition's graphic with its name under it; without one the word
  // of the panel stands in its place.
  if (id < 0 || !wettbewerb_logo(b, id, b->breite - 4, b->hoehe - 12))
    text_mitte(b, 16, gold(), liga ? "Liga" : "Pokal");
  if (id >= 0) {
    const char* name = Wettbewerb_Get_Name(id, false);
    // The name is shortened from its end until it fits the width, but one character always
    // remains, which also ends the loop.
    std::string kurz = name ? name : "";
    Font* f = Font_Get(FONT_KLEIN);
    while (f && kurz.size() > 1 && Text_Breite(f, kurz.c_str()) > b->breite - 4) kurz.pop_back();
    text_mitte(b, b->hoehe - 3, blass(), kurz);
  }
}

const char* logo_hilfe(Menue_Icon* icon) {
  const Stadion_Saison* s = saison();
  if (s == nullptr) return "Für Ihr Team sind leider keine Statistiken verfügbar."_w;
  const bool liga = icon && icon->nummer == STADION_STATISTIK_ICON_LIGA_LOGO;
  const int slot = liga ? 0 : pokal_slot();
  if (!liga && slot < 0) return "Sie haben noch in keinem Pokalwettbewerb gespielt.";
  const int32_t id = slot >= 0 ? s->wettbewerb[slot] : -1;
  const char* name = id >= 0 ? Wettbewerb_Get_Name(id, false) : nullptr;
  // The competition's name, then what the panels beside the logo hold.
  static std::string text;
  // The text is static because the caller receives a bare pointer into it; the next call
  // overwrites it. It also hides the drawing function of the same name in here.
  text = name ? std::string(name) + "^l" : "";
  text += liga ? "Hier sehen Sie Ihre Rekorde in den Ligaspielen^."
               : "Hier sehen Sie Ihre Rekorde in den Pokalspielen.^lWenn Sie schon in mehreren Pokalen Heimspiele "
                 "ausgetragen haben, können Sie mit der rechten Taste zwischen diesen wechseln."_w;
  return text.c_str();
}

void slot_text_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, panel_farbe());
  const Stadion_Saison* s = saison();
  if (s == nullptr) return;
  const int n = icon->nummer;
  // Only the four league icons are listed; any other icon that uses this handler counts as a cup
  // panel.
  const bool liga = n == STADION_STATISTIK_ICON_LIGA_SPIELE || n == STADION_STATISTIK_ICON_LIGA_SCHNITT ||
                    n == STADION_STATISTIK_ICON_LIGA_ZUSCHAUER || n == STADION_STATISTIK_ICON_LIGA_EINNAHME;
  // Before the first cup home match the cup panels read as a cup without
  // home matches.
  static const Stadion_Saison kOhneSpiele{};
  const int slot = liga ? 0 : pokal_slot();
  // The texts are kept in a named object because the line chosen below is only a reference into
  // it.
  const Stadion_Statistik_Texte t = slot >= 0 ? Stadion_Statistik_Slot_Texte(*s, slot, team())
                                              : Stadion_Statistik_Slot_Texte(kOhneSpiele, 1, team());
  const std::string& was = n == STADION_STATISTIK_ICON_LIGA_SPIELE || n == STADION_STATISTIK_ICON_POKAL_SPIELE
                               ? t.spiele
                           : n == STADION_STATISTIK_ICON_LIGA_SCHNITT || n == STADION_STATISTIK_ICON_POKAL_SCHNITT
                               ? t.schnitt
                           : n == STADION_STATISTIK_ICON_LIGA_ZUSCHAUER || n == STADION_STATISTIK_ICON_POKAL_ZUSCHAUER
                               ? t.zuschauer
                               : t.einnahme;
  text(b, 3, 12, blass(), was);
}

// Declared ahead because the table in seite() needs its address, while the menu itself stands
// further down beside the cup's other handlers.
Menue_Kontextmenue* pokal_kontext(Menue_Icon*);

void seite_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  // The button is drawn according to whether the page is open, so it needs a refresh after each
  // opening or closing.
  const bool an = Stadion_Statistik_Offen();
  seiten::leisten_knopf(b, an);
  // A rising curve over a stand.
  const int p[5][2] = {{6, 24}, {12, 18}, {18, 21}, {23, 12}, {28, 8}};
  for (int i = 1; i < 5; ++i) Bitmap_Linie(b, p[i - 1][0], p[i - 1][1], p[i][0], p[i][1], gold());
  Bitmap_Rechteck_Fuellen(b, 6, 27, 22, 2, blass());
}

// The page's icon table is built at the first call and not changed in length afterwards, so
// pointers from data() stay valid. The cup's logo carries the context menu that picks the cup.
std::vector<Menue_Icon>& seite() {
  static std::vector<Menue_Icon> v;
  if (!v.empty()) return v;
  static const char* const kAnzeige[3] = {"Der derzeitige Zustand Ihres Stadions.",
                                          "Die Kosten, das derzeitige Stadion gepflegt zu halten.",
                                          "Die Zufriedenheit der Öffentlichkeit mit dem Stadion."_w};
  // The panel lies under the page's entries.
  // clang-format off
  Icon_Zeilen_Anhaengen(v, {
      {.nummer = STADION_STATISTIK_ICON_PANEL, .x = 4, .y = 42, .w = 590, .h = 396, .ebene = 1, .fuellung = 23,
       .flags = ICON_OHNE_MAUS, .refresh = &panel_refresh},
      {.nummer = STADION_STATISTIK_ICON_BRETT, .x = BRETT_X, .y = BRETT_Y, .w = BRETT_W, .h = BRETT_H, .ebene = 2,
       .fuellung = 23, .refresh = &brett_refresh, .hilfe = &brett_hilfe},
  });
  // clang-format on
  for (int k = 0; k < STADION_STATISTIK_ARTEN; ++k) {
    // clang-format off
    Icon_Zeilen_Anhaengen(v, {
        {.nummer = STADION_STATISTIK_ICON_KNOPF + k, .x = BRETT_X + 78 * k, .y = 242, .w = 74, .h = 20, .ebene = 2,
         .fuellung = 23, .klick = &knopf_klick, .refresh = &knopf_refresh, .info = kArtHilfe[k]},
    });
    // clang-format on
  }
  // Each gauge with its two figures below it.
  for (int k = 0; k < 3; ++k) {
    // clang-format off
    Icon_Zeilen_Anhaengen(v, {
        {.nummer = STADION_STATISTIK_ICON_ANZEIGE + k, .x = 412 + 62 * k, .y = 44, .w = 50, .h = 176, .ebene = 2,
         .fuellung = 23, .refresh = &anzeige_refresh, .info = kAnzeige[k]},
        {.nummer = STADION_STATISTIK_ICON_WERT + 2 * k, .x = 404 + 62 * k, .y = 224, .w = 62, .h = 15, .ebene = 2,
         .fuellung = 23, .refresh = &wert_refresh, .info = kAnzeige[k], .anzahl = 2, .dy = 16},
    });
    // clang-format on
  }
  // clang-format off
  Icon_Zeilen_Anhaengen(v, {
      {.nummer = STADION_STATISTIK_ICON_LIGA_LOGO, .x = 6, .y = 270, .w = 80, .h = 40, .ebene = 2, .fuellung = 23,
       .refresh = &logo_refresh, .hilfe = &logo_hilfe},
      {.nummer = STADION_STATISTIK_ICON_LIGA_SPIELE, .x = 92, .y = 270, .w = 160, .h = 16, .ebene = 2, .fuellung = 23,
       .refresh = &slot_text_refresh, .info = "Bisher ausgetragene Heimspiele in der laufenden Saison"},
      {.nummer = STADION_STATISTIK_ICON_LIGA_SCHNITT, .x = 92, .y = 290, .w = 498, .h = 16, .ebene = 2, .fuellung = 23,
       .refresh = &slot_text_refresh, .info = "Liga: Zuschauerschnitt und Einnahmen"},
      {.nummer = STADION_STATISTIK_ICON_LIGA_ZUSCHAUER, .x = 6, .y = 314, .w = 584, .h = 16, .ebene = 2, .fuellung = 23,
       .refresh = &slot_text_refresh,
       .info = "Ihr Zuschauerrekord für Ligaspiele^lAchtung: Dauerkartenbesitzer wurden hier abgezogen!"_w},
      {.nummer = STADION_STATISTIK_ICON_LIGA_EINNAHME, .x = 6, .y = 332, .w = 584, .h = 16, .ebene = 2, .fuellung = 23,
       .refresh = &slot_text_refresh,
       .info = "Ihre höchste Einnahme aus Ligaspielen^lAchtung: Dauerkartenbesitzer wurden hier abgezogen!"_w},
      {.nummer = STADION_STATISTIK_ICON_POKAL_LOGO, .x = 6, .y = 356, .w = 80, .h = 40, .ebene = 2, .fuellung = 23,
       .refresh = &logo_refresh, .hilfe = &logo_hilfe, .kontext = &pokal_kontext},
      {.nummer = STADION_STATISTIK_ICON_POKAL_SPIELE, .x = 92, .y = 356, .w = 160, .h = 16, .ebene = 2, .fuellung = 23,
       .refresh = &slot_text_refresh, .info = "Bisher ausgetragene Heimspiele im laufenden Pokal"},
      {.nummer = STADION_STATISTIK_ICON_POKAL_SCHNITT, .x = 92, .y = 376, .w = 498, .h = 16, .ebene = 2, .fuellung = 23,
       .refresh = &slot_text_refresh, .info = "Pokal: Zuschauerschnitt und Einnahmen"},
      {.nummer = STADION_STATISTIK_ICON_POKAL_ZUSCHAUER, .x = 6, .y = 400, .w = 584, .h = 16, .ebene = 2,
       .fuellung = 23, .refresh = &slot_text_refresh},
      {.nummer = STADION_STATISTIK_ICON_POKAL_EINNAHME, .x = 6, .y = 418, .w = 584, .h = 16, .ebene = 2,
       .fuellung = 23, .refresh = &slot_text_refresh},
  });
  // clang-format on
  v.push_back(Menue_Icon{});
  // The blank entry just appended closes the table; walks through it stop at the number -1.
  return v;
}

// The side button has a table of its own because it stays on the screen when seite_weg removes the
// page.
std::vector<Menue_Icon>& leiste() {
  static std::vector<Menue_Icon> v = Icon_Tabelle({
      // clang-format off
      {.nummer = STADION_STATISTIK_ICON_SEITE, .x = 603, .y = 320, .w = 34, .h = 34, .ebene = 2, .fuellung = 23,
       .klick = &Stadion_Statistik_Seite, .refresh = &seite_refresh, .info = "Stadionstatistik"},
      // clang-format on
  });
  return v;
}

// All five cup panels depend on the chosen slot, so they are refreshed together before the screen
// is shown once.
void cup_neu() {
  for (int n :
       {STADION_STATISTIK_ICON_POKAL_LOGO, STADION_STATISTIK_ICON_POKAL_SPIELE, STADION_STATISTIK_ICON_POKAL_SCHNITT,
        STADION_STATISTIK_ICON_POKAL_ZUSCHAUER, STADION_STATISTIK_ICON_POKAL_EINNAHME})
    refresh(n);
  zeigen();
}

// The menu passes the entry's value, which is the slot number. It goes into the word of the cup
// logo's icon, where pokal_slot looks for it.
uint8_t pokal_gewaehlt(int, int32_t slot, int32_t, int32_t) {
  if (team() >= 0)
    Manager_Icon_Word_Data_Schreiben(team(), STADION_STATISTIK_ICON_POKAL_LOGO, static_cast<uint16_t>(slot));
  cup_neu();
  return 0;
}

// The menu is static because its address is returned, and it is filled again at each opening, so
// new cups and the current mark appear.
Menue_Kontextmenue* pokal_kontext(Menue_Icon*) {
  static Menue_Kontextmenue m;
  Menue_Init_Kontextmenue(&m, "Wählen Sie einen Pokal aus:"_w, 0, EINTRAG_AN, &pokal_gewaehlt);
  const Stadion_Saison* s = saison();
  const std::vector<int> pokale = s ? Stadion_Statistik_Pokale(*s) : std::vector<int>{};
  const int gewaehlt = pokal_slot();
  int e = 0;
  // The record is not tested again here, since without one the list of cups is empty and the loop
  // does not run.
  for (int slot : pokale) {
    const char* name = Wettbewerb_Get_Name(s->wettbewerb[slot], false);
    m.text[e] = name ? name : "";
    m.wert[e] = slot;
    m.status[e] = static_cast<uint16_t>(EINTRAG_AN | (slot == gewaehlt ? EINTRAG_MARKIERT : 0));
    ++e;
  }
  // With no cup the menu still gets one line, whose status lacks the EINTRAG_AN flag that the real
  // entries carry.
  if (e == 0) {
    m.text[0] = "Kein Eintrag vorhanden";
    m.status[0] = 0;
  }
  return &m;
}

void seite_weg() {
  for (Menue_Icon& i : seite())
    if (i.nummer != -1 && Menue_Screen_Icon_Ist_Vorhanden(i.nummer)) Menue_Screen_Icon_Loeschen(-1, &i, 0x10);
}

}  // namespace

// Returns the first button that is on, or 0 when none is or there is no club, so the result can
// always serve as an index into the lists of kinds.
int Stadion_Statistik_Art() {
  if (team() < 0) return 0;
  for (int k = 0; k < STADION_STATISTIK_ARTEN; ++k)
    if (Manager_Icon_Button_Lesen(team(), STADION_STATISTIK_ICON_KNOPF + k)) return k;
  return 0;
}

// The panel's icon is the page's only open mark; no separate flag has to be kept in step when the
// icons are removed.
bool Stadion_Statistik_Offen() { return Menue_Screen_Icon_Ist_Vorhanden(STADION_STATISTIK_ICON_PANEL) != 0; }

// The page is taken down first, because the button's refresh asks whether it is open and should
// draw it as closed.
void Stadion_Statistik_Knopf_Zeigen() {
  seite_weg();
  if (!Menue_Screen_Icon_Ist_Vorhanden(STADION_STATISTIK_ICON_SEITE)) Menue_Screen_Icons_Hinzufuegen(leiste().data());
  refresh(STADION_STATISTIK_ICON_SEITE);
}

void Stadion_Statistik_Seite(Menue_Icon*, uint32_t) {
  if (team() < 0) return;
  if (Stadion_Statistik_Offen()) {
    // The button again: back to the stadium page.
    seite_weg();
    // Without the stadium page's own button on the screen there is nothing to open it with, and
    // the page area is left empty.
    if (Menue_Icon* stadion = Menue_Screen_Icon_Aus_Nummer(SONSTIGE_ICON_STADION))
      Stadion_Screen_Bauen(stadion, MENUE_OEFFNEN);
    return;
  }
  Sonstige_Screen_Oeffnen();
  // The stadium page's icons, and whatever else stands on the page area.
  for (int n = STADION_ICON_STATUS; n <= STADION_ICON_PREIS_TITEL; ++n)
    if (Menue_Screen_Icon_Ist_Vorhanden(n)) Menue_Screen_Icon_Loeschen(n, nullptr, 0x10);
  // The loop above covers the numbers 2160 to 2208 only; this call clears by position. It has to
  // come before the page's icons are added, as they lie in the same area and would be removed with
  // it.
  Menue_Screen_Icons_Im_Bereich_Loeschen(0x2 | 0x10, 4, 42, 596, 440);
  Menue_Screen_Icons_Hinzufuegen(seite().data());
  if (!Menue_Screen_Icon_Ist_Vorhanden(STADION_STATISTIK_ICON_SEITE)) Menue_Screen_Icons_Hinzufuegen(leiste().data());
  for (Menue_Icon* i = seite().data(); i->nummer != -1; ++i) refresh(i->nummer);
  // The side button is not part of seite(), so the loop does not reach it.
  refresh(STADION_STATISTIK_ICON_SEITE);
  Menue_Screen_Icons_Im_Bereich_Zeichnen(0, REFRESH_BITTE, 0, 40, 640, 440);
  zeigen();
}

void Stadion_Statistik_Init() {
  Menue_Icon_Tabelle_Registrieren(seite().data());
  Menue_Icon_Tabelle_Registrieren(leiste().data());
}

void Stadion_Statistik_Hintergrund_Zeichnen(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  // The plain fill comes first and remains as the background when there is no resource file, no
  // manager or no picture.
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, Menue_Farbe(icon->fuellung));
  const int handle = Resource_Datei_Tabelle[0].handle;
  const int team = Menue_Screen.manager;
  if (handle < 0 || team < 0) return;
  // The view's picture is smaller than the page: it is fitted to the panel.
  Bitmap* bild = Resource_Grafik_Offen_Laden(handle, STADION_ANSICHT_BILD + Stadion_Ansicht_Modus(team),
                                             b->bits == 15 ? 15 : 16);
  // The picture is loaded in the bitmap's own colour depth and drawn only if the depths really
  // match; it is then stretched over the whole bitmap.
  if (bild && bild->bits == b->bits) Grafik_Bild_Skaliert_Blit(bild, b, b->breite, b->hoehe);
  Bitmap_Befreien(bild);
}
