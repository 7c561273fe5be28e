/*
 * Loads the match view's pictures and sounds from the resource files into one module-wide store,
 * hands out read-only pointers to them and frees them again. Static tables map set, group and
 * figure numbers to resource numbers; the loader walks these tables and records what each entry
 * really got. The getters check range and presence, so a picture that is absent comes back as
 * null. Loading sets a flag as its last step, which turns further load calls into no-ops until the
 * release routine clears it. Pointers from the getters hold only until that release.
 */
#include "match/spielszene_ressourcen.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/fortschritt.h"
#include "graphics/resfile.h"
#include "graphics/screen.h"
#include "graphics/sprite.h"
#include "host/cp1252.h"
#include "match/haken.h"
#include "match/spielfeld.h"
#include "match/spielansicht.h"
#include "match/stadion_sound.h"
#include "match/spielszene_ereignisse.h"
#include "records/team.h"
#include "platform/debug.h"
#include "platform/sound.h"
#include "platform/speicher.h"

// The position in this table counts: the loader fills the first STADION_EFFEKTE = 17 entries, up
// to "sound button", and leaves the crowd sounds behind them alone. A new effect sound therefore
// has to stand before the crowd block, with the constant raised. The second value is the volume in
// hundredths of a decibel, so -1190 is 11.9 dB below full.
Stadion_Sound Stadion_Sounds[STADION_SOUNDS] = {
    {2495, -1190, 0, 0, 0, 0, 0, nullptr, -1, "sound schuss 1"},
    {2496, -1190, 0, 0, 0, 0, 0, nullptr, -1, "sound schuss 2"},
    {2497, -1190, 0, 0, 0, 0, 0, nullptr, -1, "sound schuss 3"},
    {2498, -1190, 0, 0, 0, 0, 0, nullptr, -1, "sound schuss 4"},
    {2499, -1300, 0, 0, 0, 0, 0, nullptr, -1, "sound schuss 5"},
    {2500, -1000, 0, 0, 0, 0, 0, nullptr, -1, "sound latte 1"},
    {2501, -1000, 0, 0, 0, 0, 0, nullptr, -1, "sound latte 2"},
    {2502, -1000, 0, 0, 0, 0, 0, nullptr, -1, "sound netz"},
    {2503, -470, 0, 0, 0, 0, 0, nullptr, -1, "sound torwart"},
    {2504, -1610, 0, 0, 0, 0, 0, nullptr, -1, "sound pfiff kurz"},
    {2505, -1610, 0, 0, 0, 0, 0, nullptr, -1, "sound pfiff lang"},
    {2506, 0, 0, 0, 0, 0, 0, nullptr, -1, "sound ab-pfiff"},
    {2507, -940, 0, 0, 0, 0, 0, nullptr, -1, "sound schmerz"},
    {2508, -640, 0, 0, 0, 0, 0, nullptr, -1, "sound button klick"},
    {2511, -640, 0, 0, 0, 0, 0, nullptr, -1, "sound beam"},
    {2509, -500, 0, 0, 0, 0, 0, nullptr, -1, "sound wechsel"},
    {2510, -500, 0, 0, 0, 0, 0, nullptr, -1, "sound button"},
    // The crowd sounds load per crowd sound set when the view first draws.
    {2512, 0, 1, 0, 0, 1, 0, nullptr, -1, "sound hintergrund 0"},
    {2513, 0, 1, 0, 0, 1, 0, nullptr, -1, "sound hintergrund 1"},
    {2514, 0, 0, 0, 0, 1, 0, nullptr, -1, "sound fangesang 1"},
    {2515, 0, 0, 0, 0, 1, 0, nullptr, -1, "sound fangesang 2"},
    {2519, -570, 0, 0, 0, 0, 0, nullptr, -1, "sound foul 1"},
    {2520, 0, 0, 0, 0, 0, 0, nullptr, -1, "sound pfiffe 1"},
    {2521, 0, 0, 0, 0, 0, 0, nullptr, -1, "sound pfiffe 2"},
    {2522, -1610, 0, 0, 0, 0, 0, nullptr, -1, "sound klatschen 1"},
    {2523, -570, 0, 0, 0, 0, 0, nullptr, -1, "sound vorbei 1"},
    {2524, -730, 0, 0, 0, 0, 0, nullptr, -1, "sound reaktion 1"},
    {2525, -620, 0, 0, 0, 0, 0, nullptr, -1, "sound reaktion 2"},
    {2526, 0, 0, 0, 0, 0, 0, nullptr, -1, "sound reaktion 3"},
    {2528, 0, 0, 0, 0, 0, 0, nullptr, -1, "sound foul 2"},
    {2527, 0, 0, 0, 0, 0, 0, nullptr, -1, "sound reaktion 4"},
    {2516, 0, 0, 0, 0, 1, 0, nullptr, -1, "sound fangesang 3"},
    {2517, 0, 0, 0, 0, 1, 0, nullptr, -1, "sound fangesang 4"},
    {2518, 0, 0, 0, 0, 0, 0, nullptr, -1, "sound fangesang zugabe"},
    {2529, -610, 0, 0, 0, 0, 0, nullptr, -1, "sound torschrei"},
};

