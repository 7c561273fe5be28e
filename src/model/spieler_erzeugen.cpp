#include "model/spieler_erzeugen.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "economy/richter.h"
#include "graphics/fortschritt.h"
#include "host/cp1252.h"
#include "records/spieler.h"
#include "model/spieler_bewertung.h"
#include "model/spieler_config.h"
#include "records/team.h"
#include "records/team_config.h"
#include "records/team_staerke.h"
#include "model/team_transfer.h"
#include "records/teamspieler.h"
#include "model/teamspieler_jugend.h"
#include "records/wert_zugriff.h"
#include "platform/array.h"
#include "platform/debug.h"
#include "platform/ende.h"
#include "platform/read_config.h"
#include "platform/temp.h"
#include "platform/zufall.h"
#include "records/wettbewerb.h"
#include "records/wettbewerb_abfragen.h"

namespace {

constexpr int kSpalten = 17;
constexpr int kZeilenProLinie = 9;
constexpr int kLinien = 4;  // keeper, defence, midfield, attack
constexpr int kSuchen = 1000;
constexpr int32_t kMinVarianz = 5;      // a club's players never all share one value
constexpr int32_t kNeulingSpanne = 30;  // the least room a renewed player's strength is drawn in

int32_t lesen(int code, int spnr) { return Spieler_Wert(code, spnr, 0, WERT_LESEN); }
void schreiben(int code, int spnr, int32_t wert) { Spieler_Wert(code, spnr, wert, WERT_SCHREIBEN); }

bool spieler_gueltig(int spnr) { return spnr >= 0 && spnr < Spieler_Anzahl(); }

// What a club's line-up adds to each group (Kondition, Intelligenz, Technik) by line.
// The line is the player's ART (favourite position / 153 + 1), so the first
// place of a line's rows (153 midfield, 306 attack) takes that line's offsets
// like every other place of it, as the line-up screens and the match show him.
constexpr int32_t kLinienVersatz[kLinien][3] = {{0, 0, 0}, {15, -9, -6}, {-6, 15, -9}, {-7, -7, 14}};

// A favourite place inside the line's nine rows, away from the touchlines.
int32_t platz_in_linie(int linie) {
  const int32_t zeile = (linie - 1) * kZeilenProLinie + Zufall(0, kZeilenProLinie - 1);
  return zeile * kSpalten + Zufall(1, kSpalten - 2);
}

// The contract of a player joining a club: `monate` months at his normal
// salary for that length, less up to a fifth.
int32_t gehalt_fuer(int teamnr, int spnr, int32_t monate) {
  int32_t gehalt = 0;
  Spieler_Marktwert_Berechnen(teamnr, spnr, -1, -1, monate, &gehalt, nullptr, 1);
  return gehalt * Zufall(80, 100) / 100;
}

bool vertrag_schliessen(int spnr, int teamnr, int32_t monate) {
  const int32_t gehalt = gehalt_fuer(teamnr, spnr, monate);
  return Teamspieler_Kommt_Oder_Geht(spnr, teamnr, 1, gehalt, 0, monate, -1, false);
}

// A pseudo team's players sign for a year; the join itself draws a length.
bool pseudo_vertrag(int spnr, int teamnr, int32_t gehalt) {
  if (!Teamspieler_Kommt_Oder_Geht(spnr, teamnr, 1, gehalt, 0, 12, -1, false)) return false;
  Teamspieler_Wert(TEAMSP_VERTRAG_MONATE, teamnr, spnr, 12, WERT_SCHREIBEN);
  return true;
}

void alle_spieler_entfernen(int teamnr) {
  int32_t spieler[MAX_TRANSFERMARKTSPIELER];
  const int n = std::min(Teamspieler_Ins_Array(teamnr, spieler, MAX_TRANSFERMARKTSPIELER, 0), MAX_TRANSFERMARKTSPIELER);
  for (int i = 0; i < n; ++i) Teamspieler_Kommt_Oder_Geht(spieler[i], teamnr, 0, 0, 0, 0, -1, false);
}

// How many players of each line a club wants: those of its configured squad,
// or of its present squad where the configuration is gone.
void gewuenschte_linien(int teamnr, int32_t anzahl[kLinien]) {
  std::fill(anzahl, anzahl + kLinien, 0);
  auto zaehlen = [&](int spnr) {
    if (!spieler_gueltig(spnr)) return;
    const int linie = lesen(SP_ART, spnr);
    if (linie >= 0 && linie < kLinien) ++anzahl[linie];
  };
  if (const Team_Config_Daten* k = Team_Config(teamnr)) {
    for (int i = 0; i < k->spieleranzahl && i < TEAM_CONFIG_SPIELER; ++i) zaehlen(k->spieler[i]);
    return;
  }
  int32_t spieler[MAX_SPIELER_PRO_TEAM];
  const int n = std::min(Teamspieler_Ins_Array(teamnr, spieler, MAX_SPIELER_PRO_TEAM, 0), MAX_SPIELER_PRO_TEAM);
  for (int i = 0; i < n; ++i) zaehlen(spieler[i]);
}

// The national teams that play with no squad of their own.
bool ohne_kader(int teamnr) {
  const int32_t status = Team_Wert(TEAM_STATUS, teamnr, 0, WERT_LESEN);
  if ((status & TEAM_STATUS_LAND) && !(status & TEAM_STATUS_NATIONALTEAM)) return true;
  if (!(status & TEAM_STATUS_NATIONALTEAM)) return false;
  const char* name = Team_String(TEAM_NAME_FELD, teamnr, nullptr, WERT_LESEN);
  for (const char* land : {"Italien", "England", "Frankreich", "Spanien"})
    if (std::strcmp(name, land) == 0) return true;
  return false;
}

}  // namespace

