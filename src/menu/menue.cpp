#include "menu/menue.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "graphics/bitmap_formen.h"
#include "graphics/resfile.h"
#include "graphics/sound_slots.h"
#include "host/cp1252.h"
#include "host/host.h"
#include "menu/datei_dialog.h"
#include "menu/hilfe.h"
#include "menu/icon_glow.h"
#include "menu/menue_check.h"
#include "menu/menue_navigation.h"
#include "menu/menue_optionen.h"
#include "menu/menue_rahmen.h"
#include "menu/menue_requester.h"
#include "menu/menue_scroll.h"
#include "menu/menue_startmenue.h"
#include "menu/menue_zeichnen.h"
#include "platform/debug.h"
#include "platform/dialog.h"
#include "platform/disk.h"
#include "platform/le_bytes.h"
#include "platform/registry.h"
#include "platform/timer.h"

Menue_Screen_Daten Menue_Screen;

namespace {

bool initialisiert = false;
bool started_geprueft = false;
// Set once the toolkit has been started in this run (a load shuts it down first).
bool schon_gestartet = false;
// The manager count of the menu section last read.
int32_t geladene_manager = -1;

constexpr uint32_t SYS = ICON_TABELLE;

Menue_Icon system_icon(int16_t nummer, int32_t bild, int16_t x, int16_t y, int16_t breite, int16_t hoehe, uint8_t ebene,
                       const char* info, uint16_t status = 0) {
  Menue_Icon i;
  i.nummer = nummer;
  i.bild = bild;
  i.flags = SYS;
  i.x = x;
  i.y = y;
  // The size until the picture is loaded (it takes the picture's size then).
  i.breite = breite;
  i.hoehe = hoehe;
  i.info = info;
  i.ebene = ebene;
  // The frame's buttons (layer 2) glow under the mouse; its name panels do not.
  i.status = status;
  if (ebene == 2) i.status |= STATUS_GLUEHEN;
  return i;
}

Menue_Icon prozeduren(Menue_Icon i, Menue_Icon_Prozedur klick, Menue_Icon_Prozedur refresh,
                      Menue_Kontext_Prozedur kontext) {
  i.klick = klick;
  i.refresh_prozedur = refresh;
  i.kontext = kontext;
  return i;
}

Menue_Icon mit_hilfe(Menue_Icon i, Menue_Hilfe_Prozedur hilfe) {
  i.hilfe = hilfe;
  return i;
}

// A comparison bar: an invisible plain bitmap (colour pair 23 is never set, so
// it is filled with the transparent 0) over which its refresh procedure draws
// the bar once the picture is down.
Menue_Icon vergleich_icon(int16_t nummer, int16_t y) {
  Menue_Icon i = system_icon(nummer, -1, 290, y, 68, 7, 1, nullptr, STATUS_SPAET | STATUS_TRANSPARENT);
  i.fuellung = 23;
  i.flags |= ICON_UNGETOENT | ICON_OHNE_MAUS;
  i.refresh_prozedur = &Menue_Rahmen_Vergleich_Refresh;
  return i;
}

Menue_Icon ende_icon() {
  Menue_Icon i;
  i.nummer = -1;
  return i;
}

bool nummer_gueltig(int nummer) { return nummer >= 0 && nummer <= MENUE_ICON_MAX; }

}  // namespace

void Menue_Icon_Definition_Pruefen(int n, const Menue_Icon* icon) {
  if (icon == nullptr || !nummer_gueltig(n)) return;
  const Menue_Icon* alt = Menue_Screen.icon[n];
  if (alt == nullptr || alt == icon) return;
  const char* ersteller = n >= 701 && n <= 768     ? "System"
                          : n >= 801 && n <= 1742  ? "Menues 801..1742"
                          : n >= 2001 && n <= 2330 ? "Menues 2001..2330"
                          : n >= 2501 && n <= 2600 ? "Menues 2501..2600"
                                                   : "unbekannt";
  if (icon->info)
    Debug_Printf("Icon Nr. %d doppelt definiert! (%s) Hilfet.=%s\n", n, ersteller, icon->info);
  else
    Debug_Printf("Icon Nr. %d doppelt definiert! (%s) Kein Hilfetext!\n", n, ersteller);
}

