/*
 * Runs the team screen of a match: it builds the clickable elements, draws the chosen page for the
 * chosen side and keeps score, clock and pause in step with the match. Opening loads the graphics,
 * picks a side and draws everything; from then on the update call refreshes the small panels and
 * rebuilds the page after events. Click handlers change the shared Aufstellung_Screen state first
 * and then redraw from it. The elements sit in one fixed array indexed by their numbers, which
 * also index the state's parallel fields. Drawing goes from back to front onto one page, so the
 * background has to come first.
 */
#include "screens/matchview/teamscreen.h"

#include <cstdio>
#include <string>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "graphics/bitmap_formen.h"
#include "graphics/font.h"
#include "graphics/screen.h"
#include "graphics/text.h"
#include "graphics/text_kuerzen.h"
#include "host/cp1252.h"
#include "match/spielfeld.h"
#include "match/spielfeld_ereignis.h"
#include "screens/matchview/spieler_kontext_menue.h"
#include "screens/matchview/spielszene.h"
#include "screens/matchview/teamscreen_anweisungen.h"
#include "screens/matchview/teamscreen_bank.h"
#include "screens/matchview/teamscreen_daten.h"
#include "screens/matchview/teamscreen_feld.h"
#include "screens/matchview/teamscreen_liste.h"
#include "screens/matchview/teamscreen_motivation.h"
#include "menu/hotspot.h"
#include "records/team.h"
#include "records/wert_zugriff.h"
#include "platform/fenster.h"
#include "platform/maus.h"
#include "platform/temp.h"
#include "records/spiele.h"
#include "records/wettbewerb.h"
#include "screens/squad/spieler_hilfetext.h"
#include "screens/kit/bild_wappen.h"
#include "screens/kit/szene_farben.h"

// spiel doubles as the open mark: Aufstellung_Oeffnen sets it, Aufstellung_Schliessen clears it,
// and the update and the panels do nothing while it is null.
Aufstellung_Screen_Zustand Aufstellung_Screen;

// Indexed by seite_nr, in the order of the four page lamps from AE_SEITE_0 on.
const char* const Aufstellung_Seiten_Namen[4] = {"Daten zum Spiel", "Aufstellung", "Spielerstatistiken", "Motivation"};

