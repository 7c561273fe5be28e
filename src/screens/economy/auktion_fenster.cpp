/*
 * Draws the auction window, where the bids for one player stand as bars side by side, and turns
 * clicks and number keys into slot choices. Opening loads the images into one shared state; the
 * player's panel is then painted once into the loaded backdrop, so it needs a successful opening
 * first. Each frame copies that backdrop to the page, adds bars, arms, bid rows and the countdown
 * on top and then shows the page. Input is polled separately and reports slots without judging the
 * bids. Closing frees the images and, if a snapshot was taken, puts the earlier page back.
 */
#include "screens/economy/auktion_fenster.h"

#include <algorithm>

#include "economy/auktion.h"
#include "records/bank.h"
#include "economy/richter.h"
#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "graphics/bitmap_formen.h"
#include "graphics/font.h"
#include "graphics/resfile.h"
#include "graphics/screen.h"
#include "graphics/sound_slots.h"
#include "graphics/spieler_gesicht.h"
#include "graphics/text.h"
#include "host/cp1252.h"
#include "records/spieler.h"
#include "model/spieler_staerke.h"
#include "records/team.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "platform/anzeige.h"
#include "platform/fenster.h"
#include "platform/maus.h"
#include "platform/temp.h"
#include "platform/timer.h"
#include "squad/assis.h"
#include "screens/squad/spieler_einsetzen.h"
#include "screens/kit/seiten_zeichnen.h"
#include "screens/squad/spieler_entwicklung.h"

namespace {

constexpr int kFont = 15;
constexpr int kTextX = 162;
// The centre of the portrait frame, not its corner: portrait() subtracts half the frame's width
// and height.
constexpr int kPortraitX = 49, kPortraitY = 236;
constexpr int kUhrX = 500, kUhrY = 224;
// A bidder's row: his club, his bid's worth, the fee or the kind of offer;
// the salary and the months stand further right.
constexpr int kZeileVerein = 20, kZeileWertung = 118, kZeileArt = 206;
// The marking sound, a one-shot effect placed in the middle of the stereo field.
constexpr int kSoundGewaehlt = 12;
constexpr int kSoundMitteX = 320;
// Inside the portrait frame: the face, and the 2 x 2 attribute symbols beside
// it, one in each quarter of their field, the best at its top left.
constexpr int kGesichtX = 6, kGesichtY = 7;
constexpr int kSymbolX = AUKTION_SYMBOLE_X, kSymbolY = AUKTION_SYMBOLE_Y;
constexpr int kSymbolDX = AUKTION_SYMBOLE_DX, kSymbolDY = AUKTION_SYMBOLE_DY;
constexpr int kSymbole = 4;

// Owns its bitmaps. A null backdrop means that no window is open, and the panel and frame drawing
// return at once on it.
struct Fenster {
  Bitmap* hintergrund = nullptr;  // the backdrop with the player's panel drawn in
  Bitmap* arme[AUKTION_SLOTS] = {};
  Bitmap* balken = nullptr;
  Bitmap* markiert = nullptr;
  // The marks as last drawn, kept so that the sound plays on the change to marked and not on each
  // frame.
  bool markiert_vorher[AUKTION_SLOTS] = {};
  bool taste_vorher = false;
  // The page as it was before the window, put back when it closes while the
  // arbiter's progress bar is open: the bar then stands as it was.
  Bitmap* vorher = nullptr;
};
Fenster f;

// Loads the 15-bit form of an image on a 15-bit screen and the 16-bit form on any other. The
// caller owns the result and must check it for null.
Bitmap* bild_laden(int nummer) {
  return Resource_Grafik_Offen_Laden(Resource_Datei_Tabelle[0].handle, nummer, Screen_Bits() == 15 ? 15 : 16);
}

// Leaves f.vorher alone on purpose: closing calls this first and still needs the snapshot
// afterwards. The results are stored back because later calls test these pointers.
void freigeben() {
  f.hintergrund = Bitmap_Befreien(f.hintergrund);
  for (Bitmap*& b : f.arme) b = Bitmap_Befreien(b);
  f.balken = Bitmap_Befreien(f.balken);
  f.markiert = Bitmap_Befreien(f.markiert);
}

// The middle of a slot's column, not its left edge. Drawing and hit tests both start from it, so
// what is seen and what can be clicked stay together.
int32_t spalte_x(int slot) { return AUKTION_SPALTE_X0 + slot * AUKTION_SPALTE_ABSTAND; }

// Page 1 when there is one, otherwise page 0; null when neither exists, which callers have to
// check.
Bitmap* seite() { return Screen_Seiten.seite[1] != nullptr ? Screen_Seiten.seite[1] : Screen_Seiten.seite[0]; }

// Without page 1 the drawing went straight to page 0, and there is nothing to bring forward.
void zeigen() {
  if (Screen_Seiten.seite[1] != nullptr) Screen_Seite_Zeigen(1);
}

}  // namespace