void Spieler_Zufallsstaerke_Fuer_Team(int spnr, int32_t ziel, int32_t lo, int32_t hi, int teamnr) {
  if (!spieler_gueltig(spnr)) {
    Debug_Printf("Spieler_Zufallsstaerke_Fuer_Team: spnr=%d falsch!\n", spnr);
    return;
  }
  int32_t g[3];
  int32_t oben;
  if (ziel == -1) {
    if (lo == -1 || hi == -1) {
      // The band of the team's level; a team in no competition counts as the
      // second level of four.
      if (teamnr >= 0 && teamnr < Team_Anzahl() && !Team_Ist_Pseudo(teamnr) && Wettbewerb_Von_Team(teamnr, false) == -1)
        Team_Staerke_Band(4, 1, &lo, &hi);
      else
        Team_Staerke_Grenzen(teamnr, &lo, &hi);
    }
    oben = lo + (hi - lo) * 80 / 100 - 1;
    const int32_t basis = Zufall_Bereich(lo, std::max(lo, oben)) - lo;
    const int32_t w = std::max(0, (oben - lo) / 8);
    g[0] = basis;
    g[1] = basis + Zufall_Bereich(-w, w);
    g[2] = basis + Zufall_Bereich(-w, w);
  } else {
    lo = 10;
    oben = 990;
    for (int32_t& wert : g) wert = Zufall_Bereich(ziel - 15, ziel + 15);
  }
  lo = std::clamp(lo, 10, 990);
  oben = std::max(oben, lo);

  auto* haupt = static_cast<int16_t*>(Spieler_Zeiger(SP_ATTRIBUT1024, spnr, nullptr, WERT_LESEN));
  const int linie = lesen(SP_ART, spnr);
  if (linie == 0) {
    haupt[0] = static_cast<int16_t>(std::clamp(g[0] + lo, lo, oben));
    return;
  }
  for (int i = 0; i < SP_ANZAHL_HAUPTATTRIBUTE; ++i)
    haupt[i] = static_cast<int16_t>(std::clamp(g[i / 3] + kLinienVersatz[linie][i / 3] + lo, lo, oben));
}

