/*
 * Runs the panel in which a player's face, names, nation, hair, skin, shirt number and favourite
 * position are edited, and offers the single steps behind it as functions of their own. A click is
 * turned into a control by its place, the control's change goes straight into the player's record,
 * and the whole panel is then drawn anew from that record. The favourite position is the
 * exception: it lives in the panel while the player is shown and reaches the record only when he
 * is left. Undo writes back a snapshot, which therefore has to be taken before the first change to
 * a player.
 */
#include "setup/spieler_edit.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "graphics/bitmap_formen.h"
#include "graphics/font.h"
#include "graphics/key_input.h"
#include "graphics/pic.h"
#include "graphics/screen.h"
#include "graphics/spieler_gesicht.h"
#include "graphics/text.h"
#include "host/cp1252.h"
#include "host/host.h"
#include "host/input.h"
#include "menu/liste_laender.h"
#include "menu/liste_popup.h"
#include "menu/menue.h"
#include "menu/menue_kontextmenue.h"
#include "menu/menue_zeichnen.h"
#include "records/spieler.h"
#include "model/spieler_config.h"
#include "records/team.h"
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
#include "screens/kit/trikot_figur.h"
#include "screens/kit/seiten_zeichnen.h"

namespace {

// The face parts' fields in the appearance word: lowest bit, width and largest value.
struct Teil {
  // The mask applies after shifting down by bit. A field can hold more than max allows: four bits
  // hold 0 to 15, yet the second part stops at 2.
  int bit, maske, max;
};
// The seven fields lie side by side without overlap and fill bits 0 to 27. Bits 28 and up belong
// to no part, so stepping a part leaves them alone.
constexpr Teil kTeile[7] = {{0, 0xF, 15},  {4, 0xF, 2},   {8, 0x1F, 20}, {13, 0x7, 7},
                            {16, 0xF, 13}, {20, 0xF, 10}, {24, 0xF, 3}};

// Indexed by the SPEDIT_ numbers, so the order must follow them; each entry is x, y, width and
// height within the panel. The pitch's entry of 108 by 51 comes from 27 cells of 4 pixels and 17
// cells of 3, and has to change together with those constants.
constexpr Panel_Rechteck kPlatz[SPEDIT_KNOEPFE] = {
    {4, 54, 14, 14},  {20, 54, 14, 14},  {4, 70, 14, 14},    {20, 70, 14, 14},    {4, 86, 14, 14},    {20, 86, 14, 14},
    {4, 102, 14, 14}, {20, 102, 14, 14}, {4, 120, 80, 14},   {4, 136, 80, 14},    {4, 152, 80, 14},   {4, 168, 80, 14},
    {98, 54, 80, 14}, {98, 70, 80, 14},  {98, 86, 80, 14},   {98, 102, 80, 14},   {98, 118, 100, 14}, {98, 134, 80, 14},
    {4, 208, 30, 20}, {38, 208, 30, 20}, {170, 208, 50, 20}, {100, 152, 108, 51}, {86, 170, 10, 14}};

// The pitch: 27 rows along its length from left to right, 17 columns down.
constexpr int kZelleB = 4, kZelleH = 3, kReihen = 27, kSpalten = 17;

// Decides which controls exist at the moment. Drawing and hit testing both ask it, so a button
// that is not drawn cannot be clicked: the part buttons go with a composed face, the button for
// the standard picture with a picture of his own.
bool gezeigt(int knopf, uint32_t gesicht, bool clipboard) {
  const bool eigenes = (gesicht & SPIELER_GESICHT_USER_BILD) != 0;
  if (knopf >= SPEDIT_TEIL && knopf < SPEDIT_TEIL + 8) return !eigenes;
  if (knopf == SPEDIT_CLIPBOARD) return clipboard;
  if (knopf == SPEDIT_STANDARD) return eigenes;
  return knopf >= 0 && knopf < SPEDIT_KNOEPFE;
}

// The 0 only fills the value's place in the call; reading has no value to pass.
int32_t sp(int code, int spnr) { return Spieler_Wert(code, spnr, 0, WERT_LESEN); }
void sp_setzen(int code, int spnr, int32_t wert) { Spieler_Wert(code, spnr, wert, WERT_SCHREIBEN); }

}  // namespace

// A number outside the table gives an empty rectangle instead of reading past its end.
Panel_Rechteck Spieler_Edit_Platz(int knopf) {
  return knopf >= 0 && knopf < SPEDIT_KNOEPFE ? kPlatz[knopf] : Panel_Rechteck{0, 0, 0, 0};
}

