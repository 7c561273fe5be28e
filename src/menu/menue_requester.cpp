#include "menu/menue_requester.h"

#include <cstdarg>
#include <string>

#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "graphics/font.h"
#include "graphics/screen.h"
#include "graphics/sound_slots.h"
#include "graphics/text.h"
#include "graphics/text_block.h"
#include "host/host.h"
#include "menu/haken.h"
#include "menu/menue_check.h"
#include "menu/menue_navigation.h"
#include "menu/menue_rahmen.h"
#include "menu/menue_zeichnen.h"
#include "platform/anzeige.h"
#include "platform/debug.h"
#include "platform/fenster.h"
#include "platform/maus.h"
#include "platform/temp.h"
#include "platform/timer.h"

uint8_t Menue_Requester_Unterdrueckt = 0;

namespace {

constexpr uint32_t KNOPF_FLAGS = ICON_TABELLE | ICON_OHNE_SOUND | ICON_RECHTS_DEFAULT;
// The buttons' places: yes at the left, no (and a notice's OK) at the right.
constexpr int16_t KNOPF_LINKS = 110, KNOPF_RECHTS = 431;
// Sound slots: the question's and the notice's chime, the buzz of other
// messages, and the buttons' clicks.
constexpr int SOUND_FRAGE = 3, SOUND_MELDUNG = 2, SOUND_ANDERE = 11;
constexpr int SOUND_JA = 4, SOUND_NEIN = 5, SOUND_OK = 4;

Menue_Icon requester_icon(int16_t nummer, int32_t bild, int16_t x, int16_t y, int16_t breite, int16_t hoehe,
                          uint8_t ebene, Menue_Icon_Prozedur klick) {
  Menue_Icon i;
  i.nummer = nummer;
  i.bild = bild;
  i.flags = klick ? KNOPF_FLAGS : ICON_TABELLE | ICON_RECHTS_DEFAULT;
  i.x = x, i.y = y;
  i.breite = breite, i.hoehe = hoehe;
  i.ebene = ebene;
  i.klick = klick;
  if (klick) i.status = STATUS_GLUEHEN;
  return i;
}

Menue_Icon panel_icon() {
  // The picture reaches from the crest to the right of the no button.
  Menue_Icon i = requester_icon(REQUESTER_PANEL, 4120, 97, 80, 354, 146, 24, nullptr);
  i.flags |= ICON_ABDUNKELN;
  // The texts go over the panel's picture.
  i.status = STATUS_SPAET;
  i.refresh_prozedur = &Menue_Requester_Text_Refresh;
  return i;
}

// The crest names the club asked: the club's help, as on the frame's name panels.
const char* wappen_hilfe(Menue_Icon* icon) {
  const int team = icon ? icon->laufzeit[0] : -1;
  return team >= 0 ? Menue_Spiel_Haken.Team_Hilfetext(team) : nullptr;
}

// Inside the two frames: their pictures' edges stay visible around what is
// drawn there.
constexpr int RAHMEN_RAND = 3;

// The asked club's crest in its frame; a club whose crest picture cannot be
// found is named there by its short name, never left as an empty frame.
void wappen_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* seite = Menue_Screen_Seite();
  const int team = icon ? icon->laufzeit[0] : -1;
  if (seite == nullptr || team < 0) return;
  const int x = icon->x + RAHMEN_RAND, y = icon->y + RAHMEN_RAND;
  const int breite = icon->breite - 2 * RAHMEN_RAND, hoehe = icon->hoehe - 2 * RAHMEN_RAND;
  if (Bitmap* wappen = Text_Bild_Wappen_Zeichnen(team, nullptr, 0, 0, 1, breite, hoehe)) {
    Bitmap_Blit_Transparent(wappen, 0, 0, wappen->breite, wappen->hoehe, seite, x + (breite - wappen->breite) / 2,
                            y + (hoehe - wappen->hoehe) / 2);
    Bitmap_Befreien(wappen);
    return;
  }
  const Menue_Spiel_Anbindung& spiel = Menue_Spiel_Haken;
  const char* kurz = spiel.Team_String(194, team);
  if (kurz == nullptr || !*kurz) kurz = spiel.Team_String(193, team);
  if (kurz == nullptr || !*kurz) return;
  Font* font = Font_Get(MENUE_FONT);
  std::string name = kurz;
  while (name.size() > 1 && Text_Breite(font, name.c_str()) > breite) name.pop_back();
  const int w = Text_Breite(font, name.c_str());
  Text_Ausgabe(seite, font, "^c%05d%s", x + (breite - w) / 2, y + hoehe / 2 + 4,
               static_cast<int>(Grafik_Farbe(3, 3, 3)), name.c_str());
}

