#include "screens/matchview/spielszene.h"

#include <algorithm>
#include <cstdio>

#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "graphics/mauszeiger.h"
#include "graphics/resfile.h"
#include "graphics/screen.h"
#include "graphics/sprite.h"
#include "match/spielfeld.h"
#include "menu/menue.h"
#include "match/spielfeld_szene.h"
#include "match/spielansicht.h"
#include "match/spielfeld_masse.h"
#include "screens/matchview/spielszene_akteure.h"
#include "screens/matchview/spieler_kontext_menue.h"
#include "match/spielszene_ereignisse.h"
#include "match/spielszene_meldung.h"
#include "screens/matchview/stadion_szene.h"
#include "match/spielszene_ressourcen.h"
#include "match/stadion_sound.h"
#include "screens/matchview/spielszene_team.h"
#include "screens/matchview/spielszene_panels.h"
#include "screens/matchview/spielszene_tabelle.h"
#include "screens/matchview/standard_fenster.h"
#include "screens/matchview/teamscreen.h"
#include "screens/matchview/wettbewerb_liste.h"
#include "platform/maus.h"

Spielszene_Zustand Spielszene;

namespace {

constexpr Spielszene_Steuerung kSteuerung[STEUER_BEFEHLE] = {
    {4, "Lauf nach links oben!"},
    {5, "Lauf nach links!"},
    {6, "Lauf nach links unten!"},
    {1, "Lauf nach rechts oben!"},
    {2, "Lauf nach rechts!"},
    {3, "Lauf nach rechts unten!"},
    {13, "Schiess!"},
    {10, "Pass nach links oben!"},
    {11, "Pass nach links!"},
    {12, "Pass nach links unten!"},
    {7, "Pass nach rechts oben!"},
    {8, "Pass nach rechts!"},
    {9, "Pass nach rechts unten!"},
    {13, "Schiess!"},
};

constexpr int32_t kSoundWechsel = 15;
constexpr uint32_t kBlinkSchnell = 100;
constexpr uint32_t kBlinkLangsam = 250;

// Each view is drawn into a surface of its own size and laid onto the page:
// whatever hangs over a view's edge is cut there.
Bitmap* leinwand[SPIELANSICHTEN] = {};

// The pointer shape the events window asked for, -1 while it has not set one.
int ereignisse_zeiger = -1;

// The view owns the pointer: the events window only says which shape it
// wants, and leaving the window brings the arrow back.
void ereignisse_zeiger_setzen(int form) {
  if (form == ereignisse_zeiger) return;
  Mauszeiger_Setzen(form >= 0 ? form : 0);
  ereignisse_zeiger = form;
}

// A dialog of the game loop comes over the page before the next frame.
bool nach_dialog_neu = false;

// The frame picture of the present layout.
Bitmap* rahmen = nullptr;
int32_t rahmen_variante = -1;

void befehle_loeschen() {
  Spielszene_Zustand& z = Spielszene;
  z.Ansicht_Befehl = z.Steuer_Befehl = z.Menue_Befehl = z.Taktik_Befehl = KEIN_BEFEHL;
}

int32_t rahmen_variante_fuer_layout() {
  for (const Spielansicht& a : Spielansichten)
    if (a.Sichtbar && a.Typ == ANSICHT_VOLL) return 4;
  switch (Ansicht_Layout) {
    case 2: return 0;
    case 4: return 2;
    case 3: return 1;
    default: return 3;
  }
}

Bitmap* rahmen_holen() {
  const int32_t v = rahmen_variante_fuer_layout();
  if (v == rahmen_variante && rahmen != nullptr) return rahmen;
  rahmen = Bitmap_Befreien(rahmen);
  rahmen_variante = v;
  const int handle = Resource_Datei_Tabelle[0].handle;
  if (handle >= 0 && ResFile_Typ(handle, ANSICHT_RAHMEN_BILD + v) == RESF_GRAFIK)
    rahmen = static_cast<Bitmap*>(Load_Resource(handle, ANSICHT_RAHMEN_BILD + v, Screen_Bits(), nullptr));
  return rahmen;
}

void rahmen_teil(Bitmap* seite, int32_t x, int32_t y, int32_t w, int32_t h) {
  if (rahmen != nullptr) Bitmap_Blit(rahmen, x, y, w, h, seite, x, y);
}

// The frame between and around the views: the outer strips always, the
// separators and the empty quarters by layout.
void rahmen_zeichnen(Bitmap* seite) {
  if (rahmen_holen() == nullptr) return;
  rahmen_teil(seite, 0, 0, 640, 4);
  rahmen_teil(seite, 0, 0, 5, 480);
  rahmen_teil(seite, 0, 475, 640, 5);
  rahmen_teil(seite, 606, 4, 34, 472);
  const Spielansicht* a = Spielansichten;
  switch (Ansicht_Layout) {
    case 1: rahmen_teil(seite, 5, 237, 603, 6); break;
    case 2: {
      rahmen_teil(seite, 5, 237, 603, 6);
      rahmen_teil(seite, 302, 4, 6, 472);
      constexpr int32_t ecken[4][2] = {{5, 4}, {308, 4}, {5, 243}, {308, 243}};
      for (int i = 0; i < SPIELANSICHTEN; ++i)
        if (!a[i].Sichtbar) rahmen_teil(seite, ecken[i][0], ecken[i][1], 300, 233);
      break;
    }
    case 3:
      if (!a[2].Sichtbar && !a[3].Sichtbar) {
        rahmen_teil(seite, 5, 237, 603, 238);
      } else if (!a[3].Sichtbar) {
        rahmen_teil(seite, 302, 243, 304, 232), rahmen_teil(seite, 5, 237, 603, 6);
      } else if (!a[2].Sichtbar) {
        rahmen_teil(seite, 5, 243, 304, 232), rahmen_teil(seite, 5, 237, 603, 6);
      } else {
        rahmen_teil(seite, 302, 243, 6, 232), rahmen_teil(seite, 5, 237, 603, 6);
      }
      break;
    case 4:
      rahmen_teil(seite, 5, 237, 603, 6);
      rahmen_teil(seite, 302, 4, 6, 233);
      if (!a[0].Sichtbar) rahmen_teil(seite, 5, 4, 300, 233);
      if (!a[1].Sichtbar) rahmen_teil(seite, 308, 4, 300, 233);
      break;
    default: break;
  }
}

// Over the views and the frame: the menu column, the open tactics panels, and
// the set-piece taker window of the active view, which takes the place of the
// overlays in its frame.
void panels_zeichnen(Bitmap* seite, Spielfeld_Werte* werte, int wiederholung) {
  Spielszene_Menue_Spalte(seite, werte, wiederholung);
  for (int i = 0; i < SPIELANSICHTEN; ++i)
    if (Spielansichten[i].Sichtbar && Spielansichten[i].Taktik_Offen) Spielszene_Taktik_Panel(i, seite);
  const int aktiv = Spielszene_Aktive_Ansicht();
  if (aktiv >= 0 && Spielansichten[aktiv].Standard_Wahl) {
    Standard_Fenster(aktiv, werte, seite);
    return;
  }
  // The live tables, the small lists first; any table takes the place of
  // the events window.
  int tabelle = 0;
  for (int klein = 1; klein >= 0; --klein)
    for (int i = 0; i < SPIELANSICHTEN; ++i)
      if (Spielansichten[i].Sichtbar && Spielansichten[i].Tabelle_An && (Spielansichten[i].Tabelle_Klein != 0) == klein)
        tabelle |= Spielszene_Tabelle(i, seite);
  int form = -1;
  if (!tabelle && aktiv >= 0 && Spielansichten[aktiv].Sichtbar) form = Spielszene_Ereignisse_Fenster(aktiv, seite);
  // Over the window the mouse is the window's, not the view's below it.
  if (form >= 0) Spielszene.Panel_Getroffen = 1;
  ereignisse_zeiger_setzen(form);
}

// The frames that mark the active view, one for each kind of view, loaded
// on first use.
Sprite* markierung[3] = {};

void markierungen_freigeben() {
  for (Sprite*& m : markierung) m = Sprite_Befreien(m);
}

// The active view wears the frame of its kind, laid round it one pixel out.
void aktive_markieren(Bitmap* seite) {
  const int i = Spielszene_Aktive_Ansicht();
  if (i < 0 || seite == nullptr || !Spielansichten[i].Sichtbar) return;
  const Spielansicht& a = Spielansichten[i];
  if (a.Typ < ANSICHT_VOLL || a.Typ > ANSICHT_VIERTEL) return;
  Sprite*& m = markierung[a.Typ];
  const int handle = Resource_Datei_Tabelle[0].handle;
  if (m == nullptr && handle >= 0 && ResFile_Typ(handle, ANSICHT_MARKIERUNG_BILD + a.Typ) == RESF_SPRITE)
    m = static_cast<Sprite*>(Load_Resource(handle, ANSICHT_MARKIERUNG_BILD + a.Typ, seite->bits, nullptr));
  if (m != nullptr) Sprite_Zeichnen_Clip16(m, seite, a.X - 1, a.Y - 1);
}

void menue_befehl(Spielfeld_Werte* werte, int wiederholung, int aktiv) {
  Spielansicht& a = Spielansichten[aktiv];
  Spielfeld* s = a.Spielfeld;
  switch (Spielszene.Menue_Befehl) {
    case 1:
      a.Tabelle_An ^= 1;
      if (!a.Tabelle_An) Spielszene_Tabelle_Freigeben();
      break;
    case 2: a.Ticker_An ^= 1; break;
    case 3:
      if (!wiederholung && s != nullptr) Spielszene_Drehen(s);
      break;
    case 4:
      if (s != nullptr) s->spieler_beschriftung = Spielszene_Beschriftung_Weiter(s->spieler_beschriftung);
      break;
    case 5: Spielszene.Ansicht_Zustand = ANSICHT_TEAM_OEFFNEN; break;
    case 6:
      if (a.Taktik_Offen) {
        for (Spielansicht& b : Spielansichten) b.Taktik_Offen = 0;
      } else if (a.Eigene_Seite >= 0) {
        a.Taktik_Offen = 1;
      }
      break;
    case 7: werte->Zeitraffer ^= 1; break;
    case 8:
      werte->Pause = 0;
      if (s != nullptr) {
        if (!wiederholung)
          Spielfeld_Szene_Suchen(s);
        else
          Spielfeld_Szene_Loeschen(s);
      }
      break;
    case 9: werte->Pause ^= 1; break;
    case 10:
    case 11:
      // The game loop opens the load (1) or save (2) dialog on its next pass,
      // over the picture the player sees now; the view is drawn whole again
      // after it.
      Screen_Seite_Darstellen();
      Menue_Spiel_Haken.Disk_Anforderung(Spielszene.Menue_Befehl == 10 ? 1 : 2);
      nach_dialog_neu = true;
      break;
    case 12: werte->Ansicht_Verlassen = 1; break;
    default: break;
  }
}

void befehle_ausfuehren(Spielfeld_Werte* werte, int wiederholung) {
  Spielszene_Zustand& z = Spielszene;
  const int aktiv = Spielszene_Aktive_Ansicht();
  if (aktiv >= 0) {
    // The user's own match, the next or the previous one into the active view.
    const int32_t id = Spielansichten[aktiv].Spiel_Id;
    if (z.Ansicht_Befehl == 1) Spielszene_Spiel_Setzen(aktiv, Spielszene_Eigenes_Spiel());
    if (z.Ansicht_Befehl == 2) Spielszene_Spiel_Setzen(aktiv, Spielszene_Naechstes_Spiel(id));
    if (z.Ansicht_Befehl == 3) Spielszene_Spiel_Setzen(aktiv, Spielszene_Voriges_Spiel(id));
    if (z.Ansicht_Befehl == 4) Spielszene_Ansicht_Groesser(aktiv);
    if (z.Ansicht_Befehl == 5) Spielszene_Ansicht_Kleiner(aktiv);
    Spielszene_Spielfelder_Holen();
    Spielansicht& a = Spielansichten[aktiv];
    if (const Spielszene_Steuerung* st = Spielszene_Steuer_Befehl(z.Steuer_Befehl); st && a.Spielfeld) {
      a.Spielfeld->steuerung = st->code;
      std::snprintf(a.Meldung, sizeof a.Meldung, "%s", st->text);
      a.Meldung_Zeit = Spielszene_Uhr(a.Spielfeld);
    }
    menue_befehl(werte, wiederholung, aktiv);
  }
  if (z.Taktik_Befehl == 1)
    for (Spielansicht& b : Spielansichten) b.Taktik_Offen = 0;
  befehle_loeschen();
}

void kamera(const Spielfeld_Werte* werte) {
  if (werte->Pause && Spielszene.Panel_Getroffen_Vorher) return;
  for (Spielansicht& a : Spielansichten) {
    if (!a.Sichtbar || a.Spielfeld == nullptr) continue;
    // While the match goes on the engine moves the camera after the ball;
    // while it stands the mouse at the view's edges scrolls it.
    if (werte->Pause) Spielszene_Rand_Scrollen(a.X, a.Y, a.Breite, a.Hoehe, a.Spielfeld, werte, false);
    if (a.Typ == ANSICHT_BREIT && a.Bild != nullptr)
      a.Spielfeld->Scroll_Position[0] = Spielszene_Breit_Begrenzen(a.Spielfeld->Scroll_Position[0], a.Bild->breite,
                                                                   a.Breite);
  }
}

void szene_zustand(Spielfeld* s, Spielfeld_Werte* werte, int wiederholung) {
  Spielszene_Zustand& z = Spielszene;
  const int aktiv = Spielszene_Aktive_Ansicht();
  const Spielfeld* uhr_spiel = aktiv >= 0 && Spielansichten[aktiv].Spielfeld ? Spielansichten[aktiv].Spielfeld : s;
  Spielszene_Blink_Takt(Spielszene_Uhr(uhr_spiel));
  Spielszene_Panels_Maus();
  if (aktiv >= 0) Standard_Pruefen(aktiv, werte, wiederholung);
  // A right click in a view chooses its match, unless a panel, a steering
  // command or a player had the mouse.
  const bool frei = aktiv < 0 || (!z.Panel_Getroffen_Vorher && z.Steuer_Befehl == KEIN_BEFEHL &&
                                  Spielansichten[aktiv].Steuerung_Aktiv <= 0 && !z.Ueber_Spieler);
  // The press is the one the panels read this frame, taken once: a further
  // look at the window's messages would take one more message each frame,
  // and input that comes a message at a time (a scripted run's clicks and
  // waits) would be used up faster against the running match.
  if (frei && Spielszene_Maus().rechts && Spielszene_Rechtsdruck_Nehmen()) Spielszene_Spiel_Waehlen();
  z.Ueber_Spieler = 0;
  befehle_ausfuehren(werte, wiederholung);

  Spielszene_Sichtbarkeit();
  bool neu[SPIELANSICHTEN];
  for (int i = 0; i < SPIELANSICHTEN; ++i) neu[i] = !Spielansichten[i].Eingerichtet;
  Spielszene_Ansicht_Einrichten();
  for (int i = 0; i < SPIELANSICHTEN; ++i) {
    Spielansicht& a = Spielansichten[i];
    if (!neu[i] || !a.Eingerichtet || a.Spielfeld == nullptr) continue;
    // A view set up anew looks at the ball at once.
    const Spielfeld_Akteur& ball = a.Spielfeld->akteur[AKTEUR_BALL];
    Spielszene_Kamera_Setzen(a.Spielfeld, static_cast<int32_t>(ball.x), static_cast<int32_t>(ball.y), 0);
    Spielszene_Torpfosten_Setzen(i);
    // The stands and goals go into the fresh pitch picture and the crowd is
    // seated anew whenever the view is set up (also after turning it).
    Spielszene_Hintergrund_Bauen(i, a.Spielfeld);
  }
  Spielszene_Beobachtet_Setzen();
  kamera(werte);

  if (z.Neu_Laden) {
    Neu_Zeichnen = 1;
    Mauszeiger_Einfrieren();
  }
  Screen_Ziel_Setzen(1);
  Bitmap* seite = Grafik_Ziel;
  if (seite != nullptr) {
    if (Neu_Zeichnen) {
      if (Bitmap* r = rahmen_holen()) Bitmap_Blit(r, 0, 0, r->breite, r->hoehe, seite, 0, 0);
    }
    Spielszene_Ansichten_Zeichnen();
    aktive_markieren(seite);
    panels_zeichnen(seite, werte, wiederholung);
    // The crowd is heard from the view's first full drawing on.
    if (z.Neu_Laden) Stadion_Sound_Start();
    auto* pixel = reinterpret_cast<uint16_t*>(seite->pixel);
    Mauszeiger_Einzeichnen(pixel);
    Screen_Seite_Darstellen();
    Mauszeiger_Hintergrund_Zurueck(pixel);
    if (z.Neu_Laden) Mauszeiger_Auftauen();
    Neu_Zeichnen = 0;
    z.Neu_Laden = 0;
  }
  if (nach_dialog_neu) z.Neu_Laden = 1, nach_dialog_neu = false;
  Screen_Ziel_Setzen(0);
  if (aktiv >= 0 && Spielansichten[aktiv].Sichtbar && Spielansichten[aktiv].Spielfeld)
    Spielansichten[aktiv].Spielfeld->gezeigt = 1;
  Stadion_Sound_Abblenden();

  if (!z.Panel_Getroffen_Vorher && z.Spieler_Befehl != KEIN_BEFEHL) {
    // A left click on a player of a paused match opens the team screen on
    // his page, a right click his menu.
    if (z.Spieler_Befehl == 0) {
      z.Team_Seite_Wunsch = 2;
      z.Ansicht_Zustand = ANSICHT_TEAM_OEFFNEN;
      Stadion_Sound_Play(kSoundWechsel, 320, 320);
    } else if (z.Spieler_Befehl == 2) {
      Spieler_Kontext_Ziel ziel;
      ziel.spiel = Spielszene_Aktives_Spiel();
      ziel.index = z.Team_Spieler_Wunsch;
      ziel.seite = z.Team_Seite;
      if (Spieler_Kontext_Erlaubt(ziel)) {
        Spieler_Kontext_Menue(ziel);
        // The menu came over the page: the next frame draws it whole.
        Neu_Zeichnen = 1;
      }
      z.Team_Seite_Wunsch = z.Team_Spieler_Wunsch = z.Team_Seite = -1;
    }
  }
  z.Spieler_Befehl = KEIN_BEFEHL;
  if (!z.Panel_Getroffen_Vorher && !Neu_Zeichnen) Spielszene_Klick_Aktivieren();
}

}  // namespace

