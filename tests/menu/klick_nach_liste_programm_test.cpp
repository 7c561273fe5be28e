// A click right after a menu list in the whole program, as a player makes it:
// a list whose choice keeps it open (when the menus come back), or one whose
// submenu is still open, stands on the screen when the player goes on with
// his next click. That click is his own: "Weiter" right after choosing on the
// club name's menu, or on the frame's options menu, ends the turn at once;
// an entry of the options menu chosen while another entry's submenu is still
// open runs at once; "Weiter" pressed and held beside a list that a left click
// on the mail page opened ends the turn too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/font.h"
#include "graphics/text.h"
#include "host/skript.h"
#include "menu/liste_popup.h"
#include "menu/menue.h"
#include "menu/menue_kontextmenue.h"
#include "menu/menue_optionen.h"
#include "menu/menue_requester.h"
#include "records/kalender.h"
#include "setup/zeit.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;

// Where a list stands and its rows, as the list lays them out: opened at
// (mx, my) for a main list, beside its parent's row for a submenu.
struct Liste_Lage {
  int x = 0, y = 0, w = 0;
  std::vector<int> zeile;  // baseline per entry, -1 without a row
};

Liste_Lage lage(const Menue_Kontextmenue& k, bool unter, int x = 0, int y = 0) {
  Font* f = Font_Get(0);
  Liste_Lage l;
  int breit = k.titel && f ? Text_Breite(f, k.titel) : 0;
  int zeile = k.titel ? 36 : 16, h = k.titel ? 32 : 13;
  for (int i = 0; i < KONTEXT_EINTRAEGE; ++i) {
    l.zeile.push_back(-1);
    if (!k.text[i]) continue;
    if (f) breit = std::max(breit, static_cast<int>(Text_Breite(f, k.text[i])));
    l.zeile[i] = zeile;
    const int mehr = (k.status[i] & EINTRAG_TRENNER) ? 8 : 0;
    zeile += 13 + mehr, h += 13 + mehr;
  }
  l.w = breit + (unter ? 30 : 45);
  l.x = unter ? x : std::min(std::max(x - 20, 0), 636 - l.w);
  l.y = unter ? y : std::min(std::max(y - 20, 0), 476 - h);
  return l;
}

// A submenu beside its parent's entry: on its right where there is room,
// else on its left, six pixels above the entry's row.
Liste_Lage untermenue_lage(const Menue_Kontextmenue& k, const Liste_Lage& eltern, int eintrag) {
  Liste_Lage u = lage(k, true);
  u.x = eltern.x + eltern.w + u.w <= 636 ? eltern.x + eltern.w : eltern.x - u.w;
  u.y = eltern.y + eltern.zeile[eintrag] - 10 - 6;
  return u;
}

// The middle of an entry's row.
int zeile_x(const Liste_Lage& l) { return l.x + l.w / 2; }
int zeile_y(const Liste_Lage& l, int eintrag) { return l.y + l.zeile[eintrag] - 4; }

// A quick click, the pointer arriving 30 ms before the press.
void schnell_klicken(int x, int y) {
  skript::maus_bewegen(x, y);
  skript::warten(30);
  skript::maustaste(1, true);
  skript::maustaste(1, false);
}

constexpr int kWeiterX = 580, kWeiterY = 460;
// Where the options menu opens: on no icon of the start menu's page.
constexpr int kLeerX = 300, kLeerY = 100;
constexpr int kEintragEinblenden = 12, kEintragHilfe = 14, kEintragBeenden = 18;
// The mail page's recipients button, which the turn opens on.
constexpr int kAnAlleX = 191, kAnAlleY = 394;

struct Lauf {
  int schritt = 0;
  int blicke = 0;
  int32_t tag = -1;          // the day of the turn the case began on
  uint32_t geklickt_um = 0;  // when its click was made
  std::vector<std::string> ergebnisse;
};
Lauf lauf;

// The options menu opened on the empty page, the pointer resting on one of
// its entries until its submenu opens.
Liste_Lage optionen_mit_untermenue(int eintrag) {
  testhilfe::rechts_klicken(kLeerX, kLeerY);
  const Menue_Kontextmenue& optionen = *Menue_Optionen_Kontextmenue();
  const Liste_Lage l = lage(optionen, false, kLeerX, kLeerY);
  skript::maus_bewegen(zeile_x(l), zeile_y(l, eintrag));
  skript::warten(POPUP_UNTERMENUE_MS + 100);
  return l;
}

// The turn ended by the click: a later day, or the day's turn is over.
bool weiter_gewirkt() { return !testhilfe::am_zug() || Kalender_Get_Tag() != lauf.tag; }

