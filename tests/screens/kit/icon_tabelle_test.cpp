// The screens' icon tables as rows of data: a repeating row numbers its icons
// on and moves each by its step, every field a row names reaches its icons,
// the fields it does not name keep the toolkit's defaults, and a table ends
// with the toolkit's end icon.
#include "screens/kit/icon_tabelle.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// The tables only need the addresses of these four functions and of the two objects below: the
// checks compare which pointer an icon carries, not what a call returns.
void klick(Menue_Icon*, uint32_t) {}
void refresh(Menue_Icon*, uint32_t) {}
const char* hilfe(Menue_Icon*) { return "Hilfe"; }
Menue_Kontextmenue* kontext(Menue_Icon*) { return nullptr; }

Menue_Move_Struktur zug;
int daten;

// Two records compared field by field, so that a failure names the field.
void gleich(const Menue_Icon& a, const Menue_Icon& b) {
  // EXPECT rather than ASSERT, so one run lists each field that differs instead of stopping at the
  // first.
  EXPECT_EQ(a.nummer, b.nummer);
  EXPECT_EQ(a.frei_1, b.frei_1);
  EXPECT_EQ(a.bild, b.bild);
  EXPECT_EQ(a.flags, b.flags);
  EXPECT_EQ(a.x, b.x);
  EXPECT_EQ(a.y, b.y);
  EXPECT_EQ(a.text, b.text);
  EXPECT_EQ(a.daten, b.daten);
  EXPECT_EQ(a.move, b.move);
  EXPECT_EQ(a.drop_gruppe, b.drop_gruppe);
  EXPECT_EQ(a.status, b.status);
  EXPECT_EQ(a.info, b.info);
  EXPECT_EQ(a.hilfe_nr, b.hilfe_nr);
  EXPECT_EQ(a.frei_2, b.frei_2);
  EXPECT_EQ(a.klick, b.klick);
  EXPECT_EQ(a.refresh_prozedur, b.refresh_prozedur);
  EXPECT_EQ(a.ebene, b.ebene);
  EXPECT_EQ(a.fuellung, b.fuellung);
  EXPECT_EQ(a.breite, b.breite);
  EXPECT_EQ(a.hoehe, b.hoehe);
  EXPECT_EQ(a.frei_3, b.frei_3);
  EXPECT_EQ(a.kontext, b.kontext);
  EXPECT_EQ(a.hilfe, b.hilfe);
  EXPECT_EQ(a.glow_gruppe, b.glow_gruppe);
  EXPECT_EQ(a.default_icon, b.default_icon);
}

TEST(IconTabelle, ARepeatingRowNumbersItsIconsOnAndMovesEachByItsStep) {
  const std::vector<Menue_Icon> t = Icon_Tabelle({
      {.nummer = 100,
       .x = 10,
       .y = 20,
       .w = 30,
       .h = 12,
       .ebene = 2,
       .klick = &klick,
       .info = "Zeile",
       .frei_1 = 7,
       .anzahl = 3,
       .dx = 5,
       .dy = 14},
      {.nummer = 200, .x = 1, .y = 2, .w = 3, .h = 4},
  });
  // Icon k of the first row expects number 100 + k, x 10 + 5k and y 20 + 14k, so k = 2 gives 102
  // at (20, 48). The second row names no anzahl and yields a single icon.
  const struct { int nummer, x, y; } erwartet[] = {{100, 10, 20}, {101, 15, 34}, {102, 20, 48}, {200, 1, 2}};
  // Four icons plus the end icon. A wrong size has to stop the test here, because the loops below
  // index t without a check.
  ASSERT_EQ(t.size(), std::size(erwartet) + 1);
  for (std::size_t i = 0; i < std::size(erwartet); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(t[i].nummer, erwartet[i].nummer);
    EXPECT_EQ(t[i].x, erwartet[i].x);
    EXPECT_EQ(t[i].y, erwartet[i].y);
  }
  // The repeated icons share the row's other fields.
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    // The row's w and h arrive under other names in the icon, breite and hoehe.
    EXPECT_EQ(t[i].breite, 30);
    EXPECT_EQ(t[i].hoehe, 12);
    EXPECT_EQ(t[i].ebene, 2);
    EXPECT_EQ(t[i].klick, &klick);
    EXPECT_STREQ(t[i].info, "Zeile");
    EXPECT_EQ(t[i].frei_1, 7);
  }
}

TEST(IconTabelle, EveryFieldOfARowReachesItsIcon) {
  // clang-format off
  const Icon_Zeile z{.nummer = 42, .bild = 4100, .x = 3, .y = 4, .w = 50, .h = 60, .ebene = 22, .fuellung = 23,
                     .status = 0x28, .flags = ICON_WERT | ICON_OHNE_MAUS, .klick = &klick, .refresh = &refresh,
                     .hilfe = &hilfe, .kontext = &kontext, .info = "Info", .text = "Text", .hilfe_nr = 9,
                     .drop_gruppe = 2, .glow_gruppe = 5, .default_icon = 43, .daten = &daten, .move = &zug,
                     .frei_1 = 11, .frei_2 = -12, .frei_3 = 13};
  // clang-format on
  Menue_Icon e = Menue_Icon_Tabelleneintrag(42, 4100, 3, 4, 50, 60, 22);
  // The expected record starts from the toolkit's own table entry, which takes the number,
  // picture, place, size and ebene; the remaining fields are set by hand.
  e.fuellung = 23;
  e.status = 0x28;
  // Or-ed in, not assigned: flags that the toolkit's entry already carries must survive beside
  // those the row names.
  e.flags |= ICON_WERT | ICON_OHNE_MAUS;
  e.klick = &klick;
  e.refresh_prozedur = &refresh;
  e.hilfe = &hilfe;
  e.kontext = &kontext;
  e.info = "Info";
  e.text = "Text";
  e.hilfe_nr = 9;
  e.drop_gruppe = 2;
  e.glow_gruppe = 5;
  e.default_icon = 43;
  e.daten = &daten;
  e.move = &zug;
  e.frei_1 = 11;
  // A negative value, so a conversion that loses the sign on the way would show.
  e.frei_2 = -12;
  e.frei_3 = 13;
  gleich(Icon_Aus_Zeile(z), e);
}

TEST(IconTabelle, FieldsARowDoesNotNameKeepTheToolkitsDefaults) {
  // The -1 and the last 1 are the picture and ebene expected when a row leaves them out.
  gleich(Icon_Aus_Zeile({.nummer = 5, .x = 1, .y = 2, .w = 3, .h = 4}),
         Menue_Icon_Tabelleneintrag(5, -1, 1, 2, 3, 4, 1));
}

TEST(IconTabelle, ATableEndsWithTheEndIconAndAppendedRowsFollowWithoutOne) {
  const std::vector<Menue_Icon> t = Icon_Tabelle({{.nummer = 1}, {.nummer = 2}});
  ASSERT_EQ(t.size(), 3u);
  // The end icon equals a value-initialised Menue_Icon in each compared field.
  gleich(t.back(), Menue_Icon{});

  std::vector<Menue_Icon> v = {Icon_Aus_Zeile({.nummer = 7})};
  // One icon is there already and the row adds two, numbered 8 and 9. A size of exactly 3 shows
  // that appending adds no end icon.
  Icon_Zeilen_Anhaengen(v, {{.nummer = 8, .anzahl = 2}});
  ASSERT_EQ(v.size(), 3u);
  EXPECT_EQ(v[0].nummer, 7);
  EXPECT_EQ(v[1].nummer, 8);
  EXPECT_EQ(v[2].nummer, 9);
}

}  // namespace
