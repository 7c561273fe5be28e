// Notices in the whole program, as a player reads them: where a word does not
// fit the end of a line, it is broken between two German syllables or after
// its own hyphen, never inside a syllable ("Interne-t-Seiten",
// "Zusat-zprogramme" and "Tran-sfers" were seen). The lines are the ones the
// notice drew; every break must be one that the notice's words have, as a
// German dictionary breaks them. The words stay whole and in order.
//
// The second notice of a very first start, with "Internet-Seiten" and
// "Zusatzprogramme": picture silben_willkommen.png. The staff page's task
// legend for the transfers, the question answered yes, and the notice that
// the manager now holds the "Spieler-Transfers": picture silben_transfers.png.
#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <string>
#include <vector>

#include "host/skript.h"
#include "menu/menue.h"
#include "menu/menue_requester.h"
#include "screens/squad/personal_screen.h"
#include "screens/squad/sonstige_screens.h"
#include "squad/assis.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;

// The words of the notices with a "|" where a German dictionary breaks them;
// a word of at most five letters is not broken at all.
const std::map<std::string, std::string>& silben() {
  // clang-format off
  static const std::map<std::string, std::string> m = {
      // The second welcome notice.
      {"Veltra-Rirudozidizidur", "Vel|tra-|Ri|ru|do|zi|di|zi|dur"},
      {"weiterhin", "wei|ter|hin"},
      {"gepflegt.", "ge|pflegt."},
      {"Neuigkeiten", "Neu|ig|kei|ten"},
      {"finden", "fin|den"},
      {"Internet-Seiten", "In|ter|net-|Sei|ten"},
      {"tarn-glade", "tarn-|gla|de"},
      {"(www.tarn-glade.example).", "(www.tarn-|gla|de.exam|ple)."},
      {"Zusatzprogramme", "Zu|satz|pro|gram|me"},
      {"Patches", "Pat|ches"},
      {"bieten", "bie|ten"},
      {"kostenlos", "ko|s|ten|los"},
      {"meisten", "mei|s|ten"},
      {"Spielezeitschriften", "Spie|le|zeit|schrif|ten"},
      // The question whether the manager takes the transfers over.
      {"Assistent", "As|si|s|tent"},
      {"k\xFCmmert", "k\xFCm|mert"},
      {"Transfers", "Trans|fers"},
      {"Mannschaft.", "Mann|schaft."},
      {"M\xF6" "chten", "M\xF6" "ch|ten"},
      {"Aufgabe", "Auf|ga|be"},
      {"selbst", "selbst"},
      {"\xFC" "bernehmen?", "\xFC" "ber|neh|men?"},
      // The notice of the transfers taken over.
      {"sofort", "so|fort"},
      {"allein", "al|lein"},
      {"Spieler-Transfers", "Spie|ler-|Trans|fers"},
      {"zust\xE4ndig.", "zu|s|t\xE4n|dig."},
      {"vorherige", "vor|he|ri|ge"},
      {"Spieler-Suche", "Spie|ler-|Su|che"},
      {"Spieler-Freigaben", "Spie|ler-|Frei|ga|ben"},
      {"bleiben", "blei|ben"},
      {"erhalten,", "er|hal|ten,"},
      {"\xE4ndern", "\xE4n|dern"},
      {"aufheben", "auf|he|ben"},
  };
  // clang-format on
  return m;
}

struct Gelesen {
  std::string wieder;  // the text the lines make again
  // Each place where a line ended inside a word: the word and its start there.
  std::vector<std::pair<std::string, std::string>> brueche;
};

// A line as it reads: the justification's doubled blanks single.
std::string einfach(const std::string& t) {
  std::string v;
  for (const char c : t)
    if (c != ' ' || (!v.empty() && v.back() != ' ')) v += c;
  while (!v.empty() && v.back() == ' ') v.pop_back();
  return v;
}

