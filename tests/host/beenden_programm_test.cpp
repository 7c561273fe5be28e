// The window closed in a game, as SDL reports it, through the host layer's own
// road (sdl_input) into the whole program: the quit question stands on the
// page at the player's first look after the close and stays there; "Abbruch"
// plays on; closed again, a press on "Okay" answers it, and a Return made
// while that press was still held answers nothing more: the save offered at
// the end stands on the page, waiting, and a game saved before under the
// offered name is neither overwritten nor asked about. On a match day (the
// running view, the team screen before kick-off) the question comes at once
// as well, over the page the player saw, and after "Abbruch" the page is
// whole again and the day goes on.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "host/input.h"
#include "host/skript.h"
#include "menu/datei_dialog.h"
#include "menu/hotspot.h"
#include "menu/menue_requester.h"
#include "menu/menue_zeichnen.h"
#include "platform/dialog.h"
#include "platform/fenster.h"
#include "platform/registry.h"
#include "match/spielfeld.h"
#include "screens/matchview/spielszene_panels.h"
#include "screens/matchview/teamscreen.h"
#include "setup/zeit.h"
#include "setup/spielstand.h"
#include "support/png.h"
#include "support/programm.h"
#include "support/teamscreen_weg.h"
#include "support/umgebung.h"

namespace {

namespace skript = host::skript;

// Where the question's buttons stand.
constexpr int kOkayX = 150, kAbbruchX = 470, kKnopfY = 293;
// The question's room on the panel, and how much of its yellow text shows.
constexpr int kFrageLinks = 135, kFrageRechts = 505, kFrageOben = 153, kFrageUnten = 268;
constexpr int kFrageTextMindestens = 150;
// Looks at the question while it waits.
constexpr int kBlickeAufDieFrage = 6;
// Looks after which a step that did not come is given up.
constexpr int kBlickeHoechstens = 200;

void fenster_schliessen() {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_CLOSE;
  host::Input item;
  if (host::sdl_input(e, item)) host::input_push(std::move(item));
}

// The pointer arrives, 30 ms later a quick click.
void klicken(int x, int y) {
  skript::maus_bewegen(x, y);
  skript::warten(30);
  skript::maustaste(1, true);
  skript::maustaste(1, false);
}

int frage_text(const std::vector<uint16_t>& seite) {
  if (seite.size() != 640u * 480u) return 0;
  const auto gelb = static_cast<uint16_t>(Grafik_Farbe(15, 15, 0));
  int n = 0;
  for (int y = kFrageOben; y < kFrageUnten; ++y)
    for (int x = kFrageLinks; x < kFrageRechts; ++x) n += seite[y * 640 + x] == gelb;
  return n;
}

std::map<std::string, std::string> stand(const std::string& ordner) {
  std::map<std::string, std::string> s;
  for (const auto& e : std::filesystem::directory_iterator(ordner))
    if (e.is_regular_file()) s[e.path().filename().string()] = testhilfe::datei_lesen(e.path().string());
  return s;
}

struct Lauf {
  bool spielstand_da = true;  // a game saved before under the name the end offers
  int schritt = 0;
  int blicke = 0;
  std::string ordner;
  std::map<std::string, std::string> vorher;
  int text_vorher = 0;
  // The first close: the looks until the question stood, then how it held.
  int blicke_bis_frage = -1;
  std::string frage;
  int stand_blicke = 0;
  std::vector<uint16_t> bild_frage;
  bool weiter_gespielt = false;
  // The second close.
  int blicke_bis_zweiter_frage = -1;
  bool dialog = false;
  std::vector<uint16_t> bild_dialog;
  std::map<std::string, std::string> beim_dialog;
  std::string frage_im_dialog;
};
Lauf lauf;

bool steht(const std::vector<uint16_t>& seite) { return frage_text(seite) >= lauf.text_vorher + kFrageTextMindestens; }

bool weiter() {
  if (++lauf.blicke > kBlickeHoechstens) return false;
  switch (lauf.schritt) {
    case 0:  // at the turn: a game saved under the name the end will offer, then the close
      if (!testhilfe::am_zug() || skript::offen() != 0) {
        lauf.blicke = 0;
        return true;
      }
      lauf.ordner = std::string(App_Pfade.anwendung) + "/spielstand";
      if (lauf.spielstand_da && Disk_Spiel_Speichern_Unter("spielstand.wqs") != 1) return false;
      lauf.vorher = stand(lauf.ordner);
      lauf.text_vorher = frage_text(skript::seite());
      Menue_Requester_Skript_Bedienen(true);
      Datei_Dialog_Skript_Bedienen(true);
      fenster_schliessen();
      lauf.blicke = 0;
      lauf.schritt = 1;
      return true;
    case 1: {  // the question, at once, and while it waits
      const std::vector<uint16_t> seite = skript::seite();
      if (lauf.blicke_bis_frage < 0) {
        if (!steht(seite)) return true;
        lauf.blicke_bis_frage = lauf.blicke;
        lauf.frage = Menue_Requester_Frage();
        lauf.bild_frage = seite;
        // The page under it drawn whole again, as the menus draw it.
        Menue_Screen_Ganz_Neu_Zeichnen();
        return true;
      }
      if (steht(seite)) ++lauf.stand_blicke;
      if (lauf.blicke < lauf.blicke_bis_frage + kBlickeAufDieFrage) return true;
      klicken(kAbbruchX, kKnopfY);
      lauf.blicke = 0;
      lauf.schritt = 2;
      return true;
    }
    case 2:  // "Abbruch": the game goes on at the menus; closed again
      if (*Menue_Requester_Frage() || !testhilfe::am_zug() || skript::offen() != 0) return true;
      lauf.weiter_gespielt = !steht(skript::seite()) && Beenden_Flag == 0;
      fenster_schliessen();
      lauf.blicke = 0;
      lauf.schritt = 3;
      return true;
    case 3:  // the question again: "Okay" pressed, a Return while it is held, let go
      if (!steht(skript::seite())) return true;
      lauf.blicke_bis_zweiter_frage = lauf.blicke;
      skript::maus_bewegen(kOkayX, kKnopfY);
      skript::warten(30);
      skript::maustaste(1, true);
      skript::taste(host::VK_RETURN, true);
      skript::maustaste(1, false);
      // A key is held for a while, longer than the program takes from
      // the question to the next dialog.
      for (int i = 0; i < 4; ++i) skript::warten(20);
      skript::taste(host::VK_RETURN, false);
      lauf.blicke = 0;
      lauf.schritt = 4;
      return true;
    case 4:  // the offer to save stands, waiting; then cancelled
      if (*Menue_Requester_Frage()) {
        // A question the player never asked for: noted, and answered no.
        lauf.frage_im_dialog = Menue_Requester_Frage();
        klicken(kAbbruchX, kKnopfY);
        return true;
      }
      if (!Menue_Datei_Dialog_Offen()) return true;
      if (lauf.blicke < 5) return true;
      lauf.dialog = true;
      lauf.bild_dialog = skript::seite();
      lauf.beim_dialog = stand(lauf.ordner);
      klicken(DATEI_DIALOG_ABBRUCH_X + 20, DATEI_DIALOG_KNOPF_Y + 10);
      lauf.schritt = 5;
      return true;
    default: return true;
  }
}

TEST(BeendenProgramm, TheQuitQuestionComesAtOnceAndOneReturnAnswersNothingUnseen) {
  for (const bool spielstand_da : {true, false}) {
    SCOPED_TRACE(spielstand_da ? "a game saved under the offered name" : "no game saved");
    lauf = Lauf{};
    lauf.spielstand_da = spielstand_da;
    const testhilfe::Programmlauf l = testhilfe::schrittweise_laufen_lassen("beenden", &weiter, 400000);
    Menue_Requester_Skript_Bedienen(false);
    Datei_Dialog_Skript_Bedienen(false);
    EXPECT_EQ(l.ergebnis, 0);
    ASSERT_GE(lauf.schritt, 1) << "never at the turn";
    // The question stood at the first look after the close, and stayed.
    EXPECT_EQ(lauf.blicke_bis_frage, 1) << "the question came late";
    EXPECT_NE(lauf.frage.find("wirklich nach erst"), std::string::npos) << lauf.frage;
    EXPECT_EQ(lauf.stand_blicke, kBlickeAufDieFrage) << "the question went from the page unanswered";
    ASSERT_EQ(lauf.bild_frage.size(), 640u * 480u);
    if (spielstand_da) testhilfe::png_schreiben("beenden_frage.png", lauf.bild_frage.data(), 640, 480);
    EXPECT_TRUE(lauf.weiter_gespielt) << "\"Abbruch\" did not play on; step " << lauf.schritt;
    EXPECT_EQ(lauf.blicke_bis_zweiter_frage, 1) << "the second question came late";
    // The press answered the question, the Return nothing: the offer stands
    // unanswered, asks nothing, and the save folder is as it was.
    ASSERT_TRUE(lauf.dialog) << "no offer to save; step " << lauf.schritt;
    if (spielstand_da) testhilfe::png_schreiben("beenden_speichern.png", lauf.bild_dialog.data(), 640, 480);
    EXPECT_EQ(lauf.frage_im_dialog, "");
    EXPECT_EQ(lauf.beim_dialog, lauf.vorher);
    EXPECT_EQ(stand(l.app + "/spielstand"), lauf.vorher);
    // Each of the two questions waited once and was answered once, as the
    // player answered it.
    int wartet = 0;
    for (std::size_t p = l.log.find(") wartet"); p != std::string::npos; p = l.log.find(") wartet", p + 1)) ++wartet;
    EXPECT_EQ(wartet, 2);
    const std::size_t nein = l.log.find("Menue_Requester: Antwort \"Nein\"");
    const std::size_t ja = l.log.find("Menue_Requester: Antwort \"Ja\"");
    EXPECT_NE(nein, std::string::npos);
    EXPECT_NE(ja, std::string::npos);
    EXPECT_LT(nein, ja);
    EXPECT_EQ(l.log.find("Menue_Requester: Antwort \"keine\""), std::string::npos);
    EXPECT_NE(l.log.find("Menue_Datei_Dialog: abgebrochen"), std::string::npos);
  }
}

// ---- Closing while a match day is shown -------------------------------------

struct Im_Spiel {
  bool teamscreen = false;  // closed on the team screen before kick-off, else in the running view
  testhilfe::Spielweg weg;
  int schritt = 0;
  int blicke = 0;
  int text_vorher = 0;
  std::vector<uint16_t> vorher, danach;
  int32_t minute = -1;
  int blicke_bis_frage = -1;
  std::vector<uint16_t> bild_frage;
  int stand_blicke = 0;
  bool weiter = false;
};
Im_Spiel im_spiel;

bool steht_im_spiel(const std::vector<uint16_t>& seite) {
  return frage_text(seite) >= im_spiel.text_vorher + kFrageTextMindestens;
}

// What stands still on the page while nothing is done: the team screen's
// page buttons and back button, or the view's menu column.
struct Rechteck {
  int x, y, w, h;
};
std::vector<Rechteck> ruhig() {
  if (im_spiel.teamscreen) return {{0, 410, 110, 70}, {602, 438, 36, 40}};
  return {{MENUE_SPALTE_X + 4, 20, 640 - MENUE_SPALTE_X - 6, 410}};
}

int unterschiede(const std::vector<uint16_t>& a, const std::vector<uint16_t>& b) {
  if (a.size() != 640u * 480u || b.size() != a.size()) return -1;
  int n = 0;
  for (const Rechteck& r : ruhig())
    for (int y = r.y; y < r.y + r.h; ++y)
      for (int x = r.x; x < r.x + r.w; ++x) n += a[y * 640 + x] != b[y * 640 + x];
  return n;
}

// How much of the page around the question's panel is the page that stood
// before it, darkened as a question darkens what it stands over (per cent).
constexpr int kAbdunkeln = 60;
int behalten_prozent(const std::vector<uint16_t>& vorher, const std::vector<uint16_t>& frage) {
  if (vorher.size() != 640u * 480u || frage.size() != vorher.size()) return 0;
  Bitmap* hell = Bitmap_Anlegen(640, 480, 16);
  Bitmap* dunkel = Bitmap_Anlegen(640, 480, 16);
  std::copy(vorher.begin(), vorher.end(), reinterpret_cast<uint16_t*>(hell->pixel));
  Bitmap_Blit_Abdunkeln(hell, 0, 0, 640, 480, dunkel, 0, 0, kAbdunkeln);
  const auto* d = reinterpret_cast<const uint16_t*>(dunkel->pixel);
  int gleich = 0, alle = 0;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      if (x >= 90 && x < 530 && y >= 75 && y < 335) continue;
      ++alle;
      gleich += frage[y * 640 + x] == d[y * 640 + x];
    }
  Bitmap_Befreien(hell);
  Bitmap_Befreien(dunkel);
  return gleich * 100 / alle;
}

