// The manager's first match day in the whole program: his match is shown in
// the 2-D view, paced in real time, the players and the ball on the striped
// pitch, the camera after the ball; the other matches of the day run beside
// it; when the day is over every result is booked as the engine played it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "host/audio.h"
#include "host/skript.h"
#include "graphics/bitmap.h"
#include "graphics/font.h"
#include "graphics/text.h"
#include "graphics/sprite.h"
#include "match/spielfeld.h"
#include "match/spielfeld_schleife.h"
#include "match/spielfeld_szene.h"
#include "match/spielansicht.h"
#include "screens/matchview/spielszene.h"
#include "match/spielszene_ressourcen.h"
#include "match/spielszene_ereignisse.h"
#include "screens/matchview/stadion_szene.h"
#include "match/stadion_sound.h"
#include "screens/matchview/wettbewerb_liste.h"
#include "menu/liste_popup.h"
#include "menu/menue_kontextmenue.h"
#include "menu/menue.h"
#include "records/kalender.h"
#include "records/spiele.h"
#include "match/spieltag.h"
#include "records/wettbewerb.h"
#include "setup/zeit.h"
#include "support/programm.h"

namespace {

struct Tore {
  int heim = -1, gast = -1;
  bool elfmeter = false;  // decided in a shoot-out (of a cup)
};

using Paar = std::pair<int, int>;  // home and away club

struct Lauf {
  int schritt = 0;
  int team = -1;
  int32_t letzter_tag = -1;
  int blicke_gezeigt = 0;  // looks while the view showed a match
  int blicke_vier = 0;     // looks since the four views were set
  int geladen_seit = -1;
  int32_t erste_uhr = 0, letzte_uhr = 0;  // the shown match's clock
  int32_t kamera_min = 1 << 30, kamera_max = -(1 << 30);
  bool anstoss = false, strafraum = false, vier = false;
  bool meldung = false;        // an event's sentence stood in the message line
  int tribuenen_max = 0;       // the most spectators seated in the first view's stadium
  bool tribuenen = false;      // a window onto stands with spectators was captured
  int tribuenen_blicke = 0;    // looks without such a window
  int gross = 0;               // frames since the shown match's near stands were raised to levels 5 and 6
  int gross_bilder = 0;        // large stand pictures the view loaded for them
  bool gross_gesehen = false;  // one of them stood in the window (the picture is taken then)
  int ereignisse = 0;          // frames since the events window was asked for
  int ereignisse_zeilen = 0;   // goals and cards it listed when captured
  bool ereignisse_offen = false;
  int32_t ereignisse_hoehe = 0;  // its list's height then
  int vier_sichtbar = 0;
  // The page's pixels at the corners just outside the active view, and just
  // outside another view: only the active one wears the gold frame.
  std::vector<uint16_t> ecken_aktiv, ecken_andere;
  // The watched matches as the view counts and fetches them, those of them
  // found in a view, and a fetch of at most two.
  int beobachtet_anzahl = -1, beobachtet_geholt = -1, beobachtet_gefunden = 0, beobachtet_zwei = -1;
  bool leiste = false;            // the view had its name bar and both sides' pictures
  bool warten = false;            // the view asked to wait for the other matches at half-time
  int32_t gewuenscht = -1;        // the match the picker is asked for in the bottom left view
  int32_t vorher = -1;            // the match that view showed before
  int auswahl = 0;                // looks since the choice was made
  int32_t ausgewaehlt = -1;       // the match the view showed then
  int auswahl_aktiv = -1;         // the view that was active then
  int32_t tag_vier = -1;          // the day of the four views
  int wettbewerbe = -1;           // the competitions the picker listed
  std::map<Paar, Tore> engine;    // what the engine counted while it ran
  std::map<Paar, Tore> gebucht;   // what the matches' records hold
  std::map<Paar, bool> gezeigt;   // the match was watched
  bool daneben_gelaufen = false;  // another match of the day moved on while the view showed
  int menge_waehrend = 0;         // the crowd's loudest sample while the view showed the match
  int menge_danach = -1;          // the loudest sample once the view had ended
  int32_t satz_danach = 0;        // the crowd sound set then
};
Lauf lauf;

bool im_strafraum(const Spielfeld& s) {
  const Spielfeld_Akteur& b = s.akteur[AKTEUR_BALL];
  return b.y > 1388.0f && b.y < 5418.0f && (b.x < 1632.0f || b.x > SPIELFELD_LAENGE - 1632.0f) && b.x > 0.0f &&
         b.x < SPIELFELD_LAENGE;
}

// What the engine counted and what the match's record holds, look by look
// while the day runs; the last look before the day closes is what is booked.
void engine_merken() {
  if (!Spielfeld_Modul.initialisiert || !Spieltag_Initialisiert()) return;
  for (Liste_Element* e = Spielfeld_Modul.liste.naechstes; e; e = e->naechstes) {
    const auto* s = static_cast<const Spielfeld*>(e->daten);
    lauf.engine[{s->team[0], s->team[1]}] = {s->tore[0], s->tore[1]};
    lauf.gezeigt[{s->team[0], s->team[1]}] |= s->ansicht == 1;
    if (const Spiele_Spiel* satz = Spiele_Get_Spiel(s->spiel, true))
      lauf.gebucht[{satz->heim, satz->gast}] = {satz->tore_heim, satz->tore_gast,
                                                (satz->flags & SPIEL_NACH_ELFMETERN) != 0};
  }
}

// Four of the day's running matches into the views, the manager's first, as
// the player picks them in a frame: the views are set up and their matches
// watched at once.
void vier_ansichten() {
  Spielfeld* spiele[4] = {Spielansichten[0].Spielfeld, nullptr, nullptr, nullptr};
  int n = 1;
  for (Liste_Element* e = Spielfeld_Modul.liste.naechstes; e && n < 4; e = e->naechstes) {
    auto* s = static_cast<Spielfeld*>(e->daten);
    if (s != spiele[0] && s->aktiv && !s->beendet) spiele[n++] = s;
  }
  Spielszene_Ansichten_Setzen(spiele, n);
  Spielszene_Sichtbarkeit();
  Spielszene_Ansicht_Einrichten();
  Spielszene_Beobachtet_Setzen();
}

void runde_beenden() {
  lauf.letzter_tag = Kalender_Get_Tag();
  testhilfe::klicken(580, 460);
}

// The shown match in the first view, or null.
Spielfeld* gezeigt() {
  if (!Spielszene_Geladen() || !Spielfeld_Echtzeit()) return nullptr;
  Spielfeld* s = Spielansichten[0].Spielfeld;
  return s != nullptr && Spielansichten[0].Sichtbar ? s : nullptr;
}

// The loudest sample of the next frames the mixer plays.
int lautester(int frames) {
  int m = 0;
  for (int16_t v : host::audio_capture(frames)) m = std::max(m, std::abs(static_cast<int>(v)));
  return m;
}

// The popup as the player sees it: its width and each entry's row (the
// baseline the list puts its text on), as the popup lays them out.
struct Plan {
  int w = 0;
  std::vector<int> zeile;
};
Plan plan(const Menue_Kontextmenue& k, bool unter) {
  Font* f = Font_Get(0);
  Plan p;
  int breit = k.titel ? static_cast<int>(Text_Breite(f, k.titel)) : 0;
  int y = k.titel ? 36 : 16;
  for (int i = 0; i < KONTEXT_EINTRAEGE; ++i) {
    p.zeile.push_back(-1);
    if (!k.text[i]) continue;
    breit = std::max(breit, static_cast<int>(Text_Breite(f, k.text[i])));
    p.zeile[static_cast<std::size_t>(i)] = y;
    y += 13;
  }
  p.w = breit + (unter ? 30 : 45);
  return p;
}

// A right click in the bottom left view, and in the picker a running match
// other than that view's own, one that no view shows where the day has one
// (a small league's day may have no more matches than views): the player's
// way of putting another match into a view.
void spiel_waehlen() {
  static Menue_Kontextmenue liste;
  const Spielansicht& a = Spielansichten[2];
  lauf.vorher = a.Spiel_Id;
  const int wettbewerbe = Liste_Wettbewerbe_Fuellen(&liste, a.Spiel_Id);
  lauf.wettbewerbe = wettbewerbe;
  int w = -1, k = -1;
  for (int runde = 0; runde < 2 && k < 0; ++runde) {
    for (int c = 0; c < wettbewerbe && k < 0; ++c) {
      const Menue_Kontextmenue* spiele = Liste_Wettbewerbe_Spiele(&liste, c);
      for (int i = 0; spiele != nullptr && i < KONTEXT_EINTRAEGE && k < 0; ++i) {
        if (!spiele->text[i] || !(spiele->status[i] & EINTRAG_AN) || spiele->index_1[i] == a.Spiel_Id) continue;
        bool gezeigt = false;
        for (const Spielansicht& b : Spielansichten) gezeigt |= b.Spiel_Id == spiele->index_1[i];
        if (!gezeigt || runde == 1) w = c, k = i;
      }
    }
  }
  if (k < 0) return;
  const Menue_Kontextmenue* spiele = Liste_Wettbewerbe_Spiele(&liste, w);
  lauf.gewuenscht = spiele->index_1[k];
  const Plan p = plan(liste, false);
  const Plan up = plan(*spiele, true);
  const int mx = 60, my = 300;
  const int x = mx - 20, y = my - 20;
  const int zeile = p.zeile[static_cast<std::size_t>(w)];
  const int ux = x + p.w, uy = y + zeile - 10 - 6;
  host::skript::maus_bewegen(mx, my);
  host::skript::warten(20);
  host::skript::maustaste(2, true);
  for (int i = 0; i < 15; ++i) host::skript::warten(10);
  host::skript::maustaste(2, false);
  host::skript::warten(40);
  // Resting on the competition opens its matches beside it.
  host::skript::maus_bewegen(x + p.w / 2, y + zeile - 4);
  host::skript::warten(POPUP_UNTERMENUE_MS + 50);
  host::skript::maus_bewegen(ux + up.w / 2, uy + up.zeile[static_cast<std::size_t>(k)] - 4);
  testhilfe::bild("spielansicht_auswahl.png");
  host::skript::maustaste(1, true);
  host::skript::maustaste(1, false);
}

// The spectators seated where the first view's window looks.
int im_fenster(const Spielfeld& s) {
  const Stadion_Szene& z = Stadion_Szene_Holen(0);
  const int32_t sx = s.Scroll_Position[0], sy = s.Scroll_Position[1];
  int n = 0;
  for (int i = 0; i < z.Anzahl; ++i)
    n += z.Liste[i].X >= sx && z.Liste[i].X < sx + 640 && z.Liste[i].Y >= sy + 20 && z.Liste[i].Y < sy + 480;
  return n;
}

// A large stand's picture of sector k lies partly in the first view's window.
bool gross_im_fenster(const Spielfeld& s, int k) {
  const Sprite* b = Stadion_Gross_Bild(0, k);
  int32_t x = 0, y = 0;
  if (b == nullptr || !Stadion_Gross_Ort(k, s.Ansicht_Gedreht != 0, nullptr, &x, &y)) return false;
  x += b->hotspot_x, y += b->hotspot_y;
  const int32_t sx = s.Scroll_Position[0], sy = s.Scroll_Position[1];
  return x < sx + 620 && x + b->breite > sx + 20 && y < sy + 460 && y + b->hoehe > sy + 20;
}

int gelistete_ereignisse(const Spielfeld& s) {
  int n = 0;
  Spiele_Ereignis_Daten e{};
  if (Spiele_Get_Spiel(s.spiel, false) == nullptr) return 0;
  for (bool da = Spiele_Erstes_Ereignis(s.spiel, &e); da; da = Spiele_Naechstes_Ereignis(&e))
    n += Ereignisse_Gelistet(static_cast<uint32_t>(e.code));
  return n;
}

// The stands of the first view's stadium: a window onto seated spectators,
// then the club's near stands raised to the largest models. True once both
// were seen.
bool tribuenen_beobachten(Spielfeld* s) {
  if (!lauf.tribuenen && im_fenster(*s) >= 15) {
    lauf.tribuenen = true;
    testhilfe::bild("spielansicht_tribuenen.png");
  } else if (!lauf.tribuenen && ++lauf.tribuenen_blicke == 3000) {
    // The crowd sits behind the lines, mostly beyond where the camera looks:
    // a thin house may never put fifteen of it in the window. The match is
    // then played before a full house, its scene built anew.
    for (int32_t& f : s->publikum_fuellung) f = 100;
    Spielansichten[0].Eingerichtet = 0;
  } else if (lauf.tribuenen && lauf.gross == 0) {
    // The stadium as it stands once the club has built its near stands
    // up to the largest models: the view builds its scene anew.
    const int8_t stufe[6] = {3, 3, 6, 6, 5, 5};
    for (int i = 0; i < 6; ++i) s->tribuene_stufe[i] = stufe[i];
    Spielansichten[0].Eingerichtet = 0;
    lauf.gross = 1;
  } else if (lauf.gross > 0 && lauf.gross < 1000 && ++lauf.gross > 3) {
    // The pictures come with the rebuilt scene; whether the camera looks
    // at a near stand depends on where the ball goes, so the picture is
    // taken when one is in the window, or after a while without.
    if (lauf.gross == 4)
      for (int k = 2; k <= 5; ++k) lauf.gross_bilder += Stadion_Gross_Bild(0, k) != nullptr;
    for (int k = 2; k <= 5; ++k) lauf.gross_gesehen |= Stadion_Sektor_Sichtbar(s, k) && gross_im_fenster(*s, k);
    if (lauf.gross_gesehen || lauf.gross > 900) {
      testhilfe::bild("spielansicht_tribuenen_gross.png");
      lauf.gross = 1000;
    }
  }
  return lauf.gross >= 1000;
}

bool weiter() {
  const bool neuer_zug = testhilfe::am_zug() && Kalender_Get_Tag() != lauf.letzter_tag;
  switch (lauf.schritt) {
    case 0:  // the menus come back on the club's match days
      if (!neuer_zug) return true;
      lauf.team = Menue_Screen.manager;
      Zeit_Set_Menue_Rueckkehr(RUECKKEHR_EIGENES_SPIEL);
      runde_beenden();
      lauf.schritt = 1;
      return true;
    case 1: {  // the first match day: the whole of it, shown
      // It is over when the manager's next turn comes. With the menus back
      // only on the club's match days that turn mostly falls on his next
      // match day, whose matches are set up already: a turn on a day without
      // matches would come at the season's end only.
      if (lauf.geladen_seit >= 0 && neuer_zug) {
        runde_beenden();
        lauf.schritt = 2;
        return true;
      }
      if (neuer_zug) {
        runde_beenden();  // a turn before the match day
        return true;
      }
      engine_merken();
      Spielfeld* s = gezeigt();
      if (s == nullptr) {
        // The first look after the view has ended: the stands fall silent.
        if (lauf.geladen_seit >= 0 && lauf.menge_danach < 0 && !Spielszene_Geladen()) {
          lauf.menge_danach = lautester(4410);
          lauf.satz_danach = Stadion_Soundsatz_Aktuell();
        }
        return true;
      }
      ++lauf.blicke_gezeigt;
      // The mix moves on with the match, so that nothing of it is left over.
      lauf.menge_waehrend = std::max(lauf.menge_waehrend, lautester(441));
      if (lauf.geladen_seit < 0) {
        lauf.geladen_seit = lauf.blicke_gezeigt;
        lauf.erste_uhr = s->startzeit;
      }
      lauf.letzte_uhr = s->startzeit;
      lauf.warten |= std::string(Spielansichten[0].Meldung) == SPIELFELD_WARTEN_TEXT;
      {
        const Spielansicht& a = Spielansichten[0];
        lauf.leiste |= a.Namensleiste != nullptr && a.Namensleiste->breite == a.Breite &&
                       a.Namensleiste->hoehe == ANSICHT_NAMENSLEISTE_HOEHE && a.Team_Bild[0] != nullptr &&
                       a.Team_Bild[1] != nullptr;
      }
      for (Liste_Element* e = Spielfeld_Modul.liste.naechstes; e; e = e->naechstes) {
        const auto* m = static_cast<const Spielfeld*>(e->daten);
        if (m->ansicht == 0 && m->minute >= 3 && s->minute >= 3) lauf.daneben_gelaufen = true;
      }
      lauf.kamera_min = std::min(lauf.kamera_min, s->Scroll_Position[0]);
      lauf.kamera_max = std::max(lauf.kamera_max, s->Scroll_Position[0]);
      lauf.tribuenen_max = std::max(lauf.tribuenen_max, static_cast<int>(Stadion_Szene_Holen(0).Anzahl));
      if (!lauf.meldung && Spielansichten[0].Meldung[0] != '\0' &&
          static_cast<uint32_t>(s->startzeit) - Spielansichten[0].Meldung_Zeit < 1000) {
        lauf.meldung = true;
        testhilfe::bild("spielansicht_meldung.png");
      }
      tribuenen_beobachten(s);
      // The events window, as the menu column's button asks for it, once the
      // match has a goal or a card (or late in the match without one).
      if (lauf.ereignisse == 0 && lauf.anstoss && (gelistete_ereignisse(*s) > 0 || s->minute >= 80)) {
        Spielszene.Menue_Befehl = 2;
        lauf.ereignisse = 1;
      } else if (lauf.ereignisse > 0 && lauf.ereignisse < 1000 && ++lauf.ereignisse == 30) {
        lauf.ereignisse_zeilen = gelistete_ereignisse(*s);
        lauf.ereignisse_offen = Spielansichten[0].Ticker_An != 0;
        lauf.ereignisse_hoehe = Ereignisse_Fenster_Holen().listen_hoehe;
        testhilfe::bild("spielansicht_ereignisse.png");
      } else if (lauf.ereignisse == 31 + 10) {
        Spielszene.Menue_Befehl = 2;  // closed again for the pictures that follow
        lauf.ereignisse = 1000;
      }
      if (!lauf.anstoss && lauf.blicke_gezeigt - lauf.geladen_seit > 60) {
        lauf.anstoss = true;
        testhilfe::bild("spielansicht_anstoss.png");
      } else if (lauf.anstoss && !lauf.strafraum && s->minute >= 2 && im_strafraum(*s)) {
        lauf.strafraum = true;
        testhilfe::bild("spielansicht_strafraum.png");
      }
      return true;
    }
    case 2: {  // a later match day with more matches: four of them in the views
      if (neuer_zug) {
        runde_beenden();
        return true;
      }
      Spielfeld* s = gezeigt();
      if (s == nullptr || s->minute < 3) return true;
      if (!lauf.vier) {
        int laufend = 0;
        for (Liste_Element* e = Spielfeld_Modul.liste.naechstes; e; e = e->naechstes)
          laufend += static_cast<Spielfeld*>(e->daten)->aktiv;
        if (laufend < 4) return true;
        lauf.vier = true;
        vier_ansichten();
        return true;
      }
      if (++lauf.blicke_vier < 80) return true;
      for (const Spielansicht& a : Spielansichten) lauf.vier_sichtbar += a.Sichtbar && a.Spielfeld != nullptr;
      {
        // The watched matches are the views' matches, all and no other.
        Spielfeld* beobachtet[SPIELANSICHTEN + 4] = {};
        lauf.beobachtet_anzahl = Spielszene_Anzahl_Beobachtet();
        lauf.beobachtet_geholt = Spielszene_Beobachtete_Holen(beobachtet, SPIELANSICHTEN + 4);
        Spielfeld* zwei[2] = {};
        lauf.beobachtet_zwei = Spielszene_Beobachtete_Holen(zwei, 2);
        for (const Spielansicht& a : Spielansichten)
          if (a.Sichtbar && a.Spielfeld != nullptr)
            lauf.beobachtet_gefunden += std::count(beobachtet, beobachtet + lauf.beobachtet_geholt, a.Spielfeld) == 1;
      }
      testhilfe::bild("spielansicht_vier.png");
      host::skript::aufruf([] {
        const std::vector<uint16_t> seite = host::skript::seite();
        const int aktiv = Spielszene_Aktive_Ansicht();
        if (seite.size() != 640u * 480u || aktiv < 0) return;
        for (int i = 0; i < SPIELANSICHTEN; ++i) {
          const Spielansicht& a = Spielansichten[i];
          if (!a.Sichtbar || (i != aktiv && !lauf.ecken_andere.empty())) continue;
          std::vector<uint16_t>& ecken = i == aktiv ? lauf.ecken_aktiv : lauf.ecken_andere;
          for (const int32_t x : {a.X - 1, a.X + a.Breite - 2})
            for (const int32_t y : {a.Y - 1, a.Y + a.Hoehe - 1}) ecken.push_back(seite[y * 640 + x]);
        }
      });
      lauf.schritt = 3;
      return true;
    }
    case 3:  // the picker puts another of the day's matches into a view
      if (++lauf.blicke_vier < 100) return true;
      spiel_waehlen();
      lauf.schritt = 4;
      return true;
    case 4:
      if (++lauf.auswahl == 40) {
        lauf.ausgewaehlt = Spielansichten[2].Spiel_Id;
        lauf.auswahl_aktiv = Spielszene_Aktive_Ansicht();
      }
      if (lauf.auswahl < 60) return true;
      if (lauf.gross >= 1000) return false;
      lauf.tag_vier = Kalender_Get_Tag();
      lauf.schritt = 5;
      return true;
    default: {  // not every match has filled stands in the window: later match days, one view each
      if (neuer_zug) {
        runde_beenden();
        return true;
      }
      Spielfeld* s = gezeigt();
      if (s == nullptr || Kalender_Get_Tag() == lauf.tag_vier) return true;
      return !tribuenen_beobachten(s);
    }
  }
}

TEST(SpielansichtProgramm, TheManagersMatchIsShownAndItsResultBookedAsTheEnginePlayedIt) {
  lauf = Lauf{};
  host::audio_capture_begin();
  // An outer bound on the frames: how many match days pass before a view
  // looks onto filled stands depends on the season's course.
  const testhilfe::Programmlauf l = testhilfe::schrittweise_laufen_lassen("spielansicht", &weiter, 1200000);
  // No internal error text reached a page of the run.
  EXPECT_TRUE(l.fehlertexte.empty()) << l.fehlertexte.front();
  host::audio_capture_end();
  ASSERT_EQ(l.ergebnis, 0) << l.log.substr(l.log.size() > 4000 ? l.log.size() - 4000 : 0);
  ASSERT_GE(lauf.schritt, 4) << "the view never showed the manager's match through a day";
  EXPECT_TRUE(lauf.anstoss);
  EXPECT_TRUE(lauf.strafraum);
  EXPECT_EQ(lauf.vier_sichtbar, 4);
  // The active view's frame: its light gold corners (the demo's mark of the
  // active quarter view), on no other view.
  constexpr uint16_t kEckeHell = (255 >> 3) << 11 | (236 >> 2) << 5 | (150 >> 3);
  ASSERT_EQ(lauf.ecken_aktiv.size(), 4u);
  for (const uint16_t p : lauf.ecken_aktiv) EXPECT_EQ(p, kEckeHell);
  for (const uint16_t p : lauf.ecken_andere) EXPECT_NE(p, kEckeHell);
  EXPECT_EQ(lauf.beobachtet_anzahl, 4);
  EXPECT_EQ(lauf.beobachtet_geholt, 4);
  EXPECT_EQ(lauf.beobachtet_gefunden, 4);
  EXPECT_EQ(lauf.beobachtet_zwei, 2);
  // The picker put the chosen match into the view it was opened over, and
  // that view took the input.
  ASSERT_GE(lauf.gewuenscht, 0) << "no running match to pick in " << lauf.wettbewerbe << " competitions";
  EXPECT_NE(lauf.gewuenscht, lauf.vorher);
  EXPECT_EQ(lauf.ausgewaehlt, lauf.gewuenscht);
  EXPECT_EQ(lauf.auswahl_aktiv, 2);
  // The engine's events reached the message line; the home stadium's stands
  // were filled with spectators and the window looked onto them.
  EXPECT_TRUE(lauf.meldung);
  EXPECT_TRUE(lauf.leiste);
  // Its players off at the whistle, the view waits for the day's other matches.
  EXPECT_TRUE(lauf.warten);
  // The events window opened from the menu command over the shown match
  // and sized its list to what the match's record held.
  EXPECT_TRUE(lauf.ereignisse_offen);
  // (The engine may add an event between the drawn frame and the count.)
  EXPECT_GE(lauf.ereignisse_hoehe, EREIGNISSE_LEER_HOEHE);
  EXPECT_LE(lauf.ereignisse_hoehe, Ereignisse_Listen_Hoehe(lauf.ereignisse_zeilen));
  EXPECT_GT(lauf.tribuenen_max, 0);
  EXPECT_TRUE(lauf.tribuenen);
  // Raised to levels 5 and 6, the four near sides show their large stands.
  EXPECT_EQ(lauf.gross_bilder, 4);
  // Real time: the match's clock ran on while the view showed it, and the
  // camera went with the ball across the pitch.
  EXPECT_GT(lauf.letzte_uhr - lauf.erste_uhr, 60 * 1000);
  EXPECT_GT(lauf.kamera_max - lauf.kamera_min, 300);
  EXPECT_TRUE(lauf.daneben_gelaufen);
  // The stands are heard while the match is shown, and fall silent with the view.
  EXPECT_GT(lauf.menge_waehrend, 100);
  EXPECT_EQ(lauf.menge_danach, 0);
  EXPECT_EQ(lauf.satz_danach, -1);
  ASSERT_FALSE(lauf.engine.empty());
  int gezeigte = 0;
  for (const auto& [paar, tore] : lauf.engine) {
    SCOPED_TRACE(std::to_string(paar.first) + " - " + std::to_string(paar.second));
    ASSERT_EQ(lauf.gebucht.count(paar), 1u);
    gezeigte += lauf.gezeigt[paar];
    // A match nobody watched has its shoot-out drawn by the match day, into
    // the record only; the watched one plays it in the engine.
    if (lauf.gebucht[paar].elfmeter && !lauf.gezeigt[paar]) continue;
    EXPECT_EQ(lauf.gebucht[paar].heim, tore.heim);
    EXPECT_EQ(lauf.gebucht[paar].gast, tore.gast);
  }
  EXPECT_GE(gezeigte, 1);
  EXPECT_EQ(l.log.find("Spieltag_Run: sp==NULL!"), std::string::npos);
}

}  // namespace
