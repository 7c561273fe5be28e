// How a club stands over the season: the table-position graph of the league
// table screen with the places it can still reach, and the picture shown when
// the mouse rests on a club of the table.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "graphics/bitmap_formen.h"
#include "graphics/font.h"
#include "graphics/text.h"
#include "graphics/text_kuerzen.h"
#include "host/cp1252.h"
#include "screens/league/auslosung.h"
#include "screens/league/ligen_tabelle.h"
#include "screens/league/ligen_tabelle_intern.h"
#include "screens/league/teamvergleich.h"
#include "menu/hilfe.h"
#include "menu/menue.h"
#include "menu/menue_zeichnen.h"
#include "records/team.h"
#include "records/wert_zugriff.h"
#include "platform/debug.h"
#include "graphics/resfile.h"
#include "platform/temp.h"
#include "records/spiele.h"
#include "records/spiele_tabelle.h"
#include "match/spieltag.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_abfragen.h"

using namespace ligen_tabelle;

namespace {

constexpr int GRAFIK_HOEHE = 100;  // the graph icon's height
constexpr int BAND_HOEHE = 88;     // the scale of the place bands
constexpr int GRUNDLINIE = 94;     // the bars' base line
constexpr int GRAFIK_BREITE_X = 190;

Farbe_16 farbe(int r, int g, int b) {
  return Grafik_Farbe(static_cast<uint32_t>(r), static_cast<uint32_t>(g), static_cast<uint32_t>(b));
}
Farbe_16 farbe256(int r, int g, int b) {
  return Grafik_Farbe_256(static_cast<uint32_t>(r), static_cast<uint32_t>(g), static_cast<uint32_t>(b));
}

// The club's place (0-based) in the stage's table after match day d
// (0-based), -1 when it is not in it.
int platz_nach(const Runde& r, Spiele_Tabelle& t, int team, int d) {
  Wettbewerb_Tabelle_Berechnen(r.id, &t);
  Spiele_Tabelle_Berechnen(r.id, r.liste, 0, d, (r.modus & ENGLISCHE_TABELLE) != 0, 31, &t, -1, -1, -1, false, false,
                           -1);
  for (int p = 0; p < std::min(t.zeilen, TABELLE_SORTIER_ZEILEN); ++p)
    if (t.team[t.ordnung[p]] == team) return p;
  return -1;
}

// The tint of a place band: red for a place that goes down the league tree,
// green for one that goes up, yellow for one that goes into a knock-out
// competition; false for an ordinary place.
bool band_farbe(const Runde& r, int platz, Farbe_16* f, int* gewicht, int* rot, int* gruen) {
  int32_t ziel = -1;
  for (int liste = 0; liste < WETTBEWERB_QUALI_LISTEN && ziel < 0; ++liste) {
    const int32_t q = Wettbewerb_Get_Qualifikation(r.id, platz, liste);
    if (q >= 0 && q != r.id && Wettbewerb_Get_Haupt_Id(q) != r.haupt) ziel = q;
  }
  if (ziel < 0) return false;
  const Wettbewerb_Info* info = Wettbewerb_Get_Info(ziel);
  if (info && (info->Modus & KO_SYSTEM)) {
    *f = farbe(15, 15, 0), *gewicht = 30;
    return true;
  }
  if (Ligen_Tabelle_Steht_Ueber(r.id, ziel)) {
    *f = farbe(15, 0, 0), *gewicht = 30 + 10 * (*rot)++;
    return true;
  }
  if (Ligen_Tabelle_Steht_Unter(r.id, ziel)) {
    *f = farbe(0, 15, 0), *gewicht = std::max(50 - 15 * (*gruen)++, 5);
    return true;
  }
  return false;
}

}  // namespace

int Ligen_Tabelle_Band_Y(int p, int n) {
  if (p <= 0) return 0;
  if (p >= n || n < 2) return GRAFIK_HOEHE;
  return static_cast<int>(std::lround(p * static_cast<double>(BAND_HOEHE) / (n - 1) + 1));
}

