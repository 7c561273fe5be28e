/*
 * Draws and runs the advertising page: the rentable spaces on a stadium picture, the sponsors'
 * logos, one sponsor's offers, and the season target and agencies that belong to the club.
 * Handlers read the club's record afresh through lesen(), change their copy, write it back and
 * then redraw through alles_neu(). What is chosen or pointed at lives in the shared state z, which
 * Werbung_Screen_Bauen resets on every successful build of the page. A contract comes about in
 * steps: a logo click picks the sponsor and opens the offers in place of the logos, an offer is
 * dragged, and on release the space under the mouse goes to Werbung_Screen_Ablegen, which checks
 * it before signing. The icon tables are built on first use and end with an entry numbered -1, on
 * which the loops over them rely.
 */
#include "screens/economy/werbung_screen.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "records/bank.h"
#include "economy/werbung.h"
#include "graphics/text_kuerzen.h"
#include "screens/economy/wirtschaft_screens.h"
#include "host/cp1252.h"
#include "menu/menue_dienste.h"
#include "menu/menue_requester.h"
#include "platform/debug.h"
#include "platform/maus.h"
#include "platform/temp.h"
#include "records/kalender.h"
#include "records/wettbewerb.h"
#include "screens/kit/geld_text.h"
#include "screens/kit/icon_tabelle.h"
#include "screens/kit/seiten_zeichnen.h"
#include "screens/squad/personal_screen.h"
#include "squad/assis.h"

namespace {

// A slot is rented while it holds an amount, as the contract rules count it.
bool frei(const Werbung_Team_Daten& d, int slot) { return d.betrag[slot] == 0.0f; }

}  // namespace

// Gives the objection to putting an offer of kind art on a slot, or an empty string if there is
// none. An unknown art also yields the empty string, since kWohin has no sentence for it, so
// callers must bring a valid kind.
std::string Werbung_Ablage_Hinweis(const Werbung_Team_Daten& daten, int art, int slot) {
  static const char* const kWohin[WERBUNG_ARTEN] = {"die Bandenwerbung auf eine freie Bande.",
                                                    "die Kamera auf die Kamera.", "das Symbol auf die Tasche.",
                                                    "das Trikot auf die Brust des Spielers."};
  if (art < 0 || art >= WERBUNG_ARTEN) return "";
  // The range test stands first so that the slot's kind is looked up for real slots alone. A slot
  // of -1, which angebot_move passes when the picture was dropped beside all spaces, ends here too
  // and earns the hint where this kind belongs.
  if (slot < 0 || slot >= WERBUNG_FLAECHEN || Werbung_Flaeche_Art(slot) != art)
    return std::string("Bitte legen Sie ") + kWohin[art];
  // Reached with a slot already known to be in range and of the right kind, so indexing the
  // amounts is within bounds here.
  if (!frei(daten, slot)) return "Diese Werbefläche ist bereits vermietet"_w;
  return "";
}

// Signs the contract for a dropped offer. The record is read just for the check; an objection is
// shown as a message and ends the call with false, otherwise the result is that of
// Werbung_Vertrag_Abschliessen. Whether the sponsor wants the deal is not asked here: angebot_move
// tests that beforehand with Werbung_Angebot_Aktiv.
bool Werbung_Screen_Ablegen(int team, int sponsor, int art, int slot) {
  Werbung_Team_Daten d{};
  if (!Werbung_Team_Lesen(team, &d)) return false;
  const std::string hinweis = Werbung_Ablage_Hinweis(d, art, slot);
  if (!hinweis.empty()) {
    Menue_Requester(REQUESTER_MELDUNG, team, hinweis.c_str(), nullptr, nullptr, 0);
    return false;
  }
  return Werbung_Vertrag_Abschliessen(team, sponsor, art, slot);
}

// Picks the mouse help for a space by its kind and by whether it is rented. An unknown kind is
// logged and gives nullptr, which flaeche_hilfe turns into an empty text.
const char* Werbung_Flaechen_Hilfe(int art, bool vermietet) {
  switch (art) {
    case WERBUNG_BANDE:
      return vermietet ? "Glückwunsch ! Diese Bande ist vermietet."_w
                       : "Das ist eine Bande, die Sie noch vermieten können !"_w;
    case WERBUNG_TV:
      return vermietet ? "Die Übertragungsrechte haben Sie momentan vergeben!"_w
                       : "Hier können Sie noch Übertragungsrechte verkaufen !"_w;
    case WERBUNG_AUSRUESTUNG:
      return vermietet ? "Ihre sportliche Ausrüstung ziert das Logo eines Werbepartners !"_w
                       : "Ein Logo auf Ihrer sportlichen Ausrüstung ist vielen Werbepartnern einiges wert !"_w;
    case WERBUNG_TRIKOT:
      return vermietet ? "Für die finanziell wichtige Trikotwerbung haben Sie derzeit einen Werbepartner!"_w
                       : "Mit Trikotwerbung könnten Sie viel Geld einnehmen !"_w;
    default: Debug_Printf("Werbung_Screen_Hilfetext_Flaechen: FEHLER!\n"); return nullptr;
  }
}

// ---- The page ------------------------------------------------------------------------------------