// The notice's lines among the texts drawn while it stood, in their order:
// each goes on with the notice where the last one stopped, after a blank or,
// where the last one ended inside a word, right after it; a hyphen that ends
// a line inside a word is the layout's. Other texts (the frame, the buttons)
// do not go on with it.
Gelesen lesen(const std::vector<std::string>& texte, const std::string& notiz) {
  Gelesen g;
  bool im_wort = false;
  for (const std::string& t : texte) {
    if (g.wieder == notiz) break;
    const std::string zeile = einfach(t);
    if (zeile.empty() || zeile[0] == '^') continue;
    std::string neu = g.wieder + (g.wieder.empty() || im_wort ? "" : " ") + zeile;
    bool getrennt = false;
    if (notiz.rfind(neu, 0) != 0) {
      // Ended by the layout's hyphen inside a word.
      if (neu.back() != '-') continue;
      neu.pop_back();
      if (notiz.rfind(neu, 0) != 0 || neu.size() >= notiz.size() || notiz[neu.size()] == ' ') continue;
      getrennt = true;
    } else {
      // Ended by the word's own hyphen, the rest of the word on the next line.
      getrennt = neu.size() < notiz.size() && notiz[neu.size()] != ' ';
    }
    g.wieder = neu;
    im_wort = getrennt;
    if (getrennt) {
      const std::size_t anfang = notiz.rfind(' ', neu.size() - 1) + 1;  // npos + 1: the first word
      const std::size_t ende = notiz.find(' ', neu.size());
      g.brueche.emplace_back(notiz.substr(anfang, ende == std::string::npos ? std::string::npos : ende - anfang),
                             neu.substr(anfang));
    }
  }
  return g;
}

// The breaks that a German dictionary allows in the word, as the starts before
// each "|".
bool silbengrenze(const std::string& wort, const std::string& anfang) {
  const auto s = silben().find(wort);
  if (s == silben().end()) return false;
  std::string bisher;
  for (const char c : s->second) {
    if (c == '|') {
      if (bisher == anfang) return true;
      continue;
    }
    bisher += c;
  }
  return false;
}

}  // namespace

