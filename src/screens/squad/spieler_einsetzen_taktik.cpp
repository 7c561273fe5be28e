/*
 * Draws the tactics panel beside the pitch and answers its clicks: eight controls of three steps
 * each, the commitment bar with its number, and a button that copies the tactics into training.
 * Nothing is cached here: a click writes into the team's record and requests a redraw, and the
 * refresh procedures read the record again. While an assistant holds the tactics task, clicks on
 * the controls and the bar only ask whether the manager wants it back. The icon table lives as
 * long as the program, so shading set on it lasts. The click and help procedures also serve icons
 * of the training screen.
 */
#include "screens/squad/spieler_einsetzen_taktik.h"

#include <algorithm>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/bitmap_formen.h"
#include "graphics/font.h"
#include "graphics/text.h"
#include "host/cp1252.h"
#include "menu/hilfe.h"
#include "menu/menue.h"
#include "menu/menue_requester.h"
#include "menu/menue_zeichnen.h"
#include "records/team.h"
#include "records/wert_zugriff.h"
#include "platform/debug.h"
#include "platform/maus.h"
#include "platform/temp.h"
#include "squad/assis.h"
#include "screens/kit/icon_tabelle.h"
#include "screens/kit/seiten_zeichnen.h"
#include "screens/squad/spieler_einsetzen.h"
#include "screens/squad/training_screen.h"