namespace {

using namespace seiten;

// One row per kind of space, so that a row's index, kept in the icon's frei_1, can serve directly
// as the kind.
constexpr int kAngebotZeilen = WERBUNG_ARTEN;
constexpr int kVertraegeHoechstens = 5;  // contracts one sponsor holds with a club at most
// The agencies' tasks under the names of their booking categories.
const char* const kAufgabe[WERBUNG_AUFGABEN] = {"Öffentlichkeit"_w, "Merchandising", "Fanarbeit"};

// Layout: the stadium on the left with the spaces on it, the image, target,
// agencies and the information panel on the right, the sponsors' logos (or a
// sponsor's offers) below, the total income at the foot.
constexpr int kStadionX = 6, kStadionY = 68, kStadionB = 380, kStadionH = 236;
constexpr int kRechtsX = 392, kRechtsB = 198;
constexpr int kLogoY = 310, kLogoB = 56, kLogoH = 36, kLogoAbstand = 58;
constexpr int kAngebotY = 330, kAngebotH = 20;
constexpr int kKleinFont = 4, kWinzigFont = 13;  // list rows, tiny notes

// All that the page remembers between two callbacks. info_slot and info_sponsor exclude each
// other: the help callbacks set one and put the other to -1. ziel is also the target of
// ziel_wert.ziel_i32, so the state is reset by assigning to the one object z, which keeps that
// address valid.
struct Zustand {
  int sponsor = -1;    // the selected sponsor
  int info_slot = -1;  // what the information panel tells about
  int info_sponsor = -1;
  int32_t ziel = 1;  // the season target field's value
  bool angebote = false;
  std::string status;
};
Zustand z;
// Describes the target field to the menu: where its arrows are, which number they change and its
// limits. icons() fills it once; the upper limit is set anew at each build of the page, since it
// depends on the league.
Menue_Icon_Wert ziel_wert;
// Holds the text angebot_hilfe last composed. That function returns a bare pointer, so the
// characters must outlive the call; the next help text overwrites them.
std::string hilfe_puffer;

// Reads the club's record after checking the team number. On false the handlers give up without
// drawing or writing, so a bad team leaves no trace.
bool lesen(int team, Werbung_Team_Daten* d) { return team_gueltig(team) && Werbung_Team_Lesen(team, d); }
bool frei_slot(const Werbung_Team_Daten& d, int slot) { return d.betrag[slot] == 0.0f; }

// Counts the slots this sponsor rents from the club. The test for a free slot comes along because
// a sponsor number standing in a slot without an amount must not count as a contract.
int vertraege_mit(const Werbung_Team_Daten& d, int sponsor) {
  int n = 0;
  for (int i = 0; i < WERBUNG_FLAECHEN; ++i) n += !frei_slot(d, i) && d.sponsor[i] == sponsor;
  return n;
}

// The image a sponsor demands, scaled by the league factor as a percentage: a demand of 80 at a
// factor of 50 becomes 40. An unknown sponsor demands 0.
float anspruch(int team, int sponsor) {
  const Werbung_Sponsor* s = Werbung_Sponsor_Zeiger(sponsor);
  return s ? s->anspruch * Werbung_Liga_Faktor(team) / 100.0f : 0.0f;
}

// The amount the club would get a month for a space of that kind.
int32_t angebot_betrag(int team, const Werbung_Sponsor& s, int art) {
  // Scales by the league factor, drops the fraction, then rounds down to whole thousands by
  // integer division: a price of 123456 at a factor of 80 gives 98764.8, then 98764, then 98000.
  // Anything below 1000 becomes 0.
  return static_cast<int32_t>(std::trunc(s.preis[art] * Werbung_Liga_Faktor(team) / 100.0f)) / 1000 * 1000;
}

const char* monate(int n) { return n == 1 ? "Monat" : "Monate"; }

// The number of teams in the club's league, used as the worst place the target may name. No
// league, a knockout competition or a team count of 0 or less gives 20 instead, so the result is
// at least 1, which std::clamp in ziel_neu needs for its upper bound.
int32_t liga_teams(int team) {
  const int32_t liga = Wettbewerb_Von_Team(team, true);
  const Wettbewerb_Info* info = liga >= 0 ? Wettbewerb_Get_Info(liga) : nullptr;
  if (!info || info->TEAMS <= 0 || (info->Modus & KO_SYSTEM)) return 20;
  return info->TEAMS;
}

// Maps the raw image to the displayed scale, on which 135 stands for 100. The fraction goes before
// the multiplication: 100.9 becomes 100, and 100 * 100 / 135 gives 74. There is no upper cap, so
// an image above 135 can show more than 100.
int ansehen_prozent(float image) { return static_cast<int>(std::trunc(image)) * 100 / 135; }

// The club's image with the chosen sponsor and what the sponsor demands, on
// the scale of the page's "Ansehen" (0 to 100).
std::string image_zeile(int team) {
  // Same scale as ansehen_prozent but without truncation, because this line shows one decimal and
  // a small gap between the image and the demand should stay visible.
  const auto skala = [](float image) { return static_cast<double>(image) * 100.0 / 135.0; };
  return zeile("^c%05dAnsehen %s (verlangt %s)", farbwert(blass()),
               Temp_Dezimal(skala(Werbung_Berechne_Image(team, z.sponsor, nullptr)), 1),
               Temp_Dezimal(skala(anspruch(team, z.sponsor)), 1));
}

// A small picture of a kind of space: a board, a camera, a kit bag or a shirt.
void symbol(Bitmap* b, int x, int y, int art, Farbe_16 c) {
  switch (art) {
    case WERBUNG_BANDE:
      Bitmap_Rechteck_Fuellen(b, x, y + 4, 30, 10, c);
      // The inner area is painted over in the panel's colour, which leaves a hollow frame two
      // pixels thick. The shirt's collar further down is cut out the same way. The picture spans
      // 30 pixels at most, the width flaeche_refresh uses to centre it.
      Bitmap_Rechteck_Fuellen(b, x + 2, y + 6, 26, 6, panel());
      break;
    case WERBUNG_TV:
      Bitmap_Rechteck_Fuellen(b, x + 4, y + 4, 18, 10, c);
      Bitmap_Rechteck_Fuellen(b, x + 22, y + 6, 6, 6, c);
      Bitmap_Rechteck_Fuellen(b, x + 10, y + 14, 2, 4, c);
      Bitmap_Rechteck_Fuellen(b, x + 6, y + 17, 10, 1, c);
      break;
    case WERBUNG_AUSRUESTUNG:
      Bitmap_Rechteck_Fuellen(b, x + 4, y + 7, 22, 10, c);
      Bitmap_Rechteck_Fuellen(b, x + 10, y + 4, 10, 2, c);
      Bitmap_Rechteck_Fuellen(b, x + 9, y + 4, 1, 4, c);
      Bitmap_Rechteck_Fuellen(b, x + 20, y + 4, 1, 4, c);
      break;
    default:
      Bitmap_Rechteck_Fuellen(b, x + 8, y + 2, 14, 16, c);
      Bitmap_Rechteck_Fuellen(b, x + 3, y + 2, 5, 6, c);
      Bitmap_Rechteck_Fuellen(b, x + 22, y + 2, 5, 6, c);
      Bitmap_Rechteck_Fuellen(b, x + 13, y + 2, 4, 2, panel());
      break;
  }
}

// Gives an empty text for a number without a sponsor, such as the -1 of an empty choice, so
// callers can print the result without a check.
const char* sponsor_name(int s) {
  const Werbung_Sponsor* sp = Werbung_Sponsor_Zeiger(s);
  return sp ? sp->name : "";
}

// The name cut to the width in the font, ending in "…" when it was cut.
std::string gekuerzt(Font* f, std::string name, int breite) {
  // Without a font nothing can be measured, so the name comes back whole.
  if (f == nullptr || Text_Breite(f, name.c_str()) <= breite) return name;
  const std::string punkte = "…"_w;
  while (!name.empty() && Text_Breite(f, (name + punkte).c_str()) > breite) name.pop_back();
  // If not even one letter fits beside the dots, the loop has emptied the name and the dots alone
  // remain.
  return name + punkte;
}

// A name on a space, in the tiny font, cut to the space's width.
void auf_flaeche(Bitmap* b, int y, Farbe_16 c, std::string name) {
  Font* f = Font_Get(kWinzigFont);
  if (!f) return;
  // The text is centred, so the 4 pixels held back leave a margin of 2 on either side.
  name = gekuerzt(f, name, b->breite - 4);
  Text_Ausgabe(b, f, "^c%05d^tz%04d%s", 0, y, farbwert(c), b->breite / 2, name.c_str());
}

void meldung(int team, const std::string& t) {
  Menue_Requester(REQUESTER_MELDUNG, team, t.c_str(), nullptr, nullptr, 0);
}

// ---- Drawing -------------------------------------------------------------------------------------

void alles_neu();

// The page's heading says when the assistant negotiates the contracts (he
// let the spaces at the start and renews them), and a click on it hands the
// task back.
void panel_refresh(Menue_Icon* icon, uint32_t) {
  // The heading depends on who holds the advertising task. A negative slot means that no assistant
  // does, and then the title stands alone without the line inviting a click.
  if (Bitmap* b = icon ? icon->bitmap : nullptr) {
    feld(b, false);
    links(b, 8, 14, gold(), "Werbung");
    const int slot = Assis_Finde_Assistent(aktuelles_team(), ASSI_WERBUNG);
    if (const Assistenten_Profil* p = slot >= 0 ? Assis_Assistent_Profil(slot) : nullptr)
      links(b, 90, 14, blass(),
            zeile("Ihr Assistent %s verhandelt die Verträge - Klick: selbst übernehmen"_w, p->name));
  }
}

// Lets the manager take the advertising task back. Without an assistant on the task the click does
// nothing. Any answer other than 1 to the question leaves things as they are.
void panel_klick(Menue_Icon*, uint32_t) {
  const int team = aktuelles_team();
  const int slot = Assis_Finde_Assistent(team, ASSI_WERBUNG);
  const Assistenten_Profil* p = slot >= 0 ? Assis_Assistent_Profil(slot) : nullptr;
  if (p == nullptr) return;
  if (Menue_Requester(REQUESTER_FRAGE, team,
                      zeile("Ihr Assistent %s kümmert sich um Werbung und Marketing Ihres Vereins: er vermietet freie "
                            "Werbeflächen und verlängert auslaufende Verträge.^l^lMöchten Sie dies ab sofort selbst "
                            "übernehmen?"_w,
                            p->name)
                          .c_str(),
                      nullptr, nullptr, 0) != 1)
    return;
  // Switches the task over for the assistant found above, so the toggle starts from a state in
  // which he holds it. The redraw afterwards is needed for the heading, whose second text depends
  // on it.
  Assi_Aufgabe_Umschalten(team, ASSI_WERBUNG, slot);
  alles_neu();
}

// Adds up the monthly amounts of all spaces. Free ones need no filter, as they hold 0. The sum is
// kept in double and its fraction is dropped before printing.
void summe_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  const int team = aktuelles_team();
  Werbung_Team_Daten d{};
  if (!b || !lesen(team, &d)) return;
  feld(b, false);
  double summe = 0;
  for (float betrag : d.betrag) summe += static_cast<double>(betrag);
  text(b, 0, 14,
       zeile("^c%05d^tz%04dGesamte Einnahmen aus Werbeverträgen: %s pro Monat"_w, farbwert(gold()), b->breite / 2,
             geld_ohne_cents(std::trunc(summe), team).c_str()));
}

