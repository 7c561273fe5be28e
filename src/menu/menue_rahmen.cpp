#include "menu/menue_rahmen.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "graphics/bitmap_formen.h"
#include "graphics/font.h"
#include "graphics/haken.h"
#include "graphics/mauszeiger.h"
#include "graphics/resfile.h"
#include "graphics/screen.h"
#include "graphics/text.h"
#include "graphics/text_kuerzen.h"
#include "host/cp1252.h"
#include "menu/haken.h"
#include "menu/icon_glow.h"
#include "menu/menue_check.h"
#include "menu/menue_navigation.h"
#include "menu/menue_startmenue.h"
#include "menu/menue_zeichnen.h"
#include "platform/debug.h"
#include "platform/maus.h"
#include "platform/temp.h"
#include "platform/zufall.h"

namespace {

constexpr int ZEIGER_NORMAL = 0, ZEIGER_GESPERRT = 1, ZEIGER_SPEZIAL = 15, ZEIGER_RUNDE_ENDE = 17;
constexpr int ZEIGER_ABLEGEN = 18, ZEIGER_NICHTS = 19;
constexpr int ABDUNKELN_GEWICHT = 60;

int phase = 0;
Menue_Serien_Texte serien_texte;

const Menue_Spiel_Anbindung& spiel = Menue_Spiel_Haken;

bool bilder_an() { return spiel.Option_Bilder_Anzeigen() != 0; }
bool werte_an() { return spiel.Option_Werte_Anzeigen() != 0; }

const char* team_text(int code, int team) {
  const char* t = spiel.Team_String(code, team);
  return t ? t : "";
}

bool hat_manager(int team) {
  const Team_Requester_Anbindung& t = Team_Requester_Haken;
  return t.Team_Hat_Manager(team) != 0;
}

int tiefe() { return Screen_Seiten.tiefe == 15 ? 15 : 16; }

Bitmap* bild_laden(int resource) {
  auto* b = static_cast<Bitmap*>(Load_Resource(Resource_Datei_Tabelle[0].handle, resource, tiefe(), nullptr));
  if (b && b->gepackt) {
    Bitmap* offen = Resource_Grafik_Entpacken(b, tiefe());
    Bitmap_Befreien(b);
    b = offen;
  }
  return b;
}

// The pointer shape of an icon under the mouse while nothing is dragged.
int zeiger_fuer(const Menue_Icon* i) {
  if (i->nummer == MENUE_ICON_RUNDE_ENDE && bilder_an()) return ZEIGER_RUNDE_ENDE;
  if (i->status & (STATUS_GESPERRT | STATUS_NIE_GEDRUECKT)) return ZEIGER_GESPERRT;
  if (i->flags & ICON_ZEIGER_15) return ZEIGER_SPEZIAL;
  const bool klick = i->klick && !(i->flags & ICON_ZEIGER_EGAL);
  const bool kontext = (i->flags & ICON_RECHTS_KLICK) || i->kontext;
  const bool ziehbar = i->flags & ICON_ZIEHBAR;
  if (klick && kontext) return ziehbar ? 14 : 7;
  if (klick) return ziehbar ? 12 : 6;
  if (kontext) return ziehbar ? 13 : 8;
  return ziehbar ? 10 : ZEIGER_NORMAL;
}

bool gruppen_treffen(int8_t a, int8_t b) { return a != -1 && b != -1 && (a & b) != 0; }

// The smaller font of the name panels' second and third line.
constexpr int ZEILEN_FONT = 4;
// ... and the tiny one for a line that is too wide for it.
constexpr int WINZIG_FONT = 13;
// The lines are centred on the middle of the panel (154 pixels wide), a
// little off its edges.
constexpr int32_t ZEILE_BREITE = 150;

// A line of the name panel as it fits the panel: in the panel's font or the
// tiny one, else in its short forms, and only then cut with "…".
Text_Eingepasst passend(const std::vector<std::string>& formen) {
  return Text_Einpassen({Font_Get(ZEILEN_FONT), Font_Get(WINZIG_FONT)}, formen, ZEILE_BREITE);
}

// Draws a line of the name panel centred on x + 70.
void zeile_ausgeben(Bitmap* ziel, int x, int y, int farbe, const Text_Eingepasst& zeile) {
  if (zeile.font) Text_Ausgabe(ziel, zeile.font, "^c%05d^tz0070%s", x, y, farbe, zeile.text.c_str());
}

// The referee's two ratings in their short words, for a panel too narrow
// for both whole ("eher großzüg., recht aufmerks.").
std::string bewertung_kurz(std::string text) {
  static const std::string kKurz[][2] = {{"nimmt's locker", "locker"},
                                         {"übersieht"_w, "übers."_w},
                                         {"großzügig"_w, "großzüg."_w},
                                         {"aufmerksam", "aufmerks."}};
  for (const auto& [lang, kurz] : kKurz)
    if (const std::size_t p = text.find(lang); p != std::string::npos) text.replace(p, lang.size(), kurz);
  return text;
}

// "2.Juli 1999" as people write it: "2. Juli 1999".
const char* datum_lesbar(const char* datum) {
  std::string s = datum ? datum : "";
  for (std::size_t i = 1; i + 1 < s.size(); ++i)
    if (s[i] == '.' && s[i - 1] >= '0' && s[i - 1] <= '9' && static_cast<unsigned char>(s[i + 1]) > ' ' &&
        !(s[i + 1] >= '0' && s[i + 1] <= '9'))
      s.insert(i + 1, " ");
  return Temp_Sprintf("%s", s.c_str());
}

// The referee's line; a name too long for the panel keeps the initial of its
// first name ("Schiedsrichter: F. Noltmann"), so the surname stays whole.
Text_Eingepasst schiedsrichter_zeile(const char* name) {
  const std::string ganz = std::string("Schiedsrichter: ") + name;
  const char* leer = std::strchr(name, ' ');
  if (leer == nullptr || leer == name) return passend({ganz});
  return passend({ganz, std::string("Schiedsrichter: ") + name[0] + "." + leer});
}

}  // namespace

