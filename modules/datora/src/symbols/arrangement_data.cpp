#include "symbols/arrangement_data.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>

#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/optical_terminals.h>

#include "common/base/dialog_values.h"
#include "common/masterdata/element_records.h"
#include "common/masterdata/symbol_graphics.h"
#include "devices/check_runs.h"
#include "libs/dialogmodule/dialog_module.h"
#include "libs/masterdialogs/dialog_host.h"
#include "records/appl_dll_vez_mu.h"
#include "shell/editor_steps.h"
#include "symbols/cabinet_views.h"
#include "symbols/symbol_editor_state.h"

namespace datora {

namespace {

// The edits from the depth to the width: 32101 the value at 24, 32102 at 20, 32103 at 16.
constexpr int kSizeEdits[3] = {32101, 32102, 32103};
constexpr int kDimensionOfEdit[3] = {2, 1, 0};
constexpr int kUpButtons[3] = {32201, 32202, 32203};
constexpr int kDownButtons[3] = {32301, 32302, 32303};
constexpr int kIpButton = 32105, kIpText = 32104, kPicture = 1670;
constexpr int kSizeHelpTopic = 110;
constexpr int kCostNumberEdit = 1221;
constexpr int kCostNumberBytes = 15;

struct SizeDialog {
  float dimensions[3] = {0, 0, 0};
  int32_t ipCode = 0;
  bool editable = false;
};
SizeDialog& Size() {
  static SizeDialog d;
  return d;
}

void MarkChanged() {
  Editor().ArrangementChanged = true;
  ApplDllVezMu* host = Host();
  if (host && host->drawing_size) host->drawing_size->changed = 1;
}

void ShowDimension(HWND dialog, int i) {
  char text[40];
  snprintf(text, sizeof text, "%.2f[mm]", Size().dimensions[kDimensionOfEdit[i]]);
  SetDlgItemTextA(dialog, kSizeEdits[i], text);
}

void ShowIp(HWND dialog) {
  char text[16] = {0};
  IPTextSet(Size().ipCode, text, sizeof text);
  SetDlgItemTextA(dialog, kIpText, text);
}

double EditValue(HWND dialog, int edit) {
  char text[40] = {0};
  GetDlgItemTextA(dialog, edit, text, sizeof text);
  return atof(text);
}

// OK: every edit within range, else its message and the dialog stays open.
bool AcceptSizes(HWND dialog) {
  double values[3];
  for (int i = 0; i < 3; ++i) {
    values[i] = EditValue(dialog, kSizeEdits[i]);
    if (const int message = DimensionMessage(kSizeEdits[i], values[i])) {
      StrovanBoxQuestion(dialog, Resources(), message, DimensionRangeText(values[i]).c_str(), 16, 0);
      return false;
    }
  }
  for (int i = 0; i < 3; ++i) Size().dimensions[kDimensionOfEdit[i]] = static_cast<float>(values[i]);
  return true;
}

INT_PTR CALLBACK SizeDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  SizeDialog& d = Size();
  switch (message) {
    case WM_INITDIALOG: {
      for (int i = 0; i < 3; ++i) {
        SendDlgItemMessageA(dialog, kSizeEdits[i], EM_LIMITTEXT, 29, 0);
        ShowDimension(dialog, i);
        EnableWindow(GetDlgItem(dialog, kSizeEdits[i]), d.editable);
        EnableWindow(GetDlgItem(dialog, kUpButtons[i]), d.editable);
        EnableWindow(GetDlgItem(dialog, kDownButtons[i]), d.editable);
      }
      EnableWindow(GetDlgItem(dialog, IDOK), d.editable);
      EnableWindow(GetDlgItem(dialog, kIpButton), d.editable);
      if (HBITMAP picture = LoadBitmapA(Resources(), "SizeXYZ"))
        SendDlgItemMessageA(dialog, kPicture, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(picture));
      ShowIp(dialog);
      SetSpinDoubleStep(5.0, "[mm]");
      return TRUE;
    }
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      for (int i = 0; i < 3; ++i)
        if (id == kUpButtons[i] || id == kDownButtons[i]) {
          double value = EditValue(dialog, kSizeEdits[i]);
          SpinDlgItemDouble(dialog, kSizeEdits[i], id == kUpButtons[i] ? 1 : -1, kSmallestDimension, kLargestDimension, &value);
          return TRUE;
        }
      if (id == kIpButton) {
        // The code is edited on the dialog's copy: Cancel leaves the symbol's as it was.
        int code = d.ipCode;
        if (d.editable && IPSet(dialog, kIpText, &code) == 1 && code != d.ipCode) d.ipCode = code;
        ShowIp(dialog);
        return TRUE;
      }
      if (id == 2082) {
        dialogmodule::OpenModuleHelpTopic(kSizeHelpTopic);
        return TRUE;
      }
      if (id == IDOK) {
        if (d.editable && AcceptSizes(dialog)) EndDialog(dialog, IDOK);
        return TRUE;
      }
      if (id == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
      }
      return FALSE;
    }
    case WM_HELP: dialogmodule::OpenModuleHelpTopic(kSizeHelpTopic); return TRUE;
    default: return FALSE;
  }
}

