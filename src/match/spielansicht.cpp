/*
 * Lays out up to four matches on the screen and prepares what drawing them needs. Slots in a
 * shared array each hold a match and a size (full, wide or quarter), from which the rectangle, the
 * layout number and the hidden slots follow. Choosing a match, resizing or loading clears a slot's
 * set-up mark, and the set-up step then rebuilds its pictures, colours and name bar. Match
 * pointers come first, then visibility, set-up, and last the marking of matches as watched, which
 * needs slots already set up. The slots borrow the match objects but own their pictures and work
 * blocks.
 */
#include "match/spielansicht.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "graphics/bitmap_formen.h"
#include "graphics/font.h"
#include "graphics/resfile.h"
#include "graphics/screen.h"
#include "graphics/team_bild.h"
#include "graphics/text.h"
#include "match/spielfeld.h"
#include "match/spielfeld_masse.h"
#include "match/spielszene_ressourcen.h"
#include "match/trikot_farben.h"
#include "records/spieler.h"
#include "records/team.h"
#include "records/wert_zugriff.h"
#include "platform/disk.h"
#include "platform/le_bytes.h"
#include "platform/maus.h"
#include "platform/speicher.h"
#include "match/spieltag.h"
#include "graphics/haken.h"

Spielansicht Spielansichten[SPIELANSICHTEN];
int32_t Ansicht_Layout = 0;
int32_t Neu_Zeichnen = 0;

namespace {

struct Rechteck {
  int32_t x, y, breite, hoehe;
};
// By slot and type (full screen, wide, quarter). The strip right of x = 612
// holds the menu column.
constexpr Rechteck kRechtecke[SPIELANSICHTEN][3] = {
    {{5, 4, 603, 471}, {5, 4, 603, 233}, {5, 4, 298, 233}},
    {{5, 4, 603, 471}, {5, 4, 603, 233}, {308, 4, 300, 233}},
    {{5, 4, 603, 471}, {5, 242, 603, 233}, {5, 242, 298, 233}},
    {{5, 4, 603, 471}, {5, 242, 603, 233}, {308, 242, 300, 233}},
};

// The other slot of the same screen row: 0 and 1 lie above, 2 and 3 below.
constexpr int partner(int slot) { return slot ^ 1; }

bool typ_gueltig(int32_t typ) { return typ >= ANSICHT_VOLL && typ <= ANSICHT_VIERTEL; }

// What a slot holds besides its work block: pictures and the scene's caches.
void bilder_freigeben(Spielansicht& a) {
  a.Bild = Bitmap_Befreien(a.Bild);
  for (void*& b : a.Bloecke) b = Speicher_Befreien(b);
  a.Namensleiste = Bitmap_Befreien(a.Namensleiste);
  for (Bitmap*& b : a.Team_Bild) b = Bitmap_Befreien(b);
}

void slot_leeren(Spielansicht& a) {
  a.Spiel_Id = -1;
  a.Spielfeld = nullptr;
  a.Eingerichtet = 0;
  a.Sichtbar = 0;
  a.Aktiv = 0;
}

void layout_und_rechtecke() {
  Ansicht_Layout = Spielszene_Layout_Bestimmen();
  for (int i = 0; i < SPIELANSICHTEN; ++i) Spielszene_Rechtecke_Setzen(i);
}

// Has to run before slot_leeren, which drops the pointer through which the match's mark is
// reached.
void ansichtsmodus_loeschen(Spielansicht& a) {
  if (a.Eingerichtet && a.Spielfeld != nullptr) a.Spielfeld->ansicht = 0;
}

// Entries of the palette from a picture's 6-bit values into screen pixels; 0
// stays the transparent key and nothing visible becomes it.
void farbtabelle_bauen(Spielansicht& a, int tiefe) {
  a.Farbtabelle[0] = 0;
  for (int i = 1; i < 256; ++i) {
    const uint32_t p = Grafik_Farbe_Tiefe(tiefe == 15 ? 15 : 16, a.Palette[3 * i] * 4, a.Palette[3 * i + 1] * 4,
                                          a.Palette[3 * i + 2] * 4);
    a.Farbtabelle[i] = static_cast<uint16_t>(p == 0 ? 1 : p);
  }
}

const uint8_t* team_farben(int32_t team) {
  if (team < 0 || team >= Team_Anzahl()) return nullptr;
  return static_cast<const uint8_t*>(Team_Zeiger(TEAM_FARBEN, team, nullptr, WERT_LESEN));
}

// Every player gets his remap table: his side's kit, his skin and his hair.
void spielerfarben_setzen(Spielansicht& a, const Spielfeld& s) {
  // Each player has 256 bytes at the front of the work block, which the caller has checked for
  // null. Places 0 to 15 are side 0 and the next ones side 1: place 18 writes from byte 4608 for
  // side 1. An empty place keeps appearance 0 but still gets a table.
  for (int i = 0; i < SPIELANSICHT_SPIELER; ++i) {
    uint8_t* tabelle = a.Arbeitsblock + 256 * i;
    const int32_t nummer = s.spieler[i].nummer;
    uint8_t aussehen = 0;
    if (nummer >= 0) {
      aussehen = Farbe_Nibble_Setzen_Hoch(aussehen, Spieler_Wert(SP_HAARFARBE, nummer, 0, WERT_LESEN));
      aussehen = Farbe_Nibble_Setzen_Niedrig(aussehen, Spieler_Wert(SP_HAUTFARBE, nummer, 0, WERT_LESEN));
    }
    Trikot_Farben_Waehlen(aussehen, tabelle, i / 16, 0);
  }
}

// The stadium's colours of the scene palette, as 8-bit values: six entries
// by the ground's size (stadium types 0-2, then 3-4), then the seats' four
// and the stands' eight, the same in every ground.
constexpr uint8_t kStadionFarben[2][18] = {
    {187, 101, 23, 143, 77, 17, 172, 69, 184, 144, 57, 154, 117, 46, 125, 89, 35, 95},
    {180, 148, 31, 137, 113, 23, 80, 172, 252, 67, 144, 212, 54, 117, 172, 41, 89, 131},
};
constexpr uint8_t kSitzFarben[12] = {69, 82, 138, 66, 80, 133, 64, 77, 129, 62, 74, 124};
constexpr uint8_t kRangFarben[24] = {60, 72, 120, 57, 69, 115, 55, 66, 111, 53, 64, 107,
                                     51, 61, 102, 49, 59, 98,  46, 56, 93,  44, 53, 89};

// The name bar's text is font 9; a club's picture is 20 x 20 at each end.
constexpr int kLeistenFont = 9;
constexpr int32_t kLeistenName = 47;
constexpr int32_t kLeistenBild = 20;

// A name cut from its end until it fits `breite` pixels.
Font* mess_font = nullptr;
// The measuring callback takes only the text, so gekuerzt hands it the font through mess_font; two
// threads must not shorten names at once.
int32_t mess_breite(const char* text) { return Text_Breite(mess_font, text); }

std::string gekuerzt(Font* f, const char* name, int32_t breite) {
  if (f == nullptr) return name != nullptr ? name : "";
  mess_font = f;
  return Spielansicht_Name_Kuerzen(name, breite, &mess_breite);
}

// A side's small picture: its club's shirt with a square of the colour it
// wears in this match in the corner.
void team_bilder_bauen(Spielansicht& a, const Spielfeld& s) {
  // The corner square takes its colour from the slot's colour table, so farbtabelle_bauen must
  // have run with this match's kits.
  for (int seite = 0; seite < 2; ++seite) {
    a.Team_Bild[seite] = Bitmap_Befreien(a.Team_Bild[seite]);
    if (s.team[seite] < 0 || s.team[seite] >= Team_Anzahl()) continue;
    a.Team_Bild[seite] = Team_Bild_Zeichnen(nullptr, -1, s.team[seite], TEAM_BILD_OHNE_NUMMER, 0);
    if (a.Team_Bild[seite] != nullptr)
      Bitmap_Rechteck_Fuellen(a.Team_Bild[seite], 5, 4, 9, 9,
                              a.Farbtabelle[seite == 0 ? TRIKOT_HAUPT_HEIM : TRIKOT_HAUPT_GAST]);
  }
}

}  // namespace