void Ligen_Tabelle_Tabplatzgrafik_Refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* seite = Menue_Screen_Seite();
  if (icon == nullptr || seite == nullptr || !Ligen_Tabelle_Grafik_Moeglich()) return;
  Runde r;
  // Without the stage's info block the graph goes on over one match day,
  // with no places and no bars.
  if (!runde_holen(&r)) {
    Debug_Printf("Ligen_Tabelle_Tabplatzgrafik_Refresh: winfo=NULL!\n");
    r = Runde{};
  }
  std::unique_ptr<Spiele_Tabelle> t(new (std::nothrow) Spiele_Tabelle{});
  if (!t) return;
  const int n = std::max(r.teams, 1);
  const int gx = icon->x, gy = icon->y;
  // The place bands, tinted by where the places lead.
  int rot = 0, gruen = 0;
  for (int p = 0; p < n; ++p) {
    Farbe_16 f = 0;
    int gewicht = 0;
    if (!band_farbe(r, p, &f, &gewicht, &rot, &gruen)) continue;
    const int y1 = Ligen_Tabelle_Band_Y(p, n), y2 = p + 1 >= n ? GRAFIK_HOEHE : Ligen_Tabelle_Band_Y(p + 1, n);
    if (y2 > y1) Bitmap_Blit_Farbe_Mischen(seite, gx, gy + y1, icon->breite, y2 - y1, seite, gx, gy + y1, f, gewicht);
  }
  // One bar per played match day: the higher, the better the place. Each bar
  // is a column of dots under a round cap, standing on a tick of the base line.
  const int team = Ligen_Tabelle_Grafik_Team();
  const Farbe_16 balken = farbe256(240, 200, 60), kappe = farbe256(255, 236, 150), strich = farbe256(200, 210, 230);
  for (int d = 0; d < r.gespielt; ++d) {
    const int platz = platz_nach(r, *t, team, d);
    if (platz < 0) continue;
    const int v = n - 1 - platz;
    const int x = gx + 1 + static_cast<int>(std::lround(d * static_cast<double>(GRAFIK_BREITE_X) / r.spieltage));
    const int basis = gy + GRUNDLINIE;
    const int hoehe = n > 1 ? static_cast<int>(std::lround(v * static_cast<double>(BAND_HOEHE) / (n - 1))) : BAND_HOEHE;
    Ligen_Tabelle_Muster_Zeichnen(seite, x, basis, Ligen_Tabelle_Strich_Muster(), 5, strich);
    Ligen_Tabelle_Muster_Zeichnen(seite, x, basis - hoehe, Ligen_Tabelle_Punkt_Muster(), hoehe, balken);
    Ligen_Tabelle_Muster_Zeichnen(seite, x, basis - hoehe - 5, Ligen_Tabelle_Kappen_Muster(), 5, kappe);
  }
}

const Ligen_Tabelle_Muster& Ligen_Tabelle_Punkt_Muster() {
  static const Ligen_Tabelle_Muster m = {0b10101, 0b01010, 0b10101, 0b01010, 0b10101};
  return m;
}
const Ligen_Tabelle_Muster& Ligen_Tabelle_Kappen_Muster() {
  static const Ligen_Tabelle_Muster m = {0b01110, 0b11111, 0b11111, 0b11111, 0b01110};
  return m;
}
const Ligen_Tabelle_Muster& Ligen_Tabelle_Strich_Muster() {
  static const Ligen_Tabelle_Muster m = {0b00000, 0b00000, 0b11111, 0b00100, 0b00000};
  return m;
}

void Ligen_Tabelle_Muster_Zeichnen(Bitmap* ziel, int x, int y, const Ligen_Tabelle_Muster& muster, int hoehe,
                                   uint16_t farbe) {
  if (ziel == nullptr) return;
  for (int zy = 0; zy < hoehe; ++zy)
    for (int sx = 0; sx < 5; ++sx)
      if (muster[static_cast<std::size_t>(zy % 5)] & (0b10000 >> sx))
        Bitmap_Rechteck_Fuellen(ziel, x + sx, y + zy, 1, 1, farbe);
}

