/*
 * Fills and paints the controls that the equipment dialogs have in common and holds no state of
 * its own: offsets and trackbar handles belong to the caller, and the current device is read from
 * the common device model. Typing and stepping refuse a label offset outside -15..15, while the
 * trackbar conversions clamp it. Nothing here links the controls, so after a change the caller has
 * to pass the offset on to the trackbars and the sample.
 */
#include "libs/singleline/equipment/equipment_model.h"

#include <math.h>
#include <stdlib.h>
#include <string.h>

#include <initializer_list>

#include <commctrl.h>

#include "common/devices/device_model.h"
#include "common/devices/device_status.h"

namespace linova {

namespace {

// The index is the state number. Raising kDeviceStateCount without adding a text here would leave
// a null pointer for EquipmentStateListText to return.
const char* const kEquipmentStateList[common::kDeviceStateCount] = {
    "",
    "Megl\xE9v\xF5...",
    ("Felhaszn\xE1" "lt..."),
    "Bontand\xF3....",
    "Cser\xE9lend\xF5........",
};

}  // namespace

const char* EquipmentStateListText(int state) {
  return state >= 0 && state < common::kDeviceStateCount ? kEquipmentStateList[state] : "";
}

void FillEquipmentStateCombo(HWND combo, int state) {
  if (!combo) return;
  SendMessageA(combo, CB_RESETCONTENT, 0, 0);
  // Adding in state order makes the item index equal the state for the selection below. This needs
  // a combo without CBS_SORT, because CB_ADDSTRING would sort the texts.
  for (int s = 0; s < common::kDeviceStateCount; ++s)
    SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(common::DeviceStateText(s)));
  SendMessageA(combo, CB_SETCURSEL, state >= 0 && state < common::kDeviceStateCount ? state : 0, 0);
}

// Takes a snapshot of the current device, so it has to run again when the type, placement or lock
// changes.
void UpdateTypelessButton(HWND dialog, bool partEnabled) {
  HWND button = GetDlgItem(dialog, kTypelessButtonId);
  if (!button) return;
  const DeviceWorkRecord& w = common::CurrentDevice();
  SetWindowTextA(button, w.typeReference > 0 ? "T\xEDpus n\xE9lk\xFCl" : "T\xEDpus n\xE9lk\xFCl >>>");
  EnableWindow(button, partEnabled && !common::IsDevicePlacedInParts() && !common::IsDeviceIdentityLocked(w));
}

namespace {

constexpr double kLabelOffsetLimit = 15.0;
constexpr double kLabelOffsetStep = 0.5;
constexpr int kLabelTrackbarMax = 30;

int LabelTrackbarClamp(double position) {
  // Positions are whole millimetres but steps are halves: x = 2.5 gives 17.5, rounds to position
  // 18 and reads back as 3.
  const int p = static_cast<int>(lround(position));
  return p < 0 ? 0 : p > kLabelTrackbarMax ? kLabelTrackbarMax : p;
}

}  // namespace

int LabelOffsetTrackbarPosX(double x) { return LabelTrackbarClamp(x + kLabelOffsetLimit); }
int LabelOffsetTrackbarPosY(double y) { return LabelTrackbarClamp(kLabelOffsetLimit - y); }
double LabelOffsetFromTrackbarX(int position) { return LabelTrackbarClamp(position) - kLabelOffsetLimit; }
double LabelOffsetFromTrackbarY(int position) { return kLabelOffsetLimit - LabelTrackbarClamp(position); }

void SetLabelOffsetTrackbars(HWND horizontal, HWND vertical, double x, double y) {
  if (horizontal) SendMessageA(horizontal, TBM_SETPOS, TRUE, LabelOffsetTrackbarPosX(x));
  if (vertical) SendMessageA(vertical, TBM_SETPOS, TRUE, LabelOffsetTrackbarPosY(y));
}

LabelOffsetTrackbars CreateLabelOffsetTrackbars(HWND dialog, double x, double y) {
  LabelOffsetTrackbars bars;
  HWND sample = GetDlgItem(dialog, kLabelSampleControl);
  HWND frame = GetDlgItem(dialog, kLabelSampleFrame);
  if (!sample || !frame) return bars;
  constexpr int kTrackbarThickness = 26;
  constexpr int kSampleLessWidth = 26, kSampleLessHeight = 38;
  RECT r;
  GetWindowRect(frame, &r);
  // GetWindowRect gives screen coordinates, while moving and creating child windows needs the
  // dialog's client coordinates; the rectangle is converted as two points.
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
  const int cx = GetSystemMetrics(SM_CXDLGFRAME), cy = GetSystemMetrics(SM_CYDLGFRAME);
  const int left = r.left + cx, top = r.top + cy;
  const int width = r.right - r.left - 2 * cx - kSampleLessWidth;
  // The trackbar takes 26 of the 38 pixels and 12 stay free below it. A frame 150 high with
  // 3-pixel borders leaves 150 - 6 - 38 = 106.
  const int height = r.bottom - r.top - 2 * cy - kSampleLessHeight;
  if (width <= 0 || height <= 0) return bars;
  MoveWindow(sample, left, top, width, height, TRUE);
  HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(dialog, GWLP_HINSTANCE));
  bars.horizontal = CreateWindowExA(0, TRACKBAR_CLASSA, "", WS_CHILD | WS_VISIBLE | TBS_HORZ | TBS_AUTOTICKS,
                                    left, top + height, width, kTrackbarThickness, dialog, nullptr, instance, nullptr);
  bars.vertical = CreateWindowExA(0, TRACKBAR_CLASSA, "", WS_CHILD | WS_VISIBLE | TBS_VERT | TBS_AUTOTICKS,
                                  left + width, top, kTrackbarThickness, height, dialog, nullptr, instance, nullptr);
  for (HWND bar : {bars.horizontal, bars.vertical})
    if (bar) SendMessageA(bar, TBM_SETRANGE, TRUE, MAKELPARAM(0, kLabelTrackbarMax));
  SetLabelOffsetTrackbars(bars.horizontal, bars.vertical, x, y);
  return bars;
}

