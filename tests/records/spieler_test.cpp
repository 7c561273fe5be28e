/*
 * Checks the player table through its accessors, where a numeric code picks the field and a mode
 * picks reading, writing or a bit or counter change. Most tests write through an accessor and read
 * back through the same one, so they pin the rules between the two: clamping, refusal, packing,
 * truncation and derived values. Refusals often return a value that could also be real data, so
 * the captured log is checked as well and has to be cleared before the call under test. The last
 * tests grow, release and hand over the table itself.
 */
#include "records/spieler.h"

#include <gtest/gtest.h>

#include <string>

#include "host/cp1252.h"
#include "model/kleine_welt.h"

namespace {

using welt::kFeldspieler;
using welt::kTorwart;

class SpielerTest : public welt::KleineWelt {};

// An out-of-range write is not refused: it stores the nearest limit and logs limits, value and
// field. The number after "modus=" in that log line is the field code, not the access mode, so
// SP_KRAFT shows as 58 and SP_GROESSE as 55.
TEST_F(SpielerTest, WritesAreClampedAndLoggedExceptTheAppearanceWord) {
  struct Fall {
    int code;
    int32_t wert;
    // What a plain read must return afterwards: the limit for a clamped write, otherwise the value
    // as passed, negative ones included.
    int32_t gespeichert;
    const char* log;  // null: nothing logged
  };
  const Fall faelle[] = {
      {SP_KRAFT, 1000, 999, "Spieler_Wert: Wert nicht innerhalb der Grenzen [1,999], wert=1000,modus=58\n"},
      {SP_TORSCHUSS, 0, 1, "[1,999], wert=0,modus=66"},
      {SP_GROESSE, 140, 150, "[150,214], wert=140,modus=55"},
      {SP_HAARFARBE, 9, 7, "[0,7], wert=9,modus=91"},
      {SP_ZAEHLER_C, 300, 255, "[0,255], wert=300,modus=109"},
      {SP_FORM, 85, 85, nullptr},
      {SP_ANGEBOTSZAEHLER, -1, -1, nullptr},
      {SP_LIGASYSTEM, 300, 300, nullptr},  // beyond a byte: kept whole
      {SP_GESICHT, 1000, 1000, nullptr},
      {SP_GESICHT, -7, -7, nullptr},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.code);
    // Without this, a clamp message from the previous case would still be there and the cases that
    // expect an empty log would fail.
    host::log_clear_captured();
    Spieler_Wert(f.code, kFeldspieler, f.wert, WERT_SCHREIBEN);
    EXPECT_EQ(Spieler_Wert(f.code, kFeldspieler, 0, WERT_LESEN), f.gespeichert);
    // The read above also runs before this check, so an in-range write and a plain read must both
    // stay silent.
    if (f.log)
      EXPECT_TRUE(geloggt(f.log)) << host::log_captured();
    else
      EXPECT_EQ(host::log_captured(), "");
  }
}

TEST_F(SpielerTest, HairAndSkinColourShareOneByteWithoutDisturbingEachOther) {
  Spieler_Wert(SP_HAARFARBE, kFeldspieler, 5, WERT_SCHREIBEN);
  Spieler_Wert(SP_HAUTFARBE, kFeldspieler, 3, WERT_SCHREIBEN);
  // Going from 5 (binary 101) to 6 (110) shows that the old bits are cleared first: merely setting
  // bits would leave 7. The skin colour written in between must survive.
  Spieler_Wert(SP_HAARFARBE, kFeldspieler, 6, WERT_SCHREIBEN);
  EXPECT_EQ(Spieler_Wert(SP_HAARFARBE, kFeldspieler, 0, WERT_LESEN), 6);
  EXPECT_EQ(Spieler_Wert(SP_HAUTFARBE, kFeldspieler, 0, WERT_LESEN), 3);
}

