/*
 * Draws and runs the stadium page: a picture of the blocks, a list of their condition, a preview
 * of the chosen block and, at the lower right, either the ticket prices or the build window. The
 * choice lives in one state object, `z`; clicks change `z` or the club's record, then request a
 * redraw, and the refresh functions read both anew. Icon tables are built once and registered at
 * start, and switching the view or opening the build window swaps which icons stand on the screen.
 * Orders run from a plan through a question to the booking, and the preview of each firm's price
 * uses the same plan. The rockers write straight into `z` through pointers, so it has to stay in
 * place.
 */
#include "screens/economy/stadion_screen.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <vector>

#include "records/bank.h"
#include "economy/finanzen.h"
#include "records/stadion.h"
#include "economy/stadion_bau.h"
#include "screens/economy/stadion_statistik.h"
#include "squad/assis.h"
#include "graphics/bitmap.h"
#include "graphics/bitmap_formen.h"
#include "graphics/font.h"
#include "graphics/grafik_bild.h"
#include "graphics/grafik_filter.h"
#include "graphics/resfile.h"
#include "graphics/screen.h"
#include "graphics/text.h"
#include "host/cp1252.h"
#include "menu/menue.h"
#include "menu/liste_popup.h"
#include "menu/menue_dienste.h"
#include "menu/menue_kontextmenue.h"
#include "menu/menue_requester.h"
#include "menu/menue_zeichnen.h"
#include "records/manager.h"
#include "records/team.h"
#include "model/team_saison.h"
#include "records/wert_zugriff.h"
#include "platform/debug.h"
#include "platform/mathe.h"
#include "platform/temp.h"
#include "records/kalender.h"
#include "records/wettbewerb.h"
#include "screens/kit/geld_text.h"
#include "screens/kit/icon_tabelle.h"
#include "screens/kit/seiten_zeichnen.h"
#include "screens/squad/personal_screen.h"
#include "screens/squad/sonstige_screens.h"

using namespace seiten;

namespace {

// Stands, parking, the fan shop and the snack bar are built to a capacity;
// every other block is one facility of a fixed size.
bool mit_kapazitaet(int32_t block) {
  return (block >= 0 && block < STADION_TRIBUENEN) || block == STADION_PARKPLATZ || block == STADION_FANSHOP ||
         block == STADION_IMBISS;
}
// These are counted in places and move in steps of 500. The fan shop and the snack bar have a
// capacity too, but a small one, so they count in ones and are left out here.
bool in_sitzen(int32_t block) { return (block >= 0 && block < STADION_TRIBUENEN) || block == STADION_PARKPLATZ; }

bool bietet_an(int32_t modell, int32_t bauherr) {
  // The firm's range is tested before it is used as an index into the model's table. A missing
  // model or a firm out of range counts as "not offered", which is what keeps
  // Stadion_Bau_Bestellen from planning with them.
  const Stadion_Modell* m = Stadion_Modell_Zeiger(modell);
  return m && bauherr >= 0 && bauherr < STADION_BAUHERREN && m->bauherren[bauherr];
}

// Where the stadium picture stands on the page.
constexpr int kBildX = 6, kBildY = 86;

// --- The page's state ----------------------------------------------------------------------------

struct Zustand {
  // -1 means no single block. It is never set together with `tribuenen`: block_waehlen clears the
  // one, tribuenen_waehlen the other, and code that indexes the record with this value tests for
  // -1 first.
  int32_t block = -1;
  bool tribuenen = false;  // the stands together, chosen in the arena's list
  // The model picked in the build window, not necessarily the one that stands. 0 means none picked
  // yet.
  int32_t modell = 0;
  int32_t plaetze = 0;  // the capacity rocker's value
  bool bau_offen = false;
  float preise[STADION_TRIBUENEN] = {};  // the price rockers' values
  int32_t schnitt = 0;                   // the mean-price rocker's value
};
// The rockers' records hold the addresses of `plaetze`, `preise` and `schnitt` in this object. A
// reset has to assign a fresh value to it, as Stadion_Screen_Bauen does; replacing the object
// would leave the rockers writing elsewhere.
Zustand z;
Menue_Icon_Wert kapazitaet_wert;

// Asked for again at each use, because the manager whose turn it is decides whose record this is.
// The result can be null, and the callers test it before reading.
Stadion_Daten* stadion() { return Stadion_Zeiger(aktuelles_team(), true); }

int32_t schritt_von(int32_t block) { return in_sitzen(block) ? 500 : 1; }

// The rocker runs in the block's steps up to the model's standard capacity.
void kapazitaet_einrichten() {
  // Has to run after each change of block or model: the step comes from the block, the maximum
  // from the model. A capacity above the new maximum is cut, so 12000 places become 7000 when the
  // model picked next holds 7000.
  const int32_t hoechstens = Stadion_Modell_Plaetze(z.modell);
  kapazitaet_wert.minimum = 0;
  kapazitaet_wert.maximum = static_cast<float>(hoechstens);
  kapazitaet_wert.schritt = static_cast<float>(schritt_von(z.block));
  z.plaetze = std::clamp(z.plaetze, 0, hoechstens);
  if (Menue_Icon* k = Menue_Screen_Icon_Aus_Nummer(STADION_ICON_KAPAZITAET)) {
    // With a maximum of 0 or 1 there is nothing to set, so the rocker is locked. The other branch
    // clears just that one bit and leaves the rest of the status as it was.
    if (hoechstens <= 1)
      k->status |= STATUS_GESPERRT;
    else
      k->status &= static_cast<uint16_t>(~STATUS_GESPERRT);
  }
}

// Selecting a block takes its model and capacity, or, for an empty block,
// keeps the model last picked when it belongs there.
void block_waehlen(int32_t block) {
  // Everything the build window needs is set here in one go, so that the window can open at once
  // for the block. An invalid number leaves the earlier choice untouched.
  const Stadion_Daten* s = stadion();
  if (!s || block < 0 || block >= STADION_BLOECKE) return;
  z.block = block;
  z.tribuenen = false;
  const Stadion_Block& b = s->bloecke[block];
  int32_t anzahl = 0, erstes = 0;
  // A block's models are numbered in one run, from `erstes` to `erstes + anzahl - 1`; the test
  // below for a model that belongs to the block relies on that.
  Stadion_Block_Modelle(block, &anzahl, &erstes);
  if (b.modell > 0) {
    // Starting from what stands means that, for a block with a capacity within its model's
    // maximum, the firms first show "keine Arbeit nötig" until something is changed.
    z.modell = b.modell;
    z.plaetze = b.plaetze;
  } else {
    if (z.modell < erstes || z.modell >= erstes + anzahl) z.modell = erstes;
    // An empty block with a capacity starts at four steps: 2000 places for a stand, 4 for the fan
    // shop, less if the model holds less. A fixed facility counts as 1, since 0 would mean that
    // nothing is to be built.
    z.plaetze = mit_kapazitaet(block) ? std::min(schritt_von(block) * 4, Stadion_Modell_Plaetze(z.modell)) : 1;
  }
  kapazitaet_einrichten();
}

// The stands together: no single block, and so no build window.
void tribuenen_waehlen() {
  z.block = -1;
  z.tribuenen = true;
  z.bau_offen = false;
}

void refresh(int nummer) {
  // Numbers not on the screen are passed over. That lets callers sweep whole ranges that cover
  // both the price icons and the build window, of which one set is away.
  if (Menue_Screen_Icon_Ist_Vorhanden(nummer)) Menue_Screen_Icon_Refresh_Anfordern(REFRESH_BITTE, nummer);
}
void rechts_zeigen();
void alles_neu() {
  // The swap at the lower right comes first: the requests below skip icons that are not on the
  // screen, so those put up afterwards would miss theirs.
  rechts_zeigen();
  for (int n = STADION_ICON_STATUS; n <= STADION_ICON_PREIS_TITEL; ++n) refresh(n);
  for (int n = STADION_ICON_ANSICHT; n < STADION_ICON_ZEILE + STADION_ZEILEN; ++n) refresh(n);
  Menue_Screen_Icons_Im_Bereich_Zeichnen(0, REFRESH_BITTE, 0, 40, 596, 440);
  Menue_Screen_Refresh(0, 0, -1, -1);
}

void meldung(const std::string& text) {
  Menue_Requester(REQUESTER_MELDUNG, aktuelles_team(), text.c_str(), nullptr, nullptr, 0);
}
bool frage(const std::string& text) {
  // Yes is the answer 1; whatever else the requester returns counts as a no.
  return Menue_Requester(REQUESTER_FRAGE, aktuelles_team(), text.c_str(), nullptr, nullptr, 0) == 1;
}

// --- Drawing ---------------------------------------------------------------------------------------

const char* modell_name(int32_t modell) {
  const Stadion_Modell* m = Stadion_Modell_Zeiger(modell);
  // Model 0 stands for "nothing built" and gives an empty text, so callers can put the result into
  // a format without a test of their own.
  return m && modell > 0 ? m->name : "";
}

void status_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  const int team = aktuelles_team();
  if (!b) return;
  feld(b, false);
  const Stadion_Daten* s = stadion();
  if (!s) return;
  // A negative result means that no average can be worked out, for instance with all ticket prices
  // at 0, and is shown as "noch nicht verfügbar".
  const int32_t schnitt = Stadion_Benoetigter_Schnitt(team);
  // The number's text is a temporary string; it lives until the end of this whole statement, so
  // its c_str() holds for the call. Moved into a pointer variable before the call it would dangle.
  links(b, 6, 12, blass(),
        zeile("%s: %d nutzbare Plätze, %d verkaufte Dauerkarten.   Benötigter Schnitt: %s"_w, Team_Name(team),
              Stadion_Plaetze_Art(team, STADION_MASKE_ALLE), s->dauerkarten,
              schnitt < 0 ? "noch nicht verfügbar"_w : zeile("%d", schnitt).c_str()));
}

Bitmap* bild_laden(int32_t nummer) {
  // Null for number 0 or a resource file that is not open. Otherwise the bitmap returned belongs
  // to the caller, who has to free it. It is loaded in the screen's own depth, 15 or 16 bits.
  if (nummer <= 0 || Resource_Datei_Tabelle[0].handle < 0) return nullptr;
  return Resource_Grafik_Offen_Laden(Resource_Datei_Tabelle[0].handle, nummer, Screen_Bits() == 15 ? 15 : 16);
}

