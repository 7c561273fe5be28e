/*
 * Runs the club and player half of the setup editor: a row of crests, a row of player cards and
 * the switches that choose what both rows show. Clicks, drops and menu choices change the shared
 * state z or the game records, then rebuild both rows from it, crests first, because that build
 * can change the selected club whose players the second row lists. A chosen value is drawn as the
 * icon's height, and a vertical drop turns the height back into a value. Changes to records are
 * reported to the editor through Eingang_Editor_Aenderung. Icons and drag pictures exist between
 * Eingang_Vereine_Starten and Eingang_Vereine_Beenden; outside that span the row builders still
 * work out their lists but put nothing on the screen.
 */
#include "setup/eingang_vereine.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/bitmap_formen.h"
#include "economy/richter.h"
#include "graphics/font.h"
#include "graphics/spieler_bild_daten.h"
#include "graphics/spieler_gesicht.h"
#include "graphics/text.h"
#include "host/cp1252.h"
#include "menu/menue.h"
#include "menu/menue_kontextmenue.h"
#include "menu/menue_requester.h"
#include "menu/menue_zeichnen.h"
#include "records/manager.h"
#include "model/spieler_staerke.h"
#include "records/spieler.h"
#include "model/spieler_erzeugen.h"
#include "model/spieler_training.h"
#include "records/team.h"
#include "records/team_config.h"
#include "model/team_saison.h"
#include "records/team_staerke.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "platform/debug.h"
#include "platform/temp.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_modify.h"
#include "screens/kit/bild_wappen.h"
#include "screens/kit/eingang_farben.h"
#include "screens/kit/icon_tabelle.h"
#include "screens/kit/kopf_blit.h"
#include "setup/eingang.h"
#include "records/option.h"
#include "setup/eingang_editor.h"
#include "setup/eingang_ligasystem.h"
#include "setup/eingang_verein_edit.h"
#include "setup/spieler_edit.h"
#include "screens/kit/seiten_zeichnen.h"