// --- The name panels ---------------------------------------------------------

void Menue_Rahmen_Teamfeld_Refresh(Menue_Icon* icon, uint32_t) {
  if (icon == nullptr || !bilder_an()) return;
  Bitmap* ziel = Menue_Screen_Seite();
  if (ziel == nullptr) return;
  const bool heim_feld = icon->nummer == MENUE_ICON_TEAMFELD_HEIM;
  Menue_Icon* partner = Menue_Screen_Icon_Aus_Nummer(heim_feld ? MENUE_ICON_WAPPENRAHMEN_HEIM
                                                               : MENUE_ICON_WAPPENRAHMEN_GAST);
  const int x = heim_feld ? 63 : 394;
  // Light gold and light green read well on the panels' navy.
  const int farbe = static_cast<int>(heim_feld ? Grafik_Farbe_256(240, 205, 110) : Grafik_Farbe_256(160, 225, 130));
  Font* titel = Font_Get(0);
  // The two lines under the name in a smaller font, so the three lines of the
  // 40 rows high panel stand apart.
  Font* font = Font_Get(ZEILEN_FONT);
  Menue_Screen_Icon_Refresh_Anfordern(REFRESH_BITTE, MENUE_ICON_WAPPENRAHMEN_HEIM);
  Menue_Screen_Icon_Refresh_Anfordern(REFRESH_BITTE, MENUE_ICON_WAPPENRAHMEN_GAST);
  // Today's opponent and whether the manager's club plays away were taken
  // when his turn began.
  const Menue_Screen_Daten& s = Menue_Screen;
  int team = -1;
  if (werte_an()) {
    const bool eigenes = heim_feld != (s.auswaerts != 0);
    team = eigenes ? s.manager : s.gegner;
  }
  // Today's match of the manager's club with its stored record.
  Menue_Spiel_Heute heute;
  const bool hat_record = s.manager >= 0 && spiel.Spiel_Heute(s.manager, &heute);
  int wort_2 = -1;
  if (team < 0 && s.manager < 0) {
    // No manager's turn (the editor, the set-up): no club whose opponent
    // could be missing.
  } else if (team < 0) {
    Text_Ausgabe(ziel, titel, "^c%05d^tz0070Kein Gegner.", x, 12, farbe);
    Text_Ausgabe(ziel, font, "^c%05d^tz0070(Ihr Verein hat spielfrei)", x, 22, farbe);
  } else if (hat_manager(team) && team == s.manager && phase == 1) {
    Text_Ausgabe(ziel, titel, "^c%05d^tz0070%s", x, 12, farbe, team_text(150, team));
    if (const char* konto = spiel.Kontostand_Text(team))
      zeile_ausgeben(ziel, x, 21, farbe, passend({std::string("Kontostand: ") + konto}));
    if (hat_record || s.gegner >= 0) {
      // The first leg, seen from today's away side, which played it at home.
      if (hat_record && heute.hinspiel[0])
        zeile_ausgeben(ziel, x, 30, farbe,
                       passend({Temp_Sprintf("Hin: %s-%s %s", team_text(194, heute.gast), team_text(194, heute.heim),
                                             heute.hinspiel)}));
    } else {
      const int32_t wettbewerb = spiel.Wettbewerb_Von_Team(team);
      const char* name = wettbewerb >= 0 ? spiel.Wettbewerb_Name(wettbewerb) : nullptr;
      const int32_t platz = name ? spiel.Wettbewerb_Tabellenplatz(wettbewerb, team) : -1;
      if (name && platz >= 0)
        zeile_ausgeben(ziel, x, 30, farbe, passend({Temp_Sprintf("%d. Platz, %s", platz + 1, name)}));
      else if (name)
        zeile_ausgeben(ziel, x, 30, farbe, passend({name}));
    }
    wort_2 = 1;
  } else {
    Text_Ausgabe(ziel, titel, "^c%05d^tz0070%s", x, 12, farbe, team_text(193, team));
    if (team == s.manager) {
      // "1. Spieltag Erste Liga", spaced as the date below it. The date too
      // long for the panel ("Donnerstag, 30. September 1999") names its
      // month by number.
      if (hat_record && heute.spieltag[0]) zeile_ausgeben(ziel, x, 21, farbe, passend({datum_lesbar(heute.spieltag)}));
      if (const char* datum = spiel.Datum_Text(false)) {
        const std::string lang = datum_lesbar(datum);
        const char* zahlen = spiel.Datum_Text(true);
        zeile_ausgeben(ziel, x, 30, farbe, zahlen ? passend({lang, zahlen}) : passend({lang}));
      }
    } else if (hat_record) {
      // An unknown referee shows no line of him.
      if (heute.schiedsrichter[0]) zeile_ausgeben(ziel, x, 21, farbe, schiedsrichter_zeile(heute.schiedsrichter));
      const char* a = heute.bewertung[0];
      const char* b = heute.bewertung[1];
      if (a[0] || b[0]) {
        const std::string beide = std::string(a) + (a[0] && b[0] ? ", " : "") + b;
        zeile_ausgeben(ziel, x, 30, farbe, passend({beide, bewertung_kurz(beide)}));
      }
    }
  }
  if (partner) {
    partner->laufzeit[0] = static_cast<int16_t>(team);
    partner->laufzeit[1] = static_cast<int16_t>(wort_2);
  }
  Font_Set(MENUE_FONT, static_cast<int32_t>(Grafik_Farbe(15, 15, 15)));
}

