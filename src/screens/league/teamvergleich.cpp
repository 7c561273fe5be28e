/*
 * Draws the clubs of one competition as a scrolling chart in which a crest stands higher the
 * better its club's value is, and feeds the same values into the clubs' help text. Clicks and menu
 * choices change button states and words stored for the manager.
 * Ligen_Teamvergleich_Scrollscreen_Bauen then reads these back, collects a value per club, turns
 * the values into heights and columns and leaves the result in the shared state z, from which the
 * crests, scales, title and scroll bar are drawn. Opening the screen has to add the panel icon
 * before that rebuild, because without the panel the rebuild keeps its result but draws nothing.
 */
#include "screens/league/teamvergleich.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numeric>

#include "graphics/bitmap.h"
#include "graphics/bitmap_formen.h"
#include "graphics/font.h"
#include "graphics/text.h"
#include "host/cp1252.h"
#include "screens/league/kalender_screen.h"
#include "screens/league/ligen_tabelle.h"
#include "screens/league/statistik_screen.h"
#include "menu/hilfe.h"
#include "menu/menue.h"
#include "menu/menue_dienste.h"
#include "menu/menue_kontextmenue.h"
#include "menu/menue_navigation.h"
#include "menu/menue_zeichnen.h"
#include "records/manager.h"
#include "records/spieler.h"
#include "model/spieler_staerke.h"
#include "records/team.h"
#include "league/team_statistik.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "platform/debug.h"
#include "platform/maus.h"
#include "platform/temp.h"
#include "records/spiele.h"
#include "season/spiele_statistik.h"
#include "records/kalender.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_abfragen.h"
#include "screens/kit/bild_wappen.h"
#include "screens/kit/icon_tabelle.h"
#include "screens/kit/seiten_zeichnen.h"
#include "squad/liga_verein.h"

namespace {

// The slot text and text_mitte use by default. Ligen_Teamvergleich_Vereinsname measures names in
// it too, so names must go on being drawn in the font they were measured in.
constexpr int FONT_KLEIN = 9;

// The criteria in code order; the statistics kinds with 0x8000 count the
// opponents' events.
const Teamvergleich_Kriterium kKriterien[] = {
    {3, "Erschöpfung"_w, 28, nullptr},
    {4, "Alter", 27, nullptr},
    {5, "Gehalt", 26, nullptr},
    {6, "Spiel-Noten", 30, nullptr},
    {7, "Elf des Tages", 31, nullptr},
    {8, "Zuschauer", 19, nullptr},
    {9, "Transfers", TEAMVERGLEICH_TRANSFERS, nullptr},
    {10, "Moral", 32, nullptr},
    {11, "Spielerzahl", 33, nullptr},
    {12, "Erzielte Freistoßtore"_w, 14, nullptr},
    {13, "Erzielte Elfmetertore", 15, nullptr},
    {14, "Direkt verwandelte Ecken", 13, "Verwandelte Eckbälle"_w},
    {15, "Erzielte Kopfballtore", 7, nullptr},
    {16, "Eigene Eigentore", 0x8009, nullptr},
    {17, "Kassierte Freistoßtore"_w, 0x800E, nullptr},
    {18, "Kassierte Elfmetertore", 0x800F, nullptr},
    {19, "Direkt kassierte Ecken", 0x800D, nullptr},
    {20, "Kassierte Kopfballtore", 0x8007, nullptr},
    {21, "Eigentore des Gegners", 9, nullptr},
    {22, "Selbst gehaltene Bälle"_w, 10, nullptr},
    {23, "Selbst vorbei geschossen", 11, "Selbst vorbei geschoss."},
    {24, "Eigene Holztreffer", 8, nullptr},
    {25, "Vom Gegner gehaltene Bälle"_w, 0x800A, "Gegner: gehaltene B."},
    {26, "Vom Gegner vorbei geschossen", 0x800B, "Gegner: vorbei gesch."},
    {27, "Gegnerische Holztreffer", 0x8008, "Gegner: Holztreffer"},
    {28, "Gelbe Karten", 4, nullptr},
    {29, "Gelb-Rote Karten", 5, nullptr},
    {30, "Rote Karten", 6, nullptr},
    {31, "Alle Karten", 24, nullptr},
};

// True for the statistics kinds in which the lowest value ranks best. These are kinds, not
// criterion codes: "Alter" has code 4 but kind 27, while kind 4 is the yellow cards.
bool kleiner_oben(int art) { return art == 4 || art == 5 || art == 6 || art == 24 || art == 27 || art == 30; }

}  // namespace

// Callers also use this as the test whether a number is a criterion at all: the menu ignores a
// choice that yields nullptr, and opening the screen replaces such a stored word. The pointer
// leads into the constant table and stays valid.
const Teamvergleich_Kriterium* Ligen_Teamvergleich_Kriterium(int code) {
  for (const Teamvergleich_Kriterium& k : kKriterien)
    if (k.code == code) return &k;
  return nullptr;
}

// Turns the collected values into a height and a column for each club. Index i means the same club
// in teams, werte, y, spalte and plaetze, so the order of these lists must not be changed
// separately.
void Ligen_Teamvergleich_Platzieren(Teamvergleich_Chart* c, int art, bool nach_werten,
                                    const std::vector<int32_t>& plaetze) {
  if (c == nullptr) return;
  // The shorter list decides, so a club without a value is not read past the end of werte.
  const std::size_t n = std::min(c->teams.size(), c->werte.size());
  c->kleiner_oben = kleiner_oben(art);
  c->zehntel = art == 30;
  c->y.assign(n, TEAMVERGLEICH_Y_UNTEN);
  c->spalte.assign(n, 0);
  c->min = 999999, c->max = -999999;
  // Without clubs min stays above max. Ligen_Teamvergleich_Skala returns on an empty chart before
  // it would read them.
  if (n == 0) return;
  // The best first; equal values keep the competition's order.
  std::vector<std::size_t> rang(n);
  // Indices are sorted instead of the values themselves, which keeps the parallel lists untouched.
  // They have to start in ascending order for the stable sort to leave ties as the competition has
  // them.
  std::iota(rang.begin(), rang.end(), std::size_t{0});
  std::stable_sort(rang.begin(), rang.end(), [&](std::size_t a, std::size_t b) {
    return c->kleiner_oben ? c->werte[a] < c->werte[b] : c->werte[a] > c->werte[b];
  });
  const int64_t oben = c->werte[rang.front()], unten = c->werte[rang.back()];
  // Worked out in 64 bits, because the difference of two 32-bit values, and its product with
  // TEAMVERGLEICH_HUB below, need not fit into 32.
  const int64_t spanne = std::llabs(oben - unten);
  const int32_t groesster = *std::max_element(c->werte.begin(), c->werte.begin() + static_cast<std::ptrdiff_t>(n));
  for (std::size_t k = 0; k < n; ++k) {
    const std::size_t i = rang[k];
    // The distance is measured from the worst value, whichever direction is better. With 10, 40
    // and 25 and the larger one better, unten is 10 and spanne 30: the clubs rise by 0, the full
    // TEAMVERGLEICH_HUB and half of it. With the smaller one better, unten is 40 and the club with
    // 10 stands at the top. Equal values would divide by zero, so they stay at the bottom.
    const int64_t abstand = std::llabs(c->werte[i] - unten);
    c->y[i] = groesster == 0 || spanne < 1
                  ? TEAMVERGLEICH_Y_UNTEN
                  : TEAMVERGLEICH_Y_UNTEN - static_cast<int>(abstand * TEAMVERGLEICH_HUB / spanne);
    // A club that plaetze has no entry for counts as one without a table place.
    const int32_t platz = i < plaetze.size() ? plaetze[i] : -1;
    // Places count from 0, so the leader takes the leftmost column. A club without a place falls
    // back to its rank by value, as does the whole chart when sorting by values.
    c->spalte[i] = !nach_werten && platz >= 0 ? platz : static_cast<int>(k);
    c->min = std::min(c->min, c->werte[i]);
    c->max = std::max(c->max, c->werte[i]);
  }
}

