/*
 * Draws a club panel onto the screen page and writes each change into the club records at once, so
 * closing it has nothing left to save. Eingang_Verein_Edit keeps the page under the panel and a
 * snapshot of the club, then loops: a click becomes a control number through kPlatz, the matching
 * function changes the record, and zeichnen reads the record back and redraws the panel. What
 * belongs to the panel alone, such as the chosen kit set and part or the turning figures, lives in
 * a Panel for one run of the loop.
 */
#include "setup/eingang_verein_edit.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "records/stadion.h"
#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "graphics/bitmap_formen.h"
#include "graphics/font.h"
#include "graphics/grafik_bild.h"
#include "graphics/key_input.h"
#include "graphics/pic.h"
#include "graphics/screen.h"
#include "host/cp1252.h"
#include "host/host.h"
#include "host/input.h"
#include "menu/menue.h"
#include "records/team.h"
#include "records/team_config.h"
#include "records/wert_zugriff.h"
#include "platform/anzeige.h"
#include "platform/debug.h"
#include "platform/disk.h"
#include "platform/fenster.h"
#include "platform/maus.h"
#include "platform/registry.h"
#include "platform/temp.h"
#include "platform/timer.h"
#include "screens/kit/bild_wappen.h"
#include "setup/spielstand.h"
#include "setup/spieler_edit.h"
#include "screens/kit/trikot_figur.h"
#include "screens/kit/seiten_zeichnen.h"

namespace {

constexpr int kZeilen = 5;
// 18 columns by 3 rows of 12-pixel cells make the picker 216 x 36, which is also its clickable
// area in kPlatz.
constexpr int kFarbSpalten = 18, kFarbReihen = 3, kFarbFeld = 12;
constexpr int kWappenSeite = 40;  // user crests are 40 x 40

// Indexed by Verein_Edit_Knopf, so the entries must stay in the order of the enum. Drawing and hit
// test both read this table; moving a control here moves both.
constexpr Panel_Rechteck kPlatz[VEDIT_KNOEPFE] = {
    // The five rows: name, short name, stadium, city, nation.
    {68, 54, 100, 14},
    {68, 70, 100, 14},
    {68, 86, 100, 14},
    {68, 102, 100, 14},
    {68, 118, 100, 14},
    // The crest's sources and "Undo".
    {4, 152, 80, 14},
    {4, 168, 80, 14},
    {4, 184, 80, 14},
    {4, 212, 80, 14},
    // The three kit sets.
    {180, 54, 64, 14},
    {180, 70, 64, 14},
    {180, 86, 64, 14},
    // The ten kit parts.
    {276, 30, 120, 14},
    {276, 46, 120, 14},
    {276, 62, 120, 14},
    {276, 78, 120, 14},
    {276, 94, 120, 14},
    {276, 110, 120, 14},
    {276, 126, 120, 14},
    {276, 142, 120, 14},
    {276, 158, 120, 14},
    {276, 174, 120, 14},
    // The colour picker and "Fertig".
    {180, 246, kFarbSpalten* kFarbFeld, kFarbReihen* kFarbFeld},
    {330, 294, 66, 20}};

// The two figures that wear the chosen kit, the field player's and the
// keeper's, each turning in its box under the heading.
constexpr int kFigurenY = 148;
// These boxes are not controls and stand outside kPlatz, so a click on a figure changes nothing.
// In the three arrays index 0 is the field player and index 1 the keeper.
constexpr Panel_Rechteck kFigur[2] = {{100, 154, 70, 54}, {190, 154, 70, 54}};
constexpr int32_t kFigurRessource[2] = {TRIKOT_FIGUR_FELDSPIELER, TRIKOT_FIGUR_TORWART};
const char* const kFigurNamen[2] = {"Feldspieler", "Torwart"};
constexpr uint32_t kFigurTakt = 100;  // ms a frame

const char* const kZeilenNamen[kZeilen] = {"Name", "Kurzname", "Stadion", "Stadt", "Nation"};
const char* const kSaetze[VEREIN_EDIT_SAETZE] = {"Heim", "Auswärts"_w, "Altern."};
const char* const kTeile[VEREIN_EDIT_TEILE] = {
    "Trikot Heim",      "1. Ausweichtrikot", "2. Ausweichtrikot", "Hose Heim",      "Hose Auswärts"_w,
    "Hose Alternative", "Trikot Werbung",    "Hosen Streifen",    "Torwart Trikot", "Torwart Hose"};

// Used by the hit test with the same two conditions under which zeichnen draws these buttons. If
// one side changes, the other must follow, or a click would land on a button that is not there.
bool gezeigt(int knopf, bool eigenes, bool clipboard) {
  if (knopf == VEDIT_CLIPBOARD) return clipboard;
  if (knopf == VEDIT_STANDARD) return eigenes;
  return knopf >= 0 && knopf < VEDIT_KNOEPFE;
}

void tw_setzen(int code, int team, int32_t wert) { Team_Wert(code, team, wert, WERT_SCHREIBEN); }
bool eigenes_wappen(int team) { return (Team_Status(team) & TEAM_STATUS_EIGENES_WAPPEN) != 0; }

// The picker's colours: per column a hue, in a light, a full and a dark row;
// the last two columns greys from white to black.
void picker_farbe(int spalte, int reihe, int* r, int* g, int* b) {
  if (spalte >= kFarbSpalten - 2) {
    // The last two columns run on as one scale of six greys, 51 apart: the last row of the first
    // grey column is step 2 and gives 153.
    const int stufe = (spalte - (kFarbSpalten - 2)) * kFarbReihen + reihe;  // 0..5
    *r = *g = *b = 255 - stufe * 51;
    return;
  }
  // Sixteen hues, 22.5 degrees apart and cut to whole degrees: column 3 gives 67.
  const int h = spalte * 360 / (kFarbSpalten - 2);
  // The channel that changes within a 60-degree sector: it rises from 0 to 255 in one sector and
  // falls back in the next. For h = 67 it is 255 * 53 / 60 = 225, and sector 1 makes that the
  // colour (225, 255, 0).
  const int x = 255 * (60 - std::abs(h % 120 - 60)) / 60;
  int rr = 0, gg = 0, bb = 0;
  switch (h / 60) {
    case 0: rr = 255, gg = x; break;
    case 1: rr = x, gg = 255; break;
    case 2: gg = 255, bb = x; break;
    case 3: gg = x, bb = 255; break;
    case 4: rr = x, bb = 255; break;
    default: rr = 255, bb = x; break;
  }
  // The light row takes each channel half the way to 255, the dark row halves it: 225 becomes 240
  // or 112.
  const auto stufen = [reihe](int k) { return reihe == 0 ? k + (255 - k) / 2 : reihe == 1 ? k : k / 2; };
  *r = stufen(rr), *g = stufen(gg), *b = stufen(bb);
}

}  // namespace