// The percentage is the position between the field's lower and upper limit, rounded down: form 85
// gives 8500 / 99 = 85.86, so 85. Height and age have lower limits above zero, which are
// subtracted first.
TEST_F(SpielerTest, PercentageReadScalesFieldsButNotAttributes) {
  Spieler_Wert(SP_FORM, kFeldspieler, 85, WERT_SCHREIBEN);
  Spieler_Wert(SP_GROESSE, kFeldspieler, 182, WERT_SCHREIBEN);
  Spieler_Wert(SP_ALTER, kFeldspieler, 30, WERT_SCHREIBEN);
  Spieler_Wert(SP_UEBERSICHT, kFeldspieler, 640, WERT_SCHREIBEN);
  Spieler_Wert(SP_FLANKEN, kFeldspieler, 40, WERT_SCHREIBEN);
  struct Fall {
    int code;
    int32_t prozent;
  };
  const Fall faelle[] = {
      {SP_FORM, 85},         // 85 * 100 / 99
      {SP_GROESSE, 50},      // (182 - 150) * 100 / 64
      {SP_ALTER, 50},        // (30 - 15) * 100 / 30
      {SP_UEBERSICHT, 640},  // attributes answer with their raw value
      {SP_FLANKEN, 40},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(Spieler_Wert(f.code, kFeldspieler, 0, WERT_LESEN_PROZENT), f.prozent) << f.code;
}

// Set is an OR, clear an AND with the complement, toggle an XOR: 0x21 ^ 0x11 = 0x30. A plain
// write, an increment and even a percentage read are turned away with a log line and leave the
// bits as they were.
TEST_F(SpielerTest, StatusBitsChangeOnlyThroughBitModes) {
  struct Fall {
    int modus;
    int32_t wert;
    int vorher;
    int nachher;
    bool abgelehnt;
  };
  // clang-format off
  const Fall faelle[] = {
      {WERT_BITS_SETZEN, 0x04, 0x21, 0x25, false},
      {WERT_BITS_LOESCHEN, 0x04, 0x35, 0x31, false},
      {WERT_UMSCHALTEN, 0x11, 0x21, 0x30, false},
      {WERT_SCHREIBEN, 0x00, 0x21, 0x21, true},
      {WERT_ERHOEHEN, 0x01, 0x21, 0x21, true},
      {WERT_LESEN_PROZENT, 0x01, 0x21, 0x21, true},
  };
  // clang-format on
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.modus);
    // A plain write to the status is refused, so the starting value has to be built from bit
    // modes: clear the low eight bits, then set the wanted ones.
    Spieler_Wert(SP_STATUS, kFeldspieler, 0xFF, WERT_BITS_LOESCHEN);
    Spieler_Wert(SP_STATUS, kFeldspieler, f.vorher, WERT_BITS_SETZEN);
    host::log_clear_captured();
    Spieler_Wert(SP_STATUS, kFeldspieler, f.wert, f.modus);
    EXPECT_EQ(Spieler_Wert(SP_STATUS, kFeldspieler, 0, WERT_LESEN), f.nachher);
    // Comparing with the flag checks both directions: refused modes must log the message and
    // accepted ones must not.
    EXPECT_EQ(geloggt("Spieler_Wert: WRITE bei Status!\n"), f.abgelehnt);
  }
}