// The average strength of the club's players in the wanted positions, taken over the strength
// groups set in bits. Two groups and eleven players with a sum of 3960 give 3960 / 6 = 660, and
// 660 / 11 = 60.
int32_t Ligen_Teamvergleich_Staerke(int team, int bits, int positionen, bool nur_eingesetzt) {
  int32_t spieler[MAX_SPIELER_PRO_TEAM];
  const int filter = (positionen & TEAMSP_FILTER_POSITIONEN) | (nur_eingesetzt ? TEAMSP_FLAG_AUFGESTELLT : 0);
  // The count is capped at the array's size, so the loop below stays inside spieler whatever the
  // call returns.
  const int anzahl = std::min(Teamspieler_Ins_Array(team, spieler, MAX_SPIELER_PRO_TEAM, filter), MAX_SPIELER_PRO_TEAM);
  int gruppen = 0;
  for (int b : {TEAMVERGLEICH_KONDITION, TEAMVERGLEICH_INTELLIGENZ, TEAMVERGLEICH_TECHNIK})
    if (bits & b) ++gruppen;
  // Form is not among the three groups counted above. With form alone gruppen is 0, and the lower
  // bound of 1 keeps the divisor at 3 instead of 0.
  const int64_t teiler = 3 * std::max(gruppen, 1);
  int64_t summe = 0;
  for (int i = 0; i < anzahl; ++i) summe += Spieler_Staerke_Nach_Gruppen(spieler[i], bits);
  summe /= teiler;
  // With no matching player the sum is 0 and is returned as it is, which avoids dividing by zero.
  return anzahl > 0 ? static_cast<int32_t>(summe / anzahl) : static_cast<int32_t>(summe);
}

std::string Ligen_Teamvergleich_Transfers_Titel() {
  const auto* t = static_cast<const Teamspieler_Transfer*>(Teamspieler_Zeiger(TEAMSP_TRANSFERLISTE, WERT_LESEN));
  // The list keeps the newest transfer first; while it is not full yet the
  // oldest entry there is, before any transfer today.
  int32_t tag = Kalender_Get_Tag();
  // An unused slot has 0xFFFF as its spnr. If slots 0 to 4 are filled, the walk from the end skips
  // the empty ones and stops at slot 4, the oldest. A missing list leaves today's date.
  for (int i = TEAMSP_TRANSFERS - 1; t != nullptr && i >= 0; --i)
    if (t[i].spnr != 0xFFFF) {
      tag = t[i].tag;
      break;
    }
  // Returned as a std::string, so the caller holds a copy that does not depend on the temporary
  // buffer.
  return Temp_Sprintf("Transfers seit dem %s", Kalender_Datum_Text_Monatsname(tag, false));
}

// Counts arrivals and departures together. A transfer between two clubs of the chart therefore
// counts once for both of them.
int32_t Ligen_Teamvergleich_Transfers(int team) {
  const auto* t = static_cast<const Teamspieler_Transfer*>(Teamspieler_Zeiger(TEAMSP_TRANSFERLISTE, WERT_LESEN));
  if (t == nullptr) return 0;
  int32_t n = 0;
  for (int i = 0; i < TEAMSP_TRANSFERS; ++i)
    if (t[i].spnr != 0xFFFF && (t[i].von == team || t[i].nach == team)) ++n;
  return n;
}

// Collects one value per club of the competition and has them placed. A negative art compares the
// strengths chosen by bits, TEAMVERGLEICH_TRANSFERS counts transfers, and other kinds go to the
// match statistics.
Teamvergleich_Chart Ligen_Teamvergleich_Werte_Holen(int32_t wettbewerb, int art, int bits, int positionen,
                                                    bool nur_eingesetzt, bool nach_werten) {
  Teamvergleich_Chart c;
  int32_t teams[MAX_TEAMS_PRO_WETTBEWERB];
  // A negative count becomes an empty chart, and a count above the array's size is cut to it.
  const int n = std::clamp(Wettbewerb_Get_Teams_Super(wettbewerb, teams), 0, MAX_TEAMS_PRO_WETTBEWERB);
  std::vector<int32_t> plaetze;
  for (int i = 0; i < n; ++i) {
    const int t = teams[i];
    if (t < 0 || t >= Team_Anzahl()) continue;
    int32_t wert = 0;
    if (art < 0)
      wert = Ligen_Teamvergleich_Staerke(t, bits, positionen, nur_eingesetzt);
    else if (art == TEAMVERGLEICH_TRANSFERS)
      wert = Ligen_Teamvergleich_Transfers(t);
    else
      // The match records are asked once for every club, at the first.
      wert = Team_Get_Team_Statistik(art, t, &wettbewerb, 1, -1, -1, positionen, nur_eingesetzt, nullptr,
                                     c.teams.empty());
    // The club is added only after its value was fetched: the call above takes the still empty
    // list as the sign of the first club. The three lists grow together, so a club skipped as
    // invalid leaves no gap between them.
    c.teams.push_back(t);
    c.werte.push_back(wert);
    plaetze.push_back(Wettbewerb_Get_Tabellenplatz(wettbewerb, t, -1, 0));
  }
  Ligen_Teamvergleich_Platzieren(&c, art, nach_werten, plaetze);
  return c;
}

// Shortens a value to fit beside the scale and below a crest. Tenths turn 25 into "2,5"; otherwise
// 1234567 becomes "1,2M", 45678 becomes " 45T" and 7 is padded to three places. Digits are cut
// off, not rounded, so 1999999 reads "1,9M".
std::string Ligen_Teamvergleich_Skala_Text(int32_t v, bool zehntel) {
  char t[32];
  if (zehntel)
    std::snprintf(t, sizeof t, "%01d,%01d", v / 10, std::abs(v % 10));
  else if (v > 999999)
    std::snprintf(t, sizeof t, "%d,%dM", v / 1000000, (v % 1000000) / 100000);
  else if (v > 999)
    std::snprintf(t, sizeof t, "%3dT", v / 1000);
  else
    std::snprintf(t, sizeof t, "%3d", v);
  return t;
}

// Labels the chart's height with values between max and min. The y of a line is a screen
// coordinate; skala_refresh converts it to its icon.
std::vector<Teamvergleich_Skala_Zeile> Ligen_Teamvergleich_Skala(const Teamvergleich_Chart& c) {
  std::vector<Teamvergleich_Skala_Zeile> z;
  if (c.teams.empty()) return z;
  const int64_t r = static_cast<int64_t>(c.max) - c.min;
  // If the clubs share one value there is no range to divide, and the one label stands at the
  // foot, where Platzieren also leaves the crests.
  if (r < 1) {
    z.push_back({401 - TEAMVERGLEICH_DY, Ligen_Teamvergleich_Skala_Text(c.max, c.zehntel)});
    return z;
  }
  for (int i = 0; i <= 108; i += 12) {
    // A range of 1 has just two whole values, so the eight lines in between would repeat one of
    // the ends.
    if (r == 1 && i != 0 && i != 108) continue;
    const int64_t wert = c.max - std::llround(static_cast<double>(i) * static_cast<double>(r) / 108.0);
    // The loop runs from max to min. Where small values are better it climbs from 401 instead of
    // descending from 293, so that min is written at the top beside the best clubs.
    const int y = (c.kleiner_oben ? 401 - i : 293 + i) - TEAMVERGLEICH_DY;
    z.push_back({y, Ligen_Teamvergleich_Skala_Text(static_cast<int32_t>(wert), c.zehntel)});
  }
  return z;
}

