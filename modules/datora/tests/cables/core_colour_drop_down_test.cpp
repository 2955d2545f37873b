// The drop-down of a core row (a double click in its button column): the colour names of
// "CoreColor.ini" sorted, the choice taken into the row, Down walking on to the next row with the
// drop-down opened there again, Escape leaving a row as it was.
#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include <windows.h>

#include <commctrl.h>

#include "cable_fixture.h"

namespace datoratest {
namespace {

using namespace cabletest;

// Steps that run inside the drop-down's own message loop, posted one after the other to a window
// of the test's; a step that finds no drop-down open waits for the next one.
std::deque<std::function<void()>>& Steps() {
  static std::deque<std::function<void()>> steps;
  return steps;
}
HWND g_stepWindow = nullptr;
int g_waits = 0;

HWND DropDownCombo() {
  for (HWND w = FindWindowExA(nullptr, nullptr, "ListControlComboWnd", nullptr); w;
       w = FindWindowExA(nullptr, w, "ListControlComboWnd", nullptr))
    if (HWND child = GetWindow(w, GW_CHILD)) return child;
  return nullptr;
}

LRESULT CALLBACK StepProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_APP) return DefWindowProcA(window, message, wParam, lParam);
  if (Steps().empty()) return 0;
  if (!DropDownCombo()) {
    // Later, once the drop-down is open; a drop-down that never comes drops the steps.
    if (++g_waits < 200) PostMessageA(window, WM_APP, 0, 0);
    else Steps().clear();
    return 0;
  }
  g_waits = 0;
  std::function<void()> step = Steps().front();
  Steps().pop_front();
  step();
  // One step at a time: the next is posted behind what this one posted.
  if (!Steps().empty()) PostMessageA(window, WM_APP, 0, 0);
  return 0;
}

void InDropDown(std::function<void()> step) {
  const bool first = Steps().empty();
  Steps().push_back(std::move(step));
  if (first) PostMessageA(g_stepWindow, WM_APP, 0, 0);
}

void PressInDropDown(int key) {
  InDropDown([key] {
    HWND combo = DropDownCombo();
    HWND edit = GetWindow(combo, GW_CHILD);
    PostMessageA(edit ? edit : combo, WM_KEYDOWN, static_cast<WPARAM>(key), 0);
  });
}

class CoreColourDropDownTest : public CableEditorTest {
 public:
  void SetUp() override {
    CableEditorTest::SetUp();
    WNDCLASSA wc = {};
    wc.lpfnWndProc = StepProc;
    wc.lpszClassName = "CoreColourSteps";
    RegisterClassA(&wc);
    g_stepWindow = CreateWindowExA(0, "CoreColourSteps", "", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    Steps().clear();
  }
  void TearDown() override {
    DestroyWindow(g_stepWindow);
    Steps().clear();
    CableEditorTest::TearDown();
  }
};

TEST_F(CoreColourDropDownTest, AChoiceFillsTheRowAndDownOpensTheNextOne) {
  root->WriteFile("ZarvoWin32/UserSettings/CoreColor.ini", "[CoreColor]\r\nModul0=piros\r\nModul1=barna\r\n");
  BuildType({"3x1"});
  std::vector<std::string> shown;
  int rowOfSecond = -1;
  bool okAfter = false;
  standin::ui::AnswerNextDialog("KabelekBox", IDOK, {ClickOn(32101)});
  standin::ui::AnswerNextDialog(
      "CableCoreColorBox", IDOK,
      {RunCode([&](HWND dialog) {
         InDropDown([&] {
           HWND combo = DropDownCombo();
           for (LRESULT i = 0; i < SendMessageA(combo, CB_GETCOUNT, 0, 0); ++i) {
             char text[32] = {0};
             SendMessageA(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
             shown.push_back(text);
           }
           SendMessageA(combo, CB_SETCURSEL, 1, 0);
         });
         PressInDropDown(VK_DOWN);
         InDropDown([&] { rowOfSecond = datora::CoreColours().current; });
         PressInDropDown(VK_ESCAPE);
         HWND list = GetDlgItem(dialog, 32101);
         RECT row = {};
         row.left = LVIR_BOUNDS;
         SendMessageA(list, LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&row));
         // The button column of row 1, behind the label and name columns.
         const int buttonLeft = static_cast<int>(SendMessageA(list, LVM_GETCOLUMNWIDTH, 0, 0) +
                                                 SendMessageA(list, LVM_GETCOLUMNWIDTH, 1, 0));
         SendMessageA(list, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(buttonLeft + 5, row.top + 2));
       }),
       RunCode([&](HWND dialog) { okAfter = Enabled(dialog, IDOK); })});
  ASSERT_EQ(datora::OpenStoreByScope(mainWindow, 7), 1);
  EXPECT_EQ(shown, (std::vector<std::string>{"barna", "piros"})) << "the colour list, sorted";
  EXPECT_EQ(rowOfSecond, 1) << "Down moved to row 2 and opened its drop-down";
  EXPECT_TRUE(okAfter);
  OpenForReading();
  const CableTypeRecord r = StoredRecord(1);
  EXPECT_STREQ(r.cores[0][0], "piros");
  EXPECT_EQ(r.cores[1][0][0], 0) << "Escape left row 2 as it was";
  EXPECT_TRUE(standin::ui::Failures().empty());
}

}  // namespace
}  // namespace datoratest