Menue_Icon wappen_icon() {
  Menue_Icon i = requester_icon(REQUESTER_WAPPEN, 4125, 132, 97, 43, 43, 25, nullptr);
  i.hilfe = &wappen_hilfe;
  i.status = STATUS_SPAET;
  i.refresh_prozedur = &wappen_refresh;
  return i;
}

// The head of the asked club's manager in the portrait frame; the frame's
// head-and-shoulders outline stays only while no picture of him can be found.
void portrait_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* seite = Menue_Screen_Seite();
  const int team = icon ? icon->laufzeit[0] : -1;
  if (seite == nullptr || team < 0) return;
  Menue_Manager_Kopf_Zeichnen(seite, team, icon->x + RAHMEN_RAND, icon->y + RAHMEN_RAND, icon->breite - 2 * RAHMEN_RAND,
                              icon->hoehe - 2 * RAHMEN_RAND);
}

Menue_Icon portrait_icon() {
  Menue_Icon i = requester_icon(REQUESTER_PORTRAIT, 4126, 416, 97, 30, 40, 25, nullptr);
  i.status = STATUS_SPAET;
  i.refresh_prozedur = &portrait_refresh;
  return i;
}

// The question's room: below the header's line, above the line over the
// buttons (a text that ran on into the buttons' row ran into the buttons), as
// wide as the panel inside its edges: the portrait's frame stands above it.
constexpr int FRAGE_LINKS = 135, FRAGE_RECHTS = 505, FRAGE_OBEN = 153, FRAGE_UNTEN = 268;
constexpr uint8_t FRAGE_FLAGS = TEXT_BLOCK_BLOCKSATZ | TEXT_BLOCK_TRENNEN;
// The requester's font, and the smaller one for a text too long for it.
constexpr int FRAGE_FONT = 2, FRAGE_FONT_KLEIN = 3;

// Whether the text is set whole in the room with this font: set once where
// nobody sees it.
bool passt_in_den_raum(Font* font, const char* text) {
  Bitmap* probe = Bitmap_Anlegen(FRAGE_RECHTS + 8, FRAGE_UNTEN + 24, 16);
  if (probe == nullptr) return true;
  // The probe is never shown: a line it sets past its edge is no text cut.
  const Text_Ueberlauf_Gewollt ungesehen;
  Text_Block_Zeichnen(probe, font, text, FRAGE_LINKS, FRAGE_RECHTS, FRAGE_OBEN, FRAGE_UNTEN, 0, FRAGE_FLAGS);
  const bool ganz = Text_Block_Ueberlauf() == 0;
  Bitmap_Befreien(probe);
  return ganz;
}

Font* frage_schrift(const char* text) {
  Font* font = Font_Get(FRAGE_FONT);
  Font* klein = Font_Get(FRAGE_FONT_KLEIN);
  if (font == nullptr || klein == nullptr || passt_in_den_raum(font, text)) return font;
  return klein;
}

Menue_Icon ende() {
  Menue_Icon i;
  i.nummer = -1;
  return i;
}

// What the panel shows while it is up.
const char* frage = "";
int frage_team = -1;
int frage_ohne_portrait = 0;
bool skript_bedient = false;

const Team_Requester_Anbindung& team_haken = Team_Requester_Haken;

bool hat_lokalen_manager(int team) { return team_haken.Team_Hat_Manager(team) && team_haken.Team_Ist_Lokal(team); }

// A requester nobody can see answers at once.
bool sofort_antworten() { return Menue_Screen_Seite() == nullptr || (host::headless() && !skript_bedient); }

