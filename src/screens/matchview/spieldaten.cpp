/*
 * Turns a running match into lines of text, paints them into a picture and works out how far a
 * slider scrolls that picture. Aufstellung_Spieldaten_Text builds the lines together with a
 * parallel list of card kinds, and Aufstellung_Spieldaten_Zeichnen wraps both in step before
 * drawing. The lines carry control codes such as ^c for colour and ^t for tab positions, so they
 * must reach the text routines unaltered. The slider state lives in the caller's
 * Spieldaten_Scroll: Scroll_Klemmen follows a change of height, then Scroll_Start, Scroll_Serve
 * and Scroll_Stop handle one drag.
 */
#include "screens/matchview/spieldaten.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "graphics/bitmap_formen.h"
#include "graphics/font.h"
#include "graphics/resfile.h"
#include "graphics/text.h"
#include "graphics/text_kuerzen.h"
#include "host/cp1252.h"
#include "league/statistik_serien.h"
#include "match/spielfeld.h"
#include "match/spielfeld_noten.h"
#include "screens/matchview/wettbewerb_screen.h"
#include "records/personal.h"
#include "records/team.h"
#include "records/wert_zugriff.h"
#include "records/kalender.h"
#include "records/spiele.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_abfragen.h"
#include "screens/kit/seiten_zeichnen.h"

namespace {

// Both clubs share this limit: each may ask for half of it, three lines.
constexpr int SERIEN_ZEILEN = 6;

using seiten::farbe;

std::string format(const char* f, ...) __attribute__((format(printf, 1, 2)));
// Output longer than the buffer is cut off, not written past it. The returned string is a copy, so
// the local buffer may go.
std::string format(const char* f, ...) {
  char puffer[TEXT_PUFFER_GROESSE];
  va_list a;
  va_start(a, f);
  std::vsnprintf(puffer, sizeof puffer, f, a);
  va_end(a);
  return puffer;
}

// Gives an empty string instead of null, because the result goes straight into %s. A negative team
// is not looked up at all.
const char* team_name(int team) {
  const char* n = team >= 0 ? Team_Name_Verziert(team) : nullptr;
  return n ? n : "";
}

}  // namespace

// The singular is used for exactly 1, so 0 takes the plural ("0 Ecken"). The colour is padded to
// five digits, which makes the prefix seven characters long; the line wrapping in
// Aufstellung_Spieldaten_Zeichnen counts on that.
std::string Spieldaten_Zaehlung_Text(int zaehlung, int anzahl, int c) {
  const bool eins = anzahl == 1;
  switch (zaehlung) {
    case SPIELDATEN_GELB: return format("^c%05d%d Gelbe Karte%s", c, anzahl, eins ? "" : "n");
    case SPIELDATEN_FREISTOESSE:
      // The literals are UTF-8 but the text is drawn as CP1252, so the part with umlaut and sharp
      // s is converted first.
      return format("^c%05d%d Freist%s", c, anzahl, veltra::utf8_to_cp1252(eins ? "oß" : "öße").c_str());
    case SPIELDATEN_FOULS: return format("^c%05d%d Foul%s", c, anzahl, eins ? "" : "s");
    case SPIELDATEN_ROT: return format("^c%05d%d Rote Karte%s", c, anzahl, eins ? "" : "n");
    case SPIELDATEN_ELFMETER: return format("^c%05d%d Elfmeter", c, anzahl);
    case SPIELDATEN_CHANCEN: return format("^c%05d%d Chance%s", c, anzahl, eins ? "" : "n");
    case SPIELDATEN_GELBROT: return format("^c%05d%d Gelb-Rote Karte%s", c, anzahl, eins ? "" : "n");
    case SPIELDATEN_ECKEN: return format("^c%05d%d Ecke%s", c, anzahl, eins ? "" : "n");
    case SPIELDATEN_BALLBESITZ: return format("^c%05d%d%c Ballbesitz", c, anzahl, '%');
    default: return std::string();
  }
}

