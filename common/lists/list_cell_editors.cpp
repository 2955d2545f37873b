// In-place editors of the report lists: a popup window over a cell of the current row holding a
// drop-down or an edit box, with its own message loop that returns when the popup is gone. The
// key that left the editor (Enter or Down, Up) is posted to the list, so that the list moves its
// selection and the dialog can open the editor again on the next row.
#include <stdio.h>
#include <string.h>

#include <string>

#include <drawcore.h>

#include "common/base/combo_history.h"
#include "common/base/module_state.h"
#include "common/lists/list_editors.h"
#include "common/lists/list_internal.h"

namespace {

constexpr char kComboClass[] = "ListControlComboWnd";
constexpr char kTextClass[] = "ListControlTextWnd";
constexpr int kEditBoxId = 1000;
constexpr UINT kClosePopup = WM_USER;
constexpr uint8_t kNothingChosen = 255;

// The library's one editor.
struct EditorState {
  HWND popup = nullptr;
  HWND child = nullptr;
  bool running = false;
  uint8_t chosen = kNothingChosen;
  // The remembered-list drop-down: the text picked with keys or the mouse.
  bool iniCombo = false;
  bool picked = false;
  std::string pickedText;
  // The text editors.
  HWND owner = nullptr;
  int mirrorId = 0;
  bool mirror = false;
  int maxLength = 0;
  char* buffer = nullptr;
};

EditorState& Editor() {
  static EditorState state;
  return state;
}

struct EditorClass {
  const char* name;
  WNDPROC proc;
  HINSTANCE instance = nullptr;
  bool registered = false;
};

HINSTANCE ModuleResourceInstance() {
  const common::ModuleState& m = common::Module();
  return m.resources ? m.resources : m.instance;
}

// Registers the popup class once per library; a failed registration is retried once after
// unregistering the name. False (with the system's message) when both fail.
bool EnsureClass(EditorClass& cls, HWND owner) {
  if (cls.registered) return true;
  WNDCLASSA wc;
  memset(&wc, 0, sizeof wc);
  wc.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_SAVEBITS;
  wc.lpfnWndProc = cls.proc;
  wc.hInstance = ModuleResourceInstance();
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
  wc.lpszClassName = cls.name;
  if (!RegisterClassA(&wc)) {
    UnregisterClassA(cls.name, wc.hInstance);
    if (!RegisterClassA(&wc)) {
      std::string caption = std::string("Create ") + cls.name;
      BaseMessageBox(owner, "Window create ERROR!!!", caption.c_str(), 16);
      return false;
    }
  }
  cls.instance = wc.hInstance;
  cls.registered = true;
  return true;
}

int ChildCommand(WPARAM wParam) { return HIWORD(wParam); }

// What both popups do alike: closing on kClosePopup, ending the editor's loop when destroyed,
// and painting nothing of their own.
LRESULT PopupLifecycle(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  EditorState& e = Editor();
  switch (message) {
    case kClosePopup: DestroyWindow(hwnd); return 0;
    case WM_DESTROY:
      e.running = false;
      if (e.popup == hwnd) e.popup = nullptr;
      return 0;
    case WM_PAINT: ValidateRect(hwnd, nullptr); return 0;
    default: return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

LRESULT CALLBACK ComboPopupProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  EditorState& e = Editor();
  switch (message) {
    case WM_KEYDOWN:
      if (wParam == VK_RETURN || wParam == VK_ESCAPE || wParam == VK_UP || wParam == VK_DOWN)
        PostMessageA(hwnd, kClosePopup, 0, 0);
      return 0;
    case WM_COMMAND:
      if (LOWORD(wParam) != kListComboEditId) break;
      if (ChildCommand(wParam) == CBN_SELCHANGE) {
        HWND combo = reinterpret_cast<HWND>(lParam);
        int selection = static_cast<int>(SendMessageA(combo, CB_GETCURSEL, 0, 0));
        if (e.iniCombo) {
          // A choice made with the mouse counts once the list closes.
          char text[1024] = {0};
          LRESULT length = SendMessageA(combo, CB_GETLBTEXTLEN, selection, 0);
          if (selection >= 0 && length >= 0 && length < static_cast<LRESULT>(sizeof text)) {
            SendMessageA(combo, CB_GETLBTEXT, selection, reinterpret_cast<LPARAM>(text));
            e.picked = true;
            e.pickedText = text;
          }
        } else {
          e.chosen = static_cast<uint8_t>(selection);
          PostMessageA(hwnd, kClosePopup, 0, 0);
        }
      } else if (ChildCommand(wParam) == CBN_KILLFOCUS || ChildCommand(wParam) == CBN_CLOSEUP) {
        PostMessageA(hwnd, kClosePopup, 0, 0);
      }
      return 0;
    default: break;
  }
  return PopupLifecycle(hwnd, message, wParam, lParam);
}

// Copies the edit box's text into the caller's buffer (and the mirror control).
void MirrorEditText(HWND edit) {
  EditorState& e = Editor();
  if (!e.buffer) return;
  GetWindowTextA(edit, e.buffer, e.maxLength + 1);
  if (e.mirrorId > 0) SetDlgItemTextA(e.owner, e.mirrorId, e.buffer);
}

LRESULT CALLBACK TextPopupProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  EditorState& e = Editor();
  switch (message) {
    case WM_COMMAND:
      if (LOWORD(wParam) != kEditBoxId) break;
      if (ChildCommand(wParam) == EN_CHANGE && e.mirror) MirrorEditText(reinterpret_cast<HWND>(lParam));
      // The edit box loses the focus when the user clicks elsewhere and when it is destroyed.
      if (ChildCommand(wParam) == EN_KILLFOCUS) PostMessageA(hwnd, kClosePopup, 0, 0);
      return 0;
    default: break;
  }
  return PopupLifecycle(hwnd, message, wParam, lParam);
}

EditorClass& ComboClass() {
  static EditorClass cls{kComboClass, ComboPopupProc};
  return cls;
}

EditorClass& TextClass() {
  static EditorClass cls{kTextClass, TextPopupProc};
  return cls;
}

// The cell of `column` in the current row: its left edge and width in list client coordinates,
// and the row's label rectangle. The descriptor's current widths are refreshed from the list.
struct Cell {
  RECT row;
  int left;
  int width;
};

bool CurrentRowCell(HWND list, ListControlDesc* desc, int column, Cell* cell) {
  if (!list || !desc || column < 0 || column >= common::lists::ColumnsOf(desc)) return false;
  if (!ListView_GetItemRect(list, desc->current_item, &cell->row, LVIR_LABEL)) return false;
  int x = 0;
  for (int i = 0; i < common::lists::ColumnsOf(desc); ++i) {
    desc->current_widths[i] = ListView_GetColumnWidth(list, i);
    if (i < column) x += desc->current_widths[i];
  }
  cell->left = cell->row.left + x;
  cell->width = desc->current_widths[column];
  return true;
}

// The popup at a list client position, moved left by the dialog frame and one pixel and up by one.
HWND CreatePopup(const EditorClass& cls, HWND list, int x, int y, int width, int height) {
  POINT at = {x, y};
  ClientToScreen(list, &at);
  return CreateWindowExA(0, cls.name, "", WS_POPUP | WS_VISIBLE | WS_BORDER,
                         at.x - GetSystemMetrics(SM_CXDLGFRAME) - 1, at.y - 1, width, height, list, nullptr,
                         cls.instance, nullptr);
}

HFONT DialogFont(HWND dialog) { return reinterpret_cast<HFONT>(SendMessageA(dialog, WM_GETFONT, 0, 0)); }

void CloseEditorWindows() {
  EditorState& e = Editor();
  if (e.child && IsWindow(e.child)) DestroyWindow(e.child);
  if (e.popup && IsWindow(e.popup)) DestroyWindow(e.popup);
}

// Runs the editor's message loop until its popup is gone. Key downs for the popup or its
// control (or the control's own children, such as the edit part of an editable drop-down) go to
// onKey before they are dispatched.
template <class OnKey>
void RunEditorLoop(OnKey onKey) {
  EditorState& e = Editor();
  e.running = true;
  MSG msg;
  while (e.running && e.popup && IsWindow(e.popup)) {
    if (!GetMessageA(&msg, nullptr, 0, 0)) {
      // WM_QUIT belongs to the loop outside.
      PostQuitMessage(static_cast<int>(msg.wParam));
      CloseEditorWindows();
      break;
    }
    bool ours = msg.hwnd && (msg.hwnd == e.popup || msg.hwnd == e.child || IsChild(e.child, msg.hwnd));
    if (msg.message == WM_KEYDOWN && ours) onKey(static_cast<int>(msg.wParam));
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  e.running = false;
  e.popup = nullptr;
  e.child = nullptr;
}

// Leaving an editor with Enter, Down or Up: the key goes to the list and becomes the
// continuation key unless the row is the last (first) one.
void LeaveWithKey(HWND list, int key, int row, int rowCount, int* continuationKey) {
  PostMessageA(list, WM_KEYDOWN, static_cast<WPARAM>(key), 0);
  bool more = key == VK_UP ? row > 0 : row < rowCount - 1;
  if (continuationKey && more) *continuationKey = key;
}

int KeyDirection(int key) { return key == VK_UP ? VK_UP : VK_DOWN; }

HWND CreateCombo(HWND popup, DWORD style, int width, int height) {
  return CreateWindowExA(0, "COMBOBOX", "", WS_VISIBLE | WS_CHILD | WS_BORDER | WS_VSCROLL | style, 0, 0, width,
                         height, popup, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kListComboEditId)),
                         ComboClass().instance, nullptr);
}

