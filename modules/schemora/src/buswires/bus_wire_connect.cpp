// The bus-wire connection command (see bus_wire_connect.h).
#include "buswires/bus_wire_connect.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <utility>
#include <vector>

#include <drawcore.h>

#include "libs/buswires/bus_wire_dialogs.h"
#include "libs/buswires/bus_wire_list_dialog.h"
#include "common/base/small_routines.h"
#include "common/project/designation_tools.h"
#include "common/project/plan_data_segments.h"
#include "frame/circuit_state.h"
#include "libs/sheet/cell_bits.h"
#include "libs/sheet/connect_elements.h"
#include "grid/grid_point_input.h"
#include "libs/sheet/sheet_drawing.h"
#include "host/drawing_host.h"
#include "libs/sheet/logical_page.h"
#include "records/appl_dll_vez_mu.h"
#include "records/project_settings_record.h"
#include "wires/grid_snapping.h"
#include "wires/wire_engine.h"

namespace schemora {

// The one state shared by the command's steps and rubber procedures. Each step runs as a separate
// callback from the host's chain, so whatever the next one needs (slot, first cell, drawn figure)
// has to be kept here and not in locals.
BusWireConnectState& BusWireConnect() {
  static BusWireConnectState state;
  return state;
}

int ShowKorvezetekValasztBox(HWND owner) { return buswires::ShowKorvezetekValasztBox(owner, &BusWireConnect().slot); }

void BusWireListCommand() { buswires::BusWireListCommand(&BusWireConnect().slot); }

namespace {

constexpr int kFirstPrompt = 599, kSecondPrompt = 600, kLabelPrompt = 601;
constexpr int kCommandMessage = 114;
constexpr int kRefusedMessage = 383, kLabelRefusedMessage = 370;
constexpr int32_t kStateRunning = 0x80, kStatePoint = 0x100, kStatePointHigh = 0x100000;
constexpr int32_t kMenuVertical = 0x4000, kMenuHorizontal = 0x8000;
constexpr int kBusFlag = 16;
constexpr int kLabelCode = 510;
constexpr int kEmptyCell = 4, kWireCell = 2;

HINSTANCE HostResources() {
  const ApplDllVezMu* host = Host();
  return host ? host->resource_instance : nullptr;
}

// The state bits are added to those already set and do not replace them. The two direction bits
// are then rewritten from the current modes, so the menu matches them at each prompt.
void SetHostState(int32_t bits) {
  if (ApplDllVezMu* host = Host()) {
    host->menu_state_bits |= bits;
    host->running_command_id = kBusWireCommand;
  }
  UpdateBusWireDirectionMenu();
}

DrawPoint CellPoint(int column, int row) {
  DrawPoint p{0, 0};
  PageGridCellToPoint(column, row, &p.x, &p.y);
  return p;
}

bool IsBorderCell(int column, int row) {
  int border = 0;
  sheet::GetCellPlaceNumber(row * kGridColumns, column, &border, nullptr);
  return border != 0;
}

// The flag is tested first because the index means something only in a cell that carries a bus
// wire.
bool CarriesSlot(int column, int row, int slot) {
  return sheet::GetCellBusWireFlag(column, row) == kBusFlag && sheet::GetCellBusWireIndex(KiegOf(column, row)) == slot;
}

// Starts from the project's style, A or B by the drawing switch, or a fixed style without
// settings, and then hands it to the group lookup for the current slot. The default must be filled
// in before that call.
LineStyleData RunStyle() {
  const ProjectSettingsRecord* s = Settings();
  LineStyleData style = s ? (DrawSwitches().busWireStyleA ? s->bus_wire_line_style_a : s->bus_wire_line_style_b)
                          : LineStyleData{0, 7, 0};
  sheet::GetBusWireGroupStyle(&style, BusWireConnect().slot);
  return style;
}

// Asks the command's next point on the host's chain: the rubber band, prompt and grid flag of the
// point, the step that takes it, and the host state while it is asked.
void AskPoint(DrawRubberProc rubber, int prompt, int gridFlag, void (*step)(void), int hostState) {
  ProcessClear();
  StartGridPointInput(rubber, prompt, Resources(), 0, gridFlag);
  // The step is queued behind the point input, so it runs once the point is answered.
  // CommandProcessing comes last because the chain has to be complete when it starts.
  ProcessItem(step, nullptr, 0, nullptr, 0);
  PressedToolBar(kBusWireCommand);
  SetHostState(hostState);
  CommandProcessing();
}

void AskFirstPoint() { AskPoint(nullptr, kFirstPrompt, 1, KorVezetekKapcsolat, kStateRunning); }

// Queues the same step as the first prompt; KorVezetekKapcsolat tells the two points apart by
// line.count, which is 1 by now.
void AskSecondPoint() {
  AskPoint(KorVezetekRubber, kSecondPrompt, 0, KorVezetekKapcsolat, kStateRunning | kStatePoint | kStatePointHigh);
}

void AskLabelPoint() {
  AskPoint(KorVezetekNevRubber, kLabelPrompt, 1, UjKorVezetekNev, kStateRunning | kStatePoint | kStatePointHigh);
}

// The label range from the run's cells: from the first cell's point to the point of the last cell
// but one.
void ComputeLabelRange() {
  // Needs the cells in ascending order. A run over columns 3 to 8 gives a range from cell 3 to
  // cell 7, because the last cell does not carry the bus wire and could not hold the label. For a
  // run of two cells both ends of the range are the same cell.
  BusWireConnectState& b = BusWireConnect();
  b.labelStart = CellPoint(b.column1, b.row1);
  b.labelEnd = b.runVertical ? CellPoint(b.column1, b.row2 - 1) : CellPoint(b.column2 - 1, b.row1);
}

// The point clamped into the label range along the run.
DrawPoint ClampIntoLabelRange(DrawPoint p) {
  const BusWireConnectState& b = BusWireConnect();
  if (!b.runVertical) {
    if (p.x > b.labelEnd.x) p.x = b.labelEnd.x;
    if (p.x < b.labelStart.x) p.x = b.labelStart.x;
    p.y = b.labelStart.y;
  } else {
    // Page y falls as the row number rises, so on a vertical run labelEnd has the smaller y and
    // the comparisons are the reverse of those for x.
    if (p.y < b.labelEnd.y) p.y = b.labelEnd.y;
    if (p.y > b.labelStart.y) p.y = b.labelStart.y;
    p.x = b.labelStart.x;
  }
  return p;
}

void OpenSelection() {
  PressedToolBar(kBusWireCommand);
  if (ShowKorvezetekValasztBox(MainWindow()))
    RestartBusWireConnect();
  else
    EnabledToolBarAll();
}

void DrawLabelText(const DrawPoint& at) {
  const ProjectSettingsRecord* s = Settings();
  const BusWireConnectState& b = BusWireConnect();
  // The slot indexes the name table below, so one outside the table draws nothing.
  if (!s || b.slot < 0 || b.slot >= ::kBusWires) return;
  TextStyleData style = s->bus_wire_label_text_style;
  sheet::GetBusWireGroupTextColour(&style, b.slot);
  // One byte longer than the ten copied and zeroed beforehand, so a name that fills all ten
  // characters still ends in a zero.
  char name[11] = {};
  memcpy(name, common::PlanData().busWires.wire_names[b.slot], 10);
  // The offsets turn with the text: on a horizontal run "along" moves right and "across" up, on a
  // vertical one, written at 90 degrees, "along" moves up and "across" left.
  const double along = s->bus_wire_label_offset_along, across = s->bus_wire_label_offset_across;
  if (!b.runVertical)
    DrawStyledText(1, style, at.x + along, b.labelStart.y + across, 0, style.TextPosition, name);
  else
    DrawStyledText(1, style, b.labelStart.x - across, at.y + along, 90.0, style.TextPosition, name);
}

}  // namespace

bool BusRunIsVertical(int dColumn, int dRow) {
  const BusWireConnectState& b = BusWireConnect();
  if (b.vertical && !b.horizontal) return false;
  if (!b.vertical && b.horizontal) return true;
  // Reached when neither mode alone decides. The longer offset wins and a tie goes vertical: 4
  // columns by 3 rows is horizontal, 3 by 3 is vertical.
  return !(abs(dColumn) > abs(dRow));
}

void StartBusWireConnectCommand() {
  PressedToolBar(kBusWireCommand);
  if (!ShowKorvezetekValasztBox(MainWindow())) {
    EnabledToolBarAll();
    return;
  }
  RestartBusWireConnect();
}

// A line count of 0 makes KorVezetekKapcsolat take the next answer as a first point, and the
// cleared flags keep the rubber procedures from erasing a figure of the previous run. The slot is
// kept, so the next run continues with the same bus wire.
void RestartBusWireConnect() {
  BusWireConnect().line.count = 0;
  BusWireConnect().rubberShown = BusWireConnect().labelShown = false;
  AskFirstPoint();
}

// Splits the run at border cells, tests the pieces and then writes them. The loops count upwards,
// so the caller orders the cells first; a run that is neither horizontal nor vertical is refused
// without a message.
int WriteBusWireRun(int column1, int row1, int column2, int row2) {
  BusWireConnectState& b = BusWireConnect();
  set_draw_maszk(1);
  const bool horizontal = row1 == row2, vertical = column1 == column2;
  if (!horizontal && !vertical) return 1;
  // The pieces between the mounting-place borders, first cell to last cell.
  struct Piece { int from, to; };
  std::vector<Piece> pieces;
  const int first = horizontal ? column1 : row1, last = horizontal ? column2 : row2;
  const int most = horizontal ? kGridColumns - 1 : kGridRows - 1;
  int start = first;
  // Each border cell closes the current piece, and the next piece starts after the border. For
  // cells 2 to 10 with borders at 5 and 6, the pieces are 2 to 4 and 7 to 10. A stretch of a
  // single cell has no length and is dropped, and the limit "most" keeps the skipping on the grid.
  for (int i = first; i <= last; ++i) {
    if (!(horizontal ? IsBorderCell(i, row1) : IsBorderCell(column1, i))) continue;
    if (i - 1 > start) pieces.push_back({start, i - 1});
    while (i < most && (horizontal ? IsBorderCell(i, row1) : IsBorderCell(column1, i))) ++i;
    start = i;
  }
  if (last > start) pieces.push_back({start, last});

  // DrawWireSegment gets no coordinates as arguments, so a piece has to be loaded into the shared
  // point buffer before each call. The state's line is overwritten too and afterwards holds the
  // last piece loaded, not the points the user picked.
  auto load = [&](const Piece& p) {
    WirePointBuffer& points = WirePoints();
    points.count = 2;
    points.points[0] = horizontal ? CellPoint(p.from, row1) : CellPoint(column1, p.from);
    points.points[1] = horizontal ? CellPoint(p.to, row1) : CellPoint(column1, p.to);
    b.line.count = 2;
    b.line.x[0] = points.points[0].x;
    b.line.y[0] = points.points[0].y;
    b.line.x[1] = points.points[1].x;
    b.line.y[1] = points.points[1].y;
  };
  // Every piece is tested before any is written, so that a refused run leaves nothing behind.
  for (const Piece& p : pieces) {
    load(p);
    // The bus wire goes in as slot + 1, as the cell stores it: slot 0 as 1, slot 254 as 255, the
    // largest value its eight bits hold.
    if (DrawWireSegment(-1, 1, 0, kBusFlag, b.slot + 1, 1) != kSegmentDone) {
      ShowSystemMessageOrBeep(kRefusedMessage);
      return 1;
    }
  }
  for (const Piece& p : pieces) {
    load(p);
    DrawWireSegment(3, 1, 1, kBusFlag, b.slot + 1, 1);
  }
  return 0;
}

// Mode 1 is vertical, any other value horizontal. Switching one off while the other is off turns
// the other on: from vertical only, vertical off gives horizontal only. Switching one on leaves
// the other as it is, so both can be on.
void SetBusWireDirectionMode(int which, int value) {
  BusWireConnectState& b = BusWireConnect();
  value = value ? 1 : 0;
  if (which == 1) {
    b.vertical = value;
    if (!b.vertical && !b.horizontal) b.horizontal = 1;
  } else {
    b.horizontal = value;
    if (!b.vertical) b.vertical = value ? 0 : 1;
  }
  UpdateBusWireDirectionMenu();
}

void UpdateBusWireDirectionMenu() {
  ApplDllVezMu* host = Host();
  if (!host) return;
  const BusWireConnectState& b = BusWireConnect();
  // Both bits are cleared first, so that a mode just switched off loses its mark.
  host->menu_state_bits &= ~(kMenuVertical | kMenuHorizontal);
  if (b.vertical) host->menu_state_bits |= kMenuVertical;
  if (b.horizontal) host->menu_state_bits |= kMenuHorizontal;
}

// A nonzero argument reads the modes, 0 writes them. Without a host or a settings path nothing
// happens and the modes stay as they are.
void LoadOrSaveBusWireDirections(int load) {
  ApplDllVezMu* host = Host();
  if (!host || !host->settings_ini_path[0]) return;
  char path[MAX_PATH] = {};
  snprintf(path, sizeof path, "%.*s", static_cast<int>(sizeof path - 1), host->settings_ini_path);
  BusWireConnectState& b = BusWireConnect();
  struct Key { const char* name; int* flag; int* loaded; };
  const Key keys[2] = {{"Vertical", &b.vertical, &b.loadedVertical}, {"Horizontal", &b.horizontal, &b.loadedHorizontal}};
  for (const Key& k : keys) {
    if (load) {
      // Room for two characters and the final zero. Only an exact "+" or "-" changes a mode; a
      // missing key leaves both the mode and its loaded value alone.
      char text[3] = {};
      GetPrivateProfileStringA("BusWire", k.name, "", text, sizeof text, path);
      if (strcmp(text, "+") == 0) *k.flag = 1;
      if (strcmp(text, "-") == 0) *k.flag = 0;
      if (text[0]) *k.loaded = *k.flag;
    } else if (*k.flag != *k.loaded) {
      WritePrivateProfileStringA("BusWire", k.name, *k.flag ? "+" : "-", path);
      *k.loaded = *k.flag;
    }
  }
  // The loaded value is not adjusted: if the file had "-" for both, vertical is now 1 against a
  // loaded 0, and the next save writes "+".
  if (load && !b.vertical && !b.horizontal) b.vertical = 1;  // never both off
}

void PlaceBusWireLabel(int rowTimes80, int column, int row) {
  (void)rowTimes80;
  // The grid test stands first because the other two look up the cell's words.
  if (!sheet::OnGrid(column, row) || (HaloOf(column, row) & kHaloConnectPoint) ||
      sheet::GetCellBusWireFlag(column, row) != kBusFlag) {
    MessageBeep(0);
    return;
  }
  // Bits 18 and 19 are cleared before bit 18 is set anew from the cell's direction bit 0, so
  // nothing of an earlier element's setting remains. The other halo bits are kept.
  uint32_t halo = (HaloOf(column, row) | kHaloElement) & ~(3u << 18);
  if (KiegOf(column, row) & 1u) halo |= 1u << 18;
  sheet::SetCellWord(sheet::Plane::Halo, column, row, halo);
  sheet::SetCellWord(sheet::Plane::Leir, column, row, kLabelCode);
  set_draw_maszk(1);
  // Drawn after both words are stored, because the drawing call is given only the cell and not the
  // label's data.
  DrawCellBusWireName(3, column, row * kGridColumns, row);
  sheet::MarkLogicalPageChanged();
}

void RemoveBusWireLabel(int rowTimes80, int column, int row) {
  (void)rowTimes80;
  if (!sheet::OnGrid(column, row)) return;
  // The label is drawn under mask 0 to take it off while its words are still in the cell. Clearing
  // the words first would leave the drawing without the data it was made from.
  set_draw_maszk(0);
  DrawCellBusWireName(3, column, row * kGridColumns, row);
  set_draw_maszk(1);
  sheet::SetCellWord(sheet::Plane::Halo, column, row, HaloOf(column, row) & ~kHaloElement);
  sheet::SetCellWord(sheet::Plane::Leir, column, row, 0);
  sheet::MarkLogicalPageChanged();
}

}  // namespace schemora