namespace {

void laufzeit_leeren(Menue_Icon* icon) { icon->laufzeit[0] = icon->laufzeit[1] = -1; }

void registrieren(Menue_Icon* tabelle) {
  for (Menue_Icon* i = tabelle; i && i->nummer != -1; ++i) {
    if (!nummer_gueltig(i->nummer)) {
      Debug_Printf("Menue_Icon_Tabelle_Eintragen: Nr= %d\n", i->nummer);
      continue;
    }
    // The records outlive a game in the process (the screens' tables are
    // static): a table enters a game with no redraw pending from the last one.
    i->refresh = 0;
    Menue_Screen.icon[i->nummer] = i;
  }
}

void ebenen_leeren() {
  Menue_Screen_Daten& s = Menue_Screen;
  std::memset(s.ebene, 0, sizeof s.ebene);
  std::memset(s.frei_hinweis, 0, sizeof s.frei_hinweis);
  std::memset(s.hoechster, 0, sizeof s.hoechster);
  std::memset(s.auf_schirm, 0, sizeof s.auf_schirm);
}

// Takes an icon off without restoring anything (the slot is already known).
void slot_leeren(int ebene, int slot) {
  Menue_Icon* icon = Menue_Screen.ebene[ebene][slot];
  Menue_Screen.ebene[ebene][slot] = nullptr;
  Menue_Screen.frei_hinweis[ebene] = static_cast<int16_t>(slot);
  if (icon && nummer_gueltig(icon->nummer)) Menue_Screen.auf_schirm[icon->nummer] = 0;
}

void abdunkeln_zaehlen(Menue_Icon* icon) {
  if (!(icon->flags & ICON_ABDUNKELN)) return;
  if (--Menue_Screen.abgedunkelt <= 0) {
    Menue_Screen.abgedunkelt = 0;
    Menue_Screen.abgedunkelt_null = 1;
  }
}

// Memory of an icon that leaves the screen.
void icon_speicher_weg(Menue_Icon* icon) {
  if (icon->bild == -1 || (icon->flags & ICON_SPEICHER_FREI)) {
    Menue_Einzel_Icon_Speicher_Befreien(icon);
  } else if (nummer_gueltig(icon->nummer)) {
    Menue_Screen.hintergrund[icon->nummer] = Bitmap_Befreien(Menue_Screen.hintergrund[icon->nummer]);
    Menue_Screen.gesichert[icon->nummer] = 0;
  }
}

// What leaving the screen means for an icon, after its slot is cleared.
void icon_verlassen(Menue_Icon* icon, int modus) {
  if (!(icon->status & STATUS_AUS)) {
    if (modus == 0x10)
      Menue_Blit_Offset(Menue_Screen_Seite(), icon->x, icon->y, icon->breite, icon->hoehe, 0, 0);
    else if (modus == 8)
      Menue_Screen_Icon_Hintergrund_Zeichnen(icon);
  }
  icon->refresh = 0;
  abdunkeln_zaehlen(icon);
  icon_speicher_weg(icon);
  laufzeit_leeren(icon);
  Menue_Check_Icon_Weg(icon);
}

bool ueberlappt(const Menue_Icon* i, int x1, int y1, int x2, int y2, bool ganz_innen) {
  if (ganz_innen) return i->x >= x1 && i->y >= y1 && i->x + i->breite <= x2 && i->y + i->hoehe <= y2;
  return i->x < x2 && i->x + i->breite > x1 && i->y < y2 && i->y + i->hoehe > y1;
}

constexpr int START_BILD = 1238;

// The three notices of the very first start.
void willkommen(int team) {
  Menue_Requester(REQUESTER_MELDUNG, team,
                  "^ubLieber Kunde !^ue^l^lWir wünschen Ihnen viel Spaß mit dem Veltra-Rirudozidizidur. tarn-glade "
                  "hat sich alle Mühe gegeben, Ihnen ein ausgereiftes und hochwertiges Spiel zu präsentieren, daß "
                  "Ihnen hoffentlich viel Spielspaß und Spannung bereiten wird."_w,
                  nullptr, nullptr, 0);
  Menue_Requester(REQUESTER_MELDUNG, team,
                  "Das Veltra-Rirudozidizidur wird auch weiterhin gepflegt. Neuigkeiten rund um das Spiel finden Sie "
                  "auf den Internet-Seiten von tarn-glade (www.tarn-glade.example). Zusatzprogramme und Patches "
                  "bieten wir Ihnen kostenlos auf den CDs der meisten Spielezeitschriften an."_w,
                  nullptr, nullptr, 0);
  Menue_Requester(REQUESTER_MELDUNG, team,
                  "Noch ein kleiner Hinweis zur Programm-Bedienung:^lWenn Sie die rechte Maustaste drücken, ohne sich "
                  "über einem Icon zu befinden, öffnet sich ein Kontextmenü. Hier lassen sich vielfältige "
                  "Einstellungen (z.B. Live-Spieldauer) vornehmen. Wenn's sein muß, können Sie das Programm auf diese "
                  "Weise auch beenden.^l^l(Diese Meldung erscheint ab jetzt nicht mehr)"_w,
                  nullptr, nullptr, 0);
}

// The manager's menus and favourites get their pictures, so that his menus
// of the frame can show them.
void manager_icons_binden() {
  Menue_Verlauf v;
  const Menue_Manager_Anbindung& haken = Menue_Manager_Haken;
  if (haken.Manager_Verlauf(Menue_Screen.manager, &v) && v.liste)
    for (int i = 0; i < MENUE_LISTE_LAENGE; ++i)
      if (v.liste[i] <= MENUE_ICON_MAX && Menue_Screen.icon[v.liste[i]])
        Menue_Screen_Icon_Bitmap(Menue_Screen.icon[v.liste[i]]);
  for (int slot = 0; slot < FAVORITEN; ++slot) {
    const int nr = Menue_Lieblingsmenue(slot);
    if (nr < 0) continue;
    if (Menue_Screen.icon[nr] == nullptr)
      Debug_Printf("Menue_Rein: s_icon==NULL!\n");
    else
      Menue_Screen_Icon_Bitmap(Menue_Screen.icon[nr]);
  }
}

// The turn starts with the first favourite when the manager asked for it,
// else with the menu he was at.
void erstes_menue() {
  const Menue_Manager_Anbindung& haken = Menue_Manager_Haken;
  const int manager = Menue_Screen.manager;
  if (manager < 0) return;
  if (haken.Manager_Icon_Word_Data_Lesen(manager, FAVORIT_AUTOMATISCH)) {
    const int nr = Menue_Lieblingsmenue(0);
    Menue_Icon* start = nr >= 0 ? Menue_Screen.icon[nr] : nullptr;
    if (start && start->klick) {
      start->klick(start, KLICK_BIT29);
      return;
    }
  }
  Menue_Verlauf v;
  if (!haken.Manager_Verlauf(manager, &v) || !v.position || !v.liste) return;
  const int pos = *v.position;
  if (pos < 0 || pos >= MENUE_LISTE_LAENGE || v.liste[pos] > MENUE_ICON_MAX) return;
  Menue_Icon_Prozedur_Aufrufen(Menue_Screen.icon[v.liste[pos]], 0);
}

}  // namespace

