// The rotation icon buttons of the position boxes.
#include "libs/drawmodule/icon_buttons.h"

#include <math.h>

#include "common/base/module_state.h"

namespace drawmodule {
namespace {

struct IconButton {
  const char* normal;
  const char* pressed;
  int id;
  double angle;
};
const IconButton kIcons[kRotationButtonCount] = {{"Qminjob", "QminjobM", 20010, 0.0},
                                                 {"Qminfel", "QminfelM", 20011, 270.0},
                                                 {"Qminbal", "QminbalM", 20012, 180.0},
                                                 {"Qminle", "QminleM", 20013, 90.0}};

struct IconRow {
  HICON icons[kRotationButtonCount][2] = {};
  bool drawn[kRotationButtonCount] = {};
  int top = 0;
};
IconRow& RotationIconRow() {
  static IconRow row;
  return row;
}

}  // namespace

int RotationButtonId(int code) { return code >= 0 && code < kRotationButtonCount ? kIcons[code].id : -1; }
double RotationButtonAngle(int code) { return code >= 0 && code < kRotationButtonCount ? kIcons[code].angle : 0.0; }

int RotationCodeOfAngle(double angle) {
  for (int i = 0; i < kRotationButtonCount; ++i)
    if (fabs(angle - kIcons[i].angle) < 1e-9) return i;
  return -1;
}

void CreateIconButtonRow(HWND dialog, int top) {
  IconRow& row = RotationIconRow();
  const int size = GetSystemMetrics(SM_CXICON);
  row.top = top;
  for (int i = 0; i < kRotationButtonCount; ++i) {
    HWND button = GetDlgItem(dialog, kIcons[i].id);
    if (!button)
      button = CreateWindowExA(0, "button", "", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, i * size, top, size, size, dialog,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(kIcons[i].id)), nullptr, nullptr);
    row.icons[i][0] = LoadIconA(common::Module().resources, kIcons[i].normal);
    row.icons[i][1] = LoadIconA(common::Module().resources, kIcons[i].pressed);
    row.drawn[i] = false;
  }
}

void DrawIconButtonRow(HWND dialog, int selected) {
  IconRow& row = RotationIconRow();
  const int size = GetSystemMetrics(SM_CXICON);
  for (int i = 0; i < kRotationButtonCount; ++i) {
    HWND button = GetDlgItem(dialog, kIcons[i].id);
    if (!button) continue;
    MoveWindow(button, i * size, row.top, size, size, TRUE);
    HDC dc = GetDC(button);
    if (dc) {
      DrawIcon(dc, 0, 0, row.icons[i][i == selected ? 1 : 0]);
      ReleaseDC(button, dc);
    }
    row.drawn[i] = true;
  }
}

void DrawIconButtonItem(HWND, int id, const DRAWITEMSTRUCT* item, int selected) {
  if (!item) return;
  IconRow& row = RotationIconRow();
  int i = 0;
  while (i < kRotationButtonCount && kIcons[i].id != id) ++i;
  if (i == kRotationButtonCount) return;
  if ((item->itemAction & ODA_SELECT) && row.drawn[i]) {
    // Pressed: a grey edge along the left and top, the picture shifted 2 pixels.
    HPEN pen = CreatePen(PS_SOLID, 2, RGB(128, 128, 128));
    HGDIOBJ old = SelectObject(item->hDC, pen);
    MoveToEx(item->hDC, item->rcItem.left, item->rcItem.bottom, nullptr);
    LineTo(item->hDC, item->rcItem.left, item->rcItem.top);
    LineTo(item->hDC, item->rcItem.right, item->rcItem.top);
    SelectObject(item->hDC, old);
    DeleteObject(pen);
    DrawIcon(item->hDC, item->rcItem.left + 2, item->rcItem.top + 2, row.icons[i][i == selected ? 1 : 0]);
    row.drawn[i] = false;
    return;
  }
  DrawIcon(item->hDC, item->rcItem.left, item->rcItem.top, row.icons[i][i == selected ? 1 : 0]);
  row.drawn[i] = true;
}

}  // namespace drawmodule
