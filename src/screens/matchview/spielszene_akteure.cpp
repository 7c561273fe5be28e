#include "screens/matchview/spielszene_akteure.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "graphics/bitmap.h"
#include "graphics/sprite.h"
#include "match/spielfeld.h"
#include "match/animations_satz.h"
#include "match/spielansicht.h"
#include "match/spielfeld_daten.h"
#include "match/spielfeld_masse.h"
#include "screens/matchview/spielszene.h"
#include "screens/matchview/spielszene_panels.h"
#include "match/spielszene_ressourcen.h"
#include "match/stadion_sound.h"
#include "platform/maus.h"

namespace {

// The scene's pictures of the overlay, by their place in the group order.
constexpr int32_t kRing = 101;       // gold, blue, red rings under a player
constexpr int32_t kRingKlein = 104;  // the same for half-size views
constexpr int32_t kMuede = 185;      // the tiredness mark
// Animations whose frames a figure walks off with (a substitute fading away):
// their fifth frame has a sound.
constexpr int32_t kAbgang[] = {96, 100};
constexpr int32_t kBank[] = {97, 98, 99, 113, 114, 117, 118, 119, 120};
constexpr int32_t kAbgangKlangBild = 5;
constexpr int32_t kSoundAbgang = 14;
// Whether each figure's fade-away sound has sounded at its present frame.
bool abgang_klang[SPIELANSICHTEN][SPIELFELD_AKTEURE] = {};
constexpr int32_t kRichtungAbstand = 10;  // pixels before a figure turns to look

// The direction each actor of each view last looked in.
int8_t richtung[SPIELANSICHTEN][SPIELFELD_AKTEURE];

struct Eintrag {
  int akteur;
  int32_t x, y;       // full-scale scene position
  int32_t tiefe = 0;  // the scene row of the ground under him: his depth
};

Spielfeld_Aktion& aktuell(Spielfeld_Akteur& a) {
  return a.aktion[static_cast<uint8_t>(a.aktion_index) % SPIELFELD_AKTIONEN];
}

bool gueltig(int slot) {
  return slot >= 0 && slot < SPIELANSICHTEN && Spielansichten[slot].Spielfeld != nullptr &&
         Spielszene_Leinwand(slot) != nullptr;
}

// Where the view's window starts in its own pitch picture.
void versatz(const Spielansicht& a, int32_t* x, int32_t* y) {
  const Spielfeld& s = *a.Spielfeld;
  Spielszene_Fenster(a.Typ, s.Scroll_Position[0], s.Scroll_Position[1], x, y);
}

bool halb(const Spielansicht& a) { return a.Typ != ANSICHT_VOLL; }

template <std::size_t N>
bool enthalten(const int32_t (&liste)[N], int32_t wert) {
  return std::find(std::begin(liste), std::end(liste), wert) != std::end(liste);
}

// The picture's box in the view for a full-scale position, to find the pointer on it.
bool zeiger_ueber(const Spielansicht& a, const Sprite* bild, int32_t x, int32_t y) {
  if (bild == nullptr) return false;
  int32_t ox = 0, oy = 0;
  versatz(a, &ox, &oy);
  int32_t links = bild->gespiegelt ? x - (bild->breite + bild->hotspot_x) : x + bild->hotspot_x;
  int32_t oben = y + bild->hotspot_y;
  int32_t breite = bild->breite, hoehe = bild->hoehe;
  if (halb(a)) links /= 2, oben /= 2, breite /= 2, hoehe /= 2;
  links -= ox, oben -= oy;
  const int32_t mx = Maus_X() - a.X, my = Maus_Y() - a.Y;
  return mx >= links && mx < links + breite && my >= oben && my < oben + hoehe;
}

void overlay(int slot, int i, const Eintrag& e, const Sprite* bild) {
  Spielansicht& a = Spielansichten[slot];
  Spielfeld& s = *a.Spielfeld;
  const uint32_t uhr = Spielszene_Uhr(&s);
  uint8_t& bits = a.Anzeige_Bits[i];
  // The engine's mark of the player, and the player under control.
  if (s.spieler[i].markiert)
    bits |= ANZEIGE_MARKIERT;
  else
    bits &= static_cast<uint8_t>(~ANZEIGE_MARKIERT);
  bits &= static_cast<uint8_t>(~ANZEIGE_GESTEUERT);
  if (a.Steuerung_Aktiv > 0 && s.gesteuerter_spieler == i) {
    if (Spielansicht_Spieler_Im_Block(a.Eigene_Seite, i)) bits |= ANZEIGE_GESTEUERT;
    a.Steuerung_Aktiv = -1;
  }
  if (zeiger_ueber(a, bild, e.x, e.y) && a.Aktiv) {
    Spielszene.Ueber_Spieler = 1;
    bits |= ANZEIGE_ZEIGER;
    a.Zeiger_Zeit[i] = uhr;
    const int tasten = Maus_Tasten();
    if (Spielfeld_Modul.werte.Pause && (tasten & 3) != 0 && Spielszene.Panel_Klick == PANEL_KEINS) {
      // A click on a player of a paused match: the team screen on his page,
      // or his menu; carried out by the next frame.
      Spielszene.Panel_Klick = PANEL_STEUERUNG;
      Spielszene.Spieler_Befehl = (tasten & 1) != 0 ? 0 : 2;
      Spielszene.Team_Seite = i / 16;
      Spielszene.Team_Spieler_Wunsch = i;
    }
  }
  if ((bits & ANZEIGE_ZEIGER) && uhr - a.Zeiger_Zeit[i] > ZEIGER_HALTEN) bits &= static_cast<uint8_t>(~ANZEIGE_ZEIGER);

  // The ring under him, in the colour of his strongest mark.
  int farbe = -1;
  if (bits & 0x08) farbe = 0;
  if (bits & 0x10) farbe = 1;
  if (bits & ANZEIGE_MARKIERT) farbe = 2;
  if (bits & ANZEIGE_ZEIGER) farbe = 1;
  if (bits & ANZEIGE_GESTEUERT) farbe = 0;
  int32_t ox = 0, oy = 0;
  versatz(a, &ox, &oy);
  const int32_t gx = halb(a) ? e.x / 2 : e.x, gy = halb(a) ? e.y / 2 : e.y;
  if (farbe >= 0)
    Spielszene_Sprite_Zeichnen(Spielszene_Szenen_Bild((halb(a) ? kRingKlein : kRing) + farbe), slot, gx, gy);
  Spielszene_Spieler_Namen(slot, i, gx - ox, gy - oy);
  if (Spielszene_Muede_Zeichen(s.spieler[i].Kraft, Spielszene.Blink_Schnell != 0, Spielszene.Blink_Langsam != 0) &&
      (s.spieler[i].status & SPIELER_AUF_DEM_FELD)) {
    // Above his head.
    const int32_t hoehe = bild != nullptr ? -bild->hotspot_y : 24;
    Spielszene_Sprite_Zeichnen(Spielszene_Szenen_Bild(kMuede), slot, gx, gy - (halb(a) ? hoehe / 2 : hoehe) - 2);
  }
  Spielszene_Marker(slot, i, gx - ox, gy - oy, bild != nullptr ? -bild->hotspot_y : 24);
}

// The picture of an actor's animation frame in a direction; a frame beyond
// the set's count is its last one.
const Sprite* bild_von(int32_t animation, int32_t bild, int32_t richtung) {
  return Spielszene_Animation_Bild(animation, std::max(bild, 0), richtung);
}

}  // namespace

