#include "screens/league/auslosung.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "graphics/bitmap_formen.h"
#include "graphics/font.h"
#include "graphics/resfile.h"
#include "graphics/screen.h"
#include "graphics/text.h"
#include "graphics/text_kuerzen.h"
#include "host/cp1252.h"
#include "match/eingabe_warten.h"
#include "records/team.h"
#include "records/wert_zugriff.h"
#include "platform/sound.h"
#include "platform/speicher.h"
#include "platform/temp.h"
#include "records/spiele.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_abfragen.h"
#include "records/wettbewerb_spielplan.h"
#include "screens/kit/bild_wappen.h"
#include "screens/kit/manager_kopf.h"
#include "screens/kit/seiten_zeichnen.h"

namespace {

constexpr int BATCH = 8;
constexpr uint32_t WARTEN_MS = 60000;

std::vector<Auslosung_Paar> letzte;
int klang = -1;  // the sound slot of the drum roll while the draw is up

// The drum roll under the draw: the one the cut-scenes roll, from the
// screens' resource file.
void klang_starten() {
  const int handle = Resource_Datei_Tabelle[0].handle;
  if (handle < 0 || ResFile_Typ(handle, AUSLOSUNG_SOUND) != RESF_SOUND) return;
  uint32_t laenge = 0;
  void* daten = Load_Resource(handle, AUSLOSUNG_SOUND, 0, &laenge);
  if (daten == nullptr) return;
  klang = Sound_Load_Wav(daten, laenge);
  Speicher_Befreien(daten);
  if (klang >= 0) Sound_Play(klang, 0, 0, 0, 0);
}

void klang_stoppen() {
  if (klang < 0) return;
  Sound_Stop(klang);
  Sound_Free(klang);
  klang = -1;
}

using seiten::blass;
using seiten::farbe;
using seiten::gold;
Farbe_16 blau() { return farbe(22, 34, 86); }
Farbe_16 rot() { return farbe(224, 84, 72); }

std::string team_name(int team) { return Team_Name_Amateur(team, true); }

void rahmen(Bitmap* b, int x, int y, int w, int h, Farbe_16 f) {
  Bitmap_Rechteck_Fuellen(b, x, y, w, 2, f);
  Bitmap_Rechteck_Fuellen(b, x, y + h - 2, w, 2, f);
  Bitmap_Rechteck_Fuellen(b, x, y, 2, h, f);
  Bitmap_Rechteck_Fuellen(b, x + w - 2, y, 2, h, f);
}

struct Seite {
  Bitmap* b = nullptr;
  Font* gross = nullptr;
  Font* text = nullptr;
  Bitmap* hintergrund = nullptr;  // the draw's backdrop; without it a plain page
  std::string titel;
};

// The club names of the list and of the cards stand in fonts of their own
// behind the ball numbers.
constexpr int LISTE_NAME_FONT = 12, KARTE_NAME_FONT = 5;

// A club of the batch list: its ball's number, then its name; an amateur
// club's line in its locked colour.
void listen_zeile(const Seite& s, int zeile, int team, int kugel_nummer, Farbe_16 f) {
  Text_Ausgabe(s.b, s.text, Wettbewerb_Team_Amateur(team) ? "^ic%05d%s ^y%04d%s" : "^c%05d%s ^y%04d%s", 28,
               90 + 14 * zeile, static_cast<int>(f), Temp_Sprintf("%2d", kugel_nummer + 1), LISTE_NAME_FONT,
               team_name(team).c_str());
}

void zeigen() { Screen_Rechteck_Zeigen(0, 0, 640, 480); }

// The page under the draw: the backdrop with its bowl, list field and card
// stand, or, for the result pages, a cleared page, which the lists fill whole.
void grund(const Seite& s, bool leer = false) {
  if (s.hintergrund != nullptr && !leer) {
    Bitmap_Blit(s.hintergrund, 0, 0, std::min(s.hintergrund->breite, 640), std::min(s.hintergrund->hoehe, 480), s.b, 0,
                0);
  } else {
    Bitmap_Rechteck_Fuellen(s.b, 0, 0, 640, 480, blau());
    rahmen(s.b, 4, 4, 632, 472, farbe(170, 186, 220));
  }
  Text_Ausgabe(s.b, s.gross, "^c%05d^tz0320^ub%s^ue", 0, 30, static_cast<int>(gold()), s.titel.c_str());
}

// A ball of the drum with its number.
void kugel(const Seite& s, int nummer, int platz, bool gezogen) {
  const int x = 380 + (platz % 4) * 60, y = 90 + (platz / 4) * 60;
  const Farbe_16 f = gezogen ? farbe(60, 72, 140) : gold();
  constexpr int R = 22;
  for (int dy = -R; dy < R; ++dy) {
    const int w = static_cast<int>(std::sqrt(static_cast<double>(R * R - dy * dy)));
    Bitmap_Rechteck_Fuellen(s.b, x + R - w, y + R + dy, 2 * w, 1, f);
  }
  Text_Ausgabe(s.b, s.text, "^c%05d^tz0022%d", x, y + 26, static_cast<int>(gezogen ? blass() : blau()), nummer + 1);
}

// The card of a drawn club: its ball's number, its name and what the slot
// gives it (the home right, or a second line of its own for the group draw).
void karte(const Seite& s, int slot, int team, int kugel_nummer, const char* zusatz, bool gold_rahmen) {
  const int x = 28 + 190 * slot, y = 305;
  Bitmap_Rechteck_Fuellen(s.b, x, y, 180, 44, farbe(28, 44, 110));
  rahmen(s.b, x, y, 180, 44, gold_rahmen ? gold() : blass());
  Text_Ausgabe(s.b, s.text, "^c%05d%s ^z0012^y%04d%s^z0012%s", x + 8, y + 10,
               static_cast<int>(gold_rahmen ? gold() : blass()), Temp_Sprintf("%d", kugel_nummer + 1), KARTE_NAME_FONT,
               team_name(team).c_str(), zusatz);
}

void paar_karte(const Seite& s, int slot, int team, int kugel_nummer) {
  karte(s, slot, team, kugel_nummer, slot == 0 ? "(Heimrecht)" : "(Auswärts)"_w, slot == 0);
}

// One batch of up to four pairs (eight balls), then pair by pair; the right
// button runs the batch to its end.
void batch_zeigen(const Seite& s, const std::vector<Auslosung_Paar>& paare, std::size_t von) {
  const std::size_t bis = std::min(paare.size(), von + BATCH / 2);
  std::vector<int> teams;
  for (std::size_t i = von; i < bis; ++i) teams.push_back(paare[i].heim), teams.push_back(paare[i].gast);
  const std::vector<int> kugeln = Auslosung_Kugeln(static_cast<int>(teams.size()));
  std::vector<bool> gezogen(teams.size(), false);
  bool ueberspringen = false;
  for (std::size_t k = 0; k <= teams.size(); ++k) {
    if (k < teams.size()) gezogen[k] = true;
    grund(s);
    Text_Ausgabe(s.b, s.text, "^c%05dFolgende Teams werden ausgelost:", 28, 70, static_cast<int>(blass()));
    for (std::size_t t = 0; t < teams.size(); ++t) {
      listen_zeile(s, static_cast<int>(t), teams[t], kugeln[t], gezogen[t] ? farbe(120, 130, 170) : blass());
      kugel(s, kugeln[t], static_cast<int>(t), gezogen[t]);
    }
    if (k == teams.size()) break;
    // The pair being drawn: its first club, and its second once drawn.
    const std::size_t paar = von + k / 2;
    paar_karte(s, 0, paare[paar].heim, kugeln[k - k % 2]);
    if (k % 2 == 1) {
      paar_karte(s, 1, paare[paar].gast, kugeln[k]);
      if (paare[paar].tausch)
        Text_Ausgabe(s.b, s.text, "^c%05dHeimrecht wird getauscht!", 190 - 48, 365, static_cast<int>(rot()));
      zeigen();
      // The right button runs the batch to its end.
      if (!ueberspringen) ueberspringen = Warten_Auf_Eingabe(WARTEN_MS, 0) == 2;
    } else {
      zeigen();
    }
  }
}

void ergebnis_zeigen(const Seite& s, const std::vector<Auslosung_Paar>& paare) {
  grund(s, true);
  Text_Ausgabe(s.b, s.gross, "^c%05d^tz0320Die Auslosung", 0, 70, static_cast<int>(blass()));
  Text_Ausgabe(s.b, s.text, "^c%05d^tz0320ergibt folgende Paarungen:", 0, 90, static_cast<int>(blass()));
  Text_Ausgabe(s.b, s.text, "^c%05d^ubHeim^ue^tl0330^ubAuswärts^ue"_w, 60, 116, static_cast<int>(gold()));
  for (std::size_t i = 0; i < paare.size() && i < 24; ++i) {
    // The pairs as they will be played: the swap applied.
    const int heim = paare[i].tausch ? paare[i].gast : paare[i].heim;
    const int gast = paare[i].tausch ? paare[i].heim : paare[i].gast;
    Text_Ausgabe(s.b, s.text, "^c%05d%s^tz0310-^tl0330%s", 60, 132 + 13 * static_cast<int>(i),
                 static_cast<int>(blass()), team_name(heim).c_str(), team_name(gast).c_str());
  }
  zeigen();
  Warten_Auf_Eingabe(WARTEN_MS, 0);
}

// A batch of up to eight clubs of the group draw, drawn one by one into
// their groups (every second one after the player's click; the right button
// runs the batch to its end).
void gruppen_batch_zeigen(const Seite& s, const std::vector<Auslosung_Gruppenplatz>& alle, std::size_t von) {
  const std::size_t bis = std::min(alle.size(), von + BATCH);
  const std::vector<int> kugeln = Auslosung_Kugeln(static_cast<int>(bis - von));
  std::vector<bool> gezogen(bis - von, false);
  bool ueberspringen = false;
  for (std::size_t k = 0; k <= gezogen.size(); ++k) {
    if (k < gezogen.size()) gezogen[k] = true;
    grund(s);
    Text_Ausgabe(s.b, s.text, "^c%05dFolgende Teams werden ausgelost:", 28, 70, static_cast<int>(blass()));
    for (std::size_t t = 0; t < gezogen.size(); ++t) {
      listen_zeile(s, static_cast<int>(t), alle[von + t].team, kugeln[t], gezogen[t] ? farbe(120, 130, 170) : blass());
      kugel(s, kugeln[t], static_cast<int>(t), gezogen[t]);
    }
    if (k == gezogen.size()) break;
    const Auslosung_Gruppenplatz& g = alle[von + k];
    karte(s, static_cast<int>(k % 2), g.team, kugeln[k], Temp_Sprintf("Gruppe %d", g.gruppe + 1), true);
    zeigen();
    if (k % 2 == 1 && !ueberspringen) ueberspringen = Warten_Auf_Eingabe(WARTEN_MS, 0) == 2;
  }
}

// Every group with its clubs, four groups to a row.
void gruppen_ergebnis_zeigen(const Seite& s, const std::vector<Auslosung_Gruppenplatz>& alle) {
  grund(s, true);
  Text_Ausgabe(s.b, s.gross, "^c%05d^tz0320Die Auslosung", 0, 70, static_cast<int>(blass()));
  int gruppen = 0;
  for (const Auslosung_Gruppenplatz& g : alle) gruppen = std::max(gruppen, g.gruppe + 1);
  for (int g = 0; g < gruppen && g < 8; ++g) {
    const int x = 20 + 152 * (g % 4), y0 = 100 + 180 * (g / 4);
    Text_Ausgabe(s.b, s.text, "^c%05dGruppe %d:", x, y0, static_cast<int>(gold()), g + 1);
    int n = 0;
    for (const Auslosung_Gruppenplatz& p : alle) {
      if (p.gruppe != g || n >= 9) continue;
      ++n;
      Text_Ausgabe(s.b, s.text, "^c%05d^fb0007%2d^fe. %s", x, y0 + 14 * n, static_cast<int>(blass()), n,
                   team_name(p.team).c_str());
    }
    Text_Ausgabe(s.b, s.text, "^c%05d----------", x, y0 + 14 * (n + 1), static_cast<int>(blass()));
  }
  zeigen();
  Warten_Auf_Eingabe(WARTEN_MS, 0);
}

}  // namespace