TEST_F(SpielerTest, GoalkeeperCodesAreRefusedForFieldPlayersOnly) {
  for (int code : {SP_REFLEXE, SP_HERAUSLAUFEN, SP_STRAFRAUM, SP_TORWART_STAERKE}) {
    SCOPED_TRACE(code);
    host::log_clear_captured();
    // For a field player both directions answer -1, which sets this refusal apart from the 0
    // returned for a bad player number or code.
    EXPECT_EQ(Spieler_Wert(code, kFeldspieler, 0, WERT_LESEN), -1);
    EXPECT_EQ(Spieler_Wert(code, kFeldspieler, 50, WERT_SCHREIBEN), -1);
    EXPECT_TRUE(geloggt("Spieler_Wert: TW-Attribut bei Feldspieler gelesen/beschrieben!"));

    // An accepted keeper write answers 1, not the stored value; the value needs a read of its own.
    EXPECT_EQ(Spieler_Wert(code, kTorwart, 77, WERT_SCHREIBEN), 1);
    EXPECT_EQ(Spieler_Wert(code, kTorwart, 0, WERT_LESEN), 77);
  }
  // The refused write left the field player's unused slot alone.
  EXPECT_EQ(static_cast<uint8_t*>(Spieler_Zeiger(SP_ATTRIBUT128, kFeldspieler, nullptr, WERT_LESEN))[12], 0);
  // The keeper's strength is the first main attribute.
  EXPECT_EQ(Spieler_Wert(SP_KRAFT, kTorwart, 0, WERT_LESEN), 77);
}

TEST_F(SpielerTest, DerivedStrengthsOnWorkedExamples) {
  // All nine main attributes 500 and form 50: 500 * 0.8 + 500 * 0.2 * 50 / 100 = 450.
  Spieler_Wert(SP_FORM, kFeldspieler, 50, WERT_SCHREIBEN);
  // The nine attributes of 500 come from the fixture; only the form is set here.
  EXPECT_EQ(Spieler_Wert(SP_STAERKE, kFeldspieler, 0, WERT_LESEN), 500);
  EXPECT_EQ(Spieler_Wert(SP_STAERKE_FORM, kFeldspieler, 0, WERT_LESEN), 450);

  // Attributes 100, 200 .. 900: groups average 200, 500, 800, overall 500; form 0 gives 80 %.
  for (int i = 0; i < 9; ++i) Spieler_Wert(SP_KRAFT + i, 2, 100 * (i + 1), WERT_SCHREIBEN);
  Spieler_Wert(SP_FORM, 2, 0, WERT_SCHREIBEN);
  // Each group is the mean of three neighbouring attributes, counted from SP_KRAFT: (100 + 200 +
  // 300) / 3 = 200, then 500 and 800.
  EXPECT_EQ(Spieler_Wert(SP_KO, 2, 0, WERT_LESEN), 200);
  EXPECT_EQ(Spieler_Wert(SP_IN, 2, 0, WERT_LESEN), 500);
  EXPECT_EQ(Spieler_Wert(SP_TE, 2, 0, WERT_LESEN), 800);
  EXPECT_EQ(Spieler_Wert(SP_STAERKE_FORM, 2, 0, WERT_LESEN), 400);
  // Form 99 on 333: 266.4 + 65.93 = 332.33, truncated.
  for (int i = 0; i < 9; ++i) Spieler_Wert(SP_KRAFT + i, 3, 333, WERT_SCHREIBEN);
  Spieler_Wert(SP_FORM, 3, 99, WERT_SCHREIBEN);
  EXPECT_EQ(Spieler_Wert(SP_STAERKE_FORM, 3, 0, WERT_LESEN), 332);

  // A keeper's strength is his goalkeeper strength, with no form.
  Spieler_Wert(SP_TORWART_STAERKE, kTorwart, 700, WERT_SCHREIBEN);
  // A low form makes the difference visible: with the field player's formula 700 would drop to 560
  // + 14 = 574.
  Spieler_Wert(SP_FORM, kTorwart, 10, WERT_SCHREIBEN);
  EXPECT_EQ(Spieler_Wert(SP_STAERKE, kTorwart, 0, WERT_LESEN), 700);
  EXPECT_EQ(Spieler_Wert(SP_STAERKE_FORM, kTorwart, 0, WERT_LESEN), 700);
}