bool Spielszene_Muede_Zeichen(int32_t kraft, bool blink_schnell, bool blink_langsam) {
  if (kraft < 2000) return blink_schnell;
  if (static_cast<double>(kraft) < SPIELFELD_KRAFT_VOLL / 3.0) return blink_langsam;
  return false;
}

Spielszene_Bildwahl Spielszene_Bild_Halten(Spielfeld* s, int akteur, int32_t animation, int32_t bild, int32_t richtung,
                                           int32_t fps, uint32_t uhr) {
  if (s == nullptr || akteur < 0 || akteur >= SPIELFELD_AKTEURE) return {animation, bild, richtung};
  Spielfeld_Akteur& a = s->akteur[akteur];
  if (fps >= BILDHALT_MIN_FPS && static_cast<uint32_t>(a.halte_zeit) > uhr &&
      a.halte_fuer_animation == static_cast<uint16_t>(animation) &&
      a.halte_fuer_richtung == static_cast<uint16_t>(richtung))
    return {a.halte_animation, a.halte_bild, a.halte_richtung};
  a.halte_animation = static_cast<uint16_t>(animation);
  a.halte_richtung = static_cast<uint8_t>(richtung);
  a.halte_bild = static_cast<uint8_t>(bild);
  a.halte_fuer_animation = static_cast<uint16_t>(animation);
  a.halte_fuer_richtung = static_cast<uint16_t>(richtung);
  a.halte_zeit = static_cast<int32_t>(uhr + BILDHALT_ZEIT);
  return {animation, bild, richtung};
}