Panel_Rechteck Verein_Edit_Platz(int knopf) {
  return knopf >= 0 && knopf < VEDIT_KNOEPFE ? kPlatz[knopf] : Panel_Rechteck{0, 0, 0, 0};
}

int Verein_Edit_Knopf_Bei(int x, int y, bool eigenes, bool clipboard) {
  return Panel_Knopf_Bei(kPlatz, VEDIT_KNOEPFE, x, y, [&](int k) { return gezeigt(k, eigenes, clipboard); });
}

Verein_Edit_Satz Verein_Edit_Satz_Teile(int satz) {
  satz = std::clamp(satz, 0, VEREIN_EDIT_SAETZE - 1);
  // Shirts are parts 0 to 2 and shorts 3 to 5, so set 1 shows parts 1 and 4. The keeper's parts 8
  // and 9 are the same in every set.
  return {satz, 3 + satz, 8, 9};
}

// Gives black when the club has no colour record or the part is out of range, so the three outputs
// are set in every case.
void Verein_Edit_Farbe(int team, int teil, int* r, int* g, int* b) {
  *r = *g = *b = 0;
  const auto* f = Team_Farben(team);
  if (f == nullptr || teil < 0 || teil >= VEREIN_EDIT_TEILE) return;
  *r = f[3 * teil], *g = f[3 * teil + 1], *b = f[3 * teil + 2];
}

