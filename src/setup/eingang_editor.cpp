/*
 * Runs the screen on which the leagues, clubs and players of a configuration are rearranged and
 * written back as numbered files. Nearly all state sits in the one Editor object e, which click
 * procedures, refreshes and dialogs share; a dialog leaves its answer there and its opener reads
 * it once the nested loop has returned. A league change goes through a Config_Modify or Eingang
 * call first and then through liga_geaendert, which rebuilds the symbols from the data and checks
 * every league again. That verdict colours symbols and traffic light and decides whether leagues
 * may be written and the editor left. Eingang_Editor_Starten must have loaded the league set
 * before changes are made, and it takes down again what it put up.
 */
#include "setup/eingang_editor.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "graphics/bitmap_formen.h"
#include "graphics/font.h"
#include "graphics/key_input.h"
#include "graphics/text.h"
#include "host/cp1252.h"
#include "host/host.h"
#include "host/input.h"
#include "menu/liste_laender.h"
#include "menu/liste_popup.h"
#include "menu/menue.h"
#include "menu/menue_check.h"
#include "menu/menue_kontextmenue.h"
#include "menu/menue_requester.h"
#include "menu/menue_zeichnen.h"
#include "model/spieler_erzeugen.h"
#include "records/spieler.h"
#include "records/team.h"
#include "model/team_saison.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "platform/debug.h"
#include "platform/fenster.h"
#include "platform/maus.h"
#include "platform/read_config.h"
#include "platform/registry.h"
#include "platform/temp.h"
#include "records/kalender.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_modify.h"
#include "screens/kit/eingang_farben.h"
#include "screens/kit/icon_tabelle.h"
#include "setup/convert.h"
#include "setup/eingang.h"
#include "setup/eingang_konfig.h"
#include "setup/eingang_ligasystem.h"
#include "setup/eingang_vereine.h"

namespace {

constexpr int kHintergrund = 1022;
// Top edge of each row, indexed by row number. Both the row pictures and the league symbols take
// their height from here (a symbol sits 8 pixels lower, so row 1 at 107 puts its symbols at 115),
// which keeps them together when a row is moved.
constexpr int kReiheY[EINGANG_REIHEN] = {68, 107, 147, 186, 233};
// Two of these numbers are bases with further pictures counted on from them: kBildSpeichern covers
// 4632 to 4634 for the three save buttons and kBildReihe covers 4637 to 4641 for the five rows.
// The numbers in between are therefore taken although no constant names them.
constexpr int kBildHintergrund = 4630, kBildBeenden = 4631, kBildSpeichern = 4632, kBildNeueLiga = 4635,
              kBildMuell = 4636, kBildReihe = 4637, kBildFrei = 4642, kBildNamePanel = 4643, kBildOkay = 4644,
              kBildDialog = 4645, kBildNeu = 4646, kBildUeberschreiben = 4647, kBildAbbrechen = 4648, kBildFeld = 4649,
              kBildAnzahl = 4651, kBildDetails = 4652, kBildAmpel = 4160, kBildNeuPanel = 4668, kBildWippe = 4669,
              kBildNeuOkay = 4670;
// Indexed by kind, in the same order as the save buttons and the arrays in Editor. The file on
// disk is named with the set number plus one, so set 0 of the first kind is 1_spieler.cfg.
const char* const kDateiArt[EDITOR_ARTEN] = {"spieler.cfg", "team.cfg", "wettbewerb.cfg"};

// A league's clubs as the editor holds them. No competition of an edited set
// has started, so asking whether a club plays in it finds none: the clubs are
// the league's entrants, as its club rows show them.
std::vector<int32_t> liga_vereine(int32_t id) {
  std::vector<int32_t> teams(MAX_TEAMS_PRO_WETTBEWERB);
  const int n = Wettbewerb_Get_Teams(id, teams.data());
  // The count is clamped before it sizes the vector, so a negative result gives an empty list and
  // a large one cannot reach past the buffer.
  teams.resize(static_cast<std::size_t>(std::clamp(n, 0, MAX_TEAMS_PRO_WETTBEWERB)));
  // The range test comes first, so that Team_Ist_Pseudo is asked only about numbers inside the
  // team table. Callers write to the clubs they get from here without testing them again.
  std::erase_if(teams, [](int32_t t) { return t < 0 || t >= Team_Anzahl() || Team_Ist_Pseudo(t); });
  return teams;
}
const char* const kLigaNichtOk =
    "Der Aufbau des Ligasystems ist noch nicht in Ordnung. Bitte überprüfen Sie die rot gefärbten Ligen und "
    "korrigieren Sie die entsprechenden Einträge."_w;

// Everything that has to survive between two clicks. Assigning Editor{} is the whole reset, so a
// new field needs an initialiser here that is right for a freshly opened editor.
struct Editor {
  bool laeuft = false;
  int32_t liga = -1;  // the current league, -1 none
  // One flag per kind, raised by changes and cleared when Eingang_Editor_Set_Schreiben succeeds.
  // On leaving, the kinds still flagged are the ones the user is asked about.
  bool geaendert[EDITOR_ARTEN] = {};
  // The set each kind currently belongs to, counted from 0. Set 0 is the delivered configuration,
  // which can be read and edited but must be saved under another number.
  int set[EDITOR_ARTEN] = {};
  bool ok = true;
  bool anzahl_zeigen = false;
  // Filled without gaps from slot 0, row after row, with -1 in every slot behind the last league.
  // The check relies on this and stops at the first -1.
  int32_t slot_liga[EDITOR_LIGA_SLOTS] = {};
  int slot_reihe[EDITOR_LIGA_SLOTS] = {};
  char info[EDITOR_LIGA_SLOTS][200] = {};
  // Verdict of the last check per slot: 255 for a league in order, 8 for a faulty one that is the
  // current league, 9 for any other faulty one. The drawing code here only distinguishes 255 from
  // the rest.
  uint8_t farbe[EDITOR_LIGA_SLOTS] = {};
  // The save dialog.
  int dialog_art = -1;
  // Makes the cancel button ask for confirmation, because on the way out the unsaved changes would
  // be lost.
  bool beim_verlassen = false;
  bool geschrieben = false;
  char beschreibung[151] = "";
  char beschreibung_vorher[151] = "";  // as the dialog opened
  // The league-name dialog.
  int32_t name_liga = -1;
  char name[64] = "";
  // The create-league dialog's rockers; the dialog asks for one new club only.
  int neue_teams = 20, neue_spieler = 20;
  bool ein_verein = false;
  int waehlen_slot = -1;  // the slot whose league is chosen after a deletion
};
Editor e;

int32_t heim_team() { return Eingang_Slot_Team(0); }

bool frage(const char* text, const char* ja, const char* nein) {
  return Menue_Requester(REQUESTER_FRAGE, heim_team(), text, ja, nein, 0) != 0;
}
void meldung(const char* text) { Menue_Requester(REQUESTER_MELDUNG, heim_team(), text, nullptr, nullptr, 0); }

// Dialogs run their loop only where someone can answer them: headless, only a
// script that serves the requesters does.
bool dialog_moeglich() {
  return Menue_Screen_Seite() != nullptr && (!host::headless() || Menue_Requester_Skript_Bedient());
}

// One test for the refreshes: a missing icon, an icon switched off with STATUS_AUS or a missing
// page all give null. After a non-null result the icon pointer may be used as well, and setting
// STATUS_AUS is enough to keep an icon from drawing.
Bitmap* seite_fuer(Menue_Icon* i) { return i && !(i->status & STATUS_AUS) ? Menue_Screen_Seite() : nullptr; }

using eingang_farben::gold;
Farbe_16 rot() { return Grafik_Farbe_256(208, 44, 44); }
using eingang_farben::hell;

// Draws nested one-pixel rectangles that shrink inwards, so x, y, w and h stay the outer measure
// whatever the thickness. With 30 by 25 and a thickness of 2 the first ring is 30 by 25 and the
// second 28 by 23, one pixel further in.
void rahmen(Bitmap* b, int x, int y, int w, int h, Farbe_16 c, int dicke) {
  for (int r = 0; r < dicke; ++r) {
    Bitmap_Rechteck_Fuellen(b, x + r, y + r, w - 2 * r, 1, c);
    Bitmap_Rechteck_Fuellen(b, x + r, y + h - 1 - r, w - 2 * r, 1, c);
    Bitmap_Rechteck_Fuellen(b, x + r, y + r, 1, h - 2 * r, c);
    Bitmap_Rechteck_Fuellen(b, x + w - 1 - r, y + r, 1, h - 2 * r, c);
  }
}

// ---- The icon table ------------------------------------------------------------------

void liga_klick(Menue_Icon* icon, uint32_t);
void liga_zug(Menue_Icon* gezogen, Menue_Icon* ziel, int, int, uint32_t modus);
Menue_Kontextmenue* liga_kontext(Menue_Icon* icon);
const char* liga_hilfe(Menue_Icon* icon);
void beenden_klick(Menue_Icon* icon, uint32_t);
void speichern_klick(Menue_Icon* icon, uint32_t);
void anzahl_klick(Menue_Icon* icon, uint32_t);
void ampel_refresh(Menue_Icon* icon, uint32_t);
void anzahl_refresh(Menue_Icon* icon, uint32_t);
void details_refresh(Menue_Icon* icon, uint32_t);

Menue_Move_Struktur liga_move, neue_liga_move;
// What a dragged league symbol shows: the symbol alone, without the frames and
// the count its late refresh draws on the page.
Bitmap* liga_bild = nullptr;

void liga_zieh_start(Menue_Icon* i, Bitmap* bild) {
  if (i == nullptr || bild == nullptr) return;
  // The picture is reused for every drag and the copy is transparent: without clearing it first,
  // parts of the symbol dragged before would show through the gaps of the new one.
  Bitmap_Rechteck_Fuellen(bild, 0, 0, bild->breite, bild->hoehe, 0);
  if (i->bitmap) Bitmap_Blit_Transparent(i->bitmap, 0, 0, bild->breite, bild->hoehe, bild, 0, 0);
}

// Buttons with a click procedure glow under the mouse.
std::vector<Menue_Icon> tabelle_bauen() {
  // The rows below hold pointers to these two structures, which is why they live at namespace
  // level. Both kinds of drag report to liga_zug, which tells them apart by the number of the
  // dragged icon.
  liga_move.prozedur = &liga_zug;
  liga_move.start_prozedur = &liga_zieh_start;
  neue_liga_move.prozedur = &liga_zug;
  neue_liga_move.flags = MOVE_BLEIBT;
  return Icon_Tabelle({
      // clang-format off
      {.nummer = kHintergrund, .bild = kBildHintergrund, .x = 0, .y = 0, .w = 640, .h = 480, .ebene = 0,
       .flags = ICON_OHNE_MAUS},
      {.nummer = EDITOR_ICON_EBENE, .bild = kBildReihe, .x = 10, .y = kReiheY[0], .w = 230, .h = 33,
       .info = "Oberste Liga-Ebene"},
      {.nummer = EDITOR_ICON_EBENE + 1, .bild = kBildReihe + 1, .x = 10, .y = kReiheY[1], .w = 230, .h = 33,
       .info = "Zweite Liga-Ebene"},
      {.nummer = EDITOR_ICON_EBENE + 2, .bild = kBildReihe + 2, .x = 10, .y = kReiheY[2], .w = 230, .h = 33,
       .info = "Dritte Liga-Ebene"},
      {.nummer = EDITOR_ICON_EBENE + 3, .bild = kBildReihe + 3, .x = 10, .y = kReiheY[3], .w = 230, .h = 33,
       .info = "Vierte Liga-Ebene"},
      {.nummer = EDITOR_ICON_EBENE + 4, .bild = kBildReihe + 4, .x = 10, .y = kReiheY[4], .w = 230, .h = 33,
       .info = "Ausländische Ligen"_w},
      {.nummer = EDITOR_ICON_BEENDEN, .bild = kBildBeenden, .x = 478, .y = 454, .w = 140, .h = 24, .ebene = 2,
       .status = STATUS_GLUEHEN, .klick = &beenden_klick, .info = "Editor beenden"},
      {.nummer = EDITOR_ICON_SPEICHERN, .bild = kBildSpeichern, .x = 22, .y = 454, .w = 140, .h = 24, .ebene = 2,
       .status = STATUS_GLUEHEN, .klick = &speichern_klick,
       .info = "Aktuelle Spieler in die Spieler-Konfiguration speichern"},
      {.nummer = EDITOR_ICON_SPEICHERN + 1, .bild = kBildSpeichern + 1, .x = 174, .y = 454, .w = 140, .h = 24,
       .ebene = 2, .status = STATUS_GLUEHEN, .klick = &speichern_klick,
       .info = "Aktuelle Teams in die Team-Konfiguration speichern"},
      {.nummer = EDITOR_ICON_SPEICHERN + 2, .bild = kBildSpeichern + 2, .x = 326, .y = 454, .w = 140, .h = 24,
       .ebene = 2, .status = STATUS_GLUEHEN, .klick = &speichern_klick,
       .info = "Aktuelle Ligen in die Liga-Konfiguration speichern"},
      {.nummer = EDITOR_ICON_NEUE_LIGA, .bild = kBildNeueLiga, .x = 250, .y = 68, .w = 30, .h = 25, .ebene = 11,
       .flags = ICON_ZIEHBAR,
       .info = "Fügen Sie eine neue Liga ein, indem Sie^ldas Liga-Symbol auf einer Liga-Ebene fallenlassen."_w,
       .move = &neue_liga_move},
      {.nummer = EDITOR_ICON_MUELL, .bild = kBildMuell, .x = 250, .y = 230, .w = 30, .h = 30, .ebene = 2},
      // Its gold frame while on goes over its picture: drawn after it.
      {.nummer = EDITOR_ICON_ANZAHL, .bild = kBildAnzahl, .x = 250, .y = 110, .w = 30, .h = 25, .ebene = 2,
       .status = STATUS_GLUEHEN | STATUS_SPAET, .klick = &anzahl_klick, .refresh = &anzahl_refresh},
      {.nummer = EDITOR_ICON_DETAILS, .bild = kBildDetails, .x = 292, .y = 68, .w = 300, .h = 198, .ebene = 2,
       .status = STATUS_SPAET, .flags = ICON_OHNE_MAUS, .refresh = &details_refresh},
      {.nummer = EDITOR_ICON_AMPEL, .bild = kBildAmpel, .x = 600, .y = 68, .w = 30, .h = 64, .ebene = 2,
       .status = STATUS_SPAET, .refresh = &ampel_refresh,
       .info = "Grün = Config-Files \"passen\" zusammen^lRot = passen noch nicht zusammen"_w},
      // clang-format on
  });
}

std::vector<Menue_Icon>& tabelle() {
  // Built at the first call and kept from then on, so adding and deleting the icons work with the
  // same rows. Changes made to a row's status or place therefore last until something sets them
  // back.
  static std::vector<Menue_Icon> t = tabelle_bauen();
  return t;
}

// The league slots stand apart: they are placed anew with every build.
std::vector<Menue_Icon> ligen_bauen() {
  // One row describes all league slots: .anzahl spreads it over EDITOR_LIGA_SLOTS icons, and slot
  // s is both element s of the table and icon number EDITOR_ICON_LIGA + s. The place given here is
  // a placeholder that Eingang_Ligasystem_Bauen replaces for each slot holding a league.
  return Icon_Tabelle({
      // clang-format off
      // The frames and the count field go over the symbol: drawn after it.
      {.nummer = EDITOR_ICON_LIGA, .bild = kBildFrei, .x = 0, .y = 0, .w = 30, .h = 25, .ebene = 11,
       .status = STATUS_GLUEHEN | STATUS_TRANSPARENT | STATUS_SPAET, .flags = ICON_ZIEHBAR, .klick = &liga_klick,
       .refresh = &Eingang_Pokal_Refresh, .hilfe = &liga_hilfe, .kontext = &liga_kontext,
       .info = "Dieses Symbol repräsentiert einen Wettbewerb."_w, .move = &liga_move, .anzahl = EDITOR_LIGA_SLOTS},
      // clang-format on
  });
}

std::vector<Menue_Icon>& ligen_tabelle() {
  static std::vector<Menue_Icon> t = ligen_bauen();
  return t;
}

// Turns an icon into its slot index: number EDITOR_ICON_LIGA + 3 gives 3. A null pointer and any
// icon outside the slot range give -1, so callers have to test the result before indexing with it.
int slot_von(const Menue_Icon* i) {
  const int s = i ? i->nummer - EDITOR_ICON_LIGA : -1;
  return s >= 0 && s < EDITOR_LIGA_SLOTS ? s : -1;
}

void alles_neu_zeichnen() {
  if (Menue_Screen_Seite()) Menue_Screen_Ganz_Neu_Zeichnen();
}

void ampel_anfordern() {
  Menue_Screen_Icon_Refresh_Anfordern(REFRESH_BITTE, EDITOR_ICON_AMPEL);
  Menue_Screen_Icon_Refresh_Anfordern(REFRESH_BITTE, EDITOR_ICON_DETAILS);
}

// To be called after the league data has been changed, since the rebuild reads the rows anew and
// repeats the check. It passes false so that the warnings of the league system are not shown again
// after every single edit.
void liga_geaendert() {
  e.geaendert[EDITOR_LIGEN] = true;
  Eingang_Ligasystem_Bauen(false);
  alles_neu_zeichnen();
}

// ---- Refreshes -------------------------------------------------------------------------

void ampel_refresh(Menue_Icon* i, uint32_t) {
  Bitmap* seite = seite_fuer(i);
  if (seite == nullptr) return;
  const Farbe_16 aus = Grafik_Farbe_256(40, 40, 40);
  // Each lamp is a disc cut out of a 20 by 20 square by the squared distance from its middle. An
  // offset of (-9, 3) gives 81 + 9 = 90 and is still drawn, (-9, 4) gives 97 and is skipped. The
  // upper lamp is lit red while a league is faulty, the lower one green when all are in order.
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) {
      const int dx = x - 10, dy = y - 10;
      if (dx * dx + dy * dy > 90) continue;
      Bitmap_Rechteck_Fuellen(seite, i->x + 5 + x, i->y + 7 + y, 1, 1, e.ok ? aus : rot());
      Bitmap_Rechteck_Fuellen(seite, i->x + 5 + x, i->y + 37 + y, 1, 1, e.ok ? Grafik_Farbe_256(60, 200, 70) : aus);
    }
}