void warten_bis_losgelassen(int tasten) { Maus_Loslassen_Abwarten(tasten); }

Menue_Icon* tabelle_icon(int nummer) { return Menue_Icon_In_Tabelle_Suchen(nummer, Menue_Requester_Tabelle); }

const char* team_text(int code, int team) {
  const Menue_Spiel_Anbindung& spiel = Menue_Spiel_Haken;
  const char* t = team >= 0 ? spiel.Team_String(code, team) : nullptr;
  return t ? t : "";
}

// No icon of the toolkit stands on the screen (a match day's view or team
// screen, the start screen): the page shows a picture of its own.
bool nur_eine_seite() {
  for (int n = 0; n <= MENUE_ICON_MAX; ++n)
    if (Menue_Screen.auf_schirm[n]) return false;
  return true;
}

// The page a panel stands over when no icons are under it: put back whole
// once the panel has gone, where the menus would draw their empty frame.
Bitmap* seite_darunter = nullptr;

void schalten(Menue_Icon* i, bool an) {
  if (an)
    i->status &= static_cast<uint16_t>(~STATUS_AUS);
  else
    i->status |= STATUS_AUS;
}

}  // namespace

Menue_Icon Menue_Requester_Tabelle[8] = {
    requester_icon(REQUESTER_JA, 4121, KNOPF_LINKS, 282, 80, 22, 25, &Menue_Requester_Klick),
    requester_icon(REQUESTER_NEIN, 4122, KNOPF_RECHTS, 282, 80, 22, 25, &Menue_Requester_Klick),
    requester_icon(REQUESTER_OK, 4123, KNOPF_RECHTS, 282, 80, 22, 25, &Menue_Requester_Klick),
    requester_icon(REQUESTER_HINWEIS, 4124, KNOPF_LINKS, 282, 22, 22, 26, nullptr),
    wappen_icon(),
    portrait_icon(),
    panel_icon(),
    ende(),
};

void Menue_Requester_Skript_Bedienen(bool an) { skript_bedient = an; }
bool Menue_Requester_Skript_Bedient() { return skript_bedient; }
const char* Menue_Requester_Frage() { return frage; }