// A picture fitted into the whole bitmap; false when there is none.
bool bild_einpassen(Bitmap* ziel, int32_t nummer) {
  Bitmap* bild = bild_laden(nummer);
  // The blit is tried only when both bitmaps have the same depth. The loaded picture is freed on
  // either path, and on false the caller draws something of its own in its place.
  const bool ok = bild && ziel->bits == bild->bits && Grafik_Bild_Skaliert_Blit(bild, ziel, ziel->breite, ziel->hoehe);
  Bitmap_Befreien(bild);
  return ok;
}

int32_t modell_bild(int32_t modell) {
  const Stadion_Modell* m = Stadion_Modell_Zeiger(modell);
  // 0 for no model, which bild_laden turns into "no picture", so block_refresh falls back to the
  // outline.
  return m && modell > 0 ? m->bild : 0;
}

// `arbeit_ende` is a day number, and the work is over on that day itself: with an end of 120 the
// block is in work on day 119 and free on day 120. This covers new builds and renovations alike
// where that date is set; `fertig` tells them apart.
bool in_arbeit(const Stadion_Block& bl) { return bl.arbeit_ende > Kalender_Get_Tag(); }

// The view's picture under the blocks.
void bild_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (!b) return;
  // The three views' pictures have consecutive numbers, so the view 0 to 2 is added to the first.
  // Without a picture the ground is plain green, and the blocks still stand on it.
  if (!bild_einpassen(b, STADION_ANSICHT_BILD + Stadion_Ansicht_Modus(aktuelles_team())))
    Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, farbe(30, 90, 40));
  rahmen(b, farbe(90, 110, 170));
}

// A block of the picture: its model's picture, hatched while in work; an
// empty block a dark outline; the chosen one framed in gold.
void block_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  const Stadion_Daten* s = stadion();
  if (!b || !s) return;
  // The icon carries its block's number from block_icons, which gives out just the numbers below
  // STADION_BLOECKE, so it can index the record directly.
  const int32_t i = icon->frei_1;
  const Stadion_Block& bl = s->bloecke[i];
  // With the stands chosen together, each of them is framed although `z.block` is -1.
  const bool gewaehlt = i == z.block || (z.tribuenen && i < STADION_TRIBUENEN);
  // A built block whose picture cannot be loaded is drawn like an empty one. Being the other
  // branch, the hatching for work is then left out as well.
  if (bl.modell <= 0 || !bild_einpassen(b, modell_bild(bl.modell))) {
    Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, farbe(16, 40, 24));
    // Dashes of 2 pixels with 2 pixels between them make the outline, one pixel inside the edge.
    for (int x = 2; x < b->breite - 2; x += 4) {
      Bitmap_Rechteck_Fuellen(b, x, 1, 2, 1, grau());
      Bitmap_Rechteck_Fuellen(b, x, b->hoehe - 2, 2, 1, grau());
    }
    for (int y = 2; y < b->hoehe - 2; y += 4) {
      Bitmap_Rechteck_Fuellen(b, 1, y, 1, 2, grau());
      Bitmap_Rechteck_Fuellen(b, b->breite - 2, y, 1, 2, grau());
    }
    // A small cross, 9 pixels each way, marks the middle of the empty block.
    Bitmap_Rechteck_Fuellen(b, b->breite / 2 - 4, b->hoehe / 2, 9, 1, grau());
    Bitmap_Rechteck_Fuellen(b, b->breite / 2, b->hoehe / 2 - 4, 1, 9, grau());
  } else if (in_arbeit(bl)) {
    // The start of the strokes shifts by one pixel every two rows and wraps after 16: rows 0 and 1
    // start at 0, rows 2 and 3 at 1, rows 14 and 15 at 7. Strokes of 2 pixels every 8 thus form
    // slanted lines with the picture showing between them.
    for (int y = 0; y < b->hoehe; ++y)
      for (int x = (y / 2) % 8; x < b->breite; x += 8) Bitmap_Rechteck_Fuellen(b, x, y, 2, 1, gold());
  }
  // The choice wins over the warning: a chosen block below 40 % is framed in gold here and shows
  // its red in the list row instead.
  if (gewaehlt)
    rahmen(b, gold(), 2);
  else if (bl.modell > 0 && bl.zustand < 40.0f)
    rahmen(b, rot());
}

// A row of the list: a block, or the stands together.
int32_t zeile_block(int k) {
  // Turns a row's number into what it shows in the current view, so the same row icon can mean
  // another block after a switch. -1 is a row past the end. STADION_ZEILE_TRIBUENEN has to stay
  // non-negative and outside the block numbers, since callers drop negative values first and treat
  // it apart from the blocks.
  int32_t zeilen[STADION_ZEILEN];
  const int n = Stadion_Ansicht_Zeilen(Stadion_Ansicht_Modus(aktuelles_team()), zeilen);
  return k >= 0 && k < n ? zeilen[k] : -1;
}

// The row's columns: the condition ending at kZustandX, the name from kNameX,
// the work or cost text ending at the right edge from kRechtsX on.
constexpr int kZustandX = 74, kNameX = 80, kRechtsX = 172;
// The text is taken by value because it may be shortened to fit. In a row 290 pixels wide the
// standard start leaves 290 - 6 - 172 = 112 pixels. Without a font that suits, nothing is drawn.
void rechts_einpassen(Bitmap* b, Farbe_16 c, std::string t, int von = kRechtsX) {
  if (Font* f = passend_gekuerzt(t, b->breite - 6 - von))
    Text_Ausgabe(b, f, "^c%05d^tr%04d%s", 0, 13, farbwert(c), b->breite - 6, t.c_str());
}

void zeile_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  const Stadion_Daten* s = stadion();
  if (!b || !s) return;
  const int team = aktuelles_team();
  const int32_t i = zeile_block(icon->frei_1);
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, farbe(12, 20, 56));
  if (i < 0) return;
  const bool alle = i == STADION_ZEILE_TRIBUENEN;
  const bool gewaehlt = alle ? z.tribuenen : i == z.block;
  feld(b, gewaehlt);
  const char* name = alle ? "Tribünen"_w : Stadion_Block_Name(i);
  // -1 stands for "nothing there", both for an empty block and, from Stadion_Tribuenen_Zustand,
  // when no stand is built. 0 is a real condition and still gets its percentage.
  const float zustand = alle ? Stadion_Tribuenen_Zustand(team) : s->bloecke[i].modell > 0 ? s->bloecke[i].zustand : -1;
  if (zustand < 0.0f) {
    // Without a condition the name takes its place.
    links(b, 8, 13, grau(), name, 110);
    rechts_einpassen(b, grau(), "Leider in Ihrem Stadion nicht vorhanden.", 112);
    return;
  }
  // The condition as a bar of 3-pixel steps, red below 40 %.
  const Farbe_16 c = zustand < 40.0f ? rot() : gold();
  // One step for each full 10 %: 73 % gives 7 steps, 9 % gives none, 100 % gives 10. The last step
  // ends before pixel 33, well left of the percentage.
  const int stufen = std::clamp(static_cast<int>(zustand) / 10, 0, 10);
  for (int k = 0; k < stufen; ++k) Bitmap_Rechteck_Fuellen(b, 4 + 3 * k, 4, 2, b->hoehe - 8, c);
  // Red comes before gold here, the reverse of the frame in the picture, so a run-down block stays
  // visible as such even while it is chosen; feld() marks the choice.
  const Farbe_16 schrift = zustand < 40.0f ? rot() : gewaehlt ? gold() : blass();
  text(b, 0, 13, zeile("^c%05d^tr%04d%2.0f %%", farbwert(schrift), kZustandX, static_cast<double>(zustand)));
  links(b, kNameX, 13, schrift, name, kRechtsX);
  const int32_t heute = Kalender_Get_Tag();
  std::string rechts_text;
  if (alle) {
    const float kosten = Stadion_Tribuenen_Renovierungskosten(team);
    rechts_text = kosten <= 0.0f ? "In bestem Zustand" : zeile("Kosten: %s", geld_cents_wenn_da(kosten, team).c_str());
  } else {
    const Stadion_Block& bl = s->bloecke[i];
    const float kosten = Stadion_Renovierungskosten(team, i);
    // Work is tested before the costs: a block in work cannot be renovated, as renovieren_klick
    // refuses it, so the time left is of more use than a price.
    if (bl.arbeit_ende > heute)
      rechts_text = zeile("noch %s", Kalender_Dauer_Text(&heute, &bl.arbeit_ende));
    else if (kosten <= 0.0f)
      rechts_text = "In bestem Zustand";
    else
      rechts_text = zeile("Kosten: %s", geld_cents_wenn_da(kosten, team).c_str());
  }
  rechts_einpassen(b, blass(), rechts_text);
}

// The list's heading; while the assistant holds the stadium it says so
// instead, and a click on it takes the stadium over.
void liste_titel_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (!b) return;
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, farbe(12, 20, 56));
  const std::string hinweis = Assi_Aufgabe_Hinweis(aktuelles_team(), ASSI_STADION);
  if (!hinweis.empty()) {
    links(b, 6, 12, blass(), hinweis);
    return;
  }
  links(b, 6, 12, gold(),
        zeile("Ihre Stadionblöcke (%d nutzbare Plätze)"_w, Stadion_Plaetze_Art(aktuelles_team(), STADION_MASKE_ALLE)));
}

void liste_titel_klick(Menue_Icon*, uint32_t flags) {
  // The page is redrawn only when the call reports that the task changed hands; the heading then
  // goes back from the assistant's hint to the number of places.
  if ((flags & KLICK_LINKS) && Assi_Aufgabe_Selbst_Uebernehmen(aktuelles_team(), ASSI_STADION)) alles_neu();
}

