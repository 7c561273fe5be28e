/*
 * Edits one line of text directly in the caller's buffer, inside a loop that holds the caller
 * until the input ends. Each pass of the loop reads blink timer, mouse, key presses and typed text
 * in that order, changes the state in one Feld, and redraws the field when something changed.
 * Insertions go through tippen and removals through loeschen, so the terminator moves with the
 * text. The kind of end outlives the call in letztes_ende, which the dialog at the bottom reads to
 * tell Escape from the other ends.
 */
#include "graphics/key_input.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "graphics/bitmap_formen.h"
#include "graphics/font.h"
#include "graphics/grafik_filter.h"
#include "graphics/mauszeiger.h"
#include "graphics/screen.h"
#include "graphics/text.h"
#include "host/cp1252.h"
#include "host/host.h"
#include "host/input.h"
#include "platform/anzeige.h"
#include "platform/debug.h"
#include "platform/fenster.h"
#include "platform/maus.h"
#include "platform/speicher.h"
#include "platform/timer.h"

namespace {

// Time between two switches of the cursor, so a full on and off cycle takes 700 ms.
constexpr uint32_t BLINKEN_MS = 350;
constexpr int RAHMEN_FONT = 3;
constexpr int RAHMEN_HOEHE = 14;
constexpr int ZEIGER_TEXT = 3;

const char* const ZEICHEN_ALLGEMEIN =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ .,:;üöäÜÖÄß!§%&/(){}[]?!#'+-0123456789<>|@_*\""_w;
// The typing loop compares the set in use with this pointer, not with its characters, to keep
// accented letters out of number fields.
const char* const ZEICHEN_ZAHL = "01234567890,.";
const char* const ZEICHEN_NAMEN = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ üöäÜÖÄß'"_w;

// Changed only once an input loop starts. A call that returns 0 or -1 leaves the value of the call
// before, so it means something only after a return of 1.
Key_Input_Ende letztes_ende = Key_Input_Ende::Enter;

// Working state of one open field. The text belongs to the caller; the pictures are made and freed
// by Key_Input_String.
struct Feld {
  Font* font = nullptr;
  char* text = nullptr;
  int32_t groesse = 0;
  int32_t grenze = 0;  // characters at most
  int32_t breite = 0, hoehe = 0;
  // Relative to the field's top-left corner, not to the page.
  int32_t text_x = 0, text_y = 0;
  const Bitmap* grund = nullptr;  // what the field shows behind the text
  Bitmap* bild = nullptr;
  // Index of the character the cursor stands before, from 0 to the text's length.
  int32_t cursor = 0;
  // Start included, end excluded; -1 in both means no selection.
  int32_t auswahl_anfang = -1, auswahl_ende = -1;
  bool blinken = false;
};

int32_t laenge(const Feld& f) { return static_cast<int32_t>(std::strlen(f.text)); }
// An empty range such as 3 to 3 counts as no selection, so Backspace after it still removes one
// character.
bool hat_auswahl(const Feld& f) { return f.auswahl_anfang >= 0 && f.auswahl_ende > f.auswahl_anfang; }
void auswahl_aufheben(Feld& f) { f.auswahl_anfang = f.auswahl_ende = -1; }

// Takes the ends in either order: a drag from 5 back to 2 is stored as 2 to 5.
void auswahl_setzen(Feld& f, int32_t a, int32_t b) {
  if (a > b) std::swap(a, b);
  f.auswahl_anfang = a;
  f.auswahl_ende = b;
}

// Closes the gap by moving the rest of the text down together with its terminator. In "Hallo", ab
// 1 and anzahl 2 move the 3 bytes "lo" and terminator to index 1, which leaves "Hlo". The cursor
// is left to the callers.
void loeschen(Feld& f, int32_t ab, int32_t anzahl) {
  const int32_t n = laenge(f);
  if (ab < 0 || anzahl <= 0 || ab >= n) return;
  if (ab + anzahl > n) anzahl = n - ab;
  std::memmove(f.text + ab, f.text + ab + anzahl, static_cast<std::size_t>(n - ab - anzahl) + 1);
}

void auswahl_loeschen(Feld& f) {
  loeschen(f, f.auswahl_anfang, f.auswahl_ende - f.auswahl_anfang);
  // Must come before the selection is cleared, which sets auswahl_anfang to -1.
  f.cursor = f.auswahl_anfang;
  auswahl_aufheben(f);
}

int32_t glyph_hoehe(const Feld& f) { return f.font->bogen ? f.font->bogen->hoehe : 0; }

// Builds the field in f.bild from back to front (background, selection, text, cursor) and copies
// it to the page in one piece, so the page never shows a half-drawn field.
void zeichnen(Feld& f, Farbe_16 auswahl_farbe, int32_t x, int32_t y) {
  Bitmap_Blit(f.grund, 0, 0, f.breite, f.hoehe, f.bild, 0, 0);
  if (hat_auswahl(f)) {
    const int32_t a = Text_Breite_N(f.font, f.text, f.auswahl_anfang);
    const int32_t e = Text_Breite_N(f.font, f.text, f.auswahl_ende);
    Bitmap_Rechteck_Fuellen(f.bild, f.text_x + a, f.text_y, e - a, glyph_hoehe(f), auswahl_farbe);
  }
  // The text is handed over as text: a "%" in it is shown as it is.
  if (f.text[0]) Text_Ausgabe(f.bild, f.font, "%s", f.text_x, f.font->grundlinie + f.text_y, f.text);
  if (f.blinken)
    Bitmap_Rechteck_Fuellen(f.bild, f.text_x + Text_Breite_N(f.font, f.text, f.cursor), f.text_y, 1, glyph_hoehe(f),
                            Grafik_Farbe_32(16, 16, 0));
  Bitmap_Blit(f.bild, 0, 0, f.breite, f.hoehe, Screen_Seiten.seite[0], x, y);
}

// A typed character at the cursor, in place of the selection; false when the
// text is full, the set refuses it or it would not fit the field.
bool tippen(Feld& f, int zeichen, const char* zeichensatz) {
  if (laenge(f) >= f.grenze) return false;
  // strchr also finds the terminator, so without its own test a 0 would pass as a member of every
  // set.
  if (zeichen == 0 || std::strchr(zeichensatz, zeichen) == nullptr) return false;
  if (hat_auswahl(f)) auswahl_loeschen(f);
  const int32_t n = laenge(f);
  // There is room for the longer text: the length is below grenze, which is at most groesse - 1,
  // so the moved terminator lands inside the buffer.
  std::memmove(f.text + f.cursor + 1, f.text + f.cursor, static_cast<std::size_t>(n - f.cursor) + 1);
  f.text[f.cursor] = static_cast<char>(zeichen);
  // The character is put in first, the whole text measured, and the character taken out again if
  // it is too wide. In the dialog, breite 300 and f.text_x 5 give a limit of 293: a text of 292
  // pixels still fits, and its cursor stands in column 297.
  if (Text_Breite_N(f.font, f.text, n + 1) < f.breite - f.text_x - 2) {
    ++f.cursor;
    return true;
  }
  loeschen(f, f.cursor, 1);
  return false;
}

void warten_bis_losgelassen() { Maus_Loslassen_Abwarten(3); }

}  // namespace

