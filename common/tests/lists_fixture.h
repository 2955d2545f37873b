// The setting of the list tests: the module fixture, the framework's resource script (with a few
// column titles of the tests) loaded as the module's resource library, the per-user settings
// folder, and a modeless dialog with an owner-drawn report list whose WM_NOTIFY goes through the
// common handler into recording callbacks and whose rows answer display-info requests with
// "r<row> c<column>" (or a text a test sets).
#pragma once

#include <stdio.h>
#include <string.h>

#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <commctrl.h>
#include <standin/display_list.h>
#include <standin/resources.h>
#include <standin/user_internal.h>

#include <testsupport/module_fixture.h>

#include "common/lists/list_control.h"

namespace liststest {

constexpr int kListId = 2025;
constexpr int kMirrorId = 15050;

// What the list callbacks saw, in order ("select 3", "delete", "double", ...).
inline std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}
inline ListControlDesc*& NotifiedDesc() {
  static ListControlDesc* desc = nullptr;
  return desc;
}
inline int& DragAllowed() {
  static int allowed = 0;
  return allowed;
}
inline std::map<std::pair<int, int>, std::string>& CellTexts() {
  static std::map<std::pair<int, int>, std::string> texts;
  return texts;
}
// Extra handling of the dialog's messages (the editors' tests reopen editors from here).
inline std::function<void(HWND, UINT, WPARAM, LPARAM)>& DialogHook() {
  static std::function<void(HWND, UINT, WPARAM, LPARAM)> hook;
  return hook;
}

inline void OnSelect(HWND, LPARAM data) { Log().push_back("select " + std::to_string(static_cast<long>(data))); }
inline void OnDelete(HWND) { Log().push_back("delete"); }
inline void OnInsert(HWND) { Log().push_back("insert"); }
inline void OnDouble(HWND) { Log().push_back("double"); }
inline void OnRight(HWND) { Log().push_back("right"); }

inline INT_PTR CALLBACK ListDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (DialogHook()) DialogHook()(dialog, message, wParam, lParam);
  if (message != WM_NOTIFY) return FALSE;
  NMHDR* nm = reinterpret_cast<NMHDR*>(lParam);
  if (nm->code == LVN_GETDISPINFOA) {
    static char text[260];
    NMLVDISPINFOA* info = reinterpret_cast<NMLVDISPINFOA*>(lParam);
    auto it = CellTexts().find({info->item.iItem, info->item.iSubItem});
    if (it != CellTexts().end()) snprintf(text, sizeof text, "%s", it->second.c_str());
    else snprintf(text, sizeof text, "r%d c%d", info->item.iItem, info->item.iSubItem);
    info->item.pszText = text;
    return TRUE;
  }
  if (NotifiedDesc())
    ListControlNotify(dialog, static_cast<int>(nm->idFrom), nm, NotifiedDesc(), OnSelect, OnDelete, OnInsert,
                      OnDouble, OnRight, DragAllowed());
  return TRUE;
}

// The framework's resource script "common/res/Common.rc" of the source tree (found from this
// file's own place when the test environment does not name the source tree).
inline std::string FrameworkResourceScript() {
  std::string source = testsupport::SourceDir();
  if (source.empty()) {
    std::string here = __FILE__;
    size_t at = here.rfind("/common/tests/");
    if (at != std::string::npos) source = here.substr(0, at);
  }
  return source + "/common/res/Common.rc";
}

// The first drawing operation of a kind, null when there is none.
inline const standin::gdi::DrawOp* FirstOf(const standin::gdi::DisplayList& painting, standin::gdi::Call call) {
  for (const standin::gdi::DrawOp& op : painting.ops)
    if (op.call == call) return &op;
  return nullptr;
}

inline std::vector<COLORREF> TextColours(const standin::gdi::DisplayList& painting) {
  std::vector<COLORREF> colours;
  for (const standin::gdi::DrawOp& op : painting.ops)
    if (op.call == standin::gdi::Call::DrawText) colours.push_back(op.textColor);
  return colours;
}

// The draw-item record of a list row drawn into dc (row rectangle 20 .. 36 from the left).
inline DRAWITEMSTRUCT RowItem(HWND list, HDC dc, int row, LPARAM data, UINT state, int width) {
  DRAWITEMSTRUCT d;
  memset(&d, 0, sizeof d);
  d.CtlType = ODT_LISTVIEW;
  d.CtlID = static_cast<UINT>(GetDlgCtrlID(list));
  d.itemID = static_cast<UINT>(row);
  d.itemState = state;
  d.hwndItem = list;
  d.hDC = dc;
  d.rcItem = RECT{0, 20, width, 36};
  d.itemData = static_cast<ULONG_PTR>(data);
  return d;
}