void Spieler_Setze_Unsichtbare_Attribute_Zufaellig_Spieler(int spnr, int attr_nr) {
  if (attr_nr < 9 || attr_nr > 23) {
    Debug_Printf("Spieler_Setze_Unsichtbare_Attribute_Zufaellig_Spieler: start-attr_nr falsch!");
    return;
  }
  auto* spezial = static_cast<uint8_t*>(Spieler_Zeiger(SP_ATTRIBUT128, spnr, nullptr, WERT_LESEN));
  if (spezial == nullptr) return;
  const int32_t w = Spieler_Attribut_Vorhanden(spnr, attr_nr, -1);
  const int32_t kappe = w * 45 / 100;
  int32_t wert;
  if (Zufall(0, 1) == 0 && Zufall(66, 120) < w)
    wert = Zufall(0, 99);
  else
    wert = Zufall(0, kappe);
  spezial[attr_nr - 9] = static_cast<uint8_t>(wert);
}

void Spieler_Setze_Unsichtbare_Attribute_Zufaellig(int spnr) {
  if (spnr != -1) {
    for (int nr = 9; nr <= 23; ++nr) Spieler_Setze_Unsichtbare_Attribute_Zufaellig_Spieler(spnr, nr);
    return;
  }
  for (int t = 0; t < Team_Anzahl(); ++t) {
    if (!Team_Ist_Auswaehlbar(t, 16) && t != Team_Transfermarkt()) continue;
    int32_t spieler[MAX_TRANSFERMARKTSPIELER];
    const int n = std::min(Teamspieler_Ins_Array(t, spieler, MAX_TRANSFERMARKTSPIELER, 0), MAX_TRANSFERMARKTSPIELER);
    for (int i = 0; i < n; ++i) Spieler_Setze_Unsichtbare_Attribute_Zufaellig(spieler[i]);
  }
}

void Spieler_Alle_Alter_Zufaellig() {
  for (int t = 0; t < Team_Anzahl(); ++t) {
    if (!Team_Ist_Auswaehlbar(t, 16)) continue;
    int32_t spieler[MAX_SPIELER_PRO_TEAM];
    const int n = std::min(Teamspieler_Ins_Array(t, spieler, MAX_SPIELER_PRO_TEAM, 0), MAX_SPIELER_PRO_TEAM);
    for (int i = 0; i < n; ++i) schreiben(SP_ALTER, spieler[i], Zufall(18, 34));
  }
}

void Spieler_Alle_Positionen_Zufaellig() {
  for (int t = 0; t < Team_Anzahl(); ++t) {
    if (!Team_Ist_Auswaehlbar(t, 16)) continue;
    int32_t spieler[MAX_SPIELER_PRO_TEAM];
    const int n = std::min(Teamspieler_Ins_Array(t, spieler, MAX_SPIELER_PRO_TEAM, 0), MAX_SPIELER_PRO_TEAM);
    for (int i = 0; i < n; ++i) {
      const int linie = lesen(SP_ART, spieler[i]);
      if (linie > 0) schreiben(SP_LIEBLINGSPOS, spieler[i], platz_in_linie(linie));
    }
  }
}

void Spieler_K_I_T_Variieren(int spnr, int code, int32_t staerke, int32_t band) {
  if (!spieler_gueltig(spnr)) return;
  const bool torwart = lesen(SP_ART, spnr) == 0;
  band = std::max(band, 0);
  if (code == SP_TORWART_STAERKE) {
    if (!torwart) {
      Debug_Printf("Spieler_K_I_T_Variieren: TW-Modus-Fehler!");
      return;
    }
    const int32_t wert = lesen(SP_TORWART_STAERKE, spnr);
    if (wert < staerke - band || wert > staerke + band)
      schreiben(SP_TORWART_STAERKE, spnr, Zufall_Bereich(staerke - band, staerke + band));
    return;
  }
  if (code < SP_KO || code > SP_TE || torwart) return;
  const int erstes = SP_KRAFT + (code - SP_KO) * 3;
  // One attribute of the group at a time moves towards the target, by a random
  // part of the distance, so that the three keep their own shape.
  for (int runde = 0;; ++runde) {
    if (runde == kSuchen) {
      Debug_Printf("Spieler_K_I_T_Variieren: Counter-Overflow, spnr=%d", spnr);
      return;
    }
    const int32_t abstand = staerke - lesen(code, spnr);
    if (abstand >= -band && abstand <= band) return;
    const int nr = erstes + Zufall(0, 2);
    const int32_t schritt = Zufall_Bereich(1, std::max(1, std::abs(abstand))) * (abstand > 0 ? 1 : -1);
    schreiben(nr, spnr, std::clamp(lesen(nr, spnr) + schritt, 1, 999));
  }
}

