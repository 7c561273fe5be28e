/*
 * Draws how a player has developed, in two parts. The first is a page of six icons, for strengths
 * and for categories each a chooser, a value field and a curve: opening it stores the player in
 * the shared page state, the refresh handlers look up the chosen entry and read its weekly
 * records, and a click stores a new choice with the manager and redraws the icons. Names, symbols
 * and records rest on one numbering, attributes 0 to 8 for the strengths and from 9 on for the
 * categories. The second part gathers marks, minutes, goals, chances and season values from the
 * statistics and paints them as charts into a bitmap of the caller; it uses none of the page
 * state.
 */
#include "screens/squad/spieler_entwicklung.h"

#include <algorithm>

#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "graphics/bitmap_formen.h"
#include "graphics/font.h"
#include "graphics/resfile.h"
#include "graphics/screen.h"
#include "graphics/text.h"
#include "host/cp1252.h"
#include "records/statistik.h"
#include "records/statistik_daten.h"
#include "menu/liste_popup.h"
#include "menu/menue.h"
#include "menu/menue_kontextmenue.h"
#include "menu/menue_zeichnen.h"
#include "records/manager.h"
#include "records/spieler.h"
#include "records/team.h"
#include "records/wert_zugriff.h"
#include "platform/debug.h"
#include "platform/le_bytes.h"
#include "records/kalender.h"
#include "records/spiele.h"
#include "records/spiele_abfragen.h"
#include "records/wettbewerb.h"
#include "screens/kit/icon_tabelle.h"
#include "screens/squad/spieler_screen.h"
#include "screens/squad/spieler_seiten_intern.h"

using namespace spieler_seiten;

namespace {

// The order is fixed by the arithmetic in attribute_von: the overall entry, then three groups of
// four, each a group total followed by its three attributes. Moving a name here without changing
// that arithmetic would put it over another attribute's curve. Names with letters outside ASCII
// carry the _w suffix.
const char* const kStaerke[KURVEN_STAERKE_EINTRAEGE] = {
    "Gesamtstärke"_w, "Kondition (ges.)",    "Kraft",     "Ausdauer",       "Zweikampf",    "Intelligenz (ges.)",
    "Übersicht"_w,    "Takt. Verständnis"_w, "Teamgeist", "Technik (ges.)", "Spritzigkeit", "Dribbling",
    "Torschuß"_w};
// Entry e stands for attribute 9 + e, so the order must match the attribute block and the weekly
// records. The keeper entries are in the list for everybody; Spieler_Kurve_Angeboten decides per
// player which ones are shown.
const char* const kKategorie[KURVEN_KATEGORIE_EINTRAEGE] = {
    "Flanken",      "Freistoß"_w,        "Elfmeter",          "Ecken",        "Kopfballstärke"_w, "Torinstinkt",
    "Robustheit",   "Nervenstärke"_w,    "Aggressivität"_w,   "Vereinstreue", "Allrounder",       "Erfahrung",
    "Reflexe (TW)", "Herauslaufen (TW)", "Strafraumbeh. (TW)"};

// In these three arrays index 0 belongs to the strengths and index 1 to the categories. The
// chooser's icon number is also the key under which Spieler_Kurven_Wahl finds the stored choice.
constexpr int kWahlIcon[2] = {ENTWICKLUNG_ICON_WAHL_STAERKE, ENTWICKLUNG_ICON_WAHL_KATEGORIE};
constexpr int kKurveIcon[2] = {ENTWICKLUNG_ICON_KURVE_STAERKE, ENTWICKLUNG_ICON_KURVE_KATEGORIE};
constexpr int kWerteIcon[2] = {ENTWICKLUNG_ICON_WERTE_STAERKE, ENTWICKLUNG_ICON_WERTE_KATEGORIE};

// The handlers receive nothing but the icon, so the player shown has to be kept here. A player
// number of -1 means that no page has been opened yet; closing the page leaves the last player in
// place.
struct Seite {
  int team = -1, spnr = -1;
};
Seite s;

Farbe_16 kFeld() { return farbe(12, 20, 54); }
Farbe_16 kRahmen() { return farbe(120, 140, 200); }
Farbe_16 kBlass() { return farbe(120, 130, 170); }

bool torwart(int spnr) { return Spieler_Art(spnr) == 0; }

// The attributes a strength entry averages: overall the nine (a keeper his
// strength alone), a group its three, else the one.
std::vector<int> attribute_von(int spnr, int eintrag) {
  // The result has at least one element, which Spieler_Kurve_Lesen needs because it divides by the
  // count.
  if (eintrag == 0) {
    if (torwart(spnr)) return {0};
    return {0, 1, 2, 3, 4, 5, 6, 7, 8};
  }
  // Entries 1 to 12 split into group and place. Entry 5 gives group 1, place 0 and so the
  // attributes 3, 4 and 5; entry 7 gives group 1, place 2 and so attribute 3 + 2 - 1 = 4.
  const int gruppe = (eintrag - 1) / 4, stelle = (eintrag - 1) % 4;
  if (stelle == 0) return {3 * gruppe, 3 * gruppe + 1, 3 * gruppe + 2};
  return {3 * gruppe + stelle - 1};
}

// Today's value comes from the player himself, not from the weekly records. Overall and group
// values are asked for as finished values instead of being averaged from the attributes, so they
// need not equal what the averaging in Spieler_Kurve_Lesen would give.
int32_t aktueller_wert(int spnr, int tabelle, int eintrag) {
  if (tabelle == KURVEN_KATEGORIE) {
    int32_t block[SP_ATTRIBUT_BLOCK] = {};
    Spieler_Attribut(spnr, block, WERT_LESEN);
    return block[9 + eintrag];
  }
  if (eintrag == 0) return Spieler_Wert(torwart(spnr) ? SP_TORWART_STAERKE : SP_STAERKE, spnr, 0, WERT_LESEN);
  const int gruppe = (eintrag - 1) / 4, stelle = (eintrag - 1) % 4;
  // This counts up from SP_KO, so the value numbers of the three groups must follow one another in
  // the order of the groups in kStaerke.
  if (stelle == 0) return Spieler_Wert(SP_KO + gruppe, spnr, 0, WERT_LESEN);
  int32_t block[SP_ATTRIBUT_BLOCK] = {};
  Spieler_Attribut(spnr, block, WERT_LESEN);
  return block[3 * gruppe + stelle - 1];
}

int manager_team() { return aktiv(); }

// --- Icons -------------------------------------------------------------------------------

void wahl_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  Font* f = Font_Get(2);
  if (b == nullptr) return;
  const int tabelle = icon->frei_1;
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, farbe(22, 34, 86));
  rahmen(b, kRahmen());
  // The background and frame are already painted at this point, so for a player without records
  // the field stays an empty box instead of showing old content.
  if (f == nullptr || !Manager_Zusatzspieler_Vorhanden(manager_team(), s.spnr)) return;
  const int wahl = Spieler_Kurven_Wahl(manager_team(), s.spnr, tabelle);
  Text_Ausgabe(b, f, "^c%05d%s", 6, 13, static_cast<int>(seiten::blass()),
               tabelle == KURVEN_STAERKE ? "Stärke-Kategorie wählen:"_w : "Kategorie wählen:"_w);
  // The choice on a line of its own below the question, led by its symbol: on
  // one line a long name ran into the question.
  Spieler_Attribute_Blit(b, Spieler_Kurven_Symbol(tabelle, wahl), 6 + SPIELER_SYMBOL_BREITE / 2, 25);
  Text_Ausgabe(b, f, "^c%05d%s", 10 + SPIELER_SYMBOL_BREITE, 29, static_cast<int>(seiten::gold()),
               Spieler_Kurven_Name(tabelle, wahl));
}

