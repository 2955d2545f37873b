// The group placement of several chosen parts (see multi_part_group.h).
#include "multi_part_group.h"

#include <math.h>
#include <string.h>

#include <algorithm>

#include <drawcore.h>

#include "common/base/drawing_records.h"
#include "common/base/module_state.h"
#include "common/project/project_store.h"
#include "common/devices/device_model.h"
#include "common/masterdata/symbol_graphics.h"
#include "common/pages/page_manager.h"
#include "devices/device_modify_dialog.h"
#include "libs/devicedialogs/device_work_state.h"
#include "frame/circuit_state.h"
#include "frame/command_table.h"
#include "libs/drawmodule/icon_buttons.h"
#include "libs/sheet/cell_elements.h"
#include "grid/grid_point_input.h"
#include "cells/symbol_cell_marks.h"
#include "libs/sheet/symbol_cells.h"
#include "libs/sheet/logical_page.h"
#include "libs/devicedialogs/device_store.h"
#include "multi_part_preview.h"
#include "multi_part_selection.h"
#include "multi_part_settings.h"
#include "new_device_dialog.h"
#include "part_placement.h"
#include "records/appl_dll_vez_mu.h"
#include "records/ond.h"
#include "records/system_state_block.h"

namespace schemora {

namespace {

// kBackStep is compared with the status GetPoint returns in PlaceGroupStep. The kState values are
// what GroupPositionDlg leaves in placementState, and PlaceGroupStep decides by them how to go on.
constexpr int kCommand = 13027, kPrompt = 584, kStepMessage = 114, kBackStep = 200;
constexpr int kStatePlace = 3, kStateAgain = 1, kStateNone = -1;
constexpr int32_t kMenuCommandRunning = 1 << 7, kMenuGroup = 1 << 25;
constexpr int kHelpContext = 173;

// The index in kTurns is the turn used throughout (0 right, 1 up, 2 left, 3 down). The angle runs
// the other way round: turn 1 is 270 degrees and turn 3 is 90. The two are stored side by side in
// the dialog state, so they must change together.
struct TurnButton {
  int id;
  double angle;
};
const TurnButton kTurns[4] = {{20010, 0.0}, {20011, 270.0}, {20012, 180.0}, {20013, 90.0}};

DrawingSettingsBlock* HostSettings() {
  ApplDllVezMu* host = Host();
  return host ? host->drawing_settings : nullptr;
}

void CellOrigin(int column, int row, double* x, double* y) { sheet::CellToPoint(column, row, x, y); }

// Loads the part's symbol frame into the shared frame work record and reads the four sides for the
// turn. Whatever frame was loaded before is replaced, so callers that still need the selected
// symbol's frame load it again afterwards.
PartExtent FrameExtent(int part, int rotation) {
  PartExtent e;
  if (part < 0 || part >= DEVICE_SYMBOL_PARTS) return e;
  LoadSymbolFrame(common::kCircuitSymbolUnit, common::CurrentParts().parts[part].symbolNumber);
  const FrameCoordinates& f = common::FrameWorkRecord().frame;
  const int v = rotation & 3;
  // Turning can swap the sides, so they are sorted here: left 10 and right -10 give minX -10 and
  // maxX 10. The layout relies on min not exceeding max.
  e.minX = std::min(f.left[v], f.right[v]);
  e.maxX = std::max(f.left[v], f.right[v]);
  e.minY = std::min(f.lower[v], f.upper[v]);
  e.maxY = std::max(f.lower[v], f.upper[v]);
  return e;
}

// The parts by their order of choosing.
std::vector<int> ChosenParts() {
  // Orders count from 1. A negative result of the lookup stays in the list, and
  // GroupLayoutInsideDevice then refuses the whole layout.
  std::vector<int> parts;
  const int count = GetSelectedPartCount();
  for (int order = 1; order <= count; ++order) parts.push_back(FindPartBySelectionOrder(order));
  return parts;
}

// The redraw callback is dropped before the rubber is erased, so that a redraw arriving meanwhile
// cannot draw the row again.
void ErasePreview() {
  DeviceDialog().entry.previewMode = 0;
  if (ApplDllVezMu* host = Host()) host->rubber_redraw_callback = nullptr;
  PasteRubberReDraw(DC_RUBBER_ERASE);
}

void Again() { NewDeviceCommand(); }

// One closed or open line of the shared polyline written as a record of the tag on the layer.
void WriteTaggedLine(int tag, const LineStyleData& style, double dx, double dy) {
  // The layer is resolved by number at each write, which also refreshes the layer name kept in the
  // settings.
  SetWriteLayer(ResolveMultiLayer(0));
  StorePolylineInElementBuffer(style);
  // The buffered line is moved by dx and dy. The frame is built in sheet coordinates and passes 0,
  // 0; the link line is built from its own origin and passes its start point.
  SetTranszform(0, &dx, &dy, nullptr);
  SetWriteGrafikType(tag);
  record_write(DC_REC_LINE);
  // The tag is reset right after the write, otherwise later records would carry it too. The shift
  // is taken back below for the same reason.
  SetWriteGrafikType(0);
  LineDraw(3);
  SetTranszform(0, nullptr, nullptr, nullptr);
}

}  // namespace

// Places the parts so that `gap` lies between the edges of neighbouring frames, not between their
// insertion points. The first slot sits exactly on x, y, and each further one is measured from the
// far edge of the one before. The frames come through `extent`, so the calculation itself touches
// no shared state.
std::vector<GroupSlot> LayOutGroupRow(const std::vector<int>& parts, int rotation, double x, double y, double gap,
                                      const std::function<PartExtent(int)>& extent) {
  std::vector<GroupSlot> slots;
  const int r = rotation & 3;
  std::vector<int> order = parts;
  // For up and left the row is built from its other end: the part chosen last stands on the given
  // point and the one chosen first ends up farthest from it.
  if (r == 1 || r == 2) std::reverse(order.begin(), order.end());
  double end = 0;
  for (size_t i = 0; i < order.size(); ++i) {
    GroupSlot s;
    s.part = order[i];
    const PartExtent e = extent(s.part);
    s.x = x;
    s.y = y;
    if (i > 0) {
      // With x 0, gap 10, a first frame from -5 to 5 and a second from -10 to 10, end is 5 and the
      // second part goes to 5 + 10 + 10 = 25. Its own far edge, 35, is the next end.
      if (r == 0) s.x = end + gap - e.minX;
      else if (r == 1) s.y = end + gap - e.minY;
      else if (r == 2) s.x = end - gap - e.maxX;
      else s.y = end - gap - e.maxY;
    }
    end = r == 0 ? s.x + e.maxX : r == 1 ? s.y + e.maxY : r == 2 ? s.x + e.minX : s.y + e.minY;
    slots.push_back(s);
  }
  // The part taken first is the first for right and down, the last for up and left.
  const int firstSet = r == 0 || r == 3 ? 1 : 3;
  // Because of the reversal above, the part chosen first gets position 1 at every turn. Three
  // slots give 1, 2, 3 for right and down and 3, 2, 1 for up and left; a single part counts as the
  // first.
  for (size_t i = 0; i < slots.size(); ++i)
    slots[i].position = slots.size() == 1 ? 1 : i == 0 ? firstSet : i + 1 == slots.size() ? 4 - firstSet : 2;
  return slots;
}

// The gap setting is a number of raster steps, each 5.0 drawing units: a raster of 3 gives a gap
// of 15.
std::vector<GroupSlot> CurrentGroupLayout(int rotation, double x, double y) {
  return LayOutGroupRow(ChosenParts(), rotation, x, y, GetGroupRaster() * 5.0,
                        [rotation](int part) { return FrameExtent(part, rotation); });
}

// An empty layout counts as not inside, so callers store nothing when no part is chosen.
int GroupLayoutInsideDevice(const std::vector<GroupSlot>& slots) {
  const int parts = std::min<int>(common::CurrentDevice().symbolPartCount, DEVICE_SYMBOL_PARTS);
  for (const GroupSlot& s : slots)
    if (s.part < 0 || s.part >= parts) return 0;
  return slots.empty() ? 0 : 1;
}

// Copies the label settings of the first, middle or last part into the part record. A position
// outside 1 to 3 is clamped.
void ApplyGroupLabel(int position, int rotation, DevicePartRecord& p) {
  const MultiPartSettings& s = MultiPartSetup();
  const int i = std::min(std::max(position, 1), 3) - 1;
  p.optionA = static_cast<uint8_t>(s.partFlags[i] & 1);
  // Bit 1 is stored inverted, unlike bit 0: flags 0 give optionA 0 and optionB 1, flags 3 give
  // optionA 1 and optionB 0.
  p.optionB = (s.partFlags[i] & 2) ? 0 : 1;
  p.textBlock.flags = s.labelSwitch[i];
  p.textBlock.positionCode =
      static_cast<int16_t>(position == 2 ? s.labelPosition[i] : MirrorLabelPosition(rotation & 3, s.labelPosition[i]));
  p.textBlock.angle = s.labelTurned[i] ? 90.0f : 0.0f;
  // The text is cleared first because the copy leaves out the terminating zero, and a shorter name
  // would keep the tail of the old one.
  memset(p.textBlock.text, 0, sizeof p.textBlock.text);
  memcpy(p.textBlock.text, s.partName[i], strnlen(s.partName[i], 72));
}

// Swaps a label position with its mirrored partner. Direction 1 turns 3 into 5 and 5 into 3, while
// 4 has no partner and stays. Each position occurs at most once per direction, so mirroring twice
// gives the original back. The pairs of direction 3 equal those of 1 and 2 applied in turn, for
// example 0 to 2 to 8; a changed pair must keep this.
int MirrorLabelPosition(int direction, int position) {
  static const int kPairs[4][10][2] = {
      {},
      {{0, 2}, {3, 5}, {6, 8}, {9, 11}, {12, 15}, {13, 16}, {14, 17}, {18, 20}, {-1, -1}, {-1, -1}},
      {{0, 6}, {1, 7}, {2, 8}, {9, 18}, {10, 19}, {11, 20}, {12, 14}, {15, 17}, {-1, -1}, {-1, -1}},
      {{0, 8}, {1, 7}, {2, 6}, {3, 5}, {9, 20}, {10, 19}, {11, 18}, {12, 17}, {13, 16}, {14, 15}},
  };
  if (direction < 1 || direction > 3) return position;
  for (const auto& pair : kPairs[direction]) {
    // Equal numbers are fillers for the shorter tables, not pairs.
    if (pair[0] == pair[1]) continue;
    if (position == pair[0]) return pair[1];
    if (position == pair[1]) return pair[0];
  }
  return position;
}

// Gives the rectangle around all part frames, widened by the margins, as x, y, width and height.
// Frames from 0 to 35 with margins of 5 on the left and 10 on the right give x -5 and width 50.
void GroupFrameRectangle(int rotation, const std::vector<GroupSlot>& slots, double out[4]) {
  const MultiPartSettings& s = MultiPartSetup();
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  for (size_t i = 0; i < slots.size(); ++i) {
    const PartExtent e = FrameExtent(slots[i].part, rotation);
    const double a1 = slots[i].x + e.minX, a2 = slots[i].x + e.maxX, b1 = slots[i].y + e.minY, b2 = slots[i].y + e.maxY;
    // The first part sets the bounds; starting from the zeros would pull the sheet origin into the
    // rectangle.
    if (i == 0) x1 = a1, x2 = a2, y1 = b1, y2 = b2;
    x1 = std::min(x1, a1), x2 = std::max(x2, a2), y1 = std::min(y1, b1), y2 = std::max(y2, b2);
  }
  // The margins belong to the row: left is the side the row starts on, up the side above it.
  double left = s.leftSide, right = s.rightSide, down = s.downSide, up = s.upSide;
  switch (rotation & 3) {
    case 1: left = s.upSide, right = s.downSide, down = s.leftSide, up = s.rightSide; break;
    case 2: left = s.rightSide, right = s.leftSide, down = s.upSide, up = s.downSide; break;
    case 3: left = s.downSide, right = s.upSide, down = s.rightSide, up = s.leftSide; break;
    default: break;
  }
  out[0] = x1 - left;
  out[1] = y1 - down;
  out[2] = x2 - x1 + left + right;
  out[3] = y2 - y1 + down + up;
}

// The line runs in the direction of the row, from leftLine before the first slot to rightLine
// beyond the last, measured between insertion points and not frame edges. Slots at x 100 and 160
// with 5 on both sides give start 95 and length 70, ending at 165. A single part leaves just the
// two overhangs.
void GroupLinkLine(int rotation, const std::vector<GroupSlot>& slots, double* startX, double* startY, double* length) {
  const MultiPartSettings& s = MultiPartSetup();
  const int r = rotation & 3;
  double along = 0;
  if (slots.size() > 1) along = fabs(r == 0 || r == 2 ? slots.back().x - slots.front().x : slots.back().y - slots.front().y);
  *length = along + s.leftLine + s.rightLine;
  const double x = slots.empty() ? 0 : slots.front().x, y = slots.empty() ? 0 : slots.front().y;
  // upLine shifts the line sideways and turns with the row: above it for right, to its left for
  // up, below it for left and to its right for down.
  switch (r) {
    case 1: *startX = x - s.upLine, *startY = y - s.leftLine; break;
    case 2: *startX = x + s.leftLine, *startY = y - s.upLine; break;
    case 3: *startX = x + s.upLine, *startY = y + s.leftLine; break;
    default: *startX = x - s.leftLine, *startY = y + s.upLine; break;
  }
}

// Brings layer number and layer name in the settings into line and returns the number. With byName
// 0 a defined number wins and the name follows it; otherwise the name is looked up. A layer counts
// as defined when its number is in range and its name is not empty.
int ResolveMultiLayer(int byName) {
  MultiPartSettings& s = MultiPartSetup();
  ApplDllVezMu* host = Host();
  const DrawingSizeBlock* size = host ? host->drawing_size : nullptr;
  if (!size) return s.layer;
  auto defined = [size](int n) { return n >= 1 && n <= DC_LAYER_COUNT && size->layerNames[n - 1][0] != 0; };
  if (!byName && defined(s.layer)) {
    memset(s.layerName, 0, sizeof s.layerName);
    memcpy(s.layerName, size->layerNames[s.layer - 1], strnlen(size->layerNames[s.layer - 1], sizeof s.layerName - 1));
    return s.layer;
  }
  if (s.layerName[0]) {
    // The search runs downwards, so of several layers with the same name the highest number is
    // taken. A name that matches none leaves the number as it was.
    for (int n = DC_LAYER_COUNT; n >= 1; --n)
      if (defined(n) && strncmp(size->layerNames[n - 1], s.layerName, 32) == 0) return s.layer = n;
    return s.layer;
  }
  if (!defined(s.layer)) s.layer = size->currentLayer;
  return s.layer;
}

void PrepareGroupRubberImage() {
  // The rubber shows the whole row as the placing box's preview composes it for the turn (in the
  // paste store, the parts turned and laid out from the rubber point), with the cell markers of
  // every part; the anchor part is the selected one.
  DeviceDialogState& d = DeviceDialog();
  const int first = FindPartBySelectionOrder(1);
  if (first < 0) return;
  d.partIndex = first;
  d.entry.selectedPart = first;
  d.symbol = common::CurrentParts().parts[first].symbolNumber;
  DrawPlacingPreview(d.turn, 0);
  FreePlacingPreview();
  // The selected symbol's frame is loaded and kept last, so that the placement starts with the
  // anchor part's frame whatever the preview has loaded.
  LoadSymbolFrame(common::kCircuitSymbolUnit, d.symbol);
  KeepPlacementFrame();
}

// Starts or restarts the point input. The step and the rubber are registered on a cleared queue,
// and the settings and menu state are filled in before CommandProcessing. PlaceGroupStep comes
// back here when the point has to be given again.
void StartGroupPlacement() {
  DeviceDialogState& d = DeviceDialog();
  if (d.partIndex < 0 || d.partIndex >= DEVICE_SYMBOL_PARTS) return;
  ProcessClear();
  PressedToolBar(kCommand);
  StartGridPointInput(reinterpret_cast<DrawRubberProc>(GroupRubber), kPrompt, Resources(), 0, 1);
  ProcessItem(reinterpret_cast<DrawStepProc>(PlaceGroupStep), nullptr, 0, nullptr, 0);
  ProcessParam(1);
  if (DrawingSettingsBlock* s = HostSettings()) {
    s->rubberOption = 1;
    s->rubberAngle = -d.entry.angle;
  }
  if (ApplDllVezMu* host = Host()) {
    host->menu_state_bits |= kMenuCommandRunning | kMenuGroup;
    host->running_command_id = kCommand;
  }
  CommandProcessing();
}

void GroupRubber(int flags) { RunPlacementRubber(flags, "030.038", DrawGroupPreview); }

// Redraws the row at the last rubber point. The callback is taken out while drawing and put back
// afterwards, so the drawing cannot call itself again through it.
void RedrawGroupPreview() {
  ApplDllVezMu* host = Host();
  const DrawingSettingsBlock* s = HostSettings();
  if (!host || !s) return;
  HostHookCallback slot = host->rubber_redraw_callback;
  host->rubber_redraw_callback = nullptr;
  DrawGroupPreview(s->rubberOrigin.x, s->rubberOrigin.y, DeviceDialog().entry.angle);
  host->rubber_redraw_callback = slot;
}

void DrawGroupPreview(double x, double y, double angle) {
  // The composed row is turned already: it is only moved to the point.
  (void)angle;
  // The point is copied because x and y are handed over by address, while the cell markers need it
  // as it came in.
  const double a = x, b = y, unturned = 0;
  SetTranszform(0, &x, &y, &unturned);
  DrawingDataAdress(0);
  set_draw_maszk(1);
  ScreenON();
  DrawGroupCellMarkers(DeviceDialog().turn, a, b);
  PasteRedraw(1, 0, 252);
  ScreenOFF();
  VirtON();
  SetDrawLight();
  DrawingDataAdress(1);
  SetTranszform(0, nullptr, nullptr, nullptr);
}

void DrawGroupCellMarkers(int rotation, double x, double y) {
  const int symbol = DeviceDialog().symbol;
  for (const GroupSlot& s : CurrentGroupLayout(rotation, x, y)) {
    if (s.part < 0 || s.part >= DEVICE_SYMBOL_PARTS) break;
    LoadSymbolFrame(common::kCircuitSymbolUnit, common::CurrentParts().parts[s.part].symbolNumber);
    KeepPlacementFrame();
    DrawPlacementCellMarkers(rotation, s.x, s.y);
  }
  // The loop has left the last part's frame in the shared record, so the selected symbol's frame
  // is loaded and kept again.
  LoadSymbolFrame(common::kCircuitSymbolUnit, symbol);
  KeepPlacementFrame();
}

// Returns 0 when every part fits, otherwise the result of the first part that does not. Without a
// chosen part it also returns 0, so callers cannot take 0 as proof that there is something to
// place.
int CheckGroupPlacementFree(int rotation, double x, double y, HWND owner) {
  if (GetSelectedPartCount() < 1) return 0;
  int result = 0;
  const Ond* ond = common::Module().ond;
  SystemStateBlock* system = ond ? ond->system_state : nullptr;
  const int32_t messages = system ? system->system_messages : 0;
  for (const GroupSlot& s : CurrentGroupLayout(rotation, x, y)) {
    if (s.part < 0 || s.part >= DEVICE_SYMBOL_PARTS) return 1;
    LoadSymbolFrame(common::kCircuitSymbolUnit, common::CurrentParts().parts[s.part].symbolNumber);
    int column = 0, row = 0;
    sheet::PointToCell(s.x, s.y, &column, &row);
    if (owner) SetGridMessageOwner(owner);
    // The system messages are set to 0 only for the duration of the check and restored before the
    // result is looked at, so leaving the loop early does not lose them.
    if (system) system->system_messages = 0;
    result = CheckSymbolPlacementFree(rotation, column, row);
    if (system) system->system_messages = messages;
    SetGridMessageOwner(nullptr);
    if (result) break;
  }
  LoadSymbolFrame(common::kCircuitSymbolUnit, DeviceDialog().symbol);
  return result;
}

// Writes the frame and link line, then each part, and finally the device record. Returns 0 when
// nothing is chosen or the layout is refused, and in both cases before anything is written.
int StoreGroupParts(int rotation, int column, int row) {
  DeviceDialogState& d = DeviceDialog();
  set_draw_maszk(1);
  if (GetSelectedPartCount() < 1) return 0;
  double x = 0, y = 0;
  CellOrigin(column, row, &x, &y);
  const std::vector<GroupSlot> slots = CurrentGroupLayout(rotation, x, y);
  // Checked first: a part outside the device leaves the sheet and the device as they were.
  if (!GroupLayoutInsideDevice(slots)) return 0;
  const MultiPartSettings& s = MultiPartSetup();
  const int r = rotation & 3;
  DrawingDataAdress(1);
  if (s.placeMode == 1) {
    if (s.set & 1) {
      double frame[4];
      GroupFrameRectangle(r, slots, frame);
      SetRectanglePolyline(&s.frameStyle, frame[0], frame[1], frame[2], frame[3]);
      WriteTaggedLine(kGroupFrameTag, s.frameStyle, 0, 0);
    }
    if (s.set & 2) {
      double sx = 0, sy = 0, length = 0;
      GroupLinkLine(r, slots, &sx, &sy, &length);
      // Unit steps of the row per turn: a length of 70 at turn 1 ends at 0, 70 from the start of
      // the line.
      const double dx[4] = {1, 0, -1, 0}, dy[4] = {0, 1, 0, -1};
      AddPolylinePoint(&s.linkStyle, 0, 0);
      AddPolylinePoint(nullptr, length * dx[r], length * dy[r]);
      WriteTaggedLine(kGroupLinkTag, s.linkStyle, sx, sy);
    }
  }
  const int keepTurn = d.turn;
  for (const GroupSlot& g : slots) {
    DevicePartRecord& p = common::CurrentParts().parts[g.part];
    // The part, symbol and turn are put into the dialog state before RecordSymbolPartPlacement,
    // which is handed just the cell. Only the turn is restored after the loop.
    d.partIndex = g.part;
    d.entry.selectedPart = g.part;
    d.symbol = p.symbolNumber;
    d.turn = r;
    LoadSymbolFrame(common::kCircuitSymbolUnit, d.symbol);
    int c = 0, w = 0;
    sheet::PointToCell(g.x, g.y, &c, &w);
    RecordSymbolPartPlacement(c, w);
    // The label goes into the record before the graphic is stored, so that the stored part already
    // has its group settings.
    ApplyGroupLabel(g.position, r, p);
    StoreSymbolPartGraphic(d.device, g.part);
    MarkSymbolCells(d.device, g.part + 1, r, c, w, 1);
    set_draw_maszk(1);
    RedrawCellSymbol(3, c, w);
  }
  d.turn = keepTurn;
  // Written once after the loop, when all the parts have their final cells and labels.
  WriteDeviceWorkRecord(common::Stores().fieldUnit, d.device, 1, 1, 0);
  return 1;
}

// The box for turning the row and confirming its place. OK and button 1503 both end it with IDOK;
// placementState tells them apart. Cancel returns 0.
INT_PTR CALLBACK GroupPositionDlg(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  DeviceDialogState& d = DeviceDialog();
  auto refreshOk = [&]() {
    const DrawingSettingsBlock* s = HostSettings();
    // The check starts from rubberOrigin, which PlaceGroupStep has set to the cell's origin. OK is
    // available only while the whole row fits, so this runs again after each turn.
    const int fits = s ? CheckGroupPlacementFree(d.turn, s->rubberOrigin.x, s->rubberOrigin.y, dialog) : 1;
    EnableWindow(GetDlgItem(dialog, IDOK), fits == 0 ? TRUE : FALSE);
  };
  switch (message) {
    case WM_INITDIALOG:
      if (ApplDllVezMu* host = Host()) host->rubber_redraw_callback = RedrawGroupPreview;
      ShowWindow(GetDlgItem(dialog, 1106), SW_HIDE);
      ShowWindow(GetDlgItem(dialog, 10323), SW_HIDE);
      drawmodule::CreateIconButtonRow(dialog, 0);
      drawmodule::DrawIconButtonRow(dialog, d.turn);
      refreshOk();
      return TRUE;
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      if (id == IDOK) {
        d.entry.placementState = kStatePlace;
        EndDialog(dialog, IDOK);
        return TRUE;
      }
      if (id == IDCANCEL) {
        EndDialog(dialog, 0);
        return TRUE;
      }
      if (id == 1503) {
        d.entry.placementState = kStateAgain;
        EndDialog(dialog, IDOK);
        return TRUE;
      }
      for (int i = 0; i < 4; ++i) {
        if (kTurns[i].id != id) continue;
        d.turn = i;
        d.entry.angle = kTurns[i].angle;
        drawmodule::DrawIconButtonRow(dialog, i);
        // The old image is erased before the row is composed for the new turn. Turn and angle must
        // be set by then, since the composing reads the turn.
        PasteRubberReDraw(DC_RUBBER_ERASE);
        PrepareGroupRubberImage();
        if (const DrawingSettingsBlock* s = HostSettings()) DrawGroupPreview(s->rubberOrigin.x, s->rubberOrigin.y, d.entry.angle);
        refreshOk();
        return TRUE;
      }
      return FALSE;
    }
    case WM_DRAWITEM:
      drawmodule::DrawIconButtonItem(dialog, static_cast<int>(wParam), nullptr, d.turn);
      return TRUE;
    case WM_HELP:
      OpenDeviceHelp(nullptr, kHelpContext);
      return TRUE;
    case WM_DESTROY:
      if (ApplDllVezMu* host = Host()) host->rubber_redraw_callback = nullptr;
      return FALSE;
    default:
      return FALSE;
  }
}