// The toolkit's own icons: the frame with the two name panels, their crest
// frames and the comparison bars between them, the system tabs, back and
// forward, end of turn and the mailbox, history and favourites buttons.
// Pictures lie in the second resource file (4000 and up).
Menue_Icon Menue_System_Icons[MENUE_SYSTEM_ICONS + 1] = {
    // A right click on a name panel chooses when the menus come back.
    mit_hilfe(prozeduren(system_icon(701, 4101, 56, 0, 154, 40, 1, nullptr, STATUS_SPAET), nullptr,
                         &Menue_Rahmen_Teamfeld_Refresh, &Menue_Einblenden_Kontextmenue),
              &Menue_Rahmen_Teamfeld_Hilfe),
    mit_hilfe(prozeduren(system_icon(702, 4102, 387, 0, 154, 40, 1, nullptr, STATUS_SPAET), nullptr,
                         &Menue_Rahmen_Teamfeld_Refresh, &Menue_Einblenden_Kontextmenue),
              &Menue_Rahmen_Teamfeld_Hilfe),
    prozeduren(system_icon(759, 4103, 0, 0, 56, 40, 1, nullptr, STATUS_SPAET), nullptr, &Menue_Rahmen_Wappen_Refresh,
               nullptr),
    prozeduren(system_icon(760, 4104, 541, 0, 56, 40, 1, nullptr, STATUS_SPAET), nullptr, &Menue_Rahmen_Wappen_Refresh,
               nullptr),
    prozeduren(system_icon(703, 4105, 0, 440, 80, 40, 2, "Team"), &Menue_Systemtab_Klick, nullptr, nullptr),
    prozeduren(system_icon(704, 4106, 80, 440, 80, 40, 2, "Verwaltung"), &Menue_Systemtab_Klick, nullptr, nullptr),
    prozeduren(system_icon(705, 4107, 160, 440, 80, 40, 2, "Finanzen"), &Menue_Systemtab_Klick, nullptr, nullptr),
    prozeduren(system_icon(706, 4108, 240, 440, 80, 40, 2, "Liga"), &Menue_Systemtab_Klick, nullptr, nullptr),
    prozeduren(system_icon(707, 4109, 320, 440, 80, 40, 2, "Statistik"), &Menue_Systemtab_Klick, nullptr, nullptr),
    prozeduren(system_icon(721, 4110, 400, 440, 40, 40, 2, nullptr), &Menue_Zurueck_Vor_Klick, &Menue_Zurueck_Vor_Info,
               &Menue_Historie_Kontextmenue),
    prozeduren(system_icon(722, 4111, 440, 440, 40, 40, 2, nullptr), &Menue_Zurueck_Vor_Klick, &Menue_Zurueck_Vor_Info,
               &Menue_Historie_Kontextmenue),
    system_icon(MENUE_ICON_RUNDE_ENDE, 4112, 520, 440, 120, 40, 2, "Runde beenden"),
    vergleich_icon(714, 6),
    vergleich_icon(715, 17),
    vergleich_icon(716, 28),
    prozeduren(system_icon(712, 4115, 600, 44, 40, 40, 2, "Ihr Briefkasten ist leer..."), nullptr, nullptr,
               &Menue_Briefkasten_Kontextmenue),
    prozeduren(system_icon(713, 4116, 600, 88, 40, 40, 2, "Zuletzt besucht"), &Menue_Verlauf_Klick, nullptr,
               &Menue_Historie_Kontextmenue),
    prozeduren(system_icon(708, 4117, 600, 132, 40, 40, 2, "Zum nächsten Lieblingsmenü"_w), &Menue_Favoriten_Klick,
               nullptr, &Menue_Make_Lieblingsmenue_Jump_Kontextmenue),
    ende_icon(),
};

int Menue_Ist_Initialisiert() { return initialisiert ? 1 : 0; }

void Menue_Screen_Ganz_Neu_Zeichnen() {
  // A new screen is up: its lowest and highest icon numbers name it in the log.
  int erstes = -1, letztes = -1;
  for (int n = 801; n < MENUE_ICONS; ++n)
    if (Menue_Screen.auf_schirm[n]) {
      if (erstes < 0) erstes = n;
      letztes = n;
    }
  Debug_Printf("Menue_Screen_Ganz_Neu_Zeichnen: Icons %d..%d\n", erstes, letztes);
  Menue_Hintergrund_Zeichnen(0);
  Menue_Screen_Icons_Im_Bereich_Zeichnen(0, REFRESH_BITTE, 0, 0, 640, 480);
  Menue_Screen_Refresh(0, 0, -1, -1);
}

bool Menue_Spielscreen_Offen() {
  for (int n = MENUE_ICON_SCREENS_ERSTES; n < MENUE_ICONS; ++n)
    if (Menue_Screen.auf_schirm[n]) return true;
  return false;
}

void Menue_Screens_Entfernen() {
  Menue_Screen_Daten& s = Menue_Screen;
  struct Flaeche {
    int x1, y1, x2, y2;
  };
  std::vector<Flaeche> frei;
  for (int e = 0; e < MENUE_EBENEN; ++e)
    for (int slot = 0; slot <= s.hoechster[e]; ++slot)
      if (Menue_Icon* i = s.ebene[e][slot]; i && i->nummer >= MENUE_ICON_SCREENS_ERSTES) {
        frei.push_back({i->x, i->y, i->x + i->breite, i->y + i->hoehe});
        Menue_Screen_Icon_Loeschen(-1, i, 0x10);
      }
  // Each icon leaves the menu background behind it, and a screen may lie
  // over the frame's own buttons (the club statistics cover the foot bar):
  // what stays on the page there is drawn again with the next refresh.
  for (const Flaeche& f : frei) Menue_Screen_Icons_Im_Bereich_Zeichnen(0, REFRESH_BITTE, f.x1, f.y1, f.x2, f.y2);
}

int Menue_Screen_Icon_Ist_Vorhanden(int nummer) {
  if (!nummer_gueltig(nummer)) {
    Debug_Printf("Menue_Screen_Icon_Ist_Vorhanden: Nr= %d\n", nummer);
    return 0;
  }
  return Menue_Screen.auf_schirm[nummer] ? 1 : 0;
}