// The hover help of a block, in the picture or the list.
std::string block_hilfe_text(int32_t i, bool liste) {
  const Stadion_Daten* s = stadion();
  const int team = aktuelles_team();
  if (!s) return "";
  // This has to come before the range test below, which would otherwise drop the stands' row as an
  // invalid block.
  if (i == STADION_ZEILE_TRIBUENEN)
    return zeile("Ihre Stadionblöcke (%d nutzbare Plätze)%s"_w, Stadion_Plaetze_Art(team, STADION_MASKE_ALLE),
                 liste && Stadion_Tribuenen_Renovierungskosten(team) > 0.0f
                     ? "^lDie Kosten sind für eine Renovierung auf einen Zustand von 100% angegeben."_w
                     : "");
  if (i < 0 || i >= STADION_BLOECKE) return "";
  const Stadion_Block& bl = s->bloecke[i];
  std::string t = Stadion_Block_Name(i);
  if (bl.modell <= 0) return t + " - Leider in Ihrem Stadion nicht vorhanden."_w;
  t += zeile(", %s", modell_name(bl.modell));
  if (in_sitzen(i)) t += zeile(", %d Plätze"_w, bl.plaetze);
  // The new build is tested first, so a block whose two dates both lie ahead is named as a new
  // build and not as a renovation.
  if (bl.fertig > Kalender_Get_Tag())
    t += ", Neubau in Arbeit";
  else if (in_arbeit(bl))
    t += ", Renovierung in Arbeit";
  if (liste) {
    if (in_arbeit(bl))
      t += "^lSie sehen die Dauer bis zur Fertigstellung.";
    else if (Stadion_Renovierungskosten(team, i) > 0.0f)
      t += "^lDie Kosten sind für eine Renovierung auf einen Zustand von 100% angegeben."_w;
  }
  return t;
}
const char* block_hilfe(Menue_Icon* icon) {
  // The caller gets a bare pointer, so the text has to outlive the call. It holds until the next
  // call of this function, which overwrites it; zeile_hilfe keeps a text of its own.
  static std::string text;
  text = icon ? block_hilfe_text(icon->frei_1, false) : "";
  return text.c_str();
}
const char* zeile_hilfe(Menue_Icon* icon) {
  static std::string text;
  text = icon ? block_hilfe_text(zeile_block(icon->frei_1), true) : "";
  return text.c_str();
}

// The three view buttons.
void ansicht_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (!b) return;
  static const char* const kNamen[STADION_ANSICHTEN] = {"Stadion", "Tribünen"_w, "Gelände"_w};
  const int k = icon->nummer - STADION_ICON_ANSICHT;
  knopf(b, kNamen[k], Stadion_Ansicht_Modus(aktuelles_team()) == k);
}

void modellansicht_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  const Stadion_Daten* s = stadion();
  if (!b || !s) return;
  feld(b, false);
  // The stands together come before the test for no block, because `z.block` is -1 for them too
  // and they would show the question marks.
  if (z.tribuenen) {
    mittig(b, 30, gold(), "Die Tribuenen");
    mittig(b, 50, blass(),
           zeile("Derzeit nutzbare Plätze: %d"_w, Stadion_Plaetze_Art(aktuelles_team(), STADION_MASKE_ALLE)));
    return;
  }
  if (z.block < 0) {
    mittig(b, 20, blass(), "? ? ?");
    mittig(b, 50, grau(), "Klicken Sie auf einen Stadionblock.");
    return;
  }
  // Both cases with `z.block` at -1 have returned by now, so it can index the record.
  const Stadion_Block& bl = s->bloecke[z.block];
  // The model's picture, softened behind the captions.
  if (bl.modell > 0 && bild_einpassen(b, modell_bild(bl.modell))) {
    // The filter works on the whole bitmap and therefore has to run before the captions are
    // written, or it would blur them as well.
    Grafik_Filter(b, Filter_Weich);
    Grafik_Filter(b, Filter_Weich);
    rahmen(b, farbe(90, 110, 170));
  }
  mittig(b, 16, gold(), zeile("Modellansicht der %s", Stadion_Block_Name(z.block)));
  if (bl.modell <= 0) {
    mittig(b, 40, blass(), Stadion_Block_Name(z.block));
    mittig(b, 56, grau(), "Leider in Ihrem Stadion nicht vorhanden.");
    return;
  }
  const Stadion_Modell* m = Stadion_Modell_Zeiger(bl.modell);
  mittig(b, 40, blass(), zeile("%s, Modell %s", Stadion_Block_Name(z.block), m ? m->name : ""));
  mittig(b, 56, blass(), m ? m->beschreibung : "");
  if (mit_kapazitaet(z.block)) mittig(b, 76, grau(), zeile("%d Plätze"_w, bl.plaetze));
}

void knopf_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (!b) return;
  // All three buttons share this function; just "Neubau" can look pressed, for as long as the
  // build window is open.
  const bool an = icon->nummer == STADION_ICON_NEUBAU && z.bau_offen;
  feld(b, an);
  const char* text = icon->nummer == STADION_ICON_NEUBAU       ? "Neubau"
                     : icon->nummer == STADION_ICON_RENOVIEREN ? "Instandsetzen"
                                                               : "Informationen";
  mittig(b, 13, an ? gold() : blass(), text);
}

void bau_status_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  const Stadion_Daten* s = stadion();
  if (!b || !s) return;
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, farbe(12, 20, 56));
  if (!z.bau_offen || z.block < 0) return;
  const Stadion_Block& bl = s->bloecke[z.block];
  mittig(b, 12, blass(),
         zeile("Stadionausbau: %s   Aktuelles Modell: %s", Stadion_Block_Name(z.block),
               bl.modell > 0 ? modell_name(bl.modell) : "nicht vorhanden"));
}

int32_t modell_von_knopf(int k) {
  int32_t anzahl = 0, erstes = 0;
  Stadion_Block_Modelle(z.block, &anzahl, &erstes);
  // Button k stands for the k-th model of the block's run: with 3 models from number 11 on, button
  // 2 is model 13 and button 3 gives -1. Callers make sure that a block is chosen before they ask.
  return k < anzahl ? erstes + k : -1;
}

void modell_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (!b) {
    Debug_Printf("Stadion_Pulldown_Button_Refresh: Kein RP!\n");
    return;
  }
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, farbe(12, 20, 56));
  const int32_t modell = z.bau_offen && z.block >= 0 ? modell_von_knopf(icon->frei_1) : -1;
  const Stadion_Modell* m = Stadion_Modell_Zeiger(modell);
  // A block with fewer models than there are buttons leaves the rest of them blank.
  if (!m || modell <= 0) return;
  feld(b, modell == z.modell);
  // Too long for the button even in the smallest font, the description
  // loses its last parts ("Polizo (Verzinkte Zaunanlage, erhöht)"), and
  // then the name stands alone; the button's help has it whole.
  std::vector<std::string> formen{zeile("%s (%s)", m->name, m->beschreibung)};
  // Each round cuts at the last comma and keeps the result as a further, shorter form. A
  // description with two commas gives four forms in all: whole, two shortened ones and, from the
  // line after the loop, the bare name.
  for (std::string d = m->beschreibung; d.find(',') != std::string::npos;) {
    d.erase(d.rfind(','));
    formen.push_back(zeile("%s (%s)", m->name, d.c_str()));
  }
  formen.emplace_back(m->name);
  links_formen(b, 6, 11, modell == z.modell ? gold() : blass(), formen);
}

const char* modell_hilfe(Menue_Icon* icon) {
  const int32_t modell = icon && z.bau_offen && z.block >= 0 ? modell_von_knopf(icon->frei_1) : -1;
  const Stadion_Modell* m = Stadion_Modell_Zeiger(modell);
  return m && modell > 0 ? Temp_Sprintf("Modell %s (%s)", m->name, m->beschreibung) : nullptr;
}

void kapazitaet_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (!b) return;
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, farbe(12, 20, 56));
  if (!z.bau_offen || z.block < 0) return;
  // The rocker writes into `z.plaetze` itself, so the value is brought back into the model's range
  // before it is shown.
  z.plaetze = std::clamp(z.plaetze, 0, Stadion_Modell_Plaetze(z.modell));
  const bool fest = Stadion_Modell_Plaetze(z.modell) <= 1;
  feld(b, false);
  if (!fest)
    for (int a = 0; a < 2; ++a) {
      // Draws a triangle at each end out of four columns 1, 3, 5 and 7 pixels high. On the left
      // they stand at x 3 to 6 with the tip at 3, on the right mirrored, so both point outwards.
      const int x = a == 0 ? 6 : b->breite - 7, y = b->hoehe / 2;
      for (int d = 0; d <= 3; ++d)
        Bitmap_Rechteck_Fuellen(b, a == 0 ? x - 3 + d : x + 3 - d, y - d, 1, 2 * d + 1, gold());
    }
  mittig(b, 12, fest ? grau() : blass(), zeile("%d", z.plaetze));
}

void bauherr_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  const Stadion_Daten* s = stadion();
  if (!b || !s) return;
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, farbe(12, 20, 56));
  if (!z.bau_offen || z.block < 0) return;
  const int32_t bauherr = icon->frei_1;
  const Stadion_Bauherr* h = Stadion_Bauherr_Zeiger(bauherr);
  feld(b, false);
  // The name stops short of the price column, whatever the firm is called.
  links(b, 6, 11, blass(), h ? h->name : "", 124);
  std::string text;
  Farbe_16 c = blass();
  if (!bietet_an(z.modell, bauherr)) {
    text = "Leider nicht im Sortiment!";
    c = grau();
  } else {
    // The plan is worked out by the function that the order uses too, from the model and capacity
    // now set. Price and question therefore agree, apart from the fraction that the order drops.
    const Stadion_Bau_Plan p = Stadion_Bau_Planen(s->bloecke[z.block], z.block, z.modell, bauherr, z.plaetze);
    const float preis = p.bau_kosten + p.abriss_kosten;
    if (!p.bau && !p.abriss) {
      text = "keine Arbeit nötig"_w;
    } else {
      // Only building takes time: a plan that just pulls something down shows today's date.
      const int32_t fertig = Kalender_Get_Tag() + (p.bau ? Stadion_Bauzeit(z.modell, bauherr) : 0);
      text = zeile("%s, %s", geld_cents_wenn_da(preis, aktuelles_team()).c_str(),
                   Kalender_Datum_Text_Zahlen(fertig, false));
      // Gold marks a model that this firm has on offer at the moment.
      if (Stadion_Bauherr_Angebot(z.modell, bauherr)) c = gold();
    }
  }
  links(b, 130, 11, c, text);
}

// --- Clicks ----------------------------------------------------------------------------------------

void block_klick(Menue_Icon* icon, uint32_t) {
  if (!icon) return;
  block_waehlen(icon->frei_1);
  alles_neu();
}