namespace {

// `ja_bleibt`: a question whose yes keeps what the player has just done. Its
// yes stands where a notice's OK stands and is its default: a player clicking
// through a row of notices, or answering with the right button, keeps what
// he did.
int requester(int art, int team, const char* text, const char* ja_info, const char* nein_info, int ohne_portrait,
              bool ja_bleibt) {
  if (Menue_Requester_Unterdrueckt) return 1;
  if (team != -1 && !hat_lokalen_manager(team)) return 1;
  if (text == nullptr) text = "";

  const int32_t altes_team = Aktuelles_Team;
  const int start = Team_Requester_Start(team, nullptr);
  // Before any manager sits at a club (the start screen) a notice without
  // portrait still comes in the game's own requester.
  if (start == -1 && !(team == -1 && ohne_portrait)) return Team_Requester(art, -1, "%s", text);

  const bool frage_art = art == REQUESTER_FRAGE;
  const bool ja_standard = frage_art && ja_bleibt;
  if (sofort_antworten()) {
    // Headless: the default button, the yes button only where yes keeps what was done.
    Debug_Printf("Menue_Requester (Team %d): %s\n", start, text);
    Debug_Printf("Menue_Requester: Antwort \"%s\"\n", ja_standard ? (ja_info ? ja_info : "Ja")
                                                      : frage_art ? (nein_info ? nein_info : "Nein")
                                                                  : (ja_info ? ja_info : "OK"));
    return ja_standard ? 1 : 0;
  }

  warten_bis_losgelassen(1);
  Aktuelles_Team = start;
  frage = text;
  frage_team = start;
  frage_ohne_portrait = ohne_portrait;

  Menue_Icon* ja = tabelle_icon(REQUESTER_JA);
  Menue_Icon* nein = tabelle_icon(REQUESTER_NEIN);
  Menue_Icon* ok = tabelle_icon(REQUESTER_OK);
  Menue_Icon* hinweis = tabelle_icon(REQUESTER_HINWEIS);
  Menue_Icon* portrait = tabelle_icon(REQUESTER_PORTRAIT);
  Menue_Icon* wappen = tabelle_icon(REQUESTER_WAPPEN);
  Menue_Icon* panel = tabelle_icon(REQUESTER_PANEL);
  schalten(portrait, !ohne_portrait);
  // A notice for no club in particular has no crest: its frame is not left
  // standing empty.
  schalten(wappen, !ohne_portrait && start >= 0);
  ja->info = ja_info ? ja_info : "Ja";
  ok->info = ja_info ? ja_info : "OK";
  nein->info = nein_info ? nein_info : "Nein";
  const Menue_Manager_Anbindung& manager = Menue_Manager_Haken;
  for (Menue_Icon* i : {ja, nein, ok, hinweis}) {
    schalten(i, true);
    if (Menue_Screen.manager >= 0) manager.Manager_Icon_Button_An_Aus(Menue_Screen.manager, i->nummer, 0);
  }
  ja->x = ja_standard ? KNOPF_RECHTS : KNOPF_LINKS;
  nein->x = ja_standard ? KNOPF_LINKS : KNOPF_RECHTS;
  // A right click anywhere on the requester presses its default button.
  const int16_t standard = ja_standard ? REQUESTER_JA : frage_art ? REQUESTER_NEIN : REQUESTER_OK;
  schalten(frage_art ? ok : ja, false);
  schalten(frage_art ? hinweis : nein, false);
  for (Menue_Icon* i = Menue_Requester_Tabelle; i->nummer != -1; ++i) i->default_icon = standard;
  Sound_Slot_Spielen(frage_art ? SOUND_FRAGE : art == REQUESTER_MELDUNG ? SOUND_MELDUNG : SOUND_ANDERE, 320);

  Menue_Aktiv_Vergessen();
  // Over a page of no icons (a match day's view, a team screen) the question
  // stands over that page, darkened, and the page comes back as it was.
  Bitmap* seite = Menue_Screen_Seite();
  Bitmap* darunter = nullptr;
  if (nur_eine_seite() && seite != nullptr && (darunter = Bitmap_Anlegen(seite->breite, seite->hoehe, seite->bits))) {
    Bitmap_Blit(seite, 0, 0, seite->breite, seite->hoehe, darunter, 0, 0);
    // The page is the picture as it stands, not yet darkened by a panel.
    Menue_Schirm_Abdunkeln_Aufheben(nullptr, 0);
  }
  Bitmap* vorige = seite_darunter;
  seite_darunter = darunter;
  Menue_Screen_Icons_Hinzufuegen(Menue_Requester_Tabelle);
  wappen->laufzeit[0] = static_cast<int16_t>(ohne_portrait ? -1 : start);
  portrait->laufzeit[0] = static_cast<int16_t>(start);
  const bool normal = Menue_Requester_Schleife(REQUESTER_PANEL);
  const int antwort = panel->laufzeit[0];
  // A loop that was abandoned leaves the requester behind.
  if (Menue_Screen_Icon_Ist_Vorhanden(REQUESTER_PANEL)) Menue_Screen_Icons_Loeschen(Menue_Requester_Tabelle);
  seite_darunter = vorige;
  if (darunter != nullptr) {
    Menue_Schirm_Abdunkeln_Aufheben(darunter, 0);
    Bitmap_Blit(darunter, 0, 0, darunter->breite, darunter->hoehe, seite, 0, 0);
    Screen_Rechteck_Zeigen(0, 0, darunter->breite, darunter->hoehe);
    Bitmap_Befreien(darunter);
  }
  panel->laufzeit[0] = -1;
  Debug_Printf("Menue_Requester: Antwort \"%s\"\n", !normal                     ? "keine"
                                                    : antwort == REQUESTER_JA   ? ja->info
                                                    : antwort == REQUESTER_NEIN ? nein->info
                                                                                : ok->info);
  frage = "";
  Aktuelles_Team = altes_team;
  return normal && antwort == REQUESTER_JA ? 1 : 0;
}

}  // namespace