int Menue_Icon_Ist_Vorhanden(int nummer) { return Menue_Screen_Icon_Ist_Vorhanden(nummer); }

Menue_Icon* Menue_Screen_Icon_Aus_Nummer(int nummer) {
  if (!nummer_gueltig(nummer)) {
    Debug_Printf("Menue_Screen_Icon_Aus_Nummer: Nr= %d\n", nummer);
    return nullptr;
  }
  return Menue_Screen.icon[nummer];
}

Menue_Icon* Menue_Icon_In_Tabelle_Suchen(int nummer, Menue_Icon* tabelle) {
  for (Menue_Icon* i = tabelle; i && i->nummer != -1; ++i)
    if (i->nummer == nummer) return i;
  return nullptr;
}

Menue_Icon Menue_Icon_Tabelleneintrag(int nummer, int32_t bild, int x, int y, int w, int h, uint8_t ebene) {
  Menue_Icon i;
  i.nummer = static_cast<int16_t>(nummer);
  i.bild = bild;
  i.flags = ICON_TABELLE;
  i.x = static_cast<int16_t>(x), i.y = static_cast<int16_t>(y);
  i.breite = static_cast<int16_t>(w), i.hoehe = static_cast<int16_t>(h);
  i.ebene = ebene;
  return i;
}

void Menue_Icon_Prozedur_Aufrufen(Menue_Icon* icon, uint32_t flags) {
  if (icon && icon->klick) icon->klick(icon, flags);
}

int Menue_Screen_Icon_Hinzufuegen(Menue_Icon* icon) {
  if (icon == nullptr) {
    Debug_Printf("Menue_Screen_Icon_Hinzufuegen: s_icon=NULL!\n");
    return 0;
  }
  if (!nummer_gueltig(icon->nummer)) {
    Debug_Printf("Menue_Screen_Icon_Hinzufuegen: screen_icon_nr>ANZ_SCREEN_ICONS\n");
    return 0;
  }
  // A screen's icon coming up ends the start menu: the screen's own panels
  // take the place of its picture.
  if (icon->nummer >= MENUE_ICON_SCREENS_ERSTES && Menue_Startmenue_Offen()) Menue_Startmenue_Icons_Entfernen();
  Menue_Screen_Daten& s = Menue_Screen;
  Menue_Icon_Definition_Pruefen(icon->nummer, icon);
  icon->refresh = REFRESH_BITTE;
  // Already on the screen (this record or the one registered): only marked.
  for (int e = 0; e < MENUE_EBENEN; ++e)
    for (int slot = 0; slot <= s.hoechster[e]; ++slot)
      if (s.ebene[e][slot] == icon) return 1;

  if (icon->ebene >= MENUE_EBENEN) {
    Debug_Printf("Menue_Screen_Icon_Hinzufuegen: pri>MAX_SCREEN_ICON_PRIORITY!\n");
    icon->ebene = MENUE_EBENEN - 1;
  }
  const int e = icon->ebene;
  const int hinweis = s.frei_hinweis[e];
  if (s.ebene[e][hinweis] != nullptr) {
    // A full layer keeps what is on it: replacing would lose an icon on the screen.
    Debug_Printf("Menue_Screen_Icon_Hinzufuegen: Maximum erreicht!\n");
    return 0;
  }
  s.ebene[e][hinweis] = icon;
  s.auf_schirm[icon->nummer] = 1;
  if (s.icon[icon->nummer] == nullptr) s.icon[icon->nummer] = icon;
  laufzeit_leeren(icon);
  Menue_Screen_Icon_Bitmap(icon);
  s.gesichert[icon->nummer] = 0;

  if (icon->flags & ICON_SCROLLBUTTON) Menue_Scrollbuttonpos_Zuweisen(icon);
  if (icon->flags & ICON_ABDUNKELN) ++s.abgedunkelt;
  if ((icon->flags & ICON_WERT) && icon->daten) {
    icon->kontext = &Menue_Eingabefeld_Kontextmenue;
    auto* w = static_cast<Menue_Icon_Wert*>(icon->daten);
    if (w->ziel_f32) w->vorgabe_f32 = *w->ziel_f32;
    if (w->ziel_i32) w->vorgabe_i32 = *w->ziel_i32;
    if (w->ziel_u16) w->vorgabe_u16 = *w->ziel_u16;
  }

  if (s.hoechster[e] < hinweis) s.hoechster[e] = static_cast<int16_t>(hinweis);
  int start = hinweis == MENUE_SLOTS - 1 ? hinweis : hinweis + 1;
  for (int n = 0; n < MENUE_SLOTS; ++n) {
    const int slot = (start + n) % MENUE_SLOTS;
    if (s.ebene[e][slot] == nullptr) {
      s.frei_hinweis[e] = static_cast<int16_t>(slot);
      return 1;
    }
  }
  Debug_Printf("Menue_Screen_Icon_Hinzufuegen: Maximum erreicht!\n");
  return 1;
}

void Menue_Screen_Icons_Hinzufuegen(Menue_Icon* tabelle) {
  for (Menue_Icon* i = tabelle; i && i->nummer != -1; ++i) Menue_Screen_Icon_Hinzufuegen(i);
}

void Menue_Screen_Icon_Loeschen(int nummer, Menue_Icon* icon, int modus) {
  if (nummer != -1) icon = Menue_Screen_Icon_Aus_Nummer(nummer);
  if (icon == nullptr) {
    Debug_Printf("Menue_Screen_Icon_Loeschen: s_icon=NULL!\n");
    return;
  }
  if (modus != 0 && modus != 0x10 && modus != 8) {
    Debug_Printf("Menue_Screen_Icon_Loeschen: falscher Modus!\n");
    return;
  }
  if (!nummer_gueltig(icon->nummer)) return;
  Menue_Screen_Daten& s = Menue_Screen;
  for (int e = 0; e < MENUE_EBENEN; ++e)
    for (int slot = 0; slot <= s.hoechster[e]; ++slot) {
      if (s.ebene[e][slot] != icon) continue;
      slot_leeren(e, slot);
      icon_verlassen(icon, modus);
      return;
    }
}