// The stands round a striped pitch; the club's name on the roof.
void stadion_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (!b) return;
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, farbe(26, 34, 70));
  // Paints six strips of 3 pixels from row 18 downwards and mirrors them from the lower edge
  // upwards, in two alternating colours, so both stands keep the same pattern whatever the height
  // of the bitmap.
  for (int r = 0; r < 6; ++r) {
    const Farbe_16 c = r % 2 ? farbe(44, 56, 104) : farbe(38, 48, 92);
    Bitmap_Rechteck_Fuellen(b, 0, 18 + 3 * r, b->breite, 3, c);
    Bitmap_Rechteck_Fuellen(b, 0, b->hoehe - 20 - 3 * r, b->breite, 3, c);
  }
  // The pitch leaves room for the boards that flaeche_lage places. With a height of 236 it runs
  // from row 54 to 185; the upper boards end at row 51 and the lower ones begin at row 186.
  const int px = 8, py = 54, pb = b->breite - 16, ph = b->hoehe - 104;
  // Multiplying before dividing keeps rounding from adding up. With a width of 364 the last stripe
  // starts at 11 * 364 / 12 = 333 and, being 31 wide, ends exactly at 364; steps of a rounded 30
  // would leave three columns bare. The extra pixel of width closes the gaps between stripes.
  for (int s = 0; s < 12; ++s)
    Bitmap_Rechteck_Fuellen(b, px + s * pb / 12, py, pb / 12 + 1, ph, s % 2 ? farbe(40, 120, 60) : farbe(54, 146, 74));
  const Farbe_16 linie = farbe(210, 230, 210);
  Bitmap_Rechteck_Fuellen(b, px, py, pb, 1, linie);
  Bitmap_Rechteck_Fuellen(b, px, py + ph - 1, pb, 1, linie);
  Bitmap_Rechteck_Fuellen(b, px, py, 1, ph, linie);
  Bitmap_Rechteck_Fuellen(b, px + pb - 1, py, 1, ph, linie);
  Bitmap_Rechteck_Fuellen(b, px + pb / 2, py, 1, ph, linie);
  rahmen(b, farbe(120, 140, 200));
  mittig(b, 13, gold(), team_name(aktuelles_team()));
}

// Draws one advertising space; the icon's frei_1 holds its slot. A board is a flat strip with room
// for a name alone, while the other kinds show their symbol above it. The highlight follows
// z.info_slot, so whoever changes that must refresh both the old and the new space, as
// flaeche_hilfe does.
void flaeche_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  const int team = aktuelles_team();
  Werbung_Team_Daten d{};
  if (!b || !lesen(team, &d)) return;
  const int slot = icon->frei_1;
  const bool frei = frei_slot(d, slot);
  const int art = Werbung_Flaeche_Art(slot);
  const bool hervor = slot == z.info_slot;
  if (art == WERBUNG_BANDE) {
    Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, frei ? farbe(30, 40, 84) : knopf_grund());
    rahmen(b, hervor ? gold() : frei ? farbe(90, 110, 170) : blass());
    auf_flaeche(b, b->hoehe - 4, frei ? grau() : gold(), frei ? "frei" : sponsor_name(d.sponsor[slot]));
    return;
  }
  feld(b, hervor);
  symbol(b, (b->breite - 30) / 2, 3, art, frei ? grau() : gold());
  auf_flaeche(b, b->hoehe - 4, frei ? grau() : gold(), frei ? "frei" : sponsor_name(d.sponsor[slot]));
}

void ansehen_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  const int team = aktuelles_team();
  if (!b || !team_gueltig(team)) return;
  feld(b, false);
  // Sponsor -1 asks for the image without reference to a particular sponsor; image_zeile passes
  // the chosen one instead.
  const float image = Werbung_Berechne_Image(team, -1, nullptr);
  text(b, 8, 13, zeile("^c%05dAnsehen: %d", farbwert(blass()), ansehen_prozent(image)));
  // The bar is limited to 0 to 99 percent so that it stays inside its track, even where the figure
  // above it goes beyond 100. An image of 67.5 gives 50, which fills 91 of the 182 pixels.
  const int v = std::min(static_cast<int>(image * 100.0f / 135.0f), 99);
  const int lang = std::max(0, v) * (b->breite - 16) / 100;
  Bitmap_Rechteck_Fuellen(b, 8, 19, b->breite - 16, 9, farbe(30, 40, 84));
  Bitmap_Rechteck_Fuellen(b, 8, 19, lang, 9, gold());
}

// Draws the caption, the target place and the two arrows. The arrows are merely painted here;
// where the menu expects them is set in ziel_wert, and both must be moved together.
void ziel_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (!b) return;
  feld(b, false);
  for (int a = 0; a < 2; ++a) {
    const int x = a == 0 ? 6 : b->breite - 7, y = 24;
    // Builds a triangle from four columns of heights 1, 3, 5 and 7 around row 24. The tip points
    // outwards: the left arrow covers columns 3 to 6, the right one mirrors it.
    for (int d = 0; d <= 3; ++d)
      Bitmap_Rechteck_Fuellen(b, a == 0 ? x - 3 + d : x + 3 - d, y - d, 1, 2 * d + 1, gold());
  }
  text(b, 0, 12, zeile("^c%05d^tz%04dErwartete Platzierung", farbwert(blass()), b->breite / 2));
  text(b, 0, 28, zeile("^c%05d^tz%04d%d.Platz", farbwert(gold()), b->breite / 2, z.ziel));
}

void international_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  Werbung_Team_Daten d{};
  if (!b || !lesen(aktuelles_team(), &d)) return;
  knopf(b, "International", d.international != 0);
}

