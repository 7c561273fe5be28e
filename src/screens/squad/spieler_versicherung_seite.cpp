/*
 * Runs the insurance page for one player: it prices six companies' policies from the player's
 * strength, draws a button and a rocker for each, and stores the policy the manager agrees to.
 * Spieler_Versichern puts club and player into the shared page state and adds the icons; from then
 * on the icon callbacks read that state. A rocker changes a company's years and so the price it
 * shows, while a click on the button leads through checks and a question to the stored values.
 * Once a policy is stored, the icons are locked and the page is built anew from these values.
 */
#include "screens/squad/spieler_versicherung_seite.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "records/bank.h"
#include "graphics/bitmap.h"
#include "graphics/bitmap_formen.h"
#include "graphics/font.h"
#include "graphics/text.h"
#include "host/cp1252.h"
#include "menu/menue.h"
#include "menu/menue_requester.h"
#include "menu/menue_zeichnen.h"
#include "records/spieler.h"
#include "records/spieler_verletzungen.h"
#include "records/team.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "platform/debug.h"
#include "screens/kit/icon_tabelle.h"
#include "screens/squad/spieler_screen.h"
#include "screens/squad/spieler_seiten_intern.h"
#include "squad/spieler_versicherung.h"

using namespace spieler_seiten;

namespace {

// What each company says of itself in its button's help.
const char* const kInfo[VERSICHERUNG_GESELLSCHAFTEN] = {
    "^bbHaie, Fische & Partner^be^lGünstig im Preis, doch an manchen Tagen zahlt sie nur einen Teil."_w,
    "^bbBieder, Mann & Partner^be^lSolide und zuverlässig: sie zahlt jeden Tag den vollen Betrag."_w,
    "^bbRouletti Inc.^be^lHohe Prämien, aber ob sie zahlt, ist jeden Tag ein Glücksspiel."_w,
    "^bbVersekura Versicherungen^be^lGute Leistungen zu einem stolzen Preis."_w,
    "^bbRoyal Assekuranz^be^lDas Beste vom Besten: volle Zahlung, hohe Prämien, teuer."_w,
    "^bbDeckAllAb GmbH^be^lOrdentliche Prämien, meistens pünktlich."_w};

// The length discount in percent by years.
constexpr int32_t kRabatt[5] = {0, 115, 105, 93, 80};

// The page's state between opening and closing. The rockers hold pointers into jahre, so this
// object has to stay where it is for as long as the icon table lives.
struct Seite {
  int team = -1, spnr = -1;
  int32_t jahre[VERSICHERUNG_GESELLSCHAFTEN] = {1, 1, 1, 1, 1, 1};
};
Seite s;

std::string geld(int32_t betrag, int team) { return Geld_String(static_cast<Betrag>(betrag), team, -1, 0); }
const char* monate(int32_t n) { return Spieler_Screen_Einheit(n, "Monat", "Monate"); }
int32_t staerke(int spnr) { return Spieler_Staerke(spnr); }
int32_t firma_von(int team, int spnr) { return tsp(TEAMSP_VERSICHERER, team, spnr); }
// A player counts as insured when his stored insurer is a company number from 0 up; a value
// outside that range means no policy.
bool versichert(int team, int spnr) {
  const int32_t f = firma_von(team, spnr);
  return f >= 0 && f < VERSICHERUNG_GESELLSCHAFTEN;
}

// Declared ahead because the icon table below takes the addresses of these callbacks.
void firma_refresh(Menue_Icon* icon, uint32_t);
void firma_klick(Menue_Icon* icon, uint32_t);
const char* firma_hilfe(Menue_Icon* icon);
void wippe_refresh(Menue_Icon* icon, uint32_t);
void wippe_klick(Menue_Icon* icon, uint32_t);

constexpr const char* kInfoWippe = "Gewünschte Vertragsdauer (in Jahren) einstellen"_w;
// One entry per company, kept outside the table because each rocker's daten points here.
Menue_Icon_Wert wippen_werte[VERSICHERUNG_GESELLSCHAFTEN];

// Companies 0, 2, 4 in the left column, 1, 3, 5 in the right one, each with
// its rocker for the contract's years; the rockers' values are set up with
// the table that points at them.
std::vector<Menue_Icon> icons_bauen() {
  const int kReihe[VERSICHERUNG_GESELLSCHAFTEN] = {0, 0, 1, 1, 2, 2};
  std::vector<Menue_Icon> v;
  for (int i = 0; i < VERSICHERUNG_GESELLSCHAFTEN; ++i) {
    // Company 3, for example, is odd and in row 1, so x is 231 and y is 307; its button starts at
    // 222 and is 101 wide, and its rocker follows at 324.
    const int x = i % 2 == 0 ? 31 : 231, y = 247 + 60 * kReihe[i];
    // The buttons reach left into the margin beside them, so that the
    // companies' names fit; the rockers keep their places.
    const int links = i % 2 == 0 ? 10 : 222;
    Menue_Icon_Wert& d = wippen_werte[i];
    const int16_t px[6] = {10, 20, 30, 65, 75, 85};
    for (int a = 0; a < 6; ++a) d.pfeil_x[a] = px[a], d.pfeil_y[a] = 44;
    // The rocker works directly on the page state, so refresh and click find the chosen years
    // there without copying them.
    d.ziel_i32 = &s.jahre[i];
    // One to four years are the lengths that kRabatt has a rate for.
    d.minimum = 1, d.maximum = 4, d.schritt = 1;
    // Button and rocker carry the same company number in frei_1, which the callbacks use as the
    // index into the years and the rocker values.
    const auto nr = static_cast<uint16_t>(i);
    // clang-format off
    Icon_Zeilen_Anhaengen(v, {
        {.nummer = VERSICHERUNG_ICON_FIRMA + i, .x = links, .y = y, .w = x + 92 - links, .h = 54, .ebene = 22,
         .fuellung = 23, .klick = &firma_klick, .refresh = &firma_refresh, .hilfe = &firma_hilfe, .frei_1 = nr},
        {.nummer = VERSICHERUNG_ICON_WIPPE + i, .x = x + 93, .y = y, .w = 95, .h = 54, .ebene = 22, .fuellung = 23,
         .flags = ICON_WERT | ICON_WIPPE_WEITER, .klick = &wippe_klick, .refresh = &wippe_refresh, .info = kInfoWippe,
         .daten = &d, .frei_1 = nr},
    });
    // clang-format on
  }
  // The loops over this table run until nummer is -1 and rely on this closing entry.
  v.push_back(Menue_Icon{});
  return v;
}

// Built on first use and not resized afterwards, so pointers into the table stay valid while the
// icons are on the screen.
std::vector<Menue_Icon>& icons() {
  static std::vector<Menue_Icon> t = icons_bauen();
  return t;
}

// Asks for a redraw only when the icon is on the screen, so callers need not know whether the page
// is open.
void refresh(int nummer) {
  if (Menue_Screen_Icon_Ist_Vorhanden(nummer)) Menue_Screen_Icon_Refresh_Anfordern(REFRESH_BITTE, nummer);
}

// Locks buttons and rockers alike while the player is insured, even those of his own company. Only
// the lock bit is changed; the other status bits keep their values. It runs after the icons are
// added, since refresh passes over icons that are not there.
void zustaende_setzen() {
  const bool gesperrt = versichert(s.team, s.spnr);
  for (Menue_Icon* i = icons().data(); i->nummer != -1; ++i) {
    if (gesperrt)
      i->status |= STATUS_GESPERRT;
    else
      i->status &= static_cast<uint16_t>(~STATUS_GESPERRT);
    refresh(i->nummer);
  }
}

// Draws one company's button in one of three looks: gold frame and white text for the player's own
// insurer, grey for the others while he is insured, normal colours while he is not.
void firma_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  Font* f = Font_Get(2);
  const int nr = icon ? icon->frei_1 : 0;
  const Versicherung_Gesellschaft* g = Spieler_Versicherung_Gesellschaft(nr);
  if (b == nullptr || g == nullptr) return;
  const bool eigene = firma_von(s.team, s.spnr) == nr;
  const bool aus = versichert(s.team, s.spnr) && !eigene;
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, aus ? farbe(16, 24, 60) : farbe(26, 40, 98));
  rahmen(b, eigene ? farbe(240, 200, 60) : farbe(120, 140, 200));
  if (f == nullptr) return;
  const Farbe_16 titel = aus ? farbe(100, 110, 140) : farbe(240, 200, 60);
  const Farbe_16 text = aus ? farbe(100, 110, 140) : eigene ? farbe(255, 255, 255) : farbe(220, 226, 240);
  // For the player's own insurer the sum stored with the policy is shown, because his strength may
  // have changed since; the other companies are quoted at his present strength.
  const int32_t zahlung = eigene ? tsp(TEAMSP_VERSICHERUNGSSUMME, s.team, s.spnr)
                                 : Spieler_Versicherung_Zahlung(nr, staerke(s.spnr));
  const std::string t = zeile("Zahlt %s pro Verletzungstag", geld(zahlung, s.team).c_str());
  // The sentence is cut at " pro " into two lines, the amount and "pro Verletzungstag"; the + 1
  // below drops the space at the cut.
  const std::size_t pro = t.find(" pro ");
  std::vector<std::string> zeilen = Spieler_Versicherung_Name_Zeilen(f, g->name, b->breite - 6);
  const int namen = static_cast<int>(zeilen.size());
  zeilen.push_back(t.substr(0, pro));
  zeilen.push_back(t.substr(pro + 1));
  // Three lines spread over the button, four closer together.
  const int y0 = namen == 1 ? 14 : 11, abstand = namen == 1 ? 15 : 12;
  for (int i = 0; i < static_cast<int>(zeilen.size()); ++i) {
    const std::string& z = zeilen[static_cast<std::size_t>(i)];
    // The payout lines sit 2 pixels lower to set them off from the name. With one name line the
    // rows are at 14, 31 and 46, with two at 11, 23, 37 and 49, within the button's height of 54.
    const int y = y0 + abstand * i + (i >= namen ? 2 : 0);
    Text_Ausgabe(b, passend(z, b->breite - 4), "^c%05d^tz%04d%s", 0, y, static_cast<int>(i < namen ? titel : text),
                 b->breite / 2, z.c_str());
  }
}