// Called when a row of the context menu is picked; the last two arguments are what wahl_klick put
// into index_1 and index_2 of that row. The choice must be stored before the refreshes are
// requested, because the refresh handlers read it back from the manager's data.
uint8_t wahl_gewaehlt(int, int32_t, int32_t tabelle, int32_t eintrag) {
  Spieler_Kurven_Icon_Daten_Setzen(manager_team(), tabelle, eintrag);
  for (int i = 0; i < 2; ++i) {
    Menue_Screen_Icon_Refresh_Anfordern(REFRESH_BITTE, kWahlIcon[i]);
    Menue_Screen_Icon_Refresh_Anfordern(REFRESH_BITTE, kKurveIcon[i]);
    Menue_Screen_Icon_Refresh_Anfordern(REFRESH_BITTE, kWerteIcon[i]);
  }
  Menue_Screen_Refresh(0, 0, -1, -1);
  return 0;
}

// Builds the list of the entries offered for this player, shows it and then gives the symbols
// back. Skipped entries leave no gap, so row and entry number differ; the entry travels in
// index_2.
void wahl_klick(Menue_Icon* icon, uint32_t) {
  if (icon == nullptr || !Manager_Zusatzspieler_Vorhanden(manager_team(), s.spnr)) return;
  const int tabelle = icon->frei_1;
  // The menu holds bare pointers into these strings, so the strings must live at least as long as
  // the menu; both are therefore static. Each row has its own string, which is not touched again
  // once its pointer is stored.
  static Menue_Kontextmenue menue;
  static std::string texte[KONTEXT_EINTRAEGE];
  Menue_Init_Kontextmenue(&menue, tabelle == KURVEN_STAERKE ? "Stärke-Kategorie wählen:"_w : "Kategorie wählen:"_w, 0,
                          EINTRAG_AN, &wahl_gewaehlt);
  const int n = tabelle == KURVEN_STAERKE ? KURVEN_STAERKE_EINTRAEGE : KURVEN_KATEGORIE_EINTRAEGE;
  const int wahl = Spieler_Kurven_Wahl(manager_team(), s.spnr, tabelle);
  int zeile = 0;
  // Each row leads with its attribute's symbol, lent to the text output for as
  // long as the list is up.
  std::vector<std::pair<uint32_t, Bitmap*>> symbole;
  for (int e = 0; e < n && zeile < KONTEXT_EINTRAEGE; ++e) {
    if (!Spieler_Kurve_Angeboten(s.spnr, tabelle, e)) continue;
    Bitmap* symbol = Bitmap_Anlegen(SPIELER_SYMBOL_BREITE, SPIELER_SYMBOL_HOEHE, Screen_Bits() == 15 ? 15 : 16);
    if (symbol) Bitmap_Rechteck_Fuellen(symbol, 0, 0, symbol->breite, symbol->hoehe, 0);
    // A symbol that cannot be drawn is dropped at once, and the row then shows its name alone.
    if (symbol && !Spieler_Attribute_Blit(symbol, Spieler_Kurven_Symbol(tabelle, e), SPIELER_SYMBOL_BREITE / 2,
                                          SPIELER_SYMBOL_HOEHE / 2)) {
      Bitmap_Befreien(symbol);
      symbol = nullptr;
    }
    const uint32_t handle = symbol ? Text_Bild_Anmelden(symbol, false) : 0;
    // The bitmap is noted even if it got no handle, so that the loop after the popup frees it in
    // that case too.
    if (symbol) symbole.emplace_back(handle, symbol);
    texte[zeile] = handle ? seiten::zeile("^guk%#010x %s", handle, Spieler_Kurven_Name(tabelle, e))
                          : std::string(Spieler_Kurven_Name(tabelle, e));
    menue.text[zeile] = texte[zeile].c_str();
    menue.index_1[zeile] = tabelle;
    menue.index_2[zeile] = e;
    if (e == wahl) menue.status[zeile] |= EINTRAG_PUNKT;
    ++zeile;
  }
  Liste_Popup(&menue);
  // This must come after the popup, whose rows name the pictures by handle. Each handle is
  // withdrawn before its bitmap is freed, so that the text output is not left with a handle to
  // released memory.
  for (const auto& [handle, bild] : symbole) {
    if (handle) Text_Bild_Abmelden(handle);
    Bitmap_Befreien(bild);
  }
}