void zeile_klick(Menue_Icon* icon, uint32_t) {
  if (!icon) return;
  // A row past the end gives -1 and leaves the choice as it is.
  const int32_t i = zeile_block(icon->frei_1);
  if (i == STADION_ZEILE_TRIBUENEN)
    tribuenen_waehlen();
  else if (i >= 0)
    block_waehlen(i);
  alles_neu();
}

void ansicht_klick(Menue_Icon* icon, uint32_t) {
  if (!icon) return;
  const int team = aktuelles_team();
  // The pressed view button is stored with the manager's settings, not in `z`. It has to be
  // switched before Stadion_Ansicht_Modus is asked below, which reads that setting back.
  Manager_Icon_Togglebutton_An_Aus(team, icon->nummer, STADION_ANSICHTEN, STADION_ICON_ANSICHT,
                                   STADION_ICON_ANSICHT + 1, STADION_ICON_ANSICHT + 2);
  // A choice the new view does not show is dropped.
  const int ansicht = Stadion_Ansicht_Modus(team);
  int32_t bloecke[STADION_BLOECKE];
  const int n = Stadion_Ansicht_Bloecke(ansicht, bloecke);
  if (z.block >= 0 && std::find(bloecke, bloecke + n, z.block) == bloecke + n) {
    z.block = -1;
    z.bau_offen = false;
  }
  // The row for the stands together exists in view 0 alone, so the choice cannot stay in another
  // view.
  if (z.tribuenen && ansicht != 0) z.tribuenen = false;
  // Takes the old view's blocks and rows off, puts up the new ones and redraws the page.
  Stadion_Bau_Fenster();
}

void bau_fenster_oeffnen() {
  // Set before the redraw, since rechts_zeigen decides by it which table stands at the lower
  // right.
  z.bau_offen = true;
  kapazitaet_einrichten();
  alles_neu();
}

void neubau_klick(Menue_Icon*, uint32_t) {
  const Stadion_Daten* s = stadion();
  if (!s) return;
  // This covers both nothing chosen and the stands chosen together, because tribuenen_waehlen sets
  // the block to -1 as well.
  if (z.block < 0) {
    meldung(
        "Wählen Sie bitte nur eine einzelne Tribüne zum Neubau aus.^l^lHierzu klicken Sie bitte direkt in das "_w
        "Stadionbild oder wählen Sie die gewünschte Tribüne über ein Kontextmenü aus."_w);
    return;
  }
  if (s->bloecke[z.block].arbeit_ende > Kalender_Get_Tag()) {
    meldung("Hier sind leider Bauarbeiten im Gang. Ein Ausbau ist derzeit nicht möglich."_w);
    return;
  }
  bau_fenster_oeffnen();
}

// Every stand not in work, for their costs together.
void tribuenen_renovieren() {
  const Stadion_Daten* s = stadion();
  const int team = aktuelles_team();
  if (!s) return;
  // The sum leaves out stands in work, just as the loop below does, so the price asked about is
  // that of the stands that get ordered.
  const float summe = Stadion_Tribuenen_Renovierungskosten(team);
  if (summe <= 0.0f) {
    meldung("Die Tribünen befinden sich bereits in optimalem Zustand. Eine Renovierung ist nicht erforderlich."_w);
    return;
  }
  if (!frage(zeile("Wollen Sie alle Tribünen wieder vollständig instandsetzen?\rDie Kosten hierfür betragen %s"_w,
                   geld_cents_wenn_da(summe, team).c_str())))
    return;
  bool ausgelassen = false;
  for (int i = 0; i < STADION_TRIBUENEN; ++i) {
    const Stadion_Block& bl = s->bloecke[i];
    if (bl.modell <= 0) continue;
    if (in_arbeit(bl)) {
      // Only noted here and told once after the loop, instead of one message for each stand passed
      // over.
      ausgelassen = true;
      continue;
    }
    // Each stand is ordered on its own at its own price; one in full condition costs nothing and
    // gets no order.
    const float kosten = Stadion_Renovierungskosten(team, i);
    if (kosten > 0.0f) Stadion_Renovieren(team, i, kosten);
  }
  if (ausgelassen) meldung("Es konnten nicht alle Tribünen renoviert werden, da teilweise Bauarbeiten stattfinden."_w);
}

void renovieren_klick(Menue_Icon*, uint32_t) {
  const Stadion_Daten* s = stadion();
  const int team = aktuelles_team();
  // Handled first, because no single block is chosen then and the test below would end the click
  // without a word.
  if (s && z.tribuenen) {
    tribuenen_renovieren();
    alles_neu();
    return;
  }
  if (!s || z.block < 0) return;
  const Stadion_Block& bl = s->bloecke[z.block];
  const float kosten = Stadion_Renovierungskosten(team, z.block);
  // Nothing stands here, so there is no condition to restore. The build window is offered instead;
  // opening it redraws the page, and a no leaves all as it was.
  if (bl.modell <= 0) {
    if (frage("Bevor Sie renovieren, sollten Sie erst etwas bauen.\r Möchten Sie bauen?"_w)) bau_fenster_oeffnen();
    return;
  }
  if (bl.arbeit_ende > Kalender_Get_Tag()) {
    meldung("Diese Renovierung kann nicht durchgeführt werden, da dort Bauarbeiten stattfinden."_w);
    return;
  }
  if (kosten <= 0.0f) {
    meldung("Der Zustand liegt bei 100%. Eine Renovierung ist nicht erforderlich.");
    return;
  }
  if (frage(zeile("Wollen Sie %s wieder vollständig instandsetzen?\rDie Kosten hierfür betragen %s"_w,
                  Stadion_Block_Name(z.block), geld_cents_wenn_da(kosten, team).c_str())))
    Stadion_Renovieren(team, z.block, kosten);
  alles_neu();
}

void info_klick(Menue_Icon*, uint32_t) {
  const Stadion_Daten* s = stadion();
  if (s && z.tribuenen) {
    meldung(zeile("Info %s^l^lDie Tribuenen^lDerzeit nutzbare Plätze: %d"_w, "Tribünen"_w,
                  Stadion_Plaetze_Art(aktuelles_team(), STADION_MASKE_ALLE)));
    return;
  }
  if (!s || z.block < 0) return;
  const Stadion_Block& bl = s->bloecke[z.block];
  const std::string titel = zeile("Info %s^l^l", Stadion_Block_Name(z.block));
  if (bl.modell <= 0) {
    meldung(titel + zeile("%s :\rLeider wurde noch nichts gebaut.", Stadion_Block_Name(z.block)));
    return;
  }
  const int32_t heute = Kalender_Get_Tag();
  std::string stand;
  // The order of the tests decides the text: an unfinished new build first, then a renovation, and
  // the date of completion once neither is running.
  if (bl.fertig > heute)
    stand = zeile("\r^tl0010Bauzeit^tl0080: noch %s (geschätzt)"_w, Kalender_Dauer_Text(&heute, &bl.fertig));
  else if (bl.arbeit_ende > heute)
    stand = zeile("\r^tl0010Renovierung^tl0080: noch %s (geschätzt)"_w, Kalender_Dauer_Text(&heute, &bl.arbeit_ende));
  else
    stand = zeile("\rFertiggestellt am %s", Kalender_Datum_Text_Zahlen(bl.fertig, false));
  // The condition is left out until the new build is finished.
  std::string zustand = bl.fertig <= heute ? zeile("\r^tl0010Zustand^tl0080: %2.0f %%", static_cast<double>(bl.zustand))
                                           : "";
  // A stand that has seen home matches this season tells how full it was.
  if (z.block < STADION_TRIBUENEN && s->saison)
    zustand += zeile("\r^tl0010Plätze^tl0080: %d\r^tl0010Auslastung^tl0080: %d %%"_w, bl.plaetze,
                     static_cast<int>(s->saison->auslastung[z.block]));
  meldung(titel +
          zeile("#%s '%s':%s%s", Stadion_Block_Name(z.block), modell_name(bl.modell), stand.c_str(), zustand.c_str()));
}

void modell_klick(Menue_Icon* icon, uint32_t) {
  if (!icon || !z.bau_offen || z.block < 0) return;
  const int32_t modell = modell_von_knopf(icon->frei_1);
  if (modell <= 0) return;
  // The capacity set so far is carried over to the new model and only cut to its maximum by the
  // call that follows, so comparing models does not lose the setting.
  z.modell = modell;
  kapazitaet_einrichten();
  alles_neu();
}

void kapazitaet_klick(Menue_Icon*, uint32_t) {
  // The rocker moves in whole steps from 0: a value between them comes from a model change.
  const int32_t schritt = schritt_von(z.block);
  // Integer division drops the part between two steps: with a step of 500, 7200 becomes 7000 and
  // 6700 becomes 6500. With a step of 1 nothing changes.
  z.plaetze = z.plaetze / schritt * schritt;
  refresh(STADION_ICON_KAPAZITAET);
  // The firms' prices and dates hang on the capacity, so they are drawn again with it; the rest of
  // the page does not change.
  for (int b = 0; b < STADION_BAUHERREN; ++b) refresh(STADION_ICON_BAUHERR + b);
  Menue_Screen_Refresh(0, 0, -1, -1);
}

void bauherr_klick(Menue_Icon* icon, uint32_t) {
  if (!icon || !z.bau_offen || z.block < 0) return;
  // The window closes only once the order has gone through. After a no, or when the order is
  // refused, it stays open with the settings kept.
  if (Stadion_Bau_Bestellen(aktuelles_team(), z.block, z.modell, icon->frei_1, z.plaetze)) z.bau_offen = false;
  alles_neu();
}

// --- Ticket prices -----------------------------------------------------------------------------------

int32_t gerundetes_mittel(const float preise[STADION_TRIBUENEN]) {
  float summe = 0.0f;
  for (int i = 0; i < STADION_TRIBUENEN; ++i) summe += preise[i];
  // Rounds once at the end, not price by price: five stands at 10 and one at 12 sum to 62, and 62
  // / 6 = 10.33 gives 10.
  return Mathe_Runden(summe / STADION_TRIBUENEN);
}

// The rockers work on copies of the record's prices, taken whenever the
// page is drawn.
void preise_holen() {
  const Stadion_Daten* s = stadion();
  if (!s) return;
  for (int i = 0; i < STADION_TRIBUENEN; ++i) z.preise[i] = s->preise[i];
  // The mean is derived from the copies just taken, so both always show the same state of the
  // record.
  z.schnitt = gerundetes_mittel(z.preise);
}

