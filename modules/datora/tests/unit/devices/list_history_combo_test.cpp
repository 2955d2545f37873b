// The in-place history combo over a list row: Escape and the cell's own text change nothing, a
// picked text replaces it, Enter or Down go on to the next row (and post the key to the list)
// unless the row is the last, Up to the row above; a narrow column still gets a 90-pixel combo.
#include <gtest/gtest.h>

#include <commctrl.h>

#include "devices/list_history_combo.h"
#include "devices_fixture.h"

namespace datoratest {
namespace {

class ListHistoryComboTest : public DevicesFixture {
 protected:
  void SetUp() override {
    DevicesFixture::SetUp();
    root->WriteFile("ZarvoWin32/UserSettings/DeviceAttributes.Ini",
                    "[ExtendedAttributes]\r\nModul0=Gy\xe1rt\xf3\r\nModul1=Sz\xedn\r\n");
    list_ = CreateWindowExA(0, "SysListView32", "", WS_CHILD | WS_VISIBLE | LVS_REPORT, 10, 10, 200, 120, mainWindow,
                            reinterpret_cast<HMENU>(1615), nullptr, nullptr);
    LVCOLUMNA column = {};
    column.mask = LVCF_WIDTH;
    column.cx = 60;
    SendMessageA(list_, LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&column));
    desc_.control_id = 1615;
  }
  void TearDown() override {
    datora::SetHistoryComboOpenedHook(nullptr);
    DestroyWindow(list_);
    DevicesFixture::TearDown();
  }
  // Runs the combo on row `row` of three; `act` gets the popup and combo.
  int Run(int row, char* text, int* direction, std::function<void(HWND, HWND)> act) {
    ListControlResetItems(list_, &desc_, 3, row);
    datora::SetHistoryComboOpenedHook(std::move(act));
    return datora::ListControlHistoryComboEdit(mainWindow, list_, &desc_, direction, 0, 60, "ExtendedAttributes",
                                               "DeviceAttributes.Ini", text, 36, 0);
  }
  bool ListGotKey(WPARAM key) {
    MSG msg;
    bool found = false;
    while (PeekMessageA(&msg, list_, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE)) found = found || msg.wParam == key;
    return found;
  }
  HWND list_ = nullptr;
  ListControlDesc desc_ = {"KeszulekJellemzo", 0, 1, 0, 0, 20694, 1615, {0}, {60}, {60}};
};

void Pick(HWND combo, const char* text, WPARAM key) {
  const LRESULT row = SendMessageA(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text));
  SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(row), 0);
  PostMessageA(combo, WM_KEYDOWN, key, 0);
}

TEST_F(ListHistoryComboTest, EscapeAndTheSameTextChangeNothing) {
  char text[36] = "Sz\xedn";
  int direction = -1;
  int width = 0;
  EXPECT_EQ(Run(0, text, &direction, [&](HWND popup, HWND combo) {
              RECT r;
              GetWindowRect(combo, &r);
              width = r.right - r.left;
              PostMessageA(combo, WM_KEYDOWN, VK_ESCAPE, 0);
              (void)popup;
            }),
            0);
  EXPECT_STREQ(text, "Sz\xedn");
  EXPECT_EQ(direction, 0);
  EXPECT_EQ(width, 90) << "a narrow column still gets 90 pixels";
  EXPECT_EQ(Run(0, text, &direction, [](HWND, HWND combo) { Pick(combo, "Sz\xedn", VK_RETURN); }), 0);
}

TEST_F(ListHistoryComboTest, DownMovesOnExceptOnTheLastRowAndUpGoesBack) {
  char text[36] = "";
  int direction = -1;
  EXPECT_EQ(Run(0, text, &direction, [](HWND, HWND combo) { Pick(combo, "Gy\xe1rt\xf3", VK_DOWN); }), 1);
  EXPECT_STREQ(text, "Gy\xe1rt\xf3");
  EXPECT_EQ(direction, 40);
  EXPECT_TRUE(ListGotKey(VK_DOWN));
  EXPECT_EQ(Run(2, text, &direction, [](HWND, HWND combo) { Pick(combo, "Sz\xedn", VK_DOWN); }), 1);
  EXPECT_EQ(direction, 0) << "no row after the last";
  ListGotKey(VK_DOWN);
  EXPECT_EQ(Run(1, text, &direction, [](HWND, HWND combo) { Pick(combo, "Gy\xe1rt\xf3", VK_UP); }), 1);
  EXPECT_EQ(direction, 38);
  EXPECT_TRUE(ListGotKey(VK_UP));
}

}  // namespace
}  // namespace datoratest