const char* Menue_Rahmen_Teamfeld_Hilfe(Menue_Icon* icon) {
  if (icon == nullptr || !werte_an()) return nullptr;
  const Menue_Screen_Daten& s = Menue_Screen;
  const bool eigenes = (icon->nummer == MENUE_ICON_TEAMFELD_HEIM) != (s.auswaerts != 0);
  const int team = eigenes ? s.manager : s.gegner;
  return team >= 0 ? spiel.Team_Hilfetext(team) : nullptr;
}

void Menue_Rahmen_Wappen_Refresh(Menue_Icon* icon, uint32_t) {
  if (icon == nullptr || !bilder_an()) return;
  const int team = icon->laufzeit[0];
  Bitmap* seite = Menue_Screen_Seite();
  if (team < 0 || seite == nullptr) return;
  Bitmap* wappen = Text_Bild_Wappen_Zeichnen(team, nullptr, 0, 0, 1, MENUE_WAPPEN_GROESSE, MENUE_WAPPEN_GROESSE);
  if (wappen == nullptr) return;
  // Centred in the frame, room left for the shadow down and right.
  const int x = icon->x + (icon->breite - MENUE_WAPPEN_GROESSE - 3) / 2;
  const int y = icon->y + (icon->hoehe - MENUE_WAPPEN_GROESSE - 3) / 2;
  // The shadow: the crest's shape in black laid over the frame five times,
  // faintest furthest away.
  if (Bitmap* schatten = Bitmap_Anlegen(wappen->breite, wappen->hoehe, wappen->bits)) {
    Bitmap_Rechteck_Fuellen(schatten, 0, 0, schatten->breite, schatten->hoehe, 0);
    Bitmap_Blit_Einfarbig(wappen, 0, 0, wappen->breite, wappen->hoehe, schatten, 0, 0, Grafik_Farbe(1, 1, 1));
    constexpr int VERSATZ[5][3] = {{3, 3, 5}, {3, 1, 5}, {1, 3, 5}, {2, 2, 15}, {1, 1, 25}};
    for (const auto& v : VERSATZ)
      Bitmap_Blit_Ueberblenden_Maske(schatten, 0, 0, schatten->breite, schatten->hoehe, seite, x + v[0], y + v[1], v[2],
                                     nullptr, 0, 0);
    Bitmap_Befreien(schatten);
  }
  Bitmap_Blit_Transparent(wappen, 0, 0, wappen->breite, wappen->hoehe, seite, x, y);
  Bitmap_Befreien(wappen);
}