namespace {

// Each number is the first of a run of pictures indexed by switch: three categories from 4653, the
// pools from 4656, four groups from 4663. A new switch inside a run would shift the numbers after
// it.
constexpr int kBildKategorie = 4653, kBildPool = 4656, kBildGruppe = 4663, kBildReihen = 4667, kBildAlleFeld = 4671;
constexpr int kWappenX = 12, kWappenBreite = 288;     // the crest row's width
constexpr int kSpielerX = 318, kSpielerBreite = 312;  // the player row's width
constexpr int kWappenHoehe = 40, kSpielerHoehe = 36;
// The crest's name line above the crest, in the small font.
constexpr int kNamenZeile = 9, kNamenFont = 4;
constexpr int kBasis = WAPPEN_Y_MIN + kWappenHoehe;  // the rows' common base line

// Field codes for the strength list. The first 14 stand in the order of kStaerkeNamen, so an
// entry's index finds both its label and its field; the last two have no menu label and can be
// reached only through Eingang_Staerke_Feldcode.
const int kStaerkeFeld[16] = {89, 93, 51, 58, 59, 60, 52, 63, 62, 61, 53, 64, 65, 66, 56, 55};
const char* const kStaerkeNamen[14] = {"Gesamtstärke (K+I+T)"_w,
                                       "Torwartstärke"_w,
                                       "Kondition (ges.)",
                                       "Kraft",
                                       "Ausdauer",
                                       "Zweikampf",
                                       "Intelligenz (ges.)",
                                       "Teamgeist",
                                       "Takt. Verständnis"_w,
                                       "Übersicht"_w,
                                       "Technik (ges.)",
                                       "Spritzigkeit",
                                       "Dribbling",
                                       "Torschuß"_w};
// The order is tied to Eingang_Eigenschaft_Feldcode: entries 0 to 14 map to consecutive fields
// from SP_FLANKEN, entry 15 to the height and entry 16 to the age.
const char* const kEigenschaftNamen[17] = {"Flanken",
                                           "Freistoß"_w,
                                           "Elfmeter",
                                           "Ecken",
                                           "Kopfballstärke"_w,
                                           "Torinstinkt",
                                           "Robustheit",
                                           "Nervenstärke"_w,
                                           "Aggressivität"_w,
                                           "Vereinstreue",
                                           "Allrounder",
                                           "Erfahrung",
                                           "TW: Reflexe",
                                           "TW: Herauslaufen",
                                           "TW: Strafraumbeherrschung",
                                           "Körpergröße"_w,
                                           "Alter"};
// The index is also the club value mode, 0 to 2, that Eingang_Team_Wert_Modus returns and that the
// switches over the mode test.
const char* const kTeamWertNamen[3] = {"Sitzplätze"_w, "Stehplätze"_w, "Varianz"};
// Indexed by pool number. The ^l marks a line break for the help display;
// Eingang_Pool_Kontextmenue replaces it with a space to get a one-line title.
const char* const kPoolInfo[VEREINE_POOLS] = {
    "Vereine aus Deutschland, die momentan aber^lkeiner Liga angehören"_w,
    "Vereine aus Ländern mit Ligasystem, die momentan aber^lkeiner Liga angehören"_w,
    "Vereine aus Ländern ohne Ligasystem, die^lnur in intern. Pokalen mitspielen"_w,
    "Länder mit Nationalmannschaften"_w,
    "Länder ohne Nationalmannschaften^l(nicht änderbar)"_w,
    "Transfermarkt-\"Liga\"",
    "Jugend-\"Liga\""};
// Same index as Zustand::gruppe and gruppe_von: 0 keepers, 1 defenders, 2 midfielders, 3 forwards.
const char* const kGruppenInfo[4] = {"Torhüter einbeziehen"_w, "Abwehrspieler einbeziehen",
                                     "Mittelfeldspieler einbeziehen", "Stürmer einbeziehen"_w};
const char* const kAlleFeldInfo = "Alle Feldspieler einbeziehen";
const char* const kKategorieInfo[3] = {"Spieler-Eigenschaft wählen"_w, "Team-Wert", "Stärke wählen"_w};
const char* const kPseudoMeldung =
    "Spieler aus dem Transfermarkt oder dem Jugend-Team dürfen nicht hinzugefügt oder gelöscht werden, da ansonsten "
    "eventuell Unregelmäßigkeiten im Programmablauf zu befürchten wären."_w;

// The one state behind both rows. The arrays wappen_team and spieler_nr translate an icon's
// number, less its row's base number, into a club or player, and hold valid entries only below
// wappen_anzahl and spieler_anzahl. That is why the handlers check the index against the count
// before they look anything up.
struct Zustand {
  bool laeuft = false;
  // The pool shown, or -1 while a league is shown.
  int pool = -1;
  int team = -1;
  // Editor-wide, not read back per manager: the editor's manager is made for
  // one session and removed after it, so nothing could be remembered for him.
  int kategorie = 1;
  // One remembered entry per category, so switching from one category to another and back returns
  // to the same list entry.
  int eintrag[3] = {0, 0, 0};
  bool gruppe[4] = {true, true, true, true};
  // Set once the message about too many icons has been dealt with, so it does not come up at each
  // rebuild. Eingang_Vereine_Zuruecksetzen clears both.
  bool wappen_gemeldet = false, spieler_gemeldet = false;
  std::string hilfe;  // what the help panel shows while an icon is dragged
  int wappen_breite = kWappenHoehe, spieler_breite = 56;
  int32_t wappen_team[VEREINE_MAX_WAPPEN] = {};
  int wappen_anzahl = 0;
  int32_t spieler_nr[VEREINE_MAX_SPIELER] = {};
  int spieler_anzahl = 0;
};
Zustand z;

// The club of the first manager slot, negative when it has none. Message boxes and the remembered
// category belong to this club.
int32_t heim_team() { return Eingang_Slot_Team(0); }
// The club the cards count as "current": the first manager's, or the club
// shown while no manager has one.
int spielerkarte_team() { return heim_team() >= 0 ? heim_team() : z.team; }
void meldung(const char* text) { Menue_Requester(REQUESTER_MELDUNG, heim_team(), text, nullptr, nullptr, 0); }
bool frage(const char* text, const char* ja, const char* nein) {
  return Menue_Requester(REQUESTER_FRAGE, heim_team(), text, ja, nein, 0) != 0;
}

// The transfer market and the youth team are stored as teams but are no real clubs. The test for
// team >= 0 comes first because either lookup may itself be negative, and "no team" must not match
// it.
bool ist_pseudo_team(int team) { return team >= 0 && (team == Team_Transfermarkt() || team == Team_Jugendteam()); }

using eingang_farben::gold;

using seiten::rahmen_bei;

// Gives a refresh its page to draw on, or nullptr for a missing or switched-off icon, so each
// refresh can end on one test.
Bitmap* seite_fuer(Menue_Icon* i) { return i && !(i->status & STATUS_AUS) ? Menue_Screen_Seite() : nullptr; }

// ---- The icons -------------------------------------------------------------------------

void wappen_zug(Menue_Icon* gezogen, Menue_Icon* ziel, int x, int y, uint32_t modus);
void spieler_zug(Menue_Icon* gezogen, Menue_Icon* ziel, int x, int y, uint32_t modus);
void wappen_zieh_start(Menue_Icon* i, Bitmap* bild);
void spieler_zieh_start(Menue_Icon* i, Bitmap* bild);
void wappen_klick(Menue_Icon* i, uint32_t);
void wappen_refresh(Menue_Icon* i, uint32_t);
void spieler_refresh(Menue_Icon* i, uint32_t);
void schalter_klick(Menue_Icon* i, uint32_t);
void schalter_refresh(Menue_Icon* i, uint32_t);
void reihen_refresh(Menue_Icon* i, uint32_t);
const char* wappen_hilfe(Menue_Icon* i);
const char* spieler_hilfe(Menue_Icon* i);
Menue_Kontextmenue* kategorie_kontext(Menue_Icon* i);

// All icons of a row share one drag description and one drag picture. The start procedures
// therefore have to paint the picture afresh for the icon being picked up.
Menue_Move_Struktur wappen_move, spieler_move;
Bitmap* wappen_bild = nullptr;   // the picture a dragged crest shows
Bitmap* spieler_bild = nullptr;  // ... and a dragged player

// The switches glow under the mouse: the categories, the pools and the
// player groups, each with its own picture and help text. The gold frame of
// a switch that is on goes over its picture, so it is drawn after it.
Icon_Zeile schalter(int nummer, int32_t bild, int x, int y, int breite, const char* info) {
  return {.nummer = nummer,
          .bild = bild,
          .x = x,
          .y = y,
          .w = breite,
          .h = 22,
          .ebene = 2,
          .status = STATUS_GLUEHEN | STATUS_SPAET,
          .klick = &schalter_klick,
          .refresh = &schalter_refresh,
          .info = info};
}

Menue_Kontextmenue* pool_kontext(Menue_Icon* i);

// Builds the switches and the background icon that stay on the screen as long as the editor runs,
// unlike the two rows, which are rebuilt after each change. The empty icon at the end closes the
// list, since the toolkit is handed only a pointer to its start.
std::vector<Menue_Icon> feste_bauen() {
  std::vector<Menue_Icon> t = {Icon_Aus_Zeile({.nummer = VEREINE_ICON_REIHEN,
                                               .bild = kBildReihen,
                                               .x = 6,
                                               .y = 330,
                                               .w = 628,
                                               .h = 120,
                                               .flags = ICON_OHNE_MAUS,
                                               .refresh = &reihen_refresh})};
  for (int k = 0; k < 3; ++k) {
    Icon_Zeile i = schalter(VEREINE_ICON_KATEGORIE + k, kBildKategorie + k, 12 + 92 * k, 278, 88, kKategorieInfo[k]);
    // The manager's choice among the three: the one that is on stands out,
    // the other two fade into the background.
    i.status |= STATUS_SCHALTER;
    i.kontext = &kategorie_kontext;
    t.push_back(Icon_Aus_Zeile(i));
  }
  for (int p = 0; p < VEREINE_POOLS; ++p) {
    Icon_Zeile i = schalter(VEREINE_ICON_POOL + p, kBildPool + p, 12 + 30 * p, 304, 26, kPoolInfo[p]);
    i.kontext = &pool_kontext;
    t.push_back(Icon_Aus_Zeile(i));
  }
  // Keepers, all field players, then the three lines one by one.
  for (int g = 0; g < 4; ++g)
    t.push_back(Icon_Aus_Zeile(
        schalter(VEREINE_ICON_GRUPPE + g, kBildGruppe + g, 318 + 30 * (g == 0 ? 0 : g + 1), 304, 26, kGruppenInfo[g])));
  // x = 348 is the gap the loop leaves open: g = 0 stands at 318, and g = 1 to 3 skip a place and
  // stand at 378, 408 and 438.
  t.push_back(Icon_Aus_Zeile(schalter(VEREINE_ICON_ALLE_FELD, kBildAlleFeld, 348, 304, 26, kAlleFeldInfo)));
  t.push_back(Menue_Icon{});
  return t;
}

// Built at first use and then kept, so the locked status that filter_sperren writes into these
// icons lasts until the next rebuild.
std::vector<Menue_Icon>& feste() {
  static std::vector<Menue_Icon> t = feste_bauen();
  return t;
}

// The help panel over the editor while a crest or a player is dragged.
void hilfe_refresh(Menue_Icon* i, uint32_t) {
  // The panel draws into its own bitmap, not onto the page. A text with ^l is split into a pale
  // first line and a gold second line; one without it takes a single line between those two
  // heights.
  Bitmap* b = i ? i->bitmap : nullptr;
  if (b == nullptr) return;
  seiten::monitor_grund(b);
  seiten::rahmen(b, seiten::gold());
  const std::size_t umbruch = z.hilfe.find("^l");
  if (umbruch == std::string::npos) {
    seiten::mittig(b, 28, seiten::blass(), z.hilfe);
  } else {
    seiten::mittig(b, 20, seiten::blass(), z.hilfe.substr(0, umbruch));
    seiten::mittig(b, 38, seiten::gold(), z.hilfe.substr(umbruch + 2));
  }
}

// Its layer 15 is higher than the rows' 11 and the switches' 2. It takes no mouse, so it cannot
// get in the way of the drag it describes.
Menue_Icon& hilfe_icon() {
  static Menue_Icon i = Icon_Aus_Zeile({.nummer = VEREINE_ICON_HILFE,
                                        .x = 175,
                                        .y = 170,
                                        .w = 250,
                                        .h = 49,
                                        .ebene = 15,
                                        .fuellung = 23,
                                        .flags = ICON_OHNE_MAUS,
                                        .refresh = &hilfe_refresh});
  return i;
}

// The rows of crests and players: placed where they are shown, drawn late.
std::vector<Menue_Icon>& wappen_icons() {
  // One table line is expanded into VEREINE_MAX_WAPPEN icons. The handlers count on entry k
  // bearing the number VEREINE_ICON_WAPPEN + k. Position, width, flags and menu are filled in at
  // each build.
  static std::vector<Menue_Icon> t = Icon_Tabelle({
      // clang-format off
      {.nummer = VEREINE_ICON_WAPPEN, .h = kWappenHoehe, .ebene = 11,
       .status = STATUS_GLUEHEN | STATUS_TRANSPARENT | STATUS_SPAET, .klick = &wappen_klick, .refresh = &wappen_refresh,
       .hilfe = &wappen_hilfe, .anzahl = VEREINE_MAX_WAPPEN},
      // clang-format on
  });
  return t;
}
// Works like the crest table. There is no click procedure, because a card reacts only to dragging,
// its help text and its context menu.
std::vector<Menue_Icon>& spieler_icons() {
  static std::vector<Menue_Icon> t = Icon_Tabelle({
      // clang-format off
      {.nummer = VEREINE_ICON_SPIELER, .h = kSpielerHoehe, .ebene = 11,
       .status = STATUS_GLUEHEN | STATUS_TRANSPARENT | STATUS_SPAET, .refresh = &spieler_refresh,
       .hilfe = &spieler_hilfe, .anzahl = VEREINE_MAX_SPIELER},
      // clang-format on
  });
  return t;
}

// Takes a row off the screen before its icons get new positions. The last entry is the end mark
// and is left out, and the presence test is needed because usually only the first few icons of a
// table were added.
void reihe_abraeumen(std::vector<Menue_Icon>& t) {
  for (std::size_t k = 0; k + 1 < t.size(); ++k)
    if (Menue_Screen_Icon_Ist_Vorhanden(t[k].nummer)) Menue_Screen_Icon_Loeschen(-1, &t[k], 0);
}

// Does nothing before the start, after the end or without a page, so functions that change state
// can call it at any time.
void neu_zeichnen() {
  if (z.laeuft && Menue_Screen_Seite()) Menue_Screen_Ganz_Neu_Zeichnen();
}

// Clamped to 0 to 3, because the result indexes z.gruppe and the card colours.
int gruppe_von(int spnr) { return std::clamp<int32_t>(Spieler_Art(spnr), 0, 3); }

// Lists the players of a club whose position group is switched on, at most max of them, and
// returns their number. The player row and the average behind a crest's height both use it, so
// they count the same players.
int spieler_der_gruppen(int team, int32_t* liste, int max) {
  int32_t alle[MAX_TRANSFERMARKTSPIELER];
  // The count is capped at the array's size, so the loops below stay inside it whatever number the
  // squad lookup reports.
  const int n = std::min(Teamspieler_Ins_Array(team, alle, MAX_TRANSFERMARKTSPIELER, 0), MAX_TRANSFERMARKTSPIELER);
  int m = 0;
  // Grouped by position group, keepers first.
  for (int g = 0; g < 4; ++g)
    for (int k = 0; k < n && m < max; ++k)
      if (z.gruppe[g] && gruppe_von(alle[k]) == g) liste[m++] = alle[k];
  return m;
}

const char* team_name(int team) { return Team_Name(team); }

// Packs the first three bytes of a name into one number for sorting. "Abc" gives 65 * 1000000 + 98
// * 1000 + 99 = 65098099. A byte is below 1000, so the places cannot run into each other, and the
// largest key, 255255255, fits an int.
int namens_schluessel(int team) {
  const char* n = team_name(team);
  const auto c = [&](int k) -> int {
    if (n == nullptr) return 0;
    // A name that ended before place k counts as 0 there, so short names sort first and nothing is
    // read behind the terminator.
    for (int j = 0; j < k; ++j)
      if (!n[j]) return 0;
    // Read as unsigned, or bytes above 127 such as umlauts would be negative and spoil the key.
    // They sort behind the ASCII letters.
    return static_cast<unsigned char>(n[k]);
  };
  return 1000000 * c(0) + 1000 * c(1) + c(2);
}

// The name index of a player field in the attribute name table.
const char* feld_name(int feld) {
  // This range is consecutive and runs parallel to the name table, so the offset from SP_KRAFT is
  // the index. The combined strengths lie outside it and have their own places from 24 on.
  if (feld >= SP_KRAFT && feld <= SP_STRAFRAUM) return Spieler_Attribut_Name(feld - SP_KRAFT);
  switch (feld) {
    case SP_KO: return Spieler_Attribut_Name(24);
    case SP_IN: return Spieler_Attribut_Name(25);
    case SP_TE: return Spieler_Attribut_Name(26);
    case SP_TORWART_STAERKE: return Spieler_Attribut_Name(27);
    case SP_STAERKE: return Spieler_Attribut_Name(28);
    case SP_ALTER: return "Alter";
    case SP_GROESSE: return "Größe"_w;
    default: return "";
  }
}

// ---- Refreshes --------------------------------------------------------------------

void schalter_refresh(Menue_Icon* i, uint32_t) {
  Bitmap* seite = seite_fuer(i);
  // A switch that waits, darkened, shows no choice.
  if (seite == nullptr || (i->status & STATUS_GESPERRT)) return;
  // The icon's number alone tells which kind of switch it is, and the matching part of z tells
  // whether it is on. The switch for all field players has no state of its own: it is on when the
  // three lines are.
  bool an = false;
  if (i->nummer >= VEREINE_ICON_KATEGORIE && i->nummer < VEREINE_ICON_KATEGORIE + 3)
    an = z.kategorie == i->nummer - VEREINE_ICON_KATEGORIE;
  else if (i->nummer >= VEREINE_ICON_POOL && i->nummer < VEREINE_ICON_POOL + VEREINE_POOLS)
    an = z.pool == i->nummer - VEREINE_ICON_POOL;
  else if (i->nummer >= VEREINE_ICON_GRUPPE && i->nummer < VEREINE_ICON_GRUPPE + 4)
    an = z.gruppe[i->nummer - VEREINE_ICON_GRUPPE];
  else if (i->nummer == VEREINE_ICON_ALLE_FELD)
    an = z.gruppe[1] && z.gruppe[2] && z.gruppe[3];
  // Two frames, one inside the other, make a border two pixels thick. The comma keeps both calls
  // under the one condition.
  if (an)
    rahmen_bei(seite, i->x, i->y, i->breite, i->hoehe, gold()),
        rahmen_bei(seite, i->x + 1, i->y + 1, i->breite - 2, i->hoehe - 2, gold());
}

void reihen_refresh(Menue_Icon* i, uint32_t) {
  Bitmap* seite = seite_fuer(i);
  Font* font = Font_Get(MENUE_FONT);
  if (seite == nullptr || font == nullptr) return;
  // The chosen category beside its buttons.
  const char* wahl = z.kategorie == 0   ? kEigenschaftNamen[z.eintrag[0]]
                     : z.kategorie == 1 ? kTeamWertNamen[z.eintrag[1]]
                                        : kStaerkeNamen[z.eintrag[2]];
  // The colour travels inside the text as ^c and five digits. A 16-bit colour is at most 65535, so
  // five digits hold it.
  Text_Ausgabe(seite, font, "^c%05d%s", 300, 294, static_cast<int>(gold()), wahl);
  // The club's name right of the five position filters.
  if (z.team >= 0)
    Text_Ausgabe(seite, font, "^c%05d%s", 472, 320, static_cast<int>(Grafik_Farbe(15, 15, 15)), team_name(z.team));
}

// An empty row holds one disabled placeholder: the picture drawn as the
// toolkit draws a disabled icon.
void platzhalter_zeichnen(Menue_Icon* i, Bitmap* bild, Bitmap* seite) {
  // Takes over the bitmap and frees it after drawing, so the caller must not use it again. The
  // drawing goes through a copy of the icon, which keeps the short-lived bitmap out of the row's
  // own icon.
  if (bild == nullptr) return;
  Menue_Icon platzhalter = *i;
  platzhalter.bitmap = bild;
  Menue_Icon_Bitmap_Zeichnen(&platzhalter, STATUS_GESPERRT | STATUS_TRANSPARENT, bild->breite, bild->hoehe, seite, i->x,
                             i->y);
  Bitmap_Befreien(bild);
}

void wappen_refresh(Menue_Icon* i, uint32_t) {
  Bitmap* seite = seite_fuer(i);
  const int k = i ? i->nummer - VEREINE_ICON_WAPPEN : -1;
  // This case has to come before the range check below, which would turn icon 0 away when the
  // count is 0.
  if (seite != nullptr && k == 0 && z.wappen_anzahl == 0) {
    // The crest is square and fits both the width and the 40 - 9 = 31 pixels under the name line.
    // At full width 40 it is 31 high and starts (40 - 31) / 2 = 4 pixels in; at width 12 it is 12
    // high and stands on the box's bottom.
    const int hoehe = std::min<int>(i->breite, kWappenHoehe - kNamenZeile);
    // Without a target page the call hands back a new bitmap, which platzhalter_zeichnen then
    // frees.
    Bitmap* leer = Bild_Wappen_Zeichnen(-1, nullptr, 0, 0, 1, hoehe, hoehe);
    Menue_Icon versetzt = *i;
    versetzt.x = static_cast<int16_t>(i->x + (i->breite - hoehe) / 2);
    versetzt.y = static_cast<int16_t>(i->y + kWappenHoehe - hoehe);
    platzhalter_zeichnen(&versetzt, leer, seite);
    return;
  }
  if (seite == nullptr || k < 0 || k >= z.wappen_anzahl) return;
  const int team = z.wappen_team[k];
  // The name takes the box's top line and the crest stands under it on the
  // box's bottom, centred; a narrowed crest keeps its shape.
  const int hoehe = std::min<int>(i->breite, kWappenHoehe - kNamenZeile);
  Bild_Wappen_Zeichnen(team, seite, i->x + (i->breite - hoehe) / 2, i->y + kWappenHoehe - hoehe, 1, hoehe, hoehe);
  if (Font* klein = Font_Get(kNamenFont))
    Text_Ausgabe(seite, klein, "^c%05d%s", i->x, i->y + kNamenZeile - 2, static_cast<int>(Grafik_Farbe(15, 15, 15)),
                 Eingang_Wappen_Name(team, i->breite).c_str());
  if (Font* font = Font_Get(MENUE_FONT)) {
    if (Eingang_Editor_Anzahl_Zeigen() && i->breite >= 12) {
      // The squad's size, in red while an ordinary club lacks an eleven.
      const int n = Teamspieler_Ins_Array(team, nullptr, 0, 0);
      const bool zuwenig = n < 11 && !ist_pseudo_team(team);
      const int y = i->y + kWappenHoehe - 11;
      // A light box with a dark one a pixel smaller on each side leaves a thin border around the
      // number.
      Bitmap_Rechteck_Fuellen(seite, i->x + 1, y, i->breite - 2, 10, Grafik_Farbe(9, 9, 15));
      Bitmap_Rechteck_Fuellen(seite, i->x + 2, y + 1, i->breite - 4, 8, Grafik_Farbe(0, 0, 5));
      Text_Ausgabe(seite, font, "^c%05d%d", i->x + 3, y + 9,
                   static_cast<int>(zuwenig ? Grafik_Farbe(13, 1, 1) : Grafik_Farbe(9, 9, 15)), n);
    }
  }
  // The gold frame marks the club whose players stand in the other row.
  if (team == z.team) rahmen_bei(seite, i->x, i->y, i->breite, i->hoehe, gold());
}

// A shirt in the club's kit colours, centred in a box of w x h at (x, y):
// body and sleeves in the shirt colour, collar and sleeve ends in the trim.
void trikot_malen(Bitmap* seite, int x, int y, int w, int h, int team, int spnr) {
  // A club without colours, or a box under 6 pixels either way, gets no shirt.
  const uint8_t* farben = Team_Farben(team);
  if (farben == nullptr || w < 6 || h < 6) return;
  // Each kit is six bytes used here: red, green and blue of the shirt, then of the trim. The
  // keeper's kit starts TRIKOTFARBEN_TORWART bytes further on.
  const uint8_t* hemd = Spieler_Ist_Torwart(spnr) ? farben + TRIKOTFARBEN_TORWART : farben;
  const Farbe_16 grund = Grafik_Farbe_256(hemd[0], hemd[1], hemd[2]);
  const Farbe_16 besatz = Grafik_Farbe_256(hemd[3], hemd[4], hemd[5]);
  // The shirt is at most 20 x 18 pixels. In a box of 18 x 20 it becomes 18 x 18, with sleeves 18 /
  // 5 = 3 wide and 18 / 3 = 6 high, which leaves a body 12 pixels wide.
  const int b = std::min(w, 20), t = std::min(h, 18);
  const int x0 = x + (w - b) / 2, y0 = y + (h - t) / 2;
  const int arm = std::max(1, b / 5), schulter = std::max(2, t / 3);
  Bitmap_Rechteck_Fuellen(seite, x0 + arm, y0, b - 2 * arm, t, grund);
  Bitmap_Rechteck_Fuellen(seite, x0, y0 + 1, arm, schulter, grund);
  Bitmap_Rechteck_Fuellen(seite, x0 + b - arm, y0 + 1, arm, schulter, grund);
  Bitmap_Rechteck_Fuellen(seite, x0, y0 + schulter, arm, 1, besatz);
  Bitmap_Rechteck_Fuellen(seite, x0 + b - arm, y0 + schulter, arm, 1, besatz);
  Bitmap_Rechteck_Fuellen(seite, x0 + b / 2 - 2, y0, 4, 2, besatz);
}

// A text cut to what fits `breite` pixels of the font.
std::string passend(Font* font, std::string text, int breite) {
  while (!text.empty() && Text_Breite(font, text.c_str()) > breite) text.pop_back();
  return text;
}

// The player's card: on a background tinted with his position group's
// colour, his portrait (face pictures on) or his shirt in the club's kit,
// the marks for an open transfer offer (red) and for a player the current
// club watches (blue), the club's short name in the small font beside the
// portrait, and the number and name line. What does not fit a narrowed card
// is left off.
void spieler_refresh(Menue_Icon* i, uint32_t) {
  Bitmap* seite = seite_fuer(i);
  const int k = i ? i->nummer - VEREINE_ICON_SPIELER : -1;
  // As with the crests, the empty row is handled before the range check, because index 0 is out of
  // range when there are no players. The card is painted into its own bitmap so that it can be
  // shown as a disabled icon.
  if (seite != nullptr && k == 0 && z.spieler_anzahl == 0) {
    // An empty card: its frame and a plain background.
    Bitmap* karte = Bitmap_Anlegen(i->breite, i->hoehe, 16);
    if (karte) {
      Bitmap_Rechteck_Fuellen(karte, 0, 0, i->breite, i->hoehe, Grafik_Farbe_256(120, 120, 130));
      rahmen_bei(karte, 0, 0, i->breite, i->hoehe, Grafik_Farbe_256(240, 238, 222));
    }
    platzhalter_zeichnen(i, karte, seite);
    return;
  }
  if (seite == nullptr || k < 0 || k >= z.spieler_anzahl) return;
  const int spnr = z.spieler_nr[k];
  const int x = i->x, y = i->y, w = i->breite, h = i->hoehe;
  static const int kFarben[4][3] = {{220, 170, 40}, {60, 120, 220}, {60, 170, 80}, {210, 70, 60}};
  const int* f = kFarben[gruppe_von(spnr)];
  // The ground is the group's colour at half strength with a little added, so the white text stays
  // readable; the strip on top has the full colour. For a keeper, 220, 170, 40 becomes 120, 95,
  // 40.
  Bitmap_Rechteck_Fuellen(seite, x, y, w, h, Grafik_Farbe_256(f[0] / 2 + 10, f[1] / 2 + 10, f[2] / 2 + 20));
  Bitmap_Rechteck_Fuellen(seite, x, y, w, std::min(h, 3), Grafik_Farbe_256(f[0], f[1], f[2]));
  const bool bilder = Option_Bilder_Anzeigen() != 0;
  // The figure leaves a pixel at each side and 14 rows for the strip above and the text line
  // below. A full card of 56 x 36 gives 18 x 20; under 6 pixels either way nothing is drawn.
  const int figur_b = std::min(w - 2, 18), figur_h = std::min(h - 14, 20);
  if (figur_b >= 6 && figur_h >= 6) {
    if (bilder)
      Spieler_Gesicht_Kopie(seite, x + 1, y + 3, spnr,
                            static_cast<uint32_t>(Spieler_Wert(SP_GESICHT, spnr, 0, WERT_LESEN)),
                            Spieler_Haarfarbe(spnr), Spieler_Hautfarbe(spnr), Team_Farben(z.team), figur_b, figur_h);
    else
      trikot_malen(seite, x + 1, y + 3, figur_b, figur_h, z.team, spnr);
  }
  // The marks in the top right corner, the offer above the watch.
  const int mark = std::clamp(w / 6, 2, 5);
  if (Richter_Angebot_Suchen(spnr, -1, -1, -1))
    Bitmap_Rechteck_Fuellen(seite, x + w - mark - 1, y + 4, mark, mark, Grafik_Farbe_256(230, 40, 40));
  const int aktuell = spielerkarte_team();
  if (aktuell >= 0 && Team_Spieler_Wird_Beobachtet(aktuell, spnr))
    Bitmap_Rechteck_Fuellen(seite, x + w - mark - 1, y + 5 + mark, mark, mark, Grafik_Farbe_256(70, 170, 255));
  // His best attributes as small figure heads of his line, best first, as
  // many as the card holds between his figure and the marks.
  int32_t beste[4] = {};
  const int beste_n = Spieler_Beste_Attribute_Ermitteln(spnr, beste, 4);
  // Both sizes start at 0, and the loop below draws no head while the width is 0, so a picture
  // without a size cannot keep it running.
  int kopf_b = 0, kopf_h = 0;
  Kopf_Blit_Masse(KOPF_ART_KLEIN, &kopf_b, &kopf_h);
  const int kopf_frame = Kopf_Blit_Frame(gruppe_von(spnr), 0);
  for (int b = 0, kx = x + figur_b + 3;
       b < beste_n && kopf_b > 0 && kx + kopf_b <= x + w - mark - 2 && y + 4 + kopf_h <= y + h - 12;
       ++b, kx += kopf_b + 1)
    Spieler_Einsetzen_Kopf_Blit(KOPF_ART_KLEIN, kopf_frame, seite, kx, y + 4, 0);
  if (bilder && w >= 30)
    if (Font* klein = Font_Get(4)) {
      const std::string kurz = passend(klein, Team_Kurzname(z.team) ? Team_Kurzname(z.team) : "", w - figur_b - 4);
      if (!kurz.empty())
        Text_Ausgabe(seite, klein, "^c%05d%s", x + figur_b + 3, y + 18, static_cast<int>(Grafik_Farbe(15, 15, 15)),
                     kurz.c_str());
    }
  if (Font* font = Font_Get(MENUE_FONT); font && w >= 12) {
    // A line too wide keeps its name as far as it fits, but never a cut
    // number: "1" for 11 would name another player.
    const std::string ganz = Eingang_Spielerkarte_Text(spnr, z.team, aktuell, Option_Werte_Anzeigen() != 0);
    const std::string nummer = ganz.substr(0, ganz.find(' '));
    std::string zeile = passend(font, ganz, w - 3);
    if (zeile.size() < nummer.size()) zeile.clear();
    if (!zeile.empty())
      Text_Ausgabe(seite, font, "^c%05d%s", x + 2, y + h - 3, static_cast<int>(Grafik_Farbe(15, 15, 15)),
                   zeile.c_str());
  }
  // The frame comes last, so that no text or figure covers it.
  rahmen_bei(seite, x, y, w, h, Grafik_Farbe_256(240, 238, 222));
}

// ---- Help texts ------------------------------------------------------------------

const char* wappen_hilfe(Menue_Icon* i) {
  const int k = i->nummer - VEREINE_ICON_WAPPEN;
  if (k < 0 || k >= z.wappen_anzahl) return nullptr;
  const int team = z.wappen_team[k];
  if (team == Team_Transfermarkt()) return "Transfermarkt";
  if (team == Team_Jugendteam()) return "Jugendspieler-Team";
  // A country's own team can have itself as its nation. The test land != team avoids a text that
  // names the same country twice.
  const int land = Team_Nation(team);
  if (Team_Ist_Normal(team, 0) && land >= 0 && land != team)
    return Temp_Sprintf("%s aus %s", team_name(team), team_name(land));
  return Temp_Sprintf("%s", team_name(team));
}

// A player's value in his help text: age and height as they are, the others
// with their share of the range, at least one per cent.
const char* spieler_wert_text(int feld, const char* name, int32_t v, int32_t lo, int32_t hi) {
  // For the others the share is counted from the lower end of the range: 30 in a range of 20 to 60
  // gives 10 * 100 / 40 = 25 per cent. A range without width counts as 100, which also avoids a
  // division by zero.
  if (feld == SP_ALTER || feld == SP_GROESSE) return Temp_Sprintf("%s von %s:^l%d", feld_name(feld), name, v);
  const int prozent = hi > lo ? std::max<int>(1, (v - lo) * 100 / (hi - lo)) : 100;
  return Temp_Sprintf("%s-Wert von %s:^l%d (%d Prozent)", feld_name(feld), name, v, prozent);
}

// A player whose line has no use for the field shown (a keeper's crosses, a
// forward's reflexes) has no value to tell.
bool attribut_fehlt(int feld, int spnr) {
  // The keeper's strength lies outside the attribute block, so it is decided by position. Fields
  // outside both, such as age and height, are never reported as lacking.
  if (feld == SP_TORWART_STAERKE) return Spieler_Art(spnr) != 0;
  return feld >= SP_KRAFT && feld <= SP_STRAFRAUM && Spieler_Attribut_Vorhanden(spnr, feld - SP_KRAFT, -1) == 0;
}
const char* const kAttributFehlt = "Dieser Spieler verfügt nicht über das aktive Attribut."_w;

const char* spieler_hilfe(Menue_Icon* i) {
  const int k = i->nummer - VEREINE_ICON_SPIELER;
  if (k < 0 || k >= z.spieler_anzahl) return nullptr;
  const int spnr = z.spieler_nr[k];
  const char* name = Spieler_Name(spnr);
  const int feld = Eingang_Spieler_Feld();
  // While a club value is chosen there is no player field, so the name has to do.
  if (feld < 0) return Temp_Sprintf("%s", name);
  if (attribut_fehlt(feld, spnr)) return kAttributFehlt;
  int32_t lo = 0, hi = 0;
  Eingang_Spielerbutton_Min_Max(feld, z.team, &lo, &hi);
  return spieler_wert_text(feld, name, Spieler_Wert(feld, spnr, 0, WERT_LESEN), lo, hi);
}

// ---- Clicks and drops ------------------------------------------------------------------

void beide_reihen() {
  // The crests have to be built first. That build may replace z.team when the selected club is no
  // longer in the row, and the player row is then filled from the new z.team.
  Eingang_Team_Scrollscreen_Bauen();
  Eingang_Spieler_Scrollscreen_Bauen();
  neu_zeichnen();
}

void schalter_klick(Menue_Icon* i, uint32_t) {
  const int n = i->nummer;
  if (n >= VEREINE_ICON_KATEGORIE && n < VEREINE_ICON_KATEGORIE + 3) {
    // A plain click turns the category on with the entry it had before; another entry is picked in
    // the context menu.
    Eingang_Kategorie_Setzen(n - VEREINE_ICON_KATEGORIE, z.eintrag[n - VEREINE_ICON_KATEGORIE]);
  } else if (n >= VEREINE_ICON_POOL && n < VEREINE_ICON_POOL + VEREINE_POOLS) {
    Eingang_Pool_Waehlen(n - VEREINE_ICON_POOL);
    // Eingang_Pool_Waehlen rebuilds both rows itself, so falling through would do the work twice.
    return;
  } else if ((n >= VEREINE_ICON_GRUPPE && n < VEREINE_ICON_GRUPPE + 4) || n == VEREINE_ICON_ALLE_FELD) {
    Eingang_Gruppe_Klicken(n);
  }
  beide_reihen();
}

void wappen_klick(Menue_Icon* i, uint32_t) {
  const int k = i->nummer - VEREINE_ICON_WAPPEN;
  if (k < 0 || k >= z.wappen_anzahl) return;
  z.team = z.wappen_team[k];
  beide_reihen();
}

void wappen_zieh_start(Menue_Icon* i, Bitmap* bild) {
  const int k = i->nummer - VEREINE_ICON_WAPPEN;
  if (bild == nullptr || k < 0 || k >= z.wappen_anzahl) return;
  // The shared picture still holds the crest dragged last, so it is wiped before the new one is
  // drawn into it.
  Bitmap_Rechteck_Fuellen(bild, 0, 0, bild->breite, bild->hoehe, 0);
  Bild_Wappen_Zeichnen(z.wappen_team[k], bild, 0, 0, 1, bild->breite, bild->hoehe);
}

void spieler_zieh_start(Menue_Icon* i, Bitmap* bild) {
  if (bild == nullptr) return;
  // A dragged player is shown as a plain gold card with a frame, the same for each player.
  Bitmap_Rechteck_Fuellen(bild, 0, 0, bild->breite, bild->hoehe, Grafik_Farbe_256(232, 184, 48));
  rahmen_bei(bild, 0, 0, bild->breite, bild->hoehe, Grafik_Farbe_256(240, 238, 222));
  (void)i;
}

// The league an icon of the league view stands for, -1 for none.
int32_t liga_von_icon(const Menue_Icon* ziel) {
  // The league view numbers its icons by slot. The slot is turned into the league shown there now,
  // and an icon outside that range gives -1.
  if (ziel == nullptr) return -1;
  const int s = ziel->nummer - EDITOR_ICON_LIGA;
  return s >= 0 && s < EDITOR_LIGA_SLOTS ? Eingang_Editor_Slot_Liga(s) : -1;
}

// The toolkit calls this throughout a drag. While the crest moves, only the help panel is updated;
// at the end the panel goes away, and the records change only if the call reports a drop.
void wappen_zug(Menue_Icon* gezogen, Menue_Icon* ziel, int, int y, uint32_t modus) {
  const int k = gezogen ? gezogen->nummer - VEREINE_ICON_WAPPEN : -1;
  if (k < 0 || k >= z.wappen_anzahl) return;
  const int team = z.wappen_team[k];
  if (modus & MOVE_MODUS_BEWEGEN) {
    // The value the height stands for, as long as the crest is in the air.
    if (Eingang_Team_Wert_Modus() >= 0) Eingang_Hilfe(true, Eingang_Hilfetext_Move_Team(team, y).c_str());
    return;
  }
  Eingang_Hilfe(false, nullptr);
  if (!(modus & MOVE_MODUS_DROP)) return;
  const int zn = ziel ? ziel->nummer : -1;
  const int32_t liga = liga_von_icon(ziel);
  // The bin and the first three pools all mean "out of the league". Which of the three the club
  // then appears in follows from its country in Eingang_Pool_Teams, not from the switch it was
  // dropped on. The other pools take no crests.
  if (zn == EDITOR_ICON_MUELL || (zn >= VEREINE_ICON_POOL && zn < VEREINE_ICON_POOL + 3)) {
    Eingang_Team_Liga_Wechseln(team, EDITOR_POOL);
  } else if (liga >= 0 && liga != Wettbewerb_Von_Team(team, true)) {
    Eingang_Team_Liga_Wechseln(team, liga);
  } else if (y >= WAPPEN_Y_MAX && Eingang_Team_Wert_Modus() >= 0) {
    // Reached when the crest was not dropped on a target that moves it and is not above the bar's
    // top, so the drop height is meant as a new value.
    Eingang_Team_Wert_Setzen(team, y);
  }
  // Also runs after a drop that changed nothing, and so puts the crest back in its place.
  beide_reihen();
}

void spieler_zug(Menue_Icon* gezogen, Menue_Icon* ziel, int x, int y, uint32_t modus) {
  const int k = gezogen ? gezogen->nummer - VEREINE_ICON_SPIELER : -1;
  if (k < 0 || k >= z.spieler_anzahl) return;
  const int spnr = z.spieler_nr[k];
  if (modus & MOVE_MODUS_BEWEGEN) {
    if (Eingang_Spieler_Feld() >= 0) Eingang_Hilfe(true, Eingang_Hilfetext_Spieler(spnr, z.team, y).c_str());
    return;
  }
  Eingang_Hilfe(false, nullptr);
  if (!(modus & MOVE_MODUS_DROP)) return;
  const int zn = ziel ? ziel->nummer : -1;
  if (zn == EDITOR_ICON_MUELL) {
    // The targets are tested before the height, so a card let go over the bin or a crest does not
    // also change the player's value.
    Eingang_Spieler_Loeschen(spnr, z.team);
  } else if (zn >= VEREINE_ICON_WAPPEN && zn < VEREINE_ICON_WAPPEN + z.wappen_anzahl) {
    const int nach = z.wappen_team[zn - VEREINE_ICON_WAPPEN];
    // Dropping a player on his own club's crest changes nothing.
    if (nach != z.team) Eingang_Spieler_Verschieben(spnr, z.team, nach);
  } else if (std::abs(x - gezogen->x) <= 40 && Eingang_Spieler_Feld() >= 0) {
    // A value is set only if the card was let go within 40 pixels of its own column; a wider
    // sideways drag counts as a missed target.
    Eingang_Spieler_Wert_Setzen(spnr, z.team, y);
  }
  beide_reihen();
}

// ---- Context menus -------------------------------------------------------------------

Menue_Kontextmenue wappen_menue, spieler_menue, kategorie_menue, pool_menue;
// The menus keep pointers to these titles after the function that fills them has returned, so the
// buffers cannot be local.
char wappen_titel[96], spieler_titel[96];

uint8_t wappen_gewaehlt(int eintrag, int32_t, int32_t team, int32_t) {
  if (eintrag == 0) {
    Eingang_Verein_Edit(team);
    Eingang_Editor_Aenderung(EDITOR_TEAMS);
  } else if (eintrag == 1) {
    // Deleting a club from the menu means taking it out of its league. Eingang_Team_Liga_Wechseln
    // refuses when the club is in none.
    Eingang_Team_Liga_Wechseln(team, EDITOR_POOL);
  }
  beide_reihen();
  return 1;
}

// The menus of a crest and of a player icon: "Daten ändern", set apart, opens
// the club's or the player's editor; the second item deletes.
Menue_Kontextmenue* daten_menue(Menue_Kontextmenue& m, const char* titel, const char* loeschen,
                                Menue_Kontext_Eintrag_Prozedur prozedur, int32_t index_1, int32_t index_2) {
  // Fills one of the shared menus afresh at each opening. The two index values are stored with
  // both entries and come back to the choice procedure as its last two arguments.
  Menue_Init_Kontextmenue(&m, titel, 0, EINTRAG_AN, prozedur);
  m.text[0] = "Daten ändern"_w;
  m.status[0] |= EINTRAG_TRENNER;
  m.text[1] = loeschen;
  for (int e = 0; e < 2; ++e) m.index_1[e] = index_1, m.index_2[e] = index_2;
  return &m;
}

}  // namespace

