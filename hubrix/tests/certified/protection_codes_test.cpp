// Enclosure protection codes: their text, their comparison and the "IPSetBox" dialog.
#include <standin/call_log.h>

#include "hubrix_fixture.h"

namespace hubrixtest {
namespace {

using standin::ui::ClickOn;
using standin::ui::RunCode;

int Code(int first, int second, int additional, int supplementary) {
  return first | (second << 8) | (additional << 16) | (supplementary << 24);
}

class ProtectionCodesTest : public HubrixFixture {
 protected:
  void SetUp() override {
    HubrixFixture::SetUp();
    StartWithoutDialog();
  }
};

TEST_F(ProtectionCodesTest, TextsOfCodes) {
  struct Case {
    int code;
    const char* text;
    int letter;
  };
  const Case cases[] = {
      {Code(6, 5, 0, 0), "IP54", 0},
      {Code(7, 10, 0, 'K'), "IP69K", 'K'},
      {Code(7, 8, 0, 'K'), "IP67", 0},  // "K" only with IP69
      {0, "IPXX", 0},
      {Code(3, 1, 'A', 'K'), "IP20A", 0},
      {Code(5, 6, 0, 'W'), "IP45W", 'W'},
      {Code(3, 0, 'B', 'H'), "IP2XBH", 'H'},
      {Code(9, 12, 'Q', 'Z'), "IPXX", 0},  // values no code has
  };
  for (const Case& c : cases) {
    char text[7];
    memset(text, 'z', sizeof text);
    EXPECT_EQ(IPTextSet(c.code, text, sizeof text), c.letter) << c.text;
    EXPECT_STREQ(text, c.text);
  }
  char small[4];
  IPTextSet(Code(6, 5, 0, 0), small, sizeof small);
  EXPECT_STREQ(small, "IP5") << "cut to the buffer";
}

TEST_F(ProtectionCodesTest, ComparisonOfTheDigits) {
  auto ip = [](int first, int second) { return Code(first + 1, second + 1, 0, 0); };
  struct Case {
    int a, b, result;
  };
  const Case cases[] = {
      {ip(5, 4), ip(4, 4), 2},  {ip(4, 4), ip(5, 4), -2}, {ip(5, 5), ip(5, 4), 3}, {ip(6, 5), ip(5, 4), 1},
      {ip(4, 5), ip(5, 4), -2}, {ip(5, 3), ip(4, 4), -3}, {ip(5, 4), ip(5, 4), 0}, {ip(4, 3), ip(5, 4), -1},
      {ip(5, 3), ip(5, 4), -3}, {0, ip(0, 0), -1},
  };
  for (const Case& c : cases) EXPECT_EQ(IPCompare(c.a, c.b), c.result) << std::hex << c.a << " " << c.b;
  EXPECT_EQ(IPCompare(Code(6, 5, 'A', 0), Code(6, 5, 0, 'W')), 0) << "letters are not compared";
}

TEST_F(ProtectionCodesTest, DialogEditsTheCodeOnlyWhenConfirmed) {
  int code = Code(6, 5, 0, 0);
  std::string before, after;
  standin::ui::AnswerNextDialog("IPSetBox", IDCANCEL, {ClickOn(32108), ClickOn(32113)});
  EXPECT_EQ(IPSet(mainWindow, 0, &code), 0);
  EXPECT_EQ(code, Code(6, 5, 0, 0)) << "cancelled: unchanged";

  auto text = [](std::string* out) {
    return RunCode([out](HWND d) {
      char b[16] = {0};
      GetDlgItemTextA(d, 2102, b, sizeof b);
      *out = b;
    });
  };
  bool checked = false;
  standin::ui::AnswerNextDialog(
      "IPSetBox", IDOK,
      {text(&before), RunCode([&](HWND d) { checked = IsDlgButtonChecked(d, 32107) == BST_CHECKED; }),
       ClickOn(32108), ClickOn(32121), ClickOn(32216), text(&after), ClickOn(2082)});
  EXPECT_EQ(IPSet(mainWindow, 0, &code), 1);
  EXPECT_EQ(before, "IP54");
  EXPECT_TRUE(checked) << "the first digit 5 is checked";
  EXPECT_EQ(after, "IP69K");
  EXPECT_EQ(code, Code(7, 10, 0, 'K'));
  ASSERT_EQ(CallsStartingWith("HtmlHelp").size(), 1u);
  EXPECT_NE(CallsStartingWith("HtmlHelp")[0].find("143"), std::string::npos);

  int letters = Code(1, 1, 'Q', 'K');
  bool none = false;
  standin::ui::AnswerNextDialog("IPSetBox", IDOK, {RunCode([&](HWND d) {
                                  none = IsDlgButtonChecked(d, 32201) == BST_CHECKED &&
                                         IsDlgButtonChecked(d, 32216) == BST_CHECKED;
                                })});
  EXPECT_EQ(IPSet(mainWindow, 0, &letters), 1);
  EXPECT_TRUE(none) << "a letter no button has selects none; K has its button";
  EXPECT_EQ(IPSet(mainWindow, 0, nullptr), 0);
}

}  // namespace
}  // namespace hubrixtest
