/*
 * Draws full-screen match day pages on a 640 x 480 screen: a team of the day, the results of a
 * competition and its league table. Each page runs through seite_zeigen, which selects page 1 as
 * target, lays down the background, lets a callback draw, shows the page and waits for input. Two
 * background pictures are shared state, so a page is drawn between the matching load and release
 * calls, and both releases leave a darkened picture behind. The drawing functions write to
 * whatever Grafik_Ziel is current and do not load the background themselves.
 */
#include "screens/league/praesentation.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <memory>
#include <new>
#include <string>

#include "graphics/bitmap_blit.h"
#include "graphics/bitmap_formen.h"
#include "graphics/font.h"
#include "graphics/spieler_gesicht.h"
#include "graphics/text.h"
#include "host/cp1252.h"
#include "host/video.h"
#include "screens/league/ligen_tabelle.h"
#include "screens/league/praesentation_bild.h"
#include "match/eingabe_warten.h"
#include "records/spieler.h"
#include "records/team.h"
#include "records/wert_zugriff.h"
#include "platform/debug.h"
#include "records/spiele.h"
#include "records/spiele_tabelle.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_abfragen.h"
#include "season/wettbewerb_ergebnis.h"
#include "records/wettbewerb_spielplan.h"
#include "screens/kit/bild_wappen.h"