// Writes 54 bytes, 18 palette entries of three: the ground's 18 bytes, the seats' 12 from offset
// 18 and the stands' 24 from offset 30. Dividing by 4 brings them to the palette's 6-bit range, so
// 187 becomes 46.
void Spielszene_Stadion_Farben(int32_t stadion_typ, uint8_t* palette) {
  if (palette == nullptr) return;
  const uint8_t* groesse = kStadionFarben[stadion_typ >= 3 ? 1 : 0];
  for (int i = 0; i < 18; ++i) palette[SPIELSZENE_STADION_FARBEN + i] = static_cast<uint8_t>(groesse[i] / 4);
  for (int i = 0; i < 12; ++i) palette[SPIELSZENE_STADION_FARBEN + 18 + i] = static_cast<uint8_t>(kSitzFarben[i] / 4);
  for (int i = 0; i < 24; ++i) palette[SPIELSZENE_STADION_FARBEN + 30 + i] = static_cast<uint8_t>(kRangFarben[i] / 4);
}

// Two runs of three pictures: own side home, own side guest, neither. The quarter view's run comes
// second, so a quarter view with own side -1 takes offset 2 + 3 = 5.
int32_t Spielszene_Namensleiste_Nummer(int32_t typ, int32_t eigene_seite) {
  const int32_t seite = eigene_seite == 0 ? 0 : eigene_seite == 1 ? 1 : 2;
  return ANSICHT_NAMENSLEISTE_BILD + seite + (typ == ANSICHT_VIERTEL ? 3 : 0);
}