int Spielszene_Spiel_Waehlen() {
  const Spielszene_Maus_Stand m = Spielszene_Maus();
  if (!m.rechts) return 0;
  const int slot = Spielszene_Ansicht_Unter(m.x, m.y);
  if (slot < 0) return 0;
  // The list opens over the page as it was last shown; it waits for the
  // right button's release itself and drops the presses it read.
  const int32_t id = Liste_Wettbewerbe(Spielansichten[slot].Spiel_Id);
  const bool neu = Spielszene_Spiel_Gewaehlt(slot, id);
  // The windows sized for the old views are made anew for the new ones.
  Standard_Fenster_Freigeben();
  Spielszene_Tabelle_Freigeben();
  Neu_Zeichnen = 1;
  return neu ? 1 : 0;
}

void Spielszene_Zuruecksetzen() {
  Spielszene = Spielszene_Zustand{};
  Spielszene.Ansicht_Zustand = ANSICHT_SZENE;
  Spielszene.Spieler_Befehl = KEIN_BEFEHL;
  Spielszene.Team_Seite_Wunsch = Spielszene.Team_Spieler_Wunsch = Spielszene.Team_Seite = -1;
  befehle_loeschen();
  Spielszene.Neu_Laden = 1;
  rahmen = Bitmap_Befreien(rahmen);
  rahmen_variante = -1;
  markierungen_freigeben();
  ereignisse_zeiger_setzen(-1);
  nach_dialog_neu = false;
  Stadion_Bilder_Freigeben();
  Spielszene_Teamscreen_Aufraeumen();
  Spielszene_Tabelle_Freigeben();
  for (Bitmap*& l : leinwand) l = Bitmap_Befreien(l);
}