// The chart's value range: percentages 0..100, strengths around the curve.
void bereich(const Spieler_Kurve& k, int32_t* unten, int32_t* oben) {
  if (k.prozent) {
    *unten = 0, *oben = 100;
    return;
  }
  // The search starts from today's value, so the range has a basis even without a recorded week.
  // Both ends fall on steps of 50 with some room: values from 430 to 470 give 405 / 50 * 50 = 400
  // below and 545 / 50 * 50 = 500 above.
  int32_t lo = k.aktuell, hi = k.aktuell;
  for (int32_t w : k.wochen)
    if (w >= 0) lo = std::min(lo, w), hi = std::max(hi, w);
  *unten = std::max(0, (lo - 25) / 50 * 50);
  *oben = std::min(1000, (hi + 75) / 50 * 50);
  // The range must never be empty, as kurve_refresh divides by it. Values above the cap of 1000
  // could cause that: with 1030 alone both ends come to 1000, and the upper one is raised to 1050.
  if (*oben <= *unten) *oben = *unten + 50;
}

// Reads the curve of the chosen entry and paints axes, weeks and today's value over a fresh
// background. When there are no records to read, the strength field explains why and the category
// field stays empty, so the message appears once on the page.
void kurve_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  Font* f = Font_Get(2);
  if (b == nullptr) return;
  const int tabelle = icon->frei_1;
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, kFeld());
  rahmen(b, kRahmen());
  Spieler_Kurve k;
  if (!Spieler_Kurve_Lesen(manager_team(), s.spnr, tabelle, Spieler_Kurven_Wahl(manager_team(), s.spnr, tabelle), &k)) {
    if (f && tabelle == KURVEN_STAERKE) {
      Text_Ausgabe(b, f, "^c%05d^tz0230Sie können nur die Entwicklungskurven Ihrer"_w, 0, b->hoehe / 2,
                   static_cast<int>(seiten::blass()));
      Text_Ausgabe(b, f, "^c%05d^tz0230eigenen Spieler einsehen.", 0, b->hoehe / 2 + 14,
                   static_cast<int>(seiten::blass()));
    }
    return;
  }
  int32_t unten = 0, oben = 0;
  bereich(k, &unten, &oben);
  // Room is left for the value labels on the left and the time labels below. In a bitmap of 434 by
  // 110 the plot runs from x 40 to 426 and from y 8 to 92.
  const int links = 40, rechts = b->breite - 8, hoch = 8, tief = b->hoehe - 18;
  // Larger values lie higher, hence the subtraction from the lower edge. With the plot from y 8 to
  // 92 and a range of 0 to 100, a value of 50 lands at 92 - 50 * 84 / 100 = 50.
  auto y_von = [&](int32_t wert) { return tief - (wert - unten) * (tief - hoch) / (oben - unten); };
  // Week 0 is the oldest and falls on the left axis; the last week falls exactly on the right
  // edge, which is why the divisor is one less than the number of weeks.
  auto x_von = [&](int woche) { return links + woche * (rechts - links) / (ENTWICKLUNG_WOCHEN - 1); };
  // Axes with three value marks and the months' weeks.
  Bitmap_Linie(b, links, hoch, links, tief, kBlass());
  Bitmap_Linie(b, links, tief, rechts, tief, kBlass());
  // The marks stand at the bottom, middle and top of the range, for example at 400, 450 and 500.
  for (int i = 0; i <= 2; ++i) {
    const int32_t wert = unten + (oben - unten) * i / 2;
    const int y = y_von(wert);
    for (int x = links + 2; x < rechts; x += 4) Bitmap_Punkt(b, x, y, farbe(40, 56, 110));
    if (f) Text_Ausgabe(b, f, "^c%05d   %d", 0, y + 4, static_cast<int>(kBlass()), wert);
  }
  if (f) {
    Text_Ausgabe(b, f, "^c%05dVor 1 Jahr", links, tief + 13, static_cast<int>(kBlass()));
    Text_Ausgabe(b, f, "^c%05d^tr%04dheute", 0, tief + 13, static_cast<int>(kBlass()), rechts);
  }
  // The recorded weeks, and from the last of them to today's value.
  int vorher = -1;
  for (int w = 0; w < ENTWICKLUNG_WOCHEN; ++w) {
    const int32_t wert = k.wochen[static_cast<std::size_t>(w)];
    // Weeks without a record hold -1 and are passed over. The previous recorded week is remembered
    // by its index, so the line bridges such a gap instead of dropping to the bottom.
    if (wert < 0) continue;
    if (vorher >= 0) {
      const int32_t alt = k.wochen[static_cast<std::size_t>(vorher)];
      for (int d = 0; d < 2; ++d)
        Bitmap_Linie(b, x_von(vorher), y_von(alt) + d, x_von(w), y_von(wert) + d, seiten::gold());
    }
    Bitmap_Rechteck_Fuellen(b, x_von(w) - 1, y_von(wert) - 1, 3, 3, seiten::gold());
    vorher = w;
  }
  // Drawn last because it shares its x with the last week's slot and would otherwise be covered by
  // that week's marker.
  Bitmap_Rechteck_Fuellen(b, rechts - 2, y_von(k.aktuell) - 2, 5, 5, farbe(255, 255, 255));
}