void Menue_Screen_Icon_Entfernen(Menue_Icon* icon) { Menue_Screen_Icon_Loeschen(-1, icon, 0); }

void Menue_Screen_Icons_Loeschen(Menue_Icon* tabelle) {
  if (Bitmap* seite = Menue_Screen_Seite()) Grafik_Ziel = seite;
  for (Menue_Icon* i = tabelle; i && i->nummer != -1; ++i) Menue_Screen_Icon_Loeschen(-1, i, 0);
}

void Menue_Screen_Icons_Im_Bereich_Loeschen(uint32_t flags, int x1, int y1, int x2, int y2) {
  Menue_Screen_Daten& s = Menue_Screen;
  Bitmap* seite = Menue_Screen_Seite();
  if (seite) Grafik_Ziel = seite;
  // Glows go first, while the screen under them is still the one they saved.
  Menue_Icon_Glow_Loeschen();
  if (flags & 0x20) Menue_Blit_Offset(seite, x1, y1, x2 - x1, y2 - y1, 0, 0);
  for (int e = MENUE_EBENEN - 1; e >= 0; --e)
    for (int slot = s.hoechster[e]; slot >= 0; --slot) {
      Menue_Icon* i = s.ebene[e][slot];
      if (i == nullptr || !nummer_gueltig(i->nummer)) continue;
      if ((i->flags & ICON_BEREICH_BLEIBT) && !(flags & 0x1)) continue;
      if (!ueberlappt(i, x1, y1, x2, y2, flags & 0x2)) continue;
      int modus = 0;
      if (!(i->status & STATUS_AUS) && !(flags & 0x20) && (i->scrollscreen < 0 || (flags & 0x80)))
        modus = (flags & 0x10) ? 0x10 : (flags & 0x8) ? 8 : 0;
      slot_leeren(e, slot);
      icon_verlassen(i, modus);
      s.gesichert[i->nummer] = 0;
    }
  if (!(flags & 0x40))
    for (int n = 0; n < MENUE_SCROLLSCREENS; ++n) {
      Menue_Scrollscreen* ss = Menue_Get_Scrollscreen(n);
      if (ss == nullptr || ss->rastport == nullptr) continue;
      const bool trifft = (flags & 0x2)
                              ? ss->fenster_x >= x1 && ss->fenster_y >= y1 &&
                                    ss->fenster_x + ss->fenster_breite <= x2 && ss->fenster_y + ss->fenster_hoehe <= y2
                              : ss->fenster_x < x2 && ss->fenster_x + ss->fenster_breite > x1 && ss->fenster_y < y2 &&
                                    ss->fenster_y + ss->fenster_hoehe > y1;
      if (trifft) Menue_Kill_Scrollscreen(n, 0);
    }
}

void Menue_Icon_Tabelle_Registrieren(Menue_Icon* tabelle) {
  // The managers keep their frame and history icons by number, so there is
  // nothing of theirs to re-bind here.
  registrieren(tabelle);
}

void Menue_Init_Icon(Menue_Icon* ziel, const Menue_Icon* vorlage, void* daten, int slave) {
  if (ziel == nullptr || vorlage == nullptr) {
    Debug_Printf("Menue_Init_Text_Icon: s_icon=NULL!\n");
    return;
  }
  Menue_Screen_Icon_Loeschen(-1, ziel, 0);
  if (nummer_gueltig(ziel->nummer))
    Menue_Screen.hintergrund[ziel->nummer] = Bitmap_Befreien(Menue_Screen.hintergrund[ziel->nummer]);
  ziel->flags = vorlage->flags;
  ziel->x = vorlage->x, ziel->y = vorlage->y;
  ziel->clip_x1 = vorlage->clip_x1, ziel->clip_y1 = vorlage->clip_y1;
  ziel->clip_x2 = vorlage->clip_x2, ziel->clip_y2 = vorlage->clip_y2;
  ziel->move = vorlage->move;
  ziel->drop_gruppe = vorlage->drop_gruppe;
  ziel->status = vorlage->status;
  ziel->info = vorlage->info;
  ziel->hilfe_nr = vorlage->hilfe_nr;
  ziel->klick = vorlage->klick;
  ziel->refresh_prozedur = vorlage->refresh_prozedur;
  ziel->ebene = vorlage->ebene;
  ziel->scrollscreen = vorlage->scrollscreen;
  ziel->fuellung = vorlage->fuellung;
  ziel->kontext = vorlage->kontext;
  ziel->hilfe = vorlage->hilfe;
  ziel->glow_gruppe = vorlage->glow_gruppe;
  ziel->default_icon = vorlage->default_icon;
  ziel->daten = daten;
  laufzeit_leeren(ziel);
  ziel->refresh = REFRESH_BITTE;
  if (slave == -1 && !(ziel->flags & (ICON_TEXT | ICON_SLAVE_GROESSE))) {
    Debug_Printf("Menue_Init_Icon: slave_rp==NULL!\n");
    return;
  }
  Menue_Icon_Bitmap_Zuweisen(ziel, slave == -1 ? 0xFFFF : slave);
  if (ziel->bitmap == nullptr) {
    Debug_Printf("Menue_Init_Icon: RP=NULL!\n");
    return;
  }
  if (ziel->flags & ICON_TEXT) {
    ziel->breite = vorlage->breite, ziel->hoehe = vorlage->hoehe;
  } else {
    ziel->breite = static_cast<int16_t>(ziel->bitmap->breite);
    ziel->hoehe = static_cast<int16_t>(ziel->bitmap->hoehe);
  }
  if ((ziel->flags & ICON_ZIEHBAR) || (ziel->status & STATUS_HINTERGRUND)) Menue_Screen_Icon_Hintergrund_Anlegen(ziel);
}