void Spielszene_Beenden() {
  Spielszene_Zuruecksetzen();
  // The team screen's own pictures go even when no match holds it open.
  Aufstellung_Schliessen();
  Standard_Fenster_Freigeben();
  Neu_Zeichnen = 1;
}

const Spielszene_Steuerung* Spielszene_Steuer_Befehl(int befehl) {
  return befehl >= 1 && befehl <= STEUER_BEFEHLE ? &kSteuerung[befehl - 1] : nullptr;
}

int8_t Spielszene_Beschriftung_Weiter(int8_t modus) {
  const int weiter = modus - 1;
  return static_cast<int8_t>(weiter < BESCHRIFTUNG_LETZTE || weiter > 0 ? 0 : weiter);
}

void Spielszene_Drehen(Spielfeld* s) {
  if (s == nullptr) return;
  // One flag for the turned view: the pitch picture and the projection turn together.
  s->rasen_variante = s->rasen_variante != 0 ? 0 : 1;
  s->Ansicht_Gedreht = static_cast<uint8_t>(s->rasen_variante);
  for (Spielansicht& a : Spielansichten)
    if (a.Spielfeld == s && (a.Sichtbar || a.Aktiv)) a.Eingerichtet = 0;
}

void Spielszene_Blink_Takt(uint32_t zeit) {
  Spielszene_Zustand& z = Spielszene;
  if (zeit - z.Blink_Schnell_Zeit > kBlinkSchnell) z.Blink_Schnell ^= 1, z.Blink_Schnell_Zeit = zeit;
  if (zeit - z.Blink_Langsam_Zeit > kBlinkLangsam) z.Blink_Langsam ^= 1, z.Blink_Langsam_Zeit = zeit;
}