namespace {

// The resource numbers run without a gap from 1982 to 1997, so entry i belongs to 1982 + i; entry
// 8, for example, to 1990.
Animations_Satz tor_saetze[TOR_SAETZE] = {
    {0, 1982, 1, "V-TOR OBEN", 10.0f, 257, 0, 0, 3403, 300, 0, 0, 65527},
    {1, 1983, 1, "V-TOR HINTEN", 10.0f, 257, 0, 0, 3403, 300, 0, 0, 65527},
    {2, 1984, 1, "V-TOR LINKS", 10.0f, 257, 0, 0, 3403, 300, 0, 0, 65527},
    {3, 1985, 1, "V-TOR RECHTS", 10.0f, 257, 0, 0, 3403, 300, 0, 0, 65527},
    {4, 1986, 1, "H-TOR OBEN", 10.0f, 257, 0, 10800, 3403, 300, 0, 0, 65527},
    {5, 1987, 1, "H-TOR HINTEN", 10.0f, 257, 0, 10800, 3403, 300, 0, 0, 65527},
    {6, 1988, 1, "H-TOR LINKS", 10.0f, 257, 0, 10800, 3403, 300, 0, 0, 65527},
    {7, 1989, 1, "H-TOR RECHTS", 10.0f, 257, 0, 10800, 3403, 300, 0, 0, 65527},
    {8, 1990, 1, "V-TOR OBEN STATISCH", 1.0f, 256, 0, 0, 3403, 300, 0, 0, 65527},
    {9, 1991, 1, "V-TOR HINTEN STATISCH", 1.0f, 256, 0, 0, 3403, 300, 0, 0, 65527},
    {10, 1992, 1, "V-TOR LINKS STATISCH", 1.0f, 256, 0, 0, 3403, 300, 0, 0, 65527},
    {11, 1993, 1, "V-TOR RECHTS STATISCH", 1.0f, 256, 0, 0, 3403, 300, 0, 0, 65527},
    {12, 1994, 1, "H-TOR OBEN STATISCH", 1.0f, 256, 0, 10800, 3403, 300, 0, 0, 65527},
    {13, 1995, 1, "H-TOR HINTEN STATISCH", 1.0f, 256, 0, 10800, 3403, 300, 0, 0, 65527},
    {14, 1996, 1, "H-TOR LINKS STATISCH", 1.0f, 256, 0, 10800, 3403, 300, 0, 0, 65527},
    {15, 1997, 1, "H-TOR RECHTS STATISCH", 1.0f, 256, 0, 10800, 3403, 300, 0, 0, 65527},
};

// First resource and count of each group. The counts add up to 186, which is SZENEN_BILDER_MAX, so
// a larger group needs a larger maximum. The groups are laid one after another into one flat
// array: the third group (from 1792) begins at index 1 + 100 = 101. The empty groups at the end
// take no index.
const Szenen_Bildgruppe bildgruppen[SZENEN_BILDGRUPPEN] = {
    {1814, 1}, {1838, 100}, {1792, 3}, {1795, 3}, {1798, 8}, {1806, 8}, {1815, 5}, {1938, 12}, {1955, 6}, {1961, 16},
    {1977, 5}, {1820, 1},   {1821, 7}, {1791, 1}, {1832, 6}, {1951, 4}, {0, 0},    {0, 0},     {0, 0},    {0, 0},
};

// The spectators: posture, gesture and one of up to six figures. The sitting
// figures with raised arms were added after the standing ones and follow
// them in the resource file.
struct Zuschauer_Gruppe {
  const char* name;
  // Each figure takes one entry of its own in the spectator table.
  int figuren;
};
// The figure counts must add up to ZUSCHAUER_SAETZE (84), because the filling writes one entry per
// figure without checking the table's end. The order fixes both the set numbers and the resource
// numbers derived from them.
constexpr Zuschauer_Gruppe kZuschauerGruppen[] = {
    {"ZUSCHAUER SITZEN", 6},
    {"ZUSCHAUER SITZEN ARMEHOCH", 6},
    {"ZUSCHAUER stehen", 6},
    {"ZUSCHAUER stehen ARMEHOCH", 6},
    {"ZUSCHAUER SITZEN beifall", 6},
    {"ZUSCHAUER STEHEN beifall", 6},
    {"ZUSCHAUER SITZEN faust", 6},
    {"ZUSCHAUER STEHEN faust", 6},
    {"ZUSCHAUER sitzen fahne", 2},
    {"ZUSCHAUER stehen fahne", 2},
    {"ZUSCHAUER sitzen fahneschwenken", 2},
    {"ZUSCHAUER stehen fahneschwenken", 2},
    {"ZUSCHAUER sitzen klatschenoben", 6},
    {"ZUSCHAUER stehen klatschenoben", 6},
    {"ZUSCHAUER sitzen aufspringen", 6},
    {"ZUSCHAUER sitzen schal", 2},
    {"ZUSCHAUER stehen schal", 2},
    {"ZUSCHAUER sitzen schalschwenken", 2},
    {"ZUSCHAUER stehen schalschwenken", 2},
    {"ZUSCHAUER sitzen Trommler", 1},
    {"ZUSCHAUER sitzen Trompete", 1},
};

// Filled on first use; a first resource of 0 in entry 0 means it has not been filled yet.
Zuschauer_Satz zuschauer[ZUSCHAUER_SAETZE];

// Numbers the figures of all groups consecutively and derives each one's name and resources from
// that number. It may run only while no spectator frames are loaded, since it overwrites their
// pointers; the callers see to that by testing entry 0, which gets 2530 here and keeps it after a
// release.
void zuschauer_tabelle_fuellen() {
  int n = 0;
  for (const Zuschauer_Gruppe& g : kZuschauerGruppen)
    for (int f = 0; f < g.figuren; ++f, ++n) {
      Zuschauer_Satz& z = zuschauer[n];
      z = Zuschauer_Satz{};
      z.Nummer = n;
      std::snprintf(z.Name, sizeof z.Name, "%s FIG%d", g.name, f);
      // The drummer (82) and the trumpeter (83) have two frames, the others four.
      z.Bilder = n >= 82 ? 2 : 4;
      // Normally four resources per set, counted from 2530. Sets 6 to 11 and 12 to 17 lie in
      // swapped order in the file: set 6 begins at 2578, set 12 at 2554, and set 18 is back on the
      // rule with 2602. Set 82 begins at 2858 and has only two frames, so set 83 follows at 2860;
      // the rule would give 2862, which is already a loose picture.
      z.Erste_Ressource = n >= 6 && n < 12    ? 2578 + 4 * (n - 6)
                          : n >= 12 && n < 18 ? 2554 + 4 * (n - 12)
                          : n == 83           ? 2860
                                              : 2530 + 4 * n;
    }
}

// What the loader holds.
struct Geladen {
  // 1 only after a complete load.
  int flag = 0;
  // 256 colours of three bytes each.
  uint8_t palette[768] = {};
  Animations_Bilder animation[ANIMATIONS_SAETZE] = {};
  // Max_Unterbild of each set as it was at loading, the source for
  // Animation_Zaehler_Wiederherstellen.
  int32_t gespeicherte_zaehler[ANIMATIONS_SAETZE] = {};
  Animations_Bilder tor[TOR_SAETZE] = {};
  // First index 0 for the full-size boards, 1 for the half-size ones.
  Sprite* werbung[2][WERBUNG_BILDER] = {};
  Sprite* szenen[SZENEN_BILDER_MAX] = {};
  int32_t szenen_anzahl = 0;
  // Loose pictures: kind of entry (sprite or bitmap) kept to free them rightly.
  struct Los {
    int32_t nummer;
    int tiefe;  // 8 or the screen's
    void* bild;
    // The resource type found at loading, -1 without a file; it decides how `bild` is cast and
    // freed.
    int16_t typ;
  };
  std::vector<Los> lose;
  Bitmap* kratz = nullptr;  // 32 x 32 under the pointer
};
Geladen G;

// The loose pictures in the order they load: 8-bit ones, then screen-depth ones.
constexpr int32_t kEinzelbilder[SPIELSZENE_EINZELBILDER] = {2862, 2864, 2863, 2865, 2866, 2868, 2867, 2869};
constexpr int32_t kLose8[] = {1740, 1741, 1742, 1743, 1744, 1745, 1746, 1747, 1748, 1749, 1750, 1751};
constexpr int32_t kLoseTief[] = {1752, 1753, 1754, 1756, 1755, 1767, 1757, 1758, 1759, 1760, 1761, 1762, 1763, 1764};

int scr() { return Resource_Datei_Tabelle[0].handle; }
int werbung_datei() { return Resource_Datei_Tabelle[2].handle; }

// A frame: the table of sub-pictures and their count, or null with 0.
Sprite** rahmen_laden(int handle, int32_t nummer, int32_t* anzahl, int tiefe = 8) {
  *anzahl = 0;
  // The type is checked first because the result is cast to a table of sprites; a resource of
  // another kind counts as absent and leaves the count at 0.
  if (handle < 0 || ResFile_Typ(handle, nummer) != RESF_SPRITES) return nullptr;
  // What the last argument of Load_Resource means depends on the resource type: here it receives
  // the number of sub-pictures, elsewhere in this code the palette of a picture, the length of a
  // sound or the depth of a pixel table.
  return static_cast<Sprite**>(Load_Resource(handle, nummer, tiefe, anzahl));
}

// The sub-pictures go before the table that holds their pointers. Both arguments are references
// and are reset, so a second call finds nothing to free.
void rahmen_freigeben(Sprite**& bild, int32_t& anzahl) {
  if (bild != nullptr) {
    for (int32_t i = 0; i < anzahl; ++i) Sprite_Befreien(bild[i]);
    bild = Speicher_Befreien(bild);
  }
  anzahl = 0;
}

// The players' sets are 8-bit pictures coloured through each side's remap
// table; the goal sets are drawn as they are, in the screen's depth.
void satz_laden(Animations_Bilder& b, const Animations_Satz& satz, int handle, int tiefe = 8) {
  // The frame arrays have room for ten frames; further ones of a set are not loaded.
  const int32_t bilder = satz.Bilder < ANIMATION_BILDER_MAX ? satz.Bilder : ANIMATION_BILDER_MAX;
  for (int32_t i = 0; i < bilder; ++i) {
    b.Bild[i] = rahmen_laden(handle, satz.Erste_Ressource + i, &b.Unterbilder[i], tiefe);
    // Overwritten with each frame, so the last one decides: eight sub-pictures give 7, a last
    // frame that failed to load gives -1.
    b.Max_Unterbild = b.Unterbilder[i] - 1;
  }
}

void satz_freigeben(Animations_Bilder& b) {
  // Goes through all ten places, not the set's frame count; places never filled hold null and are
  // passed over.
  for (int i = 0; i < ANIMATION_BILDER_MAX; ++i) rahmen_freigeben(b.Bild[i], b.Unterbilder[i]);
  b.Max_Unterbild = 0;
}

// Reports the type even when it is not a loadable one, so the caller's entry shows what was found
// under the number.
void* los_laden(int handle, int32_t nummer, int tiefe, int16_t* typ) {
  *typ = static_cast<int16_t>(handle >= 0 ? ResFile_Typ(handle, nummer) : -1);
  if (*typ != RESF_GRAFIK && *typ != RESF_SPRITE) return nullptr;
  return Load_Resource(handle, nummer, tiefe, nullptr);
}

// Sprites and bitmaps have different release functions, so the stored type has to match the
// picture.
void los_freigeben(Geladen::Los& l) {
  if (l.bild == nullptr) return;
  if (l.typ == RESF_SPRITE)
    Sprite_Befreien(static_cast<Sprite*>(l.bild));
  else
    Bitmap_Befreien(static_cast<Bitmap*>(l.bild));
  l.bild = nullptr;
}

// A single picture; one with a palette of its own gets its pixel table in the
// screen's depth, whatever depth its pixels are loaded in.
Sprite* einzelsprite(int handle, int32_t nummer, int tiefe) {
  if (handle < 0) return nullptr;
  const int typ = ResFile_Typ(handle, nummer);
  if (typ == RESF_SPRITE) return static_cast<Sprite*>(Load_Resource(handle, nummer, tiefe, nullptr));
  if (typ == RESF_SPRITE_PAL) {
    // Passed by address as the extra argument: it asks for the pixel table in the screen's depth
    // while `tiefe` rules the pixels, as with the boards, which load in 8 bits.
    int32_t tabellen_tiefe = Screen_Bits();
    return static_cast<Sprite*>(Load_Resource(handle, nummer, tiefe, &tabellen_tiefe));
  }
  return nullptr;
}

}  // namespace

