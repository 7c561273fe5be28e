#include "records/spieler.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

#include "host/cp1252.h"
#include "records/satz_puffer.h"
#include "records/team.h"
#include "platform/debug.h"
#include "platform/disk.h"
#include "platform/speicher.h"
#include "platform/temp.h"

namespace {

Spieler_Daten* tabelle = nullptr;
int32_t anzahl = -1;
// Records the table's block holds, `anzahl` and the spare ones behind them:
// a season adds its youth players one at a time, and a block grown by one
// record each time copied the whole table for every one of them.
int32_t kapazitaet = 0;

struct Grenzen {
  int32_t min;
  int32_t max;
};

constexpr int kErsterCode = SP_NAME;
constexpr int kLetzterCode = SP_ZAEHLER_C;

// Limits of every field code from 45 to 109.
// clang-format off
constexpr Grenzen kGrenzen[kLetzterCode - kErsterCode + 1] = {
    {0, 19},     {0, 15},  {0, -1},    {0, 99},  {0, 127},   {0, 3},   {1, 999},  {1, 999},  // 45-52
    {1, 999},    {0, 32000}, {150, 214}, {15, 45}, {0, 459},                                 // 53-57
    {1, 999},    {1, 999}, {1, 999},   {1, 999}, {1, 999},   {1, 999}, {1, 999},  {1, 999},  // 58-65
    {1, 999},                                                                                 // 66
    {0, 99},     {0, 99},  {0, 99},    {0, 99},  {0, 99},    {0, 99},  {0, 99},   {0, 99},   // 67-74
    {0, 99},     {0, 99},  {0, 99},    {0, 299}, {0, 99},    {0, 99},  {0, 99},              // 75-81
    {0, 99},     {0, 99},  {0, 255},   {0, 41},  {0, 255},   {0, 99},  {0, 2},               // 82-88
    {1, 999},    {1, 999}, {0, 7},     {0, 7},   {1, 999},   {0, 99},  {0, 32000},           // 89-95
    {-1, -1},    {0, 19},  {0, 19},    {0, 19},  {0, 34},    {0, 384}, {-1, 127},            // 96-102
    {0, 34},     {0, 255}, {-1, -1},   {-1, -1}, {0, 64000}, {0, 64000}, {0, 255},           // 103-109
};
// clang-format on

// Weight per line (0 keeper, 1 defence, 2 midfield, 3 attack) of attributes 0..23.
constexpr uint8_t kGewicht[4][24] = {
    {100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100, 100, 100, 100, 0, 100, 100, 100, 100},
    {120, 100, 120, 100, 80, 100, 80, 80, 80, 70, 90, 100, 70, 120, 80, 120, 100, 120, 100, 100, 100, 0, 0, 0},
    {85, 120, 90, 120, 110, 100, 90, 100, 100, 110, 100, 100, 100, 90, 90, 90, 100, 100, 100, 110, 100, 0, 0, 0},
    {100, 70, 120, 80, 70, 85, 120, 120, 120, 120, 110, 100, 110, 110, 120, 80, 100, 110, 100, 70, 100, 0, 0, 0},
};

constexpr int kBeobachtetBild = 55;
constexpr int kNichtBeobachtetBild = 52;

bool gueltig(int spnr) { return tabelle != nullptr && spnr >= 0 && spnr < anzahl; }

int linie(const Spieler_Daten& s) {
  if (s.lieblingspos == SP_POSITION_TORWART) return 0;
  return s.lieblingspos / 153 + 1;
}

bool ist_torwart(const Spieler_Daten& s) { return linie(s) == 0; }

int32_t begrenzt(int32_t wert) { return wert < 1 ? 1 : (wert > 999 ? 999 : wert); }

int32_t gruppe(const Spieler_Daten& s, int erstes) {
  return begrenzt((s.haupt[erstes] + s.haupt[erstes + 1] + s.haupt[erstes + 2]) / 3);
}

int32_t staerke(const Spieler_Daten& s) {
  if (ist_torwart(s)) return begrenzt(s.haupt[0]);
  int32_t summe = 0;
  for (int16_t wert : s.haupt) summe += wert;
  return begrenzt(summe / SP_ANZAHL_HAUPTATTRIBUTE);
}

int32_t staerke_mit_form(const Spieler_Daten& s) {
  if (ist_torwart(s)) return begrenzt(s.haupt[0]);
  const float a = static_cast<float>(staerke(s));
  const float mit_form = a * 0.8f + a * 0.2f * static_cast<float>(s.form) / 100.0f;
  return begrenzt(static_cast<int32_t>(mit_form));
}

// Attribute codes that live in the two attribute arrays.
bool ist_attribut_code(int code) {
  return (code >= SP_KRAFT && code <= SP_VEREINSTREUE) || (code >= SP_REFLEXE && code <= SP_STRAFRAUM) ||
         code == SP_TORWART_STAERKE;
}

int32_t attribut_zugriff(Spieler_Daten& s, int code, int32_t wert, int modus) {
  if (!ist_torwart(s) && (code == SP_TORWART_STAERKE || kGewicht[1][code - SP_KRAFT] == 0)) {
    Debug_Printf("Spieler_Wert: TW-Attribut bei Feldspieler gelesen/beschrieben!");
    return -1;
  }
  if (modus == WERT_SCHREIBEN) {
    if (code == SP_TORWART_STAERKE)
      s.haupt[0] = static_cast<int16_t>(wert);
    else if (code >= SP_FLANKEN)
      s.spezial[code - SP_FLANKEN] = static_cast<uint8_t>(wert);
    else
      s.haupt[code - SP_KRAFT] = static_cast<int16_t>(wert);
    return 1;
  }
  if (code == SP_TORWART_STAERKE) return s.haupt[0];
  if (code >= SP_FLANKEN) return s.spezial[code - SP_FLANKEN];
  return s.haupt[code - SP_KRAFT];
}

int32_t nibble(uint8_t& farben, int schieben, int32_t wert, int modus) {
  if (modus == WERT_SCHREIBEN) {
    farben = static_cast<uint8_t>((farben & ~(0x0F << schieben)) | ((wert & 0x0F) << schieben));
    return wert;
  }
  return (farben >> schieben) & 0x0F;
}

template <typename T>
int32_t zaehler(T& ziel, int32_t wert, int modus) {
  if (modus == WERT_ERHOEHEN) {
    // A counter stops at its field's end rather than start again at 0.
    if (ziel < std::numeric_limits<T>::max()) ziel = static_cast<T>(ziel + 1);
    return wert;
  }
  return Wert_Feld(ziel, wert, modus);
}

const char* markierung_text(const Spieler_Daten&, int spnr) {
  // The watched mark is a toolkit picture, carried in the text by its number.
  return Team_Spieler_Wird_Beobachtet(Aktuelles_Team, spnr) ? Temp_Sprintf("^gnk%#010x", kBeobachtetBild)
                                                            : Temp_Sprintf("^gnk%#010x", kNichtBeobachtetBild);
}

// Every access but the plain reads below: kept out of line, so that those
// reads, tens of millions a season, cost no more than the read itself.
__attribute__((noinline)) int32_t wert_zugriff(int code, int spnr, int32_t wert, int modus);

}  // namespace