namespace {

const char* const kRegler[TAKTIK_REGLER] = {"Kurze bis lange Bälle"_w,
                                            "Flache bis hohe Bälle"_w,
                                            "Raumspiel",
                                            "Abseitsfalle",
                                            "Fair-Play",
                                            "Konter",
                                            "Härte"_w,
                                            "Ausrichtung"};
// Indexed by control and then by stored step, in the order of kRegler: control 3 at step 1 reads
// "Selt.Abseitsf.". Reordering one table without the other would put wrong names on the values.
const char* const kWerte[TAKTIK_REGLER][3] = {
    {"Kurze Bälle"_w, "Kurz/Lang", "Lange Bälle"_w}, {"Flache Bälle"_w, "Flach/Hoch", "Hohe Bälle"_w},
    {"Mitte", "Mitte/Außen"_w, "Über Außen"_w},      {"K.Abseitsf.", "Selt.Abseitsf.", "Mit Abseitsf."},
    {"Ohne Regeln", "Normal Fair", "Nur Fair-Play"}, {"Keine Konter", "Selt.Konter", "Viele Konter"},
    {"Kein Zweik.", "Norm.Härte"_w, "Hart spielen"}, {"Verteidigen!", "Vor & zurück"_w, "Angreifen!"},
};

// The pictures of the controls in the second resource file.
constexpr int BILD_REGLER = 4183, BILD_BALKEN = 4184, BILD_TRAINING = 4185;
// The right-hand panel: the eight controls one below the other, each as wide
// as the panel so that the longest value name fits; the commitment's label
// and bar on one line below them, then the button to training.
constexpr int REGLER_X = 450, REGLER_Y = 80, REGLER_B = 138, REGLER_H = 14, REGLER_DY = 16;
// The label ends at x 508, two pixels before the bar, and the bar ends at 588, flush with the
// controls above it (450 + 138). The last control ends at y 206, so this line starts clear of it.
constexpr int EINSATZ_X = 450, EINSATZ_B = 58;
constexpr int BALKEN_X = 510, BALKEN_Y = 212, BALKEN_B = 78, BALKEN_H = 14;
constexpr int TRAINING_X = 450, TRAINING_Y = 230;

bool team_gueltig(int team) { return team >= 0 && team < Team_Anzahl(); }
// The open screen's manager goes first; a negative one falls back to Aktuelles_Team. The result is
// not range-checked here, which is why the users test it with team_gueltig.
int aktuell() { return Menue_Screen.manager >= 0 ? Menue_Screen.manager : Aktuelles_Team; }
// Null for a team out of range. The stepping and the copy into training write through this
// pointer, so it has to point at the record's own bytes.
uint8_t* taktik(int team, int code) {
  return team_gueltig(team) ? static_cast<uint8_t*>(Team_Zeiger(code, team, nullptr, WERT_LESEN)) : nullptr;
}
using seiten::farbe;
void refresh(int nummer) { Menue_Screen_Icon_Refresh_Anfordern(REFRESH_BITTE, nummer); }

// Hands the tactics back from the assistant when the manager says yes.
bool assi_fragen(int team) {
  // Used only after Spieler_Einsetzen_Assi_Taktik has returned true, so an assistant with this
  // task exists and the slot is not negative.
  const int slot = Assis_Finde_Assistent(team, ASSI_TAKTIK);
  const Assistenten_Profil* p = Assis_Assistent_Profil(slot);
  const char* frage = Temp_Sprintf(
      "Ihr Assistent %s kümmert sich um die taktische Einstellung Ihrer Mannschaft.^l^lMöchten Sie diese Aufgabe "
      "selbst übernehmen?"_w,
      p ? p->name : "");
  if (!Menue_Requester(REQUESTER_FRAGE, team, frage, nullptr, nullptr, 0)) return false;
  // The task must be taken away before the lock is worked out again:
  // Spieler_Einsetzen_Taktik_Sperren asks anew who holds it and would otherwise shade the controls
  // once more.
  Assis_Stab_Haken_Setzen(Assis_Assistenten(team), slot, ASSI_TAKTIK, false);
  Spieler_Einsetzen_Taktik_Sperren(team);
  return true;
}

// The icon table takes a click procedure without a result, so this wrapper drops the one that says
// whether the task was taken back.
void regler_klick(Menue_Icon* icon, uint32_t flags) { Spieler_Einsetzen_Taktik_Klick(icon, flags); }

// The control: the name of its value, the three steps as small marks at its
// right (the top one lit for the first value). Its name is in the help text.
void regler_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  if (b == nullptr) return;
  // All eight controls share this procedure; the distance from the first icon number gives the
  // control, 0..7.
  const int regler = icon->nummer - EINSETZEN_ICON_TAKTIK;
  const int wert = Spieler_Einsetzen_Taktik_Lesen(aktuell(), regler);
  const bool assi = Spieler_Einsetzen_Assi_Taktik(aktuell());
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, farbe(22, 36, 90));
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, 1, farbe(150, 170, 210));
  Bitmap_Rechteck_Fuellen(b, 0, b->hoehe - 1, b->breite, 1, farbe(150, 170, 210));
  Bitmap_Rechteck_Fuellen(b, 0, 0, 1, b->hoehe, farbe(150, 170, 210));
  Bitmap_Rechteck_Fuellen(b, b->breite - 1, 0, 1, b->hoehe, farbe(150, 170, 210));
  // The three steps as marks at the right, the lit one for the value; the
  // name centred in the room left of them.
  constexpr int kMarken = 3 * 6 + 4;
  // The marks run from left to right, 4 pixels wide and 6 apart. In a bitmap 138 wide they stand
  // at x 116, 122 and 128, leaving 6 pixels free at the right edge.
  for (int k = 0; k < 3; ++k)
    Bitmap_Rechteck_Fuellen(b, b->breite - kMarken + 6 * k, (b->hoehe - 4) / 2, 4, 4,
                            k == wert ? farbe(240, 200, 60) : farbe(60, 80, 140));
  if (Font* font = Font_Get(MENUE_FONT)) {
    const char* text = Spieler_Einsetzen_Taktik_Wert_Name(regler, wert);
    // A name 60 pixels wide in a bitmap of 138 starts at (138 - 22 - 60) / 2 = 28. A name too long
    // for the room starts at 3, inside the frame, instead of at a negative x.
    const int x = std::max(3, (b->breite - kMarken - Text_Breite(font, text)) / 2);
    // The colour travels inside the text as five decimal digits, enough for a 16-bit value up to
    // 65535. Grey instead of yellow tells that the assistant sets the value.
    Text_Ausgabe(b, font, "^c%05d%s", x, b->hoehe - 3,
                 static_cast<int>(assi ? farbe(150, 160, 190) : farbe(240, 200, 60)), text);
  }
}

