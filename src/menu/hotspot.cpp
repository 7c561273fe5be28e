#include "menu/hotspot.h"

#include <algorithm>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/bitmap_blit.h"
#include "graphics/mauszeiger.h"
#include "graphics/resfile.h"
#include "graphics/screen.h"
#include "menu/hilfe.h"
#include "menu/icon_glow.h"
#include "platform/anzeige.h"
#include "platform/fenster.h"
#include "platform/maus.h"
#include "platform/sound.h"
#include "platform/speicher.h"
#include "platform/timer.h"

namespace {

// Glow keys of hot-spot elements lie apart from the icon numbers.
constexpr int32_t GLOW_SCHLUESSEL_BASIS = 0x48000000;
constexpr int SOUND_DATEI = 0;
const char* const KEINE_HILFE = "Keine Hilfe vorhanden.";

struct Listen_Sound {
  int32_t nummer = -1;
  int sample = -1;
};

struct Zustand {
  Listen_Sound sounds[HOTSPOT_SOUNDS];
  uint32_t jetzt = 0;
  Hotspot_Element* hilfe = nullptr;  // whose help text is shown
  bool sprache = false;              // its spoken help was started
  bool stream = false;               // ... and its stream still plays
  Hotspot_Element* glow = nullptr;   // the element that glows now
  int32_t gemerkt_x = -1, gemerkt_y = -1;
  Bitmap* zieh_hintergrund = nullptr;
  int32_t zieh_x = 0, zieh_y = 0;
  int32_t greif_x = 0, greif_y = 0;
  std::vector<const Hotspot_Element*> glow_elemente;  // index + base = glow key
  uint32_t ruhe_erlaubt = 0;                          // for the next step, by its owner
  uint32_t nachrichten = 0;                           // messages handled when the last step ended
  Hotspot_Ruhe_Stand ruhe;
};

Zustand z;

int tiefe() { return Screen_Seiten.tiefe >= 15 ? Screen_Seiten.tiefe : 16; }
Bitmap* seite() { return Screen_Seiten.seite[0]; }

int32_t schluessel(const Hotspot_Element* e) {
  for (std::size_t i = 0; i < z.glow_elemente.size(); ++i)
    if (z.glow_elemente[i] == e) return GLOW_SCHLUESSEL_BASIS + static_cast<int32_t>(i);
  z.glow_elemente.push_back(e);
  return GLOW_SCHLUESSEL_BASIS + static_cast<int32_t>(z.glow_elemente.size() - 1);
}

void glow_zeichnen_einzeln(Hotspot_Element* e, int stufe) {
  if (e->bild == nullptr) return;
  Icon_Glow_Zeichnen(schluessel(e), e->bild, 0, 0, e->breite, e->hoehe, e->x, e->y, stufe - 1, 0);
}

void glow_loeschen_einzeln(Hotspot_Element* e) {
  if (Icon_Glow_Slot(schluessel(e), 1) >= 0) Icon_Glow_Entfernen(schluessel(e), e->x, e->y, 1);
}

// The element's glow at its level, and that of the element glowing with it.
void glow_zeichnen(Hotspot_Element* e) {
  glow_zeichnen_einzeln(e, e->glow_stufe);
  if (e->verbunden != nullptr) glow_zeichnen_einzeln(e->verbunden, e->glow_stufe);
}

void glow_loeschen(Hotspot_Element* e) {
  glow_loeschen_einzeln(e);
  if (e->verbunden != nullptr) glow_loeschen_einzeln(e->verbunden);
  e->glow_stufe = 0;
  if (z.glow == e) z.glow = nullptr;
}

void hilfe_schliessen() {
  if (z.hilfe == nullptr) return;
  z.hilfe->zustand &= static_cast<uint8_t>(~HOTSPOT_ZUSTAND_HILFE);
  z.hilfe = nullptr;
  Hilfe_Text_Schliessen(0);
  if (z.sprache) Hilfe_Sound_Stop();
  z.sprache = z.stream = false;
}

Bitmap* bild_laden(int32_t resfile, int32_t nummer, int32_t breite, int32_t hoehe) {
  if (resfile < 0 || nummer < 0) return breite > 0 && hoehe > 0 ? Bitmap_Anlegen(breite, hoehe, tiefe()) : nullptr;
  if (ResFile_Typ(resfile, nummer) != RESF_GRAFIK) return nullptr;
  uint8_t palette[768] = {};
  auto* bild = static_cast<Bitmap*>(Load_Resource(resfile, nummer, tiefe(), palette));
  // Owners draw into their elements' pictures: they are kept unpacked.
  if (bild != nullptr && bild->gepackt) {
    Bitmap* offen = Resource_Grafik_Entpacken(bild, tiefe());
    Bitmap_Befreien(bild);
    bild = offen;
  }
  return bild;
}

bool in_gruppe(const Hotspot_Element* e, uint32_t gruppe) { return (e->gruppe & gruppe) == gruppe; }

bool enthaelt(const Hotspot_Element* e, int32_t x, int32_t y) {
  return x >= e->x && x < e->x + e->breite && y >= e->y && y < e->y + e->hoehe;
}

// The element a press at (x, y) is for: the one on top there, of those shown
// and not being dragged.
Hotspot_Element* oben_bei(Hotspot_Element* liste, int32_t x, int32_t y) {
  Hotspot_Element* oben = nullptr;
  for (Hotspot_Element* e = liste; e != nullptr; e = e->naechstes)
    if (!(e->zustand & (HOTSPOT_ZUSTAND_AUS | HOTSPOT_ZUSTAND_GEZOGEN)) && enthaelt(e, x, y) &&
        (oben == nullptr || e->z > oben->z))
      oben = e;
  return oben;
}

void sound_spielen(const Hotspot_Element* e) {
  if (e->sound < 0 || e->sound >= HOTSPOT_SOUNDS || z.sounds[e->sound].sample < 0) return;
  const int32_t pan = e->x < 0 ? 0 : (e->x - 320) * 15;
  Sound_Play(z.sounds[e->sound].sample, 0, 0, 0, pan);
}

void zieh_hintergrund_sichern(const Hotspot_Element* e) {
  z.zieh_hintergrund = Bitmap_Befreien(z.zieh_hintergrund);
  z.zieh_x = e->x, z.zieh_y = e->y;
  if (e->flags2 & HOTSPOT2_ZIEHEN_OHNE_BILD) return;
  z.zieh_hintergrund = Bitmap_Anlegen(e->breite, e->hoehe, tiefe());
  if (z.zieh_hintergrund != nullptr) Bitmap_Blit(seite(), e->x, e->y, e->breite, e->hoehe, z.zieh_hintergrund, 0, 0);
}

void zieh_hintergrund_zurueck() {
  if (z.zieh_hintergrund == nullptr) return;
  Bitmap_Blit(z.zieh_hintergrund, 0, 0, z.zieh_hintergrund->breite, z.zieh_hintergrund->hoehe, seite(), z.zieh_x,
              z.zieh_y);
}

// How long the list has nothing due, from what the last step left and where
// the mouse is now; 0 when the next step must come at once.
uint32_t eigene_ruhe(Hotspot_Element* liste) {
  if (z.stream || Win95_Maustasten() != 0) return HOTSPOT_RUHE_KURZ_MS;
  const int32_t mx = Win95_Maus_X(), my = Win95_Maus_Y();
  Hotspot_Element* oben = nullptr;
  for (Hotspot_Element* e = liste; e != nullptr; e = e->naechstes) {
    if (e->zustand & HOTSPOT_ZUSTAND_AUS) continue;
    if (e->zustand & HOTSPOT_ZUSTAND_GEZOGEN) return 0;
    const bool drin = enthaelt(e, mx, my);
    // A glow rises or falls one level a step.
    if (e->glow_stufe > 0 && (e->glow_stufe < HOTSPOT_GLOW_MAX || !drin)) return 0;
    if (drin && (oben == nullptr || e->z > oben->z)) oben = e;
  }
  if (oben == nullptr) return UINT32_MAX;
  // An element the last step did not see under the mouse is taken up at once.
  if (!(oben->flags2 & HOTSPOT2_UEBER) || oben->hover_start == 0 || !(oben->zustand & HOTSPOT_ZUSTAND_MAUS)) return 0;
  if ((oben->flags & HOTSPOT_GLUEHT) && oben->glow_stufe < HOTSPOT_GLOW_MAX) return 0;
  if (!(oben->flags & HOTSPOT_HILFE)) return UINT32_MAX;
  const auto bis = [](uint32_t zeitpunkt) {
    const auto rest = static_cast<int32_t>(zeitpunkt - Win95_Get_Zeit());
    return rest > 0 ? static_cast<uint32_t>(rest) : 0u;
  };
  // The texts come on the first step past their time.
  if (!(oben->zustand & HOTSPOT_ZUSTAND_HILFE)) return bis(oben->hover_start + HOTSPOT_HILFE_MS + 1);
  if (oben->sprachhilfe > 0 && z.hilfe == oben && !z.sprache) return bis(oben->hover_start + HOTSPOT_SPRACHE_MS + 1);
  return UINT32_MAX;
}

// The step's yield: a rest up to what the owner allows and the list needs,
// unless input came since the last step (whoever pumped it) or a press still
// waits in the queue (a step takes one), which the step takes up at once.
void ruhen(Hotspot_Element* liste) {
  uint32_t ruhe = 0;
  Maus_Klick wartend;
  if (z.ruhe_erlaubt > 1 && Eingabe_Zustand.nachrichten == z.nachrichten && !Maus_Klick_Ansehen(&wartend))
    ruhe = std::min(z.ruhe_erlaubt, eigene_ruhe(liste));
  ++z.ruhe.schritte;
  z.ruhe.ms += ruhe;
  z.ruhe.laengste = std::max(z.ruhe.laengste, ruhe);
  Win95_Ruhen(ruhe);
}

}  // namespace

