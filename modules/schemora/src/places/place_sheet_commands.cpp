// The mounting-place commands on the sheet (see place_sheet_commands.h). The cell rules are
// place_areas'; here the commands run on the host's command chain, draw, and bring the devices
// of the changed cells along.
#include "places/place_sheet_commands.h"

#include <string.h>

#include <drawcore.h>
#include <hubrix/messages.h>

#include "blocks/block_later_parts.h"
#include "common/base/small_routines.h"
#include "common/devices/device_model.h"
#include "common/project/designation_tools.h"
#include "common/project/plan_data_segments.h"
#include "common/project/project_store.h"
#include "libs/devicedialogs/designation_groups.h"
#include "frame/circuit_state.h"
#include "frame/dispatch.h"
#include "libs/sheet/cell_bits.h"
#include "grid/cell_pick.h"
#include "grid/grid_point_input.h"
#include "libs/sheet/place_borders.h"
#include "libs/sheet/sheet_drawing.h"
#include "host/drawing_host.h"
#include "libs/sheet/logical_page.h"
#include "places/place_areas.h"
#include "libs/places/place_dialogs.h"
#include "places/place_page_choice.h"
#include "pointing/pointed_editors.h"
#include "records/appl_dll_vez_mu.h"
#include "records/project_settings_record.h"
#include "wires/grid_snapping.h"

namespace schemora {

namespace {

constexpr int kPageCommand = 13017, kAreaCommand = 13018, kMarkCommand = 10012, kTurnCommand = 10013;
constexpr int kFirstCornerPrompt = 573, kSecondCornerPrompt = 574, kMarkPrompt = 578, kTurnPrompt = 349;
constexpr int kOverlapQuestion = 575, kEdgeOnSymbol = 129;
constexpr int kLastSymbolCode = 498;  // LOG_Leir & 0x1FE below this is a symbol part
constexpr int kEmptyCell = 4;

// Tells the shared mark step which command it serves: 1 marks alone, repeated until ended; 2 the
// mark after an area, followed by the next area; 3 the single mark after the page's place. It must
// be set before StartMarkStep, which picks the command number by it.
int& MarkingMode() {
  static int mode = 0;
  return mode;
}

int PlaceCount() { return common::PlanData().placeCount; }
uint32_t* HaloPlane() { return sheet::Planes().halo; }
uint32_t* LeirPlane() { return sheet::Planes().leir; }
int Index(int c, int r) { return r * kAreaColumns + c; }

// A device symbol cell: occupied, a symbol part code; with `origin` also the symbol's origin.
bool IsDeviceSymbolCell(int c, int r, bool origin) {
  const uint32_t halo = HaloOf(c, r), leir = LeirOf(c, r);
  // Place identifier marks are occupied cells too, but their code 508 is not below 498, so they do
  // not count as device symbols.
  if (!(halo & kHaloElement) || static_cast<int>(leir & 0x1FEu) >= kLastSymbolCode) return false;
  return !origin || (halo & kHaloOrigin);
}

// Every device symbol origin cell of the columns and rows takes over its cell's place.
void UpdateDevicesIn(int c0, int r0, int c1, int r1) {
  // Going by origin cells handles each symbol once, and a symbol that spans several cells follows
  // the place of its origin.
  for (int r = r0; r <= r1; ++r)
    for (int c = c0; c <= c1; ++c)
      if (IsDeviceSymbolCell(c, r, true)) UpdatePartPlaceFromCell(c, r);
}

void StartMarkStep() { StartCellPick(MarkingMode() == 2 ? kAreaCommand : MarkingMode() == 3 ? kPageCommand : kMarkCommand,
                                     kMarkPrompt, SzerhelyAzonositoHely); }

// The two corners of an area: the first by the point input, the second by the step.
void StartAreaCorners() {
  ProcessClear();
  HINSTANCE res = Resources();
  StartGridPointInput(nullptr, kFirstCornerPrompt, res, 0, 1);
  ProcessItem(EscapeCommandProcessing, nullptr, 0, nullptr, 0);
  AramutRePoint();
  ProcessItem(SzerhelyNevAblak, SzerHelyRubber, kSecondCornerPrompt, res, 0);
  PressedToolBar(kAreaCommand);
  CommandProcessing();
}

// The cells of another place than the default and the chosen one inside the rectangle.
bool HoldsOtherPlaces(const PlaceRectangle& a, int key, int defaultKey) {
  // The plane is read without a test, so the caller must have checked that it is there.
  const uint32_t* halo = HaloPlane();
  for (int r = a.d; r <= a.e; ++r)
    for (int c = a.c; c <= a.n; ++c) {
      const int k = HaloKey(halo[Index(c, r)], PlaceCount());
      if (k != key && k != defaultKey) return true;
    }
  return false;
}

// Before the question about other places' cells: the rectangle and every run of such cells in a
// row drawn in the highlight (on), or erased again (off).
void HighlightOtherPlaceCells(const PlaceRectangle& a, int key, int defaultKey, bool on) {
  // The erasing call needs the same rectangle and keys as the drawing call, and the cells must not
  // change in between, or the runs would differ and highlight would be left on the sheet.
  const uint32_t* halo = HaloPlane();
  const ProjectSettingsRecord* settings = Settings();
  if (!halo || !settings) return;
  constexpr double kHalf = sheet::kCellPitch / 2;
  const LineStyleData thin{2, 0, 0};
  SetDrawMask(on ? kMaskPreview : kMaskErase);
  // Rows count downwards while y grows upwards, so the last row e gives the lower edge and the
  // first row d the upper one.
  const double x1 = CellX(a.c) - kHalf, x2 = CellX(a.n) + kHalf, y1 = CellY(a.e) - kHalf, y2 = CellY(a.d) + kHalf;
  const double outline[5][2] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}};
  DrawStyledPolyline(1, &thin, outline, 5);
  for (int r = a.d; r <= a.e; ++r)
    for (int c = a.c; c <= a.n;) {
      const int k = HaloKey(halo[Index(c, r)], PlaceCount());
      if (k == key || k == defaultKey) {
        ++c;
        continue;
      }
      // A run joins neighbouring cells of different other places too. If columns 5, 6 and 8 of a
      // row are foreign, two polygons are drawn, 5..6 and 8.
      int end = c;
      while (end + 1 <= a.n) {
        const int next = HaloKey(halo[Index(end + 1, r)], PlaceCount());
        if (next == key || next == defaultKey) break;
        ++end;
      }
      const double l = CellX(c) - kHalf, rr = CellX(end) + kHalf, b = CellY(r) - kHalf, t = CellY(r) + kHalf;
      const double run[4][2] = {{l, b}, {rr, b}, {rr, t}, {l, t}};
      DrawFilledPolygon(1, settings->marker_fill_style_a, run, 4);
      c = end + 1;
    }
  // The mask is shared drawing state; left on preview or erase it would affect whatever is drawn
  // next.
  SetDrawMask(kMaskDraw);
}