void Spieler_Talente_Setzen(int spnr) {
  auto* talent = static_cast<int16_t*>(Spieler_Zeiger(SP_TALENT, spnr, nullptr, WERT_LESEN));
  if (talent == nullptr) return;
  int32_t block[SP_ATTRIBUT_BLOCK] = {};
  Spieler_Attribut(spnr, block, WERT_LESEN);
  const int linie = lesen(SP_ART, spnr);
  const int letztes = linie == 0 ? 0 : SP_ANZAHL_TALENTE - 1;
  int32_t v = 0;
  for (int i = 0; i <= letztes; ++i) {
    const int32_t w = Spieler_Attribut_Vorhanden(spnr, i, linie);
    if (i < SP_ANZAHL_HAUPTATTRIBUTE) {
      const int32_t basis = std::clamp(block[i] + Zufall(20, 40), 10, 990);
      const int32_t tief = std::clamp(basis * Zufall(12, 14) / 10, 0, 950);
      // One potential for the whole body of main attributes.
      if (i == 0) v = Zufall_Bereich(tief, 999);
      const int32_t t = v * 8 / 10;
      int32_t rest = v - t;
      // Two draws, one after the other: a compiler may take the operands of
      // one expression in either order, and the world must not depend on it.
      const int32_t ab = Zufall(0, rest / 2);
      const int32_t auf = Zufall(0, rest / 2);
      rest = rest - ab + auf;
      rest = rest * w / 100;
      talent[i] = static_cast<int16_t>(std::clamp(t + rest, basis, 999));
    } else {
      const int32_t basis = std::clamp(block[i] + Zufall(5, 15), 5, 95);
      int32_t tief = std::clamp(basis * Zufall(10, 12) / 10, 0, 95);
      if (tief < 50) tief = Zufall(40, 60);
      const int32_t sv = Zufall(tief, 99);
      const int32_t t = sv * 7 / 10;
      const int32_t rest = (sv - t) * w / 100;
      talent[i] = static_cast<int16_t>(std::clamp(t + Zufall(rest / 2, rest), basis, 99));
    }
  }
}

void Spieler_Zulosen() {
  const int anzahl = Spieler_Anzahl();
  const int markt = Team_Transfermarkt();
  if (anzahl <= 0 || markt < 0) return;
  Fortschritt_Start("Spieler werden gemischt.", -1, -1, 0);
  std::vector<std::array<int32_t, kLinien>> gewuenscht(static_cast<std::size_t>(Team_Anzahl()));
  for (int t = 0; t < Team_Anzahl(); ++t) {
    if (t == Team_Jugendteam()) {
      Debug_Printf("Spieler_Zulosen: Jugend-Team!");
      continue;
    }
    if (!Team_Ist_Auswaehlbar(t, 16)) continue;
    gewuenschte_linien(t, gewuenscht[static_cast<std::size_t>(t)].data());
    alle_spieler_entfernen(t);
    if (Team_Config_Daten* k = Team_Config(t)) k->spieleranzahl = 0;
  }
  // The market's players are dealt too; the youth players stay where they are.
  alle_spieler_entfernen(markt);

  std::vector<int32_t> topf;
  for (int spnr = 0; spnr < anzahl; ++spnr)
    if (!(lesen(SP_STATUS, spnr) & SP_STATUS_JUGEND)) topf.push_back(spnr);
  const auto n = static_cast<int32_t>(topf.size());
  Array_Mischen(topf.data(), n);

  int32_t stelle = 0;
  for (int t = 0; t < Team_Anzahl() && n > 0; ++t) {
    if (!Team_Ist_Auswaehlbar(t, 16)) continue;
    Fortschritt_Setzen(t * 100 / Team_Anzahl(), nullptr);
    Team_Config_Daten* k = Team_Config(t);
    for (int linie : {0, 1, 3, 2}) {
      for (int32_t platz = 0; platz < gewuenscht[static_cast<std::size_t>(t)][static_cast<std::size_t>(linie)];
           ++platz) {
        int32_t toleranz = 0;
        int32_t gegangen = 0;
        int32_t gefunden = -1;
        while (toleranz < 4) {
          const int32_t spnr = topf[static_cast<std::size_t>(stelle)];
          if (spnr >= 0 && std::abs(lesen(SP_ART, spnr) - linie) < toleranz + 1) {
            gefunden = stelle;
            break;
          }
          stelle = (stelle + 1) % n;
          if (++gegangen == n) {
            gegangen = 0;
            ++toleranz;
          }
        }
        if (gefunden < 0) {
          Debug_Printf("SPIELER:Fehler beim Mischen: zuwenig Spieler da!\n");
          break;
        }
        const int32_t spnr = topf[static_cast<std::size_t>(gefunden)];
        topf[static_cast<std::size_t>(gefunden)] = -1;
        if (linie == 0) schreiben(SP_LIEBLINGSPOS, spnr, SP_POSITION_TORWART);
        if (vertrag_schliessen(spnr, t, Zufall(10, 48)) && k && k->spieleranzahl < TEAM_CONFIG_SPIELER)
          k->spieler[k->spieleranzahl++] = spnr;
      }
    }
  }
  for (int32_t spnr : topf)
    if (spnr >= 0) pseudo_vertrag(spnr, markt, gehalt_fuer(markt, spnr, 12));
  Fortschritt_Ende();
}