void Hotspot_Ruhe_Erlauben(uint32_t ms) { z.ruhe_erlaubt = ms; }

Hotspot_Ruhe_Stand Hotspot_Ruhe_Abholen() {
  const Hotspot_Ruhe_Stand stand = z.ruhe;
  z.ruhe = Hotspot_Ruhe_Stand{};
  return stand;
}

void Hotspot_Sound_Setzen(int slot, int32_t nummer) {
  if (slot < 0 || slot >= HOTSPOT_SOUNDS) return;
  z.sounds[slot].nummer = nummer;
}

void Hotspot_Uhr_Setzen(uint32_t ms) { z.jetzt = ms; }

int Hotspot_Grafik_Laden(Hotspot_Element* liste, uint32_t gruppe) {
  z.gemerkt_x = z.gemerkt_y = -1;
  for (Hotspot_Element* e = liste; e != nullptr; e = e->naechstes) {
    if (!in_gruppe(e, gruppe)) continue;
    e->bild = bild_laden(e->resfile, e->bild_nummer, e->breite, e->hoehe);
    if (e->bild == nullptr) {
      Hotspot_Grafik_Freigeben(liste, gruppe);
      return 0;
    }
    if (e->flags & HOTSPOT_BILDGROESSE) e->breite = e->bild->breite, e->hoehe = e->bild->hoehe;
    if (e->flags & HOTSPOT_KOPIE)
      e->bild2 = Bitmap_Kopieren(e->bild);
    else if (e->flags2 & HOTSPOT2_ZWEITES_BILD)
      e->bild2 = bild_laden(e->resfile, e->bild_nummer + 1, e->breite, e->hoehe);
    e->hover_start = 0;
    e->glow_stufe = 0;
  }
  for (Listen_Sound& s : z.sounds) {
    if (s.nummer < 0 || s.sample >= 0) continue;
    uint32_t groesse = 0;
    void* daten = ResFile_Typ(SOUND_DATEI, s.nummer) == RESF_SOUND ? Load_Resource(SOUND_DATEI, s.nummer, 16, &groesse)
                                                                   : nullptr;
    if (daten != nullptr) s.sample = Sound_Load_Wav(daten, groesse);
    Speicher_Befreien(daten);
  }
  return 1;
}