namespace {

constexpr int kAbdunkeln = 60;
constexpr uint32_t kWarteMs = 40000;
constexpr int kElfDesTagesZaehler = 7;  // the extended match event of a nomination

// Null means not loaded. Both pointers are assigned only by the load and release functions below,
// which take over what the picture loader returns and later hand it to Bitmap_Befreien.
Bitmap* elf_hintergrund = nullptr;
Bitmap* hintergrund = nullptr;

// One place in the team of the day: the top left corner of the face and the label printed after
// the player's name. The index in kSlots is also the index in the caller's player and team arrays,
// so slot 0 is the "TOR" place and slots 8 to 10 are the "STU" places.
struct Slot {
  int gruppe;
  const char* label;
  int x, y;
};
constexpr Slot kSlots[ELF_DES_TAGES_SLOTS] = {{0, "TOR", 276, 94},  {1, "ABW", 134, 190}, {1, "ABW", 276, 190},
                                              {1, "ABW", 418, 190}, {2, "MIT", 54, 286},  {2, "MIT", 198, 286},
                                              {2, "MIT", 342, 286}, {2, "MIT", 486, 286}, {3, "STU", 134, 382},
                                              {3, "STU", 276, 382}, {3, "STU", 418, 382}};

int weiss() { return Grafik_Farbe(15, 15, 15); }
int hellgrau() { return Grafik_Farbe(13, 13, 13); }
int grau() { return Grafik_Farbe(11, 11, 11); }

// The attribute lets the compiler check the arguments against a literal format. Formats assembled
// at run time, such as the score and goals strings below, escape that check, so their arguments
// must be matched by hand.
std::string format(const char* f, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* f, ...) {
  // Longer results are cut to 511 characters plus the terminator. Mark-up counts towards that
  // limit, so a row with many columns uses up much of it.
  char puffer[512];
  va_list args;
  va_start(args, f);
  std::vsnprintf(puffer, sizeof puffer, f, args);
  va_end(args);
  return puffer;
}

// A text of the results and table pages: first as a shadow in the darkest
// colour two pixels right and down, then in its colours. `text` builds the
// mark-up with the colour it is given (1 for the shadow, else its own).
template <typename F>
void doppelt(Font* font, int x, int y, F text) {
  // The finished text goes in through "%s", so a percent sign in a club name is not read as a
  // conversion. `text` runs twice, once for each colour, and must therefore have no side effects.
  Text_Ausgabe(Grafik_Ziel, font, "%s", x + 2, y + 2, text(true).c_str());
  Text_Ausgabe(Grafik_Ziel, font, "%s", x, y, text(false).c_str());
}

int farbe(bool schatten, int f) { return schatten ? 1 : f; }

// A picture with its one-colour silhouette at (sx, sy) under it.
void mit_schatten(const Bitmap* b, int x, int y, int sx, int sy) {
  if (b == nullptr) return;
  // The silhouette has to come first, because the picture drawn next covers the part of it that
  // overlaps.
  Bitmap_Blit_Einfarbig(b, 0, 0, b->breite, b->hoehe, Grafik_Ziel, sx, sy, 1);
  Bitmap_Blit_Transparent(b, 0, 0, b->breite, b->hoehe, Grafik_Ziel, x, y);
}

// Turns a negative team number or a missing string into "", so the result can go straight into a
// "%s".
const char* team_text(int code, int team) {
  const char* t = team >= 0 ? Team_String(code, team, nullptr, WERT_LESEN) : nullptr;
  return t ? t : "";
}

// Draws the page on the front page, shows it and waits for the player.
template <typename F>
void seite_zeigen(Bitmap* bild, F inhalt) {
  // The target is set before Grafik_Ziel is read, and goes back to page 0 before the wait.
  // `inhalt` is called right here, which is why the callers' lambdas may capture by reference.
  Screen_Ziel_Setzen(1);
  if (bild != nullptr && Grafik_Ziel != nullptr) Bitmap_Blit(bild, 0, 0, 640, 480, Grafik_Ziel, 0, 0);
  inhalt();
  Screen_Seite_Zeigen(1);
  Screen_Ziel_Setzen(0);
  Warten_Auf_Eingabe(kWarteMs, 0);
}

// The shown page darkened in place, through `puffer` (a 640 x 480 bitmap).
void seite_abdunkeln(Bitmap* puffer) {
  // Works in three steps: copy the page into `puffer`, darken it there, copy it back. The old
  // content of `puffer` is lost, and a missing page or too small a buffer leaves the page as it
  // was.
  Bitmap* seite = Praesentation_Seite();
  if (seite == nullptr || puffer == nullptr || puffer->breite < 640 || puffer->hoehe < 480) return;
  Bitmap_Blit(seite, 0, 0, 640, 480, puffer, 0, 0);
  Bitmap_Blit_Abdunkeln(puffer, 0, 0, 640, 480, puffer, 0, 0, kAbdunkeln);
  Bitmap_Blit(puffer, 0, 0, 640, 480, seite, 0, 0);
}

// Builds a format, not a finished text. It still expects colour, tab position, digit width, home
// goals and away goals, in that order. Widths 2 and 1 give "%2d:%d", so 3:1 is printed as " 3:1"
// and lines up under 10:1.
std::string ergebnis_format(int breite_heim, int breite_gast) {
  const char* heim = breite_heim == 2 ? "%2d" : "%d";
  const char* gast = breite_gast == 2 ? "%2d" : "%d";
  return std::string("^c%05d^tr%04d^fb%04d") + heim + ":" + gast + "^fe";
}

}  // namespace

// Picks a page layout by the number of matches; up to 16 fit in one column, 17 to 32 take two.
// Zero columns, for n outside 1 to 32, tells the caller to draw nothing. The first row is set so
// that the block stays roughly centred: 9 matches at 43 pixels start at 296 - 387 / 2 = 103.
Praesentation_Layout Praesentation_Ergebnis_Layout(int n) {
  Praesentation_Layout l{};
  if (n <= 0 || n > 32) return l;
  if (n <= 9) return {1, {120, 120}, 43, 0, 0, 7, 6, 16, 6, 0, 296 - n * 43 / 2};
  if (n <= 12) return {1, {120, 120}, 34, 30, 4, 7, 6, 16, 6, 0, 286 - n * 34 / 2};
  if (n <= 16) return {1, {120, 120}, 24, 22, 8, 7, 7, 8, 0, 4, 286 - n * 24 / 2};
  return {2, {44, 364}, 24, 22, -16, 0, 0, 6, 0, 0, 286 - (n / 2) * 24 / 2};
}