Menue_Serien_Texte Menue_Serien_Text(int team) {
  // Wording of the runs in Spiele_Serie order; %s is "zuhause " or "auswärts ".
  // clang-format off
  static const char* const LAUF[7] = {
      "%d Spiele in Folge %skein Tor erzielt",       "%d Spiele in Folge %skein Tor kassiert",
      "%d Spiele in Folge %sverloren",               "%d Spiele in Folge %sgewonnen",
      "%d Spiele in Folge %sunentschieden",          "%d Spiele in Folge %snicht gewonnen",
      "%d Spiele in Folge %snicht verloren"};
  // clang-format on
  Menue_Serien_Texte t;
  bool bekannt = false;
  for (int sicht = 0; sicht < 2; ++sicht) {
    std::string& text = sicht == 0 ? t.heim : t.auswaerts;
    for (bool liga : {true, false}) {
      int32_t laeufe[7] = {};
      if (team < 0 || !Menue_Serien_Laeufe(team, liga, sicht, laeufe)) continue;
      bekannt = true;
      int beste = -1;
      for (int n = 0; n < 7; ++n)
        if (laeufe[n] >= 2 && (beste < 0 || laeufe[n] > laeufe[beste])) beste = n;
      if (beste < 0) continue;
      char puffer[96];
      std::snprintf(puffer, sizeof puffer, LAUF[beste], static_cast<int>(laeufe[beste]),
                    sicht == 0 ? "zuhause " : "auswärts "_w);
      text = puffer;
      if (liga) text += " (Liga)";
      break;
    }
  }
  if (!bekannt) {
    t.heim = "Keine Serie vorhanden.";
    t.auswaerts.clear();
    return t;
  }
  if (t.heim.empty()) t.heim = "Keine Heim-Serie vorhanden.";
  if (t.auswaerts.empty()) t.auswaerts = "Keine Auswärts-Serie vorhanden."_w;
  return t;
}

const Menue_Serien_Texte& Menue_Serien_Text_Aktuell() { return serien_texte; }

void Menue_Statuszeile_Serien_Info(int neue_phase) {
  const Menue_Screen_Daten& s = Menue_Screen;
  if (!Menue_Icon_Ist_Vorhanden(MENUE_ICON_TEAMFELD_HEIM) || s.abgedunkelt > 0) return;
  serien_texte = Menue_Serien_Text(s.manager);
  const int mx = Maus_X(), my = Maus_Y();
  for (int nr : {MENUE_ICON_TEAMFELD_HEIM, MENUE_ICON_TEAMFELD_GAST, MENUE_ICON_WAPPENRAHMEN_HEIM,
                 MENUE_ICON_WAPPENRAHMEN_GAST}) {
    const Menue_Icon* i = Menue_Screen_Icon_Aus_Nummer(nr);
    if (i && i->bitmap && Maus_Ueber_Bitmap(i->bitmap, i->x, i->y)) return;
  }
  phase = neue_phase ? 1 : 0;
  const bool heim = s.auswaerts == 0;
  const bool ueber = heim ? mx < 180 && my < 45 : mx >= 421 && mx <= 549;
  if (ueber) {
    Menue_Hilfe_Text_Schliessen();
    Menue_Icon_Glow_Loeschen();
  }
  Menue_Icon_Blit(Menue_Screen_Icon_Aus_Nummer(heim ? MENUE_ICON_TEAMFELD_HEIM : MENUE_ICON_TEAMFELD_GAST));
  Menue_Icon_Blit(Menue_Screen_Icon_Aus_Nummer(heim ? MENUE_ICON_WAPPENRAHMEN_HEIM : MENUE_ICON_WAPPENRAHMEN_GAST));
}