// Draws the rocker as an offer or as the running policy. The arrows are left out while it is
// locked, and the player's own insurer shows the stored yearly cost and the months left instead of
// a quote.
void wippe_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  Font* f = Font_Get(2);
  if (b == nullptr) return;
  const int nr = icon->frei_1;
  const bool eigene = firma_von(s.team, s.spnr) == nr;
  const bool aus = icon->status & STATUS_GESPERRT;
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, farbe(22, 34, 86));
  rahmen(b, aus ? farbe(60, 70, 110) : farbe(120, 140, 200));
  if (!aus) {
    const Menue_Icon_Wert& w = wippen_werte[nr];
    for (int a = 0; a < 6; ++a) {
      const int x = w.pfeil_x[a], y = 44;
      // Builds a triangle from four columns 1, 3, 5 and 7 pixels high. The arrow at x = 10 gets
      // its tip at 7 and its base at 10, so it points left; the three on the right are mirrored.
      for (int d = 0; d <= 3; ++d)
        Bitmap_Rechteck_Fuellen(b, a <= 2 ? x - 3 + d : x + 3 - d, y - d, 1, 2 * d + 1, farbe(240, 200, 60));
    }
  }
  if (f == nullptr) return;
  const int c = static_cast<int>(eigene ? farbe(255, 255, 255) : aus ? farbe(100, 110, 140) : farbe(220, 226, 240));
  if (eigene) {
    // This value counts months: taking out a policy writes the years times 12 into it.
    const int32_t rest = tsp(TEAMSP_WERT_303, s.team, s.spnr);
    Text_Ausgabe(b, f, "^c%05d^tz%04d%s", 0, 12, c, b->breite / 2, "Kosten pro Jahr:");
    Text_Ausgabe(b, f, "^c%05d^tz%04d%s", 0, 25, c, b->breite / 2,
                 geld(tsp(TEAMSP_VERSICHERUNG_PRAEMIE, s.team, s.spnr), s.team).c_str());
    Text_Ausgabe(b, f, "^c%05d^tz%04d(noch %d %s)", 0, 38, c, b->breite / 2, rest, monate(rest));
    return;
  }
  const int32_t j = s.jahre[nr];
  // The centre is printed with four digits because the years follow it directly: centre 47 and 3
  // years give 00473, which still reads as 0047 and 3.
  Text_Ausgabe(b, f, "^c%05d^tz%04d%d J. a", 0, 14, c, b->breite / 2, j);
  Text_Ausgabe(b, f, "^c%05d^tz%04d%s", 0, 28, c, b->breite / 2,
               geld(Spieler_Versicherung_Preis(nr, staerke(s.spnr), j), s.team).c_str());
}