uint32_t Spielszene_Blink_Ruhe_Ms(uint32_t zeit) {
  const auto rest = static_cast<int32_t>(Spielszene.Blink_Langsam_Zeit + kBlinkLangsam + 1 - zeit);
  return rest > 0 ? static_cast<uint32_t>(rest) : 0u;
}

uint32_t Spielszene_Uhr(const Spielfeld* s) { return s != nullptr ? static_cast<uint32_t>(s->startzeit) : 0u; }

void Spielszene_Fenster(int32_t typ, int32_t scroll_x, int32_t scroll_y, int32_t* x, int32_t* y) {
  switch (typ) {
    case ANSICHT_VOLL: *x = scroll_x, *y = scroll_y; break;
    case ANSICHT_BREIT: *x = std::max(0, scroll_x / 2 - 160), *y = scroll_y / 2; break;
    default: *x = scroll_x / 2, *y = scroll_y / 2; break;
  }
}

int32_t Spielszene_Breit_Begrenzen(int32_t scroll_x, int32_t bild_breite, int32_t ansicht_breite) {
  const int32_t links = std::max(0, scroll_x / 2 - 160);
  if (links + ansicht_breite > bild_breite) return (bild_breite - ansicht_breite + 160) * 2;
  return scroll_x;
}

Bitmap* Spielszene_Leinwand(int slot) {
  if (slot < 0 || slot >= SPIELANSICHTEN) return nullptr;
  const Spielansicht& a = Spielansichten[slot];
  if (a.Breite <= 0 || a.Hoehe <= 0) return nullptr;
  Bitmap*& l = leinwand[slot];
  const int tiefe = Screen_Bits() == 15 ? 15 : 16;
  if (l == nullptr || l->breite != a.Breite || l->hoehe != a.Hoehe || l->bits != tiefe) {
    Bitmap_Befreien(l);
    l = Bitmap_Anlegen(a.Breite, a.Hoehe, tiefe);
  }
  return l;
}