const Animations_Satz* Tor_Animation_Holen(int32_t nummer) {
  return nummer >= 0 && nummer < TOR_SAETZE ? &tor_saetze[nummer] : nullptr;
}

const Szenen_Bildgruppe* Szenen_Bildgruppe_Holen(int32_t nummer) {
  return nummer >= 0 && nummer < SZENEN_BILDGRUPPEN ? &bildgruppen[nummer] : nullptr;
}

const Zuschauer_Satz* Zuschauer_Satz_Holen(int32_t nummer) {
  if (nummer < 0 || nummer >= ZUSCHAUER_SAETZE) return nullptr;
  // The descriptions can be asked for before anything is loaded, so the table may have to be
  // filled here.
  if (zuschauer[0].Erste_Ressource == 0) zuschauer_tabelle_fuellen();
  return &zuschauer[nummer];
}

int Spielszene_Geladen() { return G.flag; }

int Spielszene_Speicher_Pruefen() {
  void* probe = Speicher_Anfordern(4096);
  Speicher_Befreien(probe);
  return 1;
}

int Spielszenen_Laden() {
  // A repeated call leaves everything as it is, the view slots included.
  if (G.flag) return 1;
  if (zuschauer[0].Erste_Ressource == 0) zuschauer_tabelle_fuellen();

  // The slots are set up from the matches chosen for the view and the human
  // managers' running matches whatever the screen, so that the match day
  // knows which matches are watched.
  Ansicht_Layout = 0;
  Spielszene_Ansichten_Leeren();
  Spielfeld* spiele[20];
  int anzahl = 0;
  if (Spielfeld_Modul.initialisiert)
    for (Liste_Element* e = Spielfeld_Modul.liste.naechstes; e != nullptr && anzahl < 20; e = e->naechstes) {
      auto* s = static_cast<Spielfeld*>(e->daten);
      // Taken are matches with view state 1 and those in which either club has a manager. Up to 20
      // are collected in list order, but only the first four are passed on to the slots.
      if (s != nullptr && (s->ansicht == 1 || Team_Hat_Manager(s->team[0]) || Team_Hat_Manager(s->team[1])))
        spiele[anzahl++] = s;
    }
  Spielszene_Ansichten_Setzen(spiele, anzahl < 4 ? anzahl : 4);

  const int tiefe = Screen_Bits();
  // Leaves with the slots set up but no picture loaded and the flag still 0, so the next call
  // starts over.
  if (tiefe != 15 && tiefe != 16) return 0;
  G.kratz = Bitmap_Anlegen(32, 32, tiefe);
  // The menus' 13 effect sounds stay loaded: the mixer has room for the
  // stadium's beside them, and nothing would load them again for the menus.

  Fortschritt_Start("Lade Spielszenen Grafik...", -1, -1, 0);
  Fortschritt_Setzen(10, "Lade Animations-Infos...");
  Fortschritt_Setzen(100, "Lade Hintergrundgrafik...");

  const int handle = scr();
  std::memset(G.palette, 0, sizeof G.palette);
  if (handle >= 0 && ResFile_Typ(handle, SPIELSZENE_PALETTE_BILD) == RESF_GRAFIK) {
    // Only the palette is wanted from this picture; the bitmap itself is freed at once.
    Bitmap_Befreien(static_cast<Bitmap*>(Load_Resource(handle, SPIELSZENE_PALETTE_BILD, 8, G.palette)));
  }
  G.palette[0] = G.palette[1] = G.palette[2] = 0;

  for (int i = 0; i < ANIMATIONS_SAETZE; ++i) {
    satz_laden(G.animation[i], *Animations_Satz_Holen(i), handle);
    // Must follow satz_laden, which sets the value being kept.
    G.gespeicherte_zaehler[i] = G.animation[i].Max_Unterbild;
    Fortschritt_Setzen(i * 100 / ANIMATIONS_SAETZE, "Lade Spieler Animationen...");
  }
  // The goal parts get the screen's depth here, while the player sets above use the default of 8
  // bits.
  for (int i = 0; i < TOR_SAETZE; ++i) satz_laden(G.tor[i], tor_saetze[i], handle, tiefe);

  for (int i = 0; i < WERBUNG_BILDER; ++i) {
    G.werbung[0][i] = einzelsprite(werbung_datei(), WERBUNG_VOLL_ERSTE + i, 8);
    G.werbung[1][i] = einzelsprite(werbung_datei(), WERBUNG_HALB_ERSTE + i, 8);
  }

  G.szenen_anzahl = 0;
  for (const Szenen_Bildgruppe& g : bildgruppen)
    for (int32_t i = 0; i < g.Anzahl; ++i) {
      // The table holds exactly what the groups name; more cannot be drawn.
      if (G.szenen_anzahl >= SZENEN_BILDER_MAX) break;
      // A picture that fails to load still takes its place as null; otherwise the indices of all
      // later pictures would shift.
      G.szenen[G.szenen_anzahl++] = einzelsprite(handle, g.Erste_Ressource + i, tiefe);
    }

  for (Zuschauer_Satz& z : zuschauer)
    for (int32_t b = 0; b < z.Bilder && b < ZUSCHAUER_BILDER_MAX; ++b) {
      z.Bild[b] = rahmen_laden(handle, z.Erste_Ressource + b, &z.Bild_Unterbilder[b]);
      // Ends up with the count of the last frame; drawing and freeing go by the count kept for
      // each frame.
      z.Unterbilder = z.Bild_Unterbilder[b];
    }

  G.lose.clear();
  for (int32_t n : kEinzelbilder) {
    Geladen::Los l{n, 8, nullptr, -1};
    l.bild = los_laden(handle, n, 8, &l.typ);
    // Entered even when loading failed, with a null picture, which both the search and the release
    // cope with.
    G.lose.push_back(l);
  }
  for (int32_t n : kLose8) {
    Geladen::Los l{n, 8, nullptr, -1};
    l.bild = los_laden(handle, n, 8, &l.typ);
    G.lose.push_back(l);
  }
  for (int32_t n : kLoseTief) {
    Geladen::Los l{n, tiefe, nullptr, -1};
    l.bild = los_laden(handle, n, tiefe, &l.typ);
    G.lose.push_back(l);
  }

  for (int i = 0; i < STADION_EFFEKTE; ++i) {
    Stadion_Sound& s = Stadion_Sounds[i];
    uint32_t laenge = 0;
    s.Daten = handle >= 0 && ResFile_Typ(handle, static_cast<int>(s.Ressource)) == RESF_SOUND
                  ? Load_Resource(handle, static_cast<int>(s.Ressource), 0, &laenge)
                  : nullptr;
    // Sample stays -1 when the resource is absent, and the release uses that to tell whether there
    // is a sample to free.
    s.Sample = s.Daten != nullptr ? Sound_Load_Wav(s.Daten, laenge) : -1;
    Fortschritt_Setzen(i * 100 / STADION_EFFEKTE, "Lade Stadion-Sounds....");
  }

  Spielszene_Speicher_Pruefen();
  Fortschritt_Ende();
  // Set only now, after all tables are filled.
  G.flag = 1;
  Neu_Zeichnen = 1;
  return 1;
}