namespace {

constexpr int SCHRIFT = 4;  // the list rows' condensed text
constexpr int32_t ZEIGER_HAND = 6;
constexpr int32_t ZEIGER_ZIEHEN = 12;
// The events after which the page is rebuilt; Aufstellung_Flag_Pruefen leaves other events
// unconsumed.
constexpr uint32_t NEUBAU_FLAGS = SPIELFELD_EREIGNIS_VERLETZUNG | SPIELFELD_EREIGNIS_WECHSEL |
                                  SPIELFELD_EREIGNIS_GELBROT | SPIELFELD_EREIGNIS_GELB | SPIELFELD_EREIGNIS_ROT;

// An element's index is its number, and pointers into this array are handed out and linked, so the
// entries must stay where they are.
Hotspot_Element elemente[AUFSTELLUNG_ELEMENTE];
// Marks the numbers that were filled. The others are skipped when the chain is linked, and
// Aufstellung_Element answers null for them.
bool gebaut[AUFSTELLUNG_ELEMENTE];
// Set at the end of the first build and not reset on closing, so a later opening reuses the same
// elements with their state.
bool liste_fertig = false;

// What the score panel and the clock panel show as they were last drawn
// (empty: drawn over since). They are looked at on every frame; a panel
// whose content stands still is not drawn again, so that the still screen
// at the break costs nothing.
std::vector<int32_t> radar_stand;
std::string uhr_stand;

Font* schrift() { return Font_Get(SCHRIFT); }
using aufstellung_farben::gold;
using aufstellung_farben::hell;

// For the toggles the text names what a click will do, so a toggle that is on (wort1 not 0) offers
// to switch off.
const char* hilfe(Hotspot_Element* e) {
  const int n = Aufstellung_Element_Nummer(e);
  const bool an = n >= 0 && Aufstellung_Screen.wort1[n] != 0;
  switch (n) {
    case AE_FELD: return "Hier sehen Sie die Aufstellung der Teams.";
    case AE_ECKE_LINKS_OBEN:
    case AE_ECKE_LINKS_UNTEN:
    case AE_ECKE_RECHTS_OBEN:
    case AE_ECKE_RECHTS_UNTEN: return "Damit stellt man den aktiven Raum des Spielers ein.";
    case AE_DEFENSIV: return "Das ist die Defensiv Position.";
    case AE_OFFENSIV: return "Das ist die Offensiv Position.";
    case AE_RAUM_LINKS:
      return Temp_Sprintf("Damit stellen Sie Raumübersicht der linken Mannschaft %s."_w, an ? "ab" : "ein");
    case AE_RAUM_RECHTS:
      return Temp_Sprintf("Damit stellen Sie Raumübersicht der rechten Mannschaft %s."_w, an ? "ab" : "ein");
    case AE_GEGNER_TRIKOTS: return Temp_Sprintf("Die Gegner Trikots %sschalten.", an ? "aus" : "ein");
    case AE_PORTRAITS: return "Von Trikots auf Portraits umschalten.";
    case AE_ALLE_DEFENSIV: return "Alle Spieler in Defensiv Position.";
    case AE_ALLE_OFFENSIV: return "Alle Spieler in Offensiv Position.";
    case AE_OHR_LINKS:
    case AE_OHR_RECHTS: return "Klicken Sie hier, um diese Mannschaft editieren.";
    case AE_ZURUECK: return "Zurück zum Spielfeld."_w;
    default: break;
  }
  // The home and away shirts are treated as one run of numbers. wort1 goes to the help text as the
  // player, and wort2 is his record in the match: record 20 gives 20 / 16 = 1, the away team.
  if (n >= AE_TRIKOT_HEIM && n < AE_TRIKOT_GAST + AUFSTELLUNG_TRIKOTS && Aufstellung_Screen.spiel != nullptr) {
    const int32_t index = Aufstellung_Screen.wort2[n];
    return Spieler_Hilfetext(Aufstellung_Screen.wort1[n], Aufstellung_Screen.spiel->team[index / 16]);
  }
  return "";
}

// The common base of the elements. Width and height stay -1 because HOTSPOT_BILDGROESSE leaves the
// size to the picture, and callers add flags or replace them outright.
Hotspot_Element element(int32_t x, int32_t y, int32_t bild, int32_t z, int32_t sprache) {
  Hotspot_Element e;
  e.x = x, e.y = y;
  e.breite = e.hoehe = -1;
  e.resfile = 0;
  e.bild_nummer = bild;
  e.flags = HOTSPOT_BILDGROESSE | HOTSPOT_HILFE;
  e.z = z;
  e.sprachhilfe = sprache;
  e.gruppe = AUFSTELLUNG_GRUPPE;
  e.hilfe_text = &hilfe;
  e.sound = 0;
  return e;
}

// The crests on the side tabs, in pixels.
constexpr int32_t kOhrWappen = 28;

// A button at depth 3 with a second picture, which Aufstellung_Element_Zeigen uses for the lit
// state.
Hotspot_Element knopf(int32_t x, int32_t y, int32_t bild, int32_t sprache, Hotspot_Prozedur klick) {
  Hotspot_Element e = element(x, y, bild, 3, sprache);
  e.flags |= HOTSPOT_ZEIGER;
  e.flags2 = HOTSPOT2_ZWEITES_BILD;
  e.mauszeiger = ZEIGER_HAND;
  e.links_klick = klick;
  return e;
}

// Copies the whole element including naechstes, so it belongs before the linking loop in
// liste_bauen; a later call would overwrite the link in the chain. The number is not checked here.
void setzen(int n, const Hotspot_Element& e) {
  elemente[n] = e;
  gebaut[n] = true;
}

// The elements of the screen's parts that are there. The others keep their
// numbers free and stay out of the chain.
void liste_bauen() {
  for (bool& g : gebaut) g = false;
  Hotspot_Element hg = element(0, 0, 1616, 0, 2000);
  // Assigned, not added, so the background loses the help flag it got from element().
  hg.flags = HOTSPOT_BILDGROESSE | HOTSPOT_ZEICHNEN;
  hg.zeichnen = &Draw_HG_Func;
  hg.sound = -1;
  setzen(AE_HINTERGRUND, hg);

  Hotspot_Element feld = element(FELD_X, FELD_Y, 1617, 1, 2001);
  feld.flags |= HOTSPOT_ZEICHNEN | HOTSPOT_KOPIE;  // the second picture keeps the clean pitch
  feld.links_klick = &LB_Feld_Func;
  feld.zeichnen = &Draw_Feld;
  feld.sound = -1;
  setzen(AE_FELD, feld);

  // Entry i of both tables belongs to element AE_ECKE_LINKS_OBEN + i, so a change in the order of
  // those numbers must be repeated here.
  constexpr int32_t marken_bilder[6] = {197, 199, 198, 200, 201, 202};
  constexpr int32_t marken_sprache[6] = {2002, 2002, 2002, 2002, 2003, 2025};
  for (int i = 0; i < 6; ++i) {
    Hotspot_Element m = element(0, 0, marken_bilder[i], 4, marken_sprache[i]);
    m.flags |= HOTSPOT_ZEIGER;
    m.flags2 = HOTSPOT2_ZIEHBAR | HOTSPOT2_ZIEHEN_OHNE_BILD | HOTSPOT2_TRANSPARENT;
    m.mauszeiger = ZEIGER_ZIEHEN;
    // The markers start hidden at 0,0, since they have no place until a player is chosen.
    m.zustand = HOTSPOT_ZUSTAND_AUS;
    m.zieh_start = &Drag_Start;
    m.ziehen = &Drag_Serve;
    m.zieh_stop = &Drag_Stop;
    m.sound = -1;
    setzen(AE_ECKE_LINKS_OBEN + i, m);
  }
  // Fills both teams in one run, which needs the away shirts' numbers to follow the home shirts'
  // directly. They too stay hidden until they are placed on the pitch.
  for (int i = 0; i < 2 * AUFSTELLUNG_TRIKOTS; ++i) {
    Hotspot_Element t = element(0, 0, 139, 2, 2004);
    t.flags |= HOTSPOT_ZEIGER;
    t.flags2 = HOTSPOT2_ZIEHBAR | HOTSPOT2_ZIEHEN_OHNE_BILD | HOTSPOT2_TRANSPARENT;
    t.mauszeiger = ZEIGER_ZIEHEN;
    t.zustand = HOTSPOT_ZUSTAND_AUS;
    t.zieh_start = &Drag_Start;
    t.ziehen = &Drag_Serve;
    t.zieh_stop = &Drag_Stop;
    t.maus_rein = &Start_Lieblings_Pos;
    t.maus_raus = &Stop_Lieblings_Pos;
    t.rechts_klick = &Aufstellung_Spieler_Menue_RB;
    setzen(AE_TRIKOT_HEIM + i, t);
  }
  setzen(AE_RAUM_LINKS, knopf(113, 461, 1618, 2005, &Aufstellung_Raumuebersicht_Links_LB));
  setzen(AE_RAUM_RECHTS, knopf(514, 461, 1620, 2005, &Aufstellung_Raumuebersicht_Rechts_LB));
  setzen(AE_GEGNER_TRIKOTS, knopf(257, 271, 1626, 2006, &Aufstellung_Gegner_Trikots_LB));
  setzen(AE_PORTRAITS, knopf(358, 271, 1628, 2007, &Aufstellung_Portraits_LB));
  setzen(AE_ALLE_DEFENSIV, knopf(113, 272, 1624, 2008, &Aufstellung_Alle_Defensiv_LB));
  setzen(AE_ALLE_OFFENSIV, knopf(514, 272, 1622, 2009, &Aufstellung_Alle_Offensiv_LB));
  Hotspot_Element ohr_l = knopf(0, 0, 1630, 2010, &Ohr_Links_LB);
  Hotspot_Element ohr_r = knopf(428, 0, 1632, 2010, &Ohr_Rechts_LB);
  ohr_l.flags2 |= HOTSPOT2_TRANSPARENT, ohr_r.flags2 |= HOTSPOT2_TRANSPARENT;
  ohr_l.sound = ohr_r.sound = 2;
  setzen(AE_OHR_LINKS, ohr_l);
  setzen(AE_OHR_RECHTS, ohr_r);
  Hotspot_Element zurueck = knopf(602, 438, 1655, 2011, &Aufstellung_Zurueck_LB);
  zurueck.sound = 2;
  zurueck.maus_rein = &Mouse_Over_Start;
  zurueck.maus_raus = &Mouse_Over_Stop;
  setzen(AE_ZURUECK, zurueck);
  Hotspot_Element radar = element(538, 433, 1657, 0, 0);
  radar.flags = HOTSPOT_BILDGROESSE;
  setzen(AE_RADAR, radar);
  Hotspot_Element uhr = element(230, 4, 1664, 0, 0);
  uhr.flags = HOTSPOT_BILDGROESSE;
  // Switched off as an element, yet still drawn: Aufstellung_Zeit_Zeichnen calls blit directly,
  // which does not look at the hidden state.
  uhr.zustand = HOTSPOT_ZUSTAND_AUS;
  setzen(AE_UHR, uhr);
  constexpr int32_t seiten_y[4] = {414, 431, 447, 462};
  for (int i = 0; i < 4; ++i) {
    // The lamp and the name beside it take the click; the name is on the background.
    Hotspot_Element diode = knopf(5, seiten_y[i], 1647 + 2 * i, 2016 + i, &Screen_Diode_LB);
    diode.flags2 |= HOTSPOT2_TRANSPARENT;
    setzen(AE_SEITE_0 + i, diode);
  }
  Hotspot_Element pause = knopf(556, 411, 1715, 2024, &Aufstellung_Pause_LB);
  setzen(AE_PAUSE, pause);
  // The other parts add their elements here, before the linking. liste_fertig is still false, so
  // calling Aufstellung_Element or Aufstellung_Liste from them would start this build again.
  Aufstellung_Bank_Elemente();
  Aufstellung_Liste_Elemente();
  Aufstellung_Anweisungen_Elemente();
  Aufstellung_Motivation_Elemente();
  for (int n = AE_DATEN_FENSTER_UNTEN; n <= AE_DATEN_REGLER; ++n) setzen(n, Aufstellung_Daten_Element(n));

  Hotspot_Element* letztes = nullptr;
  // Walking backwards lets each element point to the next higher number that was built: with 0, 1
  // and 4 filled the chain runs 0, 1, 4, null.
  for (int i = AUFSTELLUNG_ELEMENTE - 1; i >= 0; --i) {
    if (!gebaut[i]) continue;
    elemente[i].naechstes = letztes;
    letztes = &elemente[i];
  }
  Aufstellung_Screen.wort1[AE_GEGNER_TRIKOTS] = 1;  // the opponents' shirts start on
  liste_fertig = true;
}

// The element's own flag decides whether the picture's transparent parts let the page show
// through. A picture that is not loaded is passed over.
void blit(Hotspot_Element* e, Bitmap* bild) {
  Bitmap* ziel = Aufstellung_Seite();
  if (bild == nullptr || ziel == nullptr) return;
  if (e->flags2 & HOTSPOT2_TRANSPARENT)
    Bitmap_Blit_Transparent(bild, 0, 0, bild->breite, bild->hoehe, ziel, e->x, e->y);
  else
    Bitmap_Blit(bild, 0, 0, bild->breite, bild->hoehe, ziel, e->x, e->y);
}

void knoepfe_zeichnen() {
  Aufstellung_Screen_Zustand& a = Aufstellung_Screen;
  for (int i = 0; i < 4; ++i)
    Aufstellung_Element_Zeigen(&elemente[AE_SEITE_0 + i], a.seite_nr == static_cast<uint32_t>(i));
  // Runs over the toggle numbers as one block; on pages without the pitch they are hidden and
  // Aufstellung_Element_Zeigen passes over them.
  for (int n = AE_RAUM_LINKS; n <= AE_ALLE_OFFENSIV; ++n) Aufstellung_Element_Zeigen(&elemente[n], a.wort1[n] != 0);
  Aufstellung_Element_Zeigen(&elemente[AE_ZURUECK]);
}

// The two ears: the clubs' names and strengths, the shown side's lit.
void teams_zeichnen() {
  Aufstellung_Screen_Zustand& a = Aufstellung_Screen;
  if (a.spiel == nullptr) return;
  for (int seite = 0; seite < 2; ++seite) {
    Hotspot_Element* e = &elemente[seite == 0 ? AE_OHR_LINKS : AE_OHR_RECHTS];
    Aufstellung_Element_Zeigen(e, a.seite == seite);
    Bitmap* ziel = Aufstellung_Seite();
    Font* f = schrift();
    // Without the ear's picture there is no width to centre the text in, so the side is left out.
    if (ziel == nullptr || f == nullptr || e->bild == nullptr) continue;
    const int32_t team = a.spiel->team[seite];
    // The club's crest on its ear.
    if (seite == 0)
      Bild_Wappen_Zeichnen(team, ziel, e->x + 6, e->y + 5, 1, kOhrWappen, kOhrWappen);
    else
      Bild_Wappen_Zeichnen(team, ziel, e->x + 168, e->y + 4, 1, kOhrWappen, kOhrWappen);
    const char* name = Team_Name_Verziert(team);
    const uint32_t farbe = a.seite == seite ? gold() : hell();
    // Centred between the crest and the ear's far edge; a long name ends in "…".
    const std::string gekuerzt = Text_Mit_Punkten(f, name != nullptr ? name : "", e->breite - 2 * (kOhrWappen + 8));
    Text_Ausgabe(ziel, f, "^c%05u^tz%04d%s", e->x, e->y + 17, farbe, e->breite / 2, gekuerzt.c_str());
    Text_Ausgabe(ziel, f, "^c%05u^tz%04dStärke: %d"_w, e->x, e->y + 31, hell(), e->breite / 2,
                 static_cast<int>(a.spiel->team_staerke[seite]));
  }
}

void pause_zeichnen() {
  Hotspot_Element* e = &elemente[AE_PAUSE];
  // Before the match there is nothing to pause, so the button is hidden; afterwards it is shown
  // again and lit while the pause is on.
  if (Aufstellung_Screen.vor_spiel) {
    Aufstellung_Element_Verstecken(e, true);
    return;
  }
  Aufstellung_Element_Verstecken(e, false);
  Aufstellung_Element_Zeigen(e, Aufstellung_Screen.pause != 0);
}

// The page's own content below the header.
void seite_zeichnen() {
  Aufstellung_Screen_Zustand& a = Aufstellung_Screen;
  // The data page and the line-up page share the pitch; the other two fill its place with their
  // own content.
  const bool feld = a.seite_nr == SEITE_DATEN || a.seite_nr == SEITE_AUFSTELLUNG;
  // Everything page-specific is hidden first and then shown selectively, so no page needs to know
  // which one stood before it.
  for (int n = AE_FELD; n <= AE_ALLE_OFFENSIV; ++n) Aufstellung_Element_Verstecken(&elemente[n], true);
  Aufstellung_Daten_Seite(false);
  Aufstellung_Anweisungen_Verstecken();
  Aufstellung_Motivation_Verstecken();
  Aufstellung_Liste_Zeigen(a.seite_nr != SEITE_DATEN);
  if (feld) {
    Aufstellung_Element_Verstecken(&elemente[AE_FELD], false);
    for (int n = AE_RAUM_LINKS; n <= AE_ALLE_OFFENSIV; ++n) Aufstellung_Element_Verstecken(&elemente[n], false);
    // The shirts get their places here, ahead of Update_Feld, which paints the pitch further down.
    Aufstellung_Trikots_Platzieren();
  }
  Aufstellung_Bank_Zeichnen();
  if (a.seite_nr != SEITE_DATEN) {
    Update_Liste();
    Update_Liste_Variabel();
  }
  if (a.seite_nr == SEITE_STATISTIK) {
    Aufstellung_Anweisungen_Aktivieren();
    Aufstellung_Anweisungen_Zeichnen();
  } else if (a.seite_nr == SEITE_MOTIVATION) {
    Aufstellung_Motivation_Aktivieren();
    Aufstellung_Motivation_Zeichnen();
  }
  // The pages without the pitch are complete at this point.
  if (!feld) return;
  Update_Feld();
  knoepfe_zeichnen();
  // The data page's own parts come last, after the pitch they share the page with.
  if (a.seite_nr == SEITE_DATEN) Aufstellung_Daten_Seite(true);
}

// The background has to come first: it covers the page and empties radar_stand and uhr_stand.
// Without that, the last two calls would find their content unchanged and leave the panels blank.
void alles_zeichnen() {
  Draw_HG_Func(&elemente[AE_HINTERGRUND]);
  teams_zeichnen();
  knoepfe_zeichnen();
  pause_zeichnen();
  seite_zeichnen();
  Aufstellung_Radar_Zeichnen(&elemente[AE_RADAR]);
  Aufstellung_Zeit_Zeichnen(&elemente[AE_UHR]);
}

// Changes the state without drawing; the callers redraw afterwards. seite indexes the match's team
// array, so it must be 0 or 1.
void seite_waehlen(uint8_t seite) {
  Aufstellung_Screen_Zustand& a = Aufstellung_Screen;
  a.seite = seite;
  // A side can be edited when its team has a manager of its own.
  a.editierbar = a.spiel != nullptr && Aufstellung_Team_Ist_Mensch(a.spiel->team[seite]) ? 1 : 0;
  a.gewaehlt = a.schwebend = nullptr;
  // The all-offensive and all-defensive toggles were the other side's.
  a.wort1[AE_ALLE_DEFENSIV] = a.wort1[AE_ALLE_OFFENSIV] = 0;
  Aufstellung_Marker_Verstecken();
}

// After an event that changes who plays, and after the change of ends.
void neu_bauen() {
  Aufstellung_Screen_Zustand& a = Aufstellung_Screen;
  // Takes the match's pause over before Aufstellung_Screen_Update writes the screen's value back
  // at its end; otherwise a pause set along with the event would be lost at once.
  a.pause = Spielfeld_Modul.werte.Pause;
  pause_zeichnen();
  Hotspot_Liste_Hover_Zuruecksetzen(Aufstellung_Liste());
  Aufstellung_Marker_Verstecken();
  a.gewaehlt = a.schwebend = nullptr;
  a.wort1[AE_ALLE_DEFENSIV] = a.wort1[AE_ALLE_OFFENSIV] = 0;
  // Without remembering the new ends, the update would see a difference on every call and rebuild
  // the page each time.
  if (a.spiel != nullptr) a.ende_gemerkt = a.spiel->seiten_getauscht;
  seite_zeichnen();
}

}  // namespace