std::vector<Auslosung_Paar> Auslosung_Paare(int32_t wettbewerb) {
  std::vector<Auslosung_Paar> v;
  const Wettbewerb_Info* info = Wettbewerb_Get_Info(wettbewerb);
  if (info == nullptr) return v;
  int anzahl = 0;
  const Spiele_Spiel* spiele = Spiele_Liste_Spiele(Wettbewerb_Get_Spiele_Nummer(wettbewerb), &anzahl);
  std::vector<std::pair<int, Auslosung_Paar>> sortiert;
  for (int i = 0; spiele && i < anzahl; ++i) {
    const Spiele_Spiel& s = spiele[i];
    if (s.runde != info->Aktueller_Spieltag || s.spiel != 0 || s.heim < 0 || s.gast < 0) continue;
    Auslosung_Paar p;
    p.heim = s.heim;
    p.gast = s.gast;
    p.tausch = Auslosung_Heimrecht_Tausch(wettbewerb, s.heim, s.gast);
    sortiert.emplace_back(s.paarung, p);
  }
  std::stable_sort(sortiert.begin(), sortiert.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [_, p] : sortiert) v.push_back(p);
  return v;
}

bool Auslosung_Heimrecht_Tausch(int32_t wettbewerb, int heim, int gast) {
  const Wettbewerb_Info* info = Wettbewerb_Get_Info(wettbewerb);
  if (info == nullptr || !(info->Modus & AMATEUR_HEIMRECHT) || Wettbewerb_Get_Best_Of(wettbewerb) != 1) return false;
  return Wettbewerb_Team_Amateur(gast) && !Wettbewerb_Team_Amateur(heim);
}