bool im_spiel_weiter() {
  Im_Spiel& s = im_spiel;
  switch (s.schritt) {
    case 0: {  // the turns end until the team screen stands, or the match has run a few minutes in the view
      if (testhilfe::runde_beendet(s.weg) || s.weg.letzter_tag < 0 || skript::offen() != 0) return true;
      if (s.teamscreen) {
        if (!testhilfe::phase_offen()) return true;
        if (!Aufstellung_Screen.vor_spiel) return false;
      } else {
        const Spielfeld* spiel = testhilfe::gezeigtes_spiel();
        if (spiel == nullptr || spiel->minute < 3) return true;
      }
      s.vorher = skript::seite();
      s.text_vorher = frage_text(s.vorher);
      Menue_Requester_Skript_Bedienen(true);
      fenster_schliessen();
      s.schritt = 1;
      return true;
    }
    case 1: {  // the question at once, and while it waits
      ++s.blicke;
      const std::vector<uint16_t> seite = skript::seite();
      if (s.blicke_bis_frage < 0) {
        if (!steht_im_spiel(seite)) return s.blicke < kBlickeHoechstens;
        s.blicke_bis_frage = s.blicke;
        s.bild_frage = seite;
        return true;
      }
      if (steht_im_spiel(seite)) ++s.stand_blicke;
      if (s.blicke < s.blicke_bis_frage + kBlickeAufDieFrage) return true;
      s.minute = testhilfe::gezeigtes_spiel() ? testhilfe::gezeigtes_spiel()->minute : -1;
      klicken(kAbbruchX, kKnopfY);
      s.blicke = 0;
      s.schritt = 2;
      return true;
    }
    case 2: {  // "Abbruch": the page as it was, and the day goes on
      ++s.blicke;
      if (*Menue_Requester_Frage() || skript::offen() != 0) return s.blicke < kBlickeHoechstens;
      if (s.teamscreen) {
        if (!testhilfe::phase_offen()) return false;
        s.danach = skript::seite();
        // "Spiel": the phase goes on as before the question.
        const Hotspot_Element* zurueck = Aufstellung_Element(AE_ZURUECK);
        klicken(zurueck->x + zurueck->breite / 2, zurueck->y + zurueck->hoehe / 2);
        s.schritt = 3;
        return true;
      }
      const Spielfeld* spiel = testhilfe::gezeigtes_spiel();
      if (spiel == nullptr || spiel->minute <= s.minute) return s.blicke < kBlickeHoechstens * 100;
      s.danach = skript::seite();
      s.weiter = Beenden_Flag == 0;
      return false;
    }
    case 3:  // the match kicks off
      if (testhilfe::phase_offen() || Zeit_Get_Zustand() != ZEIT_SPIELE_LAUFEN) return ++s.blicke < 1000;
      s.weiter = Beenden_Flag == 0;
      return false;
    default: return false;
  }
}

