/*
 * Shows an auction on screen and collects the human bidders' input, reached from outside through
 * function pointers that the registration at the end puts into Auktion_Fenster. Opening loads the
 * pictures into the shared state f, the player's panel is then painted once into the loaded
 * backdrop, and each frame starts from a copy of that backdrop. Input uses the same column
 * positions as drawing, so clicks land on what is seen. The panel and the frames need a successful
 * opening first; closing releases the pictures.
 */
#include "economy/auktion_fenster.h"

#include <algorithm>

#include "economy/auktion.h"
#include "economy/bank.h"
#include "economy/richter.h"
#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "graphics/bitmap_formen.h"
#include "graphics/font.h"
#include "graphics/resfile.h"
#include "graphics/screen.h"
#include "graphics/sound_slots.h"
#include "graphics/text.h"
#include "host/cp1252.h"
#include "model/spieler.h"
#include "model/team.h"
#include "model/teamspieler.h"
#include "model/wert_zugriff.h"
#include "platform/anzeige.h"
#include "platform/fenster.h"
#include "platform/maus.h"
#include "platform/temp.h"
#include "platform/timer.h"
#include "squad/assis.h"

namespace {

constexpr int kFont = 15;
constexpr int kTextX = 162;
constexpr int kPortraitX = 49, kPortraitY = 236;
constexpr int kUhrX = 500, kUhrY = 224;
constexpr int kSoundGewaehlt = 12;

// Owns its bitmaps from opening to closing. The marks are kept from frame to frame so that a
// change can be noticed.
struct Fenster {
  Bitmap* hintergrund = nullptr;  // the backdrop with the player's panel drawn in
  Bitmap* arme[AUKTION_SLOTS] = {};
  Bitmap* balken = nullptr;
  Bitmap* markiert = nullptr;
  bool markiert_vorher[AUKTION_SLOTS] = {};
  bool taste_vorher = false;
};
Fenster f;

// The caller owns the returned bitmap and must release it. Any depth other than 15 bits loads the
// 16-bit form.
Bitmap* bild_laden(int nummer) {
  return Resource_Grafik_Offen_Laden(Resource_Datei_Tabelle[0].handle, nummer, Screen_Bits() == 15 ? 15 : 16);
}

// Also runs over empty fields: opening calls it before the first load and after one that only
// partly succeeded.
void freigeben() {
  f.hintergrund = Bitmap_Befreien(f.hintergrund);
  for (Bitmap*& b : f.arme) b = Bitmap_Befreien(b);
  f.balken = Bitmap_Befreien(f.balken);
  f.markiert = Bitmap_Befreien(f.markiert);
}

// The centre of a slot's column, shared by drawing and hit testing; moving one without the other
// would misplace the clicks.
int32_t spalte_x(int slot) { return AUKTION_SPALTE_X0 + slot * AUKTION_SPALTE_ABSTAND; }

// Prefers page 1 and falls back to page 0, in which case zeigen has nothing to switch.
Bitmap* seite() { return Screen_Seiten.seite[1] != nullptr ? Screen_Seiten.seite[1] : Screen_Seiten.seite[0]; }

void zeigen() {
  if (Screen_Seiten.seite[1] != nullptr) Screen_Seite_Zeigen(1);
}

bool oeffnen(int32_t) {
  freigeben();
  if (Screen_Bits() < 15 || seite() == nullptr) return false;
  f.hintergrund = bild_laden(AUKTION_HINTERGRUND);
  for (int i = 0; i < AUKTION_SLOTS; ++i) f.arme[i] = bild_laden(AUKTION_ARME + i);
  f.balken = bild_laden(AUKTION_BALKEN);
  f.markiert = bild_laden(AUKTION_BALKEN_MARKIERT);
  // All pictures or none: zeichnen checks only the backdrop and uses the arms and bars untested.
  bool da = f.hintergrund && f.balken && f.markiert;
  for (Bitmap* b : f.arme) da = da && b;
  if (!da) {
    freigeben();
    return false;
  }
  for (bool& m : f.markiert_vorher) m = false;
  f.taste_vorher = Maus_Tasten() != 0;
  // Clicks made before the window was up must not count as bids or marks.
  Maus_Klicks_Verwerfen();
  return true;
}

void schliessen() {
  freigeben();
  Maus_Klicks_Verwerfen();
}

// Values outside 0..3 are clamped, so a 5 reads as the last word instead of running past the
// table.
const char* positionswort(int32_t spnr) {
  static const char* const kWorte[4] = {"Torwart", "Abwehrspieler", "Mittelfeldspieler", "Stürmer"_w};
  return kWorte[std::clamp(Spieler_Wert(SP_ART, spnr, 0, WERT_LESEN), 0, 3)];
}

// The player's panel, drawn into the backdrop so that every frame shows it.
void spieler(int32_t spnr) {
  if (!f.hintergrund) return;
  // This changes the loaded backdrop itself, so a second player would be printed over the first
  // until the window is opened again.
  Bitmap* ziel = f.hintergrund;
  if (Bitmap* rahmen = bild_laden(AUKTION_PORTRAIT_RAHMEN)) {
    Bitmap_Blit_Transparent(rahmen, 0, 0, rahmen->breite, rahmen->hoehe, ziel, kPortraitX - rahmen->breite / 2,
                            kPortraitY - rahmen->hoehe / 2);
    Bitmap_Befreien(rahmen);
  }
  Font* font = Font_Get(kFont);
  const Farbe_16 farbe = Grafik_Farbe_256(112, 142, 221);
  const int32_t team = Team_Finde_Spieler(spnr, -1);
  const bool markt = team == Team_Transfermarkt();
  const char* verein = team < 0 ? ""
                       : markt  ? Team_String(TEAM_NAME_FELD, team, nullptr, WERT_LESEN)
                                : Team_String(TEAM_KURZNAME_FELD, team, nullptr, WERT_LESEN);
  // True for a club with a manager and no assistant for transfers; its name gets a colour of its
  // own below. The test for team >= 0 comes first because a player may have no club.
  const bool selbst = team >= 0 && Team_Hat_Manager(team) && Assis_Finde_Assistent(team, ASSI_TRANSFERS) < 0;
  const Farbe_16 vereinsfarbe = !markt && selbst ? Grafik_Farbe(15, 10, 0) : farbe;
  // The colour travels inside the text: the first value after x and y fills the five digits behind
  // ^c.
  Text_Ausgabe(ziel, font, "^c%05d%s", kTextX, 210, farbe, Spieler_String(SP_NAME_LAND, spnr, nullptr, WERT_LESEN));
  Text_Ausgabe(ziel, font, "^c%05dStärke: %d"_w, kTextX, 224, farbe, Spieler_Wert(SP_STAERKE, spnr, 0, WERT_LESEN));
  Text_Ausgabe(ziel, font, "^c%05d%d Jahre", kTextX, 238, farbe, Spieler_Wert(SP_ALTER, spnr, 0, WERT_LESEN));
  Text_Ausgabe(ziel, font, "^c%05d%s", kTextX, 252, farbe, positionswort(spnr));
  Text_Ausgabe(ziel, font, "^c%05d%s", kTextX, 266, vereinsfarbe, verein);
}

// The order decides: a loan fee is named before the bidder is compared with the owner. Amounts are
// held in thousands, so 250 is printed as 250,000.
const char* art_text(const Transfer_Angebot& a) {
  if (a.abloese != 0) return "";
  if (a.leihgebuehr != 0) return Temp_Sprintf("%s (leih.)", Geld_String(a.leihgebuehr * 1000.0f, a.bieter, -1, 0));
  if (a.bieter == a.besitzer) return "Verlängerung"_w;
  if (a.besitzer == Team_Transfermarkt()) return "ablösefrei"_w;
  return "frei ab Vertragsende";
}

void zeichnen(const Transfer_Angebot* const* angebote, const int32_t* werte, const bool* markiert, int32_t letzter,
              int32_t rest_ms, int32_t unten, int32_t oben) {
  Bitmap* ziel = seite();
  if (!ziel || !f.hintergrund) return;
  Bitmap_Blit(f.hintergrund, 0, 0, f.hintergrund->breite, f.hintergrund->hoehe, ziel, 0, 0);
  Font* font = Font_Get(kFont);
  const Farbe_16 farbe = Grafik_Farbe_256(112, 142, 221);
  const Farbe_16 gold = Grafik_Farbe_256(240, 200, 80);
  // At least 1, because the bar height is divided by it and both limits may be equal.
  const int32_t spanne = std::max(oben - unten, 1);
  // Counts occupied slots only, so the list has no gaps while the columns keep their places:
  // bidders in slots 0 and 3 get rows 0 and 1, but the numbers 1 and 4.
  int zeile = 0;
  for (int i = 0; i < AUKTION_SLOTS; ++i) {
    const Transfer_Angebot* a = angebote[i];
    if (!a) continue;
    const int32_t x = spalte_x(i);
    Bitmap* arme = f.arme[i];
    Bitmap_Blit_Transparent(arme, 0, 0, arme->breite, arme->hoehe, ziel, x - arme->breite / 2, AUKTION_ARME_Y);
    if (i == letzter) {
      // The last raiser's arms stand out in gold.
      Bitmap_Rechteck_Fuellen(ziel, x - arme->breite / 2, AUKTION_ARME_Y - 3, arme->breite, 2, gold);
      Bitmap_Rechteck_Fuellen(ziel, x - arme->breite / 2, AUKTION_ARME_Y + arme->hoehe + 1, arme->breite, 2, gold);
    }
    // With limits 50 and 150, a value of 75 gives 25 * height / 100, a quarter of the full bar.
    // Values outside the limits stay at empty or full.
    const int32_t h = std::clamp(werte[i] - unten, 0, spanne) * AUKTION_BALKEN_HOEHE / spanne;
    Bitmap* balken = markiert[i] ? f.markiert : f.balken;
    // Takes the lowest h rows of the picture, so the bar grows upward from a fixed foot.
    if (h > 0)
      Bitmap_Blit(balken, 0, balken->hoehe - h, balken->breite, h, ziel, x - balken->breite / 2,
                  AUKTION_BALKEN_UNTEN - h);
    // Sounds only in the frame where the mark appears, not for as long as it stays.
    if (markiert[i] && !f.markiert_vorher[i]) Sound_Slot_Spielen_Mitte(kSoundGewaehlt);
    f.markiert_vorher[i] = markiert[i];
    Text_Ausgabe(ziel, font, "^c%05d%d", x - 3, AUKTION_BALKEN_UNTEN + 5, markiert[i] ? gold : farbe, i + 1);

    const int32_t y = AUKTION_ZEILEN_Y + zeile++ * AUKTION_ZEILEN_ABSTAND;
    const Farbe_16 c = markiert[i] ? gold : farbe;
    Text_Ausgabe(ziel, font, "^c%05d%d %s", 20, y, c, i + 1,
                 Team_String(TEAM_KURZNAME_FELD, a->bieter, nullptr, WERT_LESEN));
    if (a->abloese != 0)
      Text_Ausgabe(ziel, font, "^c%05dAblöse: %s"_w, 190, y, c, Geld_String(a->abloese * 1000.0f, a->bieter, -1, 0));
    else
      Text_Ausgabe(ziel, font, "^c%05d%s", 190, y, c, art_text(*a));
    Text_Ausgabe(ziel, font, "^c%05dGehalt/J. %s", 390, y, c, Geld_String(a->gehalt * 1000.0f, a->bieter, -1, 0));
    Text_Ausgabe(ziel, font, "^c%05d%d Monate", 550, y, c, static_cast<int>(a->monate));
  }
  // Rounded up, so 1 ms left still shows 1 and zero appears only when the time is over.
  const int32_t sekunden = (rest_ms + 999) / 1000;
  Text_Ausgabe(ziel, font, "^c%05d^fb001100:%02d.^fe", kUhrX, kUhrY, gold, sekunden);
  zeigen();
}

// The slot results are written only on a hit, so the caller must preset them; the two flags are
// set on every call. Of several hits in one call the last counts.
void eingabe(int32_t* arme, int32_t* balken, bool* taste, bool* ende) {
  Win95_Nachricht_Holen();
  Win95_Sleep_Eins();
  *ende = Beenden_Flag != 0;
  *taste = Win95_Maustasten() == 1;
  Maus_Klick klick;
  while (Maus_Klick_Ansehen(&klick)) {
    Maus_Klick_Nehmen();
    // Releases and other buttons are taken from the queue and dropped.
    if (klick.taste != 1 || !klick.runter) continue;
    for (int i = 0; i < AUKTION_SLOTS; ++i) {
      const int32_t x = spalte_x(i);
      if (klick.x >= x - AUKTION_ARME_BREITE / 2 && klick.x < x + AUKTION_ARME_BREITE / 2 &&
          klick.y >= AUKTION_ARME_Y && klick.y < AUKTION_ARME_Y + AUKTION_ARME_HOEHE)
        *arme = i;
      // The bar's whole column can be clicked, even above a low bar.
      if (klick.x >= x - AUKTION_BALKEN_BREITE / 2 && klick.x < x + AUKTION_BALKEN_BREITE / 2 &&
          klick.y >= AUKTION_BALKEN_UNTEN - AUKTION_BALKEN_HOEHE && klick.y < AUKTION_BALKEN_UNTEN)
        *balken = i;
    }
  }
  // Read after the clicks, so a digit overrides a click on the arms. '1' gives slot 0, and the
  // upper limit '7' must match AUKTION_SLOTS.
  while (Taste_Wartet()) {
    const int t = Taste_Abholen();
    if (t >= '1' && t <= '7') *arme = t - '1';
  }
}

int64_t uhr() { return Win95_Get_Zeit(); }

}  // namespace

// The functions are local to this unit, so the table is the only way to them; it must be filled
// before an auction is to be shown.
void Auktion_Fenster_Anmelden() {
  Auktion_Fenster.oeffnen = &oeffnen;
  Auktion_Fenster.schliessen = &schliessen;
  Auktion_Fenster.spieler = &spieler;
  Auktion_Fenster.zeichnen = &zeichnen;
  Auktion_Fenster.eingabe = &eingabe;
  Auktion_Fenster.uhr = &uhr;
}
