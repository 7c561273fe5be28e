// The text entry field on the headless screen, typed into through the input
// script (one key per pass of its loop).
#include "graphics/key_input.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "demo_fonts.h"
#include "graphics/text.h"
#include "host/cp1252.h"
#include "host/host.h"
#include "host/input.h"
#include "host/skript.h"
#include "offene_seite.h"
#include "support/programm.h"

namespace {

namespace skript = host::skript;
using host::VK_SHIFT;

// The tests work out clicks and limits from this geometry: the field covers x from 100 up to 400,
// so a click at X + BREITE + 20 = 420 lands outside it.
constexpr int X = 100, Y = 100, BREITE = 300, HOEHE = 16;

// A key, with shift held around it or not.
struct Taste {
  int code;
  bool shift = false;
};
// Marks a key as shifted in the key lists; a bare {code} leaves shift out.
Taste S(int code) { return {code, true}; }

// Only queues the keys; they take effect when the following Key_Input_String call works through
// the script. Shift goes down and up again around each marked key, so two S() keys in a row are
// two separate presses. An unmarked key sends no shift event, which lets a caller hold shift
// across a whole list.
void tippen(const std::vector<Taste>& tasten) {
  for (const Taste& t : tasten) {
    if (t.shift) skript::taste(VK_SHIFT, true);
    skript::tippen(t.code);
    if (t.shift) skript::taste(VK_SHIFT, false);
  }
}

class Texteingabe : public Offene_Seite {
 protected:
  void SetUp() override {
    Offene_Seite::SetUp();
    testhilfe::eingabe_neu();
    font = testhilfe::demo_font(3);
    // A fatal failure here keeps the test body from running with a null font.
    ASSERT_NE(font, nullptr);
    // Later searches of the captured log then find only what was logged after this point.
    host::log_clear_captured();
  }
  void TearDown() override {
    testhilfe::eingabe_neu();
    Offene_Seite::TearDown();
  }
  // Types the keys and Enter into a field of `groesse` bytes holding `vorher`.
  std::string eingabe(const std::vector<Taste>& tasten, uint32_t flags, const char* vorher = "", int groesse = 32,
                      int max_zeichen = 30, int breite = BREITE) {
    // All bytes start as zero and the copy below stops one short of the end, so the text is always
    // terminated. `groesse` must be at least 1, as size() - 1 would wrap around at 0.
    std::vector<char> puffer(static_cast<std::size_t>(groesse), '\0');
    std::strncpy(puffer.data(), vorher, puffer.size() - 1);
    tippen(tasten);
    // Enter has to be in the script before the call, because the call runs its own loop until
    // something ends the input.
    skript::tippen(host::VK_RETURN);
    EXPECT_EQ(Key_Input_String(font, puffer.data(), groesse, max_zeichen, flags, X, Y, breite, HOEHE, 0, 0, nullptr, 0,
                               0, nullptr),
              1);
    return puffer.data();
  }
  // Returns a copy of the memory page, so a snapshot taken earlier does not change with later
  // drawing.
  static std::vector<uint16_t> page() { return {Screen_Seiten.speicher, Screen_Seiten.speicher + W * H}; }
  Font* font = nullptr;
};

TEST_F(Texteingabe, TheGermanKeyboardTypesIntoTheCharacterSetsOfTheFlags) {
  // `text` holds just the characters the set lets in; refused keys leave no trace. With
  // KEY_INPUT_ZAHL the six keys 1, 2, 0xBE, 0xBC, A and shifted 0 leave "12.,".
  struct Fall {
    const char* name;
    uint32_t flags;
    std::vector<Taste> tasten;
    std::string text;
  };
  // clang-format off
  const Fall faelle[] = {
      {"general",
       KEY_INPUT_ALLGEMEIN,
       {S('7'), S('3'), S(0xDB), S(0xBA), {0xBA}, {0xC0}, {0xDE}, {0xDB}, {'A'}, S('A'), S('4'), S('0'), {0xBB},
        S(0xBB), {0x70}, {0x61}, {' '}, {'1'}, S(0xBE), S(0xBD)},
       "/§?ÜüöäßaA+* 1:_"_w},
      {"no flag is the general set", 0, {S('5'), S('1'), S('6')}, "%!&"},
      {"names", KEY_INPUT_NAMEN, {{'M'}, S('A'), {'1'}, S('7'), {0xDE}, {' '}, {0xBE}}, "mAä "_w},
      {"numbers", KEY_INPUT_ZAHL, {{'1'}, {'2'}, {0xBE}, {0xBC}, {'A'}, S('0')}, "12.,"},
      {"names before numbers", KEY_INPUT_ZAHL | KEY_INPUT_NAMEN, {{'1'}, {'A'}}, "a"},
      {"general before names", KEY_INPUT_NAMEN | KEY_INPUT_ALLGEMEIN, {{'1'}, {'A'}}, "1a"},
  };
  // clang-format on
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    EXPECT_EQ(eingabe(f.tasten, f.flags), f.text);
    // Reports on the latest call, so it has to be asked before the next row runs.
    EXPECT_EQ(Key_Input_Letztes_Ende(), Key_Input_Ende::Enter);
  }
  // 55 is the code of the '7' key, which the general and the names rows press.
  EXPECT_NE(host::log_captured().find("tasten_code: 55 7"), std::string::npos);
}