void preis_titel_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (!b) return;
  feld(b, false);
  links(b, 6, 12, gold(), "Eintrittspreise");
  for (int k = 0; k <= STADION_TRIBUENEN; ++k) {
    // Turns the rockers' places on the page into rows of this bitmap. With the icon at y 190 the
    // first name is at 212 - 190 + 11 = 33 and the mean, 10 pixels further off, at 212 + 144 + 10
    // - 190 + 11 = 187. The 212, 24 and 10 have to match preis_icons.
    const int y = (k < STADION_TRIBUENEN ? 212 + 24 * k : 212 + 24 * k + 10) - icon->y + 11;
    links(b, 6, y, k < STADION_TRIBUENEN ? blass() : gold(),
          k < STADION_TRIBUENEN ? Stadion_Block_Name(k) : "Durchschnitt");
  }
}

void preis_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (!b) return;
  // Drawing overwrites the rockers' values with the record's. A change has to be in the record
  // before the redraw, as preis_klick does it, or it is lost.
  preise_holen();
  feld(b, false);
  for (int a = 0; a < 2; ++a) {
    const int x = a == 0 ? 6 : b->breite - 7, y = b->hoehe / 2;
    for (int d = 0; d <= 3; ++d)
      Bitmap_Rechteck_Fuellen(b, a == 0 ? x - 3 + d : x + 3 - d, y - d, 1, 2 * d + 1, gold());
  }
  const int k = icon->frei_1;
  const float preis = k < STADION_TRIBUENEN ? z.preise[k] : static_cast<float>(z.schnitt);
  mittig(b, 12, k < STADION_TRIBUENEN ? blass() : gold(), geld_cents_wenn_da(preis, aktuelles_team()));
}

void preise_neu() {
  // All rockers are drawn again after a change to one, because one price moves the mean and the
  // mean moves the prices. The status line follows too: the average it calls for is worked out
  // from the prices.
  for (int k = 0; k <= STADION_TRIBUENEN; ++k) refresh(STADION_ICON_PREIS + k);
  refresh(STADION_ICON_STATUS);
  Menue_Screen_Refresh(0, 0, -1, -1);
}

// A stand's rocker sets that price; the mean's rocker moves all six.
void preis_klick(Menue_Icon* icon, uint32_t) {
  Stadion_Daten* s = stadion();
  if (!icon || !s) return;
  const int k = icon->frei_1;
  if (k < STADION_TRIBUENEN) {
    // What reaches the record is a whole number from 0 to 50, the same range that preis_icons
    // gives the rocker.
    s->preise[k] = std::clamp(static_cast<float>(Mathe_Runden(z.preise[k])), 0.0f, 50.0f);
  } else {
    // Here `z.schnitt` is the target the player set; the mean really reached is read back from the
    // record when the page is drawn.
    Stadion_Preise_Mitteln(s->preise, std::clamp(z.schnitt, 0, 50));
  }
  preise_neu();
}

// --- A block's menu ---------------------------------------------------------------------------------

// The right button on a block chooses it and offers what the page's three
// buttons do for it.
Menue_Kontextmenue block_menue;
// The menu keeps bare pointers into these strings, so they have to outlive the function that fills
// them.
std::string block_texte[3];

uint8_t block_menue_call(int eintrag, int32_t, int32_t block, int32_t) {
  // The block is chosen here, when an entry is picked, and not when the menu opens. It has to come
  // before the switch, because the three click functions take their block from `z`.
  if (block == STADION_ZEILE_TRIBUENEN)
    tribuenen_waehlen();
  else
    block_waehlen(block);
  // The numbers follow the order in which menue_fuer sets the entries; changing one order means
  // changing the other.
  switch (eintrag) {
    case 0: info_klick(nullptr, 0); break;
    case 1: renovieren_klick(nullptr, 0); break;
    case 2: neubau_klick(nullptr, 0); break;
    default: break;
  }
  alles_neu();
  return 1;
}

Menue_Kontextmenue* menue_fuer(int32_t block) {
  const Stadion_Daten* s = stadion();
  if (!s || block < 0) return nullptr;
  // This row has no entry in the block table, so it has to be dealt with before the record is
  // indexed below.
  if (block == STADION_ZEILE_TRIBUENEN) {
    Menue_Init_Kontextmenue(&block_menue, "Tribünen"_w, 0, EINTRAG_AN, &block_menue_call);
    const char* const kTexte[3] = {"Informationen", "Instandsetzen", "Neubau"};
    for (int k = 0; k < 3; ++k) {
      block_texte[k] = kTexte[k];
      block_menue.text[k] = block_texte[k].c_str();
      // The block travels with each entry and comes back as block_menue_call's third argument.
      block_menue.index_1[k] = block;
    }
    return &block_menue;
  }
  const char* name = Stadion_Block_Name(block);
  const Stadion_Block& bl = s->bloecke[block];
  Menue_Init_Kontextmenue(&block_menue, name, 0, EINTRAG_AN, &block_menue_call);
  block_texte[0] = zeile("Informationen %s%s", name, "");
  block_texte[1] = zeile("Instandsetzen %s%s", name,
                         bl.modell > 0 ? zeile(" (%2.0f%%)", static_cast<double>(bl.zustand)).c_str() : "");
  block_texte[2] = zeile("Neubau %s", name);
  for (int k = 0; k < 3; ++k) {
    block_menue.text[k] = block_texte[k].c_str();
    block_menue.index_1[k] = block;
  }
  return &block_menue;
}
Menue_Kontextmenue* block_kontext(Menue_Icon* icon) { return icon ? menue_fuer(icon->frei_1) : nullptr; }
Menue_Kontextmenue* zeile_kontext(Menue_Icon* icon) { return icon ? menue_fuer(zeile_block(icon->frei_1)) : nullptr; }

// --- The top-match surcharge ---------------------------------------------------------------------

constexpr int kZuschlagStufen = 7;  // 5 % .. 35 %
Menue_Kontextmenue zuschlag_menue;
// These texts outlive zuschlag_klick, since the menu only points at them. There is one for each
// possible entry of a menu, and Stadion_Zuschlag_Plaetze keeps its count within that.
std::string zuschlag_texte[KONTEXT_EINTRAEGE];

void zuschlag_neu() {
  for (int n :
       {STADION_ICON_ZUSCHLAG, STADION_ICON_ZUSCHLAG_PLATZ, STADION_ICON_ZUSCHLAG_IMMER, STADION_ICON_ZUSCHLAG_TOP})
    refresh(n);
  Menue_Screen_Refresh(0, 0, -1, -1);
}

void zuschlag_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  const Stadion_Daten* s = stadion();
  if (!b) return;
  const Stadion_Zusatz* zu = s ? s->zusatz : nullptr;
  // Without this part of the record there is nothing to show or set: all four icons become the
  // same locked button, and zuschlag_klick returns early.
  if (!zu) {
    knopf(b, "Topzuschlag", false, true);
    return;
  }
  switch (icon->nummer) {
    case STADION_ICON_ZUSCHLAG:
      feld(b, false);
      text(b, 0, 14,
           zeile("^c%05d^tz%04dTopzuschlag %2.0f %%", farbwert(blass()), b->breite / 2,
                 static_cast<double>(zu->zuschlag)));
      break;
    case STADION_ICON_ZUSCHLAG_PLATZ:
      feld(b, false);
      text(b, 0, 14, zeile("^c%05d^tz%04dAb Platz %2d", farbwert(blass()), b->breite / 2, zu->ab_platz));
      break;
    case STADION_ICON_ZUSCHLAG_IMMER: knopf(b, "Immer", zu->immer != 0); break;
    default: knopf(b, "Nur Topspiele", zu->nur_top != 0); break;
  }
}

uint8_t zuschlag_call(int eintrag, int32_t wert, int32_t, int32_t team) {
  // A negative entry means that none was picked, and the surcharge stays as it was.
  if (eintrag < 0) return 1;
  // One callback serves both menus; `wert` is the icon number given to Menue_Init_Kontextmenue and
  // tells them apart. Entry 0 is 5 % or place 1, entry 6 is 35 % or place 7.
  if (wert == STADION_ICON_ZUSCHLAG)
    Stadion_Zuschlag_Setzen(team, static_cast<float>(5 * (eintrag + 1)));
  else
    Stadion_Zuschlag_Platz_Setzen(team, eintrag + 1);
  return 1;
}

void zuschlag_klick(Menue_Icon* icon, uint32_t) {
  const int32_t team = aktuelles_team();
  Stadion_Daten* s = stadion();
  if (!icon || !s || !s->zusatz) return;
  Stadion_Zusatz& zu = *s->zusatz;
  switch (icon->nummer) {
    case STADION_ICON_ZUSCHLAG:
      Menue_Init_Kontextmenue(&zuschlag_menue, nullptr, STADION_ICON_ZUSCHLAG, EINTRAG_AN | EINTRAG_PUNKT,
                              &zuschlag_call);
      for (int k = 0; k < kZuschlagStufen; ++k) {
        zuschlag_texte[k] = zeile("%d %%", 5 * (k + 1));
        zuschlag_menue.text[k] = zuschlag_texte[k].c_str();
        zuschlag_menue.index_2[k] = team;
        // The stored value is a float, so it is rounded to a whole number before it is compared
        // with the steps.
        if (static_cast<int>(std::lround(zu.zuschlag)) == 5 * (k + 1)) zuschlag_menue.status[k] |= EINTRAG_MARKIERT;
      }
      Liste_Popup(&zuschlag_menue);
      break;
    case STADION_ICON_ZUSCHLAG_PLATZ: {
      Menue_Init_Kontextmenue(&zuschlag_menue, "Topzuschlag ändern:"_w, STADION_ICON_ZUSCHLAG_PLATZ,
                              EINTRAG_AN | EINTRAG_PUNKT, &zuschlag_call);
      const int32_t plaetze = Stadion_Zuschlag_Plaetze(team);
      for (int k = 0; k < plaetze; ++k) {
        zuschlag_texte[k] = zeile("^tr0038%d^tl0040.Platz", k + 1);
        zuschlag_menue.text[k] = zuschlag_texte[k].c_str();
        zuschlag_menue.index_2[k] = team;
        if (zu.ab_platz == k + 1) zuschlag_menue.status[k] |= EINTRAG_MARKIERT;
      }
      Liste_Popup(&zuschlag_menue);
      break;
    }
    // The two switches are stored directly and do not touch each other, so both can be on.
    case STADION_ICON_ZUSCHLAG_IMMER: zu.immer = zu.immer ? 0 : 1; break;
    default: zu.nur_top = zu.nur_top ? 0 : 1; break;
  }
  zuschlag_neu();
}