void anzahl_refresh(Menue_Icon* i, uint32_t) {
  Bitmap* seite = seite_fuer(i);
  if (seite != nullptr && e.anzahl_zeigen) rahmen(seite, i->x, i->y, i->breite, i->hoehe, gold(), 2);
}

void details_refresh(Menue_Icon* i, uint32_t) {
  Bitmap* seite = seite_fuer(i);
  Font* font = Font_Get(MENUE_FONT);
  const Wettbewerb_Daten* w = Wettbewerb_Zeiger(e.liga);
  if (seite == nullptr || font == nullptr) return;
  const int x = i->x + 12;
  int y = i->y + 20;
  // Prints one line and moves y down by 18 pixels, so the order of the calls is the order on the
  // panel. The text goes in through %s, which keeps a league name from being read as a format.
  const auto zeile = [&](const char* text, Farbe_16 farbe) {
    Text_Ausgabe(seite, font, "^c%05d%s", x, y, static_cast<int>(farbe), text);
    y += 18;
  };
  if (w == nullptr) {
    zeile("Keine Liga gewählt."_w, hell());
    return;
  }
  int ab = 0, auf = 0;
  Eingang_Get_Absteiger_Aufsteiger(e.liga, &ab, &auf);
  zeile(w->Name, gold());
  zeile(Temp_Sprintf("Land: %s", Team_Name(w->LAND)), hell());
  zeile(Temp_Sprintf("Vereine: %d von %d", Eingang_Liga_Vereine(e.liga), w->TEAMS), hell());
  zeile(Temp_Sprintf("Aufsteiger: %d   Absteiger: %d", auf, ab), hell());
  zeile(Temp_Sprintf("Spieltage: %d", w->SPIELTAGE), hell());
  // Bit 0x40 of Modus means three points for a win; the points entry of the context menu sets or
  // clears it.
  zeile((w->Modus & 0x40) ? "3 Punkte pro Sieg" : "2 Punkte pro Sieg", hell());
  for (int s = 0; s < EDITOR_LIGA_SLOTS; ++s)
    if (e.slot_liga[s] == e.liga) {
      // The check's verdict, cut where the panel ends.
      const char* doppelpunkt = std::strstr(e.info[s], ": ");
      // Whatever stands before the first colon is skipped, so "X: Y" appears as "Y"; a text
      // without a colon is shown whole.
      zeile(doppelpunkt ? doppelpunkt + 2 : e.info[s], e.farbe[s] == 255 ? hell() : rot());
      break;
    }
}

// ---- League operations ---------------------------------------------------------------

void liga_waehlen(int32_t id) {
  // The current league is set before the club rows are told, so that they find the new choice
  // already in place.
  Eingang_Editor_Liga_Setzen(id);
  Eingang_Vereine_Liga_Gewaehlt();
}

void liga_klick(Menue_Icon* i, uint32_t) {
  const int s = slot_von(i);
  if (s >= 0 && e.slot_liga[s] >= 0) liga_waehlen(e.slot_liga[s]);
}

const char* liga_hilfe(Menue_Icon* i) {
  const int s = slot_von(i);
  if (s < 0) return nullptr;
  if (e.slot_liga[s] < 0) return "Freie Liga";
  // Points into e and not to a copy: the text changes with the next check or rebuild.
  return e.info[s];
}