void Verein_Edit_Farbe_Setzen(int team, int teil, int r, int g, int b) {
  const auto* f = Team_Farben(team);
  if (f == nullptr || teil < 0 || teil >= VEREIN_EDIT_TEILE) return;
  // The record is written back whole, as every other writer of it does.
  uint8_t neu[36];
  // Each part takes three bytes: part 4 sits in bytes 12 to 14. Ten parts fill 30 of the 36 bytes,
  // and the copy carries the last six through unchanged.
  std::memcpy(neu, f, sizeof neu);
  neu[3 * teil] = static_cast<uint8_t>(std::clamp(r, 0, 255));
  neu[3 * teil + 1] = static_cast<uint8_t>(std::clamp(g, 0, 255));
  neu[3 * teil + 2] = static_cast<uint8_t>(std::clamp(b, 0, 255));
  Team_Zeiger(TEAM_FARBEN, team, neu, WERT_SCHREIBEN);
}

// Lengths count without the closing zero. A control that holds no text gives 0.
int Verein_Edit_Text_Laenge(int knopf) {
  switch (knopf) {
    case VEDIT_NAME: return 23;
    case VEDIT_KURZNAME: return 9;
    case VEDIT_STADION: return TEAM_STADION_NAME_LAENGE - 1;
    case VEDIT_STADT: return 15;  // what the club record keeps
    default: return 0;
  }
}

// Returns a copy, so the text stays valid when the record is overwritten afterwards. A missing
// text or a control without one gives an empty string.
std::string Verein_Edit_Text(int team, int knopf) {
  const char* t = nullptr;
  switch (knopf) {
    case VEDIT_NAME: t = Team_Name(team); break;
    case VEDIT_KURZNAME: t = Team_Kurzname(team); break;
    case VEDIT_STADION: {
      const Team_Stadion_Vorgabe* s = Team_Stadion(team);
      t = s ? s->name : nullptr;
      break;
    }
    case VEDIT_STADT: t = Team_String(TEAM_STADT, team, nullptr, WERT_LESEN); break;
    default: break;
  }
  return t ? t : "";
}

void Verein_Edit_Text_Setzen(int team, int knopf, const char* text) {
  // Cuts the text to the row's limit, so a club name of 30 characters keeps its first 23; a null
  // pointer counts as an empty text.
  const std::string t(text ? text : "", 0, static_cast<std::size_t>(std::max(Verein_Edit_Text_Laenge(knopf), 0)));
  switch (knopf) {
    case VEDIT_NAME: Team_String(TEAM_NAME_FELD, team, t.c_str(), WERT_SCHREIBEN); break;
    case VEDIT_KURZNAME: Team_String(TEAM_KURZNAME_FELD, team, t.c_str(), WERT_SCHREIBEN); break;
    case VEDIT_STADION:
      // The configuration's stadium is what the team file keeps; a stadium
      // already built from it carries the name too.
      Team_Stadion_Name_Setzen(team, t.c_str());
      if (Stadion_Daten* s = Stadion_Zeiger(team, true)) std::snprintf(s->name, sizeof s->name, "%s", t.c_str());
      break;
    case VEDIT_STADT: Team_String(TEAM_STADT, team, t.c_str(), WERT_SCHREIBEN); break;
    default: break;
  }
}

// Has to run before the first change. The values are copied into the snapshot, but the crest
// picture is not: it goes into a backup under its crest number.
Verein_Edit_Stand Verein_Edit_Merken(int team) {
  Verein_Edit_Stand s;
  s.team = team;
  s.nation = Team_Nation(team);
  s.status = Team_Status(team);
  s.wappen = Team_Wappen_Nr(team);
  if (const auto* f = Team_Farben(team)) std::memcpy(s.farben, f, sizeof s.farben);
  // Counts on name, short name, stadium and city being four consecutive control numbers;
  // Verein_Edit_Zuruecknehmen maps them back the same way.
  for (int k = 0; k < 4; ++k) s.texte[k] = Verein_Edit_Text(team, VEDIT_NAME + k);
  // The club's own crest is kept aside, so that an import can be taken back.
  if (s.status & TEAM_STATUS_EIGENES_WAPPEN) Pic_User_Bild_Sichern(s.wappen, PIC_WAPPEN, 1);
  return s;
}

