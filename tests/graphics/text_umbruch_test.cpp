// Texts broken into lines of a pixel width: the one routine that the help
// panels and the mail page share.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "demo_fonts.h"
#include "graphics/text.h"
#include "graphics/text_block.h"
#include "graphics/text_kuerzen.h"

namespace {

std::vector<std::string> zeilen(const std::string& t) {
  std::vector<std::string> aus;
  std::size_t pos = 0;
  while (true) {
    const std::size_t e = t.find("^l", pos);
    aus.push_back(t.substr(pos, e == std::string::npos ? std::string::npos : e - pos));
    if (e == std::string::npos) return aus;
    pos = e + 2;
  }
}

struct Fall {
  const char* name;
  std::string text;
  int32_t breite;
  // The text's own lines, each of which is broken on its own.
  std::vector<std::string> eigene;
};

TEST(TextUmbrechen, EveryLineFitsAndTheWordsStayInOrder) {
  Font* f = testhilfe::demo_font(2);
  ASSERT_NE(f, nullptr);
  const std::string satz =
      "Der Vorstand erwartet in dieser Saison mindestens einen Platz im oberen Drittel der Tabelle";
  // clang-format off
  const std::vector<Fall> faelle = {
      {"fits", "Kurz und gut", 400, {"Kurz und gut"}},
      {"long", satz, 150, {satz}},
      {"own breaks", "Sehr geehrter Herr Trainer,^l" + satz, 180, {"Sehr geehrter Herr Trainer,", satz}},
      {"empty own line", "Oben^l^lUnten nach einer Leerzeile", 60, {"Oben", "", "Unten nach einer Leerzeile"}},
      {"colour codes", "^c00031Rot ^c00000und schwarz und wieder ^c00031rot^c00000 am Ende", 90,
       {"^c00031Rot ^c00000und schwarz und wieder ^c00031rot^c00000 am Ende"}},
  };
  // clang-format on
  for (const Fall& c : faelle) {
    SCOPED_TRACE(c.name);
    // The text's own lines are broken each on its own and stay apart.
    std::string erwartet;
    for (std::size_t i = 0; i < c.eigene.size(); ++i)
      erwartet += (i ? "^l" : "") + Text_Umbrechen(f, c.eigene[i], c.breite);
    EXPECT_EQ(Text_Umbrechen(f, c.text, c.breite), erwartet);
    for (const std::string& eigen : c.eigene) {
      const std::vector<std::string> z = zeilen(Text_Umbrechen(f, eigen, c.breite));
      std::string wieder;
      for (std::size_t k = 0; k < z.size(); ++k) {
        wieder += (k ? " " : "") + z[k];
        // Each line fits, or is one word wider than the width alone.
        if (z[k].find(' ') != std::string::npos) {
          EXPECT_LE(Text_Breite(f, z[k].c_str()), c.breite) << z[k];
        }
        // No line is broken early: the next line's first word would not fit.
        if (k + 1 < z.size()) {
          const std::string naechstes = z[k + 1].substr(0, z[k + 1].find(' '));
          EXPECT_GT(Text_Breite(f, (z[k] + " " + naechstes).c_str()), c.breite) << z[k] << " | " << naechstes;
        }
      }
      // The blanks that gave way to breaks come back; no word is lost or cut.
      EXPECT_EQ(wieder, eigen);
    }
  }
  EXPECT_GT(zeilen(Text_Umbrechen(f, satz, 150)).size(), 2u);
}

// A word wider than a whole line is broken by its syllables, each line of
// it ended by a hyphen and as full as its syllables allow; a word that fits
// the next line goes there whole, and one without a syllable stands whole.
TEST(TextUmbrechen, AWordWiderThanTheWidthIsBrokenBySyllables) {
  Font* f = testhilfe::demo_font(2);
  ASSERT_NE(f, nullptr);
  const std::string wort = "Donaudampfschifffahrtsgesellschaftskapitaen";
  ASSERT_GT(Text_Breite(f, wort.c_str()), 60);
  const std::vector<std::string> z = zeilen(Text_Umbrechen(f, "Ein " + wort + " kommt", 60));
  ASSERT_GE(z.size(), 4u);
  EXPECT_EQ(z.front(), "Ein");
  EXPECT_EQ(z.back(), "kommt");
  std::string wieder;
  for (std::size_t k = 1; k + 1 < z.size(); ++k) {
    EXPECT_LE(Text_Breite(f, z[k].c_str()), 60) << z[k];
    if (k + 2 < z.size()) {
      ASSERT_EQ(z[k].back(), '-') << z[k];
      wieder += z[k].substr(0, z[k].size() - 1);
      // At a syllable boundary, not cut anywhere.
      EXPECT_TRUE(Trennung_Erlaubt(wort.c_str(), static_cast<int32_t>(wieder.size()) - 1,
                                   static_cast<int32_t>(wort.size()) - 1))
          << wieder;
    } else {
      wieder += z[k];
    }
  }
  EXPECT_EQ(wieder, wort);
  EXPECT_EQ(Text_Umbrechen(f, "Ein Zusatzprogramm", Text_Breite(f, "Zusatzprogramm")), "Ein^lZusatzprogramm")
      << "the next line takes the word whole";
  const std::string ohne = "Xkcdxkcdxkcdxkcdxkcdxkcd";
  EXPECT_EQ(Text_Umbrechen(f, "Ein " + ohne + " kommt", 60), "Ein^l" + ohne + "^lkommt");
  EXPECT_EQ(Text_Umbrechen(f, "", 60), "");
  EXPECT_EQ(Text_Umbrechen(nullptr, "Ein " + wort, 60), "Ein " + wort);
}

// A text cut to a width ends in "…" and fits; one that fits stays whole; a
// colour code at the cut goes whole rather than broken.
TEST(TextMitPunkten, ACutTextEndsInDotsAndFits) {
  Font* f = testhilfe::demo_font(2);
  ASSERT_NE(f, nullptr);
  const std::string name = "Waldstadion Orlenbrueck";
  const int32_t ganz = Text_Breite(f, name.c_str());
  EXPECT_EQ(Text_Mit_Punkten(f, name, ganz), name);
  for (const int32_t breite : {ganz - 1, ganz / 2, 20}) {
    const std::string kurz = Text_Mit_Punkten(f, name, breite);
    ASSERT_FALSE(kurz.empty()) << breite;
    EXPECT_EQ(kurz.back(), '\x85') << breite;
    EXPECT_LE(Text_Breite(f, kurz.c_str()), breite) << kurz;
    EXPECT_EQ(name.compare(0, kurz.size() - 1, kurz, 0, kurz.size() - 1), 0) << kurz;
  }
  EXPECT_EQ(Text_Mit_Punkten(f, name, 1), "\x85") << "no room even for the dots";
  const std::string farbig = "FC ^c12345Arvenbrueck";
  const std::string kurz = Text_Mit_Punkten(f, farbig, Text_Breite(f, "FC A"));
  EXPECT_EQ(kurz.find("^c"), std::string::npos) << kurz;
  EXPECT_EQ(Text_Mit_Punkten(nullptr, name, 5), name);
}

}  // namespace