void ebenen_warnung(int ebenen_vorher) {
  const Eingang_Reihen r = Eingang_Ligasystem_Reihen(nullptr);
  // An unchanged number of levels needs neither message nor new strengths. If the count went from
  // 3 to 4, the season's starting values are set first and then the players of every real club are
  // adjusted.
  if (r.ebenen == ebenen_vorher) return;
  meldung(
      "Durch das Einfügen einer neuen Liga haben sich auch die Spieler-Stärken an das neue Ligasystem angepaßt "
      "(zufällige Verteilung)."_w);
  Team_Saisonstart_Werte(-1, -1);
  for (int t = 0; t < Team_Anzahl(); ++t)
    if (!Team_Ist_Pseudo(t)) Team_Spieler_Staerken_Anpassen(t);
}

// Kinds without a message of their own, Keiner among them, fall through silently. Callers can
// therefore pass on the result of an attempt without first asking whether it failed.
void einfuegen_fehler(Eingang_Liga_Einfuegen_Fehler f) {
  switch (f) {
    case Eingang_Liga_Einfuegen_Fehler::Oberste_Ebene:
      meldung(
          "Das Ändern der obersten Liga-Ebene ist - abgesehen von den darin spielenden Vereinen - nicht "
          "erlaubt, da hiervon weitere Qualifikationsrunden betroffen wären."_w);
      break;
    case Eingang_Liga_Einfuegen_Fehler::Ebene_Voll:
      meldung("Es können nur maximal 8 horizontale Ebenen eingefügt werden."_w);
      break;
    case Eingang_Liga_Einfuegen_Fehler::Ausland_Voll:
      meldung("Es können international nur maximal 8 horizontale Ebenen eingefügt werden."_w);
      break;
    case Eingang_Liga_Einfuegen_Fehler::Kein_Land: meldung("Es ist ausländische Liga mit Vereinen vorhanden."_w); break;
    default: break;
  }
}

// The row a drop lands on: a level row, or the row of the league dropped on.
int ziel_reihe(const Menue_Icon* ziel) {
  // Anything that is neither a row nor an occupied slot gives -1, and that includes the bin.
  // liga_zug therefore has to recognise the bin by its number before it looks at the row.
  if (ziel == nullptr) return -1;
  if (ziel->nummer >= EDITOR_ICON_EBENE && ziel->nummer < EDITOR_ICON_EBENE + EINGANG_REIHEN)
    return ziel->nummer - EDITOR_ICON_EBENE;
  const int s = slot_von(ziel);
  return s >= 0 && e.slot_liga[s] >= 0 ? e.slot_reihe[s] : -1;
}

// Returns true only when the user agreed and the league has really been removed. The caller then
// has to rebuild the symbols and call nach_loeschen afterwards, in that order.
bool liga_loeschen(int32_t id) {
  const Wettbewerb_Daten* w = Wettbewerb_Zeiger(id);
  if (w == nullptr) return false;
  if (!frage(Temp_Sprintf("Wenn Sie die Liga \"%s\" hinausnehmen, gehen alle damit zusammenhängenden Daten "
                          "verloren. Sind Sie sicher ?"_w,
                          w->Name),
             "Weg damit!", "Um Himmels Willen, nein !"))
    return false;
  if (!Config_Modify_Loeschen(id)) return false;
  if (e.liga == id) {
    e.liga = -1;
    // slot_liga still shows the arrangement from before the deletion, so this is the last moment
    // at which the place of the removed league can be found. Deleting a league that is not the
    // current one leaves the choice alone.
    for (int s = 0; s < EDITOR_LIGA_SLOTS; ++s)
      if (e.slot_liga[s] == id) e.waehlen_slot = s;
  }
  return true;
}

// After the chosen league was deleted the league that takes its symbol's
// place is chosen, so that the rows never show the clubs of a league gone.
void nach_loeschen() {
  // Must run after the rebuild. If slots 0 to 2 held leagues 7, 9 and 12 and the current league 9
  // was deleted, slot 1 now holds 12 and that one is chosen. If the deleted league stood in the
  // last filled slot, the slot holds -1 and the club rows are told while no league is chosen.
  // Without a remembered slot nothing happens.
  const int s = e.waehlen_slot;
  e.waehlen_slot = -1;
  if (s < 0) return;
  if (e.slot_liga[s] >= 0)
    liga_waehlen(e.slot_liga[s]);
  else
    Eingang_Vereine_Liga_Gewaehlt();
}

void liga_zug(Menue_Icon* gezogen, Menue_Icon* ziel, int, int, uint32_t modus) {
  if (!(modus & MOVE_MODUS_DROP) || gezogen == nullptr) return;
  // Counted before anything is changed, because ebenen_warnung later compares this number with the
  // new one.
  const int ebenen_vorher = Eingang_Ligasystem_Reihen(nullptr).ebenen;
  bool geaendert = false;
  if (gezogen->nummer == EDITOR_ICON_NEUE_LIGA) {
    const int reihe = ziel_reihe(ziel);
    if (reihe < 0) return;
    // A refused insertion leaves neu negative and f names the reason. The function then still runs
    // on to the rebuild at its end, only without marking the leagues as changed.
    Eingang_Liga_Einfuegen_Fehler f = Eingang_Liga_Einfuegen_Fehler::Keiner;
    // The create-league dialog's preset: twenty places.
    const int32_t neu = Eingang_Liga_Einfuegen(reihe, 20, &f);
    einfuegen_fehler(f);
    if (neu >= 0) {
      e.liga = neu;
      geaendert = true;
      Eingang_Neue_Liga_Dialog(neu);
      // Comes after the dialog, so that the clubs just created are in the team table when the
      // strengths of all clubs are adjusted to a new number of levels.
      ebenen_warnung(ebenen_vorher);
      // The rows show the new league's clubs.
      Eingang_Vereine_Liga_Gewaehlt();
    }
  } else {
    const int s = slot_von(gezogen);
    const int32_t id = s >= 0 ? e.slot_liga[s] : -1;
    if (id < 0 || ziel == nullptr) return;
    const int von = e.slot_reihe[s];
    const int reihe = ziel_reihe(ziel);
    const int ziel_slot = slot_von(ziel);
    int32_t partner = -1;  // the league a drop onto another league exchanged places with
    if (ziel->nummer == EDITOR_ICON_MUELL) {
      geaendert = liga_loeschen(id);
    } else if (reihe == 0) {
      einfuegen_fehler(Eingang_Liga_Einfuegen_Fehler::Oberste_Ebene);
    } else if (reihe >= 0 && reihe != von) {
      // A drop on another league's symbol exchanges the two, a drop on the bare row moves the
      // league there. The partner is kept because its clubs change level too and need new
      // strengths afterwards.
      if (ziel_slot >= 0 && e.slot_liga[ziel_slot] >= 0) {
        partner = e.slot_liga[ziel_slot];
        geaendert = Config_Modify_Tauschen(id, partner);
      } else if (reihe < EINGANG_REIHE_AUSLAND) {
        Eingang_Liga_Einfuegen_Fehler f = Eingang_Liga_Einfuegen_Fehler::Keiner;
        geaendert = Eingang_Liga_Verschieben(id, reihe, &f);
        einfuegen_fehler(f);
      } else {
        // A home league's clubs belong to the home country: moved into the
        // foreign row it would stand for a country its clubs do not play in.
        meldung(
            "Eine Liga der eigenen Nation kann nicht zu den ausländischen Ligen verschoben werden, da ihre "
            "Vereine zur eigenen Nation gehören. Fügen Sie eine ausländische Liga mit dem Liga-Symbol ein."_w);
      }
      if (geaendert) {
        Team_Saisonstart_Werte(-1, -1);
        // Both leagues of an exchange changed level.
        for (int32_t liga : {id, partner})
          for (int32_t t : liga_vereine(liga)) Team_Spieler_Staerken_Anpassen(t);
      }
    }
  }
  // Also without a change the symbols are built and drawn again, which gives the dragged one its
  // computed place back. Only a real change raises the flag that later leads to the question about
  // saving.
  if (geaendert)
    liga_geaendert();
  else
    Eingang_Ligasystem_Bauen(false), alles_neu_zeichnen();
  nach_loeschen();
}

// ---- The league context menu -------------------------------------------------------

enum : int { M_NAME, M_LAND, M_SYMBOL, M_PUNKTE, M_VEREINE, M_AUF, M_AB, M_SPIELTAGE, M_LOESCHEN };
// One menu and one submenu serve all leagues and are filled anew each time they open. The menu
// entries point at these text buffers, so the buffers must outlive the function that fills them.
Menue_Kontextmenue menue, untermenue;
char menue_titel[96], land_text[80];
char unter_texte[KONTEXT_EINTRAEGE][32];

// Applies a choice from any of the submenus. The three values are those unterliste stored with the
// entry: the chosen value, the M_ number of the parent entry and the league. A known entry always
// ends in liga_geaendert, even if the value picked was the current one.
uint8_t unter_gewaehlt(int, int32_t wert, int32_t was, int32_t id) {
  bool angepasst = false;
  switch (was) {
    case M_SYMBOL: Config_Modify_Set_Grafik_Nummer(id, wert); break;
    case M_PUNKTE: Config_Modify_Set_Modus(id, wert == 3 ? 0x40u : 0u); break;
    case M_VEREINE:
      // Reducing the number of clubs can leave more promoted and relegated places than there are
      // clubs. The call then lowers those as well and reports it through angepasst, so that the
      // user learns of a change he did not make himself.
      Eingang_Liga_Teamzahl_Setzen(id, wert, &angepasst);
      if (angepasst)
        meldung(
            "Es sind mehr Auf- und Absteiger definiert als Vereine vorhanden sind. Die Anzahl der Auf- und "
            "Absteiger wird daher entsprechend angepasst.");
      break;
    case M_AUF: Eingang_Auf_Abstieg_Setzen(id, false, wert); break;
    case M_AB: Eingang_Auf_Abstieg_Setzen(id, true, wert); break;
    case M_SPIELTAGE: Config_Modify_Set_Spieltage(id, wert); break;
    default: return 0;
  }
  liga_geaendert();
  return 1;
}

