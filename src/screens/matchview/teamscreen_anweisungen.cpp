/*
 * Draws one player's skill values and instruction lines on the team screen, and changes those
 * instructions on mouse clicks. The elements are placed hidden at first; drawing then settles on a
 * player and reveals just the lines that apply to him. A click steps one option byte in the match
 * object and draws the page again, so the picture follows the stored value. Clicking and drawing
 * find the player through the same function, and both go by the same check that he is on the shown
 * side and that its club has a human manager. The choice of player and the switch for the whole
 * squad live in Aufstellung_Screen, while the extra pictures are loaded on first use and held here
 * until released.
 */
#include "screens/matchview/teamscreen_anweisungen.h"

#include <algorithm>
#include <string>

#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "graphics/bitmap_formen.h"
#include "graphics/font.h"
#include "graphics/resfile.h"
#include "graphics/screen.h"
#include "graphics/text.h"
#include "host/cp1252.h"
#include "match/spielfeld.h"
#include "screens/matchview/teamscreen.h"
#include "screens/matchview/teamscreen_bank.h"
#include "screens/matchview/teamscreen_liste.h"
#include "menu/hotspot.h"
#include "records/spieler.h"
#include "records/wert_zugriff.h"
#include "screens/kit/szene_farben.h"

namespace {

constexpr int SCHRIFT = 4;
constexpr int SCHRIFT_WERTE = 9;
constexpr int32_t ZEIGER_HAND = 6, ZEIGER_ANWEISUNG = 7;
constexpr int SPALTEN = 21;
// Columns 0..17 are shown for field players and 18..20 for goalkeepers; the two groups are never
// mixed on one page.
constexpr int TORWART_SPALTE = 18;

// Indexed by line and then by the option value stored in the player's instruction byte. Reordering
// a row would change what stored values mean, and would part the texts from the pictures, which
// are numbered in the same order.
const char* const kFeld[5][5] = {
    {"Spiele sehr aggressiv", "Spiele verstärkt aggressiv", "Spiele normal agressiv", "Spiele kaum aggressiv",
     "Spiele nicht aggressiv"},
    {"Laufe viel mit dem Ball", "Laufe mit dem Ball", "Passe bei guter Gelegenheit", "Spiele den Ball zügig weiter",
     "Spiele sofort ab"},
    {"Du hast alle Freiheiten", "Du hast gewisse Freiheiten", "Bleibe vorwiegend in deinem Raum",
     "Bleibe meist in deinem Raum", "Bleibe immer in deinem Raum"},
    {"Greife den Gegner sofort an", "Greife den Gegner früh an", "Attackiere den Gegner rechtzeitig",
     "Ziehe Dich etwas zurück", "Lasse den Gegner kommen"},
    {"Schieße bei jeder Gelegenheit", "Schieße frühzeitig", "Schieße bei guter Gelegenheit",
     "Schieße bei sehr guter Chance", "Schieße nur bei Riesenchancen"},
};
// The first two lines have three options, so nullptr only fills the row. The option count checked
// in Aufstellung_Anweisung_Text keeps that entry from being reached.
const char* const kTorwart[3][4] = {
    {"Schlage weit ab", "Schlage kurz ab", "Entscheide je nach Situation", nullptr},
    {"Laufe früh heraus", "Warte möglichst lange", "Entscheide je nach Situation", nullptr},
    {"Suche Dir vorher eine Ecke aus", "Versuche eine Ecke zu ahnen", "Springe nach Links", "Springe nach Rechts"},
};
// The skill columns: player value codes and labels; the last three are the goalkeeper's.
constexpr int32_t kCodes[SPALTEN] = {58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68,
                                     69, 70, 71, 72, 73, 74, 75, 79, 80, 81};
// Runs parallel to kCodes: index 18 pairs code 79 with "Reflexe". The index also picks the symbol,
// so a column has to be moved in both tables and on the symbol sheet.
const char* const kLabels[SPALTEN] = {
    "Kraft",       "Ausdauer",   "Zweikampf", "Übersicht",     "Taktik",   "Teamgeist",    "Spritzigkeit",
    "Dribbling",   "Torschuss",  "Flanken",   "Freistoss",     "Elfmeter", "Ecken",        "Kopfball",
    "Torinstinkt", "Robustheit", "Nerven",    "Aggressivität", "Reflexe",  "Herauslaufen", "Strafraum"};

Aufstellung_Screen_Zustand& A() { return Aufstellung_Screen; }
Hotspot_Element* el(int n) { return Aufstellung_Element(n); }
using aufstellung_farben::gold;
using aufstellung_farben::hell;

// The texts are written in the game's own code page.
const char* cp(const char* utf8) {
  // Four buffers are used in turn, so a returned text holds until the fourth following call on the
  // same thread. Use it at once and don't keep the pointer. Texts longer than 95 bytes are cut.
  static thread_local char puffer[4][96];
  static thread_local int n = 0;
  char* p = puffer[n++ % 4];
  const std::string s = veltra::utf8_to_cp1252(utf8);
  s.copy(p, sizeof puffer[0] - 1);
  p[std::min(s.size(), sizeof puffer[0] - 1)] = '\0';
  return p;
}

// The gate for every change to an instruction. Indices 0..15 are the home side and 16 upwards the
// away side, so index / 16 gives the side. The test for a negative index has to stand beside it,
// since -1 / 16 is 0 and would pass for home.
bool darf_aendern(int32_t index) {
  const Aufstellung_Screen_Zustand& a = A();
  return a.spiel != nullptr && index >= 0 && index < SPIELFELD_SPIELER && index / 16 == a.seite &&
         Aufstellung_Team_Ist_Mensch(a.spiel->team[a.seite]);
}

// The option pictures and the symbol sheet, loaded when the page is first
// drawn and kept until the screen closes.
Bitmap* option_bilder[AUFSTELLUNG_OPTION_BILDER] = {};
Bitmap* symbol_bogen = nullptr;

void option_zeichnen(Bitmap* ziel, int32_t x, int32_t y, bool torwart, int zeile, int32_t wert) {
  // A goalkeeper's line or a value out of range gives -1 and must leave here, before the number is
  // turned into an index of option_bilder.
  const int32_t nummer = Aufstellung_Anweisung_Bild(torwart, zeile, wert);
  if (nummer < 0) return;
  if (const Bitmap* b = Aufstellung_Bild_Laden(option_bilder[nummer - AUFSTELLUNG_OPTION_BILD], nummer))
    Bitmap_Blit_Transparent(b, 0, 0, b->breite, b->hoehe, ziel, x, y);
}

void blit(Hotspot_Element* e, Bitmap* bild) {
  Bitmap* seite = Aufstellung_Seite();
  if (bild == nullptr || seite == nullptr) return;
  Bitmap_Blit(bild, 0, 0, bild->breite, bild->hoehe, seite, e->x, e->y);
}

// Draws the skill block in columns of six rows, 133 pixels apart. The eighth skill, k = 7, lands
// in column 1, row 1, at hg->x + 145 and hg->y + 35. A value's colour comes from its place within
// the figures gathered for the player's own side.
void fertigkeiten(Bitmap* seite, Font* f, int32_t index, bool torwart) {
  const Spielfeld* s = A().spiel;
  int32_t tief[SPALTEN] = {}, hoch[SPALTEN] = {}, spanne[SPALTEN] = {};
  const int erste = torwart ? TORWART_SPALTE : 0, ende = torwart ? SPALTEN : TORWART_SPALTE;
  Aufstellung_Werte_Spannen(s, erste, ende, index / 16, kCodes, tief, hoch, spanne);
  const Hotspot_Element* hg = el(AE_ANWEISUNG_SEITE);
  const int32_t spnr = s->spieler[index].nummer;
  for (int c = erste; c < ende; ++c) {
    const int k = c - erste;
    const int32_t x = hg->x + (k / 6) * 133 + 12, y = hg->y + (k % 6) * 11 + 24;
    const int32_t wert = Spieler_Wert(kCodes[c], spnr, 0, WERT_LESEN);
    Text_Ausgabe(seite, f, "^c%05u%s", x, y, Grafik_Farbe(31, 31, 31), cp(kLabels[c]));
    const uint32_t farbe = Aufstellung_Stufen_Farbe(Aufstellung_Farbstufe(wert, tief[c], spanne[c]));
    Text_Ausgabe(seite, f, "^c%05u^tz%04d%d", hg->x, y, farbe, (k / 6) * 133 + 126, static_cast<int>(wert));
    // The column's symbol left of the value, on the text's line.
    if (const Bitmap* b = Aufstellung_Bild_Laden(symbol_bogen, AUFSTELLUNG_SYMBOL_BOGEN)) {
      const int32_t sx = Aufstellung_Fertigkeit_Symbol(c) * AUFSTELLUNG_SYMBOL_BREITE;
      // A sheet too narrow for this cell leaves the symbol out instead of reading past the
      // picture's right edge.
      if (sx + AUFSTELLUNG_SYMBOL_BREITE <= b->breite)
        Bitmap_Blit_Transparent(b, sx, 0, AUFSTELLUNG_SYMBOL_BREITE, std::min(b->hoehe, AUFSTELLUNG_SYMBOL_HOEHE),
                                seite, hg->x + (k / 6) * 133 + 126 - 38, y - AUFSTELLUNG_SYMBOL_HOEHE + 1);
    }
  }
}

}  // namespace

