// Designation signs, letter codes, grid position texts, the mode switches, symbol styles, the
// symbol-or-box switch, the page titles of the plan and the host window title.
#include <string>

#include <testsupport/module_fixture.h>

#include "common/project/designation_tools.h"
#include "common/project/project_settings.h"

namespace {

class DesignationToolsTest : public testsupport::ModuleFixture {
 protected:
  // The defaults are set after the base set-up, so each test starts with the default signs and
  // mode and changes only what it needs.
  void SetUp() override {
    ModuleFixture::SetUp();
    SetProjectSettingsDefaults();
  }
};

TEST_F(DesignationToolsTest, SignsAndTheirFallbacks) {
  // Each call appends to what is already there, so the letter in front proves that earlier text is
  // kept.
  char text[16] = "X";
  AppendFieldSign(text);
  AppendFieldGroupSign(text);
  AppendPlaceSign(text);
  AppendDeviceSign(text);
  AppendTerminalSign(text);
  EXPECT_STREQ(text, "X=#+-:");
  // With the four signs cleared, the five calls add only three characters. The "#" of the field
  // group disappears too although no setting of its own is cleared, so it depends on one of these
  // four.
  settings.field_sign = settings.place_sign = settings.device_sign = settings.terminal_sign = 0;
  strcpy(text, "Y");
  AppendFieldSign(text);
  AppendFieldGroupSign(text);
  AppendPlaceSign(text);
  AppendDeviceSign(text);
  AppendTerminalSign(text);
  EXPECT_STREQ(text, "Y+--");
}

TEST_F(DesignationToolsTest, LetterCodes) {
  struct Case {
    int number, letterCase;
    const char* text;
    int count;
  };
  // Numbers 0 to 25 give one letter. From 26 on there are two: 61 = 2 * 26 + 9 gives B, the second
  // letter, and J, the tenth. 62 is a special value: "-" in lower case and a blank in upper case.
  // A negative number gives an empty text and a count of 0.
  const Case cases[] = {{0, 1, "A", 1},  {25, 0, "z", 1},  {26, 1, "AA", 2}, {27, 1, "AB", 2},
                        {62, 0, "-", 1}, {62, 1, " ", 1},  {61, 1, "BJ", 2}, {-1, 1, "", 0}};
  for (const Case& c : cases) {
    // Filled beforehand, so the empty result for -1 must have been written by the call.
    char out[4] = "??";
    EXPECT_EQ(NumberToLetterCode(c.number, c.letterCase, out, sizeof out), c.count) << c.number;
    EXPECT_STREQ(out, c.text) << c.number;
  }
  // Room for one letter and the terminator, while "AB" needs three bytes.
  char small[2];
  EXPECT_EQ(NumberToLetterCode(27, 1, small, sizeof small), 0) << "no room for two letters";
}

TEST_F(DesignationToolsTest, GridPositionTexts) {
  char out[32];
  // Cells are counted from 0 in blocks of five. 7 = 1 * 5 + 2 is the middle of the second block,
  // shown as 2; 12 = 2 * 5 + 2 is the middle of the third, shown as C.
  FormatGridPositionText(12, 7, 12, out);
  EXPECT_STREQ(out, " 12/   2  /  C  ") << "the middle cell of its block";
  // The marks show where in its block a cell lies: 5 has remainder 0 and gets "--" in front, 14
  // has remainder 4 and gets "++" behind.
  FormatGridPositionText(3, 5, 14, out);
  EXPECT_STREQ(out, "  3/-- 2  /  C++");
  // 79 = 15 * 5 + 4 is the last cell of block 16, and 45 = 9 * 5 + 0 the first of block J.
  FormatGridPositionText(3, 79, 45, out);
  EXPECT_STREQ(out, "  3/  16++/--J  ");
  FormatGridPositionText(0, 5, 5, out);
  EXPECT_STREQ(out, " ?\?/?\?");
}

TEST_F(DesignationToolsTest, ModeFlags) {
  struct Case {
    int32_t word;
    int request;
    int result;
  };
  // The answer is 1 only if the word has 0x1, lacks 0x2 and holds every other requested bit. 0x401
  // asked for 0x600 fails because 0x200 is missing.
  const Case cases[] = {{0x201, 0x200, 1}, {0x203, 0x200, 0}, {0x200, 0x200, 0}, {0x001, 0x400, 0},
                        {0x001, 0x000, 1}, {0x203, 0x202, 1}, {0x401, 0x600, 0}};
  for (const Case& c : cases) {
    // Set anew for every case, because a request with 0x2 changes the stored word.
    settings.mode_word = c.word;
    EXPECT_EQ(TestProjectModeFlags(c.request), c.result) << std::hex << c.word << " " << c.request;
  }
  settings.mode_word = 0x203;
  TestProjectModeFlags(0x2);
  EXPECT_EQ(settings.mode_word, 0x201) << "a request with 0x2 clears it first";
}

TEST_F(DesignationToolsTest, SymbolStyles) {
  SymbolStyleData s;
  // 35 is the highest second number accepted; 36 is refused below, as are the sets -1 and 6 and a
  // size under 5.
  EXPECT_EQ(MakeSymbolStyle(2, 35, 1, 2, 3, 5.0, 6.0, &s), 1);
  EXPECT_EQ(s.symbol_set, 2);
  EXPECT_EQ(s.attributes[2], 3);
  EXPECT_EQ(s.height, 6.0);
  for (auto args : {std::vector<double>{6, 1, 5, 5}, {-1, 1, 5, 5}, {0, 36, 5, 5}, {0, 1, 4.9, 5}, {0, 1, 5, 4}}) {
    // Filled with a pattern first, so the zeros found afterwards must come from the refused call.
    memset(&s, 0x33, sizeof s);
    EXPECT_EQ(MakeSymbolStyle(static_cast<int>(args[0]), static_cast<int>(args[1]), 1, 1, 1, args[2], args[3], &s), 0);
    SymbolStyleData zero;
    memset(&zero, 0, sizeof zero);
    EXPECT_EQ(memcmp(&s, &zero, sizeof s), 0) << "a cleared style";
  }
}

TEST_F(DesignationToolsTest, SymbolOrBoxSwitchOfASettingsFile) {
  const char* file = "C:\\UserSettings.ini";
  // Nothing has been written yet, so this is the default, the same value that stands for "Off"
  // further down.
  EXPECT_EQ(ReadSymbolOrBoxSetting(file), 0x2);
  WriteSymbolOrBoxSetting(file, 0x1 | 0x4);
  char text[16];
  GetPrivateProfileStringA("SymbolOrBox", "Part", "", text, sizeof text, file);
  EXPECT_STREQ(text, "Box");
  EXPECT_EQ(ReadSymbolOrBoxSetting(file), 0x5);
  WriteSymbolOrBoxSetting(file, 0x2);
  GetPrivateProfileStringA("SymbolOrBox", "Switch", "", text, sizeof text, file);
  EXPECT_STREQ(text, "Off");
  ond->project_version_code = 31;
  EXPECT_EQ(ReadSymbolOrBoxSetting(nullptr), 0) << "only the current project's own file";
}

TEST_F(DesignationToolsTest, PageTitlesAndTheirLineIndex) {
  MakeProject(nullptr, 1);
  char path[] = "C:\\Projects\\Proj.All\\MEZO_1\\Mezo.Dat";
  ASSERT_EQ(DataBaseUnitOpen(1, path, 1), 0);
  const char titles[] = "first page\nsecond\n\nfourth\n";
  // Leaves out the terminator: 26 bytes. The length is stored in a record of its own ahead of the
  // text.
  int32_t length = sizeof titles - 1;
  DataBaseSegmensWrite(1, 0, 5, 5, &length, sizeof length);
  DataBaseSegmensWrite(1, 0, 5, 6, titles, length);
  // The block starts with a six-byte version text, its terminator included, and the marks follow:
  // 6 + 8192 = 8198. Byte 6 is therefore the mark of the first page.
  std::vector<uint8_t> marks(8198, 0);
  memcpy(marks.data(), "V9.10", 6);
  marks[6] = 0x7;
  DataBaseSegmensWrite(1, 0, 5, 14, marks.data(), static_cast<int>(marks.size()));
  host->page_state_flags = 0x10000;
  LoadPlanMarkerText();
  EXPECT_EQ(ond->page_title_length, length);
  // "first page" and its line end take 11 bytes, "second" 7 more up to 18, and the empty line one
  // more up to 19. The last line end is at the end of the text, so no fifth line starts and the
  // index holds -1.
  EXPECT_EQ(ond->page_title_line_starts[0], 0);
  EXPECT_EQ(ond->page_title_line_starts[1], 11);
  EXPECT_EQ(ond->page_title_line_starts[2], 18);
  EXPECT_EQ(ond->page_title_line_starts[3], 19);
  EXPECT_EQ(ond->page_title_line_starts[4], -1);
  EXPECT_EQ(ond->page_marks[0], 7);
  host->page_state_flags = 0;
  LoadPlanMarkerText();
  EXPECT_EQ(ond->page_marks[0], 0) << "marks only when the host shows them";
  // Each call returns where its piece starts and moves on by what it took. Length 0 takes nothing,
  // 4 takes "firs", and the next call starts at 4 and stops at the line end, so the last one
  // starts at 11.
  EXPECT_EQ(NextPlanMarkerLine(0), 0);
  EXPECT_EQ(NextPlanMarkerLine(4), 0) << "at most four characters";
  EXPECT_EQ(NextPlanMarkerLine(256), 4);
  EXPECT_EQ(NextPlanMarkerLine(256), 11);
}

TEST_F(DesignationToolsTest, HostWindowTitle) {
  strcpy(system.project_name, "Plant");
  strcpy(common::Stores().header.name, "North");
  strcpy(common::Stores().header.second_name, "Works");
  strcpy(common::Stores().fieldHeader.id, "ME001");
  strcpy(common::Stores().fieldHeader.name, "Hall");
  // No field is chosen; the title update turns this into field 1, as the "(1.)" in the title and
  // the last check show.
  settings.current_field = 0;
  UpdateHostWindowTitle();
  char title[256] = {0};
  GetWindowTextA(mainWindow, title, sizeof title);
  // The accented letters are given as single bytes, so the comparison does not depend on the
  // encoding of the source.
  EXPECT_STREQ(title,
               "Brinvexo STROVAN V10.1 - L\xe9tes\xedtm\xe9ny:... [Plant] North Works, Mez\xf5:...(1.) =ME001, Hall");
  EXPECT_EQ(settings.current_field, 1);
}

TEST_F(DesignationToolsTest, SystemMessagesFollowTheUserSwitch) {
  system.system_messages = 0;
  ShowSystemMessageOrBeep(300);
  // With the messages switched off no box appears and the question answers 1, the value of IDOK,
  // so callers go on as if it had been confirmed.
  EXPECT_EQ(AskSystemQuestionOrBeep(301, 4), 1);
  EXPECT_EQ(hubrix_double::CountOf("StrovanBoxQuestion"), 0);
  system.system_messages = 1;
  standin::ui::Step no;
  no.kind = standin::ui::StepKind::Box;
  no.match = "#301";
  no.answer = IDNO;
  // Queued before the call, since the question waits for its answer. It is matched to 301, so the
  // message 300 shown first does not use it up.
  standin::ui::Queue(no);
  ShowSystemMessageOrBeep(300);
  EXPECT_EQ(AskSystemQuestionOrBeep(301, 4), IDNO);
  std::vector<hubrix_double::Call> boxes = hubrix_double::CallsOf("StrovanBoxQuestion");
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].numbers[3], 16);
  EXPECT_EQ(boxes[1].numbers[3], 32);
  // The 4 given to the question is passed on to the box unchanged.
  EXPECT_EQ(boxes[1].numbers[4], 4);
}

}  // namespace