using namespace schemora;

// Takes both the first and the second point of a run. Code 200 opens the selection, 106 starts
// over with a first point, 1 is a point, and any other answer ends the command.
void KorVezetekKapcsolat(void) {
  BusWireConnectState& b = BusWireConnect();
  DrawPoint point{};
  PointAnswer kind = PointAnswer::Other;
  const int code = ReadPointAnswer(&point, &kind);
  ProcessClear();
  MessageLine(kCommandMessage, HostResources());
  if (code == 200) {
    OpenSelection();
    return;
  }
  if (code == 106) {
    RestartBusWireConnect();
    return;
  }
  if (code != 1) {
    EnabledToolBarAll();
    return;
  }
  PressedToolBar(kBusWireCommand);
  int column = 0, row = 0;
  PointToPageGridCell(point.x, point.y, &column, &row);
  if (b.line.count == 0) {
    // The first cell may be empty or already carry a bus wire; in the second case the run takes
    // over that cell's slot in place of the one chosen in the dialog. Any other cell is refused
    // and the first point asked again.
    const int cellKind = sheet::GetCellConnectKind(column, row, 0);
    if (cellKind == kWireCell && sheet::GetCellBusWireFlag(column, row) == kBusFlag) {
      b.slot = sheet::GetCellBusWireIndex(KiegOf(column, row));
    } else if (cellKind != kEmptyCell) {
      ShowSystemMessageOrBeep(kRefusedMessage);
      AskFirstPoint();
      return;
    }
    const DrawPoint p = CellPoint(column, row);
    b.line.x[0] = p.x;
    b.line.y[0] = p.y;
    b.line.count = 1;
    b.column1 = column;
    b.row1 = row;
    if (Host() && Host()->drawing_settings) Host()->drawing_settings->rubberOrigin = p;
    AskSecondPoint();
    return;
  }
  // The second point, bent onto the first cell's row or column.
  const bool vertical = BusRunIsVertical(column - b.column1, row - b.row1);
  if (vertical)
    column = b.column1;
  else
    row = b.row1;
  // Tested after the bend, which can bring a different cell back onto the first one. A run without
  // length ends the command.
  if (column == b.column1 && row == b.row1) {
    MessageBeep(0);
    EnabledToolBarAll();
    return;
  }
  const int cellKind = sheet::GetCellConnectKind(column, row, 0);
  // Stricter than for the first cell: a bus wire found here must be the one being drawn, since the
  // slot is settled by now.
  const bool accepted =
      cellKind == kEmptyCell || (cellKind == kWireCell && CarriesSlot(column, row, b.slot));
  if (!accepted) {
    ShowSystemMessageOrBeep(kRefusedMessage);
    // The origin goes back to the first point, and line.count is still 1, so the next answer is
    // again taken as the second point.
    if (Host() && Host()->drawing_settings)
      Host()->drawing_settings->rubberOrigin = DrawPoint{b.line.x[0], b.line.y[0]};
    AskSecondPoint();
    return;
  }
  const DrawPoint p = CellPoint(column, row);
  b.line.x[1] = p.x;
  b.line.y[1] = p.y;
  b.line.count = 2;
  b.column2 = column;
  b.row2 = row;
  // WriteBusWireRun and ComputeLabelRange need ascending cells. One axis is equal at both ends
  // after the bend, so swapping each axis by itself cannot mix up the two points.
  if (b.column1 > b.column2) std::swap(b.column1, b.column2);
  if (b.row1 > b.row2) std::swap(b.row1, b.row2);
  b.runVertical = b.column1 == b.column2;
  // WriteBusWireRun has already shown the message for a refused piece; here the command just ends.
  if (WriteBusWireRun(b.column1, b.row1, b.column2, b.row2) != 0) {
    EnabledToolBarAll();
    return;
  }
  ComputeLabelRange();
  AskLabelPoint();
}