TEST_F(SpielerTest, DerivedCodesAreReadOnly) {
  struct Fall {
    int code;
    int spnr;
    const char* log;
  };
  const Fall faelle[] = {
      {SP_ART, kFeldspieler, "Spieler_Wert: ART nicht beschreibbar!\n"},
      {SP_STAERKE, kFeldspieler, "Spieler_Wert: SP_K_I_T nicht beschreibbar!\n"},
      {SP_STAERKE_FORM, kFeldspieler, "Spieler_Wert: SP_K_I_T nicht beschreibbar!\n"},
      {SP_KO, kFeldspieler, "Spieler_Wert: KO nicht beschreibbar!\n"},
      {SP_TE, kFeldspieler, "Spieler_Wert: TE nicht beschreibbar!\n"},
  };
  for (const Fall& f : faelle) {
    host::log_clear_captured();
    // These values are computed from other fields, so the test takes the current result as its
    // reference instead of a fixed number.
    const int32_t vorher = Spieler_Wert(f.code, f.spnr, 0, WERT_LESEN);
    Spieler_Wert(f.code, f.spnr, 3, WERT_SCHREIBEN);
    EXPECT_TRUE(geloggt(f.log)) << f.code;
    EXPECT_EQ(Spieler_Wert(f.code, f.spnr, 0, WERT_LESEN), vorher) << f.code;
  }
  // The group averages mean nothing for a keeper: even a read says so.
  host::log_clear_captured();
  // The log text is the one for a refused write, although this is a read.
  Spieler_Wert(SP_IN, kTorwart, 0, WERT_LESEN);
  EXPECT_TRUE(geloggt("Spieler_Wert: IN nicht beschreibbar!\n"));
}

// The plain reads the season makes most often give each field as written,
// for field players and keepers alike, and the percentage read still scales.
TEST_F(SpielerTest, PlainReadsGiveTheFieldsAsWritten) {
  for (int spnr : {kFeldspieler, kTorwart}) {
    for (int code : {SP_FORM, SP_ALTER, SP_FORMTENDENZ, SP_ERSCHOEPFUNG, SP_SPIELERSCHOEPFUNG, SP_VERLETZUNG_TAGE,
                     SP_ALLROUNDER}) {
      SCOPED_TRACE(testing::Message() << spnr << " " << code);
      int32_t min = 0, max = 0;
      // Taking the limits from the table keeps the test values in range, so no write is clamped.
      // SP_ALTER runs from 15 to 45: the values are 15, 30 and 45, and the percentages 0, 50 and
      // 100.
      Spieler_Wert_Min_Max(code, &min, &max);
      for (int32_t wert : {min, (min + max) / 2, max}) {
        Spieler_Wert(code, spnr, wert, WERT_SCHREIBEN);
        EXPECT_EQ(Spieler_Wert(code, spnr, 0, WERT_LESEN), wert);
        // A field whose limits coincide would make the expected percentage divide by zero.
        if (max != min)
          EXPECT_EQ(Spieler_Wert(code, spnr, 0, WERT_LESEN_PROZENT), (int64_t{wert} - min) * 100 / (max - min));
      }
    }
  }
  EXPECT_EQ(Spieler_Wert(SP_LIEBLINGSPOS, kTorwart, 0, WERT_LESEN), SP_POSITION_TORWART);
  EXPECT_EQ(Spieler_Wert(SP_ART, kTorwart, 0, WERT_LESEN), 0);
}

TEST_F(SpielerTest, LineFollowsTheFavouritePosition) {
  const std::pair<int, int> faelle[] = {{459, 0}, {0, 1}, {152, 1}, {153, 2}, {305, 2}, {306, 3}, {458, 3}};
  for (auto [position, linie] : faelle) {
    Spieler_Wert(SP_LIEBLINGSPOS, 4, position, WERT_SCHREIBEN);
    EXPECT_EQ(Spieler_Wert(SP_ART, 4, 0, WERT_LESEN), linie) << position;
  }
}

