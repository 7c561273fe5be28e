/*
 * Builds, steers and draws the floating list of goals and cards, one frame per call of
 * Spielszene_Ereignisse_Fenster. Each frame reads the match's events afresh, derives the list
 * height from them, then handles the mouse, limits the position and draws. The height has to come
 * first, because the close button hangs below the list and the limits depend on it. Position, drag
 * state and pictures live in one static set shared by the view slots, so a window moved in one
 * view appears at the same place in another.
 */
#include "match/spielszene_ereignisse.h"

#include <algorithm>
#include <cstdio>

#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "graphics/font.h"
#include "graphics/resfile.h"
#include "graphics/screen.h"
#include "graphics/text.h"
#include "match/spielfeld.h"
#include "match/spielfeld_ereignis.h"
#include "match/spielansicht.h"
#include "match/stadion_sound.h"
#include "records/spieler.h"
#include "records/wert_zugriff.h"
#include "platform/maus.h"
#include "records/spiele.h"
#include "graphics/haken.h"

namespace {

constexpr uint32_t kTor = SPIELFELD_EREIGNIS_TORSCHUETZE;
constexpr int32_t kSoundKlick = 13;
constexpr uint32_t kKarten = SPIELFELD_EREIGNIS_GELB | SPIELFELD_EREIGNIS_GELBROT | SPIELFELD_EREIGNIS_ROT;

// Gives an empty string for nobody, so the result can go straight into a %s and a caller can test
// its first character.
const char* name_von(const char* (*name)(int32_t), int32_t spieler) {
  if (spieler <= 0 || spieler == 32767 || name == nullptr) return "";
  const char* n = name(spieler);
  return n != nullptr ? n : "";
}

}  // namespace

bool Ereignisse_Gelistet(uint32_t code) { return (code & (kTor | kKarten)) != 0; }

// Three events need 3 * 12 + 12 = 48 pixels; a single one needs 24, the same as the empty list
// with its one sentence.
int32_t Ereignisse_Listen_Hoehe(int32_t anzahl) {
  return anzahl <= 0 ? EREIGNISSE_LEER_HOEHE : anzahl * EREIGNISSE_ZEILE + EREIGNISSE_ZEILE;
}

const char* Ereignisse_Keine() { return "Noch keine Ereignisse..."; }

std::vector<std::string> Ereignisse_Zeilen(const std::vector<Spiele_Ereignis_Daten>& ereignisse,
                                           const Ereignisse_Farben& f, const char* (*name)(int32_t spieler)) {
  std::vector<std::string> zeilen;
  // The score is not read from the record but counted up here, so the events must arrive in the
  // order they happened: home, guest, home gives 1:0, 1:1, 2:1.
  int heim = 0, gast = 0;
  char z[512];
  for (const Spiele_Ereignis_Daten& e : ereignisse) {
    const uint32_t code = static_cast<uint32_t>(e.code);
    if (!Ereignisse_Gelistet(code)) continue;
    const bool heim_seite = (code & SPIELFELD_EREIGNIS_SEITE_0) != 0;
    const char* tab = heim_seite ? "^tl0115" : "^tl0230";
    if (code & kTor) {
      (heim_seite ? heim : gast) += 1;
      // Stays empty without an assist, so the brackets vanish along with the name. A name too long
      // for the buffer is cut by snprintf.
      char vorlage[64] = "";
      if (const char* v = name_von(name, e.zweiter_spieler); *v != '\0')
        std::snprintf(vorlage, sizeof vorlage, " (%s)", v);
      // The goal is counted before this line is written, so the score shown includes it. The home
      // side's name starts at tab 115, the guest's at 230.
      std::snprintf(z, sizeof z, "^c%05d^tr0035%d^tl0037:^tl0041%d^c%05d^tr0068%d^tl0070.Minute%s^c%05d%s^c%05d%s",
                    f.spielstand, heim, gast, f.minute, e.minute, tab, f.name, name_von(name, e.spieler), f.vorlage,
                    vorlage);
    } else {
      // No colour is set before the minute, so it takes whichever is active in front of the line;
      // the window puts white there.
      std::snprintf(z, sizeof z, "^tr0068%d^tl0070.Minute%s^c%05d%s", e.minute, tab, f.name, name_von(name, e.spieler));
    }
    zeilen.emplace_back(z);
  }
  return zeilen;
}