// The years are not changed here, since the rocker's values point into the page state; the click
// only has the new length and price drawn.
void wippe_klick(Menue_Icon* icon, uint32_t) {
  if (icon == nullptr) return;
  refresh(icon->nummer);
  Menue_Screen_Refresh(0, 0, -1, -1);
}

// A refusal or a no leaves the page as it was. After a yes the icons are locked first, then the
// page text is rebuilt from the stored policy.
void firma_klick(Menue_Icon* icon, uint32_t) {
  if (icon == nullptr || (icon->status & STATUS_GESPERRT)) return;
  const int nr = icon->frei_1;
  if (Spieler_Versicherung_Abschliessen(s.team, s.spnr, nr, s.jahre[nr])) {
    zustaende_setzen();
    Spieler_Screen_Seite_Neu();
  }
}

const char* firma_hilfe(Menue_Icon* icon) {
  // Static because the caller gets a bare pointer into it; the text holds until the next help
  // request overwrites it.
  static std::string text;
  text = icon ? Spieler_Versicherung_Hilfe(s.team, s.spnr, icon->frei_1) : "";
  return text.c_str();
}

}  // namespace

// The company's factor times the strength, divided by 10 and cut to steps of 500. A factor of 2500
// and a strength of 7 give 1750, so 1500 is paid; anything below 500 becomes 0, as does an unknown
// company.
int32_t Spieler_Versicherung_Zahlung(int nr, int32_t st) {
  const Versicherung_Gesellschaft* g = Spieler_Versicherung_Gesellschaft(nr);
  if (g == nullptr) return 0;
  const int32_t betrag = g->zahlung_faktor * st / 10;
  return betrag / 500 * 500;
}