// Looks at the four edge lines only and at symbol cells of every kind, not just origins: a symbol
// wholly inside the rectangle is accepted, one that the border would cut is not.
bool EdgeOnSymbol(const PlaceRectangle& a) {
  for (int c = a.c; c <= a.n; ++c)
    if (IsDeviceSymbolCell(c, a.d, false) || IsDeviceSymbolCell(c, a.e, false)) return true;
  for (int r = a.d; r <= a.e; ++r)
    if (IsDeviceSymbolCell(a.c, r, false) || IsDeviceSymbolCell(a.n, r, false)) return true;
  return false;
}

// Remembers whether the marks stand highlighted, so that switching off redraws nothing needlessly
// and the steps know whether a new or turned mark must be highlighted as well.
bool& MarksHighlighted() {
  static bool on = false;
  return on;
}

void StartTurnStep() { StartCellPick(kTurnCommand, kTurnPrompt, SzerhelyNevForgat); }

// A mark's place sign drawn over in the highlight.
void DrawMarkHighlighted(int c, int r) {
  SetDrawMask(kMaskPreview);
  DrawCellPlaceSign(1, c, r * kAreaColumns, r);
  SetDrawMask(kMaskDraw);
}

}  // namespace

int PlaceMarkingMode() { return MarkingMode(); }

void HighlightPlaceMarks(int on) {
  uint32_t* halo = HaloPlane();
  uint32_t* leir = LeirPlane();
  // Drawn again on every start (a command left without its end may have kept the flag); put back
  // plainly only when highlighted.
  if (!halo || !leir || (!on && !MarksHighlighted())) return;
  MarksHighlighted() = on != 0;
  for (int r = 0; r < kAreaRows; ++r)
    for (int c = 0; c < kAreaColumns; ++c) {
      // The code alone is not enough; the cell must also be flagged as occupied.
      if (!(halo[Index(c, r)] & kHaloElement) || !IsPlaceIdentifierMark(leir[Index(c, r)])) continue;
      if (on) {
        DrawMarkHighlighted(c, r);
        continue;
      }
      // The highlight erased, the sign drawn plainly again.
      SetDrawMask(kMaskErase);
      DrawCellPlaceSign(1, c, r * kAreaColumns, r);
      SetDrawMask(kMaskDraw);
      DrawCellPlaceSign(1, c, r * kAreaColumns, r);
    }
}

