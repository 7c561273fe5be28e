#include "records/kalender_anzeige.h"

#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "graphics/bitmap_formen.h"
#include "graphics/font.h"
#include "graphics/screen.h"
#include "graphics/text.h"
#include "host/cp1252.h"
#include "records/statistik_daten.h"
#include "records/manager.h"
#include "platform/temp.h"
#include "records/kalender.h"
#include "records/wettbewerb.h"

namespace {

// Kept from day to day: the panel is redrawn after every day step.
Bitmap* arbeit = nullptr;

Bitmap* arbeit_holen() {
  if (arbeit && arbeit->bits != Screen_Seiten.tiefe) arbeit = Bitmap_Befreien(arbeit);
  if (!arbeit) arbeit = Bitmap_Anlegen(KALENDER_PANEL_BREITE, KALENDER_PANEL_HOEHE, Screen_Seiten.tiefe);
  return arbeit;
}

// A text centred at (x, y) of the panel over its soft shadow: three dark
// copies further off, a middle and a light one close to it, then the text.
void mit_schatten(Bitmap* ziel, Font* font, int32_t x, int32_t y, uint32_t farbe, const char* text) {
  struct Kopie {
    int dx, dy, schatten;
  };
  static constexpr Kopie kopien[] = {{5, 5, 5}, {3, 5, 5}, {5, 3, 5}, {4, 4, 15}, {3, 3, 25}};
  const int32_t links = x - Text_Breite(font, text) / 2;
  for (const Kopie& k : kopien)
    Text_Ausgabe(ziel, font, "^c%05u%s", links + k.dx, y + k.dy,
                 static_cast<unsigned>(Grafik_Farbe_256(k.schatten, k.schatten, k.schatten + 20)), text);
  Text_Ausgabe(ziel, font, "^c%05u%s", links, y, static_cast<unsigned>(farbe), text);
}

// The club the panel speaks of. Between the turns (the day step) no manager is
// at his menus; the panel then speaks of the first manager's club rather than
// of none, which would announce the next season to a club in mid-season.
int panel_team() {
  if (Aktuelles_Team >= 0) return Aktuelles_Team;
  int32_t teams[MANAGER_MAX];
  return Manager_Ist_Dran(teams, false) > 0 ? teams[0] : -1;
}

// The first match day of the league `team` plays in this season when it is
// not yet in the list the league's pairs were drawn from: a club that moved
// up or down, or that a new game put in another league, is in none of the
// drawn pairs until the league is drawn anew.
bool neue_liga_tag(int team, int32_t* tag, int32_t* wettbewerb) {
  const int32_t liga = Wettbewerb_Von_Team(team, true);
  if (liga < 0 || Team_In_Wettbewerb(liga, team, false, 0)) return false;
  if (Statistik_Team_Spielplan(liga, team, 0, nullptr, nullptr, nullptr, nullptr, 1) > 0) return false;
  const int32_t erster = Kalender_Get_Spieltag_Datum(liga, 0);
  if (erster < Kalender_Get_Tag()) return false;
  *tag = erster;
  *wettbewerb = liga;
  return true;
}

}  // namespace

Kalender_Naechster_Spieltag_Text Kalender_Naechster_Spieltag_Ermitteln(int team) {
  Kalender_Naechster_Spieltag_Text t;
  int32_t tag = -1, wettbewerb = -1;
  const bool gezogen = team >= 0 && Statistik_Team_Spielplan(-1, team, 0, nullptr, &tag, &wettbewerb, nullptr, 1) > 0;
  int32_t neu_tag = -1, neu_wettbewerb = -1;
  if (team >= 0 && neue_liga_tag(team, &neu_tag, &neu_wettbewerb) && (!gezogen || neu_tag < tag)) {
    tag = neu_tag;
    wettbewerb = neu_wettbewerb;
  }
  if (tag >= 0) {
    t.spieltag = true;
    t.tag = tag;
    t.wettbewerb = wettbewerb;
    t.zeile1 = Temp_Sprintf("Nächster Spieltag: %s"_w, Kalender_Datum_Text_Monatsname(tag, false));
    const char* name = Wettbewerb_Get_Name(wettbewerb, false);
    t.zeile2 = name ? name : "";
    return t;
  }
  t.zeile1 = "Die nächste Saison beginnt am 1. Juli"_w;
  return t;
}

void Kalender_Naechster_Spieltag_Anzeigen() {
  Bitmap* seite = Screen_Seiten.seite[0];
  if (!seite || !Kalender_Ist_Initialisiert()) return;
  Bitmap* b = arbeit_holen();
  if (!b) return;

  Bitmap* ziel = Grafik_Ziel;
  Grafik_Ziel = b;
  const uint32_t blau = Grafik_Farbe_256(22, 34, 86);
  const uint32_t rahmen = Grafik_Farbe_256(170, 186, 220);
  const uint32_t blass = Grafik_Farbe_256(222, 228, 240);
  const uint32_t gold = Grafik_Farbe_256(236, 196, 84);
  const uint32_t rot = Grafik_Farbe_256(224, 84, 72);
  const int32_t w = KALENDER_PANEL_BREITE, h = KALENDER_PANEL_HOEHE;
  Bitmap_Rechteck_Fuellen(b, 0, 0, w, h, blau);
  Bitmap_Rechteck_Fuellen(b, 0, 0, w, 2, rahmen);
  Bitmap_Rechteck_Fuellen(b, 0, h - 2, w, 2, rahmen);
  Bitmap_Rechteck_Fuellen(b, 0, 0, 2, h, rahmen);
  Bitmap_Rechteck_Fuellen(b, w - 2, 0, 2, h, rahmen);

  const Kalender_Naechster_Spieltag_Text t = Kalender_Naechster_Spieltag_Ermitteln(panel_team());
  Font* klein = Font_Get(3);
  const uint32_t hinweis = t.spieltag ? blass : gold;
  Text_Ausgabe(b, klein, "^c%05u^tz%04d%s", 0, 78, static_cast<unsigned>(hinweis), w / 2, t.zeile1.c_str());
  if (t.spieltag)
    Text_Ausgabe(b, klein, "^c%05u^tz%04d%s", 0, 89, static_cast<unsigned>(gold), w / 2, t.zeile2.c_str());

  // Today's date and weekday; Sundays in the second colour, as on a wall calendar.
  const Kalender_Datum* heute = Kalender_Get_Datum(Kalender_Get_Tag(), true);
  const uint32_t farbe = heute->Wochentag == SONNTAG ? rot : gold;
  const char* datum = Temp_Sprintf("%d. %s %d", heute->Tag, heute->Monat_Name, heute->Jahr);
  mit_schatten(b, Font_Get(11), 300 - KALENDER_PANEL_X, 171 - KALENDER_PANEL_Y, farbe, datum);
  mit_schatten(b, Font_Get(11), 292 - KALENDER_PANEL_X, 253 - KALENDER_PANEL_Y, farbe, heute->Wochentag_Name);

  Grafik_Ziel = ziel;
  Bitmap_Blit(b, 0, 0, w, h, seite, KALENDER_PANEL_X, KALENDER_PANEL_Y);
  Screen_Rechteck_Zeigen(KALENDER_PANEL_X, KALENDER_PANEL_Y, w, h);
}

void Kalender_Anzeige_Exit() { arbeit = Bitmap_Befreien(arbeit); }
