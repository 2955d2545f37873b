// The module request callback and the classification of a sheet cell (see request_callback.h).
#include "elementtool/request_callback.h"

#include <math.h>
#include <windows.h>

#include <drawcore.h>
#include <hubrix/log_viewer.h>
#include <hubrix/messages.h>

#include "blocks/logical_clipboard.h"
#include "buswires/bus_wire_runs.h"
#include "common/base/small_routines.h"
#include "elementtool/designation.h"
#include "elementtool/designation_menu.h"
#include "elementtool/element_kinds.h"
#include "elementtool/element_tool_window.h"
#include "frame/feature_steps.h"
#include "grid/connect_targets.h"
#include "grid/highlight_markers.h"
#include "libs/sheet/cell_bits.h"
#include "libs/sheet/logical_page.h"
#include "libs/sheet/symbol_cells.h"
#include "libs/sheet/wire_trace.h"
#include "pageconnect/page_connect_element.h"
#include "potentials/cell_potentials.h"
#include "libs/sheet/sheet_host.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/plan_state_record.h"
#include "search/page_link_jump.h"

namespace schemora {

namespace {

constexpr uint32_t kCodeMask = 0x1FE;
constexpr uint32_t kCodeFieldCableMark = 502;
constexpr uint32_t kCodePageConnection = 506;
constexpr uint32_t kCodePlaceMark = 508;
constexpr uint32_t kCodeBusWireName = 510;
constexpr int kBusWireFlag = 16;
// The point of a wire test lies on the wire's line when it is this close to the cell's point.
constexpr double kOnLine = 1.0;
constexpr int32_t kDifferenceView = 0x20;
constexpr int32_t kStatusTargetShown = 0x40000;

uint32_t CellCode(int c, int r) { return LeirOf(c, r) & kCodeMask; }
bool HasSymbolBit(int c, int r) { return (HaloOf(c, r) & kHaloElement) != 0; }
bool HasOriginBit(int c, int r) { return (HaloOf(c, r) & kHaloOrigin) != 0; }

int16_t PotentialPriority() {
  const ApplDllVezMu* host = Host();
  return host && host->drawing_size ? host->drawing_size->potentialPriority : 0;
}

// The start cell of the bus-wire run through the cell.
int32_t BusWireRunStart(int c, int r) {
  int firstColumn = c, lastColumn = c, firstRow = r, lastRow = r;
  GetBusWireRunExtent(c, r, &firstColumn, &lastColumn, &firstRow, &lastRow);
  return PackCellPosition(firstColumn, firstRow);
}

// Step 10 of the classification: the cell carries no element, so the wire through it decides.
LogicalElement ClassifyWireCell(int c, int r, double x, double y) {
  const int direction = sheet::GetNextWireDirection(c, r, 16);
  if (direction >= sheet::kTraceConnectPoint) return {};
  double px = 0, py = 0;
  PageGridCellToPoint(c, r, &px, &py);
  LogicalElement pending;
  int32_t anchor = PackCellPosition(c, r);
  bool wireTest = false;
  bool decided = false;
  if (fabs(y - py) <= kOnLine) {
    if (direction == 2) {
      wireTest = decided = true;
    } else if (direction == -2) {
      if (c >= 1 && sheet::GetCellBusWireFlag(c - 1, r) == kBusWireFlag) {
        anchor = BusWireRunStart(c - 1, r);
        pending = {kKindBusWireRun, anchor};
      }
      wireTest = decided = true;
    }
  }
  if (!decided && fabs(x - px) <= kOnLine) {
    if (direction == 1 || (direction == -1 && r == 0)) {
      wireTest = decided = true;
    } else if (direction == -1) {
      if (r >= 1 && sheet::GetCellBusWireFlag(c, r - 1) == kBusWireFlag)
        return {kKindBusWireRun, BusWireRunStart(c, r - 1)};
      return {};
    }
  }
  if (!decided) {
    if (direction != 4 && direction != -4 && direction != 8 && direction != -8) return {};
    wireTest = true;
  }
  if (!wireTest) return {};
  int ac = 0, ar = 0;
  UnpackCellPosition(anchor, &ac, &ar);
  if (sheet::GetCellFirstWireDirection(ac, ar) != 0) return {kKindWire, anchor};
  return pending;
}

// The fields of the host's drawing record that highlight drawing inside a request overwrites.
struct DrawingState {
  SymbolStyleData style;
  DrawPoint point, factors;
  double angle;
};

class KeepDrawingState {
 public:
  KeepDrawingState() : record_(Host() ? Host()->drawing_settings : nullptr) {
    if (record_)
      saved_ = {record_->elementSymbolStyle, record_->elementSymbolPoint, record_->elementSymbolFactors,
                record_->elementSymbolAngle};
  }
  ~KeepDrawingState() {
    if (!record_) return;
    record_->elementSymbolStyle = saved_.style;
    record_->elementSymbolPoint = saved_.point;
    record_->elementSymbolFactors = saved_.factors;
    record_->elementSymbolAngle = saved_.angle;
  }
  KeepDrawingState(const KeepDrawingState&) = delete;
  KeepDrawingState& operator=(const KeepDrawingState&) = delete;