void Ligen_Tabelle_Grafik_Titel_Refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  Font* f = Font_Get(4);
  if (b == nullptr || f == nullptr) return;
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, farbe256(14, 24, 64));
  Runde r;
  if (!runde_holen(&r)) return;
  const int von = std::max(wort(LIGA_ICON_VON), 1), bis = std::max(wort(LIGA_ICON_BIS), von);
  const char* name = team_text(TEAM_KURZNAME_FELD, Ligen_Tabelle_Grafik_Team());
  const std::string text = von == bis ? Temp_Sprintf("%s, Tabellenplatz vom %d. Spieltag", name, von)
                                      : Temp_Sprintf("%s, %d.- %d. Spieltag, %s", name, von, bis,
                                                     Wettbewerb_Get_Name(r.haupt, true));
  Text_Ausgabe(b, f, "^c%05d%s", 2, 10, static_cast<int>(farbe256(240, 200, 60)), text.c_str());
}

bool Ligen_Tabelle_Erreichbare_Plaetze(int32_t wettbewerb, int team, int* bester, int* schlechtester) {
  const Wettbewerb_Info* info = Wettbewerb_Get_Info(wettbewerb);
  if (info == nullptr || (info->Modus & KO_SYSTEM)) return false;
  std::unique_ptr<Spiele_Tabelle> t(new (std::nothrow) Spiele_Tabelle{});
  if (!t || !Wettbewerb_Tabelle_Berechnen(wettbewerb, t.get())) return false;
  const int liste = info->Spiele_Nummer;
  Spiele_Tabelle_Berechnen(wettbewerb, liste, -1, -1, (info->Modus & ENGLISCHE_TABELLE) != 0, 31, t.get(), -1, -1, -1,
                           false, false, -1);
  const int n = std::clamp(t->zeilen, 0, TABELLE_MAX_ZEILEN);
  int anzahl = 0;
  const Spiele_Spiel* spiele = Spiele_Liste_Spiele(liste, &anzahl);
  std::vector<int> offen(static_cast<std::size_t>(n), 0);
  int eigene = -1;
  for (int z = 0; z < n; ++z) {
    if (t->team[z] == team) eigene = z;
    for (int i = 0; spiele && i < anzahl; ++i)
      if (spiele[i].tore_heim < 0 && (spiele[i].heim == t->team[z] || spiele[i].gast == t->team[z]))
        ++offen[static_cast<std::size_t>(z)];
  }
  if (eigene < 0) return false;
  const int sieg = (info->Modus & ENGLISCHE_TABELLE) ? 3 : 2;
  const int punkte = t->punkte[0][eigene], moeglich = punkte + sieg * offen[static_cast<std::size_t>(eigene)];
  int b = 0, s = 0;
  for (int z = 0; z < n; ++z) {
    if (z == eigene) continue;
    const int p = t->punkte[0][z];
    if (p > moeglich) ++b;
    if (p + sieg * offen[static_cast<std::size_t>(z)] >= punkte) ++s;
  }
  if (bester) *bester = b;
  if (schlechtester) *schlechtester = s;
  return true;
}

int Ligen_Tabelle_Marke_Y(int platz, int teams, bool schlechtester) {
  // The scale of the markers: 98 pixels over the stage's places.
  const double massstab = 98.0 / (std::max(teams, 2) - 1);
  const int y = (schlechtester ? 10 : -2) + static_cast<int>(std::lround(std::max(platz, 0) * massstab));
  return std::clamp(y, 7, GRAFIK_HOEHE - 1);
}