// Draws one agency row. The task is the distance of the icon's number from the first agency icon,
// since the table repeats a single entry for all tasks and sets no frei_1 for them.
void agentur_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  Werbung_Team_Daten d{};
  if (!b || !lesen(aktuelles_team(), &d)) return;
  const int t = icon->nummer - WERBUNG_ICON_AGENTUR;
  const int a = d.agentur[t];
  feld(b, false);
  // The task, the agency's class from x 70 (further right behind a long task)
  // and the price at the right edge, in the first font in which they stand
  // apart; where none has room, the task gives way and ends in "…".
  const char* kuerzel = Werbung_Agentur_Kuerzel(a, t);
  const std::string preis = Werbung_Agentur_Preis_Text(a, t);
  constexpr int rand = 4, luecke = 5;
  Font* f = nullptr;
  std::string aufgabe = kAufgabe[t];
  int x = 70;
  // Tries the larger font first. f stays set if the three texts fit, and is put back to null if
  // they do not, so null after the loop means that neither font had room. A task 80 pixels wide
  // pushes the class from 70 to 4 + 80 + 5 = 89.
  for (int slot : {kKleinFont, kWinzigFont}) {
    f = Font_Get(slot);
    if (f == nullptr) continue;
    x = std::max(70, rand + Text_Breite(f, aufgabe.c_str()) + luecke);
    if (x + Text_Breite(f, kuerzel) + luecke <= b->breite - rand - Text_Breite(f, preis.c_str())) break;
    f = nullptr;
  }
  if (f == nullptr && (f = Font_Get(kKleinFont)) != nullptr) {
    // Now the row is laid out from the right, since price and class must stay readable. In a row
    // of 198 with a price of 50 and a class of 30, the class starts at 198 - 4 - 50 - 5 - 30 =
    // 109, and the task gets the 100 pixels left of it.
    x = b->breite - rand - Text_Breite(f, preis.c_str()) - luecke - Text_Breite(f, kuerzel);
    aufgabe = Text_Mit_Punkten(f, aufgabe, x - luecke - rand);
  }
  if (f == nullptr) return;
  Text_Ausgabe(b, f, "^c%05d^tl%04d%s", 0, 13, farbwert(grau()), rand, aufgabe.c_str());
  Text_Ausgabe(b, f, "^c%05d^tl%04d%s", 0, 13, farbwert(blass()), x, kuerzel);
  Text_Ausgabe(b, f, "^c%05d^tr%04d%s", 0, 13, farbwert(gold()), b->breite - rand, preis.c_str());
}

// One row of the information panel: the label from the left, the value to
// the right edge, in the largest font in which both fit side by side; in the
// smallest the value gives way and ends in "…".
void info_zeile(Bitmap* b, int y, Farbe_16 c, const std::string& label, std::string wert) {
  const int rand = 5, luecke = 6, platz = b->breite - 2 * rand;
  Font* f = nullptr;
  // Unlike in agentur_refresh, a font that is too wide is not discarded: after a loop without a
  // fit, f is the smallest font, and the shortening below works with it.
  for (int slot : {2, kKleinFont, kWinzigFont}) {
    f = Font_Get(slot);
    if (f && Text_Breite(f, label.c_str()) + luecke + Text_Breite(f, wert.c_str()) <= platz) break;
  }
  if (f == nullptr) return;
  // What the label leaves for the value. The label itself is not shortened, so a long one can
  // reduce the value to the dots alone.
  const int frei = platz - Text_Breite(f, label.c_str()) - luecke;
  if (Text_Breite(f, wert.c_str()) > frei) {
    const std::string punkte = "…"_w;
    while (!wert.empty() && Text_Breite(f, (wert + punkte).c_str()) > frei) wert.pop_back();
    wert += punkte;
  }
  Text_Ausgabe(b, f, "^c%05d^tl%04d%s^tr%04d%s", 0, y, farbwert(c), rand, label.c_str(), b->breite - rand,
               wert.c_str());
}

// Fills the panel for one space. A free one gets its kind and a note, and the function ends there,
// so the contract fields further down are read for rented spaces alone.
void info_flaeche(Bitmap* b, int team, const Werbung_Team_Daten& d, int slot) {
  const int art = Werbung_Flaeche_Art(slot);
  const int bl = farbwert(blass()), go = farbwert(gold());
  const int mitte = b->breite / 2;
  if (frei_slot(d, slot)) {
    text(b, 0, 13, zeile("^c%05d^tz%04d%s:", go, mitte, WERBUNG_ART_NAMEN[art]));
    text(b, 0, 30, zeile("^c%05d^tz%04dDiese Werbefläche ist momentan nicht vermietet."_w, bl, mitte), 2);
    return;
  }
  // The contract's satisfaction counts as content from 100 upwards; 99 already shows as
  // discontent.
  const bool zufrieden = Werbung_Vertrag_Zufriedenheit(team, slot) >= 100;
  text(b, 0, 13,
       zeile("^c%05d^tz%04d%s:%s", go, mitte, WERBUNG_ART_NAMEN[art], zufrieden ? " (zufrieden)" : " (unzufrieden)"));
  // The remaining term is counted in calendar months, as year * 12 + month, and days play no part.
  // From November to February of the next year that gives 12 + 2 - 11 = 3. A contract ending this
  // month, or one whose end date cannot be found, shows 0.
  const Kalender_Datum* heute = Kalender_Get_Datum(Kalender_Get_Tag(), false);
  const int heute_m = heute ? heute->Jahr * 12 + heute->Monat : 0;
  const Kalender_Datum* ende = Kalender_Get_Datum(d.ende[slot], false);
  const int noch = ende ? std::max(0, ende->Jahr * 12 + ende->Monat - heute_m) : 0;
  const int32_t liga = d.liga_bei_abschluss[slot];
  const char* liga_name = Wettbewerb_Get_Name(liga, false);
  info_zeile(b, 26, blass(), zeile("%s vermietet an:", WERBUNG_ART_NAMEN[art]), sponsor_name(d.sponsor[slot]));
  info_zeile(b, 37, blass(), "Laufzeit:", zeile("noch %d %s", noch, monate(noch)));
  info_zeile(b, 48, blass(), "Einnahme pro Monat:", geld_ohne_cents(d.betrag[slot], team));
  // Shows the target, league and European plan stored when the contract was signed, not the club's
  // present ones, which may have changed since. A league without a name is printed as an empty
  // text.
  info_zeile(b, 59, blass(), "Erwartete Platzierung:",
             zeile("%d.Platz, %s%s", d.ziel_bei_abschluss[slot], liga_name ? liga_name : "",
                   d.international_bei_abschluss[slot] ? " + Europa" : ""));
}

// Lists what a sponsor is looking for, with term and monthly price for this club. The record is
// copied first, so the lines are all formed from the same values whatever the calls in between do.
void info_sponsor(Bitmap* b, int team, int s) {
  const Werbung_Sponsor* sp = Werbung_Sponsor_Zeiger(s);
  if (!sp) return;
  const Werbung_Sponsor kopie = *sp;
  text(b, 0, 13, zeile("^c%05d^tz%04dAngebote %s:", farbwert(gold()), b->breite / 2, kopie.name));
  int y = 26;
  // Rows advance just for kinds that are wanted, so no gaps appear. Four rows start at 26, 37, 48
  // and 59, inside the panel's height of 64; the height test ends the list should there be more.
  for (int art = 0; art < WERBUNG_ARTEN && y < b->hoehe; ++art) {
    if (kopie.gewollt[art] == 0) continue;
    const int lauf = static_cast<int>(kopie.laufzeit[art]);
    info_zeile(b, y, blass(), zeile("%d mal %s", kopie.gewollt[art], WERBUNG_ART_NAMEN[art]),
               zeile("%d %s, %s", lauf, monate(lauf), geld_ohne_cents(angebot_betrag(team, kopie, art), team).c_str()));
    y += 11;
  }
}

void info_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  const int team = aktuelles_team();
  Werbung_Team_Daten d{};
  if (!b || !lesen(team, &d)) return;
  feld(b, false);
  // The space goes before the sponsor. With neither pointed at, the state after a fresh build, a
  // hint invites the player to point at a space.
  if (z.info_slot >= 0)
    info_flaeche(b, team, d, z.info_slot);
  else if (z.info_sponsor >= 0)
    info_sponsor(b, team, z.info_sponsor);
  else
    mittig(b, b->hoehe / 2 + 4, grau(), "Zeigen Sie auf eine Werbefläche."_w);
}

