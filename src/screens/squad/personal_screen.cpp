/*
 * Lets a club hire assistants and doctors on catalogue cards and share out tasks and kinds of
 * injury among them. Drawing a free member's rocker stores his wished years and offer in the page
 * state; a click on his card reads the years from there, asks the manager and writes the contract.
 * A hired member's card opens a context menu instead, whose entries flip his tasks and hold each
 * one with a single member. The icon tables are built once and carry side and slot in their free
 * fields, so the same draw and click functions serve both halves. Changes end in redraw requests
 * followed by one screen refresh.
 */
#include "screens/squad/personal_screen.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "records/bank.h"
#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "graphics/bitmap_formen.h"
#include "graphics/font.h"
#include "graphics/text.h"
#include "graphics/text_block.h"
#include "host/cp1252.h"
#include "menu/menue.h"
#include "menu/menue_dienste.h"
#include "menu/menue_kontextmenue.h"
#include "menu/menue_requester.h"
#include "menu/menue_startmenue.h"
#include "menu/menue_zeichnen.h"
#include "records/assi_anfrage.h"
#include "records/team.h"
#include "records/wert_zugriff.h"
#include "platform/debug.h"
#include "platform/temp.h"
#include "records/wettbewerb_abfragen.h"
#include "squad/assi_aufstellung.h"
#include "squad/assi_suche.h"
#include "squad/assi_taktik.h"
#include "squad/assis.h"
#include "screens/kit/icon_tabelle.h"
#include "screens/squad/sonstige_screens.h"
#include "screens/squad/spieler_einsetzen.h"
#include "screens/squad/spieler_einsetzen_taktik.h"
#include "screens/squad/spieler_seiten_intern.h"
#include "screens/squad/training_screen.h"

using spieler_seiten::aktiv;
using spieler_seiten::farbe;
using spieler_seiten::passend;
using spieler_seiten::rahmen;
using spieler_seiten::team_gueltig;
using spieler_seiten::zeile;

namespace {

// Limit per half, not for the whole page: four assistants and four doctors may be under contract
// together. anheuern() checks it before it asks for the price.
constexpr int MAX_EINGESTELLT = 4;
// The menu puts this entry directly behind the tasks, at index ASSI_AUFGABEN, and the callback
// receives the entry's index as the task. Both numbers must therefore stay equal; with another
// task added, this one has to move too.
constexpr int AUFGABE_VORSCHLAGEN = 6;  // the assistants' menu item "Aufstellung vorschlagen"
// Price factor of a contract by its length in years, in percent.
constexpr int32_t kFaktor[5] = {0, 115, 105, 93, 80};
// Shown for each rocker, also for that of a hired member, which displays the contract and no
// longer sets anything.
constexpr const char* kInfoWippe = "Gewünschte Vertragsdauer (in Jahren) einstellen"_w;

// Rows of the cards (the frame's tab bar lies below the page, so the rows
// stand closer than four card heights apart), their columns per half.
constexpr int kZeileY[4] = {46, 144, 242, 340};
// The width also decides how names break: Personal_Karte_Zeilen gets its two line widths from the
// card's bitmap.
constexpr int KARTE_B = 80, KARTE_H = 56;
// WIPPE_DY counts from the card's top: with a card 56 high the rocker starts 2 pixels below it and
// ends at 78, which leaves 20 pixels to the next row 98 further down.
constexpr int WIPPE_B = 95, WIPPE_H = 20, WIPPE_DY = 58;
constexpr int kKarteX[2][2] = {{18, 118}, {316, 416}};

// What the page remembers per half and slot: the wished contract length in years (1 to 4) and the
// last offer worked out, in thousands a year. The first index is the side, the second the slot.
struct Seite {
  uint16_t jahre[2][ASSI_PLAETZE] = {{1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1}};
  uint16_t angebot[2][ASSI_PLAETZE] = {};
};
// Written while the rockers are drawn and by the setters; anheuern() takes the years from here,
// not from the rockers.
Seite s;

// The rockers' working values.
int32_t wippen_jahre[2][ASSI_PLAETZE] = {{1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1}};
// The icon table keeps pointers to these entries, and each entry points at its value in
// wippen_jahre. Both arrays must therefore live as long as the table.
Menue_Icon_Wert wippen_werte[2][ASSI_PLAETZE];

// Works as a handle on the staff of one club: callers keep it const and still pass it to the
// setters to change contracts and tasks.
Assis_Stab stab_von(int team, int seite) {
  return seite == PERSONAL_ASSISTENTEN ? Assis_Assistenten(team) : Assis_Aerzte(team);
}
// What a member costs a year, as the weekly wages book it.
int64_t jahreslohn(int team, int seite, int slot) {
  // The third argument tells the wage calculation whether the slot is a doctor's; the league stage
  // goes in as well, so the amount can differ from the catalogue salary.
  return Assis_Stab_Jahreslohn(stab_von(team, seite), slot, seite != PERSONAL_ASSISTENTEN, Wettbewerb_Liga_Stufe(team));
}
// Also the number of task entries in the context menu, and the bound for every loop over a
// member's tasks.
int haken_anzahl(int seite) { return seite == PERSONAL_ASSISTENTEN ? ASSI_AUFGABEN : ASSI_VERLETZUNGSARTEN; }
// Gives an empty text for a slot without a profile, so that the result can go straight into a
// format string.
const char* name_von(int seite, int slot) {
  if (seite == PERSONAL_ASSISTENTEN) {
    const Assistenten_Profil* p = Assis_Assistent_Profil(slot);
    return p ? p->name : "";
  }
  const Arzt_Profil* p = Assis_Arzt_Profil(slot);
  return p ? p->name : "";
}
const char* info_von(int seite, int slot) {
  if (seite == PERSONAL_ASSISTENTEN) {
    const Assistenten_Profil* p = Assis_Assistent_Profil(slot);
    return p ? p->info : "";
  }
  const Arzt_Profil* p = Assis_Arzt_Profil(slot);
  return p ? p->info : "";
}
// In thousands a year, before the contract length and the league stage are applied; callers
// multiply by 1000 for display.
int32_t katalog_gehalt(int seite, int slot) {
  if (seite == PERSONAL_ASSISTENTEN) {
    const Assistenten_Profil* p = Assis_Assistent_Profil(slot);
    return p ? p->gehalt : 0;
  }
  const Arzt_Profil* p = Assis_Arzt_Profil(slot);
  return p ? p->gehalt : 0;
}
// The surname: the name's last word.
std::string nachname(const char* name) {
  // A name without a blank is returned whole, and a null pointer counts as an empty name.
  const std::string n = name ? name : "";
  const std::size_t leer = n.rfind(' ');
  return leer == std::string::npos ? n : n.substr(leer + 1);
}
std::string geld(int64_t betrag, int team) { return Geld_String(static_cast<Betrag>(betrag), team, -1, 0); }

int eingestellt_anzahl(const Assis_Stab& st) {
  int n = 0;
  for (int slot = 0; slot < ASSI_PLAETZE; ++slot) n += Assis_Stab_Eingestellt(st, slot) ? 1 : 0;
  return n;
}

void meldung(int team, const std::string& text) {
  Menue_Requester(REQUESTER_MELDUNG, team, text.c_str(), nullptr, nullptr, 0);
}

void refresh(int nummer) {
  // Icons of a closed page or window are skipped, so callers may ask for any number without
  // checking first. This only requests the drawing; zeigen() brings it to the screen.
  if (Menue_Screen_Icon_Ist_Vorhanden(nummer)) Menue_Screen_Icon_Refresh_Anfordern(REFRESH_BITTE, nummer);
}
void zeigen() { Menue_Screen_Refresh(0, 0, -1, -1); }

// The margin only narrows the width for which the font is chosen; the text stays centred on the
// whole bitmap. When no font is found, nothing is drawn.
void mittig(Bitmap* b, int y, Farbe_16 c, const std::string& text, int rand = 2) {
  if (Font* f = passend(text.c_str(), b->breite - 2 * rand))
    Text_Ausgabe(b, f, "^c%05d^tz%04d%s", 0, y, static_cast<int>(c), b->breite / 2, text.c_str());
}

Farbe_16 kGrau() { return farbe(110, 120, 150); }

// The detail button in the top right corner of a card; the first line of
// the name is centred in the room left of it, so that it never hides a
// long first name or title.
constexpr int DETAIL_KNOPF = 14;
void mittig_vor_knopf(Bitmap* b, int y, Farbe_16 c, const std::string& text) {
  // On a card 80 wide this gives 62: the text may take 58 pixels and is centred on 32, so it ends
  // at about 61, before the button that begins at 64.
  const int bis = b->breite - DETAIL_KNOPF - 4;
  if (Font* f = passend(text.c_str(), bis - 4))
    Text_Ausgabe(b, f, "^c%05d^tz%04d%s", 0, y, static_cast<int>(c), 2 + (bis - 2) / 2, text.c_str());
}

// --- Icons -----------------------------------------------------------------------------------------

// The injury kinds as the legend writes them, broken over two lines.
const char* const kVerletzungLegende[ASSI_VERLETZUNGSARTEN] = {
    "Wehwehchen",
    "         Virus-^lErkrankungen",
    "Vergiftungen",
    " Leichte^lWunden",
    "Schwere^lWunden",
    "Leichte^l Brüche"_w,
    "Schwere^l  Brüche"_w,
    "          Leichte^lMuskelprobleme",
    "       Schwere^lMuskelschäden"_w,
    "          Leichte^lBänderprobleme"_w,
    "       Schwere^lBänderschäden"_w,
};

// Relies on PERSONAL_ASSISTENTEN being 0, because icons_bauen() stores the side itself in frei_3.
// A missing icon counts as the assistants' side.
int seite_von(const Menue_Icon* icon) { return icon && icon->frei_3 ? PERSONAL_AERZTE : PERSONAL_ASSISTENTEN; }

// Draws one card from the club's present state: a hired member gets a brighter ground, a double
// gold frame and his salary, a free one muted colours and "frei".
void karte_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  const int seite = seite_von(icon), slot = icon->frei_1;
  const int team = aktiv();
  const bool hat = Assis_Stab_Eingestellt(stab_von(team, seite), slot);
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, hat ? farbe(34, 52, 124) : farbe(22, 32, 78));
  rahmen(b, hat ? seiten::gold() : farbe(120, 140, 200), hat ? 2 : 1);
  // Two lines of name, or three closer together for a long title.
  const std::vector<std::string> zeilen = Personal_Karte_Zeilen(name_von(seite, slot), b->breite - DETAIL_KNOPF - 8,
                                                                b->breite - 4);
  // The name comes back as one to three lines. Three of them use the heights 12, 22 and 32, two
  // use 14 and 28; both leave the salary line at 46 free.
  const bool drei = zeilen.size() > 2;
  const Farbe_16 vorn = hat ? seiten::blass() : farbe(170, 180, 210);
  // The list is never empty, so front() is valid even without a name. The width given for the
  // first line is the one this helper allows (58 on a card 80 wide); change one and the other must
  // follow.
  mittig_vor_knopf(b, drei ? 12 : 14, vorn, zeilen.front());
  if (drei) mittig(b, 22, vorn, zeilen[1]);
  // The last line holds the surname, alone or with first names before it, and is set off by its
  // own colour.
  if (zeilen.size() > 1) mittig(b, drei ? 32 : 28, hat ? seiten::gold() : seiten::blass(), zeilen.back());
  // A member's yearly salary stands on his card (the rocker below repeats it
  // with his months): the amount alone, so that it fits the card.
  mittig(b, 46, hat ? seiten::gold() : kGrau(), hat ? geld(jahreslohn(team, seite, slot), team) : std::string("frei"));
}