// A counter at its field's end stays there: starting again at 0 would turn
// the most duels into the fewest.
TEST_F(SpielerTest, CountersIncrementByOneAndStopAtTheirWidth) {
  Spieler_Wert(SP_ZAEHLER_C, kFeldspieler, 254, WERT_SCHREIBEN);
  // The value argument plays no part when incrementing: 0 is passed and the counter still rises by
  // one.
  Spieler_Wert(SP_ZAEHLER_C, kFeldspieler, 0, WERT_ERHOEHEN);
  EXPECT_EQ(Spieler_Wert(SP_ZAEHLER_C, kFeldspieler, 0, WERT_LESEN), 255);
  Spieler_Wert(SP_ZAEHLER_C, kFeldspieler, 0, WERT_ERHOEHEN);
  EXPECT_EQ(Spieler_Wert(SP_ZAEHLER_C, kFeldspieler, 0, WERT_LESEN), 255);
  Spieler_Wert(SP_ZAEHLER_B, kFeldspieler, 64000, WERT_SCHREIBEN);
  // 64000 + 2000 = 66000 runs past the 16-bit end of 65535; a counter that wrapped would end at
  // 464.
  for (int i = 0; i < 2000; ++i) Spieler_Wert(SP_ZAEHLER_B, kFeldspieler, 0, WERT_ERHOEHEN);
  EXPECT_EQ(Spieler_Wert(SP_ZAEHLER_B, kFeldspieler, 0, WERT_LESEN), 65535);
  // Back to 0, so that the increments of SP_ZAEHLER_A below can be shown not to spill into this
  // counter.
  Spieler_Wert(SP_ZAEHLER_B, kFeldspieler, 0, WERT_SCHREIBEN);

  for (int i = 0; i < 3; ++i) Spieler_Wert(SP_ZAEHLER_A, kFeldspieler, 0, WERT_ERHOEHEN);
  EXPECT_EQ(Spieler_Wert(SP_ZAEHLER_A, kFeldspieler, 0, WERT_LESEN), 3);
  EXPECT_EQ(Spieler_Wert(SP_ZAEHLER_B, kFeldspieler, 0, WERT_LESEN), 0);
  // Other fields know no increment: the mode reads.
  EXPECT_EQ(Spieler_Wert(SP_FORM, kFeldspieler, 0, WERT_ERHOEHEN), 0);
}

TEST_F(SpielerTest, BadPlayerNumbersAndCodesAreRefused) {
  const int anzahl = Spieler_Anzahl();
  // The count itself is the first number past the end, and 70000 does not fit into 16 bits.
  for (int spnr : {-1, anzahl, 70000}) {
    host::log_clear_captured();
    // Each accessor refuses in its own way: 0 for numbers, a fixed error text for strings, null
    // for areas. Callers of Spieler_Wert cannot tell this 0 from a stored one.
    EXPECT_EQ(Spieler_Wert(SP_FORM, spnr, 5, WERT_SCHREIBEN), 0);
    EXPECT_STREQ(Spieler_String(SP_NAME, spnr, "X", WERT_SCHREIBEN), "Spieler_String_Error");
    EXPECT_EQ(Spieler_Zeiger(SP_TALENT, spnr, nullptr, WERT_LESEN), nullptr);
    EXPECT_TRUE(geloggt("Fehler: Aufruf von Spieler_Wert mit spnr = " + std::to_string(spnr) + " !\n"));
    EXPECT_TRUE(geloggt("Fehler: Aufruf von Spieler_String mit spnr " + std::to_string(spnr) + " !\n"));
  }
  // Unused codes occur between valid ones as well as past the end; 110 directly follows
  // SP_ZAEHLER_C.
  for (int code : {44, 45, 96, 110, 1000}) {
    host::log_clear_captured();
    EXPECT_EQ(Spieler_Wert(code, kFeldspieler, 0, WERT_LESEN), 0);
    EXPECT_TRUE(geloggt("SPIELER_Wert: Falscher Parameter!\n")) << code;
  }
}