int Menue_Requester(int art, int team, const char* text, const char* ja_info, const char* nein_info,
                    int ohne_portrait) {
  return requester(art, team, text, ja_info, nein_info, ohne_portrait, false);
}

int Menue_Requester_Ja_Bleibt(int team, const char* text, const char* ja_info, const char* nein_info) {
  return requester(REQUESTER_FRAGE, team, text, ja_info, nein_info, 0, true);
}

bool Menue_Requester_Schleife(int nummer) {
  // Shown once it stands whole: a click on the part already shown would
  // count among those made before it stood.
  Eingabe_Bild_Zurueckhalten();
  // Over a page of its own only the panel is drawn: the menus' background
  // would empty it.
  if (seite_darunter != nullptr)
    Menue_Screen_Refresh(0, 0, -1, -1);
  else
    Menue_Screen_Ganz_Neu_Zeichnen();
  // Only what the player does once he sees the panel answers it: a press made
  // before it stood on the screen (where its button was to come, while the
  // page under it still showed) is not one of his answers.
  Eingabe_Vor_Dem_Bild_Verwerfen();
  // From here on the question waits for its answer.
  if (nummer == REQUESTER_PANEL) Debug_Printf("Menue_Requester (Team %d) wartet\n", frage_team);
  uint8_t letztes = 0;
  for (;;) {
    if (Menue_Requester_Unterdrueckt) {
      Menue_Aktiv_Vergessen();
      return false;
    }
    Menue_Nachricht_Oder_Ruhe(letztes);
    if (letztes != 0) Menue_Screen_Refresh(0, 0, -1, -1);
    letztes = Menue_Icons_Check(-1);
    if (Beenden_Flag) return false;
    if (!Menue_Screen_Icon_Ist_Vorhanden(nummer) || Menue_Screen.runde_ende_anfrage) break;
  }
  warten_bis_losgelassen(3);
  return true;
}

void Menue_Requester_Klick(Menue_Icon* icon, uint32_t) {
  Menue_Icon* panel = Menue_Screen_Icon_Aus_Nummer(REQUESTER_PANEL);
  if (panel == nullptr) {
    Debug_Printf("Menue_Requester_Klick: req_icon=NULL!\n");
    return;
  }
  if (icon == nullptr || icon->nummer < REQUESTER_JA || icon->nummer > REQUESTER_OK) {
    Debug_Printf("Menue_Requester_Klick: Button falsch!\n");
    return;
  }
  Sound_Slot_Spielen(icon->nummer == REQUESTER_JA     ? SOUND_JA
                     : icon->nummer == REQUESTER_NEIN ? SOUND_NEIN
                                                      : SOUND_OK,
                     icon->x + icon->breite / 2);
  Menue_Screen_Icons_Loeschen(Menue_Requester_Tabelle);
  panel->laufzeit[0] = icon->nummer;
  // The page it stood over is put back by Menue_Requester.
  if (seite_darunter == nullptr) Menue_Screen_Ganz_Neu_Zeichnen();
}

void Menue_Requester_Text_Refresh(Menue_Icon*, uint32_t) {
  Bitmap* seite = Menue_Screen_Seite();
  if (seite == nullptr) return;
  Grafik_Ziel = seite;
  Font* font = Font_Get(MENUE_FONT);
  const int hell = static_cast<int>(Grafik_Farbe(15, 15, 15));
  if (!frage_ohne_portrait) {
    Text_Ausgabe(seite, font, "^c%05d^tz0110%s", 184, 113, hell, team_text(193, frage_team));
    Text_Ausgabe(seite, font, "^c%05d^tz0110%s", 184, 125, hell, team_text(300, frage_team));
  } else {
    Text_Ausgabe(seite, font, "^c%05d^tz0110Lieber Manager !", 184, 120, hell);
  }
  Font* schrift = frage_schrift(frage);
  if (schrift == nullptr) return;
  Text_Block_Zeichnen(seite, schrift, frage, FRAGE_LINKS, FRAGE_RECHTS, FRAGE_OBEN, FRAGE_UNTEN,
                      Grafik_Farbe(15, 15, 0), FRAGE_FLAGS);
}