void Hotspot_Grafik_Freigeben(Hotspot_Element* liste, uint32_t gruppe) {
  hilfe_schliessen();
  Icon_Glow_Alle_Befreien();
  z.glow = nullptr;
  z.zieh_hintergrund = Bitmap_Befreien(z.zieh_hintergrund);
  for (Hotspot_Element* e = liste; e != nullptr; e = e->naechstes) {
    if (!in_gruppe(e, gruppe)) continue;
    e->bild = Bitmap_Befreien(e->bild);
    e->bild2 = Bitmap_Befreien(e->bild2);
    e->glow_stufe = 0;
  }
  for (Listen_Sound& s : z.sounds) {
    if (s.sample >= 0) Sound_Free(s.sample);
    s = Listen_Sound{};
  }
}

void Hotspot_Liste_Zeichnen(Hotspot_Element* liste) {
  for (Hotspot_Element* e = liste; e != nullptr; e = e->naechstes)
    if ((e->flags & HOTSPOT_ZEICHNEN) && e->zeichnen != nullptr) e->zeichnen(e);
}

void Hotspot_Liste_Blit(Hotspot_Element* liste, Bitmap* ziel) {
  for (Hotspot_Element* e = liste; e != nullptr; e = e->naechstes) {
    if (!(e->flags & HOTSPOT_SICHTBAR) || e->bild == nullptr) continue;
    if (e->flags2 & HOTSPOT2_TRANSPARENT)
      Bitmap_Blit_Transparent(e->bild, 0, 0, e->breite, e->hoehe, ziel, e->x, e->y);
    else
      Bitmap_Blit(e->bild, 0, 0, e->breite, e->hoehe, ziel, e->x, e->y);
  }
}