// x and y count from the panel's corner, not the page's; callers subtract SPIELER_EDIT_X and
// SPIELER_EDIT_Y first.
int Spieler_Edit_Knopf_Bei(int x, int y, uint32_t gesicht, bool clipboard) {
  return Panel_Knopf_Bei(kPlatz, SPEDIT_KNOEPFE, x, y, [&](int k) { return gezeigt(k, gesicht, clipboard); });
}

// Gives -1 for the eighth part as well, which has a button but no field in the table.
int Spieler_Edit_Teil_Max(int teil) { return teil >= 0 && teil < 7 ? kTeile[teil].max : -1; }

// Shifts the field down and masks it: for part 2 an appearance word of 0x1400 gives 0x14, that is
// 20, its largest value.
int Spieler_Edit_Teil(uint32_t gesicht, int teil) {
  if (teil < 0 || teil >= 7) return 0;
  return static_cast<int>((gesicht >> kTeile[teil].bit) & static_cast<uint32_t>(kTeile[teil].maske));
}

uint32_t Spieler_Edit_Teil_Schritt(uint32_t gesicht, int teil, int schritt) {
  if (teil < 0 || teil >= 7) return gesicht;  // the eighth part stays as it is
  const Teil& t = kTeile[teil];
  // The sum is held as a signed int so that a step below 0 can be seen. Part 1 with its maximum of
  // 2 goes from 2 up to 0 and from 0 down to 2; a stored value too large for the part, such as 9,
  // goes to 0 in either direction.
  int wert = Spieler_Edit_Teil(gesicht, teil) + schritt;
  if (wert > t.max) wert = 0;
  if (wert < 0) wert = t.max;
  // Only the part's own bits are cleared and set anew, for part 2 those of 0x1F00; the picture
  // flag and the other parts survive.
  const uint32_t maske = static_cast<uint32_t>(t.maske) << t.bit;
  return (gesicht & ~maske) | (static_cast<uint32_t>(wert) << t.bit);
}

// Numbers the cells row by row along the pitch, 17 to a row, giving 0 to 458. The point (110, 159)
// is 10 and 7 pixels into the pitch, hence row 2, column 2 and cell 36. Points outside are pulled
// to the nearest edge cell, which a drag beyond the pitch relies on.
int Spieler_Edit_Position_Bei(int x, int y) {
  const Panel_Rechteck& f = kPlatz[SPEDIT_FELD];
  const int reihe = std::clamp((x - f.x) / kZelleB, 0, kReihen - 1);
  const int spalte = std::clamp((y - f.y) / kZelleH, 0, kSpalten - 1);
  // Points left of or above the pitch belong to its first row or column.
  return (x < f.x ? 0 : reihe) * kSpalten + (y < f.y ? 0 : spalte);
}

// The reverse of Spieler_Edit_Position_Bei, giving the cell's top left corner: cell 36 is row 2,
// column 2 and thus (108, 158).
void Spieler_Edit_Zelle(int32_t position, int* x, int* y) {
  // The middle cell of 27 by 17, kept for the goalkeeper and for positions outside the pitch.
  int reihe = 13, spalte = 8;
  if (position >= 0 && position < SP_POSITION_TORWART) reihe = position / kSpalten, spalte = position % kSpalten;
  *x = kPlatz[SPEDIT_FELD].x + reihe * kZelleB;
  *y = kPlatz[SPEDIT_FELD].y + spalte * kZelleH;
}

// Takes every value that Spieler_Edit_Zuruecknehmen writes back; a newly editable value has to be
// added to both.
Spieler_Edit_Stand Spieler_Edit_Merken(int spnr) {
  Spieler_Edit_Stand s;
  s.spnr = spnr;
  s.gesicht = static_cast<uint32_t>(sp(SP_GESICHT, spnr));
  s.bild = Spieler_Grafik_Nr(spnr);
  s.nummer = Spieler_Rueckennummer(spnr);
  s.position = Spieler_Lieblingspos(spnr);
  s.haar = Spieler_Haarfarbe(spnr);
  s.haut = Spieler_Hautfarbe(spnr);
  s.nation = Spieler_Nation(spnr);
  const char* n = Spieler_Name(spnr);
  const char* v = Spieler_Vorname(spnr);
  // The names are copied into strings of the snapshot, so later writes to the record cannot change
  // them. A missing name becomes an empty one.
  s.name = n ? n : "";
  s.vorname = v ? v : "";
  // The picture of his own is kept aside, so that an import can be taken back.
  if (s.gesicht & SPIELER_GESICHT_USER_BILD) Pic_User_Bild_Sichern(s.bild, PIC_SPIELER, 1);
  return s;
}