// Places the page's elements in the list, all switched off. They become clickable only through
// Aufstellung_Anweisungen_Aktivieren or the drawing, which decide by player and side.
void Aufstellung_Anweisungen_Elemente() {
  Hotspot_Element hg = Aufstellung_Neues_Element(113, 271, 1667, 0, 0);
  hg.flags = HOTSPOT_BILDGROESSE;
  hg.zustand = HOTSPOT_ZUSTAND_AUS;
  Aufstellung_Element_Setzen(AE_ANWEISUNG_SEITE, hg);
  for (int i = 0; i < AUFSTELLUNG_ANWEISUNGEN; ++i) {
    Hotspot_Element z = Aufstellung_Neues_Element(119, 376 + 19 * i, 1669 + i, 3, 2020);
    z.flags = HOTSPOT_BILDGROESSE | HOTSPOT_ZEIGER;
    z.mauszeiger = ZEIGER_ANWEISUNG;
    z.links_klick = &Anweisung_LB;
    z.rechts_klick = &Anweisung_RB;
    z.zustand = HOTSPOT_ZUSTAND_AUS;
    z.sound = 1;
    Aufstellung_Element_Setzen(AE_ANWEISUNG + i, z);
  }
  Hotspot_Element alle = Aufstellung_Neues_Element(351, 456, 1733, 4, 0);
  alle.flags = HOTSPOT_BILDGROESSE | HOTSPOT_ZEIGER;
  alle.flags2 = HOTSPOT2_ZWEITES_BILD;
  alle.mauszeiger = ZEIGER_HAND;
  alle.links_klick = &Aufstellung_Alle_Spieler_LB;
  alle.zustand = HOTSPOT_ZUSTAND_AUS;
  Aufstellung_Element_Setzen(AE_ALLE_SPIELER, alle);
}

