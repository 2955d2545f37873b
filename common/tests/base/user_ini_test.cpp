// Typed user settings in "User.ini" and other INI files, the combo histories and the edit-control
// value routines.
#include <fstream>
#include <string>

#include <standin/call_log.h>

#include <testsupport/module_fixture.h>

#include "common/base/combo_history.h"
#include "common/base/dialog_values.h"
#include "common/base/user_ini.h"

namespace {

// Put and Get use the Windows profile calls directly, not the routines under test, so a reader and
// a writer that share the same mistake cannot hide it from each other.
class UserIniTest : public testsupport::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    // CreateDirectoryA makes one level at a time, so the parent has to come first. The profile
    // calls create a missing file but not its folder.
    CreateDirectoryA("C:\\ZarvoWin32", nullptr);
    CreateDirectoryA("C:\\ZarvoWin32\\UserSettings", nullptr);
  }
  void Put(const char* section, const char* key, const char* value) {
    // ASSERT_TRUE returns from the function it stands in, so this helper must be void, and a
    // failed write ends the helper but not the calling test.
    ASSERT_TRUE(WritePrivateProfileStringA(section, key, value, "C:\\ZarvoWin32\\UserSettings\\User.ini"));
  }
  std::string Get(const char* section, const char* key, const char* file = "C:\\ZarvoWin32\\UserSettings\\User.ini") {
    char text[256];
    GetPrivateProfileStringA(section, key, "<none>", text, sizeof text, file);
    return text;
  }
};

TEST_F(UserIniTest, ReadersClampAndLetTheDefaultFollowTheFile) {
  struct Case {
    const char* stored;  // nullptr: the key is missing
    int32_t value;
    int32_t defaultAfter;
  };
  // A missing key or a value starting with '*' gives the default 5, even for "*12". Other values
  // are read as a number and held within 0 to 7: "9" gives 7 and "-4" gives 0. Reading stops at
  // the first character that is no digit, so "2x" gives 2.
  const Case cases[] = {
      {nullptr, 5, 5}, {"", 5, 5}, {"*", 5, 5}, {"*12", 5, 5}, {"9", 7, 7}, {"-4", 0, 0}, {"3", 3, 3}, {"2x", 2, 2},
  };
  for (const Case& c : cases) {
    // A null value makes the Windows call delete the key, which is how the missing case is set up
    // whatever ran before it.
    WritePrivateProfileStringA("Lines", "LineWidht", c.stored, "C:\\ZarvoWin32\\UserSettings\\User.ini");
    // Both are set anew for each case because the reader writes its result into the default too.
    // The start value -1 lies outside the range, so a reader that left it untouched would be
    // noticed.
    int32_t value = -1, fallback = 5;
    ReadUserIniInt("Lines", "LineWidht", &value, &fallback, 0, 7);
    EXPECT_EQ(value, c.value) << (c.stored ? c.stored : "missing");
    EXPECT_EQ(fallback, c.defaultAfter) << (c.stored ? c.stored : "missing");
  }
}

TEST_F(UserIniTest, TypedReadersConvertTheirValues) {
  Put("S", "Char", "12");
  Put("S", "Real", "2.75");
  Put("S", "Byte", "300");
  Put("S", "Text", "hello world");
  int8_t c = 0, cd = 0;
  // The char reader takes the first character as a digit: "12" gives 1, whereas the number 12 held
  // within 0 to 9 would give 9.
  ReadUserIniChar("S", "Char", &c, &cd, 0, 9);
  EXPECT_EQ(c, 1);
  double d = 0, dd = 1;
  ReadUserIniDouble("S", "Real", &d, &dd, 0, 2.5);
  EXPECT_EQ(d, 2.5);
  uint8_t b = 0, bd = 0;
  // The range is applied before the value is narrowed to a byte: 300 becomes 255 and does not wrap
  // to 44.
  ReadUserIniByte("S", "Byte", &b, &bd, 0, 255);
  EXPECT_EQ(b, 255);
  char text[6] = "x", fallback[6] = "dflt";
  // The size covers the terminator, so 6 bytes take "hello". The same text goes into the default,
  // which therefore needs at least as much room as the value.
  ReadUserIniString("S", "Text", text, fallback, sizeof text);
  EXPECT_STREQ(text, "hello");
  EXPECT_STREQ(fallback, "hello");
  char missing[8] = "", missingDefault[8] = "keep";
  ReadUserIniString("S", "None", missing, missingDefault, sizeof missing);
  EXPECT_STREQ(missing, "keep");
  EXPECT_STREQ(missingDefault, "keep");
}