// Draws one of two things: the running contract of a hired member, or the length and price offered
// to a free one. In the second case drawing also writes the page state, so a free member's rocker
// has to be redrawn before its new value counts.
void wippe_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  const int seite = seite_von(icon), slot = icon->frei_1;
  const int team = aktiv();
  const Assis_Stab st = stab_von(team, seite);
  const bool hat = Assis_Stab_Eingestellt(st, slot);
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, farbe(16, 24, 64));
  rahmen(b, farbe(120, 140, 200), 1);
  Font* f = Font_Get(2);
  if (hat) {
    // Months left and the salary, shown by turns: the months on top of the salary.
    const std::string oben = zeile("Vertrag: %d M.", Assis_Stab_Monate(st, slot));
    const std::string unten = zeile("%s / Jahr", geld(jahreslohn(team, seite, slot), team).c_str());
    // Two lines in the rocker's height: the largest font whose glyphs fit a
    // half of it and in which both lines fit its width, so that the months
    // are not drawn over the salary.
    Font* klein = nullptr;
    for (int slot_font : {2, 3, 4, 9, 13}) {
      Font* k = Font_Get(slot_font);
      if (k == nullptr || k->bogen == nullptr) continue;
      klein = k;
      if (k->bogen->hoehe <= b->hoehe / 2 + 1 && Text_Breite(k, oben.c_str()) <= b->breite - 4 &&
          Text_Breite(k, unten.c_str()) <= b->breite - 4)
        break;
    }
    // Reached only when none of the fonts listed has a glyph sheet; there is then no height to
    // place the lines by.
    if (klein == nullptr) return;
    // The salary's glyphs end on the card's last row, the months stand above
    // it: neither is cut at the card's edge.
    const int unten_y = b->hoehe - (klein->bogen->hoehe - klein->grundlinie);
    // With glyphs 10 high and their baseline at 8, the months stand on 8 and the salary on 18 of a
    // rocker 20 high, so the two lines do not overlap.
    Text_Ausgabe(b, klein, "^c%05d^tz%04d%s", 0, klein->grundlinie, static_cast<int>(seiten::blass()), b->breite / 2,
                 oben.c_str());
    Text_Ausgabe(b, klein, "^c%05d^tz%04d%s", 0, unten_y, static_cast<int>(seiten::gold()), b->breite / 2,
                 unten.c_str());
    // A hired member's wished years and offer stay as they were; only a free member's rocker goes
    // on to update them.
    return;
  }
  // Guards the table of price factors, which has entries for one to four years.
  const int jahre = std::clamp(wippen_jahre[seite][slot], 1, 4);
  // This is how a turn of the rocker reaches anheuern(), which reads the length from the page
  // state.
  s.jahre[seite][slot] = static_cast<uint16_t>(jahre);
  const int64_t preis = Personal_Preis(team, seite, slot, jahre);
  // The offer is kept in whole thousands and held within 16 bits: 82,400 is stored as 82, and
  // anything above 65,535 thousand as 65,535.
  s.angebot[seite][slot] = static_cast<uint16_t>(std::clamp<int64_t>(preis / 1000, 0, 0xFFFF));
  // Two small arrows of four columns each, with heights 1, 3, 5 and 7 from the tip inwards: the
  // left one covers columns 3 to 6, the right one its mirror image at the other edge.
  for (int a = 0; a < 2; ++a) {
    const int x = a == 0 ? 6 : b->breite - 7, y = b->hoehe / 2;
    for (int d = 0; d <= 3; ++d)
      Bitmap_Rechteck_Fuellen(b, a == 0 ? x - 3 + d : x + 3 - d, y - d, 1, 2 * d + 1, seiten::gold());
  }
  // The margin of 14 on both sides keeps the text clear of the arrows; 67 of 95 pixels remain for
  // it.
  if (f) mittig(b, 14, seiten::blass(), zeile("%d J. a %s", jahre, geld(preis, team).c_str()), 14);
}

// The redraw does the real work: wippe_refresh() takes the rocker's value over and works out the
// price anew.
void wippe_klick(Menue_Icon* icon, uint32_t) {
  if (icon == nullptr) return;
  refresh(icon->nummer);
  zeigen();
}