// One chosen strength is written out, several are joined in their short forms to save width: bits
// 2 gives "Intelligenz", bits 5 gives "Kond.,Techn.". No bit gives an empty text.
std::string Ligen_Teamvergleich_Staerke_Beschriftung(int bits) {
  static const char* const kLang[4] = {"Kondition", "Intelligenz", "Technik", "Form"};
  static const char* const kKurz[4] = {"Kond.", "Intell.", "Techn.", "Form"};
  int anzahl = 0, einzige = 0;
  for (int i = 0; i < 4; ++i)
    if (bits & (1 << i)) ++anzahl, einzige = i;
  if (anzahl == 1) return kLang[einzige];
  std::string s;
  for (int i = 0; i < 4; ++i) {
    if (!(bits & (1 << i))) continue;
    if (!s.empty()) s += ",";
    s += kKurz[i];
  }
  return s;
}

// --- The screen ---------------------------------------------------------------

namespace {

// What the drawing procedures work from. Chart and title are replaced together by the rebuild,
// while the scroll position outlives it as long as the competition stays the same.
struct Zustand {
  Teamvergleich_Chart chart;
  int erste_spalte = 0;  // the column shown at the chart's left edge
  std::string titel;
  int32_t wettbewerb = -1;  // the competition compared
};
// The competition starts at -1, so the first real one counts as a change and the chart begins at
// its left end.
Zustand z;

constexpr int CHART_X = 40;
constexpr int CHART_BREITE = TEAMVERGLEICH_SPALTE * (TEAMVERGLEICH_SPALTEN - 1);  // 12 columns fully in view
// A name of two lines puts the value at y 70 inside the icon, which leaves hardly any room to
// spare. More lines or a larger font need a greater height.
constexpr int ICON_HOEHE = 72;  // the arms, two lines of name and the value
constexpr int SKALA_Y = 267 - TEAMVERGLEICH_DY;
constexpr int ROLLEN_Y = 424;
// The title stands where the table's would, under the fixtures' match-day bar.
constexpr int TITEL_Y = 202;

// A manager's number is also his club's number: verein_refresh compares the two directly. A
// negative value means there is no manager.
int manager() { return Menue_Screen.manager; }
// Button states are stored per manager, so the settings of one do not touch another's. Without a
// manager reading gives 0 and writing does nothing.
uint32_t knopf(int icon) { return manager() >= 0 ? Manager_Icon_Button_Lesen(manager(), icon) : 0; }
void knopf_setzen(int icon, uint32_t an) {
  if (manager() >= 0) Manager_Icon_Button_An_Aus(manager(), icon, an);
}
// The number that goes with a button: the strength bits, the criterion's code or the filter's
// club, depending on the icon.
int wort(int icon) { return manager() >= 0 ? Manager_Icon_Word_Data_Lesen(manager(), icon) : 0; }
// Just 16 bits are kept. Strength bits up to 15 and criterion codes up to 31 fit easily.
void wort_setzen(int icon, int w) {
  if (manager() >= 0) Manager_Icon_Word_Data_Schreiben(manager(), icon, static_cast<uint16_t>(w));
}
void refresh(int n) { seiten::auffrischen(n); }
using seiten::blass;
using seiten::farbe;
using seiten::gold;
using seiten::rahmen;
using seiten::zeigen;
Farbe_16 panel_farbe() { return seiten::panel(); }

// The colour goes into the text as a code of five digits, enough for a 16-bit colour. If the font
// is missing nothing is drawn.
void text(Bitmap* b, int x, int y, Farbe_16 c, const std::string& t, int slot = FONT_KLEIN) {
  if (Font* f = Font_Get(slot)) Text_Ausgabe(b, f, "^c%05d%s", x, y, static_cast<int>(c), t.c_str());
}
// Here the centring code carries the position as four digits, so the x passed along is 0.
void text_mitte(Bitmap* b, int mitte, int y, Farbe_16 c, const std::string& t, int slot = FONT_KLEIN) {
  if (Font* f = Font_Get(slot)) Text_Ausgabe(b, f, "^c%05d^tz%04d%s", 0, y, static_cast<int>(c), mitte, t.c_str());
}

using seiten::team_name;

// The button prefers the short caption a criterion may have, as it is narrower than the menu that
// shows the long text. An unknown code leaves it empty.
std::string kriterium_beschriftung(int code) {
  const Teamvergleich_Kriterium* k = Ligen_Teamvergleich_Kriterium(code);
  if (k == nullptr) return "";
  return k->beschriftung ? k->beschriftung : k->text;
}

// --- Drawing ----------------------------------------------------------------------

void panel_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  // The ground goes in first because the lines lie on it. The 40 subtracted below is the panel's
  // own y on the screen, since drawing in the bitmap starts at 0.
  seiten::monitor_grund(b);
  // The chart's ground: faint lines at the scale's steps.
  for (int i = 0; i <= 108; i += 12)
    Bitmap_Rechteck_Fuellen(b, CHART_X, 293 - TEAMVERGLEICH_DY + i - 40, CHART_BREITE, 1, farbe(30, 44, 100));
}

void titel_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, panel_farbe());
  text(b, 4, 14, gold(), z.titel, 2);
}

// Most captions are fixed; those of the two sort buttons follow the stored word. The four position
// buttons are numbered in the order of the position bits, which
// Ligen_Teamvergleich_Sortierung_Holen relies on.
std::string knopf_text(int n) {
  switch (n) {
    case TEAMVERGLEICH_ICON_ALLE: return "Alle";
    case TEAMVERGLEICH_ICON_TORHUETER: return "Torhüter"_w;
    case TEAMVERGLEICH_ICON_TORHUETER + 1: return "Abwehr";
    case TEAMVERGLEICH_ICON_TORHUETER + 2: return "Mittelfeld";
    case TEAMVERGLEICH_ICON_TORHUETER + 3: return "Sturm";
    case TEAMVERGLEICH_ICON_NUR_EINGESETZTE: return "Nur eingesetzte";
    case TEAMVERGLEICH_ICON_STAERKEN: return Ligen_Teamvergleich_Staerke_Beschriftung(wort(n));
    case TEAMVERGLEICH_ICON_KRITERIUM: return kriterium_beschriftung(wort(n));
    case TEAMVERGLEICH_ICON_NACH_PLATZ: return "Nach Tabellenplatz";
    case TEAMVERGLEICH_ICON_NACH_WERT: return "Nach den Werten";
    default: return "";
  }
}

void knopf_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  // The state is read from the manager's store at each drawing, so a click has to do no more than
  // change the store and ask for a refresh.
  const bool an = knopf(icon->nummer) != 0;
  // The mark appended below is a single byte of code page 1252, the encoding the captions are
  // already in.
  std::string t = knopf_text(icon->nummer);
  // The sort buttons carry a mark for their menu.
  if (icon->nummer == TEAMVERGLEICH_ICON_STAERKEN || icon->nummer == TEAMVERGLEICH_ICON_KRITERIUM) t += " \xBB";
  // The caption in the largest small font that fits the button, so that a
  // long criterion is not cut.
  seiten::knopf(b, "", an);
  seiten::mittig(b, b->hoehe / 2 + 4, an ? seiten::gold() : seiten::blass(), t);
}

// Serves both scales. They differ in the side of the tick, which faces the chart: the right edge
// of the left scale and the left edge of the right one.
void skala_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, panel_farbe());
  for (const Teamvergleich_Skala_Zeile& s : Ligen_Teamvergleich_Skala(z.chart)) {
    // Scale lines come in screen coordinates and are shifted by the icon's position into its
    // bitmap.
    const int y = s.y - icon->y;
    Bitmap_Rechteck_Fuellen(b, icon->nummer == TEAMVERGLEICH_ICON_SKALA_LINKS ? b->breite - 4 : 0, y, 4, 1, blass());
    text_mitte(b, b->breite / 2, y + 4, blass(), s.text);
  }
}

// A chart column: the club's crest, its name and its value.
}  // namespace

