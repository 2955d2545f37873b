#include "grid/cell_pick.h"

#include "common/base/small_routines.h"
#include "frame/circuit_state.h"
#include "grid/grid_point_input.h"
#include "host/drawing_host.h"
#include "records/appl_dll_vez_mu.h"

namespace schemora {

namespace {

constexpr int kCommandMessage = 114;

}  // namespace

void StartCellPick(int command, int prompt, DrawStepProc step, DrawRubberProc echo, int flag, int mode) {
  ProcessClear();
  StartGridPointInput(echo, prompt, Resources(), mode, flag);
  ProcessItem(step, nullptr, 0, nullptr, 0);
  PressedToolBar(command);
  CommandProcessing();
}

int ReadStepAnswer(DrawPoint* point) {
  DrawPoint p{};
  PointAnswer answer = PointAnswer::Other;
  const int code = ReadPointAnswer(&p, &answer);
  ProcessClear();
  const ApplDllVezMu* host = Host();
  MessageLine(kCommandMessage, host ? host->resource_instance : nullptr);
  if (point) *point = p;
  return code;
}

bool ReadPickedCell(int command, int* column, int* row, DrawPoint* point) {
  DrawPoint p{};
  if (ClassifyPointAnswer(ReadStepAnswer(&p)) != PointAnswer::Point) {
    EnabledToolBarAll();
    return false;
  }
  PressedToolBar(command);
  PointToPageGridCell(p.x, p.y, column, row);
  if (point) *point = p;
  return true;
}

void CursorPageCell(double* x, double* y, int* column, int* row) {
  POINT at{};
  GetCursorPos(&at);
  const ApplDllVezMu* host = Host();
  if (HWND view = host ? host->main_window : nullptr) ScreenToClient(view, &at);
  PointFromSreenToUser(&at, x, y);
  PointToPageGridCell(*x, *y, column, row);
}

}  // namespace schemora