// --- The page's icons ----------------------------------------------------------------------------

std::vector<Menue_Icon>& icons() {
  // Built on the first call and not changed in size afterwards: the registration and the screen
  // are given pointers into the table, which a reallocation would break.
  static std::vector<Menue_Icon> t = Icon_Tabelle({
      // clang-format off
      {.nummer = STADION_ICON_STATUS, .x = 6, .y = 44, .w = 584, .h = 17, .ebene = 2, .fuellung = 23, .refresh = &status_refresh},
      {.nummer = STADION_ICON_ANSICHT, .x = 6, .y = 64, .w = 94, .h = 19, .ebene = 2, .fuellung = 23,
       .klick = &ansicht_klick, .refresh = &ansicht_refresh, .info = "Das Stadion mit seinen Anlagen"},
      {.nummer = STADION_ICON_ANSICHT + 1, .x = 104, .y = 64, .w = 94, .h = 19, .ebene = 2, .fuellung = 23,
       .klick = &ansicht_klick, .refresh = &ansicht_refresh, .info = "Die Tribünen einzeln"_w},
      {.nummer = STADION_ICON_ANSICHT + 2, .x = 202, .y = 64, .w = 94, .h = 19, .ebene = 2, .fuellung = 23,
       .klick = &ansicht_klick, .refresh = &ansicht_refresh, .info = "Das Vereinsgelände rund um das Stadion"_w},
      {.nummer = STADION_ICON_BILD, .x = kBildX, .y = kBildY, .w = STADION_BILD_BREITE, .h = STADION_BILD_HOEHE,
       .ebene = 1, .fuellung = 23, .refresh = &bild_refresh},
      {.nummer = STADION_ICON_LISTE_TITEL, .x = 6, .y = 240, .w = 290, .h = 17, .ebene = 2, .fuellung = 23,
       .klick = &liste_titel_klick, .refresh = &liste_titel_refresh},
      {.nummer = STADION_ICON_MODELLANSICHT, .x = 302, .y = 64, .w = 288, .h = 96, .ebene = 2, .fuellung = 23, .refresh = &modellansicht_refresh},
      {.nummer = STADION_ICON_NEUBAU, .x = 302, .y = 164, .w = 94, .h = 20, .ebene = 2, .fuellung = 23,
       .klick = &neubau_klick, .refresh = &knopf_refresh, .info = "Stadionausbau"},
      {.nummer = STADION_ICON_RENOVIEREN, .x = 398, .y = 164, .w = 94, .h = 20, .ebene = 2, .fuellung = 23,
       .klick = &renovieren_klick, .refresh = &knopf_refresh, .info = "Instandsetzen"},
      {.nummer = STADION_ICON_INFO, .x = 494, .y = 164, .w = 94, .h = 20, .ebene = 2, .fuellung = 23,
       .klick = &info_klick, .refresh = &knopf_refresh, .info = "Informationen"},
      // clang-format on
  });
  return t;
}

// The blocks of the picture and the list's rows; the window puts on the
// screen those of the current view.
std::vector<Menue_Icon>& block_icons() {
  static std::vector<Menue_Icon> v;
  // Filled once. Growing the table later could move its icons while the screen still holds
  // pointers to them.
  if (!v.empty()) return v;
  // Each block stands where the picture has it.
  for (int i = 0; i < STADION_BLOECKE; ++i) {
    // The place is relative to the picture, so the picture's own corner is added: block 0 at 40, 8
    // stands on the page at 46, 94.
    const Stadion_Bild_Platz p = Stadion_Block_Platz(i);
    // clang-format off
    Icon_Zeilen_Anhaengen(v, {
        {.nummer = STADION_ICON_BLOCK + i, .x = kBildX + p.x, .y = kBildY + p.y, .w = p.w, .h = p.h, .ebene = 2,
         .fuellung = 23, .klick = &block_klick, .refresh = &block_refresh, .hilfe = &block_hilfe,
         .kontext = &block_kontext, .frei_1 = static_cast<uint16_t>(i)},
    });
    // clang-format on
  }
  // clang-format off
  Icon_Zeilen_Anhaengen(v, {
      {.nummer = STADION_ICON_ZEILE, .x = 6, .y = 259, .w = 290, .h = 18, .ebene = 2, .fuellung = 23,
       .klick = &zeile_klick, .refresh = &zeile_refresh, .hilfe = &zeile_hilfe, .kontext = &zeile_kontext,
       .anzahl = STADION_ZEILEN, .dy = 19, .dfrei_1 = 1},
  });
  // clang-format on
  v.push_back(Menue_Icon{});
  // The empty icon added last is the end mark with number -1, at which the loops over this table
  // stop.
  return v;
}

// The build window and the ticket prices share the lower right of the page:
// the prices stand there while the window is shut.
std::vector<Menue_Icon>& bau_icons() {
  static std::vector<Menue_Icon> v;
  if (!v.empty()) return v;
  // Three points for each end, next to the triangles that kapazitaet_refresh draws; 10 is the
  // middle of the rocker's 20 pixels.
  const int16_t px[6] = {3, 6, 9, 131, 134, 137};
  for (int a = 0; a < 6; ++a) kapazitaet_wert.pfeil_x[a] = px[a], kapazitaet_wert.pfeil_y[a] = 10;
  kapazitaet_wert.ziel_i32 = &z.plaetze;
  // Just a start value: kapazitaet_einrichten sets step and maximum anew for the block and model
  // chosen.
  kapazitaet_wert.schritt = 500;
  v = Icon_Tabelle({
      // clang-format off
      {.nummer = STADION_ICON_BAU_STATUS, .x = 302, .y = 190, .w = 288, .h = 17, .ebene = 2, .fuellung = 23, .refresh = &bau_status_refresh},
      {.nummer = STADION_ICON_MODELL, .x = 302, .y = 210, .w = 288, .h = 16, .ebene = 2, .fuellung = 23,
       .klick = &modell_klick, .refresh = &modell_refresh, .hilfe = &modell_hilfe, .anzahl = STADION_MODELL_KNOEPFE,
       .dy = 17, .dfrei_1 = 1},
      {.nummer = STADION_ICON_KAPAZITAET, .x = 302, .y = 316, .w = 140, .h = 20, .ebene = 2, .fuellung = 23,
       .flags = ICON_WERT | ICON_WIPPE_WEITER, .klick = &kapazitaet_klick, .refresh = &kapazitaet_refresh,
       .info = "Kapazität einstellen"_w, .daten = &kapazitaet_wert},
      {.nummer = STADION_ICON_BAUHERR, .x = 302, .y = 342, .w = 288, .h = 17, .ebene = 2, .fuellung = 23,
       .klick = &bauherr_klick, .refresh = &bauherr_refresh, .anzahl = STADION_BAUHERREN, .dy = 18, .dfrei_1 = 1},
      // clang-format on
  });
  return v;
}

// One record for each stand and, at index STADION_TRIBUENEN, one for the mean. The icons point at
// them, so they live as long as the program.
Menue_Icon_Wert preis_werte[STADION_TRIBUENEN + 1];

std::vector<Menue_Icon>& preis_icons() {
  static std::vector<Menue_Icon> v;
  if (!v.empty()) return v;
  // A rocker for each stand's price, and below them one that moves them all.
  for (int k = 0; k <= STADION_TRIBUENEN; ++k) {
    Menue_Icon_Wert& d = preis_werte[k];
    const int16_t px[6] = {3, 6, 9, 129, 132, 135};
    for (int a = 0; a < 6; ++a) d.pfeil_x[a] = px[a], d.pfeil_y[a] = 10;
    d.minimum = 0;
    // The same limits as in preis_klick and Stadion_Preise_Mitteln; a change has to be made in all
    // of these places.
    d.maximum = 50;
    d.schritt = 1;
    // Each record gets just one target: the stands' prices are floats, the mean is a whole number.
    if (k < STADION_TRIBUENEN)
      d.ziel_f32 = &z.preise[k];
    else
      d.ziel_i32 = &z.schnitt;
  }
  // clang-format off
  Icon_Zeilen_Anhaengen(v, {
      {.nummer = STADION_ICON_PREIS_TITEL, .x = 302, .y = 190, .w = 148, .h = 196, .ebene = 2, .fuellung = 23, .refresh = &preis_titel_refresh},
  });
  // clang-format on
  for (int k = 0; k < STADION_TRIBUENEN; ++k) {
    // clang-format off
    Icon_Zeilen_Anhaengen(v, {
        {.nummer = STADION_ICON_PREIS + k, .x = 452, .y = 212 + 24 * k, .w = 138, .h = 20, .ebene = 2, .fuellung = 23,
         .flags = ICON_WERT | ICON_WIPPE_WEITER, .klick = &preis_klick, .refresh = &preis_refresh,
         .info = "Eintrittspreis dieser Tribüne"_w, .daten = &preis_werte[k], .frei_1 = static_cast<uint16_t>(k)},
    });
    // clang-format on
  }
  // clang-format off
  Icon_Zeilen_Anhaengen(v, {
      {.nummer = STADION_ICON_PREIS + STADION_TRIBUENEN, .x = 452, .y = 212 + 24 * STADION_TRIBUENEN + 10, .w = 138,
       .h = 20, .ebene = 2, .fuellung = 23, .flags = ICON_WERT | ICON_WIPPE_WEITER, .klick = &preis_klick,
       .refresh = &preis_refresh, .info = "Alle Eintrittspreise zusammen verschieben",
       .daten = &preis_werte[STADION_TRIBUENEN], .frei_1 = STADION_TRIBUENEN},
      {.nummer = STADION_ICON_ZUSCHLAG, .x = 302, .y = 390, .w = 142, .h = 20, .ebene = 2, .fuellung = 23,
       .klick = &zuschlag_klick, .refresh = &zuschlag_refresh, .info = "Topzuschlag auf alle Eintrittspreise"},
      {.nummer = STADION_ICON_ZUSCHLAG_PLATZ, .x = 448, .y = 390, .w = 142, .h = 20, .ebene = 2, .fuellung = 23,
       .klick = &zuschlag_klick, .refresh = &zuschlag_refresh, .info = "Topzuschlag ab diesem Tabellenplatz"},
      {.nummer = STADION_ICON_ZUSCHLAG_IMMER, .x = 302, .y = 412, .w = 142, .h = 20, .ebene = 2, .fuellung = 23,
       .klick = &zuschlag_klick, .refresh = &zuschlag_refresh, .info = "Topzuschlag bei jedem Heimspiel"},
      {.nummer = STADION_ICON_ZUSCHLAG_TOP, .x = 448, .y = 412, .w = 142, .h = 20, .ebene = 2, .fuellung = 23,
       .klick = &zuschlag_klick, .refresh = &zuschlag_refresh, .info = "Topzuschlag nur bei Topspielen"},
  });
  // clang-format on
  v.push_back(Menue_Icon{});
  return v;
}