void werte_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  Font* f = Font_Get(2);
  if (b == nullptr) return;
  const int tabelle = icon->frei_1;
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, kFeld());
  rahmen(b, kRahmen());
  Spieler_Kurve k;
  const int wahl = Spieler_Kurven_Wahl(manager_team(), s.spnr, tabelle);
  if (f == nullptr || !Spieler_Kurve_Lesen(manager_team(), s.spnr, tabelle, wahl, &k)) return;
  const char* name = Spieler_Kurven_Name(tabelle, wahl);
  // A negative value means that no week has been recorded, and it is shown as a dash instead of a
  // number.
  auto text = [&](int32_t wert) {
    if (wert < 0) return std::string("-");
    return k.prozent ? zeile("%s: %d Prozent", name, wert) : zeile("%s: %d", name, wert);
  };
  const std::string alt = text(k.vor_einem_jahr), neu = text(k.aktuell);
  // The values begin behind the wider bold label, in the largest font that
  // lets the longer of them fit the field.
  const int x = 8 + Text_Breite(f, "^bbVor 1 Jahr:^be") + 8;
  // Both values are drawn in the one font picked for the longer text, so the two lines match. The
  // longer one is judged by its number of characters.
  Font* wf = passend(alt.size() > neu.size() ? alt : neu, b->breite - x);
  if (wf == nullptr) return;
  Text_Ausgabe(b, f, "^c%05d^bbVor 1 Jahr:^be", 6, 13, static_cast<int>(kBlass()));
  Text_Ausgabe(b, wf, "^c%05d%s", x, 13, static_cast<int>(seiten::blass()), alt.c_str());
  Text_Ausgabe(b, f, "^c%05d^bbAkt.:^be", 6, 27, static_cast<int>(seiten::gold()));
  Text_Ausgabe(b, wf, "^c%05d%s", x, 27, static_cast<int>(seiten::gold()), neu.c_str());
}

constexpr const char* kInfoStaerke = "Welche Stärke soll die Kurve zeigen?"_w;
constexpr const char* kInfoKategorie = "Welche Eigenschaft soll die Kurve zeigen?";

// Per table the chooser, the values beside it and the curve below.
std::vector<Menue_Icon> icons_bauen() {
  std::vector<Menue_Icon> v;
  // The loop counter serves as table number, as index into the icon arrays and as frei_1, which
  // the handlers compare with the KURVEN constants. This holds only while KURVEN_STAERKE is 0 and
  // KURVEN_KATEGORIE is 1.
  for (int tabelle = 0; tabelle < 2; ++tabelle) {
    // One table takes 150 pixels in height: chooser and values 36, a gap of 4 and the curve 110.
    // The first therefore covers y 147 to 297 and the second starts at 303.
    const int y = 147 + 156 * tabelle;
    const auto nr = static_cast<uint16_t>(tabelle);
    // The chooser leaves the values beside it room for "Strafraumbeh. (TW): 45 Prozent".
    // clang-format off
    Icon_Zeilen_Anhaengen(v, {
        {.nummer = kWahlIcon[tabelle], .x = 10, .y = y, .w = 186, .h = 36, .ebene = 22, .fuellung = 23,
         .klick = &wahl_klick, .refresh = &wahl_refresh,
         .info = tabelle == KURVEN_STAERKE ? kInfoStaerke : kInfoKategorie, .frei_1 = nr},
        {.nummer = kWerteIcon[tabelle], .x = 200, .y = y, .w = 244, .h = 36, .ebene = 22, .fuellung = 23,
         .flags = ICON_OHNE_MAUS, .refresh = &werte_refresh, .frei_1 = nr},
        {.nummer = kKurveIcon[tabelle], .x = 10, .y = y + 40, .w = 434, .h = 110, .ebene = 22, .fuellung = 23,
         .flags = ICON_OHNE_MAUS, .refresh = &kurve_refresh, .frei_1 = nr},
    });
    // clang-format on
  }
  // The closing record: opening and closing the page walk the table until they meet the number -1,
  // so nothing may be appended behind it.
  v.push_back(Menue_Icon{});
  return v;
}

// Built on first use and kept from then on. The menu is handed pointers into this vector, so it
// must not grow or be rebuilt while the icons are up.
std::vector<Menue_Icon>& icons() {
  static std::vector<Menue_Icon> t = icons_bauen();
  return t;
}

}  // namespace

// Draws one symbol with its centre at x, y. The sheet holds the symbols side by side in one row,
// so the number times the symbol width gives the source column. It is loaded and freed again on
// every call, and false means that nothing was drawn.
bool Spieler_Attribute_Blit(Bitmap* ziel, int attribut_nr, int x, int y) {
  if (attribut_nr < 0 || attribut_nr >= SPIELER_ATTRIBUT_SYMBOLE) {
    Debug_Printf("Sp._Attribute_Blit: attribut_nr falsch!\n");
    return false;
  }
  if (ziel == nullptr) {
    Debug_Printf("Sp._Attribute_Blit:rp==NULL\n");
    return false;
  }
  // The sheet is asked for in the colour depth of the target, 15 bits or else 16, so that the
  // pixels can be copied as they are.
  const int tiefe = ziel->bits == 15 ? 15 : 16;
  auto* bogen = static_cast<Bitmap*>(
      Load_Resource(Resource_Datei_Tabelle[0].handle, SPIELER_SYMBOL_BOGEN, tiefe, nullptr));
  if (bogen != nullptr && bogen->gepackt) {
    // Unpacking yields a second bitmap, so the packed one is freed here. If unpacking fails, bogen
    // becomes null and the check below catches it.
    Bitmap* offen = Resource_Grafik_Entpacken(bogen, tiefe);
    Bitmap_Befreien(bogen);
    bogen = offen;
  }
  if (bogen == nullptr) return false;
  Bitmap_Blit_Transparent(bogen, attribut_nr * SPIELER_SYMBOL_BREITE, 0, SPIELER_SYMBOL_BREITE, SPIELER_SYMBOL_HOEHE,
                          ziel, x - SPIELER_SYMBOL_BREITE / 2, y - SPIELER_SYMBOL_HOEHE / 2);
  Bitmap_Befreien(bogen);
  return true;
}