namespace {

struct Gesehen {
  std::string notiz;               // the requester's text
  std::vector<std::string> texte;  // the texts drawn while it stood
};
struct Lauf {
  int blicke = 0, schritt = 0;
  bool gesehen = false;
  std::vector<Gesehen> notizen;
};
Lauf lauf;

bool requester_offen() { return Menue_Screen_Icon_Ist_Vorhanden(REQUESTER_PANEL) != 0; }

// The requester's first button that is switched on ("Ja", else "OK"),
// pressed as a player presses it.
void knopf_druecken() {
  for (const int nummer : {REQUESTER_JA, REQUESTER_OK}) {
    const Menue_Icon* k = Menue_Screen_Icon_Aus_Nummer(nummer);
    if (k == nullptr || !Menue_Screen_Icon_Ist_Vorhanden(nummer) || (k->status & STATUS_AUS)) continue;
    testhilfe::druecken(k->x + k->breite / 2, k->y + k->hoehe / 2, 10);
    return;
  }
}

// Each requester is read as it stands, its text and the texts drawn since the
// one before it was answered, and answered with its first button; the run
// ends at the one with `letzter` in its text, captured.
bool requester_lesen(const char* letzter, const char* bild) {
  if (!requester_offen() || skript::offen() > 0) return true;
  const std::string frage = Menue_Requester_Frage();
  skript::maus_bewegen(300, 470);
  skript::warten(60);
  const bool ende = frage.find(letzter) != std::string::npos;
  if (ende) testhilfe::bild(bild);
  skript::aufruf([frage] {
    lauf.notizen.push_back({frage, testhilfe::mitgeschrieben()});
    testhilfe::texte_mitschreiben();
  });
  if (ende) {
    lauf.gesehen = true;
    return false;
  }
  knopf_druecken();
  return true;
}

bool willkommen_schritt() {
  if (++lauf.blicke > 20000) return false;
  if (lauf.notizen.empty()) testhilfe::texte_mitschreiben();
  return requester_lesen("Internet-Seiten", "silben_willkommen.png");
}

bool transfers_schritt() {
  if (++lauf.blicke > 40000) return false;
  switch (lauf.schritt) {
    case 0:  // the first turn: the administration frame
      if (!testhilfe::am_zug() || skript::offen() > 0) break;
      testhilfe::klicken(120, 460);
      lauf.schritt = 1;
      break;
    case 1:  // the frame's staff button
      if (!Sonstige_Screen_Offen() || skript::offen() > 0) break;
      testhilfe::klicken(603 + 17, 215 + 17);
      lauf.schritt = 2;
      break;
    case 2: {  // the staff page: the transfers' legend, held by the assistant
      const int legende = PERSONAL_ICON_AUFGABE + ASSI_TRANSFERS;
      if (!Personal_Screen_Offen() || !Menue_Screen_Icon_Ist_Vorhanden(legende) || skript::offen() > 0) break;
      if (Assis_Finde_Assistent(Menue_Screen.manager, ASSI_TRANSFERS) < 0) return false;
      skript::aufruf([] { Menue_Requester_Skript_Bedienen(true); });
      testhilfe::texte_mitschreiben();
      const Menue_Icon* i = Menue_Screen_Icon_Aus_Nummer(legende);
      testhilfe::klicken(i->x + i->breite / 2, i->y + i->hoehe / 2);
      lauf.schritt = 3;
      break;
    }
    default:  // the question answered yes, then the notice
      return requester_lesen("Spieler-Transfers", "silben_transfers.png");
  }
  return true;
}

// The requesters with one of the texts are read: their lines give the text
// whole, each word in its place, and every word broken at a line's end is
// broken where a dictionary breaks it.
void pruefen(const testhilfe::Programmlauf& ergebnis, const std::vector<std::string>& worin) {
  ASSERT_TRUE(lauf.gesehen) << ergebnis.log;
  int gelesen = 0;
  for (const Gesehen& n : lauf.notizen) {
    bool gemeint = false;
    for (const std::string& w : worin) gemeint = gemeint || n.notiz.find(w) != std::string::npos;
    if (!gemeint) continue;
    ++gelesen;
    // Its own line ends ("^l") are no words; the lines read as one text.
    std::string notiz = n.notiz;
    for (std::size_t p = notiz.find("^l"); p != std::string::npos; p = notiz.find("^l", p)) notiz.replace(p, 2, " ");
    notiz = einfach(notiz);
    const Gelesen g = lesen(n.texte, notiz);
    EXPECT_EQ(g.wieder, notiz);
    for (const auto& [wort, anfang] : g.brueche)
      EXPECT_TRUE(silbengrenze(wort, anfang)) << anfang << "-" << wort.substr(anfang.size());
  }
  EXPECT_EQ(gelesen, static_cast<int>(worin.size()));
}

TEST(SilbenProgramm, TheWelcomeNoticeBreaksItsWordsBetweenSyllables) {
  lauf = Lauf{};
  Menue_Requester_Skript_Bedienen(true);
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("silben_willkommen",
                                                                                 &willkommen_schritt, 20000);
  Menue_Requester_Skript_Bedienen(false);
  pruefen(ergebnis, {"Internet-Seiten"});
  EXPECT_EQ(ergebnis.bilder.size(), 1u);
}

TEST(SilbenProgramm, TheTransfersNoticeBreaksItsWordsBetweenSyllables) {
  lauf = Lauf{};
  const testhilfe::Programmlauf ergebnis = testhilfe::schrittweise_laufen_lassen("silben_transfers", &transfers_schritt,
                                                                                 40000);
  Menue_Requester_Skript_Bedienen(false);
  pruefen(ergebnis, {"Transfers Ihrer", "Spieler-Transfers"});
  EXPECT_EQ(ergebnis.bilder.size(), 1u);
}

}  // namespace