// Returns the club's name as one or two lines that fit a column. It tries the whole name, then a
// break at a blank, then the longest word alone, then that word split, and last the word cut
// short. Two pixels of the column stay free for the frame around the own club.
std::vector<std::string> Ligen_Teamvergleich_Vereinsname(int team) {
  constexpr int BREITE = TEAMVERGLEICH_SPALTE - 2;
  std::string name = seiten::team_gueltig(team) ? Team_Name(team) : "";
  // The plain name: the own club's emphasis is its colour here.
  for (const char* marke : {"^bb", "^be", "^ub", "^ue"})
    for (std::size_t p = name.find(marke); p != std::string::npos; p = name.find(marke)) name.erase(p, 3);
  // Without a font nothing can be measured. The check for it therefore stands before the first
  // call of passt, and the name is returned whole.
  Font* f = Font_Get(FONT_KLEIN);
  const auto passt = [f](const std::string& t) { return Text_Breite(f, t.c_str()) <= BREITE; };
  if (f == nullptr || passt(name)) return {name};
  // Two lines, broken at the blank that leaves the first line longest.
  for (std::size_t p = name.rfind(' '); p != std::string::npos && p > 0; p = name.rfind(' ', p - 1))
    if (passt(name.substr(0, p)) && passt(name.substr(p + 1))) return {name.substr(0, p), name.substr(p + 1)};
  // Else the longest word, the part that tells clubs apart ("FC", "SV" do
  // not), on one line or split with a hyphen as near its middle as fits.
  std::string wort;
  // Walks from blank to blank. A word replaces the one found so far only if it is longer, so the
  // first of equal ones stays. After the last word e is the length of the name and the loop ends.
  for (std::size_t a = 0; a < name.size();) {
    const std::size_t e = std::min(name.find(' ', a), name.size());
    if (e - a > wort.size()) wort = name.substr(a, e - a);
    a = e + 1;
  }
  if (passt(wort)) return {wort};
  // The cut moves outwards from the middle: for 14 letters 7, then 8 and 6, then 9 and 5. At least
  // two letters must remain on either side.
  const int n = static_cast<int>(wort.size());
  for (int d = 0; d < n; ++d)
    for (const int schnitt : {n / 2 + d, n / 2 - d})
      if (schnitt > 1 && schnitt < n - 1) {
        const std::string vorne = wort.substr(0, static_cast<std::size_t>(schnitt)) + "-";
        const std::string hinten = wort.substr(static_cast<std::size_t>(schnitt));
        if (passt(vorne) && passt(hinten)) return {vorne, hinten};
      }
  // A word too long even for two lines: its first line full, the rest cut
  // behind "...".
  int schnitt = n - 1;
  while (schnitt > 1 && !passt(wort.substr(0, static_cast<std::size_t>(schnitt)) + "-")) --schnitt;
  // Letters are dropped from the end until the dots fit behind the rest, down to a single letter.
  // The text has one byte per letter, so none is cut in half.
  std::string hinten = wort.substr(static_cast<std::size_t>(schnitt));
  while (hinten.size() > 1 && !passt(hinten + "...")) hinten.pop_back();
  return {wort.substr(0, static_cast<std::size_t>(schnitt)) + "-", hinten + "..."};
}

namespace {

// Draws a column from the club number that spalten_setzen left in the icon. The club is looked up
// in the current chart, and one that is no longer there leaves an empty ground.
void verein_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, panel_farbe());
  const int team = icon->frei_3;
  std::size_t i = 0;
  while (i < z.chart.teams.size() && z.chart.teams[i] != team) ++i;
  if (i == z.chart.teams.size()) return;
  const bool eigener = team == manager();
  Bild_Wappen_Zeichnen(team, b, 1, 0, 1, 40, 40);
  if (eigener) rahmen(b, gold(), 1);
  // The crest ends at about 41, and name lines follow 9 pixels apart. The value comes 2 pixels
  // below them: at 61 under one line, at 70 under two.
  int y = 50;
  for (const std::string& zeile : Ligen_Teamvergleich_Vereinsname(team)) {
    text_mitte(b, b->breite / 2, y, eigener ? gold() : blass(), zeile);
    y += 9;
  }
  text_mitte(b, b->breite / 2, y + 2, eigener ? gold() : seiten::grau(),
             Ligen_Teamvergleich_Skala_Text(z.chart.werte[i], z.chart.zehntel));
}

// A club of the chart: the table's fixtures above show that club's matches,
// as a club clicked in the table.
void verein_klick(Menue_Icon* icon, uint32_t flags) {
  if (icon == nullptr || !seiten::team_gueltig(icon->frei_3)) return;
  Ligen_Tabelle_Team_Klick(icon, flags);
}

// A club column's help: its information block and strengths.
const char* verein_hilfe(Menue_Icon* icon) { return icon ? Team_Hilfetext_Bauen(icon->frei_3, -1) : nullptr; }

// Draws the scroll bar's handle as wide as the share of columns in view.
void rollen_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, seiten::knopf_grund());
  rahmen(b, farbe(140, 160, 215), 1);
  const int spalten = static_cast<int>(z.chart.teams.size());
  const int sichtbar = TEAMVERGLEICH_SPALTEN - 1;
  // If the clubs fit, the bar is filled without a handle. This also keeps the divisor further down
  // above 0.
  if (spalten <= sichtbar) {
    Bitmap_Rechteck_Fuellen(b, 1, 1, b->breite - 2, b->hoehe - 2, farbe(80, 100, 170));
    return;
  }
  // With 18 clubs, 12 in view and 360 pixels inside, the handle is 360 * 12 / 18 = 240 wide. It
  // has 120 pixels for six positions, so a first column of 3 puts it at 1 + 120 * 3 / 6 = 61.
  // Twelve pixels are the least, so that it stays visible.
  const int breite = std::max(12, (b->breite - 2) * sichtbar / spalten);
  const int x = 1 + (b->breite - 2 - breite) * z.erste_spalte / (spalten - sichtbar);
  Bitmap_Rechteck_Fuellen(b, x, 1, breite, b->hoehe - 2, gold());
}

// --- Icon tables ------------------------------------------------------------------

Menue_Kontextmenue* staerken_kontext(Menue_Icon* icon);
Menue_Kontextmenue* kriterium_kontext(Menue_Icon* icon);
void rollen_klick(Menue_Icon* icon, uint32_t flags);