// Picks the longest readable name for a crest. The full name wins if it fits. Otherwise the short
// name is taken if it fits whole, or if the cut full name has three characters or fewer and may be
// nothing but dots. A result that short is dropped unless it is the whole short name, so a very
// narrow crest has no name at all.
std::string Eingang_Wappen_Name(int team, int breite) {
  Font* font = Font_Get(kNamenFont);
  const std::string name = team_name(team) ? team_name(team) : "";
  const std::string ganz = Eingang_Editor_Zeile_Passend(font, name.c_str(), breite);
  if (font == nullptr || ganz == name) return ganz;
  // A narrow crest rather shows the short name than a cut long one, and a
  // cut one only while a letter of it is left beside the dots.
  const std::string kurz = Team_Kurzname(team) ? Team_Kurzname(team) : "";
  const std::string kurz_passend = Eingang_Editor_Zeile_Passend(font, kurz.c_str(), breite);
  std::string titel = ganz;
  if (!kurz.empty() && (kurz_passend == kurz || ganz.size() <= 3)) titel = kurz_passend;
  if (titel.size() <= 3 && titel != kurz) return "";
  return Text_Breite(font, titel.c_str()) <= breite ? titel : "";
}

Menue_Kontextmenue* Eingang_Verein_Kontextmenue(Menue_Icon* i) {
  const int k = i->nummer - VEREINE_ICON_WAPPEN;
  if (k < 0 || k >= z.wappen_anzahl) return nullptr;
  const int team = z.wappen_team[k];
  std::snprintf(wappen_titel, sizeof wappen_titel, "Verein \"%s\":", team_name(team));
  daten_menue(wappen_menue, wappen_titel, "Verein löschen"_w, &wappen_gewaehlt, team, -1);
  // A status of 0 switches the delete entry off for the transfer market and the youth team, which
  // have no league to leave.
  if (ist_pseudo_team(team)) wappen_menue.status[1] = 0;
  return &wappen_menue;
}