// Returns false below 15 bits of colour, without a page or when an image is missing. Anything left
// from an earlier opening is freed first, so opening twice does not leak.
bool Auktion_Fenster_Oeffnen(int32_t, bool ueber_balken) {
  freigeben();
  f.vorher = Bitmap_Befreien(f.vorher);
  if (Screen_Bits() < 15 || seite() == nullptr) return false;
  f.hintergrund = bild_laden(AUKTION_HINTERGRUND);
  for (int i = 0; i < AUKTION_SLOTS; ++i) f.arme[i] = bild_laden(AUKTION_ARME + i);
  f.balken = bild_laden(AUKTION_BALKEN);
  f.markiert = bild_laden(AUKTION_BALKEN_MARKIERT);
  // All images or none: the frame drawing checks the backdrop alone and uses the arms and bars
  // without further tests.
  bool da = f.hintergrund && f.balken && f.markiert;
  for (Bitmap* b : f.arme) da = da && b;
  if (!da) {
    freigeben();
    return false;
  }
  // Forgets the marks of an earlier auction; otherwise a slot marked then would stay silent when
  // first marked now.
  for (bool& m : f.markiert_vorher) m = false;
  f.taste_vorher = Maus_Tasten() != 0;
  // Clicks made before the window appeared must not count as choices in it.
  Maus_Klicks_Verwerfen();
  // The copy has to be taken before the first frame overwrites the page. If it cannot be created
  // the window still opens, and closing then restores nothing.
  if (ueber_balken) {
    Bitmap* page = seite();
    f.vorher = Bitmap_Anlegen(page->breite, page->hoehe, page->bits);
    if (f.vorher) Bitmap_Blit(page, 0, 0, page->breite, page->hoehe, f.vorher, 0, 0);
  }
  return true;
}

void Auktion_Fenster_Schliessen() {
  freigeben();
  if (f.vorher) {
    if (Bitmap* page = seite()) {
      Bitmap_Blit(f.vorher, 0, 0, f.vorher->breite, f.vorher->hoehe, page, 0, 0);
      zeigen();
    }
    f.vorher = Bitmap_Befreien(f.vorher);
  }
  // Clicks still waiting were meant for this window and must not reach the screen that follows.
  Maus_Klicks_Verwerfen();
}