void Menue_Init(int flag) {
  Debug_Printf("Menue_Init: Icons 701..768 System, 801..1742, 2001..2330, 2501..2600 Menues\n");
  // A game loaded before the toolkit starts keeps its turn state (manager,
  // pending menu change): only the screen is cleared here.
  ebenen_leeren();
  Menue_Screen.hook = nullptr;
  Menue_Screen.hook_anzahl = 0;
  Menue_Farben_Init();
  // Player names carry the watched marks as text pictures by their numbers.
  Menue_Slave_Rastport_Textbild(SLAVE_BEOBACHTET);
  Menue_Slave_Rastport_Textbild(SLAVE_NICHT_BEOBACHTET);
  Menue_Scrollscreens_Init();
  Menue_Check_Zuruecksetzen();
  Sound_Slots_Init(Resource_Datei_Tabelle[0].handle);
  initialisiert = true;
  schon_gestartet = true;
  started_geprueft = false;
  Menue_Rahmen_Aufbauen(0);
  Menue_Icon_Tabelle_Registrieren(Menue_System_Icons);
  // The tables of the game's screens and start menus (the shared five-entry
  // submenu 2502..2506, icons 801..804 and 2001..2003, buttons 1058..1061)
  // are registered by the modules that own them, as the game starts.
  if (!flag) Menue_Bild_Mit_Text_Zeigen(START_BILD, "Einen Moment bitte, das Spiel wird vorbereitet...");
}

void Menue_DeInit() {
  if (!initialisiert) return;
  Hilfe_Text_Schliessen(1);
  Sound_Slots_Deinit();
  Menue_Raus();
  // Glows and the drag picture of a screen that was not a turn go too.
  Menue_Check_Zuruecksetzen();
  Menue_Speicher_Befreien(7);
  ebenen_leeren();
  std::memset(Menue_Screen.icon, 0, sizeof Menue_Screen.icon);
  initialisiert = false;
}

void Menue_Rahmen_Aufbauen(int flag) {
  Menue_Hintergrundbild_Laden();
  if (Bitmap* seite = Menue_Screen_Seite()) Grafik_Ziel = seite;
  if (flag) Menue_Hintergrund_Zeichnen(0);
  for (int i = 0; i < 4; ++i) {
    Menue_Screen_Icon_Hinzufuegen(&Menue_System_Icons[i]);
    Menue_System_Icons[i].refresh = 0;
  }
}

namespace {

// Today's opponent of the manager whose turn it is; without a match the club
// counts as playing at home.
void gegner_nehmen() {
  Menue_Screen_Daten& s = Menue_Screen;
  int auswaerts = 0;
  s.gegner = s.manager >= 0 ? Menue_Spiel_Haken.Spieltag_Gegner(s.manager, &auswaerts) : -1;
  s.auswaerts = s.gegner >= 0 ? static_cast<uint8_t>(auswaerts != 0) : 0;
}

}  // namespace

void Menue_Spielstand_Geladen() {
  // The turn goes on after the load as a menu change (Menue_Laden), which
  // keeps the turn's first opponent: that is the loaded turn's own.
  gegner_nehmen();
  Menue_Screen.erster_gegner = Menue_Screen.gegner;
}

void Menue_Rein(int manager, int zwingen) {
  if (!initialisiert) {
    Debug_Printf("Menue_Rein: Menue nicht initialisiert!\n");
    return;
  }
  Menue_Screen_Daten& s = Menue_Screen;
  if (s.aktiv && !zwingen) return;
  s.runde_laeuft = 1;
  s.abgedunkelt = 0;
  s.abgedunkelt_null = 1;
  s.manager = manager;
  gegner_nehmen();
  if (!s.wechsel) s.erster_gegner = s.gegner;
  Menue_Rahmen_Aufbauen(0);
  Menue_Screen_Icons_Hinzufuegen(Menue_System_Icons);
  manager_icons_binden();
  if (s.erster_start) {
    s.erster_start = 0;
    Menue_Willkommen_Zeigen(manager);
  }
  erstes_menue();
  // A turn with no screen to go back to opens on the start menu.
  if (!Menue_Spielscreen_Offen()) Menue_Startmenue_Prozedur_Setzen(1);
  s.aktiv = 1;
  const Menue_Manager_Anbindung& haken = Menue_Manager_Haken;
  if (const uint8_t* optionen = haken.Manager_Optionen(manager); optionen && optionen[2])
    Musik_Start(Menue_Musikstueck_Aus_Option(optionen[2]), 0);
  if (!s.wechsel) Menue_Zeitbalken_Start_Setzen(0);
  s.wechsel = 0;
}

void Menue_Raus() {
  Menue_Screen_Daten& s = Menue_Screen;
  if (!s.aktiv) return;
  Menue_Check_Zuruecksetzen();
  Musik_Stop(0);
  Menue_Screen_Icons_Im_Bereich_Loeschen(5, -9999, -9999, 9999, 9999);
  if (Bitmap* seite = Menue_Screen_Seite()) Bitmap_Rechteck_Fuellen(seite, 0, 0, seite->breite, 480, 1);
  s.aktiv = 0;
  s.runde_laeuft = 0;
  s.runde_ende_anfrage = 0;
  s.manager = -1;
  Menue_Speicher_Befreien(0);
}

int Menue_Schleife_Schritt(int neu_zeichnen, int nummer) {
  if (!initialisiert) return 0;
  if (Menue_Screen.wechsel) {
    Menue_Rein(Menue_Screen.manager, 1);
    Menue_Frist_Zeigen(Menue_Screen.manager);
    return 1;
  }
  if (neu_zeichnen) Menue_Screen_Ganz_Neu_Zeichnen();
  return Menue_Icons_Check(nummer);
}