// The bar: filled from the left up to the commitment, the knob at its end.
void balken_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* b = icon ? icon->bitmap : nullptr;
  const int team = aktuell();
  if (b == nullptr || !team_gueltig(team)) return;
  const int einsatz = std::clamp<int>(Team_Wert(TEAM_WERT_152, team, 0, WERT_LESEN), 0, 99);
  // Two pixels stay free at either side. In a bar 78 wide a commitment of 50 fills 74 * 50 / 99 =
  // 37 pixels, and 99 fills all 74.
  const int breite = (b->breite - 4) * einsatz / 99;
  const bool assi = Spieler_Einsetzen_Assi_Taktik(team);
  Bitmap_Rechteck_Fuellen(b, 2, 3, breite, b->hoehe - 6, assi ? farbe(90, 100, 130) : farbe(200, 160, 50));
  // The knob covers the last three pixels of the filling: with 37 filled it stands at x 36 to 38.
  // For a filling under three pixels it stays at x 2 rather than sliding over the left edge.
  Bitmap_Rechteck_Fuellen(b, 2 + std::max(breite - 3, 0), 1, 3, b->hoehe - 2, farbe(250, 240, 200));
}

void balken_klick(Menue_Icon* icon, uint32_t flags) {
  if (icon == nullptr || !(flags & KLICK_LINKS)) return;
  const int team = aktuell();
  // A yes only hands the task back; the clicked position is not applied, so the manager clicks
  // again to set the commitment.
  if (Spieler_Einsetzen_Assi_Taktik(team)) {
    assi_fragen(team);
  } else {
    // The mouse position is made relative to the bar's left edge before it is turned into a
    // commitment.
    Team_Wert(TEAM_WERT_152, team, Spieler_Einsetzen_Einsatz_Aus_Position(Maus_X() - icon->x, icon->breite),
              WERT_SCHREIBEN);
    refresh(icon->nummer);
    // The number beside the bar is an icon of its own and would keep the old value without its own
    // request.
    refresh(EINSETZEN_ICON_EINSATZ_TEXT);
  }
  Menue_Screen_Refresh(0, 0, -1, -1);
}

// Draws straight onto the page instead of into an icon bitmap, hence the icon's x and y in the
// text position. The number appears as stored, while the bar limits it to 0..99.
void einsatz_text_refresh(Menue_Icon* icon, uint32_t) {
  Bitmap* seite = Menue_Screen_Seite();
  const int team = aktuell();
  if (seite == nullptr || icon == nullptr || !team_gueltig(team)) return;
  if (Font* font = Font_Get(MENUE_FONT))
    Text_Ausgabe(seite, font, "^c%05dEinsatz: %d", icon->x + 2, icon->y + 11, static_cast<int>(farbe(220, 226, 240)),
                 Team_Wert(TEAM_WERT_152, team, 0, WERT_LESEN));
}

// Works while the assistant holds the tactics too: nothing is asked here, and the lock leaves this
// button unshaded.
void training_klick(Menue_Icon* icon, uint32_t flags) {
  if (icon == nullptr || !(flags & KLICK_LINKS)) return;
  const int team = aktuell();
  Spieler_Einsetzen_Taktik_Trainieren(team);
  Menue_Requester(REQUESTER_MELDUNG, team, "Die aktuellen taktischen Einstellungen wurden ins Training übertragen."_w,
                  nullptr, nullptr, 0);
}

const char* einsatz_hilfe(Menue_Icon*) {
  const int team = aktuell();
  const int slot = team_gueltig(team) ? Assis_Finde_Assistent(team, ASSI_AUFSTELLUNG) : -1;
  const Assistenten_Profil* p = slot >= 0 ? Assis_Assistent_Profil(slot) : nullptr;
  if (p == nullptr) return "Regeln Sie hier den Einsatz Ihrer Mannschaft";
  return Temp_Sprintf("Regeln Sie hier den Einsatz Ihrer Mannschaft^l(momentan macht das %s)", p->name);
}