Menue_Kontextmenue* unterliste(Menue_Kontextmenue* liste, int eintrag) {
  const int was = liste->index_1[eintrag];
  const int32_t id = liste->index_2[eintrag];
  const Wettbewerb_Daten* w = Wettbewerb_Zeiger(id);
  // Initialised before the league is tested, so a league that no longer exists yields an empty
  // submenu instead of the entries of the previous one.
  Menue_Init_Kontextmenue(&untermenue, nullptr, 0, EINTRAG_AN | EINTRAG_PUNKT, &unter_gewaehlt);
  if (w == nullptr) return &untermenue;
  int ab = 0, auf = 0;
  Eingang_Get_Absteiger_Aufsteiger(id, &ab, &auf);
  int n = 0;
  const auto eintragen = [&](const char* text, int32_t wert, bool aktuell) {
    // Further entries are dropped silently after 22. The list of club numbers from 3 to 24 has
    // exactly 22 values and just fits.
    if (n >= 22) return;
    std::snprintf(unter_texte[n], sizeof unter_texte[n], "%s", text);
    untermenue.text[n] = unter_texte[n];
    untermenue.wert[n] = wert;
    untermenue.index_1[n] = was;
    untermenue.index_2[n] = id;
    if (aktuell) untermenue.status[n] |= EINTRAG_MARKIERT;
    ++n;
  };
  switch (was) {
    case M_SYMBOL:
      for (int k = 0; k < EDITOR_SYMBOLE; ++k) {
        // Picture and its flag go to entry n before eintragen runs, because eintragen raises n at
        // its end; the other way round every picture would land one entry too low.
        untermenue.bild[n] = Menue_Bild_Laden(EDITOR_BILD_SYMBOL + k);
        if (untermenue.bild[n]) untermenue.status[n] |= EINTRAG_BILD_FREI;
        eintragen(Temp_Sprintf("Symbol %d", k + 1), k, w->GRAFIK_NUMMER == k);
      }
      break;
    case M_PUNKTE: {
      const int modus = (w->Modus & 0x40) ? 3 : 2;
      eintragen("3 Punkte pro Sieg", 3, modus == 3);
      eintragen("2 Punkte pro Sieg", 2, modus == 2);
      break;
    }
    case M_VEREINE:
      for (int k = 3; k <= 24; ++k) eintragen(Temp_Sprintf("%d", k), k, w->TEAMS == k);
      break;
    case M_AUF:
      if (!Eingang_Liga_Hat_Nachbar(id, false)) {
        eintragen("Kein Aufstieg möglich"_w, 0, true);
        // Without a neighbouring league the one entry is there for information: status 0 takes
        // away EINTRAG_AN, the mark and the dot. The same is done for relegation below.
        untermenue.status[0] = 0;
        break;
      }
      eintragen("Kein Aufsteiger", 0, auf == 0);
      for (int k = 1; k <= w->TEAMS; ++k) eintragen(Temp_Sprintf("%d", k), k, auf == k);
      break;
    case M_AB:
      if (!Eingang_Liga_Hat_Nachbar(id, true)) {
        eintragen("Kein Abstieg möglich"_w, 0, true);
        untermenue.status[0] = 0;
        break;
      }
      eintragen("Kein Absteiger", 0, ab == 0);
      for (int k = 1; k <= w->TEAMS; ++k) eintragen(Temp_Sprintf("%d", k), k, ab == k);
      break;
    case M_SPIELTAGE: {
      int32_t werte[22];
      // The possible numbers of match days depend on the number of clubs, so the list is computed
      // for TEAMS and holds at most as many values as the submenu takes.
      const int m = Eingang_Spieltage_Auswahl(w->TEAMS, werte, 22);
      for (int k = 0; k < m; ++k) eintragen(Temp_Sprintf("%d", werte[k]), werte[k], w->SPIELTAGE == werte[k]);
      break;
    }
    default: break;
  }
  return &untermenue;
}

void name_dialog(int32_t id);
void land_waehlen(int32_t id);

// Handles the entries that act directly; those with a submenu report to unter_gewaehlt instead.
// For deletion the rebuild has to come before nach_loeschen, which looks at the new arrangement.
uint8_t menue_gewaehlt(int eintrag, int32_t, int32_t, int32_t id) {
  switch (eintrag) {
    case M_NAME: name_dialog(id); break;
    case M_LAND: land_waehlen(id); break;
    case M_LOESCHEN:
      if (liga_loeschen(id)) liga_geaendert(), nach_loeschen();
      break;
    default: return 0;
  }
  return 1;
}

Menue_Kontextmenue* liga_kontext(Menue_Icon* i) {
  const int s = slot_von(i);
  const int32_t id = s >= 0 ? e.slot_liga[s] : -1;
  const Wettbewerb_Daten* w = Wettbewerb_Zeiger(id);
  // A free slot or an unknown icon has no league behind it and gets no menu.
  if (w == nullptr) return nullptr;
  std::snprintf(menue_titel, sizeof menue_titel, "Konfiguration \"%s\":", w->Name);
  Menue_Init_Kontextmenue(&menue, menue_titel, 0, EINTRAG_AN, &menue_gewaehlt);
  const char* const texte[9] = {"Liga-Bezeichnung ändern"_w,
                                nullptr,
                                "Liga-Symbol ändern"_w,
                                "Punkte-Modus",
                                "Anzahl der Liga-Vereine",
                                "Anzahl der Aufsteiger",
                                "Anzahl der Absteiger",
                                "Anzahl der Spieltage",
                                "Liga löschen"_w};
  for (int k = 0; k < 9; ++k) {
    menue.text[k] = texte[k];
    menue.index_2[k] = id;
    if (k >= M_SYMBOL && k <= M_SPIELTAGE) {
      // An entry with a submenu must not also act by itself, so its procedure is removed. index_1
      // tells unterliste which list to build and index_2, set for every entry, for which league.
      menue.prozedur[k] = nullptr;
      menue.untermenue[k] = &unterliste;
      menue.index_1[k] = k;
    }
  }
  std::snprintf(land_text, sizeof land_text, "Liga-Land ändern (%s)"_w, Team_Name(w->LAND));
  menue.text[M_LAND] = land_text;
  // The home country's leagues stay where they are.
  if (w->LAND == Eingang_Heimatland()) menue.status[M_LAND] = 0;
  menue.status[M_SPIELTAGE] |= EINTRAG_TRENNER;
  return &menue;
}

// The editor's dialogs share one look: a darkening panel in the middle of the
// screen with a text field across it; the caller adds its buttons.
std::vector<Menue_Icon> dialog_panel(int panel_nr, int32_t panel_bild, int feld_nr, int feld_y,
                                     Menue_Icon_Prozedur feld_klick, const char* feld_info,
                                     Menue_Icon_Prozedur refresh) {
  // The result is not closed yet: the caller appends its buttons and then an empty Menue_Icon as
  // the end of the table. Panel and field share one refresh procedure, which has to tell them
  // apart by their number. The field glows only if it got a click procedure.
  std::vector<Menue_Icon> t;
  // clang-format off
  Icon_Zeilen_Anhaengen(t, {
      {.nummer = panel_nr, .bild = panel_bild, .x = 150, .y = 140, .w = 309, .h = 123, .ebene = 20,
       .status = STATUS_SPAET, .flags = ICON_ABDUNKELN, .refresh = refresh},
      {.nummer = feld_nr, .bild = kBildFeld, .x = 170, .y = feld_y, .w = 270, .h = 20, .ebene = 21,
       .status = static_cast<uint16_t>((feld_klick ? STATUS_GLUEHEN : 0) | STATUS_SPAET), .klick = feld_klick,
       .refresh = refresh, .info = feld_info},
  });
  // clang-format on
  return t;
}

// ---- Country and name -------------------------------------------------------------------

void land_waehlen(int32_t id) {
  const int32_t land_gewaehlt = Liste_Laender();
  // Nothing has been touched when no country was chosen or the league could not be changed. From
  // here on the league already has its new country, and the answer to the question decides only
  // about the players.
  if (land_gewaehlt < 0 || !Config_Modify_Land(id, land_gewaehlt)) return;
  const bool spieler = frage(
      "Die Liga-Vereine wurden automatisch dem neuen Land zugeordet. Soll auch bei sämtlichen Spieler der "
      "Vereine das Heimatland auf die neue Nation umgestellt werden ?"_w,
      nullptr, nullptr);
  for (int32_t t : liga_vereine(id)) {
    // Clubs change nation in every case, their players only on a yes. Each kind is flagged where
    // it is written, so a league without clubs does not lead to a question about saving teams or
    // players.
    Team_Wert(TEAM_NATION, t, land_gewaehlt, WERT_SCHREIBEN);
    e.geaendert[EDITOR_TEAMS] = true;
    if (!spieler) continue;
    int32_t liste[MAX_TRANSFERMARKTSPIELER];
    const int n = std::min(Teamspieler_Ins_Array(t, liste, MAX_TRANSFERMARKTSPIELER, 0), MAX_TRANSFERMARKTSPIELER);
    for (int k = 0; k < n; ++k) Spieler_Wert(SP_NATION, liste[k], land_gewaehlt, WERT_SCHREIBEN);
    e.geaendert[EDITOR_SPIELER] = true;
  }
  liga_geaendert();
}

std::vector<Menue_Icon>& name_tabelle();

// Only takes the icons off the page; name_dialog carries the name over once its loop has returned.
void name_okay(Menue_Icon*, uint32_t) { Menue_Screen_Icons_Loeschen(name_tabelle().data()); }

void name_eingabe(Menue_Icon* i, uint32_t) {
  Font* font = Font_Get(MENUE_FONT);
  if (font == nullptr || Menue_Screen_Seite() == nullptr) return;
  Menue_Aktiv_Vergessen();
  // An empty entry and Escape both bring the old text back, so the dialog never hands on an empty
  // name. The field takes up to 63 characters, one less than the buffer.
  const std::string alt = e.name;
  Key_Input_String(font, e.name, sizeof e.name, sizeof e.name - 1,
                   KEY_INPUT_ALLGEMEIN | KEY_INPUT_MARKIERT | KEY_INPUT_MAUS, i->x + 4, i->y + 2, 200, 18, 2, 2,
                   nullptr, 0, 0, nullptr);
  if (!e.name[0] || Key_Input_Letztes_Ende() == Key_Input_Ende::Escape)
    std::snprintf(e.name, sizeof e.name, "%s", alt.c_str());
  Menue_Screen_Icon_Refresh_Anfordern(REFRESH_BITTE, EDITOR_ICON_NAME_EINGABE);
}

void name_refresh(Menue_Icon* i, uint32_t) {
  Bitmap* seite = seite_fuer(i);
  Font* font = Font_Get(MENUE_FONT);
  if (seite == nullptr || font == nullptr) return;
  if (i->nummer == EDITOR_ICON_NAME_PANEL)
    Text_Ausgabe(seite, font, "^c%05dWie soll die Liga heißen ?"_w, i->x + 20, i->y + 28, static_cast<int>(gold()));
  else
    Text_Ausgabe(seite, font, "^c%05d%s", i->x + 6, i->y + 15, static_cast<int>(hell()), e.name);
}

std::vector<Menue_Icon> name_tabelle_bauen() {
  std::vector<Menue_Icon> t = dialog_panel(EDITOR_ICON_NAME_PANEL, kBildNamePanel, EDITOR_ICON_NAME_EINGABE, 180,
                                           &name_eingabe, "Geben Sie hier den Namen ein.", &name_refresh);
  Icon_Zeilen_Anhaengen(t, {{.nummer = EDITOR_ICON_NAME_OKAY,
                             .bild = kBildOkay,
                             .x = 255,
                             .y = 220,
                             .w = 100,
                             .h = 30,
                             .ebene = 21,
                             .status = STATUS_GLUEHEN,
                             .klick = &name_okay,
                             .info = "Okay."}});
  // An empty row marks the end of the table. It has to come last, after the buttons were appended
  // to what dialog_panel returned.
  t.push_back(Menue_Icon{});
  return t;
}

std::vector<Menue_Icon>& name_tabelle() {
  static std::vector<Menue_Icon> t = name_tabelle_bauen();
  return t;
}