namespace {

// For this menu the last two arguments are the player and the club he was shown in, as stored by
// Eingang_Spieler_Kontextmenue.
uint8_t spieler_gewaehlt(int eintrag, int32_t, int32_t spnr, int32_t team) {
  if (eintrag == 0) {
    int32_t liste[MAX_TRANSFERMARKTSPIELER];
    // The editor gets the whole squad, not just the position groups switched on in the row.
    const int n = std::min(Teamspieler_Ins_Array(team, liste, MAX_TRANSFERMARKTSPIELER, 0), MAX_TRANSFERMARKTSPIELER);
    Spieler_Edit(liste, n, spnr, 0, team);
    Eingang_Editor_Aenderung(EDITOR_SPIELER);
  } else if (eintrag == 1) {
    Eingang_Spieler_Loeschen(spnr, team);
  }
  beide_reihen();
  return 1;
}

}  // namespace

Menue_Kontextmenue* Eingang_Spieler_Kontextmenue(Menue_Icon* i) {
  const int k = i->nummer - VEREINE_ICON_SPIELER;
  if (k < 0 || k >= z.spieler_anzahl) return nullptr;
  const int spnr = z.spieler_nr[k];
  std::snprintf(spieler_titel, sizeof spieler_titel, "Spieler \"%s\":", Spieler_Name(spnr));
  return daten_menue(spieler_menue, spieler_titel, "Spieler löschen"_w, &spieler_gewaehlt, spnr, z.team);
}