// The text editors share everything but the edit box's place and what their keys do.
void RunTextEditor(HWND dialog, HWND list, ListControlDesc* desc, int column, char* buffer, int maxLength,
                   int mirrorId, int* continuationKey, int selectAll, HFONT font, int lineIndex) {
  bool lineMode = lineIndex >= 0;
  if (continuationKey) *continuationKey = 0;
  EditorState& e = Editor();
  if (!buffer || !EnsureClass(TextClass(), dialog)) return;
  CloseEditorWindows();
  Cell cell;
  if (!CurrentRowCell(list, desc, column, &cell)) return;
  int top = lineMode ? cell.row.top + 14 * lineIndex : cell.row.top;
  int height = lineMode ? 15 : cell.row.bottom - cell.row.top;
  e.popup = CreatePopup(TextClass(), list, cell.left, top, cell.width + 2, height + 2);
  if (!e.popup) return;
  e.child = CreateWindowExA(0, "EDIT", buffer, WS_VISIBLE | WS_CHILD | WS_BORDER | ES_AUTOHSCROLL, 0, 0, cell.width,
                            height, e.popup, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kEditBoxId)),
                            TextClass().instance, nullptr);
  if (!e.child) {
    CloseEditorWindows();
    e.popup = nullptr;
    return;
  }
  std::string initial(buffer, strnlen(buffer, static_cast<size_t>(maxLength < 0 ? 0 : maxLength) + 1));
  SendMessageA(e.child, WM_SETFONT, reinterpret_cast<WPARAM>(font ? font : DialogFont(dialog)), 0);
  SendMessageA(e.child, EM_LIMITTEXT, static_cast<WPARAM>(maxLength), 0);
  int length = GetWindowTextLengthA(e.child);
  if (selectAll) SendMessageA(e.child, EM_SETSEL, 0, -1);
  else SendMessageA(e.child, EM_SETSEL, static_cast<WPARAM>(length), length);
  SetFocus(e.child);
  e.owner = dialog;
  e.mirrorId = mirrorId;
  e.maxLength = maxLength;
  e.buffer = buffer;
  e.mirror = true;
  int row = desc->current_item;
  int rowCount = desc->item_count;
  RunEditorLoop([&](int key) {
    if (key == VK_RETURN || key == VK_DOWN || key == VK_UP) {
      GetWindowTextA(e.child, buffer, maxLength + 1);
      e.mirror = false;
      DestroyWindow(e.child);
      if (!lineMode) LeaveWithKey(list, KeyDirection(key), row, rowCount, continuationKey);
    } else if (key == VK_ESCAPE) {
      e.mirror = false;
      DestroyWindow(e.child);
      snprintf(buffer, static_cast<size_t>(maxLength) + 1, "%s", initial.c_str());
      if (mirrorId > 0) SetDlgItemTextA(dialog, mirrorId, buffer);
    } else {
      return;
    }
    PostMessageA(e.popup, kClosePopup, 0, 0);
  });
  e.mirror = false;
  e.buffer = nullptr;
}

}  // namespace