void Verein_Edit_Zuruecknehmen(const Verein_Edit_Stand& s) {
  // A snapshot that was never filled has team -1 and changes nothing.
  if (s.team < 0) return;
  // The picture comes first because eigenes_wappen reads the current status, which is reset
  // further down. A club that had its own crest gets the backup back; one that only has it now
  // loses the picture; in the remaining case there is nothing to do.
  if (s.status & TEAM_STATUS_EIGENES_WAPPEN)
    Pic_User_Bild_Sichern(s.wappen, PIC_WAPPEN, 0);
  else if (eigenes_wappen(s.team))
    Pic_User_Bild_Loeschen(Team_Wappen_Nr(s.team), PIC_WAPPEN);  // the import is taken back
  tw_setzen(TEAM_NATION, s.team, s.nation);
  // The status is a set of bits; the editor changes only the crest's.
  Team_Wert(TEAM_STATUS, s.team, TEAM_STATUS_EIGENES_WAPPEN, WERT_BITS_LOESCHEN);
  // For a club that had no crest of its own the mask is 0, and the bit stays cleared.
  Team_Wert(TEAM_STATUS, s.team, s.status & TEAM_STATUS_EIGENES_WAPPEN, WERT_BITS_SETZEN);
  tw_setzen(TEAM_WAPPEN_NR, s.team, s.wappen);
  uint8_t farben[36];
  std::memcpy(farben, s.farben, sizeof farben);
  Team_Zeiger(TEAM_FARBEN, s.team, farben, WERT_SCHREIBEN);
  // Going through Verein_Edit_Text_Setzen gives a stadium already built its old name back as well.
  for (int k = 0; k < 4; ++k) Verein_Edit_Text_Setzen(s.team, VEDIT_NAME + k, s.texte[k].c_str());
}

bool Verein_Edit_Wappen_Importieren(int team, const char* datei) {
  Bitmap* bild = Pic_Bild_Laden(datei, kWappenSeite, kWappenSeite, 16, datei ? PIC_QUELLE_PCX : PIC_QUELLE_CLIPBOARD,
                                0);
  if (bild == nullptr) return false;
  const int ok = Pic_User_Bild_Schreiben(Team_Wappen_Nr(team), bild, PIC_WAPPEN);
  // The loaded picture belongs to this function and is freed before the result is checked, so a
  // failed write does not leak it.
  Bitmap_Befreien(bild);
  if (!ok) return false;
  // Set only after the picture has been written; a failure before this point leaves the status as
  // it was.
  Team_Wert(TEAM_STATUS, team, TEAM_STATUS_EIGENES_WAPPEN, WERT_BITS_SETZEN);
  return true;
}

void Verein_Edit_Standard_Wappen(int team) {
  // The crest number itself does not change; only the status bit and the user's picture go.
  Team_Wert(TEAM_STATUS, team, TEAM_STATUS_EIGENES_WAPPEN, WERT_BITS_LOESCHEN);
  Pic_User_Bild_Loeschen(Team_Wappen_Nr(team), PIC_WAPPEN);
}

// ---- The panel ------------------------------------------------------------------------