// The head of the chain is the lowest number that was built. The first call builds the list,
// whichever function makes it.
Hotspot_Element* Aufstellung_Liste() {
  if (!liste_fertig) liste_bauen();
  for (int i = 0; i < AUFSTELLUNG_ELEMENTE; ++i)
    if (gebaut[i]) return &elemente[i];
  return nullptr;
}

// Null for a number out of range or one that no part has filled, so callers have to test the
// result.
Hotspot_Element* Aufstellung_Element(int nummer) {
  if (!liste_fertig) liste_bauen();
  return nummer >= 0 && nummer < AUFSTELLUNG_ELEMENTE && gebaut[nummer] ? &elemente[nummer] : nullptr;
}

// Turns a pointer back into its number by its place in the array. Foreign elements give -1, which
// hilfe() and Screen_Diode_LB both reject.
int Aufstellung_Element_Nummer(const Hotspot_Element* e) {
  if (e < elemente || e >= elemente + AUFSTELLUNG_ELEMENTE) return -1;
  return static_cast<int>(e - elemente);
}

Bitmap* Aufstellung_Seite() { return Screen_Seiten.seite[0]; }

Hotspot_Element Aufstellung_Neues_Element(int32_t x, int32_t y, int32_t bild, int32_t z, int32_t sprache) {
  return element(x, y, bild, z, sprache);
}

