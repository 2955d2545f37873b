// Messages and shared strings: the message box's buttons and results, texts shown as they are,
// dates, Hungarian case folding, symbol numbers, sheet size names, the newer-version warning, the
// plan texts and the shared text table.
#include "hubrix_fixture.h"

namespace hubrixtest {
namespace {

using standin::ui::ClickOn;
using standin::ui::RunCode;

class MessagesTest : public HubrixFixture {
 protected:
  void SetUp() override {
    HubrixFixture::SetUp();
    StartWithoutDialog();
  }
  void AnswerBoxWith(std::vector<standin::ui::ControlAction> actions, INT_PTR button) {
    standin::ui::AnswerNextDialog("StrovanBox", button, actions);
  }
};

TEST_F(MessagesTest, ButtonModesGiveTheirResults) {
  auto escape = RunCode([](HWND dialog) { SendMessageA(dialog, WM_COMMAND, IDCANCEL, 0); });
  struct Case {
    int buttons;
    std::vector<standin::ui::ControlAction> actions;
    INT_PTR press;
    int expected;
    const char* why;
  };
  const Case cases[] = {
      {4, {}, IDOK, 6, "yes/no: OK is yes"},
      {4, {}, 7, 7, "yes/no: No"},
      {4, {escape}, 0, 7, "yes/no: Escape is No"},
      {3, {escape}, 0, 2, "yes/no/cancel: Escape is Cancel"},
      {3, {}, 7, 7, "yes/no/cancel: No"},
      {1, {}, IDCANCEL, 2, "OK/Cancel: Cancel"},
      {0, {}, IDOK, 1, "OK alone"},
  };
  for (const Case& c : cases) {
    AnswerBoxWith(c.actions, c.press);
    EXPECT_EQ(StrovanBoxQuestion(mainWindow, nullptr, 0, "Kérdés", 32, c.buttons), c.expected) << c.why;
  }
  EXPECT_EQ(StrovanBoxQuestion(nullptr, nullptr, 0, "x", 16, 0), 0) << "no parent, nothing shown";
}

TEST_F(MessagesTest, BoxShowsTextAsItStandsAndFillsMessageFormats) {
  std::string text;
  bool noVisible = true, yesCaption = false;
  standin::ui::AnswerNextDialog("StrovanBox", IDOK, {RunCode([&](HWND dialog) {
                                  char buffer[256] = {0};
                                  GetDlgItemTextA(dialog, 1656, buffer, sizeof buffer);
                                  text = buffer;
                                  noVisible = IsWindowVisible(GetDlgItem(dialog, 7)) != FALSE;
                                })});
  StrovanBoxQuestion(mainWindow, ond().hubrix_resources, 0, "100% %s %d kész", 16, 0);
  EXPECT_EQ(text, "100% %s %d kész") << "without a message id the text is not a format";
  EXPECT_FALSE(noVisible) << "unused buttons stay out of sight";

  standin::ui::AnswerNextDialog("StrovanBox", IDOK, {RunCode([&](HWND dialog) {
                                  char buffer[256] = {0};
                                  GetDlgItemTextA(dialog, 1656, buffer, sizeof buffer);
                                  text = buffer;
                                  GetDlgItemTextA(dialog, IDOK, buffer, sizeof buffer);
                                  yesCaption = std::string(buffer) == "Igen";
                                })});
  StrovanBoxQuestion(mainWindow, ond().hubrix_resources, 1005, "P1", 16, 4);
  EXPECT_EQ(text, "Megtartja a(z) P1 projektet?");
  EXPECT_TRUE(yesCaption);
}

TEST_F(MessagesTest, DatesFollowTheFlags) {
  SYSTEMTIME t{2024, 3, 2, 5, 7, 8, 9, 45};
  char buffer[64] = "untouched";
  EXPECT_EQ(DateString(buffer, t, 1), 0);
  EXPECT_STREQ(buffer, "untouched");
  struct Case {
    int32_t systemFlags;
    int flags;
    const char* expected;
  };
  const Case cases[] = {
      {0, 0x14, "2024.03.05."},
      {0, 0x8, "2024.03.05. 07:08"},
      {0, 0x11, "2024.03.05. 07:08:09':045''"},
      {0x80000, 0x11, "05.03.2024. 07:08:09':045''"},
      {0x80000, 0x10, "2024.03.05. 07:08:09':045''"},
      {0x100000, 0x4, "05.03.2024."},
  };
  for (const Case& c : cases) {
    host->system_flags = c.systemFlags;
    int n = DateString(buffer, t, c.flags);
    EXPECT_STREQ(buffer, c.expected);
    EXPECT_EQ(n, static_cast<int>(strlen(c.expected)));
  }
}

TEST(TextsTest, ComparisonsFoldHungarianLetters) {
  EXPECT_EQ(IsTextInText("anything", "", 0), 0) << "an empty part is found";
  EXPECT_EQ(IsTextInText("\xe1rv\xedzt\xfbr\xf5 t\xfck\xf6rf\xfar\xf3g\xe9p", "\xdcK\xd6RF\xdaR", 0), 0)
      << "upper-case accented part in a lower-case word";
  EXPECT_EQ(IsTextInText("\xe1rv\xedzt\xfbr\xf5", "\xc1RV", 1), 1) << "exact: case matters";
  EXPECT_EQ(IsTextIndentical("\xf5r", "\xd5R", 0), 1);
  EXPECT_EQ(IsTextIndentical("\xf5r", "\xd5R", 1), 0);
  EXPECT_EQ(SymbolNumber_From_SymbolNumber(2048), 2048);
  EXPECT_EQ(SymbolNumber_From_SymbolNumber(2049), 1);
}

TEST_F(MessagesTest, SheetSizeNames) {
  DrawingSizeBlock* block = host->drawing_size;
  struct Case {
    int w, h;
    const char* expected;
  };
  const Case cases[] = {{297, 210, "A4 297x210mm"}, {0, 0, "............."}, {123, 45, "123x45mm"}};
  for (const Case& c : cases) {
    block->sheetWidth = static_cast<int16_t>(c.w);
    block->sheetHeight = static_cast<int16_t>(c.h);
    char buffer[20];
    memset(buffer, 'x', sizeof buffer);
    WriteDrawigSizeText(buffer, sizeof buffer);
    EXPECT_STREQ(buffer, c.expected);
  }
  char small[4];
  WriteDrawigSizeText(small, sizeof small);
  EXPECT_STREQ(small, "123") << "cut to the buffer";
}

TEST_F(MessagesTest, NewVersionWarningAsksUntilConfirmedThenUntilTheNextModuleChoice) {
  AnswerStrovanBox(IDCANCEL, nullptr);
  EXPECT_EQ(NewVersionDetectedError(nullptr), 2);
  std::string text;
  AnswerStrovanBox(IDOK, &text);
  EXPECT_EQ(NewVersionDetectedError(nullptr), 1);
  EXPECT_NE(text.find("verzi"), std::string::npos) << "message 1512: " << text;
  int shown = DialogsNamed("StrovanBox");
  EXPECT_EQ(NewVersionDetectedError(nullptr), 1);
  EXPECT_EQ(DialogsNamed("StrovanBox"), shown) << "confirmed: not asked again";
  AnswerStrovanBox(IDOK, nullptr);  // the missing module's message 1003
  SubSystemFukction(32104);
  AnswerStrovanBox(IDOK, nullptr);
  NewVersionDetectedError(nullptr);
  EXPECT_EQ(DialogsNamed("StrovanBox"), shown + 2) << "a module choice forgets the confirmation";
}

TEST_F(MessagesTest, SharedAndPlanStringsAndTheTextTable) {
  char buffer[64] = "keep";
  EXPECT_EQ(VrSysString(99999, buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "keep");
  EXPECT_EQ(VrSysString(1640, buffer, 3), 2);
  EXPECT_STREQ(buffer, "Ig");
  EXPECT_GT(PlanString(1, buffer, sizeof buffer), 0) << "the plan-text library is loaded";

  const char* table = reinterpret_cast<const char*>(ond().common_texts);
  ASSERT_NE(table, nullptr);
  char expected[64] = {0};
  VrSysString(279, expected, sizeof expected);
  EXPECT_STREQ(table, expected) << "slot 0 is string 279";
  VrSysString(482, expected, sizeof expected);
  EXPECT_STREQ(table + 5061, expected) << "string 482 starts at 5061";
  VrSysString(1679, expected, sizeof expected);
  EXPECT_STREQ(table + 6231 - 22, expected) << "string 1679 ends the table";
}

}  // namespace
}  // namespace hubrixtest