// For single attributes the symbol number equals the attribute number; the totals have their own
// symbols from SPIELER_SYMBOL_GESAMT on. Entry 6 gives group 1, place 1 and symbol 3, while entry
// 9 is the total of group 2 and gives SPIELER_SYMBOL_GESAMT + 3.
int Spieler_Kurven_Symbol(int tabelle, int eintrag) {
  if (tabelle == KURVEN_KATEGORIE) return eintrag + 9;
  // Overall, then each group followed by its three attributes.
  if (eintrag <= 0) return SPIELER_SYMBOL_GESAMT;
  const int gruppe = (eintrag - 1) / 4, stelle = (eintrag - 1) % 4;
  return stelle == 0 ? SPIELER_SYMBOL_GESAMT + 1 + gruppe : 3 * gruppe + stelle - 1;
}

const char* Spieler_Kurven_Name(int tabelle, int eintrag) {
  if (tabelle == KURVEN_STAERKE && eintrag >= 0 && eintrag < KURVEN_STAERKE_EINTRAEGE) return kStaerke[eintrag];
  if (tabelle == KURVEN_KATEGORIE && eintrag >= 0 && eintrag < KURVEN_KATEGORIE_EINTRAEGE) return kKategorie[eintrag];
  return "";
}

// Decides which entries the chooser lists and which stored choices stay valid. The overall
// strength is open to every player, a group as soon as he has one of its attributes, and the rest
// only if he has that very attribute. Numbers outside the table are refused.
bool Spieler_Kurve_Angeboten(int spnr, int tabelle, int eintrag) {
  if (tabelle == KURVEN_STAERKE) {
    if (eintrag < 0 || eintrag >= KURVEN_STAERKE_EINTRAEGE) return false;
    if (eintrag == 0) return true;
    for (int a : attribute_von(spnr, eintrag))
      if (Spieler_Attribut_Vorhanden(spnr, a, -1) > 0) return true;
    return false;
  }
  return eintrag >= 0 && eintrag < KURVEN_KATEGORIE_EINTRAEGE && Spieler_Attribut_Vorhanden(spnr, 9 + eintrag, -1) > 0;
}

// Fills the curve from the manager's weekly records of the player. On false the caller's structure
// is left untouched, because it is reset only after all the checks. Inside, the parameter hides
// the helper function of the same name.
bool Spieler_Kurve_Lesen(int manager_team, int spnr, int tabelle, int eintrag, Spieler_Kurve* kurve) {
  if (kurve == nullptr || !team_gueltig(manager_team) || !Team_Hat_Manager(manager_team)) return false;
  auto* m = Team_Manager(manager_team);
  // Another club's player has no records here: the page says so.
  if (m == nullptr || !Manager_Zusatzspieler_Vorhanden(manager_team, spnr)) return false;
  // The position is looked up only after the player is known to be in the manager's list, since it
  // is used as an array index without a further check.
  const int platz = Manager_Zusatzspieler_Array_Position(manager_team, spnr);
  const uint8_t* daten = m->zusatz[platz].daten;
  auto wert = [&](int attribut, int woche) {
    // The records are 16-bit little-endian numbers, stored attribute by attribute with all the
    // weeks of one attribute together. Attribute 9 in week 3 thus starts at byte 18 *
    // ENTWICKLUNG_WOCHEN + 6.
    return static_cast<int16_t>(Le16_Lesen(daten + attribut * 2 * ENTWICKLUNG_WOCHEN + 2 * woche));
  };
  const std::vector<int> attribute = tabelle == KURVEN_STAERKE ? attribute_von(spnr, eintrag)
                                                               : std::vector<int>{9 + eintrag};
  *kurve = Spieler_Kurve{};
  kurve->prozent = tabelle == KURVEN_KATEGORIE;
  kurve->wochen.assign(ENTWICKLUNG_WOCHEN, -1);
  for (int w = 0; w < ENTWICKLUNG_WOCHEN; ++w) {
    // A week is recorded once the first attribute (never below 1) holds a value.
    if (wert(0, w) == 0) continue;
    int32_t summe = 0;
    for (int a : attribute) summe += wert(a, w);
    // The average is cut to a whole number: 50, 51 and 51 add up to 152 and give 50.
    kurve->wochen[static_cast<std::size_t>(w)] = summe / static_cast<int32_t>(attribute.size());
    // Takes the oldest week that has a record, so for a player with shorter records the value is
    // younger than a year.
    if (kurve->vor_einem_jahr < 0) kurve->vor_einem_jahr = kurve->wochen[static_cast<std::size_t>(w)];
  }
  kurve->aktuell = aktueller_wert(spnr, tabelle, eintrag);
  return true;
}