// The checked way for the other parts to hand in an element; a number out of range is ignored
// without notice.
void Aufstellung_Element_Setzen(int nummer, const Hotspot_Element& e) {
  if (nummer >= 0 && nummer < AUFSTELLUNG_ELEMENTE) setzen(nummer, e);
}

bool Aufstellung_Versteckt(const Hotspot_Element* e) { return (e->zustand & HOTSPOT_ZUSTAND_AUS) != 0; }

// Touches the one state bit and leaves the others, such as a running drag. Nothing is redrawn, so
// the caller has to do that.
void Aufstellung_Element_Verstecken(Hotspot_Element* e, bool versteckt) {
  if (versteckt)
    e->zustand |= HOTSPOT_ZUSTAND_AUS;
  else
    e->zustand &= static_cast<uint8_t>(~HOTSPOT_ZUSTAND_AUS);
}

// A hidden element is not drawn, and one without a second picture shows its normal one even when
// lit.
void Aufstellung_Element_Zeigen(Hotspot_Element* e, bool leuchtend) {
  if (e == nullptr || Aufstellung_Versteckt(e)) return;
  blit(e, leuchtend && e->bild2 != nullptr ? e->bild2 : e->bild);
}

bool Aufstellung_Team_Ist_Mensch(int32_t team) { return team >= 0 && Team_Manager(team) != nullptr; }