void karte_klick(Menue_Icon* icon, uint32_t) {
  if (icon == nullptr) return;
  const int team = aktiv();
  const bool neu = seite_von(icon) == PERSONAL_ASSISTENTEN ? Assi_Anheuern(team, icon->frei_1)
                                                           : Arzt_Anheuern(team, icon->frei_1);
  // Bit 0 asks for a redraw of the open page. This also exchanges the card's click for the context
  // menu, so that the new member cannot be hired a second time.
  if (neu) Personal_Screen_Bauen(nullptr, MENUE_OEFFNEN | 1);
}

// Set on hired members' cards only; the menu is filled afresh at each call and so shows the
// present tasks.
Menue_Kontextmenue* karte_kontext(Menue_Icon* icon) {
  return seite_von(icon) == PERSONAL_ASSISTENTEN ? Assi_Aufgaben_Menue(icon) : Arzt_Aufgaben_Menue(icon);
}

const char* karte_hilfe(Menue_Icon* icon) { return icon ? info_von(seite_von(icon), icon->frei_1) : ""; }

// Draws one legend field: the task or kind of injury and, below it, the surname of the member who
// covers it. The frame is brighter when someone does.
void legende_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  const int team = aktiv();
  const bool aerzte = icon->frei_3 != 0;
  const int nr = icon->frei_1;
  // A negative result means that nobody has the task; frame, colour and the last line all follow
  // from it.
  const int wer = aerzte ? Assis_Finde_Arzt(team, nr) : Assis_Finde_Assistent(team, nr);
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, farbe(14, 22, 58));
  rahmen(b, wer >= 0 ? farbe(120, 140, 200) : farbe(60, 70, 110), 1);
  // The label in one or two lines, the member who covers it below.
  const std::string text = aerzte ? kVerletzungLegende[nr] : Assi_Aufgabe_Text_Zweizeilig[nr];
  // "^l" is the line break within these texts. The legends here have at most one, so a single
  // search is enough.
  const std::size_t bruch = text.find("^l");
  // The blanks in front only shift the lines of the stored texts; here each line is centred by
  // itself and they would push it off the middle. A text of blanks alone becomes empty.
  const auto ohne_rand = [](std::string t) {
    t.erase(0, t.find_first_not_of(' '));
    return t;
  };
  // Lines are placed from the bottom up. In a task's field 56 high the baselines are 26, 38 and
  // 52; in an injury's field 34 high they are 8, 18 and 30, which is why the spacing is smaller
  // there.
  const int zeilen_h = aerzte ? 10 : 12;
  const int unten = b->hoehe - 4;
  if (bruch == std::string::npos) {
    mittig(b, unten - zeilen_h - 2, seiten::blass(), ohne_rand(text));
  } else {
    mittig(b, unten - 2 * zeilen_h - 2, seiten::blass(), ohne_rand(text.substr(0, bruch)));
    mittig(b, unten - zeilen_h - 2, seiten::blass(), ohne_rand(text.substr(bruch + 2)));
  }
  mittig(b, unten, wer >= 0 ? seiten::gold() : kGrau(),
         wer >= 0 ? nachname(name_von(aerzte ? PERSONAL_AERZTE : PERSONAL_ASSISTENTEN, wer)) : "(niemand)");
}

// A task's legend is clicked, not dragged onto a card: the click gives the
// task to the ablest assistant, the card's menu to any other.
void legende_klick(Menue_Icon* icon, uint32_t flags) {
  // Only the tasks' legends react, and only to the left button; those of the injuries have no
  // click function in the table either.
  if (icon != nullptr && icon->frei_3 == 0 && (flags & KLICK_LINKS)) Assi_Legende_Klick(aktiv(), icon->frei_1);
}

// --- The detail window ------------------------------------------------------------------------

struct Detail {
  // A slot of -1 means that no window is open; drawing, paging and closing all test it.
  int seite = -1, slot = -1;
};
// The one window is shared by both halves, so this says whose details it shows. It has to be set
// before the window is drawn.
Detail detail;

// Also the area that is redrawn when the window closes; the positions of its buttons derive from
// it.
constexpr int FENSTER_X = 110, FENSTER_Y = 70, FENSTER_B = 380, FENSTER_H = 250;

void detail_knopf_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, farbe(40, 62, 140));
  rahmen(b, seiten::gold(), 1);
  // A small "i".
  Bitmap_Rechteck_Fuellen(b, b->breite / 2 - 1, 3, 2, 2, seiten::blass());
  Bitmap_Rechteck_Fuellen(b, b->breite / 2 - 1, 6, 2, b->hoehe - 9, seiten::blass());
}

void detail_knopf_klick(Menue_Icon* icon, uint32_t) {
  if (icon == nullptr) return;
  // The detail buttons carry no side or slot in their free fields, so both are read from the icon
  // number. This needs the doctors' numbers to lie above all of the assistants'.
  const bool arzt = icon->nummer >= PERSONAL_ICON_DETAIL_ARZT;
  Personal_Detail_Zeigen(arzt ? PERSONAL_AERZTE : PERSONAL_ASSISTENTEN,
                         icon->nummer - (arzt ? PERSONAL_ICON_DETAIL_ARZT : PERSONAL_ICON_DETAIL_ASSI));
}

// Draws the whole window from the member noted in detail: picture, information text and contract.
// Paging changes only that note and asks for this drawing again.
void fenster_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr || detail.slot < 0) return;
  const int team = aktiv();
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, farbe(18, 28, 72));
  rahmen(b, seiten::gold(), 2);
  const int bx = 14, by = 16;
  seiten::rahmen_bei(b, bx - 2, by - 2, PERSONAL_BILD_B + 4, PERSONAL_BILD_H + 4, farbe(120, 140, 200));
  // The pictures are numbered by side, then slot: with eight slots a half, the doctor in slot 2
  // has the tenth number after the base. Without a picture the frame stays empty.
  if (Bitmap* bild = Menue_Bild_Laden(PERSONAL_BILD_GROSS + detail.seite * ASSI_PLAETZE + detail.slot)) {
    // The smaller of picture and frame is copied, so a larger picture is cut and a smaller one not
    // read past its end.
    Bitmap_Blit(bild, 0, 0, std::min(bild->breite, PERSONAL_BILD_B), std::min(bild->hoehe, PERSONAL_BILD_H), b, bx, by);
    // The picture is loaded at each drawing and belongs to this function, so it has to be released
    // here.
    Bitmap_Befreien(bild);
  }
  const Assis_Stab st = stab_von(team, detail.seite);
  const bool hat = Assis_Stab_Eingestellt(st, detail.slot);
  const int tx = bx + PERSONAL_BILD_B + 14;
  // The information text: its first line is the name, set apart in gold.
  const std::string info = info_von(detail.seite, detail.slot);
  // Without a line break the whole text is the gold heading, and nothing is left for the lines
  // below.
  const std::size_t bruch = info.find("^l");
  if (Font* f = Font_Get(3))
    Text_Ausgabe(b, f, "^c%05d%s", tx, by + 12, static_cast<int>(seiten::gold()), info.substr(0, bruch).c_str());
  if (Font* f = Font_Get(2)) {
    const std::string rest = bruch == std::string::npos ? std::string() : info.substr(bruch + 2);
    int y = by + 30;
    std::size_t von = 0;
    // Each part between two breaks is drawn as a block of its own, because a part may wrap over
    // several lines; the next one starts 4 below the height returned. For "A^lB" the first pass
    // draws "A" and moves to position 3, the second finds no further break, draws "B" and ends the
    // loop.
    while (von <= rest.size() && !rest.empty()) {
      const std::size_t bis = rest.find("^l", von);
      const std::string zeile_text = rest.substr(von, bis == std::string::npos ? std::string::npos : bis - von);
      y = Text_Block_Zeichnen(b, f, ("#" + zeile_text).c_str(), tx, b->breite - 12, y, b->hoehe - 44,
                              static_cast<int32_t>(seiten::blass()), 0) +
          4;
      if (bis == std::string::npos) break;
      von = bis + 2;
    }
    // A free member is shown with his plain catalogue salary, without the factor for the contract
    // length or the league stage; the rocker shows the price with both.
    const std::string vertrag =
        hat ? zeile("Vertrag: %d M., %s / Jahr", Assis_Stab_Monate(st, detail.slot),
                    geld(jahreslohn(team, detail.seite, detail.slot), team).c_str())
            : zeile("Katalog: %s / Jahr",
                    geld(static_cast<int64_t>(katalog_gehalt(detail.seite, detail.slot)) * 1000, team).c_str());
    Text_Ausgabe(b, f, "^c%05d%s", tx, by + PERSONAL_BILD_H - 2, static_cast<int>(hat ? seiten::gold() : kGrau()),
                 vertrag.c_str());
  }
}