int32_t Spieler_Wert(int code, int spnr, int32_t wert, int modus) {
  if (modus == WERT_LESEN && gueltig(spnr)) {
    const Spieler_Daten& s = tabelle[spnr];
    switch (code) {
      case SP_ART: return linie(s);
      case SP_FORM: return s.form;
      case SP_ALTER: return s.alter;
      case SP_FORMTENDENZ: return s.formtendenz;
      case SP_ERSCHOEPFUNG: return s.training_erschoepfung;
      case SP_SPIELERSCHOEPFUNG: return s.spiel_erschoepfung;
      case SP_VERLETZUNG_TAGE: return s.verletzung_tage;
      case SP_LIEBLINGSPOS: return s.lieblingspos;
      case SP_ALLROUNDER: return s.allrounder;
      case SP_STAERKE: return staerke(s);
      // The fields the daily walks over every player read (birthdays, the
      // market's prospects, the arbiter's flags), as the full access reads them.
      case SP_STATUS: return s.status;
      case SP_LIGASYSTEM: return s.ligasystem;
      case SP_GESICHT: return static_cast<int32_t>(s.gesicht);
      case SP_TRANSFERSPERRE: return s.transfersperre;
      case SP_ANGEBOTSZAEHLER: return s.angebotszaehler;
      case SP_NATION: return s.nation;
      case SP_KO:
      case SP_IN:
      case SP_TE:
        if (!ist_torwart(s)) return gruppe(s, (code - SP_KO) * 3);
        break;
      default:
        if (ist_attribut_code(code)) return attribut_zugriff(tabelle[spnr], code, wert, modus);
        break;
    }
  }
  return wert_zugriff(code, spnr, wert, modus);
}