// On failure it returns before spiel is set, so the screen still counts as closed. The graphics
// come first because the drawing at the end needs them.
bool Aufstellung_Oeffnen(Spielfeld* s) {
  if (s == nullptr) return false;
  Hotspot_Element* liste = Aufstellung_Liste();
  Hotspot_Sound_Setzen(0, -1);
  if (!Hotspot_Grafik_Laden(liste, AUFSTELLUNG_GRUPPE)) return false;
  // The screen takes its clicks from the queue: one made before it stood
  // (on the view, on the menus, while the day ran) is not one for it.
  Maus_Klicks_Verwerfen();
  // A drag cut off by an earlier closing is over.
  for (Hotspot_Element* e = liste; e != nullptr; e = e->naechstes)
    e->zustand &= static_cast<uint8_t>(~HOTSPOT_ZUSTAND_GEZOGEN);
  Aufstellung_Screen_Zustand& a = Aufstellung_Screen;
  a.spiel = s;
  a.spieler = -1;
  a.liste_neu = 0;
  a.ende_gemerkt = s->seiten_getauscht;
  a.pause = Spielfeld_Modul.werte.Pause;
  a.blink_gemerkt = Spielszene.Blink_Langsam;
  a.wort1[AE_ALLE_DEFENSIV] = a.wort1[AE_ALLE_OFFENSIV] = 0;
  // Starts with the home side unless the away team is the only one with a human manager; with two
  // managers it is the home side, and with none as well.
  seite_waehlen(!Aufstellung_Team_Ist_Mensch(s->team[0]) && Aufstellung_Team_Ist_Mensch(s->team[1]) ? 1 : 0);
  Screen_Ziel_Setzen(0);
  // Opens by acting as a click on the lamp of the remembered page, which draws the whole screen.
  // seite_nr is kept on closing, so the last page returns.
  Screen_Diode_LB(&elemente[AE_SEITE_0 + static_cast<int>(a.seite_nr)]);
  return true;
}