std::string Spieldaten_Zuschauer_Text(uint32_t zuschauer, int c) {
  // Capped before the cast, since a value above the int range could come out negative.
  const auto z = static_cast<int>(std::min<uint32_t>(zuschauer, 2000000000u));
  // %03d keeps the zeros after the point: 12005 gives 12 and 5, shown as "12.005".
  if (z >= 1000) return format("^c%05d Zuschauer: %d.%03d", c, z / 1000, z % 1000);
  return format("^c%05d Zuschauer: %d", c, z);
}

std::string Spieldaten_Schiedsrichter_Text(const char* name, const char* haerte, const char* aufmerksam, int c) {
  std::string zeile = format("^c%05dSchiedsrichter: %s", c, name != nullptr ? name : "");
  // The comma is added with the word, so a missing first word leaves no stray comma before the
  // second.
  for (const char* wort : {haerte, aufmerksam})
    if (wort != nullptr && wort[0] != '\0') zeile += std::string(", ") + wort;
  return zeile;
}

// The result is zeroed before the null check, so without a match each count is 0, the share of the
// ball included.
void Spieldaten_Zaehlungen(const Spielfeld* s, int32_t aus[2][SPIELDATEN_ZAEHLUNGEN]) {
  for (int seite = 0; seite < 2; ++seite) std::fill(aus[seite], aus[seite] + SPIELDATEN_ZAEHLUNGEN, 0);
  if (!s) return;
  Spiele_Ereignis_Daten e{};
  // The record e is also the cursor: each call for the next event continues from what the last one
  // left in it.
  for (bool da = Spiele_Erstes_Ereignis(s->spiel, &e); da; da = Spiele_Naechstes_Ereignis(&e)) {
    const auto code = static_cast<uint32_t>(e.code);
    int32_t* z = aus[(code & EREIGNIS_HEIM) ? 0 : 1];
    // An event is counted once, under the first kind that fits. One flagged both yellow-red and
    // yellow therefore adds to the yellow-reds and not to the yellows.
    if (code & EREIGNIS_GELBROT)
      ++z[SPIELDATEN_GELBROT];
    else if (code & EREIGNIS_ROT)
      ++z[SPIELDATEN_ROT];
    else if (code & EREIGNIS_GELB)
      ++z[SPIELDATEN_GELB];
    else if (code & (EREIGNIS_TOR | EREIGNIS_ZUSATZ))
      ++z[SPIELDATEN_CHANCEN];  // a goal was a chance too
  }
  int kontakte[2] = {0, 0};
  // Records 0 to 15 belong to the first club and 16 to 31 to the second, so i / 16 is the side.
  for (int i = 0; i < SPIELFELD_SPIELER; ++i) kontakte[i / 16] += s->statistik[i][STATISTIK_BALL_ERHALTEN];
  const int alle = kontakte[0] + kontakte[1];
  for (int seite = 0; seite < 2; ++seite) {
    aus[seite][SPIELDATEN_FREISTOESSE] = s->freistoesse[seite];
    aus[seite][SPIELDATEN_FOULS] = s->fouls[seite];
    aus[seite][SPIELDATEN_ELFMETER] = s->elfmeter[seite];
    aus[seite][SPIELDATEN_ECKEN] = s->ecken[seite];
    // Both shares round down, so they may add up to 99: contacts of 1 and 2 give 33 and 66. Before
    // the first contact both clubs get 50, which also avoids a division by zero.
    aus[seite][SPIELDATEN_BALLBESITZ] = alle > 0 ? kontakte[seite] * 100 / alle : 50;
  }
}