void fenster_knopf_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, farbe(34, 52, 124));
  rahmen(b, farbe(120, 140, 200), 1);
  const int n = icon->nummer;
  if (n == PERSONAL_ICON_SCHLIESSEN) {
    mittig(b, b->hoehe / 2 + 4, seiten::blass(), "Schließen"_w);
    return;
  }
  // An arrow to the left (previous) or to the right (next).
  const int mx = b->breite / 2, my = b->hoehe / 2, s = n == PERSONAL_ICON_VORIGER ? -1 : 1;
  // Six columns grow from a height of 1 at the tip to 11 at the middle; the direction mirrors
  // them. The shaft is added on the side away from the tip.
  for (int d = 0; d <= 5; ++d) Bitmap_Rechteck_Fuellen(b, mx + s * (5 - d), my - d, 1, 2 * d + 1, seiten::gold());
  Bitmap_Rechteck_Fuellen(b, s < 0 ? mx + 1 : mx - 9, my - 1, 9, 3, seiten::gold());
}

void fenster_knopf_klick(Menue_Icon* icon, uint32_t) {
  if (icon == nullptr || detail.slot < 0) return;
  if (icon->nummer == PERSONAL_ICON_SCHLIESSEN) {
    Personal_Detail_Schliessen();
    return;
  }
  // Going back is a step of ASSI_PLAETZE - 1 forward, which keeps the remainder from turning
  // negative: with eight slots, 0 leads to 7, and forward from 7 leads to 0.
  const int schritt = icon->nummer == PERSONAL_ICON_VORIGER ? ASSI_PLAETZE - 1 : 1;
  Personal_Detail_Zeigen(detail.seite, (detail.slot + schritt) % ASSI_PLAETZE);
}

// Built by a named function, not a lambda called in place: clang 14 crashes
// on the windows-1252 text literals inside such a lambda.
std::vector<Menue_Icon> fenster_icons_bauen() {
  // The buttons lie on levels above the window itself, at one height 34 above its lower edge.
  const int y = FENSTER_Y + FENSTER_H - 34;
  // clang-format off
  return Icon_Tabelle({
      {.nummer = PERSONAL_ICON_FENSTER, .x = FENSTER_X, .y = FENSTER_Y, .w = FENSTER_B, .h = FENSTER_H, .ebene = 5,
       .fuellung = 23, .refresh = &fenster_refresh},
      {.nummer = PERSONAL_ICON_VORIGER, .x = FENSTER_X + 124, .y = y, .w = 40, .h = 22, .ebene = 6, .fuellung = 23,
       .klick = &fenster_knopf_klick, .refresh = &fenster_knopf_refresh, .info = "Voriger"},
      {.nummer = PERSONAL_ICON_NAECHSTER, .x = FENSTER_X + 174, .y = y, .w = 40, .h = 22, .ebene = 6, .fuellung = 23,
       .klick = &fenster_knopf_klick, .refresh = &fenster_knopf_refresh, .info = "Nächster"_w},
      {.nummer = PERSONAL_ICON_SCHLIESSEN, .x = FENSTER_X + FENSTER_B - 104, .y = y, .w = 90, .h = 22, .ebene = 6,
       .fuellung = 23, .klick = &fenster_knopf_klick, .refresh = &fenster_knopf_refresh, .info = "Schließen"_w},
  });
  // clang-format on
}

std::vector<Menue_Icon>& fenster_icons() {
  // Built at the first call and kept, since the menu gets pointers into it; the vector must not
  // change its size afterwards. Loops over it run up to the entry with the number -1.
  static std::vector<Menue_Icon> t = fenster_icons_bauen();
  return t;
}

// Each card with its rocker for the contract's years and its button to the
// details; the rockers' values are set up with the table that points at them.
std::vector<Menue_Icon> icons_bauen() {
  std::vector<Menue_Icon> v;
  for (int seite = 0; seite < 2; ++seite) {
    const bool assis = seite == PERSONAL_ASSISTENTEN;
    const int karte0 = assis ? PERSONAL_ICON_ASSI_KARTE : PERSONAL_ICON_ARZT_KARTE;
    const int wippe0 = assis ? PERSONAL_ICON_ASSI_WIPPE : PERSONAL_ICON_ARZT_WIPPE;
    const int detail0 = assis ? PERSONAL_ICON_DETAIL_ASSI : PERSONAL_ICON_DETAIL_ARZT;
    const char* const detail_info = assis ? "Schauen Sie sich den Assistenten ruhig etwas genauer an..."
                                          : "Schauen Sie sich den Arzt ruhig etwas genauer an...";
    for (int slot = 0; slot < ASSI_PLAETZE; ++slot) {
      // Slots run row by row with two cards each: the assistant in slot 5 stands in the third row,
      // second column, at 118, 242. His rocker is 15 pixels wider than the card and is moved 7 to
      // the left to sit centred under it.
      const int x = kKarteX[seite][slot % 2], y = kZeileY[slot / 2];
      // A reference to the static entry, not a copy: the rocker's icon below stores its address.
      Menue_Icon_Wert& d = wippen_werte[seite][slot];
      const int16_t px[6] = {3, 6, 9, 86, 89, 92};
      // Three points for each arrow, left and right, at half the rocker's height; they match the
      // places where wippe_refresh() draws the arrows.
      for (int a = 0; a < 6; ++a) d.pfeil_x[a] = px[a], d.pfeil_y[a] = WIPPE_H / 2;
      d.ziel_i32 = &wippen_jahre[seite][slot];
      // The range has to agree with the price factors and with the limits in
      // Personal_Wunschjahre_Setzen().
      d.minimum = 1, d.maximum = 4, d.schritt = 1;
      // Side and slot travel in the icon's free fields, from which the draw and click functions
      // read them back.
      const auto nr = static_cast<uint16_t>(slot), halb = static_cast<uint16_t>(seite);
      // clang-format off
      Icon_Zeilen_Anhaengen(v, {
          {.nummer = karte0 + slot, .x = x, .y = y, .w = KARTE_B, .h = KARTE_H, .ebene = 2, .fuellung = 23,
           .refresh = &karte_refresh, .hilfe = &karte_hilfe, .frei_1 = nr, .frei_3 = halb},
          {.nummer = wippe0 + slot, .x = x - (WIPPE_B - KARTE_B) / 2, .y = y + WIPPE_DY, .w = WIPPE_B, .h = WIPPE_H,
           .ebene = 2, .fuellung = 23, .flags = ICON_WERT | ICON_WIPPE_WEITER, .klick = &wippe_klick,
           .refresh = &wippe_refresh, .info = kInfoWippe, .daten = &d, .frei_1 = nr, .frei_3 = halb},
          {.nummer = detail0 + slot, .x = x + KARTE_B - DETAIL_KNOPF - 2, .y = y + 2, .w = DETAIL_KNOPF,
           .h = DETAIL_KNOPF, .ebene = 3, .fuellung = 23, .klick = &detail_knopf_klick,
           .refresh = &detail_knopf_refresh, .info = detail_info},
      });
      // clang-format on
    }
  }
  // The legends of the tasks and of the kinds of injury.
  for (int a = 0; a < ASSI_AUFGABEN; ++a)
    Icon_Zeilen_Anhaengen(v, {{.nummer = PERSONAL_ICON_AUFGABE + a,
                               .x = 210,
                               .y = 46 + 62 * a,
                               .w = 94,
                               .h = 56,
                               .ebene = 2,
                               .fuellung = 23,
                               .klick = &legende_klick,
                               .refresh = &legende_refresh,
                               .info = Assi_Aufgabe_Text[a],
                               .frei_1 = static_cast<uint16_t>(a)}});
  // At 35 pixels each the eleventh field starts at 394 and ends at 428, still within the area that
  // Personal_Screen_Bauen() redraws. The 1 in frei_3 marks them as the doctors'.
  for (int a = 0; a < ASSI_VERLETZUNGSARTEN; ++a)
    Icon_Zeilen_Anhaengen(v, {{.nummer = PERSONAL_ICON_VERLETZUNG + a,
                               .x = 504,
                               .y = 44 + 35 * a,
                               .w = 90,
                               .h = 34,
                               .ebene = 2,
                               .fuellung = 23,
                               .refresh = &legende_refresh,
                               .info = Assi_Verletzungsart_Text[a],
                               .frei_1 = static_cast<uint16_t>(a),
                               .frei_3 = 1}});
  // The end mark: all loops over the table stop at its number of -1.
  v.push_back(Menue_Icon{});
  return v;
}