namespace {

int32_t wert_zugriff(int code, int spnr, int32_t wert, int modus) {
  if (!gueltig(spnr)) {
    Debug_Printf("Fehler: Aufruf von Spieler_Wert mit spnr = %d !\n", spnr);
    return 0;
  }
  if (code < kErsterCode || code > kLetzterCode) {
    Debug_Printf("SPIELER_Wert: Falscher Parameter!\n");
    return wert;
  }
  const Grenzen g = kGrenzen[code - kErsterCode];
  if (modus != WERT_LESEN && modus != WERT_LESEN_PROZENT && code != SP_GESICHT) {
    const int32_t gegeben = wert;
    if (wert < g.min) wert = g.min;
    if (wert > g.max) wert = g.max;
    if (wert != gegeben)
      Debug_Printf("Spieler_Wert: Wert nicht innerhalb der Grenzen [%d,%d], wert=%d,modus=%d\n", g.min, g.max, gegeben,
                   code);
  }

  Spieler_Daten& s = tabelle[spnr];
  if (ist_attribut_code(code)) return attribut_zugriff(s, code, wert, modus);

  int32_t ergebnis = 0;
  switch (code) {
    case SP_GESICHT: ergebnis = static_cast<int32_t>(Wert_Feld(s.gesicht, wert, modus)); break;
    case SP_FORMTENDENZ: ergebnis = Wert_Feld(s.formtendenz, wert, modus); break;
    case SP_TRANSFERSPERRE: ergebnis = Wert_Feld(s.transfersperre, wert, modus); break;
    case SP_NATION: ergebnis = Wert_Feld(s.nation, wert, modus); break;
    case SP_GROESSE: ergebnis = Wert_Feld(s.groesse, wert, modus); break;
    case SP_ALTER: ergebnis = Wert_Feld(s.alter, wert, modus); break;
    case SP_LIEBLINGSPOS: ergebnis = Wert_Feld(s.lieblingspos, wert, modus); break;
    case SP_ALLROUNDER: ergebnis = Wert_Feld(s.allrounder, wert, modus); break;
    case SP_ERFAHRUNG: ergebnis = Wert_Feld(s.erfahrung, wert, modus); break;
    case SP_FORM: ergebnis = Wert_Feld(s.form, wert, modus); break;
    case SP_SPIELERSCHOEPFUNG: ergebnis = Wert_Feld(s.spiel_erschoepfung, wert, modus); break;
    case SP_VERLETZUNG_BEHANDLUNG: ergebnis = Wert_Feld(s.verletzung_behandlung, wert, modus); break;
    case SP_VERLETZUNG: ergebnis = Wert_Feld(s.verletzung, wert, modus); break;
    case SP_VERLETZUNG_TAGE: ergebnis = Wert_Feld(s.verletzung_tage, wert, modus); break;
    case SP_ERSCHOEPFUNG: ergebnis = Wert_Feld(s.training_erschoepfung, wert, modus); break;
    case SP_HAARFARBE: ergebnis = nibble(s.farben, 4, wert, modus); break;
    case SP_HAUTFARBE: ergebnis = nibble(s.farben, 0, wert, modus); break;
    case SP_RUECKENNUMMER: ergebnis = Wert_Feld(s.rueckennummer, wert, modus); break;
    case SP_GRAFIK_NR: ergebnis = Wert_Feld(s.grafik_nr, wert, modus); break;
    case SP_LIGASYSTEM: ergebnis = Wert_Feld(s.ligasystem, wert, modus); break;
    case SP_ANGEBOTSZAEHLER: ergebnis = Wert_Feld(s.angebotszaehler, wert, modus); break;

    case SP_STATUS:
      switch (modus) {
        case WERT_LESEN: return s.status;
        case WERT_BITS_SETZEN: s.status = static_cast<uint8_t>(s.status | wert); return wert;
        case WERT_UMSCHALTEN: s.status = static_cast<uint8_t>(s.status ^ wert); return wert;
        case WERT_BITS_LOESCHEN: s.status = static_cast<uint8_t>(s.status & (g.max - wert)); return wert;
        default: Debug_Printf("Spieler_Wert: WRITE bei Status!\n"); return wert;
      }

    case SP_ZAEHLER_A: ergebnis = zaehler(s.zaehler_a, wert, modus); break;
    case SP_ZAEHLER_B: ergebnis = zaehler(s.zaehler_b, wert, modus); break;
    case SP_ZAEHLER_C: ergebnis = zaehler(s.zaehler_c, wert, modus); break;

    case SP_ART:
      if (modus == WERT_SCHREIBEN) {
        Debug_Printf("Spieler_Wert: ART nicht beschreibbar!\n");
        return wert;
      }
      ergebnis = linie(s);
      break;
    case SP_STAERKE:
    case SP_STAERKE_FORM:
      if (modus == WERT_SCHREIBEN) {
        Debug_Printf("Spieler_Wert: SP_K_I_T nicht beschreibbar!\n");
        return wert;
      }
      ergebnis = code == SP_STAERKE ? staerke(s) : staerke_mit_form(s);
      break;
    case SP_KO:
    case SP_IN:
    case SP_TE: {
      static const char* const kNamen[3] = {"KO", "IN", "TE"};
      if (modus == WERT_SCHREIBEN || ist_torwart(s))
        Debug_Printf("Spieler_Wert: %s nicht beschreibbar!\n", kNamen[code - SP_KO]);
      ergebnis = gruppe(s, (code - SP_KO) * 3);
      break;
    }

    default: Debug_Printf("SPIELER_Wert: Falscher Parameter!\n"); return wert;
  }

  if (modus == WERT_LESEN_PROZENT && ergebnis != -1 && g.max != g.min)
    ergebnis = static_cast<int32_t>((static_cast<int64_t>(ergebnis) - g.min) * 100 /
                                    (static_cast<int64_t>(g.max) - g.min));
  return ergebnis;
}

}  // namespace