// Handles the point given for the row: snaps it to a cell, asks the placement questions, lets the
// user turn the row in the box and then stores it. Each way out erases the preview, drops its
// callback or does both.
void PlaceGroupStep() {
  DeviceDialogState& d = DeviceDialog();
  DrawPoint p{};
  const int status = GetPoint(&p);
  ProcessClear();
  MessageLine(kStepMessage, nullptr);
  if (status == kBackStep) {
    ErasePreview();
    Again();
    return;
  }
  if (status != DC_INPUT_POINT) {
    ErasePreview();
    EnabledToolBarAll();
    return;
  }
  PressedToolBar(kCommand);
  int column = 0, row = 0;
  PointToGridCell(p.x, p.y, &column, &row);
  double x = 0, y = 0;
  // From here on the origin of the cell is used instead of the point clicked, so preview, check
  // and storing agree on one place.
  CellOrigin(column, row, &x, &y);
  if (DrawingSettingsBlock* s = HostSettings()) s->rubberOrigin = DrawPoint{x, y};
  const int anchor = FindPartBySelectionOrder(1);
  if (anchor >= 0) {
    d.partIndex = anchor;
    d.entry.selectedPart = anchor;
    d.symbol = common::CurrentParts().parts[anchor].symbolNumber;
  }
  int panel = 0;
  const int place = sheet::OnGrid(column, row) ? sheet::GetCellPlaceNumber(row * kGridColumns, column, nullptr, &panel) : 0;
  d.cellPlace = static_cast<int16_t>(std::max(place, 0));
  d.cellPanel = static_cast<int16_t>(panel);
  // Yes asks for the point again, Cancel ends the command, No opens the new-device dialog again.
  if (const int answer = AskPlacementQuestions()) {
    if (answer == IDYES) {
      if (ApplDllVezMu* host = Host()) host->rubber_redraw_callback = nullptr;
      StartGroupPlacement();
      return;
    }
    ErasePreview();
    EnabledToolBarAll();
    if (answer == IDNO) Again();
    return;
  }
  // Reset before the box opens. If the box cannot be created, DialogBoxParamA may return -1, which
  // passes the zero test below; this state then keeps the parts from being stored.
  d.entry.placementState = kStateNone;
  const INT_PTR box = DialogBoxParamA(Resources(), "SzimbolPozicioBox", MainWindow(), GroupPositionDlg, 0);
  if (!box) {
    ErasePreview();
    EnabledToolBarAll();
    return;
  }
  if (d.entry.placementState == kStateAgain) {
    if (ApplDllVezMu* host = Host()) host->rubber_redraw_callback = nullptr;
    StartGroupPlacement();
    return;
  }
  const bool valid = anchor >= 0 && (d.device > 0 || d.device == kDeviceBeingEntered);
  if (d.entry.placementState != kStatePlace || !valid) {
    ErasePreview();
    EnabledToolBarAll();
    Again();
    return;
  }
  // Checked once more at the final turn, now without an owner window because the box is closed. A
  // row that does not fit sends the user back to the point input.
  if (CheckGroupPlacementFree(d.turn, x, y, nullptr) != 0) {
    ErasePreview();
    StartGroupPlacement();
    return;
  }
  LoadSymbolFrame(common::kCircuitSymbolUnit, d.symbol);
  ErasePreview();
  // Earlier placings of all parts are forgotten before the save, not just those of the chosen
  // ones.
  for (DevicePartRecord& part : common::CurrentParts().parts) part.placedIndex = 0;
  // A layout reaching outside the device stores nothing, as a failed store.
  if (!GroupLayoutInsideDevice(CurrentGroupLayout(d.turn, x, y)) || !SaveDeviceRecordAndParts(column, row, 0, 0, 0) ||
      !StoreGroupParts(d.turn, column, row)) {
    EnabledToolBarAll();
    return;
  }
  SaveCurrentPlanPage(common::CurrentPlanPage());
  EnabledToolBarAll();
  // Reached only after everything was stored. The change marks and the choice of parts are cleared
  // before the new-device dialog opens again; after a failure both stay as they were.
  d.recordChanged = d.symbolPartsChanged = d.boxPartsChanged = d.subDevicesChanged = 0;
  ClearPartSelection();
  Again();
}

}  // namespace schemora
