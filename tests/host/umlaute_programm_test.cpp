// Capital umlauts and ß typed into the name fields as a German keyboard types
// them under SDL: each key's press (shift held for the capitals, as the key's
// modifier says), the character SDL makes of it as text, the release. The
// events take the host layer's own road (sdl_input) into the whole program;
// the fields are the new game's manager name and the club editor's name.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "host/input.h"
#include "host/skript.h"
#include "menu/intro.h"
#include "menu/menue.h"
#include "menu/menue_kontextmenue.h"
#include "menu/menue_requester.h"
#include "records/manager.h"
#include "records/team.h"
#include "records/wert_zugriff.h"
#include "setup/eingang.h"
#include "setup/eingang_editor.h"
#include "setup/eingang_konfig.h"
#include "setup/eingang_verein_edit.h"
#include "setup/eingang_vereine.h"
#include "support/png.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;

// A key of the German layout: where it lies, what SDL names it, and whether
// shift is held for it.
struct Taste {
  SDL_Scancode ort;
  SDL_Keycode name;
  bool shift;
  const char* text;  // what SDL sends as text for it, UTF-8
};
// "Ö", "Ä", "Ü" and "ß": the keys right of L, right of Ö, right of P, right of 0.
const Taste kName[] = {{SDL_SCANCODE_SEMICOLON, 0xF6, true, "\xC3\x96"},
                       {SDL_SCANCODE_APOSTROPHE, 0xE4, true, "\xC3\x84"},
                       {SDL_SCANCODE_LEFTBRACKET, 0xFC, true, "\xC3\x9C"},
                       {SDL_SCANCODE_MINUS, 0xDF, false, "\xC3\x9F"}};
// The name as the game keeps it (Windows-1252), and as the field's last log
// line says it.
const std::string kErwartet = "\xD6\xC4\xDC\xDF";
const std::string kImLog = "Key_Input_String: Ende Enter \"" + kErwartet + "\"";

void schicken(const SDL_Event& e) {
  host::Input item;
  if (host::sdl_input(e, item)) host::input_push(std::move(item));
}

void taste(bool runter, SDL_Scancode ort, SDL_Keycode name, uint16_t mod) {
  SDL_Event e{};
  e.type = runter ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = runter ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.scancode = ort;
  e.key.keysym.sym = name;
  e.key.keysym.mod = mod;
  schicken(e);
}

void text(const char* zeichen) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  SDL_strlcpy(e.text.text, zeichen, sizeof e.text.text);
  schicken(e);
}

// The name typed key by key, then Enter, as SDL delivers the events.
void name_tippen() {
  for (const Taste& t : kName) {
    const uint16_t mod = t.shift ? KMOD_LSHIFT : KMOD_NONE;
    if (t.shift) taste(true, SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_LSHIFT);
    taste(true, t.ort, t.name, mod);
    text(t.text);
    taste(false, t.ort, t.name, mod);
    if (t.shift) taste(false, SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_NONE);
  }
  taste(true, SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_NONE);
  taste(false, SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_NONE);
  skript::warten(40);
}

void klicken(int x, int y, int knopf = 1) {
  skript::maus_bewegen(x, y);
  skript::warten(20);
  skript::warten(20);
  skript::maustaste(knopf, true);
  skript::maustaste(knopf, false);
  skript::warten(20);
}

struct Weg {
  std::map<std::string, std::vector<uint16_t>> bilder;
  int schritt = 0;
  int blicke = 0;
  int team = -1;
  std::string name;  // as the field left it in the game's data
};
Weg weg;

void bild(const std::string& name) {
  skript::warten(60);
  skript::aufruf([name] { weg.bilder[name] = skript::seite(); });
}

void nochmal(void (*schritt)()) { testhilfe::nochmal_schauen(schritt); }

// ---- The new game's manager name ------------------------------------------------------------