// Built on the first call and the same vector ever after. Spieler_Einsetzen_Taktik_Sperren changes
// its entries in place and the screen gets a pointer to them, so the vector must not grow or be
// rebuilt. The first entry stands for all eight controls through its count and its step in y.
std::vector<Menue_Icon>& tabelle() {
  // clang-format off
  static std::vector<Menue_Icon> t = Icon_Tabelle({
      {.nummer = EINSETZEN_ICON_TAKTIK, .bild = BILD_REGLER, .x = REGLER_X, .y = REGLER_Y, .w = REGLER_B,
       .h = REGLER_H, .ebene = 2, .status = STATUS_GLUEHEN, .klick = &regler_klick, .refresh = &regler_refresh,
       .hilfe = &Spieler_Einsetzen_Taktik_Hilfetext_Procedure, .anzahl = TAKTIK_REGLER, .dy = REGLER_DY},
      {.nummer = EINSETZEN_ICON_EINSATZ_TEXT, .x = EINSATZ_X, .y = BALKEN_Y, .w = EINSATZ_B, .h = 14, .ebene = 2,
       .fuellung = 23, .status = STATUS_TRANSPARENT | STATUS_SPAET, .flags = ICON_OHNE_MAUS,
       .refresh = &einsatz_text_refresh},
      {.nummer = EINSETZEN_ICON_EINSATZ_KNOPF, .bild = BILD_BALKEN, .x = BALKEN_X, .y = BALKEN_Y, .w = BALKEN_B,
       .h = BALKEN_H, .ebene = 2, .klick = &balken_klick, .refresh = &balken_refresh, .hilfe = &einsatz_hilfe},
      {.nummer = EINSETZEN_ICON_TAKTIK_TRAINING, .bild = BILD_TRAINING, .x = TRAINING_X, .y = TRAINING_Y, .w = REGLER_B,
       .h = 18, .ebene = 2, .status = STATUS_GLUEHEN, .klick = &training_klick,
       .info = "Diese taktischen Einstellungen auch trainieren lassen"},
  });
  // clang-format on
  return t;
}

}  // namespace

const char* Spieler_Einsetzen_Taktik_Name(int regler) {
  return regler >= 0 && regler < TAKTIK_REGLER ? kRegler[regler] : "";
}

// Out-of-range input gives an empty text, never null, so the result can go straight into a format
// string.
const char* Spieler_Einsetzen_Taktik_Wert_Name(int regler, int wert) {
  return regler >= 0 && regler < TAKTIK_REGLER && wert >= 0 && wert < 3 ? kWerte[regler][wert] : "";
}

// A stored byte above 2 reads as 2, which keeps it a valid column of kWerte and of the quality
// table. A team or control out of range reads as 0.
int Spieler_Einsetzen_Taktik_Lesen(int team, int regler) {
  const uint8_t* t = taktik(team, TEAM_SPIEL_TAKTIK);
  return t && regler >= 0 && regler < TAKTIK_REGLER ? std::min<int>(t[regler], 2) : 0;
}

int Spieler_Einsetzen_Taktik_Weiter(int team, int regler) {
  uint8_t* t = taktik(team, TEAM_SPIEL_TAKTIK);
  if (t == nullptr || regler < 0 || regler >= TAKTIK_REGLER) return 0;
  // Steps 0, 1, 2 and back to 0. The comparison with >= also brings a stored byte above 2 back
  // into the range.
  t[regler] = static_cast<uint8_t>(t[regler] >= 2 ? 0 : t[regler] + 1);
  return t[regler];
}

// Copies all eight bytes in one direction, from the match tactics to the trained ones. Later
// clicks on the controls leave the trained tactics alone until this runs again.
void Spieler_Einsetzen_Taktik_Trainieren(int team) {
  const uint8_t* jetzt = taktik(team, TEAM_SPIEL_TAKTIK);
  uint8_t* trainiert = taktik(team, TEAM_BASIS_TAKTIK);
  if (jetzt && trainiert) std::copy(jetzt, jetzt + TAKTIK_REGLER, trainiert);
}

int Spieler_Einsetzen_Einsatz_Aus_Position(int x, int breite) {
  // Keeps the division below from dividing by zero at a width of 1.
  if (breite <= 1) return 0;
  // The last pixel, not the width, stands for 99, so the maximum can be reached: in a bar 78 wide
  // x 77 gives 99 and x 39 gives 39 * 99 / 77 = 50. Positions outside the bar end at 0 or 99.
  return std::clamp(x * 99 / (breite - 1), 0, 99);
}

// The one test for the lock, used for clicks, shading and help alike. A team without a manager
// counts as unlocked whatever its assistants do; the range check comes first because the other
// calls take the team as an index.
bool Spieler_Einsetzen_Assi_Taktik(int team) {
  return team_gueltig(team) && Team_Hat_Manager(team) && Assis_Finde_Assistent(team, ASSI_TAKTIK) >= 0;
}

Menue_Icon* Spieler_Einsetzen_Taktik_Tabelle() { return tabelle().data(); }