namespace {

Ereignisse_Fenster fenster;

struct Bilder {
  // Null means not loaded yet; laden fills in just those, and Spielszene_Ereignisse_Freigeben
  // gives them back.
  Bitmap* oben = nullptr;
  Bitmap* unten = nullptr;
  Bitmap* schliessen = nullptr;
  Bitmap* symbol[5] = {};
};
Bilder bilder;

// Missing pictures are loaded each frame at the page's depth; one that is not
// in the installation stays missing and is left out of the drawing.
void laden(Bitmap*& b, int32_t nummer) {
  if (b != nullptr) return;
  const int handle = Resource_Datei_Tabelle[0].handle;
  // The type is checked before loading, so a number that is absent or holds something other than a
  // picture leaves the pointer null.
  if (handle >= 0 && ResFile_Typ(handle, nummer) == RESF_GRAFIK)
    b = static_cast<Bitmap*>(Load_Resource(handle, nummer, Screen_Bits(), nullptr));
}

void zeigen(const Bitmap* b, Bitmap* seite, int32_t x, int32_t y) {
  if (b != nullptr) Bitmap_Blit_Transparent(b, 0, 0, b->breite, b->hoehe, seite, x, y);
}

// A number that names nobody (no assist is -1) gives no name: the model's
// text for a missing player must not reach the page.
const char* spieler_name(int32_t nummer) {
  if (nummer < 0 || nummer >= Spieler_Anzahl()) return "";
  return Spieler_String(SP_NAME, nummer, nullptr, WERT_LESEN);
}

}  // namespace

Ereignisse_Fenster& Ereignisse_Fenster_Holen() { return fenster; }

void Ereignisse_Begrenzen(int32_t* x, int32_t* y, int32_t oben_breite, int32_t oben_hoehe, int32_t listen_hoehe,
                          int32_t unten_hoehe) {
  // The right and bottom limits are applied last and therefore win when the window is too large
  // for both. With a title 360 wide and 30 high, x stays within 12 to 253 and y starts at 35; a
  // list of 48 with a foot of 8 lets y go down to 419.
  if (*x - 7 < 5) *x = 12;
  if (*y - oben_hoehe < 5) *y = 5 + oben_hoehe;
  if (*x - 7 + oben_breite > 606) *x = 613 - oben_breite;
  if (*y + listen_hoehe + unten_hoehe > 475) *y = 475 - listen_hoehe - unten_hoehe;
}

void Spielszene_Ereignisse_Freigeben() {
  bilder.oben = Bitmap_Befreien(bilder.oben);
  bilder.unten = Bitmap_Befreien(bilder.unten);
  bilder.schliessen = Bitmap_Befreien(bilder.schliessen);
  for (Bitmap*& b : bilder.symbol) b = Bitmap_Befreien(b);
  // Ends a running drag, so a window opened again does not stick to the mouse. The position is
  // kept.
  fenster.ziehen = false;
}

