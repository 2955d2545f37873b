/*
 * Runs the modal dialog in which the four margins of a view's plate cut-out are edited, and
 * carries the result into the view's plan. EditPlatePlan loads the view's record into one static
 * dialog state, the dialog procedure changes only that working copy, and OK hands the margins to
 * SetPlatePlanView. The layout is derived data: a change of margin or plate size is followed by
 * BuildDefaultPlateLayout, then by refreshed buttons and a repainted preview. Deleting a plan
 * shares the same redraw of the editor, and BuildPlateCutOutPreview draws a plan without the
 * dialog.
 */
#include "symbols/plate_plan.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>

#include <drawcore.h>
#include <hubrix/messages.h>

#include "common/base/dialog_values.h"
#include "common/base/module_state.h"
#include "common/masterdata/symbol_graphics.h"
#include "framework/framework_builds.h"
#include "libs/dialogmodule/dialog_module.h"
#include "libs/masterdialogs/dialog_host.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "symbols/arrangement_data.h"
#include "symbols/cabinet_views.h"
#include "symbols/current_symbol.h"
#include "symbols/symbol_editor_state.h"

namespace datora {

namespace {

// The three id arrays run in parallel, and their index is also the one Margin() takes: 0 top, 1
// bottom, 2 left, 3 right. Reordering one of them means reordering them all.
constexpr int kMarginEdits[4] = {32101, 32102, 32103, 32104};
constexpr int kUpButtons[4] = {32201, 32202, 32203, 32204};
constexpr int kDownButtons[4] = {32301, 32302, 32303, 32304};
constexpr int kWidthText = 32405, kDepthText = 32406, kPreview = 1673;
constexpr int kPlateViewButton = 1120, kSizeButton = 20120;
constexpr int kPlateHelpTopic = 145;
constexpr double kPreviewScale = 0.2;

// State of the one open dialog. It outlives the dialog, being static, so EditPlatePlan fills tab,
// plate and layout afresh before each opening. The layout must be rebuilt whenever the plate
// changes.
struct PlateDialog {
  int tab = 0;
  PlateCutOutRecord plate = {};
  PlateCutOutLayout layout = {};
};
PlateDialog& Plate() {
  static PlateDialog d;
  return d;
}

// The margin of an edit: 32101 top and 32102 bottom along the depth, 32103 left and 32104 right
// along the width.
double& Margin(int i) {
  // Returns a reference into the working copy, so callers assign through it; an index other than 0
  // to 2 ends at the right margin.
  PlateCutOutRecord& p = Plate().plate;
  return i == 0 ? p.topMargin : i == 1 ? p.bottomMargin : i == 2 ? p.leftMargin : p.rightMargin;
}
// The limit depends on the opposite margin: 1 - i swaps top and bottom, 2 and 3 swap left and
// right. Raising one margin therefore lowers the limit of its partner, which is why the buttons of
// all four pairs are refreshed after a change.
double MarginLimit(int i) {
  const PlateCutOutRecord& p = Plate().plate;
  return i < 2 ? LargestPlateMargin(p.depth, Margin(1 - i), p.gap) : LargestPlateMargin(p.width, Margin(i == 2 ? 3 : 2), p.gap);
}
bool Locked() { return (Plate().plate.lockFlags & PLATE_LOCK_MARGINS) != 0; }

void ShowMillimetres(HWND dialog, int control, double value) {
  char text[40];
  snprintf(text, sizeof text, "%.2fmm", value);
  SetDlgItemTextA(dialog, control, text);
}

void ShowButtons(HWND dialog) {
  for (int i = 0; i < 4; ++i) {
    EnableWindow(GetDlgItem(dialog, kUpButtons[i]), Margin(i) < MarginLimit(i));
    EnableWindow(GetDlgItem(dialog, kDownButtons[i]), Margin(i) > 1.0);
  }
}

// Width and depth from the view's record again (a dialog on them may have changed them).
void ReadPlateSize(HWND dialog) {
  // Only the size is taken over from the fresh record; copying it whole would discard margins
  // edited but not yet confirmed.
  const PlateCutOutRecord fresh = PlateRecordForView(Plate().tab - 1);
  Plate().plate.width = fresh.width;
  Plate().plate.depth = fresh.depth;
  ShowMillimetres(dialog, kWidthText, Plate().plate.width);
  ShowMillimetres(dialog, kDepthText, Plate().plate.depth);
  BuildDefaultPlateLayout(Plate().plate, Plate().layout);
  ShowButtons(dialog);
  InvalidateRect(GetDlgItem(dialog, kPreview), nullptr, TRUE);
}

void PaintPreview(HWND dialog) {
  ApplDllVezMu* host = Host();
  DrawingSizeBlock* size = host ? host->drawing_size : nullptr;
  // The drawing scale belongs to the host's shared size block, so it is changed only for this
  // paint and put back afterwards; otherwise later drawing would use the preview's 0.2.
  const double kept = size ? size->drawingScale : 1.0;
  if (size) size->drawingScale = kPreviewScale;
  LemezKivagasGraphfic(&Plate().plate, &Plate().layout, 1, 1.0);
  BlokkExamplePaint(dialog, kPreview, 1);
  if (size) size->drawingScale = kept;
}

// The central library's pictures of the margins and the plate's size on their statics, on the
// dialog's background; the module's size picture on 20120.
void ShowPlatePictures(HWND dialog) {
  const Ond* ond = common::Module().ond;
  HINSTANCE central = ond ? ond->hubrix_resources : nullptr;
  const struct {
    const char* name;
    int control;
  } pictures[] = {{"PlateSetGreenLeft", 20012}, {"PlateSetGreenRight", 20010}, {"PlateSetGreenUp", 20011},
                  {"PlateSetGreenDown", 20013}, {"PlateSetWidht", 1665},       {"PlateSetDeep", 1666}};
  for (const auto& p : pictures) {
    HBITMAP bitmap = central ? LoadBitmapA(central, p.name) : nullptr;
    if (!bitmap) continue;
    SetBmpBackColor(dialog, bitmap);
    SendDlgItemMessageA(dialog, p.control, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap));
  }
  if (HBITMAP picture = LoadBitmapA(Resources(), "SizeXYZb"))
    SendDlgItemMessageA(dialog, kSizeButton, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(picture));
}

// The statics' pictures given back with the dialog.
void FreePlatePictures(HWND dialog) {
  // Setting a null image detaches the bitmap and returns the previous handle, which the dialog
  // then deletes; a control whose picture failed to load gives null and is skipped.
  for (int control : {20012, 20010, 20011, 20013, 1665, 1666}) {
    HBITMAP bitmap = reinterpret_cast<HBITMAP>(SendDlgItemMessageA(dialog, control, STM_SETIMAGE, IMAGE_BITMAP, 0));
    if (bitmap) DeleteObject(bitmap);
  }
  HBITMAP size = reinterpret_cast<HBITMAP>(SendDlgItemMessageA(dialog, kSizeButton, BM_SETIMAGE, IMAGE_BITMAP, 0));
  if (size) DeleteObject(size);
}

// Up and down buttons of a margin give the same index; -1 tells that the control is no spin
// button.
int PairOfButton(int id) {
  for (int i = 0; i < 4; ++i)
    if (id == kUpButtons[i] || id == kDownButtons[i]) return i;
  return -1;
}

INT_PTR CALLBACK PlatePlanDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      for (int i = 0; i < 4; ++i) {
        SendDlgItemMessageA(dialog, kMarginEdits[i], EM_LIMITTEXT, 30, 0);
        ShowMillimetres(dialog, kMarginEdits[i], Margin(i));
      }
      ShowPlatePictures(dialog);
      ReadPlateSize(dialog);
      return TRUE;
    case WM_DRAWITEM: {
      const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (wParam == kPreview) {
        PaintPreview(dialog);
        return TRUE;
      }
      const int pair = item ? PairOfButton(static_cast<int>(item->CtlID)) : -1;
      if (pair < 0) return FALSE;
      DrawRepeatingSpinButton(dialog, item, kUpButtons[pair]);
      return TRUE;
    }
    case WM_TIMER: return RepeatingSpinMessage(dialog, message, wParam) ? TRUE : FALSE;
    case WM_DESTROY:
      RepeatingSpinMessage(dialog, message, wParam);
      FreePlatePictures(dialog);
      return FALSE;
    case WM_COMMAND: {
      const int id = LOWORD(wParam), code = HIWORD(wParam);
      if (const int i = PairOfButton(id); i >= 0) {
        // Owner-drawn, the buttons also tell of being pressed and let go: only a click steps.
        if (code != BN_CLICKED) return TRUE;
        if (Locked()) {
          MessageBeep(0);
          return TRUE;
        }
        double value = Margin(i);
        // The upper bound is held at 1.0 or more because MarginLimit can fall below the smallest
        // margin on a small plate, and the range would then be reversed.
        SpinDlgItemDoubleFormat(dialog, kMarginEdits[i], id == kUpButtons[i] ? 1 : -1, 1.0, 1.0, std::max(1.0, MarginLimit(i)),
                                &value, "%.2fmm");
        Margin(i) = value;
        BuildDefaultPlateLayout(Plate().plate, Plate().layout);
        ShowButtons(dialog);
        InvalidateRect(GetDlgItem(dialog, kPreview), nullptr, TRUE);
        return TRUE;
      }
      for (int i = 0; i < 4; ++i) {
        if (id != kMarginEdits[i]) continue;
        char text[40] = {0};
        GetDlgItemTextA(dialog, id, text, sizeof text);
        // While typing, the text is only held to 1 to 10000, not to the plate's limit, so that
        // intermediate values do not disturb the entry. atof stops at the unit, so "25.00mm" gives
        // 25; empty text gives 0 and so counts as 1. A leading minus is ignored here.
        if (code == EN_CHANGE && text[0] != '-' && !Locked()) {
          const double value = std::clamp(atof(text), 1.0, 10000.0);
          // Setting an edit's text from code can raise EN_CHANGE as well; an unchanged value then
          // costs no rebuild or repaint.
          if (value != Margin(i)) {
            Margin(i) = value;
            BuildDefaultPlateLayout(Plate().plate, Plate().layout);
            ShowButtons(dialog);
            InvalidateRect(GetDlgItem(dialog, kPreview), nullptr, TRUE);
          }
        } else if (code == EN_KILLFOCUS) {
          // Leaving the field applies the plate's limit with a beep and rewrites the text from the
          // stored margin. With locked margins this also replaces whatever was typed, since typing
          // did not reach the record.
          if (Locked()) MessageBeep(0);
          else if (Margin(i) < 1.0) MessageBeep(0), Margin(i) = 1.0;
          else if (Margin(i) > MarginLimit(i)) MessageBeep(0), Margin(i) = std::max(1.0, MarginLimit(i));
          ShowMillimetres(dialog, id, Margin(i));
          ShowButtons(dialog);
        }
        return TRUE;
      }
      if (id == kPlateViewButton) {
        SetPlateCutOutWiew(dialog, &Plate().plate, nullptr);
        ReadPlateSize(dialog);
        return TRUE;
      }
      if (id == kSizeButton) {
        EditArrangementSize(dialog);
        ReadPlateSize(dialog);
        return TRUE;
      }
      if (id == 2082) {
        dialogmodule::OpenModuleHelpTopic(kPlateHelpTopic);
        return TRUE;
      }
      if (id == IDOK || id == IDCANCEL) {
        EndDialog(dialog, id);
        return TRUE;
      }
      (void)lParam;
      return FALSE;
    }
    case WM_HELP: dialogmodule::OpenModuleHelpTopic(kPlateHelpTopic); return TRUE;
    default: return FALSE;
  }
}