void Aufstellung_Schliessen() {
  Aufstellung_Screen_Zustand& a = Aufstellung_Screen;
  // Aufstellung_Liste would build a list that does not exist yet, so this is asked first.
  if (liste_fertig) Hotspot_Grafik_Freigeben(Aufstellung_Liste(), AUFSTELLUNG_GRUPPE);
  Aufstellung_Bank_Freigeben();
  Aufstellung_Motivation_Freigeben();
  Aufstellung_Daten_Freigeben();
  Aufstellung_Marken_Freigeben();
  Aufstellung_Anweisungen_Freigeben();
  a.spiel = nullptr;
  a.gewaehlt = a.schwebend = nullptr;
  // Forgotten so that the next opening draws both panels even if the score has not changed.
  radar_stand.clear();
  uhr_stand.clear();
}

// Answers true once per event, because it clears Neu. An event without one of the NEUBAU_FLAGS
// keeps its mark for others to handle.
bool Aufstellung_Flag_Pruefen(Spielfeld* s) {
  if (s == nullptr || !s->ereignis.Neu || (s->ereignis.wort & NEUBAU_FLAGS) == 0) return false;
  s->ereignis.Neu = 0;
  return true;
}

void Aufstellung_Screen_Update(Spielfeld_Werte* werte) {
  Aufstellung_Screen_Zustand& a = Aufstellung_Screen;
  if (a.spiel == nullptr) return;
  Aufstellung_Radar_Zeichnen(&elemente[AE_RADAR]);
  Aufstellung_Zeit_Zeichnen(&elemente[AE_UHR]);
  if (a.seite_nr == SEITE_MOTIVATION && !a.vor_spiel) Aufstellung_Motivation_Kurve();
  const bool ereignis = Aufstellung_Flag_Pruefen(a.spiel);
  // The change of ends raises no flag from NEUBAU_FLAGS here, so it is found by comparing with the
  // remembered value.
  if (ereignis || a.spiel->seiten_getauscht != a.ende_gemerkt) neu_bauen();
  // The changing part of the list follows the slow blink, so it is looked at when the phase flips
  // and not on every call.
  if (a.seite_nr != SEITE_DATEN && a.blink_gemerkt != Spielszene.Blink_Langsam) Update_Liste_Variabel_Wenn_Geaendert();
  a.blink_gemerkt = Spielszene.Blink_Langsam;
  // While the screen is open its own pause value rules the match; Aufstellung_Pause_LB changes
  // just that value and it reaches the match here.
  if (werte != nullptr) werte->Pause = a.pause;
  // The window is closing: every screen unwinds, this one by asking to leave.
  if (Beenden_Flag) Spielszene.Ansicht_Zustand = ANSICHT_TEAM_SCHLIESSEN;
}

// The page number is the lamp's distance from AE_SEITE_0. The chosen player and the markers belong
// to the old page's drawing and are dropped before everything is redrawn.
void Screen_Diode_LB(Hotspot_Element* e) {
  const int n = Aufstellung_Element_Nummer(e);
  if (n < AE_SEITE_0 || n > AE_SEITE_0 + 3) return;
  Aufstellung_Screen.seite_nr = static_cast<uint32_t>(n - AE_SEITE_0);
  Aufstellung_Screen.gewaehlt = Aufstellung_Screen.schwebend = nullptr;
  Aufstellung_Marker_Verstecken();
  alles_zeichnen();
}