void status_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (!b) return;
  feld(b, false);
  text(b, 8, 13, z.status);
}

// Draws a sponsor's tile and also sets the icon's own status, so the refresh decides how the menu
// treats the logo. The sponsor counts as live once a single kind of offer is active.
void logo_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  const int team = aktuelles_team();
  if (!b || !team_gueltig(team)) return;
  const int s = icon->frei_1;
  bool aktiv = false;
  for (int art = 0; art < WERBUNG_ARTEN; ++art) aktiv = aktiv || Werbung_Angebot_Aktiv(team, s, art);
  // Live logos stand out (state 12), the others are dimmed (state 4).
  icon->status = static_cast<uint16_t>(aktiv ? 12 : 4);
  feld(b, aktiv && s == z.sponsor);
  const Farbe_16 c = aktiv ? (s == z.sponsor ? gold() : blass()) : grau();
  Bitmap_Rechteck_Fuellen(b, 4, 4, b->breite - 8, 12, aktiv ? farbe(48, 70, 150) : farbe(30, 40, 84));
  // The name in the largest font that fits the tile, else cut with "…".
  Font* f = passend(sponsor_name(s), b->breite - 10);
  if (f != nullptr)
    Text_Ausgabe(b, f, "^c%05d^tz%04d%s", 0, 14, farbwert(c), b->breite / 2,
                 gekuerzt(f, sponsor_name(s), b->breite - 10).c_str());
  // One small bar per kind of space, 12 pixels apart, gold where an offer is active. It shows at a
  // glance what a sponsor would rent before his offers are opened.
  for (int art = 0; art < WERBUNG_ARTEN; ++art)
    Bitmap_Rechteck_Fuellen(b, 6 + 12 * art, b->hoehe - 9, 9, 4,
                            Werbung_Angebot_Aktiv(team, s, art) ? gold() : farbe(50, 60, 100));
}

void angebote_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (!b) return;
  feld(b, true);
  text(b, 0, 14, zeile("^c%05d^tz%04dAngebote %s", farbwert(gold()), b->breite / 2, sponsor_name(z.sponsor)));
}

// Draws one row of the offers window for the chosen sponsor; frei_1 is the kind. The row is shown
// even when the offer is not active, but dimmed, and angebot_klick then explains why.
void angebot_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  const int team = aktuelles_team();
  const Werbung_Sponsor* sp = Werbung_Sponsor_Zeiger(z.sponsor);
  if (!b || !sp || !team_gueltig(team)) return;
  const Werbung_Sponsor s = *sp;
  const int art = icon->frei_1;
  const bool aktiv = Werbung_Angebot_Aktiv(team, z.sponsor, art);
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, aktiv ? knopf_grund() : panel());
  rahmen(b, aktiv ? blass() : farbe(60, 76, 130));
  symbol(b, 8, 1, art, aktiv ? gold() : grau());
  const int c = farbwert(aktiv ? blass() : grau());
  const int lauf = static_cast<int>(s.laufzeit[art]);
  text(b, 44, 14, zeile("^c%05d%2d ^tl0068mal %s", c, s.gewollt[art], WERBUNG_ART_NAMEN[art]));
  text(b, 0, 14,
       zeile("^c%05d^tl0290Laufzeit:^tr0410%2d %s^tr0575%s / Monat", c, lauf, monate(lauf),
             geld_ohne_cents(angebot_betrag(team, s, art), team).c_str()));
}

void zu_refresh(Menue_Icon* icon, uint32_t) {
  if (Bitmap* b = icon ? icon->bitmap : nullptr) knopf(b, "Schliessen", false);
}

// The page button reaches a little further left than its neighbours, over
// the frame's margin, so that its caption fits: it takes the largest of the
// small fonts that does.
void seite_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (!b) return;
  const bool an = Werbung_Screen_Offen();
  // The button is drawn without a caption because the text follows below in a font picked for this
  // narrow width. If none of the fonts fits, the last one tried is used.
  knopf(b, "", an);
  Font* f = nullptr;
  for (int slot : {2, kKleinFont, kWinzigFont})
    if ((f = Font_Get(slot)) && Text_Breite(f, "Werbung") <= b->breite - 4) break;
  if (f)
    Text_Ausgabe(b, f, "^c%05d^tz%04dWerbung", 0, b->hoehe / 2 + 4, farbwert(an ? gold() : blass()), b->breite / 2);
}

// ---- Redrawing -----------------------------------------------------------------------------------

std::vector<Menue_Icon>& icons();
std::vector<Menue_Icon>& logo_icons();
std::vector<Menue_Icon>& angebot_icons();

// Walks the table up to the entry numbered -1. There is no other end test, so a table must carry
// that entry before it is passed here.
void tabelle_auffrischen(std::vector<Menue_Icon>& v) {
  for (Menue_Icon* i = v.data(); i->nummer != -1; ++i) auffrischen(i->nummer);
}
// Redraws the whole page after a change. Logos and offers are both asked for although they share
// the same place, so callers need not know which of the two is on show.
void alles_neu() {
  tabelle_auffrischen(icons());
  tabelle_auffrischen(logo_icons());
  tabelle_auffrischen(angebot_icons());
  auffrischen(WERBUNG_ICON_SEITE);
  zeigen();
}

// Brings a table's icons onto the screen or takes them off. Each icon is tested first, so calling
// it twice neither adds an icon a second time nor deletes one that is gone.
void tabelle_zeigen(std::vector<Menue_Icon>& v, bool an) {
  for (Menue_Icon* i = v.data(); i->nummer != -1; ++i) {
    const bool da = Menue_Screen_Icon_Ist_Vorhanden(i->nummer) != 0;
    if (an && !da) Menue_Screen_Icon_Hinzufuegen(i);
    if (!an && da) Menue_Screen_Icon_Loeschen(-1, i, 0x10);
  }
}

// The offers window takes the logos' place; closing it brings them back.
void angebote_zeigen(bool an) {
  // The flag is kept even when the page is not on screen; the icons are left alone in that case.
  z.angebote = an;
  if (!Werbung_Screen_Offen()) return;
  // The old table goes first, because both cover the same area. The area is then redrawn as a
  // whole, as the two tables divide it differently and leftovers of one would show between the
  // icons of the other.
  tabelle_zeigen(an ? logo_icons() : angebot_icons(), false);
  tabelle_zeigen(an ? angebot_icons() : logo_icons(), true);
  Menue_Screen_Icons_Im_Bereich_Zeichnen(0, REFRESH_BITTE, 6, kLogoY, 590, 412);
}

// ---- Clicks, drops and help ---------------------------------------------------------------------

void logo_klick(Menue_Icon* icon, uint32_t) {
  if (!icon) return;
  Werbung_Screen_Sponsor_Waehlen(icon->frei_1);
  alles_neu();
}

// Besides giving the name, this steers the information panel: resting on a logo makes that sponsor
// its subject. The panel is refreshed only on a change, since a help callback may be asked again
// while the mouse stays put.
const char* logo_hilfe(Menue_Icon* icon) {
  if (!icon) return "";
  if (z.info_sponsor != icon->frei_1 || z.info_slot >= 0) {
    z.info_sponsor = icon->frei_1, z.info_slot = -1;
    auffrischen(WERBUNG_ICON_INFO);
  }
  return sponsor_name(icon->frei_1);
}