int Spielszene_Ereignisse_Fenster(int slot, Bitmap* seite) {
  if (slot < 0 || slot >= SPIELANSICHTEN || seite == nullptr) return -1;
  Spielansicht& a = Spielansichten[slot];
  if (!a.Ticker_An || a.Spielfeld == nullptr) return -1;
  const Spielfeld& s = *a.Spielfeld;
  laden(bilder.oben, EREIGNISSE_BILD_OBEN);
  laden(bilder.unten, EREIGNISSE_BILD_UNTEN);
  laden(bilder.schliessen, EREIGNISSE_BILD_SCHLIESSEN);
  for (int i = 0; i < 5; ++i) laden(bilder.symbol[i], EREIGNISSE_SYMBOLE + i);
  // Substitute sizes keep the layout and the mouse areas usable when a picture could not be
  // loaded.
  const int32_t oben_b = bilder.oben ? bilder.oben->breite : EREIGNISSE_BREITE + 10;
  const int32_t oben_h = bilder.oben ? bilder.oben->hoehe : 30;
  const int32_t unten_h = bilder.unten ? bilder.unten->hoehe : 8;

  // The match's goals and cards so far, as its record holds them.
  std::vector<Spiele_Ereignis_Daten> alle;
  Spiele_Ereignis_Daten e{};
  if (Spiele_Get_Spiel(s.spiel, false) != nullptr)
    for (bool da = Spiele_Erstes_Ereignis(s.spiel, &e); da; da = Spiele_Naechstes_Ereignis(&e)) alle.push_back(e);
  // Uses the same filter and order as Ereignisse_Zeilen, so entry i here belongs to text line i
  // there; the card pictures rely on that.
  std::vector<uint32_t> gelistet;
  for (const Spiele_Ereignis_Daten& d : alle)
    if (Ereignisse_Gelistet(static_cast<uint32_t>(d.code))) gelistet.push_back(static_cast<uint32_t>(d.code));
  fenster.listen_hoehe = Ereignisse_Listen_Hoehe(static_cast<int32_t>(gelistet.size()));

  // Dragging by the title bar; a click on the close button switches it off.
  const bool taste = (Maus_Tasten() & 1) != 0;
  // True just in the frame where the button goes down. Holding it and moving onto the close button
  // or title bar triggers nothing.
  const bool klick = taste && !fenster.taste_vorher;
  fenster.taste_vorher = taste;
  if (klick && Maus_In_Rechteck(fenster.x + EREIGNISSE_SCHLIESSEN_X, fenster.y + fenster.listen_hoehe,
                                EREIGNISSE_SCHLIESSEN_BREITE, EREIGNISSE_SCHLIESSEN_HOEHE)) {
    Stadion_Sound_Play(kSoundKlick, 320, 320);
    a.Ticker_An = 0;
    Spielszene_Ereignisse_Freigeben();
    // Leaves before anything is drawn, since the pictures have just been freed.
    return -1;
  }
  if (klick && Maus_In_Rechteck(fenster.x - 5, fenster.y - oben_h, oben_b, oben_h)) {
    fenster.ziehen = true;
    // Remembers where the window was gripped: with the mouse at 200 and x at 140 the offset is 60,
    // so moving the mouse to 230 puts x at 170.
    fenster.zieh_dx = Maus_X() - fenster.x;
    fenster.zieh_dy = Maus_Y() - fenster.y;
  }
  if (!taste) fenster.ziehen = false;
  if (fenster.ziehen) fenster.x = Maus_X() - fenster.zieh_dx, fenster.y = Maus_Y() - fenster.zieh_dy;
  // Needed without a drag too: a new goal or card makes the list 12 pixels higher and could push
  // the foot past the limit. During a drag the position is recomputed from the mouse each frame,
  // so the correction does not add up.
  Ereignisse_Begrenzen(&fenster.x, &fenster.y, oben_b, oben_h, fenster.listen_hoehe, unten_h);

  const int32_t x = fenster.x, y = fenster.y;
  Font* font = Font_Get(9);
  zeigen(bilder.oben, seite, x - 5, y - oben_h);
  // Centres the 26 pixel crest in the title bar; a bar of 30 leaves 2 pixels above and below.
  const int32_t wy = y - oben_h + (oben_h - 26) / 2;
  if (s.team[0] >= 0) Text_Bild_Wappen_Zeichnen(s.team[0], seite, x - 1, wy, 1, 26, 26);
  // Mirrors the left crest: both keep 4 pixels from the outer edge of the title bar, which starts
  // at x - 5. A negative team number draws no crest.
  if (s.team[1] >= 0) Text_Bild_Wappen_Zeichnen(s.team[1], seite, x - 9 + oben_b - 26, wy, 1, 26, 26);
  if (font != nullptr)
    Text_Ausgabe(seite, font, "^c%05d^tz%04dEreignisse zum Spiel.", x - 5, y - oben_h / 2 + 4, Grafik_Farbe(15, 15, 15),
                 oben_b / 2);
  // The list lies darkened over the scene.
  Bitmap_Blit_Abdunkeln(seite, x, y, EREIGNISSE_BREITE, fenster.listen_hoehe, seite, x, y, 70);
  if (font != nullptr) {
    if (gelistet.empty()) {
      Text_Ausgabe(seite, font, "^c%05d%s", x + 8, y + 15, Grafik_Farbe(13, 13, 14), Ereignisse_Keine());
    } else {
      const Ereignisse_Farben farben{Grafik_Farbe(15, 12, 4), Grafik_Farbe(12, 12, 14), Grafik_Farbe(15, 15, 15),
                                     Grafik_Farbe(10, 10, 12)};
      const std::vector<std::string> zeilen = Ereignisse_Zeilen(alle, farben, &spieler_name);
      for (std::size_t i = 0; i < zeilen.size() && i < gelistet.size(); ++i) {
        // Top of the row; the text is set 9 pixels lower. With y at 120 the third line has its top
        // at 120 + 6 + 24 = 150 and its text at 159.
        const int32_t zy = y + 6 + static_cast<int32_t>(i) * EREIGNISSE_ZEILE;
        const uint32_t code = gelistet[i];
        // The card events show their card at the line's left.
        if (code & SPIELFELD_EREIGNIS_GELBROT) {
          // Tested before red and yellow, so a code carrying several card bits still shows this
          // pair, the second picture 8 pixels further right.
          zeigen(bilder.symbol[3], seite, x + 4, zy);
          zeigen(bilder.symbol[4], seite, x + 12, zy);
        } else if (code & SPIELFELD_EREIGNIS_ROT) {
          zeigen(bilder.symbol[2], seite, x + 4, zy);
        } else if (code & SPIELFELD_EREIGNIS_GELB) {
          zeigen(bilder.symbol[3], seite, x + 4, zy);
        }
        Text_Ausgabe(seite, font, "^c%05d%s", x, zy + 9, Grafik_Farbe(15, 15, 15), zeilen[i].c_str());
      }
    }
  }
  zeigen(bilder.unten, seite, x - 5, y + fenster.listen_hoehe);
  zeigen(bilder.schliessen, seite, x + EREIGNISSE_SCHLIESSEN_X, y + fenster.listen_hoehe);

  // The hand over the title bar (also while it is dragged), the arrow over
  // the rest of the window.
  if (fenster.ziehen || Maus_In_Rechteck(x - 5, y - oben_h, oben_b, oben_h)) return EREIGNISSE_ZEIGER_TITEL;
  // The title and foot pictures may differ in width, so the wider one decides where the arrow
  // applies.
  const int32_t unten_b = bilder.unten ? bilder.unten->breite : oben_b;
  if (Maus_In_Rechteck(x - 5, y, std::max(oben_b, unten_b), fenster.listen_hoehe + unten_h))
    return EREIGNISSE_ZEIGER_FENSTER;
  return -1;
}