 private:
  DrawingSettingsBlock* record_;
  DrawingState saved_{};
};

// Requests 1-8 work on what the sheet shows; the difference view with its context-menu bit shows
// the compared page, so they are refused there.
bool DifferenceViewShown() {
  const ApplDllVezMu* host = Host();
  return IsDiffrent(4) && host && (host->page_state_flags & kDifferenceView);
}

int CurrentPageNumber() {
  const PlanStateRecord* plan = PlanState();
  return plan ? plan->current_page : 0;
}

}  // namespace

LogicalElement GetLogicalElementAtCell(int c, int r, double x, double y) {
  if (!sheet::OnGrid(c, r)) return {};
  const int32_t self = PackCellPosition(c, r);
  if (HasSymbolBit(c, r) && CellCode(c, r) == kCodePlaceMark) return {kKindPlaceMark, self};
  if (HasSymbolBit(c, r) && HasOriginBit(c, r) && CellCode(c, r) == kCodePageConnection)
    return {kKindPageConnection, self};
  // A potential sign on a plain cable mark's cell wins while the host's priority switch is 0.
  const bool sign = HasCellPotencialSign(c, r) != 0;
  if (PotentialPriority() == 0 && sign) return {kKindPotentialSign, self};
  if (IsPlainCableMarkCell(c, r)) return {kKindCableMark, self};
  if (sign) return {kKindPotentialSign, self};
  if (HasSymbolBit(c, r) && CellCode(c, r) == kCodeFieldCableMark) return {kKindFieldCableMark, self};
  if (sheet::IsConnectPointCell(c, r) > 0) return {kKindConnectPoint, self};
  if (sheet::GetCellBusWireFlag(c, r) == kBusWireFlag) {
    const bool name = HasSymbolBit(c, r) && CellDevice(c, r) == 0 && CellCode(c, r) == kCodeBusWireName;
    return {name ? kKindBusWireName : kKindBusWireRun, self};
  }
  int oc = 0, orow = 0, box = 0, device = 0, part = 0;
  if (FindSymbolCellArea(c, r, &oc, &orow, &box, &device, &part, 0) == 0)
    return {part == 0 ? kKindSymbol : kKindDeviceSymbol, PackCellPosition(oc, orow)};
  return ClassifyWireCell(c, r, x, y);
}

int GetLogicalElementAtPoint(uint8_t* kind, int32_t* value) {
  const ApplDllVezMu* host = Host();
  if (kind) *kind = 0;
  if (!host || !host->drawing_settings) return 0;
  const DrawPoint p = host->drawing_settings->currentPoint;
  int c = 0, r = 0;
  PointToPageGridCell(p.x, p.y, &c, &r);
  const LogicalElement e = GetLogicalElementAtCell(c, r, p.x, p.y);
  if (!e.kind) return 0;
  if (kind) *kind = static_cast<uint8_t>(e.kind);
  if (value) *value = e.anchor;
  return 1;
}

bool CommandKeepsHighlightMarkers(int command) {
  static const struct {
    int first, last;
  } kKeep[] = {{622, 622},     {8801, 8801},   {13003, 13005}, {13037, 13041}, {14658, 14658},
               {16002, 16003}, {22101, 22106}, {26001, 26010}, {26014, 26016}, {27101, 27101}};
  for (const auto& k : kKeep)
    if (command >= k.first && command <= k.last) return true;
  return false;
}

void UpdatePageConnectJumpCursor() {
  PageConnect().jump = JumpTargetState();
  ApplDllVezMu* host = Host();
  if (host) host->menu_state_bits &= ~kStatusTargetShown;
  DrawPoint pointer{};
  GetRubPoint(&pointer);
  int c = 0, r = 0;
  PointToPageGridCell(pointer.x, pointer.y, &c, &r);
  const CellLinkTarget target = CellLinkTargetOf(c, r);
  SetPointInputCursor(PointingCursor(target.has ? target.cursor : "BadCursor"));
  TakeLinkAsJumpTarget(target, pointer);
}

int32_t ModuleRequestCallback(int32_t request, intptr_t kindAddress, intptr_t valueAddress, intptr_t extra) {
  uint8_t* kindByte = reinterpret_cast<uint8_t*>(kindAddress);
  int32_t* value = reinterpret_cast<int32_t*>(valueAddress);
  const int kind = kindByte ? *kindByte : 0;
  const int32_t v = value ? *value : 0;
  if (request >= 1 && request <= 8 && DifferenceViewShown()) return 0;
  KeepDrawingState keep;
  switch (request) {
    case 1: return GetLogicalElementAtPoint(kindByte, value);
    case 2: AddElementDesignationPoints(kind, v); return 0;
    case 3: SetElementDesignationReference(kind); return 0;
    case 4: DrawElementDesignation(kind, v); return 0;
    case 5: DesignateElementsInWindow(); return 0;
    case 6: return EditDesignatedElement(kind, v);
    case 7: return RunDesignationCommand(v, static_cast<int>(extra));
    case 8: return HasDesignatedLogicalElements();
    case 9: return OpenElemToolForElement(kind, 0, 1);
    case 10: return OpenElemToolForElement(kind, v, 0);
    case 11:
      if (LogViewerErrorToolTip(0, CurrentPageNumber())) return 1;
      return OpenElemToolAtCursor();
    case 12: return GoToFoundPage();
    case 13: return HasBlockSelection();
    case 14: return IsLogicalBlockOnClipboard();
    case 101: UpdatePageConnectJumpCursor(); return 0;
    case 32001:
      if (!CommandKeepsHighlightMarkers(v)) ResetHighlightMarkerList();
      return 0;
    default: return 0;
  }
}

void InstallElementToolCallbacks() {
  if (ApplDllVezMu* host = Host()) host->element_callback = ModuleRequestCallback;
  if (Ond* ond = TheOnd()) ond->designation_menu_builder = BuildDesignationFloatMenu;
}

}  // namespace schemora