int32_t Text_Breite_N(const Font* font, const char* text, int32_t n) {
  if (font == nullptr || text == nullptr || n <= 0) return 0;
  // Measured as the field draws it: a text with mark-up in it (the mail's
  // sender line underlines the club) takes no room for the codes, and the
  // cursor stands where the drawn text ends.
  const std::string anfang(text, strnlen(text, static_cast<std::size_t>(n)));
  if (anfang.find('^') == std::string::npos) {
    int32_t breite = 0;
    // Umlauts lie above 0x7F and may be negative as char; the cast keeps 0xFC at 252.
    for (const char c : anfang) breite += Text_Zeichen_Breite(font, static_cast<uint8_t>(c));
    return breite;
  }
  return Text_Breite(const_cast<Font*>(font), anfang.c_str());
}

// Measures from the start of the text each time, so mark-up counts as it does in drawing. With
// characters 8 pixels wide, x 20 gives 2, because three characters take 24. A negative x gives 0.
int32_t Text_Index_Unter_Maus(const Font* font, const char* text, int32_t x) {
  if (text == nullptr) return 0;
  const int32_t n = static_cast<int32_t>(std::strlen(text));
  for (int32_t i = 1; i <= n; ++i)
    if (Text_Breite_N(font, text, i) > x) return i - 1;
  return n;
}