// Both places count from 0 and a smaller one is better. A climb from 4 to 1 is three places and
// gives offset 4, a climb of one or two gives 3; falls mirror this with 0 and 1. An unknown
// earlier place (negative) gets the same arrow as an unchanged one, offset 2.
int Praesentation_Trendpfeil(int jetzt, int vorher) {
  if (vorher < 0 || vorher == jetzt) return PRAESENTATION_PFEIL + 2;
  if (vorher > jetzt) return PRAESENTATION_PFEIL + (vorher - jetzt < 3 ? 3 : 4);
  return PRAESENTATION_PFEIL + (jetzt - vorher < 3 ? 1 : 0);
}

bool Elf_Des_Tages_Hintergrund_Laden() {
  // A picture still loaded is released first, which also darkens the shown page as a side effect.
  Elf_Des_Tages_Hintergrund_Befreien();
  elf_hintergrund = Praesentation_Bild_Laden(PRAESENTATION_ELF_BILD);
  return elf_hintergrund != nullptr;
}

void Elf_Des_Tages_Hintergrund_Befreien() {
  if (elf_hintergrund == nullptr) return;
  // The background itself serves as the scratch buffer, so this must come before it is freed and
  // the picture cannot be drawn again afterwards. With nothing loaded the function has already
  // returned, so a second call does not darken the page twice.
  seite_abdunkeln(elf_hintergrund);
  elf_hintergrund = Bitmap_Befreien(elf_hintergrund);
}

bool Praesentation_Hintergrund_Laden() {
  if (hintergrund != nullptr) hintergrund = Bitmap_Befreien(hintergrund);
  hintergrund = Praesentation_Bild_Laden(PRAESENTATION_HINTERGRUND);
  return hintergrund != nullptr;
}

// Unlike the release for the team of the day, this does not darken what is on the page but puts a
// darkened copy of another picture over it. If that picture or the page is missing, the page stays
// unchanged.
void Praesentation_Hintergrund_Befreien() {
  if (hintergrund != nullptr) hintergrund = Bitmap_Befreien(hintergrund);
  Bitmap* dunkel = Praesentation_Bild_Laden(PRAESENTATION_DUNKEL);
  Bitmap* seite = Praesentation_Seite();
  if (dunkel != nullptr && seite != nullptr)
    Bitmap_Blit_Abdunkeln(dunkel, 0, 0, std::min(dunkel->breite, 640), std::min(dunkel->hoehe, 480), seite, 0, 0,
                          kAbdunkeln);
  Bitmap_Befreien(dunkel);
}

// The result tells whether the picture could be loaded; it is true even when page 0 does not exist
// and nothing was drawn.
bool Hintergrund_Dunkel_Zeigen() {
  Bitmap* bild = Praesentation_Bild_Laden(PRAESENTATION_ANSICHT_DUNKEL);
  if (bild == nullptr) return false;
  Bitmap* seite = Screen_Seiten.seite[0];
  if (seite != nullptr) {
    Bitmap_Blit_Abdunkeln(bild, 0, 0, std::min(bild->breite, 640), std::min(bild->hoehe, 480), seite, 0, 0, kAbdunkeln);
    // Shown at once: the ground a scene of the results darkens is then what
    // the player sees, not a page he never saw behind the match day's last
    // screen, however soon after the last picture it comes.
    Screen_Seite_Zeigen(0);
    host::display_flush();
  }
  Bitmap_Befreien(bild);
  return true;
}