void Spielszenen_Freigeben() {
  for (Animations_Bilder& b : G.animation) satz_freigeben(b);
  for (Animations_Bilder& b : G.tor) satz_freigeben(b);
  // Only the frames and counts are cleared. Names and resource numbers stay, so the next load can
  // use the table without filling it again.
  for (Zuschauer_Satz& z : zuschauer) {
    for (int b = 0; b < ZUSCHAUER_BILDER_MAX; ++b) rahmen_freigeben(z.Bild[b], z.Bild_Unterbilder[b]);
    z.Unterbilder = 0;
  }
  Spielszene_Ansichten_Freigeben();
  Spielszene_Ereignisse_Freigeben();
  for (auto& set : G.werbung)
    for (Sprite*& s : set) s = Sprite_Befreien(s);
  for (Sprite*& s : G.szenen) s = Sprite_Befreien(s);
  G.szenen_anzahl = 0;
  for (Geladen::Los& l : G.lose) los_freigeben(l);
  G.lose.clear();
  G.kratz = Bitmap_Befreien(G.kratz);
  // Runs over all 35 entries, not just the 17 loaded above, because the crowd sounds are kept in
  // the same table. The sample is given up before the data it was made from.
  for (Stadion_Sound& s : Stadion_Sounds) {
    if (s.Sample >= 0) Sound_Free(s.Sample);
    s.Sample = -1;
    if (s.Daten != nullptr) s.Daten = Speicher_Befreien(s.Daten);
    s.Laeuft = 0;
  }
  Stadion_Soundsatz_Vergessen();
  G.flag = 0;
  Spielfeld_Szene_Ende();
  Neu_Zeichnen = 1;
}