void name_dialog(int32_t id) {
  const Wettbewerb_Daten* w = Wettbewerb_Zeiger(id);
  if (w == nullptr || !dialog_moeglich()) return;
  std::snprintf(e.name, sizeof e.name, "%s", w->Name);
  Menue_Screen_Icons_Hinzufuegen(name_tabelle().data());
  Menue_Requester_Schleife(EDITOR_ICON_NAME_OKAY);
  // The loop can also return while the dialog is still on the page, for example without a click on
  // the button, so the icons are removed here if they are still there.
  if (Menue_Screen_Icon_Ist_Vorhanden(EDITOR_ICON_NAME_PANEL)) Menue_Screen_Icons_Loeschen(name_tabelle().data());
  // An unchanged name is not written, which keeps merely opening the dialog from marking the
  // leagues as changed.
  if (std::strcmp(e.name, w->Name) != 0 && Config_Modify_Set_Name(id, e.name)) liga_geaendert();
  alles_neu_zeichnen();
}

// ---- The create-league dialog ------------------------------------------------------------

std::vector<Menue_Icon>& neu_tabelle();

void neu_okay(Menue_Icon*, uint32_t) { Menue_Screen_Icons_Loeschen(neu_tabelle().data()); }

// A rocker: its left half counts down, its right half up.
void wippe_klick(Menue_Icon* i, uint32_t) {
  // The halves meet at half the width: for a rocker at 170 with a width of 130 a click at 234
  // counts down and one at 235 counts up. At the limits of 1 to 24 teams and 1 to 40 players
  // further clicks have no effect.
  const int schritt = Maus_X() < i->x + i->breite / 2 ? -1 : 1;
  if (i->nummer == EDITOR_ICON_WIPPE_TEAMS)
    e.neue_teams = std::clamp(e.neue_teams + schritt, 1, 24);
  else
    e.neue_spieler = std::clamp(e.neue_spieler + schritt, 1, 40);
  Menue_Screen_Icon_Refresh_Anfordern(REFRESH_BITTE, i->nummer);
}

void neu_refresh(Menue_Icon* i, uint32_t) {
  Bitmap* seite = seite_fuer(i);
  Font* font = Font_Get(MENUE_FONT);
  if (seite == nullptr || font == nullptr) return;
  if (e.ein_verein) {
    Text_Ausgabe(seite, font, "^c%05dBitte geben Sie die Anzahl der Spieler an,", i->x + 20, i->y + 24,
                 static_cast<int>(gold()));
    Text_Ausgabe(seite, font, "^c%05ddie in dem neuen Verein erzeugt werden.", i->x + 20, i->y + 40,
                 static_cast<int>(gold()));
    return;
  }
  Text_Ausgabe(seite, font, "^c%05dBitte geben Sie die Anzahl der Teams und Spieler an,", i->x + 20, i->y + 24,
               static_cast<int>(gold()));
  Text_Ausgabe(seite, font, "^c%05ddie in der neuen Liga erzeugt werden.", i->x + 20, i->y + 40,
               static_cast<int>(gold()));
}

std::vector<Menue_Icon> neu_tabelle_bauen() {
  return Icon_Tabelle({
      // clang-format off
      {.nummer = EDITOR_ICON_NEU_PANEL, .bild = kBildNeuPanel, .x = 150, .y = 140, .w = 309, .h = 150, .ebene = 20,
       .status = STATUS_SPAET, .flags = ICON_ABDUNKELN, .refresh = &neu_refresh},
      {.nummer = EDITOR_ICON_WIPPE_TEAMS, .bild = kBildWippe, .x = 170, .y = 200, .w = 130, .h = 22, .ebene = 21,
       .status = STATUS_GLUEHEN | STATUS_SPAET, .klick = &wippe_klick, .refresh = &Eingang_Wippe_Refresh,
       .info = "Wieviele Teams sollen neu in dieser Liga erzeugt werden ?"},
      {.nummer = EDITOR_ICON_WIPPE_SPIELER, .bild = kBildWippe, .x = 309, .y = 200, .w = 130, .h = 22, .ebene = 21,
       .status = STATUS_GLUEHEN | STATUS_SPAET, .klick = &wippe_klick, .refresh = &Eingang_Wippe_Refresh,
       .info = "Wieviele Spieler sollen neu in diesem Team erzeugt werden ?"},
      {.nummer = EDITOR_ICON_NEU_OKAY, .bild = kBildNeuOkay, .x = 255, .y = 248, .w = 100, .h = 30, .ebene = 21,
       .status = STATUS_GLUEHEN, .klick = &neu_okay, .info = "Okay !"},
      // clang-format on
  });
}

std::vector<Menue_Icon>& neu_tabelle() {
  static std::vector<Menue_Icon> t = neu_tabelle_bauen();
  return t;
}

// ---- The save dialog ----------------------------------------------------------------------

std::vector<Menue_Icon>& dialog_tabelle();

// Writes the dialog's kind into a set. A league system that does not fit
// together is not written, and the description goes back to what it was, so
// that nothing of the refused attempt stays.
bool dialog_schreiben(int art, int set) {
  if (Eingang_Editor_Set_Schreiben(art, set, e.beschreibung)) return true;
  // The reason has already been shown by Eingang_Editor_Set_Schreiben at this point. After any
  // other failure the typed description stays, so the user can try again with it.
  if (art == EDITOR_LIGEN && !e.ok) {
    std::snprintf(e.beschreibung, sizeof e.beschreibung, "%s", e.beschreibung_vorher);
    Menue_Screen_Icon_Refresh_Anfordern(REFRESH_BITTE, EDITOR_ICON_BESCHREIBUNG);
  }
  return false;
}

void dialog_schliessen() { Menue_Screen_Icons_Loeschen(dialog_tabelle().data()); }

// Serves the description field and all three buttons. After a refused or failed write the
// procedure returns without closing, which leaves the dialog open for another choice.
void dialog_klick(Menue_Icon* i, uint32_t) {
  const int art = e.dialog_art;
  switch (i->nummer) {
    case EDITOR_ICON_BESCHREIBUNG: {
      Font* font = Font_Get(MENUE_FONT);
      if (font == nullptr) return;
      Menue_Aktiv_Vergessen();
      const std::string alt = e.beschreibung;
      // The field is emptied and drawn at once, because the input runs its own loop and the old
      // text would otherwise remain visible under the typing. Escape restores it; unlike a league
      // name, an empty description is accepted.
      e.beschreibung[0] = 0;
      Menue_Screen_Icon_Refresh_Anfordern(REFRESH_BITTE, EDITOR_ICON_BESCHREIBUNG);
      Menue_Screen_Refresh(0, 0, -1, -1);
      Key_Input_String(font, e.beschreibung, sizeof e.beschreibung, sizeof e.beschreibung - 1,
                       KEY_INPUT_ALLGEMEIN | KEY_INPUT_MAUS, i->x + 4, i->y + 1, 200, 16, 2, 1, nullptr, 0, 0, nullptr);
      if (Key_Input_Letztes_Ende() == Key_Input_Ende::Escape)
        std::snprintf(e.beschreibung, sizeof e.beschreibung, "%s", alt.c_str());
      Menue_Screen_Icon_Refresh_Anfordern(REFRESH_BITTE, EDITOR_ICON_BESCHREIBUNG);
      return;
    }
    case EDITOR_ICON_NEU: {
      const int set = Eingang_Editor_Freier_Set(art);
      if (set < 0) {
        meldung("Es sind leider keine Konfigurationsdatei-Nummern mehr frei.");
        return;
      }
      if (!dialog_schreiben(art, set)) return;
      e.geschrieben = true;
      meldung("Die Konfigurationsdatei wurde erfolgreich gespeichert.");
      dialog_schliessen();
      return;
    }
    case EDITOR_ICON_UEBERSCHREIBEN:
      // The button is also locked for set 0 when the dialog opens, and
      // Eingang_Editor_Set_Schreiben refuses the set as well; this place adds the explanation.
      if (e.set[art] == 0) {
        meldung(
            "Sie dürfen die vom VELTRA-Rirudozidizidur mitgelieferte ORIGINAL-KONFIGURATION (zu Ihrer eigenen "
            "Sicherheit) nicht überschreiben !"_w);
        return;
      }
      if (!dialog_schreiben(art, e.set[art])) return;
      e.geschrieben = true;
      meldung("Die Konfigurationsdatei wurde erfolgreich gespeichert.");
      dialog_schliessen();
      return;
    case EDITOR_ICON_ABBRECHEN:
      // Declining the question returns to the open dialog. During normal editing cancelling needs
      // no question, since the changes stay in memory.
      if (e.beim_verlassen &&
          !frage("Wenn Sie das Speichern abbrechen, geht die Konfigurationsdatei unwiederruflich verloren. Sind Sie "
                 "sicher, daß Sie das möchten ?"_w,
                 "Alea iacta est!", "Um Himmels Willen, Nein!"))
        return;
      dialog_schliessen();
      return;
    default: return;
  }
}

void dialog_refresh(Menue_Icon* i, uint32_t) {
  Bitmap* seite = seite_fuer(i);
  Font* font = Font_Get(MENUE_FONT);
  if (seite == nullptr || font == nullptr) return;
  if (i->nummer == EDITOR_ICON_DIALOG) {
    // The question centred over the field; the two save buttons are frames
    // the panel shows through, so their captions stand on the panel, the one
    // for overwriting dimmed while the button is disabled.
    const Menue_Icon* ueber = Menue_Icon_In_Tabelle_Suchen(EDITOR_ICON_UEBERSCHREIBEN, dialog_tabelle().data());
    const int ueber_farbe = static_cast<int>(
        ueber && (ueber->status & STATUS_GESPERRT) ? Grafik_Farbe_256(120, 120, 130) : hell());
    // mitte is measured from the left edge of the panel at 150. The button for a new file runs
    // from 165 over 90 pixels, so its middle is 210 and the offset 60; the one for overwriting
    // starts at 260, giving 305 and 155. Moving a button means moving its caption here too.
    const struct {
      const char* text;
      int mitte, y, farbe;
    } zeilen[6] = {
        {"Unter welchem Namen möchten Sie"_w, i->breite / 2, 20, static_cast<int>(gold())},
        {"die Konfigurationsdatei speichern ?", i->breite / 2, 36, static_cast<int>(gold())},
        {"NEUES", 60, 89, static_cast<int>(gold())},
        {"erzeugen", 60, 103, static_cast<int>(gold())},
        {"ALTES", 155, 89, ueber_farbe},
        {"überschreiben"_w, 155, 103, ueber_farbe},
    };
    for (const auto& z : zeilen)
      Text_Ausgabe(seite, font, "^c%05d^tz%04d%s", i->x, i->y + z.y, z.farbe, z.mitte, z.text);
  } else {
    // The 8 pixels taken off the width are the 4 pixels of margin on either side.
    Text_Ausgabe(seite, font, "^c%05d%s", i->x + 4, i->y + 13, static_cast<int>(hell()),
                 Eingang_Editor_Zeile_Passend(font, e.beschreibung, i->breite - 8).c_str());
  }
}

