#include "setup/saison_statistik.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "host/cp1252.h"
#include "match/spielfeld_ereignis.h"
#include "model/spieler.h"
#include "model/team.h"
#include "model/teamspieler.h"
#include "model/wert_zugriff.h"
#include "season/spiele.h"
#include "season/wettbewerb.h"

namespace {

constexpr int kElf = 11;
constexpr int kSiebenTore = 7;

// Ranks 1..n of the values, largest first; ties share their mean rank.
std::vector<double> raenge(const std::vector<int32_t>& werte) {
  const std::size_t n = werte.size();
  std::vector<std::size_t> ordnung(n);
  for (std::size_t i = 0; i < n; ++i) ordnung[i] = i;
  std::stable_sort(ordnung.begin(), ordnung.end(), [&](std::size_t a, std::size_t b) { return werte[a] > werte[b]; });
  std::vector<double> rang(n);
  for (std::size_t i = 0; i < n;) {
    std::size_t j = i;
    while (j + 1 < n && werte[ordnung[j + 1]] == werte[ordnung[i]]) ++j;
    const double mittel = (static_cast<double>(i) + static_cast<double>(j)) / 2.0 + 1.0;
    for (std::size_t k = i; k <= j; ++k) rang[ordnung[k]] = mittel;
    i = j + 1;
  }
  return rang;
}

double anteil(int32_t teil, int32_t ganz) { return ganz > 0 ? static_cast<double>(teil) / ganz : 0.0; }

void zaehler_text(std::string& text, const char* titel, const Saison_Statistik_Zaehler& z) {
  char zeile[256];
  std::snprintf(zeile, sizeof zeile, "%-12s %6d Spiele, %.2f Tore je Spiel\n", titel, z.spiele,
                anteil(z.tore, z.spiele));
  text += zeile;
  if (z.spiele == 0) return;
  std::snprintf(zeile, sizeof zeile, "             Heimsiege %.1f %%, Unentschieden %.1f %%, Auswärtssiege %.1f %%\n"_w,
                100.0 * anteil(z.heimsiege, z.spiele), 100.0 * anteil(z.unentschieden, z.spiele),
                100.0 * anteil(z.auswaertssiege, z.spiele));
  text += zeile;
  std::snprintf(zeile, sizeof zeile, "             0:0 %.1f %%, sieben Tore und mehr %.1f %%\n",
                100.0 * anteil(z.null_null, z.spiele), 100.0 * anteil(z.sieben_plus, z.spiele));
  text += zeile;
  std::snprintf(zeile, sizeof zeile, "             je Spiel: Gelb %.2f, Platzverweise %.2f, Verletzungen %.2f\n",
                anteil(z.gelb, z.spiele), anteil(z.platzverweise, z.spiele), anteil(z.verletzungen, z.spiele));
  text += zeile;
  std::snprintf(zeile, sizeof zeile, "             Spiele mit Forfait %d (von Computervereinen verschuldet %d)\n",
                z.forfaits, z.forfaits_computer);
  text += zeile;
}

}  // namespace

void Saison_Statistik_Zaehler::operator+=(const Saison_Statistik_Zaehler& z) {
  spiele += z.spiele;
  tore += z.tore;
  heimsiege += z.heimsiege;
  unentschieden += z.unentschieden;
  auswaertssiege += z.auswaertssiege;
  null_null += z.null_null;
  sieben_plus += z.sieben_plus;
  gelb += z.gelb;
  platzverweise += z.platzverweise;
  verletzungen += z.verletzungen;
  forfaits += z.forfaits;
  forfaits_computer += z.forfaits_computer;
}

std::map<int32_t, int32_t> Saison_Statistik_Staerken() {
  std::map<int32_t, int32_t> staerken;
  std::vector<int32_t> spieler(static_cast<std::size_t>(MAX_SPIELER_PRO_TEAM));
  for (int team = 0; team < Team_Anzahl(); ++team) {
    const int n = std::min(Teamspieler_Ins_Array(team, spieler.data(), MAX_SPIELER_PRO_TEAM, 0), MAX_SPIELER_PRO_TEAM);
    std::vector<int32_t> werte;
    for (int i = 0; i < n; ++i) werte.push_back(Spieler_Staerke(spieler[static_cast<std::size_t>(i)]));
    std::sort(werte.begin(), werte.end(), std::greater<>());
    const std::size_t k = std::min<std::size_t>(werte.size(), kElf);
    int64_t summe = 0;
    for (std::size_t i = 0; i < k; ++i) summe += werte[i];
    staerken[team] = k > 0 ? static_cast<int32_t>(summe / static_cast<int64_t>(k)) : 0;
  }
  return staerken;
}