void Spieler_Anpassen() {
  const int anzahl = Spieler_Anzahl();
  if (anzahl < 0) return;
  std::vector<bool> vergeben(static_cast<std::size_t>(anzahl), false);
  for (int t = 0; t < Team_Anzahl(); ++t) {
    const Team_Config_Daten* k = Team_Config(t);
    if (k == nullptr || ohne_kader(t)) continue;
    const bool pseudo = Team_Ist_Pseudo(t);
    for (int i = 0; i < k->spieleranzahl && i < TEAM_CONFIG_SPIELER; ++i) {
      const int32_t spnr = k->spieler[i];
      if (!spieler_gueltig(spnr) || lesen(SP_ALTER, spnr) == 0) {
        // A player file that gave not one player is the damaged file (garbage,
        // or another file under its name), not the team file naming players.
        if (anzahl == 0) {
          const char* datei = Read_Config_Get_Filenamen(CONFIG_SPIELER, Spieler_Letzte_Konfiguration());
          const std::string pfad = datei ? datei : "spieler.cfg";
          Read_Config_Datei_Defekt(pfad.c_str(), "enthält keinen Spieler");
          Programm_Ende("Spieler: In der Spieler-Konfiguration %s steht kein Spieler!\n", pfad.c_str());
          return;
        }
        Programm_Ende("%s",
                      "Sie verwenden eine fehlerhafte Team-Config-Datei. Es ist z.B. möglich, daß dort Spieler "
                      "definiert sind, die in der Spieler-Config-Datei nicht vorkommen. Verwenden Sie bitte die "
                      "Original-Config-Dateien."_w);
        return;
      }
      const bool ok = pseudo ? pseudo_vertrag(spnr, t, 0) : vertrag_schliessen(spnr, t, Zufall(4, 48));
      if (ok) vergeben[static_cast<std::size_t>(spnr)] = true;
    }
  }
  const int markt = Team_Transfermarkt();
  if (markt < 0) {
    Debug_Printf("Spieler_Anpassen: TRANSFERMARKT nicht gefunden!\n");
    return;
  }
  for (int spnr = 0; spnr < anzahl; ++spnr)
    if (!vergeben[static_cast<std::size_t>(spnr)]) pseudo_vertrag(spnr, markt, 0);
}