void Ligen_Tabelle_Erreichbare_Plaetze_Refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* seite = Menue_Screen_Seite();
  Font* f = Font_Get(3);
  Runde r;
  if (icon == nullptr || seite == nullptr || f == nullptr || !runde_holen(&r)) return;
  int bester = 0, schlechtester = 0;
  if (!Ligen_Tabelle_Erreichbare_Plaetze(r.id, Ligen_Tabelle_Grafik_Team(), &bester, &schlechtester)) return;
  const Farbe_16 c = farbe(9, 9, 15);
  // The best place just above its height on the graph, the worst just below
  // it, the first place a pixel further left; the worst only where it
  // differs from the best.
  auto marke = [&](int platz, bool unten) {
    Text_Ausgabe(seite, f, "^c%05d%2d.", icon->x + (platz == 0 ? 0 : 1),
                 icon->y + Ligen_Tabelle_Marke_Y(platz, r.teams, unten), static_cast<int>(c), platz + 1);
  };
  marke(bester, false);
  if (schlechtester != bester) marke(schlechtester, true);
}

// --- The club popup ---------------------------------------------------------------------

const char* Team_Hilfetext_Team_Vund(Menue_Icon* icon) {
  if (icon == nullptr) return nullptr;
  const int team = icon->frei_3;
  if (team < 0 || team >= Team_Anzahl() || team == 0xFFFF) return nullptr;
  if (!Team_Ist_Normal(team, 0)) return team_text(150, team);
  constexpr int W = 210, H = 166;
  Bitmap* bild = Bitmap_Anlegen(W, H, 16);
  if (bild == nullptr) return Team_Hilfetext_Bauen(team, -1);
  Bitmap_Rechteck_Fuellen(bild, 0, 0, W, H, farbe256(20, 32, 84));
  for (const auto& [x, y, w, h] : {std::array<int, 4>{0, 0, W, 1}, {0, H - 1, W, 1}, {0, 0, 1, H}, {W - 1, 0, 1, H}})
    Bitmap_Rechteck_Fuellen(bild, x, y, w, h, farbe256(150, 170, 220));
  Font* f = Font_Get(4);
  const int weiss = static_cast<int>(farbe(15, 15, 15));
  // The curves' colours, light enough to read on the deep blue of the popup.
  const Farbe_16 grau = farbe(12, 12, 12), rot = farbe(15, 5, 5), blau = farbe(7, 11, 15);
  const int32_t liga = Wettbewerb_Von_Team(team, true);
  // The header: the club's information block.
  Team_Info_Text(bild, team, 0, 0);
  int32_t wettbewerb = -1;
  const int gegner = Spieltag_Get_Gegner(team, nullptr, nullptr, nullptr, &wettbewerb);
  if (f && gegner >= 0) {
    // A long club or competition name ends in "…" inside the popup's frame.
    const char* gegner_name = team_text(150, gegner);
    const char* wettbewerb_name = Wettbewerb_Get_Name(wettbewerb, false);
    const std::string zeile = Text_Mit_Punkten(f,
                                               veltra::utf8_to_cp1252("nächster Gegner: ") +
                                                   (gegner_name ? gegner_name : "") + ", " +
                                                   (wettbewerb_name ? wettbewerb_name : ""),
                                               W - 8);
    Text_Ausgabe(bild, f, "^c%05d%s", 4, 54, weiss, zeile.c_str());
  }
  // The chart's frame and zero line.
  Bitmap_Rechteck_Fuellen(bild, 4, 64, W - 8, 1, farbe(10, 6, 6));
  Bitmap_Rechteck_Fuellen(bild, 4, 144, W - 8, 1, farbe(10, 6, 6));
  Bitmap_Rechteck_Fuellen(bild, 4, 104, W - 8, 1, farbe(10, 10, 10));
  const Wettbewerb_Info* info = liga >= 0 ? Wettbewerb_Get_Info(liga) : nullptr;
  if (liga >= 0 && info == nullptr) Debug_Printf("Team_Hilfetext_Team_Vund: winfo=NULL!\n");
  if (info && !(info->Modus & KO_SYSTEM)) {
    const int T = std::max(info->SPIELTAGE, 1), C = std::clamp(info->Aktueller_Spieltag, 0, T);
    std::vector<int> platz(static_cast<std::size_t>(T), 0), heim(static_cast<std::size_t>(T), 0),
        auswaerts(static_cast<std::size_t>(T), 0);
    bool gut = true;
    int anzahl = 0;
    const Spiele_Spiel* spiele = Spiele_Liste_Spiele(info->Spiele_Nummer, &anzahl);
    for (int d = 0; d < C; ++d) {
      const int p = Wettbewerb_Get_Tabellenplatz(liga, team, d, 31);
      if (p < 0) gut = false;
      platz[static_cast<std::size_t>(d)] = std::max(p, 0);
      int h = d > 0 ? heim[static_cast<std::size_t>(d - 1)] : 0,
          a = d > 0 ? auswaerts[static_cast<std::size_t>(d - 1)] : 0;
      const int paarung = Ligen_Tabelle_Paarung_Von_Team(liga, d, team);
      for (int i = 0; spiele && paarung >= 0 && i < anzahl; ++i) {
        const Spiele_Spiel& s = spiele[i];
        if (s.runde != d || s.spiel != 0 || s.paarung != paarung || s.tore_heim < 0) continue;
        const bool zuhause = s.heim == team;
        const int eigene = zuhause ? s.tore_heim : s.tore_gast, andere = zuhause ? s.tore_gast : s.tore_heim;
        const int wert = eigene > andere ? 1 : eigene < andere ? -1 : 0;
        (zuhause ? h : a) += wert;
      }
      heim[static_cast<std::size_t>(d)] = h;
      auswaerts[static_cast<std::size_t>(d)] = a;
    }
    // With one match day played the curves are single points; places on the
    // scale of half the match days, never below one.
    const int halbe = std::max(T / 2, 1);
    auto x_von = [&](int d) {
      return C > 1 ? 6 + static_cast<int>(std::lround(d * static_cast<double>(W - 10) / (C - 1))) : 6;
    };
    auto kurve = [&](const std::vector<int>& werte, Farbe_16 c, auto y_von) {
      for (int d = 0; d < C; ++d) {
        const int x1 = x_von(d), y1 = y_von(werte[static_cast<std::size_t>(d)]);
        const int x2 = d + 1 < C ? x_von(d + 1) : x1,
                  y2 = d + 1 < C ? y_von(werte[static_cast<std::size_t>(d + 1)]) : y1;
        for (int k = 0; k < 3; ++k) Bitmap_Linie(bild, x1 + (k == 1), y1 + (k == 2), x2 + (k == 1), y2 + (k == 2), c);
      }
    };
    // A place that could not be looked up leaves the chart empty: the
    // curves would tell a season that is not the club's.
    if (gut) {
      kurve(platz, grau, [&](int p) { return 64 + static_cast<int>(std::lround(p * 80.0 / halbe)); });
      kurve(heim, rot, [](int s) { return std::clamp(104 - 4 * s, 65, 143); });
      kurve(auswaerts, blau, [](int s) { return std::clamp(104 - 4 * s, 65, 143); });
    }
  }
  // The legend.
  Bitmap_Rechteck_Fuellen(bild, 4, 149, 4, 4, rot);
  Bitmap_Rechteck_Fuellen(bild, 4, 158, 4, 4, blau);
  Bitmap_Rechteck_Fuellen(bild, 94, 149, 4, 4, grau);
  if (f) {
    Text_Ausgabe(bild, f, "^c%05dTendenz Heim", 10, 152, weiss);
    Text_Ausgabe(bild, f, "^c%05d%s", 10, 161, weiss, veltra::utf8_to_cp1252("Tendenz Auswärts").c_str());
    Text_Ausgabe(bild, f, "^c%05dTabellenplatz", 100, 152, weiss);
    Text_Ausgabe(bild, f, "^c%05d^tr%04dSpieltage", 0, 140, weiss, W - 4);
    Text_Ausgabe(bild, f, "^c%05d+ positiv", 12, 74, weiss);
    Text_Ausgabe(bild, f, "^c%05d- negativ", 12, 140, weiss);
  }
  const uint32_t handle = Text_Bild_Anmelden(bild, true);
  if (handle == 0) {
    Bitmap_Befreien(bild);
    return team_text(150, team);
  }
  return Temp_Sprintf("%crp%#010x", static_cast<char>(HILFE_ZEICHEN), handle);
}