// Keeps `karten` as long as the returned lines, entry i belonging to line i. A null match gives no
// lines and an emptied card list.
std::vector<std::string> Aufstellung_Spieldaten_Text(const Spielfeld* s, std::vector<uint32_t>* karten) {
  std::vector<std::string> z;
  if (karten) karten->clear();
  if (!s) return z;
  const int hell = farbe(220, 226, 240), gold = farbe(240, 200, 60), grau = farbe(150, 160, 186);
  // May be null. The series and the match facts are then left out, while the events and the counts
  // still appear.
  const Spiele_Spiel* satz = Spiele_Get_Spiel(s->spiel, true);
  const int heim = s->team[0], gast = s->team[1];
  if (satz) {
    z.push_back(format("^c%05dSerien und Statistiken von %s und %s", gold, team_name(heim), team_name(gast)));
    std::vector<std::string> serien;
    for (int seite = 0; seite < 2; ++seite) {
      std::vector<std::string> eigene;
      // The club comes first and its opponent second, so the second pass swaps them. -1 and the
      // match number are passed on alike for both.
      Statistik_Serien_Text(satz->wettbewerb, s->team[seite], s->team[1 - seite], -1, s->spiel, &eigene,
                            SERIEN_ZEILEN / 2);
      for (const std::string& l : eigene)
        if (static_cast<int>(serien.size()) < SERIEN_ZEILEN) serien.push_back(format("^c%05d%s", hell, l.c_str()));
    }
    z.insert(z.end(), serien.begin(), serien.end());
    // An empty line still takes up a row in the picture and so separates the blocks.
    z.emplace_back();
  }
  z.push_back(format("^c%05dEreignisse im Spiel %s gegen %s", gold, team_name(heim), team_name(gast)));
  std::vector<std::string> ereignisse;
  std::vector<uint32_t> ereignis_karten;
  Spieltag_Ereignis_Zeilen(s->spiel, &ereignisse, &ereignis_karten);
  if (karten) {
    // Must run before the events join z, because z.size() is here the number of lines above them.
    // With two series lines that is 5: heading, two lines, blank, events heading.
    karten->assign(z.size(), 0u);
    karten->insert(karten->end(), ereignis_karten.begin(), ereignis_karten.end());
  }
  z.insert(z.end(), ereignisse.begin(), ereignisse.end());
  z.emplace_back();
  if (satz) {
    const char* wettbewerb = Wettbewerb_Get_Name(satz->wettbewerb, true);
    // Copied at once, so the name no longer depends on the returned pointer when further lookups
    // follow.
    const std::string name = wettbewerb ? wettbewerb : "";
    const char* tag = Wettbewerb_Get_Spieltag_Name(satz->wettbewerb, satz->runde);
    z.push_back(format("^c%05d%s, %s. %s spielt gegen %s.", hell, name.c_str(), tag ? tag : "", team_name(heim),
                       team_name(gast)));
    z.push_back(Spieldaten_Zuschauer_Text(satz->zuschauer, hell));
    const char* wetter = Kalender_Wetter_Text(satz->temperatur, satz->wetter);
    z.push_back(format("^c%05d^tl%04dWetter: %d Grad, %s", hell, 0, satz->temperatur, wetter ? wetter : ""));
    const char* schiri = Personal_Get_Name(0, satz->schiedsrichter);
    const std::string name_schiri = schiri ? schiri : "";
    const char* haerte = Personal_Get_Bewertung_Text(0, satz->schiedsrichter);
    // The first rating is copied before the second is fetched, so the line stays right even if
    // both calls answer from the same buffer.
    const std::string w1 = haerte ? haerte : "";
    z.push_back(Spieldaten_Schiedsrichter_Text(name_schiri.c_str(), w1.c_str(),
                                               Personal_Get_Bewertung_Text(1, satz->schiedsrichter), hell));
    z.emplace_back();
  }
  // The tab positions 130 and 380 are repeated in the count lines below; change them together or
  // the names no longer stand over their columns.
  z.push_back(format("^c%05d^tz%04d%s^tz%04d%s", gold, 130, team_name(heim), 380, team_name(gast)));
  int32_t zaehler[2][SPIELDATEN_ZAEHLUNGEN];
  Spieldaten_Zaehlungen(s, zaehler);
  // Runs through the enum in its order, so a new count placed before SPIELDATEN_ZAEHLUNGEN is
  // listed here by itself, but needs its text in Spieldaten_Zaehlung_Text.
  for (int k = 0; k < SPIELDATEN_ZAEHLUNGEN; ++k)
    z.push_back(format("^tz0130%s^tz0380%s", Spieldaten_Zaehlung_Text(k, zaehler[0][k], grau).c_str(),
                       Spieldaten_Zaehlung_Text(k, zaehler[1][k], grau).c_str()));
  // Fills up with 0 for the lines added after the events.
  if (karten) karten->resize(z.size(), 0u);
  return z;
}