void Spieler_Setze_Alten_Sack_Neu(int spnr) {
  if (!spieler_gueltig(spnr)) return;
  // Whatever lay with the arbiter for him is void now.
  Richter_Transfer_Angebote_Loeschen(spnr);
  Richter_Spieler_Angebot_Loeschen(spnr);
  Team_Suchprofil_Loeschen(Team_Finde_Spieler(spnr, -1), spnr);
  Spieler_Wert(SP_STATUS, spnr, SP_STATUS_KARRIEREENDE | 0x02 | SP_STATUS_ANGEBOT, WERT_BITS_LOESCHEN);
  Transferspieler_Erzeuge_Neuen_Jugendspieler(spnr);

  int verein = -1, wunsch = -1;
  const int32_t system = lesen(SP_LIGASYSTEM, spnr);
  if (system == -1) {
    Debug_Printf("Spieler_Setze_Alten_Sack_Neu: Ligasystem==-1");
  } else {
    const auto* liste = static_cast<const Teamspieler_Prioritaet*>(
        Teamspieler_Zeiger(TEAMSP_TRANSFER_PRIORITY_LISTE, 0));
    bool eintrag = false;
    bool gesucht = false;
    for (int i = 0; liste && i < TEAMSP_PRIORITAETEN && !gesucht; ++i) {
      const Teamspieler_Prioritaet& p = liste[i];
      if (p.prioritaet == -1 || p.ligasystem != system || p.profil < 0 || p.profil > 3) continue;
      eintrag = true;
      const auto* profile = static_cast<const Team_Suchprofile*>(
          Team_Zeiger(TEAM_SUCHPROFILE, p.team, nullptr, WERT_LESEN));
      // A wish that names a player made for it earlier today waits for him.
      if (profile == nullptr || !profile->aktiv[p.profil] || profile->spieler[p.profil] != 0xFFFF) continue;
      Spieler_Erschaffe_Passenden_Gesuchten_Spieler(p.team, spnr, p.profil);
      gesucht = true;
      verein = p.team;
      wunsch = p.profil;
    }
    if (!eintrag)
      Debug_Printf("Spieler_Setze_Alten_Sack_Neu: PRIOR-Liste leer!");
    else if (!gesucht)
      Debug_Printf("Spieler_Setze_Alten_Sack_Neu: Suche_Aktiv==FALSE!");
  }

  const int32_t vorher = lesen(SP_STAERKE, spnr);
  Spieler_Verjuengen(spnr);
  Spieler_Neuling_Einstufen(spnr, verein, wunsch, vorher);
}

int32_t Spieler_Neuling_Ziel(int32_t bezug, int32_t alter) {
  return bezug * std::clamp(70 + 3 * (alter - 16), 70, 85) / 100;
}

void Spieler_Neuling_Einstufen(int spnr, int verein, int wunsch, int32_t bezug) {
  if (!spieler_gueltig(spnr)) return;
  // A young player comes in below the level he is to play at: made at the
  // strength a club wished for, the sixty to a hundred players renewed a
  // season came in at the clubs' own level and lifted every league year by
  // year. He starts at 70 % of his league's mean at 16, up to 85 % at 21, and
  // has his youth to grow into it; a club's wish still takes him, at its
  // lower end, so that the market keeps players the clubs sign. Without a
  // club wanting him the player he replaces gives the level.
  const auto* profile = verein >= 0 && verein < Team_Anzahl() && wunsch >= 0 && wunsch < 4
                            ? static_cast<const Team_Suchprofile*>(
                                  Team_Zeiger(TEAM_SUCHPROFILE, verein, nullptr, WERT_LESEN))
                            : nullptr;
  if (profile) {
    const int32_t liga = Team_Wert(TEAM_LIGA_NR, verein, 0, WERT_LESEN);
    bezug = liga >= 0 && liga < TEAM_ANZAHL_LIGEN ? Team_Ligen()->staerke[liga][TEAM_STAERKE_SCHNITT] : 0;
  }
  const int32_t ziel = Spieler_Neuling_Ziel(bezug, lesen(SP_ALTER, spnr));
  if (ziel <= 0 || lesen(SP_STAERKE, spnr) <= ziel) return;
  if (profile == nullptr) {
    Spieler_Zufallsstaerke_Fuer_Team(spnr, std::max(ziel, int32_t{10}), -1, -1, verein);
  } else {
    const int32_t lo = profile->staerke_min[wunsch];
    const int32_t hi = std::max(lo + kNeulingSpanne, std::min<int32_t>(profile->staerke_max[wunsch], ziel));
    for (int runde = 0; runde < kSuchen; ++runde) {
      Spieler_Zufallsstaerke_Fuer_Team(spnr, -1, lo, hi, verein);
      const int32_t staerke = lesen(SP_STAERKE, spnr);
      if (staerke >= lo && staerke <= hi) break;
    }
  }
  Spieler_Talente_Setzen(spnr);
}