namespace {

uint8_t kategorie_gewaehlt(int eintrag, int32_t, int32_t kategorie, int32_t) {
  Eingang_Kategorie_Setzen(kategorie, eintrag);
  beide_reihen();
  return 1;
}

Menue_Kontextmenue* kategorie_kontext(Menue_Icon* i) {
  const int kategorie = i->nummer - VEREINE_ICON_KATEGORIE;
  Menue_Init_Kontextmenue(&kategorie_menue, kKategorieInfo[kategorie], 0, EINTRAG_AN | EINTRAG_PUNKT,
                          &kategorie_gewaehlt);
  // These counts must match the lengths of the three name lists. Eingang_Kategorie_Setzen clamps
  // with the same numbers.
  const int n = kategorie == 0 ? 17 : kategorie == 1 ? 3 : 14;
  for (int e = 0; e < n; ++e) {
    kategorie_menue.text[e] = kategorie == 0   ? kEigenschaftNamen[e]
                              : kategorie == 1 ? kTeamWertNamen[e]
                                               : kStaerkeNamen[e];
    kategorie_menue.index_1[e] = kategorie;
    // Only the list of the active category shows a mark, so an entry remembered for another
    // category does not look chosen.
    if (z.kategorie == kategorie && z.eintrag[kategorie] == e) kategorie_menue.status[e] |= EINTRAG_MARKIERT;
  }
  return &kategorie_menue;
}

// A pool's menu: a new club of the pool's kind, shown at once.
uint8_t pool_gewaehlt(int, int32_t, int32_t pool, int32_t) {
  const int team = Eingang_Neuer_Verein_Dialog(pool);
  // A negative number means no club was created, and the view stays as it is.
  if (team < 0) return 1;
  Eingang_Pool_Waehlen(pool);
  // Set after Eingang_Pool_Waehlen, which clears the selection and takes the first club of the
  // row. The second rebuild then shows the new club's players.
  z.team = team;
  beide_reihen();
  return 1;
}

char pool_titel[128];

}  // namespace

Menue_Kontextmenue* Eingang_Pool_Kontextmenue(Menue_Icon* i) {
  const int pool = i->nummer - VEREINE_ICON_POOL;
  if (pool < 0 || pool >= VEREINE_POOLS) return nullptr;
  // The pool's info text on one line.
  std::string titel = kPoolInfo[pool];
  // Each ^l becomes a space. The search starts again from the front, which ends because a
  // replacement contains no ^l.
  for (std::size_t p = titel.find("^l"); p != std::string::npos; p = titel.find("^l")) titel.replace(p, 2, " ");
  std::snprintf(pool_titel, sizeof pool_titel, "%s:", titel.c_str());
  Menue_Init_Kontextmenue(&pool_menue, pool_titel, 0, EINTRAG_AN, &pool_gewaehlt);
  pool_menue.text[0] = "Neuen Verein hinzufügen"_w;
  pool_menue.index_1[0] = pool;
  // Countries are no clubs: their pools take none.
  if (pool == 3 || pool == 4) pool_menue.status[0] = 0;
  return &pool_menue;
}

namespace {

Menue_Kontextmenue* pool_kontext(Menue_Icon* i) { return Eingang_Pool_Kontextmenue(i); }

}  // namespace

// ---- State and modes ----------------------------------------------------------------

void Eingang_Vereine_Zuruecksetzen() {
  // The running flag survives the reset. Without it Eingang_Vereine_Beenden would return at once
  // and leave the icons on the screen.
  const bool lief = z.laeuft;
  z = Zustand{};
  z.laeuft = lief;
}

int Eingang_Pool_Modus() { return z.pool; }
int Eingang_Vereine_Team() { return z.team; }
// Changes just the selection. The rows follow at the next build, and the crest build replaces a
// club that is not in its row.
void Eingang_Vereine_Team_Setzen(int team) { z.team = team; }

int Eingang_Staerke_Feldcode(int eintrag) { return eintrag >= 0 && eintrag < 16 ? kStaerkeFeld[eintrag] : -1; }
int Eingang_Eigenschaft_Feldcode(int eintrag) {
  if (eintrag >= 0 && eintrag <= 14) return SP_FLANKEN + eintrag;
  return eintrag == 15 ? SP_GROESSE : eintrag == 16 ? SP_ALTER : -1;
}

namespace {
// The category buttons' state is the editor manager's: one of the three is
// on, and each keeps the entry chosen in its list.
void kategorie_merken() {
  const int m = heim_team();
  // Without a manager there is nobody to store the button state for, and z alone holds it.
  if (m < 0 || !Team_Hat_Manager(m)) return;
  const int k = VEREINE_ICON_KATEGORIE;
  Manager_Icon_Togglebutton_An_Aus(m, k + z.kategorie, 3, k, k + 1, k + 2);
  Manager_Icon_Word_Data_Schreiben(m, k + z.kategorie, static_cast<uint16_t>(z.eintrag[z.kategorie]));
}
}  // namespace

// Stores the choice and then sets the position groups to match the new field. It does not rebuild;
// the callers do that afterwards.
void Eingang_Kategorie_Setzen(int kategorie, int eintrag) {
  if (kategorie < 0 || kategorie > 2) return;
  const int n = kategorie == 0 ? 17 : kategorie == 1 ? 3 : 14;
  z.kategorie = kategorie;
  z.eintrag[kategorie] = std::clamp(eintrag, 0, n - 1);
  kategorie_merken();
  // A keeper's value counts only keepers, any other player value only field players.
  if (kategorie == 1) return;
  // Read after z has been set, because Eingang_Spieler_Feld derives the field from the category
  // and entry just stored.
  const int feld = Eingang_Spieler_Feld();
  const bool torwart = feld == SP_TORWART_STAERKE || (feld >= SP_REFLEXE && feld <= SP_STRAFRAUM);
  z.gruppe[0] = torwart;
  for (int g = 1; g < 4; ++g) z.gruppe[g] = !torwart;
}

// Turns the category into a crest mode: 0 to 2 are the club values, 3 and up are averages over the
// players, and -1 means no height. Strength entry 4, for example, gives mode 7.
int Eingang_Team_Wert_Modus() {
  if (z.kategorie == 1) return z.eintrag[1];
  if (z.kategorie == 2) return 3 + z.eintrag[2];
  return -1;
}

// The player field the cards and averages show. It is -1 while a club value is chosen, and much of
// the row code uses that to tell the two cases apart.
int Eingang_Spieler_Feld() {
  if (z.kategorie == 0) return Eingang_Eigenschaft_Feldcode(z.eintrag[0]);
  if (z.kategorie == 2) return Eingang_Staerke_Feldcode(z.eintrag[2]);
  return -1;
}

void Eingang_Gruppe_Setzen(int gruppe, bool an) {
  if (gruppe >= 0 && gruppe < 4) z.gruppe[gruppe] = an;
}
void Eingang_Gruppe_Klicken(int nummer) {
  if (nummer == VEREINE_ICON_ALLE_FELD || nummer == VEREINE_ICON_GRUPPE) {
    // Keepers and field players are never shown together: one side's
    // switch takes the other side's off.
    const bool torwart = nummer == VEREINE_ICON_GRUPPE;
    z.gruppe[0] = torwart;
    for (int g = 1; g < 4; ++g) z.gruppe[g] = !torwart;
    return;
  }
  const int g = nummer - VEREINE_ICON_GRUPPE;
  if (g < 1 || g > 3) return;
  if (z.gruppe[0]) {  // from the keepers to this one line
    z.gruppe[0] = false;
    for (int k = 1; k < 4; ++k) z.gruppe[k] = k == g;
    return;
  }
  // All three lines can be switched off this way, which leaves the player row empty.
  z.gruppe[g] = !z.gruppe[g];
}
// Bit g stands for group g: 1 for the keepers alone, 2 + 4 + 8 = 14 for all field players.
int Eingang_Gruppen_Bits() {
  int bits = 0;
  for (int g = 0; g < 4; ++g)
    if (z.gruppe[g]) bits |= 1 << g;
  return bits;
}