void Praesentation_Titel_Zeichnen(int32_t wettbewerb, const char* titel) {
  const Wettbewerb_Info* info = Wettbewerb_Get_Info(wettbewerb);
  const int32_t grafik = info ? info->GRAFIK_NUMMER : -1;
  const char* name = Wettbewerb_Get_Name(wettbewerb, true);
  const char* tag = Wettbewerb_Get_Spieltag_Name(wettbewerb, info ? info->Aktueller_Spieltag : 0);
  const std::string unter = format("%s, %s", name ? name : "", tag ? tag : "");
  Font* f11 = Font_Get(11);
  Text_Ausgabe(Grafik_Ziel, f11, "^ub^c%05d^tz0320%s^ue", 2, 30, 1, titel);
  Text_Ausgabe(Grafik_Ziel, f11, "^ub^c%05d^tz0320%s^ue", 0, 28, weiss(), titel);
  Text_Ausgabe(Grafik_Ziel, f11, "^c%05d^tz0320%s", 2, 54, 1, unter.c_str());
  Text_Ausgabe(Grafik_Ziel, f11, "^c%05d^tz0320%s", 0, 52, weiss(), unter.c_str());
  if (grafik < 0) return;
  Bitmap* logo = Praesentation_Bild_Laden(PRAESENTATION_LOGO + grafik);
  if (logo == nullptr) return;
  // Measured in the subtitle's own font, so that the logo stands just left of it.
  const int w = f11 ? Text_Breite(f11, unter.c_str()) : 0;
  // The subtitle is centred on 320. With a text 200 wide and a logo 40 wide, x is 180; drawn at x
  // - 10 the logo ends at 210, ten pixels before the text starts at 220.
  const int x = 320 - w / 2 - logo->breite;
  mit_schatten(logo, x - 10, 28, x - 8, 30);
  Bitmap_Befreien(logo);
}

bool Elf_Des_Tages(int32_t wettbewerb, const int32_t spieler[ELF_DES_TAGES_SLOTS],
                   const int32_t teams[ELF_DES_TAGES_SLOTS]) {
  // The arrays are checked before loading, so no early return leaves a picture loaded.
  if (spieler == nullptr || teams == nullptr || !Elf_Des_Tages_Hintergrund_Laden()) return false;
  seite_zeigen(elf_hintergrund, [&] {
    Praesentation_Titel_Zeichnen(wettbewerb, "Elf des Tages");
    for (int k = 0; k < ELF_DES_TAGES_SLOTS; ++k) {
      const Slot& s = kSlots[k];
      const int sp = spieler[k], team = teams[k];
      // A negative player number marks an empty slot; its place on the page stays blank.
      if (sp < 0) continue;
      const auto* trikot = team >= 0 ? Team_Farben(team) : nullptr;
      // Packs two values into one byte, hair in the upper four bits and skin in the lower: 3 and 2
      // give 50. From hair 8 upwards the signed byte turns negative, but the bits stay the same.
      const auto farbe_byte = static_cast<int8_t>(Spieler_Haarfarbe(sp) * 16 + Spieler_Hautfarbe(sp));
      Bitmap* gesicht = Spieler_Gesicht_Erzeugen(
          nullptr, 0, 0, sp, static_cast<uint32_t>(Spieler_Wert(SP_GESICHT, sp, 0, WERT_LESEN)), farbe_byte, 0, trikot);
      // Without a face the text and crest keep their places by assuming a picture of 36 x 41.
      const int pw = gesicht ? gesicht->breite : 36, ph = gesicht ? gesicht->hoehe : 41;
      if (gesicht) Bitmap_Blit_Transparent(gesicht, 0, 0, pw, ph, Grafik_Ziel, s.x, s.y);
      int anzahl = Spiele_Get_Erweitertes_Ereignis(wettbewerb, sp, kElfDesTagesZaehler);
      // A count of -1 is logged and shown as 0.
      if (anzahl == -1) {
        Debug_Printf("elf_nominierungen==NIX\n");
        anzahl = 0;
      }
      const char* name = Spieler_String(SP_NAME_LAND, sp, nullptr, WERT_LESEN);
      Text_Ausgabe(Grafik_Ziel, Font_Get(0), "^c%05d%s (%d), %s", s.x, s.y + ph + 12, weiss(), name ? name : "", anzahl,
                   s.label);
      if (Bitmap* wappen = team >= 0 ? Bild_Wappen_Zeichnen(team, nullptr, 0, 0, 1, -1, -1) : nullptr) {
        Bitmap_Blit_Transparent(wappen, 0, 0, wappen->breite, wappen->hoehe, Grafik_Ziel, s.x + pw + 4, s.y - 8);
        Bitmap_Befreien(wappen);
      }
      Text_Ausgabe(Grafik_Ziel, Font_Get(3), "^c%05d%s", s.x + pw + 4, s.y + 42, weiss(), team_text(TEAM_NAME, team));
      Bitmap_Befreien(gesicht);
    }
  });
  // Has to follow seite_zeigen, since it darkens the page just shown and uses up the background.
  Elf_Des_Tages_Hintergrund_Befreien();
  return true;
}