TEST_F(Texteingabe, TheTextStaysInsideItsBufferItsMaximumAndItsField) {
  const std::vector<Taste> acht = {{'A'}, {'B'}, {'C'}, {'D'}, {'E'}, {'F'}, {'G'}, {'H'}};
  // A maximum larger than the buffer: the buffer's end still holds.
  struct {
    // `wache` lies directly behind the five bytes, so a write past the buffer would change "XYZ".
    // Five bytes hold four characters and the terminator, hence "abcd" from eight keys.
    char puffer[5];
    char wache[4];
  } feld = {"", "XYZ"};
  tippen(acht);
  skript::tippen(host::VK_RETURN);
  ASSERT_EQ(Key_Input_String(font, feld.puffer, 5, 20, 0, X, Y, BREITE, HOEHE, 0, 0, nullptr, 0, 0, nullptr), 1);
  EXPECT_STREQ(feld.puffer, "abcd");
  EXPECT_STREQ(feld.wache, "XYZ");

  EXPECT_EQ(eingabe(acht, 0, "", 32, 3), "abc");
  EXPECT_EQ(eingabe({{'X'}}, 0, "abc", 32, 3), "abc");  // full: nothing more

  // Not wider than the field less its margins (text offset 1, 2 more).
  const std::string schmal = eingabe({S('W'), S('W'), S('W'), S('W'), S('W'), S('W')}, 0, "", 32, 30, 40);
  // The limit is 40 - 1 - 2 = 37 pixels. The text must stay below it, and one more W must reach
  // it, which shows that the width stopped the typing and not the end of the six keys.
  EXPECT_LT(Text_Breite(font, schmal.c_str()), 40 - 1 - 2);
  EXPECT_GE(Text_Breite(font, (schmal + "W").c_str()), 40 - 1 - 2);

  // Mark-up in the text takes no room: the field fills as the text is drawn,
  // and the cursor stands at its drawn end.
  const std::string vorn = "^ubAB^ue: ";
  // Of the ten bytes in `vorn`, the six of ^ub and ^ue add no width.
  EXPECT_EQ(Text_Breite_N(font, vorn.c_str(), static_cast<int32_t>(vorn.size())), Text_Breite(font, "AB: "));
  const std::string markiert = eingabe({S('W'), S('W'), S('W'), S('W'), S('W'), S('W')}, 0, vorn.c_str(), 32, 30, 60);
  // If the mark-up counted as width, the field would fill too early and one more W would still
  // stay below 57.
  EXPECT_GE(Text_Breite(font, (markiert + "W").c_str()), 60 - 1 - 2) << markiert;

  // A text without its end inside the buffer is cut to fit.
  char voll[4] = {'a', 'b', 'c', 'd'};
  // Enter is the only key, so the cut comes from the call itself: the fourth byte gives way to the
  // terminator.
  skript::tippen(host::VK_RETURN);
  ASSERT_EQ(Key_Input_String(font, voll, 4, 10, 0, X, Y, BREITE, HOEHE, 0, 0, nullptr, 0, 0, nullptr), 1);
  EXPECT_STREQ(voll, "abc");
  EXPECT_NE(host::log_captured().find("Key_Input_String: Str zu lang"), std::string::npos);
}