// The picture has three cases: he had his own at the snapshot, and it is fetched back from the
// copy set aside; he had none but has one now, and that is deleted; or he had none then or now,
// and no picture is touched.
void Spieler_Edit_Zuruecknehmen(const Spieler_Edit_Stand& s) {
  // A negative player number marks a snapshot that holds no player.
  if (s.spnr < 0) return;
  // Must be read before the old appearance word is written back below, or a picture imported since
  // could no longer be told.
  const uint32_t jetzt = static_cast<uint32_t>(sp(SP_GESICHT, s.spnr));
  if (s.gesicht & SPIELER_GESICHT_USER_BILD)
    Pic_User_Bild_Sichern(s.bild, PIC_SPIELER, 0);
  else if (jetzt & SPIELER_GESICHT_USER_BILD)
    Pic_User_Bild_Loeschen(Spieler_Grafik_Nr(s.spnr), PIC_SPIELER);  // the import is taken back
  sp_setzen(SP_GESICHT, s.spnr, static_cast<int32_t>(s.gesicht));
  sp_setzen(SP_GRAFIK_NR, s.spnr, s.bild);
  sp_setzen(SP_RUECKENNUMMER, s.spnr, s.nummer);
  sp_setzen(SP_LIEBLINGSPOS, s.spnr, s.position);
  sp_setzen(SP_HAARFARBE, s.spnr, s.haar);
  sp_setzen(SP_HAUTFARBE, s.spnr, s.haut);
  sp_setzen(SP_NATION, s.spnr, s.nation);
  Spieler_String(SP_NAME, s.spnr, s.name.c_str(), WERT_SCHREIBEN);
  Spieler_String(SP_VORNAME, s.spnr, s.vorname.c_str(), WERT_SCHREIBEN);
}

// Without a file name the picture comes from the clipboard, otherwise from the PCX file. On
// failure the record keeps its appearance word.
bool Spieler_Edit_Bild_Importieren(int spnr, const char* datei) {
  Bitmap* bild = Pic_Bild_Laden(datei, SPIELER_GESICHT_BREITE, SPIELER_GESICHT_HOEHE, 16,
                                datei ? PIC_QUELLE_PCX : PIC_QUELLE_CLIPBOARD, 0);
  if (bild == nullptr) return false;
  // The picture is stored first and the flag set only if that worked, so the record does not
  // announce a picture that could not be written. The loaded bitmap is freed in both cases.
  const int ok = Pic_User_Bild_Schreiben(Spieler_Grafik_Nr(spnr), bild, PIC_SPIELER);
  Bitmap_Befreien(bild);
  if (!ok) return false;
  sp_setzen(SP_GESICHT, spnr,
            static_cast<int32_t>(static_cast<uint32_t>(sp(SP_GESICHT, spnr)) | SPIELER_GESICHT_USER_BILD));
  return true;
}

// Drops the flag and then the picture itself; the part fields in the word were kept all along, so
// the composed face returns as it was.
void Spieler_Edit_Standard_Bild(int spnr) {
  const uint32_t g = static_cast<uint32_t>(sp(SP_GESICHT, spnr));
  sp_setzen(SP_GESICHT, spnr, static_cast<int32_t>(g & ~SPIELER_GESICHT_USER_BILD));
  Pic_User_Bild_Loeschen(Spieler_Grafik_Nr(spnr), PIC_SPIELER);
  Spieler_Gesicht_Klasse(spnr, 0);
}

int32_t Spieler_Edit_Land_Waehlen(int32_t aktuell) {
  // The country list by regions reaches every country, not only the first
  // entries a single list holds; no choice keeps the nation.
  const int32_t land = Liste_Laender();
  return land >= 0 ? land : aktuell;
}

// ---- The panel ------------------------------------------------------------------------