int32_t Spieler_Versicherung_Preis(int nr, int32_t st, int32_t jahre) {
  const Versicherung_Gesellschaft* g = Spieler_Versicherung_Gesellschaft(nr);
  if (g == nullptr) return 0;
  // A factor of 10000 and a strength of 7 give 7000. One year costs 115 percent of it, 8050 and so
  // 8000; three years cost 93 percent, 6510 and so 6500 a year. The clamp keeps the index off
  // entry 0, which would make the price 0.
  const int32_t betrag = g->preis_faktor * st / 10 * kRabatt[std::clamp(jahre, 1, 4)] / 100;
  return betrag / 500 * 500;
}

// Club and player have to be set before the icons are added and their states computed, because
// both steps lead to code that reads them from the page state.
void Spieler_Versichern(int team, int spnr) {
  s.team = team, s.spnr = spnr;
  for (int32_t& j : s.jahre) j = 1;
  Menue_Screen_Icons_Hinzufuegen(icons().data());
  zustaende_setzen();
}

// Takes off just the icons that are on the screen, so closing a page that is not open does
// nothing. The table itself stays for the next opening.
void Spieler_Versicherung_Schliessen() {
  for (Menue_Icon* i = icons().data(); i->nummer != -1; ++i)
    if (Menue_Screen_Icon_Ist_Vorhanden(i->nummer)) Menue_Screen_Icon_Loeschen(i->nummer, i, 0);
}

