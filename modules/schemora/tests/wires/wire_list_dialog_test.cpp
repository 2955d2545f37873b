// Command 10550 in the loaded module: the wire list dialog scripted through the UI script: a new
// type named and kept by OK, edits dropped by Cancel, the sort dialogs (a cancelled reorder keeps
// a name edit, the name sort by direction), an in-place name edit going on in the next row, and a
// type dragged out of the list deleted after the page check has looked at every page.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "wire_list_fixture.h"
#include "wires/wire_list_dialogs.h"

namespace schemoratest {
namespace {

using standin::ui::AnswerNextDialog;
using standin::ui::ClickOn;
using standin::ui::PickRow;
using standin::ui::RunCode;
using standin::ui::TypeText;

class WireListDialog : public WireListFixture {};

TEST_F(WireListDialog, ANewTypeNamedInTheDialogIsStoredOnOk) {
  AnswerNextDialog("AramWireListBox", IDOK, {ClickOn(1614), TypeText(32101, "Cu 2.5mm2")});
  Command(schemora::kWireListCommand);
  EXPECT_EQ(StoredNames(), (std::vector<std::string>{"Cu 1.5mm2", "Cu 2.5mm2"}));
  EXPECT_EQ(schemora::WireTypes().usage, nullptr) << "the usage array lives while the dialog is open";
  EXPECT_TRUE(standin::ui::Failures().empty());
}

TEST_F(WireListDialog, CancelAfterEditsReadsTheTableAgain) {
  StoreTypes({"Base", "Two"});
  AnswerNextDialog("AramWireListBox", IDCANCEL, {ClickOn(1614), ClickOn(1614), TypeText(32101, "Changed")});
  Command(schemora::kWireListCommand);
  EXPECT_EQ(schemora::WireTableCount(), 2) << "the table in memory is the stored one again";
  EXPECT_EQ(StoredNames(), (std::vector<std::string>{"Base", "Two"}));
}

TEST_F(WireListDialog, ACancelledReorderKeepsANameEditForOk) {
  StoreTypes({"Base", "Two", "Three"});
  schemora::WireTypes().current = 1;
  AnswerNextDialog("AramWireListBox", IDOK, {TypeText(32101, "Renamed"), ClickOn(10215)});
  AnswerNextDialog("AramWireListSortBox", IDCANCEL, {PickRow(schemora::kWireTypeList, 2)});
  Command(schemora::kWireListCommand);
  EXPECT_EQ(StoredNames(), (std::vector<std::string>{"Base", "Renamed", "Three"}));
}

TEST_F(WireListDialog, TheNameSortTakesTheChosenDirectionAndRemembersIt) {
  StoreTypes({"W9", "W10", "A"});
  AnswerNextDialog("AramWireListBox", IDOK, {ClickOn(10215)});
  AnswerNextDialog("AramWireListSortBox", IDOK, {ClickOn(10215)});
  AnswerNextDialog("DirectionSortABCBox", IDOK, {ClickOn(32102)});
  Command(schemora::kWireListCommand);
  EXPECT_EQ(StoredNames(), (std::vector<std::string>{"W10", "W9", "A"}));
  EXPECT_EQ(schemora::WireSortDirection(), 32102);
  schemora::WireSortDirection() = 32101;
}

TEST_F(WireListDialog, ATypeDraggedOutOfTheListIsDeletedUnlessAPageUsesIt) {
  StoreTypes({"Base", "On page two", "Unused"});
  MakePages({{}, {1}});
  schemora::WireTypes().current = 2;
  AnswerNextDialog("AramWireListBox", IDOK, {RunCode([](HWND d) {
                                              schemora::DropWireTypeAt(d, -1);
                                              schemora::WireTypes().current = 1;
                                              schemora::DropWireTypeAt(d, -1);
                                            })});
  AnswerPageRun();  // the first question about a type's usage looks at every page
  Command(schemora::kWireListCommand);
  EXPECT_EQ(StoredNames(), (std::vector<std::string>{"Base", "On page two"}));
  EXPECT_EQ(hubrix_double::CallsOf("StrovanBoxQuestion").size(), 1u);
  EXPECT_EQ(hubrix_double::CallsOf("StrovanBoxQuestion")[0].numbers[2], 22120);
  EXPECT_EQ(common::CurrentPlanPage(), 1);
}

// The in-place name editor of the list: what a timer does to it, step by step, while it runs.
struct NameEditSteps {
  int step = 0;
};
NameEditSteps& Steps() {
  static NameEditSteps steps;
  return steps;
}
HWND NameEditor() {
  for (HWND w = FindWindowExA(nullptr, nullptr, "ListControlTextWnd", nullptr); w;
       w = FindWindowExA(nullptr, w, "ListControlTextWnd", nullptr))
    if (HWND control = GetWindow(w, GW_CHILD)) return control;
  return nullptr;
}
void CALLBACK DriveNameEditor(HWND, UINT, UINT_PTR, DWORD) {
  HWND editor = NameEditor();
  if (!editor) return;
  NameEditSteps& s = Steps();
  if (s.step == 0) {
    SetWindowTextA(editor, "First");
    PostMessageA(editor, WM_KEYDOWN, VK_DOWN, 0);
  } else if (s.step == 1) {
    SetWindowTextA(editor, "Second");
    PostMessageA(editor, WM_KEYDOWN, VK_RETURN, 0);
  }
  if (s.step < 2) ++s.step;
}

// A name edited in place and left with Down goes on in the name of the next row; Enter on the
// last row ends it.
TEST_F(WireListDialog, ANameEditLeftWithDownGoesOnInTheNextRow) {
  StoreTypes({"Base", "Two"});
  Steps() = NameEditSteps();
  AnswerNextDialog("AramWireListBox", IDOK, {RunCode([](HWND d) {
                     const UINT_PTR timer = SetTimer(nullptr, 0, 20, DriveNameEditor);
                     schemora::EditWireListColumn(d, 0);
                     const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
                     while ((Steps().step < 2 || NameEditor()) && std::chrono::steady_clock::now() < until) {
                       MSG m;
                       while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
                       std::this_thread::yield();
                     }
                     KillTimer(nullptr, timer);
                   })});
  Command(schemora::kWireListCommand);
  EXPECT_EQ(Steps().step, 2) << "the editor opened on both rows";
  EXPECT_EQ(StoredNames(), (std::vector<std::string>{"First", "Second"}));
  EXPECT_TRUE(standin::ui::Failures().empty());
}

}  // namespace
}  // namespace schemoratest