void Spieldaten_Karte_Ort(uint32_t karte, int zeile, int* x, int* y) {
  // Just before the club's column (tab 115 for the home club, 230 for the
  // away club), standing on the line's base.
  *x = 4 + ((karte & EREIGNIS_HEIM) ? 115 : 230) - 12;
  *y = (zeile + 1) * SPIELDATEN_ZEILENHOEHE - 3 - 9;
}

namespace {

// The card pictures of the match-day screens (scene resource file).
Bitmap* karten_bild(uint32_t art) {
  // Tests the flags in the same order as Spieldaten_Zaehlungen, so picture and count agree on the
  // kind. Flags without a card give -1 and no picture.
  const int nummer = (art & EREIGNIS_GELBROT) ? SPIELTAG_BILD_ERSTES + 8
                     : (art & EREIGNIS_ROT)   ? SPIELTAG_BILD_ERSTES + 9
                     : (art & EREIGNIS_GELB)  ? SPIELTAG_BILD_ERSTES + 7
                                              : -1;
  const int handle = Resource_Datei_Tabelle[0].handle;
  if (nummer < 0 || handle < 0 || ResFile_Typ(handle, nummer) != RESF_GRAFIK) return nullptr;
  auto* bild = static_cast<Bitmap*>(Load_Resource(handle, nummer, 16, nullptr));
  // A packed picture is replaced by its unpacked copy and freed here. Whichever bitmap is returned
  // belongs to the caller.
  if (bild == nullptr || !bild->gepackt) return bild;
  Bitmap* offen = Resource_Grafik_Entpacken(bild, bild->bits);
  Bitmap_Befreien(bild);
  return offen;
}

}  // namespace

// The old picture is freed before anything else, so the caller must drop `alt` even when null
// comes back. The returned picture is the caller's to free.
Bitmap* Aufstellung_Spieldaten_Zeichnen(const std::vector<std::string>& text, Bitmap* alt,
                                        const std::vector<uint32_t>* text_karten) {
  Bitmap_Befreien(alt);
  if (text.empty()) return nullptr;
  // A line wider than the picture (clubs with names as long as a name may
  // be make the facts line so wide) goes on in the lines under it, in its
  // colour; a card stays with the first of them.
  std::vector<std::string> zeilen;
  // Grows with `zeilen`, one entry for each line pushed, so that cards stay beside their text
  // after wrapping.
  std::vector<uint32_t> karten_gebrochen;
  Font* schrift = Font_Get(4);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const uint32_t karte = text_karten && i < text_karten->size() ? (*text_karten)[i] : 0u;
    const std::string& zeile = text[i];
    // The text starts 4 pixels in, and 8 off the width leaves the same margin on the right: 502
    // pixels. Without a font nothing can be measured and lines stay whole.
    if (schrift == nullptr || zeile.empty() || Text_Breite(schrift, zeile.c_str()) <= SPIELDATEN_BREITE - 8) {
      zeilen.push_back(zeile);
      karten_gebrochen.push_back(karte);
      continue;
    }
    // The seven characters are "^c" and five digits. A line without a colour code hands nothing on
    // to its continuations.
    const std::string farbe_text = zeile.rfind("^c", 0) == 0 ? zeile.substr(0, 7) : std::string();
    const std::string umbrochen = Text_Umbrechen(schrift, zeile, SPIELDATEN_BREITE - 8);
    // Cuts at each "^l" and skips its two characters. von is 0 just for the first piece, which
    // already has its colour and keeps the card.
    for (std::size_t von = 0;;) {
      const std::size_t bis = umbrochen.find("^l", von);
      const std::string teil = umbrochen.substr(von, bis == std::string::npos ? std::string::npos : bis - von);
      zeilen.push_back(von == 0 ? teil : farbe_text + teil);
      karten_gebrochen.push_back(von == 0 ? karte : 0u);
      if (bis == std::string::npos) break;
      von = bis + 2;
    }
  }
  const std::vector<uint32_t>* karten = text_karten ? &karten_gebrochen : nullptr;
  // The extra row leaves space under the last base line: 10 lines give 154 pixels, with the last
  // base at 137.
  const int hoehe = (static_cast<int>(zeilen.size()) + 1) * SPIELDATEN_ZEILENHOEHE;
  Bitmap* b = Bitmap_Anlegen(SPIELDATEN_BREITE, hoehe, 16);
  if (!b) return nullptr;
  Bitmap_Rechteck_Fuellen(b, 0, 0, b->breite, b->hoehe, farbe(14, 24, 64));
  if (karten)
    for (std::size_t i = 0; i < zeilen.size() && i < karten->size(); ++i) {
      const uint32_t art = (*karten)[i];
      Bitmap* k = art != 0 ? karten_bild(art) : nullptr;
      if (k == nullptr) continue;
      int x = 0, y = 0;
      Spieldaten_Karte_Ort(art, static_cast<int>(i), &x, &y);
      Bitmap_Blit_Transparent(k, 0, 0, k->breite, k->hoehe, b, x, y);
      Bitmap_Befreien(k);
    }
  Font* f = Font_Get(4);
  // Without a font the picture is still returned, with background and cards but no text.
  if (!f) return b;
  for (std::size_t i = 0; i < zeilen.size(); ++i)
    if (!zeilen[i].empty())
      Text_Ausgabe(b, f, "%s", 4, static_cast<int32_t>(i + 1) * SPIELDATEN_ZEILENHOEHE - 3, zeilen[i].c_str());
  return b;
}