// Needs the slot's rectangle and own side set beforehand. The old bar is freed first, so a slot
// that lost its match does not keep showing it.
void Spielszene_Namensleiste_Bauen(int slot) {
  if (slot < 0 || slot >= SPIELANSICHTEN) return;
  Spielansicht& a = Spielansichten[slot];
  a.Namensleiste = Bitmap_Befreien(a.Namensleiste);
  if (a.Spielfeld == nullptr || a.Breite <= 0) return;
  const Spielfeld& s = *a.Spielfeld;
  const int tiefe = Screen_Bits() == 15 ? 15 : 16;
  a.Namensleiste = Bitmap_Anlegen(a.Breite, ANSICHT_NAMENSLEISTE_HOEHE, tiefe);
  if (a.Namensleiste == nullptr) return;
  Bitmap* l = a.Namensleiste;
  const int handle = Resource_Datei_Tabelle[0].handle;
  Bitmap* bild = handle >= 0
                     ? Resource_Grafik_Offen_Laden(handle, Spielszene_Namensleiste_Nummer(a.Typ, a.Eigene_Seite), tiefe)
                     : nullptr;
  if (bild != nullptr)
    Bitmap_Blit(bild, 0, 0, bild->breite, bild->hoehe, l, 0, 0);
  else
    Bitmap_Rechteck_Fuellen(l, 0, 0, l->breite, l->hoehe, Grafik_Farbe_Tiefe(tiefe, 16, 24, 56));
  Bitmap_Befreien(bild);
  // Both names, each cut to its half of the bar beside the clock and score.
  Font* f = Font_Get(kLeistenFont);
  // A quarter view 298 wide leaves 149 - 47 - 18 = 84 pixels a name; the larger views use a fixed
  // 110.
  const int32_t platz = a.Typ == ANSICHT_VIERTEL ? a.Breite / 2 - kLeistenName - 18 : 110;
  const auto weiss = static_cast<int>(Grafik_Farbe_Tiefe(tiefe, 255, 255, 255));
  const auto name = [](int32_t team) {
    const char* n = team >= 0 && team < Team_Anzahl() ? Team_String(TEAM_NAME, team, nullptr, WERT_LESEN) : nullptr;
    return n != nullptr ? n : "";
  };
  if (f != nullptr) {
    const std::string heim = gekuerzt(f, name(s.team[0]), platz);
    const std::string gast = gekuerzt(f, name(s.team[1]), platz);
    Text_Ausgabe(l, f, "^c%05d%s", kLeistenName, 12, weiss, heim.c_str());
    Text_Ausgabe(l, f, "^c%05d^tr%04d%s", 0, 12, weiss, static_cast<int>(a.Breite - kLeistenName), gast.c_str());
  }
  // The clubs' pictures at both ends.
  if (s.team[0] >= 0) Text_Bild_Wappen_Zeichnen(s.team[0], l, 3, 3, 1, kLeistenBild, kLeistenBild);
  if (s.team[1] >= 0)
    Text_Bild_Wappen_Zeichnen(s.team[1], l, a.Breite - kLeistenBild - 3, 3, 1, kLeistenBild, kLeistenBild);
}

// Measures with the dots after each character dropped, then removes blanks left before them. At
// ten pixels a character and 70 to fit, "ABC DEFG" shrinks to "ABC " and returns as "ABC...". When
// not even one character fits beside the dots the result is empty. A null name counts as empty,
// and a null messen leaves the name uncut.
std::string Spielansicht_Name_Kuerzen(const char* name, int32_t breite, int32_t (*messen)(const char*)) {
  std::string n = name != nullptr ? name : "";
  if (messen == nullptr || messen(n.c_str()) <= breite) return n;
  // A cut name says so: its last letters give way to "...".
  while (!n.empty() && messen((n + "...").c_str()) > breite) n.pop_back();
  while (!n.empty() && n.back() == ' ') n.pop_back();
  return n.empty() ? std::string() : n + "...";
}

// Pictures and blocks are freed before the slot is overwritten, since the assignment would lose
// their pointers. Unlike Spielszene_Ansichten_Freigeben, this gives each slot a new work block,
// which the players' colour tables need.
void Spielszene_Ansichten_Leeren() {
  for (Spielansicht& a : Spielansichten) {
    bilder_freigeben(a);
    a.Arbeitsblock = Speicher_Befreien(a.Arbeitsblock);
    a.Zweiter_Block = Speicher_Befreien(a.Zweiter_Block);
    a = Spielansicht{};
    slot_leeren(a);
    a.Typ = ANSICHT_VIERTEL;
    a.Hintergrund = -1;
    a.Eigene_Seite = -1;
    a.Arbeitsblock = static_cast<uint8_t*>(Speicher_Anfordern_Leer(SPIELANSICHT_ARBEITSBLOCK));
  }
}