// The silent refusals come first: unknown company, invalid club, player not in the club, or
// already insured. Only then may a message or question appear, and nothing is written before the
// manager has agreed.
bool Spieler_Versicherung_Abschliessen(int team, int spnr, int nr, int32_t jahre) {
  const Versicherung_Gesellschaft* g = Spieler_Versicherung_Gesellschaft(nr);
  if (g == nullptr || !team_gueltig(team) || Teamspieler_Ist_Im_Team(team, spnr) < 0 || versichert(team, spnr))
    return false;
  // Limited before the price is worked out, so that the question and the stored months speak of
  // the same length.
  jahre = std::clamp(jahre, 1, 4);
  if (Spieler_Verletzung_Nr(spnr) != 0) {
    Menue_Requester(REQUESTER_MELDUNG, team,
                    zeile("Sicherlich haben Sie Verständnis dafür, daß auch %s nicht bereit ist, für momentan "
                          "verletzte Spieler einen Vertrag abzuschließen. Versuchen Sie es nochmal, wenn %s wieder "
                          "gesund ist."_w,
                          g->name, nachname(spnr))
                        .c_str(),
                    nullptr, nullptr, 0);
    return false;
  }
  // Both amounts are computed once, before the question, so that exactly the figures the manager
  // agreed to are stored.
  const int32_t preis = Spieler_Versicherung_Preis(nr, staerke(spnr), jahre);
  const int32_t zahlung = Spieler_Versicherung_Zahlung(nr, staerke(spnr));
  const std::string frage = zeile(
      "Möchten Sie wirklich bei %s eine Versicherungspolice für %s zum Preis von %s pro Jahr für die Dauer von %d %s "
      "abschließen ? Im Verletzungfall würden Sie dann %s pro Tag erhalten."_w,
      g->name, nachname(spnr), geld(preis, team).c_str(), jahre, jahre == 1 ? "Jahr" : "Jahren",
      geld(zahlung, team).c_str());
  // An answer other than 1 counts as a no.
  if (Menue_Requester(REQUESTER_FRAGE, team, frage.c_str(), nullptr, nullptr, 0) != 1) return false;
  if (zahlung == 0) Debug_Printf("Spieler_Versicherung_Klick: Betrag==0!\n");
  // These four values make up the policy and belong together. The insurer is what marks the player
  // as insured, and the term is stored in months: 3 years become 36.
  Teamspieler_Wert(TEAMSP_VERSICHERER, team, spnr, nr, WERT_SCHREIBEN);
  Teamspieler_Wert(TEAMSP_VERSICHERUNGSSUMME, team, spnr, zahlung, WERT_SCHREIBEN);
  Teamspieler_Wert(TEAMSP_WERT_303, team, spnr, jahre * 12, WERT_SCHREIBEN);
  Teamspieler_Wert(TEAMSP_VERSICHERUNG_PRAEMIE, team, spnr, preis, WERT_SCHREIBEN);
  return true;
}