class ListsFixture : public testsupport::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    InitCommonControls();
    Log().clear();
    CellTexts().clear();
    NotifiedDesc() = nullptr;
    DragAllowed() = 0;
    DialogHook() = nullptr;
    CreateDirectoryA("C:\\ZarvoWin32", nullptr);
    CreateDirectoryA("C:\\ZarvoWin32\\UserSettings", nullptr);
    CreateDirectoryA("C:\\ZarvoWin32\\Strovan", nullptr);
    std::ifstream in(FrameworkResourceScript(), std::ios::binary);
    ASSERT_TRUE(in.good()) << FrameworkResourceScript();
    std::stringstream script;
    script << in.rdbuf();
    script << "\nSTRINGTABLE\nBEGIN\n  990 \"Nr\"\n  991 \"Name\"\n  992 \"Text\"\n"
              "  500 \"First\"\n  501 \"Second\"\n  510 \"Tip one\"\n  511 \"Tip two\"\nEND\n"
              "TreeOne BITMAP 16, 16\nTreeTwo BITMAP 16, 16\n";
    root->WriteFile("ZarvoWin32/Strovan/ListsTestHunRc.dll", script.str());
    resources = LoadLibraryA("C:\\ZarvoWin32\\Strovan\\ListsTestHunRc.dll");
    ASSERT_NE(resources, nullptr);
    common::Module().resources = resources;
  }

  void TearDown() override {
    DialogHook() = nullptr;
    NotifiedDesc() = nullptr;
    if (dialog) DestroyWindow(dialog);
    common::Module().resources = nullptr;
    if (resources) FreeLibrary(resources);
    for (int key : {VK_CONTROL, VK_SHIFT}) standin::user::SetKeyDown(key, false);
    ModuleFixture::TearDown();
  }

  // One control of a dialog built in a test (dialog units).
  static standin::res::DialogItem Control(const char* className, int id, DWORD style, int x, int y, int cx, int cy,
                                          const char* text = "") {
    standin::res::DialogItem item;
    item.className = className;
    item.id = id;
    item.style = WS_CHILD | style;
    item.x = x;
    item.y = y;
    item.cx = cx;
    item.cy = cy;
    item.text = text;
    return item;
  }

  // A modeless popup dialog of 300 x 200 dialog units with the given controls, owned by the
  // host window; it becomes the fixture's dialog.
  HWND MakeDialog(const std::vector<standin::res::DialogItem>& items) {
    standin::res::DialogTemplate t;
    t.name = "ListsTest";
    t.style = WS_POPUP | WS_VISIBLE;
    t.cx = 300;
    t.cy = 200;
    t.items = items;
    dialog = standin::ui::CreateDialogFromTemplate(t, nullptr, mainWindow, ListDialogProc, 0);
    return dialog;
  }

  // The list (200 x 102 dialog units: a 20-pixel header and 9 rows of 16 pixels) and a hidden
  // mirror edit.
  HWND MakeListDialog(int listId = kListId, DWORD extraStyle = 0) {
    return MakeDialog({Control(WC_LISTVIEWA, listId,
                               WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_OWNERDRAWFIXED | extraStyle, 0, 0, 200, 102),
                       Control("EDIT", kMirrorId, ES_AUTOHSCROLL, 0, 150, 50, 12)});
  }

  static ListControlDesc Descriptor(const char* section, int columns, int firstTitle = 990,
                                    int controlId = kListId) {
    ListControlDesc d;
    memset(&d, 0, sizeof d);
    snprintf(d.section, sizeof d.section, "%s", section);
    d.column_count = columns;
    d.current_item = -1;
    d.first_title_id = firstTitle;
    d.control_id = controlId;
    for (int i = 0; i < kListMaxColumns; ++i) d.saved_widths[i] = 40 + i;
    return d;
  }

  // Handles every message waiting in the queue.
  static void Pump() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  }

  static std::string UserListValue(const char* section, const char* key) {
    char value[64] = {0};
    GetPrivateProfileStringA(section, key, "<none>", value, sizeof value,
                             "C:\\ZarvoWin32\\UserSettings\\UserList.ini");
    return value;
  }

  static int RowAtTop(HWND list) { return ListView_GetTopIndex(list); }

  static bool Selected(HWND list, int row) {
    return (ListView_GetItemState(list, row, LVIS_SELECTED) & LVIS_SELECTED) != 0;
  }

  HINSTANCE resources = nullptr;
  HWND dialog = nullptr;
};

}  // namespace liststest