bool TakeTypedLabelOffset(const char* text, double* offset) {
  char* end = nullptr;
  const double value = text ? strtod(text, &end) : 0;
  // strtod stops at the first character it cannot use, so "2.5 mm" gives 2.5, and end == text
  // means no number was found. The negated range test also refuses NaN, which fails every
  // comparison.
  if (!text || end == text || !(value >= -kLabelOffsetLimit && value <= kLabelOffsetLimit)) {
    MessageBeep(0);
    return false;
  }
  *offset = value;
  return true;
}

bool LabelOffsetStepAllowed(double offset, int direction) {
  return direction > 0 ? offset < kLabelOffsetLimit : offset > -kLabelOffsetLimit;
}

// Refuses an overshooting step instead of shortening it: from 14.8 a plus step would reach 15.3,
// so the offset stays 14.8.
bool StepLabelOffset(double* offset, int direction) {
  const double next = *offset + (direction > 0 ? kLabelOffsetStep : -kLabelOffsetStep);
  if (next > kLabelOffsetLimit || next < -kLabelOffsetLimit) {
    MessageBeep(0);
    return false;
  }
  *offset = next;
  return true;
}

POINT LabelSamplePixel(const RECT& control, double x, double y) {
  constexpr double kHalfWindow = 15.0;
  const double width = control.right - control.left, height = control.bottom - control.top;
  POINT p;
  // With a control 300 pixels wide and high at 0,0, the point (5, 5) lands on pixel (200, 100).
  // Points outside the window are not clamped.
  p.x = control.left + static_cast<LONG>((x + kHalfWindow) / (2 * kHalfWindow) * width + 0.5);
  p.y = control.bottom - static_cast<LONG>((y + kHalfWindow) / (2 * kHalfWindow) * height + 0.5);
  return p;
}

void DrawLabelSample(const DRAWITEMSTRUCT* item, double x, double y, const char* label, double textAngle) {
  if (!item || !item->hDC) return;
  HDC dc = item->hDC;
  const RECT& r = item->rcItem;
  FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  auto line = [dc, &r](double x0, double y0, double x1, double y1) {
    const POINT a = LabelSamplePixel(r, x0, y0), b = LabelSamplePixel(r, x1, y1);
    MoveToEx(dc, a.x, a.y, nullptr);
    LineTo(dc, b.x, b.y);
  };
  HPEN axes = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
  HGDIOBJ kept = SelectObject(dc, axes);
  // The ends lie outside the 15 mm window so that the axes run across the whole control.
  line(-18, 0, 21, 0);
  line(0, -18, 0, 21);
  HPEN guides = CreatePen(PS_DOT, 1, RGB(0, 0, 255));
  SelectObject(dc, guides);
  line(x, -18, x, y);
  line(21, y, x, y);
  // The pen kept from the first selection goes back before the deletes, since a pen still selected
  // into a device context must not be deleted.
  SelectObject(dc, kept);
  DeleteObject(axes);
  DeleteObject(guides);
  if (label && label[0]) {
    const POINT at = LabelSamplePixel(r, x, y);
    SetBkMode(dc, TRANSPARENT);
    // A turned label takes the dialog's font turned by the angle (tenths of a degree).
    HFONT turned = nullptr;
    HGDIOBJ keptFont = nullptr;
    if (textAngle != 0) {
      LOGFONTA font{};
      GetObjectA(GetCurrentObject(dc, OBJ_FONT), sizeof font, &font);
      // Only the angle differs from the current font; 90 degrees becomes 900.
      font.lfEscapement = font.lfOrientation = static_cast<LONG>(lround(textAngle * 10));
      turned = CreateFontIndirectA(&font);
      keptFont = SelectObject(dc, turned);
    }
    TextOutA(dc, at.x, at.y, label, static_cast<int>(strlen(label)));
    if (turned) {
      SelectObject(dc, keptFont);
      DeleteObject(turned);
    }
  }
}

}  // namespace linova