// Does for spaces what logo_hilfe does for logos. It also moves the highlight, so the space shown
// before must be redrawn to lose its frame.
const char* flaeche_hilfe(Menue_Icon* icon) {
  Werbung_Team_Daten d{};
  if (!icon || !lesen(aktuelles_team(), &d)) return "";
  const int slot = icon->frei_1;
  if (z.info_slot != slot) {
    const int vorher = z.info_slot;
    z.info_slot = slot, z.info_sponsor = -1;
    auffrischen(WERBUNG_ICON_INFO);
    auffrischen(WERBUNG_ICON_FLAECHE + slot);
    if (vorher >= 0) auffrischen(WERBUNG_ICON_FLAECHE + vorher);
  }
  const char* t = Werbung_Flaechen_Hilfe(Werbung_Flaeche_Art(slot), !frei_slot(d, slot));
  return t ? t : "";
}

// A click on an active offer does nothing, since that one is meant to be dragged. For an inactive
// one the reason for the refusal is shown.
void angebot_klick(Menue_Icon* icon, uint32_t) {
  const int team = aktuelles_team();
  if (!icon || z.sponsor < 0 || Werbung_Angebot_Aktiv(team, z.sponsor, icon->frei_1)) return;
  meldung(team, Werbung_Angebot_Absage(team, z.sponsor, icon->frei_1));
}

const char* angebot_hilfe(Menue_Icon* icon) {
  const int team = aktuelles_team();
  if (!icon || z.sponsor < 0) return "";
  const int art = icon->frei_1;
  hilfe_puffer = Werbung_Angebot_Aktiv(team, z.sponsor, art)
                     ? zeile(
                           "Ziehen Sie dieses Bild mit der Maus an eine passende, freie Stelle in Ihrem "
                           "Stadion,^lwenn Sie mit %s einen Vertrag abschliessen möchten."_w,
                           sponsor_name(z.sponsor))
                     : zeile(
                           "%s ist momentan nicht an einem Vertragsabschluß mit Ihnen im Bereich '%s' "
                           "interessiert."_w,
                           sponsor_name(z.sponsor), WERBUNG_ART_NAMEN[art]);
  return hilfe_puffer.c_str();
}

// Left and top edges belong to the icon, right and bottom ones do not, so a point on the border of
// two touching icons hits one of them.
bool in(const Menue_Icon& i, int x, int y) { return x >= i.x && x < i.x + i.breite && y >= i.y && y < i.y + i.hoehe; }

// An offer picture let go: the space under the mouse, if any, takes it.
void angebot_move(Menue_Icon* gezogen, Menue_Icon*, int, int, uint32_t modus) {
  const int team = aktuelles_team();
  // Calls made while the picture is still moving are ignored; the drop is handled once the moving
  // flag is gone.
  if (gezogen == nullptr || (modus & MOVE_MODUS_BEWEGEN) || z.sponsor < 0) return;
  const int art = gezogen->frei_1;
  if (!Werbung_Angebot_Aktiv(team, z.sponsor, art)) return;
  // Stays -1 if no space on screen lies under the mouse. That value is passed on deliberately:
  // Werbung_Screen_Ablegen answers it with the hint where the picture belongs.
  int slot = -1;
  for (int i = 0; i < WERBUNG_FLAECHEN && slot < 0; ++i) {
    const Menue_Icon* f = Menue_Screen_Icon_Aus_Nummer(WERBUNG_ICON_FLAECHE + i);
    if (f && Menue_Screen_Icon_Ist_Vorhanden(f->nummer) && in(*f, Maus_X(), Maus_Y())) slot = i;
  }
  Werbung_Screen_Ablegen(team, z.sponsor, art, slot);
  alles_neu();
}

// Closes the offers but keeps the chosen sponsor, so later changes to the target or the European
// plan still show the image with him.
void zu_klick(Menue_Icon*, uint32_t) {
  angebote_zeigen(false);
  alles_neu();
}

// Stores the target field's value in the club's record. The value is first limited to the places
// the league has, so 25 in a league of 18 becomes 18.
void ziel_neu(int team) {
  Werbung_Team_Daten d{};
  if (!lesen(team, &d)) return;
  z.ziel = std::clamp(z.ziel, 1, liga_teams(team));
  d.saisonziel = static_cast<int8_t>(z.ziel);
  // Must come before the status line below: image_zeile and Werbung_Team_Platzierungswert get the
  // team number and not this copy, so an unsaved target would not reach them.
  Werbung_Team_Schreiben(team, d);
  // The line under the box has room for one figure: with a sponsor chosen the
  // image that the new target gives, else the target's placement value.
  z.status = z.sponsor >= 0 ? image_zeile(team)
                            : zeile("^c%05dZiel %d. Platz, Platzwert %d", farbwert(blass()), z.ziel,
                                    Werbung_Team_Platzierungswert(team));
}

void ziel_klick(Menue_Icon*, uint32_t) {
  ziel_neu(aktuelles_team());
  alles_neu();
}

// Flips the plan to play in Europe and saves it. As with the target, the image is worked out after
// saving; without a chosen sponsor the status line stays as it was.
void international_klick(Menue_Icon*, uint32_t) {
  const int team = aktuelles_team();
  Werbung_Team_Daten d{};
  if (!lesen(team, &d)) return;
  d.international = d.international ? 0 : 1;
  Werbung_Team_Schreiben(team, d);
  if (z.sponsor >= 0) z.status = image_zeile(team);
  alles_neu();
}

void agentur_klick(Menue_Icon* icon, uint32_t) {
  const int team = aktuelles_team();
  Werbung_Team_Daten d{};
  if (!icon || !lesen(team, &d)) return;
  const int t = icon->nummer - WERBUNG_ICON_AGENTUR;
  // Each click moves on to the next agency, and the last one is followed by number 0 again, so the
  // stored value stays below WERBUNG_AGENTUREN.
  d.agentur[t] = static_cast<int8_t>((d.agentur[t] + 1) % WERBUNG_AGENTUREN);
  Werbung_Team_Schreiben(team, d);
  alles_neu();
}

const char* agentur_hilfe(Menue_Icon* icon) {
  Werbung_Team_Daten d{};
  if (!icon || !lesen(aktuelles_team(), &d)) return "";
  const int t = icon->nummer - WERBUNG_ICON_AGENTUR;
  return Werbung_Agentur_Text(d.agentur[t], t);
}

// The image bar tells what it shows; its figure below, what the figure can be.
const char* ansehen_hilfe(Menue_Icon* icon) {
  // Row 19 is where ansehen_refresh begins the bar. From there down the help tells the range of
  // the value, above it what the value means.
  if (icon != nullptr && Maus_Y() - icon->y >= 19)
    return "Der Wert für Ansehen kann zwischen^l0 (schlechtester Wert) und 100 (bester Wert) liegen.^lIn seltenen Fällen kann 100 sogar übertroffen werden."_w;
  return "Hier können Sie Ihr derzeitiges Ansehen bei Ihren Werbepartnern ablesen."_w;
}

// The target field's arrows are the button that sets it; the rest is the field.
const char* ziel_hilfe(Menue_Icon* icon) {
  // The 12 pixels at either side enclose the painted arrows and their points in ziel_wert, which
  // lie 3 to 9 pixels from the edge.
  const int x = icon != nullptr ? Maus_X() - icon->x : -1;
  if (icon != nullptr && (x < 12 || x >= kRechtsB - 12)) return "Der Knopf um Ihr Saisonziel einstellen zu können."_w;
  return "Der Tabellenplatz, den Sie am Ende^lder Saison erreichen wollen.";
}

// ---- The page's icons ---------------------------------------------------------------------------

Menue_Move_Struktur angebot_zug{-1, MOVE_PROZEDUR, &angebot_move, nullptr};