void tabelle_weg(std::vector<Menue_Icon>& t) {
  // The end mark is left out, and so are icons that are not on the screen, which makes it harmless
  // to call this for a table that is already away.
  for (Menue_Icon& i : t)
    if (i.nummer != -1 && Menue_Screen_Icon_Ist_Vorhanden(i.nummer)) Menue_Screen_Icon_Loeschen(-1, &i, 0x10);
}

void rechts_zeigen() {
  // With the page shut, nothing may be put up, or prices and build window would appear over
  // another page.
  if (!Stadion_Screen_Offen()) return;
  std::vector<Menue_Icon>& weg = z.bau_offen ? preis_icons() : bau_icons();
  std::vector<Menue_Icon>& hin = z.bau_offen ? bau_icons() : preis_icons();
  // Out before in, because both tables use the same area.
  tabelle_weg(weg);
  // The first icon speaks for the whole table, since the table is added and taken off here as a
  // whole.
  if (!Menue_Screen_Icon_Ist_Vorhanden(hin.front().nummer)) Menue_Screen_Icons_Hinzufuegen(hin.data());
}

}  // namespace

int Stadion_Ansicht_Modus(int32_t team) {
  // A club without a manager has no stored view, so it gets the arena, as does a manager with none
  // of the three buttons pressed.
  if (!team_gueltig(team) || !Team_Hat_Manager(team)) return 0;
  const int an = Manager_Icon_Welcher_Togglebutton_Ist_An(team, STADION_ANSICHTEN, STADION_ICON_ANSICHT,
                                                          STADION_ICON_ANSICHT + 1, STADION_ICON_ANSICHT + 2);
  return an < 0 ? 0 : an - STADION_ICON_ANSICHT;
}

namespace {
// The arena holds the stands and the facilities in and around the pitch; the
// grounds the rest. The stands stand in the same places in both their views.
// The arena: the six stands, scoreboard, floodlight, pitch heating, VIP
// stand, safety and the pitch.
constexpr int32_t kArena[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12};
constexpr int32_t kGelaende[] = {STADION_PARKPLATZ, STADION_SPORTSCHULE, STADION_TRAININGSGELAENDE, STADION_REHAZENTRUM,
                                 STADION_FANSHOP,   STADION_IMBISS,      STADION_FLUGHAFEN};
// Indexed by block number, each entry x, y, width and height within the picture. Entries may
// overlap as long as no view shows both blocks: entry 13 lies over entry 0, but one belongs to the
// grounds and the other to the arena.
constexpr Stadion_Bild_Platz kPlaetze[STADION_BLOECKE] = {
    {40, 8, 46, 64},  {90, 8, 110, 32}, {204, 8, 46, 64},  {204, 78, 46, 64}, {90, 110, 110, 32},
    {40, 78, 46, 64}, {4, 8, 32, 40},   {254, 8, 32, 40},  {4, 102, 32, 40},  {254, 55, 32, 40},
    {4, 78, 66, 66},  {4, 55, 32, 40},  {90, 44, 110, 62}, {4, 6, 90, 66},    {98, 6, 94, 66},
    {196, 6, 90, 66}, {74, 78, 66, 66}, {144, 78, 66, 66}, {214, 78, 72, 66},
};
}  // namespace

int Stadion_Ansicht_Bloecke(int ansicht, int32_t bloecke[STADION_BLOECKE]) {
  int n = 0;
  switch (ansicht) {
    case 0:
      for (int32_t b : kArena) bloecke[n++] = b;
      break;
    case 1:
      for (int32_t b = 0; b < STADION_TRIBUENEN; ++b) bloecke[n++] = b;
      break;
    case 2:
      for (int32_t b : kGelaende) bloecke[n++] = b;
      break;
    default: break;
  }
  // The number of entries written; an unknown view writes none and gives 0. The array has to hold
  // STADION_BLOECKE entries.
  return n;
}

int Stadion_Ansicht_Zeilen(int ansicht, int32_t zeilen[STADION_ZEILEN]) {
  int32_t bloecke[STADION_BLOECKE];
  const int n = Stadion_Ansicht_Bloecke(ansicht, bloecke);
  int k = 0;
  // In the arena the stands stand together in one row ahead of the facilities.
  if (ansicht == 0) zeilen[k++] = STADION_ZEILE_TRIBUENEN;
  // In the arena the single stands are left out, as the row above covers them: of its 12 blocks 6
  // remain, which makes 7 rows. The stands' view has 6 rows, the grounds 7.
  for (int i = 0; i < n && k < STADION_ZEILEN; ++i)
    if (ansicht != 0 || bloecke[i] >= STADION_TRIBUENEN) zeilen[k++] = bloecke[i];
  return k;
}

Stadion_Bild_Platz Stadion_Block_Platz(int32_t block) {
  return block >= 0 && block < STADION_BLOECKE ? kPlaetze[block] : Stadion_Bild_Platz{0, 0, 0, 0};
}

float Stadion_Tribuenen_Renovierungskosten(int32_t team) {
  const Stadion_Daten* s = Stadion_Zeiger(team, true);
  float summe = 0.0f;
  // A missing record ends the loop at once and gives 0.
  for (int i = 0; s && i < STADION_TRIBUENEN; ++i)
    if (s->bloecke[i].modell > 0 && !in_arbeit(s->bloecke[i])) summe += Stadion_Renovierungskosten(team, i);
  return summe;
}

float Stadion_Tribuenen_Zustand(int32_t team) {
  const Stadion_Daten* s = Stadion_Zeiger(team, true);
  float summe = 0.0f;
  int n = 0;
  for (int i = 0; s && i < STADION_TRIBUENEN; ++i)
    if (s->bloecke[i].modell > 0) summe += s->bloecke[i].zustand, ++n;
  return n > 0 ? summe / static_cast<float>(n) : -1.0f;
}

// Works out the average needed to cover the shortfall. It gives 0 when income covers the expenses
// or there is no league, and -1 when the prices sum to 0.
int32_t Stadion_Schnitt_Rechnen(float einnahmen, float ausgaben, bool liga, int32_t saisongeld, const float preise[6],
                                int32_t dauerkarten) {
  if (einnahmen >= ausgaben || !liga) return 0;
  einnahmen += static_cast<float>(saisongeld / 52);
  int64_t summe = 0;
  // The sum is cut to a whole number after each addition, so fractions of single prices are lost:
  // 10.5 and 10.5 give 20, not 21.
  for (int i = 0; i < STADION_TRIBUENEN; ++i) summe = static_cast<int64_t>(static_cast<double>(summe) + preise[i]);
  // Prevents the division by zero below. Prices that are all under 1 end up here as well.
  if (summe == 0) return -1;
  const auto fehlt = static_cast<int64_t>((static_cast<double>(ausgaben) - einnahmen) * 52.0);
  // With 1000 missing, `fehlt` is 52000; at six prices of 10, 52000 / 60 = 866, times 6 is 5196.
  // 1000 season tickets add 800, and 5996 / 17 gives 352. All divisions are whole and run in this
  // order, so rearranging the terms changes the result.
  const int64_t schnitt = (fehlt / summe * 6 + static_cast<int64_t>(dauerkarten) * 80 / 100) / 17;
  // The league money added above can lift income over the expenses and make the shortfall
  // negative; the result then stops at 0.
  return static_cast<int32_t>(std::clamp<int64_t>(schnitt, 0, INT32_MAX));
}

int32_t Stadion_Benoetigter_Schnitt(int32_t team) {
  const Stadion_Daten* s = Stadion_Zeiger(team, true);
  if (!s) return -1;
  float einnahmen = 0.0f, ausgaben = 0.0f;
  for (uint8_t k = 1; k <= BUCHUNG_AUSGLEICHFOND_AUS; ++k) {
    // Each booking kind is asked for twice, with the flag for its income side and without it for
    // its expense side. The cast is needed because `|` yields an int.
    einnahmen += Finanzen_Prognose(team, static_cast<uint8_t>(k | BUCHUNG_EINGANG));
    // The compensation fund's debit is no running cost of the club.
    if (k != BUCHUNG_AUSGLEICHFOND_AUS) ausgaben += Finanzen_Prognose(team, k);
  }
  const int32_t liga = Wettbewerb_Von_Team(team, true);
  // The calculation counts a club as in a league only when the competition also has its data.
  const bool mit_liga = liga >= 0 && Wettbewerb_Get_Info(liga) != nullptr;
  return Stadion_Schnitt_Rechnen(einnahmen, ausgaben, mit_liga, mit_liga ? Saison_Tabelle_Platz(team, nullptr) : 0,
                                 s->preise, s->dauerkarten);
}

bool Stadion_Zuschlag_Setzen(int32_t team, float prozent) {
  Stadion_Daten* s = Stadion_Zeiger(team, true);
  if (!s || !s->zusatz) return false;
  // Brings the value into the range that the menu offers, 5 to 35 %, so other callers cannot store
  // one outside it.
  s->zusatz->zuschlag = std::clamp(prozent, 5.0f, 5.0f * kZuschlagStufen);
  return true;
}

bool Stadion_Zuschlag_Platz_Setzen(int32_t team, int32_t platz) {
  Stadion_Daten* s = Stadion_Zeiger(team, true);
  if (!s || !s->zusatz) return false;
  // The upper limit is at least 1, which std::clamp needs here, as its upper bound must not lie
  // below the lower.
  s->zusatz->ab_platz = std::clamp(platz, 1, Stadion_Zuschlag_Plaetze(team));
  return true;
}