// ---- Values and heights ---------------------------------------------------------------

void Eingang_Spielerbutton_Min_Max(int feld, int team, int32_t* min, int32_t* max) {
  // The ends of the scale on which a player value is shown and set. Drawing, help texts and drops
  // have to use the same ends, or a card would jump after being let go.
  if (min == nullptr || max == nullptr) {
    Debug_Printf("Eingang_Spielerbutton_Min_Max: Min||Max==NULL!\n");
    return;
  }
  const bool staerke = (feld >= SP_KRAFT && feld <= SP_TORSCHUSS) || feld == SP_KO || feld == SP_IN || feld == SP_TE ||
                       feld == SP_STAERKE || feld == SP_TORWART_STAERKE;
  if (staerke) {
    // A pseudo team has no league level to give a range, so the full 0 to 999 is used.
    if (ist_pseudo_team(team) || team < 0)
      *min = 0, *max = 999;
    else
      Team_Staerke_Grenzen(team, min, max);
  } else if (feld == SP_ALTER) {
    *min = 16, *max = 43;
  } else if (feld == SP_GROESSE) {
    *min = 160, *max = 210;
  } else {
    *min = 0, *max = 99;
  }
}

void Eingang_Min_Max_Visuell_Stadionplaetze(int32_t* min, int32_t* max) {
  if (min == nullptr || max == nullptr) {
    Debug_Printf("Eingang_Min_Max_Visuell_Stadionplaetze: min||max==NULL\n");
    return;
  }
  *min = 0, *max = 45000;
}

// Gives a club's value in the chosen mode together with its scale. Without a mode it gives 0 on a
// scale of 0 to 1, so callers have a scale with some width.
void Eingang_Team_Wert(int team, int32_t* wert, int32_t* min, int32_t* max) {
  const int modus = Eingang_Team_Wert_Modus();
  *wert = 0, *min = 0, *max = 1;
  switch (modus) {
    case 0:
    case 1: {
      // The places the team configuration gives the club's stadium.
      const Team_Stadion_Vorgabe* s = Team_Stadion(team);
      *wert = s ? (modus == 0 ? s->sitzplaetze : s->stehplaetze) : 0;
      // Seats and standing places share one scale, so the crests' heights can be compared between
      // the two modes.
      Eingang_Min_Max_Visuell_Stadionplaetze(min, max);
      return;
    }
    case 2: *wert = Team_Wert(TEAM_STAERKE_VARIANZ, team, 0, WERT_LESEN), *max = 50; return;
    default: break;
  }
  if (modus < 0) return;
  const int feld = Eingang_Spieler_Feld();
  Eingang_Spielerbutton_Min_Max(feld, team, min, max);
  int32_t liste[MAX_TRANSFERMARKTSPIELER];
  // Only the groups switched on count. With no such player the value is 0, which
  // Eingang_Team_Hoehe takes as "no value" if the range starts above 0.
  const int n = spieler_der_gruppen(team, liste, MAX_TRANSFERMARKTSPIELER);
  int64_t summe = 0;
  for (int k = 0; k < n; ++k) summe += Spieler_Wert(feld, liste[k], 0, WERT_LESEN);
  *wert = n > 0 ? static_cast<int32_t>(summe / n) : 0;
}

int Eingang_Team_Hoehe(int team) {
  int32_t v = 0, lo = 0, hi = 1;
  Eingang_Team_Wert(team, &v, &lo, &hi);
  // A club without a value stands at the top of the bar, out of the way.
  if (v < lo) v = hi;
  // A scale without width would mean dividing by zero below.
  if (hi <= lo) return WAPPEN_Y_MAX;
  // Screen coordinates grow downwards, so WAPPEN_Y_MIN, the place of the lowest value, is the
  // larger number. A value at lo lands there, one at hi on WAPPEN_Y_MAX, and one halfway on the
  // middle of the bar.
  const int d = WAPPEN_Y_MIN - WAPPEN_Y_MAX;
  return static_cast<int>(d - static_cast<double>(v - lo) * d / (hi - lo)) + WAPPEN_Y_MAX;
}

std::string Eingang_Spielerkarte_Text(int spnr, int team, int aktuell, bool werte_zeigen) {
  const char* name = Spieler_Name(spnr) ? Spieler_Name(spnr) : "";
  if (team != aktuell && !werte_zeigen) return Temp_Sprintf("?? %s", name);
  return Temp_Sprintf("%d %s", std::max<int32_t>(Spieler_Rueckennummer(spnr), 0), name);
}

int Eingang_Spieler_Hoehe(int spnr, int team) {
  const int feld = Eingang_Spieler_Feld();
  if (feld < 0) return SPIELER_Y_MAX;
  int32_t lo = 0, hi = 0;
  Eingang_Spielerbutton_Min_Max(feld, team, &lo, &hi);
  if (hi <= lo) return SPIELER_Y_MAX;
  // A value outside the club's range is held at its end, so the card stays on the bar.
  const int32_t v = std::clamp(Spieler_Wert(feld, spnr, 0, WERT_LESEN), lo, hi);
  const int d = SPIELER_Y_MIN - SPIELER_Y_MAX;
  return static_cast<int>(d - static_cast<double>(v - lo) * d / (hi - lo)) + SPIELER_Y_MAX;
}

// The way back from a height to a value, in whole per cent of the range. Halfway up a bar of 0 to
// 45000 gives 50 per cent, or 22500, and the smallest step is 450. Heights below the bar give min.
// Heights above it give more than max, and Eingang_Hilfetext_Move_Team uses that to recognise a
// crest leaving the bar.
int32_t Eingang_Wert_Aus_Hoehe(int y, int32_t min, int32_t max, bool wappen) {
  const int balken = wappen ? WAPPEN_Y_MIN - WAPPEN_Y_MAX : SPIELER_Y_MIN - SPIELER_Y_MAX;
  const int d = balken - (y - WAPPEN_Y_MAX);
  const int32_t wert = min + (max - min) * (d * 100 / balken) / 100;
  return std::max(wert, min);
}

std::string Eingang_Hilfetext_Move_Team(int team, int y) {
  int32_t wert = 0, min = 0, max = 1;
  Eingang_Team_Wert(team, &wert, &min, &max);
  const int32_t neu = Eingang_Wert_Aus_Hoehe(y, min, max, true);
  const char* name = team_name(team);
  char text[256];
  // Above the bar the height no longer stands for a value, and the text announces a move to
  // another league.
  if (neu > max) {
    std::snprintf(text, sizeof text, "Team %s in andere Liga verschieben", name);
    return text;
  }
  switch (const int modus = Eingang_Team_Wert_Modus()) {
    case 0: std::snprintf(text, sizeof text, "Anzahl der Sitzplätze von %s:^l%d"_w, name, neu); break;
    case 1: std::snprintf(text, sizeof text, "Anzahl der Stehplätze von %s:^l%d"_w, name, neu); break;
    case 2: std::snprintf(text, sizeof text, "Varianz-Wert von %s:^l%d", name, neu); break;
    default:
      if (modus < 0) {
        Debug_Printf("Eingang_Hilfetext_Move_Team: error!\n");
        return "";
      }
      std::snprintf(text, sizeof text, "%s-Wert von %s:^l%d (%d Prozent)", feld_name(Eingang_Spieler_Feld()), name, neu,
                    max > min ? (neu - min) * 100 / (max - min) : 0);
      break;
  }
  return text;
}

// The same wording as the card's normal help text, but with the value the current height would
// give instead of the stored one.
std::string Eingang_Hilfetext_Spieler(int spnr, int team, int y) {
  const int feld = Eingang_Spieler_Feld();
  if (feld < 0) return "";
  if (attribut_fehlt(feld, spnr)) return kAttributFehlt;
  int32_t min = 0, max = 1;
  Eingang_Spielerbutton_Min_Max(feld, team, &min, &max);
  return spieler_wert_text(feld, Spieler_Name(spnr), Eingang_Wert_Aus_Hoehe(y, min, max, false), min, max);
}

// ---- The rows -----------------------------------------------------------------------

int Eingang_Pool_Teams(int pool, int32_t* teams, int max) {
  const int anzahl = Team_Anzahl();
  if (pool < 0 || pool >= VEREINE_POOLS || anzahl <= 0) return 0;
  // These two pools each hold a single pseudo team, which the loop below would skip.
  if (pool == 5 || pool == 6) {
    const int t = pool == 5 ? Team_Transfermarkt() : Team_Jugendteam();
    if (t < 0 || max < 1) return 0;
    teams[0] = t;
    return 1;
  }
  std::vector<int32_t> liga(static_cast<std::size_t>(anzahl));
  // The two lookups answer different questions: the first decides about the club pools, the second
  // about the two country pools.
  Wettbewerb_Von_Teams(liga.data(), anzahl, true);
  std::vector<int32_t> irgendwo(static_cast<std::size_t>(anzahl));
  Wettbewerb_Von_Teams(irgendwo.data(), anzahl, false);
  // The countries whose clubs play in a league system.
  std::vector<char> mit_liga(static_cast<std::size_t>(anzahl), 0);
  // Has to be finished for all teams before the selection starts, because a club's country may be
  // marked by a team that comes later in the list.
  for (int t = 0; t < anzahl; ++t) {
    const int land = Team_Nation(t);
    if (liga[static_cast<std::size_t>(t)] >= 0 && land >= 0 && land < anzahl)
      mit_liga[static_cast<std::size_t>(land)] = 1;
  }
  const int32_t heim = Eingang_Heimatland();
  int n = 0;
  for (int t = 0; t < anzahl && n < max; ++t) {
    if (Team_Ist_Pseudo(t)) continue;
    const int status = Team_Status(t);
    const int land = Team_Nation(t);
    const bool normal = !(status & (TEAM_STATUS_NATIONALTEAM | TEAM_STATUS_LAND));
    bool ja = false;
    switch (pool) {
      case 0: ja = normal && land == heim && liga[static_cast<std::size_t>(t)] < 0; break;
      case 1:
      case 2:
        if (normal && land != heim && liga[static_cast<std::size_t>(t)] < 0) {
          // A foreign club without a league goes to pool 1 if another club of its country has one,
          // else to pool 2. A club whose country number is out of range goes to pool 2.
          const bool hat = land >= 0 && land < anzahl && mit_liga[static_cast<std::size_t>(land)];
          ja = pool == 1 ? hat : !hat;
        }
        break;
      case 3: ja = (status & TEAM_STATUS_NATIONALTEAM) && irgendwo[static_cast<std::size_t>(t)] < 0; break;
      case 4:
        // A country that also has a national team belongs to pool 3, so it is kept out here and
        // does not appear twice.
        ja = (status & TEAM_STATUS_LAND) && !(status & TEAM_STATUS_NATIONALTEAM) &&
             irgendwo[static_cast<std::size_t>(t)] < 0;
        break;
      default: break;
    }
    if (ja) teams[n++] = t;
  }
  return n;
}

