#include "match/spielfeld_szene.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "graphics/fortschritt.h"
#include "match/spielfeld.h"
#include "match/spielfeld_daten.h"
#include "match/spielfeld_konstanten.h"
#include "match/spielfeld_masse.h"
#include "match/spielszene_ressourcen.h"
#include "records/spieler.h"
#include "records/wert_zugriff.h"
#include "platform/debug.h"
#include "platform/mathe.h"
#include "match/haken.h"

namespace {

Spielfeld_Modul_Daten& M = Spielfeld_Modul;

constexpr int32_t kSzenenAbstand = 83;  // ms of the match's clock between two replayed scenes

int16_t kurz(float wert) {
  return static_cast<int16_t>(std::clamp<int32_t>(Mathe_Runden(wert), std::numeric_limits<int16_t>::min(),
                                                  std::numeric_limits<int16_t>::max()));
}

uint16_t naechster(uint16_t index) { return static_cast<uint16_t>((index + 1) % SPIELFELD_SZENEN); }

// A replay is shown from a copy of its match: the live match stands while
// the view looks back and goes on afterwards as if nobody had looked, the
// same match it would have been unseen. The copy is taken once, when the
// replay starts (or when a scene of another match is replayed first), and
// each replayed scene is laid into it.
Spielfeld* wiederholt = nullptr;
std::unique_ptr<Spielfeld> kopie;

Spielfeld& kopie_von(Spielfeld* s) {
  if (!kopie) kopie = std::make_unique<Spielfeld>();
  if (wiederholt != s) {
    *kopie = *s;
    // The copy is no link of the chain of shown matches, and what the match
    // announced last was announced before the replay.
    kopie->naechstes = nullptr;
    kopie->ereignis.Neu = 0;
    wiederholt = s;
  }
  return *kopie;
}

}  // namespace

void Spielfeld_Szene_Speichern(Spielfeld* s) {
  if (!s) {
    Debug_Printf("ACHTUNG: KEIN AKTIVES SPIELFELD!!\n");
    return;
  }
  if (!Spielfeld_Modul_Bereit()) return;
  Spielfeld_Szenen& ring = *M.szenen;
  Spielfeld_Szene& sz = ring.szene[ring.schreib_index % SPIELFELD_SZENEN];
  sz.zeit = static_cast<uint32_t>(s->startzeit);
  sz.spiel = s;
  sz.minute = s->minute;
  sz.sekunde = static_cast<uint8_t>(s->sekunde);
  sz.tore[0] = s->tore[0];
  sz.tore[1] = s->tore[1];
  for (int t = 0; t < 2; ++t)
    for (int k = 0; k < 35; ++k) sz.liste[t][k] = static_cast<int8_t>(s->anzeige_liste[t][k] & 0xFF);
  sz.kamera_x = static_cast<float>(s->Kamera_Position[0]);
  sz.kamera_y = static_cast<float>(s->Kamera_Position[1]);
  sz.anzeige = s->anzeige_byte;
  for (int i = 0; i < SPIELFELD_AKTEURE; ++i) {
    Spielfeld_Akteur& a = s->akteur[i];
    const Spielfeld_Aktion& e = aktuell(a);
    sz.aktiv[i] = a.aktiv;
    sz.x[i] = kurz(a.x);
    sz.y[i] = kurz(a.y);
    sz.hoehe[i] = kurz(a.hoehe);
    sz.ziel_x[i] = kurz(e.ziel_x);
    sz.ziel_y[i] = kurz(e.ziel_y);
    sz.animation[i] = static_cast<int8_t>(e.animation);
    sz.bild[i] = e.bild;
    sz.animation_wort[i] = static_cast<uint16_t>(e.ruhe);
  }
  ring.schreib_index = naechster(ring.schreib_index);
}