const char* Spieler_Positionswort(int spnr) {
  static const char* const kWorte[4] = {"Torwart", "Abwehrspieler", "Mittelfeldspieler", "Stürmer"_w};
  return kWorte[std::clamp(Spieler_Art(spnr), 0, 3)];
}

const char* Spieler_String(int code, int spnr, const char* text, int modus) {
  if (!gueltig(spnr)) {
    Debug_Printf("Fehler: Aufruf von Spieler_String mit spnr %d !\n", spnr);
    return "Spieler_String_Error";
  }
  Spieler_Daten& s = tabelle[spnr];
  const bool schreiben = modus == WERT_SCHREIBEN;
  switch (code) {
    case SP_NAME:
    case SP_VORNAME: {
      char* ziel = code == SP_NAME ? s.name : s.vorname;
      if (schreiben) String_Kopieren_Max(ziel, text ? text : "", kGrenzen[code - kErsterCode].max);
      return ziel;
    }
    // Texts 88 (initial), 98 and 99 (name with the watched mark) and 103 (full
    // name with the flag) are for a list that shows a player that way; the
    // game's lists draw the mark and the flag themselves and read none of them.
    case SP_VORNAME_2_STELLIG: {
      if (schreiben) {
        Debug_Printf("Spieler_String: SP_VORNAME_2_STELLIG nicht beschreibbar!");
        return nullptr;
      }
      static char kurz[3];
      kurz[0] = s.vorname[0];
      kurz[1] = '.';
      kurz[2] = 0;
      return kurz;
    }
    case SP_NAME_LAND:
      if (schreiben) {
        Debug_Printf("Spieler_String(SP_NAME_LAND..): Write verboten!");
        return nullptr;
      }
      return Temp_Sprintf("^gll%04d %s", s.nation, s.name);
    case SP_NAME_BEOBACHTET:
      if (schreiben) {
        Debug_Printf("Spieler_String(SP_NAME_BEOBACHTET..): Write verboten!");
        return nullptr;
      }
      return Temp_Sprintf("%s%s", s.name, markierung_text(s, spnr));
    case SP_NAME_LAND_BEOBACHTET:
      if (schreiben) {
        Debug_Printf("Spieler_String(SP_NAME_LAND_BEOBACHTET..): Write verboten!");
        return nullptr;
      }
      return Temp_Sprintf("^gll%04d %s %s", s.nation, s.name, markierung_text(s, spnr));
    case SP_VOLLNAME:
      if (schreiben) {
        Debug_Printf("Spieler_String: SP_VOLLNAME nicht beschreibbar!");
        return nullptr;
      }
      return Temp_Sprintf("%s %s", s.vorname, s.name);
    case SP_VOLLNAME_LAND:
      if (schreiben) {
        Debug_Printf("Spieler_String: SP_VOLLNAME_LAND nicht beschreibbar!");
        return nullptr;
      }
      return Temp_Sprintf("^gll%04d %s %s", s.nation, s.vorname, s.name);
    default: Debug_Printf("Spieler_String: Falscher Parameter!\n"); return "FEHLER in Spieler_String: falscher Modus!";
  }
}