Spieler_Zaehler& Spieler_Zaehler_Schreiben() {
  static Spieler_Zaehler zaehler;
  return zaehler;
}

void Spieler_Verjuengen(int spnr) {
  ++Spieler_Zaehler_Schreiben().neu;
  const int32_t alter = Zufall(16, 21);
  schreiben(SP_ALTER, spnr, alter);
  Spieler_Talente_Setzen(spnr);
  Spieler_Setze_Unsichtbare_Attribute_Zufaellig(spnr);
  schreiben(SP_FORM, spnr, Zufall(85, 95));
  schreiben(SP_FORMTENDENZ, spnr, Zufall(30, 70));
  schreiben(SP_SPIELERSCHOEPFUNG, spnr, Zufall(10, 35));
  schreiben(SP_ERFAHRUNG, spnr, Zufall(alter - 16, 42));
}

void Spieler_Erschaffe_Passenden_Gesuchten_Spieler(int teamnr, int spnr, int profil) {
  auto* profile = static_cast<Team_Suchprofile*>(Team_Zeiger(TEAM_SUCHPROFILE, teamnr, nullptr, WERT_LESEN));
  if (profile == nullptr || profil < 0 || profil > 3 || !spieler_gueltig(spnr)) return;
  // The wish now names him: the next player made goes to the next wish
  // instead of a second one to this, whom nobody else would want.
  profile->spieler[profil] = static_cast<uint16_t>(spnr);
  const int32_t alter_min = profile->alter_min[profil];
  const int32_t alter_max = std::max<int32_t>(alter_min, profile->alter_max[profil]);
  schreiben(SP_ALTER, spnr, Zufall_Bereich(alter_min, alter_max));

  const int32_t von = profile->zone_von[profil];
  const int32_t bis = profile->zone_bis[profil];
  if (profile->torwart[profil] || von == SP_POSITION_TORWART) {
    schreiben(SP_LIEBLINGSPOS, spnr, SP_POSITION_TORWART);
  } else {
    const int32_t zeile = Zufall_Bereich(std::min(von, bis) / kSpalten, std::max(von, bis) / kSpalten);
    const int32_t spalte = Zufall_Bereich(std::min(von % kSpalten, bis % kSpalten),
                                          std::max(von % kSpalten, bis % kSpalten));
    schreiben(SP_LIEBLINGSPOS, spnr, std::min(zeile * kSpalten + spalte, SP_POSITION_TORWART - 1));
  }

  const int32_t lo = profile->staerke_min[profil];
  const int32_t hi = std::max<int32_t>(lo, profile->staerke_max[profil]);
  for (int runde = 0;; ++runde) {
    if (runde == kSuchen) {
      Debug_Printf("Spieler_Erschaffe_Passenden_Gesuchten_Spieler: schleifen_index==1000!\n");
      return;
    }
    Spieler_Zufallsstaerke_Fuer_Team(spnr, -1, lo, hi, teamnr);
    const int32_t staerke = lesen(SP_STAERKE, spnr);
    if (staerke >= lo && staerke <= hi) return;
  }
}

void Spieler_Vereine_Anpassen() {
  const int teams = Team_Anzahl();
  int vereine = 0;
  for (int t = 0; t < teams; ++t) vereine += !Team_Ist_Pseudo(t) && Wettbewerb_Von_Team(t, false) != -1;
  Fortschritt_Start(Temp_Sprintf("%d Spieler werden an %d Vereine angepasst...", Spieler_Anzahl(), vereine), -1, -1, 0);
  for (int t = 0; t < teams; ++t) {
    if (Team_Ist_Pseudo(t) || Wettbewerb_Von_Team(t, false) == -1) continue;
    Fortschritt_Setzen(t * 100 / teams, nullptr);
    int32_t lo = 0, hi = 999;
    Team_Staerke_Grenzen(t, &lo, &hi);
    lo = std::clamp(lo, 10, 995);
    hi = std::clamp(hi, lo, 995);
    Spieler_Verein_Anpassen(t, lo, hi);
  }
  Fortschritt_Ende();
}