void Spielszene_Sprite_Zeichnen(const Sprite* bild, int slot, int32_t x, int32_t y) {
  if (bild == nullptr || !gueltig(slot)) return;
  int32_t ox = 0, oy = 0;
  versatz(Spielansichten[slot], &ox, &oy);
  // The drawing surface is the view itself: whatever hangs over its edges is cut there.
  Bitmap* leinwand = Spielszene_Leinwand(slot);
  if (bild->tiefe == 8 && leinwand != nullptr && leinwand->bits != 8)
    // An 8-bit picture (an advertising board) shows through its own palette,
    // or the scene's when it has none.
    Sprite_Zeichnen_Pal(bild, leinwand, x - ox, y - oy,
                        bild->pixel_tabelle != nullptr ? nullptr : Spielansichten[slot].Farbtabelle);
  else
    Sprite_Zeichnen(bild, leinwand, x - ox, y - oy);
}

void Spielszene_Spieler_Zeichnen(int slot, const Sprite* bild, int32_t x, int32_t y) {
  if (bild == nullptr || !gueltig(slot)) return;
  const Spielansicht& a = Spielansichten[slot];
  int32_t ox = 0, oy = 0;
  versatz(a, &ox, &oy);
  if (halb(a))
    Sprite_Zeichnen_Halb(bild, Spielszene_Leinwand(slot), x / 2 - ox, y / 2 - oy, a.Farbtabelle);
  else
    Sprite_Zeichnen_Pal(bild, Spielszene_Leinwand(slot), x - ox, y - oy, a.Farbtabelle);
}

void Spielszene_Remap_Zeichnen(int slot, const Sprite* bild, int32_t x, int32_t y, int spieler) {
  if (bild == nullptr || !gueltig(slot) || spieler < 0 || spieler >= SPIELANSICHT_SPIELER) return;
  const Spielansicht& a = Spielansichten[slot];
  if (a.Arbeitsblock == nullptr) {
    Spielszene_Spieler_Zeichnen(slot, bild, x, y);
    return;
  }
  const uint8_t* remap = a.Arbeitsblock + 256 * spieler;
  int32_t ox = 0, oy = 0;
  versatz(a, &ox, &oy);
  if (halb(a))
    Sprite_Zeichnen_Remap_Halb(bild, Spielszene_Leinwand(slot), x / 2 - ox, y / 2 - oy, remap, a.Farbtabelle);
  else
    Sprite_Zeichnen_Remap_Pal(bild, Spielszene_Leinwand(slot), x - ox, y - oy, remap, a.Farbtabelle);
}

float Spielszene_Torteil_X(int32_t typ, int teil) {
  static constexpr float kX[8] = {0.0f, -185.0f, 0.0f, 0.0f, 10800.0f, 11000.0f, 10800.0f, 10800.0f};
  if (teil < 0 || teil >= 8) return 0.0f;
  if (teil == 1 && typ != ANSICHT_VOLL) return -215.0f;
  return kX[teil];
}