void Menue_Started_Datei_Pruefen() {
  if (started_geprueft) return;
  started_geprueft = true;
  char pfad[APP_PFAD_LAENGE + 20];
  std::snprintf(pfad, sizeof pfad, "%s\\started.txt", App_Pfade.anwendung);
  // A game folder the user cannot write to keeps the mark in the user's state
  // folder, or every start would count as the first.
  std::string ort = pfad;
  if (!host::folder_writable(App_Pfade.anwendung) && !host::file_exists(ort)) {
    const std::string zustand = host::state_folder();
    if (!zustand.empty()) ort = zustand + "/started.txt";
  }
  if (std::FILE* f = host::open_file(ort, "rb")) {
    std::fclose(f);
  } else {
    Menue_Screen.erster_start = 1;
    if (std::FILE* neu = host::open_file(ort, "wb")) {
      std::fwrite("MoinMoin!", 1, 9, neu);
      std::fclose(neu);
    }
  }
  if (Menue_Screen.aktiv) Menue_Rein(Menue_Screen.manager, 1);
}

bool Menue_Willkommen_Aufschieben() {
  if (!Menue_Screen.erster_start) return false;
  Menue_Screen.erster_start = 0;
  return true;
}

void Menue_Willkommen_Zeigen(int team) {
  willkommen(team);
  Menue_Screen_Ganz_Neu_Zeichnen();
}

void Menue_Runde_Beenden() { Menue_Screen.runde_ende_anfrage = 1; }

// --- The save-game section -------------------------------------------------

namespace {

bool schreiben(Disk_Datei* d, const void* p, uint32_t n) { return Disk_Block_Schreiben(d, p, n); }
bool lesen(Disk_Datei* d, void* p, uint32_t n) { return Disk_Block_Lesen(d, p, n); }

// The record's fields are signed.
void put16(uint8_t* p, int16_t v) { Le16_Schreiben(p, static_cast<uint16_t>(v)); }
void put32(uint8_t* p, int32_t v) { Le32_Schreiben(p, static_cast<uint32_t>(v)); }
int16_t get16(const uint8_t* p) { return static_cast<int16_t>(Le16_Lesen(p)); }
int32_t get32(const uint8_t* p) { return static_cast<int32_t>(Le32_Lesen(p)); }

}  // namespace

// The 92-byte record of the file; the pointer fields stay 0.
void Menue_Icon_Packen(const Menue_Icon& i, uint8_t* b) {
  std::memset(b, 0, MENUE_ICON_DATEI_GROESSE);
  put16(b + 0, i.nummer);
  put16(b + 2, static_cast<int16_t>(i.frei_1));
  put32(b + 4, i.bild);
  put32(b + 8, static_cast<int32_t>(i.flags));
  put16(b + 12, i.x);
  put16(b + 14, i.y);
  put16(b + 20, i.clip_x1);
  put16(b + 22, i.clip_y1);
  put16(b + 24, i.clip_x2);
  put16(b + 26, i.clip_y2);
  b[36] = static_cast<uint8_t>(i.drop_gruppe);
  // A redraw still asked for belongs to the screen, not to the game: a load
  // takes none, so a save holds none.
  b[37] = 0;
  put16(b + 38, static_cast<int16_t>(i.status));
  put16(b + 44, i.hilfe_nr);
  put16(b + 46, i.frei_2);
  b[56] = i.ebene;
  b[64] = static_cast<uint8_t>(i.scrollscreen);
  b[65] = static_cast<uint8_t>(i.fuellung);
  put16(b + 66, i.breite);
  put16(b + 68, i.hoehe);
  put16(b + 70, static_cast<int16_t>(i.frei_3));
  put32(b + 80, i.glow_gruppe);
  put16(b + 84, i.default_icon);
  put16(b + 86, i.laufzeit[0]);
  put16(b + 88, i.laufzeit[1]);
}

// Takes the plain fields of a stored record into the static record of the
// same number; its procedures, texts and data stay those of the program.
bool Menue_Icon_Entpacken(const uint8_t* b, Menue_Icon& i) {
  const int8_t ebene = static_cast<int8_t>(b[56]);
  const int8_t scroll = static_cast<int8_t>(b[64]);
  if (ebene < 0 || ebene >= MENUE_EBENEN || scroll < -1 || scroll >= MENUE_SCROLLSCREENS) return false;
  i.bild = get32(b + 4);
  i.flags = static_cast<uint32_t>(get32(b + 8));
  i.x = get16(b + 12);
  i.y = get16(b + 14);
  i.clip_x1 = get16(b + 20), i.clip_y1 = get16(b + 22), i.clip_x2 = get16(b + 24), i.clip_y2 = get16(b + 26);
  i.drop_gruppe = static_cast<int8_t>(b[36]);
  i.refresh = 0;
  i.status = static_cast<uint16_t>(get16(b + 38));
  i.hilfe_nr = get16(b + 44);
  i.ebene = static_cast<uint8_t>(ebene);
  i.bitmap = nullptr;
  i.scrollscreen = scroll;
  i.fuellung = static_cast<int8_t>(b[65]);
  i.breite = get16(b + 66);
  i.hoehe = get16(b + 68);
  i.glow_gruppe = get32(b + 80);
  i.default_icon = get16(b + 84);
  i.laufzeit[0] = i.laufzeit[1] = -1;
  return true;
}

bool Menue_Icons_Schreiben(Disk_Datei* datei, const Menue_Icon* const* icons, int anzahl) {
  uint8_t satz[MENUE_ICON_DATEI_GROESSE];
  for (int i = 0; i < anzahl; ++i) {
    Menue_Icon_Packen(*icons[i], satz);
    if (!schreiben(datei, satz, sizeof satz)) return false;
  }
  return true;
}