// Built at the first call and kept. Its address is registered at the start and used by the menu,
// so entries must not be added later. Loops over it end at the entry numbered -1.
std::vector<Menue_Icon>& haupt() {
  static std::vector<Menue_Icon> v = Icon_Tabelle({
      // clang-format off
      {.nummer = TEAMVERGLEICH_ICON_PANEL, .x = 0, .y = 40, .w = 596, .h = 400, .ebene = 0, .fuellung = 23,
       .flags = ICON_OHNE_MAUS, .refresh = &panel_refresh},
      {.nummer = TEAMVERGLEICH_ICON_TITEL, .x = 8, .y = TITEL_Y, .w = 580, .h = 20, .fuellung = 23, .flags = ICON_OHNE_MAUS,
       .refresh = &titel_refresh},
      // The settings stand at the right of the table screen's fixtures, where
      // the table's graph would be.
      {.nummer = TEAMVERGLEICH_ICON_ALLE, .x = 352, .y = 68, .w = 60, .h = 20, .fuellung = 23,
       .klick = &Ligen_Teamvergleich_Klick, .refresh = &knopf_refresh, .info = "Alle einbeziehen"},
      {.nummer = TEAMVERGLEICH_ICON_NUR_EINGESETZTE, .x = 416, .y = 68, .w = 172, .h = 20, .fuellung = 23,
       .klick = &Ligen_Teamvergleich_Klick, .refresh = &knopf_refresh, .info = "Nur eingesetzte Spieler einbeziehen"},
      {.nummer = TEAMVERGLEICH_ICON_TORHUETER, .x = 352, .y = 92, .w = 56, .h = 20, .fuellung = 23,
       .klick = &Ligen_Teamvergleich_Klick, .refresh = &knopf_refresh, .info = "Torhüter einbeziehen"_w},
      {.nummer = TEAMVERGLEICH_ICON_TORHUETER + 1, .x = 411, .y = 92, .w = 56, .h = 20, .fuellung = 23,
       .klick = &Ligen_Teamvergleich_Klick, .refresh = &knopf_refresh, .info = "Abwehrspieler einbeziehen"},
      {.nummer = TEAMVERGLEICH_ICON_TORHUETER + 2, .x = 470, .y = 92, .w = 59, .h = 20, .fuellung = 23,
       .klick = &Ligen_Teamvergleich_Klick, .refresh = &knopf_refresh, .info = "Mittelfeldspieler einbeziehen"},
      {.nummer = TEAMVERGLEICH_ICON_TORHUETER + 3, .x = 532, .y = 92, .w = 56, .h = 20, .fuellung = 23,
       .klick = &Ligen_Teamvergleich_Klick, .refresh = &knopf_refresh, .info = "Stürmer einbeziehen"_w},
      {.nummer = TEAMVERGLEICH_ICON_STAERKEN, .x = 352, .y = 116, .w = 236, .h = 20, .fuellung = 23,
       .klick = &Ligen_Teamvergleich_Klick, .refresh = &knopf_refresh, .kontext = &staerken_kontext,
       .info = "Nach (mehreren) Stärken sortieren"_w},
      {.nummer = TEAMVERGLEICH_ICON_KRITERIUM, .x = 352, .y = 140, .w = 236, .h = 20, .fuellung = 23,
       .klick = &Ligen_Teamvergleich_Klick, .refresh = &knopf_refresh, .kontext = &kriterium_kontext,
       .info = "Nach (einem) Kriterium sortieren"},
      {.nummer = TEAMVERGLEICH_ICON_NACH_PLATZ, .x = 352, .y = 164, .w = 116, .h = 20, .fuellung = 23,
       .klick = &Ligen_Teamvergleich_Klick, .refresh = &knopf_refresh, .info = "Sortierung nach Tabellenplätzen"_w},
      {.nummer = TEAMVERGLEICH_ICON_NACH_WERT, .x = 472, .y = 164, .w = 116, .h = 20, .fuellung = 23,
       .klick = &Ligen_Teamvergleich_Klick, .refresh = &knopf_refresh, .info = "Sortierung nach den Werten"},
      {.nummer = TEAMVERGLEICH_ICON_SKALA_LINKS, .x = 2, .y = SKALA_Y, .w = 34, .h = 150, .fuellung = 23,
       .flags = ICON_OHNE_MAUS, .refresh = &skala_refresh},
      {.nummer = TEAMVERGLEICH_ICON_SKALA_RECHTS, .x = 558, .y = SKALA_Y, .w = 34, .h = 150, .fuellung = 23,
       .flags = ICON_OHNE_MAUS, .refresh = &skala_refresh},
      {.nummer = TEAMVERGLEICH_ICON_ROLLEN, .x = CHART_X, .y = ROLLEN_Y, .w = CHART_BREITE, .h = 10, .fuellung = 23,
       .klick = &rollen_klick, .refresh = &rollen_refresh, .info = "Rollen Sie die Vereine nach links und rechts"},
      // clang-format on
  });
  return v;
}

// One line describes the whole row of column icons. spalten_setzen takes them by index up to
// TEAMVERGLEICH_SPALTEN and overwrites club, x and y, so the position given here is a starting
// value.
std::vector<Menue_Icon>& vereine() {
  static std::vector<Menue_Icon> v = Icon_Tabelle({
      // clang-format off
      {.nummer = TEAMVERGLEICH_ICON_VEREIN, .x = CHART_X, .y = TEAMVERGLEICH_Y_UNTEN, .w = TEAMVERGLEICH_SPALTE,
       .h = ICON_HOEHE, .ebene = 2, .fuellung = 23, .klick = &verein_klick, .refresh = &verein_refresh,
       .hilfe = &verein_hilfe,
       .kontext = &Team_Kontextmenue_Bauen, .anzahl = TEAMVERGLEICH_SPALTEN, .dx = TEAMVERGLEICH_SPALTE},
      // clang-format on
  });
  return v;
}

// The planning strip's button of this screen.
void tab_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  const bool an = knopf(TEAMVERGLEICH_ICON_MENUE) != 0;
  seiten::leisten_knopf(b, an);
  // Bars of different heights: a chart.
  const int hoehen[4] = {8, 16, 12, 20};
  for (int i = 0; i < 4; ++i) Bitmap_Rechteck_Fuellen(b, 7 + 5 * i, 27 - hoehen[i], 4, hoehen[i], blass());
  Bitmap_Rechteck_Fuellen(b, 6, 27, 22, 1, gold());
}

// Kept apart from the main table because the button stands in the side strip, to the right of the
// panel, and is added after the calendar's planning buttons.
std::vector<Menue_Icon>& tab() {
  static std::vector<Menue_Icon> v = Icon_Tabelle({
      // clang-format off
      {.nummer = TEAMVERGLEICH_ICON_MENUE, .x = 603, .y = 274, .w = 34, .h = 34, .ebene = 2, .fuellung = 23,
       .klick = &Ligen_Teamvergleich_Menue, .refresh = &tab_refresh, .kontext = &Menue_Make_Lieblingsmenue_Kontextmenue,
       .info = "Teamvergleich"},
      // clang-format on
  });
  return v;
}

// --- Chart ------------------------------------------------------------------------

void spalten_setzen() {
  // Puts the column icons onto the clubs in view. Callers ask for the area to be redrawn first, so
  // that the places the icons leave are cleared.
  const int sichtbar = TEAMVERGLEICH_SPALTEN - 1;
  const int spalten = static_cast<int>(z.chart.teams.size());
  // With 18 clubs and 12 in view the first column lies between 0 and 6. With fewer clubs than fit
  // the upper limit is held at 0, which keeps the two limits in order.
  z.erste_spalte = std::clamp(z.erste_spalte, 0, std::max(0, spalten - sichtbar));
  Menue_Icon* tabelle = vereine().data();
  for (int k = 0; k < TEAMVERGLEICH_SPALTEN; ++k) {
    Menue_Icon& i = tabelle[k];
    // The chart lists clubs in the competition's order, not from left to right, so the club for a
    // column has to be searched by its column number.
    const int spalte = z.erste_spalte + k;
    std::size_t c = 0;
    while (c < z.chart.spalte.size() && z.chart.spalte[c] != spalte) ++c;
    const bool da = c < z.chart.spalte.size() && k < sichtbar;
    // An icon on the screen is taken off even if it gets no club this time; otherwise a crest of
    // the previous chart would stay. One that is needed is added again at its new place.
    if (Menue_Screen_Icon_Ist_Vorhanden(i.nummer)) Menue_Screen_Icon_Loeschen(i.nummer, nullptr, 0);
    if (!da) continue;
    // The club travels in this word: drawing, click and help read it from there, and so does the
    // club's context menu.
    i.frei_3 = static_cast<uint16_t>(z.chart.teams[c]);
    i.x = static_cast<int16_t>(CHART_X + k * TEAMVERGLEICH_SPALTE);
    i.y = static_cast<int16_t>(z.chart.y[c]);
    Menue_Screen_Icon_Hinzufuegen(&i);
    refresh(i.nummer);
  }
}