std::vector<int> Auslosung_Kugeln(int anzahl) {
  anzahl = std::clamp(anzahl, 0, BATCH);
  std::vector<int> v;
  for (int i = 0; i < anzahl; ++i) {
    int k = 0;
    do {
      k = 2 * (std::rand() % (BATCH / 2)) + (i % 2);
    } while (std::find(v.begin(), v.end(), k) != v.end());
    v.push_back(k);
  }
  return v;
}

std::vector<Auslosung_Gruppenplatz> Auslosung_Gruppen(int32_t erste_gruppe) {
  std::vector<std::vector<int>> gruppen;
  for (int32_t id = erste_gruppe; id != -1 && gruppen.size() < 128; id = Wettbewerb_Get_Naechste_Parallelgruppe(id)) {
    int32_t teams[128] = {};
    const int n = std::clamp(Wettbewerb_Get_Teams(id, teams), 0, 128);
    std::vector<int> g;
    for (int i = 0; i < n; ++i)
      if (teams[i] >= 0 && teams[i] < Team_Anzahl()) g.push_back(teams[i]);
    gruppen.push_back(g);
  }
  std::vector<Auslosung_Gruppenplatz> v;
  for (std::size_t runde = 0;; ++runde) {
    bool weiter = false;
    for (std::size_t g = 0; g < gruppen.size(); ++g)
      if (runde < gruppen[g].size()) {
        v.push_back({gruppen[g][runde], static_cast<int>(g)});
        weiter = true;
      }
    if (!weiter) break;
  }
  return v;
}