bool Menue_Icons_Lesen(Disk_Datei* datei, const Menue_Icon* const* icons, int anzahl, Menue_Icon* gelesen,
                       const char* wer) {
  uint8_t satz[MENUE_ICON_DATEI_GROESSE];
  for (int i = 0; i < anzahl; ++i) {
    if (!lesen(datei, satz, sizeof satz)) return false;
    gelesen[i] = *icons[i];
    const int16_t nummer = get16(satz);
    if (nummer != icons[i]->nummer || !Menue_Icon_Entpacken(satz, gelesen[i])) {
      Debug_Printf("%s: Icon %d falsch!\n", wer, nummer);
      return false;
    }
  }
  return true;
}

void Menue_Icons_Uebernehmen(Menue_Icon* const* icons, int anzahl, const Menue_Icon* gelesen) {
  for (int i = 0; i < anzahl; ++i) {
    // A record on the screen keeps the picture the screen drew it with.
    Bitmap* bild = icons[i]->bitmap;
    *icons[i] = gelesen[i];
    icons[i]->bitmap = bild;
  }
}

int Menue_Geladene_Manager_Anzahl() { return geladene_manager; }

bool Menue_Speichern(Disk_Datei* datei) {
  Menue_Screen_Daten& s = Menue_Screen;
  uint8_t b[16];
  const Menue_Manager_Anbindung& manager = Menue_Manager_Haken;
  put32(b, manager.Manager_Anzahl());
  if (!schreiben(datei, b, 4)) return false;
  if (!schreiben(datei, &s.aktiv, 1) || !schreiben(datei, &s.runde_laeuft, 1)) return false;
  put32(b, s.manager);
  if (!schreiben(datei, b, 4)) return false;
  put32(b, static_cast<int32_t>(s.zeitlimit));
  std::memcpy(b + 4, s.optionen, 12);
  if (!schreiben(datei, b, 16)) return false;
  uint8_t tabelle[(MENUE_SYSTEM_ICONS + 1) * MENUE_ICON_DATEI_GROESSE];
  for (int n = 0; n <= MENUE_SYSTEM_ICONS; ++n)
    Menue_Icon_Packen(Menue_System_Icons[n], tabelle + n * MENUE_ICON_DATEI_GROESSE);
  if (!schreiben(datei, tabelle, sizeof tabelle)) return false;
  put32(b, static_cast<int32_t>(Menue_Zeit_Verbraucht()));
  return schreiben(datei, b, 4);
}

bool Menue_Laden(Disk_Datei* datei) {
  Menue_Screen_Daten& s = Menue_Screen;
  uint8_t b[16];
  uint8_t aktiv = 0, laeuft = 0;
  if (!lesen(datei, b, 4) || !lesen(datei, &aktiv, 1) || !lesen(datei, &laeuft, 1)) return false;
  const int32_t manager_anzahl = get32(b);
  if (!lesen(datei, b, 4)) return false;
  const int32_t manager = get32(b);
  if (!lesen(datei, b, 16)) return false;
  const uint32_t limit = static_cast<uint32_t>(get32(b));
  uint8_t tabelle[(MENUE_SYSTEM_ICONS + 1) * MENUE_ICON_DATEI_GROESSE];
  if (!lesen(datei, tabelle, sizeof tabelle)) return false;
  uint8_t verbraucht[4];
  if (!lesen(datei, verbraucht, 4)) return false;

  // Every stored record must be the program's own record of that place. The
  // whole section is checked before the running toolkit is shut down.
  for (int n = 0; n < MENUE_SYSTEM_ICONS; ++n) {
    const uint8_t* r = tabelle + n * MENUE_ICON_DATEI_GROESSE;
    Menue_Icon probe = Menue_System_Icons[n];
    if (get16(r) != Menue_System_Icons[n].nummer || !Menue_Icon_Entpacken(r, probe)) {
      Debug_Printf("Menue_Laden: Icon %d falsch!\n", get16(r));
      return false;
    }
  }
  if (get16(tabelle + MENUE_SYSTEM_ICONS * MENUE_ICON_DATEI_GROESSE) != -1) {
    Debug_Printf("Menue_Laden: Tabellenende fehlt!\n");
    return false;
  }

  // The screens registered their icon tables once at start-up and are not
  // started again: the loaded game keeps every one of them.
  Menue_Icon* registriert[MENUE_ICONS];
  std::memcpy(registriert, s.icon, sizeof registriert);
  if (schon_gestartet && initialisiert) Menue_DeInit();
  s.aktiv = 0;
  s.runde_laeuft = laeuft ? 1 : 0;
  s.manager = manager;
  geladene_manager = manager_anzahl;
  s.zeitlimit = limit;
  std::memcpy(s.optionen, b + 4, 12);
  Globale_Optionen_Begrenzen();
  ebenen_leeren();
  std::memcpy(s.icon, registriert, sizeof s.icon);
  // Nor does the loaded game take one pending from the game it replaces.
  for (Menue_Icon* i : s.icon)
    if (i) i->refresh = 0;
  std::memset(s.gesichert, 0, sizeof s.gesichert);
  Menue_Check_Zuruecksetzen();
  for (int n = 0; n < MENUE_SYSTEM_ICONS; ++n)
    Menue_Icon_Entpacken(tabelle + n * MENUE_ICON_DATEI_GROESSE, Menue_System_Icons[n]);
  Menue_Icon_Tabelle_Registrieren(Menue_System_Icons);
  Menue_Farben_Init();
  Menue_Scrollscreens_Init();
  initialisiert = true;
  schon_gestartet = true;
  // The turn goes on with the time it had used.
  Menue_Zeitbalken_Start_Setzen(static_cast<uint32_t>(get32(verbraucht)));
  if (s.runde_laeuft) s.wechsel = 1;
  (void)aktiv;
  return true;
}