// In "SV Nord", position 4 gives 3 to 7. On the blank at 2 it gives 0 to 2, the word before it. A
// null text gives 0 to 0.
void Text_Wort_Grenzen(const char* text, int32_t position, int32_t* anfang, int32_t* ende) {
  const int32_t n = text ? static_cast<int32_t>(std::strlen(text)) : 0;
  if (position < 0) position = 0;
  if (position > n) position = n;
  int32_t a = position, e = position;
  while (a > 0 && text[a - 1] != ' ') --a;
  while (e < n && text[e] != ' ') ++e;
  if (anfang) *anfang = a;
  if (ende) *ende = e;
}

int Key_Input_Zeichen(int taste, bool shift) {
  if (taste == ' ') return ' ';
  if (taste >= 'A' && taste <= 'Z') return shift ? taste : taste + 32;
  if (taste >= '0' && taste <= '9') {
    if (!shift) return taste;
    switch (taste) {
      case '0': return '=';
      case '1': return '!';
      case '3': return 0xA7;  // §
      case '4': return '$';
      case '5': return '%';
      case '6': return '&';
      case '7': return '/';
      default: return taste;
    }
  }
  switch (taste) {
    // The codes here are single Windows-1252 bytes, one per character, as the buffer holds them.
    // tippen still checks the result against the set of the call.
    case host::VK_OEM_1: return shift ? 0xDC : 0xFC;  // Ü ü
    case host::VK_OEM_PLUS: return shift ? '*' : '+';
    case host::VK_OEM_COMMA: return shift ? ';' : ',';
    case host::VK_OEM_MINUS: return shift ? '_' : '-';
    case host::VK_OEM_PERIOD: return shift ? ':' : '.';
    case host::VK_OEM_3: return shift ? 0xD6 : 0xF6;  // Ö ö
    case host::VK_OEM_4: return shift ? '?' : 0xDF;   // ? ß
    case host::VK_OEM_7: return shift ? 0xC4 : 0xE4;  // Ä ä
    default: return 0;                                // function, cursor and keypad keys type nothing
  }
}

Key_Input_Ende Key_Input_Letztes_Ende() { return letztes_ende; }