TEST(BeendenProgramm, ClosingOnAMatchDayAsksAtOnceAndTheDayGoesOnAfterNo) {
  for (const bool teamscreen : {false, true}) {
    SCOPED_TRACE(teamscreen ? "the team screen before kick-off" : "the match in the view");
    im_spiel = Im_Spiel{};
    im_spiel.teamscreen = teamscreen;
    testhilfe::phasen_selbst = teamscreen;
    const testhilfe::Programmlauf l = testhilfe::schrittweise_laufen_lassen("beenden_im_spiel", &im_spiel_weiter,
                                                                            600000);
    Menue_Requester_Skript_Bedienen(false);
    EXPECT_EQ(l.ergebnis, 0);
    ASSERT_GE(im_spiel.schritt, 1) << "never there";
    EXPECT_EQ(im_spiel.blicke_bis_frage, 1) << "the question came late";
    EXPECT_EQ(im_spiel.stand_blicke, kBlickeAufDieFrage) << "the question went from the page unanswered";
    // The question stands over the page the player saw, not over an emptied frame.
    EXPECT_GE(behalten_prozent(im_spiel.vorher, im_spiel.bild_frage), 90);
    if (im_spiel.bild_frage.size() == 640u * 480u)
      testhilfe::png_schreiben(teamscreen ? "beenden_frage_vor_anpfiff.png" : "beenden_frage_im_spiel.png",
                               im_spiel.bild_frage.data(), 640, 480);
    EXPECT_EQ(unterschiede(im_spiel.vorher, im_spiel.danach), 0) << "the page did not come back whole";
    EXPECT_TRUE(im_spiel.weiter) << "the day did not go on; step " << im_spiel.schritt;
  }
}

}  // namespace