bool Spielfeld_Szene_Abspielen(Spielfeld* s, bool init) {
  if (!s || !Spielfeld_Modul_Bereit() || !M.szenen->gefunden) return false;
  Spielfeld_Szenen& ring = *M.szenen;
  const Spielfeld_Szene& sz = ring.szene[ring.such_cursor % SPIELFELD_SZENEN];
  if (sz.spiel == s) {
    Spielfeld& k = kopie_von(s);
    k.startzeit = s->startzeit;
    k.minute = sz.minute;
    k.sekunde = sz.sekunde;
    k.tore[0] = sz.tore[0];
    k.tore[1] = sz.tore[1];
    for (int t = 0; t < 2; ++t)
      for (int n = 0; n < 35; ++n) k.anzeige_liste[t][n] = sz.liste[t][n];
    // The window follows the camera as it stood then.
    Spielszene_Kamera_Setzen(&k, Mathe_Runden(sz.kamera_x), Mathe_Runden(sz.kamera_y), k.Kamera_Position[2]);
    k.anzeige_byte = sz.anzeige;
    for (int i = 0; i < SPIELFELD_AKTEURE; ++i) {
      Spielfeld_Akteur& a = k.akteur[i];
      a.aktion_index = 0;
      a.aktiv = sz.aktiv[i];
      a.x = sz.x[i];
      a.y = sz.y[i];
      a.hoehe = sz.hoehe[i];
      Spielfeld_Aktion& e = a.aktion[0];
      e.ziel_x = sz.ziel_x[i];
      e.ziel_y = sz.ziel_y[i];
      e.ruhe = static_cast<int16_t>(sz.animation_wort[i]);
      e.animation = sz.animation[i];
      e.bild = sz.bild[i];
    }
    if (init) {
      Spielfeld_Szene_Objekte_Setzen(&k);
      Spielfeld_Ansicht_Frame(s);
    }
  }
  const auto vergangen = static_cast<int32_t>(static_cast<uint32_t>(s->startzeit) -
                                              static_cast<uint32_t>(ring.abspiel_zeit));
  if (vergangen > kSzenenAbstand || sz.spiel != s) {
    ring.abspiel_zeit = s->startzeit;
    if (!M.werte.Pause) {
      ring.such_cursor = naechster(ring.such_cursor);
      if (ring.such_cursor == ring.schreib_index) {
        ring.gefunden = 0;
        wiederholt = nullptr;
      }
    }
  }
  return true;
}

void Spielfeld_Szene_Suchen(Spielfeld* s) {
  if (!s || !Spielfeld_Modul_Bereit()) return;
  Spielfeld_Szenen& ring = *M.szenen;
  uint16_t c = naechster(ring.schreib_index);
  while (c != ring.schreib_index && ring.szene[c].spiel != s) c = naechster(c);
  ring.such_cursor = c;
  if (c == ring.schreib_index) return;
  ring.gefunden = 1;
  ring.abspiel_zeit = s->startzeit;
  // A fresh replay starts from the match as it stands now.
  wiederholt = nullptr;
  kopie_von(s);
}

Spielfeld* Spielfeld_Szene_Wiederholt() {
  if (!Spielfeld_Modul_Bereit() || !M.szenen->gefunden) return nullptr;
  return wiederholt;
}

Spielfeld* Spielfeld_Szene_Bild(Spielfeld* s) {
  return s != nullptr && s == Spielfeld_Szene_Wiederholt() ? kopie.get() : s;
}

void Spielfeld_Szene_Loeschen(Spielfeld*) {
  if (Spielfeld_Modul_Bereit()) M.szenen->gefunden = 0;
  wiederholt = nullptr;
}

bool Spielfeld_Echtzeit() { return M.initialisiert && M.echtzeit && M.grafik_geladen; }

void Spielfeld_Ansicht_Starten() {
  if (!Spielfeld_Modul_Bereit() || M.grafik_geladen) return;
  // Without the view's frame nothing could show the match: it runs unseen.
  if (!Spielfeld_Szene_Gesetzt() || !Spielszenen_Laden()) return;
  Spielfeld_Szene_Start();
  Fortschritt_Unterdruecken();
  M.grafik_geladen = 1;
  M.echtzeit = 1;
  M.erstes_bild = 1;
}

void Spielfeld_Ansicht_Beenden() {
  if (!Spielfeld_Modul_Bereit()) return;
  Spielfeld_Ticker_Schliessen(0);
  Fortschritt_Erlauben();
  if (!M.grafik_geladen) return;
  Spielszenen_Freigeben();
  M.grafik_geladen = 0;
  M.echtzeit = 0;
  Spielfeld_Hintergrund_Dunkel_Zeigen();
}

void Spielfeld_Ansicht_Frame(Spielfeld* s) {
  if (!s || !Spielfeld_Modul_Bereit() || !M.grafik_geladen || !Spielfeld_Szene_Gesetzt()) return;
  Spielfeld_Szene_Frame(s, &M.werte, M.szenen->gefunden);
}

bool Spielfeld_Spieler_Info(const Spielfeld* s, int32_t i, Spielfeld_Info_Zeile (&aus)[SPIELFELD_INFO_ZEILEN]) {
  if (!s || i < 0 || i >= SPIELFELD_SPIELER || !Spielfeld_Modul_Bereit()) return false;
  const Spielfeld_Spieler& sp = s->spieler[i];
  const char* name = sp.nummer >= 0 ? Spieler_String(SP_NAME, sp.nummer, nullptr, WERT_LESEN) : "";
  aus[0] = {name, sp.trikot};
  aus[1] = {"Kraft:", sp.Kraft};
  aus[2] = {"Fitness:", sp.fitness};
  aus[3] = {"", 0};
  aus[4] = {"", 0};
  return true;
}
