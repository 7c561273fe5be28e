/*
 * Composes one season-end message, draws it over a competition's picture, waits for input and
 * leaves a darkened copy of the page behind. Saison_Ende_Meldungen drives the sequence: load the
 * picture, build the lines, draw them into page 1, show it, wait, release. The loader and the
 * release share one held picture, and since the release is also what darkens the page, it has to
 * come after the wait.
 */
#include "screens/league/saison_ende.h"

#include <cstdio>

#include "graphics/bitmap_blit.h"
#include "graphics/font.h"
#include "graphics/text.h"
#include "host/cp1252.h"
#include "screens/league/praesentation_bild.h"
#include "match/eingabe_warten.h"
#include "records/team.h"
#include "records/wert_zugriff.h"
#include "platform/debug.h"
#include "records/kalender.h"
#include "records/wettbewerb.h"

namespace {

constexpr int kAbdunkeln = 60;

// The one picture held at a time, owned here; null means none is held, and the release then leaves
// the page alone.
Bitmap* bild = nullptr;

const char* name_mit_wappen(int team) {
  const char* t = Team_String(TEAM_NAME_WAPPEN, team, nullptr, WERT_LESEN);
  return t ? t : "";
}

// Draws the text twice, first two pixels right and down as a shadow, then in white. The order
// matters, because the shadow would otherwise cover the letters.
void zeile(Font* font, const char* text, int y, Farbe_16 weiss) {
  Text_Ausgabe(Grafik_Ziel, font, "^ic%05d^tz0320%s", 2, y + 2, 1, text);
  Text_Ausgabe(Grafik_Ziel, font, "^c%05d^tz0320%s", 0, y, static_cast<int>(weiss), text);
}

}  // namespace

int Saison_Ende_Zeilen(int32_t wettbewerb, int team, int platz, const int32_t* naechster, int ankuendigen, int art,
                       char zeilen[3][256]) {
  const Wettbewerb_Info* info = Wettbewerb_Get_Info(wettbewerb);
  const bool ko = info != nullptr && (info->Modus & KO_SYSTEM) != 0;
  const char* name = Wettbewerb_Get_Name(wettbewerb, false);
  if (name == nullptr) name = "";
  if (ko)
    std::snprintf(zeilen[0], 256, "Der Sieger %d im Wettbewerb %s", static_cast<int>(Kalender_Get_Datum_Kopie()->Jahr),
                  name);
  else
    std::snprintf(zeilen[0], 256, "%d.Platz, %s", platz, name);
  std::snprintf(zeilen[1], 256, "%s", name_mit_wappen(team));
  // Without a third line zeilen[2] stays unwritten, so a caller must go by the returned count.
  if (naechster == nullptr || ankuendigen == 0 || art == 0) return 2;
  const char* ziel = Wettbewerb_Get_Name(*naechster, false);
  if (ziel == nullptr) ziel = "";
  // The knock-out test comes first, so kinds 1 and 2 give the same sentence there.
  if (ko)
    std::snprintf(zeilen[2], 256, "%s qualifiziert sich damit für den Wettbewerb %s."_w, name_mit_wappen(team), ziel);
  else if (art == 2)
    // A club that moves into another league without going up goes down.
    std::snprintf(zeilen[2], 256, "%s steigt in die %s ab.", name_mit_wappen(team), ziel);
  else
    std::snprintf(zeilen[2], 256, "%s steigt in die %s auf.", name_mit_wappen(team), ziel);
  return 3;
}

bool Saison_Ende_Bild_Laden(int32_t grafik_nummer) {
  Saison_Ende_Bild_Freigeben();
  bild = Praesentation_Bild_Laden(SAISON_ENDE_BILD + grafik_nummer);
  if (bild == nullptr) {
    Saison_Ende_Bild_Freigeben();
    return false;
  }
  return true;
}

int Saison_Ende_Bild_Freigeben() {
  if (bild == nullptr) return 1;
  // The page the message was shown on is left darkened under what follows.
  Bitmap* seite = Praesentation_Seite();
  // A picture smaller than the page is freed without darkening, since the three copies below
  // assume 640 x 480 pixels.
  if (seite != nullptr && bild->breite >= 640 && bild->hoehe >= 480) {
    // The held picture serves as scratch memory: the page is copied into it, darkened in place and
    // copied back.
    Bitmap_Blit(seite, 0, 0, 640, 480, bild, 0, 0);
    Bitmap_Blit_Abdunkeln(bild, 0, 0, 640, 480, bild, 0, 0, kAbdunkeln);
    Bitmap_Blit(bild, 0, 0, 640, 480, seite, 0, 0);
  }
  bild = Bitmap_Befreien(bild);
  return 1;
}

int Saison_Ende_Meldungen(int32_t wettbewerb, int team, int platz, const int32_t* naechster, int ankuendigen, int art) {
  const Wettbewerb_Info* info = Wettbewerb_Get_Info(wettbewerb);
  // The load stands last in the test, so info is known to be there when its graphic number is
  // read.
  if (info == nullptr || team < 0 || !Saison_Ende_Bild_Laden(info->GRAFIK_NUMMER)) return 0;
  char zeilen[3][256];
  const int n = Saison_Ende_Zeilen(wettbewerb, team, platz, naechster, ankuendigen, art, zeilen);
  for (int i = 0; i < n; ++i) Debug_Printf("Saison_Ende_Meldungen: %s\n", zeilen[i]);

  Screen_Ziel_Setzen(1);
  Bitmap_Blit(bild, 0, 0, 640, 480, Grafik_Ziel, 0, 0);
  const Farbe_16 weiss = Grafik_Farbe(15, 15, 15);
  zeile(Font_Get(11), zeilen[0], 44, weiss);
  zeile(Font_Get(11), zeilen[1], 70, weiss);
  if (n > 2) zeile(Font_Get(9), zeilen[2], 468, weiss);
  Screen_Seite_Zeigen(1);
  Screen_Ziel_Setzen(0);
  Warten_Auf_Eingabe(SAISON_ENDE_WARTEN_MS, 0);
  Saison_Ende_Bild_Freigeben();
  return 1;
}