namespace {

// The left and top edges belong to the area, the right and bottom ones do not.
bool ueber_armen(int slot, int x, int y) {
  const int32_t mitte = spalte_x(slot);
  return x >= mitte - AUKTION_ARME_BREITE / 2 && x < mitte + AUKTION_ARME_BREITE / 2 && y >= AUKTION_ARME_Y &&
         y < AUKTION_ARME_Y + AUKTION_ARME_HOEHE;
}
// Measured upwards from the bottom edge, over the full height of the trough, so a low or empty bar
// can be clicked anywhere in it.
bool ueber_balken(int slot, int x, int y) {
  const int32_t mitte = spalte_x(slot);
  return x >= mitte - AUKTION_BALKEN_BREITE / 2 && x < mitte + AUKTION_BALKEN_BREITE / 2 &&
         y >= AUKTION_BALKEN_UNTEN - AUKTION_BALKEN_HOEHE && y < AUKTION_BALKEN_UNTEN;
}

// The portrait: the frame tinted in the colour of the player's position, his
// face in it and his best special attributes beside the face, each symbol
// edged in the same colour. Without the frame or the symbols nothing is drawn.
bool portrait(Bitmap* ziel, int32_t spnr, int32_t team) {
  Bitmap* rahmen = bild_laden(AUKTION_PORTRAIT_RAHMEN);
  if (!rahmen) return false;
  Bitmap* symbole = bild_laden(SPIELER_SYMBOL_BOGEN);
  if (!symbole) {
    Bitmap_Befreien(rahmen);
    return false;
  }
  // A player without a club has no squad flags and no shirt colours; 0 and null stand in for them.
  const uint32_t flags = team >= 0 ? Teamspieler_Flags(team, spnr) : 0u;
  Farbe_16 farbe = 0;
  Spieler_Positionsfarbe_Index(Spieler_Art(spnr), flags, &farbe);
  // The frame is source and target at once: it is tinted in place before face and symbols go in,
  // so these keep their own colours.
  Bitmap_Blit_Einfaerben_Maske(rahmen, 0, 0, rahmen->breite, rahmen->hoehe, rahmen, 0, 0, farbe);
  const auto* trikot = team >= 0 ? Team_Farben(team) : nullptr;
  // Packs two values into one number, the skin in the low four bits: hair 3 and skin 2 give 3 * 16
  // + 2 = 50.
  const int32_t haut = Spieler_Haarfarbe(spnr) * 16 + Spieler_Hautfarbe(spnr);
  Spieler_Gesicht_Erzeugen(rahmen, kGesichtX, kGesichtY, spnr,
                           static_cast<uint32_t>(Spieler_Wert(SP_GESICHT, spnr, 0, WERT_LESEN)), haut, 0, trikot);
  int32_t beste[kSymbole] = {};
  const int n = Spieler_Beste_Attribute_Ermitteln(spnr, beste, kSymbole);
  for (int i = 0; i < n; ++i) {
    // Fills row by row: index 1 is top right, index 2 bottom left, index 3 bottom right. With
    // fewer attributes the later quarters stay plain frame.
    const int x = kSymbolX + (i % 2) * kSymbolDX, y = kSymbolY + (i / 2) * kSymbolDY;
    // One pixel larger than the symbol on each side, which leaves the edge visible. Setting the
    // lowest bit keeps the edge colour from ever being 0.
    Bitmap_Rechteck_Fuellen(rahmen, x - 1, y - 1, SPIELER_SYMBOL_BREITE + 2, SPIELER_SYMBOL_HOEHE + 2, farbe | 1u);
    Bitmap_Blit_Transparent(symbole, beste[i] * SPIELER_SYMBOL_BREITE, 0, SPIELER_SYMBOL_BREITE, SPIELER_SYMBOL_HOEHE,
                            rahmen, x, y);
  }
  Bitmap_Blit_Transparent(rahmen, 0, 0, rahmen->breite, rahmen->hoehe, ziel, kPortraitX - rahmen->breite / 2,
                          kPortraitY - rahmen->hoehe / 2);
  Bitmap_Befreien(symbole);
  Bitmap_Befreien(rahmen);
  return true;
}

}  // namespace

// The player's panel, drawn into the backdrop so that every frame shows it.
void Auktion_Fenster_Spieler(int32_t spnr) {
  // Meant for one call per opening, since the backdrop is not reloaded in between and a second
  // panel would be drawn over the first. If the portrait fails, the text is left out too.
  if (!f.hintergrund) return;
  Bitmap* ziel = f.hintergrund;
  const int32_t team = Team_Finde_Spieler(spnr, -1);
  if (!portrait(ziel, spnr, team)) return;
  Font* font = Font_Get(kFont);
  const Farbe_16 farbe = Grafik_Farbe_256(112, 142, 221);
  const bool markt = team == Team_Transfermarkt();
  const char* verein = team < 0 ? "" : markt ? Team_Name(team) : Team_Kurzname(team);
  // True for a club with a manager and no assistant found for transfers; its name is then drawn in
  // a colour of its own.
  const bool selbst = team >= 0 && Team_Hat_Manager(team) && Assis_Finde_Assistent(team, ASSI_TRANSFERS) < 0;
  const Farbe_16 vereinsfarbe = !markt && selbst ? Grafik_Farbe(15, 10, 0) : farbe;
  Text_Ausgabe(ziel, font, "^c%05d%s", kTextX, 210, farbe, Spieler_String(SP_NAME_LAND, spnr, nullptr, WERT_LESEN));
  Text_Ausgabe(ziel, font, "^c%05dStärke: %d"_w, kTextX, 224, farbe, Spieler_Staerke(spnr));
  Text_Ausgabe(ziel, font, "^c%05d%d Jahre", kTextX, 238, farbe, Spieler_Alter(spnr));
  Text_Ausgabe(ziel, font, "^c%05d%s", kTextX, 252, farbe, Spieler_Positionswort(spnr));
  Text_Ausgabe(ziel, font, "^c%05d%s", kTextX, 266, vereinsfarbe, verein);
}