// Checks the arguments, saves text and background, runs the loop, then writes the number back and
// frees everything. The return value 1 covers every kind of end, Escape included;
// Key_Input_Letztes_Ende tells them apart.
int Key_Input_String(Font* font, char* text, int32_t groesse, int32_t max_zeichen, uint32_t flags, int32_t x, int32_t y,
                     int32_t breite, int32_t hoehe, int32_t text_x, int32_t text_y, const Bitmap* hintergrund,
                     int32_t hx, int32_t hy, uint32_t* zahl) {
  if (font == nullptr || text == nullptr || groesse < 1 || max_zeichen <= 0 || breite <= 0 || hoehe <= 0 || x < 0 ||
      y < 0)
    return 0;
  const int tiefe = Screen_Seiten.tiefe;
  if (tiefe < 15 || Screen_Seiten.seite[0] == nullptr) return 0;

  // Everything after this uses strlen, so a buffer without a terminator within groesse bytes is
  // cut here, at the cost of its last character.
  if (strnlen(text, static_cast<std::size_t>(groesse)) >= static_cast<std::size_t>(groesse)) {
    Debug_Printf("Key_Input_String: Str zu lang");
    text[groesse - 1] = '\0';
  }
  const bool zahl_modus = (flags & KEY_INPUT_ZAHL) != 0;
  // Runs before the text is saved for Escape, so Escape brings back the number passed in.
  if (zahl_modus && zahl != nullptr) std::snprintf(text, static_cast<std::size_t>(groesse), "%u", *zahl);
  const char* zeichensatz = ZEICHEN_ALLGEMEIN;
  // The later test wins when several set flags are given. Number in and out still depends on
  // KEY_INPUT_ZAHL alone.
  if (flags & KEY_INPUT_ZAHL) zeichensatz = ZEICHEN_ZAHL;
  if (flags & KEY_INPUT_NAMEN) zeichensatz = ZEICHEN_NAMEN;
  if (flags & KEY_INPUT_ALLGEMEIN) zeichensatz = ZEICHEN_ALLGEMEIN;
  const bool rahmen = (flags & KEY_INPUT_RAHMEN) != 0;
  if (rahmen) {
    // A framed field replaces the caller's text position, height and font, so the new font needs
    // its own null check.
    text_x = 4, text_y = 1, hoehe = RAHMEN_HOEHE;
    font = Font_Get(RAHMEN_FONT);
    if (font == nullptr) return 0;
  }

  Feld f;
  f.font = font;
  f.text = text;
  f.groesse = groesse;
  // Never past the buffer, whatever the caller allows.
  f.grenze = max_zeichen < groesse - 1 ? max_zeichen : groesse - 1;
  f.breite = breite, f.hoehe = hoehe;
  f.text_x = text_x + 1, f.text_y = text_y;

  // The text of the call, for Escape.
  auto* urtext = static_cast<char*>(Speicher_Anfordern(static_cast<std::size_t>(groesse) + 1));
  Bitmap* grund = Bitmap_Anlegen(breite, hoehe, tiefe);
  f.bild = Bitmap_Anlegen(breite, hoehe, tiefe);
  Bitmap* rahmen_bild = rahmen ? Bitmap_Anlegen(breite, RAHMEN_HOEHE, tiefe) : nullptr;
  // All allocations are tried before this one check, so a single exit releases whatever was
  // obtained.
  if (urtext == nullptr || grund == nullptr || f.bild == nullptr || (rahmen && rahmen_bild == nullptr)) {
    Speicher_Befreien(urtext);
    Bitmap_Befreien(grund);
    Bitmap_Befreien(f.bild);
    Bitmap_Befreien(rahmen_bild);
    return -1;
  }
  std::memcpy(urtext, text, static_cast<std::size_t>(groesse));
  if (hintergrund != nullptr)
    Bitmap_Blit(hintergrund, hx, hy, breite, hoehe, grund, 0, 0);
  else
    Bitmap_Blit(Screen_Seiten.seite[0], x, y, breite, hoehe, grund, 0, 0);
  f.grund = grund;
  // The blur and frame go onto a copy. grund keeps the clear pixels for putting the page back at
  // the end.
  if (rahmen) {
    Bitmap_Blit(grund, 0, 0, breite, RAHMEN_HOEHE, rahmen_bild, 0, 0);
    Grafik_Filter(rahmen_bild, Filter_Weich);
    Bitmap_Rahmen(rahmen_bild, 0);
    f.grund = rahmen_bild;
  }
  f.cursor = laenge(f);
  // The first typed character then replaces the whole text. An empty text gives 0 to 0, which is
  // no selection.
  if (flags & KEY_INPUT_MARKIERT) auswahl_setzen(f, 0, f.cursor);
  zeichnen(f, Grafik_Farbe_32(3, 16, 14), x, y);

  const int zeiger = Mauszeiger_Aktuell();
  // A button still held from the click that opened the field could otherwise count as a click
  // outside and end the input at once.
  warten_bis_losgelassen();

  // What was typed before the field opened is not for it.
  host::text_clear();
  // Due at once, so the cursor appears in the first pass.
  uint32_t naechstes_blinken = Win95_Get_Zeit();
  bool ziehen = false, shift_auswahl = false;
  int32_t zieh_anfang = 0, anker = 0;
  bool fertig = false;
  // Stands if Beenden_Flag stops the loop; the other ways out overwrite it.
  letztes_ende = Key_Input_Ende::Beenden;
  // What was typed, and when the field opened and closed, stand in the log:
  // a player's report of a name that came out wrong can be checked there.
  Debug_Printf("Key_Input_String: Eingabe offen\n");
  while (!fertig && !Beenden_Flag) {
    // Headless, nobody types unless the script says so: the text stands as it is.
    if (host::headless() && host::input_pending() == 0) {
      letztes_ende = Key_Input_Ende::Enter;
      break;
    }
    bool neu = false;
    Key_Input_Ende ende = Key_Input_Ende::Beenden;
    bool endet = false;
    const int32_t mx = Win95_Maus_X(), my = Win95_Maus_Y();
    const bool innen = mx >= x && mx < x + breite && my >= y && my < y + hoehe;
    // Cheap to repeat in each pass, because changing to the pointer already in use returns early.
    if (flags & KEY_INPUT_MAUS) Mauszeiger_Setzen(innen ? ZEIGER_TEXT : zeiger);

    const uint32_t jetzt = Win95_Get_Zeit();
    // The signed difference survives the wrap of the 32-bit clock: 0x10 minus 0xFFFFFFF0 is 32, so
    // the blink is due.
    if (static_cast<int32_t>(jetzt - naechstes_blinken) >= 0) {
      naechstes_blinken = jetzt + BLINKEN_MS;
      f.blinken = !f.blinken;
      neu = true;
    }

    const int tasten = Win95_Maustasten();
    // A drag that began inside may leave the field with the button held without ending the input.
    if ((tasten == 2 && (flags & KEY_INPUT_RECHTS_ENDE)) || (tasten != 0 && !innen && !ziehen)) {
      endet = true;
      ende = Key_Input_Ende::Maus;
    }
    if (tasten == 0) ziehen = false;
    if ((flags & KEY_INPUT_MAUS) && tasten == 1 && innen) {
      // Page position to text position: with x 100 and f.text_x 5, a mouse at 125 gives 20.
      f.cursor = Text_Index_Unter_Maus(f.font, f.text, mx - x - f.text_x);
      if (Maus_Doppelklick()) {
        int32_t a = 0, e = 0;
        Text_Wort_Grenzen(f.text, f.cursor, &a, &e);
        auswahl_setzen(f, a, e);
        // With the button still down, the next pass would take the double click for a drag and
        // replace the word selection.
        warten_bis_losgelassen();
      } else if (ziehen) {
        auswahl_setzen(f, zieh_anfang, f.cursor);
      } else {
        auswahl_aufheben(f);
        zieh_anfang = f.cursor;
      }
      ziehen = true;
      Maus_Doppelklick_Loeschen();
      neu = true;
    }
    // Letting go of Shift ends the run, so the next Shift and cursor key sets a new anchor.
    if (!Taste_Shift()) shift_auswahl = false;

    if (Taste_Wartet()) {
      const int taste = Taste_Abholen();
      const bool shift = Taste_Shift() != 0;
      Debug_Printf("tasten_code: %d %c", taste, taste);
      const int32_t vorher = f.cursor;
      neu = true;
      switch (taste) {
        case host::VK_BACK:
          if (hat_auswahl(f)) {
            auswahl_loeschen(f);
          } else if (f.cursor > 0) {
            loeschen(f, f.cursor - 1, 1);
            --f.cursor;
          }
          break;
        case host::VK_TAB:
          auswahl_aufheben(f);
          endet = true, ende = Key_Input_Ende::Tab;
          break;
        case host::VK_RETURN: endet = true, ende = Key_Input_Ende::Enter; break;
        case host::VK_ESCAPE:
          // Puts back the whole buffer. The saved text may be shorter, hence the cursor limit
          // below. With KEY_INPUT_NUR_ENTER the text is restored but the field stays open.
          std::memcpy(f.text, urtext, static_cast<std::size_t>(groesse));
          f.text[groesse - 1] = '\0';
          if (f.cursor > laenge(f)) f.cursor = laenge(f);
          auswahl_aufheben(f);
          endet = true, ende = Key_Input_Ende::Escape;
          break;
        case host::VK_END:
        case host::VK_HOME:
        case host::VK_LEFT:
        case host::VK_RIGHT:
          if (taste == host::VK_END) f.cursor = laenge(f);
          if (taste == host::VK_HOME) f.cursor = 0;
          if (taste == host::VK_LEFT && f.cursor > 0) --f.cursor;
          if (taste == host::VK_RIGHT && f.cursor < laenge(f)) ++f.cursor;
          if (shift) {
            // The anchor is the cursor before the first shifted move and stays fixed. From 5,
            // Shift and Left twice selects 4 to 5, then 3 to 5; Shift and Right goes back to 4 to
            // 5.
            if (!shift_auswahl) anker = vorher, shift_auswahl = true;
            auswahl_setzen(f, anker, f.cursor);
          } else {
            auswahl_aufheben(f);
          }
          break;
        case host::VK_DELETE:
          if (hat_auswahl(f))
            auswahl_loeschen(f);
          else
            loeschen(f, f.cursor, 1);
          break;
        case host::VK_UP:
        case host::VK_DOWN: break;
        default:
          // Where the keyboard sends its characters as text, those type instead.
          if (!host::text_input_live()) tippen(f, Key_Input_Zeichen(taste, shift), zeichensatz);
          break;
      }
    }
    for (int zeichen = 0; !endet && host::text_take(zeichen);) {
      // Any layout types the letters with accents that the font holds.
      const char eins[2] = {static_cast<char>(zeichen), '\0'};
      // From 0xC0 on, Windows-1252 holds letters except for the signs 0xD7 and 0xF7. An é (0xE9)
      // is in none of the sets, so it is passed to tippen with a set of just itself, provided the
      // font gives it a width.
      const bool buchstabe = zeichensatz != ZEICHEN_ZAHL && zeichen >= 0xC0 && zeichen != 0xD7 && zeichen != 0xF7 &&
                             Text_Zeichen_Breite(f.font, zeichen) > 0;
      tippen(f, zeichen, buchstabe ? eins : zeichensatz);
      neu = true;
    }
    if (neu) zeichnen(f, Grafik_Farbe_32(5, 9, 5), x, y);
    // With KEY_INPUT_NUR_ENTER, Tab, Escape and mouse ends are dropped here and the loop goes on.
    if (endet && (!(flags & KEY_INPUT_NUR_ENTER) || ende == Key_Input_Ende::Enter)) {
      fertig = true;
      letztes_ende = ende;
    }
    // Nothing happened: the field waits for the next key, click or blink
    // instead of looking again at once.
    if (!neu && !fertig && tasten == 0) {
      // Kept signed because the blink may have come due meanwhile: -5 as an unsigned wait would
      // last more than 49 days.
      const auto bis_blinken = static_cast<int32_t>(naechstes_blinken - Win95_Get_Zeit());
      if (bis_blinken > 0) Win95_Auf_Eingabe_Warten(static_cast<uint32_t>(bis_blinken));
    }
  }

  // Indexed by the enum's value, so the order must match Key_Input_Ende.
  static constexpr const char* ENDE_NAME[] = {"Enter", "Tab", "Escape", "Maus", "Beenden"};
  Debug_Printf("Key_Input_String: Ende %s \"%s\"\n", fertig ? ENDE_NAME[static_cast<int>(letztes_ende)] : "Beenden",
               f.text);
  // Done for every kind of end. An empty text gives 0.
  if (zahl_modus && zahl != nullptr) *zahl = static_cast<uint32_t>(std::strtoul(f.text, nullptr, 10));
  // Uses grund rather than f.grund, which may be the blurred copy. If the caller passed a
  // background, that is what goes onto the page.
  if (flags & KEY_INPUT_ZURUECK) Bitmap_Blit(grund, 0, 0, breite, hoehe, Screen_Seiten.seite[0], x, y);
  Speicher_Befreien(urtext);
  Bitmap_Befreien(grund);
  Bitmap_Befreien(rahmen_bild);
  Bitmap_Befreien(f.bild);
  Mauszeiger_Setzen(zeiger);
  return 1;
}

int Key_Input_Dialog(char* puffer, int groesse) {
  if (puffer == nullptr || groesse <= 0) return 0;
  constexpr int32_t BREITE = 300;
  // Centred on the point (320, 240), which puts the field at (170, 233).
  const int32_t x = 320 - BREITE / 2, y = 240 - RAHMEN_HOEHE / 2;
  const int r = Key_Input_String(Font_Get(RAHMEN_FONT), puffer, groesse, groesse - 1,
                                 KEY_INPUT_ALLGEMEIN | KEY_INPUT_MARKIERT | KEY_INPUT_RAHMEN | KEY_INPUT_ZURUECK, x, y,
                                 BREITE, RAHMEN_HOEHE, 0, 0, nullptr, 0, 0, nullptr);
  // A confirmed empty text also gives 0, as does a field that could not open. A click outside the
  // field counts as confirming.
  if (r != 1 || letztes_ende == Key_Input_Ende::Escape) return 0;
  return static_cast<int>(std::strlen(puffer));
}
