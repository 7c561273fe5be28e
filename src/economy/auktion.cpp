#include "economy/auktion.h"

#include <algorithm>
#include <cstring>

#include "economy/richter.h"
#include "economy/werbung.h"
#include "host/cp1252.h"
#include "menu/menue_requester.h"
#include "records/spieler.h"
#include "model/spieler_bewertung.h"
#include "records/team.h"
#include "records/teamspieler.h"
#include "records/wert_zugriff.h"
#include "platform/debug.h"
#include "platform/disk.h"
#include "platform/le_bytes.h"
#include "platform/temp.h"
#include "platform/zufall.h"
#include "squad/assis.h"

namespace {

constexpr int32_t kStartVerlaengerung = 6;
constexpr int32_t kBetragGrenze = 19999;  // thousands beyond which a raise leaves an amount alone
constexpr int32_t kSchwelle = 115;        // what a bid must clear, less the progress draw, to be chosen

// The slots (0..6, the arms' places left to right) used for 1..7 bidders:
// the bidders stand in the middle, spread evenly.
constexpr int8_t kSlotTabelle[AUKTION_SLOTS][AUKTION_SLOTS] = {
    {3, -1, -1, -1, -1, -1, -1}, {2, 4, -1, -1, -1, -1, -1}, {2, 3, 4, -1, -1, -1, -1}, {1, 2, 4, 5, -1, -1, -1},
    {1, 2, 3, 4, 5, -1, -1},     {0, 1, 2, 4, 5, 6, -1},     {0, 1, 2, 3, 4, 5, 6},
};

bool initialisiert = false;
bool hinweise_gezeigt = false;
Auktion_Verlauf verlauf;

struct Slot {
  int32_t bieter = -1;  // index into the bidders, -1 unused
  int32_t wert = 0;     // the bar's height, 0..200
  bool markiert = false;
  bool bereit = false;
  bool computer = false;
};

// One running auction.
struct Lauf {
  int32_t spnr = -1;
  int32_t besitzer = -1;
  Transfer_Angebot* bieter = nullptr;
  int32_t anzahl = 0;
  Slot slots[AUKTION_SLOTS];
  int32_t letzter = -1;       // the last raiser's slot
  bool schauen_jetzt = true;  // the next acting pass looks at the bids
  bool geschaut = false;
  int32_t verlaengerung = kStartVerlaengerung;
  int64_t start = 0, jetzt = 0, letzter_pass = 0;
  int32_t seed = 0;  // the generator at the start: every valuation repeats
  bool gezeigt = false;
  bool besitzer_klickt = false;  // a human owner marks the winner himself
  bool vereinslos = false;
  int32_t forderung = 0;  // the salary a club-less player asked for, 0 when he asked none
  bool ende = false;
  bool abgebrochen = false;       // the program quit while the auction ran
  int32_t unten = 0, oben = 250;  // the bars' scale
};

Lauf* lauf = nullptr;  // the auction running now, for the player panel

bool mit_manager(int32_t team) { return team >= 0 && team < Team_Anzahl() && Team_Hat_Manager(team); }
// A club whose decisions the computer takes: no human manager, or one whose
// assistant looks after transfers.
bool computer_bieter(int32_t team) { return !mit_manager(team) || Assis_Finde_Assistent(team, ASSI_TRANSFERS) >= 0; }
// A bid the computer raises: a computer club's, or one the assistant made. An
// offer the manager made himself is his: only his own clicks raise it.
bool computer_bieter(const Transfer_Angebot& a) { return computer_bieter(a.bieter) && a.vom_manager == 0; }
bool ist_vertrag(const Transfer_Angebot& a) { return a.abloese == 0 && a.leihgebuehr == 0; }

// The salary a club-less player asks for, reckoned as the contract page shows
// it to the manager: with his months at the market.
int32_t geforderte_gehalt(int32_t spnr) {
  const int32_t markt = Team_Transfermarkt();
  const int32_t monate = std::max(Teamspieler_Wert(TEAMSP_VERTRAG_MONATE, markt, spnr, 0, WERT_LESEN), 0);
  int32_t gehalt = 0;
  Spieler_Marktwert_Berechnen(markt, spnr, -1, -1, monate, &gehalt, nullptr, 0);
  return gehalt;
}

// A club-less player decides on the salary alone: a manager's own offer, the
// only one for him, that pays what he asks is taken as it stands. Left to the
// look of the auction, the draws of his rating (a few percent either way, and
// a longer contract asks more) could turn down the very figure he named.
bool forderung_erfuellt(const Transfer_Angebot* bieter, int32_t anzahl) {
  if (anzahl != 1 || bieter[0].vom_manager == 0 || bieter[0].besitzer != Team_Transfermarkt()) return false;
  const int32_t forderung = geforderte_gehalt(bieter[0].spnr);
  return forderung > 0 && bieter[0].gehalt >= forderung;
}
// A bid that pays a club-less player the salary he asked (`forderung`, 0
// when he asked none) is one he takes, whoever else bids.
bool zahlt_forderung(int32_t forderung, const Transfer_Angebot& a) { return forderung > 0 && a.gehalt >= forderung; }
bool zahlt_forderung(const Lauf& l, const Transfer_Angebot& a) {
  return l.vereinslos && zahlt_forderung(l.forderung, a);
}
const char* spielername(int32_t spnr) { return Spieler_String(SP_NAME, spnr, nullptr, WERT_LESEN); }
const char* teamname(int32_t team) { return Team_String(TEAM_NAME_FELD, team, nullptr, WERT_LESEN); }

// The fee against a random price for the player: a full price or more is its
// percentage, one above 70 % counts as 85, a lower one as nothing.
int32_t gebuehr_bewerten(const Transfer_Angebot& a) {
  if (ist_vertrag(a)) return 100;
  const int32_t preis = Spieler_Zufalls_Marktwert(a.spnr, false);
  if (preis <= 0) return 100;
  const int64_t p = (static_cast<int64_t>(a.abloese) + a.leihgebuehr) * 100 / preis;
  if (p >= 100) return static_cast<int32_t>(std::min<int64_t>(p, 10000));
  return p > 70 ? 85 : 0;
}

// What the bid is worth to the player and the owner (Auktion_Bewertung), for
// a club-less player with his demand already reckoned.
int32_t bewertung(int32_t seed, int32_t forderung, const Transfer_Angebot& a) {
  const int32_t gespeichert = Zufall_Get_Seed();
  Zufall_Set_Seed(seed);
  int32_t wert = 0;
  int32_t s = Spieler_Bewerte_Angebot_Gehalt(a.bieter, a.besitzer, a.spnr, a.monate, a.gehalt);
  // The salary he asked is never turned down by the draws of his rating.
  if (s == -1 && zahlt_forderung(forderung, a)) s = -2;
  if (s != -1) {
    if (s == -2) s = 85;
    const int64_t f = gebuehr_bewerten(a);
    int64_t v = static_cast<int64_t>(s) * 14 / 10 + f * 14 / 10;
    // The bidding club's image with all its sponsors; a club without a
    // manager keeps no sponsor record and has none (asked, it only logs that).
    const int64_t ansehen = mit_manager(a.bieter) ? static_cast<int64_t>(Werbung_Berechne_Image(a.bieter, -1, nullptr))
                                                  : 0;
    v = (v * 65 + ansehen * 35) / 100;
    wert = static_cast<int32_t>(std::clamp<int64_t>(v / 2, 0, 200));
  }
  Zufall_Set_Seed(gespeichert);
  return wert;
}
int32_t bewertung(const Lauf& l, const Transfer_Angebot& a) {
  return bewertung(l.seed, l.vereinslos ? l.forderung : 0, a);
}

void skala_festlegen(Lauf& l) {
  int32_t tief = 1000, hoch = -1000;
  for (const Slot& s : l.slots) {
    if (s.bieter < 0) continue;
    tief = std::min(tief, s.wert);
    hoch = std::max(hoch, s.wert);
  }
  l.unten = std::clamp(tief - 10, 0, 250);
  l.oben = std::clamp(hoch + 80, 0, 250);
}

void zeichnen(const Lauf& l) {
  if (!l.gezeigt) return;
  const Transfer_Angebot* angebote[AUKTION_SLOTS] = {};
  int32_t werte[AUKTION_SLOTS] = {};
  bool markiert[AUKTION_SLOTS] = {};
  for (int i = 0; i < AUKTION_SLOTS; ++i) {
    const Slot& s = l.slots[i];
    if (s.bieter >= 0) angebote[i] = &l.bieter[s.bieter];
    werte[i] = s.wert;
    markiert[i] = s.markiert;
  }
  const int64_t rest = std::max<int64_t>(AUKTION_DAUER_MS - (l.jetzt - l.start), 0);
  Auktion_Fenster.zeichnen(angebote, werte, markiert, l.letzter, static_cast<int32_t>(rest), l.unten, l.oben);
}

void erhoehen(Lauf& l, int32_t slot) {
  Slot& s = l.slots[slot];
  Auktion_Erhoehen(l.bieter[s.bieter]);
  s.wert = bewertung(l, l.bieter[s.bieter]);
  ++verlauf.erhoehungen;
  if (Zufall_Bereich(0, 5) == 0) l.schauen_jetzt = true;
  l.letzter = slot;
  for (Slot& x : l.slots)
    if (Zufall_Bereich(0, 1) != 0) x.bereit = true;
}

int32_t benutzte(const Lauf& l) {
  int32_t n = 0;
  for (const Slot& s : l.slots) n += s.bieter >= 0;
  return n;
}

// Marks the chosen slot as the provisional winner (or unmarks it when it
// was marked); with a single bidder the choice ends the auction.
void waehlen(Lauf& l, int32_t slot) {
  ++verlauf.wahlen;
  if (l.verlaengerung > 0) --l.verlaengerung;
  l.geschaut = false;
  Slot& gewaehlt = l.slots[slot];
  int32_t neu_gezeichnet = 1;
  if (gewaehlt.markiert) {
    gewaehlt.markiert = false;
  } else {
    for (int i = 0; i < AUKTION_SLOTS; ++i) {
      Slot& s = l.slots[i];
      if (s.bieter < 0) continue;
      if (s.markiert) {
        s.markiert = false;
        ++neu_gezeichnet;
        if (Zufall_Bereich(0, 2) != 0) s.bereit = true;
      } else if (l.verlaengerung != 0) {
        for (Slot& x : l.slots)
          if (Zufall_Bereich(0, 1) != 0) x.bereit = true;
      }
    }
    if (benutzte(l) == 1) l.ende = true;
    gewaehlt.markiert = true;
  }
  // A shown auction gives the bidders time to answer a choice.
  if (l.gezeigt && l.verlaengerung != 0) l.start += neu_gezeichnet * ((l.jetzt - l.start) / 100) * 15;
}

// The slot whose bid, with a little luck, is the best above the threshold;
// -1 when none is.
int32_t bester(const Lauf& l, int32_t schwelle) {
  int32_t slot = -1, hoechster = schwelle;
  for (int i = 0; i < AUKTION_SLOTS; ++i) {
    const Slot& s = l.slots[i];
    // The bar shows the bid's worth as it stands (set at the start and at
    // every raise): no need to work it out again.
    if (s.bieter < 0 || s.wert == 0) continue;
    const int32_t w = s.wert + Zufall_Bereich(0, 10);
    if (w > hoechster) {
      hoechster = w;
      slot = i;
    }
  }
  return slot;
}

// When the time ran out with no bar marked, a club-less player still signs
// for the best salary among the bids that pay what he asked (the first slot
// on a tie); -1 when none does.
int32_t hoechste_forderung_erfuellt(const Lauf& l) {
  int32_t sieger = -1;
  for (const Slot& s : l.slots) {
    if (s.bieter < 0 || !zahlt_forderung(l, l.bieter[s.bieter])) continue;
    if (sieger < 0 || l.bieter[s.bieter].gehalt > l.bieter[sieger].gehalt) sieger = s.bieter;
  }
  return sieger;
}

// One pass of the auction's loop.
void durchgang(Lauf& l) {
  ++verlauf.durchgaenge;
  int32_t arme = -1, balken = -1;
  bool taste = false, beenden = false;
  if (l.gezeigt) {
    Auktion_Fenster.eingabe(&arme, &balken, &taste, &beenden);
    if (beenden) {
      l.ende = l.abgebrochen = true;
      return;
    }
    l.jetzt = Auktion_Fenster.uhr();
  } else {
    l.jetzt += AUKTION_TAKT_MS;
  }
  const bool neu = l.jetzt - l.letzter_pass > 100;
  if (!neu && !taste && arme < 0 && balken < 0) return;
  if (neu) l.letzter_pass = l.jetzt;
  ++verlauf.handelnd;
  const int64_t vergangen = std::max<int64_t>(l.jetzt - l.start, 0);
  const int32_t fortschritt = static_cast<int32_t>(std::min<int64_t>(vergangen * 100 / AUKTION_DAUER_MS, 100));
  if (fortschritt >= 100) {
    l.ende = true;
    return;
  }
  bool geaendert = false;

  // A human bidder raises his own bid.
  if (arme >= 0 && arme < AUKTION_SLOTS) {
    Slot& s = l.slots[arme];
    if (s.bieter >= 0 && !s.computer) {
      erhoehen(l, arme);
      geaendert = true;
    }
  }
  if (fortschritt >= 6 && neu) {
    for (int i = 0; i < AUKTION_SLOTS; ++i) {
      Slot& s = l.slots[i];
      if (s.bieter < 0 || !s.computer || s.markiert) continue;
      if (!s.bereit && Zufall_Bereich(0, 24) != 0) continue;
      const int32_t w = Auktion_Bereitschaft(l.bieter[s.bieter].mittel);
      if (w + Zufall_Bereich(0, fortschritt / 4) + 10 > s.wert) {
        erhoehen(l, i);
        s.bereit = false;
        geaendert = true;
      }
    }
  }

  if (l.besitzer_klickt) {
    if (balken >= 0 && balken < AUKTION_SLOTS) {
      const Slot& s = l.slots[balken];
      if (s.bieter >= 0 && s.wert != 0) {
        waehlen(l, balken);
        geaendert = true;
      }
    }
  } else if (fortschritt >= 6 && neu) {
    const bool schauen = l.schauen_jetzt || Zufall_Bereich(0, 20) == 0 || (l.geschaut && Zufall_Bereich(0, 40) == 0);
    if (schauen) {
      l.geschaut = true;
      l.schauen_jetzt = false;
      int32_t schwelle = kSchwelle - Zufall_Bereich(0, fortschritt / 2);
      if (l.vereinslos) schwelle -= Zufall_Bereich(5, 12);
      const int32_t slot = bester(l, schwelle);
      if (slot >= 0) {
        waehlen(l, slot);
        geaendert = true;
      }
    }
  }
  (void)geaendert;
  zeichnen(l);
}

// A human owner who looks after transfers himself sells only when he wants to.
bool besitzer_fragt(const Lauf& l) { return mit_manager(l.besitzer) && !computer_bieter(l.besitzer); }

bool nur_sofort(const Lauf& l) {
  for (int32_t i = 0; i < l.anzahl; ++i)
    if (ist_vertrag(l.bieter[i])) return false;
  return true;
}

bool nur_vertraege(const Lauf& l) {
  for (int32_t i = 0; i < l.anzahl; ++i)
    if (!ist_vertrag(l.bieter[i])) return false;
  return true;
}

bool verkaufen(const Lauf& l) {
  return Menue_Requester(REQUESTER_FRAGE, l.besitzer,
                         Temp_Sprintf("Es liegen ausschliesslich Angebote zum sofortigen Verkauf Ihres Spielers "
                                      "vor.^l^lMöchten Sie %s überhaupt verkaufen?"_w,
                                      spielername(l.spnr)),
                         nullptr, nullptr, 0) == 1;
}

// The questions before a shown auction. False when the owner does not sell.
bool fragen(Lauf& l) {
  if (!hinweise_gezeigt) {
    const int32_t wer = mit_manager(l.besitzer) ? l.besitzer : l.bieter[0].bieter;
    if (Menue_Requester(REQUESTER_FRAGE, wer,
                        "Dies könnte Ihre erste Auktion sein.^l^lMöchten Sie ein paar kurze Hinweise zum Ablauf der "
                        "Auktion ?"_w,
                        nullptr, nullptr, 0) == 1) {
      const char* seiten[4] = {
          "Es gibt folgende Möglichkeiten:^lWenn ein Spieler von einem anderen Verein gekauft oder geliehen werden "
          "soll, entscheiden sowohl der zukünftige Club als auch der Spieler über Ablösesumme bzw. Gehalt."_w,
          "Was ein Angebot gilt, zeigen die Säulen und die Wertung in der Liste: das Gehalt und eine Ablöse "
          "gegenüber den Vorstellungen des Spielers und das Ansehen des Vereins. Ist ein Spieler vereinslos, "
          "entscheidet er allein danach über seinen neuen Verein."_w,
          "Mit einem Klick auf die Arme Ihres Vereins oder den Tasten '1' bis '7' erhöhen Sie Ihr Gehaltsangebot und "
          "eine Ablösesumme um einige Prozent."_w,
          "Als abgebender Verein entscheiden Sie durch einen Klick auf eine Säule. Der Spieler muß mit dem Gehalt "
          "einverstanden sein."_w,
      };
      for (const char* seite : seiten) Menue_Requester(REQUESTER_MELDUNG, wer, seite, nullptr, nullptr, 0);
    }
    hinweise_gezeigt = true;
  }

  const int32_t staerke = Spieler_Wert(SP_STAERKE, l.spnr, 0, WERT_LESEN);
  const char* art = Spieler_Positionswort(l.spnr);
  const auto vorstellung = [&](bool teilnehmen) {
    const char* schluss = teilnehmen ? "^l^lMöchten Sie an der Auktion teilnehmen?"_w : "";
    if (l.vereinslos)
      return Temp_Sprintf(
          "In der folgenden Auktion wird sich^l%s^l(%s, Stärke %d, vereinslos)^lfür einen neuen "
          "Verein entscheiden.%s"_w,
          spielername(l.spnr), art, staerke, schluss);
    return Temp_Sprintf(
        "In der folgenden Auktion wird sich^l%s^l(%s mit Stärke %d von %s)^lfür einen neuen Verein "
        "entscheiden.%s"_w,
        spielername(l.spnr), art, staerke, teamname(l.besitzer), schluss);
  };

  if (besitzer_fragt(l)) {
    Menue_Requester(REQUESTER_MELDUNG, l.besitzer, vorstellung(false), nullptr, nullptr, 0);
    if (nur_sofort(l)) {
      if (!verkaufen(l)) return false;
      l.besitzer_klickt = true;
      Menue_Requester(REQUESTER_MELDUNG, l.besitzer,
                      "Sie dürfen sich während der Auktion durch Klick auf die Säulen selbst entscheiden."_w, nullptr,
                      nullptr, 0);
    } else {
      Menue_Requester(REQUESTER_MELDUNG, l.besitzer,
                      Temp_Sprintf("Es liegen Angebote für einen Wechsel nach Vertragsende vor.^l%s wird sich selbst "
                                   "für ein Angebot entscheiden."_w,
                                   spielername(l.spnr)),
                      nullptr, nullptr, 0);
    }
  }

  for (Slot& s : l.slots) {
    if (s.bieter < 0) continue;
    const Transfer_Angebot& a = l.bieter[s.bieter];
    if (s.computer || a.bieter == l.besitzer) continue;
    // His offer stands: clicking on as through the notices before keeps it.
    if (Menue_Requester_Ja_Bleibt(a.bieter, vorstellung(true), nullptr, nullptr) != 1) {
      // He stays out: his bar goes.
      s = Slot{};
      continue;
    }
    if (s.wert == 0)
      Menue_Requester(REQUESTER_MELDUNG, a.bieter,
                      Temp_Sprintf("%s ist mit Ihren Gehaltsvorstellungen nicht einverstanden. Wenn Sie an einem "
                                   "Vertrag interessiert sind, sollten Sie Ihr Angebot erhöhen."_w,
                                   spielername(l.spnr)),
                      nullptr, nullptr, 0);
  }
  return true;
}

}  // namespace