// The case's click is given its time (the list closes 400 ms after the
// pointer left it); then what it did is written down.
bool nachsehen(const char* fall, bool (*gewirkt)()) {
  if (gewirkt()) {
    lauf.ergebnisse.push_back(std::string(fall) + ": ok");
    return true;
  }
  if (skript::uhr() - lauf.geklickt_um < 2000) return false;
  lauf.ergebnisse.push_back(std::string(fall) + ": the click did nothing");
  return true;
}

bool schritt() {
  if (testhilfe::blicke_erschoepft(lauf.blicke)) return false;
  if (skript::offen() != 0) return true;
  switch (lauf.schritt) {
    case 0: {  // the club name's menu: when the menus come back, then "Weiter"
      if (!testhilfe::am_zug()) return true;
      lauf.tag = Kalender_Get_Tag();
      testhilfe::rechts_klicken(130, 15);
      Menue_Kontextmenue* menue = Menue_Einblenden_Kontextmenue(nullptr);
      const Liste_Lage l = lage(*menue, false, 130, 15);
      schnell_klicken(zeile_x(l), zeile_y(l, 0));  // "...am nächsten Kalendertag"
      schnell_klicken(kWeiterX, kWeiterY);
      skript::aufruf([] { lauf.geklickt_um = skript::uhr(); });
      ++lauf.schritt;
      return true;
    }
    case 1:
      if (nachsehen("the club name's menu, then Weiter", &weiter_gewirkt)) ++lauf.schritt;
      return true;
    case 2: {  // the frame's options menu: the same in its submenu, then "Weiter"
      if (!testhilfe::am_zug()) return true;
      lauf.tag = Kalender_Get_Tag();
      const Liste_Lage l = optionen_mit_untermenue(kEintragEinblenden);
      Menue_Kontextmenue* unter = Menue_Optionen_Kontext_Untermenue_Erzeugen(nullptr, kEintragEinblenden);
      const Liste_Lage u = untermenue_lage(*unter, l, kEintragEinblenden);
      schnell_klicken(zeile_x(u), zeile_y(u, 0));
      schnell_klicken(kWeiterX, kWeiterY);
      skript::aufruf([] { lauf.geklickt_um = skript::uhr(); });
      ++lauf.schritt;
      return true;
    }
    case 3:
      if (nachsehen("the options menu's submenu, then Weiter", &weiter_gewirkt)) ++lauf.schritt;
      return true;
    case 4: {  // a submenu still open: the options menu's last entry
      if (!testhilfe::am_zug()) return true;
      testhilfe::bild("weiter_nach_menue.png");
      const Liste_Lage l = optionen_mit_untermenue(kEintragHilfe);
      testhilfe::bild("untermenue_offen.png");
      skript::aufruf([] { Menue_Requester_Skript_Bedienen(true); });
      schnell_klicken(zeile_x(l), zeile_y(l, kEintragBeenden));
      skript::aufruf([] { lauf.geklickt_um = skript::uhr(); });
      ++lauf.schritt;
      return true;
    }
    case 5:  // its question stands: "no", and the game goes on
      if (!nachsehen("an entry while a submenu is open",
                     [] { return std::string(Menue_Requester_Frage()).find("trennen") != std::string::npos; }))
        return true;
      if (Menue_Requester_Frage()[0] != '\0') testhilfe::klicken(471, 293);
      skript::aufruf([] { Menue_Requester_Skript_Bedienen(false); });
      ++lauf.schritt;
      return true;
    case 6:  // the mail page's recipients, a list its button's left click opens; "Weiter" held a while
      if (!testhilfe::am_zug() || Menue_Requester_Frage()[0] != '\0') return true;
      lauf.tag = Kalender_Get_Tag();
      testhilfe::klicken(kAnAlleX, kAnAlleY);
      // The button held for 300 ms, the program looking all the while.
      skript::maus_bewegen(kWeiterX, kWeiterY);
      skript::warten(30);
      skript::maustaste(1, true);
      for (int i = 0; i < 30; ++i) skript::warten(10);
      skript::maustaste(1, false);
      skript::aufruf([] { lauf.geklickt_um = skript::uhr(); });
      ++lauf.schritt;
      return true;
    case 7:
      if (nachsehen("a list a left click opened, then Weiter held", &weiter_gewirkt)) ++lauf.schritt;
      return true;
    default: return false;
  }
}

}  // namespace

TEST(KlickNachListeProgramm, TheClickRightAfterAListThatStaysOpenIsThePlayersOwn) {
  lauf = Lauf{};
  const testhilfe::Programmlauf p = testhilfe::schrittweise_laufen_lassen("klick_nach_liste", &schritt, 60000);
  const std::vector<std::string> erwartet = {
      "the club name's menu, then Weiter: ok", "the options menu's submenu, then Weiter: ok",
      "an entry while a submenu is open: ok", "a list a left click opened, then Weiter held: ok"};
  EXPECT_EQ(lauf.ergebnisse, erwartet) << p.log.substr(p.log.size() > 6000 ? p.log.size() - 6000 : 0);
}