void Spielszene_Ansichten_Freigeben() {
  for (Spielansicht& a : Spielansichten) {
    bilder_freigeben(a);
    a.Arbeitsblock = Speicher_Befreien(a.Arbeitsblock);
    a.Zweiter_Block = Speicher_Befreien(a.Zweiter_Block);
    slot_leeren(a);
    a.Hintergrund = -1;
  }
}

// One match fills the screen, two take a wide row each (slots 0 and 2), three put the first wide
// above two quarters, and beyond that the first four get a quarter each. Unused slots become
// quarters so that the layout does not count them as wide. A null list means no matches, and the
// sizes then stay as they were.
void Spielszene_Ansichten_Setzen(Spielfeld* const* spiele, int anzahl) {
  for (Spielansicht& a : Spielansichten) {
    ansichtsmodus_loeschen(a);
    slot_leeren(a);
  }
  if (spiele == nullptr || anzahl < 0) anzahl = 0;
  auto belegen = [&](int slot, int spiel, int32_t typ) {
    Spielansicht& a = Spielansichten[slot];
    a.Typ = typ;
    if (spiel < 0 || spiel >= anzahl || spiele[spiel] == nullptr) return;
    a.Spielfeld = spiele[spiel];
    a.Spiel_Id = spiele[spiel]->spiel;
  };
  switch (anzahl) {
    case 0: break;
    case 1:
      belegen(0, 0, ANSICHT_VOLL);
      belegen(1, -1, ANSICHT_VIERTEL), belegen(2, -1, ANSICHT_VIERTEL), belegen(3, -1, ANSICHT_VIERTEL);
      break;
    case 2:
      belegen(0, 0, ANSICHT_BREIT), belegen(2, 1, ANSICHT_BREIT);
      belegen(1, -1, ANSICHT_VIERTEL), belegen(3, -1, ANSICHT_VIERTEL);
      break;
    case 3:
      belegen(0, 0, ANSICHT_BREIT), belegen(2, 1, ANSICHT_VIERTEL), belegen(3, 2, ANSICHT_VIERTEL);
      belegen(1, -1, ANSICHT_VIERTEL);
      break;
    default:
      for (int i = 0; i < SPIELANSICHTEN; ++i) belegen(i, i, ANSICHT_VIERTEL);
      break;
  }
  if (anzahl > 0) Spielansichten[0].Aktiv = 1;
  layout_und_rechtecke();
}

void Spielszene_Rechtecke_Setzen(int slot) {
  if (slot < 0 || slot >= SPIELANSICHTEN) return;
  Spielansicht& a = Spielansichten[slot];
  if (!typ_gueltig(a.Typ)) a.Typ = ANSICHT_VIERTEL;
  const Rechteck& r = kRechtecke[slot][a.Typ];
  a.X = r.x, a.Y = r.y, a.Breite = r.breite, a.Hoehe = r.hoehe;
  Neu_Zeichnen = 1;
}

// 0 is a full-screen view, 1 both rows wide, 2 quarters only, 3 wide above quarters, 4 quarters
// above wide. One wide slot makes its whole row wide, and empty slots count by their type too.
int Spielszene_Layout_Bestimmen() {
  const auto typ = [](int i) { return Spielansichten[i].Typ; };
  for (int i = 0; i < SPIELANSICHTEN; ++i)
    if (typ(i) == ANSICHT_VOLL) return 0;
  const bool oben = typ(0) == ANSICHT_BREIT || typ(1) == ANSICHT_BREIT;
  const bool unten = typ(2) == ANSICHT_BREIT || typ(3) == ANSICHT_BREIT;
  if (oben && unten) return 1;
  if (oben) return 3;
  if (unten) return 4;
  return 2;
}

// The count includes a slot whose match was looked up without success, so its pointer may still be
// null.
int Spielszene_Spielfelder_Holen() {
  int n = 0;
  for (Spielansicht& a : Spielansichten) {
    if (a.Spiel_Id < 0) {
      a.Spielfeld = nullptr;
      continue;
    }
    a.Spielfeld = Spielfeld_Zeiger(a.Spiel_Id);
    ++n;
  }
  return n;
}