void rollen_klick(Menue_Icon* icon, uint32_t) {
  if (icon == nullptr) return;
  const int sichtbar = TEAMVERGLEICH_SPALTEN - 1;
  const int spalten = static_cast<int>(z.chart.teams.size());
  if (spalten <= sichtbar) return;
  // The mouse is measured from the bar's left edge and the clicked column is brought to the
  // middle. At 180 of 360 pixels with 18 clubs that is column 9, and 9 - 6 = 3 becomes the first
  // one. Clicks near the ends are held within the range.
  const int x = Maus_X() - icon->x;
  z.erste_spalte = std::clamp(x * spalten / std::max(1, static_cast<int>(icon->breite)) - sichtbar / 2, 0,
                              spalten - sichtbar);
  Menue_Screen_Icons_Im_Bereich_Zeichnen(0, REFRESH_BITTE, 0, 40, 596, 440);
  spalten_setzen();
  refresh(TEAMVERGLEICH_ICON_ROLLEN);
  zeigen();
}

// --- Menus ------------------------------------------------------------------------

uint8_t staerke_gewaehlt(int, int32_t bit, int32_t, int32_t) {
  // Choosing an entry flips its bit, so the same choice sets and clears a strength.
  const int bits = wort(TEAMVERGLEICH_ICON_STAERKEN) ^ bit;
  // The last strength left cannot be cleared: 4 flipped with 4 gives 0, which is not stored.
  if ((bits & 15) != 0) wort_setzen(TEAMVERGLEICH_ICON_STAERKEN, bits);
  return 0;
}

// The chart is rebuilt once when the menu closes, not at each tick. The button is cleared first
// because the click flips it: it thus ends up on, whatever it was before, and the criterion button
// goes off.
void staerken_geschlossen(int, int32_t, int32_t, int32_t) {
  knopf_setzen(TEAMVERGLEICH_ICON_STAERKEN, 0);
  Ligen_Teamvergleich_Klick(Menue_Icon_In_Tabelle_Suchen(TEAMVERGLEICH_ICON_STAERKEN, haupt().data()), 0);
}

// The menu is static because its address is returned and must outlive the call. It is filled anew
// each time, so the ticks match the stored bits.
Menue_Kontextmenue* staerken_kontext(Menue_Icon*) {
  static Menue_Kontextmenue m;
  Menue_Init_Kontextmenue(&m, "Sortieren nach:", 0, EINTRAG_AN, &staerke_gewaehlt);
  static const char* const kNamen[4] = {"Kondition", "Intelligenz", "Technik", "Form"};
  const int bits = wort(TEAMVERGLEICH_ICON_STAERKEN);
  for (int i = 0; i < 4; ++i) {
    m.text[i] = kNamen[i];
    m.wert[i] = 1 << i;
    m.status[i] = static_cast<uint16_t>(EINTRAG_AN | EINTRAG_HAKEN | EINTRAG_BLEIBT | EINTRAG_NEU_ZEICHNEN |
                                        ((bits & (1 << i)) ? EINTRAG_MARKIERT : 0));
  }
  m.schluss = &staerken_geschlossen;
  return &m;
}

// Takes over a criterion chosen in the main menu or a submenu. The group headings carry -1, which
// is no criterion, and are ignored. The code must be stored before the click, since the click
// rebuilds the chart from it.
uint8_t kriterium_gewaehlt(int, int32_t code, int32_t, int32_t) {
  if (Ligen_Teamvergleich_Kriterium(code) == nullptr) return 0;
  wort_setzen(TEAMVERGLEICH_ICON_KRITERIUM, code);
  // Cleared so that the click below turns it on, even if another criterion was active already.
  knopf_setzen(TEAMVERGLEICH_ICON_KRITERIUM, 0);
  Ligen_Teamvergleich_Klick(Menue_Icon_In_Tabelle_Suchen(TEAMVERGLEICH_ICON_KRITERIUM, haupt().data()), 0);
  return 0;
}

// Lists consecutive codes as entries. Each code between erster and letzter has to exist in
// kKriterien, because the result of the lookup is used unchecked. A trenner of -1 matches no code
// and leaves the list undivided.
void kriterien_eintragen(Menue_Kontextmenue* m, int erster, int letzter, int trenner) {
  const int aktuell = wort(TEAMVERGLEICH_ICON_KRITERIUM);
  int e = 0;
  for (int code = erster; code <= letzter && e < KONTEXT_EINTRAEGE; ++code, ++e) {
    const Teamvergleich_Kriterium* k = Ligen_Teamvergleich_Kriterium(code);
    m->text[e] = k->text;
    m->wert[e] = code;
    m->status[e] = static_cast<uint16_t>(EINTRAG_AN | (code == aktuell ? EINTRAG_MARKIERT : 0) |
                                         (code == trenner ? EINTRAG_TRENNER : 0));
  }
}

// Each group has a menu of its own, so building one does not overwrite another that may still be
// open. The entry number picks the group, which ties these arrays to the first three entries of
// the main menu.
Menue_Kontextmenue* untermenue(Menue_Kontextmenue*, int eintrag) {
  static Menue_Kontextmenue m[3];
  static const int kVon[3] = {12, 22, 28}, kBis[3] = {21, 27, 31}, kTrenner[3] = {16, 24, -1};
  if (eintrag < 0 || eintrag > 2) return nullptr;
  Menue_Init_Kontextmenue(&m[eintrag], nullptr, 0, EINTRAG_AN, &kriterium_gewaehlt);
  kriterien_eintragen(&m[eintrag], kVon[eintrag], kBis[eintrag], kTrenner[eintrag]);
  return &m[eintrag];
}

// Three groups come first, then the criteria 3 to 11 directly. The codes from 12 on are reached
// through the submenus.
Menue_Kontextmenue* kriterium_kontext(Menue_Icon*) {
  static Menue_Kontextmenue m;
  Menue_Init_Kontextmenue(&m, "Sortieren nach:", 0, EINTRAG_AN, &kriterium_gewaehlt);
  static const char* const kGruppen[3] = {"Tore", "Chancen", "Karten"};
  for (int g = 0; g < 3; ++g) {
    m.text[g] = kGruppen[g];
    m.untermenue[g] = &untermenue;
    m.status[g] = 3;
    m.wert[g] = -1;
  }
  const int aktuell = wort(TEAMVERGLEICH_ICON_KRITERIUM);
  for (int code = 3; code <= 11; ++code) {
    // With three groups in front and codes starting at 3, entry and code are the same number.
    // Another group would shift the entries and require both 3s to be looked at again.
    const int e = 3 + code - 3;
    m.text[e] = Ligen_Teamvergleich_Kriterium(code)->text;
    m.wert[e] = code;
    m.status[e] = static_cast<uint16_t>(EINTRAG_AN | (code == aktuell ? EINTRAG_MARKIERT : 0));
  }
  return &m;
}

}  // namespace

// --- Public ---------------------------------------------------------------------------

void Ligen_Teamvergleich_Sortierung_Holen(int team, int* positionen, int* bits, bool* nur_eingesetzt, int* art) {
  // Reads the stored settings for a club's manager; outputs the caller does not need may be null.
  // An invalid club yields no positions, the four strengths, no restriction to fielded players and
  // an art of -1.
  const bool ok = team >= 0 && team < Team_Anzahl();
  int p = 0;
  // "Alle" stands for the four bits together and hides the single buttons. Otherwise each button
  // adds its bit: defence and attack give 2 + 8 = 10.
  if (ok && Manager_Icon_Button_Lesen(team, TEAMVERGLEICH_ICON_ALLE))
    p = 15;
  else if (ok)
    for (int i = 0; i < 4; ++i)
      if (Manager_Icon_Button_Lesen(team, TEAMVERGLEICH_ICON_TORHUETER + i)) p |= 1 << i;
  if (positionen) *positionen = p;
  if (bits) *bits = ok ? Manager_Icon_Word_Data_Lesen(team, TEAMVERGLEICH_ICON_STAERKEN) & 15 : 15;
  if (nur_eingesetzt) *nur_eingesetzt = ok && Manager_Icon_Button_Lesen(team, TEAMVERGLEICH_ICON_NUR_EINGESETZTE);
  // A kind is returned only if the criterion button is on and its word is a known code. In other
  // cases -1 tells the callers to compare strengths.
  if (art) {
    const Teamvergleich_Kriterium* k = ok ? Ligen_Teamvergleich_Kriterium(
                                                Manager_Icon_Word_Data_Lesen(team, TEAMVERGLEICH_ICON_KRITERIUM))
                                          : nullptr;
    *art = ok && Manager_Icon_Button_Lesen(team, TEAMVERGLEICH_ICON_KRITERIUM) && k ? k->art : -1;
  }
}