int Menue_Untermenue_Registrieren(int icon, uint32_t modus, int system_tab, int anzahl, ...) {
  if (Bitmap* seite = Menue_Screen_Seite()) Grafik_Ziel = seite;
  if (anzahl > 9) {
    Debug_Printf("Menue_Untermenue_Registrieren: Max. 9 Untermenues!\n");
    return -1;
  }
  int tabs[9] = {};
  va_list liste;
  va_start(liste, anzahl);
  for (int n = 0; n < anzahl; ++n) tabs[n] = va_arg(liste, int);
  va_end(liste);

  const Menue_Manager_Anbindung& haken = Menue_Manager_Haken;
  const int manager = Menue_Screen.manager;
  // The tabs' states, and the frame's colours that follow the system tab, are
  // the manager's: without his icon states the group is left alone.
  const bool knoepfe = manager >= 0 && Menue_Manager_Icons_Gesetzt();
  int aktuell = -1;
  for (int n = 0; n < anzahl && knoepfe; ++n)
    if (aktuell == -1 && haken.Manager_Icon_Button_Lesen(manager, tabs[n])) aktuell = tabs[n];
  const int gewaehlt = (modus & 0x40000000) ? aktuell : icon;
  if (!(modus & 0x40000000) && gewaehlt == aktuell && Menue_Icon_Ist_Vorhanden(gewaehlt)) return -1;
  for (int n = 0; n < anzahl && knoepfe; ++n)
    haken.Manager_Icon_Button_An_Aus(manager, tabs[n], tabs[n] == gewaehlt ? 1 : 0);

  if (knoepfe && system_tab >= MENUE_ICON_SYSTEMTAB_ERSTER && system_tab <= MENUE_ICON_SYSTEMTAB_LETZTER &&
      !haken.Manager_Icon_Button_Lesen(manager, system_tab)) {
    for (int t = MENUE_ICON_SYSTEMTAB_ERSTER; t <= MENUE_ICON_SYSTEMTAB_LETZTER; ++t) {
      haken.Manager_Icon_Button_An_Aus(manager, t, t == system_tab ? 1 : 0);
      Menue_Screen_Icon_Refresh_Anfordern(REFRESH_BITTE, t);
    }
    Menue_Rahmenfarben_Wechsel(system_tab);
  }
  Menue_Icon* gewaehltes = gewaehlt >= 0 ? Menue_Screen_Icon_Aus_Nummer(gewaehlt) : nullptr;
  if (gewaehltes && (modus & 0x60000000) && manager >= 0) Menue_Historie_Eintragen(manager, gewaehltes);
  return gewaehlt;
}

void Menue_Hook_Prozedur_Setzen(Menue_Hook_Prozedur prozedur, int entfernen) {
  Menue_Screen_Daten& s = Menue_Screen;
  if (!entfernen) {
    if (s.hook_anzahl >= 1) {
      Debug_Printf("Zuviele Hooked-Procedures!\n");
      return;
    }
    if (s.hook != nullptr) {
      Debug_Printf("Keine Freie Hook-Procedure!\n");
      return;
    }
    s.hook = prozedur;
    ++s.hook_anzahl;
    return;
  }
  if (prozedur == nullptr || s.hook != prozedur) {
    Debug_Printf("Hook-Procedure nicht gefunden!\n");
    return;
  }
  s.hook = nullptr;
  if (s.hook_anzahl > 0) --s.hook_anzahl;
}

int Menue_Hook_Prozedur_Ist_Gesetzt(Menue_Hook_Prozedur prozedur) {
  return prozedur != nullptr && Menue_Screen.hook == prozedur ? 1 : 0;
}

void Menue_Seiten_Hook_Setzen(Menue_Hook_Prozedur prozedur) {
  if (prozedur == nullptr || Menue_Screen.hook == prozedur) return;
  if (Menue_Screen.hook != nullptr) Menue_Hook_Prozedur_Setzen(Menue_Screen.hook, 1);
  Menue_Hook_Prozedur_Setzen(prozedur, 0);
}