// If a view is full screen, only such views show. Otherwise all slots start visible, and a wide
// view then hides the quarter beside it. Of two wide views in a row the active one wins, or the
// left one when neither is active: with 0 and 1 wide and 1 active, the first pass hides 0. Empty
// slots are left to Spielszene_Beobachtet_Setzen.
void Spielszene_Sichtbarkeit() {
  Spielansicht* a = Spielansichten;
  bool voll = false;
  for (int i = 0; i < SPIELANSICHTEN; ++i) {
    a[i].Sichtbar = a[i].Typ == ANSICHT_VOLL;
    voll = voll || a[i].Sichtbar;
  }
  if (voll) return;
  for (int i = 0; i < SPIELANSICHTEN; ++i) a[i].Sichtbar = 1;
  for (int i = 0; i < SPIELANSICHTEN; ++i)
    if (a[i].Typ == ANSICHT_BREIT && a[i].Aktiv) a[partner(i)].Sichtbar = 0;
  for (int zeile = 0; zeile < SPIELANSICHTEN; zeile += 2)
    if (a[zeile].Typ == ANSICHT_BREIT && a[zeile + 1].Typ == ANSICHT_BREIT && a[zeile].Sichtbar &&
        a[zeile + 1].Sichtbar)
      a[zeile + 1].Sichtbar = 0;
  for (int i = 0; i < SPIELANSICHTEN; ++i)
    if (a[i].Typ == ANSICHT_BREIT && a[i].Sichtbar) a[partner(i)].Sichtbar = 0;
}

// Hiding slots without a match first keeps the line after it from following a null pointer. Marks
// are only set here; they are taken back where a slot is emptied or changes its match.
void Spielszene_Beobachtet_Setzen() {
  for (Spielansicht& a : Spielansichten) {
    if (a.Spielfeld == nullptr || !a.Eingerichtet) a.Sichtbar = 0;
    if (a.Sichtbar) a.Spielfeld->ansicht = 1;
  }
}

// The stadium and the view size choose a run of pictures, and the rest an offset of 0 to 11 within
// it. Stripes 0 and 1 combine with the pattern, while 2 and 3 ignore it. Stripe 1 with pattern 1
// and variante 1 gives 4 + 2 + 1 = 7; stripe 3 with variante 0 gives 3 * 2 + 4 = 10.
int32_t Spielszene_Hintergrund_Nummer(int32_t typ, int32_t stadion_typ, int32_t variante, int32_t muster,
                                      int32_t streifen) {
  // A stadium type, pattern or stripe value out of range would pick another
  // stadium's picture (or none at all): each is kept to what exists.
  stadion_typ = stadion_typ < 0 ? 0 : stadion_typ > 4 ? 4 : stadion_typ;
  muster = muster != 0 ? 1 : 0;
  variante = variante != 0 ? 1 : 0;
  streifen = streifen < 0 ? 0 : streifen > 3 ? 3 : streifen;
  const int32_t basis = ANSICHT_HINTERGRUND_ERSTER + ANSICHT_HINTERGRUND_PRO_STADION * stadion_typ +
                        (typ == ANSICHT_VOLL ? 0 : ANSICHT_HINTERGRUND_HALB);
  const int32_t teil = streifen <= 1 ? muster * 2 + streifen * 4 : streifen * 2 + 4;
  return basis + variante + teil;
}

// Slots already set up are passed over, so repeated calls cost little. The order matters: stadium
// colours and kits enter the palette before the colour table is made from it, the side pictures
// read that table, and the name bar needs the rectangle and the own side.
void Spielszene_Ansicht_Einrichten() {
  const int tiefe = Screen_Bits();
  for (Spielansicht& a : Spielansichten) {
    if (a.Eingerichtet || a.Spiel_Id < 0 || a.Spielfeld == nullptr) continue;
    Spielfeld& s = *a.Spielfeld;
    if (s.ansicht_startzeit == 0) s.ansicht_startzeit = s.startzeit;
    bilder_freigeben(a);
    // These limits are written back into the match itself, not just used for this view.
    if (s.stadion_typ > 4) s.stadion_typ = 4;
    if (s.stadion_muster > 1) s.stadion_muster = 1;
    const bool voll = a.Typ == ANSICHT_VOLL;
    a.Bild = Bitmap_Anlegen(voll ? ANSICHT_BILD_BREITE_VOLL : ANSICHT_BILD_BREITE_HALB,
                            voll ? ANSICHT_BILD_HOEHE_VOLL : ANSICHT_BILD_HOEHE_HALB, tiefe == 15 ? 15 : 16);
    if (a.Bild == nullptr) continue;  // tried again next frame
    a.Hintergrund = Spielszene_Hintergrund_Nummer(a.Typ, s.stadion_typ, s.rasen_variante, s.stadion_muster,
                                                  s.stadion_streifen);
    const int handle = Resource_Datei_Tabelle[0].handle;
    if (handle >= 0 && ResFile_Typ(handle, a.Hintergrund) == RESF_GRAFIK)
      Load_Resource_Bitmap(a.Bild, handle, a.Hintergrund, a.Bild->bits, nullptr);
    a.Eingerichtet = 1;
    Spielszene_Rechtecke_Setzen(static_cast<int>(&a - Spielansichten));

    // The scene palette with both clubs' kits, and the players' remap tables.
    std::memcpy(a.Palette, Spielszene_Palette(), sizeof a.Palette);
    Spielszene_Stadion_Farben(s.stadion_typ, a.Palette);
    const uint8_t* heim = team_farben(s.team[0]);
    const uint8_t* gast = team_farben(s.team[1]);
    if (heim != nullptr) Trikot_Palette_Bauen(heim, gast, a.Palette);
    a.Trikot_Wahl = heim != nullptr && gast != nullptr ? Trikot_Auswaerts_Wahl(heim, gast) : 0;
    farbtabelle_bauen(a, a.Bild->bits);
    if (a.Arbeitsblock != nullptr) spielerfarben_setzen(a, s);

    // -1 stays when no managed club plays; with two managers the home side counts as the own one.
    a.Eigene_Seite = -1;
    a.Beide_Menschlich = 0;
    const bool heim_mensch = s.team[0] >= 0 && s.team[0] < Team_Anzahl() && Team_Hat_Manager(s.team[0]);
    const bool gast_mensch = s.team[1] >= 0 && s.team[1] < Team_Anzahl() && Team_Hat_Manager(s.team[1]);
    if (heim_mensch) a.Eigene_Seite = 0;
    if (gast_mensch) a.Eigene_Seite = 1;
    if (heim_mensch && gast_mensch) a.Eigene_Seite = 0, a.Beide_Menschlich = 1;
    team_bilder_bauen(a, s);
    Spielszene_Namensleiste_Bauen(static_cast<int>(&a - Spielansichten));
  }
}