void Spieler_Verein_Anpassen(int t, int32_t lo, int32_t hi) {
  if (t < 0 || t >= Team_Anzahl() || Team_Ist_Pseudo(t)) return;
  const bool manager = Team_Hat_Manager(t);
  int32_t spieler[MAX_SPIELER_PRO_TEAM];
  const int n = std::min(Teamspieler_Ins_Array(t, spieler, MAX_SPIELER_PRO_TEAM, 0), MAX_SPIELER_PRO_TEAM);
  // A computer club's lines are pulled towards the strengths its
  // configuration gives them (within the band, to its spread): the clubs of
  // one league then range from champions to strugglers as configured, where
  // the band's middle made every club of a league alike. A manager keeps the
  // spread he was dealt.
  const int32_t varianz = std::max(Team_Wert(TEAM_STAERKE_VARIANZ, t, 0, WERT_LESEN), kMinVarianz);
  const auto ziel = [&](int linie) {
    return std::clamp(Team_Wert(TEAM_STAERKE_TOR + linie, t, 0, WERT_LESEN), lo, hi);
  };
  for (int i = 0; i < n; ++i) {
    const int spnr = spieler[i];
    Spieler_Zufallsstaerke_Fuer_Team(spnr, -1, lo, hi, t);
    Spieler_Setze_Unsichtbare_Attribute_Zufaellig(spnr);
    if (!manager) {
      const int linie = std::clamp(lesen(SP_ART, spnr), 0, kLinien - 1);
      if (linie == 0) {
        Spieler_K_I_T_Variieren(spnr, SP_TORWART_STAERKE, ziel(0), varianz);
      } else {
        for (int code : {SP_KO, SP_IN, SP_TE}) Spieler_K_I_T_Variieren(spnr, code, ziel(linie), varianz);
      }
    }
    const int32_t monate = std::max(1, Teamspieler_Wert(TEAMSP_VERTRAG_MONATE, t, spnr, 0, WERT_LESEN));
    int32_t gehalt = 0;
    Spieler_Marktwert_Berechnen(t, spnr, -1, -1, monate, &gehalt, nullptr, 1);
    Teamspieler_Wert(TEAMSP_GEHALT, t, spnr, gehalt * 1000, WERT_SCHREIBEN);
    Spieler_Talente_Setzen(spnr);
  }
}

void Team_Spieler_Staerken_Anpassen(int teamnr) {
  if (teamnr < 0 || teamnr >= Team_Anzahl() || Team_Ist_Pseudo(teamnr)) return;
  const int32_t liga = Wettbewerb_Von_Team(teamnr, true);
  if (liga != -1) {
    int32_t ebenen = 0, stufe = 0;
    Wettbewerb_Visuell_Vertikal_Anz_Nachfolger(liga, &ebenen, &stufe);
    // The band then counts the system as one level.
    if (ebenen <= 0) Debug_Printf("Sp.St.anLigaAnpassen: Fehler: anzahl_ebenen=0 bei team %d!\n", teamnr);
  }
  int32_t lo = 0, hi = 999;
  Team_Staerke_Grenzen(teamnr, &lo, &hi);
  lo = std::clamp(lo, 10, 990);
  hi = std::clamp(hi, lo, 990);
  int32_t spieler[MAX_SPIELER_PRO_TEAM];
  const int n = std::min(Teamspieler_Ins_Array(teamnr, spieler, MAX_SPIELER_PRO_TEAM, 0), MAX_SPIELER_PRO_TEAM);
  for (int i = 0; i < n; ++i) {
    auto* haupt = static_cast<int16_t*>(Spieler_Zeiger(SP_ATTRIBUT1024, spieler[i], nullptr, WERT_LESEN));
    if (haupt == nullptr) continue;
    const int letztes = lesen(SP_ART, spieler[i]) == 0 ? 1 : SP_ANZAHL_HAUPTATTRIBUTE;
    for (int k = 0; k < letztes; ++k) haupt[k] = static_cast<int16_t>(std::clamp<int32_t>(haupt[k], lo, hi));
  }
}
