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
#include "editor_steps.h"
#include "devices/box_structure_dialog.h"
#include "libs/devicedialogs/device_work_state.h"
#include "frame/circuit_state.h"
#include "common/lists/list_control.h"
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
  // The row selected alone and focused, as the keys would (a picked row is a click on its name).
  static void SelectRow(HWND dialog, int row) {
    HWND list = GetDlgItem(dialog, 1663);
    ListView_SetItemState(list, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    ListView_SetItemState(list, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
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
                   {RunCode([](HWND d) {
                      HWND list = GetDlgItem(d, 1663);
                      SelectRow(d, 1);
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
                                                 ClickOn(1516), RunCode(note), RunCode([](HWND d) { SelectRow(d, 5); }), ClickOn(1516),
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

void CursorOnCell(HWND dialog, int row, int column) { CursorOnListCell(GetDlgItem(dialog, 1663), row, column); }

// The steps of one walk of an in-place editor down the rows: the texts typed (Down after each, as
// Enter also goes on), then Escape in the next row's editor ends the walk there.
void WalkEditor(EditorSteps& steps, const char* popupClass, std::vector<std::string> texts) {
  for (const std::string& text : texts)
    steps.Later(popupClass, [text](HWND edit) {
      SetWindowTextA(edit, text.c_str());
      EditorSteps::Press(edit, VK_RETURN);
    });
  steps.Later(popupClass, [](HWND edit) { EditorSteps::Press(edit, VK_ESCAPE); });
}

// Names typed into the rows: a duplicate is refused and the old name comes back; Enter takes the
// name and goes on editing the next row, whose connection name then follows the same way; Escape
// ends the walk and leaves that row's text.
TEST_F(BoxStructure, NamesAndConnectionNamesAreEditedInTheRows) {
  EditorSteps steps;
  std::string afterDuplicate;
  AnswerNextDialog("DobozFelepitBox", IDCANCEL,
                   {RunCode([&](HWND) { WalkEditor(steps, kTextEditorClass, {"3"}); }),
                    PickRow(1663, 1),  // a click on the row's name
                    RunCode([&](HWND d) { afterDuplicate = Name(1) + "/" + Name(2) + "/" + Text(d, 32000); }),
                    RunCode([&](HWND d) {
                      WalkEditor(steps, kTextEditorClass, {"N2", "N3"});
                      CursorOnCell(d, 1, 0);
                      NoTypeBoxListClick(d);
                    }),
                    RunCode([&](HWND d) {
                      WalkEditor(steps, kTextEditorClass, {"Coil"});
                      CursorOnCell(d, 4, 1);
                      NoTypeBoxListClick(d);
                    })});
  Run();
  EXPECT_EQ(afterDuplicate, "2/3/3") << "message 689 and the old name back; the walk ended in row 2";
  EXPECT_EQ(DuplicateMessages(), 1u);
  EXPECT_EQ(Name(1) + "," + Name(2) + "," + Name(3), "N2,N3,4") << "each name taken, row 3 left with Escape";
  EXPECT_EQ(Connection(4) + "," + Connection(5), "Coil,L");
}

TEST_F(BoxStructure, TheConnectionNameDropDownTakesAHistoryEntry) {
  char path[MAX_PATH] = "";
  common::InstallRootPath("ZarvoWin32\\UserSettings\\DeviceAttributes.Ini", path, sizeof path);
  WritePrivateProfileStringA("BoxConnetNames", "Modul0", "Supply", path);
  WritePrivateProfileStringA("BoxConnetNames", "Modul1", "Return", path);
  EditorSteps steps;
  struct Case {
    int key;
    std::string connection, shown;
  } cases[] = {{VK_ESCAPE, "L", "L"}, {VK_RETURN, "Return", "L"}};
  for (const Case& c : cases) {
    std::string shown;
    int drop = 0;
    steps.Later(kComboEditorClass, [&](HWND combo) {
      drop = DropBelowCell(combo);
      SendMessageA(combo, CB_SETCURSEL, SendMessageA(combo, CB_FINDSTRINGEXACT, -1, reinterpret_cast<LPARAM>("Return")), 0);
      EditorSteps::Press(combo, c.key);
    });
    if (c.key == VK_RETURN) steps.Later(kComboEditorClass, [](HWND combo) { EditorSteps::Press(combo, VK_ESCAPE); });
    AnswerNextDialog("DobozFelepitBox", IDCANCEL, {RunCode([&](HWND d) {
                       CursorOnCell(d, 0, 2);
                       NoTypeBoxListClick(d);
                     }),
                     RunCode([&](HWND d) { shown = Text(d, 32001); })});
    Run();
    EXPECT_EQ(Connection(0), c.connection) << c.key;
    EXPECT_EQ(Connection(1), "L") << "the walk ended in row 1 with Escape";
    EXPECT_EQ(shown, c.shown) << "the current row's connection name";
    EXPECT_EQ(drop, 350) << "the open list reaches 350 pixels below the cell";
    memcpy(UntypedTerminalTable(), common::CurrentBoxes().points, sizeof common::CurrentBoxes().points);
  }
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