namespace {

// The state of one opening of the panel. The page and the font are borrowed, while bild and figur
// belong to the panel and are freed at the end of Spieler_Edit.
struct Panel {
  Bitmap* seite = nullptr;
  Bitmap* bild = nullptr;  // the panel drawn whole, then put onto the page
  Font* font = nullptr;
  int team = -1;
  int spnr = -1;
  int32_t position = 0;  // the marker's cell while it is dragged
  // The kit figure, turned round a frame at a time.
  Bitmap* figur = nullptr;
  // The figure's frames lie in one bitmap: figur_bilder is their number, figur_bild the one
  // showing.
  int figur_bilder = 0, figur_bild = 0;
  // The look the figure was last built with, compared in figur_bauen to avoid building it again at
  // each redraw.
  int32_t figur_ressource = -1, figur_haar = -1, figur_haut = -1;
};

// The kit figure stands in the top right corner, beside the crest and names.
constexpr Panel_Rechteck kFigur = {SPIELER_EDIT_BREITE - 48, 4, 44, 46};
// The nation's flag at the end of its field.
constexpr Panel_Rechteck kFlagge = {202, 118, 14, 14};
// The folder of the last PCX picture taken, for the next import (at first the
// player pictures' folder).
char pcx_ordner[512] = "";

// A control with the shared look at its place: a field with its content from
// the left, or a button with its caption centred.
void knopf(Panel& p, int k, const std::string& text, bool an, bool feld = true) {
  const Panel_Rechteck& f = kPlatz[k];
  Bitmap* kn = Bitmap_Anlegen(f.breite, f.hoehe, p.bild->bits);
  // With no memory for the small bitmap the control is left out and the panel carries on.
  if (kn == nullptr) return;
  if (feld) {
    seiten::feld(kn, an);
    seiten::links(kn, 3, kn->hoehe - 3, an ? seiten::gold() : seiten::blass(), text);
  } else {
    seiten::knopf(kn, text, an);
  }
  Bitmap_Blit(kn, 0, 0, f.breite, f.hoehe, p.bild, f.x, f.y);
  Bitmap_Befreien(kn);
}

// Nations share the numbering of the teams, so the country's name comes from Team_Name. No nation,
// or one without a name, shows as a dash.
const char* land_name(int32_t land) {
  const char* n = land >= 0 ? Team_Name(land) : nullptr;
  return n ? n : "-";
}

// The figure anew when the kit or the look it shows changed: the keeper's kit
// for a goalkeeper, his skin and hair.
void figur_bauen(Panel& p) {
  // Uses the panel's position rather than the record's, so the keeper's kit appears as soon as the
  // goalkeeper box is clicked.
  const int32_t ressource = Trikot_Figur_Ressource(p.position);
  const int32_t haar = Spieler_Haarfarbe(p.spnr), haut = Spieler_Hautfarbe(p.spnr);
  if (p.figur != nullptr && ressource == p.figur_ressource && haar == p.figur_haar && haut == p.figur_haut) return;
  if (p.figur != nullptr) Bitmap_Befreien(p.figur);
  p.figur = Spieler_Portrait_Trikot_Zeichnen(p.spnr, &p.figur_bilder, p.team, -1, ressource, nullptr);
  p.figur_ressource = ressource, p.figur_haar = haar, p.figur_haut = haut;
  p.figur_bild = 0;
}

// The figure's box on the panel picture, with the current frame standing on its floor.
void figur_zeichnen(Panel& p) {
  // The frame is drawn transparently, so the box is cleared first; the previous frame would
  // otherwise show through.
  Bitmap_Rechteck_Fuellen(p.bild, kFigur.x, kFigur.y, kFigur.breite, kFigur.hoehe, seiten::panel());
  if (p.figur == nullptr || p.figur_bilder <= 0) return;
  // The frames stand side by side: a strip 160 wide with 4 frames gives 40 each, and the figure
  // then begins 2 pixels into the box of 44.
  const int w = p.figur->breite / p.figur_bilder, h = p.figur->hoehe;
  const int x = kFigur.x + (kFigur.breite - w) / 2, y = kFigur.y + kFigur.hoehe - 2 - h;
  Bitmap_Blit_Transparent(p.figur, (p.figur_bild % p.figur_bilder) * w, 0, w, h, p.bild, x, y);
}

// Draws everything into the panel's own bitmap and copies it to the page in one go at the end, so
// no half-drawn state is seen. All values but the position are read from the record.
void zeichnen(Panel& p) {
  Bitmap* b = p.bild;
  const int spnr = p.spnr;
  const uint32_t gesicht = static_cast<uint32_t>(sp(SP_GESICHT, spnr));
  const bool clipboard = Pic_Clipboard_Pruefen() != 0;
  seiten::monitor_grund(b);
  Bild_Wappen_Zeichnen(p.team, b, 4, 4, 1, 40, 40);
  seiten::links(b, 50, 20, seiten::gold(), seiten::zeile("%s %s", Spieler_Vorname(spnr), Spieler_Name(spnr)), kFigur.x);
  seiten::links(b, 50, 38, seiten::blass(), seiten::zeile("Bild Nr.: %05d", Spieler_Grafik_Nr(spnr)), kFigur.x);
  figur_bauen(p);
  figur_zeichnen(p);
  // The portrait, composed or his own picture.
  const auto* farben = Team_Farben(p.team);
  Bitmap_Rechteck_Fuellen(b, 36, 54, SPIELER_GESICHT_BREITE + 4, SPIELER_GESICHT_HOEHE + 4, seiten::panel());
  seiten::rahmen_bei(b, 36, 54, SPIELER_GESICHT_BREITE + 4, SPIELER_GESICHT_HOEHE + 4, seiten::grau());
  Spieler_Gesicht_Erzeugen(b, 38, 56, spnr, gesicht, Spieler_Haarfarbe(spnr), Spieler_Hautfarbe(spnr), farben);
  for (int k = 0; k < 8; ++k)
    if (gezeigt(SPEDIT_TEIL + k, gesicht, clipboard))
      knopf(p, SPEDIT_TEIL + k, k < 7 ? seiten::zeile("%d", k + 1) : std::string(), false, false);
  if (gezeigt(SPEDIT_CLIPBOARD, gesicht, clipboard)) knopf(p, SPEDIT_CLIPBOARD, "Clipboard", false, false);
  knopf(p, SPEDIT_PCX, "PCX-Datei", false, false);
  if (gezeigt(SPEDIT_STANDARD, gesicht, clipboard)) knopf(p, SPEDIT_STANDARD, "Standard-Bild", false, false);
  knopf(p, SPEDIT_UNDO, "Undo", false, false);
  knopf(p, SPEDIT_NAME, Spieler_Name(spnr), false);
  knopf(p, SPEDIT_VORNAME, Spieler_Vorname(spnr), false);
  knopf(p, SPEDIT_HAUT, seiten::zeile("Hautfarbe %d", Spieler_Hautfarbe(spnr)), false);
  knopf(p, SPEDIT_HAAR, seiten::zeile("Haarfarbe %d", Spieler_Haarfarbe(spnr)), false);
  // The label gives way to a long country name, which the flag beside it marks as the nation.
  std::string nation = seiten::zeile("Nation: %s", land_name(Spieler_Nation(spnr)));
  if (Font* klein = Font_Get(9); klein && Text_Breite(klein, nation.c_str()) > kPlatz[SPEDIT_NATION].breite - 5)
    nation = land_name(Spieler_Nation(spnr));
  knopf(p, SPEDIT_NATION, nation, false);
  // The nation's flag beside its name.
  const Panel_Rechteck& flagge = kFlagge;
  Bitmap_Rechteck_Fuellen(b, flagge.x, flagge.y, flagge.breite, flagge.hoehe, seiten::panel());
  // Without a nation the flag's box stays empty.
  if (Spieler_Nation(spnr) >= 0)
    Bild_Wappen_Zeichnen(Spieler_Nation(spnr), b, flagge.x, flagge.y, 1, flagge.breite, flagge.hoehe);
  // A player without a number has -1, shown here as 0.
  knopf(p, SPEDIT_NUMMER, seiten::zeile("Nr. %d", std::max(Spieler_Rueckennummer(spnr), 0)), false);
  knopf(p, SPEDIT_ZURUECK, "<", false, false);
  knopf(p, SPEDIT_WEITER, ">", false, false);
  knopf(p, SPEDIT_FERTIG, "Fertig", true, false);
  // The pitch with the favourite position, in stripes of green.
  const Panel_Rechteck f = kPlatz[SPEDIT_FELD];
  // Three rows make a stripe, so each is 12 pixels wide and the 27 rows give nine stripes.
  for (int r = 0; r < kReihen; ++r)
    Bitmap_Rechteck_Fuellen(b, f.x + r * kZelleB, f.y, kZelleB, f.hoehe, seiten::rasen((r / 3) % 2));
  seiten::rahmen_bei(b, f.x, f.y, f.breite, f.hoehe, seiten::blass());
  const bool torwart = p.position == SP_POSITION_TORWART;
  const Panel_Rechteck tw = kPlatz[SPEDIT_TORWART];
  Bitmap_Rechteck_Fuellen(b, tw.x, tw.y, tw.breite, tw.hoehe, torwart ? seiten::gold() : seiten::panel());
  seiten::rahmen_bei(b, tw.x, tw.y, tw.breite, tw.hoehe, seiten::blass());
  int mx = 0, my = 0;
  Spieler_Edit_Zelle(p.position, &mx, &my);
  // The marker stands one pixel over its cell on each side, 6 by 5 in all. For a goalkeeper it
  // rests grey in the middle while his box turns gold.
  Bitmap_Rechteck_Fuellen(b, mx - 1, my - 1, kZelleB + 2, kZelleH + 2, torwart ? seiten::grau() : seiten::gold());
  seiten::links(b, 74, 222, seiten::blass(), "Lieblingsposition", 168);
  Bitmap_Blit(b, 0, 0, SPIELER_EDIT_BREITE, SPIELER_EDIT_HOEHE, p.seite, SPIELER_EDIT_X, SPIELER_EDIT_Y);
}

// The next frame of the figure, straight onto the page.
void figur_weiter(Panel& p) {
  // A figure of a single frame has nothing to turn. Otherwise only the figure's box is copied to
  // the page, not the whole panel.
  if (p.figur == nullptr || p.figur_bilder <= 1) return;
  p.figur_bild = (p.figur_bild + 1) % p.figur_bilder;
  figur_zeichnen(p);
  Bitmap_Blit(p.bild, kFigur.x, kFigur.y, kFigur.breite, kFigur.hoehe, p.seite, SPIELER_EDIT_X + kFigur.x,
              SPIELER_EDIT_Y + kFigur.y);
}

// The player's values as the panel leaves them.
void speichern(Panel& p) {
  // Until this call the record still holds the old position, so it must run before the panel moves
  // to another player or closes.
  sp_setzen(SP_LIEBLINGSPOS, p.spnr, p.position);
  Spieler_Gesicht_Klasse(p.spnr, 0);
}

// Lets the user type over a control's place on the page and writes the result under the given
// value code, as a number or as a text of at most laenge characters.
void eingabe(Panel& p, int knopf, int code, int laenge, bool zahl) {
  const Panel_Rechteck r = kPlatz[knopf];
  char puffer[32] = "";
  uint32_t wert = 0;
  // Only a text field starts with its present content; a number is typed into an empty one.
  if (!zahl) std::snprintf(puffer, sizeof puffer, "%s", Spieler_String(code, p.spnr, nullptr, WERT_LESEN));
  Key_Input_String(p.font, puffer, sizeof puffer, laenge,
                   (zahl ? KEY_INPUT_ZAHL : KEY_INPUT_NAMEN) | KEY_INPUT_MARKIERT | KEY_INPUT_MAUS,
                   SPIELER_EDIT_X + r.x, SPIELER_EDIT_Y + r.y, r.breite, r.hoehe, 3, 1, nullptr, 0, 0,
                   zahl ? &wert : nullptr);
  // Escape leaves the record as it was. So does a name left empty, which is not written below.
  if (Key_Input_Letztes_Ende() == Key_Input_Ende::Escape) return;
  if (zahl)
    sp_setzen(code, p.spnr, static_cast<int32_t>(wert));
  else if (puffer[0])
    Spieler_String(code, p.spnr, puffer, WERT_SCHREIBEN);
}

void nation_waehlen(Panel& p) {
  const int32_t land = Spieler_Edit_Land_Waehlen(Spieler_Nation(p.spnr));
  // A cancelled choice returns the nation he had, which may itself be negative; then nothing is
  // written.
  if (land >= 0) sp_setzen(SP_NATION, p.spnr, land);
}

void pcx_importieren(Panel& p) {
  char pfad[600];
  // Filled at the first import only. The folder outlives the panel, so the next opening starts
  // where the last picture was taken.
  if (!pcx_ordner[0]) std::snprintf(pcx_ordner, sizeof pcx_ordner, "%s", App_Pfade.spieler_bilder);
  // The same buffer goes into the dialog as a search pattern and is used afterwards as the path of
  // the chosen file.
  std::snprintf(pfad, sizeof pfad, "%s\\*.pcx", pcx_ordner);
  if (!Disk_Dialog_Laden(pfad, "PCX-File laden", "*.pcx")) return;
  char datei[600];
  std::snprintf(datei, sizeof datei, "%s", pfad);
  // The folder is remembered before the import, so it stays even if the picture cannot be loaded.
  Disk_Pfad_Ordner(datei, pcx_ordner, sizeof pcx_ordner);
  Spieler_Edit_Bild_Importieren(p.spnr, pfad);
}

}  // namespace