// Builds the help for a club: name and league place, strengths by position and on average, and the
// chosen criterion if there is one. Clubs that are not normal ones get just their name, an invalid
// number gives nullptr.
const char* Team_Hilfetext_Bauen(int team, int nur_eingesetzte) {
  if (team < 0 || team >= Team_Anzahl()) return nullptr;
  const char* name_roh = Team_Name(team);
  const std::string name = name_roh ? name_roh : "";
  if (!Team_Ist_Normal(team, 0)) return Temp_Sprintf("%s", name.c_str());
  int positionen = 15, bits = 15, art = -1;
  bool eingesetzt = false;
  Ligen_Teamvergleich_Sortierung_Holen(manager(), &positionen, &bits, &eingesetzt, &art);
  // The stored word may hold no strength yet, which would leave nothing to add up; then the four
  // are taken.
  if (bits == 0) bits = 15;
  // A negative argument keeps the manager's own setting, 0 or 1 overrides it.
  if (nur_eingesetzte >= 0) eingesetzt = nur_eingesetzte != 0;

  std::string t;
  char puffer[160];
  const int32_t liga = Wettbewerb_Von_Team(team, true);
  // A club without a league gets no place, and the line below then names the club alone. Places
  // count from 0, hence the 1 added when it is printed.
  const int32_t platz = liga >= 0 ? Wettbewerb_Get_Tabellenplatz(liga, team, -1, 0) : -1;
  if (platz >= 0) {
    const char* liga_name = Wettbewerb_Get_Name(liga, false);
    std::snprintf(puffer, sizeof puffer, "%cvh%04d%s, %d. Platz der %s^l", static_cast<char>(HILFE_ZEICHEN), team,
                  name.c_str(), platz + 1, liga_name ? liga_name : "");
  } else {
    std::snprintf(puffer, sizeof puffer, "%cvh%04d%s^l", static_cast<char>(HILFE_ZEICHEN), team, name.c_str());
  }
  t += puffer;
  // The umlaut in this literal has to be converted, since the texts around it are in code page
  // 1252.
  t += veltra::utf8_to_cp1252("Stärken (") + Ligen_Teamvergleich_Staerke_Beschriftung(bits);
  if (eingesetzt) {
    t += ", nur Eingesetzte):^l";
  } else {
    // The array is filled merely to learn how many players there are.
    int32_t spieler[MAX_SPIELER_PRO_TEAM];
    const int anzahl = Teamspieler_Ins_Array(team, spieler, MAX_SPIELER_PRO_TEAM, TEAMSP_FILTER_POSITIONEN);
    std::snprintf(puffer, sizeof puffer, ", alle %d Spieler):^l", anzahl);
    t += puffer;
  }
  static constexpr const char* kTeile[4] = {"Tor", "Abw", "Mit", "Stu"};
  for (int g = 0; g < 4; ++g) {
    std::snprintf(puffer, sizeof puffer, "%s=%3d%s", kTeile[g],
                  Ligen_Teamvergleich_Staerke(team, bits, 1 << g, eingesetzt), g < 3 ? ", " : "");
    t += puffer;
  }
  // This is the average over the players, not over the four figures above. Two keepers at 60 and
  // ten defenders at 72 give (120 + 720) / 12 = 70, not 66.
  std::snprintf(puffer, sizeof puffer, ", Schnitt=%3d", Ligen_Teamvergleich_Staerke(team, bits, 15, eingesetzt));
  t += puffer;
  // The comparison's criterion, when one is chosen.
  const Teamvergleich_Kriterium* k = art >= 0 ? Ligen_Teamvergleich_Kriterium(Manager_Icon_Word_Data_Lesen(
                                                    manager(), TEAMVERGLEICH_ICON_KRITERIUM))
                                              : nullptr;
  // Only set when the manager compares by a criterion. It is looked up again by code because the
  // kind alone does not lead to the caption.
  if (k != nullptr) {
    int32_t wettbewerb = liga;
    // A club of the chart shown: the value under its crest (counted in the
    // compared competition, which need not be its league).
    const bool im_chart = Ligen_Teamvergleich_Offen() &&
                          std::find(z.chart.teams.begin(), z.chart.teams.end(), team) != z.chart.teams.end();
    // Given a club, this call just reads the finished value and rebuilds nothing. A club outside
    // the chart is counted in its own league instead.
    const int32_t wert = im_chart ? Ligen_Teamvergleich_Scrollscreen_Bauen(team)
                         : art == TEAMVERGLEICH_TRANSFERS
                             ? Ligen_Teamvergleich_Transfers(team)
                             : Team_Get_Team_Statistik(art, team, &wettbewerb, 1, -1, -1, positionen, eingesetzt,
                                                       nullptr, true);
    const std::string beschriftung = k->beschriftung ? k->beschriftung : k->text;
    // Kind 30 is held in tenths. From 10000 on the short form of the scale is used, so 12000 shows
    // as " 12T" while 9500 is written in full.
    if (art == 30)
      std::snprintf(puffer, sizeof puffer, ": %s=%d,%d", beschriftung.c_str(), wert / 10, std::abs(wert % 10));
    else if (std::abs(wert) >= 10000)
      std::snprintf(puffer, sizeof puffer, ": %s=%s", beschriftung.c_str(),
                    Ligen_Teamvergleich_Skala_Text(wert, false).c_str());
    else
      std::snprintf(puffer, sizeof puffer, ": %s=%d", beschriftung.c_str(), wert);
    t += puffer;
  }
  // The text is local and would be gone on return, so a copy in temporary storage is handed out.
  // Passing it through "%s" keeps a percent sign in a name from being taken as a format.
  return Temp_Sprintf("%s", t.c_str());
}

const Teamvergleich_Chart& Ligen_Teamvergleich_Angezeigt() { return z.chart; }

const std::string& Ligen_Teamvergleich_Titel() { return z.titel; }

// The panel icon itself is the sign. Whoever clears the screen area removes it too, so there is no
// separate flag that could go out of step.
bool Ligen_Teamvergleich_Offen() { return Menue_Screen_Icon_Ist_Vorhanden(TEAMVERGLEICH_ICON_PANEL) != 0; }