double Saison_Statistik_Rangkorrelation(const std::vector<int32_t>& staerke_nach_platz) {
  const std::size_t n = staerke_nach_platz.size();
  if (n < 2) return 0.0;
  const std::vector<double> r = raenge(staerke_nach_platz);
  // Pearson over the ranks: the places are 1..n without ties.
  const double mittel = (static_cast<double>(n) + 1.0) / 2.0;
  double kov = 0.0, var_r = 0.0, var_p = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    const double dr = r[i] - mittel;
    const double dp = static_cast<double>(i + 1) - mittel;
    kov += dr * dp;
    var_r += dr * dr;
    var_p += dp * dp;
  }
  if (var_r <= 0.0 || var_p <= 0.0) return 0.0;
  return kov / std::sqrt(var_r * var_p);
}

void Saison_Statistik_Sammeln(const Saison_Bilanz& bilanz, const std::map<int32_t, int32_t>& staerken,
                              Saison_Statistik* statistik) {
  if (!statistik) return;
  std::vector<Spiele_Ereignis_Daten> ereignisse(SPIELE_EREIGNISSE_PRO_SPIEL);
  for (const Saison_Liga& liga : bilanz.ligen) {
    int anzahl = 0;
    const Spiele_Spiel* spiele = Spiele_Liste_Spiele(Wettbewerb_Get_Spiele_Nummer(liga.wettbewerb), &anzahl);
    // Whether a league's matches run in the engine is the league's rule.
    Saison_Statistik_Zaehler& z = Wettbewerb_Get_Regel(liga.wettbewerb, 5) ? statistik->engine : statistik->gezogen;
    for (int i = 0; spiele && i < anzahl; ++i) {
      const Spiele_Spiel& s = spiele[i];
      if (s.tore_heim < 0 || s.tore_gast < 0 || s.heim < 0 || s.gast < 0) continue;
      const int n = Spiele_Ereignisse_Kopieren(s, ereignisse.data(), SPIELE_EREIGNISSE_PRO_SPIEL);
      for (int k = 0; k < n; ++k) {
        const auto code = static_cast<uint32_t>(ereignisse[static_cast<std::size_t>(k)].code);
        if (code & (EREIGNIS_GELBROT | EREIGNIS_ROT))
          ++z.platzverweise;
        else if (code & EREIGNIS_GELB)
          ++z.gelb;
        if (code & SPIELFELD_EREIGNIS_VERLETZUNG) ++z.verletzungen;
      }
      ++z.spiele;
      const int h = s.tore_heim, g = s.tore_gast;
      // A forfeit is marked so in the record: lost by one side, or called off
      // when both could not play. A 2:0 played out is none.
      const bool abgesagt = (s.flags & SPIEL_ABGESAGT) != 0;
      if (abgesagt || (s.flags & SPIEL_KAMPFLOS)) {
        ++z.forfaits;
        const bool heim_schuld = abgesagt || h == 0;
        const bool gast_schuld = abgesagt || g == 0;
        if ((heim_schuld && !Team_Hat_Manager(s.heim)) || (gast_schuld && !Team_Hat_Manager(s.gast)))
          ++z.forfaits_computer;
      }
      z.tore += h + g;
      if (h > g) ++z.heimsiege;
      if (h == g) ++z.unentschieden;
      if (h < g) ++z.auswaertssiege;
      if (h == 0 && g == 0) ++z.null_null;
      if (h + g >= kSiebenTore) ++z.sieben_plus;
    }
    std::vector<int32_t> staerke;
    for (const Saison_Zeile& zeile : liga.zeilen) {
      const auto it = staerken.find(zeile.team);
      staerke.push_back(it != staerken.end() ? it->second : 0);
    }
    statistik->ligen.push_back(
        {bilanz.jahr, liga.name, static_cast<int32_t>(staerke.size()), Saison_Statistik_Rangkorrelation(staerke)});
  }
}

std::string Saison_Statistik_Text(const Saison_Statistik& st) {
  std::string text = "=== Statistik der Ligaspiele ===\n\n";
  Saison_Statistik_Zaehler alle = st.engine;
  alle += st.gezogen;
  zaehler_text(text, "Alle", alle);
  char zeile[256];
  std::snprintf(zeile, sizeof zeile, "davon von der Spielengine gespielt %d, mit gezogenen Ereignissen %d\n",
                st.engine.spiele, st.gezogen.spiele);
  text += zeile;
  if (st.engine.spiele > 0 && st.gezogen.spiele > 0) {
    zaehler_text(text, "Spielengine", st.engine);
    zaehler_text(text, "Gezogen", st.gezogen);
  }
  text += "\nRangkorrelation Stärke zu Saisonbeginn / Endplatz\n"_w;
  double summe = 0.0;
  int gezaehlt = 0;
  for (const Saison_Statistik_Liga& l : st.ligen) {
    if (l.vereine < 2) continue;
    std::snprintf(zeile, sizeof zeile, "  %d/%02d %-28s %3d Vereine  %+.2f\n", l.jahr, (l.jahr + 1) % 100,
                  l.name.c_str(), l.vereine, l.korrelation);
    text += zeile;
    summe += l.korrelation;
    ++gezaehlt;
  }
  std::snprintf(zeile, sizeof zeile, "  Mittel über %d Ligen: %+.2f\n"_w, gezaehlt, gezaehlt ? summe / gezaehlt : 0.0);
  text += zeile;
  return text;
}