// Meant for an empty cell, which the mark step checks beforehand. The bits are set before the sign
// is drawn.
void PlaceIdentifierMark(int column, int row) {
  uint32_t* halo = HaloPlane();
  uint32_t* leir = LeirPlane();
  if (!halo || !leir || column < 0 || column >= kAreaColumns || row < 0 || row >= kAreaRows) return;
  SetPlaceIdentifierMarkBits(halo[Index(column, row)], leir[Index(column, row)]);
  DrawCellPlaceSign(1, column, row * kAreaColumns, row);
  sheet::MarkLogicalPageChanged();
}

void DeletePlaceIdentifierMark(int column, int row) {
  uint32_t* halo = HaloPlane();
  uint32_t* leir = LeirPlane();
  if (!halo || !leir || column < 0 || column >= kAreaColumns || row < 0 || row >= kAreaRows) return;
  // The sign is taken off the drawing while the cell's words still describe it; the bits are
  // cleared only afterwards.
  DrawCellPlaceSign(0, column, row * kAreaColumns, row);
  ClearPlaceIdentifierMarkBits(halo[Index(column, row)], leir[Index(column, row)]);
  sheet::MarkLogicalPageChanged();
}

void RotatePlaceNameMark(int column, int row) {
  uint32_t* halo = HaloPlane();
  if (!halo || column < 0 || column >= kAreaColumns || row < 0 || row >= kAreaRows) return;
  // Taken off in the old rotation, turned, then drawn in the new one. Turning the bits first would
  // erase the wrong shape.
  DrawCellPlaceSign(0, column, row * kAreaColumns, row);
  TurnPlaceIdentifierMark(halo[Index(column, row)]);
  DrawCellPlaceSign(1, column, row * kAreaColumns, row);
  sheet::MarkLogicalPageChanged();
}

// Gives the device part or box at this origin cell the cell's place and panel. Returns 1 when the
// device record was written, 0 when the cell is no symbol origin, the numbers are out of range,
// the record cannot be read, or the place was already right.
int UpdatePartPlaceFromCell(int column, int row) {
  if (!IsDeviceSymbolCell(column, row, true)) return 0;
  const uint32_t halo = HaloOf(column, row), leir = LeirOf(column, row);
  const int device = CellDevice(column, row);
  const int part = CellPart(column, row);
  const bool box = (leir & kLeirBox) != 0;
  const int unit = common::Stores().fieldUnit;
  // Part numbers start at 1 and index the arrays below as part - 1, so 0 must not get past this
  // line.
  if (device < 1 || part < 1 || part > DEVICE_BOX_PARTS) return 0;
  if (ReadDeviceWorkRecord(unit, device, 1, 1) < 0) return 0;
  const int place = HaloPlace(halo, PlaceCount()), panel = HaloPanel(halo);
  common::DeviceModelState& d = common::Devices();
  if (box) {
    DeviceBoxPart& b = d.boxes.boxes[part - 1];
    // The early return spares a write for each unchanged symbol, which matters when the whole
    // sheet is run through after a page change.
    if (b.placeNumber == place && b.panelNumber == panel) return 0;
    b.placeNumber = static_cast<int16_t>(place);
    b.panelNumber = static_cast<uint8_t>(panel);
  } else {
    DevicePartRecord& p = d.parts.parts[part - 1];
    if (p.placeNumber == place && p.panelNumber == panel) return 0;
    p.placeNumber = static_cast<int16_t>(place);
    p.panelNumber = static_cast<uint8_t>(panel);
  }
  // The device's own place follows only when every placed part is there now.
  bool agree = true;
  // The part just changed already holds its new place here. A device with one part at 302 and
  // another still at 201 keeps its own place; once the second part moves to 302 as well, the
  // device follows. Parts and boxes in other states than 2 have no say.
  for (const DevicePartRecord& p : d.parts.parts)
    if (p.state == 2 && (p.placeNumber != place || p.panelNumber != panel)) agree = false;
  for (const DeviceBoxPart& b : d.boxes.boxes)
    if (b.state == 2 && (b.placeNumber != place || b.panelNumber != panel)) agree = false;
  const bool record = agree && (d.work.placeNumber != place || d.work.panelNumber != panel);
  if (record) {
    d.work.placeNumber = static_cast<int16_t>(place);
    d.work.panelNumber = static_cast<int16_t>(panel);
    int index = -1;
    // One byte longer than the field and zeroed, so the code is terminated even when it fills the
    // field completely.
    char code[sizeof d.work.designationCode + 1] = {};
    memcpy(code, d.work.designationCode, sizeof d.work.designationCode);
    // The device's place is also held in its group's item list, which has to stay in step with the
    // record. If a table cannot be read or the device is not found, only this list is skipped; the
    // device record is still written below.
    if (ReadGroupIndexTable(unit) >= 0) {
      const int element = FindPlanSignCode(code, &index);
      if (element > 0 && ReadDeviceGroupItems(unit, element) >= 0) {
        const int item = FindDeviceInTypeList(device);
        if (item >= 0) {
          d.group[item].place = place;
          d.group[item].panel = panel;
          WriteDeviceGroupItems(unit, element);
        }
      }
    }
  }
  // The flags limit the write to what changed: the device's own record only if its place followed,
  // and either the parts or the boxes.
  WriteDeviceWorkRecord(unit, device, record ? 1 : 0, box ? 0 : 1, box ? 1 : 0);
  return 1;
}

