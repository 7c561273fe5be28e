#include "menu/animation.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "graphics/font.h"
#include "graphics/resfile.h"
#include "graphics/screen.h"
#include "graphics/sound_slots.h"
#include "graphics/text.h"
#include "graphics/text_block.h"
#include "graphics/text_kuerzen.h"
#include "host/host.h"
#include "host/input.h"
#include "menu/hotspot.h"
#include "menu/menue.h"
#include "menu/menue_rahmen.h"
#include "platform/anzeige.h"
#include "platform/datei.h"
#include "platform/debug.h"
#include "platform/fenster.h"
#include "platform/maus.h"
#include "platform/sound.h"
#include "platform/speicher.h"
#include "platform/temp.h"
#include "platform/timer.h"
#include "graphics/haken.h"
#include "platform/haken.h"

namespace {

// The scenes that came onto the screen since the start.
int gezeigte_szenen = 0;

constexpr Animation_Eintrag film(int nummer, int palette, int anzahl, int sound, int von, int bis) {
  return {
      ANIMATION_FILM, 1,      nummer, 0, palette, palette + 1, anzahl, sound - ANIMATION_SOUND_ERSTER, von, bis, 0, 25,
      nullptr,        nullptr};
}
constexpr Animation_Eintrag bild(int nummer, int maske, int resource, int sound) {
  return {ANIMATION_BILD, maske,  nummer, 0, -1, resource, 1, sound - ANIMATION_SOUND_ERSTER, -1, -1, 0, 25,
          nullptr,        nullptr};
}
constexpr Animation_Eintrag leer() { return {ANIMATION_LEER, 0, -1, 0, -1, -1, 0, 0, -1, -1, 0, 25, nullptr, nullptr}; }

constexpr int kTextFont = 9;
constexpr int kKleinFont = 4;  // the smaller one, for a name too long for the strip
constexpr uint32_t kEndeWarten = 1000;
constexpr int kKnopfZeiger = 6;

// The club's crest and name below the scene.
constexpr int32_t kWappenX = 140, kWappenY = 340, kWappenGroesse = 30;
constexpr int32_t kNameX = 175, kNameY = 352, kNameBreite = 75, kNameAbstand = 4;

// The three buttons' flags, which the player loop reads.
constexpr int kPause = 0, kNeustart = 1, kEnde = 2;

int sound_slot = -1;
Bitmap* arbeit_8 = nullptr;
Bitmap* arbeit_seite = nullptr;

// Waits while the buttons are held (only the right one, or any), without
// spinning a core: the release, any other input or an end wakes the wait.
constexpr uint32_t kLoslassenMs = 10;
void halten_abwarten(bool nur_rechts) {
  for (;;) {
    const int tasten = Maus_Tasten();
    if (Beenden_Flag || (nur_rechts ? tasten != 2 : tasten == 0)) return;
    Win95_Auf_Eingabe_Warten(kLoslassenMs);
  }
}

bool auf_element(const Hotspot_Element& e, const Maus_Klick& k) {
  return k.x >= e.x && k.x < e.x + e.breite && k.y >= e.y && k.y < e.y + e.hoehe;
}

void deko_zeichnen(Hotspot_Element* e) {
  if (e->bild) Bitmap_Blit_Transparent(e->bild, 0, 0, e->breite, e->hoehe, Grafik_Ziel, e->x, e->y);
}

// A button at rest shows its second picture.
void knopf_zeichnen(Hotspot_Element* e) {
  if (e->bild2) Bitmap_Blit_Transparent(e->bild2, 0, 0, e->breite, e->hoehe, Grafik_Ziel, e->x, e->y);
}

Hotspot_Element rahmen_element() {
  Hotspot_Element e;
  e.x = ANIMATION_RAHMEN_X, e.y = ANIMATION_RAHMEN_Y, e.breite = -1, e.hoehe = -1;
  e.resfile = 0, e.bild_nummer = ANIMATION_BILD_RAHMEN;
  e.flags = HOTSPOT_ZEICHNEN | HOTSPOT_BILDGROESSE;
  e.gruppe = ANIMATION_GRUPPE;
  e.zeichnen = &deko_zeichnen;
  return e;
}

Hotspot_Element knopf_element(int32_t x, int32_t nummer) {
  Hotspot_Element e;
  e.x = x, e.y = ANIMATION_KNOPF_Y, e.breite = -1, e.hoehe = -1;
  e.resfile = 0, e.bild_nummer = nummer;
  e.flags = HOTSPOT_ZEICHNEN | HOTSPOT_BILDGROESSE | HOTSPOT_ZEIGER;
  e.flags2 = HOTSPOT2_ZWEITES_BILD;
  e.mauszeiger = kKnopfZeiger;
  e.z = 1;
  e.gruppe = ANIMATION_GRUPPE;
  e.zeichnen = &knopf_zeichnen;
  e.links_klick = &Animation_Knopf_Klick;
  return e;
}

Hotspot_Element elemente[4] = {rahmen_element(), knopf_element(ANIMATION_PAUSE_X, ANIMATION_BILD_PAUSE),
                               knopf_element(ANIMATION_NEUSTART_X, ANIMATION_BILD_NEUSTART),
                               knopf_element(ANIMATION_ENDE_X, ANIMATION_BILD_ENDE)};

int32_t& knopf(int welcher) { return elemente[1 + welcher].wert; }

int resource_handle(const Animation_Eintrag& e) {
  return e.resfile >= 0 && e.resfile < RESOURCE_ZEILEN ? Resource_Datei_Tabelle[e.resfile].handle : -1;
}

// A frame is an 8-bit picture: a frame entry of kind 0 or an 8-bit graphic.
// Anything else in its place (a sprite) is not taken for one.
Bitmap* bild_8_laden(int handle, int nummer) {
  int typ = 0;
  std::FILE* f = Resource_Datei_Position(handle, nummer, &typ);
  if (f == nullptr) return nullptr;
  if (typ == RESF_FILM) {
    uint8_t art[4] = {1, 0, 0, 0};
    if (std::fread(art, 1, 4, f) != 4 || (art[0] | art[1] | art[2] | art[3]) != 0) return nullptr;
    uint8_t ton[44];
    return static_cast<Bitmap*>(Load_Resource(handle, nummer, 8, ton));
  }
  if (typ != RESF_GRAFIK) return nullptr;
  Bitmap* b = static_cast<Bitmap*>(Load_Resource(handle, nummer, 8, nullptr));
  if (b && b->bits != 8) b = Bitmap_Befreien(b);
  return b;
}

void szene_freigeben(Animation_Eintrag& e) {
  if (e.bilder) {
    for (int i = 0; i < e.anzahl; ++i) e.bilder[i] = Bitmap_Befreien(e.bilder[i]);
    e.bilder = static_cast<Bitmap**>(Speicher_Befreien(e.bilder));
  }
  e.pixel_tabelle = static_cast<uint16_t*>(Speicher_Befreien(e.pixel_tabelle));
  e.aktuell = 0;
}

bool szene_laden(Animation_Eintrag& e) {
  const int handle = resource_handle(e);
  if (handle < 0 || e.anzahl <= 0) return false;
  e.bilder = static_cast<Bitmap**>(Speicher_Anfordern_Leer(sizeof(Bitmap*) * static_cast<std::size_t>(e.anzahl)));
  if (e.bilder == nullptr) return false;
  if (e.art == ANIMATION_BILD) {
    if (ResFile_Typ(handle, e.erstes_bild) == RESF_GRAFIK)
      e.bilder[0] = static_cast<Bitmap*>(Load_Resource(handle, e.erstes_bild, Screen_Bits(), nullptr));
    // The caption is written into the picture: it must not stay packed.
    if (e.bilder[0] != nullptr && e.bilder[0]->gepackt) {
      Bitmap* offen = Resource_Grafik_Entpacken(e.bilder[0], Screen_Bits());
      Bitmap_Befreien(e.bilder[0]);
      e.bilder[0] = offen;
    }
    if (e.bilder[0] == nullptr) {
      szene_freigeben(e);
      return false;
    }
    return true;
  }
  e.pixel_tabelle = static_cast<uint16_t*>(Speicher_Anfordern_Leer(512));
  if (e.pixel_tabelle == nullptr || ResFile_Typ(handle, e.palette) != RESF_PALETTE) {
    szene_freigeben(e);
    return false;
  }
  Load_Resource(handle, e.palette, 8, nullptr);
  Palette_Tabelle_Erzeugen(Resource_Palette, e.pixel_tabelle);
  e.pixel_tabelle[0] = 0;
  for (int i = 0; i < e.anzahl; ++i) {
    e.bilder[i] = bild_8_laden(handle, e.erstes_bild + i);
    if (e.bilder[i] == nullptr) {
      Debug_Printf("Animation_Abspielen: Bild %d fehlt\n", e.erstes_bild + i);
      szene_freigeben(e);
      return false;
    }
  }
  return true;
}

void sound_starten(const Animation_Eintrag& e) {
  Musik_Stummschalten();
  uint32_t groesse = 0;
  void* block = Load_Resource(resource_handle(e), ANIMATION_SOUND_ERSTER + e.sound, 0, &groesse);
  if (block == nullptr) return;
  sound_slot = Sound_Load_Wav(block, groesse);
  if (sound_slot >= 0) Sound_Play(sound_slot, 0, 0, 0, 0);
  Speicher_Befreien(block);
}

void sound_stoppen() {
  if (sound_slot >= 0) {
    Sound_Stop(sound_slot);
    sound_slot = Sound_Free(sound_slot);
  }
  Musik_Lautstaerke_Zurueck();
}

// The club below the scene: its crest and its name in white.
void manager_streifen(int team) {
  Text_Bild_Wappen_Zeichnen(team, Grafik_Ziel, kWappenX, kWappenY, 1, kWappenGroesse, kWappenGroesse);
  const Menue_Spiel_Anbindung& spiel = Menue_Spiel_Haken;
  const char* n = spiel.Team_String(193, team);
  Font* font = Font_Get(kTextFont);
  if (n == nullptr || font == nullptr) return;
  const std::string name = n;
  const char* kurz = spiel.Team_String(194, team);
  // The strip ends short of the pause button. A name longer than that takes
  // the smaller font, else the club's short name; only a short name too long
  // as well ends in "…" rather than in a cut letter.
  constexpr int32_t platz = kNameBreite - kNameAbstand;
  std::string text = name;
  Font* f = nullptr;
  for (int slot : {kTextFont, kKleinFont})
    if (Font* probe = Font_Get(slot); probe && f == nullptr && Text_Breite(probe, name.c_str()) <= platz) f = probe;
  if (f == nullptr) {
    f = font;
    if (kurz != nullptr && *kurz != '\0') text = kurz;
    text = Text_Mit_Punkten(f, text, platz);
  }
  Text_Ausgabe(Grafik_Ziel, f, "^c%05d%s", kNameX, kNameY, Grafik_Farbe(15, 15, 15), text.c_str());
}

void bild_zeichnen(Animation_Eintrag& e, int nummer, bool mit_text, const char* text) {
  Bitmap* bild = e.bilder[0];
  if (e.art == ANIMATION_FILM) {
    const int tiefe = Screen_Bits() >= 15 ? Screen_Bits() : 16;
    if (arbeit_8 == nullptr) arbeit_8 = Bitmap_Anlegen(ANIMATION_BREITE, ANIMATION_HOEHE, 8);
    if (arbeit_seite == nullptr) arbeit_seite = Bitmap_Anlegen(ANIMATION_BREITE, ANIMATION_HOEHE, tiefe);
    if (arbeit_8 == nullptr || arbeit_seite == nullptr) return;
    Bitmap_Blit(e.bilder[nummer], 0, 0, ANIMATION_BREITE, ANIMATION_HOEHE, arbeit_8, 0, 0);
    Blit_Indizes_Palette_16(arbeit_8->pixel, 0, 0, ANIMATION_BREITE, ANIMATION_HOEHE, ANIMATION_BREITE,
                            reinterpret_cast<uint16_t*>(arbeit_seite->pixel), 0, 0, ANIMATION_BREITE, e.pixel_tabelle);
    bild = arbeit_seite;
  }
  if (mit_text && text != nullptr && *text != '\0') {
    if (Font* font = Font_Get(kTextFont)) {
      // A shadow first, the white text one pixel up and left of it.
      Text_Block_Zeichnen(bild, font, text, 143 - ANIMATION_X, 459 - ANIMATION_X, 89 - ANIMATION_Y, 309 - ANIMATION_Y,
                          1, 0);
      Text_Block_Zeichnen(bild, font, text, 142 - ANIMATION_X, 458 - ANIMATION_X, 88 - ANIMATION_Y, 308 - ANIMATION_Y,
                          Grafik_Farbe(15, 15, 15), 0);
    }
  }
  Bitmap_Blit(bild, 0, 0, bild->breite, bild->hoehe, Grafik_Ziel, ANIMATION_X, ANIMATION_Y);
}

// A key, a right click, or a left click anywhere but on the pause and restart
// buttons ends the scene (the end button among them); the press is taken with
// it. The player does not have to find the small end button.
bool beendet_vom_spieler(bool knoepfe, uint32_t tasten_vorher) {
  if (Eingabe_Zustand.tastendruecke != tasten_vorher) {
    Taste_Abholen();
    return true;
  }
  Maus_Klick klick;
  while (Maus_Klick_Ansehen(&klick)) {
    const bool auf_knopf = knoepfe &&
                           (auf_element(elemente[1 + kPause], klick) || auf_element(elemente[1 + kNeustart], klick));
    // A left press on the pause or restart button is theirs: the scene's
    // list takes it from the queue.
    if (klick.runter && klick.taste == 1 && auf_knopf) return false;
    Maus_Klick_Nehmen();
    if (!klick.runter) continue;
    halten_abwarten(false);
    return true;
  }
  return false;
}

// Nobody is there to watch a headless run unless the script says so.
bool niemand_schaut() { return host::headless() && host::input_pending() == 0; }

}  // namespace