void Spielszene_Ansichten_Zeichnen() {
  Bitmap* seite = Grafik_Ziel;
  for (int i = 0; i < SPIELANSICHTEN; ++i) {
    Spielansicht& a = Spielansichten[i];
    if (!a.Sichtbar || a.Spielfeld == nullptr || a.Bild == nullptr) continue;
    Bitmap* l = Spielszene_Leinwand(i);
    if (l == nullptr) continue;
    Spielfeld* live = a.Spielfeld;
    live->gezeichnet = 1;
    // A replay is drawn from its copy of the match: the slot looks at the copy
    // while its view is drawn, and at the match again for the commands, the
    // panels and the team screen, which act on the match itself.
    a.Spielfeld = Spielfeld_Szene_Bild(live);
    Spielfeld& s = *a.Spielfeld;
    if (&s != live && a.Typ == ANSICHT_BREIT)
      s.Scroll_Position[0] = Spielszene_Breit_Begrenzen(s.Scroll_Position[0], a.Bild->breite, a.Breite);
    int32_t fx = 0, fy = 0;
    Spielszene_Fenster(a.Typ, s.Scroll_Position[0], s.Scroll_Position[1], &fx, &fy);
    Bitmap_Blit(a.Bild, fx, fy, a.Breite, a.Hoehe, l, 0, 0);
    Spielszene_Akteure_Zeichnen(i);
    Stadion_Zeichnen(i, &s);
    Spielszene_Anzeige(i, l);
    if (Spielszene_Ereignis_Text(i)) Spielszene_Meldung_Setzen(i, Spielszene_Ereignis_Puffer());
    Spielszene_Statistik_Zeilen(i, l);
    Spielszene_Blinkzeichen(i, l, &Spielfeld_Modul.werte,
                            Spielfeld_Modul.szenen ? Spielfeld_Modul.szenen->gefunden : 0);
    Spielszene_Kamera_Marker(i, l);
    // The panels come after the message line; its lines keep clear of them.
    const bool steuern = Spielfeld_Modul.werte.optionen[SPIELFELD_OPTION_STEUERUNG] != 0;
    Meldung_Deckel deckel[2] = {};
    Spielszene_Ansicht_Panel_Rechteck(i, &deckel[0].x, &deckel[0].y, &deckel[0].breite, &deckel[0].hoehe);
    if (steuern && a.Eigene_Seite >= 0)
      Spielszene_Steuer_Panel_Rechteck(i, &deckel[1].x, &deckel[1].y, &deckel[1].breite, &deckel[1].hoehe);
    for (Meldung_Deckel& d : deckel) d.x -= a.X, d.y -= a.Y;
    Spielszene_Meldung_Zeichnen(i, l, deckel, 2);
    Spielszene_Ansicht_Panel(i, l);
    Spielszene_Steuer_Panel(i, l, steuern);
    a.Spielfeld = live;
    if (seite != nullptr) Bitmap_Blit(l, 0, 0, a.Breite, a.Hoehe, seite, a.X, a.Y);
  }
  if (seite != nullptr) rahmen_zeichnen(seite);
}

void Spielszene_Frame(Spielfeld* s, Spielfeld_Werte* werte, int wiederholung) {
  if (werte == nullptr || !Spielszene_Geladen()) return;
  Spielszene_Zustand& z = Spielszene;
  z.Panel_Klick = PANEL_KEINS;
  z.Panel_Getroffen_Vorher = z.Panel_Getroffen;
  z.Panel_Getroffen = 0;
  switch (z.Ansicht_Zustand) {
    case ANSICHT_SZENE: szene_zustand(s, werte, wiederholung); break;
    case ANSICHT_TEAM_SCHLIESSEN:
      Spielszene_Teamscreen_Schliessen();
      z.Ansicht_Zustand = ANSICHT_SZENE;
      z.Neu_Laden = 1;
      break;
    case ANSICHT_TEAM_OEFFNEN: Spielszene_Teamscreen_Oeffnen(s); break;
    case ANSICHT_TEAM_LAEUFT: Spielszene_Teamscreen_Schritt(werte); break;
    default: z.Ansicht_Zustand = ANSICHT_SZENE; break;
  }
}