namespace {

// The state of one run of the panel. The page is borrowed from the screen, while the panel picture
// and the two figures are owned here and must be freed before Eingang_Verein_Edit returns.
struct Panel {
  Bitmap* seite = nullptr;
  Bitmap* bild = nullptr;  // the panel drawn whole, then put onto the page
  int team = -1;
  // Set and part are chosen independently: a part can be coloured that the chosen set does not
  // show.
  int satz = 0, teil = 0;
  char pcx_ordner[512] = "";
  // The two kit figures, built anew with every change, and the frame they show.
  Bitmap* figur[2] = {nullptr, nullptr};
  // How many frames lie side by side in each figure's bitmap; the two may differ.
  int figur_bilder[2] = {0, 0};
  // Counts on without wrapping; figuren_zeichnen takes it modulo each figure's own frame count.
  int figur_bild = 0;
  uint32_t figur_zeit = 0;
};

// Sets the pointers back to null, so it can run before the first build and again at the end
// without freeing anything twice.
void figuren_freigeben(Panel& p) {
  for (Bitmap*& f : p.figur) {
    if (f != nullptr) Bitmap_Befreien(f);
    f = nullptr;
  }
}

// Frees the old figures first, since each full redraw comes through here and would otherwise leave
// two bitmaps behind.
void figuren_bauen(Panel& p) {
  figuren_freigeben(p);
  for (int k = 0; k < 2; ++k) p.figur[k] = Trikot_Figur_Im_Satz(p.team, p.satz, kFigurRessource[k], &p.figur_bilder[k]);
}

// The figures' boxes on the panel picture, each figure standing on its box's floor.
void figuren_zeichnen(Panel& p) {
  for (int k = 0; k < 2; ++k) {
    const Panel_Rechteck& f = kFigur[k];
    Bitmap_Rechteck_Fuellen(p.bild, f.x, f.y, f.breite, f.hoehe, seiten::panel());
    seiten::rahmen_bei(p.bild, f.x, f.y, f.breite, f.hoehe, seiten::grau());
    const Bitmap* b = p.figur[k];
    // A figure that could not be built leaves its box empty, and the other is still drawn.
    if (b == nullptr || p.figur_bilder[k] <= 0) continue;
    // Cuts one frame out of the strip: 320 pixels with 8 frames make 40 each, and a counter of 10
    // picks frame 2, which starts at x = 80.
    const int w = b->breite / p.figur_bilder[k], h = b->hoehe;
    Bitmap* rahmen = w > 0 && h > 0 ? Bitmap_Anlegen(w, h, b->bits) : nullptr;
    if (rahmen == nullptr) continue;
    Bitmap_Blit(b, (p.figur_bild % p.figur_bilder[k]) * w, 0, w, h, rahmen, 0, 0);
    // The figures of the match view are small: twice their size, as far as the box allows.
    const int gh = std::min(2 * h, f.hoehe - 4), gw = std::max(1, w * gh / h);
    // The box is 54 high, so the height stops at 50 and the width follows in proportion: a frame
    // of 20 x 30 becomes 33 x 50. It is centred, 2 pixels above the lower edge.
    if (Bitmap* gross = Grafik_Bild_Einpassen(rahmen, gw, gh)) {
      Bitmap_Blit_Transparent(gross, 0, 0, gw, gh, p.bild, f.x + (f.breite - gw) / 2, f.y + f.hoehe - 2 - gh);
      Bitmap_Befreien(gross);
    }
  }
}

// The next frame of both figures, straight onto the page.
void figuren_weiter(Panel& p) {
  ++p.figur_bild;
  // Both boxes are finished in the panel picture before they are copied, so the page never shows a
  // cleared box between two frames.
  figuren_zeichnen(p);
  for (const Panel_Rechteck& f : kFigur)
    Bitmap_Blit(p.bild, f.x, f.y, f.breite, f.hoehe, p.seite, VEREIN_EDIT_X + f.x, VEREIN_EDIT_Y + f.y);
}

// A control drawn with the shared button look at its place.
void knopf(Panel& p, int k, const std::string& text, bool an, int r = -1, int g = 0, int b = 0, bool feld = false) {
  // Three looks share this function: r of 0 or more draws a kit part, feld a text row, anything
  // else a plain button. The default of -1 means no colour; 0 would not do, because black is a
  // colour a part can have.
  const Panel_Rechteck& f = kPlatz[k];
  Bitmap* kn = Bitmap_Anlegen(f.breite, f.hoehe, p.bild->bits);
  if (kn == nullptr) return;
  if (r >= 0) {
    // A kit part: its colour as a swatch before the name.
    Bitmap_Rechteck_Fuellen(kn, 0, 0, kn->breite, kn->hoehe, an ? seiten::farbe(48, 70, 150) : seiten::knopf_grund());
    seiten::rahmen(kn, an ? seiten::gold() : seiten::farbe(140, 160, 215));
    Bitmap_Rechteck_Fuellen(kn, 2, 2, 14, kn->hoehe - 4, seiten::farbe(r, g, b));
    seiten::links(kn, 19, kn->hoehe - 3, an ? seiten::gold() : seiten::blass(), text);
  } else if (feld) {
    // A text row: its content from the left, as it is typed.
    seiten::feld(kn, false);
    seiten::links(kn, 3, kn->hoehe - 3, seiten::blass(), text);
  } else {
    seiten::knopf(kn, text, an);
  }
  Bitmap_Blit(kn, 0, 0, f.breite, f.hoehe, p.bild, f.x, f.y);
  Bitmap_Befreien(kn);
}

// Takes everything from the club record anew, so the code that changes something need not say what
// to redraw. It must run after each change, or the page keeps the old state.
void zeichnen(Panel& p) {
  Bitmap* b = p.bild;
  const int team = p.team;
  seiten::monitor_grund(b);
  seiten::rahmen(b, seiten::farbe(150, 170, 220), 1);
  Bild_Wappen_Zeichnen(team, b, 4, 4, 1, kWappenSeite, kWappenSeite);
  seiten::links(b, 50, 22, seiten::gold(), Verein_Edit_Text(team, VEDIT_NAME));
  seiten::links(b, 50, 38, seiten::blass(),
                seiten::zeile("Wappen Nr.: %d%s", Team_Wappen_Nr(team), eigenes_wappen(team) ? " (eigenes)" : ""), 176);
  for (int z = 0; z < kZeilen; ++z) {
    const Panel_Rechteck& f = kPlatz[VEDIT_NAME + z];
    seiten::links(b, 4, f.y + f.hoehe - 3, seiten::blass(), kZeilenNamen[z], f.x);
    // A nation is itself a number in the club table, so Team_Name gives its name; a value outside
    // the table shows as "-".
    const int32_t land = Team_Nation(team);
    const char* n = land >= 0 && land < Team_Anzahl() ? Team_Name(land) : "-";
    knopf(p, VEDIT_NAME + z, z < 4 ? Verein_Edit_Text(team, VEDIT_NAME + z) : std::string(n ? n : "-"), false, -1, 0, 0,
          true);
  }
  seiten::links(b, 4, kPlatz[VEDIT_CLIPBOARD].y - 4, seiten::blass(), "Wappen:", 90);
  if (Pic_Clipboard_Pruefen()) knopf(p, VEDIT_CLIPBOARD, "Clipboard", false);
  knopf(p, VEDIT_PCX, "PCX-File", false);
  if (eigenes_wappen(team)) knopf(p, VEDIT_STANDARD, "Standard-Bild", false);
  knopf(p, VEDIT_UNDO, "Undo", false);
  for (int s = 0; s < VEREIN_EDIT_SAETZE; ++s) knopf(p, VEDIT_SATZ + s, kSaetze[s], s == p.satz);
  // The parts the chosen kit shows are framed in gold along with the part being coloured.
  const Verein_Edit_Satz satz = Verein_Edit_Satz_Teile(p.satz);
  for (int t = 0; t < VEREIN_EDIT_TEILE; ++t) {
    int r = 0, g = 0, bl = 0;
    Verein_Edit_Farbe(team, t, &r, &g, &bl);
    knopf(p, VEDIT_TEIL + t, kTeile[t], t == p.teil, r, g, bl);
    if (t == satz.trikot || t == satz.hose || t == satz.torwart_trikot || t == satz.torwart_hose)
      Bitmap_Rechteck_Fuellen(b, kPlatz[VEDIT_TEIL + t].x - 5, kPlatz[VEDIT_TEIL + t].y + 4, 3, 6, seiten::gold());
  }
  const Panel_Rechteck& fp = kPlatz[VEDIT_FARBEN];
  seiten::links(b, fp.x, fp.y - 4, seiten::blass(), seiten::zeile("Farbe für \"%s\":"_w, kTeile[p.teil]), 396);
  for (int s = 0; s < kFarbSpalten; ++s)
    for (int r = 0; r < kFarbReihen; ++r) {
      int rr = 0, gg = 0, bb = 0;
      picker_farbe(s, r, &rr, &gg, &bb);
      // Fills 11 of the 12 pixels each way, which leaves a thin grid between the colours.
      Bitmap_Rechteck_Fuellen(b, fp.x + s * kFarbFeld, fp.y + r * kFarbFeld, kFarbFeld - 1, kFarbFeld - 1,
                              seiten::farbe(rr, gg, bb));
    }
  seiten::links(b, kFigur[0].x - 4, kFigurenY, seiten::blass(), "Figuren in den Spielszenen:", kFigur[1].x + 80);
  // Built here and not in figuren_zeichnen, because the animation calls that one for every frame
  // while the kit stays the same.
  figuren_bauen(p);
  figuren_zeichnen(p);
  for (int k = 0; k < 2; ++k)
    seiten::links(b, kFigur[k].x, kFigur[k].y + kFigur[k].hoehe + 12, seiten::blass(), kFigurNamen[k],
                  kFigur[k].x + kFigur[k].breite);
  knopf(p, VEDIT_FERTIG, "Fertig", true);
  Bitmap_Blit(b, 0, 0, VEREIN_EDIT_BREITE, VEREIN_EDIT_HOEHE, p.seite, VEREIN_EDIT_X, VEREIN_EDIT_Y);
}

void eingabe(Panel& p, int k) {
  const Panel_Rechteck r = kPlatz[k];
  char puffer[64] = "";
  // Typing starts from the current text, held in a local buffer; the record is untouched until the
  // input has ended.
  std::snprintf(puffer, sizeof puffer, "%s", Verein_Edit_Text(p.team, k).c_str());
  // The field types onto an empty row: behind the typed text the page still
  // shows the old one, which would stand through every shorter new text.
  knopf(p, k, "", false, -1, 0, 0, true);
  Key_Input_String(Font_Get(MENUE_FONT), puffer, sizeof puffer, Verein_Edit_Text_Laenge(k),
                   KEY_INPUT_NAMEN | KEY_INPUT_MARKIERT | KEY_INPUT_MAUS, VEREIN_EDIT_X + r.x, VEREIN_EDIT_Y + r.y,
                   r.breite, r.hoehe, 3, 1, p.bild, r.x, r.y, nullptr);
  // Escape and an empty input both keep the old text, so a row cannot be emptied here.
  if (Key_Input_Letztes_Ende() == Key_Input_Ende::Escape || puffer[0] == 0) return;
  Verein_Edit_Text_Setzen(p.team, k, puffer);
}

void pcx_importieren(Panel& p) {
  char pfad[600];
  // The first import starts in the crest folder of the program's paths, later ones in the folder
  // last chosen while this panel is open.
  if (!p.pcx_ordner[0]) std::snprintf(p.pcx_ordner, sizeof p.pcx_ordner, "%s", App_Pfade.wappen);
  // One buffer serves both ways: it takes the search pattern into the dialog and brings the chosen
  // file back.
  std::snprintf(pfad, sizeof pfad, "%s\\*.pcx", p.pcx_ordner);
  if (!Disk_Dialog_Laden(pfad, "PCX-File laden", "*.pcx")) return;
  char datei[600];
  // The folder is taken from a copy, so that pfad still holds the whole file name for the import.
  std::snprintf(datei, sizeof datei, "%s", pfad);
  Disk_Pfad_Ordner(datei, p.pcx_ordner, sizeof p.pcx_ordner);
  Verein_Edit_Wappen_Importieren(p.team, pfad);
}

// The colour under the pointer, as the page shows it.
void farbe_nehmen(Panel& p, int x, int y) {
  const Bitmap* s = p.seite;
  // The pixels are read as 16-bit words below, so an 8-bit or packed page leaves the colour as it
  // was.
  if (s->bits == 8 || s->gepackt) return;
  if (x < 0 || y < 0 || x >= s->breite || y >= s->hoehe) return;
  // Two bytes a pixel: on a page 640 wide, row 10 starts at byte 12,800.
  const auto* zeile = reinterpret_cast<const uint16_t*>(s->pixel + static_cast<std::size_t>(y) * s->breite * 2);
  int r = 0, g = 0, b = 0;
  // Taken from the page and not from picker_farbe, the colour is only as fine as the page's depth
  // stores it.
  Grafik_Farbe_Zerlegen(zeile[x], s->bits, &r, &g, &b);
  Verein_Edit_Farbe_Setzen(p.team, p.teil, r, g, b);
}

}  // namespace