// Redraws the page's content but not the background, ears or panels, and does nothing while the
// screen is closed.
void Aufstellung_Seite_Neu_Zeichnen() {
  if (Aufstellung_Screen.spiel != nullptr) seite_zeichnen();
}

void Ohr_Links_LB(Hotspot_Element*) {
  seite_waehlen(0);
  alles_zeichnen();
}

void Ohr_Rechts_LB(Hotspot_Element*) {
  seite_waehlen(1);
  alles_zeichnen();
}

void Aufstellung_Zurueck_LB(Hotspot_Element* e) {
  Aufstellung_Screen_Zustand& a = Aufstellung_Screen;
  Aufstellung_Element_Zeigen(e, true);
  // Before the match and in the break, two human managers share the screen in turn: the first
  // click moves from the home side to the away side, and the second, with seite now 1, leaves.
  if ((a.vor_spiel || a.pause_phase) && a.seite == 0 && a.spiel != nullptr &&
      Aufstellung_Team_Ist_Mensch(a.spiel->team[1])) {
    Ohr_Rechts_LB(&elemente[AE_OHR_RECHTS]);
    // The away side's curve starts its own sweep.
    if (a.pause_phase) Aufstellung_Kurve.voll = 0;
    return;
  }
  // Leaving is just a request here; the view's state changes and the screen itself stays loaded
  // until Aufstellung_Schliessen is called.
  Spielszene.Ansicht_Zustand = ANSICHT_TEAM_SCHLIESSEN;
}

void Mouse_Over_Start(Hotspot_Element* e) { Aufstellung_Element_Zeigen(e, true); }

void Mouse_Over_Stop(Hotspot_Element* e) { Aufstellung_Element_Zeigen(e, false); }

void Aufstellung_Pause_LB(Hotspot_Element*) {
  // Flips the screen's copy; the match receives it with the next Aufstellung_Screen_Update.
  Aufstellung_Screen.pause ^= 1;
  pause_zeichnen();
}

void Draw_HG_Func(Hotspot_Element* e) {
  // The clubs' names and strengths stand on the ears alone: the page has no
  // free room for a second "Stärke" block beside them.
  blit(e, e->bild);
  // Everything stands to be drawn again on the clean background.
  radar_stand.clear();
  uhr_stand.clear();
  Aufstellung_Liste_Spalten_Vergessen();
  Aufstellung_Kurve_Vergessen();
  // The page buttons are lamps: each page's name stands beside its lamp,
  // the shown page's in gold.
  if (Font* f = schrift(); f != nullptr && Aufstellung_Seite() != nullptr)
    for (int i = 0; i < 4; ++i) {
      const Hotspot_Element& k = elemente[AE_SEITE_0 + i];
      // x is 0 and the tab offset does the placing, so the name stands 18 right of the lamp and 12
      // down: the first lamp at 5,414 has its text at 23,426.
      Text_Ausgabe(Aufstellung_Seite(), f, "^c%05u^tl%04d%s", 0, k.y + 12,
                   Aufstellung_Screen.seite_nr == static_cast<uint32_t>(i) ? gold() : hell(), k.x + 18,
                   Aufstellung_Seiten_Namen[i]);
    }
  // vor_spiel is tested as well because the background is drawn before pause_zeichnen brings the
  // button's hidden state up to date.
  if (!Aufstellung_Versteckt(&elemente[AE_PAUSE]) && !Aufstellung_Screen.vor_spiel)
    if (Font* f = schrift(); f != nullptr && Aufstellung_Seite() != nullptr)
      Text_Ausgabe(Aufstellung_Seite(), f, "^c%05uPause", 580, 425, hell());
}