namespace {
// The one icon of an empty row: at the row's start on its base line, disabled,
// with nothing to drag or choose.
void platzhalter_setzen(Menue_Icon& i, int x, int breite) {
  // Both row builders set all these fields again for each icon they show, so entry 0 turns back
  // into a normal crest or card as soon as the row has something to show.
  i.x = static_cast<int16_t>(x);
  i.y = WAPPEN_Y_MAX;
  i.breite = static_cast<int16_t>(breite);
  i.status = STATUS_GESPERRT | STATUS_TRANSPARENT | STATUS_SPAET;
  i.flags = ICON_TABELLE;
  i.move = nullptr;
  i.kontext = nullptr;
}
}  // namespace

// Rebuilds the crest row: collect the clubs of the league or pool, sort them, work out width,
// position and abilities of each icon, and settle which club is selected. The old icons go first,
// because the same table entries are rewritten.
void Eingang_Team_Scrollscreen_Bauen() {
  std::vector<Menue_Icon>& t = wappen_icons();
  if (z.laeuft) reihe_abraeumen(t);
  const int anzahl = std::max(Team_Anzahl(), 1);
  std::vector<int32_t> teams(static_cast<std::size_t>(anzahl));
  int n = 0;
  const int32_t liga = Eingang_Editor_Aktuelle_Liga();
  if (liga == EDITOR_POOL) {
    if (z.pool < 0) {
      Debug_Printf("Eingang_Team_Scrollscreen_Bauen: pool_liga_modus_an==NIX!\n");
      return;
    }
    n = Eingang_Pool_Teams(z.pool, teams.data(), anzahl - 1);
  } else if (liga >= 0) {
    n = std::min(Wettbewerb_Get_Teams(liga, teams.data()), anzahl - 1);
  }
  if (n >= 200) {
    if (!z.wappen_gemeldet && z.laeuft)
      meldung(
          "Aus Speicherplatzgründen können nicht alle Vereinswappen dargestellt werden. Um dies zu beheben, ordnen "
          "Sie bitte den dargestellten Vereinen den Ligen zu. (Diese Meldung erscheint ab nun nicht mehr !)"_w);
    z.wappen_gemeldet = true;
  }
  // Clubs beyond the size of the icon table drop out here, before the sorting, so it is their
  // place in the list and not their name that decides.
  n = std::min(n, VEREINE_MAX_WAPPEN);
  // The row is one screen wide: the crests narrow until all fit.
  z.wappen_breite = kWappenHoehe;
  while (n * (z.wappen_breite + 3) > kWappenBreite && z.wappen_breite > 1) --z.wappen_breite;
  std::stable_sort(teams.begin(), teams.begin() + n,
                   [](int32_t a, int32_t b) { return namens_schluessel(a) < namens_schluessel(b); });
  z.wappen_anzahl = n;
  const int modus = Eingang_Team_Wert_Modus();
  // Crests stand at their value's height only in a mode that has one, and not for countries
  // without a national team, the two pseudo pools or while no league is chosen. National teams in
  // pool 3 do get heights.
  const bool hoehen = modus >= 0 && z.pool != 4 && z.pool != 5 && z.pool != 6 && liga != -1;
  wappen_move.prozedur = &wappen_zug;
  wappen_move.flags = MOVE_PROZEDUR;
  wappen_move.start_prozedur = &wappen_zieh_start;
  wappen_move.x1 = 0, wappen_move.y1 = 39, wappen_move.x2 = 639, wappen_move.y2 = kBasis;
  // The picture a dragged crest shows, as wide as the crests.
  wappen_bild = Bitmap_Befreien(wappen_bild);
  // The old picture is freed at each build because the crest width may have changed. Outside a
  // running editor there is nothing to drag and no new one is made.
  if (z.laeuft) wappen_bild = Bitmap_Anlegen(z.wappen_breite, kWappenHoehe, 16);
  wappen_move.bild = wappen_bild;
  bool team_gezeigt = false;
  for (int k = 0; k < n; ++k) {
    Menue_Icon& i = t[static_cast<std::size_t>(k)];
    const int team = teams[static_cast<std::size_t>(k)];
    z.wappen_team[k] = team;
    // Crests stand 3 pixels apart. Six fit at the full width of 40, since 6 * 43 = 258; seven
    // would need 301 of the 288 pixels and shrink to 38, as 7 * 41 = 287.
    i.x = static_cast<int16_t>(kWappenX + k * (z.wappen_breite + 3));
    i.breite = static_cast<int16_t>(z.wappen_breite);
    i.status = STATUS_GLUEHEN | STATUS_TRANSPARENT | STATUS_SPAET;
    i.flags = ICON_TABELLE;
    i.move = nullptr;
    i.kontext = nullptr;
    if (hoehen) {
      i.y = static_cast<int16_t>(Eingang_Team_Hoehe(team));
      i.flags |= ICON_ZIEHBAR;
      i.move = &wappen_move;
      i.kontext = &Eingang_Verein_Kontextmenue;
    } else {
      i.y = WAPPEN_Y_MAX;
      // Clubs still move between leagues and into the bin in the player modes.
      if (!ist_pseudo_team(team) && z.pool != 4) {
        i.flags |= ICON_ZIEHBAR;
        i.move = &wappen_move;
        i.kontext = &Eingang_Verein_Kontextmenue;
      }
    }
    if (team == z.team) team_gezeigt = true;
  }
  // A pseudo team's pool shows its players at once; else the first club when
  // the one shown is not in the row.
  if (n > 0 && (ist_pseudo_team(teams[0]) || !team_gezeigt)) z.team = teams[0];
  if (n == 0) z.team = -1;
  // Up to here only z and the table have changed, so the selection and the list are right even
  // when the editor is not on the screen.
  if (!z.laeuft) return;
  if (n == 0) platzhalter_setzen(t[0], kWappenX, kWappenHoehe);
  // At least one icon is added, as an empty row shows its placeholder in entry 0.
  for (int k = 0; k < std::max(n, 1); ++k) Menue_Screen_Icon_Hinzufuegen(&t[static_cast<std::size_t>(k)]);
}

namespace {
// The position filters mean nothing to a club value: they wait, darkened,
// until a player category is chosen again.
void filter_sperren() {
  const bool gesperrt = Eingang_Spieler_Feld() < 0;
  // Runs over the kept table and changes just the lock bit, leaving the rest of each switch's
  // status alone.
  for (Menue_Icon& i : feste()) {
    const bool filter = (i.nummer >= VEREINE_ICON_GRUPPE && i.nummer < VEREINE_ICON_GRUPPE + 4) ||
                        i.nummer == VEREINE_ICON_ALLE_FELD;
    if (!filter) continue;
    if (gesperrt)
      i.status |= STATUS_GESPERRT;
    else
      i.status &= static_cast<uint16_t>(~STATUS_GESPERRT);
  }
}
}  // namespace

void Eingang_Spieler_Scrollscreen_Bauen() {
  // Done here because the player row is rebuilt after each change of category, so the filters
  // cannot lag behind it.
  filter_sperren();
  std::vector<Menue_Icon>& t = spieler_icons();
  if (z.laeuft) reihe_abraeumen(t);
  int n = z.team >= 0 ? spieler_der_gruppen(z.team, z.spieler_nr, VEREINE_MAX_SPIELER + 1) : 0;
  if (n > VEREINE_MAX_SPIELER) {
    n = VEREINE_MAX_SPIELER;
    if (!z.spieler_gemeldet && z.laeuft)
      meldung(
          "Aus Speicherplatzgründen können nicht mehr als 100 Transfermarktspieler eingesetzt werden (Diese Meldung "
          "erscheint ab nun nicht mehr !)."_w);
    z.spieler_gemeldet = true;
  }
  z.spieler_anzahl = n;
  // Starts from the full width at each build, so cards grow again when players leave. Five fit at
  // 56 pixels, as 5 * 59 = 295 of 312; six shrink to 49, as 6 * 52 = 312; eleven shrink to 25.
  z.spieler_breite = 56;
  while (n * (z.spieler_breite + 3) > kSpielerBreite && z.spieler_breite > 1) --z.spieler_breite;
  // With a club value chosen the players have nothing to show as a height, and the cards stand in
  // one line.
  const bool flach = Eingang_Spieler_Feld() < 0;
  spieler_move.prozedur = &spieler_zug;
  spieler_move.flags = MOVE_PROZEDUR;
  spieler_move.start_prozedur = &spieler_zieh_start;
  spieler_move.x1 = 0, spieler_move.y1 = 39, spieler_move.x2 = 639, spieler_move.y2 = SPIELER_Y_MIN + kSpielerHoehe;
  spieler_bild = Bitmap_Befreien(spieler_bild);
  if (z.laeuft) spieler_bild = Bitmap_Anlegen(z.spieler_breite, kSpielerHoehe, 16);
  spieler_move.bild = spieler_bild;
  for (int k = 0; k < n; ++k) {
    Menue_Icon& i = t[static_cast<std::size_t>(k)];
    i.x = static_cast<int16_t>(kSpielerX + k * (z.spieler_breite + 3));
    i.breite = static_cast<int16_t>(z.spieler_breite);
    i.y = static_cast<int16_t>(flach ? SPIELER_Y_MAX : Eingang_Spieler_Hoehe(z.spieler_nr[k], z.team));
    i.status = STATUS_GLUEHEN | STATUS_TRANSPARENT | STATUS_SPAET;
    // Cards can be dragged in the pseudo teams too. The refusal comes at the drop, when
    // Eingang_Spieler_Verschieben or Eingang_Spieler_Loeschen shows its message.
    i.flags = ICON_TABELLE | ICON_ZIEHBAR;
    i.move = &spieler_move;
    i.kontext = &Eingang_Spieler_Kontextmenue;
  }
  if (!z.laeuft) return;
  if (n == 0) platzhalter_setzen(t[0], kSpielerX, 56);
  for (int k = 0; k < std::max(n, 1); ++k) Menue_Screen_Icon_Hinzufuegen(&t[static_cast<std::size_t>(k)]);
}

void Eingang_Pool_Waehlen(int pool) {
  if (pool < 0 || pool >= VEREINE_POOLS) return;
  z.pool = pool;
  // Clearing the selection makes the crest build take the first club of the new pool.
  z.team = -1;
  // Must come before the rebuild, because the crest row asks the editor which league is shown and
  // reads z.pool only when the answer is EDITOR_POOL.
  Eingang_Editor_Liga_Setzen(EDITOR_POOL);
  beide_reihen();
}

void Eingang_Vereine_Liga_Gewaehlt() {
  // Expects the editor's league to be set already; leaving the pool puts its switch out and lets
  // the rows follow the league.
  z.pool = -1;
  beide_reihen();
}

void Eingang_Vereine_Starten(int team) {
  z.team = team;
  // Must be set before the two builds, which add icons only while the editor runs.
  z.laeuft = true;
  kategorie_merken();
  Menue_Screen_Icons_Hinzufuegen(feste().data());
  Eingang_Team_Scrollscreen_Bauen();
  Eingang_Spieler_Scrollscreen_Bauen();
}

// Clears the screen while z.laeuft is still true and frees the drag pictures last, once no icon on
// the screen can use them. The pointers in the drag descriptions are cleared before the bitmaps
// go. A second call does nothing.
void Eingang_Vereine_Beenden() {
  if (!z.laeuft) return;
  Eingang_Hilfe(false, nullptr);
  reihe_abraeumen(wappen_icons());
  reihe_abraeumen(spieler_icons());
  Menue_Screen_Icons_Loeschen(feste().data());
  z.laeuft = false;
  wappen_move.bild = spieler_move.bild = nullptr;
  wappen_bild = Bitmap_Befreien(wappen_bild);
  spieler_bild = Bitmap_Befreien(spieler_bild);
}