void Eingang_Verein_Edit(int team) {
  Panel p;
  p.seite = Screen_Seiten.seite[0];
  p.team = team;
  // Checked before anything is allocated, so this return has nothing to free.
  if (team < 0 || team >= Team_Anzahl() || p.seite == nullptr) return;
  Bitmap* unter = Bitmap_Anlegen(VEREIN_EDIT_BREITE, VEREIN_EDIT_HOEHE, p.seite->bits);
  p.bild = Bitmap_Anlegen(VEREIN_EDIT_BREITE, VEREIN_EDIT_HOEHE, p.seite->bits);
  // Either allocation may have failed alone, so each is freed only if it exists.
  if (unter == nullptr || p.bild == nullptr) {
    Debug_Printf("Eingang_Verein_Edit Fehler!\n");
    if (unter) Bitmap_Befreien(unter);
    if (p.bild) Bitmap_Befreien(p.bild);
    return;
  }
  Bitmap_Blit(p.seite, VEREIN_EDIT_X, VEREIN_EDIT_Y, VEREIN_EDIT_BREITE, VEREIN_EDIT_HOEHE, unter, 0, 0);
  const Verein_Edit_Stand stand = Verein_Edit_Merken(team);
  zeichnen(p);
  // Clicks still queued from before the panel opened would otherwise hit its controls.
  Maus_Klicks_Verwerfen();
  bool fertig = false;
  while (!fertig && !Beenden_Flag) {
    Maus_Tasten();
    Maus_Klick k;
    if (!Maus_Klick_Ansehen(&k)) {
      // Headless with nothing more to do, the panel closes as "Fertig" closes it.
      if (host::headless() && host::input_pending() == 0) break;
      // While no button is held the figures turn.
      if (Maus_Tasten() == 0 && Win95_Get_Zeit() - p.figur_zeit >= kFigurTakt) {
        p.figur_zeit = Win95_Get_Zeit();
        figuren_weiter(p);
      }
      // Waits no longer than one frame, so the loop does not spin and the figures keep turning
      // without input.
      Win95_Auf_Eingabe_Warten(kFigurTakt);
      continue;
    }
    // Looking at a click leaves it in the queue; without this call the loop would meet the same
    // one again.
    Maus_Klick_Nehmen();
    // Only the press acts; the release that follows is taken from the queue and dropped.
    if (!k.runter) continue;
    const int kn = Verein_Edit_Knopf_Bei(k.x - VEREIN_EDIT_X, k.y - VEREIN_EDIT_Y, eigenes_wappen(team),
                                         Pic_Clipboard_Pruefen() != 0);
    switch (kn) {
      case VEDIT_NAME:
      case VEDIT_KURZNAME:
      case VEDIT_STADION:
      case VEDIT_STADT: eingabe(p, kn); break;
      case VEDIT_NATION: {
        const int32_t land = Spieler_Edit_Land_Waehlen(Team_Nation(team));
        // A negative answer means no nation was chosen, and the old one stays.
        if (land >= 0) tw_setzen(TEAM_NATION, team, land);
        break;
      }
      case VEDIT_CLIPBOARD: Verein_Edit_Wappen_Importieren(team, nullptr); break;
      case VEDIT_PCX: pcx_importieren(p); break;
      case VEDIT_STANDARD: Verein_Edit_Standard_Wappen(team); break;
      // Goes back to the state at opening, however many changes lie between, and the panel stays
      // open.
      case VEDIT_UNDO: Verein_Edit_Zuruecknehmen(stand); break;
      // Page coordinates here, because the pixel is read from the page; the hit test above needs
      // them relative to the panel.
      case VEDIT_FARBEN: farbe_nehmen(p, k.x, k.y); break;
      case VEDIT_FERTIG: fertig = true; break;
      default:
        // Sets and parts are ranges of control numbers: sets start at 9 and parts at 12, so
        // control 15 selects part 3, "Hose Heim". A click beside the controls gives -1 and matches
        // neither.
        if (kn >= VEDIT_SATZ && kn < VEDIT_SATZ + VEREIN_EDIT_SAETZE) p.satz = kn - VEDIT_SATZ;
        if (kn >= VEDIT_TEIL && kn < VEDIT_TEIL + VEREIN_EDIT_TEILE) p.teil = kn - VEDIT_TEIL;
        break;
    }
    if (!fertig) zeichnen(p);
  }
  // Reached by "Fertig", by a request to quit and by the headless exit alike, so the page is
  // restored and the bitmaps are freed in each case.
  Bitmap_Blit(unter, 0, 0, VEREIN_EDIT_BREITE, VEREIN_EDIT_HOEHE, p.seite, VEREIN_EDIT_X, VEREIN_EDIT_Y);
  Bitmap_Befreien(unter);
  Bitmap_Befreien(p.bild);
  figuren_freigeben(p);
  // Keeps clicks left over from the panel from reaching the screen underneath.
  Maus_Klicks_Verwerfen();
}