// The choice is kept per manager and table, not per player, so it carries over when another player
// is opened. If that player lacks the entry, the first one he has is returned; the stored choice
// stays as it is and applies again to the next player who has it.
int Spieler_Kurven_Wahl(int manager_team, int spnr, int tabelle) {
  int wahl = team_gueltig(manager_team) && Team_Hat_Manager(manager_team)
                 ? Manager_Icon_Word_Data_Lesen(manager_team, kWahlIcon[tabelle == KURVEN_KATEGORIE])
                 : 0;
  if (Spieler_Kurve_Angeboten(spnr, tabelle, wahl)) return wahl;
  const int n = tabelle == KURVEN_STAERKE ? KURVEN_STAERKE_EINTRAEGE : KURVEN_KATEGORIE_EINTRAEGE;
  for (int e = 0; e < n; ++e)
    if (Spieler_Kurve_Angeboten(spnr, tabelle, e)) return e;
  return 0;
}

// All three icons of the table get the same entry, so that their data stay in step, though
// Spieler_Kurven_Wahl reads only the chooser's. Without a managed team nothing is written.
void Spieler_Kurven_Icon_Daten_Setzen(int manager_team, int tabelle, int eintrag) {
  if (!team_gueltig(manager_team) || !Team_Hat_Manager(manager_team)) return;
  const int i = tabelle == KURVEN_KATEGORIE;
  for (int icon : {kWahlIcon[i], kKurveIcon[i], kWerteIcon[i]})
    Manager_Icon_Word_Data_Schreiben(manager_team, icon, static_cast<uint16_t>(eintrag));
}

// The player must be stored before the icons are added and refreshed, because their handlers take
// him from the page state.
void Spieler_Entwicklung_Oeffnen(int team, int spnr) {
  s.team = team, s.spnr = spnr;
  Menue_Screen_Icons_Hinzufuegen(icons().data());
  for (Menue_Icon* i = icons().data(); i->nummer != -1; ++i)
    Menue_Screen_Icon_Refresh_Anfordern(REFRESH_BITTE, i->nummer);
}

// Removes only those icons that are on the screen, so a call without an open page changes nothing.
void Spieler_Entwicklung_Schliessen() {
  for (Menue_Icon* i = icons().data(); i->nummer != -1; ++i)
    if (Menue_Screen_Icon_Ist_Vorhanden(i->nummer)) Menue_Screen_Icon_Loeschen(i->nummer, i, 0);
}

// Returns the values oldest first, although the statistics keep the newest match at index 0.
// Matches without a usable entry are left out, so the list can be shorter than STATISTIK_SPIELE
// and is empty for a player without statistics.
std::vector<int> Spieler_Noten_Werte(int spnr, bool minuten) {
  std::vector<int> v;
  Statistik_Spieler e{};
  if (!Statistik_Spieler_Get(spnr, &e)) return v;
  for (int i = STATISTIK_SPIELE - 1; i >= 0; --i) {
    if (minuten) {
      if (e.spiel_minuten[i] != STATISTIK_LEER_8) v.push_back(e.spiel_minuten[i]);
      continue;
    }
    // The mark shares its byte with other flags and has to be masked out. The empty marker must be
    // tested on the whole byte first, as its masked bits could pass for a mark; results outside 1
    // to 6 are dropped.
    const int note = e.spiel_flags[i] == STATISTIK_LEER_8 ? 0 : e.spiel_flags[i] & STATISTIK_NOTE_MASKE;
    if (note >= 1 && note <= 6) v.push_back(note);
  }
  return v;
}

void Spieler_Noten_Zeichnen(Bitmap* b, int x, int y, int w, int h, int spnr, bool minuten) {
  Font* f = Font_Get(2);
  if (b == nullptr || f == nullptr) return;
  // The heading in the largest small font it fits.
  const std::string titel = minuten ? std::string("Einsatzzeiten in Minuten aus den letzten 16 Spielen")
                                    : zeile("Noten aus den letzten 16 Spielen in denen %s eingesetzt wurde",
                                            nachname(spnr));
  Font* kopf = passend(titel.c_str(), w - 8);
  if (kopf == nullptr) return;
  Text_Ausgabe(b, kopf, "^c%05d^ub^tz%04d%s^ue", x, y + 14, static_cast<int>(seiten::gold()), w / 2, titel.c_str());
  const std::vector<int> werte = Spieler_Noten_Werte(spnr, minuten);
  const int links = x + 10, unten = y + h - 30, oben = y + 40;
  // Every bar gets the width of a full set of matches, so a short list fills the chart from the
  // left and does not stretch.
  const int breite = (w - 20) / STATISTIK_SPIELE;
  Bitmap_Linie(b, links, unten, links + breite * STATISTIK_SPIELE, unten, kBlass());
  if (werte.empty()) {
    Text_Ausgabe(b, f, "^c%05d^tz%04dNoch kein Spiel.", x, (oben + unten) / 2, static_cast<int>(seiten::blass()),
                 w / 2);
    return;
  }
  for (std::size_t i = 0; i < werte.size(); ++i) {
    const int wert = werte[i];
    // A mark of 1 is the best and stands tallest; minutes go up to 120.
    const int hoehe = minuten ? std::min(wert, 120) * (unten - oben) / 120 : (7 - wert) * (unten - oben) / 6;
    const int bx = links + breite * static_cast<int>(i) + 3;
    const Farbe_16 c = minuten     ? seiten::gold()
                       : wert <= 2 ? farbe(90, 200, 110)
                       : wert <= 4 ? seiten::gold()
                                   : farbe(220, 70, 60);
    Bitmap_Rechteck_Fuellen(b, bx, unten - hoehe, breite - 6, hoehe, c);
    Text_Ausgabe(b, f, "^c%05d^tz%04d%d", bx, unten - hoehe - 3, static_cast<int>(seiten::blass()), (breite - 6) / 2,
                 wert);
  }
  // The matches counted from the oldest shown, four to a label.
  for (std::size_t i = 0; i < werte.size(); i += 4) {
    // The last label may cover fewer than four bars: with six matches the labels read 1.-4. and
    // 5.-6., the second centred over two bars.
    const int bis = static_cast<int>(std::min(werte.size(), i + 4));
    Text_Ausgabe(b, f, "^c%05d^tz%04d%d.-%d.", links + breite * static_cast<int>(i), unten + 14,
                 static_cast<int>(kBlass()), breite * (bis - static_cast<int>(i)) / 2, static_cast<int>(i) + 1, bis);
  }
}

