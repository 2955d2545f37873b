// The box structure of a typeless device: names and connection names typed over the list's
// columns into the working copy, a duplicate name refused in the list but only warned about in the
// one-point editor, the one-point editor's walk over the points, and OK's terminal-name check on
// the working copies.
#include <string.h>

#include <gtest/gtest.h>

#include <commctrl.h>
#include <hubrix_double.h>
#include <standin/ui_script.h>

#include "common/devices/device_model.h"
#include "device_store_fixture.h"
#include "devices/box_structure_dialog.h"
#include "devices/device_work_state.h"
#include "frame/circuit_state.h"
#include "records/appl_dll_vez_mu.h"

namespace schemoratest {
namespace {

using namespace schemora;
using standin::ui::AnswerNextDialog;
using standin::ui::ClickOn;
using standin::ui::FocusOn;
using standin::ui::PickRow;
using standin::ui::RunCode;
using standin::ui::TypeText;

// A typeless device with six points "1".."6" on box part 1, connection names "L"; the working copy
// equal to the stored points.
class BoxStructure : public DeviceStoreFixture {
 protected:
  void SetUp() override {
    DeviceStoreFixture::SetUp();
    Host()->plan_writable = 1;
    DeviceWorkRecord& w = common::CurrentDevice();
    w.typeReference = -1;
    w.terminalPointCount = 6;
    DeviceBoxTable& t = common::CurrentBoxes();
    for (int i = 0; i < 6; ++i) {
      snprintf(t.points[i].name, sizeof t.points[i].name, "%i", i + 1);
      strcpy(t.points[i].description, "L");
      t.points[i].ownerBox = 1;
    }
    memcpy(UntypedTerminalTable(), t.points, sizeof t.points);
    memcpy(OldTypePartTable(), common::CurrentParts().parts, sizeof common::CurrentParts().parts);
    NoTypeBoxListDesc().current_item = 0;
  }
  static INT_PTR Run() {
    return DialogBoxParamA(Resources(), "DobozFelepitBox", nullptr, DobozFelepitBoxProc, 0);
  }
  static std::string Name(int i) { return UntypedTerminalTable()[i].name; }
  static std::string Connection(int i) { return UntypedTerminalTable()[i].description; }
  static bool OkEnabled(HWND dialog) { return IsWindowEnabled(GetDlgItem(dialog, IDOK)) != 0; }
  static std::string Text(HWND dialog, int id) {
    char text[80] = "";
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
  }
  static size_t DuplicateMessages() {
    size_t n = 0;
    for (const auto& c : hubrix_double::CallsOf("StrovanBoxQuestion")) n += c.numbers[2] == 689;
    return n;
  }
};

TEST_F(BoxStructure, OkFollowsRealChangesAndATypedDuplicateNameIsPutBack) {
  std::vector<bool> ok;
  std::string afterDuplicate;
  auto okNow = [&](HWND d) { ok.push_back(OkEnabled(d)); };
  AnswerNextDialog("DobozFelepitBox", IDCANCEL,
                   {RunCode(okNow), TypeText(32000, "1"), RunCode(okNow), TypeText(32000, "9"), RunCode(okNow),
                    TypeText(32000, "1"), RunCode(okNow), TypeText(32000, "4"), FocusOn(1663),
                    RunCode([&](HWND d) { afterDuplicate = Text(d, 32000) + "/" + Name(0); })});
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(ok, (std::vector<bool>{false, false, true, false})) << "the same name again is no change";
  EXPECT_EQ(DuplicateMessages(), 1u);
  EXPECT_EQ(afterDuplicate, "1/1") << "the name before the edit comes back";
}

TEST_F(BoxStructure, AConnectionNameGoesToEverySelectedRow) {
  AnswerNextDialog("DobozFelepitBox", IDCANCEL,
                   {PickRow(1663, 1), RunCode([](HWND d) {
                      HWND list = GetDlgItem(d, 1663);
                      for (int r : {0, 2, 3, 5}) ListView_SetItemState(list, r, LVIS_SELECTED, LVIS_SELECTED);
                    }),
                    TypeText(32001, "Supply")});
  Run();
  std::string all;
  for (int i = 0; i < 6; ++i) all += Connection(i) + ",";
  EXPECT_EQ(all, "Supply,Supply,Supply,Supply,L,Supply,");
  EXPECT_STREQ(common::CurrentBoxes().points[0].description, "L") << "only the working copy changes";
}

TEST_F(BoxStructure, EditsAreDisabledWhileThePlanCannotBeWritten) {
  Host()->plan_writable = 0;
  bool name = true, connection = true;
  AnswerNextDialog("DobozFelepitBox", IDCANCEL, {RunCode([&](HWND d) {
                     name = IsWindowEnabled(GetDlgItem(d, 32000)) != 0;
                     connection = IsWindowEnabled(GetDlgItem(d, 32001)) != 0;
                   })});
  Run();
  EXPECT_FALSE(name);
  EXPECT_FALSE(connection);
}

// The one-point editor: a new name is stored and proposed for the next point, which is selected; the
// proposal confirmed unchanged skips a point (whose own texts are proposed then); a duplicate is
// stored after the warning; the last point keeps the selection.
TEST_F(BoxStructure, TheOnePointEditorWalksThePoints) {
  std::vector<int> current;
  bool stayed = false;
  auto note = [&](HWND) { current.push_back(NoTypeBoxListDesc().current_item); };
  AnswerNextDialog("DobozFelepitBox", IDCANCEL, {ClickOn(1516), RunCode(note), ClickOn(1516), RunCode(note),
                                                 ClickOn(1516), RunCode(note), PickRow(1663, 5), ClickOn(1516),
                                                 RunCode(note)});
  AnswerNextDialog("DobozFelepitNevBox", IDOK,
                   {TypeText(32000, "X7"), TypeText(32001, "N"), RunCode([&](HWND d) {
                      SetFocus(GetDlgItem(d, 32000));
                      SendMessageA(d, WM_COMMAND, IDOK, 0);
                      HWND focus = GetFocus();
                      stayed = focus == GetDlgItem(d, 32001) || IsChild(GetDlgItem(d, 32001), focus);
                    })});
  // The proposal "X7"/"N" confirmed for point 2 (OK comes with a change, here one typed back).
  AnswerNextDialog("DobozFelepitNevBox", IDOK, {TypeText(32001, "M"), TypeText(32001, "N")});
  AnswerNextDialog("DobozFelepitNevBox", IDOK, {TypeText(32000, "X7")});
  AnswerNextDialog("DobozFelepitNevBox", IDOK, {TypeText(32000, "Z")});
  Run();
  EXPECT_TRUE(stayed) << "OK in the name edit moves on to the connection name";
  EXPECT_EQ(current, (std::vector<int>{1, 2, 3, 5}));
  EXPECT_EQ(Name(0) + "/" + Connection(0), "X7/N");
  EXPECT_EQ(Name(1) + "/" + Connection(1), "2/L") << "confirmed unchanged: nothing stored";
  EXPECT_EQ(Name(2) + "/" + Connection(2), "X7/L") << "a duplicate is only warned about";
  EXPECT_EQ(DuplicateMessages(), 2u) << "the skipped proposal's name is point 1's, too";
  EXPECT_EQ(Name(5), "Z") << "the last point is named and stays selected";
}

TEST_F(BoxStructure, OkChecksTheWorkingNamesAndPutsTheDeviceBack) {
  struct Case {
    int question;  // the button pressed in the terminal name question
    INT_PTR result;
  } cases[] = {{2, IDOK}, {7, 0}};
  for (const Case& c : cases) {
    common::CurrentDevice().symbolPartCount = 1;
    common::CurrentDevice().subFirstPart = 1;
    DevicePartRecord& work = OldTypePartTable()[0];
    work.symbolNumber = 3;
    work.terminalCount = 2;
    strcpy(work.terminals[0].name, "A1");
    strcpy(work.terminals[1].name, "A1");
    AnswerNextDialog("DobozFelepitBox", 0, {TypeText(32000, "Q"), ClickOn(IDOK)});
    AnswerNextDialog("QuestionForDeviceErrorBox", c.question);
    EXPECT_EQ(Run(), c.result) << c.question;
    EXPECT_STREQ(common::CurrentParts().parts[0].terminals[0].name, "") << "the device's own parts are back";
    EXPECT_STREQ(common::CurrentBoxes().points[0].name, "1");
    EXPECT_EQ(Name(0), "Q");
  }
}

}  // namespace
}  // namespace schemoratest