void Hotspot_Liste_Hover_Zuruecksetzen(Hotspot_Element* liste) {
  hilfe_schliessen();
  for (Hotspot_Element* e = liste; e != nullptr; e = e->naechstes)
    if (e->glow_stufe > 0) glow_loeschen(e);
  z.glow = nullptr;
}

void Hotspot_Liste_Bearbeiten(Hotspot_Element* liste) {
  int32_t zeiger = Mauszeiger_Aktuell();
  if (!Win95_Nachricht_Holen()) ruhen(liste);
  z.ruhe_erlaubt = 0;
  // Only a stream that plays is served: one that never started (no sound
  // for this help) or has ended would be asked for again in every pass.
  if (z.stream) z.stream = Sound_Stream_Service() != 0;
  const int32_t mx = Win95_Maus_X(), my = Win95_Maus_Y();
  // What is held now drags; a click is a press from the queue, each one once,
  // where it was made: a quick click went down and up between two frames
  // (the game loop between them takes messages too), and the frame that
  // looked only at the buttons never saw it. One press a frame, the next
  // waits for the next frame.
  const int tasten = Win95_Maustasten();
  Maus_Klick druck;
  bool gedrueckt = false;
  for (Maus_Klick k; !gedrueckt && Maus_Klick_Ansehen(&k);) {
    Maus_Klick_Nehmen();
    if (k.runter) druck = k, gedrueckt = true;
  }
  const bool unten = tasten != 0 || gedrueckt;

  Hotspot_Element* oben = nullptr;
  Hotspot_Element* entglueht = nullptr;
  Hotspot_Element* zieh_ende = nullptr;
  Hotspot_Element* gezogen = nullptr;
  for (Hotspot_Element* e = liste; e != nullptr; e = e->naechstes) {
    if (e->zustand & HOTSPOT_ZUSTAND_AUS) continue;
    if (e->zustand & HOTSPOT_ZUSTAND_GEZOGEN) {
      if (tasten != 1) {
        e->zustand &= static_cast<uint8_t>(~HOTSPOT_ZUSTAND_GEZOGEN);
        zieh_ende = e;
      } else {
        gezogen = e;
      }
      continue;
    }
    if (!enthaelt(e, mx, my)) {
      e->flags2 &= static_cast<uint8_t>(~HOTSPOT2_UEBER);
      e->hover_start = 0;
      if (e->glow_stufe == 0 && (e->zustand & HOTSPOT_ZUSTAND_MAUS)) {
        e->zustand &= static_cast<uint8_t>(~HOTSPOT_ZUSTAND_MAUS);
        if (e->maus_raus) e->maus_raus(e);
      }
      if (e->glow_stufe > 0) {
        hilfe_schliessen();
        if (--e->glow_stufe > 0) {
          glow_zeichnen(e);
        } else {
          glow_loeschen(e);
          entglueht = e;
        }
      }
    } else if (oben == nullptr || e->z > oben->z) {
      oben = e;
    }
    if (unten) {
      hilfe_schliessen();
      if (e->glow_stufe > 0) glow_loeschen(e);
    }
  }

  Hotspot_Element* glow_wahl = nullptr;
  Hotspot_Element* hilfe_wahl = nullptr;
  if (oben != nullptr) {
    oben->flags2 |= HOTSPOT2_UEBER;
    if (oben->hover_start == 0 || mx != z.gemerkt_x || my != z.gemerkt_y) {
      oben->hover_start = z.jetzt != 0 ? z.jetzt : 1;
      z.gemerkt_x = mx, z.gemerkt_y = my;
    }
    if (oben->flags & HOTSPOT_ZEIGER) zeiger = oben->mauszeiger;
    if (oben->flags & HOTSPOT_HILFE) hilfe_wahl = oben;
    if ((oben->flags & HOTSPOT_GLUEHT) && entglueht == nullptr) glow_wahl = oben;
    if (gezogen == nullptr && !(oben->zustand & HOTSPOT_ZUSTAND_MAUS)) {
      oben->zustand |= HOTSPOT_ZUSTAND_MAUS;
      if (oben->maus_rein) oben->maus_rein(oben);
    }
  }
  if (entglueht != nullptr && (entglueht->zustand & HOTSPOT_ZUSTAND_MAUS)) {
    entglueht->zustand &= static_cast<uint8_t>(~HOTSPOT_ZUSTAND_MAUS);
    if (entglueht->maus_raus) entglueht->maus_raus(entglueht);
  }

  // A press clicks once; holding the button does not repeat it.
  Hotspot_Element* ziel = gedrueckt ? oben_bei(liste, druck.x, druck.y) : nullptr;
  if (ziel != nullptr) {
    if (druck.taste == 1 && gezogen == nullptr) {
      sound_spielen(ziel);
      if (ziel->links_klick) ziel->links_klick(ziel);
    } else if (druck.taste == 2 && ziel->rechts_klick) {
      ziel->rechts_klick(ziel);
    }
  }

  const bool ruhig = entglueht == nullptr && zieh_ende == nullptr;
  if (glow_wahl != nullptr && ruhig) {
    if (glow_wahl->glow_stufe == 0 && z.glow != nullptr && z.glow != glow_wahl) glow_loeschen(z.glow);
    if (glow_wahl->glow_stufe < HOTSPOT_GLOW_MAX) {
      ++glow_wahl->glow_stufe;
      glow_zeichnen(glow_wahl);
    }
    z.glow = glow_wahl;
  }

  if (unten) hilfe_wahl = nullptr;
  if (z.hilfe != nullptr && hilfe_wahl != z.hilfe) hilfe_schliessen();
  if (hilfe_wahl != nullptr && ruhig) {
    const uint32_t ruhe = z.jetzt - hilfe_wahl->hover_start;
    if (ruhe > HOTSPOT_HILFE_MS && !(hilfe_wahl->zustand & HOTSPOT_ZUSTAND_HILFE)) {
      hilfe_wahl->zustand |= HOTSPOT_ZUSTAND_HILFE;
      z.hilfe = hilfe_wahl;
      const char* text = hilfe_wahl->hilfe_text ? hilfe_wahl->hilfe_text(hilfe_wahl) : nullptr;
      Hilfe_Text_Ausgabe(text && text[0] ? text : KEINE_HILFE, -1, -1, hilfe_wahl->sprachhilfe > 0 ? 1 : 0, 0);
    }
    if (ruhe > HOTSPOT_SPRACHE_MS && hilfe_wahl->sprachhilfe > 0 && z.hilfe == hilfe_wahl && !z.sprache) {
      z.sprache = true;
      z.stream = Hilfe_Sound_Play(hilfe_wahl->sprachhilfe) >= 0;
    }
  }

  if (zieh_ende != nullptr) {
    zieh_hintergrund_zurueck();
    z.zieh_hintergrund = Bitmap_Befreien(z.zieh_hintergrund);
    if (zieh_ende->zieh_stop) zieh_ende->zieh_stop(zieh_ende);
  }
  // A press on a draggable element starts its drag; one already let go
  // ends it on the next frame, as a press held for one frame does.
  if (ziel != nullptr && druck.taste == 1 && (ziel->flags2 & HOTSPOT2_ZIEHBAR) && gezogen == nullptr) {
    if (ziel->zieh_start) ziel->zieh_start(ziel);
    ziel->zustand |= HOTSPOT_ZUSTAND_GEZOGEN;
    gezogen = ziel;
    zieh_hintergrund_sichern(ziel);
    z.greif_x = druck.x - ziel->x, z.greif_y = druck.y - ziel->y;
  }
  if (gezogen != nullptr) {
    if (gezogen->ziehen) gezogen->ziehen(gezogen, mx - z.greif_x, my - z.greif_y);
    if ((gezogen->x != z.zieh_x || gezogen->y != z.zieh_y) && !(gezogen->flags2 & HOTSPOT2_ZIEHEN_OHNE_BILD)) {
      zieh_hintergrund_zurueck();
      zieh_hintergrund_sichern(gezogen);
      if (gezogen->bild != nullptr)
        Bitmap_Blit_Transparent(gezogen->bild, 0, 0, gezogen->breite, gezogen->hoehe, seite(), gezogen->x, gezogen->y);
    }
    z.zieh_x = gezogen->x, z.zieh_y = gezogen->y;
  }

  if (gezogen == nullptr && Mauszeiger_Aktuell() != zeiger) Mauszeiger_Setzen(zeiger);
  z.nachrichten = Eingabe_Zustand.nachrichten;
}

void Hotspot_Liste_Modal(Hotspot_Element* liste) {
  if (!Hotspot_Grafik_Laden(liste, 0)) return;
  Hotspot_Liste_Zeichnen(liste);
  Hotspot_Liste_Blit(liste, seite());
  while (Win95_Maustasten() != 2 && !Beenden_Flag) {
    Hotspot_Uhr_Setzen(Win95_Get_Zeit());
    Hotspot_Liste_Bearbeiten(liste);
  }
  Hotspot_Grafik_Freigeben(liste, 0);
}