namespace {

// The player's goals and chances in the played matches of the club's league:
// per match day and per quarter of an hour (minutes 1-15 ... 76-90).
struct Liga_Zahlen {
  // Tells the two reasons for empty lists apart: false if the club has no league with a match
  // list, true if no match has been played there yet.
  bool liga = false;
  std::vector<int32_t> tore_tag, chancen_tag;
  int32_t tore_viertel[6] = {}, chancen_viertel[6] = {};
};

// Walks all the played matches of the league, not just those of the club, and picks the events by
// player number. The match-day lists therefore reach up to the latest day on which anybody has
// played, with zeros for the days on which he did nothing.
Liga_Zahlen liga_zahlen(int team, int spnr) {
  Liga_Zahlen z;
  const int32_t liga = team_gueltig(team) ? Wettbewerb_Von_Team(team, true) : -1;
  const Wettbewerb_Info* info = liga >= 0 ? Wettbewerb_Get_Info(liga) : nullptr;
  if (info == nullptr || info->Spiele_Nummer == -1) return z;
  z.liga = true;
  int anzahl = 0;
  const Spiele_Spiel* spiele = Spiele_Liste_Spiele(info->Spiele_Nummer, &anzahl);
  const std::vector<Spiele_Spiel> liste(spiele, spiele + (spiele ? anzahl : 0));
  std::vector<Spiele_Ereignis_Daten> ereignisse(SPIELE_EREIGNISSE_PRO_SPIEL);
  for (const Spiele_Spiel& s : liste) {
    // A negative home score marks a match that has not been played yet.
    if (s.tore_heim < 0) continue;
    const std::size_t tag = s.runde;
    // Rounds count from 0 and serve as the index. Both lists grow together, so the same day is
    // valid in either.
    if (z.tore_tag.size() <= tag) z.tore_tag.resize(tag + 1, 0), z.chancen_tag.resize(tag + 1, 0);
    const int n = Spiele_Ereignisse_Kopieren(s, ereignisse.data(), SPIELE_EREIGNISSE_PRO_SPIEL);
    for (int i = 0; i < n; ++i) {
      const Spiele_Ereignis_Daten& e = ereignisse[static_cast<std::size_t>(i)];
      if (e.spieler != spnr) continue;
      const uint32_t code = static_cast<uint32_t>(e.code);
      // Minute 47 gives 46 / 15 = 3, the quarter from 46 to 60, and minute 90 gives 5, the last
      // one. Minutes outside 1 to 90 count for the match day but for no quarter.
      const int viertel = e.minute >= 1 && e.minute <= 90 ? (e.minute - 1) / 15 : -1;
      // The two flags are tested independently, so an event that carries both counts as a goal and
      // as a chance.
      if (code & EREIGNIS_TOR) {
        ++z.tore_tag[tag];
        if (viertel >= 0) ++z.tore_viertel[viertel];
      }
      if (code & EREIGNIS_ZUSATZ) {
        ++z.chancen_tag[tag];
        if (viertel >= 0) ++z.chancen_viertel[viertel];
      }
    }
  }
  return z;
}

// The player's goals of the running season in every competition of the top
// level, counted as the yearly step books them into his records.
int32_t saison_tore_bisher(int spnr) {
  const int anzahl = Spieler_Anzahl();
  int32_t ids[MAX_WETTBEWERBE];
  const int n = Wettbewerb_Get_Liste(-1, ids);
  if (spnr < 0 || spnr >= anzahl || n <= 0) return 0;
  // The query fills one counter for each player, indexed by player number, so the array must cover
  // them all even though a single entry is read.
  std::vector<int32_t> tore(static_cast<std::size_t>(anzahl), 0);
  const uint32_t abfrage = EREIGNIS_TOR;
  if (!Spiele_Get_Statistik(true, false, ids, n, &abfrage, 1, -1, -1, -1, -1, tore.data(), 0)) return 0;
  return tore[static_cast<std::size_t>(spnr)];
}

// "99/00" for the season that starts `zurueck` seasons before the running one.
std::string saison_text(int zurueck) {
  const Kalender_Datum* d = Kalender_Get_Datum(Kalender_Get_Saisonstart(), false);
  // The remainder by 100 also carries the turn of the century: 1999 gives 99/00, and one season
  // later 00/01. Without a date the running season is taken to start in 1999.
  const int jahr = (d ? d->Jahr : 1999) - zurueck;
  return zeile("%02d/%02d", jahr % 100, (jahr + 1) % 100);
}

}  // namespace