int Spielszene_Aktive_Ansicht() {
  for (int i = 0; i < SPIELANSICHTEN; ++i)
    if (Spielansichten[i].Aktiv) return i;
  return -1;
}

Spielfeld* Spielszene_Aktives_Spiel() {
  const int i = Spielszene_Aktive_Ansicht();
  return i >= 0 ? Spielansichten[i].Spielfeld : nullptr;
}

// Gives 1 only when the active view changed. Hidden slots are passed over because their rectangles
// can lie under a visible one, and a click on the active view gives 0.
int Spielszene_Klick_Aktivieren() {
  if ((Maus_Tasten() & 1) == 0) return 0;
  for (int i = 0; i < SPIELANSICHTEN; ++i) {
    const Spielansicht& a = Spielansichten[i];
    if (!a.Sichtbar || a.Aktiv || !Maus_In_Rechteck(a.X, a.Y, a.Breite, a.Hoehe)) continue;
    for (Spielansicht& b : Spielansichten) b.Aktiv = 0;
    Spielansichten[i].Aktiv = 1;
    Neu_Zeichnen = 1;
    return 1;
  }
  return 0;
}

void Spielszene_Ansicht_Groesser(int slot) {
  if (slot < 0 || slot >= SPIELANSICHTEN) return;
  Spielansicht& a = Spielansichten[slot];
  if (a.Typ <= ANSICHT_VOLL) return;
  --a.Typ;
  a.Eingerichtet = 0;
  layout_und_rechtecke();
}

// The types run from full over wide to quarter, so one more is one size smaller. A quarter view
// closes instead, unless it is the last with a match, and the first slot still holding one becomes
// active.
void Spielszene_Ansicht_Kleiner(int slot) {
  if (slot < 0 || slot >= SPIELANSICHTEN) return;
  Spielansicht& a = Spielansichten[slot];
  if (a.Typ < ANSICHT_VIERTEL) {
    ++a.Typ;
    a.Eingerichtet = 0;
    layout_und_rechtecke();
    return;
  }
  int belegt = 0;
  for (const Spielansicht& b : Spielansichten) belegt += b.Spiel_Id >= 0;
  if (belegt <= 1) return;  // the last view stays
  if (a.Spielfeld != nullptr) a.Spielfeld->ansicht = 0;
  slot_leeren(a);
  for (Spielansicht& b : Spielansichten)
    if (b.Spiel_Id >= 0) {
      b.Aktiv = 1;
      break;
    }
  Neu_Zeichnen = 1;
  layout_und_rechtecke();
}

void Spielszene_Leer() {}

// ---- save game ---------------------------------------------------------------

namespace {
constexpr uint32_t kSlotBytes = 28;
}  // namespace

// A 4-byte flag, then 28 bytes a slot if the scene is loaded: the id at 0, the rectangle from 4,
// the type at 20 and the background at 24. Spielszene_Laden_Spielstand reads by these offsets, so
// both must change together.
bool Spielszene_Speichern(Disk_Datei* datei) {
  if (datei == nullptr) return false;
  uint8_t flag[4];
  Le32_Schreiben(flag, static_cast<uint32_t>(Spielszene_Geladen()));
  bool ok = Disk_Block_Schreiben(datei, flag, sizeof flag);
  if (!Spielszene_Geladen()) return ok;
  for (const Spielansicht& a : Spielansichten) {
    uint8_t b[kSlotBytes];
    const int32_t werte[7] = {a.Spiel_Id, a.X, a.Y, a.Breite, a.Hoehe, a.Typ, a.Hintergrund};
    for (int i = 0; i < 7; ++i) Le32_Schreiben(b + 4 * i, static_cast<uint32_t>(werte[i]));
    ok = Disk_Block_Schreiben(datei, b, sizeof b);
  }
  return ok;
}