const std::vector<Auslosung_Paar>& Auslosung_Letzte() { return letzte; }
bool Auslosung_Klingt() { return klang >= 0; }

int Auslosung_Zeigen(int32_t wettbewerb, int) {
  Bitmap* seite = Screen_Seiten.seite[0];
  const Wettbewerb_Info* info = Wettbewerb_Get_Info(wettbewerb);
  if (seite == nullptr || info == nullptr) return 0;
  // Groups are drawn once, before their first match day.
  if (!(info->Modus & KO_SYSTEM) && info->Aktueller_Spieltag != 0) return 0;
  Seite s;
  s.b = seite;
  s.gross = Font_Get(11);
  s.text = Font_Get(4);
  if (s.gross == nullptr || s.text == nullptr) return 0;
  const char* name = Wettbewerb_Get_Name(wettbewerb, false);
  const char* tag = Wettbewerb_Get_Spieltag_Name(wettbewerb, -1);
  s.titel = std::string(name ? name : "") + (tag && *tag ? std::string(", ") + tag : std::string());
  // What lay on the page comes back after the draw.
  Bitmap* vorher = Bitmap_Anlegen(640, 480, seite->bits);
  if (vorher) Bitmap_Blit(seite, 0, 0, 640, 480, vorher, 0, 0);
  letzte.clear();
  s.hintergrund = Resource_Grafik_Offen_Laden(Resource_Datei_Tabelle[0].handle, AUSLOSUNG_BILD,
                                              seite->bits == 15 ? 15 : 16);
  klang_starten();
  if (!(info->Modus & KO_SYSTEM)) {
    // The groups: their clubs drawn in turn, one from each group.
    const std::vector<Auslosung_Gruppenplatz> alle = Auslosung_Gruppen(wettbewerb);
    for (std::size_t von = 0; von < alle.size(); von += BATCH) gruppen_batch_zeigen(s, alle, von);
    if (!alle.empty()) gruppen_ergebnis_zeigen(s, alle);
  }
  for (int32_t id = wettbewerb; id != -1 && (info->Modus & KO_SYSTEM);
       id = Wettbewerb_Get_Naechste_Parallelgruppe(id)) {
    const std::vector<Auslosung_Paar> paare = Auslosung_Paare(id);
    letzte.insert(letzte.end(), paare.begin(), paare.end());
    for (std::size_t von = 0; von < paare.size(); von += BATCH / 2) batch_zeigen(s, paare, von);
    if (!paare.empty()) ergebnis_zeigen(s, paare);
  }
  klang_stoppen();
  s.hintergrund = Bitmap_Befreien(s.hintergrund);
  if (vorher) {
    Bitmap_Blit(vorher, 0, 0, 640, 480, seite, 0, 0);
    Bitmap_Befreien(vorher);
    zeigen();
  }
  return 1;
}

