#include "symbols/arrangement_data.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>

#include <drawcore.h>
#include <hubrix/messages.h>
#include <hubrix/optical_terminals.h>

#include "arrangement/arrangement_size.h"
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

constexpr int kCostNumberEdit = 1221;
constexpr int kCostNumberBytes = 15;

void MarkChanged() {
  Editor().ArrangementChanged = true;
  ApplDllVezMu* host = Host();
  if (host && host->drawing_size) host->drawing_size->changed = 1;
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

INT_PTR EditArrangementSize(HWND window) {
  SymbolEditorState& e = Editor();
  if (e.kind != 4 && e.kind != 5) return 0;
  ArrangementRecord& work = common::CurrentArrangement();
  if (e.kind == 5) {
    const ArrangementRecord& front = FrontViewRecord();
    memcpy(work.dimensions, front.dimensions, sizeof work.dimensions);
    work.ipCode = front.ipCode;
  }
  bool changed = false;
  const INT_PTR result = EditArrangementDimensions(window, work, SymbolStoreEditable(), &changed);
  if (result != IDOK) return result;
  if (changed) MarkChanged();
  EnabledToolBarAll();
  if (e.kind == 5) {
    // The front view and every named view share the cabinet's outer dimensions and IP code.
    CabinetViews& v = Views();
    ArrangementRecord& front = FrontViewRecord();
    memcpy(front.dimensions, work.dimensions, sizeof work.dimensions);
    front.ipCode = work.ipCode;
    for (CabinetViewEntry& entry : v.list.views) {
      memcpy(entry.record.dimensions, work.dimensions, sizeof work.dimensions);
      entry.record.ipCode = work.ipCode;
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