void Aufstellung_Anweisungen_Verstecken() {
  for (int i = 0; i < AUFSTELLUNG_ANWEISUNGEN; ++i) Aufstellung_Element_Verstecken(el(AE_ANWEISUNG + i), true);
  Aufstellung_Element_Verstecken(el(AE_ALLE_SPIELER), true);
}

// The index and the player number are both checked before the record is asked, so an empty place
// counts as a field player.
bool Aufstellung_Ist_Torwart_Gruppe(const Spielfeld* s, int32_t index) {
  return s != nullptr && index >= 0 && index < SPIELFELD_SPIELER && s->spieler[index].nummer >= 0 &&
         Spieler_Art(s->spieler[index].nummer) == 0;
}

// These counts must match the filled entries of kFeld and kTorwart. An unknown line gives 0, which
// callers take as "no such line".
int32_t Aufstellung_Anweisung_Optionen(bool torwart, int zeile) {
  if (!torwart) return zeile >= 0 && zeile < 5 ? 5 : 0;
  return zeile == 2 ? 4 : zeile >= 0 && zeile < 2 ? 3 : 0;
}

// A player carries both sets side by side: bytes 0..4 for the field, 5..7 for the goal. Changing
// one set leaves the other alone.
int Aufstellung_Anweisung_Byte(bool torwart, int zeile) { return torwart ? 5 + zeile : zeile; }

int32_t Aufstellung_Anweisung_Bild(bool torwart, int zeile, int32_t wert) {
  if (torwart || wert < 0 || wert >= Aufstellung_Anweisung_Optionen(false, zeile)) return -1;
  return AUFSTELLUNG_OPTION_BILD + 5 * zeile + wert;
}

// Goalkeeper columns 18..20 use cells 21..23 of the sheet; cells 18..20 are passed over.
int Aufstellung_Fertigkeit_Symbol(int spalte) { return spalte >= TORWART_SPALTE ? spalte + 3 : spalte; }

// The pointers are cleared as well as freed, because Aufstellung_Bild_Laden takes a non-null one
// for a loaded picture and would hand out freed memory at the next opening.
void Aufstellung_Anweisungen_Freigeben() {
  for (Bitmap*& b : option_bilder) {
    Bitmap_Befreien(b);
    b = nullptr;
  }
  Bitmap_Befreien(symbol_bogen);
  symbol_bogen = nullptr;
}