void Praesentation_Ergebnisse_Zeichnen(int32_t wettbewerb) {
  const Wettbewerb_Info* gefunden = Wettbewerb_Get_Info(wettbewerb);
  if (gefunden == nullptr) return;
  // The info block is refilled by every query: the page keeps its own copy.
  const Wettbewerb_Info kopie = *gefunden;
  const Wettbewerb_Info* info = &kopie;
  const int tag = info->Aktueller_Spieltag, leg = info->Spiel_Nr;
  const int n = Wettbewerb_Anz_Spiele_Spieltag(wettbewerb, tag);
  const Praesentation_Layout l = Praesentation_Ergebnis_Layout(n);
  if (l.spalten == 0) return;
  const bool ko = (info->Modus & KO_SYSTEM) != 0;
  const int versatz = ko ? 50 : 70;

  // Width pass: two-digit goals anywhere make that side two digits wide.
  int breite_heim = 1, breite_gast = 1;
  for (int k = 0; k < n; ++k) {
    const int lock = Spiele_Lock_Spiel(info->Spiele_Nummer, tag, leg, k);
    if (lock == 0) continue;
    if (const Spiele_Spiel* s = Spiele_Get_Spiel(lock, false)) {
      if (s->tore_heim >= 10) breite_heim = 2;
      if (s->tore_gast >= 10) breite_gast = 2;
    }
    Spiele_Unlock(lock);
  }
  const std::string ergebnis = ergebnis_format(breite_heim, breite_gast);

  int y = l.erste_zeile, spalte = 0;
  for (int k = 0; k < n; ++k) {
    // The switch comes before the lock test, so it happens even if this match cannot be locked.
    // With 17 matches the left column takes 8 and the right one 9.
    if (l.spalten == 2 && spalte == 0 && k == n / 2) {
      spalte = 1;
      y = l.erste_zeile;
    }
    const int x = l.x[spalte];
    const int lock = Spiele_Lock_Spiel(info->Spiele_Nummer, tag, leg, k);
    // Skipped matches do not advance y, so the following ones close the gap.
    if (lock == 0) continue;
    const Spiele_Spiel* sp = Spiele_Get_Spiel(lock, false);
    if (sp == nullptr) {
      Spiele_Unlock(lock);
      continue;
    }
    const Spiele_Spiel s = *sp;
    // Negative home goals mark a match not yet played.
    const bool gespielt = s.tore_heim >= 0;
    // The result's annotation (after extra time, on penalties) without the
    // score the page shows itself: empty for an ordinary result.
    const char* zusatz = Spiele_Ergebnis_Text_Mit_Elfmeter(lock, false);
    std::string zusatz_text = zusatz ? zusatz : "";
    // Cuts up to and including the first space: "2:1 abc" becomes "abc". Without a space, npos + 1
    // wraps to 0 and nothing is removed.
    if (gespielt) zusatz_text.erase(0, std::min(zusatz_text.size(), zusatz_text.find(' ') + 1));
    // Draws a crest with its right edge at wx and returns its width, or 0 if there is none. The
    // single-column page needs that width to place the dash beside the away crest.
    auto wappen = [&](int team, int wx, int wy, int sx, int sy, int box) {
      Bitmap* b = Bild_Wappen_Zeichnen(team, nullptr, 0, 0, 1, box > 0 ? box : -1, box > 0 ? box : -1);
      if (b == nullptr) return 0;
      const int w = b->breite;
      mit_schatten(b, wx - w, wy, sx - w, sy);
      Bitmap_Befreien(b);
      return w;
    };
    if (l.spalten == 1) {
      // The club returned here is shown in white and the other in grey; if it is neither of the
      // two, both are grey.
      const int w = Wettbewerb_Paarung_Auswerten(wettbewerb, -1, s.paarung, 0, 0, nullptr, nullptr);
      const int fh = s.heim == w ? weiss() : grau(), fg = s.gast == w ? weiss() : grau();
      wappen(s.heim, x - 4, y - 24 + l.wappen_y, x - 2, y - 22 + l.wappen_y, l.wappen);
      const int wg = wappen(s.gast, x + 210 - 4, y - 24 + l.wappen_y, x + 210 - 2, y - 22 + l.wappen_y, l.wappen);
      // The dash between the clubs, shadow first. With an away crest 24 wide it covers x + 166 to
      // x + 172, and the crest begins at x + 182.
      Bitmap_Rechteck_Fuellen(Grafik_Ziel, x + 210 - wg - 18, y - 4, 6, 3, 1);
      Bitmap_Rechteck_Fuellen(Grafik_Ziel, x + 210 - wg - 20, y - 6, 6, 3, static_cast<uint32_t>(weiss()));
      doppelt(Font_Get(l.name_font), x, y, [&](bool sch) {
        return format("^c%05d^tl%04d%s^c%05d^tl%04d%s", farbe(sch, fh), 4, team_text(TEAM_NAME, s.heim), farbe(sch, fg),
                      210, team_text(TEAM_NAME, s.gast));
      });
    } else {
      // Both clubs are white before the match; afterwards only the winner is, so a draw leaves
      // both light grey.
      const int fh = !gespielt || s.tore_heim > s.tore_gast ? weiss() : hellgrau();
      const int fg = !gespielt || s.tore_gast > s.tore_heim ? weiss() : hellgrau();
      wappen(s.heim, x - 4, y - 16, x - 2, y - 14, 22);
      wappen(s.gast, x + 110 - 4, y - 16, x + 110 - 2, y - 14, 22);
      doppelt(Font_Get(l.name_font), x, y, [&](bool sch) {
        return format("^c%05d^tl%04d%s^c%05d^tl%04d%s^tl%04d%s", farbe(sch, fh), 4, team_text(TEAM_KURZNAME, s.heim),
                      farbe(sch, fg), 110, team_text(TEAM_KURZNAME, s.gast), 230, zusatz_text.c_str());
      });
    }
    // The score in fixed-width digits.
    const int tab = l.spalten == 1 ? versatz + 380 : 230;
    doppelt(Font_Get(l.ergebnis_font), x, y + l.ergebnis_y, [&](bool sch) {
      if (!gespielt) return format("^c%05d^tr%04d^fb%04d-:-^fe", farbe(sch, weiss()), tab, l.ziffer_breite);
      return format(ergebnis.c_str(), farbe(sch, weiss()), tab, l.ziffer_breite, s.tore_heim, s.tore_gast);
    });
    // A second leg shows the first from the side of today's home club.
    if (leg != 0 && gespielt) {
      const int hin = Spiele_Lock_Spiel(info->Spiele_Nummer, tag, 0, s.paarung);
      const Spiele_Spiel* h = hin ? Spiele_Get_Spiel(hin, false) : nullptr;
      if (h != nullptr && h->tore_heim >= 0) {
        // The goals are swapped: a first leg that ended 3:1 appears as (1:3).
        const int a = h->tore_gast, b = h->tore_heim;
        doppelt(Font_Get(l.ergebnis_font), x, y + l.ergebnis_y, [&](bool sch) {
          return l.spalten == 1 ? format("^c%05d^tl%04d^fb%04d(%d:%d)^fe", farbe(sch, weiss()), versatz + 390, 6, a, b)
                                : format("^c%05d^tr%04d^fb%04d(%d:%d)^fe", farbe(sch, weiss()), 266, 6, a, b);
        });
      }
      if (hin) Spiele_Unlock(hin);
    }
    if (l.spalten == 1 && !zusatz_text.empty()) {
      // A second leg lifts the annotation by 8 pixels more, because the first leg's score stands
      // at almost the same column, 390 against 392.
      const int zy = y + l.ergebnis_y - (leg != 0 ? 14 : 6) + l.zusatz_y;
      doppelt(Font_Get(l.name_font), x, zy, [&](bool sch) {
        return format("^c%05d^tl%04d%s", farbe(sch, weiss()), versatz + 392, zusatz_text.c_str());
      });
    }
    // The match stays locked until here, as the annotation is queried through the lock. The path
    // for a missing match releases it separately.
    Spiele_Unlock(lock);
    y += l.zeilenabstand;
  }
}