void* Spieler_Zeiger(int code, int spnr, void* zeiger, int modus) {
  if (!gueltig(spnr)) {
    Debug_Printf("Fehler: Aufruf von Spieler_Zeiger mit teamnr = %d !\n", spnr);
    return nullptr;
  }
  if (modus == WERT_SCHREIBEN && zeiger == nullptr) {
    Debug_Printf("Spieler_Zeiger: Write && Zeiger=NULL!");
    return nullptr;
  }
  if (modus != WERT_LESEN && modus != WERT_SCHREIBEN) {
    Debug_Printf("Spieler_Zeiger: weder READ noch WRITE!");
    return nullptr;
  }
  Spieler_Daten& s = tabelle[spnr];
  const bool schreiben = modus == WERT_SCHREIBEN;
  switch (code) {
    case SP_TALENT:
      if (schreiben) break;
      return s.talent;
    case SP_ATTRIBUT128:
      if (schreiben) break;
      return s.spezial;
    case SP_ATTRIBUT1024:
      if (schreiben) break;
      return s.haupt;
    default: Debug_Printf("Spieler_Zeiger: Falscher Parameter!\n"); return nullptr;
  }
  static const char* const kVerboten[3] = {"SP_TALENT", "SP_ATTRIBUT128", "SP_ATTRIBUT1024"};
  Debug_Printf("%s: WRITE verboten!", kVerboten[code == SP_TALENT ? 0 : code - SP_ATTRIBUT128 + 1]);
  return nullptr;
}