const char* Aufstellung_Anweisung_Text(bool torwart, int zeile, int32_t wert) {
  if (wert < 0 || wert >= Aufstellung_Anweisung_Optionen(torwart, zeile)) return "";
  return cp(torwart ? kTorwart[zeile][wert] : kFeld[zeile][wert]);
}

// Finds the player the page is about, falling back step by step: the chosen one if he is on the
// shown side, the first list line that holds a player, the side's first shirt, and last the side's
// first index (0 or 16). With chosen player 5 and the away side shown, 5 / 16 is 0, so the choice
// is passed over. Gives -1 only without a match.
int32_t Aufstellung_Anweisung_Spieler() {
  const Aufstellung_Screen_Zustand& a = A();
  if (a.spiel == nullptr) return -1;
  if (a.spieler >= 0 && a.spieler / 16 == a.seite) return a.spieler;
  for (int k = 0; k < AUFSTELLUNG_LISTE_ZEILEN; ++k)
    if (a.art[AE_LISTE_ZEILE + k] == ART_LISTE) return a.wort2[AE_LISTE_ZEILE + k];
  const int t = a.seite == 0 ? AE_TRIKOT_HEIM : AE_TRIKOT_GAST;
  if (a.art[t] == ART_TRIKOT && a.wort2[t] / 16 == a.seite) return a.wort2[t];
  return a.seite * 16;
}

// Shows all instruction lines whoever the player is; the drawing then hides those a goalkeeper
// lacks. Until then a click on such a line does nothing, as its option count is 0.
void Aufstellung_Anweisungen_Aktivieren() {
  Aufstellung_Anweisungen_Verstecken();
  if (!darf_aendern(Aufstellung_Anweisung_Spieler())) return;
  for (int i = 0; i < AUFSTELLUNG_ANWEISUNGEN; ++i) {
    Hotspot_Element* e = el(AE_ANWEISUNG + i);
    Aufstellung_Element_Verstecken(e, false);
    e->glow_stufe = 0;
    e->zustand &= static_cast<uint8_t>(~HOTSPOT_ZUSTAND_HILFE);
  }
}

// More than a drawing: it also stores the player it settled on and, with the squad switch on,
// writes his instructions to his whole side. Clicks rely on this to spread a change, so it must
// run after each one.
void Aufstellung_Anweisungen_Zeichnen() {
  Aufstellung_Screen_Zustand& a = A();
  const int32_t index = Aufstellung_Anweisung_Spieler();
  if (a.spiel == nullptr || index < 0) return;
  // Keeps a fallback player as the chosen one, so that the next click changes the player whose
  // lines are on the page.
  a.spieler = index;
  Spielfeld* s = a.spiel;
  const bool torwart = Aufstellung_Ist_Torwart_Gruppe(s, index);
  const bool alle = a.wort1[AE_ALLE_SPIELER] != 0;
  // The side's whole squad takes his field instructions, the bench too.
  if (alle && !torwart && darf_aendern(index))
    for (int32_t j = index / 16 * 16; j < index / 16 * 16 + 16; ++j)
      for (int b = 0; b < 5; ++b) s->spieler[j].anweisung[b] = s->spieler[index].anweisung[b];
  Hotspot_Element* hg = el(AE_ANWEISUNG_SEITE);
  Bitmap* seite = Aufstellung_Seite();
  Font* f = Font_Get(SCHRIFT);
  Font* fw = Font_Get(SCHRIFT_WERTE);
  if (hg == nullptr || hg->bild == nullptr || seite == nullptr || f == nullptr) return;
  blit(hg, hg->bild);
  if (fw != nullptr) fertigkeiten(seite, fw, index, torwart);
  const int32_t mitte = hg->breite / 2;
  const bool mensch = darf_aendern(index);
  // Everything is hidden first and only the fitting lines are revealed below, so nothing stays
  // clickable from the player shown before.
  Aufstellung_Anweisungen_Verstecken();
  if (!mensch) {
    // A club the computer runs keeps its instructions to itself.
    Text_Ausgabe(seite, f, "^c%05u^tz%04dAnweisungen", hg->x, hg->y + 99, gold(), mitte);
    // These positions repeat by hand those given in Aufstellung_Anweisungen_Elemente (119 + 6
    // across, 376 + 19 * i + 12 down); moving the lines there means changing them here too.
    for (int i = 0; i < AUFSTELLUNG_ANWEISUNGEN; ++i)
      Text_Ausgabe(seite, f, "^c%05u-- ??? --", 125, 376 + 19 * i + 12, hell());
    return;
  }
  if (torwart)
    Text_Ausgabe(seite, f, "^c%05u^tz%04dAnweisungen an den Torwart", hg->x, hg->y + 99, gold(), mitte);
  else
    Text_Ausgabe(seite, f, "^c%05u^tz%04dAnweisungen an %s Spieler", hg->x, hg->y + 99, gold(), mitte,
                 alle ? "alle" : "den");
  // A goalkeeper fills three lines; the remaining ones stay hidden from the call above.
  const int zeilen = torwart ? 3 : AUFSTELLUNG_ANWEISUNGEN;
  for (int i = 0; i < zeilen; ++i) {
    Hotspot_Element* e = el(AE_ANWEISUNG + i);
    Aufstellung_Element_Verstecken(e, false);
    blit(e, e->bild);
    const int32_t wert = s->spieler[index].anweisung[Aufstellung_Anweisung_Byte(torwart, i)];
    option_zeichnen(seite, e->x + 4, e->y + 2, torwart, i, wert);
    // A goalkeeper's line has no pictures: its text takes the whole line.
    Text_Ausgabe(seite, f, "^c%05u%s", e->x + (torwart ? 6 : 42), e->y + 12, hell(),
                 Aufstellung_Anweisung_Text(torwart, i, wert));
  }
  if (!torwart) {
    Hotspot_Element* t = el(AE_ALLE_SPIELER);
    Aufstellung_Element_Verstecken(t, false);
    // Above the switch: the lines take the page's left part down to its foot.
    Text_Ausgabe(seite, f, "^c%05uAnweisung gilt für"_w, t->x, t->y - 18, hell());
    Text_Ausgabe(seite, f, alle ? "^c%05ualle Spieler" : "^c%05udiesen Spieler ->", t->x, t->y - 5, hell());
    Aufstellung_Element_Zeigen(t, alle);
  }
}