void Team_Info_Text(Bitmap* ziel, int team, int x, int y) {
  if (ziel == nullptr || team < 0 || team >= Team_Anzahl()) return;
  Font* name_font = Font_Get(12);
  Font* font = Font_Get(3);
  if (name_font == nullptr) name_font = font;
  if (font == nullptr) return;
  Bild_Wappen_Zeichnen(team, ziel, x + 2, y + 4, 1, 40, 40);
  int links = 46;
  if (Team_Hat_Manager(team)) {
    Manager_Kopf_Zeichnen(Resource_Datei_Tabelle[0].handle, ziel, ziel->bits, team, x + 46, y + 4, MANAGER_KOPF_RUND,
                          30, 40);
    links = 80;
  }
  // The texts centred in the room right of the pictures; a line too wide for
  // the room (a long club name in a short help text's narrow panel) is cut
  // to it and ends in "…".
  const int breite = std::min(TEAM_INFO_BREITE, ziel->breite - x);
  const int weiss = static_cast<int>(farbe(255, 255, 255));
  auto zeile = [&](Font* f, int dy, const std::string& text) {
    const int raum = breite - links;
    const std::string passend = Text_Mit_Punkten(f, text, raum - 4);
    const int tx = links + std::max(0, (raum - Text_Breite(f, passend.c_str())) / 2);
    Text_Ausgabe(ziel, f, "^c%05d%s", x + tx, y + dy, weiss, passend.c_str());
  };
  zeile(name_font, 14, team_name(team));
  const int32_t liga = Wettbewerb_Von_Team(team, true);
  if (liga < 0) return;
  const int32_t platz = Wettbewerb_Get_Tabellenplatz(liga, team, -1, 0);
  const char* name = Wettbewerb_Get_Name(liga, false);
  const std::string liga_name = name ? name : "";
  if (platz >= 0) zeile(font, 29, std::to_string(platz + 1) + ". Platz in " + liga_name);
  const char* gruppe = Wettbewerb_Get_Name(liga, true);
  zeile(font, 41, "(" + std::string(gruppe ? gruppe : "") + ")");
}

std::string Team_Name_Amateur(int team, bool kurz) {
  if (team < 0 || team >= Team_Anzahl()) return "";
  const char* n = Team_Name(team);
  std::string s = n ? n : "";
  if (Wettbewerb_Team_Amateur(team)) s += kurz ? ", Amat." : ", Amateur";
  return s;
}
