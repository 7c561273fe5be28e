// Saving a league system that does not fit together, as a player tries it:
// "Editor" on the start screen, a club of the top league thrown into the bin
// (the league lacks a club, the light turns red), "Ligen speichern", a new
// description typed, "NEUES erzeugen": the notice says the league system is
// not in order, nothing is written, and the description is the one the
// dialog opened with again. The page with the notice goes into the build
// folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "host/cp1252.h"
#include "host/host.h"
#include "host/input.h"
#include "host/skript.h"
#include "menu/intro.h"
#include "menu/menue.h"
#include "menu/menue_kontextmenue.h"
#include "menu/menue_requester.h"
#include "graphics/haken.h"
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

// The save dialog as it opens over the editor: "Spieler speichern" with the
// delivered configuration in use. The panel writes the question and the
// captions of the two save buttons, which are frames it shows through; the
// overwrite button is disabled and its caption dimmed. The page goes into the
// build folder.
struct Dialog {
  int schritt = 0;
  int blicke = 0;
  std::vector<std::string> texte;  // what the panel drew while the dialog was up
  bool gesperrt = false;           // the overwrite button disabled
  std::vector<uint16_t> bild;
  bool zu = false;
};
Dialog dialog;
void (*voriger_beobachter)(const char*) = nullptr;
void dialog_text(const char* t) {
  dialog.texte.emplace_back(t);
  if (voriger_beobachter) voriger_beobachter(t);
}

void dialog_weiter();
void dialog_nochmal() { testhilfe::nochmal_schauen(&dialog_weiter); }

void dialog_weiter() {
  if (testhilfe::blicke_erschoepft(dialog.blicke)) return;
  switch (dialog.schritt) {
    case 0:  // the editor is up: "Spieler speichern", the texts watched from now on
      if (!Menue_Screen_Icon_Ist_Vorhanden(EDITOR_ICON_BEENDEN) ||
          !Menue_Screen_Icon_Ist_Vorhanden(EDITOR_ICON_SPEICHERN))
        break;
      voriger_beobachter = Text_Beobachter;
      Text_Beobachter = &dialog_text;
      icon_klicken(EDITOR_ICON_SPEICHERN);
      dialog.schritt = 1;
      break;
    case 1:  // the dialog: the page taken with the pointer away, then cancelled
      if (!Menue_Screen_Icon_Ist_Vorhanden(EDITOR_ICON_DIALOG)) break;
      dialog.gesperrt = (Menue_Screen_Icon_Aus_Nummer(EDITOR_ICON_UEBERSCHREIBEN)->status & STATUS_GESPERRT) != 0;
      skript::maus_bewegen(620, 40);
      skript::warten(200);
      skript::aufruf([] {
        dialog.bild = skript::seite();
        Text_Beobachter = voriger_beobachter;
      });
      icon_klicken(EDITOR_ICON_ABBRECHEN);
      dialog.schritt = 2;
      break;
    case 2:  // the dialog closed: the window closes
      if (Menue_Screen_Icon_Ist_Vorhanden(EDITOR_ICON_DIALOG) || dialog.bild.empty()) break;
      dialog.zu = true;
      testhilfe::ohne_fragen_schliessen();
      return;
    default: return;
  }
  dialog_nochmal();
}

TEST(EditorSpeichernProgramm, TheSaveDialogWritesItsQuestionAndTheButtonsCaptions) {
  testhilfe::eingabe_neu();
  dialog = Dialog{};
  Menue_Requester_Skript_Bedienen(true);
  testhilfe::startknopf_klicken(INTRO_EDITOR);
  skript::aufruf(&dialog_weiter);

  const testhilfe::Programmlauf lauf = testhilfe::programm_laufen_lassen("editor_speichern_dialog", "", nullptr,
                                                                         testhilfe::SKRIPT_VON_ANFANG);
  if (Text_Beobachter == &dialog_text) Text_Beobachter = voriger_beobachter;
  Menue_Requester_Skript_Bedienen(false);
  Menue_Requester_Unterdrueckt = 0;
  testhilfe::eingabe_neu();

  if (dialog.bild.size() == 640u * 480u)
    testhilfe::png_schreiben("editor_speichern_dialog.png", dialog.bild.data(), 640, 480);
  ASSERT_TRUE(dialog.zu) << lauf.log;
  EXPECT_TRUE(dialog.gesperrt);
  const auto gezeigt = [](const std::string& zeile) {
    return std::any_of(dialog.texte.begin(), dialog.texte.end(),
                       [&](const std::string& t) { return t.find(zeile) != std::string::npos; });
  };
  for (const std::string zeile : {"Unter welchem Namen möchten Sie"_w, "die Konfigurationsdatei speichern ?", "NEUES",
                                  "erzeugen", "ALTES", "überschreiben"_w})
    EXPECT_TRUE(gezeigt(zeile)) << zeile;
  // The captions stand inside the two frames: light pixels in the new-file
  // button's inside, where its picture itself is transparent.
  int hell = 0;
  for (int y = 218; y < 248; ++y)
    for (int x = 170; x < 250; ++x) {
      const uint16_t p = dialog.bild.size() == 640u * 480u ? dialog.bild[static_cast<std::size_t>(y) * 640 + x] : 0;
      if ((p >> 11) > 20 && ((p >> 5) & 63) > 40) ++hell;
    }
  EXPECT_GT(hell, 20);
}

}  // namespace