// All slots are read and checked before one is changed, so a short or invalid block gives false
// and leaves the views as they were. The matches must be loaded earlier, as their ids are looked
// up here. The active view is not stored; the first slot with a match becomes it.
bool Spielszene_Laden_Spielstand(Disk_Datei* datei) {
  if (datei == nullptr) return false;
  uint8_t flag[4];
  if (!Disk_Block_Lesen(datei, flag, sizeof flag)) return false;
  bool ok = true;
  if (Le32_Lesen(flag) != 0) {
    uint8_t b[SPIELANSICHTEN][kSlotBytes];
    for (auto& slot : b)
      if (!Disk_Block_Lesen(datei, slot, kSlotBytes)) return false;
    // The file comes from outside: a slot is taken only with a type that
    // exists and a match id or -1; its rectangle is the table's for that type,
    // and a background outside the pitch pictures is none.
    for (auto& slot : b) {
      const auto id = static_cast<int32_t>(Le32_Lesen(slot));
      const auto typ = static_cast<int32_t>(Le32_Lesen(slot + 20));
      if (id < -1 || !typ_gueltig(typ)) return false;
    }
    // When the scene cannot be loaded, the slots' bytes have still been read, so the file stands
    // at the next block.
    if (Spielszenen_Laden()) {
      for (int i = 0; i < SPIELANSICHTEN; ++i) {
        Spielansicht& a = Spielansichten[i];
        a.Spiel_Id = static_cast<int32_t>(Le32_Lesen(b[i]));
        a.Typ = static_cast<int32_t>(Le32_Lesen(b[i] + 20));
        const auto hintergrund = static_cast<int32_t>(Le32_Lesen(b[i] + 24));
        a.Hintergrund = hintergrund >= ANSICHT_HINTERGRUND_ERSTER && hintergrund <= ANSICHT_HINTERGRUND_LETZTER
                            ? hintergrund
                            : -1;
        a.Eingerichtet = 0;
        Spielszene_Rechtecke_Setzen(i);
      }
      Spielszene_Spielfelder_Holen();
      Spielszene_Sichtbarkeit();
      Spielszene_Ansicht_Einrichten();
      Spielszene_Beobachtet_Setzen();
      Ansicht_Layout = Spielszene_Layout_Bestimmen();
      Neu_Zeichnen = 1;
    }
  }
  for (Spielansicht& a : Spielansichten) a.Aktiv = 0;
  for (Spielansicht& a : Spielansichten)
    if (a.Spiel_Id >= 0) {
      a.Aktiv = 1;
      break;
    }
  return ok;
}

namespace {

// Today's matches that have a match object, in match-day order.
std::vector<Spielfeld*> heutige_spiele() {
  std::vector<Spielfeld*> spiele;
  const int n = Spieltag_Anzahl_Spiele(nullptr);
  if (n <= 0) return spiele;
  std::vector<int32_t> ids(static_cast<std::size_t>(n));
  Spieltag_Anzahl_Spiele(ids.data());
  // A competition's element holds far fewer games than this.
  static int32_t locks[1 + 4096];
  // locks[0] holds the count and the match ids follow from index 1. The clamp keeps the loop
  // inside the array, which is static and so shared by all calls.
  for (const int32_t w : ids) {
    locks[0] = 0;
    if (!Spieltag_Spiele_Holen(w, locks)) continue;
    const int32_t anzahl = std::clamp(locks[0], 0, 4096);
    for (int32_t i = 1; i <= anzahl; ++i)
      if (Spielfeld* s = Spielfeld_Zeiger(locks[i])) spiele.push_back(s);
  }
  return spiele;
}

std::vector<int32_t> laufende_spiele() {
  std::vector<int32_t> ids;
  for (const Spielfeld* s : heutige_spiele())
    if (s->aktiv && !s->beendet) ids.push_back(s->spiel);
  return ids;
}

}  // namespace

int32_t Spielszene_Anzahl_Beobachtet() { return Spielszene_Beobachtete_Holen(nullptr, 0); }

// With a null list every running match with view mark 1 or 2 is counted; otherwise at most max are
// stored and their number is returned.
int32_t Spielszene_Beobachtete_Holen(Spielfeld** spiele, int32_t max) {
  int32_t n = 0;
  for (Spielfeld* s : heutige_spiele()) {
    if (!s->aktiv || s->beendet || (s->ansicht != 1 && s->ansicht != 2)) continue;
    if (spiele == nullptr) {
      ++n;
    } else if (n < max) {
      spiele[n++] = s;
    }
  }
  return n;
}