// Shows, changes or hides the panel. It is called for each movement of a drag, so an unchanged
// text returns early and a changed one refreshes the panel alone; hiding it redraws the whole
// screen to bring back what it covered.
void Eingang_Hilfe(bool zeigen, const char* text) {
  Menue_Icon& i = hilfe_icon();
  const bool da = Menue_Screen_Icon_Ist_Vorhanden(VEREINE_ICON_HILFE);
  if (!zeigen) {
    z.hilfe.clear();
    if (da) {
      Menue_Screen_Icon_Loeschen(-1, &i, 0);
      neu_zeichnen();
    }
    return;
  }
  const std::string neu = text ? text : "";
  if (da && neu == z.hilfe) return;
  z.hilfe = neu;
  // The text is kept even when nothing can be shown, and Eingang_Hilfe_Text still returns it.
  if (!z.laeuft) return;
  if (!da) Menue_Screen_Icon_Hinzufuegen(&i);
  Menue_Screen_Icon_Refresh_Anfordern(REFRESH_BITTE, VEREINE_ICON_HILFE);
}

const std::string& Eingang_Hilfe_Text() { return z.hilfe; }

// ---- Changes -------------------------------------------------------------------------

bool Eingang_Team_Liga_Wechseln(int team, int32_t liga) {
  if (team < 0 || team >= Team_Anzahl() || ist_pseudo_team(team)) return false;
  const int32_t alt = Wettbewerb_Von_Team(team, true);
  // There is nothing to do if the club is already there. A club in no league has alt < 0 and so
  // already counts as being in the pool.
  if (alt == liga || (alt < 0 && liga == EDITOR_POOL)) return false;
  int32_t min_alt = 0, max_alt = 0;
  // Read before the move, because afterwards the club's range is that of its new level and the old
  // one could not be found out.
  Team_Staerke_Grenzen(team, &min_alt, &max_alt);
  // Into the new league (a pool is no league) and out of the old one.
  if (!Config_Modify_Team_Wechseln(team, alt, Wettbewerb_Zeiger(liga) ? liga : -1)) return false;
  // A club in a league of another country takes that country's nation; the
  // players follow when the manager wants them to.
  if (const Wettbewerb_Daten* w = Wettbewerb_Zeiger(liga)) {
    if (w->LAND >= 0 && w->LAND != Team_Nation(team)) {
      if (frage("Soll bei sämtlichen Spielern des Teams das Heimatland auf die Nation der neuen Liga umgestellt "
                "werden ?"_w,
                nullptr, nullptr)) {
        int32_t liste[MAX_TRANSFERMARKTSPIELER];
        const int n = std::min(Teamspieler_Ins_Array(team, liste, MAX_TRANSFERMARKTSPIELER, 0),
                               MAX_TRANSFERMARKTSPIELER);
        for (int k = 0; k < n; ++k) Spieler_Wert(SP_NATION, liste[k], w->LAND, WERT_SCHREIBEN);
        Eingang_Editor_Aenderung(EDITOR_SPIELER);
      }
      // The club takes the new country whatever the answer was; the question is about its players
      // alone.
      Team_Wert(TEAM_NATION, team, w->LAND, WERT_SCHREIBEN);
    }
  }
  // The players take the strength range of the club's new level.
  Team_Saisonstart_Werte(-1, -1);
  // Read after the season values have been worked out again, so that the range belongs to the new
  // league.
  int32_t min_neu = 0, max_neu = 0;
  Team_Staerke_Grenzen(team, &min_neu, &max_neu);
  if (max_neu != max_alt) {
    // The -1 in place of a player means the whole squad.
    Eingang_Spieler_Staerken_Umrechnen(team, -1, min_alt, max_alt, min_neu, max_neu);
    Eingang_Editor_Aenderung(EDITOR_SPIELER);
  }
  Eingang_Editor_Aenderung(EDITOR_TEAMS);
  Eingang_Editor_Aenderung(EDITOR_LIGEN);
  Eingang_Ligasystem_Bauen(false);
  return true;
}

bool Eingang_Spieler_Verschieben(int spnr, int von, int nach) {
  // The club on show is checked as well as both ends of the move, so no player can be moved while
  // a pseudo team is open.
  if (ist_pseudo_team(von) || ist_pseudo_team(nach) || ist_pseudo_team(z.team)) {
    meldung(kPseudoMeldung);
    return false;
  }
  if (von < 0 || nach < 0 || von == nach || Teamspieler_Ist_Im_Team(von, spnr) < 0) return false;
  // He joins the new club before he leaves the old one. If the new club cannot take him, the
  // function ends here and he is still where he was.
  if (!Teamspieler_Kommt_Oder_Geht(spnr, nach, 1, -1, 0, 12, von, false)) return false;
  Teamspieler_Kommt_Oder_Geht(spnr, von, 0, -1, 0, 0, -1, false);
  // He keeps his place among his team mates: a player of a weaker club is as
  // far up the stronger club's range as he was up his old one's.
  int32_t min_alt = 0, max_alt = 0, min_neu = 0, max_neu = 0;
  Team_Staerke_Grenzen(von, &min_alt, &max_alt);
  Team_Staerke_Grenzen(nach, &min_neu, &max_neu);
  Eingang_Spieler_Staerken_Umrechnen(nach, spnr, min_alt, max_alt, min_neu, max_neu);
  Eingang_Editor_Aenderung(EDITOR_SPIELER);
  Eingang_Editor_Aenderung(EDITOR_TEAMS);
  return true;
}

// Carries strengths from one range over to another, for one player if spnr is given, else for the
// whole squad of team. From 200 to 400 into 300 to 700 the factor is 2, so 250 becomes 300 + 50 *
// 2 = 400.
void Eingang_Spieler_Staerken_Umrechnen(int team, int spnr, int32_t omin, int32_t omax, int32_t nmin, int32_t nmax) {
  if (omax == nmax && omin == nmin) return;
  // An old range of one value has no place in it to keep: the players stand
  // at the bottom of the new range.
  const double faktor = omax > omin ? static_cast<double>(nmax - nmin) / (omax - omin) : 0.0;
  int32_t liste[MAX_TRANSFERMARKTSPIELER];
  int n = 0;
  if (spnr >= 0) {
    liste[n++] = spnr;
  } else if (team >= 0) {
    n = std::min(Teamspieler_Ins_Array(team, liste, MAX_TRANSFERMARKTSPIELER, 0), MAX_TRANSFERMARKTSPIELER);
  }
  for (int k = 0; k < n; ++k) {
    int32_t block[SP_ATTRIBUT_BLOCK] = {};
    // The whole block is read, changed in part and written back, so words that are not converted
    // keep their values.
    Spieler_Attribut(liste[k], block, WERT_LESEN);
    // A keeper has one strength; the unused words stay as they are.
    const int worte = Spieler_Art(liste[k]) == 0 ? 1 : SP_ANZAHL_HAUPTATTRIBUTE;
    for (int a = 0; a < worte; ++a) {
      const double neu = nmin + (block[a] - omin) * faktor;
      // A value that lay outside the old range would land outside the new one too, so it is held
      // at the ends.
      block[a] = std::clamp(static_cast<int32_t>(neu), nmin, nmax);
    }
    Spieler_Attribut(liste[k], block, WERT_SCHREIBEN);
  }
}

bool Eingang_Spieler_Loeschen(int spnr, int team) {
  if (ist_pseudo_team(team)) {
    meldung(kPseudoMeldung);
    return false;
  }
  if (team < 0 || Teamspieler_Ist_Im_Team(team, spnr) < 0) return false;
  // The record stays; a player in no club is in no set the editor writes.
  Teamspieler_Kommt_Oder_Geht(spnr, team, 0, -1, 0, 0, -1, false);
  // Taking a player out marks every kind of editor data as changed, not just the players.
  for (int art = 0; art < EDITOR_ARTEN; ++art) Eingang_Editor_Aenderung(art);
  return true;
}

void Eingang_Team_Wert_Setzen(int team, int y) {
  const int modus = Eingang_Team_Wert_Modus();
  if (modus < 0 || team < 0) return;
  int32_t v = 0, lo = 0, hi = 1;
  Eingang_Team_Wert(team, &v, &lo, &hi);
  // Measured on the same scale as the crest's height, so the crest comes to rest where it was
  // dropped, give or take the rounding. For a drop from wappen_zug the value cannot pass hi, as y
  // is not above the bar.
  const int32_t wert = Eingang_Wert_Aus_Hoehe(y, lo, hi, true);
  switch (modus) {
    case 0:
    case 1: {
      const Team_Stadion_Vorgabe* s = Team_Stadion(team);
      if (s == nullptr) return;
      // The call sets both kinds of places, so the kind that was not dragged is passed on
      // unchanged.
      Team_Stadion_Plaetze_Setzen(team, modus == 0 ? wert : s->sitzplaetze, modus == 1 ? wert : s->stehplaetze);
      break;
    }
    case 2: Team_Wert(TEAM_STAERKE_VARIANZ, team, wert, WERT_SCHREIBEN); break;
    default: {
      const int feld = Eingang_Spieler_Feld();
      // The target average is kept between 5 and 999 whatever the range of the club allows.
      const int32_t ziel = std::clamp<int32_t>(wert, 5, 999);
      // Only the position groups switched on, as the crest's height shows them.
      Team_K_I_T_Variieren(feld, team, ziel, Eingang_Gruppen_Bits());
      Eingang_Editor_Aenderung(EDITOR_SPIELER);
      // Only player records have changed in this case, so teams and leagues are not marked below.
      return;
    }
  }
  Eingang_Editor_Aenderung(EDITOR_TEAMS);
  Eingang_Editor_Aenderung(EDITOR_LIGEN);
}

void Eingang_Spieler_Wert_Setzen(int spnr, int team, int y) {
  const int feld = Eingang_Spieler_Feld();
  if (feld < 0) return;
  int32_t lo = 0, hi = 0;
  Eingang_Spielerbutton_Min_Max(feld, team, &lo, &hi);
  const int32_t wert = Eingang_Wert_Aus_Hoehe(y, lo, hi, false);
  // The total strength and the three combined values are changed through Spieler_K_I_T_Variieren;
  // a single field is written directly.
  if (feld == SP_STAERKE || feld == SP_KO || feld == SP_TE || feld == SP_IN)
    Spieler_K_I_T_Variieren(spnr, feld, wert, 0);
  else
    Spieler_Wert(feld, spnr, wert, WERT_SCHREIBEN);
  Eingang_Editor_Aenderung(EDITOR_SPIELER);
}

// Looks for ordinary clubs with fewer than eleven players and asks about each one found. The first
// answer ends the search so that the club can be put right, the other goes on to the next. The
// result is false as soon as one club is short, whichever answer was given.
bool Eingang_Spielerzahl_Pruefen() {
  bool ok = true;
  for (int t = 0; t < Team_Anzahl(); ++t) {
    if (!Team_Ist_Normal(t, 0) || Team_Ist_Pseudo(t)) continue;
    const int n = Teamspieler_Ins_Array(t, nullptr, 0, 0);
    if (n >= 11) continue;
    ok = false;
    if (frage(Temp_Sprintf(" %d Spieler bei %s zuwenig ! Möchten Sie das sofort korrigieren oder erst prüfen, ob "
                           "noch weitere Teams die falsche Spielerzahl haben ?"_w,
                           11 - n, team_name(t)),
              Temp_Sprintf("Erst mal %s wieder in Ordnung bringen !", team_name(t)), "Laß mal weiter sehen..."_w))
      break;
  }
  return ok;
}