TEST_F(UserIniTest, StyleGroupsReadTheirKeysWithRanges) {
  Put("T", "TextColor", "40");
  // The key is spelled here as the reader looks it up. Changing the spelling in one place would
  // make stored values fall back to the default.
  Put("T", "TextWidht", "0.01");
  Put("T", "TextDirection", "-400");
  Put("T", "Atfordul", "1");
  TextStyleData value, fallback;
  // The filler shows any field the reader leaves alone. Fields with no key must come out as the
  // default's 3 or 0, and the stored ones at the nearest bound: 40 gives 32, 0.01 gives 0.05 and
  // -400 gives -360.
  memset(&value, 0x5A, sizeof value);
  memset(&fallback, 0, sizeof fallback);
  fallback.TextHeigth = 3;
  ReadTextStyleSettings("T", &value, &fallback);
  EXPECT_EQ(value.TextColor, 32);
  EXPECT_EQ(value.TextWidht, 0.05);
  EXPECT_EQ(value.TextDirection, -360.0);
  EXPECT_EQ(value.Atfordul, 1);
  EXPECT_EQ(value.TextHeigth, 3.0);
  EXPECT_EQ(value.font_number, 0);
  EXPECT_EQ(value.translation_flag, 0);

  Put("C", "Pen-R", "255");
  Put("C", "Pen-B", "16");
  COLORREF colour = 0, colourDefault = RGB(1, 2, 3);
  // A colour is stored as separate keys per channel, made from the name and a suffix. With no key
  // for green, that channel alone keeps the default's 2, while red and blue come from the file.
  ReadColorSettings("C", "Pen", &colour, &colourDefault);
  EXPECT_EQ(colour, RGB(255, 2, 16));
}

TEST_F(UserIniTest, WritersWriteOnlyChangesUnlessWriteAllIsOn) {
  // The old value comes before the new one. Equal values write nothing, so the key stays missing.
  WriteUserIniInt("W", "Same", 4, 4);
  EXPECT_EQ(Get("W", "Same"), "<none>");
  WriteUserIniInt("W", "Changed", 4, 5);
  EXPECT_EQ(Get("W", "Changed"), "5");
  WriteUserIniDouble("W", "Real", 1.0, 1.5);
  EXPECT_EQ(Get("W", "Real"), "1.500000");
  char stored[16] = "old";
  // Unlike the number writers, this one also copies the new text into the old buffer, which must
  // have room for it.
  WriteUserIniString("W", "Text", stored, "new");
  EXPECT_EQ(Get("W", "Text"), "new");
  EXPECT_STREQ(stored, "new");

  // Naming a file does two things: it redirects the writers, and it makes them write unchanged
  // values too. Both last until the next SetUserIniFile call, so a caller has to switch back, as
  // is done below.
  SetUserIniFile("C:\\ZarvoWin32\\UserSettings\\Export.ini");
  WriteUserIniInt("W", "Same", 4, 4);
  EXPECT_EQ(Get("W", "Same", "C:\\ZarvoWin32\\UserSettings\\Export.ini"), "4") << "write-all writes unchanged";
  EXPECT_EQ(Get("W", "Same"), "<none>");
  SetUserIniFile("");
  WriteUserIniInt("W", "Same", 4, 4);
  EXPECT_EQ(Get("W", "Same"), "<none>");

  // The two styles differ in the second field alone, so LineColor is written and LineStyle is not.
  LineStyleData a = {1, 2, 3}, b = {1, 5, 3};
  WriteLineStyleSettings("L", &a, &b);
  EXPECT_EQ(Get("L", "LineColor"), "5");
  EXPECT_EQ(Get("L", "LineStyle"), "<none>");
}

TEST_F(UserIniTest, FlagSignsAreExchanged) {
  int32_t flags = 0;
  // The argument after the flags sets the direction: 0 reads the file into the flags and 1 writes
  // the flags to the file. '+' stands for the bit of the mask being set and '-' for it being
  // clear.
  ExchangeUserIniFlag("F", "Show", '+', &flags, 0, 0x4);
  EXPECT_EQ(flags, 0x4) << "missing key: the default sign";
  Put("F", "Show", "-");
  ExchangeUserIniFlag("F", "Show", '+', &flags, 0, 0x4);
  EXPECT_EQ(flags, 0);
  flags = 0x4;
  ExchangeUserIniFlag("F", "Show", '+', &flags, 1, 0x4);
  EXPECT_EQ(Get("F", "Show"), "+");
  flags = 0;
  ExchangeUserIniFlag("F", "Show", '+', &flags, 1, 0x4);
  EXPECT_EQ(Get("F", "Show"), "-");
  Put("F", "Show", "x");
  flags = 0x4;
  ExchangeUserIniFlag("F", "Show", '+', &flags, 1, 0x4);
  EXPECT_EQ(Get("F", "Show"), "x") << "another stored character stays";
}