std::vector<Menue_Icon>& icons() {
  // One table for the whole run. karten_belegen() changes the cards' click and menu functions in
  // place instead of building it anew.
  static std::vector<Menue_Icon> t = icons_bauen();
  return t;
}

// Cards of hired members give their tasks by context menu, the others hire on a click.
void karten_belegen(int team) {
  for (Menue_Icon* i = icons().data(); i->nummer != -1; ++i) {
    // Assumes that the rockers' numbers follow directly after the cards' in both halves, so that
    // the first rocker number ends the range of cards.
    const bool karte = (i->nummer >= PERSONAL_ICON_ASSI_KARTE && i->nummer < PERSONAL_ICON_ASSI_WIPPE) ||
                       (i->nummer >= PERSONAL_ICON_ARZT_KARTE && i->nummer < PERSONAL_ICON_ARZT_WIPPE);
    const bool hat = Assis_Stab_Eingestellt(stab_von(team, i->frei_3), i->frei_1);
    if (karte) {
      // Exactly one of the two is set at a time. This has to run again whenever somebody has been
      // hired, or his card would keep the wrong behaviour.
      i->klick = hat ? nullptr : &karte_klick;
      i->kontext = hat ? &karte_kontext : nullptr;
    }
  }
}

// --- Menus ---------------------------------------------------------------------------------------

Menue_Kontextmenue menue;
// The menu holds only pointers to its texts, so title and entries need storage that outlives the
// function filling them. The next menu overwrites them.
std::string menue_titel;
std::string menue_texte[KONTEXT_EINTRAEGE];

// The values arrive as aufgaben_menue() stored them: index_1 is the slot, index_2 the club, and
// the entry's position is the task.
uint8_t assi_call(int eintrag, int32_t, int32_t slot, int32_t team) {
  Assi_Aufgabe_Umschalten(team, eintrag, slot);
  return 1;
}
uint8_t arzt_call(int eintrag, int32_t, int32_t slot, int32_t team) {
  Arzt_Aufgabe_Umschalten(team, eintrag, slot);
  return 1;
}

// Fills the one shared menu with the tasks of a hired member, ticks those he has and names the
// present holder of the others. Returns null for a free member, who has no tasks to give.
Menue_Kontextmenue* aufgaben_menue(Menue_Icon* karte, int seite) {
  if (karte == nullptr) return nullptr;
  const int team = aktiv();
  const int slot = karte->frei_1;
  const Assis_Stab st = stab_von(team, seite);
  if (!Assis_Stab_Eingestellt(st, slot)) return nullptr;
  menue_titel = zeile("Aufgaben von %s:", name_von(seite, slot));
  Menue_Init_Kontextmenue(&menue, menue_titel.c_str(), 0, EINTRAG_AN | EINTRAG_HAKEN,
                          seite == PERSONAL_ASSISTENTEN ? &assi_call : &arzt_call);
  const int n = haken_anzahl(seite);
  for (int a = 0; a < n; ++a) {
    const char* text = seite == PERSONAL_ASSISTENTEN ? Assi_Aufgabe_Text[a] : Assi_Verletzungsart_Text[a];
    const int wer = seite == PERSONAL_ASSISTENTEN ? Assis_Finde_Assistent(team, a) : Assis_Finde_Arzt(team, a);
    // The addition appears only when somebody else has the task, so the manager sees from whom a
    // click would take it.
    menue_texte[a] = wer >= 0 && wer != slot ? zeile("%s (aktuell: %s)", text, name_von(seite, wer)) : text;
    menue.text[a] = menue_texte[a].c_str();
    if (Assis_Stab_Haken(st, slot, a)) menue.status[a] |= EINTRAG_MARKIERT;
    menue.index_1[a] = slot;
    menue.index_2[a] = team;
  }
  if (seite == PERSONAL_ASSISTENTEN) {
    // Draws the line between the tasks and the proposal, which is an action and not a task to be
    // ticked.
    menue.status[n - 1] |= EINTRAG_TRENNER;
    menue.text[n] = "Aufstellung vorschlagen";
    // Assigned, not added, so the tick box set as default for the entries goes. The proposal is
    // barred for the assistant who already has the line-up.
    menue.status[n] = Assis_Stab_Haken(st, slot, ASSI_AUFSTELLUNG) ? 0 : EINTRAG_AN;
    menue.index_1[n] = slot;
    menue.index_2[n] = team;
  }
  return &menue;
}

// Common end of every change of an assistant's task. Besides this page it brings the line-up and
// training screens up to date, because a task given away locks controls there.
void nach_aufgabe(int team) {
  karten_belegen(team);
  Personal_Legende_Zeichnen(PERSONAL_ASSISTENTEN);
  // The locks are set before the line-up screen is rebuilt, so that it is drawn with them.
  if (Spieler_Einsetzen_Offen()) {
    Spieler_Einsetzen_Taktik_Sperren(team);
    Spieler_Einsetzen_Neu_Aufbauen();
  }
  Training_Screen_Neu();
  zeigen();
}

// The line-up screen's assistant run for the club's group in use.
void aufstellung_lassen(int team) {
  // Uses the opponent and the mode that are set at the time of the call.
  Assi_Mannschaftsaufstellung(team, Menue_Screen.gegner, ASSI_ANFRAGE_AUFSTELLUNG,
                              Spieler_Einsetzen_Modus_Abfrage(team), 50, -1, 1);
}

}  // namespace

// Yearly price in currency units: catalogue salary in thousands, times the factor for the length,
// times the league stage as a percentage. Each division cuts the remainder, so the order matters.
// A salary of 90 for one year gives 90 * 115 / 100 = 103, thus 103,000, and at a stage of 80 a
// price of 82,400; for four years it is 72,000 and 57,600.
int64_t Personal_Preis(int team, int seite, int slot, int jahre) {
  const int64_t gehalt = katalog_gehalt(seite, slot);
  return gehalt * kFaktor[std::clamp(jahre, 1, 4)] / 100 * 1000 * Wettbewerb_Liga_Stufe(team) / 100;
}