std::vector<Menue_Icon> dialog_tabelle_bauen() {
  std::vector<Menue_Icon> t = dialog_panel(EDITOR_ICON_DIALOG, kBildDialog, EDITOR_ICON_BESCHREIBUNG, 184,
                                           &dialog_klick, "Beschreibung der neuen Konfiguration", &dialog_refresh);
  // clang-format off
  Icon_Zeilen_Anhaengen(t, {
      {.nummer = EDITOR_ICON_NEU, .bild = kBildNeu, .x = 165, .y = 214, .w = 90, .h = 38, .ebene = 21,
       .status = static_cast<uint16_t>(STATUS_GLUEHEN | STATUS_TRANSPARENT), .klick = &dialog_klick,
       .info = "Neue Konfigurationsdatei erzeugen"},
      {.nummer = EDITOR_ICON_UEBERSCHREIBEN, .bild = kBildUeberschreiben, .x = 260, .y = 214, .w = 90, .h = 38,
       .ebene = 21, .status = static_cast<uint16_t>(STATUS_GLUEHEN | STATUS_TRANSPARENT), .klick = &dialog_klick,
       .info = "Bestehende Konfigurationsdatei überschreiben"_w},
      {.nummer = EDITOR_ICON_ABBRECHEN, .bild = kBildAbbrechen, .x = 355, .y = 214, .w = 90, .h = 38, .ebene = 21,
       .status = STATUS_GLUEHEN, .klick = &dialog_klick, .info = "Abbrechen."},
  });
  // clang-format on
  t.push_back(Menue_Icon{});
  return t;
}

std::vector<Menue_Icon>& dialog_tabelle() {
  static std::vector<Menue_Icon> t = dialog_tabelle_bauen();
  return t;
}

// The save dialog of a kind; true when it wrote the kind.
bool speichern_dialog(int art, bool beim_verlassen) {
  if (art < 0 || art >= EDITOR_ARTEN || !dialog_moeglich()) return false;
  e.dialog_art = art;
  e.beim_verlassen = beim_verlassen;
  e.geschrieben = false;
  // For players and teams the kind itself serves as the file type of the reading function; the
  // leagues have a number of their own there. The description of the current set becomes the
  // starting text, or an empty one if there is none.
  const char* info = Read_Config_Infotext(art == EDITOR_LIGEN ? CONFIG_WETTBEWERB : art, e.set[art]);
  std::snprintf(e.beschreibung, sizeof e.beschreibung, "%s", info ? info : "");
  std::snprintf(e.beschreibung_vorher, sizeof e.beschreibung_vorher, "%s", e.beschreibung);
  // The table outlives the dialog and keeps the status of the last opening, so the lock has to be
  // removed as deliberately as it is set.
  Menue_Icon* ueber = Menue_Icon_In_Tabelle_Suchen(EDITOR_ICON_UEBERSCHREIBEN, dialog_tabelle().data());
  // The configuration delivered with the game cannot be written over.
  if (e.set[art] == 0)
    ueber->status |= STATUS_GESPERRT;
  else
    ueber->status &= static_cast<uint16_t>(~STATUS_GESPERRT);
  Menue_Screen_Icons_Hinzufuegen(dialog_tabelle().data());
  Menue_Requester_Schleife(EDITOR_ICON_DIALOG);
  if (Menue_Screen_Icon_Ist_Vorhanden(EDITOR_ICON_DIALOG)) dialog_schliessen();
  alles_neu_zeichnen();
  return e.geschrieben;
}

// The three save buttons are numbered in the order of the kinds, so the distance from the first
// one is the kind.
void speichern_klick(Menue_Icon* i, uint32_t) { speichern_dialog(i->nummer - EDITOR_ICON_SPEICHERN, false); }

void anzahl_klick(Menue_Icon*, uint32_t) {
  e.anzahl_zeigen = !e.anzahl_zeigen;
  for (int s = 0; s < EDITOR_LIGA_SLOTS; ++s) Menue_Screen_Icon_Refresh_Anfordern(REFRESH_BITTE, EDITOR_ICON_LIGA + s);
  Menue_Screen_Icon_Refresh_Anfordern(REFRESH_BITTE, EDITOR_ICON_ANZAHL);
  alles_neu_zeichnen();
}

void beenden_klick(Menue_Icon* i, uint32_t) {
  // Removing its own icon is the signal: the main loop in Eingang_Editor_Starten ends as soon as
  // this button is gone. If leaving was refused, the button stays and the editor goes on.
  if (Eingang_Editor_Verlassen()) Menue_Screen_Icon_Loeschen(-1, i, 0);
}

}  // namespace

// ---- The editor as a whole ---------------------------------------------------------------

void Eingang_Ligasystem_Bauen(bool warnen) {
  std::vector<Menue_Icon>& t = ligen_tabelle();
  // The old symbols leave the page before their rows in the table get new places and pictures.
  for (int s = 0; s < EDITOR_LIGA_SLOTS; ++s)
    if (Menue_Screen_Icon_Ist_Vorhanden(EDITOR_ICON_LIGA + s)) Menue_Screen_Icon_Loeschen(-1, &t[s], 0);
  std::vector<std::string> warnungen;
  const Eingang_Reihen r = Eingang_Ligasystem_Reihen(warnen ? &warnungen : nullptr);
  for (const std::string& w : warnungen) meldung(w.c_str());
  int s = 0;
  for (int reihe = 0; reihe < EINGANG_REIHEN; ++reihe) {
    const int n = static_cast<int>(r.ligen[reihe].size());
    // Spreads n symbols evenly over the row. Four leagues give a spacing of 250 / 5 = 50 and the x
    // positions 41, 91, 141 and 191; a single one gives 125 and stands at 116.
    const int abstand = 250 / (n + 1);
    // Stops one slot early, so at least one slot always stays free however many leagues there are.
    for (int k = 0; k < n && s < EDITOR_LIGA_SLOTS - 1; ++k, ++s) {
      const int32_t id = r.ligen[reihe][static_cast<std::size_t>(k)];
      e.slot_liga[s] = id;
      e.slot_reihe[s] = reihe;
      // A league without a record gets symbol 0, and the clamp keeps any other number within the
      // existing symbol pictures.
      const int32_t grafik = Wettbewerb_Zeiger(id) ? Wettbewerb_Zeiger(id)->GRAFIK_NUMMER : 0;
      t[s].bild = EDITOR_BILD_SYMBOL + std::clamp<int32_t>(grafik, 0, EDITOR_SYMBOLE - 1);
      t[s].x = static_cast<int16_t>(abstand - 9 + k * abstand);
      // Below the row's name, which stands small along its top.
      t[s].y = static_cast<int16_t>(kReiheY[reihe] + 8);
      t[s].info = "Dieses Symbol repräsentiert einen Wettbewerb."_w;
    }
  }
  // The free slots wait beside the insert symbol for leagues still to come.
  for (; s < EDITOR_LIGA_SLOTS; ++s) {
    // Free slots get no new position, and the loop further down does not put them on the page. The
    // -1 is what the other functions recognise them by.
    e.slot_liga[s] = -1;
    e.slot_reihe[s] = -1;
    std::snprintf(e.info[s], sizeof e.info[s], "Freie Liga");
    t[s].bild = kBildFrei;
    t[s].info = "Diesen Wettbewerb können Sie in einer Liga-Ebene einfügen."_w;
  }
  // Needs the slots filled above and runs even while the editor is not on screen, so that the
  // verdict is right for callers who only ask for it. Everything after it concerns the page and
  // waits for e.laeuft.
  Eingang_Absteiger_Aufsteiger_Check();
  if (!e.laeuft) return;
  for (int k = 0; k < EDITOR_LIGA_SLOTS; ++k)
    if (e.slot_liga[k] >= 0) Menue_Screen_Icon_Hinzufuegen(&t[k]);
  for (int reihe = 0; reihe < EINGANG_REIHEN; ++reihe)
    Menue_Screen_Icon_Refresh_Anfordern(REFRESH_BITTE, EDITOR_ICON_EBENE + reihe);
  ampel_anfordern();
}

// Goes through all leagues even after finding a faulty one, because each slot needs its own text
// and colour; a single faulty league is enough to make the overall verdict false.
bool Eingang_Absteiger_Aufsteiger_Check() {
  e.ok = true;
  for (int s = 0; s < EDITOR_LIGA_SLOTS; ++s) {
    const int32_t id = e.slot_liga[s];
    if (id < 0) break;
    const bool gut = Eingang_Liga_Pruefen(id, Eingang_Liga_Vereine(id), e.info[s], sizeof e.info[s]);
    e.farbe[s] = gut ? 255 : (id == e.liga ? 8 : 9);
    if (!gut) e.ok = false;
    if (e.laeuft) Menue_Screen_Icon_Refresh_Anfordern(REFRESH_BITTE, EDITOR_ICON_LIGA + s);
  }
  return e.ok;
}

void Eingang_Editor_Zuruecksetzen() { e = Editor{}; }
bool Eingang_Ligasystem_Ok() { return e.ok; }
int32_t Eingang_Editor_Slot_Liga(int slot) { return slot >= 0 && slot < EDITOR_LIGA_SLOTS ? e.slot_liga[slot] : -1; }
const char* Eingang_Editor_Slot_Info(int slot) { return slot >= 0 && slot < EDITOR_LIGA_SLOTS ? e.info[slot] : ""; }
int32_t Eingang_Editor_Aktuelle_Liga() { return e.liga; }
// The check is repeated although no data changed, because the colour of a faulty league depends on
// whether it is the current one. The club rows are not informed here; liga_waehlen does both.
void Eingang_Editor_Liga_Setzen(int32_t id) {
  e.liga = id;
  for (int s = 0; s < EDITOR_LIGA_SLOTS; ++s)
    if (e.slot_liga[s] >= 0) Menue_Screen_Icon_Refresh_Anfordern(REFRESH_BITTE, EDITOR_ICON_LIGA + s);
  Eingang_Absteiger_Aufsteiger_Check();
  if (e.laeuft) ampel_anfordern();
}
std::string Eingang_Editor_Zeile_Passend(Font* font, const char* text, int breite) {
  std::string s = text ? text : "";
  // Text that fits, or any text without a font, comes back unchanged. Otherwise characters are
  // taken from the end until the rest fits together with the three dots, and then trailing blanks
  // go, so a cut after "Saison " gives "Saison...". In a very narrow field only the dots remain.
  if (font == nullptr || Text_Breite(font, s.c_str()) <= breite) return s;
  while (!s.empty() && Text_Breite(font, (s + "...").c_str()) > breite) s.pop_back();
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s + "...";
}

bool Eingang_Editor_Geaendert(int art) { return art >= 0 && art < EDITOR_ARTEN && e.geaendert[art]; }
void Eingang_Editor_Aenderung(int art) {
  if (art >= 0 && art < EDITOR_ARTEN) e.geaendert[art] = true;
}
int Eingang_Editor_Set(int art) { return art >= 0 && art < EDITOR_ARTEN ? e.set[art] : 0; }