int32_t Stadion_Zuschlag_Plaetze(int32_t team) {
  const int32_t liga = Wettbewerb_Von_Team(team, true);
  const Wettbewerb_Info* info = liga >= 0 ? Wettbewerb_Get_Info(liga) : nullptr;
  // As many places as the league has teams, but no more than a menu has entries, since each place
  // gets one. Without a league just place 1 is left.
  return std::clamp(info ? info->TEAMS : 1, 1, KONTEXT_EINTRAEGE);
}

// Works out what an order would do and cost without changing anything, so it can serve the preview
// as well. With 5000 places of the same model, 8000 wanted builds 3000 and 3000 wanted pulls down
// 2000; another model pulls down all 5000 and builds the full number. What is not set keeps the
// plan's own defaults, on which callers rely when they add both costs.
Stadion_Bau_Plan Stadion_Bau_Planen(const Stadion_Block& jetzt, int32_t block, int32_t modell, int32_t bauherr,
                                    int32_t plaetze) {
  Stadion_Bau_Plan p;
  const bool gebaut = jetzt.modell > 0;
  const bool gleiches = gebaut && jetzt.modell == modell;
  if (!gebaut) {
    // Nothing there and nothing wanted leaves the plan empty, which callers read as no work.
    if (plaetze > 0) {
      p.bau = true;
      p.bau_kosten = Stadion_Baukosten(block, modell, bauherr, plaetze);
    }
    return p;
  }
  if (!gleiches || !mit_kapazitaet(block) || plaetze <= 0) {
    // The old installation goes as a whole; a fixed-size facility is rebuilt
    // only by pulling it down first.
    p.abriss = true;
    // Demolition is priced by what stands, with its old model, firm and capacity, not by the firm
    // now chosen.
    p.abriss_kosten = Stadion_Abrisskosten(block, jetzt.modell, jetzt.bauherr, jetzt.plaetze);
    if (plaetze > 0) {
      p.bau = true;
      p.bau_kosten = Stadion_Baukosten(block, modell, bauherr, plaetze);
    }
    return p;
  }
  // The same model at another capacity: only the difference is built or pulled down.
  if (plaetze < jetzt.plaetze) {
    p.abriss = true;
    p.abriss_kosten = Stadion_Abrisskosten(block, modell, jetzt.bauherr, jetzt.plaetze - plaetze);
  } else if (plaetze > jetzt.plaetze) {
    // An equal capacity takes neither branch and leaves the plan empty.
    p.bau = true;
    p.bau_kosten = Stadion_Baukosten(block, modell, bauherr, plaetze - jetzt.plaetze);
  }
  return p;
}

std::string Stadion_Bau_Frage(int32_t team, int32_t block, int32_t modell, const Stadion_Bau_Plan& plan) {
  // The demolition part is made first because both questions below use it; for a plain new build
  // it is empty and vanishes from the text.
  const std::string abriss = plan.abriss ? zeile("\r^lDie Kosten für den Abriß der alten Anlagen betragen %s."_w,
                                                 geld_cents_wenn_da(plan.abriss_kosten, team).c_str())
                                         : "";
  if (plan.bau)
    return zeile("%s '%s':%s%s", Stadion_Block_Name(block), modell_name(modell), abriss.c_str(),
                 zeile("\rWollen Sie den Neubau in Auftrag geben?\rDie Kosten hierfür betragen %s"_w,
                       geld_cents_wenn_da(plan.bau_kosten, team).c_str())
                     .c_str());
  if (plan.abriss)
    return zeile("Sie haben keinen Neubau in Auftrag gegeben.%s^l^lBitte bestätigen Sie den Abriss der Anlagen!"_w,
                 abriss.c_str());
  // An empty text means that there is nothing to do, and Stadion_Bau_Bestellen ends on it without
  // asking.
  return "";
}

bool Stadion_Bau_Bestellen(int32_t team, int32_t block, int32_t modell, int32_t bauherr, int32_t plaetze) {
  const Stadion_Daten* s = Stadion_Zeiger(team, true);
  if (!s || block < 0 || block >= STADION_BLOECKE || !bietet_an(modell, bauherr)) return false;
  // Planned anew from the record at the moment of the order, not taken over from what the page
  // last drew.
  const Stadion_Bau_Plan plan = Stadion_Bau_Planen(s->bloecke[block], block, modell, bauherr, plaetze);
  const std::string text = Stadion_Bau_Frage(team, block, modell, plan);
  if (text.empty()) return false;
  if (Menue_Requester(REQUESTER_FRAGE, team, text.c_str(), nullptr, nullptr, 0) != 1) return false;
  // Fractions are dropped, so the amount handed on is a whole number and can lie just under the
  // sum of the two costs named in the question.
  const float kosten = std::trunc(plan.bau_kosten + plan.abriss_kosten);
  return Stadion_Bau_Auftrag(team, block, modell, bauherr, plaetze, kosten);
}

int32_t Stadion_Preise_Mitteln(float preise[6], int32_t schnitt) {
  const auto mittel = [&] {
    float summe = 0.0f;
    for (int i = 0; i < STADION_TRIBUENEN; ++i) summe += preise[i];
    return Mathe_Runden(summe / STADION_TRIBUENEN);
  };
  // Every step moves the mean by at most a sixth; 50 · 6 steps cross the whole
  // range, so twice that is plenty for any reachable mean.
  constexpr int kHoechstens = 600;
  for (int n = 0; n < kHoechstens; ++n) {
    // Compares the rounded mean, so a target already met leaves the loop without moving a price,
    // and otherwise it stops at the first step that reaches it.
    const int32_t jetzt = mittel();
    if (jetzt == schnitt) break;
    const float d = jetzt < schnitt ? 1.0f / 6.0f : -1.0f / 6.0f;
    // All prices move by the same amount, which keeps the differences between the stands. One that
    // reaches 0 or 50 stays there while the others go on, and from then on the gap to it shrinks.
    for (int i = 0; i < STADION_TRIBUENEN; ++i) preise[i] = std::clamp(preise[i] + d, 0.0f, 50.0f);
  }
  // Rounding each price can shift the mean once more, which is why the mean is worked out again
  // for the return value and may differ from the target.
  for (int i = 0; i < STADION_TRIBUENEN; ++i) preise[i] = static_cast<float>(Mathe_Runden(preise[i]));
  return mittel();
}

// The status line is put up with the page's fixed icons and stands in every view, so its presence
// tells whether the page is up.
bool Stadion_Screen_Offen() { return Menue_Screen_Icon_Ist_Vorhanden(STADION_ICON_STATUS) != 0; }
int32_t Stadion_Screen_Block() { return z.block; }
bool Stadion_Screen_Bau_Offen() { return z.bau_offen; }
bool Stadion_Screen_Tribuenen() { return z.tribuenen; }

void Stadion_Bau_Fenster() {
  if (!Stadion_Screen_Offen()) return;
  int32_t bloecke[STADION_BLOECKE];
  const int n = Stadion_Ansicht_Bloecke(Stadion_Ansicht_Modus(aktuelles_team()), bloecke);
  int32_t zeilen[STADION_ZEILEN];
  const int reihen = Stadion_Ansicht_Zeilen(Stadion_Ansicht_Modus(aktuelles_team()), zeilen);
  for (Menue_Icon& i : block_icons()) {
    if (i.nummer == -1) break;
    // Rows are told from blocks by their number, so the row numbers have to lie above those of the
    // blocks. A row is wanted when its index is below the number of rows in this view, a block
    // when the view lists it.
    const bool da = i.nummer >= STADION_ICON_ZEILE ? i.nummer - STADION_ICON_ZEILE < reihen
                                                   : std::find(bloecke, bloecke + n, i.frei_1) != bloecke + n;
    if (!da && Menue_Screen_Icon_Ist_Vorhanden(i.nummer)) Menue_Screen_Icon_Loeschen(-1, &i, 0x10);
  }
  // A second pass, so that the old view's icons are all gone before the new ones come; blocks of
  // different views share the same ground.
  for (Menue_Icon& i : block_icons()) {
    if (i.nummer == -1) break;
    const bool da = i.nummer >= STADION_ICON_ZEILE ? i.nummer - STADION_ICON_ZEILE < reihen
                                                   : std::find(bloecke, bloecke + n, i.frei_1) != bloecke + n;
    if (da) Menue_Screen_Icon_Hinzufuegen(&i);
  }
  alles_neu();
}
// -1 while no build window is open for a block, so a capacity left over from earlier is not taken
// for a current one.
int32_t Stadion_Screen_Kapazitaet() { return z.bau_offen && z.block >= 0 ? z.plaetze : -1; }

void Stadion_Screen_Bauen(Menue_Icon* icon, uint32_t flags) {
  // Without the flag to open, the click is passed on to the page selection and the stadium page
  // stays as it is.
  if (!(flags & MENUE_OEFFNEN)) {
    Seiten_Auswahl_Requester(icon, flags);
    return;
  }
  if (!stadion()) return;
  Sonstige_Screen_Oeffnen();
  if (!Stadion_Screen_Offen()) {
    // Done only when the page is not up yet, so calling this again while it is open keeps the
    // choice and the build window. The assignment leaves the rockers' targets at their addresses.
    z = Zustand{};
    // The frame's page shown before (the career page, say) makes room.
    Menue_Screen_Icons_Im_Bereich_Loeschen(0x2 | 0x10, 0, 42, 596, 438);
    Menue_Screen_Icons_Hinzufuegen(icons().data());
  }
  // The statistics page's button beside the page buttons; its page, when up, gives way.
  Stadion_Statistik_Knopf_Zeigen();
  // Has to come after the fixed icons are on the screen: it returns at once unless the status line
  // is there. It then adds blocks, rows and the lower right part and draws everything.
  Stadion_Bau_Fenster();
}

void Stadion_Screen_Init() {
  // The first call of each function builds its table and, for the last two, connects the rockers
  // with `z`. The pointers registered here stay valid because the tables do not grow afterwards.
  Menue_Icon_Tabelle_Registrieren(icons().data());
  Menue_Icon_Tabelle_Registrieren(block_icons().data());
  Menue_Icon_Tabelle_Registrieren(bau_icons().data());
  Menue_Icon_Tabelle_Registrieren(preis_icons().data());
}