void Auktion_Init() {
  initialisiert = true;
  hinweise_gezeigt = false;
  verlauf = {};
}

void Auktion_Exit() { initialisiert = false; }

int32_t Auktion_Bewertung(const Transfer_Angebot& angebot, int32_t seed) {
  if (angebot.spnr < 0 || angebot.spnr >= Spieler_Anzahl()) return 0;
  const bool vereinslos = angebot.besitzer == Team_Transfermarkt();
  return bewertung(seed, vereinslos ? geforderte_gehalt(angebot.spnr) : 0, angebot);
}

int32_t Auktion_Bereitschaft(int32_t mittel) {
  const int32_t m = std::clamp(mittel, 0, 400);
  return m / 5 + 80 + Zufall_Bereich(0, m / 10);
}

void Auktion_Erhoehen(Transfer_Angebot& a) {
  const auto hoch = [](uint16_t& teil, int32_t prozent) {
    if (teil >= kBetragGrenze) return;
    teil = static_cast<uint16_t>(teil * prozent / 100 + (teil != 0 ? 1 : 0));
  };
  hoch(a.abloese, 102);
  hoch(a.leihgebuehr, 102);
  hoch(a.gehalt, 101);
}

int32_t Auktion_Durchfuehren(int32_t spnr, Transfer_Angebot* bieter, int32_t anzahl, bool balken) {
  verlauf = {};
  if (!initialisiert) {
    Debug_Printf("%s", "Auktion-Modul muß initialisiert werden"_w);
    return -1;
  }
  if (!bieter || anzahl <= 0 || anzahl > AUKTION_SLOTS || spnr < 0 || spnr >= Spieler_Anzahl()) return -1;

  if (forderung_erfuellt(bieter, anzahl)) {
    verlauf.sieger = 0;
    return 0;
  }

  Lauf l;
  l.spnr = spnr;
  l.bieter = bieter;
  l.anzahl = anzahl;
  l.besitzer = bieter[0].besitzer;
  l.vereinslos = l.besitzer == Team_Transfermarkt();
  if (l.vereinslos) l.forderung = geforderte_gehalt(spnr);
  l.seed = Zufall_Get_Seed();
  for (int32_t i = 0; i < anzahl; ++i) {
    Slot& s = l.slots[kSlotTabelle[anzahl - 1][i]];
    s.bieter = i;
    s.computer = computer_bieter(bieter[i]);
    s.wert = bewertung(l, bieter[i]);
  }

  // Shown when a human manager of this machine sits on either side; a lone
  // bidder whose offer is worth no more than 100 is settled quietly. A bid
  // that a manager's assistant for transfers made runs as a computer club's:
  // the manager never chose the player, so the day does not stop for it. Nor
  // does a renewal his assistant offered his own player: nobody else bids,
  // the manager has nothing to decide, and the mail tells him the outcome.
  // Likewise the contract offers for his own player when his contract ends
  // (the renewal the assistant offered against other clubs' offers) while
  // his assistant looks after transfers and no manager bid himself: the
  // player and the assistant decide, the mail tells the outcome, and the day
  // goes on. Offers of a fee for him are still shown.
  bool mensch = mit_manager(l.besitzer) && (besitzer_fragt(l) || !nur_vertraege(l));
  bool nur_verlaengerung = true;
  for (int32_t i = 0; i < anzahl; ++i) {
    mensch = mensch || !computer_bieter(bieter[i]);
    nur_verlaengerung = nur_verlaengerung && bieter[i].bieter == l.besitzer && computer_bieter(bieter[i]);
  }
  if (nur_verlaengerung) mensch = false;
  if (anzahl == 1 && l.slots[kSlotTabelle[0][0]].wert <= 100) mensch = false;
  l.gezeigt = mensch && Auktion_Fenster.oeffnen(spnr, balken);
  verlauf.gezeigt = l.gezeigt;
  lauf = &l;

  int32_t sieger = -1;
  bool verkauft = true;
  if (l.gezeigt) {
    Auktion_Fenster.spieler(spnr);
    verkauft = fragen(l);
    if (verkauft) Auktion_Fenster.spieler(spnr);
    l.start = l.jetzt = l.letzter_pass = Auktion_Fenster.uhr();
  } else if (besitzer_fragt(l) && nur_sofort(l)) {
    // Without the window the owner is still asked whether he sells at all.
    verkauft = verkaufen(l);
  }
  if (verkauft && benutzte(l) > 0) {
    skala_festlegen(l);
    zeichnen(l);
    while (!l.ende) durchgang(l);
    for (const Slot& s : l.slots)
      if (s.bieter >= 0 && s.markiert) {
        sieger = s.bieter;
        break;
      }
    if (sieger < 0 && !l.abgebrochen) sieger = hoechste_forderung_erfuellt(l);
  }
  verlauf.ms = static_cast<int32_t>(l.jetzt - l.start);
  verlauf.besitzer_klickt = l.besitzer_klickt;
  verlauf.sieger = sieger;

  if (l.gezeigt) {
    const int32_t an = mit_manager(l.besitzer) ? l.besitzer : -1;
    for (int32_t i = -1; i < anzahl; ++i) {
      // Every human manager of the auction reads its end once.
      const int32_t team = i < 0 ? an : bieter[i].bieter;
      if (!mit_manager(team) || (i >= 0 && team == l.besitzer)) continue;
      if (sieger < 0)
        Menue_Requester(
            REQUESTER_MELDUNG, team,
            Temp_Sprintf("Leider fand sich kein Käufer, der bereit war für %s genug zu bieten."_w, spielername(spnr)),
            nullptr, nullptr, 0);
      else
        Menue_Requester(REQUESTER_MELDUNG, team,
                        Temp_Sprintf("Die Auktion ist beendet.^lDen Zuschlag für Spieler %s erhielt %s."_w,
                                     spielername(spnr), teamname(bieter[sieger].bieter)),
                        nullptr, nullptr, 0);
    }
    Auktion_Fenster.schliessen();
  }
  lauf = nullptr;
  return sieger;
}

bool Auktion_Speichern(Disk_Datei* datei) {
  uint8_t b[4];
  Le32_Schreiben(b, hinweise_gezeigt ? 1u : 0u);
  return Disk_Block_Schreiben(datei, b, sizeof b);
}

bool Auktion_Laden(Disk_Datei* datei) {
  uint8_t b[4];
  if (!Disk_Block_Lesen(datei, b, sizeof b)) return false;
  hinweise_gezeigt = Le32_Lesen(b) != 0;
  return true;
}

bool Auktion_Gebote_Vorhanden() { return true; }

bool Auktion_Spieler_Zeichnen() {
  if (!initialisiert || !lauf || !lauf->gezeigt) return true;
  Auktion_Fenster.spieler(lauf->spnr);
  return true;
}

const Auktion_Verlauf& Auktion_Letzter_Verlauf() { return verlauf; }

bool Auktion_Wird_Gezeigt() { return lauf != nullptr && lauf->gezeigt; }
