// A shown match in the whole program, as a manager plays it: he pauses it from
// the menu column, right-clicks one of his players on the pitch and marks him
// from the player's menu ("Status", "Spieler markieren"); he lets the match
// run on and reads in the view's message line the goals of the other matches
// he follows beside it, on his next match days too should that day's stay
// goalless (whether one scores is the dice's affair). No internal error text
// reaches a page meanwhile (the program runs check every drawn text), and the
// log tells of no fault at the kick-off.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "graphics/font.h"
#include "graphics/text.h"
#include "host/cp1252.h"
#include "host/skript.h"
#include "match/spielansicht.h"
#include "match/spielfeld.h"
#include "match/spielfeld_abfragen.h"
#include "match/spielfeld_szene.h"
#include "match/spielszene_ressourcen.h"
#include "records/spieler.h"
#include "records/team.h"
#include "records/wert_zugriff.h"
#include "screens/matchview/spielszene.h"
#include "screens/matchview/spielszene_akteure.h"
#include "screens/matchview/spielszene_panels.h"
#include "support/programm.h"
#include "support/teamscreen_weg.h"

namespace {

using testhilfe::halten;

struct Lauf {
  testhilfe::Spielweg weg;
  int schritt = 0;
  int warten = 0;
  Spielfeld* spiel = nullptr;      // the shown match
  int seite = -1;                  // the manager's side in it
  int kandidat = 0;                // the own player the pointer tries next
  int probe = 0;                   // the pointer's try on him
  int32_t gezeigt = -1;            // the player the pointer found
  int32_t maus_x = 0, maus_y = 0;  // where the pointer was put last
  bool pausiert = false;
  uint8_t markiert_vorher = 0, markiert_nachher = 0;
  int gefolgt = 0;  // matches followed beside the shown one
  int tage = 0;     // turns ended while waiting for a followed match's goal
  bool gemeldet = false;
  std::string meldung;
  std::string erwartet_anfang;  // "home-away " of the match that scored
};
Lauf lauf;

Spielansicht& ansicht() { return Spielansichten[0]; }

// Where an actor stands on the page in the first view.
void auf_der_seite(const Spielfeld& s, int32_t i, int32_t* x, int32_t* y) {
  const Spielansicht& a = ansicht();
  int32_t ox = 0, oy = 0;
  Spielszene_Fenster(a.Typ, s.Scroll_Position[0], s.Scroll_Position[1], &ox, &oy);
  const int32_t teil = a.Typ == ANSICHT_VOLL ? 1 : 2;
  *x = a.X + s.akteur[i].bild_x / teil - ox;
  *y = a.Y + s.akteur[i].bild_y / teil - oy;
}

bool sichtbar(int32_t x, int32_t y) {
  const Spielansicht& a = ansicht();
  return x > a.X + 20 && x < a.X + a.Breite - 20 && y > a.Y + 60 && y < a.Y + a.Hoehe - 40;
}

// The player's menu as the popup lays it out at a right click at (mx, my):
// 20 pixels up and left of the pointer, kept on the page; "Status" is its
// first row, and the submenu opens beside it, its first row level with it.
void menue_klicken(int32_t index, int32_t mx, int32_t my, int eintrag) {
  static const char* const kStatus[4] = {"Manndeckung aufheben", "Raum zurücksetzen", "Auswechslung stoppen",
                                         "Spieler markieren"};
  Font* f = Font_Get(0);
  const char* name = Spieler_String(SP_NAME, lauf.spiel->spieler[index].nummer, nullptr, WERT_LESEN);
  const std::string titel = std::string("Spieler ") + (name != nullptr ? name : "");
  const int32_t breit = std::max({Text_Breite(f, titel.c_str()), Text_Breite(f, "Status"), Text_Breite(f, "Aufgaben")});
  const int32_t w = breit + 45, h = 32 + 2 * 13;
  int32_t x = std::max(mx - 20, 0), y = std::max(my - 20, 0);
  if (x + w > 640) x = 640 - w;
  if (y + h > 480) y = 480 - h;
  int32_t unter_breit = 0;
  for (const char* t : kStatus) unter_breit = std::max(unter_breit, Text_Breite(f, veltra::utf8_to_cp1252(t).c_str()));
  const int32_t uw = unter_breit + 30;
  const int32_t ux = x + w + uw > 640 ? x - uw : x + w;
  const int32_t zeile = y + 32;
  halten(mx, my, 2);                      // his menu
  halten(x + 30, zeile);                  // "Status"
  halten(ux + 20, zeile + 13 * eintrag);  // the entry
}

// The other running matches of the day are followed beside the shown one, as
// the match day follows a manager's further matches (the shown one has view 1).
void anderen_folgen() {
  for (Liste_Element* e = Spielfeld_Modul.liste.naechstes; e != nullptr; e = e->naechstes) {
    auto* s = static_cast<Spielfeld*>(e->daten);
    if (!s->aktiv || s->beendet || s->ansicht != 0) continue;
    Spielfeld_Ansicht_Setzen(s->spiel, 2);
    ++lauf.gefolgt;
  }
}

// A goal line of a followed match stands in the view's message line.
bool tor_gemeldet() {
  const std::string m = ansicht().Meldung;
  if (m.find(veltra::utf8_to_cp1252(" für ")) == std::string::npos) return false;
  for (Liste_Element* e = Spielfeld_Modul.liste.naechstes; e != nullptr; e = e->naechstes) {
    const auto* s = static_cast<const Spielfeld*>(e->daten);
    if (s->ansicht != 2 || s->tore[0] + s->tore[1] == 0) continue;
    const std::string anfang = std::string(Team_Name(s->team[0])) + "-" + Team_Name(s->team[1]) + " ";
    if (m.rfind(anfang, 0) == 0) {
      lauf.meldung = m;
      lauf.erwartet_anfang = anfang;
      return true;
    }
  }
  return false;
}

bool weiter() {
  switch (lauf.schritt) {
    case 0: {  // his match runs in the view: he pauses it from the menu column
      if (testhilfe::runde_beendet(lauf.weg) || lauf.weg.letzter_tag < 0) return true;
      Spielfeld* s = testhilfe::gezeigtes_spiel();
      if (s == nullptr || s->minute < 3 || Spielszene.Ansicht_Zustand != ANSICHT_SZENE) return true;
      lauf.spiel = s;
      lauf.seite = ansicht().Eigene_Seite;
      if (lauf.seite < 0) return false;
      halten(MENUE_SPALTE_X + 14, Menue_Knopf_Y[8] + 14);
      lauf.schritt = 1;
      return true;
    }
    case 1: {  // paused: the pointer looks for one of his players on the pitch
      if (host::skript::offen() > 0) return true;
      if (!Spielfeld_Modul.werte.Pause) return ++lauf.warten < 20000;
      lauf.pausiert = true;
      if (lauf.gezeigt >= 0) {
        lauf.schritt = 2;
        return true;
      }
      const Spielfeld& s = *lauf.spiel;
      // Whom the last try found.
      for (int k = 0; k < 16; ++k) {
        const int32_t i = lauf.seite * 16 + k;
        if (ansicht().Anzeige_Bits[i] & ANZEIGE_ZEIGER) lauf.gezeigt = i;
      }
      if (lauf.gezeigt >= 0 && Spielszene.Ueber_Spieler) return true;
      lauf.gezeigt = -1;
      for (uint8_t& b : ansicht().Anzeige_Bits) b = static_cast<uint8_t>(b & ~ANZEIGE_ZEIGER);
      while (lauf.kandidat < 16) {
        const int32_t i = lauf.seite * 16 + lauf.kandidat;
        int32_t x = 0, y = 0;
        auf_der_seite(s, i, &x, &y);
        if ((s.spieler[i].status & SPIELER_AUF_DEM_FELD) && s.akteur[i].aktiv && sichtbar(x, y) && lauf.probe < 5) {
          lauf.maus_x = x, lauf.maus_y = y - 6 * lauf.probe;
          host::skript::maus_bewegen(lauf.maus_x, lauf.maus_y);
          host::skript::warten(150);
          ++lauf.probe;
          return true;
        }
        ++lauf.kandidat;
        lauf.probe = 0;
      }
      return false;  // none of his players could be pointed at
    }
    case 2: {  // his menu: "Status", "Spieler markieren"
      const int32_t i = lauf.gezeigt;
      lauf.markiert_vorher = lauf.spiel->spieler[i].markiert;
      testhilfe::bild("spielansicht_pause_spieler.png");
      menue_klicken(i, lauf.maus_x, lauf.maus_y, 3);
      lauf.schritt = 3;
      return true;
    }
    case 3:  // the mark stands; the match runs on, the other matches followed
      if (host::skript::offen() > 0) return true;
      lauf.markiert_nachher = lauf.spiel->spieler[lauf.gezeigt].markiert;
      testhilfe::bild("spielansicht_spieler_markiert.png");
      anderen_folgen();
      if (lauf.gefolgt == 0) return false;
      halten(MENUE_SPALTE_X + 14, Menue_Knopf_Y[8] + 14);
      lauf.schritt = 4;
      return true;
    case 4: {  // a goal of a followed match is announced in the view; a day
               // whose followed matches stay goalless leads to his next
               // match, whose other matches are followed in turn
      if (tor_gemeldet()) {
        lauf.gemeldet = true;
        testhilfe::bild("spielansicht_tor_anderes_spiel.png");
        return false;
      }
      if (testhilfe::runde_beendet(lauf.weg)) return ++lauf.tage < 60;
      if (testhilfe::gezeigtes_spiel() != nullptr) anderen_folgen();
      return true;
    }
    default: return false;
  }
}

TEST(SpielansichtKontextProgramm, APausedPlayerIsMarkedFromHisMenuAndAFollowedMatchsGoalIsAnnounced) {
  lauf = Lauf{};
  const testhilfe::Programmlauf l = testhilfe::schrittweise_laufen_lassen("spielansicht_kontext", &weiter, 400000);
  ASSERT_EQ(l.ergebnis, 0) << l.log.substr(l.log.size() > 4000 ? l.log.size() - 4000 : 0);
  ASSERT_TRUE(lauf.pausiert) << "the match was never paused; step " << lauf.schritt;
  ASSERT_GE(lauf.gezeigt, 0) << "no own player could be pointed at";
  EXPECT_EQ(lauf.gezeigt / 16, lauf.seite);
  EXPECT_NE(lauf.markiert_vorher, lauf.markiert_nachher) << "the menu did not mark the player";
  ASSERT_GT(lauf.gefolgt, 0);
  EXPECT_TRUE(lauf.gemeldet) << "no goal of a followed match reached the message line";
  EXPECT_NE(lauf.meldung.find(".Min "), std::string::npos) << lauf.meldung;
  EXPECT_TRUE(l.fehlertexte.empty()) << l.fehlertexte.front();
  // The view draws each side's shirt with no player on it: no fault for the
  // log at the kick-off.
  EXPECT_EQ(l.log.find("spnr = -1"), std::string::npos);
}

}  // namespace