void Spieler_Attribut(int spnr, int32_t* block, int modus) {
  if (!gueltig(spnr) || block == nullptr) {
    Debug_Printf("Fehler: Aufruf von Spieler_Attribut mit spnr = %d !\n", spnr);
    return;
  }
  Spieler_Daten& s = tabelle[spnr];
  if (modus == WERT_SCHREIBEN) {
    for (int i = 0; i < SP_ANZAHL_HAUPTATTRIBUTE; ++i) s.haupt[i] = static_cast<int16_t>(block[i]);
    for (int i = 0; i < SP_ANZAHL_SPEZIALATTRIBUTE; ++i) s.spezial[i] = static_cast<uint8_t>(block[9 + i]);
    s.allrounder = static_cast<uint8_t>(block[19]);
    s.erfahrung = static_cast<int16_t>(block[20]);
    s.groesse = static_cast<uint8_t>(block[24]);
    s.alter = static_cast<uint8_t>(block[25]);
    s.spiel_erschoepfung = static_cast<uint8_t>(block[26]);
    s.form = static_cast<uint8_t>(block[27]);
    return;
  }
  for (int i = 0; i < SP_ANZAHL_HAUPTATTRIBUTE; ++i) block[i] = s.haupt[i];
  for (int i = 0; i < SP_ANZAHL_SPEZIALATTRIBUTE; ++i) block[9 + i] = s.spezial[i];
  block[19] = s.allrounder;
  block[20] = s.erfahrung > 299 ? 299 : s.erfahrung;
  block[24] = s.groesse;
  block[25] = s.alter;
  block[26] = s.spiel_erschoepfung;
  block[27] = s.form;
}

void Spieler_Wert_Min_Max(int code, int32_t* min, int32_t* max) {
  if (code < kErsterCode || code > SP_TALENT || min == nullptr || max == nullptr) {
    Debug_Printf("Spieler_Wert_Min_Max: falscher modus oder min/max==NULL ");
    return;
  }
  *min = kGrenzen[code - kErsterCode].min;
  *max = kGrenzen[code - kErsterCode].max;
}

int Spieler_Attribut_Vorhanden(int spnr, int attr_nr, int linie_nr) {
  if (linie_nr == -1) {
    if (!gueltig(spnr)) {
      Debug_Printf("Fehler: Aufruf von Spieler_Attribut mit spnr = %d !\n", spnr);
      return 0;
    }
    linie_nr = linie(tabelle[spnr]);
  }
  if (attr_nr < 0 || attr_nr > 28 || linie_nr < 0 || linie_nr > 3) {
    Debug_Printf("%s", "Spieler_Attribut_Vorhanden: Index zu groß!"_w);
    return 0;
  }
  if (attr_nr >= 24) {
    const bool fuer_torwart = attr_nr == 28;
    return (linie_nr == 0) == fuer_torwart ? 100 : 0;
  }
  return kGewicht[linie_nr][attr_nr];
}

int Spieler_Anzahl() { return tabelle ? anzahl : -1; }

void Spieler_Freigeben() {
  tabelle = Speicher_Befreien(tabelle);
  anzahl = -1;
  kapazitaet = 0;
}

int Spieler_Array_Erweitern(int mehr) {
  const int alt = tabelle ? anzahl : 0;
  if (mehr < 0) {
    Debug_Printf("Spieler_Array_Erweitern: anzahl=%d!\n", mehr);
    return alt;
  }
  if (tabelle && mehr <= kapazitaet - alt) {
    // New records are empty, as a new block's are.
    std::memset(static_cast<void*>(tabelle + alt), 0, sizeof(Spieler_Daten) * static_cast<std::size_t>(mehr));
    anzahl = alt + mehr;
    return alt;
  }
  const int platz = alt + mehr + alt / 8;
  Spieler_Daten* neu = Spieler_Array_Anfordern(platz);
  if (neu == nullptr) return alt;
  if (tabelle) std::memcpy(neu, tabelle, sizeof(Spieler_Daten) * static_cast<std::size_t>(alt));
  Speicher_Befreien(tabelle);
  tabelle = neu;
  anzahl = alt + mehr;
  kapazitaet = platz;
  return alt;
}

