// Saving a league system that does not fit together, as a player tries it:
// "Editor" on the start screen, a club of the top league thrown into the bin
// (the league lacks a club, the light turns red), "Ligen speichern", a new
// description typed, "NEUES erzeugen": the notice says the league system is
// not in order, nothing is written, and the description is the one the
// dialog opened with again. The page with the notice goes into the build
// folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "host/host.h"
#include "host/input.h"
#include "host/skript.h"
#include "menu/intro.h"
#include "menu/menue.h"
#include "menu/menue_kontextmenue.h"
#include "menu/menue_requester.h"
#include "records/wettbewerb.h"
#include "setup/eingang_editor.h"
#include "setup/eingang_vereine.h"
#include "support/png.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;

struct Weg {
  int schritt = 0;
  int blicke = 0;
  int team = -1;                // the club thrown away
  bool rot = false;             // the light red before saving
  std::string vorher;           // the description as the dialog opened
  std::string getippt;          // ... as typed
  std::string nachher;          // ... after the refused save
  bool meldung = false;         // the notice came
  bool noch_geaendert = false;  // the leagues still count as changed
  std::vector<uint16_t> bild;
  bool zu = false;
};
Weg weg;

bool requester_offen() { return Menue_Screen_Icon_Ist_Vorhanden(REQUESTER_PANEL); }
void icon_klicken(int nummer) {
  const Menue_Icon* i = Menue_Screen_Icon_Aus_Nummer(nummer);
  if (i) testhilfe::klicken(i->x + i->breite / 2, i->y + i->hoehe / 2);
}

const char* const kText = "Rote Ligen";

void weiter();
void nochmal() { testhilfe::nochmal_schauen(&weiter); }

void weiter() {
  if (testhilfe::blicke_erschoepft(weg.blicke)) return;
  switch (weg.schritt) {
    case 0: {  // the editor is up: the first crest of the top league into the bin
      if (!Menue_Screen_Icon_Ist_Vorhanden(EDITOR_ICON_BEENDEN) ||
          !Menue_Screen_Icon_Ist_Vorhanden(VEREINE_ICON_WAPPEN))
        break;
      Menue_Icon* w = Menue_Screen_Icon_Aus_Nummer(VEREINE_ICON_WAPPEN);
      const Menue_Icon* muell = Menue_Screen_Icon_Aus_Nummer(EDITOR_ICON_MUELL);
      if (w == nullptr || muell == nullptr || !Eingang_Ligasystem_Ok()) break;
      Menue_Kontextmenue* m = Eingang_Verein_Kontextmenue(w);
      weg.team = m ? m->index_1[0] : -1;
      testhilfe::menue_ziehen(w->x + w->breite / 2, w->y + w->hoehe / 2, muell->x + muell->breite / 2,
                              muell->y + muell->hoehe / 2);
      weg.schritt = 1;
      break;
    }
    case 1:  // the club is in no league, the light red: "Ligen speichern"
      if (requester_offen() || weg.team < 0 || Wettbewerb_Von_Team(weg.team, true) >= 0) break;
      weg.rot = !Eingang_Ligasystem_Ok();
      icon_klicken(EDITOR_ICON_SPEICHERN + 2);  // "Ligen speichern"
      weg.schritt = 2;
      break;
    case 2:  // the save dialog: a description typed, then a new set asked for
      if (!Menue_Screen_Icon_Ist_Vorhanden(EDITOR_ICON_DIALOG)) break;
      weg.vorher = Eingang_Editor_Beschreibung();
      icon_klicken(EDITOR_ICON_BESCHREIBUNG);
      skript::warten(200);
      skript::text(kText);
      skript::tippen(host::VK_RETURN);
      skript::warten(100);
      skript::aufruf([] { weg.getippt = Eingang_Editor_Beschreibung(); });
      icon_klicken(EDITOR_ICON_NEU);
      weg.schritt = 3;
      break;
    case 3:  // the notice: the page kept, then closed
      if (!requester_offen()) break;
      weg.meldung = true;
      skript::warten(60);
      skript::aufruf([] { weg.bild = skript::seite(); });
      testhilfe::klicken(471, 293);
      weg.schritt = 4;
      break;
    case 4:  // the dialog still open, its description as before: cancelled
      if (requester_offen() || !Menue_Screen_Icon_Ist_Vorhanden(EDITOR_ICON_DIALOG)) break;
      weg.nachher = Eingang_Editor_Beschreibung();
      weg.noch_geaendert = Eingang_Editor_Geaendert(EDITOR_LIGEN);
      icon_klicken(EDITOR_ICON_ABBRECHEN);
      weg.schritt = 5;
      break;
    case 5:  // the editor cannot be left while red: the window closes
      if (Menue_Screen_Icon_Ist_Vorhanden(EDITOR_ICON_DIALOG)) break;
      weg.zu = true;
      testhilfe::ohne_fragen_schliessen();
      return;
    default: return;
  }
  nochmal();
}

TEST(EditorSpeichernProgramm, ARedLeagueSystemIsNotWrittenAndKeepsItsDescription) {
  testhilfe::eingabe_neu();
  weg = Weg{};
  Menue_Requester_Skript_Bedienen(true);
  testhilfe::startknopf_klicken(INTRO_EDITOR);
  skript::aufruf(&weiter);

  const testhilfe::Programmlauf lauf = testhilfe::programm_laufen_lassen("editor_speichern", "", nullptr,
                                                                         testhilfe::SKRIPT_VON_ANFANG);
  Menue_Requester_Skript_Bedienen(false);
  Menue_Requester_Unterdrueckt = 0;
  testhilfe::eingabe_neu();

  if (weg.bild.size() == 640u * 480u)
    testhilfe::png_schreiben("editor_ligen_nicht_gespeichert.png", weg.bild.data(), 640, 480);
  ASSERT_TRUE(weg.zu) << lauf.log;
  EXPECT_TRUE(weg.rot);
  EXPECT_EQ(weg.getippt, kText);
  EXPECT_TRUE(weg.meldung);
  EXPECT_EQ(weg.nachher, weg.vorher);
  EXPECT_TRUE(weg.noch_geaendert);
  // No league file carries the refused description.
  int dateien = 0;
  for (const auto& d : std::filesystem::directory_iterator(lauf.app + "/config_files")) {
    const std::string name = d.path().filename().string();
    if (name.find("wettbewerb.cfg") == std::string::npos) continue;
    ++dateien;
    std::ifstream f(d.path(), std::ios::binary);
    const std::string inhalt((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_EQ(inhalt.find(kText), std::string::npos) << name;
  }
  EXPECT_GT(dateien, 0);
}

}  // namespace
