// The terminal name question before a device is stored.
#include <string.h>

#include <standin/ui_script.h>

#include "common/devices/device_model.h"
#include "devices/device_terminal_question.h"
#include "device_store_fixture.h"

namespace schemoratest {
namespace {

using namespace schemora;

// The tests put a small device in the working records, queue the answer for the modal question and
// call the check. They then look at the result, at the recorded dialog events, or at the device's
// stored choice. An answer of 1 lets the storing go on.
class TerminalQuestion : public DeviceStoreFixture {
 protected:
  // One symbol part with two terminals of the given names.
  void Terminals(const char* a, const char* b) {
    // Wipes the whole device model, so anything else a test wants in the record, such as
    // value_14268, must be set after this call.
    common::Devices() = common::DeviceModelState();
    DeviceWorkRecord& w = common::CurrentDevice();
    w.symbolPartCount = 1;
    // Sub-device parts begin at index subFirstPart. With one part and the value 1 none lie behind
    // the own part, so the device has no sub-devices.
    w.subFirstPart = 1;
    DevicePartRecord& p = common::CurrentParts().parts[0];
    p.symbolNumber = 3;
    p.terminalCount = 2;
    // Nine bytes hold eight characters and the end mark, so "ABCDEFGH" is the longest name that
    // fits uncut.
    snprintf(p.terminals[0].name, 9, "%s", a);
    snprintf(p.terminals[1].name, 9, "%s", b);
  }
  bool Shown() {
    for (const standin::ui::Event& e : standin::ui::Events())
      if (e.name == "QuestionForDeviceErrorBox") return true;
    return false;
  }
};

TEST_F(TerminalQuestion, LongNamesCountOnlyWithSubDevicesDuplicatesAlways) {
  // No answer is queued for this call, since no question may appear.
  Terminals("ABCDEFGH", "A2");
  EXPECT_EQ(AskDeviceTerminalNameErrors(nullptr), 1) << "no sub-device: a long name is not asked about";
  EXPECT_FALSE(Shown());

  Terminals("A1", "A1");
  standin::ui::AnswerNextDialog("QuestionForDeviceErrorBox", 2);
  EXPECT_EQ(AskDeviceTerminalNameErrors(nullptr), 1) << "button 2 goes on";
  EXPECT_TRUE(Shown());
}

TEST_F(TerminalQuestion, TheButtonsAndTheNameChoice) {
  struct Case {
    // The answers are not the button numbers: button 1 gives 2 and button 2 gives 1, while 7
    // passes through. A caller must compare with the answer, not with the button id.
    int button, answer;
  } cases[] = {{1, 2}, {2, 1}, {7, 7}};
  for (const Case& c : cases) {
    Terminals("A1", "A1");
    standin::ui::AnswerNextDialog("QuestionForDeviceErrorBox", c.button);
    EXPECT_EQ(AskDeviceTerminalNameErrors(nullptr), c.answer) << c.button;
  }
  Terminals("A1", "A1");
  // Bit 7 has nothing to do with the radios; it is set to show that the other bits are kept. The
  // value goes from 0x82 to 0x81.
  common::CurrentDevice().value_14268 = 0x80 | 2;
  int checked = 0;
  // The steps run in order while the question is open, so the radio's state is read before the
  // click changes it. The new choice is stored although the box is closed with button 2.
  standin::ui::AnswerNextDialog("QuestionForDeviceErrorBox", 2,
                                {standin::ui::RunCode([&](HWND d) { checked = IsDlgButtonChecked(d, 32106); }),
                                 standin::ui::ClickOn(32104)});
  AskDeviceTerminalNameErrors(nullptr);
  EXPECT_EQ(checked, BST_CHECKED) << "bit 1 shows 32106";
  EXPECT_EQ(common::CurrentDevice().value_14268, 0x80 | 1) << "32104 sets bit 0 and clears bit 1";
}

TEST_F(TerminalQuestion, TheChoiceAndTheButtonsStayBelowTheListAsItGrows) {
  struct Layout {
    RECT list, frame, radio, help, ok, client;
  };
  // Gives all terminals the same name, so more terminals mean more names to report. It measures
  // the controls while the question is open, because the windows are gone once the call returns.
  auto layoutFor = [&](int terminals) {
    Terminals("A1", "A1");
    DevicePartRecord& p = common::CurrentParts().parts[0];
    p.terminalCount = static_cast<decltype(p.terminalCount)>(terminals);
    for (int i = 0; i < terminals; ++i) snprintf(p.terminals[i].name, 9, "A1");
    Layout l{};
    auto at = [](HWND d, int id, RECT* r) {
      GetWindowRect(GetDlgItem(d, id), r);
      // Window rectangles are in screen coordinates. They are mapped to the dialog's client area
      // as two points, so they compare directly with the client rectangle.
      MapWindowPoints(nullptr, d, reinterpret_cast<POINT*>(r), 2);
    };
    standin::ui::AnswerNextDialog("QuestionForDeviceErrorBox", 2, {standin::ui::RunCode([&](HWND d) {
                                    at(d, 32102, &l.list);
                                    at(d, 32103, &l.frame);
                                    at(d, 32105, &l.radio);
                                    at(d, 2082, &l.help);
                                    at(d, 1, &l.ok);
                                    GetClientRect(d, &l.client);
                                  })});
    EXPECT_EQ(AskDeviceTerminalNameErrors(nullptr), 1) << terminals << " terminals";
    return l;
  };
  const Layout few = layoutFor(2), many = layoutFor(16);
  EXPECT_GT(many.list.bottom - many.list.top, few.list.bottom - few.list.top) << "more names, a taller list";
  for (const Layout& l : {few, many}) {
    EXPECT_GE(l.frame.top, l.list.bottom);
    EXPECT_TRUE(l.radio.top > l.frame.top && l.radio.bottom <= l.frame.bottom) << "the radios move with their frame";
    EXPECT_GE(l.help.top, l.frame.bottom);
    EXPECT_EQ(l.ok.top, l.help.top);
    EXPECT_LE(l.ok.bottom, l.client.bottom) << "the buttons stay inside the box";
    // The same margin is wanted on both sides: the width is the client width less twice the left
    // gap.
    EXPECT_EQ(l.frame.right - l.frame.left, l.client.right - 2 * l.frame.left) << "the frame spans the box";
  }
}

// The first sixteen reports get a line each. The seventeenth opens a further line with "..." and
// adds ", ...", as does each later one up to the thirty-second. Twenty reports are 4 beyond the
// sixteen and show 4 + 1 = 5 marks; forty stop at 16 + 1 = 17.
TEST(TerminalNameErrorLines, SixteenLinesThenOneLineForSixteenMore) {
  ErrorLines lines;
  for (int i = 0; i < 20; ++i) AddTerminalNameErrorLine(lines, ("[1][" + std::to_string(i) + "] :X").c_str());
  EXPECT_EQ(lines.count, 17);
  EXPECT_STREQ(lines.lines[15], "[1][15] :X");
  EXPECT_STREQ(lines.lines[16], "..., ..., ..., ..., ...");
  for (int i = 20; i < 40; ++i) AddTerminalNameErrorLine(lines, "more");
  EXPECT_EQ(lines.count, 17);
  std::string last = lines.lines[16];
  EXPECT_EQ(last, "..." + std::string() + [] {
    std::string s;
    for (int i = 0; i < 16; ++i) s += ", ...";
    return s;
  }()) << "reports beyond 32 are left out";
}

}  // namespace
}  // namespace schemoratest