namespace {

// The order decides: a loan fee wins over both club tests, and a bid by the player's own club
// counts as an extension before the transfer market is considered. Amounts are in thousands, so
// 250 is shown as 250000.
const char* art_text(const Transfer_Angebot& a) {
  if (a.abloese != 0) return "";
  if (a.leihgebuehr != 0) return Temp_Sprintf("%s (leih.)", Geld_String(a.leihgebuehr * 1000.0f, a.bieter, -1, 0));
  if (a.bieter == a.besitzer) return "Verlängerung"_w;
  if (a.besitzer == Team_Transfermarkt()) return "ablösefrei"_w;
  return "frei ab Vertragsende";
}

}  // namespace

// The three arrays are indexed by slot; a null bid is an empty slot, whose value and mark are not
// read. `unten` and `oben` are the values of an empty and a full bar. A `letzter` that matches no
// slot highlights nobody.
void Auktion_Fenster_Zeichnen(const Transfer_Angebot* const* angebote, const int32_t* werte, const bool* markiert,
                              int32_t letzter, int32_t rest_ms, int32_t unten, int32_t oben) {
  Bitmap* ziel = seite();
  if (!ziel || !f.hintergrund) return;
  Bitmap_Blit(f.hintergrund, 0, 0, f.hintergrund->breite, f.hintergrund->hoehe, ziel, 0, 0);
  Font* font = Font_Get(kFont);
  const Farbe_16 farbe = Grafik_Farbe_256(112, 142, 221);
  const Farbe_16 gold = Grafik_Farbe_256(240, 200, 80);
  const Farbe_16 hell = Grafik_Farbe_256(44, 64, 130);
  const int mx = Maus_X(), my = Maus_Y();
  // At least 1, because the bar height is divided by it and both limits may be equal.
  const int32_t spanne = std::max(oben - unten, 1);
  int zeile = 0;
  for (int i = 0; i < AUKTION_SLOTS; ++i) {
    const Transfer_Angebot* a = angebote[i];
    if (!a) continue;
    const int32_t x = spalte_x(i);
    Bitmap* arme = f.arme[i];
    // Under the mouse the arms stand on a lit plate and the bar's trough is edged.
    if (ueber_armen(i, mx, my))
      Bitmap_Rechteck_Fuellen(ziel, x - arme->breite / 2, AUKTION_ARME_Y, arme->breite, arme->hoehe, hell);
    if (ueber_balken(i, mx, my))
      seiten::rahmen_bei(ziel, x - AUKTION_BALKEN_BREITE / 2 - 2, AUKTION_BALKEN_UNTEN - AUKTION_BALKEN_HOEHE - 2,
                         AUKTION_BALKEN_BREITE + 4, AUKTION_BALKEN_HOEHE + 3, gold);
    Bitmap_Blit_Transparent(arme, 0, 0, arme->breite, arme->hoehe, ziel, x - arme->breite / 2, AUKTION_ARME_Y);
    if (i == letzter) {
      // The last raiser's arms stand out in gold.
      Bitmap_Rechteck_Fuellen(ziel, x - arme->breite / 2, AUKTION_ARME_Y - 3, arme->breite, 2, gold);
      Bitmap_Rechteck_Fuellen(ziel, x - arme->breite / 2, AUKTION_ARME_Y + arme->hoehe + 1, arme->breite, 2, gold);
    }
    // With limits 100 and 300, a value of 150 gives 50 / 200, a quarter of the full height. Values
    // outside the limits are clamped to an empty or a full bar.
    const int32_t h = std::clamp(werte[i] - unten, 0, spanne) * AUKTION_BALKEN_HOEHE / spanne;
    Bitmap* balken = markiert[i] ? f.markiert : f.balken;
    // Copies the lowest h rows of the image, so the bar grows upwards from a fixed foot.
    if (h > 0)
      Bitmap_Blit(balken, 0, balken->hoehe - h, balken->breite, h, ziel, x - balken->breite / 2,
                  AUKTION_BALKEN_UNTEN - h);
    if (markiert[i] && !f.markiert_vorher[i]) Sound_Slot_Spielen(kSoundGewaehlt, kSoundMitteX);
    f.markiert_vorher[i] = markiert[i];
    Text_Ausgabe(ziel, font, "^c%05d%d", x - 3, AUKTION_BALKEN_UNTEN + 5, markiert[i] ? gold : farbe, i + 1);

    // Rows close up over empty slots while the numbers keep the slot: bids in slots 0 and 3 take
    // rows 0 and 1 but are labelled 1 and 4.
    const int32_t y = AUKTION_ZEILEN_Y + zeile++ * AUKTION_ZEILEN_ABSTAND;
    const Farbe_16 c = markiert[i] ? gold : farbe;
    Text_Ausgabe(ziel, font, "^c%05d%d %s", kZeileVerein, y, c, i + 1, Team_Kurzname(a->bieter));
    // What decides: the bid's worth, the bar's height as a figure. It is not
    // the money alone, and a higher salary may be worth less.
    Text_Ausgabe(ziel, font, "^c%05dWertung %d", kZeileWertung, y, c, static_cast<int>(werte[i]));
    if (a->abloese != 0)
      Text_Ausgabe(ziel, font, "^c%05dAblöse: %s"_w, kZeileArt, y, c,
                   Geld_String(a->abloese * 1000.0f, a->bieter, -1, 0));
    else
      Text_Ausgabe(ziel, font, "^c%05d%s", kZeileArt, y, c, art_text(*a));
    Text_Ausgabe(ziel, font, "^c%05dGehalt/J. %s", 390, y, c, Geld_String(a->gehalt * 1000.0f, a->bieter, -1, 0));
    Text_Ausgabe(ziel, font, "^c%05d%d Monate", 550, y, c, static_cast<int>(a->monate));
  }
  // Rounded up, so 1 ms still shows 1 and 1001 ms shows 2; zero appears when no time is left.
  const int32_t sekunden = (rest_ms + 999) / 1000;
  Text_Ausgabe(ziel, font, "^c%05d^fb001100:%02d.^fe", kUhrX, kUhrY, gold, sekunden);
  zeigen();
}