int Menue_Statuszeile_Phase() { return phase; }

// --- The comparison bars -----------------------------------------------------

int Menue_Vergleich_Segmente(int v) {
  const int d = 2 * v - 100;
  const double s = d < 0 ? -1.0 : 1.0;
  int n = static_cast<int>(s * std::sqrt(std::abs(d)) + 10);
  if (n < 0) n = 0;
  if (n > VERGLEICH_SEGMENTE_MAX) n = VERGLEICH_SEGMENTE_MAX;
  return n;
}

void Menue_Vergleich_Balken_Zeichnen(Bitmap* ziel, int x, int y, int n) {
  if (ziel == nullptr) return;
  Bitmap* links = Menue_Get_Slave_Rastport(VERGLEICH_LINKS);
  Bitmap* segment = Menue_Get_Slave_Rastport(VERGLEICH_SEGMENT);
  Bitmap* rechts = Menue_Get_Slave_Rastport(VERGLEICH_RECHTS);
  int px = x, gezaehlt = n;
  bool rechts_hell = false;
  if (n > 0 && links && segment && rechts) {
    Bitmap_Blit_Transparent(links, 0, 0, 4, 7, ziel, x, y);
    px = x + 4;
    for (int k = 0; k < n - 1; ++k, px += 3) Bitmap_Blit(segment, 0, 0, 3, 7, ziel, px, y);
    gezaehlt = n - 1;
    if (gezaehlt == 21) {
      Bitmap_Blit_Transparent(rechts, 0, 0, 4, 7, ziel, x + 64, y);
      rechts_hell = true;
    }
  }
  if (Bitmap* aus = Menue_Get_Slave_Rastport(VERGLEICH_AUS_SEGMENT))
    for (; gezaehlt < 21; ++gezaehlt, px += 3) Bitmap_Blit(aus, 0, 0, 3, 7, ziel, px, y);
  // A full bar keeps its lit end.
  if (Bitmap* ende = Menue_Get_Slave_Rastport(VERGLEICH_AUS_RECHTS); ende && !rechts_hell)
    Bitmap_Blit_Transparent(ende, 0, 0, 4, 7, ziel, x + 64, y);
}

void Menue_Rahmen_Vergleich_Refresh(Menue_Icon* icon, uint32_t) {
  if (icon == nullptr) return;
  const Menue_Screen_Daten& s = Menue_Screen;
  const int erstes = s.auswaerts ? s.erster_gegner : s.manager;
  const int zweites = s.auswaerts ? s.manager : s.erster_gegner;
  if (erstes < 0 || zweites < 0) return;
  if (icon->nummer < MENUE_ICON_VERGLEICH_ERSTER || icon->nummer > MENUE_ICON_VERGLEICH_ERSTER + 2) return;
  int32_t werte[3] = {50, 50, 50};
  if (!spiel.Team_Vergleich(erstes, zweites, werte)) return;
  const int v = werte[icon->nummer - MENUE_ICON_VERGLEICH_ERSTER];
  Menue_Vergleich_Balken_Zeichnen(Menue_Screen_Seite(), icon->x, icon->y, Menue_Vergleich_Segmente(v));
}

// --- The mouse pointer -------------------------------------------------------

int Menue_Mauszeiger_Waehlen(Menue_Icon* gezogen, Menue_Icon* unter, int modal) {
  const Menue_Move_Struktur* mv = gezogen ? gezogen->move : nullptr;
  int bild = -1;
  const bool ablegbar = mv && unter &&
                        (mv->gruppe == -1 || !(mv->flags & MOVE_NUR_GRUPPE) ||
                         gruppen_treffen(unter->drop_gruppe, mv->gruppe));
  if (modal && !ablegbar && (unter == nullptr || unter->ebene < MENUE_EBENE_MODAL)) {
    bild = ZEIGER_GESPERRT;
  } else if (unter == nullptr) {
    bild = bilder_an() && gezogen == nullptr ? ZEIGER_NICHTS : ZEIGER_NORMAL;
  } else if (gezogen) {
    if ((gezogen->flags & ICON_SCROLLBUTTON) || mv == nullptr)
      bild = ZEIGER_NORMAL;
    else if (mv->flags & MOVE_ZEIGER_BLEIBT)
      bild = -1;
    else if (gruppen_treffen(unter->drop_gruppe, mv->gruppe) &&
             (unter != gezogen || (gezogen->status & STATUS_AUF_SICH)))
      bild = ZEIGER_ABLEGEN;
    else
      bild = ZEIGER_NORMAL;
  } else {
    bild = zeiger_fuer(unter);
  }
  if (bild >= 0 && bild != Mauszeiger_Aktuell()) Mauszeiger_Setzen(bild);
  return bild;
}