Spieler_Daten* Spieler_Array_Anfordern(int zahl) {
  if (zahl < 0) return nullptr;
  return static_cast<Spieler_Daten*>(
      Speicher_Anfordern_Leer(sizeof(Spieler_Daten) * static_cast<std::size_t>(zahl ? zahl : 1)));
}

void Spieler_Array_Setzen(Spieler_Daten* array, int zahl) {
  if (array != tabelle) {
    Speicher_Befreien(tabelle);
    kapazitaet = 0;
  }
  tabelle = array;
  anzahl = array ? zahl : -1;
  kapazitaet = array ? std::max(kapazitaet, zahl) : 0;
}

Spieler_Daten* Spieler_Array_Abgeben(int* zahl) {
  Spieler_Daten* alt = tabelle;
  if (zahl) *zahl = tabelle ? anzahl : 0;
  tabelle = nullptr;
  anzahl = -1;
  kapazitaet = 0;
  return alt;
}

// ---- watched players ----

bool Team_Spieler_Beobachten(int teamnr, int spnr) {
  auto* plaetze = static_cast<uint16_t*>(Team_Zeiger(TEAM_BEOBACHTET, teamnr, nullptr, WERT_LESEN));
  if (plaetze == nullptr) return false;
  if (Team_Spieler_Wird_Beobachtet(teamnr, spnr)) return true;
  for (int i = 0; i < TEAM_BEOBACHTET_PLAETZE; ++i) {
    if (plaetze[i] == 0xFFFF) {
      plaetze[i] = static_cast<uint16_t>(spnr);
      return true;
    }
  }
  return false;
}

bool Team_Spieler_Wird_Beobachtet(int teamnr, int spnr) {
  if (teamnr < 0 || teamnr >= Team_Anzahl() || spnr < 0 || spnr >= 0xFFFF) return false;
  const auto* plaetze = static_cast<const uint16_t*>(Team_Zeiger(TEAM_BEOBACHTET, teamnr, nullptr, WERT_LESEN));
  for (int i = 0; plaetze && i < TEAM_BEOBACHTET_PLAETZE; ++i)
    if (plaetze[i] == spnr) return true;
  return false;
}

void Team_Spieler_Beobachtung_Loeschen(int teamnr, int spnr) {
  auto* plaetze = static_cast<uint16_t*>(Team_Zeiger(TEAM_BEOBACHTET, teamnr, nullptr, WERT_LESEN));
  for (int i = 0; plaetze && i < TEAM_BEOBACHTET_PLAETZE; ++i)
    if (plaetze[i] == spnr) plaetze[i] = 0xFFFF;
}

// ---- save block ----