// Edits the players of the list one after another, beginning with erster, and blocks until the
// panel closes. The team supplies crest, colours and kit for the whole list. The result is 0 in
// every case, failure included.
int Spieler_Edit(const int32_t* spieler, int anzahl, int erster, int, int team) {
  Panel p;
  p.seite = Screen_Seiten.seite[0];
  p.font = Font_Get(MENUE_FONT);
  p.team = team;
  if (spieler == nullptr || anzahl <= 0 || p.seite == nullptr) return 0;
  // Keeps the part of the page under the panel, which is put back on closing.
  Bitmap* unter = Bitmap_Anlegen(SPIELER_EDIT_BREITE, SPIELER_EDIT_HOEHE, p.seite->bits);
  p.bild = Bitmap_Anlegen(SPIELER_EDIT_BREITE, SPIELER_EDIT_HOEHE, p.seite->bits);
  if (unter == nullptr || p.bild == nullptr) {
    Debug_Printf("Spieler_Edit Fehler!\n");
    if (unter != nullptr) Bitmap_Befreien(unter);
    if (p.bild != nullptr) Bitmap_Befreien(p.bild);
    return 0;
  }
  Bitmap_Blit(p.seite, SPIELER_EDIT_X, SPIELER_EDIT_Y, SPIELER_EDIT_BREITE, SPIELER_EDIT_HOEHE, unter, 0, 0);
  // If erster is not in the list, the panel begins with its first player.
  int index = 0;
  for (int k = 0; k < anzahl; ++k)
    if (spieler[k] == erster) index = k;
  // Switches the panel to a player and returns his snapshot. Undo thus reaches back to the moment
  // he was last opened: paging away and back makes the earlier changes final.
  const auto beginnen = [&](int k) {
    p.spnr = spieler[k];
    p.position = Spieler_Lieblingspos(p.spnr);
    return Spieler_Edit_Merken(p.spnr);
  };
  Spieler_Edit_Stand stand = beginnen(index);
  zeichnen(p);
  // Clicks made before the panel appeared must not hit its controls.
  Maus_Klicks_Verwerfen();
  bool fertig = false, ziehen = false;
  // The due time is compared through a signed difference, which holds when the 32-bit clock wraps:
  // a time of 5 against a due time of 0xFFFFFFF0 gives 21, so the frame is due.
  uint32_t naechstes_bild = Win95_Get_Zeit() + 100;
  while (!fertig && !Beenden_Flag) {
    Maus_Tasten();
    Maus_Klick k;
    if (!Maus_Klick_Ansehen(&k)) {
      if (ziehen) {
        const int pos = Spieler_Edit_Position_Bei(Win95_Maus_X() - SPIELER_EDIT_X, Win95_Maus_Y() - SPIELER_EDIT_Y);
        // Redraws only when the drag has reached another cell.
        if (pos != p.position) p.position = pos, zeichnen(p);
      }
      // Headless with nothing more to do, the panel closes as "done" closes it.
      if (host::headless() && host::input_pending() == 0) break;
      // With no button held the figure turns a frame every 100 ms.
      if (!ziehen && static_cast<int32_t>(Win95_Get_Zeit() - naechstes_bild) >= 0) {
        figur_weiter(p);
        naechstes_bild = Win95_Get_Zeit() + 100;
      }
      // Waits briefly for input instead of spinning, yet returns often enough for the figure's
      // frames.
      Win95_Auf_Eingabe_Warten(20);
      continue;
    }
    // The click was only looked at so far; it is taken off the queue here, or the loop would meet
    // it again.
    Maus_Klick_Nehmen();
    // Letting go of a button ends a drag and does nothing else.
    if (!k.runter) {
      ziehen = false;
      continue;
    }
    const uint32_t gesicht = static_cast<uint32_t>(sp(SP_GESICHT, p.spnr));
    const int knopf = Spieler_Edit_Knopf_Bei(k.x - SPIELER_EDIT_X, k.y - SPIELER_EDIT_Y, gesicht,
                                             Pic_Clipboard_Pruefen() != 0);
    // Mouse button 2 steps backwards through face parts, skin and hair; any other steps forwards.
    const int schritt = k.taste == 2 ? -1 : 1;
    if (knopf >= SPEDIT_TEIL && knopf < SPEDIT_TEIL + 8) {
      const uint32_t neu = Spieler_Edit_Teil_Schritt(gesicht, knopf - SPEDIT_TEIL, schritt);
      sp_setzen(SP_GESICHT, p.spnr, static_cast<int32_t>(neu));
      // The face type decides the hair colour.
      if (knopf - SPEDIT_TEIL == 2) Spieler_Gesicht_Klasse(p.spnr, 0);
    } else {
      switch (knopf) {
        case SPEDIT_CLIPBOARD: Spieler_Edit_Bild_Importieren(p.spnr, nullptr); break;
        case SPEDIT_PCX: pcx_importieren(p); break;
        case SPEDIT_STANDARD: Spieler_Edit_Standard_Bild(p.spnr); break;
        case SPEDIT_UNDO:
          Spieler_Edit_Zuruecknehmen(stand);
          // The position lives in the panel, so it has to be reset here too; the next speichern
          // would otherwise write the undone one again.
          p.position = stand.position;
          break;
        case SPEDIT_NAME: eingabe(p, knopf, SP_NAME, 19, false); break;
        case SPEDIT_VORNAME: eingabe(p, knopf, SP_VORNAME, 15, false); break;
        // Adding 8 keeps the sum from going negative: 0 stepped back gives 7, and 7 stepped on
        // gives 0. The hair colour below does the same with 5.
        case SPEDIT_HAUT: sp_setzen(SP_HAUTFARBE, p.spnr, (Spieler_Hautfarbe(p.spnr) + schritt + 8) % 8); break;
        case SPEDIT_HAAR: sp_setzen(SP_HAARFARBE, p.spnr, (Spieler_Haarfarbe(p.spnr) + schritt + 5) % 5); break;
        case SPEDIT_NATION: nation_waehlen(p); break;
        case SPEDIT_NUMMER:
          // A number the club cannot give reads back as -1: ask again.
          for (int versuch = 0; versuch < 5 && !Beenden_Flag; ++versuch) {
            eingabe(p, knopf, SP_RUECKENNUMMER, 2, true);
            // Headless runs ask once, and the limit of five tries ends the asking for a player who
            // still has no number.
            if (Spieler_Rueckennummer(p.spnr) != -1 || host::headless()) break;
          }
          break;
        case SPEDIT_FELD:
          // A goalkeeper has no cell to move, so the pitch ignores clicks until his box is
          // switched off.
          if (p.position != SP_POSITION_TORWART && k.taste == 1) {
            p.position = Spieler_Edit_Position_Bei(k.x - SPIELER_EDIT_X, k.y - SPIELER_EDIT_Y);
            ziehen = true;
          }
          break;
        // Switching the goalkeeper off puts him on cell 1, in the first row; his earlier cell is
        // not remembered.
        case SPEDIT_TORWART: p.position = p.position == SP_POSITION_TORWART ? 1 : SP_POSITION_TORWART; break;
        case SPEDIT_ZURUECK:
        case SPEDIT_WEITER:
          // Must come before beginnen, which replaces the player and the position this call
          // writes.
          speichern(p);
          // Goes round the list in both directions. Adding anzahl - 1 steps back without a
          // negative index: from 0 of 4 players it leads to 3.
          index = (index + (knopf == SPEDIT_WEITER ? 1 : anzahl - 1)) % anzahl;
          stand = beginnen(index);
          break;
        case SPEDIT_FERTIG: fertig = true; break;
        default: break;
      }
    }
    if (!fertig) zeichnen(p);
  }
  // Reached however the loop ended, so closing keeps the changes; Undo is the way to drop them.
  speichern(p);
  Bitmap_Blit(unter, 0, 0, SPIELER_EDIT_BREITE, SPIELER_EDIT_HOEHE, p.seite, SPIELER_EDIT_X, SPIELER_EDIT_Y);
  Bitmap_Befreien(unter);
  Bitmap_Befreien(p.bild);
  if (p.figur != nullptr) Bitmap_Befreien(p.figur);
  Maus_Klicks_Verwerfen();
  return 0;
}