TEST_F(UserIniTest, ExchangesOnOtherFiles) {
  const char* file = "C:\\ZarvoWin32\\UserSettings\\Other.ini";
  int32_t value = 0;
  // The last argument is 1 for reading and 0 for writing here, the opposite of
  // ExchangeUserIniFlag. The key is missing, so the default 50 is taken and held to 10.
  ExchangeIniInt(file, "S", "N", 50, &value, 0, 10, 1);
  EXPECT_EQ(value, 10) << "the default is clamped too";
  value = 10;
  // Before writing, the value is compared with what a read would give. The missing key reads as 50
  // held to 10, which equals the value, so nothing is stored.
  ExchangeIniInt(file, "S", "N", 50, &value, 0, 10, 0);
  EXPECT_EQ(Get("S", "N", file), "<none>") << "equal to the clamped stored value";
  value = 3;
  ExchangeIniInt(file, "S", "N", 50, &value, 0, 10, 0);
  EXPECT_EQ(Get("S", "N", file), "3");
  int32_t yes = 1;
  ExchangeIniYesNo(file, "S", "Y", 0, &yes, 0);
  EXPECT_EQ(Get("S", "Y", file), "+");
  char text[4] = {0};
  WritePrivateProfileStringA("S", "T", "abcdef", file);
  ExchangeIniString(file, "S", "T", "", text, sizeof text, 1);
  EXPECT_STREQ(text, "abc");
}

// Adds an edit control with id 100, a combo box with id 200 and two buttons with ids 101 and 102
// to the main window. The value routines find them by these ids, so the tests must pass the same
// numbers.
class DialogValuesTest : public UserIniTest {
 protected:
  void SetUp() override {
    UserIniTest::SetUp();
    edit = CreateWindowExA(0, "EDIT", "", WS_CHILD, 0, 0, 50, 20, mainWindow, reinterpret_cast<HMENU>(100), nullptr,
                           nullptr);
    combo = CreateWindowExA(0, "COMBOBOX", "", WS_CHILD | CBS_DROPDOWN, 0, 30, 50, 80, mainWindow,
                            reinterpret_cast<HMENU>(200), nullptr, nullptr);
    up = CreateWindowExA(0, "BUTTON", "+", WS_CHILD, 0, 0, 10, 10, mainWindow, reinterpret_cast<HMENU>(101), nullptr,
                         nullptr);
    down = CreateWindowExA(0, "BUTTON", "-", WS_CHILD, 0, 0, 10, 10, mainWindow, reinterpret_cast<HMENU>(102),
                           nullptr, nullptr);
    // Drops the calls made while the controls were created, so the log starts with the test body.
    standin::ClearCallLog();
  }
  std::string EditText() {
    char text[64] = {0};
    GetWindowTextA(edit, text, sizeof text);
    return text;
  }
  // Counts all beeps since SetUp. The log is not cleared between steps, so a test expects a
  // running total.
  int Beeps() {
    int n = 0;
    for (const std::string& e : standin::CallLog())
      if (e.rfind("MessageBeep", 0) == 0) ++n;
    return n;
  }
  HWND edit = nullptr, combo = nullptr, up = nullptr, down = nullptr;
};

TEST_F(DialogValuesTest, KillFocusClampsBeepsAndShowsTheBound) {
  SetWindowTextA(edit, "150");
  int value = 5;
  // The parameter is packed as in WM_COMMAND, with the control id in the low word and the
  // notification in the high word. The result tells whether the value changed.
  EXPECT_EQ(GetDlgItemIntClamped(mainWindow, MAKEWPARAM(100, EN_KILLFOCUS), 0, 100, &value), 1);
  EXPECT_EQ(value, 100);
  EXPECT_EQ(Beeps(), 1);
  EXPECT_EQ(EditText(), "100");

  SetWindowTextA(edit, "150");
  value = 5;
  // While typing, the value is held to the range but the text keeps the user's 150. The beep total
  // stays at 1, so this step added none.
  EXPECT_EQ(GetDlgItemIntClamped(mainWindow, MAKEWPARAM(100, EN_CHANGE), 0, 100, &value), 1);
  EXPECT_EQ(value, 100) << "typing clamps silently";
  EXPECT_EQ(Beeps(), 1);
  EXPECT_EQ(EditText(), "150");
  EXPECT_EQ(GetDlgItemIntClamped(mainWindow, MAKEWPARAM(100, EN_CHANGE), 0, 100, &value), 0) << "unchanged";
  EXPECT_EQ(GetDlgItemIntClamped(mainWindow, MAKEWPARAM(100, EN_SETFOCUS), 0, 100, &value), 0);

  SetWindowTextA(edit, "-3.5");
  double real = 1;
  EXPECT_EQ(GetDlgItemDoubleClamped(mainWindow, MAKEWPARAM(100, EN_KILLFOCUS), 0.5, 9.0, &real), 1);
  EXPECT_EQ(real, 0.5);
  // Two decimals and a trailing blank, where the unit would stand. The integer form above writes
  // no blank.
  EXPECT_EQ(EditText(), "0.50 ");
  SetWindowTextA(edit, "12 mm");
  value = 0;
  GetDlgItemIntUnitClamped(mainWindow, MAKEWPARAM(100, EN_KILLFOCUS), 0, 10, &value, "mm");
  EXPECT_EQ(EditText(), "10 mm");
}