void Spielszene_Torpfosten_Setzen(int slot) {
  if (slot < 0 || slot >= SPIELANSICHTEN || Spielansichten[slot].Spielfeld == nullptr) return;
  Spielfeld* s = Spielansichten[slot].Spielfeld;
  // The turned projection shows the pitch mirrored end for end and across the
  // screen: a mirrored picture of the goal at 0 fits the goal at 10800 there,
  // so each part moves to the other end and shows its picture mirrored.
  const uint8_t spiegeln = s->rasen_variante != 0 ? 1 : 0;
  float x[8];
  for (int k = 0; k < 8; ++k) {
    x[k] = Spielszene_Torteil_X(Spielansichten[slot].Typ, k);
    if (spiegeln) x[k] = 10800.0f - x[k];
  }
  Spielfeld_Torteile_Setzen(s, x);
  for (int32_t satz = ANIMATION_TOR_ERSTE; satz <= ANIMATION_TOR_LETZTE; ++satz)
    for (int32_t b = 0; b < ANIMATION_BILDER_MAX; ++b)
      for (int32_t r = 0; r < Spielszene_Animation_Unterbilder(satz, b); ++r)
        if (const Sprite* p = Spielszene_Animation_Bild(satz, b, r)) const_cast<Sprite*>(p)->gespiegelt = spiegeln;
  for (int32_t satz = 0; satz < TOR_SAETZE; ++satz)
    for (int32_t r = 0; r < 8; ++r)
      if (const Sprite* p = Spielszene_Tor_Bild(satz, r)) const_cast<Sprite*>(p)->gespiegelt = spiegeln;
}

int32_t Spielszene_Tiefe(const Spielfeld& s, int akteur) {
  if (akteur < 0 || akteur >= SPIELFELD_AKTEURE) return 0;
  const Spielfeld_Akteur& k = s.akteur[akteur];
  int32_t x = 0, y = 0;
  Spielfeld_Nach_Screen_Klein(&s, k.x, k.y, 0.0f, &x, &y);
  return y;
}

