// The element tool's frame (see element_tool_frame.h).
#include "libs/elementtool/element_tool_frame.h"

#include <stdint.h>
#include <string.h>

#include <commctrl.h>
#include <drawcore.h>

#include "common/base/module_state.h"
#include "records/appl_dll_vez_mu.h"

namespace elementtool {

namespace {

constexpr int kToolCursorOffset = 4;

struct ListDefaults {
  const char* section;
  int columns;
  int firstTitle;
  int controlId;
  int alignments[5];
  int widths[7];
};

// The built-in descriptors of the five lists.
const ListDefaults kDefaults[kToolListCount] = {
    {"AttributsTools", 2, 14001, kMainListId, {0, 0}, {80, 174}},
    {"PointsTools", 7, 14011, kSecondListId, {0, 0, 0, 0, 0}, {22, 44, 44, 50, 38, 38, 40}},
    {"GeometriaTools", 2, 14021, kSecondListId, {0, 0}, {94, 160}},
    {"LogGeometriaTools", 3, 14021, kSecondListId, {0, 0, 1}, {94, 100, 60}},
    {"LogPointsTools", 5, 14031, kSecondListId, {1, 0, 0, 1, 1}, {38, 47, 47, 61, 61}},
    {"AttributsToolsT", 2, 14001, kMainListId, {0, 0}, {80, 174}},
    {"GeometriaToolsT", 2, 14021, kSecondListId, {0, 0}, {94, 160}},
};

ListControlDesc Descriptor(const ListDefaults& d) {
  ListControlDesc desc{};
  strncpy(desc.section, d.section, sizeof desc.section - 1);
  desc.column_count = d.columns;
  desc.current_item = -1;
  desc.first_title_id = d.firstTitle;
  desc.control_id = d.controlId;
  for (int i = 0; i < d.columns && i < 5; ++i) desc.alignments[i] = d.alignments[i];
  for (int i = 0; i < d.columns && i < 7; ++i) desc.saved_widths[i] = desc.current_widths[i] = d.widths[i];
  return desc;
}

struct FrameState {
  ListControlDesc lists[kToolListCount];
  int32_t builtIn[kToolListCount][kListMaxColumns] = {};
  bool builtInSaved = false;
  HBRUSH brush = nullptr;
  HWND subDialog = nullptr;
  FrameState() {
    for (int i = 0; i < kToolListCount; ++i) lists[i] = Descriptor(kDefaults[i]);
  }
};

FrameState& Frame() {
  static FrameState state;
  return state;
}

int Clamped(int which) { return which < 0 ? 0 : which >= kToolListCount ? kToolListCount - 1 : which; }

}  // namespace

void EnsureToolListControl(HWND dialog, int id, int top, int height) {
  HWND item = GetDlgItem(dialog, id);
  char name[32] = {};
  if (item) GetClassNameA(item, name, sizeof name);
  if (item && strcmp(name, WC_LISTVIEWA) == 0) return;
  if (item) DestroyWindow(item);
  CreateWindowExA(0, WC_LISTVIEWA, "",
                  WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_OWNERDRAWFIXED,
                  4, top, 380, height, dialog, reinterpret_cast<HMENU>(static_cast<intptr_t>(id)), nullptr, nullptr);
}

void ShowToolWindowAtCursor(HWND window) {
  POINT at{};
  GetCursorPos(&at);
  at.x += kToolCursorOffset;
  at.y += kToolCursorOffset;
  DialogBoxPontraIgazit(window, &at);
  ShowWindow(window, SW_SHOW);
}

ListControlDesc& ToolListDescriptor(int which) { return Frame().lists[Clamped(which)]; }

const int32_t* BuiltInWidths(int which) {
  SaveBuiltInWidthsOnce();
  return Frame().builtIn[Clamped(which)];
}

void SaveBuiltInWidthsOnce() {
  FrameState& f = Frame();
  if (f.builtInSaved) return;
  for (int i = 0; i < kToolListCount; ++i) memcpy(f.builtIn[i], f.lists[i].saved_widths, sizeof f.builtIn[i]);
  f.builtInSaved = true;
}

void SetElemToolSubDialog(HWND window) { Frame().subDialog = window; }
HWND ElemToolSubDialog() { return Frame().subDialog; }
void CloseElemToolSubDialog() {
  HWND open = Frame().subDialog;
  Frame().subDialog = nullptr;
  if (open && IsWindow(open)) DestroyWindow(open);
}

HWND ElemToolWindow() {
  const ApplDllVezMu* host = common::Module().host;
  return host ? host->element_tool_window : nullptr;
}

HWND CreateElemToolWindow(DLGPROC procedure, LPARAM parameter) {
  ApplDllVezMu* host = common::Module().host;
  if (!host) return nullptr;
  if (HWND open = host->element_tool_window) {
    DestroyWindow(open);
    host->element_tool_window = nullptr;
  }
  HWND window = CreateDialogParamA(host->resource_instance, kTemplate, host->main_window, procedure, parameter);
  host->element_tool_window = window;
  return window;
}

void ClearElemToolWindowSlot(HWND window) {
  ApplDllVezMu* host = common::Module().host;
  if (host && host->element_tool_window == window) host->element_tool_window = nullptr;
}

COLORREF ToolBackgroundColour() {
  const ApplDllVezMu* host = common::Module().host;
  return host ? host->list_background_colour : GetSysColor(COLOR_WINDOW);
}

HBRUSH CreateToolBrush() {
  DeleteToolBrush();
  Frame().brush = CreateSolidBrush(ToolBackgroundColour());
  return Frame().brush;
}

HBRUSH ToolBrush() { return Frame().brush; }

void DeleteToolBrush() {
  if (Frame().brush) DeleteObject(Frame().brush);
  Frame().brush = nullptr;
}

void ResetElemToolFrame() {
  DeleteToolBrush();
  Frame() = FrameState();
}

bool IsCloseKey(WPARAM key) { return key == VK_ESCAPE || key == VK_F1 || key == VK_F2 || key == VK_END; }

INT_PTR ToolBackground(HDC dc) {
  if (dc) SetBkColor(dc, ToolBackgroundColour());
  return reinterpret_cast<INT_PTR>(ToolBrush() ? ToolBrush() : CreateToolBrush());
}

bool ToolWindowFrameMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, INT_PTR* result) {
  switch (message) {
    case WM_MEASUREITEM: {
      auto* m = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      if (m) m->itemHeight = kRowHeight;
      *result = TRUE;
      return true;
    }
    case WM_CTLCOLORDLG:
      *result = ToolBackground(reinterpret_cast<HDC>(wParam));
      return true;
    case WM_KEYDOWN:
      if (IsCloseKey(wParam)) DestroyWindow(dialog);
      *result = TRUE;
      return true;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDCANCEL) DestroyWindow(dialog);
      *result = TRUE;
      return true;
    default:
      return false;
  }
}

void DrawToolListItem(const DRAWITEMSTRUCT* item, HWND main, int mainList, HWND second, int secondList) {
  if (!item) return;
  const bool isMain = static_cast<int>(item->CtlID) == kMainListId;
  if (!isMain && secondList < 0) return;
  const ListControlDesc& d = ToolListDescriptor(isMain ? mainList : secondList);
  DrawAttribEntireItem(item, isMain ? main : second, d.column_count, d.saved_widths);
}

}  // namespace elementtool