// A side or slot outside the table gives one year, the shortest contract.
uint16_t Personal_Wunschjahre(int seite, int slot) {
  return seite >= 0 && seite < 2 && slot >= 0 && slot < ASSI_PLAETZE ? s.jahre[seite][slot] : 1;
}
// Sets the page state and the rocker together. With only the state set, the next drawing of the
// rocker would put its old value back.
void Personal_Wunschjahre_Setzen(int seite, int slot, uint16_t jahre) {
  if (seite < 0 || seite > 1 || slot < 0 || slot >= ASSI_PLAETZE) return;
  const uint16_t j = static_cast<uint16_t>(std::clamp<int>(jahre, 1, 4));
  s.jahre[seite][slot] = j;
  wippen_jahre[seite][slot] = j;
}
// In thousands a year; 0 for a slot outside the table or one for which no offer has been worked
// out yet.
uint16_t Personal_Angebot(int seite, int slot) {
  return seite >= 0 && seite < 2 && slot >= 0 && slot < ASSI_PLAETZE ? s.angebot[seite][slot] : 0;
}
void Personal_Angebot_Setzen(int seite, int slot, uint16_t tausend) {
  // Holds only until the rocker of a free member is drawn again, which works the offer out anew.
  if (seite >= 0 && seite < 2 && slot >= 0 && slot < ASSI_PLAETZE) s.angebot[seite][slot] = tausend;
}

namespace {

// The hiring for both halves: checks, question, contract, then the division of tasks. False means
// that nothing in the staff has changed, be it through a refusal, the limit or the manager's no.
bool anheuern(int team, int seite, int slot) {
  const Assis_Stab st = stab_von(team, seite);
  // Covers a club without staff data, a slot outside the table and a member already hired; these
  // are turned down without a message.
  if (st.block == nullptr || slot < 0 || slot >= ASSI_PLAETZE || Assis_Stab_Eingestellt(st, slot)) return false;
  if (eingestellt_anzahl(st) >= MAX_EINGESTELLT) {
    meldung(team, seite == PERSONAL_ASSISTENTEN
                      ? "Mehr als 4 Assistenten dürfen Sie nicht anheuern (das wäre auch rausgeworfenes Geld...) !"_w
                      : "Mehr als 4 Ärzte dürfen Sie nicht anheuern (das wäre auch rausgeworfenes Geld...) !"_w);
    return false;
  }
  const int jahre = std::clamp<int>(s.jahre[seite][slot], 1, 4);
  const int64_t preis = Personal_Preis(team, seite, slot, jahre);
  // The contract stores whole thousands, so the question below names this cut amount: for a price
  // of 82,400 it says 82,000, which is what the contract will hold.
  const int32_t tausend = static_cast<int32_t>(std::clamp<int64_t>(preis / 1000, 0, 0xFFFF));
  s.angebot[seite][slot] = static_cast<uint16_t>(tausend);
  const std::string frage = zeile(
      "Möchten Sie wirklich %s zum Preis von %s pro Jahr für die Dauer von %d %s anheuern ? (er behält sich "
      "vor, im Falle des Ab-/Aufstiegs sein Gehalt entsprechend anzupassen...)"_w,
      name_von(seite, slot), geld(static_cast<int64_t>(tausend) * 1000, team).c_str(), jahre,
      jahre == 1 ? "Jahr" : "Jahren");
  if (Menue_Requester(REQUESTER_FRAGE, team, frage.c_str(), nullptr, nullptr, 0) != 1) return false;
  meldung(team, zeile("%s ist engagiert !", name_von(seite, slot)));

  // The highest slot in use, taken before the contract is written; afterwards the newcomer himself
  // would be counted. -1 means that he is the first.
  int hoechster = -1;
  for (int k = 0; k < ASSI_PLAETZE; ++k)
    if (Assis_Stab_Eingestellt(st, k)) hoechster = k;
  // The contract runs in months, so a wish of three years is entered as 36.
  Assis_Stab_Setzen(st, slot, true, jahre * 12, tausend);
  const int n = haken_anzahl(seite);
  // The slot may still carry ticks from an earlier contract; the newcomer starts without any.
  for (int a = 0; a < n; ++a) Assis_Stab_Haken_Setzen(st, slot, a, false);
  if (seite == PERSONAL_ASSISTENTEN) {
    // The first assistant gets every task. Later ones get tasks only when their slot is above all
    // those in use; one hired below starts with none and is given his by menu or legend.
    if (hoechster < 0) {
      for (int a = 0; a < n; ++a) Assis_Stab_Haken_Setzen(st, slot, a, true);
    } else if (slot > hoechster) {
      // The abler newcomer takes over the tasks of the best one so far; the
      // others hand in theirs.
      for (int a = 0; a < n; ++a) Assis_Stab_Haken_Setzen(st, slot, a, Assis_Stab_Haken(st, hoechster, a));
      for (int k = 0; k < ASSI_PLAETZE; ++k)
        if (k != slot)
          for (int a = 0; a < n; ++a) Assis_Stab_Haken_Setzen(st, k, a, false);
    }
  } else if (hoechster < slot) {
    // A doctor in a higher slot than all others, or the first one, takes over every kind of
    // injury, and the rest lose theirs. With doctors in 1 and 4, one hired in 6 treats everything,
    // one hired in 3 nothing yet.
    for (int k = 0; k < ASSI_PLAETZE; ++k)
      for (int a = 0; a < n; ++a) Assis_Stab_Haken_Setzen(st, k, a, k == slot);
  }
  return true;
}

}  // namespace

// Breaks a name into the lines of a card, always at blanks. The result has one entry for an empty
// name, otherwise two or three, with the surname in the last.
std::vector<std::string> Personal_Karte_Zeilen(const char* name, int breite_oben, int breite_unten) {
  const std::string n = name ? name : "";
  std::vector<std::string> worte;
  // Several blanks in a row yield no empty words, and the end of the text closes the last one.
  for (std::size_t a = 0; a < n.size();) {
    const std::size_t e = std::min(n.find(' ', a), n.size());
    if (e > a) worte.push_back(n.substr(a, e - a));
    a = e + 1;
  }
  if (worte.empty()) return {""};
  // A single word is treated as a surname, so it goes to the lower line and the upper one stays
  // empty.
  if (worte.size() == 1) return {"", worte[0]};
  // The width is measured again because the font chosen can still be too wide for a long text.
  auto passt = [](const std::string& t, int breite) {
    Font* f = passend(t.c_str(), breite);
    return f && Text_Breite(f, t.c_str()) <= breite;
  };
  auto verbinden = [&](std::size_t von, std::size_t bis) {
    std::string t;
    for (std::size_t k = von; k < bis; ++k) t += (t.empty() ? "" : " ") + worte[k];
    return t;
  };
  // The first line beside the detail button takes the leading words that fit
  // there (the first one always); the surname stands last; what is left of the
  // title and first names goes with the surname when both fit, else between.
  const std::size_t letztes = worte.size() - 1;
  // With "Prof. Dr. Vorname Zweitname Nachname", if only the first two words fit above, teil ends
  // at 2. "Vorname Zweitname Nachname" then becomes the second line if it fits; if not, "Vorname
  // Zweitname" stands in the middle and "Nachname" below.
  std::size_t teil = 1;
  while (teil < letztes && passt(verbinden(0, teil + 1), breite_oben)) ++teil;
  // All words before the surname fit above, so it has the lower line to itself.
  if (teil == letztes) return {verbinden(0, letztes), worte[letztes]};
  const std::string rest = verbinden(teil, worte.size());
  if (passt(rest, breite_unten)) return {verbinden(0, teil), rest};
  return {verbinden(0, teil), verbinden(teil, letztes), worte[letztes]};
}

namespace {

// What each task covers, as the questions and the pages name it.
constexpr const char* kAufgabeSache[ASSI_AUFGABEN] = {"die Aufstellung", "die Taktik",  "das Training",
                                                      "die Transfers",   "die Werbung", "das Stadion"};
// Indexed by task like the list above; both have to keep the order of the task numbers.
constexpr const char* kAufgabeName[ASSI_AUFGABEN] = {"Aufstellung", "Taktik",  "Training",
                                                     "Transfers",   "Werbung", "Stadion"};
// Depends on the order of the tasks: advertising and the stadium come last and concern the club,
// those before them the team.
const char* aufgabe_besitzer(int aufgabe) { return aufgabe >= ASSI_WERBUNG ? "Ihres Vereins" : "Ihrer Mannschaft"; }
bool aufgabe_gueltig(int aufgabe) { return aufgabe >= 0 && aufgabe < ASSI_AUFGABEN; }

}  // namespace