char* CostNumber() {
  static char number[kCostNumberBytes];
  return number;
}

INT_PTR CALLBACK CostNumberDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      SendDlgItemMessageA(dialog, kCostNumberEdit, EM_LIMITTEXT, kCostNumberBytes - 1, 0);
      SetDlgItemTextA(dialog, kCostNumberEdit, CostNumber());
      EnableWindow(GetDlgItem(dialog, IDOK), SymbolStoreEditable());
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK) {
        memset(CostNumber(), 0, kCostNumberBytes);
        GetDlgItemTextA(dialog, kCostNumberEdit, CostNumber(), kCostNumberBytes);
        EndDialog(dialog, IDOK);
        return TRUE;
      }
      if (LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
      }
      return FALSE;
    default: return FALSE;
  }
}

}  // namespace

std::string DimensionRangeText(double value) {
  char text[96];
  snprintf(text, sizeof text, "Min:%.1f < %.2f < Max:%.1f", kSmallestDimension, value, kLargestDimension);
  return text;
}

int DimensionMessage(int edit, double value) {
  if (value >= kSmallestDimension && value <= kLargestDimension) return 0;
  return edit == 32101 ? 207 : edit == 32102 ? 818 : 817;
}

INT_PTR EditArrangementSize(HWND window) {
  SymbolEditorState& e = Editor();
  if (e.kind != 4 && e.kind != 5) return 0;
  ArrangementRecord& work = common::CurrentArrangement();
  if (e.kind == 5) {
    const ArrangementRecord& front = FrontViewRecord();
    memcpy(work.dimensions, front.dimensions, sizeof work.dimensions);
    work.ipCode = front.ipCode;
  }
  SizeDialog& d = Size();
  memcpy(d.dimensions, work.dimensions, sizeof d.dimensions);
  d.ipCode = work.ipCode;
  d.editable = SymbolStoreEditable();
  const INT_PTR result = DialogBoxParamA(Resources(), "ElrendezBox", window, SizeDlgProc, 0);
  SetSpinDoubleStep(0.5, "");
  if (result != IDOK) return result;
  if (memcmp(work.dimensions, d.dimensions, sizeof d.dimensions) != 0 || work.ipCode != d.ipCode) {
    memcpy(work.dimensions, d.dimensions, sizeof d.dimensions);
    work.ipCode = d.ipCode;
    MarkChanged();
  }
  EnabledToolBarAll();
  if (e.kind == 5) {
    // The front view and every named view share the cabinet's outer dimensions and IP code.
    CabinetViews& v = Views();
    ArrangementRecord& front = FrontViewRecord();
    memcpy(front.dimensions, d.dimensions, sizeof d.dimensions);
    front.ipCode = d.ipCode;
    for (CabinetViewEntry& entry : v.list.views) {
      memcpy(entry.record.dimensions, d.dimensions, sizeof d.dimensions);
      entry.record.ipCode = d.ipCode;
    }
    for (int i = std::max(0, static_cast<int>(v.list.viewCount)); i < kMostNamedViews; ++i)
      memset(&v.list.views[i], 0, sizeof v.list.views[i]);
  }
  return result;
}

void EditBoardCostNumber(HWND window) {
  SymbolEditorState& e = Editor();
  const int n = e.choice.number;
  if (e.kind != 5 || n < 1 || EnsureCabinetCostSegment(n) != 0) return;
  ReadCostNumber(e.unit, e.level, n);
  memset(CostNumber(), 0, kCostNumberBytes);
  memcpy(CostNumber(), common::MasterDataCode(), strnlen(common::MasterDataCode(), kCostNumberBytes - 1));
  if (DialogBoxParamA(Resources(), "SetBoardCostNumberBox", window, CostNumberDlgProc, 0) != IDOK) return;
  if (SymbolStoreEditable() && CostNumber()[0] != '?') WriteSymbolArticleCode(e.unit, e.level, n, CostNumber());
}

}  // namespace datora