namespace {

void schritt(Hotspot_Element* e, int richtung) {
  Aufstellung_Screen_Zustand& a = A();
  const int zeile = Aufstellung_Element_Nummer(e) - AE_ANWEISUNG;
  const int32_t index = Aufstellung_Anweisung_Spieler();
  if (zeile < 0 || zeile >= AUFSTELLUNG_ANWEISUNGEN || !darf_aendern(index)) return;
  const bool torwart = Aufstellung_Ist_Torwart_Gruppe(a.spiel, index);
  const int32_t n = Aufstellung_Anweisung_Optionen(torwart, zeile);
  if (n == 0) return;
  int8_t& b = a.spiel->spieler[index].anweisung[Aufstellung_Anweisung_Byte(torwart, zeile)];
  // Adding n before the second remainder keeps a step below zero in range, since % keeps the sign:
  // from 0 back by one with n = 5 gives -1, then 4. A stored value beyond the range is folded back
  // in as well, 7 forward by one becoming 3.
  b = static_cast<int8_t>(((b + richtung) % n + n) % n);
  Aufstellung_Anweisungen_Zeichnen();
}

}  // namespace

void Anweisung_LB(Hotspot_Element* e) { schritt(e, 1); }
void Anweisung_RB(Hotspot_Element* e) { schritt(e, -1); }

// Switching on copies the shown player's five field instructions to the squad at once, through the
// redraw. Switching off only ends the copying; the earlier instructions of the others are not
// brought back.
void Aufstellung_Alle_Spieler_LB(Hotspot_Element*) {
  A().wort1[AE_ALLE_SPIELER] ^= 1;
  Aufstellung_Anweisungen_Zeichnen();
}

// Fills the caller's slot on first use and returns it from then on; the slot owns the picture. A
// failed load leaves it null, so the next call tries again.
Bitmap* Aufstellung_Bild_Laden(Bitmap*& b, int32_t nummer) {
  if (b != nullptr) return b;
  // The type is checked before loading because the result is cast straight to a Bitmap.
  if (ResFile_Typ(0, nummer) != RESF_GRAFIK) return nullptr;
  uint8_t palette[768] = {};
  b = static_cast<Bitmap*>(Load_Resource(0, nummer, Screen_Bits(), palette));
  // A packed picture is replaced by its unpacked copy and then freed, so the slot never keeps the
  // packed form. If unpacking yields nothing, the slot is null again.
  if (b != nullptr && b->gepackt) {
    Bitmap* offen = Resource_Grafik_Entpacken(b, Screen_Bits());
    Bitmap_Befreien(b);
    b = offen;
  }
  return b;
}