// Returns the slot of the assistant who gives the task up, or -1 if nobody has it, the number is
// invalid or the manager says no. It changes nothing itself.
int Assi_Aufgabe_Uebernehmen_Frage(int team, int aufgabe) {
  const int slot = aufgabe_gueltig(aufgabe) ? Assis_Finde_Assistent(team, aufgabe) : -1;
  if (slot < 0) return -1;
  const std::string frage = zeile(
      "Ihr Assistent %s kümmert sich um %s %s.^l^lMöchten Sie diese Aufgabe selbst übernehmen?"_w,
      name_von(PERSONAL_ASSISTENTEN, slot), kAufgabeSache[aufgabe], aufgabe_besitzer(aufgabe));
  return Menue_Requester(REQUESTER_FRAGE, team, frage.c_str(), nullptr, nullptr, 0) == 1 ? slot : -1;
}

bool Assi_Aufgabe_Selbst_Uebernehmen(int team, int aufgabe) {
  const int slot = Assi_Aufgabe_Uebernehmen_Frage(team, aufgabe);
  if (slot < 0) return false;
  // The switch flips the tick, and this assistant has it set, so the call takes the task away from
  // him and shows the fitting message.
  Assi_Aufgabe_Umschalten(team, aufgabe, slot);
  return true;
}

std::string Assi_Aufgabe_Hinweis(int team, int aufgabe) {
  // An empty text tells the caller that there is nothing to show: a club without a manager, or a
  // task nobody has taken on.
  if (!team_gueltig(team) || !Team_Hat_Manager(team) || !aufgabe_gueltig(aufgabe)) return {};
  const int slot = Assis_Finde_Assistent(team, aufgabe);
  if (slot < 0) return {};
  // Short enough for a page's heading: the task, the assistant's surname.
  return zeile("%s: Assistent %s - Klick: selbst übernehmen"_w, kAufgabeName[aufgabe],
               nachname(name_von(PERSONAL_ASSISTENTEN, slot)).c_str());
}

// A task already given leads to the question whether the manager wants it back; a free one goes
// straight to the ablest assistant, without a question.
void Assi_Legende_Klick(int team, int aufgabe) {
  if (!team_gueltig(team) || !aufgabe_gueltig(aufgabe)) return;
  if (Assis_Finde_Assistent(team, aufgabe) >= 0) {
    Assi_Aufgabe_Selbst_Uebernehmen(team, aufgabe);
    return;
  }
  const Assis_Stab st = Assis_Assistenten(team);
  int beste = -1;
  for (int slot = 0; slot < ASSI_PLAETZE; ++slot) {
    const Assistenten_Profil* p = Assis_Stab_Eingestellt(st, slot) ? Assis_Assistent_Profil(slot) : nullptr;
    // Only a strictly higher ability replaces the best so far, so of two equals the lower slot is
    // chosen. Slots without a profile are passed over, which is why the profile of the best one
    // can be read unchecked.
    if (p && (beste < 0 || p->faehigkeit[aufgabe] > Assis_Assistent_Profil(beste)->faehigkeit[aufgabe])) beste = slot;
  }
  if (beste < 0) {
    meldung(team, "Sie haben keinen Assistenten eingestellt, dem Sie diese Aufgabe übertragen könnten."_w);
    return;
  }
  Assi_Aufgabe_Umschalten(team, aufgabe, beste);
}

bool Assi_Anheuern(int team, int slot) { return anheuern(team, PERSONAL_ASSISTENTEN, slot); }
bool Arzt_Anheuern(int team, int slot) { return anheuern(team, PERSONAL_AERZTE, slot); }

Menue_Kontextmenue* Assi_Aufgaben_Menue(Menue_Icon* karte) { return aufgaben_menue(karte, PERSONAL_ASSISTENTEN); }
Menue_Kontextmenue* Arzt_Aufgaben_Menue(Menue_Icon* karte) { return aufgaben_menue(karte, PERSONAL_AERZTE); }

void Assi_Aufgabe_Umschalten(int team, int aufgabe, int slot) {
  const Assis_Stab st = Assis_Assistenten(team);
  // The proposal's number, one above the last task, is let through here; the branch below deals
  // with it before it could be used as a task.
  if (!team_gueltig(team) || !Assis_Stab_Eingestellt(st, slot) || aufgabe < 0 || aufgabe > AUFGABE_VORSCHLAGEN) return;
  if (aufgabe == AUFGABE_VORSCHLAGEN) {
    // A proposal: he sets the line-up once and leaves the task to the manager again.
    Assis_Stab_Haken_Setzen(st, slot, ASSI_AUFSTELLUNG, true);
    // Runs while he has the line-up task ticked; the tick goes straight afterwards, and no other
    // assistant's tasks are touched.
    aufstellung_lassen(team);
    Assis_Stab_Haken_Setzen(st, slot, ASSI_AUFSTELLUNG, false);
    nach_aufgabe(team);
    return;
  }
  // The same call gives and takes a task; all that follows depends on the new state.
  const bool an = !Assis_Stab_Haken(st, slot, aufgabe);
  Assis_Stab_Haken_Setzen(st, slot, aufgabe, an);
  if (an)
    for (int k = 0; k < ASSI_PLAETZE; ++k)
      if (k != slot) Assis_Stab_Haken_Setzen(st, k, aufgabe, false);
  const char* name = name_von(PERSONAL_ASSISTENTEN, slot);
  switch (aufgabe) {
    case ASSI_AUFSTELLUNG:
      meldung(team, an ? zeile("Ihr Assistent %s kümmert sich ab sofort um Spielerauswahl und /-aufstellung Ihrer "
                               "Mannschaft. Während des Live-Spiels können Sie manuell eingreifen, wenn Sie "
                               "möchten..."_w,
                               name)
                       : "Der VELTRA-Rirudozidizidur wünscht Ihnen eine glückliche Hand bei der Auswahl der Spieler "
                         "Ihrer Mannschaft."_w);
      // The line-up is made after the message has been shown, and at once, not only before the
      // next match.
      if (an) aufstellung_lassen(team);
      break;
    case ASSI_TAKTIK:
      if (an) {
        // The assistant's tactics and effort are in force before the message says that the
        // controls are locked.
        Assis_Setze_Basis_Taktik(team);
        Assis_Setze_Spiel_Taktik(team, Menue_Screen.gegner, Menue_Screen.auswaerts, -1);
        Assi_Einsatz_Setzen(team, 50);
      }
      meldung(team, an ? zeile("Ihr Assistent %s kümmert sich ab sofort um die taktische Ausrichtung Ihrer Mannschaft "
                               "sowie um den Einsatz. Die entsprechenden Symbole sind daher für Sie gesperrt."_w,
                               name)
                       : "Ab sofort sind Sie allein für Taktik und Einsatz Ihrer Mannschaft zuständig. Beweisen Sie "
                         "also Ihr Gespür für die passenden Einstellungen."_w);
      break;
    case ASSI_TRAINING:
      if (an) Assis_Wochenplan_Setzen(team);
      meldung(team, an ? zeile("Ihr Assistent %s kümmert sich ab sofort um das Trainingsprogramm Ihres Teams. Die "
                               "Trainingsfunktionen sind daher - abgesehen vom Einzeltraining - für Sie gesperrt."_w,
                               name)
                       : "Ab sofort sind Sie allein für das Training Ihrer Mannschaft zuständig. Achten Sie dabei auch "
                         "auf die Trainings-Erschöpfung Ihrer Mannen."_w);
      break;
    case ASSI_TRANSFERS:
      if (an) {
        // All search profiles are switched off and their zones reset, but only when the task is
        // given. Taking it back leaves them as they then stand. Clubs without profiles skip this
        // step.
        if (auto* p = Team_Suchprofile_Von(team))
          for (int i = 0; i < SUCHPROFILE; ++i) p->aktiv[i] = 0, p->zone_von[i] = 0, p->zone_bis[i] = 458;
        Assi_Mannschaftsaufstellung(team, -1, ASSI_ANFRAGE_GROBFELD, 0, 50, -1, 1);
      }
      meldung(team, an ? zeile("Ihr Assistent %s kümmert sich ab sofort um Neuverpflichtungen und Spielerverkäufe. Der "
                               "Transfermarkt ist daher für Sie gesperrt - sie können aber weiterhin Spieler "
                               "verpflichten oder freigeben."_w,
                               name)
                       : "Ab sofort sind Sie allein für Spieler-Transfers zuständig. Eine vorherige Spieler-Suche "
                         "bzw. Spieler-Freigaben bleiben erhalten, bis Sie sie ändern bzw. aufheben ..."_w);
      break;
    case ASSI_WERBUNG:
      meldung(team, an ? zeile("Um Werbung und Marketing Ihres Verein müssen Sie sich jetzt nicht mehr kümmern. Ihr "
                               "Assistent %s übernimmt ab sofort die entsprechenden Verhandlungen. Sie können aber "
                               "trotzdem eigenmächtig eingreifen."_w,
                               name)
                       : "Ab sofort sind Sie allein für die Werbemaßnahmen Ihrer Mannschaft zuständig."_w);
      break;
    // Only the last task, the stadium, arrives here; the guard at the top has kept out all other
    // numbers.
    default:
      meldung(team, an ? zeile("Alles, was mit dem Stadion Ihres Clubs zusammenhängt, legen Sie ab sofort "
                               "vertrauensvoll in die Hände Ihres Assistenten %s. Er ist Ihnen aber auch nicht böse, "
                               "wenn Sie hin und wieder selbst Hand anlegen."_w,
                               name)
                       : "Ab sofort sind Sie allein für alles zuständig, was mit dem Stadion zu tun hat."_w);
      break;
  }
  // Comes after the assistant's own work, so that the other screens are drawn with the new
  // line-up, tactics and locks.
  nach_aufgabe(team);
}