// Undoes changes to the highest sub-picture index since loading; the counts per frame are not
// touched.
void Animation_Zaehler_Wiederherstellen() {
  for (int i = 0; i < ANIMATIONS_SAETZE; ++i) G.animation[i].Max_Unterbild = G.gespeicherte_zaehler[i];
}

// Null only for a number out of range. A valid set that is not loaded gives an entry whose frames
// are null and whose counts are 0.
const Animations_Bilder* Spielszene_Animation_Bilder(int32_t satz) {
  return satz >= 0 && satz < ANIMATIONS_SAETZE ? &G.animation[satz] : nullptr;
}

int32_t Spielszene_Animation_Unterbilder(int32_t satz, int32_t bild) {
  const Animations_Bilder* b = Spielszene_Animation_Bilder(satz);
  if (b == nullptr || bild < 0 || bild >= ANIMATION_BILDER_MAX) return 0;
  return b->Unterbilder[bild];
}

namespace {
// The common lookup for player and goal sets. A frame past the end becomes the last one, but a
// direction past the end gives null: with 6 frames of 8 directions, frame 9 is drawn as frame 5,
// while direction 8 finds nothing.
const Sprite* aus_satz(const Animations_Bilder& b, int32_t bilder, int32_t bild, int32_t richtung) {
  if (bilder <= 0 || bild < 0 || richtung < 0) return nullptr;
  if (bild >= bilder) bild = bilder - 1;
  // The array limit is tested after the clamp, since a set may state more than the ten frames that
  // were loaded; with 12 stated, frame 11 gives null.
  if (bild >= ANIMATION_BILDER_MAX || b.Bild[bild] == nullptr || richtung >= b.Unterbilder[bild]) return nullptr;
  return b.Bild[bild][richtung];
}
}  // namespace