TEST_F(SpielerTest, NamesAreCutToTheirFieldsAndComposedTextsBuilt) {
  // The stored names keep 19 characters of the surname and 15 of the first name; the rest is
  // dropped without an error result being checked here.
  Spieler_String(SP_NAME, kFeldspieler, "Abcdefghijklmnopqrstuvwxyz", WERT_SCHREIBEN);
  Spieler_String(SP_VORNAME, kFeldspieler, "Maximilianuskarl-Heinz", WERT_SCHREIBEN);
  EXPECT_STREQ(Spieler_String(SP_NAME, kFeldspieler, nullptr, WERT_LESEN), "Abcdefghijklmnopqrs");
  EXPECT_STREQ(Spieler_String(SP_VORNAME, kFeldspieler, nullptr, WERT_LESEN), "Maximilianuskar");

  Spieler_String(SP_NAME, 2, "Krause", WERT_SCHREIBEN);
  Spieler_String(SP_VORNAME, 2, "Otto", WERT_SCHREIBEN);
  // The nation number turns up in the composed texts as four padded digits, 7 as "0007".
  Spieler_Wert(SP_NATION, 2, 7, WERT_SCHREIBEN);
  EXPECT_STREQ(Spieler_String(SP_VORNAME_2_STELLIG, 2, nullptr, WERT_LESEN), "O.");
  EXPECT_STREQ(Spieler_String(SP_VOLLNAME, 2, nullptr, WERT_LESEN), "Otto Krause");
  EXPECT_STREQ(Spieler_String(SP_NAME_LAND, 2, nullptr, WERT_LESEN), "^gll0007 Krause");
  EXPECT_STREQ(Spieler_String(SP_VOLLNAME_LAND, 2, nullptr, WERT_LESEN), "^gll0007 Otto Krause");

  // The watched mark names toolkit picture 55 when the active team watches him, else 52.
  Aktuelles_Team = welt::kVerein;
  // The picture number is written in hexadecimal: 52 is 0x34 and 55 is 0x37. The mark depends on
  // Aktuelles_Team, so that has to be set before the read.
  EXPECT_STREQ(Spieler_String(SP_NAME_BEOBACHTET, 2, nullptr, WERT_LESEN), "Krause^gnk0x00000034");
  Team_Spieler_Beobachten(welt::kVerein, 2);
  EXPECT_STREQ(Spieler_String(SP_NAME_BEOBACHTET, 2, nullptr, WERT_LESEN), "Krause^gnk0x00000037");
  EXPECT_STREQ(Spieler_String(SP_NAME_LAND_BEOBACHTET, 2, nullptr, WERT_LESEN), "^gll0007 Krause ^gnk0x00000037");

  // Composed texts have no field of their own to write to, so a write returns null and logs.
  for (int code : {SP_NAME_LAND, SP_NAME_BEOBACHTET, SP_VOLLNAME}) {
    host::log_clear_captured();
    EXPECT_EQ(Spieler_String(code, 2, "neu", WERT_SCHREIBEN), nullptr);
    EXPECT_NE(host::log_captured(), "") << code;
  }
  // A code that names no text yields an error string rather than null, so a null check does not
  // catch it.
  EXPECT_STREQ(Spieler_String(SP_GESICHT, 2, nullptr, WERT_LESEN), "FEHLER in Spieler_String: falscher Modus!");
}