// Shared ending of a confirmed edit and a deletion: the layers are cleared before the drawing is
// built again, then the editor window, title and toolbar follow.
void RedrawPlan() {
  ViewSet();
  grafik_layers_clear();
  WindowRedrawExt();
  if (Editor().window) InvalidateRect(Editor().window, nullptr, TRUE);
  ShowSymbolEditorTitle();
  SetEnabledToolBar(0);
}

}  // namespace

// Leaves at least 1 between the two margins after an edge on either side. Size 400, other margin
// 30 and edge 5 give 400 - 30 - 10 - 1 = 359. The result may be below 1 or negative, so callers
// that clamp to it must raise it first.
double LargestPlateMargin(double plateSize, double otherMargin, double edge) {
  return plateSize - otherMargin - 2 * edge - 1.0;
}

bool EditPlatePlan(HWND window, int tab) {
  CabinetViews& v = Views();
  // Tabs of plate views start at 2, and the record number is tab - 1: with four views, tabs 2 to 5
  // stand for records 1 to 4.
  if (tab < 2 || tab > v.list.viewCount + 1) return false;
  DestroyRunningCommand();
  PlateDialog& d = Plate();
  d.tab = tab;
  d.plate = PlateRecordForView(tab - 1);
  BuildDefaultPlateLayout(d.plate, d.layout);
  // Cancel, or a dialog that could not be opened, also returns true: the result tells that the tab
  // was valid, not that the plan changed.
  if (DialogBoxParamA(Resources(), "Lemez_KivagasTerv_Box", window, PlatePlanDlgProc, 0) != IDOK) return true;
  // The order here is top, bottom, right, left, unlike the dialog's index order, where left comes
  // before right.
  const double margins[4] = {d.plate.topMargin, d.plate.bottomMargin, d.plate.rightMargin, d.plate.leftMargin};
  SetPlatePlanView(tab, margins);
  RedrawPlan();
  return true;
}

bool DeletePlatePlanOfView(int tab) {
  if (!DeletePlatePlan(tab)) return false;
  RedrawPlan();
  return true;
}

}  // namespace datora

// The plan of the named view drawn into the paste store with the default layout, for the editor's
// redraw of the view that carries it.
bool BuildPlateCutOutPreview(int namedIndex) {
  using namespace datora;
  // The index counts from 0 while NamedViewRecord is given a number from 1, so index 0 asks for
  // record 1.
  if (namedIndex < 0 || namedIndex >= Views().list.viewCount) return false;
  DrawPlateCutOutPlan(NamedViewRecord(namedIndex + 1), Views().list);
  return true;
}