void Spielszene_Akteure_Zeichnen(int slot) {
  if (!gueltig(slot)) return;
  Spielansicht& a = Spielansichten[slot];
  Spielfeld& s = *a.Spielfeld;
  const int32_t fps = Spielfeld_Modul.werte.bilder_pro_sekunde;
  const uint32_t uhr = Spielszene_Uhr(&s);

  // Where everyone stands on the scene, written back for the camera and the panels.
  for (int i = 0; i < SPIELFELD_AKTEURE; ++i) {
    Spielfeld_Akteur& k = s.akteur[i];
    Spielfeld_Nach_Screen_Klein(&s, k.x, k.y, k.hoehe, &k.bild_x, &k.bild_y);
  }

  Eintrag liste[SPIELFELD_AKTEURE + 1];
  int n = 0;
  // The ball and its shadow on the ground below it.
  const Spielfeld_Akteur& ball = s.akteur[AKTEUR_BALL];
  int32_t ball_bild = -1;
  int32_t ball_richtung = 0;
  if (ball.aktiv) {
    int32_t sx = 0, sy = 0;
    Spielfeld_Nach_Screen_Klein(&s, ball.x, ball.y, 0.0f, &sx, &sy);
    const bool luft = ball.hoehe > BALL_LUFT_HOEHE;
    ball_bild = luft ? ANIMATION_BALL_LUFT : ANIMATION_BALL_BODEN;
    ball_richtung = Spielszene_Richtung(static_cast<float>(sx), static_cast<float>(sy), static_cast<float>(ball.bild_x),
                                        static_cast<float>(ball.bild_y));
    if (luft) Spielszene_Spieler_Zeichnen(slot, bild_von(ANIMATION_BALL_SCHATTEN, 0, ball_richtung), sx, sy);
    liste[n++] = {AKTEUR_BALL, ball.bild_x, ball.bild_y};
  }

  for (int i = 0; i < SPIELFELD_AKTEURE; ++i) {
    Spielfeld_Akteur& k = s.akteur[i];
    if (!k.aktiv || i == AKTEUR_BALL) continue;
    const Spielfeld_Aktion& akt = aktuell(k);
    if (i < AKTEUR_BALL) {
      // A figure looks where it goes: at another actor or at its action's target.
      int32_t zx = 0, zy = 0;
      if (k.ziel_akteur >= 0 && k.ziel_akteur < SPIELFELD_AKTEURE)
        zx = s.akteur[k.ziel_akteur].bild_x, zy = s.akteur[k.ziel_akteur].bild_y;
      else
        Spielfeld_Nach_Screen_Klein(&s, akt.ziel_x, akt.ziel_y, 0.0f, &zx, &zy);
      const int32_t dx = zx - k.bild_x, dy = zy - k.bild_y;
      if (dx * dx + dy * dy > kRichtungAbstand * kRichtungAbstand)
        richtung[slot][i] = static_cast<int8_t>(Spielszene_Richtung(static_cast<float>(k.bild_x),
                                                                    static_cast<float>(k.bild_y),
                                                                    static_cast<float>(zx), static_cast<float>(zy)));
      // Bench figures face the pitch from the side they sit on.
      if (enthalten(kBank, akt.animation))
        for (int b = 0; b < ANIMATION_BILDER_MAX; ++b)
          for (int r = 0; r < Spielszene_Animation_Unterbilder(akt.animation, b); ++r)
            if (const Sprite* p = Spielszene_Animation_Bild(akt.animation, b, r))
              const_cast<Sprite*>(p)->gespiegelt = s.rasen_variante == 0 ? 1 : 0;
      // A figure fading away sounds once, as its fifth frame comes, in the
      // active view, panned by where it stands in the view.
      const bool abgang = enthalten(kAbgang, akt.animation) && akt.bild == kAbgangKlangBild;
      if (abgang && !abgang_klang[slot][i] && a.Aktiv)
        Stadion_Sound_Play(kSoundAbgang, k.bild_x - s.Scroll_Position[0], 320);
      abgang_klang[slot][i] = abgang;
    }
    liste[n++] = {i, k.bild_x, k.bild_y};
  }

  // Back to front by the ground under each: a ball in the air or a jumping
  // keeper is as near as the point he stands over, not as the height lifts
  // his picture.
  for (int e = 0; e < n; ++e) liste[e].tiefe = Spielszene_Tiefe(s, liste[e].akteur);
  std::stable_sort(liste, liste + n, [](const Eintrag& l, const Eintrag& r) { return l.tiefe < r.tiefe; });

  for (int e = 0; e < n; ++e) {
    const Eintrag& ein = liste[e];
    Spielfeld_Akteur& k = s.akteur[ein.akteur];
    if (ein.akteur == AKTEUR_BALL) {
      Spielszene_Spieler_Zeichnen(slot, bild_von(ball_bild, aktuell(k).bild, ball_richtung), ein.x, ein.y);
      continue;
    }
    const Spielfeld_Aktion& akt = aktuell(k);
    const int32_t anim = akt.animation;
    if (anim < 0 || anim >= ANIMATIONS_SAETZE) continue;
    const int32_t r = ein.akteur < AKTEUR_BALL ? richtung[slot][ein.akteur] : 0;
    if (ein.akteur < SPIELFELD_SPIELER) {
      const Spielszene_Bildwahl w = Spielszene_Bild_Halten(&s, ein.akteur, anim, akt.bild, r, fps, uhr);
      const Sprite* bild = bild_von(w.animation, w.bild, w.richtung);
      overlay(slot, ein.akteur, ein, bild);
      Spielszene_Remap_Zeichnen(slot, bild, ein.x, ein.y, ein.akteur);
    } else if (anim >= ANIMATION_TOR_ERSTE && anim <= ANIMATION_TOR_LETZTE && halb(a)) {
      Spielszene_Sprite_Zeichnen(Spielszene_Tor_Bild(anim - ANIMATION_TOR_ERSTE, 0), slot, ein.x / 2, ein.y / 2);
    } else {
      Spielszene_Spieler_Zeichnen(slot, bild_von(anim, akt.bild, r), ein.x, ein.y);
    }
  }
}