// Where each space stands on the stadium: seven boards along each touch
// line, the camera and the kit bag beside the pitch, the shirt in its middle.
void flaeche_lage(int slot, int* x, int* y, int* w, int* h) {
  // The boards form rows of seven, 48 wide with gaps of 4. The seventh starts at 10 + 52 * 6 = 322
  // and ends at 370, which leaves 10 pixels at both ends of the 380 wide stadium. Slot 7 begins
  // the lower row under slot 0.
  if (slot < WERBUNG_BANDEN) {
    const int k = slot % 7;
    *x = kStadionX + 10 + 52 * k, *w = 48, *h = 14;
    *y = slot < 7 ? kStadionY + 38 : kStadionY + kStadionH - 50;
    return;
  }
  *w = 56, *h = 36;
  switch (Werbung_Flaeche_Art(slot)) {
    case WERBUNG_TV: *x = kStadionX + 16, *y = kStadionY + 70; return;
    case WERBUNG_AUSRUESTUNG: *x = kStadionX + kStadionB - 72, *y = kStadionY + kStadionH - 96; return;
    default: *x = kStadionX + kStadionB / 2 - 28, *y = kStadionY + 94; return;
  }
}

// Builds the page's fixed icons on the first call and returns the same table afterwards. Pointers
// to its entries are handed to the menu, so nothing may be appended later: growth would move the
// entries in memory.
std::vector<Menue_Icon>& icons() {
  static std::vector<Menue_Icon> v;
  if (!v.empty()) return v;
  // The page's heading; it lies within the money pages' area, so that the
  // other pages clear it away, and tells that the page is shown.
  // clang-format off
  Icon_Zeilen_Anhaengen(v, {
      {.nummer = WERBUNG_ICON_PANEL, .x = 6, .y = 44, .w = 584, .h = 20, .ebene = 2, .fuellung = 23,
       .klick = &panel_klick, .refresh = &panel_refresh},
      {.nummer = WERBUNG_ICON_STADION, .x = kStadionX, .y = kStadionY, .w = kStadionB, .h = kStadionH, .ebene = 2,
       .fuellung = 23, .flags = ICON_OHNE_MAUS, .refresh = &stadion_refresh},
  });
  // clang-format on
  // The advertising spaces stand where the stadium has them, above the
  // stadium they stand on.
  for (int slot = 0; slot < WERBUNG_FLAECHEN; ++slot) {
    // Spaces lie on level 3, one above the stadium picture, which takes no mouse input. The icon
    // number is the first space's number plus the slot; angebot_move and flaeche_hilfe rely on
    // that sum.
    int x = 0, y = 0, w = 0, h = 0;
    flaeche_lage(slot, &x, &y, &w, &h);
    // clang-format off
    Icon_Zeilen_Anhaengen(v, {
        {.nummer = WERBUNG_ICON_FLAECHE + slot, .x = x, .y = y, .w = w, .h = h, .ebene = 3, .fuellung = 23,
         .refresh = &flaeche_refresh, .hilfe = &flaeche_hilfe, .frei_1 = static_cast<uint16_t>(slot)},
    });
    // clang-format on
  }
  // Three points per arrow, left then right, on row 24 where ziel_refresh paints the triangles.
  const int16_t px[6] = {3, 6, 9, kRechtsB - 9, kRechtsB - 6, kRechtsB - 3};
  for (int a = 0; a < 6; ++a) ziel_wert.pfeil_x[a] = px[a], ziel_wert.pfeil_y[a] = 24;
  ziel_wert.ziel_i32 = &z.ziel;
  ziel_wert.minimum = 1;
  // A starting value; Werbung_Screen_Bauen replaces it with the size of the club's league.
  ziel_wert.maximum = 20;
  ziel_wert.schritt = 1;
  // clang-format off
  Icon_Zeilen_Anhaengen(v, {
      {.nummer = WERBUNG_ICON_ANSEHEN, .x = kRechtsX, .y = 68, .w = kRechtsB, .h = 34, .ebene = 2, .fuellung = 23,
       .refresh = &ansehen_refresh, .hilfe = &ansehen_hilfe},
      {.nummer = WERBUNG_ICON_ZIEL, .x = kRechtsX, .y = 104, .w = kRechtsB, .h = 34, .ebene = 2, .fuellung = 23,
       .flags = ICON_WERT | ICON_WIPPE_WEITER, .klick = &ziel_klick, .refresh = &ziel_refresh, .hilfe = &ziel_hilfe,
       .daten = &ziel_wert},
      {.nummer = WERBUNG_ICON_INTERNATIONAL, .x = kRechtsX, .y = 140, .w = kRechtsB, .h = 18, .ebene = 2,
       .fuellung = 23, .klick = &international_klick, .refresh = &international_refresh,
       .info = "Wenn dieser Knopf aktiv ist, planen Sie^lnächste Saison international zu spielen."_w},
      {.nummer = WERBUNG_ICON_AGENTUR, .x = kRechtsX, .y = 160, .w = kRechtsB, .h = 18, .ebene = 2, .fuellung = 23,
       .klick = &agentur_klick, .refresh = &agentur_refresh, .hilfe = &agentur_hilfe,
       .anzahl = WERBUNG_AUFGABEN, .dy = 20},
      {.nummer = WERBUNG_ICON_INFO, .x = kRechtsX, .y = 222, .w = kRechtsB, .h = 64, .ebene = 2, .fuellung = 23,
       .flags = ICON_OHNE_MAUS, .refresh = &info_refresh},
      {.nummer = WERBUNG_ICON_STATUS, .x = kRechtsX, .y = 288, .w = kRechtsB, .h = 16, .ebene = 2, .fuellung = 23,
       .refresh = &status_refresh},
      {.nummer = WERBUNG_ICON_SUMME, .x = 6, .y = 414, .w = 584, .h = 20, .ebene = 2, .fuellung = 23,
       .refresh = &summe_refresh},
  });
  // clang-format on
  v.push_back(Menue_Icon{});
  return v;
}

// Builds the logo tiles once. Icon number and frei_1 both count on with the sponsor, so the fourth
// tile of the third row is sponsor 23. Ten tiles 58 apart run from 6 to 584. Only full rows of ten
// are made, so the number of sponsors should stay a multiple of ten.
std::vector<Menue_Icon>& logo_icons() {
  static std::vector<Menue_Icon> v;
  if (!v.empty()) return v;
  // The sponsors' logos, ten to a row.
  for (int r = 0; r < WERBUNG_SPONSOREN / 10; ++r) {
    // clang-format off
    Icon_Zeilen_Anhaengen(v, {
        {.nummer = WERBUNG_ICON_LOGO + 10 * r, .x = 6, .y = kLogoY + (kLogoH + 4) * r, .w = kLogoB, .h = kLogoH,
         .ebene = 2, .fuellung = 23, .klick = &logo_klick, .refresh = &logo_refresh, .hilfe = &logo_hilfe,
         .frei_1 = static_cast<uint16_t>(10 * r), .anzahl = 10, .dx = kLogoAbstand, .dfrei_1 = 1},
    });
    // clang-format on
  }
  v.push_back(Menue_Icon{});
  return v;
}