// Brings the shading in line with who holds the tactics task now. Call it after each change of
// that task, as it only looks at the present state.
void Spieler_Einsetzen_Taktik_Sperren(int team) {
  const bool assi = Spieler_Einsetzen_Assi_Taktik(team);
  for (Menue_Icon& i : tabelle()) {
    // The training button and the commitment's number keep their status; an entry numbered -1 is
    // no icon to shade.
    if (i.nummer == -1 || i.nummer == EINSETZEN_ICON_TAKTIK_TRAINING || i.nummer == EINSETZEN_ICON_EINSATZ_TEXT)
      continue;
    // Locked controls still take a click: it asks for the task back.
    if (assi)
      i.status |= STATUS_SCHATTIERT;
    else
      i.status &= static_cast<uint16_t>(~STATUS_SCHATTIERT);
    // The status is carried over to the icon on the open screen, if it is there, so that the
    // change shows at once and not only in the table.
    if (Menue_Icon* s = Menue_Screen_Icon_Aus_Nummer(i.nummer)) s->status = i.status;
    refresh(i.nummer);
  }
}

// True only when the manager has just taken the task back from his assistant; an ordinary step
// gives false. The click that takes it back does not move the control as well.
bool Spieler_Einsetzen_Taktik_Klick(Menue_Icon* icon, uint32_t flags) {
  if (icon == nullptr || !(flags & KLICK_LINKS)) return false;
  const int team = aktuell();
  bool zurueck = false;
  if (Spieler_Einsetzen_Assi_Taktik(team)) {
    zurueck = assi_fragen(team);
  } else {
    // The same procedure serves two rows of icons. The test relies on the training screen's
    // numbers lying above those of the line-up screen; the fourth icon of either row then gives
    // control 3.
    const int erster = icon->nummer >= TRAINING_ICON_SPIEL_TAKTIK ? TRAINING_ICON_SPIEL_TAKTIK : EINSETZEN_ICON_TAKTIK;
    Spieler_Einsetzen_Taktik_Weiter(team, icon->nummer - erster);
    refresh(icon->nummer);
  }
  Menue_Screen_Refresh(0, 0, -1, -1);
  return zurueck;
}

const char* Spieler_Einsetzen_Taktik_Hilfetext_Procedure(Menue_Icon* icon) {
  const int n = icon ? icon->nummer : -1;
  const bool trainiert = n >= TRAINING_ICON_TRAINIERTE_TAKTIK && n < TRAINING_ICON_TRAINIERTE_TAKTIK + TAKTIK_REGLER;
  // Three number ranges lead to the same control index 0..7: the line-up controls, the match
  // tactics on the training screen, and the trained tactics there. Any other icon, or none, gives
  // -1.
  const int regler = n >= EINSETZEN_ICON_TAKTIK && n < EINSETZEN_ICON_TAKTIK + TAKTIK_REGLER ? n - EINSETZEN_ICON_TAKTIK
                     : n >= TRAINING_ICON_SPIEL_TAKTIK && n < TRAINING_ICON_SPIEL_TAKTIK + TAKTIK_REGLER
                         ? n - TRAINING_ICON_SPIEL_TAKTIK
                     : trainiert ? n - TRAINING_ICON_TRAINIERTE_TAKTIK
                                 : -1;
  if (regler < 0) {
    Debug_Printf("Spieler_Einsetzen_Taktik_Hilfetext_Procedure: wrong icon!\n");
    return "";
  }
  const int team = aktuell();
  const uint8_t* basis = trainiert ? taktik(team, TEAM_BASIS_TAKTIK) : nullptr;
  // The trained bytes are read directly, since Spieler_Einsetzen_Taktik_Lesen knows only the match
  // tactics; the same limit of 2 keeps the indexes below in range.
  const int wert = trainiert ? (basis ? std::min<int>(basis[regler], 2) : 0)
                             : Spieler_Einsetzen_Taktik_Lesen(team, regler);
  const int8_t* q = team_gueltig(team)
                        ? static_cast<const int8_t*>(Team_Zeiger(TEAM_TAKTIK_GEWOHNHEIT, team, nullptr, WERT_LESEN))
                        : nullptr;
  // Each control has three bytes, one per step: control 5 at step 2 reads byte 5 * 3 + 2 = 17. The
  // bytes are signed, so a negative one counts as 0.
  const int qualitaet = q ? std::clamp<int>(q[regler * 3 + wert], 0, 100) : 0;
  const char* text = Temp_Sprintf(
      "%s^l%s: %s^lQualität: %d %%"_w,
      trainiert ? "^bbTrainierte^be Taktik:" : "^bbAktuelle^be (Spiel-)Taktik:", Spieler_Einsetzen_Taktik_Name(regler),
      Spieler_Einsetzen_Taktik_Wert_Name(regler, wert), qualitaet);
  // The finished text becomes an argument of the next Temp_Sprintf, so the two results must not
  // share a buffer.
  const int slot = Spieler_Einsetzen_Assi_Taktik(team) ? Assis_Finde_Assistent(team, ASSI_TAKTIK) : -1;
  if (const Assistenten_Profil* p = slot >= 0 ? Assis_Assistent_Profil(slot) : nullptr)
    text = Temp_Sprintf("%s^lVon Assistent %s übernommen."_w, text, p->name);
  return Spieler_Einsetzen_Taktik_Hilfebild(text, qualitaet);
}