namespace {

Spieler_Training_Tabellen training;

// The 136-byte record of the save block.
template <typename P, typename S>
void satz_felder(P&& w, S& s) {
  w.text(s.name, sizeof s.name);
  w.text(s.vorname, sizeof s.vorname);
  w.zahl(s.grafik_nr);
  w.zahl(s.nation);
  w.zahl(s.groesse);
  w.leer(3);
  w.zahl(s.gesicht);
  w.zahl(s.alter);
  w.zahl(s.farben);
  w.zahlen(s.haupt);
  w.bytes(s.spezial, sizeof s.spezial);
  w.leer(1);
  w.zahl(s.lieblingspos);
  w.zahl(s.allrounder);
  w.zahl(s.spiel_erschoepfung);
  w.zahl(s.training_erschoepfung);
  w.leer(1);
  w.zahl(s.erfahrung);
  w.zahl(s.form);
  w.zahl(s.formtendenz);
  w.zahl(s.zaehler_a);
  w.zahl(s.zaehler_b);
  w.zahl(s.zaehler_c);
  // The league system's low byte in its field, the high byte in the spare byte.
  uint8_t hoch = 0;
  Satz_Low_Byte(w, s.ligasystem, hoch);
  w.zahl(s.angebotszaehler);
  Satz_High_Byte(w, s.ligasystem, hoch);
  w.zahl(s.transfersperre);
  w.zahl(s.status);
  w.zahl(s.verletzung);
  w.zahl(s.verletzung_tage);
  w.zahl(s.verletzung_behandlung);
  w.zahl(s.rueckennummer);
  w.zahlen(s.talent);
}

void satz_lesen(Spieler_Daten& s, const uint8_t* p) {
  satz_felder(Satz_Leser{p}, s);
  // Fields that other modules use as table indexes are kept inside their range.
  if (s.verletzung > kGrenzen[SP_VERLETZUNG - kErsterCode].max) s.verletzung = 0;
  if (s.lieblingspos < -1 || s.lieblingspos > SP_POSITION_TORWART) s.lieblingspos = -1;
}

// Player numbers are 16-bit wherever other records hold them.
constexpr int32_t kMaxSpieler = 0xFFFF;

bool tabellen_block(Disk_Datei* datei, bool schreiben) {
  for (auto [daten, laenge] : {std::pair<uint8_t*, uint32_t>{training.a, sizeof training.a},
                               {training.b, sizeof training.b},
                               {training.c, sizeof training.c},
                               {training.d, sizeof training.d}}) {
    if (!(schreiben ? Disk_Block_Schreiben(datei, daten, laenge) : Disk_Block_Lesen(datei, daten, laenge)))
      return false;
  }
  return true;
}

}  // namespace

Spieler_Training_Tabellen* Spieler_Training() { return &training; }

bool Spieler_Write_Bin_Block(Disk_Datei* datei) {
  const int32_t zahl = Spieler_Anzahl() < 0 ? 0 : anzahl;
  uint8_t worte[8];
  Satz_Schreiber w{worte};
  w.zahl(zahl);
  w.zahl(training.wert);
  if (!tabellen_block(datei, true) || !Disk_Block_Schreiben(datei, worte, sizeof worte)) return false;
  uint8_t satz[SP_DATEN_GROESSE];
  for (int i = 0; i < zahl; ++i) {
    satz_felder(Satz_Schreiber{satz}, tabelle[i]);
    if (!Disk_Block_Schreiben(datei, satz, sizeof satz)) return false;
  }
  return true;
}

bool Spieler_Read_Bin_Block(Disk_Datei* datei) {
  Spieler_Freigeben();
  uint8_t worte[8];
  if (!tabellen_block(datei, false) || !Disk_Block_Lesen(datei, worte, sizeof worte)) return false;
  int32_t zahl = 0;
  Satz_Leser l{worte};
  l.zahl(zahl);
  l.zahl(training.wert);
  if (zahl < 0 || zahl > kMaxSpieler) {
    Debug_Printf("Spieler_Read_Bin_Block: Spieleranzahl %d fehlerhaft!\n", zahl);
    return false;
  }
  Spieler_Daten* neu = Spieler_Array_Anfordern(zahl);
  if (neu == nullptr) return false;
  uint8_t satz[SP_DATEN_GROESSE];
  for (int i = 0; i < zahl; ++i) {
    if (!Disk_Block_Lesen(datei, satz, sizeof satz)) {
      Speicher_Befreien(neu);
      return false;
    }
    satz_lesen(neu[i], satz);
  }
  Spieler_Array_Setzen(neu, zahl);
  return true;
}