// The doctors' counterpart: flips one kind of injury and takes it from all other doctors when it
// is switched on. No message is shown and no other screen needs to follow.
void Arzt_Aufgabe_Umschalten(int team, int art, int slot) {
  const Assis_Stab st = Assis_Aerzte(team);
  if (!team_gueltig(team) || !Assis_Stab_Eingestellt(st, slot) || art < 0 || art >= ASSI_VERLETZUNGSARTEN) return;
  const bool an = !Assis_Stab_Haken(st, slot, art);
  Assis_Stab_Haken_Setzen(st, slot, art, an);
  if (an)
    for (int k = 0; k < ASSI_PLAETZE; ++k)
      if (k != slot) Assis_Stab_Haken_Setzen(st, k, art, false);
  Personal_Legende_Zeichnen(PERSONAL_AERZTE);
  zeigen();
}

void Personal_Legende_Zeichnen(int seite) {
  const int erste = seite == PERSONAL_ASSISTENTEN ? PERSONAL_ICON_AUFGABE : PERSONAL_ICON_VERLETZUNG;
  // The legend numbers are consecutive from the first. The cards of the half are asked to redraw
  // as well; the caller has to refresh the screen afterwards.
  for (int a = 0; a < haken_anzahl(seite); ++a) refresh(erste + a);
  for (int slot = 0; slot < ASSI_PLAETZE; ++slot)
    refresh((seite == PERSONAL_ASSISTENTEN ? PERSONAL_ICON_ASSI_KARTE : PERSONAL_ICON_ARZT_KARTE) + slot);
}

// Opens the window or, if it is open, turns it to another member. Ignored while the page is closed
// or for a slot outside the table.
void Personal_Detail_Zeigen(int seite, int slot) {
  if (seite < 0 || seite > 1 || slot < 0 || slot >= ASSI_PLAETZE || !Personal_Screen_Offen()) return;
  // Must come before the redraws are asked for, since fenster_refresh() takes the member from
  // here.
  detail.seite = seite, detail.slot = slot;
  for (Menue_Icon* i = fenster_icons().data(); i->nummer != -1; ++i) {
    // When paging, the icons are already there and are only redrawn; adding them again would
    // double them.
    if (!Menue_Screen_Icon_Ist_Vorhanden(i->nummer)) Menue_Screen_Icon_Hinzufuegen(i);
    Menue_Screen_Icon_Refresh_Anfordern(REFRESH_BITTE, i->nummer);
  }
  zeigen();
}

void Personal_Detail_Schliessen() {
  if (detail.slot < 0) return;
  // Cleared first, so that a drawing of the window still under way ends at its guard instead of
  // painting it again.
  detail = Detail{};
  for (Menue_Icon* i = fenster_icons().data(); i->nummer != -1; ++i)
    if (Menue_Screen_Icon_Ist_Vorhanden(i->nummer)) Menue_Screen_Icon_Loeschen(i->nummer, i, 0);
  // What the window covered comes back.
  Menue_Screen_Icons_Im_Bereich_Zeichnen(0, REFRESH_BITTE, FENSTER_X, FENSTER_Y, FENSTER_X + FENSTER_B,
                                         FENSTER_Y + FENSTER_H);
  zeigen();
}

int Personal_Detail_Slot(int* seite) {
  if (seite) *seite = detail.seite;
  // -1 while no window is open; the side is then -1 as well. The caller may pass null if he does
  // not need it.
  return detail.slot;
}

// The first assistant's card stands for the whole page, as the table's icons are added together.
bool Personal_Screen_Offen() { return Menue_Screen_Icon_Ist_Vorhanden(PERSONAL_ICON_ASSI_KARTE) != 0; }

void Personal_Screen_Bauen(Menue_Icon* icon, uint32_t flags) {
  // Any message other than the opening one is passed on to the page selection.
  if (!(flags & MENUE_OEFFNEN)) {
    Seiten_Auswahl_Requester(icon, flags);
    return;
  }
  const int team = aktiv();
  if (!team_gueltig(team)) return;
  // Bit 0 with the open message: the page stays, only its state is drawn anew.
  const bool neu_zeichnen = (flags & 1) != 0 && Personal_Screen_Offen();
  Sonstige_Screen_Oeffnen();
  if (!neu_zeichnen) {
    // An ordinary opening of a page already on the screen ends here, which keeps the wished years
    // and avoids adding the icons twice.
    if (Personal_Screen_Offen()) return;
    // A fresh opening starts without a window and, below, with one year for every member.
    detail = Detail{};
    for (int seite = 0; seite < 2; ++seite)
      for (int slot = 0; slot < ASSI_PLAETZE; ++slot) Personal_Wunschjahre_Setzen(seite, slot, 1);
  }
  // Has to come before the icons are added, so that each card has its click or its menu from the
  // start.
  karten_belegen(team);
  if (!neu_zeichnen) Menue_Screen_Icons_Hinzufuegen(icons().data());
  for (Menue_Icon* i = icons().data(); i->nummer != -1; ++i) refresh(i->nummer);
  Menue_Screen_Icons_Im_Bereich_Zeichnen(0, REFRESH_BITTE, 0, 40, 596, 440);
  zeigen();
}

// The wished years stay: a game loaded before the menus started brought them.
void Personal_Screen_Init() {
  // Building the tables here also links the rockers to their values before the page is opened for
  // the first time.
  Menue_Icon_Tabelle_Registrieren(icons().data());
  Menue_Icon_Tabelle_Registrieren(fenster_icons().data());
  detail = Detail{};
}

void Personal_Panel_Zeichnen(Menue_Icon* icon, uint32_t) { Menue_Panel_Bild_Zentriert(icon, PERSONAL_BILD_SEITE); }