int ListControlComboEdit(HWND dialog, HWND list, ListControlDesc* desc, int column, int currentChoice,
                         const char* text1, const char* text2, const char* text3, const char* text4,
                         const char* text5, int* continuationKey) {
  EditorState& e = Editor();
  e.chosen = kNothingChosen;
  e.iniCombo = false;
  if (continuationKey) *continuationKey = 0;
  if (!EnsureClass(ComboClass(), dialog)) return kNothingChosen;
  CloseEditorWindows();
  Cell cell;
  if (!CurrentRowCell(list, desc, column, &cell)) return kNothingChosen;
  int width = cell.width < 120 ? 120 : cell.width;
  int rowHeight = cell.row.bottom - cell.row.top;
  e.popup = CreatePopup(ComboClass(), list, cell.left, cell.row.top, width + 2, rowHeight + 6);
  if (!e.popup) return kNothingChosen;
  e.child = CreateCombo(e.popup, CBS_DROPDOWNLIST, width, rowHeight + 150);
  if (!e.child) {
    CloseEditorWindows();
    e.popup = nullptr;
    return kNothingChosen;
  }
  SendMessageA(e.child, WM_SETFONT, reinterpret_cast<WPARAM>(DialogFont(dialog)), 0);
  for (const char* text : {text1, text2, text3, text4, text5})
    if (text) SendMessageA(e.child, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  SendMessageA(e.child, CB_SETCURSEL, static_cast<WPARAM>(currentChoice), 0);
  SetFocus(e.child);
  SendMessageA(e.child, CB_SHOWDROPDOWN, TRUE, 0);
  int row = desc->current_item;
  int rowCount = desc->item_count;
  RunEditorLoop([&](int key) {
    if (key == VK_RETURN || key == VK_DOWN || key == VK_UP) {
      e.chosen = static_cast<uint8_t>(SendMessageA(e.child, CB_GETCURSEL, 0, 0));
      CloseEditorWindows();
      LeaveWithKey(list, KeyDirection(key), row, rowCount, continuationKey);
    } else if (key == VK_ESCAPE) {
      CloseEditorWindows();
    }
  });
  return e.chosen;
}

int ListControlComboEditIni(HWND dialog, HWND list, int x, int y, int width, int bottom, char* buffer,
                            int bufferSize, const char* section, const char* keyPrefix, const char* iniPath,
                            int rowIndex, int rowCount, int* continuationKey, int dropHeight) {
  EditorState& e = Editor();
  e.iniCombo = true;
  e.picked = false;
  e.pickedText.clear();
  if (continuationKey) *continuationKey = 0;
  if (!buffer || bufferSize < 1 || !EnsureClass(ComboClass(), dialog)) return 0;
  CloseEditorWindows();
  int rowHeight = bottom - y;
  e.popup = CreatePopup(ComboClass(), list, x, y, width + 2, rowHeight + 6);
  if (!e.popup) return 0;
  e.child = CreateCombo(e.popup, CBS_DROPDOWN | CBS_SORT | CBS_AUTOHSCROLL, width, rowHeight + dropHeight);
  if (!e.child) {
    CloseEditorWindows();
    e.popup = nullptr;
    return 0;
  }
  SendMessageA(e.child, WM_SETFONT, reinterpret_cast<WPARAM>(DialogFont(dialog)), 0);
  SendMessageA(e.child, CB_LIMITTEXT, static_cast<WPARAM>(bufferSize - 1), 0);
  LoadComboHistoryKey(e.popup, kListComboEditId, section, keyPrefix, iniPath);
  std::string current(buffer, strnlen(buffer, static_cast<size_t>(bufferSize)));
  SetWindowTextA(e.child, current.c_str());
  SetFocus(e.child);
  SendMessageA(e.child, CB_SHOWDROPDOWN, TRUE, 0);
  RunEditorLoop([&](int key) {
    if (key == VK_RETURN || key == VK_DOWN || key == VK_UP) {
      int selection = static_cast<int>(SendMessageA(e.child, CB_GETCURSEL, 0, 0));
      char text[1024] = {0};
      LRESULT length = SendMessageA(e.child, CB_GETLBTEXTLEN, selection, 0);
      if (selection >= 0 && length >= 0 && length < static_cast<LRESULT>(sizeof text)) {
        SendMessageA(e.child, CB_GETLBTEXT, selection, reinterpret_cast<LPARAM>(text));
        e.picked = true;
        e.pickedText = text;
      }
      CloseEditorWindows();
      LeaveWithKey(list, KeyDirection(key), rowIndex, rowCount, continuationKey);
    } else if (key == VK_ESCAPE) {
      e.picked = false;
      CloseEditorWindows();
    }
  });
  e.iniCombo = false;
  if (!e.picked || e.pickedText == current) return 0;
  memset(buffer, 0, static_cast<size_t>(bufferSize));
  snprintf(buffer, static_cast<size_t>(bufferSize), "%s", e.pickedText.c_str());
  return 1;
}

void ListControlTextEdit(HWND dialog, HWND list, ListControlDesc* desc, int column, char* buffer, int maxLength,
                         int mirrorId, int* continuationKey, int selectAll, HFONT font) {
  RunTextEditor(dialog, list, desc, column, buffer, maxLength, mirrorId, continuationKey, selectAll, font, -1);
}

void ListControlLineEdit(HWND dialog, HWND list, ListControlDesc* desc, int column, char* buffer, int maxLength,
                         int mirrorId, int lineIndex, int selectAll, HFONT font) {
  RunTextEditor(dialog, list, desc, column, buffer, maxLength, mirrorId, nullptr, selectAll, font,
                lineIndex < 0 ? 0 : lineIndex);
}

int ListControlComboEditCell(HWND dialog, HWND list, int row, int column, char* buffer, int bufferSize,
                             const char* section, const char* userSettingsFile, int rowCount, int* continuationKey,
                             int dropHeight) {
  RECT bounds{};
  if (!list || row < 0 || column < 0 || !ListView_GetItemRect(list, row, &bounds, LVIR_BOUNDS)) return 0;
  int x = bounds.left;
  for (int c = 0; c < column; ++c) x += ListView_GetColumnWidth(list, c);
  char path[MAX_PATH] = "";
  common::InstallRootPath((std::string("ZarvoWin32\\UserSettings\\") + userSettingsFile).c_str(), path, sizeof path);
  return ListControlComboEditIni(dialog, list, x, bounds.top, ListView_GetColumnWidth(list, column), bounds.bottom,
                                 buffer, bufferSize, section, "Modul", path, row, rowCount, continuationKey, dropHeight);
}