void KorVezetekRubber(int flags) {
  BusWireConnectState& b = BusWireConnect();
  if (!(flags & (DC_RUBBER_DRAW | DC_RUBBER_ERASE))) {
    GumiModHiba("030.011");
    return;
  }
  const LineStyleData style = RunStyle();
  // Erasing repeats the line from the remembered ends, because the cursor may have moved since it
  // was drawn. Without a figure on the screen it does nothing, so no line is erased that was not
  // drawn.
  if (flags & DC_RUBBER_ERASE) {
    if (!b.rubberShown) return;
    SetDrawMask(kMaskErase);
    DrawStyledLine(1, &style, b.rubberFrom.x, b.rubberFrom.y, b.rubberTo.x, b.rubberTo.y);
    SetDrawMask(kMaskDraw);
    b.rubberShown = false;
    return;
  }
  rubber_no(0);
  // While the second point is asked, column1 and row1 are still the cell the user picked; they are
  // ordered only after the answer.
  const DrawPoint start = CellPoint(b.column1, b.row1);
  DrawPoint cursor{};
  GetRubPoint(&cursor);
  SnapPointToGridCell(&cursor);
  // Page distances become cell counts at 5 units a cell, and y is subtracted the other way round
  // because rows run downwards: 20 to the right and 10 down gives 4 and 2. The same rule as in
  // KorVezetekKapcsolat then picks the direction, so the preview shows the run that will be
  // written.
  const bool vertical = BusRunIsVertical(static_cast<int>((cursor.x - start.x) / 5.0),
                                         static_cast<int>((start.y - cursor.y) / 5.0));
  const DrawPoint end = vertical ? DrawPoint{start.x, cursor.y} : DrawPoint{cursor.x, start.y};
  SetDrawMask(kMaskPreview);
  DrawStyledLine(1, &style, start.x, start.y, end.x, end.y);
  SetDrawMask(kMaskDraw);
  b.rubberShown = true;
  b.rubberFrom = start;
  b.rubberTo = end;
}