const Sprite* Spielszene_Animation_Bild(int32_t satz, int32_t bild, int32_t richtung) {
  const Animations_Satz* a = Animations_Satz_Holen(satz);
  // The null test also guards the array access: a number without a description never reaches
  // G.animation.
  return a != nullptr ? aus_satz(G.animation[satz], a->Bilder, bild, richtung) : nullptr;
}

const Sprite* Spielszene_Tor_Bild(int32_t satz, int32_t richtung) {
  // Only the first frame of a goal part is ever asked for, hence the fixed count 1 and frame 0.
  return satz >= 0 && satz < TOR_SAETZE ? aus_satz(G.tor[satz], 1, 0, richtung) : nullptr;
}

const Sprite* Spielszene_Zuschauer_Bild(int32_t satz, int32_t bild, int32_t unterbild) {
  // Unlike the player sets, a frame beyond the set's own is not clamped: frame 2 of the two-frame
  // drummer gives null.
  if (satz < 0 || satz >= ZUSCHAUER_SAETZE || bild < 0 || bild >= ZUSCHAUER_BILDER_MAX || unterbild < 0) return nullptr;
  const Zuschauer_Satz& z = zuschauer[satz];
  if (z.Bild[bild] == nullptr || unterbild >= z.Bild_Unterbilder[bild]) return nullptr;
  return z.Bild[bild][unterbild];
}

const Sprite* Spielszene_Werbung_Bild(bool halb, int32_t nummer) {
  return nummer >= 0 && nummer < WERBUNG_BILDER ? G.werbung[halb ? 1 : 0][nummer] : nullptr;
}

const Sprite* Spielszene_Szenen_Bild(int32_t index) {
  // Bounded by the number of places filled, which is 0 before loading and after a release.
  return index >= 0 && index < G.szenen_anzahl ? G.szenen[index] : nullptr;
}

int32_t Spielszene_Szenen_Bilder_Anzahl() { return G.szenen_anzahl; }

// Black throughout before the first load; a release does not clear it.
const uint8_t* Spielszene_Palette() { return G.palette; }

const Bitmap* Spielszene_Los_Bitmap(int32_t nummer) {
  for (const Geladen::Los& l : G.lose)
    if (l.nummer == nummer && l.typ == RESF_GRAFIK) return static_cast<const Bitmap*>(l.bild);
  return nullptr;
}
