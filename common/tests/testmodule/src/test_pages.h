// A trivial logical page for the tests and the test module: the five grid planes in memory, stored
// as segments 1..5 of the page's element on level 4 of the field store. Page dialogs answer with
// values the test sets. Header-only so that the test module and the tests carry the same one.
#pragma once

#include <string.h>

#include <vector>

#include <tabulon.h>

#include "common/base/module_state.h"
#include "common/pages/page_hooks.h"
#include "common/project/project_store.h"
#include "records/appl_dll_vez_mu.h"
#include "records/logical_grid.h"

namespace testpages {

struct State {
  uint32_t planes[5][kGridCells];
  std::vector<int> devicePages;  // the page of each SetDevicePartPage call
  int releasedParts = 0;
  int insertCount = 1;   // the insert dialog's answer (0: cancelled)
  int moveTarget = 0;    // the move dialog's answer (0: cancelled)
  int chosenPage = 0;    // the page dialog's answer (0: cancelled)
};

inline State& S() {
  static State s;
  return s;
}

inline LogicalGridPlanes Planes() {
  LogicalGridPlanes p;
  p.halo = S().planes[0];
  p.kieg = S().planes[1];
  p.leir = S().planes[2];
  p.wire = S().planes[3];
  p.term = S().planes[4];
  return p;
}

inline void SetLogicalState(int state) {
  if (common::Module().host) common::Module().host->logical_page_state = state;
}

inline int Load(int page) {
  memset(S().planes, 0, sizeof S().planes);
  SetLogicalState(-1);
  const int unit = common::Stores().fieldUnit;
  if (!common::Stores().fieldOpen || DataBaseCheck(unit, kLogicalPageLevel, page) != 0) return 1;
  for (int i = 0; i < 5; ++i) {
    int length = 0;
    DataBaseSegmensRead(unit, kLogicalPageLevel, page, kSegmentHalo + i, S().planes[i], kPlaneBytes, &length);
  }
  return 0;
}

inline int Save(int page) {
  const int unit = common::Stores().fieldUnit;
  if (!common::Stores().fieldOpen) return 0;
  for (int i = 0; i < 5; ++i)
    if (DataBaseSegmensWrite(unit, kLogicalPageLevel, page, kSegmentHalo + i, S().planes[i], kPlaneBytes) < 0)
      return 0;
  DataBaseNameWrite(unit, kLogicalPageLevel, page, kLogicalPageTag);
  SetLogicalState(-1);
  return -1;
}

inline void Install() {
  common::ModulePageHooks& h = common::PageHooks();
  h.loadLogicalPage = Load;
  h.saveLogicalPage = Save;
  h.sheetPlanes = Planes;
  h.setDevicePartPage = [](int, int, int page, int) { S().devicePages.push_back(page); };
  h.releaseSheetDeviceParts = [] { S().releasedParts += 1; };
  common::PageDialogHooks& d = common::PageDialogs();
  d.askInsertCount = [](HWND, int* count) {
    *count = S().insertCount;
    return S().insertCount > 0 ? 1 : 0;
  };
  d.askMoveTarget = [](HWND, int, int* target) {
    *target = S().moveTarget;
    return S().moveTarget > 0 ? 1 : 0;
  };
  d.choosePage = [](HWND, int, int* chosen) {
    *chosen = S().chosenPage;
    return S().chosenPage > 0 ? 1 : 0;
  };
}

// A page connection in a cell of the loaded sheet: the content bit, the element code 253 and the
// target page and field.
inline void PutPageConnection(int column, int row, int targetPage, int targetField, bool foreign = false) {
  const int cell = row * kGridColumns + column;
  S().planes[0][cell] |= 1;
  S().planes[2][cell] = (S().planes[2][cell] & ~(0xFFu << 1)) | (253u << 1);
  S().planes[3][cell] = (static_cast<uint32_t>(targetPage) << 7) | (static_cast<uint32_t>(targetField) & 0x7F);
  S().planes[1][cell] = (targetField & 0x80 ? 1u << 31 : 0) | (foreign ? 1u << 29 : 0);
}

inline int PageConnectionTarget(int column, int row) {
  return static_cast<int>((S().planes[3][row * kGridColumns + column] >> 7) & 0x1FF);
}

}  // namespace testpages