TEST_F(SpielerTest, AreasAreReadOnly) {
  EXPECT_NE(Spieler_Zeiger(SP_TALENT, kFeldspieler, nullptr, WERT_LESEN), nullptr);
  // Only needed as a non-null pointer: with it a write gets past the null check and reaches the
  // refusal of the area itself.
  int16_t block[14] = {};
  struct Fall {
    int code;
    void* zeiger;
    int modus;
    const char* log;
  };
  const Fall faelle[] = {
      {SP_TALENT, block, WERT_SCHREIBEN, "SP_TALENT: WRITE verboten!"},
      {SP_ATTRIBUT128, block, WERT_SCHREIBEN, "SP_ATTRIBUT128: WRITE verboten!"},
      {SP_ATTRIBUT1024, block, WERT_SCHREIBEN, "SP_ATTRIBUT1024: WRITE verboten!"},
      {SP_TALENT, nullptr, WERT_SCHREIBEN, "Spieler_Zeiger: Write && Zeiger=NULL!"},
      {SP_TALENT, block, WERT_UMSCHALTEN, "Spieler_Zeiger: weder READ noch WRITE!"},
      {SP_FORM, nullptr, WERT_LESEN, "Spieler_Zeiger: Falscher Parameter!\n"},
  };
  for (const Fall& f : faelle) {
    host::log_clear_captured();
    EXPECT_EQ(Spieler_Zeiger(f.code, kFeldspieler, f.zeiger, f.modus), nullptr);
    EXPECT_TRUE(geloggt(f.log)) << f.log;
  }
}

TEST_F(SpielerTest, AttributeBlockRoundTripsAndCapsExperience) {
  int32_t block[SP_ATTRIBUT_BLOCK];
  for (int i = 0; i < SP_ATTRIBUT_BLOCK; ++i) block[i] = 10 + i;
  // One entry above its cap: 310 must come back as 299, while the others return unchanged.
  block[20] = 310;
  Spieler_Attribut(kFeldspieler, block, WERT_SCHREIBEN);
  int32_t zurueck[SP_ATTRIBUT_BLOCK] = {};
  Spieler_Attribut(kFeldspieler, zurueck, WERT_LESEN);
  for (int i = 0; i < SP_ATTRIBUT_BLOCK; ++i) {
    // Entries 21 to 23 are left out of the comparison for this field player; the availability test
    // below gives 21 and 22 weight 0 outside the goalkeeper line.
    if (i > 20 && i < 24) continue;
    EXPECT_EQ(zurueck[i], i == 20 ? 299 : block[i]) << i;
  }
  // The filling 10 + i tells which entry feeds which field: 29 is entry 19 and 35 is entry 25.
  EXPECT_EQ(Spieler_Wert(SP_ALLROUNDER, kFeldspieler, 0, WERT_LESEN), 29);
  EXPECT_EQ(Spieler_Wert(SP_ALTER, kFeldspieler, 0, WERT_LESEN), 35);
  host::log_clear_captured();
  // A null block is refused with the message for a bad player number, although number 1 is valid.
  Spieler_Attribut(kFeldspieler, nullptr, WERT_LESEN);
  EXPECT_TRUE(geloggt("Fehler: Aufruf von Spieler_Attribut mit spnr = 1 !\n"));
}

TEST_F(SpielerTest, AttributeAvailabilityByLine) {
  struct Fall {
    int attr;
    int linie;
    // Weight of the attribute in that line, in percent; 0 means that it does not count there.
    int gewicht;
  };
  // clang-format off
  const Fall faelle[] = {
      {0, 0, 100}, {1, 0, 0},  {19, 0, 0},  {21, 0, 100}, {0, 1, 120},  {21, 1, 0},  {19, 2, 110},
      {6, 3, 120}, {24, 2, 100}, {27, 1, 100}, {24, 0, 0},  {28, 0, 100}, {28, 3, 0},
  };
  // clang-format on
  for (const Fall& f : faelle)
    EXPECT_EQ(Spieler_Attribut_Vorhanden(kFeldspieler, f.attr, f.linie), f.gewicht) << f.attr << "/" << f.linie;
  // Line -1 stands for the player's own line, so the same attribute counts for the keeper and not
  // for the field player.
  EXPECT_EQ(Spieler_Attribut_Vorhanden(kTorwart, 22, -1), 100);
  EXPECT_EQ(Spieler_Attribut_Vorhanden(kFeldspieler, 22, -1), 0);
  host::log_clear_captured();
  // Index 28 is still valid above, so 29 is the first one refused. Its 0 looks like an ordinary
  // "does not count", which is why the log is checked.
  EXPECT_EQ(Spieler_Attribut_Vorhanden(kFeldspieler, 29, 1), 0);
  EXPECT_TRUE(geloggt("Spieler_Attribut_Vorhanden: Index zu groß!"_w));
}