// Turns the help text into a picture with a quality bar and returns the code that names this
// picture. Wherever a step fails the plain text comes back instead, so the caller has something to
// show in either case.
const char* Spieler_Einsetzen_Taktik_Hilfebild(const char* text, int qualitaet) {
  // The help panel's font (slot 3).
  Font* font = Font_Get(3);
  const Bitmap* seite = Menue_Screen_Seite();
  if (font == nullptr || seite == nullptr) return text;
  // A picture made for a help that was never shown is taken back.
  static uint32_t letztes = 0;
  Bitmap_Befreien(Text_Bild_Uebernehmen(letztes));
  // Cleared at once, because a failed Bitmap_Anlegen returns early and the next call would
  // otherwise ask for the old number again.
  letztes = 0;
  // Rounded to the nearest ten: 44 gives 4 blocks, 45 gives 5, and 100 gives 10.
  const int bloecke = (std::clamp(qualitaet, 0, 100) + 5) / 10;
  // Ten pixels a line and 14 more; the blocks start 4 pixels above this height. Three lines give
  // 44, with the blocks from y 40.
  const int text_h = 10 * Hilfe_Zeilen_Zaehlen(text) + 14;
  // Wide enough for the longer of the text with 4 pixels at each side and the full row of ten
  // blocks.
  const int breite = std::max(Text_Breite(font, text) + 8, TAKTIK_BALKEN_X + TAKTIK_BALKEN_DX * 10);
  Bitmap* b = Bitmap_Anlegen(breite, text_h + TAKTIK_BALKEN_H + 4, seite->bits);
  if (b == nullptr) return text;
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, 0);
  Text_Ausgabe(b, font, "^c%05d%s", 4, 9, 0xFFFF, text);
  // The quality as blocks of ten, each 11 pixels on from x 38; the ten
  // places are marked so that a short bar reads as short.
  const int y = text_h - 4;
  for (int k = 0; k < 10; ++k) {
    const int x = TAKTIK_BALKEN_X + TAKTIK_BALKEN_DX * k;
    if (k < bloecke)
      Bitmap_Rechteck_Fuellen(b, x, y, TAKTIK_BALKEN_DX - 2, TAKTIK_BALKEN_H, farbe(240, 200, 60));
    else
      Bitmap_Rechteck_Fuellen(b, x, y + TAKTIK_BALKEN_H - 2, TAKTIK_BALKEN_DX - 2, 2, farbe(110, 120, 160));
  }
  // From here the picture is reached through its number. With 0 the registration failed, the
  // picture still belongs to this procedure and has to be freed here.
  letztes = Text_Bild_Anmelden(b, true);
  if (letztes == 0) {
    Bitmap_Befreien(b);
    return text;
  }
  return Temp_Sprintf("%crp0x%08X", static_cast<char>(HILFE_ZEICHEN), static_cast<unsigned>(letztes));
}

// Redraws what depends on the assistants, but only for the team on view. The training screen is
// renewed on its own account; the commitment bar and its number follow only if the open screen has
// them.
void Spieler_Einsetzen_Assi_Anzeige(int team) {
  if (!team_gueltig(team) || team != aktuell()) return;
  if (Training_Screen_Offen()) Training_Screen_Neu();
  if (!Menue_Screen_Icon_Ist_Vorhanden(EINSETZEN_ICON_EINSATZ_KNOPF)) return;
  refresh(EINSETZEN_ICON_EINSATZ_KNOPF);
  refresh(EINSETZEN_ICON_EINSATZ_TEXT);
  Menue_Screen_Refresh(0, 0, -1, -1);
}