// Collects what the panel would show, compares it with radar_stand and paints when something
// differs. Movements that stay within a cell of the mini pitch therefore cost no drawing.
void Aufstellung_Radar_Zeichnen(Hotspot_Element* e) {
  const Aufstellung_Screen_Zustand& a = Aufstellung_Screen;
  Bitmap* ziel = Aufstellung_Seite();
  if (a.spiel == nullptr || e->bild == nullptr || ziel == nullptr) return;
  Spielfeld& s = *a.spiel;
  // The goal has been seen: the mini pitch is drawn afresh anyway.
  if (s.ereignis.Neu && (s.ereignis.wort & SPIELFELD_EREIGNIS_TORSCHUETZE)) s.ereignis.Neu = 0;
  // The dots as cells of the mini pitch: the ball's first, then every
  // player's on it; cells outside are not plotted.
  constexpr int32_t MINI_X = 2, MINI_Y = 12;
  const unsigned heim_farbe = Grafik_Farbe(16, 16, 0), gast_farbe = Grafik_Farbe(16, 0, 0);
  struct Punkt {
    int32_t x, y;
    uint32_t farbe;
    int groesse;
  };
  std::vector<Punkt> punkte;
  // The fraction is cut off before the range test, so -0.5 becomes cell 0 and is still plotted.
  // The valid cells are 0..51 across and 0..32 down.
  const auto punkt = [&](double x, double y, uint32_t farbe, int groesse) {
    const auto cx = static_cast<int32_t>(x), cy = static_cast<int32_t>(y);
    if (cx < 0 || cx > 51 || cy < 0 || cy > 32) return;
    punkte.push_back({cx, cy, farbe, groesse});
  };
  for (int i = 0; i < SPIELFELD_SPIELER; ++i) {
    const Spielfeld_Akteur& ak = s.akteur[i];
    if (!ak.aktiv || s.spieler[i].nummer < 0) continue;
    // Scales match coordinates to cells: x 5400 gives 25.5 and so cell 25, y 3403 gives 16. The
    // record index decides the colour, with 0..15 the home side.
    punkt(51.0 * ak.x / 10800.0, 32.0 * ak.y / 6806.0, i < 16 ? heim_farbe : gast_farbe, 1);
  }
  const Spielfeld_Akteur& ball = s.akteur[AKTEUR_BALL];
  // Added after the players and two pixels wide, so the ball is painted over them.
  punkt(51.0 * ball.x / 10800.0, 32.0 * ball.y / 6800.0, Grafik_Farbe(16, 16, 16), 2);
  std::vector<int32_t> stand = {s.tore[0], s.tore[1]};
  // Four numbers per dot follow the two goals, so a player who leaves or enters changes the length
  // and with it the comparison.
  for (const Punkt& p : punkte) stand.insert(stand.end(), {p.x, p.y, static_cast<int32_t>(p.farbe), p.groesse});
  if (stand == radar_stand) return;
  radar_stand = std::move(stand);

  blit(e, e->bild);
  // The score reads as the clock panel's over it, home goals first whatever
  // the ends: two figures in the dots' side colours, swapped with the ends,
  // read as the wrong score to anyone who does not know the colours.
  if (Font* f = schrift())
    Text_Ausgabe(ziel, f, "^c%05u^tz%04d%d:%d", e->x, e->y + 10, gold(), e->breite / 2, s.tore[0], s.tore[1]);
  for (const Punkt& p : punkte)
    Bitmap_Rechteck_Fuellen(ziel, e->x + MINI_X + p.x, e->y + MINI_Y + p.y, p.groesse, p.groesse, p.farbe);
}

void Aufstellung_Zeit_Zeichnen(Hotspot_Element* e) {
  const Aufstellung_Screen_Zustand& a = Aufstellung_Screen;
  Bitmap* ziel = Aufstellung_Seite();
  Font* f = schrift();
  if (a.spiel == nullptr || e->bild == nullptr || ziel == nullptr || f == nullptr) return;
  const Spielfeld& s = *a.spiel;
  char zeile[64];
  // The first state that applies wins: the break comes before the other two, and the minute
  // appears when none of them is set.
  if (a.pause_phase)
    std::snprintf(zeile, sizeof zeile, "in der Kabine...");
  else if (a.vor_spiel)
    std::snprintf(zeile, sizeof zeile, "vor dem Spiel...");
  else if (a.nach_spiel)
    std::snprintf(zeile, sizeof zeile, "nach dem Spiel...");
  else
    std::snprintf(zeile, sizeof zeile, "%d. Minute", static_cast<int>(s.minute));
  // Stays null when no match record or no name is found; the panel then goes without its third
  // line.
  const char* wettbewerb = nullptr;
  if (const Spiele_Spiel* satz = Spiele_Get_Spiel(s.spiel, true))
    wettbewerb = Wettbewerb_Get_Name(satz->wettbewerb, false);
  // Joins the three lines into one string for the comparison, for example 1:0, 34. Minute and the
  // competition. A change in one of them redraws the panel, otherwise the picture stays.
  std::string stand = std::to_string(s.tore[0]) + ":" + std::to_string(s.tore[1]) + "\n" + zeile + "\n" +
                      (wettbewerb != nullptr ? wettbewerb : "");
  if (stand == uhr_stand) return;
  uhr_stand = std::move(stand);

  blit(e, e->bild);
  const int32_t mitte = e->breite / 2;
  // The score as it stands, home goals first whatever the ends.
  Text_Ausgabe(ziel, f, "^c%05u^tz%04d%d:%d", e->x, e->y + 13, gold(), mitte, s.tore[0], s.tore[1]);
  Text_Ausgabe(ziel, f, "^c%05u^tz%04d%s", e->x, e->y + 26, hell(), mitte, zeile);
  if (wettbewerb != nullptr) Text_Ausgabe(ziel, f, "^c%05u^tz%04d%s", e->x, e->y + 38, hell(), mitte, wettbewerb);
}

// -1 is accepted and stands for no player. The choice is stored even if no list row shows the
// player.
void Aufstellung_Spieler_Waehlen(int32_t index) {
  if (index < -1 || index >= SPIELFELD_SPIELER) return;
  Aufstellung_Screen_Zustand& a = Aufstellung_Screen;
  a.spieler = index;
  for (int k = 0; k < AUFSTELLUNG_LISTE_ZEILEN; ++k)
    if (a.art[AE_LISTE_ZEILE + k] == ART_LISTE && a.wort2[AE_LISTE_ZEILE + k] == index) {
      // Goes through the row's own click handler, so a choice made elsewhere has the same effect
      // as a click in the list. wort2 is compared in rows of kind ART_LISTE alone.
      Liste_LB(&elemente[AE_LISTE_ZEILE + k]);
      return;
    }
}