void SetDefaultPanelName() {
  const sheet::LoadedPage& page = sheet::Loaded();
  common::SetDefaultPanelName(common::PlaceAt(page.currentPlaceNumber), page.currentPlacePanel);
}

void StartPlacePageCommand() {
  PressedToolBar(kPageCommand);
  if (!ChooseMountingPlace(MainWindow())) {
    EnabledToolBarAll();
    return;
  }
  uint32_t* halo = HaloPlane();
  if (!halo) {
    EnabledToolBarAll();
    return;
  }
  const int place = sheet::Loaded().currentPlaceNumber, panel = sheet::Loaded().currentPlacePanel;
  // Read before the loop, whose first step overwrites cell (0, 0) and with it the default.
  const int oldDefault = HaloKey(halo[0], PlaceCount());
  // The old borders are taken off while the old keys and outlines are still in the plane.
  DrawPlaceAreaBorders(0, 0);
  // Only cells on the old default move. If the default goes from 101 to 203, cells with 101 become
  // 203, an area with 302 stays, and an area that already had 203 merges into the default.
  for (int i = 0; i < kAreaColumns * kAreaRows; ++i)
    if (HaloKey(halo[i], PlaceCount()) == oldDefault) SetHaloPlace(halo[i], oldDefault, place, panel, 0);
  UpdateDevicesIn(0, 0, kAreaColumns - 1, kAreaRows - 1);
  RefreshPlaceBorders(1);
  DrawPlaceAreaBorders(1, 1);
  sheet::MarkLogicalPageChanged();
  SetDefaultPanelName();
  // Mode 3 makes the following step take one mark and then end the command.
  MarkingMode() = 3;
  HighlightPlaceMarks(1);
  StartMarkStep();
}

// No cell is changed yet. The chosen place is kept as the page's current one until
// SzerhelyNevAblak reads it after the second corner.
void StartPlaceAreaCommand() {
  PressedToolBar(kAreaCommand);
  if (!ChooseMountingPlace(MainWindow())) {
    EnabledToolBarAll();
    return;
  }
  StartAreaCorners();
}

void StartPlaceMarkCommand() {
  MarkingMode() = 1;
  HighlightPlaceMarks(1);
  StartMarkStep();
}

void StartPlaceTurnCommand() {
  HighlightPlaceMarks(1);
  StartTurnStep();
}

}  // namespace schemora

using namespace schemora;