// --- The darkened screen -------------------------------------------------------

void Menue_Schirm_Abdunkeln() {
  Menue_Screen_Daten& s = Menue_Screen;
  Bitmap* seite = Menue_Screen_Seite();
  if (s.dunkel || seite == nullptr) return;
  Bitmap* kopie = Bitmap_Anlegen(seite->breite, 480, seite->bits);
  if (kopie == nullptr) return;
  Bitmap_Blit(seite, 0, 0, seite->breite, 480, kopie, 0, 0);
  Bitmap_Blit_Abdunkeln(kopie, 0, 0, kopie->breite, 480, seite, 0, 0, ABDUNKELN_GEWICHT);
  Bitmap_Befreien(kopie);
  s.dunkel = 1;
}

void Menue_Schirm_Abdunkeln_Aufheben(Bitmap* gesichert, int) {
  Menue_Screen_Daten& s = Menue_Screen;
  if (!s.dunkel) return;
  s.dunkel = 0;
  Bitmap* seite = Menue_Screen_Seite();
  if (gesichert && seite) Bitmap_Blit(gesichert, 0, 0, seite->breite, 480, seite, 0, 0);
}

// --- Small operations ----------------------------------------------------------

void Menue_Bild_Mit_Text_Zeigen(int resource, const char* text) {
  Bitmap* seite = Menue_Screen_Seite();
  Bitmap* bild = bild_laden(resource);
  if (seite == nullptr || bild == nullptr) {
    Bitmap_Befreien(bild);
    return;
  }
  Bitmap_Blit(bild, 0, 0, bild->breite, 480, seite, 0, 0);
  Bitmap_Befreien(bild);
  if (text)
    Text_Ausgabe(seite, Font_Get(MENUE_FONT), "^c%05d%s", 24, 456, static_cast<int>(Grafik_Farbe(15, 15, 15)), text);
}

void Menue_Icon_Klick_Ausloesen(int nummer, uint32_t flags) {
  Menue_Icon* i = Menue_Screen_Icon_Aus_Nummer(nummer);
  if (i == nullptr || !Menue_Icon_Ist_Vorhanden(nummer) || (i->status & STATUS_AUS)) return;
  Menue_Aktiv_Vergessen();
  // A frame button pressed for the player (the mailbox at the start of a
  // turn) while a screen lies over the frame on the modal layers: the player
  // could not have pressed it, and the screen it opens would only clear its
  // own area and leave the rest of the covering screen over it. The screen
  // that is up goes first, as when the start menu takes its place.
  if (nummer < MENUE_ICON_SCREENS_ERSTES) {
    Menue_Screen_Daten& s = Menue_Screen;
    bool modal = false;
    for (int e = MENUE_EBENE_MODAL; e < MENUE_EBENEN && !modal; ++e)
      for (int slot = 0; slot <= s.hoechster[e] && !modal; ++slot)
        if (const Menue_Icon* m = s.ebene[e][slot]; m && m->nummer >= MENUE_ICON_SCREENS_ERSTES) modal = true;
    if (modal) Menue_Screens_Entfernen();
  }
  Menue_Icon_Prozedur_Aufrufen(i, flags);
}

int Menue_Zufaelliges_Icon() {
  std::vector<int> nummern;
  const Menue_Screen_Daten& s = Menue_Screen;
  for (int e = 0; e < MENUE_EBENEN; ++e)
    for (int slot = 0; slot <= s.hoechster[e]; ++slot)
      if (const Menue_Icon* i = s.ebene[e][slot]) nummern.push_back(i->nummer);
  if (nummern.empty()) return 0;
  return nummern[static_cast<std::size_t>(Zufall(0, static_cast<int32_t>(nummern.size()) - 1))];
}

int Menue_Manager_Option_Lesen(int team, int k) {
  const Menue_Manager_Anbindung& haken = Menue_Manager_Haken;
  const uint8_t* o = team >= 0 ? haken.Manager_Optionen(team) : nullptr;
  if (o == nullptr || k < 1 || k > 3) return 0;
  return o[k - 1];
}