TEST_F(SpielerTest, MinMaxOfTheLimitsTable) {
  int32_t min = 5, max = 5;
  Spieler_Wert_Min_Max(SP_GROESSE, &min, &max);
  EXPECT_EQ(min, 150);
  EXPECT_EQ(max, 214);
  // The outputs still hold the height limits from the call before, so a caller that reuses its
  // variables would go on with stale limits.
  Spieler_Wert_Min_Max(SP_LIGASYSTEM, &min, &max);
  EXPECT_EQ(min, 150);  // code beyond 96: outputs left alone
  EXPECT_TRUE(geloggt("Spieler_Wert_Min_Max: falscher modus oder min/max==NULL "));
}

TEST_F(SpielerTest, GrowingTheTableKeepsRecordsAndNumbers) {
  Spieler_Wert(SP_FORM, 599, 77, WERT_SCHREIBEN);
  // Returns the number of the first new record, which equals the old count; the new ones run from
  // 600 to 699.
  EXPECT_EQ(Spieler_Array_Erweitern(100), 600);
  EXPECT_EQ(Spieler_Anzahl(), 700);
  EXPECT_EQ(Spieler_Wert(SP_FORM, 599, 0, WERT_LESEN), 77);
  EXPECT_STREQ(Spieler_String(SP_NAME, 599, nullptr, WERT_LESEN), "Spieler599");
  EXPECT_EQ(Spieler_Wert(SP_FORM, 699, 0, WERT_LESEN), 0);
  Spieler_Freigeben();
  // A released table reports -1 rather than 0.
  EXPECT_EQ(Spieler_Anzahl(), -1);
}

// A season adds its youth players one by one: each new record is empty and
// every earlier one keeps its values, also where the table was cut short
// before and grows again into records that held players.
TEST_F(SpielerTest, GrowingOneByOneGivesEmptyRecordsAndKeepsTheOthers) {
  for (int i = 0; i < 300; ++i) {
    const int spnr = Spieler_Array_Erweitern(1);
    ASSERT_EQ(spnr, 600 + i);
    ASSERT_EQ(Spieler_Wert(SP_FORM, spnr, 0, WERT_LESEN), 0);
    // The values run from 1 to 90 and are never 0, so a leftover cannot pass for an empty record.
    Spieler_Wert(SP_FORM, spnr, 1 + i % 90, WERT_SCHREIBEN);
  }
  // Checked again after the last growth, since a later step could damage records that were right
  // when written.
  for (int i = 0; i < 300; ++i) ASSERT_EQ(Spieler_Wert(SP_FORM, 600 + i, 0, WERT_LESEN), 1 + i % 90) << i;
  EXPECT_STREQ(Spieler_String(SP_NAME, 599, nullptr, WERT_LESEN), "Spieler599");

  int anzahl = 0;
  Spieler_Daten* block = Spieler_Array_Abgeben(&anzahl);
  ASSERT_EQ(anzahl, 900);
  // The same block goes back with a smaller count: records 650 to 899 drop out of the table but
  // their old values are still in memory. Record 650 held form 51 and must read 0 once the table
  // grows over it, while 649 keeps its 50.
  Spieler_Array_Setzen(block, 650);
  EXPECT_EQ(Spieler_Array_Erweitern(2), 650);
  EXPECT_EQ(Spieler_Wert(SP_FORM, 649, 0, WERT_LESEN), 1 + 49 % 90);
  EXPECT_EQ(Spieler_Wert(SP_FORM, 650, 0, WERT_LESEN), 0);
  EXPECT_EQ(Spieler_Wert(SP_FORM, 651, 0, WERT_LESEN), 0);
  EXPECT_EQ(Spieler_Anzahl(), 652);
}

}  // namespace