TEST_F(Texteingabe, EditingKeysMoveTheCursorAndShiftSelects) {
  using namespace host;
  // Home and Right put the cursor behind a, Delete takes b, End and Back take f, Left steps before
  // e, Up changes nothing, and X goes in there: "acdxe".
  EXPECT_EQ(eingabe({{VK_HOME}, {VK_RIGHT}, {VK_DELETE}, {VK_END}, {VK_BACK}, {VK_LEFT}, {VK_UP}, {'X'}}, 0, "abcdef"),
            "acdxe");
  // Shift and Home from the end selects everything; a key replaces it.
  EXPECT_EQ(eingabe({S(VK_HOME), {'X'}}, 0, "abcdef"), "x");
  // Shift held over two keys selects two characters; let go, the next one starts anew.
  skript::taste(VK_SHIFT, true);
  EXPECT_EQ(eingabe({{VK_LEFT}, {VK_LEFT}, {VK_BACK}}, 0, "abcdef"), "abcd");
  skript::taste(VK_SHIFT, false);
  // The second shifted Left drops the selection of f and selects e alone, so Back leaves "abcdf".
  EXPECT_EQ(eingabe({S(VK_LEFT), S(VK_LEFT), {VK_BACK}}, 0, "abcdef"), "abcdf");
  // The plain Left drops the selection and moves before e, so Back removes d.
  EXPECT_EQ(eingabe({S(VK_LEFT), {VK_LEFT}, {VK_BACK}}, 0, "abcdef"), "abcef");
  // With this flag the existing text starts out selected, and the first key replaces all of it.
  EXPECT_EQ(eingabe({{'Z'}}, KEY_INPUT_MARKIERT, "abcdef"), "z");
  // At the start of the text, Left and Back do nothing.
  EXPECT_EQ(eingabe({{VK_HOME}, {VK_LEFT}, {VK_BACK}, {'Q'}}, 0, "ab"), "qab");
}

TEST_F(Texteingabe, EscapeBringsBackTheTextOfTheCallAndNumbersComeBackFromTheText) {
  char puffer[16] = "";
  uint32_t zahl = 123;
  tippen({{'4'}, {'5'}, {host::VK_ESCAPE}});
  // The buffer is empty on entry; the starting text "123" comes from `zahl`. Escape drops the
  // typed 4 and 5 and leaves both text and number as they began.
  ASSERT_EQ(Key_Input_String(font, puffer, 16, 10, KEY_INPUT_ZAHL, X, Y, BREITE, HOEHE, 0, 0, nullptr, 0, 0, &zahl), 1);
  EXPECT_EQ(Key_Input_Letztes_Ende(), Key_Input_Ende::Escape);
  EXPECT_STREQ(puffer, "123");
  EXPECT_EQ(zahl, 123u);

  // Three Backs empty the "123", then 70 is typed; Tab ends the input and the number is read back
  // from the text.
  tippen({{host::VK_BACK}, {host::VK_BACK}, {host::VK_BACK}, {'7'}, {'0'}, {host::VK_TAB}});
  ASSERT_EQ(Key_Input_String(font, puffer, 16, 10, KEY_INPUT_ZAHL, X, Y, BREITE, HOEHE, 0, 0, nullptr, 0, 0, &zahl), 1);
  EXPECT_EQ(Key_Input_Letztes_Ende(), Key_Input_Ende::Tab);
  EXPECT_EQ(zahl, 70u);

  // Only Enter ends it: Tab and a click outside are let pass.
  skript::klicken(10, 10);
  EXPECT_EQ(eingabe({{'A'}, {host::VK_TAB}, {'B'}}, KEY_INPUT_NUR_ENTER), "ab");
}