int Eingang_Editor_Freier_Set(int art) {
  if (art < 0 || art >= EDITOR_ARTEN) return -1;
  for (int set = 0; set < KONFIG_MAX_SAETZE; ++set) {
    // The set in use is passed over even if its file is missing. With 1_team.cfg and 2_team.cfg on
    // disk and set 0 in use, set 2 is returned, which will become 3_team.cfg; -1 means that every
    // number is taken.
    if (set == e.set[art]) continue;
    if (!host::file_exists(Temp_Sprintf("%s\\%d_%s", App_Pfade.config, set + 1, kDateiArt[art]))) return set;
  }
  return -1;
}

bool Eingang_Editor_Set_Schreiben(int art, int set, const char* beschreibung) {
  // The configuration delivered with the game is never written.
  if (art < 0 || art >= EDITOR_ARTEN || set <= 0 || set >= KONFIG_MAX_SAETZE) return false;
  bool ok = false;
  // Never renumbered: the editor writes one kind at a time, and a set whose
  // other file keeps the old numbers would name players it does not hold.
  switch (art) {
    case EDITOR_SPIELER: ok = Convert_Spieler_Config_Speichern(set, beschreibung, false); break;
    case EDITOR_TEAMS: ok = Convert_Team_Config_Speichern(set, beschreibung, false); break;
    default:
      // Checked anew directly before writing instead of trusting the last verdict, since clubs may
      // have been moved in the meantime. This is the one refusal that brings its own message; the
      // others just return false.
      if (!Eingang_Absteiger_Aufsteiger_Check()) {
        meldung(kLigaNichtOk);
        return false;
      }
      ok = Config_Modify_Schreiben(set, beschreibung);
      break;
  }
  if (!ok) return false;
  // Only after a successful write does the editor move over to the new set, so that the next
  // overwriting goes there. The list of configurations is read again so that the new file and its
  // description appear in it.
  e.set[art] = set;
  e.geaendert[art] = false;
  Eingang_Konfigurationen_Lesen();
  return true;
}

bool Eingang_Config_Loeschen(int art, int eintrag) {
  // The caller names a line of the list, which is first translated into a set number.
  const int32_t set = Eingang_Konfiguration_Set(art, eintrag);
  if (art < 0 || art >= EDITOR_ARTEN || set < 0) return false;
  if (set == 0) {
    meldung(
        "Sie dürfen die vom VELTRA-Rirudozidizidur mitgelieferte ORIGINAL-KONFIGURATION (zu Ihrer eigenen "
        "Sicherheit) nicht löschen !"_w);
    return false;
  }
  // The set the game has loaded and the one the running editor works on are kept, without a
  // message. Outside the editor only the loaded set counts, because e.set has no meaning then.
  if (set == Eingang_Konfiguration_Geladen(art) || (e.laeuft && set == e.set[art])) return false;
  if (!frage("Die Daten gehen unwiederruflich verloren. Sind Sie sicher ?", "Alea iacta est!",
             "Um Himmels Willen, Nein!"))
    return false;
  const bool weg = host::remove_file(Temp_Sprintf("%s\\%d_%s", App_Pfade.config, set + 1, kDateiArt[art]));
  // The list is read again whether or not the file could be removed, so that it shows what is
  // really on the disk.
  Eingang_Konfigurationen_Lesen();
  return weg;
}

// Returns false to keep the editor open: on a faulty league system or when the check of the squad
// sizes does not pass. Once the questions about saving begin, leaving is certain, whatever the
// answers are.
bool Eingang_Editor_Verlassen() {
  if (!Eingang_Absteiger_Aufsteiger_Check()) {
    meldung(kLigaNichtOk);
    return false;
  }
  // A club that cannot field eleven is mended before the game gets it.
  if (!Eingang_Spielerzahl_Pruefen()) return false;
  const char* const erklaerung[EDITOR_ARTEN] = {
      "Sie haben Spieler-Daten geändert. Dies kann direkt durch Änderung eines oder mehrerer Spieler oder indirekt "
      "durch die Veränderung von Team-Stärken geschehen sein."_w,
      "Sie haben Team-Daten geändert. Dies kann direkt durch Änderung einer oder mehrerer Vereine oder indirekt durch "
      "die Veränderung von Liga-Ebenen geschehen sein."_w,
      "Sie haben Wettbewerbs-Daten ODER Team-Daten geändert. Dies kann durch Hinzufügen, Löschen oder Verschieben "
      "einer Liga, durch Änderung der Team-Liga-Zuordnung oder der Team-Daten geschehen sein."_w};
  const char* const frage_text[EDITOR_ARTEN] = {
      "Der VELTRA-Rirudozidizidur empfiehlt Ihnen, Ligen, Teams und Spieler immer zusammen \"im 3er-Block\" zu "
      "verwalten. Möchten Sie die ^bbSpieler^be-Daten nun speichern ? "_w,
      "Der VELTRA-Rirudozidizidur empfiehlt Ihnen, Ligen, Teams und Spieler immer zusammen \"im 3er-Block\" zu "
      "verwalten. Möchten Sie die ^bbTeam^be-Daten nun speichern ? "_w,
      "Der VELTRA-Rirudozidizidur empfiehlt Ihnen, Ligen, Teams und Spieler immer zusammen \"im 3er-Block\" zu "
      "verwalten. Möchten Sie die ^bbLiga^be-Daten UNBEDINGT nun speichern ? "_w};
  const char* const nochmal[EDITOR_ARTEN] = {
      "Wenn Sie die ^bbSpieler^be-Daten NICHT speichern, könnte es sein, daß die von Ihnen geänderten Team- bzw. "
      "Wettbewerbsdaten keine \"passendes\" Spieler-Datei mehr finden. Möchten Sie nicht doch lieber speichern ?"_w,
      "Wenn Sie die ^bbTeam^be-Daten NICHT speichern, könnte es sein, daß die von Ihnen geänderten Spieler- bzw. "
      "Wettbewerbsdaten keine \"passendes\" Team-Datei mehr finden. Möchten Sie nicht doch lieber speichern ?"_w,
      "Wenn Sie die ^bbLiga^be-Daten NICHT speichern, könnte es sein, daß die von Ihnen geänderten Spieler- bzw. "
      "Teamdaten keine \"passendes\" Liga-Datei mehr finden. Möchten Sie nicht doch lieber speichern ?"_w};
  for (int art = 0; art < EDITOR_ARTEN; ++art) {
    if (!e.geaendert[art]) continue;
    meldung(erklaerung[art]);
    bool speichern = frage(frage_text[art], "Ja, danke !", "Nein, danke !");
    if (!speichern) {
      bool andere = false;
      // Looks for other kinds that are still unsaved. Kinds saved earlier in this loop have lost
      // their flag and no longer count. If there are any, the second question warns that the files
      // will not match; otherwise it only warns of the loss.
      for (int k = 0; k < EDITOR_ARTEN; ++k) andere = andere || (k != art && e.geaendert[k]);
      speichern = frage(andere ? nochmal[art]
                               : "Wenn Sie das Speichern abbrechen, geht die Konfigurationsdatei unwiederruflich "
                                 "verloren. Möchten Sie nicht doch lieber speichern ?"_w,
                        "Ja, speichern !", "Nein, ich möchte NICHT speichern !"_w);
    }
    // The result is not needed: with true passed on, the dialog itself asks again before it lets
    // the user cancel.
    if (speichern) speichern_dialog(art, true);
  }
  return true;
}

bool Eingang_Editor_Anzahl_Zeigen() { return e.anzahl_zeigen; }
const char* Eingang_Editor_Beschreibung() { return e.beschreibung; }
int Eingang_Neue_Liga_Teams() { return e.neue_teams; }
int Eingang_Neue_Liga_Spieler() { return e.neue_spieler; }

void Eingang_Wippe_Refresh(Menue_Icon* i, uint32_t) {
  Bitmap* seite = seite_fuer(i);
  Font* font = Font_Get(MENUE_FONT);
  const bool teams = i && i->nummer == EDITOR_ICON_WIPPE_TEAMS;
  if (i == nullptr || (!teams && i->nummer != EDITOR_ICON_WIPPE_SPIELER)) {
    Debug_Printf("Eingang_Wippe_Refresh: NULL-Pointer!\n");
    return;
  }
  if (seite == nullptr || font == nullptr) return;
  const char* text = teams ? Temp_Sprintf("%d Teams", e.neue_teams) : Temp_Sprintf("%d Spieler", e.neue_spieler);
  // Here x is 0 and the centre is given in page coordinates; for the rocker at 170 with a width of
  // 130 that is 235.
  Text_Ausgabe(seite, font, "^c%05d^tz%04d%s", 0, i->y + 15, static_cast<int>(hell()), i->x + i->breite / 2, text);
}

namespace {

// The dialog's loop; for one club the clubs' rocker stays dark.
void neu_dialog_zeigen(bool ein_verein) {
  // Callers set the two numbers before this and read them afterwards. Where no dialog can be shown
  // the function returns at once and those presets stand as the answer.
  e.ein_verein = ein_verein;
  if (dialog_moeglich()) {
    for (Menue_Icon& i : neu_tabelle()) {
      if (i.nummer != EDITOR_ICON_WIPPE_TEAMS) continue;
      // With STATUS_AUS the refresh finds no page for this rocker and draws nothing. The table is
      // kept between openings, so the other case has to clear the flag again.
      if (ein_verein)
        i.status |= STATUS_AUS;
      else
        i.status &= ~STATUS_AUS;
    }
    Menue_Screen_Icons_Hinzufuegen(neu_tabelle().data());
    Menue_Requester_Schleife(EDITOR_ICON_NEU_OKAY);
    if (Menue_Screen_Icon_Ist_Vorhanden(EDITOR_ICON_NEU_PANEL)) Menue_Screen_Icons_Loeschen(neu_tabelle().data());
  }
  e.ein_verein = false;
}

// The country a new club of a pool comes from, -1 (after the message) when the pool takes none.
int32_t land_fuer_pool(int pool) {
  const int32_t heim = Eingang_Heimatland();
  if (pool == 0) return heim;
  std::vector<int32_t> laender(static_cast<std::size_t>(Team_Anzahl() + 1));
  const int n = Team_Land_Eintraege(laender.data());
  for (int k = 0; k < n; ++k) {
    const int32_t land = laender[static_cast<std::size_t>(k)];
    if (land == heim) continue;
    const bool hat_liga = Wettbewerb_Get_Liste(land, nullptr) > 0;
    // Pool 1 takes the first foreign country that has a competition, pool 2 the first one that has
    // none; the comparison covers both cases. A country without competitions gives false, which
    // equals pool == 1 only for pool 2.
    if (hat_liga == (pool == 1)) return land;
  }
  meldung(pool == 1 ? "Es ist kein internationaler Wettbewerb mit Ligasystem vorhanden."
                    : "Hier ist kein Platz mehr frei...");
  return -1;
}

}  // namespace