Animation_Eintrag Animation_Tabelle[ANIMATION_SZENEN] = {
    leer(),
    film(1, 3733, 75, 3730, -1, -1),
    film(2, 5255, 120, 3732, 90, 120),
    leer(),
    film(4, 4648, 225, 3732, 75, 150),
    bild(5, 2, 3728, 3730),
    film(6, 5103, 150, 3732, 75, 150),
    film(7, 5377, 151, 3731, 120, 150),
    bild(8, 1, 3720, 3732),
    bild(9, 2, 3727, 3731),
    bild(10, 1, 3723, 3731),
    bild(11, 2, 3727, 3731),
    bild(12, 1, 3723, 3731),
    bild(13, 1, 3724, 3730),
    film(14, 4454, 100, 3732, 75, 150),
    bild(15, 2, 3729, 3731),
    film(16, 4302, 150, 3732, 75, 150),
    bild(17, 1, 3725, 3730),
    // 90 frames: the scene's frames end where scene 22's palette begins.
    film(18, 3810, 90, 3730, 75, 90),
    film(19, 4226, 74, 3730, -1, -1),
    bild(20, 2, 3726, 3730),
    film(21, 4556, 90, 3732, -1, -1),
    film(22, 3902, 120, 3731, 90, 120),
    film(23, 4951, 120, 3731, 90, 150),
    film(24, 4024, 200, 3731, 100, 200),
    leer(),
    film(26, 4875, 74, 3732, 75, 150),
    bild(27, 1, 3721, 3732),
    bild(28, 1, 3722, 3730),
};