TEST_F(Texteingabe, TheMouseSelectsAWordAndAClickOutsideEndsTheInput) {
  // The text starts one pixel inside the field, so this x is at the end of the z, within the
  // second word.
  const int32_t zu_zwei = X + 1 + Text_Breite(font, "eins z");
  char puffer[32] = "eins zwei drei";
  skript::doppelklick(zu_zwei, Y + 5);
  // The double click has selected "zwei", so this one key replaces the whole word.
  tippen({{'X'}});
  skript::klicken(X + BREITE + 20, Y);
  ASSERT_EQ(Key_Input_String(font, puffer, 32, 30, KEY_INPUT_MAUS, X, Y, BREITE, HOEHE, 0, 0, nullptr, 0, 0, nullptr),
            1);
  EXPECT_STREQ(puffer, "eins x drei");
  EXPECT_EQ(Key_Input_Letztes_Ende(), Key_Input_Ende::Maus);
}

TEST_F(Texteingabe, TheFieldShowsTheTextAndGivesTheScreenBackWhenAsked) {
  const std::vector<uint16_t> vorher = page();
  std::vector<uint16_t> beim_tippen;
  char puffer[32] = "";
  tippen({{'A'}, {'B'}});
  // Runs between the B and the Enter, while the field is still open, and so catches the page with
  // the field on it.
  skript::aufruf([&] { beim_tippen = page(); });
  skript::tippen(host::VK_RETURN);
  ASSERT_EQ(Key_Input_String(font, puffer, 32, 30, KEY_INPUT_RAHMEN | KEY_INPUT_ZURUECK, X, Y, BREITE, HOEHE, 0, 0,
                             nullptr, 0, 0, nullptr),
            1);
  EXPECT_STREQ(puffer, "ab");
  ASSERT_EQ(beim_tippen.size(), vorher.size());
  // Without this check the comparison below would also pass if the field had never been drawn.
  EXPECT_NE(beim_tippen, vorher);
  EXPECT_EQ(page(), vorher);
}

TEST_F(Texteingabe, BadArgumentsAreRefusedWithoutDrawing) {
  char puffer[8] = "abc";
  const std::vector<uint16_t> vorher = page();
  // Each call spoils one argument and keeps the others valid: font, buffer, buffer size, maximum,
  // width, then x. No key is scripted, so the refusal has to come before any waiting for input.
  EXPECT_EQ(Key_Input_String(nullptr, puffer, 8, 5, 0, X, Y, BREITE, HOEHE, 0, 0, nullptr, 0, 0, nullptr), 0);
  EXPECT_EQ(Key_Input_String(font, nullptr, 8, 5, 0, X, Y, BREITE, HOEHE, 0, 0, nullptr, 0, 0, nullptr), 0);
  EXPECT_EQ(Key_Input_String(font, puffer, 0, 5, 0, X, Y, BREITE, HOEHE, 0, 0, nullptr, 0, 0, nullptr), 0);
  EXPECT_EQ(Key_Input_String(font, puffer, 8, 0, 0, X, Y, BREITE, HOEHE, 0, 0, nullptr, 0, 0, nullptr), 0);
  EXPECT_EQ(Key_Input_String(font, puffer, 8, 5, 0, X, Y, 0, HOEHE, 0, 0, nullptr, 0, 0, nullptr), 0);
  EXPECT_EQ(Key_Input_String(font, puffer, 8, 5, 0, -1, Y, BREITE, HOEHE, 0, 0, nullptr, 0, 0, nullptr), 0);
  EXPECT_STREQ(puffer, "abc");
  EXPECT_EQ(page(), vorher);
}

}  // namespace