void Praesentation_Tabelle_Zeichnen(int32_t wettbewerb) {
  const Wettbewerb_Info* gefunden = Wettbewerb_Get_Info(wettbewerb);
  if (gefunden == nullptr) return;
  // The info block is refilled by every query: the page keeps its own copy.
  const Wettbewerb_Info kopie = *gefunden;
  const Wettbewerb_Info* info = &kopie;
  std::unique_ptr<Spiele_Tabelle> t(new (std::nothrow) Spiele_Tabelle{});
  // This exit lies before the arrows are loaded, so there is nothing to free yet.
  if (!t) return;
  Bitmap* pfeile[5];
  for (int i = 0; i < 5; ++i) pfeile[i] = Praesentation_Bild_Laden(PRAESENTATION_PFEIL + i);
  const bool drei = (info->Modus & ENGLISCHE_TABELLE) != 0;
  const int tag = info->Aktueller_Spieltag;
  Wettbewerb_Tabelle_Berechnen(wettbewerb, t.get());
  Spiele_Tabelle_Berechnen(wettbewerb, info->Spiele_Nummer, 0, tag, drei,
                           TABELLE_PUNKTE | TABELLE_TORE | TABELLE_GEGENTORE, t.get(), -1, -1, -1, false, false, -1);
  const Spiele_Tabelle* vorher = Spiele_Tabelle_Vorher();
  // Keeps the row count within the fixed arrays below.
  const int anzahl = std::clamp(t->zeilen, 0, TABELLE_SORTIER_ZEILEN);

  // Three result counts for each club, indexed like the table's own rows and not by place; the
  // drawing loop gets from place to row through `ordnung`.
  int su[3][TABELLE_SORTIER_ZEILEN] = {};
  int versatz[3] = {4, 4, 4};
  int meiste_tore = 0;
  for (int z = 0; z < anzahl; ++z) {
    for (int a = 0; a < 3; ++a) {
      su[a][z] = Ligen_Tabelle_Ergebnisse_Zaehlen(t.get(), z, a, 0, tag, 0);
      // A column starts 4 pixels further right while its counts have one digit. One club with 10
      // or more moves the whole column, heading included, back to its base position.
      if (su[a][z] > 9) versatz[a] = 0;
    }
    meiste_tore = std::max({meiste_tore, t->tore[0][z], t->gegentore[0][z]});
  }
  // The highest goal figure sets the width for all rows: with 45 as the maximum, 7:12 is printed
  // as " 7:12".
  const char* tore_f = meiste_tore > 99 ? "%3d:%3d" : meiste_tore > 9 ? "%2d:%2d" : "%d:%d";

  // Rows are 16 pixels apart but the start is reckoned with 14: 18 clubs begin at 260 - 126 = 134
  // and the last row stands at 406.
  const int y0 = 260 - anzahl * 14 / 2;
  Font* f0 = Font_Get(0);
  doppelt(f0, 0, y0 - 17, [&](bool sch) {
    return format("^c%05d^tz%04d%s^tl%04d%s^tz%04d%s^tz%04d%s^tz%04d%s^tz%04d%s^tz%04d%s^tz%04d%s", farbe(sch, weiss()),
                  140, "Platz", 177, "Verein", 330, "Spiele", 358 + versatz[0], "g.", 384 + versatz[1], "u.",
                  410 + versatz[2], "v.", 460, "Tore", 504, "Punkte");
  });
  Bitmap_Rechteck_Fuellen(Grafik_Ziel, 102, y0 - 12, 431, 1, 1);
  Bitmap_Rechteck_Fuellen(Grafik_Ziel, 100, y0 - 14, 431, 1, static_cast<uint32_t>(weiss()));

  for (int i = 0; i < anzahl; ++i) {
    const int z = t->ordnung[i];
    const int y = y0 + 16 * i;
    int alt = -1;
    // The earlier place counts only if the club had already played in the earlier table. Otherwise
    // `alt` stays -1, which prints "--" and selects the arrow for no change.
    if (vorher != nullptr && z >= 0 && z < TABELLE_SORTIER_ZEILEN && vorher->spiele[0][z] > 0)
      for (int q = 0; q < std::min(vorher->zeilen, TABELLE_SORTIER_ZEILEN); ++q)
        if (vorher->ordnung[q] == z) alt = q;
    const std::string alt_text = alt >= 0 ? format("%d", alt + 1) : "--";
    const int zeilenfarbe = i % 2 == 0 ? hellgrau() : weiss();
    // A negative value means the place has no colour of its own, and its number takes the colour
    // of the row.
    const int32_t pf = Wettbewerb_Platz_Farbe(wettbewerb, i);
    const int platzfarbe = pf >= 0 ? static_cast<int>(pf) : zeilenfarbe;
    doppelt(f0, 0, y, [&](bool sch) {
      // Both formats share one argument list, so a conversion changed in one must be changed in
      // the other. The extra code before the club name in the shadow version takes no argument.
      return format(sch ? "^c%05d^tr%04d^fb0006%d.^c%05d^tr%04d(%s)^fe^tl%04d^ic00001%s^tz%04d^fb0006%2d^tz%04d%2d"
                          "^tz%04d%2d^tz%04d%2d^fe"
                        : "^c%05d^tr%04d^fb0006%d.^c%05d^tr%04d(%s)^fe^tl%04d%s^tz%04d^fb0006%2d^tz%04d%2d^tz%04d%2d"
                          "^tz%04d%2d^fe",
                    farbe(sch, platzfarbe), 140, i + 1, farbe(sch, zeilenfarbe), 176, alt_text.c_str(), 177,
                    team_text(TEAM_NAME_WAPPEN, t->team[z]), 330, t->spiele[0][z], 358 + versatz[0], su[0][z],
                    384 + versatz[1], su[1][z], 410 + versatz[2], su[2][z]);
    });
    // The function returns a picture number; taking off the base gives the index 0 to 4 into the
    // loaded arrows.
    const Bitmap* pfeil = pfeile[Praesentation_Trendpfeil(i, alt) - PRAESENTATION_PFEIL];
    mit_schatten(pfeil, 136, y - 7, 138, y - 5);
    const std::string tore = std::string("^c%05d^fb0006^tz%04d") + tore_f + "^tr%04d%2d^fe";
    doppelt(f0, 0, y, [&](bool sch) {
      return format(tore.c_str(), farbe(sch, zeilenfarbe), 460, t->tore[0][z], t->gegentore[0][z], 504,
                    t->punkte[0][z]);
    });
  }
  for (Bitmap*& p : pfeile) p = Bitmap_Befreien(p);
}

bool Ergebnisse_Tabelle_Zeigen(int32_t wettbewerb) {
  const Wettbewerb_Info* gefunden = Wettbewerb_Get_Info(wettbewerb);
  // Loading comes last in the chain, so a missing competition or a failed rule query leaves no
  // background behind.
  if (gefunden == nullptr || !Wettbewerb_Get_Regel(wettbewerb, 1) || !Praesentation_Hintergrund_Laden()) return false;
  // Taken out before drawing, because the pages query the competition again and that refills the
  // info block.
  const bool ko = (gefunden->Modus & KO_SYSTEM) != 0;
  seite_zeigen(hintergrund, [&] {
    Praesentation_Titel_Zeichnen(wettbewerb, "Ergebnisse:");
    Praesentation_Ergebnisse_Zeichnen(wettbewerb);
  });
  // A knock-out competition has no table page. The background is still loaded for the second page,
  // since seite_zeigen only copies from it.
  if (!ko)
    seite_zeigen(hintergrund, [&] {
      Praesentation_Titel_Zeichnen(wettbewerb, "Die Tabelle:");
      Praesentation_Tabelle_Zeichnen(wettbewerb);
    });
  Praesentation_Hintergrund_Befreien();
  return true;
}