void neues_spiel_weiter() {
  if (testhilfe::blicke_erschoepft(weg.blicke)) return;
  // The welcome question: "Nein, erst ändern !".
  if (Menue_Screen_Icon_Ist_Vorhanden(REQUESTER_PANEL)) {
    klicken(weg.schritt == 0 ? 471 : 150, 293);
    weg.schritt = std::max(weg.schritt, 1);
    nochmal(&neues_spiel_weiter);
    return;
  }
  switch (weg.schritt) {
    case 0: break;  // the start screen still
    case 1:         // the start options, left with "Weiter"
      if (!Menue_Screen_Icon_Ist_Vorhanden(KONFIG_ICON_WEITER)) break;
      klicken(538, 444);
      weg.schritt = 2;
      break;
    case 2:  // the first manager's screen: his name field
      if (!Menue_Screen_Icon_Ist_Vorhanden(EINGANG_ICON_START) || Eingang_Aktueller_Slot() != 0) break;
      klicken(180, 96);
      skript::warten(60);
      name_tippen();
      skript::maus_bewegen(400, 300);
      bild("umlaute_neues_spiel.png");
      skript::aufruf([] {
        weg.team = Eingang_Slot_Team(0);
        const char* n = weg.team >= 0 ? Team_String(MANAGER_NAME, weg.team, nullptr, WERT_LESEN) : nullptr;
        weg.name = n ? n : "";
      });
      testhilfe::ohne_fragen_schliessen();
      weg.schritt = 3;
      return;
    default: return;
  }
  nochmal(&neues_spiel_weiter);
}

// ---- The club editor's name -----------------------------------------------------------------

void verein_klicken(int knopf) {
  const Panel_Rechteck r = Verein_Edit_Platz(knopf);
  klicken(VEREIN_EDIT_X + r.x + r.breite / 2, VEREIN_EDIT_Y + r.y + r.hoehe / 2);
}

void editor_weiter() {
  if (testhilfe::blicke_erschoepft(weg.blicke)) return;
  if (weg.schritt != 0) return;
  if (!Menue_Screen_Icon_Ist_Vorhanden(EDITOR_ICON_BEENDEN) || !Menue_Screen_Icon_Ist_Vorhanden(VEREINE_ICON_WAPPEN)) {
    nochmal(&editor_weiter);
    return;
  }
  // The first crest's menu: "Daten ändern" opens the club editor.
  const Menue_Icon* wappen = Menue_Screen_Icon_Aus_Nummer(VEREINE_ICON_WAPPEN);
  weg.team = Eingang_Verein_Kontextmenue(Menue_Screen_Icon_Aus_Nummer(VEREINE_ICON_WAPPEN))->index_1[0];
  const int mx = wappen->x + wappen->breite / 2, my = wappen->y + wappen->hoehe / 2;
  testhilfe::rechts_klicken(mx, my);
  const int hoehe = 32 + 2 * 13 + 8;
  klicken(mx + 20, std::min(my - 20, 480 - hoehe) + 32);
  skript::warten(200);
  verein_klicken(VEDIT_NAME);
  skript::warten(60);
  name_tippen();
  skript::maus_bewegen(620, 20);
  bild("umlaute_vereinseditor.png");
  skript::aufruf([] { weg.name = Verein_Edit_Text(weg.team, VEDIT_NAME); });
  testhilfe::ohne_fragen_schliessen();
  weg.schritt = 1;
}

struct Fall {
  const char* lauf;
  int startknopf;
  void (*schritt)();
  int schritte;  // where the road ends
};

TEST(UmlauteProgramm, CapitalUmlautsAndSharpSTypedWithSdlKeysReachBothNameFields) {
  const Fall faelle[] = {{"umlaute_neues_spiel", INTRO_NEUES_SPIEL, &neues_spiel_weiter, 3},
                         {"umlaute_editor", INTRO_EDITOR, &editor_weiter, 1}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.lauf);
    testhilfe::eingabe_neu();
    weg = Weg{};
    Menue_Requester_Skript_Bedienen(true);
    testhilfe::startknopf_klicken(f.startknopf);
    skript::aufruf(f.schritt);
    const testhilfe::Programmlauf lauf = testhilfe::programm_laufen_lassen(f.lauf, "", nullptr,
                                                                           testhilfe::SKRIPT_VON_ANFANG);
    Menue_Requester_Skript_Bedienen(false);
    Menue_Requester_Unterdrueckt = 0;
    testhilfe::eingabe_neu();
    for (const auto& [name, seite] : weg.bilder)
      if (seite.size() == 640u * 480u) testhilfe::png_schreiben(name, seite.data(), 640, 480);

    ASSERT_EQ(weg.schritt, f.schritte) << lauf.log;
    ASSERT_GE(weg.team, 0);
    EXPECT_EQ(weg.name, kErwartet);
    EXPECT_NE(lauf.log.find(kImLog), std::string::npos) << lauf.log.substr(lauf.log.rfind("Key_Input_String"), 200);
  }
}

}  // namespace