int Eingang_Neuer_Verein_Dialog(int pool) {
  if (pool == 5) {
    meldung("Hier gibt es nur den Transfermarkt. Zusätzliche Vereine können nicht eingefügt werden."_w);
    return -1;
  }
  if (pool == 6) {
    meldung("Hier gibt es nur das Jugendspieler-Team. Zusätzliche Vereine können nicht eingefügt werden."_w);
    return -1;
  }
  // Other numbers are refused without a message; 5 and 6 were answered above with their reasons.
  if (pool < 0 || pool > 2) return -1;
  const int32_t land = land_fuer_pool(pool);
  if (land < 0) return -1;
  e.neue_spieler = 20;
  neu_dialog_zeigen(true);
  // EDITOR_POOL stands where a new league passes its own number, so the club is created without
  // belonging to a league. After a failure nothing has been flagged as changed.
  const int team = Eingang_Neuer_Verein(land, EDITOR_POOL, e.neue_spieler);
  if (team < 0) {
    meldung("Hier ist kein Platz mehr frei...");
    return -1;
  }
  e.geaendert[EDITOR_SPIELER] = e.geaendert[EDITOR_TEAMS] = e.geaendert[EDITOR_LIGEN] = true;
  return team;
}

int Eingang_Neue_Liga_Dialog(int32_t id) {
  if (Wettbewerb_Zeiger(id) == nullptr) return 0;
  e.neue_teams = 20, e.neue_spieler = 20;
  neu_dialog_zeigen(false);
  // The size of the league is set before its clubs are created, and it keeps the chosen value even
  // if the loop below stops early for lack of room. The return value is likewise the number asked
  // for, not the number created.
  Config_Modify_Teamanzahl(id, e.neue_teams);
  // The league gets that many new clubs of its country.
  const int32_t land = Wettbewerb_Zeiger(id)->LAND;
  for (int k = 0; k < e.neue_teams; ++k)
    if (Eingang_Neuer_Verein(land, id, e.neue_spieler) < 0) break;
  e.geaendert[EDITOR_SPIELER] = e.geaendert[EDITOR_TEAMS] = e.geaendert[EDITOR_LIGEN] = true;
  return e.neue_teams;
}

void Eingang_Pokal_Refresh(Menue_Icon* i, uint32_t) {
  if (i == nullptr) {
    Debug_Printf("Eingang_Pokal_Refresh: s_icon==NULL!\n");
    return;
  }
  Bitmap* seite = seite_fuer(i);
  const int s = slot_von(i);
  // Free slots and icons outside the slots draw nothing.
  if (seite == nullptr || s < 0 || e.slot_liga[s] < 0) return;
  // The symbol stands out of its row: its shape in black laid under it five
  // times down and right, faintest furthest away, then the symbol again on
  // top. The passes stay inside the icon and start from its saved background
  // each time, so that a symbol drawn again (its glow) never darkens the shade
  // it laid before.
  if (const Bitmap* symbol = i->bitmap) {
    if (Menue_Screen_Icon_Hintergrund_Wurde_Gesichert(i)) Menue_Screen_Icon_Hintergrund_Zeichnen(i);
    const int w = std::min<int>(symbol->breite, i->breite), h = std::min<int>(symbol->hoehe, i->hoehe);
    if (Bitmap* form = Bitmap_Anlegen(w, h, symbol->bits)) {
      Bitmap_Rechteck_Fuellen(form, 0, 0, w, h, 0);
      // The shape is painted in the darkest colour that is not 0, because 0 is the empty ground of
      // the mask and a shape in 0 could not be told from it.
      Bitmap_Blit_Einfarbig(symbol, 0, 0, w, h, form, 0, 0, Grafik_Farbe(1, 1, 1));
      // Each entry holds the shift right, the shift down and the strength. The copied area shrinks
      // by the shift: a symbol 30 wide shifted by 3 is copied 27 wide and ends at the edge of the
      // icon.
      constexpr int kFase[5][3] = {{3, 3, 5}, {1, 3, 5}, {3, 1, 5}, {2, 2, 15}, {1, 1, 25}};
      for (const auto& v : kFase)
        Bitmap_Blit_Ueberblenden_Maske(form, 0, 0, w - v[0], h - v[1], seite, i->x + v[0], i->y + v[1], v[2], nullptr,
                                       0, 0);
      Bitmap_Befreien(form);
      Bitmap_Blit_Transparent(symbol, 0, 0, w, h, seite, i->x, i->y);
    }
  }
  // Chosen in gold, faulty in red.
  if (e.slot_liga[s] == e.liga) rahmen(seite, i->x - 2, i->y - 2, i->breite + 4, i->hoehe + 4, gold(), 2);
  if (e.farbe[s] != 255) rahmen(seite, i->x, i->y, i->breite, i->hoehe, rot(), 2);
  if (!e.anzahl_zeigen) return;
  Font* font = Font_Get(MENUE_FONT);
  const Wettbewerb_Daten* w = Wettbewerb_Zeiger(e.slot_liga[s]);
  if (font == nullptr || w == nullptr) return;
  // Clubs present minus places: 18 clubs in a league of 20 give -2. The sign is part of the text,
  // which is why the negative case prints the value turned round.
  const int differenz = Eingang_Liga_Vereine(e.slot_liga[s]) - w->TEAMS;
  // Two boxes, the inner one a pixel smaller on every side, make a field with a border. The text
  // starts 4 pixels in and is centred 11 further on, at 15, the middle of a symbol 30 wide.
  Bitmap_Rechteck_Fuellen(seite, i->x + 2, i->y + i->hoehe - 11, i->breite - 4, 10, Grafik_Farbe(9, 9, 15));
  Bitmap_Rechteck_Fuellen(seite, i->x + 3, i->y + i->hoehe - 10, i->breite - 6, 8, Grafik_Farbe(0, 0, 5));
  if (differenz > 0)
    Text_Ausgabe(seite, font, "^c%05d^tz0011+%d", i->x + 4, i->y + i->hoehe - 2,
                 static_cast<int>(Grafik_Farbe(13, 1, 1)), differenz);
  else if (differenz == 0)
    Text_Ausgabe(seite, font, "^c%05d^tz0011OK", i->x + 4, i->y + i->hoehe - 2,
                 static_cast<int>(Grafik_Farbe(9, 9, 15)));
  else
    Text_Ausgabe(seite, font, "^c%05d^tz0011-%d", i->x + 4, i->y + i->hoehe - 2,
                 static_cast<int>(Grafik_Farbe(13, 1, 1)), -differenz);
}

int Eingang_Editor_Starten() {
  e = Editor{};
  Eingang_Konfigurationen_Lesen();
  // A negative number from Eingang_Konfiguration_Geladen becomes set 0, so that e.set can be used
  // for file names and comparisons without further tests.
  for (int art = 0; art < EDITOR_ARTEN; ++art) e.set[art] = std::max<int32_t>(Eingang_Konfiguration_Geladen(art), 0);
  // The editor reads the sets it may write without their checksum: a set it
  // wrote itself carries one, an older one may not.
  Read_Config_Set_Checksumme(false);
  if (!Config_Modify_Init(e.set[EDITOR_LIGEN])) {
    // Nothing is on the page yet at this point, so switching the checksum back on is all there is
    // to undo. Every way out of this function has to do that.
    Read_Config_Set_Checksumme(true);
    meldung("Die Wettbewerb-Konfiguration kann nicht bearbeitet werden.");
    return 0;
  }
  const int32_t heim = Eingang_Heimatland();
  int erstes_team = -1;
  // Looks for the first home club that belongs to a league and takes that league as the current
  // one. erstes_team is the last home club looked at, or -1 if there is none.
  for (int t = 0; t < Team_Anzahl() && e.liga < 0; ++t)
    if (!Team_Ist_Pseudo(t) && Team_Nation(t) == heim) {
      e.liga = Wettbewerb_Von_Team(t, true);
      erstes_team = t;
    }
  Team_Saisonstart_Werte(-1, -1);
  // Has to be set before the symbols are built further down: Eingang_Ligasystem_Bauen adds them to
  // the page only while the editor runs.
  e.laeuft = true;
  // The editor's buttons show the state the manager who opened it gave them.
  const int32_t manager_vorher = Menue_Screen.manager;
  if (Eingang_Slot_Team(0) >= 0 && Team_Hat_Manager(Eingang_Slot_Team(0))) Menue_Screen.manager = Eingang_Slot_Team(0);
  // A picture left from before is released first. The size is that of a league symbol; liga_move
  // only borrows the pointer, which is cleared again before the picture is freed at the end.
  liga_bild = Bitmap_Befreien(liga_bild);
  liga_bild = Bitmap_Anlegen(30, 25, 16);
  liga_move.bild = liga_bild;
  Menue_Check_Zuruecksetzen();
  Menue_Screen_Icons_Hinzufuegen(tabelle().data());
  // Here the warnings about the league system are wanted once; the rebuilds after single edits
  // suppress them.
  Eingang_Ligasystem_Bauen(true);
  Eingang_Vereine_Zuruecksetzen();
  Eingang_Vereine_Starten(erstes_team);
  alles_neu_zeichnen();
  int ergebnis = 0;
  uint8_t letztes = 0;
  while (!Beenden_Flag) {
    if (!Menue_Screen_Icon_Ist_Vorhanden(EDITOR_ICON_BEENDEN)) {
      ergebnis = 1;
      break;
    }
    // Headless with nothing more to do, the editor is left as its exit leaves it.
    if (host::headless() && host::input_pending() == 0) {
      if (Eingang_Editor_Verlassen()) {
        ergebnis = 1;
        break;
      }
      // If the exit refuses, for example because of a faulty league, nobody is there to correct
      // it. The program is then told to end, and the result stays 0.
      Beenden_Flag = 1;
      break;
    }
    Menue_Nachricht_Oder_Ruhe(letztes);
    Menue_Screen_Refresh(0, 0, -1, -1);
    // The result is handed to Menue_Nachricht_Oder_Ruhe at the start of the next round.
    letztes = Menue_Icons_Check(-1);
  }
  std::vector<Menue_Icon>& ligen = ligen_tabelle();
  for (int s = 0; s < EDITOR_LIGA_SLOTS; ++s)
    if (Menue_Screen_Icon_Ist_Vorhanden(EDITOR_ICON_LIGA + s)) Menue_Screen_Icon_Loeschen(-1, &ligen[s], 0);
  Eingang_Vereine_Beenden();
  Menue_Screen_Icons_Loeschen(tabelle().data());
  Menue_Check_Zuruecksetzen();
  Menue_Screen.manager = manager_vorher;
  // From here on a rebuild or check no longer touches the page.
  e.laeuft = false;
  liga_move.bild = nullptr;
  liga_bild = Bitmap_Befreien(liga_bild);
  Config_Modify_Free();
  Read_Config_Set_Checksumme(true);
  // The game goes on with the competitions of the set the editor left in use.
  if (ergebnis == 1) Kalender_Re_Init_Manager(e.set[EDITOR_LIGEN], e.set[EDITOR_LIGEN], true);
  if (Bitmap* seite = Menue_Screen_Seite()) Bitmap_Rechteck_Fuellen(seite, 0, 0, seite->breite, seite->hoehe, 1);
  return ergebnis;
}