// `taste` and `ende` are set on each call, but `arme` and `balken` only on a hit, so the caller
// must preset them to its value for no choice. Slots are not checked for a bid here; the caller
// has to do that.
void Auktion_Fenster_Eingabe(int32_t* arme, int32_t* balken, bool* taste, bool* ende) {
  Win95_Nachricht_Holen();
  Win95_Sleep_Eins();
  *ende = Beenden_Flag != 0;
  *taste = Win95_Maustasten() == 1;
  Maus_Klick klick;
  while (Maus_Klick_Ansehen(&klick)) {
    Maus_Klick_Nehmen();
    // Releases and other buttons are taken from the queue and dropped. Of several hits in one call
    // the last one stands.
    if (klick.taste != 1 || !klick.runter) continue;
    for (int i = 0; i < AUKTION_SLOTS; ++i) {
      if (ueber_armen(i, klick.x, klick.y)) *arme = i;
      if (ueber_balken(i, klick.x, klick.y)) *balken = i;
    }
  }
  while (Taste_Wartet()) {
    const int t = Taste_Abholen();
    // Key '4' gives slot 3, matching the number drawn under the bar. Keys are read after the
    // clicks and therefore override a click on the arms.
    if (t >= '1' && t <= '7') *arme = t - '1';
  }
}

int64_t Auktion_Fenster_Uhr() { return Win95_Get_Zeit(); }