namespace {

// The track must be at least as tall as the slider, since std::clamp needs its lower bound not
// above the upper. With the default sizes the slider's top runs from 160 to 336.
void klemmen(Spieldaten_Scroll* s, int y) {
  s->regler_y = std::clamp(y, s->bahn_y, s->bahn_y + s->bahn_hoehe - s->regler_hoehe);
}

// Maps the slider's way onto the hidden part of the text. With the default track, a text of 500
// and a window of 100, a slider at 248 gives 88 / 176 * 400 = 200. The test of weg prevents a
// division by zero.
void versatz(Spieldaten_Scroll* s) {
  const int weg = s->bahn_hoehe - s->regler_hoehe;
  const int text = s->text_hoehe - s->fenster_hoehe;
  s->versatz = weg > 0 && text > 0
                   ? static_cast<float>(s->regler_y - s->bahn_y) / static_cast<float>(weg) * static_cast<float>(text)
                   : 0.0f;
}

}  // namespace

bool Scroll_Start(Spieldaten_Scroll* s, int maus_y) {
  if (!s || s->text_hoehe <= SPIELDATEN_SCROLL_AB) return false;
  // Keeps the distance between mouse and slider top so that the slider does not jump: gripped at
  // 260 with its top at 250, it stands at 260 when the mouse reaches 270.
  s->griff = maus_y - s->regler_y;
  klemmen(s, s->regler_y);
  s->aktiv = true;
  return true;
}

bool Scroll_Serve(Spieldaten_Scroll* s, int maus_y) {
  if (!s || !s->aktiv) return false;
  const int vorher = s->regler_y;
  klemmen(s, maus_y - s->griff);
  // At the end of the track further mouse movement changes nothing, and false tells the caller so.
  if (s->regler_y == vorher) return false;
  versatz(s);
  return true;
}

void Scroll_Stop(Spieldaten_Scroll* s) {
  // Position and offset stay as they are; only further moves by Scroll_Serve are blocked.
  if (s) s->aktiv = false;
}

void Scroll_Klemmen(Spieldaten_Scroll* s) {
  if (!s) return;
  // A text that does not scroll puts the slider at the top, which makes the offset computed below
  // 0.
  if (s->text_hoehe <= SPIELDATEN_SCROLL_AB) s->regler_y = s->bahn_y;
  klemmen(s, s->regler_y);
  versatz(s);
}