// Collects title, values and axis labels for one kind of chart, with one label per value. The text
// for an empty chart is set only for the league charts, as the season charts end with the running
// season and so hold at least one value.
Spieler_Diagramm Spieler_Diagramm_Werte(int team, int spnr, int art) {
  Spieler_Diagramm d;
  switch (art) {
    case DIAGRAMM_TORE_SPIELTAG:
    case DIAGRAMM_CHANCEN_SPIELTAG: {
      const bool tore = art == DIAGRAMM_TORE_SPIELTAG;
      d.titel = tore ? "Tore pro Spieltag (nur Liga)" : "Chancen pro Spieltag (nur Liga)";
      const Liga_Zahlen z = liga_zahlen(team, spnr);
      d.werte = tore ? z.tore_tag : z.chancen_tag;
      for (std::size_t i = 0; i < d.werte.size(); ++i) d.achse.push_back(zeile("%d.", static_cast<int>(i) + 1));
      d.leer = z.liga ? "Noch kein Ligaspiel." : "Keine Liga.";
      break;
    }
    case DIAGRAMM_TORE_MINUTEN:
    case DIAGRAMM_CHANCEN_MINUTEN: {
      const bool tore = art == DIAGRAMM_TORE_MINUTEN;
      d.titel = tore ? "Tore je Viertelstunde (nur Liga)" : "Chancen je Viertelstunde (nur Liga)";
      const Liga_Zahlen z = liga_zahlen(team, spnr);
      // The six quarters are added only once a league match has been played; otherwise six zeros
      // would hide the message for an empty chart.
      if (!z.tore_tag.empty()) {
        for (int i = 0; i < 6; ++i) {
          d.werte.push_back(tore ? z.tore_viertel[i] : z.chancen_viertel[i]);
          d.achse.push_back(zeile("%d.-%d.", 15 * i + 1, 15 * i + 15));
        }
      }
      d.leer = z.liga ? "Noch kein Ligaspiel." : "Keine Liga.";
      break;
    }
    case DIAGRAMM_STAERKE_SAISON:
    case DIAGRAMM_TORE_SAISON: {
      const bool tore = art == DIAGRAMM_TORE_SAISON;
      d.titel = tore ? "Tore je Saison" : "Stärke je Saison"_w;
      Statistik_Spieler e{};
      if (Statistik_Spieler_Get(spnr, &e)) {
        // The histories hold the newest season first; a season before his
        // records began holds no value.
        for (int i = STATISTIK_SAISONS - 1; i >= 0; --i) {
          const bool leer = tore ? e.saison_tore[i] == STATISTIK_LEER_8 : e.saison_wert[i] == STATISTIK_LEER_16;
          if (leer) continue;
          d.werte.push_back(tore ? e.saison_tore[i] : e.saison_wert[i]);
          // Index 0 of the histories is the season before the running one, hence the + 1. As empty
          // seasons are skipped, the label has to come from the index and not from the position in
          // the chart.
          d.achse.push_back(saison_text(i + 1));
        }
      }
      const bool torwart = Spieler_Art(spnr) == 0;
      d.werte.push_back(tore ? saison_tore_bisher(spnr)
                             : Spieler_Wert(torwart ? SP_TORWART_STAERKE : SP_STAERKE, spnr, 0, WERT_LESEN));
      d.achse.push_back(saison_text(0));
      break;
    }
    default: break;
  }
  return d;
}

void Spieler_Diagramm_Zeichnen(Bitmap* b, int x, int y, int w, int h, int team, int spnr, int art) {
  Font* f = Font_Get(2);
  if (b == nullptr || f == nullptr) return;
  const Spieler_Diagramm d = Spieler_Diagramm_Werte(team, spnr, art);
  Font* kopf = passend(d.titel.c_str(), w - 8);
  if (kopf != nullptr)
    Text_Ausgabe(b, kopf, "^c%05d^ub^tz%04d%s^ue", x, y + 14, static_cast<int>(seiten::gold()), w / 2, d.titel.c_str());
  const int links = x + 30, rechts = x + w - 30, oben = y + 48, unten = y + h - 34;
  Bitmap_Linie(b, x + 10, unten + 8, x + w - 10, unten + 8, kBlass());
  if (d.werte.empty()) {
    Text_Ausgabe(b, f, "^c%05d^tz%04d%s", x, (oben + unten) / 2, static_cast<int>(seiten::blass()), w / 2,
                 d.leer.c_str());
    return;
  }
  const int n = static_cast<int>(d.werte.size());
  std::vector<int32_t> px(d.werte.size()), py(d.werte.size());
  // The scaler wants two values at least: a single one stands in the middle.
  if (n == 1) {
    px[0] = (links + rechts) / 2;
    py[0] = (oben + unten) / 2;
  } else {
    // Counts start at the axis; strengths are scaled around their span.
    const bool zaehler = art != DIAGRAMM_STAERKE_SAISON;
    // Turns the values into pixel positions within the given rectangle, which px and py then hold
    // for the lines, markers and labels below.
    Statistik_Kurve_Berechnen(d.werte.data(), n, px.data(), py.data(), links, oben, rechts, unten, 120, 60,
                              zaehler ? 0 : -1, -1, true);
  }
  for (int i = 1; i < n; ++i)
    for (int s = 0; s < 2; ++s) Bitmap_Linie(b, px[i - 1], py[i - 1] + s, px[i], py[i] + s, seiten::gold());
  // Labels of many match days are thinned out so that they do not run into each other.
  const int schritt = std::max(1, (n * 28 + (rechts - links)) / std::max(rechts - links, 1));
  for (int i = 0; i < n; ++i) {
    Bitmap_Rechteck_Fuellen(b, px[i] - 2, py[i] - 2, 5, 5, farbe(255, 255, 255));
    // With more than 16 points the zeros lose their number, so that in a long season only the
    // match days with a goal or chance are marked.
    if (n <= 16 || d.werte[static_cast<std::size_t>(i)] > 0)
      Text_Ausgabe(b, f, "^c%05d^tz%04d%d", 0, py[i] - 6, static_cast<int>(seiten::blass()), px[i],
                   d.werte[static_cast<std::size_t>(i)]);
    if (i % schritt == 0 || i == n - 1)
      Text_Ausgabe(b, f, "^c%05d^tz%04d%s", 0, unten + 24, static_cast<int>(kBlass()), px[i],
                   d.achse[static_cast<std::size_t>(i)].c_str());
  }
}