// The offers window fills the place of the logos: a heading, the button to close it, and below
// them a draggable row for each kind. Rows start at 330 and are 21 apart, so the fourth ends at
// 413, just above the total at 414. Dragging is tied to angebot_move through angebot_zug.
std::vector<Menue_Icon>& angebot_icons() {
  static std::vector<Menue_Icon> t = Icon_Tabelle({
      // clang-format off
      {.nummer = WERBUNG_ICON_ANGEBOTE, .x = 6, .y = kLogoY, .w = 510, .h = 18, .ebene = 2, .fuellung = 23,
       .refresh = &angebote_refresh,
       .info = "Die Werbeangebote der gewählten Firma.^lZiehen Sie einfach das gewünschte Symbol an die^lpassende "
               "Stelle in Ihrem Stadion."_w},
      {.nummer = WERBUNG_ICON_ANGEBOTE_ZU, .x = 520, .y = kLogoY, .w = 70, .h = 18, .ebene = 2, .fuellung = 23,
       .klick = &zu_klick, .refresh = &zu_refresh,
       .info = "Wenn Sie sich noch einmal die Angebote der anderen Firmen ansehen möchten,^lkönnen hier dieses "
               "Fenster schliessen."_w},
      {.nummer = WERBUNG_ICON_ANGEBOT, .x = 6, .y = kAngebotY, .w = 584, .h = kAngebotH, .ebene = 2, .fuellung = 23,
       .flags = ICON_ZIEHBAR, .klick = &angebot_klick, .refresh = &angebot_refresh, .hilfe = &angebot_hilfe,
       .move = &angebot_zug, .anzahl = kAngebotZeilen, .dy = kAngebotH + 1, .dfrei_1 = 1},
      // clang-format on
  });
  return t;
}

// Kept apart from the page's own table because this button is there to open the page and must be
// shown while the page itself is not.
std::vector<Menue_Icon>& seite_icons() {
  static std::vector<Menue_Icon> t = Icon_Tabelle({
      // clang-format off
      {.nummer = WERBUNG_ICON_SEITE, .x = SEITENSPALTE_X, .y = 270, .w = 640 - SEITENSPALTE_X, .h = 26, .ebene = 2, .fuellung = 23,
       .klick = &Werbung_Screen_Bauen, .refresh = &seite_refresh, .info = "Werbung und Sponsoren"},
      // clang-format on
  });
  return t;
}

}  // namespace

// Whether the sponsor would sign at all: he must accept the club and hold fewer than five
// contracts with it. A bad sponsor number or team gives false.
bool Werbung_Sponsor_Bereit(int team, int sponsor) {
  Werbung_Team_Daten d{};
  if (sponsor < 0 || sponsor >= WERBUNG_SPONSOREN || !lesen(team, &d)) return false;
  return Werbung_Sponsor_Akzeptiert(team, sponsor) && vertraege_mit(d, sponsor) < kVertraegeHoechstens;
}

// Whether this one offer can be used now. It joins the demand for the kind with the readiness of
// the sponsor, and drawing, clicks, help and dragging all ask it, so they agree on what is live.
bool Werbung_Angebot_Aktiv(int team, int sponsor, int art) {
  const Werbung_Sponsor* s = Werbung_Sponsor_Zeiger(sponsor);
  return s && art >= 0 && art < WERBUNG_ARTEN && s->gewollt[art] > 0 && Werbung_Sponsor_Bereit(team, sponsor);
}

// Names the first reason that applies: the kind is not wanted, there are enough contracts already,
// or else the club lacks success. The last is a fallback and is returned without a test, so ask
// only for an offer known to be inactive. Bad arguments give an empty text.
std::string Werbung_Angebot_Absage(int team, int sponsor, int art) {
  const Werbung_Sponsor* s = Werbung_Sponsor_Zeiger(sponsor);
  Werbung_Team_Daten d{};
  if (!s || art < 0 || art >= WERBUNG_ARTEN || !lesen(team, &d)) return "";
  if (s->gewollt[art] == 0) return zeile("%s sucht derzeit nicht nach derartigen Werbemöglichkeiten !"_w, s->name);
  if (vertraege_mit(d, sponsor) >= kVertraegeHoechstens)
    return zeile("%s hat bereits genug Werbeverträge mit Ihnen abgeschlossen!"_w, s->name);
  return zeile("%s sucht nach erfolgreicheren Vereinen !", s->name);
}

int Werbung_Screen_Sponsor() { return z.sponsor; }
// The flag alone is not enough, as it stays set when another page clears this one away.
bool Werbung_Screen_Angebote_Offen() { return z.angebote && Werbung_Screen_Offen(); }

// Chooses a sponsor and opens his offers. The choice and the image line are set even if he then
// declines, so the player can compare the club's image with what he demands.
void Werbung_Screen_Sponsor_Waehlen(int sponsor) {
  const int team = aktuelles_team();
  if (sponsor < 0 || sponsor >= WERBUNG_SPONSOREN || !team_gueltig(team)) return;
  z.sponsor = sponsor;
  // Needs z.sponsor to be set first, because image_zeile reads the sponsor from there.
  z.status = image_zeile(team);
  bool aktiv = false;
  for (int art = 0; art < WERBUNG_ARTEN; ++art) aktiv = aktiv || Werbung_Angebot_Aktiv(team, sponsor, art);
  if (!aktiv) {
    meldung(team,
            zeile("%s ist an einem Vertragsabschluß mit Ihnen momentan nicht interessiert."_w, sponsor_name(sponsor)));
    return;
  }
  angebote_zeigen(true);
}

// The heading's icon stands for the whole page: its presence on screen is the test, with no
// separate flag that could fall out of step when other pages clear the area.
bool Werbung_Screen_Offen() { return Menue_Screen_Icon_Ist_Vorhanden(WERBUNG_ICON_PANEL) != 0; }

// Adds the page button if it is missing and refreshes it in either case, since its look depends on
// whether the page is open.
void Werbung_Screen_Knopf_Zeigen() {
  if (!Menue_Screen_Icon_Ist_Vorhanden(WERBUNG_ICON_SEITE)) Menue_Screen_Icons_Hinzufuegen(seite_icons().data());
  auffrischen(WERBUNG_ICON_SEITE);
}

// Opens the page, or resets it if it is already open. An unreadable club record ends it before
// anything on screen is touched.
void Werbung_Screen_Bauen(Menue_Icon*, uint32_t) {
  const int team = aktuelles_team();
  Werbung_Team_Daten d{};
  if (!lesen(team, &d)) return;
  Wirtschaft_Screen_Oeffnen();
  // The frame's other page buttons go off while this page is shown.
  for (int n = WIRTSCHAFT_ICON_FINANZEN; n <= WIRTSCHAFT_ICON_POST; ++n) {
    Manager_Icon_Button_An_Aus(team, n, 0);
    auffrischen(n);
  }
  if (!Werbung_Screen_Offen()) {
    // The area is emptied before the page's icons go in, so that another page's icons do not
    // remain among them.
    Menue_Screen_Icons_Im_Bereich_Loeschen(0x2 | 0x10, 0, 42, 596, 438);
    Menue_Screen_Icons_Hinzufuegen(icons().data());
    Menue_Screen_Icons_Hinzufuegen(logo_icons().data());
  } else if (z.angebote) {
    // With the offers open, the logos must come back before the reset below, which clears
    // z.angebote and with it the knowledge of which table is on show.
    tabelle_zeigen(angebot_icons(), false);
    tabelle_zeigen(logo_icons(), true);
  }
  z = Zustand{};
  // A target of 0 means none has been set; it becomes 1 and is saved, as the field's range starts
  // at 1.
  if (d.saisonziel == 0) {
    d.saisonziel = 1;
    Werbung_Team_Schreiben(team, d);
  }
  z.ziel = d.saisonziel;
  ziel_wert.maximum = static_cast<float>(liga_teams(team));
  Werbung_Screen_Knopf_Zeigen();
  Menue_Screen_Icons_Im_Bereich_Zeichnen(0, REFRESH_BITTE, 0, 40, 640, 440);
  alles_neu();
}

// Builds and registers the four tables, those not shown at the start included, and puts the state
// to its defaults. Nothing is placed on screen here.
void Werbung_Screen_Init() {
  Menue_Icon_Tabelle_Registrieren(seite_icons().data());
  Menue_Icon_Tabelle_Registrieren(icons().data());
  Menue_Icon_Tabelle_Registrieren(logo_icons().data());
  Menue_Icon_Tabelle_Registrieren(angebot_icons().data());
  z = Zustand{};
}