TEST_F(DialogValuesTest, SpinsStepWithinTheRange) {
  SetWindowTextA(edit, "9");
  int value = 0;
  // The spin starts from the text in the control, not from the variable: 9 + 5 = 14, held to 10,
  // although value was 0.
  EXPECT_EQ(SpinDlgItemInt(mainWindow, 100, 5, 0, 10, &value), 10);
  EXPECT_EQ(EditText(), "10");
  SetWindowTextA(edit, "4 mm");
  EXPECT_EQ(SpinDlgItemIntUnit(mainWindow, 100, 0, 0, 3, &value, "mm"), 3);
  EXPECT_EQ(EditText(), "4 mm") << "a step of 0 writes nothing";
  // The step size and unit are kept for later double spins. Three steps of 0.5 on 1.00 give 2.5,
  // and the unit follows the number without a blank, unlike in the integer form.
  SetSpinDoubleStep(0.5, "mm");
  SetWindowTextA(edit, "1.00");
  double real = 0;
  EXPECT_EQ(SpinDlgItemDouble(mainWindow, 100, 3, 0, 10, &real), 2.5);
  EXPECT_EQ(EditText(), "2.50mm");

  int shown = 12;
  // 12 is held to 10, the upper bound, so the button that would go higher is disabled and the
  // other stays usable. The beep count covers the whole test, spins included, and comes to one.
  SetDlgItemIntWithSpin(mainWindow, 100, 101, 102, 0, 10, &shown, "db", 1, 1);
  EXPECT_EQ(shown, 10);
  EXPECT_EQ(EditText(), "10 db");
  EXPECT_FALSE(IsWindowEnabled(up));
  EXPECT_TRUE(IsWindowEnabled(down));
  EXPECT_EQ(Beeps(), 1);
}

TEST_F(DialogValuesTest, ComboHistoryAddsAndDeletesEntries) {
  // The full path serves the profile calls of this test. The history routines get the bare name
  // "Names.ini" and look in the UserSettings folder.
  const char* file = "C:\\ZarvoWin32\\UserSettings\\Names.ini";
  WritePrivateProfileStringA("Hist", "Modul0", "one", file);
  WritePrivateProfileStringA("Hist", "Modul1", "two", file);
  WritePrivateProfileStringA("Hist", "Modul2", "three", file);
  WritePrivateProfileStringA("Hist", "Modul3", ".", file);
  EXPECT_EQ(LoadComboHistory(mainWindow, 200, "Hist", "Names.ini"), 3) << "the list ends at \".\"";
  int changed = 0;
  SetWindowTextA(combo, "two");
  AddComboTextToHistory(mainWindow, 200, "Hist", "Names.ini", 64, &changed);
  EXPECT_EQ(changed, 0) << "already there";
  SetWindowTextA(combo, "four");
  AddComboTextToHistory(mainWindow, 200, "Hist", "Names.ini", 64, &changed);
  EXPECT_EQ(changed, 1);
  // The new entry takes the slot that held the "." end mark, the first one after the three loaded
  // names.
  EXPECT_EQ(Get("Hist", "Modul3", file), "four");

  // The flag has to be cleared here, or the 1 left by the add above would pass for the result of
  // the delete.
  changed = 0;
  SetWindowTextA(combo, "two");
  // Deleting closes the gap: "three" moves from Modul2 to Modul1, "four" from Modul3 to Modul2,
  // and the key left over is removed. The text in the combo box stays, though its entry is gone.
  DeleteComboTextFromHistory(mainWindow, 200, "Hist", "Names.ini", 64, &changed);
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(Get("Hist", "Modul0", file), "one");
  EXPECT_EQ(Get("Hist", "Modul1", file), "three");
  EXPECT_EQ(Get("Hist", "Modul2", file), "four");
  EXPECT_EQ(Get("Hist", "Modul3", file), "<none>");
  EXPECT_EQ(SendMessageA(combo, CB_GETCOUNT, 0, 0), 3);
  char text[16] = {0};
  GetWindowTextA(combo, text, sizeof text);
  EXPECT_STREQ(text, "two");
}

}  // namespace
