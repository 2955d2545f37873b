// The print settings dialog.
#include "libs/pageoutput/print_dialog.h"

#include <stdio.h>
#include <string.h>

#include <string>

#include <drawcore.h>
#include <htmlhelp.h>

#include "common/base/drawing_records.h"
#include "common/base/module_records.h"
#include "common/base/module_state.h"
#include "common/base/preview.h"
#include "libs/pageoutput/printer_settings.h"
#include "records/appl_dll_vez_mu.h"

namespace pageoutput {

namespace {

constexpr int kPrinterText = 2100, kPageSize = 29034, kDrawingSize = 29035, kPrintedSize = 29042;
constexpr int kCopies = 29030, kCopiesUp = 29031, kCopiesDown = 29032;
constexpr int kRateX = 29036, kRateXUp = 29037, kRateXDown = 29038;
constexpr int kRateY = 29039, kRateYUp = 29040, kRateYDown = 29041;
constexpr int kFitX = 29043, kFitY = 29143, kOneX = 29044, kOneY = 29145;
constexpr int kOffsetX = 32007, kOffsetY = 32008;
constexpr int kOffsetXUp = 32009, kOffsetXDown = 32010, kOffsetYUp = 32011, kOffsetYDown = 32012;
constexpr int kEqualRates = 2230, kBlack = 29007, kBackground = 29008, kHelp = 2082, kPreview = 1673;
constexpr int kSpinTimer = 32000;
constexpr int kHelpTopic = 202;

using common::Host;
DrawingSettingsBlock* Settings() { return Host() ? Host()->drawing_settings : nullptr; }

std::string Own(int id) {
  char text[128] = {0};
  if (HINSTANCE r = common::Module().resources) LoadStringA(r, static_cast<UINT>(id), text, sizeof text);
  return text;
}

void DrawingSize(int* width, int* height) {
  const DrawingSizeBlock* size = Host() ? Host()->drawing_size : nullptr;
  *width = size ? size->sheetWidth : 0;
  *height = size ? size->sheetHeight : 0;
}

std::string Rate(double rate) {
  char text[32];
  snprintf(text, sizeof text, "%9.6f", rate);
  return text;
}

void ShowPrintedSize(HWND dialog) {
  const PrintSettingValues& v = PrintDialog().work;
  int width = 0, height = 0;
  DrawingSize(&width, &height);
  char text[160];
  FormatPaperSizeText(text, width * v.rateX, height * v.rateY);
  SetDlgItemTextA(dialog, kPrintedSize, text);
  if (PrintDialog().previewPainted) InvalidateRect(GetDlgItem(dialog, kPreview), nullptr, TRUE);
}

void ShowCopies(HWND dialog) {
  const std::string text = std::to_string(PrintDialog().work.copies) + Own(3010);
  SetDlgItemTextA(dialog, kCopies, text.c_str());
}

void ShowOffsets(HWND dialog) {
  const PrintSettingValues& v = PrintDialog().work;
  SetDlgItemTextA(dialog, kOffsetX, (std::to_string(v.offsetX) + " mm").c_str());
  SetDlgItemTextA(dialog, kOffsetY, (std::to_string(v.offsetY) + " mm").c_str());
}

void EnableRateY(HWND dialog) {
  const BOOL on = PrintDialog().work.equalRates ? FALSE : TRUE;
  for (int control : {kRateY, kRateYUp, kRateYDown, kFitY, kOneY}) EnableWindow(GetDlgItem(dialog, control), on);
}

void ShowRates(HWND dialog) {
  SetDlgItemTextA(dialog, kRateX, Rate(PrintDialog().work.rateX).c_str());
  SetDlgItemTextA(dialog, kRateY, Rate(PrintDialog().work.rateY).c_str());
  ShowPrintedSize(dialog);
}

void ShowSwitches(HWND dialog) {
  const PrintDialogState& d = PrintDialog();
  const DrawingSettingsBlock* s = Settings();
  const bool background = s && s->backgroundDisplay;
  CheckDlgButton(dialog, kBlack, d.work.blackText ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(dialog, kBackground, !d.work.blackText && background && d.backgroundFlag ? BST_CHECKED : BST_UNCHECKED);
  EnableWindow(GetDlgItem(dialog, kBackground), !d.work.blackText && background ? TRUE : FALSE);
}

// Two numbers ("%5.1f") into a text of the module's strings, or into the paper-size template
// while the string is missing.
std::string TwoNumbers(int id, double first, double second) {
  const std::string own = Own(id);
  char text[160];
  FormatTwoNumbersText(text, own.empty() ? Printer().paperSizeTemplate : own.c_str(), first, second);
  return text;
}

void InitDialog(HWND dialog) {
  PrintDialogState& d = PrintDialog();
  d.previewPainted = 0;
  const PrinterState& p = Printer();
  SetDlgItemTextA(dialog, kPrinterText, (Own(3007) + p.name).c_str());
  SetDlgItemTextA(dialog, kPageSize, TwoNumbers(3008, p.horzSize, p.vertSize).c_str());
  int width = 0, height = 0;
  DrawingSize(&width, &height);
  SetDlgItemTextA(dialog, kDrawingSize, TwoNumbers(3009, width, height).c_str());
  ShowOffsets(dialog);
  ShowCopies(dialog);
  if (d.work.equalRates) d.work.rateY = d.work.rateX;
  CheckDlgButton(dialog, kEqualRates, d.work.equalRates ? BST_CHECKED : BST_UNCHECKED);
  EnableRateY(dialog);
  ShowRates(dialog);
  ShowSwitches(dialog);
  for (int control : {kFitX, kFitY}) SetToolTipWindow(&d.tips, dialog, control, 1125, TOOLTIP_SOURCE_MODULE);
  for (int control : {kOneX, kOneY}) SetToolTipWindow(&d.tips, dialog, control, 1126, TOOLTIP_SOURCE_MODULE);
}

std::string Item(HWND dialog, int control) {
  char text[64] = {0};
  GetDlgItemTextA(dialog, control, text, sizeof text);
  return text;
}

void OnRateTyped(HWND dialog, bool isX) {
  PrintSettingValues& v = PrintDialog().work;
  const std::string text = Item(dialog, isX ? kRateX : kRateY);
  double& rate = isX ? v.rateX : v.rateY;
  rate = TypedRate(text.c_str(), rate);
  if (isX && v.equalRates) {
    v.rateY = v.rateX;
    SetDlgItemTextA(dialog, kRateY, text.c_str());
  }
  ShowPrintedSize(dialog);
}

void Fit(HWND dialog) {
  PrintSettingValues& v = PrintDialog().work;
  int width = 0, height = 0;
  DrawingSize(&width, &height);
  FitRates(v, Printer().horzSize, Printer().vertSize, width, height);
  ShowRates(dialog);
}

void Close(HWND dialog, INT_PTR result) {
  DestroyToolTipWindow(&PrintDialog().tips, dialog);
  KillTimer(dialog, kSpinTimer);
  EndDialog(dialog, result);
}

void Confirm(HWND dialog) {
  PrintDialogState& d = PrintDialog();
  WritePrintSettings(Printer().name, d.stored, d.work);
  if (DrawingSettingsBlock* s = Settings()) ApplyValues(d.work, *s);
  d.stored = d.work;
  Close(dialog, IDOK);
}

INT_PTR Command(HWND dialog, int id, int code) {
  PrintSettingValues& v = PrintDialog().work;
  // An owner-drawn spin button also notifies its press and release (BN_HILITE, BN_UNHILITE): only
  // its click, and the repeat timer's, takes a step.
  if (IncrementButtonDirection(id) && code != BN_CLICKED) return 1;
  switch (id) {
    case IDOK: Confirm(dialog); return 1;
    case IDCANCEL: Close(dialog, IDCANCEL); return 1;
    case kHelp:
      if (PrintDialog().helpPath[0]) HtmlHelpA(GetDesktopWindow(), PrintDialog().helpPath, HH_HELP_CONTEXT, kHelpTopic);
      return 1;
    case kEqualRates:
      v.equalRates = v.equalRates ? 0 : 1;
      if (v.equalRates && v.rateY != v.rateX) {
        v.rateY = v.rateX;
        SetDlgItemTextA(dialog, kRateY, Item(dialog, kRateX).c_str());
      }
      EnableRateY(dialog);
      ShowPrintedSize(dialog);
      return 1;
    case kBlack: v.blackText = v.blackText ? 0 : 1; ShowSwitches(dialog); return 1;
    case kBackground: PrintDialog().backgroundFlag = PrintDialog().backgroundFlag ? 0 : 1; ShowSwitches(dialog); return 1;
    case kCopies:
      if (code == EN_CHANGE) v.copies = TypedCopies(Item(dialog, kCopies).c_str(), v.copies);
      return 1;
    case kCopiesUp: ++v.copies; ShowCopies(dialog); return 1;
    case kCopiesDown: if (v.copies > 1) --v.copies; ShowCopies(dialog); return 1;
    case kRateX: if (code == EN_CHANGE) OnRateTyped(dialog, true); return 1;
    case kRateY: if (code == EN_CHANGE) OnRateTyped(dialog, false); return 1;
    case kRateXUp:
    case kRateXDown:
      v.rateX = SteppedRate(v.rateX, id == kRateXUp ? 1 : -1);
      if (v.equalRates) v.rateY = v.rateX;
      ShowRates(dialog);
      return 1;
    case kRateYUp:
    case kRateYDown:
      v.rateY = SteppedRate(v.rateY, id == kRateYUp ? 1 : -1);
      ShowRates(dialog);
      return 1;
    case kFitX:
    case kFitY: Fit(dialog); return 1;
    case kOneX:
    case kOneY: v.rateX = v.rateY = 1.0; ShowRates(dialog); return 1;
    case kOffsetX: if (code == EN_CHANGE) v.offsetX = TypedOffset(Item(dialog, kOffsetX).c_str()); return 1;
    case kOffsetY: if (code == EN_CHANGE) v.offsetY = TypedOffset(Item(dialog, kOffsetY).c_str()); return 1;
    case kOffsetXUp: ++v.offsetX; ShowOffsets(dialog); return 1;
    case kOffsetXDown: if (v.offsetX > 0) --v.offsetX; ShowOffsets(dialog); return 1;
    case kOffsetYUp: ++v.offsetY; ShowOffsets(dialog); return 1;
    case kOffsetYDown: if (v.offsetY > 0) --v.offsetY; ShowOffsets(dialog); return 1;
    default: return 0;
  }
}

void WriteRectangle(double x, double y, double width, double height) {
  const LineStyleData outline = {0, 0, 0};
  SetRectanglePolyline(&outline, x, y, width, height);
  WritePolylineRecordAt(0, 0);
}

void WriteFilledRectangle(double x, double y, double width, double height, int pattern) {
  DrawingSettingsBlock* s = Settings();
  if (!s) return;
  const LineStyleData outline = {0, 7, 0};
  SetRectanglePolyline(&outline, x, y, width, height);
  StorePolylineInElementBuffer(outline);
  FillStyleData fill;
  memset(&fill, 0, sizeof fill);
  fill.brush.BrushStyle = 2;  // a pattern
  fill.brush.BrushColor = 7;
  fill.brush.BrushType = pattern;
  s->elementFillStyle = fill;
  record_write(DC_REC_FILLED);
}

}  // namespace

int IncrementButtonDirection(int control) {
  for (int up : {kCopiesUp, kRateXUp, kRateYUp, kOffsetXUp, kOffsetYUp})
    if (control == up) return 1;
  for (int down : {kCopiesDown, kRateXDown, kRateYDown, kOffsetXDown, kOffsetYDown})
    if (control == down) return 2;
  return 0;
}

void DrawPaperPreview(HWND dialog, int control) {
  ApplDllVezMu* host = Host();
  DrawingSettingsBlock* s = Settings();
  char* paste = GetPasteDataAdress();
  if (control != kPreview || !host || !s || !paste) return;
  PrintDialog().previewPainted = 1;
  // The paste store holds what the user copied: it lends its room to the preview and gets its
  // content back.
  DrawStoreHeader header;
  memcpy(&header, paste, sizeof header);
  const size_t used = DC_STORE_PREFIX_BYTES + static_cast<size_t>(header.usedLength > 0 ? header.usedLength : 0);
  const std::string kept(paste, used);
  DrawingDataAdress(0);
  DrawStoreHeader empty = {};
  memcpy(paste, &empty, sizeof empty);
  SetTranszform(0, nullptr, nullptr, nullptr);
  const PrinterState& p = Printer();

  const PrintSettingValues& v = PrintDialog().work;
  int width = 0, height = 0;
  DrawingSize(&width, &height);
  WriteRectangle(0, 0, p.horzSize, p.vertSize);
  WriteRectangle(v.offsetX, v.offsetY, width * v.rateX, height * v.rateY);
  WriteFilledRectangle(10 * v.rateX + v.offsetX, 10 * v.rateY + v.offsetY, (width - 20) * v.rateX,
                       (height - 20) * v.rateY, 11);
  WriteFilledRectangle((width - 410) * v.rateX + v.offsetX, 10 * v.rateY + v.offsetY, 400 * v.rateX, 40 * v.rateY, 10);

  // The view shows the paper on the control; the host's page redraw belongs to the sheet, not to
  // the preview.
  const HostPageRedrawCallback redraw = host->page_redraw_callback;
  host->page_redraw_callback = nullptr;
  common::DrawInDlgItemView(dialog, kPreview, p.horzSize, p.vertSize, [&] { ExamplePaint(dialog, kPreview, 0); });
  host->page_redraw_callback = redraw;

  memcpy(paste, kept.data(), kept.size());
  DrawingDataAdress(1);
}

PrintDialogState& PrintDialog() {
  static PrintDialogState state;
  return state;
}

INT_PTR RunPrintDialog(HWND owner, HINSTANCE resources) {
  PrintDialogState& d = PrintDialog();
  DrawingSettingsBlock* s = Settings();
  if (!s) return IDCANCEL;
  // What the file holds goes into the drawing settings whether the dialog is confirmed or not.
  PrintSettingValues values = ValuesOf(*s, d.work.equalRates);
  ReadPrintSettings(Printer().name, values);
  ApplyValues(values, *s);
  d.stored = d.work = values;
  return DialogBoxParamA(resources, "PrintDialogBox", owner, PrintDialogProc, 0);
}

}  // namespace pageoutput

INT_PTR CALLBACK PrintDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  using namespace pageoutput;
  switch (message) {
    case WM_INITDIALOG:
      InitDialog(dialog);
      return 1;
    case WM_COMMAND:
      return Command(dialog, LOWORD(wParam), HIWORD(wParam));
    case WM_HELP:
      return Command(dialog, kHelp, 0);
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item) return 0;
      if (static_cast<int>(item->CtlID) == kPreview) {
        DrawPaperPreview(dialog, kPreview);
        return 1;
      }
      if (const int direction = IncrementButtonDirection(static_cast<int>(item->CtlID))) {
        CheckIncrementButton(item, direction, dialog);
        return 1;
      }
      return 0;
    }
    case WM_TIMER:
      if (wParam == kSpinTimer) IncrementButtonTimer(1, dialog);
      if (wParam == TOOLTIP_TIMER) CallTimerToolTipWindow(&PrintDialog().tips, dialog);
      return 0;
    case WM_SETCURSOR:
      CallToolTipWindow(&PrintDialog().tips, dialog, wParam, lParam);
      return 0;
    case WM_MOUSEACTIVATE:
      CloseToolTipWindow(&PrintDialog().tips, dialog);
      return 0;
    case WM_DESTROY:
      DestroyToolTipWindow(&PrintDialog().tips, dialog);
      return 0;
    default:
      return 0;
  }
}