// Does two jobs: with a club it returns that club's value from the chart, with -1 it recomputes
// chart and title and redraws them. The result 0 is thus also what a rebuild and an unknown club
// give; the latter is logged.
int32_t Ligen_Teamvergleich_Scrollscreen_Bauen(int team) {
  if (team != -1) {
    for (std::size_t i = 0; i < z.chart.teams.size(); ++i)
      if (z.chart.teams[i] == team) return z.chart.werte[i];
    Debug_Printf("Ligen_Teamvergleich_Scrollscreen_Bauen: team nicht gefunden!\n");
    return 0;
  }
  const int m = manager();
  if (m < 0) return 0;
  int positionen = 15, bits = 15, art = -1;
  bool nur_eingesetzt = false;
  Ligen_Teamvergleich_Sortierung_Holen(m, &positionen, &bits, &nur_eingesetzt, &art);
  // Without any strength bit each player would count for nothing, so none is read as all four.
  if (bits == 0) bits = 15;
  const int32_t wettbewerb = Ligen_Tabelle_Get_Aktiven_Wettbewerb();
  // Another competition's chart starts at its left end.
  if (wettbewerb != z.wettbewerb) z.erste_spalte = 0;
  z.wettbewerb = wettbewerb;
  z.chart = Ligen_Teamvergleich_Werte_Holen(wettbewerb, art, bits, positionen, nur_eingesetzt,
                                            knopf(TEAMVERGLEICH_ICON_NACH_WERT) != 0);
  const char* name = Wettbewerb_Get_Name(wettbewerb, false);
  z.titel = std::string("Teamvergleich: ") + (name ? name : "");
  if (z.chart.teams.empty())
    z.titel += "  -  In diesen Wettbewerb sind keine Vereine.";
  else if (art == TEAMVERGLEICH_TRANSFERS)
    z.titel += "  -  " + Ligen_Teamvergleich_Transfers_Titel();
  // Chart and title are up to date at this point even with the screen closed; the rest is drawing.
  if (!Ligen_Teamvergleich_Offen()) return 0;
  Menue_Screen_Icons_Im_Bereich_Zeichnen(0, REFRESH_BITTE, 0, 40, 596, 440);
  spalten_setzen();
  zeigen();
  return 0;
}

// The common click of the settings buttons, which the two sort menus also call after a choice. It
// flips the button, restores the rules between the buttons and rebuilds the chart.
void Ligen_Teamvergleich_Klick(Menue_Icon* icon, uint32_t) {
  if (icon == nullptr || manager() < 0) return;
  const int n = icon->nummer;
  knopf_setzen(n, knopf(n) ? 0 : 1);
  // Switching "Alle" on clears the single positions. This has to precede the next check, which
  // would otherwise find one and switch "Alle" off again.
  if (n == TEAMVERGLEICH_ICON_ALLE && knopf(n))
    for (int i = 0; i < 4; ++i) knopf_setzen(TEAMVERGLEICH_ICON_TORHUETER + i, 0);
  bool eine = false;
  for (int i = 0; i < 4; ++i) eine = eine || knopf(TEAMVERGLEICH_ICON_TORHUETER + i);
  // "Alle" is on exactly when no position is. Clicking it while it is on therefore has no lasting
  // effect, and clearing the last position brings it back.
  knopf_setzen(TEAMVERGLEICH_ICON_ALLE, eine ? 0 : 1);
  // Two radio pairs: the other one of the clicked pair takes the opposite of
  // the clicked button's new state.
  if ((knopf(TEAMVERGLEICH_ICON_NACH_PLATZ) != 0) == (knopf(TEAMVERGLEICH_ICON_NACH_WERT) != 0)) {
    // Clicking the place button while values are sorted makes both on, so the value button goes
    // off. Clicking it while it is on makes both off, so the value button goes on: either way the
    // pair swaps. If both are off and some other button is clicked, sorting by place is switched
    // on.
    if (n == TEAMVERGLEICH_ICON_NACH_PLATZ)
      knopf_setzen(TEAMVERGLEICH_ICON_NACH_WERT, knopf(n) ? 0 : 1);
    else
      knopf_setzen(TEAMVERGLEICH_ICON_NACH_PLATZ, knopf(TEAMVERGLEICH_ICON_NACH_WERT) ? 0 : 1);
  }
  // The same rule for the strengths and the criterion, with the strengths taken when neither is
  // on.
  if ((knopf(TEAMVERGLEICH_ICON_STAERKEN) != 0) == (knopf(TEAMVERGLEICH_ICON_KRITERIUM) != 0)) {
    if (n == TEAMVERGLEICH_ICON_STAERKEN)
      knopf_setzen(TEAMVERGLEICH_ICON_KRITERIUM, knopf(n) ? 0 : 1);
    else
      knopf_setzen(TEAMVERGLEICH_ICON_STAERKEN, knopf(TEAMVERGLEICH_ICON_KRITERIUM) ? 0 : 1);
  }
  for (Menue_Icon* i = haupt().data(); i->nummer != -1; ++i) refresh(i->nummer);
  Ligen_Teamvergleich_Scrollscreen_Bauen();
}

// Opens the screen only when called with MENUE_OEFFNEN; a call without it is passed to the common
// handling of the sub-menu buttons.
void Ligen_Teamvergleich_Menue(Menue_Icon* icon, uint32_t flags) {
  if (!(flags & MENUE_OEFFNEN)) {
    Menue_Untermenue_Fuenf(icon ? icon->nummer : TEAMVERGLEICH_ICON_MENUE, flags);
    return;
  }
  const int m = manager();
  // Opening it twice would clear and rebuild what is there and lose the scroll position.
  if (m < 0 || Ligen_Teamvergleich_Offen()) return;
  // The buttons of this group exclude one another, so this one is set and the others are cleared
  // in one pass.
  for (int n = MENUE_FUENF_ERSTES; n < MENUE_FUENF_ERSTES + MENUE_FUENF_ANZAHL; ++n)
    knopf_setzen(n, n == TEAMVERGLEICH_ICON_MENUE ? 1 : 0);
  // A criterion that is not one stands for the first.
  if (Ligen_Teamvergleich_Kriterium(wort(TEAMVERGLEICH_ICON_KRITERIUM)) == nullptr)
    wort_setzen(TEAMVERGLEICH_ICON_KRITERIUM, 3);
  // A word that was not set yet is 0. It is corrected here so that the button's caption is not
  // empty.
  if ((wort(TEAMVERGLEICH_ICON_STAERKEN) & 15) == 0) wort_setzen(TEAMVERGLEICH_ICON_STAERKEN, 15);
  // The old icons of the main area and of the side strip have to go before the new ones are added
  // in the same places.
  Menue_Screen_Icons_Im_Bereich_Loeschen(0x2 | 0x10, 0, 40, 596, 440);
  Menue_Screen_Icons_Im_Bereich_Loeschen(0x2 | 0x10, SEITENSPALTE_X, 180, 640, 440);
  // The rebuild resets the scroll position only for a new competition, so a fresh opening does it
  // here.
  z.erste_spalte = 0;
  // The filter's club is the manager's own until he picks another.
  if (!seiten::team_gueltig(wort(LIGA_ICON_NUR_TEAM))) wort_setzen(LIGA_ICON_NUR_TEAM, m);
  // Must precede the rebuild below, which takes the panel in this table as the sign that the
  // screen is open.
  Menue_Screen_Icons_Hinzufuegen(haupt().data());
  // Above the chart the table screen's upper half: its competition buttons
  // choose the compared competition, its fixtures show that competition's
  // match day.
  Ligen_Tabelle_Vergleich_Haelfte_Oeffnen();
  Kalender_Planungsknoepfe_Zeigen();
  Menue_Screen_Icons_Hinzufuegen(tab().data());
  if (Menue_Icon* motivation = Menue_Screen_Icon_Aus_Nummer(MENUE_FUENF_ERSTES + 4))
    Menue_Screen_Icon_Hinzufuegen(motivation);
  for (Menue_Icon* i = tab().data(); i->nummer != -1; ++i) refresh(i->nummer);
  // Comes after the table's upper half is open, since the compared competition is asked from the
  // table screen.
  Ligen_Teamvergleich_Scrollscreen_Bauen();
  Menue_Screen_Icons_Im_Bereich_Zeichnen(0, REFRESH_BITTE, 0, 40, 640, 440);
  zeigen();
}

// Registers the three icon tables, building them if this is their first use, and starts from an
// empty chart.
void Ligen_Teamvergleich_Init() {
  Menue_Icon_Tabelle_Registrieren(haupt().data());
  Menue_Icon_Tabelle_Registrieren(vereine().data());
  Menue_Icon_Tabelle_Registrieren(tab().data());
  z = Zustand{};
}

// Drops the chart with its lists. The icon tables stay, as they are static.
void Ligen_Teamvergleich_Exit() { z = Zustand{}; }