void KorVezetekNevRubber(int flags) {
  BusWireConnectState& b = BusWireConnect();
  if (!(flags & (DC_RUBBER_DRAW | DC_RUBBER_ERASE))) {
    GumiModHiba("030.012");
    return;
  }
  if (flags & DC_RUBBER_ERASE) {
    if (!b.labelShown) return;
    SetDrawMask(kMaskErase);
    DrawLabelText(b.labelAt);
    SetDrawMask(kMaskDraw);
    b.labelShown = false;
    return;
  }
  rubber_no(0);
  DrawPoint cursor{};
  GetRubPoint(&cursor);
  SnapPointToGridCell(&cursor);
  // The clamped point is remembered, so the label stays on the run wherever the cursor is and can
  // be erased at the same place.
  b.labelAt = ClampIntoLabelRange(cursor);
  set_draw_maszk(1);
  ScreenON();
  if (const ApplDllVezMu* host = Host()) SetNewHighLightColor(static_cast<COLORREF>(host->highlight_colour));
  SetHighLight();
  DrawLabelText(b.labelAt);
  SetDrawLight();
  b.labelShown = true;
}

// Takes the label's point. The run is already on the sheet by now, so any answer other than a
// point leaves it there without a label.
void UjKorVezetekNev(void) {
  DrawPoint point{};
  PointAnswer kind = PointAnswer::Other;
  const int code = ReadPointAnswer(&point, &kind);
  ProcessClear();
  MessageLine(kCommandMessage, HostResources());
  if (code == 200) {
    if (ShowKorvezetekValasztBox(MainWindow()))
      RestartBusWireConnect();
    else
      EnabledToolBarAll();
    return;
  }
  if (code == 106) {
    RestartBusWireConnect();
    return;
  }
  if (code != 1) {
    EnabledToolBarAll();
    return;
  }
  ComputeLabelRange();
  // Clamping before the cell lookup means a click anywhere on the page picks a cell of the run.
  const DrawPoint at = ClampIntoLabelRange(point);
  int column = 0, row = 0;
  PointToPageGridCell(at.x, at.y, &column, &row);
  // Tested here although PlaceBusWireLabel tests it too, since that one only beeps; this shows a
  // message and lets the user choose another cell.
  if (HaloOf(column, row) & kHaloConnectPoint) {
    ShowSystemMessageOrBeep(kLabelRefusedMessage);
    AskLabelPoint();
    return;
  }
  PlaceBusWireLabel(row * kGridColumns, column, row);
  RestartBusWireConnect();
}