std::vector<std::string> Spieler_Versicherung_Name_Zeilen(Font* f, const char* name, int breite) {
  const std::string n = name ? name : "";
  // A null name counts as empty. Without a font nothing can be measured, so the name then stays in
  // one piece, just as when it fits.
  if (f == nullptr || Text_Breite(f, n.c_str()) <= breite) return {n};
  // The break whose longer line is the shortest.
  std::vector<std::string> beste = {n};
  int32_t beste_breite = Text_Breite(f, n.c_str());
  // Tries each space in turn: "Haie, Fische & Partner" offers three breaks. A break must be
  // strictly narrower than the best so far, so the first of two equal ones wins. A name without a
  // space stays whole, and even the best break may be wider than breite.
  for (std::size_t p = n.find(' '); p != std::string::npos; p = n.find(' ', p + 1)) {
    const std::string a = n.substr(0, p), b = n.substr(p + 1);
    const int32_t w = std::max(Text_Breite(f, a.c_str()), Text_Breite(f, b.c_str()));
    if (w < beste_breite) beste = {a, b}, beste_breite = w;
  }
  return beste;
}

// Builds the page text from the stored policy rather than from the price rules, so it shows the
// terms as agreed. The lines about payments are added only while the injured flag is set.
std::vector<std::string> Spieler_Versicherung_Zeilen(int team, int spnr) {
  std::vector<std::string> v;
  const Versicherung_Gesellschaft* g = Spieler_Versicherung_Gesellschaft(firma_von(team, spnr));
  if (g == nullptr) {
    v.push_back("Momentane Versicherung^tl0190: keine");
    return v;
  }
  const int32_t rest = tsp(TEAMSP_WERT_303, team, spnr);
  v.push_back(zeile("Momentane Versicherung^tl0190: %s", g->name));
  v.push_back(zeile("Dauer^tl0190: noch %d %s", rest, monate(rest)));
  v.push_back(zeile("Kosten / Jahr^tl0190: %s", geld(tsp(TEAMSP_VERSICHERUNG_PRAEMIE, team, spnr), team).c_str()));
  v.push_back(zeile("Prämie / Verletzungstag^tl0190: ca. %s"_w,
                    geld(tsp(TEAMSP_VERSICHERUNGSSUMME, team, spnr), team).c_str()));
  const uint32_t flags = static_cast<uint32_t>(tsp(TEAMSP_FLAGS, team, spnr));
  if (flags & TEAMSP_FLAG_VERLETZT) {
    const int32_t tage = tsp(TEAMSP_VERSICHERUNG_TAGE, team, spnr);
    const int32_t bezahlt = tsp(TEAMSP_VERSICHERUNG_BEZAHLT, team, spnr);
    v.push_back(zeile("Für die Verletzung (%s) zahlt die Versicherung !^tl0190:"_w,
                      Spieler_Verletzung_Name(Spieler_Verletzung_Nr(spnr))));
    v.push_back(
        zeile("Dauer der Prämienzahlung^tl0190: bisher %d %s"_w, tage, Spieler_Screen_Einheit(tage, "Tag", "Tage")));
    // The average is left out at 0 days, which would divide by zero; 7000 over 4 days gives 1750.
    // The temporary strings behind the c_str() calls live until the whole statement is done.
    v.push_back(zeile("Kassierte Prämien^tl0190: %s %s"_w, geld(bezahlt, team).c_str(),
                      tage > 0 ? zeile("(Schnitt: %s / Tag)", geld(bezahlt / tage, team).c_str()).c_str() : ""));
  }
  return v;
}

// The range check guards the index into kInfo, whose texts stand in the order of the company
// numbers. The note about the lock is added for each company while the player is insured, his own
// included.
std::string Spieler_Versicherung_Hilfe(int team, int spnr, int nr) {
  if (nr < 0 || nr >= VERSICHERUNG_GESELLSCHAFTEN) return "";
  std::string t = kInfo[nr];
  if (versichert(team, spnr)) t += "^l(gesperrt, da der Spieler noch versichert ist...)";
  return t;
}

// An unknown company gives 1, the same length the page starts with.
int32_t Spieler_Versicherung_Jahre(int nr) { return nr >= 0 && nr < VERSICHERUNG_GESELLSCHAFTEN ? s.jahre[nr] : 1; }