// In order of preference: the first active match with a manager's club, the last match with view
// mark 1, the last active match, else -1.
int32_t Spielszene_Eigenes_Spiel() {
  const std::vector<Spielfeld*> spiele = heutige_spiele();
  int32_t beobachtet = -1, aktiv = -1;
  for (const Spielfeld* s : spiele) {
    if (!s->aktiv) continue;
    if (Team_Hat_Manager(s->team[0]) || Team_Hat_Manager(s->team[1])) return s->spiel;
    aktiv = s->spiel;
  }
  for (const Spielfeld* s : spiele)
    if (s->ansicht == 1) beobachtet = s->spiel;
  return beobachtet >= 0 ? beobachtet : aktiv;
}

// Wraps at the end: with 10, 11 and 12 running, 12 leads to 10. An id that is not running gives
// -1.
int32_t Spielszene_Naechstes_Spiel(int32_t id) {
  const std::vector<int32_t> ids = laufende_spiele();
  for (std::size_t i = 0; i < ids.size(); ++i)
    if (ids[i] == id) return ids[(i + 1) % ids.size()];
  return -1;
}

// Starts at the second entry because the first has none before it: with 10, 11 and 12 running, 11
// gives 10 while 10 falls through to 12. An id not in the list also gets the last one.
int32_t Spielszene_Voriges_Spiel(int32_t id) {
  const std::vector<int32_t> ids = laufende_spiele();
  if (ids.empty()) return -1;
  for (std::size_t i = 1; i < ids.size(); ++i)
    if (ids[i] == id) return ids[i - 1];
  return ids.back();
}

// Changes the id but not the pointer, which leads to the old match until
// Spielszene_Spielfelder_Holen runs. False means the slot was left as it was.
bool Spielszene_Spiel_Setzen(int slot, int32_t id) {
  if (slot < 0 || slot >= SPIELANSICHTEN || id < 0) return false;
  Spielansicht& a = Spielansichten[slot];
  if (a.Spiel_Id == id || Spielfeld_Zeiger(id) == nullptr) return false;
  if (a.Eingerichtet)
    if (Spielfeld* alt = Spielfeld_Zeiger(a.Spiel_Id)) alt->ansicht = 0;
  a.Spiel_Id = id;
  a.Eingerichtet = 0;
  return true;
}

// Wide rows are picked by y alone, margins included, while a quarter must contain the point: the
// upper quarters end at y = 236, so 239 finds none. Ansicht_Layout has to match the slots' types.
int Spielszene_Ansicht_Unter(int32_t x, int32_t y) {
  const auto typ_in = [](int erster, int32_t typ) {
    for (int i = erster; i < erster + 2; ++i)
      if (Spielansichten[i].Typ == typ) return i;
    return -1;
  };
  const auto viertel_unter = [x, y](int erster) {
    for (int i = erster; i < erster + 2; ++i) {
      const Spielansicht& a = Spielansichten[i];
      if (a.Typ == ANSICHT_VIERTEL && x >= a.X && x < a.X + a.Breite && y >= a.Y && y < a.Y + a.Hoehe) return i;
    }
    return -1;
  };
  switch (Ansicht_Layout) {
    case 0:
      for (int i = 0; i < SPIELANSICHTEN; ++i)
        if (Spielansichten[i].Typ == ANSICHT_VOLL) return i;
      return -1;
    case 1: return y < 240 ? typ_in(0, ANSICHT_BREIT) : typ_in(2, ANSICHT_BREIT);
    case 2: return y < 240 ? viertel_unter(0) : viertel_unter(2);
    case 3: return y < 240 ? typ_in(0, ANSICHT_BREIT) : viertel_unter(2);
    case 4: return y > 240 ? typ_in(2, ANSICHT_BREIT) : viertel_unter(0);
    default: return -1;
  }
}

// The chosen match becomes the active view and grows into free room: wide when its partner slot is
// empty, full when the other row is empty too. For slot 3 the partner is 2 and the other row 0 and
// 1; with all three empty it fills the screen. The slot is used as an index only after
// Spielszene_Spiel_Setzen has accepted it.
bool Spielszene_Spiel_Gewaehlt(int slot, int32_t id) {
  const bool neu = Spielszene_Spiel_Setzen(slot, id);
  if (neu) {
    for (Spielansicht& b : Spielansichten) b.Aktiv = 0;
    Spielansicht& a = Spielansichten[slot];
    a.Aktiv = 1;
    const int zeile = slot & 2;
    if (a.Typ != ANSICHT_VOLL && Spielansichten[partner(slot)].Spiel_Id < 0) {
      a.Typ = ANSICHT_BREIT;
      if (Spielansichten[zeile ^ 2].Spiel_Id < 0 && Spielansichten[(zeile ^ 2) + 1].Spiel_Id < 0) a.Typ = ANSICHT_VOLL;
    }
    Spielszene_Spielfelder_Holen();
  }
  layout_und_rechtecke();
  return neu;
}