Hotspot_Element* Animation_Liste() {
  for (int i = 0; i + 1 < 4; ++i) elemente[i].naechstes = &elemente[i + 1];
  return elemente;
}

int Palette_Tabelle_Erzeugen(const uint8_t* palette, uint16_t* tabelle) {
  const int tiefe = Screen_Bits();
  if (tiefe != 15 && tiefe != 16) return 1;
  for (int i = 0; i < 256; ++i) {
    const uint32_t r = palette[3 * i], g = palette[3 * i + 1], b = palette[3 * i + 2];
    tabelle[i] = static_cast<uint16_t>(tiefe == 16 ? ((r * 1024) & 0xF800) | ((g * 32) & 0x07E0) | ((b >> 1) & 0x1F)
                                                   : ((r * 512) & 0x7C00) | ((g * 16) & 0x03E0) | ((b >> 1) & 0x1F));
  }
  return 1;
}

void Animation_Knopf_Klick(Hotspot_Element* e) {
  e->wert = !e->wert;
  if (e->bild) Bitmap_Blit_Transparent(e->bild, 0, 0, e->breite, e->hoehe, Grafik_Ziel, e->x, e->y);
  halten_abwarten(false);
  knopf_zeichnen(e);
}

int Animation_Abspielen(int team, int szene, const char* format, ...) {
  if (szene < 0 || szene >= ANIMATION_SZENEN || Animation_Tabelle[szene].art == ANIMATION_LEER) return 0;
  Animation_Eintrag& e = Animation_Tabelle[szene];
  const Team_Requester_Anbindung& t = Team_Requester_Haken;
  if (!t.Team_Hat_Manager(team) || !t.Team_Ist_Lokal(team)) return 0;
  char* text = Temp_String_Buffer();
  text[0] = '\0';
  if (format != nullptr) {
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, TEMP_STRING_LAENGE, format, args);
    va_end(args);
  }
  // The manager's second option byte holds his choice of event animations.
  if ((Menue_Manager_Option_Lesen(team, 2) & e.maske) == 0 || e.nummer == -1) return 0;
  // A program that is ending shows nothing more: each scene would hold the
  // end up by its loading and its closing pause.
  if (Beenden_Flag) return 0;
  if (niemand_schaut()) {
    Debug_Printf("Animation_Abspielen: Szene %d: %s\n", szene, text);
    return 1;
  }
  Debug_Printf("Animation_Abspielen: Szene %d gezeigt\n", szene);
  if (!szene_laden(e)) return 0;
  ++gezeigte_szenen;
  sound_starten(e);

  Bitmap* seite = Screen_Seiten.seite[0];
  Bitmap* gesichert = seite ? Bitmap_Anlegen(seite->breite, seite->hoehe, seite->bits) : nullptr;
  if (gesichert) Bitmap_Blit(seite, 0, 0, seite->breite, seite->hoehe, gesichert, 0, 0);
  Screen_Ziel_Setzen(1);
  if (gesichert)
    Bitmap_Blit_Abdunkeln(gesichert, 0, 0, gesichert->breite, gesichert->hoehe, Grafik_Ziel, 0, 0, ANIMATION_ABDUNKELN);
  Hotspot_Element* liste = Animation_Liste();
  const bool knoepfe = Hotspot_Grafik_Laden(liste, ANIMATION_GRUPPE) != 0;
  if (knoepfe) {
    Hotspot_Liste_Zeichnen(liste);
    manager_streifen(team);
  }
  Screen_Seite_Zeigen(1);
  Screen_Ziel_Setzen(0);

  knopf(kPause) = knopf(kNeustart) = knopf(kEnde) = 0;
  const uint32_t periode = 1000u / static_cast<uint32_t>(e.fps > 0 ? e.fps : 25);
  halten_abwarten(true);
  // Only what the player does while the scene stands ends it.
  Maus_Klicks_Verwerfen();
  Taste_Abholen();
  const uint32_t tasten = Eingabe_Zustand.tastendruecke;
  bool mit_text = false;
  e.aktuell = 0;
  uint32_t schritt = Win95_Get_Zeit();
  uint32_t text_seit = schritt;
  while (!knopf(kEnde) && !Beenden_Flag && Maus_Tasten() != 2 && !niemand_schaut()) {
    if (beendet_vom_spieler(knoepfe, tasten)) break;
    if (knoepfe) {
      Hotspot_Uhr_Setzen(Win95_Get_Zeit());
      Hotspot_Liste_Bearbeiten(liste);
    }
    if (e.anzahl == 1) knopf(kNeustart) = 0;
    const uint32_t jetzt = Win95_Get_Zeit();
    if (jetzt - schritt > periode) {
      if (!knopf(kPause) && e.aktuell < e.anzahl) {
        if (!mit_text && (e.aktuell + 1 == e.anzahl || e.aktuell + 1 == e.schleife_bis)) {
          mit_text = true;
          text_seit = jetzt;
        }
        bild_zeichnen(e, e.aktuell, mit_text, text);
        ++e.aktuell;
      }
      schritt = jetzt;
    }
    // Once its caption has stood long enough to be read the scene ends by
    // itself; a paused scene stays for as long as the player looks at it.
    if (knopf(kPause)) text_seit = jetzt;
    if (mit_text && jetzt - text_seit >= ANIMATION_SELBST_ENDE_MS) break;
    if (e.aktuell == e.schleife_bis) e.aktuell = e.schleife_von;
    if (knopf(kNeustart)) {
      e.aktuell = 0;
      knopf(kNeustart) = knopf(kPause) = 0;
    }
    Win95_Warten(2);
  }

  e.aktuell = 0;
  // The closing pause lets the last picture stand; an end does not wait for it.
  if (!Beenden_Flag) Win95_Warten(kEndeWarten);
  if (knoepfe) Hotspot_Grafik_Freigeben(liste, ANIMATION_GRUPPE);
  Screen_Ziel_Setzen(1);
  if (gesichert) Bitmap_Blit(gesichert, 0, 0, gesichert->breite, gesichert->hoehe, Grafik_Ziel, 0, 0);
  Screen_Seite_Zeigen(1);
  Screen_Ziel_Setzen(0);
  Bitmap_Befreien(gesichert);
  arbeit_8 = Bitmap_Befreien(arbeit_8);
  arbeit_seite = Bitmap_Befreien(arbeit_seite);
  sound_stoppen();
  szene_freigeben(e);
  // The scene read the buttons itself: the press that ended it is not one for
  // the screen beneath, and left waiting it held up the next click there.
  Maus_Klicks_Verwerfen();
  return 1;
}

int Animation_Gezeigt() { return gezeigte_szenen; }