// The step after the second corner: checks the rectangle, settles what happens to other places'
// cells, writes the area and goes on to its mark. Stepping back restarts the command with the
// place choice, while a refused rectangle asks only for new corners.
void SzerhelyNevAblak(void) {
  ApplDllVezMu* host = Host();
  DrawingSettingsBlock* settings = host ? host->drawing_settings : nullptr;
  DrawPoint second{};
  const PointAnswer answer = ClassifyPointAnswer(ReadStepAnswer(&second));
  if (answer == PointAnswer::StepBack) {
    StartPlaceAreaCommand();
    return;
  }
  uint32_t* halo = HaloPlane();
  if (answer != PointAnswer::Point || !settings || settings->inputPointCount < 2 || !halo) {
    EnabledToolBarAll();
    return;
  }
  // The newest input point is the second corner, so the first is the one before it; that is why at
  // least two points are required above.
  const DrawPoint first = settings->inputPoints[settings->inputPointCount - 2];
  int c1 = 0, r1 = 0, c2 = 0, r2 = 0;
  PointToPageGridCell(first.x, first.y, &c1, &r1);
  PointToPageGridCell(second.x, second.y, &c2, &r2);
  const PlaceRectangle area = OrderPlaceRectangle(c1, r1, c2, r2);
  if (EdgeOnSymbol(area)) {
    ShowSystemMessageOrBeep(kEdgeOnSymbol);
    StartAreaCorners();
    return;
  }
  const int place = sheet::Loaded().currentPlaceNumber, panel = sheet::Loaded().currentPlacePanel;
  const int defaultKey = HaloKey(halo[0], PlaceCount());
  int mode = 1;
  // Mode 1 takes the other places' cells over, mode 2 spares them. Yes keeps 1, No gives 2, and
  // any other reply drops the rectangle and asks for new corners before anything is written.
  if (HoldsOtherPlaces(area, place * 100 + panel, defaultKey)) {
    HighlightOtherPlaceCells(area, place * 100 + panel, defaultKey, true);
    const int reply = StrovanBoxQuestion(MainWindow(), Resources(), kOverlapQuestion, "", 32, 3);
    HighlightOtherPlaceCells(area, place * 100 + panel, defaultKey, false);
    if (reply == IDYES) mode = 1;
    else if (reply == IDNO) mode = 2;
    else {
      StartAreaCorners();
      return;
    }
  }
  // Borders off, cells written, borders on: erasing after the write would follow the new outlines
  // and leave the old lines on the sheet.
  DrawPlaceAreaBorders(0, 0);
  WritePlaceRectangle(halo, PlaceCount(), place, panel, mode, area);
  DrawPlaceAreaBorders(1, 0);
  sheet::MarkLogicalPageChanged();
  // Run after the write, because each device takes its place from the halo word of its cell.
  UpdateDevicesIn(area.c, area.d, area.n, area.e);
  SetDefaultPanelName();
  MarkingMode() = 2;
  HighlightPlaceMarks(1);
  StartMarkStep();
}

void SzerhelyAzonositoHely(void) {
  DrawPoint p{};
  const PointAnswer answer = ClassifyPointAnswer(ReadStepAnswer(&p));
  const int mode = MarkingMode();
  // Without a point the highlight is removed first. Only after an area does a step back lead to
  // the area command again; otherwise the command ends.
  if (answer != PointAnswer::Point) {
    HighlightPlaceMarks(0);
    if (answer == PointAnswer::StepBack && mode == 2) StartPlaceAreaCommand();
    else EnabledToolBarAll();
    return;
  }
  int c = 0, r = 0;
  PointToPageGridCell(p.x, p.y, &c, &r);
  const uint32_t halo = HaloOf(c, r), leir = LeirOf(c, r);
  // A pick on an existing mark removes it, so the same step both places and deletes marks.
  if ((halo & kHaloElement) && IsPlaceIdentifierMark(leir)) {
    DeletePlaceIdentifierMark(c, r);
  } else if ((halo & kHaloElement) || (halo & kHaloConnectPoint) || sheet::GetCellConnectKind(c, r, 0) != kEmptyCell) {
    // Cells with an element, a connection point or a connection cannot take a mark; the step is
    // asked again with mode and highlight unchanged.
    MessageBeep(0);
    StartMarkStep();
    return;
  } else {
    PlaceIdentifierMark(c, r);
    // The new mark stands out with the others while the step repeats.
    if (mode == 1 && MarksHighlighted()) DrawMarkHighlighted(c, r);
  }
  if (mode == 1) {
    StartMarkStep();
    return;
  }
  HighlightPlaceMarks(0);
  // After an area the next one can be drawn at once with the same place, without the choice
  // dialog. In mode 3 the command is finished.
  if (mode == 2) StartAreaCorners();
  else EnabledToolBarAll();
}

// Starts itself again after each pick, whether it hit a mark or not, and ends only when no cell is
// read.
void SzerhelyNevForgat(void) {
  int c = 0, r = 0;
  if (!ReadPickedCell(kTurnCommand, &c, &r)) {
    HighlightPlaceMarks(0);
    return;
  }
  if ((HaloOf(c, r) & kHaloElement) && IsPlaceIdentifierMark(LeirOf(c, r))) {
    RotatePlaceNameMark(c, r);
    // The turn has redrawn the sign plainly, so the highlight is put on again to match the other
    // marks.
    if (MarksHighlighted()) DrawMarkHighlighted(c, r);
  } else {
    MessageBeep(0);
  }
  StartTurnStep();
}

void SzerHelyRubber(int flags) { GridRectangleRubber(flags, "030.015"); }
